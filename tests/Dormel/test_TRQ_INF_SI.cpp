// Surface lists (creation order, oldest first, cursor) and the valuation of
// constant-step and variable-step lines (again, at the same sizes).
#include <gtest/gtest.h>

#include <vector>

#include "Dormel/TRQ_INF_SI.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_INF_SI;
using outils_dormel::Codes;
using outils_dormel::Table;

namespace {

std::vector<int> Numeros(TRQ_T_LISTE_SI& l) {
  std::vector<int> n;
  TRQ_T_SI* s = nullptr;
  INF_DEBUT_LISTE_SI(l, s);
  for (bool encore = s != nullptr; encore; encore = INF_SUIVANT_LISTE_SI(l, s)) n.push_back(s->NUM_SI);
  return n;
}

TRQ_T_LI_VAR Ligne(const std::vector<double>& x, const std::vector<double>& z) {
  TRQ_T_LI_VAR l;
  l.P_X_LI_VAR.DIMENSIONNER(static_cast<int>(x.size()));
  l.P_Z_LI_VAR.DIMENSIONNER(static_cast<int>(z.size()));
  for (std::size_t k = 0; k < x.size(); ++k) l.P_X_LI_VAR(static_cast<int>(k + 1)) = x[k];
  for (std::size_t k = 0; k < z.size(); ++k) l.P_Z_LI_VAR(static_cast<int>(k + 1)) = z[k];
  return l;
}

}  // namespace

using TRQ_INF = outils_dormel::MoteurDormel;

