// The time-history results writer: envelope, definitions, record, pivots,
// nodes, supports, bars, write.
//
// Choices: a bar pivot 20 + k beyond the listed definitions is refused like
// one naming a definition while none exists (message 2038 showing k); when
// the generalised-stress definitions cannot be listed because their owner is
// not in the program, the record carries none.
#include "BD/BD_ECRITURE_RESULTS_CHARG2_MOD.hpp"

#include <algorithm>
#include <new>
#include <vector>

#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/LOC_ETUDE_BARRES_ENV_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace BD_ECRITURE_RESULTS_CHARG2_MOD {

namespace {

namespace R = QOR_RESU_RESULTATS;
using BD_VOISINS_RESULTATS_MOD::DefinitionContrG;
using BD_VOISINS_RESULTATS_MOD::VOISINS;

std::int32_t TH_NUM(const std::vector<std::int32_t>& v, std::int32_t i) {
  return std::size_t(i) <= v.size() ? v[std::size_t(i - 1)] : 0;
}
bool TH_ACTIF(const std::vector<bool>& v, std::int32_t i) { return std::size_t(i) <= v.size() && v[std::size_t(i - 1)]; }

// The definitions stored under "+Cont_Gen", in listing order, read until the
// first that is missing (the later ones stay empty).
int TH_DEFINITIONS(std::vector<std::int32_t>& numeros, std::vector<DefinitionContrG>& defs) {
  numeros.clear();
  defs.clear();
  int ier = 0;
  VOISINS().QOR_CTRG_RECHERCHE_EN_BD(numeros, ier);
  if (ier != 0) return ier;
  defs.resize(numeros.size());
  for (std::size_t k = 0; k < numeros.size(); ++k) {
    bool trouve = false;
    VOISINS().QOR_CTRG_LIRE_EN_BD(numeros[k], defs[k], trouve, ier);
    if (ier != 0) return ier;
    if (!trouve) {
      defs[k] = DefinitionContrG{};
      break;
    }
  }
  return TH_OK;
}

// The position codes of a study section: forces 1..NDL, stresses 1..S,
// displacements 1..NDL, pressures 1..S, then 21.. the generalised stresses.
std::vector<std::int32_t> TH_ETUDES_TOUT(int ndl, int s, int ncg) {
  std::vector<std::int32_t> t;
  for (int n : {ndl, s, ndl, s})
    for (int c = 1; c <= n; ++c) t.push_back(c);
  for (int k = 1; k <= ncg; ++k) t.push_back(20 + k);
  return t;
}

// Nodes (displacement envelope), supports (reaction envelope) and bar numbers.
void TH_OBJETS(R::RESU_STR& r, const BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire& env, int ndl,
               const std::vector<std::int32_t>& noeuds_appuis, std::int32_t N, std::int32_t S, std::int32_t B) {
  auto v = R::RESU_POINTEURS_GENERAUX(r);
  auto signe = [](std::int32_t num, bool actif) { return actif ? num : -num; };
  const auto& dva = env.dva_env;
  for (std::int32_t i = 1; i <= N; ++i) {
    const bool actif = TH_ACTIF(PRS_MOD::PRS_LST_ACTIF_NOEUD, i);
    v.nums_ext_neds[std::size_t(i - 1)] = signe(TH_NUM(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, i), actif);
    (*v.actif_neds)[std::size_t(i - 1)] = actif;
    // Minima first, then maxima, of the displacements over the steps.
    for (int k = 1; k <= ndl; ++k) {
      const std::int32_t ligne = (i - 1) * ndl + k;
      const bool lu = ligne <= dva.n1 && dva.n2 >= 1 && dva.n3 >= 2;
      v.depla_neds(k, i) = lu ? dva(ligne, 1, 2) : 0.0;
      v.depla_neds(ndl + k, i) = lu ? dva(ligne, 1, 1) : 0.0;
    }
  }
  const auto& reac = env.reac_env;
  for (std::int32_t i = 1; i <= S; ++i) {
    const bool actif = TH_ACTIF(PRS_MOD::PRS_LST_ACTIF_APPUI, i);
    v.nums_ext_apps[std::size_t(i - 1)] = signe(TH_NUM(PRS_MOD::PRS_LST_NUM_EXT_APPUI, i), actif);
    (*v.actif_apps)[std::size_t(i - 1)] = actif;
    v.neds_int_apps[std::size_t(i - 1)] = noeuds_appuis[std::size_t(i - 1)];
    // Minima (column 2) first, then maxima (column 1); inactive supports too.
    for (int k = 1; k <= ndl; ++k) {
      const std::int32_t ligne = (i - 1) * ndl + k;
      const bool lu = ligne <= reac.n1 && reac.n2 >= 2;
      v.reacs_apps(k, i) = lu ? reac(ligne, 2) : 0.0;
      v.reacs_apps(ndl + k, i) = lu ? reac(ligne, 1) : 0.0;
    }
  }
  for (std::int32_t i = 1; i <= B; ++i) {
    const bool actif = TH_ACTIF(PRS_MOD::PRS_LST_ACTIF_BAR, i);
    v.nums_ext_bars[std::size_t(i - 1)] = signe(TH_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, i), actif);
    (*v.actif_bars)[std::size_t(i - 1)] = actif;
  }
}

