// The material record: defaults, accessors, deep copies, the "+MATERIAU"
// record read back transfer by transfer in its documented order, round trips,
// and the material table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace {

using namespace MAT_MATERIAU_MOD;

// A record with every field away from its default, each value distinct.
MAT_MATERIAU_STR RECORD_COMPLET() {
  MAT_MATERIAU_STR r;
  MAT_MATERIAU_FIXER_TITRE(r, "BETON B35");
  MAT_MATERIAU_FIXER_PARAM(
      r, {.UNITE = 101, .LOI_YOUNG = 22, .LOI_RETRAIT = 25, .LOI_FLUAGE = 22, .FC28 = 35, .FCP = 25,
          .LAMBDA_THERMIQUE = 0.1, .TPA = 10, .DELTA_THETA = 40, .TRAITEMENT_THERMIQUE = true,
          .FLUAGE_NON_LINEAIRE = true, .POIDS_VOLUMIQUE = 2.5, .POIDS_VOLUMIQUE_SEC = 1.8, .POISSON = 0.2,
          .DILATATION = 1e-5, .CIMENT = 2, .MODULE_YOUNG = 36000, .TEMPS_EQUIVALENT = 1, .SIGNE_FLUAGE = 2,
          .COEF_MODULE_YOUNG = 1.1, .COEF_RETRAIT_ENDOGENE = 1.2, .COEF_RETRAIT_DESSICATION = 1.3,
          .COEF_FLUAGE_PROPRE = 1.4, .COEF_FLUAGE_DESSICATION = 1.5, .COEF_FLUAGE_CINETIQUE = 1.6,
          .ACCELERATION = 9.81, .NUM_AMORTISSEMENT = 7, .B3_COEF_FORME = 1.25, .B3_PARAM_CURE = 1.2,
          .B3_TEMPS_CURE = 3, .B3_EAU = 180, .B3_CIMENT = 400, .B3_AGREGATS = 1800, .FEU_DEFINI = true,
          .FEU_LOI_CONDUCTIVITE = 22, .FEU_GRANULAT = 1, .FEU_CONDUCTIVITE = 1.6, .FEU_PONDERATION_EC2 = 0.25,
          .FEU_TENEUR_EAU = 0.015, .FEU_EMISSIVITE = 0.7, .FEU_CHALEUR_SPECIFIQUE = 900,
          .FEU_MASSE_VOLUMIQUE = 2300, .FEU_MASSE_VOLUMIQUE_CSTE = true, .FEU_TRACTION = true});
  MAT_MATERIAU_FIXER_TAB_PARAM_RETRAIT(r, std::vector<double>{2e-4, 3e-4});
  MAT_MATERIAU_FIXER_TAB_RATIO_AS_SUR_ABETON(r, std::vector<double>{0.01, 0.02});
  MAT_MATERIAU_FIXER_TAB_HYGROMETRIE(r, std::vector<double>{70, 80});
  MAT_MATERIAU_FIXER_TAB_RAYON_MOYEN_BPEL(r, std::vector<double>{12, 13});
  MAT_MATERIAU_FIXER_TAB_RAYON_MOYEN_EN(r, std::vector<double>{240, 260});
  MAT_MATERIAU_FIXER_TAB_EAU_ABSORBE_BET_LEGER(r, std::vector<double>{5, 6});
  MAT_MATERIAU_FIXER_TAB_TPI_THETAI(r, std::vector<double>{0, 20, 5, 60, 10, 60});
  return r;
}

bool EGAUX(const MAT_MATERIAU_STR& a, const MAT_MATERIAU_STR& b) {
  const ParamMateriau pa = MAT_MATERIAU_PARAM(a), pb = MAT_MATERIAU_PARAM(b);
  bool ok = a.TITRE.value_or("") == b.TITRE.value_or("");
  for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k)
    ok = ok && MAT_TABLE_FIBRE(a, k).value_or(std::vector<double>{}) == MAT_TABLE_FIBRE(b, k).value_or(std::vector<double>{});
  ok = ok && a.TAB_TPI_THETAI.value_or(std::vector<double>{}) == b.TAB_TPI_THETAI.value_or(std::vector<double>{});
  return ok && std::memcmp(&pa, &pb, sizeof pa) == 0;
}

