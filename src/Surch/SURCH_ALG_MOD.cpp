// SURCH_ALG_MOD: the generalised distributed load record and its store "+ALG".
#include "Surch/SURCH_ALG_MOD.hpp"

#include <algorithm>

#include "Surch/SURCH_BD_MOD.hpp"
#include "Surch/SURCH_DIRECTION_MOD.hpp"
#include "Surch/SURCH_TABLE_MOD.hpp"

namespace SURCH_ALG_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_ALG = "+ALG";

void LOC_FIXER(SURCH_ALG& a, bool& est, std::array<double, 6>& six, std::span<const double> tab) {
  a.NDL = std::int32_t(tab.size());
  est = true;
  SURCH_DIRECTION_MOD::SURCH_DIRECTION_VERS_6(tab, six);
}

void LOC_LIRE(bool est_table, const std::array<double, 6>& six, bool& est, std::span<double> tab) {
  est = est_table;
  if (!est_table) {
    std::fill(tab.begin(), tab.end(), 0.0);
    return;
  }
  SURCH_DIRECTION_MOD::SURCH_DIRECTION_DEPUIS_6(six, tab);
}

// The stored walk; reading starts from an empty record.
void LOC_DECRIRE(SURCH_ALG& a, ENR::Transferts& t) {
  t.texte(a.TITRE).entier(a.NDL).logique(a.EST_DIR_GLO).logique(a.EST_DIR_LOC);
  t.reels(a.TAB_COEFF_DIR_GLO).reels(a.TAB_COEFF_DIR_LOC).reel(a.V0).table(a.TAB_COEFF_TRANS_RF);
  std::int32_t k = std::clamp<std::int32_t>(a.NB_COUPLE_XD, 0, std::int32_t(a.TAB_COUPLE_XD.size()));
  if (!t.compte(k, 2 * SURCH_BD_MOD::MOTS_REEL)) return;
  std::vector<double> x(std::size_t(std::max(k, 0))), d(x.size());
  if (!t.lecture())
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = a.TAB_COUPLE_XD[i].X, d[i] = a.TAB_COUPLE_XD[i].D;
  if (!t.reels(x).reels(d) || !t.lecture()) return;
  a.TAB_COUPLE_XD.assign(x.size(), SURCH_COUPLE_XD{});
  for (std::size_t i = 0; i < x.size(); ++i) a.TAB_COUPLE_XD[i] = {x[i], d[i]};
  a.NB_COUPLE_XD = std::int32_t(x.size());
}

}  // namespace

void SURCH_ALG_VIDER(SURCH_ALG& a) { a = SURCH_ALG{}; }

void SURCH_ALG_FIXER_TITRE(SURCH_ALG& a, std::span<const char> titre) { a.TITRE.assign(titre.begin(), titre.end()); }

void SURCH_ALG_LIRE_TITRE(const SURCH_ALG& a, std::int32_t& lg, std::span<char> titre) {
  lg = std::int32_t(a.TITRE.size());
  std::copy_n(a.TITRE.begin(), std::min(titre.size(), a.TITRE.size()), titre.begin());
}

void SURCH_ALG_FIXER_TAB_COEF_DIR_GLO(SURCH_ALG& a, std::span<const double> tab) {
  LOC_FIXER(a, a.EST_DIR_GLO, a.TAB_COEFF_DIR_GLO, tab);
}
void SURCH_ALG_FIXER_TAB_COEF_DIR_LOC(SURCH_ALG& a, std::span<const double> tab) {
  LOC_FIXER(a, a.EST_DIR_LOC, a.TAB_COEFF_DIR_LOC, tab);
}
void SURCH_ALG_LIRE_TAB_COEF_DIR_GLO(const SURCH_ALG& a, bool& est, std::span<double> tab) {
  LOC_LIRE(a.EST_DIR_GLO, a.TAB_COEFF_DIR_GLO, est, tab);
}
void SURCH_ALG_LIRE_TAB_COEF_DIR_LOC(const SURCH_ALG& a, bool& est, std::span<double> tab) {
  LOC_LIRE(a.EST_DIR_LOC, a.TAB_COEFF_DIR_LOC, est, tab);
}

void SURCH_ALG_FIXER_V0(SURCH_ALG& a, double v0) { a.V0 = v0; }
double SURCH_ALG_LIRE_V0(const SURCH_ALG& a) { return a.V0; }

void SURCH_ALG_FIXER_TAB_COEFF_TRANS_RF(SURCH_ALG& a, std::span<const double> c) {
  a.TAB_COEFF_TRANS_RF.assign(c.begin(), c.end());
}

void SURCH_ALG_LIRE_TAB_COEFF_TRANS_RF(const SURCH_ALG& a, std::int32_t& nb, std::span<double> c) {
  nb = std::int32_t(a.TAB_COEFF_TRANS_RF.size());
  std::fill(c.begin(), c.end(), 0.0);
  std::copy_n(a.TAB_COEFF_TRANS_RF.begin(), std::min(c.size(), a.TAB_COEFF_TRANS_RF.size()), c.begin());
}

void SURCH_ALG_AJOUTER_COUPLE_XD(SURCH_ALG& a, const SURCH_COUPLE_XD& c, bool& ok) {
  ok = SURCH_TABLE_MOD::SURCH_TABLE_AJOUTER(a.TAB_COUPLE_XD, a.NB_COUPLE_XD, c, SURCH_ALG_BLOC);
}

void SURCH_ALG_TAB_COUPLE_XD(const SURCH_ALG& a, std::int32_t& nb, std::span<SURCH_COUPLE_XD> couples) {
  nb = a.NB_COUPLE_XD;
  std::fill(couples.begin(), couples.end(), SURCH_COUPLE_XD{});
  const std::size_t n = std::min({couples.size(), a.TAB_COUPLE_XD.size(), std::size_t(std::max(nb, 0))});
  std::copy_n(a.TAB_COUPLE_XD.begin(), n, couples.begin());
}

SURCH_COUPLE_XD SURCH_ALG_COUPLE_XD_DE_RANG(const SURCH_ALG& a, std::int32_t k) {
  if (k < 1 || k > a.NB_COUPLE_XD || std::size_t(k) > a.TAB_COUPLE_XD.size()) return {};
  return a.TAB_COUPLE_XD[std::size_t(k - 1)];
}

void SURCH_ALG_ECRIRE_EN_BD(SURCH_ALG& a, std::int32_t numero, int& ier) {
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(ENR::ENR_ECRIRE(NOM_ALG, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(a, t); }));
}

void SURCH_ALG_LIRE_EN_BD(SURCH_ALG& a, std::int32_t numero, bool& existe, int& ier) {
  // The record is emptied only when the load is there to be read.
  bool vide = false;
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(ENR::ENR_LIRE(
      NOM_ALG, numero,
      [&](ENR::Transferts& t) {
        if (!vide) SURCH_ALG_VIDER(a), vide = true;
        LOC_DECRIRE(a, t);
      },
      existe));
}

void SURCH_ALG_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> numeros, int& ier) {
  SURCH_BD_MOD::SURCH_BD_RECHERCHE(NOM_ALG, capacite, nb, numeros, ier);
}

}  // namespace SURCH_ALG_MOD