int TH_ECRIRE(int type, std::int32_t numero, VUES::VueV WB, VUES::VueK KB) {
  if (type != R::RES_HISTOIRE) return TH_ABSENT;
  BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire env;
  bool trouve = false;
  int ier = 0;
  VOISINS().TIM_GEN_ENV_LIRE_EN_BD(numero, env, trouve, ier);
  if (ier != 0) return ier;
  if (!trouve) return TH_ABSENT;

  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  const int ndl = R::RESU_NDL_TYPE_PB(d.type_pb), dim = ndl == 6 ? 3 : 2, s = 2 * dim - 2;
  const std::int32_t N = std::max(d.nb_noeuds, 0), S = std::max(d.nb_appuis, 0), B = std::max(d.nb_barres, 0);
  std::vector<std::int32_t> numeros;
  std::vector<DefinitionContrG> defs;
  ier = TH_DEFINITIONS(numeros, defs);
  if (ier != 0) return ier;
  const std::vector<std::int32_t> etudes_tout = TH_ETUDES_TOUT(ndl, s, std::int32_t(defs.size()));
  std::vector<R::CONTR_G_STR> contr_g(defs.size());
  for (std::size_t k = 0; k < defs.size(); ++k) R::RESU_FIXER_CONTR_G(numeros[k], defs[k].titre, contr_g[k]);
  // Internal node of each support, elastic or rigid (0 when not defined).
  std::vector<std::int32_t> noeuds_appuis(static_cast<std::size_t>(S));
  std::vector<int> dirs(std::size_t(std::max(ndl, 1)));
  for (std::int32_t i = 1; i <= S; ++i) {
    int noeud = 0, code = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_APPUI_RIGID(0, i, noeud, dirs, KB, code);
    noeuds_appuis[std::size_t(i - 1)] = noeud;
  }

  R::RESU_STR r;
  R::RESU_NOUVEAU(d.type_pb, 2, N, S, B, r, ier);
  if (ier != 0) return ier;
  if (!env.titre.empty()) R::RESU_FIXER_TITRE(env.titre, r);
  R::RESU_FIXER_TAB_CONTR_G(contr_g, r);
  std::array<std::int32_t, 3> codes{};
  const bool grille = d.type_pb == QOR_TYPE_PB::PB_GRILLE;
  env.pivots[1] = LOC_PIVOT_APPUI_COMPACT(env.pivots[1], ndl, grille);
  env.pivots[2] = LOC_PIVOT_BARRE_COMPACT(env.pivots[2], ndl, s, grille);
  LOC_TRAITER_PIVOTS(env.pivots, ndl, dim, numeros, codes, ier);
  if (ier != 0) return ier;
  const std::int32_t n30 = R::RESU_NBRE_TABS_30(std::int32_t(etudes_tout.size()));
  R::RESU_MAJ_PROLOGUE(r, n30, true, codes[0], codes[1], codes[2]);
  TH_OBJETS(r, env, ndl, noeuds_appuis, N, S, B);

  std::int32_t nb_se = 0, nb_tabs = 0;
  LOC_ETUDE_BARRES_ENV_MOD::LOC_ETUDE_BARRES_ENV(type, numero, r, defs, etudes_tout, env.pivots, nb_se, nb_tabs, WB,
                                                  KB, ier);
  if (ier != 0) return ier;
  R::RESU_ECRIRE_BD(R::RES_HISTOIRE, numero, r, ier);
  if (ier != 0) {
    if (ier == R::RESU_NON_FINI) return TH_ECRITURE;  // said by the record's writer
    QORERR_MOD::QORERR_SIGNALER(2012, ier == R::RESU_REFUS_ECRITURE ? numero : 1, ier);
    return TH_ECRITURE;
  }
  return TH_OK;
}

}  // namespace

