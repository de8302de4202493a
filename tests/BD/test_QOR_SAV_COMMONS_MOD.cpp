// The rows of the decoding state "+j": their order and fixed sizes, the
// placeholders of owners not in the program, and an owner's installed row.
#include "BD/QOR_SAV_COMMONS_MOD.hpp"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

#include "BD/BD_NUM_MOD.hpp"
#include "BaseTest.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace C = QOR_SAV_COMMONS_MOD;

namespace {

class RangeesEtat : public qor_test_bd::BaseTest {
 protected:
  void TearDown() override {
    C::QOR_SAV_RANGEES_PAR_DEFAUT();
    BaseTest::TearDown();
  }
  // Opens sub-entity n of "+j" on slot 2 in the access mode given.
  void OUVRIR(int n, int acces) {
    int ier = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
    ASSERT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(2, n, acces, ier);
    ASSERT_EQ(ier, 0);
  }
  void FERMER() {
    int ier = 0;
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
  }
};

}  // namespace

// The rows are numbered in their stored order, rows 22 to 32 being one
// transfer of the reader's 96 words; the first group ends at row 16.
TEST_F(RangeesEtat, RowsComeInTheirStoredOrder) {
  const auto& r = C::QOR_SAV_RANGEES();
  std::vector<int> numeros;
  for (const auto& x : r) numeros.push_back(x.numero);
  std::vector<int> attendu(21);
  std::iota(attendu.begin(), attendu.end(), 1);  // 1..21
  for (int n = 22; n <= 53; ++n)
    if (n == 22 || n >= 33) attendu.push_back(n);
  EXPECT_EQ(numeros, attendu);
  // Sizes given by the stored format, in 4-byte words (an 8-byte real is two).
  const std::array<std::pair<int, int>, 13> tailles = {
      {{7, 11}, {13, 1027}, {15, 2}, {16, 12}, {17, 16}, {22, 96}, {33, 15}, {34, 40}, {39, 514}, {42, 39},
       {45, 6}, {50, 2}, {53, 9}}};
  for (const auto& [n, mots] : tailles) {
    const auto it = std::find_if(r.begin(), r.end(), [n](const auto& x) { return x.numero == n; });
    ASSERT_NE(it, r.end()) << n;
    EXPECT_EQ(it->nb_mots, mots) << "row " << n;
  }
}

// Each row's transfer writes exactly its fixed size: a marker written after
// it is found again after skipping that many words.
TEST_F(RangeesEtat, EachRowWritesItsFixedSize) {
  for (const auto& r : C::QOR_SAV_RANGEES()) {
    SCOPED_TRACE(r.numero);
    OUVRIR(1, 4);
    int ier = 0;
    ASSERT_TRUE(r.transfert(0, ier));
    std::int32_t marque = 0x5A5A5A + r.numero;
    VLD_TRANSFERT_ENTIER(&marque, 1, ier);
    ASSERT_EQ(ier, 0);
    FERMER();
    OUVRIR(1, 3);
    VLD_SAUT_EN_LECTURE(VLD_COM_MOD::TYPE_ENTIER, r.nb_mots, ier);
    ASSERT_EQ(ier, 0);
    std::int32_t lu = 0;
    VLD_TRANSFERT_ENTIER(&lu, 1, ier);
    EXPECT_EQ(lu, marque);
    FERMER();
  }
}

// A placeholder writes its owner's defaults (the drawing output row holds
// the drawing units 69 to 79) and reads into nothing; an owner above the
// database installs its own row; rows of the owners below cannot be taken.
TEST_F(RangeesEtat, PlaceholdersAndInstalledRows) {
  OUVRIR(1, 4);
  int ier = 0;
  const auto& rangees = C::QOR_SAV_RANGEES();
  const auto ligne = [&](int n) {
    return *std::find_if(rangees.begin(), rangees.end(), [n](const auto& x) { return x.numero == n; });
  };
  ASSERT_TRUE(ligne(34).transfert(0, ier));
  FERMER();
  OUVRIR(1, 3);
  std::array<std::int32_t, 40> mots{};
  VLD_TRANSFERT_ENTIER(mots.data(), 40, ier);
  FERMER();
  EXPECT_EQ(mots[2], 69);
  EXPECT_EQ(mots[12], 79);
  EXPECT_EQ(mots[13], 0);

  std::int32_t cables = 12;
  EXPECT_TRUE(C::QOR_SAV_INSTALLER_RANGEE(44, [&](int, int& e) {
    VLD_MODULE::GEN_TRANSFERT(cables, e);
    return e == 0;
  }));
  EXPECT_FALSE(C::QOR_SAV_INSTALLER_RANGEE(7, [](int, int&) { return true; }));
  EXPECT_FALSE(C::QOR_SAV_INSTALLER_RANGEE(60, [](int, int&) { return true; }));
  OUVRIR(1, 4);
  ASSERT_TRUE(ligne(44).transfert(0, ier));
  FERMER();
  cables = 0;
  OUVRIR(1, 3);
  ASSERT_TRUE(ligne(44).transfert(1, ier));
  FERMER();
  EXPECT_EQ(cables, 12);
}

