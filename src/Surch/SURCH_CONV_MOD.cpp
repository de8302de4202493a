// SURCH_CONV_MOD: the convoy record, its direction tables, its axles and its store.
#include "Surch/SURCH_CONV_MOD.hpp"

#include <algorithm>
#include <new>

#include "Surch/SURCH_BD_MOD.hpp"
#include "Surch/SURCH_DIRECTION_MOD.hpp"

namespace SURCH_CONV_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
using SURCH_BD_MOD::MOTS_ENTIER;
using SURCH_BD_MOD::MOTS_REEL;

constexpr std::string_view NOM_CONVOI = "+CONVOI";
// Words of an axle without its wheels: number, four reals, wheel count.
constexpr std::int64_t MOTS_ESSIEU = 2 * MOTS_ENTIER + 4 * MOTS_REEL;

bool NDL_VALIDE(std::int32_t ndl) { return ndl == 0 || ndl == 3 || ndl == 6; }

void LOC_FIXER_TABLE(SURCH_CONVOI& c, bool& est, std::array<double, 6>& six, std::span<const double> tab, int& ier) {
  ier = 0;
  if (!SURCH_DIRECTION_MOD::SURCH_DIRECTION_VERS_6(tab, six)) {
    ier = SURCH_CONV_DIMENSION;
    return;
  }
  c.NDL = std::int32_t(tab.size());
  est = true;
}

void LOC_LIRE_TABLE(const SURCH_CONVOI& c, bool est_table, const std::array<double, 6>& six, bool& est,
                    std::span<double> tab, int& ier) {
  est = est_table;
  ier = 0;
  if (std::int32_t(tab.size()) != c.NDL || (est_table && c.NDL != 3 && c.NDL != 6)) {
    ier = SURCH_CONV_DIMENSION;
    return;
  }
  if (!est_table) {
    std::fill(tab.begin(), tab.end(), 0.0);
    return;
  }
  SURCH_DIRECTION_MOD::SURCH_DIRECTION_DEPUIS_6(six, tab);
}

// The stored walk; reading starts from an empty record.
void LOC_DECRIRE(SURCH_CONVOI& c, ENR::Transferts& t) {
  t.texte(c.TITRE).entier(c.NDL).verifier(!t.lecture() || NDL_VALIDE(c.NDL));
  t.logique(c.EST_DIR_GLO).logique(c.EST_DIR_LOC).reels(c.COEFFS_DIRS_GLO).reels(c.COEFFS_DIRS_LOC);
  t.entier(c.NB_CAMIONS_FILE).entier(c.NB_VOIES_CHARGEES_MAX).reel(c.LONG_ENCOMBREMENT).reel(c.LARG_ENCOMBREMENT);
  t.logique(c.LARGEUR_DEFINIE).table(c.COEFFS_TRANS_RF);
  std::int32_t n = std::clamp<std::int32_t>(c.NB_ESSIEU, 0, std::int32_t(c.TAB_ESSIEUX.size()));
  if (!t.compte(n, MOTS_ESSIEU)) return;
  if (t.lecture()) {
    c.TAB_ESSIEUX.assign(std::size_t(std::max(n, 0)), SURCH_ESSIEU{});
    c.NB_ESSIEU = std::max(n, 0);
  }
  for (std::int32_t i = 0; i < n && t; ++i) {
    SURCH_ESSIEU& e = c.TAB_ESSIEUX[std::size_t(i)];
    t.entier(e.NUM_ESSIEU).reel(e.ABSCISSE).reel(e.POIDS).reel(e.IMPACT_L).reel(e.IMPACT_T).table(e.TAB_YL_ROUE);
  }
}

}  // namespace

void SURCH_CONV_VIDER(SURCH_CONVOI& c) { c = SURCH_CONVOI{}; }

void SURCH_CONV_COPIER(const SURCH_CONVOI& source, SURCH_CONVOI& cible, int& ier) {
  ier = 0;
  cible = source;
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_AJUSTER(cible);
}

