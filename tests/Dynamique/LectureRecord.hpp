// Reads a stored record back with the database engine's own transfers, one
// value or one table at a time in the order the test expects: a layout
// check independent of the record's own reader.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace essai_record {

class LectureRecord {
 public:
  // Opens sub-entity `cle` of entity `nom` of base 1 for reading (slot 2).
  LectureRecord(std::string_view nom, int cle) {
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, nom, iv_);
    EXPECT_EQ(iv_, 0);
    VLD_OUVERTURE_S_ENTITE(2, cle, 3, iv_);
    EXPECT_EQ(iv_, 0);
  }
  ~LectureRecord() {
    int e = 0;
    VLD_FERMETURE_S_ENTITE(e);
    VLD_FERMETURE_CONNEXION(2, e);
  }
  std::int32_t I() {
    std::int32_t v = -99;
    VLD_MODULE::GEN_TRANSFERT_INT_1(v, iv_);
    EXPECT_EQ(iv_, 0);
    return v;
  }
  double D() {
    double v = -99;
    VLD_MODULE::GEN_TRANSFERT_REELD_1(v, iv_);
    EXPECT_EQ(iv_, 0);
    return v;
  }
  bool L() {
    bool v = false;
    VLD_MODULE::GEN_TRANSFERT_LOGIC_1(v, iv_);
    EXPECT_EQ(iv_, 0);
    return v;
  }
  std::vector<double> D(std::size_t n) {
    std::vector<double> v(n, -99);
    if (n > 0) VLD_MODULE::GEN_TRANSFERT_REELD_TAB(v, iv_);
    EXPECT_EQ(iv_, 0);
    return v;
  }
  std::vector<std::int32_t> I(std::size_t n) {
    std::vector<std::int32_t> v(n, -99);
    if (n > 0) VLD_MODULE::GEN_TRANSFERT_INT_TAB(VLD_MODULE::Tableau1<std::int32_t>(v), iv_);
    EXPECT_EQ(iv_, 0);
    return v;
  }

 private:
  int iv_ = 0;
};

}  // namespace essai_record
