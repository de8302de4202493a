// Support services of the construction phasing.
#include "Modele/MDL_APPUI_PHASAGE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
using MDL_VOISINS_MOD::VOISINS;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
using VUES::VueK;
using VUES::VueV;

namespace {

enum : int { MSG_MODIFICATION = 2025 };  // status 1 memory, 2 undefined, 3 node, 4 uplift off
enum : int { GENRE_RIGIDE = 3, GENRE_ELASTIQUE = 6 };

// A support of the set: internal number, and the node that replaces its own
// (0: none).
struct Cible {
  std::int32_t appui = 0, noeud = 0;
};

std::vector<Cible> APH_ENSEMBLE(std::int32_t nb, const double* liste) {
  std::vector<Cible> r;
  if (nb <= 0) {
    for (std::int32_t i = 1; i <= MDL_NB_APPUI; ++i) r.push_back({i, 0});
    return r;
  }
  for (std::int32_t k = 1; k <= (nb + 1) / 2; ++k) {
    std::int32_t n = 0, m = 0;
    if (!DEC_MOD::DEC_ENTIER(liste[2 * k - 2], n, "appui")) continue;
    if (2 * k <= nb && !DEC_MOD::DEC_ENTIER(liste[2 * k - 1], m, "noeud")) continue;
    Cible c;
    MDL_APPUI_RECHERCHE_NUM_INT(n, c.appui);
    if (c.appui == 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_MODIFICATION, n, 2);
      continue;
    }
    if (m > 0) MDL_NOEUD_RECHERCHE_NUM_INT(m, c.noeud);
    r.push_back(c);
  }
  return r;
}

// Deactivation of a support active in the model (kernel and model flag),
// through the phasing.
void APH_DESACTIVER(std::int32_t i, VueV WB, VueV VB, VueK KB, bool& erreur) {
  erreur = false;
  VOISINS().PHAS_DESACTIVER_APPUI(true, i, WB, VB, KB, erreur);
}

// Activation (kernel and model flag) through the phasing; erreur true when
// the support's node is not defined and active.
void APH_ACTIVER(std::int32_t i, VueK KB, bool& erreur) {
  erreur = false;
  VOISINS().CHGPHAS_ACTIVER_APPUI(i, KB, erreur);
}

}  // namespace

