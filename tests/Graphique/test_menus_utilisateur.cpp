// User menus defined from command lines: the directory and its capacity, a
// number defined again, the definition that fails and the one after it,
// the menu's place and flag word computed by hand, the chosen action
// handed to the decoder, and the messages of each failure.
#include "Base/QOR_MOTS_CLES.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/XXDMN_MOD.hpp"
#include "menus_essai.hpp"

namespace {

using namespace essai_menus;
using namespace XXDMN_MOD;
using namespace QOR_MOTS_CLES;

class MenusUtilisateur : public Menus {
 protected:
  void SetUp() override { Menus::SetUp(); }
  // Runs the commands of `texte` the way the principal decoder does (the
  // keyword read and left pending for its handler) until a word that is
  // not one of the three; returns what was written on the console.
  std::string executer(const std::string& texte) {
    entree(texte);
    ::testing::internal::CaptureStdout();
    int ier = 0;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    for (int n = 0; n < 50; ++n) {
      if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE == 0) DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 1;
      const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
      if (e.type == DEC_MOD::JETON_FIN_LIGNE) {
        DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
        continue;
      }
      if (e.type != DEC_MOD::JETON_MOT) break;
      if (e.code == MOT_NBMENUS)
        DS1_DEFINITION_NBMAX_MENU(seance.menus, CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
      else if (e.code == MOT_DEFMENU)
        DS1_DEFINITION_1MENU(seance.menus, CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
      else if (e.code == MOT_MENU)
        DS1_EXECUTION_1MENU(seance.menus, seance.relais, seance.etendue, CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
      else
        break;
      EXPECT_EQ(ier, 0);
    }
    return ::testing::internal::GetCapturedStdout();
  }
  std::vector<std::string> libelles(int n) const {
    std::vector<std::string> r;
    if (const MenuUtilisateur* m = DS1_CHERCHER_MENU(seance.menus, n))
      for (const auto& l : m->lignes) r.push_back(l.libelle + "=" + l.action);
    return r;
  }
};

TEST_F(MenusUtilisateur, LeRepertoireGardeSesMenusDansLaLimite) {
  const std::string sortie = executer(
      "NBMENUS 3\n"
      "DEFMENU 1 'Objets'\n 'Noeuds' 'num noeud'\n 'Barres' 'num barre'\n"
      "DEFMENU 2\n 'Vue x' 'vue -1 0 0'\n"
      "DEFMENU 3\n\n 'Zoom' 'zoom 1.5'\n"
      "DEFMENU 4\n 'Rien' 'cls'\n"
      "FIN\n");
  EXPECT_NE(sortie.find("erreur : definition du menu :    4 nombre maximum de menus atteint"), std::string::npos)
      << sortie;
  ASSERT_EQ(seance.menus.DMN_MENUS.size(), 3u);
  EXPECT_EQ(libelles(1), (std::vector<std::string>{"Noeuds=num noeud", "Barres=num barre"}));
  EXPECT_TRUE(DS1_CHERCHER_MENU(seance.menus, 1)->a_titre);
  EXPECT_EQ(DS1_CHERCHER_MENU(seance.menus, 1)->titre, "Objets");
  EXPECT_EQ(libelles(3), (std::vector<std::string>{"Zoom=zoom 1.5"}));  // the empty line skipped
  EXPECT_EQ(seance.menus.DMN_ETAT, 1);
  // The lines after the refused definition are left to the decoder.
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.type, DEC_MOD::JETON_TEXTE);
  // Menu 2 again: still three menus, menu 2 with its new lines, in its place.
  executer("DEFMENU 2\n 'Vue y' 'vue 0 -1 0'\n LIGNESMENU 1\n 'Vue z' 'vue 0 0 -1'\nFIN\n");
  // The next command word stays for the decoder.
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.type, DEC_MOD::JETON_MOT);
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.code, MOT_FIN);
  EXPECT_EQ(DS1_CHERCHER_MENU(seance.menus, 2)->nb_affichees, 1);
  ASSERT_EQ(seance.menus.DMN_MENUS.size(), 3u);
  EXPECT_EQ(seance.menus.DMN_MENUS[1].numero, 2);
  EXPECT_EQ(libelles(2), (std::vector<std::string>{"Vue y=vue 0 -1 0", "Vue z=vue 0 0 -1"}));
  // A new NBMENUS empties the directory.
  executer("NBMENUS 2\nFIN\n");
  EXPECT_TRUE(seance.menus.DMN_MENUS.empty());
  EXPECT_EQ(seance.menus.DMN_NBMAX, 2);
}

