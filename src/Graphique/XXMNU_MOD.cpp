// Pull-down menus, case lists, result components and command recall.
#include "Graphique/XXMNU_MOD.hpp"

#include <algorithm>
#include <vector>

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_ZOOM_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"

namespace XXMNU_MOD {

namespace {

namespace S = DS1_INIT_SAISIE_MOD;
namespace E = DS1_INIT_ENV_MOD;
using DS1_ZOOM_MOD::DS1_NOMBRE8;

std::string CHAMP(std::string_view s, std::size_t w) {
  std::string r(s.substr(0, w));
  r.resize(w, ' ');
  return r;
}
std::vector<std::string> TABLE(std::initializer_list<std::string_view> l, std::size_t w) {
  std::vector<std::string> r;
  for (auto s : l) r.push_back(CHAMP(s, w));
  return r;
}
bool BLANC(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

void ENVOYER(const S::Relais& relais, bool echo, bool fin, const std::string& ligne, VUES::VueK, CAR_MOD::TabCar&) {
  relais.envoyer(echo, fin, ligne);
}
// The choice menu of the top-bar pull-downs: mode word 1042 below (x, y).
int MONTRER(const S::Relais& relais, const std::vector<std::string>& items, int largeur, double x, double y,
            int& dernier) {
  int statut = 0;
  relais.choix(1042, x, y, 0, 0, int(items.size()), items, largeur, dernier, statut);
  return statut == 1 ? dernier : 0;
}
// The text prompt of the pull-downs (placement 2, input colour 3840, a zone
// 0.06 wide at the menu's point). Returns the text typed, its length in lg;
// false when dismissed.
bool INVITE(const S::Relais& relais, std::string_view invite, int mode, int lg_max, std::string& texte, int lg_init,
            double x, double y, int& lg) {
  int statut = 0;
  texte.resize(std::size_t(std::max(lg_max, int(texte.size()))), ' ');
  relais.zone_texte(2, mode, 3840, invite, int(invite.size()), lg_max, texte, lg_init, x, y, 0.06, 0, lg, statut);
  lg = std::clamp(lg, 0, int(texte.size()));
  return statut == 1;
}
// A name or a title between apostrophes, followed inside them by one blank;
// an apostrophe it holds is doubled so that it stays in the text.
std::string CITE(std::string_view texte) { return DEC_LECTEUR_MOD::DEC_CITER(std::string(texte) + " "); }

}  // namespace

void DS1_OUBLIER_CHOIX(EtatBarre& barre) { barre.DERNIER = {}; }

void DS1_MENUFICHIER(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                     CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"Lire fichier qor : ...", "Nom du fichier de sauvegarde des ecrans : ...",
                                   "Langage pour sauvegarde dessin sur fichier", "Impression ...",
                                   "Retour module calcul", "Quitter"},
                                  45);
  const double x = C[std::size_t(k)], y = C[11];
  switch (MONTRER(relais, items, 45, x, y, barre.DERNIER.fichier)) {
    case 1:
    case 2: {
      const bool lire = barre.DERNIER.fichier == 1;
      std::string t(20, ' ');
      int lg = 0;
      const bool ok =
          INVITE(relais, lire ? "Nom du fichier a lire m" : "Nom du fichier de sauvegarde des ecrans : ", 1043, 20, t,
                 0, x, y, lg);
      const std::string nom = t.substr(0, std::size_t(lg));
      if (!ok || BLANC(t)) return ENVOYER(relais, true, true, " ", KA, CAR);
      return ENVOYER(relais, true, true, (lire ? "lire " : "tra ") + CITE(nom), KA, CAR);
    }
    case 3: return ENVOYER(relais, false, true, "menu 13 " + DS1_NOMBRE8(x) + " " + DS1_NOMBRE8(y) + " ", KA, CAR);
    case 4: return ENVOYER(relais, true, true, "print 'boite'", KA, CAR);
    case 5: return ENVOYER(relais, true, false, "ret", KA, CAR);
    case 6: return ENVOYER(relais, true, false, "quit", KA, CAR);
    default: return ENVOYER(relais, true, false, " ", KA, CAR);
  }
}

