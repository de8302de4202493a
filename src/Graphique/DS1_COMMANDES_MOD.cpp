// The commands of the drawing views.
#include "Graphique/DS1_COMMANDES_MOD.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XXDS2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

extern char** environ;

namespace DS1_COMMANDES_MOD {

namespace {

using namespace QOR_MOTS_CLES;
namespace A = DS1_X2A_MOD;
namespace B = DS1_X2B_MOD;
namespace M = MDL_MODELE_MOD;

// Warnings of the view values taken otherwise than given: a zoom factor 0
// taken as 1, a scale coefficient 0 that leaves the coefficient.
constexpr int MSG_VALEURS_DESSIN = 2281, MSG_ZOOM_UN = 1, MSG_COEF_INCHANGE = 2;
// The warnings of a point value asked on a bar not drawn, or of a number
// that names no point of the curve.
constexpr int MSG_VALEURS = 2283, VALEUR_BARRE_CACHEE = 3, VALEUR_HORS_COURBE = 4;

// The tokens of one command line.
struct Ligne {
  DS1_SEANCE::Seance& seance;
  CAR_MOD::TabCar& CAR;
  VUES::VueV VA;
  VUES::VueK KA;
  VUES::VueV VB;
  VUES::VueK KB;
  int& ier;
  const DEC_MOD::EtatLecteur& e = DEC_MOD::DEC_ETAT_LECTEUR;

