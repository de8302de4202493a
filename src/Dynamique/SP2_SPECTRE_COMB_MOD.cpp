// SP2_SPECTRE_COMB_MOD: the spectral cases (see the header).
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SP2_SPECTRE_COMB_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr const char* ENTITE = "+SP0";

void LOC_DECRIRE(SP2_SPECTRE_COMB_STR& c, ENR::Transferts& t) {
  t.entier(c.NUM_SPECTRE).entier(c.TYPE_COMB).reels(c.COEF_DIR);
}

}  // namespace

void SP2_SPECTRE_VIDER(SP2_SPECTRE_COMB_STR& c) { c = SP2_SPECTRE_COMB_STR{}; }

void SP2_SPECTRE_FIXER_PARAM(SP2_SPECTRE_COMB_STR& c, std::optional<std::int32_t> NUM_SPECTRE,
                             std::optional<std::int32_t> TYPE_COMB, std::optional<std::array<double, 3>> COEF_DIR) {
  if (NUM_SPECTRE) c.NUM_SPECTRE = *NUM_SPECTRE;
  if (TYPE_COMB) c.TYPE_COMB = *TYPE_COMB;
  if (COEF_DIR) c.COEF_DIR = *COEF_DIR;
}

void SP2_SPECTRE_LIRE_PARAM(const SP2_SPECTRE_COMB_STR& c, std::int32_t& NUM_SPECTRE, std::int32_t& TYPE_COMB,
                            std::array<double, 3>& COEF_DIR) {
  NUM_SPECTRE = c.NUM_SPECTRE;
  TYPE_COMB = c.TYPE_COMB;
  COEF_DIR = c.COEF_DIR;
}

void SP2_SPECTRE_ECRIRE_EN_BD(const SP2_SPECTRE_COMB_STR& c, std::int32_t numero, int& ier) {
  SP2_SPECTRE_COMB_STR copie = c;
  ier = ENR::ENR_ECRIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); }) == ENR::ENR_OK
            ? SP2_OK
            : SP2_ECHEC_BD;
}

void SP2_SPECTRE_LIRE_EN_BD(SP2_SPECTRE_COMB_STR& c, std::int32_t numero, bool& existe, int& ier) {
  SP2_SPECTRE_VIDER(c);
  existe = false;
  ier = SP2_OK;
  if (numero < 1) return;
  const auto s = ENR::ENR_LIRE(ENTITE, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(c, t); }, existe);
  if (s == ENR::ENR_OK) return;
  SP2_SPECTRE_VIDER(c);
  existe = false;
  if (s != ENR::ENR_CONNEXION && s != ENR::ENR_QUESTION) ier = SP2_ECHEC_BD;
}

void SP2_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros, int& ier) {
  ier = ENR::ENR_NUMEROS(ENTITE, capacite, nb, numeros) ? SP2_OK : SP2_ECHEC_BD;
}

void SP2_RECHERCH_NUM_BD(std::int32_t& trouve, int direction, std::int32_t numero, int& ier) {
  const auto s = ENR::ENR_RECHERCHER(ENTITE, numero, direction, trouve);
  ier = s == ENR::ENR_OK ? SP2_OK : s == ENR::ENR_QUESTION ? SP2_ABSENT : SP2_ECHEC_BD;
}

}  // namespace SP2_SPECTRE_COMB_MOD
