// The hot section mechanics of a fire run, on one 5 m bar of C30 siliceous
// concrete, 0.30 x 0.60 m, whose section is held at one temperature theta
// (every face at that constant temperature, a fire of no duration), without
// tension in the concrete. Checked against the laws of EN 1992-1-2 written
// here from the standard: the thermal strains of 3.3.1 (concrete) and 3.4
// (steel), table 3.1 for concrete, tables 3.2a (class N, hot rolled) and
// 3.2b (class X) for the rebars with the stress-strain law of figure 3.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"
#include "RESULTATS_INCENDIE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;
namespace M = FEU_MAJ_CARA_SECANTE_MOD;
using essai_calcul::LIRE;

constexpr double L = 5, A = 0.3 * 0.6;
constexpr double FCK = 30e3, FYK = 500e3, ES = 200e6;  // kPa
// One entry of two 20 mm bars (two entries: 4 bars).
const double AS_ENTREE = 2 * M_PI * 0.01 * 0.01;

// EN 1992-1-2, at the rows of its tables (every theta below is one).
struct Ligne {
  double theta;
  double kc, ec1;               // table 3.1, siliceous
  double ky_n, kp_n, kE_n;      // table 3.2a, class N hot rolled
  double ky_x, kp_x, kE_x;      // table 3.2b, class X
};
constexpr Ligne TABLES[] = {
    {200, 0.95, 0.0055, 1.00, 0.81, 0.90, 1.00, 0.87, 0.95},
    {400, 0.75, 0.0100, 1.00, 0.42, 0.70, 0.70, 0.70, 0.75},
    {600, 0.45, 0.0250, 0.47, 0.18, 0.31, 0.33, 0.18, 0.31},
    {800, 0.15, 0.0250, 0.11, 0.05, 0.09, 0.08, 0.05, 0.09},
    {1000, 0.04, 0.0250, 0.04, 0.02, 0.04, 0.04, 0.02, 0.04},
};

// 3.3.1 (1a), siliceous aggregates.
double dilatation_beton(double t) { return t <= 700 ? -1.8e-4 + 9e-6 * t + 2.3e-11 * t * t * t : 14e-3; }
// 3.4 (1a), reinforcing steel.
double dilatation_acier(double t) {
  if (t <= 750) return -2.416e-4 + 1.2e-5 * t + 0.4e-8 * t * t;
  if (t <= 860) return 11e-3;
  return -6.2e-3 + 2e-5 * t;
}
// Concrete stress for the shortening u (compression positive), no tension.
double sigma_beton(const Ligne& l, double u) {
  if (u <= 0) return 0;
  const double x = u / l.ec1;
  return 3 * u * l.kc * FCK / (l.ec1 * (2 + x * x * x));
}
// Steel stress of figure 3.3 at the strain u (signed), below eps_sy,theta = 0.02.
double sigma_acier(double ky, double kp, double kE, double u) {
  const double fy = ky * FYK, fp = kp * FYK, E = kE * ES, x = std::fabs(u);
  const double ep = fp / E, ey = 0.02;
  double s = E * x;
  if (s > fp) {
    const double c = (fy - fp) * (fy - fp) / ((ey - ep) * E - 2 * (fy - fp));
    const double a2 = (ey - ep) * (ey - ep + c / E), b2 = c * (ey - ep) * E + c * c;
    s = fp - c + std::sqrt(b2 / a2) * std::sqrt(a2 - (ey - x) * (ey - x));
  }
  return u < 0 ? -s : s;
}

