// Generalised stresses added to stored records. The record is that of the
// two-span beam of the writer's tests (L = 10, q = 1000 downward on both
// spans), solved through the kernel and stored by the static results writer.
// Efforts by beam theory, in the program's signs (Ty = the origin side's
// shear, Mz negative in span, positive over a support):
//   bar 1 at x = 0: N 0, Ty 3qL/8 = 3750, Mz 0
//   bar 1 at x = 5: Ty 3750 - 5q = -1250, Mz -(3750 x 5 - q 25/2) = -6250
//   bar 2 at x = 10: Ty -3750, Mz 0
// Bar 1's section at x = L keeps displacements only, bar 2's at x = 5
// nothing: no efforts, no value.
// Coefficients at s = x / L (worked by hand):
//   definition 1, type 2 on bars 1 and 2: 0.5 N + 2 Mz + 10
//   definition 2, type 3 on bar 1: Ty x (1 at the origin, 3 at the end) =
//     (1 + 2 s) Ty
//   definition 3, type 4 on bars 1 and 2: Mz x (1, 3, 1 at s = 0, 1/2, 1),
//     the parabola 1 + 8 s - 8 s^2
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../BD_resultats/EcritureEssai.hpp"
#include "../Resu/RecordsEssai.hpp"
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"

namespace {

using namespace qor_test_ecriture;
namespace G = QOR_CTRG_CONTR_GEN_MOD;
namespace C = QOR_BD_CALCUL_CTRG_MOD;

// A definition for structure code type_pb: per covered bar its type and
// coefficients (n + 1 per group).
void DEFINIR(std::int32_t numero, const std::string& titre, int type_pb,
             const std::vector<std::pair<int, std::vector<double>>>& barres) {
  G::CONT_GEN_STR d;
  int ier = -1;
  G::QOR_CTRG_ALLOUER_NB_BAR(d, std::int32_t(barres.size()), ier);
  ASSERT_EQ(ier, 0);
  G::QOR_CTRG_FIXER_PARAM(d, type_pb, std::int32_t(barres.size()));
  G::QOR_CTRG_FIXER_TITRE(d, std::vector<char>(titre.begin(), titre.end()));
  for (std::int32_t b = 1; b <= std::int32_t(barres.size()); ++b) {
    const auto& [type, coeffs] = barres[std::size_t(b - 1)];
    G::QOR_CTRG_FIXER_TYP_CONTRG(d, b, type);
    bool ok = false;
    G::QOR_CTRG_CREER_NCOEFFS(d, b, std::int32_t(coeffs.size()), ok);
    for (std::size_t j = 0; j < coeffs.size(); ++j) G::QOR_CTRG_FIXER_COEF(d, b, std::int32_t(j + 1), coeffs[j]);
  }
  G::QOR_CTRG_ECRIRE_EN_BD(d, numero, ier);
  ASSERT_EQ(ier, 0);
}

struct ContraintesGeneralisees : EcritureEssai, PoutreDeuxTravees {
  void SetUp() override {
    EcritureEssai::SetUp();
    construire();
    resoudre();
    ecrire(1, 1, "G");
    DEFINIR(1, "flexion", 210, {{2, {0.5, 0, 2, 10}}, {2, {0.5, 0, 2, 10}}});
    DEFINIR(2, "effort tranchant", 210, {{3, {0, 1, 0, 0, 0, 3, 0, 0}}});
    DEFINIR(3, "parabole", 210, {{4, {0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0}}, {4, {0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0}}});
  }
  // Runs the computation on the given cases (all definitions unless listed);
  // returns the console output.
  std::string calculer(std::vector<std::int32_t> cas, std::vector<std::int32_t> defs = {}, int nb_defs = -1) {
    testing::internal::CaptureStdout();
    C::QOR_BD_CALCUL_CTRG(R::RES_CHARGEMENT, std::int32_t(cas.size()), cas, nb_defs, defs, CAR_MOD::CAR, z.WB, z.KB);
    return testing::internal::GetCapturedStdout();
  }
  // Value at position p of a section (nan when absent).
  static double valeur(const R::RESU_SE_STR& s, int p) {
    std::vector<std::int32_t> iok(static_cast<std::size_t>(p), 0);
    R::RESU_DECODAGE_SE_IX(*s.CODAGE_SE, p, iok);
    if (!iok[std::size_t(p - 1)]) return std::nan("");
    int rang = 0;
    for (int k = 0; k < p; ++k) rang += iok[std::size_t(k)];
    return s.VALS_BD_SE[std::size_t(rang - 1)];
  }
};

TEST_F(ContraintesGeneralisees, ValuesOfTheThreeTypesAgainstBeamTheory) {
  EXPECT_EQ(calculer({1}), "");
  const R::RESU_STR r = relire(1, 1);
  ASSERT_EQ(r.TAB_CONTR_G.size(), 3u);
  EXPECT_EQ(r.PROLOGUE[4], 3);
  const char* titres[] = {"flexion", "effort tranchant", "parabole"};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(r.TAB_CONTR_G[std::size_t(j)].NUM_EXT_CONTR_G, j + 1);
    EXPECT_EQ(std::string(r.TAB_CONTR_G[std::size_t(j)].TITRE_CONTR_G->begin(),
                          r.TAB_CONTR_G[std::size_t(j)].TITRE_CONTR_G->end()),
              titres[j]);
  }
  // Positions 11, 12, 13 (after the 10 fixed positions of a plane frame).
  const double tol = 1e-4 * q * L * L;
  const double nan = std::nan("");
  const struct {
    int barre, section;
    double v1, v2, v3;
  } cas[] = {
      {1, 1, 10.0, 3750.0 * 1.0, 0.0},
      {1, 2, 2 * -6250.0 + 10, -1250.0 * 2.0, -6250.0 * 3.0},
      {1, 3, nan, nan, nan},  // displacements only
      {2, 1, nan, nan, nan},  // a point that keeps nothing
      {2, 2, 10.0, nan, 0.0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.barre) + "/" + std::to_string(k.section));
    const auto& s = section(r, k.barre, k.section);
    const double attendus[] = {k.v1, k.v2, k.v3};
    for (int j = 0; j < 3; ++j) {
      if (std::isnan(attendus[j]))
        EXPECT_TRUE(std::isnan(valeur(s, 11 + j))) << j;
      else
        EXPECT_NEAR(valeur(s, 11 + j), attendus[j], tol) << j;
    }
  }
}

