// The records of the moving-load cases, convoys, distributed loads and
// Eurocode coefficients: their operations, and their stored layouts read
// back word by word with the database engine's own transfers.
#include <gtest/gtest.h>

#include "../BD/BaseTest.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_ALG_MOD.hpp"
#include "Surch/SURCH_CAM_MOD.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_NCM_NOCAM_MOD.hpp"

namespace {

using namespace SURCH_CONV_MOD;
using SURCH_ESSIEU_MOD::SURCH_ESSIEU;

SURCH_ESSIEU ESSIEU(std::int32_t n, double x, double p, std::vector<double> y = {}) {
  SURCH_ESSIEU e;
  e.NUM_ESSIEU = n;
  e.ABSCISSE = x;
  e.POIDS = p;
  e.IMPACT_L = 0.2;
  e.IMPACT_T = 0.3;
  e.TAB_YL_ROUE = std::move(y);
  return e;
}

std::vector<std::int32_t> NUMEROS(const SURCH_ESSIEU_MOD::SURCH_TABLE_ESSIEUX& t) {
  std::vector<std::int32_t> n;
  for (std::int32_t i = 0; i < t.NB_ESSIEU; ++i) n.push_back(t.TAB_ESSIEUX[std::size_t(i)].NUM_ESSIEU);
  return n;
}

TEST(SURCH_ESSIEUX, SubmittedInNumberOrderAppendedAsGiven) {
  SURCH_CONVOI c;
  SURCH_CAM_MOD::SURCH_CAMION t;
  for (std::int32_t n : {3, 1, 2}) {
    bool ok = false;
    SURCH_CONV_SOUMETTRE_ESSIEU(c, ESSIEU(n, n, 10 * n, {-1, 1}), ok);
    EXPECT_TRUE(ok);
    SURCH_CAM_MOD::SURCH_CAM_AJOUTER_ESSIEU(t, ESSIEU(n, n, 10 * n), ok);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(NUMEROS(c), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(NUMEROS(t), (std::vector<std::int32_t>{3, 1, 2}));
  // An axle of a number already there replaces it, wheels included.
  bool ok = false;
  SURCH_CONV_SOUMETTRE_ESSIEU(c, ESSIEU(2, 7, 70), ok);
  EXPECT_EQ(c.NB_ESSIEU, 3);
  EXPECT_EQ(c.TAB_ESSIEUX[1].POIDS, 70);
  EXPECT_TRUE(c.TAB_ESSIEUX[1].TAB_YL_ROUE.empty());
  // The eleventh axle grows the table from 10 to 20 and keeps the first ten.
  for (std::int32_t n = 4; n <= 11; ++n) SURCH_CONV_SOUMETTRE_ESSIEU(c, ESSIEU(n, n, n, {double(n)}), ok);
  EXPECT_EQ(c.TAB_ESSIEUX.size(), 20u);
  EXPECT_EQ(c.TAB_ESSIEUX[9].TAB_YL_ROUE, (std::vector<double>{10.0}));
  // The table into arrays: each array exactly NB_ESSIEU long, or nothing.
  std::vector<double> x(11), p(10);
  int ier = -1;
  SURCH_CONV_LIRE_TAB_ESSIEU_DS_CONV(c, {{}, x, p, {}, {}, {}}, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(x[10], 0.0);
  p.resize(11);
  SURCH_CONV_LIRE_TAB_ESSIEU_DS_CONV(c, {{}, x, p, {}, {}, {}}, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(x[10], 11.0);
  EXPECT_EQ(p[1], 70.0);
}

// A three-value direction table goes to components 1, 2 and 6; it reads
// back only with three values; a false flag reads as zeros.
TEST(SURCH_CONVOI, DirectionTables) {
  SURCH_CONVOI c;
  int ier = -1;
  const double t3[] = {1.5, -2.5, 3.5};
  SURCH_CONV_FIXER_TABCOEF_DIR_GLO(c, t3, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(c.NDL, 3);
  EXPECT_EQ(c.COEFFS_DIRS_GLO, (std::array<double, 6>{1.5, -2.5, 0, 0, 0, 3.5}));
  std::vector<double> lu(3);
  bool est = false;
  SURCH_CONV_LIRE_TABCOEF_DIR_GLO(c, est, lu, ier);
  EXPECT_TRUE(est);
  EXPECT_EQ(lu, (std::vector<double>{1.5, -2.5, 3.5}));
  std::vector<double> six(6, 9.0);
  SURCH_CONV_LIRE_TABCOEF_DIR_GLO(c, est, six, ier);
  EXPECT_EQ(ier, SURCH_CONV_DIMENSION);
  EXPECT_EQ(six[0], 9.0);
  SURCH_CONV_LIRE_TABCOEF_DIR_LOC(c, est, lu, ier);
  EXPECT_FALSE(est);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0}));
  // A table of another size is refused and changes nothing.
  const double t4[] = {1, 2, 3, 4};
  SURCH_CONV_FIXER_TABCOEF_DIR_LOC(c, t4, ier);
  EXPECT_EQ(ier, SURCH_CONV_DIMENSION);
  EXPECT_FALSE(c.EST_DIR_LOC);
  EXPECT_EQ(c.NDL, 3);
}

class Stockage : public qor_test_bd::BaseTest {};

TEST_F(Stockage, ConvoyLayoutReadWithTheEngine) {
  SURCH_CONVOI c;
  c.TITRE = {'C', '4'};
  int ier = -1;
  const double t3[] = {0.5, -1.0, 0.25};
  SURCH_CONV_FIXER_TABCOEF_DIR_GLO(c, t3, ier);
  c.NB_CAMIONS_FILE = 2;
  c.NB_VOIES_CHARGEES_MAX = -1;
  c.LONG_ENCOMBREMENT = 6.125;
  c.LARG_ENCOMBREMENT = 2.5;
  c.LARGEUR_DEFINIE = true;
  c.COEFFS_TRANS_RF = {1.1, 0.9};
  bool ok = false;
  SURCH_CONV_SOUMETTRE_ESSIEU(c, ESSIEU(4, 1.5, 60, {-1, 1}), ok);
  SURCH_CONV_SOUMETTRE_ESSIEU(c, ESSIEU(5, 6.0, 120), ok);
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { SURCH_CONV_ECRIRE_EN_BD(c, 7, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute l("+CONVOI", 7);
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.C(2), "C4");
    EXPECT_EQ(l.I(), 3);
    EXPECT_TRUE(l.L());
    EXPECT_FALSE(l.L());
    EXPECT_EQ(l.Ds(6), (std::vector<double>{0.5, -1.0, 0, 0, 0, 0.25}));
    EXPECT_EQ(l.Ds(6), (std::vector<double>(6, 0.0)));
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.I(), -1);
    EXPECT_EQ(l.D(), 6.125);
    EXPECT_EQ(l.D(), 2.5);
    EXPECT_TRUE(l.L());
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.Ds(2), (std::vector<double>{1.1, 0.9}));
    EXPECT_EQ(l.I(), 2);
    for (const auto& [n, x, p, k] : {std::tuple{4, 1.5, 60.0, 2}, std::tuple{5, 6.0, 120.0, 0}}) {
      EXPECT_EQ(l.I(), n);
      EXPECT_EQ(l.D(), x);
      EXPECT_EQ(l.D(), p);
      EXPECT_EQ(l.D(), 0.2);
      EXPECT_EQ(l.D(), 0.3);
      EXPECT_EQ(l.I(), k);
      if (k) {
        EXPECT_EQ(l.Ds(k), (std::vector<double>{-1, 1}));
      }
    }
    EXPECT_EQ(l.mots(), mots);
  }
  // Read back: the axle table has exactly its axles.
  SURCH_CONVOI lu;
  bool existe = false;
  SURCH_CONV_LIRE_EN_BD(lu, 7, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lu.TAB_ESSIEUX.size(), 2u);
  SURCH_CONV_SOUMETTRE_ESSIEU(lu, ESSIEU(6, 7.5, 10), ok);
  EXPECT_EQ(lu.TAB_ESSIEUX.size(), 12u);
  // A number outside the keys cannot be stored; an NDL no table has is refused.
  SURCH_CONV_ECRIRE_EN_BD(c, 0, ier);
  EXPECT_EQ(ier, 2);
  qor_test_bd::ESSAYER_RECORDS("+CONVOI", 8, {{"NDL 4", {0, 4}, 2}, {"title", {qor_test_bd::COMPTE_ENORME}, 2}},
                               [] {
                                 SURCH_CONVOI x;
                                 bool e = false;
                                 int s = 0;
                                 SURCH_CONV_LIRE_EN_BD(x, 8, e, s);
                                 return s;
                               });
}

// Symmetry: the convoy taken backwards is the same, each axle's wheels placed
// symmetrically about its axis (exact equalities).
TEST_F(Stockage, ConvoySymmetry) {
  struct Cas {
    const char* quoi;
    std::vector<SURCH_ESSIEU> essieux;
    bool symetrique;
  };
  const Cas cas[] = {
      {"two equal axles", {ESSIEU(1, 0, 10, {-1, 1}), ESSIEU(2, 3, 10, {-1, 1})}, true},
      {"a wheel off by 1e-7", {ESSIEU(1, 0, 10, {-1, 1}), ESSIEU(2, 3, 10, {-1, 1.0000001})}, false},
      {"wheels off the axis", {ESSIEU(1, 0, 10, {-1, 2}), ESSIEU(2, 3, 10, {-1, 2})}, false},
      {"one wheel on the axis", {ESSIEU(1, 0, 10, {0})}, true},
      {"weights not mirrored", {ESSIEU(1, 0, 10), ESSIEU(2, 3, 20)}, false},
      {"no axle", {}, true},
  };
  std::int32_t num = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    SURCH_CONVOI c;
    bool ok = false;
    for (const auto& e : k.essieux) SURCH_CONV_SOUMETTRE_ESSIEU(c, e, ok);
    int ier = -1;
    SURCH_CONV_ECRIRE_EN_BD(c, num, ier);
    EXPECT_EQ(SURCH_CONV_SYMETRIE(num++), k.symetrique);
  }
  EXPECT_FALSE(SURCH_CONV_SYMETRIE(99));
}

