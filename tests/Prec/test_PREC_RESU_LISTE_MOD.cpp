// The tension tables of a case stored for the listings, and the tension
// listing of a cable, against values worked by hand from the tables.
#include <gtest/gtest.h>

#include "ESSAI_PREC.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/PREC_RESU_LISTE_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

using namespace essai_prec;
using namespace CBJ_MOD;

class Tensions : public Prec {
 protected:
  // Cable 3 straight along X: points at 0, 5 and 10.3, tensions 1000, 900,
  // 800 (fire: 500, 450, 400), device section 0.0015 and SIGMA_MT 1200.7.
  void tables(int type, std::int32_t cas) {
    CB1 t1;
    CB3 t3;
    double section = 0.0015;
    CBJ_FIXER_CB1(t1, EnteteCB1{.section = &section});
    const double xs[] = {0, 5, 10.3}, tr[] = {5, 5.3, 0}, sig[] = {1000, 900, 800};
    bool ok = false;
    for (int i = 0; i < 3; ++i) {
      POINT_CB1 p;
      p.XYZ_POINT = {xs[i], 0, -0.5};
      p.LONG_TRONC = tr[i];
      CBJ_AJOUTER_PT_CB1(t1, p, ok);
      CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{sig[i], 0, 0, 0, 0, sig[i] / 2}, ok);
    }
    CBJ_FIXER_SIGMA_MT_CB3(t3, 1200.7);
    int ier = -1;
    CBJ_ECRIRE_CB1_EN_BD(t1, 3, type, cas, 310, ier);
    ASSERT_EQ(ier, 0);
    CBJ_ECRIRE_CB3_EN_BD(t3, 3, type, cas, ier);
    ASSERT_EQ(ier, 0);
    CB2 t2;
    for (int i = 0; i < 3; ++i) CBJ_AJOUTER_PT_CB2(t2, POINT_CB2{1, 2, 0.5, 0, 0, 0}, ok);
    CBJ_ECRIRE_CB2_EN_BD(t2, 3, type, cas, ier);
    ASSERT_EQ(ier, 0);
  }
  std::vector<std::string> liste(int type, std::int32_t cas, bool& entete) {
    return lister_dans_fichier((base_.chemin() / "t.lis").string(), [&](int unite) {
      PREC_RESU_LISTE_MOD::CAB_RESU_LISTE_TENSIONCABLE(3, type, cas, 310, unite, entete, KA(), CAR_MOD::CAR, statut);
    });
  }
};

std::string ligne(double x, double t, double v, bool variation = true) {
  using FMT_FORTRAN_MOD::FMT_G;
  std::string l = "      3  " + FMT_G(x, 12, 5) + "  " + FMT_G(0, 12, 5) + "  " + FMT_G(-0.5, 12, 5) + "  " + FMT_G(t, 12, 5);
  return variation ? l + "  " + FMT_G(v, 12, 5) : l;
}

TEST_F(Tensions, RegularAbscissaeOfACableOfTenPointThreeMetres) {
  type_probleme(310);
  ASSERT_EQ(executer("CABLE 3\nTRACE\n0 0 0\n10 0 0\n"), "");  // step 0.25: every metre
  tables(TAB_CB, 4);
  bool entete = true;
  const auto lu = liste(4, 4, entete);
  ASSERT_EQ(lu.size(), 14u);  // header, 12 abscissae, the closing blank line
  EXPECT_EQ(lu[0], "  Cable       X           Y           Z          Tension      Var.Tension");
  // Between 0 and 5 the tension falls by 20 a metre; after 5, by 100/5.3.
  EXPECT_EQ(lu[1], ligne(0, 1000, 1000 - 1200.7));
  EXPECT_EQ(lu[2], ligne(1, 980, 980 - 1200.7));
  EXPECT_EQ(lu[6], ligne(5, 900, 900 - 1200.7));
  EXPECT_EQ(lu[11], ligne(10, 900 - 100 * 5 / 5.3, 900 - 100 * 5 / 5.3 - 1200.7));
  EXPECT_EQ(lu[12], ligne(10.3, 800, 800 - 1200.7));
  EXPECT_EQ(lu[13], "");
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(entete, !QOR_PARAMETRES_MOD::LST_ENTETE_UNIQUE);
}

