// PREC_TRACE_CABLE_MOD: building a cable's trace and reporting a failure.
#include "Prec/PREC_TRACE_CABLE_MOD.hpp"

#include "Composant/QOR_SPLINE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Prec/CBL_MOD.hpp"

namespace PREC_TRACE_CABLE_MOD {

void TRACE_CABLE::DIMENSIONNER(int n) {
  const auto un = std::size_t(n > 0 ? n : 0), trois = 3 * un;
  TYPES.assign(un, 0);
  INT_EXT.assign(un, 0);
  PHI_RAYON.assign(un, 0.0);
  THETAS.assign(un, 0.0);
  T.assign(un, 0.0);
  XYZ.assign(trois, 0.0);
  XYZ_P.assign(trois, 0.0);
}

void PREC_CONSTRUIRE_TRACE(std::int32_t NUM_CABLE, TRACE_CABLE& TR, int& ier) {
  int s = 0;
  QOR_SPLINE_MOD::QOR_SPLINE_XYZ_DE_T(TR.XYZ, TR.T, TR.TYPES, TR.PHI_RAYON, TR.THETAS, TR.XYZ_P, s);
  ier = 0;
  if (s == 0) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_TRACE_IMPOSSIBLE, NUM_CABLE, s);
  ier = TRC_DECALAGE_SPLINE + s;
}

void PREC_LIRE_POINTS(const CBL_MOD::CBL_CABLE& c, TRACE_CABLE& TR) {
  TR.DIMENSIONNER(CBL_MOD::CBL_NB_PT_SPLINE(c));
  CBL_MOD::CBL_LIRE_TAB_POINT(c, TR.TYPES, TR.INT_EXT, TR.PHI_RAYON, TR.THETAS, TR.XYZ, TR.XYZ_P);
}

void PREC_TRACE_DU_CABLE(std::int32_t NUM_CABLE, TRACE_CABLE& TR, int& ier) {
  CBL_MOD::CBL_CABLE c;
  bool existe = false;
  int e = 0;
  CBL_MOD::CBL_LIRE_EN_BD(c, NUM_CABLE, existe, e);
  if (e != 0 || !existe) {
    TR.DIMENSIONNER(0);
    ier = TRC_CABLE_ABSENT;
    return;
  }
  PREC_LIRE_POINTS(c, TR);
  CBL_MOD::CBL_VIDER(c);
  if (TR.N() < 2) {
    ier = TRC_TROP_PEU_DE_POINTS;
    return;
  }
  PREC_CONSTRUIRE_TRACE(NUM_CABLE, TR, ier);
}

}  // namespace PREC_TRACE_CABLE_MOD
