// The generalised-stress definitions a run reads once.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Dynamique/QOR_DYN_RESU_MOD.hpp"

// The definitions read once for a run: all of them in order; their owner
// absent says so (2190) and gives none; a definition that cannot be read is
// a failure, never an empty list taken for "no definitions".
TEST(DefinitionsContrG, ReadOnceOwnerAbsentOrFailing) {
  namespace V = BD_VOISINS_RESULTATS_MOD;
  V::BD_VOISINS_RESULTATS_DESINSTALLER();
  int ier = -1;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier).empty());
  const std::string absent = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_NE(absent.find("contraintes generalisees"), std::string::npos) << absent;

  int echec = 0;
  V::VOISINS().QOR_CTRG_RECHERCHE_EN_BD.installer([](std::vector<std::int32_t>& n, int& e) { n = {3, 7}, e = 0; });
  V::VOISINS().QOR_CTRG_LIRE_EN_BD.installer([&echec](std::int32_t n, V::DefinitionContrG& d, bool& trouve, int& e) {
    d.numero = n, trouve = true, e = n == 7 ? echec : 0;
  });
  const auto defs = QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier);
  EXPECT_EQ(ier, 0);
  ASSERT_EQ(defs.size(), 2u);
  EXPECT_EQ(defs[1].numero, 7);
  echec = 2;
  EXPECT_TRUE(QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier).empty());
  EXPECT_EQ(ier, 2);
  V::BD_VOISINS_RESULTATS_DESINSTALLER();
}
