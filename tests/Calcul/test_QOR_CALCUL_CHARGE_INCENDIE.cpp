// The fire run on data files: a plain concrete beam 0.30 x 0.60 m whose
// section is held at one temperature (the fire's initial temperature, every
// face at that constant temperature, no duration), so that its cells are all
// at theta. Checked against the EN 1992-1-2 laws worked by hand: siliceous
// concrete, table 3.1 (kc, eps_c1) and the thermal strain of 3.3.1; the
// ascending branch sigma = 3 u fc / (eps_c1 (2 + (u / eps_c1)^3)), whose
// slope at the origin is 1.5 fc / eps_c1, tension admitted on that slope.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "RESULTATS_INCENDIE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;
using essai_calcul::LIRE;

constexpr double FCK = 30000;  // kPa
constexpr double L = 10, B = 0.3, H = 0.6;
constexpr double A = B * H, I = B * H * H * H / 12;

// EN 1992-1-2 table 3.1, siliceous aggregates, at the table's temperatures.
struct Beton {
  double theta, kc, ec1;
};
constexpr Beton TABLE_31[] = {{20, 1.0, 0.0025}, {300, 0.85, 0.007}, {500, 0.60, 0.015}, {700, 0.30, 0.025}};

// EN 1992-1-2 3.3.1 (1a), siliceous, 20 to 700 degrees.
double dilatation(double t) { return -1.8e-4 + 9e-6 * t + 2.3e-11 * t * t * t; }

// The beam on two bars of 5 m; supports, load and the temperature theta of
// its whole section. The rectangle's height (HAUTEUR, 0.6) is the plane
// frame's bending depth. `options` come before the fire, `fin`
// ends the data (the run and what follows).
std::string poutre(double theta, const std::string& appuis, double q, const std::string& fin,
                   const std::string& options = "") {
  return "ERREUR 'poutre.err'\nLISTING 'poutre.lis'\nTITRE 'Poutre chauffee'\n"
         "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\n"
         "NOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n"
         "BARRE\n1 1 2\n2 2 3\n"
         "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"
         "APPUI\n" +
         appuis +
         "MATERIAU 1 'BETON'\nYOUNG FEU EC2 KPA FCK 30 SIGNE OUI\n"
         "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
         "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
         "MATERIAUX\nTOUT MATERIAU 1\n"
         "EXPOSITION 1 TEMPERATURE " +
         std::to_string(theta) +
         "\nSECTION 1 'POUTRE 30x60'\n"
         "RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\n"
         "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\n"
         "CARAC\nTOUT SECTION 1\n"
         "CHARG 1 'charge'\nBARRE 1, 2 UNIFORME FY " +
         std::to_string(-q) + "\n" + options + "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE " + std::to_string(theta) +
         "\nINCEN 1 'R0' FEU 1 CHARG 1\n" + fin;
}
const std::string ISOSTATIQUE = "1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n";
const std::string ENCASTREE = "1 NOEUD 1 DX DY RZ\n2 NOEUD 3 DX DY RZ\n";
const std::string LANCER = "EXECUTER INCEN\nFINIR\n";

// The record of fire case 1's last iteration, when it was built from a
// phase (phase true) or from a load case (false).
void LIRE_ITERATION(QOR_CHGPHS_STR_MOD::CHGPHS0_STR& c, bool phase, bool& existe, int& ier) {
  bool de_phase = !phase;
  QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CHARGE_ITERATION(1, de_phase, c, existe, ier);
  existe = existe && de_phase == phase;
}

class Incendie : public essai_calcul::ResultatsIncendie {
 protected:
  // The first occurrence of de in the data file d replaced by vers.
  static void remplacer(std::string& d, const std::string& de, const std::string& vers) {
    const auto p = d.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    d.replace(p, de.size(), vers);
  }
  // The simply supported bar heated from below only (800 degrees on the
  // lower face for 30 minutes, the others without exchange), its load
  // replaced by `charge`, run; yG, the rise of its hot stiffness centre.
  void chauffer_par_dessous(const std::string& charge, double& yG) {
    std::string d = poutre(20, ISOSTATIQUE, 1.0, LANCER);
    remplacer(d, "EXPOSITION 1 TEMPERATURE 20.000000\n", "EXPOSITION 1 TEMPERATURE 800\nEXPOSITION 2 EXPO3\n");
    remplacer(d, "EXPOSITION WY 1 VY 1 WZ 1 VZ 1", "EXPOSITION WY 2 VY 2 WZ 1 VZ 2");
    remplacer(d, "FINLISTE 0", "FINLISTE 30");
    remplacer(d, "BARRE 1, 2 UNIFORME FY -1.000000\n", charge);
    if (testing::Test::HasFatalFailure()) return;
    DONNEES("poutre.qor", d);
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
    lire_chaud(chaud);
    if (testing::Test::HasFatalFailure()) return;
    yG = (*chaud.TAB_BAR_RESU_STR)[0].EXC_Y_THERM;
  }
  // The base opened and the hot results of fire case 1 read (they must be
  // there).
  void lire_chaud(FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE& chaud) {
    ouvrir_base();
    bool existe = false;
    int ier = -1;
    FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_LIRE_EN_BD(chaud, 1, existe, ier);
    ASSERT_TRUE(existe);
  }
};

