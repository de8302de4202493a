// GKSTRANS_MOD: the normalisation transformations (see the header).
#include "Gkspro/GKSTRANS_MOD.hpp"

#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSTRANS_MOD {

namespace {

using namespace GKSMSG_MOD;

constexpr int NB_TRANS = 100;
constexpr Rectangle UNITE = {0, 1, 0, 1};

struct Transformations {
  std::array<Rectangle, NB_TRANS> FENETRE{};
  std::array<Rectangle, NB_TRANS> CLOTURE{};
  int COURANTE = 0;
  Rectangle FENETRE_COURANTE = UNITE, CLOTURE_COURANTE = UNITE;
  float SX = 1, SY = 1;
  int DECOUPAGE = 1;
  std::array<int, NB_TRANS + 1> PRIORITE{};  // positions 1..100
  float X_MEMO = -1, Y_MEMO = -1;
  int N_MEMO = 0;
  int POSTE_RECT = 0, INDIC_RECT = 0;
  unsigned GENERATION = 0;  // counts the changes of windows and viewports
} T;

void TRANS_OUBLIER_POINT() {
  T.X_MEMO = -1;
  T.Y_MEMO = -1;
  T.N_MEMO = 0;
}

bool TRANS_DANS(const Rectangle& c, float x, float y) {
  return c[XMIN] <= x && x <= c[XMAX] && c[YMIN] <= y && y <= c[YMAX];
}

}  // namespace

void GKS_FX_FENETRE(int n, float xmin, float xmax, float ymin, float ymax) {
  P_FX_PROC(PROC_FENETRE);
  if (!MSG_GKS(REGLE_OUVERT) || !GKSX_TRANS_MSG_TRANS_VALIDE(n)) return;
  if (!GKSPOST_MOD::GKSX_POST_MSG_RECT(xmin, xmax, ymin, ymax, GKSPOST_MOD::RECT_FENETRE)) return;
  T.FENETRE[std::size_t(n)] = {xmin, xmax, ymin, ymax};
  ++T.GENERATION;
  if (n == T.COURANTE) GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(n);
}

void GKS_FX_CLOTURE(int n, float xmin, float xmax, float ymin, float ymax) {
  P_FX_PROC(PROC_CLOTURE);
  if (!MSG_GKS(REGLE_OUVERT) || !GKSX_TRANS_MSG_TRANS_VALIDE(n)) return;
  if (!GKSPOST_MOD::GKSX_POST_MSG_RECT(xmin, xmax, ymin, ymax, GKSPOST_MOD::RECT_CLOTURE_NDC)) return;
  T.CLOTURE[std::size_t(n)] = {xmin, xmax, ymin, ymax};
  ++T.GENERATION;
  TRANS_OUBLIER_POINT();
  if (n == T.COURANTE) GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(n);
}

void GKS_FX_PRIORITE_ENTREE(int n, int m, int r) {
  P_FX_PROC(PROC_PRIORITE_ENTREE);
  if (!MSG_GKS(REGLE_OUVERT) || !GKSX_TRANS_MSG_TRANS0_VALIDE(n) || !GKSX_TRANS_MSG_TRANS0_VALIDE(m)) return;
  if (r != 0 && r != 1) {
    P_ERREUR_GKS(ERR_ENUMERATION);
    return;
  }
  if (n == m) return;
  TRANS_OUBLIER_POINT();
  int a = 0, b = 0;
  GKSX_TRANS_P_QL_PRIORITE(n, a);
  GKSX_TRANS_P_QL_PRIORITE(m, b);
  auto& p = T.PRIORITE;
  if (a < b) {
    const int cible = r == 1 ? b : b - 1;
    for (int i = a; i < cible; ++i) p[std::size_t(i)] = p[std::size_t(i + 1)];
    p[std::size_t(cible)] = n;
  } else {
    const int cible = r == 0 ? b : b + 1;
    for (int i = a; i > cible; --i) p[std::size_t(i)] = p[std::size_t(i - 1)];
    p[std::size_t(cible)] = n;
  }
}

void GKS_FX_TRANSFORMATION(int n) {
  P_FX_PROC(PROC_TRANSFORMATION);
  if (!MSG_GKS(REGLE_OUVERT) || !GKSX_TRANS_MSG_TRANS0_VALIDE(n)) return;
  GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(n);
}

void GKS_FX_DECOUPAGE(int indicateur) {
  P_FX_PROC(PROC_DECOUPAGE);
  if (!MSG_GKS(REGLE_OUVERT)) return;
  if (indicateur != 0 && indicateur != 1) {
    P_ERREUR_GKS(ERR_ENUMERATION);
    return;
  }
  T.DECOUPAGE = indicateur;
}

void GKS_QL_TRANSFORMATION_COURANTE(int& erreur, int& n) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_OUVERT)) n = T.COURANTE;
  erreur = F_ERREUR_GKS();
}

void GKS_QL_LISTE_TRANSFORMATION(int k, int& erreur, int& nombre, int& n) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_OUVERT)) {
    if (k < 1 || k > NB_TRANS) {
      P_ERREUR_GKS(ERR_ENUMERATION);
    } else {
      nombre = NB_TRANS;
      n = T.PRIORITE[std::size_t(k)];
    }
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_MAX_TRANSFORMATION(int& erreur, int& max) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_OUVERT)) max = NB_TRANS - 1;
  erreur = F_ERREUR_GKS();
}