TEST(MAT_MATERIAU_MOD, AnEmptyRecordHoldsTheDefaults) {
  MAT_MATERIAU_STR r = RECORD_COMPLET();
  MAT_MATERIAU_VIDER(r);
  const ParamMateriau p = MAT_MATERIAU_PARAM(r);
  EXPECT_FALSE(r.TITRE);
  EXPECT_FALSE(r.TAB_TPI_THETAI);
  for (double c : {p.COEF_MODULE_YOUNG, p.COEF_RETRAIT_ENDOGENE, p.COEF_RETRAIT_DESSICATION, p.COEF_FLUAGE_PROPRE,
                   p.COEF_FLUAGE_DESSICATION, p.COEF_FLUAGE_CINETIQUE, p.ACCELERATION, p.B3_COEF_FORME,
                   p.B3_PARAM_CURE})
    EXPECT_EQ(c, 1.0);
  EXPECT_EQ(p.FEU_LOI_CONDUCTIVITE, -1);
  EXPECT_EQ(p.LOI_YOUNG, 0);
  EXPECT_EQ(p.FC28, 0);
  EXPECT_FALSE(p.FEU_DEFINI);
  // The getters of absent arrays: count 0, zeros and blanks.
  std::int32_t nb = -1;
  std::vector<double> v(3, 9.0);
  MAT_MATERIAU_LIRE_TAB_HYGROMETRIE(r, nb, v);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(v, std::vector<double>(3, 0.0));
  std::string t(4, 'x');
  MAT_MATERIAU_LIRE_TITRE(r, nb, t);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(t, "    ");
}

TEST(MAT_MATERIAU_MOD, ParametersFollowTheArgumentOrderAndSetOnlyWhatIsGiven) {
  MAT_MATERIAU_STR r;
  MAT_MATERIAU_FIXER_PARAM(r, {.ACCELERATION = 9.81, .NUM_AMORTISSEMENT = 3, .FEU_GRANULAT = 1,
                               .FEU_CONDUCTIVITE = 1.6});
  MAT_MATERIAU_FIXER_PARAM(r, {.POISSON = 0.2});
  EXPECT_EQ(r.ACCELERATION, 9.81);
  EXPECT_EQ(r.NUM_AMORTISSEMENT, 3);
  EXPECT_EQ(r.FEU_GRANULAT, 1);
  EXPECT_EQ(r.FEU_CONDUCTIVITE, 1.6);
  EXPECT_EQ(r.POISSON, 0.2);
  EXPECT_EQ(r.FEU_PONDERATION_EC2, 0);
}

TEST(MAT_MATERIAU_MOD, CopiesAreDeepAndComplete) {
  MAT_MATERIAU_STR a = RECORD_COMPLET(), b;
  MAT_MATERIAU_FIXER_TITRE(b, "autre");
  MAT_MATERIAU_COPIER(a, b);
  EXPECT_TRUE(EGAUX(a, b));
  std::int32_t n = 0;
  MAT_MATERIAU_LIRE_TAB_TPI_THETAI(b, n);
  EXPECT_EQ(n, 3);
  MAT_MATERIAU_FIXER_TAB_HYGROMETRIE(a, std::vector<double>{1});
  EXPECT_EQ(*b.TAB_HYGROMETRIE, (std::vector<double>{70, 80}));
  // A record without arrays copies to empty ones (the history 2 x 0).
  MAT_MATERIAU_STR vide, c;
  MAT_MATERIAU_COPIER(vide, c);
  ASSERT_TRUE(c.TITRE && c.TAB_TPI_THETAI && c.TAB_EAU_ABSORBE_BET_LEGER);
  EXPECT_TRUE(c.TITRE->empty());
  EXPECT_TRUE(c.TAB_TPI_THETAI->empty());
}

