// The reading of the moving-load cases of a run: working records, trucks,
// non-truck loads, loaded zones, transverse positions and pivots.
#include "Surch/SURCH_LECTURE_SURCH_QOR_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_ALG_MOD.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"

namespace SURCH_LECTURE_SURCH_QOR_MOD {

namespace {

using SURCH_SURCHG_MOD::T_SURCHG;

// Messages of the reading.
enum : int {
  MSG_NB_VOIES = 3001,
  MSG_ZONE_TRANS = 3002,
  MSG_SURCHARGE = 3004,
  MSG_ZONE = 3005,
  MSG_CONVOI = 3006,
  MSG_ALG = 3007,
  MSG_CHARGE_NON_PLACEE = 3021,
};
// The excess of a file's width over its zone's that the lanes' placement
// still keeps (m).
constexpr double LARGEUR_TOLERANCE = 0.002;
enum : int {
  VAR_ABSENTE = 2,
  VAR_MAL_DEFINIE = 4,
  VAR_BT_CLASSE_3 = 5,
  VAR_TROP_LARGE = 6,
  VAR_PLUSIEURS_ZONES = 7,
  VAR_PIVOT = 11,
};

// ---- standard convoys ----------------------------------------------------------------------
struct Essieu {
  double x, p, w;
};
struct Convoi {
  int nb_file;
  double longueur, largeur;
  std::vector<Essieu> essieux;
};

// Codes 19 to 28: axles built by steps from the front.
struct ConvoiPas {
  int nb;
  std::vector<double> poids;  // the last one repeats
  std::vector<double> pas;    // idem; 0.2 stands for half the impact length
  double porte_a_faux, largeur;
};

Convoi LOC_CONVOI_PAS(const ConvoiPas& c) {
  constexpr double impact = 0.4;
  Convoi r{1, 0.0, c.largeur, {}};
  double x = 0;
  for (int k = 0; k < c.nb; ++k) {
    const double pas = c.pas[std::min(std::size_t(k), c.pas.size() - 1)];
    x += pas == 0.2 ? 0.5 * impact : pas;
    r.essieux.push_back({x, c.poids[std::min(std::size_t(k), c.poids.size() - 1)], impact});
  }
  r.longueur = x + c.porte_a_faux;
  return r;
}

// The truck of standard code 1 to 32 (tonnes, metres).
Convoi LOC_CONVOI_STANDARD(int code) {
  const std::vector<Essieu> bc = {{2.25, 6.0, 0.2}, {6.75, 12.0, 0.25}, {8.25, 12.0, 0.25}};
  switch (code) {
    case 1: case 2: return {2, 10.5, 2.5, bc};
    case 3: return {1, 10.5, 2.5, bc};
    case 4: return {1, 1.35, 3.0, {{0.0, 16.0, 0.25}, {1.35, 16.0, 0.25}}};
    case 5: return {10, 35.4, 3.65, {{2.45, 72.0, 4.9}}};
    case 6: return {10, 36.6, 4.3, {{3.05, 110.0, 6.1}}};
    case 7: return {1, 1.5, 3.5, {{0.0, 22.0, 0.12}, {1.5, 22.0, 0.12}}};
    case 8: return {1, 1.8, 4.0, {{0.0, 33.0, 0.15}, {1.8, 33.0, 0.15}}};
    case 9: return {1, 16.075, 3.2, {{0.0, 6.0, 0.37}, {2.75, 12.0, 0.37}, {4.1, 12.0, 0.37}, {12.2, 64.0, 7.75}}};
    case 10: return {1, 14.575, 3.2, {{0.0, 7.0, 0.37}, {2.75, 12.75, 0.37}, {4.1, 12.75, 0.37}, {10.7, 87.5, 7.75}}};
    case 11: return {1, 21.7, 3.2, {{10.85, 245.0, 21.7}}};
    case 12: return {1, 17.05, 5.15, {{8.525, 250.0, 17.05}}};
    case 13: return {1, 33.3, 5.15, {{4.65, 125.0, 9.3}, {28.65, 125.0, 9.3}}};
    case 14: return {1, 31.0, 3.2, {{15.5, 350.0, 31.0}}};
    case 15: return {1, 26.35, 5.15, {{13.175, 400.0, 26.35}}};
    case 16: return {1, 36.4, 5.15, {{6.2, 188.0, 12.4}, {30.2, 188.0, 12.4}}};
    case 17: return {1, 13.5, 4.0, {{3.0, 700.0, 0.6}, {10.5, 500.0, 0.6}}};
    case 18: return {1, 15.5, 4.0, {{3.0, 750.0, 0.6}, {12.5, 750.0, 0.6}}};
    case 19: return LOC_CONVOI_PAS({4, {12.0}, {4.5, 1.65, 2.03, 1.65}, 2.0, 2.75});
    case 20: return LOC_CONVOI_PAS({6, {12.0}, {0.2, 1.35}, 0.2, 2.65});
    case 21: return LOC_CONVOI_PAS({6, {12.0}, {4.5, 1.75, 2.2, 1.75, 2.2, 1.75}, 2.5, 3.0});
    case 22: return LOC_CONVOI_PAS({7, {6.0, 9.0, 9.0, 12.0}, {1.3, 3.2, 1.35, 4.5, 1.35}, 2.5, 3.2});
    case 23: return LOC_CONVOI_PAS({7, {10.0, 12.0}, {0.2, 1.35}, 0.2, 2.65});
    case 24: return LOC_CONVOI_PAS({8, {11.75}, {4.5, 1.6, 2.8, 1.6, 1.6, 2.8, 1.6, 1.6}, 3.0, 3.0});
    case 25: return LOC_CONVOI_PAS({8, {10.0, 12.0}, {1.3, 3.2, 1.35, 5.05, 1.35}, 2.5, 3.2});
    case 26: return LOC_CONVOI_PAS({10, {12.0}, {0.2, 1.35}, 0.2, 2.65});
    case 27: return LOC_CONVOI_PAS({9, {12.0}, {4.5, 1.6, 1.6, 2.8, 1.6, 1.6, 2.8, 1.6, 1.6}, 3.0, 3.0});
    case 28: return LOC_CONVOI_PAS({10, {12.0}, {1.3, 3.2, 1.35, 5.07, 1.35}, 2.5, 3.2});
    case 29: return {1, 5.5 + 19.0 + 5.5, 3.3, {{5.5, 140.0, 11.0}, {24.5, 140.0, 11.0}}};
    case 30: return {1, 7.5 + 33.0 + 7.5, 3.3, {{7.5, 200.0, 15.0}, {40.5, 200.0, 15.0}}};
    case 31: return {10, 40.0, 3.6, {{4.25, 70.0, 3.5}}};
    case 32: return {10, 60.0, 3.8, {{4.75, 100.0, 4.5}}};
    default: return {0, 0.0, 0.0, {}};
  }
}

// The single-precision constant of the exceptional convoys' width rule.
constexpr double MARGE_ZONE = double(0.6f);

void LOC_FIXER_CAMION(SURCH_CAM_MOD::SURCH_CAMION& camion, std::int32_t code, const Convoi& c) {
  SURCH_CAM_MOD::SURCH_CAM_VIDER(camion);
  const std::int32_t nb = c.nb_file;
  SURCH_CAM_MOD::SURCH_CAM_FIXER_PARAM(camion, &code, nullptr, &nb, &c.longueur, &c.largeur);
  std::int32_t numero = 0;
  for (const Essieu& a : c.essieux) {
    SURCH_ESSIEU_MOD::SURCH_ESSIEU e;
    e.NUM_ESSIEU = ++numero;
    e.ABSCISSE = a.x;
    e.POIDS = a.p;
    e.IMPACT_L = a.w;
    bool ok = true;
    SURCH_CAM_MOD::SURCH_CAM_AJOUTER_ESSIEU(camion, e, ok);
  }
}

// Transverse coefficients of the French rules by bridge class (index 1..3,
// else 0).
int LOC_CLASSE(std::int32_t classe) { return classe >= 1 && classe <= 3 ? classe : 0; }

}  // namespace

bool LOC_FIXER_CONVOI_NORMALISE(std::int32_t numero, std::int32_t code, std::int32_t classe, T_SURCHG& e,
                                SURCH_CAM_MOD::SURCH_CAMION& camion, std::span<const double> largeurs_zones,
                                const Structure& s) {
  const int k = LOC_CLASSE(classe);
  if (code == 4 && k == 3) {
    QORERR_MOD::QORERR_SIGNALER(MSG_SURCHARGE, VAR_BT_CLASSE_3, numero);
    return false;
  }
  const Convoi c = LOC_CONVOI_STANDARD(code);
  if (c.essieux.empty()) return false;
  LOC_FIXER_CAMION(camion, code, c);
  e.SU_CODE = code;
  switch (code) {
    case 1: {
      static const std::vector<double> bc[4] = {{1.0}, {1.2, 1.1, 0.95, 0.8, 0.7}, {1.0, 1.0}, {1.0, 0.8}};
      e.COEFFS_TRANS_RF = bc[k];
      e.SU_MODE_TRANS = 2;
      e.SU_NB_FILES = k == 2 || k == 3 ? 2 : -1;
      break;
    }
    case 2:
      e.COEFFS_TRANS_RF.assign(5, 1.0);
      e.SU_MODE_TRANS = 2;
      e.SU_NB_FILES = -1;
      break;
    case 3:
      e.COEFFS_TRANS_RF.clear();
      e.SU_NB_FILES = 1;
      break;
    case 4:
      e.COEFFS_TRANS_RF = {k == 2 ? 0.9 : 1.0};
      e.SU_MODE_TRANS = 2;
      e.SU_NB_FILES = 2;
      break;
    case 18:
      e.COEFFS_TRANS_RF.clear();
      e.SU_MODE_TRANS = 2;
      e.SU_NB_FILES = 1;
      break;
    default:
      e.COEFFS_TRANS_RF.clear();
      e.SU_NB_FILES = 1;
      break;
  }
  if (code == 3) {
    // Braking: a force along the bars' local x (none in a grid).
    SURCH_SURCHG_MOD::SURCH_SURCHG_FIXER_X_LOC(e, s.type_pb == QOR_TYPE_PB::PB_GRILLE ? 0.0 : 1.0, s.ndl);
  } else {
    SURCH_SURCHG_MOD::SURCH_SURCHG_FIXER_VERTICALE(e, -1.0, s.type_pb, s.ndl);
  }
  if (code < 9) return true;
  // Exceptional convoys: one zone at a time, as wide as their footprint at least.
  const auto& zones = e.TAB_NUM_INT_ZONE_CHARGE;
  if (zones.size() > 1) {
    QORERR_MOD::QORERR_SIGNALER(MSG_SURCHARGE, VAR_PLUSIEURS_ZONES, numero);
    return false;
  }
  if (zones.size() == 1 && zones[0] > 0 && std::size_t(zones[0]) <= largeurs_zones.size()) {
    const double w = largeurs_zones[std::size_t(zones[0] - 1)];
    double b = camion.LARG_ENCOMBREMENT;
    bool ok = true;
    if (b > w) {
      QORERR_MOD::QORERR_SIGNALER(MSG_SURCHARGE, VAR_TROP_LARGE, numero);
      ok = false;
    }
    b = std::max(b, w - MARGE_ZONE);
    SURCH_CAM_MOD::SURCH_CAM_FIXER_PARAM(camion, nullptr, nullptr, nullptr, nullptr, &b);
    return ok;
  }
  return true;
}

void LOC_FIXER_NON_CAMION_NORMALISE(std::int32_t code, std::int32_t classe, T_SURCHG& e,
                                    SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION& nc, const Structure& s) {
  if (code < 34 || code > 54) return;
  const int k = LOC_CLASSE(classe);
  static const std::vector<double> al[4] = {{1.0}, {1.0, 1.0, 0.9, 0.75, 0.7}, {1.0, 0.9, 0.0}, {0.9, 0.8, 0.0}};
  static const double v0[4] = {0.0, 3.5, 3.0, 2.75};
  double V0 = 0.0;
  e.COEFFS_TRANS_RF = {1.0};
  if (code == 35 || code == 38) {
    e.COEFFS_TRANS_RF = al[k];
    V0 = v0[k];
  } else if (code == 37 || code == 39) {
    V0 = v0[k];
  }
  e.SU_CODE = code;
  e.SU_MODE_TRANS = 2;
  if (code == 38 || code == 39)
    SURCH_SURCHG_MOD::SURCH_SURCHG_FIXER_X_LOC(
        e, s.type_pb == QOR_TYPE_PB::PB_GRILLE ? 0.0 : code == 38 ? 1.0 : -1.0, s.ndl);
  else
    SURCH_SURCHG_MOD::SURCH_SURCHG_FIXER_VERTICALE(e, -1.0, s.type_pb, s.ndl);
  SURCH_NCM_NOCAM_MOD::SURCH_NCM_NOCAM_FIXER_PARAM(nc, nullptr, &V0, &code);
}

std::vector<std::int32_t> LOC_GERER_ZONES_CHARGEES(std::span<const std::int32_t> zones_tablier,
                                                   std::span<const std::int32_t> zones_chargees,
                                                   std::int32_t& non_defini) {
  non_defini = 0;
  const std::size_t nd = zones_tablier.size();
  std::vector<char> libre(nd, 1);
  std::vector<std::int32_t> r;
  r.reserve(zones_chargees.size());
  for (const std::int32_t m : zones_chargees) {
    // The free deck zone whose number is closest (the first on ties).
    std::size_t meilleure = nd;
    std::int64_t ecart = std::numeric_limits<std::int64_t>::max();
    for (std::size_t n = 0; n < nd; ++n) {
      if (!libre[n]) continue;
      const std::int64_t d = std::abs(std::int64_t(zones_tablier[n]) - m);
      if (d < ecart) ecart = d, meilleure = n;
    }
    if (meilleure < nd && zones_tablier[meilleure] == m) {
      libre[meilleure] = 0;
      r.push_back(std::int32_t(meilleure + 1));
    } else {
      if (meilleure < nd) libre[meilleure] = 0;
      r.push_back(0);
      non_defini = m;
    }
  }
  std::sort(r.begin(), r.end());
  return r;
}

std::int32_t LOC_CALCUL_Y_TRANS_POND(std::int32_t numero, const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier,
                                     double largeur, T_SURCHG& e, const Structure& s) {
  const bool repartie = e.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_REPARTIE;
  const auto& zones = e.TAB_NUM_INT_ZONE_CHARGE;
  const std::int32_t nd = tablier.NB_ZONES;
  e.TAB_Y_TRANS.clear();
  e.TAB_LARG_VOIE.clear();
  const int K = int(e.COEFFS_TRANS_RF.size());
  // The coefficient check: warning 3001 when more lanes are placed than the
  // last non-zero coefficient allows.
  const auto verifier = [&](int L) {
    if (e.SU_MODE_TRANS <= 0 || K <= 0) return;
    int k = 0;
    for (int i = 0; i < K; ++i)
      if (e.COEFFS_TRANS_RF[std::size_t(i)] != 0.0) k = i + 1;
    if (k < K && L > k) QORERR_MOD::QORERR_SIGNALER(MSG_NB_VOIES, numero, k);
  };
  bool aucune = zones.empty() || nd == 0;
  if (!aucune) aucune = std::all_of(zones.begin(), zones.end(), [](std::int32_t z) { return z <= 0; });
  if (aucune) {
    // The text is chosen by the status, the case number printed.
    QORERR_MOD::QORERR_SIGNALER(MSG_ZONE_TRANS, numero, repartie ? 3 : 2);
    e.SU_NB_FILES = 1;
    verifier(1);
    return 0;
  }
  const bool plan = s.type_pb == QOR_TYPE_PB::PB_PLAN;
  int i_fin = 0;
  bool centre = false;
  if (plan) {
    i_fin = repartie ? 1 : 0;
    centre = repartie || largeur == 0.0;
  } else if (repartie) {
    i_fin = 1;
    centre = true;
  } else {
    i_fin = 2;
    centre = largeur == 0.0;
    if (centre) QORERR_MOD::QORERR_SIGNALER(MSG_ZONE_TRANS, numero, 1);
  }
  const int m = e.SU_NB_FILES;
  std::vector<double> y_trans, l_voies;
  int L = 0, c = 0, P = 0;
  for (int passe = 0; passe <= std::max(i_fin, 0); ++passe) {
    if (passe > 0 && passe > i_fin) break;
    const double sgn = passe == 2 ? -1.0 : 1.0;
    L = c = 0;
    std::vector<std::int32_t> ordre(zones.begin(), zones.end());
    if (passe == 2) std::reverse(ordre.begin(), ordre.end());
    for (const std::int32_t z : ordre) {
      if (z <= 0 || z > nd) continue;
      const auto& zt = tablier.TAB_ZONES[std::size_t(z - 1)];
      const int n = zt.NB_VOIE_RF;
      const double wz = zt.LARGEUR;
      const double pas = centre ? (n > 0 ? wz / n : wz) : largeur;
      const double larg_voie = largeur > 0 ? largeur : (n > 0 ? wz / n : wz);
      double y = zt.Y_AXE - sgn * 0.5 * (wz - pas);
      const double limite = sgn * y + (wz + 0.002 - pas);
      for (int k = 1; k <= n; ++k) {
        if (sgn * y > limite) break;
        if (m >= 1 && L >= m) break;
        ++L, ++c;
        if (passe == 1) y_trans[std::size_t(c - 1)] = y;
        if (passe == 2) y_trans[std::size_t(P - c)] = y;
        if (passe == 1 && repartie) l_voies[std::size_t(c - 1)] = larg_voie;
        if (passe == 0) l_voies.push_back(larg_voie);  // the widths of the lanes, also for the plane factor
        y += sgn * pas;
      }
      if (m >= 1 && L >= m) break;
    }
    if (passe == 0) {
      P = c * (i_fin == 2 ? 2 : i_fin == 1 ? 1 : 0);
      y_trans.assign(std::size_t(P), 0.0);
      if (i_fin == 1) l_voies.assign(std::size_t(P), 0.0);
      if (i_fin == 0) break;
    }
  }
  verifier(L);
  if (plan) {
    // No transverse direction: the case's weighting takes the factor of the
    // lanes that fit and of the case's coefficients.
    const auto coef = [&](int k) {
      if (K == 0) return 1.0;
      return e.COEFFS_TRANS_RF[std::size_t(std::min(k, K) - 1)];
    };
    double F = 0.0;
    if (repartie) {
      std::vector<double> lv = l_voies;
      lv.resize(std::size_t(L), 0.0);
      std::sort(lv.begin(), lv.end(), std::greater<>());
      double S = 0.0;
      for (int k = 1; k <= L; ++k) {
        S += lv[std::size_t(k - 1)];
        if (e.SU_MODE_TRANS == 1) F = std::max(F, F + lv[std::size_t(k - 1)] * coef(k));
        else if (e.SU_MODE_TRANS == 2) F = std::max(F, coef(k) * S);
        else F = S;
      }
    } else {
      for (int k = 1; k <= L; ++k) {
        if (e.SU_MODE_TRANS == 1) F = std::max(F, F + coef(k));
        else if (e.SU_MODE_TRANS == 2) F = std::max(F, k * coef(k));
        else F = L;
      }
    }
    e.SU_POND *= F;
    e.SU_FACTEUR_PLAN = F;
    e.SU_NB_FILES = 1;
    return 0;
  }
  e.SU_NB_FILES = L;
  e.TAB_Y_TRANS = y_trans;
  if (repartie) e.TAB_LARG_VOIE = l_voies;
  return P;
}

bool LOC_ZONES_DU_CONVOI(std::int32_t numero, const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, double largeur,
                         T_SURCHG& e) {
  if (largeur <= 0) return true;  // convoys centred on the lanes' axes
  const std::int32_t nd = tablier.NB_ZONES;
  std::vector<std::int32_t> gardees;
  bool etroite = false;
  for (const std::int32_t z : e.TAB_NUM_INT_ZONE_CHARGE) {
    if (z <= 0 || z > nd) {
      gardees.push_back(z);
      continue;
    }
    const auto& zt = tablier.TAB_ZONES[std::size_t(z - 1)];
    // The lanes' placement keeps a file whose width exceeds the zone's by 2 mm at most.
    if (largeur <= zt.LARGEUR + LARGEUR_TOLERANCE) {
      gardees.push_back(z);
      continue;
    }
    etroite = true;
    char texte[160];
    std::snprintf(texte, sizeof texte, "%s de largeur %.3f m plus large que la zone %d (%.3f m) : non place",
                  e.SU_CODE == SURCH_0_MOD::CODE_CONVOI_UTILISATEUR ? ("convoi " + std::to_string(e.SU_NUM_GEN)).c_str()
                                                       : ("convoi de code " + std::to_string(e.SU_CODE)).c_str(),
                  largeur, int(zt.NUM_ZONE), zt.LARGEUR);
    QORERR_MOD::QORERR_SIGNALER(MSG_CHARGE_NON_PLACEE, numero, 0, texte);
  }
  if (!etroite) return true;
  e.TAB_NUM_INT_ZONE_CHARGE = gardees;
  return std::any_of(gardees.begin(), gardees.end(), [nd](std::int32_t z) { return z > 0 && z <= nd; });
}

std::int32_t LOC_PIVOT_BARRE(std::int32_t p, const Structure& s, std::span<const std::int32_t> lst_cont_gen) {
  const int ndl = s.ndl, b = 2 * s.dim - 2;
  if (p <= 6) return std::max(p, 0);
  if (p <= 10) return p - 6 + ndl;
  if (p <= 16) return p - 10 + ndl + b;
  if (p <= 20) return p - 16 + 2 * ndl + b;
  const auto it = std::find(lst_cont_gen.begin(), lst_cont_gen.end(), p - 20);
  if (it == lst_cont_gen.end()) return -1;
  return 20 + std::int32_t(it - lst_cont_gen.begin()) + 1;
}

namespace {

// The direction tables of a user convoy or law: a load given without any
// direction is taken as vertical, downwards (zeros would load nothing).
void LOC_DIRECTIONS(T_SURCHG& e, bool est_loc, bool est_glo, const std::array<double, 6>& loc,
                    const std::array<double, 6>& glo, const Structure& s) {
  if (!est_loc && !est_glo) return SURCH_SURCHG_MOD::SURCH_SURCHG_FIXER_VERTICALE(e, -1.0, s.type_pb, s.ndl);
  e.COEFFS_DIRS_LOC.assign(std::size_t(s.ndl), 0.0);
  e.COEFFS_DIRS_GLO.assign(std::size_t(s.ndl), 0.0);
  for (int k = 0; k < s.ndl; ++k) {
    if (est_loc) e.COEFFS_DIRS_LOC[std::size_t(k)] = loc[std::size_t(k)];
    if (est_glo) e.COEFFS_DIRS_GLO[std::size_t(k)] = glo[std::size_t(k)];
  }
}

// A user convoy (code 33): its truck and the entry's rules. Status 200 after
// message 3006 when it is not stored, 2 on a failed read.
void LOC_FIXER_CONVOI_GENERALISE(std::int32_t numero, T_SURCHG& e, SURCH_CAM_MOD::SURCH_CAMION& camion,
                                 const Structure& s, int& ier) {
  SURCH_CONV_MOD::SURCH_CONVOI c;
  bool existe = false;
  SURCH_CONV_MOD::SURCH_CONV_LIRE_EN_BD(c, e.SU_NUM_GEN, existe, ier);
  if (ier != 0) {
    ier = LEC_BD;
    return;
  }
  if (!existe) {
    int v = e.SU_NUM_GEN;
    QORERR_MOD::QORERR(MSG_CONVOI, numero, v);
    ier = LEC_CONVOI_ABSENT;
    return;
  }
  SURCH_CAM_MOD::SURCH_CAM_VIDER(camion);
  const std::int32_t code = e.SU_CODE;
  SURCH_CAM_MOD::SURCH_CAM_FIXER_PARAM(camion, &code, nullptr, &c.NB_CAMIONS_FILE, &c.LONG_ENCOMBREMENT,
                                       &c.LARG_ENCOMBREMENT);
  for (std::int32_t i = 1; i <= c.NB_ESSIEU; ++i) {
    SURCH_ESSIEU_MOD::SURCH_ESSIEU a;
    SURCH_CONV_MOD::SURCH_CONV_LIRE_ESSIEU(c, a, i);
    a.NUM_ESSIEU = i;
    bool ok = true;
    SURCH_CAM_MOD::SURCH_CAM_AJOUTER_ESSIEU(camion, a, ok);
  }
  e.COEFFS_TRANS_RF = c.COEFFS_TRANS_RF;
  e.SU_MODE_TRANS = 2;
  e.SU_NB_FILES = c.NB_VOIES_CHARGEES_MAX;
  LOC_DIRECTIONS(e, c.EST_DIR_LOC, c.EST_DIR_GLO, c.COEFFS_DIRS_LOC, c.COEFFS_DIRS_GLO, s);
}

// A generalised distributed load (code 55 re-coded 56 or 57). False after
// message 3007 when it is not stored; ier 2 on a failed read.
bool LOC_FIXER_AL_GENERALISEE(std::int32_t numero, T_SURCHG& e, SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION& nc,
                              const Structure& s, int& ier) {
  SURCH_ALG_MOD::SURCH_ALG a;
  bool existe = false;
  SURCH_ALG_MOD::SURCH_ALG_LIRE_EN_BD(a, e.SU_NUM_GEN, existe, ier);
  if (ier != 0) {
    ier = LEC_BD;
    return false;
  }
  if (!existe) {
    int v = e.SU_NUM_GEN;
    QORERR_MOD::QORERR(MSG_ALG, numero, v);
    return false;
  }
  std::int32_t nb = 0;
  SURCH_ALG_MOD::SURCH_ALG_TAB_COUPLE_XD(a, nb);
  std::vector<SURCH_ALG_MOD::SURCH_COUPLE_XD> couples(std::size_t(std::max(nb, 0)));
  SURCH_ALG_MOD::SURCH_ALG_TAB_COUPLE_XD(a, nb, couples);
  const double v0 = SURCH_ALG_MOD::SURCH_ALG_LIRE_V0(a);
  e.SU_MODE_TRANS = 2;
  e.COEFFS_TRANS_RF = a.TAB_COEFF_TRANS_RF.empty() ? std::vector<double>{1.0} : a.TAB_COEFF_TRANS_RF;
  LOC_DIRECTIONS(e, a.EST_DIR_LOC, a.EST_DIR_GLO, a.TAB_COEFF_DIR_LOC, a.TAB_COEFF_DIR_GLO, s);
  const std::int32_t code = SURCH_NCM_NOCAM_MOD::SURCH_NCM_NOCAM_CODE_ALG(couples);
  SURCH_NCM_NOCAM_MOD::SURCH_NCM_NOCAM_FIXER_PARAM(nc, nullptr, &v0, &code);
  SURCH_NCM_NOCAM_MOD::SURCH_NCM_NOCAM_FIXER_TAB_COUPLE_XD(nc, couples);
  e.SU_CODE = code;
  return true;
}

}  // namespace

void SURCH_LECTURE_SURCH_QOR(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, std::span<const std::int32_t> numeros,
                             const Structure& s, std::span<const std::int32_t> lst_cont_gen, Lecture& l, int& ier) {
  ier = LEC_OK;
  const std::size_t n = numeros.size();
  l = Lecture{};
  l.cas.assign(n, T_SURCHG{});
  l.ok.assign(n, 0);
  std::int32_t classe = 0;
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_PARAM(tablier, nullptr, &classe, nullptr, nullptr);
  std::vector<std::int32_t> nums_zones;
  std::vector<double> largeurs;
  for (std::int32_t z = 0; z < tablier.NB_ZONES; ++z) {
    nums_zones.push_back(tablier.TAB_ZONES[std::size_t(z)].NUM_ZONE);
    largeurs.push_back(tablier.TAB_ZONES[std::size_t(z)].LARGEUR);
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t numero = numeros[i];
    T_SURCHG& e = l.cas[i];
    e.NUM_EXT = numero;
    SURCH_0_MOD::SURCH_0_STR c;
    bool existe = false;
    int st = 0;
    SURCH_0_MOD::SURCH_0_LIRE_EN_BD(c, numero, existe, st);
    if (st != 0) {
      ier = LEC_BD;
      return;
    }
    if (!existe) {
      QORERR_MOD::QORERR_SIGNALER(MSG_SURCHARGE, VAR_ABSENTE, numero);
      ier = LEC_CAS_ABSENT;
      return;
    }
    e.TITRE = c.TITRE;
    SURCH_DORMEL_QORSI_MOD::QORSI_SIGNALER_NON_LUE(numero);
    if (c.TYPE_PROBLEME != s.type_pb) {
      QORERR_MOD::QORERR_SIGNALER(MSG_SURCHARGE, VAR_MAL_DEFINIE, numero);
      continue;
    }
    e.PIVOTS = {c.COMPOSANTE_DEPLACEMENT, c.COMPOSANTE_REACTION, c.CODE_EFFET_BARRE};
    std::int32_t non_defini = 0;
    e.TAB_NUM_INT_ZONE_CHARGE = LOC_GERER_ZONES_CHARGEES(nums_zones, c.TAB_ZONE, non_defini);
    if (non_defini != 0) {
      int v = non_defini;
      QORERR_MOD::QORERR(MSG_ZONE, numero, v);
    }
    e.SU_POND = e.SU_POND_DORMEL = c.PONDERATION;
    e.TYPE_SURCH = c.SENS_DEPLACEMENT;
    e.SENS_EUROCODE = SURCH_0_MOD::SURCH_0_SENS_EUROCODE(c);
    e.SU_CODE = c.CODE_SURCHARGE;
    e.SU_NUM_GEN = c.NUM_CHARGE_UTILISATEUR;
    bool ok = true;
    if (SURCH_SURCHG_MOD::SURCH_GENRE_CONVOI(e.TYPE_SURCH)) {
      l.camions.emplace_back();
      e.NUM_INT = std::int32_t(l.camions.size());
      e.PAS_CONV = c.PAS_DEPLACEMENT;
      auto& camion = l.camions.back();
      const std::int32_t rang = std::int32_t(i + 1);
      SURCH_CAM_MOD::SURCH_CAM_FIXER_PARAM(camion, nullptr, &rang, nullptr, nullptr, nullptr);
      if (e.SU_CODE >= SURCH_0_MOD::CODE_CONVOI_MIN && e.SU_CODE <= SURCH_0_MOD::CODE_CONVOI_MAX) {
        ok = LOC_FIXER_CONVOI_NORMALISE(numero, e.SU_CODE, classe, e, camion, largeurs, s);
      } else if (e.SU_CODE == SURCH_0_MOD::CODE_CONVOI_UTILISATEUR) {
        LOC_FIXER_CONVOI_GENERALISE(numero, e, camion, s, ier);
        if (ier != 0) return;
      } else {
        ok = false;
      }
      if (ok) {
        SURCH_CAM_MOD::SURCH_CAM_FIXER_PARAM(camion, nullptr, &rang, nullptr, nullptr, nullptr);
        double larg = 0;
        SURCH_CAM_MOD::SURCH_CAM_LIRE_PARAM(camion, nullptr, nullptr, nullptr, nullptr, &larg);
        ok = LOC_ZONES_DU_CONVOI(numero, tablier, larg, e);
      }
      if (ok) {
        double larg = 0;
        SURCH_CAM_MOD::SURCH_CAM_LIRE_PARAM(camion, nullptr, nullptr, nullptr, nullptr, &larg);
        const std::int32_t p = LOC_CALCUL_Y_TRANS_POND(numero, tablier, larg, e, s);
        l.nb_y_trans_max = std::max(l.nb_y_trans_max, p);
      }
    } else if (e.TYPE_SURCH == SURCH_SURCHG_MOD::GENRE_REPARTIE) {
      l.non_camions.emplace_back();
      e.NUM_INT = std::int32_t(l.non_camions.size());
      e.SEUIL = c.SEUIL_ZONES;
      auto& nc = l.non_camions.back();
      const std::int32_t rang = std::int32_t(i + 1);
      SURCH_NCM_NOCAM_MOD::SURCH_NCM_NOCAM_FIXER_PARAM(nc, &rang, nullptr, nullptr);
      if (e.SU_CODE >= SURCH_0_MOD::CODE_REPARTIE_MIN && e.SU_CODE <= SURCH_0_MOD::CODE_REPARTIE_MAX) {
        LOC_FIXER_NON_CAMION_NORMALISE(e.SU_CODE, classe, e, nc, s);
      } else {
        ok = LOC_FIXER_AL_GENERALISEE(numero, e, nc, s, ier);
        if (ier != 0) return;
      }
      if (ok) {
        // Lanes are placed without limit; V0 takes the place of the width.
        e.SU_NB_FILES = -1;
        const std::int32_t p = LOC_CALCUL_Y_TRANS_POND(numero, tablier, nc.V0, e, s);
        l.nb_y_trans_max = std::max(l.nb_y_trans_max, p);
      }
    } else {
      ok = false;
    }
    if (!ok) continue;
    for (int k = 0; k < s.ndl && k < 6; ++k) {
      if (std::size_t(k) < e.COEFFS_DIRS_LOC.size() && e.COEFFS_DIRS_LOC[std::size_t(k)] != 0.0) l.ILOC[std::size_t(k)] = 1;
      if (std::size_t(k) < e.COEFFS_DIRS_GLO.size() && e.COEFFS_DIRS_GLO[std::size_t(k)] != 0.0) l.IGLO[std::size_t(k)] = 1;
    }
    // The bar pivot in the packed numbering.
    const std::int32_t p = LOC_PIVOT_BARRE(e.PIVOTS[2], s, lst_cont_gen);
    if (p < 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_SURCHARGE, VAR_PIVOT, numero);
      continue;
    }
    e.PIVOTS[2] = p;
    l.ok[i] = 1;
  }
}

}  // namespace SURCH_LECTURE_SURCH_QOR_MOD
