// DYN_CHARGE_FORCEE_MOD: the forced loads (see the header).
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"

namespace DYN_CHARGE_FORCEE_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr const char* ENTITE = "+MP4";

void LOC_DECRIRE(CHARGE_FORCEE_STR& r, ENR::Transferts& t) {
  t.entier(r.ENTIER_RESERVE).entier(r.MODE).reel(r.FREQ).table(r.PHI).table(r.COEF);
  t.reel(r.PAS_TEMPS).reel(r.TEMPS).entier(r.METHODE).reel(r.ALPHA_METHODE).entier(r.NB_BAR_CHARGEE_ALLOUE);
  t.entiers(r.PIVOTS).texte(r.TITRE);
  // one entry: a count, the bars, the flag, six reals
  if (!t.compte(r.NB_LST_BAR_CHARGEE, 1 + 1 + 12)) return;
  if (t.lecture()) r.TAB_BAR_CHARGEE.assign(std::size_t(std::max(r.NB_LST_BAR_CHARGEE, 0)), BAR_CHARGEE_STR{});
  for (std::int32_t i = 0; i < r.NB_LST_BAR_CHARGEE; ++i) {
    auto& e = r.TAB_BAR_CHARGEE[std::size_t(i)];
    t.table(e.LST_NUM_BAR).logique(e.OK_REPERE_GLOBAL).reels(e.FORCE_LIN);
  }
}

}  // namespace

void DYN_CHARGE_FORCEE_VIDER(CHARGE_FORCEE_STR& r) { r = CHARGE_FORCEE_STR{}; }

void DYN_CHARGE_FORCEE_FIXER_PARAM(CHARGE_FORCEE_STR& r, const ParamForcee& p) {
  if (p.MODE) r.MODE = *p.MODE;
  if (p.FREQ) r.FREQ = *p.FREQ;
  if (p.PAS_TEMPS) r.PAS_TEMPS = *p.PAS_TEMPS;
  if (p.TEMPS) r.TEMPS = *p.TEMPS;
}

void DYN_CHARGE_FORCEE_FIXER_METHODE(CHARGE_FORCEE_STR& r, std::optional<std::int32_t> methode,
                                     std::optional<double> alpha) {
  if (methode) r.METHODE = *methode;
  if (alpha) r.ALPHA_METHODE = *alpha;
}

void DYN_CHARGE_FORCEE_LIRE_METHODE(const CHARGE_FORCEE_STR& r, std::int32_t& methode, double& alpha) {
  methode = r.METHODE;
  alpha = r.ALPHA_METHODE;
}

void DYN_CHARGE_FORCEE_FIXER_PHI(CHARGE_FORCEE_STR& r, std::span<const double> v) { r.PHI.assign(v.begin(), v.end()); }
void DYN_CHARGE_FORCEE_FIXER_COEF(CHARGE_FORCEE_STR& r, std::span<const double> v) {
  r.COEF.assign(v.begin(), v.end());
}
const std::vector<double>& DYN_CHARGE_FORCEE_LIRE_PHI(const CHARGE_FORCEE_STR& r) { return r.PHI; }
const std::vector<double>& DYN_CHARGE_FORCEE_LIRE_COEF(const CHARGE_FORCEE_STR& r) { return r.COEF; }
std::int32_t DYN_CHARGE_FORCEE_NB_PHI(const CHARGE_FORCEE_STR& r) { return std::int32_t(r.PHI.size()); }
std::int32_t DYN_CHARGE_FORCEE_NB_COEF(const CHARGE_FORCEE_STR& r) { return std::int32_t(r.COEF.size()); }
std::int32_t DYN_CHARGE_FORCEE_MODE(const CHARGE_FORCEE_STR& r) { return r.MODE; }
double DYN_CHARGE_FORCEE_FREQ(const CHARGE_FORCEE_STR& r) { return r.FREQ; }
double DYN_CHARGE_FORCEE_PAS_TEMPS(const CHARGE_FORCEE_STR& r) { return r.PAS_TEMPS; }

std::int32_t DYN_CHARGE_FORCEE_NB_PAS_TEMPS(const CHARGE_FORCEE_STR& r) {
  if (!(r.PAS_TEMPS > 0.0)) return 0;
  const double n = std::trunc(r.TEMPS / r.PAS_TEMPS);
  if (!(n > 0.0)) return 0;  // a negative duration or NaN makes no step
  return n >= double(std::numeric_limits<std::int32_t>::max()) ? std::numeric_limits<std::int32_t>::max()
                                                                : std::int32_t(n);
}

