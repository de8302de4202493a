// The load-case and phasing commands: what each word stores (reals, list,
// integers) from typed lines, through the generated grammar; numbers,
// redefinitions, inclusions, conjunctions and syntax errors.
#include <gtest/gtest.h>

#include <cmath>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHGPHAS_GRAMMAIRE_MOD.hpp"
#include "ESSAI_CHGPHAS.hpp"

namespace {

using namespace essai_chgphas;
using namespace QOR_CHGPHS_STR_MOD;
using V = std::vector<double>;

class Definition : public Chgphas {
 protected:
  // A plane frame (or the type given: PLAN, GRILLE, ESPACE).
  void structure(const std::string& type = "PLAN") { ASSERT_EQ(executer("STRUCTURE 20 20 6\nOPTIONS " + type + "\n"), ""); }
};

// One instruction as stored: reals and list.
struct Attendu {
  const char* ligne;
  int mot;
  V reels;
  int nb_liste;
  V liste;
};

TEST_F(Definition, EachLoadWordStoresItsReals) {
  structure();
  const Attendu cas[] = {
      {"NOEUD 3, 12 FX 10 FY -5", 1, {10, -5, 0}, 2, {3, 12}},
      {"NOEUD 4 MZ 2\n FX 1", 1, {1, 0, 2}, 1, {4}},  // continued on the next line
      {"APPUI 1 DY -0.01", 2, {0, -0.01, 0}, 1, {1}},
      // concentrated: kind, abscissa flag (1 absolute), axes (1 global), abscissa, values
      {"BARRE 4 CONCENTREE FY -7 ABSCISSE 2.5", 3, {1, 1, 1, 2.5, 0, -7, 0}, 1, {4}},
      {"BARRE 4 CONCENTREE ABSCISSE RELATIF 0.25 FY -7 LOCAL", 3, {1, 0, 0, 0.25, 0, -7, 0}, 1, {4}},
      {"BARRE 4 CONCENTREE ABSCISSE 0.5 ABSOLU FX 1", 3, {1, 1, 1, 0.5, 1, 0, 0}, 1, {4}},
      // uniform: whole bar 0..1, end values = start values
      {"BARRE 1 UNIFORME FY -12", 5, {2, 0, 1, 0, 1, 0, -12, 0, 0, -12, 0}, 1, {1}},
      {"BARRE 1 UNIFORME FY -12 PROJET", 5, {2, 0, 2, 0, 1, 0, -12, 0, 0, -12, 0}, 1, {1}},
      // linear: an end value not given takes the start value
      {"BARRE 2 LINEAIRE ABSCISSE RELATIF 0.2 0.8 FX 1 FY 3 4", 6, {2, 0, 1, 0.2, 0.8, 1, 3, 0, 1, 4, 0}, 1, {2}},
      {"DEFORMATION 5 CONCENTREE ABSCISSE 1 DZ 0.1", 4, {11, 1, 0, 1, 0, 0, 0}, 1, {5}},  // Dz: not a plane frame's
      {"DEFORMATION 5 UNIFORME RZ 0.002", 7, {12, 0, 0, 0, 1, 0, 0, 0.002, 0, 0, 0.002}, 1, {5}},
      {"DEFORMATION 5 LINEAIRE ABSCISSE 0 3 DX 0.001 GLOBAL", 8, {12, 1, 1, 0, 3, 0.001, 0, 0, 0.001, 0, 0}, 1, {5}},
      {"TEMPERATURE TOUT UNIFORME 30", 9, {12, 0, 0, 0, 1, 30, 0, 0, 30, 0, 0}, -1, {}},
      {"TEMPERATURE 1 A 3 GRADY 15", 10, {12, 0, 0, 0, 1, 0, 0, 15, 0, 0, 15}, 3, {1, 2, 3}},
      {"POIDS TOUT", 11, {0, -1, 1}, -1, {}},
      {"POIDS PROPRE X MOINS 1", 11, {-1, 0, 1}, 1, {1}},  // MOINS: towards -X
      {"POIDS Y PLUS 1", 11, {0, 1, 1}, 1, {1}},         // PLUS: towards +Y
      {"POIDS Y 1", 11, {0, 1, 1}, 1, {1}},              // an axis alone: towards it
      {"POIDS Z 2", 11, {0, -1, 1}, 1, {2}},  // Z on a plane frame: the default
      {"CABLE 1, 2 TENSION FROTTEMENT RETRAIT UNIFORME 0.3 GLISSEMENT", 12, {1, 1, 1, 1, 0.3, 0, 1}, 2, {1, 2}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    executer(std::string("CHARG 9\n") + c.ligne + "\n");
    const auto r = lire(9, false);
    ASSERT_EQ(r.NB_INSTR1, 2);
    const auto& s = instr(r, 1);
    EXPECT_EQ(s.PARAM[0], c.mot);
    EXPECT_EQ(s.PARAM[1], 1);
    EXPECT_EQ(s.PARAM[5], int(c.reels.size()));
    ASSERT_TRUE(s.TAB_PARAM.has_value());
    ASSERT_EQ(s.TAB_PARAM->size(), c.reels.size());
    for (std::size_t k = 0; k < c.reels.size(); ++k) EXPECT_DOUBLE_EQ((*s.TAB_PARAM)[k], c.reels[k]) << k;
    EXPECT_EQ(s.PARAM[6], c.nb_liste);
    EXPECT_EQ(s.TAB_LIST.has_value(), c.nb_liste >= 0);
    if (c.nb_liste > 0) {
      EXPECT_EQ(*s.TAB_LIST, c.liste);
    }
    EXPECT_EQ(instr(r, 2).PARAM, (std::array<std::int32_t, 7>{54, 0, 0, 0, 0, 0, 0}));
  }
}

TEST_F(Definition, SpaceFrameWordsHaveSixComponents) {
  structure("ESPACE");
  executer("CHARG 2\nNOEUD 1 FZ -3 MY 4\nPOIDS TOUT\nTEMPERATURE 1 GRADY 10 GRADZ 20\n");
  const auto r = lire(2, false);
  ASSERT_EQ(r.NB_INSTR1, 4);
  EXPECT_EQ(*instr(r, 1).TAB_PARAM, (V{0, 0, -3, 0, 4, 0}));
  EXPECT_EQ(*instr(r, 2).TAB_PARAM, (V{0, 0, -1, 1}));  // default: -Z and the factor
  // gradients: GRADY at Mz (real 11), GRADZ at My (real 10)
  const V g = *instr(r, 3).TAB_PARAM;
  ASSERT_EQ(g.size(), 17u);
  EXPECT_EQ(g[9], 20);
  EXPECT_EQ(g[10], 10);
}

TEST_F(Definition, IgnoredComponentsAndSyntaxErrorsAreReported) {
  structure();
  auto sortie = executer("CHARG 1\nNOEUD 1 FZ 5 FX 2\n");
  EXPECT_EQ(compter(sortie, "attention : composante : Fz ignoree"), 1) << sortie;
  EXPECT_EQ(*instr(lire(1, false), 1).TAB_PARAM, (V{2, 0, 0}));
  // a component twice in one instruction: the line is refused, the rest goes on
  sortie = executer("CHARG 2 'deux'\nNOEUD 1 FX 1 FX 2\nNOEUD 3 FY 1\n");
  EXPECT_EQ(compter(sortie, "erreur : definition du chargement :"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : chargement d'un noeud, erreur de syntaxe"), 1) << sortie;
  EXPECT_EQ(mots(2, false), (std::vector<int>{1, 54}));
  // a bar load without its kind
  sortie = executer("CHARG 3\nBARRE 1 FY 3\n");
  EXPECT_EQ(compter(sortie, "erreur : chargement d'une barre, erreur de syntaxe"), 1) << sortie;
}

TEST_F(Definition, NumbersTitlesAndRedefinitions) {
  structure();
  auto sortie = executer("CHARG 3 'poids'\nPOIDS TOUT\n");
  EXPECT_EQ(compter(sortie, "redefinition"), 0) << sortie;
  sortie = executer("CHARG 3 'vent'\nNOEUD 1 FX 1\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du chargement :"), 1) << sortie;
  const auto r = lire(3, false);
  EXPECT_EQ(std::string(r.TITRE->begin(), r.TITRE->end()), "vent");
  EXPECT_EQ(mots(3, false), (std::vector<int>{1, 54}));
  sortie = executer("PHASAGE 3\nDATE 1\nFIN PHASAGE\nPHASAGE 3\nDATE 2\nFIN PHASAGE\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du phasage :"), 1) << sortie;
  // a typed number of 0 or less defines nothing (load case 1 stays as it was)
  executer("CHARG 1\nPOIDS TOUT\n");
  sortie = executer("CHARG 0\nNOEUD 1 FX 1\n");
  EXPECT_EQ(compter(sortie, "erreur : numero de chargement ou de phasage"), 1) << sortie;
  EXPECT_EQ(mots(1, false), (std::vector<int>{11, 54}));
  // without a number: 1
  executer("CHARG 'sans numero'\nNOEUD 1 FX 1\n");
  EXPECT_EQ(mots(1, false), (std::vector<int>{1, 54}));
  // a command with only its number and title stores nothing
  executer("CHARG 8 'vide'\nNBPTE 20\n");
  bool existe = true;
  lire(8, false, &existe);
  EXPECT_FALSE(existe);
}

TEST_F(Definition, LoadCaseLinesConsecutiveLoadCasesAndTheirEnd) {
  structure();
  executer("CHARG 4 'a'\nNOEUD 1 FX 1\n\nBARRE 1 UNIFORME FY -1\n2 UNIFORME FY -2\nCHARG 5 'b'\nPOIDS TOUT\nNBPTE 20\n");
  EXPECT_EQ(mots(4, false), (std::vector<int>{1, 5, 5, 54}));
  EXPECT_EQ(mots(5, false), (std::vector<int>{11, 54}));
  const auto r = lire(4, false);
  // order numbers, line numbers, the command text kept when it changed
  EXPECT_EQ(instr(r, 1).PARAM[1], 1);
  EXPECT_EQ(instr(r, 3).PARAM[1], 3);
  // the line of each word, not the next line the grammar looked at
  EXPECT_EQ(instr(r, 2).PARAM[2] - instr(r, 1).PARAM[2], 2);
  EXPECT_EQ(instr(r, 3).PARAM[2] - instr(r, 1).PARAM[2], 3);
  const std::string texte = "NOEUD 1 FX 1";
  EXPECT_EQ(instr(r, 1).PARAM[3], int(texte.size()));
  ASSERT_TRUE(instr(r, 1).TIT_PROMPT.has_value());
  EXPECT_EQ(std::string(instr(r, 1).TIT_PROMPT->begin(), instr(r, 1).TIT_PROMPT->end()), texte);
}

TEST_F(Definition, InclusionScalesTheValuesOnly) {
  structure();
  executer("CHARG 1\nNOEUD 2 FX 10 MZ 4\nBARRE 1 LINEAIRE ABSCISSE 1 3 FY -2 -4\nPOIDS TOUT\n");
  executer("CHARG 2\nBARRE 3 CONCENTREE ABSCISSE 2 FY -6\n");
  auto sortie = executer("CHARG 5 'comb'\nCHARG 1, 2 1.5\nCHARG 5\nCHARG 7\n");
  EXPECT_EQ(compter(sortie, "non pris en compte - d"), 1) << sortie;  // itself
  EXPECT_EQ(compter(sortie, "attention : chargement :         7 non defini"), 1) << sortie;
  const auto r = lire(5, false);
  ASSERT_EQ(r.NB_INSTR1, 5);
  EXPECT_EQ(*instr(r, 1).TAB_PARAM, (V{15, 0, 6}));
  EXPECT_EQ(*instr(r, 1).TAB_LIST, (V{2}));
  EXPECT_EQ(*instr(r, 2).TAB_PARAM, (V{2, 1, 1, 1, 3, 0, -3, 0, 0, -6, 0}));  // abscissae kept
  EXPECT_EQ(*instr(r, 3).TAB_PARAM, (V{0, -1, 1.5}));  // the direction kept, the factor scaled
  EXPECT_EQ(*instr(r, 4).TAB_PARAM, (V{1, 1, 1, 2, 0, -9, 0}));
  // every included instruction carries the including line
  EXPECT_EQ(instr(r, 1).PARAM[2], instr(r, 4).PARAM[2]);
}

TEST_F(Definition, IncludingARecordWithAPhaseWordEndsTheCommand) {
  structure();
  CHGPHS0_STR r;
  CHGPHS1_STR s;
  CHGPHS_STR1_FIXER_PARAMS(s, {13, 1, 1, -1, 0, 1, -1});
  CHGPHS_STR1_FIXER_TAB_PARAM(s, V{5});
  bool ok = false;
  CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, s, ok);
  int ier = 0;
  CHGPHS_STR_ECRIRE_EN_BD(r, 6, false, ier);
  ASSERT_EQ(ier, 0);
  const auto sortie = executer("CHARG 4\nNOEUD 1 FX 1\nCHARG 6\n");
  ASSERT_FALSE(statuts.empty());
  EXPECT_EQ(statuts.front(), 30);
  EXPECT_EQ(compter(sortie, "chargement :         6"), 1) << sortie;
  bool existe = true;
  lire(4, false, &existe);
  EXPECT_FALSE(existe);
}

TEST_F(Definition, PhaseWordsAndTheirContents) {
  structure();
  const auto sortie = executer(
      "PHASAGE 1 'construction'\n"
      "ACTIVER BARRE 1 A 3 AGE 7 MODE ABSOLU\n"
      "ET ACTIVER APPUI 1, 2\n"
      "CHARG NOEUD 2 FY -1\n"
      "BARRE 1 UNIFORME FY -3\n"
      "DATE 10\nDATE 5\n"
      "ETAT 0 'etat zero'\n"
      "ENV 2 EFFORT MY\n"
      "DESACTIVER BARRE 2\n"
      "SUITE PHASAGE 4\n"
      "RAPPEL ETAT 3\n"
      "FIN PHASAGE\n");
  EXPECT_EQ(compter(sortie, "erreur : nouvelle date anterieure a la date courante"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : numero d'etat incorrect"), 1) << sortie;
  EXPECT_EQ(mots(1, true), (std::vector<int>{18, 23, 51, 1, 5, 13, 13, 14, 15, 26, 48, 50, 54}));
  const auto r = lire(1, true);
  EXPECT_EQ(*instr(r, 1).TAB_PARAM, (V{1, 7}));
  EXPECT_EQ(*instr(r, 1).TAB_LIST, (V{1, 2, 3}));
  EXPECT_EQ(*instr(r, 2).TAB_LIST, (V{1, 2}));
  EXPECT_EQ(instr(r, 3).PARAM[6], 0);  // the load word has no list
  EXPECT_EQ(*instr(r, 6).TAB_PARAM, (V{10}));
  EXPECT_EQ(*instr(r, 7).TAB_PARAM, (V{10}));  // the earlier date is not taken
  EXPECT_EQ(instr(r, 7).PARAM[6], -1);
  EXPECT_EQ(*instr(r, 8).TAB_PARAM, (V{1, 0}));
  EXPECT_EQ(std::string(instr(r, 8).SS_TIT->begin(), instr(r, 8).SS_TIT->end()), "etat zero");
  EXPECT_EQ(instr(r, 8).PARAM[4], 9);
  // envelope of the effort My: kind = its position among the components (3 on a plane frame: none, 0)
  EXPECT_EQ(*instr(r, 9).TAB_PARAM, (V{2, 0, 0, 0}));
  EXPECT_EQ(*instr(r, 11).TAB_PARAM, (V{0}));
  EXPECT_EQ(*instr(r, 11).TAB_LIST, (V{4}));
  EXPECT_EQ(*instr(r, 12).TAB_PARAM, (V{1, 3}));
}

// The line after SUITE: PHASAGE and numbers continue it from more phases;
// ETAT n SAUVER and ETAT n 'title' save a state (the continuation ends there
// and the next line is an action); ETAT and numbers alone continue it from
// those states, and a warning says so.
TEST_F(Definition, TheLineAfterAContinuation) {
  structure();
  struct Cas {
    const char* ligne;
    std::vector<int> mots;
    V reels, liste;  // of the second instruction
    bool avertissement;
  } cas[] = {
      {"ETAT 5 SAUVER", {48, 14, 13, 54}, {5, 1}, {}, false},
      {"ETAT 6 'apres la suite'", {48, 14, 13, 54}, {6, 0}, {}, false},
      {"ETAT 7 'sauve' SAUVER", {48, 14, 13, 54}, {7, 1}, {}, false},
      {"ETAT 7", {48, 48, 13, 54}, {1}, {7}, true},
      {"PHASAGE 8, 9", {48, 48, 13, 54}, {0}, {8, 9}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const auto sortie = executer(std::string("PHASAGE 3\nSUITE PHASAGE 4\n") + c.ligne + "\nDATE 10\nFIN PHASAGE\n");
    EXPECT_EQ(compter(sortie, "erreur"), 0) << sortie;
    EXPECT_EQ(compter(sortie, "attention : ETAT         7 lu comme suite de SUITE"), c.avertissement ? 1 : 0) << sortie;
    EXPECT_EQ(mots(3, true), c.mots);
    const auto r = lire(3, true);
    EXPECT_EQ(*instr(r, 2).TAB_PARAM, c.reels);
    if (!c.liste.empty()) {
      EXPECT_EQ(*instr(r, 2).TAB_LIST, c.liste);
    }
  }
  const auto r = lire(3, true);
  EXPECT_FALSE(instr(r, 2).SS_TIT.has_value());
  executer("PHASAGE 3\nSUITE PHASAGE 4\nETAT 6 'apres la suite'\nFIN PHASAGE\n");
  const auto t = lire(3, true);
  EXPECT_EQ(std::string(instr(t, 2).SS_TIT->begin(), instr(t, 2).SS_TIT->end()), "apres la suite");
}

TEST_F(Definition, ConjunctionAfterAnActionOnlyAndGroupsOnFollowingLines) {
  structure();
  auto sortie = executer("PHASAGE 2\nDATE 5\nET ACTIVER BARRE 1\nACTIVER\nBARRE 1 A 2\nAPPUI 3\n4\nDATE 7\nFIN PHASAGE\n");
  EXPECT_EQ(compter(sortie, "erreur : cumul d'action par mot cle ET impossible"), 1) << sortie;
  // ACTIVER alone on its line, its groups on the next lines: conjunction
  // forms, a list alone of the kind of the group before it
  EXPECT_EQ(mots(2, true), (std::vector<int>{13, 18, 23, 23, 13, 54}));
  const auto r = lire(2, true);
  EXPECT_EQ(*instr(r, 3).TAB_LIST, (V{3}));
  EXPECT_EQ(*instr(r, 4).TAB_LIST, (V{4}));
  // deactivations of supports continue as supports
  executer("PHASAGE 3\nDESACTIVER\nAPPUI 1\n2\nBARRE 5\nFIN PHASAGE\n");
  EXPECT_EQ(mots(3, true), (std::vector<int>{28, 29, 27, 54}));
}

TEST_F(Definition, AllObjectsAndSupportModification) {
  structure();
  executer("STRUCTURE 20 20 6\nOPTIONS PLAN\nNOEUD\n1 0 0\n2 5 0\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n");
  executer("PHASAGE 4\nACTIVER BARRE TOUT\nMODIFIER APPUI 2 NOEUD 1 DX\nFIN PHASAGE\n");
  const auto r = lire(4, true);
  ASSERT_EQ(r.NB_INSTR1, 3);
  EXPECT_EQ(instr(r, 1).PARAM[6], -1);
  EXPECT_FALSE(instr(r, 1).TAB_LIST.has_value());
  EXPECT_EQ(instr(r, 2).PARAM[0], 52);
  // rigid support (3), no uplift code (-1), Dx blocked; the pair (support 2, node 1)
  EXPECT_EQ(*instr(r, 2).TAB_PARAM, (V{3, -1, 1, 0, 0}));
  EXPECT_EQ(*instr(r, 2).TAB_LIST, (V{2, 1}));
}

TEST_F(Definition, TheGrammarTableHasItsLengthAndFixedPoints) {
  auto& g = CHGPHAS_GRAMMAIRE_MOD::GRAM_CHARGE_PHASAGE();
  EXPECT_EQ(g.original().size(), std::size_t(4100));
  // each sequence start is a position of the table, in ascending order
  const auto pt = g.pt_seqs();
  for (std::size_t k = 1; k < pt.size(); ++k) EXPECT_LT(pt[k - 1], pt[k]);
  EXPECT_EQ(pt.back(), 4100 + 1);
  for (int p : {1, 47, 80, 120, 258, 969, 1107, 1798, 1935, 2044, 2173, 2249, 2280, 2358, 3111, 3137, 3158, 3240,
                3266, 3287, 3404, 3430, 3451, 3500, 3647, 3974, 4020, 4049})
    EXPECT_NE(std::find(pt.begin(), pt.end(), p), pt.end()) << p;
}

}  // namespace
