// The time-history results writer and the bar envelopes at study sections:
// an envelope record made by hand on the two-span beam's study points,
// written as a kind-14 record and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BD/BD_ECRITURE_RESULTS_CHARG2_MOD.hpp"
#include "EcritureEssai.hpp"

using namespace qor_test_ecriture;
using namespace BD_ECRITURE_RESULTS_CHARG2_MOD;

namespace {

// Envelope values: block base b (forces 1000, stresses 2000, displacements
// 3000, pressures 4000, generalised stresses 5000) + 10 row + rank, positive
// for the maxima (extreme 1) and negative for the minima.
double val(int base, int ligne, int rang, int extreme) {
  return (extreme == 1 ? 1 : -1) * (base + 10.0 * ligne + rang);
}

V::EnveloppeHistoire enveloppe(int nb_barres, int ncg, std::array<std::int32_t, 3> pivots) {
  V::EnveloppeHistoire e;
  e.nb_max_pe = 2;
  e.pivots = pivots;
  const std::string t = "Seisme 3";
  e.titre.assign(t.begin(), t.end());
  auto remplir = [&](V::Table3& tab, int lignes, int base) {
    tab.dimensionner(lignes, 2, 2);
    for (int l = 1; l <= lignes; ++l)
      for (int r = 1; r <= 2; ++r)
        for (int x = 1; x <= 2; ++x) tab(l, r, x) = val(base, l, r, x);
  };
  remplir(e.force_b_env, 3 * nb_barres, 1000);
  remplir(e.ctr_b_env, 2 * nb_barres, 2000);
  remplir(e.press_b_env, 2 * nb_barres, 4000);
  remplir(e.ctrg_b_env, std::max(1, ncg) * nb_barres, 5000);
  e.depla_b_env.dimensionner(3 * nb_barres, 2, 6);
  for (int l = 1; l <= 3 * nb_barres; ++l)
    for (int r = 1; r <= 2; ++r) {
      e.depla_b_env(l, r, 1) = val(3000, l, r, 1);
      e.depla_b_env(l, r, 4) = val(3000, l, r, 2);
      e.depla_b_env(l, r, 2) = e.depla_b_env(l, r, 3) = 99;  // velocities, accelerations
    }
  // Node displacements (velocities and accelerations 99, never published).
  e.dva_env.dimensionner(12, 3, 2);
  std::fill(e.dva_env.v.begin(), e.dva_env.v.end(), 99.0);
  for (int l = 1; l <= 12; ++l) {
    e.dva_env(l, 1, 1) = 700 + l;
    e.dva_env(l, 1, 2) = -(700 + l);
  }
  e.reac_env.dimensionner(12, 2);
  for (int l = 1; l <= 12; ++l) {
    e.reac_env(l, 1) = 600 + l;
    e.reac_env(l, 2) = -(600 + l);
  }
  return e;
}

struct Histoire : EcritureEssai, PoutreDeuxTravees {
  // As the history commands store them: support Ty, bar displacement y (12).
  std::array<std::int32_t, 3> pivots{0, 2, 12};
  std::vector<V::DefinitionContrG> definitions;

  void SetUp() override {
    EcritureEssai::SetUp();
    construire();
    resoudre();  // the kernel's lists of study points by bar
    // One definition, number 5, applied to bar 1 only.
    definitions = {{5, {'M', ' ', 'm', 'a', 'x'}, {2, 0, 0}, {}}};
    V::VOISINS().TIM_GEN_ENV_LIRE_EN_BD.installer([this](std::int32_t n, V::EnveloppeHistoire& e, bool& trouve, int& ier) {
      ier = 0;
      trouve = n == 3;
      if (trouve) e = enveloppe(3, int(definitions.size()), pivots);
    });
    V::VOISINS().QOR_CTRG_RECHERCHE_EN_BD.installer([this](std::vector<std::int32_t>& nums, int& ier) {
      nums.clear();
      for (const auto& d : definitions) nums.push_back(d.numero);
      ier = 0;
    });
    V::VOISINS().QOR_CTRG_LIRE_EN_BD.installer([this](std::int32_t n, V::DefinitionContrG& d, bool& trouve, int& ier) {
      ier = 0;
      trouve = false;
      for (const auto& x : definitions)
        if (x.numero == n) d = x, trouve = true;
    });
  }