// The beam on supports `appuis`, its whole section at theta; `aciers` adds
// the steel type and the layout of 4 bars of 20 mm (two entries of two, 5 cm
// from the lower and upper faces), `options` goes before the fire case,
// `fin` ends the data.
std::string barre(double theta, const std::string& appuis, const std::string& aciers, const std::string& options = "",
                  const std::string& fin = "EXECUTER INCEN\nFINIR\n") {
  const std::string t = std::to_string(theta);
  std::string d =
      "ERREUR 'b.err'\nLISTING 'b.lis'\nTITRE 'Barre chauffee'\n"
      "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\n"
      "NOEUD\n1 0. 0.\n2 5. 0.\n"
      "BARRE\n1 1 2\n"
      "CARAC\n1 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"
      "APPUI\n" +
      appuis +
      "MATERIAU 1 'C30'\nYOUNG FEU EC2 KPA FCK 30\n"
      "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
      "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
      "MATERIAUX\n1 MATERIAU 1\n"
      "EXPOSITION 1 TEMPERATURE " + t + "\n"
      "SECTION 1 'POUTRE 30x60'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\n"
      "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\n";
  if (!aciers.empty())
    d += "TYPEACIER 1 'HA20' ACIERS2 0.02 YOUNG 2E8 BARREAU 500000 " + aciers +
         "\nARMATURES 1 'A'\nTYPEACIER 1 POSITION 2 GENRE WY 0.05\nTYPEACIER 1 POSITION 2 GENRE VY 0.05\n"
         "CARAC\n1 SECTION 1 ARMATURES 1\n";
  else
    d += "CARAC\n1 SECTION 1\n";
  return d + "CHARG 1 'sans charge'\nNOEUD 2 FX 0\n" + options + "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE " + t +
         "\nINCEN 1 'R0' FEU 1 CHARG 1\n" + fin;
}
const std::string LIBRE = "1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n";
const std::string ENCASTREE = "1 NOEUD 1 DX DY RZ\n2 NOEUD 2 DX DY RZ\n";

