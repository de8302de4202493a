// A cable on a grid beam acts on it in bending as the same cable does on the
// same beam as a plane frame: the height of the cable above or below the
// bars' axes (the grid's Z, the plane frame's Y) is the arm of its anchorage
// and deviation forces.
//
// Twins run by the program: one beam (E I = 3.5E7 x 0.072, bars of 1 m) as
// a plane frame and as a grid, the same cable (4200 kN: 0.003 x 1.4E6) on
// both. Each case is checked against a value worked by hand where the cable
// keeps its tension (no friction), and every twin against the other: node
// deflections (DY, DZ), support reactions (FY, FZ) and moments at the study
// sections (plane Mz, grid My, of opposite signs for the same bending: Mz
// positive tensions the fibre VY above the axis, My positive compresses the
// fibre VZ above it).
//
// The hand values come from the beam and the cable taken together: without
// friction the section at x carries the moment of the cable's force about
// its centroid, m(x) = P cos(theta) e(x) (sagging positive, e the cable's
// height above the axis, theta its slope), so a simple span cambers by
// -∫ m G / EI at mid-span (G the moment of a unit load there) and a two-span
// beam's middle support takes R = 48 EI d / (2L)^3, d the deflection there
// of the beam released from it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;

constexpr double E = 3.5e7, I = 0.072, EI = E * I, P = 0.003 * 1.4e6;

// The cable's height above the bars' axis and its slope.
struct Trace {
  std::function<double(double)> e, pente;
};

// A trace point: abscissa, height, condition ("PENTE a", "RAYON r",
// "ALIGNE" or none).
struct PointTrace {
  double x, e;
  std::string condition;
};

// Trace points on `t` at the abscissae, each with its slope.
std::vector<PointTrace> POINTS_PENTES(const Trace& t, std::vector<double> xs) {
  std::vector<PointTrace> p;
  for (double x : xs) {
    std::ostringstream c;
    c.precision(15);
    c << "PENTE " << std::atan(t.pente(x));
    p.push_back({x, t.e(x), c.str()});
  }
  return p;
}

std::vector<double> TOUS_LES(double pas, double L) {
  std::vector<double> xs;
  for (int i = 0; i * pas <= L + 1e-9; ++i) xs.push_back(i * pas);
  return xs;
}

// One case: the spans (1 m bars), the cable (its trace points and the curve
// they give for the hand values), its friction and draw-in. The cable acts
// through the chords of its pieces, each point's force spread over half a
// piece each side: the moment falls short of P e by P e'' c^2 / 8 (c the
// piece), P f (c / L)^2 on a parabola. The trace is cut at PASTRACE 0.05
// (pieces of 0.25 m, 0.26 kN.m short) so that the hand values hold.
struct Cas {
  const char* nom;
  std::vector<double> travees;
  Trace trace;
  std::vector<PointTrace> points;
  double phi = 0, psi = 0, rentree = 0;
};

std::string DONNEES_POUTRE(const Cas& c, bool grille) {
  double L = 0;
  for (double t : c.travees) L += t;
  const int nb = int(std::lround(L)), na = int(c.travees.size()) + 1;
  std::ostringstream d;
  d.precision(15);
  d << "ERREUR 'c.err'\nSTRUCTURE " << nb + 1 << ' ' << nb << ' ' << na << '\n'
    << (grille ? "OPTIONS GRILLE\n" : "OPTIONS PLAN\n") << "NBPTE " << 2 * nb << "\nNOEUD\n";
  for (int n = 1; n <= nb + 1; ++n) d << n << ' ' << n - 1 << " 0\n";
  d << "BARRE\n";
  for (int b = 1; b <= nb; ++b) d << b << ' ' << b << ' ' << b + 1 << '\n';
  d << (grille ? "CARAC\nTOUT IX 0.05 IY 0.072 VZ 0.6 WZ 0.6\n" : "CARAC\nTOUT SX 0.6 IZ 0.072 VY 0.6 WY 0.6\n")
    << "SECTIONS\nEFFORT DEPLA TOUT\nSECTION RELATIF 0, 1\nAPPUI\n";
  double x = 0;
  for (int j = 1; j <= na; ++j) {
    d << j << " NOEUD " << std::lround(x) + 1 << (grille ? " DZ RX" : (j == 1 ? " DX DY" : " DY")) << '\n';
    if (j < na) x += c.travees[std::size_t(j - 1)];
  }
  d << "MATERIAU 1 'b'\nYOUNG " << E << " POISSON 0.2 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
    << "PRECONTRAINTE 1 'T'\nSECTION 0.003 TENSION 1400000.0 YOUNG 195000000.0\nFROTTEMENT PHI " << c.phi
    << " PSI " << c.psi << "\nRENTREE " << c.rentree << "\nCABLE 1 'c'\nBARRE 1 A " << nb
    << "\nPRECONTRAINTE 1\nTENSION ORIGINE\nPASTRACE 0.05\nTRACE\n";
  for (const PointTrace& p : c.points) d << p.x << (grille ? " 0 " : " ") << p.e << ' ' << p.condition << '\n';
  d << "PHASAGE 1 'p'\nACTIVER APPUI 1 A " << na << "\nET ACTIVER BARRE 1 A " << nb
    << "\nTENDRE CABLE 1 INJECTER\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  return d.str();
}