void DS1_MENUNUMEROS(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                     CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"num noeud", "num barre", "num appui", "num cable"}, 9);
  const int i = MONTRER(relais, items, 9, C[std::size_t(k)], C[11], barre.DERNIER.numeros);
  if (i >= 1 && i <= 4) return ENVOYER(relais, true, true, items[std::size_t(i - 1)], KA, CAR);
  ENVOYER(relais, true, false, " ", KA, CAR);
}

void DS1_MODIFICATIONRAPPORTZOOMXY(const S::Relais& relais, const Coordm& C, int k, double& ratio) {
  namespace B = QOR_BEKGKS_IHM;
  const double x = C[std::size_t(k)], y = C[11];
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_VALEUR(9235);
  B::BEK_FX_FORMAT_VALEUR0("(F5.2,' ')", " ", " ");
  BEK_INP_MOD::BEK_FX_APPAREIL_ENTREE_VALEUR(1);
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_VALEUR(-1);
  B::BEK_FX_ZONE_ECHO_VALEUR0(x, x + double(0.12f), y - double(0.1f), y);
  B::BEK_FX_ZONE_GRAPHIQUE_VALEUR0(double(0.13f), double(0.005f), 0.0);
  BEK_INP_MOD::BEK_FX_COULEUR_ENTREE_VALEUR(3840);
  BEK_INP_MOD::BEK_FX_COULEUR_GRAPHIQUE_VALEUR(3852);
  ratio = 1.0;
  int statut = 0;
  relais.valeur("Rapport de zoom y/x", 0.0, 10.0, ratio, statut);
  if (statut != 1) ratio = 0;
}

void DS1_MENUZOOM(EtatBarre& barre, DS1_ZOOM_MOD::EtatZooms& zooms, const S::Relais& relais, const Coordm& C, int k,
                  VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"Undo du zoom", "Redo du zoom", "Agrandissement 50%", "Reduction 50%",
                                   "Dilatation y/x", "Dilatation iso y/x", "Centre geom"},
                                  21);
  const int i = MONTRER(relais, items, 21, C[std::size_t(k)], C[11], barre.DERNIER.zoom);
  switch (i) {
    case 1:
    case 2: {
      std::string l(120, ' ');
      int lg = 1;
      DS1_ZOOM_MOD::DS1_LECTURETABCOMMAND_UNDOREDOZOOM(zooms, relais, i - 1, lg, l);
      return ENVOYER(relais, true, true, l.substr(0, std::size_t(lg)), KA, CAR);
    }
    case 3:
    case 4:
      ENVOYER(relais, true, true, i == 3 ? "zoom 1.5" : "zoom 0.5", KA, CAR);
      return DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(zooms, 0, i == 3 ? 1.5 : 0.5);
    case 5: {
      // The stretch is recorded as the negative of its ratio, which the
      // undo reads as a y/x stretch; a dismissed request (ratio 0) records
      // nothing.
      double r = 0;
      DS1_MODIFICATIONRAPPORTZOOMXY(relais, C, k, r);
      ENVOYER(relais, true, true, "zoom y " + DS1_NOMBRE8(r), KA, CAR);
      if (r > 0) DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(zooms, 0, -r);
      return;
    }
    case 6: return ENVOYER(relais, true, true, "zoom iso", KA, CAR);
    case 7:
      ENVOYER(relais, true, true, "centr geom", KA, CAR);
      return DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(zooms, 1, 0);
    default: return ENVOYER(relais, true, false, " ", KA, CAR);
  }
}

void DS1_MENUAFFICHAGE(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                       CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"Vue", "Vue /x", "Vue /y", "Vue /z", "Vue 1 1 1"}, 9);
  static const std::string_view lignes[] = {"", "vue -1 0 0", "vue 0 -1 0", "vue 0 0 -1", "vue 1 1 1"};
  const double x = C[std::size_t(k)], y = C[11];
  const int i = MONTRER(relais, items, 9, x, y, barre.DERNIER.affichage);
  if (i == 1) {
    std::string t(22, ' ');
    int lg = 0;
    if (!INVITE(relais, "Position de la vue : ", 1043, 22, t, 0, x, y, lg))
      return ENVOYER(relais, true, false, " ", KA, CAR);
    return ENVOYER(relais, true, true, "vue " + t.substr(0, std::size_t(lg)), KA, CAR);
  }
  if (i >= 2 && i <= 5) return ENVOYER(relais, true, true, std::string(lignes[i - 1]), KA, CAR);
  ENVOYER(relais, true, false, " ", KA, CAR);
}

