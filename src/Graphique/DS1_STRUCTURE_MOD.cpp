// The structure drawing and the location of its objects in a box.
#include "Graphique/DS1_STRUCTURE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XXDS2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace {

namespace A = DS1_X2A_MOD;
namespace B = DS1_X2B_MOD;
namespace M = MDL_MODELE_MOD;
namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace S = DS1_STRUCTURE_MOD;

using Point = std::array<double, 3>;

// What the marking and the projection give the drawing and the searches.
struct Projection {
  std::vector<std::int32_t> noeuds;  // internal numbers of the drawn nodes
  std::vector<double> xn, yn;        // their projected points
  std::vector<std::int32_t> barres;  // internal numbers of the drawn bars
  std::vector<double> xa, ya, xb, yb;  // drawn origin and far-end points
  std::vector<int> rotules;          // hinge code of each drawn bar: 1 origin, 2 far end, 3 both
  std::vector<double> xe0, ye0, xe1, ye1;  // eccentric segments: node point, end point
  std::vector<std::int32_t> appuis;  // internal numbers of the drawn supports
  std::vector<double> xs, ys;
  bool rotule = false;
};

// What the drawing of the structure reads of the session.
struct Trace {
  const A::Vue& vue;
  const XXDS7_PIL_MOD::Postes& postes;
  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres;
  const B::EtatFormat& format;
  DS1_RAPPELS_MOD::Rappels& rappels;
};

bool LOC_FINS(std::int32_t b, std::array<int, 2>& fins, VUES::VueV VB, VUES::VueK KB) {
  int nb = 0, ier = 0;
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, b, nb, fins, VB, KB, ier);
  return ier == 0 && fins[0] >= 1 && fins[0] <= M::MDL_NB_NOEUD && fins[1] >= 1 && fins[1] <= M::MDL_NB_NOEUD;
}

bool LOC_COORD(int n, Point& x, VUES::VueV VB, VUES::VueK KB) {
  x = {0, 0, 0};
  int ier = 0;
  Q::QRN_DEF_LECT_NOEUDS(0, n, std::span<double>(x.data(), std::size_t(M::MDL_NB_COORD)), VB, KB, ier);
  return ier == 0;
}

struct Excentrement {
  int ok1 = 0, ok2 = 0;
  Point e1{}, e2{};
  int ier = 0;
};
Excentrement LOC_EXC(std::int32_t b, VUES::VueV VB, VUES::VueK KB) {
  Excentrement e;
  const std::size_t d = std::size_t(M::MDL_NB_COORD);
  Q::QRN_DEF_LECT_EXC_BAR(0, b, e.ok1, std::span<double>(e.e1.data(), d), e.ok2, std::span<double>(e.e2.data(), d),
                          VB, KB, e.ier);
  // A bar without eccentricity answers "not defined": no eccentric end.
  if (e.ier == Q::DBA_EXC_NON_DEFINIE) e.ier = 0;
  return e;
}

// The marks of the objects to draw, by internal number: nodes (1 marked,
// below 0 marked and listed), bars, supports.
struct Marques {
  std::int32_t nn = 0, nb = 0, na = 0;
  std::vector<int> mn;
  std::vector<char> mb, ma;
  // By node, the bars at it that are not drawn: NON_CONSTRUITE a bar of
  // display state 0 (a phasing shown has not built it yet), CACHEE a bar
  // the selection hides.
  std::vector<char> attente;
};
enum : char { NON_CONSTRUITE = 1, CACHEE = 2 };

// Marks the bars drawn (visu: all) with their end nodes; with a list of
// bars, the listed ones only (liste by number); with a list of nodes or
// supports, their nodes only.
void LOC_MARQUER_BARRES(const B::EtatFormat& format, int ityplst, const std::vector<char>& liste, bool visu,
                        Marques& mq, VUES::VueV VB, VUES::VueK KB) {
  std::array<int, 2> f{};
  Point x0{}, x1{};
  for (std::int32_t i = 1; i <= mq.nb; ++i) {
    const std::int32_t w = B::MOT_BARRE(format, KB, i);
    if (!(visu || (w >= 0 && B::CHIFFRE(w, 4) != 0))) {
      if (LOC_FINS(i, f, VB, KB))
        for (const int n : f)
          if (n >= 1 && n <= mq.nn) mq.attente[std::size_t(n)] |= w < 0 ? CACHEE : NON_CONSTRUITE;
      continue;
    }
    if (ityplst == S::LISTE_BARRES && !liste[std::size_t(i)]) continue;
    if (!LOC_FINS(i, f, VB, KB) || !LOC_COORD(f[0], x0, VB, KB) || !LOC_COORD(f[1], x1, VB, KB)) continue;
    mq.mn[std::size_t(f[0])] = mq.mn[std::size_t(f[1])] = 1;
    if (ityplst != S::LISTE_NOEUDS && ityplst != S::LISTE_APPUIS) mq.mb[std::size_t(i)] = 1;
  }
}

