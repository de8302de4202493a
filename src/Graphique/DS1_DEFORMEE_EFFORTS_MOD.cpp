#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace DS1_DEFORMEE_EFFORTS_MOD {

namespace {

// The displacement of a node, or of its eccentric bar end through the rigid
// link u + r x e, from the node's block a (NDL values), in NCOMP components.
void LOC_DEPL_EXTREMITE(int type_pb, std::span<const double> a, const double* e, double* d) {
  const int ndim = QOR_TYPE_PB::PB_NB_COORD(type_pb);
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    d[0] = d[1] = 0.0;
    d[2] = e ? a[1] - e[0] * a[2] + e[1] * a[0] : a[1];
    return;
  }
  for (int k = 0; k < ndim; ++k) d[k] = a[std::size_t(k)];
  if (!e) return;
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    d[0] = a[0] - e[1] * a[2];
    d[1] = a[1] + e[0] * a[2];
    return;
  }
  const double r1 = a[3], r2 = a[4], r3 = a[5];
  d[0] = a[0] - e[1] * r3 + e[2] * r2;
  d[1] = a[1] + e[0] * r3 - e[2] * r1;
  d[2] = a[2] - e[0] * r2 + e[1] * r1;
}

}  // namespace

void DS1_POLYLIGNE_DEFORMEE(int type_pb, int nc, const Extremite (&ext)[2], std::span<const double> noeud1,
                            std::span<const double> noeud2, const double (&O)[3], const double (&c)[3],
                            std::span<const double> points, PolyligneBarre& p) {
  const int ndim = QOR_TYPE_PB::PB_NB_COORD(type_pb), ndl = QOR_TYPE_PB::PB_NB_DDL(type_pb);
  const bool grille = type_pb == QOR_TYPE_PB::PB_GRILLE;
  const int ncomp = grille ? 3 : ndim, nv = 1 + nc * ndim;
  const int npt = int(points.size()) / nv;
  p.ncomp = ncomp;
  p.nptb = npt + 2 + int(ext[0].excentree) + int(ext[1].excentree);
  p.pos.assign(std::size_t(p.nptb * ncomp), 0.0);
  p.depl.assign(std::size_t(nc), std::vector<double>(std::size_t(p.nptb * ncomp), 0.0));
  int j = 0;  // the point being written
  // A node, or its eccentric end (e not null), from the node's blocks.
  auto extremite = [&](const Extremite& x, std::span<const double> noeud, const double* e) {
    for (int k = 0; k < (grille ? 2 : ncomp); ++k) p.pos[std::size_t(j * ncomp + k)] = x.X[k] + (e ? e[k] : 0.0);
    for (int m = 0; m < nc; ++m)
      LOC_DEPL_EXTREMITE(type_pb, noeud.subspan(std::size_t(m * ndl), std::size_t(ndl)), e,
                         &p.depl[std::size_t(m)][std::size_t(j * ncomp)]);
    ++j;
  };
  extremite(ext[0], noeud1, nullptr);
  if (ext[0].excentree) extremite(ext[0], noeud1, ext[0].E);
  for (int q = 0; q < npt; ++q) {
    const std::span<const double> pt = points.subspan(std::size_t(q * nv), std::size_t(nv));
    for (int k = 0; k < (grille ? 2 : ncomp); ++k) p.pos[std::size_t(j * ncomp + k)] = O[k] + pt[0] * c[k];
    for (int m = 0; m < nc; ++m) {
      double* d = &p.depl[std::size_t(m)][std::size_t(j * ncomp)];
      const std::span<const double> g = pt.subspan(std::size_t(1 + m * ndim), std::size_t(ndim));
      if (grille)
        d[2] = g[1];
      else
        for (int k = 0; k < ndim; ++k) d[k] = g[std::size_t(k)];
    }
    ++j;
  }
  if (ext[1].excentree) extremite(ext[1], noeud2, ext[1].E);
  extremite(ext[1], noeud2, nullptr);
}

void DS1_POSITIONS_DEFORMEES(const PolyligneBarre& p, int k, double coefficient, std::vector<double>& deformees) {
  const std::vector<double>& d = p.depl[std::size_t(k - 1)];
  deformees.resize(p.pos.size());
  for (std::size_t i = 0; i < p.pos.size(); ++i) deformees[i] = p.pos[i] + coefficient * d[i];
}

void DS1_POINTS_DIAGRAMME(const BarreProjetee& b, int nc, int k, double coefficient, std::span<const double> points,
                          std::vector<double>& x, std::vector<double>& y) {
  const int nv = nc + 1, npt = int(points.size()) / nv;
  x.assign(std::size_t(npt + 2), 0.0);
  y.assign(std::size_t(npt + 2), 0.0);
  if (npt < 1) return;
  auto sur_barre = [&](int j, double s) {
    x[std::size_t(j)] = b.xa + s * b.ux;
    y[std::size_t(j)] = b.ya + s * b.uy;
  };
  for (int j = 0; j < npt; ++j) {
    const double s = b.r * points[std::size_t(j * nv)], v = coefficient * points[std::size_t(j * nv + k)];
    x[std::size_t(j + 1)] = b.xa + s * b.ux - v * b.uy;
    y[std::size_t(j + 1)] = b.ya + s * b.uy + v * b.ux;
  }
  sur_barre(0, b.r * points[0]);
  sur_barre(npt + 1, b.r * points[std::size_t((npt - 1) * nv)]);
}

