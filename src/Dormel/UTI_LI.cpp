// UTI_LI: exact integration of piecewise-linear tables and retabulation.
#include "Dormel/UTI_LI.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Dormel/ORDRE.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"

namespace UTI_LI {

namespace {

// Truncation toward zero into the integer range.
int UTI_TRONQUER(double v) {
  if (!(v > static_cast<double>(INT_MIN))) return INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

// A divisor d that is a power of two (normal, and so is 1/d) gives a
// quotient a / d equal to a * (1 / d) bit for bit, both being the rounding
// of the same exact value: the reciprocal then, else 0 (divide).
double UTI_INVERSE_EXACT(double d) {
  const std::uint64_t b = std::bit_cast<std::uint64_t>(d);
  const std::uint64_t exposant = (b >> 52) & 0x7FF;
  return (b & 0xFFFFFFFFFFFFF) == 0 && exposant > 2 && exposant < 2045 ? 1.0 / d : 0.0;
}

}  // namespace

void UTI_LI_BETA_CST(double LONGUEUR, double X_DEB, double X_ORIG, double PAS, std::span<double> BETA,
                     int& I_DEB, int& NB_COEF, int& IERR) {
  if (BETA.size() == 1) {  // a single-valued function is constant
    BETA[0] = LONGUEUR;
    I_DEB = NB_COEF = 1;
    IERR = 0;
    return;
  }
  if (!(PAS > 0.0)) {
    NB_COEF = 0;
    IERR = 1;
    return;
  }
  // A start before the origin is moved forward by f whole steps.
  double d = X_DEB;
  int f = 0;
  if (d - X_ORIG < 0.0) {
    f = UTI_TRONQUER((d - X_ORIG) / (-PAS) + 1.0);
    d += f * PAS;
  }
  const double g = d + LONGUEUR;
  auto x = [&](int k) { return X_ORIG + (k - 1) * PAS; };
  // x_m <= d < x_(m+1); the end is placed after a step back of 1e-5·PAS.
  const int m = UTI_TRONQUER((d - X_ORIG) / PAS + 2.0) - 1;
  const int h = UTI_TRONQUER((g - 1e-5 * PAS - X_ORIG) / PAS + 1.0);
  if (h <= m) {  // one interval: the mean value at the segment's midpoint
    NB_COEF = 2;
    if (BETA.size() < 2) {
      IERR = 1;
      return;
    }
    const double s = ((d + g) / 2.0 - x(h)) / PAS;
    BETA[0] = LONGUEUR * (1.0 - s);
    BETA[1] = LONGUEUR * s;
    I_DEB = h - f;
    IERR = 0;
    return;
  }
  NB_COEF = h - m + 2;
  if (static_cast<long>(BETA.size()) < NB_COEF) {
    IERR = 1;
    return;
  }
  std::fill_n(BETA.begin(), NB_COEF, 0.0);
  const double a = x(m + 1) - d;  // first partial length
  const double c = g - x(h);      // last partial length
  BETA[0] = a * a / (2.0 * PAS);
  BETA[1] = (a / 2.0) * (1.0 + (d - x(m)) / PAS);
  for (int k = m + 1; k <= h - 1; ++k) {
    BETA[static_cast<std::size_t>(k - m)] += PAS / 2.0;
    BETA[static_cast<std::size_t>(k - m + 1)] += PAS / 2.0;
  }
  BETA[static_cast<std::size_t>(h - m)] += (c / 2.0) * (1.0 + (x(h + 1) - g) / PAS);
  BETA[static_cast<std::size_t>(h - m + 1)] = c * c / (2.0 * PAS);
  I_DEB = m - f;
  IERR = 0;
}

void UTI_LI_BETA_VAR(double X_DEB, double X_FIN, std::span<const double> X_LI, std::span<double> BETA,
                     int& I_DEB, int& NB_COEF, int& IERR) {
  IERR = 0;
  const int n = static_cast<int>(X_LI.size());
  auto X = [&](int k) { return X_LI[static_cast<std::size_t>(k - 1)]; };
  auto B = [&](int k) -> double& { return BETA[static_cast<std::size_t>(k - 1)]; };
  if (n == 1) {
    NB_COEF = I_DEB = 1;
    if (BETA.empty()) {
      IERR = 1;
      return;
    }
    B(1) = X_FIN - X_DEB;
    return;
  }
  if (n == 0 || X_DEB >= X(n) || X(1) >= X_FIN) {  // the interval misses the table
    NB_COEF = I_DEB = 0;
    if (!BETA.empty()) B(1) = 0.0;
    return;
  }
  double debut = X_DEB;
  double fin = X_FIN;
  const int M = ORDRE::ORD_INDICE_DICHOTOMIE(X_LI, X_DEB);
  const int H = ORDRE::ORD_INDICE_DICHOTOMIE(X_LI, X_FIN);
  int o = M + 1;  // X(o - 1) < debut <= X(o)
  if (M < 1) {
    debut = X(1);
    o = 2;
  }
  int h = H;  // X(h) < fin <= X(h + 1)
  if (H >= n) {
    fin = X(n);
    h = n - 1;
  }
  NB_COEF = h < o ? 2 : h - o + 3;
  if (static_cast<long>(BETA.size()) < NB_COEF) {
    IERR = 1;
    return;
  }
  std::fill_n(BETA.begin(), NB_COEF, 0.0);
  if (h < o) {  // one interval
    I_DEB = h;
    const double D = X(h + 1) - X(h);
    const double s = ((debut + fin) / 2.0 - X(h)) / D;
    B(1) = (fin - debut) * (1.0 - s);
    B(2) = (fin - debut) * s;
    return;
  }
  I_DEB = o - 1;
  const double D1 = X(o) - X(o - 1);
  const double a = X(o) - debut;
  B(1) = a * a / (2.0 * D1);
  B(2) = (a / 2.0) * (1.0 + (debut - X(o - 1)) / D1);
  for (int k = o; k <= h - 1; ++k) {
    const double demi = (X(k + 1) - X(k)) / 2.0;
    B(k - o + 2) += demi;
    B(k - o + 3) += demi;
  }
  const double Dh = X(h + 1) - X(h);
  const double c = fin - X(h);
  B(h - o + 2) += (c / 2.0) * (1.0 + (X(h + 1) - fin) / Dh);
  B(h - o + 3) = c * c / (2.0 * Dh);
}

double UTI_LI_INTEGRALE_SEGMENT(double LONGUEUR, double X_ORIG, double X_DEB, double PAS,
                                std::span<const double> PHI, int NB_COEF_MAX) {
  const int n = static_cast<int>(PHI.size());
  if (n <= 0) return 0.0;
  if (n == 1 || NB_COEF_MAX == 1) return LONGUEUR * PHI[0];
  // Work table on the stack for the usual sizes.
  std::array<double, 64> local{};
  std::vector<double> grand;
  std::span<double> beta;
  const std::size_t taille = NB_COEF_MAX > 0 ? static_cast<std::size_t>(NB_COEF_MAX) : 0;
  if (taille <= local.size()) {
    beta = std::span<double>(local).first(taille);
  } else {
    grand.resize(taille);
    beta = grand;
  }
  int i_deb = 0;
  int nb = 0;
  int ierr = 0;
  // A work table of one entry would mean a constant function: room for two at least.
  if (beta.size() < 2) {
    ierr = 1;
  } else {
    UTI_LI_BETA_CST(LONGUEUR, X_DEB, X_ORIG, PAS, beta, i_deb, nb, ierr);
  }
  if (ierr != 0) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_INTEGRATION_CST);
    return 0.0;
  }
  double somme = 0.0;
  for (int k = std::max(1, i_deb); k <= std::min(i_deb + nb - 1, n); ++k)
    somme += PHI[static_cast<std::size_t>(k - 1)] * beta[static_cast<std::size_t>(k - i_deb)];
  return somme;
}