void SURCH_CONV_FIXER_TABCOEF_DIR_GLO(SURCH_CONVOI& c, std::span<const double> tab, int& ier) {
  LOC_FIXER_TABLE(c, c.EST_DIR_GLO, c.COEFFS_DIRS_GLO, tab, ier);
}
void SURCH_CONV_FIXER_TABCOEF_DIR_LOC(SURCH_CONVOI& c, std::span<const double> tab, int& ier) {
  LOC_FIXER_TABLE(c, c.EST_DIR_LOC, c.COEFFS_DIRS_LOC, tab, ier);
}
void SURCH_CONV_LIRE_TABCOEF_DIR_GLO(const SURCH_CONVOI& c, bool& est, std::span<double> tab, int& ier) {
  LOC_LIRE_TABLE(c, c.EST_DIR_GLO, c.COEFFS_DIRS_GLO, est, tab, ier);
}
void SURCH_CONV_LIRE_TABCOEF_DIR_LOC(const SURCH_CONVOI& c, bool& est, std::span<double> tab, int& ier) {
  LOC_LIRE_TABLE(c, c.EST_DIR_LOC, c.COEFFS_DIRS_LOC, est, tab, ier);
}

std::int32_t SURCH_CONV_NB_ESSIEU(const SURCH_CONVOI& c) { return c.NB_ESSIEU; }

void SURCH_CONV_SOUMETTRE_ESSIEU(SURCH_CONVOI& c, const SURCH_ESSIEU& e, bool& ok) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_SOUMETTRE(c, e, ok);
}
void SURCH_CONV_AJOUTER_ESSIEU(SURCH_CONVOI& c, const SURCH_ESSIEU& e, bool& ok) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_AJOUTER(c, e, ok);
}
void SURCH_CONV_LIRE_ESSIEU(const SURCH_CONVOI& c, SURCH_ESSIEU& e, std::int32_t i) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_LIRE(c, i, e);
}
void SURCH_CONV_FIXER_ESSIEU(SURCH_CONVOI& c, const SURCH_ESSIEU& e, std::int32_t i) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_FIXER(c, i, e);
}
void SURCH_CONV_LIRE_TAB_ESSIEU_DS_CONV(const SURCH_CONVOI& c, const SURCH_ESSIEU_MOD::TableauxEssieux& a, int& ier) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_EN_TABLEAUX(c, a, ier);
}

bool SURCH_CONV_SYMETRIE(std::int32_t numero) {
  SURCH_CONVOI c;
  bool existe = false;
  int ier = 0;
  SURCH_CONV_LIRE_EN_BD(c, numero, existe, ier);
  if (!existe || ier != 0) return false;
  const std::int32_t N = c.NB_ESSIEU;
  if (N < 1) return true;
  const auto& E = c.TAB_ESSIEUX;
  const double S = E[0].ABSCISSE + E[std::size_t(N - 1)].ABSCISSE;
  // Axle e and its mirror r = N + 1 - e: the abscissae sum to S, the same
  // weight and contact, and wheels at opposite positions.
  for (std::int32_t e = 1; e <= N / 2 + 1 && e <= N; ++e) {
    const SURCH_ESSIEU& a = E[std::size_t(e - 1)];
    const SURCH_ESSIEU& b = E[std::size_t(N - e)];
    if (a.ABSCISSE + b.ABSCISSE != S) return false;
    if (a.POIDS != b.POIDS || a.IMPACT_L != b.IMPACT_L || a.IMPACT_T != b.IMPACT_T) return false;
    if (a.TAB_YL_ROUE != b.TAB_YL_ROUE) return false;
    const std::size_t K = a.TAB_YL_ROUE.size();
    for (std::size_t i = 0; i < K / 2 + 1 && i < K; ++i)
      if (a.TAB_YL_ROUE[i] != -a.TAB_YL_ROUE[K - 1 - i]) return false;
  }
  return true;
}

void SURCH_CONV_ECRIRE_EN_BD(SURCH_CONVOI& c, std::int32_t numero, int& ier) {
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(
      ENR::ENR_ECRIRE(NOM_CONVOI, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(c, t); }));
}

void SURCH_CONV_LIRE_EN_BD(SURCH_CONVOI& c, std::int32_t numero, bool& existe, int& ier) {
  SURCH_CONV_VIDER(c);
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(
      ENR::ENR_LIRE(NOM_CONVOI, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(c, t); }, existe));
}

void SURCH_CONV_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> numeros, int& ier) {
  SURCH_BD_MOD::SURCH_BD_RECHERCHE(NOM_CONVOI, capacite, nb, numeros, ier);
}

}  // namespace SURCH_CONV_MOD