class FeuMecanique : public essai_calcul::ResultatsIncendie {
 protected:
  M::F_BAR_RESU_STR chaud(std::int32_t n = 1) {
    M::FEU_RESU_CARA_SECANTE t;
    bool existe = false;
    int ier = -1;
    M::FEU_CARA_SECAN_LIRE_EN_BD(t, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(existe);
    if (!existe || !t.TAB_BAR_RESU_STR || t.TAB_BAR_RESU_STR->empty()) return {};
    return t.TAB_BAR_RESU_STR->front();
  }
};

// Free to expand and unloaded, the bar's mechanical strain is nil: a
// legitimate state (its secant stiffness is the tangent at the origin), not
// an unstable section. Plain, the bar lengthens by the concrete's free
// strain, eps_th(theta) L (800 degrees: 14e-3 x 5 m = 70.00 mm), with no
// force. Reinforced (4 bars of 20 mm, class N), concrete and steel expand
// differently: the strain eps where their forces balance, A sigma_c(eps_c -
// eps) + As sigma_s(eps_s - eps) = 0, found here by bisection; below 600
// degrees the steel expands more and the concrete, which takes no tension,
// leaves it free (eps = eps_s); above, the steel is held in tension by the
// concrete. No force and no moment either way, a clean run.
TEST_F(FeuMecanique, AFreeUnloadedBarExpandsFreelyAtEveryTemperature) {
  for (const bool arme : {false, true}) {
    for (const auto& l : TABLES) {
      SCOPED_TRACE(testing::Message() << (arme ? "arme " : "non arme ") << l.theta);
      DONNEES("b.qor", barre(l.theta, LIBRE, arme ? "ACIERFEU CHAUD" : ""));
      ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
      EXPECT_NE(sortie_.find(" -------- CV OK charge incendie "), std::string::npos) << sortie_;
      const double ec = dilatation_beton(l.theta), es = dilatation_acier(l.theta);
      double eps = ec;
      if (arme) {
        const auto N = [&](double e) {
          return A * sigma_beton(l, ec - e) + 4 * (AS_ENTREE / 2) * sigma_acier(l.ky_n, l.kp_n, l.kE_n, es - e);
        };
        double a = std::min(ec, es), b = std::max(ec, es);
        for (int i = 0; i < 200; ++i) {
          const double m = 0.5 * (a + b);
          (N(m) > 0 ? a : b) = m;
        }
        eps = 0.5 * (a + b);
      }
      ouvrir_base();
      const auto r = resultats();
      EXPECT_NEAR(deplacement(r, 2, 0), eps * L, 1e-5 * eps * L);
      EXPECT_NEAR(effort(r, 1, 0), 0.0, 1e-6);
      EXPECT_NEAR(effort(r, 1, 2), 0.0, 1e-6);
      const auto b = chaud();
      EXPECT_EQ(b.NACIER, arme ? 2 : 0);
      fermer_base();
    }
  }
  // the figure: 800 degrees, plain
  EXPECT_NEAR(dilatation_beton(800) * L, 0.070, 1e-12);
}

// Held at both ends, the bar's strain is nil and each rebar carries its law's
// stress at its free thermal strain. Class X bars (fyk 500 MPa, Es 200 GPa)
// follow table 3.2b: at 400 degrees eps_s = 5.2e-3 is past eps_sp = fsp /
// Es = 350 / 150000, where fsp = fsy = 0.70 fyk: 350 MPa x 4 x 314.16 mm2
// = 439.8 kN; at 600 and 800 degrees the elliptic branch between fsp and
// fsy. The concrete carries A sigma_c(eps_c) beside it, the bar the sum.
TEST_F(FeuMecanique, ClassXRebarsCarryTheirTableStrengthWhenRestrained) {
  struct Cas {
    double theta, acier;  // steel share by hand (kN), 0: from the formula
  };
  for (const Cas c : {Cas{400, 439.82}, Cas{600, 0}, Cas{800, 0}}) {
    SCOPED_TRACE(c.theta);
    const Ligne& l = *std::find_if(std::begin(TABLES), std::end(TABLES), [&](const Ligne& x) { return x.theta == c.theta; });
    const double es = dilatation_acier(c.theta);
    const double acier = 4 * (AS_ENTREE / 2) * sigma_acier(l.ky_x, l.kp_x, l.kE_x, es);
    if (c.acier > 0) {
      EXPECT_NEAR(acier, c.acier, 0.01);
    }
    DONNEES("b.qor", barre(c.theta, ENCASTREE, "CLASSE X ACIERFEU CHAUD"));
    ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
    ouvrir_base();
    const auto b = chaud();
    ASSERT_EQ(b.NACIER, 2);
    ASSERT_TRUE(b.TAB_ACIER.has_value());
    double part = 0;
    for (const auto& a : *b.TAB_ACIER) {
      EXPECT_NEAR(a.T, c.theta, 1e-9);
      part += a.SIG * AS_ENTREE;
    }
    // the program's thermal strain of steel takes its coefficients in single
    // precision: 1e-5 of the stress on the elliptic branch
    EXPECT_NEAR(part, acier, 2e-5 * acier);
    const auto r = resultats();
    const double beton = A * sigma_beton(l, dilatation_beton(c.theta));
    // the supports are stiff springs: the bar shortens by about 1e-5 of its
    // free strain, and its force with it
    EXPECT_NEAR(effort(r, 1, 0), beton + acier, 5e-5 * (beton + acier));
    fermer_base();
  }
}


// Three fire cases of the shipped two-span beam, the middle one under 120
// minutes of fire and the others under 30 (its first fire cut to 30), with
// at most 3 iterations (ITERATIONS 2) each renewing the stiffnesses (PERIODE
// 1): a 30-minute case converges at its third iteration, the last allowed,
// and is "CV OK"; the 120-minute case needs a fourth and does not converge. It is stored, marked
// as not converged in its record of how it ended, in its results' title and
// on the first line of its listing; its numbered error (2156) is counted and
// the run ends with a non-zero status, but the third case is still computed
// and its results are those of the first. The other cases' titles are their
// own with the fire's duration, not the iteration's.
TEST_F(FeuMecanique, ACaseThatDoesNotConvergeIsMarkedAndTheOthersRun) {
  std::string d = LIRE(std::string(QOR_SOURCE_DIR) + "/examples/feu_deux_travees.qor");
  const auto remplacer = [&](const std::string& de, const std::string& vers) {
    const auto p = d.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    d.replace(p, de.size(), vers);
  };
  remplacer("FEU 1 'ISO 834 - 60 min' FINLISTE 60", "FEU 1 'ISO 834 - 30 min' FINLISTE 30");
  remplacer("INCEN 1 'R60'", "ANALYSE PERIODEAXE ITERATIONS 2 PERIODE 1\nINCEN 1 'R30'");
  remplacer("INCEN 2 'R90' FEU 2", "INCEN 2 'R120' FEU 3");
  remplacer("INCEN 3 'R120' FEU 3", "INCEN 3 'R30 bis' FEU 1");
  remplacer("RESULTATS INCEN 1, 2, 3 NOEUD TOUT APPUI TOUT BARRE TOUT", "RESULTATS INCEN 1, 2, 3 APPUI TOUT");
  if (HasFatalFailure()) return;
  DONNEES("d.qor", d);
  EXPECT_EQ(EXECUTER({"d.qor"}), 1) << sortie_;
  for (const char* l : {" -------- CV OK charge incendie      1", " -------- CV KO charge incendie      2",
                        " -------- CV OK charge incendie      3"})
    EXPECT_NE(sortie_.find(l), std::string::npos) << l << "\n" << sortie_;
  // the limit's error once, for the middle case alone
  const auto limite = sortie_.find("nombre maximum d'it");
  EXPECT_NE(limite, std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("nombre maximum d'it", limite + 1), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("calcul interrompu"), std::string::npos) << sortie_;
  const std::string lis = LIRE(dir_ / "feu_deux_travees.lis");
  EXPECT_NE(lis.find(" --- RESULTATS CHARGE INCENDIE :        2 --- NON CONVERGE ---\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Titre : NON CONVERGE - R120 - feu 3 : 120 min\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" --- RESULTATS CHARGE INCENDIE :        1 ---\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Titre : R30 - feu 1 : 30 min\n"), std::string::npos) << lis;
  EXPECT_NE(lis.find(" Titre : R30 bis - feu 1 : 30 min\n"), std::string::npos) << lis;
  EXPECT_EQ(lis.find("iteration incendie"), std::string::npos) << lis;
  ouvrir_base();
  struct Fin {
    std::int32_t cas;
    bool converge;
    std::int32_t iterations;
  };
  for (const Fin f : {Fin{1, true, 3}, Fin{2, false, 3}, Fin{3, true, 3}}) {
    SCOPED_TRACE(f.cas);
    bool existe = false, cv = !f.converge;
    std::int32_t iterations = 0;
    int ier = -1;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CONVERGENCE(f.cas, existe, cv, iterations, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(existe);
    EXPECT_EQ(cv, f.converge);
    EXPECT_EQ(iterations, f.iterations);
    const auto r = resultats(f.cas);
    const std::string titre(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end());
    EXPECT_EQ(titre.rfind("NON CONVERGE", 0) == 0, !f.converge) << titre;
    // each iteration's solution balances the load, 2 x 6 m x 25 kN/m
    double somme = 0;
    for (std::size_t i = 0; i < r.NUMS_EXT_APPS.size(); ++i) somme += r.REACS_APPS[i * std::size_t(R::RESU_NC(r)) + 1];
    EXPECT_NEAR(somme, 300, 1e-9 * 300);
  }
  const auto r1 = resultats(1), r3 = resultats(3);
  EXPECT_EQ(r1.REACS_APPS, r3.REACS_APPS);
  fermer_base();
}


// The bar frames and secant stiffnesses are renewed at iterations 1, p + 1,
// 2p + 1... (at every iteration with PERIODE 1), and only a renewal can end
// the case: between two renewals the kernel keeps the stiffnesses that the
// last one tested. The free bar at 800 degrees changes its stiffness from
// the secant at eps_th (iteration 1) to the tangent at the origin, so it
// needs several renewals: it converges, and at an iteration k with
// k mod p = 1 (any k with p = 1).
TEST_F(FeuMecanique, TheFramesAreRenewedEveryPeriodFromTheFirstIteration) {
  for (const int p : {1, 2, 3}) {
    SCOPED_TRACE(p);
    DONNEES("b.qor", barre(800, LIBRE, "", "ANALYSE PERIODEAXE ITERATIONS 50 PERIODE " + std::to_string(p) + "\n"));
    ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
    ouvrir_base();
    bool existe = false, cv = false;
    std::int32_t k = 0;
    int ier = -1;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CONVERGENCE(1, existe, cv, k, ier);
    EXPECT_TRUE(cv);
    EXPECT_GT(k, p);  // more than one renewal
    EXPECT_EQ(k % p, p == 1 ? 0 : 1) << k;
    fermer_base();
  }
}


// A case whose bar can no longer carry its forces has failed, and a failed
// case is a result: concrete at 1200 degrees has no strength left (message
// 2152 at the first section step, the bar free and unloaded), and 50000 kN
// of compression exceeds what the section holds at 400 degrees, A kc fck =
// 0.18 x 0.75 x 30000 = 4050 kN. Each is stored marked
// "RUINE" with the bar and the reason: in its results' title, the first
// line of its listing and the record of how it ended; its error is counted
// and the run ends with a non-zero status, but the cases after it are
// computed: by hand, the free bar at 400 degrees lengthens by eps_th L and
// carries nothing, the bar under 1000 kN of compression pushes its support
// with 1000 kN; the repeat of case 1 gives case 1's results. The fire
// listings of a failed case, which has no hot results, say so.
TEST_F(FeuMecanique, AFailedCaseIsMarkedAndTheOthersRun) {
  struct Cas {
    double theta;
    std::string charges, suite;
  };
  const std::string ruine = "RUINE barre 1 : caracteristiques secantes nulles";
  const std::string fin = "EXECUTER INCEN\nRESULTATS INCEN TOUT APPUI TOUT BARRE 1 CARAC CHAUD\nFINIR\n";
  for (const Cas& c : {Cas{1200, "", ""},
                       Cas{400, "CHARG 2 'N absurde'\nNOEUD 2 FX -50000\nCHARG 3 'N 1000'\nNOEUD 2 FX -1000\n",
                           "INCEN 2 'absurde' FEU 1 CHARG 2\nINCEN 3 'R0 bis' FEU 1 CHARG 1\n"
                           "INCEN 4 'N 1000' FEU 1 CHARG 3\n"}}) {
    SCOPED_TRACE(c.theta);
    const bool seul = c.suite.empty();
    DONNEES("b.qor", barre(c.theta, LIBRE, "", c.charges, c.suite + fin));
    EXPECT_EQ(EXECUTER({"b.qor"}), 1) << sortie_;
    EXPECT_NE(sortie_.find("structure instable - barre :         1 caracteristiques secantes nulles"),
              std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("calcul interrompu"), std::string::npos) << sortie_;
    const std::int32_t en_ruine = seul ? 1 : 2;
    const std::string n = std::to_string(en_ruine);
    EXPECT_NE(sortie_.find(" -------- RUINE charge incendie      " + n), std::string::npos) << sortie_;
    EXPECT_NE(sortie_.find("resultats a chaud du cas d'incendie :         " + n + " absents"), std::string::npos)
        << sortie_;
    const std::string lis = LIRE(dir_ / "b.lis");
    EXPECT_NE(lis.find(" --- RESULTATS CHARGE INCENDIE :        " + n + " --- " + ruine + " ---\n"), std::string::npos)
        << lis;
    ouvrir_base();
    const auto r = resultats(en_ruine);
    EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()),
              ruine + " - " + (seul ? "R0" : "absurde") + " - feu 1 : 0 min");
    EXPECT_EQ(R::RESU_MENTION(r), ruine);
    bool existe = false, cv = true;
    std::int32_t k = -1;
    int ier = -1;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::RUINE_CAS fin_cas;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CONVERGENCE(en_ruine, existe, cv, k, ier, &fin_cas);
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(existe);
    EXPECT_FALSE(cv);
    EXPECT_EQ(fin_cas.barre, 1);
    EXPECT_EQ(fin_cas.raison, "caracteristiques secantes nulles");
    if (!seul) {
      for (std::int32_t cas : {1, 3, 4}) {
        SCOPED_TRACE(cas);
        QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_LIRE_CONVERGENCE(cas, existe, cv, k, ier, &fin_cas);
        EXPECT_TRUE(cv);
        EXPECT_FALSE(fin_cas.ruine());
        EXPECT_EQ(R::RESU_MENTION(resultats(cas)), "");
      }
      const auto r1 = resultats(1), r3 = resultats(3), r4 = resultats(4);
      EXPECT_NEAR(deplacement(r1, 2, 0), dilatation_beton(400) * L, 1e-5 * dilatation_beton(400) * L);
      EXPECT_EQ(r3.DEPLA_NEDS, r1.DEPLA_NEDS);
      EXPECT_EQ(r3.REACS_APPS, r1.REACS_APPS);
      EXPECT_NEAR(reaction(r4, 1, 0), 1000, 1e-9 * 1000);
      EXPECT_NEAR(effort(r4, 1, 0), 1000, 1e-6 * 1000);
      EXPECT_EQ(lis.find("RESULTATS CHARGE INCENDIE :        3 --- RUINE"), std::string::npos) << lis;
    }
    fermer_base();
  }
}

}  // namespace

namespace {

// A plain bar 0.3 x 0.3 m, 5 m, clamped at both ends, heated 30 minutes by
// ISO 834 on its lower face only: the hot neutral fibre moves to the cool
// side, EXC_Y_THERM off the node line, and the fire case moves the bar onto
// it through eccentric ends.
const std::string BARRE_FACE_CHAUFFEE =
    "ERREUR 'f.err'\nLISTING 'f.lis'\nTITRE 'barre chauffee sur une face'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\n"
    "NOEUD\n1 0. 0.\n2 5. 0.\nBARRE\n1 1 2\nCARAC\nTOUT SX 0.09 IZ 6.75E-4 VY 0.15 WY 0.15\n"
    "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 2 DX DY RZ\n"
    "MATERIAU 1 'BETON C30'\nYOUNG FEU EC2 KPA FCK 30\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
    "GRANULATS SILICEUX CONDUCTIVITE EC2 1. MASSEVOL 2300. EC2 TENEUREAU 0.015 EMISSIVITE 0.7\n"
    "MATERIAUX\nTOUT MATERIAU 1\nEXPOSITION 1 TEMPERATURE 20. CONVECTION 4.\nEXPOSITION 2 EXPO1 CONVECTION 25.\n"
    "SECTION 1 'RECT'\nRECTANGLE HAUTEUR 0.3 LARG 0.3 MATERIAU 1 MAILLE 0.01\nEXPOSITION WY 1 VY 1 WZ 2 VZ 1\n"
    "CARAC\nTOUT SECTION 1\nCHARG 1 'rien'\nNOEUD 2 FX 0.\nFEU 1 'T30' FINLISTE 30 TEMPERATURE 20\n"
    "INCEN 1 'T30' FEU 1 CHARG 1\nEXECUTER CHARG 1\nEXECUTER INCEN\n"
    "RESULTATS INCEN 1 APPUI TOUT BARRE TOUT\nFIN\nRESULTATS CHARG 1 BARRE TOUT\nFIN\nFINIR\n";

}  // namespace

// The bar moments of a fire case are about the bar's hot neutral fibre, the
// reactions and N about the node line: by statics the bar's end moment is
// the support's restraint moment plus N times the offset, M = Mr + N e
// (here 28.5 kNm + 253 kN x 0.0206 m, 18 % more). The bar table's heading
// says so; a cold case's does not.
TEST_F(FeuMecanique, FireBarMomentsAreAboutTheHotNeutralFibre) {
  DONNEES("f.qor", BARRE_FACE_CHAUFFEE);
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const auto r = resultats(1);
  const double Mr = reaction(r, 1, 2), N = effort(r, 1, 0), M = effort(r, 1, 2);
  const double e = chaud().EXC_Y_THERM;
  fermer_base();
  EXPECT_GT(std::fabs(e), 0.01);  // the offset is no rounding
  EXPECT_GT(std::fabs(N), 100.0);
  EXPECT_NEAR(M, Mr + N * e, 1e-6 * std::fabs(M));
  const std::string lis = LIRE(dir_ / "f.lis");
  const std::string mention =
      " Moments des barres autour de leur fibre neutre a chaud (CARAC CHAUD) ; N, reactions et noeuds sur la ligne "
      "des noeuds\n    Barre   Abscisse      N            Ty           Mz      \n";
  EXPECT_EQ(essai_qor::COMPTER(lis, mention), 1u) << lis;
  EXPECT_EQ(essai_qor::COMPTER(lis, "fibre neutre a chaud"), 1u) << lis;  // not above the cold case's bars
}