TEST_F(TRQ_INF, ListeDesSurfaces) {
  TRQ_T_LISTE_SI l;
  for (int n : {1, 2, 3}) INF_RESERVER_SI_VIDE(l, n);
  EXPECT_EQ(INF_LONGUEUR_LISTE_SI(l), 3);
  EXPECT_EQ(&*l.COURANTE, &l.SURFACES.back());
  INF_SUPPRIMER_SI(l, 2);
  EXPECT_EQ(Numeros(l), (std::vector<int>{1, 3}));
  INF_SUPPRIMER_SI(l, 3);
  INF_SUPPRIMER_SI(l, 9);  // silent
  EXPECT_EQ(Numeros(l), std::vector<int>{1});
  INF_RESERVER_SI_VIDE(l, 5);
  INF_RESERVER_SI_VIDE(l, 5);
  EXPECT_EQ(Numeros(l), (std::vector<int>{1, 5, 5}));
  TRQ_T_SI* s = nullptr;
  INF_DONNER_P_SI(l, 5, s);
  EXPECT_EQ(s, &*std::next(l.SURFACES.begin()));  // the oldest of number 5
  EXPECT_EQ(s->TYPE_SI, SI_NON_DEFINIE);
  INF_DONNER_P_SI(l, 4, s);
  EXPECT_EQ(s, nullptr);
  EXPECT_FALSE(INF_SUIVANT_LISTE_SI(l, s) && INF_SUIVANT_LISTE_SI(l, s) && INF_SUIVANT_LISTE_SI(l, s));
  INF_VIDER_LISTE_SI(l);
  EXPECT_EQ(INF_LONGUEUR_LISTE_SI(l), 0);
  EXPECT_FALSE(INF_SUIVANT_LISTE_SI(l, s));
  EXPECT_EQ(s, nullptr);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_INF, LignesAPasConstant) {
  TRQ_T_SI s;
  // One line stands in the middle of the limits; three spread from end to end.
  INF_LI_CST_VALUER(s, Table(4, {{1, 2, 3, -4}}), 10.0, -2.0, 6.0, nullptr, 2.5);
  EXPECT_EQ(s.NB_LI, 1);
  EXPECT_EQ(s.P_Y_LI(1), 2.0);
  EXPECT_EQ(s.P_X_LI_CST.VALEURS()[3], 17.5);
  EXPECT_DOUBLE_EQ(s.SEUIL_LI_CST, 4e-6);  // the relative threshold x 4
  INF_LI_CST_VALUER(s, Table(4, {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}}), 10.0, 0.0, 10.0, nullptr, 5.0);
  EXPECT_EQ(std::vector<double>(s.P_Y_LI.VALEURS().begin(), s.P_Y_LI.VALEURS().end()),
            (std::vector<double>{0.0, 5.0, 10.0}));
  // Another step, as many abscissae: the grid follows the step the
  // ordinates were tabulated at (an earlier grid would put them elsewhere).
  EXPECT_EQ(s.PAS_X_LI_CST, 5.0);
  EXPECT_EQ(s.P_X_LI_CST(2), 15.0);
  EXPECT_EQ(s.P_X_LI_CST(4), 25.0);
  EXPECT_EQ(s.P_Z_LI_CST(3, 3), 2.0);
  // No step given: grid and step kept; the same step from another origin:
  // the grid moves.
  INF_LI_CST_VALUER(s, Table(4, {{4, 3, 2, 1}}), 0.0, -2.0, 6.0);
  EXPECT_EQ(s.PAS_X_LI_CST, 5.0);
  EXPECT_EQ(s.P_X_LI_CST(4), 25.0);
  INF_LI_CST_VALUER(s, Table(4, {{4, 3, 2, 1}}), 1.0, -2.0, 6.0, nullptr, 5.0);
  EXPECT_EQ(s.P_X_LI_CST(1), 1.0);
  EXPECT_EQ(s.P_X_LI_CST(4), 16.0);
  const std::vector<double> y{1.0, 4.0};
  INF_LI_CST_VALUER(s, Table(2, {{0, 1}, {2, 3}}), 0.0, 0.0, 0.0, &y, 1.0);
  EXPECT_EQ(s.P_Y_LI(2), 4.0);
  EXPECT_EQ(s.P_X_LI_CST(2), 1.0);  // a new number of abscissae takes the step
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_INF, LignesRefusees) {
  TRQ_T_SI s;
  INF_LI_CST_VALUER(s, Table(3, {}), 0.0, 0.0, 1.0);
  EXPECT_EQ(Codes(), std::vector<int>{1030});
  EXPECT_FALSE(s.P_Y_LI.PRESENT());
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  const std::vector<double> y{1.0};
  INF_LI_CST_VALUER(s, Table(2, {{0, 1}, {2, 3}}), 0.0, 0.0, 1.0, &y);
  EXPECT_EQ(Codes(), std::vector<int>{1040});
  EXPECT_EQ(s.NB_LI, 0);
  // Several lines at one lateral position: the deck has no width to spread them.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  INF_LI_CST_VALUER(s, Table(2, {{0, 1}, {2, 3}}), 0.0, 3.0, 3.0);
  EXPECT_EQ(Codes(), std::vector<int>{1040});
  EXPECT_EQ(s.NB_LI, 0);
  // Variable-step lines before any constant-step line.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  const std::vector<TRQ_T_LI_VAR> une{Ligne({0, 1}, {1, 2})};
  INF_LI_VAR_VALUER(s, une);
  EXPECT_EQ(Codes(), std::vector<int>{1040});
}

TEST_F(TRQ_INF, LignesValueesDeNouveauALaMemeTaille) {
  // A surface valued again with lines of the same sizes holds the new
  // values only: every ordinate, and the 0 of the points a variable-step
  // line gives no ordinate.
  TRQ_T_SI s;
  INF_LI_CST_VALUER(s, Table(3, {{1, 2, 3}, {4, 5, 6}}), 0.0, 0.0, 1.0, nullptr, 1.0);
  INF_LI_CST_VALUER(s, Table(3, {{-1, 0, 7}, {8, -9, 0.5}}), 0.0, 0.0, 1.0, nullptr, 1.0);
  EXPECT_EQ(std::vector<double>(s.P_Z_LI_CST.VALEURS().begin(), s.P_Z_LI_CST.VALEURS().end()),
            (std::vector<double>{-1, 0, 7, 8, -9, 0.5}));
  EXPECT_DOUBLE_EQ(s.SEUIL_LI_CST, 9e-6);
  INF_LI_VAR_VALUER(s, std::vector<TRQ_T_LI_VAR>{Ligne({0, 1, 2}, {5, 6, 7}), Ligne({0, 2}, {1, 2})});
  INF_LI_VAR_VALUER(s, std::vector<TRQ_T_LI_VAR>{Ligne({0, 1.5, 2}, {-3}), Ligne({0.5, 2}, {4, 0})});
  EXPECT_TRUE(Codes().empty());
  const auto valeurs = [](const TRQ_MEM::TabR1& t) {
    return std::vector<double>(t.VALEURS().begin(), t.VALEURS().end());
  };
  EXPECT_EQ(valeurs(s.P_TAB_LI_VAR(1).P_X_LI_VAR), (std::vector<double>{0, 1.5, 2}));
  EXPECT_EQ(valeurs(s.P_TAB_LI_VAR(1).P_Z_LI_VAR), (std::vector<double>{-3, 0, 0}));
  EXPECT_EQ(s.P_TAB_LI_VAR(2).P_X_LI_VAR(1), 0.5);
  EXPECT_EQ(s.P_TAB_LI_VAR(2).P_Z_LI_VAR(1), 4.0);
  EXPECT_DOUBLE_EQ(s.SEUIL_LI_VAR, 4e-6);
}

