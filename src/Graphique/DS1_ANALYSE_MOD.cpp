// Click analysis of the drawing window.
#include "Graphique/DS1_ANALYSE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_ZOOM_MOD.hpp"
#include "Graphique/XXDMN_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_ANALYSE_MOD {

void DS1_TRACE_FENETRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                       const DS1_INIT_ENV_MOD::Fenetre& fenetre, const DS1_XMNF_MOD::CoordM& COORDM, const Trace& t) {
  namespace X = DS1_XMNF_MOD;
  int etat = 0;
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  if (etat <= 0) return;
  switch (t.genre) {
    case Trace::BOUTON:
      return X::DS1_DESSINE_BOUTON(parametres, t.x, t.y, t.w, t.h, int(t.libelle.size()), t.libelle, t.etat, t.couleur);
    case Trace::BOUTON_COULEUR: return X::DS1_DESSINEBOUTONCOULEUR(parametres, t.x, t.y, t.w, t.h, t.numero, t.etat);
    case Trace::FLECHE: return X::DS1_DESSINEBOUTONFLECHE(parametres, t.x, t.y, t.w, t.h, 1, t.etat);
    case Trace::ITEM_BARRE:
      return X::DS1_INVERSECOULEURSBARREMENUS(parametres, fenetre, COORDM, DS1_INIT_ENV_MOD::BARRE, t.etat, t.numero);
    case Trace::RECTANGLE:
      return X::DS1_XMNF_DESSINERECTANGLEPLEIN(t.x, t.x + t.w, t.y, t.y + t.h, t.couleur);
    case Trace::CURSEUR:
      return X::DS1_EFFACEDESSINE_BOUTONSCROLL(t.x, t.y, t.w, t.h, 0, t.numero);
  }
}

