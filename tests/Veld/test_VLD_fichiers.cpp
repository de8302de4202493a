// Index and data files: formats on disk, sparse layout, opening and closing
// codes, the lock against a second run, a base left open by a killed run,
// saving, and the sparse copy.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "Base/TEXTE_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {

constexpr std::int64_t L_INDEX = 280576;

std::vector<char> tout(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(f), {});
}

// The significant bytes of a file, read around the holes of the index file:
// its header and the 37,376 bytes of each key record, at their offsets.
std::vector<char> contenu(const std::string& chemin) {
  if (chemin.find("BASEIND") == std::string::npos && chemin.find(".qoi") == std::string::npos)
    return tout(chemin);
  std::vector<char> b(static_cast<std::size_t>(std::max<std::int64_t>(taille(chemin), 0)), 0);
  std::ifstream f(chemin, std::ios::binary);
  f.read(b.data(), std::min<std::streamsize>(std::streamsize(b.size()), 80));
  if (b.size() < 80) return b;
  std::int32_t t, c;
  std::memcpy(&t, b.data(), 4);
  if (t < 0 || t > 40) return tout(chemin);
  std::memcpy(&c, b.data() + 12 + t, 4);
  for (std::int64_t r = 2; r <= c / 256 + 1 && r * L_INDEX <= std::int64_t(b.size()); ++r) {
    f.seekg((r - 1) * L_INDEX);
    f.read(b.data() + (r - 1) * L_INDEX, 37376);
  }
  return b;
}

std::int32_t mot(const std::vector<char>& b, std::int64_t pos) {
  std::int32_t v;
  std::memcpy(&v, b.data() + pos, 4);
  return v;
}

void poser_mot(const std::string& chemin, std::int64_t pos, std::int32_t v) {
  const int fd = ::open(chemin.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, &v, 4, pos), 4);
  ::close(fd);
}

// Header fields after the title: flag, W, C, N, E, D, A, F.
std::vector<std::int32_t> entete(const std::string& chemin) {
  const auto b = contenu(chemin);
  std::vector<std::int32_t> r{mot(b, 0)};
  const std::int64_t t = r[0];
  for (int i = 0; i < 8; ++i) r.push_back(mot(b, 4 + t + 4 * i));
  return r;
}

class Fichiers : public Base {};

// A fresh base left with its files closed, for tests that open it themselves.
class FichiersFermes : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(fermer(), 0);
  }
};

}  // namespace

