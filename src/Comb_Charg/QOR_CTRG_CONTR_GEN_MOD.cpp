// Generalised-stress definitions: record, growth, storage.
//
// States of a record: empty (QOR_CTRG_VIDER, a read of a missing number) ->
// sized (QOR_CTRG_ALLOUER_NB_BAR: NB_BAR bars of type 0) -> filled (types,
// coefficient lists, title, problem type) -> written. A read empties first.
// The writer never reaches past a list: an absent or shorter list is written
// as zeros (a type 0, a bar without coefficients), so what is stored always
// has the counts it announces.
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"

#include <algorithm>
#include <new>
#include <string>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace QOR_CTRG_CONTR_GEN_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

const std::string NOM_CONNEXION = "+Cont_Gen";

CTRG_BAR_STR* LOC_BARRE(CONT_GEN_STR& r, std::int32_t barre) {
  if (!r.LST_BAR || barre < 1 || std::size_t(barre) > r.LST_BAR->size()) return nullptr;
  return &(*r.LST_BAR)[std::size_t(barre - 1)];
}
const CTRG_BAR_STR* LOC_BARRE(const CONT_GEN_STR& r, std::int32_t barre) {
  return LOC_BARRE(const_cast<CONT_GEN_STR&>(r), barre);
}

// Room for coefficient NB_COEFFS + 1 of one bar: created with 20 zeros, then
// 20 more at a time, the values kept.
bool LOC_ALLOUER_COEFF_SUP_AU_CTRG_BAR_STR(CTRG_BAR_STR& b) {
  try {
    if (!b.LST_COEFFS_BAR)
      b.LST_COEFFS_BAR = std::vector<double>(std::size_t(CTRG_PAS), 0.0);
    else if (std::size_t(std::max(b.NB_COEFFS, 0)) >= b.LST_COEFFS_BAR->size())
      b.LST_COEFFS_BAR->resize(b.LST_COEFFS_BAR->size() + std::size_t(CTRG_PAS), 0.0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool LOC_AJOUTER_1_COEFF_A_CTRG_BAR_STR(CTRG_BAR_STR& b, double v) {
  if (!LOC_ALLOUER_COEFF_SUP_AU_CTRG_BAR_STR(b)) return false;
  b.NB_COEFFS = std::max(b.NB_COEFFS, 0) + 1;
  (*b.LST_COEFFS_BAR)[std::size_t(b.NB_COEFFS - 1)] = v;
  return true;
}

// The record: its title (a length, then the characters; absent: length 0,
// read back absent), its problem type, its count of bars, their types, then
// for each bar its count of coefficients and the coefficients. Reading sizes
// each list from the count it has just read, each count bounded by what one
// record can hold (a bar is at least its type and its count of coefficients);
// writing takes the record's lists, zeros where they are short.
void LOC_DECRIRE(CONT_GEN_STR& r, ENR::Transferts& t) {
  std::vector<char> titre = r.TITRE ? *r.TITRE : std::vector<char>{};
  t.texte(titre);
  if (t.lecture() && !titre.empty()) r.TITRE = std::move(titre);
  if (!t.entier(r.TYPE_PB).compte(r.NB_BAR, 2)) return;
  const std::size_t n = std::size_t(std::max(r.NB_BAR, 0));
  std::vector<std::int32_t> types(n, 0);
  if (!t.lecture() && r.LST_TYP_CONTRG)
    std::copy_n(r.LST_TYP_CONTRG->begin(), std::min(n, r.LST_TYP_CONTRG->size()), types.begin());
  if (!t.entiers(types)) return;
  if (t.lecture()) {
    r.LST_TYP_CONTRG = std::move(types);
    r.LST_BAR = std::vector<CTRG_BAR_STR>(n);
  }
  for (std::int32_t i = 1; i <= r.NB_BAR && t; ++i) {
    if (t.lecture()) {
      CTRG_BAR_STR& b = *LOC_BARRE(r, i);
      if (!t.compte(b.NB_COEFFS, 2)) return;
      b.LST_COEFFS_BAR = std::vector<double>(std::size_t(std::max(b.NB_COEFFS, 0)), 0.0);
      t.reels(*b.LST_COEFFS_BAR);
      continue;
    }
    const CTRG_BAR_STR* b = LOC_BARRE(r, i);
    std::int32_t c = b ? std::max(b->NB_COEFFS, 0) : 0;
    std::vector<double> coeffs(std::size_t(c), 0.0);
    if (b && b->LST_COEFFS_BAR)
      std::copy_n(b->LST_COEFFS_BAR->begin(), std::min(coeffs.size(), b->LST_COEFFS_BAR->size()), coeffs.begin());
    t.entier(c).reels(coeffs);
  }
}

}  // namespace

// ==== storage ==========================================================================================

void QOR_CTRG_ECRIRE_EN_BD(const CONT_GEN_STR& r, std::int32_t numero, int& ier) {
  CONT_GEN_STR copie = r;  // the transfers take their values by reference
  const auto s = ENR::ENR_ECRIRE(NOM_CONNEXION, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); });
  ier = s == ENR::ENR_OK ? CTRG_OK : CTRG_ECHEC_BD;
}

