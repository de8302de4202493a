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

// All 25 values 0, then the stored record when there is one.
void LOC_LIRE(CoefficientsEC1& c, bool& existe, int& ier) {
  c = CoefficientsEC1{};
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(
      ENR::ENR_LIRE(NOM_COEF_LM, CLE_COEF_LM, [&c](ENR::Transferts& t) { LOC_DECRIRE(c, t); }, existe));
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

// The traffic engine's defaults, in the record's layout.
CoefficientsEC1 SURCH_EU_VALEURS_NORMALISEES() {
  namespace STD = TRQ_STD_STANDARD;
  CoefficientsEC1 c;
  for (std::size_t classe = 0; classe < 3; ++classe)
    for (std::size_t rang = 0; rang < 2; ++rang) {
      c.TAB_ALPHA_TS[classe * 2 + rang] = STD::DEF_ALPHA_TS[rang][classe];
      c.TAB_ALPHA_UDL[classe * 2 + rang] = STD::DEF_ALPHA_UDL[rang][classe];
    }
  c.TAB_POIDS_TS = STD::DEF_QI_TS;
  c.TAB_POIDS_UDL = STD::DEF_QI_UDL;
  c.PSI_TS = STD::DEF_PSI_TS_2;
  c.PSI_UDL = STD::DEF_PSI_UDL_2;
  c.TAB_BETA_LM2 = STD::DEF_BETA_LM2;
  return c;
}

void SURCH_EU_MAZ() { SURCH_EU_COEFFICIENTS = CoefficientsEC1{}; }

void SURCH_EU_ECRIRE_EN_BD(int& ier) {
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(ENR::ENR_ECRIRE(
      NOM_COEF_LM, CLE_COEF_LM, [](ENR::Transferts& t) { LOC_DECRIRE(SURCH_EU_COEFFICIENTS, t); }));
}

void SURCH_EU_LIRE_EN_BD(bool& existe, int& ier) { LOC_LIRE(SURCH_EU_COEFFICIENTS, existe, ier); }

bool SURCH_EU_DONNES(const CoefficientsEC1& c) {
  const auto non_nul = [](const auto& a) { return std::any_of(a.begin(), a.end(), [](double v) { return v != 0; }); };
  return non_nul(c.TAB_ALPHA_TS) || non_nul(c.TAB_ALPHA_UDL) || non_nul(c.TAB_POIDS_TS) || non_nul(c.TAB_POIDS_UDL) ||
         c.PSI_TS != 0 || c.PSI_UDL != 0 || non_nul(c.TAB_BETA_LM2);
}

CoefficientsEC1 SURCH_EU_EN_VIGUEUR(int& ier) {
  CoefficientsEC1 c;
  bool existe = false;
  LOC_LIRE(c, existe, ier);
  return existe && SURCH_EU_DONNES(c) ? c : SURCH_EU_VALEURS_NORMALISEES();
}

void SURCH_EU_CHARGER_MOTEUR(int& ier) {
  const CoefficientsEC1 c = SURCH_EU_EN_VIGUEUR(ier);
  if (ier == 0) SURCH_EU_POUSSER(c);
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