// The area keeps its last real for the end mark that follows the last block.
BudgetEcho DS1_BUDGET_ECHO_DEFORMEE(std::int32_t nb, std::int32_t np, std::int32_t w) {
  constexpr std::int32_t T = DS1_TAILLE_ECHO - 1;
  if (nb < 1) return {1.0, 2};
  if ((2 * w + 1) * nb <= T && w * np + nb <= T) return {double(nb + 1), np + 2};
  if ((2 * w + 1) * nb <= T) return {double(nb + 1), (T - (2 * w + 1) * nb) / w / nb + 2};
  const std::int32_t a = T / (2 * w + 1) - 1;
  return {0.9999 * nb / double(nb - a), 2};
}

BudgetEcho DS1_BUDGET_ECHO_DIAGRAMME(std::int32_t nb, std::int32_t np, std::int32_t nv) {
  constexpr std::int32_t T = DS1_TAILLE_ECHO - 1;
  if (nb < 1) return {1.0, 2};
  if ((2 * nv + 5) * nb <= T && (2 * nb + np) * nv + 5 * nb <= T) return {double(nb + 1), np + 2};
  if ((2 * nv + 5) * nb <= T) return {double(nb + 1), (T - (2 * nv + 5) * nb) / nv / nb + 2};
  // A step in reals, as the deformed shape's: in whole numbers it would be 1
  // from twice the bars the area holds on, which leaves every bar out.
  const std::int32_t a = T / (2 * nv + 5) - 1;
  return {0.9999 * nb / double(nb - a), 2};
}

std::vector<bool> DS1_RETENUS(std::int32_t n, double pas) {
  std::vector<bool> r(std::size_t(std::max(n, 0)), false);
  double seuil = pas;
  for (std::int32_t j = 1; j <= n; ++j) {
    if (j < seuil)
      r[std::size_t(j - 1)] = true;
    else
      seuil += pas;
  }
  return r;
}

double DS1_PAS_POINTS(std::int32_t n, std::int32_t limite) {
  if (limite >= n) return double(n + 1);
  return 0.9999 * double(n) / double(n - limite);
}

bool DS1_POINT_SUR_COURBE(std::int64_t point, int nc, std::int64_t n) {
  return point != 0 && (point > 0 || nc == 2) && std::abs(point) <= n;
}

bool DS1_VALEUR_AU_DESSUS(double p, double q, double b, double place, bool premiere) {
  if (p == q) return premiere;
  // Of the bar and the other curve, the nearest line above the point and
  // below it (the bar through the point, a value 0, parts nothing).
  const double haut = std::min(q > p ? q : HUGE_VAL, b > p ? b : HUGE_VAL);
  const double bas = std::max(q < p ? q : -HUGE_VAL, b < p ? b : -HUGE_VAL);
  if (haut == HUGE_VAL || bas == -HUGE_VAL) return haut == HUGE_VAL;
  const double dessus = haut - p, dessous = p - bas;
  if ((b > p ? dessus : dessous) >= place) return b > p;
  return dessus > dessous;
}

namespace {

namespace A = DS1_X2A_MOD;
namespace Q = QRN_NOYAU_COMPATIBILITE;

// What the result curves read and write of the session: the view, the
// projected extent, the outputs and the parameters, the echo area, and for
// the framing on the structure the format and the installed arrows.
struct Trace {
  A::Vue& vue;
  DS1_X2_MOD::Etendue& etendue;
  const DS1_X2B_MOD::EtatFormat& format;
  const XXDS7_PIL_MOD::Postes& postes;
  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres;
  DS1_RAPPELS_MOD::Rappels& rappels;
  DS1_COURBES_MOD::Courbes& courbes;
};
Trace LOC_TRACE(DS1_SEANCE::Seance& s) {
  return {s.vue, s.etendue, s.format, s.postes, s.parametres, s.rappels, s.courbes};
}

// The user window of the current view: the structure is projected and
// framed first when that is still to do.
void LOC_FENETRE(const Trace& trace, VUES::VueV VB, VUES::VueK KB) {
  if (!trace.vue.DS1_CADRAGE_FAIT || !trace.vue.DS1_ZOOM_APPLIQUE) {
    int nt = 0;
    double xt = 0;
    DS1_GESTION_DESSIN_STRUCTURE(trace.vue, trace.etendue, trace.format, trace.postes, trace.parametres, trace.rappels,
                                 -1, 0, 0, nullptr, false, nullptr, nt, &xt, VB, KB);
  } else {
    A::DS1_X2_FIXERFENETREUSER(trace.vue);
  }
}

// Index of the current size set (0 the screen's, 1 the file's).
std::size_t LOC_JEU(const Trace& trace) { return trace.vue.DS1_JEU_PARAMETRES == 2 ? 1 : 0; }

void LOC_MARQUES(const Trace& trace, int couleur) {
  const std::size_t j = LOC_JEU(trace);
  A::DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(trace.vue, trace.postes, trace.parametres.DS1_MRQ_XTLNED[j],
                                         trace.parametres.DS1_MRQ_IMQNED[j], couleur);
}

void LOC_ELARGIR(const Trace& trace, std::size_t n, const double* x, const double* y) {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  A::DS1_X2_RECHERCHEEXTREMADESSIN(int(n), x, y, x0, x1, y0, y1);
  DS1_X2_MOD::DS1_X2_ELARGIR_EXTREMA(trace.etendue, x0, x1, y0, y1);
}

// The node's coordinates into an end (3 reals, the third 0 in the plane).
bool LOC_NOEUD(int n, Extremite& e, VUES::VueV VB, VUES::VueK KB) {
  int ier = 0;
  Q::QRN_DEF_LECT_NOEUDS(0, n, std::span<double>(e.X, std::size_t(QOR_TYPE_PB::PB_NB_COORD(MDL_MODELE_MOD::MDL_TYPE_PB))),
                         VB, KB, ier);
  return ier == 0;
}

// The end nodes of bar i (false when they cannot be read) and its
// eccentricities.
bool LOC_BARRE(std::int32_t i, int ndim, std::array<int, 2>& jj, Extremite (&ext)[2], VUES::VueV VB, VUES::VueK KB) {
  int nb = 0, ier = 0;
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, i, nb, jj, VB, KB, ier);
  if (ier != 0) return false;
  int ok1 = 0, ok2 = 0;
  Q::QRN_DEF_LECT_EXC_BAR(0, i, ok1, std::span<double>(ext[0].E, std::size_t(ndim)), ok2,
                          std::span<double>(ext[1].E, std::size_t(ndim)), VB, KB, ier);
  ext[0].excentree = ier == 0 && ok1 != 0;
  ext[1].excentree = ier == 0 && ok2 != 0;
  return true;
}

