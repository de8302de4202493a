// The loadings of the traffic engine: list, definition and modification,
// loadable zones, the French-rule loads, lane coefficients and lane caps,
// the lane axes of a computation, the lateral place of a truck in its lane
// and the effect details.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_CHT;
using outils_dormel::Codes;
using outils_dormel::Table;

namespace {

TRQ_T_CHARGEMENT& Courant() { return *CHT_DONNER_CHARGEMENT(); }

void Definir(int numero, int code, TRQ_MEM::TabR2 zones, std::optional<int> classe = {}) {
  TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = std::move(zones);
  TRQ_CHT_DEFINIR_CHARGEMENT(numero, code, d);
  if (classe) {
    TRQ_CHT_MODIFICATION m;
    m.CLASSE_PONT = classe;
    TRQ_CHT_MODIFIER_CHARGEMENT(m);
  }
}

}  // namespace

using TRQ_CHT_ = outils_dormel::MoteurDormel;

TEST_F(TRQ_CHT_, ZonesTrieesAvecLeursVoies) {
  TRQ_CHT_DEFINITION d;
  d.OPT_NB_MAX_VOIE_ZC = std::vector<int>{1, 2, 3};
  d.OPT_LARGEUR_VOIE_ZC = std::vector<double>{3.0, 3.5, 2.5};
  d.OPT_Y_ZC = Table(2, {{0, 3}, {7, 10}, {3.5, 6.5}});
  TRQ_CHT_DEFINIR_CHARGEMENT(1, 1020, d);
  EXPECT_TRUE(Codes().empty());
  const TRQ_T_CHARGEMENT& L = Courant();
  ASSERT_EQ(L.NB_ZC, 3);
  struct Attendu {
    double y_min, y_max, largeur;
    int voies, rang;
  };
  const Attendu a[] = {{0, 3, 3.0, 1, 1}, {3.5, 6.5, 2.5, 3, 3}, {7, 10, 3.5, 2, 2}};
  for (int i = 0; i < 3; ++i) {
    const TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(i)];
    EXPECT_EQ(z.Y_MIN, a[i].y_min);
    EXPECT_EQ(z.Y_MAX, a[i].y_max);
    EXPECT_EQ(z.LARGEUR_VOIE, a[i].largeur);
    EXPECT_EQ(z.NB_VOIES_ZC, a[i].voies);
    EXPECT_EQ(z.RANG_ZC, a[i].rang);
  }
  // Three counts on three zones are fine; four store 1050 and change nothing.
  TRQ_CHT_MODIFICATION m;
  m.OPT_NB_MAX_VOIE_ZC = std::vector<int>{1, 1, 1, 1};
  TRQ_CHT_MODIFIER_CHARGEMENT(m);
  EXPECT_EQ(Codes(), std::vector<int>{1050});
  EXPECT_EQ(Courant().P_ZC[1].NB_VOIES_ZC, 3);
  // Counts without widths: 1090, the counts kept.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  m.OPT_NB_MAX_VOIE_ZC = std::vector<int>{4, 5, 6};
  TRQ_CHT_MODIFIER_CHARGEMENT(m);
  EXPECT_EQ(Codes(), std::vector<int>{1090});
  EXPECT_EQ(Courant().P_ZC[2].NB_VOIES_ZC, 6);
  // A zone upside down keeps its place and gets no lane.
  TRQ_CHT_DEFINITION e;
  e.OPT_NB_MAX_VOIE_ZC = std::vector<int>{2, 2};
  e.OPT_LARGEUR_VOIE_ZC = std::vector<double>{3.0, 3.0};
  e.OPT_Y_ZC = Table(2, {{5, 4}, {0, 3}});
  TRQ_CHT_DEFINIR_CHARGEMENT(2, 1020, e);
  EXPECT_EQ(Courant().P_ZC[1].Y_MIN, 5.0);
  EXPECT_EQ(Courant().P_ZC[1].NB_VOIES_ZC, 0);
  EXPECT_EQ(Courant().P_ZC[0].NB_VOIES_ZC, 2);
}

