// SURCH_0_MOD: the moving-load case record and its store "+SURCH".
#include "Surch/SURCH_0_MOD.hpp"

#include <algorithm>

#include "Surch/SURCH_BD_MOD.hpp"

namespace SURCH_0_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_SURCH = "+SURCH";

// The stored walk; COMBINAISON_LM1 and PLACEMENT_TS_LM1 are not in it.
void LOC_DECRIRE(SURCH_0_STR& s, ENR::Transferts& t) {
  t.entier(s.SENS_DEPLACEMENT).texte(s.TITRE).entier(s.TYPE_PROBLEME).reel(s.PONDERATION);
  t.reel(s.PAS_DEPLACEMENT).entier(s.ENTIER_RESERVE).reel(s.SEUIL_ZONES);
  t.table(s.TAB_ZONE);
  t.entier(s.COMPOSANTE_DEPLACEMENT).entier(s.COMPOSANTE_REACTION).entier(s.CODE_EFFET_BARRE);
  t.entier(s.CODE_SURCHARGE).entier(s.NUM_CHARGE_UTILISATEUR);
  t.entier(s.NUM_VS_STANDARD).entier(s.OPTION_VS_UTILISATEUR).entier(s.NUM_VS_UTILISATEUR);
  t.entier(s.OPTION_ZONE_VS).entier(s.NUM_ZONE_VS).entier(s.OPTION_LIMITES_VS);
  t.reel(s.Y1_VS).reel(s.Y2_VS).logique(s.LIMITES_VS_ABSOLUES).reel(s.POSITION_VS_AXE).entier(s.PLACEMENT_VS);
  t.reel(s.POSITION_VS_BORD).reel(s.PONDERATION_VS_SEUL);
  t.entier(s.COMBINAISON_LM1_LM3).entier(s.PLACEMENT_TS_LM3).reel(s.LONGUEUR_EXCLUSION);
  t.entier(s.OPTION_VOIES_LM1).entier(s.VOIE1_LM1).entier(s.VOIE2_LM1);
}

}  // namespace

std::int32_t SURCH_0_SENS_EUROCODE(const SURCH_0_STR& s) {
  const bool eurocode = s.CODE_SURCHARGE >= CODE_EUROCODE_MIN && s.CODE_SURCHARGE <= CODE_EUROCODE_MAX;
  return eurocode && (s.ENTIER_RESERVE == 1 || s.ENTIER_RESERVE == 2) ? s.ENTIER_RESERVE : 0;
}

void SURCH_0_VIDER(SURCH_0_STR& s) {
  s = SURCH_0_STR{};
  s.PONDERATION = 0;
}

void SURCH_0_FIXER_TITRE(SURCH_0_STR& s, std::span<const char> titre) { s.TITRE.assign(titre.begin(), titre.end()); }

void SURCH_0_LIRE_TITRE(const SURCH_0_STR& s, std::int32_t& lg, std::span<char> titre) {
  lg = std::int32_t(s.TITRE.size());
  std::copy_n(s.TITRE.begin(), std::min(titre.size(), s.TITRE.size()), titre.begin());
}

void SURCH_0_FIXER_TAB_ZONE(SURCH_0_STR& s, std::span<const std::int32_t> zones) {
  s.TAB_ZONE.assign(zones.begin(), zones.end());
}

void SURCH_0_LIRE_TAB_ZONE(const SURCH_0_STR& s, std::int32_t& nb, std::span<std::int32_t> zones) {
  nb = std::int32_t(s.TAB_ZONE.size());
  std::copy_n(s.TAB_ZONE.begin(), std::min(zones.size(), s.TAB_ZONE.size()), zones.begin());
}

void SURCH_0_ECRIRE_EN_BD(SURCH_0_STR& s, std::int32_t numero, int& ier) {
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(ENR::ENR_ECRIRE(NOM_SURCH, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(s, t); }));
}

void SURCH_0_LIRE_EN_BD(SURCH_0_STR& s, std::int32_t numero, bool& existe, int& ier) {
  SURCH_0_VIDER(s);
  ier = SURCH_BD_MOD::SURCH_BD_STATUT(
      ENR::ENR_LIRE(NOM_SURCH, numero, [&](ENR::Transferts& t) { LOC_DECRIRE(s, t); }, existe));
}

void SURCH_0_RECHERCHE_EN_BD(std::int32_t& nb, std::span<std::int32_t> numeros, int& ier) {
  SURCH_BD_MOD::SURCH_BD_RECHERCHE(NOM_SURCH, std::int32_t(numeros.size()), nb, numeros, ier);
}

}  // namespace SURCH_0_MOD
