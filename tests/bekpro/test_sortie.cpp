// Output through the layer: a primitive drawn once into each active
// transformation, in priority order, in the raster of the screen driver and
// in the journal; attributes; kernel errors written with the layer's
// procedure; text drawn and measured against the font's advance widths.
#include <algorithm>

#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"
#include "couche_essai.hpp"

namespace {

using namespace qor_test_bek;
using namespace BEK_TRNS_MOD;
using namespace BEK_SORT_MOD;

// Transformations 5 (left half) and 6 (right half) of workstation w, both
// with the window 0..10 x 0..10, priority 6, 5, ...; the default one
// deactivated.
void DEUX_MOITIES(int w) {
  const float l = BEK_POST_G.LARGEUR_EN_METRES[std::size_t(w)], h = BEK_POST_G.HAUTEUR_EN_METRES[std::size_t(w)];
  int t = 0;
  BEK_OUVRIR_TRANSFORMATION(w, t);
  ASSERT_EQ(t, 5);
  BEK_FX_CLOTURE(0, l / 2, 0, h);
  BEK_FX_FENETRE(0, 10, 0, 10);
  BEK_OUVRIR_TRANSFORMATION(w, t);
  ASSERT_EQ(t, 6);
  BEK_FX_CLOTURE(l / 2, l, 0, h);
  BEK_FX_FENETRE(0, 10, 0, 10);
  BEK_DESACTIVER_TRANSFORMATION(w);
  ASSERT_EQ(RESULTAT().erreur, 0);
}

const float X[] = {1, 9}, Y[] = {5, 5};

using qor_test_bek::SEGMENTS;

// On the screen: the segment 1..9 at mid-height of each square window shows
// in both halves, from 1/10 to 9/10 of the square's side (side l / 2, since
// a half is narrower than high), on the row of mid-height.
TEST_F(Couche, UnePrimitiveParaitDansChaqueTransformationActiveDeLEcran) {
  const int w = poste(ECRAN);
  ASSERT_EQ(w, 1);
  DEUX_MOITIES(w);
  BEK_FX_COULEUR_LIGNE(4);
  BEK_POLYLIGNE(2, X, Y);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_EQ(etat_noyau(), 2);
  const int s = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  const auto& p = GKSWIN_MOD::GKSX_WIN_G.POSTES[std::size_t(s)];
  const float l = BEK_POST_G.LARGEUR_EN_METRES[1], h = BEK_POST_G.HAUTEUR_EN_METRES[1];
  ASSERT_LT(l / 2, h);
  const double mpx = l / (p.LARGEUR - 1);  // metres per pixel column
  // Columns coloured on the rows around mid-height, per half.
  std::vector<int> gauche, droite;
  for (int v = 0; v < p.HAUTEUR; ++v)
    for (int u = 0; u < p.LARGEUR; ++u)
      if (GKSC_TRAME_MOD::GKSC_PIXEL(s, u, v) == 4) (u * mpx < l / 2 ? gauche : droite).push_back(u);
  ASSERT_FALSE(gauche.empty());
  ASSERT_FALSE(droite.empty());
  const double cote = l / 2;
  auto bornes = [&](const std::vector<int>& c, double origine) {
    EXPECT_NEAR(*std::min_element(c.begin(), c.end()) * mpx, origine + 0.1 * cote, 2 * mpx);
    EXPECT_NEAR(*std::max_element(c.begin(), c.end()) * mpx, origine + 0.9 * cote, 2 * mpx);
  };
  bornes(gauche, 0);
  bornes(droite, l / 2);
  // One pixel row each (a thin line), the same one.
  std::vector<int> lignes;
  for (int v = 0; v < p.HAUTEUR; ++v)
    if (GKSC_TRAME_MOD::GKSC_PIXEL(s, p.LARGEUR / 4, v) == 4) lignes.push_back(v);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_NEAR(lignes[0], (p.HAUTEUR - 1) / 2.0, 1.0);
}

TEST_F(Couche, LesTransformationsActivesDessinentDansLOrdreDeLeurPriorite) {
  ASSERT_EQ(poste(), 1);
  DEUX_MOITIES(1);
  const float l = BEK_POST_G.LARGEUR_EN_METRES[1];
  struct Cas {
    const char* quoi;
    int en_tete;
    std::vector<bool> a_droite;  // the segments in the order drawn
  };
  const std::vector<Cas> cas = {{"6 en tete", 6, {true, false}}, {"5 en tete", 5, {false, true}}};
  for (const Cas& c : cas) {
    BEK_CHANGER_PRIORITE(c.en_tete, c.en_tete, 2);
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    BEK_POLYLIGNE(2, X, Y);
    const auto seg = SEGMENTS();
    ASSERT_EQ(seg.size(), c.a_droite.size()) << c.quoi;
    for (std::size_t k = 0; k < seg.size(); ++k) EXPECT_EQ(seg[k].X[0] > l / 2, c.a_droite[k]) << c.quoi << " " << k;
  }
  // Everything deactivated: nothing drawn, nothing reported.
  BEK_DESACTIVER_TRANSFORMATION(5);
  BEK_DESACTIVER_TRANSFORMATION(6);
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  const float px[] = {1, 9, 5}, py[] = {1, 1, 8};
  BEK_POLYGONE(3, px, py);
  BEK_TEXTE(2, 2, "rien");
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_TRUE(GKSJNL_MOD::GKSX_JNL_G.APPELS.empty());
  EXPECT_TRUE(messages().empty());
}

// The kernel keeps the clipping rectangles of the transformations it goes
// back and forth between: a window changed in between is honoured. Window
// 0..20 in place of 0..10: the segment 1..9 covers half as much.
TEST_F(Couche, UneFenetreChangeeEntreDeuxSortiesEstPriseEnCompte) {
  ASSERT_EQ(poste(), 1);
  DEUX_MOITIES(1);
  auto longueurs = [] {
    BEK_POLYLIGNE(2, X, Y);
    std::vector<float> l;
    for (const auto& a : SEGMENTS()) l.push_back(a.X[1] - a.X[0]);
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    return l;
  };
  const auto avant = longueurs();
  ASSERT_EQ(avant.size(), 2u);
  EXPECT_FLOAT_EQ(avant[0], avant[1]);
  BEK_FX_TRANSFORMATION(5);
  BEK_FX_FENETRE(0, 20, 0, 20);
  const auto apres = longueurs();
  ASSERT_EQ(apres.size(), 2u);
  EXPECT_FLOAT_EQ(apres[0], avant[0]);           // transformation 6, first
  EXPECT_NEAR(apres[1], avant[1] / 2, 1e-6f);    // transformation 5
}

TEST_F(Couche, UneMarqueSurDeuxPostesLaisseLesDeuxInactifs) {
  ASSERT_EQ(poste(), 1);
  ASSERT_EQ(poste(), 2);
  BEK_FX_COULEUR_MARQUE(5);  // set while no further transformation is open
  BEK_FX_TYPE_MARQUE(2);
  const float x[] = {0.2f}, y[] = {0.15f};
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  BEK_POLYMARQUE(1, x, y);
  EXPECT_EQ(RESULTAT().erreur, 0);
  std::vector<int> postes;
  for (const auto& a : GKSJNL_MOD::GKSX_JNL_G.APPELS)
    if (a.PRIMITIVE != 0 && (postes.empty() || postes.back() != a.POSTE)) postes.push_back(a.POSTE);
  EXPECT_EQ(postes.size(), 2u);
  for (const auto& a : GKSJNL_MOD::GKSX_JNL_G.APPELS) {
    if (a.PRIMITIVE == GKSNCOOR_MOD::PR_SEGMENT) {
      EXPECT_EQ(a.COULEUR, 5);
    }
  }
  EXPECT_EQ(etat_noyau(), 2);
}

// A kernel error in each active transformation, written with the layer's
// procedure: three lines each, the kernel's routine then the layer's.
TEST_F(Couche, UneErreurDuNoyauNommeLaRoutineDeLaCouche) {
  ASSERT_EQ(poste(), 1);
  DEUX_MOITIES(1);
  BEK_POLYLIGNE(1, X, Y);
  EXPECT_EQ(RESULTAT().erreur, 100);
  EXPECT_EQ(RESULTAT().procedure, 4102);
  const std::vector<std::string> une = {" GKS erreur :  100 nombre de points incorrect",
                                        " de   :   12 GKS_POLYLIGNE (PL    )",
                                        " dans : 4102 BEK_POLYLIGNE (PL    )"};
  std::vector<std::string> attendu = une;
  attendu.insert(attendu.end(), une.begin(), une.end());
  EXPECT_EQ(messages(), attendu);
  EXPECT_EQ(etat_noyau(), 2);
  // A state error of an output routine: one layer error under its number.
  BEK_FERMER_POSTE(1);
  messages();
  BEK_TEXTE(1, 1, "x");
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            " BEK erreur :    6 la couche de dessin doit avoir au moins un poste ouvert et pas de "
                            "segment ouvert",
                            " dans : 4106 BEK_TEXTE (TX    )"}));
}

