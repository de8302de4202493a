// The load-case and phase record: building by appends, the stored form
// (read back here by raw transfers, independently of the module's reader),
// round trips, searches and the phase-sequence search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Resu/ResuBase.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Veld/VELD.hpp"

namespace {

using namespace QOR_CHGPHS_STR_MOD;

std::vector<char> T(const std::string& s) { return {s.begin(), s.end()}; }

// An instruction of word `mot` with n reals k + 0.5 and a list of m numbers.
CHGPHS1_STR instruction(int mot, int n, int m, const std::string& prompt = "", const std::string& sstit = "") {
  CHGPHS1_STR s;
  std::vector<double> x, l;
  for (int k = 1; k <= n; ++k) x.push_back(k + 0.5);
  for (int k = 1; k <= m; ++k) l.push_back(10.0 * k);
  if (n >= 0) CHGPHS_STR1_FIXER_TAB_PARAM(s, x);
  if (m >= 0) CHGPHS_STR1_FIXER_TAB_LIST(s, l);
  if (!prompt.empty()) CHGPHS_STR1_FIXER_TIT_PROMPT(s, T(prompt));
  if (!sstit.empty()) CHGPHS_STR1_FIXER_SS_TIT(s, T(sstit));
  CHGPHS_STR1_FIXER_PARAMS(s, {mot, 1, 12, prompt.empty() ? -1 : std::int32_t(prompt.size()),
                               std::int32_t(sstit.size()), n, m});
  return s;
}

CHGPHS0_STR record(const std::vector<CHGPHS1_STR>& instrs, const std::string& titre = "") {
  CHGPHS0_STR r;
  if (!titre.empty()) CHGPHS_STR0_FIXER_TITRE(r, T(titre));
  bool ok = false;
  for (const auto& s : instrs) {
    CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, s, ok);
    EXPECT_TRUE(ok);
  }
  return r;
}

class Enregistrement : public qor_test_resu::ResuBase {
 protected:
  void ecrire(CHGPHS0_STR r, int numero, bool phase) {
    int ier = -1;
    CHGPHS_STR_ECRIRE_EN_BD(r, numero, phase, ier);
    ASSERT_EQ(ier, 0);
  }
  CHGPHS0_STR lire(int numero, bool phase, bool& existe) {
    CHGPHS0_STR r;
    int ier = -1;
    CHGPHS_STR_LIRE_EN_BD(r, numero, phase, existe, ier);
    EXPECT_EQ(ier, 0);
    return r;
  }
};

TEST_F(Enregistrement, AppendsGrowFrom25AndKeepEveryInstruction) {
  CHGPHS0_STR r;
  bool ok = false;
  for (int k = 1; k <= 26; ++k) {
    const CHGPHS1_STR s = instruction(k % 12 + 1, 3, 2, "P" + std::to_string(k));
    CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, s, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(s.TAB_PARAM->size(), 3u);  // the caller's instruction is unchanged
    if (k == 25) {
      EXPECT_EQ(r.TAB_STR1->size(), 25u);
    }
  }
  EXPECT_EQ(r.TAB_STR1->size(), 50u);
  EXPECT_EQ(CHGPHS_STR0_NB_INSTR1(r), 26);
  for (int k = 1; k <= 26; ++k) {
    SCOPED_TRACE(k);
    std::int32_t mot = 0;
    CHGPHS_STR0_LIRE_PARAM(r, k, &mot);
    EXPECT_EQ(mot, k % 12 + 1);
    std::vector<char> p(2 + (k >= 10));
    CHGPHS_STR0_LIRE_TIT_PROMPT(r, p, k);
    EXPECT_EQ(std::string(p.begin(), p.end()), "P" + std::to_string(k));
    std::vector<double> l(2);
    CHGPHS_STR0_LIRE_TAB_LIST(r, l, k);
    EXPECT_EQ(l, (std::vector<double>{10, 20}));
  }
  int ier = -1;
  CHGPHS_STR_ALLOUER(r, 3, ier);
  EXPECT_EQ(ier, 1);  // a table is there: nothing changes
  EXPECT_EQ(CHGPHS_STR0_NB_INSTR1(r), 26);
}

