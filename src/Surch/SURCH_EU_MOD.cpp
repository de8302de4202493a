// SURCH_EU_MOD: the Eurocode coefficients, their store and their push into the engine.
#include "Surch/SURCH_EU_MOD.hpp"

#include <algorithm>
#include <vector>

#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Surch/SURCH_BD_MOD.hpp"

namespace SURCH_EU_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_COEF_LM = "+coefLM";
constexpr std::int32_t CLE_COEF_LM = 1;

void LOC_DECRIRE(CoefficientsEC1& c, ENR::Transferts& t) {
  t.reels(c.TAB_ALPHA_TS).reels(c.TAB_ALPHA_UDL).reels(c.TAB_POIDS_TS).reels(c.TAB_POIDS_UDL);
  t.reel(c.PSI_TS).reel(c.PSI_UDL).reels(c.TAB_BETA_LM2);
}

bool CLASSE_VALIDE(std::int32_t classe) { return classe >= 1 && classe <= 3; }

// Column `classe` of a 2 x 3 table: one value fills both ranks.
void LOC_COLONNE(std::array<double, 6>& a, std::span<const double> v, std::int32_t classe) {
  if (v.empty() || !CLASSE_VALIDE(classe)) return;
  const std::size_t c = std::size_t(classe - 1) * 2;
  a[c] = v[0];
  a[c + 1] = v.size() >= 2 ? v[1] : v[0];
}

// The first `n` entries from the values, the last value given filling the rest.
template <std::size_t N>
void LOC_PAR_VOIE(std::array<double, N>& a, std::span<const double> v, std::size_t n) {
  if (v.empty()) return;
  const std::size_t k = std::min(v.size(), n);
  for (std::size_t i = 0; i < n; ++i) a[i] = v[std::min(i, k - 1)];
}

}  // namespace

// EN 1991-2, 4.3.2 and table 4.2: tandem axle loads Q = 300, 200, 100 kN on
// lanes 1, 2, 3 (none beyond), UDL q = 9.0 kN/m2 on lane 1 and 2.5 on the
// others; French national annex: alpha_Q = 1.0, 0.9, 0.8 on lane 1 and 1.0,
// 0.8, 0.5 on the others, alpha_q = 1.0, 0.7, 0.5 on lane 1 and 1.2, 1.0,
// 1.0 on the others, for traffic classes 1, 2, 3; psi of the frequent
// values 0.75 (TS) and 0.4 (UDL); beta of load model 2 0.8 in every class.
CoefficientsEC1 SURCH_EU_VALEURS_NORMALISEES() {
  CoefficientsEC1 c;
  c.TAB_ALPHA_TS = {1.0, 1.0, 0.9, 0.8, 0.8, 0.5};
  c.TAB_ALPHA_UDL = {1.0, 1.2, 0.7, 1.0, 0.5, 1.0};
  c.TAB_POIDS_TS = {300.0, 200.0, 100.0, 0.0};
  c.TAB_POIDS_UDL = {9.0, 2.5, 2.5, 2.5};
  c.PSI_TS = 0.75;
  c.PSI_UDL = 0.4;
  c.TAB_BETA_LM2 = {0.8, 0.8, 0.8};
  return c;
}

void SURCH_EU_MAZ() { SURCH_EU_COEFFICIENTS = CoefficientsEC1{}; }

void SURCH_EU_ECRIRE_EN_BD(int& ier) {
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(ENR::ENR_ECRIRE(
      NOM_COEF_LM, CLE_COEF_LM, [](ENR::Transferts& t) { LOC_DECRIRE(SURCH_EU_COEFFICIENTS, t); }));
}

void SURCH_EU_LIRE_EN_BD(bool& existe, int& ier) {
  SURCH_EU_MAZ();
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(ENR::ENR_LIRE(
      NOM_COEF_LM, CLE_COEF_LM, [](ENR::Transferts& t) { LOC_DECRIRE(SURCH_EU_COEFFICIENTS, t); }, existe));
}

void SURCH_EU_FIXER_TAB_COEFF_TS(std::span<const double> v, std::int32_t classe) {
  LOC_COLONNE(SURCH_EU_COEFFICIENTS.TAB_ALPHA_TS, v, classe);
}
void SURCH_EU_FIXER_TAB_COEFF_UDL(std::span<const double> v, std::int32_t classe) {
  LOC_COLONNE(SURCH_EU_COEFFICIENTS.TAB_ALPHA_UDL, v, classe);
}
void SURCH_EU_FIXER_TAB_POIDS_TS(std::span<const double> v) {
  if (v.empty()) return;
  LOC_PAR_VOIE(SURCH_EU_COEFFICIENTS.TAB_POIDS_TS, v, 3);
  SURCH_EU_COEFFICIENTS.TAB_POIDS_TS[3] = 0;
}
void SURCH_EU_FIXER_TAB_POIDS_UDL(std::span<const double> v) { LOC_PAR_VOIE(SURCH_EU_COEFFICIENTS.TAB_POIDS_UDL, v, 4); }
void SURCH_EU_FIXER_PSI_TS(double v) { SURCH_EU_COEFFICIENTS.PSI_TS = v; }
void SURCH_EU_FIXER_PSI_UDL(double v) { SURCH_EU_COEFFICIENTS.PSI_UDL = v; }
void SURCH_EU_FIXER_TAB_COEFF_BETA_LM2(double v, std::int32_t classe) {
  if (CLASSE_VALIDE(classe)) SURCH_EU_COEFFICIENTS.TAB_BETA_LM2[std::size_t(classe - 1)] = v;
}

void SURCH_EU_POUSSER(const CoefficientsEC1& c) {
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_PSI_TS_2 = c.PSI_TS;
  p.OPT_PSI_UDL_2 = c.PSI_UDL;
  // The record's (rank, class) at (class - 1) * 2 + rank - 1.
  const auto table23 = [](const std::array<double, 6>& v) {
    TRQ_MEM::TabR2 t;
    t.DIMENSIONNER(2, 3);
    for (int rang = 1; rang <= 2; ++rang)
      for (int classe = 1; classe <= 3; ++classe) t(rang, classe) = v[std::size_t((classe - 1) * 2 + rang - 1)];
    return t;
  };
  p.OPT_ALPHATS = table23(c.TAB_ALPHA_TS);
  p.OPT_ALPHAUDL = table23(c.TAB_ALPHA_UDL);
  p.OPT_QITS = std::vector<double>(c.TAB_POIDS_TS.begin(), c.TAB_POIDS_TS.end());
  p.OPT_QIUDL = std::vector<double>(c.TAB_POIDS_UDL.begin(), c.TAB_POIDS_UDL.end());
  p.OPT_BETA_LM2 = std::vector<double>(c.TAB_BETA_LM2.begin(), c.TAB_BETA_LM2.end());
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(p);
}

void SURCH_EU_MODIF_PARAM_EC() { SURCH_EU_POUSSER(SURCH_EU_COEFFICIENTS); }

}  // namespace SURCH_EU_MOD
