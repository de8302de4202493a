// The text box, scroll bars and control button of the screen driver's echo
// boxes, and the valuator's labels: layouts worked out by hand for a
// display of 3.2 pixels per mm across and 600 / 210 per mm up, an input
// font 7 pixels wide and 14 + 3 high, then checked pixel by pixel on the
// raster.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "Gksfen/GKSC_CONSOLE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSWECHO_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "fenetre_essai.hpp"

#include <unistd.h>

namespace {

using namespace qor_test_gks;
using GKSATREN_MOD::GKSX_ATREN_G;
using GKSNCOOR_MOD::GKSX_NCOOR_G;
namespace T = GKSC_TRAME_MOD;

constexpr int TEXTE = 1, FOND = 2, BARRE = 4;               // echo colours of the tests
constexpr int CLAIR = 7, CLAIR_INT = 15, SOMBRE = 0, SOMBRE_INT = 8;  // default edge colours

class Boites : public FenetreSansEcran {
 protected:
  void SetUp() override {
    FenetreSansEcran::SetUp();
    GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
    float x[2] = {0, 0.1f}, y[2] = {0, 0.1f};
    GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);  // the workstation's factors in force
    auto& p = GKSPRED_MOD::GKSX_ATRPI_G;
    p.ENTIER_PILOTE[3] = 800;
    p.ENTIER_PILOTE[4] = 600;
    p.REEL_PILOTE[1] = 0.25f;  // 6.4 mm = 20 px, 2 mm = 6 px across
    p.REEL_PILOTE[2] = 0.21f;  // 6.4 mm = 18 px, 2 mm = 5 px, 1 mm = 2 px up
    p.NB_ENTIER = 12;          // default edge colours
    poste().LARG_ENV_CAR_ENTREE.fill(7);
    poste().HAUT_CAR = 14;
    poste().BASE_CAR = 3;
    auto& t = GKSDETA_MOD::GKSX_ATRES_G;
    t.TAB_COULEUR_PRIM[std::size_t(t.NUM_COULEUR_PRIM)] = FOND * 256 + TEXTE;
    t.TAB_COULEUR_PRIM[6] = BARRE;
    GKSATREN_MOD::GKSX_ATREN_P_INIT();
  }
  static int pixel(int x, int y) { return T::GKSC_PIXEL(slot(), x, H - 1 - y); }
  static void primitive(int code) { GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code); }
  // The echo area from pixel columns x0..x1 and rows y0..y1 (y upwards).
  static void zone(int x0, int y0, int x1, int y1) {
    auto& a = GKSX_ATREN_G;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(x0, y0, a.ZONE_ECHO[0], a.ZONE_ECHO[2]);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(x1, y1, a.ZONE_ECHO[1], a.ZONE_ECHO[3]);
  }
  static void texte(const std::string& s) {
    auto& t = GKSDETA_MOD::GKSX_ATRES_G;
    std::copy(s.begin(), s.end(), t.TEXTE_ES.begin());
    t.LONG_TEXTE = int(s.size());
  }
};

