// Influence lines: the deck and its walk, the points of a line, their
// curvilinear abscissae and coordinates, and the ordinates by one solve of
// the reciprocal unit action.
//
// Invariants of the module data:
//  1. the four deck arrays have one entry (column) per deck bar and
//     NB_MAX_PTS_BARRE rows for the point abscissae;
//  2. PAS_LGN = 0 whenever the deck is not valid (during and after a failed
//     set-up);
//  3. TYPE_LGN != 0 only after a kind entry succeeded on the current deck;
//     the point counts are then filled and never exceed NB_MAX_PTS_BARRE;
//  4. the kept moments have the shape of the point abscissae (entry (j, i)
//     for point j of deck bar i); those of bar i are the moments of the law
//     keyed LGN_CLE_LOI[i] at the LGN_NB_MOMENTS[i] abscissae kept beside
//     them (-1: none kept), whatever bar is now at that place of the deck.
#include "Noyau_double/QOR_LGN_INFLUENCE.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/QOR_VERIFIER_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C4_PSE.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "Noyau_double/QOR_R3_PSE.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"

namespace QOR_LGN_INFLUENCE {
namespace {

using namespace QOR_CODES_NOYAU;
using QOR_M1_STRUCTURE::QOR_M1_DIM_PB;
using QOR_M1_STRUCTURE::QOR_M1_NDL;
using QOR_ROT_ROTATIONS::TAB2;

// Values of the key of a deck bar's kept coefficients.
constexpr std::size_t LGN_NB_CLE_COEFS = 64;
// A work area keeps the deck bars' coefficients up to 64 MB (a long deck of
// a space frame at a fine spacing reads every bar by its tables).
constexpr std::size_t LGN_MAX_COEFS = std::size_t(1) << 23;

}  // namespace

// ---- module data -----------------------------------------------------------------
// The deck and the state of the request in progress, with what a request
// keeps for the next (the moments, the solution vectors): the module's own,
// or a work area a thread binds to itself (QOR_LGN_TRAVAIL_FIL), so that
// threads request lines side by side on the same factorised K.
struct TravailLgn {
  std::vector<int> GLB_TAB_ID_BARRES;   // deck bars in deck order
  std::vector<int> GLB_EXTREMITES_FIN;  // far end along the deck: 2 end node, 1 origin node
  std::vector<int> GLB_TAB_NBRE_PTS;    // points of the current line per deck bar
  std::vector<double> GLB_TAB_X;        // NB_MAX_PTS_BARRE x deck bars, column by column
  int NB_MAX_PTS_BARRE = 0;
  double PAS_LGN = 0.0;       // 0: no valid deck
  int TYPE_LGN = LGN_AUCUNE;  // kind of the requested line
  int ID_BARRE_ETUDE = 0;
  double X_ETUDE = 0.0;
  int NUM_NOEUD_ETUDE = 0;
  int ID_APPUI_ETUDE = 0;
  // Scratch of the deck walk: the far ends of a deck being set up, kept apart
  // from GLB_EXTREMITES_FIN so that a failed set-up changes no module array,
  // and kept from one set-up to the next so that a request allocates nothing.
  std::vector<int> LGN_FIN_PARCOURS;
  // The kept moments of the constant law at the points, per deck bar: the
  // law's key and the abscissae they were made for, the moments (columns as
  // GLB_TAB_X), and, for the request in progress, whether the bar's law is
  // the constant one and that law as read.
  std::vector<std::array<double, QOR_C1_CONST::C1_CLE_LOI>> LGN_CLE_LOI;
  std::vector<int> LGN_NB_MOMENTS;
  std::vector<double> LGN_X_MOMENTS;
  std::vector<QOR_C1_CONST::C1_MOMENTS_BRESSE> LGN_MOMENTS;
  std::vector<char> LGN_CONSTANTE;
  std::vector<QOR_C1_CONST::LOI_BARRE> LGN_LOIS;
  // The stiffness terms of each ordinary deck bar, read once a request (its
  // lines' end forces all come from them).
  std::vector<QOR_R2_BARRES::R2_RAIDEURS_DE> LGN_RAIDEURS;
  // For a bar of the constant law, the key of the law and hinges they were
  // made from (the first value -1: none).
  std::vector<std::array<double, QOR_C1_CONST::C1_CLE_LOI + 2>> LGN_CLE_RAIDEURS;
  // The solution vectors of the lines after the first, NEQ each, kept from
  // one request to the next (their zeroing is the right-hand side's).
  std::vector<double> LGN_VECTEURS;
  // Per deck bar, read once a request: its node ranks and its family.
  std::vector<std::array<std::int32_t, 2>> LGN_RANGS;
  std::vector<int> LGN_FAMILLES;
  // The ordinates of a line at an ordinary deck bar of the constant law that
  // carries no unit load are linear in its nodes' displacements (global
  // axes, NDL x 2): per such bar, the coefficients taking them to each
  // requested ordinate at each point (ordinate after ordinate in group
  // order, for each displacement whose coefficients are not 0 at every point
  // the bar's points' in turn; a column of NB_MAX_PTS_BARRE x (2 NDL)^2
  // values per deck bar), made by the tables' own path on unit
  // displacements, kept with the inputs they were made from (their key and
  // the abscissae, -1 points: none kept), and whether they serve the request
  // in progress. None are kept beyond LGN_MAX_COEFS values.
  int LGN_NDL_COEFS = 0;
  std::vector<double> LGN_COEFS;
  std::vector<double> LGN_X_COEFS;
  std::vector<std::array<double, LGN_NB_CLE_COEFS>> LGN_CLE_COEFS;
  std::vector<int> LGN_NB_COEFS;
  // Per deck bar and ordinate, the displacements whose coefficients are not
  // all 0 (bit e): only theirs are kept, one after the other.
  std::vector<std::array<std::uint16_t, 12>> LGN_TERMES_COEFS;
  std::vector<char> LGN_COEFS_PRETS;
  // Scratch of their making: one bar's tables and its lines of both groups.
  std::vector<double> LGN_TABLES_COEFS;
  std::vector<double> LGN_LIGNES_COEFS;
};

namespace {

using CleLoi = std::array<double, QOR_C1_CONST::C1_CLE_LOI>;
TravailLgn LGN_PROPRE;                          // the module's own
thread_local TravailLgn* LGN_FIL = nullptr;     // a thread's own, while bound
// The work area of the calling thread: its own while bound, else the module's.
TravailLgn& W() { return LGN_FIL ? *LGN_FIL : LGN_PROPRE; }
// While it lives, the calling thread works on area w (a slice of a request
// run on a thread of the pool works on its caller's).
class LierFil {
 public:
  explicit LierFil(TravailLgn* w) : avant_(std::exchange(LGN_FIL, w)) {}
  ~LierFil() { LGN_FIL = avant_; }
  LierFil(const LierFil&) = delete;
  LierFil& operator=(const LierFil&) = delete;