void LOC_TRAITER_PIVOTS(const std::array<std::int32_t, 3>& pivots, int ndl, int dim,
                        std::span<const std::int32_t> definitions, std::array<std::int32_t, 3>& codes, int& ier) {
  ier = TH_OK;
  const int s = 2 * dim - 2;
  codes[0] = 0;
  codes[1] = pivots[1] > 0 ? pivots[1] + 1 : pivots[1];
  std::int32_t p = pivots[2];
  if (p >= 1 && p <= 20 && p > ndl) {
    if (p <= ndl + s)
      p = p - ndl + 6;
    else if (p <= 2 * ndl + s)
      p = p - ndl - s + 10;
    else
      p = p - 2 * ndl - s + 16;
  } else if (p > 20) {
    const std::int32_t k = p - 20;
    if (std::size_t(k) > definitions.size()) {
      QORERR_MOD::QORERR_SIGNALER(2038, 1, k);
      ier = TH_ABSENT;
      return;
    }
    p = definitions[std::size_t(k - 1)] + 20;
  }
  codes[2] = p > 0 ? p + 1 : p;
}

std::int32_t LOC_PIVOT_APPUI_COMPACT(std::int32_t p, int ndl, bool grille) {
  if (p <= 0 || ndl == 6) return p;
  if (p > 6) return 0;
  static constexpr std::int32_t PLAN[6] = {1, 2, 0, 0, 0, 3}, GRILLE[6] = {0, 0, 2, 1, 3, 0};
  return grille ? GRILLE[p - 1] : PLAN[p - 1];
}

std::int32_t LOC_PIVOT_BARRE_COMPACT(std::int32_t P, int ndl, int s, bool grille) {
  if (P <= 0 || P > 20 || ndl == 6) return P;
  std::int32_t c = 0;
  if (P <= 6) return LOC_PIVOT_APPUI_COMPACT(P, ndl, grille);
  if (P <= 6 + s) return ndl + (P - 6);
  if (P >= 11 && P <= 16) return (c = LOC_PIVOT_APPUI_COMPACT(P - 10, ndl, grille)) > 0 ? ndl + s + c : 0;
  if (P >= 17 && P <= 16 + s) return 2 * ndl + s + (P - 16);
  return 0;
}

void BD_ECRITURE_RESULTS_CHARG_2(int type, std::int32_t numero, VUES::VueV WB, VUES::VueK KB, int& ier) {
  try {
    ier = TH_ECRIRE(type, numero, WB, KB);
  } catch (const std::bad_alloc&) {
    QORERR_MOD::QORERR_SIGNALER(2100, 1, 0);
    ier = TH_ALLOCATION;
  }
}

}  // namespace BD_ECRITURE_RESULTS_CHARG2_MOD
