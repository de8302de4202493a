// Files of several vehicles through the program as an engineer runs it:
// LMF3B's two vehicles (4 x 120 kN and 4 x 36 kN, 40 m apart centre to
// centre at least) on a simple span and on two continuous spans against a
// brute force over both vehicles' positions; LM3's special vehicle, alone
// or with its LM1, on a symmetric span, travelling both ways or the one
// way its case's DIRECTION gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;
using essai_surch::proches;

class SensFiles : public essai_surch::Lancement {
 protected:
  // The run of `donnees` (ending on essai_surch::lister_valeurs) and the
  // values it listed.
  std::vector<double> valeurs(const std::string& donnees) {
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    EXPECT_EQ(EXECUTER(donnees, b, console), 0) << console;
    return abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  }
};

// The extraction of the reaction maxima of cases 1..n at supports 1 and 2,
// component `composante`, as V1, V2, ... (case by case).
std::string maxima_appuis(int n, const std::string& composante) {
  std::string d;
  int v = 0;
  for (int s = 1; s <= n; ++s)
    for (const int a : {1, 2}) d += "EXTRAIRE SURCH " + std::to_string(s) + " MAXIMUM APPUI " + std::to_string(a) +
                                    "\nSOIT V" + std::to_string(++v) + " " + composante + "\n";
  return d + essai_surch::lister_valeurs(v);
}

// A deck of bars of 5 m along X on supports at `appuis` (its first and last
// its ends), one zone of 3 m, the Eurocode's recommended factors.
std::string tablier(const std::vector<double>& appuis, const std::string& sections) {
  const int n = int(std::lround(appuis.back() / 5.0));
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << n + 1 << " " << n << " " << appuis.size()
    << "\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
  for (int i = 0; i <= n; ++i) o << i + 1 << " " << 5 * i << ". 0.\n";
  o << "BARRE\n";
  for (int b = 1; b <= n; ++b) o << b << " " << b << " " << b + 1 << "\n";
  o << "CARAC\nTOUT SX 10. IZ 2.\n" << essai_surch::BETON << sections << "APPUI\n";
  for (std::size_t k = 0; k < appuis.size(); ++k)
    o << k + 1 << " NOEUD " << std::lround(appuis[k] / 5.0) + 1 << (k == 0 ? " DX DY\n" : " DY\n");
  o << "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nPARAMETRE 0.05\nBARRE 1 A " << n
    << "\nZONES\n1 LARG 3.0\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n";
  return o.str();
}

// ---- LMF3B: the second vehicle ----------------------------------------------------------------

// The effect of an F3U vehicle whose centre stands at c on line f (zero off
// the deck [0, L], a polynomial of degree 3 at most between the kinks
// `plis`): its four axles at -4.2, -3.0, 3.0 and 4.2 m from its centre,
// each spread over 0.4 m, by three Gauss points between kinks.
double f3u(double c, const std::function<double(double)>& f, double L, const std::vector<double>& plis) {
  double e = 0.0;
  for (const double a : {-4.2, -3.0, 3.0, 4.2}) {
    std::vector<double> p{std::max(c + a - 0.2, 0.0)};
    const double fin = std::min(c + a + 0.2, L);
    if (!(fin > p[0])) continue;
    for (const double x : plis)
      if (x > p[0] && x < fin) p.push_back(x);
    p.push_back(fin);
    const double g = std::sqrt(0.6);
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const double m = 0.5 * (p[i] + p[i + 1]), h = 0.5 * (p[i + 1] - p[i]);
      e += h * (5 * f(m - g * h) + 8 * f(m) + 5 * f(m + g * h)) / 9 / 0.4;
    }
  }
  return e;
}

// LMF3's maximum (one vehicle of 120 kN axles) and LMF3B's (that vehicle
// with, or without, a vehicle of 36 kN axles whose centre stands 40 m or
// more from its own, ahead or behind), the centres swept every centimetre.
struct Fatigue {
  double lmf3 = 0, lmf3b = 0;
};
Fatigue fatigue(const std::function<double(double)>& f, double L, const std::vector<double>& plis) {
  const double pas = 0.01, debut = -5.0;
  const int n = int(std::lround((L + 10.0) / pas));
  std::vector<double> e(std::size_t(n) + 1);
  for (int i = 0; i <= n; ++i) e[std::size_t(i)] = f3u(debut + i * pas, f, L, plis);
  // The best of e at or before i, at or after i.
  std::vector<double> avant(e), apres(e);
  for (int i = 1; i <= n; ++i) avant[std::size_t(i)] = std::max(avant[std::size_t(i - 1)], e[std::size_t(i)]);
  for (int i = n - 1; i >= 0; --i) apres[std::size_t(i)] = std::max(apres[std::size_t(i + 1)], e[std::size_t(i)]);
  const int ecart = int(std::lround(40.0 / pas));
  Fatigue r;
  for (int i = 0; i <= n; ++i) {
    double second = 0.0;
    if (i - ecart >= 0) second = std::max(second, avant[std::size_t(i - ecart)]);
    if (i + ecart <= n) second = std::max(second, apres[std::size_t(i + ecart)]);
    r.lmf3 = std::max(r.lmf3, 120 * e[std::size_t(i)]);
    r.lmf3b = std::max({r.lmf3b, 120 * e[std::size_t(i)] + 36 * second, 36 * e[std::size_t(i)]});
  }
  return r;
}

