// SURCH_TABLIER_MOD: the deck record, its rules and its store "+Tablier".
#include "Surch/SURCH_TABLIER_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Surch/SURCH_BD_MOD.hpp"
#include "Surch/SURCH_TABLE_MOD.hpp"

namespace SURCH_TABLIER_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
using SURCH_BD_MOD::MOTS_ENTIER;
using SURCH_BD_MOD::MOTS_REEL;

constexpr std::string_view NOM_TABLIER = "+Tablier";
constexpr std::int32_t CLE_TABLIER = 1;
// Words of one zone in the five columns.
constexpr std::int64_t MOTS_ZONE = 3 * MOTS_ENTIER + 2 * MOTS_REEL;
// Tolerance of the French lane rule on a width (m).
constexpr double TOLERANCE_LARGEUR = 0.002;

template <class T>
void LOC_FIXER(T& champ, const T* v) {
  if (v) champ = *v;
}
template <class T>
void LOC_LIRE(const T& champ, T* v) {
  if (v) *v = champ;
}

// One column of the n zones: the field of each zone, in order.
template <class T, class Champ>
void LOC_COLONNE(ENR::Transferts& t, std::vector<SURCH_ZONE_TABLIER>& zones, std::int32_t n, Champ champ) {
  std::vector<T> col(static_cast<std::size_t>(n));
  if (!t.lecture())
    for (std::int32_t i = 0; i < n; ++i) col[std::size_t(i)] = zones[std::size_t(i)].*champ;
  if constexpr (std::is_same_v<T, double>)
    t.reels(col);
  else
    t.entiers(col);
  if (t.lecture() && t)
    for (std::int32_t i = 0; i < n; ++i) zones[std::size_t(i)].*champ = col[std::size_t(i)];
}

// The record's walk, writing or reading (reading starts from an empty record).
void LOC_DECRIRE(SURCH_TABLIER& d, ENR::Transferts& t) {
  t.entier(d.OPTION_CLASSE).entier(d.CLASSE_PONT).reel(d.PARAM_CALCUL).reel(d.LONGDIFF);
  std::int32_t n = std::max(d.NB_ZONES, 0);
  if (!t.compte(n, MOTS_ZONE)) return;
  if (t.lecture()) {
    d.TAB_ZONES.assign(std::size_t(std::max(n, 0)), SURCH_ZONE_TABLIER{});
    d.NB_ZONES = std::max(n, 0);
  }
  if (n > 0) {
    LOC_COLONNE<std::int32_t>(t, d.TAB_ZONES, n, &SURCH_ZONE_TABLIER::NUM_ZONE);
    LOC_COLONNE<double>(t, d.TAB_ZONES, n, &SURCH_ZONE_TABLIER::LARGEUR);
    LOC_COLONNE<std::int32_t>(t, d.TAB_ZONES, n, &SURCH_ZONE_TABLIER::NB_VOIE_RF);
    LOC_COLONNE<std::int32_t>(t, d.TAB_ZONES, n, &SURCH_ZONE_TABLIER::NB_VOIE_EC);
    LOC_COLONNE<double>(t, d.TAB_ZONES, n, &SURCH_ZONE_TABLIER::Y_AXE);
  }
  if (!t.table(d.NUMS_BARRES_TAB)) return;
  std::int32_t k = std::max(d.NB_REPS_TRANS, 0);
  // A distribution holds at least its two counts.
  if (!t.compte(k, 2 * MOTS_ENTIER)) return;
  if (t.lecture()) {
    d.REPS_TRANS.assign(std::size_t(std::max(k, 0)), SURCH_REP_TRANS{});
    d.NB_REPS_TRANS = std::max(k, 0);
  }
  for (std::int32_t j = 0; j < k && t; ++j) {
    SURCH_REP_TRANS& r = d.REPS_TRANS[std::size_t(j)];
    t.table(r.NUMS_BARRES_REP_TRANS).table(r.COEFFS_REP_TRANS);
  }
}

}  // namespace

void SURCH_TABLIER_VIDER(SURCH_TABLIER& t) { t = SURCH_TABLIER{}; }

