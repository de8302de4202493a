// The study-point effects of a displacement field with each bar's invariant
// data kept (the context a time history builds once): the same bits as the
// effects computed afresh, on structures that go through every branch of
// the bar data (plane frame with hinges, shear area and rigid links, grid,
// space frame with an angle and eccentric torsion, a bar on elastic
// foundation, an inactive bar), and a cantilever against beam theory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Statique.hpp"

namespace {

using QOR_G6_MATRICE::G6_CONTEXTE_EFFETS;

constexpr double E = 2.1e8, G = 8.0e7;

// Every point's efforts (as kept) then displacements (bar axes), for
// points 1..n.
std::vector<double> Lire(Statique& z, int n) {
  std::vector<double> v;
  for (int p = 1; p <= n; ++p) {
    std::vector<double> f(size_t(z.ndl)), d(size_t(z.ndl));
    int ier = -1;
    QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(p, 300, f, ier, z.KB, z.WB);
    if (ier != 0) f.assign(f.size(), 0.0);  // a displacement point
    QOR_G8_RESULTATS::QOR_G8_LIRE_DEPLA_POINT(p, 200, d, ier, z.KB, z.WB);
    v.insert(v.end(), f.begin(), f.end());
    v.insert(v.end(), d.begin(), d.end());
  }
  return v;
}

// A field with no symmetry: every equation its own value.
std::vector<double> Champ(int ndl, int nn) {
  std::vector<double> u(size_t(ndl * nn));
  for (size_t i = 0; i < u.size(); ++i) u[i] = 1e-3 * std::sin(1.7 * double(i) + 0.3) * (1.0 + 0.1 * double(i % 5));
  return u;
}

struct Cas {
  const char* nom;
  int type_pb, nn, nb, na, np;
  std::function<void(Statique&)> construire;
};

}  // namespace