  bool suivant() {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, VB, KB, ier);
    return ier == 0;
  }
  bool fin() const { return e.type == DEC_MOD::JETON_FIN_LIGNE || e.type == DEC_MOD::JETON_FIN_ENTREE; }
  bool mot(int code) const { return e.type == DEC_MOD::JETON_MOT && e.code == code; }
  bool nombre() const { return e.type == DEC_MOD::JETON_NOMBRE; }
  bool debut_liste() const { return e.type == DEC_MOD::JETON_NOMBRE || e.type == DEC_MOD::JETON_LISTE; }
  // A list at the current token; the token after it pending.
  bool liste(std::vector<double>& v) {
    std::int32_t nb = 0;
    int erreur = 0;
    const std::int32_t jetons = e.compteur_jetons;
    QOR_DECODAGELISTEEXTERNE(CAR, VA, KA, nb, erreur);
    if (erreur != 0) {
      ier = erreur;
      return false;
    }
    v = M::MDL_LISTE_LUE(VA);
    return e.compteur_jetons != jetons || suivant();
  }
  // TOUT (passed over), a list read into v (lue set), or neither; false on
  // a failed input.
  bool tout_ou_liste(std::vector<double>& v, bool& lue) {
    lue = false;
    if (mot(MOT_TOUT)) return suivant();
    if (!debut_liste()) return true;
    lue = true;
    return liste(v);
  }
  // Up to n numbers into x; false on a failed input.
  bool nombres(int n, std::vector<double>& x) {
    x.clear();
    while (nombre() && int(x.size()) < n) {
      x.push_back(e.dernier_nombre);
      if (!suivant()) return false;
    }
    return true;
  }
  // The line is done: its end pending for the next command.
  void terminer() { DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 1; }
  // A syntax error: its message, the rest of the line passed over.
  void erreur(int numero, int param = 0) {
    QORERR_MOD::QORERR_SIGNALER(numero, param);
    sauter();
  }
  void sauter() {
    if (!fin()) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  }
};

void LOC_REDESSIN(DS1_SEANCE::Seance& seance, int mode, int type, std::vector<double> liste, CAR_MOD::TabCar& CAR,
                  VUES::VueV VB, VUES::VueK KB) {
  const std::array<double, 4> boite{};
  int n = int(liste.size());
  liste.resize(std::max<std::size_t>(liste.size(), 1) + std::size_t(M::MDL_NB_BAR + M::MDL_NB_NOEUD) + 8);
  DS1_DESSINDONNEESDEJAPROJETEES(seance, mode, boite.data(), type, liste.data(), n, VB, KB, CAR);
}

// Internal numbers of user numbers (0 when unknown).
std::vector<double> LOC_INTERNES(const std::vector<double>& l, void (*recherche)(std::int32_t, std::int32_t&)) {
  std::vector<double> r;
  for (const double x : l) {
    std::int32_t n = 0, k = 0;
    if (DEC_MOD::DEC_ENTIER(x, n)) recherche(n, k);
    r.push_back(k);
  }
  return r;
}

std::vector<double> LOC_TOUS(std::int32_t n) {
  std::vector<double> r;
  for (std::int32_t k = 1; k <= n; ++k) r.push_back(k);
  return r;
}

// ---- VUE -------------------------------------------------------------------------------------------
void CMD_VUE(Ligne& l) {
  std::vector<double> x;
  if (!l.suivant()) return;
  if (l.fin()) return l.terminer();
  if (!l.nombres(3, x)) return;
  if (x.empty() || !l.fin()) return l.erreur(1065);
  l.terminer();
  x.resize(3, 1.0);
  // A direction has no size: it is taken divided by its largest component,
  // so that 1E308 1E308 1E308 is 1 1 1 and 1E-300 0 0 is 1 0 0; none, or
  // one not finite, is refused and the view stays.
  double grand = 0;
  for (const double v : x) {
    if (!std::isfinite(v)) return DEC_MOD::DEC_REFUSER_VALEUR("VUE", "composante", v, "un nombre fini");
    grand = std::max(grand, std::abs(v));
  }
  if (grand == 0) return DEC_MOD::DEC_REFUSER_VALEUR("VUE", "direction", 0, "une composante au moins non nulle");
  for (double& v : x) v /= grand;
  l.seance.vue.DS1_VECTEUR_VUE = {x[0], x[1], x[2]};
  A::DS1_X2_CALCUL_VECTEURROTATIONDESSIN(M::MDL_TYPE_PB, l.seance.vue.DS1_VECTEUR_VUE[0],
                                         l.seance.vue.DS1_VECTEUR_VUE[1], l.seance.vue.DS1_VECTEUR_VUE[2],
                                         l.seance.vue.DS1_AXE_X_DESSIN, l.seance.vue.DS1_AXE_Y_DESSIN);
  DS1_INITIALISATION_BOITECABLES(l.seance.format, l.VB);
  DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(l.seance.etendue);
  DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(l.seance, 0, l.CAR, l.VB, l.KB);
  l.seance.vue.DS1_CADRAGE_FAIT = false;
  LOC_REDESSIN(l.seance, 0, 0, {}, l.CAR, l.VB, l.KB);
}

// ---- EFFACER -----------------------------------------------------------------------------------------
// List kind and count of the last erase of marks.

void CMD_EFFACER(Ligne& l) {
  if (!l.suivant()) return;
  int calque = 0, objet = 0;
  if (l.mot(MOT_ECRAN) || l.mot(MOT_NUMBARRE) || l.mot(MOT_LEGENDE) || l.mot(MOT_NUMEROTER) || l.mot(MOT_NUMAPPUI) ||
      l.mot(MOT_REFERENCE)) {
    const int c = l.e.code;
    calque = c == MOT_ECRAN ? 0 : c == MOT_NUMBARRE ? 1 : c == MOT_LEGENDE ? 2 : c == MOT_NUMEROTER ? 3 : c == MOT_NUMAPPUI ? 4 : 5;
    if (!l.suivant()) return;
  }
  std::vector<double> liste;
  bool avec_liste = false;
  if (calque == 1 || calque == 3 || calque == 4) {
    if (l.mot(MOT_BARRE) || l.mot(MOT_APPUI) || (calque == 3 && l.mot(MOT_NOEUD))) {
      objet = l.e.code;
      if (!l.suivant()) return;
      if (!l.tout_ou_liste(liste, avec_liste)) return;
    }
  }
  if (!l.fin()) return l.erreur(1067, 1);
  l.terminer();
  switch (calque) {
    case 0:
      DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(l.seance, 1, l.CAR, l.VB, l.KB);
      return;
    case 2: l.seance.cadre.DS1_LEGENDE_VISIBLE = false; break;
    case 5: l.seance.cadre.DS1_REPERE_VISIBLE = false; break;
    default: {
      if (objet == 0) {
        // Without an object, the kind of the last erase of marks.
        int nt = 0;
        double xt = 0;
        DS1_GESTION_DESSIN_STRUCTURE(l.seance.vue, l.seance.etendue, l.seance.format, l.seance.postes,
                                     l.seance.parametres, l.seance.rappels, 0, l.seance.commandes.GENRE_EFFACE, 0,
                                     nullptr, false, nullptr, nt, &xt, l.VB, l.KB);
        return;
      }
      // Codes that switch the mark off, by layer: bars, supports, nodes.
      const int barre = calque == 1 ? -8 : calque == 3 ? -2 : -5;
      const int appui = calque == 3 ? -2 : -5;
      std::vector<double> in;
      if (objet == MOT_BARRE) {
        in = avec_liste ? LOC_INTERNES(liste, MDL_BARRE_RECHERCHE_NUM_INT) : LOC_TOUS(l.seance.format.DS1_GES_NBBARRE);
        B::DS1_MAJ_TABGESTION_DESSINBARRE(l.seance.format, barre, int(in.size()), in.data(), l.KB);
      } else if (objet == MOT_APPUI) {
        in = avec_liste ? LOC_INTERNES(liste, MDL_APPUI_RECHERCHE_NUM_INT) : LOC_TOUS(l.seance.format.DS1_GES_NBAPPUI);
        B::DS1_MAJ_TABGESTION_DESSINAPPUI(l.seance.format, appui, int(in.size()), in.data(), l.KB);
      } else {
        in = avec_liste ? LOC_INTERNES(liste, MDL_NOEUD_RECHERCHE_NUM_INT) : LOC_TOUS(l.seance.format.DS1_GES_NBNOEUD);
        B::DS1_MAJ_TABGESTION_DESSINNOEUD(l.seance.format, -2, int(in.size()), in.data(), l.KB);
      }
      l.seance.commandes.GENRE_EFFACE = objet;
      int nt = 0;
      double xt = 0;
      DS1_GESTION_DESSIN_STRUCTURE(l.seance.vue, l.seance.etendue, l.seance.format, l.seance.postes,
                                   l.seance.parametres, l.seance.rappels, 0, objet, int(in.size()), in.data(), false,
                                   nullptr, nt, &xt, l.VB, l.KB);
      return;
    }
  }
  DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(l.seance.etendue);
  DS1_EFFACER_REDESSINER(l.seance, l.CAR, l.VB, l.KB);
}

// ---- LEGENDE, REFERENCE -----------------------------------------------------------------------------
// Nothing, or exactly two numbers; x empty for nothing. False after an error.
bool LOC_DEUX_NOMBRES(Ligne& l, std::vector<double>& x, int message) {
  if (!l.suivant()) return false;
  if (!l.nombres(3, x)) return false;
  if ((x.size() != 0 && x.size() != 2) || !l.fin()) {
    l.erreur(message);
    return false;
  }
  l.terminer();
  return true;
}

// The two offsets of the legend box from the frame's lower left corner
// (metres of the sheet): inside the frame, or negative (the legend hidden);
// beyond the frame refused (1145) and nothing changes.
bool LOC_DANS_CADRE(const DS1_SEANCE::Seance& seance, std::string_view commande, const std::vector<double>& x) {
  const auto& c = seance.cadre;
  // Before any frame is drawn, the largest sheet (A0, 1.189 m).
  const double largeur = c.DS1_CADRE_XMAX > c.DS1_CADRE_XMIN ? c.DS1_CADRE_XMAX - c.DS1_CADRE_XMIN : 1.189;
  const double hauteur = c.DS1_CADRE_YMAX > c.DS1_CADRE_YMIN ? c.DS1_CADRE_YMAX - c.DS1_CADRE_YMIN : 1.189;
  const double borne[2] = {largeur, hauteur};
  const char* const mot[2] = {"x", "y"};
  for (std::size_t k = 0; k < x.size() && k < 2; ++k)
    if (!(std::isfinite(x[k]) && x[k] <= borne[k])) {
      char t[80];
      std::snprintf(t, sizeof t, "au plus %.4g m, dans le cadre ; negatif : cachee", borne[k]);
      DEC_MOD::DEC_REFUSER_VALEUR(commande, mot[k], x[k], t);
      return false;
    }
  return true;
}

void CMD_LEGENDE(Ligne& l) {
  std::vector<double> x;
  if (!LOC_DEUX_NOMBRES(l, x, 1065)) return;
  if (!LOC_DANS_CADRE(l.seance, "LEGENDE", x)) return;
  l.seance.cadre.DS1_LEGENDE_VISIBLE = true;
  if (x.size() == 2) {
    l.seance.cadre.DS1_X_LEGENDE = x[0];
    l.seance.cadre.DS1_Y_LEGENDE = x[1];
    DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(l.seance, 0, l.CAR, l.VB, l.KB);
    int statut = 0;
    DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(
        l.seance.vue, l.seance.postes, l.seance.parametres, 1, l.seance.etendue.DS1_XMIN_DESSIN,
        l.seance.etendue.DS1_XMAX_DESSIN, l.seance.etendue.DS1_YMIN_DESSIN, l.seance.etendue.DS1_YMAX_DESSIN,
        l.seance.etendue.DS1_NB_POINTS_DESSIN, statut);
    LOC_REDESSIN(l.seance, 0, 0, {}, l.CAR, l.VB, l.KB);
    return;
  }
  DS1_EFFACER_REDESSINER(l.seance, l.CAR, l.VB, l.KB);
}

void CMD_REFERENCE(Ligne& l) {
  std::vector<double> x;
  if (!LOC_DEUX_NOMBRES(l, x, 1113)) return;
  if (x.size() == 2) {
    l.seance.cadre.DS1_X_REPERE = x[0];
    l.seance.cadre.DS1_Y_REPERE = x[1];
  }
  l.seance.cadre.DS1_REPERE_VISIBLE = true;
  DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(l.seance.etendue);
  DS1_EFFACER_REDESSINER(l.seance, l.CAR, l.VB, l.KB);
}

// ---- ZOOM, CENTRER ------------------------------------------------------------------------------------
// Families of a result keyword: the group, and the sub-items that choose one.
// A sub-item is read in a state (0 right after the keyword) and leads to
// another: from state 0 back to 0 the sub-items of a family follow one
// another, the last choosing; the states of the deformations and loads
// chain pairs of them. Family 0: the sub-item is accepted, the group stays.
struct SousArticle {
  int etat, code, famille, suite;
};
struct FamilleZoom {
  int code;
  std::vector<int> groupe;
  std::vector<SousArticle> sous;
};
constexpr int FIN = -1;  // no sub-item may follow
const std::vector<FamilleZoom>& LOC_FAMILLES() {
  static const std::vector<FamilleZoom> f = {
      {MOT_DEPLA,
       {1, 7, 18, 19},
       {{0, MOT_DX, 1, 0}, {0, MOT_DY, 1, 0}, {0, MOT_DZ, 1, 0}, {0, MOT_RX, 7, 0}, {0, MOT_RY, 7, 0}, {0, MOT_RZ, 7, 0}}},
      {MOT_EFFORT,
       {2, 3, 4, 5},
       {{0, MOT_NX, 2, 0}, {0, MOT_TY, 3, 0}, {0, MOT_TZ, 3, 0}, {0, MOT_MX, 4, 0}, {0, MOT_MY, 5, 0}, {0, MOT_MZ, 5, 0},
        {0, MOT_MOMENT, 3, 0}, {0, MOT_MOMENTS, 5, 0}}},
      {MOT_CONTR,
       {6},
       {{0, MOT_VY, 0, 0}, {0, MOT_VZ, 0, 0}, {0, MOT_WY, 0, 0}, {0, MOT_WZ, 0, 0}, {0, MOT_SIGMA1, 0, 0},
        {0, MOT_SIGMA2, 0, 0}, {0, MOT_SIGMA3, 0, 0}, {0, MOT_SIGMA4, 0, 0}}},
      {MOT_PRESS, {9, 8, 10}, {{0, MOT_PX, 8, 0}, {0, MOT_PY, 9, 0}, {0, MOT_PZ, 9, 0}, {0, MOT_MX, 10, 0}}},
      {MOT_CONTRG, {11}, {}},
      // CONCENTREE alone; GROUPE3 and GROUPE4 each, or both in either order.
      {MOT_DEFORMATION,
       {1, 7, 18, 19},
       {{0, MOT_CONCENTREE, 1, FIN}, {0, MOT_GROUPE3, 1, 1}, {1, MOT_GROUPE4, 19, FIN}, {0, MOT_GROUPE4, 18, 2},
        {2, MOT_GROUPE3, 19, FIN}}},
      {MOT_REACTIONS, {12, 13}, {{0, MOT_GROUPE1, 12, FIN}, {0, MOT_GROUPE2, 13, FIN}}},
      // GROUPE1 or GROUPE2, then CONCENTREE or GROUPE4; TEMPERATURE, then
      // GRADY (going on as after GROUPE1) or GRADZ (as after GROUPE2).
      {MOT_CHARG,
       {14, 15, 16, 20, 21},
       {{0, MOT_GROUPE1, 14, 1}, {1, MOT_CONCENTREE, 14, FIN}, {1, MOT_GROUPE4, 16, FIN}, {0, MOT_GROUPE2, 15, 2},
        {2, MOT_CONCENTREE, 15, FIN}, {2, MOT_GROUPE4, 17, FIN}, {0, MOT_TEMPERATURE, 20, 3}, {3, MOT_GRADY, 21, 1},
        {3, MOT_GRADZ, 21, 2}}},
  };
  return f;
}

// The sub-items that follow a family keyword: the single family they
// choose (0: the group).
int LOC_SOUS_ARTICLES(Ligne& l, const FamilleZoom& f, bool& ok) {
  int une = 0, etat = 0;
  ok = true;
  while (etat != FIN) {
    const auto s = std::find_if(f.sous.begin(), f.sous.end(),
                                [&](const SousArticle& a) { return a.etat == etat && l.mot(a.code); });
    if (s == f.sous.end()) return une;
    if (s->famille != 0) une = s->famille;
    etat = s->suite;
    if (!l.suivant()) {
      ok = false;
      return une;
    }
  }
  return une;
}

// The value of COEF (choix 1) or MAXIMUM (2) after a family of ZOOM: true
// when it may be applied (COEF 0 leaves the coefficient, said).
bool LOC_ECHELLE_ADMISE(int choix, double v) {
  if (choix == 1 && v == 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_VALEURS_DESSIN, MSG_COEF_INCHANGE);
    return true;
  }
  return choix == 1   ? A::DS1_X2_VALEUR_ADMISE(v, A::DS1_COEF_MIN, A::DS1_COEF_MAX, false, "ZOOM", "COEF")
         : choix == 2 ? A::DS1_X2_VALEUR_ADMISE(v, A::DS1_LONGUEUR_MIN, A::DS1_LONGUEUR_MAX, false, "ZOOM", "MAXIMUM")
                      : true;
}

