// Constant section law and the family helpers of the section laws.
#include "Noyau_double/QOR_C1_CONST.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "Memoire/FILS_MOD.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_C1_CONST {

using POL_POLYNOMES_5::POL_DEGRE;
using POL_POLYNOMES_5::POL_TAB_COEFFS;
using POL_POLYNOMES_5::POL_VERIFIER;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;

namespace {

// Inverse rigidities of a constant section by density (index 1..6): the stored
// inverse characteristics times 1/E or 1/G.
std::array<double, 7> C1_CALC_RIGIDITES(const LOI_BARRE& b) {
  std::array<double, 7> r{};
  const double uE = b.UN_SUR_E, uG = b.UN_SUR_G;
  const auto& s = b.SIK;
  switch (b.TYPE_PB) {
    case PB_PLAN:
      r[DENS_ESX] = uE * s[0];
      r[DENS_GSY] = uG * s[1];
      r[DENS_EIZ] = uE * s[2];
      break;
    case PB_GRILLE:
      r[DENS_GSZ] = uG * s[0];
      r[DENS_GIX] = uG * s[1];
      r[DENS_EIY] = uE * s[2];
      break;
    case PB_ESPACE:
      r[DENS_ESX] = uE * s[0];
      r[DENS_GSY] = uG * s[1];
      r[DENS_GSZ] = uG * s[2];
      r[DENS_GIX] = uG * s[3];
      r[DENS_EIY] = uE * s[4];
      r[DENS_EIZ] = uE * s[5];
      break;
    default:
      break;
  }
  return r;
}

// Integrator of a bar whose densities are constant along it, over [0, X].
struct C1_INTEG_CONSTANT {
  std::array<double, 7> r;
  double X;
  double operator()(int dens, const POLYNOME_5& P, const POLYNOME_5& Q) const {
    return C1_INT_POL_CONSTANTE(r[dens], X, P, Q);
  }
};

// The same integrator from the moments kept for its point: C1_INT_POL_CONSTANTE
// with the moments it would make.
struct C1_INTEG_MOMENTS {
  const C1_MOMENTS_BRESSE& m;
  double operator()(int dens, const POLYNOME_5& P, const POLYNOME_5& Q) const {
    const double r = m.R[size_t(dens)];
    if (r == 0.0) return 0.0;
    if (POL_DEGRE(P) + POL_DEGRE(Q) >= C1_NB_MOMENTS) return C1_INT_POL_CONSTANTE(r, m.X, P, Q);
    return C1_INT_POL_MOMENTS(P, Q, m.M[size_t(dens)]);
  }
};

// Moments r X^(k+1)/(k+1), k = 0 .. n, by a running product.
void C1_MOMENTS_CONSTANTE(double r, double X, int n, std::span<double> M) {
  double puissance = r;
  for (int k = 0; k <= n; ++k) {
    puissance *= X;
    M[size_t(k)] = puissance / (k + 1);
  }
}

// Bresse displacements of a constant law from one of the integrators above.
template <class Integ>
void C1_CONST_BRESSE(const LOI_BARRE& b, const Integ& integ, std::span<const POLYNOME_5> POLS_F,
                     double X_POINT, std::span<double> D, bool OPT_TRANCHANT_SEUL) {
  // The torsion-centre eccentricities serve an eccentric space-frame bar only.
  const bool exc = b.TYPE_PB == PB_ESPACE && b.EXC_TORSION;
  POLYNOME_5 ey, ez;
  if (exc) {
    POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ey, b.SIK[7]);
    POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ez, b.SIK[8]);
  }
  C1_FAMILLE_DEPLA_BRESSE(b.TYPE_PB, integ, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL, exc, ey, ez);
}

// Space-frame ABCD: the eight coefficients and the three eccentricity terms;
// the key's last value says whether those terms were asked for.
FILS_MOD::FILS_PROPRE<C1_Memoire<C1_CLE_LOI + 1, 11>> C1_MEMOIRE_ABCD_SP;
// Bresse displacements: X_FIN, X_POINT, the shear-only switch, the number of
// force polynomials and each one's degree and coefficients.
constexpr std::size_t C1_POLS_MAX = 6;
constexpr std::size_t C1_CLE_BRESSE = 4 + C1_POLS_MAX * 7;
FILS_MOD::FILS_PROPRE<C1_Memoire<C1_CLE_LOI + C1_CLE_BRESSE, 6>> C1_MEMOIRE_BRESSE;

}  // namespace

// ---- family helpers -------------------------------------------------------------

