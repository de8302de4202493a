// The click analysis of the drawing window on a layout of hand-set
// coordinates: the zone each click falls in, the command line it hands
// over, the state it changes, the command-language variables it writes.
#include <array>

#include "Graphique/DS1_ANALYSE_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/XXDMN_MOD.hpp"
#include "menus_essai.hpp"

namespace {

using namespace essai_menus;
using namespace DS1_ANALYSE_MOD;

// A window 0.4 x 0.3 m. Top bar: items at 0.035 k, from y 0.27 to 0.3.
// Left bar 0.04 wide, margin 0.002, buttons 0.016 x 0.008. First column:
// command buttons with tops 0.27 - 0.009 (k - 1), result buttons from
// 0.18 down by 0.008. Second column (x 0.02 to 0.038): colour buttons with
// tops 0.27 - 0.004 (k - 1), load buttons from 0.21 down by 0.008, then
// "M_sel" (top 0.12) and "C_cbr" (0.11). Scroll bars 0.0084 thick.
struct Tables {
  XXMNU_MOD::Coordm COORDM{};
  Coordb COORDB{};
  Defil DEFIL{};
};
Tables DISPOSITION(const DS1_SEANCE::Seance& seance) {
  Tables d;
  for (int k = 1; k <= 10; ++k) d.COORDM[std::size_t(k)] = 0.035 * k;
  d.COORDM[11] = 0.27;
  d.COORDM[12] = 0.3;
  auto& C = d.COORDB;
  for (int k = 1; k <= 9; ++k) C[std::size_t(k)] = 0.27 - 0.009 * (k - 1);
  for (int k = 1; k <= 6; ++k) C[std::size_t(9 + k)] = 0.18 - 0.008 * (k - 1);
  for (int k = 1; k <= 11; ++k) C[std::size_t(15 + k)] = 0.21 - 0.008 * (k - 1);
  C[27] = 0.12;
  C[28] = 0.11;
  for (int k = 1; k <= 14; ++k) C[std::size_t(34 + k)] = 0.27 - 0.004 * (k - 1);
  C[49] = 0.04;
  C[50] = 0.27;
  C[51] = 0.016;
  C[52] = 0.008;
  C[53] = 0.002;
  auto& SB = d.DEFIL;
  const double w = seance.fenetre.DS1_ENV_EPDEFIL;
  SB[1] = 0.4 - w;
  SB[2] = 0.27;
  SB[3] = w;
  SB[4] = 0.04;
  SB[5] = SB[2] - 1.5 * w;
  SB[6] = 3.3 * w + 2 * w;
  SB[7] = SB[4] + 1.5 * w;
  SB[8] = SB[1] - 2 * w;
  SB[9] = SB[1];
  SB[10] = 0.1;
  SB[15] = 0.05;
  SB[11] = 0.15;
  SB[16] = 0.1;
  SB[14] = w;
  return d;
}

class Analyse : public Menus {
 protected:
  Tables d;
  std::vector<Trace> traces;
  int genre_trouve = 0;
  void SetUp() override {
    Menus::SetUp();
    d = DISPOSITION(seance);
    DS1_INIT_ETAT_ANALYSE(seance.analyse, seance.souris, seance.barre);
    seance.analyse.DS1_TRACE = [this](const Trace& t) { traces.push_back(t); };
    seance.relais.zone_dessin = [](double& x0, double& x1, double& y0, double& y1) {
      x0 = 0.045;
      x1 = 0.39;
      y0 = 0.03;
      y1 = 0.265;
    };
    seance.relais.genre_recherche = [this]() { return genre_trouve; };
  }
  void TearDown() override {
    seance.analyse.DS1_TRACE = nullptr;
    Menus::TearDown();
  }
  int cliquer_en(double x, double y, int touche = 1) {
    int cont = -1;
    DS1_ANALYSEPOSITIONSOURISBARREMENU(seance, x, y, touche, d.COORDM, d.COORDB, d.DEFIL, bloc.VA(), bloc.KA(),
                                       bloc.VA(), bloc.KA(), CAR_MOD::CAR, cont);
    return cont;
  }
  // The values of command-language variables (by keyword code), those
  // defined.
  static std::vector<double> variables(std::initializer_list<int> codes) {
    std::vector<double> r;
    for (int c : codes) {
      double v = 0;
      bool trouve = false, definie = false;
      DEC_LISTE_MOD::DEC_VALEUR_VARIABLE_CODE(c, v, trouve, definie);
      if (definie) r.push_back(v);
    }
    return r;
  }
};

TEST_F(Analyse, LesBarresEtLesBoutonsDonnentLeursLignes) {
  struct Cas {
    const char* quoi;
    double x, y;
    int touche;
    std::string ligne;  // "sentinelle" when nothing is handed over
    int cont;
  };
  const std::vector<Cas> cas = {
      {"quit", 0.005, 0.28, 1, "quit  ", 0},
      {"ret", 0.396, 0.28, 1, "ret  ", 0},
      {"entre le bord et le premier article", 0.02, 0.28, 1, "sentinelle", 1},
      {"sur la limite de deux articles", 0.035 * 3, 0.28, 1, "sentinelle", 1},
      {"bouton droit sur la barre", 0.13, 0.28, 3, "sentinelle", 1},
      {"Print", 0.01, 0.268, 1, "print; ", 0},
      {"Sauv", 0.01, 0.25, 1, "sauv; ", 0},
      {"Geom", 0.01, 0.24, 1, "geom; ", 0},
      {"Centr", 0.01, 0.231, 1, "centr; ", 0},
      {"Num", 0.01, 0.222, 1, "num; ", 0},
      {"Cable", 0.01, 0.204, 1, "cable ; ", 0},
      {"Cbl ct", 0.01, 0.195, 1, "cable cons; ", 0},
      {"entre deux boutons", 0.01, 0.2615, 1, "sentinelle", 1},
      {"bouton droit sur un bouton", 0.01, 0.268, 3, "sentinelle", 1},
      {"fleche haute", 0.395, 0.26, 1, "zoom 1 0.5 0.6; ", 0},
      {"au-dessus du curseur", 0.395, 0.2, 1, "zoom 1 0.5 1.5; ", 0},
      {"fleche basse", 0.395, 0.04, 1, "zoom 1 0.5 0.4; ", 0},
      {"sous le curseur", 0.395, 0.07, 1, "zoom 1 0.5 -0.5; ", 0},
      {"entre la bande basse et la fleche", 0.395, 0.02, 1, "sentinelle", 1},
      {"fleche gauche", 0.045, 0.004, 1, "zoom 1 0.4 0.5; ", 0},
      {"a gauche du curseur", 0.1, 0.004, 1, "zoom 1 -0.5 0.5; ", 0},
      {"fleche droite", 0.38, 0.004, 1, "zoom 1 0.6 0.5; ", 0},
      {"a droite du curseur", 0.3, 0.004, 1, "zoom 1 1.5 0.5; ", 0},
      {"boite d'echo", 0.2, 0.012, 1, "; ", 0},
      {"boite des messages vide", 0.2, 0.022, 1, "sentinelle", 1},
      {"bouton du milieu dans le dessin", 0.2, 0.2, 2, "sentinelle", 0},
      {"hors de toute zone", 0.042, 0.1, 1, "sentinelle", 1},
  };
  for (const Cas& c : cas) {
    deposer("sentinelle");
    SCOPED_TRACE(c.quoi);
    choix.clear();
    EXPECT_EQ(cliquer_en(c.x, c.y, c.touche), c.cont);
    EXPECT_EQ(ligne(), c.ligne);
    EXPECT_TRUE(choix.empty());
  }
}

TEST_F(Analyse, UnArticleDeLaBarreOuvreSonMenu) {
  choisir(3);
  EXPECT_EQ(cliquer_en(0.13, 0.28), 0);
  EXPECT_EQ(ligne(), "zoom 1.5; ");
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_DOUBLE_EQ(choix[0].x, 0.105);  // below item 3
  ASSERT_EQ(traces.size(), 2u);         // highlighted, then restored
  EXPECT_EQ(traces[0].genre, Trace::ITEM_BARRE);
  EXPECT_EQ(traces[0].numero, 3);
  EXPECT_EQ(traces[0].etat, 1);
  EXPECT_EQ(traces[1].etat, 0);
  // A dismissed pull-down ends the loop all the same.
  annuler();
  EXPECT_EQ(cliquer_en(0.33, 0.28), 0);  // item 9, "Visu"
  EXPECT_EQ(choix.back().items[0].substr(0, 12), "visu phasage");
}

TEST_F(Analyse, EffacerEtCentrerViderLaTableDesZooms) {
  for (double y : {0.258, 0.231, 0.24}) {
    DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, 2.0);
    cliquer_en(0.01, y);
  }
  // Cls and Centr cleared the table; Geom, the last, left its zoom.
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 1);
  DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(seance.zooms, 0, 2.0);
  cliquer_en(0.01, 0.258);
  EXPECT_EQ(ligne(), "cls; ");
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 0);
  // Pressed then raised, label of 6 characters, text colour 15.
  ASSERT_GE(traces.size(), 2u);
  const Trace& a = traces[traces.size() - 2];
  EXPECT_EQ(a.numero, 2);
  EXPECT_EQ(a.etat, 2);
  EXPECT_EQ(a.libelle, "Cls");
  EXPECT_EQ(a.couleur, 15);
  EXPECT_DOUBLE_EQ(a.x, 0.002);
  EXPECT_EQ(traces.back().etat, 1);
}