// Ten items in a framed choice box three lines high: the bar beside the
// items, its arrow buttons and the thumb of items 4 to 6.
TEST_F(Boites, AscenseurVerticalDUnMenu) {
  auto& a = GKSX_ATREN_G;
  for (int i = 1; i <= 10; ++i) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP("Article " + std::to_string(i % 10));
  GKSX_NCOOR_G.CODE_FONCTION = 14;
  a.CADRE = a.ASCENSEUR = a.ECHO = true;
  zone(100, 200, 299, 275);  // 200 x 76: frame 8, three lines of 21, 5 rows spare
  primitive(27);
  ASSERT_EQ(a.HAUT_LIGNE, 21);
  EXPECT_EQ(a.NB_VISIBLES, 3);
  EXPECT_EQ(a.HAUT_BOITE, 71);
  EXPECT_TRUE(a.ASC_AFFICHE);
  EXPECT_EQ(a.EPAIS_ASC, 20);
  EXPECT_EQ(a.LARG_BOITE, 95);  // 63 of text + 4 + the bar's 20, + the frame's 8
  EXPECT_EQ(a.LARG_UTILE, 67);  // less the bar
  // Bar: columns 172..192, rows 207..273; buttons 18 rows; track 64 - 36.
  EXPECT_EQ(a.ASC_GAUCHE, 172);
  EXPECT_EQ(a.ASC_DROITE, 192);
  EXPECT_EQ(a.ASC_HAUT, 273);
  EXPECT_EQ(a.ASC_BAS, 207);
  EXPECT_EQ(a.ASC_FIN_BOUTON1, 255);
  EXPECT_EQ(a.ASC_DEB_BOUTON2, 225);
  EXPECT_EQ(a.LONG_COURSE, 28);
  primitive(29);
  EXPECT_EQ(pixel(180, 273), CLAIR);       // upper button: raised
  EXPECT_EQ(pixel(180, 272), CLAIR_INT);
  EXPECT_EQ(pixel(180, 255), SOMBRE);
  EXPECT_EQ(pixel(182, 264), 0);           // the up arrow, apex row 266, base row 263
  EXPECT_EQ(pixel(178, 266), CLAIR);       // beside the apex
  EXPECT_EQ(pixel(182, 217), 0);           // the down arrow, base row 218, apex row 215
  a.PREM_LIGNE = 4;
  a.DERN_LIGNE = 6;
  a.CHOIX = 0;
  primitive(33);
  // Thumb: 3 x 28 / 10 = 8 rows below the track's top (254), 4 x 28 / 10 =
  // 11 rows above its bottom (226).
  EXPECT_EQ(a.ASC_DEB_CURSEUR, 246);
  EXPECT_EQ(a.ASC_FIN_CURSEUR, 237);
  EXPECT_EQ(pixel(182, 247), CLAIR);  // track
  EXPECT_EQ(pixel(182, 246), CLAIR);
  EXPECT_EQ(pixel(182, 245), CLAIR_INT);
  EXPECT_EQ(pixel(182, 238), SOMBRE_INT);
  EXPECT_EQ(pixel(182, 237), SOMBRE);
  EXPECT_EQ(pixel(182, 236), CLAIR);
  EXPECT_EQ(pixel(171, 250), FOND);  // the item lines stop short of the bar
  // Scrolled to the end: items 8 to 10, the thumb at the bottom of the track.
  a.PREM_LIGNE = 8;
  a.DERN_LIGNE = 10;
  primitive(33);
  EXPECT_EQ(a.ASC_DEB_CURSEUR, 254 - 7 * 28 / 10);
  EXPECT_EQ(a.ASC_FIN_CURSEUR, 226);
  EXPECT_EQ(pixel(182, 246), CLAIR);  // the old thumb gone
  EXPECT_EQ(pixel(182, 237), CLAIR);
  EXPECT_EQ(pixel(182, 226), SOMBRE);
}

// A bar too short for two buttons of 6.4 mm: half the room each, no track.
TEST_F(Boites, AscenseurTropCourt) {
  auto& a = GKSX_ATREN_G;
  for (int i = 1; i <= 4; ++i) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP("Article");
  GKSX_NCOOR_G.CODE_FONCTION = 14;
  a.CADRE = a.ASCENSEUR = true;
  zone(100, 200, 299, 240);  // one line, box 29 high: room 29 - 4 - 2 - 1 = 22
  primitive(27);
  ASSERT_EQ(a.NB_VISIBLES, 1);
  EXPECT_EQ(a.LONG_COURSE, 0);
  EXPECT_EQ(a.ASC_FIN_BOUTON1, a.ASC_HAUT - 11);
  EXPECT_EQ(a.ASC_DEB_BOUTON2, a.ASC_BAS + 11);
  primitive(29);
  a.PREM_LIGNE = a.DERN_LIGNE = 2;
  const auto avant = T::GKSC_SURFACES[std::size_t(slot())].PIXELS;
  GKSWECHO_MOD::GKSX_WIN_P_AFFICHE_CONTREPOIDS_VER();  // nothing to draw
  EXPECT_EQ(T::GKSC_SURFACES[std::size_t(slot())].PIXELS, avant);
}

