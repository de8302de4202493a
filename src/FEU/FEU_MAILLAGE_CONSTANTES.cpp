// The section constants of a bar over a cell mesh (see FEU_MAILLAGE_CONSTANTES.hpp).
#include "FEU/FEU_MAILLAGE_CONSTANTES.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/QOR_CHN_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

// A failed step of the matrix service: its status and text.
void LOC_ECHEC_MATRICE(int st, const std::string& texte, int& ier, std::span<char> message) {
  ier = st;
  LOC_MESSAGE(message, texte);
}

// The conductance of the interior facet f: the two half-distances in series.
double LOC_CONDUCTANCE(const FEU_MAILLAGE_TYPE& m, std::span<const double> k, std::int32_t f) {
  const double ka = k[std::size_t(m.cote(1, f) - 1)], kb = k[std::size_t(m.cote(3, f) - 1)];
  return (ka * kb) / (kb * m.distance(1, f) + ka * m.distance(3, f)) * m.FACET_S_ENCHANGE[std::size_t(f - 1)];
}

// One steady diffusion problem of a mesh: its conductivity and source per
// cell, whether the outline lets nothing through (Neumann) or holds 0
// (Dirichlet), and the field found (one value per cell).
struct ProblemeDiffusion {
  bool neumann = false;
  std::vector<double> CONDUCT, SOURCE, PHI;
};

// Assembles the finite-volume diffusion: with `neumann` cell 1 is held at 0
// and left out (cell i has row i - 1), the outline lets nothing through;
// otherwise the outline holds 0. A gets the matrix, rhs the sources.
void LOC_ASSEMBLER_DIFFUSION(const FEU_MAILLAGE_TYPE& m, std::span<const double> k, std::span<const double> source,
                             bool neumann, QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_HANDLE& A, std::vector<double>& rhs,
                             int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::int32_t N = std::max(m.NBMAILLES, 0), d0 = neumann ? 1 : 0, n = std::max(N - d0, 0);
  std::int64_t nnz = 0;
  for (std::int32_t i = 1 + d0; i <= N; ++i) {
    for (int j = 1; j <= m.NBFACETS[std::size_t(i - 1)]; ++j)
      if (m.cote(2, std::abs(m.facette(j, i))) == 0) ++nnz;
    ++nnz;
  }
  std::string texte;
  int st = 0;
  QRN_NOYAU_COMPATIBILITE::MAT_SPARSE(A, n, st, texte);
  if (st == 0) QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_PREALLOCATE(A, std::int32_t(nnz), st, texte);
  if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
  try {
    rhs.assign(std::size_t(n), 0.0);
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  for (std::int32_t i = 1 + d0; i <= N; ++i) {
    double d = 0.0;
    for (int j = 1; j <= m.NBFACETS[std::size_t(i - 1)]; ++j) {
      const std::int32_t f = std::abs(m.facette(j, i));
      if (m.cote(2, f) != 0) {
        if (!neumann) d += k[std::size_t(i - 1)] * m.FACET_S_ENCHANGE[std::size_t(f - 1)] / m.distance(1, f);
        continue;
      }
      const double T = LOC_CONDUCTANCE(m, k, f);
      d += T;
      const std::int32_t c = m.cote(1, f) == i ? m.cote(3, f) : m.cote(1, f);
      if (neumann && c == 1) continue;
      QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_SETVALUE(A, i - d0, c - d0, -T, 0, st, texte);
      if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
    }
    QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_SETVALUE(A, i - d0, i - d0, d, 0, st, texte);
    if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
    rhs[std::size_t(i - 1 - d0)] = source[std::size_t(i - 1)] * m.geom(1, i);
  }
}

// Solves the problems given with one start of the solver program of
// `repertoire` ("" for the program's own directory). A problem whose
// conductivities, sources and boundary are those of an earlier one of the
// list takes its field without a solve of its own. PHI of each problem
// (one value per cell) changes only on success. No solver program:
// FM_SANS_SOLVEUR and the message gives where it was looked for.
void LOC_RESOUDRE_DIFFUSIONS(const FEU_MAILLAGE_TYPE& m, std::span<ProblemeDiffusion* const> problemes, int& ier,
                             std::span<char> message, const std::string& repertoire) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  ier = FM_OK;
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  const std::size_t nb = problemes.size();
  std::vector<std::size_t> modele(nb);  // the problem whose field each one takes
  std::vector<QRN::MAT_SPARSE_HANDLE> A(nb);
  std::vector<std::vector<double>> rhs(nb), x(nb);
  std::vector<QRN::MAT_SPARSE_SYSTEME> systemes;
  for (std::size_t p = 0; p < nb; ++p) {
    const ProblemeDiffusion& q = *problemes[p];
    modele[p] = p;
    for (std::size_t r = 0; r < p; ++r) {
      const ProblemeDiffusion& o = *problemes[r];
      if (modele[r] == r && o.neumann == q.neumann && o.CONDUCT == q.CONDUCT && o.SOURCE == q.SOURCE) {
        modele[p] = r;
        break;
      }
    }
    if (modele[p] != p) continue;
    LOC_ASSEMBLER_DIFFUSION(m, q.CONDUCT, q.SOURCE, q.neumann, A[p], rhs[p], ier, message);
    if (ier != FM_OK) return;
    try {
      x[p].assign(rhs[p].size(), 0.0);
    } catch (const std::bad_alloc&) {
      return LOC_MANQUE(ier, message);
    }
    // A Neumann mesh of one cell leaves nothing to solve.
    if (!rhs[p].empty()) systemes.push_back({&A[p], rhs[p], x[p]});
  }
  if (!systemes.empty()) {
    const std::string programme = repertoire.empty() ? QOR_CHN_MOD::QOR_CHN_ADREXE() : repertoire;
    std::string texte;
    int st = 0;
    QRN::MAT_SPARSE_RESOUDRE_PLUSIEURS(systemes, programme, st, texte);
    if (st == QRN::MAT_SPARSE_ERR_SANS_PROGRAMME) st = FM_SANS_SOLVEUR;
    if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
  }
  for (std::size_t p = 0; p < nb; ++p) {
    ProblemeDiffusion& q = *problemes[p];
    const std::vector<double>& sol = x[modele[p]];
    const std::size_t d0 = q.neumann ? 1 : 0;
    q.PHI.assign(std::size_t(N), 0.0);
    std::copy(sol.begin(), sol.end(), q.PHI.begin() + std::ptrdiff_t(std::min(d0, q.PHI.size())));
  }
}

