// The generalised-stress definitions listed (lines written out from their
// layouts) and the table of requested generalised stresses.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandeEssai.hpp"
#include "Comb_Charg/MDL_LISTER_CTRG.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Comb_Charg/QOR_LECT_TE_CTRG_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/PRS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

using namespace essai_comb;
namespace G = QOR_CTRG_CONTR_GEN_MOD;

namespace {

// Stores a plane-frame definition: bar 1 constant (1, 2, 3, 4), bar 2 none,
// bar 3 parabolic with Fx (1, 3, 2) and Ct -1 at the extremity.
void stocker_definition(std::int32_t numero, const std::string& titre, int type_pb = 210) {
  G::CONT_GEN_STR d;
  int ier = -1;
  G::QOR_CTRG_ALLOUER_NB_BAR(d, 3, ier);
  G::QOR_CTRG_FIXER_TITRE(d, titre);
  G::QOR_CTRG_FIXER_PARAM(d, type_pb, std::nullopt);
  const std::vector<std::pair<int, std::vector<double>>> barres = {
      {2, {1, 2, 3, 4}}, {0, {}}, {4, {1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, -1}}};
  for (int i = 1; i <= 3; ++i) {
    const auto& [type, c] = barres[std::size_t(i - 1)];
    G::QOR_CTRG_FIXER_TYP_CONTRG(d, i, type);
    bool ok = true;
    G::QOR_CTRG_CREER_NCOEFFS(d, i, G::QOR_CTRG_NB_COEFFS(type, 3), ok);
    for (std::size_t j = 0; j < c.size(); ++j) G::QOR_CTRG_FIXER_COEF(d, i, std::int32_t(j + 1), c[j]);
  }
  G::QOR_CTRG_ECRIRE_EN_BD(d, numero, ier);
  ASSERT_EQ(ier, 0);
}

class Liste : public CommandeEssai {
 protected:
  std::string fichier;
  void SetUp() override {
    CommandeEssai::SetUp();
    type_pb(210);
    PRS_MOD::PRS_LST_NUM_EXT_BAR = {10, 20, 30};
    fichier = (std::filesystem::current_path() / "liste_ctrg").string();
  }
  void TearDown() override {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING, true);
    CommandeEssai::TearDown();
  }
  // Lists on a file without page headers; returns its lines.
  std::vector<std::string> lister(std::vector<double> numeros, int& ier) {
    GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(fichier.size()), fichier, CAR_MOD::CAR,
                                           ier);
    int pagination = 0, page = 0, unite = UNITES_MOD::UNITE_LISTING;
    GST_DEF_LECTURE_FORMAT_NUMFICH(1, pagination, page, unite);
    DEC_MOD::TVD_ICLE(12) = 1;
    MDL_LISTER_CTRG(unite, std::int32_t(numeros.size()), numeros, 10, CAR_MOD::CAR, KA(), ier);
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
    std::ifstream f(fichier);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
  }
};

std::string G125(double x) { return FMT_FORTRAN_MOD::FMT_G(x, 12, 5); }
// A set of coefficients as the listing writes it: G12.5 joined by one blank.
std::string jeu(std::initializer_list<double> c) {
  std::string r;
  for (double x : c) r += (r.empty() ? "" : " ") + G125(x);
  return r;
}

TEST_F(Liste, DefinitionsByNumberWithTheirBarsAndTheMissingOnes) {
  stocker_definition(3, "Moment reduit");
  int ier = -1;
  const auto lignes = lister({3.9, 8}, ier);  // 3.9 lists definition 3
  EXPECT_EQ(ier, 0);
  const std::vector<std::string> attendu = {
      " --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     3 ---",
      "",
      " Titre : Moment reduit",
      " ",
      // "Barre", then the labels at columns 13, 26, 39, 52 (55 characters),
      // after the blank that starts a local title line; 55 with its trailing blanks.
      " Barre       Fx           Fy           Mz           Ct  ",
      "       10   " + jeu({1, 2, 3, 4}),
      "       30 Or" + jeu({1, 0, 0, 0}),
      "          Mi" + jeu({3, 0, 0, 0}),
      "          Ex" + jeu({2, 0, 0, -1}),
      "",
      " --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     8 ---",
      "",
      "                    Non defini",
      "",
  };
  EXPECT_EQ(lignes, attendu);
}

TEST_F(Liste, EveryStoredDefinitionWhenNoNumberIsGiven) {
  // A long title continues on a second line; an empty title prints none.
  const std::string long_titre(75, 'x');
  stocker_definition(5, long_titre);
  stocker_definition(2, "");
  int ier = -1;
  const auto lignes = lister({}, ier);
  EXPECT_EQ(ier, 0);
  ASSERT_GE(lignes.size(), 14u);
  EXPECT_EQ(lignes[0], " --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     2 ---");
  EXPECT_EQ(lignes[2], " Barre       Fx           Fy           Mz           Ct  ");
  EXPECT_EQ(lignes[8], " --- DEFINITION DES COEFFIENTS DE LA CONTRAINTE :     5 ---");
  EXPECT_EQ(lignes[10], " Titre : " + std::string(71, 'x'));
  EXPECT_EQ(lignes[11], " Titre : xxxx");
  EXPECT_EQ(lignes[12], " ");
  // Nothing is listed while the item is not asked for.
  DEC_MOD::TVD_ICLE(12) = 0;
  std::vector<double> v;
  MDL_LISTER_CTRG(UNITES_MOD::UNITE_CONSOLE, 0, v, 10, CAR_MOD::CAR, KA(), ier);
  EXPECT_EQ(ier, 0);
}

TEST_F(Liste, TheTableOfRequestedGeneralisedStresses) {
  stocker_definition(4, "quatre");
  stocker_definition(9, "neuf");
  // Plane frame, definitions 4 and 9: 1 2 3 1 2 1 2 3 1 2 21 22, then 0.
  std::array<std::int32_t, 14> t{};
  t.fill(-1);
  std::array<G::CONT_GEN_STR, 2> defs;
  int ier = 0;
  const std::array<std::int32_t, 2> numeros = {4, 9};
  QOR_LECT_TE_CTRG_MOD::QOR_LECT_TE_CTRG(numeros, t, defs, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(t, (std::array<std::int32_t, 14>{1, 2, 3, 1, 2, 1, 2, 3, 1, 2, 21, 22, 0, 0}));
  EXPECT_EQ(std::string(defs[0].TITRE->begin(), defs[0].TITRE->end()), "quatre");
  EXPECT_EQ(std::string(defs[1].TITRE->begin(), defs[1].TITRE->end()), "neuf");
  // Space frame, one definition; a number not stored stops the reading.
  type_pb(310);
  std::array<std::int32_t, 22> e{};
  const std::array<std::int32_t, 2> avec_absent = {7, 4};
  QOR_LECT_TE_CTRG_MOD::QOR_LECT_TE_CTRG(avec_absent, e, defs, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(e, (std::array<std::int32_t, 22>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 21, 22}));
  EXPECT_EQ(defs[0].NB_BAR, 0);
  EXPECT_EQ(defs[1].NB_BAR, 0);  // stays empty after the missing one
  // No number: the ordinary codes only, the status as passed.
  ier = 5;
  QOR_LECT_TE_CTRG_MOD::QOR_LECT_TE_CTRG({}, e, {}, ier);
  EXPECT_EQ(ier, 5);
  EXPECT_EQ(e[19], 4);
  EXPECT_EQ(e[20], 0);
}

}  // namespace