namespace {

// The values of C lines side by side: a double for one line, a pair of
// lanes for two. Each lane goes through the operations of its line alone
// (packed operations round lane by lane as the scalar ones do), so the
// pair gives each line the bits it has alone, in half the operations.
using UTI_PAIRE = double __attribute__((vector_size(16)));
using UTI_ENTIERS = std::int64_t __attribute__((vector_size(16)));

template <std::size_t C>
struct UTI_VOIES;
template <>
struct UTI_VOIES<1> {
  using T = double;
  static T LIRE(const std::array<const double*, 1>& z, std::size_t s) { return z[0][s]; }
  static void ECRIRE(const std::array<double*, 1>& z, std::size_t r, T v) { z[0][r] = v; }
};
template <>
struct UTI_VOIES<2> {
  using T = UTI_PAIRE;
  static T LIRE(const std::array<const double*, 2>& z, std::size_t s) { return T{z[0][s], z[1][s]}; }
  static void ECRIRE(const std::array<double*, 2>& z, std::size_t r, T v) {
    z[0][r] = v[0];
    z[1][r] = v[1];
  }
};

// Two lines read from one table of their values side by side (point s at
// 2s and 2s + 1, in the first pointer): a pair in one load.
struct UTI_VOIES_ENTRELACEES : UTI_VOIES<2> {
  static T LIRE(const std::array<const double*, 2>& z, std::size_t s) {
    T v;
    std::memcpy(&v, z[0] + 2 * s, sizeof v);
    return v;
  }
};

using UTI_MORCEAU = UTI_T_DECOUPE_PV_PC::Morceau;

// The lines' side of a retabulation, for C lines (ZV(c) onto ZC(c), cells
// already 0): each piece's trapezium added to its cell's integral, the
// means, the cells of the first and last values; each line's values
// computed as for the line alone.
template <std::size_t C, class VOIES = UTI_VOIES<C>>
struct UTI_PV_PC_CALCUL {
  using V = VOIES;
  using T = typename V::T;
  std::array<const double*, C> ZV;
  std::array<double*, C> ZC;
  std::size_t NV = 0;
  T somme{}, z_fin{};
  // A line's value at x on the segment [x1, x1 + d]: z1 + (z2 - z1)(x - x1)
  // / d, by the step's exact reciprocal when it has one, z2 when d = 0. The
  // trapezium of the piece [x, fin] (exact on a linear piece); the value at x
  // is the one computed at the end of the piece before when it ended there
  // on the same segment (REPRISE).
  void MORCEAU(double TA, double TB, double W, double D, std::uint32_t SEGMENT, std::uint32_t CELLULE,
               UTI_MORCEAU::Genre GENRE, bool REPRISE, bool PREMIER) {
    AJOUTER(TA, TB, W, D, SEGMENT, GENRE, REPRISE, PREMIER);
    V::ECRIRE(ZC, CELLULE, somme);
  }
  // The piece's trapezium added to its cell's sum.
  void AJOUTER(double TA, double TB, double W, double D, std::uint32_t SEGMENT, UTI_MORCEAU::Genre GENRE,
               bool REPRISE, bool PREMIER) {
    const T z1 = V::LIRE(ZV, SEGMENT), z2 = V::LIRE(ZV, SEGMENT + 1);
    T za = z2, zb = z2;
    if (GENRE == UTI_MORCEAU::INVERSE) {
      const T dz = z2 - z1;
      za = REPRISE ? z_fin : z1 + dz * TA * D;
      zb = z1 + dz * TB * D;
    } else if (GENRE == UTI_MORCEAU::QUOTIENT) {
      const T dz = z2 - z1;
      za = REPRISE ? z_fin : z1 + dz * TA / D;
      zb = z1 + dz * TB / D;
    }
    if (PREMIER) somme = T{};
    somme += 0.5 * (za + zb) * W;
    z_fin = zb;
  }
  void PREMIERE(std::size_t r) { V::ECRIRE(ZC, r, V::LIRE(ZV, 0)); }
  void DERNIERE(std::size_t r) { V::ECRIRE(ZC, r, V::LIRE(ZV, NV - 1)); }
  // The cells of a mean: each cell's integral over the step.
  void MOYENNES(std::size_t debut, std::size_t fin, double inv_pas, double pas) {
    for (double* z : ZC) {
      if (inv_pas != 0.0)
        for (std::size_t r = debut; r < fin; ++r) z[r] *= inv_pas;
      else
        for (std::size_t r = debut; r < fin; ++r) z[r] /= pas;
    }
  }
};

// The cut's side: the pieces and cells kept in D.
struct UTI_PV_PC_ENREGISTREMENT {
  UTI_T_DECOUPE_PV_PC& D;
  void MORCEAU(double TA, double TB, double W, double DD, std::uint32_t SEGMENT, std::uint32_t CELLULE,
               UTI_MORCEAU::Genre GENRE, bool REPRISE, bool PREMIER) {
    UTI_MORCEAU& m = D.MORCEAUX.emplace_back();  // written in place
    m.TA = TA;
    m.TB = TB;
    m.W = W;
    m.D = DD;
    m.SEGMENT = SEGMENT;
    m.CELLULE = CELLULE;
    m.GENRE = GENRE;
    m.REPRISE = REPRISE;
    m.PREMIER = PREMIER;
  }
  void PREMIERE(std::size_t r) { D.PREMIERES.push_back(static_cast<std::uint32_t>(r)); }
  void DERNIERE(std::size_t r) { D.DERNIERE = static_cast<long>(r); }
  void MOYENNES(std::size_t debut, std::size_t fin, double, double) {
    D.MOYENNES_DEBUT = debut;
    D.MOYENNES_FIN = fin;
  }
};

// The walk of UTI_LI_PV_PC over the NC cells of step PAS from X_ORIG of
// lines of abscissae XV (at least 2 points, PAS > 0), handing each cell's
// pieces, and the cells of the first and last values and of a mean, to P.
template <class Parcours>
void UTI_PV_PC_PARCOURIR(std::span<const double> XV, double PAS, double X_ORIG, int NC, Parcours& P) {
  const std::size_t nv = XV.size();
  const double tol = 1e-4 * PAS;
  const double x_fin = XV[nv - 1];
  std::size_t s = 0, s_pas = nv;  // s_pas: the segment whose terms are held
  double x1 = 0.0, d = 0.0, inv_d = 0.0;
  std::size_t s_fin = nv;  // the segment and end of the last piece
  double x_fin_piece = 0.0;
  std::size_t moyennes_debut = 0, moyennes_fin = 0;
  for (int i = 1; i <= NC; ++i) {
    const double droite = X_ORIG + (i - 0.5) * PAS;
    const double gauche = droite - PAS;
    const std::size_t r = static_cast<std::size_t>(i - 1);
    if (XV[0] > droite) continue;  // the cell ends before the line
    if (XV[0] > gauche) {          // the cell holds the first point
      P.PREMIERE(r);
      continue;
    }
    // The last point belongs to the cell it lies in, or to the one whose right
    // edge it passes by less than tol; the cells after it stay 0.
    if (x_fin < gauche + tol) break;
    if (x_fin < droite + tol) {
      P.DERNIERE(r);
      break;
    }
    // The mean over the cell: the integral of each line's interpolant over
    // [gauche, droite], piece by piece; s, the segment [XV(s), XV(s + 1)]
    // where the walk stands, only moves forward, so that consecutive cells
    // cost O(points) in all. The cells of a mean follow each other.
    while (s + 2 < nv && XV[s + 1] <= gauche) ++s;
    if (moyennes_fin == 0) moyennes_debut = r;
    moyennes_fin = r + 1;
    bool premier = true;
    double x = gauche;
    while (x < droite) {
      const double fin = (s + 2 < nv) ? std::min(droite, XV[s + 1]) : droite;
      // The segment's start, step and the step's exact reciprocal when it
      // has one (the usual steps of the deck's points are powers of two),
      // held while the walk stays on it.
      if (s != s_pas) {
        s_pas = s;
        x1 = XV[s];
        d = XV[s + 1] - x1;
        inv_d = UTI_INVERSE_EXACT(d);
      }
      P.MORCEAU(x - x1, fin - x1, fin - x, inv_d != 0.0 ? inv_d : d, static_cast<std::uint32_t>(s),
                static_cast<std::uint32_t>(r),
                inv_d != 0.0 ? UTI_MORCEAU::INVERSE : (d != 0.0 ? UTI_MORCEAU::QUOTIENT : UTI_MORCEAU::CONSTANTE),
                s == s_fin && x == x_fin_piece, premier);
      premier = false;
      s_fin = s;
      x_fin_piece = fin;
      x = fin;
      if (x < droite) ++s;
    }
  }
  P.MOYENNES(moyennes_debut, moyennes_fin, UTI_INVERSE_EXACT(PAS), PAS);
}

// The C lines ZV(c) onto the cells ZC(c) (already 0) by the walk.
template <std::size_t C>
void UTI_PV_PC_CALCULER(std::span<const double> XV, double PAS, double X_ORIG, int NC,
                        const std::array<const double*, C>& ZV, const std::array<double*, C>& ZC) {
  UTI_PV_PC_CALCUL<C> calcul{ZV, ZC, XV.size()};
  UTI_PV_PC_PARCOURIR(XV, PAS, X_ORIG, NC, calcul);
}

// The C lines ZV(c) onto the NC cells ZC(c) by the pieces of the cut D:
// the walk's values, each cell written once. A mean is its sum of trapezia,
// written at the cell's last piece times the step's exact reciprocal (or
// over the step), as the walk writes the sum and then scales it; the cells
// the cut does not write are set to 0.
template <std::size_t C, class VOIES = UTI_VOIES<C>>
void UTI_PV_PC_REJOUER(const UTI_T_DECOUPE_PV_PC& D, std::size_t NC, const std::array<const double*, C>& ZV,
                       const std::array<double*, C>& ZC) {
  const std::size_t debut = std::min(D.ECRITES_DEBUT, NC), fin = std::max(std::min(D.ECRITES_FIN, NC), debut);
  for (double* z : ZC) {
    std::fill(z, z + debut, 0.0);
    std::fill(z + fin, z + NC, 0.0);
  }
  const double inv_pas = D.INV_PAS, pas = D.PAS;
  UTI_PV_PC_CALCUL<C, VOIES> calcul{ZV, ZC, D.X.size()};
  for (const UTI_MORCEAU& m : D.MORCEAUX) {
    calcul.AJOUTER(m.TA, m.TB, m.W, m.D, m.SEGMENT, m.GENRE, m.REPRISE, m.PREMIER);
    if (m.DERNIER)
      UTI_VOIES<C>::ECRIRE(ZC, m.CELLULE, inv_pas != 0.0 ? calcul.somme * inv_pas : calcul.somme / pas);
  }
  for (const std::uint32_t r : D.PREMIERES) calcul.PREMIERE(r);
  if (D.DERNIERE >= 0) calcul.DERNIERE(static_cast<std::size_t>(D.DERNIERE));
}

// UTI_LI_PV_PC_LIGNES by the walk, or by the cut D when given (made of XV,
// PAS, X_ORIG and the cells' count).
void UTI_PV_PC_LIGNES(std::span<const double> XV, double PAS, double X_ORIG, const UTI_T_DECOUPE_PV_PC* D,
                      std::span<const std::span<const double>> ZV, std::span<const std::span<double>> ZC) {
  const std::size_t m = std::min(ZV.size(), ZC.size());
  const bool memes_tailles = std::all_of(ZV.begin(), ZV.begin() + static_cast<std::ptrdiff_t>(m), [&](const auto& z) {
    return z.size() == XV.size();
  }) && std::all_of(ZC.begin(), ZC.begin() + static_cast<std::ptrdiff_t>(m), [&](const auto& z) {
    return z.size() == ZC[0].size();
  });
  if (!memes_tailles || XV.size() < 2 || !(PAS > 0.0) ||
      (D != nullptr && m > 0 && ZC[0].size() != static_cast<std::size_t>(D->NC))) {
    for (std::size_t c = 0; c < m; ++c) UTI_LI_PV_PC(XV, ZV[c], PAS, X_ORIG, ZC[c]);
    return;
  }
  const int nc = m > 0 ? static_cast<int>(ZC[0].size()) : 0;
  std::size_t c = 0;
  if (D != nullptr) {
    // Each pair of lines read side by side: the pieces outnumber the points.
    std::vector<double> paire(m >= 2 ? 2 * XV.size() : 0);
    for (; c + 2 <= m; c += 2) {
      for (std::size_t s = 0; s < XV.size(); ++s) {
        paire[2 * s] = ZV[c][s];
        paire[2 * s + 1] = ZV[c + 1][s];
      }
      UTI_PV_PC_REJOUER<2, UTI_VOIES_ENTRELACEES>(*D, std::size_t(nc), {paire.data(), nullptr},
                                                   {ZC[c].data(), ZC[c + 1].data()});
    }
    if (c < m) UTI_PV_PC_REJOUER<1>(*D, std::size_t(nc), {ZV[c].data()}, {ZC[c].data()});
    return;
  }
  for (std::size_t k = 0; k < m; ++k) std::fill(ZC[k].begin(), ZC[k].end(), 0.0);
  for (; c + 2 <= m; c += 2)
    UTI_PV_PC_CALCULER<2>(XV, PAS, X_ORIG, nc, {ZV[c].data(), ZV[c + 1].data()}, {ZC[c].data(), ZC[c + 1].data()});
  if (c < m) UTI_PV_PC_CALCULER<1>(XV, PAS, X_ORIG, nc, {ZV[c].data()}, {ZC[c].data()});
}

}  // namespace

