// Decks: definition, surfaces valued from variable-step lines (and valued
// again from kept retabulations), validation and the kinds of surface,
// several transverse functions turned into a 2D surface, and the transverse
// weights of bands and trucks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_TAB;
using outils_dormel::Codes;
using outils_dormel::Table;
using TRQ_INF_SI::TRQ_T_SI;

namespace {

TRQ_T_TABLIER* Tablier(int num = 1) {
  TRQ_T_TABLIER* t = nullptr;
  TAB_DONNER_TABLIER(num, t);
  return t;
}

TRQ_T_SI* Surface(int num_si = 1, int num = 1) {
  TRQ_T_SI* s = nullptr;
  TAB_DONNER_SI(*Tablier(num), num_si, s);
  return s;
}

// Deck 1 from 0 with lateral limits [0, 4], surface 1 valued from the line
// 10 + x given at x = 0 and 10, retabulated on 11 points (step 1).
void TablierDroite(double y_min = 0.0, double y_max = 4.0) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, y_min, y_max);
  TRQ_TAB_AJOUTER_SI(1);
  TRQ_TAB_SI_VAR_VALUER(std::vector<double>{0.0, 10.0}, Table(2, {{10.0, 20.0}}), 11);
}

bool Valider(int num_si = 1) {
  bool valide = true;
  TAB_VALIDER_TABLIER(1, num_si, valide);
  return valide;
}

std::vector<double> Colonne(const TRQ_T_SI& s, int j) {
  const auto c = s.P_Z_LI_CST.COLONNE(j);
  return {c.begin(), c.end()};
}

}  // namespace

using TRQ_TAB_ = outils_dormel::MoteurDormel;

TEST_F(TRQ_TAB_, DefinitionDesTabliers) {
  TRQ_TAB_DEFINIR_TABLIER(5.0, 1.0, -2.0, 8.0);
  TRQ_TAB_AJOUTER_SI(1);
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{1.0, 2.0});
  TRQ_TAB_DEFINIR_TABLIER(3.0);  // redefined: emptied, the omitted reals 0.0
  const TRQ_T_TABLIER* t = Tablier();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->X_ORIGINE, 3.0);
  EXPECT_EQ(t->Y_MIN, 0.0);
  EXPECT_EQ(t->Y_MAX, 0.0);
  EXPECT_EQ(TRQ_INF_SI::INF_LONGUEUR_LISTE_SI(t->SURFACES), 0);
  EXPECT_EQ(t->NB_REP_TRANS, 0);
  EXPECT_EQ(t->NB_COEF_MAX, 0);
  TRQ_TAB_DEFINIR_TABLIER(0, 0, 0, 0, 3);
  EXPECT_EQ(Tablier(3)->NUM_TABLIER, 3);
  EXPECT_EQ(Tablier(1), t);
  EXPECT_TRUE(Codes().empty());
  // Missing decks and surfaces: a code only when the caller asks for the flag.
  EXPECT_EQ(Tablier(2), nullptr);
  EXPECT_TRUE(Codes().empty());
  TRQ_T_TABLIER* absent_t = nullptr;
  bool absent = false;
  TAB_DONNER_TABLIER(2, absent_t, &absent);
  EXPECT_TRUE(absent);
  EXPECT_EQ(Codes(), std::vector<int>{1010});
  TRQ_TAB_AJOUTER_SI(1, 2);
  EXPECT_EQ(Codes(), (std::vector<int>{1010, 1010}));
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  EXPECT_EQ(Surface(4), nullptr);
  EXPECT_TRUE(Codes().empty());
  TRQ_T_SI* s = nullptr;
  TAB_DONNER_SI(*Tablier(), 4, s, &absent);
  EXPECT_TRUE(absent);
  EXPECT_EQ(Codes(), std::vector<int>{2020});
  TRQ_TAB_AJOUTER_SI(4);
  TRQ_TAB_AJOUTER_SI(5);
  TRQ_TAB_SUPPRIMER_SI(4);
  EXPECT_EQ(Surface(4), nullptr);
  EXPECT_NE(Surface(5), nullptr);
}

