// The choice of a moving-load run's path: the own influence-line path, or
// the traffic engine for decks with transverse distributions or a diffusion
// length, Eurocode models, or a run forced through the engine; and each
// case's path within the run.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"

namespace {

namespace D = SURCH_LECTURE_SURCH_DORMEL_MOD;
namespace T = SURCH_DORMEL_QORTAB_MOD;
using SURCH_SURCHG_MOD::T_SURCHG;

T_SURCHG cas(std::int32_t type, std::int32_t code) {
  T_SURCHG c;
  c.TYPE_SURCH = type;
  c.SU_CODE = code;
  return c;
}

class Chemin : public ::testing::Test {
 protected:
  void SetUp() override {
    T::QORTAB_REINITIALISER();
    D::SURCH_FORCER_DORMEL(false);
  }
  void TearDown() override { SetUp(); }
  // Whether the run uses the engine, for these cases on a plane frame.
  static bool choix(const std::vector<T_SURCHG>& c, std::int32_t type_pb = 210) {
    int ier = -1;
    const D::Choix r = D::SURCH_CHOISIR_CHEMIN(type_pb, c, ier);
    EXPECT_EQ(ier, D::DOR_OK);
    EXPECT_EQ(r.cas.size(), c.size());
    return r.moteur;
  }
  // The cases that take the engine (1-based ranks).
  static std::vector<int> par_moteur(const std::vector<T_SURCHG>& c) {
    int ier = -1;
    const D::Choix r = D::SURCH_CHOISIR_CHEMIN(210, c, ier);
    std::vector<int> rangs;
    for (std::size_t i = 0; i < c.size(); ++i)
      if (r.par_moteur(i)) rangs.push_back(int(i) + 1);
    return rangs;
  }
};

TEST_F(Chemin, EngineOnlyWhereTheOwnPathCannotGo) {
  // French-rule convoys and distributed loads: the own path.
  const std::vector<T_SURCHG> francais = {cas(1, 1), cas(3, 33), cas(4, 34), cas(4, 56)};
  EXPECT_FALSE(choix(francais));
  // Any Eurocode model among them (41 to 54 of a distributed load) takes the engine.
  struct Ligne {
    std::int32_t type, code;
    bool moteur;
  };
  for (const Ligne l : {Ligne{4, 41, true}, Ligne{4, 51, true}, Ligne{4, 54, true}, Ligne{4, 40, false},
                        Ligne{4, 55, false}, Ligne{1, 51, false}}) {
    SCOPED_TRACE(::testing::Message() << l.type << " " << l.code);
    auto c = francais;
    c.push_back(cas(l.type, l.code));
    EXPECT_EQ(choix(c), l.moteur);
  }
  // Forced, then released.
  D::SURCH_FORCER_DORMEL(true);
  EXPECT_TRUE(choix(francais));
  D::SURCH_FORCER_DORMEL(false);
  EXPECT_FALSE(choix(francais));
}

TEST_F(Chemin, OnlyTheCasesTheOwnPathCannotComputeTakeTheEngine) {
  // An Eurocode case among French-rule ones: it alone takes the engine, the
  // others keep the placement they have without it; forcing the run changes
  // no case's path.
  const std::vector<T_SURCHG> c = {cas(1, 1), cas(4, 51), cas(4, 35), cas(3, 33)};
  EXPECT_EQ(par_moteur(c), std::vector<int>{2});
  D::SURCH_FORCER_DORMEL(true);
  EXPECT_EQ(par_moteur(c), std::vector<int>{2});
  D::SURCH_FORCER_DORMEL(false);
  // A deck whose loads are spread (diffusion) or weighted across
  // (distribution): every case on the engine.
  T::QORTAB_STOCKERLONGDIFF(0.5);
  EXPECT_EQ(par_moteur(c), (std::vector<int>{1, 2, 3, 4}));
  T::QORTAB_RAZLONGDIFF();
  T::QORTAB_STOCKERBARTRANS(std::vector<std::int32_t>{1});
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{0.5});
  EXPECT_EQ(par_moteur(c), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Chemin, DeckTablesSelectTheEngine) {
  const std::vector<T_SURCHG> c = {cas(1, 1)};
  // A diffusion length given as 0 selects nothing; 2.5 does.
  T::QORTAB_STOCKERLONGDIFF(0.0);
  EXPECT_FALSE(choix(c));
  T::QORTAB_STOCKERLONGDIFF(2.5);
  EXPECT_TRUE(choix(c));
  T::QORTAB_RAZLONGDIFF();
  EXPECT_FALSE(choix(c));
  // One transverse distribution: the engine on a plane frame...
  const std::vector<std::int32_t> barres = {1, 2};
  const std::vector<double> coeffs = {1.0, 0.5};
  T::QORTAB_STOCKERBARTRANS(barres);
  T::QORTAB_STOCKERREPTRANS(coeffs);
  EXPECT_TRUE(choix(c));
  // ... refused on a grid and a space frame, nothing chosen.
  for (const std::int32_t type_pb : {220, 310}) {
    int ier = 0;
    const D::Choix r = D::SURCH_CHOISIR_CHEMIN(type_pb, c, ier);
    EXPECT_EQ(ier, D::DOR_REPARTITION_INTERDITE);
    EXPECT_FALSE(r.moteur);
    EXPECT_FALSE(r.par_moteur(0));
  }
}

// A deck of the zones (axis, width, French lanes, Eurocode lanes).
SURCH_TABLIER_MOD::SURCH_TABLIER pont(std::vector<SURCH_TABLIER_MOD::SURCH_ZONE_TABLIER> zones, int classe_pont = 1) {
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  t.CLASSE_PONT = classe_pont;
  t.OPTION_CLASSE = 1;
  for (std::size_t i = 0; i < zones.size(); ++i) zones[i].NUM_ZONE = std::int32_t(i + 1);
  t.NB_ZONES = std::int32_t(zones.size());
  t.TAB_ZONES = zones;
  return t;
}

// The engine's loadable zones of loading i: (lower, upper edge, lanes, lane width).
std::vector<std::array<double, 4>> zones_moteur(int i) {
  std::vector<std::array<double, 4>> r;
  const auto* L = TRQ_CHT::LOC_DONNER_CHARGEMENT(i);
  if (!L) return r;
  for (int k = 0; k < L->NB_ZC; ++k) {
    const auto& z = L->P_ZC[std::size_t(k)];
    r.push_back({z.Y_MIN, z.Y_MAX, double(z.NB_VOIES_ZC), z.LARGEUR_VOIE});
  }
  return r;
}

TEST_F(Chemin, EngineDeckAndLoadingsOfTheRun) {
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  // Zones of axes 2.0, 6.5, 12.25 and widths 3.0, 5.0, 10.5 (Eurocode lanes
  // imposed 2 on the third): edges 0.5-3.5, 4.0-9.0, 7.0-17.5.
  const auto t = pont({{0, 3.0, 0, 0, 2.0}, {0, 5.0, 0, 0, 6.5}, {0, 10.5, 0, 2, 12.25}});
  // A Bc case loading zones 3 and 1 (in that order), an LM1 case loading
  // zone 3, a case without loaded zone last.
  auto bc = cas(3, 1), lm1 = cas(4, 51), vide = cas(4, 35);
  bc.TAB_NUM_INT_ZONE_CHARGE = {3, 1};
  lm1.TAB_NUM_INT_ZONE_CHARGE = {3};
  lm1.NUM_EXT = 7;
  vide.NUM_EXT = 9;
  const std::vector<T_SURCHG> c = {bc, lm1, vide};
  double ymin = 0, ymax = 0;
  int ier = -1;
  D::Choix choix;
  // Only the first two read, on a deck whose loads spread over 0.5 m (every
  // case on the engine): both get their loading, the empty case none.
  T::QORTAB_STOCKERLONGDIFF(0.5);
  std::vector<char> ok = {1, 1, 0};
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, c, ok, {}, choix, ymin, ymax, ier);
  EXPECT_EQ(ier, D::DOR_OK);
  EXPECT_TRUE(choix.moteur);
  EXPECT_TRUE(choix.par_moteur(0) && choix.par_moteur(1));
  EXPECT_DOUBLE_EQ(ymin, 0.5);
  EXPECT_DOUBLE_EQ(ymax, 17.5);
  // Bc, French rule of class 1: 3.0 m one lane of 3.0; 10.5 m three lanes
  // of 3.5; in deck order.
  using Z = std::array<double, 4>;
  EXPECT_EQ(zones_moteur(1), (std::vector<Z>{{0.5, 3.5, 1, 3.0}, {7.0, 17.5, 3, 3.5}}));
  EXPECT_EQ(TRQ_CHT::LOC_DONNER_CHARGEMENT(1)->CODE_CHARGE, 1020);
  EXPECT_EQ(TRQ_CHT::LOC_DONNER_CHARGEMENT(1)->MODE_CAMION, 0);  // both directions
  // LM1, Eurocode rule: 10.5 m would give three lanes of 3.0, the deck imposes 2.
  EXPECT_EQ(zones_moteur(2), (std::vector<Z>{{7.0, 17.5, 2, 3.0}}));
  EXPECT_EQ(TRQ_CHT::LOC_DONNER_CHARGEMENT(2)->CODE_CHARGE, 6010);
  EXPECT_EQ(TRQ_CHT::LOC_DONNER_CHARGEMENT(3), nullptr);
  // The same deck in bridge class 2: 10.5 m gives 2 lanes of 5.25.
  D::SURCH_LECTURE_SURCH_DORMEL(pont(t.TAB_ZONES, 2), 210, std::vector<T_SURCHG>{bc}, std::vector<char>{1}, {}, choix,
                                ymin, ymax, ier);
  EXPECT_EQ(zones_moteur(1), (std::vector<Z>{{0.5, 3.5, 1, 3.0}, {7.0, 17.5, 2, 5.25}}));
  // Without the diffusion the Bc case keeps the own path, LM1 the engine.
  T::QORTAB_RAZLONGDIFF();
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, c, ok, {}, choix, ymin, ymax, ier);
  EXPECT_EQ(ier, D::DOR_OK);
  EXPECT_TRUE(choix.moteur);
  EXPECT_FALSE(choix.par_moteur(0));
  EXPECT_TRUE(choix.par_moteur(1));
  // The empty case read on the engine: the reading stops there with status 50.
  T::QORTAB_STOCKERLONGDIFF(0.5);
  ok = {1, 1, 1};
  ::testing::internal::CaptureStdout();
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, c, ok, {}, choix, ymin, ymax, ier);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, D::DOR_CAS_SANS_ZONE);
  // The case named, and the word that gives its zones.
  EXPECT_NE(sortie.find(" Cas non programme : aucune zone definie pour surch : " + std::to_string(vide.NUM_EXT)),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("ZONE et leurs numeros"), std::string::npos) << sortie;
}

