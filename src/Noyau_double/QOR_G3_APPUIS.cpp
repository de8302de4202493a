// Range-tested support operations.
#include "Noyau_double/QOR_G3_APPUIS.hpp"

#include <algorithm>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"

namespace QOR_G3_APPUIS {
namespace {

using namespace QOR_CODES_NOYAU;
using namespace QOR_M3_APPUIS;

// Range test of j, then, when type_attendu is given, the support must be
// defined and of that type.
void G3_VERIF_APPUI(int j, int& rang, int& ier, VUES::VueK KB,
                    std::optional<int> type_attendu = std::nullopt) {
  QOR_G3_APPUI_CHERCHER(j, rang, ier, KB, true, type_attendu);
}

// Reals of an elastic support through the storage reader lire; zeros and
// 43030 / 43040 when the support is undefined or not elastic.
void G3_LIRE_REELS_ELASTIQUE(void (*lire)(std::span<double>, int, VUES::VueK, VUES::VueV), int j,
                             std::span<double> valeurs, int& ier, VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  G3_VERIF_APPUI(j, rang, ier, KB, APPUI_ELASTIQUE);
  if (ier != 0) {
    std::fill(valeurs.begin(), valeurs.end(), 0.0);
    return;
  }
  lire(valeurs, rang, KB, WB);
}

}  // namespace

void QOR_G3_APPUI_CHERCHER(int j, int& rang, int& ier, VUES::VueK KB, bool doit_exister,
                           std::optional<int> type_attendu, bool doit_etre_actif) {
  const int max = M3_APPUIS_MAX(KB);
  if (j < 1 || j > max) {
    rang = 0;
    ier = max <= 0 ? NOY_PAS_DE_STRUCTURE : NOY_APPUI_HORS_BORNES;
    return;
  }
  rang = j;
  ier = 0;
  const int type = M3_APPUI_TYPE(j, KB);
  if (doit_exister && type == 0)
    ier = NOY_APPUI_NON_DEFINI;
  else if (type_attendu && *type_attendu != type)
    ier = NOY_APPUI_AUTRE_TYPE;
  else if (doit_etre_actif && !M3_APPUI_EST_ACTIF(j, KB))
    ier = NOY_APPUI_INACTIF;
}

void QOR_G3_APPUI_CREER_RIGIDE(int j, int noeud, std::span<const bool> flags, int& ier,
                               VUES::VueK KB) {
  int rang = 0, rang_noeud = 0;
  QOR_G3_APPUI_CHERCHER(j, rang, ier, KB);
  if (ier != 0) return;
  QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(noeud, rang_noeud, ier, KB);
  if (ier != 0) return;
  M3_APPUI_FIXER_DIRS_BLOQUEES(rang, flags, ier, KB);
  if (ier != 0) return;
  M3_APPUI_FIXER_TYPE(rang, APPUI_RIGIDE, KB);
  M3_APPUI_FIXER_RG_NOEUD(rang, rang_noeud, KB);
}

void QOR_G3_APPUI_CREER_ELASTIQUE(int j, int noeud, std::span<const double> demi_mr, int& ier,
                                  VUES::VueK KB, VUES::VueV WB,
                                  std::span<const double> rotation) {
  int rang = 0, rang_noeud = 0;
  QOR_G3_APPUI_CHERCHER(j, rang, ier, KB);
  if (ier != 0) return;
  QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(noeud, rang_noeud, ier, KB);
  if (ier != 0) return;
  M3_APPUI_FIXER_DEMI_MR(rang, demi_mr, ier, KB, WB);
  if (ier != 0) return;
  M3_APPUI_FIXER_TYPE(rang, APPUI_ELASTIQUE, KB);
  M3_APPUI_FIXER_RG_NOEUD(rang, rang_noeud, KB);
  if (!rotation.empty()) M3_APPUI_FIXER_ROT(rang, rotation, ier, KB, WB);
}

void QOR_G3_APPUI_LIRE(int j, int& type, int& noeud, int& ier, VUES::VueK KB) {
  int rang = 0;
  G3_VERIF_APPUI(j, rang, ier, KB);
  type = ier == 0 ? M3_APPUI_TYPE(rang, KB) : 0;
  noeud = ier == 0 ? QOR_G2_NOEUDS::QOR_G2_NOEUD_NUMERO(M3_APPUI_RG_NOEUD(rang, KB)) : 0;
}

void QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(int j, std::span<bool> flags, int& ier, VUES::VueK KB) {
  int rang = 0;
  G3_VERIF_APPUI(j, rang, ier, KB, APPUI_RIGIDE);
  if (ier != 0) {
    std::fill(flags.begin(), flags.end(), false);
    return;
  }
  M3_APPUI_DIRS_BLOQUEES(flags, rang, KB);
}

void QOR_G3_APPUI_LIRE_DEMI_MR(int j, std::span<double> valeurs, int& ier, VUES::VueK KB,
                               VUES::VueV WB) {
  G3_LIRE_REELS_ELASTIQUE(M3_APPUI_DEMI_MR, j, valeurs, ier, KB, WB);
}

void QOR_G3_APPUI_LIRE_ROT(int j, std::span<double> valeurs, int& ier, VUES::VueK KB,
                           VUES::VueV WB) {
  G3_LIRE_REELS_ELASTIQUE(M3_APPUI_ROT, j, valeurs, ier, KB, WB);
}

void QOR_G3_APPUI_ACTIVER(int j, int& ier, VUES::VueK KB) {
  int rang = 0;
  G3_VERIF_APPUI(j, rang, ier, KB);
  if (ier == 0) M3_APPUI_FIXER_ACTIVATION(rang, true, KB);
}

void QOR_G3_APPUI_DESACTIVER(int j, int& ier, VUES::VueK KB) {
  int rang = 0;
  G3_VERIF_APPUI(j, rang, ier, KB);
  if (ier == 0) M3_APPUI_FIXER_ACTIVATION(rang, false, KB);
}

void QOR_G3_APPUI_ETAT_ACTIVATION(int j, bool& actif, int& ier, VUES::VueK KB) {
  int rang = 0;
  G3_VERIF_APPUI(j, rang, ier, KB);
  actif = ier == 0 && M3_APPUI_EST_ACTIF(rang, KB);
}

}  // namespace QOR_G3_APPUIS