TEST_F(TRQ_CHT_, ListeDefinitionModificationSelection) {
  // Modifying while no loading is current: 5010 once.
  TRQ_CHT_MODIFIER_CHARGEMENT({});
  EXPECT_EQ(Codes(), std::vector<int>{5010});
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_CHT_DEFINITION d;
  d.NB_VOIES_CHARGEES = 2;
  d.OPT_Y_ZC = Table(2, {{0, 3}});
  TRQ_CHT_DEFINIR_CHARGEMENT(4, 1020, d);
  Definir(9, 5010, Table(2, {{0, 3}}));
  // A redefinition resets the loading but keeps its loaded-lane count.
  TRQ_CHT_DEFINIR_CHARGEMENT(4, 1050);
  EXPECT_EQ(Courant().NUMERO, 4);
  EXPECT_EQ(Courant().NB_ZC, 0);
  EXPECT_EQ(Courant().NB_VOIES_CHARGEES, 2);
  EXPECT_EQ(Courant().CODE_CHARGE, 1050);
  // Validation without zones: 5090.
  TRQ_CHT_VALIDER_CHARGEMENT();
  EXPECT_EQ(Codes(), std::vector<int>{5090});
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_CHT_SELECTIONNER_CHARGEMENT(9);
  EXPECT_EQ(Courant().CODE_CHARGE, 5010);
  TRQ_CHT_SELECTIONNER_CHARGEMENT(5);
  EXPECT_EQ(Codes(), std::vector<int>{5010});
  EXPECT_EQ(CHT_DONNER_CHARGEMENT(), nullptr);
  // The getter on an absent number writes code and deck 0 and stores nothing.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_CHT_ELEMENTS E;
  E.CODE_CHARGE = 77;
  TRQ_CHT_DONNER_ELEMENTS_CHARGEMENT(E, 5);
  EXPECT_FALSE(E.EXISTE);
  EXPECT_EQ(E.CODE_CHARGE, 0);
  TRQ_CHT_DONNER_ELEMENTS_CHARGEMENT(E, 9);
  EXPECT_TRUE(E.CLASSE_PONT.has_value());
  EXPECT_FALSE(E.CLASSE_TRAFIC.has_value());
  // Deleting the current loading leaves none; an absent number is silent.
  TRQ_CHT_SELECTIONNER_CHARGEMENT(9);
  TRQ_CHT_SUPPRIMER_CHARGEMENT(9);
  TRQ_CHT_SUPPRIMER_CHARGEMENT(9);
  EXPECT_EQ(CHT_DONNER_CHARGEMENT(), nullptr);
  EXPECT_TRUE(Codes().empty());
  // Special-vehicle limits other than two values: 5100.
  TRQ_CHT_MODIFICATION m;
  m.NUMERO = 4;
  m.OPT_EC1_VS_Y_LIM = std::vector<double>{1.0};
  TRQ_CHT_MODIFIER_CHARGEMENT(m);
  EXPECT_EQ(Codes(), std::vector<int>{5100});
}

