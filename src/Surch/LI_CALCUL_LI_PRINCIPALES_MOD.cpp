// The principal influence lines of a studied object, through the kernel facade.
#include "Surch/LI_CALCUL_LI_PRINCIPALES_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace LI_CALCUL_LI_PRINCIPALES_MOD {

namespace Q = QRN_NOYAU_COMPATIBILITE;

namespace {
constexpr int RANGS = 12;
// The kernel's kinds of lines: efforts at a section, reaction of a rigid
// support, displacements at a section in global axes and in the bar's,
// displacements of a node.
constexpr int LI_EFFORTS = 2, LI_REACTION = 5, LI_DEPLA = 4, LI_DEPLA_LOCAL = 3, LI_NOEUD = 6;
// Local displacements (group A), global ones (group B).
constexpr int GROUPE_LOCAL = 0, GROUPE_GLOBAL = 1;
// Points a studied section may add to the deck's (its own, on either side).
constexpr int MARGE_POINTS = 8;
// Points of one side of a section the extension to it may read: the
// kernel's point nearest it and up to three more of its bar.
constexpr int POINTS_PROLONGEMENT = 4;

// A line's value at xc extended from its point p away from the section by
// steps of d (-1 or 1), over the points of the same bar (indices within
// [premier, dernier], at distinct abscissae): the polynomial through up to
// POINTS_PROLONGEMENT of them. A prismatic bar's line is a cubic between
// its ends and the section, which four points give exactly: the value the
// side takes on the section is its own, whatever the spacing of the points
// beside it (a chord's extension over the kernel's thousandth of the bar
// would miss a curved line's by a part in 1e5, the more the longer the bar).
double LOC_PROLONGER(std::span<const double> S, const double* v, std::size_t p, int d, std::size_t premier,
                     std::size_t dernier, double xc) {
  std::array<std::size_t, POINTS_PROLONGEMENT> k{};
  std::size_t n = 0;
  for (std::size_t i = p; n < k.size() && i >= premier && i <= dernier; i = std::size_t(std::ptrdiff_t(i) + d)) {
    if (n > 0 && S[i] == S[k[n - 1]]) break;
    k[n++] = i;
    if (i == 0 && d < 0) break;
  }
  if (n < 2) return v[p];
  double y = 0.0;
  for (std::size_t a = 0; a < n; ++a) {
    double l = 1.0;
    for (std::size_t b = 0; b < n; ++b)
      if (b != a) l *= (xc - S[k[b]]) / (S[k[a]] - S[k[b]]);
    y += l * v[k[a]];
  }
  return y;
}

// Point `p` of every line brought to the abscissa of point `q`, its values
// extended from it and the points beyond it away from q, down to `borne`
// (the bar's other end): the jump then sits at q.
void LOC_RAMENER(T_FAMILLE_LI& f, std::size_t p, std::size_t q, std::size_t borne) {
  auto& S = f.TAB_S;
  const int d = borne < p ? -1 : 1;
  const std::size_t premier = std::min(p, borne), dernier = std::max(p, borne);
  for (auto& bloc : f.BLOCS) {
    if (bloc.empty()) continue;
    for (int k = 0; k < RANGS; ++k) {
      double* v = bloc.data() + std::size_t(k) * std::size_t(f.npts);
      v[p] = LOC_PROLONGER(S, v, p, d, premier, dernier, S[q]);
    }
  }
  S[p] = S[q];
}

// A section at an end of its bar: the kernel stands its line on the bar's
// end point and one point a thousandth of the bar's length inside (a steep
// segment in place of the jump). The inner point is brought onto the end,
// its values extended along its own segment, so that the jump sits exactly
// at the section. d: the section's distance along the deck from the bar's
// first point. False when the section is not at an end of its bar.
bool LOC_SECTION_EXTREMITE(T_FAMILLE_LI& f, int deb, int fin, double d) {
  const auto& S = f.TAB_S;
  const double L = S[std::size_t(fin)] - S[std::size_t(deb)];
  const double ecart = L / 1000.0;
  const auto voisin = [&](int a, int b) { return std::abs(std::abs(S[std::size_t(b)] - S[std::size_t(a)]) - ecart) <= 0.01 * ecart; };
  if (d <= 1.01 * ecart && voisin(deb, deb + 1)) {
    LOC_RAMENER(f, std::size_t(deb + 1), std::size_t(deb), std::size_t(fin));
    return true;
  }
  if (d >= L - 1.01 * ecart && voisin(fin - 1, fin)) {
    LOC_RAMENER(f, std::size_t(fin - 1), std::size_t(fin), std::size_t(deb));
    return true;
  }
  return false;
}

// The kernel stands a section's line on two points a thousandth of the bar's
// length on either side of it (a steep segment in place of the jump of the
// efforts). Both points are brought onto the section, each side's values
// extended to it along its own segment: the line then has its exact jump
// and its exact peak at the section (a moving axle over the section gives
// P a b / L, not a thousandth less). At an end of the bar, the same with the
// bar's end point (LOC_SECTION_EXTREMITE). x is the section's abscissa from
// the bar's origin: on a bar that runs against the deck, its points go from
// the bar's end, the section at L - x from the first of them.
void LOC_SECTION_EXACTE(T_FAMILLE_LI& f, int num, double x, std::span<const int> barres) {
  const auto it = std::find(barres.begin(), barres.end(), num);
  if (it == barres.end() || f.npts < 4) return;
  const std::size_t i = std::size_t(it - barres.begin());
  const int deb = f.TAB_DEB_PTS_BARRE[i] - 1;  // 0-based, first point of the bar
  const int fin = i + 1 < barres.size() ? f.TAB_DEB_PTS_BARRE[i + 1] - 2 : f.npts - 1 - POINTS_FERMETURE;  // last point of the bar
  if (deb < 0 || fin <= deb + 2 || fin >= f.npts) return;
  auto& S = f.TAB_S;
  const double L = S[std::size_t(fin)] - S[std::size_t(deb)];
  if (L <= 0) return;
  const bool le_long = i >= f.BARRE_LE_LONG.size() || f.BARRE_LE_LONG[i] != 0;
  const double d = le_long ? x : L - x;
  if (LOC_SECTION_EXTREMITE(f, deb, fin, d)) return;
  const double ecart = 2.0 * L / 1000.0;
  int j = -1;
  double meilleur = 1e300;
  for (int k = deb + 1; k + 2 <= fin; ++k) {
    const double gap = S[std::size_t(k + 1)] - S[std::size_t(k)];
    if (std::abs(gap - ecart) > 1e-6 * L) continue;
    const double milieu = 0.5 * (S[std::size_t(k)] + S[std::size_t(k + 1)]) - S[std::size_t(deb)];
    if (std::abs(milieu - d) < meilleur) meilleur = std::abs(milieu - d), j = k;
  }
  if (j < 0) return;
  const std::size_t a = std::size_t(j), b = a + 1;
  const double sc = 0.5 * (S[a] + S[b]);
  for (auto& bloc : f.BLOCS) {
    if (bloc.empty()) continue;
    for (int r = 0; r < RANGS; ++r) {
      double* v = bloc.data() + std::size_t(r) * std::size_t(f.npts);
      const double g = LOC_PROLONGER(S, v, a, -1, std::size_t(deb), a, sc);
      const double d = LOC_PROLONGER(S, v, b, 1, b, std::size_t(fin), sc);
      v[a] = g;
      v[b] = d;
    }
  }
  S[a] = S[b] = sc;
}

// The lines of the blocks asked for (blocs, 1-based, and their lines), in
// one request: they share the deck's points. Only the ranks the cases load
// (ILOC, IGLO) are written; the blocks' other columns are 0, as are every
// block's closing points. False after a failed request (its code in ier).
bool LOC_CALCUL_BLOCS(std::vector<Q::QRN_LIGNE_INFLUENCE>& lignes, std::span<const std::size_t> blocs, int num,
                      double x, double pas, std::span<const int> barres, std::span<const int> ILOC,
                      std::span<const int> IGLO, int ndl, std::size_t room, T_FAMILLE_LI& f, VUES::VueV WA,
                      VUES::VueV WB, VUES::VueK KB, int& ier) {
  std::vector<int> rangs;  // the ranks written, 0-based
  for (int r = 0; r < RANGS; ++r)
    if (r < 6 ? r < ndl && ILOC[std::size_t(r)] != 0 : r - 6 < ndl && IGLO[std::size_t(r - 6)] != 0)
      rangs.push_back(r);
  // Left unset: a request that succeeds writes its n points of every rank
  // asked for, and nothing else is read.
  const std::size_t taille = lignes.size() * rangs.size() * room;
  const auto colonnes = std::make_unique_for_overwrite<double[]>(taille);
  for (std::size_t i = 0, c = 0; i < lignes.size(); ++i)
    for (int r : rangs) lignes[i].LGN[std::size_t(r)] = std::span(colonnes.get(), taille).subspan(room * c++, room);
  const std::vector<int> ix = {2, 0, 0};
  int n = 0;
  Q::QRN_CALCUL_LIGNES_INFLUENCE(lignes, num, 1, x, pas, int(barres.size()), barres, ix, GROUPE_LOCAL, ILOC,
                                 GROUPE_GLOBAL, IGLO, n, f.TAB_DEB_PTS_BARRE, f.TAB_S, WA, WB, KB, ier);
  if (ier != 0) return false;
  f.BARRE_LE_LONG.assign(barres.size(), 1);
  Q::QRN_LIGNES_SENS_BARRES(f.BARRE_LE_LONG);
  // The closing points, ordinate 0: at the deck's end, where the line falls
  // to 0 (a jump, as sharp as at its start, where it is 0 before it), and
  // just after it.
  const std::size_t m = std::size_t(n);
  if (f.TAB_S.size() < m + POINTS_FERMETURE) f.TAB_S.resize(m + POINTS_FERMETURE);
  f.npts = n + POINTS_FERMETURE;
  f.TAB_S[m] = f.TAB_S[m - 1];
  f.TAB_S[m + 1] = f.TAB_S[m - 1] + pas / 10000.0;
  // Each block written once, rank after rank: a rank asked for takes its n
  // points then its closing 0s, any other rank 0s.
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    auto& bloc = f.BLOCS[blocs[i] - 1];
    bloc.clear();
    bloc.reserve(std::size_t(f.npts) * RANGS);
    for (int r = 0, k = 0; r < RANGS; ++r) {
      if (std::size_t(k) < rangs.size() && rangs[std::size_t(k)] == r) {
        const auto col = lignes[i].LGN[std::size_t(r)].first(m);
        bloc.insert(bloc.end(), col.begin(), col.end());
        bloc.insert(bloc.end(), std::size_t(POINTS_FERMETURE), 0.0);
        ++k;
      } else {
        bloc.insert(bloc.end(), std::size_t(f.npts), 0.0);
      }
    }
  }
  return true;
}

