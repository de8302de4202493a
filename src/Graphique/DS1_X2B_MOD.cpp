// The drawing format and the management tables of the drawing.
#include "Graphique/DS1_X2B_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/CBL_MOD.hpp"

namespace DS1_X2B_MOD {

VUES::Ref<std::int32_t> MOT_NOEUD(const EtatFormat& format, VUES::VueK KB, std::int32_t k) {
  return KB(format.DS1_GES_INOEUD + k - 1);
}
VUES::Ref<std::int32_t> MOT_BARRE(const EtatFormat& format, VUES::VueK KB, std::int32_t k) {
  return KB(format.DS1_GES_IBARRE + k - 1);
}
VUES::Ref<std::int32_t> MOT_APPUI(const EtatFormat& format, VUES::VueK KB, std::int32_t k) {
  return KB(format.DS1_GES_IAPPUI + k - 1);
}
std::int32_t NOEUD_APPUI(const EtatFormat& format, VUES::VueK KB, std::int32_t k) {
  return KB(format.DS1_GES_INOEUDAPPUI + k - 1);
}
VUES::Ref<std::int32_t> MOT_CABLE(const EtatFormat& format, VUES::VueK KB, std::int32_t k) {
  return KB(format.DS1_GES_ICABLE + (k - 1) * DS1_GES_LGCABLE + 1);
}

namespace {

namespace M = MDL_MODELE_MOD;
namespace V = VAKA_MOD;

std::int32_t LOC_RESERVER(int mode, std::int32_t nb, int genre, VUES::VueV VB, VUES::VueK KB) {
  std::int32_t i = 0;
  int ier = 0;
  V::VAKA_ALLOCATION(mode, nb, genre, i, VB, KB, ier);
  return i;
}

// The list of record h: the user numbers of the bars hidden now.
void LOC_FIN_COMMUNE(const EtatFormat& format, std::int32_t h, VUES::VueV VB, VUES::VueK KB) {
  const std::int32_t m = std::int32_t(VB(h + 7));
  std::int32_t n = 0;
  for (std::int32_t k = 1; k <= format.DS1_GES_NBBARRE; ++k) {
    if (MOT_BARRE(format, KB, k) >= 0) continue;
    VB(m + n) = double(std::abs(PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(k - 1)]));
    ++n;
  }
  VB(h + 6) = double(n);
}

void LOC_ECRIRE_ETAPE(std::int32_t h, double signe, int genre, std::int32_t m, VUES::VueV VB) {
  VB(h + 4) = signe;
  VB(h + 5) = double(genre);
  VB(h + 6) = 0.0;
  VB(h + 7) = double(m);
}

// Field tables of the four update routines: digit of each negative code,
// action of the transition table (0: a fixed rule).
struct TableChamps {
  std::span<const int> position;
  std::span<const int> action;
};
constexpr int POS_BARRE[] = {5, 5, 5, 6, 6, 6, 7, 7, 7, 4, 4, 4, 4, 4};
constexpr int ACT_BARRE[] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0};
constexpr int POS_APPUI[] = {5, 5, 5, 6, 6, 6, 4, 4, 4, 4, 4};
constexpr int ACT_APPUI[] = {1, 2, 3, 1, 2, 3, 0, 0, 0, 0, 0};
constexpr int POS_NOEUD[] = {4, 4, 4};
constexpr int ACT_NOEUD[] = {1, 2, 3};
// ICODES(old digit 0..2, action 1..3).
constexpr int ICODES[3][3] = {{1, 0, 1}, {1, 2, 2}, {1, 2, 1}};