TEST_F(TRQ_TAB_, SurfaceValueeDepuisDesLignesAPasVariable) {
  TRQ_TAB_DEFINIR_TABLIER(100.0, 0.0, 0.0, 4.0);
  TRQ_TAB_AJOUTER_SI(1);
  // Two abscissae 0 and 30 and 31 points: a step of 1; the line x is
  // measured on the deck from its origin 100.
  TRQ_TAB_SI_VAR_VALUER(std::vector<double>{0.0, 30.0}, Table(2, {{0.0, 30.0}}), 31);
  const TRQ_T_SI* s = Surface();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(s->NB_LI, 1);
  EXPECT_EQ(s->NB_X_LI_CST, 31);
  EXPECT_EQ(s->PAS_X_LI_CST, 1.0);
  EXPECT_EQ(s->P_X_LI_CST(31), 130.0);
  EXPECT_EQ(s->P_Y_LI(1), 2.0);
  for (int i = 1; i <= 31; ++i) EXPECT_NEAR(s->P_Z_LI_CST(i, 1), i - 1.0, 1e-12) << i;
  ASSERT_EQ(s->P_TAB_LI_VAR.TAILLE(), 1);
  EXPECT_EQ(s->P_TAB_LI_VAR(1).NB_PTS_LI_VAR, 2);
  EXPECT_EQ(s->P_TAB_LI_VAR(1).P_X_LI_VAR(2), 30.0);
  EXPECT_EQ(s->TYPE_SI, TRQ_INF_SI::SI_NON_DEFINIE);  // until validation
  // The retabulation starts where the caller says, with the step given.
  TRQ_TAB_SI_VAR_VALUER(std::vector<double>{0.0, 30.0}, Table(2, {{0.0, 30.0}}), 31, 0.5, 10.0);
  // Point i holds the value at 10 + (i - 1) 0.5 and stands at the deck's
  // 100 + (i - 1) 0.5: as many points as before, the grid follows the step.
  EXPECT_NEAR(s->P_Z_LI_CST(5, 1), 12.0, 1e-12);
  EXPECT_EQ(s->PAS_X_LI_CST, 0.5);
  EXPECT_EQ(s->P_X_LI_CST(5), 102.0);
}