// A simple span of 60 m: the reactions at both ends (EN 1991-2 4.6.5 by
// hand: 120 (59.8 + 58.6 + 52.6 + 51.4) / 60 = 444.8 for one vehicle, and
// 36 (19.8 + 18.6 + 12.6 + 11.4) / 60 = 37.44 more from the second 40 m
// on: 482.24, where the program placed the first vehicle alone, the second
// kept 60 m away by a distributed-load gap that neither model has). Two
// spans of 40 m: the pier's hogging moment, M_B = a (L^2 - a^2) / (4 L^2)
// for a unit load at a from an end support, the two vehicles in the two
// spans each at its span's best.
TEST_F(SensFiles, TheSecondVehicleOfLMF3BStandsFortyMetresOn) {
  const std::string cas =
      "SURCH 1 'LMF3'\nREACTIONS FY\nEFFORT MZ\nZONE 1\nLMF3\nSURCH 2 'LMF3B'\nREACTIONS FY\nEFFORT MZ\nZONE 1\nLMF3B\n"
      "EXECUTER SURCH\n";
  {
    const double L = 60;
    const std::vector<double> x = valeurs(tablier({0, L}, "") + cas + maxima_appuis(2, "FY"));
    ASSERT_EQ(x.size(), 5u);
    const Fatigue r = fatigue([&](double xi) { return (L - xi) / L; }, L, {});
    EXPECT_TRUE(proches(r.lmf3, 444.8, 1e-9)) << r.lmf3;
    EXPECT_TRUE(proches(r.lmf3b, 482.24, 1e-9)) << r.lmf3b;
    for (const int a : {0, 1}) {
      EXPECT_TRUE(proches(x[std::size_t(a)], r.lmf3, 1e-6)) << "LMF3, support " << a + 1 << ": " << x[std::size_t(a)];
      EXPECT_TRUE(proches(x[std::size_t(2 + a)], r.lmf3b, 1e-6))
          << "LMF3B, support " << a + 1 << ": " << x[std::size_t(2 + a)];
    }
  }
  {
    const double L = 40;
    std::string d = tablier({0, L, 2 * L}, "") + cas;
    for (const int s : {1, 2})  // the end of bar 8, over the pier
      d += "EXTRAIRE SURCH " + std::to_string(s) + " MAXIMUM BARRE 8 SECTION 2 EFFORT\nSOIT V" + std::to_string(s) +
           " MZ\n";
    const std::vector<double> x = valeurs(d + essai_surch::lister_valeurs(2));
    ASSERT_EQ(x.size(), 3u);
    const auto MB = [&](double xi) {
      const double a = xi <= L ? xi : 2 * L - xi;
      return a * (L * L - a * a) / (4 * L * L);
    };
    const Fatigue r = fatigue(MB, 2 * L, {L});
    EXPECT_GT(r.lmf3b, 1.25 * r.lmf3);
    EXPECT_TRUE(proches(x[0], r.lmf3, 2e-5)) << "LMF3 " << x[0] << " brute force " << r.lmf3;
    EXPECT_TRUE(proches(x[1], r.lmf3b, 2e-5)) << "LMF3B " << x[1] << " brute force " << r.lmf3b;
  }
}

// ---- LM3: both directions, or the one its case gives -----------------------------------------

