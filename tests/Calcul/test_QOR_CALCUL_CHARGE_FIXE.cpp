// The fixed-load run through the program itself: data files run by qor, then
// the records it stored read back in this process through every reader of
// stored results.
//
// The structure of most cases: a continuous beam on two equal spans L = 10 m
// (supports: pin at node 1, rollers at nodes 2 and 3), EI = 30e6 x 0.0072,
// no shear deformation, under a uniform load q = 10 kN/m downward (-Y) on
// both spans. Beam theory (three-moment equation, M_B = -qL^2/8):
//   end reactions 3qL/8 = 37.5, middle reaction 10qL/8 = 125
//   shear at the left end of span 1: +3qL/8; at its right end -5qL/8 = -62.5
//   bending moment over the middle support qL^2/8 = 125 (the program's sign:
//   positive over a support), in span at x = 3L/8: -9qL^2/128 = -70.3125
//   (negative in span), zero shear there
//   rotation of the end node: theta = qL^3/(48 EI) = 9.6451e-4 rad
//   (negative at node 1: the beam turns clockwise there), zero at node 2
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "../Resu/RecordsEssai.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "DZ_Critique/DZZ_PARAM_CRITIQUE_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Resu/QOR_RESU_UTIL_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace fs = std::filesystem;

namespace {

namespace L = QOR_RESU_LIRE_BD_MOD;
namespace R = QOR_RESU_RESULTATS;

constexpr double q = 10.0, Lt = 10.0, EI = 30e6 * 0.0072;

using essai_qor::COMPTER;
using essai_qor::LIRE;

// The model of the two-span beam, without its run command; the study
// sections at 3L/8 and L/2 of each bar besides its ends; a generalised
// stress 2 = 1.5 Mz on both bars.
const std::string POUTRE =
    "ERREUR 'poutre.err'\n"
    "LISTING 'poutre.lis'\n"
    "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\n"
    "NOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\n"
    "BARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 0.24 IZ 0.0072 VY 0.3 WY 0.3\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
    "SECTIONS TOUT SECTION RELATIF 0.375, 0.5\n"
    "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
    "MATERIAUX\nTOUT MATERIAU 1\n"
    "CONTRG 2 'flexion'\n1 MZ 1.5\n2 MZ 1.5\n"
    "CHARG 1 'charge uniforme'\nBARRE 1, 2 UNIFORME FY -10\n";

// The program's runs in a fresh directory (PROGRAMME_CALCUL.hpp), and the
// records they stored.
class ChargeFixe : public essai_calcul::ProgrammeCalcul {
 protected:
  // The whole record of load case n, read back.
  R::RESU_STR record(std::int32_t n) {
    R::RESU_STR r;
    int ier = -1;
    R::RESU_LIRE_BD(R::RES_CHARGEMENT, n, r, ier);
    EXPECT_EQ(ier, 0);
    return r;
  }

  // The stored values (plain or minima) of node or support `numero` of case
  // 1 of kind `type`, through the single-object readers; noeud receives a
  // support's node.
  static std::array<double, 3> noeud(std::int32_t numero, int type = R::RES_CHARGEMENT) {
    std::int32_t rang = 0;
    std::array<double, 3> v{}, x{};
    int ier = -1;
    L::QOR_RESU_LIRE_RESU_1NOEUD(L::PAR_NUMERO, numero, rang, 1, type, v, x, ier);
    EXPECT_EQ(ier, 0) << "node " << numero;
    return v;
  }
  static std::array<double, 3> appui(std::int32_t numero, int type = R::RES_CHARGEMENT, std::int32_t* noeud = nullptr) {
    std::int32_t rang = 0, n = 0;
    std::array<double, 3> v{}, x{};
    int ier = -1;
    L::QOR_RESU_LIRE_RESU_1APPUI(L::PAR_NUMERO, numero, rang, 1, type, n, v, x, ier);
    EXPECT_EQ(ier, 0) << "support " << numero;
    if (noeud) *noeud = n;
    return v;
  }

};

}  // namespace

