// QOR_CALCUL_TEMPOREL_MOD: the time-history run (see the header).
#include "Calcul/QOR_CALCUL_TEMPOREL_MOD.hpp"

#include <vector>

#include "BD/BD_ECRITURE_RESULTS_CHARG2_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "Calcul/QOR_VERIF_ETUDE_DEPLA_BARRE_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/MP4_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MPC_MATRICE_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Dynamique/TIM2_RESOL_MOD.hpp"
#include "Dynamique/TIM3_RESOL_MOD.hpp"
#include "Dynamique/TIMN1_RESOL_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_CALCUL_TEMPOREL_MOD {

namespace QRN = QRN_NOYAU_COMPATIBILITE;

namespace {

constexpr int STRUCTURE_POUR_CALCUL = 21;  // reading mode of "+k" for a time history

enum Etape : int { TE_RIGIDITE = 10, TE_MASSE = 12, TE_SOLVEUR = 13, TE_AMORTISSEMENT = 100 };
// The mass build's answer for a special bar's plastic freedom without mass.
constexpr int TE_DDL_PLASTIQUE_SANS_MASSE = 44200;
constexpr int TE_AMORT_NON_DEFINI = 27;  // sub-number: a bar's material naming an undefined damping

constexpr int TE_RIEN_A_INTEGRER = 28;  // sub-number: no definition of the run's kind stored
constexpr int TE_MSG_GRILLE = 2340;  // a grid, which has no masses

void TE_BANDEAU(const char* ligne) { QORERR_MOD::QORERR_ECRIRE_CANAUX(ligne); }

// What a run of this kind integrates, in the user's words.
const char* TE_GENRE(int type) {
  if (type == QOR_PILOTES_MOD::CALCUL_FORCE) return "chargement force (DYNAMIQUE CHARG)";
  if (type == QOR_PILOTES_MOD::CALCUL_CONVOI) return "convoi dynamique (DYNAMIQUE CONVOI)";
  return "accelerogramme (ACCELEROGRAMME)";
}

// Whether the structure has a bar, active in the current state.
bool TE_BARRE_ACTIVE() {
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b)
    if (PRS_MOD::PRS_EST_ACTIF_BAR(b)) return true;
  return false;
}

// The accelerograms of the run: the numbers given with EXECUTE (truncated
// toward zero), or every stored one.
std::vector<std::int32_t> TE_LISTE(int type, VUES::VueV VA, int& ier) {
  ier = 0;
  std::vector<std::int32_t> liste;
  if (DEC_MOD::DEC_ETAT_LECTEUR.nb_liste > 0) return QOR_PILOTES_MOD::PIL_LISTE_EXPLICITE(VA, "accelerogramme");
  std::int32_t nb = 0;
  if (type == QOR_PILOTES_MOD::CALCUL_FORCE) {  // every stored forced load
    DYN_CHARGE_FORCEE_MOD::DYN_CHARG_FORCE_RECHERCHE_EN_BD(1, nb, liste, ier);
    if (ier == 0 && nb > 1) DYN_CHARGE_FORCEE_MOD::DYN_CHARG_FORCE_RECHERCHE_EN_BD(nb, nb, liste, ier);
    return liste;
  }
  if (type == QOR_PILOTES_MOD::CALCUL_CONVOI) {  // every convoy run of "+MP3"
    DYN_DYN_CONVOI_MOD::DYN_DYN_CONVOI_RECHERCHE_EN_BD(1, nb, liste, ier);
    if (ier == 0 && nb > 1) DYN_DYN_CONVOI_MOD::DYN_DYN_CONVOI_RECHERCHE_EN_BD(nb, nb, liste, ier);
    return liste;
  }
  std::vector<std::int32_t> un(1);
  MP3_ACCELEROGRAM_MOD::MP3_RECHERCHE_EN_BD(nb, un, ier);
  if (ier != 0 || nb <= 0) return liste;
  liste.assign(std::size_t(nb), 0);
  MP3_ACCELEROGRAM_MOD::MP3_RECHERCHE_EN_BD(nb, liste, ier);
  liste.resize(std::size_t(std::min<std::int32_t>(nb, std::int32_t(liste.size()))));
  return liste;
}