namespace {

namespace E = DS1_INIT_ENV_MOD;
namespace M = XXMNU_MOD;
using DS1_ZOOM_MOD::DS1_NOMBRE8;

// Label k (from 0) of the left bar, without its padding.
std::string BARRG(int k) {
  std::string l = DS1_INIT_ENV_MOD::BARRG[std::size_t(k)];
  return l.substr(0, l.find_last_not_of(' ') + 1);
}

void ENVOYER(const DS1_INIT_SAISIE_MOD::Relais& relais, bool echo, bool fin, const std::string& l, VUES::VueK,
             CAR_MOD::TabCar&) {
  relais.envoyer(echo, fin, l);
}
void TRACER(const EtatAnalyse& analyse, const Trace& t) {
  if (analyse.DS1_TRACE) analyse.DS1_TRACE(t);
}
void BOUTON(const EtatAnalyse& analyse, int numero, double x, double y, double w, double h, int nb,
            const std::string& libelle, int etat, int couleur) {
  TRACER(analyse, {Trace::BOUTON, numero, x, y, w, h, libelle.substr(0, std::size_t(nb)), etat, couleur});
}
// A point of the display with the echo and mode given; (0, 0) when the
// request ends without a point.
int POINT(const DS1_INIT_SAISIE_MOD::Relais& relais, int echo, int mode, double& x, double& y) {
  int statut = 0;
  relais.point(echo, mode, x, y, statut);
  if (statut != 1) x = y = 0;
  return statut;
}
void VARIABLE(int code, double v, VUES::VueV VA, VUES::VueK KA) {
  int ier = 0;
  QOR_AFFECTATIONVAL_VARBD(code, v, VA, KA, ier);  // a missing variable is skipped
}

// ---- result menus (column of component buttons) ----------------------------------------

// Opens (mode 1), presses (2) or releases (3) component c of family f, or
// shows the list of the generalised stresses (4); the command text in
// TRAVAIL. COORDB(29..34) receive the rows' tops when a column opens.
void MENU_RESULTATS(EtatAnalyse& analyse, XXMNU_MOD::EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, int f,
                    int c, Coordb& C, int mode) {
  analyse.TRAVAIL.assign(23, ' ');
  analyse.LG_TRAVAIL = 0;
  const double X = C[53], DY = C[52] - C[53];
  double W = C[51];
  int nb = 6;
  const int type = relais.type_pb();
  std::string mot;
  int lg = 0, n = 0;
  if (f == 6) {
    analyse.TRAVAIL.replace(0, 6, "visu  ");
    analyse.LG_TRAVAIL = 6;
    W *= double(1.8f);
    nb = 16;
  }
  if (f == 5 && mode == 4) {
    // The generalised stresses: a choice menu of their numbers.
    std::vector<int> nums;
    int statut = 0;
    relais.contraintes_generalisees(nums, statut);
    if (statut != 0) {
      std::cout << "******* erreur base de donnee \n";
      return;
    }
    if (nums.empty()) return;
    std::vector<std::string> entrees;
    for (int v : nums) {
      char t[5];
      int k = 0;
      QOR_TRANSFORM_ENTIER_CHAINCAR(v, 5, k, t);
      entrees.emplace_back(t, 5);
    }
    M::DS1_MENULISTECHARGE(barre, relais, X, C[15] - DY - 3 * C[53], "contrg", 6, entrees, analyse.TRAVAIL,
                           analyse.LG_TRAVAIL);
    return;
  }
  if ((f < 1 || f > 4) && f != 6) return;
  M::DS1_CHAINE_COMPOSANTE(type, f, 0, mot, lg, n);
  if (mode == 1) {
    analyse.TRAVAIL.replace(0, 6, mot.substr(0, 6));
    analyse.LG_TRAVAIL = 6;
    double Y = C[15] - 7 * DY - 9 * C[53];
    for (int i = 1; i <= n; ++i) {
      M::DS1_CHAINE_COMPOSANTE(type, f, i, mot, lg, n);
      BOUTON(analyse, 28 + i, X, Y, W, DY, nb, mot.substr(7, 16), 1, 0);
      C[std::size_t(28 + i)] = Y;
      Y -= DY;
    }
    for (int j = 1; j <= 6 - n; ++j) C[std::size_t(28 + n + j)] = C[std::size_t(28 + n)];
  } else if ((mode == 2 || mode == 3) && c >= 1 && c <= n) {
    M::DS1_CHAINE_COMPOSANTE(type, f, c, mot, lg, n);
    if (mode == 2) {
      analyse.TRAVAIL = mot;
      analyse.LG_TRAVAIL = lg;
    }
    BOUTON(analyse, 28 + c, X, C[std::size_t(28 + c)], W, DY, nb, mot.substr(7, 16), mode == 2 ? 2 : 1, 0);
  }
}

void TETE_DEPUIS_TRAVAIL(XXMNU_MOD::EtatBarre& barre, const EtatAnalyse& analyse) {
  barre.DS1_CCN_CHNE = analyse.TRAVAIL;
  barre.DS1_CCN_LGCHNE = analyse.LG_TRAVAIL;
}
void EFFACER_TETE(XXMNU_MOD::EtatBarre& barre) {
  barre.DS1_CCN_CHNE.assign(23, ' ');
  barre.DS1_CCN_LGCHNE = 1;
}

// ---- the zones -------------------------------------------------------------------------------

bool BARRE_MENUS(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, Disposition& D, VUES::VueK KA,
                 CAR_MOD::TabCar& CAR, int& CONT) {
  const auto& T = D.COORDM;
  if (!(T[11] < Y && Y < T[12] && KEY == 1)) return false;
  const double xmax = seance.fenetre.DS1_ENV_LARGEUR, b = double(0.008f);
  int k = 0;
  for (int i = 1; i <= 9 && k == 0; ++i)
    if (T[std::size_t(i)] < X && X < T[std::size_t(i + 1)]) k = i;
  if (k == 0 && T[10] < X && X < xmax - b) k = 10;
  if (k == 0) {
    if (X < b)
      ENVOYER(seance.relais, true, false, "quit", KA, CAR);
    else if (X > xmax - b)
      ENVOYER(seance.relais, true, false, "ret", KA, CAR);
    else
      CONT = 1;
    return true;
  }
  using Menu =
      void (*)(M::EtatBarre&, const DS1_INIT_SAISIE_MOD::Relais&, const M::Coordm&, int, VUES::VueK, CAR_MOD::TabCar&);
  static constexpr Menu menus[10] = {
      M::DS1_MENUFICHIER,       M::DS1_MENUNUMEROS, nullptr,          M::DS1_MENUAFFICHAGE, M::DS1_MENUSELECTIMMEDIAT,
      M::DS1_MENUSELECTDIFFERE, M::DS1_MENUOUTILS,  M::DS1_MENUCABLE, M::DS1_MENUPHASAGE,   M::DS1_MENUAIDE};
  TRACER(seance.analyse, {Trace::ITEM_BARRE, k, 0, 0, 0, 0, "", 1, 0});
  if (k == 3)
    M::DS1_MENUZOOM(seance.barre, seance.zooms, seance.relais, T, k, KA, CAR);  // the zoom undo table too
  else
    menus[k - 1](seance.barre, seance.relais, T, k, KA, CAR);
  TRACER(seance.analyse, {Trace::ITEM_BARRE, k, 0, 0, 0, 0, "", 0, 0});
  return true;
}

bool PREMIERE_COLONNE(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, Disposition& D, VUES::VueK KA,
                      CAR_MOD::TabCar& CAR, int& CONT) {
  const auto& C = D.COORDB;
  if (!(C[9] - C[52] < Y && Y < C[50] && C[53] < X && X < C[53] + C[51] && KEY == 1)) return false;
  int k = 0;
  for (int i = 1; i <= 9 && k == 0; ++i)
    if (C[std::size_t(i)] - C[52] < Y && Y < C[std::size_t(i)]) k = i;
  if (k == 0) {
    CONT = 1;
    return true;
  }
  BOUTON(seance.analyse, k, C[53], C[std::size_t(k)], C[51], C[52], 6, BARRG(k - 1), 2, 15);
  static constexpr const char* lignes[9] = {"print", "cls", "sauv", "geom", "centr", "num", "", "cable ", "cable cons"};
  if (k == 7) {
    DS1_ZOOM_MOD::DS1_ZOOMAVEC2POINTS(seance.zooms, seance.relais, seance.postes, seance.fenetre, KA, CAR);
  } else {
    ENVOYER(seance.relais, true, true, lignes[k - 1], KA, CAR);
    if (k == 2 || k == 5) DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(seance.zooms, 1, 0);
  }
  BOUTON(seance.analyse, k, C[53], C[std::size_t(k)], C[51], C[52], 6, BARRG(k - 1), 1, 15);
  return true;
}

bool COULEURS(const EtatAnalyse& analyse, XXMNU_MOD::EtatBarre& barre, double X, double Y, int KEY, Disposition& D,
              VUES::VueV VA, VUES::VueK KA, int& CONT) {
  const auto& C = D.COORDB;
  const double m = (C[52] - C[53]) / 2, x0 = C[51] + 2 * C[53];
  if (!(x0 < X && X < C[49] - C[53] && C[48] - m < Y && Y < C[50] && KEY == 1)) return false;
  int k = -1;
  for (int i = 1; i <= 14 && k < 0; ++i)
    if (C[std::size_t(34 + i)] - m < Y && Y < C[std::size_t(34 + i)]) k = i;
  int etat = 1;
  int& actif = barre.DS1_BOUTONCOULEUR_ACTIF;
  if (k == actif) {
    actif = 0;
  } else if (k > 0) {
    if (actif > 0) TRACER(analyse, {Trace::BOUTON_COULEUR, actif, x0, C[std::size_t(34 + actif)], C[51], m, "", 1, 0});
    actif = k;
    etat = 2;
    VARIABLE(138, k + 1, VA, KA);
  }
  if (k > 0) TRACER(analyse, {Trace::BOUTON_COULEUR, k, x0, C[std::size_t(34 + k)], C[51], m, "", etat, 0});
  CONT = 1;
  return true;
}

bool SELECTION_COURBE(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, Disposition& D, VUES::VueV VB,
                      VUES::VueK KB, CAR_MOD::TabCar& CAR, int& CONT) {
  VUES::VueK KA{};
  const auto& C = D.COORDB;
  const double x0 = C[51] + 2 * C[53];
  if (!(x0 < X && X < C[49] - C[53] && C[28] - C[52] < Y && Y < C[27] && KEY == 1)) return false;
  if (C[27] - C[52] < Y && Y < C[27]) {
    const bool ouvrir = seance.analyse.DS1_SRS_ETATSELECTION == 1;
    ENVOYER(seance.relais, true, true, ouvrir ? "selec debut    " : "selec fin effet", KA, CAR);
    seance.analyse.DS1_SRS_ETATSELECTION = ouvrir ? 2 : 1;
    BOUTON(seance.analyse, 27, x0, C[27], C[51], C[52], 6, BARRG(26), seance.analyse.DS1_SRS_ETATSELECTION, 0);
  } else if (C[28] - C[52] < Y && Y < C[28]) {
    BOUTON(seance.analyse, 28, x0, C[28], C[51], C[52], 6, BARRG(27), 2, 0);
    int lg = 1;
    std::string ligne;
    DS1_CENTRAGE_MOD::DS1_SAISIECOURBESOURISCENTRAGE(seance.courbes_centrage, seance.courbes, seance.echo,
                                                     seance.relais, seance.postes, seance.fenetre,
                                                     DS1_RECHERCHE_DESSIN(seance, VB, KB, CAR), lg, ligne);
    ENVOYER(seance.relais, true, true, ligne.substr(0, std::size_t(std::max(lg, 0))), KA, CAR);
    BOUTON(seance.analyse, 28, x0, C[28], C[51], C[52], 6, BARRG(27), 1, 0);
  } else {
    CONT = 1;
  }
  return true;
}

bool RESULTATS(EtatAnalyse& analyse, XXMNU_MOD::EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais,
               const DS1_INIT_ENV_MOD::Fenetre& fenetre, double X, double Y, int KEY, Disposition& D, int& CONT) {
  auto& C = D.COORDB;
  const double H = C[52] - C[53];
  if (!((C[53] < X && X < C[53] + C[51] && C[15] - C[52] < Y && Y < C[10] && KEY == 1) || KEY == 10)) return false;
  int famille = 0, mode = 0, bouton = 0;
  for (int k = 1; k <= 5 && famille == 0; ++k)
    if (C[std::size_t(9 + k)] - H < Y && Y < C[std::size_t(9 + k)]) famille = k, bouton = k;
  if (famille == 0 && ((C[15] - H < Y && Y < C[15]) || KEY == 10)) famille = -6, bouton = 6;
  if (famille == 0) {
    CONT = 1;
    return true;
  }
  mode = famille == 5 ? 4 : famille == -6 ? 5 : 1;
  analyse.DRAPEAU_LISTE = famille > 0 ? 1 : 0;
  const double xr = C[53], wr = 1.5 * C[51] + 3 * fenetre.DS1_ENV_LARGEUR / 150;
  auto effacer_lignes = [&] { TRACER(analyse, {Trace::RECTANGLE, 0, xr, 0, wr, C[29], "", 0, 7}); };
  if (std::abs(analyse.DS1_SRS_FAMILLE) == std::abs(famille)) {
    BOUTON(analyse, bouton + 9, C[53], C[std::size_t(bouton + 9)], C[51], H, 6, BARRG(bouton + 8), 1, 0);
    effacer_lignes();
    analyse.DS1_SRS_FAMILLE = 0;
    EFFACER_TETE(barre);
  } else {
    if (analyse.DS1_SRS_FAMILLE != 0) {
      const int b = std::abs(analyse.DS1_SRS_FAMILLE);
      BOUTON(analyse, b + 9, C[53], C[std::size_t(b + 9)], C[51], H, 6, BARRG(b + 8), 1, 0);
    }
    BOUTON(analyse, bouton + 9, C[53], C[std::size_t(bouton + 9)], C[51], H, 6, BARRG(bouton + 8), 2, 0);
    effacer_lignes();
    MENU_RESULTATS(analyse, barre, relais, famille, 0, C, mode);
    analyse.DS1_SRS_FAMILLE = famille;
    analyse.DS1_SRS_COMPOSANTE = 0;
    TETE_DEPUIS_TRAVAIL(barre, analyse);
    if (analyse.DS1_SRS_FAMILLE == 5) {
      BOUTON(analyse, 14, C[53], C[14], C[51], H, 6, BARRG(13), 1, 0);
      if (analyse.LG_TRAVAIL == 0) analyse.DS1_SRS_FAMILLE = 0;
    }
  }
  CONT = 1;
  return true;
}

bool LIGNES_RESULTATS(EtatAnalyse& analyse, XXMNU_MOD::EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais,
                      double X, double Y, int KEY, Disposition& D, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& CONT) {
  auto& C = D.COORDB;
  if (!(C[53] < X && X < C[53] + C[51] && C[34] - C[52] - C[53] < Y && Y < C[29] && analyse.DS1_SRS_FAMILLE > 0 &&
        KEY == 1))
    return false;
  CONT = 1;
  const double H = C[52] - C[53];
  int r = 0;
  for (int i = 1; i <= 6 && r == 0; ++i)
    if (C[std::size_t(28 + i)] - H < Y && Y < C[std::size_t(28 + i)]) r = i;
  if (r == 0) return true;
  int etat = 2;
  if (r == analyse.DS1_SRS_COMPOSANTE) {
    etat = 1;
    analyse.DS1_SRS_COMPOSANTE = 0;
  } else {
    if (analyse.DS1_SRS_COMPOSANTE > 0)
      MENU_RESULTATS(analyse, barre, relais, analyse.DS1_SRS_FAMILLE, analyse.DS1_SRS_COMPOSANTE, C, 3);
    analyse.DS1_SRS_COMPOSANTE = r;
  }
  EFFACER_TETE(barre);
  MENU_RESULTATS(analyse, barre, relais, analyse.DS1_SRS_FAMILLE, r, C, etat);
  TETE_DEPUIS_TRAVAIL(barre, analyse);
  if (analyse.DS1_SRS_FAMILLE == 6) {
    CONT = 0;
    ENVOYER(relais, true, true, barre.DS1_CCN_CHNE.substr(0, std::size_t(std::clamp(barre.DS1_CCN_LGCHNE, 1, 23))), KA,
            CAR);
    analyse.DS1_SRS_COMPOSANTE = 0;
    MENU_RESULTATS(analyse, barre, relais, 6, 0, C, 1);
  }
  return true;
}

bool CHARGES(EtatAnalyse& analyse, XXMNU_MOD::EtatBarre& barre, const DS1_INIT_SAISIE_MOD::Relais& relais, double X,
             double Y, int KEY, Disposition& D, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& CONT) {
  auto& C = D.COORDB;
  const bool actifs = analyse.DS1_SRS_COMPOSANTE > 0 || analyse.DS1_SRS_FAMILLE == 2 || analyse.DS1_SRS_FAMILLE == 5 ||
                      std::abs(analyse.DS1_SRS_FAMILLE) == 6;
  if (!(C[53] + C[51] < X && X < 2 * C[51] + 2 * C[53] && C[26] - C[52] - C[53] < Y && Y < C[16] && KEY == 1 &&
        actifs))
    return false;
  static constexpr int genres[11] = {1, 2, 5, 6, 3, 4, 11, 12, 13, 14, 15};
  const double H = C[52] - C[53], x0 = C[51] + 2 * C[53];
  const bool visu = std::abs(analyse.DS1_SRS_FAMILLE) == 6;
  int b = 0;
  for (int i = 1; i <= 11 && b == 0; ++i) {
    if (visu && i >= 2 && i <= 4) continue;
    if (C[std::size_t(15 + i)] - H < Y && Y < C[std::size_t(15 + i)]) b = i;
  }
  if (b == 0) {
    CONT = 1;
    return true;
  }
  if (b == 5 || b == 6 || b == 11) analyse.DS1_SRS_FAMILLE = std::abs(analyse.DS1_SRS_FAMILLE);
  std::vector<int> nums;
  int statut = 0;
  relais.liste_cas(analyse.DRAPEAU_LISTE, genres[b - 1], nums, statut);
  if (statut != 0) {
    std::cout << "******* erreur base de donnee \n";
    return true;  // the loop ends without a command
  }
  if (nums.empty()) {
    CONT = 1;
  } else {
    BOUTON(analyse, 15 + b, x0, C[std::size_t(15 + b)], C[51], H, 6, BARRG(14 + b), 2, 0);
    std::vector<std::string> labels;
    for (int v : nums) {
      char t[8];
      int k = 0;
      QOR_TRANSFORM_ENTIER_CHAINCAR(v, 8, k, t);
      labels.emplace_back(t, 8);
    }
    if (visu && (b == 1 || b == 5 || b == 6)) {
      barre.DS1_CCN_CHNE = "visu  " + std::string(17, ' ');
      barre.DS1_CCN_LGCHNE = 6;
    }
    M::DS1_MENUCHARGE_SSBOUTON(barre, relais, 8, x0, C[20] - 9 * C[52] - 11 * C[53], b, int(labels.size()), labels, KA,
                               CAR);
    BOUTON(analyse, 15 + b, x0, C[std::size_t(15 + b)], C[51], H, 6, BARRG(14 + b), 1, 0);
    if (analyse.DS1_SRS_FAMILLE == 6) {
      MENU_RESULTATS(analyse, barre, relais, 6, 0, C, 1);
      analyse.DS1_SRS_COMPOSANTE = 0;
      TETE_DEPUIS_TRAVAIL(barre, analyse);
    }
  }
  if (analyse.DS1_SRS_FAMILLE == 5) analyse.DS1_SRS_FAMILLE = 0;
  return true;
}

bool DEFILEMENT(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, Disposition& D, VUES::VueK KA,
                CAR_MOD::TabCar& CAR, int& CONT) {
  auto& SB = D.DEFIL;
  const double AH = seance.fenetre.DS1_ENV_HBAS;
  if (KEY != 1) return false;
  auto glisser = [&](bool vertical) {
    double x = X, y = Y;
    if (vertical) {
      SB[17] = Y - SB[10];
      TRACER(seance.analyse, {Trace::CURSEUR, 1, SB[9], SB[10] + SB[15], SB[14], SB[15], "", 0, 0});
      seance.relais.armer_echo(SB[9], SB[10] + SB[15], 21, 15, 5);
    } else {
      SB[18] = X - SB[11];
      TRACER(seance.analyse, {Trace::CURSEUR, 2, SB[11], SB[12], SB[14], SB[16], "", 0, 0});
      seance.relais.armer_echo(SB[11], SB[12], 22, 15, 5);
    }
    POINT(seance.relais, 768, 20544, x, y);
    if (!vertical) {
      // Back to the point settings of the menu mode.
      BEK_INP_MOD::BEK_FX_MODE_SAISIE_POINT(0x20C0);
      BEK_INP_MOD::BEK_FX_TYPE_ECHO_POINT(512);
    }
    double rx = 0.5, ry = 0.5;
    DS1_ZOOM_MOD::DS1_CALCUL_COEFFXY_ZOOM(seance.vue, seance.etendue, seance.postes, seance.fenetre, vertical ? 2 : 1,
                                          rx, ry, SB);
    const std::string v = DS1_NOMBRE8(vertical ? ry : rx);
    ENVOYER(seance.relais, true, true, vertical ? "zoom 1 0.5 " + v : "zoom 1 " + v + " 0.5", KA, CAR);
  };
  if (X > SB[1] && SB[3] < Y && Y < SB[2]) {
    if (SB[5] < Y && Y < SB[2])
      ENVOYER(seance.relais, true, true, "zoom 1 0.5 0.6", KA, CAR);
    else if (SB[10] + SB[15] < Y && Y < SB[5])
      ENVOYER(seance.relais, true, true, "zoom 1 0.5 1.5", KA, CAR);
    else if (AH < Y && Y < SB[6])
      ENVOYER(seance.relais, true, true, "zoom 1 0.5 0.4", KA, CAR);
    else if (SB[6] < Y && Y < SB[10])
      ENVOYER(seance.relais, true, true, "zoom 1 0.5 -0.5", KA, CAR);
    else if (SB[10] < Y && Y < SB[10] + SB[15])
      glisser(true);
    else
      CONT = 1;
    return true;
  }
  if (SB[4] < X && X < SB[1] && Y < SB[3]) {
    if (SB[4] < X && X < SB[7])
      ENVOYER(seance.relais, true, true, "zoom 1 0.4 0.5", KA, CAR);
    else if (SB[7] < X && X < SB[11])
      ENVOYER(seance.relais, true, true, "zoom 1 -0.5 0.5", KA, CAR);
    else if (SB[8] < X && X < SB[1])
      ENVOYER(seance.relais, true, true, "zoom 1 0.6 0.5", KA, CAR);
    else if (SB[11] + SB[16] < X && X < SB[8])
      ENVOYER(seance.relais, true, true, "zoom 1 1.5 0.5", KA, CAR);
    else if (SB[11] < X && X < SB[11] + SB[16])
      glisser(false);
    else
      CONT = 1;
    return true;
  }
  return false;
}

bool BANDES(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, Disposition& D, VUES::VueK KA,
            CAR_MOD::TabCar& CAR, int& CONT) {
  namespace H = DS1_REMPLITAB_LASTCMD;
  const auto& SB = D.DEFIL;
  const auto& F = seance.fenetre;
  const auto& T = seance.historique;
  const double w = F.DS1_ENV_EPDEFIL, RX = SB[1], AH = F.DS1_ENV_HBAS;
  const double k11 = double(1.1f), k22 = double(2.2f), k33 = double(3.3f);
  const bool echo = SB[3] < Y && Y < k22 * SB[3], messages = k22 * SB[3] < Y && Y < k33 * SB[3];
  const bool fleche = RX - w < X && X < RX;
  if (KEY == 1 && fleche && echo && T.DS1_TMD_NBCMD > 0) {
    TRACER(seance.analyse, {Trace::FLECHE, 1, RX - w, AH - k11 * w, k11 * w, k11 * w, "", 2, 0});
    M::DS1_MENUDERNIERECOMMANDE(seance.relais, seance.historique, seance.fenetre, seance.etendue, KA, CAR);
    TRACER(seance.analyse, {Trace::FLECHE, 1, RX - w, AH - k11 * w, k11 * w, k11 * w, "", 1, 0});
    return true;
  }
  if (KEY == 25) {
    M::DS1_CHOIXDERNIERECOMMANDEPARBOUTONDIRECTION(seance.relais, seance.historique, seance.fenetre, seance.etendue, KA,
                                                   CAR);
    return true;
  }
  const bool dedans = SB[4] < X && X < RX;
  if (KEY == 1 && dedans && echo) {
    ENVOYER(seance.relais, true, true, "", KA, CAR);
    bool menu = true, clavier = true;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
    return true;
  }
  if (KEY == 1 && messages && T.DS1_TMD_NBMSG > 0 && (fleche || dedans)) {
    if (fleche) TRACER(seance.analyse, {Trace::FLECHE, 2, RX - w, AH, k11 * w, k11 * w, "", 2, 0});
    std::vector<std::string> items(T.DS1_TMD_TABMSG.begin(), T.DS1_TMD_TABMSG.begin() + T.DS1_TMD_NBMSG);
    int choix = T.DS1_TMD_NBMSG, statut = 0;
    seance.relais.choix(273874, F.DS1_ENV_LGAUCHE, AH, 0, 0, T.DS1_TMD_NBMSG, items, H::LG_LIGNE, choix, statut);
    if (fleche) TRACER(seance.analyse, {Trace::FLECHE, 2, RX - w, AH, k11 * w, k11 * w, "", 1, 0});
    CONT = 1;
    return true;
  }
  return false;
}

// The handle under (X, Y): 24 the reference mark, 25 the legend's top
// edge, 26 its left edge, 27 its corner; 0 none.
int POIGNEE(const DS1_INIT_SAISIE_MOD::Relais& relais, double X, double Y) {
  double x0 = 0, x1 = 0, y0 = 0, dx = 0, dy = 0, lx = 0, ly = 0;
  relais.cadre(x0, x1, y0, dx, dy, lx, ly);
  const double a = double(0.003f), b = double(0.002f), c = double(0.005f);
  auto dans = [](double v, double lo, double hi) { return lo < v && v < hi; };
  if (relais.repere_affiche() && dans(X, x0 + dx - a, x0 + dx + a) && dans(Y, y0 + dy - a, y0 + dy + a)) return 24;
  if (!relais.legende_affichee()) return 0;
  if (dans(X, x0 + lx + c, x1) && dans(Y, y0 + ly - b, y0 + ly + b)) return 25;
  if (dans(X, x0 + lx - b, x0 + lx + b) && dans(Y, y0, y0 + ly - c)) return 26;
  if (dans(X, x0 + lx - c, x0 + lx + c) && dans(Y, y0 + ly - c, y0 + ly + c)) return 27;
  return 0;
}

bool POIGNEES(const DS1_INIT_SAISIE_MOD::Relais& relais, double X, double Y, int KEY, VUES::VueK KA,
              CAR_MOD::TabCar& CAR) {
  if (KEY != 1) return false;
  const int genre = POIGNEE(relais, X, Y);
  if (genre == 0) return false;
  DS1_SELECTECHOUSER_REPERELEGENDESELECT(relais, genre, genre == 24 ? 5 : 3, KA, CAR);
  return true;
}

void RECTANGLE_XOR(const XXDS7_PIL_MOD::Postes& postes, double xa, double ya, double xb, double yb) {
  if (postes.DS1_PRM_IPOSTE[0] == 0) return;
  const double x[5] = {xa, xb, xb, xa, xa}, y[5] = {ya, ya, yb, yb, ya};
  BEK_SORT_MOD::BEK_FX_COULEUR_LIGNE(7);
  QOR_BEKGKS_IHM::BEK_POLYLIGNE0(5, x, y);
}

bool ZONE_DESSIN(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, VUES::VueV VA, VUES::VueK KA,
                 CAR_MOD::TabCar& CAR) {
  auto& A = seance.analyse;
  double zx0 = 0, zx1 = 0, zy0 = 0, zy1 = 0;
  seance.relais.zone_dessin(zx0, zx1, zy0, zy1);
  if (!(zx0 < X && X < zx1 && zy0 < Y && Y < zy1)) return false;
  A.XC = X;
  A.YC = Y;
  const int KEY0 = KEY;
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_POINT0(zx0, zx1, zy0, zy1);
  if (KEY0 == 3 && !seance.souris.DS1_SRS_RECHERCHE) {
    seance.souris.DS1_SRS_RECHERCHE = true;
    ENVOYER(seance.relais, false, true, DS1_LIGNE_RECHERCHE(X, Y), KA, CAR);
  } else if (KEY0 == 3) {
    static constexpr std::pair<int, const char*> tetes[] = {
        {6, "menu 1 "}, {21, "menu 2 "}, {22, "menu 3 "}, {23, "menu 4 "}, {10, "menu 5 "}};
    const int genre = seance.relais.genre_recherche();
    std::string ligne = " ";
    for (const auto& [g, t] : tetes)
      if (g == genre) ligne = std::string(t) + DS1_NOMBRE8(X) + " " + DS1_NOMBRE8(Y) + " ";
    seance.souris.DS1_SRS_RECHERCHE = false;
    ENVOYER(seance.relais, false, true, ligne, KA, CAR);
  } else if (KEY0 == 1) {
    seance.souris.DS1_SRS_RECHERCHE = false;
    seance.relais.armer_echo(A.XC, A.YC, 30, 7, 5);  // the rectangle follows the cursor
    POINT(seance.relais, 768, 20544, A.XD, A.YD);
    const double a = double(0.003f);
    if (A.XC - a <= A.XD && A.XD <= A.XC + a && A.YC - a <= A.YD && A.YD <= A.YC + a) {
      ENVOYER(seance.relais, true, false, DS1_LIGNE_RECHERCHE(A.XC, A.YC), KA, CAR);
    } else {
      QOR_BEKGKS_IHM::GKS_FX_MODE_AFFICHAGE0(2);
      RECTANGLE_XOR(seance.postes, A.XC, A.YC, A.XD, A.YD);
      VARIABLE(345, std::min(A.XC, A.XD), VA, KA);
      VARIABLE(346, std::min(A.YC, A.YD), VA, KA);
      VARIABLE(347, std::max(A.XC, A.XD), VA, KA);
      VARIABLE(348, std::max(A.YC, A.YD), VA, KA);
      int statut = 0;
      XXDMN_MOD::DS1_EXECUTION_MENU(seance.menus, seance.relais, seance.etendue, 6, A.XD, A.YD, VA, KA, CAR, statut);
      RECTANGLE_XOR(seance.postes, A.XC, A.YC, A.XD, A.YD);
      QOR_BEKGKS_IHM::GKS_FX_MODE_AFFICHAGE0(0);
    }
  }
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_POINT0(0, seance.fenetre.DS1_ENV_LARGEUR, 0, seance.fenetre.DS1_ENV_HAUTEUR);
  return true;
}

}  // namespace

