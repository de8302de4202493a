// The extreme effects of one moving-load case at one studied object, with
// their concomitant values.
#include "Surch/SURCH_1_CALCUL_EFFORT_EXTREM.hpp"

#include <algorithm>

#include "Surch/SURCH_CALCUL_ENV_CHARGE_AL_MOD.hpp"

namespace SURCH_1_CALCUL_EFFORT_EXTREM {

namespace CV = SURCH_CALCUL_EFFETS_CONVOI_MOD;
namespace AL = SURCH_CALCUL_ENV_CHARGE_AL_MOD;
namespace EXC = SURCH_0_CALCUL_EXCENTREMENT_MOD;

CV::Camion SURCH_CAMION_EFFETS(const SURCH_CAM_MOD::SURCH_CAMION& c) {
  CV::Camion r;
  for (std::int32_t i = 0; i < c.NB_ESSIEU; ++i) {
    const auto& e = c.TAB_ESSIEUX[std::size_t(i)];
    r.X.push_back(e.ABSCISSE);
    r.P.push_back(e.POIDS);
    r.W.push_back(e.IMPACT_L);
  }
  r.longueur = c.LONG_ENCOMBREMENT;
  r.nb_cam_file = c.NB_CAMIONS_FILE;
  return r;
}

namespace {

// The line of block b for the case's load direction (FZ) and, with
// transverse positions, for the torsion of a unit offset (MX): on a grid the
// unit moment about the deck bars' axis (local rank 1); on a space frame the
// local moments of the case's unit load at the offset, per deck bar, from
// the bars' eccentricity coefficients.
void LOC_LIGNES_BLOC(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                     const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f, int b, std::span<const std::int32_t> ILOC,
                     std::span<const std::int32_t> IGLO, const EXC::Excentrements* exc, std::vector<double>& fz,
                     std::vector<double>& mx) {
  const std::size_t n = std::size_t(f.npts);
  fz.assign(n, 0.0);
  mx.assign(cas.TAB_Y_TRANS.empty() ? 0 : n, 0.0);
  const auto coef = [](const std::vector<double>& c, int k) {
    return std::size_t(k) <= c.size() ? c[std::size_t(k - 1)] : 0.0;
  };
  const auto ajouter = [&](std::vector<double>& cible, int rang, double c, std::size_t de, std::size_t a) {
    const auto col = f.colonne(b, rang);
    if (col.empty() || c == 0.0) return;
    for (std::size_t j = de; j < a; ++j) cible[j] += c * col[j];
  };
  for (int k = 1; k <= pb.ndl; ++k) {
    if (ILOC[std::size_t(k - 1)] != 0) ajouter(fz, k, coef(cas.COEFFS_DIRS_LOC, k), 0, n);
    if (IGLO[std::size_t(k - 1)] != 0) ajouter(fz, 6 + k, coef(cas.COEFFS_DIRS_GLO, k), 0, n);
  }
  if (mx.empty()) return;
  if (pb.type_pb == 220) {
    ajouter(mx, 1, coef(cas.COEFFS_DIRS_LOC, 2) + coef(cas.COEFFS_DIRS_GLO, 2), 0, n);
    return;
  }
  if (pb.type_pb != 310 || !exc || exc->vide()) return;
  const std::size_t nb = std::min(exc->EXC_Y.size(), f.TAB_DEB_PTS_BARRE.size());
  const bool locales = ILOC[0] + ILOC[1] + ILOC[2] > 0;
  for (std::size_t i = 0; i < nb; ++i) {
    // The bar's points: up to the next bar's first, the last bar to the end.
    const std::size_t de = std::size_t(std::max(f.TAB_DEB_PTS_BARRE[i] - 1, 0));
    const std::size_t a = i + 1 < nb ? std::size_t(std::max(f.TAB_DEB_PTS_BARRE[i + 1] - 1, 0)) : n;
    std::array<double, 3> m{};
    if (locales) {
      const double ey = exc->EXC_Y[i], ez = exc->EXC_Z[i];
      const double l1 = coef(cas.COEFFS_DIRS_LOC, 1), l2 = coef(cas.COEFFS_DIRS_LOC, 2),
                   l3 = coef(cas.COEFFS_DIRS_LOC, 3);
      m = {l3 * ey - l2 * ez, l1 * ez, -l1 * ey};
    }
    for (int k = 0; k < 3; ++k) {
      if (IGLO[0] > 0) m[std::size_t(k)] += coef(cas.COEFFS_DIRS_GLO, 1) * exc->M_FX[i][std::size_t(k)];
      if (IGLO[2] > 0) m[std::size_t(k)] += coef(cas.COEFFS_DIRS_GLO, 3) * exc->M_FZ[i][std::size_t(k)];
    }
    for (int k = 0; k < 3; ++k) ajouter(mx, 4 + k, m[std::size_t(k)], de, std::min(a, n));
  }
}

// The lines of a linear form of blocks.
void LOC_LIGNES_COMBINEES(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                          const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f, const Combinaison& termes,
                          std::span<const std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                          const EXC::Excentrements* exc, std::vector<double>& fz, std::vector<double>& mx) {
  const std::size_t n = std::size_t(f.npts);
  fz.assign(n, 0.0);
  mx.assign(cas.TAB_Y_TRANS.empty() ? 0 : n, 0.0);
  std::vector<double> fzb, mxb;
  for (const auto& [b, c] : termes) {
    LOC_LIGNES_BLOC(pb, cas, f, b, ILOC, IGLO, exc, fzb, mxb);
    for (std::size_t j = 0; j < fz.size(); ++j) fz[j] += c * fzb[j];
    for (std::size_t j = 0; j < mx.size() && j < mxb.size(); ++j) mx[j] += c * mxb[j];
  }
}

// The block of component R with selector C (0 when the run does not compute it).
int LOC_BLOC(const Probleme& pb, int R, int C) {
  const int n = pb.ndl, d = pb.dim;
  if (R >= 1 && R <= n) return C;
  if (R >= n + 2 * d - 1 && R <= 2 * n + 2 * d - 2) return n + C;
  return 0;
}

}  // namespace

void SURCH_CALCUL_EFFORT_EXTREM(const Probleme& pb, const SURCH_SURCHG_MOD::T_SURCHG& cas,
                                const CV::Camion* camion, const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION* nc, int pivot,
                                std::span<const std::int32_t> etudes,
                                const LI_CALCUL_LI_PRINCIPALES_MOD::T_FAMILLE_LI& f,
                                std::span<const std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                                std::vector<double>& resu_min, std::vector<double>& resu_max, int& ier,
                                const EXC::Excentrements* exc, std::span<const Combinaison> combinaisons) {
  ier = EXT_OK;
  const int nb_etudes = int(std::count_if(etudes.begin(), etudes.end(), [](std::int32_t c) { return c != 0; }));
  resu_min.assign(std::size_t(nb_etudes), 0.0);
  resu_max.assign(std::size_t(nb_etudes), 0.0);
  const bool convoi = cas.TYPE_SURCH >= 1 && cas.TYPE_SURCH <= 3;
  if ((convoi && !camion) || (!convoi && !nc)) {
    ier = EXT_COMPOSANTE;
    return;
  }
  const std::span<const double> S(f.TAB_S.data(), std::size_t(f.npts));
  const bool torsion = !cas.TAB_Y_TRANS.empty();
  // The transverse rule and the coefficient per number of files.
  int mode = cas.SU_MODE_TRANS;
  std::vector<double> c_trans = cas.COEFFS_TRANS_RF;
  if (c_trans.empty()) {
    c_trans = {1.0};
    mode = 0;
  }
  const int nb_files = cas.SU_NB_FILES;
  std::vector<double> c_files(std::size_t(std::max(nb_files, 1)));
  for (std::size_t k = 0; k < c_files.size(); ++k) c_files[k] = c_trans[std::min(k, c_trans.size() - 1)];
  const double w = cas.SU_POND;
  const bool concomitants = pivot > 0;

  CV::Extremes ext;     // the pivot's trucks (convoys)
  AL::Enveloppe env;    // the pivot's zones (distributed loads)
  std::vector<double> fz, mx;
  double largeur = 7.0;
  if (!convoi && torsion) {
    largeur = 0;
    for (const double l : cas.TAB_LARG_VOIE) largeur += l;
  }
  for (int passe = 1; passe <= (concomitants ? 2 : 1); ++passe) {
    int P = 0;
    for (int R = 1; R <= int(etudes.size()); ++R) {
      const int C = etudes[std::size_t(R - 1)];
      if (C == 0) continue;
      ++P;
      if (concomitants && ((passe == 1) != (R == pivot))) continue;
      const int b = LOC_BLOC(pb, R, C);
      if (b != 0) {
        LOC_LIGNES_BLOC(pb, cas, f, b, ILOC, IGLO, exc, fz, mx);
      } else if (std::size_t(R) <= combinaisons.size()) {
        LOC_LIGNES_COMBINEES(pb, cas, f, combinaisons[std::size_t(R - 1)], ILOC, IGLO, exc, fz, mx);
      } else {
        ier = EXT_COMPOSANTE;
        continue;
      }
      double emax = 0, emin = 0;
      if (passe == 1) {
        int st = 0;
        if (convoi) {
          CV::SURCH_CALCUL_EFFETS_CONVOI(concomitants, cas.TYPE_SURCH, cas.TAB_Y_TRANS, S, fz, mx, cas.PAS_CONV,
                                         nb_files, mode, c_files, *camion, ext, st);
          if (st != 0) {
            ier = EXT_CONVOI;
            continue;
          }
          emax = ext.effet_max, emin = ext.effet_min;
        } else {
          AL::SURCH_CALCUL_ENV_CHARGE_AL(largeur, cas.TAB_Y_TRANS, cas.TAB_LARG_VOIE, S, fz, mx, c_trans,
                                         cas.SU_CODE, nc->TAB_COUPLE_XD, cas.SEUIL, env, st);
          if (st != 0) {
            ier = EXT_ZONES;
            continue;
          }
          emax = env.effet_max, emin = env.effet_min;
        }
      } else if (convoi) {
        emax = CV::SURCH_CALCUL_EFFORTS_CONCO_B(S, fz, mx, torsion, ext.pos_max, *camion);
        emin = CV::SURCH_CALCUL_EFFORTS_CONCO_B(S, fz, mx, torsion, ext.pos_min, *camion);
      } else {
        emax = AL::SURCH_CALCUL_EFFORTS_CONCO_AL(S, fz, mx, torsion, env.zones_max, env.n_files_max);
        emin = AL::SURCH_CALCUL_EFFORTS_CONCO_AL(S, fz, mx, torsion, env.zones_min, env.n_files_min);
      }
      resu_max[std::size_t(P - 1)] = w * emax;
      resu_min[std::size_t(P - 1)] = w * emin;
    }
    if (ier != EXT_OK) return;
  }
}

}  // namespace SURCH_1_CALCUL_EFFORT_EXTREM