// Marks the supports drawn (visu: all) on marked nodes; with a list of
// supports, the listed ones, their nodes marked as listed. Without a list,
// a support shown (display state not 0) whose node no drawn bar reaches
// because a phasing shown has not built them yet, and none there is
// hidden by the selection, is drawn with its node: a phasing that
// activates supports before their bars shows them at that step.
void LOC_MARQUER_APPUIS(const B::EtatFormat& format, int ityplst, const std::vector<char>& liste, bool visu,
                        Marques& mq, VUES::VueK KB) {
  const bool sans_liste = ityplst != S::LISTE_NOEUDS && ityplst != S::LISTE_APPUIS && ityplst != S::LISTE_BARRES;
  for (std::int32_t s = 1; s <= mq.na; ++s) {
    const std::int32_t n = B::NOEUD_APPUI(format, KB, s);
    if (n <= 0 || n > mq.nn) continue;
    if (!(visu || B::CHIFFRE(B::MOT_APPUI(format, KB, s), 4) != 0)) continue;
    if (mq.mn[std::size_t(n)] == 0) {
      if (!sans_liste || mq.attente[std::size_t(n)] != NON_CONSTRUITE) continue;
      mq.mn[std::size_t(n)] = 1;
    }
    if (ityplst == S::LISTE_APPUIS) {
      if (!liste[std::size_t(s)]) continue;
      mq.mn[std::size_t(n)] = -std::abs(mq.mn[std::size_t(n)]);
    }
    mq.ma[std::size_t(s)] = 1;
  }
}

// With a list of nodes or supports: the listed nodes only stay marked, and
// the supports on them.
void LOC_RESTREINDRE_AUX_LISTES(const B::EtatFormat& format, int ityplst, int nlst, const double* xlst, Marques& mq,
                                VUES::VueK KB) {
  if (ityplst == S::LISTE_NOEUDS)
    for (int k = 0; k < nlst; ++k) {
      const auto n = std::int32_t(std::trunc(xlst[k]));
      if (n >= 1 && n <= mq.nn) mq.mn[std::size_t(n)] = -std::abs(mq.mn[std::size_t(n)]);
    }
  if (ityplst != S::LISTE_NOEUDS && ityplst != S::LISTE_APPUIS) return;
  for (auto& m : mq.mn) m = m < 0 ? 1 : 0;
  for (std::int32_t s = 1; s <= mq.na; ++s) {
    const std::int32_t n = B::NOEUD_APPUI(format, KB, s);
    if (mq.ma[std::size_t(s)] && mq.mn[std::size_t(n)] == 0) mq.ma[std::size_t(s)] = 0;
  }
}

