// The time history of a pier made of a special bar (springs that yield),
// run by the program on data files and read back from its step records.
//
// The pier (8 m, E = 3e7, ν = 0.2, I = 0.5, shear area 2) clamped at its
// foot carries 800 t at its head: one lateral degree of freedom of
// stiffness k = 1 / (H³/(3EI) + H/(G Sy)) (Timoshenko cantilever) and mass m. Its shear spring is elastic-perfectly-
// plastic (yield force fy), so the head is a single oscillator
//   m ü + c u̇ + f(u) = -m ag(t),  f = k (u - up) kept within ±fy,
// c = α m the Rayleigh damping of the example,
// integrated here by hand with the same scheme (average acceleration,
// incremental form) and each step's equation solved exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
namespace fs = std::filesystem;
using essai_qor::LIRE;

constexpr double E = 3e7, G = E / 2.4, I = 0.5, Sy = 2.0, H = 8.0, m = 800.0;
constexpr double k = 1.0 / (H * H * H / (3 * E * I) + H / (G * Sy));

// The single oscillator by hand: one row per step (u, spring force, plastic part).
struct Pas {
  double u, f, up;
};
std::vector<Pas> OSCILLATEUR(double fy, double c, double dt, const std::vector<double>& ag, double k = ::k,
                             double m = ::m) {
  const double beta = 0.25, gamma = 0.5;
  const double A0 = 1 / (beta * dt * dt), A1 = gamma / (beta * dt), A2 = 1 / (beta * dt), A3 = 1 / (2 * beta),
               A4 = gamma / beta, A5 = (gamma / (2 * beta) - 1) * dt;
  double u = 0, v = 0, a = -ag[0], up = 0;
  std::vector<Pas> r{{0.0, 0.0, 0.0}};
  for (std::size_t i = 1; i < ag.size(); ++i) {
    const double f0 = k * (u - up);
    const double dp = -m * (ag[i] - ag[i - 1]) + m * (A2 * v + A3 * a) + c * (A4 * v + A5 * a);
    // Elastic branch, else the spring at ±fy (the branch its trial force takes).
    double du = dp / (A0 * m + A1 * c + k);
    double f = f0 + k * du;
    if (std::abs(f) > fy) {
      f = std::copysign(fy, f);
      du = (dp + f0 - f) / (A0 * m + A1 * c);
      up = u + du - f / k;
    }
    const double a1 = a + A0 * du - A2 * v - A3 * a, v1 = v + A1 * du - A4 * v - A5 * a;
    u += du, v = v1, a = a1;
    r.push_back({u, f, up});
  }
  return r;
}

class PileSpeciale : public essai_calcul::ProgrammeCalcul {
 protected:
  // Head displacement x and foot reaction x of every step of history 1.
  void lire_historique(int nb_pas, std::vector<double>& ux, std::vector<double>& rx,
                       std::vector<double>* fx = nullptr) {
    ouvrir_base();
    ux.clear(), rx.clear();
    for (int p = 1; p <= nb_pas; ++p) {
      TG::TIM_GEN_T_EFFET_STR r;
      bool existe = false;
      int ier = 0;
      TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_DVA, existe, ier, p);
      ASSERT_TRUE(existe && r.TAB_DVA) << p;
      ux.push_back((*r.TAB_DVA)(4, 1));
      if (fx) {
        TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_FDVA, existe, ier, p);
        ASSERT_TRUE(existe && r.TAB_FDVA) << p;
        fx->push_back((*r.TAB_FDVA)(4, 1));
      }
      TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_REAC, existe, ier, p);
      ASSERT_TRUE(existe && r.TAB_REAC) << p;
      rx.push_back((*r.TAB_REAC)(1, 1));
    }
    fermer_base();
  }
};

