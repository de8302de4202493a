// Per-bar rotation services: read the bar's frame data, call the rotation.
#include "Noyau_double/QOR_ROTB_BARRES.hpp"

#include <algorithm>
#include <array>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_ROTB_BARRES {

namespace ROT = QOR_ROT_ROTATIONS;

namespace {

// What a rotation of the bar needs, held on the stack for one call.
struct ROTB_BARRE {
  int type_pb = 0, dim = 0, code = 0;
  double beta = 0.0;
  std::array<double, 3> c_dir{};
  std::array<double, 6> exc{};  // DIM x 2, column by column
  std::span<const double> C_DIR() const { return std::span(c_dir.data(), size_t(dim)); }
  TAB2<const double> TAB_EXC() const { return {exc.data(), dim, 2}; }
};

ROTB_BARRE LOC_BAR_LIRE(std::int32_t bar, bool avec_excentrements, VUES::VueK KB, VUES::VueV WB) {
  ROTB_BARRE b;
  b.type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  b.dim = QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB);
  if (b.dim < 2 || b.dim > 3) b.dim = b.type_pb == PB_ESPACE ? 3 : 2;
  QOR_M5_BARRES::M5_BAR_LIRE_C_DIR(bar, std::span(b.c_dir.data(), size_t(b.dim)), KB, WB);
  if (b.type_pb == PB_ESPACE) QOR_M5_BARRES::M5_BAR_LIRE_BETA(bar, b.code, b.beta, KB, WB);
  if (avec_excentrements)
    QOR_M5_BARRES::M5_BAR_TAB_EXC(std::span(b.exc.data(), size_t(2 * b.dim)), bar, KB, WB);
  return b;
}

}  // namespace

void ROTB_MAT_BARRE(std::int32_t bar, TAB2<double> R, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const ROTB_BARRE b = LOC_BAR_LIRE(bar, false, KB, WB);
  ROT::QOR_ROT_MAT_ELEMENT(b.type_pb, b.C_DIR(), b.code, b.beta, R, &ier);
}

void ROTB_GEN_ROT_TAB_VERS_GLB(TAB2<double> TAB_V_GLB, std::int32_t bar,
                               TAB2<const double> TAB_V_LOC, VUES::VueK KB, VUES::VueV WB) {
  const ROTB_BARRE b = LOC_BAR_LIRE(bar, false, KB, WB);
  ROT::ROT_VERS_GLB(b.type_pb, b.C_DIR(), b.code, b.beta, TAB_V_LOC, TAB_V_GLB);
}

void ROTB_GEN_ROT_TAB_VERS_LOC(TAB2<double> TAB_V_LOC, std::int32_t bar,
                               TAB2<const double> TAB_V_GLB, VUES::VueK KB, VUES::VueV WB) {
  const ROTB_BARRE b = LOC_BAR_LIRE(bar, false, KB, WB);
  ROT::ROT_VERS_LOC(b.type_pb, b.C_DIR(), b.code, b.beta, TAB_V_GLB, TAB_V_LOC);
}

void ROTB_GEN_ROT_V_VERS_GLB(std::span<double> V_GLB, std::int32_t bar,
                             std::span<const double> V_LOC, VUES::VueK KB, VUES::VueV WB) {
  const int m = int(V_GLB.size());
  ROTB_GEN_ROT_TAB_VERS_GLB({V_GLB.data(), m, 1}, bar, {V_LOC.data(), m, 1}, KB, WB);
}

void ROTB_GEN_ROT_V_VERS_LOC(std::span<double> V_LOC, std::int32_t bar,
                             std::span<const double> V_GLB, VUES::VueK KB, VUES::VueV WB) {
  const int m = int(V_LOC.size());
  ROTB_GEN_ROT_TAB_VERS_LOC({V_LOC.data(), m, 1}, bar, {V_GLB.data(), m, 1}, KB, WB);
}

void ROTB_FE_VERS_GLB(TAB2<double> FN_GLB, std::int32_t bar, TAB2<const double> FE_LOC,
                      VUES::VueK KB, VUES::VueV WB) {
  const ROTB_BARRE b = LOC_BAR_LIRE(bar, true, KB, WB);
  ROT::ROT_FE_VERS_GLB(b.type_pb, b.C_DIR(), b.code, b.beta, b.TAB_EXC(), FE_LOC, FN_GLB);
}

void ROTB_DN_VERS_LOC(TAB2<double> DE_LOC, std::int32_t bar, TAB2<const double> DN_GLB,
                      VUES::VueK KB, VUES::VueV WB) {
  const ROTB_BARRE b = LOC_BAR_LIRE(bar, true, KB, WB);
  ROT::ROT_DN_VERS_LOC(b.type_pb, b.C_DIR(), b.code, b.beta, b.TAB_EXC(), DN_GLB, DE_LOC);
}

ROTB_REPERE ROTB_LIRE_REPERE(std::int32_t bar, VUES::VueK KB, VUES::VueV WB) {
  const ROTB_BARRE b = LOC_BAR_LIRE(bar, true, KB, WB);
  ROTB_REPERE r;
  r.rotation = ROT::ROT_CALC_REPERE(b.type_pb, b.C_DIR(), b.code, b.beta);
  r.dim = b.dim;
  r.exc = b.exc;
  return r;
}

void ROTB_DN_VERS_LOC(TAB2<double> DE_LOC, const ROTB_REPERE& REPERE, TAB2<const double> DN_GLB) {
  ROT::ROT_DN_VERS_LOC(REPERE.rotation, {REPERE.exc.data(), REPERE.dim, 2}, DN_GLB, DE_LOC);
}

// The further offsets of the mass assembly lie on top of the bar's own: the
// mass point of end j is at node j + e_j + e_sup_j, so the rigid link uses the
// sum. Only rows 1..DIM of columns 1 and 2 of the further table are read.
void ROTB_MR_GLB(TAB3<double> MR_GLB, std::int32_t bar, TAB3<const double> MR_LOC, VUES::VueK KB,
                 VUES::VueV WB, const TAB2<const double>* OPT_TAB_EXC_SUP, bool OPT_EXC_BARRE) {
  ROTB_BARRE b = LOC_BAR_LIRE(bar, OPT_EXC_BARRE, KB, WB);
  if (OPT_TAB_EXC_SUP != nullptr) {
    const TAB2<const double>& sup = *OPT_TAB_EXC_SUP;
    for (int j = 1; j <= std::min(2, sup.n2); ++j)
      for (int d = 1; d <= std::min(b.dim, sup.n1); ++d)
        b.exc[size_t((j - 1) * b.dim + d - 1)] += sup(d, j);
  }
  ROT::ROT_MR_GLB(b.type_pb, b.C_DIR(), b.code, b.beta, b.TAB_EXC(), MR_LOC, MR_GLB);
}

}  // namespace QOR_ROTB_BARRES