// Field texts kept in two buffered files (texts, and per field its byte
// position and length): a choice box measured, shortened and drawn from
// them, the shortening stored back in the index.
TEST_F(Boites, ChampsLusDansLesFichiers) {
  namespace E = GKSESF_MOD;
  namespace fs = std::filesystem;
  auto& a = GKSX_ATREN_G;
  const fs::path dossier = fs::temp_directory_path() / ("qor_champs_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  int st = 0, textes = 0, index = 0;
  E::ESF_NOM_ESF_OUVRIR_FIC(62, (dossier / "t.bin").string(), E::ESF_NOUVEAU, 1, st, textes);
  E::ESF_NOM_ESF_OUVRIR_FIC(63, (dossier / "i.bin").string(), E::ESF_NOUVEAU, 1, st, index);
  ASSERT_GT(textes, 0);
  ASSERT_GT(index, 0);
  // Field 1 "Oui" at byte 1100, field 2 "   " at 1, field 3 a long item at 2000.
  const std::string longue(60, 'L');
  E::ESF_NOM_ESF_ECRIRE_FIC_CARACTERE(textes, std::span<const char>("Oui", 3), 1100, 3);
  E::ESF_NOM_ESF_ECRIRE_FIC_CARACTERE(textes, std::span<const char>("   ", 3), 1, 3);
  E::ESF_NOM_ESF_ECRIRE_FIC_CARACTERE(textes, std::span<const char>(longue.data(), 60), 2000, 60);
  const std::int32_t table[6] = {1100, 3, 1, 3, 2000, 60};
  E::ESF_NOM_ESF_ECRIRE_FIC_ENTIER4(index, table, 1, 6);
  a.FIC_TEXTE = textes;
  a.FIC_INDEX = index;
  a.NB_CHAMP = 3;
  GKSX_NCOOR_G.CODE_FONCTION = 14;
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_CHAMP(1), "Oui");
  EXPECT_EQ(GKSWECHO_MOD::GKSX_WIN_P_QL_LARG_CHAMP(3), 420);
  zone(100, 200, 299, 449);  // 200 wide: items cut to 196
  primitive(27);
  EXPECT_EQ(a.LARG_BOITE, 200);
  std::int32_t lu[6] = {};
  E::ESF_NOM_ESF_LIRE_FIC_ENTIER4(index, lu, 1, 6, st);
  EXPECT_EQ(lu[3], 0);            // the blank item emptied for good
  EXPECT_EQ(lu[5], 196 / 7);      // 28 characters kept
  EXPECT_EQ(lu[4], 2000);         // where it starts is unchanged
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_CHAMP(3), longue.substr(0, 28));
  EXPECT_TRUE(GKSATREN_MOD::GKSX_ATREN_CHAMP(2).empty());
  primitive(29);
  a.PREM_LIGNE = 1;
  a.DERN_LIGNE = 3;
  a.CHOIX = 1;
  primitive(33);
  EXPECT_EQ(pixel(a.X_TEXTE, a.Y_TEXTE), TEXTE);  // "Oui" highlighted
  E::ESF_NOM_ESF_FERMER_FIC(textes, E::ESF_SUPPRIMER);
  E::ESF_NOM_ESF_FERMER_FIC(index, E::ESF_SUPPRIMER);
  a.FIC_TEXTE = a.FIC_INDEX = 0;
  fs::remove_all(dossier);
}

class BoiteTexte : public Boites {
 protected:
  // A framed string box 200 x 80 at (100, 300) with its scroll bar and its
  // control button; the string input's starting values.
  void SetUp() override {
    Boites::SetUp();
    auto& a = GKSX_ATREN_G;
    GKSX_NCOOR_G.CODE_FONCTION = 15;
    a.CADRE = a.ASCENSEUR = a.BOUTON = a.ECHO = true;
    zone(100, 300, 299, 379);
    a.PREM_CAR = a.DERN_CAR = a.PREM_CAR_AFF = 1;
    a.CURSEUR_AFF = a.X_CURSEUR = -1;
    a.ETAT_SELECTION = 2;
  }
  // One drawing as the string input does it.
  static void dessiner(int curseur) {
    GKSX_ATREN_G.CURSEUR = curseur;
    primitive(35);
    GKSX_ATREN_G.CURSEUR_AFF = curseur;
  }
  static constexpr int YT = 376;  // top row of the line
};

