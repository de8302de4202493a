// The pull-down menus of the top bar: every item gives its command line,
// closed by ";" or by blanks, echoed or not; the prompts they open; the
// last choice kept from one opening to the next; a dismissed menu.
#include <functional>

#include "Edition/GST_GESTION_EDITION.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "menus_essai.hpp"

namespace {

using namespace essai_menus;
using namespace XXMNU_MOD;

// Top bar: item k's left edge at 0.04 k, the bar from 0.27 to 0.3.
Coordm BARRE() {
  Coordm c{};
  for (int k = 1; k <= 10; ++k) c[std::size_t(k)] = 0.04 * k;
  c[11] = 0.27;
  c[12] = 0.3;
  return c;
}

// A menu of the top bar called in a session, as the click analysis calls
// it: the bar's state and the relays, and the zoom undo table for the zoom
// menu.
struct Menu {
  using Relais = DS1_INIT_SAISIE_MOD::Relais;
  std::function<void(DS1_SEANCE::Seance&, const Coordm&, int, VUES::VueK, CAR_MOD::TabCar&)> f;
  Menu(void (*m)(EtatBarre&, const Relais&, const Coordm&, int, VUES::VueK, CAR_MOD::TabCar&))
      : f([m](DS1_SEANCE::Seance& s, const Coordm& C, int k, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
          m(s.barre, s.relais, C, k, KA, CAR);
        }) {}
  Menu(void (*m)(EtatBarre&, DS1_ZOOM_MOD::EtatZooms&, const Relais&, const Coordm&, int, VUES::VueK, CAR_MOD::TabCar&))
      : f([m](DS1_SEANCE::Seance& s, const Coordm& C, int k, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
          m(s.barre, s.zooms, s.relais, C, k, KA, CAR);
        }) {}
  void operator()(DS1_SEANCE::Seance& s, const Coordm& C, int k, VUES::VueK KA, CAR_MOD::TabCar& CAR) const {
    f(s, C, k, KA, CAR);
  }
};

struct Cas {
  const char* nom;
  Menu menu;
  int k;                        // the top-bar item
  std::vector<Reponse> script;  // the operator's answers
  std::string attendu;          // the line and its two closing characters
  bool echo;
};

TEST_F(Menus, ChaqueArticleDonneSaLigneDeCommande) {
  const Reponse non{0};
  auto c = [](int k) { return Reponse{1, k}; };
  auto t = [](std::string s) { return Reponse{1, 0, std::move(s)}; };
  const std::vector<Cas> cas = {
      // File: x = 0.04, y = 0.27 written in 8 columns each.
      {"lire", DS1_MENUFICHIER, 1, {c(1), t("pont.qor")}, "lire 'pont.qor '; ", true},
      {"lire 20", DS1_MENUFICHIER, 1, {c(1), t("abcdefghijklmnopqrst")}, "lire 'abcdefghijklmnopqrst '; ", true},
      {"lire l'arc", DS1_MENUFICHIER, 1, {c(1), t("l'arc")}, "lire 'l''arc '; ", true},
      {"lire annule", DS1_MENUFICHIER, 1, {c(1), non}, " ; ", false},
      {"lire vide", DS1_MENUFICHIER, 1, {c(1), t("")}, " ; ", false},
      {"tra", DS1_MENUFICHIER, 1, {c(2), t("ecr")}, "tra 'ecr '; ", true},
      {"menu 13", DS1_MENUFICHIER, 1, {c(3)}, "menu 13  0.04000  0.27000 ; ", false},
      {"print", DS1_MENUFICHIER, 1, {c(4)}, "print 'boite'; ", true},
      {"ret", DS1_MENUFICHIER, 1, {c(5)}, "ret  ", true},
      {"quit", DS1_MENUFICHIER, 1, {c(6)}, "quit  ", true},
      {"fichier annule", DS1_MENUFICHIER, 1, {non}, "   ", false},
      // Numbers: the labels are the lines.
      {"num noeud", DS1_MENUNUMEROS, 2, {c(1)}, "num noeud; ", true},
      {"num barre", DS1_MENUNUMEROS, 2, {c(2)}, "num barre; ", true},
      {"num appui", DS1_MENUNUMEROS, 2, {c(3)}, "num appui; ", true},
      {"num cable", DS1_MENUNUMEROS, 2, {c(4)}, "num cable; ", true},
      {"num annule", DS1_MENUNUMEROS, 2, {non}, "   ", false},
      // Zoom.
      {"zoom 1.5", DS1_MENUZOOM, 3, {c(3)}, "zoom 1.5; ", true},
      {"zoom 0.5", DS1_MENUZOOM, 3, {c(4)}, "zoom 0.5; ", true},
      {"zoom y 2", DS1_MENUZOOM, 3, {c(5), Reponse{1, 0, "", 2.0}}, "zoom y  2.00000; ", true},
      {"zoom y annule", DS1_MENUZOOM, 3, {c(5), non}, "zoom y  0.00000; ", true},
      {"zoom iso", DS1_MENUZOOM, 3, {c(6)}, "zoom iso; ", true},
      {"centr geom", DS1_MENUZOOM, 3, {c(7)}, "centr geom; ", true},
      {"undo vide", DS1_MENUZOOM, 3, {c(1)}, " ; ", false},
      {"redo vide", DS1_MENUZOOM, 3, {c(2)}, " ; ", false},
      // View.
      {"vue tapee", DS1_MENUAFFICHAGE, 4, {c(1), t("1 2 3")}, "vue 1 2 3; ", true},
      {"vue annulee", DS1_MENUAFFICHAGE, 4, {c(1), non}, "   ", false},
      {"vue /x", DS1_MENUAFFICHAGE, 4, {c(2)}, "vue -1 0 0; ", true},
      {"vue /y", DS1_MENUAFFICHAGE, 4, {c(3)}, "vue 0 -1 0; ", true},
      {"vue /z", DS1_MENUAFFICHAGE, 4, {c(4)}, "vue 0 0 -1; ", true},
      {"vue 1 1 1", DS1_MENUAFFICHAGE, 4, {c(5)}, "vue 1 1 1; ", true},
      // Selections: the 17-column word, the list, and in the immediate
      // menu " effet" and " ajout"; closed by blanks.
      {"selecter barre 12", DS1_MENUSELECTIMMEDIAT, 5, {c(1), t("12")}, "selecter barre   12 effet ajout  ", true},
      {"selecter tout", DS1_MENUSELECTIMMEDIAT, 5, {c(4)}, "selecter tout     effet  ", true},
      {"deselecter barre annule", DS1_MENUSELECTIMMEDIAT, 5, {c(5), non}, "deselecter barre   effet ajout  ", true},
      {"deselecter cable 3", DS1_MENUSELECTIMMEDIAT, 5, {c(7), t("3")}, "deselecter cable 3 effet ajout  ", true},
      {"differe barre 12", DS1_MENUSELECTDIFFERE, 6, {c(1), t("12")}, "selecter barre   12  ", true},
      {"differe tout", DS1_MENUSELECTDIFFERE, 6, {c(4)}, "selecter tout      ", true},
      {"differe appui annule", DS1_MENUSELECTDIFFERE, 6, {c(6), non}, "deselecter appui    ", true},
      // Cable: the prompt starts on the label and a blank.
      {"num cable 3", DS1_MENUCABLE, 8, {c(2), t("num cable 3")}, "num cable 3  ", true},
      {"cable annule", DS1_MENUCABLE, 8, {c(1), non}, "   ", false},
      // Phasing.
      {"visu phasage", DS1_MENUPHASAGE, 9, {c(1), t("2")}, "visu phasage 2  ", true},
      {"visu etat", DS1_MENUPHASAGE, 9, {c(2), t("4")}, "visu etat 4  ", true},
      {"avancer 1", DS1_MENUPHASAGE, 9, {c(3)}, "visu avancer 1; ", true},
      {"avancer 10", DS1_MENUPHASAGE, 9, {c(4)}, "visu avancer 10; ", true},
      {"avancer jours", DS1_MENUPHASAGE, 9, {c(5), t("10")}, "visu avancer 10 jours   ", true},
      {"aller date vide", DS1_MENUPHASAGE, 9, {c(6), t("")}, "visu aller date   ", true},
      {"aller etat", DS1_MENUPHASAGE, 9, {c(7), t("3")}, "visu aller etat 3  ", true},
      {"aller fin", DS1_MENUPHASAGE, 9, {c(8)}, "visu aller fin  ", true},
      {"fin", DS1_MENUPHASAGE, 9, {c(9)}, "visu fin  ", true},
      {"date annulee", DS1_MENUPHASAGE, 9, {c(6), non}, "   ", false},
      {"hors menu", DS1_MENUPHASAGE, 9, {c(12), c(9)}, "visu fin  ", true},
      // Help: never echoed. x = 0.4.
      {"aide", DS1_MENUAIDE, 10, {c(1)}, "aide; ", false},
      {"a propos", DS1_MENUAIDE, 10, {c(2)}, "menu 14  0.40000  0.27000 ; ", false},
  };
  const Coordm barre = BARRE();
  for (const Cas& k : cas) {
    DS1_OUBLIER_CHOIX(seance.barre);
    seance.historique.DS1_TMD_NBCMD = 0;
    reponses.assign(k.script.begin(), k.script.end());
    choix.clear();
    k.menu(seance, barre, k.k, bloc.KA(), CAR_MOD::CAR);
    EXPECT_EQ(ligne(), k.attendu) << k.nom;
    EXPECT_TRUE(reponses.empty()) << k.nom;
    std::string sans = k.attendu.substr(0, k.attendu.size() - 2);
    sans.erase(sans.find_last_not_of(' ') + 1);
    EXPECT_EQ(derniere_commande(), k.echo ? sans : "") << k.nom;
    // Hanging below the clicked item.
    ASSERT_FALSE(choix.empty()) << k.nom;
    EXPECT_EQ(choix[0].mode, 1042) << k.nom;
    EXPECT_DOUBLE_EQ(choix[0].x, barre[std::size_t(k.k)]) << k.nom;
    EXPECT_DOUBLE_EQ(choix[0].y, 0.27) << k.nom;
  }
}

TEST_F(Menus, LesLibellesEtLesInvitesDesMenus) {
  const Coordm barre = BARRE();
  struct Table {
    Menu menu;
    int k, n, largeur;
    const char* premier;
  };
  for (const Table& t : std::vector<Table>{{DS1_MENUFICHIER, 1, 6, 45, "Lire fichier qor : ..."},
                                           {DS1_MENUNUMEROS, 2, 4, 9, "num noeud"},
                                           {DS1_MENUZOOM, 3, 7, 21, "Undo du zoom"},
                                           {DS1_MENUAFFICHAGE, 4, 5, 9, "Vue"},
                                           {DS1_MENUSELECTIMMEDIAT, 5, 7, 55,
                                            "dessine et active graphiquement une liste de barre..."},
                                           {DS1_MENUSELECTDIFFERE, 6, 7, 45,
                                            "active graphiquement une liste de barre..."},
                                           {DS1_MENUOUTILS, 7, 3, 18, "afficher repere"},
                                           {DS1_MENUCABLE, 8, 5, 19, "tang cable"},
                                           {DS1_MENUPHASAGE, 9, 9, 24, "visu phasage"},
                                           {DS1_MENUAIDE, 10, 2, 11, "Aide QOR"}}) {
    choix.clear();
    annuler();
    t.menu(seance, barre, t.k, bloc.KA(), CAR_MOD::CAR);
    ASSERT_EQ(choix.size(), 1u) << t.premier;
    const AppelChoix& a = choix[0];
    EXPECT_EQ(int(a.items.size()), t.n) << t.premier;
    EXPECT_EQ(a.nb_hauteur, t.n) << t.premier;
    EXPECT_EQ(a.largeur, t.largeur) << t.premier;
    std::string p = t.premier;
    p.resize(std::size_t(t.largeur), ' ');
    EXPECT_EQ(a.items[0], p);
    EXPECT_EQ(a.w, 0);
    EXPECT_EQ(a.h, 0);
  }
  // The prompts: their texts and longest inputs.
  struct Invite {
    Menu menu;
    int k, article;
    const char* invite;
    int lg_max;
    const char* initial;
  };
  for (const Invite& i : std::vector<Invite>{{DS1_MENUFICHIER, 1, 1, "Nom du fichier a lire m", 20, ""},
                                             {DS1_MENUFICHIER, 1, 2, "Nom du fichier de sauvegarde des ecrans : ", 20, ""},
                                             {DS1_MENUAFFICHAGE, 4, 1, "Position de la vue : ", 22, ""},
                                             {DS1_MENUSELECTIMMEDIAT, 5, 2, "selecter appui   ", 40, ""},
                                             {DS1_MENUCABLE, 8, 2, "", 26, "num cable "},
                                             {DS1_MENUPHASAGE, 9, 5, "avancer n jours ", 30, ""}}) {
    textes.clear();
    DS1_OUBLIER_CHOIX(seance.barre);
    choisir(i.article);
    annuler();
    i.menu(seance, barre, i.k, bloc.KA(), CAR_MOD::CAR);
    ASSERT_EQ(textes.size(), 1u) << i.invite;
    EXPECT_EQ(textes[0].invite, i.invite);
    EXPECT_EQ(textes[0].lg_max, i.lg_max) << i.invite;
    EXPECT_EQ(textes[0].initial, i.initial) << i.invite;
  }
}

TEST_F(Menus, UnMenuRepartDeSonDernierChoix) {
  const Coordm barre = BARRE();
  choisir(3);
  DS1_MENUNUMEROS(seance.barre, seance.relais, barre, 2, bloc.KA(), CAR_MOD::CAR);
  choisir(1);
  DS1_MENUNUMEROS(seance.barre, seance.relais, barre, 2, bloc.KA(), CAR_MOD::CAR);
  annuler();
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);  // each menu its own
  annuler();
  DS1_MENUNUMEROS(seance.barre, seance.relais, barre, 2, bloc.KA(), CAR_MOD::CAR);
  ASSERT_EQ(choix.size(), 4u);
  EXPECT_EQ(choix[0].initial, 0);  // the request raises it to the first item
  EXPECT_EQ(choix[1].initial, 3);
  EXPECT_EQ(choix[2].initial, 0);
  EXPECT_EQ(choix[3].initial, 1);
}

