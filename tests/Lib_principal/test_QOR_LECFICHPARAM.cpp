// The parameter file: header records, the positional records and their
// defaults, and the split of the work block.
#include "Lib_principal/QOR_LECFICHPARAM.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Lib_principal/QOR_DECODAGE_PRINCIPAL_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"

using namespace QOR_LECFICHPARAM_MOD;

namespace {
// The shipped header section, read from the source tree.
std::string ENTETE() {
  std::ifstream f(QOR_SOURCE_DIR "/share/qor.par.entete");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
}  // namespace

TEST(QOR_LECFICHPARAM, ShippedHeaderReads) {
  std::istringstream f(ENTETE());
  int mo = 0, bd = 0, ier = -1;
  QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
  ASSERT_EQ(ier, PAR_OK);
  EXPECT_EQ(mo, 256);
  EXPECT_EQ(bd, 3072);
  ParamQor p;
  QOR_LIRE_PARAMETRES(f, p, ier);
  ASSERT_EQ(ier, PAR_OK) << "record " << PAR_ENREG_ERREUR;
  EXPECT_EQ(p.societe, "QOR         ");
  EXPECT_EQ(p.ext_ind, "qoi");
  EXPECT_EQ(p.lg_page, 60);
  EXPECT_DOUBLE_EQ(p.precision, 0.001);
  EXPECT_EQ(p.cmd_solveur, "");
}

TEST(QOR_LECFICHPARAM, HeaderRecordsRaiseSmallSizesAndCheckTheVersion) {
  struct {
    const char* texte;
    int ier, mo, bd;
  } cas[] = {
      {"qor-v24\n5 10\n", PAR_OK, 10, 64},
      {"qor-v24 commentaire\n300 2000 reste\n", PAR_OK, 300, 2000},
      {"qor-v23\n100 100\n", PAR_VERSION, 0, 0},
      {"qor-v24x\n100 100\n", PAR_VERSION, 0, 0},  // the record is compared whole
      {"\xEF\xBB\xBFqor-v24\r300 2000\r", PAR_OK, 300, 2000},  // a byte-order mark, lone CR ends
      {"qor-v2\n100 100\n", PAR_VERSION, 0, 0},
      {"qor-v24\n", PAR_LECTURE, 0, 0},
      {"qor-v24\ncent 100\n", PAR_LECTURE, 0, 0},
      {"", PAR_LECTURE, 0, 0},
  };
  for (auto c : cas) {
    SCOPED_TRACE(c.texte);
    std::istringstream f(c.texte);
    int mo = 0, bd = 0, ier = -1;
    QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
    EXPECT_EQ(ier, c.ier);
    if (ier == PAR_OK) {
      EXPECT_EQ(mo, c.mo);
      EXPECT_EQ(bd, c.bd);
    }
  }
}

TEST(QOR_LECFICHPARAM, ExtensionsAreTakenOnlyWhenConsistent) {
  // record 4 variants -> the index extension kept
  struct {
    const char* enreg4;
    const char* ext;
  } cas[] = {{"3 prj", "prj"}, {"4 prj", "qoi"}, {"0 prj", "qoi"}, {"7 tolmbcl", "qoi"}, {"5 'ab cd'", "ab cd"}};
  for (auto c : cas) {
    SCOPED_TRACE(c.enreg4);
    std::string t = ENTETE();
    const size_t a = t.find("3 qoi");
    t.replace(a, 5, c.enreg4);
    std::istringstream f(t);
    int mo, bd, ier;
    QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
    ParamQor p;
    QOR_LIRE_PARAMETRES(f, p, ier);
    EXPECT_EQ(ier, PAR_OK);
    EXPECT_EQ(p.ext_ind, c.ext);
  }
}

TEST(QOR_LECFICHPARAM, MissingOrBadRecordIsNamed) {
  std::string t = ENTETE();
  t.replace(t.find("128 60 12"), 9, "128 soixante 12");
  std::istringstream f(t);
  int mo, bd, ier;
  QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
  ParamQor p;
  QOR_LIRE_PARAMETRES(f, p, ier);
  EXPECT_EQ(ier, PAR_LECTURE);
  EXPECT_EQ(PAR_ENREG_ERREUR, 13);
  std::istringstream court("qor-v24\n10 64\n'X'\n3 qoi\n");
  QOR_LIRE_ENTETE_PARAM(court, mo, bd, ier);
  QOR_LIRE_PARAMETRES(court, p, ier);
  EXPECT_EQ(ier, PAR_LECTURE);
  EXPECT_EQ(PAR_ENREG_ERREUR, 5);
}

// A record of more than 1024 characters, its comment included, is refused
// whole as a data line longer than the reader's is (its record named, the
// status PAR_LIGNE_LONGUE), in the header as in the positional records; one
// of 1024 characters, counted as characters (an accented letter is two
// bytes in UTF-8), is read.
TEST(QOR_LECFICHPARAM, ARecordOfMoreThan1024CharactersIsRefused) {
  const auto commentaire = [](std::size_t lg, const std::string& lettre) {
    std::string t;
    for (std::size_t i = 0; i < lg; ++i) t += lettre;
    return t;
  };
  const std::string enreg2 = "256   3072", enreg13 = "128 60 12";
  struct Cas {
    const char* nom;
    const std::string* enreg;
    std::string lettre;
    std::size_t lg;  // characters of the record
    int ier, numero;
  } cas[] = {
      {"en-tete, 1025", &enreg2, "x", 1025, PAR_LIGNE_LONGUE, 2},
      {"en-tete, 1024", &enreg2, "x", 1024, PAR_OK, 0},
      {"positionnel, 1025", &enreg13, "x", 1025, PAR_LIGNE_LONGUE, 13},
      {"positionnel, 1024 lettres accentuees", &enreg13, "\xC3\xA9", 1024, PAR_OK, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string t = ENTETE();
    const std::size_t a = t.find(*c.enreg);
    ASSERT_NE(a, std::string::npos);
    const std::size_t fin = t.find('\n', a);
    t.replace(a, fin - a, *c.enreg + " " + commentaire(c.lg - c.enreg->size() - 1, c.lettre));
    std::istringstream f(t);
    int mo = 0, bd = 0, ier = -1;
    PAR_ENREG_ERREUR = 0;
    QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
    ParamQor p;
    if (ier == PAR_OK) QOR_LIRE_PARAMETRES(f, p, ier);
    EXPECT_EQ(ier, c.ier);
    if (c.ier != PAR_OK) {
      EXPECT_EQ(PAR_ENREG_ERREUR, c.numero);
    } else {
      EXPECT_EQ(p.lg_page, 60);
    }
  }
}

// The reader's sizes of records 7 and 9 to 12: each out of its range is
// named by its record (never taken as a memory shortage), and the largest
// values of the ranges keep every table size within 32 bits.
TEST(QOR_LECFICHPARAM, ReaderSizesOutOfRangeNameTheirRecord) {
  struct Cas {
    const char* de;
    const char* vers;
    int enreg;
  } cas[] = {
      {"1024                         reader line length", "-5 reader line length", 7},
      {"1024                         reader line length", "2147483647 reader line length", 7},
      {"10                           input levels", "90 input levels", 9},
      {"100000                       list capacity", "2147483647 list capacity", 10},
      {"100000                       external list length", "-1 external list length", 11},
      {"500 1024 64", "2147483647 1024 64", 12},
      {"500 1024 64", "500 2147483647 64", 12},
      {"500 1024 64", "500 1024 4", 12},
      {"500 1024 64", "1000000 1000000 128", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.vers);
    std::string t = ENTETE();
    const size_t a = t.find(c.de);
    ASSERT_NE(a, std::string::npos);
    t.replace(a, std::string(c.de).size(), c.vers);
    std::istringstream f(t);
    int mo, bd, ier;
    QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
    ParamQor p;
    QOR_LIRE_PARAMETRES(f, p, ier);
    ASSERT_EQ(ier, PAR_OK);
    EXPECT_EQ(DEC_LECTEUR_MOD::DEC_ENREG_PARAM_INVALIDE(QOR_PARAM_LECTEUR(p)), c.enreg);
  }
}

TEST(QOR_BLOC_MOD, ReaderAndComputationZonesDoNotOverlap) {
  using namespace QOR_BLOC_MOD;
  int ier = -1;
  QOR_ALLOUER_BLOC(9, ier);
  EXPECT_EQ(ier, BLOC_TAILLE);
  QOR_ALLOUER_BLOC(2048, ier);
  EXPECT_EQ(ier, BLOC_TAILLE) << "byte counts are 32-bit";
  QOR_ALLOUER_BLOC(10, ier);
  ASSERT_EQ(ier, 0);
  std::int32_t i = 0;
  VAKA_MOD::VAKA_ALLOCATION(1, 1000, VAKA_MOD::GENRE_REEL, i, VA, KA, ier);  // reader tables
  QOR_PARTAGER_BLOC(10, ier);
  ASSERT_EQ(ier, 0);
  const std::int32_t e = VAKA_DEBUT_PILE_CALCUL[4] - 1;
  EXPECT_EQ(e, 1048576);  // 10 % of 10 MiB, a multiple of 8
  // Zone A's header tells the whole block (the project opening reads it
  // there) and keeps its allocations short of zone B.
  EXPECT_EQ(KA(1), 10 * 1048576);
  EXPECT_EQ(KA(6), e);
  EXPECT_THROW(VAKA_MOD::VAKA_ALLOCATION(1, e / 8, VAKA_MOD::GENRE_REEL, i, VA, KA, ier), TEXTE_MOD::ArretProgramme);
  EXPECT_EQ(VAKA_DEBUT_PILE_CALCUL[1], e / 8 + 1);
  EXPECT_EQ(VAKA_DEBUT_PILE_CALCUL[2], e / 8 + 1);
  EXPECT_EQ(VAKA_DEBUT_PILE_CALCUL[3], e / 4 + 1);
  EXPECT_EQ(VAKA_DEBUT_PILE_CALCUL[4], e + 1);
  EXPECT_EQ(KB(1), 10 * 1048576 - e);
  EXPECT_EQ(KB(5), 12345);
  // Zone B's first allocation lies just after its header, behind zone A.
  VAKA_MOD::VAKA_ALLOCATION(1, 4, VAKA_MOD::GENRE_ENTIER, i, VB, KB, ier);
  EXPECT_EQ(KB.adresse(i), KA.adresse(e / 4 + 1 + 6));
  QOR_REINITIALISER_BLOC(ier);
  EXPECT_EQ(KA(1), 10 * 1048576);
  EXPECT_EQ(KA(2), 24);
  QOR_LIBERER_BLOC();
}

// Reader tables that fill the percentage: zone A still keeps room for the
// handlers' scratch after them.
// The work memory of a run follows the machine from the shipped value on:
// never below the parameter file's, at most what the 32-bit headers count,
// half the machine's memory between the two. A smaller value is a limit
// asked for and is kept; a value the block refuses is left for it to refuse.
TEST(QOR_BLOC_MOD, WorkMemoryFollowsTheMachine) {
  using namespace QOR_BLOC_MOD;
  const std::int64_t moitie = std::int64_t(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGE_SIZE) / 2 / (1 << 20);
  for (int mo : {BLOC_MO_DEFAUT, 1024, BLOC_MO_MAX}) {
    const int m = QOR_MO_SELON_MACHINE(mo);
    EXPECT_GE(m, mo);
    EXPECT_LE(m, BLOC_MO_MAX);
#if defined(__SANITIZE_ADDRESS__)
    const int plafond = std::max(mo, 1023);
#else
    const int plafond = BLOC_MO_MAX;
#endif
    EXPECT_EQ(m, std::clamp<std::int64_t>(moitie, mo, plafond)) << mo;
  }
  for (int mo : {0, 9, 10, 64, BLOC_MO_DEFAUT - 1, BLOC_MO_MAX + 1}) EXPECT_EQ(QOR_MO_SELON_MACHINE(mo), mo);
}

// Under an address-space limit (ulimit -v) the block takes at most half of
// what the limit leaves, never below the smallest block, and never more than
// asked; without a limit, or asked out of range, the value stays.
TEST(QOR_BLOC_MOD, UnderAnAddressLimitTakesHalfOfWhatTheLimitLeaves) {
  using namespace QOR_BLOC_MOD;
  constexpr std::int64_t Mo = 1 << 20;
  struct Cas {
    int mo;
    std::int64_t limite, utilise;
    int attendu;
  };
  const Cas cas[] = {
      {1024, -1, 500 * Mo, 1024},              // no limit
      {2047, 3072 * Mo, 1024 * Mo, 1024},      // (3 GiB - 1 GiB) / 2
      {256, 3072 * Mo, 1024 * Mo, 256},        // less than the limit allows: as asked
      {256, 100 * Mo, 40 * Mo, 30},            // (100 - 40) / 2
      {256, 1024 * Mo, 1100 * Mo, BLOC_MO_MIN}, // already beyond the limit: the smallest block
      {BLOC_MO_MAX + 1, 100 * Mo, 0, BLOC_MO_MAX + 1},  // out of range: refused by the allocation
  };
  for (const Cas& c : cas) EXPECT_EQ(QOR_MO_SELON_LIMITE(c.mo, c.limite, c.utilise), c.attendu) << c.mo << " " << c.limite;
}

TEST(QOR_BLOC_MOD, ZoneAKeepsRoomBeyondTheReadersTables) {
  using namespace QOR_BLOC_MOD;
  int ier = -1;
  QOR_ALLOUER_BLOC(10, ier);
  ASSERT_EQ(ier, 0);
  std::int32_t i = 0;
  VAKA_MOD::VAKA_ALLOCATION(1, 150000, VAKA_MOD::GENRE_REEL, i, VA, KA, ier);  // 1.2 MB of tables
  const std::int64_t sommet = KA(2);
  QOR_PARTAGER_BLOC(10, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(VAKA_DEBUT_PILE_CALCUL[4] - 1, (sommet + BLOC_MARGE_ZONE_A + 7) / 8 * 8);
  EXPECT_NO_THROW(VAKA_MOD::VAKA_ALLOCATION(1, BLOC_MARGE_ZONE_A / 8 - 1, VAKA_MOD::GENRE_REEL, i, VA, KA, ier));
  QOR_LIBERER_BLOC();
}

TEST(QOR_DECODAGE_PRINCIPAL_MOD, ExecuteOptionsGiveTheRecordedValue) {
  const int attendu[13] = {0, 1, 3, 11, 4, 5, 6, 7, 8, 9, 10, 12, 13};
  for (int o = 1; o <= 12; ++o) EXPECT_EQ(QOR_DECODAGE_PRINCIPAL_MOD::QOR_VALEUR_OPTION_EXECUTER(o), attendu[o]) << o;
}
