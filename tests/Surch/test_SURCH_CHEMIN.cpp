// The choice of a moving-load run's path: the own influence-line path, or
// the traffic engine for decks with transverse distributions or a diffusion
// length, Eurocode models, or a run forced through the engine.
#include <gtest/gtest.h>

#include <vector>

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
  // UTILISER_DORMEL after the choice for these cases on a plane frame.
  static bool choix(const std::vector<T_SURCHG>& c, std::int32_t type_pb = 210) {
    int ier = -1;
    D::SURCH_CHOISIR_CHEMIN(type_pb, c, ier);
    EXPECT_EQ(ier, D::DOR_OK);
    return D::UTILISER_DORMEL;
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
    D::SURCH_CHOISIR_CHEMIN(type_pb, c, ier);
    EXPECT_EQ(ier, D::DOR_REPARTITION_INTERDITE);
    EXPECT_FALSE(D::UTILISER_DORMEL);
  }
}

}  // namespace
