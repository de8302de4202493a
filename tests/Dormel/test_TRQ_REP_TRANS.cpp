// Transverse functions: classification, zero crossing, definition in place,
// the refusals, and the retabulation onto another number of points.
#include <gtest/gtest.h>

#include <vector>

#include "Dormel/TRQ_REP_TRANS.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_REP_TRANS;
using outils_dormel::Codes;
using outils_dormel::Table;

using TRQ_REP = outils_dormel::MoteurDormel;

TEST_F(TRQ_REP, Classification) {
  struct Cas {
    std::vector<double> c;
    int type;
  };
  const Cas cas[] = {{{0.8}, VAR_CONSTANTE},          {{0.8, 0.8}, VAR_CONSTANTE},
                     {{0.8, 1.2}, VAR_LINEAIRE},      {{1.0, 1.0, 1.0}, VAR_MONOTONE},
                     {{1.0, 2.0, 2.0}, VAR_GENERALE}, {{2.0, 2.0, 1.0}, VAR_MONOTONE},
                     {{1.0, 3.0, 2.0}, VAR_GENERALE}, {{1.0, 2.0, 5.0, 9.0}, VAR_MONOTONE}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.c.size() * 100 + static_cast<std::size_t>(c.c.back() * 10));
    EXPECT_EQ(LOC_DONNER_TYPE_VARIATION(c.c), c.type);
  }
}

TEST_F(TRQ_REP, ZeroDesFonctionsQuiChangentDeSigne) {
  struct Cas {
    std::vector<double> c;
    double ymin, ymax;
    bool change;
    double y0;
  };
  const Cas cas[] = {
      {{-1.0, 3.0}, 0.0, 8.0, true, 2.0},         // linear: zero at a quarter
      {{-2.0, 0.0, 4.0}, 0.0, 4.0, true, 2.0},    // the first pair with a null product
      {{0.0, -1.0, -2.0}, 0.0, 2.0, false, 0.0},  // ends of one sign (0 counts as none)
      {{1.0, 2.0, 3.0}, 0.0, 4.0, false, 0.0},
      {{3.0, 1.0, -1.0}, 10.0, 14.0, true, 13.0},
  };
  for (const Cas& c : cas) {
    bool change = !c.change;
    double y0 = -99;
    LOC_CHERCHER_Y0_MONOTONE(c.ymin, c.ymax, c.c, change, y0);
    EXPECT_EQ(change, c.change);
    EXPECT_DOUBLE_EQ(y0, c.y0);
  }
}

TEST_F(TRQ_REP, DefinitionDansLaListe) {
  TRQ_T_LISTE_REP_TRANS l;
  REP_AJOUTER_REP_TRANS(l, 3, std::vector<double>{1, 2, 3, 4, 5}, 0.0, 8.0);
  const auto intervalles = Table(2, {{0.0, 10.0}, {20.0, 30.0}});
  REP_AJOUTER_REP_TRANS(l, 3, std::vector<double>{-1.0, 3.0}, 0.0, 8.0, &intervalles);
  REP_AJOUTER_REP_TRANS(l, 1, std::vector<double>{0.5}, 0.0, 8.0);
  EXPECT_EQ(REP_LONGUEUR_LISTE_REP_TRANS(l), 2);
  EXPECT_EQ(REP_MAX_Y_REP_TRANS(l), 5);  // the widest since emptied
  TRQ_T_REP_TRANS* f = nullptr;
  LOC_DONNER_P_REP_TRANS(l, 3, f);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->NB_COEF_TRANS, 2);
  EXPECT_EQ(f->TYPE_VARIATION, VAR_LINEAIRE);
  EXPECT_TRUE(f->CHANGE_SIGNE);
  EXPECT_EQ(f->Y0, 2.0);
  EXPECT_TRUE(f->OPT_ABSCISSES);
  EXPECT_EQ(f->NB_ABSCISSES, 2);
  EXPECT_EQ(f->P_ABSCISSES(1, 2), 20.0);
  // Defined again without intervals: none in force.
  REP_AJOUTER_REP_TRANS(l, 3, std::vector<double>{2.0, 1.0}, 0.0, 8.0);
  EXPECT_EQ(f->NB_ABSCISSES, 0);
  EXPECT_FALSE(f->OPT_ABSCISSES);
  EXPECT_FALSE(f->CHANGE_SIGNE);
  TRQ_T_REP_TRANS* premier = nullptr;
  REP_DEBUT_LISTE_REP_TRANS(l, premier);
  EXPECT_EQ(premier, f);
  TRQ_T_REP_TRANS* suivant = nullptr;
  EXPECT_TRUE(REP_SUIVANT_LISTE_REP_TRANS(l, suivant));
  EXPECT_EQ(suivant->NUM_REP_TRANS, 1);
  EXPECT_FALSE(REP_SUIVANT_LISTE_REP_TRANS(l, suivant));
  EXPECT_TRUE(Codes().empty());
  REP_VIDER_LISTE_REP_TRANS(l);
  EXPECT_EQ(REP_LONGUEUR_LISTE_REP_TRANS(l), 0);
  EXPECT_EQ(REP_MAX_Y_REP_TRANS(l), 0);
}

TEST_F(TRQ_REP, DefinitionsRefusees) {
  TRQ_T_LISTE_REP_TRANS l;
  REP_AJOUTER_REP_TRANS(l, 1, std::vector<double>{}, 0.0, 8.0);
  EXPECT_EQ(Codes(), std::vector<int>{1070});
  EXPECT_EQ(REP_LONGUEUR_LISTE_REP_TRANS(l), 0);  // no empty function left behind
  // Several coefficients across a deck without width.
  REP_AJOUTER_REP_TRANS(l, 1, std::vector<double>{1.0, 2.0}, 4.0, 4.0);
  EXPECT_EQ(Codes(), (std::vector<int>{1070, 1070}));
  EXPECT_EQ(REP_LONGUEUR_LISTE_REP_TRANS(l), 0);
  REP_AJOUTER_REP_TRANS(l, 1, std::vector<double>{0.7}, 4.0, 4.0);  // one coefficient holds everywhere
  EXPECT_EQ(REP_LONGUEUR_LISTE_REP_TRANS(l), 1);
  TRQ_MEM::MEM_INJECTER_ECHEC(1);
  REP_AJOUTER_REP_TRANS(l, 2, std::vector<double>{0.7}, 4.0, 4.0);
  EXPECT_EQ(REP_LONGUEUR_LISTE_REP_TRANS(l), 1);
  EXPECT_EQ(Codes().back(), 10);
}

TEST_F(TRQ_REP, Retabulation) {
  auto retab = [](const std::vector<double>& t1, std::size_t b) {
    std::vector<double> t2(b, -1.0);
    LOC_RETABULER_FONCTION(t1, t2);
    return t2;
  };
  EXPECT_EQ(retab({0.0, 10.0}, 5), (std::vector<double>{0.0, 2.5, 5.0, 7.5, 10.0}));
  EXPECT_EQ(retab({4.0}, 3), (std::vector<double>{4.0, 4.0, 4.0}));
  EXPECT_EQ(retab({1.0, 2.0, 4.0}, 5), (std::vector<double>{1.0, 1.5, 2.0, 3.0, 4.0}));
  EXPECT_EQ(retab({1.0, 2.0, 4.0}, 1), std::vector<double>{4.0});
  EXPECT_EQ(retab({}, 2), (std::vector<double>{-1.0, -1.0}));
  // A linear function stays on its line whatever the number of points.
  const std::vector<double> r = retab({3.0, 5.0, 7.0, 9.0}, 7);
  for (std::size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], 3.0 + k, 1e-14);
}
