// Damaged projects: a small project saved by the program itself is opened
// again after one byte or one 4-byte field of its files has been changed,
// over and over, in this process. Every opening either gives back the same
// model (its geometry listing unchanged) or is refused with a status; none
// crashes (the suite runs under the sanitizers), none opens a different
// model.
//
// The opening is the one a project opening makes once the project's files
// are the base: the engine opens the pair, then the decoding state and the
// structure are restored from it (PRJ_LECTURE_PROJET_BD), and the geometry is
// listed through the principal decoder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "DemarrageEssai.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/PRJ_PROJET_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Lib_principal/QOR_DECODAGE_PRINCIPAL_MOD.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::LIRE;

// Bytes of a file at an offset, read and written in place.
std::vector<char> LIRE_OCTETS(const std::string& f, std::int64_t pos, std::int64_t n) {
  std::vector<char> b(std::size_t(n), 0);
  const int fd = ::open(f.c_str(), O_RDONLY);
  if (fd >= 0) {
    (void)::pread(fd, b.data(), b.size(), off_t(pos));
    ::close(fd);
  }
  return b;
}
void ECRIRE_OCTETS(const std::string& f, std::int64_t pos, const char* b, std::int64_t n) {
  const int fd = ::open(f.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, b, std::size_t(n), off_t(pos)), n);
  ::close(fd);
}

class ProjetEndommage : public ::testing::Test {
 protected:
  static inline fs::path dir_, ancien_;
  static inline bool pret_ = false;
  static inline std::string reference_;
  static inline const std::string IND = "petit.qoi", DAT = "petit.qod";
  // What the project's files hold, to put back after each damage.
  struct Zone {
    std::string fichier;
    std::int64_t pos;
    std::vector<char> octets;
  };
  static inline std::vector<Zone> intactes_;
  static inline std::int64_t taille_ind_ = 0, taille_dat_ = 0;