// K (with the special bars' initial springs when the structure holds
// some: lineaire false), M from the stored masses, C from the damping
// definitions; avec_c when one is stored.
void TE_MATRICES(bool& avec_c, bool& lineaire, VUES::VueK KB, VUES::VueV WB, int& ier) {
  TE_BANDEAU(" -- construction matrice rigidite --");
  int barre = 0;
  lineaire = !QRN::QOR_G6NL_EXISTE_SPECIAL(KB, WB);
  std::vector<int> plastiques;  // the special bars' plastic freedoms, for their masses
  if (lineaire) {
    QRN::QOR_G6_MAT_K_CONSTRUIRE(PRS_MOD::PRS_LST_NUM_EXT_BAR, ier, barre, KB, WB);
  } else {
    QRN::QOR_G6NL_MAT_KN_CONSTRUIRE(PRS_MOD::PRS_LST_NUM_EXT_BAR, ier, barre, KB, WB);
    plastiques.assign(std::size_t(std::max(QRN::QRN_NB_BARRES_MAX(KB), 0)), 0);
    if (ier == 0) QRN::QOR_G6NL_VERIF_MASSE_BARRES_NON_LIN(plastiques, KB, WB);
  }
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 1, ier);
    ier = TE_RIGIDITE;
    return;
  }
  TE_BANDEAU(" -- construction matrice masse --");
  bool ok_masse = false;
  if (lineaire)
    MP_MASSE_P_MOD::MP_CONSTRUIRE_M(ok_masse, barre, ier, KB, WB);
  else
    MP_MASSE_P_MOD::MP_CONSTRUIRE_M(ok_masse, barre, ier, KB, WB, std::span<const int>(plastiques));
  if (ier == 0 && !ok_masse) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 6, 0);
    ier = TE_MASSE;
    return;
  }
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, ier == TE_DDL_PLASTIQUE_SANS_MASSE ? 11 : 2, barre);
    ier = TE_MASSE;
    return;
  }
  TE_BANDEAU(" -- construction matrice amortissement --");
  // A material naming a damping definition never given: refused, with the
  // bar and the number, rather than run with less damping than asked for.
  std::int32_t barre_sans = 0, numero_sans = 0;
  MP2_AMORTISSEMENT_MOD::MP2_AMORT_NON_DEFINI(barre_sans, numero_sans, KB, ier);
  if (ier == 0 && barre_sans > 0)
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, TE_AMORT_NON_DEFINI, barre_sans,
                                FMT_FORTRAN_MOD::FMT_I(numero_sans, 10));
  if (ier != 0 || barre_sans > 0) {
    ier = TE_AMORTISSEMENT;
    return;
  }
  // The definitions given per mode take a row for every computed mode, and
  // the energy-method ratios come from the stored modes, before C.
  MP4_AMORT_NRJ_MOD::MajAmortissement maj;
  MP4_AMORT_NRJ_MOD::MP4_MAJ_AMORTISSEMENT(KB, WB, maj, ier, true);
  if (maj.partielle) QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 7, 0);
  if (ier != 0) {
    if (maj.message != 0) QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, maj.message, maj.definition);
    ier = TE_AMORTISSEMENT;
    return;
  }
  int e = 0;
  std::int32_t nb_amort = 0;
  std::vector<std::int32_t> un(1);
  MP1_AMORTISSEMENT_MOD::MP1_RECHERCHE_EN_BD(1, nb_amort, un, e);
  avec_c = e == 0 && nb_amort > 0;
  if (!avec_c) return;
  MPC_MATRICE_AMORTISSEMENT_MOD::MPC_CONSTRUIRE_C(PRS_MOD::PRS_LST_NUM_EXT_BAR, KB, WB, ier);
}

}  // namespace