// One problem: PHI (one value per cell) changes only on success.
void LOC_DIFFUSION(const FEU_MAILLAGE_TYPE& m, std::span<const double> k, std::span<const double> source,
                   std::span<double> PHI, bool neumann, int& ier, std::span<char> message,
                   const std::string& repertoire) {
  ProblemeDiffusion p{neumann, {k.begin(), k.end()}, {source.begin(), source.end()}, {}};
  ProblemeDiffusion* const liste[] = {&p};
  LOC_RESOUDRE_DIFFUSIONS(m, liste, ier, message, repertoire);
  if (ier != FM_OK) return;
  const std::size_t d0 = neumann ? 1 : 0;
  // The Neumann problem holds cell 1 at 0; a Dirichlet one sets every cell.
  std::copy(p.PHI.begin() + std::ptrdiff_t(std::min(d0, p.PHI.size())), p.PHI.end(),
            PHI.begin() + std::ptrdiff_t(std::min(d0, PHI.size())));
  if (neumann && !PHI.empty()) PHI[0] = 0.0;
}

// Step 9 of one end: the shear stiffnesses along y' and z', the shear centre
// and the polar moment about it.
struct Cisaillement {
  double GA[2] = {0, 0}, ey = 0, ez = 0, IP = 0;
};

}  // namespace

void FEU_MAILLAGE_SIGNATURE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::vector<double>& signature) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  signature.clear();
  signature.insert(signature.end(), {double(m.NBMAILLES), double(m.NBFACETSTOTAL), double(m.NBPTCOORD), m.CDG[0],
                                     m.CDG[1]});
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    for (int r = 1; r <= 6; ++r) signature.push_back(m.geom(r, c));
    const int nf = m.NBFACETS[std::size_t(c - 1)];
    signature.push_back(nf);
    for (int j = 1; j <= nf; ++j) signature.push_back(m.facette(j, c));
  }
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    for (int r = 1; r <= 3; ++r) signature.insert(signature.end(), {double(m.cote(r, f)), m.distance(r, f)});
    signature.insert(signature.end(), {m.FACET_S_ENCHANGE[std::size_t(f - 1)], double(m.extremite(1, f)),
                                       double(m.extremite(2, f))});
  }
  for (std::int32_t p = 1; p <= m.NBPTCOORD; ++p) signature.insert(signature.end(), {m.sommet(1, p), m.sommet(2, p)});
}

double LOC_MOYENNE_LOG(double x0, double xL) {
  if (0.001 * (x0 + xL) > std::abs(x0 - xL)) return (x0 + xL) / 2.0;
  return (xL - x0) / (std::log(xL) - std::log(x0));
}

