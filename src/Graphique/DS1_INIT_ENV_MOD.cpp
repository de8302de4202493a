// Layout of the drawing window, its choice menus, command lines, keys and
// message lines.
#include "Graphique/DS1_INIT_ENV_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Graphique/DS1_OUTILS_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_INIT_ENV_MOD {

const std::array<std::string, 10> BARRE = {"Fichier", "Num",   "Zoom",   "Vue",   "Select_immediat",
                                           "Select_differe", "Outils", "Cable", "Visu", "Aide"};
const std::array<std::string, 28> BARRG = {"Print", "Cls",   "Sauv",  "Geom",   "Centr", "Num",   "Zoom",
                                           "Cable", "Cbl ct", "Effort", "Depla", "Press", "Contr", "Cntrg",
                                           "Visu",  "Charg", "Comb",  "Env",    "Surch", "Etat",  "Phas",
                                           "Mode",  "Spect", "N Crit", "Histo", "Incen", "M_sel", "C_cbr"};

namespace {

namespace I = QOR_BEKGKS_IHM;
namespace X = DS1_XMNF_MOD;

// Single-precision constants of the layout, widened.
const double C11 = double(1.1f), C22 = double(2.2f);

bool MODE_MENUS(DS1_X2_MOD::Etendue& etendue) {
  bool menu = false, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(etendue, 0, menu, clavier);
  return menu;
}

// Window's own transformation current (furniture) or the drawing's.
void SUR_LA_FENETRE(const XXDS7_PIL_MOD::Postes& postes, bool fenetre) {
  const int poste = postes.DS1_PRM_IPOSTE[0], dessin = postes.DS1_PRM_ITRN[0][1];
  if (fenetre) {
    I::BEK_DESACTIVER_TRANSFORMATION0(dessin);
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(poste);
  } else {
    I::BEK_DESACTIVER_TRANSFORMATION0(poste);
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(dessin);
  }
}

// The line on the console: one blank, then at most 80 characters a line.
void CONSOLE(std::string_view t) {
  do {
    const std::string_view l = t.substr(0, std::min<std::size_t>(t.size(), 80));
    std::printf(" %.*s\n", int(l.size()), l.data());
    t.remove_prefix(l.size());
  } while (!t.empty());
  std::fflush(stdout);
}

// Typing in the lower echo line (after a click in it, the menus staying in
// place): Return hands the line over, kept in the command history, and the
// next one is typed there too; a click, Escape or Up (code 25, the recall of
// the last commands) hands over "souris" and gives the mouse back, the click
// taken by the mouse loop at once. False when the window has no more input.
bool LIRE_LIGNE_ECHO(const Environnement& env, const ZoneTexte& zone_texte, std::string& ligne) {
  static constexpr std::string_view INVITE = "> Nouvelle commande ?";
  std::string texte;
  int lg = 0, statut = 0;
  const Fenetre& f = env.fenetre;
  zone_texte(1, MODE_TEXTE_ECHO, COULEUR_TEXTE_ECHO, INVITE, int(INVITE.size()), LG_LIGNE_ECHO, texte, 0,
             f.DS1_ENV_LGAUCHE + f.DS1_ENV_PAS, C22 * f.DS1_ENV_EPDEFIL, f.DS1_ENV_LECHO, f.DS1_ENV_HECHO, lg, statut);
  int touche = -1;
  DS1_SAISIE_TOUCHE(touche);
  if (statut == 1 && touche != 25) {
    ligne = texte.substr(0, std::size_t(std::clamp(lg, 0, int(texte.size()))));
    DS1_REMPLITAB_LASTCMD::DS1_REMPLITAB_DERNIERECOMMANDECOMON(env.historique, 1, ligne);
    return true;
  }
  if (touche < 0 && !I::GKSC_AFFICHAGE0()) {
    // No display and nothing left to read: back to the console.
    QOR_ACTIVATION_ECRITURE_PROMPT(true);
    return false;
  }
  ligne = "souris";
  int s = 0;
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(env.etendue, 1, s);
  bool menu = true, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(env.etendue, 1, menu, clavier);
  return true;
}

}  // namespace

void DS1_FIXER_SERVICES(Services& services, const Services& s) { services = s; }
const Services& DS1_SERVICES(const Services& services) { return services; }
void DS1_FIXER_MODE_OUVERT(Fenetre& fenetre, bool ouvert) {
  fenetre.MODE_OUVERT = ouvert;
  if (ouvert) fenetre.FIN_SAISIE = false;
}
void DS1_FIXER_FIN_SAISIE(Fenetre& fenetre, bool fin) { fenetre.FIN_SAISIE = fin; }

