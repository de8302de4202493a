// The storage of a moving-load run: one results record of kind 6 per case.
#include "Surch/SURCH_0_ECRIT_RESU_SE_BD_MOD.hpp"

#include <algorithm>

#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace SURCH_0_ECRIT_RESU_SE_BD_MOD {

namespace R = QOR_RESU_RESULTATS;

namespace {

std::int32_t LOC_NUM(const std::vector<std::int32_t>& t, int i) {
  return i >= 1 && std::size_t(i) <= t.size() ? t[std::size_t(i - 1)] : i;
}
bool LOC_ACTIF(const std::vector<bool>& t, int i) { return i >= 1 && std::size_t(i) <= t.size() && t[std::size_t(i - 1)]; }

}  // namespace

std::int32_t LOC_OPTION_PIVOT_BARRE(std::int32_t p, int ndl, int dim, std::span<const std::int32_t> nums_cont_gen) {
  std::int32_t r = p;
  // A generalised stress is named by its definition's number.
  if (r > 20 && std::size_t(r - 20) <= nums_cont_gen.size()) r = nums_cont_gen[std::size_t(r - 21)] + 20;
  const int b = 2 * dim - 2;
  if (r >= 1 && r <= 20 && r > ndl) {
    if (r <= ndl + b) r = r - ndl + 6;
    else if (r <= 2 * ndl + b) r = r - ndl - b + 10;
    else r = r - 2 * ndl - b + 16;
  }
  return r > 0 ? r + 1 : r;
}

void SURCH_0_ECRIT_RESU_SE_BD(const SURCH_0_EXECUTION_SURCHARGE_MOD::Resultats& r,
                              const SURCH_LECTURE_SURCH_QOR_MOD::Lecture& l, int type_pb, int& ier) {
  ier = ECR_OK;
  const int ndl = r.ndl;
  const int nn = std::max(MDL_MODELE_MOD::MDL_NB_NOEUD, 0);
  const std::size_t ncas = std::size_t(r.ncas);
  R::RESU_STR rec;
  std::vector<std::int32_t> nums;
  for (const auto& c : r.contr_g) nums.push_back(c.NUM_EXT_CONTR_G);
  for (std::size_t V = 0; V < ncas; ++V) {
    if (!l.ok[V] || (V < r.refuses.size() && r.refuses[V])) continue;
    const auto& cas = l.cas[V];
    int e = 0;
    R::RESU_NOUVEAU(type_pb, 2, nn, r.nsup, r.nbar, rec, e);
    if (e != 0) {
      QORERR_MOD::QORERR_SIGNALER(2012, 1, 1);
      ier = ECR_ECHEC;
      break;
    }
    R::RESU_FIXER_TITRE(cas.TITRE, rec);
    R::RESU_FIXER_TAB_CONTR_G(r.contr_g, rec);
    const std::int32_t p2 = cas.PIVOTS[1];
    R::RESU_MAJ_PROLOGUE(rec, r.ncode, false, 0, p2 > 0 ? p2 + 1 : p2, LOC_OPTION_PIVOT_BARRE(cas.PIVOTS[2], ndl, r.dim, nums));
    R::VuesGenerales v = R::RESU_POINTEURS_GENERAUX(rec);
    for (int i = 1; i <= nn; ++i) {
      const bool actif = LOC_ACTIF(PRS_MOD::PRS_LST_ACTIF_NOEUD, i);
      const std::int32_t num = LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, i);
      v.nums_ext_neds[std::size_t(i - 1)] = actif ? num : -num;
      (*v.actif_neds)[std::size_t(i - 1)] = actif;
    }
    for (int j = 1; j <= r.nsup; ++j) {
      const bool actif = LOC_ACTIF(PRS_MOD::PRS_LST_ACTIF_APPUI, j);
      const std::int32_t num = LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_APPUI, j);
      v.nums_ext_apps[std::size_t(j - 1)] = actif ? num : -num;
      (*v.actif_apps)[std::size_t(j - 1)] = actif;
      v.neds_int_apps[std::size_t(j - 1)] = r.noeuds_appuis.empty() ? 0 : r.noeuds_appuis[std::size_t(j - 1)];
      const double* bloc = &r.appuis[(std::size_t(j - 1) * ncas + V) * std::size_t(2 * ndl)];
      for (int k = 1; k <= 2 * ndl; ++k) v.reacs_apps(k, j) = bloc[k - 1];
    }
    for (int b = 1; b <= r.nbar; ++b) {
      v.nums_ext_bars[std::size_t(b - 1)] = LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, b);
      (*v.actif_bars)[std::size_t(b - 1)] = LOC_ACTIF(PRS_MOD::PRS_LST_ACTIF_BAR, b);
    }
    // The sections, bar by bar.
    int barre = 0, se = 0;
    for (const auto& s : r.sections) {
      if (s.barre != barre) {
        barre = s.barre;
        se = 0;
        R::RESU_ALLOC_RES_BAR(rec, barre, r.nb_sections_barre[std::size_t(barre - 1)]);
      }
      R::RESU_POINTER_SE(rec, ++se);
      const bool valide = s.drapeaux[V] >= 0;
      R::RESU_ALLOC_RES_SE(rec, s.x, valide ? s.nval : 0, r.ncode);
      R::VuesSection vs = R::RESU_POINTEURS_RES_SE(rec);
      if (!valide) continue;
      std::copy(s.codage.begin(), s.codage.end(), vs.codage.begin());
      const double* val = &s.valeurs[V * std::size_t(2 * s.nval)];
      std::copy(val, val + s.nval, vs.premier.begin());
      std::copy(val + s.nval, val + 2 * s.nval, vs.second.begin());
    }
    R::RESU_ECRIRE_BD(R::RES_SURCHARGE, cas.NUM_EXT, rec, e, QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 2);
    if (e != 0) {
      if (e != R::RESU_NON_FINI) QORERR_MOD::QORERR_SIGNALER(2012, e == R::RESU_REFUS_ECRITURE ? cas.NUM_EXT : 1, e);
      ier = ECR_ECHEC;
      break;
    }
  }
  R::RESU_VIDER(rec);
}

}  // namespace SURCH_0_ECRIT_RESU_SE_BD_MOD