// A damaged record: a title, instruction, text or array count that no record
// could hold is a database failure, refused before anything is sized from
// it; negative counts are empty texts and absent arrays.
TEST_F(Enregistrement, ADamagedCountIsRefusedBeforeAnythingIsSized) {
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  qor_test_bd::ESSAYER_RECORDS("+c", 8,
                               {{"title", {E}, CHS_BD},
                                {"instructions", {0, E}, CHS_BD},
                                {"instructions, a billion", {0, 1 << 30}, CHS_BD},
                                {"prompt", {0, 1, 1, 1, 1, 0, 0, 0, 0, E}, CHS_BD},
                                {"subtitle", {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, E}, CHS_BD},
                                {"reals", {0, 1, 1, 1, 1, 0, 0, E, 0, 0, 0}, CHS_BD},
                                {"list", {0, 1, 1, 1, 1, 0, 0, 0, E, 0, 0}, CHS_BD},
                                {"negative counts", {-4, 1, 1, 1, 1, 0, 0, -1, -E, -2, -3}, CHS_OK}},
                               [] {
                                 CHGPHS0_STR r;
                                 bool existe = false;
                                 int ier = -1;
                                 CHGPHS_STR_LIRE_EN_BD(r, 8, false, existe, ier);
                                 EXPECT_TRUE(existe);
                                 return ier;
                               });
  CHGPHS0_STR r;
  bool existe = false;
  int ier = -1;
  CHGPHS_STR_LIRE_EN_BD(r, 8, false, existe, ier);
  ASSERT_EQ(CHGPHS_STR0_NB_INSTR1(r), 1);
  EXPECT_TRUE(r.TITRE && r.TITRE->empty());
  EXPECT_FALSE((*r.TAB_STR1)[0].TAB_PARAM);
  EXPECT_FALSE((*r.TAB_STR1)[0].TAB_LIST);
}

// The stored form read back by raw transfers: L, title, N, then per
// instruction PARAM1..7, P, prompt, S, subtitle, reals, list.
TEST_F(Enregistrement, StoredFormIsTheDocumentedSequenceOfTransfers) {
  CHGPHS1_STR sans_tableaux;  // PARAM6 2 without TAB_PARAM: written as zeros
  CHGPHS_STR1_FIXER_PARAMS(sans_tableaux, {5, 2, 9, -1, 0, 2, -1});
  // Every integer of the first instruction told apart from its neighbours.
  const auto mots = qor_test_bd::MOTS_ECRITS(
      [&] { ecrire(record({instruction(6, 3, 2, "CHARG 1", "sstt"), sans_tableaux}, "Titre"), 7, false); });
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 9, "+c", 2, ier);
  ASSERT_EQ(ier, 0);
  VLD_OUVERTURE_S_ENTITE(9, 7, 3, ier);
  ASSERT_EQ(ier, 0);
  auto entier = [&] {
    std::int32_t v = -99;
    VLD_TRANSFERT_ENTIER(&v, 1, ier);
    EXPECT_EQ(ier, 0);
    return v;
  };
  auto texte = [&](int n) {
    std::string s(std::size_t(n), '?');
    VLD_TRANSFERT_CARACTERE(s.data(), n, ier);
    EXPECT_EQ(ier, 0);
    return s;
  };
  auto reels = [&](int n) {
    std::vector<double> v(std::size_t(n), -99);
    VLD_TRANSFERT_REEL_D(v.data(), n, ier);
    EXPECT_EQ(ier, 0);
    return v;
  };
  EXPECT_EQ(entier(), 5);
  EXPECT_EQ(texte(5), "Titre");
  EXPECT_EQ(entier(), 2);
  std::vector<std::int32_t> p1;
  for (int k = 0; k < 7; ++k) p1.push_back(entier());
  EXPECT_EQ(p1, (std::vector<std::int32_t>{6, 1, 12, 7, 4, 3, 2}));
  EXPECT_EQ(entier(), 7);
  EXPECT_EQ(texte(7), "CHARG 1");
  EXPECT_EQ(entier(), 4);
  EXPECT_EQ(texte(4), "sstt");
  EXPECT_EQ(reels(3), (std::vector<double>{1.5, 2.5, 3.5}));
  EXPECT_EQ(reels(2), (std::vector<double>{10, 20}));
  std::vector<std::int32_t> p2;
  for (int k = 0; k < 7; ++k) p2.push_back(entier());
  EXPECT_EQ(p2, (std::vector<std::int32_t>{5, 2, 9, -1, 0, 2, -1}));
  EXPECT_EQ(entier(), 0);  // no prompt
  EXPECT_EQ(entier(), 0);  // no subtitle
  EXPECT_EQ(reels(2), (std::vector<double>{0, 0}));  // absent reals stored as zeros
  // Nothing else: 7 words of title and count, 30 of the first instruction,
  // 13 of the second.
  EXPECT_EQ(mots, 50);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(9, ier);
}