void SURCH_TABLIER_ALLOUER(SURCH_TABLIER& t, const std::int32_t* nb_zones, const std::int32_t* nb_barres,
                           const std::int32_t* nb_reps, int& ier) {
  ier = 0;
  try {
    if (nb_zones) {
      t.TAB_ZONES.assign(std::size_t(std::max(*nb_zones, 0)), SURCH_ZONE_TABLIER{});
      t.NB_ZONES = std::max(*nb_zones, 0);
    }
    if (nb_barres) t.NUMS_BARRES_TAB.assign(std::size_t(std::max(*nb_barres, 0)), 0);
    if (nb_reps) {
      t.REPS_TRANS.assign(std::size_t(std::max(*nb_reps, 0)), SURCH_REP_TRANS{});
      t.NB_REPS_TRANS = std::max(*nb_reps, 0);
    }
  } catch (const std::bad_alloc&) {
    ier = SURCH_BD_MOD::SURCH_BD_MEMOIRE;
  }
}

void SURCH_TABLIER_FIXER_PARAM(SURCH_TABLIER& t, const std::int32_t* option_classe, const std::int32_t* classe_pont,
                               const double* param_calcul, const double* longdiff) {
  LOC_FIXER(t.OPTION_CLASSE, option_classe);
  LOC_FIXER(t.CLASSE_PONT, classe_pont);
  LOC_FIXER(t.PARAM_CALCUL, param_calcul);
  LOC_FIXER(t.LONGDIFF, longdiff);
}

void SURCH_TABLIER_LIRE_PARAM(const SURCH_TABLIER& t, std::int32_t* option_classe, std::int32_t* classe_pont,
                              double* param_calcul, double* longdiff) {
  LOC_LIRE(t.OPTION_CLASSE, option_classe);
  LOC_LIRE(t.CLASSE_PONT, classe_pont);
  LOC_LIRE(t.PARAM_CALCUL, param_calcul);
  LOC_LIRE(t.LONGDIFF, longdiff);
}

void SURCH_TABLIER_FIXER_NUMS_BARRES_TAB(SURCH_TABLIER& t, std::span<const std::int32_t> barres) {
  t.NUMS_BARRES_TAB.assign(barres.begin(), barres.end());
}

void SURCH_TABLIER_LIRE_TAB_NUM_BARRE(const SURCH_TABLIER& t, std::int32_t& nb, std::span<std::int32_t> barres) {
  nb = std::int32_t(t.NUMS_BARRES_TAB.size());
  std::copy_n(t.NUMS_BARRES_TAB.begin(), std::min(barres.size(), t.NUMS_BARRES_TAB.size()), barres.begin());
}

void SURCH_TABLIER_NUMS_INT_BARRES(const SURCH_TABLIER& t, std::span<const std::int32_t> nums_ext,
                                   std::span<std::int32_t> nums_int, int& ier) {
  ier = 0;
  for (std::size_t i = 0; i < t.NUMS_BARRES_TAB.size() && i < nums_int.size(); ++i) {
    const std::int32_t b = t.NUMS_BARRES_TAB[i];
    const auto p = std::find(nums_ext.begin(), nums_ext.end(), b);
    if (p == nums_ext.end()) {
      ier = -b;
      return;
    }
    nums_int[i] = std::int32_t(p - nums_ext.begin()) + 1;
  }
}

std::int32_t SURCH_TABLIER_NB_ZONES(const SURCH_TABLIER& t) { return t.NB_ZONES; }

void SURCH_TABLIER_AJOUTER_ZONE(SURCH_TABLIER& t, const SURCH_ZONE_TABLIER& z, bool& ok) {
  ok = SURCH_TABLE_MOD::SURCH_TABLE_AJOUTER(t.TAB_ZONES, t.NB_ZONES, z, SURCH_TABLIER_BLOC);
}

