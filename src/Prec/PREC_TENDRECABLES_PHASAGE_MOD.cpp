// PREC_TENDRECABLES_PHASAGE_MOD: see the header for the contracts.
#include "Prec/PREC_TENDRECABLES_PHASAGE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_RESOL_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_ACTIONCABLE_MOD.hpp"
#include "Prec/PREC_ACTION_MOD.hpp"
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"
#include "Prec/PREC_PRETENSION_MOD.hpp"
#include "Prec/PREC_RESU_LISTE_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"
#include "Prec/PREC_TENDRECABLES_CHARG_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace PREC_TENDRECABLES_PHASAGE_MOD {

namespace {

namespace CE = CHGPHAS_CLASSE_ETAT;

constexpr int MSG_CABLE = 2001;
enum SousCodeCable : int { CAB_NON_DEFINI = 1, CAB_DETENSION_NON_TENDU = 9 };
// Search of the cable store: smallest number at or above the key.
constexpr int RECHERCHE_SUIVANT_OU_EGAL = VLD_ENREGISTREMENT_MOD::ENR_SUIVANT;

namespace PT = PREC_TABPREC_MISETENSION_MOD;
namespace PA = PREC_ACTIONCABLE_MOD;
namespace TB = PREC_TABPREC_ECRIT_LECT_BD_MOD;

constexpr int MSG_NOEUD_SUPPORT = 2007;
constexpr int MSG_BARRE_SUPPORT = 2008;
enum SousCodeAttention : int {
  CAB_DEJA_INJECTE = 10,
  CAB_DEJA_TENDU = 11,
  CAB_NON_SIMULTANE_CHARGEMENT = 12,
  CAB_NON_SIMULTANE_DECOLLEMENTS = 13,
};
// The structure cannot be solved (the executor's status of an unstable solve).
constexpr int STATUT_INSTABLE = 4;

// The working tables of one cable, emptied at its end.
struct Tables {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  PT::EnteteTension h;
};

// The actions of the cable on the current load; a refused support is named
// (2008 for a bar, 2007 for a node, their user numbers).
int PREC_APPLIQUER(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, int operation,
                   std::int32_t cable, Tables& t, bool signaler) {
  const double facteur = std::abs(t.h.NB_UNITES) * t.h.SECTION_CABLE;
  int e = 0;
  std::int32_t appui = 0;
  PA::PREC_ACTIONCABLE_EFFET_BARNOD(operation, MDL_MODELE_MOD::MDL_TYPE_PB, facteur, t.h.NB_PT,
                                    t.cb1, t.cb3, in.WB, in.VB, in.KB, e, appui);
  if (e != 0 && signaler) {
    const std::int32_t ext =
        appui > 0 ? PRS_MOD::PRS_NUM_EXT_BAR(appui) : PRS_MOD::PRS_NUM_EXT_NOEUD(-appui);
    QORERR_MOD::QORERR_SIGNALER(appui > 0 ? MSG_BARRE_SUPPORT : MSG_NOEUD_SUPPORT, cable, ext);
  }
  return e;
}

// The header values of the tables as stored under the case.
CBJ_MOD::EnteteCB1 PREC_ENTETE(PT::EnteteTension& h) {
  auto& pret = h.ETAT_PRET;
  return {.entier_1 = &h.NUM_DISPOSITIF, .entier_2 = &h.NB_UNITES, .section = &h.SECTION_CABLE,
          .reel_2 = &h.MODULE_YOUNG, .reel_3 = &h.RELAX_1000H, .reel_4 = &h.DUREE_RELAX,
          .reel_5 = &h.LIMITE_RUPTURE, .ok_tension = &pret[0], .ok_transmission = &pret[1],
          .ok_detension = &pret[2], .reel_6 = &h.LONGUEUR_CABLE, .reel_7 = &h.DEVIATION_CABLE,
          .reel_8 = &h.COEF_TRANSMISSION, .reel_9 = &h.COURBURE_MAX, .reel_10 = &h.ALLONGEMENT_1,
          .non_scellee_deb = &h.LG_GAINAGE_OR, .non_scellee_fin = &h.LG_GAINAGE_EX};
}

// Builds the tables of a cable (mode 1 tensioning, 2 rebuild). Returns 0 to go
// on, 1 to skip the cable (reported), or -s to stop the instruction with s.
int PREC_CONSTRUIRE(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, const PT::EmpriseStructure& emprise,
                    PT::Precontrainte genre, int mode, std::int32_t option, std::int32_t cable, Tables& t) {
  int e = 0;
  std::int32_t detail = 0;
  PT::PREC_TABPREC_CONSTRUIRE(genre, mode, in.cas, true, true, cable, option, t.h,
                              CB0_MOD::CB0_PRINCIPAL, t.cb1, t.cb2, t.cb3, in.WB, in.KB, e, detail,
                              std::nullopt, in.type_resultat, in.cas_tables, &emprise);
  switch (e) {
    case PT::TAB_OK: return 0;
    case PT::TAB_AJOUT:
    case PT::TAB_BD: return -e;
    case PT::TAB_DEJA_TENDU: QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, CAB_DEJA_TENDU); return 0;
    case PT::TAB_BARRE_INCONNUE:
    case PT::TAB_RECHERCHE: QORERR_MOD::QORERR_SIGNALER(MSG_BARRE_SUPPORT, cable, detail); return 1;
    case PT::TAB_TROP_DE_MORCEAUX:
    case PT::TAB_HORS_STRUCTURE: return 1;  // reported by the builder
    case PT::TAB_SECTIONS_ETUDE:
      // The study sections of a bar do not fit its cable points: the case stops
      // with its message (no console wait).
      QORERR_MOD::QORERR_SIGNALER(2006, cable, detail);
      return -1;
    default:
      if (e >= PT::TAB_CABLE_ABSENT && e <= PT::TAB_PLACEMENT) {
        QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, e - 2);
        return 1;
      }
      // A refused device (1990 given) or a tensioning sequence that cannot be
      // played stops the instruction.
      return -1;
  }
}

