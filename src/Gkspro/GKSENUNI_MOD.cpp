// The software input devices of the screen driver: the echo, the event
// wait and the five request loops.
#include "Gkspro/GKSENUNI_MOD.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <chrono>
#include <string>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Gkspro/DIA_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSKWIN_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"

namespace GKSENUNI_MOD {

EtatEcho GKSX_ENUNI_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSATREN_MOD::GKSX_ATREN_G;
using GKSKWIN_MOD::Contexte;
namespace K = GKSKWIN_MOD;
EtatEcho& G = GKSX_ENUNI_G;

// Echo components (colour slots of the request).
enum Composante : int { COMP_CROIX = 1, COMP_LIGNE = 2, COMP_BARRE = 3 };

// A segment of an echo or of the stroke, in driver pixels.
struct Trait {
  int x1, y1, x2, y2, couleur;
  auto operator<=>(const Trait&) const = default;
};

enum ModeLigne : int { LIBRE = 1, SOMMET = 2, ORIGINE = 3, EXTREMITE = 4 };
enum CouleurLigne : int { COUL_TRAIT = 4, COUL_MARQUE = 5 };

// A state of the editing: mode, current vertex, vertices (DC).
struct EtatLigne {
  int MODE = SOMMET, COURANT = 1;
  std::vector<std::array<float, 2>> P;
};

// The echo context of one blocking request: made by the request on its
// stack and reached through REQUETE while it runs. Its helpers are reached
// from the entries whose arguments are fixed (the five requests the screen
// driver calls, the echo drawing and the waits the dialogue layer also
// calls, the output of the application's echo drawn from inside the
// request), so one pointer carries it rather than an argument.
struct Requete {
  Primitive PRIM = nullptr;
  int CLASSE = 0;
  // Locator echo: component k on (0 rubber line to the next point, 1
  // arrow, 2 cross-hairs, 3 small cross, 4 rubber line from the initial
  // point, 5 rubber rectangle, 6 digital display, 7 frame of the window, 8
  // fixed rectangle, 9 the application's echo), when its colour
  // TAB_COULEUR_PRIM(k) is not negative.
  std::array<bool, 12> COMPOSANTE{};
  std::array<float, 2> DEMI_TAILLE{};  // component 8, DC
  std::array<float, 2> POS_DIGITAL{};  // digital display box: left and top edges, DC
  int TRANS_APPAREIL = 0, TRANS_SELECTION = -2;
  std::vector<Trait> ECHO_TRACE;       // the echo on the screen, removed by drawing it again
  EtatLigne PRECEDENT;                 // the stroke's one level of undo
  std::vector<Trait> LIGNE_TRACEE;     // the stroke's fixed lines and markers on the screen
  int TAILLE_LIGNE = GKSENINI_MOD::MAX_POINTS_LIGNE;
  bool MARQUES = false;                // echo type 3: a marker at each fixed vertex
  int DEBUT_VALEURS = 1;               // digital display: where the values' fields start
};
Requete* REQUETE = nullptr;

// The request in progress for the time of its run (the one before it back
// afterwards).
class EnCours {
 public:
  explicit EnCours(Requete& q) : avant_(REQUETE) { REQUETE = &q; }
  ~EnCours() { REQUETE = avant_; }
  EnCours(const EnCours&) = delete;
  EnCours& operator=(const EnCours&) = delete;

 private:
  Requete* avant_;
};

// The context of the request in progress; outside one, an empty context
// (no primitive: nothing is drawn).
Requete& Q() {
  static Requete aucune;
  if (REQUETE) return *REQUETE;
  aucune = Requete{};
  return aucune;
}

int GACHETTE_PRECEDENTE = 0;  // the last trigger a locator or stroke read
EchoUtilisateur CALCULER_UTILISATEUR = nullptr;
AfficherUtilisateur AFFICHER_UTILISATEUR = nullptr;
void* CONTEXTE_UTILISATEUR = nullptr;  // handed back to both routines

void ECHO_POINT(std::vector<Trait>& r);
void AFF_DIGITAL();
void ECHO_UTILISATEUR(bool dessin);

void SOUS_CODE(int code, int param) {
  if (!Q().PRIM) return;
  GKSX_NCOOR_G.PARAM_ENTREE = param;
  int c = code;
  Q().PRIM(c);
}

// The input modules told that an echo is drawn: action 5 now, 6 when the
// drawing is done.
struct Dessin {
  Dessin() { GKSX_ENUNI_P_APP_ENTREE(K::ACTION_AVANT_ECHO); }
  ~Dessin() { GKSX_ENUNI_P_APP_ENTREE(K::ACTION_APRES_ECHO); }
  Dessin(const Dessin&) = delete;
  Dessin& operator=(const Dessin&) = delete;
};
// A sub-code that draws, between actions 5 and 6.
void DESSINER(int code, int param = 0) {
  const Dessin d;
  SOUS_CODE(code, param);
}

// Echo box opened between actions 5 and 6: the box laid out in colour
// index couleur and the screen under it saved (sub-code 27), then its
// frame drawn (sub-code 29) unless option 0x20000. With lignes, a box
// with no room for a line stops before the frame. False: no room.
bool OUVRIR_BOITE(int couleur, int options, bool lignes) {
  GKSDETA_MOD::GKSX_ATRES_G.NUM_COULEUR_PRIM = couleur;
  const Dessin d;
  SOUS_CODE(27, 0);
  if (lignes && GKSX_ATREN_G.NB_VISIBLES <= 0) return false;
  if (!(options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) SOUS_CODE(29, 0);
  return true;
}

// One segment in exclusive-or in the colour of a component.
void SEGMENT(int x1, int y1, int x2, int y2, int composante) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  a.NUM_COULEUR_PRIM = composante;
  if (a.TAB_COULEUR_PRIM[std::size_t(composante)] <= 0) a.TAB_COULEUR_PRIM[std::size_t(composante)] = 1;
  const int i[2] = {x1, x2}, j[2] = {y1, y2};
  GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(i, j);
  int c = PR_SEGMENT;
  if (Q().PRIM) Q().PRIM(c);
}

void TRACER(const Trait& t) { SEGMENT(t.x1, t.y1, t.x2, t.y2, t.couleur); }

// Cross-hairs through (x, y) over the echo area, the centre pixel once.
void CROIX(std::vector<Trait>& r, int x, int y) {
  const auto& z = G.ZONE;
  r.push_back({z[0], y, z[2], y, COMP_CROIX});
  if (y - 1 >= z[1]) r.push_back({x, z[1], x, y - 1, COMP_CROIX});
  if (y + 1 <= z[3]) r.push_back({x, y + 1, x, z[3], COMP_CROIX});
}

// ---- the stroke's vertices: line 1 of the polyline buffer, DC ----

int NB_SOMMETS() {
  int n = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  return n;
}

std::array<int, 2> PIXEL_SOMMET(int i) {
  float x = 0, y = 0;
  int u = 0, v = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, x, y);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x, y, u, v);
  return {u, v};
}

EtatLigne ETAT_PRESENT() {
  EtatLigne e{G.MODE_LIGNE, G.POINT_COURANT, {}};
  for (int i = 1; i <= NB_SOMMETS(); ++i) {
    float x = 0, y = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, x, y);
    e.P.push_back({x, y});
  }
  return e;
}

void FIXER_ETAT(const EtatLigne& e) {
  std::vector<float> x, y;
  for (const auto& p : e.P) {
    x.push_back(p[0]);
    y.push_back(p[1]);
  }
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(int(x.size()), x.data(), y.data());
  G.MODE_LIGNE = e.MODE;
  G.POINT_COURANT = e.COURANT;
}

// The pointer, in DC (the measure is kept inside the echo area).
void POINTEUR_DC(float& x, float& y) { GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(G.X_PIXEL, G.Y_PIXEL, x, y); }

// The pointer inserted as vertex i (later ones move up).
void INSERER_SOMMET(int i) {
  float x = 0, y = 0;
  POINTEUR_DC(x, y);
  GKSCOORD_MOD::GKSX_COORD_P_INSERER_POINT(i, x, y);
}

// The attached vertex follows the pointer.
void SUIVRE_SOMMET() {
  const int c = G.POINT_COURANT;
  if (Q().CLASSE != GKSENINI_MOD::LIGNE || c < 1 || c > NB_SOMMETS()) return;
  float x = 0, y = 0;
  POINTEUR_DC(x, y);
  GKSCOORD_MOD::GKSX_COORD_P_MODIFIER_POINT(c, x, y);
}

// The pointer put on vertex i.
void POINTEUR_SUR(int i) {
  const auto p = PIXEL_SOMMET(i);
  G.X_PIXEL = std::clamp(p[0], G.ZONE[0], G.ZONE[2]);
  G.Y_PIXEL = std::clamp(p[1], G.ZONE[1], G.ZONE[3]);
  GKSX_NCOOR_P_FX_MESURE_XY(G.X_PIXEL, G.Y_PIXEL);
}

// The fixed part of the stroke: every segment but the two at the current
// vertex, and under echo type 3 a marker on each vertex of a fixed segment.
std::vector<Trait> LIGNE_FIXE() {
  std::vector<Trait> r;
  const int n = NB_SOMMETS(), c = G.POINT_COURANT;
  std::vector<bool> marque(std::size_t(n + 1), false);
  for (int k = 2; k <= n; ++k) {
    if (c != 0 && (k - 1 == c || k == c)) continue;
    const auto a = PIXEL_SOMMET(k - 1), b = PIXEL_SOMMET(k);
    r.push_back({a[0], a[1], b[0], b[1], COUL_TRAIT});
    marque[std::size_t(k - 1)] = marque[std::size_t(k)] = true;
  }
  if (Q().MARQUES)
    for (int k = 1; k <= n; ++k) {
      if (!marque[std::size_t(k)]) continue;
      const auto p = PIXEL_SOMMET(k);
      r.push_back({p[0] - 3, p[1], p[0] + 3, p[1], COUL_MARQUE});
      r.push_back({p[0], p[1] - 3, p[0], p[1] - 1, COUL_MARQUE});
      r.push_back({p[0], p[1] + 1, p[0], p[1] + 3, COUL_MARQUE});
    }
  std::sort(r.begin(), r.end());
  return r;
}

// The screen brought in step with the vertices: only what changed is drawn
// (exclusive-or: drawing a line twice removes it).
void METTRE_A_JOUR_LIGNE() {
  std::vector<Trait> voulu = LIGNE_FIXE(), change;
  if (GKSENTREE_MOD::GKSX_ATRIN_G.ECHO) {
    std::set_symmetric_difference(Q().LIGNE_TRACEE.begin(), Q().LIGNE_TRACEE.end(), voulu.begin(), voulu.end(),
                                  std::back_inserter(change));
    if (!change.empty()) {
      const Dessin d;
      for (const Trait& t : change) TRACER(t);
    }
  }
  Q().LIGNE_TRACEE = std::move(voulu);
}

// The stroke's echo: an arrow at the pointer in the free mode; else the
// cross-hairs, the lines from the neighbours of the attached vertex to the
// pointer, and a small mark while it is the only vertex.
void ECHO_LIGNE(std::vector<Trait>& r) {
  const int x = G.X_PIXEL, y = G.Y_PIXEL, n = NB_SOMMETS(), c = G.POINT_COURANT;
  if (G.MODE_LIGNE == LIBRE) {
    r.push_back({x + 1, y - 1, x + 12, y - 12, COMP_CROIX});
    r.push_back({x + 1, y, x + 6, y, COMP_CROIX});
    r.push_back({x, y - 1, x, y - 6, COMP_CROIX});
    return;
  }
  CROIX(r, x, y);
  if (n == 1) {
    r.push_back({x - 5, y + 2, x - 2, y + 2, COMP_LIGNE});
    r.push_back({x + 2, y + 2, x + 5, y + 2, COMP_LIGNE});
  }
  for (int k : {c - 1, c + 1}) {
    if (k < 1 || k > n) continue;
    const auto p = PIXEL_SOMMET(k);
    if (p[0] != x || p[1] != y) r.push_back({p[0], p[1], x, y, COMP_LIGNE});
  }
}