 private:
  TravailLgn* avant_;
};
int LGN_NB_FILS = 0;  // threads of a request of several lines (0: the processors the run may use)

// Lines by reciprocity (K symmetric): the solutions of unit loads on every
// equation of the deck's nodes, made once for the lines a caller announces
// (QOR_LGN_PREVOIR_LIGNES) and kept while K stays factorised as it was.
// A line's deck solution is then, at those equations, the action's terms
// times the rows of the kept solutions at the action's own equations.
struct Reciproques {
  int prevues = 0;                     // lines announced (0: none, every line solved on its own)
  bool pretes = false;                 // the solutions below are made
  std::vector<int> barres;             // the deck they were made for
  std::vector<std::size_t> equations;  // the deck nodes' equations, 0-based, ndl per node rank
  std::vector<double> Z;               // NEQ rows of equations.size(): Z[i nj + j] = (K^-1 e_j)(i)
  std::int64_t diag = 0, neq = 0;      // K's diagonal index and size they were made on
  std::vector<double> empreinte;       // K's factored diagonal at a few equations
  bool sains = true;                   // the factorisation's pivot report
  int eq_pivot = 0;
};
Reciproques LGN_RECIPROQUES;

// Study sections at a bar end are moved this far inside the bar, times its
// length when it is longer than 1 (a distance its end's abscissa can hold:
// L - 1e-14 is L itself beyond about 100).
constexpr double LGN_EPS_SECTION = 1e-14;

// Column i (1-based) of the point abscissae.
std::span<double> LGN_COLONNE_X(int i) {
  return std::span(W().GLB_TAB_X).subspan(std::size_t(i - 1) * std::size_t(W().NB_MAX_PTS_BARRE),
                                      std::size_t(W().NB_MAX_PTS_BARRE));
}

int LGN_NB_BARRES() { return int(W().GLB_TAB_ID_BARRES.size()); }

// LOC_MAX_PTS_BARRE: the row count of the point table, the largest over the
// deck bars of the integer part of L / PAS plus 4.
int LOC_MAX_PTS_BARRE(std::span<const int> barres, double pas, VUES::VueK KB, VUES::VueV WB) {
  int nmax = 0;
  for (int b : barres)
    nmax = std::max(nmax, int(QOR_M5_BARRES::M5_BAR_LONGUEUR(b, KB, WB) / pas) + 4);
  return nmax;
}

}  // namespace

// The far end of each bar along the deck: bar 1 oriented by looking at bar
// 2 (its end node first), each later bar by the junction node it must
// start from. 0, or the rank (1-based) of the first bar that does not
// start there (fin then partly written).
int QOR_LGN_PARCOURS_TABLIER(std::span<const int> barres, std::vector<int>& fin, VUES::VueK KB) {
  const std::size_t n = barres.size();
  fin.assign(n, 2);
  if (n <= 1) return 0;
  std::array<int, 2> r1{}, r2{};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(r1, barres[0], KB);
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(r2, barres[1], KB);
  if (r1[1] == r2[0] || r1[1] == r2[1])
    fin[0] = 2;
  else if (r1[0] == r2[0] || r1[0] == r2[1])
    fin[0] = 1;
  else
    return 2;
  int jonction = fin[0] == 2 ? r1[1] : r1[0];
  for (std::size_t i = 1; i < n; ++i) {
    std::array<int, 2> r{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(r, barres[i], KB);
    if (jonction == r[0]) {
      fin[i] = 2;
      jonction = r[1];
    } else if (jonction == r[1]) {
      fin[i] = 1;
      jonction = r[0];
    } else {
      return int(i) + 1;
    }
  }
  return 0;
}

void QOR_LGN_INIT_TABLIER(std::span<const int> TAB_BARRES, double PAS, int& ier, VUES::VueK KB,
                          VUES::VueV WB) {
  W().PAS_LGN = 0.0;
  ier = 0;
  if (TAB_BARRES.empty()) {
    ier = LGN_TABLIER_VIDE;
    return;
  }
  for (int b : TAB_BARRES) {
    int rang = 0;
    QOR_G4_BARRES::G4_BAR_CHERCHER(b, rang, ier, KB, false, false, std::nullopt, true);
    if (ier == NOY_BARRE_HORS_BORNES) ier = LGN_BARRE_HORS_BORNES;
    if (ier == NOY_BARRE_NON_DEFINIE) ier = LGN_BARRE_NON_DEFINIE;
    if (ier == NOY_BARRE_INACTIVE) ier = LGN_BARRE_INACTIVE;
    if (ier != 0) return;
  }
  std::vector<int>& fin = W().LGN_FIN_PARCOURS;
  if (QOR_LGN_PARCOURS_TABLIER(TAB_BARRES, fin, KB) != 0) {
    ier = LGN_CHAINE_ROMPUE;
    return;
  }
  if (!(PAS >= LGN_PAS_MIN)) {
    ier = LGN_PAS_TROP_PETIT;
    return;
  }
  const int nmax = LOC_MAX_PTS_BARRE(TAB_BARRES, PAS, KB, WB);
  const std::size_t nb = TAB_BARRES.size();
  const int ndl = QOR_M1_NDL(KB);
  if (W().GLB_TAB_ID_BARRES.size() != nb || W().NB_MAX_PTS_BARRE != nmax || W().LGN_NDL_COEFS != ndl) {
    W().GLB_TAB_ID_BARRES.assign(nb, 0);
    W().GLB_EXTREMITES_FIN.assign(nb, 0);
    W().GLB_TAB_NBRE_PTS.assign(nb, 0);
    W().GLB_TAB_X.assign(nb * std::size_t(nmax), 0.0);
    W().NB_MAX_PTS_BARRE = nmax;
    // Taken with the deck's arrays, so that the requests on it take none.
    W().LGN_CLE_LOI.assign(nb, CleLoi{});
    W().LGN_NB_MOMENTS.assign(nb, -1);
    W().LGN_X_MOMENTS.assign(W().GLB_TAB_X.size(), 0.0);
    W().LGN_MOMENTS.assign(W().GLB_TAB_X.size(), QOR_C1_CONST::C1_MOMENTS_BRESSE{});
    W().LGN_CONSTANTE.assign(nb, 0);
    W().LGN_LOIS.assign(nb, QOR_C1_CONST::LOI_BARRE{});
    W().LGN_RAIDEURS.assign(nb, QOR_R2_BARRES::R2_RAIDEURS_DE{});
    W().LGN_CLE_RAIDEURS.assign(nb, {-1.0});
    W().LGN_RANGS.assign(nb, {});
    W().LGN_FAMILLES.assign(nb, 0);
    const std::size_t nc = 2 * std::size_t(ndl);
    W().LGN_NDL_COEFS = ndl;
    const std::size_t nb_coefs = W().GLB_TAB_X.size() * nc * nc;
    W().LGN_COEFS.assign(nb_coefs <= LGN_MAX_COEFS ? nb_coefs : 0, 0.0);
    W().LGN_X_COEFS.assign(W().GLB_TAB_X.size(), 0.0);
    W().LGN_CLE_COEFS.assign(nb, {});
    W().LGN_NB_COEFS.assign(nb, -1);
    W().LGN_TERMES_COEFS.assign(nb, {});
    W().LGN_COEFS_PRETS.assign(nb, 0);
    W().LGN_TABLES_COEFS.assign(3 * std::size_t(ndl) * std::size_t(nmax), 0.0);
    W().LGN_LIGNES_COEFS.assign(12 * std::size_t(nmax), 0.0);
  }
  std::copy(TAB_BARRES.begin(), TAB_BARRES.end(), W().GLB_TAB_ID_BARRES.begin());
  std::copy(fin.begin(), fin.end(), W().GLB_EXTREMITES_FIN.begin());
  std::fill(W().GLB_TAB_NBRE_PTS.begin(), W().GLB_TAB_NBRE_PTS.end(), 0);
  std::fill(W().GLB_TAB_X.begin(), W().GLB_TAB_X.end(), 0.0);
  W().PAS_LGN = PAS;
  W().TYPE_LGN = LGN_AUCUNE;
  W().ID_BARRE_ETUDE = W().NUM_NOEUD_ETUDE = W().ID_APPUI_ETUDE = 0;
}

// ---- kinds of line and points -------------------------------------------------------

namespace {

// LOC_CALCUL_XC: the study section's abscissa from the bar's origin, kept
// strictly inside the bar.
bool LOC_CALCUL_XC(int TYPE_X, double X, double L, double& XC, int& ier) {
  if (TYPE_X != 100 && TYPE_X != 101) {
    ier = NOY_TYPE_ABSCISSE;
    return false;
  }
  XC = TYPE_X == 100 ? X * L : X;
  const double eps = LGN_EPS_SECTION * std::max(L, 1.0);
  if (!(XC > -eps && XC < L + eps)) {
    ier = NOY_ABSCISSE_POINT;
    return false;
  }
  XC = std::clamp(XC, 0.0, L);
  if (XC == 0.0) XC = eps;
  if (XC == L) XC = L - eps;
  return true;
}

// LOC_CALCUL_PTS_BARRE: the points of deck bar i, from its start along the
// deck to its far end, spread evenly at about the spacing; on the study bar
// (etude) the bar is cut at XC and the two points nearest the section are
// moved a thousandth of the length to either side of it.
void LOC_CALCUL_PTS_BARRE(int i, bool etude, double XC, VUES::VueK KB, VUES::VueV WB) {
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(W().GLB_TAB_ID_BARRES[std::size_t(i - 1)], KB, WB);
  const bool avec_deck = W().GLB_EXTREMITES_FIN[std::size_t(i - 1)] == 2;
  const double X_DEB = avec_deck ? 0.0 : L, X_FIN = avec_deck ? L : 0.0;
  const double DX = L / 1000.0;
  const double EPS = X_DEB < X_FIN ? DX : -DX;
  const auto x = LGN_COLONNE_X(i);
  // x(k) is point k (1-based).
  const auto pt = [&](int k) -> double& {
    assert(k >= 1 && k <= W().NB_MAX_PTS_BARRE);
    return x[std::size_t(k - 1)];
  };
  const double portee = (etude ? XC : X_FIN) - X_DEB;
  const int n = int(std::abs(portee - EPS) / W().PAS_LGN);
  pt(1) = X_DEB;
  for (int k = 2; k <= n + 2; ++k) pt(k) = pt(k - 1) + portee / (n + 1);
  int nombre = n + 2;
  if (etude) {
    const int c = n + 2;
    int k = c + 1, avant = 0, apres = 0;
    if (DX < std::abs(XC - X_DEB)) {
      pt(c) = XC;
      avant = c;
    } else {
      k = c;
    }
    const double reste = X_FIN - XC;
    if (DX < std::abs(reste)) {
      pt(k) = XC;
      apres = k;
      ++k;
    }
    const int m = int(std::abs(reste - EPS) / W().PAS_LGN);
    for (int j = k; j <= k + m; ++j) pt(j) = pt(j - 1) + reste / (m + 1);
    nombre = k + m;
    if (avant) pt(avant) = XC - EPS;
    if (apres) pt(apres) = XC + EPS;
  }
  W().GLB_TAB_NBRE_PTS[std::size_t(i - 1)] = nombre;
}

// LOC_CALCUL_PTS_LIGNE: the points of every deck bar.
void LOC_CALCUL_PTS_LIGNE(VUES::VueK KB, VUES::VueV WB) {
  for (int i = 1; i <= LGN_NB_BARRES(); ++i) {
    const bool etude = W().TYPE_LGN >= LGN_EFFORT_301 &&
                       W().GLB_TAB_ID_BARRES[std::size_t(i - 1)] == W().ID_BARRE_ETUDE;
    LOC_CALCUL_PTS_BARRE(i, etude, W().X_ETUDE, KB, WB);
  }
}

// A kind entry may run only on a deck without a line.
bool LGN_ETAT_DEMANDE(int& ier) {
  if (W().PAS_LGN == 0.0 || W().TYPE_LGN != LGN_AUCUNE) {
    ier = LGN_ETAT;
    return false;
  }
  return true;
}

// Common part of the two bar kinds: bar, section, then the selector's kind.
void LGN_DEMANDE_BARRE(int barre, int TYPE_X, double X, int type, int code_selecteur, int& ier,
                       VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  QOR_G4_BARRES::G4_BAR_CHERCHER(barre, rang, ier, KB, false, false, std::nullopt, true);
  if (ier != 0) return;
  double XC = 0.0;
  if (!LOC_CALCUL_XC(TYPE_X, X, QOR_M5_BARRES::M5_BAR_LONGUEUR(rang, KB, WB), XC, ier)) return;
  if (type == LGN_AUCUNE) {
    ier = code_selecteur;
    return;
  }
  if (!LGN_ETAT_DEMANDE(ier)) return;
  W().TYPE_LGN = type;
  W().ID_BARRE_ETUDE = barre;
  W().X_ETUDE = XC;
  LOC_CALCUL_PTS_LIGNE(KB, WB);
}

}  // namespace

void QOR_LGN_REACTION_APR(int appui, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  QOR_G3_APPUIS::QOR_G3_APPUI_CHERCHER(appui, rang, ier, KB, true, QOR_M3_APPUIS::APPUI_RIGIDE,
                                       true);
  if (ier != 0 || !LGN_ETAT_DEMANDE(ier)) return;
  W().TYPE_LGN = LGN_REACTION;
  W().ID_APPUI_ETUDE = appui;
  LOC_CALCUL_PTS_LIGNE(KB, WB);
}

void QOR_LGN_DEPLA_NOEUD(int noeud, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(noeud, rang, ier, KB);
  if (ier != 0 || !LGN_ETAT_DEMANDE(ier)) return;
  W().TYPE_LGN = LGN_DEPLA_NOEUD;
  W().NUM_NOEUD_ETUDE = noeud;
  LOC_CALCUL_PTS_LIGNE(KB, WB);
}

void QOR_LGN_EFFORTS_BARRE(int barre, int TYPE_X, double X, int selecteur, int& ier,
                           VUES::VueK KB, VUES::VueV WB) {
  const int type = selecteur == 301 ? LGN_EFFORT_301 : selecteur == 300 ? LGN_EFFORT_300 : 0;
  LGN_DEMANDE_BARRE(barre, TYPE_X, X, type, 46070, ier, KB, WB);
}

void QOR_LGN_DEPLA_BARRE(int barre, int TYPE_X, double X, int selecteur, int& ier, VUES::VueK KB,
                         VUES::VueV WB) {
  const int type = selecteur == 200 ? LGN_DEPLA_200 : selecteur == 201 ? LGN_DEPLA_201 : 0;
  LGN_DEMANDE_BARRE(barre, TYPE_X, X, type, 46080, ier, KB, WB);
}

void QOR_LGN_INFO_POINTS(int& NB_PTS, std::span<int> TAB_NBRE_PTS,
                         std::span<int> TAB_DEB_PTS_BARRE, int& ier) {
  if (W().TYPE_LGN == LGN_AUCUNE) {
    ier = LGN_PAS_DE_LIGNE;
    return;
  }
  ier = 0;
  NB_PTS = 0;
  for (int i = 0; i < LGN_NB_BARRES(); ++i) {
    TAB_NBRE_PTS[std::size_t(i)] = W().GLB_TAB_NBRE_PTS[std::size_t(i)];
    TAB_DEB_PTS_BARRE[std::size_t(i)] = NB_PTS + 1;
    NB_PTS += W().GLB_TAB_NBRE_PTS[std::size_t(i)];
  }
}

namespace {

// The reads of the points need a line and a deck; their outputs are zeros
// otherwise.
bool LGN_ETAT_LECTURE(std::span<double> sortie, int& ier) {
  ier = W().TYPE_LGN == LGN_AUCUNE ? LGN_PAS_DE_LIGNE : W().PAS_LGN == 0.0 ? LGN_ETAT : 0;
  if (ier != 0) std::fill(sortie.begin(), sortie.end(), 0.0);
  return ier == 0;
}

// End offsets of a bar, DIM x 2 (column 1 origin, column 2 end).
std::array<double, 6> LGN_EXC(int barre, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 6> e{};
  QOR_M5_BARRES::M5_BAR_TAB_EXC(std::span(e).first(std::size_t(2 * QOR_M1_DIM_PB(KB))), barre, KB,
                                WB);
  return e;
}

// LOC_CURVILIGNE: the abscissae of deck bar i's points from the running S.
void LOC_CURVILIGNE(int i, double& S, std::span<double> TAB_S, int debut) {
  const int n = W().GLB_TAB_NBRE_PTS[std::size_t(i - 1)];
  if (n == 0) return;
  const auto x = LGN_COLONNE_X(i);
  const double signe = W().GLB_EXTREMITES_FIN[std::size_t(i - 1)] == 2 ? 1.0 : -1.0;
  for (int j = 0; j < n; ++j) TAB_S[std::size_t(debut - 1 + j)] = S + signe * (x[std::size_t(j)] - x[0]);
  S += signe * (x[std::size_t(n - 1)] - x[0]);
}

}  // namespace

void QOR_LGN_ABSCISSES_CURVILIGNES(std::span<double> TAB_S, int& ier, VUES::VueK KB,
                                   VUES::VueV WB) {
  if (!LGN_ETAT_LECTURE(TAB_S, ier)) return;
  const int dim = QOR_M1_DIM_PB(KB);
  double S = 0.0;
  int debut = 1;
  std::array<double, 3> exc_precedent{};
  for (int i = 1; i <= LGN_NB_BARRES(); ++i) {
    const std::array<double, 6> e = LGN_EXC(W().GLB_TAB_ID_BARRES[std::size_t(i - 1)], KB, WB);
    const int fin = W().GLB_EXTREMITES_FIN[std::size_t(i - 1)];
    if (i > 1) {
      // The near end along the deck: the origin when the bar runs with it.
      const int pres = fin == 2 ? 0 : dim;
      double d2 = 0.0;
      for (int d = 0; d < dim; ++d) {
        const double ecart = exc_precedent[std::size_t(d)] - e[std::size_t(pres + d)];
        d2 += ecart * ecart;
      }
      S += std::sqrt(d2);
    }
    LOC_CURVILIGNE(i, S, TAB_S, debut);
    const int loin = fin == 2 ? dim : 0;
    for (int d = 0; d < dim; ++d) exc_precedent[std::size_t(d)] = e[std::size_t(loin + d)];
    debut += W().GLB_TAB_NBRE_PTS[std::size_t(i - 1)];
  }
}

void QOR_LGN_SENS_BARRES(std::span<char> LE_LONG, int& ier) {
  ier = W().PAS_LGN == 0.0 ? LGN_ETAT : 0;
  if (ier != 0) return;
  const std::size_t n = std::min(LE_LONG.size(), W().GLB_EXTREMITES_FIN.size());
  for (std::size_t i = 0; i < n; ++i) LE_LONG[i] = W().GLB_EXTREMITES_FIN[i] == 2;
}

void QOR_LGN_COORDONNEES(std::span<double> TAB_COORDS, int& ier, VUES::VueK KB, VUES::VueV WB) {
  if (!LGN_ETAT_LECTURE(TAB_COORDS, ier)) return;
  const int dim = QOR_M1_DIM_PB(KB);
  std::size_t colonne = 0;
  for (int i = 1; i <= LGN_NB_BARRES(); ++i) {
    // LOC_COORDONNEES: base point = origin node + origin offset, then along
    // the cosines stored at activation.
    const int b = W().GLB_TAB_ID_BARRES[std::size_t(i - 1)];
    std::array<int, 2> r{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(r, b, KB);
    std::array<double, 3> X1{}, c_dir{};
    QOR_M2_NOEUDS::M2_NOEUD_COORDS(std::span(X1).first(std::size_t(dim)), r[0], KB, WB);
    QOR_M5_BARRES::M5_BAR_LIRE_C_DIR(b, std::span(c_dir).first(std::size_t(dim)), KB, WB);
    const std::array<double, 6> e = LGN_EXC(b, KB, WB);
    const auto x = LGN_COLONNE_X(i);
    for (int j = 0; j < W().GLB_TAB_NBRE_PTS[std::size_t(i - 1)]; ++j, ++colonne)
      for (int d = 0; d < dim; ++d)
        TAB_COORDS[colonne * std::size_t(dim) + std::size_t(d)] =
            X1[std::size_t(d)] + e[std::size_t(d)] + x[std::size_t(j)] * c_dir[std::size_t(d)];
  }
}

// ---- ordinates ----------------------------------------------------------------------

namespace {

// The unit load of the reciprocal action on the study bar, and the end
// state of that bar held at both ends under it.
struct ChargeEtude {
  int type = 0;                      // 1001 unit force, 1003 unit imposed deformation; 0 none
  std::array<double, 1> XC{};        // its abscissa
  std::array<double, 6> CH_LOC{};    // its components in the bar's axes
  std::array<double, 12> FE_EB{};    // fixed-end reactions, NDL x 2
  std::array<double, 2> R0YZ_EB{};   // ordinary bar: origin rotations of the held state
  std::array<double, 12> VGYZ_EB{};  // bar on elastic foundation: origin states, 6 x 2
};

// A result group decoded from its selector.
struct GroupeLgn {
  bool OK_TAB_D = false;  // needs the displacement tables
  bool OK_TAB_U = false;  // needs the effort-type tables
  int SEL_DEPLA = 200;
  int SEL_EFFORT = 0;
};

// LOC_INIT_GROUPE: false for a selector that is not one of the four.
bool LOC_INIT_GROUPE(int selecteur, std::span<const bool> dirs, GroupeLgn& g) {
  const bool un = std::any_of(dirs.begin(), dirs.end(), [](bool b) { return b; });
  switch (selecteur) {
    case GRP_DEPLA_LOCAL: g = {un, false, 200, 0}; return true;
    case GRP_DEPLA_GLOBAL: g = {un, false, 201, 0}; return true;
    case GRP_EFFORT_301: g = {false, un, 200, 301}; return true;
    case GRP_EFFORT_300: g = {false, un, 200, 300}; return true;
    default: return false;
  }
}

// LOC_CHARGEMENT_BARRE_ETU: the unit load on the study bar for component
// RANG of a line of kind `type`: an imposed unit deformation for an effort
// line (sign: +1 for the bending components 5 and NDL with selector 301, -1
// otherwise), a unit force for a displacement line (in the bar's axes for
// 200, the global unit vector turned into the bar's axes for 201).
void LOC_CHARGEMENT_BARRE_ETU(int type, int RANG, ChargeEtude& c, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  c.XC[0] = W().X_ETUDE;
  c.CH_LOC.fill(0.0);
  const std::size_t r = std::size_t(RANG - 1);
  switch (type) {
    case LGN_EFFORT_301:
      c.type = 1003;
      c.CH_LOC[r] = (RANG == 5 || RANG == ndl) ? 1.0 : -1.0;
      break;
    case LGN_EFFORT_300:
      c.type = 1003;
      c.CH_LOC[r] = -1.0;
      break;
    case LGN_DEPLA_200:
      c.type = 1001;
      c.CH_LOC[r] = 1.0;
      break;
    default: {
      c.type = 1001;
      std::array<double, 6> ch_glb{};
      ch_glb[r] = 1.0;
      QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_LOC(TAB2<double>(c.CH_LOC.data(), ndl, 1),
                                                 W().ID_BARRE_ETUDE,
                                                 TAB2<const double>(ch_glb.data(), ndl, 1), KB, WB);
      break;
    }
  }
}

// The reciprocal action of one line: nodal forces in global axes on one node
// or on the study bar's two, and the unit load on the study bar.
struct ActionLgn {
  ChargeEtude c;
  std::array<double, 12> FN_GLB{};  // NDL x 1 or 2
  std::array<std::int32_t, 2> rangs{};
  std::size_t nb_noeuds = 1;
  std::span<const std::int32_t> noeuds() const { return std::span(rangs).first(nb_noeuds); }
  std::span<const double> forces(int ndl) const {
    return std::span(FN_GLB).first(nb_noeuds * std::size_t(ndl));
  }
};

// LOC_ACTION: the reciprocal action of component RANG of a line of kind
// `type`; false with ier set (43060, 100, 48090) when there is none, or
// (45030) when the global stiffness was never built.
bool LOC_ACTION(int type, int RANG, ActionLgn& a, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  const std::size_t r = std::size_t(RANG - 1);
  ChargeEtude& c = a.c;
  c.type = 0;
  switch (type) {
    case LGN_REACTION: {
      std::array<bool, 6> bloquees{};
      QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(std::span(bloquees).first(std::size_t(ndl)),
                                           W().ID_APPUI_ETUDE, KB);
      if (!bloquees[r]) {
        ier = QOR_G7_CHARGES::G7_DIRECTION_LIBRE;
        return false;
      }
      a.rangs[0] = QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(W().ID_APPUI_ETUDE, KB);
      // Through the support's penalty spring: a displacement of about -1.
      a.FN_GLB[r] = -QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
      break;
    }
    case LGN_DEPLA_NOEUD:
      a.rangs[0] = W().NUM_NOEUD_ETUDE;
      a.FN_GLB[r] = 1.0;
      break;
    case LGN_EFFORT_301:
    case LGN_EFFORT_300:
    case LGN_DEPLA_200:
    case LGN_DEPLA_201: {
      LOC_CHARGEMENT_BARRE_ETU(type, RANG, c, KB, WB);
      const std::span<const double> ch(c.CH_LOC.data(), std::size_t(ndl));
      const std::span<double> fe(c.FE_EB.data(), std::size_t(2 * ndl));
      switch (QOR_C0_CARAS::C0_BAR_FAMILLE(W().ID_BARRE_ETUDE, KB)) {
        case QOR_C0_CARAS::FAMILLE_ORDINAIRE:
          QOR_R2_BARRES::R2_BAR_REACTIONS_EB(W().ID_BARRE_ETUDE, c.type, c.XC, ch, fe, c.R0YZ_EB, KB, WB);
          break;
        case QOR_C0_CARAS::FAMILLE_PSE:
          QOR_R3_PSE::R3_PSE_REACTIONS_EB(W().ID_BARRE_ETUDE, c.type, c.XC, ch, fe, c.VGYZ_EB, KB, WB);
          break;
        default:  // special bar, or a bar without family: no unit load
          ier = LGN_BARRE_ETUDE_SPECIALE;
          return false;
      }
      std::array<double, 12> fn{};
      QOR_ROTB_BARRES::ROTB_FE_VERS_GLB(TAB2<double>(fn.data(), ndl, 2), W().ID_BARRE_ETUDE,
                                        TAB2<const double>(c.FE_EB.data(), ndl, 2), KB, WB);
      for (int k = 0; k < 2 * ndl; ++k) a.FN_GLB[std::size_t(k)] = -fn[std::size_t(k)];
      QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(a.rangs, W().ID_BARRE_ETUDE, KB);
      a.nb_noeuds = 2;
      break;
    }
    default:
      ier = LGN_PAS_DE_LIGNE;
      return false;
  }
  // Without a built stiffness there is nothing to solve on: the solve would
  // answer success and every ordinate would read 0.
  using namespace QOR_M1_STRUCTURE;
  if (KB.lire(D_BLOC_K + BM_CAP_2ND_MEMBRE) < std::max(QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(KB), 1)) {
    ier = QOR_M6_MATRICE::M6_K_SANS_SECOND_MEMBRE;
    return false;
  }
  return true;
}

// The action as K's right-hand side.
void LOC_SECOND_MEMBRE_K(const ActionLgn& a, VUES::VueK KB, VUES::VueV WA) {
  QOR_M6_MATRICE::M6_MAT_K_MAZ_SECOND_MEMBRE(KB, WA);
  QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_TAB_VECTS(a.noeuds(), a.forces(QOR_M1_NDL(KB)), KB, WA);
}

// The same right-hand side in a vector of its own (NEQ values), by the same
// operations.
void LOC_SECOND_MEMBRE(const ActionLgn& a, std::span<double> v, VUES::VueK KB) {
  std::fill(v.begin(), v.end(), 0.0);
  const int ndl = QOR_M1_NDL(KB);
  MAT_SYM_CIEL::MAT_SYM_ASSEMBLE_TAB_VECTS(a.noeuds(), ndl, a.forces(ndl), v);
}

// The solution at the nodes of rangs (NDL x nodes): from K's right-hand side
// when `solution` is empty, else from that vector.
void LOC_LIRE_DN(std::span<const double> solution, std::span<const std::int32_t> rangs,
                 std::span<double> dn, VUES::VueK KB, VUES::VueV WA) {
  if (solution.empty()) {
    QOR_M6_MATRICE::GEN_MAT_TAB_DN(dn, rangs, KB, WA);
    return;
  }
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  for (std::size_t i = 0; i < rangs.size(); ++i)
    for (std::size_t d = 0; d < ndl; ++d)
      dn[i * ndl + d] = solution[ndl * std::size_t(rangs[i] - 1) + d];
}

// Multiplier of row r (1-based) of the effort-type ordinates of an ordinary
// bar: 1/(E or G) times the inverse section constant of that component.
double LGN_FACTEUR(int type_pb, int r, double inv_E, double inv_G, const std::array<double, 7>& inv) {
  enum { SX, SY, SZ, IX, IY, IZ };
  switch (type_pb) {
    case QOR_TYPE_PB::PB_PLAN: {
      const double f[3] = {inv_E * inv[SX], inv_G * inv[SY], inv_E * inv[IZ]};
      return f[r - 1];
    }
    case QOR_TYPE_PB::PB_GRILLE: {
      const double f[3] = {inv_G * inv[IX], inv_G * inv[SZ], inv_E * inv[IY]};
      return f[r - 1];
    }
    default: {
      const double f[6] = {inv_E * inv[SX], inv_G * inv[SY], inv_G * inv[SZ],
                           inv_G * inv[IX], inv_E * inv[IY], inv_E * inv[IZ]};
      return f[r - 1];
    }
  }
}

// The end forces of an ordinary bar from its end displacements (bar axes).
struct ForcesDE {
  std::array<double, 12> fe_de{};
  std::array<double, 2> r0yz{};
  std::span<const double> fe(int ndl) const { return std::span(fe_de.data(), std::size_t(2 * ndl)); }
};

// LOC_BAR_TAB_D: displacements of an ordinary bar at its points (bar axes),
// from its end displacements and end forces f, plus the held state of the
// unit load on the study bar. loi and moments: the bar's constant law and
// its moments at the points, when it has that law.
void LOC_BAR_TAB_D(int barre, std::span<const double> DE_LOC, const ForcesDE& f, int type_chg,
                   const ChargeEtude& c, std::span<const double> xs, TAB2<double> TAB_D,
                   const QOR_C1_CONST::LOI_BARRE* loi,
                   std::span<const QOR_C1_CONST::C1_MOMENTS_BRESSE> moments, VUES::VueK KB,
                   VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  const std::span<const double> fe = f.fe(ndl);
  const std::array<double, 2>& r0yz = f.r0yz;
  const std::span<double> D(TAB_D.d, std::size_t(ndl) * xs.size());
  QOR_R2_BARRES::R2_BAR_DEPLA_POINTS_DE(D, barre, DE_LOC, xs, fe, r0yz, KB, WB, loi, moments);
  if (type_chg != 0)
    QOR_R2_BARRES::R2_BAR_AJOUTER_DEPLA_POINTS_EB(D, barre, type_chg, c.XC,
                                                  std::span(c.CH_LOC.data(), std::size_t(ndl)), xs,
                                                  std::span(c.FE_EB.data(), std::size_t(2 * ndl)),
                                                  c.R0YZ_EB, KB, WB);
}

// LOC_BAR_TAB_U: effort-type ordinates of an ordinary bar: minus each effort
// divided by the bar's stiffness for it at the point (a generalised strain).
void LOC_BAR_TAB_U(int barre, const ForcesDE& forces, int type_chg, const ChargeEtude& c,
                   std::span<const double> xs, TAB2<double> TAB_U, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const std::span<const double> fe = forces.fe(ndl);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(barre, KB, WB);
  double inv_E = 0.0, inv_G = 0.0;
  QOR_M5_BARRES::M5_BAR_LIRE_MODULES(barre, inv_E, inv_G, KB, WB);
  std::array<double, 6> f{};
  const std::span<double> fv(f.data(), std::size_t(ndl));
  for (std::size_t j = 0; j < xs.size(); ++j) {
    const int col = int(j) + 1;
    QOR_R2_BARRES::R2_BAR_EFFORT_POINT_DE(fv, L, fe, xs[j], KB);
    for (int k = 1; k <= ndl; ++k) TAB_U(k, col) = f[std::size_t(k - 1)];
    if (type_chg != 0) {
      QOR_R2_BARRES::R2_BAR_EFFORT_POINT_EB(fv, L, type_chg, c.XC,
                                            std::span(c.CH_LOC.data(), std::size_t(ndl)), xs[j],
                                            std::span(c.FE_EB.data(), std::size_t(2 * ndl)), KB);
      for (int k = 1; k <= ndl; ++k) TAB_U(k, col) += f[std::size_t(k - 1)];
    }
    std::array<double, 7> inv{};
    int ier_x = 0;  // the points always lie on the bar
    QOR_G4_BARRES::QOR_G4_BAR_INV_CARAS_DE_X(barre, xs[j], inv, ier_x, KB, WB);
    for (int k = 1; k <= ndl; ++k) TAB_U(k, col) *= -LGN_FACTEUR(type_pb, k, inv_E, inv_G, inv);
  }
}

// LOC_PSE_TABS: both tables of a bar on elastic foundation, the effort rows
// scaled by the whole bar's flexibilities and the shear rows set to 0 (the
// foundation element has no shear deformation).
void LOC_PSE_TABS(int barre, std::span<const double> DE_LOC, int type_chg, const ChargeEtude& c,
                  std::span<const double> xs, TAB2<double> TAB_D, TAB2<double> TAB_U,
                  VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  const std::size_t n = xs.size();
  QOR_R3_PSE::R3_PSE_LGN(barre, DE_LOC, type_chg, c.XC,
                         std::span(c.CH_LOC.data(), std::size_t(ndl)), c.VGYZ_EB, xs,
                         std::span(TAB_D.d, n * std::size_t(ndl)),
                         std::span(TAB_U.d, n * std::size_t(ndl)), KB, WB);
  double flex0 = 0.0, axial0 = 0.0, flex1 = 0.0, axial1 = 0.0;
  QOR_C4_PSE::C4_PSE_CARAS(barre, 0, flex0, axial0, KB, WB);
  // Row factors: plane frame (1/ES, 0, 1/EIz); grid (1/GIx, 0, 1/EIy); space
  // frame (1/ES, 0, 0, 1/GIx, 1/EIy, 1/EIz).
  std::array<double, 6> facteur{};
  if (ndl == 3) {
    facteur = {axial0, 0.0, flex0};
  } else {
    QOR_C4_PSE::C4_PSE_CARAS(barre, 1, flex1, axial1, KB, WB);
    facteur = {axial0, 0.0, 0.0, axial1, flex1, flex0};
  }
  for (std::size_t j = 1; j <= n; ++j)
    for (int k = 1; k <= ndl; ++k) TAB_U(k, int(j)) *= -facteur[std::size_t(k - 1)];
}

// LOC_RESULTATS: rows of one bar's table into a group's lines from point p;
// with SEL_DEPLA 201 the columns are first turned into global axes, in the
// call's scratch `global` (NDL x points of the bar at least).
void LOC_RESULTATS(int barre, const GroupeLgn& g, std::span<const bool> dirs, TAB2<const double> T,
                   const LignesGroupe& lignes, int p, std::span<double> global, VUES::VueK KB,
                   VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  const int n = T.n2;
  const double* ts = T.d;
  if (g.SEL_DEPLA == 201) {
    assert(global.size() >= std::size_t(ndl) * std::size_t(n));
    QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_GLB(TAB2<double>(global.data(), ndl, n), barre, T, KB,
                                               WB);
    ts = global.data();
  }
  for (int k = 1; k <= std::min(ndl, 6); ++k) {
    if (!dirs[std::size_t(k - 1)]) continue;
    const auto ligne = lignes[std::size_t(k - 1)];
    for (int j = 1; j <= n; ++j)
      ligne[std::size_t(p + j - 2)] = ts[std::size_t((k - 1) + (j - 1) * ndl)];
  }
  if (g.SEL_EFFORT == 300) {
    const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
    const int k = type_pb == QOR_TYPE_PB::PB_GRILLE ? 3 : type_pb == QOR_TYPE_PB::PB_ESPACE ? 5 : 0;
    if (k > 0 && dirs[std::size_t(k - 1)])
      for (int j = 1; j <= n; ++j) lignes[std::size_t(k - 1)][std::size_t(p + j - 2)] *= -1.0;
  }
}

// Column i (1-based) of the kept moments and of their abscissae.
std::span<QOR_C1_CONST::C1_MOMENTS_BRESSE> LGN_COLONNE_MOMENTS(int i) {
  return std::span(W().LGN_MOMENTS).subspan(std::size_t(i - 1) * std::size_t(W().NB_MAX_PTS_BARRE),
                                        std::size_t(W().NB_MAX_PTS_BARRE));
}
std::span<double> LGN_COLONNE_X_MOMENTS(int i) {
  return std::span(W().LGN_X_MOMENTS).subspan(std::size_t(i - 1) * std::size_t(W().NB_MAX_PTS_BARRE),
                                          std::size_t(W().NB_MAX_PTS_BARRE));
}

// Column i (1-based) of the kept coefficients and of their abscissae.
std::span<double> LGN_COLONNE_COEFS(int i) {
  const std::size_t nc = 2 * std::size_t(W().LGN_NDL_COEFS);
  const std::size_t taille = std::size_t(W().NB_MAX_PTS_BARRE) * nc * nc;
  return std::span(W().LGN_COEFS).subspan(std::size_t(i - 1) * taille, taille);
}
std::span<double> LGN_COLONNE_X_COEFS(int i) {
  return std::span(W().LGN_X_COEFS).subspan(std::size_t(i - 1) * std::size_t(W().NB_MAX_PTS_BARRE),
                                        std::size_t(W().NB_MAX_PTS_BARRE));
}

// The two result groups of a request.
struct GroupesLgn {
  GroupeLgn A, B;
  std::span<const bool> DIRS_A, DIRS_B;
};

// The ordinates a line writes at each point, in order: group (0 A, 1 B)
// and component (1-based), as LOC_RESULTATS writes them.
struct SortiesLgn {
  std::size_t nb = 0;
  std::array<std::pair<int, int>, 12> r{};
};
SortiesLgn LGN_SORTIES(const GroupesLgn& g, int ndl) {
  SortiesLgn s;
  for (int groupe = 0; groupe < 2; ++groupe) {
    const GroupeLgn& G = groupe == 0 ? g.A : g.B;
    const std::span<const bool> dirs = groupe == 0 ? g.DIRS_A : g.DIRS_B;
    if (!G.OK_TAB_D && !G.OK_TAB_U) continue;
    for (int k = 1; k <= std::min(ndl, 6); ++k)
      if (dirs[std::size_t(k - 1)]) s.r[s.nb++] = {groupe, k};
  }
  return s;
}

// LOC_ORDONNEES_BARRE: deck bar i's ordinates of one line by its tables,
// from its nodes' displacements dn (global axes, NDL x 2), written into the
// groups' lines from point p; `tables` (3 NDL x NB_MAX_PTS_BARRE values) the
// tables' scratch. 0, or 48120 for a bar without ordinates (nothing written).
int LOC_ORDONNEES_BARRE(int i, std::span<const double> dn, int type_chg, const ChargeEtude& c,
                        const GroupesLgn& g, const LignesGroupe& lignes_A, const LignesGroupe& lignes_B,
                        int p, std::span<double> tables, VUES::VueK KB, VUES::VueV WB) {
  const TravailLgn& w = W();
  const std::size_t k = std::size_t(i - 1);
  const int ndl = QOR_M1_NDL(KB);
  const GroupeLgn &A = g.A, &B = g.B;
  const int barre = w.GLB_TAB_ID_BARRES[k];
  const int n = w.GLB_TAB_NBRE_PTS[k];
  const std::size_t taille = std::size_t(ndl) * std::size_t(w.NB_MAX_PTS_BARRE);
  std::array<double, 12> de{};
  QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(de.data(), ndl, 2), barre,
                                    TAB2<const double>(dn.data(), ndl, 2), KB, WB);
  const std::span<const double> DE_LOC(de.data(), std::size_t(2 * ndl));
  const std::span<const double> xs = LGN_COLONNE_X(i).first(std::size_t(n));
  const TAB2<double> D(tables.data(), ndl, n), U(tables.data() + taille, ndl, n);
  const std::span<double> global = tables.subspan(2 * taille, taille);  // a table turned into global axes
  switch (w.LGN_FAMILLES[k]) {
    case QOR_C0_CARAS::FAMILLE_ORDINAIRE: {
      const bool constante = w.LGN_CONSTANTE[k] != 0;
      ForcesDE f;
      QOR_R2_BARRES::R2_REACTIONS_DE(w.LGN_RAIDEURS[k], DE_LOC,
                                     std::span(f.fe_de.data(), std::size_t(2 * ndl)), f.r0yz);
      if (A.OK_TAB_D || B.OK_TAB_D)
        LOC_BAR_TAB_D(barre, DE_LOC, f, type_chg, c, xs, D, constante ? &w.LGN_LOIS[k] : nullptr,
                      constante ? LGN_COLONNE_MOMENTS(i).first(std::size_t(n))
                                : std::span<QOR_C1_CONST::C1_MOMENTS_BRESSE>{},
                      KB, WB);
      if (A.OK_TAB_U || B.OK_TAB_U) LOC_BAR_TAB_U(barre, f, type_chg, c, xs, U, KB, WB);
      break;
    }
    case QOR_C0_CARAS::FAMILLE_PSE:
      LOC_PSE_TABS(barre, DE_LOC, type_chg, c, xs, D, U, KB, WB);
      break;
    default:  // special bars (and bars without a family) give no ordinates
      return LGN_FAMILLE;
  }
  if (A.OK_TAB_D) LOC_RESULTATS(barre, A, g.DIRS_A, D, lignes_A, p, global, KB, WB);
  if (A.OK_TAB_U) LOC_RESULTATS(barre, A, g.DIRS_A, U, lignes_A, p, global, KB, WB);
  if (B.OK_TAB_D) LOC_RESULTATS(barre, B, g.DIRS_B, D, lignes_B, p, global, KB, WB);
  if (B.OK_TAB_U) LOC_RESULTATS(barre, B, g.DIRS_B, U, lignes_B, p, global, KB, WB);
  return 0;
}

// Whether lines are read through the kept coefficients (else every bar by
// its tables, to compare a run's results both ways): QOR_LGN_FIXER_COEFFICIENTS.
bool LGN_COEFFICIENTS = true;

using CleCoefs = std::array<double, LGN_NB_CLE_COEFS>;

// The inputs of deck bar i's coefficients as key values: the bar, the
// request's groups, the key of its law (moduli, length, section constants)
// and hinges, its axes and eccentricities (the points' abscissae are
// compared apart).
CleCoefs LGN_CLE_COEFFICIENTS(int i, const GroupesLgn& g, VUES::VueK KB, VUES::VueV WB) {
  const TravailLgn& w = W();
  const std::size_t k = std::size_t(i - 1);
  const int barre = w.GLB_TAB_ID_BARRES[k];
  const int ndl = QOR_M1_NDL(KB);
  CleCoefs cle;  // filled in order, its tail set to 0 at the end
  std::size_t m = 0;
  const auto mettre = [&](double v) {
    assert(m < cle.size());
    cle[m++] = v;
  };
  const auto mettre_tout = [&](const auto& valeurs) {
    for (const double v : valeurs) mettre(v);
  };
  mettre(barre);
  mettre(ndl);
  for (int groupe = 0; groupe < 2; ++groupe) {
    const GroupeLgn& G = groupe == 0 ? g.A : g.B;
    const std::span<const bool> dirs = groupe == 0 ? g.DIRS_A : g.DIRS_B;
    mettre(G.OK_TAB_D);
    mettre(G.OK_TAB_U);
    mettre(G.SEL_DEPLA);
    mettre(G.SEL_EFFORT);
    for (int d = 0; d < std::min(ndl, 6); ++d) mettre(dirs[std::size_t(d)]);
  }
  mettre_tout(w.LGN_CLE_RAIDEURS[k]);  // the law's and the hinges', which make the stiffness terms
  const QOR_ROTB_BARRES::ROTB_REPERE repere = QOR_ROTB_BARRES::ROTB_LIRE_REPERE(barre, KB, WB);
  mettre(repere.rotation.type_pb);
  mettre(repere.rotation.n);
  mettre_tout(repere.rotation.vers_loc);
  mettre(repere.dim);
  mettre_tout(repere.exc);
  std::fill(cle.begin() + std::ptrdiff_t(m), cle.end(), 0.0);
  return cle;
}

// LOC_PREPARER_COEFFICIENTS: deck bar i's coefficients for the request in
// progress, when its lines are linear in its nodes' displacements (an
// ordinary bar of the constant law without the study section of a bar
// kind): kept from before when made from the same inputs to the bit, else
// made by its tables on each unit displacement in turn.
void LOC_PREPARER_COEFFICIENTS(int i, const GroupesLgn& g, VUES::VueK KB, VUES::VueV WB) {
  TravailLgn& w = W();
  const std::size_t k = std::size_t(i - 1);
  w.LGN_COEFS_PRETS[k] = 0;
  const int barre = w.GLB_TAB_ID_BARRES[k];
  if (!LGN_COEFFICIENTS || w.LGN_COEFS.empty() || !w.LGN_CONSTANTE[k] ||
      (w.TYPE_LGN >= LGN_EFFORT_301 && barre == w.ID_BARRE_ETUDE))
    return;
  const int n = w.GLB_TAB_NBRE_PTS[k];
  const auto xs = LGN_COLONNE_X(i).first(std::size_t(n));
  const auto xc = LGN_COLONNE_X_COEFS(i).first(std::size_t(n));
  const CleCoefs cle = LGN_CLE_COEFFICIENTS(i, g, KB, WB);
  w.LGN_COEFS_PRETS[k] = 1;
  if (w.LGN_NB_COEFS[k] == n && std::memcmp(cle.data(), w.LGN_CLE_COEFS[k].data(), sizeof cle) == 0 &&
      std::memcmp(xs.data(), xc.data(), xs.size() * sizeof(double)) == 0)
    return;
  const int ndl = QOR_M1_NDL(KB);
  const std::size_t nc = 2 * std::size_t(ndl);
  const SortiesLgn s = LGN_SORTIES(g, ndl);
  const std::size_t nmax = std::size_t(w.NB_MAX_PTS_BARRE);
  std::array<LignesGroupe, 2> t;
  for (std::size_t groupe = 0; groupe < 2; ++groupe)
    for (std::size_t d = 0; d < 6; ++d)
      t[groupe][d] = std::span(w.LGN_LIGNES_COEFS).subspan((groupe * 6 + d) * nmax, nmax);
  const auto coefs = LGN_COLONNE_COEFS(i);
  const ChargeEtude sans_charge{};
  for (std::size_t e = 0; e < nc; ++e) {
    std::array<double, 12> dn{};
    dn[e] = 1.0;
    LOC_ORDONNEES_BARRE(i, std::span(dn).first(nc), 0, sans_charge, g, t[0], t[1], 1, w.LGN_TABLES_COEFS,
                        KB, WB);
    for (std::size_t r = 0; r < s.nb; ++r)
      std::copy_n(t[std::size_t(s.r[r].first)][std::size_t(s.r[r].second - 1)].begin(), n,
                  coefs.begin() + std::ptrdiff_t((r * nc + e) * std::size_t(n)));
  }
  // The terms of 0 coefficients at every point are left out, the others
  // packed in order.
  std::array<std::uint16_t, 12>& termes = w.LGN_TERMES_COEFS[k];
  termes.fill(0);
  std::size_t m = 0;
  for (std::size_t r = 0; r < s.nb; ++r)
    for (std::size_t e = 0; e < nc; ++e) {
      const auto a = coefs.subspan((r * nc + e) * std::size_t(n), std::size_t(n));
      if (std::all_of(a.begin(), a.end(), [](double v) { return v == 0.0; })) continue;
      termes[r] = std::uint16_t(termes[r] | (1u << e));
      std::memmove(coefs.data() + m++ * std::size_t(n), a.data(), a.size() * sizeof(double));
    }
  w.LGN_CLE_COEFS[k] = cle;
  std::copy(xs.begin(), xs.end(), xc.begin());
  w.LGN_NB_COEFS[k] = n;
}

// LOC_PREPARER_POINTS: the node ranks, family and stiffness terms of every
// deck bar (kept for the constant law while its law and hinges hold); for
// every deck bar of the constant law, its law read and its moments at the
// line's points, made again only when the law or an abscissa differs by a
// bit from what they were made for; then its coefficients.
void LOC_PREPARER_POINTS(const GroupesLgn& g, VUES::VueK KB, VUES::VueV WB) {
  TravailLgn& w = W();
  for (int i = 1; i <= LGN_NB_BARRES(); ++i) {
    const std::size_t k = std::size_t(i - 1);
    const int b = w.GLB_TAB_ID_BARRES[k];
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(w.LGN_RANGS[k], b, KB);
    w.LGN_FAMILLES[k] = QOR_C0_CARAS::C0_BAR_FAMILLE(b, KB);
    w.LGN_CONSTANTE[k] = w.LGN_FAMILLES[k] == QOR_C0_CARAS::FAMILLE_ORDINAIRE &&
                         QOR_M5_BARRES::M5_BAR_FORME(b, KB) == QOR_M5_BARRES::FORME_CONSTANTE;
    w.LGN_COEFS_PRETS[k] = 0;
    if (!w.LGN_CONSTANTE[k]) {
      w.LGN_CLE_RAIDEURS[k][0] = -1.0;
      if (w.LGN_FAMILLES[k] == QOR_C0_CARAS::FAMILLE_ORDINAIRE)
        w.LGN_RAIDEURS[k] = QOR_R2_BARRES::R2_BAR_RAIDEURS_DE(b, KB, WB);
      continue;
    }
    const QOR_C1_CONST::LOI_BARRE& loi = w.LGN_LOIS[k] = QOR_C1_CONST::C1_CONST_LOI(b, KB, WB);
    const CleLoi cle = QOR_C1_CONST::C1_CLE<0>(loi);
    // The stiffness terms of a bar of the constant law read only its law
    // and its hinges: made again when one of them differs by a bit.
    std::array<double, QOR_C1_CONST::C1_CLE_LOI + 2> cle_r = QOR_C1_CONST::C1_CLE<2>(loi);
    int ao = 0, ae = 0;
    QOR_M5_BARRES::M5_BAR_LIRE_INDICES_ARTS(b, ao, ae, KB);
    cle_r[QOR_C1_CONST::C1_CLE_LOI] = double(ao);
    cle_r[QOR_C1_CONST::C1_CLE_LOI + 1] = double(ae);
    if (std::memcmp(cle_r.data(), w.LGN_CLE_RAIDEURS[k].data(), sizeof cle_r) != 0) {
      w.LGN_RAIDEURS[k] = QOR_R2_BARRES::R2_BAR_RAIDEURS_DE(b, KB, WB);
      w.LGN_CLE_RAIDEURS[k] = cle_r;
    }
    const int n = w.GLB_TAB_NBRE_PTS[k];
    const auto xs = LGN_COLONNE_X(i).first(std::size_t(n));
    const auto xm = LGN_COLONNE_X_MOMENTS(i).first(std::size_t(n));
    const std::size_t octets = xs.size() * sizeof(double);
    if (w.LGN_NB_MOMENTS[k] != n || std::memcmp(cle.data(), w.LGN_CLE_LOI[k].data(), sizeof cle) != 0 ||
        std::memcmp(xs.data(), xm.data(), octets) != 0) {
      const auto m = LGN_COLONNE_MOMENTS(i);
      for (std::size_t j = 0; j < xs.size(); ++j)
        m[j] = QOR_C1_CONST::C1_CONST_MOMENTS_BRESSE(loi, loi.L, xs[j]);
      std::copy(xs.begin(), xs.end(), xm.begin());
      w.LGN_CLE_LOI[k] = cle;
      w.LGN_NB_MOMENTS[k] = n;
    }
    LOC_PREPARER_COEFFICIENTS(i, g, KB, WB);
  }
}

// v[j] = sum of a_e[j] dn[e] over the displacements e of `termes` (bit e),
// in the order of e, a_e the next n coefficients of a (advanced past them),
// for the n points j of a bar; 0 without a term.
void LGN_COMBINER(const double*& a, std::uint16_t termes, std::span<const double> dn, std::size_t n,
                  double* __restrict v) {
  bool premier = true;
  for (std::size_t e = 0; e < dn.size(); ++e) {
    if (!(termes & (1u << e))) continue;
    const double* __restrict ae = a;
    const double d = dn[e];
    if (premier)
      for (std::size_t j = 0; j < n; ++j) v[j] = ae[j] * d;
    else
      for (std::size_t j = 0; j < n; ++j) v[j] += ae[j] * d;
    premier = false;
    a += n;
  }
  if (premier) std::fill(v, v + n, 0.0);
}

// LOC_ORDONNEES: every deck bar's ordinates of one line written into its
// groups, the nodes' displacements read from `solution` (K's right-hand
// side when empty): by the bar's kept coefficients where they serve, else
// by its tables; 0, or 48120 at the first deck bar without ordinates (the
// lines of the bars before it written). Reads the kernel zone and the
// module's deck only: lines of one request may run side by side.
int LOC_ORDONNEES(const LigneDemandee& l, const ChargeEtude& c, const GroupesLgn& g,
                  std::span<const double> solution, VUES::VueK KB, VUES::VueV WB, VUES::VueV WA) {
  const TravailLgn& w = W();
  const int ndl = QOR_M1_NDL(KB);
  const std::size_t nc = 2 * std::size_t(ndl);
  const SortiesLgn s = LGN_SORTIES(g, ndl);
  std::vector<double> tables;  // the tables' scratch, taken at the first bar that needs it
  int p = 1;
  for (int i = 1; i <= LGN_NB_BARRES(); ++i) {
    const std::size_t k = std::size_t(i - 1);
    const int barre = w.GLB_TAB_ID_BARRES[k];
    const int n = w.GLB_TAB_NBRE_PTS[k];
    std::array<double, 12> dn{};
    LOC_LIRE_DN(solution, w.LGN_RANGS[k], std::span(dn).first(nc), KB, WA);
    const int type_chg = barre == w.ID_BARRE_ETUDE ? c.type : 0;
    if (type_chg == 0 && w.LGN_COEFS_PRETS[k]) {
      const double* a = LGN_COLONNE_COEFS(i).data();
      for (std::size_t r = 0; r < s.nb; ++r) {
        double* const v = (s.r[r].first == 0 ? l.LGN_A : l.LGN_B)[std::size_t(s.r[r].second - 1)].data() + (p - 1);
        LGN_COMBINER(a, w.LGN_TERMES_COEFS[k][r], std::span(dn).first(nc), std::size_t(n), v);
      }
    } else {
      if (tables.empty()) tables.assign(3 * std::size_t(ndl) * std::size_t(w.NB_MAX_PTS_BARRE), 0.0);
      const int code = LOC_ORDONNEES_BARRE(i, std::span(dn).first(nc), type_chg, c, g, l.LGN_A, l.LGN_B, p,
                                           tables, KB, WB);
      if (code != 0) return code;
    }
    p += n;
  }
  return 0;
}

// A line of kind `type` stands on the requested line's points.
bool LOC_MEMES_POINTS(int type) {
  if (W().TYPE_LGN >= LGN_EFFORT_301) return type >= LGN_EFFORT_301 && type <= LGN_DEPLA_201;
  return type == W().TYPE_LGN;
}

// LOC_ACTIONS: the actions of the lines in order, up to the first that
// fails (its code in ier_arret); returns how many there are.
std::size_t LOC_ACTIONS(std::span<const LigneDemandee> lignes, std::vector<ActionLgn>& actions,
                        int& ier_arret, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_NDL(KB);
  ier_arret = 0;
  std::size_t m = 0;
  for (; m < lignes.size(); ++m) {
    const LigneDemandee& l = lignes[m];
    if (!LOC_MEMES_POINTS(l.TYPE)) {
      ier_arret = LGN_ETAT;
      break;
    }
    if (l.RANG < 1 || l.RANG > ndl) {
      ier_arret = LGN_COMPOSANTE;
      break;
    }
    if (!LOC_ACTION(l.TYPE, l.RANG, actions[m], ier_arret, KB, WB)) break;
  }
  return m;
}

// LOC_K_DERNIERE: K's right-hand side left as the line-after-line requests
// leave it: the last line's right-hand side, replaced by its solution
// (solved on its own vector) when it was solved; `second` NEQ values of
// scratch.
void LOC_K_DERNIERE(const ActionLgn& a, std::span<const double> solution, bool resolue,
                    std::span<double> second, VUES::VueK KB, VUES::VueV WA) {
  LOC_SECOND_MEMBRE_K(a, KB, WA);
  if (!resolue) return;
  LOC_SECOND_MEMBRE(a, second, KB);
  if (QOR_M6_MATRICE::M6_MAT_K_SOLUTION_CONNUE(second, solution, KB, WA)) return;
  int ier = 0, eq = 0;  // not reached: K is factorised and its right-hand side is `second`
  bool sains = true;
  QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(ier, KB, WA, sains, eq);
}

// The deck nodes' equations (0-based, each node rank's NDL in turn, ranks
// in increasing order).
std::vector<std::size_t> LOC_EQUATIONS_TABLIER(VUES::VueK KB) {
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB));
  std::vector<int> rangs;
  for (const int b : W().GLB_TAB_ID_BARRES) {
    std::array<std::int32_t, 2> r{};
    QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(r, b, KB);
    rangs.insert(rangs.end(), r.begin(), r.end());
  }
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  std::vector<std::size_t> eq;
  for (const int r : rangs)
    for (std::size_t d = 0; d < ndl; ++d) eq.push_back(std::size_t(r - 1) * ndl + d);
  return eq;
}

// LOC_RECIPROQUES_PRETES: whether this request's lines are read from the
// kept solutions, made now when they are not (K factorised): only when more
// lines are announced than the deck has node equations (each one solve).
// A failed or refused build answers false (the lines are then solved one
// by one, which report the failure themselves).
bool LOC_RECIPROQUES_PRETES(VUES::VueK KB, VUES::VueV WA) {
  using namespace QOR_M1_STRUCTURE;
  Reciproques& R = LGN_RECIPROQUES;
  if (R.prevues <= 0 || KB.lire(D_BLOC_K + BM_A_FACTORISER) != 0) return false;
  const std::int64_t neq = QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(KB);
  const std::int64_t diag = KB.lire(D_BLOC_K + BM_IVA_V_DIAG);
  // A few of K's factored pivots tell factors made afresh since.
  std::vector<double> empreinte;
  const std::int64_t pas = std::max<std::int64_t>(neq / 61, 1);
  for (std::int64_t e = 1; e <= neq; e += pas) empreinte.push_back(QOR_M6_MATRICE::M6_MAT_K_DIAG(int(e), KB, WA));
  if (R.pretes && R.neq == neq && R.diag == diag && R.barres == W().GLB_TAB_ID_BARRES &&
      R.empreinte.size() == empreinte.size() &&
      std::memcmp(R.empreinte.data(), empreinte.data(), empreinte.size() * sizeof(double)) == 0)
    return true;
  // A thread on a work area of its own reads them, never makes them (they
  // are made by the run's own thread, before its threads start).
  if (LGN_FIL != nullptr) return false;
  R.pretes = false;
  std::vector<std::size_t> eq = LOC_EQUATIONS_TABLIER(KB);
  const std::size_t nj = eq.size();
  if (nj == 0 || std::int64_t(R.prevues) <= std::int64_t(nj)) return false;
  const std::size_t n = std::size_t(neq);
  // Kept solutions beyond 512 MB (a long deck on a large structure): one
  // solve per line, whose memory is one vector a line.
  constexpr std::size_t MAX_VALEURS = std::size_t(1) << 26;
  if (n > MAX_VALEURS / nj) return false;
  try {
    R.Z.assign(n * nj, 0.0);
    // Unit loads by groups of columns, each group one block solve.
    constexpr std::size_t GROUPE = 64;
    std::vector<double> v(n * std::min(GROUPE, nj));
    for (std::size_t j0 = 0; j0 < nj; j0 += GROUPE) {
      const std::size_t nv = std::min(GROUPE, nj - j0);
      std::fill(v.begin(), v.end(), 0.0);
      for (std::size_t j = 0; j < nv; ++j) v[j * n + eq[j0 + j]] = 1.0;
      int ier = 0, equation = 0;
      bool sains = true;
      QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_BLOC(std::span(v).first(nv * n), int(nv), ier, KB, WA, sains, equation);
      if (ier != 0) return false;
      if (j0 == 0) R.sains = sains, R.eq_pivot = sains ? 0 : equation;
      // Into the rows of Z by tiles of rows, so that the rows written stay in
      // the cache while the group's vectors are read.
      constexpr std::size_t TUILE = 256;
      for (std::size_t i0 = 0; i0 < n; i0 += TUILE)
        for (std::size_t j = 0; j < nv; ++j)
          for (std::size_t i = i0; i < std::min(i0 + TUILE, n); ++i) R.Z[i * nj + j0 + j] = v[j * n + i];
    }
  } catch (const std::bad_alloc&) {
    R.Z = {};
    return false;
  }
  R.equations = std::move(eq);
  R.barres = W().GLB_TAB_ID_BARRES;
  R.neq = neq;
  R.diag = diag;
  R.empreinte = std::move(empreinte);
  R.pretes = true;
  return true;
}

// The deck solution of action a from the kept solutions, written at the
// deck nodes' equations of v (the only ones the ordinates read).
void LOC_SOLUTION_RECIPROQUE(const ActionLgn& a, std::span<double> v, VUES::VueK KB) {
  const Reciproques& R = LGN_RECIPROQUES;
  const std::size_t ndl = std::size_t(QOR_M1_NDL(KB)), nj = R.equations.size();
  std::vector<double> u(nj, 0.0);
  const auto noeuds = a.noeuds();
  const auto forces = a.forces(int(ndl));
  for (std::size_t k = 0; k < noeuds.size(); ++k)
    for (std::size_t d = 0; d < ndl; ++d) {
      const double f = forces[k * ndl + d];
      if (f == 0.0) continue;
      const double* z = R.Z.data() + (std::size_t(noeuds[k] - 1) * ndl + d) * nj;
      for (std::size_t j = 0; j < nj; ++j) u[j] += f * z[j];
    }
  for (std::size_t j = 0; j < nj; ++j) v[R.equations[j]] = u[j];
}

}  // namespace