// For each structure, the effects of a field without, then with, a context
// built for it, with and without the transport of the bending rotations: the
// same bits at every point; they are not all zero; and the bars the context
// marks without effects (inactive) have none either way.
TEST(QOR_G6_CONTEXTE, SameBitsAsTheEffectsComputedAfresh) {
  const double L = 5.0, I = 2e-4, S = 0.012;
  const Cas cas[] = {
      {"portique", 210, 5, 4, 2, 10,
       [&](Statique& z) {
         z.noeud(1, {0, 0});
         z.noeud(2, {0.3, 4.0});
         z.noeud(3, {L, 4.2});
         z.noeud(4, {L + 0.2, 0});
         z.noeud(5, {2 * L, 4.2});
         z.barre(1, 1, 2, E, G, Section{S, 0.008, 0, 0, 0, I}, 0, 10);
         z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, 2 * I}, 0, 0, false);
         int ier = -1;
         QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(2, std::vector<double>{0.1, -0.2, 0, 0.35}, ier, z.KB, z.WB);
         ASSERT_EQ(ier, 0);
         z.activer_barre(2);
         z.barre(3, 4, 3, E, G, Section{S, 0, 0, 0, 0, I}, 10, 0);
         z.barre(4, 3, 5, E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, false);  // never activated
         z.appui_rigide(1, 1, {true, true, true});
         z.appui_rigide(2, 4, {true, true, false});
         for (int b = 1; b <= 4; ++b) {
           z.point(2 * b - 1, b, 0.0, 402, 100);
           z.point(2 * b, b, 0.37, b == 2 ? 400 : 401, 100);
           if (b <= 2) z.point(8 + b, b, 1.0, 402, 100);
         }
       }},
      {"grillage", 220, 3, 2, 1, 4,
       [&](Statique& z) {
         z.noeud(1, {0, 0});
         z.noeud(2, {L, 0.5});
         z.noeud(3, {L + 1.0, 3.0});
         z.barre(1, 1, 2, E, G, Section{0, 0, 0.006, 2 * I, I, 0}, 0, 0);
         z.barre(2, 2, 3, E, G, Section{0, 0, 0, I, I, 0}, 10, 0);
         z.appui_rigide(1, 1, {true, true, true});
         z.point(1, 1, 0.0, 402);
         z.point(2, 1, L / 3, 402);
         z.point(3, 2, 0.5, 402, 100);
         z.point(4, 2, 1.0, 402, 100);
       }},
      {"ossature", 310, 4, 3, 1, 6,
       [&](Statique& z) {
         z.noeud(1, {0, 0, 0});
         z.noeud(2, {3.0, 1.0, 0.5});
         z.noeud(3, {3.0, 1.0, 4.0});
         z.noeud(4, {6.0, -1.0, 4.5});
         z.barre(1, 1, 2, E, G, Section{S, 0.005, 0.004, 3e-4, I, 1.5 * I, 4e-4, 0.05, -0.08}, 0, 0, false);
         int ier = -1;
         QOR_G4_BARRES::QOR_G4_BAR_FIXER_BETA(1, 200, 0.3, ier, z.KB, z.WB);
         ASSERT_EQ(ier, 0);
         z.activer_barre(1);
         z.barre(2, 2, 3, E, G, Section{S, 0, 0, 3e-4, I, I});  // vertical
         z.barre(3, 3, 4, E, G, Section{S, 0, 0, 3e-4, 2 * I, I});
         z.appui_rigide(1, 1, {true, true, true, true, true, true});
         for (int b = 1; b <= 3; ++b) {
           z.point(2 * b - 1, b, 0.0, 402, 100);
           z.point(2 * b, b, b == 3 ? 0.6 : 1.0, 402, 100);
         }
       }},
      {"fondation", 210, 3, 2, 2, 4,
       [&](Statique& z) {
         z.noeud(1, {0, 0});
         z.noeud(2, {L, 0});
         z.noeud(3, {2 * L, 0.4});
         z.barre_pse(1, 1, 2, E, G, 0.02, 0, 0, I, {L}, {0}, {0}, {4e3}, {0});
         z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, I});
         z.appui_rigide(1, 1, {true, true, false});
         z.appui_rigide(2, 3, {false, true, false});
         z.point(1, 1, 0.0, 402);
         z.point(2, 1, L / 2, 402);
         z.point(3, 2, 0.0, 402);
         z.point(4, 2, 1.0, 402, 100);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Statique z(c.type_pb, c.nn, c.nb, c.na, c.np);
    c.construire(z);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(z.construire(), 0);
    z.actualiser_points();
    const std::vector<double> u = Champ(z.ndl, c.nn);
    G6_CONTEXTE_EFFETS ctx;
    QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_CONSTRUIRE(ctx, z.KB, z.WB);
    ASSERT_EQ(ctx.nb_barres(), size_t(c.nb));
    for (bool sans_transport : {false, true}) {
      SCOPED_TRACE(sans_transport);
      QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, z.KB, z.WB, sans_transport);
      const std::vector<double> a = Lire(z, c.np);
      QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, z.KB, z.WB, sans_transport, &ctx);
      const std::vector<double> b = Lire(z, c.np);
      ASSERT_EQ(a.size(), b.size());
      EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0);
      for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
      double somme = 0;
      for (double v : b) somme += std::abs(v);
      EXPECT_GT(somme, 0.0);
    }
  }
}

// A context built for another structure (another number of bars) is not
// used: the effects are those computed afresh.
TEST(QOR_G6_CONTEXTE, ContextOfAnotherStructureIsIgnored) {
  Statique autre(210, 3, 2, 1, 1);
  autre.chaine_deux_barres();
  autre.actualiser_points();
  G6_CONTEXTE_EFFETS ctx;
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_CONSTRUIRE(ctx, autre.KB, autre.WB);
  ASSERT_EQ(ctx.nb_barres(), 2u);

  Statique z(210, 2, 1, 1, 2);
  z.noeud(1, {0, 0});
  z.noeud(2, {4.0, 1.0});
  z.barre(1, 1, 2, E, G, Section{0.01, 0, 0, 0, 0, 1e-4});
  z.appui_rigide(1, 1, {true, true, true});
  z.point(1, 1, 0.0, 402);
  z.point(2, 1, 1.5, 402);
  ASSERT_EQ(z.construire(), 0);
  z.actualiser_points();
  const std::vector<double> u = Champ(3, 2);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, z.KB, z.WB);
  const std::vector<double> a = Lire(z, 2);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, z.KB, z.WB, false, &ctx);
  EXPECT_EQ(Lire(z, 2), a);
}