// One bar of a deformed shape into the echo area at w (when retained): its
// retained points, each its projected place then per curve its projected
// displacement, after their count; the end mark 0 after the block.
void LOC_ECHO_DEFORMEE(const Trace& trace, const PolyligneBarre& p, int nc, int type_proj, bool retenue,
                       std::int32_t limite, std::int32_t& w) {
  if (!retenue) return;
  const std::int32_t W = 2 * (nc + 1);
  const std::vector<bool> points = DS1_RETENUS(p.nptb, DS1_PAS_POINTS(p.nptb, limite));
  const std::int32_t m = std::int32_t(std::count(points.begin(), points.end(), true));
  if (w + 1 + m * W > DS1_TAILLE_ECHO) return;
  // Places and displacements projected together (the projection is linear).
  std::vector<double> tous(p.pos);
  for (const auto& d : p.depl) tous.insert(tous.end(), d.begin(), d.end());
  const std::size_t n = tous.size() / std::size_t(p.ncomp);
  std::vector<double> x(n), y(n);
  double rapport = 0;
  A::DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(trace.vue, 1, type_proj, trace.vue.DS1_AXE_X_DESSIN,
                                           trace.vue.DS1_AXE_Y_DESSIN, std::int32_t(n), tous.data(), x.data(), y.data(),
                                           rapport);
  auto& t = trace.courbes.DS1_SVH_SVECHO;
  std::size_t q = std::size_t(w);  // 0-based position of the first point's first real
  for (int j = 0; j < p.nptb; ++j) {
    if (!points[std::size_t(j)]) continue;
    t[q++] = x[std::size_t(j)];
    t[q++] = y[std::size_t(j)];
    for (int k = 1; k <= nc; ++k) {
      t[q++] = x[std::size_t(k * p.nptb + j)];
      t[q++] = y[std::size_t(k * p.nptb + j)];
    }
  }
  t[std::size_t(w - 1)] = double(m);
  w += 1 + m * W;
  t[std::size_t(w - 1)] = 0.0;
}

// One bar of a diagram into the echo area at w: a header (its retained
// points' count, the projected first end, the unit vector along the
// projected bar), then each retained point's projected abscissa and raw
// values. False when the bar's header would leave no room: the echo ends
// there (the header's count 0 ends the data).
bool LOC_ECHO_DIAGRAMME(const Trace& trace, const BarreProjetee& b, int nv, const std::vector<double>& pts,
                        std::int32_t limite, std::int32_t& w) {
  auto& t = trace.courbes.DS1_SVH_SVECHO;
  const std::int32_t tete = w, npt = std::int32_t(pts.size()) / nv;
  t[std::size_t(tete - 1)] = 0.0;
  w += 5;
  if (w > DS1_TAILLE_ECHO - 9) return false;
  const std::vector<bool> retenus = DS1_RETENUS(npt, DS1_PAS_POINTS(npt, limite));
  std::int32_t m = 0;
  for (std::int32_t j = 0; j < npt; ++j) {
    if (!retenus[std::size_t(j)] || w + nv > DS1_TAILLE_ECHO) continue;
    t[std::size_t(w - 1)] = b.r * pts[std::size_t(j * nv)];
    for (int k = 1; k < nv; ++k) t[std::size_t(w - 1 + k)] = pts[std::size_t(j * nv + k)];
    w += nv;
    ++m;
  }
  if (m > 0) {
    t[std::size_t(tete - 1)] = double(m);
    t[std::size_t(tete)] = b.xa;
    t[std::size_t(tete + 1)] = b.ya;
    t[std::size_t(tete + 2)] = b.ux;
    t[std::size_t(tete + 3)] = b.uy;
  } else {
    w = tete;
  }
  return true;
}

