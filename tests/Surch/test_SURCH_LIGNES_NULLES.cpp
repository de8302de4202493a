// Influence lines that statics makes zero: the moment at a pinned end of a
// deck. Its extreme is 0 and no loading stands behind it, whatever the
// round-off left in the computed line (1e-6 of the span's moment line at
// the far end of a span in four bars: LM1 gave Mz -0.0043 there with its
// whole loading's Ty, -845.97, beside it; Bc -0.00023 with Ty -46.17).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;

class LignesNulles : public essai_surch::Lancement {};

// A deck pinned at both ends on the bars' end nodes at `x`, supports at
// `appuis` (node numbers), sections at 0, 1/4, 1/2, 3/4 and 1 of each bar;
// the moments studied under `charge` in one 3 m zone.
std::string donnees(const std::vector<double>& x, const std::vector<int>& appuis, const std::string& charge) {
  const int n = int(x.size());
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << n << " " << n - 1 << " " << appuis.size()
    << "\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n";
  for (int i = 0; i < n; ++i) o << i + 1 << " " << x[std::size_t(i)] << " 0.\n";
  o << "BARRE\n";
  for (int b = 1; b < n; ++b) o << b << " " << b << " " << b + 1 << "\n";
  o << "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" << essai_surch::BETON << "APPUI\n";
  for (std::size_t k = 0; k < appuis.size(); ++k) o << k + 1 << " NOEUD " << appuis[k] << (k == 0 ? " DX DY\n" : " DY\n");
  o << "SECTIONS\nEFFORT DEPLA TOUT\nSECTION RELATIF 0, 0.25, 0.5, 0.75, 1\nTABLIER CLASSE 1 CLASSE CLASSEOPT 1\n"
    << "PARAMETRE 0.25\nBARRE 1 A " << n - 1 << "\nZONES\n1 LARG 3.0\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n"
    << "SURCH 1\nEFFORT MZ\nZONE 1\n" << charge << "\nEXECUTER SURCH\n";
  // Each bar end: the pivot's minimum and maximum, each with its concomitant Ty.
  int v = 0;
  for (const auto& [barre, section] : {std::pair{1, 1}, std::pair{n - 1, 5}, std::pair{1, 5}})
    for (const char* e : {"MINIMUM", "MAXIMUM"}) {
      o << "EXTRAIRE SURCH 1 " << e << " BARRE " << barre << " SECTION " << section << " EFFORT\n";
      o << "SOIT V" << ++v << " MZ\nSOIT V" << ++v << " TY\n";
    }
  return o.str() + essai_surch::lister_valeurs(v);
}

// One span of 20 m in four bars, two of 8 and 12 m, one of 100 m (whose
// round-off, 2.5e-5 m of line, is above 1e-5 and below 1e-5 of its
// moments' scale); LM1 (on the traffic engine) and Bc (on the program's
// own lines). At both pinned ends the
// moment's extremes and their concomitant shears are 0; inside (the end of
// bar 1) the moment is not (a sagging minimum).
TEST_F(LignesNulles, APinnedEndGetsNoMovingLoadMoment) {
  struct Tablier {
    std::vector<double> x;
    std::vector<int> appuis;
  };
  const Tablier tabliers[] = {
      {{0, 5, 10, 15, 20}, {1, 5}}, {{0, 4, 8, 14, 20}, {1, 3, 5}}, {{0, 25, 50, 75, 100}, {1, 5}}};
  for (const Tablier& t : tabliers)
    for (const char* charge : {"LM1 CARAC", "CAMION"}) {
      std::map<std::string, listing_resultats::Bloc> b;
      std::string console;
      ASSERT_EQ(EXECUTER(donnees(t.x, t.appuis, charge), b, console), 0) << console;
      const std::vector<double> v = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
      ASSERT_EQ(v.size(), 13u) << charge;
      for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(v[k], 0.0) << charge << ", " << t.appuis.size() - 1 << " span(s), value " << k + 1;
      EXPECT_LT(v[8], -10.0) << charge;
    }
}

// Three spans of 20, 25 and 20 m, a bar each, free to slide at the first
// end; A(l) and Bc both ways. At the pinned ends the lines of the end
// sections, taken at the ends themselves, still hold round-off: A(l) gave
// Mz 0 there with its loading's Ty, 83.4 and -14.8, beside it.
TEST_F(LignesNulles, ThePinnedEndsOfAContinuousDeck) {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE 4 3 4\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 20. 0.\n3 45. 0.\n"
    << "4 65. 0.\nBARRE\n1 1 2\n2 2 3\n3 3 4\nCARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n"
    << "MATERIAU 1 'BETON'\nYOUNG 3.6E6 POISSON 0.2 POIDSVOL 2.5\nMATERIAUX\nTOUT MATERIAU 1\n"
    << "SECTIONS CUMULER\nEFFORT DEPLA 1, 2, 3\nSECTION RELATIF 0.25, 0.4, 0.5, 0.75\n"
    << "APPUI\n1 NOEUD 1 DY\n2 NOEUD 2 DX DY\n3 NOEUD 3 DY\n4 NOEUD 4 DY\n"
    << "TABLIER CLASSE 1\nPARAMETRE 0.25\nBARRE 1, 2, 3\nZONES\n1 LARG 7.0\n"
    << "SURCH 1\nEFFORT MZ\nZONE 1\nREPARTIE\nSURCH 2\nEFFORT MZ\nZONE 1\nCAMION DIRECTION 3 PASCALCUL 0.25\n"
    << "EXECUTER SURCH\n";
  int v = 0;
  for (const int cas : {1, 2})
    for (const auto& [barre, section] : {std::pair{1, 1}, std::pair{3, 6}})
      for (const char* e : {"MINIMUM", "MAXIMUM"}) {
        o << "EXTRAIRE SURCH " << cas << " " << e << " BARRE " << barre << " SECTION " << section << " EFFORT\n";
        o << "SOIT V" << ++v << " MZ\nSOIT V" << ++v << " TY\n";
      }
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(o.str() + essai_surch::lister_valeurs(v), b, console), 0) << console;
  const std::vector<double> x = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  ASSERT_EQ(x.size(), 17u);
  for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(x[k], 0.0) << "value " << k + 1;
}

}  // namespace