// EXECUTE on the data file stores the load case's record; every reader
// gives the beam-theory values. Tolerances: the rigid supports are
// penalty springs (p = 1e5 x the largest diagonal term), which leaves the
// reactions and moments within about 1e-6 of their exact values.
TEST_F(ChargeFixe, TwoSpanBeamRecordMatchesBeamTheoryThroughEveryReader) {
  DONNEES("poutre.qor", POUTRE + "EXECUTER\nFINIR\n");
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find("- Execution charge fixe terminee -"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find(" Chargement numero : 1"), std::string::npos) << sortie_;
  const std::string err = LIRE(dir_ / "poutre.err");
  EXPECT_NE(err.find("Execution chargement :    1"), std::string::npos) << err;
  EXPECT_EQ(err.find("erreur :"), std::string::npos) << err;
  ouvrir_base();

  // Prologue: plane frame, 3 nodes, 2 bars, 3 supports, one generalised stress.
  std::int32_t type_pb = 0, nn = 0, nb = 0, na = 0, ncg = 0, u = 0, d = 0, c = 0;
  int ier = -1;
  L::QOR_RESU_LIRE_PARAM_GEN(1, R::RES_CHARGEMENT, type_pb, nn, nb, na, ncg, u, d, c, ier);
  ASSERT_EQ(ier, 0);
  const std::array<std::int32_t, 5> lus{type_pb, nn, nb, na, ncg}, attendus{210, 3, 2, 3, 1};
  EXPECT_EQ(lus, attendus);
  std::array<std::int32_t, 2> nums{};
  L::QOR_RESU_LIRE_NUMS_CONTRG(1, R::RES_CHARGEMENT, ncg, nums, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nums[0], 2);

  // Nodes: end rotations -/+ qL^3/(48 EI), none over the middle support.
  const double theta = q * Lt * Lt * Lt / (48 * EI);
  const struct {
    std::int32_t noeud;
    double rz;
  } noeuds[] = {{1, -theta}, {2, 0.0}, {3, theta}};
  for (const auto& k : noeuds) {
    SCOPED_TRACE(k.noeud);
    const auto v = noeud(k.noeud);
    EXPECT_NEAR(v[2], k.rz, 1e-9);
    EXPECT_NEAR(v[1], 0.0, 1e-8);  // penalty springs: vertical movement ~1e-9
  }
  // Supports: 3qL/8, 10qL/8, 3qL/8 upward.
  const struct {
    std::int32_t appui;
    double fy;
  } appuis[] = {{1, 3 * q * Lt / 8}, {2, 10 * q * Lt / 8}, {3, 3 * q * Lt / 8}};
  for (const auto& k : appuis) {
    SCOPED_TRACE(k.appui);
    std::int32_t n = 0;
    const auto v = appui(k.appui, R::RES_CHARGEMENT, &n);
    EXPECT_EQ(n, k.appui);
    EXPECT_NEAR(v[1], k.fy, 1e-6);
    EXPECT_NEAR(v[0], 0.0, 1e-9);
  }
  // Bar 1 at its four sections: N, Ty, Mz, and the generalised stress
  // 1.5 Mz at position 11 (after the 10 fixed positions of a plane frame).
  // Span 1 from its pinned end: Ty(x) = 3qL/8 - q x, Mz(x) = -(3qL/8 x -
  // q x^2 / 2) (zero at 0, -9qL^2/128 at 3L/8, qL^2/8 at L). The end
  // section is stored just inside the bar (x = L (1 - 1e-6)), but its values
  // are those of the bar's end, at L.
  const auto Ty = [](double x) { return 3 * q * Lt / 8 - q * x; };
  const auto Mz = [](double x) { return -(3 * q * Lt / 8 * x - q * x * x / 2); };
  const double sections[] = {0.0, 3.75, 5.0, 10.0};
  for (std::int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    std::int32_t rang = 0, nse = 0;
    double xe = -1;
    std::array<double, 11> v{}, x{};
    std::array<std::int32_t, 11> iok{};
    L::SortiesBarre s;
    s.xe = &xe, s.iok = iok, s.resun = v, s.resux = x;
    L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, 1, rang, 1, R::RES_CHARGEMENT, k, nse, ier, s);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(nse, 4);
    EXPECT_NEAR(xe, sections[k - 1], 1e-4);
    const double xv = k == 4 ? Lt : xe;
    EXPECT_NEAR(v[0], 0.0, 1e-9);
    EXPECT_NEAR(v[1], Ty(xv), 1e-6);
    EXPECT_NEAR(v[2], Mz(xv), 1e-5);
    EXPECT_EQ(iok[10], 1);
    EXPECT_NEAR(v[10], 1.5 * Mz(xv), 1.5e-5);
  }
  EXPECT_NEAR(Mz(3.75), -9 * q * Lt * Lt / 128, 1e-12);
  EXPECT_NEAR(Mz(10.0), q * Lt * Lt / 8, 1e-12);
  // Bar ends (the critical-load run's reader): Mz at both ends of each bar,
  // the end values those at the bar's end (the rigid supports are stiff
  // springs: 1e-5 relative).
  std::array<double, 4> mz{};
  QOR_RESU_UTIL_MOD::QOR_RESU_LECT_RESU_BAR(R::RES_CHARGEMENT, 1, nullptr, 3, mz, ier);
  ASSERT_EQ(ier, 0);
  const double M_B = q * Lt * Lt / 8;
  EXPECT_NEAR(mz[0], 0.0, 1e-9);  // bar 1, origin
  EXPECT_NEAR(mz[2], M_B, 1e-5 * M_B);  // bar 1, end
  EXPECT_NEAR(mz[1], M_B, 1e-5 * M_B);  // bar 2, origin
  EXPECT_NEAR(mz[3], 0.0, 1e-9);  // bar 2, end
}

// The same data run twice, and run from a project saved before the run,
// store the same record.
TEST_F(ChargeFixe, SameRecordRunTwiceAndFromASavedProject) {
  DONNEES("poutre.qor", POUTRE + "EXECUTER\nFINIR\n");
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  ouvrir_base();
  const R::RESU_STR premier = record(1);
  ASSERT_FALSE(premier.TAB_RESULTATS_BARS.empty());
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  ouvrir_base();
  qor_test_resu::attendre_egaux(premier, record(1));
  // The model saved as a project, then the project opened and run.
  DONNEES("modele.qor", POUTRE + "ENREGISTRER 'p1'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"modele.qor"}), 0) << sortie_;
  ASSERT_TRUE(fs::exists(dir_ / "p1.qoi"));
  DONNEES("suite.txt", "EXECUTER\nFINIR\n");
  ASSERT_EQ(EXECUTER({"p1.qoi"}, "suite.txt"), 0) << sortie_;
  ouvrir_base();
  qor_test_resu::attendre_egaux(premier, record(1));
}

// A case named but not stored (a load case, a phasing) is named by its
// warning (2026/12, 13) and passed over: the other cases run and are
// stored, and reading goes on after the run.
TEST_F(ChargeFixe, MissingCasesAreNamedAndPassedOver) {
  const struct {
    const char* id;
    std::string commande;
    std::string attendu;
  } cas[] = {
      {"load case", "EXECUTER 1, 7, 1\n", "attention : chargement :         7 non defini"},
      {"phasing", "EXECUTER 3 PHASAGE\n", "attention : phasage :         3 non defini"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    DONNEES("poutre.qor", POUTRE + k.commande + "ECHO apres le calcul\nFINIR\n");
    EXPECT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, k.attendu), 1u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, "non defini"), 1u) << sortie_;
    EXPECT_NE(sortie_.find("apres le calcul"), std::string::npos) << sortie_;
  }
  // Case 1 ran and was stored, before and after case 7 was found missing.
  DONNEES("poutre.qor", POUTRE + "EXECUTER 7, 1\nFINIR\n");
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  ouvrir_base();
  EXPECT_EQ(record(1).PROLOGUE[0], 210);
}

// An explicit list given as reals is truncated: 1.9 runs case 1.
TEST_F(ChargeFixe, ExplicitCaseNumbersAreTruncated) {
  DONNEES("poutre.qor", POUTRE + "EXECUTER 1.9\nFINIR\n");
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find(" Chargement numero : 1\n"), std::string::npos) << sortie_;
}