// Both end nodes of a bar read into its ends (false when one cannot be).
bool LOC_NOEUDS(const std::array<int, 2>& jj, Extremite (&ext)[2], VUES::VueV VB, VUES::VueK KB) {
  return LOC_NOEUD(jj[0], ext[0], VB, KB) && LOC_NOEUD(jj[1], ext[1], VB, KB);
}

// The n reals of a bar's result points from l0, its block's 1-based place in
// RSBR, into pts.
void LOC_POINTS_RSBR(VUES::VueV VB, std::int32_t RSBR, std::int32_t l0, std::int32_t n, std::vector<double>& pts) {
  pts.resize(std::size_t(n));
  for (std::int32_t m = 0; m < n; ++m) pts[std::size_t(m)] = VB.lire(RSBR + l0 - 1 + m);
}

// n points (ncomp reals each, as type_proj's) projected on the drawing
// plane into x, y.
void LOC_PROJETER(const Trace& trace, int type_proj, int n, const double* pts, double* x, double* y) {
  double rapport = 0;
  A::DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(trace.vue, 1, type_proj, trace.vue.DS1_AXE_X_DESSIN,
                                           trace.vue.DS1_AXE_Y_DESSIN, n, pts, x, y, rapport);
}

// The set-up of a mode before the bars: the markers' size and colour for
// the marks, no point picked yet, the line's colour.
void LOC_DEBUT_MODE(const Trace& trace, int mode, int couleur, int& point) {
  if (mode == MODE_MARQUES) LOC_MARQUES(trace, couleur);
  if (mode == MODE_PIQUER) point = 0;
  A::DS1_X2_FIXERCOULEURTYPETRAIT(trace.postes, trace.parametres, couleur, 1);
}

// The 1-based segment of the n-point polygon (x, y) that the box meets, 0
// none.
int LOC_SEGMENT_PIQUE(const Trace& trace, int n, const double* x, const double* y, const double* boite) {
  int s = 0;
  DS1_RECHERCHE_1ERSEGMENTPOLYGONE_INTERCEPTEBOITE(trace.vue, trace.postes, 1, n, x, y, boite, s);
  return s;
}

// A value's point marked at (x, y) in the frame's colour, then the text
// set to that colour at echelle times the characters' size: gives a
// character's width lu and height h (user units).
void LOC_MARQUE_VALEUR(const Trace& trace, double x, double y, double echelle, double& lu, double& h) {
  const std::size_t jeu = LOC_JEU(trace);
  const int texte = A::DR1_ICOUL_CADRE(trace.parametres);
  LOC_MARQUES(trace, texte);
  A::DS1_X2_ECRITUREPOLYMARQUE(1, &x, &y);
  A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(trace.vue, trace.postes, 1, echelle * trace.vue.DS1_CAD_XCAR[jeu],
                                         echelle * trace.vue.DS1_CAD_YCAR[jeu], texte, lu, h);
}

// Which bars and which of their points go into the echo area, and where the
// next block goes (w, 1-based); plein once a bar found no room.
struct EchoBarres {
  std::vector<bool> barres;
  BudgetEcho budget;
  std::int32_t w = 1, rang = 0;
  bool plein = false;
};

// The fixed data of one deformed shape's drawing: its mode, the problem's
// sizes (NV reals a result point), its tables in VB / KB.
struct TravailDeformee {
  int mode = 0, nc = 0, type_pb = 0, ndim = 0, ndl = 0, nv = 0, type_proj = 0;
  double coefficient = 0;
  std::int32_t DPNED = 0, LPBR = 0, RSBR = 0;
  const double* boite = nullptr;
  VUES::VueV VB;
  VUES::VueK KB;
};

// The deformed shape's echo set up: stride and coefficient, the budget of
// the bars that would be drawn and their points, the area emptied.
EchoBarres LOC_ECHO_DEBUT_DEFORMEE(const Trace& trace, const TravailDeformee& t) {
  const std::int32_t W = 2 * (t.nc + 1);
  trace.courbes.DS1_SVH_PASECHO = t.nc == 2 ? -W : W;
  trace.courbes.DS1_SVH_COEFECHO = t.coefficient;
  std::int32_t nb = 0, np = 0;
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
    std::array<int, 2> jj{};
    Extremite ext[2];
    if (!LOC_BARRE(i, t.ndim, jj, ext, t.VB, t.KB) || t.KB.lire(t.LPBR + i - 1) < 1 || !LOC_NOEUDS(jj, ext, t.VB, t.KB))
      continue;
    ++nb;
    np += (std::abs(t.KB.lire(t.LPBR + i)) - std::abs(t.KB.lire(t.LPBR + i - 1))) / t.nv + 2 +
          int(ext[0].excentree) + int(ext[1].excentree);
  }
  EchoBarres echo;
  echo.budget = DS1_BUDGET_ECHO_DEFORMEE(nb, np, W);
  echo.barres = DS1_RETENUS(nb, echo.budget.pas_barres);
  trace.courbes.DS1_SVH_SVECHO[0] = 0.0;
  return echo;
}

