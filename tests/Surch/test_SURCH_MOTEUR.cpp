// The moving-load run through the traffic engine, as an engineer runs it:
// Eurocode load model 1 on a simple span (plane frame and grid) against the
// hand formulas of the tandem and the distributed load, its value kinds and
// weighting; French-rule and user convoys through both paths (alone, forced
// through the engine, beside an Eurocode case) against a brute force over
// their positions and against each other; the shipped grillage example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::LIRE;
using listing_resultats::Bloc;

class Moteur : public essai_surch::Lancement {};

constexpr double L = 20.0;
// The listing's five significant digits.
constexpr double LISTE = 1e-4;

using essai_surch::proches;

// A simple span of 20 m (a plane frame or a grid), a section at midspan.
std::string travee(const std::string& option) {
  const bool grille = option == "GRILLE";
  return "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 20}, 2, option) +
         (grille ? "TOUT IX 1. IY 3. VZ 1. WZ 1.\n" : "TOUT SX 6. IZ 3. VY 1. WY 1.\n") + essai_surch::BETON +
         R"(SECTIONS CUMULER
EFFORT 1
SECTION ABSOLU 10.
APPUI
)" + (grille ? "1 NOEUD 1 RX DZ\n2 NOEUD 2 RX DZ\n" : "1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n");
}

// Load model 1 on one lane of 3 m (traffic class 1: the adjustment factors
// of lane 1 are 1), characteristic, frequent, and weighted by 1.35; then on
// two lanes of a 6 m zone. `M`: the bending moment's word (MZ, MY on a grid).
std::string lm1(const std::string& M) {
  std::string d = R"(TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.1
BARRE 1
ZONES
1 LARG 3.0
2 LARG 6.0
SURCH 1 'LM1 caracteristique'
EFFORT MZ
ZONE 1
LM1 CARAC
SURCH 2 'LM1 frequent'
EFFORT MZ
ZONE 1
LM1 OPTION2
SURCH 3 'LM1 pondere'
EFFORT MZ
VALEUR 1.35
ZONE 1
LM1 CARAC
SURCH 4 'LM1 deux voies'
EFFORT MZ
ZONE 2
LM1 CARAC
EXECUTER SURCH
RESULTATS SURCH TOUT BARRE TOUT
FINIR
)";
  for (std::size_t p = 0; (p = d.find("EFFORT MZ", p)) != std::string::npos; p += 9) d.replace(p, 9, "EFFORT " + M);
  return d;
}

// The midspan moments by hand. Tandem: two axles of Q at 1.2 m straddling
// midspan, each on an ordinate (L/2 - 0.6)/2 of the moment line: Q (L - 1.2)/2.
// Distributed load: q over the lane width w and the whole span: q w L^2/8.
double tandem(double Q) { return Q * (L - 1.2) / 2; }
double repartie(double q, double w) { return q * w * L * L / 8; }

// `s`: the sign of a sagging moment (-1 on a plane frame, +1 on a grid);
// `tol`: the relative tolerance.
void verifier_LM1(const Bloc& x1, const Bloc& x2, const Bloc& x3, const Bloc& x4, double s, double tol) {
  // Characteristic: Q = 300 kN, q = 9 kN/m2 on 3 m: 2820 + 1350 = 4170 kN.m;
  // the hogging extreme is 0.
  const double M = tandem(300) + repartie(9, 3);
  ASSERT_TRUE(x1.section(1, 10.) && x2.section(1, 10.) && x3.section(1, 10.) && x4.section(1, 10.));
  // The sagging extreme: the minimum on a plane frame, the maximum on a grid.
  const auto m = [s](const Bloc& b) {
    const auto* x = b.section(1, 10.);
    return s * (s < 0 ? x->v.back() : x->max.back());
  };
  const auto LISTE = tol;
  EXPECT_TRUE(proches(m(x1), M, LISTE));
  const auto* x = x1.section(1, 10.);
  EXPECT_TRUE(proches(s < 0 ? x->max.back() : x->v.back(), 0.0, LISTE, M));
  // Frequent values: psi = 0.75 on the tandem, 0.4 on the distributed load.
  EXPECT_TRUE(proches(m(x2), 0.75 * tandem(300) + 0.4 * repartie(9, 3), LISTE));
  // The case's weighting.
  EXPECT_TRUE(proches(m(x3), 1.35 * M, LISTE));
  // Two lanes of 3 m: lane 2 carries Q = 200 kN and alpha_q q = 1.2 x 2.5.
  EXPECT_TRUE(proches(m(x4), tandem(300) + tandem(200) + repartie(9, 3) + repartie(1.2 * 2.5, 3), LISTE));
}