int PREC_STOCKER(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, std::int32_t cable, Tables& t) {
  std::int32_t nb = t.h.NB_PT;
  int e = 0;
  TB::PREC_TABPREC_ECRIT_LECT_BD(in.type_resultat, TB::TABLES_ECRIRE, in.cas_tables, cable, nb,
                                 PREC_ENTETE(t.h), CB0_MOD::CB0_PRINCIPAL, t.cb1, t.cb2,
                                 t.cb3, e);
  return e;
}

// Units tensioned one after the other, first part: the loads so far solved
// and added to the phasing state with their losses (the cable kept in state
// 1); then the cable alone tried on a load of its own, solved, and its
// tensions lowered by the elastic shortening each unit suffers from those
// tensioned after it, (n - 1) / (2 n) of the full one on average; the trial
// load dropped. A refused support of the trial is reported and the cable is
// then tensioned without the loss. Returns 0, or the status that stops.
int PREC_ESSAI_NON_SIMULTANE(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, std::int32_t cable,
                             Tables& t, double& rapport_max) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  int e = 0;
  MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(true, in.KA, in.WB, in.VB, in.KB, e);
  if (e != 0) return STATUT_INSTABLE;
  PHAS_GERE_MOD::PHAS_CUMUL_DERNIERECHARGE_SUR_ETATCOURANT(in.WB, in.VB, in.KB, e);
  if (e != 0) return e;
  PREC_ACTION_MOD::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(
      &MAT_INSTALLER_MOD::MAT_TAB_PHASAGE(), in.type_resultat, true, false, in.cas_tables, cable, 0.0, rapport_max,
      CB0_MOD::CB0_PRINCIPAL, in.WB, in.VB, in.KB, e);
  if (e != 0) return e;
  Q::QRN_DEF_CHARGE(1, in.WB, in.VB, in.KB, e);
  if (e != 0) return e;
  if (PREC_APPLIQUER(in, PA::EFF_TENSIONS, cable, t, true) != 0) {
    // The trial refused: what it had applied is dropped before the cable is
    // tensioned without the loss.
    Q::QRN_DEF_CHARGE(1, in.WB, in.VB, in.KB, e);
    return e;
  }
  MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(true, in.KA, in.WB, in.VB, in.KB, e);
  if (e != 0) return STATUT_INSTABLE;
  const double facteur = std::abs(t.h.NB_UNITES) * t.h.SECTION_CABLE;
  const std::vector<double> coefs(std::size_t(std::max(t.h.NB_PT, 0)), 1.0);
  double rapport = 0.0;
  PREC_ACTION_MOD::PREC_ACTIONCABLE_CALCULPERTES_DEFORM(facteur != 0.0, true, false, t.h.NB_UNITES,
                                                        MDL_MODELE_MOD::MDL_TYPE_PB, t.h.MODULE_YOUNG, t.h.NB_PT,
                                                        coefs, t.cb1, t.cb2, t.cb3, rapport, in.WB, in.KB, e);
  if (e != 0) return e;
  Q::QRN_DEF_CHARGE(1, in.WB, in.VB, in.KB, e);
  return e;
}