// The model's rows go to the model's own variables.
TEST_F(RangeesEtat, ModelRowsRoundTrip) {
  namespace M = MDL_MODELE_MOD;
  M::MDL_MODELE_REINITIALISER();
  M::MDL_DIMENSIONS_STRUCTURE = {10, 8, 4, 3, 3, 2, 5, 310, 3, 6, 21};
  M::MDL_OPTIONS_CALCUL[3] = 44;
  M::MDL_NB_POINTS_ETUDE = 9;
  OUVRIR(1, 4);
  int ier = 0;
  C::QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(0, ier);
  ASSERT_EQ(ier, 0);
  FERMER();
  M::MDL_MODELE_REINITIALISER();
  OUVRIR(1, 3);
  C::QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(1, ier);
  ASSERT_EQ(ier, 0);
  FERMER();
  EXPECT_EQ(M::MDL_NB_MAX_BAR, 8);
  EXPECT_EQ(M::MDL_NB_APPUI, 2);
  EXPECT_EQ(M::MDL_DIMENSIONS_STRUCTURE.nb_autre, 5);
  EXPECT_EQ(M::MDL_TYPE_PB, 310);
  EXPECT_EQ(M::MDL_NB_DDL_SYM, 21);
  EXPECT_EQ(M::MDL_OPTIONS_CALCUL[3], 44);
  EXPECT_EQ(M::MDL_NB_POINTS_ETUDE, 9);
  M::MDL_MODELE_REINITIALISER();
}

// Row 50 is the relative tolerance of qor.par, read by the fire's hot secant
// characteristics: it comes back with the state; a state saved before the
// row held it (0 there) leaves the parameter file's value.
TEST_F(RangeesEtat, ToleranceRelativeRoundTrip) {
  namespace P = QOR_PARAMETRES_MOD;
  const auto& rangees = C::QOR_SAV_RANGEES();
  const auto& r = *std::find_if(rangees.begin(), rangees.end(), [](const auto& x) { return x.numero == 50; });
  EXPECT_FALSE(C::QOR_SAV_INSTALLER_RANGEE(50, [](int, int&) { return true; }));  // not waiting for an owner
  P::PRECISION_RELATIVE = 7e-4;
  int ier = 0;
  OUVRIR(1, 4);
  ASSERT_TRUE(r.transfert(0, ier));
  FERMER();
  P::PRECISION_RELATIVE = 1e-3;
  OUVRIR(1, 3);
  ASSERT_TRUE(r.transfert(1, ier));
  FERMER();
  EXPECT_EQ(P::PRECISION_RELATIVE, 7e-4);
  qor_test_bd::ECRIRE_MOTS("+j", 1, {0, 0});
  OUVRIR(1, 3);
  ASSERT_TRUE(r.transfert(1, ier));
  FERMER();
  EXPECT_EQ(P::PRECISION_RELATIVE, 7e-4);
  P::QOR_PARAMETRES_DEFAUTS();
}

// Row 4, the largest record number, is the engine's of the run that reads
// it: a state saved by a run of a smaller base (262144 keys) leaves this
// run's 786432, so the cases above 262144 stay found by their number.
TEST_F(RangeesEtat, TheLargestRecordNumberIsTheReadingRunsOwn) {
  const auto& rangees = C::QOR_SAV_RANGEES();
  const auto& r = *std::find_if(rangees.begin(), rangees.end(), [](const auto& x) { return x.numero == 4; });
  std::int32_t& limite = VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;  // BD_NUM_MAX reads it
  const std::int32_t garde = limite;
  limite = 262144;
  int ier = 0;
  OUVRIR(1, 4);
  ASSERT_TRUE(r.transfert(0, ier));
  FERMER();
  OUVRIR(1, 3);
  std::int32_t ecrit = 0;
  VLD_TRANSFERT_ENTIER(&ecrit, 1, ier);
  FERMER();
  EXPECT_EQ(ecrit, 262144);  // the stored layout keeps its word
  limite = 786432;
  OUVRIR(1, 3);
  ASSERT_TRUE(r.transfert(1, ier));
  FERMER();
  EXPECT_EQ(BD_NUM_MOD::BD_NUM_MAX, 786432);
  limite = garde;
}

// The texts an owner keeps in CAR: put there in row order before a save, the
// first that finds no room failing it; taken back after a restore; a pair
// installed replaces the one before and hands it back.
TEST_F(RangeesEtat, TextsInCar) {
  std::vector<int> ordre;
  const auto paire = [&](int n, bool place) {
    return C::TextesCar{.vers_car = [&ordre, n, place](CAR_MOD::TabCar&) { return ordre.push_back(n), place; },
                        .depuis_car = [&ordre, n](const CAR_MOD::TabCar&) { ordre.push_back(-n); }};
  };
  EXPECT_FALSE(C::QOR_SAV_INSTALLER_TEXTES(40, paire(40, true)).vers_car);
  EXPECT_FALSE(C::QOR_SAV_INSTALLER_TEXTES(34, paire(34, true)).vers_car);
  EXPECT_FALSE(C::QOR_SAV_INSTALLER_TEXTES(7, paire(7, true)).vers_car);  // the model's row: refused
  int ier = -1;
  C::QOR_SAV_TEXTES_VERS_CAR(CAR_MOD::CAR, ier);
  EXPECT_EQ(ier, 0);
  C::QOR_SAV_TEXTES_DEPUIS_CAR(CAR_MOD::CAR);
  EXPECT_EQ(ordre, (std::vector<int>{34, 40, -34, -40}));
  ordre.clear();
  EXPECT_TRUE(C::QOR_SAV_INSTALLER_TEXTES(34, paire(34, false)).vers_car);
  C::QOR_SAV_TEXTES_VERS_CAR(CAR_MOD::CAR, ier);
  EXPECT_EQ(ier, C::SAV_FICHIERS_CAR);
  EXPECT_EQ(ordre, std::vector<int>{34});
}
