// Several influence lines of one object in one request of the facade
// (QRN_CALCUL_LIGNES_INFLUENCE): the bits of the same lines asked one after
// the other, for every kind of line and every kind of deck bar (constant,
// linear and foundation laws, offsets, a bar drawn backwards, a space frame
// with an eccentric shear centre), both result groups of each kind, on one
// thread and on several, on a stiffness to be factorised and on a factorised
// one; the pivot report of the solve that factorises; K's right-hand side
// after the request; the failures, which stop where line after line would;
// and the law's kept moments, which follow a change of section or spacing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Noyau_double/QOR_LGN_INFLUENCE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "ZoneFacade.hpp"

namespace {

constexpr double E = 3e10, G = 1.2e10;
const Constantes SECTION = {0.5, 0.0, 0.05};

// The same bits (a -0.0 is not a 0.0).
template <class T>
bool memes_bits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// The studied object and the common arguments of its lines.
struct Objet {
  int num = 1, type_abs = 0;
  double x = 0.5, pas = 0.5;
  std::vector<int> barres, ix = {2, 0, 0};
  int groupe_a = 0;
  std::vector<int> ic = {1, 1, 1, 1, 1, 1};
  int groupe_b = 1;
  std::vector<int> id = {1, 1, 1, 1, 1, 1};
};
using Demandes = std::vector<std::array<int, 2>>;  // (TYPE_LI, RANG) of each line

// Everything the lines give, and K's right-hand side afterwards.
struct Resultat {
  int ier = -1, nb_pts = -1;
  std::vector<int> deb = std::vector<int>(8, -3), ind, eq;
  std::vector<double> S = std::vector<double>(2000, -1.0), second;
  std::vector<std::array<std::vector<double>, 12>> lignes;
  explicit Resultat(std::size_t n) : ind(n, 9), eq(n, 9), lignes(n) {
    for (auto& l : lignes)
      for (auto& v : l) v.assign(1000, -7.0);
  }
};

std::vector<double> second_membre(ZoneFacade& z) {
  std::vector<std::int32_t> rangs(std::size_t(Q::QRN_NB_NOEUDS_MAX(z.KB)));
  for (std::size_t r = 0; r < rangs.size(); ++r) rangs[r] = std::int32_t(r + 1);
  std::vector<double> dn(rangs.size() * std::size_t(Q::QRN_NB_DDL(z.KB)));
  QOR_M6_MATRICE::GEN_MAT_TAB_DN(dn, rangs, z.KB, z.WB);
  return dn;
}

// Line after line, stopping at the first that fails.
Resultat une_par_une(ZoneFacade& z, const Objet& o, const Demandes& d) {
  Resultat r(d.size());
  for (std::size_t i = 0; i < d.size(); ++i) {
    auto& L = r.lignes[i];
    Q::QRN_CALCUL_LIGNE_INFLUENCE(d[i][0], d[i][1], o.num, o.type_abs, o.x, o.pas, int(o.barres.size()),
                                  o.barres, o.ix, o.groupe_a, o.ic, o.groupe_b, o.id, r.nb_pts, r.deb, r.S,
                                  L[0], L[1], L[2], L[3], L[4], L[5], L[6], L[7], L[8], L[9], L[10], L[11],
                                  r.ind[i], r.eq[i], z.WB, z.WB, z.KB, r.ier);
    if (r.ier != 0) break;
  }
  r.second = second_membre(z);
  return r;
}

// In one request, on `fils` threads (0: the processors the run may use).
Resultat ensemble(ZoneFacade& z, const Objet& o, const Demandes& d, int fils) {
  Resultat r(d.size());
  std::vector<Q::QRN_LIGNE_INFLUENCE> l(d.size());
  for (std::size_t i = 0; i < d.size(); ++i) {
    l[i].TYPE_LI = d[i][0], l[i].RANG = d[i][1], l[i].IND_PIVOT = 9, l[i].EQ_PIVOT = 9;
    for (std::size_t k = 0; k < 12; ++k) l[i].LGN[k] = r.lignes[i][k];
  }
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_NB_FILS(fils);
  Q::QRN_CALCUL_LIGNES_INFLUENCE(l, o.num, o.type_abs, o.x, o.pas, int(o.barres.size()), o.barres, o.ix,
                                 o.groupe_a, o.ic, o.groupe_b, o.id, r.nb_pts, r.deb, r.S, z.WB, z.WB, z.KB,
                                 r.ier);
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_NB_FILS(0);
  for (std::size_t i = 0; i < d.size(); ++i) r.ind[i] = l[i].IND_PIVOT, r.eq[i] = l[i].EQ_PIVOT;
  r.second = second_membre(z);
  return r;
}

// Lines up to `n` (all: -1) compared bit for bit.
void comparer(const Resultat& a, const Resultat& b, int n = -1) {
  EXPECT_EQ(a.ier, b.ier);
  EXPECT_EQ(a.nb_pts, b.nb_pts);
  EXPECT_EQ(a.deb, b.deb);
  EXPECT_TRUE(memes_bits(a.S, b.S));
  const std::size_t m = n < 0 ? a.lignes.size() : std::size_t(n);
  for (std::size_t i = 0; i < m; ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(a.ind[i], b.ind[i]);
    EXPECT_EQ(a.eq[i], b.eq[i]);
    for (std::size_t k = 0; k < 12; ++k) EXPECT_TRUE(memes_bits(a.lignes[i][k], b.lignes[i][k])) << "output " << k;
  }
  EXPECT_TRUE(memes_bits(a.second, b.second)) << "K's right-hand side";
}

// A bar of any law through the facade's older arrays, active.
void barre_caras(ZoneFacade& z, int num, int o, int e, std::array<int, 4> entete, std::vector<double> c,
                 std::vector<double> c2 = {}) {
  int ier = -1, nb = 0;
  std::array<int, 2> nn = {o, e};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, num, nb, nn, z.WB, z.KB, ier);
  std::array<double, 2> modules = {E, G};
  std::array<double, 27> c1{};
  std::array<double, 506> g2{};
  std::copy(c.begin(), c.end(), c1.begin());
  std::copy(c2.begin(), c2.end(), g2.begin());
  std::vector<double> special(28, 0.0);
  bool opt = false;
  Q::QRN_CARA_RDM_BAR(1, num, entete, modules, c1, g2, opt, special, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(z.activer(num), 0);
}

void construire(ZoneFacade& z) {
  int ier = -1;
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
}

// Two spans of 10 along x, bar 2 drawn from node 3 (at `n3`) back to node
// 2; node 1 held along x and y.
void deux_travees_vers(ZoneFacade& z, std::array<double, 2> n3) {
  ASSERT_EQ(z.creer(210, 3, 2, 3), 0);
  z.noeud(1, {0.0, 0.0});
  z.noeud(2, {10.0, 0.0});
  z.noeud(3, {n3[0], n3[1]});
  z.barre(1, 1, 2, E, G, SECTION);
  z.barre(2, 3, 2, E, G, SECTION);
  z.appui_rigide(1, 1, {1, 1, 0});
  z.appui_rigide(2, 2, {0, 1, 0});
  z.appui_rigide(3, 3, {0, 1, 0});
  construire(z);
}
void deux_travees(ZoneFacade& z) { deux_travees_vers(z, {20.0, 0.0}); }

// A deck of four bars of four laws (nodes every 8 along x): constant, linear
// along the bar, on an elastic foundation of two zones, constant with end
// offsets; a column under node 3.
void quatre_lois(ZoneFacade& z) {
  ASSERT_EQ(z.creer(210, 6, 5, 3), 0);
  for (int n = 1; n <= 5; ++n) z.noeud(n, {8.0 * (n - 1), 0.0});
  z.noeud(6, {16.0, -6.0});
  z.barre(1, 1, 2, E, G, SECTION);
  barre_caras(z, 2, 2, 3, {1, 0, 2, 0}, {0.5, 0.2, 0.05, 0.0, 0.8, 0.3, 0.09});
  barre_caras(z, 3, 3, 4, {2, 0, 0, 2}, {}, {0.5, 0.05, 0, 0, 0, 0, 1e7, 2e7, 4.0, 3e7, 1e7, 8.0});
  z.barre_inactive(4, 4, 5, E, G, SECTION);
  int ok = 1, ier = -1;
  std::vector<double> e1 = {0.0, 0.2}, e2 = {0.1, -0.3};
  Q::QRN_DEF_LECT_EXC_BAR(1, 4, ok, e1, ok, e2, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(z.activer(4), 0);
  z.barre(5, 6, 3, E, G, SECTION);
  z.appui_rigide(1, 1, {1, 1, 0});
  z.appui_rigide(2, 5, {0, 1, 0});
  z.appui_rigide(3, 6, {1, 1, 1});
  construire(z);
}

// A space frame deck of two bars along x with an eccentric shear centre; a
// cross bar along y at node 2.
void espace_excentre(ZoneFacade& z) {
  ASSERT_EQ(z.creer(310, 4, 3, 3), 0);
  z.noeud(1, {0, 0, 0});
  z.noeud(2, {8, 0, 0});
  z.noeud(3, {16, 0, 0});
  z.noeud(4, {8, 5, 0});
  const std::vector<double> c = {0.5, 0.3, 0.3, 0.01, 0.05, 0.03, 0.08, 0.1, -0.05};
  barre_caras(z, 1, 1, 2, {1, 1, 1, 0}, c);
  barre_caras(z, 2, 2, 3, {1, 1, 1, 0}, c);
  z.barre(3, 2, 4, E, G, {0.4, 0.0, 0.0, 0.01, 0.02, 0.02, 0.04});
  z.appui_rigide(1, 1, {1, 1, 1, 1, 0, 0});
  z.appui_rigide(2, 3, {0, 1, 1, 1, 0, 0});
  z.appui_rigide(3, 4, {1, 1, 1, 1, 1, 1});
  construire(z);
}

struct Cas {
  const char* id;
  std::function<void(ZoneFacade&)> structure;
  Objet objet;
  Demandes lignes;
};

std::vector<Cas> les_cas() {
  std::vector<Cas> c;
  Objet o;
  o.barres = {1, 2};
  o.num = 1;
  c.push_back({"support reaction, two ranks", deux_travees, o, {{5, 1}, {5, 2}}});
  o.num = 2;
  c.push_back({"node displacement, three ranks", deux_travees, o, {{6, 1}, {6, 2}, {6, 3}}});
  o.num = 2, o.x = 0.25;
  Demandes barre;
  for (int t = 1; t <= 4; ++t)
    for (int r = 1; r <= 3; ++r) barre.push_back({t, r});
  c.push_back({"section on a deck bar, every bar kind", deux_travees, o, barre});
  o.groupe_a = 2, o.groupe_b = 3;
  c.push_back({"effort-type groups", deux_travees, o, barre});
  o = Objet{};
  o.barres = {1, 2, 3, 4}, o.ix = {1, 1, 0};
  o.num = 5, o.x = 0.4;
  c.push_back({"four laws, section off the deck", quatre_lois, o, {{2, 1}, {2, 2}, {2, 3}, {4, 2}}});
  o.num = 2, o.x = 0.3;
  c.push_back({"four laws, section on the linear bar", quatre_lois, o, barre});
  o.groupe_a = 3, o.groupe_b = 2, o.x = 0.6, o.num = 3;
  c.push_back({"four laws, section on the foundation bar", quatre_lois, o, {{1, 2}, {2, 3}, {3, 2}}});
  o = Objet{};
  o.barres = {1, 2}, o.num = 1, o.x = 0.75;
  Demandes espace;
  for (int t : {2, 4, 3})
    for (int r = 1; r <= 6; ++r) espace.push_back({t, r});
  c.push_back({"space frame, eccentric shear centre", espace_excentre, o, espace});
  return c;
}

// A case on three zones of its structure (a reference and two to compare),
// twice on the same zones: the first request factorises K, the second
// finds it factorised.
template <class F>
void deux_fois_sur_trois_zones(const Cas& c, F&& corps) {
  ZoneFacade ref, un, quatre;
  c.structure(ref);
  c.structure(un);
  c.structure(quatre);
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois == 1 ? "K to be factorised" : "K factorised");
    corps(ref, un, quatre);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Each case twice on the same zones (the first request factorises K), on
// one thread and on four, against line after line.
TEST(QrnCalculLignesInfluence, OneRequestGivesTheBitsOfLineAfterLine) {
  for (const Cas& c : les_cas()) {
    SCOPED_TRACE(c.id);
    deux_fois_sur_trois_zones(c, [&](ZoneFacade& seq, ZoneFacade& un, ZoneFacade& quatre) {
      const Resultat attendu = une_par_une(seq, c.objet, c.lignes);
      ASSERT_EQ(attendu.ier, 0);
      comparer(ensemble(un, c.objet, c.lignes, 1), attendu);
      comparer(ensemble(quatre, c.objet, c.lignes, 4), attendu);
    });
  }
}

// A stiff link beside a soft beam: the solve that factorises K warns on
// the link's end; that report is the first line's, the later lines' solves
// reuse the factors (-1, equation 0).
TEST(QrnCalculLignesInfluence, TheFirstLineCarriesThePivotReport) {
  const auto structure = [](ZoneFacade& z) {
    ASSERT_EQ(z.creer(210, 4, 3, 2), 0);
    for (int n = 1; n <= 3; ++n) z.noeud(n, {5.0 * (n - 1), 0.0});
    z.noeud(4, {10.1, 0.0});
    z.barre(1, 1, 2, E, G, {1.0, 0.0, 0.1});
    z.barre(2, 2, 3, E, G, {1.0, 0.0, 0.1});
    z.barre(3, 3, 4, E, G, {1e9, 0.0, 1e8});
    z.appui_rigide(1, 1, {1, 1, 0});
    z.appui_rigide(2, 3, {0, 1, 0});
    construire(z);
  };
  ZoneFacade seq, lot;
  structure(seq);
  structure(lot);
  Objet o;
  o.barres = {1, 2}, o.num = 2;
  const Demandes d = {{6, 2}, {6, 3}, {6, 1}};
  const Resultat attendu = une_par_une(seq, o, d);
  ASSERT_EQ(attendu.ier, 0);
  ASSERT_EQ(attendu.ind[0], 0);
  EXPECT_GT(attendu.eq[0], 0);
  const Resultat r = ensemble(lot, o, d, 0);
  comparer(r, attendu);
  EXPECT_EQ(r.ind[1], -1);
  EXPECT_EQ(r.eq[2], 0);
}

// A failed line stops the request where line after line stops: the lines
// before it as they would be, K's right-hand side the last solved one's.
TEST(QrnCalculLignesInfluence, FailuresStopWhereLineAfterLineStops) {
  struct Echec {
    const char* id;
    Demandes lignes;
    int avant;  // lines computed before the failure
    int code;
  };
  const Echec echecs[] = {
      {"a free direction of the support", {{5, 2}, {5, 1}, {5, 2}}, 1, Q::LGI_DIRECTION_LIBRE},
      {"a rank beyond NDL", {{5, 2}, {5, 2}, {5, 4}}, 2, 48080},
  };
  for (const Echec& e : echecs) {
    SCOPED_TRACE(e.id);
    ZoneFacade seq, lot;
    deux_travees(seq);
    deux_travees(lot);
    Objet o;
    o.barres = {1, 2}, o.num = 2;
    for (int fois = 1; fois <= 2; ++fois) {
      const Resultat attendu = une_par_une(seq, o, e.lignes);
      EXPECT_EQ(attendu.ier, e.code);
      comparer(ensemble(lot, o, e.lignes, 0), attendu, e.avant);
    }
  }
  // A refused group: after the first line's solve, as line after line.
  ZoneFacade seq, lot;
  deux_travees(seq);
  deux_travees(lot);
  Objet o;
  o.barres = {1, 2}, o.num = 2, o.groupe_b = 4;
  const Demandes d = {{6, 1}, {6, 2}};
  const Resultat attendu = une_par_une(seq, o, d);
  EXPECT_EQ(attendu.ier, Q::LGI_GROUPE_B);
  comparer(ensemble(lot, o, d, 0), attendu, 1);
}

// Lines that cannot share the first one's points, an empty request, short
// arrays and lines of RANG 0.
TEST(QrnCalculLignesInfluence, WhatARequestRefusesOrLeaves) {
  ZoneFacade z;
  deux_travees(z);
  Objet o;
  o.barres = {1, 2}, o.num = 2;
  Resultat r = ensemble(z, o, {{5, 2}, {1, 3}}, 0);
  EXPECT_EQ(r.ier, Q::LGI_TYPE);
  EXPECT_EQ(r.nb_pts, -1);
  EXPECT_EQ(r.lignes[0][1][0], -7.0);
  EXPECT_EQ(ensemble(z, o, {}, 0).ier, Q::LGI_TYPE);
  // A line of RANG 0 is left as it is; the others are computed.
  ZoneFacade seq;
  deux_travees(seq);
  const Resultat attendu = une_par_une(seq, o, {{6, 1}, {6, 2}});
  r = ensemble(z, o, {{6, 1}, {6, 0}, {6, 2}}, 0);
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(r.ind[1], 9);
  for (const auto& v : r.lignes[1]) EXPECT_EQ(v[0], -7.0);
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_TRUE(memes_bits(r.lignes[0][k], attendu.lignes[0][k]));
    EXPECT_TRUE(memes_bits(r.lignes[2][k], attendu.lignes[1][k]));
  }
  // The third line's array too short for the points: nothing computed.
  std::vector<Q::QRN_LIGNE_INFLUENCE> l(3);
  std::vector<std::vector<double>> v(3, std::vector<double>(1000, -7.0));
  for (int i = 0; i < 3; ++i) {
    l[std::size_t(i)].TYPE_LI = 6, l[std::size_t(i)].RANG = i + 1;
    l[std::size_t(i)].LGN[1] = v[std::size_t(i)];
  }
  l[2].LGN[1] = std::span(v[2]).first(5);
  int nb = 0, ier = -1;
  std::vector<int> deb(2), ic = {0, 1, 0}, id = {0, 0, 0};
  std::vector<double> S(100);
  Q::QRN_CALCUL_LIGNES_INFLUENCE(l, 2, 0, 0.0, 0.5, 2, o.barres, o.ix, 0, ic, 1, id, nb, deb, S, z.WB, z.WB, z.KB,
                                 ier);
  EXPECT_EQ(ier, Q::NOY_TABLEAU_COURT);
  EXPECT_EQ(v[0][0], -7.0);
}

// The moments kept from one request to the next follow the bars' law and
// the points: after a bar's section changes (K built again), at another
// spacing or with the section elsewhere on its bar, the lines are those of
// a zone that never saw the former ones. The module keeps its moments
// whatever the zone: the reference is computed after a deck of another
// shape, which takes the module's arrays afresh.
TEST(QrnCalculLignesInfluence, KeptMomentsFollowTheLawAndThePoints) {
  Objet o;
  o.barres = {1, 2}, o.num = 1, o.x = 0.3;
  const Demandes d = {{2, 2}, {2, 3}, {4, 2}};
  ZoneFacade z;
  deux_travees(z);
  ASSERT_EQ(ensemble(z, o, d, 0).ier, 0);
  // Bar 2 four times stiffer in bending.
  const auto raidir = [](ZoneFacade& w) { barre_caras(w, 2, 3, 2, {1, 0, 1, 0}, {0.5, 0.0, 0.2}); };
  raidir(z);
  construire(z);
  ZoneFacade neuve;
  deux_travees(neuve);
  raidir(neuve);
  construire(neuve);
  const auto reference = [&](const Objet& p) {
    Objet seul = p;
    seul.barres = {1};
    une_par_une(neuve, seul, {{6, 0}});
    return une_par_une(neuve, p, d);
  };
  struct Cas {
    const char* id;
    double pas, x;
  } const cas[] = {{"the new section", 0.5, 0.3},  {"another spacing", 0.7, 0.3}, {"the first spacing", 0.5, 0.3},
                   {"the section moved", 0.5, 0.32}, {"moved further", 0.5, 0.61}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    o.pas = c.pas, o.x = c.x;
    const Resultat r = ensemble(z, o, d, 0);
    comparer(r, reference(o));
  }
}

// ---- lines by the symmetry of K ----------------------------------------------

// The request with `annoncees` lines announced beforehand (forgotten after).
Resultat annoncees(ZoneFacade& z, const Objet& o, const Demandes& d, int fils, int annoncees) {
  Q::QRN_LIGNES_PREVUES(annoncees);
  Resultat r = ensemble(z, o, d, fils);
  Q::QRN_LIGNES_PREVUES(0);
  return r;
}

// The same points, and every line within `tol` of its peak.
void proches(const Resultat& a, const Resultat& b, double tol) {
  ASSERT_EQ(a.ier, b.ier);
  EXPECT_EQ(a.nb_pts, b.nb_pts);
  EXPECT_EQ(a.deb, b.deb);
  EXPECT_TRUE(memes_bits(a.S, b.S));
  for (std::size_t i = 0; i < a.lignes.size(); ++i)
    for (std::size_t k = 0; k < 12; ++k) {
      const auto &u = a.lignes[i][k], &v = b.lignes[i][k];
      double pic = 0.0, ecart = 0.0;
      for (std::size_t j = 0; j < u.size(); ++j)
        pic = std::max(pic, std::abs(u[j])), ecart = std::max(ecart, std::abs(u[j] - v[j]));
      EXPECT_LE(ecart, tol * std::max(pic, 1e-300)) << "line " << i + 1 << " output " << k << " peak " << pic;
    }
}

// A small deck grillage: a deck line of four bars of 5 along x (nodes 1 to
// 5), two girders at y = -3 and 3 (nodes 6 to 10, 11 to 15) joined to the
// deck line by cross bars at every deck node, girders held at x = 0, 10, 20.
void petit_grillage(ZoneFacade& z) {
  ASSERT_EQ(z.creer(220, 15, 22, 6), 0);
  for (int i = 0; i < 5; ++i) {
    z.noeud(1 + i, {5.0 * i, 0.0});
    z.noeud(6 + i, {5.0 * i, -3.0});
    z.noeud(11 + i, {5.0 * i, 3.0});
  }
  int b = 0;
  for (int j : {1, 6, 11})
    for (int i = 0; i < 4; ++i) z.barre(++b, j + i, j + i + 1, E, G, {0.02, 0.0, j == 1 ? 0.01 : 0.2});
  for (int i = 0; i < 5; ++i) {
    z.barre(++b, 6 + i, 1 + i, E, G, {0.01, 0.0, 0.03});
    z.barre(++b, 1 + i, 11 + i, E, G, {0.01, 0.0, 0.03});
  }
  int a = 0;
  for (int i : {0, 2, 4})
    for (int j : {6, 11}) z.appui_rigide(++a, j + i, {1, 1, 0});
  construire(z);
}

// The shared cases and the small grillage's: a girder section, a deck
// section with effort-type groups (and, with `directions`, some directions
// only), a support reaction and a node displacement.
std::vector<Cas> cas_et_grillage(bool directions) {
  std::vector<Cas> cas = les_cas();
  Objet o;
  o.barres = {1, 2, 3, 4};
  Demandes toutes;
  for (int t = 1; t <= 4; ++t)
    for (int r = 1; r <= 3; ++r) toutes.push_back({t, r});
  o.num = 6, o.x = 0.3;
  cas.push_back({"grillage, girder section", petit_grillage, o, toutes});
  o.num = 2, o.x = 0.7, o.groupe_a = 2, o.groupe_b = 3;
  cas.push_back({"grillage, deck section, effort-type groups", petit_grillage, o, toutes});
  if (directions) {
    o.groupe_a = 0, o.groupe_b = 1, o.ic = {0, 1, 0}, o.id = {1, 0, 1};
    cas.push_back({"grillage, deck section, some directions", petit_grillage, o, toutes});
  }
  o = Objet{};
  o.barres = {1, 2, 3, 4}, o.num = 3;
  cas.push_back({"grillage, support reaction", petit_grillage, o, {{5, 1}, {5, 2}}});
  o.num = 3;
  cas.push_back({"grillage, node displacement", petit_grillage, o, {{6, 1}, {6, 2}, {6, 3}}});
  return cas;
}

// Both ways on the cases of one request, a small grillage and the run's
// girder sections: the lines announced in greater number than the deck's
// node equations come from the solves of unit loads at those equations,
// within 1e-10 of their peak of the lines solved one by one; on a
// stiffness to be factorised (its first line solved on K) and a factorised
// one, on one thread and on four.
TEST(QrnLignesPrevues, ReciprocityGivesTheLinesSolvedOneByOne) {
  const std::vector<Cas> cas = cas_et_grillage(false);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    deux_fois_sur_trois_zones(c, [&](ZoneFacade& seq, ZoneFacade& un, ZoneFacade& quatre) {
      const Resultat attendu = une_par_une(seq, c.objet, c.lignes);
      ASSERT_EQ(attendu.ier, 0);
      proches(annoncees(un, c.objet, c.lignes, 1, 100000), attendu, 1e-10);
      proches(annoncees(quatre, c.objet, c.lignes, 4, 100000), attendu, 1e-10);
    });
  }
}