void LOC_ECHELLE(DS1_SEANCE::Seance& seance, int famille, int choix, double v, VUES::VueV VB, VUES::VueK KB) {
  const std::size_t f = std::size_t(famille);
  if (choix == 1) {
    if (v != 0) seance.vue.DS1_CFF_CFPDSS[f] = v, seance.vue.DS1_CFF_DONNE[f] = true;
  } else {
    seance.vue.DS1_CFF_DONNE[f] = false;
    if (choix == 2) seance.vue.DS1_CFF_TLEDSS[f] = v;
    DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(seance.vue, seance.etendue, seance.format, seance.postes,
                                              seance.parametres, seance.rappels, seance.vue.DS1_CFF_RMXDSS[f],
                                              seance.vue.DS1_CFF_TLEDSS[f], seance.vue.DS1_CFF_CFPDSS[f], VB, KB);
  }
  B::DS1_MAJ_COEFF_FORMATDESSIN(seance.format, seance.vue, famille, VB);
}

// The numbers of a zoom: the factor, then the point. A factor 0 is a
// factor 1 (said); a factor below 0, beyond DS1_ZOOM_MAX or a point out of
// bounds refuse the zoom.
bool LOC_ZOOM_ADMIS(const std::vector<double>& x) {
  if (x[0] == 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_VALEURS_DESSIN, MSG_ZOOM_UN);
  } else if (!A::DS1_X2_VALEUR_ADMISE(x[0], A::DS1_ZOOM_MIN, A::DS1_ZOOM_MAX, false, "ZOOM", "facteur")) {
    return false;
  }
  for (std::size_t k = 1; k < x.size(); ++k)
    if (!A::DS1_X2_POINT_ZOOM_ADMIS(x[k], "ZOOM")) return false;
  return true;
}

// How a form of ZOOM ended: the line left (a word missing: nothing more),
// refused, or done; the last two redraw.
enum class Issue { ABANDON, ERREUR, FAIT };

// ZOOM [factor [x [y]]]: the zoom on a point; no number: the drawing
// centred again.
Issue LOC_ZOOM_POINT(Ligne& l) {
  std::vector<double> x;
  if (!l.nombres(3, x)) return Issue::ABANDON;
  if (!l.fin()) return Issue::ERREUR;
  if (x.empty()) {
    int statut = 0;
    if (l.seance.vue.DS1_CADRAGE_FAIT)
      DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(
          l.seance.vue, l.seance.postes, l.seance.parametres, 0, l.seance.etendue.DS1_XMIN_DESSIN,
          l.seance.etendue.DS1_XMAX_DESSIN, l.seance.etendue.DS1_YMIN_DESSIN, l.seance.etendue.DS1_YMAX_DESSIN,
          l.seance.etendue.DS1_NB_POINTS_DESSIN, statut);
  } else if (LOC_ZOOM_ADMIS(x)) {
    l.seance.vue.DS1_ZOOM_FACTEUR = x[0];
    if (x.size() > 1) {
      l.seance.vue.DS1_ZOOM_XC = x[1];
      if (x.size() > 2) l.seance.vue.DS1_ZOOM_YC = x[2];
    }
    if (l.seance.vue.DS1_CADRAGE_FAIT)
      A::DS1_X2_CALCULCOORDUSER_ZOOM(l.seance.vue, l.seance.vue.DS1_ZOOM_XC, l.seance.vue.DS1_ZOOM_YC,
                                     l.seance.vue.DS1_ZOOM_FACTEUR);
    else
      l.seance.vue.DS1_ZOOM_APPLIQUE = false;
  }
  return Issue::FAIT;
}

// ZOOM GEOMETRIE: the framing undone, the structure's extent taken again.
Issue LOC_ZOOM_GEOMETRIE(Ligne& l) {
  if (!l.suivant()) return Issue::ABANDON;
  if (!l.fin()) return Issue::ERREUR;
  if (l.seance.vue.DS1_CADRAGE_FAIT) {
    l.seance.vue.DS1_CADRAGE_FAIT = false;
    DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(l.seance.etendue);
    int nt = 0;
    double xt = 0;
    DS1_GESTION_DESSIN_STRUCTURE(l.seance.vue, l.seance.etendue, l.seance.format, l.seance.postes, l.seance.parametres,
                                 l.seance.rappels, -1, 0, 0, nullptr, true, nullptr, nt, &xt, l.VB, l.KB);
  }
  return Issue::FAIT;
}

// ZOOM X|Y|ISO [factor [x [y]]]: the zoom stretching one axis (X, Y) or
// both (ISO).
Issue LOC_ZOOM_AXE(Ligne& l) {
  const int item = l.e.code;
  std::vector<double> x;
  if (!l.suivant() || !l.nombres(3, x)) return Issue::ABANDON;
  if (!l.fin()) return Issue::ERREUR;
  if (!x.empty() && !LOC_ZOOM_ADMIS(x)) return Issue::FAIT;
  double v = x.empty() || x[0] == 0 ? 1.0 : x[0];
  double rapport = 1;
  if (item == MOT_X) {
    rapport = 1 / v;
    l.seance.vue.DS1_ZOOM_FACTEUR = v;
  } else if (item == MOT_Y) {
    rapport = v;
    l.seance.vue.DS1_ZOOM_FACTEUR = 1;
  }
  if (x.size() > 1) {
    l.seance.vue.DS1_ZOOM_XC = x[1];
    if (x.size() > 2) l.seance.vue.DS1_ZOOM_YC = x[2];
  }
  if (l.seance.vue.DS1_CADRAGE_FAIT) {
    DS1_CALCULCOORDUSER_FCTZOOMXY(l.seance.vue, l.seance.etendue, l.seance.format, l.seance.postes, l.seance.parametres,
                                  item == MOT_ISO ? 0 : 1, rapport, l.VB);
    A::DS1_X2_CALCULCOORDUSER_ZOOM(l.seance.vue, l.seance.vue.DS1_ZOOM_XC, l.seance.vue.DS1_ZOOM_YC,
                                   l.seance.vue.DS1_ZOOM_FACTEUR);
  } else {
    l.seance.vue.DS1_ZOOM_APPLIQUE = false;
  }
  return Issue::FAIT;
}

