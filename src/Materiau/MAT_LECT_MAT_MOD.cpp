// Loading of the material table, lookup of a material's parameters, and the
// material data of a bar.
#include "Materiau/MAT_LECT_MAT_MOD.hpp"

#include <algorithm>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MAT_LECT_MAT_MOD {

using namespace MAT_MATERIAU_MOD;

namespace {

constexpr int RECHERCHE_SUIVANT = VLD_ENREGISTREMENT_MOD::ENR_SUIVANT;  // the smallest stored number at or above the start

MAT_MATERIAU_STR MAT_TRAVAIL;

// Walks the stored numbers from 1 upwards, at most `limite` of them (none
// without limit when limite < 0); calls f(number) for each. Status 0 at the
// end of the numbers, MAT_ECHEC_BD on a database failure.
template <class F>
void MAT_PARCOURIR(std::int32_t limite, F f, int& ier) {
  ier = MAT_OK;
  std::int32_t debut = 1;
  for (std::int32_t k = 0; limite < 0 || k < limite; ++k) {
    std::int32_t trouve = 0;
    int st = 0;
    MAT_RECHERCH_NUM_BD(trouve, RECHERCHE_SUIVANT, debut, st);
    if (st == MAT_ECHEC_BD) {
      ier = MAT_ECHEC_BD;
      return;
    }
    if (st != MAT_OK || trouve <= 0) return;
    f(trouve);
    if (trouve == INT32_MAX) return;
    debut = trouve + 1;
  }
}

}  // namespace

void MAT_LECT_NB_MAT_BD(std::int32_t& nb, int& ier) {
  nb = 0;
  MAT_PARCOURIR(-1, [&](std::int32_t) { ++nb; }, ier);
  MT0_MOD::MT0_NB_MAT = nb;
}

void MAT_LECT_TAB_MAT_BD(MAT_TAB_MATERIAU_STR& tab, int& ier) {
  ier = MAT_OK;
  MAT_NB_FIBRES = std::max(2 * MDL_MODELE_MOD::MDL_NB_COORD - 2, 0);
  auto& liste = MT0_MOD::MT0_LST_NUM_MAT;
  liste.assign(std::size_t(std::max(MT0_MOD::MT0_NB_MAT, 0)), 0);
  // The walk stops at the count taken before: the list never grows past it.
  std::size_t k = 0;
  MAT_PARCOURIR(std::int32_t(liste.size()), [&](std::int32_t n) { liste[k++] = n; }, ier);
  if (ier != MAT_OK) return;
  for (std::int32_t i = 1; i <= MT0_MOD::MT0_NB_MAT; ++i) {
    bool existe = false;
    MAT_TAB_MATERIAU_LIRE_EN_BD(tab, i, liste[std::size_t(i - 1)], existe, ier);
    if (ier != MAT_OK || !existe) {
      ier = MAT_ECHEC_BD;
      return;
    }
  }
}