TEST_F(Moteur, LoadModel1OnASimpleSpan) {
  for (const char* option : {"PLAN", "GRILLE"}) {
    SCOPED_TRACE(option);
    std::map<std::string, Bloc> b;
    std::string console;
    const bool grille = std::string(option) == "GRILLE";
    ASSERT_EQ(EXECUTER(travee(option) + lm1(grille ? "MY" : "MZ"), b, console), 0) << console;
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    EXPECT_EQ(console.find("non disponible"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1") && b.count("X2") && b.count("X3") && b.count("X4")) << console;
    // On a grid the case's pivot asks for concomitants, so the line goes to
    // the engine as a surface of two edge lines, cut into strips across the
    // lane: each strip loses only the threshold's 0.01^2 of its triangle
    // (4169.8 for 4170), as on the plane frame's line.
    verifier_LM1(b["X1"], b["X2"], b["X3"], b["X4"], grille ? 1.0 : -1.0, LISTE);
  }
}

TEST_F(Moteur, FibreStressesGoWithTheMomentThatLeads) {
  // The grid span under LM1 led by My: the fibre stresses concomitant with
  // each extreme of My are those of that very moment, sigma_V = V My / Iy
  // and sigma_W = -W My / Iy (Iy = 3), whether the fibres stand at the same
  // distance (their lines opposite) or not (V = 0.4, W = 1).
  for (const auto& [v, w] : {std::pair{1.0, 1.0}, std::pair{0.4, 1.0}}) {
    SCOPED_TRACE(v);
    std::string d = travee("GRILLE");
    const std::string fibres = "VZ 1. WZ 1.";
    d.replace(d.find(fibres), fibres.size(), "VZ " + std::to_string(v) + " WZ " + std::to_string(w));
    d += R"(TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.1
BARRE 1
ZONES
1 LARG 3.0
SURCH 1 'LM1'
EFFORT MY
ZONE 1
LM1 CARAC
EXECUTER SURCH
RESULTATS SURCH 1 BARRE TOUT
RESULTATS SURCH 1 BARRE TOUT CONTR
FINIR
)";
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(d, b, console), 0) << console;
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1")) << console;
    std::vector<const listing_resultats::Section*> t;
    for (const auto& s : b["X1"].barres)
      if (s.barre == 1 && std::abs(s.x - 10.0) < 1e-3) t.push_back(&s);
    ASSERT_EQ(t.size(), 2u) << console;
    ASSERT_EQ(t[0]->v.size(), 3u);  // Mx, Tz, My
    ASSERT_EQ(t[1]->v.size(), 2u);  // V and W fibres
    // The sagging extreme near the hand value 4170 kN.m (the engine's surface).
    EXPECT_TRUE(proches(t[0]->max[2], tandem(300) + repartie(9, 3), 1e-3));
    for (const auto* e : {&t[0]->max, &t[0]->v}) {
      const auto& c = e == &t[0]->max ? t[1]->max : t[1]->v;
      const double My = (*e)[2];
      EXPECT_TRUE(proches(c[0], v * My / 3, LISTE, 4170.0 / 3)) << c[0] << " " << My;
      EXPECT_TRUE(proches(c[1], -w * My / 3, LISTE, 4170.0 / 3)) << c[1] << " " << My;
    }
  }
}

TEST_F(Moteur, TransverseDistributionWeightsTheLoads) {
  // A plane frame whose deck carries a transverse distribution: the loads
  // count by its coefficient where they stand across the deck. Zones of 3
  // and 6 m (the deck from -4.5 to 4.5), LM1 on zone 1: the lane's axis at
  // -3.0, its tandem wheels at -4.0 and -2.0.
  const std::string base = travee("PLAN") + R"(TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.1
BARRE 1
DISTRIBUTION BARRESDIST 1 COEFFICIENTS )";
  const std::string cas = R"(