// New value of a field: code >= 0 the colour; an action of the table; the
// fixed rules of the display state (in code order: 1, 0, 3, 2, then 2 -> 0
// and 3 -> 1).
int LOC_NOUVELLE_VALEUR(int code, int ancien, const TableChamps& t) {
  if (code >= 0) return code;
  const std::size_t i = std::size_t(-code - 1);
  const int a = t.action[i];
  if (a > 0) return ICODES[std::min(ancien, 2)][a - 1];
  std::size_t premier = 0;
  while (t.action[premier] != 0) ++premier;
  switch (i - premier) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 3: return 2;
    default: return ancien == 2 ? 0 : ancien == 3 ? 1 : ancien;
  }
}

// One word changed; positif: the word becomes positive (nodes).
void LOC_MAJ_MOT(VUES::Ref<std::int32_t> mot, int code, const TableChamps& t, bool positif) {
  int p1 = 3, p2 = 1;
  if (code < 0) {
    if (std::size_t(-code) > t.position.size()) return;
    p1 = p2 = t.position[std::size_t(-code - 1)];
  }
  std::int32_t m = 1, d = 1;
  for (int i = 0; i < p1; ++i) m *= 10;
  for (int i = 1; i < p2; ++i) d *= 10;
  const std::int32_t w0 = mot;
  std::int32_t w = w0 < 0 ? -w0 : w0;
  const int ancien = int((w % m) / d);
  const int nouveau = LOC_NOUVELLE_VALEUR(code, ancien, t);
  w += (nouveau - ancien) * d;
  mot = (positif || w0 >= 0) ? w : -w;
}

// The four routines: n > 0 the listed objects (0 skipped, beyond the table
// ignored), n = 0 every object whose word is not negative.
template <class Mot>
void LOC_MAJ_TABLE(int code, int n, const double* liste, std::int32_t nb, const TableChamps& t, bool positif,
                   Mot mot) {
  if (n > 0) {
    for (int i = 0; i < n; ++i) {
      // Outside the table (and a value no integer holds) is ignored.
      if (!(liste[i] >= 1 && liste[i] < double(nb) + 1)) continue;
      const auto k = std::int32_t(std::trunc(liste[i]));
      LOC_MAJ_MOT(mot(k), code, t, positif);
    }
    return;
  }
  for (std::int32_t k = 1; k <= nb; ++k)
    if (mot(k) >= 0) LOC_MAJ_MOT(mot(k), code, t, positif);
}

}  // namespace

void DS1_X2B_RESTAURER_SOMMET(std::int32_t sommet, VUES::VueK KB) {
  int ier = 0;
  V::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, ier);
}

std::int32_t DS1_X2B_AJOUTER_ENREGISTREMENT(EtatFormat& format, int type, std::int32_t nb, VUES::VueV VB,
                                            VUES::VueK KB) {
  const std::int32_t h = LOC_RESERVER(V::MODE_RESERVE, nb, V::GENRE_REEL, VB, KB);
  VB(format.DS1_FMT_LIEN) = double(h);
  format.DS1_FMT_LIEN = h + 1;
  VB(h) = double(type);
  VB(h + 1) = 0.0;
  VB(h + 2) = double(nb);
  VB(h + 3) = 0.0;
  format.DS1_FMT_FIN = V::VAKA_SOMMET(KB);
  return h;
}

bool DS1_X2B_FORMAT_DESSINE(const EtatFormat& format, VUES::VueV VB) {
  if (format.DS1_FMT_DEBUT == 0 || VB.taille() == 0) return false;
  for (std::int32_t i = format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(VB(i + 1))) {
    const int type = int(VB(i));
    if (type != ENR_SELECTION && type != ENR_NEUTRALISE) return true;
  }
  return false;
}

std::int32_t DS1_X2B_NB_COURBES(const EtatFormat& format, VUES::VueV VB) {
  std::int32_t n = 0;
  if (format.DS1_FMT_DEBUT == 0 || VB.taille() == 0) return 0;
  for (std::int32_t i = format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(VB(i + 1))) {
    const int type = int(VB(i));
    if (type == ENR_EFFORTS || type == ENR_DEFORMEE) n += std::int32_t(VB(i + 8));
  }
  return n;
}