// Simply supported and heated through: the free expansion eps_th L, no axial
// force, and the mid-span deflection of the hot bending stiffness E(theta) I,
// E(theta) = 1.5 kc fck / eps_c1 the initial slope (the load keeps the
// stresses far below fc(theta)): 5 q L^4 / (384 E(theta) I), plus what the
// bar's two other terms add by hand:
//  - the equivalent thermal curvature: the cells' stresses are taken at their
//    centroids, so the section returns the moment of E(theta) I_c, I_c = I (1
//    - 1/n^2) for n equal cells through the depth, while its secant stiffness
//    is E(theta) I; under the bar's mean moment M (the mean of its end
//    sections, q L^2 / 16) the curvature k_t = M / E(theta) (1/I_c - 1/I) is
//    imposed uniformly, adding k_t L^2 / 8 at mid-span;
//  - shear, with the cold shear stiffness G (5/6) A, G = E(20) / (2 (1 + nu)):
//    q L^2 / (8 G As).
// The hot results give each bar the ratio E(theta) / E(20) of its axial and
// bending stiffnesses, and every cell the temperature.
TEST_F(Incendie, SimplySupportedBarFollowsTheHotModulus) {
  const double q = 0.1;
  const double E20 = 1.5 * FCK / 0.0025;
  for (const auto& t : TABLE_31) {
    SCOPED_TRACE(t.theta);
    DONNEES("poutre.qor", poutre(t.theta, ISOSTATIQUE, q, LANCER));
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    EXPECT_NE(sortie_.find(" -------- CV OK charge incendie "), std::string::npos) << sortie_;
    ouvrir_base();
    const auto r = resultats();
    const double E = 1.5 * t.kc * FCK / t.ec1;
    const double n = 12, Ic = I * (1 - 1 / (n * n));
    const double kt = q * L * L / 16 / E * (1 / Ic - 1 / I);
    const double GAs = E20 / (2 * 1.2) * 5.0 / 6.0 * A;
    const double fleche = 5 * q * std::pow(L, 4) / (384 * E * I) + kt * L * L / 8 + q * L * L / (8 * GAs);
    EXPECT_NEAR(deplacement(r, 2, 1), -fleche, 1e-4 * fleche);
    EXPECT_NEAR(deplacement(r, 3, 0), dilatation(t.theta) * L, 1e-4 * dilatation(t.theta) * L);
    EXPECT_NEAR(effort(r, 1, 0), 0.0, 1e-6);
    // equilibrium: the two reactions carry the load
    EXPECT_NEAR(reaction(r, 1, 1) + reaction(r, 2, 1), q * L, 1e-9);

    FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
    bool existe = false;
    int ier = -1;
    FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_LIRE_EN_BD(chaud, 1, existe, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_TRUE(existe);
    ASSERT_EQ(chaud.NB_BAR, 2);
    for (const auto& b : *chaud.TAB_BAR_RESU_STR) {
      if (b.NUM_BAR == 0) continue;
      EXPECT_EQ(b.NDIM, 2);
      EXPECT_NEAR(b.RKR[0], E / E20, 1e-6);
      EXPECT_NEAR(b.RKR[1], E / E20, 1e-4);
      EXPECT_NEAR(b.KR[0], E * A, 1e-6 * E * A);
      // bent over its 0.6 height: cold I = 0.3 0.6^3 / 12, the hot one E(theta) I
      EXPECT_NEAR(b.IZ0, 0.0054, 1e-15);
      EXPECT_NEAR(b.KR[1], E * I, 1e-4 * E * I);
      EXPECT_DOUBLE_EQ(b.HAUTEUR, 0.6);
      EXPECT_NEAR(b.TAB_DEF_BAR[0], dilatation(t.theta), 1e-9);
      ASSERT_EQ(b.NMAILLE, 72);  // 0.6 / 0.05 and 0.3 / 0.05: 12 x 6 cells
      for (const auto& m : *b.TAB_MAILLE) {
        EXPECT_NEAR(m.T, t.theta, 1e-9);
        EXPECT_NEAR(m.TMAX, t.theta, 1e-9);
      }
      EXPECT_EQ(b.NACIER, 0);
      EXPECT_EQ(b.NPREC, 0);
    }
    bool cv = false;
    std::int32_t iterations = 0;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CONVERGENCE(1, existe, cv, iterations, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(existe);
    EXPECT_TRUE(cv);
    EXPECT_GE(iterations, t.theta > 20 ? 2 : 1);
    fermer_base();
  }
}

// Clamped at both ends and heated through without load: the bar cannot
// expand, so its strain is nil and the concrete carries the law's stress at
// u = eps_th; N = A sigma(eps_th), the two supports pushing back alike, no
// moment, no displacement.
TEST_F(Incendie, ClampedBarCarriesTheRestrainedThermalForce) {
  for (const auto& t : {TABLE_31[1], TABLE_31[2]}) {
    SCOPED_TRACE(t.theta);
    DONNEES("poutre.qor", poutre(t.theta, ENCASTREE, 0.0, LANCER));
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    ouvrir_base();
    const auto r = resultats();
    const double x = dilatation(t.theta) / t.ec1;
    const double sigma = 3 * x * t.kc * FCK / (2 + x * x * x);
    EXPECT_NEAR(effort(r, 1, 0), A * sigma, 1e-4 * A * sigma);
    EXPECT_NEAR(effort(r, 2, 0), A * sigma, 1e-4 * A * sigma);
    EXPECT_NEAR(reaction(r, 1, 0) + reaction(r, 2, 0), 0.0, 1e-6 * A * sigma);
    EXPECT_NEAR(std::fabs(reaction(r, 1, 0)), A * sigma, 1e-4 * A * sigma);
    EXPECT_NEAR(effort(r, 1, 2), 0.0, 1e-6);
    EXPECT_NEAR(deplacement(r, 2, 0), 0.0, 1e-6);
    fermer_base();
  }
}

// Stopped after n + 1 iterations by the limit: the case is not converged, it
// fails the run (messages 2156/14 and 2126) and is marked so; the results of
// its last iteration are stored and balance the load, whatever the iteration.
TEST_F(Incendie, EveryIterationBalancesTheLoadAndALimitedCaseFails) {
  const double q = 10;
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    DONNEES("poutre.qor", poutre(500, ISOSTATIQUE, q, LANCER,
                                 "ANALYSE PERIODEAXE ITERATIONS " + std::to_string(n) + " PERIODE 2\n"));
    EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
    EXPECT_NE(sortie_.find("nombre maximum d'it"), std::string::npos) << sortie_;
    EXPECT_NE(sortie_.find(" -------- CV KO charge incendie"), std::string::npos) << sortie_;
    ouvrir_base();
    const auto r = resultats();
    EXPECT_NEAR(reaction(r, 1, 1) + reaction(r, 2, 1), q * L, 1e-9 * q * L);
    EXPECT_NEAR(reaction(r, 1, 1), q * L / 2, 1e-9 * q * L);
    bool existe = false, cv = true;
    std::int32_t iterations = 0;
    int ier = -1;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CONVERGENCE(1, existe, cv, iterations, ier);
    EXPECT_TRUE(existe);
    EXPECT_FALSE(cv);
    EXPECT_EQ(iterations, n + 1);
    fermer_base();
  }
}

// The iteration's loading is the run's own work, kept as the fire case's
// record of its last iteration: the user's load cases are left as defined
// and no other is added to them, whatever their numbers (the engine's
// highest, 786432, included: a case of the user's there runs like any
// other). Fire case 2 on that case, 1 kN/m over bar 1 (0 to 5 m) of the
// 10 m span: reactions 5 x 7.5 / 10 = 3.75 and 1.25 kN by hand.
TEST_F(Incendie, TheIterationsRecordIsNotTheUsersData) {
  for (const bool haut : {false, true}) {
    SCOPED_TRACE(haut);
    const std::string numero = haut ? "786432" : "7";
    DONNEES("poutre.qor", poutre(500, ISOSTATIQUE, 1.0, "INCEN 2 'R0 bis' FEU 1 CHARG " + numero + "\n" + LANCER,
                                 "CHARG " + numero + " 'a moi'\nBARRE 1 UNIFORME FY -1\n"));
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    EXPECT_EQ(sortie_.find("reserve"), std::string::npos) << sortie_;
    ouvrir_base();
    std::int32_t nb = 0;
    std::vector<std::int32_t> numeros(8);
    int ier = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_RECHERCHE_LST_EN_BD(false, 8, nb, numeros, ier);
    ASSERT_EQ(ier, 0);
    numeros.resize(std::size_t(nb));
    EXPECT_EQ(numeros, (std::vector<std::int32_t>{1, std::stoi(numero)}));
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_RECHERCHE_LST_EN_BD(true, 8, nb, numeros, ier);
    EXPECT_EQ(nb, 0);
    // the user's cases: their load and the closing word, nothing added
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR c;
    bool existe = false;
    for (const std::int32_t n : {1, std::stoi(numero)}) {
      QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(c, n, false, existe, ier);
      ASSERT_TRUE(existe);
      EXPECT_EQ(QOR_CHGPHS_STR_MOD::CHGPHS_STR0_NB_INSTR1(c), 2);
    }
    // fire case 1's last iteration: the load restated on each fire bar, one
    // thermal deformation per fire bar, the closing word; no title
    LIRE_ITERATION(c, false, existe, ier);
    ASSERT_TRUE(existe);
    std::int32_t lg = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TITRE(c, lg);
    EXPECT_EQ(lg, 0);
    ASSERT_EQ(QOR_CHGPHS_STR_MOD::CHGPHS_STR0_NB_INSTR1(c), 5);
    for (std::int32_t i : {1, 2}) EXPECT_EQ(QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(c, i)[0], 5);
    for (std::int32_t i : {3, 4}) {
      const auto p = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(c, i);
      EXPECT_EQ(p[0], 7);
      EXPECT_EQ(p[5], 11);
      std::vector<double> par(11);
      QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(c, par, i);
      EXPECT_EQ(par[0], 12.0);
      EXPECT_EQ(par[4], 1.0);
      EXPECT_NEAR(par[5], dilatation(500), 1e-9);  // axial strain at the start
      EXPECT_EQ(par[5], par[8]);                   // and at the end
    }
    const auto r = resultats(2);
    EXPECT_NEAR(reaction(r, 1, 1), 3.75, 1e-9);
    EXPECT_NEAR(reaction(r, 2, 1), 1.25, 1e-9);
    fermer_base();
  }
}

// A temperature field that cannot be computed (a material without its
// thermal conductivity, as a refused CONDUCTIVITE leaves a new material)
// stops its fire case with a message that names the material and the value;
// no hot results are stored for it, the other cases still run, each saying
// the same, and the run fails. A material without density does the same.
TEST_F(Incendie, AMaterialWithoutItsThermalValueStopsItsCaseAndTheOthersRun) {
  struct Cas {
    const char* de;
    const char* vers;
    const char* message;
  };
  const Cas cas[] = {
      {" CONDUCTIVITE EC2 CONDINF", "", "erreur    : conductivite thermique (CONDUCTIVITE) du materiau          1 non definie"},
      {" CONDUCTIVITE EC2 CONDINF", " CONDUCTIVITE 0",
       "erreur    : conductivite thermique (CONDUCTIVITE) du materiau          1 non definie"},
      {" MASSEVOL 2400", " MASSEVOL 0", "erreur    : masse volumique du mat\xC3\xA9riau          1 non definie"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.de) + " -> " + c.vers);
    std::string d = poutre(500, ISOSTATIQUE, 1.0, "INCEN 2 'R0 bis' FEU 1 CHARG 1\n" + LANCER);
    remplacer(d, c.de, c.vers);
    if (HasFatalFailure()) return;
    DONNEES("poutre.qor", d);
    EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
    std::size_t n = 0;
    for (auto p = sortie_.find(c.message); p != std::string::npos; p = sortie_.find(c.message, p + 1)) ++n;
    EXPECT_EQ(n, 2u) << sortie_;
    EXPECT_NE(sortie_.find(" Incendie         numero : 2"), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("calcul interrompu"), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("condition CFL"), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("CV OK"), std::string::npos) << sortie_;
    EXPECT_NE(LIRE(dir_ / "poutre.err").find("Incendie non calculee :    2"), std::string::npos)
        << LIRE(dir_ / "poutre.err");
    ouvrir_base();
    for (int k : {1, 2}) {
      FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
      bool existe = true;
      int ier = -1;
      FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_LIRE_EN_BD(chaud, k, existe, ier);
      EXPECT_FALSE(existe) << k;
    }
    fermer_base();
  }
}