// Projects marked bar i (its ends, its eccentric segments, its hinges) into
// p; false: a kernel failure.
bool LOC_PROJETER_BARRE(const A::Vue& vue, int type, std::int32_t i, Projection& p, VUES::VueV VB, VUES::VueK KB) {
  std::array<int, 2> f{};
  const bool fins = LOC_FINS(i, f, VB, KB);
  const Excentrement e = LOC_EXC(i, VB, KB);
  std::array<double, 2> xd{}, yd{};
  bool ok = fins && e.ier == 0;
  for (int j = 0; j < 2 && ok; ++j) {
    Point pt{};
    ok = LOC_COORD(f[std::size_t(j)], pt, VB, KB);
    A::DS1_X2_PROJETER_POINT(vue, type, pt.data(), xd[std::size_t(j)], yd[std::size_t(j)]);
    if ((j == 0 ? e.ok1 : e.ok2) == 1) {
      const Point& ex = j == 0 ? e.e1 : e.e2;
      p.xe0.push_back(xd[std::size_t(j)]);
      p.ye0.push_back(yd[std::size_t(j)]);
      for (int c = 0; c < M::MDL_NB_COORD; ++c) pt[std::size_t(c)] += ex[std::size_t(c)];
      A::DS1_X2_PROJETER_POINT(vue, type, pt.data(), xd[std::size_t(j)], yd[std::size_t(j)]);
      p.xe1.push_back(xd[std::size_t(j)]);
      p.ye1.push_back(yd[std::size_t(j)]);
    }
  }
  int r1 = 0, r2 = 0, ier = 0;
  if (ok) Q::QRN_DEF_LECT_ARTICULATION_BAR(0, i, r1, r2, VB, KB, ier);
  if (ier == Q::DBA_ART_NON_DEFINIE) ier = 0;
  if (!ok || ier != 0) return false;
  p.barres.push_back(i);
  p.xa.push_back(xd[0]);
  p.ya.push_back(yd[0]);
  p.xb.push_back(xd[1]);
  p.yb.push_back(yd[1]);
  const int h = (r1 != 0 ? 1 : 0) + (r2 != 0 ? 2 : 0);
  p.rotules.push_back(h);
  p.rotule = p.rotule || h != 0;
  return true;
}

// Projects the marked objects into p, in internal order; false: a kernel
// failure on a bar.
bool LOC_PROJETER_MARQUES(const A::Vue& vue, const B::EtatFormat& format, const Marques& mq, Projection& p,
                          VUES::VueV VB, VUES::VueK KB) {
  const int type = M::MDL_TYPE_PB;
  Point x0{};
  for (std::int32_t n = 1; n <= mq.nn; ++n) {
    if (mq.mn[std::size_t(n)] == 0 || !LOC_COORD(n, x0, VB, KB)) continue;
    double xd = 0, yd = 0;
    A::DS1_X2_PROJETER_POINT(vue, type, x0.data(), xd, yd);
    p.noeuds.push_back(n);
    p.xn.push_back(xd);
    p.yn.push_back(yd);
  }
  for (std::int32_t i = 1; i <= mq.nb; ++i)
    if (mq.mb[std::size_t(i)] && !LOC_PROJETER_BARRE(vue, type, i, p, VB, KB)) return false;
  for (std::int32_t s = 1; s <= mq.na; ++s) {
    const std::int32_t n = B::NOEUD_APPUI(format, KB, s);
    if (!mq.ma[std::size_t(s)] || n <= 0 || mq.mn[std::size_t(n)] == 0 || !LOC_COORD(n, x0, VB, KB)) continue;
    double xd = 0, yd = 0;
    A::DS1_X2_PROJETER_POINT(vue, type, x0.data(), xd, yd);
    p.appuis.push_back(s);
    p.xs.push_back(xd);
    p.ys.push_back(yd);
  }
  return true;
}

// The kernel reads the marking and the projection need. ok false: a kernel
// failure on a bar that is drawn.
bool LOC_PROJETER(const A::Vue& vue, const B::EtatFormat& format, int ityplst, int nlst, const double* xlst, bool visu,
                  Projection& p, VUES::VueV VB, VUES::VueK KB) {
  Marques mq;
  mq.nn = M::MDL_NB_NOEUD;
  mq.nb = std::min(M::MDL_NB_BAR, format.DS1_GES_NBBARRE);
  mq.na = std::min(M::MDL_NB_APPUI, format.DS1_GES_NBAPPUI);
  // The listed internal numbers, by number.
  const std::int32_t nmax = std::max({mq.nn, mq.nb, mq.na});
  std::vector<char> liste(std::size_t(nmax) + 1, 0);
  for (int k = 0; k < nlst; ++k) {
    const auto i = std::int32_t(std::trunc(xlst[k]));
    if (i >= 1 && i <= nmax) liste[std::size_t(i)] = 1;
  }
  mq.mn.assign(std::size_t(mq.nn) + 1, 0);
  mq.mb.assign(std::size_t(mq.nb) + 1, 0);
  mq.ma.assign(std::size_t(mq.na) + 1, 0);
  mq.attente.assign(std::size_t(mq.nn) + 1, 0);
  LOC_MARQUER_BARRES(format, ityplst, liste, visu, mq, VB, KB);
  LOC_MARQUER_APPUIS(format, ityplst, liste, visu, mq, KB);
  LOC_RESTREINDRE_AUX_LISTES(format, ityplst, nlst, xlst, mq, KB);
  return LOC_PROJETER_MARQUES(vue, format, mq, p, VB, KB);
}