TEST_F(Analyse, LeBoutonZoomDemandeDeuxPoints) {
  cliquer(0.1, 0.2);
  cliquer(0.3, 0.9);
  EXPECT_EQ(cliquer_en(0.01, 0.213), 0);
  // The zone of the fixture: 0.045..0.39 x 0.03..0.265. Box 0.2 wide:
  // factor 0.345 / 0.2 = 1.725, centre ((0.2 - 0.045) / 0.345,
  // (0.55 - 0.03) / 0.235) = (0.449275.., 2.212765..).
  EXPECT_EQ(ligne(), "zoom  1.72500  0.44927  2.21276; ");
}

TEST_F(Analyse, UnBoutonDeCouleurSAllumeEtSEteint) {
  // Button 4: top 0.258, half height 0.003.
  EXPECT_EQ(cliquer_en(0.03, 0.2565), 1);
  EXPECT_EQ(seance.barre.DS1_BOUTONCOULEUR_ACTIF, 4);
  EXPECT_EQ(variables({138}), std::vector<double>{5});
  // Button 6 replaces it: 4 raised, 6 pressed, the variable 7.
  traces.clear();
  EXPECT_EQ(cliquer_en(0.03, 0.2485), 1);
  EXPECT_EQ(seance.barre.DS1_BOUTONCOULEUR_ACTIF, 6);
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(traces[0].numero, 4);
  EXPECT_EQ(traces[0].etat, 1);
  EXPECT_EQ(traces[1].numero, 6);
  EXPECT_EQ(traces[1].etat, 2);
  EXPECT_EQ(variables({138}), std::vector<double>{7});
  // Again: switched off, the variable left at 7.
  EXPECT_EQ(cliquer_en(0.03, 0.2485), 1);
  EXPECT_EQ(seance.barre.DS1_BOUTONCOULEUR_ACTIF, 0);
  EXPECT_EQ(variables({138}), std::vector<double>{7});
  EXPECT_EQ(ligne(), "sentinelle");
}