ZONES
1 LARG 3.0
2 LARG 6.0
SURCH 1 'LM1'
EFFORT MZ
ZONE 1
LM1 CARAC
EXECUTER SURCH
RESULTATS SURCH TOUT BARRE TOUT
FINIR
)";
  const double M = tandem(300) + repartie(9, 3);
  struct Ligne {
    const char* coefficients;
    double facteur, tol;
  };
  // Constant 0.5: half of every load. Linear from 1 at -4.5 to 0 at 4.5:
  // c(y) = (4.5 - y)/9, the wheels' mean and the lane's mean both c(-3) =
  // 7.5/9; the engine's surface of a function across the deck comes within
  // 1.1e-3 (3471.4 for 3475.0).
  for (const Ligne l : {Ligne{"0.5", 0.5, LISTE}, Ligne{"1.0, 0.0", 7.5 / 9, 2e-3}}) {
    SCOPED_TRACE(l.coefficients);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(base + l.coefficients + cas, b, console), 0) << console;
    EXPECT_NE(console.find("calcul par le moteur de trafic"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1") && b["X1"].section(1, 10.)) << console;
    EXPECT_TRUE(proches(b["X1"].section(1, 10.)->v.back(), -l.facteur * M, l.tol));
  }
}

// The distributed load's extremes on a grid deck by the threshold rule,
// worked by brute force: the lane [Y1, Y2] cut into its n strips, each
// strip's line (the surface z(x, y) integrated across it) loaded only where
// it stands beyond s times its own largest |value|, at density q. The line
// is sampled at the midpoints of N cells of the span (the cells' ends on
// every jump of the surfaces below).
struct ExtremesUDL {
  double max = 0, min = 0;
};
template <class Surface>
ExtremesUDL udl_seuil_brute(Surface z, double Y1, double Y2, int n, double q, double s) {
  constexpr int N = 40000;
  const double h = L / N, w = (Y2 - Y1) / n;
  ExtremesUDL e;
  std::vector<double> ligne(N);
  for (int k = 0; k < n; ++k) {
    const double a = Y1 + k * w;
    double m = 0;
    for (int i = 0; i < N; ++i) {
      // Linear across: the strip's integral is its width times its middle.
      ligne[std::size_t(i)] = w * z((i + 0.5) * h, a + w / 2);
      m = std::max(m, std::abs(ligne[std::size_t(i)]));
    }
    for (const double v : ligne) {
      if (v > s * m) e.max += q * h * v;
      if (v < -s * m) e.min += q * h * v;
    }
  }
  return e;
}

TEST_F(Moteur, DistributedLoadOnAGridLoadsWhatTheThresholdLeaves) {
  // A grid span of 20 m in four bars, bending and torsion held at both ends
  // (RX DZ), one Eurocode lane of 3 m (14 strips of 3/14 m) carrying LM1's
  // distributed load alone (q = 9 kN/m2, tandems 0). A load at (x, y) acts
  // on the girder by its force and its torque y: the exact surfaces are
  //   My at midspan: x/2 before it, (L - x)/2 after, whatever y;
  //   support 1: Fz (L - x)/L, Mx y (L - x)/L (uniform torsion stiffness);
  //   torque of the girder at 7.5 m: y (L - x)/L past the section and
  //   -y x/L before it.
  // Without threshold, q 3 L^2/8 = 1350 kN.m and q 3 L/2 = 270 kN; the rule
  // takes s^2 of each triangle away. Each strip's own line fixes its cut:
  // the strips near the axis carry little torque but lose no more of it.
  const std::string donnees = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 5, 10, 15, 20}, 2, "GRILLE") +
                              "TOUT IX 1. IY 3. VZ 1. WZ 1.\n" + essai_surch::BETON + R"(SECTIONS CUMULER