// ZOOM family [sub-articles] [COEF|MAXIMUM v] ...: the scales of result
// families; at least one family.
Issue LOC_ZOOM_FAMILLES(Ligne& l) {
  const auto& familles = LOC_FAMILLES();
  bool une = false;
  while (!l.fin()) {
    const auto f = std::find_if(familles.begin(), familles.end(), [&](const FamilleZoom& z) { return l.mot(z.code); });
    if (f == familles.end()) return Issue::ERREUR;
    une = true;
    if (!l.suivant()) return Issue::ABANDON;
    bool ok = true;
    const int seule = LOC_SOUS_ARTICLES(l, *f, ok);
    if (!ok) return Issue::ABANDON;
    int choix = 0;
    double v = 0;
    if (l.mot(MOT_COEF) || l.mot(MOT_MAXIMUM)) {
      choix = l.mot(MOT_COEF) ? 1 : 2;
      if (!l.suivant()) return Issue::ABANDON;
      if (!l.nombre()) return Issue::ERREUR;
      v = l.e.dernier_nombre;
      if (!l.suivant()) return Issue::ABANDON;
      if (!LOC_ECHELLE_ADMISE(choix, v)) continue;
    }
    for (const int fam : seule != 0 ? std::vector<int>{seule} : f->groupe)
      LOC_ECHELLE(l.seance, fam, choix, v, l.VB, l.KB);
  }
  return une ? Issue::FAIT : Issue::ERREUR;
}

void CMD_ZOOM(Ligne& l) {
  l.seance.vue.DS1_ZOOM_XC = l.seance.vue.DS1_ZOOM_YC = 0.5;
  l.seance.vue.DS1_ZOOM_APPLIQUE = true;
  if (!l.suivant()) return;
  Issue issue = Issue::FAIT;
  if (l.fin() || l.nombre())
    issue = LOC_ZOOM_POINT(l);
  else if (l.mot(MOT_GEOMETRIE))
    issue = LOC_ZOOM_GEOMETRIE(l);
  else if (l.mot(MOT_X) || l.mot(MOT_Y) || l.mot(MOT_ISO))
    issue = LOC_ZOOM_AXE(l);
  else
    issue = LOC_ZOOM_FAMILLES(l);
  if (issue == Issue::ABANDON) return;
  if (issue == Issue::ERREUR) {
    l.erreur(1066);
  } else {
    l.terminer();
  }
  DS1_EFFACER_REDESSINER(l.seance, l.CAR, l.VB, l.KB);
}

// ---- NUMEROTER, NUMAPPUI, NUMBARRE, POINT, MARQUES ------------------------------------------------------
void CMD_NUMEROTER(Ligne& l) {
  const int commande = l.e.code;
  // Codes of the marks: bars, supports, nodes, cables (0: none).
  int cb = 0, ca = 0, cn = 0, cc = 0;
  if (commande == MOT_NUMEROTER) cb = ca = cn = cc = -1;
  if (commande == MOT_NUMAPPUI) cb = ca = -4;
  if (commande == MOT_NUMBARRE) cb = -7;
  if (commande == MOT_POINT) cc = -4;
  if (commande == MOT_MARQUES) cc = -7;
  if (!l.suivant()) return;
  if (l.fin()) {
    l.terminer();
    if (cb != 0) B::DS1_MAJ_TABGESTION_DESSINBARRE(l.seance.format, cb, 0, nullptr, l.KB);
    if (commande == MOT_NUMEROTER) {
      B::DS1_MAJ_TABGESTION_DESSINNOEUD(l.seance.format, cn, 0, nullptr, l.KB);
      B::DS1_MAJ_TABGESTION_DESSINAPPUI(l.seance.format, ca, 0, nullptr, l.KB);
      B::DS1_MAJ_TABGESTION_DESSINCABLE(l.seance.format, cc, 0, nullptr, l.KB);
      LOC_REDESSIN(l.seance, 0, 0, {}, l.CAR, l.VB, l.KB);
    } else {
      LOC_REDESSIN(l.seance, 7, 0, {}, l.CAR, l.VB, l.KB);
    }
    return;
  }
  while (!l.fin()) {
    const bool objet = l.mot(MOT_NOEUD) || l.mot(MOT_BARRE) || l.mot(MOT_APPUI) || l.mot(MOT_CABLE);
    if (!objet) return l.erreur(1067, 1);
    const int o = l.e.code;
    if (!l.suivant()) return;
    std::vector<double> liste;
    bool avec_liste = false;
    if (!l.tout_ou_liste(liste, avec_liste)) return;
    if (avec_liste && liste.empty()) continue;
    if (o == MOT_CABLE) {
      if (cc == 0) continue;
      B::DS1_MAJ_TABGESTION_DESSINCABLE(l.seance.format, cc, int(liste.size()), liste.data(), l.KB);
      LOC_REDESSIN(l.seance, 9, 6, liste, l.CAR, l.VB, l.KB);
      continue;
    }
    int genre = 0;
    std::vector<double> in;
    if (o == MOT_NOEUD && cn != 0) {
      in = LOC_INTERNES(liste, MDL_NOEUD_RECHERCHE_NUM_INT);
      B::DS1_MAJ_TABGESTION_DESSINNOEUD(l.seance.format, cn, int(in.size()), in.data(), l.KB);
      genre = 21;
    } else if (o == MOT_BARRE && cb != 0) {
      in = LOC_INTERNES(liste, MDL_BARRE_RECHERCHE_NUM_INT);
      B::DS1_MAJ_TABGESTION_DESSINBARRE(l.seance.format, cb, int(in.size()), in.data(), l.KB);
      genre = 23;
    } else if (o == MOT_APPUI && ca != 0) {
      in = LOC_INTERNES(liste, MDL_APPUI_RECHERCHE_NUM_INT);
      B::DS1_MAJ_TABGESTION_DESSINAPPUI(l.seance.format, ca, int(in.size()), in.data(), l.KB);
      genre = 22;
    } else {
      continue;
    }
    if (avec_liste)
      LOC_REDESSIN(l.seance, 9, genre, in, l.CAR, l.VB, l.KB);
    else
      LOC_REDESSIN(l.seance, 7, genre, {}, l.CAR, l.VB, l.KB);
  }
  l.terminer();
}

// ---- SELECTER, DESELECTER -------------------------------------------------------------------------------
struct Groupe {
  int genre;
  std::vector<double> liste;
};

