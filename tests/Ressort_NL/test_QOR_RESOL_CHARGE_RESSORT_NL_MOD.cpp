// The secant iteration of one case on a small plane frame, checked against
// the elastic and perfectly plastic closed form.
//
// A stiff beam of length L = 10 m (two bars of 5 m, EI = 1e8) rests on a
// foundation of stiffness k = 100 kN/m per metre (KFY; KFX the same, which
// holds it horizontally) and, at its middle node 2, on a column 1 m high of
// axial stiffness Kc = EA/h = 1000 kN/m, fixed at its foot (node 4). A force
// P down at node 2 settles the beam uniformly by v (its own bending is of the
// order P L^3 / 48 EI = 3e-7 m, negligible here):
//   springs elastic (k |v| < r_lim):  v = -P / (k L + Kc)
//   foundation yielded:               v = -(P - r_lim L) / Kc,
// the foundation holding r_lim L and the column the rest. The fixed foot is
// a stiff spring in the kernel (about 1e-5 relative here), hence the
// relative tolerance 1e-4.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "../ChgPhasSurch/ESSAI_CHGPHAS.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Ressort_NL/MAJ_CARA_SECANTE_MOD.hpp"
#include "Ressort_NL/QOR_RESOL_CHARGE_RESSORT_NL_MOD.hpp"
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"