// What one run gives: the deflection of every node (up positive), the
// reaction of every support (up positive) and the moment at the origin of
// every bar (sagging positive; the last bar's end for the last node).
struct Reponse {
  std::vector<double> fleche, reaction, moment;
};

// Simpson's rule with n (even) intervals.
double INTEGRER(const std::function<double(double)>& f, double a, double b, int n = 4000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
  return s * h / 3;
}

// Sagging moment of the cable's force about the centroid (no friction).
double MOMENT_CABLE(const Trace& t, double x) { return P * t.e(x) / std::sqrt(1 + t.pente(x) * t.pente(x)); }

class CablesGrille : public essai_calcul::ProgrammeCalcul {
 protected:
  Reponse lancer(const Cas& c, bool grille) {
    DONNEES("c.qor", DONNEES_POUTRE(c, grille));
    EXPECT_EQ(EXECUTER({"c.qor"}), 0) << sortie_;
    EXPECT_EQ(sortie_.find("erreur :"), std::string::npos) << sortie_;
    ouvrir_base();
    R::RESU_STR r;
    int ier = -1;
    R::RESU_LIRE_BD(R::RES_PHASAGE, 1, r, ier);
    EXPECT_EQ(ier, 0);
    Reponse s;
    const auto nc = std::size_t(R::RESU_NC(r));
    for (std::size_t i = 0; i < r.NUMS_EXT_NEDS.size(); ++i) s.fleche.push_back(r.DEPLA_NEDS[i * nc + 1]);
    for (std::size_t i = 0; i < r.NUMS_EXT_APPS.size(); ++i) s.reaction.push_back(r.REACS_APPS[i * nc + 1]);
    // Plane (N, Ty, Mz): sagging is Mz < 0; grid (Mx, Tz, My): sagging is My > 0.
    for (std::size_t i = 0; i < r.NUMS_EXT_BARS.size(); ++i) {
      const auto& se = r.TAB_RESULTATS_BARS[i].TAB_RESULTATS_SE;
      EXPECT_EQ(se.size(), 2u) << "bar " << r.NUMS_EXT_BARS[i];
      if (se.size() < 2) continue;
      const auto m = [&](std::size_t k) { return grille ? se[k].VALS_BD_SE[2] : -se[k].VALS_BD_SE[2]; };
      s.moment.push_back(m(0));
      if (i + 1 == r.NUMS_EXT_BARS.size()) s.moment.push_back(m(1));
    }
    fermer_base();
    return s;
  }
};

// The traces of the simple span L = 20 m: straight 0.3 below the axis; a
// parabola of sag f from e0 at both ends (trace points every 2.5 m with
// their slopes); two straight legs from e0 to em at mid-span, where an arc
// of radius 2 m joins them (0.1 m each side).
constexpr double L = 20, pi = 3.14159265358979323846;
const Trace DROIT{[](double) { return -0.3; }, [](double) { return 0.0; }};
const std::vector<PointTrace> POINTS_DROIT{{0, -0.3, "ALIGNE"}, {L, -0.3, ""}};
Trace PARABOLE(double e0, double f) {
  return {[=](double x) { return e0 - 4 * f * x * (L - x) / (L * L); },
          [=](double x) { return -4 * f * (L - 2 * x) / (L * L); }};
}
Trace DRAPE(double e0, double em) {
  return {[=](double x) { return e0 + (em - e0) * (x <= L / 2 ? x : L - x) / (L / 2); },
          [=](double x) { return (em - e0) / (L / 2) * (x < L / 2 ? 1 : -1); }};
}