void UTI_LI_DECOUPER_PV_PC(std::span<const double> XV, double PAS, double X_ORIG, int NC, UTI_T_DECOUPE_PV_PC& D) {
  D.X.assign(XV.begin(), XV.end());
  D.PAS = PAS;
  D.X_ORIG = X_ORIG;
  D.NC = std::max(NC, 0);
  D.MORCEAUX.clear();
  D.PREMIERES.clear();
  D.DERNIERE = -1;
  D.MOYENNES_DEBUT = D.MOYENNES_FIN = 0;
  D.ECRITES_DEBUT = D.ECRITES_FIN = 0;
  D.INV_PAS = UTI_INVERSE_EXACT(PAS);
  if (XV.size() < 2 || !(PAS > 0.0)) return;
  UTI_PV_PC_ENREGISTREMENT e{D};
  UTI_PV_PC_PARCOURIR(XV, PAS, X_ORIG, D.NC, e);
  for (std::size_t i = 0; i < D.MORCEAUX.size(); ++i)
    D.MORCEAUX[i].DERNIER = i + 1 == D.MORCEAUX.size() || D.MORCEAUX[i + 1].PREMIER;
  // The cells written follow each other (the first value's, the means, the
  // last value's); else none is taken as written and all are set to 0 first.
  std::size_t bas = std::size_t(D.NC), haut = 0, nb = 0;
  const auto ecrite = [&](std::size_t de, std::size_t a) {
    if (a <= de) return;
    bas = std::min(bas, de);
    haut = std::max(haut, a);
    nb += a - de;
  };
  for (const std::uint32_t r : D.PREMIERES) ecrite(r, std::size_t(r) + 1);
  ecrite(D.MOYENNES_DEBUT, D.MOYENNES_FIN);
  if (D.DERNIERE >= 0) ecrite(std::size_t(D.DERNIERE), std::size_t(D.DERNIERE) + 1);
  if (bas < haut && haut - bas == nb) D.ECRITES_DEBUT = bas, D.ECRITES_FIN = haut;
}