// A conductivity far above a concrete's (2000 W/(m K), a metal's) is the
// user's law and computes: the explicit steps are as short as it needs. The
// section, nearly isothermal (Biot 25 x 0.15 / 2000 = 0.002), heats as a
// lumped mass under convection alone (emissivity 0, capacity 2400 x 1000
// kept): T = 500 - 480 exp(-hc P t / (rho c A)), hc = 25, P = 1.8 m, A =
// 0.18 m2; at 30 minutes exp(-0.1875) = 0.82903 and T = 102.07 degrees.
// Three cases, all computed.
TEST_F(Incendie, ALargeConductivityComputes) {
  std::string d = poutre(20, ISOSTATIQUE, 1.0, "INCEN 2 'R30 bis' FEU 1 CHARG 1\nINCEN 3 'R30 ter' FEU 1 CHARG 1\n" + LANCER);
  remplacer(d, " CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7",
            " CONDUCTIVITE 2000 MASSEVOL 2400 CONSTANTE CHALEUR 1000 EMISSIVITE 0");
  remplacer(d, "EXPOSITION 1 TEMPERATURE 20.000000\n", "EXPOSITION 1 TEMPERATURE 500 CONVECTION 25\n");
  remplacer(d, "FINLISTE 0", "FINLISTE 30");
  if (HasFatalFailure()) return;
  DONNEES("poutre.qor", d);
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  for (int n : {1, 2, 3})
    EXPECT_NE(sortie_.find(" -------- CV OK charge incendie      " + std::to_string(n)), std::string::npos) << sortie_;
  ouvrir_base();
  std::int32_t nb = 0;
  int ier = -1;
  std::vector<double> T, Tmax;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD_TEMPERATURE(1, 1, nb, ier, &T, &Tmax);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(T.size(), 72u);
  const double attendu = 500 - 480 * std::exp(-25 * 1.8 * 1800 / (2400 * 1000 * 0.18));
  // The cells' mean (equal cells) to 0.2 % of the rise; each cell within
  // Biot x (500 - T) of it, the spread from the faces to the core.
  double moyenne = 0;
  for (double t : T) moyenne += t / double(T.size());
  EXPECT_NEAR(moyenne, attendu, 0.002 * (attendu - 20));
  for (double t : T) EXPECT_NEAR(t, moyenne, 25 * 0.15 / 2000 * (500 - attendu));
  fermer_base();
}

// Whether t is well-formed UTF-8 (every lead byte followed by its
// continuation bytes): a text in two encodings is not.
bool UTF8_VALIDE(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    const std::size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    if (n == 9 || i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(t[i + k]) >> 6) != 2) return false;
    i += n + 1;
  }
  return true;
}

// A perimeter the mesher cannot place its sites on: a flange 1 m wide and
// 15 mm thick with bevelled ends (a parallelogram, area 1 x 0.015 = 0.015
// m2) under cells of 19 mm, 0.015 / 0.019^2 = 41.5 cells; its long sides are
// 15 mm apart, less than the step. Its sides and area pass the checks made
// when the section is read.
const std::string SECTION_MINCE = "PERIMETRE MATERIAU 1 MAILLE 0.019\nY 0 Z 0 EXPOSITION 1\nY 1 Z 0 EXPOSITION 1\n"
                                  "Y 1.05 Z 0.015 EXPOSITION 1\nY 0.05 Z 0.015 EXPOSITION 1\n";
// What the message says of it: the outline, its area, the step, the cells,
// then the mesher's reason with its figures.
const std::string RAISON_MINCE =
    "maillage, section:         1 : perimetre de 4 points, aire 0.015 m2, pas 0.019 m, 41 mailles : section plus "
    "mince que le pas de maillage : 0.015 m entre les cotes depuis y 0 z 0 et y 1.05 z 0.015 pour un pas de 0.019 m\n";

