// The working record of a moving-load case in a run.
#include "Surch/SURCH_SURCHG_MOD.hpp"

#include "Base/QOR_TYPE_PB.hpp"

namespace SURCH_SURCHG_MOD {

void SURCH_SURCHG_VIDER(T_SURCHG& s) { s = T_SURCHG{}; }

int SURCH_SURCHG_RANG_VERTICAL(int type_pb) { return type_pb == QOR_TYPE_PB::PB_ESPACE ? 3 : 2; }

void SURCH_SURCHG_FIXER_VERTICALE(T_SURCHG& s, double c, int type_pb, int ndl) {
  s.COEFFS_DIRS_LOC.assign(std::size_t(ndl), 0.0);
  s.COEFFS_DIRS_GLO.assign(std::size_t(ndl), 0.0);
  const int k = SURCH_SURCHG_RANG_VERTICAL(type_pb);
  if (k <= ndl) s.COEFFS_DIRS_GLO[std::size_t(k - 1)] = c;
}

void SURCH_SURCHG_FIXER_X_LOC(T_SURCHG& s, double c, int ndl) {
  s.COEFFS_DIRS_LOC.assign(std::size_t(ndl), 0.0);
  s.COEFFS_DIRS_GLO.assign(std::size_t(ndl), 0.0);
  if (ndl >= 1) s.COEFFS_DIRS_LOC[0] = c;
}

}  // namespace SURCH_SURCHG_MOD