// The pier's data with a bar block and an accelerogram of the given rows.
std::string PILE(const std::string& barre, const std::vector<double>& ag, const std::string& methode = "METHODE 1",
                 const std::string& masses = "800. 800. 0.", const std::string& pas = "0.01",
                 const std::string& hauteur = "8.", const std::string& amortissement = "") {
  std::string acc;
  for (double a : ag) acc += "  AX " + std::to_string(a) + "\n";
  return "ERREUR 'pile.err'\nLISTING 'pile.lis'\nSTRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\n"
         "NOEUD\n1 0. 0.\n2 0. " + hauteur + "\nBARRE\n1 1 2\nCARAC\n" + barre +
         (amortissement.empty() ? "" : "AMORTISSEMENT 1 " + amortissement + "\n") + "MATERIAU 1 'BETON'\nYOUNG 3E7 POISSON 0.2" +
         (amortissement.empty() ? "" : " AMORTISSEMENT 1") +
         "\nMATERIAUX\nTOUT MATERIAU 1\n"
         "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
         "MASSES\nNOEUD 2 DIAGONALE " + masses + "\n"
         "ACCELEROGRAMME 1 'impulsion'\nPASTEMPS " + pas + " " +
         methode + "\nACCELERATIONS\n" + acc + "EXECUTER ACCELEROGRAMME\nFINIR\n";
}

std::vector<double> TRIANGLE() {
  std::vector<double> ag;
  for (int i = 0; i <= 60; ++i) ag.push_back(i <= 10 ? 0.3 * i : i <= 20 ? 3.0 - 0.3 * (i - 10) : 0.0);
  return ag;
}

}  // namespace

// The shipped example: the spring force at the head (the stored internal
// forces) never passes the yield force and holds it while the oscillator
// slides; the head follows the hand oscillator, down to the plastic offset
// it is left with; the clamp (a penalty spring) carries what the bar gives
// it. Each step ends in equilibrium, so the head is the exactly solved
// oscillator's to the iterations' tolerance.
TEST_F(PileSpeciale, ExempleQuiPlastifieCommeLOscillateurALaMain) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/pile_plastique.qor", dir_ / "pile_plastique.qor");
  ASSERT_EQ(EXECUTER({"pile_plastique.qor"}), 0) << sortie_;
  std::vector<double> ag{0.0};
  for (int i = 1; i <= 150; ++i) ag.push_back(i <= 30 ? 4.0 : 0.0);
  const double fy = 1500.0;
  const auto main = OSCILLATEUR(fy, 1.0 * m, 0.01, ag);  // C = 1.0 M
  ASSERT_LT(main.back().up, -5 * fy / k);  // it yields, well beyond the elastic limit
  std::vector<double> ux, rx, fx;
  lire_historique(151, ux, rx, &fx);
  ASSERT_EQ(fx.size(), 151u);
  double umax = 0;
  for (const Pas& p : main) umax = std::max(umax, std::abs(p.u));
  for (std::size_t i = 0; i < ux.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(std::abs(fx[i]), fy * (1 + 1e-9));
    if (i <= 10) {  // elastic: the oscillator to the penalty of the clamp
      EXPECT_NEAR(ux[i], main[i].u, 1e-4 * umax);
      EXPECT_NEAR(fx[i], main[i].f, 1e-3 * fy);
      EXPECT_NEAR(-rx[i], fx[i], 1e-3 * fy);
    }
    // Within the oscillator's slide the spring holds fy.
    const auto glisse = [&](std::size_t j) { return j >= 1 && j < main.size() && main[j].up != main[j - 1].up; };
    if (glisse(i - 1) && glisse(i) && glisse(i + 1)) {
      EXPECT_NEAR(fx[i], main[i].f, 1e-9 * fy);
    }
    EXPECT_NEAR(ux[i], main[i].u, 1e-5 * umax);
    EXPECT_NEAR(-rx[i], fx[i], 1e-5 * fy);
  }
  // The plastic offset the pulse leaves: the head's displacement less the
  // elastic part of its spring, the same at every step of the free
  // oscillation that follows.
  std::size_t fin = 1;
  for (std::size_t i = 1; i < main.size(); ++i)
    if (main[i].up != main[i - 1].up) fin = i;
  ASSERT_LT(fin + 10, ux.size());
  for (std::size_t i = fin + 5; i < ux.size(); ++i) {
    EXPECT_NEAR(ux[i] - fx[i] / k, ux[fin + 5] - fx[fin + 5] / k, 1e-5 * umax) << i;  // the clamp's penalty
    EXPECT_NEAR(ux[i] - fx[i] / k, main.back().up, 1e-4 * std::abs(main.back().up)) << i;
  }
  const std::string lis = LIRE(dir_ / "pile_plastique.lis");
  EXPECT_NE(lis.find("HISTORIQUE"), std::string::npos);
}

