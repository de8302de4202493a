// The commands of the drawing views, typed as users write them, on a space
// frame drawn in the drawing mode (a raster window, no display): what each
// changes of the view, the zoom, the marks, the selection and the lists;
// their syntax errors; the operating-system command.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Decode/DEC_LISTE_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "VUES_ESSAI.hpp"

namespace {

namespace B = DS1_X2B_MOD;
using essai_modele::compter;
namespace fs = std::filesystem;

class Commandes : public essai_vues::Vues {
 protected:
  void SetUp() override {
    essai_vues::Vues::SetUp();
    executer(
        "STRUCTURE 4 3 1\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0 0 0\n2 4 0 0\n3 4 2 3\n4 0 1 3\n"
        "BARRE\n10 1 2\n20 2 3\n30 1 4\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n");
    ouvrir_ecran();
  }
  static std::vector<double> liste_nommee(const std::string& nom) {
    std::vector<double> v(50, -1);
    std::int32_t nb = 50;
    int ier = -1;
    QOR_ECRITURE_LECTURE_LISTE_BD(DEC_LISTE_MOD::LISTE_LIRE, int(nom.size()), nom, nb, v.data(), ier);
    v.resize(std::size_t(std::max(nb, 0)));
    return v;
  }
  // Types of the records of the drawing format, in order.
  std::vector<int> chaine() {
    std::vector<int> t;
    for (std::int32_t i = seance.format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(WB()(i + 1))) t.push_back(int(WB()(i)));
    return t;
  }
};

// The opening gives a space frame the view (1, 1, 1); GEOMETRIE draws the
// structure, frames it and records it; VUE 0 0 1 views along Z (axes X and
// Y) and frames again; VUE 2 views along (2, 1, 1); VUE alone changes
// nothing.
TEST_F(Commandes, VueEtGeometrie) {
  const double r3 = 1 / std::sqrt(3.0);
  EXPECT_NEAR(seance.vue.DS1_VECTEUR_VUE[2], r3, 1e-12);
  EXPECT_FALSE(seance.vue.DS1_CADRAGE_FAIT);
  EXPECT_EQ(executer("GEOMETRIE\n"), "");
  EXPECT_EQ(chaine(), (std::vector<int>{3, 2}));
  EXPECT_TRUE(seance.vue.DS1_CADRAGE_FAIT);
  EXPECT_EQ(seance.etendue.DS1_NB_POINTS_DESSIN, 7);  // 3 bars + 4 nodes
  EXPECT_EQ(executer("VUE 0 0 1\n"), "");
  EXPECT_EQ(seance.vue.DS1_AXE_X_DESSIN, (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(seance.vue.DS1_AXE_Y_DESSIN, (std::array<double, 3>{0, 1, 0}));
  EXPECT_TRUE(seance.vue.DS1_CADRAGE_FAIT);
  // The plan's extent: x 0 to 4, y 0 to 2.
  EXPECT_EQ(seance.etendue.DS1_XMIN_DESSIN, 0);
  EXPECT_EQ(seance.etendue.DS1_XMAX_DESSIN, 4);
  EXPECT_EQ(seance.etendue.DS1_YMAX_DESSIN, 2);
  executer("VUE 2\n");
  const double n = std::sqrt(6.0);
  EXPECT_NEAR(seance.vue.DS1_VECTEUR_VUE[0], 2 / n, 1e-12);
  EXPECT_NEAR(seance.vue.DS1_VECTEUR_VUE[1], 1 / n, 1e-12);
  executer("VUE\n");
  EXPECT_NEAR(seance.vue.DS1_VECTEUR_VUE[0], 2 / n, 1e-12);
  EXPECT_EQ(compter(executer("VUE 1 2 3 4\n"), "erreur : angle de vue, erreur de syntaxe"), 1);
  EXPECT_EQ(compter(executer("VUE X\n"), "erreur : angle de vue, erreur de syntaxe"), 1);
}

// ZOOM 2 halves the window about its middle; ZOOM alone frames the whole
// drawing again; ZOOM Y 2 doubles the vertical ratio and ZOOM ISO brings it
// back; a bad word is a zoom syntax error, and the zoom still redraws.
TEST_F(Commandes, Zoom) {
  executer("GEOMETRIE\n");
  const double w = seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN,
               xm = 0.5 * (seance.vue.DS1_XUSER_MAX + seance.vue.DS1_XUSER_MIN);
  executer("ZOOM 2\n");
  EXPECT_NEAR(seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN, w / 2, 1e-12);
  EXPECT_NEAR(0.5 * (seance.vue.DS1_XUSER_MAX + seance.vue.DS1_XUSER_MIN), xm, 1e-12);
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 2);
  executer("ZOOM\n");
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 1);
  EXPECT_NEAR(seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN, w, 1e-9);
  executer("ZOOM Y 2\n");
  EXPECT_EQ(seance.vue.DS1_COEFF_AFFINITE_Y, 2);
  executer("ZOOM ISO\n");
  EXPECT_EQ(seance.vue.DS1_COEFF_AFFINITE_Y, 1);
  const auto s = executer("ZOOM BARRE\n");
  EXPECT_EQ(compter(s, "erreur : zoom, erreur de syntaxe"), 1);
  // The scale of a family: COEF sets it and the result records follow.
  executer("ZOOM EFFORT NX COEF 0.25\n");
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[2], 0.25);
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[3], 0.0);
  executer("ZOOM PRESS COEF 3\n");
  for (int f : {8, 9, 10}) EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[std::size_t(f)], 3) << f;
}

