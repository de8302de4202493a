// A study section that stands on a node, read from either bar (the first
// bar's end, the next bar's origin), with the deck listed either way: the
// lines of both are the node's (the peak of the moment's and the jump of
// the shear's there), so the extremes and their concomitant values are the
// same, and the hand's. And the one loading behind an extreme that many
// reach: the middle of a flat top, the direction along the structure's
// axes of two that mirror each other.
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

// A simple span of 20 m on four bars of 5 m, its moments studied at the
// bars' ends, the deck listed from bar 1 and from bar 4, the vehicles moved
// at a step of 0.05 m and one of 0.37 m (the French convoys at their own
// step, 0.01 and 0.37): each case's minimum of the moment at the node of
// x = 5 or 10, read at both bars that meet there, and its concomitant shear.
struct Lecture {
  const char* cas;  // the case's lines after its number and title
  bool eurocode;    // the deck's class words, EUROCODE
  double x;         // the node
  double mz, ty;    // by hand
};

// LM1's tandem alone (densities 0) at mid-span: each position that keeps
// one contact on each side of the peak gives 300 x (x1 / 2 + (20 - x2) / 2)
// = 300 x 9.4 (the axles 1.2 m apart), from the rear contact's end on the
// peak to the front one's start there: the middle of that stretch puts the
// axles 0.6 m either side, M = 2820, the shear 0.
// The Mc80 tank (72 t on 4.90 m) at x = 5: the contact [s, s + 4.9] at its
// best where the line is the same at both its ends, 0.75 s = 0.25 (15.1 -
// s), s = 3.775: M = 72 / 4.9 x (0.375 (25 - s^2) + 0.25 (20 x 3.675 -
// (8.675^2 - 25) / 2)) = 236.925, the shear the reaction 72 x 13.775 / 20
// less the load before the cut, 72 x 1.225 / 4.9: 31.59 (the grid's
// positions 0.01 apart stand 0.005 m off it, the shear 0.055 off).
// The Bt tandem (two axles of 16 t 1.35 m apart, contacts of 0.25 m) at
// mid-span: a flat top again, its middle the axles at 10 -+ 0.675, M = 16 x
// 9.325 = 149.2, the shear 0.
// Two Bc trucks (6 t, 12 t, 12 t at 2.25, 6.75 and 8.25 m from the front,
// bc = 1.2) at mid-span in either direction: mirror loadings, the same
// moment; the one along x kept, whichever way the deck is listed: the
// fronts at 7.75 and 18.25 m, axles 6 t at 5.5, 12 t at 1, 12 t at -0.5
// (off the deck), 6 t at 16, 12 t at 11.5 and 12 t centred on the section:
// M = 1.2 x (6 x 2.75 + 12 x 0.5 + 6 x 2 + 12 x 4.25 + 12 x 4.96875) =
// 174.15, the shear 1.2 x (28.05 - 24) = 4.86 (the reaction less the loads
// before the cut, half the last contact).
const Lecture LECTURES[] = {
    {"LM1 CARAC", true, 10.0, -2820.0, 0.0},
    {"VEH5 DIRECTION 3 PASCALCUL 0.01", false, 5.0, -236.925, 31.59},
    {"VEH5 DIRECTION 3 PASCALCUL 0.37", false, 5.0, -236.925, 31.59},
    {"VEH4 DIRECTION 3 PASCALCUL 0.01", false, 10.0, -149.2, 0.0},
    {"VEH4 DIRECTION 3 PASCALCUL 0.37", false, 10.0, -149.2, 0.0},
    {"CAMION DIRECTION 3 PASCALCUL 0.01", false, 10.0, -174.15, 4.86},
};

TEST_F(SectionsNoeud, OneLoadingBehindAnExtremeThatManyReach) {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\n"
    << essai_surch::poutre({0, 5, 10, 15, 20}, 2) << "TOUT SX 6. IZ 3. VY 1. WY 1.\n"
    << essai_surch::BETON << "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n"
    << "EUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 0.\n";
  int v = 0;
  const char* const decks[] = {"1 A 4", "4 A 1 PAS -1"};
  for (const char* deck : decks)
    for (const Lecture& l : LECTURES)
      for (const double pas : {0.05, 0.37}) {
        if (!l.eurocode && pas != 0.05) continue;  // the convoys take their own step
        o << "TABLIER CLASSE " << (l.eurocode ? "CLASSEOPT " : "") << "1\nPARAMETRE " << pas << "\nBARRE " << deck
          << "\nZONES\n1 LARG 4.0\nSURCH 1 'cas'\nEFFORT MZ\nZONE 1\n" << l.cas << "\nEXECUTER SURCH\n";
        const int b = int(std::lround(l.x / 5));
        for (const std::string lecture : {"BARRE " + std::to_string(b) + " SECTION 2",
                                          "BARRE " + std::to_string(b + 1) + " SECTION 1"})
          for (const char* composante : {"MZ", "TY"})
            o << "EXTRAIRE SURCH 1 MINIMUM " << lecture << " EFFORT\nSOIT V" << ++v << " " << composante << "\n";
      }
  o << essai_surch::lister_valeurs(v);
  std::map<std::string, listing_resultats::Bloc> blocs;
  std::string console;
  ASSERT_EQ(EXECUTER(o.str(), blocs, console), 0)
      << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
  const std::vector<double> lu = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  ASSERT_EQ(lu.size(), std::size_t(v) + 1);
  std::size_t k = 0;
  for (const char* deck : decks)
    for (const Lecture& l : LECTURES)
      for (const double pas : {0.05, 0.37}) {
        if (!l.eurocode && pas != 0.05) continue;
        for (const char* barre : {"the first bar's end", "the next bar's origin"}) {
          SCOPED_TRACE(::testing::Message() << l.cas << ", deck " << deck << ", step " << pas << ", " << barre);
          EXPECT_NEAR(lu[k], l.mz, 1e-7 * std::abs(l.mz)) << "the moment";
          EXPECT_NEAR(lu[k + 1], l.ty, 1e-6 * std::abs(l.mz) / 10) << "the concomitant shear";
          k += 2;
        }
      }
}

}  // namespace
