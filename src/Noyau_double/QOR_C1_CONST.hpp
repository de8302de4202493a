// QOR_C1_CONST: the constant section law (bar form 100) and the family rules
// that every section law shares.
//
// A section law keeps, in the bar's section-law reals SIK, how the section
// varies along the bar, and answers: the characteristics read back (LIRE), the
// area for self weight (SX), the inverse characteristics (INV_CARAS), the
// flexibility coefficients of the bar (ABCD_PR, ABCD_GR, ABCD_SP) and the
// Bresse displacements of the bar clamped at its origin (DEPLA_BRESSE).
//
// Characteristics, positions 1 to 9: Sx area, Sy shear area along y, Sz shear
// area along z, Ix torsion inertia, Iy and Iz bending inertias, Ip polar
// inertia, EY and EZ torsion-centre eccentricities. Plane frames (210) use
// Sx, Sy, Iz; grids (220) Sz, Ix, Iy; space frames (310) all nine.
// Characteristics are stored as inverses 1/x (0 for x <= 0: a zero inverse is a
// rigid term, so Sy = 0 drops the shear deformation).
//
// SIK of the constant law:  210: 1/Sx 1/Sy 1/Iz   220: 1/Sz 1/Ix 1/Iy
//                           310: 1/Sx 1/Sy 1/Sz 1/Ix 1/Iy 1/Iz 1/Ip EY EZ
//
// Family definitions (u = x/L, integrals over the bar, EI and GS of the plane):
//   a = ∫(1-u)²/EI + ∫1/(GS L²)    b = ∫u(1-u)/EI - ∫1/(GS L²)
//   c = ∫u²/EI + ∫1/(GS L²)        d = ∫1/(E Sx) axial or ∫1/(G Ix) torsion
// ABCD_PR: plane with Iz, Sy and the axial d; ABCD_GR: Iy, Sz and the torsion
// d; ABCD_SP: group 1 Iy, Sz, torsion d1; group 2 Iz, Sy, axial d2; with the
// eccentricity table the torsion-centre terms are added (see C1_FAMILLE_ABCD_SP).
//
// Bresse displacements: POLS_F holds the internal forces (210: N, Vy, Mz; 220:
// Mx, Vz, My; 310: N, Vy, Vz, Mx, My, Mz) acting on [0, X_FIN]; D receives the
// displacements at X_POINT (210: u, v, θz; 220: θx, w, θy; 310: u, v, w, θx,
// θy, θz) of the bar clamped at its origin. Integrals run over [0, Xe], Xe =
// min(X_POINT, X_FIN); the lever X_POINT - x continues rigidly beyond X_FIN.
// Lever and eccentricity products are integrated without being formed, so
// force polynomials of degree five are integrated exactly; a force polynomial
// in error is refused as an internal error.
//
// Called by the kernel bar layer (store, read, dispatch by form), the self
// weight, the element stiffness and the cantilever base state. The linear,
// parabolic and special laws use the family helpers declared here.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/POL_POLYNOMES_5.hpp"
#include "Base/QOR_TYPE_PB.hpp"