void QOR_CALCUL_TEMPOREL_NOYAU(std::span<const std::int32_t> accelerogrammes, VUES::VueK KB, VUES::VueV WB,
                               int& ier, int type) {
  ier = 0;
  bool avec_c = false, lineaire = true;
  TE_MATRICES(avec_c, lineaire, KB, WB, ier);
  if (ier != 0) return;
  TE_BANDEAU(" -- calcul temporel --");
  const bool tous_pas = TIM1_RESOL_MOD::TIM1_TOUS_PAS(type);
  if (type == QOR_PILOTES_MOD::CALCUL_CONVOI)
    TIM2_RESOL_MOD::TIM2_ANALYSE_HHT_CONVOI(accelerogrammes, tous_pas, avec_c, ier, KB, WB);
  else if (type == QOR_PILOTES_MOD::CALCUL_FORCE)
    TIM3_RESOL_MOD::TIM3_ANALYSE_HHT_CHARGE_FORCEE(accelerogrammes, tous_pas, avec_c, ier, KB, WB);
  else if (lineaire)
    TIM1_RESOL_MOD::TIM1_ANALYSE_HHT(accelerogrammes, tous_pas, avec_c, ier, KB, WB);
  else
    TIMN1_RESOL_MOD::TIMN1_ANALYSE_HHT(accelerogrammes, tous_pas, avec_c, ier, KB, WB);
  if (ier != 0) {
    ier = TE_SOLVEUR;
    return;
  }
  // Each history computed in this run, published from its envelope.
  for (const std::int32_t n : accelerogrammes) {
    bool existe = false;
    std::int32_t nb_pas = 0;
    if (type == QOR_PILOTES_MOD::CALCUL_ACCELEROGRAMME)
      TIM1_RESOL_MOD::TIM1_HISTOIRE_CALCULEE(n, existe, nb_pas);
    else
      existe = TIM2_RESOL_MOD::TIM2_HISTOIRE_CALCULEE(n);
    if (!existe) continue;
    BD_ECRITURE_RESULTS_CHARG2_MOD::BD_ECRITURE_RESULTS_CHARG_2(QOR_RESU_RESULTATS::RES_HISTOIRE, n, WB, KB, ier);
    if (ier != 0) {
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_BASE, 1, 1);
      ier = TE_SOLVEUR;
      return;
    }
  }
  int etudes = 0;
  QOR_VERIF_ETUDE_DEPLA_BARRE_MOD::QOR_VERIF_ETUDE_DEPLA_BARRE(KB, WB, etudes);
}

void QOR_CALCUL_TEMPOREL(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, int& ier, int type) {
  namespace P = QOR_PILOTES_MOD;
  (void)WA;  // the same reals as VA
  ier = P::PILOTE_OK;
  P::PIL_BANNIERE("- Execution calcul temporel  - ", "- Execution calcul temporel  - ", true);
  if (P::PIL_REFUSER_GRILLE(TE_MSG_GRILLE, 0)) {
    ier = P::PILOTE_ECHEC;
    return;
  }
  int e = 0;
  P::Cadre c;
  P::PIL_OUVRIR(STRUCTURE_POUR_CALCUL, VA, KA, c, e);
  std::vector<std::int32_t> liste;
  if (e == 0) liste = TE_LISTE(type, VA, e);
  if (e == 0 && liste.empty()) {  // none stored: nothing to integrate, said before any matrix
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, TE_RIEN_A_INTEGRER, 0, TE_GENRE(type));
    e = TE_RIGIDITE;
  }
  if (e == 0) CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(false, c.WB, c.KB, e);
  if (e == 0 && !TE_BARRE_ACTIVE()) {  // nothing to integrate: refused before any matrix
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 22);
    e = TE_RIGIDITE;
  }
  if (e == 0) P::PIL_SIGNALER_DEUX_SENS(KA, c, true);
  if (e == 0) QOR_CALCUL_TEMPOREL_NOYAU(liste, c.KB, c.WB, e, type);
  if (e == 0) P::PIL_LIBERER(c);
  P::PIL_BANNIERE("- Execution calcul temporel termine - ", "- Execution calcul temporel termine  - ", true);
  ier = e == 0 ? P::PIL_STATUT_FIN() : P::PILOTE_ECHEC;
}

}  // namespace QOR_CALCUL_TEMPOREL_MOD