EFFORT 1 A 4
SECTION RELATIF 0, 0.5, 1
APPUI
1 NOEUD 1 RX DZ
2 NOEUD 5 RX DZ
TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.1
BARRE 1 A 4
ZONES
1 LARG 3.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 0. DENSITES 1.
SURCH 1 'My, seuil 0.01'
EFFORT MY
ZONE 1
LM1 CARAC
SURCH 2 'My, seuil 0.1'
EFFORT MY
ZONE 1
LM1 CARAC
RELAXATION 0.1
SURCH 3 'Mx, seuil 0.01'
EFFORT MX
ZONE 1
LM1 CARAC
SURCH 4 'Mx, seuil 0.1'
EFFORT MX
ZONE 1
LM1 CARAC
RELAXATION 0.1
EXECUTER SURCH
RESULTATS SURCH TOUT APPUI TOUT BARRE TOUT
FINIR
)";
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(donnees, b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  const auto moment = [](double x, double) { return x < L / 2 ? x / 2 : (L - x) / 2; };
  const auto fz = [](double x, double) { return (L - x) / L; };
  const auto mx = [](double x, double y) { return y * (L - x) / L; };
  const auto torsion = [](double x, double y) { return x > 7.5 ? y * (L - x) / L : -y * x / L; };
  const struct {
    const char* cas;
    double s;
  } cas[] = {{"X1", 0.01}, {"X2", 0.1}, {"X3", 0.01}, {"X4", 0.1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    ASSERT_TRUE(b.count(c.cas)) << console;
    const Bloc& x = b[c.cas];
    const auto brute = [&](auto z) { return udl_seuil_brute(z, -1.5, 1.5, 14, 9.0, c.s); };
    // The listed digits (and the engine's grid of 0.02 m, which the lines'
    // kinks and jumps stand on).
    constexpr double TOL = 2e-4;
    ASSERT_TRUE(x.appuis_max.count(1)) << console;
    // Support 1: Fx, Fz, My on a grid's support table are Mx, Fz, My.
    EXPECT_TRUE(proches(x.appuis_max.at(1)[1], brute(fz).max, TOL));
    EXPECT_TRUE(proches(std::abs(x.appuis_max.at(1)[0]), brute(mx).max, TOL));
    EXPECT_TRUE(proches(std::abs(x.appuis.at(1)[0]), -brute(mx).min, TOL));
    if (c.cas == std::string("X1") || c.cas == std::string("X2")) {
      ASSERT_TRUE(x.section(2, 5.)) << console;
      EXPECT_TRUE(proches(x.section(2, 5.)->max.back(), brute(moment).max, TOL));
    } else {
      // The torque at bar 2's middle, its two extremes alike (the lane is
      // symmetric across the girder).
      const auto* t = x.section(2, 2.5);
      ASSERT_TRUE(t) << console;
      EXPECT_TRUE(proches(t->max[0], brute(torsion).max, TOL));
      EXPECT_TRUE(proches(t->v[0], brute(torsion).min, TOL));
    }
  }
}

// The largest effect of one file of Bc trucks (axles of 6, 12, 12 t at
// 2.25, 6.75, 8.25 m in a truck of 10.5 m, contact lengths 0.2, 0.25, 0.25
// m; one or two trucks one behind the other; both directions) on the line
// `ligne` (0 off the span), by brute force over the file's positions on a
// grid of `pas`: each axle takes the mean of the line over its contact.
template <class Ligne>
double bc_brute(Ligne ligne, double pas) {
  const double ess[3][3] = {{2.25, 6.0, 0.2}, {6.75, 12.0, 0.25}, {8.25, 12.0, 0.25}};
  const auto moyenne = [&](double x, double w) {
    constexpr int n = 50;
    double m = 0;
    for (int i = 0; i < n; ++i) m += ligne(x - w / 2 + (i + 0.5) * w / n);
    return m / n;
  };
  double best = 0;
  const int N = int(std::lround(40.0 / pas));
  for (int n = 1; n <= 2; ++n)
    for (int i = -N; i <= N; ++i)
      for (const double sens : {1.0, -1.0}) {
        double m = 0;
        for (int t = 0; t < n; ++t)
          for (const auto& e : ess) {
            const double x = i * pas - t * 10.5 - e[0];
            m += e[1] * moyenne(sens > 0 ? x : L - x, e[2]);
          }
        best = std::max(best, m);
      }
  return best;
}

TEST_F(Moteur, FrenchRuleFileGivesTheSameExtremeThroughBothPaths) {
  // One zone of 3.5 m: one lane, one file of Bc, coefficient bc = 1.2
  // (bridge class 1, one file). The same run by the own path, forced
  // through the traffic engine, and beside an Eurocode case (which takes
  // the engine): the file is placed by the one placement on every path.
  const std::string bc = R"(TABLIER CLASSE 1
PARAMETRE 0.05
BARRE 1
ZONES
1 LARG 3.5
SURCH 1 'Bc'
EFFORT MZ
ZONE 1
CAMION
DIRECTION 3
PASCALCUL 0.05
)";
  const std::string lm1 = "SURCH 2 'LM1'\nEFFORT MZ\nZONE 1\nLM1 CARAC\n";
  const std::string fin = "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT APPUI TOUT\nFINIR\n";
  std::map<std::string, Bloc> propre, force, mixte;
  std::string console;
  ASSERT_EQ(EXECUTER(travee("PLAN") + bc + fin, propre, console), 0) << console;
  EXPECT_EQ(console.find("moteur"), std::string::npos) << console;
  ASSERT_EQ(EXECUTER(travee("PLAN") + bc + "DORMEL\n" + fin, force, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  ASSERT_EQ(EXECUTER(travee("PLAN") + bc + lm1 + fin, mixte, console), 0) << console;
  EXPECT_NE(console.find("calcul par le moteur de trafic"), std::string::npos) << console;
  ASSERT_TRUE(propre.count("X1") && force.count("X1") && mixte.count("X1")) << console;
  const auto *p = propre["X1"].section(1, 10.), *m = force["X1"].section(1, 10.);
  ASSERT_TRUE(p && m);
  // Midspan: an axle on the section, its contact over the kink of the line
  // (174.15 t.m).
  const auto milieu = [](double x) { return x < 0 || x > L ? 0.0 : x <= 10 ? x / 2 : (L - x) / 2; };
  const double attendu = 1.2 * bc_brute(milieu, 0.01);
  EXPECT_TRUE(proches(p->v.back(), -attendu, LISTE));
  // The end reaction (line 1 - x/20 on the span, 0 before it: a jump at the
  // support): a 12 t contact of 0.25 m just on the span (its centre at
  // 0.125), the other 12 t at 1.625, the 6 t at 6.125, the truck ahead
  // touching it (12 t at 10.625 and 12.125, 6 t at 16.625): 12 (0.99375 +
  // 0.91875 + 0.46875 + 0.39375) + 6 (0.69375 + 0.16875) = 38.475 t, times
  // 1.2: 46.17, not the 46.08 of the plain grid of 0.05 m, whose positions
  // put no contact's end on the support.
  EXPECT_TRUE(proches(propre["X1"].appuis_max.at(1)[1], 1.2 * 38.475, LISTE));
  // Every value of the case the same on the three paths.
  for (auto* autre : {&force, &mixte}) {
    const Bloc &a = propre["X1"], &b = (*autre)["X1"];
    ASSERT_EQ(a.barres.size(), b.barres.size());
    for (std::size_t i = 0; i < a.barres.size(); ++i) {
      EXPECT_EQ(a.barres[i].v, b.barres[i].v) << a.barres[i].barre << " " << a.barres[i].x;
      EXPECT_EQ(a.barres[i].max, b.barres[i].max) << a.barres[i].barre << " " << a.barres[i].x;
    }
    EXPECT_EQ(a.appuis, b.appuis);
    EXPECT_EQ(a.appuis_max, b.appuis_max);
  }
}

// A two-span beam of 12 + 18 m (plane frame), sections at the quarters of
// each span and the supports studied. The same French-rule and user convoys
// and A(l) cases run alone (the own path) and beside an Eurocode case (a run
// on the traffic engine) give the same effects, to the listing's last digit.
TEST_F(Moteur, ConvoysAgreeThroughBothPathsOnATwoSpanBeam) {
  const std::string structure = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 12, 30}, 3) +
                                "TOUT SX 6. IZ 3. VY 1. WY 1.\n" + essai_surch::BETON + R"(SECTIONS CUMULER
EFFORT 1, 2
SECTION RELATIF 0.25, 0.5, 0.75
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
CONVOI 1 'deux essieux' LARG 2.0
ESSIEUX
1 ABSCISSE 0. POIDS 100. CONTACT 0.3
2 ABSCISSE 4. POIDS 60.
TABLIER CLASSE 1
PARAMETRE 0.25
BARRE 1, 2
ZONES
1 LARG 7.0
SURCH 1 'Bc'
EFFORT MZ
ZONE 1
CAMION DIRECTION 3 PASCALCUL 0.25
SURCH 2 'A(l)'
EFFORT MZ
ZONE 1
REPARTIE
SURCH 3 'Mc120'
EFFORT TY
ZONE 1
VEH6 DIRECTION 3 PASCALCUL 0.25
SURCH 4 'convoi'
EFFORT MZ
ZONE 1
CONVOI 1 DIRECTION 3 PASCALCUL 0.25
)";
  const std::string lm1 = "SURCH 5 'LM1'\nEFFORT MZ\nZONE 1\nLM1 CARAC\n";
  const std::string fin = "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT APPUI TOUT\nFINIR\n";
  std::map<std::string, Bloc> propre, moteur;
  std::string console;
  ASSERT_EQ(EXECUTER(structure + fin, propre, console), 0) << console;
  EXPECT_EQ(console.find("moteur"), std::string::npos) << console;
  ASSERT_EQ(EXECUTER(structure + lm1 + fin, moteur, console), 0) << console;
  EXPECT_NE(console.find("calcul par le moteur de trafic"), std::string::npos) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  for (const char* x : {"X1", "X2", "X3", "X4"}) {
    SCOPED_TRACE(x);
    ASSERT_TRUE(propre.count(x) && moteur.count(x)) << console;
    const Bloc &a = propre[x], &b = moteur[x];
    ASSERT_EQ(a.barres.size(), b.barres.size());
    ASSERT_FALSE(a.barres.empty());
    for (std::size_t i = 0; i < a.barres.size(); ++i) {
      ASSERT_EQ(a.barres[i].v.size(), b.barres[i].v.size());
      for (std::size_t k = 0; k < a.barres[i].v.size(); ++k) {
        EXPECT_TRUE(proches(a.barres[i].v[k], b.barres[i].v[k], 1e-9)) << a.barres[i].barre << " " << a.barres[i].x;
        EXPECT_TRUE(proches(a.barres[i].max[k], b.barres[i].max[k], 1e-9)) << a.barres[i].barre << " " << a.barres[i].x;
      }
    }
    EXPECT_EQ(a.appuis, b.appuis);
    EXPECT_EQ(a.appuis_max, b.appuis_max);
  }
  // The user convoy at midspan of span 1 (x = 6): the 100 kN axle on the
  // section, its 0.3 m contact over the kink of the line (ordinate 6 x 6 /
  // 12 = 3 on a simple span; the continuity over the support lowers it), so
  // only a bound here: a point load at 6 m on span 1 alone would give 300
  // kN.m per file.
  const auto* s = propre["X4"].section(1, 6.);
  ASSERT_NE(s, nullptr);
  EXPECT_LT(s->v.back(), 0.0);
}