void DS1_CALCUL_DISPOSITION(Fenetre& fenetre, double largeur, double hauteur) {
  // 2.1 and 3.3 are single-precision constants widened.
  const double c21 = static_cast<double>(2.1f), c33 = static_cast<double>(3.3f);
  Fenetre& f = fenetre;
  f.DS1_ENV_LARGEUR = largeur;
  f.DS1_ENV_HAUTEUR = hauteur;
  f.DS1_ENV_PAS = largeur / 150;
  f.DS1_ENV_EPDEFIL = c21 * largeur / 100;
  f.DS1_ENV_XDEFIL = largeur - f.DS1_ENV_EPDEFIL;
  f.DS1_ENV_HBAS = c33 * f.DS1_ENV_EPDEFIL;
  f.DS1_ENV_HBARRE = 3 * hauteur / 100;
  f.DS1_ENV_YBARRE = hauteur - f.DS1_ENV_HBARRE;
  f.DS1_ENV_LGAUCHE = 10 * largeur / 100;
  f.DS1_ZONE_DESSIN_MENUS = {f.DS1_ENV_LGAUCHE, f.DS1_ENV_XDEFIL, f.DS1_ENV_HBAS, f.DS1_ENV_YBARRE};
}

void DS1_INIT_MENUINTERACTIFS(const Environnement& env, const Redessin& redessiner) {
  if (!MODE_MENUS(env.etendue)) return;
  if (env.services.oublier_recherche) env.services.oublier_recherche();
  double h1 = 0, h2 = 0;
  DS1_OUTILS_MOD::DS1_RAPPELHAUTEURPOLICE(env.parametres, h1, h2);
  I::BEK_FX_HAUTEUR_TEXTE0(h1);
  double W = 0, H = 0;
  int lt = 0, ht = 0;
  I::BEK_QL_TAILLE_AFFICHAGE0(env.postes.DS1_IPLT[0], W, H, lt, ht);
  DS1_CALCUL_DISPOSITION(env.fenetre, W, H);
  BEK_TRNS_MOD::BEK_EFFACER_POSTE(env.postes.DS1_PRM_IPOSTE[0]);
  namespace B = BEK_INP_MOD;
  B::BEK_FX_APPAREIL_ENTREE_VALEUR(1);
  B::BEK_FX_TYPE_ECHO_TEXTE(-1);
  B::BEK_FX_APPAREIL_ENTREE_TEXTE(1);
  B::BEK_FX_MODE_SAISIE_TEXTE(MODE_TEXTE);
  B::BEK_FX_COULEUR_ENTREE_MENU(COULEUR_MENU);
  B::BEK_FX_TYPE_ECHO_MENU(-1);
  B::BEK_FX_APPAREIL_ENTREE_MENU(1);
  B::BEK_FX_MODE_SAISIE_MENU(MODE_MENU);
  B::BEK_FX_TYPE_ECHO_POINT(ECHO_POINT);
  B::BEK_FX_APPAREIL_ENTREE_POINT(1);
  B::BEK_FX_MODE_SAISIE_POINT(MODE_POINT);
  env.historique.DS1_TMD_NBCMD = 0;
  env.historique.DS1_TMD_NBMSG = 0;
  if (env.services.initialiser_analyse) env.services.initialiser_analyse();
  redessiner();

  SUR_LA_FENETRE(env.postes, true);
  BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(env.postes.DS1_PRM_IPOSTE[0], env.postes.DS1_PRM_IPOSTE[0], 2);
  DS1_DESSINER_MOBILIER(env);
  SUR_LA_FENETRE(env.postes, false);
}

void DS1_DESSINER_MOBILIER(const Environnement& env) {
  const Fenetre& f = env.fenetre;
  const double W = f.DS1_ENV_LARGEUR, H = f.DS1_ENV_HAUTEUR;
  const double t = f.DS1_ENV_HBARRE, g = f.DS1_ENV_LGAUCHE, e = f.DS1_ENV_EPDEFIL;
  X::DS1_DESSINEBARREMENU(env.parametres, env.postes, env.fenetre, BARRE, 10, 0, H - t, W, t, env.echo.COORDM);
  X::DS1_DESSINEBARREMENUTITRE(env.parametres, W, H, t);
  X::DS1_BARREMENUGAUCHE(env.parametres, BARRG, g, H - t, env.echo.COORDB);
  X::DS1_XMNF_DESSINERECTANGLEPLEIN(g, W, 0, f.DS1_ENV_HBAS, X::COUL_GRIS);
  auto& D = env.fenetre.DS1_ENV_DEFIL;
  D[1] = W - e;
  D[2] = H - t;
  D[3] = e;
  D[4] = g;
  X::DS1_DESSINEBARREDEFILEMENTDROITBAS(env.fenetre, W, f.DS1_ENV_HBAS, e, D);
  X::DS1_DESSINERECTANGLEECHOCOMMANDE(env.fenetre, env.historique, env.parametres, 0, " ", 1);
  X::DS1_DESSINEBOUTONFLECHE(env.parametres, W - 2 * e, f.DS1_ENV_HBAS, C11 * e, C11 * e, 1, 1);
  X::DS1_DESSINERECTANGLEECHOCOMMANDE(env.fenetre, env.historique, env.parametres, 1, " ", 1);
  X::DS1_DESSINEBOUTONFLECHE(env.parametres, W - 2 * e, f.DS1_ENV_HBAS - C11 * e, C11 * e, C11 * e, 1, 1);
}