std::int32_t DS1_X2B_AJOUTER_LISTE(EtatFormat& format, std::int32_t nb, int genre, VUES::VueV VB, VUES::VueK KB) {
  const std::int32_t i = LOC_RESERVER(V::MODE_RESERVE, nb, genre, VB, KB);
  format.DS1_FMT_FIN = V::VAKA_SOMMET(KB);
  return i;
}

void DS1_X2B_INIT_FORMAT_DESSIN(EtatFormat& format, DS1_SELECTION_MOD::ObjetSelectionne& selection,
                                const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                DS1_RAPPELS_MOD::Rappels& rappels, int option, VUES::VueV VB, VUES::VueK KB,
                                int& statut) {
  statut = 0;
  // Without a computation zone (the window alone) there is no format.
  if (KB.taille() == 0) return;
  if (option == 2) {
    for (std::int32_t i = std::int32_t(VB(format.DS1_FMT_DEBUT + 1)); i != 0; i = std::int32_t(VB(i + 1)))
      if (std::int32_t(VB(i)) == ENR_SELECTION) VB(i) = double(ENR_NEUTRALISE);
    LOC_FIN_COMMUNE(format, format.DS1_FMT_DEBUT, VB, KB);
    return;
  }
  if (option == 3) {
    const std::int32_t a = DS1_X2B_AJOUTER_ENREGISTREMENT(format, ENR_SELECTION, 8, VB, KB);
    LOC_ECRIRE_ETAPE(a, 1.0, 0, 0, VB);
    const std::int32_t b = DS1_X2B_AJOUTER_ENREGISTREMENT(format, ENR_SELECTION, 8, VB, KB);
    const std::int32_t m = LOC_RESERVER(V::MODE_EMPRUNT, format.DS1_GES_NBBARRE, V::GENRE_REEL, VB, KB);
    LOC_ECRIRE_ETAPE(b, -1.0, 2, m, VB);
    LOC_FIN_COMMUNE(format, b, VB, KB);
    LOC_RESERVER(V::MODE_RESERVE_BRUTE, std::int32_t(VB(b + 6)), V::GENRE_REEL, VB, KB);
    format.DS1_FMT_FIN = V::VAKA_SOMMET(KB);
    return;
  }
  if (option != 0 && option != 1) {
    LOC_FIN_COMMUNE(format, format.DS1_FMT_DEBUT, VB, KB);
    return;
  }
  if (option == 0 && format.DS1_FMT_SOMMET > 0) {
    // Released only when nothing was allocated above the format since: the
    // kernel's records of objects defined in the meantime stay.
    if (V::VAKA_SOMMET(KB) == format.DS1_FMT_FIN) DS1_X2B_RESTAURER_SOMMET(format.DS1_FMT_SOMMET, KB);
  } else {
    format.DS1_GES_NBNOEUD = format.DS1_GES_NBBARRE = format.DS1_GES_NBAPPUI = format.DS1_GES_NBCABLE = 0;
  }
  // Until the new chain is written, an empty one.
  format.DS1_FMT_DEBUT = 0;
  format.DS1_FMT_SOMMET = V::VAKA_SOMMET(KB);
  DS1_SELECTION_DESELECT_BARRESNOEUDS(format, parametres, 1, option == 1 ? 3 : 5, 0, nullptr, VB, KB, statut);
  if (statut != 0) return;
  DS1_RAPPELS_MOD::DS1_VISUALISATIONPHASAGE(rappels, VB, KB, statut);
  if (statut != 0) return;
  const std::int32_t h = LOC_RESERVER(V::MODE_RESERVE, 8, V::GENRE_REEL, VB, KB);
  const std::int32_t m = LOC_RESERVER(V::MODE_RESERVE, M::MDL_NB_BAR, V::GENRE_REEL, VB, KB);
  format.DS1_FMT_DEBUT = h;
  format.DS1_FMT_LIEN = h + 1;
  VB(h) = double(ENR_SELECTION);
  VB(h + 1) = 0.0;
  VB(h + 2) = 8.0;
  VB(h + 3) = 0.0;
  LOC_ECRIRE_ETAPE(h, -1.0, 2, m, VB);
  int type = 0, num = 0;
  DS1_INIT_LECTURE_OBJETSELECT(selection, 1, type, num);
  LOC_FIN_COMMUNE(format, h, VB, KB);
  format.DS1_FMT_FIN = V::VAKA_SOMMET(KB);
}