TEST_F(Fichiers, NewBaseHasTheExactHeaderAndSparseKeyRecords) {
  const std::int32_t c = 1024, k = c / 256;
  EXPECT_EQ(taille(ind), (k + 1) * L_INDEX);
  EXPECT_EQ(taille(dat), 0);
  auto h = entete(ind);
  EXPECT_EQ(h, (std::vector<std::int32_t>{1, 0, 1024, c, 0, 0, c / 2, 0, 0}));  // open: flag 0
  EXPECT_EQ(contenu(ind)[4], 't');
  ASSERT_EQ(fermer(), 0);
  h = entete(ind);
  EXPECT_EQ(h[1], -1);  // closed: true written as all bits set
  // Key records: every integer 0 (no key, no free entry); no dictionary
  // entry is in use (A + F = 0), so no name is ever read: the records are
  // holes and the index takes the room of its header only.
  const auto b = contenu(ind);
  for (std::int64_t r = 2; r <= k + 1; ++r) {
    const std::int64_t o = (r - 1) * L_INDEX;
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(mot(b, o + 4 * i), 0);
    for (int m = 0; m < 128; ++m) ASSERT_EQ(mot(b, o + 4096 + 260 * m), 0);
  }
  EXPECT_LE(octets_alloues(ind), 8192);
  // A name written takes its record only; the other records stay holes.
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(connecter(2, "+N"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(3, 7)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  const auto c2 = contenu(ind);
  EXPECT_EQ(std::string(c2.data() + L_INDEX + 4096 + 4, 4), "+N  ");
  EXPECT_LE(octets_alloues(ind), 8192 + 40 * 1024);
}

TEST_F(Fichiers, DataRecordOfSlotNSitsAtItsOffsetAndIsOnlyPartlyWritten) {
  ASSERT_EQ(connecter(2, "+D"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(1024 * 2 + 5, 100)), 0);  // three blocks
  ASSERT_EQ(fermer(), 5);  // a connection is active
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(taille(dat), 3 * 16384);
  const auto b = contenu(dat);
  EXPECT_EQ(mot(b, 0), 100);
  EXPECT_EQ(mot(b, 4 * 1023), 100 + 1023);
  EXPECT_EQ(mot(b, 16384), 100 + 1024);
  EXPECT_EQ(mot(b, 2 * 16384 + 4 * 4), 100 + 2048 + 4);
  EXPECT_EQ(mot(b, 2 * 16384 + 4 * 5), 0);  // completion of the last block
  EXPECT_LE(octets_alloues(dat), 3 * 8192);
  // The header counts what the directory holds.
  EXPECT_EQ(entete(ind), (std::vector<std::int32_t>{1, -1, 1024, 1024, 3, 0, 512, 1, 0}));
}

TEST_F(FichiersFermes, OpeningChecksArgumentsInOrderAndTouchesNothing) {
  const auto avant = contenu(ind);
  struct Cas {
    int base, ui, ud, code;
  } cas[] = {{2, 61, 62, 13}, {1, -1, -2, 11}, {1, 61, -1, 10}, {1, 61, 61, 9}};
  for (const auto& c : cas) {
    int ier = 0;
    VLD_OUVERTURE_BASE(false, c.base, c.ui, int(ind.size()), ind, c.ud, int(dat.size()), dat, ier);
    EXPECT_EQ(ier, -1);
    EXPECT_EQ(VLD_EXT_CODE_ERREUR(), c.code);
    EXPECT_EQ(VLD902_ETATBD, 0);
  }
  EXPECT_EQ(contenu(ind), avant);
  ASSERT_EQ(ouvrir(false), 0);
  EXPECT_EQ(ouvrir(false), 12);  // twice
  EXPECT_EQ(VLD902_ETATBD, 1);
}

TEST_F(FichiersFermes, OpeningAndClosingWithoutWritesKeepsTheKeyRecords) {
  const auto avant = contenu(ind);
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(contenu(ind), avant);
}

TEST_F(FichiersFermes, BadHeadersAreRefusedBeforeAnyTableIsFilled) {
  const auto bon = contenu(ind);
  auto restaurer = [&] {
    std::ofstream(ind, std::ios::binary | std::ios::trunc).write(bon.data(), std::streamsize(bon.size()));
  };
  struct Cas {
    const char* quoi;
    std::int64_t pos;
    std::int32_t valeur;
    int code;
  } cas[] = {
      {"title length 99", 0, 99, 5},
      {"record length 0", 9, 0, 5},
      {"record length 2048", 9, 2048, 5},
      {"key capacity not a multiple of 256", 13, 1000, 5},
      {"dictionary not half the keys", 25, 100, 5},
      {"more active keys than slots", 17, 2000, 5},
      {"key capacity beyond the tables", 13, 2048, OUV_BASE_TROP_GRANDE},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    poser_mot(ind, c.pos, c.valeur);
    if (c.pos == 13 && c.valeur == 2048) poser_mot(ind, 25, 1024);  // keep D = C / 2
    EXPECT_EQ(ouvrir(false), c.code);
    EXPECT_EQ(VLD902_ETATBD, 0);
    EXPECT_FALSE(VLD_TEXTE_DERNIERE_ERREUR().empty());
    restaurer();
  }
  // A truncated index file: its key records cannot be read.
  ::truncate(ind.c_str(), 2 * L_INDEX + 1000);
  EXPECT_EQ(ouvrir(false), 3);
  // No index file at all, without creation: created empty, header unreadable.
  fs::remove(ind);
  EXPECT_EQ(ouvrir(false), 5);
  EXPECT_TRUE(fs::exists(ind));
  EXPECT_EQ(taille(ind), 0);
}

TEST_F(Fichiers, CreationOverAnExistingBaseDiscardsItsContent) {
  ASSERT_EQ(fermer(), 0);
  const auto neuve = contenu(ind);
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(connecter(2, "+X"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(3000)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);  // free slots and a freed entry
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(ecrire(2, 2, suite(10)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  ASSERT_GT(taille(dat), 0);
  ASSERT_NE(contenu(ind), neuve);
  ASSERT_EQ(ouvrir(true), 0);
  EXPECT_EQ(taille(dat), 0);
  EXPECT_EQ(VLD902_NB_ENREGIST_DATA_ACTIF, 0);
  ASSERT_EQ(connecter(2, "+X"), 0);
  EXPECT_FALSE(existe(2, 1));
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  // Every key record is rewritten empty: the file is that of a new base.
  EXPECT_EQ(contenu(ind), neuve);
  // A larger base created anew with smaller capacities takes the smaller layout.
  capacites(2048);
  ASSERT_EQ(ouvrir(true), 0);
  ASSERT_EQ(fermer(), 0);
  ASSERT_EQ(taille(ind), 9 * L_INDEX);
  capacites(1024);
  ASSERT_EQ(ouvrir(true), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(taille(ind), 5 * L_INDEX);
  EXPECT_EQ(contenu(ind), neuve);
}

// The tables come zeroed from the system and a new base reads its key
// records (holes) without clearing them; once a base has used them, the
// next new base clears what the last one left.
TEST_F(FichiersFermes, TablesAreZerosForEveryNewBase) {
  auto zeros = [] {
    for (std::int32_t l = 1; l <= VLD_TABLES_MAX_CLES; ++l)
      if (VLD903_VPOINT[l] || VLD903_VNEDIC[l] || VLD903_VNSENT[l] || VLD903_VNBLOC[l]) return false;
    for (std::int32_t m = 1; m <= VLD_TABLES_MAX_DICO; ++m) {
      if (VLD903_PILDIC[m]) return false;
      for (char c : VLD908_DICTIO[m])
        if (c != 0) return false;
    }
    return true;
  };
  capacites(1024);
  EXPECT_TRUE(VLD_TABLES_VIERGES);
  EXPECT_TRUE(zeros());
  ASSERT_EQ(ouvrir(true), 0);
  EXPECT_FALSE(VLD_TABLES_VIERGES);
  ASSERT_EQ(connecter(2, "+X"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(3000)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);  // free slots and a freed entry
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(ecrire(2, 2, suite(10)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_FALSE(zeros());
  ASSERT_EQ(ouvrir(true), 0);
  EXPECT_TRUE(zeros());
  ASSERT_EQ(fermer(), 0);
}

TEST_F(FichiersFermes, KeyRecordsNamingSlotsOrEntriesOutsideTheBaseAreRefused) {
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(connecter(2, "+A"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(2100)), 0);  // three keys
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(connecter(2, "+B"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(10)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);  // one free slot, one free entry
  ASSERT_EQ(fermer_se(), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  const auto bon = contenu(ind);
  auto restaurer = [&] {
    std::ofstream(ind, std::ios::binary | std::ios::trunc).write(bon.data(), std::streamsize(bon.size()));
  };
  // Key record k + 2: (VPOINT, VNEDIC, VNSENT, VNBLOC) of positions 256k+1..,
  // then (PILDIC, name) of entries 128k+1..; N = 3, E = 1, A = 1, F = 1,
  // C = 1024.
  auto vpoint = [](std::int64_t l) { return (1 + (l - 1) / 256) * L_INDEX + 16 * ((l - 1) % 256); };
  auto vnedic = [&](std::int64_t l) { return vpoint(l) + 4; };
  const std::int64_t pildic1 = L_INDEX + 4096;
  ASSERT_EQ(mot(bon, pildic1), 2);
  struct Cas {
    const char* quoi;
    std::int64_t pos;
    std::int32_t valeur;
  } cas[] = {
      {"active slot above N + E", vpoint(2), 5},
      {"active slot 0", vpoint(1), 0},
      {"one slot twice", vpoint(2), mot(bon, vpoint(1))},
      {"free slot out of range", vpoint(1024), 1000},
      {"entry of an active slot beyond A + F", vnedic(mot(bon, vpoint(1))), 3},
      {"free entry beyond A + F", pildic1, 131072},
      {"a position between the active keys and the free stack", vpoint(500), 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    poser_mot(ind, c.pos, c.valeur);
    EXPECT_EQ(ouvrir(false), 3);
    EXPECT_EQ(VLD902_ETATBD, 0);
    EXPECT_EQ(VK_DESCRIPTEUR(61), -1);
    restaurer();
  }
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(connecter(2, "+A"), 0);
  EXPECT_EQ(lire(2, 1, 2100), suite(2100));
}

// A base closed empty keeps its key records as holes: it opens again; a
// stray slot written in one of its key records (a non-hole record, N = E = 0)
// is still seen.
TEST_F(FichiersFermes, AnEmptyBaseReopensAndAStraySlotInItsKeyRecordsIsRefused) {
  ASSERT_EQ(ouvrir(true), 0);
  ASSERT_EQ(fermer(), 0);
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(fermer(), 0);
  const auto bon = contenu(ind);
  for (std::int64_t l : {1, 300, 1024}) {
    SCOPED_TRACE(l);
    poser_mot(ind, (1 + (l - 1) / 256) * L_INDEX + 16 * ((l - 1) % 256), 1);
    EXPECT_EQ(ouvrir(false), 3);
    EXPECT_EQ(VLD902_ETATBD, 0);
    std::ofstream(ind, std::ios::binary | std::ios::trunc).write(bon.data(), std::streamsize(bon.size()));
  }
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(fermer(), 0);
}

TEST_F(Fichiers, AFailedClosingLeavesTheBaseOpenAndItsHeaderNotClosed) {
  ASSERT_EQ(connecter(2, "+F"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(10)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  const auto avant = contenu(ind);
  // Every write to the index file fails (the file seen read-only).
  const int fd = VK_DESCRIPTEUR(61);
  const int sauve = ::dup(fd);
  const int ro = ::open(ind.c_str(), O_RDONLY);
  ASSERT_GE(ro, 0);
  ::dup2(ro, fd);
  ::close(ro);
  EXPECT_EQ(fermer(), 4);  // a key record is not written
  EXPECT_EQ(VLD902_ETATBD, 1);
  EXPECT_EQ(contenu(ind), avant);
  EXPECT_EQ(entete(ind)[1], 0);  // still "not closed" on disk
  ::dup2(sauve, fd);
  ::close(sauve);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(entete(ind)[1], -1);
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(connecter(2, "+F"), 0);
  EXPECT_EQ(lire(2, 1, 10), suite(10));
}

TEST_F(Fichiers, ClosingCodes) {
  int ier = 0;
  VLD_FERMETURE_BASE(2, ier);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 6);
  ASSERT_EQ(connecter(1, "+c"), 0);
  EXPECT_EQ(fermer(), 5);
  ASSERT_EQ(deconnecter(1), 0);
  EXPECT_EQ(VLD902_ETATBD, 1);
  EXPECT_EQ(fermer(), 0);
  EXPECT_EQ(fermer(), 5);  // no longer open
}

TEST_F(Fichiers, ABaseIsReopenedWithItsContentAndReadByASecondProcess) {
  ASSERT_EQ(connecter(2, "+R"), 0);
  ASSERT_EQ(ecrire(2, 7, suite(2500, -40)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The second process: another engine over the same files.
    VLD_DEPART_A_FROID();
    int code = ouvrir(false);
    if (code == 0) code = connecter(2, "+R");
    int lu = 0;
    const auto v = lire(2, 7, 2500, &lu);
    const bool bon = code == 0 && lu == 0 && v == suite(2500, -40);
    if (bon) ::_exit(deconnecter(2) == 0 && fermer() == 0 ? 0 : 3);
    ::_exit(2);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_EQ(entete(ind)[1], -1);  // closed again by the second process
  ASSERT_EQ(ouvrir(false), 0);
}

TEST_F(Fichiers, ASecondRunIsRefusedWhileTheBaseIsOpen) {
  // In this process: another open file description holds the lock.
  ASSERT_EQ(fermer(), 0);
  const int fd = ::open(ind.c_str(), O_RDWR);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  const auto avant = contenu(ind);
  EXPECT_EQ(ouvrir(true), OUV_BASE_VERROUILLEE);  // not even created anew
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("autre execution"), std::string::npos);
  EXPECT_EQ(contenu(ind), avant);
  ::close(fd);
  ASSERT_EQ(ouvrir(false), 0);
  // Another process while this one has it open.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    VLD_DEPART_A_FROID();
    ::_exit(ouvrir(true));
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), OUV_BASE_VERROUILLEE);
  EXPECT_EQ(fermer(), 0);
}

TEST_F(FichiersFermes, ABaseLeftOpenByAKilledRunIsRefusedWithAClearText) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (ouvrir(false) != 0 || connecter(2, "+K") != 0 || ecrire(2, 1, suite(10)) != 0) ::_exit(2);
    ::kill(::getpid(), SIGKILL);
    ::_exit(3);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFSIGNALED(statut));
  const auto avant = contenu(ind);
  EXPECT_EQ(entete(ind)[1], 0);
  EXPECT_EQ(ouvrir(false), 4);
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("non fermee"), std::string::npos);
  EXPECT_EQ(contenu(ind), avant);  // header left as it was
  // It can only be created anew.
  EXPECT_EQ(ouvrir(true), 0);
}

TEST_F(Fichiers, SavingWritesWhatClosingWouldAndClosesWhateverIsActive) {
  auto remplir = [&] {
    ASSERT_EQ(connecter(2, "+S"), 0);
    ASSERT_EQ(ecrire(2, 3, suite(5000)), 0);
    ASSERT_EQ(ecrire(2, 1, suite(10)), 0);
    ASSERT_EQ(ouvrir_se(2, 3, ACCES_EFFACEMENT), 0);
    ASSERT_EQ(fermer_se(), 0);
  };
  remplir();
  VLD_SAUVEGARDE_BASES();
  EXPECT_EQ(VLD902_ETATBD, 0);
  EXPECT_EQ(fermer(), 5);  // no longer open
  const auto sauve = contenu(ind);
  EXPECT_EQ(entete(ind)[1], -1);
  // Same work closed the ordinary way gives the same file.
  VLD_DEPART_A_FROID();
  ASSERT_EQ(ouvrir(true), 0);
  remplir();
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(contenu(ind), sauve);
  // Nothing open: nothing done.
  VLD_SAUVEGARDE_BASES();
  EXPECT_EQ(contenu(ind), sauve);
}

TEST_F(Fichiers, ClosingTheLastConnectionAfterSavingLeavesTheBaseClosed) {
  ASSERT_EQ(connecter(2, "+S"), 0);
  VLD_SAUVEGARDE_BASES();
  ASSERT_EQ(deconnecter(2), 0);
  EXPECT_EQ(VLD902_ETATBD, 0);
  EXPECT_EQ(ouvrir(false), 0);
}

TEST_F(Fichiers, ReadingARecordBeyondTheDataFileFails) {
  ASSERT_EQ(connecter(2, "+B"), 0);
  ASSERT_EQ(ecrire(2, 1, {5}), 0);
  VLD_SE_CONNEXION = 2;
  int ier = 0;
  VK_ECR_LEC_PHYSIQUE(1, 2, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(VLD901_BUFFER[1], 5);
  VK_ECR_LEC_PHYSIQUE(2, 2, ier);
  EXPECT_EQ(ier, -1);
}

TEST_F(Fichiers, SparseCopyReproducesTheFilesAndKeepsTheirHoles) {
  ASSERT_EQ(connecter(2, "+C"), 0);
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(ecrire(2, i, suite(700 * i, i)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  for (const auto& [source, cible] : {std::pair{ind, (dir / "p.qoi").string()},
                                      std::pair{dat, (dir / "p.qod").string()}}) {
    int ier = -1;
    VLD_COPIE_FICHIER_CREUX(source, cible, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(taille(cible), taille(source));
    EXPECT_TRUE(contenu(cible) == contenu(source));
    EXPECT_LE(octets_alloues(cible), octets_alloues(source) + 16384);
  }
  // The copy is a base in its own right.
  int ier = 0;
  const std::string qi = (dir / "p.qoi").string(), qd = (dir / "p.qod").string();
  VLD_OUVERTURE_BASE(false, 1, 61, int(qi.size()), qi, 62, int(qd.size()), qd, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(connecter(2, "+C"), 0);
  EXPECT_EQ(lire(2, 13, 700 * 13), suite(700 * 13, 13));
  // A missing source gives the system's error number.
  VLD_COPIE_FICHIER_CREUX((dir / "absent").string(), (dir / "x").string(), ier);
  EXPECT_EQ(ier, ENOENT);
}

// The comparison a save makes of its copies: the same bytes, holes reading
// as zeros; a word changed in the data, a word written in a hole of one of
// them, another size, a missing file.
TEST_F(Fichiers, SparseComparisonSeesEveryDifference) {
  ASSERT_EQ(connecter(2, "+C"), 0);
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(ecrire(2, i, suite(700 * i, i)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  const std::string copie = (dir / "copie").string();
  struct Cas {
    const char* quoi;
    std::string fichier;
    std::int64_t pos;  // -1: no word written
    std::int64_t taille;  // -1: size kept
    int attendu;
  } cas[] = {
      {"the same", ind, -1, -1, 0},
      {"the same data file", dat, -1, -1, 0},
      {"a word of the header", ind, 20, -1, 1},
      {"a word of a data record", dat, 16 * 1024 + 8, -1, 1},
      {"a word in a hole of the index", ind, 2 * L_INDEX + 40000, -1, 1},
      {"one byte longer", dat, -1, taille(dat) + 1, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    int ier = -1;
    VLD_COPIE_FICHIER_CREUX(c.fichier, copie, ier);
    ASSERT_EQ(ier, 0);
    if (c.pos >= 0) poser_mot(copie, c.pos, 12345);
    if (c.taille >= 0) fs::resize_file(copie, std::uintmax_t(c.taille));
    EXPECT_EQ(VLD_COMPARER_FICHIERS_CREUX(c.fichier, copie), c.attendu);
    EXPECT_EQ(VLD_COMPARER_FICHIERS_CREUX(copie, c.fichier), c.attendu);
  }
  EXPECT_EQ(VLD_COMPARER_FICHIERS_CREUX(ind, (dir / "absent").string()), ENOENT);
}

// The seal of a closed pair: both files carry the generation, the index
// the prints of both; a sealed pair checks whole, and its sparse copy too;
// each change is told apart: a byte of a data record, a word of a key record
// (a record's sub-entity number: nothing the engine's own checks would see),
// a byte written in a hole of either file, the mark of either seal zeroed, a
// data file of another save, a file one byte longer. The engine still opens
// the sealed pair and finds its records.
TEST_F(Fichiers, ASealedPairIsCheckedWholeAndEveryChangeIsTold) {
  ASSERT_EQ(connecter(2, "+C"), 0);
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(ecrire(2, i, suite(700 * i, i)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ind, dat).etat, SCEAU_ABSENT);
  int ier = -1;
  VLD_SCELLER_PAIRE(ind, dat, 7, ier);
  ASSERT_EQ(ier, 0);
  const VLD_SCEAU s = VLD_VERIFIER_SCEAUX(ind, dat);
  EXPECT_EQ(s.etat, SCEAU_VALIDE);
  EXPECT_EQ(s.generation_index, 7u);
  EXPECT_EQ(s.generation_donnees, 7u);
  // A second pair of the same base, sealed by another save.
  const std::string ind2 = (dir / "i2").string(), dat2 = (dir / "d2").string();
  VLD_COPIE_FICHIER_CREUX(ind, ind2, ier);
  VLD_COPIE_FICHIER_CREUX(dat, dat2, ier);
  VLD_SCELLER_PAIRE(ind2, dat2, 8, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ind2, dat2).etat, SCEAU_VALIDE);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ind, dat2).etat, SCEAU_GENERATIONS);
  EXPECT_EQ(VLD_LIRE_SCEAUX(ind2, dat).etat, SCEAU_GENERATIONS);

  const std::string ci = (dir / "p.qoi").string(), cd = (dir / "p.qod").string();
  // Slot 3's sub-entity number in key record 2: fourth word of its group.
  const std::int64_t vnsent_3 = L_INDEX + 2 * 16 + 8;
  struct Cas {
    const char* quoi;
    bool index;
    std::int64_t pos;        // -1: nothing written
    std::int32_t valeur;
    std::int64_t taille;     // -1: size kept
    int attendu;
  } cas[] = {
      {"as sealed", true, -1, 0, -1, SCEAU_VALIDE},
      {"a word of a data record", false, 2 * 16 * 1024 + 400, 99, -1, SCEAU_DONNEES_ALTEREES},
      {"a key's sub-entity number", true, vnsent_3, 77, -1, SCEAU_INDEX_ALTERE},
      {"a word in a hole of the index", true, 3 * L_INDEX + 40000, 1, -1, SCEAU_INDEX_ALTERE},
      {"a word in a record's tail", false, 16 * 1024 + 8000, 1, -1, SCEAU_DONNEES_ALTEREES},
      {"the index header's title", true, 4, 0x75, -1, SCEAU_INDEX_ALTERE},
      {"the index seal's mark", true, 4096, 0, -1, SCEAU_INDEX_ABSENT},
      {"the index seal's data print", true, 4096 + 32, 5, -1, SCEAU_INDEX_ALTERE},
      {"the data seal's mark", false, 4096, 0, -1, SCEAU_DONNEES_ABSENT},
      {"the data seal's generation", false, 4096 + 16, 8, -1, SCEAU_DONNEES_ALTEREES},
      {"one byte longer", false, -1, 0, taille(dat) + 1, SCEAU_DONNEES_ALTEREES},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    VLD_COPIE_FICHIER_CREUX(ind, ci, ier);
    ASSERT_EQ(ier, 0);
    VLD_COPIE_FICHIER_CREUX(dat, cd, ier);
    ASSERT_EQ(ier, 0);
    const std::string& f = c.index ? ci : cd;
    if (c.pos >= 0) poser_mot(f, c.pos, c.valeur);
    if (c.taille >= 0) fs::resize_file(f, std::uintmax_t(c.taille));
    EXPECT_EQ(VLD_VERIFIER_SCEAUX(ci, cd).etat, c.attendu);
  }
  // Both marks zeroed: a pair written before the seals, as far as the files
  // tell.
  poser_mot(ci, 4096, 0);
  poser_mot(cd, 4096, 0);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ci, cd).etat, SCEAU_ABSENT);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ci, (dir / "absent").string()).etat, SCEAU_ILLISIBLE);
  // The sealed pair is a base as before: the engine reads its records.
  ASSERT_EQ(ouvrir(false), 0);
  ASSERT_EQ(connecter(2, "+C"), 0);
  EXPECT_EQ(lire(2, 4, 700 * 4), suite(700 * 4, 4));
  ASSERT_EQ(deconnecter(2), 0);
  // Reopened, changed and closed again: its old seal no longer holds until
  // it is sealed anew.
  ASSERT_EQ(connecter(2, "+C"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(10, 3)), 0);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(fermer(), 0);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ind, dat).etat, SCEAU_DONNEES_ALTEREES);
  VLD_SCELLER_PAIRE(ind, dat, 9, ier);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ind, dat).etat, SCEAU_VALIDE);
}

// A base without any record gets an empty first record for its seal; an
// index file that is not one of the engine's is not sealed.
TEST_F(Fichiers, SealingAnEmptyBaseAndAForeignFile) {
  ASSERT_EQ(fermer(), 0);
  int ier = -1;
  VLD_SCELLER_PAIRE(ind, dat, 1, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(taille(dat), 16 * 1024);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX(ind, dat).etat, SCEAU_VALIDE);
  EXPECT_EQ(ouvrir(false), 0);
  ASSERT_EQ(fermer(), 0);
  const std::string autre = (dir / "autre").string();
  std::ofstream(autre) << std::string(100, 'x');
  VLD_SCELLER_PAIRE(autre, dat, 2, ier);
  EXPECT_EQ(ier, EINVAL);
  VLD_SCELLER_PAIRE(ind, dat, 0, ier);
  EXPECT_EQ(ier, EINVAL);
}

TEST(VLD_Capacites, DatabaseSizeGivesTheCapacities) {
  struct Cas {
    std::int32_t s, cles, dico;
  } cas[] = {{64, 262144, 131072}, {1024, 262144, 131072}, {2048, 524288, 262144},
             {2000000000, 256 * 8388607, 128 * 8388607}};
  for (const auto& c : cas) {
    VLD_PARAMETRES_MOD::VLD_PAR_INIT_VELD_PARAMETRE(c.s);
    EXPECT_EQ(VLD_PARAMETRES_MOD::VLD_PAR_MAX_CLES, c.cles);
    EXPECT_EQ(VLD_PARAMETRES_MOD::VLD_PAR_MAX_DICO, c.dico);
    EXPECT_EQ(VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, c.cles);
    EXPECT_EQ(VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC, c.cles);
  }
  // Allocation: twice stops the program; releasing twice releases once.
  VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  VLD_DEPART_A_FROID_0(64);
  EXPECT_TRUE(VLD_COM_MOD::VLD_COM_TABLES_ALLOUEES());
  EXPECT_THROW(VLD_DEPART_A_FROID_0(64), TEXTE_MOD::ArretProgramme);
  VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  EXPECT_FALSE(VLD_COM_MOD::VLD_COM_TABLES_ALLOUEES());
}

TEST_F(FichiersFermes, ABaseCreatedWithDoubleSizeHas2048KeyRecords) {
  VLD_COM_DESALLOUER_VELD_INI();
  VLD_DEPART_A_FROID_0(2048);
  ASSERT_EQ(ouvrir(true), 0);
  EXPECT_EQ(VLD902_NBKEYS, 524288);
  EXPECT_EQ(taille(ind), 2049 * L_INDEX);
  ASSERT_EQ(fermer(), 0);
  // The same base in a run with the default size does not fit its tables.
  capacites(262144);
  EXPECT_EQ(ouvrir(false), OUV_BASE_TROP_GRANDE);
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("qor.par"), std::string::npos);
}

// ---- removal without waiting for the disk --------------------------------------------------------

namespace {

// A file laid out like a base's data file: `n` blocks of 4 kB, one at the
// start of every 16 kB, the rest holes; each block filled with `octet`;
// with `sur_disque`, flushed (its blocks then allocated on the disk).
void fichier_creux(const std::string& chemin, int n, char octet = 'q', bool sur_disque = false) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const std::vector<char> b(4096, octet);
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(::pwrite(fd, b.data(), b.size(), off_t(i) * 16384), 4096);
  }
  if (sur_disque) {
    EXPECT_EQ(::fsync(fd), 0);
  }
  ::close(fd);
}

// The byte at `pos` of a file (-1 when it cannot be read).
int octet_a(const std::string& chemin, off_t pos) {
  const int fd = ::open(chemin.c_str(), O_RDONLY);
  char c = 0;
  const bool lu = fd >= 0 && ::pread(fd, &c, 1, pos) == 1;
  if (fd >= 0) ::close(fd);
  return lu ? c : -1;
}

// The hidden names awaiting removal in a directory.
std::vector<std::string> a_effacer(const fs::path& dir) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".a-effacer.") != std::string::npos) noms.push_back(e.path().string());
  return noms;
}

// Waits (at most 30 s) for the detached removals to end: true when no
// hidden name is left.
bool effacements_finis(const fs::path& dir) {
  for (int i = 0; i < 3000; ++i) {
    if (a_effacer(dir).empty()) return true;
    ::usleep(10000);
  }
  return false;
}

}  // namespace

