// A study section that stands on a node, read from either bar (the first
// bar's end, the next bar's origin), with the deck listed either way: the
// lines of both are the node's (the peak of the moment's and the jump of
// the shear's there), so the extremes and their concomitant values are the
// same, and the hand's.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;

class SectionsNoeud : public essai_surch::Lancement {};

// A simple span of 20 m in two bars (5 and 15 m), the LM1 tandem alone
// (densities 0): two axles of 300 kN 1.2 m apart, each on 0.4 m. The
// moment at x = 5 peaks with the rear contact centred on the section and
// the front axle at 6.2 m (the contact's gain 300/0.4 x (3.7 - 3.6) = 75
// a metre balances the front axle's loss 300 x 0.25): the mean of the line
// over the contact, (0.735 + 0.745) / 0.4 = 3.7, and 0.25 x 13.8 = 3.45,
// so M = 300 x 7.15 = 2145 (listed -2145, sagging); the shear beside it,
// the reaction 300 x (15 + 13.8) / 20 = 432 less the half contact before
// the cut, 150: 282 on both sides (no load on the section itself). Read at
// bar 1's end (stored a millionth of its length short of it) and at bar
// 2's origin, the deck listed from bar 1 and from bar 2, at a step the
// best position falls on (0.05) and one it does not (0.37).
TEST_F(SectionsNoeud, BothBarsAndBothDeckDirectionsGiveTheNodesValues) {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\n"
    << essai_surch::poutre({0, 5, 20}, 2) << "TOUT SX 6. IZ 3. VY 1. WY 1.\n"
    << essai_surch::BETON << "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
    << "EUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 0.\n";
  int v = 0;
  const struct {
    const char* barres;
    double pas;
  } variantes[] = {{"1, 2", 0.05}, {"2, 1", 0.05}, {"1, 2", 0.37}, {"2, 1", 0.37}};
  for (const auto& var : variantes) {
    o << "TABLIER CLASSE CLASSEOPT 1\nPARAMETRE " << var.pas << "\nBARRE " << var.barres
      << "\nZONES\n1 LARG 3.0\nSURCH 1 'LM1'\nEFFORT MZ\nZONE 1\nLM1 CARAC\nEXECUTER SURCH\n";
    for (const char* lecture : {"BARRE 1 SECTION 2", "BARRE 2 SECTION 1"})
      for (const char* composante : {"MZ", "TY"})
        o << "EXTRAIRE SURCH 1 MINIMUM " << lecture << " EFFORT\nSOIT V" << ++v << " " << composante << "\n";
  }
  o << essai_surch::lister_valeurs(v);
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(o.str(), b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
  const std::vector<double> lu = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  ASSERT_EQ(lu.size(), std::size_t(v) + 1);
  for (int k = 0; k < v; ++k) {
    const auto& var = variantes[k / 4];
    SCOPED_TRACE(::testing::Message() << "deck " << var.barres << ", step " << var.pas << ", "
                                      << (k % 4 < 2 ? "bar 1's end" : "bar 2's origin"));
    if (k % 2 == 0)
      EXPECT_NEAR(lu[std::size_t(k)], -2145.0, 2145.0 * 1e-8) << "the moment";
    else
      EXPECT_NEAR(lu[std::size_t(k)], 282.0, 282.0 * 1e-7) << "the concomitant shear";
  }
}

}  // namespace