std::vector<Trait> ECHO_CALCULE() {
  std::vector<Trait> r;
  switch (Q().CLASSE) {
    case GKSENINI_MOD::POINT: ECHO_POINT(r); break;
    case GKSENINI_MOD::LIGNE: ECHO_LIGNE(r); break;
    case GKSENINI_MOD::VALEUR: r.push_back({G.X_PIXEL, G.ZONE[1], G.X_PIXEL, G.ZONE[3], COMP_BARRE}); break;
    default: break;
  }
  return r;
}

const GKSENINI_MOD::Entree& ENTREE() {
  static const GKSENINI_MOD::Entree aucune;
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  const GKSENINI_MOD::Entree* e = GKSENINI_MOD::GKSX_ENINI_ENTREE(a.CLASSE, a.NUM_ENTREE);
  return e ? *e : aucune;
}

// The strings of the data record of the current device.
std::vector<std::string> CHAINES() {
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  const auto lignes = GKSENINI_MOD::GKSX_ENINI_ENREG(a.CLASSE, a.NUM_ENTREE);
  if (lignes.empty()) return {};
  int erreur = 0, il, rl, sl, ns = 0;
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_CHAINES(int(lignes.size()), lignes.data(), 0, ns, nullptr, nullptr, erreur);
  if (erreur != 0 || ns <= 0) return {};
  std::vector<int> ia(1024), lstr(static_cast<std::size_t>(ns));
  std::vector<float> ra(1024);
  std::vector<std::string> s(static_cast<std::size_t>(ns));
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int(lignes.size()), lignes.data(), 1024, 1024, ns, 4000, erreur, il,
                                                 ia.data(), rl, ra.data(), sl, lstr.data(), s.data());
  return s;
}

// The options word: the entry mode of a choice or string, else the first
// integer of the data record.
int OPTIONS() {
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  if (a.CLASSE == GKSENINI_MOD::CHOIX || a.CLASSE == GKSENINI_MOD::TEXTE) return ENTREE().MODE_SAISIE;
  const auto lignes = GKSENINI_MOD::GKSX_ENINI_ENREG(a.CLASSE, a.NUM_ENTREE);
  if (lignes.empty()) return 0;
  int erreur = 0, il = 0, rl = 0, sl = 0, ia[1] = {0};
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int(lignes.size()), lignes.data(), 1, 0, 0, 0, erreur, il, ia, rl,
                                                 nullptr, sl, nullptr, nullptr);
  return il >= 1 && (erreur == 0 || erreur == GKSPUP_MOD::ERR_TROP_COURT) ? ia[0] : 0;
}

// Sets the request up: echo area in pixels, layout record, input context.
void DEBUT(int classe, Primitive p, int contexte, int options_en_plus = 0) {
  Q().PRIM = p;
  Q().CLASSE = classe;
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  G = EtatEcho{};
  int x0, y0, x1, y1;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[0], a.ZONE_ECHO[2], x0, y0);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[1], a.ZONE_ECHO[3], x1, y1);
  G.ZONE = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  GKSATREN_MOD::GKSX_ATREN_P_INIT();
  GKSX_ATREN_G.ZONE_PIXEL = G.ZONE;
  GKSX_ATREN_G.ZONE_ECHO = a.ZONE_ECHO;
  GKSX_ATREN_G.ECHO = a.ECHO;
  GKSX_ATREN_G.TYPE_ECHO = a.TYPE_ECHO;
  GKSX_ATREN_G.OPTIONS = OPTIONS() | options_en_plus;
  GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = 0;
  GKSX_ENUNI_P_APP_ENTREE(K::ACTION_INIT);
  GKSX_ENUNI_P_FX_MODE(contexte);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_XOR);
  GKSX_NCOOR_G.RESULTAT = 0;
}

void FIN() {
  GKSX_ENUNI_P_TRACE_ECHO(0);
  GKSX_ENUNI_P_APP_ENTREE(K::ACTION_FIN);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
}

// The measure of the exchange area, clamped into the echo area.
void MESURE() {
  int x = 0, y = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(x, y);
  G.X_PIXEL = std::clamp(x, G.ZONE[0], G.ZONE[2]);
  G.Y_PIXEL = std::clamp(y, G.ZONE[1], G.ZONE[3]);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(G.X_PIXEL, G.Y_PIXEL, G.X_DC, G.Y_DC);
}


// The points of line 1 of the polyline buffer (DC) from pixel vertices.
void RANGER_POINTS(const std::vector<std::array<int, 2>>& points) {
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  std::vector<float> x, y;
  for (const auto& p : points) {
    float X, Y;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(p[0], p[1], X, Y);
    x.push_back(X);
    y.push_back(Y);
  }
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(int(x.size()), x.data(), y.data());
}

bool PRIS(int options, int bits) { return (options & bits) == bits; }

}  // namespace

void GKSX_ENUNI_P_INSTALLER() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  GKSWIN_MOD::Requetes r;
  r.POINT = GKSX_ENUNI_P_ATTENDRE_POINT_SOFT;
  r.LIGNE = GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT;
  r.VALEUR = GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT;
  r.CHOIX = GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT;
  r.TEXTE = GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT;
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(r);
}

void GKSX_EDISP_P_ENTREE(int module, int action) {
  GKSX_NCOOR_G.ACTION_ENTREE = action;
  if (module == MODULE_CLAVIER_SOURIS) K::GKSX_MODE_P_MODULE_ENTREE_KWIN();
}

void GKSX_EDISP_P_ACTION(int action) { GKSX_EDISP_P_ENTREE(MODULE_CLAVIER_SOURIS, action); }

void GKSX_ENUNI_P_APP_ENTREE(int action) {
  if (action == K::ACTION_INIT) {
    GKSSORT_MOD::GKSX_SORT_P_FX_ENTREE_EN_COURS(true);
    GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(-K::ETAT_SOURIS);
  }
  GKSX_EDISP_P_ACTION(action);
  if (action == K::ACTION_FIN) GKSSORT_MOD::GKSX_SORT_P_FX_ENTREE_EN_COURS(false);
}

void GKSX_ENUNI_P_FX_MODE(int contexte) {
  GKSX_NCOOR_G.CONTEXTE = contexte;
  GKSX_ENUNI_P_APP_ENTREE(K::ACTION_CONTEXTE);
}

void GKSX_ENUNI_P_FX_CLOTURE_ENTREE_POINT_LIGNE() {
  auto& a = GKSX_ATREN_G;
  const auto& z = a.ZONE_ECHO;
  // Narrowed from the rectangle without the margin a wide line adds, and
  // for this output only: the next one takes the workstation's afresh.
  GKSCOORD_MOD::GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(0, 0);
  GKSCOORD_MOD::GKSX_COORD_P_AJUSTER_RECTANGLE_DECOUPAGE(z[0], z[1], z[2], z[3]);
  int indicateur = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_DECOUPAGE(indicateur);
  GKSTRANS_MOD::GKSX_TRANS_P_FX_MAJ_RECTANGLE_DECOUPAGE(0, indicateur);
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(x0, x1, y0, y1);
  a.ZONE_PIXEL = {x0, y0, x1, y1};
}

int GKSX_ENUNI_P_ATTENDRE_EVENT() {
  namespace F = GKSC_FENETRE_MOD;
  using Horloge = std::chrono::steady_clock;
  const bool ecran = F::GKSC_AFFICHAGE();
  const auto debut = Horloge::now();
  for (int vides = 0;; ++vides) {
    GKSX_NCOOR_G.GACHETTE = GKSX_NCOOR_G.POSITION = GKSX_NCOOR_G.CARACTERE = 0;
    GKSX_EDISP_P_ACTION(K::ACTION_POLL);
    if (GKSX_NCOOR_G.EVENT != K::EV_RIEN) return G.EVENEMENT = GKSX_NCOOR_G.EVENT;
    // Without a display nothing more can come once the ring is read; with
    // one, each poll sleeps on the connection (bounded only when the window
    // layer's wait is).
    const bool borne = F::GKSC_DELAI_ATTENTE_MS >= 0 &&
                       Horloge::now() - debut > std::chrono::milliseconds(2 * F::GKSC_DELAI_ATTENTE_MS + 100);
    if ((!ecran && vides >= MAX_POLLS_VIDES) || (ecran && borne)) {
      G.SANS_ENTREE = true;
      return -1;
    }
  }
}

int GKSX_ENUNI_F_STATUT(int gachette, int etat, int options, bool ligne) {
  const bool m = (etat & K::ETAT_SOURIS) != 0;
  if (gachette == 32) return 1;
  if (!ligne && (gachette == 7 || gachette == 9)) return 1;
  if (gachette == 1 && !m && !ligne && (options & 0xC) == 0) return 1;
  if (gachette == 3 && !m && (ligne || PRIS(options, 0xC0))) return 1;
  if (gachette == 1 && m && PRIS(options, 0x30)) return 1;
  if (gachette == 3 && m && PRIS(options, 0x300)) return 1;
  return 0;
}

void GKSX_ENUNI_P_TRACE_ECHO(int mode) {
  if (!GKSENTREE_MOD::GKSX_ATRIN_G.ECHO || !Q().PRIM) return;
  const bool point = Q().CLASSE == GKSENINI_MOD::POINT;
  const bool digital = (point || Q().CLASSE == GKSENINI_MOD::LIGNE) && Q().COMPOSANTE[6];
  if (mode == 1 && !G.ECHO_AFFICHE) {
    const Dessin d;
    if (point && Q().COMPOSANTE[9]) ECHO_UTILISATEUR(true);
    if (digital) AFF_DIGITAL();
    Q().ECHO_TRACE = ECHO_CALCULE();
    for (const Trait& t : Q().ECHO_TRACE) TRACER(t);
    G.ECHO_AFFICHE = true;
  } else if (mode == 0 && G.ECHO_AFFICHE) {
    const Dessin d;
    for (const Trait& t : Q().ECHO_TRACE) TRACER(t);
    Q().ECHO_TRACE.clear();
    if (point && Q().COMPOSANTE[9]) ECHO_UTILISATEUR(false);
    G.ECHO_AFFICHE = false;
  }
}

// ---- locator --------------------------------------------------------------------------
namespace {


int& COULEUR(int k) { return GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM[std::size_t(k)]; }

// The integers and reals of the current device's record (at most ni, nr);
// their counts in the record.
void NOMBRES(int ni, int nr, std::vector<int>& ti, std::vector<float>& tr, int& NI, int& NR) {
  ti.assign(std::size_t(ni), 0);
  tr.assign(std::size_t(nr), 0.f);
  NI = NR = 0;
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  const auto lignes = GKSENINI_MOD::GKSX_ENINI_ENREG(a.CLASSE, a.NUM_ENTREE);
  if (lignes.empty()) return;
  int erreur = 0, sl = 0;
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int(lignes.size()), lignes.data(), ni, nr, 0, 0, erreur, NI, ti.data(),
                                                 NR, tr.data(), sl, nullptr, nullptr);
  if (erreur == GKSPUP_MOD::ERR_SIGNATURE) NI = NR = 0;
}