bool LOC_DEDANS(double x, double y, const std::array<double, 4>& b) {
  return b[0] <= x && x <= b[2] && b[1] <= y && y <= b[3];
}

void LOC_CHERCHER(const A::Vue& vue, const XXDS7_PIL_MOD::Postes& postes, int imode, const Projection& p,
                  const double* xybt, int& ntrouv, double* xtrouv) {
  std::array<double, 4> b{};
  DS1_TRANSFORMCOORDECRANUSER(vue, postes, xybt, b[0], b[1], b[2], b[3]);
  if (imode == S::MODE_PREMIER) {
    for (std::size_t k = 0; k < p.noeuds.size(); ++k) {
      if (!LOC_DEDANS(p.xn[k], p.yn[k], b)) continue;
      ntrouv = S::TROUVE_NOEUD;
      xtrouv[0] = p.noeuds[k];
      return;
    }
    for (std::size_t k = 0; k < p.barres.size(); ++k) {
      const double xa = p.xa[k], ya = p.ya[k], xb = p.xb[k], yb = p.yb[k];
      if ((xa < b[0] && xb < b[0]) || (xa > b[2] && xb > b[2]) || (ya < b[1] && yb < b[1]) ||
          (ya > b[3] && yb > b[3]))
        continue;
      // An end inside the box is a node's business.
      if (LOC_DEDANS(xa, ya, b) || LOC_DEDANS(xb, yb, b)) continue;
      if (!DS1_SEGMENT_COUPE_BOITE(xa, ya, xb, yb, b[0], b[1], b[2], b[3])) continue;
      ntrouv = S::TROUVE_BARRE;
      xtrouv[0] = p.barres[k];
      return;
    }
    return;
  }
  if (imode == S::MODE_BARRES) {
    for (std::size_t k = 0; k < p.barres.size(); ++k)
      if (LOC_DEDANS(p.xa[k], p.ya[k], b) && LOC_DEDANS(p.xb[k], p.yb[k], b)) xtrouv[ntrouv++] = p.barres[k];
    return;
  }
  for (std::size_t k = 0; k < p.noeuds.size(); ++k)
    if (LOC_DEDANS(p.xn[k], p.yn[k], b)) xtrouv[ntrouv++] = p.noeuds[k];
}

// Digit p of the word, and, when it is 2 (shown once), its colour 1 and the
// digit cleared.
template <class Mot>
int LOC_DRAPEAU(Mot&& mot, int p, bool& une_fois) {
  const std::int32_t w = mot;
  const int d = B::CHIFFRE(w, p);
  une_fois = d == 2;
  if (une_fois) {
    std::int32_t u = 2;
    for (int i = 1; i < p; ++i) u *= 10;
    mot = w < 0 ? w + u : w - u;
  }
  return d;
}

// Colour of a bar or support word: the show-selection colours, else by its
// display state.
int LOC_COULEUR(std::int32_t w, bool visu, int couleur_visu) {
  if (visu) return w < 1 ? 13 : couleur_visu;
  switch (B::CHIFFRE(w, 4)) {
    case 1: return int(std::abs(w) % 1000);
    case 3: return 13;
    default: return 0;
  }
}

struct Caches {
  int texte = -1, trait = -1, marque = -1;
  double hauteur = 0;  // text height in user units
};

void LOC_TEXTE(const Trace& trace, Caches& c, int couleur) {
  if (couleur == c.texte) return;
  const std::size_t j = std::size_t(std::clamp(trace.vue.DS1_JEU_PARAMETRES, 1, 2) - 1);
  double l = 0;
  A::DS1_X2_FIXERTAILLEUSERCOULEURCARACT(trace.vue, trace.postes, 1, 0.85 * trace.vue.DS1_CAD_XCAR[j],
                                         0.85 * trace.vue.DS1_CAD_YCAR[j], couleur, l, c.hauteur);
  c.texte = couleur;
}
void LOC_TRAIT(const Trace& trace, Caches& c, int couleur) {
  if (couleur == c.trait) return;
  A::DS1_X2_FIXERCOULEURTYPETRAIT(trace.postes, trace.parametres, couleur, 1);
  c.trait = couleur;
}
void LOC_NUMERO(const Trace& trace, double x, double y, std::int32_t num) {
  const std::string t = std::to_string(num);
  A::DS1_X2_ECRITURECHAINECARACT(trace.postes, x, y, t, int(t.size()));
}