TEST_F(Analyse, LaSelectionSOuvreEtSeFerme) {
  EXPECT_EQ(cliquer_en(0.03, 0.118), 0);
  EXPECT_EQ(ligne(), "selec debut    ; ");
  EXPECT_EQ(seance.analyse.DS1_SRS_ETATSELECTION, 2);
  EXPECT_EQ(traces.back().etat, 2);
  EXPECT_EQ(cliquer_en(0.03, 0.118), 0);
  EXPECT_EQ(ligne(), "selec fin effet; ");
  EXPECT_EQ(seance.analyse.DS1_SRS_ETATSELECTION, 1);
  EXPECT_EQ(traces.back().etat, 1);
}

TEST_F(Analyse, UnClicDroitChercheEtLeSuivantOuvreLeMenuDeLObjet) {
  EXPECT_EQ(cliquer_en(0.2, 0.15, 3), 0);
  EXPECT_EQ(ligne(), "cherche  0.19900  0.14900  0.20100  0.15100; ");
  EXPECT_TRUE(seance.souris.DS1_SRS_RECHERCHE);
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 0);  // no echo
  struct Cas {
    int genre;
    std::string ligne;
  };
  for (const Cas& c : std::vector<Cas>{{21, "menu 2  0.20000  0.15000 ; "},
                                       {6, "menu 1  0.20000  0.15000 ; "},
                                       {22, "menu 3  0.20000  0.15000 ; "},
                                       {23, "menu 4  0.20000  0.15000 ; "},
                                       {10, "menu 5  0.20000  0.15000 ; "},
                                       {7, " ; "}}) {
    seance.souris.DS1_SRS_RECHERCHE = true;
    genre_trouve = c.genre;
    EXPECT_EQ(cliquer_en(0.2, 0.15, 3), 0);
    EXPECT_EQ(ligne(), c.ligne) << c.genre;
    EXPECT_FALSE(seance.souris.DS1_SRS_RECHERCHE);
  }
  // A left click ends a pending search.
  seance.souris.DS1_SRS_RECHERCHE = true;
  cliquer(0.2, 0.15);
  cliquer_en(0.2, 0.15, 1);
  EXPECT_FALSE(seance.souris.DS1_SRS_RECHERCHE);
}

