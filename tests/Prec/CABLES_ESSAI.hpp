// Test helper: a cable stored in "+cab" from its trace points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Prec/CBL_MOD.hpp"

namespace qor_test_cables {

// Cable NUM with the points {x, y, z, kind, phi-or-R} (kind and phi-or-R 0
// when left out), stored.
inline void STOCKER_CABLE(std::int32_t num, const std::vector<std::vector<double>>& pts) {
  CBL_MOD::CBL_CABLE c;
  CBL_MOD::CBL_FIXER_NUM_CABLE(c, num);
  for (const auto& p : pts) {
    CBL_MOD::CBL_POINT q;
    CBL_MOD::CBL_CREER_POINT(q, p.size() > 3 ? int(p[3]) : 0, 0, p.size() > 4 ? p[4] : 0.0, 0.0, p[0], p[1], p[2]);
    bool ok = false;
    CBL_MOD::CBL_AJOUTER_POINT_AU_CABLE(c, q, ok);
    ASSERT_TRUE(ok);
  }
  int ier = -1;
  CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  ASSERT_EQ(ier, 0);
}

}  // namespace qor_test_cables