// The cases load a rank of the lines (ILOC, IGLO).
bool LOC_RANGS_CHARGES(std::span<const int> ILOC, std::span<const int> IGLO, int ndl) {
  bool rangs = false;
  for (int k = 0; k < ndl; ++k) rangs = rangs || ILOC[std::size_t(k)] != 0 || IGLO[std::size_t(k)] != 0;
  return rangs;
}

}  // namespace

std::span<const double> T_FAMILLE_LI::colonne(int b, int r) const {
  if (b < 1 || std::size_t(b) > BLOCS.size() || BLOCS[std::size_t(b - 1)].empty() || r < 1 || r > RANGS) return {};
  const auto& bloc = BLOCS[std::size_t(b - 1)];
  return std::span<const double>(bloc).subspan(std::size_t(r - 1) * std::size_t(npts), std::size_t(npts));
}

void LI_INIT_LI_PRINCIPALES(double pas, std::span<const int> barres, int& npts, VUES::VueV WA, VUES::VueV WB,
                            VUES::VueK KB, int& ier) {
  npts = 0;
  if (barres.empty()) {
    ier = Q::LGI_TABLIER_VIDE;
    return;
  }
  const std::vector<int> ix = {0, 0, 0}, zeros(6, 0);
  std::vector<int> deb(barres.size());
  std::vector<double> s, vide;
  int ind = 0, eq = 0;
  // Component 0: the points only, no line; asked of node 1, which every
  // structure has (not of a support, which may be elastic).
  Q::QRN_CALCUL_LIGNE_INFLUENCE(LI_NOEUD, 0, 1, 1, 0.0, pas, int(barres.size()), barres, ix, GROUPE_LOCAL, zeros,
                                GROUPE_GLOBAL, zeros, npts, deb, s, vide, vide, vide, vide, vide, vide, vide, vide,
                                vide, vide, vide, vide, ind, eq, WA, WB, KB, ier);
}

