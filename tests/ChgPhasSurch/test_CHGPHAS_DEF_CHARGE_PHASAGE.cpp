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
  // A plane frame (or the type given: <8> plane, <9> grid, <10> space).
  void structure(const std::string& type = "<8>") { ASSERT_EQ(executer("<5> 20 20 6\n<7> " + type + "\n"), ""); }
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
      {"<6> 3, 12 <77> 10 <78> -5", 1, {10, -5, 0}, 2, {3, 12}},
      {"<6> 4 <82> 2\n <77> 1", 1, {1, 0, 2}, 1, {4}},  // continued on the next line
      {"<23> 1 <25> -0.01", 2, {0, -0.01, 0}, 1, {1}},
      // concentrated: kind, abscissa flag (1 absolute), axes (1 global), abscissa, values
      {"<20> 4 <74> <78> -7 <54> 2.5", 3, {1, 1, 1, 2.5, 0, -7, 0}, 1, {4}},
      {"<20> 4 <74> <54> <75> 0.25 <78> -7 <76>", 3, {1, 0, 0, 0.25, 0, -7, 0}, 1, {4}},
      {"<20> 4 <74> <54> 0.5 <83> <77> 1", 3, {1, 1, 1, 0.5, 1, 0, 0}, 1, {4}},
      // uniform: whole bar 0..1, end values = start values
      {"<20> 1 <91> <78> -12", 5, {2, 0, 1, 0, 1, 0, -12, 0, 0, -12, 0}, 1, {1}},
      {"<20> 1 <91> <78> -12 <284>", 5, {2, 0, 2, 0, 1, 0, -12, 0, 0, -12, 0}, 1, {1}},
      // linear: an end value not given takes the start value
      {"<20> 2 <45> <54> <75> 0.2 0.8 <77> 1 <78> 3 4", 6, {2, 0, 1, 0.2, 0.8, 1, 3, 0, 1, 4, 0}, 1, {2}},
      {"<72> 5 <74> <54> 1 <26> 0.1", 4, {11, 1, 0, 1, 0, 0, 0}, 1, {5}},  // Dz: not a plane frame's
      {"<72> 5 <91> <29> 0.002", 7, {12, 0, 0, 0, 1, 0, 0, 0.002, 0, 0, 0.002}, 1, {5}},
      {"<72> 5 <45> <54> 0 3 <24> 0.001 <84>", 8, {12, 1, 1, 0, 3, 0.001, 0, 0, 0.001, 0, 0}, 1, {5}},
      {"<67> <11> <91> 30", 9, {12, 0, 0, 0, 1, 30, 0, 0, 30, 0, 0}, -1, {}},
      {"<67> 1 <1002> 3 <92> 15", 10, {12, 0, 0, 0, 1, 0, 0, 15, 0, 0, 15}, 3, {1, 2, 3}},
      {"<71> <11>", 11, {0, -1, 1}, -1, {}},
      {"<71> <94> <13> <95> 1", 11, {-1, 0, 1}, 1, {1}},  // MOINS: towards -X
      {"<71> <14> <96> 1", 11, {0, 1, 1}, 1, {1}},         // PLUS: towards +Y
      {"<71> <14> 1", 11, {0, 1, 1}, 1, {1}},              // an axis alone: towards it
      {"<71> <15> 2", 11, {0, -1, 1}, 1, {2}},  // Z on a plane frame: the default
      {"<225> 1, 2 <240> <227> <245> <91> 0.3 <247>", 12, {1, 1, 1, 1, 0.3, 0, 1}, 2, {1, 2}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    executer(std::string("<90> 9\n") + c.ligne + "\n");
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
  structure("<10>");
  executer("<90> 2\n<6> 1 <79> -3 <81> 4\n<71> <11>\n<67> 1 <92> 10 <93> 20\n");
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
  auto sortie = executer("<90> 1\n<6> 1 <79> 5 <77> 2\n");
  EXPECT_EQ(compter(sortie, "attention : composante : Fz ignoree"), 1) << sortie;
  EXPECT_EQ(*instr(lire(1, false), 1).TAB_PARAM, (V{2, 0, 0}));
  // a component twice in one instruction: the line is refused, the rest goes on
  sortie = executer("<90> 2 'deux'\n<6> 1 <77> 1 <77> 2\n<6> 3 <78> 1\n");
  EXPECT_EQ(compter(sortie, "erreur : definition du chargement :"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : chargement d'un noeud, erreur de syntaxe"), 1) << sortie;
  EXPECT_EQ(mots(2, false), (std::vector<int>{1, 54}));
  // a bar load without its kind
  sortie = executer("<90> 3\n<20> 1 <78> 3\n");
  EXPECT_EQ(compter(sortie, "erreur : chargement d'une barre, erreur de syntaxe"), 1) << sortie;
}

TEST_F(Definition, NumbersTitlesAndRedefinitions) {
  structure();
  auto sortie = executer("<90> 3 'poids'\n<71> <11>\n");
  EXPECT_EQ(compter(sortie, "redefinition"), 0) << sortie;
  sortie = executer("<90> 3 'vent'\n<6> 1 <77> 1\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du chargement :"), 1) << sortie;
  const auto r = lire(3, false);
  EXPECT_EQ(std::string(r.TITRE->begin(), r.TITRE->end()), "vent");
  EXPECT_EQ(mots(3, false), (std::vector<int>{1, 54}));
  sortie = executer("<272> 3\n<260> 1\n<3> <272>\n<272> 3\n<260> 2\n<3> <272>\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du phasage :"), 1) << sortie;
  // a typed number of 0 or less defines nothing (load case 1 stays as it was)
  executer("<90> 1\n<71> <11>\n");
  sortie = executer("<90> 0\n<6> 1 <77> 1\n");
  EXPECT_EQ(compter(sortie, "erreur : numero de chargement ou de phasage"), 1) << sortie;
  EXPECT_EQ(mots(1, false), (std::vector<int>{11, 54}));
  // without a number: 1
  executer("<90> 'sans numero'\n<6> 1 <77> 1\n");
  EXPECT_EQ(mots(1, false), (std::vector<int>{1, 54}));
  // a command with only its number and title stores nothing
  executer("<90> 8 'vide'\n<98> 20\n");
  bool existe = true;
  lire(8, false, &existe);
  EXPECT_FALSE(existe);
}

