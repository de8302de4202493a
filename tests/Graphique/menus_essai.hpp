// Fixture of the menus and mouse tools: the reader started (a line handed
// over is read back from its buffer), the operator's answers scripted
// through the relays (choices, texts, points, values) and every request
// recorded with its settings.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "../Decode/LECTEUR_ESSAI.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_ZOOM_MOD.hpp"
#include "Graphique/XXMNU_MOD.hpp"

namespace essai_menus {

namespace S = DS1_INIT_SAISIE_MOD;

struct AppelChoix {
  int mode;
  double x, y, w, h;
  int nb_hauteur;
  std::vector<std::string> items;
  int largeur, initial;
};
struct AppelMenu {
  int drapeau;
  double xg, xd, yb, yh;
  std::vector<std::string> items;
  int n, initial;
};
struct AppelTexte {
  std::string invite;
  int lg_max;
  std::string initial;  // the initial text (its first lg characters)
};
struct Reponse {
  Reponse(int s, int c = 0, std::string t = "", double px = 0, double py = 0)
      : statut(s), choix(c), texte(std::move(t)), x(px), y(py) {}
  int statut;
  int choix;
  std::string texte;  // the whole text when confirmed
  double x, y;
};

class Menus : public essai::Lecteur {
 protected:
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for each case
  std::deque<Reponse> reponses;
  std::vector<AppelChoix> choix;
  std::vector<AppelTexte> textes;
  std::vector<AppelMenu> menus;
  std::vector<std::pair<int, int>> points;  // echo type, input mode
  bool repere = false, legende = false;

  void SetUp() override {
    Lecteur::SetUp();
    initialiser();
    seance.relais.choix = [this](int mode, double x, double y, double w, double h, int nbh,
                                 std::span<const std::string> items, int largeur, int& c, int& statut) {
      choix.push_back({mode, x, y, w, h, nbh, {items.begin(), items.end()}, largeur, c});
      const Reponse r = prendre();
      statut = r.statut;
      if (statut == 1) c = r.choix;
    };
    // The menu request of the user menus; a text 0.002 m a character, a
    // line 0.004 m high; a display of 0.4 by 0.3 m.
    seance.relais.menu = [this](int drapeau, double xg, double xd, double yb, double yh,
                                std::span<const std::string> items, int n, int& c, int& statut) {
      menus.push_back({drapeau, xg, xd, yb, yh, {items.begin(), items.end()}, n, c});
      const Reponse r = prendre();
      statut = r.statut;
      if (statut == 1) c = r.choix;
    };
    seance.relais.emprise = [](std::string_view t, double& l, double& h) {
      l = 0.002 * double(t.size());
      h = 0.004;
    };
    seance.relais.affichage = [](double& l, double& h) {
      l = 0.4;
      h = 0.3;
    };
    seance.relais.texte = [this](std::string_view invite, int lg_max, std::string& t, int& lg, int& statut) {
      textes.push_back({std::string(invite), lg_max, t.substr(0, std::size_t(lg))});
      const Reponse r = prendre();
      statut = r.statut;
      if (statut == 1) {
        t = r.texte;
        t.resize(std::max(t.size(), std::size_t(lg_max)), ' ');
        lg = int(r.texte.size());
      }
    };
    seance.relais.point = [this](int echo, int mode, double& x, double& y, int& statut) {
      points.emplace_back(echo, mode);
      const Reponse r = prendre();
      statut = r.statut;
      if (statut == 1) {
        x = r.x;
        y = r.y;
      }
    };
    seance.relais.valeur = [this](std::string_view, double, double, double& v, int& statut) {
      const Reponse r = prendre();
      statut = r.statut;
      if (statut == 1) v = r.x;
    };
    seance.relais.repere_affiche = [this]() { return repere; };
    seance.relais.legende_affichee = [this]() { return legende; };
    seance.relais.zone_dessin = [](double& x0, double& x1, double& y0, double& y1) {
      x0 = 0;
      x1 = 1;
      y0 = 0;
      y1 = 1;
    };
    bool m = true, c = false;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, m, c);
    DS1_INIT_ENV_MOD::DS1_CALCUL_DISPOSITION(seance.fenetre, 0.4, 0.3);
    deposer("sentinelle");
  }
  void TearDown() override {
    Lecteur::TearDown();
    // The reader's tables were in this test's block: the other tests of the
    // program find the reader not started.
    DEC_MOD::DEC_ETAT_LECTEUR.init = 0;
  }
  Reponse prendre() {
    if (reponses.empty()) {
      ADD_FAILURE() << "une requete de trop";
      return Reponse(0);
    }
    Reponse r = reponses.front();
    reponses.pop_front();
    return r;
  }
  // The operator's next answers.
  void choisir(int k) { reponses.push_back({1, k}); }
  void taper(std::string t) { reponses.push_back({1, 0, std::move(t)}); }
  void annuler() { reponses.push_back({0}); }
  void cliquer(double x, double y) { reponses.push_back({1, 0, "", x, y}); }

  static void deposer(const std::string& l) {
    int ier = 0;
    DEC_LECTEUR_MOD::DEC_DEPOSER_LIGNE(l, ier);
  }
  // The line the decoder reads next, with its two closing characters.
  static std::string ligne() {
    std::int32_t debut = 0, lg = 0, pos = 0;
    DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
    return std::string(CAR_MOD::CAR.texte(debut, lg));
  }
  // The newest line of the command history without its trailing blanks ("" when empty).
  std::string derniere_commande() const {
    if (seance.historique.DS1_TMD_NBCMD == 0) return "";
    std::string s = seance.historique.DS1_TMD_TABCMD[std::size_t(seance.historique.DS1_TMD_NBCMD - 1)];
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

}  // namespace essai_menus
