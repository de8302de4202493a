// One object's tables taken at once: the same places, the same cleared bytes
// and the same top as one request per table; a request that does not fit
// takes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "ZoneNoyau.hpp"

namespace {

using QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL;
using QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL;
using QOR_M0_MEMOIRE::M0_ESPACES_NULS;

struct Groupe {
  const char* nom;
  std::vector<std::int32_t> nombres;
  std::vector<int> largeurs;
};

// The zone's bytes from its start to its size.
std::vector<std::byte> octets(const ZoneNoyau& z) {
  std::vector<std::byte> v(std::size_t(z.KB.lire(1)));
  std::memcpy(v.data(), z.KB.adresse(1), v.size());
  return v;
}

}  // namespace

TEST(QOR_M0_MEMOIRE, TablesTakenAtOnceLieAndAreClearedAsTakenOneByOne) {
  // Odd integer counts leave 4 bytes of padding that neither way clears; a
  // count of 0 takes nothing and gives the index of the first free value.
  const Groupe groupes[] = {
      {"barre plane", {40, 2, 1, 2}, {4, 8, 8, 8}},
      {"barre spatiale", {41, 2, 1, 3, 1}, {4, 8, 8, 8, 8}},
      {"entiers impairs", {3, 5, 1}, {4, 4, 4}},
      {"vides", {0, 7, 0, 3}, {8, 4, 4, 8}},
      {"seul", {1}, {8}},
  };
  for (const auto& g : groupes) {
    ZoneNoyau seuls(1 << 10), ensemble(1 << 10);
    // The same top, not on an 8-byte boundary of the 16-byte header's words.
    for (ZoneNoyau* z : {&seuls, &ensemble}) {
      std::int32_t i = 0;
      int ier = -1;
      M0_ESPACE_ENTIER_NUL(5, i, z->KB, ier);
      ASSERT_EQ(ier, 0);
    }
    std::vector<std::int32_t> attendus, index(g.nombres.size(), -1);
    for (std::size_t k = 0; k < g.nombres.size(); ++k) {
      std::int32_t i = 0;
      int ier = -1;
      if (g.largeurs[k] == 4)
        M0_ESPACE_ENTIER_NUL(g.nombres[k], i, seuls.KB, ier);
      else
        M0_ESPACE_DOUBLE_NUL(g.nombres[k], i, seuls.KB, seuls.WB, ier);
      ASSERT_EQ(ier, 0) << g.nom;
      attendus.push_back(i);
    }
    int ier = -1;
    M0_ESPACES_NULS(g.nombres, g.largeurs, index, ensemble.KB, ensemble.WB, ier);
    ASSERT_EQ(ier, 0) << g.nom;
    EXPECT_EQ(index, attendus) << g.nom;
    EXPECT_EQ(ensemble.sommet(), seuls.sommet()) << g.nom;
    EXPECT_EQ(ensemble.KB.lire(3), seuls.KB.lire(3)) << g.nom << ": highest top reached";
    EXPECT_TRUE(octets(ensemble) == octets(seuls)) << g.nom << ": cleared bytes differ";
  }
}

TEST(QOR_M0_MEMOIRE, TablesThatDoNotFitTakeNothing) {
  ZoneNoyau z(64);  // 512 bytes, header included
  std::int32_t i = 0;
  int ier = -1;
  M0_ESPACE_ENTIER_NUL(90, i, z.KB, ier);  // 360 bytes of integers
  ASSERT_EQ(ier, 0);
  const std::int32_t sommet = z.sommet();
  const auto avant = octets(z);
  const std::int32_t libres = (z.KB.lire(1) - sommet) / 8;
  struct Cas {
    std::vector<std::int32_t> nombres;
    std::vector<int> largeurs;
    int statut;
  } cas[] = {
      {{libres - 1, 1, 1}, {8, 4, 4}, 40010},  // each alone would fit, together not
      {{libres + 1}, {8}, 40010},
      {{2 * libres + 1}, {4}, 40010},
      {{1}, {2}, 40010},  // a width the kernel does not use
      {{libres}, {8}, 0},  // exactly the room left
  };
  for (const auto& c : cas) {
    std::vector<std::int32_t> index(c.nombres.size(), -1);
    ier = -1;
    M0_ESPACES_NULS(c.nombres, c.largeurs, index, z.KB, z.WB, ier);
    EXPECT_EQ(ier, c.statut);
    if (ier == 0) {
      EXPECT_EQ(z.sommet(), z.KB.lire(1));
      continue;
    }
    EXPECT_EQ(index, std::vector<std::int32_t>(c.nombres.size(), 0));
    EXPECT_EQ(z.sommet(), sommet);
    EXPECT_TRUE(octets(z) == avant) << "nothing written";
  }
}