void DS1_INIT_ETAT_ANALYSE(EtatAnalyse& analyse, DS1_SOURIS_MOD::EtatBoucle& souris, XXMNU_MOD::EtatBarre& barre) {
  souris.DS1_SRS_RECHERCHE = false;
  analyse.DS1_SRS_ETATSELECTION = 1;
  analyse.DS1_SRS_FAMILLE = 0;
  analyse.DS1_SRS_COMPOSANTE = 0;
  barre.DS1_BOUTONCOULEUR_ACTIF = 0;
}

void DS1_INSTALLER_SERVICES(DS1_SEANCE::Seance& seance) {
  E::Services s = E::DS1_SERVICES(seance.services);
  s.vider_zooms = [&z = seance.zooms] { DS1_ZOOM_MOD::DS1_REMPLITAB_UNDOZOOM(z, 1, 0); };
  s.initialiser_analyse = [&seance] { DS1_INIT_ETAT_ANALYSE(seance.analyse, seance.souris, seance.barre); };
  E::DS1_FIXER_SERVICES(seance.services, s);
  // The loop hands the window's own tables; the result menus write the
  // rows of the left bar's table, the drags the scroll-bar record.
  DS1_SOURIS_MOD::Analyse a;
  a.analyser = [&seance](double X, double Y, int KEY, int, const DS1_XMNF_MOD::CoordM& COORDM,
                         const DS1_XMNF_MOD::CoordB&, std::span<const std::string>, std::span<const std::string>,
                         VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR, int& CONT) {
    DS1_ANALYSEPOSITIONSOURISBARREMENU(seance, X, Y, KEY, COORDM, seance.echo_fenetre.COORDB,
                                       seance.fenetre.DS1_ENV_DEFIL, VA, KA, VB, KB, CAR, CONT);
  };
  a.menu_resultats_ouvert = [&A = seance.analyse] { return A.DS1_SRS_FAMILLE > 0; };
  a.boutons_charges_actifs = [&A = seance.analyse] {
    return A.DS1_SRS_COMPOSANTE > 0 || A.DS1_SRS_FAMILLE == 2 || A.DS1_SRS_FAMILLE == 5 ||
           std::abs(A.DS1_SRS_FAMILLE) == 6;
  };
  a.sur_une_poignee = [&r = seance.relais](double X, double Y) { return POIGNEE(r, X, Y) != 0; };
  DS1_SOURIS_MOD::DS1_FIXER_ANALYSE(seance.souris, a);
}

