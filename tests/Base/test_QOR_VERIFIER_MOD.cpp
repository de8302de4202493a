// The named check of what cannot happen: true and silent when it holds;
// false, counted and reported with its text, condition, file and line when
// it fails.
#include <gtest/gtest.h>

#include <string>

#include "Base/QOR_VERIFIER_MOD.hpp"

namespace {
std::string dernier;
void CAPTER(std::string_view r) { dernier = r; }
}  // namespace

TEST(Verifier, VraiSilencieuxFauxRapporte) {
  QOR_VERIFIER_MOD::QOR_VERIFIER_RAPPORTEUR(CAPTER);
  dernier.clear();
  const int avant = QOR_VERIFIER_MOD::QOR_VERIFIER_NB_ECHECS();
  const int i = 3;
  EXPECT_TRUE(QOR_VERIFIER(i >= 1, "rang"));
  EXPECT_EQ(dernier, "");
  EXPECT_EQ(QOR_VERIFIER_MOD::QOR_VERIFIER_NB_ECHECS(), avant);
  EXPECT_FALSE(QOR_VERIFIER(i < 1, "rang hors de la liste"));
  EXPECT_EQ(QOR_VERIFIER_MOD::QOR_VERIFIER_NB_ECHECS(), avant + 1);
  EXPECT_EQ(dernier.rfind("rang hors de la liste (i < 1, ", 0), 0u) << dernier;
  EXPECT_NE(dernier.find("test_QOR_VERIFIER_MOD.cpp:"), std::string::npos) << dernier;
  QOR_VERIFIER_MOD::QOR_VERIFIER_RAPPORTEUR(nullptr);
}