// The counts choose: announced no more lines than the deck's node
// equations (two spans: 3 nodes, 9 equations), each line is solved as line
// after line (the same bits, K's right-hand side the last line's); one
// more, the lines are read from the kept solutions and K's right-hand side
// stays that of the request before.
TEST(QrnLignesPrevues, TheCountsChooseTheWay) {
  Objet o;
  o.barres = {1, 2}, o.num = 2, o.x = 0.25;
  const Demandes d = {{1, 2}, {1, 3}};
  ZoneFacade seq, lot;
  deux_travees(seq);
  deux_travees(lot);
  une_par_une(seq, o, {{6, 2}});
  une_par_une(lot, o, {{6, 2}});  // factorises K, its right-hand side a node line's
  const std::vector<double> avant = second_membre(lot);
  comparer(annoncees(lot, o, d, 0, 9), une_par_une(seq, o, d));
  une_par_une(lot, o, {{6, 2}});
  const Resultat r = annoncees(lot, o, d, 0, 10);
  EXPECT_TRUE(memes_bits(r.second, avant));
  proches(r, une_par_une(seq, o, d), 1e-10);
}

// A simple span of 10 (bars 0-4 and 4-10, held at both ends) by
// reciprocity: the moment line at a = 7 is x (L - a) / L before the section
// and a (L - x) / L after it, the left reaction's (L - x) / L, each up to
// the sign the kernel gives its lines.
TEST(QrnLignesPrevues, ClosedFormsOfASimpleSpan) {
  constexpr double L = 10.0, a = 7.0;
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 2), 0);
  z.noeud(1, {0.0, 0.0});
  z.noeud(2, {4.0, 0.0});
  z.noeud(3, {L, 0.0});
  z.barre(1, 1, 2, E, G, SECTION);
  z.barre(2, 2, 3, E, G, SECTION);
  z.appui_rigide(1, 1, {1, 1, 0});
  z.appui_rigide(2, 3, {0, 1, 0});
  construire(z);
  Objet o;
  o.barres = {1, 2}, o.num = 2, o.x = 0.5, o.ic = {0, 1, 0}, o.id = {0, 0, 0};
  une_par_une(z, o, {{6, 2}});  // factorises K
  struct Forme {
    const char* id;
    int num;
    std::array<int, 2> ligne;
    std::function<double(double)> f;
    double tol;
  } const formes[] = {
      {"moment at a", 2, {1, 3}, [](double x) { return x <= a ? x * (L - a) / L : a * (L - x) / L; }, 1e-9},
      {"left reaction", 1, {5, 2}, [](double x) { return (L - x) / L; }, 1e-6},
  };
  for (const Forme& f : formes) {
    SCOPED_TRACE(f.id);
    o.num = f.num;
    const Resultat r = annoncees(z, o, {f.ligne}, 0, 1000);
    ASSERT_EQ(r.ier, 0);
    ASSERT_GT(r.nb_pts, 10);
    const auto& v = r.lignes[0][1];
    const std::size_t pic = std::size_t(std::max_element(v.begin(), v.begin() + r.nb_pts,
                                                         [](double p, double q) { return std::abs(p) < std::abs(q); }) -
                                        v.begin());
    const double signe = v[pic] * f.f(r.S[pic]) < 0 ? -1.0 : 1.0;
    EXPECT_NEAR(r.S[std::size_t(r.nb_pts - 1)], L, 1e-12);
    for (int j = 0; j < r.nb_pts; ++j)
      EXPECT_NEAR(signe * v[std::size_t(j)], f.f(r.S[std::size_t(j)]), f.tol) << "x = " << r.S[std::size_t(j)];
  }
}