void QOR_CTRG_LIRE_EN_BD(CONT_GEN_STR& r, std::int32_t numero, bool& existe, int& ier) {
  QOR_CTRG_VIDER(r);
  const auto s = ENR::ENR_LIRE(NOM_CONNEXION, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(r, t); }, existe);
  ier = s == ENR::ENR_OK ? CTRG_OK : CTRG_ECHEC_BD;
  if (s != ENR::ENR_OK) existe = false;
}

void QOR_CTRG_RECHERCHE_EN_BD(std::int32_t& nb, std::span<std::int32_t> liste, int& ier) {
  const auto s = ENR::ENR_LISTER(NOM_CONNEXION, 1, CTRG_NUM_MAX, std::int32_t(liste.size()), nb, liste);
  ier = s == ENR::ENR_OK ? CTRG_OK : CTRG_ECHEC_BD;
}

void QOR_CTRG_RECHERCH_NUM_BD(std::int32_t& trouve, int direction, std::int32_t numero, int& ier) {
  // The lookup of the results' connections, on this one: same statuses.
  QOR_LST_CODES_MOD::LST_RECHERCH_NUM_BD(NOM_CONNEXION, trouve, direction, numero, ier);
}

void QOR_CTRG_VIDER(CONT_GEN_STR& r) { r = CONT_GEN_STR{}; }

// ==== sizing =============================================================================================

void QOR_CTRG_ALLOUER_NB_BAR(CONT_GEN_STR& r, std::int32_t n, int& ier) {
  ier = CTRG_OK;
  r.LST_TYP_CONTRG.reset();
  r.LST_BAR.reset();
  try {
    r.LST_TYP_CONTRG = std::vector<std::int32_t>(std::size_t(std::max(n, 0)), 0);
    r.LST_BAR = std::vector<CTRG_BAR_STR>(std::size_t(std::max(n, 0)));
  } catch (const std::bad_alloc&) {
    r.LST_TYP_CONTRG.reset();
    r.LST_BAR.reset();
    ier = CTRG_ECHEC;
    return;
  }
  r.NB_BAR = n;
}