// Tensioning of one cable: tables, actions, tables stored for the case. The
// units of a cable whose count is not positive are tensioned one after the
// other in a phasing; as if together with warning 2001/12 in a load case,
// and with warning 2001/13 when a support may lift off (the trial solve
// would not be that of the structure).
int PREC_TENDRE_CABLE(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, const PT::EmpriseStructure& emprise,
                      std::int32_t cable, double& rapport_max) {
  const auto option = static_cast<std::int32_t>(in.option);
  Tables t;
  if (const int r = PREC_CONSTRUIRE(in, emprise, PT::Precontrainte::POST, 1, option, cable, t); r != 0)
    return r > 0 ? 0 : -r;
  bool successifs = t.h.NB_UNITES <= 0;
  if (successifs && !in.phasage) {
    // A load case has no phasing state to add the trial's loads to.
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, CAB_NON_SIMULTANE_CHARGEMENT);
    successifs = false;
  } else if (successifs && QOR_TGA_MOD::TGA_APPUI_DECOLLABLE(in.KA)) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, CAB_NON_SIMULTANE_DECOLLEMENTS);
    successifs = false;  // tensioned and stored as if together
  } else if (successifs) {
    if (const int e = PREC_ESSAI_NON_SIMULTANE(in, cable, t, rapport_max); e != 0) return e;
  }
  if (const int e = PREC_APPLIQUER(in, PA::EFF_TENSIONS, cable, t, false); e != 0) return e;
  // Units one after the other: the tables stored with their shortening.
  if (successifs) {
    if (const int e = PREC_STOCKER(in, cable, t); e != 0) return e;
  }
  Tables r;
  if (const int c = PREC_CONSTRUIRE(in, emprise, PT::Precontrainte::POST, 2, option, cable, r); c != 0)
    return c > 0 ? 0 : -c;
  if (successifs) return 0;
  r.h = t.h;  // the header kept for storing is that of the tensioning
  return PREC_STOCKER(in, cable, r);
}

// Detension of one cable: its pending losses and then its tensions removed
// from the structure, its state back to not tensioned.
int PREC_DETENDRE_CABLE(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, const PT::EmpriseStructure& emprise,
                        std::int32_t cable) {
  std::int32_t index = 0;
  if (PREC_VERIFIER_DETENSION(CB0_MOD::CB0_PRINCIPAL, cable, index) != 0) return 0;
  CB0_MOD::CB0_CABLE entree;
  int e = 0;
  CB0_MOD::CB0_LIRE_CABLE_CB0(CB0_MOD::CB0_PRINCIPAL, entree, index, e);
  const bool injecte = entree.OK_INJECTE == 1;
  {
    Tables lu;
    TB::PREC_TABPREC_ECRIT_LECT_BD(in.type_resultat, TB::TABLES_LIRE, in.cas, cable, lu.h.NB_PT,
                                   PREC_ENTETE(lu.h), CB0_MOD::CB0_PRINCIPAL, lu.cb1, lu.cb2,
                                   lu.cb3, e);
    if (e != 0) return e;
    for (std::int32_t k = 1; k <= CBJ_MOD::CBJ_NB_PT_CAB_CB3(lu.cb3); ++k) {
      auto& p = (*lu.cb3.TAB_POINT)[static_cast<std::size_t>(k - 1)];
      p[CBJ_MOD::VAR_SIGMA] -= p[CBJ_MOD::PERTE_CUMUL];
    }
    if (PREC_APPLIQUER(in, PA::EFF_VARIATIONS_VIDER, cable, lu, true) != 0) return 0;
  }
  if (injecte) QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, CAB_DEJA_INJECTE);
  Tables t;
  if (const int r = PREC_CONSTRUIRE(in, emprise, PT::Precontrainte::POST, 2,
                                    static_cast<std::int32_t>(in.option), cable, t);
      r != 0)
    return r > 0 ? 0 : -r;
  for (std::int32_t k = 1; k <= CBJ_MOD::CBJ_NB_PT_CAB_CB3(t.cb3); ++k) {
    auto& p = (*t.cb3.TAB_POINT)[static_cast<std::size_t>(k - 1)];
    p[CBJ_MOD::SIGMA_PROB] = p[CBJ_MOD::VAR_SIGMA] - p[CBJ_MOD::SIGMA_PROB];
    p[CBJ_MOD::VAR_SIGMA] = 0;
  }
  if (const int a = PREC_APPLIQUER(in, PA::EFF_TENSIONS, cable, t, false); a != 0) return a;
  CB0_MOD::CB0_LIRE_CABLE_CB0(CB0_MOD::CB0_PRINCIPAL, entree, index, e);
  entree.ETAT_TENSION = 0;
  CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(CB0_MOD::CB0_PRINCIPAL, entree, index);
  return 0;
}