TEST_F(Analyse, UnRectangleTraceEcritSesLimitesEtOuvreLeMenu6) {
  int st = 0;
  XXDMN_MOD::DS1_INITIALISATION_GESTION_MENU(seance.menus, 6, st);
  XXDMN_MOD::DS1_DEFINITIONMENU_INITIALISATION(seance.menus, 6, false, "", st);
  XXDMN_MOD::DS1_DEFINITIONMENU_LIGNECOURANTE(seance.menus, "Zoom", st);
  XXDMN_MOD::DS1_DEFINITIONMENU_ACTIONCOURANTE(seance.menus, "zoom 2 0.5 0.5", st);
  XXDMN_MOD::DS1_DEFINITIONMENU_FIN(seance.menus, st);
  // From the lower right to the upper left, and the opposite way: the same
  // limits.
  struct Cas {
    double xa, ya, xb, yb;
  };
  for (const Cas& c : std::vector<Cas>{{0.3, 0.1, 0.1, 0.2}, {0.1, 0.2, 0.3, 0.1}}) {
    cliquer(c.xb, c.yb);
    choisir(1);
    EXPECT_EQ(cliquer_en(c.xa, c.ya), 0);
    EXPECT_EQ(ligne(), "zoom 2 0.5 0.5; ");
    EXPECT_EQ(variables({345, 346, 347, 348}), (std::vector<double>{0.1, 0.1, 0.3, 0.2}));
    ASSERT_FALSE(menus.empty());
    EXPECT_NEAR(menus.back().xg, c.xb, 1e-12);  // menu 6 at the second corner
    EXPECT_NEAR(menus.back().yh, c.yb, 1e-12);
  }
  // The second click 0.003 from the first: the same point, a search with
  // echo and without ";". 0.0031 away: a rectangle.
  menus.clear();
  cliquer(0.203, 0.153);
  EXPECT_EQ(cliquer_en(0.2, 0.15), 0);
  EXPECT_EQ(ligne(), "cherche  0.19900  0.14900  0.20100  0.15100  ");
  EXPECT_EQ(derniere_commande(), "cherche  0.19900  0.14900  0.20100  0.15100");
  EXPECT_TRUE(menus.empty());
  cliquer(0.2031, 0.15);
  annuler();
  EXPECT_EQ(cliquer_en(0.2, 0.15), 0);
  EXPECT_EQ(menus.size(), 1u);
  EXPECT_EQ(ligne(), "   ");  // menu 6 dismissed
}

TEST_F(Analyse, LesPoigneesDeLaLegendeEtDuRepere) {
  // Frame from x 0.05 to 0.38, bottom 0.04; reference mark at (0.01,
  // 0.01) from its corner, legend corner at (0.25, 0.08).
  seance.relais.cadre = [](double& x0, double& x1, double& y0, double& dx, double& dy, double& lx, double& ly) {
    x0 = 0.05;
    x1 = 0.38;
    y0 = 0.04;
    dx = 0.01;
    dy = 0.01;
    lx = 0.25;
    ly = 0.08;
  };
  repere = true;
  legende = true;
  struct Cas {
    const char* quoi;
    double x, y, xn, yn;  // the click, then the point of the tool
    std::string ligne;
  };
  // Corner at (0.3, 0.12). Top edge: x beyond 0.305; a corner click less
  // than 0.005 right of it.
  for (const Cas& c : std::vector<Cas>{
           {"repere", 0.061, 0.049, 0.07, 0.06, "ref      0.02000  0.02000; "},
           {"bord haut", 0.31, 0.121, 0.2, 0.15, "legende  0.25000  0.11000; "},
           {"bord gauche", 0.3, 0.08, 0.1, 0.15, "legende  0.05000  0.08000; "},
           {"coin", 0.304, 0.12, 0.28, 0.1, "legende  0.23000  0.06000; "},
       }) {
    cliquer(c.xn, c.yn);
    EXPECT_EQ(cliquer_en(c.x, c.y), 0) << c.quoi;
    EXPECT_EQ(ligne(), c.ligne) << c.quoi;
  }
  // Hidden, the reference mark's place is the drawing zone (a left click
  // there draws a rectangle).
  repere = false;
  cliquer(0.2, 0.2);
  EXPECT_EQ(cliquer_en(0.061, 0.049), 0);
  EXPECT_EQ(variables({345}), std::vector<double>{0.061});
}