// The scale families each form of the zoom's result part reaches: COEF 7
// given to every family the keyword and its sub-items choose, and to no
// other. A later sub-item chooses over an earlier one; the deformations and
// loads chain their pairs (GROUPE3 then GROUPE4, GRADZ then GROUPE4...); a
// sub-item out of its place is a syntax error, after which nothing more of
// the line is applied.
TEST_F(Commandes, ZoomDesFamillesDeResultats) {
  executer("GEOMETRIE\n");
  const struct {
    const char* ligne;
    std::vector<int> familles;
    bool erreur = false;
  } cas[] = {
      {"DEPLA", {1, 7, 18, 19}},
      {"DEPLA DX", {1}},
      {"DEPLA DY", {1}},
      {"DEPLA DZ", {1}},
      {"DEPLA RX", {7}},
      {"DEPLA RY", {7}},
      {"DEPLA RZ", {7}},
      {"DEPLA DX RY", {7}},
      {"EFFORT", {2, 3, 4, 5}},
      {"EFFORT NX", {2}},
      {"EFFORT TY", {3}},
      {"EFFORT TZ", {3}},
      {"EFFORT MX", {4}},
      {"EFFORT MY", {5}},
      {"EFFORT MZ", {5}},
      {"EFFORT MOMENT", {3}},
      {"EFFORT MOMENTS", {5}},
      {"CONTR", {6}},
      {"CONTR VY VZ WY WZ SIGMA1 SIGMA2 SIGMA3 SIGMA4", {6}},
      {"PRESS", {8, 9, 10}},
      {"PRESS PX", {8}},
      {"PRESS PY", {9}},
      {"PRESS PZ", {9}},
      {"PRESS MX", {10}},
      {"CONTRG", {11}},
      {"DEFORMATION", {1, 7, 18, 19}},
      {"DEFORMATION CONCENTREE", {1}},
      {"DEFORMATION GROUPE3", {1}},
      {"DEFORMATION GROUPE3 GROUPE4", {19}},
      {"DEFORMATION GROUPE4", {18}},
      {"DEFORMATION GROUPE4 GROUPE3", {19}},
      {"REACTIONS", {12, 13}},
      {"REACTIONS GROUPE1", {12}},
      {"REACTIONS GROUPE2", {13}},
      {"CHARG", {14, 15, 16, 20, 21}},
      {"CHARG GROUPE1", {14}},
      {"CHARG GROUPE1 CONCENTREE", {14}},
      {"CHARG GROUPE1 GROUPE4", {16}},
      {"CHARG GROUPE2", {15}},
      {"CHARG GROUPE2 CONCENTREE", {15}},
      {"CHARG GROUPE2 GROUPE4", {17}},
      {"CHARG TEMPERATURE", {20}},
      {"CHARG TEMPERATURE GRADY", {21}},
      {"CHARG TEMPERATURE GRADZ", {21}},
      {"CHARG TEMPERATURE GRADY CONCENTREE", {14}},
      {"CHARG TEMPERATURE GRADY GROUPE4", {16}},
      {"CHARG TEMPERATURE GRADZ CONCENTREE", {15}},
      {"CHARG TEMPERATURE GRADZ GROUPE4", {17}},
      {"EFFORT MZ COEF 7 PRESS PX", {5, 8}},
      {"CHARG GROUPE4", {}, true},
      {"DEFORMATION CONCENTREE GROUPE4", {}, true},
      {"REACTIONS GROUPE1 GROUPE2", {}, true},
      {"CONTRG NX", {}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    seance.vue.DS1_CFF_CFPDSS.fill(0.0);
    const auto s = executer(std::string("ZOOM ") + c.ligne + " COEF 7\n");
    EXPECT_EQ(compter(s, "erreur : zoom, erreur de syntaxe"), c.erreur ? 1 : 0) << s;
    std::vector<int> atteintes;
    for (int f = 1; f <= 21; ++f)
      if (seance.vue.DS1_CFF_CFPDSS[std::size_t(f)] == 7) atteintes.push_back(f);
    EXPECT_EQ(atteintes, c.familles);
  }
  // MAXIMUM gives the family its drawn length of the largest value and
  // computes its coefficient again: with nothing drawn yet, 1/100.
  seance.vue.DS1_CFF_CFPDSS.fill(0.0);
  executer("ZOOM CHARG GROUPE2 GROUPE4 MAXIMUM 4\n");
  EXPECT_EQ(seance.vue.DS1_CFF_TLEDSS[17], 4);
  EXPECT_DOUBLE_EQ(seance.vue.DS1_CFF_CFPDSS[17], 0.01);
  EXPECT_EQ(seance.vue.DS1_CFF_CFPDSS[16], 0);
}

// A zoom asked before anything is framed waits; the next structure
// drawing frames, then applies it.
TEST_F(Commandes, ZoomEnAttenteDuCadrage) {
  executer("ZOOM 4\n");
  EXPECT_FALSE(seance.vue.DS1_ZOOM_APPLIQUE);
  executer("GEOMETRIE\n");
  EXPECT_TRUE(seance.vue.DS1_ZOOM_APPLIQUE);
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 4);
}

