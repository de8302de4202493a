// The phase executor's action ACTER_CHGMT: one instruction of a load case, or
// of the second pass of a phase, becomes loads on the kernel's current load.
//
// Reals of the instruction (real k from 1) as the definition command stores
// them: words 1, 2 the NDL components; bar words: 1 the load kind (1
// concentrated force, 2 distributed force, 11 and 12 the same as imposed
// deformations), 2 the abscissa flag (0 relative, 1 absolute), 3 the axes (0
// bar, 1 global, 2 projected), 4 and 5 the abscissae, then the values (from
// real 5 for a concentrated word, from real 6 for the others, start values
// then end values). Every item of a list is checked and reported (message
// 2021) by itself; the next item follows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_INTERNE.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/PHAS_DESACTIVATION.hpp"
#include "Modele/MDL_APPUI_PHASAGE.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace CHGPHAS_EXECUTE_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
using namespace CHGPHAS_CLASSE_ETAT;
using MDL_MODELE_MOD::MDL_NB_COORD;
using MDL_MODELE_MOD::MDL_NB_DDL;

enum : int { MSG_ELEMENT = 2021, MSG_PHASAGE = 2022 };
enum CodeElement : int {
  ELT_NUMERO_NOEUD = 1, ELT_NOEUD = 2, ELT_NOEUD_LIBRE = 3, ELT_APPUI = 5, ELT_APPUI_INACTIF = 6,
  ELT_APPUI_DIRECTION = 8, ELT_NUMERO_BARRE = 9, ELT_BARRE = 10, ELT_BARRE_INACTIVE = 11, ELT_POIDS = 12,
  ELT_GRILLE = 13, ELT_DILATATION = 14, ELT_FIBRES = 15, ELT_FIBRES_H = 16, ELT_EXTREMITES = 27,
  ELT_TEMPERATURE_GRILLE = 30,
  PHS_CABLE_RESSORTS = 10,
};
constexpr int DECALAGE_CHARGE_BARRE = 9;  // a bar load's kernel code r is reported as 2021 code r + 9

std::int32_t CHG_NUM(const std::vector<std::int32_t>& l, std::int32_t i) {
  return i >= 1 && std::size_t(i) <= l.size() ? std::abs(l[std::size_t(i - 1)]) : 0;
}

// The reals from real k on (1-based).
std::span<const double> CHG_DEPUIS(const Execution& x, int k) {
  if (k < 1 || std::size_t(k) > x.reels.size()) return {};
  return std::span<const double>(x.reels).subspan(std::size_t(k - 1));
}

// Each item of the list (or every object of the model): internal number and
// user number; items not found are reported.
template <class F>
void CHG_POUR_CHAQUE(Execution& x, std::int32_t nb_modele, const std::vector<std::int32_t>& nums,
                     void (*chercher)(std::int32_t, std::int32_t&), bool valeur_absolue, int code_numero,
                     int code_absent, F&& faire) {
  const std::int32_t nb = x.tous ? nb_modele : std::int32_t(x.liste.size());
  for (std::int32_t k = 1; k <= nb; ++k) {
    std::int32_t interne = k, num = CHG_NUM(nums, k);
    if (!x.tous) {
      num = EXE_ENTIER(x.liste[std::size_t(k - 1)]);
      if (valeur_absolue) num = std::abs(num);
      if (num < 1 && code_numero > 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, code_numero);
        continue;
      }
      interne = 0;
      chercher(num, interne);
      if (interne == 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, code_absent);
        continue;
      }
    }
    if (!faire(interne, num)) return;
  }
}

// ---- nodes and supports --------------------------------------------------------------------------

void CHG_NOEUDS(Execution& x) {
  CHG_POUR_CHAQUE(x, MDL_MODELE_MOD::MDL_NB_NOEUD, PRS_MOD::PRS_LST_NUM_EXT_NOEUD, MDL_NOEUD_RECHERCHE_NUM_INT, false,
                  ELT_NUMERO_NOEUD, ELT_NOEUD, [&](std::int32_t i, std::int32_t num) {
                    if (!PRS_MOD::PRS_EST_ACTIF_NOEUD(i)) {
                      QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, std::abs(num), ELT_NOEUD_LIBRE);
                      return true;
                    }
                    int e = 0;
                    QRN::QRN_CHARGE_NOEUD(i, CHG_DEPUIS(x, 1).first(std::size_t(MDL_NB_DDL)), x.WB, x.KB, e);
                    return true;
                  });
}

