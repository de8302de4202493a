#include "Memoire/VAKA_MOD.hpp"

#include <gtest/gtest.h>

#include "Base/TEXTE_MOD.hpp"

using namespace VAKA_MOD;

namespace {
struct Zone {
  VUES::BlocTravail bloc{1024};  // 8 KiB
  VUES::VueK K = bloc.KA();
  VUES::VueV V = bloc.VA();
  Zone() {
    int ier = -1;
    VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 7, K, ier);
    EXPECT_EQ(ier, 0);
  }
  std::int32_t sommet() { return K(2); }
};
}  // namespace

TEST(VAKA_MOD, InitialiserWritesHeaderAndRefusesBadArguments) {
  Zone z;
  EXPECT_EQ(z.K(1), 8192);
  EXPECT_EQ(z.K(2), 24);
  EXPECT_EQ(z.K(3), 24);
  EXPECT_EQ(z.K(4), 7);
  EXPECT_EQ(z.K(5), 12345);
  int ier = 0;
  VAKA_INITIALISER(24, 1, z.K, ier);
  EXPECT_EQ(ier, 1);
  VAKA_INITIALISER(100, 0, z.K, ier);
  EXPECT_EQ(ier, 2);
}

TEST(VAKA_MOD, AllocationIndexIsOneBasedPerKindAndRoundedTo8Bytes) {
  // kind, count, expected index, expected top after (starting at 24 each time)
  struct Cas {
    int genre, nb, indice, sommet;
  } cas[] = {
      {GENRE_ENTIER, 3, 24 / 4 + 1, 24 + 16},
      {GENRE_REEL, 2, 24 / 8 + 1, 24 + 16},
      {GENRE_ENTIER2, 5, 24 / 2 + 1, 24 + 16},
      {GENRE_OCTET, 1, 25, 32},
      {GENRE_REEL, 0, 4, 24},
      {GENRE_ENTIER, -5, 7, 24},
  };
  for (auto c : cas) {
    SCOPED_TRACE(c.genre * 100 + c.nb);
    Zone z;
    std::int32_t indice = 0;
    int ier = -1;
    VAKA_ALLOCATION(MODE_RESERVE, c.nb, c.genre, indice, z.V, z.K, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(indice, c.indice);
    EXPECT_EQ(z.sommet(), c.sommet);
  }
}

TEST(VAKA_MOD, ModesZeroAndMoveTheTopAsDocumented) {
  Zone z;
  for (int i = 7; i <= 20; ++i) z.K(i) = 99;
  std::int32_t indice = 0;
  int ier = 0;
  // Mode 4 moves the top, does not zero.
  VAKA_ALLOCATION(MODE_RESERVE_BRUTE, 2, GENRE_ENTIER, indice, z.V, z.K, ier);
  EXPECT_EQ(indice, 7);
  EXPECT_EQ(z.K(7), 99);
  EXPECT_EQ(z.sommet(), 32);
  // Mode 0 zeroes above the top without moving it, but raises the high-water mark.
  VAKA_ALLOCATION(MODE_EMPRUNT, 2, GENRE_REEL, indice, z.V, z.K, ier);
  EXPECT_EQ(indice, 5);
  EXPECT_EQ(z.V(5), 0.0);
  EXPECT_EQ(z.K(9), 0);
  EXPECT_EQ(z.sommet(), 32);
  EXPECT_EQ(z.K(3), 48);
  // Mode 3 only tells the index.
  z.K(9) = 5;
  VAKA_ALLOCATION(MODE_INDICE, 4, GENRE_ENTIER, indice, z.V, z.K, ier);
  EXPECT_EQ(indice, 9);
  EXPECT_EQ(z.K(9), 5);
  EXPECT_EQ(z.sommet(), 32);
  // Mode 1 moves the top and zeroes.
  VAKA_ALLOCATION(MODE_RESERVE, 1, GENRE_ENTIER, indice, z.V, z.K, ier);
  EXPECT_EQ(z.K(9), 0);
  EXPECT_EQ(z.sommet(), 40);
}

TEST(VAKA_MOD, ExhaustionStopsTheProgram) {
  Zone z;
  std::int32_t indice = 0;
  int ier = 0;
  EXPECT_THROW(VAKA_ALLOCATION(MODE_RESERVE, 1025, GENRE_REEL, indice, z.V, z.K, ier),
               TEXTE_MOD::ArretProgramme);
  // A count whose byte size overflows 32 bits must not wrap into a small request.
  EXPECT_THROW(VAKA_ALLOCATION(MODE_RESERVE, 0x7FFFFFFF, GENRE_REEL, indice, z.V, z.K, ier),
               TEXTE_MOD::ArretProgramme);
  EXPECT_EQ(z.sommet(), 24);
  // The last byte fits exactly.
  VAKA_ALLOCATION(MODE_RESERVE, 1021, GENRE_REEL, indice, z.V, z.K, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.sommet(), 8192);
}

TEST(VAKA_MOD, UnknownKindIsRefused) {
  Zone z;
  std::int32_t indice = -1;
  int ier = 0;
  VAKA_ALLOCATION(MODE_RESERVE, 4, 1, indice, z.V, z.K, ier);
  EXPECT_EQ(ier, VAKA_GENRE_INCONNU);
  EXPECT_EQ(z.sommet(), 24);
}

TEST(VAKA_MOD, TopReleaseAndInformations) {
  Zone z;
  std::int32_t t, s, m, u, indice;
  int ier = 0;
  VAKA_ALLOCATION(MODE_RESERVE, 10, GENRE_REEL, indice, z.V, z.K, ier);
  VAKA_INFORMATIONS(t, s, m, u, z.K, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(t, 8192);
  EXPECT_EQ(s, 104);
  EXPECT_EQ(m, 104);
  EXPECT_EQ(u, 7);
  VAKA_MODIFICATION_SOMMET_PILE(24, z.K, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.sommet(), 24);
  EXPECT_EQ(z.K(3), 104);  // the high-water mark stays
  struct Cas {
    std::int32_t sommet;
    int ier;
  } cas[] = {{8193, 2}, {23, 2}, {0, 2}, {8192, 0}};
  for (auto c : cas) {
    SCOPED_TRACE(c.sommet);
    VAKA_MODIFICATION_SOMMET_PILE(c.sommet, z.K, ier);
    EXPECT_EQ(ier, c.ier);
  }
  z.K(5) = 0;  // broken header
  VAKA_INFORMATIONS(t, s, m, u, z.K, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(t, 0);
  VAKA_MODIFICATION_SOMMET_PILE(24, z.K, ier);
  EXPECT_EQ(ier, 1);
}

TEST(VAKA_MOD, IntegerAndRealViewsShareOneStack) {
  Zone z;
  std::int32_t i1, i2;
  int ier = 0;
  VAKA_ALLOCATION(MODE_RESERVE, 1, GENRE_ENTIER, i1, z.V, z.K, ier);
  VAKA_ALLOCATION(MODE_RESERVE, 1, GENRE_REEL, i2, z.V, z.K, ier);
  EXPECT_EQ(i1, 7);
  EXPECT_EQ(i2, 5);  // the integer took bytes 25..28, rounded to 32
  z.V(i2) = 2.5;
  EXPECT_EQ(z.K(i1), 0);
}

// A limit keeps allocations and tops short of the bytes behind the zone,
// while the header still tells the zone's whole size.
TEST(VAKA_MOD, LimitBoundsAllocationsButNotTheSize) {
  Zone z;
  std::int32_t indice = 0, t, s, m, u;
  int ier = 0;
  VAKA_ALLOCATION(MODE_RESERVE, 10, GENRE_REEL, indice, z.V, z.K, ier);  // top 104
  struct Cas {
    std::int32_t limite;
    int ier;
  } cas[] = {{96, VAKA_HORS_ZONE}, {8193, VAKA_HORS_ZONE}, {1024, VAKA_OK}};
  for (auto c : cas) {
    SCOPED_TRACE(c.limite);
    VAKA_FIXER_LIMITE(c.limite, z.K, ier);
    EXPECT_EQ(ier, c.ier);
  }
  VAKA_INFORMATIONS(t, s, m, u, z.K, ier);
  EXPECT_EQ(t, 8192);
  VAKA_ALLOCATION(MODE_RESERVE, 115, GENRE_REEL, indice, z.V, z.K, ier);  // up to 1024 exactly
  EXPECT_EQ(z.sommet(), 1024);
  EXPECT_THROW(VAKA_ALLOCATION(MODE_EMPRUNT, 1, GENRE_ENTIER, indice, z.V, z.K, ier), TEXTE_MOD::ArretProgramme);
  VAKA_MODIFICATION_SOMMET_PILE(1032, z.K, ier);
  EXPECT_EQ(ier, VAKA_HORS_ZONE);
  // No limit: the whole zone again; a fresh header has none.
  VAKA_FIXER_LIMITE(0, z.K, ier);
  VAKA_ALLOCATION(MODE_RESERVE, 1, GENRE_REEL, indice, z.V, z.K, ier);
  EXPECT_EQ(z.sommet(), 1032);
  VAKA_INITIALISER(8192, 1, z.K, ier);
  EXPECT_EQ(z.K(6), 0);
  VAKA_FIXER_LIMITE(64, z.K, ier);
  z.K(5) = 0;
  VAKA_FIXER_LIMITE(64, z.K, ier);
  EXPECT_EQ(ier, VAKA_ENTETE_INVALIDE);
}
