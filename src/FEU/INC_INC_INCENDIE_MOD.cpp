// INC_INC_INCENDIE_MOD: the fire case record and its storage.
#include "FEU/INC_INC_INCENDIE_MOD.hpp"

#include <algorithm>

#include "Prec/PREC_BD_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace INC_INC_INCENDIE_MOD {

namespace {
namespace ENR = VLD_ENREGISTREMENT_MOD;
using PREC_BD_MOD::FIXER;
using PREC_BD_MOD::LIRE;
constexpr std::string_view NOM = "+INCENDIE0";
void LOC_DECRIRE(INC_INC_STR& c, ENR::Transferts& t) {
  t.texte(c.TITRE).entier(c.NUM_FEU).entier(c.NUM_CHARGE).logique(c.DILATATION).logique(c.PHASE);
}
}  // namespace

void INC_INC_VIDER(INC_INC_STR& c) { c = INC_INC_STR{}; }
void INC_INC_FIXER_TITRE(INC_INC_STR& c, std::span<const char> texte) { c.TITRE.assign(texte.begin(), texte.end()); }

void INC_INC_LIRE_TITRE(const INC_INC_STR& c, std::int32_t& lg, std::span<char> texte) {
  lg = std::int32_t(c.TITRE.size());
  std::fill(texte.begin(), texte.end(), ' ');
  std::copy_n(c.TITRE.begin(), std::min(texte.size(), c.TITRE.size()), texte.begin());
}

void INC_INC_FIXER_PARAM(INC_INC_STR& c, const ParamIncendie& p) {
  FIXER(c.NUM_FEU, p.num_feu);
  FIXER(c.NUM_CHARGE, p.num_charge);
  FIXER(c.DILATATION, p.dilatation);
  FIXER(c.PHASE, p.phase);
}
void INC_INC_LIRE_PARAM(const INC_INC_STR& c, const ParamIncendie& p) {
  LIRE(c.NUM_FEU, p.num_feu);
  LIRE(c.NUM_CHARGE, p.num_charge);
  LIRE(c.DILATATION, p.dilatation);
  LIRE(c.PHASE, p.phase);
}

void INC_INC_ECRIRE_EN_BD(const INC_INC_STR& c, std::int32_t num, int& ier) {
  INC_INC_STR copie = c;
  ier = PREC_BD_MOD::STATUT(ENR::ENR_ECRIRE(NOM, num, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }));
}

void INC_INC_LIRE_EN_BD(INC_INC_STR& c, std::int32_t num, bool& trouve, int& ier) {
  INC_INC_VIDER(c);
  ier = PREC_BD_MOD::STATUT(ENR::ENR_LIRE(NOM, num, [&](ENR::Transferts& t) { LOC_DECRIRE(c, t); }, trouve), false,
                            trouve);
  if (ier != 0 || !trouve) INC_INC_VIDER(c);
}

void INC_INC_LECT_NUM_BD(std::span<std::int32_t> LST_NUM_INC, std::int32_t& nb, int& ier) {
  nb = 0;
  ier = 0;
  for (std::int32_t k = 1;;) {
    std::int32_t d = 0;
    int st = 0;
    PREC_BD_MOD::RECHERCHER(NOM, d, 2, k, st);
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