void MDL_APPUI_MODIFIER_LISTE(bool redefinir, std::int32_t nb, const double* liste, std::int32_t nb_reels,
                              const double* reels, VueK KA, VueV WB, VueV VB, VueK KB, bool& erreur) {
  erreur = false;
  const int ndl = MDL_NB_DDL, nterms = MDL_NB_DDL_SYM;
  // The kind, the uplift code and the blocked directions, whole numbers: one
  // beyond the integer range drops the modification.
  std::array<std::int32_t, 2 + 6> entiers{0, -1};
  const int nb_entiers = std::min(nb_reels, 2 + ndl);
  for (int j = 0; j < nb_entiers; ++j)
    if (!DEC_MOD::DEC_ENTIER(reels[j], entiers[std::size_t(j)])) {
      erreur = true;
      return;
    }
  const auto ensemble = APH_ENSEMBLE(nb, liste);
  for (const auto& c : ensemble) {
    std::int32_t num = 0;
    PRS_MOD::PRS_LIRE_NUM_APPUI(c.appui, num);
    if (!redefinir) {
      bool e = false;
      if (num > 0) VOISINS().PHAS_DESACTIVER_APPUI(false, c.appui, WB, VB, KB, e);
      continue;
    }
    if (PRS_MOD::PRS_EST_ACTIF_APPUI(c.appui)) {
      bool e = false;
      APH_DESACTIVER(c.appui, WB, VB, KB, e);
      if (e) continue;
    }
    // present definition
    int noeud = 0, st = 0, genre = GENRE_RIGIDE;
    std::array<int, 6> dirs{};
    std::array<double, 21> demi{};
    std::array<double, 3> rot{};
    const std::span<int> sdirs(dirs.data(), std::size_t(ndl));
    const std::span<double> sdemi(demi.data(), std::size_t(nterms)), srot(rot.data(), std::size_t(MDL_NB_COORD));
    QRN::QRN_DEF_LECT_APPUI_RIGID(0, c.appui, noeud, sdirs, KB, st);
    if (st == QRN::APP_NON_DEFINI) {
      QRN::QRN_DEF_LECT_APPUI_ELAST(0, c.appui, noeud, sdemi, WB, KB, st, srot);
      genre = GENRE_ELASTIQUE;
    }
    if (c.noeud > 0) noeud = c.noeud;
    const int u = entiers[0];
    const int code = entiers[1];
    if (code >= 0) {
      if (QOR_TGA_MOD::TGA_OK_DCOL())
        KA(QOR_TGA_MOD::TGA_L0DCOL() + c.appui) = code;
      else
        QORERR_MOD::QORERR_SIGNALER(MSG_MODIFICATION, num, 4);
    }
    if (u == GENRE_RIGIDE) {
      genre = GENRE_RIGIDE;
      for (int j = 1; j <= std::min(nb_reels - 2, ndl); ++j) dirs[std::size_t(j - 1)] = entiers[std::size_t(j + 1)];
    } else if (u == GENRE_ELASTIQUE) {
      genre = GENRE_ELASTIQUE;
      for (int j = 1; j <= std::min(nb_reels - 2, nterms); ++j) demi[std::size_t(j - 1)] = reels[j + 1];
    }
    if (genre == GENRE_RIGIDE)
      QRN::QRN_DEF_LECT_APPUI_RIGID(1, c.appui, noeud, sdirs, KB, st);
    else
      QRN::QRN_DEF_LECT_APPUI_ELAST(1, c.appui, noeud, sdemi, WB, KB, st, srot);
    if (st != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_MODIFICATION, num, 1);
      erreur = true;
      return;
    }
    if (num > 0) {
      bool e = false;
      APH_ACTIVER(c.appui, KB, e);
      if (e) {
        QORERR_MOD::QORERR_SIGNALER(MSG_MODIFICATION, num, 3);
        erreur = true;
        return;
      }
      int s = 0;
      VOISINS().INITIALISATION_APPUI_AVVERINAGE(c.appui, VB, KB, s);
    }
  }
}

void MDL_APPUI_VERINAGE(std::int32_t appui, VueV VB, VueK KB, int& ier) {
  int noeud = 0;
  std::array<int, 6> dirs{};
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, appui, noeud, std::span<int>(dirs.data(), std::size_t(MDL_NB_DDL)), KB, ier);
  ier = 0;
  if (!PRS_MOD::PRS_EST_ACTIF_APPUI(appui)) {
    ier = 3;
    return;
  }
  std::array<double, 6> v{};
  const std::span<double> sv(v.data(), std::size_t(MDL_NB_DDL));
  int st = 0;
  VOISINS().PHAS_GERE_DEPLA_NOEUD(0, noeud, sv, VB, st);
  if (st != 0) {
    ier = st;
    return;
  }
  for (auto& x : sv) x = -x;
  QRN::QRN_DEF_DEPLA_APPUI(appui, sv, VB, KB, ier);
  if (ier == QRN::DPA_DIRECTION_LIBRE) ier = 0;
}

void MDL_APPUI_DECOLL_MAJ_MATRICE(VueV WB, VueV VB, VueK KB) {
  if (!QOR_TGA_MOD::TGA_OK_DCOL()) return;
  for (std::int32_t i = 1; i <= MDL_NB_APPUI; ++i) {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(i)) continue;
    int etat = 0, st = 0;
    QRN::QRN_ACTIVATION_APPUI(0, i, etat, KB, st);
    if (etat == 0) {
      const std::vector<int> barres(PRS_MOD::PRS_LST_NUM_EXT_BAR.begin(),
                                    PRS_MOD::PRS_LST_NUM_EXT_BAR.begin() + std::max(MDL_NB_BAR, 0));
      QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, barres, WB, VB, KB, st);
      return;
    }
  }
}