TEST_F(TRQ_TAB_, RetabulationsGardeesCommeRefaites) {
  // Surfaces valued again and again from a few lines (the same line for
  // each moving-load case, more lines than are kept, a line that differs
  // from a kept one by its last bit, the same ordinates with another
  // number of points, step, origin or abscissae, lines of three columns,
  // lines of one point, lines opposite to kept ones): each surface as the
  // retabulation of its own lines makes it, bit for bit, with its
  // variable-step lines stored.
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 7.0);
  TRQ_TAB_AJOUTER_SI(1);
  std::vector<double> x;
  for (int k = 0; k <= 40; ++k) x.push_back(0.37 * k + 0.002 * k * k);
  const auto lignes = [&](int graine, int colonnes) {
    TRQ_MEM::TabR2 z;
    z.DIMENSIONNER(static_cast<int>(x.size()), colonnes);
    for (int j = 1; j <= colonnes; ++j)
      for (int i = 1; i <= z.LIGNES(); ++i) z(i, j) = std::sin(0.3 * i + graine) * (1.0 + 0.1 * j) + 0.01 * graine;
    return z;
  };
  TRQ_MEM::TabR2 presque = lignes(1, 2);
  presque(17, 2) = std::nextafter(presque(17, 2), 10.0);
  struct Valuation {
    std::vector<double> x;
    TRQ_MEM::TabR2 z;
    int points;
    double pas, x0;
  };
  std::vector<Valuation> suite;
  for (int g = 0; g < 12; ++g) suite.push_back({x, lignes(g % 10, 2), 61, 0.25, 0.0});  // ten lines, two again
  suite.push_back({x, lignes(1, 2), 61, 0.25, 0.0});
  suite.push_back({x, presque, 61, 0.25, 0.0});
  suite.push_back({x, lignes(1, 2), 31, 0.25, 0.0});
  suite.push_back({x, lignes(1, 2), 61, 0.5, 0.0});
  suite.push_back({x, lignes(1, 2), 61, 0.25, 1.0});
  suite.push_back({x, lignes(3, 3), 61, 0.25, 0.0});
  suite.push_back({x, lignes(3, 3), 61, 0.25, 0.0});
  suite.push_back({{3.0}, Table(1, {{5.0}}), 61, 0.25, 0.0});
  suite.push_back({{3.3}, Table(1, {{5.0}}), 61, 0.25, 0.0});
  std::vector<double> decale = x;
  for (double& a : decale) a += 0.1;
  suite.push_back({decale, lignes(1, 2), 61, 0.25, 0.0});
  suite.push_back({x, lignes(1, 2), 61, 0.25, 0.0});
  // Lines opposite to kept ones (each ordinate's negative): the line just
  // valued and a line further back, a line 0 at its first point and over a
  // stretch (cells of mean 0) and its opposite, cells before the line's first
  // abscissa (origin -2), and the opposite of an opposite.
  const auto opposees = [](TRQ_MEM::TabR2 z) {
    for (int j = 1; j <= z.COLONNES(); ++j)
      for (int i = 1; i <= z.LIGNES(); ++i) z(i, j) = -z(i, j);
    return z;
  };
  TRQ_MEM::TabR2 nulle = lignes(4, 2);
  for (int j = 1; j <= 2; ++j) {
    nulle(1, j) = 0.0;
    for (int i = 12; i <= 20; ++i) nulle(i, j) = 0.0;
  }
  suite.push_back({x, opposees(lignes(1, 2)), 61, 0.25, 0.0});
  suite.push_back({x, opposees(lignes(7, 2)), 61, 0.25, 0.0});
  suite.push_back({x, nulle, 61, 0.25, 0.0});
  suite.push_back({x, opposees(nulle), 61, 0.25, 0.0});
  suite.push_back({x, lignes(5, 2), 75, 0.25, -2.0});
  suite.push_back({x, opposees(lignes(5, 2)), 75, 0.25, -2.0});
  suite.push_back({x, lignes(5, 2), 75, 0.25, -2.0});
  suite.push_back({x, opposees(lignes(3, 3)), 61, 0.25, 0.0});
  for (std::size_t k = 0; k < suite.size(); ++k) {
    SCOPED_TRACE(k);
    const Valuation& v = suite[k];
    TRQ_TAB_SI_VAR_VALUER(v.x, v.z, v.points, v.pas, v.x0);
    ASSERT_TRUE(Codes().empty());
    const TRQ_T_SI& s = *Surface();
    ASSERT_EQ(s.NB_LI, v.z.COLONNES());
    for (int j = 1; j <= v.z.COLONNES(); ++j) {
      std::vector<double> attendu(static_cast<std::size_t>(v.points));
      UTI_LI::UTI_LI_PV_PC(v.x, v.z.COLONNE(j), v.pas, v.x0, attendu);
      const auto c = s.P_Z_LI_CST.COLONNE(j);
      ASSERT_EQ(c.size(), attendu.size());
      EXPECT_EQ(std::memcmp(c.data(), attendu.data(), c.size_bytes()), 0) << j;
      ASSERT_EQ(s.P_TAB_LI_VAR(j).NB_PTS_LI_VAR, static_cast<int>(v.x.size()));
      for (int i = 1; i <= static_cast<int>(v.x.size()); ++i) {
        EXPECT_EQ(s.P_TAB_LI_VAR(j).P_X_LI_VAR(i), v.x[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(s.P_TAB_LI_VAR(j).P_Z_LI_VAR(i), v.z(i, j));
      }
    }
  }
}

TEST_F(TRQ_TAB_, ValuationsRefusees) {
  TablierDroite();
  const std::vector<double> x1{3.0}, x2{0.0, 10.0}, xmeme{2.0, 2.0};
  struct Cas {
    const char* nom;
    const std::vector<double>* x;
    TRQ_MEM::TabR2 z;
    int points;
    std::optional<double> pas;
    int code;
  };
  const Cas cas[] = {
      {"sans colonne", &x2, Table(2, {}), 11, {}, 1030},
      {"un point sans pas", &x1, Table(1, {{5.0}}), 11, {}, 1030},
      {"un seul point retabule", &x2, Table(2, {{1.0, 2.0}}), 1, {}, 1030},
      {"aucune abscisse", nullptr, Table(0, {{}}), 11, 1.0, 1030},
      {"longueur nulle", &xmeme, Table(2, {{1.0, 2.0}}), 11, {}, 1030},
      {"pas nul", &x2, Table(2, {{1.0, 2.0}}), 11, 0.0, 1030},
  };
  const std::vector<double> vide;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    TRQ_TAB_SI_VAR_VALUER(c.x ? *c.x : vide, c.z, c.points, c.pas);
    EXPECT_EQ(Codes(), std::vector<int>{c.code});
    EXPECT_EQ(Surface()->NB_X_LI_CST, 11);  // unchanged
    EXPECT_NEAR(Surface()->P_Z_LI_CST(11, 1), 20.0, 1e-12);
  }
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  const std::vector<double> y{1.0};
  TRQ_TAB_SI_VAR_VALUER(x2, Table(2, {{1.0, 2.0}, {3.0, 4.0}}), 11, {}, {}, &y);
  EXPECT_EQ(Codes().front(), 1040);
  // One point with a step: its cell.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_TAB_SI_VAR_VALUER(x1, Table(1, {{5.0}}), 6, 1.0, 0.0);
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(Colonne(*Surface(), 1), (std::vector<double>{0, 0, 0, 5, 0, 0}));
}