TEST(MAT_MATERIAU_MOD, TableOperations) {
  MAT_TAB_MATERIAU_STR t;
  int ier = 77;
  MAT_TAB_MATERIAU_ALLOUER(t, 0, ier);
  EXPECT_EQ(ier, 77);  // n <= 0 leaves the status alone
  EXPECT_EQ(t.NB_MAT, 0);
  MAT_TAB_MATERIAU_ALLOUER(t, 3, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(t.NB_MAT, 3);
  t.TAB_MAT[1] = RECORD_COMPLET();
  MAT_MATERIAU_STR r;
  MAT_LIRE_TAB_MAT(t, r, 2, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(EGAUX(r, t.TAB_MAT[1]));
  for (std::int32_t i : {0, 4}) {
    MAT_LIRE_TAB_MAT(t, r, i, ier);
    EXPECT_EQ(ier, 1) << i;
    EXPECT_FALSE(r.TITRE);
  }
  MAT_TAB_MATERIAU_VIDER(t);
  EXPECT_EQ(t.NB_MAT, 0);
  EXPECT_TRUE(t.TAB_MAT.empty());
}

class MateriauBD : public qor_test_bd::BaseTest {};

// The stored record read with the engine's own transfers in the documented
// order: 60 transfers, each table preceded by its count.
TEST_F(MateriauBD, TheStoredRecordIsTheSixtyTransfersInOrder) {
  MAT_MATERIAU_STR r = RECORD_COMPLET();
  // Neighbours of one type told apart: two flags in a row, two laws.
  MAT_MATERIAU_FIXER_PARAM(r, {.LOI_FLUAGE = 23, .FLUAGE_NON_LINEAIRE = false, .FEU_TRACTION = false});
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MAT_MATERIAU_ECRIRE_EN_BD(r, 12, ier); });
  ASSERT_EQ(ier, 0);

  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+MATERIAU", iv);
  ASSERT_EQ(iv, 0);
  VLD_OUVERTURE_S_ENTITE(2, 12, 3, iv);
  ASSERT_EQ(iv, 0);
  VLD_EMPREINTE_DEMARRER();
  auto I = [&] {
    std::int32_t v = -99;
    VLD_MODULE::GEN_TRANSFERT_INT_1(v, iv);
    EXPECT_EQ(iv, 0);
    return v;
  };
  auto D = [&] {
    double v = -99;
    VLD_MODULE::GEN_TRANSFERT_REELD_1(v, iv);
    EXPECT_EQ(iv, 0);
    return v;
  };
  auto L = [&] {
    bool v = false;
    VLD_MODULE::GEN_TRANSFERT_LOGIC_1(v, iv);
    EXPECT_EQ(iv, 0);
    return v;
  };
  auto T = [&] {
    auto v = std::vector<double>(std::size_t(I()));
    VLD_MODULE::GEN_TRANSFERT_REELD_TAB(v, iv);
    return v;
  };
  std::string titre(std::size_t(I()), ' ');
  VLD_MODULE::GEN_TRANSFERT_CARA_TAB(VLD_MODULE::Tableau1<char>(titre.data(), std::int64_t(titre.size())), iv);
  EXPECT_EQ(titre, "BETON B35");
  EXPECT_EQ((std::vector<int>{I(), I(), I(), I()}), (std::vector<int>{101, 22, 25, 23}));
  EXPECT_EQ((std::vector<double>{D(), D(), D(), D(), D()}), (std::vector<double>{35, 25, 0.1, 10, 40}));
  EXPECT_TRUE(L());
  EXPECT_FALSE(L());
  EXPECT_EQ((std::vector<double>{D(), D(), D(), D()}), (std::vector<double>{2.5, 1.8, 0.2, 1e-5}));
  EXPECT_EQ(I(), 2);
  EXPECT_EQ((std::vector<double>{D(), D()}), (std::vector<double>{36000, 1}));
  EXPECT_EQ(I(), 2);
  EXPECT_EQ(T(), (std::vector<double>{2e-4, 3e-4}));
  EXPECT_EQ(T(), (std::vector<double>{0.01, 0.02}));
  EXPECT_EQ(T(), (std::vector<double>{70, 80}));
  EXPECT_EQ(T(), (std::vector<double>{12, 13}));
  EXPECT_EQ(T(), (std::vector<double>{240, 260}));
  EXPECT_EQ(T(), (std::vector<double>{5, 6}));
  auto h = std::vector<double>(std::size_t(2 * I()));  // columns, then 2 values each
  VLD_MODULE::GEN_TRANSFERT_REELD_TAB(h, iv);
  EXPECT_EQ(h, (std::vector<double>{0, 20, 5, 60, 10, 60}));
  EXPECT_EQ((std::vector<double>{D(), D(), D(), D(), D(), D()}), (std::vector<double>{1.1, 1.2, 1.3, 1.4, 1.5, 1.6}));
  EXPECT_EQ(I(), 7);  // the damping number before the acceleration
  EXPECT_EQ((std::vector<double>{D(), D(), D(), D(), D(), D(), D()}),
            (std::vector<double>{9.81, 1.25, 1.2, 3, 180, 400, 1800}));
  EXPECT_TRUE(L());
  EXPECT_EQ(I(), 22);
  EXPECT_EQ((std::vector<double>{D(), D()}), (std::vector<double>{1.6, 0.25}));
  EXPECT_EQ(I(), 1);
  EXPECT_EQ((std::vector<double>{D(), D(), D(), D()}), (std::vector<double>{0.015, 0.7, 900, 2300}));
  EXPECT_TRUE(L());
  EXPECT_FALSE(L());
  // Nothing after the sixtieth: the words read are all the writer moved.
  std::int64_t lus = 0;
  std::uint64_t empreinte = 0;
  VLD_EMPREINTE_ARRETER(empreinte, lus);
  EXPECT_EQ(lus, mots);
  VLD_FERMETURE_S_ENTITE(iv);
  VLD_FERMETURE_CONNEXION(2, iv);
}