// Bar i's polyline into p: its axis, its nodes' blocks in DPNED and its npt
// result points from l0 in RSBR; jj its nodes, ext its ends read.
void LOC_POLYLIGNE_BARRE(const TravailDeformee& t, std::int32_t i, const std::array<int, 2>& jj,
                         const Extremite (&ext)[2], std::int32_t l0, std::int32_t npt, PolyligneBarre& p) {
  const int bloc = t.nc * t.ndl;  // a node's reals in DPNED
  double L = 0, O[3]{}, c[3]{};
  int ier = 0;
  Q::QRN_LECT_MATRICE_K_BAR(5, i, L, std::span<double>(c, std::size_t(t.ndim)),
                            std::span<double>(O, std::size_t(t.ndim)), t.VB, t.KB, ier);
  std::vector<double> noeuds(std::size_t(2 * bloc)), pts;
  for (int k = 0; k < 2; ++k)
    for (int m = 0; m < bloc; ++m)
      noeuds[std::size_t(k * bloc + m)] = t.VB.lire(t.DPNED + (jj[std::size_t(k)] - 1) * bloc + m);
  LOC_POINTS_RSBR(t.VB, t.RSBR, l0, npt * t.nv, pts);
  const std::span<const double> tous(noeuds);
  DS1_POLYLIGNE_DEFORMEE(t.type_pb, t.nc, ext, tous.first(std::size_t(bloc)), tous.last(std::size_t(bloc)), O, c,
                         pts, p);
}

// Modes 6 and 3 against the curve's n points: true when the drawing ends
// there, the count given back (negated for an envelope) or the number asked
// naming no point.
bool LOC_COMPTE_OU_HORS_COURBE(int mode, int nc, std::int32_t n, int& point) {
  if (mode == MODE_NB_POINTS) {
    point = nc == 2 ? -n : n;
    return true;
  }
  return !DS1_POINT_SUR_COURBE(point, nc, n);
}

// The deformed shape's number of points: each bar's polyline, drawn or
// not; a bar whose nodes cannot be read has none.
std::int32_t LOC_NB_POINTS_DEFORMEE(const TravailDeformee& t) {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
    std::array<int, 2> jj{};
    Extremite ext[2];
    if (!LOC_BARRE(i, t.ndim, jj, ext, t.VB, t.KB)) continue;
    n += (std::abs(t.KB.lire(t.LPBR + i)) - std::abs(t.KB.lire(t.LPBR + i - 1))) / t.nv + 2 + int(ext[0].excentree) +
         int(ext[1].excentree);
  }
  return n;
}

// The pick on curve k of a bar whose points before are `avant`, its
// projected deformed points (xd, yd): true when the box meets it, point then
// its number (negative on curve 2) and the echo's picked point its place and
// displacement, projected, not amplified.
bool LOC_PIQUER_DEFORMEE(const Trace& trace, const TravailDeformee& t, const PolyligneBarre& p, int k,
                         const std::vector<double>& xd, const std::vector<double>& yd, std::int32_t avant, int& point) {
  const int s = LOC_SEGMENT_PIQUE(trace, p.nptb, xd.data(), yd.data(), t.boite);
  if (s == 0) return false;
  point = (s + avant) * (k == 2 ? -1 : 1);
  std::vector<double> pt(p.pos.begin() + std::ptrdiff_t((s - 1) * p.ncomp), p.pos.begin() + std::ptrdiff_t(s * p.ncomp));
  pt.insert(pt.end(), p.depl[std::size_t(k - 1)].begin() + std::ptrdiff_t((s - 1) * p.ncomp),
            p.depl[std::size_t(k - 1)].begin() + std::ptrdiff_t(s * p.ncomp));
  double px[2]{}, py[2]{};
  LOC_PROJETER(trace, t.type_proj, 2, pt.data(), px, py);
  trace.courbes.DS1_SVH_PTECHO = {px[0], py[0], px[1], py[1], 0.0};
  return true;
}

// The displacement of point j (0-based) of the bar on curve k written left
// of its deformed place (x, y): one label a component, in metres.
void LOC_VALEURS_DEFORMEE(const Trace& trace, int type_pb, const PolyligneBarre& p, int k, std::size_t j, double x,
                          double y) {
  double lu = 0, h = 0;
  LOC_MARQUE_VALEUR(trace, x, y, 0.7f, lu, h);
  const double* d = &p.depl[std::size_t(k - 1)][j * std::size_t(p.ncomp)];
  auto etiquette = [&](char axe, double v, double yt) {
    std::string t = "D  ";
    t[1] = axe;
    t.resize(13, ' ');
    QOR_TRANSFORM_REEL_CHAINCAR(2, v, 10, &t[3]);
    // Left of the point: the node's number goes to its right.
    A::DS1_X2_ECRITURECHAINECARACT(trace.postes, x - 14 * lu, yt, t, 13);
  };
  const double dh = 1.8f * h;
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    etiquette('x', d[0], y);
    etiquette('y', d[1], y - dh);
  } else if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    etiquette('z', d[2], y);
  } else if (type_pb == QOR_TYPE_PB::PB_ESPACE) {
    etiquette('x', d[0], y + dh);
    etiquette('y', d[1], y);
    etiquette('z', d[2], y - dh);
  }
}