  int ecrire_histoire(int type = 14, std::int32_t numero = 3, std::string* sortie = nullptr) {
    int ier = -1;
    testing::internal::CaptureStdout();
    BD_ECRITURE_RESULTS_CHARG_2(type, numero, z.WB, z.KB, ier);
    const std::string s = testing::internal::GetCapturedStdout();
    if (sortie) *sortie = s;
    return ier;
  }
};

std::vector<double> bloc(std::span<const double> v) { return std::vector<double>(v.begin(), v.end()); }

int occurrences(const std::string& s, const std::string& motif) {
  int n = 0;
  for (auto p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) ++n;
  return n;
}

TEST_F(Histoire, AnEnvelopeBecomesAKind14Record) {
  std::string sortie;
  ASSERT_EQ(ecrire_histoire(14, 3, &sortie), TH_OK);
  // The bar pivot (displacement 2) is not studied at two sections: a force
  // point and a point of type 4.
  EXPECT_EQ(occurrences(sortie, "extrema et concomitances aux noeuds et barres"), 2) << sortie;
  EXPECT_NE(sortie.find("historique"), std::string::npos) << sortie;

  R::RESU_STR r = relire(14, 3);
  EXPECT_EQ(r.N_MIN_MAX, 2);
  EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), "Seisme 3");
  ASSERT_EQ(r.TAB_CONTR_G.size(), 1u);
  EXPECT_EQ(r.TAB_CONTR_G[0].NUM_EXT_CONTR_G, 5);
  EXPECT_EQ(r.PROLOGUE[1], 4);  // the nodes are studied
  EXPECT_EQ(r.PROLOGUE[5], 1);          // 11 positions: one coding word
  EXPECT_EQ(r.PROLOGUE[8], 30 + 1300);  // support pivot 2 -> 3, bar pivot 12 -> displacement 2 -> 12 -> 13
  EXPECT_EQ(r.NUMS_EXT_NEDS, (std::vector<std::int32_t>{101, 102, 103, -12}));
  // Nodes: the displacement envelope, NDL minima then NDL maxima.
  ASSERT_EQ(r.DEPLA_NEDS.size(), 24u);
  EXPECT_EQ(std::vector<double>(r.DEPLA_NEDS.begin(), r.DEPLA_NEDS.begin() + 6),
            (std::vector<double>{-701, -702, -703, 701, 702, 703}));
  EXPECT_EQ(std::vector<double>(r.DEPLA_NEDS.begin() + 18, r.DEPLA_NEDS.end()),
            (std::vector<double>{-710, -711, -712, 710, 711, 712}));
  // Supports: NDL minima then NDL maxima, the inactive one as well.
  EXPECT_EQ(r.NUMS_EXT_APPS, (std::vector<std::int32_t>{1, 2, 3, -14}));
  EXPECT_EQ(r.NEDS_INT_APPS, (std::vector<std::int32_t>{1, 2, 3, 2}));
  EXPECT_EQ(std::vector<double>(r.REACS_APPS.begin(), r.REACS_APPS.begin() + 6),
            (std::vector<double>{-601, -602, -603, 601, 602, 603}));
  EXPECT_EQ(std::vector<double>(r.REACS_APPS.begin() + 18, r.REACS_APPS.end()),
            (std::vector<double>{-610, -611, -612, 610, 611, 612}));
  EXPECT_EQ(r.NUMS_EXT_BARS, (std::vector<std::int32_t>{1, 2, -30}));
  EXPECT_FALSE(r.TAB_RESULTATS_BARS[2].AVEC_RES);

  // Bar 1 (fibres, the definition applies), section 1 of 3, both kept:
  // forces, stresses, displacements, the generalised stress; envelope rank 1.
  bool avec = false;
  std::int32_t n = 0;
  R::RESU_POINTER_BAR(r, 1, avec, n);
  EXPECT_EQ(n, 3);
  R::RESU_POINTER_SE(r, 1);
  auto v = R::RESU_POINTEURS_RES_SE(r);
  EXPECT_EQ(std::vector<std::int32_t>(v.codage.begin(), v.codage.end()), (std::vector<std::int32_t>{255 + 1024}));
  EXPECT_EQ(bloc(v.premier), (std::vector<double>{-1011, -1021, -1031, -2011, -2021, -3011, -3021, -3031, -5011}));
  EXPECT_EQ(bloc(v.second), (std::vector<double>{1011, 1021, 1031, 2011, 2021, 3011, 3021, 3031, 5011}));
  // Section 2 of 3, forces kept: halfway between the ranks.
  R::RESU_POINTER_SE(r, 2);
  v = R::RESU_POINTEURS_RES_SE(r);
  EXPECT_EQ(v.codage[0], 31 + 1024);
  EXPECT_EQ(bloc(v.second), (std::vector<double>{1011.5, 1021.5, 1031.5, 2011.5, 2021.5, 5011.5}));
  EXPECT_EQ(v.xe, L / 2);
  // Section 3, displacements kept: the last rank.
  R::RESU_POINTER_SE(r, 3);
  v = R::RESU_POINTEURS_RES_SE(r);
  EXPECT_EQ(v.codage[0], 224);
  EXPECT_EQ(bloc(v.premier), (std::vector<double>{-3012, -3022, -3032}));
  // Bar 2: a point of type 4 keeps its abscissa only; the end point, without
  // fibres nor the definition, forces and displacements.
  R::RESU_POINTER_BAR(r, 2, avec, n);
  R::RESU_POINTER_SE(r, 1);
  v = R::RESU_POINTEURS_RES_SE(r);
  EXPECT_EQ(v.codage[0], 0);
  EXPECT_TRUE(v.toutes.empty());
  R::RESU_POINTER_SE(r, 2);
  v = R::RESU_POINTEURS_RES_SE(r);
  EXPECT_EQ(v.codage[0], 7 + 224);
  EXPECT_EQ(bloc(v.second), (std::vector<double>{1042, 1052, 1062, 3042, 3052, 3062}));
}