// Every kind of file goes at once by its name; a large one (2 MiB
// allocated, 256 KiB and more) leaves a hidden name for a while, then nothing; a second name
// keeps the file's content; names left by a removal that did not end go
// with the next large removal beside them.
TEST_F(FichiersFermes, RemovalTakesTheNameAtOnceAndFreesALargeFileApart) {
  const std::string f = (dir / "f").string(), lien = (dir / "lien").string();
  struct Cas {
    const char* quoi;
    int blocs;  // -1: no file
    bool second_nom;
    int attendu;
  };
  for (const Cas& c : {Cas{"absent", -1, false, ENOENT}, Cas{"small", 3, false, 0}, Cas{"large", 512, false, 0},
                       Cas{"large, two names", 512, true, 0}}) {
    SCOPED_TRACE(c.quoi);
    if (c.blocs >= 0) fichier_creux(f, c.blocs);
    if (c.second_nom) {
      ASSERT_EQ(::link(f.c_str(), lien.c_str()), 0);
    }
    EXPECT_EQ(VLD_EFFACER_FICHIER(f), c.attendu);
    EXPECT_FALSE(fs::exists(f));
    // Only a large file of one name is freed apart.
    if (c.blocs < 512 || c.second_nom) {
      EXPECT_TRUE(a_effacer(dir).empty());
    }
    EXPECT_TRUE(effacements_finis(dir));
    if (c.second_nom) {
      EXPECT_GE(octets_alloues(lien), 512 * 4096);
      EXPECT_EQ(octet_a(lien, 16384), 'q');
      fs::remove(lien);
    }
  }
  // Names left by killed removals of this file, and of another file.
  for (const char* reste : {".f.a-effacer.99999.0", ".f.a-effacer.12.3", ".g.a-effacer.99999.0"})
    fichier_creux((dir / reste).string(), 2);
  fichier_creux(f, 600);
  EXPECT_EQ(VLD_EFFACER_FICHIER(f), 0);
  for (int i = 0; i < 3000 && a_effacer(dir).size() > 1; ++i) ::usleep(10000);
  EXPECT_EQ(a_effacer(dir), std::vector<std::string>{(dir / ".g.a-effacer.99999.0").string()});
}