// A section whose mesh cannot be made stops the fire case with the mesher's
// message alone, once, saying why: not the loading said undefined, nor the
// case interrupted under a driver's code, nor the bar's own message (2010/9,
// for a section that says nothing); the run fails and no iteration starts.
// The error file is UTF-8 throughout, the message's accents included.
TEST_F(Incendie, ASectionThatCannotBeMeshedStopsTheCaseWithItsOwnMessage) {
  std::string d = poutre(500, ISOSTATIQUE, 1.0, LANCER);
  remplacer(d, "RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\nEXPOSITION WY 1 VY 1 WZ 1 VZ 1\n", SECTION_MINCE);
  if (HasFatalFailure()) return;
  DONNEES("poutre.qor", d);
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
  const std::string execution = sortie_.substr(std::min(sortie_.find(" Incendie         numero : 1"), sortie_.size()));
  const auto compter = [&](const std::string& quoi) {
    std::size_t n = 0;
    for (auto p = execution.find(quoi); p != std::string::npos; p = execution.find(quoi, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(compter("\n erreur "), 1u) << execution;
  EXPECT_EQ(compter(RAISON_MINCE), 1u) << execution;
  const std::string erreurs = LIRE(dir_ / "poutre.err");
  EXPECT_NE(erreurs.find("erreur     : probl\xC3\xA8me de cr\xC3\xA9""ation du " + RAISON_MINCE), std::string::npos)
      << erreurs;
  EXPECT_TRUE(UTF8_VALIDE(erreurs));
  EXPECT_EQ(execution.find("non defini"), std::string::npos) << execution;
  EXPECT_EQ(execution.find("calcul interrompu"), std::string::npos) << execution;
  EXPECT_EQ(execution.find("section incendie"), std::string::npos) << execution;
  EXPECT_EQ(execution.find("iteration :"), std::string::npos) << execution;
}

// The same section under a plain load case: the mesher's message is said
// once in the console, and the run still fails.
TEST_F(Incendie, ASectionThatCannotBeMeshedIsSaidOnceInAColdCase) {
  std::string d = poutre(500, ISOSTATIQUE, 1.0, "EXECUTER CHARG\nFINIR\n");
  remplacer(d, "RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\nEXPOSITION WY 1 VY 1 WZ 1 VZ 1\n", SECTION_MINCE);
  if (HasFatalFailure()) return;
  DONNEES("poutre.qor", d);
  EXPECT_NE(EXECUTER({"poutre.qor"}), 0) << sortie_;
  std::size_t n = 0;
  for (auto p = sortie_.find("maillage, section:"); p != std::string::npos; p = sortie_.find("maillage, section:", p + 1))
    ++n;
  EXPECT_EQ(n, 1u) << sortie_;
  EXPECT_NE(sortie_.find(RAISON_MINCE), std::string::npos) << sortie_;
}

// A fire bar's section is checked under the mean of its forces over its
// study sections, its two ends without SECTIONS: a bar loaded between its
// ends (a distributed load, a self weight, a point load inside it) is said
// once per fire case, the bars named, so that a simply supported span given
// as one bar (M = 0 at both ends: its section never checked under q L^2 /
// 8) is not taken for a checked one. A load at a node or at a bar's end says
// nothing.
TEST_F(Incendie, AFireBarLoadedInItsSpanIsSaidToBeCheckedUnderItsMeanForces) {
  struct Cas {
    const char* charge;
    const char* barres;  // nullptr: no warning
  };
  const Cas cas[] = {
      {"BARRE 1, 2 UNIFORME FY -1\n", "1 A 2"},
      {"POIDS TOUT\n", "1 A 2"},
      {"BARRE 2 CONCENTREE FY -1 ABSCISSE RELATIF 0.5\n", "2"},
      {"BARRE 1 LINEAIRE ABSCISSE 1 2 FY -1\n", "1"},
      {"NOEUD 2 FY -1\n", nullptr},
      {"BARRE 2 CONCENTREE FY -1 ABSCISSE RELATIF 0\n", nullptr},
      {"BARRE 1 CONCENTREE FY -1 ABSCISSE 5\n", nullptr},
  };
  const std::string debut = "attention : cas d'incendie numero         1 : barres au feu chargees en travee : ";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.charge);
    std::string d = poutre(500, ISOSTATIQUE, 1.0, LANCER);
    remplacer(d, "BARRE 1, 2 UNIFORME FY -1.000000\n", c.charge);
    if (HasFatalFailure()) return;
    DONNEES("poutre.qor", d);
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    std::size_t n = 0;
    for (auto p = sortie_.find(debut); p != std::string::npos; p = sortie_.find(debut, p + 1)) ++n;
    EXPECT_EQ(n, c.barres ? 1u : 0u) << sortie_;
    if (c.barres) {
      EXPECT_NE(sortie_.find(debut + c.barres + " : la section de chacune est verifiee sous la moyenne de ses efforts"),
                std::string::npos)
          << sortie_;
    }
  }
}

// The data listing of a fire bar's characteristics gives those the
// computation uses: its fire section's, a 0.3 x 0.6 rectangle in a plane
// frame, A = 0.18, the shear area 5/6 A = 0.15 and I = 0.3 x 0.6^3 / 12 =
// 0.0054, whatever the bar's own CARAC said (SX 0.2 IZ 0.006, no shear
// area); a bar without a fire section keeps its own.
TEST_F(Incendie, TheDataListingGivesAFireBarTheCharacteristicsTheComputationUses) {
  std::string d = poutre(500, ISOSTATIQUE, 1.0, "LISTER CARAC\nFINIR\n");
  remplacer(d, "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n", "CARAC\nTOUT SX 0.2 IZ 0.006 VY 0.3 WY 0.3\n");
  remplacer(d, "CARAC\nTOUT SECTION 1\n", "CARAC\n1 SECTION 1\n");
  if (HasFatalFailure()) return;
  DONNEES("poutre.qor", d);
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "poutre.lis");
  const auto p = lis.find("--- CARACTERISTIQUES MECANIQUES DES BARRES ---");
  ASSERT_NE(p, std::string::npos) << lis;
  const std::string bloc = lis.substr(p, lis.find("--- CARACTERISTIQUES DES BARRES ( FIBRES )", p) - p);
  EXPECT_NE(bloc.find("\n          1    0.18000      0.15000      0.54000E-02\n"), std::string::npos) << bloc;
  EXPECT_NE(bloc.find("\n          2    0.20000       0.0000      0.60000E-02\n"), std::string::npos) << bloc;
}

// An active special bar (its springs only the time histories follow) stops
// the fire case with message 1130 naming the bar and the run, not with the
// text of a load case that is not defined (2156/12): the load case is there.
TEST_F(Incendie, ActiveSpecialBarStopsTheCaseWithItsNumber) {
  std::string d = poutre(300, ENCASTREE, 1.0, LANCER);
  remplacer(d, "CARAC\nTOUT SECTION 1\n",
            "CARAC\n1 SECTION 1\nSPECIALE 2\nBETAK 1E5 1E5 1E5\nPENTE 0 0 0\nEFFORT 1E9 1E9 1E9\nDEPLA 1 1 1\n");
  DONNEES("poutre.qor", d);
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
  const std::string refus = "erreur : barre :         2 speciale active, calcul charge incendie impossible";
  const auto p = sortie_.find(refus);
  ASSERT_NE(p, std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find(refus, p + 1), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("non defini"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("Incendie terminee"), std::string::npos) << sortie_;
}

// A section heated by none of its faces stays at the fire's initial
// temperature, and the run says so: every exposure its faces name
// adiabatic (EXPO3), said at the run, once, where the exposures are known;
// a section naming none was said at its definition and the run does not
// say it again. One face under ISO 834 for 30 minutes heats it (its cells
// along that face well above 200 degrees at 2.5 cm depth, as the EN 1992-1-2
// isotherms give) and says nothing.
TEST_F(Incendie, ASectionNoFaceHeatsIsSaidAndStaysAtTheInitialTemperature) {
  const std::string ADIABATIQUES =
      " attention : section :         1 ses faces ne nomment que des expositions adiabatiques (EXPO3) : aucune n'est "
      "chauffee, elle reste a la temperature initiale\n";
  const std::string SANS_EXPOSITION =
      " attention : section :         1 aucune face exposee au feu : elle reste a la temperature initiale\n";
  const struct {
    const char* faces;
    size_t adiabatiques, sans_exposition;
    bool chauffee;
  } cas[] = {
      {"EXPOSITION WY 2 VY 2 WZ 2 VZ 2\n", 1, 0, false},
      {"", 0, 1, false},
      {"EXPOSITION WY 2 VY 2 WZ 1 VZ 2\n", 0, 0, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.faces);
    std::string d = poutre(20, ISOSTATIQUE, 1.0, LANCER);
    remplacer(d, "EXPOSITION 1 TEMPERATURE 20.000000\n", "EXPOSITION 1 EXPO1\nEXPOSITION 2 EXPO3\n");
    remplacer(d, "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\n", c.faces);
    remplacer(d, "FINLISTE 0", "FINLISTE 30");
    if (HasFatalFailure()) return;
    DONNEES("poutre.qor", d);
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, ADIABATIQUES), c.adiabatiques) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, SANS_EXPOSITION), c.sans_exposition) << sortie_;
    FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
    lire_chaud(chaud);
    if (HasFatalFailure()) return;
    double haute = -1e300;
    for (const auto& b : *chaud.TAB_BAR_RESU_STR)
      for (const auto& m : *b.TAB_MAILLE) haute = std::max(haute, m.TMAX);
    if (c.chauffee) {
      EXPECT_GT(haute, 200.0);
    } else {
      EXPECT_NEAR(haute, 20.0, 1e-9);
    }
    fermer_base();
  }
}

// A grid is refused (2156/15) and nothing runs.
TEST_F(Incendie, AGridIsRefused) {
  std::string d = poutre(500, ISOSTATIQUE, 1.0, LANCER);
  d.replace(d.find("OPTIONS PLAN"), 12, "OPTIONS GRILLE");
  DONNEES("poutre.qor", d);
  EXECUTER({"poutre.qor"});
  EXPECT_NE(sortie_.find("Calcul au feu non permis avec l option 2D/3D choisie"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("iteration :"), std::string::npos) << sortie_;
}

}  // namespace