namespace {

const std::vector<std::string>& MOTS_SELECTION() {
  static const auto mots = TABLE({"selecter barre", "selecter appui", "selecter cable", "selecter tout",
                                  "deselecter barre", "deselecter appui", "deselecter cable"},
                                 17);
  return mots;
}
void SELECTION(const S::Relais& relais, bool immediat, const std::vector<std::string>& items, int largeur,
               const Coordm& C, int k, int& dernier, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  const double x = C[std::size_t(k)], y = C[11];
  const int i = MONTRER(relais, items, largeur, x, y, dernier);
  if (i < 1 || i > 7) return;  // dismissed: no line at all
  const std::string& w = MOTS_SELECTION()[std::size_t(i - 1)];
  if (i == 4) return ENVOYER(relais, true, false, immediat ? w + " effet" : w, KA, CAR);
  std::string t(40, ' ');
  int lg = 0;
  std::string liste = " ";
  if (INVITE(relais, w, 1043, 40, t, 0, x, y, lg)) liste = t.substr(0, std::size_t(lg));
  std::string ligne = w + liste;
  if (immediat) ligne += " effet ajout";
  ENVOYER(relais, true, false, ligne, KA, CAR);
}

}  // namespace

void DS1_MENUSELECTIMMEDIAT(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                            CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"dessine et active graphiquement une liste de barre...",
                                   "dessine et active graphiquement une liste d appui...",
                                   "dessine et active graphiquement une liste de cable...",
                                   "dessine et active graphiquement tout",
                                   "efface et desactive graphiquement une liste de barre...",
                                   "efface et desactive graphiquement une liste d appui...",
                                   "efface et desactive graphiquement une liste de cable..."},
                                  55);
  SELECTION(relais, true, items, 55, C, k, barre.DERNIER.immediat, KA, CAR);
}

void DS1_MENUSELECTDIFFERE(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                           CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"active graphiquement une liste de barre...",
                                   "active graphiquement une liste d appui...",
                                   "active graphiquement une liste de cable...", "active graphiquement tout",
                                   "desactive graphiquement une liste de barre...",
                                   "desactive graphiquement une liste d appui...",
                                   "desactive graphiquement une liste de cable..."},
                                  45);
  SELECTION(relais, false, items, 45, C, k, barre.DERNIER.differe, KA, CAR);
}

void DS1_MENUOUTILS(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                    CAR_MOD::TabCar& CAR) {
  const bool repere = relais.repere_affiche(), legende = relais.legende_affichee();
  const auto items = TABLE({repere ? "effacer repere" : "afficher repere",
                            legende ? "effacer legende" : "afficher legende", "titre"},
                           18);
  const double x = C[std::size_t(k)], y = C[11];
  switch (MONTRER(relais, items, 18, x, y, barre.DERNIER.outils)) {
    case 1: return ENVOYER(relais, true, true, repere ? "effacer ref" : "reference", KA, CAR);
    case 2: return ENVOYER(relais, true, true, legende ? "effacer legende" : "legende", KA, CAR);
    case 3: {
      int lg = 0;
      std::string titre;
      QOR_LIRE_LG_TITRE_GEN(lg);
      QOR_LIREECRIRE_TITRE_GENERAL(0, lg, titre, CAR);
      titre.resize(80, ' ');
      std::string chn2 = lg >= 1 ? titre.substr(0, std::size_t(std::min(lg, 80))) : " ";
      const int lg0 = lg >= 1 ? std::min(lg, 80) : 1;
      chn2.resize(80, ' ');
      int l = 0;
      if (!INVITE(relais, "Titre du dessin :", 1043, 80, chn2, lg0, x, y, l))
        return ENVOYER(relais, true, true, " ", KA, CAR);
      return ENVOYER(relais, true, true, "titre " + CITE(chn2.substr(0, std::size_t(l))), KA, CAR);
    }
    default: return ENVOYER(relais, true, false, " ", KA, CAR);
  }
}

