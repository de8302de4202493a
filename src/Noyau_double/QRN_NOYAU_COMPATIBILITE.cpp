// Kernel facade: the callers' conventions (option first, integer flags,
// small selector numbers, small status codes) translated into the kernel's
// interface layers and back.
//
// Every entry runs the same frame: read DIM or NDL when its arrays depend on
// them; dispatch on the option (a value it does not know sets its bad-option
// kernel code and skips the kernel); turn flags and selectors into the
// kernel's; call the kernel, stopping at the first non-zero status; turn the
// results back; pass the status through the entry's own table (LOC_TRADUIRE),
// which keeps any code it does not list.
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "Noyau_double/QOR_C4_PSE.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_G6NL_MATRICE.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_G8_RESULTATS.hpp"
#include "Noyau_double/QOR_LGN_INFLUENCE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "Noyau_double/QOR_O6_MATRICE.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"

namespace QRN_NOYAU_COMPATIBILITE {
namespace {

using namespace QOR_CODES_NOYAU;
using QOR_M1_STRUCTURE::PB_ESPACE;
using QOR_M1_STRUCTURE::PB_GRILLE;
using QOR_M1_STRUCTURE::PB_PLAN;

// One line of an entry's status table: the kernel code and its small code.
struct Traduction {
  int noyau;
  int petit;
};

// Turns ier into the small code of the table when the table lists it.
void LOC_TRADUIRE(int& ier, std::initializer_list<Traduction> table) {
  if (ier == QOR_CODES_NOYAU::NOY_OK) return;  // the usual case: no table walked
  for (const Traduction& t : table) {
    if (ier == t.noyau) {
      ier = t.petit;
      return;
    }
  }
}

// The first n elements of a caller's array, which must hold at least n.
template <class T>
std::span<T> LOC_PREMIERS(std::span<T> s, int n) {
  assert(n >= 0 && std::size_t(n) <= s.size() && "tableau de l'appelant trop court");
  return s.first(std::size_t(std::max(n, 0)));
}

int LOC_DIM(VueK KB) { return QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB); }
int LOC_NDL(VueK KB) { return QOR_M1_STRUCTURE::QOR_M1_NDL(KB); }

bool LOC_TYPE_PB_VALIDE(int type_pb) {
  return type_pb == PB_PLAN || type_pb == PB_GRILLE || type_pb == PB_ESPACE;
}

}  // namespace

// ============================================================================
// Structure, nodes and supports
// ============================================================================

void QRN_DEF_STRUCTURE(int option, int& type_pb, int& max_noeuds, int& max_barres,
                       int& max_appuis, VueV WB, VueK KB, int& ier) {
  ier = 0;
  if (option == 1) {
    const int type = LOC_TYPE_PB_VALIDE(type_pb) ? type_pb : 0;
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(type, max_noeuds, max_barres, max_appuis, ier, KB,
                                             WB);
  } else if (option == 0) {
    int type = 0;
    QOR_G1_STRUCTURE::QOR_G1_LIRE_STRUCTURE(type, max_noeuds, max_barres, max_appuis, ier, KB);
    type_pb = LOC_TYPE_PB_VALIDE(type) ? type : 0;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, STR_MEMOIRE},
                     {NOY_OPTION_INCONNUE, STR_OPTION},
                     {NOY_TYPE_PB, STR_TYPE_PB},
                     {NOY_MAX_NOEUDS, STR_MAX_NOEUDS},
                     {NOY_MAX_BARRES, STR_MAX_BARRES},
                     {NOY_MAX_APPUIS, STR_MAX_APPUIS},
                     {NOY_PAS_DE_STRUCTURE, STR_PAS_DE_STRUCTURE}});
}

std::int64_t QRN_OCTETS_STRUCTURE(int type_pb, std::int64_t max_noeuds, std::int64_t max_barres,
                                  std::int64_t max_appuis) {
  const int dim = type_pb == QOR_M1_STRUCTURE::PB_ESPACE ? 3 : 2;
  const std::int64_t n = std::max<std::int64_t>(max_noeuds, 0), b = std::max<std::int64_t>(max_barres, 0),
                     s = std::max<std::int64_t>(max_appuis, 0);
  // Integer tables are taken in whole 8-byte units.
  auto entiers = [](std::int64_t k) { return (4 * k + 7) / 8 * 8; };
  return entiers(QOR_M1_STRUCTURE::NB_MOTS_DESCRIPTEUR) + 8 * dim * n + entiers(b) +
         entiers(QOR_M3_APPUIS::M3_NB_MOTS_APPUI * s) + 8;
}

std::int64_t QRN_OCTETS_ZONE(VueK KB) {
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int ier = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, ier);
  return ier == 0 ? std::max<std::int64_t>(std::int64_t(taille) - VAKA_MOD::VAKA_TAILLE_ENTETE, 0) : 0;
}

void QRN_DEF_LECT_NOEUDS(int option, int noeud, std::span<double> coords, VueV WB, VueK KB,
                         int& ier) {
  ier = 0;
  const auto x = LOC_PREMIERS(coords, LOC_DIM(KB));
  if (option == 1)
    QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(noeud, x, ier, KB, WB);
  else if (option == 0)
    QOR_G2_NOEUDS::QOR_G2_LIRE_COORDS_NOEUD(noeud, x, ier, KB, WB);
  else
    ier = NOY_OPTION_INCONNUE;
  LOC_TRADUIRE(ier, {{NOY_OPTION_INCONNUE, NOE_OPTION},
                     {NOY_PAS_DE_STRUCTURE, NOE_HORS_BORNES},
                     {NOY_NOEUD_HORS_BORNES, NOE_HORS_BORNES}});
}

namespace {

// Status table shared by the two support entries.
void LOC_TRADUIRE_APPUI(int& ier) {
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, APP_MEMOIRE},
                     {NOY_OPTION_INCONNUE, APP_OPTION},
                     {NOY_PAS_DE_STRUCTURE, APP_HORS_BORNES},
                     {NOY_APPUI_HORS_BORNES, APP_HORS_BORNES},
                     {NOY_NOEUD_HORS_BORNES, APP_NOEUD_HORS_BORNES},
                     {NOY_APPUI_NON_DEFINI, APP_NON_DEFINI},
                     {NOY_APPUI_AUTRE_TYPE, APP_NON_DEFINI}});
}

}  // namespace

void QRN_DEF_LECT_APPUI_RIGID(int option, int appui, int& noeud, std::span<int> TAB_I_DIRS,
                              VueK KB, int& ier) {
  ier = 0;
  const int ndl = LOC_NDL(KB);
  const auto dirs = LOC_PREMIERS(TAB_I_DIRS, ndl);
  std::array<bool, 6> flags{};
  const auto f = std::span(flags).first(dirs.size());
  if (option == 1) {
    for (std::size_t i = 0; i < dirs.size(); ++i) f[i] = dirs[i] != 0;
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(appui, noeud, f, ier, KB);
  } else if (option == 0) {
    int type = 0;
    QOR_G3_APPUIS::QOR_G3_APPUI_LIRE(appui, type, noeud, ier, KB);
    if (ier == 0) QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(appui, f, ier, KB);
    for (std::size_t i = 0; i < dirs.size(); ++i) dirs[i] = f[i] ? 1 : 0;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE_APPUI(ier);
}

void QRN_DEF_LECT_APPUI_ELAST(int option, int appui, int& noeud, std::span<double> DEMI_MR,
                              VueV WB, VueK KB, int& ier, std::span<double> OPT_ROT) {
  ier = 0;
  const int ndl = LOC_NDL(KB);
  const auto mr = LOC_PREMIERS(DEMI_MR, ndl * (ndl + 1) / 2);
  const auto rot = OPT_ROT.empty() ? OPT_ROT : LOC_PREMIERS(OPT_ROT, ndl > 0 ? ndl / 3 + 1 : 0);
  if (option == 1) {
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_ELASTIQUE(appui, noeud, mr, ier, KB, WB, rot);
  } else if (option == 0) {
    int type = 0;
    QOR_G3_APPUIS::QOR_G3_APPUI_LIRE(appui, type, noeud, ier, KB);
    if (ier != 0) {
      std::fill(mr.begin(), mr.end(), 0.0);
    } else {
      QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_DEMI_MR(appui, mr, ier, KB, WB);
      if (ier == 0 && !rot.empty()) {
        std::fill(rot.begin(), rot.end(), 0.0);
        QOR_G3_APPUIS::QOR_G3_APPUI_LIRE_ROT(appui, rot, ier, KB, WB);
      }
    }
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE_APPUI(ier);
}

void QRN_ACTIVATION_APPUI(int option, int appui, int& etat, VueK KB, int& ier) {
  ier = 0;
  if (option == 1) {
    if (etat == 1)
      QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(appui, ier, KB);
    else if (etat == 0)
      QOR_G3_APPUIS::QOR_G3_APPUI_DESACTIVER(appui, ier, KB);
    else
      ier = NOY_VALEUR_INVALIDE;
  } else if (option == 0) {
    bool actif = false;
    QOR_G3_APPUIS::QOR_G3_APPUI_ETAT_ACTIVATION(appui, actif, ier, KB);
    etat = actif ? 1 : 0;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_OPTION_INCONNUE, ACA_OPTION},
                     {NOY_PAS_DE_STRUCTURE, ACA_HORS_BORNES},
                     {NOY_APPUI_HORS_BORNES, ACA_HORS_BORNES},
                     {NOY_APPUI_NON_DEFINI, ACA_NON_DEFINI},
                     {NOY_VALEUR_INVALIDE, ACA_ETAT}});
}

// ============================================================================
// Bars
// ============================================================================

namespace {

// Kernel hinge code of each caller code 0..3.
constexpr std::array<int, 4> TAB_ARTS = {0, 10, 20, 30};
// Caller codes accepted per dimension (rows: DIM 2, DIM 3): plane frames and
// grids know 0 and 1, space frames 0 to 3.
constexpr std::array<std::array<int, 4>, 2> ARTS_OK = {{{0, 1, 0, 0}, {0, 1, 2, 3}}};

// Kernel code of a caller's hinge code: TAB_ARTS(code) when the code is one
// of the accepted values of the dimension, else 0 (no hinge).
int LOC_ART_NOYAU(int code, int dim) {
  if (dim != 2 && dim != 3) return 0;
  const auto& ok = ARTS_OK[std::size_t(dim - 2)];
  if (std::count(ok.begin(), ok.end(), code) == 0) return 0;
  return TAB_ARTS[std::size_t(code)];
}

// Caller code of a kernel hinge code: the index of the nearest TAB_ARTS
// value, the lowest on a tie.
int LOC_ART_APPELANT(int code_noyau) {
  int meilleur = 0;
  for (int j = 1; j < 4; ++j) {
    if (std::abs(TAB_ARTS[std::size_t(j)] - code_noyau) <
        std::abs(TAB_ARTS[std::size_t(meilleur)] - code_noyau))
      meilleur = j;
  }
  return meilleur;
}

bool LOC_CODE_ORIENT_VALIDE(int code) {
  switch (code) {
    case 200: case 210: case 220: case 300: case 310: case 320: return true;
    default: return false;
  }
}

}  // namespace

void QRN_DEF_LECT_NOEUDS_BAR(int option, int barre, int& nb, std::span<int> noeuds, VueV WB,
                             VueK KB, int& ier) {
  ier = 0;
  const auto n = LOC_PREMIERS(noeuds, 2);
  if (option == 1) {
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(barre, n, ier, KB, WB);
  } else if (option == 0) {
    QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS(barre, n, ier, KB);
    nb = 2;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, DBA_MEMOIRE},
                     {NOY_OPTION_INCONNUE, DBA_OPTION},
                     {NOY_PAS_DE_STRUCTURE, DBA_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, DBA_HORS_BORNES},
                     {NOY_NOEUD_HORS_BORNES, DBA_NOEUD_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, DBA_NON_DEFINIE}});
}

void QRN_DEF_LECT_EXC_BAR(int option, int barre, int& ok1, std::span<double> EXC_1, int& ok2,
                          std::span<double> EXC_2, VueV WB, VueK KB, int& ier) {
  ier = 0;
  const int dim = LOC_DIM(KB);
  const auto e1 = LOC_PREMIERS(EXC_1, dim);
  const auto e2 = LOC_PREMIERS(EXC_2, dim);
  std::array<double, 6> tab{};  // TAB_EXC(DIM, 2), column 1 origin, column 2 end
  const auto col1 = std::span(tab).first(e1.size());
  const auto col2 = std::span(tab).subspan(e1.size(), e2.size());
  const auto table = std::span(tab).first(2 * e1.size());
  if (option == 1) {
    if (ok1 != 0) std::copy(e1.begin(), e1.end(), col1.begin());
    if (ok2 != 0) std::copy(e2.begin(), e2.end(), col2.begin());
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(barre, table, ier, KB, WB);
  } else if (option == 0) {
    QOR_G4_BARRES::QOR_G4_BAR_LIRE_TAB_EXC(barre, table, ier, KB, WB);
    const auto non_nul = [](double v) { return v != 0.0; };
    ok1 = std::any_of(col1.begin(), col1.end(), non_nul) ? 1 : 0;
    ok2 = std::any_of(col2.begin(), col2.end(), non_nul) ? 1 : 0;
    std::copy(col1.begin(), col1.end(), e1.begin());
    std::copy(col2.begin(), col2.end(), e2.begin());
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, DBA_MEMOIRE},
                     {NOY_OPTION_INCONNUE, DBA_OPTION},
                     {NOY_PAS_DE_STRUCTURE, DBA_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, DBA_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, DBA_EXC_NON_DEFINIE}});
}