// Kept solutions follow K: after a bar of the deck stiffened and K built
// again, the lines are the new structure's; and they follow the deck.
TEST(QrnLignesPrevues, KeptSolutionsFollowTheStiffness) {
  Objet o;
  o.barres = {1, 2}, o.num = 1, o.x = 0.3;
  const Demandes d = {{2, 2}, {2, 3}};
  const auto raidir = [](ZoneFacade& w) { barre_caras(w, 2, 3, 2, {1, 0, 1, 0}, {0.5, 0.0, 0.2}); };
  ZoneFacade z, neuve;
  deux_travees(neuve);
  raidir(neuve);
  construire(neuve);
  const Resultat attendu = une_par_une(neuve, o, d);
  deux_travees(z);
  Q::QRN_LIGNES_PREVUES(1000);
  ensemble(z, o, d, 0);
  ensemble(z, o, d, 0);  // read from the kept solutions
  raidir(z);
  construire(z);
  for (int fois = 1; fois <= 2; ++fois) proches(ensemble(z, o, d, 0), attendu, 1e-10);
  Q::QRN_LIGNES_PREVUES(0);
  // And the deck: made on the first bar alone (nodes 1 and 2), the kept
  // solutions do not serve the whole deck, whose node 3 they lack.
  ZoneFacade w, seq;
  deux_travees(w);
  deux_travees(seq);
  Objet premiere = o;
  premiere.barres = {1};
  une_par_une(w, premiere, {{6, 0}});
  Q::QRN_LIGNES_PREVUES(1000);
  ensemble(w, premiere, d, 0);
  ensemble(w, premiere, d, 0);
  proches(ensemble(w, o, d, 0), une_par_une(seq, o, d), 1e-10);
  Q::QRN_LIGNES_PREVUES(0);
}

}  // namespace

