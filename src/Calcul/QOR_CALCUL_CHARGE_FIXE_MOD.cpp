// The fixed-load run. Steps, in order: banners; the computation stack and
// the run list (structure reader, mode 10); the list of cases; per case, the
// structure when a reload is due (mode 17, with the special-bar refusal
// after the first reading), the executor; the generalised stresses of the
// load cases on the structure as it was read; memory report, closing
// banners, unit 80. Any failed step: its message, status 2, at once.
#include "Calcul/QOR_CALCUL_CHARGE_FIXE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"

namespace QOR_CALCUL_CHARGE_FIXE_MOD {

namespace {

namespace P = QOR_PILOTES_MOD;

// The recorded EXECUTE value of a phasing run.
constexpr int OPTION_PHASAGES = 11;
// Characters of a case title kept for the phasing line.
constexpr std::size_t LG_TITRE = 80;

// Step 9.5: the computation stack made afresh and the whole structure read
// into it; after the first reading, the refusal of an active special bar.
// code: 0, a run code, or PIL_DEJA_SIGNALE after message 1130 or 1131.
void LOC_RECHARGER(VUES::VueV VA, VUES::VueK KA, P::Cadre& c, bool premiere, int& code) {
  P::PIL_INITIALISER_PILE(KA, c, code);
  if (code != 0) {
    code = P::CODE_MEMOIRE;
    return;
  }
  P::PIL_LIRE_STRUCTURE(17, VA, KA, c, code);
  if (code != 0) return;
  if (premiere && P::PIL_REFUSER_SPECIALE(c, "calcul charge fixe")) code = P::PIL_DEJA_SIGNALE;
}

// The progress lines of case `numero` before it runs.
void LOC_ANNONCER(bool phasage, std::int32_t numero) {
  P::PIL_ECRIRE_CONSOLE((phasage ? " Phasage numero    : " : " Chargement numero : ") + std::to_string(numero));
}

}  // namespace

void QOR_CALCUL_CHARGE_FIXE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                            std::int32_t zone_liste, int& ier) {
  (void)WA;  // the same reals as VA: the executor is handed the stack's views
  ier = P::PILOTE_OK;
  int code = 0;
  // Failure exit: the driver's message with parameter 0 and the step's code.
  auto echec = [&](int c) {
    if (c > 0) P::PIL_MESSAGE_ECHEC(MSG_CHARGE_FIXE, 0, c);
    LST_NUM_CHARG.clear();
    ier = P::PILOTE_ECHEC;
  };

  // 1. Banners.
  P::PIL_BANNIERE("- Execution charge fixe -  ", "- Execution charge fixe  - ", true);
  // 2-8. The computation stack, the run list read back with "+k", the
  // family and the list of cases.
  P::Cadre c;
  const bool phasage = QOR_SAV_COMMONS_MOD::QOR_SAV_GENRE_EXEC == OPTION_PHASAGES;
  // The cables' current tables start from those stored.
  PREC_TABPREC_ECRIT_LECT_BD_MOD::PREC_TABLES_OUBLIER();
  LST_NUM_CHARG = P::PIL_DEBUT_CAS(phasage, VA, KA, zone_liste, c, code);
  if (code != 0) return echec(code);
  int etat = 0;
  bool recharger = true, premiere = true;

  // 9. The cases, in order; one not stored is named and passed over.
  const auto executer = [&](std::int32_t numero, int& code) {
    P::PIL_ECRIRE_FICHIER((phasage ? "Execution phasage    :" : "Execution chargement :") + P::PIL_I(numero, 5));
    if (recharger) {
      LOC_RECHARGER(VA, KA, c, premiere, code);
      if (code != 0) {
        if (code > 0) P::PIL_MESSAGE_ECHEC(MSG_CHARGE_FIXE, 0, code);
        return;
      }
      recharger = premiere = false;
    }
    std::string titre;
    bool modifiee = false;
    CHGPHAS_EXECUTE_MOD::CHGPHAS_EXECUTER_CHARGE_PHASAGE(numero, phasage, etat, modifiee, titre, CAR, VA, KA, c.WB,
                                                        c.WB, c.KB, code);
    recharger = modifiee;
    if (code != 0) {
      // The bars are put in service by the executor: an active special bar
      // is met by the stiffness build, which refuses it (status 10, passed
      // on); said as such, with the bar.
      // A negative code was said where it arose.
      if (code > 0 && (code != P::CODE_BARRE_SPECIALE || !P::PIL_REFUSER_SPECIALE(c, "calcul charge fixe")))
        P::PIL_MESSAGE_ECHEC(MSG_CHARGE_FIXE, numero, code);
      return;
    }
    if (titre.size() > LG_TITRE) titre.resize(LG_TITRE);
    if (phasage) P::PIL_ECRIRE_FICHIER("Phasage termin\xe9   :" + P::PIL_I(numero, 5) + "    " + titre);
  };
  const std::vector<std::int32_t> calcules = P::PIL_BOUCLE_CAS(
      LST_NUM_CHARG, phasage, MSG_CHARGE_FIXE, [&](std::int32_t n) { LOC_ANNONCER(phasage, n); }, executer, code);
  if (code == P::CODE_BD) P::PIL_MESSAGE_ECHEC(MSG_CHARGE_FIXE, 0, code);
  if (code != 0) {
    LST_NUM_CHARG.clear();
    ier = P::PILOTE_ECHEC;
    return;
  }

  // 10. Generalised stresses of the load cases run, on the structure as read.
  if (!phasage && !calcules.empty()) {
    P::PIL_LIBERER(c);
    const std::int32_t aucune[1] = {0};
    QOR_BD_CALCUL_CTRG_MOD::QOR_BD_CALCUL_CTRG(1, std::int32_t(calcules.size()), calcules, -1, aucune, CAR, c.WB,
                                              c.KB);
  }
  // 11-13. Memory report, closing banners, the work file of unit 80.
  LST_NUM_CHARG.clear();
  P::PIL_RAPPORT_MEMOIRE(c);
  P::PIL_BANNIERE("- Execution charge fixe terminee -  ", "- Execution charge fixe terminee  - ", true);
  P::PIL_FERMER_UNITE_80();
  ier = P::PIL_STATUT_FIN();
}

}  // namespace QOR_CALCUL_CHARGE_FIXE_MOD