namespace QOR_C1_CONST {

using POL_POLYNOMES_5::POLYNOME_5;

// ---- family data --------------------------------------------------------------
// Flexibility densities per unit length, numbered as the space-frame rigidities.
enum Densite : int {
  DENS_ESX = 1,  // 1/(E Sx)
  DENS_GSY = 2,  // 1/(G Sy)
  DENS_GSZ = 3,  // 1/(G Sz)
  DENS_GIX = 4,  // 1/(G Ix)
  DENS_EIY = 5,  // 1/(E Iy)
  DENS_EIZ = 6,  // 1/(E Iz)
};

// Largest SIK of the laws that integrate (the parabolic space frame).
constexpr int C1_SIK_MAX = 27;
// SIK of the constant law in a space frame (1/Sx .. 1/Ip, EY, EZ); fewer in
// the plane.
constexpr int C1_SIK_CONST = 9;

// What a law reads of a bar, gathered once per call.
struct LOI_BARRE {
  int TYPE_PB = 0;             // 210, 220 or 310
  int FORME = 0;               // stored form (100 .. 600)
  double UN_SUR_E = 0.0;       // stored 1/E
  double UN_SUR_G = 0.0;       // stored 1/G
  double L = 0.0;              // stored length
  bool EXC_TORSION = false;    // eccentric-torsion flag of the type word
  std::array<double, C1_SIK_MAX> SIK{};  // SIK(i) at SIK[i-1], zeros past the stored count
};

// Results computed from a bar's law kept by the exact bits of every input
// they read: bars of the same section, moduli and length (girders of equal
// spans, cross-beams) reuse them within and across the assembly, the loads
// and the study points, and an input that differs by one bit is computed
// afresh, so the values are those of the computation. One entry per slot;
// each user keeps its own table per thread.
template <std::size_t NCLE, std::size_t NVAL>
class C1_Memoire {
 public:
  using Cle = std::array<double, NCLE>;
  using Valeur = std::array<double, NVAL>;
  // True while the table rests, the question then counted: the caller need
  // not build its key.
  bool en_repos() {
    if (repos_ == 0) return false;
    --repos_;
    return true;
  }
  // The values kept for cle, or nullptr.
  const Valeur* trouver(const Cle& cle) {
    if (en_repos()) return nullptr;
    if (entrees_.empty()) entrees_.resize(NB_ENTREES);
    const Entree& e = entrees_[emplacement(cle)];
    const bool trouvee = e.pleine && std::memcmp(e.cle.data(), cle.data(), sizeof(Cle)) == 0;
    compter(trouvee);
    return trouvee ? &e.valeur : nullptr;
  }
  void garder(const Cle& cle, const Valeur& valeur) {
    if (repos_ > 0) return;
    if (entrees_.empty()) entrees_.resize(NB_ENTREES);
    Entree& e = entrees_[emplacement(cle)];  // written in place: one copy
    e.pleine = true;
    e.cle = cle;
    e.valeur = valeur;
  }