void SURCH_TABLIER_FIXER_PARAM_ZONE(SURCH_TABLIER& t, std::int32_t i, const std::int32_t* num, const double* largeur,
                                    const std::int32_t* nb_voie_rf, const std::int32_t* nb_voie_ec,
                                    const double* y_axe) {
  if (i < 1 || std::size_t(i) > t.TAB_ZONES.size()) return;
  SURCH_ZONE_TABLIER& z = t.TAB_ZONES[std::size_t(i - 1)];
  LOC_FIXER(z.NUM_ZONE, num);
  LOC_FIXER(z.LARGEUR, largeur);
  LOC_FIXER(z.NB_VOIE_RF, nb_voie_rf);
  LOC_FIXER(z.NB_VOIE_EC, nb_voie_ec);
  LOC_FIXER(z.Y_AXE, y_axe);
}

void SURCH_TABLIER_LIRE_PARAM_ZONE(const SURCH_TABLIER& t, std::int32_t i, std::int32_t* num, double* largeur,
                                   std::int32_t* nb_voie_rf, std::int32_t* nb_voie_ec, double* y_axe) {
  if (i < 1 || std::size_t(i) > t.TAB_ZONES.size()) return;
  const SURCH_ZONE_TABLIER& z = t.TAB_ZONES[std::size_t(i - 1)];
  LOC_LIRE(z.NUM_ZONE, num);
  LOC_LIRE(z.LARGEUR, largeur);
  LOC_LIRE(z.NB_VOIE_RF, nb_voie_rf);
  LOC_LIRE(z.NB_VOIE_EC, nb_voie_ec);
  LOC_LIRE(z.Y_AXE, y_axe);
}

std::int32_t SURCH_TABLIER_NUM_INT_ZONE(const SURCH_TABLIER& t, std::int32_t num) {
  for (std::int32_t i = 1; i <= t.NB_ZONES && std::size_t(i) <= t.TAB_ZONES.size(); ++i)
    if (t.TAB_ZONES[std::size_t(i - 1)].NUM_ZONE == num) return i;
  return 0;
}

double SURCH_TABLIER_LARGEUR(const SURCH_TABLIER& t) {
  double w = 0;
  for (std::int32_t i = 0; i < t.NB_ZONES && std::size_t(i) < t.TAB_ZONES.size(); ++i)
    w += t.TAB_ZONES[std::size_t(i)].LARGEUR;
  return w;
}

// Fascicule 61 Titre II, art. 2: a roadway narrower than 5 m takes one lane,
// from 5 m to 6 m two, beyond that as many 3 m lanes as it holds; 2 mm of
// tolerance on the width. A bridge class that is none of 0 to 3 has one lane.
void SURCH_TABLIER_MODIFIER_NB_VOIE_RF(SURCH_TABLIER& t, int& ier) {
  ier = 0;
  const std::int32_t n = std::min<std::int32_t>(t.NB_ZONES, std::int32_t(t.TAB_ZONES.size()));
  for (std::int32_t i = 0; i < n; ++i) {
    SURCH_ZONE_TABLIER& z = t.TAB_ZONES[std::size_t(i)];
    if (z.LARGEUR <= 0 || z.NB_VOIE_RF != 0) continue;
    if (t.CLASSE_PONT < 0 || t.CLASSE_PONT > 3) {
      z.NB_VOIE_RF = 1;
      continue;
    }
    // Width capped so the lane count stays an int (2e9 lanes at most).
    const double w = std::min(z.LARGEUR + TOLERANCE_LARGEUR, 6.0e9);
    double largeur_voie = 0;
    int voies = 0;
    TRQ_STD_STANDARD::TRQ_STD_PARTAGER_ZONE_TYPE_FR60(w, largeur_voie, voies);
    z.NB_VOIE_RF = voies;
  }
  if (n > 0 && SURCH_TABLIER_LARGEUR(t) <= 0) ier = 1;
}