// A pier slides under a pulse of ground acceleration, at several time
// steps: at each one the head follows the hand oscillator integrated with
// that step, the spring force never passes fy and the clamp carries what
// the bar gives it, so that the response converges as the step shrinks.
// The example's pier (8 m, 800 t, fy 1500 kN, 4 m/s² from 0.02 s to
// 0.30 s) at three steps; a shorter, stiffer one (6 m, SX 1.5, SY 1.2,
// IZ 0.3, 500 t, fy 1000 kN, C = 0.5 M, 3 m/s² from 0.02 s to 0.25 s),
// whose slide at 0.001 s leaves the iterations a residual of 2 kN in the
// clamp when the steps are not iterated to equilibrium.
TEST_F(PileSpeciale, GlissementCommeLOscillateurAPlusieursPas) {
  struct Cas {
    double dt, h, sx, sy, iz, masse, fy, alpha, acc, fin_impulsion, duree;
  };
  const Cas cas[] = {
      {0.01, 8.0, 2.0, 2.0, 0.5, 800.0, 1500.0, 0.0, 4.0, 0.30, 0.8},
      {0.005, 8.0, 2.0, 2.0, 0.5, 800.0, 1500.0, 0.0, 4.0, 0.30, 0.8},
      {0.002, 8.0, 2.0, 2.0, 0.5, 800.0, 1500.0, 0.0, 4.0, 0.30, 0.8},
      {0.001, 6.0, 1.5, 1.2, 0.3, 500.0, 1000.0, 0.5, 3.0, 0.25, 1.5},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "H " << c.h << " dt " << c.dt);
    const double kc = 1.0 / (c.h * c.h * c.h / (3 * E * c.iz) + c.h / (G * c.sy));
    std::vector<double> ag;
    const int n = int(std::lround(c.duree / c.dt));
    for (int i = 0; i <= n; ++i)
      ag.push_back(i * c.dt > 0.02 - 1e-9 && i * c.dt < c.fin_impulsion + 1e-9 ? c.acc : 0.0);
    char pas[32], h[32], masse[32], barre[128], amort[64];
    std::snprintf(pas, sizeof pas, "%g", c.dt);
    std::snprintf(h, sizeof h, "%g", c.h);
    std::snprintf(masse, sizeof masse, "%g", c.masse);
    std::snprintf(barre, sizeof barre, "SPECIALE 1 BETAK %g %g %g\nEFFORT 0. %g 0.\n", c.sx, c.sy, c.iz, c.fy);
    std::snprintf(amort, sizeof amort, "RAYLEIGH MASSES %g", c.alpha);
    fs::remove(dir_ / "BASEIND"), fs::remove(dir_ / "BASEDAT");
    DONNEES("pile.qor", PILE(barre, ag, "METHODE 1", std::string(masse) + " " + masse + " 0.", pas, h, c.alpha > 0.0 ? amort : ""));
    ASSERT_EQ(EXECUTER({"pile.qor"}), 0) << sortie_;
    const auto main = OSCILLATEUR(c.fy, c.alpha * c.masse, c.dt, ag, kc, c.masse);
    ASSERT_LT(main.back().up, -5 * c.fy / kc);
    std::vector<double> ux, rx, fx;
    lire_historique(int(ag.size()), ux, rx, &fx);
    double umax = 0;
    for (const Pas& p : main) umax = std::max(umax, std::abs(p.u));
    for (std::size_t i = 0; i < ux.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_LE(std::abs(fx[i]), c.fy * (1 + 1e-9));
      EXPECT_LE(std::abs(rx[i]), c.fy * (1 + 1e-6));
      EXPECT_NEAR(-rx[i], fx[i], 1e-5 * c.fy);
      EXPECT_NEAR(ux[i], main[i].u, 1e-5 * umax);
    }
  }
}