TEST_F(Enregistrement, RoundTripKeepsCountsAndTellsAbsentFromEmpty) {
  ecrire(record({instruction(1, 3, 2), instruction(1, 0, -1), instruction(54, -1, -1)}), 4, true);
  bool existe = false;
  const CHGPHS0_STR r = lire(4, true, existe);
  ASSERT_TRUE(existe);
  ASSERT_EQ(r.NB_INSTR1, 3);
  EXPECT_EQ(r.TAB_STR1->size(), 3u);  // capacity = count when read back
  ASSERT_TRUE(r.TITRE.has_value());   // an absent title comes back empty
  EXPECT_TRUE(r.TITRE->empty());
  const auto& t = *r.TAB_STR1;
  EXPECT_EQ(*t[0].TAB_PARAM, (std::vector<double>{1.5, 2.5, 3.5}));
  ASSERT_TRUE(t[1].TAB_PARAM.has_value());  // PARAM6 0: present and empty
  EXPECT_TRUE(t[1].TAB_PARAM->empty());
  EXPECT_FALSE(t[1].TAB_LIST.has_value());  // PARAM7 -1: absent
  EXPECT_EQ(t[1].PARAM[3], -1);             // no prompt kept
  EXPECT_FALSE(t[1].TIT_PROMPT.has_value());
  // readers fill the caller's buffers with blanks and zeros past what is there
  std::vector<char> c(4, 'x');
  CHGPHS_STR0_LIRE_TIT_PROMPT(r, c, 2);
  EXPECT_EQ(std::string(c.begin(), c.end()), "    ");
  std::vector<double> l(3, 7.0);
  CHGPHS_STR0_LIRE_TAB_LIST(r, l, 2);
  EXPECT_EQ(l, (std::vector<double>{0, 0, 0}));
  std::int32_t lg = -1;
  CHGPHS_STR0_LIRE_TITRE(r, lg);
  EXPECT_EQ(lg, 0);
}

TEST_F(Enregistrement, EmptyRecordAndAbsentNumber) {
  ecrire(CHGPHS0_STR{}, 2, false);
  bool existe = false;
  CHGPHS0_STR r = lire(2, false, existe);
  EXPECT_TRUE(existe);
  EXPECT_EQ(r.NB_INSTR1, 0);
  ASSERT_TRUE(r.TAB_STR1.has_value());
  EXPECT_TRUE(r.TAB_STR1->empty());
  // reading an absent number empties what the record held
  r = record({instruction(1, 3, 1)}, "x");
  int ier = -1;
  CHGPHS_STR_LIRE_EN_BD(r, 3, false, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_EQ(r.NB_INSTR1, 0);
  EXPECT_FALSE(r.TITRE.has_value());
  // numbers outside the engine's keys name no stored case: absent, no
  // failure (the engine is not asked)
  for (std::int32_t n : {0, -5, 300000}) {
    existe = true;
    CHGPHS_STR_EXISTENCE_NUM_BD(false, n, existe, ier);
    EXPECT_EQ(ier, 0) << n;
    EXPECT_FALSE(existe) << n;
    existe = true;
    CHGPHS_STR_LIRE_EN_BD(r, n, true, existe, ier);
    EXPECT_EQ(ier, 0) << n;
    EXPECT_FALSE(existe) << n;
  }
}

TEST_F(Enregistrement, ShorterRecordReplacesLongerOneAndKindsAreSeparate) {
  std::vector<CHGPHS1_STR> dix(10, instruction(3, 7, 3, "long prompt text"));
  ecrire(record(dix), 7, false);
  ecrire(record({instruction(1, 3, 1), instruction(54, 0, 0)}), 7, false);
  ecrire(record({instruction(13, 1, -1)}, "phase 7"), 7, true);
  bool existe = false;
  EXPECT_EQ(lire(7, false, existe).NB_INSTR1, 2);
  const CHGPHS0_STR p = lire(7, true, existe);
  EXPECT_EQ(p.NB_INSTR1, 1);
  EXPECT_EQ(std::string(p.TITRE->begin(), p.TITRE->end()), "phase 7");
}

TEST_F(Enregistrement, SearchesAndListing) {
  for (int n : {3, 5, 9, 11, 20}) ecrire(record({instruction(54, 0, 0)}), n, false);
  std::int32_t nb = -1;
  std::vector<std::int32_t> l(2, 0);
  int ier = -1;
  CHGPHS_STR_RECHERCHE_LST_EN_BD(false, 0, nb, l, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 5);
  EXPECT_EQ(l, (std::vector<std::int32_t>{0, 0}));
  CHGPHS_STR_RECHERCHE_LST_EN_BD(false, 2, nb, l, ier);
  EXPECT_EQ(nb, 5);
  EXPECT_EQ(l, (std::vector<std::int32_t>{3, 5}));
  struct Cas {
    int sens, de, statut, trouve;
  };
  for (const Cas c : {Cas{1, 9, 0, 9}, Cas{1, 8, 1, -1}, Cas{2, 9, 0, 9}, Cas{2, 6, 0, 9}, Cas{3, 9, 0, 11},
                      Cas{3, 20, 1, -1}, Cas{4, 3, 1, -1}}) {
    SCOPED_TRACE(std::to_string(c.sens) + " " + std::to_string(c.de));
    std::int32_t t = -1;
    CHGPHS_STR_RECHERCH_NUM_BD(false, t, c.sens, c.de, ier);
    EXPECT_EQ(ier, c.statut);
    EXPECT_EQ(t, c.trouve);
  }
  CHGPHS_STR_RECHERCHE_LST_EN_BD(true, 2, nb, l, ier);  // no phase stored
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 0);
}