TEST_F(TRQ_CHT_, ChargesDesReglesFrancaises) {
  // Bc in class 1 receives 1.2, 1.1, 0.95, 0.8, 0.7; in class 2, 1.0, 1.0.
  Definir(1, 1020, Table(2, {{0, 7.5}}), 1);
  TRQ_CHA::TRQ_T_CAMION* bc = Courant().PTR_CAMION_F61;
  ASSERT_NE(bc, nullptr);
  EXPECT_EQ(bc->NB_COEF_DEGRESS, 5);
  EXPECT_DOUBLE_EQ(TRQ_CHA::CHA_DONNER_DEGRESSIVITE_CAMION(*bc, 3), 0.95);
  // Modified twice, the truck keeps one row.
  TRQ_CHT_MODIFICATION m;
  m.CLASSE_PONT = 2;
  TRQ_CHT_MODIFIER_CHARGEMENT(m);
  EXPECT_EQ(Courant().NB_CAM_CHT, 1);
  EXPECT_EQ(bc->NB_COEF_DEGRESS, 2);
  // Three loaded lanes asked of a class-2 Bc: capped at its two coefficients.
  m.CLASSE_PONT.reset();
  Courant().NB_VOIES_CHARGEES = 3;
  Courant().NB_ZC = 1;
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 7.5);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
  TRQ_TAB::TRQ_TAB_SI_VAR_VALUER(std::vector<double>{0.0, 10.0}, Table(2, {{1.0, 1.0}}), 11);
  TRQ_CHT_VALIDER_CHARGEMENT();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(Courant().NB_VOIES_CHARGEES, 2);
  // A 7.5 m zone without lanes: 2 lanes of 3.75, coefficient 3.0/3.75 in class 2.
  EXPECT_EQ(Courant().P_ZC[0].NB_VOIES_ZC, 2);
  EXPECT_DOUBLE_EQ(Courant().P_ZC[0].LARGEUR_VOIE, 3.75);
  EXPECT_DOUBLE_EQ(Courant().P_ZC[0].COEF_VOIE, 3.0 / 3.75);

  // User truck: no id, nothing attached and no code; id 0: 3020.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_CHT_DEFINIR_CHARGEMENT(2, 1100);
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(Courant().NB_CAM_CHT, 0);
  TRQ_CHT_DEFINITION d;
  d.ID_CAMION_UTIL = 0;
  TRQ_CHT_DEFINIR_CHARGEMENT(2, 1100, d);
  EXPECT_EQ(Codes(), std::vector<int>{3020});
  EXPECT_EQ(Courant().NB_CAM_CHT, 0);

  // A(l) with a given lane width of 5.5 m (class 1): 2 lanes of 2.75 in the
  // split, coefficient (3.5/2.75)/2. Modified again, still one row.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_CHT_DEFINITION a;
  a.OPT_NB_MAX_VOIE_ZC = std::vector<int>{1};
  a.OPT_LARGEUR_VOIE_ZC = std::vector<double>{5.5};
  a.OPT_Y_ZC = Table(2, {{0, 5.5}});
  TRQ_CHT_DEFINIR_CHARGEMENT(3, 5010, a);
  TRQ_CHT_MODIFICATION c;
  c.CLASSE_PONT = 1;
  TRQ_CHT_MODIFIER_CHARGEMENT(c);
  EXPECT_EQ(Courant().NB_REP_CHT, 1);
  LOC_VALIDER_CHARGEMENT_F61(Courant());
  EXPECT_DOUBLE_EQ(Courant().P_ZC[0].COEF_VOIE, 3.5 / 2.75 / 2);
  // Footway on a 2 m zone: one lane of 2 m, coefficient 1.
  Definir(4, 5080, Table(2, {{0, 2}}), 1);
  LOC_VALIDER_CHARGEMENT_F61(Courant());
  LOC_GENERER_MV_CHARGEMENT_F61(Courant());
  EXPECT_EQ(Courant().P_ZC[0].NB_VOIES_ZC, 1);
  EXPECT_DOUBLE_EQ(Courant().P_ZC[0].LARGEUR_VOIE, 2.0);
  EXPECT_DOUBLE_EQ(Courant().P_ZC[0].COEF_VOIE, 1.0);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_CHT_, AxesDesVoies) {
  // A Eurocode-like zone 10 m wide, lanes of 3 m: on a 1.5D linear surface,
  // axes 1.5, 4.5, 7.5 from Y_MIN and 8.5, 5.5, 2.5 from Y_MAX; strips of
  // 3/14, 46 whole and a last of 1/7 (47 strips, 94 weights).
  Definir(1, 1020, Table(2, {{0, 10}}));
  TRQ_T_CHARGEMENT& L = Courant();
  L.TYPE_REGLE = REGLE_EC1;
  L.P_ZC[0].NB_VOIES_ZC = 3;
  L.P_ZC[0].LARGEUR_VOIE = 3.0;
  L.NB_VOIES_CHARGEES = 9;
  TRQ_INF_SI::TRQ_T_SI si;
  si.TYPE_SI = 2;
  CHT_CALCULER_AXES_VOIES(si);
  const TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[0];
  ASSERT_EQ(z.NB_VOIES_CALCUL_ZC, 6);
  EXPECT_EQ(z.NB_VOIES_BAS_ZC, 3);
  const double axes[] = {1.5, 4.5, 7.5, 8.5, 5.5, 2.5};
  for (int j = 1; j <= 6; ++j) EXPECT_NEAR(z.P_Y_AXE_VOIE(j), axes[j - 1], 1e-12);
  EXPECT_EQ(z.NB_BANDES_ZC, 47);
  EXPECT_NEAR(z.LARGEUR_BANDE_FIN, 1.0 / 7, 1e-12);
  EXPECT_EQ(z.P_POND_BCR.TAILLE(), 94);
  EXPECT_EQ(L.NB_VOIES_CHARGEES, 3);
  // On a general surface: 34 lane positions sliding by strips, the last
  // one ending at Y_MAX.
  si.TYPE_SI = 4;
  CHT_CALCULER_AXES_VOIES(si);
  ASSERT_EQ(z.NB_VOIES_CALCUL_ZC, 34);
  EXPECT_NEAR(z.P_Y_AXE_VOIE(34), 10.0 - 1.5, 1e-9);
  // A zone one lane wide within 0.001: one lane at its middle.
  L.P_ZC[0].Y_MAX = 3.0005;
  L.P_ZC[0].NB_VOIES_ZC = 3;
  si.TYPE_SI = 1;
  CHT_CALCULER_AXES_VOIES(si);
  EXPECT_TRUE(z.OPT_ZC_UNE_VOIE);
  EXPECT_EQ(z.NB_VOIES_ZC, 1);
  EXPECT_NEAR(z.P_Y_AXE_VOIE(1), 1.5, 1e-12);
  // Narrower than a lane by more than 0.001: no lane.
  L.P_ZC[0].Y_MAX = 2.99;
  CHT_CALCULER_AXES_VOIES(si);
  EXPECT_EQ(z.NB_VOIES_ZC, 0);
  EXPECT_EQ(z.NB_VOIES_CALCUL_ZC, 0);
}