TEST_F(Tensions, RelativeAbscissaeSheathingAndFire) {
  type_probleme(310);
  ASSERT_EQ(executer("CABLE 3\nGAINE ORIGINE 1.5 EXTREMITE 1.5\n"), "");
  CBL_MOD::CBL_CABLE c = cable(3);
  bool ok = false;
  for (double s : {0.0, 0.1, 0.5, 1.0}) CBL_MOD::CBL_INSERER_ABSC_S(c, s, ok);
  CBL_MOD::CBL_FIXER_ABSC_REL(c, false);
  int ier = -1;
  CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  tables(TAB_IN, 7);
  bool entete = false;  // no header asked
  const auto lu = liste(15, 7, entete);
  ASSERT_EQ(lu.size(), 5u);
  // Fractions of 10.3; before 1.5 and after 8.8 no tension. Fire: the
  // total tension under fire, half the tension.
  EXPECT_EQ(lu[0], ligne(0, 0, 0));
  EXPECT_EQ(lu[1], ligne(1.03, 0, 0));
  EXPECT_EQ(lu[2], ligne(5.15, 450 - 50 * 0.15 / 5.3, 450 - 50 * 0.15 / 5.3 - 1200.7));
  EXPECT_EQ(lu[3], ligne(10.3, 0, 0));
  // A load case: five columns; another case: nothing stored, nothing listed.
  tables(TAB_CH, 2);
  entete = true;
  const auto ch = liste(1, 2, entete);
  EXPECT_EQ(ch[0], "  Cable       X           Y           Z          Tension");
  EXPECT_EQ(ch[3], ligne(5.15, 900 - 100 * 0.15 / 5.3, 0, false));
  entete = true;
  EXPECT_TRUE(liste(4, 99, entete).empty());
  EXPECT_TRUE(entete);
}

TEST_F(Tensions, AnAbscissaAtTheLengthButForRoundOffIsOnTheCable) {
  // 103 pieces of 0.1: their sum falls short of 10.3 by round-off. The
  // tension asked at the absolute abscissa 10.3, the cable's length, is the
  // tension of its last point (800), not the nothing of beyond the cable;
  // the tension falls linearly from 1000 at the origin.
  type_probleme(310);
  ASSERT_EQ(executer("CABLE 3\n"), "");
  CBL_MOD::CBL_CABLE c = cable(3);
  bool ok = false;
  for (double s : {5.15, 10.3}) CBL_MOD::CBL_INSERER_ABSC_S(c, s, ok);
  int ier = -1;
  CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  ASSERT_EQ(ier, 0);
  CB1 t1;
  CB3 t3;
  double section = 0.0015, somme = 0;
  CBJ_FIXER_CB1(t1, EnteteCB1{.section = &section});
  for (int i = 0; i <= 103; ++i) {
    POINT_CB1 p;
    p.XYZ_POINT = {0.1 * i, 0, -0.5};
    p.LONG_TRONC = i < 103 ? 0.1 : 0.0;
    somme += p.LONG_TRONC;
    CBJ_AJOUTER_PT_CB1(t1, p, ok);
    CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{1000 - 200 * i / 103.0, 0, 0, 0, 0, 0}, ok);
  }
  ASSERT_LT(somme, 10.3);  // the case this test is about
  CBJ_FIXER_SIGMA_MT_CB3(t3, 1200.7);
  CBJ_ECRIRE_CB1_EN_BD(t1, 3, TAB_CB, 4, 310, ier);
  CBJ_ECRIRE_CB3_EN_BD(t3, 3, TAB_CB, 4, ier);
  bool entete = false;
  const auto lu = liste(4, 4, entete);
  ASSERT_EQ(lu.size(), 3u);
  EXPECT_EQ(lu[0], ligne(5.15, 900, 900 - 1200.7));
  EXPECT_EQ(lu[1], ligne(10.3, 800, 800 - 1200.7));
}