TEST_F(BoiteTexte, GeometrieEtBoiteVide) {
  auto& a = GKSX_ATREN_G;
  texte("");
  a.ANCRE = 1;
  primitive(27);
  ASSERT_EQ(a.HAUT_LIGNE, 19);
  EXPECT_EQ(a.HAUT_BOITE, 25 + 18);  // line and frame, then the bar
  EXPECT_EQ(a.LARG_BOITE, 200);      // always the area's width
  EXPECT_EQ(a.Y_TEXTE, YT);
  EXPECT_EQ(a.X_TEXTE, 103);
  EXPECT_EQ(a.ASC_GAUCHE, 102);
  EXPECT_EQ(a.ASC_DROITE, 297);
  EXPECT_EQ(a.ASC_BAS, 339);
  EXPECT_EQ(a.ASC_HAUT, 357);
  EXPECT_EQ(a.ASC_FIN_BOUTON1, 122);
  EXPECT_EQ(a.ASC_DEB_BOUTON2, 277);
  EXPECT_EQ(a.LONG_COURSE, 154);
  EXPECT_TRUE(a.BOUTON_AFFICHE);
  EXPECT_EQ(a.LARG_BOUTON, 20);
  EXPECT_EQ(a.X_BOUTON, 277);
  EXPECT_EQ(a.LARG_UTILE, 194 - 21);
  primitive(29);
  // The control button: raised, its arrow pointing down (base row 360, apex 357).
  EXPECT_EQ(pixel(285, 377), CLAIR);
  EXPECT_EQ(pixel(285, 339), SOMBRE);
  EXPECT_EQ(pixel(287, 359), 0);
  EXPECT_EQ(pixel(287, 362), CLAIR);
  // The left arrow of the scroll bar: base column (122 + 102 + 4) / 2 = 114, apex 111.
  EXPECT_EQ(pixel(113, 348), 0);
  EXPECT_EQ(pixel(108, 348), CLAIR);
  dessiner(1);
  EXPECT_EQ(a.PREM_CAR, 1);
  EXPECT_EQ(a.DERN_CAR, 1);
  EXPECT_EQ(a.X_CURSEUR, 105);  // the insertion bar at the start of the line
  for (int y : {YT, YT - 18}) EXPECT_EQ(pixel(105, y), TEXTE) << y;
  EXPECT_EQ(pixel(105, YT - 19), CLAIR);
  EXPECT_EQ(pixel(106, YT), FOND);
}

// Typing at the end of a text wider than the box keeps the cursor at the
// right edge; going back before the first character shown puts about a
// fifth of the width before it.
TEST_F(BoiteTexte, LaVueSuitLeCurseur) {
  auto& a = GKSX_ATREN_G;
  texte(std::string(40, 'x'));  // 280 pixels; room 173 - 3 = 170
  a.ANCRE = 41;
  primitive(27);
  primitive(29);
  dessiner(40);
  a.CURSEUR_AFF = 40;
  dessiner(41);
  EXPECT_EQ(a.DERN_CAR, 41);
  EXPECT_EQ(a.PREM_CAR, 17);  // 280 - 7 x 16 = 168 <= 170
  EXPECT_EQ(a.X_CURSEUR, 105 + 280 - 112);
  EXPECT_EQ(pixel(273, YT), TEXTE);
  // Thumb: 154 x 112 / 287 = 60.1 from the track's left end (123), to its right end.
  EXPECT_EQ(a.ASC_DEB_CURSEUR, 183);
  EXPECT_EQ(a.ASC_FIN_CURSEUR, 276);
  EXPECT_EQ(pixel(184, 348), CLAIR_INT);
  EXPECT_EQ(pixel(182, 348), CLAIR);
  EXPECT_EQ(pixel(275, 348), SOMBRE_INT);
  dessiner(10);
  EXPECT_EQ(a.PREM_CAR, 5);   // P(10) - P(5) = 35 > 170 / 5
  EXPECT_EQ(a.DERN_CAR, 29);  // 24 characters = 168
  EXPECT_EQ(a.X_CURSEUR, 105 + 35);
  EXPECT_EQ(pixel(140, YT), TEXTE);
  EXPECT_EQ(pixel(273, YT), FOND);  // the old bar gone with the rest of the line
  EXPECT_EQ(a.ASC_DEB_CURSEUR, 123 + 15);  // 154 x 28 / 287 = 15.02
  EXPECT_EQ(a.ASC_FIN_CURSEUR, 276 - 45);  // 154 x (287 - 203) / 287 = 45.07
}

// A selection grown and shrunk by one character with the view unchanged:
// only that character changes colour.
TEST_F(BoiteTexte, LaSelectionSeRepeintParCaractere) {
  auto& a = GKSX_ATREN_G;
  texte(std::string(40, 'x'));
  a.ANCRE = 41;
  primitive(27);
  primitive(29);
  dessiner(10);
  ASSERT_EQ(a.PREM_CAR, 1);
  a.ETAT_SELECTION = 0;
  a.ANCRE = 10;
  dessiner(11);  // [10, 11) selected: columns 105 + 63 .. + 6
  EXPECT_EQ(pixel(168, YT), TEXTE);
  EXPECT_EQ(pixel(174, YT), TEXTE);
  EXPECT_EQ(pixel(175, YT), FOND);
  dessiner(12);
  EXPECT_EQ(pixel(175, YT), TEXTE);
  EXPECT_EQ(pixel(181, YT), TEXTE);
  EXPECT_EQ(pixel(182, YT), FOND);
  dessiner(11);  // back: character 11 plain again, 10 still selected
  EXPECT_EQ(pixel(175, YT), FOND);
  EXPECT_EQ(pixel(168, YT), TEXTE);
  EXPECT_EQ(a.X_CURSEUR, 1);  // no insertion bar with a selection
}