LOI_BARRE C1_LIRE_BARRE(std::int32_t bar, int nSIK, VUES::VueK KB, VUES::VueV WB) {
  LOI_BARRE b;
  b.TYPE_PB = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (bar < 1) return b;
  b.FORME = QOR_M5_BARRES::M5_BAR_FORME(bar, KB);
  b.EXC_TORSION = QOR_M5_BARRES::M5_BAR_EST_EXC_TORSION(bar, KB);
  QOR_M5_BARRES::M5_BAR_LIRE_MODULES(bar, b.UN_SUR_E, b.UN_SUR_G, KB, WB);
  b.L = QOR_M5_BARRES::M5_BAR_LONGUEUR(bar, KB, WB);
  if (nSIK > C1_SIK_MAX) nSIK = C1_SIK_MAX;
  if (nSIK > 0)
    QOR_M5_BARRES::M5_BAR_SIK_PARTIEL(std::span(b.SIK.data(), size_t(nSIK)), bar, 1, nSIK, KB,
                                      WB);
  return b;
}

void C1_STOCKER_LOI(std::int32_t bar, std::span<const double> SIK, int forme, bool exc_torsion,
                    int nb_zones, int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  QOR_M5_BARRES::M5_BAR_STOCKER_SIK(bar, SIK, ier, KB, WB);
  if (ier != 0) return;
  QOR_M5_BARRES::M5_BAR_FIXER_FORME(bar, forme, exc_torsion, nb_zones, KB);
}

double C1_INT_POL_MOMENTS(const POLYNOME_5& P, const POLYNOME_5& Q, std::span<const double> M) {
  POL_VERIFIER(P, "integrale de barre");
  POL_VERIFIER(Q, "integrale de barre");
  const auto p = POL_TAB_COEFFS(P);
  const auto q = POL_TAB_COEFFS(Q);
  double somme = 0.0;
  for (size_t j = 0; j < p.size(); ++j) {
    if (p[j] == 0.0) continue;
    double rj = 0.0;
    for (size_t i = 0; i < q.size(); ++i) rj += q[i] * M[i + j];
    somme += p[j] * rj;
  }
  return somme;
}

double C1_INT_POL_CONSTANTE(double r, double X, const POLYNOME_5& P, const POLYNOME_5& Q) {
  if (r == 0.0) return 0.0;
  std::array<double, 2 * POL_POLYNOMES_5::POL_DEGRE_MAX + 1> M{};
  C1_MOMENTS_CONSTANTE(r, X, POL_DEGRE(P) + POL_DEGRE(Q), M);
  return C1_INT_POL_MOMENTS(P, Q, M);
}

int C1_POSITIONS(int type_pb, std::array<int, 7>& pos) {
  switch (type_pb) {
    case PB_PLAN:
      pos = {1, 2, 6};
      return 3;
    case PB_GRILLE:
      pos = {3, 4, 5};
      return 3;
    case PB_ESPACE:
      pos = {1, 2, 3, 4, 5, 6, 7};
      return 7;
    default:
      return 0;
  }
}

int C1_DENSITE(const LOI_BARRE& b, int position, double& module) {
  static constexpr int DENS[8] = {0, DENS_ESX, DENS_GSY, DENS_GSZ, DENS_GIX, DENS_EIY, DENS_EIZ, 0};
  module = (position == 1 || position == 5 || position == 6) ? b.UN_SUR_E : b.UN_SUR_G;
  return (position >= 1 && position <= 7) ? DENS[position] : 0;
}

void C1_FAMILLE_ABC(double I0, double I1, double I2, double J, double H, double& a, double& b,
                    double& c) {
  c = (I2 + J) * H * H;
  b = I1 * H - c;
  a = I0 - 2.0 * I1 * H + c;
}

// ---- constant law: computations ---------------------------------------------------

void C1_CONST_CALC_SIK(int type_pb, double Sx, double Sy, double Sz, double Ix, double Iy,
                       double Iz, double Ip, double EY, double EZ, std::array<double, 9>& SIK,
                       int& n, bool& exc_torsion) {
  SIK.fill(0.0);
  n = 0;
  exc_torsion = false;
  switch (type_pb) {
    case PB_PLAN:
      SIK = {UTL_UN_SUR_D_X(Sx), UTL_UN_SUR_D_X(Sy), UTL_UN_SUR_D_X(Iz)};
      n = 3;
      break;
    case PB_GRILLE:
      SIK = {UTL_UN_SUR_D_X(Sz), UTL_UN_SUR_D_X(Ix), UTL_UN_SUR_D_X(Iy)};
      n = 3;
      break;
    case PB_ESPACE:
      SIK = {UTL_UN_SUR_D_X(Sx), UTL_UN_SUR_D_X(Sy), UTL_UN_SUR_D_X(Sz),
             UTL_UN_SUR_D_X(Ix), UTL_UN_SUR_D_X(Iy), UTL_UN_SUR_D_X(Iz),
             UTL_UN_SUR_D_X(Ip), EY,                 EZ};
      n = 9;
      exc_torsion = EY != 0.0 || EZ != 0.0;
      break;
    default:
      break;
  }
}