namespace {

// The shipped example: the two-span reinforced-concrete beam under its
// service load and ISO 834 for 60, 90 and 120 minutes, each span cut in 12
// bars of 0.5 m. Each case converges; each iteration's solution balances the
// load (2 x 6 m x 25 kN/m); the middle reaction is the one of a continuous
// beam whose bar i has its own hot bending stiffness EI_i and equivalent
// thermal curvature k_i (uniform along it, the two spans symmetric), their
// cold shear stiffness G As. Released at the middle support, the span of
// 2l = 12 m deflects there, by virtual work with the unit force's moment m
// = x / 2 (then (2l - x) / 2) and shear v = +-1/2, under q by sum_i int M_q
// m / EI_i + int V_q v / G As (M_q = q x (2l - x) / 2, V_q = q (l - x)),
// under the curvatures by sum_i int k_i m, and under the unit force by
// sum_i int m^2 / EI_i + 2l / (4 G As): each bar's integrals by Simpson's
// rule, exact for these polynomials.
TEST_F(Incendie, ShippedTwoSpanBeamRedistributesAsItsHotStiffnessesSay) {
  std::filesystem::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/feu_deux_travees.qor", dir_ / "feu_deux_travees.qor");
  ASSERT_EQ(EXECUTER({"feu_deux_travees.qor"}), 0) << sortie_;
  for (int n : {1, 2, 3})
    EXPECT_NE(sortie_.find(" -------- CV OK charge incendie      " + std::to_string(n)), std::string::npos) << sortie_;
  const std::string lis = LIRE(dir_ / "feu_deux_travees.lis");
  for (int n : {1, 2, 3})
    EXPECT_NE(lis.find(" --- RESULTATS CHARGE INCENDIE :        " + std::to_string(n) + " ---"), std::string::npos);
  ouvrir_base();
  constexpr int NB = 24;
  const double q = 25, l = 6, L2 = 2 * l, a = L2 / NB;
  const double GAs = 1.5 * FCK / 0.0025 / (2 * 1.2) * 5.0 / 6.0 * A;
  std::array<double, NB + 1> precedente{};
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    const auto r = resultats(n);
    const double R1 = reaction(r, 1, 1), R2 = reaction(r, 2, 1), R3 = reaction(r, 3, 1);
    EXPECT_NEAR(R1 + R2 + R3, 2 * l * q, 1e-9 * q * l);
    EXPECT_NEAR(R1, R3, 1e-9 * q * l);
    FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
    bool existe = false;
    int ier = -1;
    FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_LIRE_EN_BD(chaud, n, existe, ier);
    ASSERT_TRUE(existe);
    ASSERT_EQ(chaud.NB_BAR, NB);
    std::array<double, NB + 1> EI{}, k{};
    for (const auto& b : *chaud.TAB_BAR_RESU_STR) {
      ASSERT_GE(b.NUM_EXT_BAR, 1);
      ASSERT_LE(b.NUM_EXT_BAR, NB);
      EXPECT_EQ(b.NACIER, 6);  // one per layout entry, each bar an entry of its own
      // heated from below, every bar loses stiffness as the fire goes on
      EXPECT_LT(b.RKR[1], 1.0);
      if (n > 1) {
        EXPECT_LT(b.RKR[1], precedente[std::size_t(b.NUM_EXT_BAR)]);
      }
      precedente[std::size_t(b.NUM_EXT_BAR)] = b.RKR[1];
      EI[std::size_t(b.NUM_EXT_BAR)] = b.KR[1];
      k[std::size_t(b.NUM_EXT_BAR)] = b.TAB_DEF_BAR[1];
    }
    for (int i = 1; i <= NB / 2; ++i) EXPECT_NEAR(EI[std::size_t(i)], EI[std::size_t(NB + 1 - i)], 1e-6 * EI[1]) << i;
    const auto m = [&](double x) { return x <= l ? x / 2 : (L2 - x) / 2; };
    const auto Mq = [&](double x) { return q * x * (L2 - x) / 2; };
    const auto simpson = [&](int i, auto f) {
      const double x0 = (i - 1) * a;
      return a / 6 * (f(x0) + 4 * f(x0 + a / 2) + f(x0 + a));
    };
    double dq = q * L2 * L2 / (8 * GAs), dt = 0, f = L2 / (4 * GAs);
    for (int i = 1; i <= NB; ++i) {
      const double ei = EI[std::size_t(i)], ki = k[std::size_t(i)];
      dq += simpson(i, [&](double x) { return Mq(x) * m(x) / ei; });
      dt += simpson(i, [&](double x) { return ki * m(x); });
      f += simpson(i, [&](double x) { return m(x) * m(x) / ei; });
    }
    // the thermal curvature's sign as the bars' local axes give it: either
    // way the reaction must be one of the two
    const double avec = (dq + dt) / f, contre = (dq - dt) / f;
    EXPECT_NEAR(std::min(std::fabs(R2 - avec), std::fabs(R2 - contre)), 0.0, 1e-4 * R2)
        << R2 << " " << avec << " " << contre;
  }
  fermer_base();
}

}  // namespace

namespace {

// The iteration's loading rebuilt from the user's case on a beam whose third
// bar is no fire bar: a node load copied, a load on every bar split between
// the fire bars (one restated instruction each, listing that bar) and the
// other bar (one instruction listing it), the self weight of the fire bars as
// linear loads of unit weight x area = 25 x 0.18 = 4.5 kN/m in global axes
// (the other bar keeps its self-weight word), then one thermal deformation
// per fire bar and the closing word. With the section uniformly heated the
// hot axis is the cold one, so the restated values are the user's.
TEST_F(Incendie, TheIterationsLoadingSplitsFireBarsFromTheOthers) {
  std::string d = poutre(500, ISOSTATIQUE, 1.0, LANCER);
  d.replace(d.find("NOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n"), 31, "NOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n4 15. 0.\n");
  d.replace(d.find("BARRE\n1 1 2\n2 2 3\n"), 18, "BARRE\n1 1 2\n2 2 3\n3 3 4\n");
  d.replace(d.find("STRUCTURE 3 2 3"), 15, "STRUCTURE 4 3 3");
  d.replace(d.find("CARAC\nTOUT SECTION 1\n"), 20, "CARAC\n1, 2 SECTION 1\n");
  d.replace(d.find("BARRE 1, 2 UNIFORME FY -1.000000\n"), 33,
            "NOEUD 4 FY -2\nBARRE TOUT UNIFORME FY -1.000000\nPOIDS TOUT\n");
  DONNEES("poutre.qor", d);
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  ouvrir_base();
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR c;
  bool existe = false;
  int ier = -1;
  LIRE_ITERATION(c, false, existe, ier);
  ASSERT_TRUE(existe);
  struct Attendu {
    int code;
    std::vector<double> liste;
  };
  const std::vector<Attendu> attendus = {{1, {4}}, {5, {1}}, {5, {2}}, {5, {3}}, {6, {1}},
                                         {6, {2}}, {11, {3}}, {7, {1}}, {7, {2}}, {54, {}}};
  ASSERT_EQ(QOR_CHGPHS_STR_MOD::CHGPHS_STR0_NB_INSTR1(c), std::int32_t(attendus.size()));
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const auto p = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(c, std::int32_t(i + 1));
    EXPECT_EQ(p[0], attendus[i].code);
    if (!attendus[i].liste.empty()) {
      ASSERT_EQ(p[6], std::int32_t(attendus[i].liste.size()));
      std::vector<double> l(attendus[i].liste.size());
      QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_LIST(c, l, std::int32_t(i + 1));
      EXPECT_EQ(l, attendus[i].liste);
    }
    std::vector<double> par(std::size_t(std::max(p[5], 0)));
    QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(c, par, std::int32_t(i + 1));
    if (attendus[i].code == 5) {
      ASSERT_EQ(par.size(), 11u);
      EXPECT_NEAR(par[6], -1.0, 1e-12);  // FY at the start
      EXPECT_NEAR(par[9], -1.0, 1e-12);  // and at the end
      EXPECT_NEAR(par[7], 0.0, 1e-12);   // no moment from a shift
    }
    if (attendus[i].code == 6) {
      ASSERT_EQ(par.size(), 11u);
      EXPECT_EQ(par[0], 2.0);  // linearly distributed force
      EXPECT_EQ(par[2], 1.0);  // global axes
      EXPECT_EQ(par[3], 0.0);
      EXPECT_EQ(par[4], 1.0);
      EXPECT_NEAR(par[6], -4.5, 1e-9);
      EXPECT_NEAR(par[9], -4.5, 1e-9);
    }
  }
  // and the run solved it: the reactions carry the node load, the uniform
  // load and the self weight of the three bars
  const auto r = resultats();
  EXPECT_NEAR(reaction(r, 1, 1) + reaction(r, 2, 1), 2 + 15 * (1.0 + 4.5), 1e-9);
  fermer_base();
}

}  // namespace