TEST_F(Chemin, EngineErrorsLeftInTheRegisterStopTheReading) {
  const auto t = pont({{0, 3.0, 0, 0, 1.5}});
  auto bc = cas(1, 1);
  bc.TAB_NUM_INT_ZONE_CHARGE = {1};
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_TAB::TRQ_TAB_VIDER_TABLIER(1);
  TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_LI_UNITAIRES);
  double ymin = 0, ymax = 0;
  int ier = -1;
  D::Choix choix;
  D::SURCH_FORCER_DORMEL(true);
  ::testing::internal::CaptureStdout();
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, std::vector<T_SURCHG>{bc}, std::vector<char>{1}, {}, choix, ymin, ymax, ier);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, D::DOR_REPARTITION_INTERDITE);
  EXPECT_NE(sortie.find("erreur initialisation DORMEL - code = 1030"), std::string::npos) << sortie;
  // Deck 1 was not defined.
  TRQ_TAB::TRQ_T_TABLIER* tablier = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, tablier);
  EXPECT_TRUE(tablier == nullptr || tablier->SURFACES.SURFACES.empty());
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  // A deck without zones.
  D::SURCH_LECTURE_SURCH_DORMEL(pont({}), 210, std::vector<T_SURCHG>{bc}, std::vector<char>{1}, {}, choix, ymin, ymax,
                                ier);
  EXPECT_EQ(ier, D::DOR_ZONES);
}

