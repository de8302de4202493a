// INC_FEU_MOD: the fire record and its storage.
#include "FEU/INC_FEU_MOD.hpp"

#include <algorithm>

#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace INC_FEU_MOD {

namespace {
namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr std::string_view NOM = "+FEU0";
void LOC_DECRIRE(INC_FEU_STR& f, ENR::Transferts& t) { t.texte(f.TITRE).reel(f.DUREE).reel(f.TEMP_INITIALE); }
constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<INC_FEU_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, INC_VIDER};
}  // namespace

void INC_VIDER(INC_FEU_STR& f) { f = INC_FEU_STR{}; }
void INC_FIXER_TITRE(INC_FEU_STR& f, std::span<const char> texte) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_TITRE(f.TITRE, texte);
}

void INC_LIRE_TITRE(const INC_FEU_STR& f, std::int32_t& lg, std::span<char> texte) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_TITRE(f.TITRE, lg, texte);
}

void INC_FIXER_PARAM(INC_FEU_STR& f, const double* duree, const double* temp_initiale) {
  VLD_ENREGISTREMENT_MOD::ENR_FIXER_SI(f.DUREE, duree);
  VLD_ENREGISTREMENT_MOD::ENR_FIXER_SI(f.TEMP_INITIALE, temp_initiale);
}
void INC_LIRE_PARAM(const INC_FEU_STR& f, double* duree, double* temp_initiale) {
  VLD_ENREGISTREMENT_MOD::ENR_RENDRE_SI(f.DUREE, duree);
  VLD_ENREGISTREMENT_MOD::ENR_RENDRE_SI(f.TEMP_INITIALE, temp_initiale);
}

void INC_ECRIRE_EN_BD(const INC_FEU_STR& f, std::int32_t num, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, f, num, ier);
}

void INC_LIRE_EN_BD(INC_FEU_STR& f, std::int32_t num, bool& trouve, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, f, num, trouve, ier);
}

void INC_RECHERCH_NUM_BD(std::int32_t num, int mode, std::int32_t& trouve, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, trouve, mode, num, ier);
}

}  // namespace INC_FEU_MOD