TEST_F(Analyse, LesMessagesEtLeRappelDesCommandes) {
  namespace H = DS1_REMPLITAB_LASTCMD;
  H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 0, "attention : rien");
  annuler();
  EXPECT_EQ(cliquer_en(0.2, 0.022), 1);
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(choix[0].mode, 273874);
  EXPECT_EQ(choix[0].items.size(), 1u);
  // The arrow of the echo box with a history: the list of the last commands.
  H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 1, "geom");
  choisir(1);
  taper("geom");
  EXPECT_EQ(cliquer_en(0.389, 0.012), 0);
  EXPECT_EQ(ligne(), "geom  ");
  EXPECT_EQ(choix.back().mode, 273874);
  // Key 25 anywhere: the recall inside the echo box.
  annuler();
  EXPECT_EQ(cliquer_en(0.2, 0.2, 25), 0);
  EXPECT_EQ(choix.back().mode, 263184);
  // A click in the echo box: an empty line, the keyboard mode on.
  bool menu = true, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
  EXPECT_EQ(cliquer_en(0.2, 0.012), 0);
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
  EXPECT_TRUE(menu);
  EXPECT_TRUE(clavier);
}

TEST_F(Analyse, LesBoutonsDeResultatsEtDeCas) {
  seance.relais.type_pb = [] { return 210; };
  std::vector<std::pair<int, int>> demandes;
  seance.relais.liste_cas = [&](int drapeau, int genre, std::vector<int>& n, int& st) {
    demandes.emplace_back(drapeau, genre);
    n = genre == 1 ? std::vector<int>{3, 12} : std::vector<int>{};
    st = 0;
  };
  // The load buttons do nothing before a component is pressed.
  EXPECT_EQ(cliquer_en(0.03, 0.208), 1);
  EXPECT_TRUE(demandes.empty());
  // "Effort" (top 0.18): its column of three rows, the first at
  // C(15) - 7 DY - 9 m = 0.14 - 0.042 - 0.018 = 0.08.
  EXPECT_EQ(cliquer_en(0.01, 0.178), 1);
  EXPECT_EQ(seance.analyse.DS1_SRS_FAMILLE, 1);
  EXPECT_NEAR(d.COORDB[29], 0.08, 1e-12);
  EXPECT_NEAR(d.COORDB[31], 0.068, 1e-12);
  EXPECT_NEAR(d.COORDB[34], 0.068, 1e-12);
  EXPECT_EQ(seance.barre.DS1_CCN_CHNE.substr(0, 6), "effort");
  // Row 3, "MZ": the head "effort MZ".
  EXPECT_EQ(cliquer_en(0.01, 0.066), 1);
  EXPECT_EQ(seance.analyse.DS1_SRS_COMPOSANTE, 3);
  EXPECT_EQ(seance.barre.DS1_CCN_LGCHNE, 11);
  EXPECT_EQ(seance.barre.DS1_CCN_CHNE.substr(0, 11), "effort MZ  ");
  // "Charg" (top 0.21): the load cases with results; case 12 chosen.
  choisir(2);
  EXPECT_EQ(cliquer_en(0.03, 0.208), 0);
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0], std::make_pair(1, 1));
  EXPECT_EQ(ligne(), "effort MZ   charg       12; ");
  // The list hangs at x = 0.02, y = C(20) - 9 h - 11 m = 0.178 - 0.072 - 0.022.
  EXPECT_NEAR(choix.back().x, 0.02, 1e-12);
  EXPECT_NEAR(choix.back().y, 0.084, 1e-12);
  EXPECT_EQ(choix.back().items[1], "      12");
  // "Comb": no combination stored, nothing shown.
  const auto n = choix.size();
  EXPECT_EQ(cliquer_en(0.03, 0.2), 1);
  EXPECT_EQ(choix.size(), n);
  // "Effort" again closes the family.
  EXPECT_EQ(cliquer_en(0.01, 0.178), 1);
  EXPECT_EQ(seance.analyse.DS1_SRS_FAMILLE, 0);
  // "Visu" then "Charg": the defined cases, the head "visu".
  EXPECT_EQ(cliquer_en(0.01, 0.138), 1);
  EXPECT_EQ(seance.analyse.DS1_SRS_FAMILLE, -6);
  choisir(1);
  EXPECT_EQ(cliquer_en(0.03, 0.208), 0);
  EXPECT_EQ(demandes.back(), std::make_pair(0, 1));
  EXPECT_EQ(ligne(), "visu   charg        3; ");
  // Key 10 with Y in the "Depla" band opens "Depla" wherever X is.
  EXPECT_EQ(cliquer_en(0.3, 0.17, 10), 1);
  EXPECT_EQ(seance.analyse.DS1_SRS_FAMILLE, 2);
}