// ---- ordinates from a deck bar's kept coefficients --------------------------------

// In one request with the deck bars' coefficients (the default) or every
// bar by its tables; the way is set back to the default after.
Resultat par_les_tables(ZoneFacade& z, const Objet& o, const Demandes& d, int fils) {
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_COEFFICIENTS(false);
  Resultat r = ensemble(z, o, d, fils);
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_COEFFICIENTS(true);
  return r;
}

// The lines read through the coefficients of the deck bars of the constant
// law are those of the tables within 1e-12 of their peak, for every kind of
// line and group, with the unit load on a deck bar or off the deck, beside
// linear, foundation and offset bars, on a grillage and a space frame with
// an eccentric shear centre; on K to be factorised and factorised, on one
// thread and on four. The cases run one after the other on the module's
// kept coefficients: decks of the same bar numbers with other laws, axes
// or groups must not reuse the former ones. And the way is taken: the
// request's lines on the grillage are not all the tables' to the bit.
TEST(QrnCoefficientsLignes, CoefficientsGiveTheLinesOfTheTables) {
  const std::vector<Cas> cas = cas_et_grillage(true);
  int differentes = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    deux_fois_sur_trois_zones(c, [&](ZoneFacade& tables, ZoneFacade& un, ZoneFacade& quatre) {
      const Resultat attendu = par_les_tables(tables, c.objet, c.lignes, 1);
      ASSERT_EQ(attendu.ier, 0);
      const Resultat r = ensemble(un, c.objet, c.lignes, 1);
      proches(r, attendu, 1e-12);
      proches(ensemble(quatre, c.objet, c.lignes, 4), attendu, 1e-12);
      for (std::size_t i = 0; i < r.lignes.size(); ++i)
        for (std::size_t k = 0; k < 12; ++k) differentes += !memes_bits(r.lignes[i][k], attendu.lignes[i][k]);
    });
  }
  EXPECT_GT(differentes, 0);
}

