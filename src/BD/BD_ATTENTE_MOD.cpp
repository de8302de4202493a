// Module data awaiting their owners.
#include "BD/BD_ATTENTE_MOD.hpp"

#include <algorithm>

namespace BD_ATTENTE_MOD {

void PRS_DIMENSIONNER() {
  const auto& d = MDL_DIMENSIONS_STRUCTURE;
  auto taille = [](auto& v, std::int32_t n) {
    if (std::int64_t(v.size()) < n) v.resize(std::size_t(n));
  };
  const std::int32_t nn = std::max(d.nmax_noeuds, d.nb_noeuds);
  const std::int32_t na = std::max(d.nmax_appuis, d.nb_appuis);
  const std::int32_t nb = std::max(d.nmax_barres, d.nb_barres);
  taille(PRS_LST_NUM_EXT_NOEUD, nn);
  taille(PRS_LST_ACTIF_NOEUD, nn);
  taille(PRS_LST_NUM_EXT_APPUI, na);
  taille(PRS_LST_ACTIF_APPUI, na);
  taille(PRS_LST_NUM_EXT_BAR, nb);
  taille(PRS_LST_ACTIF_BAR, nb);
  taille(PRS_NB_PE, nb);
}

void MDL_TAB_BAR_FIBRE_ETENDRE(std::int32_t n) {
  auto& t = MDL_TAB_BAR_FIBRE;
  if (n > std::int32_t(t.LST_BAR_FIB.size())) t.LST_BAR_FIB.resize(std::size_t(n));
  t.NB_BAR_MAX = std::max(t.NB_BAR_MAX, std::int32_t(t.LST_BAR_FIB.size()));
  for (; t.NB_BAR < n; ++t.NB_BAR) t.LST_BAR_FIB[std::size_t(t.NB_BAR)] = {};
}

void BD_ATTENTE_REINITIALISER() {
  MDL_DIMENSIONS_STRUCTURE = {};
  TGA_OK_DCOL = false;
  TGA_L0DCOL = 0;
  MDL_OPTIONS_CALCUL = {};
  MDL_NB_POINTS_ETUDE = 0;
  MDL_REGLAGE_DEFINITION = 0;
  for (auto* v : {&PRS_LST_NUM_EXT_NOEUD, &PRS_LST_NUM_EXT_APPUI, &PRS_LST_NUM_EXT_BAR, &PRS_NB_PE}) v->clear();
  for (auto* v : {&PRS_LST_ACTIF_NOEUD, &PRS_LST_ACTIF_APPUI, &PRS_LST_ACTIF_BAR}) v->clear();
  MDL_TAB_BAR_FIBRE = {};
  DS1_SORTIE = {};
  DS1_IWD_IWTRA = {69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 0};
  DS1_TAB_PILOTES_1 = {};
  DS1_TAB_PILOTES_2 = {};
  DS1_MODE_GRAPHIQUE_OUVERT = false;
  DS1_X2_ENVIRONNEMENT = {};
  DS1_PILOTES = {};
  DS1_COULEURS = {};
  DS1_TYPES_TRAIT = {};
  DS1_REGLAGES_STRUCTURE = {};
  DS1_REGLAGES_DEFORMEE = {};
  DS1_REGLAGE_CADRE = 0;
  DS1_TAILLES_CADRE = {};
  DS1_VUE = 0;
  DS1_VUE_ENTIERS = {};
  DS1_VUE_REEL = 0;
  DS1_TAILLES_TEXTE = {};
  DS1_VUE_ENTIERS_2 = {};
  DS1_MENUS = {};
  CB0_NB_CABLES = 0;
  MPP_NB_MODES = 0;
  MPP_REELS = {};
  MPP_METHODE = 0;
  DZZ_REGLAGES = {};
  TIM_REGLAGES = {};
  FEU_EXEC_DRAPEAU = false;
  FEU_EXEC_ENTIER = 0;
  FEU_ANALYSE_DRAPEAU = false;
  FEU_ANALYSE_ENTIERS = {};
  FEU_ANALYSE_DRAPEAUX = {};
  FEU_PARAM_SECANTE = 0;
}

}  // namespace BD_ATTENTE_MOD