void C1_CONST_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), b.L};
  C1_FAMILLE_ABCD_PR(integ, UTL_UN_SUR_D_X(b.L), a, bb, c, d);
}

void C1_CONST_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d) {
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), b.L};
  C1_FAMILLE_ABCD_GR(integ, UTL_UN_SUR_D_X(b.L), a, bb, c, d);
}

void C1_CONST_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC) {
  auto cle = C1_CLE<1>(b);
  cle[C1_CLE_LOI] = OPT_TAB_EXC != nullptr ? 1.0 : 0.0;
  auto& memoire = *C1_MEMOIRE_ABCD_SP;
  if (const auto* v = memoire.trouver(cle)) {
    a1 = (*v)[0], b1 = (*v)[1], c1 = (*v)[2], d1 = (*v)[3];
    a2 = (*v)[4], b2 = (*v)[5], c2 = (*v)[6], d2 = (*v)[7];
    if (OPT_TAB_EXC != nullptr) std::copy(v->begin() + 8, v->end(), OPT_TAB_EXC);
    return;
  }
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), b.L};
  POLYNOME_5 ey, ez;
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ey, b.SIK[7]);
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(ez, b.SIK[8]);
  C1_FAMILLE_ABCD_SP(integ, UTL_UN_SUR_D_X(b.L), ey, ez, a1, b1, c1, d1, a2, b2, c2, d2,
                     OPT_TAB_EXC);
  std::array<double, 11> v{a1, b1, c1, d1, a2, b2, c2, d2};
  if (OPT_TAB_EXC != nullptr) std::copy(OPT_TAB_EXC, OPT_TAB_EXC + 3, v.begin() + 8);
  memoire.garder(cle, v);
}

void C1_CONST_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL) {
  // Kept only for the problem types whose NDL displacements are all written,
  // with at most six force polynomials.
  const std::size_t ndl = b.TYPE_PB == PB_ESPACE ? 6 : 3;
  auto& memoire = *C1_MEMOIRE_BRESSE;
  const bool memorisable = (b.TYPE_PB == PB_PLAN || b.TYPE_PB == PB_GRILLE || b.TYPE_PB == PB_ESPACE) &&
                           POLS_F.size() <= C1_POLS_MAX && D.size() >= ndl &&
                           !memoire.en_repos();
  std::array<double, C1_CLE_LOI + C1_CLE_BRESSE> cle;
  if (memorisable) {
    cle = C1_CLE<C1_CLE_BRESSE>(b);
    std::size_t k = C1_CLE_LOI;
    cle[k++] = X_FIN;
    cle[k++] = X_POINT;
    cle[k++] = OPT_TRANCHANT_SEUL ? 1.0 : 0.0;
    cle[k++] = double(POLS_F.size());
    for (const POLYNOME_5& P : POLS_F) {
      cle[k++] = double(P.DEGRE);
      for (double c : P.COEFF) cle[k++] = c;
    }
    if (const auto* v = memoire.trouver(cle)) {
      std::copy(v->begin(), v->begin() + std::ptrdiff_t(ndl), D.begin());
      return;
    }
  }
  const C1_INTEG_CONSTANT integ{C1_CALC_RIGIDITES(b), X_POINT < X_FIN ? X_POINT : X_FIN};
  C1_CONST_BRESSE(b, integ, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL);
  if (!memorisable) return;
  std::array<double, 6> v{};
  std::copy(D.begin(), D.begin() + std::ptrdiff_t(ndl), v.begin());
  memoire.garder(cle, v);
}

C1_MOMENTS_BRESSE C1_CONST_MOMENTS_BRESSE(const LOI_BARRE& b, double X_FIN, double X_POINT) {
  C1_MOMENTS_BRESSE m;
  m.X = X_POINT < X_FIN ? X_POINT : X_FIN;
  m.R = C1_CALC_RIGIDITES(b);
  for (std::size_t d = 1; d < m.R.size(); ++d)
    if (m.R[d] != 0.0) C1_MOMENTS_CONSTANTE(m.R[d], m.X, C1_NB_MOMENTS - 1, m.M[d]);
  return m;
}