namespace {

using namespace essai_chgphas;
using std::to_string;
namespace R = QOR_RESOL_CHARGE_RESSORT_NL_MOD;

constexpr double E = 1e6, L = 10.0, K = 100.0, KC = 1000.0, RLIM = 20.0;
// Written at every execution of the case (the secant stiffnesses changed).
const std::string EXECUTION = "construction de la matrice de rigidite";

// The tail of a long output, for a failure's report.
std::string FIN(const std::string& s) { return s.size() > 1500 ? s.substr(s.size() - 1500) : s; }

class RessortsNL : public Chgphas {
 protected:
  // The frame above; `zones_barre_1` the zone lines of bar 1, `sections`
  // the study sections (every bar's efforts and displacements at 0, L/2, L).
  void portique(const std::string& zones_barre_1 = "ZONE 1 KFX 100 KFY 100 ABSCISSE 5\n",
                const std::string& sections = "SECTIONS\nEFFORT DEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\n") {
    const std::string t =
        "STRUCTURE 4 3 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 5 0\n3 10 0\n4 5 -1\nBARRE\n1 1 2\n2 2 3\n3 2 4\n"
        "CARAC\n3 SX 0.001 IZ 0.0001\n"
        "FONDATION 1 SX 1 IZ 100\nSEUILS MOINS PLUS KFY 20\n" +
        zones_barre_1 +
        "2 SX 1 IZ 100\nSEUILS MOINS PLUS KFY 20\nZONE 1 KFX 100 KFY 100 ABSCISSE 5\n"
        "APPUI\n1 NOEUD 4 DX DY RZ\n" +
        sections;
    ASSERT_EQ(executer(t), "");
    materiaux.constantes(3, E, 0.3, 0.0, 0.0);
  }
  // The beam alone on its foundation (no column), springs acting in the
  // directions `sens` (MOINS, PLUS or both).
  void poutre_seule(const std::string& sens) {
    const std::string t = "STRUCTURE 3 2 0\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 5 0\n3 10 0\nBARRE\n1 1 2\n2 2 3\n"
                          "CARAC\nFONDATION 1, 2 SX 1 IZ 100\nSEUILS " + sens + " KFY 20\n"
                          "ZONE 1 KFX 100 KFY 100 ABSCISSE 5\n"
                          "SECTIONS\nEFFORT DEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\n";
    ASSERT_EQ(executer(t), "");
    materiaux.constantes(2, E, 0.3, 0.0, 0.0);
  }
  // Defines load case 1 (P down at node 2) and prepares the run.
  void charge(double P) {
    const auto sortie = executer("CHARG 1\nNOEUD 2 FY " + to_string(-P) + "\n");
    ASSERT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
    preparer_calcul();
  }
  int resoudre(int numero, bool phasage, std::string* sortie = nullptr) {
    std::string titre;
    int ier = -1;
    ::testing::internal::CaptureStdout();
    R::QOR_RESOL_CHARGE_RESSORT_NL(numero, phasage, CAR_MOD::CAR, VA(), KA(), WB(), WB(), KB(), titre, ier);
    const std::string s = ::testing::internal::GetCapturedStdout();
    if (sortie) *sortie = s;
    return ier;
  }
  // Y displacement of node `noeud` in the stored results of (kind, case).
  double v_stocke(int type, int cas, int noeud) {
    std::vector<double> n(3), x(3);
    std::int32_t num = noeud, rang = 0;
    int ier = -1;
    QOR_RESU_LIRE_BD_MOD::QOR_RESU_LIRE_RESU_1NOEUD(QOR_RESU_LIRE_BD_MOD::PAR_NUMERO, num, rang, cas, type, n, x, ier);
    EXPECT_EQ(ier, 0);
    return n[1];
  }
  std::string titre_stocke(int type, int cas) {
    QOR_RESU_RESULTATS::RESU_STR r;
    int ier = -1;
    QOR_RESU_RESULTATS::RESU_LIRE_BD(type, cas, r, ier);
    EXPECT_EQ(ier, 0);
    std::string t(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end());
    QOR_RESU_RESULTATS::RESU_VIDER(r);
    return t;
  }
  double raideur_kfy(int barre) {
    std::array<double, 4> rig{};
    std::int32_t zones = 0;
    int ier = 0;
    MAJ_CARA_SECANTE_MOD::MAJ_LIRE_RIGIDITES_ZONE1(210, barre, rig, zones, WB(), KB(), ier);
    return rig[2];
  }
};

TEST_F(RessortsNL, LaFondationPlastifieeTientSaLimiteEtLaColonnePrendLeReste) {
  const double P = 1500;  // elastic share k L v = 1000 x 0.75 = 750 > r_lim L = 200: yields
  portique();
  charge(P);
  std::string sortie;
  ASSERT_EQ(resoudre(1, false, &sortie), 0) << sortie;
  EXPECT_NE(sortie.find("Convergence OK charge ressort non lineaire 1"), std::string::npos) << sortie;
  const double v = -(P - RLIM * L) / KC;  // -1.3 m
  EXPECT_NEAR(deplacement(2)[1], v, 1e-4 * std::abs(v));
  EXPECT_NEAR(reaction(1)[1], P - RLIM * L, 1e-4 * P);  // the column carries 1300 kN
  // Stored under the nonlinear-spring kind, the same values.
  EXPECT_NEAR(v_stocke(QOR_RESU_RESULTATS::RES_RESSORTS, 1, 2), v, 1e-4 * std::abs(v));
  EXPECT_EQ(titre_stocke(QOR_RESU_RESULTATS::RES_RESSORTS, 1).find("NON CONVERGE"), std::string::npos);
  // The initial stiffnesses are back in the kernel for the next case.
  EXPECT_EQ(raideur_kfy(1), K);
  EXPECT_EQ(raideur_kfy(2), K);
}

// The directions given alone by a first CARAC block (a warning: they act
// once a threshold is given) are those the threshold of a second block acts
// in: the foundation yields at its limit as when both come together,
// v = -(P - r_lim L) / Kc = -1.3 m (in no direction it would carry nothing:
// -P / Kc = -1.5 m).
TEST_F(RessortsNL, LesSensDonnesSeulsServentAuSeuilDonneEnsuite) {
  const double P = 1500;
  const std::string t =
      "STRUCTURE 4 3 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 5 0\n3 10 0\n4 5 -1\nBARRE\n1 1 2\n2 2 3\n3 2 4\n"
      "CARAC\n3 SX 0.001 IZ 0.0001\nFONDATION 1, 2 SX 1 IZ 100\nSEUILS MOINS PLUS\nZONE 1 KFX 100 KFY 100 ABSCISSE 5\n"
      "CARAC\nFONDATION 1, 2\nSEUILS KFY 20\nZONE 1 KFX 100 KFY 100 ABSCISSE 5\n"
      "APPUI\n1 NOEUD 4 DX DY RZ\nSECTIONS\nEFFORT DEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\n";
  const std::string lu = executer(t);
  EXPECT_EQ(lu.find("erreur"), std::string::npos) << lu;
  EXPECT_NE(lu.find("attention : seuils de fondation : barres 1 A 2, SEUILS MOINS PLUS sans seuil"), std::string::npos)
      << lu;
  materiaux.constantes(3, E, 0.3, 0.0, 0.0);
  charge(P);
  std::string sortie;
  ASSERT_EQ(resoudre(1, false, &sortie), 0) << sortie;
  const double v = -(P - RLIM * L) / KC;
  EXPECT_NEAR(deplacement(2)[1], v, 1e-4 * std::abs(v));
}

TEST_F(RessortsNL, SousLaLimiteLaReponseEstLineaire) {
  const double P = 300;  // k |v| = 100 x 0.15 = 15 < 20: never yields
  portique();
  charge(P);
  std::string sortie;
  ASSERT_EQ(resoudre(1, false, &sortie), 0) << sortie;
  EXPECT_NE(sortie.find("Convergence OK"), std::string::npos);
  const double v = -P / (K * L + KC);  // -0.15 m, shared half and half
  EXPECT_NEAR(deplacement(2)[1], v, 1e-4 * std::abs(v));
  EXPECT_NEAR(reaction(1)[1], KC * -v, 1e-4 * P);
  // An elastic update leaves the elastic stiffnesses: converged at the
  // second update (three executions), nothing to restore.
  EXPECT_EQ(sortie.find(" ------ iteration :3"), std::string::npos) << sortie;
}

// The frame with other stiffnesses (foundation k, column Kc, a beam stiff
// enough to stay straight), given in metres and in millimetres (kN
// throughout): lengths x s, sections x s^2, inertias x s^4, E / s^2, k /
// s^2, the limit r_lim / s. The run must not depend on the unit: the same
// number of executions, the same end (converged or not), the same
// settlement. By hand, yielded: v = -(P - r_lim L) / Kc, and the secant
// update closes the gap by the factor r_lim L / P at each execution.
//   k = 1e5, Kc = 1e6, P = 1500: fast (0.13), v = -1.3 mm;
//   k = 1e5, Kc = 1e3, P = 210: slow (0.95), v = -10 mm, the relative test
//     stops some 5 % short (it took 146 executions in metres and 144 in
//     millimetres);
//   k = 1e5, Kc = 100, P = 201: too slow (0.995) to converge within the
//     limit (in millimetres it claimed convergence after 3 executions at
//     2 % of the settlement: the stiffness floor was 0.001 kN/mm2).
TEST_F(RessortsNL, LaConvergenceNeDependPasDeLUniteDeLongueur) {
  struct Cas {
    double k, kc, P;
    int statut;
    double precision;  // of the settlement against the closed form
  };
  for (const Cas& c : {Cas{1e5, 1e6, 1500, 0, 1e-3}, Cas{1e5, 1e3, 210, 0, 0.06},
                       Cas{1e5, 100, 201, R::RNL_RES_ITERATIONS, 1.0}}) {
    SCOPED_TRACE(c.kc);
    const double v = -(c.P - RLIM * L) / c.kc, EI = 1e10;
    int executions[2] = {};
    double tassement[2] = {};
    for (int u = 0; u < 2; ++u) {
      const double s = u == 0 ? 1.0 : 1000.0;
      SCOPED_TRACE(s);
      MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
      auto x = [&](double valeur, int puissance) {
        char b[40];
        std::snprintf(b, sizeof b, "%.9g", valeur * std::pow(s, puissance));
        return std::string(b);
      };
      const std::string zone = "ZONE 1 KFX " + x(c.k, -2) + " KFY " + x(c.k, -2) + " ABSCISSE " + x(5, 1) + "\n";
      const std::string fondation =
          "SX " + x(1, 2) + " IZ " + x(EI / E, 4) + "\nSEUILS MOINS PLUS KFY " + x(RLIM, -1) + "\n";
      ASSERT_EQ(executer("STRUCTURE 4 3 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 " + x(5, 1) + " 0\n3 " + x(10, 1) +
                         " 0\n4 " + x(5, 1) + " " + x(-1, 1) + "\nBARRE\n1 1 2\n2 2 3\n3 2 4\nCARAC\n3 SX " +
                         x(c.kc / E, 2) + " IZ " + x(1e-4, 4) + "\nFONDATION 1 " + fondation + zone + "2 " + fondation +
                         zone + "APPUI\n1 NOEUD 4 DX DY RZ\nSECTIONS\nEFFORT DEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\n"),
                "");
      materiaux.constantes(3, E * std::pow(s, -2), 0.3, 0.0, 0.0);
      charge(c.P);
      std::string sortie;
      EXPECT_EQ(resoudre(1, false, &sortie), c.statut) << FIN(sortie);
      executions[u] = compter(sortie, EXECUTION);
      tassement[u] = deplacement(2)[1] / s;
    }
    EXPECT_EQ(executions[0], executions[1]);
    EXPECT_NEAR(tassement[1], tassement[0], 1e-6 * std::abs(tassement[0]));
    if (c.statut == 0) {
      EXPECT_NEAR(tassement[0], v, c.precision * std::abs(v));
    }
  }
}

// The plain load case of the same number keeps its own (elastic) results.
TEST_F(RessortsNL, LeCasOrdinaireDeMemeNumeroNEstPasRemplace) {
  const double P = 1500;
  portique();
  charge(P);
  int etat = 0;
  ASSERT_EQ(executer_cas(1, false, etat), 0);
  preparer_calcul();
  ASSERT_EQ(resoudre(1, false), 0);
  const double v_elastique = -P / (K * L + KC), v_plastique = -(P - RLIM * L) / KC;
  EXPECT_NEAR(v_stocke(QOR_RESU_RESULTATS::RES_CHARGEMENT, 1, 2), v_elastique, 1e-4);
  EXPECT_NEAR(v_stocke(QOR_RESU_RESULTATS::RES_RESSORTS, 1, 2), v_plastique, 1e-4);
}

// The secant update reads each foundation bar's displacements at its study
// sections holding efforts. Where a section keeps efforts only, there is no
// displacement to read: the update would take 0, find the springs elastic
// and report convergence on the linear answer (-P / (kL + Kc) = -0.75 m
// here, against -1.3 m yielded), or average zeros with the displacements
// of the other sections. A bar whose sections keep displacements without
// efforts has no section the update uses. The run is refused before any
// execution, naming the bars and what they lack, and nothing is stored.
TEST_F(RessortsNL, SansDeplacementsEtudiesLeCalculEstRefuse) {
  struct Cas {
    const char* nom;
    std::string sections;
    std::string barres;  // named by the refusal
  } cas[] = {
      {"sections par defaut", "", "1 A 2"},
      {"une barre sans deplacements", "SECTIONS\nEFFORT DEPLA 1\nSECTION 0, 0.5, 1\nNOEUD\n", "2"},
      {"extremites sans deplacements", "SECTIONS CUMULER\nDEPLA TOUT\nSECTION 0.5\nNOEUD\n", "1 A 2"},
      {"extremites sans deplacements, milieu avec", "SECTIONS CUMULER\nEFFORT DEPLA TOUT\nSECTION 0.5\nNOEUD\n",
       "1 A 2"},
      {"deplacements sans efforts", "SECTIONS REMPLACER\nDEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\n", "1 A 2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    portique("ZONE 1 KFX 100 KFY 100 ABSCISSE 5\n", c.sections);
    charge(1500);
    std::string sortie;
    EXPECT_EQ(resoudre(1, false, &sortie), R::RNL_RES_SANS_DEPLA) << FIN(sortie);
    EXPECT_NE(sortie.find("deplacements non etudies, barres : " + c.barres + " : donner SECTIONS ... EFFORT DEPLA"),
              std::string::npos)
        << FIN(sortie);
    EXPECT_EQ(sortie.find("Convergence"), std::string::npos) << FIN(sortie);
    EXPECT_EQ(compter(sortie, EXECUTION), 0) << FIN(sortie);
    std::vector<double> n(3), x(3);
    std::int32_t noeud = 2, rang = 0;
    int ier = 0;
    QOR_RESU_LIRE_BD_MOD::QOR_RESU_LIRE_RESU_1NOEUD(QOR_RESU_LIRE_BD_MOD::PAR_NUMERO, noeud, rang, 1,
                                                    QOR_RESU_RESULTATS::RES_RESSORTS, n, x, ier);
    EXPECT_NE(ier, 0) << "nothing stored for the refused case";
  }
}

// Many bars refused: the message names the first twenty and the count, on
// a line of its own size (25 bars, every other one of 50 on their
// foundation, keep no displacements).
TEST_F(RessortsNL, LesBarresRefuseesSontCoupeesAVingt) {
  std::string t = "STRUCTURE 51 50 1\nOPTIONS PLAN\nNBPTE 200\nNOEUD\n";
  for (int i = 0; i <= 50; ++i) t += to_string(i + 1) + " " + to_string(i) + " 0\n";
  t += "BARRE\n";
  for (int i = 1; i <= 50; ++i) t += to_string(i) + " " + to_string(i) + " " + to_string(i + 1) + "\n";
  t += "CARAC\nFONDATION 1 A 50 SX 1 IZ 100\nSEUILS MOINS PLUS KFY 20\nZONE 1 KFX 100 KFY 100 ABSCISSE 1\n"
       "APPUI\n1 NOEUD 1 DX\nSECTIONS\nEFFORT DEPLA ";
  for (int i = 1; i <= 49; i += 2) t += to_string(i) + (i < 49 ? ", " : "\n");
  t += "SECTION 0, 1\nNOEUD\n";
  ASSERT_EQ(executer(t), "");
  materiaux.constantes(50, E, 0.3, 0.0, 0.0);
  charge(100);
  std::string sortie;
  EXPECT_EQ(resoudre(1, false, &sortie), R::RNL_RES_SANS_DEPLA) << FIN(sortie);
  std::string attendu = "deplacements non etudies, barres : ";
  for (int b = 2; b <= 40; b += 2) attendu += to_string(b) + (b < 40 ? ", " : "");
  attendu += " ... (25 en tout) : donner SECTIONS ... EFFORT DEPLA";
  EXPECT_NE(sortie.find(attendu), std::string::npos) << FIN(sortie);
}

// A foundation bar without thresholds stays linear and needs no
// displacements: only the bars with thresholds must keep them. Beside the
// frame above (-1.3 m), a stiff bar 4 of 5 m on a linear foundation (k =
// 100 kN/m/m), its default sections keeping efforts only, carries 2 x 50 kN:
// it settles by 100 / (100 x 5) = 0.2 m. The column keeps no displacements
// either: the convergence, judged on the foundation bars' settlements, does
// not need them (the beams' axial displacements, mere rounding, are judged
// against their settlement).
TEST_F(RessortsNL, UneBarreSansSeuilNaPasBesoinDeDeplacements) {
  const std::string t =
      "STRUCTURE 6 4 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 5 0\n3 10 0\n4 5 -1\n5 20 0\n6 25 0\nBARRE\n"
      "1 1 2\n2 2 3\n3 2 4\n4 5 6\nCARAC\n3 SX 0.001 IZ 0.0001\nFONDATION 1, 2 SX 1 IZ 100\n"
      "SEUILS MOINS PLUS KFY 20\nZONE 1 KFX 100 KFY 100 ABSCISSE 5\nFONDATION 4 SX 1 IZ 100\n"
      "ZONE 1 KFX 100 KFY 100 ABSCISSE 5\nAPPUI\n1 NOEUD 4 DX DY RZ\nSECTIONS\nEFFORT DEPLA 1, 2\n"
      "SECTION 0, 0.5, 1\nNOEUD\n";
  ASSERT_EQ(executer(t), "");
  materiaux.constantes(4, E, 0.3, 0.0, 0.0);
  const auto lu = executer("CHARG 1\nNOEUD 2 FY -1500\nNOEUD 5 FY -50\nNOEUD 6 FY -50\n");
  ASSERT_EQ(lu.find("erreur"), std::string::npos) << lu;
  preparer_calcul();
  std::string sortie;
  ASSERT_EQ(resoudre(1, false, &sortie), 0) << FIN(sortie);
  EXPECT_EQ(sortie.find("deplacements non etudies"), std::string::npos) << FIN(sortie);
  EXPECT_NEAR(deplacement(2)[1], -1.3, 1e-4 * 1.3);
  EXPECT_NEAR(deplacement(5)[1], -0.2, 1e-4);
  EXPECT_NEAR(deplacement(6)[1], -0.2, 1e-4);
}

TEST_F(RessortsNL, UneBarreAPlusieursZonesEstRefusee) {
  portique("ZONE 1 KFX 100 KFY 100 ABSCISSE 2\nZONE 2 KFX 100 KFY 100 ABSCISSE 5\n");
  charge(300);
  std::string sortie;
  EXPECT_EQ(resoudre(1, false, &sortie), R::RNL_RES_COUCHES);
  EXPECT_NE(sortie.find("barre          1 avec ressort non lineaire et plus d une couche de sol non autorise"),
            std::string::npos)
      << sortie;
}

}  // namespace

// Without the column, a load above what the yielded foundation can hold
// (P = 300 > r_lim L = 200) has no equilibrium: each secant update lowers
// the stiffness to r_lim / |v| and the settlement grows by P / (r_lim L) at
// each execution, until the structure is too soft to be solved. That
// execution fails and stops the iteration: it does not go on from the
// results of the execution before.
TEST_F(RessortsNL, UneExecutionEnEchecArreteLIteration) {
  poutre_seule("MOINS PLUS");
  charge(300);
  std::string sortie;
  EXPECT_EQ(resoudre(1, false, &sortie), R::RNL_RES_REEXECUTION) << FIN(sortie);
  EXPECT_NE(sortie.find("erreur : ressorts non lineaires, cas :         1 : nouvelle execution en echec, iteration arretee"),
            std::string::npos)
      << FIN(sortie);
  EXPECT_EQ(sortie.find("Convergence"), std::string::npos);
}

// Just above what the yielded foundation holds (P = 201), the settlement
// grows by 0.5 % an update: the stiffness test never passes, and the
// iteration stops at its limit, says so and gives the initial stiffnesses
// back.
TEST_F(RessortsNL, SansConvergenceLIterationSArreteASaLimite) {
  poutre_seule("MOINS PLUS");
  charge(201);
  std::string sortie;
  EXPECT_EQ(resoudre(1, false, &sortie), R::RNL_RES_ITERATIONS) << FIN(sortie);
  EXPECT_NE(sortie.find("nombre maximum d'itération :       300 atteint"), std::string::npos) << FIN(sortie);
  EXPECT_NE(sortie.find("Convergence KO charge ressort non lineaire ! 1"), std::string::npos);
  EXPECT_NE(sortie.find(" ------ iteration :301"), std::string::npos);
  EXPECT_EQ(sortie.find(" ------ iteration :302"), std::string::npos);
  EXPECT_EQ(raideur_kfy(1), K);
  // The results of the last execution stay, marked as not converged (their
  // title begins with the mention the listings and drawings show).
  EXPECT_EQ(titre_stocke(QOR_RESU_RESULTATS::RES_RESSORTS, 1).rfind("NON CONVERGE - ", 0), 0u)
      << titre_stocke(QOR_RESU_RESULTATS::RES_RESSORTS, 1);
}

// Phasing 1 puts the frame in service and loads it with P = 1500 kN as
// above: its plastic state is stored. Phasing 2 continues it and takes the
// load off (+1500 kN): the springs start from that state, unload elastically
// and yield the other way. By hand, from R0 = -20 kN/m (spring held at its
// limit, plastic set up = v - R0/k = -1.3 + 0.2 = -1.1 m):
//   elastic unloading would give dv = 1500 / (kL + Kc) = 0.75 m, hence a
//   reaction -20 + 75 = 55 > 20: the springs yield upwards at +20, the
//   foundation changes by 40 x 10 = 400 kN, the column by 1100 kN:
//   dv = 1100 / Kc = 1.1 m, v = -0.2 m; the column keeps 200 kN of
//   compression against the foundation's 200 kN of tension, and the new
//   plastic set is v - 20 / k = -0.4 m.
// The stored state is that of the last secant update, which the convergence
// test lets move by 0.2 % of itself and 0.2 % of the largest settlement from
// the one before; the values checked here are within 1 mm.
TEST_F(RessortsNL, UnPhasageRepartDeLEtatPlastiqueDuPhasageQuIlContinue) {
  portique();
  const std::string activer = "ACTIVER BARRE 1, 2, 3\nET ACTIVER APPUI 1\n";
  auto phasage = [&](int n, const std::string& lignes) {
    const auto sortie = executer("PHASAGE " + to_string(n) + "\n" + lignes + "FIN PHASAGE\n");
    ASSERT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  };
  phasage(1, activer + "CHARG NOEUD 2 FY -1500\n");
  phasage(2, "SUITE PHASAGE 1\nCHARG NOEUD 2 FY 1500\n");
  preparer_calcul();
  std::string sortie;
  ASSERT_EQ(resoudre(1, true, &sortie), 0) << FIN(sortie);
  EXPECT_NEAR(v_stocke(QOR_RESU_RESULTATS::RES_PHASAGE, 1, 2), -1.3, 1e-3);

  namespace P = RNL_DEF_PLASTIC_MOD;
  P::RNL_DEF_PLASTIC_STR etat;
  bool existe = false;
  int ier = -1;
  P::RNL_LIRE_EN_BD(etat, 1, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(etat.NDL, 3);
  EXPECT_EQ(etat.NBAR, 3);
  for (int b = 1; b <= 2; ++b) {  // the foundation bars; v is component 2 (local y)
    EXPECT_NEAR((*etat.TAB_DEF_FN)(2, b), -1.3, 1e-3);
    EXPECT_NEAR((*etat.TAB_DEF_PL)(2, b), -1.1, 1e-3);
    EXPECT_NEAR((*etat.TAB_PRESSN)(2, b), -RLIM, 1e-9);
  }

  ASSERT_EQ(resoudre(2, true, &sortie), 0) << FIN(sortie);
  EXPECT_NE(sortie.find("Convergence OK charge ressort non lineaire 2"), std::string::npos) << FIN(sortie);
  EXPECT_NEAR(v_stocke(QOR_RESU_RESULTATS::RES_PHASAGE, 2, 2), -0.2, 1e-3);
  P::RNL_LIRE_EN_BD(etat, 2, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_NEAR((*etat.TAB_DEF_PL)(2, 1), -0.4, 1e-3);
  EXPECT_NEAR((*etat.TAB_PRESSN)(2, 1), RLIM, 1e-9);
}

// A phasing that continues one never computed with nonlinear springs has no
// state to start from: refused before any execution.
TEST_F(RessortsNL, UnPhasageSansEtatPlastiqueAContinuerEstRefuse) {
  portique();
  const auto sortie1 = executer("PHASAGE 1\nACTIVER BARRE 1, 2, 3\nET ACTIVER APPUI 1\nFIN PHASAGE\n"
                                "PHASAGE 2\nSUITE PHASAGE 1\nCHARG NOEUD 2 FY -300\nFIN PHASAGE\n");
  ASSERT_EQ(sortie1.find("erreur"), std::string::npos) << sortie1;
  preparer_calcul();
  std::string sortie;
  EXPECT_EQ(resoudre(2, true, &sortie), R::RNL_RES_ETAT_ABSENT);
  EXPECT_NE(sortie.find("etat plastique du phasage :         1 absent de la base de donnees"), std::string::npos)
      << sortie;
}