void UTI_LI_PV_PC_LIGNES(const UTI_T_DECOUPE_PV_PC& D, std::span<const std::span<const double>> ZV,
                         std::span<const std::span<double>> ZC) {
  UTI_PV_PC_LIGNES(D.X, D.PAS, D.X_ORIG, &D, ZV, ZC);
}

void UTI_LI_PV_PC(std::span<const double> XV, std::span<const double> ZV, double PAS, double X_ORIG,
                  std::span<double> ZC) {
  std::fill(ZC.begin(), ZC.end(), 0.0);
  const std::size_t nv = std::min(XV.size(), ZV.size());
  const int nc = static_cast<int>(ZC.size());
  if (nv == 0 || nc == 0 || !(PAS > 0.0)) return;
  if (nv == 1) {
    const int k = std::clamp(UTI_TRONQUER((XV[0] - X_ORIG + 0.5 * PAS) / PAS + 1.0), 1, nc);
    ZC[static_cast<std::size_t>(k - 1)] = ZV[0];
    return;
  }
  UTI_PV_PC_CALCULER<1>(XV.first(nv), PAS, X_ORIG, nc, {ZV.data()}, {ZC.data()});
}

double UTI_LI_MAX_ABS(std::span<const double> V) {
  // Eight running maxima in four pairs of lanes; a value that is not a
  // number is passed over, as std::max(m, |v|) does.
  const UTI_PAIRE signe = {-0.0, -0.0};
  std::array<UTI_PAIRE, 4> m{};
  std::size_t i = 0;
  for (; i + 8 <= V.size(); i += 8)
    for (std::size_t k = 0; k < 4; ++k) {
      UTI_PAIRE a = {V[i + 2 * k], V[i + 2 * k + 1]};
      a = std::bit_cast<UTI_PAIRE>(~std::bit_cast<UTI_ENTIERS>(signe) & std::bit_cast<UTI_ENTIERS>(a));
      m[k] = m[k] < a ? a : m[k];
    }
  double r = 0.0;
  for (const UTI_PAIRE& p : m) r = std::max(r, std::max(p[0], p[1]));
  for (; i < V.size(); ++i) r = std::max(r, std::abs(V[i]));
  return r;
}

