// The combination and envelope engine on results records stored by hand:
// term walker, combination, envelope with governing components and their
// concomitant values (ties included), study-section merging, generalised
// stresses, failures. Every expected value is worked by hand beside it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "CombEssai.hpp"
#include "Comb_Charg/CMB_INSTALLER_MOD.hpp"
#include "Veld/VELD.hpp"

using namespace essai_comb;
namespace M = QOR_COMB_CHARG_MAIN_MOD;

namespace {

using Engine = CombBase;

// Plane frame, one node, one support, one bar with two sections. The three
// cases of the envelope:
//   node (Dx, Dy, Rz)      support (Fx, Fy, Mz)   bar section 1 (N, T, Mz)   section 2
//   1: (1, -4, 0.1)        (10, 20, 0)            (100, 10, -50)             {1,2,3} (1, 2, 3)
//   2: (2,  3, 0.2)        (-5, 25, 1)            (200, 20,  80)             {1,2,3} (4, 5, 6)
//   3: (3, -4, 0.3)        ( 0, 15, -1)           (300, 30,  80)             {1,3}   (7, -9)
CasEssai cas_plan(std::vector<double> noeud, std::vector<double> appui, std::vector<double> s1, SectionEssai s2) {
  CasEssai c;
  c.noeuds = {1};
  c.depla = noeud;
  c.appuis = {5};
  c.reacs = appui;
  c.neds_int = {1};
  c.barres = {BarreEssai{8, true, true, {SectionEssai{0.0, {1, 2, 3}, s1}, s2}}};
  return c;
}

void stocker_trois_cas() {
  stocker(1, 1, cas_plan({1, -4, 0.1}, {10, 20, 0}, {100, 10, -50}, {5.0, {1, 2, 3}, {1, 2, 3}}));
  stocker(1, 2, cas_plan({2, 3, 0.2}, {-5, 25, 1}, {200, 20, 80}, {5.0, {1, 2, 3}, {4, 5, 6}}));
  stocker(1, 3, cas_plan({3, -4, 0.3}, {0, 15, -1}, {300, 30, 80}, {5.0, {1, 3}, {7, -9}}));
}

TEST_F(Engine, EnvelopeOfThreeCasesWithGoverningComponentsAndTies) {
  stocker_trois_cas();
  // Governing: node Dy (2), no support component, bar Mz (code 3).
  ASSERT_EQ(combiner(6, 4, Liste().terme(1, {1, 2, 3}, {1.0}).fin(), {2, 0, 3}, "Env"), 0);
  const R::RESU_STR r = relire(5, 4);
  // Node: Dy minimum -4 reached by case 1 and tied by case 3: case 1's
  // vector stays; the maximum 3 is case 2's vector.
  EXPECT_EQ(r.DEPLA_NEDS, (std::vector<double>{1, -4, 0.1, 2, 3, 0.2}));
  // Support, no governing component: each component on its own.
  EXPECT_EQ(r.REACS_APPS, (std::vector<double>{-5, 15, -1, 10, 25, 1}));
  // Section 1: Mz minimum -50 (case 1), maximum 80 (case 2, tied by case 3).
  EXPECT_EQ(valeurs(r, 1, 1), (std::vector<double>{100, 10, -50, 200, 20, 80}));
  EXPECT_EQ(codage(r, 1, 1), 7);
  // Section 2: case 3 stores no T, so only N and Mz are kept; Mz minimum
  // -9 (case 3: N 7), maximum 6 (case 2: N 4).
  EXPECT_EQ(valeurs(r, 1, 2), (std::vector<double>{7, -9, 4, 6}));
  EXPECT_EQ(codage(r, 1, 2), 1 + 4);
  // Word 9: node digit 2 + 1, support 0, bar code 3 + 1.
  EXPECT_EQ(r.PROLOGUE[8], 3 + 100 * 4);
  EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), "Env");
  EXPECT_EQ(r.N_MIN_MAX, 2);
}