// Numbering marks: NUMEROTER BARRE 20 switches the number of bar 20 on
// (digit 5) and nothing else; NUMAPPUI BARRE the chevrons of every bar;
// EFFACER NUMEROTER BARRE 20 draws its number once more to erase it
// (shown-once, then cleared by the drawing); a bad group is an error.
TEST_F(Commandes, Numerotation) {
  executer("GEOMETRIE\n");
  const std::int32_t base = B::MOT_BARRE(seance.format, KB(), 1);
  executer("NUMEROTER BARRE 20\n");
  EXPECT_EQ(B::MOT_BARRE(seance.format, KB(), 2), base + 10000);
  EXPECT_EQ(B::MOT_BARRE(seance.format, KB(), 1), base);
  executer("NUMAPPUI BARRE\n");
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(B::CHIFFRE(B::MOT_BARRE(seance.format, KB(), b), 6), 1) << b;
  executer("EFFACER NUMEROTER BARRE 20\n");
  EXPECT_EQ(B::CHIFFRE(B::MOT_BARRE(seance.format, KB(), 2), 5), 0);
  executer("NUMEROTER NOEUD 3 4\n");
  EXPECT_EQ(B::CHIFFRE(B::MOT_NOEUD(seance.format, KB(), 3), 4), 1);
  EXPECT_EQ(B::CHIFFRE(B::MOT_NOEUD(seance.format, KB(), 1), 4), 0);
  EXPECT_EQ(compter(executer("NUMEROTER 3\n"), "erreur : numerotation des elements, erreur de syntaxe"), 1);
}