TEST_F(Chemin, EngineCodeOfEachDistributedLoad) {
  // One zone 10.5 m wide; the diffusion of 0.5 m sends every case to the
  // engine. The Eurocode footway and crowd loads (47 to 50) take their own
  // engine codes and the Eurocode lane rule (three lanes of 3.0 m); the
  // crowd loads neither diffusion nor traffic class.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  const auto t = pont({{0, 10.5, 0, 0, 5.25}});
  T::QORTAB_STOCKERLONGDIFF(0.5);
  struct Ligne {
    std::int32_t code, moteur;
    double diffusion;
    int voies;
    double largeur;
  };
  const std::vector<Ligne> lignes = {
      {35, 5010, 0.5, 3, 3.5},  // A(l), French rule of class 1
      {47, 5220, 0.5, 3, 3.0},  {48, 5230, 0.5, 3, 3.0},  {49, 5240, 0.0, 3, 3.0},
      {50, 5250, 0.0, 3, 3.0},  {51, 6010, 0.5, 3, 3.0},  // LM1 without its options record
      {56, 5050, 0.5, 3, 3.5},  // a generalised load
  };
  std::vector<T_SURCHG> c;
  for (const Ligne& l : lignes) {
    c.push_back(cas(4, l.code));
    c.back().TAB_NUM_INT_ZONE_CHARGE = {1};
    c.back().NUM_EXT = 900 + l.code;
  }
  double ymin = 0, ymax = 0;
  int ier = -1;
  D::Choix choix;
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, c, std::vector<char>(c.size(), 1), {}, choix, ymin, ymax, ier);
  ASSERT_EQ(ier, D::DOR_OK);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const Ligne& l = lignes[i];
    SCOPED_TRACE(::testing::Message() << "code " << l.code);
    const auto* L = TRQ_CHT::LOC_DONNER_CHARGEMENT(int(i) + 1);
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->CODE_CHARGE, l.moteur);
    EXPECT_DOUBLE_EQ(L->LONG_DIFFUSION, l.diffusion);
    EXPECT_EQ(zones_moteur(int(i) + 1), (std::vector<std::array<double, 4>>{{0.0, 10.5, double(l.voies), l.largeur}}));
  }
}