void LOC_APPLIQUER(const Groupe& g0, int signe, bool& ajout, bool sans_etape, bool visu, bool& change, Ligne& l) {
  Groupe g = g0;
  int statut = 0;
  if (g.genre == 8) {
    if (g.liste.empty()) g.genre = 7;
    if (!ajout)
      DS1_SELECTION_DESELECT_BARRESNOEUDS(l.seance.format, l.seance.parametres, -signe, 7, 0, nullptr, l.VB, l.KB,
                                          statut);
    std::vector<double> copie = g.liste;
    DS1_SELECTION_DESELECT_BARRESNOEUDS(l.seance.format, l.seance.parametres, signe, g.genre, int(copie.size()),
                                        copie.data(), l.VB, l.KB, statut);
    if (visu) LOC_REDESSIN(l.seance, 9, 6, ajout ? g.liste : std::vector<double>{}, l.CAR, l.VB, l.KB);
    return;
  }
  change = true;
  if (g.liste.empty() && (g.genre == 1 || g.genre == 2)) {
    g.genre = 0;
    ajout = true;
  }
  if (!ajout) {
    DS1_SELECTION_DESELECT_BARRESNOEUDS(l.seance.format, l.seance.parametres, -signe, 0, 0, nullptr, l.VB, l.KB,
                                        statut);
    if (!sans_etape) {
      const std::int32_t h = B::DS1_X2B_AJOUTER_ENREGISTREMENT(l.seance.format, B::ENR_SELECTION, 8, l.VB, l.KB);
      l.VB(h + 4) = -signe;
      l.VB(h + 7) = 1;
    }
  }
  if (!sans_etape) {
    const std::int32_t h = B::DS1_X2B_AJOUTER_ENREGISTREMENT(l.seance.format, B::ENR_SELECTION, 8, l.VB, l.KB);
    const std::int32_t m =
        B::DS1_X2B_AJOUTER_LISTE(l.seance.format, std::int32_t(g.liste.size()), VAKA_MOD::GENRE_REEL, l.VB, l.KB);
    for (std::size_t k = 0; k < g.liste.size(); ++k) l.VB(m + std::int32_t(k)) = g.liste[k];
    l.VB(h + 4) = signe;
    l.VB(h + 5) = g.genre;
    l.VB(h + 6) = double(g.liste.size());
    l.VB(h + 7) = m;
  }
  std::vector<double> in = g.liste;
  DS1_SELECTION_DESELECT_BARRESNOEUDS(l.seance.format, l.seance.parametres, signe, g.genre, int(in.size()), in.data(),
                                      l.VB, l.KB, statut);
  if (visu) {
    if (!ajout || g.genre == 0)
      LOC_REDESSIN(l.seance, 7, 0, {}, l.CAR, l.VB, l.KB);
    else
      LOC_REDESSIN(l.seance, 9, g.genre == 1 ? 21 : g.genre == 2 ? 23 : 22, in, l.CAR, l.VB, l.KB);
  }
}

// The options EFFET and AJOUT, in any order, where the line has them; false
// on a failed input.
bool LOC_OPTIONS_SELECTION(Ligne& l, bool& effet, bool& ajout) {
  while (l.mot(MOT_EFFET) || l.mot(MOT_AJOUT)) {
    (l.mot(MOT_EFFET) ? effet : ajout) = true;
    if (!l.suivant()) return false;
  }
  return true;
}

// SELECTER DEBUT, its word pending: the selections shown from now on, the
// picture redrawn.
void LOC_SELECTER_DEBUT(Ligne& l) {
  if (!l.suivant()) return;
  if (!l.fin()) return l.erreur(1070, 2);
  l.terminer();
  int oui = 1;
  DS1_MODEVISUALISATIONSELECTIONS(l.seance.vue, 1, oui);
  LOC_REDESSIN(l.seance, 0, 0, {}, l.CAR, l.VB, l.KB);
}

// SELECTER FIN [EFFET], its word pending: while the selections are shown
// (visu), they stop being shown and the format keeps the selected objects
// (EFFET) or all of them; the picture redrawn.
void LOC_SELECTER_FIN(Ligne& l, bool visu, bool& effet, bool& ajout) {
  if (!l.suivant() || !LOC_OPTIONS_SELECTION(l, effet, ajout)) return;
  if (!l.fin()) return l.erreur(1070, 2);
  l.terminer();
  if (!visu) return;
  int non = 0, statut = 0;
  DS1_MODEVISUALISATIONSELECTIONS(l.seance.vue, 1, non);
  B::DS1_X2B_INIT_FORMAT_DESSIN(l.seance.format, l.seance.selection, l.seance.parametres, l.seance.rappels,
                                effet ? 2 : 3, l.VB, l.KB, statut);
  DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(l.seance.etendue);
  DS1_EFFACER_REDESSINER(l.seance, l.CAR, l.VB, l.KB);
}

// SELECTER COURBE [n] (courbe) or DESELECTER EFFCOURBE, the word pending:
// curve n is the selected object, or none.
void LOC_SELECTER_COURBE(Ligne& l, bool courbe) {
  if (!l.suivant()) return;
  double num = 0;
  if (courbe && l.nombre()) {
    num = l.e.dernier_nombre;
    if (!l.suivant()) return;
  }
  if (!l.fin()) return l.erreur(1070, 2);
  l.terminer();
  std::int32_t n = 0;
  if (!DEC_MOD::DEC_ENTIER(num, n, "COURBE")) return;
  // A curve number is the rank of a curve drawn: beyond them nothing is
  // selected now (the rank is kept for a curve drawn later), said.
  const std::int32_t nb = B::DS1_X2B_NB_COURBES(l.seance.format, l.VB);
  if (courbe && num != 0 && (n < 1 || n > nb))
    DEC_MOD::DEC_SIGNALER_SANS_EFFET("SELECTER", "COURBE", num,
                                     (nb > 0 ? "les courbes dessinees vont de 1 a " + std::to_string(nb)
                                             : std::string("aucune courbe n'est dessinee")) +
                                         " : aucune n'est selectionnee");
  DS1_DEFINITION_OBJETSELECT(l.seance.selection, DS1_DESSIN_OBJET(l.seance, l.VB, l.KB, l.CAR), courbe ? 4 : 0, n);
}

// The groups of objects of the line, its first token pending: TOUT (all bars
// and cables, SELECTER only), or groups [NOEUD | BARRE | APPUI | CABLE |
// TOUT] list, the options anywhere between them. False when the line failed
// (said by its message or by the reader).
bool LOC_LIRE_GROUPES(Ligne& l, int signe, bool& effet, bool& ajout, std::vector<Groupe>& groupes) {
  if (signe > 0 && l.mot(MOT_TOUT)) {
    if (!l.suivant() || !LOC_OPTIONS_SELECTION(l, effet, ajout)) return false;
    if (!l.fin()) {
      l.erreur(1070, 2);
      return false;
    }
    groupes = {{2, {}}, {8, {}}};
    return true;
  }
  while (LOC_OPTIONS_SELECTION(l, effet, ajout) && !l.fin()) {
    int genre = 2;
    if (l.mot(MOT_NOEUD) || l.mot(MOT_BARRE) || l.mot(MOT_APPUI) || l.mot(MOT_CABLE) || l.mot(MOT_TOUT)) {
      const int c = l.e.code;
      genre = c == MOT_NOEUD ? 1 : c == MOT_APPUI ? 6 : c == MOT_CABLE ? 8 : 2;
      if (!l.suivant()) return false;
    } else if (!l.debut_liste()) {
      l.erreur(1070, 2);
      return false;
    }
    Groupe g{genre, {}};
    bool annonce = false;
    if (!l.tout_ou_liste(g.liste, annonce)) return false;
    // A list announced that holds no number is ignored.
    if (!(annonce && g.liste.empty())) groupes.push_back(g);
  }
  return l.ier == 0;
}

// The numbers of a group that name no object of the drawing: each said
// (1156), the others applied. A number no integer holds is said by the
// selection itself.
void LOC_SIGNALER_ABSENTS(const Groupe& g, int signe, Ligne& l) {
  const char* const mot = g.genre == 1 ? "NOEUD" : g.genre == 6 ? "APPUI" : g.genre == 8 ? "CABLE" : "BARRE";
  const char* const objet = g.genre == 1   ? "pas de noeud"
                            : g.genre == 6 ? "pas d'appui"
                            : g.genre == 8 ? "pas de cable"
                                           : "pas de barre";
  const auto& f = l.seance.format;
  for (const double x : g.liste) {
    if (!(std::fabs(x) < 2147483648.0)) continue;
    const std::int32_t n = std::int32_t(std::trunc(x));
    // The internal number (0: none), within the drawing's tables.
    const auto interne = [n](void (*recherche)(std::int32_t, std::int32_t&), std::int32_t nb) {
      std::int32_t k = 0;
      recherche(n, k);
      return k <= nb ? k : 0;
    };
    std::int32_t k = 0;
    if (g.genre == 1) {
      k = interne(MDL_NOEUD_RECHERCHE_NUM_INT, f.DS1_GES_NBNOEUD);
    } else if (g.genre == 6) {
      k = interne(MDL_APPUI_RECHERCHE_NUM_INT, f.DS1_GES_NBAPPUI);
    } else if (g.genre == 2) {
      k = interne(MDL_BARRE_RECHERCHE_NUM_INT, f.DS1_GES_NBBARRE);
    } else {
      for (std::int32_t c = 1; c <= f.DS1_GES_NBCABLE && k == 0; ++c)
        if (l.KB(f.DS1_GES_ICABLE + (c - 1) * B::DS1_GES_LGCABLE) == n) k = c;
    }
    if (k == 0)
      DEC_MOD::DEC_SIGNALER_SANS_EFFET(signe > 0 ? "SELECTER" : "DESELECTER", mot, x,
                                       std::string(objet) + " de ce numero dans le dessin : rien n'est change");
  }
}