namespace {

// Heated from below only (800 degrees on the lower face for 30 minutes, the
// others without exchange), a bar's stiffness centre rises by yG, the hot
// axis with it: a horizontal force of 10 kN in global axes on that bar keeps
// its components and gains the moment of the force about the shift, Mz =
// yG x 10 (the force acting on the cold axis, yG below the hot one).
TEST_F(Incendie, AForceIsMovedToTheHotAxis) {
  double yG = 0;
  chauffer_par_dessous("BARRE 1 CONCENTREE FX 10 ABSCISSE RELATIF 0.5\n", yG);
  if (HasFatalFailure()) return;
  bool existe = false;
  int ier = -1;
  EXPECT_GT(yG, 1e-3);  // the hot lower face softens: the stiffness centre rises
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR c;
  LIRE_ITERATION(c, false, existe, ier);
  ASSERT_TRUE(existe);
  const auto p = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(c, 1);
  ASSERT_EQ(p[0], 3);
  std::vector<double> par(static_cast<std::size_t>(p[5]));
  QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(c, par, 1);
  EXPECT_EQ(par[2], 1.0);
  EXPECT_NEAR(par[3], 0.5, 1e-12);
  EXPECT_NEAR(par[4], 10.0, 1e-9);
  EXPECT_NEAR(par[5], 0.0, 1e-9);
  EXPECT_NEAR(par[6], yG * 10.0, 1e-9);
  fermer_base();
}

}  // namespace

namespace {

// The same bar in a space frame, loaded along Z: it bends about its local y,
// through the mesh's z (the rectangle's HAUTEUR, 0.3 m, n = 5 cells cut from
// 0.3 / 0.05), I = 0.6 x 0.3^3 / 12; the deflection by hand as in the plane
// frame (bending, the centroid rule's thermal curvature, cold shear), the
// free expansion, and the stiffness ratios of the hot record (axial, about y,
// about z) all E(500) / E(20).
TEST_F(Incendie, SpaceFrameBarFollowsTheHotModulus) {
  DONNEES("e.qor",
      "ERREUR 'e.err'\n"
      "LISTING 'e.lis'\n"
      "TITRE 'Poutre chauffee espace'\n"
      "STRUCTURE 3 2 3\n"
      "OPTIONS ESPACE\n"
      "NBPTE 10\n"
      "NOEUD\n"
      "1 0. 0. 0.\n"
      "2 5. 0. 0.\n"
      "3 10. 0. 0.\n"
      "BARRE\n"
      "1 1 2\n"
      "2 2 3\n"
      "CARAC\n"
      "TOUT SX 0.18 IY 0.00135 IZ 0.0054 IX 0.003 VY 0.3 WY 0.3 VZ 0.15 WZ 0.15\n"
      "APPUI\n"
      "1 NOEUD 1 DX DY DZ RX\n"
      "2 NOEUD 3 DY DZ\n"
      "MATERIAU 1 'BETON'\n"
      "YOUNG FEU EC2 KPA FCK 30 SIGNE OUI\n"
      "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
      "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
      "MATERIAUX\n"
      "TOUT MATERIAU 1\n"
      "EXPOSITION 1 TEMPERATURE 500\n"
      "SECTION 1 'POUTRE'\n"
      "RECTANGLE HAUTEUR 0.3 LARG 0.6 MATERIAU 1 MAILLE 0.05\n"
      "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\n"
      "CARAC\n"
      "TOUT SECTION 1\n"
      "CHARG 1 'charge'\n"
      "BARRE 1, 2 UNIFORME FZ -0.1\n"
      "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE 500\n"
      "INCEN 1 'R0' FEU 1 CHARG 1\n"
      "EXECUTER INCEN\n"
      "RESULTATS INCEN 1 NOEUD TOUT APPUI TOUT\n"
      "FINIR\n");
  ASSERT_EQ(EXECUTER({"e.qor"}), 0) << sortie_;
  ouvrir_base();
  const auto r = resultats();
  const double q = 0.1, E = 1.5 * 0.6 * FCK / 0.015, E20 = 1.5 * FCK / 0.0025;
  const double Iy = 0.6 * 0.3 * 0.3 * 0.3 / 12, n = 6, Ic = Iy * (1 - 1 / (n * n));
  const double kt = q * L * L / 16 / E * (1 / Ic - 1 / Iy);
  const double GAs = E20 / (2 * 1.2) * 5.0 / 6.0 * A;
  const double fleche = 5 * q * std::pow(L, 4) / (384 * E * Iy) + kt * L * L / 8 + q * L * L / (8 * GAs);
  EXPECT_NEAR(deplacement(r, 2, 2), -fleche, 1e-4 * fleche);
  EXPECT_NEAR(deplacement(r, 3, 0), dilatation(500) * L, 1e-4 * dilatation(500) * L);
  EXPECT_NEAR(reaction(r, 1, 2) + reaction(r, 2, 2), q * L, 1e-9);
  FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
  bool existe = false;
  int ier = -1;
  FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_LIRE_EN_BD(chaud, 1, existe, ier);
  ASSERT_TRUE(existe);
  const auto& b = (*chaud.TAB_BAR_RESU_STR)[0];
  EXPECT_EQ(b.NDIM, 3);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.RKR[std::size_t(k)], E / E20, 1e-4) << k;
  fermer_base();
}

}  // namespace

namespace {

// A thermal gradient on a bar whose hot axis has risen by yG: the gradient
// is kept as the user gave it and followed by the uniform temperature it
// gives at the shifted axis, dT = -GRADT yG / H with GRADT = -p8 (the
// gradient as stored) and H = VY + WY the bar's fibre depth, which the
// characteristics command sets for a fire bar from its section's first size
// (HAUTEUR 0.6); kind 12, the gradient's abscissae, 12 parameters.
TEST_F(Incendie, AGradientIsFollowedByTheTemperatureAtTheHotAxis) {
  double yG = 0;
  chauffer_par_dessous("TEMPERATURE 1 GRADY 20\n", yG);
  if (HasFatalFailure()) return;
  bool existe = false;
  int ier = -1;
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR source, c;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(source, 1, false, existe, ier);
  ASSERT_TRUE(existe);
  const auto ps = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(source, 1);
  ASSERT_EQ(ps[0], 10);
  std::vector<double> grad(static_cast<std::size_t>(ps[5]));
  QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(source, grad, 1);
  LIRE_ITERATION(c, false, existe, ier);
  ASSERT_TRUE(existe);
  const auto p1 = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(c, 1);
  ASSERT_EQ(p1[0], 10);
  std::vector<double> g(static_cast<std::size_t>(p1[5]));
  QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(c, g, 1);
  EXPECT_EQ(g, grad);
  const auto p2 = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(c, 2);
  ASSERT_EQ(p2[0], 9);
  ASSERT_EQ(p2[5], 12);
  std::vector<double> u(12);
  QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(c, u, 2);
  EXPECT_EQ(u[0], 12.0);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(u[std::size_t(k)], grad[std::size_t(k)]) << k;
  EXPECT_GT(std::fabs(yG), 1e-3);
  EXPECT_NEAR(u[5], grad[7] * yG / 0.6, 1e-9);
  for (int k = 6; k < 12; ++k) EXPECT_EQ(u[std::size_t(k)], 0.0) << k;
  fermer_base();

  fermer_base();
}

}  // namespace