// A pre-tensioned tendon on its bed: its tables built and stored for the
// case, nothing applied to the structure (the bed carries the tension).
int PREC_TENDRE_BANC(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, const PT::EmpriseStructure& emprise,
                     std::int32_t cable) {
  Tables t;
  if (const int r = PREC_CONSTRUIRE(in, emprise, PT::Precontrainte::PRE, 1, 0, cable, t); r != 0)
    return r > 0 ? 0 : -r;
  return PREC_STOCKER(in, cable, t);
}

// Release of a pre-tensioned tendon from its bed: its tables rebuilt from
// those stored on the bed (tensions and losses weighted by the transmission
// coefficients of its bond); the loss due to the heat treatment of the
// concrete deducted, the tensions applied to the structure and the tables
// stored for the case. Losses above the tension stop with message 2017 (6)
// and status 6.
int PREC_RELACHER_BANC(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, const PT::EmpriseStructure& emprise,
                       std::int32_t cable) {
  Tables t;
  if (const int r = PREC_CONSTRUIRE(in, emprise, PT::Precontrainte::PRE, 2, 1, cable, t); r != 0)
    return r > 0 ? 0 : -r;
  // Until now the bed carried the tendon, not the structure: the variations
  // the rebuild leaves pending (the losses the bond removes) are cleared
  // without loading it, so that the structure receives exactly the tendon's
  // tensions and none where the tendon transmits nothing.
  if (t.cb3.TAB_POINT)
    for (auto& p : *t.cb3.TAB_POINT) p[CBJ_MOD::VAR_SIGMA] = 0.0;
  PRC_MOD::PRC_DISPOSITIF dispo;
  bool existe = false;
  int e = 0;
  PRC_MOD::PRC_LIRE_EN_BD(dispo, t.h.NUM_DISPOSITIF, existe, e);
  if (!existe) {
    // Without its device the tendon's bond and transmission are unknown.
    QORERR_MOD::QORERR_SIGNALER(2017, cable, e != 0 ? 2 : 7);
    return 7;
  }
  // Status 1 of the coefficients (a tendon shorter than its null length,
  // coefficients all 1) is not a failure.
  std::vector<double> coefs(std::size_t(std::max(t.h.NB_PT, 0)), 1.0);
  const bool section = std::abs(t.h.NB_UNITES) * t.h.SECTION_CABLE != 0.0;
  PREC_PRETENSION_MOD::PREC_PRETENSION_TABCOEFSCEL(t.cb1, dispo, coefs, e, &t.h.LG_GAINAGE_OR,
                                                   &t.h.LG_GAINAGE_EX, &section);
  e = 0;
  double rapport = 0.0;
  PREC_ACTION_MOD::PREC_ACTIONCABLE_CALCULPERTETHERMIQUE(MAT_INSTALLER_MOD::MAT_TAB_PHASAGE(), t.h.MODULE_YOUNG,
                                                         t.h.NB_PT, coefs, t.cb1, t.cb3, rapport, e);
  if (e != 0) return e;
  PREC_ACTION_MOD::PREC_CONTROLE_RAPPORT(cable, rapport, e);
  if (e != 0) return e;
  if (const int a = PREC_APPLIQUER(in, PA::EFF_TENSIONS, cable, t, true); a != 0) return a;
  return PREC_STOCKER(in, cable, t);
}