TEST_F(Histoire, WhatStoresNoRecord) {
  std::string sortie;
  EXPECT_EQ(ecrire_histoire(13, 3, &sortie), TH_ABSENT);
  EXPECT_EQ(sortie, "");
  EXPECT_EQ(ecrire_histoire(14, 4, &sortie), TH_ABSENT);
  EXPECT_EQ(sortie, "");
  EXPECT_FALSE(stocke("-m", 4));
  // A bar pivot naming a generalised stress while none is defined.
  definitions.clear();
  pivots = {0, 0, 21};
  EXPECT_EQ(ecrire_histoire(14, 3, &sortie), TH_ABSENT);
  EXPECT_NE(sortie.find("erreur : contrainte generalisee"), std::string::npos) << sortie;
  EXPECT_FALSE(stocke("-m", 3));
}

TEST_F(Histoire, ANegativeBarPivotStoresSectionsWithoutValues) {
  pivots = {0, 0, -1};
  ASSERT_EQ(ecrire_histoire(), TH_OK);
  R::RESU_STR r = relire(14, 3);
  EXPECT_EQ(r.PROLOGUE[8], 100 * -1);
  for (int b = 1; b <= 2; ++b) {
    for (const auto& s : r.TAB_RESULTATS_BARS[std::size_t(b - 1)].TAB_RESULTATS_SE) {
      EXPECT_EQ(s.N_POS_BD, 0);
      EXPECT_EQ(*s.CODAGE_SE, (std::vector<std::int32_t>{0}));
    }
  }
}

TEST_F(Histoire, ThirtyOnePositionsNeedASecondCodingWord) {
  // Plane frame with 21 definitions applied to bar 1: 10 + 21 = 31 positions.
  definitions.clear();
  for (int k = 1; k <= 21; ++k) definitions.push_back({100 + k, {}, {3, 0, 0}, {}});
  pivots = {0, 0, 0};
  ASSERT_EQ(ecrire_histoire(), TH_OK);
  R::RESU_STR r = relire(14, 3);
  EXPECT_EQ(r.PROLOGUE[5], 2);
  const auto& s = section(r, 1, 1);
  EXPECT_EQ(*s.CODAGE_SE, (std::vector<std::int32_t>{255 + (1 << 30) - 1024, 1}));
  EXPECT_EQ(s.N_POS_BD, 2 * (8 + 21));
  EXPECT_EQ(s.VALS_BD_SE[28], -(5000 + 10.0 * 21 + 1)) << "the 21st generalised stress, minimum";
}