// The mode's work on each curve of one bar's polyline p, the bar's points
// before being `avant` and `cherche` the point asked: true when the
// drawing ends there (a point picked, or the values written).
bool LOC_COURBES_DEFORMEE(const Trace& trace, const TravailDeformee& t, const PolyligneBarre& p, std::int32_t avant,
                          int cherche, int& point) {
  std::vector<double> def, xd(std::size_t(p.nptb)), yd(std::size_t(p.nptb));
  for (int k = 1; k <= t.nc; ++k) {
    DS1_POSITIONS_DEFORMEES(p, k, t.coefficient, def);
    LOC_PROJETER(trace, t.type_proj, p.nptb, def.data(), xd.data(), yd.data());
    if (t.mode == MODE_DESSIN) {
      LOC_ELARGIR(trace, xd.size(), xd.data(), yd.data());
      A::DS1_X2_ECRITURE_POLYGONE(p.nptb, xd.data(), yd.data());
    } else if (t.mode == MODE_ETENDUE) {
      LOC_ELARGIR(trace, xd.size(), xd.data(), yd.data());
    } else if (t.mode == MODE_MARQUES) {
      A::DS1_X2_ECRITUREPOLYMARQUE(p.nptb, xd.data(), yd.data());
    } else if (t.mode == MODE_PIQUER && t.boite) {
      if (LOC_PIQUER_DEFORMEE(trace, t, p, k, xd, yd, avant, point)) return true;
    } else if (t.mode == MODE_VALEURS && (point > 0 || k == 2)) {
      const std::size_t j = std::size_t(cherche - avant - 1);
      LOC_VALEURS_DEFORMEE(trace, t.type_pb, p, k, j, xd[j], yd[j]);
      return true;
    }
  }
  return false;
}

// The fixed data of one diagram's drawing: its mode, the problem's sizes
// (NV = 1 + nc reals a value point), its tables in VB / KB.
struct TravailEfforts {
  int mode = 0, nc = 0, type_pb = 0, ndim = 0, nv = 0;
  double coefficient = 0;
  std::int32_t LPBR = 0, RSBR = 0;
  const double* boite = nullptr;
  VUES::VueV VB;
  VUES::VueK KB;
};

// The diagram's echo set up: stride and coefficient, the budget of the bars
// with values and their value points.
EchoBarres LOC_ECHO_DEBUT_EFFORTS(const Trace& trace, const TravailEfforts& t) {
  trace.courbes.DS1_SVH_PASECHO = t.nv;
  trace.courbes.DS1_SVH_COEFECHO = t.coefficient;
  std::int32_t nb = 0, np = 0;
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
    const std::int32_t l0 = t.KB.lire(t.LPBR + i - 1), n = (std::abs(t.KB.lire(t.LPBR + i)) - std::abs(l0)) / t.nv;
    std::array<int, 2> jj{};
    Extremite ext[2];
    if (n > 0 && l0 >= 0 && LOC_BARRE(i, t.ndim, jj, ext, t.VB, t.KB) && LOC_NOEUDS(jj, ext, t.VB, t.KB))
      ++nb, np += n;
  }
  EchoBarres echo;
  echo.budget = DS1_BUDGET_ECHO_DIAGRAMME(nb, np, t.nv);
  echo.barres = DS1_RETENUS(nb, echo.budget.pas_barres);
  return echo;
}

// The bar between its (eccentric) ends ext, seen in the drawing plane.
BarreProjetee LOC_BARRE_PROJETEE(const Trace& trace, int type_pb, int ndim, const Extremite (&ext)[2]) {
  double bouts[6]{}, longueur2 = 0;
  for (int k = 0; k < ndim; ++k) {
    bouts[k] = ext[0].X[k] + (ext[0].excentree ? ext[0].E[k] : 0.0);
    bouts[ndim + k] = ext[1].X[k] + (ext[1].excentree ? ext[1].E[k] : 0.0);
    longueur2 += (bouts[ndim + k] - bouts[k]) * (bouts[ndim + k] - bouts[k]);
  }
  double xp[2]{}, yp[2]{};
  LOC_PROJETER(trace, type_pb, 2, bouts, xp, yp);
  BarreProjetee b;
  b.xa = xp[0], b.ya = yp[0];
  const double lp = std::hypot(xp[1] - xp[0], yp[1] - yp[0]), L = std::sqrt(longueur2);
  if (lp > 0) b.ux = (xp[1] - xp[0]) / lp, b.uy = (yp[1] - yp[0]) / lp;
  b.r = L > 0 ? lp / L : 0.0;
  return b;
}

// The pick on curve k of bar b, its value points pts from l0 in RSBR and
// their drawn places (x, y): true when the box meets it, point then its
// number over all bars (negative on curve 2) and the echo's picked point
// the bar's line at its abscissa, the line's direction, its value.
bool LOC_PIQUER_EFFORTS(const Trace& trace, const TravailEfforts& t, const BarreProjetee& b,
                        const std::vector<double>& pts, std::int32_t l0, int k, const std::vector<double>& x,
                        const std::vector<double>& y, int& point) {
  const int nv = t.nv, npt = int(pts.size()) / nv;
  const int s = LOC_SEGMENT_PIQUE(trace, npt, &x[1], &y[1], t.boite);
  if (s == 0) return false;
  point = ((s - 1) * nv + l0 - 1) / nv + 1;
  if (k == 2) point = -point;
  const double a = pts[std::size_t((s - 1) * nv)];
  trace.courbes.DS1_SVH_PTECHO = {b.xa + a * b.ux, b.ya + a * b.uy, b.ux, b.uy, pts[std::size_t((s - 1) * nv + k)]};
  return true;
}