void QOR_CTRG_ALLOUER_BARRE_SUP_AU_CONT_GEN_STR(CONT_GEN_STR& r, bool& ok) {
  ok = true;
  try {
    const std::size_t nb = std::size_t(std::max(r.NB_BAR, 0));
    if (!r.LST_BAR) {
      r.LST_BAR = std::vector<CTRG_BAR_STR>(std::size_t(CTRG_PAS));
      r.LST_TYP_CONTRG = std::vector<std::int32_t>(std::size_t(CTRG_PAS), 0);
    }
    if (nb >= r.LST_BAR->size()) r.LST_BAR->resize(r.LST_BAR->size() + std::size_t(CTRG_PAS));
    if (!r.LST_TYP_CONTRG) r.LST_TYP_CONTRG = std::vector<std::int32_t>(std::size_t(CTRG_PAS), 0);
    if (nb >= r.LST_TYP_CONTRG->size()) r.LST_TYP_CONTRG->resize(r.LST_TYP_CONTRG->size() + std::size_t(CTRG_PAS), 0);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
}

void QOR_CTRG_CREER_NCOEFFS(CONT_GEN_STR& r, std::int32_t barre, std::int32_t c, bool& ok) {
  CTRG_BAR_STR* b = LOC_BARRE(r, barre);
  if (!b) {
    ok = false;
    return;
  }
  *b = CTRG_BAR_STR{};  // the bar's list freed, its count 0
  for (std::int32_t k = 1; k <= c; ++k)
    if (!LOC_AJOUTER_1_COEFF_A_CTRG_BAR_STR(*b, 0.0)) {
      ok = false;
      return;
    }
  if (c >= 1) ok = true;
}

// ==== accessors ==============================================================================================

std::int32_t QOR_CTRG_LIRE_NB_COEFFS(const CONT_GEN_STR& r, std::int32_t barre) {
  const CTRG_BAR_STR* b = LOC_BARRE(r, barre);
  return b ? b->NB_COEFFS : 0;
}

void QOR_CTRG_FIXER_TITRE(CONT_GEN_STR& r, std::span<const char> titre) {
  r.TITRE = std::vector<char>(titre.begin(), titre.end());
}

void QOR_CTRG_LIRE_TITRE(const CONT_GEN_STR& r, std::int32_t& lg, std::span<char> titre) {
  lg = r.TITRE ? std::int32_t(r.TITRE->size()) : 0;
  std::fill(titre.begin(), titre.end(), ' ');
  if (r.TITRE) std::copy_n(r.TITRE->begin(), std::min(titre.size(), r.TITRE->size()), titre.begin());
}

void QOR_CTRG_FIXER_PARAM(CONT_GEN_STR& r, std::optional<std::int32_t> type_pb, std::optional<std::int32_t> nb_bar) {
  if (type_pb) r.TYPE_PB = *type_pb;
  if (nb_bar) r.NB_BAR = *nb_bar;
}

void QOR_CTRG_LIRE_PARAM(const CONT_GEN_STR& r, std::int32_t* type_pb, std::int32_t* nb_bar) {
  if (type_pb) *type_pb = r.TYPE_PB;
  if (nb_bar) *nb_bar = r.NB_BAR;
}

void QOR_CTRG_LIRE_LST_TYP_CONTRG(const CONT_GEN_STR& r, std::int32_t& lg, std::span<std::int32_t> liste) {
  lg = r.LST_TYP_CONTRG ? std::int32_t(r.LST_TYP_CONTRG->size()) : 0;
  std::fill(liste.begin(), liste.end(), 0);
  if (r.LST_TYP_CONTRG)
    std::copy_n(r.LST_TYP_CONTRG->begin(), std::min(liste.size(), r.LST_TYP_CONTRG->size()), liste.begin());
}

void QOR_CTRG_FIXER_TYP_CONTRG(CONT_GEN_STR& r, std::int32_t barre, std::int32_t type) {
  if (r.LST_TYP_CONTRG && barre >= 1 && std::size_t(barre) <= r.LST_TYP_CONTRG->size())
    (*r.LST_TYP_CONTRG)[std::size_t(barre - 1)] = type;
}

std::int32_t QOR_CTRG_TYP_CONTRG(const CONT_GEN_STR& r, std::int32_t barre) {
  if (!r.LST_TYP_CONTRG || barre < 1 || std::size_t(barre) > r.LST_TYP_CONTRG->size()) return 0;
  return (*r.LST_TYP_CONTRG)[std::size_t(barre - 1)];
}

void QOR_CTRG_LIRE_TABCOEF(const CONT_GEN_STR& r, std::int32_t barre, std::span<double> tab) {
  std::fill(tab.begin(), tab.end(), 0.0);
  const CTRG_BAR_STR* b = LOC_BARRE(r, barre);
  if (!b || !b->LST_COEFFS_BAR) return;
  const std::size_t n = std::min({tab.size(), b->LST_COEFFS_BAR->size(), std::size_t(std::max(b->NB_COEFFS, 0))});
  std::copy_n(b->LST_COEFFS_BAR->begin(), n, tab.begin());
}

void QOR_CTRG_FIXER_COEF(CONT_GEN_STR& r, std::int32_t barre, std::int32_t j, double valeur) {
  CTRG_BAR_STR* b = LOC_BARRE(r, barre);
  if (b && b->LST_COEFFS_BAR && j >= 1 && j <= b->NB_COEFFS && std::size_t(j) <= b->LST_COEFFS_BAR->size())
    (*b->LST_COEFFS_BAR)[std::size_t(j - 1)] = valeur;
}

// ==== evaluation ===============================================================================================

// The formula is the results layer's, which the runs beside this folder read.
void QOR_CTRG_COEFFS_ABSCISSE(std::int32_t type, std::int32_t n, std::span<const double> tab, double s,
                              std::span<double> C) {
  std::fill(C.begin(), C.end(), 0.0);
  BD_VOISINS_RESULTATS_MOD::CTRG_COEFFS_ABSCISSE(type, n, tab, s, C);
}

double QOR_CTRG_VALEUR(std::span<const double> C, std::span<const double> efforts) {
  return BD_VOISINS_RESULTATS_MOD::CTRG_VALEUR(C, efforts);
}

}  // namespace QOR_CTRG_CONTR_GEN_MOD