namespace {

// A fire case on a construction phase: the phase puts the supports and bars
// in service and loads them; its iteration record is built from the phase;
// the deflection is the hand value of the load-case run, and no
// generalised stresses are asked of a phase.
TEST_F(Incendie, AFireCaseOnAPhaseFollowsTheHotModulus) {
  std::string d = poutre(500, ISOSTATIQUE, 0.1, LANCER);
  remplacer(d, "CHARG 1 'charge'\nBARRE 1, 2 UNIFORME FY -0.100000\n",
            "PHASAGE 1 'p' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 2 AGE 28\nCHARG\nBARRE 1, 2 UNIFORME FY -0.1\n"
            "FIN PHASAGE\n");
  remplacer(d, "INCEN 1 'R0' FEU 1 CHARG 1", "INCEN 1 'R0' FEU 1 PHASAGE 1");
  DONNEES("poutre.qor", d);
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find(" -------- CV OK charge incendie "), std::string::npos) << sortie_;
  ouvrir_base();
  const auto r = resultats();
  const double q = 0.1, E = 1.5 * 0.6 * FCK / 0.015, E20 = 1.5 * FCK / 0.0025;
  const double n = 12, Ic = I * (1 - 1 / (n * n));
  const double kt = q * L * L / 16 / E * (1 / Ic - 1 / I);
  const double GAs = E20 / (2 * 1.2) * 5.0 / 6.0 * A;
  const double fleche = 5 * q * std::pow(L, 4) / (384 * E * I) + kt * L * L / 8 + q * L * L / (8 * GAs);
  EXPECT_NEAR(deplacement(r, 2, 1), -fleche, 1e-4 * fleche);
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR c;
  bool existe = false;
  int ier = -1;
  LIRE_ITERATION(c, true, existe, ier);
  EXPECT_TRUE(existe);
  LIRE_ITERATION(c, false, existe, ier);
  EXPECT_FALSE(existe);
  fermer_base();
}

}  // namespace