std::string DS1_LIGNE_RECHERCHE(double x, double y) {
  const double d = 0.001;
  return "cherche " + DS1_NOMBRE8(x - d) + " " + DS1_NOMBRE8(y - d) + " " + DS1_NOMBRE8(x + d) + " " +
         DS1_NOMBRE8(y + d);
}

void DS1_SELECTECHOUSER_REPERELEGENDESELECT(const DS1_INIT_SAISIE_MOD::Relais& relais, int genre, int nb_points,
                                            VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  double x0 = 0, x1 = 0, y0 = 0, dx = 0, dy = 0, lx = 0, ly = 0;
  relais.cadre(x0, x1, y0, dx, dy, lx, ly);
  double X = x0 + (genre == 24 ? dx : lx), Y = y0 + (genre == 24 ? dy : ly);
  relais.armer_echo(X, Y, genre, 15, nb_points);
  const int statut = POINT(relais, 256, 0x5040, X, Y);
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_POINT(512);
  if (statut != 1) return ENVOYER(relais, true, true, " ", KA, CAR);
  double ox = X - x0, oy = Y - y0;
  if (genre == 25) ox = lx;
  if (genre == 26) oy = ly;
  const std::string tete = genre == 24 ? "ref     " : "legende ";
  ENVOYER(relais, true, true, tete + DS1_NOMBRE8(ox) + " " + DS1_NOMBRE8(oy), KA, CAR);
}