// Every stored cable has its entry in the principal tension-state table
// (not tensioned when added): the table follows the cables defined since it
// was made.
int PREC_COMPLETER_ETAT() {
  for (const std::int32_t num : PREC_CABLES_INSTRUCTION({})) {
    if (CB0_MOD::CB0_NUMINT_CABLE_CB0(CB0_MOD::CB0_PRINCIPAL, num) != 0) continue;
    CB0_MOD::CB0_CABLE e;
    e.NUM_CABLE = num;
    bool ok = false;
    CB0_MOD::CB0_AJOUTER_CAB_CB0(CB0_MOD::CB0_PRINCIPAL, e, ok);
    if (!ok) return 1;
    CB0_MOD::NB_CABLES_CB0 = CB0_MOD::CB0_NB_CAB(CB0_MOD::CB0_PRINCIPAL);
  }
  return 0;
}

using TraiterCable = std::function<int(const PT::EmpriseStructure&, std::int32_t)>;

// Every cable of the instruction (the structure's extent taken once), then
// the tension-state table written.
int PREC_TENDRECABLES_PHASAGE(const CHGPHAS_EXECUTE_MOD::InstructionCables& in,
                              const TraiterCable& traiter) {
  const PT::EmpriseStructure emprise = PT::PREC_EMPRISE_STRUCTURE(in.WB, in.KB);
  for (const std::int32_t cable : PREC_CABLES_INSTRUCTION(in.cables)) {
    const int e = traiter(emprise, cable);
    if (e != 0) return e;
  }
  int e = 0;
  CB0_MOD::CB0_ECRIRE_EN_BD(CB0_MOD::CB0_PRINCIPAL, e);
  return e;
}

// The executor's own calls: the losses of the last solved load and the
// pending losses applied, when the structure has cables; the changed tables
// and the tension states stored at a state save.
void PREC_EXECUTION(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, double& rapport_max, int& ier) {
  namespace X = CHGPHAS_EXECUTE_MOD;
  switch (in.mot) {
    case X::CABLES_INITIALISER:
      TB::PREC_TABLES_PHASAGE_INITIALISER(CB0_MOD::CB0_PRINCIPAL, ier);
      return;
    case X::CABLES_ETAT: {
      const bool ecrire = in.etat_mode == 1 || in.etat_mode == 3, etat = in.etat_mode >= 2;
      TB::PREC_ETAT_ENTREES(ecrire, etat, in.etat_cle, CB0_MOD::CB0_PRINCIPAL, ier);
      return;
    }
    case X::CABLES_ETAT_TABLES:
      TB::PREC_ETAT_TABLES(in.type_resultat, in.type_source != 0 ? in.type_source : in.type_resultat, in.etat_mode,
                           in.cas_tables, in.etat_cle, in.etat_phase,
                           CB0_MOD::CB0_PRINCIPAL, ier);
      return;
    case X::CABLES_TABLES_ETAT: {
      // the tables of a saved state: kind 3, or 21 for a fire case
      namespace R = QOR_RESU_RESULTATS;
      const int type = in.type_resultat == R::RES_FEU ? R::RES_ETAT_FEU : R::RES_ETAT;
      PREC_RESU_LISTE_MOD::PREC_ECRITURE_TABTENSION_BD(type, in.cas_tables, static_cast<std::int32_t>(in.option),
                                                       CB0_MOD::CB0_PRINCIPAL, ier);
      return;
    }
    case X::CABLES_PERTES:
      if (CB0_MOD::NB_CABLES_CB0 == 0) return;
      PREC_ACTION_MOD::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(&MAT_INSTALLER_MOD::MAT_TAB_PHASAGE(),
                                                                     in.type_resultat, true, false, in.cas_tables, 0,
                                                                     0.0, rapport_max, CB0_MOD::CB0_PRINCIPAL, in.WB,
                                                                     in.VB, in.KB, ier);
      return;
    case X::CABLES_PRISE_PERTES:
      if (CB0_MOD::NB_CABLES_CB0 == 0) return;
      PREC_ACTION_MOD::PREC_ACTIONCABLE_PRISECPTEPERTES(in.type_resultat, in.cas_tables, in.option, rapport_max,
                                                        CB0_MOD::CB0_PRINCIPAL, in.WB, in.VB, in.KB, ier);
      return;
    case X::CABLES_SAUVER: {
      if (CB0_MOD::NB_CABLES_CB0 == 0) return;
      TB::PREC_TABLES_SAUVER(ier);
      int e = 0;
      CB0_MOD::CB0_ECRIRE_EN_BD(CB0_MOD::CB0_PRINCIPAL, e);
      if (ier == 0) ier = e;
      return;
    }
    default: return;
  }
}

}  // namespace

