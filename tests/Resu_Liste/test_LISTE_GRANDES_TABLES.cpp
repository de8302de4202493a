// Tables of thousands of nodes and bars, whose rows are formatted by slices
// on the pool's threads and written in order: every row once, in order, with
// the values the test predicts; the blank lines between bars; and, paged,
// the same rows under a header and the repeated titles on every page, no
// page longer than its length, no Min/Max pair split by a break.
#include <cstdio>

#include "EnregistrementEssai.hpp"
#include "ListeEssai.hpp"

namespace {

using namespace essai_liste;

constexpr int NOEUDS = 3000;  // past one block of slices (a few thousand objects)
constexpr int BARRES = 2500;

// Values whose fixed form is known: 1000 + k/2 with k < 18000 has four
// integer digits and one exact decimal, printed as F with one decimal in the
// field of the G form less its four trailing blanks.
double VALEUR(int k) { return 1000.0 + 0.5 * (k % 18000); }
std::string TEXTE(const char* forme, auto... valeurs) {
  char b[128];
  std::snprintf(b, sizeof b, forme, valeurs...);
  return b;
}
std::string G(double v, int w) { return TEXTE("%*.1f    ", w - 4, v); }

// A plane-frame envelope: node j (number j) with minima -VALEUR and maxima
// +VALEUR; bar b (number b) with sections at 0 and 2 holding N, Ty, Mz;
// every seventh bar has no results.
Enregistrement GRANDE_ENVELOPPE() {
  Enregistrement e;
  e.type_pb = 210;
  for (int j = 1; j <= NOEUDS; ++j) {
    std::vector<double> v;
    for (int c = 0; c < 3; ++c) v.push_back(-VALEUR(3 * j + c));
    for (int c = 0; c < 3; ++c) v.push_back(VALEUR(3 * j + c));
    e.noeuds.push_back({j, true, v});
  }
  for (int b = 1; b <= BARRES; ++b) {
    if (b % 7 == 0) {
      e.barres.push_back({b, true, false, {}});
      continue;
    }
    std::vector<SectionEssai> s;
    for (int k = 0; k < 2; ++k) {
      std::vector<double> mn, mx;
      for (int c = 0; c < 3; ++c) {
        mn.push_back(-VALEUR(6 * b + 3 * k + c));
        mx.push_back(VALEUR(6 * b + 3 * k + c));
      }
      s.push_back({2.0 * k, {1, 2, 3}, mn, mx});
    }
    e.barres.push_back({b, true, true, s});
  }
  return e;
}

// The rows the tables must hold for the node j and the bar b.
std::vector<std::string> LIGNES_NOEUD(int j) {
  std::string mn = TEXTE(" %10d Min", j), mx = std::string(12, ' ') + "Max";
  for (int c = 0; c < 3; ++c) {
    mn += " " + G(-VALEUR(3 * j + c), 11);
    mx += " " + G(VALEUR(3 * j + c), 11);
  }
  return {mn, mx};
}
std::vector<std::string> LIGNES_BARRE(int b) {
  std::vector<std::string> l;
  for (int k = 0; k < 2; ++k) {
    std::string mn = TEXTE(" %10d   %8.3f Min", b, 2.0 * k), mx = std::string(23, ' ') + "Max";
    for (int c = 0; c < 3; ++c) {
      mn += " " + G(-VALEUR(6 * b + 3 * k + c), 12);
      mx += " " + G(VALEUR(6 * b + 3 * k + c), 12);
    }
    l.push_back(mn);
    l.push_back(mx);
  }
  return l;
}

class GrandesTables : public Liste {};

// The lines after the title at `debut` are `attendu`, then the two blank
// lines that close the tables.
void EXPECT_LIGNES_APRES(const std::vector<std::string>& lu, std::vector<std::string>::const_iterator debut,
                         std::vector<std::string> attendu) {
  attendu.push_back("");
  attendu.push_back("");
  const std::vector<std::string> rangs(debut + 1, lu.end());
  ASSERT_EQ(rangs.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) ASSERT_EQ(rangs[i], attendu[i]) << "ligne " << i;
}

TEST_F(GrandesTables, EveryRowOnceInOrderWithItsValues) {
  GRANDE_ENVELOPPE().stocker(5, 1);
  const auto lu = lister("RESULTATS ENV 1 NOEUD BARRE EFFORT\n");
  EXPECT_EQ(console_lue, "");
  const auto debut = std::find(lu.begin(), lu.end(), "    Noeud        Dx          Dy          Rz");
  ASSERT_NE(debut, lu.end());
  std::vector<std::string> attendu;
  for (int j = 1; j <= NOEUDS; ++j)
    for (auto& l : LIGNES_NOEUD(j)) attendu.push_back(l);
  attendu.push_back("");
  attendu.push_back("    Barre   Abscisse      N            Ty           Mz      ");
  for (int b = 1; b <= BARRES; ++b) {
    if (b % 7 == 0) continue;
    if (b > 1) attendu.push_back("");  // between the rows of two bars
    for (auto& l : LIGNES_BARRE(b)) attendu.push_back(l);
  }
  EXPECT_LIGNES_APRES(lu, debut, attendu);
}

// A long request over the bars: numbers without results or not in the
// record each give a "non defini ou non active" row after a blank line,
// between the rows of the others, in the order asked; one warning names
// the first twenty and their count (every seventh bar has no results: 157
// of 1 to 1100, 3 of 2480 to 2500; and the 100 bars above the record's
// 2500: 260).
TEST_F(GrandesTables, LongRequestWithNumbersNotFound) {
  GRANDE_ENVELOPPE().stocker(5, 1);
  const auto lu = lister("RESULTATS ENV 1 BARRE 1 A 1100, 2480 A 2600 EFFORT\n");
  EXPECT_EQ(console_lue.find(" attention : valeur sans effet : RESULTATS, BARRE 7, 14, 21, "), 0u) << console_lue;
  EXPECT_NE(console_lue.find(", 140 ... (260 en tout) (non definie ou non active : rien n'est liste)\n"),
            std::string::npos)
      << console_lue;
  EXPECT_EQ(console_lue.find(" attention", 1), std::string::npos) << console_lue;
  const auto debut = std::find(lu.begin(), lu.end(), "    Barre   Abscisse      N            Ty           Mz      ");
  ASSERT_NE(debut, lu.end());
  std::vector<std::string> attendu;
  std::vector<int> numeros;
  for (int b = 1; b <= 1100; ++b) numeros.push_back(b);
  for (int b = 2480; b <= 2600; ++b) numeros.push_back(b);
  for (int b : numeros) {
    if (b > 1) attendu.push_back("");
    if (b % 7 == 0 || b > BARRES)
      attendu.push_back(TEXTE(" %10d          non defini ou non active", b));
    else
      for (auto& l : LIGNES_BARRE(b)) attendu.push_back(l);
  }
  EXPECT_LIGNES_APRES(lu, debut, attendu);
}

// The warning of a long request names the smallest twenty of the numbers
// not found, each once, and counts each once, whatever the order asked: the
// request above, its blocks swapped and bar 7 asked again, says the same
// (not the first twenty asked, 2485 A 2517, nor 261 numbers).
TEST_F(GrandesTables, LongRequestsWarningInNumberOrder) {
  GRANDE_ENVELOPPE().stocker(5, 1);
  const std::string dit =
      " attention : valeur sans effet : RESULTATS, BARRE 7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98, 105, "
      "112, 119, 126, 133, 140 ... (260 en tout) (non definie ou non active : rien n'est liste)\n";
  for (const char* demande : {"RESULTATS ENV 1 BARRE 1 A 1100, 2480 A 2600 EFFORT\n",
                              "RESULTATS ENV 1 BARRE 2480 A 2600, 7, 1 A 1100 EFFORT\n"}) {
    lister(demande);
    EXPECT_EQ(console_lue.substr(0, console_lue.find('\n') + 1), dit) << demande;
  }
}

// Paged at 37 lines: the rows of the unpaged listing, in the same order,
// under the header and the repeated titles of every page; a page never
// longer than its 37 lines, never opened by a Max row or by a blank line of
// the table; blank lines that would fall at the foot of a full page dropped.
TEST_F(GrandesTables, PagedAsWrittenRowByRow) {
  GRANDE_ENVELOPPE().stocker(5, 1);
  const auto lu = lister("RESULTATS ENV 1 NOEUD BARRE EFFORT\n", true, 37);
  const std::string cas = " --- RESULTATS DE L'ENVELOPPE :        1 ---";
  const std::string noeuds = "    Noeud        Dx          Dy          Rz";
  const std::string barres = "    Barre   Abscisse      N            Ty           Mz      ";
  std::vector<size_t> pages;
  for (size_t i = 0; i < lu.size(); ++i)
    if (lu[i].find("PROGRAMME QOR Version") != std::string::npos) pages.push_back(i);
  ASSERT_GE(pages.size(), size_t((2 * NOEUDS + 5 * BARRES) / 37));
  std::vector<std::string> lignes;  // the rows of every page, blank lines apart
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const size_t i = pages[p], fin = p + 1 < pages.size() ? pages[p + 1] : lu.size();
    EXPECT_LE(fin - i - 3, 37u);
    size_t r = i + 3;
    if (p > 0) {
      EXPECT_EQ(lu.at(i).front(), '\f');
      EXPECT_EQ(lu.at(i + 3), cas + "   (suite)");
      EXPECT_EQ(lu.at(i + 4), "  ");
      const std::string& tableau = lu.at(i + 5);
      EXPECT_TRUE(tableau == noeuds || tableau == barres) << tableau;
      EXPECT_EQ(lu.at(i + 6).find("Max"), std::string::npos) << lu.at(i + 6);
      EXPECT_NE(lu.at(i + 6), "");
      r = i + 6;
    }
    for (; r < fin; ++r)
      if (lu[r].find(" Min") != std::string::npos || lu[r].find(" Max") != std::string::npos) lignes.push_back(lu[r]);
  }
  std::vector<std::string> attendu;
  for (int j = 1; j <= NOEUDS; ++j)
    for (auto& l : LIGNES_NOEUD(j)) attendu.push_back(l);
  for (int b = 1; b <= BARRES; ++b)
    if (b % 7 != 0)
      for (auto& l : LIGNES_BARRE(b)) attendu.push_back(l);
  ASSERT_EQ(lignes.size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) ASSERT_EQ(lignes[i], attendu[i]) << "ligne " << i;
}

}  // namespace
