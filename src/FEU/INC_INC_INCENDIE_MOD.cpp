// INC_INC_INCENDIE_MOD: the fire case record and its storage.
#include "FEU/INC_INC_INCENDIE_MOD.hpp"

#include <algorithm>

#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace INC_INC_INCENDIE_MOD {

namespace {
namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr std::string_view NOM = "+INCENDIE0";
void LOC_DECRIRE(INC_INC_STR& c, ENR::Transferts& t) {
  t.texte(c.TITRE).entier(c.NUM_FEU).entier(c.NUM_CHARGE).logique(c.DILATATION).logique(c.PHASE);
}
constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<INC_INC_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, INC_INC_VIDER};
constexpr std::tuple LOC_CHAMPS{std::pair{&INC_INC_STR::NUM_FEU, &ParamIncendie::num_feu},
                                std::pair{&INC_INC_STR::NUM_CHARGE, &ParamIncendie::num_charge},
                                std::pair{&INC_INC_STR::DILATATION, &ParamIncendie::dilatation},
                                std::pair{&INC_INC_STR::PHASE, &ParamIncendie::phase}};
}  // namespace

void INC_INC_VIDER(INC_INC_STR& c) { c = INC_INC_STR{}; }
void INC_INC_FIXER_TITRE(INC_INC_STR& c, std::span<const char> texte) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_TITRE(c.TITRE, texte);
}

void INC_INC_LIRE_TITRE(const INC_INC_STR& c, std::int32_t& lg, std::span<char> texte) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_TITRE(c.TITRE, lg, texte);
}

void INC_INC_FIXER_PARAM(INC_INC_STR& c, const ParamIncendie& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_PARAM(c, p, LOC_CHAMPS);
}
void INC_INC_LIRE_PARAM(const INC_INC_STR& c, const ParamIncendie& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_PARAM(c, p, LOC_CHAMPS);
}

void INC_INC_ECRIRE_EN_BD(const INC_INC_STR& c, std::int32_t num, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, c, num, ier);
}

void INC_INC_LIRE_EN_BD(INC_INC_STR& c, std::int32_t num, bool& trouve, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, c, num, trouve, ier);
}

void INC_INC_LECT_NUM_BD(std::span<std::int32_t> LST_NUM_INC, std::int32_t& nb, int& ier) {
  nb = 0;
  ier = 0;
  for (std::int32_t k = 1;;) {
    std::int32_t d = 0;
    int st = 0;
    VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, d, 2, k, st);
    if (st == 2) {
      ier = 2;
      return;
    }
    if (st != 0) return;
    ++nb;
    if (std::size_t(nb) <= LST_NUM_INC.size()) LST_NUM_INC[std::size_t(nb - 1)] = d;
    k = d + 1;
  }
}

}  // namespace INC_INC_INCENDIE_MOD