TEST_F(TRQ_CHT_, PlaceLateraleDUnCamion) {
  // Truck 2.5 wide in a lane [3.25, 6.75] of axis 5: centred 5.0; against
  // the lower edge 4.5 (the upper one on the other side, 5.5); offset 0.3
  // from the axis 5.3; 0.5 from the lower edge, 5.0. An offset that pushes it 0.0005 beyond
  // the lane: no warning; 0.01 beyond: 7020.
  TRQ_CHA::TRQ_T_CAMION c;
  c.LARGEUR = 2.5;
  TRQ_T_ZONE_CHARGEABLE z;
  z.LARGEUR_VOIE = 3.5;
  EXPECT_DOUBLE_EQ(CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.0, 0), 5.0);
  EXPECT_DOUBLE_EQ(CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.0, 1), 4.5);
  EXPECT_DOUBLE_EQ(CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.0, 1, true), 5.5);
  EXPECT_DOUBLE_EQ(CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.3, 2), 5.3);
  EXPECT_DOUBLE_EQ(CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.5, 3), 5.0);
  EXPECT_TRUE(Codes().empty());
  CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.5005, 2);
  EXPECT_TRUE(Codes().empty());
  CHT_DONNER_Y_MEDIAN_CAMION(c, z, 5.0, 0.51, 2);
  EXPECT_EQ(Codes(), std::vector<int>{7020});
}

