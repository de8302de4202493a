// Bar interface: checks, creation on first use, activation, geometry and
// transforms, section laws by form.
//
// States of a bar, kept in the sign of its type word (QOR_M5_BARRES):
//   absent --(any setter)--> defined, inactive --(QOR_G4_BAR_ACTIVER)--> active
//   active --(QOR_G4_BAR_DESACTIVER or any setter)--> inactive
// A bar without section law (form 0) can never become active. The length and
// cosines of an active bar are those computed at its activation; an inactive
// bar recomputes them from the current nodes whenever they are asked for.
#include "Noyau_double/QOR_G4_BARRES.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_C3_PARAB.hpp"
#include "Noyau_double/QOR_C4_PSE.hpp"
#include "Noyau_double/QOR_C5_SPECIAL.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"


namespace QOR_G4_BARRES {
namespace {

using namespace QOR_CODES_NOYAU;
using namespace QOR_M5_BARRES;
using QOR_M1_STRUCTURE::QOR_M1_DIM_PB;
using QOR_M1_STRUCTURE::QOR_M1_NDL;
using QOR_ROT_ROTATIONS::TAB2;

// Shortest bar accepted: ends closer than this cannot give direction cosines.
constexpr double G4_LONGUEUR_MIN = 1e-14;

// Steps 1 and 2 of the bar check: the number's range.
bool G4_VERIF_NUMERO(int num, int& rang, int& ier, VUES::VueK KB) {
  const int max = QOR_M5_BAR_MAX(KB);
  if (num < 1 || num > max) {
    rang = 0;
    ier = max <= 0 ? NOY_PAS_DE_STRUCTURE : NOY_BARRE_HORS_BORNES;
    return false;
  }
  rang = num;
  ier = 0;
  return true;
}

// The bar check: range, then existence.
bool G4_VERIF_BARRE(int num, int& rang, int& ier, VUES::VueK KB) {
  if (!G4_VERIF_NUMERO(num, rang, ier, KB)) return false;
  if (!M5_BAR_EXISTE(rang, KB)) {
    rang = 0;
    ier = NOY_BARRE_NON_DEFINIE;
    return false;
  }
  return true;
}

// Every setter: range check, record created when missing, bar made inactive.
bool LOC_DESACTIVER_OU_CREER(int num, int& rang, int& ier, VUES::VueK KB, VUES::VueV WB) {
  if (!G4_VERIF_NUMERO(num, rang, ier, KB)) return false;
  if (!M5_BAR_EXISTE(rang, KB)) M5_BAR_CREER(rang, ier, KB, WB);
  if (ier != 0) {
    rang = 0;
    return false;
  }
  M5_BAR_FIXER_ACTIVATION(rang, false, KB);
  return true;
}

// The two eccentric ends of a bar from the current node coordinates:
// X1 = origin node + TAB_EXC(:, 1), X2 = end node + TAB_EXC(:, 2). 44040 when
// an end node is not set.
bool G4_CALC_EXTREMITES(int rang, std::array<double, 3>& X1, std::array<double, 3>& X2, int& ier,
                        VUES::VueK KB, VUES::VueV WB) {
  int rg[2];
  M5_BAR_RGS_NOEUDS(rg, rang, KB);
  if (rg[0] < 1 || rg[1] < 1) {
    ier = NOY_BARRE_SANS_NOEUD;
    return false;
  }
  const int dim = QOR_M1_DIM_PB(KB);
  std::array<double, 6> exc{};
  M5_BAR_TAB_EXC(std::span(exc.data(), std::size_t(2 * dim)), rang, KB, WB);
  X1 = {};
  X2 = {};
  QOR_M2_NOEUDS::M2_NOEUD_COORDS(std::span(X1.data(), std::size_t(dim)), rg[0], KB, WB);
  QOR_M2_NOEUDS::M2_NOEUD_COORDS(std::span(X2.data(), std::size_t(dim)), rg[1], KB, WB);
  for (int d = 0; d < dim; ++d) {
    X1[d] += exc[d];
    X2[d] += exc[dim + d];
  }
  return true;
}

// Length and direction cosines of an inactive bar, computed and stored:
// VECT_12 = X2 - X1, L = |VECT_12|, C_DIR = VECT_12 / L. An active bar keeps
// what its activation stored. 44040, or 44050 when L < 1e-14 (the record is
// then unchanged).
bool LOC_FIXER_L_C_DIR(int rang, int& ier, VUES::VueK KB, VUES::VueV WB) {
  if (QOR_M5_BAR_EST_ACTIVE(rang, KB)) return true;
  std::array<double, 3> X1, X2;
  if (!G4_CALC_EXTREMITES(rang, X1, X2, ier, KB, WB)) return false;
  const int dim = QOR_M1_DIM_PB(KB);
  std::array<double, 3> vect{};
  double L2 = 0.0;
  for (int d = 0; d < dim; ++d) {
    vect[d] = X2[d] - X1[d];
    L2 += vect[d] * vect[d];
  }
  const double L = std::sqrt(L2);
  if (L < G4_LONGUEUR_MIN) {
    ier = NOY_BARRE_LONGUEUR_NULLE;
    return false;
  }
  for (int d = 0; d < dim; ++d) vect[d] /= L;
  M5_BAR_FIXER_L_C_DIR(rang, L, std::span(vect.data(), std::size_t(dim)), KB, WB);
  return true;
}

bool G4_CODE_ORIENTATION_VALIDE(int code) {
  switch (code) {
    case ORIENT_200:
    case ORIENT_210:
    case ORIENT_220:
    case ORIENT_300:
    case ORIENT_310:
    case ORIENT_320: return true;
    default: return false;
  }
}

bool G4_CODE_ARTICULATION_VALIDE(int code) {
  return code == ART_AUCUNE || code == ART_Y_ET_Z || code == ART_Y || code == ART_Z;
}

void G4_ZERO(std::span<double> v) { std::fill(v.begin(), v.end(), 0.0); }

}  // namespace

// ---- search ---------------------------------------------------------------------------

void G4_BAR_CHERCHER(int num, int& rang, int& ier, VUES::VueK KB, bool avec_noeuds,
                     bool avec_loi, std::optional<int> forme, bool actif) {
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return;
  int rg[2];
  M5_BAR_RGS_NOEUDS(rg, rang, KB);
  if (avec_noeuds && (rg[0] < 1 || rg[1] < 1))
    ier = NOY_BARRE_SANS_NOEUD;
  else if (avec_loi && M5_BAR_FORME(rang, KB) == FORME_AUCUNE)
    ier = NOY_BARRE_SANS_LOI;
  else if (forme && M5_BAR_FORME(rang, KB) != *forme)
    ier = NOY_BARRE_AUTRE_FORME;
  else if (actif && !QOR_M5_BAR_EST_ACTIVE(rang, KB))
    ier = NOY_BARRE_INACTIVE;
}

// ---- setters ----------------------------------------------------------------------------

void QOR_G4_BAR_FIXER_NOEUDS(int num, std::span<const int> TAB_NUM_NOEUDS, int& ier,
                             VUES::VueK KB, VUES::VueV WB) {
  int rg[2] = {0, 0};
  for (int e = 0; e < 2; ++e) {
    const int n = e < int(TAB_NUM_NOEUDS.size()) ? TAB_NUM_NOEUDS[e] : 0;
    QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(n, rg[e], ier, KB);
    if (ier != 0) return;
  }
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  M5_BAR_FIXER_RGS_NOEUDS(rang, rg, KB);
}

void QOR_G4_BAR_FIXER_TAB_EXC(int num, std::span<const double> TAB_EXC, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  M5_BAR_FIXER_TAB_EXC(rang, TAB_EXC, ier, KB, WB);
}

void QOR_G4_BAR_FIXER_BETA(int num, int code_orient, double beta, int& ier, VUES::VueK KB,
                           VUES::VueV WB) {
  if (QOR_M1_DIM_PB(KB) != 3) {
    ier = NOY_TYPE_PB;
    return;
  }
  if (!G4_CODE_ORIENTATION_VALIDE(code_orient)) {
    ier = NOY_CODE_ORIENTATION;
    return;
  }
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  M5_BAR_FIXER_BETA(rang, code_orient, beta, KB, WB);
}

void QOR_G4_BAR_FIXER_ARTICULATIONS(int num, int art_origine, int art_extremite, int& ier,
                                    VUES::VueK KB, VUES::VueV WB) {
  if (!G4_CODE_ARTICULATION_VALIDE(art_origine)) {
    ier = NOY_ARTICULATION_ORIGINE;
    return;
  }
  if (!G4_CODE_ARTICULATION_VALIDE(art_extremite)) {
    ier = NOY_ARTICULATION_EXTREMITE;
    return;
  }
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  M5_BAR_FIXER_INDICES_ARTS(rang, art_origine, art_extremite, KB);
}

void QOR_G4_BAR_FIXER_MODULES(int num, double E, double G, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;
  M5_BAR_FIXER_MODULES(rang, UTL_UN_SUR_D_X(E), UTL_UN_SUR_D_X(G), KB, WB);
}

// ---- readers ----------------------------------------------------------------------------

void QOR_G4_BAR_LIRE_NOEUDS(int num, std::span<int> TAB_NUM_NOEUDS, int& ier, VUES::VueK KB) {
  int rang = 0;
  int rg[2] = {0, 0};
  if (G4_VERIF_BARRE(num, rang, ier, KB)) M5_BAR_RGS_NOEUDS(rg, rang, KB);
  for (std::size_t e = 0; e < std::min<std::size_t>(2, TAB_NUM_NOEUDS.size()); ++e)
    TAB_NUM_NOEUDS[e] = QOR_G2_NOEUDS::QOR_G2_NOEUD_NUMERO(rg[e]);
}

void QOR_G4_BAR_LIRE_TAB_EXC(int num, std::span<double> TAB_EXC, int& ier, VUES::VueK KB,
                             VUES::VueV WB) {
  int rang = 0;
  G4_ZERO(TAB_EXC);
  if (G4_VERIF_BARRE(num, rang, ier, KB)) M5_BAR_TAB_EXC(TAB_EXC, rang, KB, WB);
}

void QOR_G4_BAR_LIRE_BETA(int num, int& code_orient, double& beta, int& ier, VUES::VueK KB,
                          VUES::VueV WB) {
  int rang = 0;
  code_orient = 0;
  beta = 0.0;
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return;
  if (QOR_M1_DIM_PB(KB) != 3) {
    ier = NOY_TYPE_PB;
    return;
  }
  M5_BAR_LIRE_BETA(rang, code_orient, beta, KB, WB);
}

void QOR_G4_BAR_LIRE_ARTICULATIONS(int num, int& art_origine, int& art_extremite, int& ier,
                                   VUES::VueK KB) {
  int rang = 0;
  art_origine = art_extremite = 0;
  if (G4_VERIF_BARRE(num, rang, ier, KB))
    M5_BAR_LIRE_INDICES_ARTS(rang, art_origine, art_extremite, KB);
}

void QOR_G4_BAR_LIRE_MODULES(int num, double& E, double& G, int& ier, VUES::VueK KB,
                             VUES::VueV WB) {
  int rang = 0;
  double inv_e = 0.0, inv_g = 0.0;
  if (G4_VERIF_BARRE(num, rang, ier, KB)) M5_BAR_LIRE_MODULES(rang, inv_e, inv_g, KB, WB);
  E = QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X(inv_e);
  G = QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X(inv_g);
}

void QOR_G4_BAR_FORME(int num, int& forme, int& ier, VUES::VueK KB) {
  int rang = 0;
  forme = 0;
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return;
  forme = M5_BAR_FORME(rang, KB);
  if (forme == FORME_AUCUNE) ier = NOY_BARRE_SANS_LOI;
}

void QOR_G4_BAR_NBRE_ZONES(int num, int& nb_zones, int& ier, VUES::VueK KB) {
  int forme = 0;
  nb_zones = 0;
  QOR_G4_BAR_FORME(num, forme, ier, KB);
  if (ier != 0) return;
  if (forme != FORME_PSE) {
    ier = NOY_BARRE_AUTRE_FORME;
    return;
  }
  nb_zones = M5_BAR_PSE_NBRE_ZONES(num, KB);
}

void QOR_G4_BAR_ETAT_ACTIVATION(int num, bool& actif, int& ier, VUES::VueK KB) {
  int rang = 0;
  actif = G4_VERIF_BARRE(num, rang, ier, KB) && QOR_M5_BAR_EST_ACTIVE(rang, KB);
}

bool QOR_G4_BAR_EST_EXC_TORSION(int num, VUES::VueK KB) {
  int rang = 0, ier = 0;
  return G4_VERIF_BARRE(num, rang, ier, KB) && M5_BAR_FORME(rang, KB) != FORME_AUCUNE &&
         M5_BAR_EST_EXC_TORSION(rang, KB);
}

// ---- activity -----------------------------------------------------------------------------

void QOR_G4_BAR_ACTIVER(int num, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return;
  if (M5_BAR_FORME(rang, KB) == FORME_AUCUNE) {
    ier = NOY_BARRE_SANS_LOI;
    return;
  }
  if (!LOC_FIXER_L_C_DIR(rang, ier, KB, WB)) return;
  if (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB) == QOR_M1_STRUCTURE::PB_ESPACE) {
    std::array<double, 9> R{};
    QOR_ROTB_BARRES::ROTB_MAT_BARRE(rang, TAB2<double>(R.data(), 3, 3), ier, KB, WB);
    if (ier != 0) return;
  }
  if (M5_BAR_FORME(rang, KB) == FORME_PSE) {
    QOR_C4_PSE::C4_PSE_DEF_LONGUEUR(rang, M5_BAR_LONGUEUR(rang, KB, WB), ier, KB, WB);
    if (ier != 0) return;
  }
  M5_BAR_FIXER_ACTIVATION(rang, true, KB);
}