 private:
  static constexpr std::size_t NB_ENTREES = 256;
  // A table that answers fewer than one question in four over a window (new
  // inputs each time, such as the pieces of a cable under changing tensions)
  // costs more than it saves: it rests, neither looked in nor filled, for
  // fifteen windows, then is tried again.
  static constexpr long FENETRE = 1024, REPOS = 15 * FENETRE;
  void compter(bool trouvee) {
    ++consultes_;
    if (trouvee) ++trouves_;
    if (consultes_ < FENETRE) return;
    if (4 * trouves_ < consultes_) repos_ = REPOS;
    consultes_ = trouves_ = 0;
  }
  long consultes_ = 0, trouves_ = 0, repos_ = 0;
  struct Entree {
    bool pleine = false;
    Cle cle{};
    Valeur valeur{};
  };
  // Four independent products, so that the hash of a long key is short; the
  // lanes are kept in registers (a lane indexed by i & 3 went through memory).
  static std::size_t emplacement(const Cle& cle) {
    constexpr std::uint64_t P = 0x100000001b3ULL;
    std::uint64_t h0 = 0x9e3779b97f4a7c15ULL, h1 = 0xc2b2ae3d27d4eb4fULL,
                  h2 = 0x165667b19e3779f9ULL, h3 = 0x27d4eb2f165667c5ULL;
    auto mot = [&](std::size_t i) {
      std::uint64_t m = 0;
      std::memcpy(&m, &cle[i], sizeof m);
      return m;
    };
    std::size_t i = 0;
    for (; i + 4 <= NCLE; i += 4) {
      h0 = (h0 ^ mot(i)) * P;
      h1 = (h1 ^ mot(i + 1)) * P;
      h2 = (h2 ^ mot(i + 2)) * P;
      h3 = (h3 ^ mot(i + 3)) * P;
    }
    if (i < NCLE) h0 = (h0 ^ mot(i)) * P;
    if (i + 1 < NCLE) h1 = (h1 ^ mot(i + 1)) * P;
    if (i + 2 < NCLE) h2 = (h2 ^ mot(i + 2)) * P;
    std::uint64_t r = (h0 ^ (h1 >> 17)) + (h2 ^ (h3 >> 31));
    r ^= r >> 29;
    r *= 0xbf58476d1ce4e5b9ULL;
    r ^= r >> 32;
    return std::size_t(r % NB_ENTREES);
  }
  std::vector<Entree> entrees_;
};

// The inputs of a constant law as key values (integers and flags as exact
// reals; only its SIK are read), followed by N further values (zero).
constexpr std::size_t C1_CLE_LOI = 6 + C1_SIK_CONST;
template <std::size_t N>
std::array<double, C1_CLE_LOI + N> C1_CLE(const LOI_BARRE& b) {
  std::array<double, C1_CLE_LOI + N> cle{};
  cle[0] = double(b.TYPE_PB);
  cle[1] = double(b.FORME);
  cle[2] = b.UN_SUR_E;
  cle[3] = b.UN_SUR_G;
  cle[4] = b.L;
  cle[5] = b.EXC_TORSION ? 1.0 : 0.0;
  std::copy_n(b.SIK.begin(), C1_SIK_CONST, cle.begin() + 6);
  return cle;
}

// ---- family helpers -------------------------------------------------------------
// Reads the problem type, form, moduli, length, flag and SIK(1..nSIK) of a bar
// (zeros for what is absent).
LOI_BARRE C1_LIRE_BARRE(std::int32_t bar, int nSIK, VUES::VueK KB, VUES::VueV WB);

// Stores SIK for the bar and, on success, its form word (form, flag, zones).
// Status 0 or the storage code (40010); on failure the form is unchanged.
void C1_STOCKER_LOI(std::int32_t bar, std::span<const double> SIK, int forme, bool exc_torsion,
                    int nb_zones, int& ier, VUES::VueK KB, VUES::VueV WB);

// ∫ P Q w over [0, X] from the moments M[k] = ∫ x^k w dx, k = 0 .. deg P + deg Q.
// A polynomial in error is an internal error.
double C1_INT_POL_MOMENTS(const POLYNOME_5& P, const POLYNOME_5& Q, std::span<const double> M);
// r ∫ P Q over [0, X] for a constant density r; 0 without looking at P, Q when r is 0.
double C1_INT_POL_CONSTANTE(double r, double X, const POLYNOME_5& P, const POLYNOME_5& Q);

// Positions (1..7) of the characteristics a problem type keeps, in the order of
// its SIK: 210 (1, 2, 6), 220 (3, 4, 5), 310 (1 .. 7); returns their count (0
// for another type).
int C1_POSITIONS(int type_pb, std::array<int, 7>& pos);

// Density fed by the characteristic at a position (0 for Ip, which feeds
// none) and the inverse modulus that weights it (1/E for Sx, Iy, Iz; 1/G for
// Sy, Sz, Ix).
int C1_DENSITE(const LOI_BARRE& b, int position, double& module);

// Calls f(i, position, dens, module) for each characteristic the problem type
// keeps that feeds a density: i its rank in SIK order (0-based), position
// 1..7, dens the density, module 1/E or 1/G.
template <class F>
void C1_POUR_CHAQUE_DENSITE(const LOI_BARRE& b, F&& f) {
  std::array<int, 7> pos{};
  const int n = C1_POSITIONS(b.TYPE_PB, pos);
  for (int i = 0; i < n; ++i) {
    double module = 0.0;
    const int dens = C1_DENSITE(b, pos[size_t(i)], module);
    if (dens != 0) f(i, pos[size_t(i)], dens, module);
  }
}

// Bending-plane coefficients from the moments I0, I1, I2 of the bending density
// over the bar, the shear integral J and H = 1/L (0 for a zero length):
// c = (I2 + J) H², b = I1 H - c, a = I0 - 2 I1 H + c.
void C1_FAMILLE_ABC(double I0, double I1, double I2, double J, double H, double& a, double& b,
                    double& c);

// integ(dens, P, Q) must return ∫ P Q w_dens over the range of the call.
template <class Integ>
void C1_FAMILLE_ABCD_PLAN(const Integ& integ, int dens_flexion, int dens_cisaillement,
                          int dens_d, double t_sup, double H, double& a, double& b, double& c,
                          double& d);

// Plane frame (Iz, Sy, axial d) and grid (Iy, Sz, torsion d).
template <class Integ>
void C1_FAMILLE_ABCD_PR(const Integ& integ, double H, double& a, double& b, double& c, double& d) {
  C1_FAMILLE_ABCD_PLAN(integ, DENS_EIZ, DENS_GSY, DENS_ESX, 0.0, H, a, b, c, d);
}
template <class Integ>
void C1_FAMILLE_ABCD_GR(const Integ& integ, double H, double& a, double& b, double& c, double& d) {
  C1_FAMILLE_ABCD_PLAN(integ, DENS_EIY, DENS_GSZ, DENS_GIX, 0.0, H, a, b, c, d);
}

// Space frame: groups 1 and 2. With OPT_TAB_EXC (3 values) the torsion-centre
// terms are added: OPT_TAB_EXC = (H ∫ey wJ, H ∫ez wJ, H² ∫ey ez wJ), and the
// shear integrals of groups 1 and 2 gain ∫ey² wJ and ∫ez² wJ.
template <class Integ>
void C1_FAMILLE_ABCD_SP(const Integ& integ, double H, const POLYNOME_5& ey, const POLYNOME_5& ez,
                        double& a1, double& b1, double& c1, double& d1, double& a2, double& b2,
                        double& c2, double& d2, double* OPT_TAB_EXC);

// Bresse displacements from an integrator over [0, Xe]; ey, ez are the
// torsion-centre eccentricities along the bar, used only for 310 when
// exc_torsion is true. A problem type other than 210, 220, 310 leaves D.
template <class Integ>
void C1_FAMILLE_DEPLA_BRESSE(int type_pb, const Integ& integ, std::span<const POLYNOME_5> POLS_F,
                             double X_POINT, std::span<double> D, bool tranchant_seul,
                             bool exc_torsion, const POLYNOME_5& ey, const POLYNOME_5& ez);

// ---- constant law: computations on explicit data -------------------------------
// SIK of the law (3 or 9 values, count in n) and the eccentric-torsion flag.
void C1_CONST_CALC_SIK(int type_pb, double Sx, double Sy, double Sz, double Ix, double Iy,
                       double Iz, double Ip, double EY, double EZ, std::array<double, 9>& SIK,
                       int& n, bool& exc_torsion);
void C1_CONST_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d);
void C1_CONST_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d);
void C1_CONST_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC);
void C1_CONST_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL);

