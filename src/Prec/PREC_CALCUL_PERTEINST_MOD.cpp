// PREC_CALCUL_PERTEINST_MOD: see the header for the contracts.
//
// The trace cut. A segment runs from a trace point J to the next point JJ that
// is not a circle point (kind 6, which only carries the radius of the arc that
// follows). Its cubic r(τ), τ in [0, DT], comes from the values and tangents of
// the spline at both ends. The step of the cut follows the curvature
//   κ = |r' × r''| / |r'|³,  sampled at τ = 0, DT/2, DT,
// and each piece gets the friction coefficient of the Coulomb/wobble law
//   f = exp(-(μ α + k' l)),
// α the turning of the trace along the piece, l its chord, k' = 0 on a
// straight exterior segment (no duct, so no wobble). The turning is that of
// the exact curve, ∫ κ ds = ∫ |r' × r''| / |r'|² dτ, whatever the step: the
// angle between the unit tangents at both ends of the piece when the piece
// bends one way, but a piece across an inflection (where two parabolas of a
// trace meet between two trace points) turns there and back, and the angle
// between its ends misses both. A plane piece is split where its curvature
// changes sign (the roots of r' × r'', a quadratic in τ) and the angles of
// its parts added; a piece that leaves its plane (a curve both in plan and in
// elevation) is integrated.
//
// The tension profile. A jack step raises the profile from its anchorage by
// multiplying the jack stress by each piece's f while it stays above what is
// there; its elongation is the trapezoidal ∫Δσ dx / Ep of the zone raised. A
// slip g at an anchorage lowers the profile by reversed friction from the end
// of the affected zone back to the anchorage: the zone is the one whose lost
// elongation, Ep·(area between the old profile and the reversed one), equals
// Ep·g (capped at the elongation of the last jacking). The end of the zone is
// searched by bisection on the points, then interpolated inside its piece.
#include "Prec/PREC_CALCUL_PERTEINST_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Composant/QOR_SPLINE_MOD.hpp"