TEST_F(MenusUtilisateur, UneDefinitionRateeEstAbandonnee) {
  // Before NBMENUS: the manager is not started.
  std::string sortie = executer("DEFMENU 1\n 'a' 'b'\nFIN\n");
  EXPECT_NE(sortie.find("erreur : definition du menu :    1 gestionnaire de menu non initialise"), std::string::npos)
      << sortie;
  executer("NBMENUS 5\nDEFMENU 7\n 'Noeuds' 'num noeud'\nFIN\n");
  // The third line has a label and no action: a syntax error, the menu
  // being defined dropped, menu 7 as defined before.
  sortie = executer("DEFMENU 7 'Nouveau'\n 'a' 'cls'\n 'b' 'geom'\n 'c'\nFIN\n");
  EXPECT_NE(sortie.find("erreur : definition du menu :    7 erreur de syntaxe"), std::string::npos) << sortie;
  EXPECT_EQ(seance.menus.DMN_ETAT, 1);
  EXPECT_EQ(libelles(7), (std::vector<std::string>{"Noeuds=num noeud"}));
  EXPECT_FALSE(DS1_CHERCHER_MENU(seance.menus, 7)->a_titre);
  // The next definition is accepted.
  sortie = executer("DEFMENU 8\n 'x' 'vue 1 1 1'\nFIN\n");
  EXPECT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  EXPECT_EQ(libelles(8), (std::vector<std::string>{"x=vue 1 1 1"}));
  // A first line that is no number; NBMENUS and MENU not numbers.
  sortie = executer("DEFMENU 'x'\nNBMENUS 'y'\nMENU 'z'\nFIN\n");
  EXPECT_NE(sortie.find("erreur de syntaxe"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("erreur : definition du nombre maxi de menus - erreur de syntaxe"), std::string::npos);
  EXPECT_NE(sortie.find("erreur : execution menu :"), std::string::npos);
  EXPECT_EQ(seance.menus.DMN_ETAT, 1);
  EXPECT_EQ(seance.menus.DMN_MENUS.size(), 2u);
}

TEST_F(MenusUtilisateur, LeMenuMontreSesLignesEtEnvoieLActionChoisie) {
  executer(
      "NBMENUS 4\n"
      "DEFMENU 2 'Barre'\n 'Numeros des barres et des noeuds ensemble' 'num barre'\n 'Appuis' 'num appui'\n"
      " 'Cables' 'num cable'\n 'Noeuds' 'num noeud'\n 'Efface' 'cls'\nFIN\n");
  choisir(3);
  int statut = -1;
  DS1_EXECUTION_MENU(seance.menus, seance.relais, seance.etendue, 2, 0.1, 0.2, bloc.VA(), bloc.KA(), CAR_MOD::CAR,
                     statut);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(ligne(), "num cable; ");
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 0);  // no echo
  ASSERT_EQ(menus.size(), 1u);
  const AppelMenu& m = menus[0];
  // Six blocks (the title and five lines), all shown: no scrolling, flag
  // word 1491; the lines are the items, the title after them; a label of
  // 41 characters shows its first 30.
  EXPECT_EQ(m.drapeau, 1491);
  EXPECT_EQ(m.n, 5);
  ASSERT_EQ(m.items.size(), 6u);
  EXPECT_EQ(m.items[0], "Numeros des barres et des noeu");
  EXPECT_EQ(m.items[5], "Barre" + std::string(25, ' '));
  // Height 0.004 (8 x 1.3) + 0.004 + 0.0015 = 0.0471; width 0.3 x 0.004 +
  // 30 x 0.002 + 0.005 = 0.0662.
  EXPECT_NEAR(m.xg, 0.1, 1e-12);
  EXPECT_NEAR(m.xd - m.xg, 0.0662, 1e-7);
  EXPECT_NEAR(m.yh, 0.2, 1e-12);
  EXPECT_NEAR(m.yh - m.yb, 0.0471, 1e-7);
  // The next opening starts on the line chosen; dismissed: one blank.
  annuler();
  DS1_EXECUTION_MENU(seance.menus, seance.relais, seance.etendue, 2, 0.1, 0.2, bloc.VA(), bloc.KA(), CAR_MOD::CAR,
                     statut);
  EXPECT_EQ(menus.back().initial, 3);
  EXPECT_EQ(ligne(), "   ");
  // Five lines shown of six blocks: scrolling, wider by 0.006, lower by
  // one line: 0.004 (7 x 1.3) + 0.0055 = 0.0419.
  seance.menus.DMN_MENUS[0].nb_affichees = 5;
  annuler();
  DS1_EXECUTION_MENU(seance.menus, seance.relais, seance.etendue, 2, 0.1, 0.2, bloc.VA(), bloc.KA(), CAR_MOD::CAR,
                     statut);
  EXPECT_EQ(menus.back().drapeau, 3539);
  EXPECT_NEAR(menus.back().xd - menus.back().xg, 0.0722, 1e-7);
  EXPECT_NEAR(menus.back().yh - menus.back().yb, 0.0419, 1e-7);
  // A menu not defined: nothing shown.
  const auto avant = menus.size();
  DS1_EXECUTION_MENU(seance.menus, seance.relais, seance.etendue, 6, 0.1, 0.2, bloc.VA(), bloc.KA(), CAR_MOD::CAR,
                     statut);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(menus.size(), avant);
}