void UTI_LI_PV_PC_LIGNES(std::span<const double> XV, std::span<const std::span<const double>> ZV, double PAS,
                         double X_ORIG, std::span<const std::span<double>> ZC) {
  UTI_PV_PC_LIGNES(XV, PAS, X_ORIG, nullptr, ZV, ZC);
}

// ---- jumps of a line ----------------------------------------------------------------------------

namespace {
// A jump is larger than this fraction of the line's largest ordinate.
constexpr double SAUT_RELATIF = 1e-7;
}  // namespace

namespace {
// The first i from K on with X[i] == X[i + 1] (i + 1 < N), else N: eight
// abscissae against their next ones at a time, four pairs at once (a line's
// points are mostly at distinct abscissae).
std::size_t UTI_DOUBLE_SUIVANT(std::span<const double> X, std::size_t K, std::size_t N) {
  for (; K + 9 <= N; K += 8) {
    UTI_ENTIERS egal = {0, 0};
    for (std::size_t i = 0; i < 8; i += 2) {
      UTI_PAIRE a, b;
      std::memcpy(&a, X.data() + K + i, sizeof a);
      std::memcpy(&b, X.data() + K + i + 1, sizeof b);
      egal |= a == b;
    }
    if ((egal[0] | egal[1]) != 0) break;
  }
  for (; K + 1 < N; ++K)
    if (X[K] == X[K + 1]) return K;
  return N;
}

// The next pair of equal abscissae: SUIVANT(K, N) the first index k >= K
// with X(k) = X(k + 1) and k + 1 < N, else N, for K and N that never move back.
struct DoublesCherches {  // sought along X
  std::span<const double> X;
  std::size_t operator()(std::size_t K, std::size_t N) const { return UTI_DOUBLE_SUIVANT(X, K, N); }
};
struct DoublesDonnes {  // read from their list
  std::span<const std::size_t> D;
  std::size_t c = 0;
  std::size_t operator()(std::size_t K, std::size_t N) {
    while (c < D.size() && D[c] < K) ++c;
    return c < D.size() && D[c] + 1 < N ? D[c] : N;
  }
};

// The jumps of line z over X, whose largest |ordinate| is MAXI, added to SAUTS.
template <class Suivant = DoublesCherches>
void UTI_SAUTS_LIGNE(std::span<const double> X, std::span<const double> z, double MAXI, std::vector<double>& SAUTS,
                     Suivant suivant) {
  const std::size_t n = std::min(X.size(), z.size());
  const double seuil = SAUT_RELATIF * MAXI;
  if (n > 0 && std::abs(z[0]) > seuil) SAUTS.push_back(X[0]);
  for (std::size_t k = suivant(0, n); k < n; k = suivant(k + 1, n))
    if (std::abs(z[k] - z[k + 1]) > seuil) SAUTS.push_back(X[k]);
}

void UTI_TRIER_SAUTS(std::vector<double>& sauts) {
  std::sort(sauts.begin(), sauts.end());
  sauts.erase(std::unique(sauts.begin(), sauts.end()), sauts.end());
}
}  // namespace

std::vector<double> UTI_LI_SAUTS(std::span<const double> X, std::span<const std::span<const double>> Z) {
  std::vector<double> sauts;
  for (const std::span<const double> z : Z)
    UTI_SAUTS_LIGNE(X, z, UTI_LI_MAX_ABS(z.first(std::min(X.size(), z.size()))), sauts, DoublesCherches{X});
  UTI_TRIER_SAUTS(sauts);
  return sauts;
}