// The echo attributes of the request in progress (the kernel's query of its
// class), the colours starting from those in force.
GKSENINI_MOD::AttributsEcho ATTRIBUTS_ECHO(int classe) {
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  GKSENINI_MOD::AttributsEcho e;
  e.COUL = GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM;
  if (const GKSENINI_MOD::Entree* en = GKSENINI_MOD::GKSX_ENINI_ENTREE(classe, a.NUM_ENTREE))
    e.POSITION_EDITION = en->POSITION_LIGNE;
  GKSENINI_MOD::GKSX_ENINI_P_QL_ATTRIBUT_ECHO(classe, a.NUM_ENTREE, GKSX_ATREN_G.TYPE_ECHO, GKSX_ATREN_G.ZONE_ECHO,
                                              GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT, e);
  return e;
}

// A segment from DC to DC, clipped to the clipping rectangle, in pixels.
void SEGMENT_DC(std::vector<Trait>& r, float x1, float y1, float x2, float y2, int couleur) {
  bool visible = false;
  GKSCOORD_MOD::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
  if (!visible) return;
  int i1, j1, i2, j2;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x1, y1, i1, j1);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x2, y2, i2, j2);
  r.push_back({i1, j1, i2, j2, couleur});
}

void RECTANGLE_DC(std::vector<Trait>& r, float xa, float ya, float xb, float yb, int couleur) {
  SEGMENT_DC(r, xa, ya, xb, ya, couleur);
  SEGMENT_DC(r, xb, ya, xb, yb, couleur);
  SEGMENT_DC(r, xb, yb, xa, yb, couleur);
  SEGMENT_DC(r, xa, yb, xa, ya, couleur);
}

void ECHO_POINT(std::vector<Trait>& r) {
  const int X = G.X_PIXEL, Y = G.Y_PIXEL;
  const auto& z = G.ZONE;
  if (Q().COMPOSANTE[1]) {  // the arrow, its tail towards the centre of the area
    const int sx = X < (z[0] + z[2]) / 2 ? 1 : -1, sy = Y < (z[1] + z[3]) / 2 ? 1 : -1;
    const int bx1 = X + 5 * sx, by1 = Y + 10 * sy, nx = X + 5 * sx, ny = Y + 5 * sy, bx2 = X + 10 * sx, by2 = ny;
    r.push_back({X, Y, bx1, by1, 1});
    r.push_back({bx1, by1, nx, ny, 1});
    r.push_back({nx, ny, X + 15 * sx, Y + 15 * sy, 1});
    r.push_back({nx, ny, bx2, by2, 1});
    r.push_back({X, Y, bx2, by2, 1});
  }
  if (Q().COMPOSANTE[2]) {
    r.push_back({z[0], Y, z[2], Y, 2});
    if (Y - 1 >= z[1]) r.push_back({X, z[1], X, Y - 1, 2});
    if (Y + 1 <= z[3]) r.push_back({X, Y + 1, X, z[3], 2});
  }
  if (Q().COMPOSANTE[3]) {
    r.push_back({std::max(z[0], X - 5), Y, std::min(z[2], X + 5), Y, 3});
    if (Y - 1 >= std::max(z[1], Y - 5)) r.push_back({X, std::max(z[1], Y - 5), X, Y - 1, 3});
    if (Y + 1 <= std::min(z[3], Y + 5)) r.push_back({X, Y + 1, X, std::min(z[3], Y + 5), 3});
  }
  float px = 0, py = 0;
  if (G.POINT_COURANT >= 2) GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(G.POINT_COURANT - 1, px, py);
  if (Q().COMPOSANTE[4] && G.POINT_COURANT >= 2) SEGMENT_DC(r, px, py, G.X_DC, G.Y_DC, 4);
  if (Q().COMPOSANTE[5] && G.POINT_COURANT >= 2) RECTANGLE_DC(r, px, py, G.X_DC, G.Y_DC, 5);
  if (Q().COMPOSANTE[7]) {  // the window of the transformation under the pointer
    GKSTRANS_MOD::Rectangle f{};
    GKSTRANS_MOD::GKSX_TRANS_P_QL_FENETRE_COURANTE(f);
    float a = 0, b = 0, c = 0, d = 0;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(f[0], f[2], a, c);
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(f[1], f[3], b, d);
    RECTANGLE_DC(r, a, c, b, d, 7);
  }
  if (Q().COMPOSANTE[8])
    RECTANGLE_DC(r, G.X_DC - Q().DEMI_TAILLE[0], G.Y_DC - Q().DEMI_TAILLE[1], G.X_DC + Q().DEMI_TAILLE[0],
                 G.Y_DC + Q().DEMI_TAILLE[1], 8);
}

}  // namespace