TEST_F(TRQ_TAB_, ValidationEtTypesDeSurface) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 4.0);
  TRQ_TAB_AJOUTER_SI(1);
  EXPECT_FALSE(Valider());  // never valued
  EXPECT_EQ(Codes(), (std::vector<int>{2030, 1080}));
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  bool valide = true;
  TAB_VALIDER_TABLIER(1, 9, valide);
  EXPECT_FALSE(valide);
  EXPECT_EQ(Codes(), std::vector<int>{1080});
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TAB_VALIDER_TABLIER(2, 1, valide = true);
  EXPECT_TRUE(valide);  // missing deck: the flag is left
  EXPECT_EQ(Codes(), std::vector<int>{1010});

  struct Cas {
    const char* nom;
    std::vector<std::vector<double>> fonctions;
    int colonnes, type;
  };
  const Cas cas[] = {
      {"une ligne", {}, 1, TRQ_INF_SI::SI_1D},
      {"fonction constante", {{0.8}}, 1, TRQ_INF_SI::SI_1D},
      {"fonction lineaire", {{1.0, 2.0}}, 1, TRQ_INF_SI::SI_15D_LINEAIRE},
      {"fonction monotone", {{1.0, 2.0, 3.0}}, 1, TRQ_INF_SI::SI_15D_MONOTONE},
      {"fonction quelconque", {{1.0, 3.0, 2.0}}, 1, TRQ_INF_SI::SI_15D_QUELCONQUE},
      {"deux lignes", {{1.0, 2.0}}, 2, TRQ_INF_SI::SI_2D_LINEAIRE},
      {"trois lignes", {}, 3, TRQ_INF_SI::SI_2D_QUELCONQUE},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    TRQ_TAB_VIDER_TABLIER();
    TRQ_TAB_AJOUTER_SI(1);
    int k = 0;
    for (const auto& f : c.fonctions) TRQ_TAB_AJOUTER_REP_TRANS(++k, f);
    TRQ_MEM::TabR2 z;
    z.DIMENSIONNER(2, c.colonnes);
    for (int j = 1; j <= c.colonnes; ++j) {
      z(1, j) = 1.0;
      z(2, j) = 2.0 + j;
    }
    TRQ_TAB_SI_VAR_VALUER(std::vector<double>{0.0, 10.0}, z, 11);
    EXPECT_TRUE(Valider());
    EXPECT_EQ(Surface()->TYPE_SI, c.type);
    if (c.colonnes > 1) {
      EXPECT_EQ(Tablier()->NB_REP_TRANS, 0);  // several lines drop the functions
    }
    int type = -1;
    std::string texte;
    TRQ_TAB_SI_DONNER_TYPE(type, texte);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(texte, TRQ_INF_SI::INF_TEXTE_TYPE_SI(c.type));
  }
  // A warning stored earlier in the series fails a sound deck.
  TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
  TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(7010);
  EXPECT_FALSE(Valider());
  EXPECT_EQ(Codes(), (std::vector<int>{7010, 1080}));
}