TEST_F(Definition, LoadCaseLinesConsecutiveLoadCasesAndTheirEnd) {
  structure();
  executer("<90> 4 'a'\n<6> 1 <77> 1\n\n<20> 1 <91> <78> -1\n2 <91> <78> -2\n<90> 5 'b'\n<71> <11>\n<98> 20\n");
  EXPECT_EQ(mots(4, false), (std::vector<int>{1, 5, 5, 54}));
  EXPECT_EQ(mots(5, false), (std::vector<int>{11, 54}));
  const auto r = lire(4, false);
  // order numbers, line numbers, the command text kept when it changed
  EXPECT_EQ(instr(r, 1).PARAM[1], 1);
  EXPECT_EQ(instr(r, 3).PARAM[1], 3);
  // the line of each word, not the next line the grammar looked at
  EXPECT_EQ(instr(r, 2).PARAM[2] - instr(r, 1).PARAM[2], 2);
  EXPECT_EQ(instr(r, 3).PARAM[2] - instr(r, 1).PARAM[2], 3);
  const std::string texte = L("<6> 1 <77> 1");
  EXPECT_EQ(instr(r, 1).PARAM[3], int(texte.size()));
  ASSERT_TRUE(instr(r, 1).TIT_PROMPT.has_value());
  EXPECT_EQ(std::string(instr(r, 1).TIT_PROMPT->begin(), instr(r, 1).TIT_PROMPT->end()), texte);
}

TEST_F(Definition, InclusionScalesTheValuesOnly) {
  structure();
  executer("<90> 1\n<6> 2 <77> 10 <82> 4\n<20> 1 <45> <54> 1 3 <78> -2 -4\n<71> <11>\n");
  executer("<90> 2\n<20> 3 <74> <54> 2 <78> -6\n");
  auto sortie = executer("<90> 5 'comb'\n<90> 1, 2 1.5\n<90> 5\n<90> 7\n");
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
  const auto sortie = executer("<90> 4\n<6> 1 <77> 1\n<90> 6\n");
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
      "<272> 1 'construction'\n"
      "<68> <20> 1 <1002> 3 <268> 7 <269> <83>\n"
      "<1009> <68> <23> 1, 2\n"
      "<90> <6> 2 <78> -1\n"
      "<20> 1 <91> <78> -3\n"
      "<260> 10\n<260> 5\n"
      "<261> 0 'etat zero'\n"
      "<107> 2 <99> <81>\n"
      "<69> <20> 2\n"
      "<151> <272> 4\n"
      "<275> <261> 3\n"
      "<3> <272>\n");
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

TEST_F(Definition, ConjunctionAfterAnActionOnlyAndGroupsOnFollowingLines) {
  structure();
  auto sortie = executer("<272> 2\n<260> 5\n<1009> <68> <20> 1\n<68>\n<20> 1 <1002> 2\n<23> 3\n4\n<260> 7\n<3> <272>\n");
  EXPECT_EQ(compter(sortie, "erreur : cumul d'action par mot cle ET impossible"), 1) << sortie;
  // ACTIVER alone on its line, its groups on the next lines: conjunction
  // forms, a list alone of the kind of the group before it
  EXPECT_EQ(mots(2, true), (std::vector<int>{13, 18, 23, 23, 13, 54}));
  const auto r = lire(2, true);
  EXPECT_EQ(*instr(r, 3).TAB_LIST, (V{3}));
  EXPECT_EQ(*instr(r, 4).TAB_LIST, (V{4}));
  // deactivations of supports continue as supports
  executer("<272> 3\n<69>\n<23> 1\n2\n<20> 5\n<3> <272>\n");
  EXPECT_EQ(mots(3, true), (std::vector<int>{28, 29, 27, 54}));
}

TEST_F(Definition, AllObjectsAndSupportModification) {
  structure();
  executer("<5> 20 20 6\n<7> <8>\n<6>\n1 0 0\n2 5 0\n<23>\n1 <6> 1 <24> <25>\n2 <6> 2 <25>\n");
  executer("<272> 4\n<68> <20> <11>\n<267> <23> 2 <6> 1 <24>\n<3> <272>\n");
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
  EXPECT_EQ(g.original().size(), std::size_t(4064));
  // each sequence start is a position of the table, in ascending order
  const auto pt = g.pt_seqs();
  for (std::size_t k = 1; k < pt.size(); ++k) EXPECT_LT(pt[k - 1], pt[k]);
  EXPECT_EQ(pt.back(), 4064 + 1);
  for (int p : {1, 47, 80, 120, 258, 969, 1107, 1798, 1935, 2044, 2173, 2249, 2280, 2358, 3111, 3137, 3158, 3240,
                3266, 3287, 3404, 3430, 3451, 3500, 3647, 3974, 4020})
    EXPECT_NE(std::find(pt.begin(), pt.end(), p), pt.end()) << p;
}

}  // namespace
