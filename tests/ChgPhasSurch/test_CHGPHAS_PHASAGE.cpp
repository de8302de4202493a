// Construction phasing run by the executor, checked against cantilever and
// beam formulas worked by hand (beside each check): a cantilever cast in two
// steps, the second segment placed on the deformed structure without
// stress; a temporary support removed; a phasing continued from a stored
// phase; a bar cast at an age of its concrete.
#include <gtest/gtest.h>

#include <cmath>

#include "../BD/BaseTest.hpp"
#include "ChgPhasSurch/PHAS_ECRIT_LECT_MOD.hpp"
#include "ESSAI_CHGPHAS.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

using namespace essai_chgphas;
using std::to_string;

constexpr double E = 3.0e7, A = 0.5, I = 0.02;  // kN/m2, m2, m4

class Phasage : public Chgphas {
 protected:
  // Beam along X through xs, supports by node, bars with constants of their own.
  void poutre(const std::vector<double>& xs, const std::vector<std::string>& appuis) {
    const int n = int(xs.size());
    std::string t = "STRUCTURE " + to_string(n) + " " + to_string(n - 1) + " " + to_string(appuis.size()) +
                    "\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
    for (int i = 0; i < n; ++i) t += to_string(i + 1) + " " + to_string(xs[std::size_t(i)]) + " 0\n";
    t += "BARRE\n";
    for (int b = 1; b < n; ++b) t += to_string(b) + " " + to_string(b) + " " + to_string(b + 1) + "\n";
    t += "CARAC\nTOUT SX " + to_string(A) + " IZ " + to_string(I) + "\nAPPUI\n";
    for (std::size_t k = 0; k < appuis.size(); ++k) t += to_string(k + 1) + " NOEUD " + appuis[k] + "\n";
    ASSERT_EQ(executer(t), "");
    materiaux.constantes(n - 1, E, 0.2, 25.0, 1e-5);
  }
  int phase(int n, const std::string& lignes, std::string* sortie = nullptr) {
    const std::string s = executer("PHASAGE " + to_string(n) + "\n" + lignes + "FIN PHASAGE\n");
    int etat = 0;
    const int ier = executer_cas(n, true, etat, sortie);
    if (sortie) *sortie = s + *sortie;
    return ier;
  }
  // The results record of phase n (kind 4).
  QOR_RESU_RESULTATS::RESU_STR resultats(int n) {
    QOR_RESU_RESULTATS::RESU_STR r;
    int ier = -1;
    QOR_RESU_RESULTATS::RESU_LIRE_BD(QOR_RESU_RESULTATS::RES_PHASAGE, n, r, ier);
    EXPECT_EQ(ier, 0);
    return r;
  }
  static double depl(const QOR_RESU_RESULTATS::RESU_STR& r, int noeud, int k) {
    const int nc = QOR_RESU_RESULTATS::RESU_NC(r);
    for (std::size_t i = 0; i < r.NUMS_EXT_NEDS.size(); ++i)
      if (r.NUMS_EXT_NEDS[i] == noeud) return r.DEPLA_NEDS[i * std::size_t(nc) + std::size_t(k)];
    ADD_FAILURE() << "node " << noeud;
    return 0;
  }
  static double reac(const QOR_RESU_RESULTATS::RESU_STR& r, int appui, int k) {
    const int nc = QOR_RESU_RESULTATS::RESU_NC(r);
    for (std::size_t i = 0; i < r.NUMS_EXT_APPS.size(); ++i)
      if (r.NUMS_EXT_APPS[i] == appui) return r.REACS_APPS[i * std::size_t(nc) + std::size_t(k)];
    ADD_FAILURE() << "support " << appui;
    return 0;
  }
  // First NDL values (the forces) at study section s (from 1) of bar b (internal).
  static std::vector<double> efforts(const QOR_RESU_RESULTATS::RESU_STR& r, int b, int s) {
    const auto& se = r.TAB_RESULTATS_BARS[std::size_t(b - 1)].TAB_RESULTATS_SE[std::size_t(s - 1)];
    return {se.VALS_BD_SE.begin(), se.VALS_BD_SE.begin() + 3};
  }
};