void QOR_G4_BAR_DESACTIVER(int num, int& ier, VUES::VueK KB) {
  int rang = 0;
  if (G4_VERIF_BARRE(num, rang, ier, KB)) M5_BAR_FIXER_ACTIVATION(rang, false, KB);
}

// ---- section laws by form ---------------------------------------------------------------
//
// The setters validate the bar and hand the constants unchanged to the law of
// the form (QOR_C1_CONST .. QOR_C5_SPECIAL), which stores its reals in the bar
// record and sets the form. The readers validate bar and form, then ask the
// law to rebuild the values from what it stored.

namespace {

// Bar check of a law reader: 44080 without law, 44090 for another form.
bool G4_VERIF_LOI(int num, int forme, int& rang, int& ier, VUES::VueK KB) {
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return false;
  const int f = M5_BAR_FORME(rang, KB);
  if (f == FORME_AUCUNE) ier = NOY_BARRE_SANS_LOI;
  else if (f != forme) ier = NOY_BARRE_AUTRE_FORME;
  return ier == 0;
}

template <class... Tableaux>
void G4_ZERO_TOUS(Tableaux... t) {
  (G4_ZERO(t), ...);
}

}  // namespace

void QOR_G4_CAR_CONST_FIXER(int num, double SX, double SY, double SZ, double IX, double IY,
                            double IZ, double IP, double EY, double EZ, int& ier, VUES::VueK KB,
                            VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  QOR_C1_CONST::C1_CONST_FIXER(rang, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

void QOR_G4_CAR_CONST_LIRE(int num, double& SX, double& SY, double& SZ, double& IX, double& IY,
                           double& IZ, double& IP, double& EY, double& EZ, int& ier,
                           VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  SX = SY = SZ = IX = IY = IZ = IP = EY = EZ = 0.0;
  if (G4_VERIF_LOI(num, FORME_CONSTANTE, rang, ier, KB))
    QOR_C1_CONST::C1_CONST_LIRE(rang, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, KB, WB);
}

namespace {

// Common body of the two linear setters (form 200 or 300).
void LOC_VAR_L_FIXER_CARAS(int forme, int num, std::span<const double> SX,
                           std::span<const double> SY, std::span<const double> SZ,
                           std::span<const double> IX, std::span<const double> IY,
                           std::span<const double> IZ, std::span<const double> IP,
                           std::span<const double> EY, std::span<const double> EZ, int& ier,
                           VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  QOR_C2_VAR_LIN::C2_VAR_L_FIXER(rang, forme, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

// Common body of the two linear readers.
void LOC_VAR_L_LIRE_CARAS(int forme, int num, std::span<double> SX, std::span<double> SY,
                          std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                          std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                          std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  G4_ZERO_TOUS(SX, SY, SZ, IX, IY, IZ, IP, EY, EZ);
  if (G4_VERIF_LOI(num, forme, rang, ier, KB))
    QOR_C2_VAR_LIN::C2_VAR_L_LIRE(rang, forme, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, KB, WB);
}

}  // namespace

void QOR_G4_CAR_LIN_Y_FIXER(int num, std::span<const double> SX, std::span<const double> SY,
                            std::span<const double> SZ, std::span<const double> IX,
                            std::span<const double> IY, std::span<const double> IZ,
                            std::span<const double> IP, std::span<const double> EY,
                            std::span<const double> EZ, int& ier, VUES::VueK KB,
                            VUES::VueV WB) {
  LOC_VAR_L_FIXER_CARAS(FORME_LIN_Y, num, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

void QOR_G4_CAR_LIN_Z_FIXER(int num, std::span<const double> SX, std::span<const double> SY,
                            std::span<const double> SZ, std::span<const double> IX,
                            std::span<const double> IY, std::span<const double> IZ,
                            std::span<const double> IP, std::span<const double> EY,
                            std::span<const double> EZ, int& ier, VUES::VueK KB,
                            VUES::VueV WB) {
  LOC_VAR_L_FIXER_CARAS(FORME_LIN_Z, num, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

void QOR_G4_CAR_LIN_Y_LIRE(int num, std::span<double> SX, std::span<double> SY,
                           std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                           std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                           std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB) {
  LOC_VAR_L_LIRE_CARAS(FORME_LIN_Y, num, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

void QOR_G4_CAR_LIN_Z_LIRE(int num, std::span<double> SX, std::span<double> SY,
                           std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                           std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                           std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB) {
  LOC_VAR_L_LIRE_CARAS(FORME_LIN_Z, num, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

void QOR_G4_CAR_PARAB_FIXER(int num, std::span<const double> SX, std::span<const double> SY,
                            std::span<const double> SZ, std::span<const double> IX,
                            std::span<const double> IY, std::span<const double> IZ,
                            std::span<const double> IP, std::span<const double> EY,
                            std::span<const double> EZ, int& ier, VUES::VueK KB,
                            VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  QOR_C3_PARAB::C3_PARAB_FIXER(rang, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, ier, KB, WB);
}

void QOR_G4_CAR_PARAB_LIRE(int num, std::span<double> SX, std::span<double> SY,
                           std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                           std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                           std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  G4_ZERO_TOUS(SX, SY, SZ, IX, IY, IZ, IP, EY, EZ);
  if (G4_VERIF_LOI(num, FORME_PARABOLIQUE, rang, ier, KB))
    QOR_C3_PARAB::C3_PARAB_LIRE(rang, SX, SY, SZ, IX, IY, IZ, IP, EY, EZ, KB, WB);
}

void QOR_G4_CAR_PSE_FIXER(int num, double SX, double IX, double IY, double IZ, double IP,
                          std::span<const double> TX, std::span<const double> TKFX,
                          std::span<const double> TKMX, std::span<const double> TKFY,
                          std::span<const double> TKFZ, double SEUIL_FX, double SEUIL_FMX,
                          double SEUIL_FY, double SEUIL_FZ, double ACTIF_PRESSION_POS,
                          double ACTIF_PRESSION_NEG, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  // Every zone array must hold a value per zone: a shorter one would be read
  // past its end, so it counts as a wrong zone count.
  const std::size_t n = TX.size();
  if (TKFX.size() < n || TKMX.size() < n || TKFY.size() < n || TKFZ.size() < n) {
    ier = NOY_PSE_NB_ZONES;
    return;
  }
  QOR_C4_PSE::C4_PSE_FIXER(rang, SX, IX, IY, IZ, IP, TX, TKFX, TKMX, TKFY, TKFZ, SEUIL_FX,
                           SEUIL_FMX, SEUIL_FY, SEUIL_FZ, ACTIF_PRESSION_POS, ACTIF_PRESSION_NEG,
                           ier, KB, WB);
}

void QOR_G4_CAR_PSE_LIRE(int num, double& SX, double& IX, double& IY, double& IZ, double& IP,
                         std::span<double> TX, std::span<double> TKFX, std::span<double> TKMX,
                         std::span<double> TKFY, std::span<double> TKFZ, double& SEUIL_FX,
                         double& SEUIL_FMX, double& SEUIL_FY, double& SEUIL_FZ,
                         double& ACTIF_PRESSION_POS, double& ACTIF_PRESSION_NEG, int& ier,
                         VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  SX = IX = IY = IZ = IP = 0.0;
  SEUIL_FX = SEUIL_FMX = SEUIL_FY = SEUIL_FZ = ACTIF_PRESSION_POS = ACTIF_PRESSION_NEG = 0.0;
  G4_ZERO_TOUS(TX, TKFX, TKMX, TKFY, TKFZ);
  if (!G4_VERIF_LOI(num, FORME_PSE, rang, ier, KB)) return;
  // No more zones than the bar has, nor than every output array holds.
  const std::size_t n = std::min({std::size_t(M5_BAR_PSE_NBRE_ZONES(rang, KB)), TX.size(),
                                  TKFX.size(), TKMX.size(), TKFY.size(), TKFZ.size()});
  QOR_C4_PSE::C4_PSE_LIRE(rang, SX, IX, IY, IZ, IP, TX.first(n), TKFX.first(n), TKMX.first(n),
                          TKFY.first(n), TKFZ.first(n), SEUIL_FX, SEUIL_FMX, SEUIL_FY, SEUIL_FZ,
                          ACTIF_PRESSION_POS, ACTIF_PRESSION_NEG, KB, WB);
}

void QOR_G4_BAR_FIXER_CARA_SPECIAL(int num, std::span<const double> TAB_CARA_SPECIAL, int& ier,
                                   VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  if (!LOC_DESACTIVER_OU_CREER(num, rang, ier, KB, WB)) return;
  M5_BAR_PRENDRE_SPEC(rang, ier, KB, WB);
  if (ier != 0) return;
  QOR_C5_SPECIAL::C5_SPEC_FIXER(rang, TAB_CARA_SPECIAL, KB, WB);
}

void QOR_G4_BAR_LIRE_CARA_SPECIAL(int num, std::span<double> TAB_CARA_SPECIAL, int& ier,
                                  VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  G4_ZERO(TAB_CARA_SPECIAL);
  if (G4_VERIF_BARRE(num, rang, ier, KB)) M5_BAR_LIRE_CARA_SPEC(rang, TAB_CARA_SPECIAL, KB, WB);
}

// ---- evaluation along the bar ------------------------------------------------------------

namespace {

// 44180 unless 0 <= X <= 1.0001 L, L the stored length (NaN refused too).
bool G4_VERIF_ABSCISSE(int rang, double X, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const double L = M5_BAR_LONGUEUR(rang, KB, WB);
  if (!(X >= 0.0 && X <= G4_FACTEUR_X_MAX * L)) {
    ier = NOY_ABSCISSE_HORS_BARRE;
    return false;
  }
  return true;
}

}  // namespace

void QOR_G4_BAR_INV_CARAS_DE_X(int num, double X, std::span<double, 7> INV, int& ier,
                               VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  G4_ZERO(INV);
  G4_BAR_CHERCHER(num, rang, ier, KB, false, true);
  if (ier != 0 || !G4_VERIF_ABSCISSE(rang, X, ier, KB, WB)) return;
  switch (M5_BAR_FORME(rang, KB)) {
    case FORME_CONSTANTE: QOR_C1_CONST::C1_CONST_INV_CARAS(rang, INV, KB, WB); break;
    case FORME_LIN_Y:
    case FORME_LIN_Z: QOR_C2_VAR_LIN::C2_VAR_L_INV_CARAS_DE_X(rang, X, INV, KB, WB); break;
    case FORME_PARABOLIQUE: QOR_C3_PARAB::C3_PARAB_INV_CARAS_DE_X(rang, X, INV, KB, WB); break;
    case FORME_PSE: {
      // SX, IX, IY, IZ, IP into places 1, 4, 5, 6, 7; no shear terms.
      std::array<double, 5> inv5{};
      QOR_C4_PSE::C4_PSE_INV_CARAS(rang, inv5, KB, WB);
      INV[0] = inv5[0];
      std::copy(inv5.begin() + 1, inv5.end(), INV.begin() + 3);
      break;
    }
    default: break;  // special bar: no section constants
  }
}

void QOR_G4_BAR_PSE_K_DE_X(int num, double X, std::span<double, 4> K, int& ier, VUES::VueK KB,
                           VUES::VueV WB) {
  int rang = 0;
  G4_BAR_CHERCHER(num, rang, ier, KB, false, true, FORME_PSE);
  if (ier != 0 || !G4_VERIF_ABSCISSE(rang, X, ier, KB, WB)) return;
  const int zone = QOR_C4_PSE::C4_PSE_NUM_ZONE_X(rang, X, KB, WB);
  QOR_C4_PSE::C4_PSE_RAIDEURS_ZONE(rang, zone, K[0], K[1], K[2], K[3], KB, WB);
}

void QOR_G4_BAR_LIT_SX(int num, int& forme, std::span<double, 3> SX, int& ier, VUES::VueK KB,
                       VUES::VueV WB) {
  int rang = 0;
  forme = 0;
  G4_ZERO(SX);
  G4_BAR_CHERCHER(num, rang, ier, KB, false, true);
  if (ier != 0) return;
  forme = M5_BAR_FORME(rang, KB);
  switch (forme) {
    case FORME_CONSTANTE: SX[0] = QOR_C1_CONST::C1_CONST_SX(rang, KB, WB); break;
    case FORME_LIN_Y:
    case FORME_LIN_Z: {
      const std::array<double, 2> s = QOR_C2_VAR_LIN::C2_VAR_L_SX_01(rang, KB, WB);
      SX[0] = s[0];
      SX[1] = s[1];
      break;
    }
    case FORME_PARABOLIQUE:
      for (int k = 0; k < 3; ++k) SX[k] = QOR_C3_PARAB::C3_PARAB_SX_DE_U(rang, 0.5 * k, KB, WB);
      break;
    case FORME_PSE: SX[0] = QOR_C4_PSE::C4_PSE_SX(rang, KB, WB); break;
    default: ier = NOY_BARRE_AUTRE_FORME; break;  // a special bar has no area
  }
}

// ---- geometry and transforms -----------------------------------------------------------------

void QOR_G4_BAR_L_C_DIR(int num, double& L, std::span<double> C_DIR, int& ier, VUES::VueK KB,
                        VUES::VueV WB, bool avec_loi, bool actif) {
  int rang = 0;
  L = 0.0;
  G4_ZERO(C_DIR);
  G4_BAR_CHERCHER(num, rang, ier, KB, false, avec_loi, std::nullopt, actif);
  if (ier != 0) return;
  if (!LOC_FIXER_L_C_DIR(rang, ier, KB, WB)) return;
  L = M5_BAR_LONGUEUR(rang, KB, WB);
  M5_BAR_LIRE_C_DIR(rang, C_DIR, KB, WB);
}

void QOR_G4_BAR_COORDS_EXTREMITES(int num, std::span<double> X1, std::span<double> X2, int& ier,
                                  VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  G4_ZERO(X1);
  G4_ZERO(X2);
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return;
  std::array<double, 3> x1, x2;
  if (!G4_CALC_EXTREMITES(rang, x1, x2, ier, KB, WB)) return;
  const std::size_t dim = std::size_t(QOR_M1_DIM_PB(KB));
  std::copy_n(x1.begin(), std::min(dim, X1.size()), X1.begin());
  std::copy_n(x2.begin(), std::min(dim, X2.size()), X2.begin());
}

void QOR_G4_BAR_MAT_ROTATION(int num, std::span<double> R, int& ier, VUES::VueK KB,
                             VUES::VueV WB) {
  int rang = 0;
  G4_ZERO(R);
  assert(R.size() >= 9 && "QOR_G4_BAR_MAT_ROTATION: R smaller than 3 x 3");
  if (R.size() < 9) return;
  if (!G4_VERIF_BARRE(num, rang, ier, KB)) return;
  if (!LOC_FIXER_L_C_DIR(rang, ier, KB, WB)) return;
  std::array<double, 9> travail{};
  QOR_ROTB_BARRES::ROTB_MAT_BARRE(rang, TAB2<double>(travail.data(), 3, 3), ier, KB, WB);
  if (ier == 0) std::copy(travail.begin(), travail.end(), R.begin());
}

namespace {

// Common frame of the four transforms: bar check, activity when asked, then
// the rotation into a work array shaped like the input (NDL rows, ncol
// columns), copied to the output. Outputs are zero on failure.
template <class Rotation>
void G4_TRANSFORMER(int num, bool exiger_actif, int ncol, std::span<const double> entree,
                    std::span<double> sortie, int& ier, VUES::VueK KB, Rotation rotation) {
  int rang = 0;
  G4_ZERO(sortie);
  G4_BAR_CHERCHER(num, rang, ier, KB, false, false, std::nullopt, exiger_actif);
  if (ier != 0) return;
  const int ndl = QOR_M1_NDL(KB);
  const std::size_t n = std::size_t(ndl * ncol);
  assert(entree.size() >= n && sortie.size() >= n && "transform arrays smaller than NDL x ncol");
  if (entree.size() < n || sortie.size() < n) return;
  std::array<double, 12> travail{};
  rotation(rang, TAB2<double>(travail.data(), ndl, ncol),
           TAB2<const double>(entree.data(), ndl, ncol));
  std::copy_n(travail.begin(), n, sortie.begin());
}

}  // namespace

void QOR_G4_BAR_ROT_VERS_GLB(int num, std::span<const double> V_LOC, std::span<double> V_GLB,
                             int& ier, VUES::VueK KB, VUES::VueV WB) {
  G4_TRANSFORMER(num, true, 1, V_LOC, V_GLB, ier, KB,
                 [&](int rang, TAB2<double> out, TAB2<const double> in) {
                   QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_GLB(out, rang, in, KB, WB);
                 });
}

void QOR_G4_BAR_ROT_VERS_LOC(int num, std::span<const double> V_GLB, std::span<double> V_LOC,
                             int& ier, VUES::VueK KB, VUES::VueV WB) {
  G4_TRANSFORMER(num, true, 1, V_GLB, V_LOC, ier, KB,
                 [&](int rang, TAB2<double> out, TAB2<const double> in) {
                   QOR_ROTB_BARRES::ROTB_GEN_ROT_TAB_VERS_LOC(out, rang, in, KB, WB);
                 });
}

void QOR_G4_BAR_ROT_FE_VERS_GLB(int num, std::span<const double> FE_LOC,
                                std::span<double> FN_GLB, int& ier, VUES::VueK KB,
                                VUES::VueV WB) {
  G4_TRANSFORMER(num, false, 2, FE_LOC, FN_GLB, ier, KB,
                 [&](int rang, TAB2<double> out, TAB2<const double> in) {
                   QOR_ROTB_BARRES::ROTB_FE_VERS_GLB(out, rang, in, KB, WB);
                 });
}

void QOR_G4_BAR_ROT_DN_VERS_LOC(int num, std::span<const double> DN_GLB,
                                std::span<double> DE_LOC, int& ier, VUES::VueK KB,
                                VUES::VueV WB) {
  G4_TRANSFORMER(num, true, 2, DN_GLB, DE_LOC, ier, KB,
                 [&](int rang, TAB2<double> out, TAB2<const double> in) {
                   QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(out, rang, in, KB, WB);
                 });
}

}  // namespace QOR_G4_BARRES