TEST_F(Menus, UneSelectionAbandonneeNeDonneAucuneLigne) {
  const Coordm barre = BARRE();
  annuler();
  DS1_MENUSELECTIMMEDIAT(seance.barre, seance.relais, barre, 5, bloc.KA(), CAR_MOD::CAR);
  annuler();
  DS1_MENUSELECTDIFFERE(seance.barre, seance.relais, barre, 6, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "sentinelle");
}

TEST_F(Menus, LeZoomDuMenuRempliEtVideLaTableDAnnulation) {
  const Coordm barre = BARRE();
  choisir(3);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  choisir(4);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  choisir(5);
  reponses.push_back({1, 0, "", 2.0});
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 3);
  EXPECT_EQ(seance.zooms.UND_TABUND[1], 1.5);
  EXPECT_EQ(seance.zooms.UND_TABUND[2], 0.5);
  EXPECT_EQ(seance.zooms.UND_TABUND[3], -2.0);
  // Undo of the stretch: "zoom y" by 1/2; then of the reduction: by 2.
  choisir(1);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "zoom y  0.50000 0.5 0.5; ");
  choisir(1);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "zoom    2.00000 0.5 0.5; ");
  choisir(2);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "zoom    0.50000 0.5 0.5; ");
  // A dismissed ratio records nothing; "zoom iso" leaves the table.
  choisir(5);
  annuler();
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  choisir(6);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 2);
  choisir(7);
  DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, barre, 3, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(seance.zooms.UND_NBZOOM, 0);
  EXPECT_EQ(seance.zooms.UND_TABUND[1], 0);
}