TEST_F(Enregistrement, PhaseSequenceSearchTakesTheFirstContinuationBeforeTheEnd) {
  auto suite = [](double n) {
    CHGPHS1_STR s = instruction(48, 1, 1);
    CHGPHS_STR1_FIXER_TAB_LIST(s, std::vector<double>{n});
    return s;
  };
  ecrire(record({instruction(1, 3, 1), suite(4.0), instruction(54, 0, 0)}), 1, true);
  ecrire(record({instruction(54, 0, 0), suite(4.0)}), 2, true);
  ecrire(record({instruction(18, 2, 1), instruction(54, 0, 0)}), 3, true);
  CHGPHS1_STR et = suite(6.0);
  et.PARAM[0] = 49;  // the conjunction form is never taken
  ecrire(record({et, suite(8.7), instruction(54, 0, 0)}), 5, true);
  struct Cas {
    int numero, statut, suite;
  };
  for (const Cas c : {Cas{1, 0, 4}, Cas{2, 0, 0}, Cas{3, 0, 0}, Cas{5, 0, 8}, Cas{6, 12, 0}}) {
    SCOPED_TRACE(c.numero);
    std::int32_t s = -1;
    int ier = -1;
    CHGPHS_CHERCHE_NUM_SUITE_PHASAGE(true, c.numero, s, ier);
    EXPECT_EQ(ier, c.statut);
    EXPECT_EQ(s, c.suite);
  }
}

// A write that fails leaves no part of the new record: the number then holds
// nothing (the old version was being replaced) or the old record, never a
// mixture.
TEST_F(Enregistrement, FailedWriteLeavesNoHalfRecord) {
  ecrire(record({instruction(1, 3, 1)}), 7, false);
  std::vector<CHGPHS1_STR> beaucoup(400, instruction(6, 15, 50, std::string(300, 'p')));
  CHGPHS0_STR r = record(beaucoup);
  int ier = 0;
  {
    qor_test_resu::EcrituresCassees casse;
    CHGPHS_STR_ECRIRE_EN_BD(r, 7, false, ier);
  }
  EXPECT_EQ(ier, 2);
  bool existe = false;
  const CHGPHS0_STR relu = lire(7, false, existe);
  if (existe) {
    EXPECT_EQ(relu.NB_INSTR1, 1);
  }
  // the slot is free again: the next operation works
  ecrire(record({instruction(2, 3, 1)}), 8, false);
}

}  // namespace