TEST_F(Chemin, SpecialVehicleOfLm3FromItsOptionsRecord) {
  // Zones 0.5-3.5 and 5-13 (width 8). Case 5 is LM3 with the standard
  // vehicle 1 (engine truck 4010), weighted 1.2, 25 m excluded, its lateral
  // bounds in zone 2 given as fractions 0.25 and 1.5 of its width: a = 2,
  // b = 12 kept to 8, so the bounds are 5 + 2 = 7 and 13 - (8 - 8) = 13.
  namespace LM = SURCH_DORMEL_QORLM_MOD;
  LM::QORLM_RAZSURCHEC1();
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  const auto t = pont({{0, 3.0, 0, 0, 2.0}, {0, 8.0, 0, 0, 9.0}});
  int ier = -1;
  LM::QORLM_STOCKERLM3OPTIONS(5, 44, 1, 0, false, 1.2, 25.0, ier);
  ASSERT_EQ(ier, LM::QORLM_OK);
  LM::QORLM_LM3_YVS(true, false, 0.25, 1.5, true, 2, false, 0, 0, 463, 0.0);
  auto lm3 = cas(4, 53);
  lm3.TAB_NUM_INT_ZONE_CHARGE = {2};
  lm3.NUM_EXT = 5;
  double ymin = 0, ymax = 0;
  D::Choix choix;
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, std::vector<T_SURCHG>{lm3}, std::vector<char>{1}, {}, choix, ymin, ymax, ier);
  ASSERT_EQ(ier, D::DOR_OK);
  const auto* L = TRQ_CHT::LOC_DONNER_CHARGEMENT(1);
  ASSERT_NE(L, nullptr);
  EXPECT_EQ(L->CODE_CHARGE, 6040);
  EXPECT_EQ(L->VS.ID_VS, 4010);
  EXPECT_DOUBLE_EQ(L->VS.COEF_VS, 1.2);
  EXPECT_DOUBLE_EQ(L->VS.DEMI_LONGUEUR_EXCLUE, 25.0);
  EXPECT_TRUE(L->VS.OPT_Y_LIM_VS);
  EXPECT_DOUBLE_EQ(L->VS.Y_LIM_VS[0], 7.0);
  EXPECT_DOUBLE_EQ(L->VS.Y_LIM_VS[1], 13.0);
  // Bounds in a zone the deck does not have: message 4006 with the zone, status 6.
  LM::QORLM_LM3_YVS(true, false, 0.25, 1.5, true, 7, false, 0, 0, 463, 0.0);
  ::testing::internal::CaptureStdout();
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, std::vector<T_SURCHG>{lm3}, std::vector<char>{1}, {}, choix, ymin, ymax, ier);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, D::DOR_ZONE_VS);
  EXPECT_NE(sortie.find("erreur definition du convoi"), std::string::npos) << sortie;
  // A value kind the engine has no rule for (a keyword other than the four): status 20.
  LM::QORLM_STOCKERLM3OPTIONS(5, 1, 1, 0, false, 1.2, 25.0, ier);
  ::testing::internal::CaptureStdout();
  D::SURCH_LECTURE_SURCH_DORMEL(t, 210, std::vector<T_SURCHG>{lm3}, std::vector<char>{1}, {}, choix, ymin, ymax, ier);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Chargement EC1 non programme"), std::string::npos);
  EXPECT_EQ(ier, D::DOR_EC1_GENRE);
  LM::QORLM_RAZSURCHEC1();
}

}  // namespace