// SELECTER and DESELECTER: the one-word forms, or the groups applied in
// turn; the picture redrawn at the end when the selections are not shown as
// they are made and EFFET keeps them in the format.
void CMD_SELECTER(Ligne& l) {
  const int signe = l.e.code == MOT_SELECTER ? 1 : -1;
  int drapeau = 0;
  DS1_MODEVISUALISATIONSELECTIONS(l.seance.vue, 0, drapeau);
  const bool visu = (drapeau & 1) != 0;
  if (!l.suivant()) return;
  bool effet = false, ajout = false;
  if (!LOC_OPTIONS_SELECTION(l, effet, ajout)) return;
  if (signe > 0 && l.mot(MOT_DEBUT)) return LOC_SELECTER_DEBUT(l);
  if (signe > 0 && l.mot(MOT_FIN)) return LOC_SELECTER_FIN(l, visu, effet, ajout);
  if ((signe > 0 && l.mot(MOT_COURBE)) || (signe < 0 && l.mot(MOT_EFFCOURBE)))
    return LOC_SELECTER_COURBE(l, l.mot(MOT_COURBE));
  std::vector<Groupe> groupes;
  if (!LOC_LIRE_GROUPES(l, signe, effet, ajout, groupes)) return;
  l.terminer();
  bool change = false;
  int statut = 0;
  for (const Groupe& g : groupes) LOC_SIGNALER_ABSENTS(g, signe, l);
  for (const Groupe& g : groupes) LOC_APPLIQUER(g, signe, ajout, effet, visu, change, l);
  if (!visu && effet) {
    if (change)
      B::DS1_X2B_INIT_FORMAT_DESSIN(l.seance.format, l.seance.selection, l.seance.parametres, l.seance.rappels, 2, l.VB,
                                    l.KB, statut);
    DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(l.seance.etendue);
    DS1_EFFACER_REDESSINER(l.seance, l.CAR, l.VB, l.KB);
  }
}

// ---- CHERCHE --------------------------------------------------------------------------------------------
void LOC_LISTE_VARIABLE(const char* nom, const std::vector<double>& v) {
  std::int32_t n = std::int32_t(v.size());
  std::vector<double> copie = v;
  int ier = 0;
  QOR_ECRITURE_LECTURE_LISTE_BD(DEC_LISTE_MOD::LISTE_ECRIRE, int(std::string(nom).size()), nom, n, copie.data(), ier);
}

std::vector<double> LOC_EXTERNES(const std::vector<double>& in, const std::vector<std::int32_t>& ext) {
  std::vector<double> r;
  for (const double k : in)
    if (k >= 1 && std::size_t(k) <= ext.size()) r.push_back(std::abs(ext[std::size_t(k) - 1]));
  return r;
}

// What a point-value warning says of a number that names no point of a
// curve of n points on each of its nc curves (`donne` the number as given).
std::string LOC_HORS_COURBE(const std::string& donne, std::int64_t point, int nc, std::int64_t n) {
  std::string t = donne + " hors de la courbe, qui a " + std::to_string(n) + (n == 1 ? " point" : " points");
  if (nc == 2) return t + " sur chacune de ses deux courbes";
  if (point < 0) t += " et une seule (MAXIMUM ou un point negatif choisit la seconde courbe d'une enveloppe)";
  return t;
}

// The value of point `point` (negative: the second curve of an envelope) of
// result curve `courbe` written, and recorded for the redraws; `donne` names
// the point as the command gave it. The number is checked against the
// curve's count first: one that names no point is said with the count,
// nothing written or recorded. A point of a bar not drawn is said and
// recorded (its value is written when the bar is drawn again).
void LOC_VALEUR_POINT(DS1_SEANCE::Seance& seance, int courbe, std::int64_t point, const std::string& donne,
                      CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB) {
  const std::array<double, 4> boite{};
  constexpr int NON_LUE = std::numeric_limits<int>::min();  // the curve's results not read (said)
  int type = 4, n = NON_LUE;
  double x = courbe;
  DS1_DESSINDONNEESDEJAPROJETEES(seance, 10, boite.data(), type, &x, n, VB, KB, CAR);
  if (n == NON_LUE) return;
  const int nc = n < 0 ? 2 : 1;
  if (!DS1_DEFORMEE_EFFORTS_MOD::DS1_POINT_SUR_COURBE(point, nc, std::abs(std::int64_t(n))))
    return QORERR_MOD::QORERR_SIGNALER(MSG_VALEURS, VALEUR_HORS_COURBE, 0,
                                       LOC_HORS_COURBE(donne, point, nc, std::abs(std::int64_t(n))));
  // Points are counted over every bar: one on a bar that SELECTER hides
  // comes back as 0, its value not written.
  type = 4, n = int(point), x = courbe;
  DS1_DESSINDONNEESDEJAPROJETEES(seance, 5, boite.data(), type, &x, n, VB, KB, CAR);
  if (n == 0) QORERR_MOD::QORERR_SIGNALER(MSG_VALEURS, VALEUR_BARRE_CACHEE, 0, donne);
  const std::int32_t h = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_VALEUR_POINT, 6, VB, KB);
  VB(h + 4) = courbe;
  VB(h + 5) = double(point);
}