TEST_F(MateriauBD, RoundTripsReplaceAndAbsentNumbers) {
  MAT_MATERIAU_STR a = RECORD_COMPLET(), lu;
  int ier = -1;
  bool existe = false;
  // A record without title nor tables gets them empty, stored as counts 0.
  MAT_MATERIAU_STR nu;
  MAT_MATERIAU_ECRIRE_EN_BD(nu, 3, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(nu.TITRE && nu.TAB_PARAM_RETRAIT && nu.TAB_TPI_THETAI);
  MAT_MATERIAU_LIRE_EN_BD(lu, 3, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_TRUE(lu.TITRE && lu.TITRE->empty() && lu.TAB_HYGROMETRIE && lu.TAB_HYGROMETRIE->empty());
  // Written twice: only the second image stays.
  MAT_MATERIAU_ECRIRE_EN_BD(a, 3, ier);
  MAT_MATERIAU_LIRE_EN_BD(lu, 3, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(EGAUX(lu, a));
  // A number never written: not found, the record at its defaults.
  MAT_MATERIAU_LIRE_EN_BD(lu, 8, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(EGAUX(lu, MAT_MATERIAU_STR{}));
  EXPECT_FALSE(lu.TITRE);
  // Read into a table slot; a slot outside the table reads nothing.
  MAT_TAB_MATERIAU_STR t;
  MAT_TAB_MATERIAU_ALLOUER(t, 2, ier);
  MAT_TAB_MATERIAU_LIRE_EN_BD(t, 2, 3, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_TRUE(EGAUX(t.TAB_MAT[1], a));
  MAT_TAB_MATERIAU_LIRE_EN_BD(t, 3, 3, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  // A key outside the engine's range is a database failure.
  MAT_MATERIAU_ECRIRE_EN_BD(a, 0, ier);
  EXPECT_EQ(ier, MAT_ECHEC_BD);
}

TEST_F(MateriauBD, SearchOfStoredNumbers) {
  MAT_MATERIAU_STR r;
  int ier = -1;
  std::int32_t n = 0;
  MAT_RECHERCH_NUM_BD(n, 2, 1, ier);
  EXPECT_EQ(ier, MAT_NON_TROUVE);
  for (std::int32_t k : {2, 5, 9}) MAT_MATERIAU_ECRIRE_EN_BD(r, k, ier);
  MAT_RECHERCH_NUM_BD(n, 2, 1, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n, 2);
  MAT_RECHERCH_NUM_BD(n, 2, 6, ier);
  EXPECT_EQ(n, 9);
  MAT_RECHERCH_NUM_BD(n, 3, 9, ier);
  EXPECT_EQ(ier, MAT_NON_TROUVE);
}

// A damaged record whose title or table count no record could hold is a
// database failure, refused before any table is sized; a negative count
// reads as an empty table.
TEST_F(MateriauBD, ACountNoRecordCanHoldIsRefused) {
  using qor_test_bd::COMPTE_ENORME;
  // The title count, the 30 words of fixed fields before the first table
  // count, five empty tables, the column count of the last one.
  auto record = [](std::int32_t titre, std::int32_t table, std::int32_t colonnes) {
    std::vector<std::int32_t> m{titre};
    m.resize(31, 0);
    m.push_back(table);
    m.resize(37, 0);
    m.push_back(colonnes);
    return m;
  };
  struct Cas {
    std::int32_t titre, table, colonnes;
  };
  for (const Cas& c : {Cas{COMPTE_ENORME, 0, 0}, Cas{0, COMPTE_ENORME, 0}, Cas{0, 1 << 30, 0},
                       Cas{0, 0, COMPTE_ENORME}, Cas{0, 0, COMPTE_ENORME / 2 + 1}}) {
    SCOPED_TRACE(testing::Message() << c.titre << " " << c.table << " " << c.colonnes);
    qor_test_bd::ECRIRE_MOTS("+MATERIAU", 4, record(c.titre, c.table, c.colonnes));
    MAT_MATERIAU_STR lu;
    bool existe = false;
    int ier = -1;
    MAT_MATERIAU_LIRE_EN_BD(lu, 4, existe, ier);
    EXPECT_TRUE(existe);
    EXPECT_EQ(ier, MAT_ECHEC_BD);
  }
  // Negative counts: empty title and tables, whatever the words after them.
  qor_test_bd::ECRIRE_MOTS("+MATERIAU", 5, record(-3, -1, -2147483647 - 1));
  MAT_MATERIAU_STR lu;
  bool existe = false;
  int ier = -1;
  MAT_MATERIAU_LIRE_EN_BD(lu, 5, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_TRUE(lu.TITRE && lu.TITRE->empty());
  EXPECT_TRUE(lu.TAB_PARAM_RETRAIT && lu.TAB_PARAM_RETRAIT->empty());
  EXPECT_TRUE(lu.TAB_TPI_THETAI && lu.TAB_TPI_THETAI->empty());
}

}  // namespace
