// PREC_INSTALLER_MOD: the cables' entries, row and record in the layers below.
#include "Prec/PREC_INSTALLER_MOD.hpp"

#include <algorithm>
#include <vector>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_ACTION_MOD.hpp"
#include "Prec/PREC_RESU_LISTE_MOD.hpp"
#include "Prec/PREC_LISTER_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"
#include "Prec/PREC_TENDRECABLES_PHASAGE_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace PREC_INSTALLER_MOD {

namespace {

// The tension-state table beside the structure: written (sens 0) or read.
void RECORD_CABLES(int sens, std::int32_t, int& ier) {
  if (sens == 0) {
    CB0_MOD::CB0_ECRIRE_EN_BD(CB0_MOD::CB0_PRINCIPAL, ier);
    return;
  }
  bool existe = false;
  CB0_MOD::CB0_LIRE_EN_BD(CB0_MOD::CB0_PRINCIPAL, existe, ier);
  if (ier == 0 && existe) CB0_MOD::NB_CABLES_CB0 = CB0_MOD::CB0_NB_CAB(CB0_MOD::CB0_PRINCIPAL);
}

// The number of the i-th stored cable (status 1 past the last one).
void NUMERO_CABLE(std::int32_t& num, std::int32_t interne, int& ier) {
  num = 0;
  std::int32_t nb = 0;
  std::vector<std::int32_t> nums(std::size_t(std::max(interne, 0)));
  CBL_MOD::CBL_RECHERCH_NB_TABNUM_BD(interne, nb, nums, ier);
  if (ier != 0) return;
  if (interne < 1 || interne > nb) return void(ier = 1);
  num = nums[std::size_t(interne - 1)];
}

void TABLE_1(std::int32_t cable, int type, std::int32_t cas, BD_VOISINS_RESULTATS_MOD::TableCable1& t, bool& trouve,
             int& ier) {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, cable, type, cas, MDL_MODELE_MOD::MDL_TYPE_PB, trouve, ier);
  t.points.clear();
  if (ier != 0 || !trouve) return;
  for (std::int32_t i = 1; i <= CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1); ++i) {
    CBJ_MOD::POINT_CB1 p;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, i, ier);
    if (ier != 0) return;
    t.points.push_back({p.XYZ_POINT, p.LONG_TRONC});
  }
}

void TABLE_3(std::int32_t cable, int type, std::int32_t cas, BD_VOISINS_RESULTATS_MOD::TableCable3& t, bool& trouve,
             int& ier) {
  CBJ_MOD::CB3 cb3;
  CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, cable, type, cas, trouve, ier);
  t.contraintes.clear();
  t.sigma_reference = CBJ_MOD::CBJ_SIGMA_MT_CB3(cb3);
  if (ier != 0 || !trouve) return;
  for (std::int32_t i = 1; i <= CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3); ++i) {
    CBJ_MOD::POINT_CB3 p{};
    bool ok = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, ok);
    t.contraintes.push_back(p[CBJ_MOD::SIGMA_PROB]);
  }
}

// Length, deviation, transmission and elongation of a cable for its listing.
void TABLE_POUR_LISTE(std::int32_t cable, PREC_LISTER_MOD::ResultatsTable& r, int& ier) {
  PREC_TABPREC_MISETENSION_MOD::EnteteTension h;
  namespace TM = PREC_TABPREC_MISETENSION_MOD;
  TM::PREC_TABPREC_POUR_LISTE(cable, h, ier);
  // A trace refused before its cut (said by the builder) has no length either.
  if (ier == TM::TAB_TROP_DE_MORCEAUX || ier == TM::TAB_HORS_STRUCTURE) ier = TM::TAB_PAS;
  r = {h.LONGUEUR_CABLE, h.DEVIATION_CABLE, h.COEF_TRANSMISSION, h.ALLONGEMENT_1, h.ALLONGEMENT_2};
}

}  // namespace

void PREC_VIDER_ETAT() {
  int ier = 0;
  CB0_MOD::CB0_VIDER_CB0(CB0_MOD::CB0_PRINCIPAL, ier);
  CB0_MOD::NB_CABLES_CB0 = 0;
  PREC_TABPREC_ECRIT_LECT_BD_MOD::PREC_TABLES_OUBLIER();
}

// Row 44 of "+j": the number of entries of the tension-state table. Read
// back, a count of more entries (10 words each) than a record can hold is a
// damaged row: refused, the count left at 0, so that no scan of the table
// runs over it.
bool PREC_RANGEE_CABLES(int sens, int& ier) {
  ier = 0;
  std::int32_t n = CB0_MOD::NB_CABLES_CB0;
  VLD_MODULE::GEN_TRANSFERT(n, ier);
  if (ier != 0) return false;
  if (sens == 1 && !VLD_MODULE::COMPTE_VALIDE(n, 10)) {
    CB0_MOD::NB_CABLES_CB0 = 0;
    ier = 1;
    return false;
  }
  CB0_MOD::NB_CABLES_CB0 = std::max(n, 0);
  return true;
}

// Row 52 of "+j": relaxation in equivalent time of heat treatment. A state
// saved before the row: off, as a fresh project (the flag is set again when
// the material command that gives the heat-treatment times is read).
bool PREC_RANGEE_RELAX(int sens, int& ier) {
  VLD_ENREGISTREMENT_MOD::Transferts t(sens == 1);
  t.logique(PREC_ACTION_MOD::PREC_RELAX_TPS_EQ);
  if (!t.ok()) ier = QOR_SAV_COMMONS_MOD::SAV_ECHEC_TRANSFERT;
  return t.ok();
}

void PREC_INSTALLER_SERVICES() {
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(QOR_SAV_COMMONS_MOD::RJ_CABLES, PREC_RANGEE_CABLES);
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(QOR_SAV_COMMONS_MOD::RJ_RELAX_TEMPS_EQUIVALENT, PREC_RANGEE_RELAX,
                                                [] { PREC_ACTION_MOD::PREC_RELAX_TPS_EQ = false; });
  BD_ECRIRE_LIRE_STR_BD_MOD::STR_INSTALLER_RECORD(BD_ECRIRE_LIRE_STR_BD_MOD::REC_CABLES, RECORD_CABLES);
  auto& v = BD_VOISINS_RESULTATS_MOD::VOISINS();
  v.CBL_RECHERCH_NUM_BD.installer(NUMERO_CABLE);
  v.CBJ_LIRE_CB1_EN_BD.installer(TABLE_1);
  v.CBJ_LIRE_CB3_EN_BD.installer(TABLE_3);
  v.QORL0R_LST_CABLES.installer(PREC_RESU_LISTE_MOD::QORL0R_LST_CABLES);
  v.CBL_ABSCISSES_SORTIE.installer(PREC_RESU_LISTE_MOD::CBL_ABSCISSES_SORTIE);
  PREC_LISTER_MOD::PREC_TABLE_POUR_LISTE.installer(TABLE_POUR_LISTE);
  CHGPHAS_EXECUTE_MOD::CHGPHAS_INSTALLER_CABLES(PREC_TENDRECABLES_PHASAGE_MOD::PREC_INSTRUCTION_CABLES);
  PREC_ACTION_MOD::PREC_INSTALLER_PERTES();
}

}  // namespace PREC_INSTALLER_MOD
