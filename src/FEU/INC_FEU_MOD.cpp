// INC_FEU_MOD: the fire record and its storage.
#include "FEU/INC_FEU_MOD.hpp"

#include <algorithm>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace INC_FEU_MOD {

namespace {
namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr std::string_view NOM = "+FEU0";
void LOC_DECRIRE(INC_FEU_STR& f, ENR::Transferts& t) { t.texte(f.TITRE).reel(f.DUREE).reel(f.TEMP_INITIALE); }
}  // namespace

void INC_VIDER(INC_FEU_STR& f) { f = INC_FEU_STR{}; }
void INC_FIXER_TITRE(INC_FEU_STR& f, std::span<const char> texte) { f.TITRE.assign(texte.begin(), texte.end()); }

void INC_LIRE_TITRE(const INC_FEU_STR& f, std::int32_t& lg, std::span<char> texte) {
  lg = std::int32_t(f.TITRE.size());
  std::fill(texte.begin(), texte.end(), ' ');
  std::copy_n(f.TITRE.begin(), std::min(texte.size(), f.TITRE.size()), texte.begin());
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
  INC_FEU_STR copie = f;
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(ENR::ENR_ECRIRE(NOM, num, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }));
}

void INC_LIRE_EN_BD(INC_FEU_STR& f, std::int32_t num, bool& trouve, int& ier) {
  INC_VIDER(f);
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(ENR::ENR_LIRE(NOM, num, [&](ENR::Transferts& t) { LOC_DECRIRE(f, t); }, trouve), false,
                            trouve);
  if (ier != 0 || !trouve) INC_VIDER(f);
}

void INC_RECHERCH_NUM_BD(std::int32_t num, int mode, std::int32_t& trouve, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, trouve, mode, num, ier);
}

}  // namespace INC_FEU_MOD