void LOC_DIRICHLET_DIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                             std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                             std::span<char> message, const std::string& repertoire) {
  LOC_DIFFUSION(MAILLAGE, CONDUCT, SOURCE, PHI, false, ier, message, repertoire);
}

void LOC_NEUMANN_DIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                           std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                           std::span<char> message, const std::string& repertoire) {
  LOC_DIFFUSION(MAILLAGE, CONDUCT, SOURCE, PHI, true, ier, message, repertoire);
}

void LOC_CIRCULATION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT, std::span<const double> PHI,
                     double& CIRC_R2, double& CIRC_Y, double& CIRC_Z, int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  CIRC_R2 = CIRC_Y = CIRC_Z = 0.0;
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    if (CONDUCT[std::size_t(c - 1)] == 0.0) continue;
    const double w = CONDUCT[std::size_t(c - 1)] * PHI[std::size_t(c - 1)];
    for (int j = 1; j <= m.NBFACETS[std::size_t(c - 1)]; ++j) {
      const std::int32_t s = m.facette(j, c), f = std::abs(s);
      if (m.cote(2, f) == 0 && CONDUCT[std::size_t(m.cote(s < 0 ? 1 : 3, f) - 1)] != 0.0) continue;
      const std::int32_t a = m.extremite(s < 0 ? 2 : 1, f), b = m.extremite(s < 0 ? 1 : 2, f);
      const double ya = m.sommet(1, a), za = m.sommet(2, a), yb = m.sommet(1, b), zb = m.sommet(2, b);
      CIRC_R2 -= (ya * ya + za * za) * w, CIRC_Y -= ya * w, CIRC_Z -= za * w;
      CIRC_R2 += (yb * yb + zb * zb) * w, CIRC_Y += yb * w, CIRC_Z += zb * w;
    }
  }
}

namespace {

// The two ends of a bar (0 the origin, 1 the far end) as the shear and
// torsion problems start from them: the moduli per cell (E Young's, G
// shear), the moduli-weighted centroid (yG, zG) and the principal inertias
// Ia and Ib of each end, at the principal angle of cosine c and sine s.
struct ExtremitesSection {
  std::span<const double> E[2], G[2];
  double yG[2] = {0, 0}, zG[2] = {0, 0}, Ia[2] = {0, 0}, Ib[2] = {0, 0};
  double c = 1, s = 0;
};

// The six boundary problems of the two ends: shear along y' and z'
// (Neumann), torsion (Dirichlet); a shear case whose sources are all 0 has
// no field to solve for.
struct ProblemesSection {
  ProblemeDiffusion cisaillement[2][2], torsion[2];
  bool avec_source[2][2] = {{false, false}, {false, false}};
};

// From the sums S_k = sum_i E_i g_k(i) of the six cell integrals g (area,
// first and second moments) at each end: EA, the centroids, the common
// principal angle of the summed inertias (0 when their product term is
// negligible: below 1e-8 in single precision), EIZ and EIY the
// logarithmic means of the ends' principal inertias. `rigide` false when an
// end's weighted area is not positive (nothing set). Status FM_INDEX with
// the message for a principal inertia not positive at an end.
void LOC_RAIDEURS_FLEXION(const FEU_MAILLAGE_TYPE& m, ExtremitesSection& X, SECTION_STIFFNESS& r, bool& rigide,
                          int& ier, std::span<char> message) {
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  double S[2][6] = {};
  for (int e = 0; e < 2; ++e)
    for (std::int32_t i = 1; i <= N; ++i)
      for (int k = 0; k < 6; ++k) S[e][k] += X.E[e][std::size_t(i - 1)] * m.geom(k + 1, i);
  rigide = S[0][0] > 0.0 && S[1][0] > 0.0;
  if (!rigide) return;
  r.EA = LOC_MOYENNE_LOG(S[0][0], S[1][0]);
  double Kyy[2], Kzz[2], Kyz[2];
  double* yG = X.yG;
  double* zG = X.zG;
  for (int e = 0; e < 2; ++e) {
    const double* s = S[e];
    yG[e] = s[1] / s[0], zG[e] = s[2] / s[0];
    Kyy[e] = s[3] - 2.0 * yG[e] * s[1] + yG[e] * yG[e] * s[0];
    Kzz[e] = s[4] - 2.0 * zG[e] * s[2] + zG[e] * zG[e] * s[0];
    Kyz[e] = s[5] - yG[e] * s[2] + zG[e] * (yG[e] * s[0] - s[1]);
  }
  r.YG0 = yG[0], r.ZG0 = zG[0], r.YGL = yG[1], r.ZGL = zG[1];
  const double Tyy = Kyy[0] + Kyy[1], Tzz = Kzz[0] + Kzz[1], Tyz = Kyz[0] + Kyz[1];
  r.ALPHA = Tyz * Tyz > double(1e-8f) * (Tyy * Tyy + Tzz * Tzz) ? 0.5 * std::atan2(Tyz, 0.5 * (Tyy - Tzz)) : 0.0;
  const double c = std::cos(r.ALPHA), s = std::sin(r.ALPHA);
  X.c = c, X.s = s;
  for (int e = 0; e < 2; ++e) {
    X.Ia[e] = Kyy[e] * c * c + 2.0 * Kyz[e] * s * c + Kzz[e] * s * s;
    X.Ib[e] = Kyy[e] * s * s - 2.0 * Kyz[e] * s * c + Kzz[e] * c * c;
  }
  if (X.Ia[0] <= 0.0 || X.Ib[0] <= 0.0 || X.Ia[1] <= 0.0 || X.Ib[1] <= 0.0) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, "FEU_MAILLAGE, inertie principale n\xE9gative ou nulle en d\xE9" "but ou en fin de poutre.");
    return;
  }
  r.EIZ = LOC_MOYENNE_LOG(X.Ia[0], X.Ia[1]);
  r.EIY = LOC_MOYENNE_LOG(X.Ib[0], X.Ib[1]);
}