TEST_F(TRQ_TAB_, PlusieursFonctionsDonnentUneSurface2D) {
  TablierDroite();
  // f1 (1, 2, 4) on [0, 4.5] (points 1 to 5), f2 (5, 4, 3, 2, 1) on [3, 8]
  // (points 4 to 9, over f1 where they overlap); points 10, 11 under none.
  const auto i1 = Table(2, {{0.0, 4.5}});
  const auto i2 = Table(2, {{3.0, 8.0}});
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{1.0, 2.0, 4.0}, 1, &i1);
  TRQ_TAB_AJOUTER_REP_TRANS(2, std::vector<double>{5.0, 4.0, 3.0, 2.0, 1.0}, 1, &i2);
  EXPECT_TRUE(Valider());
  const TRQ_T_SI* s = Surface();
  EXPECT_EQ(s->TYPE_SI, TRQ_INF_SI::SI_2D_QUELCONQUE);
  ASSERT_EQ(s->NB_LI, 5);
  EXPECT_EQ(std::vector<double>(s->P_Y_LI.VALEURS().begin(), s->P_Y_LI.VALEURS().end()),
            (std::vector<double>{0, 1, 2, 3, 4}));
  const std::vector<int> rangs(s->P_NUM_REP_TRANS.VALEURS().begin(), s->P_NUM_REP_TRANS.VALEURS().end());
  EXPECT_EQ(rangs, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 0}));
  const std::vector<double> f1{1.0, 1.5, 2.0, 3.0, 4.0};  // resampled to 5 values
  const std::vector<double> f2{5.0, 4.0, 3.0, 2.0, 1.0};
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 5; ++j) {
      const double z = 10.0 + (i - 1);
      const int f = rangs[static_cast<std::size_t>(i - 1)];
      const double c = f == 0 ? 1.0 : (f == 1 ? f1 : f2)[static_cast<std::size_t>(j - 1)];
      EXPECT_NEAR(s->P_Z_LI_CST(i, j), z * c, 1e-12) << i << " " << j;
    }
  // The variable-step line: x = 0 under f1, x = 10 under none.
  ASSERT_EQ(s->P_TAB_LI_VAR.TAILLE(), 5);
  EXPECT_EQ(s->P_TAB_LI_VAR(4).P_Z_LI_VAR(1), 30.0);
  EXPECT_EQ(s->P_TAB_LI_VAR(4).P_Z_LI_VAR(2), 20.0);
  EXPECT_EQ(Tablier()->NB_REP_TRANS, 0);  // the functions are spent
}

TEST_F(TRQ_TAB_, FonctionsAUnCoefficient) {
  TablierDroite();
  const auto i1 = Table(2, {{-5.0, 4.5}});  // from before the origin: from point 1
  const auto i2 = Table(2, {{6.0, 20.0}});  // past the end: to point 11
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{2.0}, 1, &i1);
  TRQ_TAB_AJOUTER_REP_TRANS(2, std::vector<double>{3.0}, 1, &i2);
  EXPECT_TRUE(Valider());
  const TRQ_T_SI* s = Surface();
  EXPECT_EQ(s->TYPE_SI, TRQ_INF_SI::SI_1D);
  EXPECT_EQ(Colonne(*s, 1), (std::vector<double>{20, 22, 24, 26, 28, 15, 48, 51, 54, 57, 60}));
  EXPECT_EQ(Tablier()->NB_REP_TRANS, 2);  // kept: the weights see them
  EXPECT_EQ(TAB_DONNER_POND_REP_TRANS(*Tablier(), 0.5, 2.0), 1.0);
}