void GKS_QL_TRANSFORMATION(int n, int& erreur, Rectangle& fenetre, Rectangle& cloture) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_OUVERT) && GKSX_TRANS_MSG_TRANS0_VALIDE(n)) {
    fenetre = T.FENETRE[std::size_t(n)];
    cloture = T.CLOTURE[std::size_t(n)];
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_DECOUPAGE(int& erreur, int& indicateur, Rectangle& rectangle) {
  P_FX_PROC(PROC_ENQUETE);
  if (MSG_GKS(REGLE_OUVERT)) {
    indicateur = T.DECOUPAGE;
    rectangle = T.CLOTURE_COURANTE;
  }
  erreur = F_ERREUR_GKS();
}

bool GKSX_TRANS_MSG_TRANS_VALIDE(int n) {
  if (n >= 1 && n < NB_TRANS) return true;
  P_ERREUR_GKS(ERR_TRANSFORMATION);
  return false;
}

bool GKSX_TRANS_MSG_TRANS0_VALIDE(int n) {
  if (n >= 0 && n < NB_TRANS) return true;
  P_ERREUR_GKS(ERR_TRANSFORMATION);
  return false;
}

void GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(int n) {
  T.COURANTE = n;
  T.FENETRE_COURANTE = T.FENETRE[std::size_t(n)];
  T.CLOTURE_COURANTE = T.CLOTURE[std::size_t(n)];
  const Rectangle& f = T.FENETRE_COURANTE;
  const Rectangle& c = T.CLOTURE_COURANTE;
  T.SX = (c[XMAX] - c[XMIN]) / (f[XMAX] - f[XMIN]);
  T.SY = (c[YMAX] - c[YMIN]) / (f[YMAX] - f[YMIN]);
  T.POSTE_RECT = 0;
}

void GKSX_TRANS_P_QL_TRANSFORMATION_COURANTE(int& n) { n = T.COURANTE; }
void GKSX_TRANS_P_QL_FENETRE_COURANTE(Rectangle& r) { r = T.FENETRE_COURANTE; }
void GKSX_TRANS_P_QL_CLOTURE_COURANTE(Rectangle& r) { r = T.CLOTURE_COURANTE; }
void GKSX_TRANS_P_QL_ECHELLE_WC_EN_NDC(float& sx, float& sy) {
  sx = T.SX;
  sy = T.SY;
}
void GKSX_TRANS_P_FX_DECOUPAGE(int indicateur) { T.DECOUPAGE = indicateur; }
void GKSX_TRANS_P_QL_DECOUPAGE(int& indicateur) { indicateur = T.DECOUPAGE; }
void GKSX_TRANS_P_FX_MAJ_RECTANGLE_DECOUPAGE(int poste, int indicateur) {
  T.POSTE_RECT = poste;
  T.INDIC_RECT = indicateur;
}
void GKSX_TRANS_P_INVALIDER_DECOUPAGE() { ++T.GENERATION; }
// The drivers' attributes count too: a driver's pixel size changes its
// clipping rectangle in pixels.
unsigned GKSX_TRANS_F_GENERATION() { return T.GENERATION + GKSPRED_MOD::GKSX_PRED_F_GENERATION(); }
void GKSX_TRANS_P_QL_MAJ_RECTANGLE_DECOUPAGE(int& poste, int& indicateur) {
  poste = T.POSTE_RECT;
  indicateur = T.INDIC_RECT;
}

void GKSX_TRANS_P_QL_PRIORITE(int n, int& position) {
  for (int i = 1; i <= NB_TRANS; ++i)
    if (T.PRIORITE[std::size_t(i)] == n) {
      position = i;
      return;
    }
}

void GKSX_TRANS_P_QL_TRANSFORMATION_POINT(float x, float y, int& n) {
  if (x == T.X_MEMO && y == T.Y_MEMO) {
    n = T.N_MEMO;
    return;
  }
  for (int i = 1; i <= NB_TRANS; ++i) {
    n = T.PRIORITE[std::size_t(i)];
    if (n == 0 || TRANS_DANS(T.CLOTURE[std::size_t(n)], x, y)) break;
  }
  T.X_MEMO = x;
  T.Y_MEMO = y;
  T.N_MEMO = n;
}

void GKSX_TRANS_P_QL_TRANSFORMATION_LIGNE(int nombre, const float* x, const float* y, int& n) {
  for (int i = 1; i <= NB_TRANS; ++i) {
    n = T.PRIORITE[std::size_t(i)];
    if (n == 0) return;
    if (nombre <= 0) continue;
    bool tous = true;
    for (int j = 0; j < nombre && tous; ++j) tous = TRANS_DANS(T.CLOTURE[std::size_t(n)], x[j], y[j]);
    if (tous) return;
  }
}

void GKSX_TRANS_P_INIT_TRANSFORMATION() {
  ++T.GENERATION;
  T.FENETRE.fill(UNITE);
  T.CLOTURE.fill(UNITE);
  for (int i = 1; i <= NB_TRANS; ++i) T.PRIORITE[std::size_t(i)] = i - 1;
  TRANS_OUBLIER_POINT();
  GKSX_TRANS_P_FX_TRANSFORMATION_COURANTE(0);
}

}  // namespace GKSTRANS_MOD