// Legend and reference mark: EFFACER LEGENDE hides the legend, LEGENDE x y
// shows it at its new place; a single number is a syntax error; the mark
// likewise with its own message.
TEST_F(Commandes, LegendeEtRepere) {
  executer("EFFACER LEGENDE\n");
  EXPECT_FALSE(seance.cadre.DS1_LEGENDE_VISIBLE);
  executer("LEGENDE 0.1 0.03\n");
  EXPECT_TRUE(seance.cadre.DS1_LEGENDE_VISIBLE);
  EXPECT_EQ(seance.cadre.DS1_X_LEGENDE, 0.1);
  EXPECT_EQ(seance.cadre.DS1_Y_LEGENDE, 0.03);
  EXPECT_EQ(compter(executer("LEGENDE 0.1\n"), "erreur : angle de vue, erreur de syntaxe"), 1);
  executer("EFFACER REFERENCE\n");
  EXPECT_FALSE(seance.cadre.DS1_REPERE_VISIBLE);
  executer("REFERENCE 0 0\n");
  EXPECT_TRUE(seance.cadre.DS1_REPERE_VISIBLE);
  // Clamped to 0.015 from the frame's corner.
  EXPECT_EQ(seance.cadre.DS1_X_REPERE, 0.015);
  EXPECT_EQ(seance.cadre.DS1_Y_REPERE, 0.015);
  EXPECT_EQ(compter(executer("REFERENCE 1 2 3\n"), "erreur : erreur de syntaxe commande : reference"), 1);
}

// Selection: SELECTER BARRE 10 shows only bar 10 and what carries it,
// DESELECTER BARRE 10 AJOUT hides it again from everything; the steps are
// recorded and replayed by the next full redraw; EFFACER rebuilds the
// format keeping the hidden bars.
TEST_F(Commandes, Selection) {
  executer("GEOMETRIE\n");
  executer("SELECTER BARRE 10\n");
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{10}));
  EXPECT_EQ(liste_nommee("$noeud"), (std::vector<double>{1, 2}));
  EXPECT_EQ(liste_nommee("$appui"), (std::vector<double>{1}));
  EXPECT_EQ(chaine(), (std::vector<int>{3, 2, 3, 3}));
  executer("SELECTER TOUT\n");
  executer("DESELECTER BARRE 10 AJOUT\n");
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{20, 30}));
  // A full redraw replays the recorded steps on everything shown.
  executer("ZOOM\n");
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{20, 30}));
  executer("EFFACER\n");
  EXPECT_EQ(chaine(), (std::vector<int>{3}));
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{20, 30}));
  EXPECT_EQ(compter(executer("SELECTER BARRE 10 VUE\n"), "erreur : selection des elements, erreur de syntaxe"), 1);
}

// The one-word forms of the selection: SELECTER DEBUT shows the selections
// as they are made (the mode's query then answers -1), SELECTER FIN stops
// showing them (0) and, said again while they are not shown, changes
// nothing; SELECTER COURBE 4 makes curve 4 the selected object (type 4,
// number 4), DESELECTER EFFCOURBE leaves none (0, 0); a word after DEBUT is
// a syntax error and leaves the mode as it was.
TEST_F(Commandes, SelectionEnUnMot) {
  executer("GEOMETRIE\n");
  auto montrees = [this] {
    int f = 1;
    DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 0, f);
    return f;
  };
  auto objet = [this] {
    int type = -1, num = -1;
    DS1_INIT_LECTURE_OBJETSELECT(seance.selection, 0, type, num);
    return std::vector<int>{type, num};
  };
  executer("SELECTER DEBUT\n");
  EXPECT_EQ(montrees(), -1);
  executer("SELECTER FIN EFFET\n");
  EXPECT_EQ(montrees(), 0);
  executer("SELECTER FIN\n");
  EXPECT_EQ(montrees(), 0);
  EXPECT_EQ(compter(executer("SELECTER DEBUT 3\n"), "erreur : selection des elements, erreur de syntaxe"), 1);
  EXPECT_EQ(montrees(), 0);
  executer("SELECTER COURBE 4\n");
  EXPECT_EQ(objet(), (std::vector<int>{4, 4}));
  executer("DESELECTER EFFCOURBE\n");
  EXPECT_EQ(objet(), (std::vector<int>{0, 0}));
}

