// After a test on the model fixture, whose decoding block goes with it: the
// command reader set on a block that lives as long as the test program, so
// that the tests that follow in the program (the drawing mode reads the
// console level) never meet a block already freed.
#pragma once

#include <gtest/gtest.h>

#include "../Modele/MODELE_ESSAI.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace essai_lecteur {

inline void LECTEUR_SUR_BLOC_DURABLE() {
  static VUES::BlocTravail bloc{1 << 17};
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
  DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(essai_modele::PARAM_LECTEUR(), bloc.VA(), bloc.KA(), ier);
  DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
  EXPECT_EQ(ier, 0);
}

}  // namespace essai_lecteur