// The problems of each end: shear along y' (z'), conductivity 2 G, source
// E times the principal distance from the centroid over Ia (Ib); torsion,
// source 2, conductivity 1/G, a G below 1e-6 of the end's largest (in
// single precision at the origin) taken at that floor. Status FM_MEMOIRE
// when memory runs short.
void LOC_POSER_PROBLEMES(const FEU_MAILLAGE_TYPE& m, const ExtremitesSection& X, ProblemesSection& P, int& ier,
                         std::span<char> message) {
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  const std::size_t n = std::size_t(N);
  const double c = X.c, s = X.s;
  try {
    for (int e = 0; e < 2; ++e) {
      for (int cas = 0; cas < 2; ++cas) {
        ProblemeDiffusion& q = P.cisaillement[e][cas];
        q.neumann = true;
        q.CONDUCT.assign(n, 0.0), q.SOURCE.assign(n, 0.0);
        for (std::int32_t i = 1; i <= N; ++i) {
          const std::size_t k = std::size_t(i - 1);
          const double dy = m.geom(2, i) / m.geom(1, i) - X.yG[e], dz = m.geom(3, i) / m.geom(1, i) - X.zG[e];
          q.CONDUCT[k] = 2.0 * X.G[e][k];
          q.SOURCE[k] =
              cas == 0 ? X.E[e][k] * (dy * c + dz * s) / X.Ia[e] : X.E[e][k] * (dz * c - dy * s) / X.Ib[e];
          P.avec_source[e][cas] = P.avec_source[e][cas] || q.SOURCE[k] != 0.0;
        }
      }
      ProblemeDiffusion& t = P.torsion[e];
      t.SOURCE.assign(n, 2.0), t.CONDUCT.assign(n, 0.0);
      const double plus_grand = N > 0 ? *std::max_element(X.G[e].begin(), X.G[e].end()) : 0.0;
      const double seuil = (e == 0 ? double(1e-6f) : 1e-6) * plus_grand;
      for (std::size_t k = 0; k < n; ++k) t.CONDUCT[k] = X.G[e][k] >= seuil ? 1.0 / X.G[e][k] : 1.0 / seuil;
    }
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
}

// Each end's shear stiffnesses GA = 1 / (2 W), W the work of the field
// under its sources (a z' case without sources: 1e15), its shear centre
// from the circulations of the two fields (the centroid when they are
// parallel) and the polar inertia about it. Status: the circulation's.
void LOC_CISAILLEMENT(const FEU_MAILLAGE_TYPE& m, const ExtremitesSection& X, ProblemesSection& P,
                      Cisaillement (&fin)[2], int& ier, std::span<char> message) {
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  const std::size_t n = std::size_t(N);
  for (int e = 0; e < 2; ++e) {
    double R[2], Y[2], Z[2];
    for (int cas = 0; cas < 2; ++cas) {
      ProblemeDiffusion& q = P.cisaillement[e][cas];
      if (q.PHI.size() != n) q.PHI.assign(n, 0.0);  // a case without source: no field
      double W = 0.0;
      for (std::int32_t i = 1; i <= N; ++i) {
        const std::size_t k = std::size_t(i - 1);
        if (q.CONDUCT[k] > 0.0) W += q.PHI[k] * q.SOURCE[k] * m.geom(1, i);
      }
      fin[e].GA[cas] = cas == 1 && W == 0.0 ? 1e15 : 0.5 / W;
      LOC_CIRCULATION(m, q.CONDUCT, q.PHI, R[cas], Y[cas], Z[cas], ier, message);
      if (ier > 0) return;
    }
    const double D = Y[0] * Z[1] - Z[0] * Y[1];
    double yC = X.yG[e], zC = X.zG[e];
    if (D != 0.0) yC = 0.5 * (Z[1] * R[0] - Z[0] * R[1]) / D, zC = 0.5 * (Y[0] * R[1] - Y[1] * R[0]) / D;
    double IP = 0.0;
    for (std::int32_t i = 1; i <= N; ++i)
      IP += m.geom(1, i) * (yC * yC + zC * zC) - 2.0 * yC * m.geom(2, i) - 2.0 * zC * m.geom(3, i) + m.geom(4, i) +
            m.geom(5, i);
    fin[e].IP = IP, fin[e].ey = yC - X.yG[e], fin[e].ez = zC - X.zG[e];
  }
}

// The torsion stiffness of one end: GJ = 2 sum phi_i A_i, a corner cell
// (two outline facets or more) counting a third less.
double LOC_TORSION(const FEU_MAILLAGE_TYPE& m, const std::vector<double>& PHI) {
  double tout = 0.0, coins = 0.0;
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    int bord = 0;
    for (int j = 1; j <= m.NBFACETS[std::size_t(i - 1)]; ++j)
      if (m.cote(2, std::abs(m.facette(j, i))) != 0) ++bord;
    const double v = PHI[std::size_t(i - 1)] * m.geom(1, i);
    tout += v;
    if (bord >= 2) coins += v;
  }
  return 2.0 * (tout - coins / 3.0);
}

}  // namespace