// The local axes of bar b from the middle of its axis, 3 e long.
void LOC_AXES(const Trace& trace, std::int32_t b, double e, VUES::VueV VB, VUES::VueK KB) {
  double L = 0;
  std::array<double, 9> R{};
  Point O{};
  int ier = 0;
  const bool espace = M::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE;
  Q::QRN_LECT_MATRICE_K_BAR(6, b, L, std::span<double>(R.data(), espace ? 9 : std::size_t(M::MDL_NB_COORD)),
                            std::span<double>(O.data(), std::size_t(M::MDL_NB_COORD)), VB, KB, ier);
  if (ier != 0) return;
  if (!espace) {
    // A plane bar's frame from its direction cosines.
    const double c = R[0], s = R[1];
    R = {c, s, 0, -s, c, 0, 0, 0, 1};
  }
  Point Qm = O;
  for (int k = 0; k < M::MDL_NB_COORD; ++k) Qm[std::size_t(k)] += 0.5 * L * R[std::size_t(k)];
  const std::array<double, 3> comp{3 * e, 3 * e, 3 * e};
  int statut = 0;
  DS1_RAPPELS_MOD::DS1_DESSIN_FLECHEVECTEUR(trace.rappels, 0, M::MDL_TYPE_PB, 1, 2, 1.0, 1, Qm.data(), comp.data(),
                                            R.data(), statut);
}

// Draws projected bar k of p (mark size e): its number, its direction
// arrow, its local axes as its flags ask, then its line.
void LOC_DESSINER_BARRE(const Trace& trace, const Projection& p, std::size_t k, double e, bool visu, Caches& c,
                        VUES::VueV VB, VUES::VueK KB) {
  const std::int32_t i = p.barres[k];
  auto mot = B::MOT_BARRE(trace.format, KB, i);
  const int col = LOC_COULEUR(mot, visu, A::DR1_ICOUL_BARRE(trace.parametres));
  const double xa = p.xa[k], ya = p.ya[k], xb = p.xb[k], yb = p.yb[k];
  const double xm = 0.5 * (xa + xb), ym = 0.5 * (ya + yb);
  bool une = false;
  if (LOC_DRAPEAU(mot, 5, une) != 0) {
    LOC_TEXTE(trace, c, une ? 1 : col);
    LOC_NUMERO(trace, xm, ym, std::abs(PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(i - 1)]));
  }
  if (LOC_DRAPEAU(mot, 6, une) != 0) {
    double dx = xb - xa, dy = yb - ya;
    const double l = std::hypot(dx, dy);
    if (l > 0) {
      dx /= l;
      dy /= l;
    }
    const double nx = -dy, ny = dx;
    const double cx[3] = {xm - e * dx + 0.8 * e * nx, xm, xm - e * dx - 0.8 * e * nx};
    const double cy[3] = {ym - e * dy + 0.8 * e * ny, ym, ym - e * dy - 0.8 * e * ny};
    LOC_TRAIT(trace, c, une ? 1 : col);
    A::DS1_X2_ECRITURE_POLYGONE(3, cx, cy);
  }
  if (LOC_DRAPEAU(mot, 7, une) != 0) {
    LOC_TRAIT(trace, c, une ? 1 : col);
    LOC_AXES(trace, i, e, VB, KB);
  }
  LOC_TRAIT(trace, c, col);
  const double lx[2] = {xa, xb}, ly[2] = {ya, yb};
  A::DS1_X2_ECRITURE_POLYGONE(2, lx, ly);
}