void QRN_DEF_LECT_ROT_BETA(int option, int barre, int& code, double& beta, VueV WB, VueK KB,
                           int& ier) {
  ier = 0;
  if (option == 1) {
    const int code_noyau = LOC_CODE_ORIENT_VALIDE(code) ? code : 0;
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_BETA(barre, code_noyau, beta, ier, KB, WB);
  } else if (option == 0) {
    int code_noyau = 0;
    QOR_G4_BARRES::QOR_G4_BAR_LIRE_BETA(barre, code_noyau, beta, ier, KB, WB);
    if (LOC_CODE_ORIENT_VALIDE(code_noyau)) code = code_noyau;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, DBA_MEMOIRE},
                     {NOY_OPTION_INCONNUE, DBA_OPTION},
                     {NOY_PAS_DE_STRUCTURE, DBA_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, DBA_HORS_BORNES},
                     {NOY_TYPE_PB, DBA_PAS_ESPACE},
                     {NOY_CODE_ORIENTATION, DBA_CODE_ORIENT},
                     {NOY_BARRE_NON_DEFINIE, DBA_BETA_NON_DEFINIE}});
}

void QRN_DEF_LECT_ARTICULATION_BAR(int option, int barre, int& art_origine, int& art_extremite,
                                   VueV WB, VueK KB, int& ier) {
  ier = 0;
  if (option == 1) {
    const int dim = LOC_DIM(KB);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_ARTICULATIONS(barre, LOC_ART_NOYAU(art_origine, dim),
                                                  LOC_ART_NOYAU(art_extremite, dim), ier, KB, WB);
  } else if (option == 0) {
    int a1 = 0, a2 = 0;
    QOR_G4_BARRES::QOR_G4_BAR_LIRE_ARTICULATIONS(barre, a1, a2, ier, KB);
    art_origine = LOC_ART_APPELANT(a1);
    art_extremite = LOC_ART_APPELANT(a2);
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, DBA_MEMOIRE},
                     {NOY_OPTION_INCONNUE, DBA_OPTION},
                     {NOY_PAS_DE_STRUCTURE, DBA_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, DBA_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, DBA_ART_NON_DEFINIE}});
}

// A bar whose foundation zones do not fit its length cannot be activated:
// the kernel answers 44160 before marking it active. The entry says so with
// its own code and makes sure the bar is inactive, so that no caller takes
// the bar for part of the structure.
void QRN_ACTIVATION_BAR(int option, int barre, int& etat, VueV WB, VueK KB, int& ier) {
  ier = 0;
  if (option == 1) {
    if (etat == 1) {
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(barre, ier, KB, WB);
      if (ier != 0 && ier != NOY_BARRE_HORS_BORNES && ier != NOY_PAS_DE_STRUCTURE &&
          ier != NOY_BARRE_NON_DEFINIE) {
        int ier_des = 0;
        QOR_G4_BARRES::QOR_G4_BAR_DESACTIVER(barre, ier_des, KB);
      }
    } else if (etat == 0) {
      QOR_G4_BARRES::QOR_G4_BAR_DESACTIVER(barre, ier, KB);
    } else {
      ier = NOY_VALEUR_INVALIDE;
    }
  } else if (option == 0) {
    bool actif = false;
    QOR_G4_BARRES::QOR_G4_BAR_ETAT_ACTIVATION(barre, actif, ier, KB);
    etat = actif ? 1 : 0;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_OPTION_INCONNUE, ACB_OPTION},
                     {NOY_PAS_DE_STRUCTURE, ACB_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, ACB_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, ACB_NON_DEFINIE},
                     {NOY_BARRE_SANS_NOEUD, ACB_NON_DEFINIE},
                     {NOY_VALEUR_INVALIDE, ACB_ETAT},
                     {NOY_BARRE_LONGUEUR_NULLE, ACB_LONGUEUR_NULLE},
                     {NOY_BARRE_SANS_LOI, ACB_SANS_LOI},
                     {NOY_REPERE_AXE_VERTICAL, ACB_REPERE_VERTICAL},
                     {NOY_REPERE_AXE_NON_VERTICAL, ACB_REPERE_NON_VERTICAL},
                     {NOY_PSE_ZONE_AU_DELA, ACB_ZONE_AU_DELA}});
}

void QRN_LECT_COEFF_DIR_BAR(int barre, std::span<double> c_dir, VueK KB, VueV WB, int& ier) {
  double L = 0.0;
  QOR_G4_BARRES::QOR_G4_BAR_L_C_DIR(barre, L, LOC_PREMIERS(c_dir, LOC_DIM(KB)), ier, KB, WB, true,
                                    true);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, GEO_COEFF_BARRE},
                     {NOY_BARRE_HORS_BORNES, GEO_COEFF_BARRE},
                     {NOY_BARRE_NON_DEFINIE, GEO_COEFF_BARRE},
                     {NOY_BARRE_SANS_LOI, GEO_SANS_LOI},
                     {NOY_BARRE_INACTIVE, GEO_INACTIVE}});
}

// A bar whose ends coincide has no length: the read says so with its own
// code instead of answering a length 0 as a success.
void QRN_LECT_LONGUEUR_BAR(int barre, double& L, VueV WB, VueK KB, int& ier) {
  std::array<double, 3> c_dir{};
  QOR_G4_BARRES::QOR_G4_BAR_L_C_DIR(barre, L, std::span(c_dir).first(std::size_t(LOC_DIM(KB))),
                                    ier, KB, WB, true, false);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, GEO_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, GEO_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, GEO_NON_DEFINIE},
                     {NOY_BARRE_SANS_LOI, GEO_SANS_LOI},
                     {NOY_BARRE_SANS_NOEUD, GEO_SANS_NOEUD},
                     {NOY_BARRE_LONGUEUR_NULLE, GEO_LONGUEUR_NULLE}});
}

void QRN_LECT_GEOM_BAR(int barre, int& noeud_origine, int& noeud_extremite, double& L,
                       std::span<double> X1, std::span<double> X2, std::span<double> c_dir,
                       VueV WB, VueK KB, int& ier) {
  const int dim = LOC_DIM(KB);
  const auto x1 = LOC_PREMIERS(X1, dim);
  const auto x2 = LOC_PREMIERS(X2, dim);
  QOR_G4_BARRES::QOR_G4_BAR_L_C_DIR(barre, L, LOC_PREMIERS(c_dir, dim), ier, KB, WB, true, false);
  int noeuds[2] = {0, 0};
  if (ier == 0) QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS(barre, noeuds, ier, KB);
  if (ier == 0) {
    QOR_G4_BARRES::QOR_G4_BAR_COORDS_EXTREMITES(barre, x1, x2, ier, KB, WB);
  } else {
    noeuds[0] = noeuds[1] = 0;
    std::fill(x1.begin(), x1.end(), 0.0);
    std::fill(x2.begin(), x2.end(), 0.0);
  }
  noeud_origine = noeuds[0];
  noeud_extremite = noeuds[1];
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, GEO_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, GEO_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, GEO_NON_DEFINIE},
                     {NOY_BARRE_SANS_NOEUD, GEO_NON_DEFINIE},
                     {NOY_BARRE_SANS_LOI, GEO_SANS_LOI},
                     {NOY_BARRE_LONGUEUR_NULLE, GEO_LONGUEUR_NULLE_GEOM}});
}

void QRN_LECT_MATRICE_K_BAR(int option, int barre, double& L, std::span<double> RE,
                            std::span<double> X1, VueV WB, VueK KB, int& ier,
                            std::span<double> X2) {
  const int dim = LOC_DIM(KB);
  const auto x1 = LOC_PREMIERS(X1, dim);
  std::fill(x1.begin(), x1.end(), 0.0);
  std::fill(RE.begin(), RE.end(), 0.0);
  std::array<double, 3> cosinus{};
  const auto c_dir = std::span(cosinus).first(x1.size());
  QOR_G4_BARRES::QOR_G4_BAR_L_C_DIR(barre, L, c_dir, ier, KB, WB, false, false);
  if (ier == 0 && option != 5 && option != 6) ier = NOY_VALEUR_INVALIDE;
  if (ier == 0) {
    std::copy(c_dir.begin(), c_dir.end(), LOC_PREMIERS(RE, dim).begin());
    std::array<double, 3> x2{};
    const auto fin = std::span(x2).first(x1.size());
    QOR_G4_BARRES::QOR_G4_BAR_COORDS_EXTREMITES(barre, x1, fin, ier, KB, WB);
    if (ier == 0 && !X2.empty()) std::copy(fin.begin(), fin.end(), LOC_PREMIERS(X2, dim).begin());
  }
  if (ier == 0 && option == 6 && QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB) == PB_ESPACE)
    QOR_G4_BARRES::QOR_G4_BAR_MAT_ROTATION(barre, LOC_PREMIERS(RE, 9), ier, KB, WB);
  LOC_TRADUIRE(ier, {{NOY_VALEUR_INVALIDE, MKB_OPTION},
                     {NOY_PAS_DE_STRUCTURE, MKB_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, MKB_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, MKB_NON_DEFINIE},
                     {NOY_BARRE_SANS_NOEUD, MKB_SANS_NOEUD},
                     {NOY_BARRE_LONGUEUR_NULLE, MKB_LONGUEUR_NULLE},
                     {NOY_REPERE_AXE_VERTICAL, MKB_REPERE},
                     {NOY_REPERE_AXE_NON_VERTICAL, MKB_REPERE}});
}

void QRN_LECT_VECTEUR_BAR0(int sens, int barre, std::span<double> V_LOC, std::span<double> V_GLB,
                           VueV WB, VueK KB, int& ier) {
  ier = 0;
  const int ndl = LOC_NDL(KB);
  if (sens == 0)
    QOR_G4_BARRES::QOR_G4_BAR_ROT_VERS_LOC(barre, LOC_PREMIERS(V_GLB, ndl),
                                           LOC_PREMIERS(V_LOC, ndl), ier, KB, WB);
  else if (sens == 1)
    QOR_G4_BARRES::QOR_G4_BAR_ROT_VERS_GLB(barre, LOC_PREMIERS(V_LOC, ndl),
                                           LOC_PREMIERS(V_GLB, ndl), ier, KB, WB);
  else
    ier = NOY_VALEUR_INVALIDE;
  LOC_TRADUIRE(ier, {{NOY_VALEUR_INVALIDE, VEB_SENS},
                     {NOY_PAS_DE_STRUCTURE, VEB_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, VEB_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, VEB_INACTIVE},
                     {NOY_BARRE_INACTIVE, VEB_INACTIVE}});
}

void QRN_LECT_EFFORTS_NOEUDS_BAR(int extremite, int barre, std::span<const double> FE,
                                 int& noeud, std::span<double> FN, VueV WB, VueK KB, int& ier) {
  ier = 0;
  const int ndl = LOC_NDL(KB);
  std::array<double, 12> fe_loc{}, fn_glb{};
  const auto fe = LOC_PREMIERS(FE, ndl);
  if (extremite == 1)
    std::copy(fe.begin(), fe.end(), fe_loc.begin());
  else if (extremite == 2)
    std::copy(fe.begin(), fe.end(), fe_loc.begin() + ndl);
  else
    ier = NOY_VALEUR_INVALIDE;
  int noeuds[2] = {0, 0};
  int rang = 0;
  // The transform is defined on the geometry frozen at activation.
  if (ier == 0) QOR_G4_BARRES::G4_BAR_CHERCHER(barre, rang, ier, KB, false, false, {}, true);
  if (ier == 0) QOR_G4_BARRES::QOR_G4_BAR_LIRE_NOEUDS(barre, noeuds, ier, KB);
  if (ier == 0)
    QOR_G4_BARRES::QOR_G4_BAR_ROT_FE_VERS_GLB(barre, std::span(fe_loc).first(2 * fe.size()),
                                              std::span(fn_glb).first(2 * fe.size()), ier, KB,
                                              WB);
  if (ier == 0) {
    const auto fn = LOC_PREMIERS(FN, ndl);
    for (int i = 0; i < ndl; ++i)
      fn[std::size_t(i)] = extremite == 1 ? fn_glb[std::size_t(i)] : -fn_glb[std::size_t(ndl + i)];
    noeud = noeuds[extremite - 1];
  }
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, ENB_BARRE},
                     {NOY_BARRE_HORS_BORNES, ENB_BARRE},
                     {NOY_BARRE_NON_DEFINIE, ENB_BARRE},
                     {NOY_BARRE_INACTIVE, ENB_BARRE},
                     {NOY_VALEUR_INVALIDE, ENB_EXTREMITE}});
}