TEST_F(TRQ_CHT_, DetailsDesEffets) {
  Definir(1, 1020, Table(2, {{0, 3}}));
  TRQ_T_CHARGEMENT& L = Courant();
  L.EFFET_MAX = {10.0, 2.5, 0.0};
  L.EFFET_MIN = {-1.0e6, 0.0, 0.0};
  L.NB_MV_MAX = 1;
  LOC_ALLOUER_TABLE_MV(L.P_TABLE_MV, 1);
  L.P_TABLE_MV[0].EFFET_MAX_MV.Y_EFFET_MV = 1.5;
  L.P_TABLE_MV[0].EFFET_MAX_MV.IB1_MV = 15;
  std::vector<std::string> l;
  CHT_ECRIRE_DETAILS_EFFETS(l);
  const std::vector<std::string> attendu = {
      "",
      "MAX ===============================================",
      "effet max      12.500  nb MV :   1",
      "cam      10.000",
      "rep       2.500",
      "AR        0.000",
      "    Y_Axe_Voie           1.500",
      "    ib_ZC_1           15",
      "    Est_Calage_Max   F",
      "",
      "MIN -----------------------------------------------",
      "effet min  **********  nb MV :   0",
      "cam  **********",
      "rep       0.000",
      "AR        0.000",
  };
  EXPECT_EQ(l, attendu);
}

namespace {

// Deck 1 of width B with one constant line, so that loadings validate.
void Tablier(double B) {
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, B);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
  TRQ_TAB::TRQ_TAB_SI_VAR_VALUER(std::vector<double>{0.0, 10.0}, Table(2, {{1.0, 1.0}}), 11);
}

}  // namespace

