// SP1_SPECTRE_MOD: response spectra and their store (see the header).
#include "Dynamique/SP1_SPECTRE_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SP1_SPECTRE_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr const char* ENTITE = "+MP2";
// A row in the store: four reals, eight 4-byte words.
constexpr std::int64_t MOTS_LIGNE = 8;
// The acceleration formulas compare with this single-precision threshold.
const double SEUIL_F = double(1.0e-10f);

// Stable sort of rows 1..NB_PERIODE by period; false when a row cannot be
// placed (a period that is not a number).
bool LOC_SPECTRE_TRIER(SPECTRE_STR& s) {
  const std::size_t n = std::size_t(std::max(s.NB_PERIODE, 0));
  if (n < 1) return false;
  if (n == 1) return true;
  auto debut = s.TAB_T_ACC.begin(), fin = debut + std::ptrdiff_t(n);
  if (std::any_of(debut, fin, [](const T_ACC_STR& r) { return std::isnan(r.T); })) return false;
  std::stable_sort(debut, fin, [](const T_ACC_STR& a, const T_ACC_STR& b) { return a.T < b.T; });
  return true;
}

void LOC_DECRIRE_EN(SPEC_EN_STR& e, ENR::Transferts& t) {
  t.logique(e.OK_DEFINI)
      .reel(e.AG)
      .reel(e.COEF_AG)
      .reel(e.S)
      .reel(e.TB)
      .reel(e.TC)
      .reel(e.TD)
      .reel(e.T_MAX)
      .reel(e.KSI_POURCENT)
      .reel(e.ETA)
      .reel(e.AMPLI)
      .logique(e.OK_SD)
      .reel(e.BETA)
      .reel(e.COEF_SD)
      .reel(e.Q);
}

void LOC_DECRIRE(SPECTRE_STR& s, std::int32_t& numero, ENR::Transferts& t) {
  t.entier(numero).reel(s.ANGLE_BETA).reel(s.PONDERATION).compte(s.NB_PERIODE, MOTS_LIGNE);
  if (!t) return;
  if (t.lecture()) s.TAB_T_ACC.assign(std::size_t(std::max(s.NB_PERIODE, 0)), T_ACC_STR{});
  for (std::int32_t i = 0; i < s.NB_PERIODE; ++i) {
    T_ACC_STR& r = s.TAB_T_ACC[std::size_t(i)];
    t.reel(r.T).reels(r.ACC);
  }
  t.logique(s.OK_EN);
  if (!t || !s.OK_EN) return;
  if (t.lecture()) s.TAB_SPEC_EN.assign(3, SPEC_EN_STR{});
  for (SPEC_EN_STR& e : s.TAB_SPEC_EN) LOC_DECRIRE_EN(e, t);
}

// The elastic branch below TB, relative to S ag: 1 + T/TB (eta AMPLI - 1).
double LOC_BRANCHE_TB(double t, double tb, double eta, double ampli) { return 1.0 + (t / tb) * (eta * ampli - 1.0); }

}  // namespace

// ---- the record ----------------------------------------------------------------------

void SP1_SPECTRE_VIDER(SPECTRE_STR& s) { s = SPECTRE_STR{}; }

void SP1_SPECTRE_VIDER_EN(SPEC_EN_STR& e) {
  e = SPEC_EN_STR{};
  e.BETA = 0.2;
  e.COEF_SD = 2.0 / 3.0;
}

void SP1_SPECTRE_FIXER_PARAM(SPECTRE_STR& s, const ParamSpectre& p) {
  if (p.PONDERATION) s.PONDERATION = *p.PONDERATION;
  if (p.ANGLE_BETA) s.ANGLE_BETA = *p.ANGLE_BETA;
  if (p.OK_EN) s.OK_EN = *p.OK_EN;
}

ParamSpectre SP1_SPECTRE_LIRE_PARAM(const SPECTRE_STR& s) { return {s.PONDERATION, s.ANGLE_BETA, s.OK_EN}; }

void SP1_SPECTRE_FIXER_TAB_SPEC_EN(SPECTRE_STR& s, const SPEC_EN_STR& e, int d) {
  if (d < 1 || d > 3) return;
  if (s.TAB_SPEC_EN.size() != 3) s.TAB_SPEC_EN.assign(3, SPEC_EN_STR{});
  s.TAB_SPEC_EN[std::size_t(d - 1)] = e;
}

SPEC_EN_STR SP1_SPECTRE_LIRE_TAB_SPEC_EN(const SPECTRE_STR& s, int d) {
  if (d < 1 || d > 3 || s.TAB_SPEC_EN.size() != 3) return SPEC_EN_STR{};
  return s.TAB_SPEC_EN[std::size_t(d - 1)];
}

