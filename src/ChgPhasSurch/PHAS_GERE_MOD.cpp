// The phasing state: its tables in the kernel zone, their accessors and the
// cumulation of the last solved load.
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace PHAS_GERE_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
using MDL_MODELE_MOD::MDL_NB_DDL;

// Start indices of the tables (0: not allocated) and the counts they were
// allocated for.
struct Tables {
  std::int32_t depl_noeuds = 0;    // VB
  std::int32_t compteurs = 0;      // KB
  std::int32_t noeuds_appuis = 0;  // KB
  std::int32_t res_appuis = 0;     // VB
  std::int32_t res_points = 0;     // VB
  std::int32_t sauts_points = 0;   // VB
  std::int32_t nb_noeuds = 0, nb_appuis = 0, nb_points = 0;
};
Tables T;

// Checks an item number against its table; sets ier on failure.
bool PHG_VERIFIER(std::int32_t indice, std::int32_t i, std::int32_t nb, int& ier) {
  if (indice <= 0) {
    ier = PHG_NON_ALLOUE;
    return false;
  }
  if (i < 1 || i > nb) {
    ier = PHG_HORS_BORNES;
    return false;
  }
  return true;
}

// The n values of a block of table `indice`, item i, block b of `nb_blocs`.
void PHG_BLOC(int option, std::int32_t indice, std::int32_t i, std::int32_t nb, int b, int nb_blocs,
              std::span<double> X, VUES::VueV VB, int& ier) {
  if (!PHG_VERIFIER(indice, i, nb, ier)) return;
  const std::int32_t n = MDL_NB_DDL;
  PHAS_GERE_VALEURS(option, indice + ((i - 1) * nb_blocs + b) * n, X.first(std::min(X.size(), std::size_t(n))), VB);
}

}  // namespace

double& PHAS_DATE_COURANTE() {
  static double date = 0.0;
  return date;
}

double& PHAS_DATE_CHARGEMENT() {
  static double date = 0.0;
  return date;
}

TablePoints PHAS_TAB_POINTS() { return {T.res_points, T.nb_points}; }
TablePoints PHAS_TAB_SAUTS() { return {T.sauts_points, T.nb_points}; }

void PHAS_GERE_VALEURS(int option, std::int32_t indice, std::span<double> X, VUES::VueV VB) {
  for (std::size_t k = 0; k < X.size(); ++k) {
    const std::int64_t j = indice + std::int64_t(k);
    if (option == PHG_FIXER)
      VB(j) = X[k];
    else if (option == PHG_AJOUTER)
      VB(j) += X[k];
    else
      X[k] = VB.lire(j);
  }
}

void PHAS_ALLOC_TAB_ETAT(VUES::VueV VB, VUES::VueK KB, int& ier) {
  const std::int32_t n = MDL_NB_DDL;
  const std::int32_t nn = std::max(MDL_MODELE_MOD::MDL_NB_MAX_NOEUD, 0);
  const std::int32_t na = std::max(MDL_MODELE_MOD::MDL_NB_MAX_APPUI, 0);
  const std::int32_t np = std::max(MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE, 0);
  // Room check first: the stack's allocation stops the program when a
  // request does not fit, this one reports it. 8-byte rounding per table.
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, e);
  const auto octets = [](std::int64_t nb, int largeur) { return (nb * largeur + 7) / 8 * 8; };
  const std::int64_t besoin = octets(std::int64_t(nn) * n, 8) + octets(nn, 4) + octets(na, 4) +
                              octets(std::int64_t(na) * 2 * n, 8) + octets(std::int64_t(np) * 2 * n, 8) +
                              octets(std::int64_t(np) * n, 8);
  if (e != 0 || std::int64_t(sommet) + besoin > std::int64_t(taille)) {
    ier = PHG_MEMOIRE;
    return;
  }
  Tables t;
  t.nb_noeuds = nn, t.nb_appuis = na, t.nb_points = np;
  using VAKA_MOD::GENRE_ENTIER;
  using VAKA_MOD::GENRE_REEL;
  const int mode = VAKA_MOD::MODE_RESERVE;  // zeroed: the cumulation starts from zero
  VAKA_MOD::VAKA_ALLOCATION(mode, nn * n, GENRE_REEL, t.depl_noeuds, VB, KB, e);
  if (e == 0) VAKA_MOD::VAKA_ALLOCATION(mode, nn, GENRE_ENTIER, t.compteurs, VB, KB, e);
  if (e == 0) VAKA_MOD::VAKA_ALLOCATION(mode, na, GENRE_ENTIER, t.noeuds_appuis, VB, KB, e);
  if (e == 0) VAKA_MOD::VAKA_ALLOCATION(mode, na * 2 * n, GENRE_REEL, t.res_appuis, VB, KB, e);
  if (e == 0) VAKA_MOD::VAKA_ALLOCATION(mode, np * 2 * n, GENRE_REEL, t.res_points, VB, KB, e);
  if (e == 0) VAKA_MOD::VAKA_ALLOCATION(mode, np * n, GENRE_REEL, t.sauts_points, VB, KB, e);
  if (e != 0) {
    ier = e;
    return;
  }
  T = t;
}

void PHAS_OUBLIER_TAB_ETAT() { T = Tables{}; }