namespace {

// The words of the tables carried over, read before anything is reserved
// (the new area may lie over the old one); cables as (number, word) pairs.
struct MotsAnciens {
  std::vector<std::int32_t> noeuds, barres, appuis, cables;
};

MotsAnciens LOC_MOTS_ANCIENS(const EtatFormat& format, VUES::VueK KB) {
  MotsAnciens a;
  for (std::int32_t k = 1; k <= format.DS1_GES_NBNOEUD; ++k) a.noeuds.push_back(MOT_NOEUD(format, KB, k));
  for (std::int32_t k = 1; k <= format.DS1_GES_NBBARRE; ++k) a.barres.push_back(MOT_BARRE(format, KB, k));
  for (std::int32_t k = 1; k <= format.DS1_GES_NBAPPUI; ++k) a.appuis.push_back(MOT_APPUI(format, KB, k));
  for (std::int32_t k = 1; k <= format.DS1_GES_NBCABLE; ++k) {
    a.cables.push_back(KB(format.DS1_GES_ICABLE + (k - 1) * DS1_GES_LGCABLE));
    a.cables.push_back(MOT_CABLE(format, KB, k));
  }
  return a;
}

// The numbers of the cables stored in the base, ascending.
std::vector<std::int32_t> LOC_CABLES_STOCKES() {
  std::int32_t nbc = 0;
  int ier = 0;
  CBL_MOD::CBL_RECHERCH_NB_TABNUM_BD(0, nbc, {}, ier);
  if (ier != 0 || nbc < 0) nbc = 0;
  std::vector<std::int32_t> stockes;
  for (std::int32_t cle = 1; nbc > 0 && std::int32_t(stockes.size()) < nbc;) {
    std::int32_t trouve = 0;
    ier = 0;
    CBL_MOD::CBL_RECHERCH_NUM_BD(trouve, 2, cle, ier);
    if (ier != 0 || trouve < cle) break;
    stockes.push_back(trouve);
    cle = trouve + 1;
  }
  return stockes;
}

// The cable table at DS1_GES_ICABLE: the carried entries first (those
// still stored, their sign kept), then the new; sets DS1_GES_NBCABLE.
void LOC_TABLE_CABLES(EtatFormat& format, const std::vector<std::int32_t>& cables,
                      const std::vector<std::int32_t>& stockes, VUES::VueK KB) {
  std::int32_t k = 0;
  auto entree = [&](std::int32_t num, std::int32_t mot) {
    const std::int32_t i = format.DS1_GES_ICABLE + k * DS1_GES_LGCABLE;
    KB(i) = num;
    KB(i + 1) = mot;
    KB(i + 2) = 0;
    KB(i + 3) = 0;
    ++k;
  };
  for (std::size_t i = 0; i + 1 < cables.size(); i += 2)
    if (std::find(stockes.begin(), stockes.end(), cables[i]) != stockes.end())
      entree(cables[i], cables[i + 1] < 0 ? -MOT_CABLE_INITIAL : MOT_CABLE_INITIAL);
  for (const std::int32_t num : stockes) {
    bool present = false;
    for (std::size_t i = 0; i + 1 < cables.size(); i += 2) present = present || cables[i] == num;
    if (!present) entree(num, MOT_CABLE_INITIAL);
  }
  format.DS1_GES_NBCABLE = k;
}

// n words from premier: depart, negative where the carried word was hidden.
void LOC_REMPLIR(std::int32_t premier, std::int32_t n, const std::vector<std::int32_t>& anciens, std::int32_t depart,
                 VUES::VueK KB) {
  for (std::int32_t i = 0; i < n; ++i) {
    const bool cache = std::size_t(i) < anciens.size() && anciens[std::size_t(i)] < 0;
    KB(premier + i) = cache ? -depart : depart;
  }
}

// The node of each of na supports (rigid, else elastic) at
// DS1_GES_INOEUDAPPUI; 0 where unread or out of the nn nodes.
void LOC_NOEUDS_APPUIS(const EtatFormat& format, std::int32_t na, std::int32_t nn, VUES::VueV VB, VUES::VueK KB) {
  std::vector<int> dirs(std::size_t(std::max(M::MDL_NB_DDL, 6)), 0);
  std::vector<double> raideur(21, 0.0);
  for (std::int32_t s = 1; s <= na; ++s) {
    int noeud = 0, ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_APPUI_RIGID(0, s, noeud, dirs, KB, ier);
    if (ier == QRN_NOYAU_COMPATIBILITE::APP_NON_DEFINI && noeud == 0) {
      ier = 0;
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_APPUI_ELAST(0, s, noeud, raideur, VB, KB, ier);
    }
    KB(format.DS1_GES_INOEUDAPPUI + s - 1) = (ier == 0 && noeud > 0 && noeud <= nn) ? noeud : 0;
  }
}

}  // namespace

