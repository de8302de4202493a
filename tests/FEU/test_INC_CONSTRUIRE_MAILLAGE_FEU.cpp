// The temperature fields of the fire sections of a fire, through the
// database: a slab whose lower face is held at 1000 degrees for 30 minutes
// against the semi-infinite closed form, its mesh stored and read back on
// the next run, a run of a given duration kept apart from the fire's own
// temperatures, the walk over sections 3 and 7, and the failures (a missing
// fire, exposure, material, a section of no mesh type).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ESSAI_FEU.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/INC_INCENDIE_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace {

using essai_feu::Feu;
namespace EXPO = FEU_EXPOSITION_MOD;
namespace SEC = SEC_SECTION_MOD;

class IncConstruire : public Feu {
 protected:
  void SetUp() override {
    Feu::SetUp();
    // Fire 4 of 30 minutes from 0 degrees, exposure 1 the lower face's wall
    // held at 1000 degrees, material 2.
    donnees_paroi_1000();
  }
  // A slab 0.4 thick and 0.1 wide, meshed at h, its lower face exposed to
  // `expo`, its upper one adiabatic.
  void dalle(std::int32_t numero, double h, std::int32_t expo = 1, std::int32_t type = SEC::SEC_DALLE) {
    SEC::SEC_SECTION_STR s;
    s.TYPE_SECTION = type, s.EPAISSEUR = 0.4, s.LARGEUR = 0.1, s.PAS_MAILLAGE = h, s.NUM_MATERIAU = 2;
    s.NUM_EXPOSITION = {expo, 0};
    int ier = -1;
    SEC::SEC_ECRIRE_EN_BD(s, numero, ier);
    ASSERT_EQ(ier, 0);
  }
  std::vector<double> temperatures(std::int32_t feu, std::int32_t section, std::vector<double>* maxi = nullptr) {
    std::int32_t n = -1;
    int ier = -1;
    std::vector<double> T;
    SEC::SEC_LECTURE_EN_BD_TEMPERATURE(feu, section, n, ier, &T, maxi);
    return ier == 0 ? T : std::vector<double>{};
  }
  int construire(std::int32_t feu, std::optional<double> duree = std::nullopt) {
    int ier = -1;
    ::testing::internal::CaptureStdout();
    INC_INCENDIE_MOD::INC_CONSTRUIRE_MAILLAGE_FEU(feu, ier, duree);
    sortie = ::testing::internal::GetCapturedStdout();
    return ier;
  }
  std::string sortie;
};

TEST_F(IncConstruire, DalleContreLeCorpsSemiInfini_EtSonMaillageGarde) {
  dalle(3, 0.005);
  ASSERT_EQ(construire(4), 0) << sortie;
  // The mesh stored under the section, the section pointing at it.
  EXPECT_EQ(section(3).NUM_MAILLAGE, 3);
  std::array<char, 256> message;
  FEU_MAILLAGE_MOD::Maillage m;
  int ier = -1;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
  bool existe = false;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(*m, 3, existe, ier, message);
  ASSERT_TRUE(existe);
  ASSERT_EQ(m->NBMAILLES, 80);
  std::vector<double> maxi;
  const std::vector<double> T = temperatures(4, 3, &maxi);
  ASSERT_EQ(T.size(), 80u);
  const double r = 2 * std::sqrt(1.5 / 2e6 * 1800);
  for (int i = 1; i <= 80; ++i) {
    EXPECT_NEAR(T[size_t(i - 1)], 1000 * std::erfc((m->point(1, i) + 0.2) / r), 3.0) << i;
    EXPECT_NEAR(maxi[size_t(i - 1)], T[size_t(i - 1)], 1e-9) << i;
  }
  // The next run reads the stored mesh: a new mesh step changes nothing.
  SEC::SEC_SECTION_STR s = section(3);
  s.PAS_MAILLAGE = 0.02;
  SEC::SEC_ECRIRE_EN_BD(s, 3, ier);
  ASSERT_EQ(construire(4), 0) << sortie;
  EXPECT_EQ(temperatures(4, 3), T);
  // A run of a given duration (a negative one is 0) keeps the fire's own.
  ASSERT_EQ(construire(4, -5.0), 0) << sortie;
  EXPECT_EQ(temperatures(4, 3), T);
  const std::vector<double> T0 = temperatures(INC_INCENDIE_MOD::INC_NUMERO_TEMPERATURES(4, true), 3);
  ASSERT_EQ(T0.size(), 80u);
  for (double v : T0) EXPECT_NEAR(v, 0.0, 1e-9);
}

TEST_F(IncConstruire, ParcoursDesSectionsEtMaillageDUneAutre) {
  EXPECT_EQ(construire(4), 0);  // no section: nothing to do
  dalle(3, 0.05);
  dalle(7, 0.1);
  ASSERT_EQ(construire(4), 0) << sortie;
  EXPECT_EQ(temperatures(4, 3).size(), 8u);
  EXPECT_EQ(temperatures(4, 7).size(), 4u);
  // Section 7 told to use section 3's mesh: read there, stored under 7.
  SEC::SEC_SECTION_STR s = section(7);
  s.NUM_MAILLAGE = 3;
  int ier = -1;
  SEC::SEC_ECRIRE_EN_BD(s, 7, ier);
  ASSERT_EQ(construire(4), 0) << sortie;
  EXPECT_EQ(section(7).NUM_MAILLAGE, 7);
  EXPECT_EQ(temperatures(4, 7), temperatures(4, 3));
}

TEST_F(IncConstruire, Echecs) {
  struct Cas {
    const char* nom;
    std::int32_t expo, type, materiau;
    int statut;
    const char* texte;
  };
  for (const Cas& c : std::vector<Cas>{
           {"exposition absente", 9, SEC::SEC_DALLE, 2, 10, "exposition au feu          9 non definie"},
           {"materiau absent", 1, SEC::SEC_DALLE, 5, 10, "materiau          5 non defini"},
           {"pas de maillage", 1, SEC::SEC_POLYGONE, 2, 9, "feu          4 : taille maille"},
       }) {
    dalle(3, 0.05, c.expo, c.type);
    SEC::SEC_SECTION_STR s = section(3);
    s.NUM_MATERIAU = c.materiau;
    int ier = -1;
    SEC::SEC_ECRIRE_EN_BD(s, 3, ier);
    EXPECT_EQ(construire(4), c.statut) << c.nom;
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << c.nom << ": " << sortie;
  }
  // A missing exposure is found before any mesh is made; the section before
  // it is complete.
  dalle(3, 0.05);
  dalle(8, 0.05, 9);
  EXPECT_EQ(construire(4), 10);
  EXPECT_EQ(section(8).NUM_MAILLAGE, 0);
  EXPECT_EQ(temperatures(4, 3).size(), 8u);
  // No such fire: nothing said.
  EXPECT_EQ(construire(99), 25);
  EXPECT_EQ(sortie, "");
}

}  // namespace