namespace {

// A run-time format "(...)" of quoted literals, Fw.d, Ew.d, Gw.d, Iw and nX
// applied to one value; false when the text is not such a format.
bool FORMAT_EXECUTION(std::string_view f, double v, std::string& r) {
  r.clear();
  if (f.size() < 2 || f.front() != '(' || f.back() != ')') return false;
  std::size_t i = 1;
  const std::size_t fin = f.size() - 1;
  auto entier = [&](int& n) {
    n = 0;
    const std::size_t d = i;
    while (i < fin && std::isdigit(static_cast<unsigned char>(f[i]))) n = 10 * n + (f[i++] - '0');
    return i > d;
  };
  while (i < fin) {
    const char c = char(std::toupper(static_cast<unsigned char>(f[i])));
    if (c == ',' || c == ' ') {
      ++i;
    } else if (c == '\'') {
      ++i;
      for (; i < fin; ++i) {
        if (f[i] == '\'') {
          if (i + 1 < fin && f[i + 1] == '\'') {
            r += '\'';
            ++i;
            continue;
          }
          break;
        }
        r += f[i];
      }
      if (i >= fin) return false;
      ++i;
    } else if (c == 'F' || c == 'E' || c == 'G' || c == 'I') {
      ++i;
      int w = 0, d = 0;
      if (!entier(w)) return false;
      if (c != 'I') {
        if (i >= fin || f[i] != '.') return false;
        ++i;
        if (!entier(d)) return false;
      }
      r += c == 'F'   ? FMT_FORTRAN_MOD::FMT_F(v, w, d)
           : c == 'E' ? FMT_FORTRAN_MOD::FMT_E(v, w, d)
           : c == 'G' ? FMT_FORTRAN_MOD::FMT_G(v, w, d)
                      : FMT_FORTRAN_MOD::FMT_I(std::llround(v), w);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      int n = 0;
      entier(n);
      if (i >= fin || std::toupper(static_cast<unsigned char>(f[i])) != 'X') return false;
      ++i;
      r += FMT_FORTRAN_MOD::FMT_X(n);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int GKSX_ENUNI_P_CHARGE_CHAMP(int champ, int format, double valeur, int debut) {
  auto& a = GKSX_ATREN_G;
  const std::string f(GKSATREN_MOD::GKSX_ATREN_CHAMP(format));
  std::string texte;
  auto& deb = a.DEB_CHAMP[std::size_t(champ)];
  auto& fin = a.FIN_CHAMP[std::size_t(champ)];
  if (f.empty()) {
    deb = debut;
    fin = debut - 1;
  } else if (FORMAT_EXECUTION(f, valeur, texte)) {
    // At most 100 characters from the start, trailing blanks dropped.
    texte = texte.substr(0, std::min<std::size_t>(texte.size(), 100));
    while (!texte.empty() && texte.back() == ' ') texte.pop_back();
    if (debut - 1 + int(texte.size()) > GKSATREN_MOD::LONG_TAB_CHAMP) texte.clear();
    a.TAB_CHAMP.replace(std::size_t(debut - 1), texte.size(), texte);
    deb = debut;
    fin = debut + int(texte.size()) - 1;
  } else {  // a plain text shown as it is
    deb = a.DEB_CHAMP[std::size_t(format)];
    fin = a.FIN_CHAMP[std::size_t(format)];
    return debut;
  }
  return fin + 1;
}

namespace {

// Transformation n made current, with its factors for the conversions
// (the workstation's clipping rectangle worked out with clipping off, the
// clipping indicator then put back).
void TRANS_COURANTE(int n) {
  GKSTRANS_MOD::GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(n);
  int indicateur = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_DECOUPAGE(indicateur);
  GKSTRANS_MOD::GKSX_TRANS_P_FX_DECOUPAGE(0);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  GKSTRANS_MOD::GKSX_TRANS_P_FX_DECOUPAGE(indicateur);
}

// The transformation whose viewport holds the pointer, by input priority;
// true when it changed.
bool SELECTE_TRANS() {
  float x = 0, y = 0, u = 0, v = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(G.X_PIXEL, G.Y_PIXEL, x, y);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_NDC(x, y, u, v);
  int n = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_POINT(u, v, n);
  const bool change = n != Q().TRANS_SELECTION;
  Q().TRANS_SELECTION = n;
  if (change) TRANS_COURANTE(n);
  return change;
}

// The digital display: x, y in world coordinates of the transformation and
// its number, written through formats 5, 6, 7 into fields 1, 2, 3 and drawn
// in its box (copy mode).
void VALEURS_DIGITAL(float x, float y, int tnr) {
  int d = GKSX_ENUNI_P_CHARGE_CHAMP(1, 5, x, Q().DEBUT_VALEURS);
  d = GKSX_ENUNI_P_CHARGE_CHAMP(2, 6, y, d);
  GKSX_ENUNI_P_CHARGE_CHAMP(3, 7, tnr, d);
}

// The application's echo: computed at the pointer, then drawn (drawn
// again, it goes); its drawing used the polyline buffer, so line 1 is put
// back.
void ECHO_UTILISATEUR(bool dessin) {
  const int code = GKSX_NCOOR_G.CODE_FONCTION;
  std::vector<float> x, y;
  for (int i = 1; i <= NB_SOMMETS(); ++i) {
    float u = 0, v = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, u, v);
    x.push_back(u);
    y.push_back(v);
  }
  if (dessin && CALCULER_UTILISATEUR) {
    float xw = 0, yw = 0;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_WC(G.X_DC, G.Y_DC, xw, yw);
    int tnr = 0;
    GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(tnr);
    CALCULER_UTILISATEUR(CONTEXTE_UTILISATEUR, tnr, G.X_DC, G.Y_DC, xw, yw);
  }
  GKSDETA_MOD::GKSX_ATRES_G.NUM_COULEUR_PRIM = 9;
  bool fait = false;  // drawn by the dialogue layer, else by the drawing mode
  DIA_MOD::DIA_AFFICHER_ECHO_UTILISATEUR(fait);
  GKSX_NCOOR_G.CODE_FONCTION = code;
  if (!fait && AFFICHER_UTILISATEUR) AFFICHER_UTILISATEUR(CONTEXTE_UTILISATEUR);
  GKSX_NCOOR_G.CODE_FONCTION = code;
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(int(x.size()), x.data(), y.data());
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_XOR);
}

void AFF_DIGITAL() {
  float xw = 0, yw = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_WC(G.X_DC, G.Y_DC, xw, yw);
  int tnr = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(tnr);
  VALEURS_DIGITAL(xw, yw, tnr);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
  SOUS_CODE(33, 0);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_XOR);
}

// The box of the digital display laid out and drawn at its position (in
// copy mode, else in the exclusive-or mode of the request); the fields: the
// record's strings (title, formats of x, y and the transformation), the
// formats "('x=',F7.3)" and "('y=',F7.3)" by default.
void INIT_DIGITAL(bool copie) {
  auto& a = GKSX_ATREN_G;
  const std::vector<std::string> chaines = CHAINES();
  const int ns = int(chaines.size());
  a.NB_CHAMP = 0;
  for (const std::string& s : chaines) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(s);
  a.TITRE = (a.OPTIONS & 0x1) != 0 && ns >= 1;
  a.CADRE = (a.OPTIONS & 0x2) != 0;
  a.ASCENSEUR = false;
  int debut = ns > 0 ? a.FIN_CHAMP[std::size_t(ns)] + 1 : 1;
  auto poser = [&](int champ, std::string_view t) {
    a.TAB_CHAMP.replace(std::size_t(debut - 1), t.size(), t);
    a.DEB_CHAMP[std::size_t(champ)] = debut;
    a.FIN_CHAMP[std::size_t(champ)] = debut + int(t.size()) - 1;
    debut += int(t.size());
  };
  // Kept aside: the strings are moved to fields 4 .. 7.
  const auto deb = a.DEB_CHAMP, fin = a.FIN_CHAMP;
  auto chaine = [&](int champ, int k) {
    a.DEB_CHAMP[std::size_t(champ)] = deb[std::size_t(k)];
    a.FIN_CHAMP[std::size_t(champ)] = fin[std::size_t(k)];
  };
  if (ns < 2) {
    poser(5, "('x=',F7.3)");
    poser(6, "('y=',F7.3)");
    a.NB_CHAMP = 2;
  } else {
    chaine(5, 2);
    if (ns >= 3) {
      chaine(6, 3);
    } else {
      chaine(6, 2);
      a.NB_CHAMP = 3;
    }
  }
  if (a.NB_CHAMP > 3 && ns >= 4) {
    chaine(7, 4);
  } else {
    a.DEB_CHAMP[7] = debut;
    a.FIN_CHAMP[7] = debut - 1;
  }
  const bool trois = a.NB_CHAMP > 2 && a.FIN_CHAMP[7] >= a.DEB_CHAMP[7];
  SOUS_CODE(31, trois ? 3 : 2);
  if (a.TITRE) {
    chaine(4, 1);
    a.NB_CHAMP = 3;
  }
  Q().DEBUT_VALEURS = debut;
  VALEURS_DIGITAL(0.f, 0.f, 99);  // the widest first values size the box
  if (!a.ECHO) return;
  const auto zone = a.ZONE_ECHO;
  a.ZONE_ECHO[0] = Q().POS_DIGITAL[0];
  a.ZONE_ECHO[3] = Q().POS_DIGITAL[1];
  if (copie) SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
  OUVRIR_BOITE(6, a.OPTIONS, false);
  if (copie) SOUS_CODE(PR_MODE_AFFICHAGE, MODE_XOR);
  a.ZONE_ECHO = zone;
  a.ZONE_PIXEL = G.ZONE;
}

// Option 0x10000, no wait: the request ends at once with the trigger the
// last locator or stroke read.
void SANS_ATTENTE(int options) {
  if (!(options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1)) return;
  G.FIN_SAISIE = true;
  G.GACHETTE = GACHETTE_PRECEDENTE;
}

// The trigger read kept for a later request without wait.
void GARDER_GACHETTE(int options) {
  if (!(options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1)) GACHETTE_PRECEDENTE = G.GACHETTE;
}

// Echo type -90, no interaction: the trigger and the measure as they are.
// Returns the status: 1 a button trigger inside the echo zone, 0 one
// outside it, 2 no button trigger.
int POINT_SANS_INTERACTION() {
  int x = 0, y = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(x, y);
  const int t = GKSX_NCOOR_G.GACHETTE;
  if (t < 1 || t > 3) return 2;
  RANGER_POINTS({{x, y}});
  return x >= G.ZONE[0] && x <= G.ZONE[2] && y >= G.ZONE[1] && y <= G.ZONE[3] ? 1 : 0;
}

// The echo components of the request (those with a colour), the digital
// display's place and the rectangle's half size, from the record.
void COMPOSANTES_POINT(Requete& q, const GKSENINI_MOD::AttributsEcho& e) {
  q.COMPOSANTE.fill(false);
  for (int k = 1; k <= 11; ++k) q.COMPOSANTE[std::size_t(k)] = COULEUR(k) >= 0;
  if (q.COMPOSANTE[6]) q.POS_DIGITAL = e.POSITION_DIGITAL;
  q.DEMI_TAILLE = {0.5f * e.TAILLE_RECTANGLE[0], 0.5f * e.TAILLE_RECTANGLE[1]};
}

// Line 1: the initial point (WC), twice when a rubber component anchors
// on it; the pointer starts there.
void POINT_INITIAL(const Requete& q, const GKSENINI_MOD::Entree& en) {
  float x0 = 0, y0 = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(en.PX, en.PY, x0, y0);
  const bool ancre = q.COMPOSANTE[4] || q.COMPOSANTE[5];
  G.POINT_COURANT = ancre ? 2 : 1;
  const float x[2] = {x0, x0}, y[2] = {y0, y0};
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(G.POINT_COURANT, x, y);
  int u = 0, v = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(x0, y0, u, v);
  GKSX_NCOOR_P_FX_MESURE_XY(u, v);
}

// A button trigger read: the request ends unless it is a button released
// (-2, -3).
void LIRE_GACHETTE_POINT() {
  G.GACHETTE = GKSX_NCOOR_G.GACHETTE;
  G.FIN_SAISIE = G.GACHETTE != -2 && G.GACHETTE != -3;
}

// One event of the locator wait, the echo taken off and drawn again
// around it; dedans tells that the pointer has been seen in the window.
void EVENEMENT_POINT(const Requete& q, int e, int options, bool& dedans) {
  if (e == K::EV_MOUVEMENT || !dedans) {
    GKSX_ENUNI_P_TRACE_ECHO(0);
    MESURE();
    if (q.TRANS_SELECTION > -2) SELECTE_TRANS();
    if (e == K::EV_GACHETTE) LIRE_GACHETTE_POINT();
    dedans = true;
    GKSX_ENUNI_P_TRACE_ECHO(1);
  } else if (e == K::EV_SORTIE) {
    GKSX_ENUNI_P_TRACE_ECHO(0);
    GKSX_ENUNI_P_TRACE_ECHO(1);
  } else if (e == K::EV_GACHETTE) {
    GKSX_ENUNI_P_TRACE_ECHO(0);
    MESURE();
    LIRE_GACHETTE_POINT();
    GKSX_ENUNI_P_TRACE_ECHO(1);
  } else if (e == K::EV_CARACTERE && (options & GKSATREN_MOD::OPT_CARACTERES_GACHETTES)) {
    G.FIN_SAISIE = true;
  }
}

}  // namespace

void GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(EchoUtilisateur calculer, AfficherUtilisateur afficher, void* contexte) {
  CALCULER_UTILISATEUR = calculer;
  AFFICHER_UTILISATEUR = afficher;
  CONTEXTE_UTILISATEUR = contexte;
}

void GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(Primitive p, const Capacites& capa) {
  Requete q;
  const EnCours en_cours(q);
  DEBUT(GKSENINI_MOD::POINT, p, K::CONTEXTE_CURSEUR);
  auto& a = GKSX_ATREN_G;
  const GKSENINI_MOD::Entree& en = ENTREE();
  const int type = a.TYPE_ECHO;
  int sauvee = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(sauvee);
  q.TRANS_APPAREIL = en.TNR;
  TRANS_COURANTE(q.TRANS_APPAREIL);
  // The echo attributes from the echo type and the record.
  const GKSENINI_MOD::AttributsEcho e = ATTRIBUTS_ECHO(GKSENINI_MOD::POINT);
  a.OPTIONS = e.OPTIONS;
  if (type == -90) {
    const int statut = POINT_SANS_INTERACTION();
    GKSX_ENUNI_P_APP_ENTREE(K::ACTION_FIN);
    GKSX_NCOOR_G.RESULTAT = statut;
    return;
  }
  GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM = e.COUL;
  const int options = a.OPTIONS;
  if (capa[36]) SOUS_CODE(36, 0);
  COMPOSANTES_POINT(q, e);
  POINT_INITIAL(q, en);
  MESURE();
  q.TRANS_SELECTION = q.COMPOSANTE[6] || q.COMPOSANTE[7] || q.COMPOSANTE[9] ? -1 : -2;
  if (q.COMPOSANTE[6]) INIT_DIGITAL(true);
  GKSX_ATREN_G.SUIVI = 0;
  bool dedans = false;
  SANS_ATTENTE(options);
  while (!G.FIN_SAISIE) {
    const int ev = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (ev < 0) break;
    EVENEMENT_POINT(q, ev, options, dedans);
  }
  GKSX_ENUNI_P_TRACE_ECHO(0);
  MESURE();
  GKSCOORD_MOD::GKSX_COORD_P_MODIFIER_POINT(G.POINT_COURANT, G.X_DC, G.Y_DC);
  GARDER_GACHETTE(options);
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const int statut = G.FIN_SAISIE ? GKSX_ENUNI_F_STATUT(G.GACHETTE, G.ETAT, options) : 0;
  if (q.COMPOSANTE[6] && a.ECHO) DESSINER(28);
  TRANS_COURANTE(sauvee);
  FIN();
  GKSX_NCOOR_G.RESULTAT = statut;
}

// ---- stroke ---------------------------------------------------------------------------
namespace {

void FIN_LIGNE() { G.FIN_SAISIE = true; }

// Undo: the state before the last action and the present one change places,
// so that a second undo redoes it.
void TRAITE_UNDO() {
  EtatLigne present = ETAT_PRESENT();
  FIXER_ETAT(Q().PRECEDENT);
  Q().PRECEDENT = std::move(present);
}

// Free mode: the trigger picks what lies under the pointer.
void TRAITE_LIBRE(int t) {
  if (t == 3 || t == 6 || t == 32) return FIN_LIGNE();
  if (t == 2 || t == -3) return TRAITE_UNDO();
  if (t != 1 && t != 7) return;
  const int n = NB_SOMMETS();
  int genre = OBJET_RIEN, i = 0;
  GKSX_ENUNI_P_SELECTE_OBJET(n, genre, i);
  G.OBJET = genre;
  if (genre == OBJET_RIEN) return;
  if (genre == OBJET_SOMMET) {  // the vertex taken up by the pointer
    POINTEUR_SUR(i);
    G.POINT_COURANT = i;
    G.MODE_LIGNE = i == 1 ? ORIGINE : i == n ? EXTREMITE : SOMMET;
    return;
  }
  if (n >= Q().TAILLE_LIGNE) {  // full: no vertex can be added
    G.OBJET = OBJET_RIEN;
    return;
  }
  if (genre == OBJET_SEGMENT) {
    G.POINT_COURANT = i + 1;
    G.MODE_LIGNE = SOMMET;
  } else if (genre == OBJET_PREMIER) {
    G.POINT_COURANT = 1;
    G.MODE_LIGNE = ORIGINE;
  } else {
    G.POINT_COURANT = n + 1;
    G.MODE_LIGNE = EXTREMITE;
  }
  INSERER_SOMMET(G.POINT_COURANT);
}

void LIBERER() {
  G.POINT_COURANT = 0;
  G.MODE_LIGNE = LIBRE;
}

// A vertex attached to the pointer.
void TRAITE_SOMMET(int t) {
  const int n = NB_SOMMETS(), c = G.POINT_COURANT;
  if (t == 1 || t == 7) {
    if (n > 1) return LIBERER();  // fixed where it stands
    INSERER_SOMMET(c);  // the only vertex: fixed, a new one follows
    G.POINT_COURANT = 2;
    G.MODE_LIGNE = EXTREMITE;
  } else if (t == 3 && n == 1) {
    SUIVRE_SOMMET();
    FIN_LIGNE();
  } else if (t == 3 || t == -2) {
    GKSCOORD_MOD::GKSX_COORD_P_RETIRER_POINT(c);
    const int m = n - 1;
    if (m == 0) {
      G.POINT_COURANT = 0;
      FIN_LIGNE();
    } else if (m == 1) {
      G.POINT_COURANT = 1;
      POINTEUR_SUR(1);
    } else {
      LIBERER();
    }
  } else if (t == 2 || t == 6 || t == -3) {
    if (n == 1 && t != -3) return FIN_LIGNE();
    TRAITE_UNDO();
  }
}

// Adding before the first vertex (mode 3) or after the last (mode 4).
void TRAITE_BOUT(int t) {
  const int n = NB_SOMMETS(), c = G.POINT_COURANT;
  if (t == 1 || t == 7) {
    if (n >= Q().TAILLE_LIGNE) return LIBERER();
    INSERER_SOMMET(c);  // fixed here; the next one follows the pointer
    if (G.MODE_LIGNE == EXTREMITE) ++G.POINT_COURANT;
  } else if (t == 3 || t == -2) {
    GKSCOORD_MOD::GKSX_COORD_P_RETIRER_POINT(c);
    if (n - 1 == 1) {
      G.POINT_COURANT = 1;
      G.MODE_LIGNE = SOMMET;
      POINTEUR_SUR(1);
    } else {
      LIBERER();
    }
  } else if (t == 2 || t == 6 || t == -3) {
    TRAITE_UNDO();
  }
}

// The initial state: the device's initial points (world coordinates of its
// transformation) and the vertex attached according to the edit position.
void INIT_LIGNE(const GKSENINI_MOD::Entree& en, int position) {
  const int n0 = int(en.XL.size());
  std::vector<float> x, y;
  for (int i = 0; i < n0; ++i) {  // the device's transformation is current
    float X = 0, Y = 0;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_WC_EN_DC(en.XL[std::size_t(i)], en.YL[std::size_t(i)], X, Y);
    x.push_back(X);
    y.push_back(Y);
  }
  G.MODE_LIGNE = SOMMET;
  G.POINT_COURANT = 1;
  if (n0 > 0 && position >= 1 && position <= n0) {
    G.POINT_COURANT = position;
  } else if (n0 > 0 && position <= 0) {
    G.MODE_LIGNE = ORIGINE;  // a copy of the first point in front
    x.insert(x.begin(), x.front());
    y.insert(y.begin(), y.front());
  } else if (n0 > 0 && n0 < Q().TAILLE_LIGNE) {
    G.MODE_LIGNE = EXTREMITE;  // a copy of the last point behind
    G.POINT_COURANT = n0 + 1;
    x.push_back(x.back());
    y.push_back(y.back());
  } else if (n0 > 0) {
    G.POINT_COURANT = n0;
  }
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(int(x.size()), x.data(), y.data());
  if (n0 == 0) {  // one vertex at the centre of the area
    G.X_PIXEL = (G.ZONE[0] + G.ZONE[2]) / 2;
    G.Y_PIXEL = (G.ZONE[1] + G.ZONE[3]) / 2;
    INSERER_SOMMET(1);
  }
  POINTEUR_SUR(G.POINT_COURANT);
}

}  // namespace

void GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(Primitive p, const Capacites& capa) {
  Requete q;
  const EnCours en_cours(q);
  DEBUT(GKSENINI_MOD::LIGNE, p, K::CONTEXTE_CURSEUR);
  const GKSENINI_MOD::Entree& en = ENTREE();
  // The record's first integer: the edit position (and, under echo type
  // -1, the options word with the components' colours after it).
  const int type = GKSX_ATREN_G.TYPE_ECHO;
  const GKSENINI_MOD::AttributsEcho e = ATTRIBUTS_ECHO(GKSENINI_MOD::LIGNE);
  const int position = e.POSITION_EDITION;
  GKSX_ATREN_G.OPTIONS = e.OPTIONS;
  GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM = e.COUL;
  if (capa[36]) SOUS_CODE(36, 0);
  const int options = GKSX_ATREN_G.OPTIONS;
  q.TAILLE_LIGNE = std::clamp(en.TAILLE_LIGNE, 1, GKSENINI_MOD::MAX_POINTS_LIGNE);
  q.MARQUES = GKSX_ATREN_G.TYPE_ECHO == 3;
  // Echo type 2: the digital display of the pointer, in the world
  // coordinates of the transformation under it.
  q.COMPOSANTE.fill(false);
  q.COMPOSANTE[6] = type == 2;
  if (COULEUR(6) >= 0) q.POS_DIGITAL = e.POSITION_DIGITAL;
  int sauvee = 0;
  GKSTRANS_MOD::GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(sauvee);
  TRANS_COURANTE(en.TNR);
  q.TRANS_SELECTION = q.COMPOSANTE[6] ? -1 : -2;
  q.LIGNE_TRACEE.clear();
  INIT_LIGNE(en, position);
  MESURE();  // the pointer, on the current vertex, in DC too
  // The box saved before any line is drawn, so that taking it away cannot
  // bring back a line.
  if (q.COMPOSANTE[6]) INIT_DIGITAL(false);
  METTRE_A_JOUR_LIGNE();
  GKSX_ENUNI_P_TRACE_ECHO(1);
  q.PRECEDENT = ETAT_PRESENT();
  G.OBJET = OBJET_RIEN;
  GKSX_ATREN_G.SUIVI = 0;
  SANS_ATTENTE(options);
  while (!G.FIN_SAISIE) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) break;
    if (e == K::EV_RIEN) continue;
    GKSX_ENUNI_P_TRACE_ECHO(0);
    MESURE();
    if (q.TRANS_SELECTION > -2) SELECTE_TRANS();
    SUIVRE_SOMMET();
    if (e == K::EV_GACHETTE) {
      const int t = GKSX_NCOOR_G.GACHETTE;
      G.GACHETTE = t;
      if (t != 2 && t != 6 && t != -3) {
        q.PRECEDENT = ETAT_PRESENT();
        G.OBJET = OBJET_RIEN;
      }
      switch (G.MODE_LIGNE) {
        case LIBRE: TRAITE_LIBRE(t); break;
        case SOMMET: TRAITE_SOMMET(t); break;
        default: TRAITE_BOUT(t); break;
      }
      METTRE_A_JOUR_LIGNE();
    }
    GKSX_ENUNI_P_TRACE_ECHO(1);
  }
  GKSX_ENUNI_P_TRACE_ECHO(0);
  // The stroke drawn during the input removed.
  const EtatLigne fin = ETAT_PRESENT();
  G.POINT_COURANT = 0;
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(0, nullptr, nullptr);
  METTRE_A_JOUR_LIGNE();
  FIXER_ETAT(fin);
  if (q.COMPOSANTE[6] && GKSX_ATREN_G.ECHO) DESSINER(28);
  TRANS_COURANTE(sauvee);
  FIN();
  GARDER_GACHETTE(options);
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  GKSX_NCOOR_G.RESULTAT = G.FIN_SAISIE ? GKSX_ENUNI_F_STATUT(G.GACHETTE, G.ETAT, options, true) : 0;
}