// The value v written at its drawn point (x, y), above it or below it, lu
// and h a character's width and height.
void LOC_VALEUR_EFFORT(const Trace& trace, bool dessus, double v, double x, double y, double lu, double h) {
  std::string t(8, ' ');
  QOR_TRANSFORM_REEL_CHAINCAR(1, v, 8, t.data());
  // Left of the point, ending a character before it (a node's number is
  // written to the right of its node).
  const double dy = dessus ? 0.3 * h : -1.3 * h;
  A::DS1_X2_ECRITURECHAINECARACT(trace.postes, x - 9 * lu, y + dy, t, 8);
}

// The mode's work on each curve of bar b's diagram, its value points pts
// from l0 in RSBR, P the place in RSBR of the point asked: true when the
// drawing ends there (a point picked, or its value written).
bool LOC_COURBES_EFFORTS(const Trace& trace, const TravailEfforts& t, const BarreProjetee& b,
                         const std::vector<double>& pts, std::int32_t l0, std::int32_t P, int& point) {
  const std::int32_t npt = std::int32_t(pts.size()) / t.nv;
  std::vector<double> x, y;
  for (int k = 1; k <= t.nc; ++k) {
    DS1_POINTS_DIAGRAMME(b, t.nc, k, t.coefficient, pts, x, y);
    if (t.mode == MODE_DESSIN) {
      LOC_ELARGIR(trace, x.size(), x.data(), y.data());
      A::DS1_X2_ECRITURE_POLYGONE(2, &x[0], &y[0]);
      A::DS1_X2_ECRITURE_POLYGONE(2, &x[std::size_t(npt)], &y[std::size_t(npt)]);
      A::DS1_X2_ECRITURE_POLYGONE(npt, &x[1], &y[1]);
    } else if (t.mode == MODE_ETENDUE) {
      LOC_ELARGIR(trace, x.size(), x.data(), y.data());
    } else if (t.mode == MODE_MARQUES) {
      A::DS1_X2_ECRITUREPOLYMARQUE(npt, &x[1], &y[1]);
    } else if (t.mode == MODE_PIQUER && t.boite) {
      if (LOC_PIQUER_EFFORTS(trace, t, b, pts, l0, k, x, y, point)) return true;
    } else if (t.mode == MODE_VALEURS && (point > 0 || k == 2)) {
      const std::size_t j = std::size_t((P - l0) / t.nv + 1);
      double lu = 0, h = 0;
      LOC_MARQUE_VALEUR(trace, x[j], y[j], 1.0, lu, h);
      // An envelope's value is written clear of the bar and of the other
      // curve, so that the two values of a point stand apart whichever way
      // the diagram is drawn.
      bool dessus = k == 1;
      if (t.nc == 2) {
        std::vector<double> xa, ya;
        DS1_POINTS_DIAGRAMME(b, t.nc, 3 - k, t.coefficient, pts, xa, ya);
        const double yb = b.ya + b.r * pts[(j - 1) * std::size_t(t.nv)] * b.uy;
        dessus = DS1_VALEUR_AU_DESSUS(y[j], ya[j], yb, 1.5 * h, k == 1);
      }
      LOC_VALEUR_EFFORT(trace, dessus, pts[(j - 1) * std::size_t(t.nv) + std::size_t(k)], x[j], y[j], lu, h);
      return true;
    }
  }
  return false;
}

}  // namespace