std::vector<double> UTI_LI_SAUTS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z) {
  std::vector<double> sauts;
  UTI_SAUTS_LIGNE(X, Z, MAX_ABS_Z, sauts, DoublesCherches{X});
  UTI_TRIER_SAUTS(sauts);
  return sauts;
}

std::vector<double> UTI_LI_SAUTS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z,
                                 std::span<const std::size_t> DOUBLES) {
  std::vector<double> sauts;
  UTI_SAUTS_LIGNE(X, Z, MAX_ABS_Z, sauts, DoublesDonnes{DOUBLES});
  UTI_TRIER_SAUTS(sauts);
  return sauts;
}

std::vector<std::size_t> UTI_LI_DOUBLES(std::span<const double> X) {
  std::vector<std::size_t> d;
  for (std::size_t k = UTI_DOUBLE_SUIVANT(X, 0, X.size()); k < X.size(); k = UTI_DOUBLE_SUIVANT(X, k + 1, X.size()))
    d.push_back(k);
  return d;
}

namespace {
// A kink breaks the slope more than this many times its neighbours do.
constexpr double PLI_VOISINS = 10.0;
}  // namespace

namespace {
// The kinks of the line z over its first n abscissae X appended to PLIS.
// Only a group of equal abscissae can be one: the slopes are taken there
// and at its neighbours alone (a segment's slope, from a group's last point
// to the next group's first, is the same quotient wherever it is read).
template <class Suivant = DoublesCherches>
void UTI_PLIS_LIGNE(std::span<const double> X, std::span<const double> z, std::size_t n, double MAX_ABS_Z,
                    std::vector<double>& PLIS, Suivant suivant) {
  if (n < 4 || !(X[n - 1] > X[0])) return;
  const double seuil = SAUT_RELATIF * MAX_ABS_Z / (X[n - 1] - X[0]);
  const auto pente = [&](std::size_t a, std::size_t b) { return (z[b] - z[a]) / (X[b] - X[a]); };
  const auto debut = [&](std::size_t i) {
    while (i > 0 && X[i - 1] == X[i]) --i;
    return i;
  };
  const auto fin = [&](std::size_t i) {
    while (i + 1 < n && X[i + 1] == X[i]) ++i;
    return i;
  };
  // Group k = [i, b] of two points or more, from the second group on,
  // while the two after it ([b + 1, e1] and the one from e1 + 1) are there;
  // the break of the slope of a group next to it counts only where that
  // group has such a segment on either side (0 at the first group and at
  // the last two).
  for (std::size_t i = suivant(fin(0) + 1, n); i < n;) {
    const std::size_t b = fin(i);
    if (b + 1 >= n) break;
    const std::size_t e1 = fin(b + 1);
    if (e1 + 1 >= n) break;
    const double avant = pente(i - 1, i), apres = pente(b, b + 1);
    if (const double rupture = std::abs(apres - avant); rupture > seuil) {
      const std::size_t d0 = debut(i - 1);
      const double r_avant = d0 == 0 ? 0.0 : std::abs(avant - pente(d0 - 1, d0));
      const double r_apres = fin(e1 + 1) + 1 < n ? std::abs(pente(e1, e1 + 1) - apres) : 0.0;
      if (rupture > PLI_VOISINS * std::max(r_avant, r_apres)) PLIS.push_back(X[i]);
    }
    i = suivant(b + 1, n);
  }
}
}  // namespace

std::vector<double> UTI_LI_PLIS(std::span<const double> X, std::span<const std::span<const double>> Z) {
  std::vector<double> plis;
  for (const std::span<const double> z : Z) {
    const std::size_t n = std::min(X.size(), z.size());
    UTI_PLIS_LIGNE(X, z, n, UTI_LI_MAX_ABS(z.first(n)), plis, DoublesCherches{X});
  }
  UTI_TRIER_SAUTS(plis);
  return plis;
}

std::vector<double> UTI_LI_PLIS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z) {
  std::vector<double> plis;
  UTI_PLIS_LIGNE(X, Z, std::min(X.size(), Z.size()), MAX_ABS_Z, plis, DoublesCherches{X});
  return plis;
}

std::vector<double> UTI_LI_PLIS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z,
                                std::span<const std::size_t> DOUBLES) {
  std::vector<double> plis;
  UTI_PLIS_LIGNE(X, Z, std::min(X.size(), Z.size()), MAX_ABS_Z, plis, DoublesDonnes{DOUBLES});
  return plis;
}

double UTI_LI_TOLERANCE_SAUT(std::span<const double> X) {
  return X.empty() ? 0.0 : 1e-9 * (std::abs(X.front()) + std::abs(X.back()) + 1.0);
}

double UTI_LI_DECALAGE(double T, double PAS) {
  if (!(PAS > 0)) return 0.0;
  const double eps = 1e-9 * PAS;
  const double f = T - PAS * std::floor(T / PAS);
  return f > eps && f < PAS - eps ? f - PAS : 0.0;
}

std::vector<double> UTI_LI_DECALAGES_SAUTS(std::span<const double> POINTS, std::span<const double> SAUTS, double PAS) {
  std::vector<double> r;
  if (!(PAS > 0)) return r;
  // The grid's own alignments, and shifts closer than this, are one grid.
  const double eps = 1e-9 * PAS;
  for (const double p : POINTS)
    for (const double x : SAUTS)
      if (const double d = UTI_LI_DECALAGE(x - p, PAS); d != 0.0) r.push_back(d);  // moved from the first position
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end(), [eps](double a, double b) { return b - a <= eps; }), r.end());
  return r;
}

std::vector<UTI_T_GRILLE> UTI_LI_GRILLES_SAUTS(std::span<const double> BORDS, std::span<const double> PONCTUELS,
                                               std::span<const double> SAUTS, double PAS) {
  std::vector<UTI_T_GRILLE> r;
  if (SAUTS.empty() || !(PAS > 0.0)) return r;
  if (!PONCTUELS.empty()) r.push_back({0.0, true});
  for (const double d : UTI_LI_DECALAGES_SAUTS(BORDS, SAUTS, PAS)) r.push_back({d, false});
  for (const double d : UTI_LI_DECALAGES_SAUTS(PONCTUELS, SAUTS, PAS)) r.push_back({d, true});
  return r;
}

