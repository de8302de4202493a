// The static results writer: a load case solved through the kernel facade
// and stored, read back from the base and checked against beam theory; the
// spectral, phased and foundation paths; kinds it ignores; failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"
#include "EcritureEssai.hpp"
#include "Memoire/CAR_MOD.hpp"

using namespace qor_test_ecriture;
using BD_ECRITURE_RESULTS_CHARG1_MOD::BD_ECRITURE_RESULTS_CHARG_1;
using BD_ECRITURE_RESULTS_CHARG1_MOD::BD_ECRITURE_STATUT;

namespace {

struct DeuxTravees : EcritureEssai, PoutreDeuxTravees {};

std::vector<double> valeurs(const R::RESU_SE_STR& s) {
  return std::vector<double>(s.VALS_BD_SE.begin(), s.VALS_BD_SE.begin() + s.N_POS_BD);
}

TEST_F(DeuxTravees, ALoadCaseSolvedByTheKernelIsStoredAndReadBack) {
  construire();
  resoudre();
  ecrire(1, 7, "Poids propre");
  ASSERT_EQ(BD_ECRITURE_STATUT(), 0);
  const R::RESU_STR r = relire(1, 7);
  EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), "Poids propre");
  EXPECT_EQ(r.PROLOGUE[0], 210);
  EXPECT_EQ(r.PROLOGUE[1], 4);  // node count with a true flag
  EXPECT_EQ(r.PROLOGUE[5], 1);
  EXPECT_EQ(r.PROLOGUE[8], 0);

  // Supports: vertical reactions by hand (the rigid supports act through a
  // penalty spring: 1e-4 relative); the inactive one negated, node kept, zero.
  const double R_hand[3] = {3 * q * L / 8, 10 * q * L / 8, 3 * q * L / 8};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(r.REACS_APPS[std::size_t(3 * (j - 1) + 1)], R_hand[j - 1], 1e-4 * q * L) << j;
    EXPECT_NEAR(r.REACS_APPS[std::size_t(3 * (j - 1))], 0.0, 1e-6 * q * L) << j;
  }
  EXPECT_EQ(r.NUMS_EXT_APPS, (std::vector<std::int32_t>{1, 2, 3, -14}));
  EXPECT_EQ(r.ACTIF_APPS, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(r.NEDS_INT_APPS, (std::vector<std::int32_t>{1, 2, 3, 2}));
  EXPECT_EQ(std::vector<double>(r.REACS_APPS.begin() + 9, r.REACS_APPS.end()), std::vector<double>(3, 0.0));

  // Nodes: rotations -theta, 0, +theta; the inactive node negated and zero.
  const double theta = q * L * L * L / (48 * EI);
  EXPECT_NEAR(r.DEPLA_NEDS[2], -theta, 1e-4 * theta);
  EXPECT_NEAR(r.DEPLA_NEDS[5], 0.0, 1e-6 * theta);
  EXPECT_NEAR(r.DEPLA_NEDS[8], theta, 1e-4 * theta);
  EXPECT_EQ(r.NUMS_EXT_NEDS, (std::vector<std::int32_t>{101, 102, 103, -12}));
  EXPECT_EQ(r.ACTIF_NEDS, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(std::vector<double>(r.DEPLA_NEDS.begin() + 9, r.DEPLA_NEDS.end()), std::vector<double>(3, 0.0));

  // Bars: the inactive bar keeps its number, no sections.
  EXPECT_EQ(r.NUMS_EXT_BARS, (std::vector<std::int32_t>{1, 2, 30}));
  EXPECT_EQ(r.ACTIF_BARS, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(r.TAB_RESULTATS_BARS[2].AVEC_RES);
  ASSERT_EQ(r.TAB_RESULTATS_BARS[0].NBRE_SE, 3);
  ASSERT_EQ(r.TAB_RESULTATS_BARS[1].NBRE_SE, 2);
  EXPECT_EQ(r.PROLOGUE[6], 5);

  // Bar 1, origin: forces, stresses, displacements (flags 1..8).
  const auto& s1 = section(r, 1, 1);
  EXPECT_EQ(s1.XE, 0.0);
  EXPECT_EQ(*s1.CODAGE_SE, (std::vector<std::int32_t>{255}));
  auto v = valeurs(s1);
  ASSERT_EQ(v.size(), 8u);
  EXPECT_NEAR(std::abs(v[1]), 3 * q * L / 8, 1e-4 * q * L);  // shear at the end support
  EXPECT_NEAR(v[2], 0.0, 1e-6 * q * L * L);
  EXPECT_NEAR(v[7], -theta, 1e-4 * theta);
  // Bar 1, mid-span: forces and the two fibre stresses.
  const auto& s2 = section(r, 1, 2);
  EXPECT_EQ(s2.XE, L / 2);
  EXPECT_EQ(*s2.CODAGE_SE, (std::vector<std::int32_t>{31}));
  v = valeurs(s2);
  ASSERT_EQ(v.size(), 5u);
  const double Mz = v[2];
  EXPECT_NEAR(std::abs(Mz), q * L * L / 16, 1e-4 * q * L * L);
  EXPECT_NEAR(v[3], v[0] / SX - V_FIB * Mz / IZ, 1e-9 * std::abs(Mz / IZ));
  EXPECT_NEAR(v[4], v[0] / SX + W_FIB * Mz / IZ, 1e-9 * std::abs(Mz / IZ));
  EXPECT_NEAR(std::abs(v[3]), V_FIB * q * L * L / 16 / IZ, 1e-4 * V_FIB * q * L * L / 16 / IZ);
  // Bar 1, end: displacements only (flags 6..8), over the middle support.
  const auto& s3 = section(r, 1, 3);
  EXPECT_NEAR(s3.XE, L, 1e-5 * L);
  EXPECT_EQ(*s3.CODAGE_SE, (std::vector<std::int32_t>{224}));
  v = valeurs(s3);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[2], 0.0, 1e-3 * theta);
  // Bar 2: a point of type 4 keeps its abscissa and nothing else; the end
  // point holds forces and displacements, no stress (no fibres).
  const auto& s4 = section(r, 2, 1);
  EXPECT_EQ(s4.XE, L / 2);
  EXPECT_EQ(s4.N_POS_BD, 0);
  EXPECT_EQ(*s4.CODAGE_SE, (std::vector<std::int32_t>{0}));
  const auto& s5 = section(r, 2, 2);
  EXPECT_EQ(*s5.CODAGE_SE, (std::vector<std::int32_t>{7 + 224}));
  v = valeurs(s5);
  ASSERT_EQ(v.size(), 6u);
  EXPECT_NEAR(v[5], theta, 1e-4 * theta);
}

TEST_F(DeuxTravees, KindsItDoesNotWriteAreIgnored) {
  construire();
  resoudre();
  ecrire(1, 1);
  ASSERT_EQ(BD_ECRITURE_STATUT(), 0);
  for (int type : {2, 5, 13, 14, 0, 22}) {
    SCOPED_TRACE(type);
    testing::internal::CaptureStdout();
    ecrire(type, 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(BD_ECRITURE_STATUT(), 0);
    EXPECT_FALSE(stocke(R::RESU_NOM_DESCRIPTION(type), 3));
  }
}

TEST_F(DeuxTravees, ASpectrumTakesItsCombinedTablesInterpolatedByRank) {
  construire();
  resoudre();  // the kernel's lists of study points by bar
  // Combined tables: node and support values i + k / 10; bar tables at
  // points 1 and 2 of the table: A1 = 10 b + k, A2 = 100 b + k.
  int appels_ctrg = 0;
  int points_table = 2;
  V::VOISINS().SPEC_TABSPEC_COMB_LIRE.installer([&](std::int32_t spectre, int code, V::Table3& t, bool& trouve, int& ier) {
    EXPECT_EQ(spectre, 4);
    trouve = true;
    ier = 0;
    if (code == 107 || code == 101) {
      t.dimensionner(4, 3);
      for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 3; ++k) t(i, k) = i + k / 10.0 + (code == 101 ? 1000 : 0);
    } else {
      t.dimensionner(3, 3, points_table);
      for (int b = 1; b <= 3; ++b)
        for (int k = 1; k <= 3; ++k) {
          t(b, k, 1) = 10 * b + k + (code == 102 ? 0.5 : 0);
          if (points_table == 2) t(b, k, 2) = 100 * b + k + (code == 102 ? 0.5 : 0);
        }
    }
  });
  V::VOISINS().QOR_BD_CALCUL_CTRG.installer([&](int type, std::span<const std::int32_t> cas, int n,
                                      std::span<const std::int32_t>, CAR_MOD::TabCar&, auto, auto) {
    ++appels_ctrg;
    EXPECT_EQ(type, 12);
    EXPECT_EQ(std::vector<std::int32_t>(cas.begin(), cas.end()), (std::vector<std::int32_t>{4}));
    EXPECT_LT(n, 0);
  });
  ecrire(12, 4);
  ASSERT_EQ(BD_ECRITURE_STATUT(), 0);
  EXPECT_EQ(appels_ctrg, 1);
  R::RESU_STR r = relire(12, 4);
  EXPECT_EQ(r.DEPLA_NEDS[4], 2.2);                      // node 2, component 2
  EXPECT_EQ(std::vector<double>(r.DEPLA_NEDS.begin() + 9, r.DEPLA_NEDS.end()), std::vector<double>(3, 0.0));
  EXPECT_EQ(r.REACS_APPS[7], 1003.2);                   // support 3, component 2
  EXPECT_EQ(r.TITRE_GENERAL.size(), 0u);
  // Bar 1 has three points: A1 at the first, (A1 + A2)/2 at the middle, A2
  // at the last, whatever their abscissas.
  EXPECT_EQ(valeurs(section(r, 1, 1))[0], 11);
  EXPECT_EQ(valeurs(section(r, 1, 2))[1], (12 + 102) / 2.0);
  EXPECT_EQ(valeurs(section(r, 1, 3))[2], 103.5);
  EXPECT_EQ(valeurs(section(r, 2, 2))[5], 203.5);
  // A table of one point gives that point everywhere.
  points_table = 1;
  ecrire(12, 4);
  r = relire(12, 4);
  EXPECT_EQ(valeurs(section(r, 1, 2))[1], 12);
  EXPECT_EQ(valeurs(section(r, 1, 3))[2], 13.5);

  // A spectrum without combined results stores nothing and says so.
  V::VOISINS().SPEC_TABSPEC_COMB_LIRE.installer([](std::int32_t, int, V::Table3&, bool& trouve, int& ier) {
    trouve = false;
    ier = 0;
  });
  testing::internal::CaptureStdout();
  ecrire(12, 5);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("non en base de donnees"), std::string::npos) << sortie;
  EXPECT_EQ(BD_ECRITURE_STATUT(), BD_ECRITURE_RESULTS_CHARG1_MOD::ECR_ABSENT);
  EXPECT_FALSE(stocke("-s", 5));
}