// A straight cable e below the axis: the anchorage moments P e alone, m =
// P e everywhere, camber P e L^2 / 8 EI = 25 mm for e = 0.3. A parabola
// anchored at the centroid (sag 0.4): its deviation forces alone. The same
// parabola anchored 0.1 below: anchorages and deviations together. A draped
// cable from 0.1 above to 0.4 below: the deviation at mid-span. Every node's
// deflection and every bar's moment against the hand value (but within the
// arc, where the cable's force is spread); the supports take nothing.
TEST_F(CablesGrille, SimpleSpanAsAPlaneFrame) {
  const Trace parabole_centre = PARABOLE(0.0, 0.4), parabole = PARABOLE(-0.1, 0.4), drape = DRAPE(0.1, -0.4);
  const Cas cas[] = {
      {"droit excentre", {L}, DROIT, POINTS_DROIT},
      {"parabole au centre", {L}, parabole_centre, POINTS_PENTES(parabole_centre, TOUS_LES(2.5, L))},
      {"parabole excentree", {L}, parabole, POINTS_PENTES(parabole, TOUS_LES(2.5, L))},
      {"drape", {L}, drape, {{0, 0.1, ""}, {L / 2, -0.4, "RAYON 2."}, {L, 0.1, ""}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Reponse s = lancer(c, false);
    ASSERT_EQ(s.fleche.size(), 21u);
    ASSERT_EQ(s.moment.size(), 21u);
    // Deflection at a by the moment of a unit load there.
    auto fleche = [&](double a) {
      auto G = [&](double x) { return x <= a ? x * (L - a) / L : a * (L - x) / L; };
      return -INTEGRER([&](double x) { return MOMENT_CABLE(c.trace, x) * G(x); }, 0, L) / EI;
    };
    const double fmax = std::abs(fleche(L / 2));
    for (int n = 1; n < 20; ++n) EXPECT_NEAR(s.fleche[std::size_t(n)], fleche(n), 2e-3 * fmax) << "node " << n + 1;
    for (int n = 1; n < 20; ++n) {
      if (c.points.size() == 3 && n == 10) continue;
      EXPECT_NEAR(s.moment[std::size_t(n)], MOMENT_CABLE(c.trace, n), 2e-3 * P * 0.4) << "x = " << n;
    }
    for (double r : s.reaction) EXPECT_NEAR(r, 0.0, 1e-6 * P);
    if (c.points.size() == 2) {
      EXPECT_NEAR(s.fleche[10], 0.025, 1e-9);
      EXPECT_NEAR(s.moment[10], -1260.0, 1e-6);
    }
  }
}

// The same spans and cables as a grid give what the plane frame gives: the
// deflections and moments of every node and section, to round-off; a cable
// with friction and draw-in too.
TEST_F(CablesGrille, GridTwinOfASimpleSpan) {
  const Trace parabole = PARABOLE(-0.1, 0.4), drape = DRAPE(0.1, -0.4);
  const std::vector<PointTrace> points = POINTS_PENTES(parabole, TOUS_LES(2.5, L));
  const Cas cas[] = {
      {"droit excentre", {L}, DROIT, POINTS_DROIT},
      {"parabole excentree", {L}, parabole, points},
      {"parabole, frottement et rentree", {L}, parabole, points, 0.18, 0.002, 0.006},
      {"drape, frottement", {L}, drape, {{0, 0.1, ""}, {L / 2, -0.4, "RAYON 2."}, {L, 0.1, ""}}, 0.18, 0.002, 0},
      // anchorages 2 cm inside the end bars, 0.3 below the axis: within a
      // tenth of their distance to the bar, they stand on the end nodes in
      // the grid (its height counted) as in the plane frame
      {"droit excentre, ancrages pres des bouts", {L}, DROIT, {{0.02, -0.3, "ALIGNE"}, {L - 0.02, -0.3, ""}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Reponse plan = lancer(c, false), grille = lancer(c, true);
    ASSERT_EQ(grille.fleche.size(), plan.fleche.size());
    ASSERT_EQ(grille.moment.size(), plan.moment.size());
    const double fmax = std::abs(plan.fleche[10]);
    EXPECT_GT(fmax, 0.01);
    for (std::size_t n = 0; n < plan.fleche.size(); ++n)
      EXPECT_NEAR(grille.fleche[n], plan.fleche[n], 1e-9 * fmax) << "node " << n + 1;
    for (std::size_t n = 0; n < plan.moment.size(); ++n)
      EXPECT_NEAR(grille.moment[n], plan.moment[n], 1e-9 * P) << "x = " << n;
    for (std::size_t j = 0; j < plan.reaction.size(); ++j)
      EXPECT_NEAR(grille.reaction[j], plan.reaction[j], 1e-9 * P) << "support " << j + 1;
  }
}

// Two spans of 20 m: the cable's hyperstatic reactions. A straight cable
// 0.3 below the axis: the middle support pulls the beam down by 3 P e / L =
// 189 kN, the end supports push 94.5 up, and the sagging moment over the
// middle support is -P |e| + 1.5 P |e| = -1260 + 1890 = 630 (the secondary
// moment opposite to the primary). A cosine cable e(x) = -0.3 cos(pi x / L),
// 0.3 below at the anchorages and 0.3 above over the middle support (trace
// points every 2.5 m with their slopes): its reactions by the force method.
// With friction and draw-in, the grid against the plane frame.
TEST_F(CablesGrille, HyperstaticEffectsOfTwoSpans) {
  const Trace cosinus{[](double x) { return -0.3 * std::cos(pi * x / L); },
                      [](double x) { return 0.3 * pi / L * std::sin(pi * x / L); }};
  const std::vector<PointTrace> points = POINTS_PENTES(cosinus, TOUS_LES(2.5, 2 * L));
  const Cas cas[] = {
      {"droit excentre", {L, L}, DROIT, {{0, -0.3, "ALIGNE"}, {2 * L, -0.3, ""}}},
      {"cosinus", {L, L}, cosinus, points},
      {"cosinus, frottement et rentree", {L, L}, cosinus, points, 0.18, 0.002, 0.006},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Deflection at the middle of the beam released from its middle support.
    auto G = [&](double x) { return x <= L ? x / 2 : (2 * L - x) / 2; };
    const double d = -INTEGRER([&](double x) { return MOMENT_CABLE(c.trace, x) * G(x); }, 0, 2 * L) / EI;
    const double RB = -48 * EI * d / std::pow(2 * L, 3);
    const Reponse plan = lancer(c, false), grille = lancer(c, true);
    ASSERT_EQ(plan.reaction.size(), 3u);
    ASSERT_EQ(grille.reaction.size(), 3u);
    ASSERT_EQ(grille.moment.size(), 41u);
    if (c.phi == 0) {
      for (const Reponse* s : {&plan, &grille}) {
        SCOPED_TRACE(s == &plan ? "plan" : "grille");
        const double tol = 2e-3 * std::abs(RB) + 1e-6 * P;
        EXPECT_NEAR(s->reaction[1], RB, tol);
        EXPECT_NEAR(s->reaction[0], -RB / 2, tol);
        EXPECT_NEAR(s->reaction[2], -RB / 2, tol);
        EXPECT_NEAR(s->moment[20], MOMENT_CABLE(c.trace, L) - RB * L / 2, 2e-3 * P * 0.3);
      }
    }
    if (c.points.size() == 2) {
      EXPECT_NEAR(grille.reaction[1], -189.0, 1e-6);
      EXPECT_NEAR(grille.moment[20], 630.0, 1e-6);
    }
    for (std::size_t j = 0; j < 3; ++j)
      EXPECT_NEAR(grille.reaction[j], plan.reaction[j], 1e-9 * P) << "support " << j + 1;
    for (std::size_t n = 0; n < plan.moment.size(); ++n)
      EXPECT_NEAR(grille.moment[n], plan.moment[n], 1e-9 * P) << "x = " << n;
    for (std::size_t n = 0; n < plan.fleche.size(); ++n)
      EXPECT_NEAR(grille.fleche[n], plan.fleche[n], 1e-9) << "node " << n + 1;
  }
}

}  // namespace