void PHAS_DESACTIVE_BARRES_APPUIS(VUES::VueV VB, VUES::VueK KB) {
  int e = 0, etat = 0;
  for (std::int32_t j = 1; j <= MDL_MODELE_MOD::MDL_NB_APPUI; ++j) {
    PRS_MOD::PRS_FIXER_ACTIF_APPUI(j, false);
    etat = 0;
    QRN::QRN_ACTIVATION_APPUI(1, j, etat, KB, e);
  }
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    PRS_MOD::PRS_FIXER_ACTIF_BAR(b, false);
    etat = 0;
    QRN::QRN_ACTIVATION_BAR(1, b, etat, VB, KB, e);
  }
}

void PHAS_GERE_DEPLA_NOEUD(int option, std::int32_t noeud, std::span<double> X, VUES::VueV VB, int& ier) {
  PHG_BLOC(option, T.depl_noeuds, noeud, T.nb_noeuds, 0, 1, X, VB, ier);
}

void PHAS_GERE_ACTIVATION_NOEUD(int option, std::int32_t noeud, std::int32_t& valeur, VUES::VueK KB, int& ier) {
  if (!PHG_VERIFIER(T.compteurs, noeud, T.nb_noeuds, ier)) return;
  const std::int64_t j = T.compteurs + noeud - 1;
  std::int32_t c = KB.lire(j);
  if (option == PHG_FIXER) {
    c = 0;
  } else if (option == PHG_AJOUTER) {
    ++c;
  } else if (option == PHG_DECREMENTER) {
    if (c <= 0) {
      c = 0;
      ier = PHG_NEGATIF;
    } else {
      --c;
    }
  }
  KB(j) = c;
  valeur = c;
}

void PHAS_GERE_REACTIONS_APPUI(int option, std::int32_t appui, std::span<double> valeurs, VUES::VueV VB, int& ier) {
  PHG_BLOC(option, T.res_appuis, appui, T.nb_appuis, 0, 2, valeurs, VB, ier);
}
void PHAS_GERE_DEPLAS_IMPOSES_APPUI(int option, std::int32_t appui, std::span<double> valeurs, VUES::VueV VB,
                                    int& ier) {
  PHG_BLOC(option, T.res_appuis, appui, T.nb_appuis, 1, 2, valeurs, VB, ier);
}

void PHAS_GERE_NOEUD_APPUI(int option, std::int32_t appui, std::int32_t& noeud, VUES::VueK KB, int& ier) {
  if (!PHG_VERIFIER(T.noeuds_appuis, appui, T.nb_appuis, ier)) return;
  const std::int64_t j = T.noeuds_appuis + appui - 1;
  if (option != PHG_LIRE)
    KB(j) = noeud;
  else
    noeud = KB.lire(j);
}

void PHAS_CUMUL_DERNIERECHARGE_SUR_ETATCOURANT(VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier) {
  ier = 0;
  const std::size_t n = std::size_t(MDL_NB_DDL);
  std::array<double, 12> tampon{};
  const std::span<double> v(tampon.data(), n), d(tampon.data() + n, n), vd(tampon.data(), 2 * n);
  for (std::int32_t i = 1; i <= std::min(MDL_MODELE_MOD::MDL_NB_NOEUD, T.nb_noeuds); ++i) {
    if (!PRS_MOD::PRS_EST_ACTIF_NOEUD(i)) continue;
    int e = 0;
    QRN::QRN_LECT_DEPLA_NOEUD(i, v, WB, KB, e);
    PHAS_GERE_DEPLA_NOEUD(PHG_AJOUTER, i, v, VB, e);
    if (e != 0 && ier == 0) ier = e;
  }
  if (ier != 0) return;
  for (std::int32_t j = 1; j <= std::min(MDL_MODELE_MOD::MDL_NB_APPUI, T.nb_appuis); ++j) {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(j)) continue;
    // A support the kernel has no results for (lifted off) adds zeros: the
    // reads clear their outputs; only the state's own failures count.
    int e = 0, lu = 0;
    QRN::QRN_LECT_EFFETS_APPUI(0, j, v, WB, KB, lu);
    PHAS_GERE_REACTIONS_APPUI(PHG_AJOUTER, j, v, VB, e);
    QRN::QRN_LECT_EFFETS_APPUI(2, j, v, WB, KB, lu);
    PHAS_GERE_DEPLAS_IMPOSES_APPUI(PHG_AJOUTER, j, v, VB, e);
    int noeud = 0;
    std::array<int, 6> dirs{};
    QRN::QRN_DEF_LECT_APPUI_RIGID(0, j, noeud, std::span<int>(dirs.data(), n), KB, lu);
    PHAS_GERE_NOEUD_APPUI(PHG_FIXER, j, noeud, KB, e);
    if (e != 0 && ier == 0) ier = e;
  }
  if (ier != 0) return;
  for (std::int32_t p = 1; p <= T.nb_points; ++p) {
    std::fill(tampon.begin(), tampon.end(), 0.0);
    int barre = 0, type = 0, e = 0;
    double x = 0;
    QRN::QRN_LECT_EFFETS_PTE(p, 1, 1, barre, x, type, v, d, WB, KB, e);
    if (barre < 1 || barre > MDL_MODELE_MOD::MDL_NB_BAR || !PRS_MOD::PRS_EST_ACTIF_BAR(barre)) continue;
    PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(PHG_AJOUTER, p, vd, VB, e);
    QRN::QRN_LECT_SAUT_PTE(p, type, 1, v, WB, KB, e);
    if (e == 0 && std::any_of(v.begin(), v.end(), [](double s) { return s != 0.0; }))
      PHAS_GERE_RESU_MOD::PHAS_GERE_SAUT_SE(PHG_AJOUTER, p, v, VB, e);
  }
}

}  // namespace PHAS_GERE_MOD
