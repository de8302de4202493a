// Test helper: the points of a cable as the tension tables a phasing stored
// give them (its coordinates, its probable stress).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Prec/CBJ_MOD.hpp"

namespace qor_test_cables {

struct PointCable {
  std::array<double, 3> xyz{};
  double sigma = 0;
};

// Cable `cable`'s points: coordinates from its table 1 stored under phase
// `phase1`, stresses from its table 3 stored under phase `phase3`; empty
// when either table is not stored (or cannot be read).
inline std::vector<PointCable> POINTS_CABLE(std::int32_t cable, std::int32_t phase1, std::int32_t phase3,
                                            int type_pb) {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB3 cb3;
  bool t1 = false, t3 = false;
  int ier = 0;
  CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, cable, CBJ_MOD::TAB_CB, phase1, type_pb, t1, ier);
  if (!t1 || ier != 0) return {};
  CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, cable, CBJ_MOD::TAB_CB, phase3, t3, ier);
  if (!t3 || ier != 0) return {};
  std::vector<PointCable> r;
  for (std::int32_t i = 1; i <= CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3); ++i) {
    CBJ_MOD::POINT_CB1 p{};
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, i, ier);
    CBJ_MOD::POINT_CB3 q{};
    bool ok = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, q, i, ok);
    r.push_back({p.XYZ_POINT, q[CBJ_MOD::SIGMA_PROB]});
  }
  return r;
}

}  // namespace qor_test_cables