void DS1_MENUCABLE(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                   CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"tang cable", "num cable", "point cable", "selec cable", "deselec cable"}, 19);
  const double x = C[std::size_t(k)], y = C[11];
  const int i = MONTRER(relais, items, 19, x, y, barre.DERNIER.cable);
  if (i < 1 || i > 5) return ENVOYER(relais, true, false, " ", KA, CAR);
  const std::string& label = items[std::size_t(i - 1)];
  std::string t = label;
  t.resize(26, ' ');
  const int lg0 = int(label.find_last_not_of(' ')) + 2;
  int statut = 0, lg = 0;
  relais.zone_texte(2, 1042, 3840, " ", 0, 26, t, lg0, x, y, 0.06, 0, lg, statut);
  if (statut != 1) return ENVOYER(relais, true, false, " ", KA, CAR);
  ENVOYER(relais, true, false, t.substr(0, std::size_t(std::clamp(lg, 0, int(t.size())))), KA, CAR);
}

void DS1_MENUPHASAGE(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                     CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"visu phasage", "visu etat n", "avancer 1 fois", "avancer 10 fois",
                                   "avancer de t jour", "aller date t", "aller etat n", "aller fin", "fin"},
                                  24);
  struct Article {
    std::string_view invite, tete, queue;
    bool fin;
  };
  static const Article articles[] = {{"visu phasage ", "visu phasage ", "", false},
                                     {"visu etat ", "visu etat ", "", false},
                                     {"", "visu avancer 1", "", true},
                                     {"", "visu avancer 10", "", true},
                                     {"avancer n jours ", "visu avancer ", " jours ", false},
                                     {"aller date t ", "visu aller date ", "", false},
                                     {"aller etat n ", "visu aller etat ", "", false},
                                     {"", "visu aller fin", "", false},
                                     {"", "visu fin", "", false}};
  const double x = C[std::size_t(k)], y = C[11];
  std::string chn1(30, ' ');
  int i = 0;
  // A choice outside the items shows the menu again; a dismissed one ends.
  for (int essai = 0; essai < 100; ++essai) {
    int statut = 0;
    relais.choix(1042, x, y, 0, 0, 9, items, 24, barre.DERNIER.phasage, statut);
    if (statut != 1) return ENVOYER(relais, true, false, " ", KA, CAR);
    i = barre.DERNIER.phasage;
    if (i >= 1 && i <= 9) break;
  }
  if (i < 1 || i > 9) return ENVOYER(relais, true, false, " ", KA, CAR);
  const Article& a = articles[i - 1];
  if (a.invite.empty()) return ENVOYER(relais, true, a.fin, std::string(a.tete), KA, CAR);
  int lg = 0;
  if (!INVITE(relais, a.invite, 1043, 30, chn1, 0, x, y, lg)) return ENVOYER(relais, true, false, " ", KA, CAR);
  ENVOYER(relais, true, a.fin, std::string(a.tete) + chn1.substr(0, std::size_t(lg)) + std::string(a.queue), KA, CAR);
}

void DS1_MENUAIDE(EtatBarre& barre, const S::Relais& relais, const Coordm& C, int k, VUES::VueK KA,
                  CAR_MOD::TabCar& CAR) {
  static const auto items = TABLE({"Aide QOR", "A propos..."}, 11);
  const double x = C[std::size_t(k)], y = C[11];
  switch (MONTRER(relais, items, 11, x, y, barre.DERNIER.aide)) {
    case 1: return ENVOYER(relais, false, true, "aide", KA, CAR);
    case 2: return ENVOYER(relais, false, true, "menu 14 " + DS1_NOMBRE8(x) + " " + DS1_NOMBRE8(y) + " ", KA, CAR);
    default: return ENVOYER(relais, true, false, " ", KA, CAR);
  }
}

void DS1_RENVOICHAINCOUL_FCTNUM(int i, std::string& coul, int& lg) {
  static constexpr std::string_view TCOUL[] = {"indigo", "vert",     "cyan", "rouge",  "magenta", "marron", "neutre",
                                               "gris",   "pistache", "ciel", "corail", "mauve",   "jaune"};
  // 14 names: "bleu" is the ninth.
  static const std::vector<std::string_view> noms = [] {
    std::vector<std::string_view> v(TCOUL, TCOUL + 8);
    v.push_back("bleu");
    v.insert(v.end(), TCOUL + 8, TCOUL + 13);
    return v;
  }();
  coul = std::string(8, ' ');
  lg = 0;
  if (i < 1 || i > 14) return;
  coul = CHAMP(noms[std::size_t(i - 1)], 8);
  lg = int(coul.find_last_not_of(' ')) + 1;
}