// ---- valuator -------------------------------------------------------------------------
namespace {

int PLUS_PROCHE(double x) { return int(std::lround(x)); }

// Work state of a valuator request: the range LO..HI and the value V, the
// value field (shown, laid from position debut), the bar (shown, vertical),
// and along its axis the length P, the thickness Q, the offset D of the
// bar's start, the reference mark r, the origin (ox, oy) and the position
// prec last drawn.
struct Valuateur {
  double LO = 0, HI = 0, V = 0;
  int options = 0;
  bool champ = true, echo = false, avec_barre = false, vertical = false;
  int debut = 1;
  int P = 0, Q = 0, D = 0, r = 0, ox = 0, oy = 0, prec = 0;
};

// The box flags by the echo type; gives whether the bar and the value
// field are shown.
void DRAPEAUX_VALEUR(int options, bool& barre, bool& champ) {
  auto& a = GKSX_ATREN_G;
  const int type = a.TYPE_ECHO;
  a.TITRE = a.CADRE = a.ASCENSEUR = false;
  barre = a.ECHO, champ = true;
  if (type == 2) champ = false;
  if (type == 3) barre = false;
  if (type == -1) {
    a.TITRE = (options & 0x1) != 0;
    a.CADRE = (options & 0x2) != 0;
  } else if (type == -2) {
    a.TITRE = a.CADRE = true;
  }
}

// The fields of the box from the record's strings: the title (field 5),
// the format (field 6, "(F6.2)" unless a string gives one), the labels
// (fields 2 and 3), then the value HI in field 1 to size the box. Returns
// where the values are laid in the field table.
int CHAMPS_VALEUR(double HI) {
  auto& a = GKSX_ATREN_G;
  for (const std::string& s : CHAINES()) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(s);
  const int ns = a.NB_CHAMP;
  if (a.TITRE && ns >= 1) {
    a.DEB_CHAMP[5] = a.DEB_CHAMP[1];
    a.FIN_CHAMP[5] = a.FIN_CHAMP[1];
  }
  const int k = a.TITRE ? 2 : 1;
  int debut = ns > 0 ? a.FIN_CHAMP[std::size_t(ns)] + 1 : 1;
  const auto deb = a.DEB_CHAMP, fin = a.FIN_CHAMP;
  if (ns >= k) {
    a.DEB_CHAMP[6] = deb[std::size_t(k)];
    a.FIN_CHAMP[6] = fin[std::size_t(k)];
  } else {
    const std::string_view f = "(F6.2)";
    a.TAB_CHAMP.replace(std::size_t(debut - 1), f.size(), f);
    a.DEB_CHAMP[6] = debut;
    a.FIN_CHAMP[6] = debut + int(f.size()) - 1;
    debut += int(f.size());
    a.NB_CHAMP = k;
  }
  for (int f : {k + 2, k + 1})
    if (a.NB_CHAMP < f) a.DEB_CHAMP[std::size_t(f)] = 1, a.FIN_CHAMP[std::size_t(f)] = 0;
  // The labels in fields 2 and 3.
  for (int f : {2, 3}) {
    a.DEB_CHAMP[std::size_t(f)] = a.NB_CHAMP >= k + f - 1 ? deb[std::size_t(k + f - 1)] : 1;
    a.FIN_CHAMP[std::size_t(f)] = a.NB_CHAMP >= k + f - 1 ? fin[std::size_t(k + f - 1)] : 0;
  }
  a.NB_CHAMP = a.TITRE ? 4 : std::max(a.NB_CHAMP, 3);
  if (!a.TITRE) a.DEB_CHAMP[4] = 1, a.FIN_CHAMP[4] = 0;
  GKSX_ENUNI_P_CHARGE_CHAMP(1, 6, HI, debut);  // the widest value sizes the box
  return debut;
}

// The value V in field 1, drawn when the echo is on and the box is drawn.
void AFFICHER_VALEUR(const Valuateur& v) {
  if (!v.champ) return;
  GKSX_ENUNI_P_CHARGE_CHAMP(1, 6, v.V, v.debut);
  if (v.echo && !(v.options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) DESSINER(33);
}

// A line across the bar at position pos along its axis.
void TRAIT_BARRE(const Valuateur& v, int pos, int couleur) {
  const int u = pos + v.D;
  if (v.vertical) {
    SEGMENT(v.ox, v.oy + u, v.ox + v.Q - 1, v.oy + u, couleur);
  } else {
    SEGMENT(v.ox + u, v.oy, v.ox + u, v.oy + v.Q - 1, couleur);
  }
}

// Along the bar's axis: its length P, the reference mark r (drawn), the
// offset D of the bar's start when the reference R lies below LO; without
// a bar, the box's length and corner.
void GEOMETRIE_BARRE(Valuateur& v, double R) {
  const auto& a = GKSX_ATREN_G;
  const double LO = v.LO, HI = v.HI;
  if (!v.avec_barre) {
    v.P = v.vertical ? a.HAUT_BOITE : a.LARG_BOITE;
    v.ox = a.X_BOITE;
    v.oy = a.Y_BOITE - a.HAUT_BOITE + 1;
    v.prec = v.P;
    return;
  }
  v.P = v.vertical ? a.HAUT_BARRE : a.LARG_BARRE;
  v.Q = v.vertical ? a.LARG_BARRE : a.HAUT_BARRE;
  v.ox = a.X_BARRE;
  v.oy = a.Y_BARRE - a.HAUT_BARRE + 1;
  if (R < LO) {
    v.D = PLUS_PROCHE((v.P - 1) * (LO - R) / (HI - R));
    v.r = -v.D;
    v.P -= v.D;
  } else if (R > HI) {
    v.r = v.P - 1;
    v.P -= PLUS_PROCHE((v.P - 1) * (R - HI) / (R - LO));
  } else {
    v.r = PLUS_PROCHE((R - LO) / (HI - LO) * (v.P - 1));
  }
  if (v.echo) {
    const Dessin d;
    TRAIT_BARRE(v, v.r, 5);
  }
  v.prec = v.r;
}

// The bar follows to pos one pixel at a time: lines in the mark's colour
// away from the reference, in the bar's background back towards it.
void SUIVRE_BARRE(Valuateur& v, int pos) {
  if (!(v.avec_barre && v.echo && v.prec != pos)) {
    v.prec = pos;
    return;
  }
  const Dessin d;
  while (v.prec != pos) {
    const int suivant = v.prec + (pos > v.prec ? 1 : -1);
    if (std::abs(suivant - v.r) > std::abs(v.prec - v.r)) {
      TRAIT_BARRE(v, suivant, 5);
    } else {
      TRAIT_BARRE(v, v.prec, 6);
    }
    v.prec = suivant;
  }
}

}  // namespace

void GKSX_ENUNI_P_ATTENDRE_EVALUE(int& t, int& d) {
  const bool vertical = (GKSX_ATREN_G.OPTIONS & 0x800) != 0;
  int x = 0, y = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(x, y);
  const int r = vertical ? y : x;
  t = d = 0;
  for (;;) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) {
      t = -1;  // the wait gave up
      return;
    }
    int c = r;
    if (e == K::EV_MOUVEMENT) {
      GKSX_NCOOR_P_QL_MESURE_XY(x, y);
      c = vertical ? y : x;
    }
    if (c != r) {
      d = c - r;
      return;
    }
    if (e == K::EV_GACHETTE) {
      t = GKSX_NCOOR_G.GACHETTE;
      return;
    }
    if (e == K::EV_SORTIE) {
      t = 7;
      return;
    }
  }
}

void GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT(Primitive p, const Capacites& capa) {
  Requete requete;
  const EnCours en_cours(requete);
  DEBUT(GKSENINI_MOD::VALEUR, p, K::CONTEXTE_CURSEUR);
  auto& a = GKSX_ATREN_G;
  const GKSENINI_MOD::Entree& en = ENTREE();
  Valuateur v;
  v.LO = en.BAS, v.HI = en.HAUT, v.V = en.VALEUR;
  const double LO = v.LO, HI = v.HI;
  // The record: options, colours of the marks, bar size and reference value.
  const GKSENINI_MOD::AttributsEcho e = ATTRIBUTS_ECHO(GKSENINI_MOD::VALEUR);
  a.OPTIONS = e.OPTIONS;
  v.options = a.OPTIONS;
  GKSDETA_MOD::GKSX_ATRES_G.TAB_COULEUR_PRIM = e.COUL;
  // The box: the value field, the two labels, the bar.
  bool barre = false;
  DRAPEAUX_VALEUR(v.options, barre, v.champ);
  if (v.champ) {
    v.debut = CHAMPS_VALEUR(HI);
  } else {
    a.NB_CHAMP = 0;
  }
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  a.LARG_BARRE = a.HAUT_BARRE = 0;
  if (barre)
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(e.TAILLE_BARRE[0], e.TAILLE_BARRE[1], a.LARG_BARRE, a.HAUT_BARRE);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
  if (capa[36]) SOUS_CODE(36, 0);
  v.echo = a.ECHO;
  if (v.echo) OUVRIR_BOITE(1, v.options, false);
  v.avec_barre = a.HAUT_BARRE > 0 && a.LARG_BARRE > 0;
  a.ZONE_PIXEL = v.avec_barre ? std::array<int, 4>{a.X_BARRE, a.Y_BARRE - a.HAUT_BARRE + 1,
                                                   a.X_BARRE + a.LARG_BARRE - 1, a.Y_BARRE}
                              : std::array<int, 4>{a.X_BOITE, a.Y_BOITE - a.HAUT_BOITE + 1,
                                                   a.X_BOITE + a.LARG_BOITE - 1, a.Y_BOITE};
  AFFICHER_VALEUR(v);
  v.vertical = (v.options & 0x800) != 0;
  GEOMETRIE_BARRE(v, e.REFERENCE);
  const int S = std::max(v.P - 1, 1);
  int pos = PLUS_PROCHE((v.V - LO) / (HI - LO) * S), q = pos;
  GKSX_NCOOR_P_FX_MESURE_XY(v.ox + v.D + pos, v.oy + v.D + pos);
  a.SUIVI = 0;
  bool redessin = true;
  int t = 0;
  while (t == 0) {
    if (pos != v.prec || redessin) {
      redessin = false;
      SUIVRE_BARRE(v, pos);
      v.V = std::clamp(LO + pos * (HI - LO) / S, LO, HI);
      AFFICHER_VALEUR(v);
    }
    if (v.options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1) break;
    int d = 0;
    GKSX_ENUNI_P_ATTENDRE_EVALUE(t, d);
    if (t < 0) break;
    if (d != 0) {
      q += d;
      pos = std::clamp(q, 0, v.P - 1);
    } else if (t == 7 && GKSX_NCOOR_G.EVENT != K::EV_GACHETTE) {
      redessin = true;
      t = 0;
    }
  }
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const bool valide = t > 0 && GKSX_ENUNI_F_STATUT(t, G.ETAT, v.options) == 1;
  if (valide) GKSX_NCOOR_P_FX_VALEUR(float(v.V));
  if (v.echo) DESSINER(28);
  FIN();
  GKSX_NCOOR_G.RESULTAT = valide ? 1 : 0;
}


namespace {

// The application told which entry is highlighted; the driver's input state
// set again afterwards (the application may have drawn).
void MENU_UTILISATEUR(const Capacites& capa, int choix) {
  const int code = GKSX_NCOOR_G.CODE_FONCTION;
  DIA_MOD::DIA_EVENEMENT_MENU_UTILISATEUR(choix);
  GKSX_NCOOR_G.CODE_FONCTION = code;
  if (!DIA_MOD::DIA_ACTIF()) return;  // nothing can have been drawn
  if (capa[36]) SOUS_CODE(36, 1);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
}

// The text lines of the box: the menu's echo rectangle (pixels).
void CLOTURE_MENU() {
  auto& a = GKSX_ATREN_G;
  a.ZONE_PIXEL = {a.X_TEXTE, a.Y_TEXTE - a.HAUT_LIGNE * a.NB_VISIBLES + 1, a.X_TEXTE + a.LARG_UTILE - 1, a.Y_TEXTE};
}

// Choice by function key: its number (F1 .. F10), none when the wait gave up.
void CHOIX_TOUCHE_FONCTION() {
  GKSX_ENUNI_P_FX_MODE(K::CONTEXTE_FONCTION);
  int k = 0;
  GKSX_ENUNI_P_ATTENDRE_TOUCHE_FONCTION(k);
  GKSX_NCOOR_G.RESULTAT = k > 0 ? 1 : 0;
  if (k > 0) GKSX_NCOOR_P_FX_CHOIX(k);
}

// Choice by menu, in the driver's box: the highlight follows the pointer,
// the arrow and page keys and the scroll bar; a trigger ends it.
void CHOIX_MENU(const Capacites& capa) {
  auto& a = GKSX_ATREN_G;
  const int options = a.OPTIONS;
  const bool echo = a.ECHO;
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);  // the menu is drawn, not in exclusive-or
  if (capa[36]) SOUS_CODE(36, 0);
  GKSX_NCOOR_G.RESULTAT = 0;
  if (echo) {
    if (!OUVRIR_BOITE(1, options, true)) return;
    CLOTURE_MENU();
  } else {
    // Nothing drawn: every entry counts as shown; the keys move the choice.
    a.NB_ARTICLES = a.NB_VISIBLES = a.NB_CHAMP;
  }
  if (a.NB_ARTICLES <= 0) return;
  GKSX_ENUNI_P_FX_MODE(K::CONTEXTE_EDITION);
  const int n = a.NB_ARTICLES, v = std::max(a.NB_VISIBLES, 1);
  const GKSENINI_MOD::Entree& en = ENTREE();
  int c = std::clamp(en.CHOIX, 1, std::max(n, 1));
  a.SUIVI = 0;
  if (en.STATUT_CHOIX == 2) {
    a.SUIVI = 1;  // nothing highlighted; the arrow keys wrap
    c = 0;
  } else if (PRIS(options, GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) {
    int x = 0, y = 0;
    GKSX_NCOOR_P_QL_MESURE_XY(x, y);
    const auto& z = a.ZONE_PIXEL;
    if (x >= z[0] && x <= z[2] && y >= z[1] && y <= z[3]) c = 0;
  }
  int l = std::max(c, v), f = l - v + 1, t = 0;
  a.CHOIX = 0;
  bool redessin = true;
  while (t == 0) {
    if (redessin) {
      a.PREM_LIGNE = f;
      a.DERN_LIGNE = std::min(l, n);
      if (a.CHOIX != c) {
        a.CHOIX = c;
        MENU_UTILISATEUR(capa, c);
      }
      if (PRIS(options, GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1 | GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) break;
      if (echo) DESSINER(33);
      if (options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1) break;
    }
    if (!GKSX_ENUNI_P_ATTENDRE_MENU(t, c, f, l, redessin)) break;
  }
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const bool valide = t != 0 && t != 32 && GKSX_ENUNI_F_STATUT(t, G.ETAT, options) == 1;
  if (valide) {
    GKSX_NCOOR_G.RESULTAT = c == 0 ? 2 : 1;
    GKSX_NCOOR_P_FX_CHOIX(c);
  }
  if (echo) DESSINER(28);  // the screen under the box back
}

}  // namespace

void GKSX_ENUNI_P_QL_CLOTURE_ENTREE_MENU_CHAINE(std::array<float, 4>& zone) {
  const auto& a = GKSX_ATREN_G;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(a.X_BOITE, a.Y_BOITE - a.HAUT_BOITE, x0, y0);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(a.X_BOITE + a.LARG_BOITE - 1, a.Y_BOITE, x1, y1);
  zone = {x0, x1, y0, y1};
}

void GKSX_ENUNI_P_ATTENDRE_TOUCHE_FONCTION(int& t) {
  t = 0;
  for (;;) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) return;
    // Only F1 .. F10: other keys and key releases (the release of the key
    // that answered the previous request) are passed over.
    if (e == K::EV_TOUCHE_FONCTION && GKSX_NCOOR_G.GACHETTE >= 1 && GKSX_NCOOR_G.GACHETTE <= 10) {
      t = GKSX_NCOOR_G.GACHETTE;
      return;
    }
  }
}