// A single 100 kN axle without contact length on a 10 m simple span, two
// lanes (a zone of 7 m): two files of one axle at midspan, 2 x P L / 4 =
// 500 kN.m, a point load on both paths.
TEST_F(Moteur, AnAxleWithoutContactIsAPointLoadOnBothPaths) {
  const std::string donnees = essai_surch::travee_simple(10, 5) + R"(CONVOI 1 'essieu' LARG 2.0
ESSIEUX
1 ABSCISSE 0. POIDS 100.
TABLIER CLASSE 1
BARRE 1
ZONES
1 LARG 7.0
SURCH 1 'essieu'
EFFORT MZ
ZONE 1
CONVOI 1
)";
  const std::string lm1 = "SURCH 2 'LM1'\nEFFORT MZ\nZONE 1\nLM1 CARAC\n";
  const std::string fin = "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\nFINIR\n";
  for (const std::string& ajout : {std::string(), std::string("DORMEL\n"), lm1}) {
    SCOPED_TRACE(ajout);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(donnees + ajout + fin, b, console), 0) << console;
    ASSERT_TRUE(b.count("X1") && b["X1"].section(1, 5.)) << console;
    EXPECT_TRUE(proches(b["X1"].section(1, 5.)->v.back(), -500.0, 1e-9));
  }
  // A deck with a transverse distribution of 1 takes the case to the engine:
  // its axle is a point load there too, not the mean of a grid cell over the
  // apex (-487.5 at the step of 0.5 m); within the listing's digits, the
  // engine's grid standing 5e-6 of the span off the section.
  std::string reparti = donnees;
  reparti.replace(reparti.find("BARRE 1\nZONES"), 13, "BARRE 1\nDISTRIBUTION BARRESDIST 1 COEFFICIENTS 1.0\nZONES");
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(reparti + fin, b, console), 0) << console;
  EXPECT_NE(console.find("calcul par le moteur de trafic"), std::string::npos) << console;
  ASSERT_TRUE(b.count("X1") && b["X1"].section(1, 5.)) << console;
  EXPECT_TRUE(proches(b["X1"].section(1, 5.)->v.back(), -500.0, LISTE));
}