TEST_F(Menus, LesOutilsSuiventLEtatDuDessin) {
  const Coordm barre = BARRE();
  repere = true;
  legende = false;
  choisir(1);
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "effacer ref; ");
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(choix[0].items[0], "effacer repere    ");
  EXPECT_EQ(choix[0].items[1], "afficher legende  ");
  EXPECT_EQ(choix[0].items[2], "titre             ");
  choisir(2);
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "legende; ");
  repere = false;
  legende = true;
  choisir(1);
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "reference; ");
  choisir(2);
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "effacer legende; ");
  annuler();
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "   ");
}

TEST_F(Menus, LeTitreSOuvreSurLeTitreGeneral) {
  const Coordm barre = BARRE();
  int lg = 0;
  std::string vide;
  QOR_LIREECRIRE_TITRE_GENERAL(1, lg, vide, CAR_MOD::CAR);
  choisir(3);
  taper("");
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0].invite, "Titre du dessin :");
  EXPECT_EQ(textes[0].lg_max, 80);
  EXPECT_EQ(textes[0].initial, " ");  // an empty title: one blank
  std::string titre = "Pont";
  lg = 4;
  QOR_LIREECRIRE_TITRE_GENERAL(1, lg, titre, CAR_MOD::CAR);
  textes.clear();
  choisir(3);
  taper("Pont");
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0].initial, "Pont");
  EXPECT_EQ(ligne(), "titre 'Pont '; ");
  choisir(3);
  annuler();
  DS1_MENUOUTILS(seance.barre, seance.relais, barre, 7, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), " ; ");  // a dismissed title closed by ";"
}