// ============================================================================
// Section characteristics in the older arrays
// ============================================================================

namespace {

// Position of each of the nine law quantities SX, SY, SZ, IX, IY, IZ, IP, YC,
// ZC in their fixed order (the order of the law setters and getters).
enum Quantite : int { Q_SX, Q_SY, Q_SZ, Q_IX, Q_IY, Q_IZ, Q_IP, Q_YC, Q_ZC, NB_QUANTITES };

// Layout of the section blocks of CARASGEOM1: block word k (0-based) holds
// quantite[k]; blocks follow each other every `pas` words.
struct DispositionCaras1 {
  int pas = 0;
  int nb = 0;  // quantities per block
  std::array<int, NB_QUANTITES> quantite{};
};

// The layout of a problem type and torsion-centre flag; nb = 0 for a problem
// type that has none.
DispositionCaras1 LOC_DISPOSITION_1(int type_pb, bool centre_torsion) {
  switch (type_pb) {
    case PB_PLAN: return {4, 3, {Q_SX, Q_SY, Q_IZ}};
    case PB_GRILLE: return {4, 3, {Q_IX, Q_SZ, Q_IY}};
    case PB_ESPACE:
      if (centre_torsion) return {9, 9, {Q_SX, Q_SY, Q_SZ, Q_IX, Q_IY, Q_IZ, Q_IP, Q_YC, Q_ZC}};
      return {7, 7, {Q_SX, Q_SY, Q_SZ, Q_IX, Q_IY, Q_IZ, Q_IP}};
    default: return {};
  }
}

// Section form of each form code 1..4 of header word 3 (0: none), and the
// number of sections of its law.
int LOC_FORME_DE_CODE(int code) {
  switch (code) {
    case 1: return QOR_M5_BARRES::FORME_CONSTANTE;
    case 2: return QOR_M5_BARRES::FORME_LIN_Y;
    case 3: return QOR_M5_BARRES::FORME_LIN_Z;
    case 4: return QOR_M5_BARRES::FORME_PARABOLIQUE;
    default: return 0;
  }
}
int LOC_CODE_DE_FORME(int forme) {
  for (int code = 1; code <= 4; ++code)
    if (LOC_FORME_DE_CODE(code) == forme) return code;
  return 0;
}
int LOC_NB_SECTIONS(int forme) {
  switch (forme) {
    case QOR_M5_BARRES::FORME_CONSTANTE: return 1;
    case QOR_M5_BARRES::FORME_LIN_Y:
    case QOR_M5_BARRES::FORME_LIN_Z: return 2;
    case QOR_M5_BARRES::FORME_PARABOLIQUE: return 3;
    default: return 0;
  }
}

// The nine quantities of up to three sections (origin, middle or end, end):
// q[quantity][section].
using Sections = std::array<std::array<double, 3>, NB_QUANTITES>;

// Layout of the foundation record CARASGEOM2 for a problem type: the word of
// each scalar (0: the type does not store it) and the 0-based place of each
// zone quantity within a zone (-1: not stored).
struct DispositionPse {
  int premier_zone = 0;  // word of zone 1's first value
  int mots_zone = 0;     // words per zone
  int SX = 0, IX = 0, IY = 0, IZ = 0, IP = 0;
  int SEUIL_FX = 0, SEUIL_FMX = 0, SEUIL_FY = 0, SEUIL_FZ = 0, POS = 0, NEG = 0;
  int TKFX = -1, TKMX = -1, TKFY = -1, TKFZ = -1, TX = -1;
  // Most zones the record holds: the zone table may not run past word 506.
  int zones_max() const {
    return mots_zone > 0 ? (NB_CARASGEOM2 - premier_zone + 1) / mots_zone : 0;
  }
};

// mots_zone = 0 for a problem type that has no layout.
DispositionPse LOC_DISPOSITION_PSE(int type_pb) {
  DispositionPse d;
  switch (type_pb) {
    case PB_PLAN:
      d.premier_zone = 7, d.mots_zone = 3;
      d.SX = 1, d.IZ = 2, d.SEUIL_FX = 3, d.SEUIL_FY = 4, d.POS = 5, d.NEG = 6;
      d.TKFX = 0, d.TKFY = 1, d.TX = 2;
      break;
    case PB_GRILLE:
      d.premier_zone = 7, d.mots_zone = 3;
      d.IX = 1, d.IY = 2, d.SEUIL_FMX = 3, d.SEUIL_FZ = 4, d.POS = 5, d.NEG = 6;
      d.TKMX = 0, d.TKFZ = 1, d.TX = 2;
      break;
    case PB_ESPACE:
      d.premier_zone = 12, d.mots_zone = 5;
      d.SX = 1, d.IX = 2, d.IY = 3, d.IZ = 4, d.IP = 5;
      d.SEUIL_FX = 6, d.SEUIL_FMX = 7, d.SEUIL_FY = 8, d.SEUIL_FZ = 9, d.POS = 10, d.NEG = 11;
      d.TKFX = 0, d.TKFY = 1, d.TKFZ = 2, d.TKMX = 3, d.TX = 4;
      break;
    default: break;
  }
  return d;
}

// Word of the record (1-based) of zone i's quantity at place k.
int LOC_MOT_ZONE(const DispositionPse& d, int i, int k) {
  return d.premier_zone + d.mots_zone * (i - 1) + k;
}

// Record word w (1-based; 0 means not stored: nothing read or written).
double LOC_LIRE_MOT(std::span<const double> C2, int w) { return w > 0 ? C2[std::size_t(w - 1)] : 0.0; }
void LOC_ECRIRE_MOT(std::span<double> C2, int w, double v) {
  if (w > 0) C2[std::size_t(w - 1)] = v;
}

// LOC_DEF_CARAS_1: the law of forms 100 to 400 from the header and CARASGEOM1.
void LOC_DEF_CARAS_1(int barre, std::span<const int, NB_ENTETE_CARAS> ENTETE,
                     std::span<const double, NB_CARASGEOM1> C1, int& ier, VueK KB, VueV WB) {
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const int forme = LOC_FORME_DE_CODE(ENTETE[2]);
  const bool flag_ok = ENTETE[1] == 0 || (ENTETE[1] == 1 && type_pb == PB_ESPACE);
  const DispositionCaras1 d = LOC_DISPOSITION_1(type_pb, ENTETE[1] == 1);
  if (forme == 0 || !flag_ok || d.nb == 0) {
    ier = NOY_ENTETE_CARAS;
    return;
  }
  Sections q{};
  for (int s = 0; s < LOC_NB_SECTIONS(forme); ++s)
    for (int k = 0; k < d.nb; ++k) q[std::size_t(d.quantite[std::size_t(k)])][std::size_t(s)] =
        C1[std::size_t(s * d.pas + k)];
  namespace G = QOR_G4_BARRES;
  const auto v = [&](Quantite x, std::size_t n) { return std::span<const double>(q[x].data(), n); };
  switch (forme) {
    case QOR_M5_BARRES::FORME_CONSTANTE:
      G::QOR_G4_CAR_CONST_FIXER(barre, q[Q_SX][0], q[Q_SY][0], q[Q_SZ][0], q[Q_IX][0], q[Q_IY][0],
                                q[Q_IZ][0], q[Q_IP][0], q[Q_YC][0], q[Q_ZC][0], ier, KB, WB);
      break;
    case QOR_M5_BARRES::FORME_LIN_Y:
      G::QOR_G4_CAR_LIN_Y_FIXER(barre, v(Q_SX, 2), v(Q_SY, 2), v(Q_SZ, 2), v(Q_IX, 2), v(Q_IY, 2),
                                v(Q_IZ, 2), v(Q_IP, 2), v(Q_YC, 2), v(Q_ZC, 2), ier, KB, WB);
      break;
    case QOR_M5_BARRES::FORME_LIN_Z:
      G::QOR_G4_CAR_LIN_Z_FIXER(barre, v(Q_SX, 2), v(Q_SY, 2), v(Q_SZ, 2), v(Q_IX, 2), v(Q_IY, 2),
                                v(Q_IZ, 2), v(Q_IP, 2), v(Q_YC, 2), v(Q_ZC, 2), ier, KB, WB);
      break;
    default:
      G::QOR_G4_CAR_PARAB_FIXER(barre, v(Q_SX, 3), v(Q_SY, 3), v(Q_SZ, 3), v(Q_IX, 3), v(Q_IY, 3),
                                v(Q_IZ, 3), v(Q_IP, 3), v(Q_YC, 3), v(Q_ZC, 3), ier, KB, WB);
      break;
  }
}

// LOC_DEF_CARAS_2: the foundation law of n zones from CARASGEOM2.
void LOC_DEF_CARAS_2(int barre, int n, std::span<const double, NB_CARASGEOM2> C2, int& ier,
                     VueK KB, VueV WB) {
  if (n < 1 || n > QOR_C4_PSE::C4_NB_ZONES_MAX) {
    ier = NOY_PSE_NB_ZONES;
    return;
  }
  const DispositionPse d = LOC_DISPOSITION_PSE(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB));
  if (d.mots_zone == 0 || n > d.zones_max()) {
    ier = NOY_PSE_NB_ZONES;
    return;
  }
  std::array<std::array<double, QOR_C4_PSE::C4_NB_ZONES_MAX>, 5> z{};  // TX TKFX TKMX TKFY TKFZ
  const int places[5] = {d.TX, d.TKFX, d.TKMX, d.TKFY, d.TKFZ};
  for (int a = 0; a < 5; ++a)
    if (places[a] >= 0)
      for (int i = 1; i <= n; ++i)
        z[std::size_t(a)][std::size_t(i - 1)] = C2[std::size_t(LOC_MOT_ZONE(d, i, places[a]) - 1)];
  const auto t = [&](int a) { return std::span<const double>(z[std::size_t(a)].data(), std::size_t(n)); };
  QOR_G4_BARRES::QOR_G4_CAR_PSE_FIXER(
      barre, LOC_LIRE_MOT(C2, d.SX), LOC_LIRE_MOT(C2, d.IX), LOC_LIRE_MOT(C2, d.IY),
      LOC_LIRE_MOT(C2, d.IZ), LOC_LIRE_MOT(C2, d.IP), t(0), t(1), t(2), t(3), t(4),
      LOC_LIRE_MOT(C2, d.SEUIL_FX), LOC_LIRE_MOT(C2, d.SEUIL_FMX), LOC_LIRE_MOT(C2, d.SEUIL_FY),
      LOC_LIRE_MOT(C2, d.SEUIL_FZ), LOC_LIRE_MOT(C2, d.POS), LOC_LIRE_MOT(C2, d.NEG), ier, KB, WB);
}

}  // namespace

void QRN_LIT_CARAS_1(int barre, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                     std::span<double, NB_CARASGEOM1> CARASGEOM1, int& ier, VueK KB, VueV WB) {
  std::fill(ENTETE_CARAS.begin(), ENTETE_CARAS.end(), 0);
  std::fill(CARASGEOM1.begin(), CARASGEOM1.end(), 0.0);
  int forme = 0;
  QOR_G4_BARRES::QOR_G4_BAR_FORME(barre, forme, ier, KB);
  if (ier != 0) return;
  Sections q{};
  std::array<std::array<double, 3>, NB_QUANTITES>& a = q;
  namespace G = QOR_G4_BARRES;
  const auto v = [&](Quantite x, std::size_t n) { return std::span<double>(a[x].data(), n); };
  switch (forme) {
    case QOR_M5_BARRES::FORME_CONSTANTE:
      G::QOR_G4_CAR_CONST_LIRE(barre, a[Q_SX][0], a[Q_SY][0], a[Q_SZ][0], a[Q_IX][0], a[Q_IY][0],
                               a[Q_IZ][0], a[Q_IP][0], a[Q_YC][0], a[Q_ZC][0], ier, KB, WB);
      break;
    case QOR_M5_BARRES::FORME_LIN_Y:
      G::QOR_G4_CAR_LIN_Y_LIRE(barre, v(Q_SX, 2), v(Q_SY, 2), v(Q_SZ, 2), v(Q_IX, 2), v(Q_IY, 2),
                               v(Q_IZ, 2), v(Q_IP, 2), v(Q_YC, 2), v(Q_ZC, 2), ier, KB, WB);
      break;
    case QOR_M5_BARRES::FORME_LIN_Z:
      G::QOR_G4_CAR_LIN_Z_LIRE(barre, v(Q_SX, 2), v(Q_SY, 2), v(Q_SZ, 2), v(Q_IX, 2), v(Q_IY, 2),
                               v(Q_IZ, 2), v(Q_IP, 2), v(Q_YC, 2), v(Q_ZC, 2), ier, KB, WB);
      break;
    case QOR_M5_BARRES::FORME_PARABOLIQUE:
      G::QOR_G4_CAR_PARAB_LIRE(barre, v(Q_SX, 3), v(Q_SY, 3), v(Q_SZ, 3), v(Q_IX, 3), v(Q_IY, 3),
                               v(Q_IZ, 3), v(Q_IP, 3), v(Q_YC, 3), v(Q_ZC, 3), ier, KB, WB);
      break;
    default: ier = NOY_BARRE_AUTRE_FORME; break;
  }
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  // The torsion centre is kept only when a section has one (a NaN counts).
  bool centre = false;
  if (type_pb == PB_ESPACE)
    for (double x : {a[Q_YC][0], a[Q_YC][1], a[Q_YC][2], a[Q_ZC][0], a[Q_ZC][1], a[Q_ZC][2]})
      centre = centre || x != 0.0;
  if (ier == 0) {
    const DispositionCaras1 d = LOC_DISPOSITION_1(type_pb, centre);
    for (int s = 0; s < LOC_NB_SECTIONS(forme); ++s)
      for (int k = 0; k < d.nb; ++k)
        CARASGEOM1[std::size_t(s * d.pas + k)] = a[std::size_t(d.quantite[std::size_t(k)])][std::size_t(s)];
  }
  ENTETE_CARAS[0] = 1;
  ENTETE_CARAS[1] = centre ? 1 : 0;
  ENTETE_CARAS[2] = LOC_CODE_DE_FORME(forme);
  ENTETE_CARAS[3] = 0;
}