// Search: a box around node 4's projection in the plan view names it and
// writes "$btned"; RECUEIL over the whole zone lists every bar and node.
TEST_F(Commandes, Recherche) {
  executer("VUE 0 0 1\n");
  executer("GEOMETRIE\n");
  const std::size_t k = 0;
  const double rx =
      (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN) / (seance.vue.DSC_XC1[k] - seance.vue.DSC_XC0[k]);
  const double ry =
      (seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN) / (seance.vue.DSC_YC1[k] - seance.vue.DSC_YC0[k]);
  // Node 4 at (0, 1) in the plan.
  const double x = seance.vue.DSC_XC0[k] + (0 - seance.vue.DS1_XUSER_MIN) / rx,
               y = seance.vue.DSC_YC0[k] + (1 - seance.vue.DS1_YUSER_MIN) / ry;
  const std::string ligne = "CHERCHE " + std::to_string(x - 0.001) + " " + std::to_string(y - 0.001) + " " +
                            std::to_string(x + 0.001) + " " + std::to_string(y + 0.001) + "\n";
  const auto s = executer(ligne);
  EXPECT_EQ(compter(s, "noeud         4  x= 0.000000  y= 1.000000  z= 3.000000"), 1) << s;
  EXPECT_EQ(liste_nommee("$btned"), (std::vector<double>{4}));
  const std::string tout = "CHERCHE RECUEIL " + std::to_string(seance.vue.DSC_XC0[k]) + " " +
                           std::to_string(seance.vue.DSC_YC0[k]) + " " + std::to_string(seance.vue.DSC_XC1[k]) + " " +
                           std::to_string(seance.vue.DSC_YC1[k]) + "\n";
  executer(tout);
  EXPECT_EQ(liste_nommee("$btbar"), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(liste_nommee("$btned"), (std::vector<double>{1, 2, 3, 4}));
}

// Colours of the result drawings; a pair without its number is an error.
TEST_F(Commandes, Couleurs) {
  executer("COULEUR DEPLA 3 CONTR 7\n");
  EXPECT_EQ(seance.parametres.DS1_RES_ICOUL[1], 3);
  EXPECT_EQ(seance.parametres.DS1_RES_ICOUL[3], 7);
  EXPECT_EQ(compter(executer("COULEUR EFFORT\n"), "erreur : changement de couleur, erreur de syntaxe"), 1);
}

// The drawing commands need the drawing mode: closed, their line is passed
// over and nothing changes.
TEST_F(Commandes, HorsDuModeDessinRienNeChange) {
  DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
  const auto avant = seance.vue.DS1_VECTEUR_VUE;
  EXPECT_EQ(executer("VUE 0 0 1\nZOOM 3\n"), "");
  EXPECT_EQ(seance.vue.DS1_VECTEUR_VUE, avant);
}

// The operating-system command (drawing mode closed): its text runs whole
// as the one argument of /bin/sh -c, whatever its length; exit 0 says
// nothing, any other status is an error naming the command and its status.
TEST_F(Commandes, CommandeDuSysteme) {
  DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
  const std::string long_texte = "echo une commande de plus de quarante caracteres > sortie.txt";
  ASSERT_GT(long_texte.size(), 40u);
  EXPECT_EQ(executer("SYSTEME '" + long_texte + "'\n"), "");
  std::ifstream f(dossier / "sortie.txt");
  std::string lu;
  std::getline(f, lu);
  EXPECT_EQ(lu, "une commande de plus de quarante caracteres");
  const auto s = executer("SYSTEME 'exit 3'\n");
  EXPECT_EQ(compter(s, "erreur : commande du systeme en echec : 'exit 3' : code 3"), 1) << s;
  EXPECT_EQ(compter(executer("SYSTEME 12\n"), "erreur : message, erreur de syntaxe"), 1);
  // The text is not re-read by the program: ; and > stay the shell's.
  EXPECT_EQ(executer("SYSTEME 'echo a; echo b > deux.txt'\n").find("erreur"), std::string::npos);
  EXPECT_TRUE(fs::exists(dossier / "deux.txt"));
}

}  // namespace