// The last search is the session's: the layer's relay reads back what the
// search stored in the same session (a bar, 23, number 7, its box), and a
// session just started has found nothing (0), whatever another one found.
TEST(DerniereRecherche, ElleEstCelleDeLaSeance) {
  DS1_SEANCE::Seance une, autre;
  double boite[4] = {0.1, 0.2, 0.3, 0.4};
  int type = 23, num = 7;
  DS1_SAUVRESULTATS_DERNIERERECHERCHE(une.recherche, 1, boite, type, num);
  EXPECT_EQ(une.relais.genre_recherche(), 23);
  EXPECT_EQ(autre.relais.genre_recherche(), 0);
  double lue[4] = {};
  int t = 0, n = 0;
  DS1_SAUVRESULTATS_DERNIERERECHERCHE(une.recherche, 0, lue, t, n);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(lue[0], 0.1);
  EXPECT_EQ(lue[3], 0.4);
}

// The relays and services a session starts with are bound to its own
// members: with two sessions alive, each reads its own drawing zone (that of
// the output being drawn: the file's for the first, the screen's for the
// second), its own frame and marks, and drops its own mouse search.
TEST(RelaisDeLaSeance, ChaqueSeanceLitSesMembres) {
  DS1_SEANCE::Seance une, autre;
  une.postes.DS1_PRM_IDEV = 2;
  une.vue.DSC_XC0 = {0.01, 0.11};
  une.vue.DSC_XC1 = {0.02, 0.12};
  une.vue.DSC_YC0 = {0.03, 0.13};
  une.vue.DSC_YC1 = {0.04, 0.14};
  autre.vue.DSC_XC0 = {0.21, 0.31};
  autre.vue.DSC_XC1 = {0.22, 0.32};
  autre.vue.DSC_YC0 = {0.23, 0.33};
  autre.vue.DSC_YC1 = {0.24, 0.34};
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  une.relais.zone_dessin(x0, x1, y0, y1);
  EXPECT_EQ((std::array<double, 4>{x0, x1, y0, y1}), (std::array<double, 4>{0.11, 0.12, 0.13, 0.14}));
  autre.relais.zone_dessin(x0, x1, y0, y1);
  EXPECT_EQ((std::array<double, 4>{x0, x1, y0, y1}), (std::array<double, 4>{0.21, 0.22, 0.23, 0.24}));

  une.cadre.DS1_CADRE_XMIN = 0.05;
  une.cadre.DS1_CADRE_XMAX = 0.25;
  une.cadre.DS1_CADRE_YMIN = 0.06;
  une.cadre.DS1_X_LEGENDE = 0.07;
  une.cadre.DS1_Y_LEGENDE = 0.08;
  une.cadre.DS1_LEGENDE_VISIBLE = false;
  double dx = 0, dy = 0, lx = 0, ly = 0;
  une.relais.cadre(x0, x1, y0, dx, dy, lx, ly);
  EXPECT_EQ((std::array<double, 7>{x0, x1, y0, dx, dy, lx, ly}),
            (std::array<double, 7>{0.05, 0.25, 0.06, 0.02, 0.02, 0.07, 0.08}));
  EXPECT_FALSE(une.relais.legende_affichee());
  EXPECT_TRUE(autre.relais.legende_affichee());
  EXPECT_TRUE(une.relais.repere_affiche());

  une.souris.DS1_SRS_RECHERCHE = autre.souris.DS1_SRS_RECHERCHE = true;
  une.services.oublier_recherche();
  EXPECT_FALSE(une.souris.DS1_SRS_RECHERCHE);
  EXPECT_TRUE(autre.souris.DS1_SRS_RECHERCHE);
}

}  // namespace