TEST_F(TRQ_CHT_, ModelesDeVoieEurocode) {
  // LM1 on zones 10.0, 5.8 and 5.0 wide: 3 lanes of 3.0, 2 of 2.9, 1 of 3.0;
  // six loaded lanes, six lane models: tandems on lanes 1 to 4 (class 2:
  // 0.9 x 300, 0.8 x 200, 0.8 x 100, 0), none beyond; UDL 0.7 x 9 on lane 1,
  // 2.5 elsewhere; remaining area 2.5.
  Tablier(22.0);
  TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = Table(2, {{0, 10}, {10.5, 16.3}, {17, 22}});
  TRQ_CHT_DEFINIR_CHARGEMENT(1, 6010, d);
  TRQ_CHT_VALIDER_CHARGEMENT();
  ASSERT_TRUE(Codes().empty());
  const TRQ_T_CHARGEMENT& L = Courant();
  EXPECT_TRUE(L.VALIDE);
  const int voies[] = {3, 2, 1};
  const double largeurs[] = {3.0, 2.9, 3.0};
  for (int z = 0; z < 3; ++z) {
    EXPECT_EQ(L.P_ZC[static_cast<std::size_t>(z)].NB_VOIES_ZC, voies[z]);
    EXPECT_NEAR(L.P_ZC[static_cast<std::size_t>(z)].LARGEUR_VOIE, largeurs[z], 1e-12);
  }
  ASSERT_EQ(L.NB_MV, 6);
  const double tandems[] = {270.0, 160.0, 80.0, 0.0};
  for (int i = 0; i < 6; ++i) {
    const TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(i)];
    EXPECT_EQ(M.NUM_VOIE, i + 1);
    EXPECT_EQ(M.CODE_REP, 5210);
    EXPECT_NEAR(M.COEF_REP[0], i == 0 ? 6.3 : 2.5, 1e-12);
    ASSERT_EQ(M.NB_CAM_MV, i < 4 ? 1 : 0);
    if (i < 4) {
      EXPECT_EQ(M.P_CAM_MV[0].ID_CAMION, 4210);
      EXPECT_NEAR(M.P_CAM_MV[0].COEF_CAM, tandems[i], 1e-12);
      EXPECT_EQ(M.P_CAM_MV[0].INDICE_CAM_CHT, 1);
    }
  }
  EXPECT_NEAR(L.AR.Q_AR, 2.5, 1e-12);
  EXPECT_EQ(L.AR.COEF_AR, 1.0);
  EXPECT_EQ(L.NB_CAM_CHT, 1);
  EXPECT_EQ(L.NB_REP_CHT, 1);
  // Validated again (deck changed): the same rows.
  TRQ_CHT_MODIFICATION m;
  m.NUM_TABLIER = 1;
  TRQ_CHT_MODIFIER_CHARGEMENT(m);
  TRQ_CHT_VALIDER_CHARGEMENT();
  EXPECT_EQ(Courant().NB_CAM_CHT, 1);
  EXPECT_EQ(Courant().NB_REP_CHT, 1);

  // LMF3B: one lane model on lane 1, two fatigue vehicles 120 and 36, no UDL.
  TRQ_CHT_DEFINIR_CHARGEMENT(2, 6080, d);
  TRQ_CHT_VALIDER_CHARGEMENT();
  ASSERT_TRUE(Codes().empty());
  ASSERT_EQ(Courant().NB_MV, 1);
  const TRQ_T_MODELE_VOIE& F = Courant().P_TABLE_MV[0];
  ASSERT_EQ(F.NB_CAM_MV, 2);
  EXPECT_EQ(F.P_CAM_MV[0].COEF_CAM, 120.0);
  EXPECT_EQ(F.P_CAM_MV[1].COEF_CAM, 36.0);
  EXPECT_EQ(F.CODE_REP, 0);

  // A footway on two zones 2.0 and 1.5 wide: two lane models without truck,
  // each zone one lane of its width.
  TRQ_CHT_DEFINITION t;
  t.OPT_Y_ZC = Table(2, {{0, 2}, {20, 21.5}});
  t.NB_VOIES_CHARGEES = 0;
  TRQ_CHT_DEFINIR_CHARGEMENT(3, 5230, t);
  TRQ_CHT_VALIDER_CHARGEMENT();
  ASSERT_TRUE(Codes().empty());
  ASSERT_EQ(Courant().NB_MV, 2);
  EXPECT_EQ(Courant().P_TABLE_MV[1].NB_CAM_MV, 0);
  EXPECT_EQ(Courant().P_ZC[1].LARGEUR_VOIE, 1.5);
  EXPECT_EQ(Courant().P_TABLE_MV[0].COEF_REP[0], 1.0);

  // Lane numbers of the special vehicle more than one apart: 5160.
  TRQ_CHT_DEFINIR_CHARGEMENT(4, 6010, d);
  Courant().VS.NUM_VOIE_VS = {1, 4};
  TRQ_CHT_VALIDER_CHARGEMENT();
  EXPECT_EQ(Codes(), std::vector<int>{5160});
}

// Stretches merged: sorted, those that overlap or touch made one, one inside
// another taken by it, apart ones kept apart.
TEST(TRQ_CHT_Intervalles, FusionDesTroncons) {
  using Z = std::vector<std::pair<double, double>>;
  const struct {
    const char* nom;
    Z avant, apres;
  } cas[] = {
      {"vide", {}, {}},
      {"un seul", {{1, 2}}, {{1, 2}}},
      {"separes, dans le desordre", {{5, 6}, {1, 2}}, {{1, 2}, {5, 6}}},
      {"qui se chevauchent", {{1, 3}, {2, 5}}, {{1, 5}}},
      {"qui se touchent", {{1, 2}, {2, 4}}, {{1, 4}}},
      {"l'un dans l'autre", {{1, 10}, {2, 3}, {12, 13}}, {{1, 10}, {12, 13}}},
      {"en chaine", {{4, 6}, {0, 1}, {1, 2}, {5, 8}, {9, 9.5}}, {{0, 2}, {4, 8}, {9, 9.5}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Z z = c.avant;
    TRQ_CHT::CHT_FUSIONNER_INTERVALLES(z);
    EXPECT_EQ(z, c.apres);
  }
}