void QRN_LIT_CARAS_2(int barre, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                     std::span<double, NB_CARASGEOM2> CARASGEOM2, int& ier, VueK KB, VueV WB) {
  int n = 0;
  QOR_G4_BARRES::QOR_G4_BAR_NBRE_ZONES(barre, n, ier, KB);
  if (ier != 0) return;
  ENTETE_CARAS[0] = 2;
  ENTETE_CARAS[1] = ENTETE_CARAS[2] = 0;
  ENTETE_CARAS[3] = n;
  const DispositionPse d = LOC_DISPOSITION_PSE(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB));
  n = std::min(n, d.zones_max());
  std::array<std::array<double, QOR_C4_PSE::C4_NB_ZONES_MAX>, 5> z{};  // TX TKFX TKMX TKFY TKFZ
  const auto t = [&](int a) { return std::span<double>(z[std::size_t(a)].data(), std::size_t(n)); };
  double SX, IX, IY, IZ, IP, SFX, SFMX, SFY, SFZ, POS, NEG;
  QOR_G4_BARRES::QOR_G4_CAR_PSE_LIRE(barre, SX, IX, IY, IZ, IP, t(0), t(1), t(2), t(3), t(4), SFX,
                                     SFMX, SFY, SFZ, POS, NEG, ier, KB, WB);
  if (ier != 0) return;
  const std::span<double> C2 = CARASGEOM2;
  for (auto [w, x] : {std::pair{d.SX, SX}, {d.IX, IX}, {d.IY, IY}, {d.IZ, IZ}, {d.IP, IP},
                      {d.SEUIL_FX, SFX}, {d.SEUIL_FMX, SFMX}, {d.SEUIL_FY, SFY},
                      {d.SEUIL_FZ, SFZ}, {d.POS, POS}, {d.NEG, NEG}})
    LOC_ECRIRE_MOT(C2, w, x);
  const int places[5] = {d.TX, d.TKFX, d.TKMX, d.TKFY, d.TKFZ};
  for (int a = 0; a < 5; ++a)
    if (places[a] >= 0)
      for (int i = 1; i <= n; ++i)
        C2[std::size_t(LOC_MOT_ZONE(d, i, places[a]) - 1)] = z[std::size_t(a)][std::size_t(i - 1)];
}

void QRN_CARA_RDM_BAR(int option, int barre, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                      std::span<double, 2> TAB_MODULES, std::span<double, NB_CARASGEOM1> CARASGEOM1,
                      std::span<double, NB_CARASGEOM2> CARASGEOM2, bool& OPT_CARA_SPECIAL,
                      std::span<double> TAB_CARA_SPECIAL, VueV WB, VueK KB, int& ier) {
  ier = 0;
  const int ndl = LOC_NDL(KB);
  const auto special = LOC_PREMIERS(TAB_CARA_SPECIAL, 4 * (ndl + 1));
  if (option == 1) {
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(barre, TAB_MODULES[0], TAB_MODULES[1], ier, KB, WB);
    if (ier == 0) {
      switch (ENTETE_CARAS[0]) {
        case 1: LOC_DEF_CARAS_1(barre, ENTETE_CARAS, CARASGEOM1, ier, KB, WB); break;
        case 2: LOC_DEF_CARAS_2(barre, ENTETE_CARAS[3], CARASGEOM2, ier, KB, WB); break;
        case 3:
          if (!OPT_CARA_SPECIAL) std::fill(special.begin(), special.end(), 0.0);
          QOR_G4_BARRES::QOR_G4_BAR_FIXER_CARA_SPECIAL(barre, special, ier, KB, WB);
          break;
        default: ier = NOY_ENTETE_CARAS; break;
      }
    }
  } else if (option == 0) {
    std::fill(ENTETE_CARAS.begin(), ENTETE_CARAS.end(), 0);
    std::fill(TAB_MODULES.begin(), TAB_MODULES.end(), 0.0);
    std::fill(CARASGEOM1.begin(), CARASGEOM1.end(), 0.0);
    std::fill(special.begin(), special.end(), 0.0);
    OPT_CARA_SPECIAL = false;
    int forme = 0;
    QOR_G4_BARRES::QOR_G4_BAR_LIRE_MODULES(barre, TAB_MODULES[0], TAB_MODULES[1], ier, KB, WB);
    if (ier == 0) QOR_G4_BARRES::QOR_G4_BAR_FORME(barre, forme, ier, KB);
    if (ier == 0) {
      if (forme == QOR_M5_BARRES::FORME_PSE) {
        // Only a foundation law uses the long record: it alone is cleared.
        std::fill(CARASGEOM2.begin(), CARASGEOM2.end(), 0.0);
        QRN_LIT_CARAS_2(barre, ENTETE_CARAS, CARASGEOM2, ier, KB, WB);
      } else if (forme == QOR_M5_BARRES::FORME_SPECIALE) {
        QOR_G4_BARRES::QOR_G4_BAR_LIRE_CARA_SPECIAL(barre, special, ier, KB, WB);
        if (std::any_of(special.begin(), special.end(), [](double x) { return x != 0.0; })) {
          ENTETE_CARAS[0] = 3;
          OPT_CARA_SPECIAL = true;
        }
      } else if (LOC_NB_SECTIONS(forme) > 0) {
        QRN_LIT_CARAS_1(barre, ENTETE_CARAS, CARASGEOM1, ier, KB, WB);
      }
    }
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, CAR_MEMOIRE},
                     {NOY_OPTION_INCONNUE, CAR_OPTION},
                     {NOY_PAS_DE_STRUCTURE, CAR_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, CAR_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, CAR_SANS_CARAS},
                     {NOY_BARRE_SANS_LOI, CAR_SANS_CARAS},
                     {NOY_PSE_NB_ZONES, CAR_DONNEES},
                     {NOY_ENTETE_CARAS, CAR_DONNEES},
                     {NOY_PSE_ORDRE_ZONES, CAR_ORDRE_ZONES},
                     {NOY_PARABOLE_INVERSE_NEGATIVE, CAR_PARABOLE}});
}

// ---- foundation record seen zone by zone --------------------------------------

namespace {

// Whether the arrays that the layout uses hold n zones.
bool LOC_ZONES_TIENNENT(const DispositionPse& d, int n, const std::array<TabReels*, 5>& t) {
  const int places[5] = {d.TX, d.TKFX, d.TKMX, d.TKFY, d.TKFZ};
  for (int a = 0; a < 5; ++a)
    if (places[a] >= 0 && t[std::size_t(a)]->n < n) return false;
  return n >= 0 && n <= d.zones_max();
}

}  // namespace

void QRN_CARA_RDM_BAR_PSE(int type_pb, int option, std::span<int, NB_ENTETE_CARAS> ENTETE_CARAS,
                          std::span<double, NB_CARASGEOM2> CARASGEOM2, TabReels TX, TabReels TKFX,
                          TabReels TKMX, TabReels TKFY, TabReels TKFZ, int& ier,
                          double* SEUIL_FX, double* SEUIL_FMX, double* SEUIL_FY, double* SEUIL_FZ,
                          bool* ACTIF_PRESSION_POS, bool* ACTIF_PRESSION_NEG) {
  const std::array<TabReels*, 5> zones = {&TX, &TKFX, &TKMX, &TKFY, &TKFZ};
  const std::array<double*, 4> seuils = {SEUIL_FX, SEUIL_FMX, SEUIL_FY, SEUIL_FZ};
  const std::array<bool*, 2> drapeaux = {ACTIF_PRESSION_POS, ACTIF_PRESSION_NEG};
  const DispositionPse d = LOC_DISPOSITION_PSE(type_pb);
  const int mots_seuils[4] = {d.SEUIL_FX, d.SEUIL_FMX, d.SEUIL_FY, d.SEUIL_FZ};
  const int mots_drapeaux[2] = {d.POS, d.NEG};
  const int places[5] = {d.TX, d.TKFX, d.TKMX, d.TKFY, d.TKFZ};
  const std::span<double> C2 = CARASGEOM2;
  ier = 0;
  if (option == 0) {
    for (TabReels* t : zones)
      for (std::ptrdiff_t i = 1; i <= t->n; ++i) (*t)(i) = 0.0;
    for (double* s : seuils)
      if (s) *s = 0.0;
    for (bool* b : drapeaux)
      if (b) *b = false;
    if (ENTETE_CARAS[0] != 2) {
      ier = NOY_ENTETE_CARAS;
      return;
    }
    if (d.mots_zone == 0) return;
    const int n = ENTETE_CARAS[3];
    if (!LOC_ZONES_TIENNENT(d, n, zones)) {
      ier = NOY_PSE_NB_ZONES;
      return;
    }
    for (int k = 0; k < 4; ++k)
      if (seuils[std::size_t(k)] && mots_seuils[k] > 0) *seuils[std::size_t(k)] = LOC_LIRE_MOT(C2, mots_seuils[k]);
    for (int k = 0; k < 2; ++k)
      if (drapeaux[std::size_t(k)]) *drapeaux[std::size_t(k)] = LOC_LIRE_MOT(C2, mots_drapeaux[k]) == 1.0;
    for (int a = 0; a < 5; ++a)
      if (places[a] >= 0)
        for (int i = 1; i <= n; ++i) (*zones[std::size_t(a)])(i) = C2[std::size_t(LOC_MOT_ZONE(d, i, places[a]) - 1)];
  } else if (option == 1) {
    if (ENTETE_CARAS[0] != 2) {
      ier = NOY_ENTETE_CARAS;
      return;
    }
    const int n = int(TKFX.n);
    if (d.mots_zone != 0 && !LOC_ZONES_TIENNENT(d, n, zones)) {
      ier = NOY_PSE_NB_ZONES;
      return;
    }
    ENTETE_CARAS[0] = 2;
    ENTETE_CARAS[1] = ENTETE_CARAS[2] = 0;
    ENTETE_CARAS[3] = n;
    if (d.mots_zone == 0) return;
    for (int k = 0; k < 4; ++k)
      if (seuils[std::size_t(k)]) LOC_ECRIRE_MOT(C2, mots_seuils[k], *seuils[std::size_t(k)]);
    for (int k = 0; k < 2; ++k)
      if (drapeaux[std::size_t(k)]) LOC_ECRIRE_MOT(C2, mots_drapeaux[k], *drapeaux[std::size_t(k)] ? 1.0 : 0.0);
    for (int a = 0; a < 5; ++a)
      if (places[a] >= 0)
        for (int i = 1; i <= n; ++i) C2[std::size_t(LOC_MOT_ZONE(d, i, places[a]) - 1)] = (*zones[std::size_t(a)])(i);
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
}

// ---- hot secant constants -------------------------------------------------------

void QRN_CARA_RDM_BAR_FEU(int type_pb, int option, std::span<const int, NB_ENTETE_CARAS> ENTETE_CARAS,
                          std::span<double, NB_CARASGEOM1> CARASGEOM1,
                          std::span<double, NB_CARASGEOM2> CARASGEOM2, double& SX, double& SY,
                          double& SZ, double& IX, double& IY, double& IZ, double& IP, double& YC,
                          double& ZC, int& ier) {
  std::array<double*, NB_QUANTITES> c = {&SX, &SY, &SZ, &IX, &IY, &IZ, &IP, &YC, &ZC};
  const int groupe = ENTETE_CARAS[0];
  const int forme = groupe == 1 ? LOC_FORME_DE_CODE(ENTETE_CARAS[2]) : 0;
  const DispositionCaras1 d1 = LOC_DISPOSITION_1(type_pb, ENTETE_CARAS[1] == 1);
  const DispositionPse d2 = LOC_DISPOSITION_PSE(type_pb);
  const std::pair<int, Quantite> mots2[] = {
      {d2.SX, Q_SX}, {d2.IX, Q_IX}, {d2.IY, Q_IY}, {d2.IZ, Q_IZ}, {d2.IP, Q_IP}};
  ier = 0;
  if (option == 1) {
    if (groupe == 1) {
      for (int s = 0; s < LOC_NB_SECTIONS(forme); ++s)
        for (int k = 0; k < d1.nb; ++k)
          CARASGEOM1[std::size_t(s * d1.pas + k)] = *c[std::size_t(d1.quantite[std::size_t(k)])];
    } else if (groupe == 2) {
      for (auto [w, q] : mots2) LOC_ECRIRE_MOT(CARASGEOM2, w, *c[q]);
    } else if (groupe != 3) {
      ier = NOY_ENTETE_CARAS;
    }
  } else if (option == 0) {
    // Every constant the record does not give reads 0: nothing of the
    // caller's earlier values survives a read.
    for (double* x : c) *x = 0.0;
    if (forme != 0) {
      for (int k = 0; k < d1.nb; ++k) *c[std::size_t(d1.quantite[std::size_t(k)])] = CARASGEOM1[std::size_t(k)];
    } else if (groupe == 2) {
      for (auto [w, q] : mots2) *c[q] = LOC_LIRE_MOT(CARASGEOM2, w);
    }
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
}


// ============================================================================
// Global stiffness, study points, loads, solution and results
// ============================================================================

namespace {

// The two real arrays of the stiffness entries are one zone of the work
// block; the kernel addresses K and the structure's tables in it alike.
VueV LOC_ZONE_REELLE(VueV WA, VueV WB) {
  assert(WA.base() == WB.base() && "WA et WB doivent voir la meme zone");
  (void)WA;
  return WB;
}

}  // namespace

void QRN_CONSTRUCTION_MATRICE_K_GLOBAL(int option, std::span<const int> LST_NUM_EXT_BAR, VueV WA,
                                       VueV WB, VueK KB, int& ier) {
  const VueV W = LOC_ZONE_REELLE(WA, WB);
  ier = 0;
  int barre_echec = 0;
  if (option == 1 || option == 2) {
    if (option == 2) QOR_M6_MATRICE::QOR_M6_MAT_K_DESALLOUER(KB);
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(LST_NUM_EXT_BAR, ier, barre_echec, KB, W);
  } else {
    ier = NOY_VALEUR_INVALIDE;
  }
  // The bar whose element matrix failed is named by minus its number.
  if (ier == QOR_R2_BARRES::R2_FLEXIBILITE_SINGULIERE && barre_echec > 0) {
    ier = -barre_echec;
    return;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, CON_MEMOIRE},
                     {NOY_VALEUR_INVALIDE, CON_OPTION},
                     {QOR_M6_MATRICE::M6_K_SANS_DIAGONALE_POSITIVE, CON_DIAGONALE_NULLE}});
}