// No memo here: the kept moments already spare what a memo would, and the
// forces of influence lines are new at every call.
void C1_CONST_CALC_DEPLA_BRESSE_MOMENTS(const LOI_BARRE& b, const C1_MOMENTS_BRESSE& m,
                                        std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                        std::span<double> D, bool OPT_TRANCHANT_SEUL) {
  C1_CONST_BRESSE(b, C1_INTEG_MOMENTS{m}, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL);
}

// ---- constant law: operations on a bar ----------------------------------------

namespace {
// SIK count of the constant law for the problem type.
int C1_NB_SIK(VUES::VueK KB) {
  return QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB) == PB_ESPACE ? C1_SIK_CONST : 3;
}
}  // namespace

void C1_CONST_FIXER(std::int32_t bar, double Sx, double Sy, double Sz, double Ix, double Iy,
                    double Iz, double Ip, double EY, double EZ, int& ier, VUES::VueK KB,
                    VUES::VueV WB) {
  std::array<double, 9> SIK{};
  int n = 0;
  bool exc = false;
  C1_CONST_CALC_SIK(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ, SIK,
                    n, exc);
  ier = 0;
  if (n == 0) return;
  C1_STOCKER_LOI(bar, std::span(SIK.data(), size_t(n)), 100, exc, 0, ier, KB, WB);
}

void C1_CONST_LIRE(std::int32_t bar, double& Sx, double& Sy, double& Sz, double& Ix, double& Iy,
                   double& Iz, double& Ip, double& EY, double& EZ, VUES::VueK KB, VUES::VueV WB) {
  Sx = Sy = Sz = Ix = Iy = Iz = Ip = EY = EZ = 0.0;
  if (bar < 1) return;
  const LOI_BARRE b = C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB);
  double* sortie[8] = {nullptr, &Sx, &Sy, &Sz, &Ix, &Iy, &Iz, &Ip};
  std::array<int, 7> pos{};
  const int n = C1_POSITIONS(b.TYPE_PB, pos);
  for (int i = 0; i < n; ++i) *sortie[pos[size_t(i)]] = UTL_UN_SUR_D_X(b.SIK[size_t(i)]);
  if (b.TYPE_PB == PB_ESPACE) {
    EY = b.SIK[7];
    EZ = b.SIK[8];
  }
}

LOI_BARRE C1_CONST_LOI(std::int32_t bar, VUES::VueK KB, VUES::VueV WB) {
  return C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB);
}

double C1_CONST_SX(std::int32_t bar, VUES::VueK KB, VUES::VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (bar < 1 || (type_pb != PB_PLAN && type_pb != PB_ESPACE)) return 0.0;
  return UTL_UN_SUR_D_X(C1_LIRE_BARRE(bar, 1, KB, WB).SIK[0]);
}

void C1_CONST_INV_CARAS(std::int32_t bar, std::span<double, 7> INV, VUES::VueK KB,
                        VUES::VueV WB) {
  std::fill(INV.begin(), INV.end(), 0.0);
  if (bar < 1) return;
  const LOI_BARRE b = C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB);
  std::array<int, 7> pos{};
  const int n = C1_POSITIONS(b.TYPE_PB, pos);
  for (int i = 0; i < n; ++i) INV[size_t(pos[size_t(i)] - 1)] = b.SIK[size_t(i)];
}

void C1_CONST_ABCD_PR(std::int32_t bar, double& a, double& b, double& c, double& d, VUES::VueK KB,
                      VUES::VueV WB) {
  C1_CONST_CALC_ABCD_PR(C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB), a, b, c, d);
}

void C1_CONST_ABCD_GR(std::int32_t bar, double& a, double& b, double& c, double& d, VUES::VueK KB,
                      VUES::VueV WB) {
  C1_CONST_CALC_ABCD_GR(C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB), a, b, c, d);
}

void C1_CONST_ABCD_SP(std::int32_t bar, double& a1, double& b1, double& c1, double& d1, double& a2,
                      double& b2, double& c2, double& d2, VUES::VueK KB, VUES::VueV WB,
                      double* OPT_TAB_EXC) {
  C1_CONST_CALC_ABCD_SP(C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB), a1, b1, c1, d1, a2, b2, c2, d2,
                        OPT_TAB_EXC);
}

void C1_CONST_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                           double X_POINT, std::span<double> D, VUES::VueK KB, VUES::VueV WB,
                           bool OPT_TRANCHANT_SEUL) {
  C1_CONST_CALC_DEPLA_BRESSE(C1_LIRE_BARRE(bar, C1_NB_SIK(KB), KB, WB), X_FIN, POLS_F, X_POINT, D,
                             OPT_TRANCHANT_SEUL);
}

}  // namespace QOR_C1_CONST