void DS1_DESSINDEFORMEE(DS1_SEANCE::Seance& seance, int mode, int couleur, int nc, double coefficient,
                        std::int32_t DPNED, std::int32_t LPBR, std::int32_t RSBR, const double* boite, int& point,
                        VUES::VueV VB, VUES::VueK KB) {
  const Trace trace = LOC_TRACE(seance);
  TravailDeformee t;
  t.mode = mode, t.nc = nc, t.type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  t.ndim = QOR_TYPE_PB::PB_NB_COORD(t.type_pb), t.ndl = QOR_TYPE_PB::PB_NB_DDL(t.type_pb);
  t.nv = nc * t.ndim + 1;
  t.type_proj = t.type_pb == QOR_TYPE_PB::PB_GRILLE ? QOR_TYPE_PB::PB_ESPACE : t.type_pb;
  t.coefficient = coefficient == 0.0 ? 50.0 : coefficient;
  t.DPNED = DPNED, t.LPBR = LPBR, t.RSBR = RSBR, t.boite = boite, t.VB = VB, t.KB = KB;
  // The point asked checked against the curve before it is counted along it.
  if ((mode == MODE_NB_POINTS || mode == MODE_VALEURS) &&
      LOC_COMPTE_OU_HORS_COURBE(mode, nc, LOC_NB_POINTS_DEFORMEE(t), point))
    return;
  LOC_FENETRE(trace, VB, KB);
  EchoBarres echo;
  if (mode == MODE_ECHO) echo = LOC_ECHO_DEBUT_DEFORMEE(trace, t);
  const int cherche = mode == MODE_VALEURS ? std::abs(point) : 0;
  LOC_DEBUT_MODE(trace, mode, couleur, point);

  PolyligneBarre p;
  std::int32_t avant = 0;  // points of the earlier bars
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
    std::array<int, 2> jj{};
    Extremite ext[2];
    if (!LOC_BARRE(i, t.ndim, jj, ext, VB, KB)) continue;
    const std::int32_t l0 = KB.lire(LPBR + i - 1), l1 = KB.lire(LPBR + i);
    const std::int32_t npt = (std::abs(l1) - std::abs(l0)) / t.nv;
    const std::int32_t nptb = npt + 2 + int(ext[0].excentree) + int(ext[1].excentree);
    if (mode == MODE_VALEURS && avant + nptb < cherche) {
      avant += nptb;
      continue;
    }
    if (mode == MODE_VALEURS && cherche <= avant) return;
    // The point asked lies on a bar not drawn (hidden): nothing written, the
    // point given back as 0 for the command to say it.
    if (mode == MODE_VALEURS && l0 < 1) return void(point = 0);
    // A bar whose nodes cannot be read is passed over.
    if (l0 < 1 || !LOC_NOEUDS(jj, ext, VB, KB)) {
      avant += nptb;
      continue;
    }
    LOC_POLYLIGNE_BARRE(t, i, jj, ext, l0, npt, p);
    if (mode == MODE_ECHO)
      LOC_ECHO_DEFORMEE(trace, p, nc, t.type_proj, echo.barres[std::size_t(echo.rang++)], echo.budget.limite_points,
                        echo.w);
    else if (LOC_COURBES_DEFORMEE(trace, t, p, avant, cherche, point))
      return;
    avant += p.nptb;
  }
}

void DESSIN_SELECTION_EFFORTS(DS1_SEANCE::Seance& seance, int mode, int couleur, int nc, double coefficient,
                              std::int32_t LPBR, std::int32_t RSBR, const double* boite, int& point, VUES::VueV VB,
                              VUES::VueK KB) {
  const Trace trace = LOC_TRACE(seance);
  TravailEfforts t;
  t.mode = mode, t.nc = nc, t.type_pb = MDL_MODELE_MOD::MDL_TYPE_PB, t.ndim = QOR_TYPE_PB::PB_NB_COORD(t.type_pb);
  t.nv = nc + 1;
  t.coefficient = coefficient == 0.0 ? 50.0 : coefficient;
  t.LPBR = LPBR, t.RSBR = RSBR, t.boite = boite, t.VB = VB, t.KB = KB;
  // Point n's values start at (n - 1) NV + 1 in RSBR, over all bars: the
  // point asked is checked against the count before it is placed.
  if ((mode == MODE_NB_POINTS || mode == MODE_VALEURS) &&
      LOC_COMPTE_OU_HORS_COURBE(mode, nc, (std::abs(KB.lire(LPBR + MDL_MODELE_MOD::MDL_NB_BAR)) - 1) / t.nv, point))
    return;
  EchoBarres echo;
  if (mode == MODE_ECHO) echo = LOC_ECHO_DEBUT_EFFORTS(trace, t);
  // The position in RSBR of the point asked (mode 3).
  const std::int32_t P = mode == MODE_VALEURS ? (std::abs(point) - 1) * t.nv + 1 : 0;
  LOC_DEBUT_MODE(trace, mode, couleur, point);
  LOC_FENETRE(trace, VB, KB);

  std::vector<double> pts;
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
    std::array<int, 2> jj{};
    Extremite ext[2];
    if (!LOC_BARRE(i, t.ndim, jj, ext, VB, KB)) continue;
    const std::int32_t l0 = KB.lire(LPBR + i - 1), l1 = KB.lire(LPBR + i);
    if (mode == MODE_VALEURS && std::abs(l1) <= P) continue;
    if (mode == MODE_VALEURS && P < std::abs(l0)) return;
    // The point asked lies on a bar not drawn (hidden): nothing written, the
    // point given back as 0 for the command to say it.
    if (mode == MODE_VALEURS && l0 < 0) return void(point = 0);
    const std::int32_t npt = (std::abs(l1) - std::abs(l0)) / t.nv;
    if (npt < 1 || l0 < 0) continue;
    if (mode == MODE_ECHO && (echo.plein || !echo.barres[std::size_t(echo.rang++)])) continue;
    if (!LOC_NOEUDS(jj, ext, VB, KB)) continue;
    const BarreProjetee b = LOC_BARRE_PROJETEE(trace, t.type_pb, t.ndim, ext);
    LOC_POINTS_RSBR(VB, RSBR, l0, npt * t.nv, pts);
    if (mode == MODE_ECHO) {
      echo.plein = !LOC_ECHO_DIAGRAMME(trace, b, t.nv, pts, echo.budget.limite_points, echo.w);
      continue;
    }
    if (LOC_COURBES_EFFORTS(trace, t, b, pts, l0, P, point)) return;
  }
  if (mode == MODE_ECHO) trace.courbes.DS1_SVH_SVECHO[std::size_t(echo.w - 1)] = 0.0;
}

}  // namespace DS1_DEFORMEE_EFFORTS_MOD
