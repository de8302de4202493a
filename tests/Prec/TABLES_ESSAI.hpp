// The tension tables of one cable as the table builders fill them, for the
// tests of the builders.
#pragma once

#include <cstdint>
#include <vector>

#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"

namespace essai_prec {

// Stores a straight cable `num` from (0,0,0) to (L,0,0), interior trace, step
// 0.25, with its device, unit count, tensioning type and support bars.
inline int ECRIRE_CABLE_DROIT(std::int32_t num, double L, std::int32_t dispo,
                              std::int32_t unites, std::int32_t type,
                              const std::vector<std::int32_t>& barres = {}) {
  CBL_MOD::CBL_CABLE c;
  CBL_MOD::CBL_FIXER_NUM_CABLE(c, num);
  CBL_MOD::CBL_FIXER_NUMBAR(c, barres);
  double pas = 0.25, gaine = 0, lg = 0;
  CBL_MOD::CBL_FIXER_CARA(c, &pas, &dispo, &unites, &type, &gaine, &gaine, &lg);
  for (double x : {0.0, L}) {
    CBL_MOD::CBL_POINT p;
    CBL_MOD::CBL_CREER_POINT(p, 0, 0, 0, 0, x, 0, 0);
    bool ok = false;
    CBL_MOD::CBL_AJOUTER_POINT_AU_CABLE(c, p, ok);
  }
  int ier = 0;
  CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  return ier;
}

struct TablesCable {
  PREC_TABPREC_MISETENSION_MOD::EnteteTension h;
  CB0_MOD::CB0_TABLE cb0;
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  std::int32_t detail = 0;
  // CB3 point i (from 1); every field -1 when absent.
  CBJ_MOD::POINT_CB3 Point(int i) const {
    CBJ_MOD::POINT_CB3 p{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, trouve);
    if (!trouve) p.fill(-1.0);
    return p;
  }
};

}  // namespace essai_prec