void QOR_LGN_FIXER_NB_FILS(int n) { LGN_NB_FILS = std::max(n, 0); }

void QOR_LGN_FIXER_COEFFICIENTS(bool oui) { LGN_COEFFICIENTS = oui; }

QOR_LGN_TRAVAIL_FIL::QOR_LGN_TRAVAIL_FIL() : travail_(std::make_unique<TravailLgn>()), avant_(LGN_FIL) {
  LGN_FIL = travail_.get();
}
QOR_LGN_TRAVAIL_FIL::~QOR_LGN_TRAVAIL_FIL() { LGN_FIL = avant_; }

void QOR_LGN_PREVOIR_LIGNES(int nb_lignes) {
  LGN_RECIPROQUES = Reciproques{};
  LGN_RECIPROQUES.prevues = std::max(nb_lignes, 0);
}

void QOR_LGN_RESULTATS_LIGNES(std::span<LigneDemandee> LIGNES, int SEL_GROUPE_A,
                              std::span<const bool> DIRS_A, int SEL_GROUPE_B,
                              std::span<const bool> DIRS_B, int& ier, VUES::VueK KB, VUES::VueV WB,
                              VUES::VueV WA) {
  ier = 0;
  if (W().TYPE_LGN == LGN_AUCUNE) {
    ier = LGN_PAS_DE_LIGNE;
    return;
  }
  std::vector<ActionLgn> actions(LIGNES.size());
  int ier_arret = 0;
  const std::size_t m = LOC_ACTIONS(LIGNES, actions, ier_arret, KB, WB);
  if (m == 0) {
    ier = ier_arret;
    return;
  }
  // One line on K's own right-hand side, the others on vectors of their own
  // (the same operations). While K is to be factorised, or when a group is
  // refused (after that solve), the first line's solve comes alone first: it
  // factorises K and reports the pivots, as the first of the line-after-line
  // requests would. Else the last line takes K's right-hand side, which it
  // leaves as those requests would.
  GroupesLgn g{{}, {}, DIRS_A, DIRS_B};
  const int etat_groupes = !LOC_INIT_GROUPE(SEL_GROUPE_A, DIRS_A, g.A)   ? LGN_GROUPE_A
                           : !LOC_INIT_GROUPE(SEL_GROUPE_B, DIRS_B, g.B) ? LGN_GROUPE_B
                                                                          : 0;
  const bool factorisee = KB.lire(QOR_M1_STRUCTURE::D_BLOC_K + QOR_M1_STRUCTURE::BM_A_FACTORISER) == 0;
  const bool a_part = !factorisee || etat_groupes != 0;
  std::size_t k_ligne = a_part ? 0 : m - 1;
  const auto resoudre_k = [&](int& code) {
    LigneDemandee& l = LIGNES[k_ligne];
    LOC_SECOND_MEMBRE_K(actions[k_ligne], KB, WA);
    bool sains = true;
    l.EQ_PIVOT = 0;
    QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(code, KB, WA, sains, l.EQ_PIVOT);
    l.IND_PIVOT = sains ? -1 : 0;
  };
  // A thread on a work area of its own shares K with other threads: it
  // solves on K factorised, on vectors of its own, and leaves K's
  // right-hand side as it is.
  const bool a_lui = LGN_FIL != nullptr;
  if (a_lui && (!QOR_VERIFIER(factorisee, "lignes d'un fil sur K non factorisee") || etat_groupes != 0)) {
    ier = factorisee ? etat_groupes : LGN_ETAT;
    return;
  }
  if (!factorisee) LGN_RECIPROQUES.pretes = false;  // K built again: its kept solutions are gone
  if (a_part) {
    resoudre_k(ier);
    if (ier == 0) ier = etat_groupes;
    if (ier != 0) return;
  }
  LOC_PREPARER_POINTS(g, KB, WB);
  // By reciprocity, every line but the one that factorised K is read from
  // the kept solutions, and K's right-hand side is left as that line's.
  // The kept solutions are made at the first request after the announcement
  // even when it has no line left for them (a run forks its children after
  // its first object: they then inherit them).
  const bool pretes = LOC_RECIPROQUES_PRETES(KB, WA);
  const bool reciproques = pretes && m > (a_part ? 1 : 0);
  if ((reciproques || a_lui) && !a_part) k_ligne = m;
  // One line a slice: its solve, then its ordinates. The last NEQ values of
  // the vectors serve LOC_K_DERNIERE.
  const std::size_t neq = std::size_t(QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(KB));
  if (W().LGN_VECTEURS.size() < m * neq) W().LGN_VECTEURS.resize(m * neq);
  const auto solution = [&](std::size_t i) {
    if (i == k_ligne) return std::span<double>{};
    return std::span(W().LGN_VECTEURS).subspan((i < k_ligne ? i : i - 1) * neq, neq);
  };
  std::vector<int> codes(m, 0);
  std::vector<char> resolues(m, 0);
  const std::size_t nf = std::min(FILS_MOD::FILS_NOMBRE(LGN_NB_FILS), m);
  TravailLgn* const travail = &W();
  FILS_MOD::FILS_PARTAGER(m, nf, [&](std::size_t i) {
    const LierFil lier(travail);
    LigneDemandee& l = LIGNES[i];
    const std::span<double> v = solution(i);
    if (i != k_ligne && reciproques) {
      LOC_SOLUTION_RECIPROQUE(actions[i], v, KB);
      l.IND_PIVOT = LGN_RECIPROQUES.sains ? -1 : 0;
      l.EQ_PIVOT = LGN_RECIPROQUES.eq_pivot;
    } else if (i != k_ligne) {
      LOC_SECOND_MEMBRE(actions[i], v, KB);
      bool sains = true;
      l.EQ_PIVOT = 0;
      QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_VECTEURS(v, 1, codes[i], KB, WA, sains, l.EQ_PIVOT);
      l.IND_PIVOT = sains ? -1 : 0;
    } else if (!a_part) {
      resoudre_k(codes[i]);
    }
    if (codes[i] != 0) return;
    resolues[i] = 1;
    codes[i] = LOC_ORDONNEES(l, actions[i].c, g, v, KB, WB, WA);
  });
  // The line-after-line requests stop at the first line that fails; K's
  // right-hand side is then that line's.
  std::size_t dernier = m - 1;
  for (std::size_t i = 0; i < m; ++i)
    if (codes[i] != 0) {
      dernier = i;
      break;
    }
  ier = codes[dernier] != 0 ? codes[dernier] : ier_arret;
  if (dernier != k_ligne && !reciproques && !a_lui)
    LOC_K_DERNIERE(actions[dernier], solution(dernier), resolues[dernier] != 0,
                   std::span(W().LGN_VECTEURS).subspan((m - 1) * neq, neq), KB, WA);
}

void QOR_LGN_RESULTATS(int RANG, int SEL_GROUPE_A, std::span<const bool> DIRS_A,
                       const LignesGroupe& LGN_A, int SEL_GROUPE_B, std::span<const bool> DIRS_B,
                       const LignesGroupe& LGN_B, int& IND_PIVOT, int& EQ_PIVOT, int& ier,
                       VUES::VueK KB, VUES::VueV WB, VUES::VueV WA) {
  LigneDemandee l{W().TYPE_LGN, RANG, LGN_A, LGN_B, IND_PIVOT, EQ_PIVOT};
  QOR_LGN_RESULTATS_LIGNES(std::span(&l, 1), SEL_GROUPE_A, DIRS_A, SEL_GROUPE_B, DIRS_B, ier, KB,
                           WB, WA);
  IND_PIVOT = l.IND_PIVOT;
  EQ_PIVOT = l.EQ_PIVOT;
}

}  // namespace QOR_LGN_INFLUENCE