void DS1_MENUCHARGE_SSBOUTON(EtatBarre& barre, const S::Relais& relais, int w, double x, double y, int f, int n,
                             std::span<const std::string> labels, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  static const auto NCHARG = TABLE(
      {"charg", "comb", "env", "surch", "etat", "phas", "mode", "spect", "flamb", "histo", "incen"}, 5);
  std::vector<std::string> items;
  for (int i = 0; i < n && i < int(labels.size()); ++i) items.push_back(CHAMP(labels[std::size_t(i)], std::size_t(w)));
  int statut = 0;
  relais.choix(3090, x, y, 0, 0, int(items.size()), items, w, barre.DERNIER.cas, statut);
  const int k = barre.DERNIER.cas;
  if (statut != 1 || k < 1 || k > int(items.size()) || f < 1 || f > 11)
    return ENVOYER(relais, true, false, " ", KA, CAR);
  std::string com = CHAMP(barre.DS1_CCN_CHNE, std::size_t(std::clamp(barre.DS1_CCN_LGCHNE, 0, 23))) + " " +
                    NCHARG[std::size_t(f - 1)] + " " + items[std::size_t(k - 1)];
  if (barre.DS1_BOUTONCOULEUR_ACTIF > 0) {
    std::string coul;
    int lg = 0;
    DS1_RENVOICHAINCOUL_FCTNUM(barre.DS1_BOUTONCOULEUR_ACTIF, coul, lg);
    com += " " + coul.substr(0, std::size_t(lg));
  }
  ENVOYER(relais, true, true, com.substr(0, 120), KA, CAR);
}

void DS1_CHAINE_COMPOSANTE(int type_pb, int f, int c, std::string& chaine, int& lg, int& n) {
  static constexpr std::string_view TMENU[] = {"effort", "depla", "press", "contr", "contrg", "visu"};
  static constexpr int NMENU[] = {3, 3, 2, 2, 0, 4};
  static constexpr std::string_view MENUP[] = {"N", "TY", "MZ", "DX", "DY", "RZ", "PX", "PY", "VY", "WY"};
  static constexpr std::string_view MENUG[] = {"MX", "TZ", "MY", "RX", "DZ", "RY", "MX", "PZ", "VZ", "WZ"};
  static constexpr std::string_view MENUS[] = {"N",  "TY", "TZ", "MX", "MY", "MZ", "DX",   "DY",   "DZ",   "RX",
                                               "RY", "RZ", "PX", "PY", "PZ", "MX", "VYVZ", "VYWZ", "WYVZ", "WYWZ"};
  static constexpr std::string_view MENUV[] = {"avancer 10 instr", "avancer 1 instr", "avancer 1 jour", "fin"};
  chaine = std::string(23, ' ');
  lg = 0;
  n = 0;
  if (f < 1 || f > 6 || f == 5) return;
  const int m = f == 6 || type_pb == 210 || type_pb == 220 ? 1 : 2;
  n = m * NMENU[f - 1];
  chaine.replace(0, 6, CHAMP(TMENU[f - 1], 6));
  lg = 6;
  if (c < 1 || c > n) return;
  if (f == 6) {
    chaine.replace(7, 16, CHAMP(MENUV[c - 1], 16));
    lg = 23;
    return;
  }
  int total = 0;
  for (int g = 1; g < f; ++g) total += m * NMENU[g - 1];
  const std::string_view* mots = type_pb == 210 ? MENUP : type_pb == 220 ? MENUG : MENUS;
  chaine.replace(7, 4, CHAMP(mots[total + c - 1], 4));
  lg = 11;
}

void DS1_MENULISTECHARGE(EtatBarre& barre, const S::Relais& relais, double x, double y, std::string_view famille,
                         int lg_famille, std::span<const std::string> entrees, std::string& chaine, int& lg) {
  std::vector<std::string> items;
  for (const auto& e : entrees) items.push_back(CHAMP(e, 5));
  int statut = 0;
  relais.choix(3090, x, y, 0, 0, int(items.size()), items, 5, barre.DERNIER.contrg, statut);
  const int k = barre.DERNIER.contrg;
  if (statut != 1 || k < 1 || k > int(items.size())) return;
  if (chaine.size() < 13) chaine.resize(13, ' ');
  chaine.replace(0, 13, CHAMP(famille, 6) + " " + items[std::size_t(k - 1)] + " ");
  lg = lg_famille + 6;
}