TEST_F(Menus, LaListeDesCasCompleteLaTeteDeCommande) {
  struct Cas {
    const char* tete;
    int f, couleur;
    const char* label;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"visu", 1, 4, "3", "visu charg 3 rouge; "},
      {"visu", 2, 4, "3", "visu comb  3 rouge; "},
      {"effort MZ", 1, 0, "       7", "effort MZ charg        7; "},
      {"depla", 11, 10, "      12", "depla incen       12 pistache; "},
      {"depla", 9, 0, "       1", "depla flamb        1; "},
  };
  for (const Cas& c : cas) {
    seance.barre.DS1_CCN_CHNE = c.tete;
    seance.barre.DS1_CCN_CHNE.resize(23, ' ');
    seance.barre.DS1_CCN_LGCHNE = int(std::string_view(c.tete).size());
    seance.barre.DS1_BOUTONCOULEUR_ACTIF = c.couleur;
    const std::vector<std::string> labels = {c.label, c.label};
    choix.clear();
    choisir(2);
    const int w = int(std::string_view(c.label).size());
    DS1_MENUCHARGE_SSBOUTON(seance.barre, seance.relais, w, 0.05, 0.1, c.f, 2, labels, bloc.KA(), CAR_MOD::CAR);
    EXPECT_EQ(ligne(), c.attendu) << c.attendu;
    EXPECT_EQ(derniere_commande(), c.attendu.substr(0, c.attendu.size() - 2));
    ASSERT_EQ(choix.size(), 1u);
    EXPECT_EQ(choix[0].mode, 3090);
    EXPECT_DOUBLE_EQ(choix[0].x, 0.05);
  }
  annuler();
  DS1_MENUCHARGE_SSBOUTON(seance.barre, seance.relais, 1, 0.05, 0.1, 1, 1, std::vector<std::string>{"1"}, bloc.KA(),
                          CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "   ");
}

