// CBK_TABTENSION: creation and loading of the tension tables of a phasing.
#include "Prec/CBK_TABTENSION.hpp"

#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

void CBK_TABTENSION_CREATION(CB0_MOD::CB0_TABLE& t, int& ier) {
  ier = 0;
  // One walk: the stored numbers in increasing order, each appended.
  std::int32_t nb = 0;
  std::int32_t courant = 0;
  for (;;) {
    std::int32_t trouve = 0;
    int iv = 0;
    CBL_MOD::CBL_RECHERCH_NUM_BD(trouve, VLD_ENREGISTREMENT_MOD::ENR_SUIVANT, courant + 1, iv);
    if (iv != 0) break;
    courant = trouve;
    CB0_MOD::CB0_CABLE e;
    e.NUM_CABLE = trouve;
    bool ok = false;
    CB0_MOD::CB0_AJOUTER_CAB_CB0(t, e, ok);
    if (!ok) {
      ier = 1;
      break;
    }
    ++nb;
  }
  CB0_MOD::NB_CABLES_CB0 = nb;
}

void CBK_TABTENSION_LECT_MISEMEMVIVE(int selecteur, std::int32_t cas, int type, const CB0_MOD::CB0_TABLE& t,
                                     CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, int& ier) {
  ier = 0;
  int iv = 0;
  CBJ_MOD::CBJ_VIDER_CB1(cb1, iv);
  CBJ_MOD::CBJ_VIDER_CB2(cb2, iv);
  CBJ_MOD::CBJ_VIDER_CB3(cb3, iv);
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
    CB0_MOD::CB0_CABLE e;
    CB0_MOD::CB0_LIRE_CABLE_CB0(t, e, i, iv);
    if (iv != 0) return void(ier = iv);
    if (e.ETAT_TENSION == 0) continue;
    bool existe = false;
    if (e.ETAT_TAB[0] < 0 && (selecteur == 1 || selecteur == 4)) {
      CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, e.NUM_CABLE, type, cas, type_pb, existe, ier);
      if (ier != 0) return;
      if (!existe) return void(ier = 1);
      if (CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1) != e.NB_PT_TAB) return void(ier = 3);
    }
    if (e.ETAT_TAB[1] < 0 && (selecteur == 2 || selecteur == 4)) {
      CBJ_MOD::CBJ_LIRE_CB2_EN_BD(cb2, e.NUM_CABLE, type, cas, existe, ier);
      if (ier != 0) return;
      if (!existe) return void(ier = 1);
      if (CBJ_MOD::CBJ_NB_PT_CAB_CB2(cb2) != e.NB_PT_TAB) return void(ier = 3);
    }
    if (e.ETAT_TAB[2] < 0 && (selecteur == 3 || selecteur == 4)) {
      CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, e.NUM_CABLE, type, cas, existe, ier);
      if (ier != 0) return;
      if (!existe) return void(ier = 1);
      if (CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3) != e.NB_PT_TAB) return void(ier = 3);
    }
  }
}