void LI_CALCUL_LI_PRINCIPALES(Objet objet, int num, double x, std::span<const char> demande, double pas,
                              std::span<const int> barres, std::span<const int> ILOC, std::span<const int> IGLO,
                              int ndl, int npts_max, T_FAMILLE_LI& f, bool& instable, int& equation, VUES::VueV WA,
                              VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  instable = false;
  equation = 0;
  const std::size_t nb = demande.size();
  f.BLOCS.assign(nb, {});
  if (!LOC_RANGS_CHARGES(ILOC, IGLO, ndl)) return;
  f.TAB_DEB_PTS_BARRE.assign(barres.size(), 0);
  // The deck's points, and those a section adds on its bar.
  std::size_t room = std::size_t(npts_max) + MARGE_POINTS;
  f.TAB_S.assign(room, 0.0);
  // Every block asked for, in one request: they share the points.
  std::vector<std::size_t> blocs;
  std::vector<Q::QRN_LIGNE_INFLUENCE> lignes;
  for (std::size_t b = 1; b <= nb; ++b) {
    if (!demande[b - 1]) continue;
    Q::QRN_LIGNE_INFLUENCE l;
    if (b <= std::size_t(ndl)) {
      l.TYPE_LI = objet == OBJ_APPUI ? LI_REACTION : objet == OBJ_NOEUD ? LI_NOEUD : LI_EFFORTS;
      l.RANG = int(b);
    } else if (b <= std::size_t(2 * ndl)) {
      l.TYPE_LI = LI_DEPLA;
      l.RANG = int(b) - ndl;
    } else {
      l.TYPE_LI = LI_DEPLA_LOCAL;
      l.RANG = int(b) - 2 * ndl;
    }
    l.IND_PIVOT = l.EQ_PIVOT = 0;
    blocs.push_back(b);
    lignes.push_back(l);
  }
  // A section's bar may take more points than the deck's count gave it (a
  // fine step spaces them afresh from the section, some more per bar than
  // the margin): the room is made larger and the lines asked again, at most
  // ESSAIS_PLACE times.
  constexpr int ESSAIS_PLACE = 3;
  for (int essai = 0; !lignes.empty(); ++essai) {
    if (LOC_CALCUL_BLOCS(lignes, blocs, num, x, pas, barres, ILOC, IGLO, ndl, room, f, WA, WB, KB, ier)) break;
    if (ier != Q::NOY_TABLEAU_COURT || essai == ESSAIS_PLACE) return;
    room = 2 * room;
    f.TAB_S.assign(room, 0.0);
    ier = 0;
  }
  for (const auto& l : lignes)
    if (l.IND_PIVOT == 0) instable = true, equation = l.EQ_PIVOT;
  f.TAB_S.resize(std::size_t(std::max(f.npts, 0)));
  if (objet == OBJ_SECTION) LOC_SECTION_EXACTE(f, num, x, barres);
}

bool LI_LIGNES_RESOLUES(std::span<const char> demande, std::span<const int> ILOC, std::span<const int> IGLO,
                        int ndl) {
  return LOC_RANGS_CHARGES(ILOC, IGLO, ndl) && std::any_of(demande.begin(), demande.end(), [](char c) { return c != 0; });
}

}  // namespace LI_CALCUL_LI_PRINCIPALES_MOD