// The displacement field of a cantilever of length L under a tip load -P and
// an axial pull H (tip deflection -P L^3/(3EI), rotation -P L^2/(2EI),
// elongation H L/(E S)) gives, through the context, the beam's effects at
// x: shear +P, moment +P (L - x), normal force -H (minus the actions beyond
// the section), deflection -P x^2 (3L - x)/(6EI) and axial displacement
// H x/(E S); the same at every step of a history that reuses it.
TEST(QOR_G6_CONTEXTE, CantileverFieldAgainstBeamTheory) {
  const double L = 3.0, I = 8e-5, S = 0.01, P = 12.0, H = 40.0, EI = E * I;
  Statique z(210, 2, 1, 1, 3);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I});
  z.appui_rigide(1, 1, {true, true, true});
  const double xs[3] = {0.0, 1.1, L};
  for (int p = 1; p <= 3; ++p) z.point(p, 1, xs[p - 1], 402);
  ASSERT_EQ(z.construire(), 0);
  z.actualiser_points();
  G6_CONTEXTE_EFFETS ctx;
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_CONSTRUIRE(ctx, z.KB, z.WB);
  for (double k : {1.0, -0.5, 2.0}) {  // three steps, the field scaled
    SCOPED_TRACE(k);
    const std::vector<double> u = {0, 0, 0, k * H * L / (E * S), -k * P * L * L * L / (3 * EI), -k * P * L * L / (2 * EI)};
    QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, z.KB, z.WB, false, &ctx);
    for (int p = 1; p <= 3; ++p) {
      const double x = xs[p - 1];
      SCOPED_TRACE(x);
      const auto f = z.effort(p), d = z.depla(p);
      EXPECT_NEAR(f[0], -k * H, 1e-9 * H);
      EXPECT_NEAR(f[1], k * P, 1e-9 * P);
      EXPECT_NEAR(f[2], k * P * (L - x), 1e-9 * P * L);
      EXPECT_NEAR(d[0], k * H * x / (E * S), 1e-12);
      EXPECT_NEAR(d[1], -k * P * x * x * (3 * L - x) / (6 * EI), 1e-9 * P * L * L * L / EI);
      EXPECT_NEAR(d[2], -k * P * x * (2 * L - x) / (2 * EI), 1e-9 * P * L * L / EI);
    }
  }
}

// A space bar whose shear centre lies a micrometre off its centroid takes
// the eccentric-torsion branch of the bar's end reactions; its effects and
// displacements along the bar under a field bending it both ways differ
// from the centred bar's only by that micrometre (to 1e-6 of the largest
// value): each bending plane's own rotation at the origin, not the other's.
TEST(QOR_G6_CONTEXTE, ShearCentreAMicrometreOffGivesTheCentredBarsEffects) {
  const double L = 4.0, I = 2e-4, S = 0.012;
  auto effets = [&](double e) {
    Statique z(310, 2, 1, 1, 3);
    z.noeud(1, {0, 0, 0});
    z.noeud(2, {L, 0, 0});
    z.barre(1, 1, 2, E, G, Section{S, 0, 0, 3e-4, I, 1.5 * I, 4e-4, e, -e});
    z.appui_rigide(1, 1, {true, true, true, true, true, true});
    const double xs[3] = {0.0, 0.3, 0.7};
    for (int p = 1; p <= 3; ++p) z.point(p, 1, xs[p - 1], 402, 100);
    EXPECT_EQ(z.construire(), 0);
    z.actualiser_points();
    QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(Champ(z.ndl, 2), z.KB, z.WB);
    return Lire(z, 3);
  };
  const std::vector<double> centre = effets(0.0), excentre = effets(1e-6);
  ASSERT_EQ(centre.size(), excentre.size());
  double plus_grand = 0;
  for (double v : centre) plus_grand = std::max(plus_grand, std::abs(v));
  ASSERT_GT(plus_grand, 0.0);
  for (size_t i = 0; i < centre.size(); ++i) EXPECT_NEAR(excentre[i], centre[i], 1e-6 * plus_grand) << i;
}