void QRN_CONSTRUCTION_MATRICE_K_DYNAMIQUE(std::span<const int> LST_NUM_EXT_BAR, VueV WA, VueV WB,
                                          VueK KB, int& ier) {
  const VueV W = LOC_ZONE_REELLE(WA, WB);
  if (!QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(KB, W)) {
    QRN_CONSTRUCTION_MATRICE_K_GLOBAL(2, LST_NUM_EXT_BAR, WA, WB, KB, ier);
    return;
  }
  ier = 0;
  int barre_echec = 0;
  QOR_M6_MATRICE::QOR_M6_MAT_K_DESALLOUER(KB);
  QOR_G6NL_MATRICE::QOR_G6NL_MAT_KN_CONSTRUIRE(LST_NUM_EXT_BAR, ier, barre_echec, KB, W);
  const bool barre_refusee = ier == QOR_R2_BARRES::R2_FLEXIBILITE_SINGULIERE ||
                             ier == QOR_G6NL_MATRICE::G6NL_BARRE_SANS_ELEMENT;
  if (barre_refusee && barre_echec > 0) {
    ier = -barre_echec;
    return;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, CON_MEMOIRE},
                     {QOR_M6_MATRICE::M6_K_SANS_DIAGONALE_POSITIVE, CON_DIAGONALE_NULLE}});
}

bool QRN_EXISTE_BARRE_SPECIALE(VueV WB, VueK KB) {
  return QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(KB, WB);
}

void QRN_DEF_LECT_NB_MAX_PTE(int option, int& maximum, VueK KB, int& ier) {
  ier = 0;
  if (option == 1)
    QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(maximum, ier, KB);
  else if (option == 0)
    QOR_G5_POINTS::QOR_G5_LIRE_MAX_POINTS(maximum, KB);
  else
    ier = NOY_OPTION_INCONNUE;
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, MXP_MEMOIRE}, {NOY_OPTION_INCONNUE, MXP_OPTION}});
}

namespace {

// Kernel point type of a caller's type 1..6 (0: refused).
int LOC_TYPE_POINT_NOYAU(int type) {
  if (type == 1) return 400;
  if (type == 2) return 401;
  if (type >= 3 && type <= 6) return 402;
  return 0;
}

}  // namespace

void QRN_DEF_LECT_PTETUD_BAR(int option, int point, int& barre, int& type_abscisse,
                             double& abscisse, int& type_point, VueV WB, VueK KB, int& ier) {
  ier = 0;
  if (option == 1 || option == 2) {
    // A kind or type the entry does not know goes over as 0, which the
    // kernel refuses (46050, 46040) in its own order of checks.
    const int type_x = type_abscisse == 0 ? 100 : type_abscisse == 1 ? 101 : 0;
    const int type = LOC_TYPE_POINT_NOYAU(type_point);
    QOR_G5_POINTS::QOR_G5_CREER_POINT(point, barre, type_x, abscisse, type, ier, KB, WB,
                                      option == 1);
    if (ier == 0) QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(point, type_point, KB);
  } else if (option == 0) {
    int type_x = 0, type = 0;
    QOR_G5_POINTS::QOR_G5_LIRE_POINT(point, barre, type_x, abscisse, type, ier, KB, WB);
    type_abscisse = type_x == 101 ? 1 : 0;
    type_point = ier == 0 ? QOR_G5_POINTS::QOR_G5_TYPE_V0_POINT(point, KB) : 0;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, PTE_MEMOIRE},
                     {NOY_PAS_DE_POINTS, PTE_PAS_DE_POINTS},
                     {NOY_OPTION_INCONNUE, PTE_OPTION},
                     {NOY_POINT_HORS_BORNES, PTE_HORS_BORNES},
                     {NOY_PAS_DE_STRUCTURE, PTE_BARRE},
                     {NOY_BARRE_HORS_BORNES, PTE_BARRE},
                     {NOY_TYPE_ABSCISSE, PTE_TYPE_ABSCISSE},
                     {NOY_TYPE_POINT, PTE_TYPE_POINT},
                     {NOY_ABSCISSE_POINT, PTE_ABSCISSE}});
}

namespace {

void LOC_TRADUIRE_PTS_BARRE(int& ier) {
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, 1}, {NOY_BARRE_HORS_BORNES, 1}, {NOY_BARRE_NON_DEFINIE, 1}});
}

}  // namespace

void QRN_LECT_NB_PTE_BAR(int barre, int& nombre, VueK KB, int& ier) {
  QOR_G5_POINTS::QOR_G5_NBRE_PTS_BARRE(barre, nombre, ier, KB);
  LOC_TRADUIRE_PTS_BARRE(ier);
}

void QRN_LECT_NUM_PTE_BAR(int barre, int& nombre, std::span<int> numeros, VueK KB, int& ier) {
  QOR_G5_POINTS::QOR_G5_NBRE_PTS_BARRE(barre, nombre, ier, KB);
  if (ier == 0) QOR_G5_POINTS::QOR_G5_TAB_NUM_PTS_BARRE(barre, LOC_PREMIERS(numeros, nombre), ier, KB);
  LOC_TRADUIRE_PTS_BARRE(ier);
}

void QRN_DEF_CHARGE(int option, VueV WA, VueV WB, VueK KB, int& ier) {
  const VueV W = LOC_ZONE_REELLE(WA, WB);
  ier = 0;
  if (option == 1)
    QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(KB, W);
  else if (option == 0)
    QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(KB, W, true);
  else
    ier = NOY_VALEUR_INVALIDE;
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, CHG_MEMOIRE}, {NOY_VALEUR_INVALIDE, CHG_OPTION}});
}

void QRN_CHARGE_NOEUD(int noeud, std::span<const double> forces, VueV WA, VueK KB, int& ier) {
  QOR_G7_CHARGES::QOR_G7_CHARGER_NOEUD(noeud, LOC_PREMIERS(forces, LOC_NDL(KB)), ier, KB, WA);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, 1}, {NOY_NOEUD_HORS_BORNES, 1}});
}

void QRN_CHARGE_BAR(int barre, int type_charge, int type_abscisse, std::span<const double> abscisses,
                    int axes, std::span<const double> CHG, VueV WA, VueV WB, VueK KB, int& ier) {
  using namespace QOR_G7_CHARGES;
  const VueV W = LOC_ZONE_REELLE(WA, WB);
  const int ndl = LOC_NDL(KB);
  ier = 0;
  int axes_noyau = 0, code = 0, code_x = 0;
  switch (axes) {
    case 0: axes_noyau = 200; break;
    case 1: axes_noyau = 201; break;
    case 2: axes_noyau = 202; break;
    default: ier = G7_CODE_AXES; break;
  }
  if (ier == 0) {
    switch (type_charge) {
      case 1: code = 1001; break;
      case 2: code = 1002; break;
      case 11: code = 1003; break;
      case 12: code = 1004; break;
      default: ier = G7_CODE_CHARGE; break;
    }
  }
  if (ier == 0) {
    if (type_abscisse == 0 || type_abscisse == 1)
      code_x = 100 + type_abscisse;
    else
      ier = G7_CODE_ABSCISSE;
  }
  const bool concentree = code == 1001 || code == 1003;
  if (ier == 0 && axes == 2 && concentree) ier = NOY_VALEUR_INVALIDE;
  if (ier == 0) {
    if (concentree)
      QOR_G7_CHARGER_BAR_CON(barre, axes_noyau, code, code_x, LOC_PREMIERS(abscisses, 1)[0],
                         LOC_PREMIERS(CHG, ndl), ier, KB, W);
    else
      QOR_G7_CHARGER_BAR_LIN(barre, axes_noyau, code, code_x, LOC_PREMIERS(abscisses, 2),
                         LOC_PREMIERS(CHG, 2 * ndl), ier, KB, W);
  }
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, CHB_BARRE},
                     {NOY_BARRE_HORS_BORNES, CHB_BARRE},
                     {G7_CODE_CHARGE, CHB_TYPE_CHARGE},
                     {G7_CODE_ABSCISSE, CHB_TYPE_ABSCISSE},
                     {G7_CODE_AXES, CHB_AXES},
                     {NOY_BARRE_NON_DEFINIE, CHB_NON_DEFINIE},
                     {NOY_BARRE_SANS_LOI, CHB_SANS_LOI},
                     {NOY_BARRE_INACTIVE, CHB_INACTIVE},
                     {G7_ABSCISSE_HORS_BARRE, CHB_ABSCISSE},
                     {G7_ABSCISSES_INVERSEES, CHB_ABSCISSES_INVERSEES},
                     {NOY_VALEUR_INVALIDE, CHB_AXES_PROJETES}});
}

void QRN_POIDS_P_BAR(int barre, double poids, std::span<const double> direction, VueV WA, VueV WB,
                     VueK KB, int& ier) {
  using namespace QOR_G7_CHARGES;
  QOR_G7_POIDS_PROPRE_BAR(barre, poids, LOC_PREMIERS(direction, LOC_DIM(KB)), ier, KB,
                          LOC_ZONE_REELLE(WA, WB));
  LOC_TRADUIRE(ier, {{G7_GRILLE, PPB_GRILLE},
                     {NOY_PAS_DE_STRUCTURE, PPB_BARRE},
                     {NOY_BARRE_HORS_BORNES, PPB_BARRE},
                     {NOY_BARRE_NON_DEFINIE, PPB_NON_DEFINIE},
                     {NOY_BARRE_SANS_LOI, PPB_SANS_LOI},
                     {NOY_BARRE_INACTIVE, PPB_INACTIVE},
                     {G7_DIRECTION_NULLE, PPB_DIRECTION_NULLE}});
}