std::vector<UTI_T_GRILLE> UTI_LI_GRILLES_PLIS(std::span<const double> POINTS, std::span<const double> PLIS, double PAS,
                                              std::span<const UTI_T_GRILLE> DEJA) {
  std::vector<UTI_T_GRILLE> r;
  const double eps = 1e-9 * PAS;
  for (const double d : UTI_LI_DECALAGES_SAUTS(POINTS, PLIS, PAS))
    if (std::none_of(DEJA.begin(), DEJA.end(), [&](const UTI_T_GRILLE& g) { return !g.APRES && std::abs(g.DECALAGE - d) <= eps; }))
      r.push_back({d, false});
  return r;
}

bool UTI_LI_EXTREMES_GRILLES(const std::size_t& NB, const std::function<bool(std::size_t, double&, double&)>& CALCULER,
                             const std::function<void(int, std::size_t)>& GARDER, double& MAX, double& MIN) {
  if (!CALCULER(0, MAX, MIN)) return false;
  GARDER(0, 0);
  GARDER(1, 0);
  for (std::size_t g = 1; g <= NB; ++g) {
    double a = 0.0, b = 0.0;
    if (!CALCULER(g, a, b)) return false;
    if (UTI_LI_DEPASSE(a, MAX)) MAX = a, GARDER(0, g);
    if (UTI_LI_DEPASSE(-b, -MIN)) MIN = b, GARDER(1, g);
  }
  return true;
}