void PROCHE(double v, double attendu, double rel = 1e-6) {
  EXPECT_NEAR(v, attendu, rel * std::max(1.0, std::fabs(attendu))) << "attendu " << attendu;
}

constexpr double L1 = 6.0, L2 = 4.0, P = 50.0;

TEST_F(Phasage, CantileverSegmentCastOnTheDeformedStructureIsStressFree) {
  poutre({0, L1, L1 + L2}, {"1 DX DY RZ"});
  preparer_calcul();
  std::string s;
  ASSERT_EQ(phase(1, "ACTIVER BARRE 1\nET ACTIVER APPUI 1\nCHARG NOEUD 2 FY " + to_string(-P) + "\nACTIVER BARRE 2\n", &s), 0)
      << s;
  const auto r = resultats(1);
  // segment 1 under its tip load: w2 = -P L1^3 / 3EI, theta2 = -P L1^2 / 2EI
  const double w2 = -P * std::pow(L1, 3) / (3 * E * I), t2 = -P * L1 * L1 / (2 * E * I);
  PROCHE(depl(r, 2, 1), w2);
  PROCHE(depl(r, 2, 2), t2);
  // segment 2 cast from node 2 follows it as a rigid body: w3 = w2 + theta2 L2
  PROCHE(depl(r, 3, 1), w2 + t2 * L2);
  PROCHE(depl(r, 3, 2), t2);
  // and carries no force; segment 1 keeps P (shear P, root moment P L1)
  for (int sec : {1, 2})
    for (double f : efforts(r, 2, sec)) EXPECT_NEAR(f, 0.0, 1e-9);
  PROCHE(std::fabs(efforts(r, 1, 1)[2]), P * L1);
  PROCHE(reac(r, 1, 1), P);
}

TEST_F(Phasage, LoadAfterCastingAddsToThePlacedShape) {
  poutre({0, L1, L1 + L2}, {"1 DX DY RZ"});
  preparer_calcul();
  const double Q = 20.0;
  ASSERT_EQ(phase(2, "ACTIVER BARRE 1\nET ACTIVER APPUI 1\nCHARG NOEUD 2 FY " + to_string(-P) +
                         "\nACTIVER BARRE 2\nCHARG NOEUD 3 FY " + to_string(-Q) + "\n"),
            0);
  const auto r = resultats(2);
  // w3 = -P L1^3/3EI - P L1^2/2EI L2 - Q (L1 + L2)^3 / 3EI
  const double L = L1 + L2;
  PROCHE(depl(r, 3, 1),
         -P * std::pow(L1, 3) / (3 * E * I) - P * L1 * L1 / (2 * E * I) * L2 - Q * std::pow(L, 3) / (3 * E * I), 1e-5);
  // segment 2 carries Q alone: moment Q L2 at its origin
  PROCHE(std::fabs(efforts(r, 2, 1)[2]), Q * L2, 1e-5);
  PROCHE(reac(r, 1, 1), P + Q);
  PROCHE(std::fabs(reac(r, 1, 2)), P * L1 + Q * L);
}