TEST_F(Menus, LesNomsDesBoutonsDeCouleur) {
  struct Cas {
    int i;
    const char* nom;
  };
  for (const Cas& c : std::vector<Cas>{{0, ""},
                                       {15, ""},
                                       {1, "indigo"},
                                       {8, "gris"},
                                       {9, "bleu"},
                                       {10, "pistache"},
                                       {11, "ciel"},
                                       {14, "jaune"}}) {
    std::string coul;
    int lg = -1;
    DS1_RENVOICHAINCOUL_FCTNUM(c.i, coul, lg);
    EXPECT_EQ(lg, int(std::string_view(c.nom).size())) << c.i;
    EXPECT_EQ(coul.substr(0, std::size_t(lg)), c.nom) << c.i;
    EXPECT_EQ(coul.size(), 8u);
  }
}

TEST_F(Menus, LesComposantesDesFamillesDeResultats) {
  struct Cas {
    int type, f, c;
    const char* chaine;
    int lg, n;
  };
  for (const Cas& c : std::vector<Cas>{{210, 1, 0, "effort", 6, 3},
                                       {210, 1, 3, "effort MZ  ", 11, 3},
                                       {220, 1, 2, "effort TZ  ", 11, 3},
                                       {220, 3, 2, "press  PZ  ", 11, 2},
                                       {310, 1, 6, "effort MZ  ", 11, 6},
                                       {310, 2, 4, "depla  RX  ", 11, 6},
                                       {310, 4, 1, "contr  VYVZ", 11, 4},
                                       {310, 4, 4, "contr  WYWZ", 11, 4},
                                       {310, 3, 4, "press  MX  ", 11, 4},
                                       {310, 6, 1, "visu   avancer 10 instr", 23, 4},
                                       {210, 6, 4, "visu   fin             ", 23, 4},
                                       {210, 2, 4, "depla ", 6, 3}}) {
    std::string s;
    int lg = 0, n = 0;
    DS1_CHAINE_COMPOSANTE(c.type, c.f, c.c, s, lg, n);
    EXPECT_EQ(lg, c.lg) << c.chaine;
    EXPECT_EQ(s.substr(0, std::size_t(lg)), std::string(c.chaine).substr(0, std::size_t(c.lg))) << c.chaine;
    EXPECT_EQ(n, c.n) << c.chaine;
  }
  // The list of generalised stresses: "contrg", the entry, a blank.
  std::string s(23, ' ');
  int lg = 0;
  choisir(2);
  DS1_MENULISTECHARGE(seance.barre, seance.relais, 0.01, 0.2, "contrg", 6, std::vector<std::string>{"    3", "   12"},
                      s, lg);
  EXPECT_EQ(lg, 12);
  EXPECT_EQ(s.substr(0, 13), "contrg    12 ");
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(choix[0].mode, 3090);
  annuler();
  lg = 0;
  s.assign(23, ' ');
  DS1_MENULISTECHARGE(seance.barre, seance.relais, 0.01, 0.2, "contrg", 6, std::vector<std::string>{"    3"}, s, lg);
  EXPECT_EQ(lg, 0);
}