// A text box without frame: a single line in colour 0 left of its button.
TEST_F(BoiteTexte, BoutonSansCadre) {
  auto& a = GKSX_ATREN_G;
  a.CADRE = false;
  a.ASCENSEUR = false;
  texte("");
  primitive(27);
  EXPECT_EQ(a.X_BOUTON, 100 + 200 - 1 - 20);
  primitive(29);
  EXPECT_EQ(pixel(279, 370), SOMBRE);
  EXPECT_EQ(pixel(280, 370), CLAIR);
  EXPECT_EQ(pixel(279, a.Y_TEXTE), CLAIR);  // the line stops one row short of the top
}

// Valuator layouts: the bar, the value and the two labels, by options.
// Value "50" (16 with its spaces), labels "0" (9) and "100" (23); bar 100 x 10;
// the bar's margin 1 mm = 2 px; no frame; line 19.
struct CasValeur {
  int options;
  int larg_boite, haut_boite, x_barre, y_barre;  // y_barre from the box top (199)
};

class Valeur : public Boites, public ::testing::WithParamInterface<CasValeur> {
 protected:
  void SetUp() override {
    Boites::SetUp();
    auto& a = GKSX_ATREN_G;
    for (const char* c : {"50", "0", "100"}) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(c);
    GKSX_NCOOR_G.CODE_FONCTION = 16;
    a.ECHO = true;
    a.LARG_BARRE = 100;
    a.HAUT_BARRE = 10;
    zone(100, 100, 399, 199);
  }
};

TEST_P(Valeur, Disposition) {
  const CasValeur& c = GetParam();
  auto& a = GKSX_ATREN_G;
  a.OPTIONS = c.options;
  primitive(27);
  EXPECT_EQ(a.LARG_BOITE, c.larg_boite);
  EXPECT_EQ(a.HAUT_BOITE, c.haut_boite);
  EXPECT_EQ(a.X_BARRE - 100, c.x_barre);
  EXPECT_EQ(199 - a.Y_BARRE, c.y_barre);
  primitive(29);
  primitive(33);
  // The bar where the layout put it, the box background around it.
  EXPECT_EQ(pixel(a.X_BARRE, a.Y_BARRE), BARRE);
  EXPECT_EQ(pixel(a.X_BARRE + 99, a.Y_BARRE - 9), BARRE);
  EXPECT_EQ(pixel(a.X_BARRE + 100, a.Y_BARRE), FOND);
}

INSTANTIATE_TEST_SUITE_P(
    Boites, Valeur,
    ::testing::Values(
        // Labels on the value line: value 19 + margins 4 + bar 10; the bar under the value.
        CasValeur{0, 104, 33, 2, 21},
        // Bit 0x1000 alone: labels on a line of their own at the top, the value at the bottom.
        CasValeur{0x1000, 104, 52, 2, 21},
        // Bit 0x4000 alone: labels at the bottom, the bar under the value.
        CasValeur{0x4000, 104, 52, 2, 21},
        // Label column right of the bar (0x8000): 104 + 23 wide; two label
        // lines under the value line, the bar centred on them.
        CasValeur{0x8000, 127, 57, 2, 21 + (38 - 10) / 2 - 2},
        // Label column left of the bar (0x8000 | 0x4000).
        CasValeur{0x8000 | 0x4000, 127, 57, 25, 21 + (38 - 10) / 2 - 2},
        // Value beside the bar, right of it (0x2000): 104 + 16 wide, one line
        // high; the labels on a line of their own at the top.
        CasValeur{0x2000, 120, 38, 2, 2 + 19},
        // Value left of the bar (0x2000 | 0x1000): the bar after it at 2 + 16;
        // the labels' line at the top.
        CasValeur{0x2000 | 0x1000, 120, 38, 2 + 16, 2 + 19},
        // 0x2000 | 0x4000: the labels' line at the bottom; the bar centred in
        // the value line at the top, (19 - 10) / 2 = 4.
        CasValeur{0x2000 | 0x4000, 120, 38, 2, (19 - 10) / 2},
        // Value and the two labels in one column right of the bar (0x2000 |
        // 0x8000): 104 + max(9, 23) wide, three lines, the bar centred in them.
        CasValeur{0x2000 | 0x8000, 127, 3 * 19, 2, (3 * 19 - 10) / 2},
        // The labels' column beside the value and the bar, two lines high:
        // 104 + 16 + 23 wide; value left of the bar (0x1000) puts it at
        // 2 + 16, labels left of both (0x4000) at 143 - 104 - 16 + 2.
        CasValeur{0x2000 | 0x8000 | 0x1000, 143, 2 * 19, 2 + 16, (2 * 19 - 10) / 2},
        CasValeur{0x2000 | 0x8000 | 0x4000, 143, 2 * 19, 143 - 104 - 16 + 2, (2 * 19 - 10) / 2}));