namespace {

// The menu's view during its wait: the highlighted entry h, the first and
// last lines shown f and l, whether they changed; n entries, v lines seen,
// boucle when the arrow keys wrap round.
struct VueMenu {
  int& h;
  int& f;
  int& l;
  bool& change;
  int n = 0, v = 1;
  bool boucle = false;
};

// Arrow, Home, End and page keys: gives the entry c to highlight, the page
// keys scrolling the view when c is already at its edge. Returns EV_GACHETTE
// when Left or Right end the input (option 0x200000), else EV_RIEN.
int MENU_TOUCHE(VueMenu& m, int& c) {
  const int p = GKSX_NCOOR_G.POSITION;
  int e = K::EV_RIEN;
  switch (p) {
    case 1:
    case 2:
      if (GKSX_ATREN_G.OPTIONS & 0x200000) {
        e = K::EV_GACHETTE;
        GKSX_NCOOR_P_FX_GACHETTE(p == 1 ? 23 : 24);
      }
      break;
    case 3: c = m.boucle && m.h < 2 ? m.n : m.h - 1; break;
    case 4: c = m.boucle && m.h >= m.n ? 1 : m.h + 1; break;
    case 11:
      if (c == m.f) {
        if (m.f != 1) {
          m.f = std::max(1, m.f - m.v + 1);
          m.l = m.f + m.v - 1;
          m.h = c = m.f;
          m.change = true;
        }
      } else {
        c = m.f;
      }
      break;
    case 12:
      if (c == m.l) {
        if (m.l != m.n) {
          m.l = std::min(m.n, m.l + m.v - 1);
          m.f = m.l - m.v + 1;
          m.h = c = m.l;
          m.change = true;
        }
      } else {
        c = m.l;
      }
      break;
    case 5:
    case 7: c = 1; break;
    case 6:
    case 8: c = m.n; break;
    default: break;
  }
  return e;
}

// The view moved by the scroll bar: its thumb (13), a line (16, 17) or a
// page (20, 21) up or down.
void MENU_ASCENSEUR(VueMenu& m) {
  const int p = GKSX_NCOOR_G.POSITION;
  if (p == 13 && GKSX_ATREN_G.PREM_LIGNE != m.f) {
    m.f = GKSX_ATREN_G.PREM_LIGNE;
    m.l = m.f + m.v - 1;
    m.change = true;
  } else if (p == 16 && m.f > 1) {
    --m.f, --m.l, m.change = true;
  } else if (p == 17 && m.l < m.n) {
    ++m.f, ++m.l, m.change = true;
  } else if (p == 20 && m.f > 1) {
    m.f = std::max(1, m.f - m.v + 1);
    m.l = m.f + m.v - 1;
    m.change = true;
  } else if (p == 21 && m.l < m.n) {
    m.l = std::min(m.n, m.l + m.v - 1);
    m.f = m.l - m.v + 1;
    m.change = true;
  }
}

// The highlight moved to entry c (brought into 1..n), the view scrolled so
// that it stays in sight.
void MENU_SUIVRE(VueMenu& m, int c) {
  c = std::clamp(c, 1, std::max(m.n, 1));
  if (c == m.h) return;
  m.h = c;
  m.change = true;
  if (m.l < m.h) {
    m.l = m.h;
    m.f = m.h - m.v + 1;
  } else if (m.h < m.f) {
    m.f = m.h;
    m.l = m.h + m.v - 1;
  }
}

}  // namespace

bool GKSX_ENUNI_P_ATTENDRE_MENU(int& t, int& h, int& f, int& l, bool& change) {
  const auto& a = GKSX_ATREN_G;
  VueMenu m{h, f, l, change};
  m.n = a.NB_ARTICLES, m.v = std::max(a.NB_VISIBLES, 1);
  m.boucle = a.SUIVI == 1;
  t = 0;
  for (;;) {
    change = false;
    int c = h;
    int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) return false;
    if (e == K::EV_MOUVEMENT) {
      int x = 0, y = 0;
      GKSX_NCOOR_P_QL_MESURE_XY(x, y);
      if (a.HAUT_LIGNE > 0) c = (a.Y_TEXTE - y) / a.HAUT_LIGNE + f;
    } else if (e == K::EV_POSITION) {
      e = MENU_TOUCHE(m, c);
    } else if (e == K::EV_ASCENSEUR) {
      e = K::EV_RIEN;
      MENU_ASCENSEUR(m);
    }
    if (e == K::EV_GACHETTE) t = GKSX_NCOOR_G.GACHETTE;
    if (!change && c != h) MENU_SUIVRE(m, c);
    if (e == K::EV_SORTIE) {
      h = 0;
      change = true;
    }
    if (e == K::EV_GACHETTE || change) return true;
  }
}

void GKSX_ENUNI_P_SELECTE_OBJET(int n, int& genre, int& i) {
  genre = OBJET_RIEN;
  int xp = 0, yp = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(xp, yp);
  float px = 0, py = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(xp, yp, px, py);
  const double Px = px, Py = py;
  auto V = [](int j) {
    float x = 0, y = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(j, x, y);
    return std::array<double, 2>{x, y};
  };
  auto d2 = [&](const std::array<double, 2>& v) { return (v[0] - Px) * (v[0] - Px) + (v[1] - Py) * (v[1] - Py); };
  double mieux = 0.000004;  // 0.002 DC
  for (int j = 1; j <= n; ++j)
    if (const double d = d2(V(j)); d < mieux) {
      mieux = d;
      i = j;
      genre = OBJET_SOMMET;
    }
  if (genre != OBJET_RIEN) return;
  for (int j = 1; j < n; ++j) {
    const auto A = V(j), B = V(j + 1);
    const double Dx = B[0] - A[0], Dy = B[1] - A[1], Ex = Px - A[0], Ey = Py - A[1];
    const double L = Dx * Dx + Dy * Dy, s = Dx * Ex + Dy * Ey;
    if (!(L > 0 && s > 0 && s < L)) continue;  // the foot strictly inside the segment
    const double q = (Ey * Dx - Ex * Dy) * (Ey * Dx - Ex * Dy) / L;
    if (q < mieux) {
      mieux = q;
      i = j;
      genre = OBJET_SEGMENT;
    }
  }
  if (genre != OBJET_RIEN || n < 1) return;
  mieux = 0.0004;  // 0.02 DC around the ends
  if (const double d = d2(V(1)); d <= mieux) {
    mieux = d;
    i = 1;
    genre = OBJET_PREMIER;
  }
  if (d2(V(n)) <= mieux) {
    i = n;
    genre = OBJET_DERNIER;
  }
}

void GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(Primitive p, const Capacites& capa) {
  Requete q;
  const EnCours en_cours(q);
  DEBUT(GKSENINI_MOD::CHOIX, p, K::CONTEXTE_EDITION);
  auto& a = GKSX_ATREN_G;
  // The menu's colours: the record's second integer (text + 256 x
  // background), else the driver's.
  std::vector<int> ti;
  std::vector<float> tr;
  int NI = 0, NR = 0;
  NOMBRES(7, 0, ti, tr, NI, NR);
  COULEUR(1) = NI >= 2 ? ti[1] : 0;
  if (a.TYPE_ECHO == 2) {
    CHOIX_TOUCHE_FONCTION();
  } else {
    switch (a.TYPE_ECHO) {
      case 1:
      case 3:
      case 4: a.TITRE = a.CADRE = a.ASCENSEUR = false; break;
      case -1:
        a.TITRE = (a.OPTIONS & 0x1) != 0;
        a.CADRE = (a.OPTIONS & 0x2) != 0;
        a.ASCENSEUR = (a.OPTIONS & 0x800) != 0;
        break;
      case -2: a.TITRE = a.CADRE = a.ASCENSEUR = true; break;
      default: break;
    }
    // A long menu is read string by string through its index; the others
    // are laid in the field table.
    const int ns = GKSENINI_MOD::GKSX_ENINI_F_INDEXER_CHAINES(GKSENTREE_MOD::GKSX_ATRIN_G.NUM_ENTREE);
    if (ns >= 0) {
      a.NB_CHAMP = ns;
    } else {
      for (const std::string& s : CHAINES()) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(s);
    }
    if (a.TITRE && a.NB_CHAMP > 0) --a.NB_CHAMP;  // the last string is the title
    CHOIX_MENU(capa);
  }
  FIN();
}

// ---- string ---------------------------------------------------------------------------
namespace {

// Characters a double click takes as one word: letters, digits, the
// underscore and the accented letters of Latin-1 (not its multiplication
// and division signs).
bool CAR_MOT(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Character j of the edited text (1-based), a blank after the text.
unsigned char CAR_TEXTE(int j) {
  const auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  return j >= 1 && j <= t.LONG_TEXTE ? static_cast<unsigned char>(t.TEXTE_ES[std::size_t(j - 1)]) : ' ';
}

// The character boundary nearest the pointer in the line as drawn (a
// pointer half-way between two boundaries goes to the left one).
int BORNE_PROCHE() {
  const auto& a = GKSX_ATREN_G;
  const auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  const int dernier = int(t.POS_CAR.size()) - 1;
  auto P = [&](int j) { return t.POS_CAR[std::size_t(std::clamp(j, 1, dernier))]; };
  int xp = 0, yp = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(xp, yp);
  const int n = t.LONG_TEXTE, F = std::max(a.PREM_CAR, 1);
  int x = xp - a.X_TEXTE - a.ECART, k = n + 1;
  for (int j = F + 1; j <= std::min(n + 2, a.DERN_CAR + 1); ++j)
    if (x < P(j) - P(F)) {
      k = j;
      break;
    }
  x += P(F);
  if (k > 1 && x - P(k - 1) <= P(k) - x) --k;
  return k;
}

// Characters j0 .. n of the text moved by d places (left when negative).
void DECALER_TEXTE(int j0, int n, int d) {
  auto& t = GKSDETA_MOD::GKSX_ATRES_G.TEXTE_ES;
  if (j0 > n) return;
  std::memmove(t.data() + j0 - 1 + d, t.data() + j0 - 1, std::size_t(n - j0 + 1));
}

// Echo type -90, no interaction: the trigger as a character, the state as
// a second one; capacite bounds the text. Gives the request's status.
int TEXTE_SANS_INTERACTION(int capacite) {
  const int g = GKSX_NCOOR_G.GACHETTE, etat = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  if (g == 0) return 0;
  std::string s(1, char(g & 0xFF));
  if (etat != 0) s += char((etat & ~K::ETAT_SOURIS) & 0xFF);
  if (int(s.size()) > capacite) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSPUP_MOD::ERR_TROP_COURT);
    return 0;
  }
  GKSX_NCOOR_P_FX_TEXTE(s);
  return 1;
}

// The text box flags by the echo type: title, frame, scroll bar and
// control button (-1: the options' bits 0x1, 0x2, 0x1000, 0x80000; -2:
// all but the button; 1: none; others unchanged).
void DRAPEAUX_TEXTE(int options) {
  auto& a = GKSX_ATREN_G;
  if (a.TYPE_ECHO == 1) {
    a.TITRE = a.CADRE = a.ASCENSEUR = a.BOUTON = false;
  } else if (a.TYPE_ECHO == -1) {
    a.TITRE = (options & 0x1) != 0;
    a.CADRE = (options & 0x2) != 0;
    a.ASCENSEUR = (options & 0x1000) != 0;
    a.BOUTON = (options & 0x80000) != 0;
  } else if (a.TYPE_ECHO == -2) {
    a.TITRE = a.CADRE = a.ASCENSEUR = true;
    a.BOUTON = false;
  }
}