// With a yield force out of reach the special bar is the beam it was made
// from: the nonlinear run gives the linear run's history.
TEST_F(PileSpeciale, SeuilHorsDAtteinteCommeLeCalculLineaire) {
  const auto ag = TRIANGLE();
  DONNEES("lineaire.qor", PILE("1 A 1 SX 2. SY 2. IZ 0.5\n", ag));
  ASSERT_EQ(EXECUTER({"lineaire.qor"}), 0) << sortie_;
  std::vector<double> u_lin, r_lin;
  lire_historique(int(ag.size()), u_lin, r_lin);
  fs::remove(dir_ / "BASEIND"), fs::remove(dir_ / "BASEDAT");
  DONNEES("speciale.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 1E12 0.\n", ag));
  ASSERT_EQ(EXECUTER({"speciale.qor"}), 0) << sortie_;
  std::vector<double> u_nl, r_nl;
  lire_historique(int(ag.size()), u_nl, r_nl);
  ASSERT_EQ(u_nl.size(), u_lin.size());
  double amp = 0;
  for (double u : u_lin) amp = std::max(amp, std::abs(u));
  ASSERT_GT(amp, 1e-3);
  for (std::size_t i = 0; i < u_lin.size(); ++i) {
    EXPECT_NEAR(u_nl[i], u_lin[i], 1e-9 * amp) << i;
    EXPECT_NEAR(r_nl[i], r_lin[i], 1e-9 * k * amp) << i;
  }
}

// The pier's shear spring acts along its local y, which is global -X: its
// head's mass along X alone carries the plastic freedom, and the run gives
// the history of a head massed along X and Y (the vertical motion is not
// excited); a mass along Y alone, the pier's axis, is refused.
TEST_F(PileSpeciale, LaMasseSuitLaDirectionDuRessortPlastique) {
  const auto ag = TRIANGLE();
  DONNEES("xy.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 1500. 0.\n", ag));
  ASSERT_EQ(EXECUTER({"xy.qor"}), 0) << sortie_;
  std::vector<double> u_xy, r_xy;
  lire_historique(int(ag.size()), u_xy, r_xy);
  fs::remove(dir_ / "BASEIND"), fs::remove(dir_ / "BASEDAT");
  DONNEES("x.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 1500. 0.\n", ag, "METHODE 1", "800. 0. 0."));
  ASSERT_EQ(EXECUTER({"x.qor"}), 0) << sortie_ << LIRE(dir_ / "pile.err");
  std::vector<double> u_x, r_x;
  lire_historique(int(ag.size()), u_x, r_x);
  ASSERT_EQ(u_x.size(), u_xy.size());
  double amp = 0;
  for (double u : u_xy) amp = std::max(amp, std::abs(u));
  ASSERT_GT(amp, 1e-3);
  for (std::size_t i = 0; i < u_x.size(); ++i) EXPECT_NEAR(u_x[i], u_xy[i], 1e-9 * amp) << i;
  DONNEES("y.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 1500. 0.\n", ag, "METHODE 1", "0. 800. 0."));
  EXPECT_NE(EXECUTER({"y.qor"}), 0) << sortie_;
  EXPECT_NE(LIRE(dir_ / "pile.err").find("masse non definie pour le ddl plastique pour la barre"), std::string::npos)
      << LIRE(dir_ / "pile.err");
}

