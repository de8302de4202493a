// The generalised-stress definition command decoded from text, checked
// through the stored definitions: groups of each kind, redefinitions,
// ignored components, refused numbers, syntax errors, a stored definition
// that cannot be read, a definition of another problem type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandeEssai.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Veld/VELD.hpp"

using namespace essai_comb;
namespace G = QOR_CTRG_CONTR_GEN_MOD;

namespace {

class Ctrg : public CommandeEssai {
 protected:
  // The structure: its problem type and its bars' user numbers.
  void structure(int t, std::vector<std::int32_t> barres) {
    type_pb(t);
    MDL_MODELE_MOD::MDL_NB_BAR = std::int32_t(barres.size());
    MDL_MODELE_MOD::MDL_NB_MAX_BAR = std::int32_t(barres.size());
    PRS_MOD::PRS_LST_NUM_EXT_BAR = barres;
    PRS_MOD::PRS_LST_ACTIF_BAR.assign(barres.size(), true);
    PRS_MOD::PRS_INDEX_INVALIDER();
  }
  static G::CONT_GEN_STR lire(std::int32_t numero, bool existe_attendu = true) {
    G::CONT_GEN_STR d;
    bool existe = false;
    int ier = -1;
    G::QOR_CTRG_LIRE_EN_BD(d, numero, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, existe_attendu) << numero;
    return d;
  }
  static std::vector<double> coeffs(const G::CONT_GEN_STR& d, int barre) {
    std::vector<double> c(std::size_t(G::QOR_CTRG_LIRE_NB_COEFFS(d, barre)));
    G::QOR_CTRG_LIRE_TABCOEF(d, barre, c);
    return c;
  }
  static std::string titre(const G::CONT_GEN_STR& d) {
    return d.TITRE ? std::string(d.TITRE->begin(), d.TITRE->end()) : std::string();
  }
};

TEST_F(Ctrg, ANumberAndATitleAloneDefineAnEmptyDefinition) {
  structure(210, {10, 20, 30});
  EXPECT_EQ(executer("CONTRG 4 'Flexion'\n"), "");
  G::CONT_GEN_STR d = lire(4);
  EXPECT_EQ(titre(d), "Flexion");
  EXPECT_EQ(d.TYPE_PB, 210);
  EXPECT_EQ(d.NB_BAR, 0);
  // Again without a title: warning, the stored title stays.
  const std::string sortie = executer("CONTRG 4\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition de la contrg :         4"), 1) << sortie;
  EXPECT_EQ(titre(lire(4)), "Flexion");
}

TEST_F(Ctrg, ConstantGroupsKeepTheCoefficientsNotGivenAgain) {
  structure(210, {10, 20, 30});
  // Only Fx 2.5 on bars 10 and 30: type 2, (2.5, 0, 0, 0).
  EXPECT_EQ(executer("CONTRG 1\n10,30 NX 2.5\n"), "");
  G::CONT_GEN_STR d = lire(1);
  EXPECT_EQ(d.NB_BAR, 3);
  EXPECT_EQ(G::QOR_CTRG_TYP_CONTRG(d, 1), 2);
  EXPECT_EQ(G::QOR_CTRG_TYP_CONTRG(d, 2), 0);
  EXPECT_EQ(coeffs(d, 3), (std::vector<double>{2.5, 0, 0, 0}));
  // Later only Ct 1.0 on bar 10: (2.5, 0, 0, 1.0), with the warning.
  const std::string sortie = executer("CONTRG 1\nCONSTANTE 10 COMPOSANTE 1.0\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition pour l'element :        10"), 1) << sortie;
  EXPECT_EQ(coeffs(lire(1), 1), (std::vector<double>{2.5, 0, 0, 1.0}));
}

TEST_F(Ctrg, VaryingGroupsOverSeveralLines) {
  structure(210, {10, 20, 30});
  executer("CONTRG 2\nTOUT NX 7\n");
  // Bar 20 retyped linear: its coefficients re-created (8 zeros) before the
  // given ones; end items on one line or starting lines.
  EXPECT_EQ(compter(executer("CONTRG 2\nVARIABLE LINEAIRE 20\nORIGINE NX 1 MZ\nEXTREMITE NX 3\nMZ 4\n"), "erreur"), 0);
  G::CONT_GEN_STR d = lire(2);
  EXPECT_EQ(G::QOR_CTRG_TYP_CONTRG(d, 2), 3);
  EXPECT_EQ(coeffs(d, 2), (std::vector<double>{1, 0, 0, 0, 3, 0, 4, 0}));
  EXPECT_EQ(coeffs(d, 1), (std::vector<double>{7, 0, 0, 0}));
  // Parabolic on every bar, Mz (1, 3, 2): the coefficient at mid-bar is 3.
  executer("CONTRG 3\nVARIABLE PARABOLIQUE TOUT\nORIGINE MZ 1\nMILIEU MZ 3\nEXTREMITE MZ 2\n");
  d = lire(3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(G::QOR_CTRG_TYP_CONTRG(d, i), 4);
    std::vector<double> C(4);
    G::QOR_CTRG_COEFFS_ABSCISSE(4, 3, coeffs(d, i), 0.5, C);
    EXPECT_DOUBLE_EQ(C[2], 3.0);
  }
}

