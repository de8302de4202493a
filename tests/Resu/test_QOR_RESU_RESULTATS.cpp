// The results record: coding of the study sections, the record's own
// operations, and its stored format (write, read back, failures).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>


#include <span>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "RecordsEssai.hpp"
#include "ResuBase.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_MODULE.hpp"

using namespace QOR_RESU_RESULTATS;
using qor_test_resu::ResuBase;
using namespace qor_test_resu;

namespace {

std::vector<bool> positions(int n, std::initializer_list<int> presentes) {
  std::vector<bool> ok(std::size_t(n), false);
  for (int p : presentes) ok[std::size_t(p - 1)] = true;
  return ok;
}

// ==== coding ===================================================================================

TEST(CodageSE, PacksThirtyFlagsPerWordAndGivesRanks) {
  // 35 positions, 1 3 30 31 35 present.
  const auto ok = positions(35, {1, 3, 30, 31, 35});
  ASSERT_EQ(RESU_NBRE_TABS_30(35), 2);
  std::vector<std::int32_t> c(2, -1);
  RESU_CODAGE_SE(ok, c);
  EXPECT_EQ(c, (std::vector<std::int32_t>{536870917, 17}));
  std::vector<std::int32_t> rangs(35, -1), iok(35, -1);
  std::int32_t nb = 0;
  RESU_DECODAGE_SE(c, rangs, nb, std::nullopt, iok);
  EXPECT_EQ(nb, 5);
  for (int p = 1; p <= 35; ++p) {
    const int attendu = p == 1 ? 1 : p == 3 ? 2 : p == 30 ? 3 : p == 31 ? 4 : p == 35 ? 5 : 0;
    EXPECT_EQ(rangs[std::size_t(p - 1)], attendu) << p;
    EXPECT_EQ(iok[std::size_t(p - 1)], ok[std::size_t(p - 1)] ? 1 : 0) << p;
  }
  EXPECT_EQ(RESU_NBRE_POS_30(2), 30);
}

TEST(CodageSE, EdgeWords) {
  struct Cas {
    const char* nom;
    std::vector<bool> ok;
    std::vector<std::int32_t> mots;
  } cas[] = {
      {"30 present", std::vector<bool>(30, true), {1073741823}},
      {"31st alone", positions(31, {31}), {0, 1}},
      {"no position", {}, {0}},
      {"31 all present", std::vector<bool>(31, true), {1073741823, 1}},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(RESU_NBRE_TABS_30(std::int32_t(c.ok.size())), std::int32_t(c.mots.size()));
    std::vector<std::int32_t> m(c.mots.size(), 99);
    RESU_CODAGE_SE(c.ok, m);
    EXPECT_EQ(m, c.mots);
  }
}

TEST(CodageSE, RenumberingDropsAPositionButKeepsItsRank) {
  const auto ok = positions(4, {1, 2, 4});
  std::vector<std::int32_t> c(1);
  RESU_CODAGE_SE(ok, c);
  // Stored position 2 goes nowhere; 4 becomes the caller's position 1.
  const std::vector<std::int32_t> nouvelles = {3, 0, 2, 1};
  std::vector<std::int32_t> rangs(3, -1);
  std::int32_t nb = 0;
  RESU_DECODAGE_SE(c, rangs, nb, std::span<const std::int32_t>(nouvelles));
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(rangs, (std::vector<std::int32_t>{3, 0, 1}));
}

TEST(CodageSE, PartialAddAndFlagUnpacking) {
  std::vector<double> valeurs(8, 0.0);
  std::int32_t nombre = 2, code = 1;
  const double tab[] = {7, 8, 9};
  RESU_AJOUTE_PARTIEL_CODAGE_SE(5, tab, valeurs, nombre, code);
  EXPECT_EQ(nombre, 5);
  EXPECT_EQ(code, 1 + 16 + 32 + 64);
  EXPECT_EQ(valeurs[2], 7);
  EXPECT_EQ(valeurs[4], 9);
  std::vector<std::int32_t> iok(3, 5);
  RESU_DECODAGE_SE_IX(std::vector<std::int32_t>{code}, 0, iok);
  EXPECT_EQ(iok, (std::vector<std::int32_t>{5, 5, 5}));
  RESU_DECODAGE_SE_IX(std::vector<std::int32_t>{code}, 3, iok);
  EXPECT_EQ(iok, (std::vector<std::int32_t>{1, 0, 0}));
}

// ==== the record in memory ===================================================================================

TEST(Record, NewRecordSizesAndEmptying) {
  RESU_STR r;
  int ier = -1;
  RESU_NOUVEAU(310, 2, 4, 2, 3, r, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(RESU_NC(r), 12);
  EXPECT_EQ(r.DEPLA_NEDS.size(), 48u);
  EXPECT_EQ(r.REACS_APPS.size(), 24u);
  EXPECT_EQ(r.PROLOGUE, (std::array<std::int32_t, 9>{310, 4, 3, 2, 0, 0, 0, 0, 0}));
  RESU_NOUVEAU(999, 1, -1, 0, 0, r, ier);
  EXPECT_EQ(RESU_NC(r), 0);
  EXPECT_TRUE(r.NUMS_EXT_NEDS.empty());
  EXPECT_EQ(r.PROLOGUE[1], 0);
  RESU_VIDER(r);
  RESU_VIDER(r);
  EXPECT_EQ(r.N_MIN_MAX, 0);
  EXPECT_EQ(r.PROLOGUE, (std::array<std::int32_t, 9>{}));
}

// The sections of a large record are cut from its own storage: more bars
// than its first block holds, sections of up to 14 values, a bar's sections
// made again; a copy and a moved record keep every value once the original
// and the source are emptied; records made one after another, the first
// emptied (its storage serves the next), keep their own values (the
// sanitizer sees any storage shared or reached after it was given back).
TEST(Record, SectionsOutliveTheRecordTheyWereCutFrom) {
  constexpr int NB = 3000;
  auto valeur = [](int b, int k, int m, int graine) { return graine + b + 0.125 * k + m / 1024.0; };
  auto remplir = [&](RESU_STR& r, int b, int n, int graine = 0) {
    RESU_ALLOC_RES_BAR(r, b, n);
    for (int k = 1; k <= n; ++k) {
      RESU_POINTER_SE(r, k);
      const int nval = 1 + (b + k) % 14;
      RESU_ALLOC_RES_SE(r, 0.5 * k, nval, 1);
      auto s = RESU_POINTEURS_RES_SE(r);
      s.codage[0] = (1 << nval) - 1;
      for (std::size_t m = 0; m < s.toutes.size(); ++m) s.toutes[m] = valeur(b, k, int(m), graine);
    }
  };
  auto verifier = [&](RESU_STR& r, int b, int n, int graine = 0) {
    bool avec = false;
    std::int32_t nse = 0;
    RESU_POINTER_BAR(r, b, avec, nse);
    ASSERT_TRUE(avec);
    ASSERT_EQ(nse, n) << b;
    ASSERT_EQ(int(r.TAB_RESULTATS_BARS[std::size_t(b - 1)].TAB_RESULTATS_SE.size()), n) << b;
    for (int k = 1; k <= n; ++k) {
      RESU_POINTER_SE(r, k);
      const auto s = RESU_POINTEURS_RES_SE(r);
      EXPECT_EQ(s.xe, 0.5 * k);
      ASSERT_EQ(int(s.toutes.size()), 1 + (b + k) % 14) << b << " " << k;
      for (std::size_t m = 0; m < s.toutes.size(); ++m) EXPECT_EQ(s.toutes[m], valeur(b, k, int(m), graine));
    }
  };
  auto nombre = [](int b) { return b == 1 ? 1 : 1 + b % 4; };
  auto nouveau = [&](RESU_STR& r, int graine) {
    int ier = -1;
    RESU_NOUVEAU(310, 1, 0, 0, NB, r, ier);
    ASSERT_EQ(ier, 0);
    for (int b = 1; b <= NB; ++b) remplir(r, b, nombre(b), graine);
  };
  RESU_STR r;
  nouveau(r, 0);
  remplir(r, 7, 5);  // made again, larger
  RESU_STR copie = r;
  RESU_STR source = r;
  RESU_STR deplace = std::move(source);
  RESU_VIDER(r);
  RESU_VIDER(source);
  for (RESU_STR* x : {&copie, &deplace})
    for (int b = 1; b <= NB; ++b) verifier(*x, b, b == 7 ? 5 : nombre(b));
  // Bars made in the copy do not reach the moved record.
  remplir(copie, 8, 2);
  verifier(deplace, 8, nombre(8));
  verifier(copie, 8, 2);
  // One record after another.
  RESU_STR a, b, c;
  nouveau(a, 10000);
  RESU_VIDER(a);
  nouveau(b, 20000);
  nouveau(c, 30000);
  for (int k = 1; k <= NB; ++k) {
    verifier(b, k, nombre(k), 20000);
    verifier(c, k, nombre(k), 30000);
  }
}

TEST(Record, PrologueFlagsAndOptionDigits) {
  RESU_STR r;
  int ier = 0;
  RESU_NOUVEAU(210, 1, 5, 1, 1, r, ier);
  RESU_MAJ_PROLOGUE(r, 2, false, 1, 3);  // two digits only: P9 unchanged
  EXPECT_EQ(r.PROLOGUE[1], -5);
  EXPECT_EQ(r.PROLOGUE[5], 2);
  EXPECT_EQ(r.PROLOGUE[8], 0);
  auto p = LOC_PROLOGUE_2(r);
  EXPECT_EQ(p.nn, 5);
  EXPECT_FALSE(p.drapeau);
  RESU_MAJ_PROLOGUE(r, std::nullopt, true, 4, 3, 12, 7);
  p = LOC_PROLOGUE_2(r);
  EXPECT_EQ(r.PROLOGUE[8], 1234);
  EXPECT_EQ(p.unites, 4);
  EXPECT_EQ(p.dizaines, 3);
  EXPECT_EQ(p.centaines, 12);
  EXPECT_EQ(p.nst, 7);
  EXPECT_TRUE(p.drapeau);
}

TEST(Record, SectionViewsFollowTheMinMaxBlocks) {
  RESU_STR r;
  int ier = 0;
  RESU_NOUVEAU(210, 2, 0, 0, 2, r, ier);
  r.NUMS_EXT_BARS = {-7, 8};
  RESU_ALLOC_RES_BAR(r, 1, 2);
  EXPECT_EQ(r.NUMS_EXT_BARS[0], 7);
  RESU_POINTER_SE(r, 2);
  RESU_ALLOC_RES_SE(r, 1.5, 3, 1);
  auto v = RESU_POINTEURS_RES_SE(r);
  ASSERT_EQ(v.premier.size(), 3u);
  ASSERT_EQ(v.second.size(), 3u);
  ASSERT_EQ(v.toutes.size(), 6u);
  ASSERT_EQ(v.codage.size(), 1u);
  for (int k = 0; k < 6; ++k) v.toutes[std::size_t(k)] = k + 1;
  EXPECT_EQ(v.second[0], 4);
  // Fewer positions: the minima and maxima of two positions, packed first.
  v.toutes[2] = 4;
  v.toutes[3] = 5;
  RESU_DIMINUER_N_POS_BD(r, 2);
  v = RESU_POINTEURS_RES_SE(r);
  EXPECT_EQ(std::vector<double>(v.premier.begin(), v.premier.end()), (std::vector<double>{1, 2}));
  EXPECT_EQ(std::vector<double>(v.second.begin(), v.second.end()), (std::vector<double>{4, 5}));
  EXPECT_EQ(v.xe, 1.5);
  bool avec = false;
  std::int32_t n = 0;
  RESU_POINTER_BAR(r, 2, avec, n);
  EXPECT_FALSE(avec);
  EXPECT_EQ(n, 0);
}

TEST(Record, GeneralisedStressEntriesCopyTheirTitles) {
  CONTR_G_STR a, b, c;
  const std::string t = "CG 1";
  RESU_FIXER_CONTR_G(4, t, a);
  b.TITRE_CONTR_G = Titre{'x'};
  GEN_COPIER_CONTR_G(b, c);  // a source without title leaves none
  EXPECT_FALSE(b.TITRE_CONTR_G.has_value());
  GEN_COPIER_CONTR_G(b, a);
  a.TITRE_CONTR_G->at(0) = 'Z';
  EXPECT_EQ(std::string(b.TITRE_CONTR_G->begin(), b.TITRE_CONTR_G->end()), "CG 1");
  EXPECT_EQ(b.NUM_EXT_CONTR_G, 4);
}

// The mention a title begins with, read from the record or from the title
// alone (a drawing's legend): "NON CONVERGE", "INCOMPLET", the failure's
// "RUINE barre N : reason" up to the separator, nothing for a computed case.
TEST(Record, LaMentionDUnTitre) {
  const std::string ruine = RESU_MENTION_RUINE_BARRE(3, "caracteristiques secantes nulles");
  const struct {
    std::string titre, mention;
  } cas[] = {
      {"NON CONVERGE - R60 - feu 2 : 60 min", "NON CONVERGE"},
      {ruine + " - R60 - feu 2 : 60 min", "RUINE barre 3 : caracteristiques secantes nulles"},
      {ruine, ruine},
      {"INCOMPLET (CHARG 3) - ELU", "INCOMPLET"},
      {"R60 - feu 2 : 60 min", ""},
      {"", ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(RESU_MENTION_TITRE(c.titre), c.mention) << c.titre;
    RESU_STR r;
    RESU_FIXER_TITRE(c.titre, r);
    EXPECT_EQ(RESU_MENTION(r), c.mention) << c.titre;
  }
}

// ==== stored format ==============================================================================================

class Format : public ResuBase {};

TEST_F(Format, RecordsOfSeveralKindsReadBackFieldByField) {
  struct Cas {
    int type, type_pb, n_min_max;
  } cas[] = {{1, 210, 1}, {4, 220, 1}, {5, 310, 2}, {14, 210, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE("kind " + std::to_string(c.type));
    RESU_STR r = exemple(c.type_pb, c.n_min_max, c.type);
    const std::string titre = "Chargement " + std::to_string(c.type);
    RESU_FIXER_TITRE(titre, r);
    std::vector<CONTR_G_STR> cg(2);
    RESU_FIXER_CONTR_G(7, std::string("CG sept"), cg[0]);
    RESU_FIXER_CONTR_G(3, std::string(), cg[1]);  // a title of length 0
    RESU_FIXER_TAB_CONTR_G(cg, r);
    int ier = -1;
    RESU_ECRIRE_BD(c.type, 40 + c.type, r, ier);
    ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
    EXPECT_EQ(r.PROLOGUE[4], 2);
    EXPECT_EQ(r.PROLOGUE[6], 3);
    EXPECT_EQ(r.PROLOGUE[7], std::int32_t(titre.size()) + 7);
    RESU_STR lu;
    RESU_LIRE_BD(c.type, 40 + c.type, lu, ier);
    ASSERT_EQ(ier, 0);
    attendre_egaux(r, lu);
  }
  // Each under its own letter, and nothing under another kind.
  EXPECT_TRUE(stocke("-e", 45));
  EXPECT_TRUE(stocke("+m", 54));
  EXPECT_FALSE(stocke("-r", 45));
}

// The "-" sub-entity as stored, read with the engine's own transfers.
// Sections beyond the room a section holds in itself: an envelope of a
// space frame with every position (2 x 20 values) and two coding words,
// beside small ones, written and read back; then the record copied, moved
// and emptied.
TEST_F(Format, LargeSectionsReadBackBesideSmallOnes) {
  RESU_STR r;
  int ier = 0;
  RESU_NOUVEAU(310, 2, 1, 0, 2, r, ier);
  ASSERT_EQ(ier, 0);
  auto v = RESU_POINTEURS_GENERAUX(r);
  v.nums_ext_neds[0] = 1;
  v.nums_ext_bars[0] = 7;
  v.nums_ext_bars[1] = 8;
  (*v.actif_bars)[0] = (*v.actif_bars)[1] = true;
  const int npos[2][3] = {{20, 3, 31}, {6, 7, 1}};  // per bar, the positions of its sections
  for (int b = 1; b <= 2; ++b) {
    RESU_ALLOC_RES_BAR(r, b, 3);
    for (int k = 1; k <= 3; ++k) {
      RESU_POINTER_SE(r, k);
      RESU_ALLOC_RES_SE(r, 0.5 * k, npos[b - 1][k - 1], 2);
      auto s = RESU_POINTEURS_RES_SE(r);
      ASSERT_EQ(s.toutes.size(), std::size_t(2 * npos[b - 1][k - 1]));
      s.codage[0] = 1000 * b + k;
      s.codage[1] = -k;
      for (std::size_t m = 0; m < s.toutes.size(); ++m) s.toutes[m] = 100.0 * b + 10 * k + double(m) / 8;
    }
  }
  RESU_MAJ_PROLOGUE(r, 2, true, 0, 0, 0);
  RESU_ECRIRE_BD(RES_ENVELOPPE, 3, r, ier);
  ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  RESU_STR lu;
  RESU_LIRE_BD(RES_ENVELOPPE, 3, lu, ier);
  ASSERT_EQ(ier, 0);
  attendre_egaux(r, lu);
  const auto& grande = lu.TAB_RESULTATS_BARS[0].TAB_RESULTATS_SE[0];
  ASSERT_EQ(grande.N_POS_BD, 40);
  EXPECT_EQ(grande.VALS_BD_SE[39], 110 + 39.0 / 8);
  EXPECT_EQ(*grande.CODAGE_SE, (std::vector<std::int32_t>{1001, -1}));
  RESU_STR copie = lu;
  RESU_STR deplace = std::move(lu);
  attendre_egaux(r, copie);
  attendre_egaux(r, deplace);
  RESU_VIDER(copie);
  EXPECT_TRUE(copie.TAB_RESULTATS_BARS.empty());
}

TEST_F(Format, DescriptionSubEntityHoldsTheStudySectionTables) {
  RESU_STR r = exemple(210, 1);
  RESU_FIXER_TITRE(std::string("AB"), r);
  int ier = -1;
  RESU_ECRIRE_BD(1, 3, r, ier);
  ASSERT_EQ(ier, 0);
  VLD_OUVERTURE_CONNEXION(1, 5, "-r", 2, ier);
  VLD_OUVERTURE_S_ENTITE(5, 3, 3, ier);
  ASSERT_EQ(ier, 0);
  std::vector<std::int32_t> mots(12);
  VLD_TRANSFERT_ENTIER(mots.data(), 12, ier);  // prologue, title length, 2 characters
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(std::vector<std::int32_t>(mots.begin(), mots.begin() + 9),
            (std::vector<std::int32_t>{210, 2, 3, 1, 0, 1, 3, 2, 0}));
  EXPECT_EQ(mots[9], 2);
  EXPECT_EQ(mots[10], 'A');
  std::vector<std::int32_t> tables(4 + 4 + 3);
  VLD_TRANSFERT_ENTIER(tables.data(), 11, ier);
  EXPECT_EQ(tables, (std::vector<std::int32_t>{1, -3, 3, 4, 1, 7, 13, 17, 31, 31, 56}));
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(5, ier);
  // The bar part of "+" as a reader sees it flat: 6 + 6 + 4 reals.
  RESU_STR lu;
  TablesSE t;
  RESU_LIRE_BD_1(1, 3, lu, &t, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(t.longueurs, (std::vector<std::int32_t>{6, 6, 4}));
  std::vector<double> plat;
  RESU_LIRE_BD_2(1, 3, &t, lu, ier, LIRE_TOUT, &plat);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(plat.size(), 16u);
  EXPECT_EQ(plat[0], 0.0);    // abscissa of section 1
  EXPECT_EQ(plat[6], 5.0);    // abscissa of section 2
  EXPECT_EQ(plat[12], 2.5);   // abscissa of the section of bar 3
  EXPECT_EQ(plat[15], -2.0);
}

// Both sub-entities read slot by slot in their documented order, with two
// generalised stresses whose numbers, title lengths and titles are told
// apart; the two hold every word the writer moved and no other.
TEST_F(Format, BothSubEntitiesFollowTheirDocumentedOrder) {
  RESU_STR r = exemple(210, 1);  // 2 nodes, 1 support, 3 bars; 3 values a node
  RESU_FIXER_TITRE(std::string("Titre"), r);
  std::vector<CONTR_G_STR> cg(2);
  RESU_FIXER_CONTR_G(7, std::string("CG sept"), cg[0]);
  RESU_FIXER_CONTR_G(3, std::string("Xy"), cg[1]);
  RESU_FIXER_TAB_CONTR_G(cg, r);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { RESU_ECRIRE_BD(1, 3, r, ier); });
  ASSERT_EQ(ier, 0);
  std::int64_t lus = 0;
  {
    qor_test_bd::LectureBrute d("-r", 3);
    EXPECT_EQ(d.Is(9), (std::vector<std::int32_t>{210, 2, 3, 1, 2, 1, 3, 14, 0}));  // prologue
    EXPECT_EQ(d.Is(2), (std::vector<std::int32_t>{7, 3}));                          // numbers
    EXPECT_EQ(d.I(), 5);                                                            // title length
    EXPECT_EQ(d.Is(2), (std::vector<std::int32_t>{7, 2}));                          // their title lengths
    EXPECT_EQ(d.C(5), "Titre");
    EXPECT_EQ(d.C(7), "CG sept");
    EXPECT_EQ(d.C(2), "Xy");
    EXPECT_EQ(d.Is(4), (std::vector<std::int32_t>{1, -3, 3, 4}));   // ranks
    EXPECT_EQ(d.Is(4), (std::vector<std::int32_t>{1, 7, 13, 17}));  // starts
    EXPECT_EQ(d.Is(3), (std::vector<std::int32_t>{31, 31, 56}));    // codings
    lus = d.mots();
  }
  qor_test_bd::LectureBrute v("+r", 3);
  EXPECT_EQ(v.Is(2), (std::vector<std::int32_t>{10, -20}));
  EXPECT_EQ(v.Ls(2), (std::vector<bool>{true, false}));
  EXPECT_EQ(v.Ds(6), (std::vector<double>{101.25, 102.25, 103.25, 201.25, 202.25, 203.25}));
  EXPECT_EQ(v.I(), 5);
  EXPECT_TRUE(v.L());
  EXPECT_EQ(v.I(), 2);
  EXPECT_EQ(v.Ds(3), (std::vector<double>{-1000, -2000, -3000}));
  EXPECT_EQ(v.Is(3), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(v.Ls(3), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(v.Ds(6), (std::vector<double>{0, 10, 10.25, 10.5, 10.75, 11}));  // bar 1: abscissa, values
  EXPECT_EQ(v.Ds(6), (std::vector<double>{5, 20, 20.25, 20.5, 20.75, 21}));
  EXPECT_EQ(v.Ds(4), (std::vector<double>{2.5, 0, -1, -2}));  // bar 3
  EXPECT_EQ(lus + v.mots(), mots);
}

TEST_F(Format, EarlyStopsAndEmptyCases) {
  RESU_STR r = exemple(310, 1);
  int ier = -1;
  RESU_ECRIRE_BD(1, 9, r, ier);
  ASSERT_EQ(ier, 0);
  RESU_STR lu;
  RESU_LIRE_BD_1(1, 9, lu, nullptr, ier);
  ASSERT_EQ(ier, 0);
  RESU_LIRE_BD_2(1, 9, nullptr, lu, ier, ARRET_APRES_NOEUDS);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(lu.DEPLA_NEDS, r.DEPLA_NEDS);
  EXPECT_EQ(lu.REACS_APPS, std::vector<double>(6, 0.0));
  RESU_LIRE_BD_2(1, 9, nullptr, lu, ier, ARRET_SANS_SECTIONS);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(lu.REACS_APPS, r.REACS_APPS);
  EXPECT_FALSE(lu.TAB_RESULTATS_BARS[0].AVEC_RES);
  // The sections without their tables cannot be read.
  RESU_LIRE_BD_2(1, 9, nullptr, lu, ier);
  EXPECT_NE(ier, 0);

  // A record without bars; a section of no value.
  RESU_STR vide;
  RESU_NOUVEAU(210, 1, 1, 0, 1, vide, ier);
  RESU_ALLOC_RES_BAR(vide, 1, 1);
  RESU_POINTER_SE(vide, 1);
  RESU_ALLOC_RES_SE(vide, 0.75, 0, 1);
  RESU_MAJ_PROLOGUE(vide, 1);
  RESU_ECRIRE_BD(1, 10, vide, ier);
  ASSERT_EQ(ier, 0);
  RESU_LIRE_BD(1, 10, lu, ier);
  ASSERT_EQ(ier, 0);
  attendre_egaux(vide, lu);
  EXPECT_EQ(lu.TAB_RESULTATS_BARS[0].TAB_RESULTATS_SE[0].VALS_BD_SE.size(), 0u);

  // Never written.
  std::array<std::int32_t, 9> p{1, 1, 1, 1, 1, 1, 1, 1, 1};
  RESU_LIRE_BD_PROLOGUE(1, 11, p, ier);
  EXPECT_EQ(ier, RESU_ECHEC_BD);
  EXPECT_EQ(p, (std::array<std::int32_t, 9>{}));
  RESU_LIRE_BD_1(1, 11, lu, nullptr, ier);
  EXPECT_EQ(ier, RESU_ECHEC_BD);
  RESU_LIRE_BD(1, 11, lu, ier);
  EXPECT_EQ(ier, RESU_MEMOIRE);
}

// A damaged description: a count of the prologue, a title length or a
// section length that no record could hold is refused before any table is
// sized from it, by every reader of the description.
TEST_F(Format, ADamagedDescriptionIsRefusedBeforeAnyTableIsSized) {
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  // The description of a plane frame of 2 nodes, 3 bars, 1 support, 3 sections, title "AB".
  const std::vector<std::int32_t> bon{210, 2, 3, 1, 0, 1, 3, 2, 0, 2, 'A', 'B', 1, -3, 3, 4, 1, 7, 13, 17, 31, 31, 56};
  auto abime = [&](std::size_t mot, std::int32_t v) {
    auto m = bon;
    m[mot] = v;
    return m;
  };
  struct Cas {
    const char* quoi;
    std::vector<std::int32_t> mots;
    bool prologue_refuse;
  };
  const Cas cas[] = {
      {"nodes", abime(1, E), true},
      {"nodes, negative", abime(1, -E), true},
      {"bars", abime(2, E), true},
      {"supports", abime(3, E), true},
      {"generalised stresses", abime(4, E), true},
      {"coding words", abime(5, E), true},
      {"sections", abime(6, 1 << 30), true},
      {"coding words by sections", abime(5, 1 << 16), true},
      {"title", abime(9, E), false},
      {"a section's length", abime(19, E), false},
      {"starts that overflow", abime(18, -E), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    if (c.quoi == std::string("coding words by sections")) {
      auto m = c.mots;
      m[6] = 1 << 14;
      qor_test_bd::ECRIRE_MOTS("-r", 6, m);
    } else {
      qor_test_bd::ECRIRE_MOTS("-r", 6, c.mots);
    }
    std::array<std::int32_t, 9> p{};
    int ier = -1;
    RESU_LIRE_BD_PROLOGUE(1, 6, p, ier);
    EXPECT_EQ(ier, c.prologue_refuse ? RESU_ECHEC_BD : RESU_OK);
    RESU_STR lu;
    TablesSE t;
    RESU_LIRE_BD_1(1, 6, lu, &t, ier);
    EXPECT_EQ(ier, RESU_ECHEC_BD);
    RESU_LIRE_BD(1, 6, lu, ier);
    EXPECT_NE(ier, RESU_OK);
  }
  // The undamaged description reads.
  qor_test_bd::ECRIRE_MOTS("-r", 6, bon);
  RESU_STR lu;
  TablesSE t;
  int ier = -1;
  RESU_LIRE_BD_1(1, 6, lu, &t, ier);
  EXPECT_EQ(ier, RESU_OK);
  EXPECT_EQ(t.longueurs, (std::vector<std::int32_t>{6, 6, 4}));
}

TEST_F(Format, ASecondWriteReplacesTheFirst) {
  RESU_STR r = exemple(210, 1);
  int ier = -1;
  RESU_ECRIRE_BD(4, 2, r, ier);
  ASSERT_EQ(ier, 0);
  RESU_STR r2 = exemple(210, 1, 50);
  RESU_ALLOC_RES_BAR(r2, 1, 0);  // bar 1 now without sections
  RESU_ECRIRE_BD(4, 2, r2, ier);
  ASSERT_EQ(ier, 0);
  RESU_STR lu;
  RESU_LIRE_BD(4, 2, lu, ier);
  ASSERT_EQ(ier, 0);
  attendre_egaux(r2, lu);
}

TEST_F(Format, ARecordThatCannotBeStoredWholeIsRefusedBeforeAnyWrite) {
  {
    SCOPED_TRACE("section without coding words");
    RESU_STR r = exemple(210, 1);
    bool avec = false;
    std::int32_t n = 0;
    RESU_POINTER_BAR(r, 3, avec, n);
    RESU_POINTER_SE(r, 1);
    r.TAB_RESULTATS_BARS[2].TAB_RESULTATS_SE[0].CODAGE_SE.reset();
    int ier = -1;
    RESU_ECRIRE_BD(1, 1, r, ier);
    EXPECT_EQ(ier, RESU_MEMOIRE);
    EXPECT_FALSE(stocke("-r", 1));
    EXPECT_FALSE(stocke("+r", 1));
  }
  {
    SCOPED_TRACE("kind whose class is not the record's");
    RESU_STR r = exemple(210, 1);
    int ier = -1;
    RESU_ECRIRE_BD(5, 1, r, ier);
    EXPECT_EQ(ier, RESU_MEMOIRE);
    EXPECT_FALSE(stocke("-e", 1));
  }
  {
    SCOPED_TRACE("case number the engine refuses");
    RESU_STR r = exemple(210, 1);
    int ier = -1;
    RESU_ECRIRE_BD(1, 0, r, ier);
    EXPECT_EQ(ier, RESU_REFUS_ECRITURE);
  }
}

// A value that is infinite or not a number anywhere in the record (a load
// near the largest real): refused before the base is touched, where named.
TEST_F(Format, ARecordWithAValueNotFiniteIsRefused) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas {
    const char* ou;
    void (*poser)(RESU_STR&, double);
  } cas[] = {
      {"noeud -20", [](RESU_STR& r, double x) { RESU_POINTEURS_GENERAUX(r).depla_neds(2, 2) = x; }},
      {"appui 5", [](RESU_STR& r, double x) { RESU_POINTEURS_GENERAUX(r).reacs_apps(1, 1) = x; }},
      {"barre 3", [](RESU_STR& r, double x) { r.TAB_RESULTATS_BARS[2].TAB_RESULTATS_SE[0].VALS_BD_SE[2] = x; }},
  };
  for (const auto& c : cas)
    for (double x : {inf, -inf, nan}) {
      SCOPED_TRACE(std::string(c.ou) + " " + std::to_string(x));
      RESU_STR r = exemple(210, 1);
      EXPECT_EQ(RESU_VALEUR_NON_FINIE(r), "");
      c.poser(r, x);
      EXPECT_EQ(RESU_VALEUR_NON_FINIE(r), c.ou);
      int ier = -1;
      RESU_ECRIRE_BD(1, 7, r, ier);
      EXPECT_EQ(ier, RESU_NON_FINI);
      EXPECT_FALSE(stocke("-r", 7));
      EXPECT_FALSE(stocke("+r", 7));
    }
  // The largest finite values are stored as they are.
  RESU_STR r = exemple(210, 1);
  RESU_POINTEURS_GENERAUX(r).depla_neds(1, 1) = std::numeric_limits<double>::max();
  int ier = -1;
  RESU_ECRIRE_BD(1, 7, r, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(stocke("+r", 7));
}

TEST_F(Format, AFailedWriteOfTheValuesLeavesTheCaseAbsent) {
  RESU_STR r = exemple(210, 1);
  int ier = -1;
  RESU_ECRIRE_BD(1, 1, r, ier);
  ASSERT_EQ(ier, 0);
  RESU_ECRIRE_BD(1, 2, r, ier);
  ASSERT_EQ(ier, 0);
  {
    qor_test_resu::EcrituresCassees cassees;
    RESU_STR r2 = exemple(210, 1, 9);
    RESU_ECRIRE_BD(1, 2, r2, ier);
    EXPECT_EQ(ier, RESU_ECHEC_BD);
  }
  // The rewritten case is gone whole; the other one is intact.
  EXPECT_FALSE(stocke("-r", 2));
  EXPECT_FALSE(stocke("+r", 2));
  RESU_STR lu;
  RESU_LIRE_BD(1, 1, lu, ier);
  ASSERT_EQ(ier, 0);
  attendre_egaux(r, lu);
}

class BasePleine : public ResuBase {
 protected:
  std::int32_t capacite() override { return 256; }
};

TEST_F(BasePleine, ARecordCutShortByAFullBaseIsErased) {
  RESU_STR r = exemple(310, 2);
  int ier = -1;
  RESU_ECRIRE_BD(5, 1, r, ier);
  ASSERT_EQ(ier, 0);
  remplir_sauf_une_cle();
  // "-" takes the last key, "+" finds none.
  RESU_ECRIRE_BD(5, 2, r, ier);
  EXPECT_EQ(ier, RESU_ECHEC_BD);
  EXPECT_NE(VLD_TEXTE_DERNIERE_ERREUR().find("base pleine"), std::string::npos);
  EXPECT_FALSE(stocke("-e", 2));
  EXPECT_FALSE(stocke("+e", 2));
  std::array<std::int32_t, 9> p{};
  RESU_LIRE_BD_PROLOGUE(5, 2, p, ier);
  EXPECT_EQ(ier, RESU_ECHEC_BD);
  RESU_STR lu;
  RESU_LIRE_BD(5, 1, lu, ier);
  ASSERT_EQ(ier, 0);
  attendre_egaux(r, lu);
}

}  // namespace