void QRN_DEF_DEPLA_APPUI(int appui, std::span<const double> deplacements, VueV WB, VueK KB,
                         int& ier) {
  QOR_G7_CHARGES::QOR_G7_DEPLA_APPUI(appui, LOC_PREMIERS(deplacements, LOC_NDL(KB)), ier, KB, WB,
                                     true);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, DPA_HORS_BORNES},
                     {NOY_APPUI_HORS_BORNES, DPA_HORS_BORNES},
                     {NOY_APPUI_NON_DEFINI, DPA_NON_DEFINI},
                     {NOY_APPUI_INACTIF, DPA_INACTIF},
                     {QOR_G7_CHARGES::G7_DIRECTION_LIBRE, DPA_DIRECTION_LIBRE}});
}

void QRN_SAUV_LECT_2ND_MEMBRE(int option, VueV WA, VueV WB, VueK KB, int& ier) {
  const VueV W = LOC_ZONE_REELLE(WA, WB);
  ier = 0;
  if (option == 1) {
    QOR_M6_MATRICE::QOR_M6_MAT_K_SAUVER_FN(ier, KB, W);
    if (ier == 0) QOR_M4_APPUIS_ETUDE::QOR_M4_SAUVER_RES_APPUIS(ier, KB, W);
  } else if (option == 0) {
    QOR_M6_MATRICE::QOR_M6_MAT_K_RAPPELER_FN(ier, KB, W);
    if (ier == 0) QOR_M4_APPUIS_ETUDE::QOR_M4_RAPPELER_RES_APPUIS(ier, KB, W);
  } else if (option == 2) {
    QOR_M4_APPUIS_ETUDE::QOR_M4_RAPPELER_DEPLAS_APPUIS(ier, KB, W);
  } else {
    ier = NOY_VALEUR_INVALIDE;
  }
  LOC_TRADUIRE(ier, {{NOY_MEMOIRE, SAU_MEMOIRE},
                     {NOY_VALEUR_INVALIDE, SAU_OPTION},
                     {QOR_M6_MATRICE::M6_K_SANS_SECOND_MEMBRE, SAU_SANS_SECOND_MEMBRE},
                     {QOR_M6_MATRICE::M6_K_RIEN_A_RAPPELER, SAU_RIEN_A_RAPPELER},
                     {NOY_APPUI_SANS_SAUVEGARDE, SAU_RIEN_A_RAPPELER}});
}

void QRN_LIBERER_MEMOIRE(std::int32_t sommet, VueK KB, int& ier) {
  VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, ier);
  if (ier != 0) return;
  QOR_M6_MATRICE::M6_MAT_K_OUBLIER_RENDUS(KB);
  QOR_M4_APPUIS_ETUDE::M4_OUBLIER_SAUVEGARDE_RENDUE(KB);
}

void QRN_RESOLUTION(int option, int& conditionnement, VueV WA, VueV WB, VueK KB, int& ier,
                    int& equation, G6_BILAN_EQUILIBRE* bilan) {
  const VueV W = LOC_ZONE_REELLE(WA, WB);
  ier = 0;
  if (option == 0 || option == 1) {
    // A factorisation in this call starts the equation of its pivots at 0.
    if (KB.lire(QOR_M1_STRUCTURE::D_BLOC_K + QOR_M1_STRUCTURE::BM_A_FACTORISER) > 0) equation = 0;
    bool sains = true;
    QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE(ier, sains, equation, KB, W, option == 1, bilan);
    conditionnement = sains ? 1 : 0;
  } else if (option == 2) {
    QOR_G6_MATRICE::QOR_G6_MAT_K_MAJ_BARRES(KB, W);
  } else {
    ier = NOY_VALEUR_INVALIDE;
  }
  LOC_TRADUIRE(ier, {{QOR_M6_MATRICE::M6_K_SINGULIERE, RES_SINGULIERE},
                     {QOR_M6_MATRICE::M6_K_SANS_SECOND_MEMBRE, RES_SANS_MATRICE},
                     {NOY_MEMOIRE, RES_MEMOIRE},
                     {NOY_VALEUR_INVALIDE, RES_OPTION}});
}

void QRN_LECT_DEPLA_NOEUD(int noeud, std::span<double> DN, VueV WA, VueK KB, int& ier) {
  QOR_G8_RESULTATS::QOR_G8_LIRE_DN(noeud, LOC_PREMIERS(DN, LOC_NDL(KB)), ier, KB, WA);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, 1}, {NOY_NOEUD_HORS_BORNES, 1}});
}

namespace {

// The caller's point types whose forces (1, 3 to 6) and displacements (2 to 6) are read.
bool LOC_TYPE_EFFORTS(int type_point) { return type_point == 1 || (type_point >= 3 && type_point <= 6); }
bool LOC_TYPE_DEPLAS(int type_point) { return type_point >= 2 && type_point <= 6; }

// A study point's displacements, read for the caller's types 2 to 6.
void LOC_LIRE_DEPLA_PTE(int point, int type_point, int axes_depla, std::span<double> d, int& ier, VueK KB,
                        VueV WB) {
  if (LOC_TYPE_DEPLAS(type_point))
    QOR_G8_RESULTATS::QOR_G8_LIRE_DEPLA_POINT(point, axes_depla == 1 ? 201 : 200, d, ier, KB, WB);
}

}  // namespace

namespace {

// F and D zeroed, then, the point found (ier 0), its forces (types 1, 3 to
// 6) and displacements (types 2 to 6); the status in the entries' codes.
void LOC_LIRE_VALEURS_PTE(int point, int type_point, int convention_effort, int axes_depla, std::span<double> F,
                          std::span<double> D, int& ier, VueK KB, VueV WB) {
  const int ndl = LOC_NDL(KB);
  const auto f = LOC_PREMIERS(F, ndl);
  const auto d = LOC_PREMIERS(D, ndl);
  std::fill(f.begin(), f.end(), 0.0);
  std::fill(d.begin(), d.end(), 0.0);
  if (ier == 0 && LOC_TYPE_EFFORTS(type_point))
    QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(point, convention_effort == 1 ? 300 : 301, f, ier, KB, WB);
  if (ier == 0) LOC_LIRE_DEPLA_PTE(point, type_point, axes_depla, d, ier, KB, WB);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_POINTS, 1}, {NOY_POINT_HORS_BORNES, 1}});
}

}  // namespace

void QRN_LECT_EFFETS_PTE(int point, int convention_effort, int axes_depla, int& barre,
                         double& abscisse, int& type_point, std::span<double> F,
                         std::span<double> D, VueV WB, VueK KB, int& ier) {
  int type_x = 0, type = 0;
  QOR_G5_POINTS::QOR_G5_LIRE_POINT(point, barre, type_x, abscisse, type, ier, KB, WB);
  type_point = 0;
  if (ier == 0) {
    abscisse = QOR_G5_POINTS::QOR_G5_X_ABSOLU_POINT(point, KB, WB);
    type_point = QOR_G5_POINTS::QOR_G5_TYPE_V0_POINT(point, KB);
  }
  LOC_LIRE_VALEURS_PTE(point, type_point, convention_effort, axes_depla, F, D, ier, KB, WB);
}

void QRN_LECT_X_EFFETS_PTE(int point, double& abscisse, VueV WB, VueK KB, int& ier) {
  int barre = 0, type_x = 0, type = 0;
  QOR_G5_POINTS::QOR_G5_LIRE_POINT(point, barre, type_x, abscisse, type, ier, KB, WB);
  abscisse = ier == 0 ? QOR_G5_POINTS::QOR_G5_X_EFFETS_POINT(point, KB, WB) : 0.0;
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_POINTS, 1}, {NOY_POINT_HORS_BORNES, 1}});
}

void QRN_LECT_SAUT_PTE(int point, int type_point, int convention_effort, std::span<double> F, VueV WB, VueK KB,
                       int& ier) {
  ier = 0;
  const auto f = LOC_PREMIERS(F, LOC_NDL(KB));
  std::fill(f.begin(), f.end(), 0.0);
  if (LOC_TYPE_EFFORTS(type_point))
    QOR_G8_RESULTATS::QOR_G8_LIRE_SAUT_POINT(point, convention_effort == 1 ? 300 : 301, f, ier, KB, WB);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_POINTS, 1}, {NOY_POINT_HORS_BORNES, 1}});
}

void QRN_LECT_VALEURS_PTE(int point, int type_point, int convention_effort, int axes_depla, std::span<double> F,
                          std::span<double> D, VueV WB, VueK KB, int& ier) {
  ier = 0;
  if (convention_effort != 1 || axes_depla != 0)
    return LOC_LIRE_VALEURS_PTE(point, type_point, convention_effort, axes_depla, F, D, ier, KB, WB);
  // Efforts as kept and displacements in bar axes: one look-up.
  const int ndl = LOC_NDL(KB);
  const auto f = LOC_PREMIERS(F, ndl);
  const auto d = LOC_PREMIERS(D, ndl);
  const bool efforts = LOC_TYPE_EFFORTS(type_point), deplas = LOC_TYPE_DEPLAS(type_point);
  if (!efforts) std::fill(f.begin(), f.end(), 0.0);
  if (!deplas) std::fill(d.begin(), d.end(), 0.0);
  QOR_G8_RESULTATS::QOR_G8_LIRE_EFFETS_POINT(point, efforts ? f : std::span<double>{}, deplas ? d : std::span<double>{},
                                             ier, KB, WB);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_POINTS, 1}, {NOY_POINT_HORS_BORNES, 1}});
}

void QRN_VALEURS_PTE_RENDUES(int type_point, std::span<const double> valeurs, std::span<double> F,
                             std::span<double> D, VueK KB) {
  const std::size_t ndl = std::size_t(LOC_NDL(KB));
  const auto f = LOC_PREMIERS(F, int(ndl));
  const auto d = LOC_PREMIERS(D, int(ndl));
  const auto v = valeurs.size() >= 2 * ndl ? valeurs : std::span<const double>{};
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = LOC_TYPE_EFFORTS(type_point) && !v.empty() ? v[i] : 0.0;
  for (std::size_t i = 0; i < d.size(); ++i) d[i] = LOC_TYPE_DEPLAS(type_point) && !v.empty() ? v[ndl + i] : 0.0;
}

void QRN_LECT_DEPLA_PTE(int point, int type_point, int axes_depla, std::span<double> D, VueV WB, VueK KB,
                        int& ier) {
  const auto d = LOC_PREMIERS(D, LOC_NDL(KB));
  std::fill(d.begin(), d.end(), 0.0);
  ier = 0;
  LOC_LIRE_DEPLA_PTE(point, type_point, axes_depla, d, ier, KB, WB);
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_POINTS, 1}, {NOY_POINT_HORS_BORNES, 1}});
}

void QRN_LECT_EFFETS_APPUI(int vecteur, int appui, std::span<double> valeurs, VueV WB, VueK KB,
                           int& ier) {
  const auto v = LOC_PREMIERS(valeurs, LOC_NDL(KB));
  const int selecteur = vecteur >= 0 && vecteur <= 2 ? 1001 + vecteur : 0;
  QOR_G8_RESULTATS::QOR_G8_LIRE_VECTEUR_APPUI(selecteur, appui, v, ier, KB, WB);
  // A failed read leaves nothing of another object in the caller's array.
  if (ier != 0) std::fill(v.begin(), v.end(), 0.0);
  LOC_TRADUIRE(ier, {{QOR_G8_RESULTATS::G8_SELECTEUR, EFA_VECTEUR},
                     {NOY_PAS_DE_STRUCTURE, EFA_HORS_BORNES},
                     {NOY_APPUI_HORS_BORNES, EFA_HORS_BORNES},
                     {NOY_APPUI_NON_DEFINI, EFA_SANS_RESULTATS},
                     {QOR_G8_RESULTATS::G8_APPUI_SANS_RESULTATS, EFA_SANS_RESULTATS}});
}