TEST_F(Stockage, CaseLayoutReadWithTheEngine) {
  SURCH_0_MOD::SURCH_0_STR s;
  s.SENS_DEPLACEMENT = 4;
  s.TITRE = {'L', 'M', '1'};
  s.TYPE_PROBLEME = 210;
  s.PONDERATION = 1.35;
  s.PAS_DEPLACEMENT = 0.5;
  s.SEUIL_ZONES = 0.01;
  s.TAB_ZONE = {2, 3};
  s.COMPOSANTE_DEPLACEMENT = 1;
  s.COMPOSANTE_REACTION = 2;
  s.CODE_EFFET_BARRE = 3;
  s.CODE_SURCHARGE = 51;
  s.NUM_CHARGE_UTILISATEUR = 4;
  s.COMBINAISON_LM1 = 386;
  s.PLACEMENT_TS_LM1 = 463;
  s.NUM_VS_STANDARD = 5;
  s.OPTION_VS_UTILISATEUR = 6;
  s.NUM_VS_UTILISATEUR = 7;
  s.OPTION_ZONE_VS = 8;
  s.NUM_ZONE_VS = 9;
  s.OPTION_LIMITES_VS = 10;
  s.Y1_VS = 0.125;
  s.Y2_VS = 0.875;
  s.LIMITES_VS_ABSOLUES = false;
  s.POSITION_VS_AXE = 1.25;
  s.PLACEMENT_VS = 11;
  s.POSITION_VS_BORD = 2.25;
  s.PONDERATION_VS_SEUL = 0.8;
  s.COMBINAISON_LM1_LM3 = 12;
  s.PLACEMENT_TS_LM3 = 13;
  s.LONGUEUR_EXCLUSION = 10.5;
  s.OPTION_VOIES_LM1 = 14;
  s.VOIE1_LM1 = 15;
  s.VOIE2_LM1 = 16;
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { SURCH_0_MOD::SURCH_0_ECRIRE_EN_BD(s, 3, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute l("+SURCH", 3);
    EXPECT_EQ(l.I(), 4);
    EXPECT_EQ(l.I(), 3);
    EXPECT_EQ(l.C(3), "LM1");
    EXPECT_EQ(l.I(), 210);
    EXPECT_EQ(l.D(), 1.35);
    EXPECT_EQ(l.D(), 0.5);
    EXPECT_EQ(l.I(), 0);
    EXPECT_EQ(l.D(), 0.01);
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(l.Is(5), (std::vector<std::int32_t>{1, 2, 3, 51, 4}));
    EXPECT_EQ(l.Is(6), (std::vector<std::int32_t>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(l.Ds(2), (std::vector<double>{0.125, 0.875}));
    EXPECT_FALSE(l.L());
    EXPECT_EQ(l.D(), 1.25);
    EXPECT_EQ(l.I(), 11);
    EXPECT_EQ(l.Ds(2), (std::vector<double>{2.25, 0.8}));
    EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{12, 13}));
    EXPECT_EQ(l.D(), 10.5);
    EXPECT_EQ(l.Is(3), (std::vector<std::int32_t>{14, 15, 16}));
    EXPECT_EQ(l.mots(), mots);
  }
  // The LM1 options are not stored; a case never written reads empty.
  SURCH_0_MOD::SURCH_0_STR lu;
  bool existe = false;
  SURCH_0_MOD::SURCH_0_LIRE_EN_BD(lu, 3, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lu.COMBINAISON_LM1, 0);
  EXPECT_EQ(lu.PLACEMENT_TS_LM1, 0);
  EXPECT_EQ(lu.TAB_ZONE, s.TAB_ZONE);
  SURCH_0_MOD::SURCH_0_LIRE_EN_BD(lu, 4, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lu.PONDERATION, 0.0);
  EXPECT_TRUE(lu.LIMITES_VS_ABSOLUES);
  // The search: the count alone, then the first numbers.
  SURCH_0_MOD::SURCH_0_ECRIRE_EN_BD(s, 8, ier);
  std::int32_t nb = 0;
  SURCH_0_MOD::SURCH_0_RECHERCHE_EN_BD(nb, {}, ier);
  EXPECT_EQ(nb, 2);
  std::vector<std::int32_t> premier(1);
  SURCH_0_MOD::SURCH_0_RECHERCHE_EN_BD(nb, premier, ier);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(premier[0], 3);
}

TEST_F(Stockage, DistributedLoadLayoutAndCouples) {
  using namespace SURCH_ALG_MOD;
  SURCH_ALG a;
  a.TITRE = {'A'};
  const double t3[] = {0, -1, 0};
  SURCH_ALG_FIXER_TAB_COEF_DIR_GLO(a, t3);
  SURCH_ALG_FIXER_V0(a, 3.5);
  const double c[] = {1.2};
  SURCH_ALG_FIXER_TAB_COEFF_TRANS_RF(a, c);
  bool ok = false;
  for (int k = 0; k < 11; ++k) SURCH_ALG_AJOUTER_COUPLE_XD(a, SURCH_ALG_DEFINIR_COUPLE_XD(10.0 * k, 9.0 - 0.5 * k), ok);
  EXPECT_EQ(a.TAB_COUPLE_XD.size(), 20u);
  EXPECT_EQ(SURCH_ALG_COUPLE_XD_DE_RANG(a, 11).X, 100.0);
  EXPECT_EQ(a.TAB_COUPLE_XD[11].X, 0.0);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { SURCH_ALG_ECRIRE_EN_BD(a, 2, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute l("+ALG", 2);
    EXPECT_EQ(l.I(), 1);
    EXPECT_EQ(l.C(1), "A");
    EXPECT_EQ(l.I(), 3);
    EXPECT_TRUE(l.L());
    EXPECT_FALSE(l.L());
    EXPECT_EQ(l.Ds(6), (std::vector<double>{0, -1, 0, 0, 0, 0}));
    EXPECT_EQ(l.Ds(6), (std::vector<double>(6, 0.0)));
    EXPECT_EQ(l.D(), 3.5);
    EXPECT_EQ(l.I(), 1);
    EXPECT_EQ(l.D(), 1.2);
    EXPECT_EQ(l.I(), 11);
    const auto x = l.Ds(11);
    const auto d = l.Ds(11);
    EXPECT_EQ(x[10], 100.0);
    EXPECT_EQ(d[10], 4.0);
    EXPECT_EQ(l.mots(), mots);
  }
  // Read back with exactly its couples; one more append adds 10 places. A
  // table of six values reads the three components back where they are.
  SURCH_ALG lu;
  bool existe = false;
  SURCH_ALG_LIRE_EN_BD(lu, 2, existe, ier);
  EXPECT_EQ(lu.TAB_COUPLE_XD.size(), 11u);
  SURCH_ALG_AJOUTER_COUPLE_XD(lu, SURCH_ALG_DEFINIR_COUPLE_XD(200, 1), ok);
  EXPECT_EQ(lu.TAB_COUPLE_XD.size(), 21u);
  std::vector<double> six(6);
  bool est = false;
  SURCH_ALG_LIRE_TAB_COEF_DIR_GLO(lu, est, six);
  EXPECT_EQ(six, (std::vector<double>{0, -1, 0, 0, 0, 0}));
  // Not stored: the record stays as it was.
  SURCH_ALG_LIRE_EN_BD(lu, 3, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(lu.NB_COUPLE_XD, 12);
}

// EN 1991-2 set by lanes and classes: a value fills the rest of its column
// or of the lanes; the tandem of the fourth lane is always 0.
TEST_F(Stockage, EurocodeCoefficients) {
  using namespace SURCH_EU_MOD;
  // Nothing stored: not found, 25 zeros whatever the module held.
  SURCH_EU_COEFFICIENTS = SURCH_EU_VALEURS_NORMALISEES();
  bool existe = true;
  int ier = -1;
  SURCH_EU_LIRE_EN_BD(existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_POIDS_TS, (std::array<double, 4>{}));
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.PSI_TS, 0.0);
  SURCH_EU_FIXER_TAB_POIDS_TS(std::vector<double>{300, 200});
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_POIDS_TS, (std::array<double, 4>{300, 200, 200, 0}));
  SURCH_EU_FIXER_TAB_POIDS_TS(std::vector<double>{300, 200, 100, 50});
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_POIDS_TS, (std::array<double, 4>{300, 200, 100, 0}));
  SURCH_EU_FIXER_TAB_POIDS_UDL(std::vector<double>{9, 2.5});
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_POIDS_UDL, (std::array<double, 4>{9, 2.5, 2.5, 2.5}));
  SURCH_EU_FIXER_TAB_POIDS_UDL(std::vector<double>{1, 2, 3, 4, 5});
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_POIDS_UDL, (std::array<double, 4>{1, 2, 3, 4}));
  SURCH_EU_FIXER_TAB_COEFF_TS(std::vector<double>{0.9}, 2);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_ALPHA_TS, (std::array<double, 6>{0, 0, 0.9, 0.9, 0, 0}));
  SURCH_EU_FIXER_TAB_COEFF_UDL(std::vector<double>{0.7, 1.0, 5.0}, 3);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_ALPHA_UDL, (std::array<double, 6>{0, 0, 0, 0, 0.7, 1.0}));
  SURCH_EU_FIXER_PSI_TS(0.75);
  SURCH_EU_FIXER_PSI_UDL(0.4);
  SURCH_EU_FIXER_TAB_COEFF_BETA_LM2(0.8, 1);
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { SURCH_EU_ECRIRE_EN_BD(ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute l("+coefLM", 1);
    EXPECT_EQ(l.Ds(6), (std::vector<double>{0, 0, 0.9, 0.9, 0, 0}));
    EXPECT_EQ(l.Ds(6), (std::vector<double>{0, 0, 0, 0, 0.7, 1.0}));
    EXPECT_EQ(l.Ds(4), (std::vector<double>{300, 200, 100, 0}));
    EXPECT_EQ(l.Ds(4), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(l.D(), 0.75);
    EXPECT_EQ(l.D(), 0.4);
    EXPECT_EQ(l.Ds(3), (std::vector<double>{0.8, 0, 0}));
    EXPECT_EQ(l.mots(), mots);
    EXPECT_EQ(mots, 2 * 25);
  }
  // Read back: the 25 values in their places.
  const auto ecrit = SURCH_EU_COEFFICIENTS;
  SURCH_EU_MAZ();
  SURCH_EU_LIRE_EN_BD(existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_ALPHA_TS, ecrit.TAB_ALPHA_TS);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_ALPHA_UDL, ecrit.TAB_ALPHA_UDL);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_POIDS_UDL, ecrit.TAB_POIDS_UDL);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.TAB_BETA_LM2, ecrit.TAB_BETA_LM2);
  EXPECT_EQ(SURCH_EU_COEFFICIENTS.PSI_UDL, 0.4);
}