void CMD_CHERCHE(Ligne& l) {
  if (!l.suivant()) return;
  bool recueil = false;
  if (l.mot(MOT_RECUEIL)) {
    recueil = true;
    if (!l.suivant()) return;
  }
  std::vector<double> x;
  if (!l.nombres(4, x)) return;
  if (!l.fin()) return l.erreur(1065);
  l.terminer();
  if (x.empty()) return;
  x.resize(4, 0.0);
  const std::size_t place = std::size_t(M::MDL_NB_BAR + M::MDL_NB_NOEUD + l.seance.format.DS1_GES_NBCABLE) + 1000;
  std::vector<double> trouve(place, 0.0);
  if (recueil) {
    const struct {
      int type;
      const char* nom;
    } sortes[] = {{23, "$btbar"}, {21, "$btned"}, {6, "$btcab"}, {10, "$btach"}};
    for (const auto& s : sortes) {
      int type = s.type, n = 0;
      std::fill(trouve.begin(), trouve.end(), 0.0);
      DS1_DESSINDONNEESDEJAPROJETEES(l.seance, 8, x.data(), type, trouve.data(), n, l.VB, l.KB, l.CAR);
      std::vector<double> v(trouve.begin(), trouve.begin() + std::clamp<std::ptrdiff_t>(n, 0, std::ptrdiff_t(place)));
      if (s.type == 23) v = LOC_EXTERNES(v, PRS_MOD::PRS_LST_NUM_EXT_BAR);
      if (s.type == 21) v = LOC_EXTERNES(v, PRS_MOD::PRS_LST_NUM_EXT_NOEUD);
      LOC_LISTE_VARIABLE(s.nom, v);
    }
    return;
  }
  int sel_type = 0, sel_num = 0;
  DS1_INIT_LECTURE_OBJETSELECT(l.seance.selection, 0, sel_type, sel_num);
  int point = 0;
  if (sel_type != 0) {
    int type = sel_type;
    trouve[0] = sel_num;
    DS1_DESSINDONNEESDEJAPROJETEES(l.seance, 2, x.data(), type, trouve.data(), point, l.VB, l.KB, l.CAR);
  }
  int type = 0, n = 0;
  if (point == 0) {
    DS1_DESSINDONNEESDEJAPROJETEES(l.seance, 1, x.data(), type, trouve.data(), n, l.VB, l.KB, l.CAR);
  } else {
    type = sel_type;
    trouve[0] = sel_num;
  }
  int num = int(trouve[0]);
  DS1_SAUVRESULTATS_DERNIERERECHERCHE(l.seance.recherche, 1, x.data(), type, num);
  if (type == 23) LOC_LISTE_VARIABLE("$btbar", LOC_EXTERNES({double(num)}, PRS_MOD::PRS_LST_NUM_EXT_BAR));
  if (type == 6) LOC_LISTE_VARIABLE("$btcab", {double(num)});
  if (type == 21) LOC_LISTE_VARIABLE("$btned", LOC_EXTERNES({double(num)}, PRS_MOD::PRS_LST_NUM_EXT_NOEUD));
  if (type == 10) LOC_LISTE_VARIABLE("$btach", {double(num)});
  DS1_INIT_LECTURE_OBJETSELECT(l.seance.selection, 0, sel_type, sel_num);
  if (type != 0 && type == sel_type && num == sel_num) {
    LOC_VALEUR_POINT(l.seance, num, point, std::to_string(point), l.CAR, l.VB, l.KB);
    return;
  }
  int drapeau = 0;
  DS1_MODEVISUALISATIONSELECTIONS(l.seance.vue, 0, drapeau);
  if (type == 21 || type == 22 || type == 23 || type == 6) {
    DS1_ECRITUREMSGLIGNEBLEUE_TYPOBJET(type, num, l.VB, l.KB);
    int statut = 0;
    if ((drapeau & 1) && type == 23) {
      std::vector<double> e = LOC_EXTERNES({double(num)}, PRS_MOD::PRS_LST_NUM_EXT_BAR);
      DS1_SELECTION_DESELECT_BARRESNOEUDS(l.seance.format, l.seance.parametres, 1, 4, int(e.size()), e.data(), l.VB,
                                          l.KB, statut);
      int nt = 0;
      double xt = 0, liste = num;
      DS1_GESTION_DESSIN_STRUCTURE(l.seance.vue, l.seance.etendue, l.seance.format, l.seance.postes,
                                   l.seance.parametres, l.seance.rappels, 0, 20, 1, &liste, false, nullptr, nt, &xt,
                                   l.VB, l.KB);
    } else if ((drapeau & 1) && type == 6) {
      double c = num;
      DS1_SELECTION_DESELECT_BARRESNOEUDS(l.seance.format, l.seance.parametres, 1, 9, 1, &c, l.VB, l.KB, statut);
      LOC_REDESSIN(l.seance, 9, 6, {double(num)}, l.CAR, l.VB, l.KB);
    }
  }
  if (type != 9 && type != 10)
    DS1_DEFINITION_OBJETSELECT(l.seance.selection, DS1_DESSIN_OBJET(l.seance, l.VB, l.KB, l.CAR), type,
                               type == 0 ? 0 : num);
}

// ---- COULEUR ----------------------------------------------------------------------------------------------
void CMD_COULEUR(Ligne& l) {
  if (!l.suivant()) return;
  if (l.mot(MOT_CABLE)) {
    if (!l.suivant()) return;
    std::vector<double> liste;
    bool lue = false;
    if (!l.tout_ou_liste(liste, lue)) return;
    // The colour is the last number of what was read.
    double c = 0;
    if (l.nombre()) {
      c = l.e.dernier_nombre;
      if (!l.suivant()) return;
    } else if (!liste.empty()) {
      c = liste.back();
      liste.pop_back();
    } else {
      return l.erreur(1072);
    }
    if (!l.fin()) return l.erreur(1072);
    l.terminer();
    std::int32_t couleur = 0;
    if (!A::DS1_X2_COULEUR_ADMISE(c, "COULEUR CABLE", couleur)) return;
    B::DS1_MAJ_TABGESTION_DESSINCABLE(l.seance.format, couleur, int(liste.size()), liste.data(), l.KB);
    LOC_REDESSIN(l.seance, 9, 6, liste, l.CAR, l.VB, l.KB);
    return;
  }
  // Result command -> its colour entry.
  const std::pair<int, std::size_t> resultats[] = {
      {MOT_DEPLA, 1}, {MOT_EFFORT, 2}, {MOT_CONTR, 3}, {MOT_PRESS, 4}, {MOT_CONTRG, 5}};
  std::vector<std::pair<std::size_t, int>> couleurs;
  while (!l.fin()) {
    const auto r = std::find_if(std::begin(resultats), std::end(resultats), [&](const auto& p) { return l.mot(p.first); });
    if (r == std::end(resultats)) return l.erreur(1072);
    if (!l.suivant()) return;
    if (!l.nombre()) return l.erreur(1072);
    std::int32_t couleur = 0;
    if (!A::DS1_X2_COULEUR_ADMISE(l.e.dernier_nombre, "COULEUR", couleur)) return l.sauter();
    couleurs.push_back({r->second, couleur});
    if (!l.suivant()) return;
  }
  if (couleurs.empty()) return l.erreur(1072);
  l.terminer();
  for (const auto& [i, c] : couleurs) l.seance.parametres.DS1_RES_ICOUL[i] = c;
}

// ---- VALPOINT, AFFCHARGE, AFFVAL -----------------------------------------------------------------------------
void CMD_VALPOINT(Ligne& l) {
  const int commande = l.e.code;
  if (!l.suivant()) return;
  if (commande == MOT_VALPOINT && l.mot(MOT_POINT)) {
    if (!l.suivant()) return;
    if (!l.nombre()) return l.erreur(1065);
    std::int32_t point = 0;
    if (!DEC_MOD::DEC_ENTIER(l.e.dernier_nombre, point, "VALPOINT POINT")) return l.sauter();
    if (!l.suivant()) return;
    // The last of MAXIMUM and MINIMUM chooses; MAXIMUM negates the number.
    bool maximum = false;
    std::string donne = std::to_string(point);
    while (l.mot(MOT_MAXIMUM) || l.mot(MOT_MINIMUM)) {
      maximum = l.mot(MOT_MAXIMUM);
      donne = std::to_string(point) + (maximum ? " MAXIMUM" : " MINIMUM");
      if (!l.suivant()) return;
    }
    if (!l.fin()) return l.erreur(1065);
    l.terminer();
    const std::int64_t p = maximum ? -std::int64_t(point) : point;
    int type = 0, num = 0;
    DS1_INIT_LECTURE_OBJETSELECT(l.seance.selection, 0, type, num);
    if (type == 4 || type == 5)
      LOC_VALEUR_POINT(l.seance, num, p, donne, l.CAR, l.VB, l.KB);
    else
      QORERR_MOD::QORERR_SIGNALER(1065, 2);
    return;
  }
  if (!(l.mot(MOT_CHARG) || l.mot(MOT_RANGCHARGE))) return l.erreur(1065);
  const int cle = l.mot(MOT_CHARG) ? 9 : 10;
  if (!l.suivant()) return;
  std::vector<double> liste;
  bool lue = false;
  if (!l.tout_ou_liste(liste, lue)) return;
  if (!l.fin()) return l.erreur(1065);
  l.terminer();
  const int opt1 = commande == MOT_AFFCHARGE ? 0 : commande == MOT_AFFVAL ? 1 : -1;
  const int opt2 = commande == MOT_VALPOINT ? 1 : -1;
  DS1_MODIF_PARAMCHARGE(l.seance.format, cle, int(liste.size()), liste.data(), -2, -1, -1, l.VB);
  LOC_REDESSIN(l.seance, 9, cle, liste, l.CAR, l.VB, l.KB);
  DS1_MODIF_PARAMCHARGE(l.seance.format, cle, int(liste.size()), liste.data(), -2, opt2, opt1, l.VB);
  LOC_REDESSIN(l.seance, 0, 0, {}, l.CAR, l.VB, l.KB);
}

// ---- SYSTEME --------------------------------------------------------------------------------------------------
void CMD_SYSTEME(Ligne& l) {
  if (!l.suivant()) return;
  if (l.e.type != DEC_MOD::JETON_TEXTE) return l.erreur(1115, 1);
  const std::string texte(l.CAR.texte(l.e.position, l.e.code));
  if (!l.suivant()) return;
  if (!l.fin()) return l.erreur(1115, 1);
  l.terminer();
  std::fflush(stdout);
  const int code = DS1_LANCER_COMMANDE_SYSTEME(texte);
  if (code != 0) QORERR_MOD::QORERR_SIGNALER(1115, 3, 0, "'" + texte + "' : code " + std::to_string(code));
}