TEST_F(TRQ_INF, LignesAPasVariable) {
  TRQ_T_SI s;
  INF_LI_CST_VALUER(s, Table(2, {{0, 1}, {2, 3}}), 0.0, 0.0, 1.0, nullptr, 1.0);
  const std::vector<TRQ_T_LI_VAR> lignes{Ligne({0, 1, 3}, {1, -5, 2, 99}), Ligne({0.5}, {3})};
  INF_LI_VAR_VALUER(s, lignes);
  EXPECT_TRUE(Codes().empty());
  ASSERT_EQ(s.P_TAB_LI_VAR.TAILLE(), 2);
  EXPECT_EQ(s.P_TAB_LI_VAR(1).NB_PTS_LI_VAR, 3);  // as many ordinates as abscissae
  EXPECT_EQ(s.P_TAB_LI_VAR(1).P_Z_LI_VAR(3), 2.0);
  EXPECT_EQ(s.P_TAB_LI_VAR(2).P_X_LI_VAR(1), 0.5);
  EXPECT_DOUBLE_EQ(s.SEUIL_LI_VAR, 5e-6);
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_SEUIL = 1e-3;
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(p);
  INF_LI_VAR_VALUER(s, lignes);
  EXPECT_DOUBLE_EQ(s.SEUIL_LI_VAR, 5e-3);
  EXPECT_EQ(INF_TEXTE_TYPE_SI(SI_15D_MONOTONE), "SI 1.5D a variation monotone");
  EXPECT_EQ(INF_TEXTE_TYPE_SI(0), "SI non definie");
  EXPECT_EQ(INF_TEXTE_TYPE_SI(6), "SI 2D a variation quelconque");
}

TEST_F(TRQ_INF, LignesAPasVariableDesColonnesDUneTable) {
  // Two lines on the abscissae 0, 1, 3: the first three rows of each
  // column (the fourth is not read); a count of columns other than the
  // surface's lines is refused.
  TRQ_T_SI s;
  INF_LI_CST_VALUER(s, Table(2, {{0, 1}, {2, 3}}), 0.0, 0.0, 1.0, nullptr, 1.0);
  const std::vector<double> x{0, 1, 3};
  INF_LI_VAR_VALUER(s, x, Table(4, {{1, -5, 2, 99}, {3, 0.5, -4, -77}}));
  EXPECT_TRUE(Codes().empty());
  ASSERT_EQ(s.P_TAB_LI_VAR.TAILLE(), 2);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(s.P_TAB_LI_VAR(j).NB_PTS_LI_VAR, 3);
    EXPECT_EQ(std::vector<double>(s.P_TAB_LI_VAR(j).P_X_LI_VAR.VALEURS().begin(),
                                  s.P_TAB_LI_VAR(j).P_X_LI_VAR.VALEURS().end()), x);
  }
  EXPECT_EQ(s.P_TAB_LI_VAR(1).P_Z_LI_VAR(2), -5.0);
  EXPECT_EQ(s.P_TAB_LI_VAR(2).P_Z_LI_VAR(3), -4.0);
  EXPECT_DOUBLE_EQ(s.SEUIL_LI_VAR, 5e-6);  // 1e-6 x |-5|, the 99 and -77 left out
  INF_LI_VAR_VALUER(s, x, Table(3, {{1, 2, 3}}));
  EXPECT_EQ(Codes(), std::vector<int>{1040});
}