// The labels drawn: on the value line, left-aligned at the text's left and
// right-aligned at the box's right margin.
TEST_F(Valeur, EtiquettesSurLaLigneDeLaValeur) {
  auto& a = GKSX_ATREN_G;
  primitive(27);
  primitive(29);
  primitive(33);
  auto encre = [&](int x0, int x1) {  // text ink in columns x0..x1 of the value line
    for (int x = x0; x <= x1; ++x)
      for (int y = a.Y_TEXTE; y > a.Y_TEXTE - a.HAUT_LIGNE; --y)
        if (pixel(x, y) == TEXTE) return true;
    return false;
  };
  EXPECT_TRUE(encre(101, 108));   // "0" from column 100 + 1
  EXPECT_TRUE(encre(144, 160));   // "50" centred on 152: from 152 + 1 - 9
  EXPECT_TRUE(encre(181, 203));   // "100" ending 1 + 1 left of 204
  EXPECT_FALSE(encre(112, 140));
  EXPECT_FALSE(encre(166, 178));
}

// The terminal's end-of-program behaviour: another value refused, the
// message kept to its NUL, the questions answered without a terminal.
TEST(Terminal, ComportementDeFin) {
  namespace C = GKSC_CONSOLE_MOD;
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(3, " ");
  EXPECT_EQ(C::GKSC_QL_COMPORTEMENT_FIN(), 3);
  EXPECT_EQ(C::GKSC_QL_MESSAGE(1), "Fin du programme");  // a blank message changes nothing
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(4, std::string("Calcul fini\0reste", 17));
  EXPECT_EQ(C::GKSC_QL_COMPORTEMENT_FIN(), 3);
  EXPECT_EQ(C::GKSC_QL_MESSAGE(1), "Calcul fini");
  std::istringstream rien;
  std::ostringstream sortie;
  EXPECT_TRUE(C::GKSC_FIN_PROGRAMME(0, rien, sortie, false));  // no wait without a terminal
  EXPECT_NE(sortie.str().find("fermées avec le programme"), std::string::npos);
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(1, "");
  std::istringstream non("n\n\n");
  sortie.str("");
  EXPECT_TRUE(C::GKSC_FIN_PROGRAMME(1, non, sortie, true));
  EXPECT_NE(sortie.str().find("Calcul fini (code de sortie 1)"), std::string::npos);
  EXPECT_NE(sortie.str().find("(O/N) N"), std::string::npos);
  EXPECT_NE(sortie.str().find("Entrée pour les fermer"), std::string::npos);
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(2, "Fin du programme");
}

// The end of the program carries the behaviour out only while a window
// workstation is open; the program's own behaviour, 2, closes them without
// a word.
class FinTerminal : public FenetreSansEcran {
 protected:
  static std::string fin() {
    ::testing::internal::CaptureStdout();
    GKSWIN_MOD::GKS_FIN_TERMINAL(1);
    std::cout.flush();
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(FinTerminal, LeComportementNeSAppliqueQuAuxFenetresOuvertes) {
  if (::isatty(0)) GTEST_SKIP() << "standard input is a terminal: the question would wait for it";
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(2, " ");
  EXPECT_EQ(fin(), "");
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(1, "Calcul fini");
  const std::string s = fin();
  EXPECT_NE(s.find(" Calcul fini (code de sortie 1)"), std::string::npos) << s;
  EXPECT_NE(s.find(" Fermer les fenêtres graphiques ? (O/N) O"), std::string::npos) << s;
  GKSPOST_MOD::GKS_FERMER_POSTE(1);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  EXPECT_EQ(fin(), "");  // no window left: nothing asked
  GKSWIN_MOD::GKS_PARAMETRER_TERMINAL(2, "Fin du programme");
}

}  // namespace