TEST_F(Ctrg, ComponentsAndNumbersThatCannotBeUsed) {
  // A grid has no Fx: warning with "N ", nothing stored for it.
  structure(220, {10, 20});
  std::string sortie = executer("CONTRG 1\n10 NX 5 MY 2\n");
  EXPECT_EQ(compter(sortie, "attention : composante : N  ignoree"), 1) << sortie;
  EXPECT_EQ(coeffs(lire(1), 1), (std::vector<double>{0, 0, 2, 0}));
  // Numbers 0, -3 and a bar the structure does not hold: each refused.
  sortie = executer("CONTRG 2\n0,-3,20,99 COMPOSANTE 1\n");
  EXPECT_EQ(compter(sortie, "non autorise"), 3) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : numero d'element :        99 non autorise"), 1) << sortie;
  EXPECT_EQ(coeffs(lire(2), 2), (std::vector<double>{0, 0, 0, 1}));
  // A definition number outside the base's keys: refused, nothing stored.
  sortie = executer("CONTRG 0\n10 COMPOSANTE 1\n");
  EXPECT_EQ(compter(sortie, "erreur : numero d'element :         0 non autorise"), 1) << sortie;
  int ier = 0;
  std::int32_t nb = 0;
  G::QOR_CTRG_RECHERCHE_EN_BD(nb, {}, ier);
  EXPECT_EQ(nb, 2);
}

TEST_F(Ctrg, AnEndItemTwiceInAGroupIsASyntaxError) {
  structure(210, {10});
  const std::string sortie = executer("CONTRG 1\nVARIABLE LINEAIRE 10\nORIGINE NX 1 ORIGINE NX 2\n");
  EXPECT_EQ(compter(sortie, "erreur : erreur de syntaxe definition des contraintes"), 1) << sortie;
}

TEST_F(Ctrg, ADefinitionThatCannotBeReadIsNeverReplaced) {
  structure(210, {10});
  // Definition 5 stored damaged: a title of 100,000 characters announced,
  // none written (the read runs past the record's last block).
  int iv = 0;
  VLD_OUVERTURE_CONNEXION(1, 9, "+Cont_Gen", 9, iv);
  VLD_OUVERTURE_S_ENTITE(9, 5, 4, iv);
  std::int32_t t = 100000;
  VLD_TRANSFERT_ENTIER(&t, 1, iv);
  VLD_FERMETURE_S_ENTITE(iv);
  VLD_FERMETURE_CONNEXION(9, iv);
  ASSERT_EQ(iv, 0);
  const std::string sortie = executer("CONTRG 5 'nouveau'\n10 NX 1\n");
  EXPECT_EQ(compter(sortie, "erreur : lecture/ecriture en base de donnees"), 1) << sortie;
  // Still the damaged record: the read fails the same way.
  G::CONT_GEN_STR d;
  bool existe = false;
  int ier = 0;
  G::QOR_CTRG_LIRE_EN_BD(d, 5, existe, ier);
  EXPECT_EQ(ier, G::CTRG_ECHEC_BD);
}

TEST_F(Ctrg, ADefinitionOfAnotherProblemTypeIsWrittenOnlyWhenEveryBarIsRetyped) {
  structure(310, {10, 20});
  executer("CONTRG 6\n10,20 MZ 1\n");
  ASSERT_EQ(lire(6).TYPE_PB, 310);
  structure(210, {10, 20});
  // Bar 20 would keep seven coefficients of a space frame: nothing written.
  std::string sortie = executer("CONTRG 6\n10 MZ 2\n");
  EXPECT_EQ(compter(sortie, "erreur : option de calcul incompatibles"), 2) << sortie;
  EXPECT_EQ(lire(6).TYPE_PB, 310);
  // Both bars retyped: written for the plane frame.
  sortie = executer("CONTRG 6\n10,20 MZ 2\n");
  EXPECT_EQ(compter(sortie, "erreur : option de calcul incompatibles"), 1) << sortie;
  G::CONT_GEN_STR d = lire(6);
  EXPECT_EQ(d.TYPE_PB, 210);
  EXPECT_EQ(coeffs(d, 2), (std::vector<double>{0, 0, 2, 0}));
}

TEST_F(Ctrg, ADefinitionWithFewerBarsThanTheStructureIsExtended) {
  structure(210, {10});
  executer("CONTRG 7\n10 TY 4\n");
  structure(210, {10, 20});
  executer("CONTRG 7\n20 TY 5\n");
  G::CONT_GEN_STR d = lire(7);
  EXPECT_EQ(d.NB_BAR, 2);
  EXPECT_EQ(coeffs(d, 1), (std::vector<double>{0, 4, 0, 0}));
  EXPECT_EQ(coeffs(d, 2), (std::vector<double>{0, 5, 0, 0}));
}

}  // namespace