void CHG_APPUIS(Execution& x) {
  CHG_POUR_CHAQUE(x, MDL_MODELE_MOD::MDL_NB_APPUI, PRS_MOD::PRS_LST_NUM_EXT_APPUI, MDL_APPUI_RECHERCHE_NUM_INT, true, 0,
                  ELT_APPUI, [&](std::int32_t a, std::int32_t num) {
                    int e = 0;
                    switch (x.mot) {
                      case DCX_DEPLA_APPUIS:
                        if (!PRS_MOD::PRS_EST_ACTIF_APPUI(a)) {
                          QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_APPUI_INACTIF);
                          return true;
                        }
                        QRN::QRN_DEF_DEPLA_APPUI(a, CHG_DEPUIS(x, 1).first(std::size_t(MDL_NB_DDL)), x.WB, x.KB, e);
                        if (e == QRN::DPA_INACTIF) e = 0;  // lifted off: nothing to impose
                        break;
                      case DCX_VERINER_APPUIS:
                      case DCX_VERINER_APPUIS_ET:
                        if (!PRS_MOD::PRS_EST_ACTIF_APPUI(a)) {
                          QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_APPUI_INACTIF);
                          return true;
                        }
                        MDL_APPUI_VERINAGE(a, x.VB, x.KB, e);
                        break;
                      default:  // 28, 29: the support removed in the first pass
                        PHAS_DESACTIVER_APPUI(false, a, x.WB, x.VB, x.KB, e);
                        break;
                    }
                    if (e != 0) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_APPUI_DIRECTION);
                    return true;
                  });
}

// ---- bars -----------------------------------------------------------------------------------------

// The bar's unit weight and thermal expansion from the per-bar list.
MDL_VOISINS_MOD::MateriauBarre CHG_MATERIAU(std::int32_t b) {
  MDL_VOISINS_MOD::MateriauBarre m;
  int e = 0;
  MDL_VOISINS_MOD::VOISINS().MAT_LECT_MATERIAU_BAR(0, b, m, e);
  return m;
}

// One load segment through the kernel's bar-load entry; a failure r is
// reported with code r + 9 and the bar's loading goes on, except for a load
// outside its bar, which stops the case.
void CHG_CHARGE_BARRE(Execution& x, std::int32_t b, std::int32_t num, std::span<const double> abscisses,
                      std::span<const double> valeurs) {
  // the kernel takes 2 NDL values (start, end): a concentrated word gives NDL
  std::vector<double> v(2 * std::size_t(MDL_NB_DDL), 0.0);
  std::copy_n(valeurs.begin(), std::min(valeurs.size(), v.size()), v.begin());
  int e = 0;
  QRN::QRN_CHARGE_BAR(b, EXE_ENTIER(EXE_REEL(x, 1)), EXE_ENTIER(EXE_REEL(x, 2)), abscisses, EXE_ENTIER(EXE_REEL(x, 3)),
                      v, x.WB, x.VB, x.KB, e);
  if (e == 0) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, e + DECALAGE_CHARGE_BARRE);
  // A load lying outside its bar (or whose abscissae decrease) is not the
  // load the user gave: the case stops rather than be solved without it.
  if (e == QRN::CHB_ABSCISSE || e == QRN::CHB_ABSCISSES_INVERSEES) EXE_ARRETER(x, EXE_DEJA_SIGNALE);
}

// Uniform temperature change dt: the strain alpha dt in the first component
// at both ends (an imposed distributed deformation in the bar's axes). A grid
// has no axial freedom (its first component is the twist): it takes only the
// gradient across the depth, and a uniform change is ignored, said once per
// case.
void CHG_TEMPERATURE(Execution& x, std::int32_t b, std::int32_t num) {
  if (MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_GRILLE) {
    if (!x.temperature_grille_dite) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, 0, ELT_TEMPERATURE_GRILLE);
    x.temperature_grille_dite = true;
    return;
  }
  const double alpha = CHG_MATERIAU(b).Temp;
  if (alpha <= 0) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_DILATATION);
  const std::size_t n = std::size_t(MDL_NB_DDL);
  std::vector<double> v(2 * n, 0.0);
  v[0] = v[n] = EXE_REEL(x, 6) * alpha;
  CHG_CHARGE_BARRE(x, b, num, CHG_DEPUIS(x, 4).first(2), v);
}