void FEU_MAILLAGE_GET_SECANTSTIFFNESS(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNG0,
                                      std::span<const double> YOUNGL, std::span<const double> MU0,
                                      std::span<const double> MUL, std::span<double> SIGMA_T,
                                      SECTION_STIFFNESS& r, int& ier, std::span<char> message,
                                      const std::string& repertoire) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::size_t n = std::size_t(std::max(m.NBMAILLES, 0));
  ier = FM_OK;
  if (YOUNG0.size() != n) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, young0");
  }
  if (YOUNGL.size() != n) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, youngL");
  }
  if (ier != FM_OK) return;
  ExtremitesSection X{.E = {YOUNG0, YOUNGL}, .G = {MU0, MUL}};
  bool rigide = false;
  LOC_RAIDEURS_FLEXION(m, X, r, rigide, ier, message);
  if (!rigide) {
    r = SECTION_STIFFNESS{};
    std::fill(SIGMA_T.begin(), SIGMA_T.end(), 0.0);
    return;
  }
  if (ier != FM_OK) return;
  if (MU0.size() != n || MUL.size() != n || SIGMA_T.size() != 4 * n) return;

  // The six problems set up first and solved together with one start of the
  // solver program; the ends of a bar of one modulus share their problems.
  ProblemesSection P;
  LOC_POSER_PROBLEMES(m, X, P, ier, message);
  if (ier != FM_OK) return;
  std::vector<ProblemeDiffusion*> a_resoudre;
  for (int e = 0; e < 2; ++e) {
    for (int cas = 0; cas < 2; ++cas)
      if (cas == 0 || P.avec_source[e][cas]) a_resoudre.push_back(&P.cisaillement[e][cas]);
    a_resoudre.push_back(&P.torsion[e]);
  }
  LOC_RESOUDRE_DIFFUSIONS(m, a_resoudre, ier, message, repertoire);
  if (ier > 0) return;

  Cisaillement fin[2];
  LOC_CISAILLEMENT(m, X, P, fin, ier, message);
  if (ier > 0) return;
  r.GAY = std::min(fin[0].GA[0], fin[1].GA[0]);
  r.GAZ = std::min(fin[0].GA[1], fin[1].GA[1]);
  // The torsion of the weaker end (the far end when either is not a number).
  const double GJ[2] = {LOC_TORSION(m, P.torsion[0].PHI), LOC_TORSION(m, P.torsion[1].PHI)};
  const int e = (GJ[1] < GJ[0] || std::isnan(GJ[0]) || std::isnan(GJ[1])) ? 1 : 0;
  r.GJ = GJ[e];
  r.IPC = fin[e].IP;
  r.ECY = X.c * fin[e].ey + X.s * fin[e].ez;
  r.ECZ = X.c * fin[e].ez - X.s * fin[e].ey;
}

}  // namespace FEU_MAILLAGE_MOD