TEST_F(MenusUtilisateur, LaCommandeMenuMontreLeMenuAuPointDonne) {
  executer("NBMENUS 2\nDEFMENU 1\n 'Zoom' 'zoom 2 0.5 0.5'\nFIN\n");
  choisir(1);
  std::string sortie = executer("MENU 1 0.05 0.25\nFIN\n");
  EXPECT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_NEAR(menus[0].xg, 0.05, 1e-12);
  EXPECT_NEAR(menus[0].yh, 0.25, 1e-12);
  EXPECT_EQ(menus[0].drapeau, 1042);
  EXPECT_EQ(ligne(), "zoom 2 0.5 0.5; ");
  sortie = executer("MENU 9 0.1 0.1\nFIN\n");
  EXPECT_NE(sortie.find("erreur : menu :    9 non defini"), std::string::npos) << sortie;
  EXPECT_EQ(menus.size(), 1u);
}

TEST_F(MenusUtilisateur, LaPlaceDuMenuResteDansLAffichage) {
  struct Cas {
    const char* quoi;
    double X, Y;
    int V;
    double xg, xd, yb, yh;
    int drapeau;
  };
  // Six blocks with a title, labels 0.06 wide, lines 0.004 high: 0.0662
  // wide, 0.0471 high; display 0.4 x 0.3.
  for (const Cas& c : std::vector<Cas>{{"au point", 0.1, 0.2, 6, 0.1, 0.1662, 0.1529, 0.2, 1491},
                                       {"trop haut", 0.1, 0.5, 6, 0.1, 0.1662, 0.2529, 0.3, 1491},
                                       {"trop bas", 0.1, 0.03, 6, 0.1, 0.1722, 0.0, 0.03, 3539},
                                       {"trop a droite", 0.39, 0.2, 6, 0.3338, 0.4, 0.1529, 0.2, 1491},
                                       {"a gauche", -0.1, 0.2, 6, 0.0, 0.0662, 0.1529, 0.2, 1491}}) {
    const Disposition d = DS1_DISPOSITION_MENU(true, c.X, c.Y, 6, c.V, 0.06, 0.004, 0.4, 0.3);
    EXPECT_EQ(d.drapeau, c.drapeau) << c.quoi;
    EXPECT_NEAR(d.xg, c.xg, 1e-7) << c.quoi;
    EXPECT_NEAR(d.xd, c.xd, 1e-7) << c.quoi;
    EXPECT_NEAR(d.yb, c.yb, 1e-7) << c.quoi;
    EXPECT_NEAR(d.yh, c.yh, 1e-7) << c.quoi;
  }
  // Without a title: 1042 and, scrolling, 3090.
  EXPECT_EQ(DS1_DISPOSITION_MENU(false, 0.1, 0.2, 3, 3, 0.02, 0.004, 0.4, 0.3).drapeau, 1042);
  EXPECT_EQ(DS1_DISPOSITION_MENU(false, 0.1, 0.2, 3, 2, 0.02, 0.004, 0.4, 0.3).drapeau, 3090);
}

}  // namespace