// Thermal gradient g (the difference of temperature across the depth) in each
// bending direction j: the imposed curvature alpha g / h, h = v_j + w_j the
// section depth from the extreme fibres, piecewise linear along the bar (9
// segments on a parabolic bar, one otherwise). Per problem type: plane frame
// g1 = -real 8 (about z); grid g1 = real 8 (about y); space frame g1 = -real
// 11 (about z), g2 = real 10 (about y).
void CHG_GRADIENT(Execution& x, std::int32_t b, std::int32_t num) {
  const double alpha = CHG_MATERIAU(b).Temp;
  if (alpha <= 0) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_DILATATION);
  const int n = MDL_NB_DDL, d = MDL_NB_COORD;
  std::array<double, 2> g{};
  switch (MDL_MODELE_MOD::MDL_TYPE_PB) {
    case QOR_TYPE_PB::PB_PLAN: g[0] = -EXE_REEL(x, 8); break;
    case QOR_TYPE_PB::PB_GRILLE: g[0] = EXE_REEL(x, 8); break;
    default: g[1] = EXE_REEL(x, 10), g[0] = -EXE_REEL(x, 11); break;
  }
  std::array<int, 4> icar{};
  std::array<double, 8> vcar{};
  double L = 0;
  int e = 0;
  QRN::QRN_LECT_CARA_PTE_BAR(b, 0.0, icar, L, vcar, x.WB, x.KB, e);
  const MDL_BAR_FIBRE_MOD::BAR_FIB* fib = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(b);
  if (!fib || !MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_ACTIF(*fib) || !fib->VW) {
    QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_FIBRES);
    return;
  }
  const int P = icar[0] == 1 && icar[2] == 4 ? 10 : 2;
  std::vector<double> debut(static_cast<std::size_t>(n), 0.0), fin(static_cast<std::size_t>(n), 0.0), valeurs(std::size_t(2 * n));
  double x_avant = 0.0;
  for (int u = 0; u < P; ++u) {
    const double xr = double(u) / double(P - 1);
    debut = fin;
    std::fill(fin.begin(), fin.end(), 0.0);
    std::array<double, 8> vw{};
    QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, d, *fib->VW, xr, vw);
    for (int j = 1; j <= d - 1; ++j) {
      if (g[std::size_t(j - 1)] == 0) continue;
      const double h = vw[std::size_t(j - 1)] + vw[std::size_t(j + d - 2)];
      if (h <= 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_FIBRES_H);
        break;
      }
      fin[std::size_t(n - j)] = g[std::size_t(j - 1)] * alpha / h;
    }
    if (u >= 1) {
      std::copy(debut.begin(), debut.end(), valeurs.begin());
      std::copy(fin.begin(), fin.end(), valeurs.begin() + n);
      const std::array<double, 2> ab = {x_avant, xr};
      CHG_CHARGE_BARRE(x, b, num, ab, valeurs);
    }
    x_avant = xr;
  }
}

void CHG_BARRES(Execution& x) {
  CHG_POUR_CHAQUE(
      x, MDL_MODELE_MOD::MDL_NB_BAR, PRS_MOD::PRS_LST_NUM_EXT_BAR, MDL_BARRE_RECHERCHE_NUM_INT, false, ELT_NUMERO_BARRE,
      ELT_BARRE, [&](std::int32_t b, std::int32_t num) {
        num = std::abs(num);
        if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) {
          if (!x.tous) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_BARRE_INACTIVE);
          return true;
        }
        switch (x.mot) {
          case DCX_CHARG_BARRES_CON:
          case DCX_DEFOR_BARRES_CON:
            CHG_CHARGE_BARRE(x, b, num, CHG_DEPUIS(x, 4).first(2), CHG_DEPUIS(x, 5));
            return true;
          case DCX_TEMP_UNIFORME: CHG_TEMPERATURE(x, b, num); return true;
          case DCX_TEMP_GRAD: CHG_GRADIENT(x, b, num); return true;
          case DCX_POIDS_P: {
            const double gamma = CHG_MATERIAU(b).Ro;
            if (gamma <= 0) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_POIDS);
            const int d = MDL_NB_COORD;
            int e = 0;
            QRN::QRN_POIDS_P_BAR(b, gamma * EXE_REEL(x, d + 1), CHG_DEPUIS(x, 1).first(std::size_t(d)), x.WB, x.VB,
                                 x.KB, e);
            if (e != 0) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_GRILLE);
            return true;
          }
          case DCX_DESACTIV_BARRES:
          case DCX_DESACTIV_BARRES_ET: {
            int e = 0;
            PHAS_DESACTIVER_BARRE(false, b, x.WB, x.VB, x.KB, e);
            if (e == 1) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, 1);
            if (e > 1) QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, num, ELT_EXTREMITES);
            return e == 0;
          }
          default:  // 5 to 8: distributed loads and deformations
            CHG_CHARGE_BARRE(x, b, num, CHG_DEPUIS(x, 4).first(2), CHG_DEPUIS(x, 6));
            return true;
        }
      });
}