namespace {

// A prestressed fire case: a parabolic cable (0 at the ends, -0.1 m at
// mid-span) tensioned in the phase that loads the beam, the section held at
// 300 degrees. The cable is internal, so the reactions carry the load alone;
// each bar's hot results hold its one tendon, placed where the cable crosses
// the bar's middle (y = -0.075 m at x = 2.5 and 7.5 m, from the mesh's
// centre), at the section's temperature.
TEST_F(Incendie, APrestressedFireCasePlacesItsTendons) {
  DONNEES("pr.qor",
      "ERREUR 'pr.err'\n"
      "LISTING 'pr.lis'\n"
      "STRUCTURE 3 2 3\n"
      "OPTIONS PLAN\n"
      "NBPTE 40\n"
      "NOEUD\n"
      "1 0.  0.\n"
      "2 5.  0.\n"
      "3 10. 0.\n"
      "BARRE\n"
      "1 1 2\n"
      "2 2 3\n"
      "CARAC\n"
      "TOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"
      "APPUI\n"
      "1 NOEUD 1 DX DY\n"
      "2 NOEUD 3 DY\n"
      "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1\n"
      "MATERIAU 1 'BETON'\n"
      "YOUNG FEU EC2 KPA FCK 30 SIGNE OUI\n"
      "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
      "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
      "MATERIAUX\n"
      "TOUT MATERIAU 1\n"
      "PRECONTRAINTE 1 'P'\n"
      "SECTION 0.00015 TENSION 1400000 YOUNG 190000000 FPRG 1860000 RHO1000 2.5\n"
      "RENTREE 0.\n"
      "FROTTEMENT PHI 0. PSI 0.\n"
      "CABLE 1 'C'\n"
      "BARRE 1 A 2\n"
      "PRECONTRAINTE 1 TENDONS 1\n"
      "TENSION ORIGINE\n"
      "PASTRACE 0.05\n"
      "TRACE\n"
      "0 0. PENTE -0.04\n"
      "5 -0.1\n"
      "10 0. PENTE 0.04\n"
      "EXPOSITION 1 TEMPERATURE 300\n"
      "SECTION 1 'POUTRE'\n"
      "RECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\n"
      "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\n"
      "CARAC\n"
      "TOUT SECTION 1\n"
      "PHASAGE 1 'p' ACTIVER APPUI 1, 2\n"
      "ET ACTIVER BARRE 1, 2\n"
      "TENDRE CABLE 1\n"
      "CHARG\n"
      "BARRE 1, 2 UNIFORME FY -1\n"
      "FIN PHASAGE\n"
      "FEU 1 'u' FINLISTE 0 TEMPERATURE 300\n"
      "INCEN 1 'R0' FEU 1 PHASAGE 1\n"
      "EXECUTER INCEN\n"
      "FINIR\n");
  ASSERT_EQ(EXECUTER({"pr.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find(" -------- CV OK charge incendie "), std::string::npos) << sortie_;
  ouvrir_base();
  const auto r = resultats();
  EXPECT_NEAR(reaction(r, 1, 1) + reaction(r, 2, 1), 1.0 * L, 1e-9);
  FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE chaud;
  bool existe = false;
  int ier = -1;
  FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_LIRE_EN_BD(chaud, 1, existe, ier);
  ASSERT_TRUE(existe);
  ASSERT_EQ(chaud.NB_BAR, 2);
  for (int i = 0; i < 2; ++i) {
    const auto& b = (*chaud.TAB_BAR_RESU_STR)[std::size_t(i)];
    ASSERT_EQ(b.NPREC, 1);
    const auto& t = (*b.TAB_PREC)[0];
    EXPECT_EQ(t.ICAB, 1);
    EXPECT_NEAR(t.Y - b.CDG_DESSIN[0], -0.075, 5e-5);  // the cable drawn by 5 cm steps
    EXPECT_NEAR(t.T, 300, 1e-9);
  }
  fermer_base();
}

}  // namespace

namespace {

// A phasing continued from an earlier phase, on the reinforced two-span
// beam of the shipped fire example (2 x 6 m, 24 bars): phase 1 puts it in service
// under 25 kN/m, phase 2 continues phase 1 and adds 5 kN/m; phase 3 puts it
// in service under the 30 kN/m at once. Fire case 1 heats phase 2 for 60
// minutes (the phases before it are the cold phasing's), fire case 2 phase 1.
std::string POUTRE_PHASEE() {
  std::string d = LIRE(std::string(QOR_SOURCE_DIR) + "/examples/feu_deux_travees.qor");
  d.erase(d.find("CHARG 1 'charge de service'"));
  return d + R"(PHASAGE 1 'poutre' ACTIVER APPUI 1, 2, 3
ET ACTIVER BARRE 1 A 24
CHARG
BARRE 1 A 24 UNIFORME FY -25
FIN PHASAGE
PHASAGE 2 'suite : charge ajoutee'
SUITE PHASAGE 1
CHARG
BARRE 1 A 24 UNIFORME FY -5
FIN PHASAGE
PHASAGE 3 'en une fois' ACTIVER APPUI 1, 2, 3
ET ACTIVER BARRE 1 A 24
CHARG
BARRE 1 A 24 UNIFORME FY -30
FIN PHASAGE
FEU 1 'ISO 834 - 60 min' FINLISTE 60 TEMPERATURE 20
INCEN 1 'R60 phase 2' FEU 1 PHASAGE 2
INCEN 2 'R60 phase 1' FEU 1 PHASAGE 1
EXECUTER PHASAGE
EXECUTER INCEN
FINIR
)";
}

class PhasageSuite : public essai_calcul::ResultatsIncendie {
 protected:
  RESU_STR phase(std::int32_t n) {
    RESU_STR r;
    int ier = -1;
    R::RESU_LIRE_BD(R::RES_PHASAGE, n, r, ier);
    EXPECT_EQ(ier, 0) << "phase " << n;
    return r;
  }
};

// A fire section changes nothing of a cold phasing: phase 2 continues phase
// 1 whether the bars have one or not, and a fire case on phase 2 runs. By
// hand, without a fire section (constant EI, no shear deformation), the
// continuous beam's reactions under 30 kN/m are 3/8, 10/8, 3/8 of q L:
// 67.5 / 225.0 / 67.5 kN (to the supports' stiff springs); without fire bars the fire cases are the cold
// phases. With the fire section (its own shear area and rebars) the beam is
// still linear and uniform: phase 2 is phase 1 times 30 / 25 and equals
// phase 3, the reactions sum to 360 kN and are symmetric; the fire cases
// converge and balance their loads, 360 and 300 kN, symmetrically.
TEST_F(PhasageSuite, AContinuedPhaseRunsWithFireSectionsColdAndInFire) {
  for (const bool section : {false, true}) {
    SCOPED_TRACE(section);
    std::string d = POUTRE_PHASEE();
    if (!section) d.erase(d.find("TOUT SECTION 1 ARMATURES 1\n"), 27);
    DONNEES("p.qor", d);
    ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
    EXPECT_EQ(sortie_.find(" erreur "), std::string::npos) << sortie_;
    for (const char* l : {" -------- CV OK charge incendie      1", " -------- CV OK charge incendie      2"})
      EXPECT_NE(sortie_.find(l), std::string::npos) << l << "\n" << sortie_;
    ouvrir_base();
    const auto p1 = phase(1), p2 = phase(2), p3 = phase(3), f1 = resultats(1), f2 = resultats(2);
    if (!section) {
      for (const auto* r : {&p2, &f1}) {
        EXPECT_NEAR(reaction(*r, 1, 1), 67.5, 1e-5);
        EXPECT_NEAR(reaction(*r, 2, 1), 225.0, 1e-5);
        EXPECT_NEAR(reaction(*r, 3, 1), 67.5, 1e-5);
      }
      EXPECT_NEAR(reaction(f2, 2, 1), 187.5, 1e-5);
    }
    for (std::int32_t a = 1; a <= 3; ++a) {
      SCOPED_TRACE(a);
      EXPECT_NEAR(reaction(p2, a, 1), 1.2 * reaction(p1, a, 1), 1e-9 * 360);
      EXPECT_NEAR(reaction(p2, a, 1), reaction(p3, a, 1), 1e-9 * 360);
    }
    for (const auto& [r, charge] : {std::pair{&p2, 360.0}, std::pair{&f1, 360.0}, std::pair{&f2, 300.0}}) {
      EXPECT_NEAR(reaction(*r, 1, 1) + reaction(*r, 2, 1) + reaction(*r, 3, 1), charge, 1e-9 * charge);
      EXPECT_NEAR(reaction(*r, 1, 1), reaction(*r, 3, 1), 1e-6 * charge);
    }
    fermer_base();
  }
}

}  // namespace

namespace {

// EN 1992-1-2, 3.2.2.1 and table 3.1 (siliceous) between 100 and 500
// degrees, linear between rows: the compressive stress at the mechanical
// strain u (ascending branch, then the linear descending one to eps_cu1).
double contrainte_ec2(double u, double theta, double fck) {
  constexpr double T[] = {100, 200, 300, 400, 500};
  constexpr double KC[] = {1.0, 0.95, 0.85, 0.75, 0.6}, EC1[] = {0.004, 0.0055, 0.007, 0.01, 0.015},
                   ECU[] = {0.0225, 0.025, 0.0275, 0.03, 0.0325};
  const int k = std::clamp(int((theta - 100) / 100), 0, 3);
  const double v = (theta - T[k]) / 100;
  const auto lin = [&](const double* c) { return (1 - v) * c[k] + v * c[k + 1]; };
  const double fc = lin(KC) * fck, e1 = lin(EC1), eu = lin(ECU);
  if (u <= 0 || u >= eu) return 0;
  if (u < e1) return 3 * u * fc / (e1 * (2 + std::pow(u / e1, 3)));
  return fc * (eu - u) / (eu - e1);
}

// A strip of 4 cm (1 m wide) held at 500 degrees on its face y- and 100 on
// its face y+ until its temperature is linear across it, clamped at both
// ends in a space frame: its strain is nil, so the concrete carries at each
// fibre the stress of u = eps_th(theta(y)), and the supports on the node
// line hold N = int sigma dA and the moment -int sigma y dA about the local
// z axis at the bar's origin, whatever the offset of its hot neutral fibre
// (some millimetres toward the cooler face, N e close to the moment about
// the fibre).
// BETA turns the strip, its hot face and that offset about the bar: the
// origin's moment is -M z(beta), z(beta) = cos(beta) z0 - sin(beta) y0. Bar 1
// along X (y0 = Y, z0 = Z), bar 2 vertical (y0 = Y, z0 = -X), both turned.
// The program takes the law at the centres of 20 layers: 1 % on the moment
// (a small difference of large compressions), 0.05 % on N.
TEST_F(Incendie, AStripHeatedOnOneFaceTurnsItsReactionsWithItsAngle) {
  constexpr double h = 0.04, n = 4000;
  double N = 0, M = 0;
  for (int i = 0; i < int(n); ++i) {
    const double y = -h / 2 + (i + 0.5) * h / n, theta = 500 - 400 * (y + h / 2) / h;
    const double s = contrainte_ec2(dilatation(theta), theta, FCK);
    N += s * h / n;
    M += s * y * h / n;
  }
  ASSERT_GT(N, 500);
  for (double beta : {0.0, std::numbers::pi / 2, std::numbers::pi}) {
    SCOPED_TRACE(beta);
    const std::string angle = std::to_string(beta);
    DONNEES("s.qor",
            "ERREUR 's.err'\nLISTING 's.lis'\nTITRE 'Bandes tournees'\n"
            "STRUCTURE 4 2 4\nOPTIONS ESPACE\nNBPTE 4\n"
            "NOEUD\n1 0. 0. 0.\n2 4. 0. 0.\n3 10. 0. 0.\n4 10. 0. 4.\n"
            "BARRE\n1 1 2\n2 3 4\n"
            "BETA\n1 " + angle + "\n2 " + angle + "\n"
            "MATERIAU 1 'BETON'\nYOUNG FEU EC2 KPA FCK 30 SIGNE NON\n"
            "POISSON 0.2 POIDSVOL 0 TEMPERATURE 1E-5\n"
            "GRANULATS SILICEUX CONDUCTIVITE 1.5 CHALEUR 1000 MASSEVOL 2000 CONSTANTE\n"
            "MATERIAUX\nTOUT MATERIAU 1\n"
            "EXPOSITION 1 DOUBLETS2\n0. 500.\n1000. 500.\n"
            "EXPOSITION 2 DOUBLETS2\n0. 100.\n1000. 100.\n"
            "SECTION 1 'BANDE'\nDALLE HAUTEUR 0.04 LARG 1. MATERIAU 1 MAILLE 0.002\n"
            "EXPOSITION INFERIEURE 1 CUMULER 2\n"
            "CARAC\nTOUT SECTION 1\n"
            "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n2 NOEUD 2 DX DY DZ RX RY RZ\n"
            "3 NOEUD 3 DX DY DZ RX RY RZ\n4 NOEUD 4 DX DY DZ RX RY RZ\n"
            "CHARG 1 'sans charge'\nNOEUD 2 FX 0.\n"
            "FEU 1 'FACES TENUES' FINLISTE 60 TEMPERATURE 20\n"
            "INCEN 1 'bandes encastrees' FEU 1 CHARG 1\n"
            "EXECUTER INCEN\nFINIR\n");
    ASSERT_EQ(EXECUTER({"s.qor"}), 0) << sortie_;
    ouvrir_base();
    const auto r = resultats();
    const double c = std::cos(beta), s = std::sin(beta);
    struct Attendu {
      int appui;
      int axe;  // the component of the axial reaction
      std::array<double, 3> z;
    } attendus[] = {{1, 0, {0, -s, c}}, {3, 2, {-c, -s, 0}}};
    for (const auto& a : attendus) {
      SCOPED_TRACE(a.appui);
      EXPECT_NEAR(reaction(r, a.appui, a.axe), N, 5e-4 * N);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(reaction(r, a.appui, 3 + k), -M * a.z[std::size_t(k)], 1e-2 * std::fabs(M) + 1e-9 * N) << k;
    }
    fermer_base();
  }
}

}  // namespace