// Every run kind has its driver: the fire run on a structure without fire
// case runs none, without error; decoding goes on.
TEST_F(ChargeFixe, RunKindsNotInThisVersionAreErrors) {
  DONNEES("poutre.qor", POUTRE + "EXECUTER INCEN\nECHO apres le calcul\nFINIR\n");
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("non disponible dans cette version"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("- Execution incendie terminee -"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("apres le calcul"), std::string::npos) << sortie_;
  // The moving-load run is built: on a structure without a deck it says so,
  // one error, and decoding goes on.
  DONNEES("poutre.qor", POUTRE + "EXECUTER SURCH\nECHO apres le calcul\nFINIR\n");
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
  EXPECT_NE(sortie_.find("erreur : tablier non defini ou mal defini"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("apres le calcul"), std::string::npos) << sortie_;
}

// A time history on a structure without masses is refused with its message
// (no matrix of masses to integrate), an error; decoding goes on. (Its
// accelerogram is given: without one, the run has nothing to integrate and
// says that first.)
TEST_F(ChargeFixe, TimeHistoryWithoutMassesIsAnError) {
  DONNEES("poutre.qor", POUTRE +
                            "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\nAY 1., 1., 1.\n"
                            "EXECUTER ACCELEROGRAMME\nECHO apres le calcul\nFINIR\n");
  EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
  EXPECT_NE(sortie_.find("pas de masses ou masses volumiques definies"), std::string::npos) << sortie_;
  EXPECT_NE(sortie_.find("apres le calcul"), std::string::npos) << sortie_;
}

// The shipped example runs its load case and lists the stored results: the
// reactions 3qL/8 = 37.5 and 10qL/8 = 125, the moment qL^2/8 = 125 over the
// middle support and -9qL^2/128 = -70.3 at 3L/8.
TEST_F(ChargeFixe, ShippedContinuousBeamListsBeamTheoryValues) {
  fs::copy_file(std::string(QOR_SOURCE_DIR) + "/examples/poutre_deux_travees.qor", dir_ / "poutre_deux_travees.qor");
  ASSERT_EQ(EXECUTER({"poutre_deux_travees.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "poutre_deux_travees.lis");
  EXPECT_EQ(COMPTER(lis, " --- RESULTATS DU CHARGEMENT :        1 ---"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "      0.0000      37.500      0.0000"), 2u) << lis;
  EXPECT_EQ(COMPTER(lis, "          2          2      0.0000      125.00      0.0000"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "          1      3.750       0.0000"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "-70.313"), 1u) << lis;
  EXPECT_EQ(COMPTER(lis, "       125.00    \n"), 2u) << lis;
  EXPECT_EQ(COMPTER(LIRE(dir_ / "poutre_deux_travees.err"), " erreur :"), 0u);
}

// Support uplift in a run: the two-span beam loaded on span 1 only. Held
// down at node 3 (three-moment equation): R1 = 7qL/16, R2 = 10qL/16, R3 =
// -qL/16, a pull the unilateral support cannot give; it lifts off, span 1
// becomes simply supported (R1 = R2 = qL/2, R3 = 0) and span 2 turns
// rigidly with the end rotation of span 1, theta = qL^3/(24 EI), so that
// node 3 rises by theta L = qL^4/(24 EI).
TEST_F(ChargeFixe, UnilateralSupportLiftsOffAsByHand) {
  const double theta = q * Lt * Lt * Lt / (24 * EI);
  const struct {
    const char* id;
    const char* appui3;
    double r1, r2, r3, dy3;
  } cas[] = {
      {"held down", "3 NOEUD 3 DY", 7 * q * Lt / 16, 10 * q * Lt / 16, -q * Lt / 16, 0.0},
      {"lifts off", "3 NOEUD 3 SOULEVEMENT Y MOINS DY", q * Lt / 2, q * Lt / 2, 0.0, theta * Lt},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    std::string d = POUTRE;
    d.replace(d.find("3 NOEUD 3 DY"), std::string("3 NOEUD 3 DY").size(), k.appui3);
    d.replace(d.find("BARRE 1, 2 UNIFORME"), std::string("BARRE 1, 2 UNIFORME").size(), "BARRE 1 UNIFORME");
    DONNEES("poutre.qor", d + "EXECUTER\nFINIR\n");
    ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
    ouvrir_base();
    const double r[] = {k.r1, k.r2, k.r3};
    for (std::int32_t a = 1; a <= 3; ++a) EXPECT_NEAR(appui(a)[1], r[a - 1], 1e-6) << "support " << a;
    EXPECT_NEAR(noeud(3)[1], k.dy3, 1e-8);
  }
}

// A phasing run: the phase puts the beam in service and loads it; its record
// (kind 4) holds the same reactions as the load case, 3qL/8 and 10qL/8, and
// the generalised stress, which the phasing's results writer adds to each
// record it writes (the driver adds them after load cases only). At display
// level 470 nothing of the run reaches the console, while the error file
// keeps its lines, with the phasing's line "Phasage terminé".
TEST_F(ChargeFixe, PhasingRunStoresItsRecordAndWritesItsLines) {
  DONNEES("poutre.qor", POUTRE +
                            "PHASAGE 1 'montage' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2\nCHARG\n"
                            "BARRE 1, 2 UNIFORME FY -10\nFIN PHASAGE\n"
                            "AFFICHAGE 470\nEXECUTER PHASAGE\nFINIR\n");
  ASSERT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("Execution charge fixe"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("Phasage numero"), std::string::npos) << sortie_;
  const std::string err = LIRE(dir_ / "poutre.err");
  EXPECT_NE(err.find("\n- Execution charge fixe  - \n"), std::string::npos) << err;
  EXPECT_NE(err.find("\nExecution phasage    :    1\n"), std::string::npos) << err;
  EXPECT_NE(err.find("\nPhasage termin\xc3\xa9   :    1    montage\n"), std::string::npos) << err;
  EXPECT_NE(err.find("\n- Execution charge fixe terminee  - \n"), std::string::npos) << err;
  ouvrir_base();
  std::int32_t type_pb = 0, nn = 0, nb = 0, na = 0, ncg = -1, u = 0, d = 0, c = 0;
  int ier = -1;
  L::QOR_RESU_LIRE_PARAM_GEN(1, R::RES_PHASAGE, type_pb, nn, nb, na, ncg, u, d, c, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(ncg, 1);
  const double r[] = {3 * q * Lt / 8, 10 * q * Lt / 8, 3 * q * Lt / 8};
  for (std::int32_t a = 1; a <= 3; ++a) EXPECT_NEAR(appui(a, R::RES_PHASAGE)[1], r[a - 1], 1e-6) << "support " << a;
}

// A centred cable of four units tensioned one after the other along the two
// spans (0.0015 m2 each at 1400 MPa, no friction): each unit loses the
// elastic shortening of those after it, (n - 1)/(2 n) (Ep/E) sigma_c on
// average, sigma_c = 4 x 0.0015 x 1400 / 0.24. With a support that may lift
// off, the trial solve would not be that of the structure: the units are
// tensioned as if together (warning 2001/13) and keep 1400 MPa.
TEST_F(ChargeFixe, UnitsTensionedOneAfterTheOther) {
  struct Cas {
    const char* appui3;
    bool avertissement;
    double perte;
  };
  const double sigma_c = 4 * 0.0015 * 1400 / 0.24, E = 30e6 / 1000;  // MPa
  const Cas cas[] = {{"3 NOEUD 3 DY\n", false, 3.0 / 8 * 190000 / E * sigma_c},
                     {"3 NOEUD 3 SOULEVEMENT Y DY\n", true, 0.0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.appui3);
    std::string donnees = POUTRE;
    donnees.replace(donnees.find("3 NOEUD 3 DY\n"), 13, c.appui3);
    donnees.replace(donnees.find("YOUNG 30E6"), 10, "YOUNG 30E3");
    DONNEES("poutre.qor", donnees +
                              "PRECONTRAINTE 1 'P'\nSECTION 0.0015 TENSION 1400 YOUNG 190000 FPRG 1860\n"
                              "RENTREE 0.\nFROTTEMENT PHI 0. PSI 0.\n"
                              "CABLE 1 'C'\nBARRE 1, 2\nPRECONTRAINTE 1 NON TENDONS 4\nPASTRACE 0.25\n"
                              "TRACE\n0. 0.\n20. 0.\n"
                              "PHASAGE 1 'cable' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2\n"
                              "TENDRE CABLE 1\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n");
    EXPECT_EQ(EXECUTER({"poutre.qor"}), 0) << sortie_;  // a warning is not an error
    const std::string err = LIRE(dir_ / "poutre.err");
    EXPECT_EQ(err.find("non simultane calcule en simultane a cause des decollements") != std::string::npos,
              c.avertissement)
        << err;
    ouvrir_base();
    CBJ_MOD::CB3 cb3;
    bool trouve = false;
    int ier = -1;
    CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, 1, CBJ_MOD::TAB_CB, 1, trouve, ier);
    ASSERT_TRUE(trouve && ier == 0);
    ASSERT_GT(CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3), 2);
    for (std::int32_t i = 1; i <= CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3); ++i) {
      CBJ_MOD::POINT_CB3 p{};
      bool ok = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, ok);
      EXPECT_NEAR(p[CBJ_MOD::SIGMA_PROB], 1400 - c.perte, 1e-3 * std::max(c.perte, 1.0)) << "point " << i;
    }
    fermer_base();
  }
}

// A special bar (its springs only the time histories follow) put in service
// by a load case, run with fixed loads or with nonlinear foundation springs:
// the run stops with message 1130 naming the bar and the run, not with the
// text of another failure that shares its status (10, "probleme ouverture
// fichier erreur").
TEST_F(ChargeFixe, ActiveSpecialBarStopsTheRunWithItsNumber) {
  struct Cas {
    const char* commande;
    const char* message;
  };
  for (const Cas& c : {Cas{"EXECUTER", "erreur : barre :         2 speciale active, calcul charge fixe impossible"},
                       Cas{"EXECUTER FONDATION",
                           "erreur : barre :         2 speciale active, calcul avec ressorts non lineaires impossible"}}) {
    SCOPED_TRACE(c.commande);
    std::string d = POUTRE;
    const std::string carac = "TOUT SX 0.24 IZ 0.0072 VY 0.3 WY 0.3\n";
    d.replace(d.find(carac), carac.size(),
              carac + "SPECIALE 2\nBETAK 1E5 1E5 1E5\nPENTE 0 0 0\nEFFORT 1E9 1E9 1E9\nDEPLA 1 1 1\n");
    DONNEES("poutre.qor", d + c.commande + "\nFINIR\n");
    EXPECT_EQ(EXECUTER({"poutre.qor"}), 1) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, c.message), 1u) << sortie_;
    EXPECT_EQ(sortie_.find("probleme ouverture fichier erreur"), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("terminee"), std::string::npos) << sortie_;
  }
}