void DS1_INIT_DESSINCLAVIER(const XXDS7_PIL_MOD::Postes& postes, const Redessin& redessiner) {
  const int poste = postes.DS1_PRM_IPOSTE[0];
  I::BEK_EFFACER_FENETRE0(poste);
  I::BEK_DESACTIVER_TRANSFORMATION0(poste);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(postes.DS1_PRM_ITRN[0][1]);
  redessiner();
}

void DS1_DISPOSER_FENETRE(const Environnement& env, const Redessin& redessiner) {
  if (MODE_MENUS(env.etendue))
    DS1_INIT_MENUINTERACTIFS(env, redessiner);
  else
    DS1_INIT_DESSINCLAVIER(env.postes, redessiner);
}

double DS1_HAUTEUR_LIGNE_ENTREE(const XXDS7_PIL_MOD::Postes& postes, int pixels) {
  int haut = 0, base = 0, statut = 0;
  I::GKSX_WIN_QL_CARACTERE0(haut, base, statut);
  if (statut != 0) return 0;
  double l = 0, h = 0;
  int lt = 0, ht = 0;
  I::BEK_QL_TAILLE_AFFICHAGE0(postes.DS1_IPLT[0], l, h, lt, ht);
  return ht > 1 ? (haut + base + pixels) * h / (ht - 1) : 0;
}

void DS1_CALCULZONEAFFICHAGEMENU(const Environnement& env, int mode, double x, double y, double largeur, double hauteur,
                                 int ncompte, int n, std::span<const std::string> articles, int& choix, int& statut) {
  const double W = env.fenetre.DS1_ENV_LARGEUR, H = env.fenetre.DS1_ENV_HAUTEUR;
  DS1_OUTILS_MOD::DS1_FX_TEXTE_MENUS(env.parametres);
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_MENU(mode);
  double w = largeur, h = hauteur;
  if (w == 0 || h == 0) {
    const int tt = env.postes.DS1_PRM_ITRN[std::size_t(env.postes.DS1_PRM_IDEV - 1)][0];
    double large = 0, somme = 0;
    const int na = std::min(n, int(articles.size()));
    for (int i = 1; i <= na; ++i) {
      std::string_view a = articles[std::size_t(i - 1)];
      while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
      a = a.substr(0, std::min<std::size_t>(a.size(), 80));
      double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
      I::BEK_QL_EMPRISE_TEXTE0(tt, x, y, a, cx, cy, ex, ey);
      large = std::max(large, *std::max_element(ex, ex + 4) - *std::min_element(ex, ex + 4));
      if (i <= ncompte) somme += std::abs(ey[0] - ey[3]);
    }
    if (w == 0) w = large + 8 * env.fenetre.DS1_ENV_PAS;
    if (h == 0) h = somme + 10 * somme / std::max(ncompte, 1);
  }
  // One item at least (its gaps and the box's frame), else the box shows
  // nothing: an echo line of a small window is lower than that.
  h = std::max(h, DS1_HAUTEUR_LIGNE_ENTREE(env.postes, 13));
  double x0 = x, x1 = x + w, y0 = mode == MODE_MENU_VERS_LE_HAUT ? y : y - h, y1 = y0 + h;
  if (x1 > W) {
    x0 -= x1 - W;
    x1 = W;
  }
  // A list passing the bottom edge is moved up, one passing the top moved
  // down, its size kept; taller than the window, it fills it from the top.
  if (y1 - y0 >= H) {
    y0 = 0;
    y1 = H;
  } else if (y1 > H) {
    y0 -= y1 - H;
    y1 = H;
  } else if (y0 < 0) {
    y1 -= y0;
    y0 = 0;
  }
  if (x0 < 0) x1 = std::max(x1, std::min(x1 - x0, W));
  x0 = std::max(x0, 0.0);
  I::BEK_FX_ZONE_ECHO_MENU0(x0, x1, y0, y1);
  I::BEK_SAISIR_MENU0(articles, n, choix, statut);
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(env.etendue, 1, statut);
  I::BEK_FX_POLICE_TEXTE0(3, 2);
}