// The fields of the text box: the text (field 1), the title after it;
// gives the text cut to capacite.
std::string CHAMPS_TEXTE(const GKSENINI_MOD::Entree& en, int capacite) {
  auto& a = GKSX_ATREN_G;
  std::string texte = en.CHAINE.substr(0, std::size_t(capacite));
  GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(texte);
  if (a.TITRE) {
    const std::vector<std::string> chaines = CHAINES();
    GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(chaines.empty() ? std::string() : chaines.front());
    a.NB_CHAMP = 1;
  }
  a.TAILLE_MAX = capacite;
  return texte;
}

// The edited text in the kernel's text (blank after it), the view at its
// start and the selection; gives the starting cursor (before character c).
int INIT_EDITION(const std::string& texte, int position, int options) {
  auto& a = GKSX_ATREN_G;
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  std::fill(t.TEXTE_ES.begin(), t.TEXTE_ES.end(), ' ');
  std::copy(texte.begin(), texte.end(), t.TEXTE_ES.begin());
  t.LONG_TEXTE = int(texte.size());
  const int n = t.LONG_TEXTE;
  int curseur = std::clamp(position, 1, n + 1);
  a.PREM_CAR = a.DERN_CAR = a.PREM_CAR_AFF = 1;
  a.CURSEUR_AFF = a.X_CURSEUR = -1;
  if ((options & 0x4000) && n > 0) {
    // The whole text selected, so that typing replaces it.
    a.ANCRE = 1;
    a.ETAT_SELECTION = 0;
    curseur = n + 1;
  } else {
    a.ANCRE = n + 1;
    a.ETAT_SELECTION = (options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1) ? 0 : 2;
  }
  a.SUIVI = 0;
  return curseur;
}

// Positions j1 .. j2 of the edited text blanked.
void BLANCHIR_TEXTE(int j1, int j2) {
  auto& tx = GKSDETA_MOD::GKSX_ATRES_G;
  for (int j = std::max(j1, 1); j <= j2; ++j) tx.TEXTE_ES[std::size_t(j - 1)] = ' ';
}

// Arrow, Home, End and page keys: the cursor k moved from the cursor drawn
// C; Up and Down end the input under option 0x8000 (trigger t given).
// Returns the event left: EV_GACHETTE when they did, else EV_RIEN.
int CHAINE_TOUCHE(int C, int& k, int& t) {
  const auto& a = GKSX_ATREN_G;
  const int F = a.PREM_CAR, L = a.DERN_CAR, n = GKSDETA_MOD::GKSX_ATRES_G.LONG_TEXTE;
  int e = K::EV_RIEN;
  k = C;
  switch (GKSX_NCOOR_G.POSITION) {
    case 1: --k; break;
    case 2: ++k; break;
    case 3:
    case 4:
      if (a.OPTIONS & 0x8000) {  // Up and Down end the input
        t = GKSX_NCOOR_G.POSITION == 3 ? 25 : 26;
        GKSX_NCOOR_P_FX_GACHETTE(t);
        e = K::EV_GACHETTE;
      }
      break;
    case 11: k = k == F ? k - (L - F) / 2 : F; break;
    case 12: k = k == L ? k + (L - F) / 2 : L; break;
    case 5:
    case 7: k = 1; break;
    case 6:
    case 8: k = n + 1; break;
    default: break;
  }
  return e;
}

// The view moved by the scroll bar (the cursor k stays at C). Returns
// EV_SORTIE when the view changed, so that the line is drawn again, else
// EV_RIEN.
int CHAINE_ASCENSEUR(int C, int& k) {
  auto& a = GKSX_ATREN_G;
  int& F = a.PREM_CAR;
  const int L = a.DERN_CAR;
  int e = K::EV_RIEN;
  k = C;
  switch (GKSX_NCOOR_G.POSITION) {
    case 13:
      if (F != a.PREM_CAR_AFF) e = K::EV_SORTIE;
      break;
    case 14:
      if (F > 1) --F, e = K::EV_SORTIE;
      break;
    case 15:
      if (F < L - 1) ++F, e = K::EV_SORTIE;
      break;
    case 18:
      if (F > 1) F = std::max((3 * F - L) / 2, 1), e = K::EV_SORTIE;
      break;
    case 19:
      if (F < L - 1) F = std::min((L + F) / 2, L - 1), e = K::EV_SORTIE;
      break;
    default: break;
  }
  if (a.ETAT_SELECTION == 0 && k == a.ANCRE) a.ETAT_SELECTION = 2;
  return e;
}

// A character typed at cursor k (C drawn): it replaces the selection while
// the text stays within capacite; Delete and Backspace remove the
// selection or one character; -7 is a paste done by the input module.
// Gives in reference the selection's start. Returns EV_SORTIE when
// characters were removed or pasted, so that the line is drawn again,
// else EV_CARACTERE.
int CHAINE_CARACTERE(int C, int capacite, int& k, int& reference) {
  auto& a = GKSX_ATREN_G;
  auto& tx = GKSDETA_MOD::GKSX_ATRES_G;
  int& n = tx.LONG_TEXTE;
  const int A = a.ANCRE;
  int e = K::EV_CARACTERE;
  a.ETAT_SELECTION = 2;
  // The selection: its lower end s and its length m.
  int s = k, m = 0;
  if (A < k) {
    s = A;
    m = k - A;
  } else if (C < A) {
    m = A - k;
  }
  const int c = GKSX_NCOOR_G.CARACTERE;
  if (c >= 32 && n - m < capacite) {  // typing replaces the selection
    if (m == 0 && k <= n) DECALER_TEXTE(k, n, 1);
    if (m > 1) {
      DECALER_TEXTE(s + m, n, -(m - 1));
      BLANCHIR_TEXTE(n - m + 2, n);
    }
    tx.TEXTE_ES[std::size_t(s - 1)] = char(c);
    a.NB_CAR_AFF = n - m;
    n = n - m + 1;
    k = s + 1;
    a.CURSEUR_AFF = s;
  } else if (c == -2 || c == -3) {  // Delete, Backspace
    if (m == 0 && c == -3 && k > 1) {
      s = k - 1;
      m = 1;
    } else if (m == 0 && c == -2 && k <= n) {
      m = 1;
    }
    if (m > 0) {
      DECALER_TEXTE(s + m, n, -m);
      BLANCHIR_TEXTE(n - m + 1, n);
      n -= m;
      k = s;
      e = K::EV_SORTIE;
    }
  } else if (c == -7) {  // the input module pasted over the selection
    k = a.CURSEUR;
    a.CURSEUR_AFF = A;
    a.NB_CAR_AFF = n - 1;
    e = K::EV_SORTIE;
  }
  reference = s;
  return e;
}

// A double click at k0 selects the word there, or the one character;
// the cursor k goes to its end. Returns EV_SORTIE.
int CHAINE_DOUBLE_CLIC(int k0, int& k) {
  auto& a = GKSX_ATREN_G;
  const int n = GKSDETA_MOD::GKSX_ATRES_G.LONG_TEXTE;
  k = k0;
  while (k <= n && CAR_MOT(CAR_TEXTE(k))) ++k;
  int j = k0;
  while (j > 0 && CAR_MOT(CAR_TEXTE(j))) --j;
  a.ANCRE = std::min(j + 1, n + 1);  // past the end of the text nothing is selected
  a.CURSEUR_AFF = a.ANCRE;
  a.ETAT_SELECTION = a.ANCRE == k ? 2 : 0;
  return K::EV_SORTIE;
}

}  // namespace

void GKSX_ENUNI_P_ATTENDRE_CHAINE(int& t, int& k) {
  auto& a = GKSX_ATREN_G;
  const int capacite = std::min(a.TAILLE_MAX, int(LONG_TEXTE));
  int& S = a.ETAT_SELECTION;
  const int k0 = k;
  t = 0;
  for (;;) {
    // A collapse asked for, or a new selection, starts at the cursor drawn.
    if (S != 0) {
      S = 0;
      a.ANCRE = a.CURSEUR;
    }
    const int C = a.CURSEUR;
    int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) {
      t = -1;
      return;
    }
    int reference = k0;  // what a changed cursor is told from
    bool position = false;
    switch (e) {
      case K::EV_MOUVEMENT:  // the pointer moved, or a button was pressed in the line
        k = BORNE_PROCHE();
        e = S == 1 ? K::EV_SORTIE : K::EV_RIEN;
        position = true;
        break;
      case K::EV_POSITION:
        e = CHAINE_TOUCHE(C, k, t);
        position = true;
        break;
      case K::EV_ASCENSEUR: e = CHAINE_ASCENSEUR(C, k); break;
      case K::EV_CARACTERE: e = CHAINE_CARACTERE(C, capacite, k, reference); break;
      case K::EV_DOUBLE_CLIC: e = CHAINE_DOUBLE_CLIC(k0, k); break;
      case K::EV_GACHETTE: t = GKSX_NCOOR_G.GACHETTE; break;
      default: break;
    }
    if (position) {
      k = std::clamp(k, 1, GKSDETA_MOD::GKSX_ATRES_G.LONG_TEXTE + 1);
      // A key without Shift that leaves the cursor still removes the
      // selection; a selection back to its anchor is empty.
      if (S == 2 && k == k0) e = K::EV_SORTIE;
      if (S == 0 && k == a.ANCRE) S = 2;
    }
    if (k != reference || e == K::EV_GACHETTE || e == K::EV_SORTIE) return;
  }
}

void GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(Primitive p, const Capacites& capa) {
  Requete q;
  const EnCours en_cours(q);
  DEBUT(GKSENINI_MOD::TEXTE, p, K::CONTEXTE_EDITION);
  auto& a = GKSX_ATREN_G;
  const int options = a.OPTIONS;
  const GKSENINI_MOD::Entree& en = ENTREE();
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  const int capacite = std::clamp(en.TAILLE_TEXTE, 1, int(LONG_TEXTE));
  if (a.TYPE_ECHO == -90) {
    const int statut = TEXTE_SANS_INTERACTION(capacite);
    GKSX_ENUNI_P_APP_ENTREE(K::ACTION_FIN);
    GKSX_NCOOR_G.RESULTAT = statut;
    return;
  }
  // The box: one line, the text.
  DRAPEAUX_TEXTE(options);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
  std::vector<int> ti;
  std::vector<float> tr;
  int NI = 0, NR = 0;
  NOMBRES(5, 0, ti, tr, NI, NR);
  COULEUR(1) = NI >= 2 ? ti[1] : 0;
  if (capa[36]) SOUS_CODE(36, 0);
  const std::string texte = CHAMPS_TEXTE(en, capacite);
  const bool echo = a.ECHO;
  const bool dessin = echo && !(options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2);
  if (echo) {
    if (!OUVRIR_BOITE(1, options, true)) {
      FIN();
      return;
    }
    CLOTURE_MENU();
  }
  int curseur = INIT_EDITION(texte, en.POSITION_TEXTE, options);
  int g = 0;
  for (;;) {
    a.CURSEUR = curseur;
    if (dessin) DESSINER(35);
    a.CURSEUR_AFF = curseur;
    if (options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1) break;
    GKSX_ENUNI_P_ATTENDRE_CHAINE(g, curseur);
    if (g != 0) break;
  }
  G.GACHETTE = g;
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const bool valide = g > 0 && g != 32 && (g == 25 || g == 26 || GKSX_ENUNI_F_STATUT(g, G.ETAT, options) == 1);
  if (valide) GKSX_NCOOR_P_FX_TEXTE(std::string(t.TEXTE_ES.data(), std::size_t(std::clamp(t.LONG_TEXTE, 0, capacite))));
  if (echo) DESSINER(28);
  FIN();
  GKSX_NCOOR_G.RESULTAT = valide ? 1 : 0;
}

}  // namespace GKSENUNI_MOD