void DS1_X2B_CONSTRUIRE_TABLES(EtatFormat& format, const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int genre,
                               VUES::VueV VB, VUES::VueK KB) {
  namespace A = DS1_X2A_MOD;
  const MotsAnciens anciens = genre == 5 ? LOC_MOTS_ANCIENS(format, KB) : MotsAnciens{};
  const std::vector<std::int32_t> stockes = LOC_CABLES_STOCKES();
  const std::int32_t nn = M::MDL_NB_NOEUD, nb = M::MDL_NB_BAR, na = M::MDL_NB_APPUI;
  const std::int32_t nbc = std::int32_t(stockes.size());
  const std::int32_t b = LOC_RESERVER(V::MODE_RESERVE_BRUTE, nn + nb + 2 * na + DS1_GES_LGCABLE * nbc,
                                      V::GENRE_ENTIER, VB, KB);
  format.DS1_GES_IBOITECABLE = LOC_RESERVER(V::MODE_RESERVE, 4 * nbc, V::GENRE_REEL, VB, KB);
  format.DS1_GES_ICABLE = b + nn + nb + 2 * na;
  LOC_TABLE_CABLES(format, anciens.cables, stockes, KB);
  // Supports, bars, nodes: carried signs, start values.
  format.DS1_GES_IAPPUI = b + nn + nb;
  format.DS1_GES_INOEUDAPPUI = format.DS1_GES_IAPPUI + na;
  LOC_REMPLIR(format.DS1_GES_IAPPUI, na, anciens.appuis, 1000 + A::DR1_ICOUL_APPUI(parametres), KB);
  format.DS1_GES_NBAPPUI = na;
  LOC_NOEUDS_APPUIS(format, na, nn, VB, KB);
  format.DS1_GES_IBARRE = b + nn;
  LOC_REMPLIR(format.DS1_GES_IBARRE, nb, anciens.barres, 1000 + A::DR1_ICOUL_BARRE(parametres), KB);
  format.DS1_GES_NBBARRE = nb;
  format.DS1_GES_INOEUD = b;
  LOC_REMPLIR(format.DS1_GES_INOEUD, nn, anciens.noeuds, A::DR1_ICOUL_NOEUD(parametres), KB);
  format.DS1_GES_NBNOEUD = nn;
}

