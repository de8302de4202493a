// The nonlinear-spring run. Steps, in order: banners; the computation stack
// and the run list (structure reader, mode 10); the list of cases; before
// the first case run, the whole structure (mode 17) and the special-bar
// refusal; per case, the secant iteration; the generalised stresses of the
// cases; memory report, closing banners, unit 80. Any failed step: its
// message, status 2, at once.
#include "Calcul/QOR_CALCUL_CHARGE_RESSORT_NL_MOD.hpp"

#include <string>
#include <vector>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"
#include "Ressort_NL/QOR_RESOL_CHARGE_RESSORT_NL_MOD.hpp"

namespace QOR_CALCUL_CHARGE_RESSORT_NL_MOD {

namespace {

namespace P = QOR_PILOTES_MOD;
namespace I = QOR_RESOL_CHARGE_RESSORT_NL_MOD;

// The recorded EXECUTE value of a run of phasings.
constexpr int OPTION_PHASAGES = 13;
// Characters of a case title kept for the end-of-case line.
constexpr std::size_t LG_TITRE = 80;

// The computation stack made afresh, the whole structure read into it, and
// the refusal of an active special bar, whose law the secant iteration
// cannot follow. code: 0, a run code, or PIL_DEJA_SIGNALE after message 1130
// or 1131.
void LOC_LIRE_STRUCTURE(VUES::VueV VA, VUES::VueK KA, P::Cadre& c, int& code) {
  P::PIL_INITIALISER_PILE(KA, c, code);
  if (code != 0) return void(code = P::CODE_MEMOIRE);
  P::PIL_LIRE_STRUCTURE(17, VA, KA, c, code);
  if (code == 0 && P::PIL_REFUSER_SPECIALE(c, "calcul avec ressorts non lineaires")) code = P::PIL_DEJA_SIGNALE;
}

}  // namespace

void QOR_CALCUL_CHARGE_RESSORT_NL(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                                  std::int32_t zone_liste, int& ier) {
  (void)WA;  // the same reals as VA: the iteration is handed the stack's views
  ier = P::PILOTE_OK;
  int code = 0;
  auto echec = [&](int c, std::int32_t numero = 0) {
    if (c > 0) P::PIL_MESSAGE_ECHEC(MSG_RESSORT_NL, numero, c);
    LST_NUM_CHARG.clear();
    ier = P::PILOTE_ECHEC;
  };

  P::PIL_BANNIERE("- Execution charge fixe avec ressort non lineaire ",
                  "- Execution charge fixe avec ressort non lineaire ", true);
  P::Cadre c;
  const bool phasage = QOR_SAV_COMMONS_MOD::QOR_SAV_GENRE_EXEC == OPTION_PHASAGES;
  LST_NUM_CHARG = P::PIL_DEBUT_CAS(phasage, VA, KA, zone_liste, c, code);
  if (code != 0) return echec(code);

  bool lue = false;
  const auto executer = [&](std::int32_t numero, int& code) {
    P::PIL_ECRIRE_FICHIER((phasage ? "Execution phasage ressort non lineaire :" : "Execution charge  ressort non lineaire :") +
                          P::PIL_I(numero, 5));
    // The structure once: each case gives the initial stiffnesses back.
    if (!lue) {
      LOC_LIRE_STRUCTURE(VA, KA, c, code);
      if (code != 0) {
        if (code > 0) P::PIL_MESSAGE_ECHEC(MSG_RESSORT_NL, 0, code);
        return;
      }
      lue = true;
    }
    std::string titre;
    I::QOR_RESOL_CHARGE_RESSORT_NL(numero, phasage, CAR, VA, KA, c.WB, c.WB, c.KB, titre, code);
    if (code != 0) {
      // The case's bars are put in service by its first execution, whose
      // stiffness build refuses an active special bar (status 10, which is
      // also the text of an error-file failure): said as such, with the bar.
      if (code > 0 &&
          (code != P::CODE_BARRE_SPECIALE || !P::PIL_REFUSER_SPECIALE(c, "calcul avec ressorts non lineaires")))
        P::PIL_MESSAGE_ECHEC(MSG_RESSORT_NL, numero, code);
      return;
    }
    if (titre.size() > LG_TITRE) titre.resize(LG_TITRE);
    P::PIL_ECRIRE_FICHIER((phasage ? "Phasage ressort non lineaire terminee :" : "Charge  ressort non lineaire terminee :") +
                          P::PIL_I(numero, 5) + " -> " + titre);
  };
  // The cases, in order; one not stored is named and passed over.
  const std::vector<std::int32_t> calcules = P::PIL_BOUCLE_CAS(
      LST_NUM_CHARG, phasage, phasage ? MSG_RESSORT_NL_PHASAGE : MSG_RESSORT_NL,
      [&](std::int32_t n) {
        P::PIL_ECRIRE_CONSOLE((phasage ? " Phasage ressort non lineaire numero : " : " Charge  ressort non lineaire numero : ") +
                              std::to_string(n));
      },
      executer, code);
  if (code == P::CODE_BD) P::PIL_MESSAGE_ECHEC(MSG_RESSORT_NL, 0, code);
  if (code != 0) {
    LST_NUM_CHARG.clear();
    ier = P::PILOTE_ECHEC;
    return;
  }

  // The generalised stresses of the cases run, on the structure as read.
  if (!calcules.empty()) {
    P::PIL_LIBERER(c);
    const std::int32_t aucune[1] = {0};
    QOR_BD_CALCUL_CTRG_MOD::QOR_BD_CALCUL_CTRG(I::QOR_TYPE_RESULTAT_RESSORT_NL(phasage), std::int32_t(calcules.size()),
                                              calcules, -1, aucune, CAR, c.WB, c.KB);
  }
  LST_NUM_CHARG.clear();
  P::PIL_RAPPORT_MEMOIRE(c);
  P::PIL_BANNIERE("- Execution charge ressort non lineaire terminee -  ",
                  "- Execution charge ressort non lineaire terminee  - ", true);
  P::PIL_FERMER_UNITE_80();
  ier = P::PIL_STATUT_FIN();
}

}  // namespace QOR_CALCUL_CHARGE_RESSORT_NL_MOD