  static void SetUpTestSuite() {
    ancien_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("qor_endommage_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The smallest work memory and reader tables keep the saved state small
    // (each opening reads it all).
    std::string par = LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
    for (auto [de, vers] : {std::pair{"256   3072 ", "10 64      "}, {"\n10                           input levels",
                                                                   "\n3                            input levels"},
                           {"\n100000                       list", "\n1000                         list"},
                           {"\n100000                       external", "\n1000                         external"},
                           {"\n500 1024 64 ", "\n10 1024 64  "}}) {
      const auto p = par.find(de);
      if (p == std::string::npos) return;
      par.replace(p, std::strlen(de), vers);
    }
    std::ofstream(dir_ / "qor.par") << par;
    std::ofstream(dir_ / "cadre.txt") << essai_qor::CADRE << "ENREGISTRER 'petit'\nFINIR\n";
    if (essai_qor::LANCER_QOR(dir_, {}, (dir_ / "cadre.txt").string(), dir_ / "qor.txt") != 0 ||
        !fs::exists(dir_ / IND))
      return;
    fs::remove(dir_ / "BASEIND");
    fs::remove(dir_ / "BASEDAT");
    fs::current_path(dir_);
    // The program's start, in this process: work memory, base, parameters.
    if (essai_demarrage::DEMARRER_DANS_CE_PROCESSUS() != 0) return;
    taille_ind_ = std::int64_t(fs::file_size(IND));
    taille_dat_ = std::int64_t(fs::file_size(DAT));
    intactes_ = {{IND, 0, LIRE_OCTETS(IND, 0, 4096)}};
    pret_ = true;
  }
  static void TearDownTestSuite() {
    VLD_DEPART_A_FROID();
    VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
    QOR_BLOC_MOD::QOR_LIBERER_BLOC();
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    UNITES_MOD::FERMER_TOUT();
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    fs::current_path(ancien_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void SetUp() override {
    if (!pret_) GTEST_SKIP() << "the project could not be made by the program";
  }

  // Opens the project's files as the base and restores the state from them;
  // on success `listing` is the geometry listing (page headers left out).
  // Returns the status: the engine's opening (-1) or the restore's.
  int OUVRIR(std::string& listing) {
    listing.clear();
    VLD_DEPART_A_FROID();
    int ier = 0;
    VLD_OUVERTURE_BASE(false, 1, UNITES_MOD::UNITE_BASEIND, int(IND.size()), IND, UNITES_MOD::UNITE_BASEDAT,
                       int(DAT.size()), DAT, ier);
    if (ier != 0) return -1;
    BD_NUM_MOD::BD_INCOHERENCE.clear();
    PRJ_PROJET_MOD::PRJ_LECTURE_PROJET_BD(std::int32_t(QOR_BLOC_MOD::BLOC.nb_octets()), 2, CAR_MOD::CAR,
                                          QOR_BLOC_MOD::VA, QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA, ier);
    if (ier == BD_NUM_MOD::BD_INCOHERENT) {
      EXPECT_FALSE(BD_NUM_MOD::BD_INCOHERENCE.empty());
    }
    if (ier != 0) return ier;
    QOR_BLOC_MOD::QOR_SUIVRE_ORIGINES_CALCUL();
    MDL_MODELE_MOD::MDL_REPRENDRE_ETAT_RESTAURE();
    std::istringstream console("LISTING 'geometrie.lis'\nLISTER GEOMETRIE\n");
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
    int type_calcul = 0;
    DS1_SEANCE::Seance seance;
    QOR_DECODAGE_PRINCIPAL_MOD::QOR_DECODAGE_PRINCIPAL(seance, CAR_MOD::CAR, QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA,
                                                       QOR_BLOC_MOD::VB, QOR_BLOC_MOD::KB, type_calcul, ier);
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
    std::istringstream f(LIRE("geometrie.lis"));
    for (std::string l; std::getline(f, l);)
      if (l.find("- Page") == std::string::npos) listing += l + "\n";
    fs::remove("geometrie.lis");
    return ier;
  }
  // The files as they were saved.
  static void REMETTRE() {
    VLD_DEPART_A_FROID();
    for (const Zone& z : intactes_) ECRIRE_OCTETS(z.fichier, z.pos, z.octets.data(), std::int64_t(z.octets.size()));
    fs::resize_file(IND, std::uintmax_t(taille_ind_));
    fs::resize_file(DAT, std::uintmax_t(taille_dat_));
  }
  static void GARDER(const std::string& fichier, std::int64_t pos, std::int64_t n) {
    intactes_.push_back({fichier, pos, LIRE_OCTETS(fichier, pos, n)});
  }

  // One damage: `modifier` changes the files; the opening must be refused or
  // give the reference listing back. Returns true when it was refused.
  bool ESSAYER(const std::string& quoi, const std::function<void()>& modifier) {
    SCOPED_TRACE(quoi);
    modifier();
    std::string listing;
    const int ier = OUVRIR(listing);
    REMETTRE();
    if (ier != 0) return true;
    EXPECT_EQ(listing, reference_) << "opened a different model";
    return false;
  }
};

// The byte and field changes of one region of a file: every byte of the
// first `tous` bytes inverted and every 4-byte field starting at a multiple
// of `alignement` among them set to 0, -1 and 2^31 - 1; beyond them, up to
// `fin`, one byte in `pas` inverted and one field in `pas_champs` bytes set.
struct Region {
  std::string fichier;
  std::int64_t debut, tous, fin, alignement, pas, pas_champs;
};

}  // namespace

TEST_F(ProjetEndommage, EveryDamagedOpeningIsRefusedOrGivesTheSameModel) {
  std::string listing;
  ASSERT_EQ(OUVRIR(listing), 0) << BD_NUM_MOD::BD_INCOHERENCE;
  REMETTRE();
  ASSERT_NE(listing.find(" Nombre total de noeuds :    4\n"), std::string::npos) << listing;
  ASSERT_NE(listing.find(" Nombre total de barres :    3\n"), std::string::npos) << listing;
  reference_ = listing;

  // The records of "+j" and "+k" in the data file: each key slot is the
  // record of the same number (the engine's invariant 6).
  std::vector<std::pair<std::string, std::int64_t>> records;  // (what, first byte)
  {
    int ier = 0;
    VLD_DEPART_A_FROID();
    VLD_OUVERTURE_BASE(false, 1, UNITES_MOD::UNITE_BASEIND, int(IND.size()), IND, UNITES_MOD::UNITE_BASEDAT,
                       int(DAT.size()), DAT, ier);
    ASSERT_EQ(ier, 0);
    using namespace VLD_COM_MOD;
    const std::int64_t lg = 16 * std::int64_t(VLD902_NB_POS_1_ENREG);
    // "+k": every record; "+j": the first block of the module data, of the
    // memory image and its last block (the count of characters and CAR),
    // and the fingerprint.
    std::int32_t dernier_image = 0, slot_dernier = 0;
    for (std::int32_t p = 1; p <= VLD902_NB_ENREGIST_DATA_ACTIF; ++p) {
      const std::int32_t s = VLD903_VPOINT[p];
      const std::string nom(VLD908_DICTIO[VLD903_VNEDIC[s]].data(), 2);
      const int se = VLD903_VNSENT[s], bloc = VLD903_VNBLOC[s];
      if (nom == "+j" && se == 2 && bloc > dernier_image) dernier_image = bloc, slot_dernier = s;
      if (nom == "+k" || (nom == "+j" && (bloc == 1 || se == 3)))
        records.push_back({nom + " " + std::to_string(se) + "/" + std::to_string(bloc), (std::int64_t(s) - 1) * lg});
    }
    records.push_back({"+j 2/" + std::to_string(dernier_image), (std::int64_t(slot_dernier) - 1) * lg});
    REMETTRE();
  }
  ASSERT_GE(records.size(), 8u);

  // The first 4 KB of both files: the index header (its fields follow a
  // one-character title: at any offset) and the first block of the module
  // data (sizes, units, names, then the prompt's text). Then the records of
  // the structure and of the memory image as far as they hold something.
  std::vector<Region> regions = {{IND, 0, 48, 4096, 1, 61, 244}, {DAT, 0, 160, 4096, 4, 13, 52}};
  for (const auto& [quoi, pos] : records) {
    if (pos == 0) continue;
    const auto octets = LIRE_OCTETS(DAT, pos, 4096);
    std::int64_t fin = 0;
    for (std::int64_t i = 0; i < 4096; ++i)
      if (octets[std::size_t(i)] != 0) fin = i + 1;
    regions.push_back({DAT, pos, 0, std::min<std::int64_t>((fin + 19) / 4 * 4, 4096), 4, 5, 4});
  }
  for (const Region& r : regions) GARDER(r.fichier, r.debut, r.fin);

  int refus = 0, essais = 0;
  const std::int32_t valeurs[] = {0, -1, 2147483647};
  for (const Region& r : regions) {
    for (std::int64_t i = 0; i < r.fin; i += i < r.tous ? 1 : r.pas) {
      const std::int64_t pos = r.debut + i;
      ++essais;
      refus += ESSAYER(r.fichier + " octet " + std::to_string(pos) + " inverse", [&] {
        char c = LIRE_OCTETS(r.fichier, pos, 1)[0];
        c = char(~c);
        ECRIRE_OCTETS(r.fichier, pos, &c, 1);
      });
    }
    for (std::int64_t i = 0; i + 4 <= r.fin; i += i < r.tous ? r.alignement : r.pas_champs) {
      const std::int64_t pos = r.debut + i;
      for (std::int32_t v : valeurs) {
        ++essais;
        refus += ESSAYER(r.fichier + " mot " + std::to_string(pos) + " = " + std::to_string(v),
                         [&] { ECRIRE_OCTETS(r.fichier, pos, reinterpret_cast<const char*>(&v), 4); });
      }
    }
    // The project as saved still opens after a run of damaged ones.
    ASSERT_EQ(OUVRIR(listing), 0) << r.fichier << " " << r.debut << ": " << BD_NUM_MOD::BD_INCOHERENCE;
    EXPECT_EQ(listing, reference_);
    REMETTRE();
  }
  // Most changes touch what is read: they are refused.
  EXPECT_GT(refus, essais / 2) << refus << " of " << essais;
}