TEST_F(DeuxTravees, APhasingTakesTheCumulatedStateAndItsNodeActivity) {
  construire();
  resoudre();
  // Node 3 not yet cast in this phase; displacements 10 i + k, reactions
  // -(10 j + k), study point p holds forces p + k and displacements -p - k.
  V::VOISINS().PHAS_GERE_ACTIVATION_NOEUD.installer([](int, int n, std::int32_t& a, auto, int& ier) {
    a = n == 3 ? 0 : 2;
    ier = 0;
  });
  V::VOISINS().PHAS_GERE_DEPLA_NOEUD.installer([](int, int n, std::span<double> d, auto, int& ier) {
    for (std::size_t k = 0; k < d.size(); ++k) d[k] = 10 * n + double(k + 1);
    ier = 0;
  });
  V::VOISINS().PHAS_GERE_REACTIONS_APPUI.installer([](int, int j, std::span<double> d, auto, int& ier) {
    for (std::size_t k = 0; k < d.size(); ++k) d[k] = -(10 * j + double(k + 1));
    ier = 0;
  });
  V::VOISINS().PHAS_GERE_RESULTATS_SE.installer([](int, int p, std::span<double> d, auto, int& ier) {
    for (std::size_t k = 0; k < 3; ++k) {
      d[k] = p + double(k + 1);
      d[k + 3] = -p - double(k + 1);
    }
    ier = 0;
  });
  V::VOISINS().CHGPHS_CHERCHE_NUM_SUITE_PHASAGE.installer([](bool phase, std::int32_t, std::int32_t& suite, int& ier) {
    EXPECT_TRUE(phase);
    suite = 0;
    ier = 0;
  });
  F::MDL_TAB_BAR_FIB = {};
  // A plain load case number would come from the kernel; kind 4 is phased
  // whatever the caller says.
  ecrire(4, 2, "Phase 2", false);
  ASSERT_EQ(BD_ECRITURE_STATUT(), 0);
  const R::RESU_STR r = relire(4, 2);
  EXPECT_EQ(r.NUMS_EXT_NEDS, (std::vector<std::int32_t>{101, 102, -103, 12}));
  EXPECT_EQ(r.ACTIF_NEDS, (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(r.DEPLA_NEDS[3], 21);
  EXPECT_EQ(r.DEPLA_NEDS[6], 0);   // node 3 inactive: zero
  EXPECT_EQ(r.DEPLA_NEDS[11], 43);  // node 4 active in the phasing state
  EXPECT_EQ(r.REACS_APPS[4], -22);
  EXPECT_EQ(valeurs(section(r, 1, 1)), (std::vector<double>{2, 3, 4, -2, -3, -4}));
  EXPECT_EQ(valeurs(section(r, 1, 2)), (std::vector<double>{3, 4, 5}));

  // A continuation that cannot be found stores nothing and says so.
  V::VOISINS().CHGPHS_CHERCHE_NUM_SUITE_PHASAGE.installer([](bool, std::int32_t, std::int32_t&, int& ier) { ier = 12; });
  testing::internal::CaptureStdout();
  ecrire(4, 3);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("erreur : ecriture/lecture dans la base de donnees"),
            std::string::npos);
  EXPECT_FALSE(stocke("-l", 3));
}

TEST_F(DeuxTravees, AFailedWriteIsReportedAndLeavesNothing) {
  construire();
  resoudre();
  std::string sortie;
  {
    qor_test_resu::EcrituresCassees cassees;
    testing::internal::CaptureStdout();
    ecrire(1, 7);
    sortie = testing::internal::GetCapturedStdout();
  }
  EXPECT_NE(sortie.find("erreur : ecriture/lecture dans la base de donnees"), std::string::npos) << sortie;
  EXPECT_EQ(BD_ECRITURE_STATUT(), BD_ECRITURE_RESULTS_CHARG1_MOD::ECR_ECRITURE);
  EXPECT_FALSE(stocke("-r", 7));
  EXPECT_FALSE(stocke("+r", 7));
}

class DeuxTraveesBasePleine : public DeuxTravees {
 protected:
  std::int32_t capacite() override { return 256; }
};

TEST_F(DeuxTraveesBasePleine, AWriteCutShortLeavesNothingHalfWritten) {
  construire();
  resoudre();
  ecrire(1, 1);
  ASSERT_EQ(BD_ECRITURE_STATUT(), 0);
  remplir_sauf_une_cle();
  testing::internal::CaptureStdout();
  ecrire(1, 2);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(BD_ECRITURE_STATUT(), BD_ECRITURE_RESULTS_CHARG1_MOD::ECR_ECRITURE);
  EXPECT_FALSE(stocke("-r", 2));
  EXPECT_FALSE(stocke("+r", 2));
  const R::RESU_STR r = relire(1, 1);
  EXPECT_NEAR(r.REACS_APPS[4], 10 * q * L / 8, 1e-4 * q * L);
}

// A free bar resting on a Winkler foundation under a uniform load q settles
// uniformly by q/k: the foundation pressure is q at every section.
TEST_F(EcritureEssai, FoundationPressureOfABeamOnWinklerSoil) {
  ZoneFacade z;
  constexpr double kx = 2e5, ky = 4e5, Lb = 8.0;
  ASSERT_EQ(z.creer(210, 2, 1, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {Lb, 0});
  ASSERT_EQ(z.barre_fondation(1, 1, 2, E, 0.4 * E, 1, {SX, IZ, 0, 0, 0, 0, kx, ky, Lb}), 0);
  ASSERT_EQ(z.activer(1), 0);
  int ier = -1, max = 3;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  for (int p = 1; p <= 3; ++p) {
    int b = 1, tx = 0, tp = 2;
    double x = 0.5 * (p - 1);
    Q::QRN_DEF_LECT_PTETUD_BAR(1, p, b, tx, x, tp, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
  }
  const std::vector<int> numeros = {1};
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  const std::vector<double> x01 = {0.0, 1.0}, chg = {0, -q, 0, 0, -q, 0};
  Q::QRN_CHARGE_BAR(1, 2, 0, x01, 1, chg, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  int cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  ASSERT_EQ(ier, 0);
  MODELE(210, {1, 2}, {true, true}, {}, {}, {5}, {true});
  BD_ECRITURE_RESULTS_CHARG_1(1, 3, 0, {}, z.WB, z.WB, z.KB, CAR_MOD::CAR);
  ASSERT_EQ(BD_ECRITURE_STATUT(), 0);
  const R::RESU_STR r = relire(1, 3);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const auto& s = section(r, 1, k);
    // Displacements (6..8) and the two pressures (9, 10).
    EXPECT_EQ(*s.CODAGE_SE, (std::vector<std::int32_t>{32 + 64 + 128 + 256 + 512}));
    const auto v = valeurs(s);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_NEAR(v[1], -q / ky, 1e-6 * q / ky);
    EXPECT_NEAR(v[3], 0.0, 1e-6 * q);
    EXPECT_NEAR(v[4], -q, 1e-6 * q);
  }
}

}  // namespace
