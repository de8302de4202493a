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

// The stored form of a record, read slot by slot with the engine's own
// transfers: sub-entity `cle` of `nom` opened for reading (slot 9); each call
// reads the next value of its type. mots() counts the 4-byte words read, to
// compare with what the writer moved (MOTS_ECRITS): a layout test reads every
// word the writer wrote and no more.
class LectureBrute {
 public:
  LectureBrute(std::string_view nom, int cle) {
    int ier = 0;
    VLD_OUVERTURE_CONNEXION(1, SLOT, nom, int(nom.size()), ier);
    EXPECT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
    if (ier == 0) VLD_OUVERTURE_S_ENTITE(SLOT, cle, 3, ier);
    EXPECT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  }
  LectureBrute(const LectureBrute&) = delete;
  LectureBrute& operator=(const LectureBrute&) = delete;
  ~LectureBrute() {
    int ier = 0;
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(SLOT, ier);
  }
  std::int32_t I() { return Is(1)[0]; }
  double D() { return Ds(1)[0]; }
  bool L() {
    bool v = false;
    VLD_TRANSFERT_LOGIQUE(&v, 1, ier_);
    verifier(1);
    return v;
  }
  std::vector<std::int32_t> Is(std::int32_t n) {
    std::vector<std::int32_t> v(std::size_t(n), -999);
    VLD_TRANSFERT_ENTIER(v.data(), n, ier_);
    verifier(n);
    return v;
  }
  std::vector<double> Ds(std::int32_t n) {
    std::vector<double> v(std::size_t(n), -999.0);
    VLD_TRANSFERT_REEL_D(v.data(), n, ier_);
    verifier(2 * std::int64_t(n));
    return v;
  }
  std::vector<bool> Ls(std::int32_t n) {
    std::vector<bool> v;
    for (std::int32_t k = 0; k < n; ++k) v.push_back(L());
    return v;
  }
  std::string C(std::int32_t n) {
    std::string s(std::size_t(n), '?');
    VLD_TRANSFERT_CARACTERE(s.data(), n, ier_);
    verifier(n);
    return s;
  }
  std::int64_t mots() const { return mots_; }

 private:
  static constexpr int SLOT = 9;
  void verifier(std::int64_t mots) {
    EXPECT_EQ(ier_, 0) << "word " << mots_ + 1 << ": " << VLD_TEXTE_DERNIERE_ERREUR();
    mots_ += mots;
  }
  int ier_ = 0;
  std::int64_t mots_ = 0;
};

// The engine's fingerprint of the words `f` moves (a write or a read), and
// their count.
struct Empreinte {
  std::uint64_t empreinte = 0;
  std::int64_t mots = 0;
};
template <class F>
Empreinte EMPREINTE_DE(F f) {
  VLD_EMPREINTE_DEMARRER();
  f();
  Empreinte e;
  VLD_EMPREINTE_ARRETER(e.empreinte, e.mots);
  return e;
}

// The 4-byte words a writer moves into the base.
template <class Ecrire>
std::int64_t MOTS_ECRITS(Ecrire ecrire) {
  return EMPREINTE_DE(ecrire).mots;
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