void SP1_SPECTRE_AJOUTER_TAB_T_ACC(SPECTRE_STR& s, const T_ACC_STR& r, bool& ok) {
  for (std::int32_t i = 0; i < s.NB_PERIODE; ++i)
    if (s.TAB_T_ACC[std::size_t(i)].T == r.T) {
      s.TAB_T_ACC[std::size_t(i)] = r;
      return void(ok = true);
    }
  if (std::int32_t(s.TAB_T_ACC.size()) <= s.NB_PERIODE)
    s.TAB_T_ACC.resize(std::size_t(s.NB_PERIODE + SP1_PAS_TABLE), T_ACC_STR{});
  s.TAB_T_ACC[std::size_t(s.NB_PERIODE)] = r;
  ++s.NB_PERIODE;
  ok = LOC_SPECTRE_TRIER(s);
}

std::int32_t SP1_SPECTRE_NB_PERIODE(const SPECTRE_STR& s) { return s.NB_PERIODE; }

void SP1_SPECTRE_LIRE_PARAM_T_ACC(const SPECTRE_STR& s, std::int32_t i, std::array<double, 3>& acc, double& t) {
  if (i < 1 || i > std::int32_t(s.TAB_T_ACC.size())) {
    acc = {};
    t = 0.0;
    return;
  }
  acc = s.TAB_T_ACC[std::size_t(i - 1)].ACC;
  t = s.TAB_T_ACC[std::size_t(i - 1)].T;
}

// ---- reading the table ---------------------------------------------------------------

std::array<double, 3> SP1_SPECTRE_LIRE_INTERPOL_TAB_ACC(const SPECTRE_STR& s, double t, bool* hors_table) {
  const std::int32_t n = std::min<std::int32_t>(s.NB_PERIODE, std::int32_t(s.TAB_T_ACC.size()));
  if (hors_table) *hors_table = false;
  if (n < 1) return {};
  const auto& L = s.TAB_T_ACC;
  for (std::int32_t i = 0; i < n; ++i)
    if (L[std::size_t(i)].T == t) return L[std::size_t(i)].ACC;
  // b: the last row whose period is not above t (-1: every period is above).
  std::int32_t b = n - 1;
  while (b >= 0 && L[std::size_t(b)].T > t) --b;
  if (b < 0 || b == n - 1) {
    if (hors_table) *hors_table = true;
    return L[std::size_t(b < 0 ? 0 : n - 1)].ACC;
  }
  const T_ACC_STR &r0 = L[std::size_t(b)], &r1 = L[std::size_t(b + 1)];
  if (r1.T == r0.T) return r0.ACC;
  std::array<double, 3> a{};
  for (std::size_t k = 0; k < 3; ++k) a[k] = r0.ACC[k] + (r1.ACC[k] - r0.ACC[k]) * (t - r0.T) / (r1.T - r0.T);
  return a;
}

std::array<double, 3> SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(const SPECTRE_STR& s, double t,
                                                          std::span<const double> ponds, bool* hors_table) {
  const std::array<double, 3> a = SP1_SPECTRE_LIRE_INTERPOL_TAB_ACC(s, t, hors_table);
  const auto P = [&](std::size_t k) { return k < ponds.size() ? ponds[k] : 0.0; };
  std::array<double, 3> r{};
  if (ponds.size() == 2) {
    r = {a[0] * P(0), a[1] * P(1), 0.0};
  } else {
    const double c = std::cos(s.ANGLE_BETA), sn = std::sin(s.ANGLE_BETA);
    r = {c * a[0] * P(0) - sn * a[1] * P(1), sn * a[0] * P(0) + c * a[1] * P(1), a[2] * P(2)};
  }
  for (double& v : r) v *= s.PONDERATION;
  return r;
}

// ---- EN 1998-1 -----------------------------------------------------------------------

double SP1_ETA_POURCENT(double ksi_pourcent) {
  const double e = ksi_pourcent + 5.0;
  return e <= 1e-5 ? 1.0 : std::max(0.55, std::sqrt(10.0 / e));
}

double SP1_T_ACC_CALCUL_EN(const SPEC_EN_STR& e, double t) {
  if (!e.OK_DEFINI) return 0.0;
  double a = e.AG * e.COEF_AG;
  if (a <= SEUIL_F || e.TB < 0.0 || t < 0.0) return 0.0;
  a *= e.S;
  if (t <= e.TB && e.TB > 0.0) return a * LOC_BRANCHE_TB(t, e.TB, e.ETA, e.AMPLI);
  if (t <= e.TC) return a * e.ETA * e.AMPLI;
  if (t <= e.TD) return t < SEUIL_F ? 0.0 : a * e.ETA * e.AMPLI * e.TC / t;
  if (t <= e.T_MAX && t >= SEUIL_F) return a * e.ETA * e.AMPLI * e.TC * e.TD / (t * t);
  return 0.0;
}

