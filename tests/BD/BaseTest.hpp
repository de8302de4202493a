// Test fixture of the structure-database tests: a fresh working directory
// with base 1 open on BASEIND / BASEDAT.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"

namespace qor_test_bd {

inline void OUVRIR_BASE(bool creation, int& ier) {
  VLD_OUVERTURE_BASE(creation, 1, 61, 7, "BASEIND", 62, 7, "BASEDAT", ier);
}

// A fresh working directory named after the running test, with base 1 open
// on BASEIND / BASEDAT; the directory and the base go at the end.
class RepertoireBase {
 public:
  void ouvrir(const char* prefixe = "qor_bd_") {
    namespace fs = std::filesystem;
    ancien_ = fs::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    rep_ = fs::temp_directory_path() /
           (prefixe + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(rep_);
    fs::create_directories(rep_);
    fs::current_path(rep_);
    if (!VLD_COM_MOD::VLD_COM_TABLES_ALLOUEES()) VLD_DEPART_A_FROID_0(1024);
    VLD_DEPART_A_FROID();
    int ier = 0;
    OUVRIR_BASE(true, ier);
    ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  }
  void fermer() {
    VLD_DEPART_A_FROID();
    std::filesystem::current_path(ancien_);
    std::error_code ec;
    std::filesystem::remove_all(rep_, ec);
  }
  const std::filesystem::path& chemin() const { return rep_; }

 private:
  std::filesystem::path ancien_, rep_;
};

// Writes the 4-byte words `mots` as the sub-entity `cle` of the entity `nom`
// of base 1 (slot 2, closed again): a damaged record for a reader to refuse.
inline void ECRIRE_MOTS(std::string_view nom, int cle, std::vector<std::int32_t> mots) {
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 2, nom, int(nom.size()), ier);
  ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  VLD_OUVERTURE_S_ENTITE(2, cle, 4, ier);
  ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  VLD_TRANSFERT_ENTIER(mots.data(), std::int32_t(mots.size()), ier);
  ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  VLD_FERMETURE_S_ENTITE(ier);
  ASSERT_EQ(ier, 0);
  VLD_FERMETURE_CONNEXION(2, ier);
  ASSERT_EQ(ier, 0);
}

// A count no record can hold.
inline constexpr std::int32_t COMPTE_ENORME = 2147483647;

// A damaged record for a reader: what is damaged, its words, the status the
// reader must give.
struct RecordAbime {
  const char* quoi;
  std::vector<std::int32_t> mots;
  int ier;
};

// Writes each record as the sub-entity `cle` of `nom` and checks the status
// that `lire()` (the reader of that key) returns.
template <class Lire>
void ESSAYER_RECORDS(std::string_view nom, int cle, std::initializer_list<RecordAbime> cas, Lire lire) {
  for (const RecordAbime& c : cas) {
    SCOPED_TRACE(c.quoi);
    ECRIRE_MOTS(nom, cle, c.mots);
    EXPECT_EQ(lire(), c.ier);
  }
}

class BaseTest : public ::testing::Test {
 protected:
  void SetUp() override { base_.ouvrir(); }
  void TearDown() override { base_.fermer(); }
  RepertoireBase base_;
};

}  // namespace qor_test_bd