TEST_F(Tensions, TablesOfAStateStoredFromTheCurrentOnes) {
  type_probleme(310);
  tables(TAB_CB, 5);
  CB0_MOD::CB0_TABLE t;
  bool ok = false;
  CB0_MOD::CB0_CABLE e;
  e.NUM_CABLE = 3;
  e.ETAT_TENSION = 1;
  e.NB_PT_TAB = 3;
  CB0_MOD::CB0_AJOUTER_CAB_CB0(t, e, ok);
  e.NUM_CABLE = 4;
  e.ETAT_TENSION = 0;  // never tensioned: skipped
  CB0_MOD::CB0_AJOUTER_CAB_CB0(t, e, ok);
  CB0_MOD::NB_CABLES_CB0 = 2;
  int ier = -1;
  PREC_RESU_LISTE_MOD::PREC_ECRITURE_TABTENSION_BD(3, 5, 12, t, ier);
  EXPECT_EQ(ier, 0);
  CB3 r;
  bool existe = false;
  CBJ_LIRE_CB3_EN_BD(r, 3, TAB_ET, 12, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(CBJ_NB_PT_CAB_CB3(r), 3);
  // One point more than the table's maximum: status 3.
  CB0_MOD::CB0_TABLE petit;
  e.NUM_CABLE = 3;
  e.ETAT_TENSION = 1;
  e.NB_PT_TAB = 2;
  CB0_MOD::CB0_AJOUTER_CAB_CB0(petit, e, ok);
  CB0_MOD::NB_CABLES_CB0 = 1;
  PREC_RESU_LISTE_MOD::PREC_ECRITURE_TABTENSION_BD(4, 5, 0, petit, ier);
  EXPECT_EQ(ier, 3);
  CB0_MOD::NB_CABLES_CB0 = 0;
}

TEST_F(Tensions, CablePartOfACaseListing) {
  type_probleme(310);
  ASSERT_EQ(executer("CABLE 3\n"), "");
  tables(TAB_CB, 4);
  CB0_MOD::CB0_TABLE t;
  bool ok = false;
  CB0_MOD::CB0_CABLE e;
  e.NUM_CABLE = 3;
  CB0_MOD::CB0_AJOUTER_CAB_CB0(t, e, ok);
  int ier = -1;
  CB0_MOD::CB0_ECRIRE_EN_BD(t, ier);
  ASSERT_EQ(ier, 0);
  const std::vector<std::int32_t> numeros = {9, 3};
  struct Cas {
    int code;
    bool tous;
    std::size_t nb_lignes;
  };
  // Phasing, the two numbers: the line of cable 9, the header, 12 lines, the
  // blank line, the skipped line; every cable: the same without cable 9's;
  // a combination: nothing.
  for (const Cas& k : {Cas{4, false, 16}, Cas{4, true, 15}, Cas{2, true, 0}}) {
    const auto lu = lister_dans_fichier((base_.chemin() / "c.lis").string(), [&](int unite) {
      PREC_RESU_LISTE_MOD::QORL0R_LST_CABLES(k.code, unite, 1, k.tous, numeros, 4, KA(), CAR_MOD::CAR, ier);
    });
    EXPECT_EQ(ier, 0);
    ASSERT_EQ(lu.size(), k.nb_lignes) << k.code << k.tous;
    if (!k.tous) { EXPECT_EQ(lu[0], "          9          non defini ou non active"); }
  }
}

// The output abscissae given by the results listing command.
TEST_F(Tensions, OutputAbscissaeMergedIntoTheCables) {
  type_probleme(310);
  ASSERT_EQ(executer("CABLE 3\nCABLE 5\n"), "");
  using PREC_RESU_LISTE_MOD::CBL_ABSCISSES_SORTIE;
  auto valeurs = [&](std::int32_t n) {
    const CBL_MOD::CBL_CABLE c = cable(n);
    std::vector<double> v(std::size_t(c.NB_ABSC));
    int ier = 0;
    CBL_MOD::CBL_LIRE_TB_ABSC_S(c, v, ier);
    return std::make_pair(v, c.ABSC_ABS);
  };
  int ier = -1;
  const std::vector<double> rel = {1, 0, 0.5};
  CBL_ABSCISSES_SORTIE(false, {}, rel, true, ier);
  EXPECT_EQ(ier, 0);
  for (std::int32_t n : {3, 5}) EXPECT_EQ(valeurs(n), std::make_pair(std::vector<double>{0, 0.5, 1}, false));
  // Absolute values for a relative list: converted with the length (40 for
  // cable 5; none known for cable 3, which is left alone with a warning).
  CBL_MOD::CBL_CABLE c = cable(5);
  double lg = 40;
  CBL_MOD::CBL_FIXER_CARA(c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lg);
  CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  ::testing::internal::CaptureStdout();
  CBL_ABSCISSES_SORTIE(false, std::vector<std::int32_t>{3, 5}, std::vector<double>{20, 10}, false, ier);
  const std::string m = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(m.find("attention : cable :         3 longueur inconnue"), std::string::npos) << m;
  EXPECT_EQ(valeurs(3).first, (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(valeurs(5).first, (std::vector<double>{0, 0.25, 0.5, 1}));
  // The first cable request of a command empties every list.
  CBL_ABSCISSES_SORTIE(true, {}, {}, false, ier);
  EXPECT_EQ(valeurs(3).first.size() + valeurs(5).first.size(), 0u);
}

}  // namespace
