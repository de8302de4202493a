// The dynamic load definitions: the dynamic convoy runs "+MP3" and the
// forced loads "+MP4" (defaults, accessors, step count, the growth of the
// entry table, layouts read back word by word); the forced load's nodal
// forces (halves of q L on the end nodes, shared nodes summed, local axes
// turned), the mode's signs and frequency, and the time function.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TIM3_RESOL_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace C = DYN_DYN_CONVOI_MOD;
namespace F = DYN_CHARGE_FORCEE_MOD;
namespace T3 = TIM3_RESOL_MOD;

namespace {

class ChargesDynamiques : public qor_test_bd::BaseTest {};

F::CHARGE_FORCEE_STR forcee() {
  F::CHARGE_FORCEE_STR r;
  F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.MODE = 2, .FREQ = 1.5, .PAS_TEMPS = 0.01, .TEMPS = 4.0});
  F::DYN_CHARGE_FORCEE_FIXER_METHODE(r, 3, -0.1);
  F::DYN_CHARGE_FORCEE_FIXER_PHI(r, std::vector<double>{0.25, 0.5});
  F::DYN_CHARGE_FORCEE_FIXER_COEF(r, std::vector<double>{3.0, 4.0});
  F::DYN_CHARGE_FORCEE_FIXER_PIVOTS(r, 0, 2, 13);
  F::DYN_CHARGE_FORCEE_FIXER_TITRE(r, "pieton");
  F::BAR_CHARGEE_STR e;
  const std::array<double, 6> v{0, -0.7, 0, 0, 0, 0};
  F::DYN_FIXER_TAB_BAR_CHARGEE(e, std::vector<std::int32_t>{5, 6, 7}, true, &v);
  bool ok = false;
  F::DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(r, e, ok);
  const std::array<double, 6> w{1, 2, 3, 4, 5, 6};
  F::DYN_FIXER_TAB_BAR_CHARGEE(e, std::vector<std::int32_t>{9}, false, &w);
  F::DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(r, e, ok);
  return r;
}

}  // namespace

TEST(ChargeForcee, DefautsPasEtEntrees) {
  F::CHARGE_FORCEE_STR r;
  EXPECT_EQ(r.PHI, std::vector<double>{0.0});
  EXPECT_EQ(r.COEF, std::vector<double>{1.0});
  EXPECT_EQ(r.METHODE, 1);
  struct Cas {
    double pas, duree;
    std::int32_t n;
  };
  for (const Cas& k : {Cas{0.3, 1.0, 3}, Cas{0.0, 1.0, 0}, Cas{-0.1, 1.0, 0}, Cas{3.0, 10.0, 3}, Cas{NAN, 1.0, 0}}) {
    F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.PAS_TEMPS = k.pas, .TEMPS = k.duree});
    EXPECT_EQ(F::DYN_CHARGE_FORCEE_NB_PAS_TEMPS(r), k.n) << k.pas;
  }
  F::BAR_CHARGEE_STR e;
  bool ok = false;
  for (int i = 1; i <= 26; ++i) {
    F::DYN_FIXER_TAB_BAR_CHARGEE(e, std::vector<std::int32_t>{i});
    F::DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(r, e, ok);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(r.TAB_BAR_CHARGEE.size(), 50u);
  EXPECT_EQ(*F::DYN_CHARGE_FORCEE_LIRE_LST_NUM_BAR(r, 25), std::vector<std::int32_t>{25});
  bool global = false;
  std::array<double, 6> v{9, 9, 9, 9, 9, 9};
  F::DYN_CHARGE_FORCEE_LIRE_PARAM_BAR(r, 51, global, v);
  EXPECT_TRUE(global);
  EXPECT_EQ(v, (std::array<double, 6>{}));
  EXPECT_EQ(F::DYN_CHARGE_FORCEE_LIRE_LST_NUM_BAR(r, 51), nullptr);
}