TEST_F(Engine, CombinationSumsFactorTimesEveryValue) {
  stocker_trois_cas();
  // 1.35 x case 1 + 1.5 x case 2 + 1 x case 3.
  Liste l;
  l.terme(1, {1}, {1.35}).terme(1, {2}, {1.5}).terme(1, {3}, {1.0}).fin();
  ASSERT_EQ(combiner(5, 9, l), 0);
  const R::RESU_STR r = relire(2, 9);
  const std::vector<double> noeud = {1.35 * 1 + 1.5 * 2 + 3, 1.35 * -4 + 1.5 * 3 - 4, 1.35 * 0.1 + 1.5 * 0.2 + 0.3};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.DEPLA_NEDS[std::size_t(k)], noeud[std::size_t(k)], 1e-12) << k;
  EXPECT_NEAR(r.REACS_APPS[1], 1.35 * 20 + 1.5 * 25 + 15, 1e-12);
  const auto s1 = valeurs(r, 1, 1);
  EXPECT_NEAR(s1[2], 1.35 * -50 + 1.5 * 80 + 80, 1e-12);
  const auto s2 = valeurs(r, 1, 2);  // N, Mz
  ASSERT_EQ(s2.size(), 2u);
  EXPECT_NEAR(s2[0], 1.35 * 1 + 1.5 * 4 + 7, 1e-12);
  EXPECT_NEAR(s2[1], 1.35 * 3 + 1.5 * 6 - 9, 1e-12);
  EXPECT_EQ(r.PROLOGUE[8], 0);
  EXPECT_EQ(r.N_MIN_MAX, 1);
}

TEST_F(Engine, MissingCasesAreSkippedWithAWarningAndRepeatedCasesCountTwice) {
  stocker_trois_cas();
  testing::internal::CaptureStdout();
  ASSERT_EQ(combiner(5, 9, Liste().terme(1, {1, 99, 1, -3}, {2.0}).fin()), 0);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "attention : les resultats chargement  :        99 ne sont pas en base de donnees."), 1)
      << sortie;
  EXPECT_EQ(compter(sortie, "attention : les resultats chargement  :        -3 ne sont pas en base de donnees."), 1)
      << sortie;
  const R::RESU_STR r = relire(2, 9);
  EXPECT_NEAR(r.DEPLA_NEDS[1], 2 * 2.0 * -4, 1e-12);  // case 1 listed twice
  // A definition whose cases are all missing writes nothing, status 0.
  testing::internal::CaptureStdout();
  EXPECT_EQ(combiner(5, 10, Liste().terme(1, {50}, {1.0}).fin()), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(qor_test_resu::stocke("-b", 10));
  // A list holding only the end word.
  EXPECT_EQ(combiner(6, 11, Liste().fin()), 0);
  EXPECT_FALSE(qor_test_resu::stocke("-e", 11));
}

TEST_F(Engine, TheTermWalkerDeliversEveryStoredCaseInOrder) {
  for (std::int32_t n : {12, 3, 7}) stocker(1, n, cas_plan({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1.0, {1}, {0}}));
  // Term 1: every load case; term 2: every state (none stored); term 3:
  // load case 7 listed, factors 2 and 3 (mode 7).
  Liste l;
  l.terme(1, {}, {0.5, 0.75}).terme(3, {}, {1, 1}).terme(1, {7, 8}, {2, 3}).fin();
  const VUES::VueK fmt(reinterpret_cast<std::byte*>(l.fmt.data()), std::int64_t(l.fmt.size()));
  const VUES::VueV cf(reinterpret_cast<std::byte*>(l.cf.data()), std::int64_t(l.cf.size()));
  struct Attendu {
    int genre, ier;
    std::int32_t numero;
    double f1, f2;
  } attendus[] = {{1, 0, 3, 0.5, 0.75},   {1, 0, 7, 0.5, 0.75}, {1, 0, 12, 0.5, 0.75},
                  {1, 0, 7, 2, 3},        {1, 1055, 8, 2, 3},   {22, 0, 0, 0, 0}};
  bool premier = true;
  for (const auto& a : attendus) {
    int genre = 0, ier = -1;
    std::int32_t numero = 0;
    double f1 = 0, f2 = 0;
    M::LOC_TERME_SUIVANT(7, fmt, cf, premier, genre, numero, f1, f2, ier);
    premier = false;
    SCOPED_TRACE(a.numero);
    EXPECT_EQ(genre, a.genre);
    EXPECT_EQ(ier, a.ier);
    if (a.genre == 22) break;
    EXPECT_EQ(numero, a.numero);
    EXPECT_EQ(f1, a.f1);
    EXPECT_EQ(f2, a.f2);
  }
  // Outside mode 7 factor 2 is factor 1.
  int genre = 0, ier = -1;
  std::int32_t numero = 0;
  double f1 = 0, f2 = 0;
  M::LOC_TERME_SUIVANT(6, fmt, cf, true, genre, numero, f1, f2, ier);
  EXPECT_EQ(f2, 0.5);
}

