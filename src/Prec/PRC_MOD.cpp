// PRC_MOD: the prestressing device record and its "+pre" storage.
#include "Prec/PRC_MOD.hpp"

#include <algorithm>
#include <array>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace PRC_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_PRE = "+pre";

// The sixteen fields in the order of CaraPrec.
std::array<double*, 16> LOC_REELS(PRC_DISPOSITIF& d) {
  return {&d.SECTION_CABLE, &d.RENTREE_ANCRAGE, &d.SIGMA_TENSION, &d.MODULE_EP, &d.FPRG, &d.RHO_1000,
          &d.TEMPS_LIMITE_RELAX, &d.CARA_RESERVE, &d.FROT_ANGLE, &d.FROT_LONGUEUR, &d.PERTE_INST_PRETENSION,
          nullptr, nullptr, &d.LG_SCELLEMENT_1, &d.LG_SCELLEMENT_2, &d.COEF_SCELLEMENT};
}
std::array<double*, 16> LOC_ARGS(const CaraPrec& c) {
  return {c.section, c.rentree, c.sigma_tension, c.module_ep, c.fprg, c.rho_1000, c.temps_relax, c.reserve,
          c.frot_angle, c.frot_longueur, c.perte_inst, nullptr, nullptr, c.lg_scell_1, c.lg_scell_2, c.coef_scell};
}

// The device: its name's length and characters, eleven reals, the
// pre-tension flag and the sealing law, three reals.
void LOC_DECRIRE(PRC_DISPOSITIF& d, ENR::Transferts& t) {
  t.texte(d.NOM_PREC ? *d.NOM_PREC : d.NOM_PREC.emplace());
  t.reel(d.SECTION_CABLE).reel(d.RENTREE_ANCRAGE).reel(d.PERTE_INST_PRETENSION).reel(d.SIGMA_TENSION);
  t.reel(d.MODULE_EP).reel(d.FPRG).reel(d.RHO_1000).reel(d.TEMPS_LIMITE_RELAX).reel(d.CARA_RESERVE);
  t.reel(d.FROT_ANGLE).reel(d.FROT_LONGUEUR);
  t.logique(d.OK_PRETENSION).entier(d.LOI_SCELLEMENT);
  t.reel(d.LG_SCELLEMENT_1).reel(d.LG_SCELLEMENT_2).reel(d.COEF_SCELLEMENT);
}

}  // namespace

void PRC_VIDER(PRC_DISPOSITIF& d) { d = PRC_DISPOSITIF{}; }
void PRC_FIXER_NUM_DISPO_PREC(PRC_DISPOSITIF& d, std::int32_t num) { d.NUM_DISPO_PREC = num; }
std::int32_t PRC_NUM_DISPO_PREC(const PRC_DISPOSITIF& d) { return d.NUM_DISPO_PREC; }
void PRC_FIXER_NOM(PRC_DISPOSITIF& d, std::span<const char> nom) { d.NOM_PREC.emplace(nom.begin(), nom.end()); }

void PRC_LIRE_NOM(const PRC_DISPOSITIF& d, std::int32_t& lg, std::span<char> nom) {
  lg = d.NOM_PREC ? std::int32_t(d.NOM_PREC->size()) : 0;
  if (d.NOM_PREC) std::copy_n(d.NOM_PREC->begin(), std::min(nom.size(), d.NOM_PREC->size()), nom.begin());
}

void PRC_ECRIRE_CARA(PRC_DISPOSITIF& d, const CaraPrec& c) {
  auto champs = LOC_REELS(d);
  auto args = LOC_ARGS(c);
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (champs[i] && args[i]) *champs[i] = *args[i];
  if (c.pretension) d.OK_PRETENSION = *c.pretension;
  if (c.loi) d.LOI_SCELLEMENT = *c.loi;
}

void PRC_LIRE_CARA(const PRC_DISPOSITIF& d, const CaraPrec& c) {
  auto champs = LOC_REELS(const_cast<PRC_DISPOSITIF&>(d));
  auto args = LOC_ARGS(c);
  for (std::size_t i = 0; i < champs.size(); ++i)
    if (champs[i] && args[i]) *args[i] = *champs[i];
  if (c.pretension) *c.pretension = d.OK_PRETENSION;
  if (c.loi) *c.loi = d.LOI_SCELLEMENT;
}

void PRC_ECRIRE_EN_BD(const PRC_DISPOSITIF& d, int& ier) {
  PRC_DISPOSITIF copie = d;
  const auto s = ENR::ENR_ECRIRE(NOM_PRE, d.NUM_DISPO_PREC, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); });
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s);
}

// Number 0 (a device not defined), refused by the engine, is no device.
void PRC_LIRE_EN_BD(PRC_DISPOSITIF& d, std::int32_t num, bool& existe, int& ier) {
  PRC_VIDER(d);
  d.NUM_DISPO_PREC = num;
  const auto s = ENR::ENR_LIRE(NOM_PRE, num, [&](ENR::Transferts& t) { LOC_DECRIRE(d, t); }, existe);
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s, true, existe);
  if (!existe) PRC_VIDER(d);
}

void PRC_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM_PRE, trouve, mode, num, ier);
}

void PRC_COPIER_PREC_VIDE(const PRC_DISPOSITIF& source, PRC_DISPOSITIF& cible) { cible = source; }
void PRC_COPIER_PREC_EXIST(const PRC_DISPOSITIF& source, PRC_DISPOSITIF& cible) { cible = source; }

}  // namespace PRC_MOD