void QRN_LECT_CARA_PTE_BAR(int barre, double x, std::span<int, 4> ICAR, double& L,
                           std::span<double> VCAR, VueV WB, VueK KB, int& ier) {
  namespace G = QOR_G4_BARRES;
  std::array<double, 7> inv{};  // 1/SX 1/SY 1/SZ 1/IX 1/IY 1/IZ 1/IP
  G::QOR_G4_BAR_INV_CARAS_DE_X(barre, x, inv, ier, KB, WB);
  if (ier == 0) {
    const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
    std::array<double, 3> c_dir{};
    int ier_l = 0;
    G::QOR_G4_BAR_L_C_DIR(barre, L, std::span(c_dir).first(std::size_t(LOC_DIM(KB))), ier_l, KB,
                          WB);
    switch (type_pb) {
      case PB_PLAN: VCAR[0] = inv[0], VCAR[1] = inv[5]; break;
      case PB_GRILLE: VCAR[0] = inv[0], VCAR[1] = inv[4]; break;
      case PB_ESPACE: VCAR[0] = inv[0], VCAR[1] = inv[4], VCAR[2] = inv[5]; break;
      default: break;
    }
    ICAR[1] = ICAR[3] = 0;
    int forme = 0;
    G::QOR_G4_BAR_FORME(barre, forme, ier, KB);
    if (LOC_NB_SECTIONS(forme) > 0) {
      ICAR[0] = 1;
      ICAR[2] = LOC_CODE_DE_FORME(forme);
      ICAR[1] = G::QOR_G4_BAR_EST_EXC_TORSION(barre, KB) ? 1 : 0;
    } else if (forme == QOR_M5_BARRES::FORME_PSE) {
      ICAR[0] = 2;
      ICAR[2] = 0;
      G::QOR_G4_BAR_NBRE_ZONES(barre, ICAR[3], ier, KB);
      std::array<double, 4> k{};  // along x, about x, along y, along z
      if (ier == 0) G::QOR_G4_BAR_PSE_K_DE_X(barre, x, k, ier, KB, WB);
      if (type_pb == PB_PLAN) VCAR[2] = k[0], VCAR[3] = k[2];
      if (type_pb == PB_GRILLE) VCAR[2] = k[1], VCAR[3] = k[3];
      if (type_pb == PB_ESPACE) VCAR[4] = k[0], VCAR[5] = k[2], VCAR[6] = k[3], VCAR[7] = k[1];
    } else if (forme == QOR_M5_BARRES::FORME_SPECIALE) {
      ICAR[0] = 3;
      ICAR[2] = 0;
    } else {
      ICAR[0] = ICAR[2] = 0;
    }
  }
  LOC_TRADUIRE(ier, {{NOY_PAS_DE_STRUCTURE, CPB_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, CPB_HORS_BORNES},
                     {NOY_BARRE_NON_DEFINIE, CPB_NON_DEFINIE},
                     {NOY_BARRE_SANS_LOI, CPB_SANS_LOI},
                     {NOY_ABSCISSE_HORS_BARRE, CPB_ABSCISSE}});
}


// ============================================================================
// Influence lines
// ============================================================================

namespace {

// Flags of a result group: NDL values, each 0 or 1.
bool LOC_DRAPEAUX(std::span<const int> valeurs, int ndl, std::array<bool, 6>& dirs) {
  dirs.fill(false);
  for (int k = 0; k < ndl; ++k) {
    const int v = valeurs[std::size_t(k)];
    if (v != 0 && v != 1) return false;
    dirs[std::size_t(k)] = v == 1;
  }
  return true;
}

int LOC_SELECTEUR_GROUPE(int type) {
  return type >= 0 && type <= 3 ? QOR_LGN_INFLUENCE::GRP_DEPLA_LOCAL + type : 0;
}

// The kernel's kind of line of TYPE_LI 1..6.
int LOC_TYPE_LIGNE(int type_li) {
  namespace L = QOR_LGN_INFLUENCE;
  static constexpr int TYPES[7] = {L::LGN_AUCUNE,     L::LGN_EFFORT_301, L::LGN_EFFORT_300, L::LGN_DEPLA_200,
                                   L::LGN_DEPLA_201, L::LGN_REACTION,   L::LGN_DEPLA_NOEUD};
  return type_li >= 1 && type_li <= 6 ? TYPES[type_li] : L::LGN_AUCUNE;
}

// A line of TYPE_LI type_li stands on the points of a first line of
// TYPE_LI premier: the bar kinds share theirs.
bool LOC_MEMES_POINTS(int premier, int type_li) {
  const auto barre = [](int t) { return t >= 1 && t <= 4; };
  return barre(premier) ? barre(type_li) : type_li == premier;
}

void LOC_TRADUIRE_LIGNES(int& ier) {
  namespace L = QOR_LGN_INFLUENCE;
  LOC_TRADUIRE(ier, {{NOY_VALEUR_INVALIDE, LGI_TYPE},
                     {NOY_PAS_DE_STRUCTURE, LGI_HORS_BORNES},
                     {NOY_NOEUD_HORS_BORNES, LGI_HORS_BORNES},
                     {NOY_APPUI_HORS_BORNES, LGI_HORS_BORNES},
                     {NOY_BARRE_HORS_BORNES, LGI_HORS_BORNES},
                     {NOY_APPUI_NON_DEFINI, LGI_NON_DEFINI},
                     {NOY_BARRE_NON_DEFINIE, LGI_NON_DEFINI},
                     {NOY_APPUI_INACTIF, LGI_INACTIF},
                     {NOY_BARRE_INACTIVE, LGI_INACTIF},
                     {NOY_TYPE_ABSCISSE, LGI_TYPE_ABSCISSE},
                     {NOY_ABSCISSE_POINT, LGI_ABSCISSE},
                     {40003, LGI_DRAPEAUX_A},
                     {40004, LGI_DRAPEAUX_B},
                     {L::LGN_GROUPE_A, LGI_GROUPE_A},
                     {L::LGN_GROUPE_B, LGI_GROUPE_B},
                     {NOY_APPUI_AUTRE_TYPE, LGI_APPUI_NON_RIGIDE},
                     {QOR_G7_CHARGES::G7_DIRECTION_LIBRE, LGI_DIRECTION_LIBRE},
                     {L::LGN_BARRE_HORS_BORNES, LGI_BARRE_HORS_BORNES},
                     {L::LGN_BARRE_NON_DEFINIE, LGI_BARRE_NON_DEFINIE},
                     {L::LGN_BARRE_INACTIVE, LGI_BARRE_INACTIVE},
                     {L::LGN_TABLIER_VIDE, LGI_TABLIER_VIDE},
                     {L::LGN_PAS_TROP_PETIT, LGI_PAS},
                     {L::LGN_CHAINE_ROMPUE, LGI_CHAINE_ROMPUE},
                     {QOR_M6_MATRICE::M6_K_SINGULIERE, LGI_SINGULIERE},
                     {L::LGN_FAMILLE, LGI_FAMILLE}});
}

// The deck, the points of the first line's kind and the abscissae, then the
// ordinates of the lines of RANG != 0 (codes not yet translated).
void LOC_CALCUL_LIGNES(std::span<QRN_LIGNE_INFLUENCE> LIGNES, int NUM, int TYPE_ABS, double X, double PAS,
                       std::span<const int> barres, std::span<const int> IX, int TYPE_GROUPE_A,
                       std::span<const int> IC, int TYPE_GROUPE_B, std::span<const int> ID, int& NB_PTS,
                       std::span<int> TAB_DEB_PTS_BARRE, std::span<double> TAB_S, VueV WA, VueV WB, VueK KB,
                       int& ier) {
  namespace L = QOR_LGN_INFLUENCE;
  const int dim = LOC_DIM(KB), ndl = LOC_NDL(KB);
  // IX(k), 0 for a direction the caller's array does not reach.
  const auto ix = [&IX](int k) { return std::size_t(k) < IX.size() ? IX[std::size_t(k)] : 0; };

  L::QOR_LGN_INIT_TABLIER(barres, PAS, ier, KB, WB);
  if (ier != 0) return;
  const int type_li = LIGNES.empty() ? 0 : LIGNES[0].TYPE_LI;
  const int type_x = TYPE_ABS == 0 ? 100 : TYPE_ABS == 1 ? 101 : 0;
  switch (type_li) {
    case 1: L::QOR_LGN_EFFORTS_BARRE(NUM, type_x, X, 301, ier, KB, WB); break;
    case 2: L::QOR_LGN_EFFORTS_BARRE(NUM, type_x, X, 300, ier, KB, WB); break;
    case 3: L::QOR_LGN_DEPLA_BARRE(NUM, type_x, X, 200, ier, KB, WB); break;
    case 4: L::QOR_LGN_DEPLA_BARRE(NUM, type_x, X, 201, ier, KB, WB); break;
    case 5: L::QOR_LGN_REACTION_APR(NUM, ier, KB, WB); break;
    case 6: L::QOR_LGN_DEPLA_NOEUD(NUM, ier, KB, WB); break;
    default: ier = NOY_VALEUR_INVALIDE; break;
  }
  for (const QRN_LIGNE_INFLUENCE& l : LIGNES)
    if (ier == 0 && !LOC_MEMES_POINTS(type_li, l.TYPE_LI)) ier = NOY_VALEUR_INVALIDE;
  if (ier != 0) return;

  // Points, and the room the caller gave for them.
  std::vector<int> nbre_pts(barres.size());
  int nb_pts = 0;
  std::vector<int> debuts(barres.size());
  L::QOR_LGN_INFO_POINTS(nb_pts, nbre_pts, debuts, ier);
  const bool curvilignes = ix(0) == 2;
  int nb_coords = 0;
  if (!curvilignes)
    for (int k = 0; k < dim; ++k) nb_coords += ix(k) != 0;
  const std::size_t besoin_s = std::size_t(nb_pts) * std::size_t(curvilignes ? 1 : nb_coords);
  if (TAB_DEB_PTS_BARRE.size() < barres.size() || TAB_S.size() < besoin_s) {
    ier = NOY_TABLEAU_COURT;
    return;
  }
  NB_PTS = nb_pts;
  std::copy(debuts.begin(), debuts.end(), TAB_DEB_PTS_BARRE.begin());

  // Abscissae: curvilinear, or the selected coordinates point after point.
  if (curvilignes) {
    std::vector<double> s(static_cast<std::size_t>(nb_pts));
    L::QOR_LGN_ABSCISSES_CURVILIGNES(s, ier, KB, WB);
    std::copy(s.begin(), s.end(), TAB_S.begin());
  } else if (nb_coords > 0) {
    std::vector<double> coords(std::size_t(dim) * std::size_t(nb_pts));
    L::QOR_LGN_COORDONNEES(coords, ier, KB, WB);
    std::size_t m = 0;
    for (int j = 0; j < nb_pts; ++j)
      for (int k = 0; k < dim; ++k)
        if (ix(k) != 0) TAB_S[m++] = coords[std::size_t(j * dim + k)];
  }
  const bool ordonnees = std::any_of(LIGNES.begin(), LIGNES.end(), [](const auto& l) { return l.RANG != 0; });
  if (ier != 0 || !ordonnees) return;

  // Ordinates.
  std::array<bool, 6> dirs_a{}, dirs_b{};
  if (IC.size() < std::size_t(ndl) || ID.size() < std::size_t(ndl)) {
    ier = NOY_TABLEAU_COURT;
    return;
  }
  if (!LOC_DRAPEAUX(IC, ndl, dirs_a)) {
    ier = 40003;
    return;
  }
  if (!LOC_DRAPEAUX(ID, ndl, dirs_b)) {
    ier = 40004;
    return;
  }
  std::vector<L::LigneDemandee> demandes;
  for (const QRN_LIGNE_INFLUENCE& l : LIGNES) {
    if (l.RANG == 0) continue;
    L::LigneDemandee d{LOC_TYPE_LIGNE(l.TYPE_LI), l.RANG, {}, {}, l.IND_PIVOT, l.EQ_PIVOT};
    for (int k = 0; k < 6; ++k) {
      d.LGN_A[std::size_t(k)] = l.LGN[std::size_t(k)];
      d.LGN_B[std::size_t(k)] = l.LGN[std::size_t(6 + k)];
    }
    for (int k = 0; k < ndl; ++k)
      if ((dirs_a[std::size_t(k)] && d.LGN_A[std::size_t(k)].size() < std::size_t(nb_pts)) ||
          (dirs_b[std::size_t(k)] && d.LGN_B[std::size_t(k)].size() < std::size_t(nb_pts)))
        ier = NOY_TABLEAU_COURT;
    demandes.push_back(d);
  }
  if (ier != 0) return;
  L::QOR_LGN_RESULTATS_LIGNES(demandes, LOC_SELECTEUR_GROUPE(TYPE_GROUPE_A),
                              std::span<const bool>(dirs_a.data(), std::size_t(ndl)),
                              LOC_SELECTEUR_GROUPE(TYPE_GROUPE_B),
                              std::span<const bool>(dirs_b.data(), std::size_t(ndl)), ier, KB, WB, WA);
  std::size_t k = 0;
  for (QRN_LIGNE_INFLUENCE& l : LIGNES) {
    if (l.RANG == 0) continue;
    l.IND_PIVOT = demandes[k].IND_PIVOT;
    l.EQ_PIVOT = demandes[k].EQ_PIVOT;
    ++k;
  }
}

}  // namespace