TEST_F(Moteur, ShippedExampleTwoGirderGrillage) {
  // examples/grillage_lm1.qor: two girders 3 m either side of the deck line,
  // 25 m span, a carriageway of 7 m: two Eurocode lanes of 3 m and 1 m left.
  const std::string donnees = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "grillage_lm1.qor");
  ASSERT_FALSE(donnees.empty());
  const auto lancer = [&](const std::string& d, const std::string& listing, std::map<std::string, Bloc>& b) {
    std::ofstream(dir_ / "donnees.qor") << d;
    std::ofstream(dir_ / "reponses.txt") << "\n";
    const int r = essai_qor::LANCER_QOR(dir_, {"donnees.qor"}, (dir_ / "reponses.txt").string(), dir_ / "sortie.txt", 120);
    b = listing_resultats::lire(LIRE(dir_ / listing));
    return r;
  };
  std::map<std::string, Bloc> moteur, propre;
  ASSERT_EQ(lancer(donnees, "grillage_lm1.lis", moteur), 0) << LIRE(dir_ / "sortie.txt");
  const std::string console = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  ASSERT_TRUE(moteur.count("X1") && moteur.count("X2")) << console;
  // LM1: the whole cross-section carries, at midspan, the beam moment of
  // both lanes and the remaining area, tandems 300 + 200 kN and densities
  // 9, 1.2 x 2.5 (lane 2) and 1.2 x 2.5 (1 m left) kN/m2:
  // 500 (25 - 1.2)/2 + (27 + 9 + 3) 25^2/8 = 8996.9 kN.m. One girder takes
  // more than half of it (the lanes can stand on its side), never all.
  const double Lg = 25.0, total = 500 * (Lg - 1.2) / 2 + (27 + 9 + 3) * Lg * Lg / 8;
  double poutre = 0;
  for (const auto& x : moteur["X1"].barres)
    if (x.barre >= 5 && x.barre <= 12) poutre = std::max(poutre, x.max.back());
  EXPECT_GT(poutre, total / 2);
  EXPECT_LT(poutre, total);
  // The two girders alike (the structure is symmetric).
  const auto *g1 = moteur["X1"].section(6, 6.25), *g2 = moteur["X1"].section(10, 6.25);
  ASSERT_TRUE(g1 && g2);
  EXPECT_TRUE(proches(g1->max.back(), g2->max.back(), LISTE));
  EXPECT_TRUE(proches(g1->max.back(), poutre, LISTE));
  // The Bc case keeps the influence-line path beside LM1: alone, it gives
  // the girders the same moments.
  std::string seul = donnees;
  seul.replace(seul.find("SURCH 1 'LM1"), seul.find("SURCH 2") - seul.find("SURCH 1 'LM1"), "");
  seul.replace(seul.find("EXECUTER SURCH"), 14, "EXECUTER SURCH 2");
  ASSERT_EQ(lancer(seul, "grillage_lm1.lis", propre), 0) << LIRE(dir_ / "sortie.txt");
  ASSERT_TRUE(propre.count("X2"));
  int n = 0;
  for (const auto& x : moteur["X2"].barres) {
    if (x.barre < 5 || x.barre > 12) continue;
    const auto* p = propre["X2"].section(x.barre, x.x);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(x.max, p->max) << x.barre << " " << x.x;
    EXPECT_EQ(x.v, p->v) << x.barre << " " << x.x;
    ++n;
  }
  EXPECT_EQ(n, 24);
}

}  // namespace