// The shipped stroke font: 24 units a character, cap height 27, base line
// 12, envelope 42. Height 2.7 world units: 0.1 unit per font unit, 2.4 per
// character.
TEST_F(Couche, LEmpriseDUnTexteSuitLesLargeursDeLaPolice) {
  ASSERT_EQ(poste(), 1);
  DEUX_MOITIES(1);
  BEK_DESACTIVER_TRANSFORMATION(5);  // measured all the same
  BEK_FX_HAUTEUR_TEXTE(2.7f);
  struct Cas {
    std::string texte;
    float fin;
  };
  for (const Cas& c : std::vector<Cas>{{"AB", 14.8f}, {"AB  ", 19.6f}}) {
    float cx = 0, cy = 0;
    std::array<float, 4> ex{}, ey{};
    BEK_QL_EMPRISE_TEXTE(5, 10, 20, c.texte, cx, cy, ex, ey);
    EXPECT_EQ(RESULTAT().erreur, 0) << c.texte;
    const std::array<float, 4> x = {10, c.fin, c.fin, 10}, y = {18.8f, 18.8f, 23.0f, 23.0f};
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(ex[k], x[k], 1e-4f) << c.texte << " coin " << k + 1;
      EXPECT_NEAR(ey[k], y[k], 1e-4f) << c.texte << " coin " << k + 1;
    }
    EXPECT_NEAR(cx, c.fin, 1e-4f);
    EXPECT_NEAR(cy, 20, 1e-4f);
  }
  // A text of no known character: the error is kept, nothing written.
  float cx = 0, cy = 0;
  std::array<float, 4> ex{}, ey{};
  BEK_QL_EMPRISE_TEXTE(6, 10, 20, "\x01\x02", cx, cy, ex, ey);
  EXPECT_EQ(RESULTAT().erreur, 101);
  EXPECT_EQ(RESULTAT().procedure, 1000);
  BEK_QL_EMPRISE_TEXTE(9, 10, 20, "AB", cx, cy, ex, ey);
  EXPECT_EQ(RESULTAT().erreur, 10);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(etat_noyau(), 2);
}

TEST_F(Couche, UnTexteEstEcritUneFoisDansChaqueTransformationActive) {
  ASSERT_EQ(poste(), 1);
  DEUX_MOITIES(1);
  const float l = BEK_POST_G.LARGEUR_EN_METRES[1];
  BEK_FX_HAUTEUR_TEXTE(1);
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  BEK_TEXTE(2, 5, "H");
  EXPECT_EQ(RESULTAT().erreur, 0);
  int gauche = 0, droite = 0;
  for (const auto& a : SEGMENTS()) (a.X[0] > l / 2 ? droite : gauche)++;
  EXPECT_GT(gauche, 0);
  EXPECT_EQ(gauche, droite);  // the same strokes, mapped by each
}

}  // namespace