TEST_F(Engine, ATermOfAnotherStructureEndsWithStatus4) {
  stocker_trois_cas();
  CasEssai espace;
  espace.type_pb = 310;
  espace.noeuds = {1};
  espace.depla.assign(6, 1.0);
  espace.barres = {BarreEssai{8, true, false, {}}};
  stocker(1, 20, espace);
  EXPECT_EQ(combiner(5, 9, Liste().terme(1, {1, 20}, {1.0}).fin()), M::COMB_INCOMPATIBLE);
  EXPECT_FALSE(qor_test_resu::stocke("-b", 9));
}

TEST_F(Engine, ObjectsThatDoNotMatchAreReported) {
  stocker_trois_cas();
  CasEssai autre = cas_plan({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {5.0, {1}, {0}});
  autre.noeuds = {2};
  stocker(1, 21, autre);
  testing::internal::CaptureStdout();
  EXPECT_EQ(combiner(5, 9, Liste().terme(1, {1, 21}, {1.0}).fin()), M::COMB_INCOMPATIBLE);
  std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "erreur : le noeud :         1n'est pas dans defini dans tous les chargements"), 1)
      << sortie;
  autre = cas_plan({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {5.0, {1}, {0}});
  autre.barres[0].num = 9;
  stocker(1, 22, autre);
  testing::internal::CaptureStdout();
  EXPECT_EQ(combiner(5, 9, Liste().terme(1, {1, 22}, {1.0}).fin()), M::COMB_INCOMPATIBLE);
  sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "erreur : la barre :         9n'est pas dans definie dans tous les chargements"), 1)
      << sortie;
  EXPECT_FALSE(qor_test_resu::stocke("-b", 9));
}

TEST_F(Engine, SectionsAreMergedCodeByCode) {
  // Case 1: bar 8 with one section at 2.5 storing N, T; case 2 the section
  // at 2.45 storing N only, plus a second bar 11 (a later phase). Case 3:
  // bar 8 with two sections.
  CasEssai c1 = cas_plan({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {});
  c1.barres[0].sections = {SectionEssai{2.5, {1, 2}, {1, 2}}};
  CasEssai c2 = c1;
  c2.barres[0].sections = {SectionEssai{2.45, {1}, {10}}};
  c2.barres.push_back(BarreEssai{11, true, true, {SectionEssai{0.0, {3}, {4}}}});
  CasEssai c3 = c1;
  c3.barres[0].sections = {SectionEssai{0, {1}, {1}}, SectionEssai{1, {1}, {1}}};
  stocker(1, 1, c1);
  stocker(1, 2, c2);
  stocker(1, 3, c3);
  testing::internal::CaptureStdout();
  ASSERT_EQ(combiner(6, 5, Liste().terme(1, {1, 2}, {-1.0}).fin()), 0);
  std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "attention : les abscisses d'etude de la barre :         8 ne sont pas les memes"), 1)
      << sortie;
  R::RESU_STR r = relire(5, 5);
  // Bar 8: only N is stored by both; factor -1: min(-1, -10), max.
  EXPECT_EQ(r.TAB_RESULTATS_BARS[0].TAB_RESULTATS_SE[0].XE, 2.45);
  EXPECT_EQ(valeurs(r, 1, 1), (std::vector<double>{-10, -1}));
  EXPECT_EQ(codage(r, 1, 1), 1);
  // Bar 11 from the second term only: its values, factor -1.
  EXPECT_EQ(r.NUMS_EXT_BARS, (std::vector<std::int32_t>{8, 11}));
  EXPECT_EQ(valeurs(r, 2, 1), (std::vector<double>{-4, -4}));
  // Different section counts: error, the bar loses its sections, the record
  // is still written.
  testing::internal::CaptureStdout();
  ASSERT_EQ(combiner(5, 6, Liste().terme(1, {1, 3}, {1.0}).fin()), 0);
  sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "erreur : le nombre de section d'etude de la barre :         8n'est pas le meme"), 1)
      << sortie;
  r = relire(2, 6);
  EXPECT_EQ(r.TAB_RESULTATS_BARS[0].NBRE_SE, 0);
}

