// The echo boxes of the screen driver: the menu rule of field widths, the
// shortening of fields, and a choice box laid out, drawn with its
// highlighted item and taken away again.
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSWECHO_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "fenetre_essai.hpp"

namespace {

using namespace qor_test_gks;
using namespace GKSWECHO_MOD;
using GKSATREN_MOD::GKSX_ATREN_G;
using GKSNCOOR_MOD::GKSX_NCOOR_G;
namespace T = GKSC_TRAME_MOD;

class Echo : public FenetreSansEcran {
 protected:
  void SetUp() override {
    FenetreSansEcran::SetUp();
    GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
    float x[2] = {0, 0.1f}, y[2] = {0, 0.1f};
    GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);  // the workstation's factors in force
    GKSATREN_MOD::GKSX_ATREN_P_INIT();
    for (const char* c : {"Un", "  Deux", " Trois", "   ", "Quatre"}) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(c);
    GKSX_NCOOR_G.CODE_FONCTION = 14;
  }
  static int pixel(int x, int y) { return T::GKSC_PIXEL(slot(), x, H - 1 - y); }
  static void primitive(int code) { GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code); }
};

TEST_F(Echo, LaRegleDesMenusEtLeRaccourcissement) {
  poste().LARG_ENV_CAR_ENTREE.fill(7);
  EXPECT_EQ(GKSX_WIN_P_QL_LARG_CHAMP(1), 14);  // "Un"
  EXPECT_EQ(GKSX_WIN_P_QL_LARG_CHAMP(2), 35);  // "  Deux": its first blank not measured
  EXPECT_EQ(GKSX_WIN_P_QL_LARG_CHAMP(3), 35);  // " Trois"
  EXPECT_EQ(GKSX_WIN_P_QL_LARG_CHAMP(4), 0);   // blanks only: emptied for good
  EXPECT_TRUE(GKSATREN_MOD::GKSX_ATREN_CHAMP(4).empty());
  GKSX_WIN_P_DEBORDE_CHAMP(5, 20);  // "Qua" is 21 wide: "Qu"
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_CHAMP(5), "Qu");
  GKSX_WIN_P_DEBORDE_CHAMP(1, 1);  // never below one character
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_CHAMP(1), "U");
  GKSX_NCOOR_G.CODE_FONCTION = 15;  // outside a choice the blanks count
  EXPECT_EQ(GKSX_WIN_P_QL_LARG_CHAMP(3), 42);
}

TEST_F(Echo, UneBoiteDeChoixSeDessineEtSEfface) {
  auto& a = GKSX_ATREN_G;
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  t.TAB_COULEUR_PRIM[std::size_t(t.NUM_COULEUR_PRIM)] = 2 * 256 + 1;  // background 2, text 1
  // The echo area: pixels 100..299 x 200..449 (y upwards).
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(100, 200, a.ZONE_ECHO[0], a.ZONE_ECHO[2]);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(299, 449, a.ZONE_ECHO[1], a.ZONE_ECHO[3]);
  const auto avant = T::GKSC_SURFACES[std::size_t(slot())].PIXELS;
  primitive(27);
  EXPECT_EQ(a.ZONE_PIXEL, (std::array<int, 4>{100, 200, 299, 449}));
  EXPECT_EQ(a.ECART, 2);
  EXPECT_EQ(a.HAUT_LIGNE, poste().HAUT_CAR + poste().BASE_CAR + 4);
  EXPECT_EQ(a.NB_VISIBLES, 5);  // all five items fit
  EXPECT_EQ(a.HAUT_BOITE, 5 * a.HAUT_LIGNE);
  auto largeur = [&](std::string_view t) {
    int w = 0;
    for (const char c : t) w += poste().LARG_ENV_CAR_ENTREE[static_cast<unsigned char>(c)];
    return w;
  };
  const int large = std::max({largeur("Un"), largeur(" Deux"), largeur("Trois"), largeur("Quatre")});
  EXPECT_EQ(a.LARG_BOITE, large + 4);  // the widest item and its spaces
  EXPECT_EQ(a.X_BOITE, 100);
  EXPECT_EQ(a.Y_BOITE, 449);
  EXPECT_EQ(a.COUL_FOND, 2);
  EXPECT_EQ(a.COUL_TEXTE, 1);
  primitive(29);
  EXPECT_EQ(pixel(100, 449), 2);
  EXPECT_EQ(pixel(100 + a.LARG_BOITE - 1, 449 - a.HAUT_BOITE + 1), 2);
  EXPECT_EQ(pixel(100 + a.LARG_BOITE, 449), 0);
  a.PREM_LIGNE = 1;
  a.DERN_LIGNE = 5;
  a.CHOIX = 2;
  primitive(33);
  const int y2 = a.Y_TEXTE - a.HAUT_LIGNE;  // top row of the second line
  EXPECT_EQ(pixel(a.X_TEXTE, y2), 1);       // reversed: the text colour as background
  EXPECT_EQ(pixel(a.X_TEXTE, a.Y_TEXTE), 2);
  // Another item highlighted: the second line goes back to normal.
  GKSX_NCOOR_G.PARAM_ENTREE = 3;
  primitive(32);
  primitive(33);
  EXPECT_EQ(pixel(a.X_TEXTE, y2), 2);
  EXPECT_EQ(pixel(a.X_TEXTE, y2 - a.HAUT_LIGNE), 1);
  // The end of the request puts the screen back.
  primitive(28);
  EXPECT_EQ(T::GKSC_SURFACES[std::size_t(slot())].PIXELS, avant);
}

}  // namespace
