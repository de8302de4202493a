// A kernel zone with a structure and bars for the section-law and rotation
// tests: bar records with moduli, length and direction cosines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

struct ZoneLois {
  VUES::BlocTravail bloc;
  VUES::VueK KB;
  VUES::VueV WB;

  ZoneLois(int type_pb, std::int64_t mots = 1 << 14) : bloc(mots), KB(bloc.KA()), WB(bloc.VA()) {
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    EXPECT_EQ(ier, 0);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(type_pb, 10, 10, 2, ier, KB, WB);
    EXPECT_EQ(ier, 0);
  }

  // Creates bar I with 1/E, 1/G, its length and direction cosines.
  void barre(int I, double E, double G, double L, std::vector<double> c_dir) {
    int ier = -1;
    QOR_M5_BARRES::M5_BAR_CREER(I, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_M5_BARRES::M5_BAR_FIXER_MODULES(I, 1.0 / E, 1.0 / G, KB, WB);
    QOR_M5_BARRES::M5_BAR_FIXER_L_C_DIR(I, L, c_dir, KB, WB);
  }

  int mot_type(int I) const {
    const int base = KB.lire(KB.lire(15) + I);
    return KB.lire(base + 1);
  }
};
