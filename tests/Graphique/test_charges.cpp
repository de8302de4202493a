// The load drawing of stored load-case instructions on a two-bar plane
// frame (nodes at x = 0, 10, 20): arrow positions and lengths from the
// scale slots by hand (target length 5 hundredths of a zone unit, 500 user
// units a zone unit: the largest load of a slot is drawn 25 long), the
// couple marks, support displacements and their tripods, labels, the
// selection of objects and the box searches.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../ChgPhasSurch/ESSAI_CHGPHAS.hpp"
#include "Graphique/DS1_DESSIN_SELECTIONCHARGE.hpp"
#include "LECTEUR_ESSAI.hpp"
#include "SORTIE_ESSAI.hpp"

namespace {

using essai_sortie::Ligne;
using essai_sortie::SortieEssai;

class DessinCharges : public essai_chgphas::Chgphas {
 protected:
  void SetUp() override {
    Chgphas::SetUp();
    ASSERT_EQ(executer("STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 10 0\n3 20 0\nBARRE\n1 1 2\n"
                       "2 2 3\nCARAC\nTOUT SX 1 IZ 1 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"),
              "");
    ctx.sortie = &s;
    ctx.ITYPE = 210;
    ctx.NOEUDS = noeuds;
    ctx.BARRES = barres;
    ctx.APPUIS = appuis;
    ctx.NOEUD_APPUI = noeud_appui;
    ctx.RMX = rmx.data();
    ctx.TLE = tle.data();
    ctx.CFP = cfp.data();
    ctx.WB = WB();
    ctx.KB = KB();
    tle.fill(5.0);
  }
  void TearDown() override {
    Chgphas::TearDown();
    essai_lecteur::LECTEUR_SUR_BLOC_DURABLE();
  }
  // Instruction i of stored load case n, drawn (or searched) as the
  // displays do: components on, no values, unless told.
  int dessiner(int n, int i, int mode = 0, std::array<double, 4> boite = {0, 0, 0, 0}, int icomp = 1,
               int ival = 0) {
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR r;
    bool existe = false;
    int ier = -1;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_LIRE_EN_BD(r, n, false, existe, ier);
    EXPECT_TRUE(existe && ier == 0) << n;
    const auto p = QOR_CHGPHS_STR_MOD::CHGPHS_STR0_PARAMS(r, i);
    std::vector<double> prs(std::size_t(std::max(p[5], 0))), liste(std::size_t(std::max(p[6], 0)));
    QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_PARAM(r, prs, i);
    QOR_CHGPHS_STR_MOD::CHGPHS_STR0_LIRE_TAB_LIST(r, liste, i);
    for (double& b : boite) b /= 500;  // user to zone
    int ires = -1;
    DS1_DESSIN_SELECTIONCHARGE(ctx, mode, 13, p[0], icomp, ival, prs.data(), p[6], liste.data(), boite.data(), ires);
    return ires;
  }
  void cas(int n, const std::string& lignes) {
    const std::string sortie = executer("CHARG " + std::to_string(n) + "\n" + lignes);
    ASSERT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  }
  void reinitialiser() {
    rmx.fill(0);
    cfp.fill(0);
  }
  static void LIGNE(const Ligne& l, std::vector<std::pair<double, double>> p, const char* quoi) {
    ASSERT_EQ(l.x.size(), p.size()) << quoi;
    for (std::size_t k = 0; k < p.size(); ++k) {
      EXPECT_NEAR(l.x[k], p[k].first, 1e-9) << quoi << " " << k;
      EXPECT_NEAR(l.y[k], p[k].second, 1e-9) << quoi << " " << k;
    }
  }
  SortieEssai s;
  DS1_CONTEXTE_CHARGES ctx;
  std::vector<std::int32_t> noeuds{1, 1, 1}, barres{1, 1}, appuis{1, 1}, noeud_appui{1, 3};
  std::array<double, DS1_NB_ECHELLES> rmx{}, tle{}, cfp{};
  const double L = double(0.002f) * 500;
};

TEST_F(DessinCharges, ChargeUniformeEtSonEchelle) {
  cas(1, "BARRE 1 UNIFORME FY -10\nBARRE 2 UNIFORME FY -20\n");
  dessiner(1, 1);
  // Slot 16 fixed by the first load: 25 / 10 user units a unit. Arrows on
  // the end nodes, their tips joined: shaft, head, join, shaft, head.
  EXPECT_NEAR(cfp[DS1_ECH_FORCES_REP - 1], 2.5, 1e-12);
  EXPECT_NEAR(rmx[DS1_ECH_FORCES_REP - 1], 10, 1e-12);
  ASSERT_EQ(s.lignes.size(), 5u);
  LIGNE(s.lignes[0], {{0, 0}, {0, -25}}, "fleche en 0");
  LIGNE(s.lignes[1], {{0.5 * L, -25 + L}, {0, -25}, {-0.5 * L, -25 + L}}, "tete en 0");
  LIGNE(s.lignes[2], {{0, -25}, {10, -25}}, "jonction des pointes");
  LIGNE(s.lignes[3], {{10, 0}, {10, -25}}, "fleche en 10");
  EXPECT_EQ(s.lignes[0].couleur, 13);
  // The second, larger load keeps the coefficient: 50 long.
  s.vider();
  dessiner(1, 2);
  LIGNE(s.lignes[0], {{10, 0}, {10, -50}}, "charge double");
  // After a reset, the larger first takes the target length, the smaller half of it.
  reinitialiser();
  s.vider();
  dessiner(1, 2);
  dessiner(1, 1);
  LIGNE(s.lignes[0], {{10, 0}, {10, -25}}, "grande d'abord");
  LIGNE(s.lignes[5], {{0, 0}, {0, -12.5}}, "petite ensuite");
}

TEST_F(DessinCharges, ChargeLineaireEnTriangle) {
  // 0 at x = 0 to -30 at x = 10, drawn as one resultant: a zero-length arrow
  // at the first point, the second arrow, the line from the first point to
  // the second tip.
  cas(1, "BARRE 1 LINEAIRE ABSCISSE RELATIF 0 1 FY 0 -30\n");
  dessiner(1, 1, 0, {0, 0, 0, 0}, 0);
  ASSERT_EQ(s.lignes.size(), 5u);
  LIGNE(s.lignes[0], {{0, 0}, {0, 0}}, "fleche nulle");
  LIGNE(s.lignes[2], {{0, 0}, {10, -25}}, "cote du triangle");
  LIGNE(s.lignes[3], {{10, 0}, {10, -25}}, "fleche de 30");
}

TEST_F(DessinCharges, ChargeNodaleEtCouple) {
  cas(1, "NOEUD 2 FX 7 FY -14 MZ 5\n");
  dessiner(1, 1, 0, {0, 0, 0, 0}, 0);
  // One resultant 25 long along (7, -14), then a couple mark of radius 1.6 L
  // (size 4 L) around the node: arc and head.
  ASSERT_EQ(s.lignes.size(), 4u);
  const double n = std::hypot(7.0, 14.0);
  LIGNE(s.lignes[0], {{10, 0}, {10 + 25 * 7 / n, -25 * 14 / n}}, "resultante");
  ASSERT_EQ(s.lignes[2].x.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_NEAR(std::hypot(s.lignes[2].x[k] - 10, s.lignes[2].y[k]), 1.6 * L, 1e-9) << k;
  // The moment's size does not depend on its value; its slot is raised.
  EXPECT_NEAR(rmx[DS1_ECH_MOMENTS - 1], 5, 1e-12);
  // Values: each arrow and the couple written once more in text mode.
  s.vider();
  dessiner(1, 1, 0, {0, 0, 0, 0}, 0, 1);
  ASSERT_EQ(s.textes.size(), 3u);
  EXPECT_EQ(s.textes[0].t, "Fx  7.0000");
  EXPECT_EQ(s.textes[1].t, "Fy -14.000");
  EXPECT_EQ(s.textes[2].t, " 5.0000");
}

TEST_F(DessinCharges, DeplacementsDAppuiEtTrepieds) {
  cas(1, "APPUI 2 DY -0.002\nAPPUI 1 RZ 0.001\n");
  dessiner(1, 1);
  // Slot 1 fixed at 25 / 0.002: a segment of 25 down from node 3 ending in a cross.
  ASSERT_EQ(s.lignes.size(), 3u);
  LIGNE(s.lignes[0], {{20, 0}, {20, -25}}, "translation");
  LIGNE(s.lignes[1], {{20 - L / 2, -25 - L / 2}, {20 + L / 2, -25 + L / 2}}, "croix");
  // The rotation counts twice in slot 1 (largest 0.002: coefficient kept);
  // w = 12500 x 0.001 = 12.5 turns the x axis by atan(12.5).
  s.vider();
  dessiner(1, 2);
  ASSERT_EQ(s.lignes.size(), 6u);
  LIGNE(s.lignes[0], {{0, 0}, {3 * L, 0}}, "axe x de reference");
  LIGNE(s.lignes[1], {{0, 0}, {0, 3 * L}}, "axe y de reference");
  const double c = 1 / std::hypot(1.0, 12.5), sn = 12.5 * c;
  LIGNE(s.lignes[2], {{0, 0}, {3 * L * c, 3 * L * sn}}, "axe x tourne");
  LIGNE(s.lignes[4], {{0, 0}, {-3 * L * sn, 3 * L * c}}, "axe y tourne");
  // No values for support displacements.
  s.vider();
  dessiner(1, 1, 0, {0, 0, 0, 0}, 1, 1);
  EXPECT_TRUE(s.textes.empty());
}

TEST_F(DessinCharges, CoupleConcentreSurUneBarreEtEtiquettes) {
  cas(1, "BARRE 2 CONCENTREE ABSCISSE RELATIF 0.5 MZ 3\nTEMPERATURE TOUT UNIFORME 20\nPOIDS TOUT\n");
  dessiner(1, 1);
  ASSERT_EQ(s.lignes.size(), 2u);
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_NEAR(std::hypot(s.lignes[0].x[k] - 15, s.lignes[0].y[k]), 1.6 * L, 1e-9) << "couple au milieu";
  // Labels at each bar's middle, 3 characters left and 1.1 heights down
  // (characters 0.3 x 0.2): t in column 1, pp in columns 3 and 4.
  s.vider();
  dessiner(1, 2);
  dessiner(1, 3);
  ASSERT_EQ(s.textes.size(), 4u);
  EXPECT_EQ(s.textes[0].t, "t      ");
  EXPECT_NEAR(s.textes[0].x, 5 - 0.9, 1e-12);
  EXPECT_NEAR(s.textes[0].y, -double(1.1f) * 0.2, 1e-12);
  EXPECT_NEAR(s.textes[1].x, 15 - 0.9, 1e-12);
  EXPECT_EQ(s.textes[2].t, "  pp   ");
  EXPECT_TRUE(s.lignes.empty());
  // A label is never found by a search.
  EXPECT_EQ(dessiner(1, 2, 1, {0, -10, 20, 10}), 0);
}

TEST_F(DessinCharges, SelectionEtRecherche) {
  cas(1, "NOEUD TOUT FY -10\nNOEUD 2 FY -10\n");
  // Node 2 outside the drawn selection: nodes 1 and 3 only.
  noeuds[1] = -1;
  dessiner(1, 1);
  ASSERT_EQ(s.lignes.size(), 4u);
  EXPECT_NEAR(s.lignes[0].x[0], 0, 1e-12);
  EXPECT_NEAR(s.lignes[2].x[0], 20, 1e-12);
  // Node 2 is hidden, node 7 does not exist: nothing.
  s.vider();
  dessiner(1, 2);
  const double prs[3] = {0, -10, 0}, liste[2] = {2, 7};
  int ires = -1;
  DS1_DESSIN_SELECTIONCHARGE(ctx, 0, 13, 1, 1, 0, prs, 2, liste, nullptr, ires);
  EXPECT_TRUE(s.lignes.empty());
  noeuds[1] = 1;
  // A box about the head of node 2's arrow (tip (10, -25)) finds it; one
  // beside it does not; a search draws nothing.
  s.vider();
  EXPECT_EQ(dessiner(1, 2, 1, {9.5, -25 + 0.2 * L, 10.5, -25 + 0.8 * L}), 1);
  EXPECT_EQ(dessiner(1, 2, 1, {30, 30, 31, 31}), 0);
  EXPECT_EQ(dessiner(1, 2, 2, {9, -30, 11, 1}), 1);
  EXPECT_TRUE(s.lignes.empty());
}

}  // namespace