// What the Bresse displacements at one point read of a constant law, whatever
// the forces: each density r (by index 1..6, 0 unused) and its moments
// M_k = r X^(k+1) / (k+1), k = 0 .. C1_NB_MOMENTS - 1, over [0, X], X =
// min(X_POINT, X_FIN), made as C1_INT_POL_CONSTANTE makes them. A caller that
// evaluates the same points under many force polynomials (the points of a
// deck, line after line) keeps them.
constexpr int C1_NB_MOMENTS = 3;
struct C1_MOMENTS_BRESSE {
  double X = 0.0;
  std::array<double, 7> R{};
  std::array<std::array<double, C1_NB_MOMENTS>, 7> M{};
};
C1_MOMENTS_BRESSE C1_CONST_MOMENTS_BRESSE(const LOI_BARRE& b, double X_FIN, double X_POINT);
// C1_CONST_CALC_DEPLA_BRESSE(b, X_FIN, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL)
// from the point's moments (those of b, X_FIN, X_POINT): the same operations,
// so the same bits; an integral of higher degree makes its own moments.
void C1_CONST_CALC_DEPLA_BRESSE_MOMENTS(const LOI_BARRE& b, const C1_MOMENTS_BRESSE& m,
                                        std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                        std::span<double> D, bool OPT_TRANCHANT_SEUL);