void DS1_ANALYSEPOSITIONSOURISBARREMENU(DS1_SEANCE::Seance& seance, double X, double Y, int KEY,
                                        const XXMNU_MOD::Coordm& COORDM, Coordb& COORDB, Defil& DEFIL, VUES::VueV VA,
                                        VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR, int& CONT) {
  Disposition D{COORDM, COORDB, DEFIL};
  if (KEY == 1) seance.souris.DS1_SRS_RECHERCHE = false;
  CONT = 0;
  if (BARRE_MENUS(seance, X, Y, KEY, D, KA, CAR, CONT)) return;
  if (PREMIERE_COLONNE(seance, X, Y, KEY, D, KA, CAR, CONT)) return;
  if (COULEURS(seance.analyse, seance.barre, X, Y, KEY, D, VA, KA, CONT)) return;
  if (SELECTION_COURBE(seance, X, Y, KEY, D, VB, KB, CAR, CONT)) return;
  if (RESULTATS(seance.analyse, seance.barre, seance.relais, seance.fenetre, X, Y, KEY, D, CONT)) return;
  if (LIGNES_RESULTATS(seance.analyse, seance.barre, seance.relais, X, Y, KEY, D, KA, CAR, CONT)) return;
  if (CHARGES(seance.analyse, seance.barre, seance.relais, X, Y, KEY, D, KA, CAR, CONT)) return;
  if (DEFILEMENT(seance, X, Y, KEY, D, KA, CAR, CONT)) return;
  if (BANDES(seance, X, Y, KEY, D, KA, CAR, CONT)) return;
  if (POIGNEES(seance.relais, X, Y, KEY, KA, CAR)) return;
  if (ZONE_DESSIN(seance, X, Y, KEY, VA, KA, CAR)) return;
  CONT = 1;
}

}  // namespace DS1_ANALYSE_MOD
