// A kernel zone holding an empty structure, for the matrix-store tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"

struct ZoneSolveur {
  VUES::BlocTravail bloc;
  VUES::VueK KB;
  VUES::VueV WB;
  // Plane frame (NDL = 3) by default; room for 10 bars and 2 supports.
  explicit ZoneSolveur(int max_noeuds, int type = 210, std::int64_t mots = 1 << 16)
      : bloc(mots), KB(bloc.KA()), WB(bloc.VA()) {
    for (std::int64_t i = 1; i <= WB.taille(); ++i) WB(i) = -7.25;  // tables must come zeroed
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    EXPECT_EQ(ier, 0);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(type, max_noeuds, 10, 2, ier, KB, WB);
    EXPECT_EQ(ier, 0);
  }
  std::int32_t sommet() const { return KB.lire(2); }
};