// ---- the table ------------------------------------------------------------------------------------------------
using Traitement = void (*)(Ligne&);

template <Traitement T, bool DESSIN>
void LOC_COMMANDE(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                  VUES::VueK KB, int& ier) {
  ier = 0;
  Ligne l{seance, CAR, VA, KA, WB, KB, ier};
  // Out of its mode the line is passed over.
  if (DESSIN != DS1_MODE_DESSIN_OUVERT(seance.postes)) return l.sauter();
  T(l);
}
template <Traitement T>
void LOC_TOUJOURS(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                  VUES::VueK KB, int& ier) {
  ier = 0;
  Ligne l{seance, CAR, VA, KA, WB, KB, ier};
  T(l);
}

void CMD_GEOMETRIE(Ligne& l) {
  if (!l.suivant()) return;
  if (!l.fin()) return l.erreur(1065);
  l.terminer();
  DS1_DESSINSTRUCTURE(l.seance, l.VB, l.KB);
}

// The handlers of the table, each named.
#define DS1_TRAITEMENT(nom, forme)                                                                        \
  void nom(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, \
           VUES::VueK KB, int& ier) {                                                                     \
    forme(seance, CAR, VA, KA, WB, KB, ier);                                                              \
  }
DS1_TRAITEMENT(TRT_VUE, (LOC_COMMANDE<CMD_VUE, true>))
DS1_TRAITEMENT(TRT_EFFACER, (LOC_COMMANDE<CMD_EFFACER, true>))
DS1_TRAITEMENT(TRT_ZOOM, (LOC_COMMANDE<CMD_ZOOM, true>))
DS1_TRAITEMENT(TRT_LEGENDE, (LOC_COMMANDE<CMD_LEGENDE, true>))
DS1_TRAITEMENT(TRT_REFERENCE, (LOC_COMMANDE<CMD_REFERENCE, true>))
DS1_TRAITEMENT(TRT_GEOMETRIE, (LOC_COMMANDE<CMD_GEOMETRIE, true>))
DS1_TRAITEMENT(TRT_NUMEROTER, (LOC_COMMANDE<CMD_NUMEROTER, true>))
DS1_TRAITEMENT(TRT_SELECTER, (LOC_COMMANDE<CMD_SELECTER, true>))
DS1_TRAITEMENT(TRT_CHERCHE, (LOC_COMMANDE<CMD_CHERCHE, true>))
DS1_TRAITEMENT(TRT_COULEUR, (LOC_COMMANDE<CMD_COULEUR, true>))
DS1_TRAITEMENT(TRT_VALPOINT, (LOC_TOUJOURS<CMD_VALPOINT>))
DS1_TRAITEMENT(TRT_SYSTEME, (LOC_COMMANDE<CMD_SYSTEME, false>))
#undef DS1_TRAITEMENT

constexpr Commande TABLE[] = {
    {MOT_VUE, TRT_VUE},
    {MOT_EFFACER, TRT_EFFACER},
    {MOT_ZOOM, TRT_ZOOM},
    {MOT_CENTRER, TRT_ZOOM},
    {MOT_LEGENDE, TRT_LEGENDE},
    {MOT_REFERENCE, TRT_REFERENCE},
    {MOT_GEOMETRIE, TRT_GEOMETRIE},
    {MOT_NUMEROTER, TRT_NUMEROTER},
    {MOT_NUMAPPUI, TRT_NUMEROTER},
    {MOT_NUMBARRE, TRT_NUMEROTER},
    {MOT_POINT, TRT_NUMEROTER},
    {MOT_MARQUES, TRT_NUMEROTER},
    {MOT_SELECTER, TRT_SELECTER},
    {MOT_DESELECTER, TRT_SELECTER},
    {MOT_CHERCHE, TRT_CHERCHE},
    {MOT_COULEUR, TRT_COULEUR},
    {MOT_VALPOINT, TRT_VALPOINT},
    {MOT_AFFCHARGE, TRT_VALPOINT},
    {MOT_AFFVAL, TRT_VALPOINT},
    {MOT_SYSTEME, TRT_SYSTEME},
};

}  // namespace

const Commande* DS1_CHERCHER_COMMANDE(int code) {
  for (const auto& c : TABLE)
    if (c.code == code) return &c;
  return nullptr;
}

bool DS1_MODE_DESSIN_OUVERT(const XXDS7_PIL_MOD::Postes& postes) { return postes.DS1_PRM_IPOSTE[0] != 0; }

void DS1_EFFACER_REDESSINER(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB) {
  DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance, 0, CAR, VB, KB);
  LOC_REDESSIN(seance, 0, 0, {}, CAR, VB, KB);
}

void DS1_DESSINSTRUCTURE(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB) {
  const std::array<double, 4> boite{};
  int nt = 0;
  double xt = 0;
  DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                               seance.rappels, 0, 0, 0, nullptr, false, boite.data(), nt, &xt, VB, KB);
  if (seance.format.DS1_FMT_DEBUT != 0) B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, VB, KB);
}

std::string DS1_ECRITUREMSGLIGNEBLEUE_TYPOBJET(int itypobj, int num, VUES::VueV VB, VUES::VueK KB) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  std::string ligne;
  auto entier = [&](std::int32_t v) {
    char t[10] = {};
    int nb = 0;
    QOR_TRANSFORM_ENTIER_CHAINCAR(v, 9, nb, t);
    ligne += std::string(t, 9);
  };
  auto reel = [&](int option, double v) {
    char t[10] = {};
    QOR_TRANSFORM_REEL_CHAINCAR(option, v, 9, t);
    ligne += std::string(t, 9);
  };
  if (itypobj == 23 && num >= 1 && std::size_t(num) <= PRS_MOD::PRS_LST_NUM_EXT_BAR.size()) {
    ligne = "barre ";
    entier(std::abs(PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(num - 1)]));
    std::array<int, 2> f{};
    int nb = 0, ier = 0;
    Q::QRN_DEF_LECT_NOEUDS_BAR(0, num, nb, f, VB, KB, ier);
    if (ier != 0 || f[0] < 1 || f[1] < 1) {
      ligne += "non definie";
    } else {
      double L = 0;
      int e = 0;
      Q::QRN_LECT_LONGUEUR_BAR(num, L, VB, KB, e);
      ligne += "  or ";
      entier(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(f[0] - 1)]);
      ligne += "  ex ";
      entier(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(f[1] - 1)]);
      ligne += "  longueur:";
      reel(1, L);
    }
  } else if (itypobj == 21 && num >= 1 && std::size_t(num) <= PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size()) {
    ligne = "noeud ";
    entier(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(num - 1)]);
    std::array<double, 3> x{};
    int ier = 0;
    Q::QRN_DEF_LECT_NOEUDS(0, num, std::span<double>(x.data(), std::size_t(M::MDL_NB_COORD)), VB, KB, ier);
    if (ier != 0) {
      ligne += "non defini";
    } else {
      const char* noms[3] = {"  x=", "  y=", "  z="};
      for (int k = 0; k < M::MDL_NB_COORD && k < 3; ++k) {
        ligne += noms[k];
        reel(0, x[std::size_t(k)]);
      }
    }
  } else if (itypobj == 6) {
    ligne = "cable ";
    entier(num);
  } else {
    return {};
  }
  std::printf("%s\n", ligne.c_str());
  std::fflush(stdout);
  return ligne;
}

int DS1_LANCER_COMMANDE_SYSTEME(const std::string& texte) {
  std::string t = texte;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  std::vector<char> a0{'s', 'h', '\0'}, a1{'-', 'c', '\0'};
  std::vector<char> a2(t.begin(), t.end());
  a2.push_back('\0');
  char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return -1;
  int etat = 0;
  while (waitpid(pid, &etat, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(etat)) return WEXITSTATUS(etat);
  if (WIFSIGNALED(etat)) return 128 + WTERMSIG(etat);
  return -1;
}

}  // namespace DS1_COMMANDES_MOD

std::span<const DS1_COMMANDES_MOD::Commande> DS1_TABLE_COMMANDES() { return DS1_COMMANDES_MOD::TABLE; }