// The run can wait for its freeings apart (a copy refused for want of room
// waits for them before it tries again): once the wait returns, the hidden
// names are gone; with nothing under way it says so at once.
TEST_F(FichiersFermes, TheFreeingsApartCanBeWaitedFor) {
  VLD_ATTENDRE_LIBERATIONS(30000);  // those of the tests before
  EXPECT_FALSE(VLD_ATTENDRE_LIBERATIONS(30000));
  for (int k = 0; k < 3; ++k) {
    const std::string f = (dir / ("f" + std::to_string(k))).string();
    fichier_creux(f, 600);
    ASSERT_EQ(VLD_EFFACER_FICHIER(f), 0);
  }
  EXPECT_TRUE(VLD_ATTENDRE_LIBERATIONS(30000));
  EXPECT_TRUE(a_effacer(dir).empty());
  EXPECT_FALSE(VLD_ATTENDRE_LIBERATIONS(0));
}

// Replacing: the target names the new file on return, the old one goes
// apart when large; a failed rename changes nothing and leaves no name.
TEST_F(FichiersFermes, ReplacementNamesTheNewFileAndFreesTheOldOneApart) {
  const std::string de = (dir / "de").string(), vers = (dir / "vers").string();
  for (const int blocs : {3, 512}) {
    SCOPED_TRACE(blocs);
    fichier_creux(vers, blocs, 'a');
    fichier_creux(de, 2, 'n');
    EXPECT_EQ(VLD_REMPLACER_FICHIER(de, vers), 0);
    EXPECT_FALSE(fs::exists(de));
    EXPECT_EQ(octet_a(vers, 16384), 'n');
    EXPECT_EQ(taille(vers), 16384 + 4096);
    EXPECT_TRUE(effacements_finis(dir));
  }
  fichier_creux(vers, 512, 'a');
  EXPECT_EQ(VLD_REMPLACER_FICHIER(de, vers), ENOENT);
  EXPECT_EQ(octet_a(vers, 16384), 'a');
  EXPECT_TRUE(a_effacer(dir).empty());
  // Into a directory that does not exist: refused, the source kept.
  fichier_creux(de, 2, 'n');
  EXPECT_EQ(VLD_REMPLACER_FICHIER(de, (dir / "absent" / "x").string()), ENOENT);
  EXPECT_TRUE(fs::exists(de));
}

// The process that frees a large data file holds nothing of the run's: a
// pipe the run leaves open reads its end as soon as the run closes it, and
// the base's lock is free as soon as the base is closed, while the blocks
// may still be freed (about half a second for these 4,096 records on a disk
// that discards freed blocks).
TEST_F(FichiersFermes, TheProcessFreeingABaseHoldsNoDescriptorOfTheRun) {
  fichier_creux(dat, 4096, 'q', true);
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  ASSERT_EQ(ouvrir(true), 0);
  EXPECT_EQ(taille(dat), 0);
  ASSERT_EQ(fermer(), 0);
  ::close(tube[1]);
  pollfd p{tube[0], POLLIN, 0};
  EXPECT_EQ(::poll(&p, 1, 50), 1);
  EXPECT_TRUE(p.revents & POLLHUP);
  ::close(tube[0]);
  const int fd = ::open(ind.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
  EXPECT_TRUE(effacements_finis(dir));
}