double SP1_T_ACC_CALCUL_EN_SD(const SPEC_EN_STR& e, double t) {
  if (!e.OK_DEFINI || !e.OK_SD) return 0.0;
  if (e.AG * e.COEF_AG <= SEUIL_F || e.TB < 0.0 || e.Q < SEUIL_F || t < 0.0) return 0.0;
  const double a = e.AG * e.COEF_AG * e.S;
  const double borne = e.BETA * e.AG;  // the lower bound takes AG alone
  if (t <= e.TB && e.TB > 0.0) return a * (e.COEF_SD + (t / e.TB) * (e.AMPLI / e.Q - e.COEF_SD));
  if (t <= e.TC && e.TC > 0.0) return a * e.AMPLI / e.Q;
  if (t <= e.TD && e.TD > 0.0) return t < SEUIL_F ? 0.0 : std::max(a * e.AMPLI * e.TC / (e.Q * t), borne);
  if (t <= e.T_MAX && t >= SEUIL_F) return std::max(a * e.AMPLI * e.TC * e.TD / (e.Q * t * t), borne);
  return 0.0;
}

bool SP1_EST_SPECTRE_EN_SD(const SPEC_EN_STR& e) { return e.OK_SD; }

void SP1_SPECTRE_CALCUL_EN(SPECTRE_STR& s, int n, bool& ok) {
  ok = true;
  s.NB_PERIODE = 0;
  s.TAB_T_ACC.clear();
  n = std::clamp(n, 0, 3);
  std::array<SPEC_EN_STR, 3> sets{};
  double tm = 0.0;
  for (int d = 1; d <= n; ++d) {
    sets[std::size_t(d - 1)] = SP1_SPECTRE_LIRE_TAB_SPEC_EN(s, d);
    tm = std::max(tm, std::min(SP1_T_FIN_EN, sets[std::size_t(d - 1)].T_MAX));
  }
  // The periods come from the row number, not from summed steps; the small
  // margin keeps 4.0 / 0.01 at 400 rows past the last.
  const auto N = std::int32_t(tm / SP1_PAS_EN + 1e-9);
  s.TAB_T_ACC.reserve(std::size_t(N + 1));
  for (std::int32_t i = 0; i <= N; ++i) {
    T_ACC_STR r;
    r.T = i * SP1_PAS_EN;
    for (int d = 1; d <= n; ++d) {
      const SPEC_EN_STR& e = sets[std::size_t(d - 1)];
      r.ACC[std::size_t(d - 1)] = SP1_EST_SPECTRE_EN_SD(e) ? SP1_T_ACC_CALCUL_EN_SD(e, r.T) : SP1_T_ACC_CALCUL_EN(e, r.T);
    }
    // Periods rise row by row: appending keeps the table sorted.
    s.TAB_T_ACC.push_back(r);
    ++s.NB_PERIODE;
  }
}

void SP1_SPECTRE_CORRECTION_ETA(const SPECTRE_STR& s, int n, double t, double ksi, std::array<double, 3>& acc) {
  if (!s.OK_EN) return;
  const double eta = SP1_ETA_POURCENT(100.0 * ksi);
  for (int d = 1; d <= std::clamp(n, 0, 3); ++d) {
    const SPEC_EN_STR e = SP1_SPECTRE_LIRE_TAB_SPEC_EN(s, d);
    if (!e.OK_DEFINI || e.OK_SD || e.ETA <= 1e-10) continue;
    double& a = acc[std::size_t(d - 1)];
    if (t >= e.TB) {
      a *= eta / e.ETA;
    } else if (e.TB > 1e-10 && t >= 1e-10) {
      const double l = LOC_BRANCHE_TB(t, e.TB, e.ETA, e.AMPLI);
      if (l > 1e-10) a *= LOC_BRANCHE_TB(t, e.TB, eta, e.AMPLI) / l;
    }
  }
}

// ---- the store -----------------------------------------------------------------------

void SP1_SPECTRE_ECRIRE_EN_BD(const SPECTRE_STR& s, std::int32_t numero, int& ier) {
  SPECTRE_STR copie = s;  // the walk takes its fields by reference
  copie.NB_PERIODE = std::clamp<std::int32_t>(copie.NB_PERIODE, 0, std::int32_t(copie.TAB_T_ACC.size()));
  if (copie.OK_EN && copie.TAB_SPEC_EN.size() != 3) copie.TAB_SPEC_EN.assign(3, SPEC_EN_STR{});
  std::int32_t n = numero;
  ier = ENR::ENR_ECRIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, n, t); }) == ENR::ENR_OK
            ? SP1_OK
            : SP1_ECHEC_BD;
}

void SP1_SPECTRE_LIRE_EN_BD(SPECTRE_STR& s, std::int32_t numero, bool& trouve, int& ier) {
  SP1_SPECTRE_VIDER(s);
  trouve = false;
  ier = SP1_OK;
  if (numero < 1) return;
  const auto st = ENR::ENR_LIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(s, s.NUM_SPECTRE, t); }, trouve);
  if (st == ENR::ENR_OK) return;
  SP1_SPECTRE_VIDER(s);
  trouve = false;
  // An entity that cannot be opened holds no spectrum; any later failure is the engine's.
  if (st != ENR::ENR_CONNEXION && st != ENR::ENR_QUESTION) ier = SP1_ECHEC_BD;
}

void SP1_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros, int& ier) {
  ier = ENR::ENR_NUMEROS(ENTITE, capacite, nb, numeros) ? SP1_OK : SP1_ECHEC_BD;
}

}  // namespace SP1_SPECTRE_MOD
