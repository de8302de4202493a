// MP1_AMORTISSEMENT_MOD: the user damping definitions (see the header).
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MP1_AMORTISSEMENT_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr const char* ENTITE = "+MP1";
// A row in the store: one integer and two reals, five 4-byte words.
constexpr std::int64_t MOTS_LIGNE = 5;

// Selection sort by mode number of rows 1..NB_MODE, stable among equal
// numbers; false when a row is left unplaced (a number at the sentinel).
bool LOC_TRIER(TableTKsi& t) {
  const std::size_t n = std::size_t(std::max(t.NB_MODE, 0));
  if (n < 1) return false;
  std::vector<bool> place(n, false);
  std::vector<T_KSI_STR> ordre(n, T_KSI_STR{MP1_MODE_SENTINELLE, 0.0, 0.0});
  bool ok = true;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t choisi = n;
    for (std::size_t i = 0; i < n; ++i)
      if (!place[i] && t.LIGNES[i].NUM_MODE < ordre[k].NUM_MODE) {
        ordre[k].NUM_MODE = t.LIGNES[i].NUM_MODE;
        choisi = i;
      }
    if (choisi == n) {
      ok = false;
      continue;
    }
    place[choisi] = true;
    ordre[k] = t.LIGNES[choisi];
  }
  std::copy(ordre.begin(), ordre.end(), t.LIGNES.begin());
  return ok;
}

void LOC_DECRIRE(AMORTISSEMENT_STR& a, ENR::Transferts& t) {
  t.reel(a.ALPHA_M).reel(a.BETA_K).reel(a.KSI_TOUS_MODES).logique(a.OK_NRJ).reel(a.PONDERATION);
  TKSI_DECRIRE(a.TABLE, t);
}

}  // namespace

// ---- the rows ---------------------------------------------------------------------------

bool TKSI_AJOUTER(TableTKsi& t, const T_KSI_STR& r) {
  for (std::int32_t i = 0; i < t.NB_MODE; ++i)
    if (t.LIGNES[std::size_t(i)].NUM_MODE == r.NUM_MODE) {
      t.LIGNES[std::size_t(i)] = r;
      return true;
    }
  if (std::size_t(t.NB_MODE) >= t.LIGNES.size()) t.LIGNES.resize(t.LIGNES.size() + MP1_PAS_TABLE, T_KSI_STR{});
  t.LIGNES[std::size_t(t.NB_MODE)] = r;
  ++t.NB_MODE;
  return LOC_TRIER(t);
}

std::int32_t TKSI_RANG(const TableTKsi& t, std::int32_t mode) {
  for (std::int32_t i = 0; i < t.NB_MODE; ++i)
    if (t.LIGNES[std::size_t(i)].NUM_MODE == mode) return i + 1;
  return 0;
}

T_KSI_STR TKSI_LIGNE(const TableTKsi& t, std::int32_t mode) {
  const std::int32_t r = TKSI_RANG(t, mode);
  return r == 0 ? T_KSI_STR{} : t.LIGNES[std::size_t(r - 1)];
}

double TKSI_PULSATION(const T_KSI_STR& r) { return r.T == 0.0 ? 0.0 : 2.0 * std::numbers::pi / r.T; }

bool TKSI_RATIO_PERIODE(const TableTKsi& t, double periode, double& ksi, bool& interpole) {
  interpole = false;
  const std::int32_t n = std::min<std::int32_t>(t.NB_MODE, std::int32_t(t.LIGNES.size()));
  const auto ligne = [&](std::int32_t i) -> const T_KSI_STR& { return t.LIGNES[std::size_t(i)]; };
  // Rows of mode numbers below 1 number no mode: they take no part (sorted
  // first, the rows after them are all of modes).
  for (std::int32_t i = 0; i < n; ++i)
    if (ligne(i).NUM_MODE >= 1 && ligne(i).T == periode) {
      ksi = ligne(i).KSI;
      return true;
    }
  for (std::int32_t b = 0; b < n; ++b) {
    if (ligne(b).NUM_MODE < 1 || ligne(b).T > periode) continue;
    interpole = true;
    ksi = ligne(b).KSI;
    if (b + 1 < n && ligne(b + 1).T > ligne(b).T)
      ksi += (ligne(b + 1).KSI - ligne(b).KSI) * (periode - ligne(b).T) / (ligne(b + 1).T - ligne(b).T);
    return true;
  }
  return false;
}

double TKSI_RHO(double wi, double wj, double xi, double xj) {
  const double r = wi == 0.0 ? 0.0 : wj / wi;
  // Equal frequencies: the closed form's limit, 1 only for equal ratios.
  if (r == 1.0) return xi == xj ? 1.0 : xi * xj <= 0.0 ? 0.0 : 2.0 * std::sqrt(xi * xj) / (xi + xj);
  if (xi * xj == 0.0) return 0.0;
  const double un_r2 = 1.0 - r * r;
  return 8.0 * std::sqrt(xi * xj) * (xi + r * xj) * std::pow(r, 1.5) /
         (un_r2 * un_r2 + 4.0 * xi * xj * r * (1.0 + r * r) + 4.0 * (xi * xi + xj * xj) * r * r);
}

void TKSI_DECRIRE(TableTKsi& t, VLD_ENREGISTREMENT_MOD::Transferts& tr) {
  if (!tr.compte(t.NB_MODE, MOTS_LIGNE)) return;
  if (tr.lecture()) t.LIGNES.assign(std::size_t(std::max(t.NB_MODE, 0)), T_KSI_STR{});
  for (std::int32_t i = 0; i < t.NB_MODE; ++i) {
    T_KSI_STR& r = t.LIGNES[std::size_t(i)];
    tr.entier(r.NUM_MODE).reel(r.T).reel(r.KSI);
  }
}