TEST_F(Phasage, RemovedSupportHandsItsReactionBackToTheStructure) {
  constexpr double L = 8.0, q = 10.0;
  poutre({0, L, 2 * L}, {"1 DX DY", "2 DY", "3 DY"});
  preparer_calcul();
  std::string s;
  ASSERT_EQ(phase(3, "ACTIVER BARRE TOUT\nET ACTIVER APPUI TOUT\nCHARG BARRE TOUT UNIFORME FY " + to_string(-q) +
                         "\nDESACTIVER APPUI 2\n",
                  &s),
            0)
      << s;
  const auto r = resultats(3);
  // first two spans: R2 = 10 q L / 8; once support 2 is gone, -R2 acts on
  // node 2 of the span 2L: the state is the simple beam of span 2L
  PROCHE(reac(r, 1, 1), q * L, 1e-6);                                   // q 2L / 2
  PROCHE(reac(r, 3, 1), q * L, 1e-6);
  for (auto n : r.NUMS_EXT_APPS) EXPECT_NE(n, 2);  // the support removed has no results
  PROCHE(depl(r, 2, 1), -5 * q * std::pow(2 * L, 4) / (384 * E * I), 1e-6);  // 5 q (2L)^4 / 384 EI
}

TEST_F(Phasage, PhasingContinuesFromTheStoredStateOfAPhase) {
  poutre({0, L1, L1 + L2}, {"1 DX DY RZ"});
  preparer_calcul();
  ASSERT_EQ(phase(1, "ACTIVER BARRE 1\nET ACTIVER APPUI 1\nCHARG NOEUD 2 FY " + to_string(-P) + "\n"), 0);
  std::string s;
  ASSERT_EQ(phase(2, "SUITE PHASAGE 1\nACTIVER BARRE 2\n", &s), 0) << s;
  const auto r = resultats(2);
  const double w2 = -P * std::pow(L1, 3) / (3 * E * I), t2 = -P * L1 * L1 / (2 * E * I);
  PROCHE(depl(r, 2, 1), w2);
  PROCHE(depl(r, 3, 1), w2 + t2 * L2);
  PROCHE(reac(r, 1, 1), P);
  // a phase that is not stored: message 2022 code 5, the continuation goes on
  ASSERT_EQ(phase(4, "SUITE PHASAGE 9\nACTIVER BARRE 1\nET ACTIVER APPUI 1\n", &s), 0) << s;
  EXPECT_EQ(compter(s, "erreur : les resultats du phasage :         9 ne sont pas en base de donnees"), 1) << s;
}

// The stored state of a phase, word by word as far as its supports: the
// structure's sizes and the phase number, the date, each node's activation
// count and (when active) its cumulated displacements, the cantilever's
// tip deflection and rotation by hand; the first support's definition.
TEST_F(Phasage, StoredPhaseStateHeaderNodesAndSupports) {
  poutre({0, L1, L1 + L2}, {"1 DX DY RZ"});
  preparer_calcul();
  ASSERT_EQ(phase(1, "ACTIVER BARRE 1\nET ACTIVER APPUI 1\nCHARG NOEUD 2 FY " + to_string(-P) + "\n"), 0);
  const double w2 = -P * std::pow(L1, 3) / (3 * E * I), t2 = -P * L1 * L1 / (2 * E * I);
  qor_test_bd::LectureBrute r("+phs", 1);
  const auto entete = r.Is(7);
  EXPECT_EQ(entete[0], 3);  // degrees of freedom a node
  EXPECT_EQ(entete[1], 3);  // nodes
  EXPECT_EQ(entete[2], 2);  // bars
  EXPECT_EQ(entete[3], 1);  // supports
  EXPECT_EQ(entete[5], 1);  // the phase
  r.D();                    // the date
  // Node 1 in service with bar 1 and its support (held by a stiff
  // spring: a displacement of rounding), node 2 with bar 1, node 3 not yet.
  EXPECT_EQ(r.I(), 2);
  for (const double d : r.Ds(3)) EXPECT_NEAR(d, 0.0, 1e-8);
  EXPECT_EQ(r.I(), 1);
  const auto d2 = r.Ds(3);
  PROCHE(d2[0], 0.0);
  PROCHE(d2[1], w2);
  PROCHE(d2[2], t2);
  EXPECT_EQ(r.I(), 0);
  // Support 1: rigid (0) at node 1, active, DX DY RZ held.
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{0, 1}));
  EXPECT_TRUE(r.L());
  const auto bloques = r.Is(3);
  EXPECT_NE(bloques[0], 0);
  EXPECT_NE(bloques[1], 0);
  EXPECT_NE(bloques[2], 0);
}