TEST_F(TRQ_TAB_, PoidsTransversalDUneBande) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 2.0);
  TRQ_T_TABLIER& t = *Tablier();
  EXPECT_EQ(TAB_DONNER_POND_REP_TRANS(t, 0.5, 1.5), 1.5);  // no function: the width
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{0.5});
  EXPECT_EQ(TAB_DONNER_POND_REP_TRANS(t, 0.5, 1.5), 0.75);
  // c(y) = 1 + y on [0, 2]: the band [0.5, 1.5] weighs its mean 2 x 1.
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{1.0, 3.0});
  EXPECT_NEAR(TAB_DONNER_POND_REP_TRANS(t, 0.5, 1.0), 2.0, 1e-14);
  EXPECT_NEAR(TAB_DONNER_POND_REP_TRANS(t, 0.0, 2.0), 4.0, 1e-14);
  // From below the limit the function falls to 0 one step (2 m) before it:
  // 1 + y/2 over [-0.5, 0], then 1 + y over [0, 0.5].
  EXPECT_NEAR(TAB_DONNER_POND_REP_TRANS(t, -0.5, 1.0), 0.4375 + 0.625, 1e-14);
  // A piecewise-linear function: the band integral by trapezia.
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{0.0, 4.0, 0.0, 2.0, 2.0});  // step 0.5
  // Over [0.25, 1.75]: 0.75 + 1.0 + 0.5 + 0.5.
  EXPECT_NEAR(TAB_DONNER_POND_REP_TRANS(t, 0.25, 1.5), 2.75, 1e-12);
  TRQ_TAB_AJOUTER_REP_TRANS(2, std::vector<double>{1.0, 2.0});
  EXPECT_EQ(TAB_DONNER_POND_REP_TRANS(t, 0.0, 1.0), 0.0);
  EXPECT_EQ(Codes(), std::vector<int>{1060});
}

TEST_F(TRQ_TAB_, EffetPondereCoupeAuZero) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 8.0);
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{-1.0, 3.0});  // -1 + y/2, zero at 2
  TRQ_T_TABLIER& t = *Tablier();
  // [0, 2] weighs -1, [2, 8] weighs 9: the negative part takes A, the positive B.
  EXPECT_NEAR(TAB_EFFET_PONDERE_TRANS(t, true, 0.0, 8.0, 10.0, 1.0), -10.0 + 9.0, 1e-12);
  EXPECT_NEAR(TAB_EFFET_PONDERE_TRANS(t, false, 0.0, 8.0, 10.0, 1.0), -1.0 + 90.0, 1e-12);
  EXPECT_NEAR(TAB_EFFET_PONDERE_TRANS(t, true, 3.0, 8.0, 10.0, 1.0), 8.75, 1e-12);
  EXPECT_NEAR(TAB_EFFET_PONDERE_TRANS(t, true, 0.0, 2.0, 10.0, 1.0), -10.0, 1e-12);  // split, second part empty
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_TAB_, PoidsTransversalDUnCamion) {
  TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 4.0);
  TRQ_T_TABLIER& t = *Tablier();
  TRQ_CHA::TRQ_T_CAMION* bt = nullptr;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BT, bt);
  EXPECT_EQ(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.0, 1, 2.0), 1.0);
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{0.5, 1.5});
  EXPECT_DOUBLE_EQ(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.0, 1, 0.0), 0.5);
  EXPECT_DOUBLE_EQ(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.0, 1, 4.0), 1.5);
  EXPECT_DOUBLE_EQ(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.0, 1, 1.0), 0.75);
  // Three coefficients: the load-weighted mean of the function over the
  // wheels (at y +- 1, 0.6 m wide, plus the diffusion on each side).
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{1.0, 2.0, 3.0});  // 1 + y/2
  EXPECT_NEAR(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.1, 1, 1.5), 1.75, 1e-12);
  TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{0.0, 4.0, 0.0});  // tent 2y, 8 - 2y
  EXPECT_NEAR(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.0, 1, 2.0), 2.0, 1e-12);
  EXPECT_TRUE(Codes().empty());
  TRQ_TAB_AJOUTER_REP_TRANS(2, std::vector<double>{1.0, 2.0});
  EXPECT_EQ(TAB_DONNER_POND_TRANS_CAMION(t, *bt, 0.0, 0.0, 1, 2.0), 0.0);
  EXPECT_EQ(Codes(), std::vector<int>{1060});
}