TEST_F(Histoire, AFailedWriteIsReported) {
  std::string sortie;
  int ier = -1;
  {
    qor_test_resu::EcrituresCassees cassees;
    ier = ecrire_histoire(14, 3, &sortie);
  }
  EXPECT_EQ(ier, TH_ECRITURE);
  EXPECT_NE(sortie.find("erreur : ecriture/lecture dans la base de donnees"), std::string::npos) << sortie;
  EXPECT_FALSE(stocke("-m", 3));
  EXPECT_FALSE(stocke("+m", 3));
}

// The support pivot, stored by the commands as a space component, names
// the plane frame's reaction of that name in the record: Mz (6) is its
// third reaction, code 4 (it was written 7, a reaction the record lacks);
// Fz, which a plane frame lacks, gives no pivot.
TEST_F(Histoire, TheSupportPivotIsASpaceComponent) {
  for (const auto& [pivot, code] : {std::pair{6, 40}, {1, 20}, {3, 0}}) {
    SCOPED_TRACE(pivot);
    pivots = {0, pivot, 0};
    ASSERT_EQ(ecrire_histoire(), TH_OK);
    EXPECT_EQ(relire(14, 3).PROLOGUE[8], code);
  }
}

TEST(PivotsHistoire, TranslatedIntoTheRecordsLayout) {
  struct Cas {
    int ndl, dim;
    std::array<std::int32_t, 3> pivots;
    std::vector<std::int32_t> definitions;
    std::array<std::int32_t, 3> codes;
  } cas[] = {
      {6, 3, {0, 0, 7}, {}, {0, 0, 8}},      // space frame: 7 stays 7
      {3, 2, {0, 0, 4}, {}, {0, 0, 8}},      // plane frame: first stress -> 7
      {3, 2, {0, 0, 9}, {}, {0, 0, 18}},     // first pressure -> 17
      {3, 2, {0, 0, 3}, {}, {0, 0, 4}},      // forces keep their number
      {3, 2, {5, 0, 0}, {}, {0, 0, 0}},      // the node pivot is not kept
      {3, 2, {0, -1, -2}, {}, {0, -1, -2}},  // no pivot
      {6, 3, {0, 2, 21}, {5, 8}, {0, 3, 26}},
      {6, 3, {0, 0, 22}, {5, 8}, {0, 0, 29}},
  };
  for (const auto& c : cas) {
    std::array<std::int32_t, 3> codes{-9, -9, -9};
    int ier = -1;
    LOC_TRAITER_PIVOTS(c.pivots, c.ndl, c.dim, c.definitions, codes, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(codes, c.codes) << c.pivots[2];
  }
  // Beyond the listed definitions.
  std::array<std::int32_t, 3> codes{};
  // The commands' space components into the record's positions, then codes.
  struct Composante {
    int ndl;
    bool grille;
    std::int32_t P, compact, code;
  } composantes[] = {
      {3, false, 6, 3, 4},     // plane frame Mz: third effort
      {3, false, 2, 2, 3},     // Ty
      {3, false, 3, 0, 0},     // no Fz on a plane frame: no pivot
      {3, false, 7, 4, 8},     // first stress
      {3, false, 12, 7, 13},   // displacement y: second displacement
      {3, false, 16, 8, 14},   // rotation z
      {3, false, 17, 9, 18},   // first pressure
      {3, true, 4, 1, 2},      // grid Mx: first effort
      {3, true, 13, 7, 13},    // grid dz: second displacement
      {3, true, 6, 0, 0},      // no Mz on a grid
      {6, false, 12, 12, 13},  // space frame: as stored
      {3, false, 22, 22, 0},   // generalised stresses kept
      {3, false, -1, -1, -1},
  };
  for (const auto& c : composantes) {
    SCOPED_TRACE(c.P);
    const std::int32_t p = LOC_PIVOT_BARRE_COMPACT(c.P, c.ndl, c.ndl == 6 ? 4 : 2, c.grille);
    EXPECT_EQ(p, c.compact);
    if (c.P > 20) continue;
    int ier = -1;
    LOC_TRAITER_PIVOTS({0, 0, p}, c.ndl, c.ndl == 6 ? 3 : 2, {}, codes, ier);
    EXPECT_EQ(codes[2], c.code);
  }
  int ier = -1;
  testing::internal::CaptureStdout();
  LOC_TRAITER_PIVOTS({0, 0, 23}, 6, 3, std::vector<std::int32_t>{5, 8}, codes, ier);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, TH_ABSENT);
}

}  // namespace