TEST_F(Engine, GeneralisedStressesAreKeptWhenEveryTermHoldsThem) {
  // Case 1 holds generalised stresses 1, 2, 3 (positions 11, 12, 13), case
  // 2 holds 3 and 1 (positions 11, 12). The result keeps 1 and 3, in that
  // order, with the first term's titles; governing stress 3 (code 23).
  CasEssai c1 = cas_plan({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {});
  c1.contr_g = {{1, "un"}, {2, "deux"}, {3, "trois"}};
  c1.barres[0].sections = {SectionEssai{0, {1, 11, 12, 13}, {5, 10, 20, 30}}};
  CasEssai c2 = c1;
  c2.contr_g = {{3, "autre"}, {1, "un"}};
  c2.barres[0].sections = {SectionEssai{0, {1, 11, 12}, {6, 300, 100}}};
  stocker(1, 1, c1);
  stocker(1, 2, c2);
  ASSERT_EQ(combiner(6, 7, Liste().terme(1, {1, 2}, {1.0}).fin(), {0, 0, 23}), 0);
  const R::RESU_STR r = relire(5, 7);
  ASSERT_EQ(r.TAB_CONTR_G.size(), 2u);
  EXPECT_EQ(r.TAB_CONTR_G[0].NUM_EXT_CONTR_G, 1);
  EXPECT_EQ(r.TAB_CONTR_G[1].NUM_EXT_CONTR_G, 3);
  EXPECT_EQ(std::string(r.TAB_CONTR_G[1].TITRE_CONTR_G->begin(), r.TAB_CONTR_G[1].TITRE_CONTR_G->end()), "trois");
  // Kept codes N (1), stress 1 (11), stress 3 (12). Stress 3 governs: its
  // minimum 30 is case 1's (N 5, stress 1 10), its maximum 300 case 2's (N 6,
  // stress 1 100).
  EXPECT_EQ(codage(r, 1, 1), 1 + 1024 + 2048);
  EXPECT_EQ(valeurs(r, 1, 1), (std::vector<double>{5, 10, 30, 6, 100, 300}));
  EXPECT_EQ(r.PROLOGUE[8], 2400);  // bar code 23 + 1, hundreds
}

TEST_F(Engine, AGoverningValueThatCannotBeLocatedEmptiesTheSections) {
  stocker_trois_cas();
  // Code 4 (Mx) does not exist on a plane frame: warning at the first term,
  // every section ends empty.
  testing::internal::CaptureStdout();
  ASSERT_EQ(combiner(6, 4, Liste().terme(1, {1, 2}, {1.0}).fin(), {0, 0, 4}), 0);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "sont incompatibles avec les extrema calcules"), 1) << sortie;
  const R::RESU_STR r = relire(5, 4);
  EXPECT_EQ(valeurs(r, 1, 1), std::vector<double>{});
  EXPECT_EQ(codage(r, 1, 1), 0);
  EXPECT_EQ(r.DEPLA_NEDS, (std::vector<double>{1, -4, 0.1, 2, 3, 0.2}));  // nodes widened freely
}