// Computed again, a definition keeps its index and its values are replaced
// in place: the record is the same.
TEST_F(ContraintesGeneralisees, ComputingAgainReplacesInPlace) {
  calculer({1});
  const R::RESU_STR premier = relire(1, 1);
  calculer({1}, {3, 1}, 2);
  qor_test_resu::attendre_egaux(premier, relire(1, 1));
}

// A requested definition not stored (2023/3), a case not stored (2023/4), a
// definition made for another structure code (1132): each said, the others
// computed.
TEST_F(ContraintesGeneralisees, MissingDefinitionsAndCasesAreWarnedAndSkipped) {
  DEFINIR(4, "espace", 310, {{2, {1, 0, 0, 0, 0, 0, 0}}});
  const std::string sortie = calculer({5, 1}, {9, 4, 1}, 3);
  EXPECT_NE(sortie.find("attention : contrg :         9 non definie"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("attention : les resultats du chargement contrg :         5 ne sont pas en base de donnees"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("attention : contrg :         4 definie pour une autre structure, ignoree"),
            std::string::npos)
      << sortie;
  const R::RESU_STR r = relire(1, 1);
  ASSERT_EQ(r.TAB_CONTR_G.size(), 1u);
  EXPECT_EQ(r.TAB_CONTR_G[0].NUM_EXT_CONTR_G, 1);
  EXPECT_NEAR(valeur(section(r, 1, 2), 11), 2 * -6250.0 + 10, 1e-4 * q * L * L);
}

// Every stored case of the kind when no list is given.
TEST_F(ContraintesGeneralisees, EveryStoredCaseWithoutAList) {
  resoudre(2 * q, 2 * q);
  ecrire(1, 4, "2G");
  testing::internal::CaptureStdout();
  C::QOR_BD_CALCUL_CTRG(R::RES_CHARGEMENT, -1, {}, -1, {}, CAR_MOD::CAR, z.WB, z.KB);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_NEAR(valeur(section(relire(1, 1), 1, 2), 11), 2 * -6250.0 + 10, 1e-4 * q * L * L);
  EXPECT_NEAR(valeur(section(relire(1, 4), 1, 2), 11), 2 * -12500.0 + 10, 2e-4 * q * L * L);
}

// A space-frame record (20 fixed positions) takes 10 generalised stresses in
// one coding word; the 11th is position 31, bit 0 of a second word that every
// section gets.
TEST_F(ContraintesGeneralisees, TheEleventhOnASpaceFrameWidensTheCoding) {
  R::RESU_STR r = qor_test_resu::exemple(310, 1);
  int ier = -1;
  R::RESU_ECRIRE_BD(R::RES_CHARGEMENT, 7, r, ier);
  ASSERT_EQ(ier, 0);
  // Definitions 21..31, type 2 on bar 1: the constant k + 1 plus the first
  // effort once.
  for (std::int32_t k = 1; k <= 11; ++k) DEFINIR(20 + k, "", 310, {{2, {1, 0, 0, 0, 0, 0, double(k)}}});
  std::vector<std::int32_t> defs;
  for (std::int32_t k = 1; k <= 10; ++k) defs.push_back(20 + k);
  calculer({7}, defs, 10);
  R::RESU_STR avant = relire(1, 7);
  EXPECT_EQ(avant.PROLOGUE[5], 1);
  calculer({7}, {31}, 1);
  const R::RESU_STR apres = relire(1, 7);
  EXPECT_EQ(apres.PROLOGUE[5], 2);
  EXPECT_EQ(apres.PROLOGUE[4], 11);
  // Bar 1, section 1: efforts 1..5 stored (coding 31), the first is 10.0.
  const auto& s = section(apres, 1, 1);
  ASSERT_EQ(s.CODAGE_SE->size(), 2u);
  EXPECT_EQ((*s.CODAGE_SE)[1], 1);
  EXPECT_EQ((*s.CODAGE_SE)[0], 31 | (1023 << 20));
  EXPECT_DOUBLE_EQ(valeur(s, 31), 10.0 + 11);
  EXPECT_DOUBLE_EQ(valeur(s, 21), 10.0 + 1);
  // Bar 3 holds no first effort: nothing added, its second word 0.
  const auto& t = section(apres, 3, 1);
  ASSERT_EQ(t.CODAGE_SE->size(), 2u);
  EXPECT_EQ((*t.CODAGE_SE)[1], 0);
  EXPECT_EQ(t.N_POS_BD, 3);
}

}  // namespace

namespace {

// A response spectrum takes its values from the combined table of the
// spectrum (one value at each end of each bar and definition), spread
// linearly over the sections holding efforts: c1 at the first, c2 at the
// last. The hand-made record's bar 1 has two such sections; its bar 3 none.
TEST_F(ContraintesGeneralisees, SpectrumValuesSpreadBetweenTheBarEnds) {
  R::RESU_STR r = qor_test_resu::exemple(210, 1);
  int ier = -1;
  R::RESU_ECRIRE_BD(R::RES_SPECTRE, 6, r, ier);
  ASSERT_EQ(ier, 0);
  int code_lu = 0;
  V::VOISINS().SPEC_TABSPEC_COMB_LIRE.installer(
      [&](std::int32_t spectre, int code, V::Table3& t, bool& trouve, int& e) {
        code_lu = code;
        e = 0;
        trouve = spectre == 6;
        t.dimensionner(3, 1, 2);
        t(1, 1, 1) = 4.0, t(1, 1, 2) = -2.0;
        t(3, 1, 1) = 9.0, t(3, 1, 2) = 9.0;
      });
  const std::vector<std::int32_t> cas = {6}, defs = {1};
  C::QOR_BD_CALCUL_CTRG(R::RES_SPECTRE, 1, cas, 1, defs, CAR_MOD::CAR, z.WB, z.KB);
  EXPECT_EQ(code_lu, 106);
  const R::RESU_STR s = relire(R::RES_SPECTRE, 6);
  ASSERT_EQ(s.TAB_CONTR_G.size(), 1u);
  EXPECT_EQ(valeur(section(s, 1, 1), 11), 4.0);
  EXPECT_EQ(valeur(section(s, 1, 2), 11), -2.0);
  EXPECT_TRUE(std::isnan(valeur(section(s, 3, 1), 11)));
}

}  // namespace