// A deck bar's coefficients follow its axes and its law. Two spans as
// deux_travees, then the same with node 3 at (18, 6) (bar 2 keeps its
// length of 10 and its law, only its axes turn), then that one with bar 2
// stiffened (K built again): each request is read by the coefficients kept
// from the one before where their inputs still hold, and must give the
// tables' lines of a zone that never saw the former ones.
TEST(QrnCoefficientsLignes, CoefficientsFollowTheAxesAndTheLaw) {
  Objet o;
  o.barres = {1, 2}, o.num = 1, o.x = 0.3;
  const Demandes d = {{2, 2}, {2, 3}, {4, 2}, {3, 2}};
  const auto tournee = [](ZoneFacade& z) { deux_travees_vers(z, {18.0, 6.0}); };
  const auto raidir = [](ZoneFacade& w) {
    barre_caras(w, 2, 3, 2, {1, 0, 1, 0}, {0.5, 0.0, 0.2});
    construire(w);
  };
  ZoneFacade droite, z, seule;
  deux_travees(droite);
  ASSERT_EQ(ensemble(droite, o, d, 0).ier, 0);
  tournee(z);
  tournee(seule);
  const Resultat r = ensemble(z, o, d, 0);
  ASSERT_EQ(r.ier, 0);
  {
    SCOPED_TRACE("axes turned");
    proches(r, par_les_tables(seule, o, d, 0), 1e-12);
  }
  raidir(z);
  ZoneFacade neuve;
  tournee(neuve);
  raidir(neuve);
  SCOPED_TRACE("bar 2 stiffened");
  proches(ensemble(z, o, d, 0), par_les_tables(neuve, o, d, 0), 1e-12);
}
