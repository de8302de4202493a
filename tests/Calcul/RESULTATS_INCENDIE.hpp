// The fixture of the fire runs on data files: the program's fixture with the
// readers of a fire case's stored results (nodes, supports, bars).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace essai_calcul {

class ResultatsIncendie : public ProgrammeCalcul {
 protected:
  using RESU_STR = QOR_RESU_RESULTATS::RESU_STR;
  // The results of fire case n, read whole.
  RESU_STR resultats(std::int32_t n = 1) {
    RESU_STR r;
    int ier = -1;
    QOR_RESU_RESULTATS::RESU_LIRE_BD(QOR_RESU_RESULTATS::RES_FEU, n, r, ier);
    EXPECT_EQ(ier, 0) << "fire case " << n;
    return r;
  }
  // Component k of node `noeud`, support `appui`, or bar b at its first
  // study section (user numbers).
  static double deplacement(const RESU_STR& r, std::int32_t noeud, int k) {
    for (std::size_t i = 0; i < r.NUMS_EXT_NEDS.size(); ++i)
      if (r.NUMS_EXT_NEDS[i] == noeud) return r.DEPLA_NEDS[i * std::size_t(QOR_RESU_RESULTATS::RESU_NC(r)) + std::size_t(k)];
    ADD_FAILURE() << "node " << noeud;
    return 0;
  }
  static double reaction(const RESU_STR& r, std::int32_t appui, int k) {
    for (std::size_t i = 0; i < r.NUMS_EXT_APPS.size(); ++i)
      if (r.NUMS_EXT_APPS[i] == appui) return r.REACS_APPS[i * std::size_t(QOR_RESU_RESULTATS::RESU_NC(r)) + std::size_t(k)];
    ADD_FAILURE() << "support " << appui;
    return 0;
  }
  static double effort(const RESU_STR& r, std::int32_t b, int k) {
    for (std::size_t i = 0; i < r.NUMS_EXT_BARS.size(); ++i)
      if (r.NUMS_EXT_BARS[i] == b) return r.TAB_RESULTATS_BARS[i].TAB_RESULTATS_SE.front().VALS_BD_SE[std::size_t(k)];
    ADD_FAILURE() << "bar " << b;
    return 0;
  }
};

}  // namespace essai_calcul