// ---- constant law: operations on a bar ----------------------------------------
// Stores the law; status 0 or 40010 (then nothing is stored, form unchanged).
void C1_CONST_FIXER(std::int32_t bar, double Sx, double Sy, double Sz, double Ix, double Iy,
                    double Iz, double Ip, double EY, double EZ, int& ier, VUES::VueK KB,
                    VUES::VueV WB);
// The nine characteristics back (0 outside the problem type's subset).
void C1_CONST_LIRE(std::int32_t bar, double& Sx, double& Sy, double& Sz, double& Ix, double& Iy,
                   double& Iz, double& Ip, double& EY, double& EZ, VUES::VueK KB, VUES::VueV WB);
// What the constant law's operations read of a bar (its problem type's SIK).
LOI_BARRE C1_CONST_LOI(std::int32_t bar, VUES::VueK KB, VUES::VueV WB);
// Sx for 210 and 310; 0 for a grid or a bar number below 1.
double C1_CONST_SX(std::int32_t bar, VUES::VueK KB, VUES::VueV WB);
// The stored inverses in positions 1..7 (1/Sx .. 1/Ip).
void C1_CONST_INV_CARAS(std::int32_t bar, std::span<double, 7> INV, VUES::VueK KB, VUES::VueV WB);
void C1_CONST_ABCD_PR(std::int32_t bar, double& a, double& b, double& c, double& d, VUES::VueK KB,
                      VUES::VueV WB);
void C1_CONST_ABCD_GR(std::int32_t bar, double& a, double& b, double& c, double& d, VUES::VueK KB,
                      VUES::VueV WB);
void C1_CONST_ABCD_SP(std::int32_t bar, double& a1, double& b1, double& c1, double& d1, double& a2,
                      double& b2, double& c2, double& d2, VUES::VueK KB, VUES::VueV WB,
                      double* OPT_TAB_EXC = nullptr);
// D(1..NDL) at X_POINT; D must hold NDL values.
void C1_CONST_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                           double X_POINT, std::span<double> D, VUES::VueK KB, VUES::VueV WB,
                           bool OPT_TRANCHANT_SEUL = false);

// ---- template definitions ---------------------------------------------------------
template <class Integ>
void C1_FAMILLE_ABCD_PLAN(const Integ& integ, int dens_flexion, int dens_cisaillement,
                          int dens_d, double t_sup, double H, double& a, double& b, double& c,
                          double& d) {
  using POL_POLYNOMES_5::POL_UNITAIRE;
  const POLYNOME_5 un = POL_UNITAIRE(0);
  const double I0 = integ(dens_flexion, un, un);
  const double I1 = integ(dens_flexion, POL_UNITAIRE(1), un);
  const double I2 = integ(dens_flexion, POL_UNITAIRE(2), un);
  const double J = integ(dens_cisaillement, un, un) + t_sup;
  C1_FAMILLE_ABC(I0, I1, I2, J, H, a, b, c);
  d = integ(dens_d, un, un);
}