// Through a context, each field's effects replace those of the field before
// (the same bits as zeroing then adding: the effects of the last field
// alone), and the points asked back are handed, in the order asked, their
// forces then displacements as the readers give them: zeros for what a point
// does not keep and for a number that is no point. A table too short to
// hold them is left alone.
TEST(QOR_G6_CONTEXTE, EachFieldReplacesTheLastAndThePointsAskedAreHandedBack) {
  Statique z(210, 3, 2, 1, 4);
  z.chaine_deux_barres();
  z.appui_rigide(1, 1, {true, true, true});
  z.point(1, 1, 0.0, 402);
  z.point(2, 1, 0.5, 400);
  z.point(3, 2, 0.25, 401);
  z.point(4, 2, 1.0, 402);
  ASSERT_EQ(z.construire(), 0);
  z.actualiser_points();
  G6_CONTEXTE_EFFETS ctx;
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_CONSTRUIRE(ctx, z.KB, z.WB);
  const std::vector<int> demandes = {4, 0, 2, 3, 1, 99};
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_LIRE_POINTS(ctx, demandes, z.KB);
  const std::vector<double> a = Champ(3, 3);
  std::vector<double> b(a.size());
  for (size_t i = 0; i < a.size(); ++i) b[i] = -2.5 * a[i] + 1e-4 * double(i % 3);

  std::vector<double> rendues(demandes.size() * 6, 7.0), courte(demandes.size() * 6 - 1, 7.0);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(a, z.KB, z.WB, false, &ctx, rendues);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(b, z.KB, z.WB, false, &ctx, rendues);
  const std::vector<double> par_contexte = Lire(z, 4);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(b, z.KB, z.WB, false, &ctx, courte);
  EXPECT_EQ(courte, std::vector<double>(courte.size(), 7.0));
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(b, z.KB, z.WB);
  const std::vector<double> a_neuf = Lire(z, 4);
  ASSERT_EQ(par_contexte.size(), a_neuf.size());
  EXPECT_EQ(std::memcmp(par_contexte.data(), a_neuf.data(), a_neuf.size() * sizeof(double)), 0);

  for (size_t k = 0; k < demandes.size(); ++k) {
    const int p = demandes[k];
    SCOPED_TRACE(p);
    std::vector<double> attendu(6, 0.0);
    if (p >= 1 && p <= 4)  // Lire's efforts then displacements, zeros where the point keeps none
      std::copy_n(a_neuf.begin() + std::ptrdiff_t(6 * (p - 1)), 6, attendu.begin());
    const std::vector<double> rendu(rendues.begin() + std::ptrdiff_t(6 * k), rendues.begin() + std::ptrdiff_t(6 * k + 6));
    EXPECT_EQ(std::memcmp(rendu.data(), attendu.data(), 6 * sizeof(double)), 0);
  }
  // Point 3 keeps displacements only, point 2 forces only: each has values.
  EXPECT_NE(rendues[6 * 3 + 3], 0.0);
  EXPECT_EQ(rendues[6 * 3], 0.0);
  EXPECT_NE(rendues[6 * 2 + 2], 0.0);
  EXPECT_EQ(rendues[6 * 2 + 5], 0.0);
}