void QRN_CALCUL_LIGNE_INFLUENCE(
    int TYPE_LI, int RANG, int NUM, int TYPE_ABS, double X, double PAS, int NB_BARRES,
    std::span<const int> TAB_BARRES, std::span<const int> IX, int TYPE_GROUPE_A,
    std::span<const int> IC, int TYPE_GROUPE_B, std::span<const int> ID, int& NB_PTS,
    std::span<int> TAB_DEB_PTS_BARRE, std::span<double> TAB_S, std::span<double> LGN_A1,
    std::span<double> LGN_A2, std::span<double> LGN_A3, std::span<double> LGN_A4,
    std::span<double> LGN_A5, std::span<double> LGN_A6, std::span<double> LGN_B1,
    std::span<double> LGN_B2, std::span<double> LGN_B3, std::span<double> LGN_B4,
    std::span<double> LGN_B5, std::span<double> LGN_B6, int& IND_PIVOT, int& EQ_PIVOT, VueV WA,
    VueV WB, VueK KB, int& ier) {
  QRN_LIGNE_INFLUENCE l{TYPE_LI,
                        RANG,
                        {LGN_A1, LGN_A2, LGN_A3, LGN_A4, LGN_A5, LGN_A6, LGN_B1, LGN_B2, LGN_B3, LGN_B4,
                         LGN_B5, LGN_B6},
                        IND_PIVOT,
                        EQ_PIVOT};
  QRN_CALCUL_LIGNES_INFLUENCE(std::span(&l, 1), NUM, TYPE_ABS, X, PAS, NB_BARRES, TAB_BARRES, IX, TYPE_GROUPE_A,
                              IC, TYPE_GROUPE_B, ID, NB_PTS, TAB_DEB_PTS_BARRE, TAB_S, WA, WB, KB, ier);
  IND_PIVOT = l.IND_PIVOT;
  EQ_PIVOT = l.EQ_PIVOT;
}

void QRN_CALCUL_LIGNES_INFLUENCE(std::span<QRN_LIGNE_INFLUENCE> LIGNES, int NUM, int TYPE_ABS, double X,
                                 double PAS, int NB_BARRES, std::span<const int> TAB_BARRES,
                                 std::span<const int> IX, int TYPE_GROUPE_A, std::span<const int> IC,
                                 int TYPE_GROUPE_B, std::span<const int> ID, int& NB_PTS,
                                 std::span<int> TAB_DEB_PTS_BARRE, std::span<double> TAB_S, VueV WA,
                                 VueV WB, VueK KB, int& ier) {
  if (TAB_BARRES.size() < std::size_t(std::max(NB_BARRES, 0))) {
    ier = NOY_TABLEAU_COURT;
    return;
  }
  const auto barres = TAB_BARRES.first(std::size_t(std::max(NB_BARRES, 0)));
  LOC_CALCUL_LIGNES(LIGNES, NUM, TYPE_ABS, X, PAS, barres, IX, TYPE_GROUPE_A, IC, TYPE_GROUPE_B, ID, NB_PTS,
                    TAB_DEB_PTS_BARRE, TAB_S, WA, WB, KB, ier);
  LOC_TRADUIRE_LIGNES(ier);
}

int QRN_RUPTURE_TABLIER(std::span<const int> BARRES, VueK KB) {
  std::vector<int> fin;
  return QOR_LGN_INFLUENCE::QOR_LGN_PARCOURS_TABLIER(BARRES, fin, KB);
}

bool QRN_LIGNES_SENS_BARRES(std::span<char> LE_LONG) {
  int ier = 0;
  QOR_LGN_INFLUENCE::QOR_LGN_SENS_BARRES(LE_LONG, ier);
  return ier == 0;
}
void QRN_LIGNES_PREVUES(int NB_LIGNES) { QOR_LGN_INFLUENCE::QOR_LGN_PREVOIR_LIGNES(NB_LIGNES); }
void QRN_LIGNES_PAR_COEFFICIENTS(bool OUI) { QOR_LGN_INFLUENCE::QOR_LGN_FIXER_COEFFICIENTS(OUI); }

QRN_LIGNES_FIL::QRN_LIGNES_FIL() : fil_(std::make_unique<QOR_LGN_INFLUENCE::QOR_LGN_TRAVAIL_FIL>()) {}
QRN_LIGNES_FIL::~QRN_LIGNES_FIL() = default;

// ---- counts and matrices of the eigen analyses ---------------------------------

int QRN_TYPE_PB(VueK KB) { return QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB); }
int QRN_NB_DDL(VueK KB) { return QOR_M1_STRUCTURE::QOR_M1_NDL(KB); }
int QRN_DIM_PB(VueK KB) { return QOR_M1_STRUCTURE::QOR_M1_DIM_PB(KB); }
int QRN_NB_NOEUDS_MAX(VueK KB) { return std::max(QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB), 0); }
int QRN_NB_BARRES_MAX(VueK KB) { return std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0); }

bool QRN_BARRE_EST_ACTIVE(int barre, VueK KB) {
  return barre >= 1 && barre <= QRN_NB_BARRES_MAX(KB) && QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(barre, KB);
}

std::vector<char> QRN_EQUATIONS_BLOQUEES(VueK KB) {
  const std::size_t ndl = std::size_t(std::max(QRN_NB_DDL(KB), 0));
  std::vector<char> bloque(ndl * std::size_t(QRN_NB_NOEUDS_MAX(KB)), 0);
  QOR_M3_APPUIS::M3_APPUIS_RIGIDES_ACTIFS(KB, [&](int rang, std::span<const bool> d) {
    if (rang < 1) return;
    for (std::size_t k = 0; k < ndl && k < d.size(); ++k) {
      const std::size_t e = std::size_t(rang - 1) * ndl + k;
      if (d[k] && e < bloque.size()) bloque[e] = 1;
    }
  });
  return bloque;
}

void QRN_MAT_MULTIPLIER(MatriceNoyau a, std::span<const double> x, std::span<double> y, VueK KB, VueV WB) {
  switch (a) {
    case MAT_KC: return QOR_M6_MATRICE::QOR_M6_MAT_KC_MULTIPLIER(x, y, KB, WB);
    case MAT_M: return QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(x, y, KB, WB);
    case MAT_KG: return QOR_O6_MATRICE::QOR_O6_MAT_KG_MULTIPLIER(x, y, KB, WB);
    case MAT_C: return QOR_P6_MATRICE::QOR_P6_MAT_C_MULTIPLIER(x, y, KB, WB);
    case MAT_K: return QOR_M6_MATRICE::QOR_M6_MAT_K_MULTIPLIER(x, y, KB, WB);
  }
}

QRN_OPERATEURS::Produit QRN_MAT_MULTIPLICATEUR(MatriceNoyau a, VueK KB, VueV WB) {
  if (a == MAT_KC)
    return [KB, WB](std::span<const double> x, std::span<double> y) { QRN_MAT_MULTIPLIER(MAT_KC, x, y, KB, WB); };
  if (a == MAT_K) {
    const auto k = std::make_shared<const MAT_SYM_CIEL::MatSymCreuse>(QOR_M6_MATRICE::M6_MAT_CREUSE(false, KB, WB));
    return [k](std::span<const double> x, std::span<double> y) { MAT_SYM_CIEL::MAT_SYM_CREUSE_MULTIPLIER(*k, x, y); };
  }
  const int bloc = a == MAT_M    ? QOR_M1_STRUCTURE::D_BLOC_M
                   : a == MAT_KG ? QOR_M1_STRUCTURE::D_BLOC_KG
                                 : QOR_M1_STRUCTURE::D_BLOC_C;
  const auto creuse = std::make_shared<const MAT_SYM_CIEL::MatSymCreuse>(QOR_N6_MATRICE::N6_BLOC_CREUSE(bloc, KB, WB));
  return [creuse](std::span<const double> x, std::span<double> y) {
    MAT_SYM_CIEL::MAT_SYM_CREUSE_MULTIPLIER(*creuse, x, y);
  };
}

int QRN_MAT_NB_DIAG_NON_NUL(MatriceNoyau a, VueK KB, VueV WB) {
  switch (a) {
    case MAT_M: return int(QOR_N6_MATRICE::QOR_N6_MAT_M_NB_MASSE_NON_NUL(KB, WB));
    case MAT_KG: return int(QOR_O6_MATRICE::QOR_O6_MAT_KG_NB_KG_NON_NUL(KB, WB));
    default: return 0;
  }
}

void QRN_MAT_K_RESOUDRE_VECTEUR(std::span<double> f, int& ier, bool& sains, bool& negatif, VueK KB, VueV WB) {
  negatif = false;
  const int nn = QRN_NB_NOEUDS_MAX(KB);
  std::vector<std::int32_t> rangs(static_cast<std::size_t>(nn));
  for (int i = 0; i < nn; ++i) rangs[std::size_t(i)] = i + 1;
  QOR_M6_MATRICE::M6_MAT_K_MAZ_SECOND_MEMBRE(KB, WB);
  QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_TAB_VECTS(rangs, f, KB, WB);
  int equation = 0;
  QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(ier, KB, WB, sains, equation);
  if (ier == 0 && !sains) negatif = QOR_M6_MATRICE::M6_MAT_K_DIAG(equation, KB, WB) < 0.0;
  if (ier == 0) QOR_M6_MATRICE::GEN_MAT_TAB_DN(f, rangs, KB, WB);
}

void QRN_MAT_K_RESOUDRE_BLOC(std::span<double> f, int nv, int& ier, bool& sains, bool& negatif, VueK KB, VueV WB) {
  negatif = false;
  int equation = 0;
  QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_BLOC(f, nv, ier, KB, WB, sains, equation);
  if (ier == 0 && !sains) negatif = QOR_M6_MATRICE::M6_MAT_K_DIAG(equation, KB, WB) < 0.0;
}

void QRN_MAT_K_FACTORISER(int& ier, bool& sains, bool& negatif, VueK KB, VueV WB, FacteursGardes* gardes) {
  negatif = false;
  int equation = 0;
  QOR_M6_MATRICE::M6_MAT_K_FACTORISER(ier, KB, WB, sains, equation, gardes);
  if (ier == 0 && !sains) negatif = QOR_M6_MATRICE::M6_MAT_K_DIAG(equation, KB, WB) < 0.0;
}

void QRN_MAT_K_RESOUDRE_VECTEURS(std::span<double> f, int nv, int& ier, bool& sains, bool& negatif, VueK KB,
                                 VueV WB) {
  negatif = false;
  int equation = 0;
  QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_VECTEURS(f, nv, ier, KB, WB, sains, equation);
  if (ier == 0 && !sains) negatif = QOR_M6_MATRICE::M6_MAT_K_DIAG(equation, KB, WB) < 0.0;
}

namespace {

// A solve of the kernel on a vector in the equation numbering: the system's
// right-hand side started, loaded node by node, solved, read back node by
// node.
template <class Init, class Charger, class Resoudre, class Lire>
void LOC_RESOUDRE_PAR_NOEUDS(std::span<double> f, int& ier, VueK KB, const Init& init, const Charger& charger,
                             const Resoudre& resoudre, const Lire& lire) {
  ier = 0;
  const std::size_t ndl = std::size_t(QRN_NB_DDL(KB));
  const int nn = QRN_NB_NOEUDS_MAX(KB);
  const auto noeud = [&](int n) { return f.subspan(ndl * std::size_t(n - 1), ndl); };
  init();
  for (int n = 1; n <= nn && ier == 0; ++n) charger(n, noeud(n), ier);
  if (ier == 0) resoudre(ier);
  for (int n = 1; n <= nn && ier == 0; ++n) lire(n, noeud(n), ier);
}

}  // namespace

void QRN_MAT_KT_RESOUDRE_VECTEUR(std::span<double> f, int& ier, bool& sains, VueK KB, VueV WB) {
  // One step's solve: the right-hand side loaded and read back whole (in
  // the numbering's order); the solve leaves the study points, neither
  // zeroed nor listed again.
  ier = 0;
  QOR_K7_CHARGES::QOR_K7_INIT_SECOND_MEMBRE(KB, WB);
  QOR_K7_CHARGES::QOR_K7_CHARGER_VECTEUR(f, KB, WB);
  {
    QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::RESOLUTION);
    QOR_K6_MATRICE::QOR_K6_MAT_KT_RESOUDRE(ier, sains, KB, WB, true);
  }
  if (ier == 0) QOR_K8_RESULTATS::QOR_K8_LIRE_VECTEUR(f, KB, WB);
}

void QRN_MAT_MC_RESOUDRE_VECTEUR(std::span<double> f, int& ier, bool& sains, VueK KB, VueV WB) {
  LOC_RESOUDRE_PAR_NOEUDS(
      f, ier, KB, [&] { QOR_H7_CHARGES::QOR_H7_INIT_CHARGES(KB, WB); },
      [&](int n, std::span<const double> v, int& e) { QOR_H7_CHARGES::QOR_H7_CHARGER_NOEUD(n, v, e, KB, WB); },
      [&](int& e) { QOR_H6_MATRICE::QOR_H6_MAT_MC_RESOUDRE(e, sains, KB, WB); },
      [&](int n, std::span<double> u, int& e) { QOR_H8_RESULTATS::QOR_H8_LIRE_DN(n, u, e, KB, WB); });
}

void QRN_MAT_K_DESALLOUER(VueK KB) { QOR_M6_MATRICE::QOR_M6_MAT_K_DESALLOUER(KB); }


void QRN_PTS_BAR_ACTUALISER(VueK KB, VueV WB) { QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(KB, WB); }

}  // namespace QRN_NOYAU_COMPATIBILITE