// VS6 (a line of 100 kN, then seven of 200 kN, 1.5 m apart, on 0.15 m) on a
// simple span of 60 m, its reactions at both ends. Its heavy end at a
// support: 200 (7 x 60 - 7 x 0.075 - 1.5 x 21) / 60 + 100 (60 - 10.575) / 60
// = 1375.625 when it may lead with its light line either way (or trail it
// over that support), 1358.125 at the support its light line must cross
// first. With its accompanying LM1 at the recommended values (no LM1
// within 10 m of it), 1804.07 and 1786.61 likewise (an independent search
// over the vehicle's and the tandem's positions); the program, which tried
// the second direction only when the last vehicle of the lane was
// asymmetric (with LM1 the tandem), gave 1804.1 and 1786.6, and took
// DIRECTION on a Eurocode model without a word nor an effect.
TEST_F(SensFiles, TheSpecialVehicleTravelsBothWaysOrTheWayItsCaseGives) {
  struct Cas {
    const char* modele;
    const char* direction;  // none, or the line that gives it
    double appui1, appui2;
  };
  const double seul = 1375.625, traverse = 1358.125, avec = 1804.07, avec_traverse = 1786.61;
  const Cas cas[] = {
      {"LM3 VS6 OPTION3", "", seul, seul},          {"LM3 VS6 OPTION3", "DIRECTION 3\n", seul, seul},
      {"LM3 VS6 OPTION3", "DIRECTION 1\n", seul, traverse}, {"LM3 VS6 OPTION3", "DIRECTION 2\n", traverse, seul},
      {"LM3 VS6", "", avec, avec},                  {"LM3 VS6", "DIRECTION 1\n", avec, avec_traverse},
      {"LM3 VS6", "DIRECTION 2\n", avec_traverse, avec},
  };
  std::string d = tablier({0, 60}, "");
  int n = 0;
  for (const Cas& c : cas)
    d += "SURCH " + std::to_string(++n) + "\nREACTIONS FY\nZONE 1\n" + c.modele + "\n" + c.direction;
  d += "EXECUTER SURCH\n";
  const std::vector<double> x = valeurs(d + maxima_appuis(n, "FY"));
  ASSERT_EQ(x.size(), std::size_t(2 * n + 1));
  for (int s = 0; s < n; ++s) {
    const Cas& c = cas[s];
    // The vehicle alone to the listed digits; with LM1 within 3e-5 (the
    // vehicle and its lane's tandem stand at the positions of the engine's
    // grid, 0.01 m apart here: 1786.576 for the search's 1786.61).
    const double tol = std::string(c.modele).find("OPTION3") != std::string::npos ? 1e-6 : 0.05;
    EXPECT_NEAR(x[std::size_t(2 * s)], c.appui1, tol) << c.modele << " " << c.direction;
    EXPECT_NEAR(x[std::size_t(2 * s + 1)], c.appui2, tol) << c.modele << " " << c.direction;
  }
}

// The same on a grillage (two girders 6 m apart, the deck's line on the
// axis, cross beams every 5 m, one zone of 6.5 m): a deck symmetric end to
// end gives the same reaction maxima at both ends of a girder, LM3 alone
// and with its LM1 (955.14 at one end for 988.83 at the other, before: the
// vehicle then led with its light line one way only). With LM1 the files'
// grids of the two directions, 0.05 m apart at this step, leave 2.2e-4
// between the ends (4.4e-5 at PARAMETRE 0.05).
TEST_F(SensFiles, ASymmetricGrillageGivesTheSameMaximaAtBothEnds) {
  std::string d = "LISTING 'donnees.lis'\n" + essai_surch::grillage_deux_poutres(-3.0, 3.0) +
                  "1 A 4 IX 0.0005 IY 0.0005 VZ 0.125 WZ 0.125\n5 A 12 IX 0.1 IY 0.3 VZ 0.6 WZ 0.6\n"
                  "13 A 22 IX 0.0005 IY 0.02 VZ 0.5 WZ 0.5\n" +
                  essai_surch::BETON +
                  "APPUI\n1 NOEUD 6 DZ\n2 NOEUD 10 DZ\n3 NOEUD 11 DZ\n4 NOEUD 15 DZ\nTABLIER CLASSE 1 CLASSE CLASSEOPT 1\n"
                  "PARAMETRE 0.25\nBARRE 1 A 4\nZONES\n1 LARG 6.5\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n"
                  "SURCH 1\nREACTIONS FZ\nZONE 1\nLM3 VS6 OPTION3\nSURCH 2\nREACTIONS FZ\nZONE 1\nLM3 VS6\nEXECUTER SURCH\n";
  const std::vector<double> x = valeurs(d + maxima_appuis(2, "FZ"));
  ASSERT_EQ(x.size(), 5u);
  for (const int s : {0, 1}) {
    EXPECT_GT(std::abs(x[std::size_t(2 * s)]), 100.0);
    EXPECT_TRUE(proches(x[std::size_t(2 * s)], x[std::size_t(2 * s + 1)], s == 0 ? 1e-8 : 5e-4))
        << "case " << s + 1 << ": " << x[std::size_t(2 * s)] << " and " << x[std::size_t(2 * s + 1)];
  }
}

}  // namespace