TEST_F(Phasage, BarCastAtAnAgeTakesTheModulusOfThatAge) {
  poutre({0, L1}, {"1 DX DY RZ"});
  materiaux.barres[1] = {7, 0, 0, 0, 0, 0, 0};  // concrete 7, age set by the activation
  preparer_calcul();
  ASSERT_EQ(phase(5, "ACTIVER BARRE 1 AGE 7\nET ACTIVER APPUI 1\nCHARG NOEUD 2 FY " + to_string(-P) + "\n"), 0);
  const auto r = resultats(5);
  // age 7 days: E(7) = E28 7 / (4 + 0.85 7); tip deflection -P L^3 / (3 E(7) I)
  const double E7 = materiaux.E28 * 7 / (4 + 0.85 * 7);
  PROCHE(depl(r, 2, 1), -P * std::pow(L1, 3) / (3 * E7 * I), 1e-5);  // the support a stiff spring
  EXPECT_DOUBLE_EQ(materiaux.barres[1].age, 7.0);  // stored back with its casting date
  EXPECT_EQ(materiaux.chargements, 1);
}

TEST_F(Phasage, InstructionsOutOfOrderOrNotInThisVersionStopThePhase) {
  poutre({0, L1}, {"1 DX DY RZ"});
  preparer_calcul();
  std::string s;
  // a load before any activation: a load on an empty structure
  EXPECT_EQ(phase(6, "CHARG NOEUD 2 FY -1\n", &s), CHGPHAS_EXECUTE_MOD::EXE_STRUCTURE_VIDE) << s;
  // a date change belongs to creep and shrinkage
  EXPECT_EQ(phase(7, "ACTIVER BARRE 1\nET ACTIVER APPUI 1\nDATE 28\n", &s), CHGPHAS_EXECUTE_MOD::EXE_DATE);
  EXPECT_EQ(compter(s, "changement de date (fluage et retrait) non disponible dans cette version"), 1) << s;
  // cable tensioning
  EXPECT_EQ(phase(8, "ACTIVER BARRE 1\nET ACTIVER APPUI 1\nTENDRE 1\n", &s), CHGPHAS_EXECUTE_MOD::EXE_CABLES);
  EXPECT_EQ(compter(s, "non disponible dans cette version"), 1) << s;
}

// A damaged phase table: a count of creep fibres at a study point that no
// record could hold is a database failure, never a column sized from it.
TEST_F(Phasage, ADamagedFibreCountIsRefused) {
  poutre({0, L1}, {"1 DX DY RZ"});
  preparer_calcul();
  // Header (3 dof, no node, one bar, no support, no point, phase 3), date;
  // bar 1 active, its material and six constants, one point: its four
  // integers, its seven reals, then its count of fibres.
  auto table = [](std::int32_t fibres) {
    std::vector<std::int32_t> m{3, 0, 1, 0, 0, 3, 0, 0, 0, 1, -1, 0};
    m.resize(m.size() + 12, 0);
    m.push_back(1);
    m.resize(m.size() + 4 + 14, 0);
    m.push_back(fibres);
    return m;
  };
  qor_test_bd::ESSAYER_RECORDS("+phs", 3,
                               {{"fibres", table(qor_test_bd::COMPTE_ENORME), PHAS_ECRIT_LECT_MOD::PEL_BD},
                                {"fibres, sixty million", table(60000000), PHAS_ECRIT_LECT_MOD::PEL_BD}},
                               [this] {
                                 int ier = -1;
                                 PHAS_ECRITURELECTURE_TAB_ETAT_PHASAGE(4, PHAS_ECRIT_LECT_MOD::LIRE_PHASE, 3, 3, KA(),
                                                                       WB(), KB(), ier);
                                 return ier;
                               });
}

}  // namespace
