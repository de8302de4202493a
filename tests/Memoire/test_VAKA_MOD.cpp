#include "Memoire/VAKA_MOD.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"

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

// Large zeroings are cut into slices on 2 MiB boundaries, shared among
// threads or kept by the caller: whatever the start's alignment and the size
// (under, at and over the threshold, one byte or a whole slice past a
// boundary), exactly the requested bytes become zero and the bytes around
// them keep their values, also when the pool is busy (an allocation made
// from a slice of the pool zeroes on its caller).
namespace {
// Every one of the n bytes at p equals v.
bool TOUS_EGAUX(const std::uint8_t* p, std::int64_t n, std::uint8_t v) {
  static std::uint8_t modele[4096];
  std::memset(modele, v, sizeof modele);
  for (std::int64_t d = 0; d < n; d += std::int64_t(sizeof modele))
    if (std::memcmp(p + d, modele, std::size_t(std::min<std::int64_t>(n - d, sizeof modele))) != 0) return false;
  return true;
}
}  // namespace

TEST(VAKA_MOD, LargeZeroingsTouchExactlyTheirBytes) {
  constexpr std::int64_t MIO = std::int64_t(1) << 20;
  VUES::BlocTravail bloc(3 * std::int64_t(VAKA_SEUIL_FILS) / 8 + MIO);  // 20 MiB
  VUES::VueK K = bloc.KA();
  VUES::VueV V = bloc.VA();
  VUES::VueB B = bloc.B();
  const std::int64_t seuil = std::int64_t(VAKA_SEUIL_FILS);
  struct Cas {
    int mode, genre;
    std::int32_t decalage;  // bytes taken (without zeroing) before the zeroed area
    std::int64_t octets;    // bytes of the zeroed area
    bool dans_reserve;      // made from a slice of the busy pool
  } cas[] = {
      {MODE_RESERVE, GENRE_REEL, 0, seuil - 8, false},
      {MODE_RESERVE, GENRE_REEL, 8, seuil, false},
      {MODE_RESERVE, GENRE_ENTIER, 12, 2 * seuil + 4, false},
      {MODE_RESERVE, GENRE_REEL, std::int32_t(2 * MIO) - 24, 2 * seuil + 2 * MIO, false},
      {MODE_EMPRUNT, GENRE_REEL, 4000, 3 * seuil - 4096, false},
      {MODE_RESERVE, GENRE_REEL, 8, 2 * seuil, true},
  };
  for (const bool toujours : {true, false})
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(toujours) + " " + std::to_string(c.mode) + " " + std::to_string(c.decalage) + " " +
                 std::to_string(c.octets));
    VAKA_PARTAGER_TOUJOURS(toujours);
    const std::int64_t octets_bloc = bloc.nb_octets();
    std::memset(B.base(), 0xA5, std::size_t(octets_bloc));
    int ier = -1;
    VAKA_INITIALISER(std::int32_t(octets_bloc), 1, K, ier);
    ASSERT_EQ(ier, 0);
    std::int32_t indice = 0;
    VAKA_ALLOCATION(MODE_RESERVE_BRUTE, c.decalage, GENRE_OCTET, indice, V, K, ier);
    const std::int64_t debut = K(2);  // byte offset of the zeroed area
    const int largeur = c.genre == GENRE_REEL ? 8 : 4;
    const auto allouer = [&] {
      VAKA_ALLOCATION(c.mode, std::int32_t(c.octets / largeur), c.genre, indice, V, K, ier);
    };
    if (c.dans_reserve)
      FILS_MOD::FILS_PARTAGER(2, 2, [&](std::size_t t) {
        if (t == 0) allouer();
      });
    else
      allouer();
    ASSERT_EQ(ier, 0);
    const auto* o = reinterpret_cast<const std::uint8_t*>(B.base());
    EXPECT_TRUE(TOUS_EGAUX(o + 24, debut - 24, 0xA5));
    EXPECT_TRUE(TOUS_EGAUX(o + debut, c.octets, 0));
    EXPECT_TRUE(TOUS_EGAUX(o + debut + c.octets, octets_bloc - debut - c.octets, 0xA5));
  }
  VAKA_PARTAGER_TOUJOURS(false);
}