namespace PREC_CALCUL_PERTEINST_MOD {

namespace {

// Points of a circle and of its arc, as the cable definition stores them.
constexpr int TYPE_CERCLE = 6;
constexpr int TYPE_ARC = 7;
// Curvature below which a segment may count as straight (single precision).
const double COURBURE_DROITE = double(1e-5f);
// Guard added to DT / step so that a segment of exactly m steps gives m + 1 pieces.
const double GARDE_DECOUPAGE = double(1e-5f);

using Vec3 = std::array<double, 3>;

double PREC_CALC_SCAL(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec3 PREC_LIRE_COLONNE(std::span<const double> t, int j) {
  const auto o = static_cast<std::size_t>(3 * (j - 1));
  return {t[o], t[o + 1], t[o + 2]};
}

// Cubic of each coordinate of one segment, in τ measured from its start.
struct CubiqueXYZ {
  std::array<double, 3> A{}, B{}, C{}, E{};
  Vec3 POINT(double tau) const {
    Vec3 p{};
    for (int c = 0; c < 3; ++c) p[c] = ((A[c] * tau + B[c]) * tau + C[c]) * tau + E[c];
    return p;
  }
  Vec3 DERIVEE(double tau) const {
    Vec3 d{};
    for (int c = 0; c < 3; ++c) d[c] = (3 * A[c] * tau + 2 * B[c]) * tau + C[c];
    return d;
  }
  Vec3 DERIVEE2(double tau) const {
    Vec3 d{};
    for (int c = 0; c < 3; ++c) d[c] = 6 * A[c] * tau + 2 * B[c];
    return d;
  }
};

CubiqueXYZ PREC_CALC_CUBIQUE(const Vec3& p0, const Vec3& d0, const Vec3& p1, const Vec3& d1,
                             double DT) {
  CubiqueXYZ q;
  for (int c = 0; c < 3; ++c) {
    int ier = 0;  // DT > 0 here, so the status is always 0
    QOR_CALCULCOEFFCUBIQUE(0.0, p0[c], d0[c], DT, p1[c], d1[c], q.A[c], q.B[c], q.C[c], q.E[c],
                           ier);
  }
  return q;
}

// Largest of the curvatures at τ = 0, DT/2, DT (0 where the tangent vanishes).
double PREC_CALC_COURBURE_SEGMENT(const CubiqueXYZ& q, double DT) {
  double kmax = 0.0;
  for (double tau : {0.0, 0.5 * DT, DT}) {
    const Vec3 d1 = q.DERIVEE(tau);
    const Vec3 d2 = q.DERIVEE2(tau);
    const double n1 = PREC_CALC_SCAL(d1, d1);
    if (n1 <= 0.0) continue;
    const double p12 = PREC_CALC_SCAL(d1, d2);
    const double k2 = std::max(0.0, (n1 * PREC_CALC_SCAL(d2, d2) - p12 * p12) / (n1 * n1 * n1));
    kmax = std::max(kmax, std::sqrt(k2));
  }
  return kmax;
}

Vec3 PREC_CALC_UNITAIRE(Vec3 v) {
  const double n = std::sqrt(PREC_CALC_SCAL(v, v));
  if (n != 0.0)
    for (double& x : v) x /= n;
  return v;
}

Vec3 PREC_CALC_VECT(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Angle between two unit tangents (rounding may push their cosine past 1).
double PREC_CALC_ANGLE(const Vec3& a, const Vec3& b) {
  return std::acos(std::clamp(PREC_CALC_SCAL(a, b), -1.0, 1.0));
}

// r' × r'' of a segment's cubic r = A τ³ + B τ² + C τ + E, a quadratic in τ:
//   w(τ) = W2 τ² + W1 τ + W0,  W2 = -6 A × B,  W1 = 6 C × A,  W0 = 2 C × B.
struct Courbure {
  Vec3 W2{}, W1{}, W0{};
  bool plane = true;  // the cubic lies in a plane: A, B, C coplanar
  explicit Courbure(const CubiqueXYZ& q) {
    const Vec3 A{q.A[0], q.A[1], q.A[2]}, B{q.B[0], q.B[1], q.B[2]}, C{q.C[0], q.C[1], q.C[2]};
    const Vec3 AB = PREC_CALC_VECT(A, B), CA = PREC_CALC_VECT(C, A), CB = PREC_CALC_VECT(C, B);
    for (int c = 0; c < 3; ++c) {
      W2[c] = -6 * AB[c];
      W1[c] = 6 * CA[c];
      W0[c] = 2 * CB[c];
    }
    // det(A, B, C) against the product of their lengths: a trace in a
    // vertical plane, or in the plane of a frame, gives 0 exactly.
    const double det = std::abs(PREC_CALC_SCAL(AB, C));
    const double n = std::sqrt(PREC_CALC_SCAL(A, A) * PREC_CALC_SCAL(B, B) * PREC_CALC_SCAL(C, C));
    plane = det <= 1e-10 * n;
  }
  Vec3 w(double tau) const {
    Vec3 v{};
    for (int c = 0; c < 3; ++c) v[c] = (W2[c] * tau + W1[c]) * tau + W0[c];
    return v;
  }
};

// The τ in (t0, t1), in order, where a component of w changes sign: the
// inflections of a plane piece (every component of its w is its curvature
// times a fixed normal), and the limits of the parts where |w| is smooth.
std::vector<double> PREC_CALC_RACINES_COURBURE(const Courbure& k, double t0, double t1) {
  std::vector<double> r;
  const double bord = 1e-12 * (t1 - t0);
  auto garder = [&](double x) {
    if (x > t0 + bord && x < t1 - bord) r.push_back(x);
  };
  for (int c = 0; c < 3; ++c) {
    const double a = k.W2[c], b = k.W1[c], e = k.W0[c];
    const double echelle = std::abs(a) * t1 * t1 + std::abs(b) * t1 + std::abs(e);
    if (!(echelle > 0.0)) continue;  // a component that stays 0
    const double seuil = 1e-14 * echelle;
    if (std::abs(a) <= seuil) {
      if (std::abs(b) > seuil) garder(-e / b);
      continue;
    }
    const double disc = b * b - 4 * a * e;
    if (disc <= 0.0) continue;  // no sign change
    // The root of larger magnitude first, the other from their product.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    garder(q / a);
    if (q != 0.0) garder(e / q);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// Gauss-Legendre rule at 8 points on [-1, 1]: the nodes ±X, their weights P.
constexpr std::array<double, 4> GAUSS8_X{0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                         0.9602898564975363};
constexpr std::array<double, 4> GAUSS8_P{0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                         0.1012285362903763};

// ∫ |w| / |r'|² dτ over [a, b], where |w| is smooth: Gauss-Legendre at 8
// points on 8 equal parts (a piece turns by a few hundredths of a radian).
double PREC_CALC_INTEGRER_COURBURE(const CubiqueXYZ& q, const Courbure& k, double a, double b) {
  const auto& X = GAUSS8_X;
  const auto& P = GAUSS8_P;
  constexpr int parts = 8;
  const double h = (b - a) / parts;
  double somme = 0.0;
  for (int m = 0; m < parts; ++m) {
    const double centre = a + (m + 0.5) * h, demi = 0.5 * h;
    for (std::size_t i = 0; i < X.size(); ++i)
      for (const double x : {centre - demi * X[i], centre + demi * X[i]}) {
        const Vec3 d = q.DERIVEE(x), w = k.w(x);
        const double n2 = PREC_CALC_SCAL(d, d);
        if (n2 > 0.0) somme += P[i] * demi * std::sqrt(PREC_CALC_SCAL(w, w)) / n2;
      }
  }
  return somme;
}

// Turning of the trace from τ0 (unit tangent T0) to τ1 (unit tangent T1).
double PREC_CALC_DEVIATION(const CubiqueXYZ& q, const Courbure& k, double t0, const Vec3& T0, double t1,
                           const Vec3& T1) {
  const std::vector<double> racines = PREC_CALC_RACINES_COURBURE(k, t0, t1);
  if (k.plane) {
    if (racines.empty()) return PREC_CALC_ANGLE(T0, T1);
    double alpha = 0.0;
    Vec3 T = T0;
    for (const double r : racines) {
      const Vec3 U = PREC_CALC_UNITAIRE(q.DERIVEE(r));
      alpha += PREC_CALC_ANGLE(T, U);
      T = U;
    }
    return alpha + PREC_CALC_ANGLE(T, T1);
  }
  double alpha = 0.0, a = t0;
  for (const double r : racines) {
    alpha += PREC_CALC_INTEGRER_COURBURE(q, k, a, r);
    a = r;
  }
  return alpha + PREC_CALC_INTEGRER_COURBURE(q, k, a, t1);
}

}  // namespace

void PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(
    bool OK_STOCKAGE, bool PRETENSION, double PAS_DECOUPAGE, double FROTT_ANGLE,
    double FROTT_LONGUEUR, int NB_PT_SPLINE, std::span<const int> TAB_TYP_POINT,
    std::span<const double> TAB_GIS_RAY, std::span<const int> TAB_TYP_INT_EXT,
    std::span<const double> TAB_T, std::span<const double> TAB_COORD,
    std::span<const double> TAB_DERIVE, int& NB_SEG_INTERM, std::span<double> TAB_COORD_INT,
    std::span<double> TAB_FROT, std::span<double> TAB_LG, double& LONGUEUR_CABLE,
    double& DEVIATION_CABLE, double& COEF_TRANSMISSION, double& COURBURE_MAX, int& ier) {
  if (NB_PT_SPLINE <= 0) {
    ier = 1;
    return;
  }
  // A step of 0 would make every step constant meaningless: refused with the
  // negative ones (the cable definition never stores it).
  if (PAS_DECOUPAGE <= 0.0) {
    ier = 2;
    return;
  }
  const double d = PAS_DECOUPAGE;
  const double pasGros = 5 * d, pasFin = 0.5 * d;
  const double kBas = 1 / (50 * d), kHaut = 1 / (10 * d);
  const double pente = (pasFin - pasGros) / (kHaut - kBas);

  NB_SEG_INTERM = 0;
  LONGUEUR_CABLE = 0;
  DEVIATION_CABLE = 0;
  COEF_TRANSMISSION = 1;
  COURBURE_MAX = 0;
  bool deborde = false;
  auto STOCKER_POINT = [&](int colonne, const Vec3& p) {
    const auto o = static_cast<std::size_t>(3 * (colonne - 1));
    if (o + 3 > TAB_COORD_INT.size()) {
      deborde = true;
      return;
    }
    for (int c = 0; c < 3; ++c) TAB_COORD_INT[o + c] = p[c];
  };
  if (OK_STOCKAGE) STOCKER_POINT(1, PREC_LIRE_COLONNE(TAB_COORD, 1));

  // The trace spans are read 1-based through these.
  auto TYP = [&](int j) { return TAB_TYP_POINT[static_cast<std::size_t>(j - 1)]; };
  double courbureArc = 0.0;  // 1/R carried from a circle point to its arc segments
  for (int J = 1; J <= NB_PT_SPLINE - 1; ++J) {
    if (TYP(J) == TYPE_CERCLE) {
      const double R = TAB_GIS_RAY[static_cast<std::size_t>(J - 1)];
      courbureArc = R > 0 ? 1 / R : 0.0;
      continue;
    }
    int JJ = J + 1;
    if (TYP(JJ) == TYPE_CERCLE) JJ = J + 2;
    if (JJ > NB_PT_SPLINE) break;  // a circle point cannot end a trace: nothing beyond
    const double DT =
        TAB_T[static_cast<std::size_t>(JJ - 1)] - TAB_T[static_cast<std::size_t>(J - 1)];
    if (DT <= 0) continue;

    const Vec3 p0 = PREC_LIRE_COLONNE(TAB_COORD, J), p1 = PREC_LIRE_COLONNE(TAB_COORD, JJ);
    const Vec3 d0 = PREC_LIRE_COLONNE(TAB_DERIVE, J), d1 = PREC_LIRE_COLONNE(TAB_DERIVE, JJ);
    const CubiqueXYZ q = PREC_CALC_CUBIQUE(p0, d0, p1, d1, DT);

    bool droit = true;
    double courbure = courbureArc;
    if (TYP(J) != TYPE_ARC) {
      courbure = PREC_CALC_COURBURE_SEGMENT(q, DT);
      if (courbure > COURBURE_DROITE) droit = false;
    }
    COURBURE_MAX = std::max(COURBURE_MAX, courbure);
    if (TAB_TYP_INT_EXT[static_cast<std::size_t>(J - 1)] == 0 || d0 != d1) droit = false;

    double kPrime = 0.0;
    int NSUB = 1;
    if (!droit) {
      kPrime = FROTT_LONGUEUR;
      double pas = pasGros + (courbure - kBas) * pente;
      if (courbure < kBas) pas = pasGros;
      if (courbure > kHaut) pas = pasFin;
      if (PRETENSION) pas = pasFin;
      // Counted as a real first: a step too fine for the trace must not
      // overflow the count, nor cut millions of pieces.
      const double n = std::floor(DT / pas + GARDE_DECOUPAGE) + 1;
      if (!(n <= double(PREC_NB_MORCEAUX_MAX - NB_SEG_INTERM))) {
        ier = DECOUPAGE_TROP_DE_MORCEAUX;
        return;
      }
      NSUB = static_cast<int>(n);
    } else if (NB_SEG_INTERM >= PREC_NB_MORCEAUX_MAX) {
      ier = DECOUPAGE_TROP_DE_MORCEAUX;
      return;
    }

    const double dtau = DT / NSUB;
    const Courbure k(q);
    Vec3 precedent = p0;
    Vec3 tangente = PREC_CALC_UNITAIRE(d0);
    double tau = 0.0;
    for (int s = 0; s < NSUB; ++s) {
      ++NB_SEG_INTERM;
      const double tau0 = tau;
      tau += dtau;
      const Vec3 P = q.POINT(tau);
      const Vec3 T = PREC_CALC_UNITAIRE(q.DERIVEE(tau));
      const Vec3 corde{P[0] - precedent[0], P[1] - precedent[1], P[2] - precedent[2]};
      const double l = std::sqrt(PREC_CALC_SCAL(corde, corde));
      LONGUEUR_CABLE += l;
      const double alpha = PREC_CALC_DEVIATION(q, k, tau0, tangente, tau, T);
      DEVIATION_CABLE += alpha;
      const double f = std::exp(-(FROTT_ANGLE * alpha) - kPrime * l);
      COEF_TRANSMISSION *= f;
      if (OK_STOCKAGE) {
        STOCKER_POINT(NB_SEG_INTERM + 1, P);
        const auto m = static_cast<std::size_t>(NB_SEG_INTERM - 1);
        if (m < TAB_FROT.size() && m < TAB_LG.size()) {
          TAB_FROT[m] = f;
          TAB_LG[m] = l;
        } else {
          deborde = true;
        }
      }
      precedent = P;
      tangente = T;
    }
  }
  ier = deborde ? 3 : 0;
}

// ---- tension profile -------------------------------------------------------------

namespace {

// Steps of each tensioning type: 1 jack at the origin, 2 jack at the end,
// 3 slip at the origin, 4 slip at the end, 0 end of the sequence.
constexpr std::array<std::array<int, 5>, 6> TAB_ACTIONS{{
    {1, 3, 0, 0, 0},
    {2, 4, 0, 0, 0},
    {1, 2, 3, 4, 0},
    {1, 2, 4, 3, 0},
    {1, 3, 2, 4, 0},
    {2, 4, 1, 3, 0},
}};

// The profile and its pieces, read 1-based for pieces (LT(k), KT(k), k = 1..n)
// and 0-based for points (SIG(i), i = 0..n).
struct Profil {
  std::span<const double> lg, frot;
  std::span<double> sig;
  int n() const { return static_cast<int>(lg.size()); }
  double LT(int k) const { return lg[static_cast<std::size_t>(k - 1)]; }
  double KT(int k) const { return frot[static_cast<std::size_t>(k - 1)]; }
  double& SIG(int i) const { return sig[static_cast<std::size_t>(i)]; }
};

// Jack at one anchorage (origin when gauche): raises the profile where the
// friction profile from the jack stress S exceeds it. Returns 1 (profile
// unchanged) when the tension already at the anchorage exceeds S.
int PREC_LOC_TENDRE(bool gauche, double E, double S, const Profil& p, double& allongement) {
  allongement = 0;
  const double h = E >= 1e-10 ? 1 / (2 * E) : 0.0;
  const int n = p.n();
  const int debut = gauche ? 0 : n;
  const double D0 = S - p.SIG(debut);
  if (D0 < -1e-6 * S) return TENSION_JACK_INSUFFISANT;
  p.SIG(debut) = S;
  double Dprec = D0;
  for (int step = 1; step <= n; ++step) {
    const int I = gauche ? step : n - step;
    const int k = gauche ? I : I + 1;
    S *= p.KT(k);
    const double D = S - p.SIG(I);
    if (D > 0) {
      allongement += (Dprec + D) * p.LT(k) * h;
      p.SIG(I) = S;
      Dprec = D;
    } else {
      // The two profiles cross inside piece k: the triangle up to the crossing.
      if (std::abs(Dprec - D) > 1e-10) allongement += Dprec * Dprec * p.LT(k) * h / (Dprec - D);
      return TENSION_OK;
    }
  }
  return TENSION_OK;
}

// Area between the profile and the reversed-friction profile that starts at S0
// in point I0 and is multiplied by each piece's coefficient toward the anchorage.
double PREC_LOC_AIRE(const Profil& p, int I0, double S0, bool gauche) {
  double aire = 0, R = S0, Dprec = p.SIG(I0) - S0;
  if (gauche) {
    for (int k = I0; k >= 1; --k) {
      R *= p.KT(k);
      const double D = p.SIG(k - 1) - R;
      aire += (Dprec + D) * p.LT(k) * 0.5;
      Dprec = D;
    }
  } else {
    for (int k = I0 + 1; k <= p.n(); ++k) {
      R *= p.KT(k);
      const double D = p.SIG(k) - R;
      aire += (Dprec + D) * p.LT(k) * 0.5;
      Dprec = D;
    }
  }
  return aire;
}

// Slip g at one anchorage, capped by the elongation of the last jacking.
void PREC_LOC_RECUL(bool gauche, double E, double g, const Profil& p, double tolSigma,
                    double allongementCourant) {
  const int n = p.n();
  const int IL = gauche ? 0 : n, IH = gauche ? n : 0;
  const double cible = E * std::min(g, allongementCourant);
  const double tol = 1e-6 * cible;

  int IA = IL, IB = IH, I = IH;
  double Setoile = p.SIG(I);
  int cas = 0;
  for (;;) {
    const double A = PREC_LOC_AIRE(p, I, Setoile, gauche);
    if (std::abs(A - cible) <= tol) {
      cas = 1;
      break;
    }
    if (A >= cible)
      IB = I;
    else
      IA = I;
    I = (IA + IB) / 2;
    Setoile = p.SIG(I);
    if (I == IA || I == IB) {
      cas = IA == IH ? 3 : 2;
      break;
    }
  }
  if (cas == 2) {
    // The zone ends inside the piece between the adjacent points IA and IB:
    // the area is AA + λ(AB - AA) + λ²T in the fraction λ of the piece from IA.
    const int k = gauche ? IB : IA;
    const double SA = p.SIG(IA), SB = p.SIG(IB) * p.KT(k);
    const double T = (SA - SB) * p.LT(k) * 0.5;
    const double AA = PREC_LOC_AIRE(p, IA, SA, gauche);
    const double AB = PREC_LOC_AIRE(p, IA, SB, gauche);
    double lambda = 0;
    if (AB > AA) {
      const double L = (cible - AA) / (AB - AA), M = T / (AB - AA);
      lambda = 2 * L / (std::sqrt(std::max(0.0, 4 * L * M + 1)) + 1);
    } else if (T > 0) {
      lambda = std::sqrt(std::max(0.0, (cible - AA) / T));
    }
    I = IA;
    Setoile = (1 - lambda) * SA + lambda * SB;
  } else if (cas == 3) {
    // The slip reaches the far end: the area is linear in the tension there.
    const double SA = p.SIG(IH);
    const double AA = PREC_LOC_AIRE(p, IH, SA, gauche);
    const double A0 = PREC_LOC_AIRE(p, IH, 0.0, gauche);
    const double lambda = std::abs(A0 - AA) > 1e-5 ? (A0 - cible) / (A0 - AA) : 0.0;
    I = IH;
    Setoile = lambda * SA;
    if (Setoile < tolSigma) Setoile = 0;
  }
  p.SIG(I) = Setoile;
  if (gauche) {
    for (int k = I; k >= 1; --k) p.SIG(k - 1) = p.SIG(k) * p.KT(k);
  } else {
    for (int k = I + 1; k <= n; ++k) p.SIG(k) = p.SIG(k - 1) * p.KT(k);
  }
}

}  // namespace

void PREC_CALCUL_TENSION0_PERTEINST_ANCRAGE(int TYPE_TENSION, double MODULE_YOUNG,
                                            std::span<const double, 2> SIGMA_GD,
                                            std::span<const double, 2> RECUL_GD,
                                            std::span<const double> TAB_LG,
                                            std::span<const double> TAB_FROT,
                                            std::span<double> TAB_SIGMA, double& ALLONGEMENT_1,
                                            double& ALLONGEMENT_2, int& ier) {
  std::fill(TAB_SIGMA.begin(), TAB_SIGMA.end(), 0.0);
  ALLONGEMENT_1 = ALLONGEMENT_2 = 0;
  ier = TENSION_OK;
  if (TYPE_TENSION < 1 || TYPE_TENSION > 6) {
    ier = TENSION_TYPE_INCONNU;
    return;
  }
  // A negative draw-in would ask for a negative area: no profile can give it.
  if (RECUL_GD[0] < 0 || RECUL_GD[1] < 0) {
    ier = TENSION_RECUL_NEGATIF;
    return;
  }
  if (TAB_FROT.size() != TAB_LG.size() || TAB_SIGMA.size() != TAB_LG.size() + 1) {
    ier = TENSION_TABLES_INCOHERENTES;
    return;
  }
  const Profil p{TAB_LG, TAB_FROT, TAB_SIGMA};
  const double tolSigma = 1e-6 * std::max(SIGMA_GD[0], SIGMA_GD[1]);
  bool reculFait = false;
  double allongementCourant = 0;
  for (const int action : TAB_ACTIONS[static_cast<std::size_t>(TYPE_TENSION - 1)]) {
    if (action == 1 || action == 2) {
      const bool gauche = action == 1;
      double a = 0;
      ier = PREC_LOC_TENDRE(gauche, MODULE_YOUNG, SIGMA_GD[gauche ? 0 : 1], p, a);
      if (ier != TENSION_OK) return;
      double& somme = reculFait ? ALLONGEMENT_2 : ALLONGEMENT_1;
      somme += a;
      allongementCourant = somme;
    } else if (action == 3 || action == 4) {
      const bool gauche = action == 3;
      PREC_LOC_RECUL(gauche, MODULE_YOUNG, RECUL_GD[gauche ? 0 : 1], p, tolSigma,
                     allongementCourant);
      reculFait = true;
    } else {
      return;
    }
  }
}

}  // namespace PREC_CALCUL_PERTEINST_MOD