// Load model 1 on a 20 m span, one lane of 3 m, characteristic values, the
// deck's default traffic class 2 (alpha_Q = 0.9, alpha_q = 0.7), alone,
// after a dead-load run, after a run that computes nothing, twice in a row,
// on a project saved before any run and reopened (in the same program and
// in another): the same extremes every time, and the listing of the case
// gives the coefficients they come from.
// By hand, Q = 300 kN per axle on contacts of 0.4 m, q = 9 kN/m2 on 3 m:
//   reaction of support 1, first axle 0.2 m from it, the second 1.2 m on,
//   the distributed load over the span:
//     0.9 x 300 x (0.99 + 0.93) + 0.7 x 9 x 3 x 20 / 2 = 518.4 + 189 = 707.4 kN;
//   midspan moment, the axles 0.6 m each side of midspan:
//     0.9 x 300 x (20 - 1.2) / 2 + 0.7 x 9 x 3 x 20^2 / 8 = 2538 + 945 = 3483 kN.m.
// With the user's class-2 factors 0.8 and 0.6 in place of 0.9 and 0.7:
// 460.8 + 162 = 622.8 kN and 2256 + 810 = 3066 kN.m.
TEST_F(Moteur, LoadModel1WhateverRanBefore) {
  const std::string cas = R"(TABLIER
PARAMETRE 0.25
BARRE 1
ZONES
1 LARG 3.0
SURCH 1 'LM1 caracteristique'
EFFORT MZ
ZONE 1
LM1 CARAC
)";
  const std::string calcul = "EXECUTER SURCH\nRESULTATS SURCH 1 APPUI TOUT BARRE TOUT\nLISTER SURCH 1\n";
  // The runs of one program, each followed by its results and its listing.
  const std::string suite = "ENREGISTRER 'p'\n" + calcul +                       // alone
                            "CHARG 1 'poids'\nPOIDS 1\nEXECUTER CHARG 1\n" + calcul +  // after dead load
                            "EXECUTER 99 CHARG\n" + calcul +                     // after a run of nothing
                            "EXECUTER SURCH\n" + calcul +                        // twice
                            "FERMER\nPROJET 'p'\n" + calcul + "FINIR\n";         // reopened
  const char* const noms[] = {"seule", "apres le poids propre", "apres un calcul de rien", "deux fois",
                              "projet repris", "projet repris par un autre programme"};
  const struct {
    const char* nom;
    const char* eurocode;
    double alpha_Q, alpha_q, reaction, moment;
  } coefficients[] = {
      {"standard", "", 0.9, 0.7, 707.4, 3483.0},
      {"donnes", "EUROCODE\nCLASSE 2 COEFFS TANDEMS 0.8 DENSITES 0.6\n", 0.8, 0.6, 622.8, 3066.0},
  };
  for (const auto& c : coefficients) {
    SCOPED_TRACE(c.nom);
    std::map<std::string, Bloc> b;
    std::string console;
    fs::remove(dir_ / "p.qoi"), fs::remove(dir_ / "p.qod");
    ASSERT_EQ(EXECUTER(travee("PLAN") + cas + c.eurocode + suite, b, console), 0) << console;
    std::string listing = LIRE(dir_ / "donnees.lis");
    ASSERT_EQ(EXECUTER("LISTING 'donnees.lis'\nPROJET 'p'\n" + calcul + "FINIR\n", b, console), 0) << console;
    listing += LIRE(dir_ / "donnees.lis");
    // One piece of the listing per run: its results, then its case listed
    // (a heading continued on a new page is not a new piece).
    const std::string tete = "--- RESULTATS DE LA SURCHARGE :";
    const auto suivante = [&](std::size_t p) {
      for (p = listing.find(tete, p); p != std::string::npos; p = listing.find(tete, p + 1))
        if (listing.substr(p, listing.find('\n', p) - p).find("(suite)") == std::string::npos) return p;
      return p;
    };
    std::vector<std::string> morceaux;
    for (auto p = suivante(0); p != std::string::npos;) {
      const auto q = suivante(p + 1);
      morceaux.push_back(listing.substr(p, q == std::string::npos ? q : q - p));
      p = q;
    }
    ASSERT_EQ(morceaux.size(), std::size(noms)) << listing;
    char voie[128];
    std::snprintf(voie, sizeof voie, "Voie 1                  : alpha_Q =%5.2f  Q =  300.0 kN  alpha_q =%5.2f  q =  9.00",
                  c.alpha_Q, c.alpha_q);
    for (std::size_t i = 0; i < morceaux.size(); ++i) {
      SCOPED_TRACE(noms[i]);
      auto blocs = listing_resultats::lire(morceaux[i]);
      ASSERT_TRUE(blocs.count("X1")) << morceaux[i];
      const Bloc& x = blocs["X1"];
      ASSERT_TRUE(x.appuis_max.count(1) && x.section(1, 10.)) << morceaux[i];
      EXPECT_TRUE(proches(x.appuis_max.at(1)[1], c.reaction, LISTE));
      EXPECT_TRUE(proches(x.section(1, 10.)->v.back(), -c.moment, LISTE));
      EXPECT_NE(morceaux[i].find(voie), std::string::npos) << morceaux[i];
    }
  }
}