// Tensioning and benches: refused under nonlinear springs, otherwise carried
// out by the cables' entry.
void CHG_CABLES_PHASE(Execution& x, const char* quoi) {
  if (x.ressorts_nl) {
    QORERR_MOD::QORERR_SIGNALER(MSG_PHASAGE, 0, PHS_CABLE_RESSORTS);
    EXE_ARRETER(x, EXE_DEJA_SIGNALE);  // said by its message, not a database failure
    return;
  }
  EXE_INSTRUCTION_CABLES(x, quoi);
}

// Reals a load word carries (the definition command stores exactly these).
std::size_t CHG_NB_REELS(int mot) {
  const std::size_t n = std::size_t(MDL_NB_DDL);
  switch (mot) {
    case DCX_CHARG_NOEUDS:
    case DCX_DEPLA_APPUIS: return n;
    case DCX_CHARG_BARRES_CON:
    case DCX_DEFOR_BARRES_CON: return n + 4;
    case DCX_POIDS_P: return std::size_t(MDL_NB_COORD) + 1;
    default: return mot >= DCX_CHARG_BARRES_UNI && mot <= DCX_TEMP_GRAD ? 2 * n + 5 : 0;
  }
}

}  // namespace

void CHG_APPLIQUER_CHARGES(Execution& x) {
  if (x.reels.size() < CHG_NB_REELS(x.mot)) {
    // a damaged record: the word holds fewer reals than it is made of
    QORERR_MOD::QORERR_SIGNALER(MSG_ELEMENT, std::int32_t(x.reels.size()), 29);
    EXE_ARRETER(x, EXE_AUTOMATE);
    return;
  }
  switch (x.mot) {
    case DCX_CHARG_NOEUDS: return CHG_NOEUDS(x);
    case DCX_DEPLA_APPUIS:
    case DCX_DESACTIV_APPUIS:
    case DCX_DESACTIV_APPUIS_ET:
    case DCX_VERINER_APPUIS:
    case DCX_VERINER_APPUIS_ET: return CHG_APPUIS(x);
    case DCX_CHARG_BARRES_CON:
    case DCX_DEFOR_BARRES_CON:
    case DCX_CHARG_BARRES_UNI:
    case DCX_CHARG_BARRES_LIN:
    case DCX_DEFOR_BARRES_UNI:
    case DCX_DEFOR_BARRES_LIN:
    case DCX_TEMP_UNIFORME:
    case DCX_TEMP_GRAD:
    case DCX_POIDS_P:
    case DCX_DESACTIV_BARRES:
    case DCX_DESACTIV_BARRES_ET: return CHG_BARRES(x);
    case DCX_CABLES_EFFET: return EXE_INSTRUCTION_CABLES(x, "effet des cables");
    case DCX_TENDRE:
    case DCX_TENDRE_ET:
    case DCX_DETENDRE:
    case DCX_DETENDRE_ET: return CHG_CABLES_PHASE(x, "mise en tension des cables");
    case DCX_TENDRE_BANC:
    case DCX_TENDRE_BANC_ET:
    case DCX_RELACHER_BANC:
    case DCX_RELACHER_BANC_ET: return CHG_CABLES_PHASE(x, "tension des cables sur banc");
    case DCX_MODIFIER_APPUIS:
    case DCX_MODIFIER_APPUIS_ET: {
      bool erreur = false;
      MDL_APPUI_MODIFIER_LISTE(false, std::int32_t(x.liste.size()), x.liste.data(), std::int32_t(x.reels.size()),
                               x.reels.data(), x.KA, x.WB, x.VB, x.KB, erreur);
      if (erreur) EXE_ARRETER(x, EXE_DEJA_SIGNALE);  // the support command said why
      return;
    }
    default: return;
  }
}

}  // namespace CHGPHAS_EXECUTE_MOD