void DS1_ENVOILIGNEBUFFERDECODEUR(const Environnement& env, bool echo, bool fin, int L, std::string_view ligne) {
  std::string l(ligne.substr(0, std::size_t(std::clamp(L, 0, int(ligne.size())))));
  l.resize(std::size_t(std::max(L, 0)), ' ');
  if (echo) X::DS1_DESSINERECTANGLEECHOCOMMANDE(env.fenetre, env.historique, env.parametres, 1, l, L);
  l += fin ? "; " : "  ";
  int ier = 0;
  DEC_LECTEUR_MOD::DEC_DEPOSER_LIGNE(l, ier);  // a line too long for the buffer is said by the reader
}

void DS1_SAISIE_TOUCHE(int& touche) {
  touche = -1;
  std::string texte = "  ";
  int lg = 0, statut = 0;
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_TEXTE(-90);
  I::BEK_SAISIR_TEXTE0(" ", 2, texte, lg, statut);
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_TEXTE(-1);
  if (statut == 1 && lg >= 1 && !texte.empty()) touche = static_cast<unsigned char>(texte[0]);
}

void DS1_SAISIETOUCHECLAVIER(int& touche, bool& retour_souris) {
  DS1_SAISIE_TOUCHE(touche);
  retour_souris = touche == 25;
}

void ECRITURE_CHAINECAR_CONSOLE(const Environnement& env, int L, std::string_view ligne) {
  const std::string_view t = ligne.substr(0, std::size_t(std::clamp(L, 0, int(ligne.size()))));
  if (env.fenetre.MODE_OUVERT && MODE_MENUS(env.etendue)) {
    SUR_LA_FENETRE(env.postes, true);
    X::DS1_DESSINERECTANGLEECHOCOMMANDE(env.fenetre, env.historique, env.parametres, 0, t, int(t.size()));
    SUR_LA_FENETRE(env.postes, false);
    return;
  }
  CONSOLE(t);
}

void DS1_ECRITURE_CHAINECAR_CONSOLE(const Environnement& env, int L, std::string_view ligne) {
  if (!env.fenetre.MODE_OUVERT || !MODE_MENUS(env.etendue)) return;
  const std::string_view t = ligne.substr(0, std::size_t(std::clamp(L, 0, int(ligne.size()))));
  SUR_LA_FENETRE(env.postes, true);
  X::DS1_DESSINERECTANGLEECHOCOMMANDE(env.fenetre, env.historique, env.parametres, 1, t, int(t.size()));
  SUR_LA_FENETRE(env.postes, false);
}

bool DS1_LECTURE_LIGNE_FENETRE(const Environnement& env, const ZoneTexte& zone_texte, std::string& ligne) {
  if (!env.fenetre.MODE_OUVERT || env.postes.DS1_PRM_IPOSTE[0] == 0 || env.fenetre.FIN_SAISIE) {
    QOR_ACTIVATION_ECRITURE_PROMPT(true);
    return false;
  }
  bool menu = false, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(env.etendue, 0, menu, clavier);
  if (menu && !clavier) {
    ligne = "souris";
    return true;
  }
  if (menu) return LIRE_LIGNE_ECHO(env, zone_texte, ligne);
  // The text zone is the layer's default one, the whole window.
  std::string texte;
  int lg = 0, statut = 0;
  I::BEK_SAISIR_TEXTE0("> Nouvelle commande ?", 80, texte, lg, statut);
  if (statut != 1) {
    // Back to the console: its prompts show again.
    QOR_ACTIVATION_ECRITURE_PROMPT(true);
    return false;
  }
  ligne = texte.substr(0, std::size_t(std::max(lg, 0)));
  DS1_REMPLITAB_LASTCMD::DS1_REMPLITAB_DERNIERECOMMANDECOMON(env.historique, 1, ligne);
  return true;
}

void DS1_INIT_COMMONGKS(EchoFenetre& echo, double x0, double y0, int type, int couleur, int n) {
  auto& e = echo.DS1_ECHO;
  e.x0 = x0;
  e.y0 = y0;
  e.type = type;
  e.couleur = couleur;
  e.n = std::clamp(n, 0, NB_POINTS_ECHO);
}

}  // namespace DS1_INIT_ENV_MOD