void DYN_CHARGE_FORCEE_FIXER_PIVOTS(CHARGE_FORCEE_STR& r, std::int32_t p1, std::int32_t p2, std::int32_t p3) {
  r.PIVOTS = {p1, p2, p3};
}
void DYN_CHARGE_FORCEE_LIRE_PIVOTS(const CHARGE_FORCEE_STR& r, std::int32_t& p1, std::int32_t& p2,
                                   std::int32_t& p3) {
  p1 = r.PIVOTS[0];
  p2 = r.PIVOTS[1];
  p3 = r.PIVOTS[2];
}
void DYN_CHARGE_FORCEE_FIXER_TITRE(CHARGE_FORCEE_STR& r, const std::string& titre) { r.TITRE = titre; }
const std::string& DYN_CHARGE_FORCEE_LIRE_TITRE(const CHARGE_FORCEE_STR& r) { return r.TITRE; }

void DYN_FIXER_TAB_BAR_CHARGEE(BAR_CHARGEE_STR& e, std::span<const std::int32_t> barres, std::optional<bool> global,
                               const std::array<double, 6>* valeurs) {
  if (!barres.empty()) e.LST_NUM_BAR.assign(barres.begin(), barres.end());
  if (global) e.OK_REPERE_GLOBAL = *global;
  if (valeurs) e.FORCE_LIN = *valeurs;
}

void DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(CHARGE_FORCEE_STR& r, const BAR_CHARGEE_STR& e, bool& ok) {
  ok = true;
  if (std::size_t(std::max(r.NB_LST_BAR_CHARGEE, 0)) >= r.TAB_BAR_CHARGEE.size())
    r.TAB_BAR_CHARGEE.resize(r.TAB_BAR_CHARGEE.size() + DCF_PAS_TABLE);
  r.TAB_BAR_CHARGEE[std::size_t(r.NB_LST_BAR_CHARGEE)] = e;
  ++r.NB_LST_BAR_CHARGEE;
}

std::int32_t DYN_CHARGE_FORCEE_NB_LST_BAR_CHARGEE(const CHARGE_FORCEE_STR& r) { return r.NB_LST_BAR_CHARGEE; }

const std::vector<std::int32_t>* DYN_CHARGE_FORCEE_LIRE_LST_NUM_BAR(const CHARGE_FORCEE_STR& r, std::int32_t i) {
  if (i < 1 || std::size_t(i) > r.TAB_BAR_CHARGEE.size()) return nullptr;
  return &r.TAB_BAR_CHARGEE[std::size_t(i - 1)].LST_NUM_BAR;
}

void DYN_CHARGE_FORCEE_LIRE_PARAM_BAR(const CHARGE_FORCEE_STR& r, std::int32_t i, bool& global,
                                      std::array<double, 6>& valeurs) {
  valeurs.fill(0.0);
  global = true;
  if (i < 1 || std::size_t(i) > r.TAB_BAR_CHARGEE.size()) return;
  global = r.TAB_BAR_CHARGEE[std::size_t(i - 1)].OK_REPERE_GLOBAL;
  valeurs = r.TAB_BAR_CHARGEE[std::size_t(i - 1)].FORCE_LIN;
}

void DYN_CHARGE_FORCEE_ECRIRE_EN_BD(const CHARGE_FORCEE_STR& r, std::int32_t numero, int& ier) {
  CHARGE_FORCEE_STR copie = r;  // the walk takes its fields by reference
  copie.NB_LST_BAR_CHARGEE = std::clamp<std::int32_t>(copie.NB_LST_BAR_CHARGEE, 0,
                                                      std::int32_t(copie.TAB_BAR_CHARGEE.size()));
  ier = ENR::ENR_ECRIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }) == ENR::ENR_OK
            ? DCF_OK
            : DCF_ECHEC_BD;
}

void DYN_CHARGE_FORCEE_LIRE_EN_BD(CHARGE_FORCEE_STR& r, std::int32_t numero, bool& existe, int& ier) {
  DYN_CHARGE_FORCEE_VIDER(r);
  existe = false;
  const auto s = ENR::ENR_LIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(r, t); }, existe);
  if (s == ENR::ENR_OK) return void(ier = DCF_OK);
  DYN_CHARGE_FORCEE_VIDER(r);
  existe = false;
  ier = DCF_ECHEC_BD;
}

void DYN_CHARG_FORCE_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros,
                                     int& ier) {
  DYN_DYN_CONVOI_MOD::DYN_LISTER_EN_BD(ENTITE, capacite, nb, numeros, ier);
  if (ier != 0) ier = DCF_ECHEC_BD;
}

bool DYN_CHARGE_FORCEE_EXISTE(std::int32_t numero, int& ier) {
  bool existe = false;
  ier = ENR::ENR_EXISTE(ENTITE, numero, existe) == ENR::ENR_OK ? DCF_OK : DCF_ECHEC_BD;
  return ier == DCF_OK && existe;
}

}  // namespace DYN_CHARGE_FORCEE_MOD
