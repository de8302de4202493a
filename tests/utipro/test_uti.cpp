// The text utilities of the graphics library.
#include <gtest/gtest.h>

#include <string>

#include "utipro/UTI_MOD.hpp"

namespace {

using namespace UTI_MOD;

TEST(Uti, LongueurSignificativeEtDebutDuNomNu) {
  EXPECT_EQ(UTI_F_TAILLE_CHAINE_SANS_ESPACE("abc   ", 1), 3);
  EXPECT_EQ(UTI_F_TAILLE_CHAINE_SANS_ESPACE("     ", 1), 1);
  EXPECT_EQ(UTI_F_TAILLE_CHAINE_SANS_ESPACE("     ", 0), 0);
  struct Cas {
    std::string nom;
    int debut;
  };
  for (const Cas& c : {Cas{"param.gks", 1}, Cas{"dir\\sous\\nom.gks", 10}, Cas{"/a/b/nom.gks", 6},
                       Cas{"C:\\dir\\param.gks", 8},
                       // the character at the starting position itself is not examined
                       Cas{"rep\\", 1}}) {
    int p = UTI_F_TAILLE_CHAINE_SANS_ESPACE(c.nom, 1);
    UTI_QL_DEBUT_NOM_FIC(c.nom, p);
    EXPECT_EQ(p, c.debut) << c.nom;
  }
}

TEST(Uti, EntiersLusEtEcrits) {
  int n = 0;
  EXPECT_EQ(UTI_CV_TEXTE_ENTIER("  -12x", n), 2);
  EXPECT_EQ(n, -12);
  EXPECT_EQ(UTI_CV_TEXTE_ENTIER("+5", n), 0);
  struct Cas {
    int N, LG;
    std::string attendu;
    int resultat;
  };
  for (const Cas& c : {Cas{42, 5, "   42", 2}, Cas{42, -5, "42   ", 2}, Cas{-7, 3, " -7", 2},
                       Cas{123456, 4, "****", -6}}) {
    std::string t(5, '#');
    const int r = UTI_CV_ENTIER_TEXTE(c.N, std::span<char>(t.data(), t.size()), c.LG);
    EXPECT_EQ(r, c.resultat) << c.N;
    EXPECT_EQ(t.substr(0, c.attendu.size()), c.attendu) << c.N;
    EXPECT_EQ(t.substr(c.attendu.size()), std::string(5 - c.attendu.size(), '#')) << "beyond the field";
  }
}

TEST(Uti, ReelsLusEtEcrits) {
  float x = 0;
  EXPECT_EQ(UTI_CV_TEXTE_REEL_S("1.5E2", x), REEL_LU);
  EXPECT_FLOAT_EQ(x, 150.0f);
  EXPECT_EQ(UTI_CV_TEXTE_REEL_S("-.25", x), REEL_LU);
  EXPECT_FLOAT_EQ(x, -0.25f);
  EXPECT_EQ(UTI_CV_TEXTE_REEL_S("1.5E", x), REEL_EXPOSANT_VIDE);
  EXPECT_EQ(UTI_CV_TEXTE_REEL_S("1 2", x), REEL_CARACTERE);
  EXPECT_EQ(UTI_CV_TEXTE_REEL_S("", x), REEL_LONGUEUR);
  EXPECT_EQ(UTI_CV_TEXTE_REEL_S("1E99", x), REEL_EXPOSANT_GRAND);
  std::string t(8, ' ');
  EXPECT_EQ(UTI_CV_REEL_TEXTE(3.14159f, std::span<char>(t.data(), t.size()), 8, 3, 0), 8);
  EXPECT_EQ(t, "   3.142");
}

}  // namespace