// Brent's search of a minimum of -F (Forsythe, Malcolm and Moler, "fmin"),
// from X0 instead of a golden point: x the best so far, w the second, v
// the third; a parabola through them is taken when it falls inside the
// bracket [a, b] and moves less than half the step before last, else a
// golden section of the larger side. It stops when the bracket is within
// TOL of x, and also, to spare the readings within TOL of x that the
// bracket's closing takes, when the parabola after a step of a thousandth
// of the bracket puts its vertex within TOL of x (the extreme of a smooth
// piece found). At most 60 readings (a golden section alone brings a
// bracket of one step below 1e-9 of it in 44).
UTI_T_AFFINAGE UTI_LI_AFFINER_MAXIMUM(const std::function<double(double)>& F, double A, double B, double X0, double F0,
                                      double TOL) {
  constexpr double OR = 0.3819660112501051;  // (3 - sqrt 5) / 2
  constexpr int NB_MAX = 60;
  UTI_T_AFFINAGE r{X0, F0, 0};
  double a = std::min(A, X0), b = std::max(B, X0);
  if (!(b - a > 2 * TOL)) return r;
  const double fin = 1e-3 * (b - a);
  double x = X0, w = X0, v = X0, fx = -F0, fw = fx, fv = fx, d = 0.0, e = 0.0;
  while (r.NB_VALEURS < NB_MAX) {
    const double m = 0.5 * (a + b), tol2 = 2 * TOL;
    if (std::abs(x - m) <= tol2 - 0.5 * (b - a)) break;
    bool section = true;
    if (std::abs(e) > TOL) {
      double q = (x - v) * (fx - fw), t = (x - w) * (fx - fv);
      double p = (x - v) * q - (x - w) * t;
      q = 2 * (q - t);
      if (q > 0) p = -p;
      q = std::abs(q);
      const double e_avant = e;
      e = d;
      if (std::abs(p) < std::abs(0.5 * q * e_avant) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        if (std::abs(d) < TOL && std::abs(e) < fin) break;
        if (x + d - a < tol2 || b - (x + d) < tol2) d = m >= x ? TOL : -TOL;
        section = false;
      }
    }
    if (section) {
      e = x >= m ? a - x : b - x;
      d = OR * e;
    }
    const double u = std::abs(d) >= TOL ? x + d : x + (d >= 0 ? TOL : -TOL);
    const double fu = -F(u);
    ++r.NB_VALEURS;
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w, fv = fw, w = u, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  if (UTI_LI_DEPASSE(-fx, F0)) r.X = x, r.F = -fx;
  return r;
}

UTI_T_AFFINAGE UTI_LI_MILIEU_PALIER(const std::function<double(double)>& F, double A, double B, double X, double FX,
                                    double PAS, double TOL) {
  UTI_T_AFFINAGE r{X, FX, 0};
  const double eps = UTI_LI_TOL_EGALITE * std::abs(FX);
  if (!(PAS > 0.0) || !(TOL > 0.0) || !(eps > 0.0) || !(B > A)) return r;
  const auto dedans = [&](double x) {
    ++r.NB_VALEURS;
    return F(x) >= FX - eps;
  };
  // Flat on one side at least (X may stand at an end of the stretch).
  const double delta = 1e-3 * PAS;
  bool plat = false;
  for (const double s : {-1.0, 1.0})
    if (const double x = X + s * delta; !plat && x >= A && x <= B) plat = dedans(x);
  if (!plat) return r;
  // Each end: the last position within the stretch, by steps of PAS, then
  // by halves between it and the first one past it.
  constexpr int NB_PAS_MAX = 1000;
  double bouts[2] = {X, X};
  for (const int c : {0, 1}) {
    double dans = X, hors = X;
    bool sorti = false;
    for (int k = 0; k < NB_PAS_MAX && !sorti; ++k) {
      const double x = c == 0 ? std::max(dans - PAS, A) : std::min(dans + PAS, B);
      if (x == dans) break;
      (dedans(x) ? dans : hors) = x;
      sorti = hors != X;
    }
    while (sorti && std::abs(hors - dans) > TOL) {
      const double m = 0.5 * (dans + hors);
      (dedans(m) ? dans : hors) = m;
    }
    bouts[c] = dans;
  }
  const double m = 0.5 * (bouts[0] + bouts[1]);
  const double fm = F(m);
  ++r.NB_VALEURS;
  if (fm >= FX - eps) r.X = m, r.F = fm;
  return r;
}

UTI_T_AFFINAGE UTI_LI_AFFINER_AU_MILIEU(const std::function<double(double)>& F, double A, double B, double X,
                                        double FX, double PAS, double TOL) {
  const UTI_T_AFFINAGE a = UTI_LI_AFFINER_MAXIMUM(F, std::max(A, X - PAS), std::min(B, X + PAS), X, FX, TOL);
  UTI_T_AFFINAGE m = UTI_LI_MILIEU_PALIER(F, A, B, a.X, a.F, PAS, TOL);
  m.NB_VALEURS += a.NB_VALEURS;
  return m;
}


namespace {

// The first index i of X(0..n-1) where X(i) > x (STRICT) or X(i) >= x, n if
// none (std::upper_bound or std::lower_bound): sought from index h outward
// by doubling steps, then by halves in the bracket found (X ascending).
std::size_t UTI_PREMIER(std::span<const double> X, std::size_t n, double x, bool STRICT, std::size_t h) {
  const auto vrai = [&](std::size_t i) { return STRICT ? X[i] > x : X[i] >= x; };
  h = std::min(h, n);
  std::size_t lo = 0, hi = 0;
  if (h < n && !vrai(h)) {
    // Everything up to h is below: widen to the right until a true or the end.
    lo = h + 1;
    hi = std::min(n, lo);
    for (std::size_t pas = 1; hi < n && !vrai(hi); pas *= 2) {
      lo = hi + 1;
      hi = std::min(n, lo + pas);
    }
  } else {
    // h is the end or true: widen to the left until a false or the start.
    hi = lo = h;
    for (std::size_t pas = 1; lo > 0 && vrai(lo - 1); pas *= 2) {
      hi = lo - 1;
      lo = hi > pas ? hi - pas : 0;
    }
  }
  // lo == 0 or X(lo - 1) false; hi == n or X(hi) true: the index is in [lo, hi].
  const auto debut = X.begin() + std::ptrdiff_t(lo), fin = X.begin() + std::ptrdiff_t(hi);
  return std::size_t((STRICT ? std::upper_bound(debut, fin, x) : std::lower_bound(debut, fin, x)) - X.begin());
}

// The same over the whole line, from *CURSEUR (updated) when it is given.
std::size_t UTI_CHERCHER(std::span<const double> X, std::size_t n, double x, bool STRICT, std::size_t* CURSEUR) {
  if (CURSEUR == nullptr) {
    const auto fin = X.begin() + std::ptrdiff_t(n);
    return std::size_t((STRICT ? std::upper_bound(X.begin(), fin, x) : std::lower_bound(X.begin(), fin, x)) -
                       X.begin());
  }
  return *CURSEUR = UTI_PREMIER(X, n, x, STRICT, *CURSEUR);
}

}  // namespace

double UTI_LI_VALEUR_COTE(std::span<const double> X, std::span<const double> Z, double x, bool APRES, double TOL,
                          std::size_t* CURSEUR) {
  const std::size_t n = std::min(X.size(), Z.size());
  if (n == 0) return 0.0;
  // Within rounding of the line's ends: on them.
  if (x < X[0] && X[0] - x <= TOL) x = X[0];
  if (x > X[n - 1] && x - X[n - 1] <= TOL) x = X[n - 1];
  if (x < X[0] || x > X[n - 1]) return 0.0;
  std::size_t i = UTI_CHERCHER(X, n, x - TOL, false, CURSEUR);
  // On equal abscissae: the first ordinate, or the last, unless it is the
  // line's fall to 0 at its end (nothing but 0 after it): the one before.
  if (i + 1 < n && X[i + 1] == X[i] && std::abs(X[i] - x) <= TOL) {
    if (!APRES) return Z[i];
    std::size_t j = i + 1;
    while (j + 1 < n && X[j + 1] == X[i]) ++j;
    if (Z[j] == 0.0 && std::all_of(Z.begin() + std::ptrdiff_t(j + 1), Z.begin() + std::ptrdiff_t(n),
                                   [](double z) { return z == 0.0; }))
      --j;
    return Z[j];
  }
  // The segment [X(k), X(k + 1)] holding x: the last that ends at or after x
  // (before), or the first that starts after it (after).
  while (i < n && (APRES ? X[i] <= x : X[i] < x)) ++i;
  if (i == 0) return Z[0];
  if (i >= n) return Z[n - 1];
  const std::size_t k = i - 1;
  const double h = X[k + 1] - X[k];
  if (h <= 0) return APRES ? Z[k + 1] : Z[k];
  const double t = (x - X[k]) / h;
  return Z[k] + t * (Z[k + 1] - Z[k]);
}

double UTI_LI_INTEGRALE(std::span<const double> X, std::span<const double> Z, double A, double B,
                        std::size_t* CURSEUR) {
  const std::size_t n = std::min(X.size(), Z.size());
  if (n < 2 || B <= A) return 0.0;
  A = std::max(A, X[0]);
  B = std::min(B, X[n - 1]);
  if (B <= A) return 0.0;
  std::size_t k = UTI_CHERCHER(X, n, A, true, CURSEUR);
  k = k == 0 ? 0 : k - 1;
  double somme = 0.0;
  for (; k + 1 < n && X[k] < B; ++k) {
    const double x0 = std::max(X[k], A), x1 = std::min(X[k + 1], B);
    const double h = X[k + 1] - X[k];
    if (x1 <= x0 || h <= 0) continue;
    const double y0 = Z[k] + (x0 - X[k]) / h * (Z[k + 1] - Z[k]);
    const double y1 = Z[k] + (x1 - X[k]) / h * (Z[k + 1] - Z[k]);
    somme += 0.5 * (y0 + y1) * (x1 - x0);
  }
  return somme;
}

}  // namespace UTI_LI