namespace {

// The command echo box: left and top edges, width and height.
struct Boite {
  double x, y, w, h;
};
Boite BOITE_ECHO(const E::Fenetre& f) {
  const double e = f.DS1_ENV_EPDEFIL, m = f.DS1_ENV_PAS;
  const double x = f.DS1_ENV_LGAUCHE + m;
  const double y = double(3.3f) * e - double(1.1f) * e;
  return {x, y, std::max(f.DS1_ENV_XDEFIL - e - x, 0.0), double(1.1f) * e};
}

void RAPPEL(const S::Relais& relais, DS1_REMPLITAB_LASTCMD::Historique& historique, const E::Fenetre& fenetre,
            DS1_X2_MOD::Etendue& etendue, bool liste, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  namespace H = DS1_REMPLITAB_LASTCMD;
  const Boite b = BOITE_ECHO(fenetre);
  auto& T = historique;
  const int n = T.DS1_TMD_NBCMD;
  if (n == 0) T.DS1_TMD_TABCMD[0] = std::string(H::LG_LIGNE, ' ');
  std::vector<std::string> items;
  for (int i = 0; i < std::max(n, 1); ++i) items.push_back(CHAMP(T.DS1_TMD_TABCMD[std::size_t(i)], H::LG_LIGNE));
  BEK_INP_MOD::BEK_FX_COULEUR_ENTREE_MENU(liste ? 271 : 3841);
  int choix = std::max(n, 1), statut = 0;
  if (liste)
    relais.choix(273874, b.x, b.y, b.w + double(1.1f) * fenetre.DS1_ENV_EPDEFIL + fenetre.DS1_ENV_PAS, 0, 6, items,
                 H::LG_LIGNE, choix, statut);
  else
    relais.choix(263184, b.x, b.y, b.w, b.h, 1, items, H::LG_LIGNE, choix, statut);
  BEK_INP_MOD::BEK_FX_COULEUR_ENTREE_MENU(3840);
  std::string ligne = " ";
  if (statut == 1 && choix >= 1 && choix <= int(items.size())) {
    std::string t = items[std::size_t(choix - 1)];
    t.resize(120, ' ');
    const auto fin = t.find_last_not_of(' ');
    const int l0 = fin == std::string::npos ? 0 : int(fin) + 1;
    int lg = 0, st = 0;
    relais.zone_texte(1, 33808, 271, " ", 0, 80, t, l0, b.x, b.y, b.w, b.h, lg, st);
    if (st == 1) {
      ligne = t.substr(0, std::size_t(std::clamp(lg, 0, int(t.size()))));
      H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(historique, 1, ligne);
      bool menu = false, clavier = false;
      DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(etendue, 0, menu, clavier);
      clavier = true;
      DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(etendue, 1, menu, clavier);
    }
  }
  ENVOYER(relais, false, false, ligne, KA, CAR);
}

}  // namespace

void DS1_MENUDERNIERECOMMANDE(const DS1_INIT_SAISIE_MOD::Relais& relais, DS1_REMPLITAB_LASTCMD::Historique& historique,
                              const E::Fenetre& fenetre, DS1_X2_MOD::Etendue& etendue, VUES::VueK KA,
                              CAR_MOD::TabCar& CAR) {
  RAPPEL(relais, historique, fenetre, etendue, true, KA, CAR);
}
void DS1_CHOIXDERNIERECOMMANDEPARBOUTONDIRECTION(const DS1_INIT_SAISIE_MOD::Relais& relais,
                                                 DS1_REMPLITAB_LASTCMD::Historique& historique,
                                                 const E::Fenetre& fenetre, DS1_X2_MOD::Etendue& etendue, VUES::VueK KA,
                                                 CAR_MOD::TabCar& CAR) {
  RAPPEL(relais, historique, fenetre, etendue, false, KA, CAR);
}

}  // namespace XXMNU_MOD