TEST_F(Engine, EnvelopeTermsBringTheirConcomitanceDigits) {
  stocker_trois_cas();
  // A stored envelope whose word 9 has node digit 3, support digit 4.
  CasEssai e = cas_plan({1, -4, 0.1, 1, -4, 0.1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {5.0, {1}, {0, 0}});
  e.n_min_max = 2;
  e.p9 = 43;
  stocker(5, 30, e);
  testing::internal::CaptureStdout();
  ASSERT_EQ(combiner(6, 31, Liste().terme(1, {1}, {1.0}).terme(5, {30}, {1.0}).fin(), {2, 0, 0}), 0);
  const std::string sortie = testing::internal::GetCapturedStdout();
  // Support digits 0 and 4 differ, neither is 1: warning 1058, digit 1.
  EXPECT_EQ(compter(sortie, "enveloppe   :        30 : extrema et concomitances des reactions d'appuis"), 1)
      << sortie;
  EXPECT_EQ(relire(5, 31).PROLOGUE[8], 3 + 10 * 1);
}

TEST_F(Engine, AnEnvelopeCanNameItselfAsATerm) {
  // The phasing envelope: the first call stores phase 1 alone, the next
  // one phase 2 and the envelope itself.
  stocker(4, 1, cas_plan({1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {5.0, {1}, {4}}));
  stocker(4, 2, cas_plan({-1, 5, 0}, {0, 0, 0}, {2, 2, 2}, {5.0, {1}, {-4}}));
  ASSERT_EQ(combiner(6, 3, Liste().terme(4, {1}, {1.0}).fin()), 0);
  ASSERT_EQ(combiner(6, 3, Liste().terme(4, {2}, {1.0}).terme(5, {3}, {1.0}).fin()), 0);
  const R::RESU_STR r = relire(5, 3);
  EXPECT_EQ(r.DEPLA_NEDS, (std::vector<double>{-1, 2, 0, 1, 5, 3}));
  EXPECT_EQ(valeurs(r, 1, 2), (std::vector<double>{-4, 4}));
}

// The same through the entry the phasing calls (installed by the folder):
// its term table of five integers a term (kind, next term, factor 1, one
// case, the number), the envelope as second term after the first phase.
TEST_F(Engine, ThePhasingEnvelopeEntry) {
  namespace V = BD_VOISINS_RESULTATS_MOD;
  CMB_INSTALLER_SERVICES();
  stocker(4, 1, cas_plan({1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {5.0, {1}, {4}}));
  stocker(4, 2, cas_plan({-1, 5, 0}, {0, 0, 0}, {2, 2, 2}, {5.0, {1}, {-4}}));
  const std::array<std::int32_t, 3> pivots = {0, 0, 0};
  const std::array<double, 2> facteurs = {1.0, 0.0};
  const std::vector<char> titre = {'E', 'n', 'v'};
  int ier = -1;
  std::array<std::int32_t, 11> termes = {4, 6, 1, 1, 1, M::FMT_FIN, 11, 1, 1, 0, M::FMT_FIN};
  V::VOISINS().QOR_COMBINAISONS_CHARGE(6, 3, pivots, termes, facteurs, titre, ier);
  ASSERT_EQ(ier, 0);
  termes = {4, 6, 1, 1, 2, 5, 11, 1, 1, 3, M::FMT_FIN};
  V::VOISINS().QOR_COMBINAISONS_CHARGE(6, 3, pivots, termes, facteurs, titre, ier);
  ASSERT_EQ(ier, 0);
  V::BD_VOISINS_RESULTATS_DESINSTALLER();
  const R::RESU_STR r = relire(5, 3);
  EXPECT_EQ(r.DEPLA_NEDS, (std::vector<double>{-1, 2, 0, 1, 5, 3}));  // min and max of (1, 2, 3), (-1, 5, 0)
  EXPECT_EQ(valeurs(r, 1, 2), (std::vector<double>{-4, 4}));
  EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), "Env");
}

TEST_F(Engine, AFailedWriteIsReportedWithStatus10) {
  stocker_trois_cas();
  testing::internal::CaptureStdout();
  int ier = 0;
  {
    qor_test_resu::EcrituresCassees cassees;
    ier = combiner(5, 9, Liste().terme(1, {1, 2}, {1.0}).fin());
  }
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, M::COMB_ECRITURE);
  EXPECT_NE(sortie.find("erreur"), std::string::npos) << sortie;
}

}  // namespace