template <class Integ>
void C1_FAMILLE_ABCD_SP(const Integ& integ, double H, const POLYNOME_5& ey, const POLYNOME_5& ez,
                        double& a1, double& b1, double& c1, double& d1, double& a2, double& b2,
                        double& c2, double& d2, double* OPT_TAB_EXC) {
  double t1 = 0.0, t2 = 0.0;
  if (OPT_TAB_EXC != nullptr) {
    const POLYNOME_5 un = POL_POLYNOMES_5::POL_UNITAIRE(0);
    OPT_TAB_EXC[0] = H * integ(DENS_GIX, ey, un);
    OPT_TAB_EXC[1] = H * integ(DENS_GIX, ez, un);
    OPT_TAB_EXC[2] = H * H * integ(DENS_GIX, ey, ez);
    t1 = integ(DENS_GIX, ey, ey);
    t2 = integ(DENS_GIX, ez, ez);
  }
  C1_FAMILLE_ABCD_PLAN(integ, DENS_EIY, DENS_GSZ, DENS_GIX, t1, H, a1, b1, c1, d1);
  C1_FAMILLE_ABCD_PLAN(integ, DENS_EIZ, DENS_GSY, DENS_ESX, t2, H, a2, b2, c2, d2);
}

template <class Integ>
void C1_FAMILLE_DEPLA_BRESSE(int type_pb, const Integ& integ, std::span<const POLYNOME_5> POLS_F,
                             double X_POINT, std::span<double> D, bool tranchant_seul,
                             bool exc_torsion, const POLYNOME_5& ey, const POLYNOME_5& ez) {
  const int ndl = type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  if (!QOR_TYPE_PB::PB_VALIDE(type_pb)) return;
  for (int i = 0; i < ndl; ++i) POL_POLYNOMES_5::POL_VERIFIER(POLS_F[i], "DEPLA_BRESSE");
  static constexpr POLYNOME_5 un{{1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 0};  // POL_UNITAIRE(0)
  // X_POINT - x, as X_POINT - POL_X makes it ((-0.0) + X_POINT is X_POINT).
  POLYNOME_5 levier;
  levier.COEFF[0] = X_POINT;
  levier.COEFF[1] = -1.0;
  levier.DEGRE = 1;
  auto F = [&](int i) -> const POLYNOME_5& { return POLS_F[i - 1]; };
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    D[0] = -integ(DENS_ESX, F(1), un);
    D[1] = -integ(DENS_EIZ, F(3), levier) - integ(DENS_GSY, F(2), un);
    D[2] = -integ(DENS_EIZ, F(3), un);
    if (tranchant_seul) D[1] = -integ(DENS_GSY, F(2), un);
    return;
  }
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    D[0] = -integ(DENS_GIX, F(1), un);
    D[1] = integ(DENS_EIY, F(3), levier) - integ(DENS_GSZ, F(2), un);
    D[2] = -integ(DENS_EIY, F(3), un);
    if (tranchant_seul) D[1] = -integ(DENS_GSZ, F(2), un);
    return;
  }
  D[0] = -integ(DENS_ESX, F(1), un);
  D[1] = -integ(DENS_EIZ, F(6), levier) - integ(DENS_GSY, F(2), un);
  D[2] = integ(DENS_EIY, F(5), levier) - integ(DENS_GSZ, F(3), un);
  if (tranchant_seul) {
    D[1] = -integ(DENS_GSY, F(2), un);
    D[2] = -integ(DENS_GSZ, F(3), un);
  }
  D[3] = -integ(DENS_GIX, F(4), un);
  D[4] = -integ(DENS_EIY, F(5), un);
  D[5] = -integ(DENS_EIZ, F(6), un);
  if (!exc_torsion) return;
  // Twist driven by the torque about the torsion centre F4 + ez F2 - ey F3; the
  // centroid follows by ez θ along y and -ey θ along z.
  const POLYNOME_5 eyez = ey * ez;
  D[1] += -integ(DENS_GIX, F(4), ez) - integ(DENS_GIX, F(2), ez * ez) +
          integ(DENS_GIX, F(3), eyez);
  D[2] += integ(DENS_GIX, F(4), ey) - integ(DENS_GIX, F(3), ey * ey) +
          integ(DENS_GIX, F(2), eyez);
  D[3] += -integ(DENS_GIX, F(2), ez) + integ(DENS_GIX, F(3), ey);
}

}  // namespace QOR_C1_CONST
