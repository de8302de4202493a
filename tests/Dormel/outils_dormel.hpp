// Helpers of the engine's tests: a fixture that starts the engine afresh,
// the codes of the register, and tables built from their columns.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dormel/TRQ_MEM.hpp"

namespace outils_dormel {

// Every test starts from a started engine and no injected failure.
class MoteurDormel : public ::testing::Test {
 protected:
  void SetUp() override {
    TRQ_MEM::MEM_INJECTER_ECHEC(0);
    TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  }
  void TearDown() override { TRQ_MEM::MEM_INJECTER_ECHEC(0); }
};

// The codes held by the register, in order.
inline std::vector<int> Codes() {
  std::vector<int> c;
  for (int i = 1; i <= TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NOMBRE_ERREURS(); ++i)
    c.push_back(TRQ_ERR_ERREURS::TRQ_ERR_DONNER_ERREUR_INDICE(i));
  return c;
}

// A table of m rows given column by column.
inline TRQ_MEM::TabR2 Table(int m, std::initializer_list<std::vector<double>> colonnes) {
  TRQ_MEM::TabR2 t;
  t.DIMENSIONNER(m, static_cast<int>(colonnes.size()));
  int j = 0;
  for (const std::vector<double>& c : colonnes) {
    ++j;
    for (int i = 1; i <= m; ++i) t(i, j) = c.at(static_cast<std::size_t>(i - 1));
  }
  return t;
}

}  // namespace outils_dormel