std::vector<std::int32_t> PREC_CABLES_INSTRUCTION(std::span<const double> liste) {
  std::vector<std::int32_t> nums;
  if (!liste.empty()) {
    for (const double v : liste) nums.push_back(static_cast<std::int32_t>(v));
    return nums;
  }
  std::int32_t cle = 1;
  for (;;) {
    std::int32_t num = 0;
    int ier = 0;
    CBL_MOD::CBL_RECHERCH_NUM_BD(num, RECHERCHE_SUIVANT_OU_EGAL, cle, ier);
    if (ier != 0 || num < cle) break;
    nums.push_back(num);
    cle = num + 1;
  }
  return nums;
}

int PREC_VERIFIER_DETENSION(const CB0_MOD::CB0_TABLE& CB0, std::int32_t NUM_CABLE,
                            std::int32_t& index) {
  index = 0;
  CB0_MOD::CB0_CABLE e;
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0 && index == 0; ++i) {
    int ier = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, ier);
    if (ier == 0 && e.NUM_CABLE == NUM_CABLE) index = i;
  }
  int code = 0;
  if (index == 0)
    code = CAB_NON_DEFINI;
  else if (e.ETAT_TENSION == 0)
    code = CAB_DETENSION_NON_TENDU;
  if (code != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, NUM_CABLE, code);
  }
  return code;
}

void PREC_INSTRUCTION_CABLES(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, double& rapport_max, int& ier) {
  ier = 0;
  if (in.mot < 0) return PREC_EXECUTION(in, rapport_max, ier);
  if ((ier = PREC_COMPLETER_ETAT()) != 0) return;
  switch (in.mot) {
    case CE::DCX_CABLES_EFFET:
      PREC_TENDRECABLES_CHARG_MOD::PREC_PRECONTRAINTE_CAS(in, ier);
      return;
    case CE::DCX_INJECTER_CABLES:
    case CE::DCX_INJECTER_CABLES_ET:
      PREC_TABPREC_ECRIT_LECT_BD_MOD::PREC_INJECTERCABLES(in.cables, CB0_MOD::CB0_PRINCIPAL, ier);
      return;
    case CE::DCX_TENDRE:
    case CE::DCX_TENDRE_ET:
      ier = PREC_TENDRECABLES_PHASAGE(in, [&](const PT::EmpriseStructure& emprise, std::int32_t cable) {
        return PREC_TENDRE_CABLE(in, emprise, cable, rapport_max);
      });
      return;
    case CE::DCX_DETENDRE:
    case CE::DCX_DETENDRE_ET:
      ier = PREC_TENDRECABLES_PHASAGE(in, [&](const PT::EmpriseStructure& emprise, std::int32_t cable) {
        return PREC_DETENDRE_CABLE(in, emprise, cable);
      });
      return;
    case CE::DCX_TENDRE_BANC:
    case CE::DCX_TENDRE_BANC_ET:
      ier = PREC_TENDRECABLES_PHASAGE(in, [&](const PT::EmpriseStructure& emprise, std::int32_t cable) {
        return PREC_TENDRE_BANC(in, emprise, cable);
      });
      return;
    case CE::DCX_RELACHER_BANC:
    case CE::DCX_RELACHER_BANC_ET:
      ier = PREC_TENDRECABLES_PHASAGE(in, [&](const PT::EmpriseStructure& emprise, std::int32_t cable) {
        return PREC_RELACHER_BANC(in, emprise, cable);
      });
      return;
    default: return;
  }
}

}  // namespace PREC_TENDRECABLES_PHASAGE_MOD