void SURCH_TABLIER_CREER_AXES_ZONES(SURCH_TABLIER& t, std::int32_t type_structure) {
  const std::int32_t n = std::min<std::int32_t>(t.NB_ZONES, std::int32_t(t.TAB_ZONES.size()));
  if (n < 1) return;
  double sens = 0;  // +1: from -W/2 upwards; -1: from +W/2 downwards
  if (type_structure == QOR_TYPE_PB::PB_PLAN) sens = 1;
  else if (type_structure == QOR_TYPE_PB::PB_GRILLE || type_structure == QOR_TYPE_PB::PB_ESPACE) sens = -1;
  else return;
  const double W = SURCH_TABLIER_LARGEUR(t);
  double cumul = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    SURCH_ZONE_TABLIER& z = t.TAB_ZONES[std::size_t(i)];
    z.Y_AXE = sens * (-W / 2 + cumul + z.LARGEUR / 2);
    cumul += z.LARGEUR;
  }
}

std::int32_t SURCH_TABLIER_NB_REP_TRANS(const SURCH_TABLIER& t) { return t.NB_REPS_TRANS; }

void SURCH_TABLIER_AJOUTER_REP_TRANS(SURCH_TABLIER& t, const SURCH_REP_TRANS& r, bool& ok) {
  ok = SURCH_TABLE_MOD::SURCH_TABLE_AJOUTER(t.REPS_TRANS, t.NB_REPS_TRANS, r, SURCH_TABLIER_BLOC);
}

void SURCH_TABLIER_FIXER_NUMS_BARRES_REP_TRANS(SURCH_TABLIER& t, std::int32_t j, std::span<const std::int32_t> barres) {
  if (j < 1 || std::size_t(j) > t.REPS_TRANS.size()) return;
  t.REPS_TRANS[std::size_t(j - 1)].NUMS_BARRES_REP_TRANS.assign(barres.begin(), barres.end());
}

void SURCH_TABLIER_FIXER_COEFFS_REP_TRANS(SURCH_TABLIER& t, std::int32_t j, std::span<const double> coeffs) {
  if (j < 1 || std::size_t(j) > t.REPS_TRANS.size()) return;
  t.REPS_TRANS[std::size_t(j - 1)].COEFFS_REP_TRANS.assign(coeffs.begin(), coeffs.end());
}

std::int32_t SURCH_TABLIER_MAX_BARRES_REP_TRANS(const SURCH_TABLIER& t) {
  std::size_t m = 0;
  for (std::int32_t j = 0; j < t.NB_REPS_TRANS && std::size_t(j) < t.REPS_TRANS.size(); ++j)
    m = std::max(m, t.REPS_TRANS[std::size_t(j)].NUMS_BARRES_REP_TRANS.size());
  return std::int32_t(m);
}

std::int32_t SURCH_TABLIER_MAX_NB_COEFFS_REPS_TRANS(const SURCH_TABLIER& t) {
  std::size_t m = 0;
  for (std::int32_t j = 0; j < t.NB_REPS_TRANS && std::size_t(j) < t.REPS_TRANS.size(); ++j)
    m = std::max(m, t.REPS_TRANS[std::size_t(j)].COEFFS_REP_TRANS.size());
  return std::int32_t(m);
}

void SURCH_TABLIER_ECRIRE_EN_BD(SURCH_TABLIER& t, int& ier) {
  // The counts written are those in use, whatever the capacities.
  t.NB_ZONES = std::clamp<std::int32_t>(t.NB_ZONES, 0, std::int32_t(t.TAB_ZONES.size()));
  t.NB_REPS_TRANS = std::clamp<std::int32_t>(t.NB_REPS_TRANS, 0, std::int32_t(t.REPS_TRANS.size()));
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(
      ENR::ENR_ECRIRE(NOM_TABLIER, CLE_TABLIER, [&](ENR::Transferts& w) { LOC_DECRIRE(t, w); }));
}

void SURCH_TABLIER_LIRE_EN_BD(SURCH_TABLIER& t, bool& existe, int& ier) {
  SURCH_TABLIER_VIDER(t);
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(
      ENR::ENR_LIRE(NOM_TABLIER, CLE_TABLIER, [&](ENR::Transferts& r) { LOC_DECRIRE(t, r); }, existe));
}

}  // namespace SURCH_TABLIER_MOD