// Draws p's node marks (parameter set j), and the numbers their flags ask
// at e above and right.
void LOC_DESSINER_NOEUDS(const Trace& trace, const Projection& p, std::size_t j, double e, Caches& c, VUES::VueK KB) {
  A::DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(trace.vue, trace.postes, trace.parametres.DS1_MRQ_XTLNED[j],
                                         trace.parametres.DS1_MRQ_IMQNED[j], A::DR1_ICOUL_NOEUD(trace.parametres));
  QOR_BEKGKS_IHM::BEK_POLYMARQUE0(int(p.xn.size()), p.xn.data(), p.yn.data());
  for (std::size_t k = 0; k < p.noeuds.size(); ++k) {
    bool une = false;
    if (LOC_DRAPEAU(B::MOT_NOEUD(trace.format, KB, p.noeuds[k]), 4, une) == 0) continue;
    LOC_TEXTE(trace, c, une ? 1 : A::DR1_ICOUL_NUM_NOEUD(trace.parametres));
    // Above and right of the node, clear of its mark and of a support's.
    LOC_NUMERO(trace, p.xn[k] + e, p.yn[k] + 0.5 * e, PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(p.noeuds[k] - 1)]);
  }
}

// Draws the hinge marks at the bar ends of p that have one (parameter set j).
void LOC_DESSINER_ROTULES(const Trace& trace, const Projection& p, std::size_t j) {
  A::DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(trace.vue, trace.postes, trace.parametres.DS1_MRQ_XTLART[j],
                                         trace.parametres.DS1_MRQ_IMQART[j], A::DR1_ICOUL_ARTIC(trace.parametres));
  for (std::size_t k = 0; k < p.barres.size(); ++k) {
    const int h = p.rotules[k];
    if (h == 0) continue;
    if (h != 2) A::DS1_X2_ECRITUREPOLYMARQUE(1, &p.xa[k], &p.ya[k]);
    if (h != 1) A::DS1_X2_ECRITUREPOLYMARQUE(1, &p.xb[k], &p.yb[k]);
  }
}

// Draws p's support marks (parameter set j) in their colours, and the
// numbers their flags ask at e below and right.
void LOC_DESSINER_APPUIS(const Trace& trace, const Projection& p, std::size_t j, double e, bool visu, Caches& c,
                         VUES::VueK KB) {
  for (std::size_t k = 0; k < p.appuis.size(); ++k) {
    const std::int32_t s = p.appuis[k];
    auto mot = B::MOT_APPUI(trace.format, KB, s);
    const int col = LOC_COULEUR(mot, visu, A::DR1_ICOUL_APPUI(trace.parametres));
    if (col != c.marque) {
      A::DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(trace.vue, trace.postes, trace.parametres.DS1_MRQ_XTLAPP[j],
                                             trace.parametres.DS1_MRQ_IMQAPP[j], col);
      c.marque = col;
    }
    A::DS1_X2_ECRITUREPOLYMARQUE(1, &p.xs[k], &p.ys[k]);
    bool une = false;
    if (LOC_DRAPEAU(mot, 5, une) != 0) {
      LOC_TEXTE(trace, c, une ? 1 : A::DR1_ICOUL_APPUI(trace.parametres));
      // Below and right of the support, its top half a mark below the node
      // number's base.
      LOC_NUMERO(trace, p.xs[k] + e, p.ys[k] - 0.5 * e - c.hauteur,
                 std::abs(PRS_MOD::PRS_LST_NUM_EXT_APPUI[std::size_t(s - 1)]));
    }
  }
}

void LOC_DESSINER(const Trace& trace, const Projection& p, double e, bool visu, VUES::VueV VB, VUES::VueK KB) {
  const std::size_t j = std::size_t(std::clamp(trace.vue.DS1_JEU_PARAMETRES, 1, 2) - 1);
  Caches c;
  if (!p.barres.empty()) {
    LOC_TEXTE(trace, c, A::DR1_ICOUL_BARRE(trace.parametres));
    c.texte = -1;
    for (std::size_t k = 0; k < p.barres.size(); ++k) LOC_DESSINER_BARRE(trace, p, k, e, visu, c, VB, KB);
  }
  if (!p.xe0.empty()) {
    LOC_TRAIT(trace, c, A::DR1_ICOUL_EXCENTR(trace.parametres));
    for (std::size_t k = 0; k < p.xe0.size(); ++k) {
      const double lx[2] = {p.xe0[k], p.xe1[k]}, ly[2] = {p.ye0[k], p.ye1[k]};
      A::DS1_X2_ECRITURE_POLYGONE(2, lx, ly);
    }
  }
  if (!p.noeuds.empty()) LOC_DESSINER_NOEUDS(trace, p, j, e, c, KB);
  if (p.rotule) LOC_DESSINER_ROTULES(trace, p, j);
  LOC_DESSINER_APPUIS(trace, p, j, e, visu, c, KB);
}

}  // namespace