TEST_F(Menus, LeRappelDesDernieresCommandes) {
  namespace H = DS1_REMPLITAB_LASTCMD;
  for (const char* l : {"reference", "visu fin", "legende"})
    H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 1, l);
  choisir(2);
  taper("visu fin");
  DS1_MENUDERNIERECOMMANDE(seance.relais, seance.historique, seance.fenetre, seance.etendue, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "visu fin  ");
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(choix[0].mode, 273874);
  EXPECT_EQ(choix[0].initial, 3);  // the newest highlighted
  EXPECT_EQ(choix[0].nb_hauteur, 6);
  ASSERT_EQ(choix[0].items.size(), 3u);
  EXPECT_EQ(choix[0].items[0].substr(0, 10), "reference ");
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0].initial, "visu fin");
  EXPECT_EQ(textes[0].lg_max, 80);
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 4);
  EXPECT_EQ(derniere_commande(), "visu fin");
  bool menu = false, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
  EXPECT_TRUE(menu);
  EXPECT_TRUE(clavier);
  // Dismissed: one blank, nothing else changes.
  clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
  annuler();
  DS1_MENUDERNIERECOMMANDE(seance.relais, seance.historique, seance.fenetre, seance.etendue, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(ligne(), "   ");
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 4);
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
  EXPECT_FALSE(clavier);
}

TEST_F(Menus, LaToucheDeRappelSurUnHistoriqueVide) {
  namespace H = DS1_REMPLITAB_LASTCMD;
  choisir(1);
  taper("");
  DS1_CHOIXDERNIERECOMMANDEPARBOUTONDIRECTION(seance.relais, seance.historique, seance.fenetre, seance.etendue,
                                              bloc.KA(), CAR_MOD::CAR);
  ASSERT_EQ(choix.size(), 1u);
  EXPECT_EQ(choix[0].mode, 263184);
  EXPECT_EQ(choix[0].nb_hauteur, 1);
  ASSERT_EQ(choix[0].items.size(), 1u);
  EXPECT_EQ(choix[0].items[0], std::string(118, ' '));
  EXPECT_EQ(ligne(), "  ");  // an empty line, closed by blanks
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 0);
  bool menu = false, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
  EXPECT_TRUE(clavier);
  // A full history of 19 lines stays at 19 after a recall.
  for (int i = 1; i <= 19; ++i)
    H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 1, "ligne " + std::to_string(i));
  choisir(1);
  taper("ligne 1");
  DS1_CHOIXDERNIERECOMMANDEPARBOUTONDIRECTION(seance.relais, seance.historique, seance.fenetre, seance.etendue,
                                              bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 19);
  EXPECT_EQ(derniere_commande(), "ligne 1");
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD[0].substr(0, 8), "ligne 2 ");
}

}  // namespace