// A beam of 10 m in two bars on a foundation of 100 kN/m/m that yields at
// 20 kN/m, held at its middle by a bearing of 1000 kN/m, under 1500 kN at
// its middle (EXECUTER FONDATION), in each structure type: the foundation
// carries at most 20 x 10 = 200 kN, the bearing the rest, 1300 kN, and the
// middle goes down 1300 / 1000 = 1.3 m (elastic, the foundation would take
// half: 0.75 m). The secant iteration stops within 0.2 % r / (1 - r) of that,
// r = 200 / 1500: 3e-4.
TEST_F(ChargeFixe, YieldedFoundationCarriesItsThresholdInEveryStructureType) {
  struct Cas {
    const char* options;
    const char* noeuds;
    const char* carac;
    const char* appui;
    int composante;  // the vertical translation among the node's three values
    const char* force;
  };
  const Cas cas[] = {
      {"PLAN", "1 0. 0.\n2 5. 0.\n3 10. 0.\n",
       "FONDATION 1, 2 SX 1. IZ 100.\nSEUILS MOINS PLUS KFY 20.\nZONE 1 KFX 100. KFY 100. ABSCISSE 5.\n",
       "1 NOEUD 2 DIAGONALE 1E6 1000. 0.\n", 1, "NOEUD 2 FY -1500.\n"},
      {"GRILLE", "1 0. 0.\n2 5. 0.\n3 10. 0.\n",
       "FONDATION 1, 2 IX 1. IY 100.\nSEUILS MOINS PLUS KFZ 20.\nZONE 1 KFZ 100. KMX 1000. ABSCISSE 5.\n",
       "1 NOEUD 2 DIAGONALE 1E6 1000. 0.\n", 1, "NOEUD 2 FZ -1500.\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.options);
    DONNEES("f.qor", std::string("ERREUR 'f.err'\nSTRUCTURE 3 2 1\nOPTIONS ") + c.options + "\nNBPTE 40\nNOEUD\n" +
                         c.noeuds + "BARRE\n1 1 2\n2 2 3\nCARAC\n" + c.carac + "APPUI\n" + c.appui +
                         "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1\n"
                         "MATERIAU 1 'B'\nYOUNG 1E6 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
                         "CHARG 1 'force'\n" +
                         c.force + "EXECUTER 1 FONDATION\nFINIR\n");
    EXPECT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    ouvrir_base();
    EXPECT_NEAR(noeud(2, R::RES_RESSORTS)[std::size_t(c.composante)], -1.3, 1.3 * 3e-4) << sortie_;
    EXPECT_NEAR(appui(1, R::RES_RESSORTS)[std::size_t(c.composante)], 1300., 1300. * 3e-4);
    fermer_base();
  }
}

// The same beam hinged at its middle (its halves turn freely there, the
// bearing has no rotational stiffness): the foundation under each half can
// take no moment about the hinge, so its pressure cannot be 20 kN/m all
// along. The halves (EI 1e8, rigid against the soil) turn: near the hinge
// the soil pushes up at 20 kN/m, near the free ends it pulls down at 20,
// with an elastic stretch between, and each half's pressure has no moment
// about the hinge. Worked point by point (v = -d + t x from the hinge, the
// pressure clamp(k (d - t x), ±20), two equations: no moment about the
// hinge, the bearing 1000 d and the soil carrying 1500 kN), the bearing
// takes 1418.09 kN. One secant stiffness a bar (its mean displacement)
// approaches it as the halves are cut (4, 10 and 40 bars: 1411.4, 1417.4,
// 1418.04 by the same rule in a beam model of its own; the error falls as
// 1/n^2): every mesh converges, each closer than the last, the finest
// within 0.1 kN.
TEST_F(ChargeFixe, HingedFoundationConvergesToThePointByPointPressure) {
  // The point-by-point reference: for a trial settlement d of the hinge, the
  // rotation t of a half that leaves no moment about it, by bisection; then
  // d by bisection on the vertical balance. p is linear on each piece of
  // [0, 5], so Simpson's rule integrates p and p x exactly on each.
  const double k = 100, r = 20, L = 5, kb = 1000, P = 1500;
  const auto pression = [&](double d, double t, double x) { return std::clamp(k * (d - t * x), -r, r); };
  const auto integrales = [&](double d, double t) {
    std::vector<double> bornes{0.0, L};
    for (const double x : {(d - r / k) / t, (d + r / k) / t})
      if (x > 0 && x < L) bornes.push_back(x);
    std::sort(bornes.begin(), bornes.end());
    std::array<double, 2> s{};
    for (std::size_t i = 0; i + 1 < bornes.size(); ++i) {
      const double a = bornes[i], b = bornes[i + 1], m = (a + b) / 2;
      s[0] += (b - a) / 6 * (pression(d, t, a) + 4 * pression(d, t, m) + pression(d, t, b));
      s[1] += (b - a) / 6 * (a * pression(d, t, a) + 4 * m * pression(d, t, m) + b * pression(d, t, b));
    }
    return s;
  };
  const auto bissection = [](double bas, double haut, auto signe) {
    for (int i = 0; i < 200; ++i) (signe((bas + haut) / 2) > 0 ? bas : haut) = (bas + haut) / 2;
    return (bas + haut) / 2;
  };
  const auto rotation = [&](double d) { return bissection(1e-6, 10.0, [&](double t) { return integrales(d, t)[1]; }); };
  const double d = bissection(1.0, 1.5, [&](double d) { return P - kb * d - 2 * integrales(d, rotation(d))[0]; });
  const double exacte = kb * d;
  ASSERT_NEAR(exacte, 1418.09, 0.01);

  double precedente = 0;
  for (const int n : {4, 10, 40}) {
    SCOPED_TRACE(n);
    std::ostringstream t;
    t << "ERREUR 'f.err'\nSTRUCTURE " << 2 * n + 1 << ' ' << 2 * n << " 1\nOPTIONS PLAN\nNBPTE " << 6 * n + 2
      << "\nNOEUD\n";
    for (int i = 0; i <= 2 * n; ++i) t << i + 1 << ' ' << i * L / n << " 0.\n";
    t << "BARRE\n";
    for (int i = 1; i <= 2 * n; ++i) t << i << ' ' << i << ' ' << i + 1 << '\n';
    t << "CARAC\nFONDATION TOUT SX 1. IZ 100.\nSEUILS MOINS PLUS KFY 20.\nZONE 1 KFX 100. KFY 100. ABSCISSE "
      << L / n << "\nARTICULATION\n" << n << " EXTREMITE RZ\nAPPUI\n1 NOEUD " << n + 1
      << " DIAGONALE 1E6 1000. 0.\nSECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1\n"
         "MATERIAU 1 'B'\nYOUNG 1E6 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\nCHARG 1 'force'\nNOEUD "
      << n + 1 << " FY -1500.\nEXECUTER 1 FONDATION\nFINIR\n";
    DONNEES("f.qor", t.str());
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    EXPECT_NE(sortie_.find("Convergence OK"), std::string::npos) << sortie_;
    ouvrir_base();
    const double porte = appui(1, R::RES_RESSORTS)[1];
    fermer_base();
    EXPECT_GT(porte, precedente);
    EXPECT_LT(porte, exacte + 0.01);
    precedente = porte;
  }
  EXPECT_NEAR(precedente, exacte, 0.1);
}

// The critical-load run through the program: a cantilever column (8 bars of
// 0.625 m along Y, fixed at its foot, EI = 30e6 x 0.0072, no shear
// deformation) under 100 kN of compression at its head (load case 1), then
// EXECUTER FLAMB CHARG 1: λ = P_cr / 100 with P_cr = π² EI / (4 L²) (Euler),
// within the 1e-4 of eight consistent elements and the penalty supports.
class ChargeCritiqueProgramme : public ChargeFixe {
 protected:
  // The column and its load case 1, 100 kN of compression at its head.
  static std::string COLONNE() {
    std::string texte =
        "ERREUR 'col.err'\nSTRUCTURE 9 8 1\nOPTIONS PLAN\nNBPTE 40\n"
        "NOEUD\n";
    for (int i = 1; i <= 9; ++i) texte += std::to_string(i) + " 0. " + std::to_string(0.625 * (i - 1)) + "\n";
    texte += "BARRE\n";
    for (int b = 1; b <= 8; ++b)
      texte += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
    return texte +
           "CARAC\nTOUT SX 0.24 IZ 0.0072\n"
           "APPUI\n1 NOEUD 1 DX DY RZ\n"
           "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
           "MATERIAUX\nTOUT MATERIAU 1\n"
           "CHARG 1 'compression'\nNOEUD 9 FY -100\n";
  }
  // The critical-mode table "+DZZ0" the runs left, read with the base
  // opened (it stays open); present false when there is none.
  DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS table_critique(bool& present) {
    ouvrir_base();
    DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS t;
    int ier = -1;
    DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_LIRE_EN_BD(t, present, ier);
    EXPECT_EQ(ier, 0);
    return t;
  }
};

TEST_F(ChargeCritiqueProgramme, ConsoleComprimeeDonneLaChargeDEuler) {
  const std::string texte = COLONNE() +
                            "EXECUTER\nEXECUTER FLAMB CHARG 1\n"
                            "LISTING 'col.lis'\nRESULTATS FLAMB MODE DEPLA\nFINIR\n";
  DONNEES("col.qor", texte);
  ASSERT_EQ(EXECUTER({"col.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find("- Execution charge critique terminee -"), std::string::npos) << sortie_;
  bool present = false;
  const DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS t = table_critique(present);
  ASSERT_TRUE(present);
  ASSERT_GE(DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_NB_MODE(t), 1) << sortie_;
  const double pcr = std::numbers::pi * std::numbers::pi * EI / (4 * 5.0 * 5.0);
  EXPECT_NEAR(t.MODES[0].NC, pcr / 100, 1e-4 * pcr / 100) << sortie_;
  EXPECT_EQ(t.TAB_XS_BAR.n1, 8);
  // The listing of both modes: the heading (the number ending in column 41),
  // the coefficient, the head node's row.
  const std::string lis = LIRE(dir_ / "col.lis"), err = LIRE(dir_ / "col.err");
  const struct {
    const std::string* fichier;
    const char* texte;
    size_t n;
  } attendus[] = {{&lis, "--- RESULTATS DU MODE CRITIQUE :        1 ---", 1},
                  {&lis, "--- RESULTATS DU MODE CRITIQUE :        2 ---", 1},
                  {&lis, "  Coeff critique (val propre)  :    213.18        \n", 1},
                  {&lis, "  Noeud       DX           DY           RZ\n", 2},
                  {&err, " erreur", 0},
                  {&err, " attention", 0}};
  for (const auto& a : attendus) EXPECT_EQ(COMPTER(*a.fichier, a.texte), a.n) << a.texte << "\n" << *a.fichier;
}

// The request of EXECUTER FLAMB goes with the decoding state: saved in a
// project, opened again and saved under another name, it is still there.
// The run itself takes the fixed loading first: 10 kN already at the head
// (case 2), 100 kN multiplied (case 1), λ = (P_cr - 10) / 100.
TEST_F(ChargeCritiqueProgramme, LaDemandeSuitLeProjet) {
  DONNEES("un.qor", COLONNE() +
                        "CHARG 2 'poids'\nNOEUD 9 FY -10\n"
                        "EXECUTER\nEXECUTER FLAMB CHARG 2 CHARG 1 MODE 1\nENREGISTRER 'p'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"un.qor"}), 0) << sortie_;
  ouvrir_base();
  {
    DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS t;
    bool present = false;
    int ier = -1;
    DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_LIRE_EN_BD(t, present, ier);
    ASSERT_TRUE(present && ier == 0);
    ASSERT_EQ(DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_NB_MODE(t), 1) << sortie_;
    const double pcr = std::numbers::pi * std::numbers::pi * EI / (4 * 5.0 * 5.0);
    EXPECT_NEAR(t.MODES[0].NC, (pcr - 10) / 100, 1e-4 * pcr / 100);
  }
  DONNEES("deux.qor", "PROJET 'p'\nENREGISTRER 'q'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"deux.qor"}), 0) << sortie_;
  ouvrir_base("q.qoi", "q.qod");
  namespace D = DZZ_PARAM_CRITIQUE_MOD;
  D::DZZ_INSTALLER_RANGEE();
  D::DZZ_INITIALISER();
  int ier = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
  ASSERT_EQ(ier, 0);
  VLD_OUVERTURE_S_ENTITE(2, 1, 3, ier);
  ASSERT_EQ(ier, 0);
  QOR_SAV_COMMONS_MOD::QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(1, ier);
  EXPECT_EQ(ier, 0);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(2, ier);
  QOR_SAV_COMMONS_MOD::QOR_SAV_RANGEES_PAR_DEFAUT();
  const D::Demande d = D::DZZ_DEMANDE;
  D::DZZ_INITIALISER();
  EXPECT_EQ((std::array<int, 6>{d.code_fixe, d.numero_fixe, d.code_variable, d.numero_variable, d.nb_modes,
                                d.methode}),
            (std::array<int, 6>{90, 2, 90, 1, 1, 2}));
}

// A buckling run on bars whose axial force the stored load case does not
// hold: a cantilever of two 5 m bars (EI = 2.1E8 x 1E-4 = 21000) under
// 1000 kN at its head, whose bar 2 has no study section keeping forces
// (too few sections for it; or only a section of displacements). The run
// computed without the bar, 2.0882 where Euler's π² EI / (4 L²) / 1000 =
// 0.518: it now refuses, naming the bar and the case, and stores nothing.
// Forces kept at mid-bar only are a stored axial force: Euler's factor.
TEST_F(ChargeCritiqueProgramme, BarresSansEffortNormalRefusees) {
  const std::string debut =
      "ERREUR 'f.err'\nLISTING 'f.lis'\nSTRUCTURE 3 2 1\nOPTIONS PLAN\n";
  const std::string structure =
      "NOEUD\n1 0. 0.\n2 0. 5.\n3 0. 10.\nBARRE\n1 1 2\n2 2 3\n"
      "CARAC\nTOUT SX 0.01 IZ 1E-4\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5\n"
      "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\n";
  const std::string fin =
      "CHARG 1 'P en tete'\nNOEUD 3 FY -1000\nEXECUTER\nEXECUTER FLAMB CHARG 1 MODE 1\n"
      "RESULTATS FLAMB TOUT MODE\nFIN\nFINIR\n";
  const struct {
    const char* nom;
    std::string sections;  // NBPTE before the structure, SECTIONS after it
    std::string avant;
    bool refuse;
  } cas[] = {
      {"two sections for two bars", "", "NBPTE 2\n", true},
      {"bar 2 keeps displacements only", "SECTIONS REMPLACER\nEFFORT 1\nSECTION RELATIF 0, 1\nDEPLA 2\nSECTION RELATIF 0.5\n",
       "NBPTE 10\n", true},
      {"forces kept at mid-bar only", "SECTIONS REMPLACER\nEFFORT 1 A 2\nSECTION RELATIF 0.5\n", "NBPTE 10\n", false},
      {"every bar's end sections", "", "NBPTE 4\n", false},
  };
  const double lambda = std::numbers::pi * std::numbers::pi * 21000.0 / (4 * 100.0) / 1000.0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    DONNEES("f.qor", debut + c.avant + structure + c.sections + fin);
    EXPECT_EQ(EXECUTER({"f.qor"}), c.refuse ? 1 : 0) << sortie_;
    const std::string err = LIRE(dir_ / "f.err"), lis = LIRE(dir_ / "f.lis");
    const std::string refus =
        " erreur : flambement : pas d'effort normal range pour les barres 2 dans le chargement 1 (aucune section "
        "d'etude n'y garde les efforts : voir NBPTE et SECTIONS)";
    EXPECT_EQ(COMPTER(err, refus), c.refuse ? 1u : 0u) << err;
    EXPECT_EQ(COMPTER(lis, "Coeff critique"), c.refuse ? 0u : 1u) << lis;
    bool present = false;
    const DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS t = table_critique(present);
    if (c.refuse) {
      EXPECT_EQ(present ? DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_NB_MODE(t) : 0, 0);
    } else {
      ASSERT_TRUE(present);
      ASSERT_EQ(DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_NB_MODE(t), 1);
      EXPECT_NEAR(t.MODES[0].NC, lambda, 1e-3 * lambda);
    }
    fermer_base();
  }
}

// Each bar is one element of the geometric stiffness: where the error that
// brings to a mode's coefficient is material (estimated from the element's
// error law, beyond 2 %), or, for a hinged bar, where the coefficient
// compresses it beyond half its own pinned Euler load π² EI / L², the
// coefficient depends on cutting the bars; the run says so, mode by mode,
// naming them (EI = 21000, unit loads). A pinned column of 5 m: one bar
// gives 12 EI / L² = 10080 (Euler 8290.5, +21.6 %) and warns in both modes;
// two bars (+0.75 %) warn in mode 2 alone (each bar a half wave: 12 EI /
// 2.5² = 40320); cut at 3 m (8393.0, +1.2 %) no bar is named, cut at 4 m
// (8797.8, +6.1 %) the longer bar is. A
// sway portal on hinged feet, one bar per member: its columns carry 1534
// (u tan u = 6: 1529.9) of their own 8290.5, no warning. A braced cantilever
// whose slender strut (I = 1E-6, own load 82.9) the sway compresses to 1141:
// the strut alone is named (its own buckling is not in the model at all).
TEST_F(ChargeCritiqueProgramme, BarresPresDeLeurChargeDEulerPropreNommees) {
  const auto texte = [](const std::string& noeuds, const std::string& barres, const std::string& carac,
                        const std::string& appuis, const std::string& charges, int modes) {
    return "ERREUR 'e.err'\nLISTING 'e.lis'\nSTRUCTURE 20 20 4\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n" + noeuds +
           "BARRE\n" + barres + "CARAC\n" + carac +
           "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 0.\nMATERIAUX\nTOUT MATERIAU 1\n"
           "APPUI\n" + appuis + "CHARG 1 'P'\n" + charges + "EXECUTER\nEXECUTER FLAMB CHARG 1 MODE " +
           std::to_string(modes) + "\nFINIR\n";
  };
  const std::string colonne_appuis = "1 NOEUD 1 DX DY\n2 NOEUD 2 DX\n";
  const struct {
    const char* nom;
    std::string donnees;
    std::vector<double> coefficients;  // expected, within 1e-3 (0 : not checked)
    std::vector<std::string> avertis;  // "mode k, barres ..." expected
  } cas[] = {
      {"pinned column, one bar",
       texte("1 0. 0.\n2 0. 5.\n", "1 1 2\n", "TOUT SX 0.01 IZ 1E-4\n", colonne_appuis, "NOEUD 2 FY -1\n", 2),
       {10080.0, 0},
       {"mode 1, barres 1 :", "mode 2, barres 1 :"}},
      {"pinned column, two bars",
       texte("1 0. 0.\n2 0. 5.\n3 0. 2.5\n", "1 1 3\n2 3 2\n", "TOUT SX 0.01 IZ 1E-4\n", colonne_appuis,
             "NOEUD 2 FY -1\n", 2),
       {0, 40320.0},
       {"mode 2, barres 1 A 2 :"}},
      // Cut at 3 m, the longer bar's own load is 23029: at most 0.37 of it
      // (the factor is no more than a few per cent above Euler's); cut at
      // 4 m, 12954: at least 0.64 of it (the factor is above Euler's).
      {"pinned column, bars of 3 m and 2 m",
       texte("1 0. 0.\n2 0. 5.\n3 0. 3.\n", "1 1 3\n2 3 2\n", "TOUT SX 0.01 IZ 1E-4\n", colonne_appuis,
             "NOEUD 2 FY -1\n", 1),
       {0},
       {}},
      {"pinned column, bars of 4 m and 1 m",
       texte("1 0. 0.\n2 0. 5.\n3 0. 4.\n", "1 1 3\n2 3 2\n", "TOUT SX 0.01 IZ 1E-4\n", colonne_appuis,
             "NOEUD 2 FY -1\n", 1),
       {0},
       {"mode 1, barres 1 :"}},
      {"sway portal on hinged feet, one bar per member",
       texte("1 0. 0.\n2 0. 5.\n3 5. 5.\n4 5. 0.\n", "1 1 2\n2 2 3\n3 4 3\n", "TOUT SX 1 IZ 1E-4\n",
             "1 NOEUD 1 DX DY\n2 NOEUD 4 DX DY\n", "NOEUD 2 FY -1\nNOEUD 3 FY -1\n", 1),
       {0},
       {}},
      // An ordinary portal of one bar a column, fixed feet (the data of the
      // user who met the warning): its sway factor 54.872 is 0.9 % above the
      // converged 54.380, not named; its second mode, the columns bending
      // between their ends (330.66, one element each), is.
      {"portal on fixed feet, one bar per member",
       texte("1 0. 0.\n2 0. 5.\n3 8. 5.\n4 8. 0.\n", "1 1 2\n2 2 3\n3 4 3\n", "TOUT SX 0.01 IZ 1E-4\n",
             "1 NOEUD 1 DX DY RZ\n2 NOEUD 4 DX DY RZ\n", "NOEUD 2 FY -100.\nNOEUD 3 FY -100.\n", 2),
       {54.872, 330.66},
       {"mode 2, barres 1, 3 :"}},
      // A cantilever of one bar: 0.75 % above Euler's, not named.
      {"cantilever, one bar",
       texte("1 0. 0.\n2 0. 5.\n", "1 1 2\n", "TOUT SX 0.01 IZ 1E-4\n", "1 NOEUD 1 DX DY RZ\n", "NOEUD 2 FY -1\n", 1),
       {2088.2},
       {}},
      // A Warren truss of rigid joints, one bar per member: its compressed
      // top chord and diagonals buckle between the joints, which one element
      // a member cannot follow: they are named.
      {"Warren truss, one bar per member",
       texte("1 0. 0.\n2 3. 0.\n3 6. 0.\n4 9. 0.\n5 12. 0.\n6 1.5 2.6\n7 4.5 2.6\n8 7.5 2.6\n9 10.5 2.6\n",
             "1 1 2\n2 2 3\n3 3 4\n4 4 5\n5 6 7\n6 7 8\n7 8 9\n8 1 6\n9 6 2\n10 2 7\n11 7 3\n12 3 8\n"
             "13 8 4\n14 4 9\n15 9 5\n",
             "TOUT SX 0.002 IZ 2E-6\n", "1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n",
             "NOEUD 6 FY -1\nNOEUD 7 FY -1\nNOEUD 8 FY -1\nNOEUD 9 FY -1\n", 1),
       {0},
       {"mode 1, barres"}},
      {"braced cantilever, slender strut",
       texte("1 0. 0.\n2 0. 1.25\n3 0. 2.5\n4 0. 3.75\n5 0. 5.\n6 0. 10.\n", "1 1 2\n2 2 3\n3 3 4\n4 4 5\n5 5 6\n",
             "1 A 4 SX 0.01 IZ 1E-4\n5 SX 0.01 IZ 1E-6\nARTICULATION\n5 ORIGINE RZ EXTREMITE RZ\n",
             "1 NOEUD 1 DX DY RZ\n2 NOEUD 6 DX RZ\n", "NOEUD 6 FY -1\n", 1),
       {1141.2},
       {"mode 1, barres 5 :"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    DONNEES("e.qor", c.donnees);
    EXPECT_EQ(EXECUTER({"e.qor"}), 0) << sortie_;
    const std::string err = LIRE(dir_ / "e.err");
    EXPECT_EQ(COMPTER(err, "attention : flambement, mode"), c.avertis.size()) << err;
    for (const std::string& a : c.avertis)
      EXPECT_EQ(COMPTER(err, " attention : flambement, " + a), 1u) << a << "\n" << err;
    for (const std::string& a : c.avertis)
      EXPECT_EQ(COMPTER(err, " le coefficient depend de leur decoupage ; une barre est un seul element, dont l'erreur "
                             "estimee depasse ici 2 % (barre articulee, a bras rigide ou de l'espace : comprimee a "
                             "plus de la moitie de sa charge d'Euler propre pi2 EI/L2) : les couper en plusieurs "
                             "barres\n"),
                c.avertis.size())
          << a << "\n" << err;
    bool present = false;
    const DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS t = table_critique(present);
    ASSERT_TRUE(present);
    ASSERT_EQ(DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_NB_MODE(t), int(c.coefficients.size()));
    for (std::size_t k = 0; k < c.coefficients.size(); ++k)
      if (c.coefficients[k] > 0) {
        EXPECT_NEAR(t.MODES[k].NC, c.coefficients[k], 1e-3 * c.coefficients[k]) << k + 1;
      }
    fermer_base();
  }
}

// RESULTATS FLAMB lists what MODE (the coefficients) and DEPLA (the node
// shapes) ask; asked without either, or with no critical mode stored, it
// lists nothing and says so, with what to add, instead of nothing at all.
TEST_F(ChargeCritiqueProgramme, ResultatsFlambSansChoixLeDisent) {
  DONNEES("col.qor", COLONNE() +
                         "EXECUTER\nLISTING 'col.lis'\nRESULTATS FLAMB TOUT MODE\nFIN\n"
                         "EXECUTER FLAMB CHARG 1\nRESULTATS FLAMB 1 A 3\nFIN\n"
                         "RESULTATS FLAMB 1 A 3 MODE\nFIN\nFINIR\n");
  ASSERT_EQ(EXECUTER({"col.qor"}), 0) << sortie_;
  const std::string lis = LIRE(dir_ / "col.lis"), err = LIRE(dir_ / "col.err");
  const struct {
    const std::string* fichier;
    const char* texte;
    size_t n;
  } attendus[] = {
      {&err,
       " attention : RESULTATS FLAMB : aucun mode critique en base de donnees (pas de calcul EXECUTER FLAMB reussi) : "
       "rien n'est liste\n",
       1},
      {&err,
       " attention : RESULTATS FLAMB sans MODE ni DEPLA : rien n'est liste ; MODE liste les coefficients critiques "
       "(RESULTATS FLAMB 1 A 3 MODE), DEPLA les deplacements des noeuds\n",
       1},
      {&err, " attention : les resultats mode critique :         3 ne sont pas en base de donnees.\n", 1},
      {&lis, "--- RESULTATS DU MODE CRITIQUE :", 2},
      {&lis, "  Coeff critique (val propre)  :    213.18        \n", 1},
      {&lis, "  Noeud       DX           DY           RZ\n", 0}};
  for (const auto& a : attendus) EXPECT_EQ(COMPTER(*a.fichier, a.texte), a.n) << a.texte << "\n" << *a.fichier;
}
