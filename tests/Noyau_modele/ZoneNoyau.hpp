// A kernel zone for the tests: a work block set up as a work-memory stack,
// seen as KB and WB, with helpers to create a structure in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"

struct ZoneNoyau {
  VUES::BlocTravail bloc;
  VUES::VueK KB;
  VUES::VueV WB;

  // mots: size of the zone in 8-byte words.
  explicit ZoneNoyau(std::int64_t mots = 1 << 14) : bloc(mots), KB(bloc.KA()), WB(bloc.VA()) {
    // Dirty the block so that tests see whether allocations are zeroed.
    for (std::int64_t i = 1; i <= WB.taille(); ++i) WB(i) = -7.25;
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    EXPECT_EQ(ier, 0);
  }

  // Creates a structure and checks that creation succeeds.
  void creer(int type, int max_noeuds, int max_barres, int max_appuis) {
    int ier = -1;
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(type, max_noeuds, max_barres, max_appuis, ier, KB,
                                             WB);
    ASSERT_EQ(ier, 0);
  }

  std::int32_t sommet() const { return KB.lire(2); }
};