TEST(SURCH_EXECUTION, NonTruckAndTruckRecords) {
  using namespace SURCH_NCM_NOCAM_MOD;
  const std::vector<SURCH_COUPLE_XD> decroissante = {{0, 9}, {10, 9}, {30, 6}};
  const std::vector<SURCH_COUPLE_XD> quelconque = {{0, 9}, {10, 6}, {30, 7}};
  EXPECT_EQ(SURCH_NCM_NOCAM_CODE_ALG(decroissante), CODE_ALG_DECROISSANTE);
  EXPECT_EQ(SURCH_NCM_NOCAM_CODE_ALG(quelconque), CODE_ALG_QUELCONQUE);
  SURCH_NON_CAMION n;
  const double v0 = 3.5;
  const std::int32_t code = 56;
  SURCH_NCM_NOCAM_FIXER_PARAM(n, nullptr, nullptr, &code);
  SURCH_NCM_NOCAM_FIXER_PARAM(n, nullptr, &v0, nullptr);
  EXPECT_EQ(n.CODE_SURCH, 56);
  EXPECT_EQ(n.NUM_INT_GLO, 0);
  SURCH_NCM_NOCAM_FIXER_TAB_COUPLE_XD(n, decroissante);
  std::int32_t nb = 0;
  SURCH_NCM_NOCAM_LIRE_TAB_COUPLE_XD(n, nb);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(SURCH_NCM_NOCAM_LIRE_COUPLE_XD(n, 3).D, 6.0);
  SURCH_NCM_NOCAM_VIDER(n);
  SURCH_NCM_NOCAM_LIRE_TAB_COUPLE_XD(n, nb);
  EXPECT_EQ(nb, 0);
  // A truck: the parameters take the code first; emptied, no axle.
  SURCH_CAM_MOD::SURCH_CAMION t;
  const std::int32_t rang = 4;
  SURCH_CAM_MOD::SURCH_CAM_FIXER_PARAM(t, nullptr, &rang, nullptr, nullptr, nullptr);
  EXPECT_EQ(SURCH_CAM_MOD::SURCH_CAM_NUM_INT_GLO(t), 4);
  EXPECT_EQ(t.CODE_SURCH, 0);
  bool ok = false;
  for (int k = 1; k <= 12; ++k) SURCH_CAM_MOD::SURCH_CAM_AJOUTER_ESSIEU(t, ESSIEU(k, k, k), ok);
  SURCH_CAM_MOD::SURCH_CAM_VIDER(t);
  EXPECT_EQ(SURCH_CAM_MOD::SURCH_CAM_NB_ESSIEU(t), 0);
  EXPECT_TRUE(t.TAB_ESSIEUX.empty());
}

}  // namespace