void MAT_LECT_MATERIAU_PARAM_PHAS(std::int32_t numero, const MAT_TAB_MATERIAU_STR& tab, std::int32_t& loi_young,
                                  std::int32_t& loi_retrait, std::int32_t& loi_fluage, double& poids_volumique,
                                  double& poisson, double& dilatation, double& module_young,
                                  std::span<double> tab_param_retrait, double& temps_equivalent,
                                  std::span<double> tab_ratio_as_sur_abeton, std::span<double> tab_hygrometrie,
                                  std::span<double> tab_rayon_moyen_bpel, std::span<double> tab_rayon_moyen_en,
                                  double& fc28, double& fcp, double& lambda_thermique, std::int32_t& ciment,
                                  double& poids_volumique_sec, std::span<double> tab_eau_absorbe_bet_leger, int& ier) {
  ier = MAT_OK;
  const std::int32_t i = MT0_MOD::MT0_I_MAT(numero);
  if (i == 0) {
    ier = MAT_ECHEC_BD;
    return;
  }
  int st = 0;
  MAT_LIRE_TAB_MAT(tab, MAT_TRAVAIL, i, st);
  if (st != MAT_OK) ier = st;
  const ParamMateriau p = MAT_MATERIAU_PARAM(MAT_TRAVAIL);
  loi_young = p.LOI_YOUNG;
  loi_retrait = p.LOI_RETRAIT;
  loi_fluage = p.LOI_FLUAGE;
  poids_volumique = p.POIDS_VOLUMIQUE;
  poisson = p.POISSON;
  dilatation = p.DILATATION;
  module_young = p.MODULE_YOUNG;
  temps_equivalent = p.TEMPS_EQUIVALENT;
  fc28 = p.FC28;
  fcp = p.FCP;
  lambda_thermique = p.LAMBDA_THERMIQUE;
  ciment = p.CIMENT;
  poids_volumique_sec = p.POIDS_VOLUMIQUE_SEC;
  const std::span<double> sorties[MAT_NB_TABLES_FIBRE] = {tab_param_retrait,    tab_ratio_as_sur_abeton,
                                                          tab_hygrometrie,      tab_rayon_moyen_bpel,
                                                          tab_rayon_moyen_en,   tab_eau_absorbe_bet_leger};
  static const char* const NOMS[MAT_NB_TABLES_FIBRE] = {"retrait final", "rapport acier/beton", "hygrometrie",
                                                        "rayon moyen", "rapport 2Ac/u", "eau absorbee"};
  for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k) {
    const auto& t = MAT_TABLE_FIBRE(MAT_TRAVAIL, k);
    const std::size_t n = t ? t->size() : 0;
    if (std::int32_t(n) != MAT_NB_FIBRES)
      TEXTE_MOD::ECRIRE_CONSOLE("Probleme Mat_Lect_Materiau_BD : materiau " + std::to_string(numero) + ", table " +
                                NOMS[k] + " de " + std::to_string(n) + " valeurs pour " +
                                std::to_string(MAT_NB_FIBRES) + " fibres");
    std::fill(sorties[k].begin(), sorties[k].end(), 0.0);
    if (t) std::copy_n(t->begin(), std::min(n, sorties[k].size()), sorties[k].begin());
  }
  MAT_MATERIAU_VIDER(MAT_TRAVAIL);
}

void MAT_LECT_PD_VOL_BD(std::int32_t numero, double& poids_volumique) {
  bool existe = false;
  int ier = 0;
  MAT_MATERIAU_LIRE_EN_BD(MAT_TRAVAIL, numero, existe, ier);
  if (existe && ier == MAT_OK) poids_volumique = MAT_TRAVAIL.POIDS_VOLUMIQUE;
  MAT_MATERIAU_VIDER(MAT_TRAVAIL);
}

}  // namespace MAT_LECT_MAT_MOD

void MAT_LECT_MATERIAU_BAR(int mode, std::int32_t barre, std::int32_t& num_mat, double& module_young,
                           double& poisson, double& poids_volumique, double& dilatation, double& date_activation,
                           double& age_activation, int& ier) {
  using namespace VEG_BAR_MAT_MOD;
  enum : int { BAR_NULLE = 1, SANS_MATERIAU_LECTURE = 2, SANS_MATERIAU_ECRITURE = 4 };
  if (barre == 0) {
    ier = BAR_NULLE;
    return;
  }
  auto& liste = VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
  ier = 0;
  ParamBarMat p{};
  VEG_LST_BAR_MAT_LIRE_PARAM(liste, barre, p, ier);
  if (ier != 0) return;
  if (mode == 0) {
    if (!p.DEFINI) {
      ier = SANS_MATERIAU_LECTURE;
      return;
    }
    num_mat = p.NUM_MAT;
    module_young = p.MODULE_YOUNG;
    poisson = p.POISSON;
    poids_volumique = p.POIDS_VOLUMIQUE;
    dilatation = p.DILATATION;
    date_activation = p.DATE_ACTIVATION;
    age_activation = p.AGE_ACTIVATION;
    return;
  }
  if (!p.DEFINI) {
    ier = SANS_MATERIAU_ECRITURE;
    return;
  }
  VEG_LST_BAR_MAT_FIXER_PARAM(liste, barre,
                              {.NUM_MAT = num_mat, .POIDS_VOLUMIQUE = poids_volumique, .POISSON = poisson,
                               .DILATATION = dilatation, .MODULE_YOUNG = module_young,
                               .DATE_ACTIVATION = date_activation, .AGE_ACTIVATION = age_activation});
}