// Refusals of the nonlinear run: the HHT alpha has no incremental form
// (said with the reason and the way, METHODE 3 PARAMMETHODE 0 or Newmark,
// never a bare "erreur : calcul temporel"), while HHT with alpha 0 runs;
// a moment spring that yields at a head without rotational mass.
TEST_F(PileSpeciale, SchemaHhtEtDdlPlastiqueSansMasseRefuses) {
  const auto ag = TRIANGLE();
  DONNEES("hht.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 1500. 0.\n", ag, "METHODE 3 PARAMMETHODE -0.1"));
  EXPECT_EQ(EXECUTER({"hht.qor"}), 1) << sortie_;
  const std::string err = LIRE(dir_ / "pile.err");
  EXPECT_NE(err.find(" erreur, calcul temporel : historique         1 : METHODE 3 (HHT) avec PARAMMETHODE -0.1"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("non permise avec des barres speciales : leur integration pas a pas (Newmark incremental) ne "
                     "prend que alpha = 0 ; donner METHODE 3 PARAMMETHODE 0, ou METHODE 1 ou 2 (Newmark)"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find(" erreur : calcul temporel \n"), std::string::npos) << err;
  DONNEES("hht0.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 1500. 0.\n", ag, "METHODE 3 PARAMMETHODE 0."));
  EXPECT_EQ(EXECUTER({"hht0.qor"}), 0) << sortie_ << LIRE(dir_ / "pile.err");
  DONNEES("moment.qor", PILE("SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. 0. 12000.\n", ag));
  EXPECT_NE(EXECUTER({"moment.qor"}), 0) << sortie_;
  EXPECT_NE(LIRE(dir_ / "pile.err").find("masse non definie pour le ddl plastique pour la barre"), std::string::npos)
      << LIRE(dir_ / "pile.err");
}

// A pier that yields both ways under a ground acceleration of three
// cycles (2 Hz, 6 m/s2, the head's elastic period 0.6 s): the spring
// slides, unloads elastically, slides back; each step must end in
// equilibrium, so the head is the exactly solved elastic-perfectly-plastic
// oscillator of the same scheme and step (written above) at every step, to
// 1e-6 of its largest excursion (the clamp's penalty leaves 3e-7), and the
// clamp carries the spring force to 1e-6 of fy. A step accepted one correction before its equilibrium leaves
// its last correction out (the slide's first corrections are of 1e-3 of
// the excursion), which the next steps do not make up.
TEST_F(PileSpeciale, CyclesPlastiquesCommeLOscillateurAChaquePas) {
  std::vector<double> ag;
  const double dt = 0.005;
  for (int i = 0; i <= 400; ++i) {
    const double t = i * dt;
    ag.push_back(t <= 1.5 ? 6.0 * std::sin(2 * 3.141592653589793 * 2.0 * t) : 0.0);
  }
  const double fy = 800.0;
  char barre[128];
  std::snprintf(barre, sizeof barre, "SPECIALE 1 BETAK 2. 2. 0.5\nEFFORT 0. %g 0.\n", fy);
  DONNEES("pile.qor", PILE(barre, ag, "METHODE 1", "800. 800. 0.", "0.005"));
  ASSERT_EQ(EXECUTER({"pile.qor"}), 0) << sortie_;
  const auto main = OSCILLATEUR(fy, 0.0, dt, ag);
  // It yields both ways, more than once each.
  int glissements = 0;  // the slides' changes of direction
  double sens = 0;
  for (std::size_t i = 1; i < main.size(); ++i) {
    const double d = main[i].up - main[i - 1].up;
    if (d == 0.0) continue;
    if (d * sens < 0) ++glissements;
    sens = d;
  }
  double umax = 0, upmax = 0;
  for (const Pas& p : main) umax = std::max(umax, std::abs(p.u)), upmax = std::max(upmax, std::abs(p.up));
  ASSERT_GT(upmax, 2 * fy / k);
  ASSERT_GE(glissements, 3);
  std::vector<double> ux, rx, fx;
  lire_historique(int(ag.size()), ux, rx, &fx);
  ASSERT_EQ(ux.size(), main.size());
  for (std::size_t i = 0; i < ux.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(std::abs(fx[i]), fy * (1 + 1e-9));
    EXPECT_NEAR(ux[i], main[i].u, 1e-6 * umax);
    EXPECT_NEAR(-rx[i], fx[i], 1e-6 * fy);
  }
}