void DS1_GESTION_DESSIN_STRUCTURE(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue,
                                  const DS1_X2B_MOD::EtatFormat& format, const XXDS7_PIL_MOD::Postes& postes,
                                  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                  DS1_RAPPELS_MOD::Rappels& rappels, int imode, int ityplst, int nlst,
                                  const double* xlst, bool lcentre, const double* xybt, int& ntrouv, double* xtrouv,
                                  VUES::VueV VB, VUES::VueK KB) {
  namespace X = DS1_X2_MOD;
  ntrouv = 0;
  if (xtrouv) xtrouv[0] = 0.0;
  if (KB.taille() == 0) return;
  int drapeau = 0;
  DS1_MODEVISUALISATIONSELECTIONS(vue, 0, drapeau);
  const bool visu = (drapeau & 1) != 0;
  Projection p;
  if (!LOC_PROJETER(vue, format, ityplst, nlst, xlst, visu, p, VB, KB)) {
    QORERR_MOD::QORERR_SIGNALER(1069, 1);
    return;
  }
  // Extent of this drawing: that of the bar ends when bars are drawn, else
  // that of the nodes.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  bool propre = false;
  if (!p.noeuds.empty()) {
    A::DS1_X2_RECHERCHEEXTREMADESSIN(int(p.xn.size()), p.xn.data(), p.yn.data(), xmin, xmax, ymin, ymax);
    X::DS1_X2_ELARGIR_EXTREMA(etendue, xmin, xmax, ymin, ymax);
    propre = true;
  }
  if (!p.barres.empty()) {
    std::vector<double> xx(p.xa), yy(p.ya);
    xx.insert(xx.end(), p.xb.begin(), p.xb.end());
    yy.insert(yy.end(), p.yb.begin(), p.yb.end());
    A::DS1_X2_RECHERCHEEXTREMADESSIN(int(xx.size()), xx.data(), yy.data(), xmin, xmax, ymin, ymax);
    X::DS1_X2_ELARGIR_EXTREMA(etendue, xmin, xmax, ymin, ymax);
    propre = true;
  }
  etendue.DS1_NB_POINTS_DESSIN = int(p.barres.size() + p.noeuds.size());
  if (!vue.DS1_CADRAGE_FAIT) {
    if (!(lcentre && propre)) {
      xmin = etendue.DS1_XMIN_DESSIN;
      xmax = etendue.DS1_XMAX_DESSIN;
      ymin = etendue.DS1_YMIN_DESSIN;
      ymax = etendue.DS1_YMAX_DESSIN;
    }
    int statut = 0;
    DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(vue, postes, parametres, 0, xmin, xmax, ymin, ymax,
                                                          etendue.DS1_NB_POINTS_DESSIN, statut);
    if (statut != 0) return;
    vue.DS1_CADRAGE_FAIT = true;
  }
  if (!vue.DS1_ZOOM_APPLIQUE) {
    A::DS1_X2_CALCULCOORDUSER_ZOOM(vue, vue.DS1_ZOOM_XC, vue.DS1_ZOOM_YC, vue.DS1_ZOOM_FACTEUR);
    vue.DS1_ZOOM_APPLIQUE = true;
  }
  const int t = postes.DS1_PRM_ITRN[std::size_t(A::DS1_SORTIE(postes) - 1)][1];
  if (t != 0) BEK_TRNS_MOD::BEK_FX_TRANSFORMATION(t);
  A::DS1_X2_FIXERFENETREUSER(vue);
  double rx = 0, ry = 0;
  DS1_CALCULCOORDECRANUSER(vue, postes, rx, ry);
  const double e = 0.002 * rx;
  if (imode == DS1_STRUCTURE_MOD::MODE_DESSIN) {
    LOC_DESSINER({vue, postes, parametres, format, rappels}, p, e, visu, VB, KB);
  } else if (imode >= DS1_STRUCTURE_MOD::MODE_PREMIER && imode <= DS1_STRUCTURE_MOD::MODE_NOEUDS && xybt && xtrouv) {
    LOC_CHERCHER(vue, postes, imode, p, xybt, ntrouv, xtrouv);
  }
}