// "+MP4": every field in its place, then read back whole; a number not
// stored reads as the defaults.
TEST_F(ChargesDynamiques, ChargeForceeStockee) {
  const F::CHARGE_FORCEE_STR r = forcee();
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { F::DYN_CHARGE_FORCEE_ECRIRE_EN_BD(r, 8, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute l("+MP4", 8);
    EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(l.D(), 1.5);
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.Ds(2), (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.Ds(2), (std::vector<double>{3.0, 4.0}));
    EXPECT_EQ(l.Ds(2), (std::vector<double>{0.01, 4.0}));
    EXPECT_EQ(l.I(), 3);
    EXPECT_EQ(l.D(), -0.1);
    EXPECT_EQ(l.I(), 0);
    EXPECT_EQ(l.Is(3), (std::vector<std::int32_t>{0, 2, 13}));
    EXPECT_EQ(l.I(), 6);
    EXPECT_EQ(l.C(6), "pieton");
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.I(), 3);
    EXPECT_EQ(l.Is(3), (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_TRUE(l.L());
    EXPECT_EQ(l.Ds(6), (std::vector<double>{0, -0.7, 0, 0, 0, 0}));
    EXPECT_EQ(l.I(), 1);
    EXPECT_EQ(l.Is(1), (std::vector<std::int32_t>{9}));
    EXPECT_FALSE(l.L());
    EXPECT_EQ(l.Ds(6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(l.mots(), mots);
  }
  F::CHARGE_FORCEE_STR lu;
  bool existe = false;
  F::DYN_CHARGE_FORCEE_LIRE_EN_BD(lu, 8, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(lu.TAB_BAR_CHARGEE.size(), 2u);
  EXPECT_EQ(lu.TITRE, "pieton");
  EXPECT_EQ(lu.PHI, r.PHI);
  EXPECT_EQ(lu.TAB_BAR_CHARGEE[1].FORCE_LIN, r.TAB_BAR_CHARGEE[1].FORCE_LIN);
  EXPECT_EQ(F::DYN_CHARGE_FORCEE_NB_PAS_TEMPS(lu), 400);
  F::DYN_CHARGE_FORCEE_LIRE_EN_BD(lu, 9, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lu.COEF, std::vector<double>{1.0});
  std::int32_t nb = 0;
  std::vector<std::int32_t> numeros;
  F::DYN_CHARG_FORCE_RECHERCHE_EN_BD(5, nb, numeros, ier);
  EXPECT_EQ(numeros, std::vector<std::int32_t>{8});
}

// "+MP3": the run's fields in their place, the kind mark in the slot of the
// step count (read back as 0); a number not stored reads as the emptied run
// (load factor and speed 1, method 1).
TEST_F(ChargesDynamiques, ConvoiDynamiqueStocke) {
  C::DYN_CONVOI_STR r;
  C::DYN_DYN_CONVOI_FIXER_PARAM(r, {.NUM_CONVOI = 4, .COEF_CHARGES = 1.25, .VITESSE = 13.9, .PAS_TEMPS = 0.005, .TEMPS = 0.0});
  C::DYN_DYN_CONVOI_FIXER_METHODE(r, 2, 0.0);
  C::DYN_DYN_CONVOI_FIXER_PIVOTS(r, 0, 1, 12);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { C::DYN_DYN_CONVOI_ECRIRE_EN_BD(r, 3, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute l("+MP3", 3);
    EXPECT_EQ(l.I(), 4);
    EXPECT_EQ(l.Ds(4), (std::vector<double>{1.25, 13.9, 0.005, 0.0}));
    EXPECT_EQ(l.I(), 2);
    EXPECT_EQ(l.D(), 0.0);
    EXPECT_EQ(l.I(), C::DYN_MARQUE_CONVOI);  // the count's slot marks the kind
    EXPECT_EQ(l.Is(3), (std::vector<std::int32_t>{0, 1, 12}));
    EXPECT_EQ(l.I(), 0);  // no title
    EXPECT_EQ(l.mots(), mots);
  }
  C::DYN_CONVOI_STR lu;
  bool trouve = false;
  C::DYN_DYN_CONVOI_LIRE_EN_BD(lu, 3, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(C::DYN_DYN_CONVOI_VITESSE(lu), 13.9);
  EXPECT_EQ(*C::DYN_DYN_CONVOI_LIRE_PARAM(lu).NUM_CONVOI, 4);
  EXPECT_EQ(lu.NB_PAS_TEMPS, 0);
  C::DYN_DYN_CONVOI_LIRE_EN_BD(lu, 5, trouve, ier);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lu.COEF_CHARGES, 1.0);
  EXPECT_EQ(lu.VITESSE, 1.0);
  EXPECT_EQ(lu.METHODE, 1);
}

// A run stored before the kind mark (its count slot 0) is a run: listed with
// the runs and not with the accelerograms, read as a run and not as an
// accelerogram, and its number refused to an accelerogram but open to a run.
// Beside it an accelerogram whose leading words, read as a run's, give a
// convoy number (angle 0.3 rad), a method (its 2 rows) and a zero count
// (its first row at rest): its speed word (1e37) keeps it an accelerogram.
TEST_F(ChargesDynamiques, UnConvoiAnterieurALaMarqueResteUnConvoi) {
  namespace M = MP3_ACCELEROGRAM_MOD;
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  std::int32_t convoi = 4, methode = 2, compte = 0;
  double coef = 1.25, vitesse = 13.9, pas = 0.005, duree = 0.0, alpha = 0.0;
  std::array<std::int32_t, 3> pivots{0, 1, 12};
  std::string titre = "ancien";
  ASSERT_EQ(ENR::ENR_ECRIRE("+MP3", 7,
                            [&](ENR::Transferts& t) {
                              t.entier(convoi).reel(coef).reel(vitesse).reel(pas).reel(duree);
                              t.entier(methode).reel(alpha).entier(compte).entiers(pivots).texte(titre);
                            }),
            ENR::ENR_OK);
  M::ACCELEROGRAM_STR a;
  a.ANGLE_BETA = 0.3;
  a.PAS_TEMPS = 0.01;
  M::MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(a, {0.0, 0.0, 0.0, 0.0});
  M::MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(a, {0.01, 2.0, 0.0, 0.0});
  int ier = -1;
  M::MP3_ACCELEROGRAM_ECRIRE_EN_BD(a, 2, ier);
  ASSERT_EQ(ier, M::MP3_OK);

  for (const auto& [n, nature] : {std::pair{7, C::MP3_CONVOI}, {2, C::MP3_ACCELEROGRAMME}, {5, C::MP3_ABSENT}}) {
    C::NatureMP3 k = C::MP3_ABSENT;
    C::DYN_MP3_NATURE(n, k, ier);
    EXPECT_EQ(k, nature) << n;
  }
  std::int32_t nb = 0;
  std::vector<std::int32_t> numeros(5);
  M::MP3_RECHERCHE_EN_BD(nb, numeros, ier);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(numeros[0], 2);
  C::DYN_DYN_CONVOI_RECHERCHE_EN_BD(5, nb, numeros, ier);
  EXPECT_EQ(numeros, std::vector<std::int32_t>{7});

  M::ACCELEROGRAM_STR lu_a;
  bool existe = true;
  M::MP3_ACCELEROGRAM_LIRE_EN_BD(lu_a, 7, existe, ier);
  EXPECT_FALSE(existe);
  C::DYN_CONVOI_STR lu;
  bool trouve = false;
  C::DYN_DYN_CONVOI_LIRE_EN_BD(lu, 7, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(*C::DYN_DYN_CONVOI_LIRE_PARAM(lu).NUM_CONVOI, 4);
  EXPECT_EQ(C::DYN_DYN_CONVOI_VITESSE(lu), 13.9);
  EXPECT_EQ(lu.METHODE, 2);
  EXPECT_EQ(lu.PIVOTS, pivots);
  EXPECT_EQ(lu.TITRE, "ancien");

  M::MP3_ACCELEROGRAM_ECRIRE_EN_BD(a, 7, ier);
  EXPECT_EQ(ier, M::MP3_NUMERO_PRIS);
  C::DYN_DYN_CONVOI_ECRIRE_EN_BD(lu, 7, ier);
  EXPECT_EQ(ier, C::DYN_OK);
  qor_test_bd::LectureBrute l("+MP3", 7);
  l.I(), l.Ds(4), l.I(), l.D();
  EXPECT_EQ(l.I(), C::DYN_MARQUE_CONVOI);  // marked once stored again
}

// Bars 5 (nodes 1-2, 4 m), 6 (2-3, 2 m), 7 (3-4, 2 m) under -0.7 in global
// y, and bar 9 (4-5, 2 m, turned by 90 degrees) under (1, 2, 3) in its
// axes: halves of q L, node 2 and 3 summed, bar 9's load turned.
TEST(ChargeForcee, ForcesAuxNoeuds) {
  const std::map<std::int32_t, std::array<double, 3>> barres{{5, {1, 2, 4}}, {6, {2, 3, 2}}, {7, {3, 4, 2}}, {9, {4, 5, 2}}};
  TIM2_RESOL_MOD::LectureBarres l;
  l.geometrie = [&](std::int32_t b, std::int32_t& n1, std::int32_t& n2, double& L) {
    const auto it = barres.find(b);
    if (it == barres.end()) return 44030;
    n1 = std::int32_t(it->second[0]), n2 = std::int32_t(it->second[1]), L = it->second[2];
    return 0;
  };
  l.tourner = [](std::int32_t, std::span<const double> loc, std::span<double> glb) {
    glb[0] = -loc[1], glb[1] = loc[0], glb[2] = loc[2];
  };
  const F::CHARGE_FORCEE_STR r = forcee();
  T3::FORCES_NOEUDS f;
  std::int32_t fautive = 0;
  ASSERT_EQ(T3::LOC_NOEUDS_FORCE(r, 3, l, f, fautive), 0);
  EXPECT_EQ(f.NUMS_NOEUDS, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  const double y[] = {-1.4, -1.4 - 0.7, -0.7 - 0.7, -0.7 + 1.0, 1.0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(f.FORCES[i][1], y[i], 1e-15) << i;
  EXPECT_NEAR(f.FORCES[3][0], -2.0, 1e-15);
  EXPECT_NEAR(f.FORCES[4][2], 3.0, 1e-15);
  // A bar the kernel cannot read stops the lumping, naming it.
  F::CHARGE_FORCEE_STR mauvaise = r;
  mauvaise.TAB_BAR_CHARGEE[0].LST_NUM_BAR = {5, 42};
  EXPECT_EQ(T3::LOC_NOEUDS_FORCE(mauvaise, 3, l, f, fautive), 44030);
  EXPECT_EQ(fautive, 42);

  // Signs of a shape: opposite flips, zero keeps, a zero force stays zero.
  T3::FORCES_NOEUDS g{{1, 2}, {{{5, -3, 0, 0, 0, 0}}, {{2, 0, 1, 0, 0, 0}}}};
  std::vector<double> R(6);
  T3::TIM3_ASSEMBLER(g, 3, std::vector<double>{-1, -1, 4, 0, 7, -2}, R);
  EXPECT_EQ(R, (std::vector<double>{-5, -3, 0, 2, 0, -1}));
}

// The frequency and the refusals of the mode named: no table (2), a mode
// beyond those computed (3); the mode's 1/T, or the forced load's own.
TEST_F(ChargesDynamiques, ModeDeLaChargeForcee) {
  F::CHARGE_FORCEE_STR r = forcee();
  T3::FORCES_NOEUDS f{{2}, {{{0, -10, 0, 0, 0, 0}}}};
  std::vector<double> R(6);
  double freq = -1;
  EXPECT_EQ(T3::LOC_CONSTRUIRE_R_TAB(r, f, 3, freq, R), T3::TIM3_MODES_ABSENTS);
  namespace M = MOD_TABMODS_MODE_PROPRE_BD_MOD;
  M::TABMODS_STR t;
  t.NB_MODE_MAX = 5;
  M::MODE_STR m;
  m.PERIODE = 0.5;
  M::Tableau forme;
  forme.dimensionner(2, 3);
  forme(2, 2) = 0.8;  // node 2 goes up in mode 1
  m.TAB_DEPLA_N = forme;
  bool ok = false;
  M::MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m, ok);
  int ier = 0;
  M::MOD_TABMODS_ECRIRE_EN_BD(t, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(T3::LOC_CONSTRUIRE_R_TAB(r, f, 3, freq, R), T3::TIM3_MODE_NON_CALCULE);  // mode 2 of 1
  F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.MODE = 1});
  EXPECT_EQ(T3::LOC_CONSTRUIRE_R_TAB(r, f, 3, freq, R), T3::TIM3_OK);
  EXPECT_EQ(freq, 1.5);  // its own frequency
  EXPECT_EQ(R[4], 10.0);  // the sign of the mode
  F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.FREQ = 0.0});
  EXPECT_EQ(T3::LOC_CONSTRUIRE_R_TAB(r, f, 3, freq, R), T3::TIM3_OK);
  EXPECT_EQ(freq, 2.0);
}

// One term of coefficient 1 and phase 0 at 1 Hz, steps of 0.25 s: 0, 1, 0,
// -1; two terms sum; a coefficient without its phase is no term.
TEST(ChargeForcee, FonctionDuTemps) {
  const std::vector<double> c{1.0}, p{0.0};
  const double attendu[] = {0, 1, 0, -1};
  for (int n = 0; n < 4; ++n) EXPECT_NEAR(T3::TIM3_FONCTION_TEMPS(c, p, 1.0, 0.25 * n), attendu[n], 1e-15);
  EXPECT_NEAR(T3::TIM3_FONCTION_TEMPS(std::vector<double>{2, 3}, std::vector<double>{M_PI / 2, 0}, 0.0, 5.0), 2.0,
              1e-15);
  EXPECT_EQ(T3::TIM3_FONCTION_TEMPS(std::vector<double>{2, 3}, std::vector<double>{0.5}, 0.0, 0.0),
            2.0 * std::sin(0.5));
}