// ---- a definition ----------------------------------------------------------------------

void MP1_AMORTISSEMENT_VIDER(AMORTISSEMENT_STR& a) { a = AMORTISSEMENT_STR{}; }

void MP1_AMORTISSEMENT_FIXER_PARAM(AMORTISSEMENT_STR& a, const ParamAmort& p) {
  if (p.PONDERATION) a.PONDERATION = *p.PONDERATION;
  if (p.ALPHA_M) a.ALPHA_M = *p.ALPHA_M;
  if (p.BETA_K) a.BETA_K = *p.BETA_K;
  if (p.KSI_TOUS_MODES) a.KSI_TOUS_MODES = *p.KSI_TOUS_MODES;
  if (p.OK_NRJ) a.OK_NRJ = *p.OK_NRJ;
}

ParamAmort MP1_AMORTISSEMENT_LIRE_PARAM(const AMORTISSEMENT_STR& a) {
  return {a.PONDERATION, a.ALPHA_M, a.BETA_K, a.KSI_TOUS_MODES, a.OK_NRJ};
}

void MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(AMORTISSEMENT_STR& a, const T_KSI_STR& r, bool& ok) {
  ok = TKSI_AJOUTER(a.TABLE, r);
}

std::int32_t MP1_AMORTISSEMENT_NB_MODE(const AMORTISSEMENT_STR& a) { return a.TABLE.NB_MODE; }

std::span<const T_KSI_STR> MP1_AMORTISSEMENT_LIRE_TAB_T_KSI(const AMORTISSEMENT_STR& a) {
  return std::span<const T_KSI_STR>(a.TABLE.LIGNES).first(std::size_t(std::max(a.TABLE.NB_MODE, 0)));
}

void MP1_AMORTISSEMENT_LIRE_TAB_T_KSI_MOD(const AMORTISSEMENT_STR& a, std::int32_t mode, T_KSI_STR& r,
                                          std::int32_t& rang) {
  rang = TKSI_RANG(a.TABLE, mode);
  r = TKSI_LIGNE(a.TABLE, mode);
}

void MP1_RECHERCH_RANG_MODE(const AMORTISSEMENT_STR& a, std::int32_t mode, std::int32_t& rang) {
  rang = TKSI_RANG(a.TABLE, mode);
}

double MP1_KSI_USER_MODE(const AMORTISSEMENT_STR& a, std::int32_t mode) {
  const std::int32_t r = TKSI_RANG(a.TABLE, mode);
  return r == 0 ? a.KSI_TOUS_MODES : a.PONDERATION * a.TABLE.LIGNES[std::size_t(r - 1)].KSI;
}

double MP1_W_MODE(const AMORTISSEMENT_STR& a, std::int32_t mode) {
  return TKSI_PULSATION(TKSI_LIGNE(a.TABLE, mode));
}

void MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(const AMORTISSEMENT_STR& a, double periode, double& ksi,
                                         bool& interpole) {
  double k = a.KSI_TOUS_MODES;
  TKSI_RATIO_PERIODE(a.TABLE, periode, k, interpole);
  ksi = k * a.PONDERATION;
}

double MP1_DYN_MOD_RHO(const AMORTISSEMENT_STR& a, int i, int j, std::span<const double> V_T) {
  const double ti = V_T[std::size_t(i - 1)], tj = V_T[std::size_t(j - 1)];
  double xi = 0.0, xj = 0.0;
  bool interpole = false;
  MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(a, ti, xi, interpole);
  MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(a, tj, xj, interpole);
  const auto w = [](double t) { return t == 0.0 ? 0.0 : 2.0 * std::numbers::pi / t; };
  return TKSI_RHO(w(ti), w(tj), xi, xj);
}

// ---- the store --------------------------------------------------------------------------

void MP1_AMORTISSEMENT_ECRIRE_EN_BD(const AMORTISSEMENT_STR& a, std::int32_t numero, int& ier) {
  AMORTISSEMENT_STR copie = a;  // the walk takes its fields by reference
  copie.TABLE.NB_MODE = std::min<std::int32_t>(copie.TABLE.NB_MODE, std::int32_t(copie.TABLE.LIGNES.size()));
  ier = ENR::ENR_ECRIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }) == ENR::ENR_OK
            ? MP1_OK
            : MP1_ECHEC_BD;
}

void MP1_AMORTISSEMENT_LIRE_EN_BD(AMORTISSEMENT_STR& a, std::int32_t numero, bool& trouve, int& ier) {
  MP1_AMORTISSEMENT_VIDER(a);
  trouve = false;
  const auto s = ENR::ENR_LIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(a, t); }, trouve);
  if (s == ENR::ENR_OK) return void(ier = MP1_OK);
  MP1_AMORTISSEMENT_VIDER(a);
  trouve = false;
  ier = MP1_ECHEC_BD;
}

void MP1_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros, int& ier) {
  ier = ENR::ENR_NUMEROS(ENTITE, capacite, nb, numeros) ? MP1_OK : MP1_ECHEC_BD;
}

void MP1_LISTER_EN_BD(std::vector<std::int32_t>& numeros, int& ier) {
  std::int32_t nb = 0;
  MP1_RECHERCHE_EN_BD(1, nb, numeros, ier);
  if (ier == MP1_OK && nb > 1) MP1_RECHERCHE_EN_BD(nb, nb, numeros, ier);
}

void MP1_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t numero, int& ier) {
  const auto s = ENR::ENR_RECHERCHER(ENTITE, numero, mode, trouve);
  ier = s == ENR::ENR_OK ? MP1_OK : s == ENR::ENR_QUESTION ? MP1_ABSENT : MP1_ECHEC_BD;
}

}  // namespace MP1_AMORTISSEMENT_MOD