// The scale family of a curve kind is the result drawing's scale class: one
// table for the drawing and for the coefficient changes.
int DS1_FAMILLE_COURBE(int s, int dim, int) {
  // TB_TYPES_COEFFS(0:21, NDIM): the family of each kind, the generalised
  // stresses (21 and above) one family.
  static constexpr std::array<int, 22> PLAN{1, 2, 3, 5, 6, 6, 1, 1, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11};
  static constexpr std::array<int, 22> ESPACE{1, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 1, 1, 1, 7, 7, 7, 8, 9, 9, 10, 11};
  if (s < 0) return 0;
  return (dim == 3 ? ESPACE : PLAN)[std::size_t(std::min(s, 21))];
}

void DS1_MAJ_COEFF_FORMATDESSIN(const EtatFormat& format, const DS1_X2A_MOD::Vue& vue, int famille, VUES::VueV VB) {
  if (famille < 1 || famille > 11 || format.DS1_FMT_DEBUT == 0) return;
  for (std::int32_t i = format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(VB(i + 1))) {
    const int t = int(VB(i));
    if (t != ENR_EFFORTS && t != ENR_DEFORMEE) continue;
    if (DS1_FAMILLE_COURBE(int(VB(i + 4)), M::MDL_NB_COORD, M::MDL_NB_DDL) == famille)
      VB(i + 6) = vue.DS1_CFF_CFPDSS[std::size_t(famille)];
  }
}

void DS1_MAJ_TABGESTION_DESSINBARRE(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB) {
  if (code < -14) return;
  LOC_MAJ_TABLE(code, n, liste, format.DS1_GES_NBBARRE, {POS_BARRE, ACT_BARRE}, false,
                [&](std::int32_t k) { return MOT_BARRE(format, KB, k); });
}

void DS1_MAJ_TABGESTION_DESSINNOEUD(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB) {
  if (code < -3) return;
  LOC_MAJ_TABLE(code, n, liste, format.DS1_GES_NBNOEUD, {POS_NOEUD, ACT_NOEUD}, true,
                [&](std::int32_t k) { return MOT_NOEUD(format, KB, k); });
}

void DS1_MAJ_TABGESTION_DESSINAPPUI(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB) {
  if (code < -11) return;
  LOC_MAJ_TABLE(code, n, liste, format.DS1_GES_NBAPPUI, {POS_APPUI, ACT_APPUI}, false,
                [&](std::int32_t k) { return MOT_APPUI(format, KB, k); });
}

void DS1_MAJ_TABGESTION_DESSINCABLE(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB) {
  if (code < -14) return;
  const TableChamps t{POS_BARRE, ACT_BARRE};
  if (n <= 0) {
    for (std::int32_t k = 1; k <= format.DS1_GES_NBCABLE; ++k)
      if (MOT_CABLE(format, KB, k) >= 0) LOC_MAJ_MOT(MOT_CABLE(format, KB, k), code, t, false);
    return;
  }
  for (int i = 0; i < n; ++i) {
    // A cable number no integer holds is said (1116) and matches no cable.
    std::int32_t num = 0;
    if (!DEC_MOD::DEC_ENTIER(liste[i], num, "cable")) continue;
    for (std::int32_t k = 1; k <= format.DS1_GES_NBCABLE; ++k) {
      if (KB(format.DS1_GES_ICABLE + (k - 1) * DS1_GES_LGCABLE) != num) continue;
      LOC_MAJ_MOT(MOT_CABLE(format, KB, k), code, t, false);
      break;
    }
  }
}

}  // namespace DS1_X2B_MOD

void DS1_INITIALISATION_BOITECABLES(const DS1_X2B_MOD::EtatFormat& format, VUES::VueV VB) {
  for (std::int32_t i = 0; i < 4 * format.DS1_GES_NBCABLE; ++i) VB(format.DS1_GES_IBOITECABLE + i) = 0.0;
}
