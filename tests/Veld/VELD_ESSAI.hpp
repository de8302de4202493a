// Test fixture of the keyed database engine: a fresh base in a private
// directory, small capacities unless a test asks for others, and helpers to
// write and read whole sub-entities.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace essai {

namespace fs = std::filesystem;
using namespace VLD_COM_MOD;

// Sets the capacities and (re)allocates the tables for them.
inline void capacites(std::int32_t max_cles, std::int32_t max_s_entite = 262144,
                      std::int32_t max_bloc = 262144) {
  VLD_COM_DESALLOUER_VELD_INI();
  VLD_PARAMETRES_MOD::VLD_PAR_MAX_CLES = max_cles;
  VLD_PARAMETRES_MOD::VLD_PAR_MAX_DICO = max_cles / 2;
  VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE = max_s_entite;
  VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC = max_bloc;
  VLD_COM_ALLOUER_VELD_INI();
}

// A private directory with a base BASEIND / BASEDAT on units 61 / 62.
class Base : public ::testing::Test {
 protected:
  fs::path dir;
  std::string ind, dat;

  // Capacity of the base created by SetUp (keys); 0: no base is opened.
  virtual std::int32_t capacite() { return 1024; }

  void SetUp() override {
    char modele[] = "/tmp/veld_essai_XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    dir = modele;
    ind = (dir / "BASEIND").string();
    dat = (dir / "BASEDAT").string();
    VLD_DEPART_A_FROID();
    if (capacite() > 0) {
      capacites(capacite());
      ouvrir(true);
    }
  }
  void TearDown() override {
    VLD_DEPART_A_FROID();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  int ouvrir(bool creation) {
    int ier = 0;
    VLD_OUVERTURE_BASE(creation, 1, 61, int(ind.size()), ind, 62, int(dat.size()), dat, ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
  int fermer() {
    int ier = 0;
    VLD_FERMETURE_BASE(1, ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
  // Closes and opens the base again, as a later run would.
  void rouvrir() {
    ASSERT_EQ(fermer(), 0);
    ASSERT_EQ(ouvrir(false), 0);
  }
  // Makes every data record write fail (the data file seen read-only) until
  // retablir(); reads still work.
  int sauve_ = -1;
  void casser_ecritures() {
    const int fd = VK_DESCRIPTEUR(62);
    sauve_ = ::dup(fd);
    const int ro = ::open(dat.c_str(), O_RDONLY);
    ::dup2(ro, fd);
    ::close(ro);
  }
  void retablir() {
    ::dup2(sauve_, VK_DESCRIPTEUR(62));
    ::close(sauve_);
    sauve_ = -1;
  }
  int connecter(int slot, const std::string& nom) {
    int ier = 0;
    VLD_OUVERTURE_CONNEXION(1, slot, nom, int(nom.size()), ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
  int deconnecter(int slot) {
    int ier = 0;
    VLD_FERMETURE_CONNEXION(slot, ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
  int ouvrir_se(int slot, int num, int mode) {
    int ier = 0;
    VLD_OUVERTURE_S_ENTITE(slot, num, mode, ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
  int fermer_se() {
    int ier = 0;
    VLD_FERMETURE_S_ENTITE(ier);
    return ier == 0 ? 0 : VLD_EXT_CODE_ERREUR();
  }
  // Writes integers as sub-entity num in the given mode and closes it.
  int ecrire(int slot, int num, std::vector<std::int32_t> v, int mode = ACCES_MISE_A_JOUR) {
    int code = ouvrir_se(slot, num, mode);
    if (code != 0) return code;
    int ier = 0;
    VLD_TRANSFERT_ENTIER(v.data(), std::int32_t(v.size()), ier);
    if (ier != 0) {
      code = VLD_EXT_CODE_ERREUR();
      int ign = 0;
      VLD_FERMETURE_S_ENTITE(ign);
      return code;
    }
    return fermer_se();
  }
  // Reads n integers of sub-entity num.
  std::vector<std::int32_t> lire(int slot, int num, std::int32_t n, int* code = nullptr) {
    std::vector<std::int32_t> v(std::size_t(n), 0);
    int c = ouvrir_se(slot, num, ACCES_LECTURE);
    if (c == 0) {
      int ier = 0;
      VLD_TRANSFERT_ENTIER(v.data(), n, ier);
      if (ier != 0) c = VLD_EXT_CODE_ERREUR();
      int ign = 0;
      VLD_FERMETURE_S_ENTITE(ign);
    }
    if (code) *code = c;
    return v;
  }
  bool existe(int slot, int num) {
    std::int32_t e = 0;
    int ier = 0;
    VLD_EXISTENCE_S_ENTITE(slot, num, e, ier);
    EXPECT_EQ(ier, 0);
    return e == -1;
  }
  // Number of blocks stored for sub-entity num of a connection.
  int nb_blocs(int slot, int num) {
    int n = 0;
    for (std::int32_t p = 1; p <= VLD902_NB_ENREGIST_DATA_ACTIF; ++p) {
      const std::int32_t s = VLD903_VPOINT[p];
      if (VLD908_DICTIO[VLD903_VNEDIC[s]] == VLD909_ENTITE[slot] && VLD903_VNSENT[s] == num) ++n;
    }
    return n;
  }
  static std::vector<std::int32_t> suite(int n, int depart = 1) {
    std::vector<std::int32_t> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[std::size_t(i)] = depart + i;
    return v;
  }
};

// Allocated bytes of a file (its holes take none).
inline std::int64_t octets_alloues(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0) return -1;
  return std::int64_t(st.st_blocks) * 512;
}

inline std::int64_t taille(const std::string& chemin) {
  struct stat st {};
  if (::stat(chemin.c_str(), &st) != 0) return -1;
  return std::int64_t(st.st_size);
}

// Checks invariants 1 to 8 of the directory and dictionary; "" when they hold.
std::string verifier_repertoire();

}  // namespace essai
