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

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"
#include "Decode/DEC_MOD.hpp"

namespace QOR_CALCUL_CHARGE_FIXE_MOD {

namespace {

namespace P = QOR_PILOTES_MOD;

// The recorded EXECUTE value of a phasing run.
constexpr int OPTION_PHASAGES = 11;
// Characters of a case title kept for the phasing line.
constexpr std::size_t LG_TITRE = 80;

// Right-aligned integer in w columns (Iw).
std::string LOC_I(std::int32_t n, int w) {
  std::string s = std::to_string(n);
  return s.size() >= std::size_t(w) ? s : std::string(std::size_t(w) - s.size(), ' ') + s;
}

// Step 7: the run's case numbers into the external list zone and returned.
// The explicit list of EXECUTE (reals truncated toward zero) or every stored
// case of the family. code: 0, CODE_BD or CODE_LISTE_EXTERNE.
std::vector<std::int32_t> LOC_LISTE_CAS(bool phasage, VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste,
                                        int& code) {
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  const std::int32_t capacite = e.capacite_liste;
  std::vector<std::int32_t> cas;
  code = 0;
  if (e.nb_liste > 0) {
    for (std::int32_t i = 0; i < e.nb_liste; ++i) cas.push_back(std::int32_t(std::trunc(VA(e.origine_liste + i))));
  } else {
    std::int32_t nb = 0;
    std::vector<std::int32_t> lus(std::size_t(std::max(capacite, 0)));
    int ier = 0;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_RECHERCHE_LST_EN_BD(phasage, capacite, nb, lus, ier);
    if (ier != 0) {
      code = P::CODE_BD;
      return {};
    }
    if (nb > capacite) {
      code = P::CODE_LISTE_EXTERNE;
      return {};
    }
    cas.assign(lus.begin(), lus.begin() + nb);
  }
  if (zone_liste >= 1) KA.copier_depuis(zone_liste, std::int64_t(std::min<std::size_t>(cas.size(), std::size_t(capacite))), cas.data());
  return cas;
}

// Step 9.5: the computation stack made afresh and the whole structure read
// into it; after the first reading, the refusal of an active special bar.
// code: 0, the reader's status, or -1 after message 1130.
void LOC_RECHARGER(VUES::VueV VA, VUES::VueK KA, P::Cadre& c, bool premiere, int& code) {
  P::PIL_INITIALISER_PILE(KA, c, code);
  if (code != 0) {
    code = P::CODE_MEMOIRE;
    return;
  }
  P::PIL_LIRE_STRUCTURE(17, VA, KA, c, code);
  if (code != 0) return;
  if (premiere && P::PIL_REFUSER_SPECIALE(c, "calcul charge fixe")) code = -1;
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
  // 2-3. The computation stack and the run list, read back with "+k".
  P::Cadre c;
  if (!P::PIL_CADRE(VA, KA, c)) return echec(P::CODE_MEMOIRE);
  P::PIL_INITIALISER_PILE(KA, c, code);
  if (code != 0) return echec(P::CODE_MEMOIRE);
  BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(10, VA, KA, c.WB, c.KB, code);
  if (code != 0) return echec(P::CODE_BD);
  // 6-8. The family and the list of cases.
  const bool phasage = QOR_SAV_COMMONS_MOD::QOR_SAV_GENRE_EXEC == OPTION_PHASAGES;
  LST_NUM_CHARG = LOC_LISTE_CAS(phasage, VA, KA, zone_liste, code);
  if (code != 0) return echec(code);
  int etat = 0;
  bool recharger = true, premiere = true;

  // 9. The cases, in order.
  for (const std::int32_t numero : LST_NUM_CHARG) {
    LOC_ANNONCER(phasage, numero);
    bool existe = false;
    int e = 0;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_EXISTENCE_NUM_BD(phasage, numero, existe, e);
    if (e != 0 || !existe) {
      const int absent = phasage ? P::CODE_PHASAGE_ABSENT : P::CODE_CHARGEMENT_ABSENT;
      P::PIL_MESSAGE_ECHEC(MSG_CHARGE_FIXE, numero, absent);
      return echec(absent);
    }
    P::PIL_ECRIRE_FICHIER((phasage ? "Execution phasage    :" : "Execution chargement :") + LOC_I(numero, 5));
    if (recharger) {
      LOC_RECHARGER(VA, KA, c, premiere, code);
      if (code != 0) return echec(code);
      recharger = premiere = false;
    }
    std::string titre;
    bool modifiee = false;
    CHGPHAS_EXECUTE_MOD::CHGPHAS_EXECUTER_CHARGE_PHASAGE(numero, phasage, etat, modifiee, titre, CAR, VA, KA, c.WB,
                                                        c.WB, c.KB, code);
    recharger = modifiee;
    if (code != 0) {
      P::PIL_MESSAGE_ECHEC(MSG_CHARGE_FIXE, numero, code);
      LST_NUM_CHARG.clear();
      ier = P::PILOTE_ECHEC;
      return;
    }
    if (titre.size() > LG_TITRE) titre.resize(LG_TITRE);
    if (phasage) P::PIL_ECRIRE_FICHIER("Phasage termin\xe9   :" + LOC_I(numero, 5) + "    " + titre);
  }

  // 10. Generalised stresses of the load cases, on the structure as read.
  if (!phasage) {
    P::PIL_LIBERER(c);
    const std::int32_t aucune[1] = {0};
    QOR_BD_CALCUL_CTRG_MOD::QOR_BD_CALCUL_CTRG(1, std::int32_t(LST_NUM_CHARG.size()), LST_NUM_CHARG, -1, aucune, CAR,
                                              c.WB, c.KB);
  }
  // 11-13. Memory report, closing banners, the work file of unit 80.
  LST_NUM_CHARG.clear();
  P::PIL_RAPPORT_MEMOIRE(c);
  P::PIL_BANNIERE("- Execution charge fixe terminee -  ", "- Execution charge fixe terminee  - ", true);
  P::PIL_FERMER_UNITE_80();
  ier = P::PIL_STATUT_FIN();
}

}  // namespace QOR_CALCUL_CHARGE_FIXE_MOD
