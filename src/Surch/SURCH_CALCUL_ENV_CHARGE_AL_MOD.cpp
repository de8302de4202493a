// The envelope of a distributed load on an influence line, its density
// laws and its concomitant value.
#include "Surch/SURCH_CALCUL_ENV_CHARGE_AL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Dormel/TRQ_BCR_BANDES.hpp"
#include "Dormel/UTI_LI.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"

namespace SURCH_CALCUL_ENV_CHARGE_AL_MOD {

double LOC_DENSITE_SU_CODE(int code, std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples, double W, double L) {
  const double AL = 0.23 + 36.0 / (L + 12.0);
  switch (code) {
    case 34: return 0.15;
    case 35: return AL;
    case 36: return 0.35 + 320000.0 / (L * L * L + 60.0 * L * L + 225000.0);
    case 37: return 0.4 - 0.0002 * L;
    case 38: return AL / (20.0 + 0.0035 * W * L);
    case 39: return (0.4 - 0.0002 * L) / (20.0 + 0.0035 * W * L);
    case 40: return 0.2 + 15.0 / (L + 50.0);
    case 47: case 49: return 5.0;
    case 48: return 3.0;
    case 50: return std::clamp(2.0 + 120.0 / (L + 30.0), 2.5, 5.0);
    default: break;
  }
  if (couples.empty()) return 0.0;
  if (L <= couples.front().X) return couples.front().D;
  for (std::size_t i = 1; i < couples.size(); ++i) {
    if (L <= couples[i].X) {
      const double h = couples[i].X - couples[i - 1].X;
      if (h <= 0) return couples[i].D;
      return couples[i - 1].D + (L - couples[i - 1].X) / h * (couples[i].D - couples[i - 1].D);
    }
  }
  return couples.back().D;
}

namespace {

// A real with three decimals, without blanks.
std::string LOC_FIXE(double x) {
  const std::string t = FMT_FORTRAN_MOD::FMT_F(x, 16, 3);
  return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

struct Zone {
  double x0 = 0, x1 = 0, aire = 0;
};

// The choice of the zones of one sign (areas counted positive): effect,
// density and the zones chosen.
struct Choix {
  double effet = 0, densite = 0;
  std::vector<Zone> zones;
};

// A law that never rises with the loaded length: every coded law; a law of
// couples when its densities never rise.
bool LOC_LOI_NON_CROISSANTE(int code, std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples) {
  if ((code >= 34 && code <= 40) || (code >= 47 && code <= 50)) return true;
  for (std::size_t i = 1; i < couples.size(); ++i)
    if (couples[i].D > couples[i - 1].D) return false;
  return true;
}

// The zones of one sign loaded for the extreme: the one choice of loaded
// zones of both paths (TRQ_BCR_BANDES). False when the choice cannot be made.
bool LOC_CHOISIR(int code, double W, std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples,
                 const std::vector<Zone>& z, Choix& c) {
  c = Choix{};
  std::vector<double> longueurs, aires;
  for (const Zone& x : z) longueurs.push_back(x.x1 - x.x0), aires.push_back(x.aire);
  TRQ_BCR_BANDES::TRQ_T_CHOIX_ZONES r;
  const auto q = [&](double L) { return LOC_DENSITE_SU_CODE(code, couples, W, L); };
  if (!TRQ_BCR_BANDES::BCR_CHOISIR_ZONES(q, LOC_LOI_NON_CROISSANTE(code, couples), longueurs, aires, r)) return false;
  c.effet = r.EFFET;
  c.densite = r.DENSITE;
  for (const int i : r.ZONES) c.zones.push_back(z[std::size_t(i)]);
  return true;
}

// The zones of each sign of one line, above the threshold band.
bool LOC_DECOUPER(std::span<const double> S, std::span<const double> v, double seuil, std::vector<Zone>& pos,
                  std::vector<Zone>& neg) {
  const std::size_t n = std::min(S.size(), v.size());
  double t = 0;
  if (seuil > 0) {
    for (std::size_t k = 0; k < n; ++k) t = std::max(t, std::abs(v[k]));
    t *= seuil;
  }
  const auto classe = [t](double y) { return y > t ? 1 : y < -t ? -1 : 0; };
  int c = n > 0 ? classe(v[0]) : 0;
  Zone z;
  if (c != 0) z.x0 = S[0];
  double A = 0;
  const auto fermer = [&](double x1) {
    z.x1 = x1;
    z.aire = c > 0 ? A : -A;
    (c > 0 ? pos : neg).push_back(z);
  };
  for (std::size_t i = 0; i + 1 < n;) {
    const int c2 = classe(v[i + 1]);
    const double ds = S[i + 1] - S[i];
    if (c2 == c) {
      if (c != 0) A += ds * 0.5 * (v[i] + v[i + 1]);
      ++i;
    } else if (c == 0) {
      const double niveau = c2 * t;
      const double x0 = v[i + 1] != v[i] ? S[i] + ds * (niveau - v[i]) / (v[i + 1] - v[i]) : S[i];
      z = Zone{};
      z.x0 = x0;
      A = (niveau + v[i + 1]) * 0.5 * (S[i + 1] - x0);
      c = c2;
      ++i;
    } else {
      const double niveau = c * t;
      const double x1 = v[i + 1] != v[i] ? S[i] + (niveau - v[i]) * ds / (v[i + 1] - v[i]) : S[i];
      A += (niveau + v[i]) * 0.5 * (x1 - S[i]);
      fermer(x1);
      c = 0;
      A = 0;
      // The same segment again: a zone of the other sign may open in it.
    }
    if (pos.size() > std::size_t(GLB_MAX_ZONES) || neg.size() > std::size_t(GLB_MAX_ZONES)) return false;
  }
  if (c != 0 && n > 0) fermer(S[n - 1]);
  return pos.size() <= std::size_t(GLB_MAX_ZONES) && neg.size() <= std::size_t(GLB_MAX_ZONES);
}

// The extremes of one line: maximum and minimum records (effect, density, zones).
bool LOC_CALCUL_AL(double W, std::span<const double> S, std::span<const double> v, int code,
                   std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples, double seuil, ZONE_AL_STR& zmax,
                   ZONE_AL_STR& zmin) {
  std::vector<Zone> pos, neg;
  if (!LOC_DECOUPER(S, v, seuil, pos, neg)) return false;
  Choix a, b;
  if (!LOC_CHOISIR(code, W, couples, pos, a) || !LOC_CHOISIR(code, W, couples, neg, b)) return false;
  zmax = ZONE_AL_STR{a.effet, a.densite, 0.0, {}, {}};
  zmin = ZONE_AL_STR{-b.effet, b.densite, 0.0, {}, {}};
  for (const Zone& z : a.zones) zmax.X_DEBUT.push_back(z.x0), zmax.X_FIN.push_back(z.x1);
  for (const Zone& z : b.zones) zmin.X_DEBUT.push_back(z.x0), zmin.X_FIN.push_back(z.x1);
  return true;
}

}  // namespace

void SURCH_CALCUL_ENV_CHARGE_AL(double largeur, std::span<const double> y_trans, std::span<const double> larg_voies,
                                std::span<const double> S, std::span<const double> LI_FZ,
                                std::span<const double> LI_MX, std::span<const double> coeffs, int code,
                                std::span<const SURCH_ALG_MOD::SURCH_COUPLE_XD> couples, double seuil, Enveloppe& r,
                                int& ier) {
  ier = ENV_OK;
  r = Enveloppe{};
  const std::size_t nb_y = y_trans.size();
  if (S.empty() || (nb_y > 0 && coeffs.empty())) return;
  if (nb_y == 0) {
    r.zones_max.resize(1);
    r.zones_min.resize(1);
    if (!LOC_CALCUL_AL(largeur, S, LI_FZ, code, couples, seuil, r.zones_max[0], r.zones_min[0])) {
      ier = ENV_TROP_DE_ZONES;
      r = Enveloppe{};
      return;
    }
    r.effet_max = r.zones_max[0].EFFET;
    r.effet_min = r.zones_min[0].EFFET;
    r.n_files_max = r.n_files_min = 1;
    return;
  }
  r.zones_max.resize(nb_y);
  r.zones_min.resize(nb_y);
  std::vector<double> ligne(std::min(S.size(), LI_FZ.size()));
  for (std::size_t i = 0; i < nb_y; ++i) {
    for (std::size_t k = 0; k < ligne.size(); ++k)
      ligne[k] = LI_FZ[k] + (k < LI_MX.size() ? y_trans[i] * LI_MX[k] : 0.0);
    ZONE_AL_STR& a = r.zones_max[i];
    ZONE_AL_STR& b = r.zones_min[i];
    if (!LOC_CALCUL_AL(largeur, S, ligne, code, couples, seuil, a, b)) {
      ier = ENV_TROP_DE_ZONES;
      r = Enveloppe{};
      return;
    }
    const double l = i < larg_voies.size() ? larg_voies[i] : 0.0;
    a.EFFET *= l, a.DENSITE *= l, a.Y_TRANS = y_trans[i];
    b.EFFET *= l, b.DENSITE *= l, b.Y_TRANS = y_trans[i];
  }
  // The most favourable lanes first; equal effects keep the lane order.
  std::stable_sort(r.zones_max.begin(), r.zones_max.end(),
                   [](const ZONE_AL_STR& a, const ZONE_AL_STR& b) { return a.EFFET > b.EFFET; });
  std::stable_sort(r.zones_min.begin(), r.zones_min.end(),
                   [](const ZONE_AL_STR& a, const ZONE_AL_STR& b) { return a.EFFET < b.EFFET; });
  const std::size_t nv = coeffs.size();
  const auto c = [&](std::size_t k) { return coeffs[std::min(k, nv) - 1]; };
  double smax = 0, smin = 0;
  for (std::size_t k = 1; k <= nb_y; ++k) {
    smax += r.zones_max[k - 1].EFFET;
    smin += r.zones_min[k - 1].EFFET;
    if (c(k) * smax > r.effet_max) r.effet_max = c(k) * smax, r.n_files_max = int(k);
    if (c(k) * smin < r.effet_min) r.effet_min = c(k) * smin, r.n_files_min = int(k);
  }
  const double cmax = c(std::size_t(std::max(r.n_files_max, 1))), cmin = c(std::size_t(std::max(r.n_files_min, 1)));
  for (auto& z : r.zones_max) z.DENSITE *= cmax;
  for (auto& z : r.zones_min) z.DENSITE *= cmin;
}

double SURCH_CALCUL_EFFORTS_CONCO_AL(std::span<const double> S, std::span<const double> LI_FZ,
                                     std::span<const double> LI_MX, bool avec_torsion,
                                     std::span<const ZONE_AL_STR> zones, int n) {
  double v = 0;
  for (int i = 0; i < n && std::size_t(i) < zones.size(); ++i) {
    const ZONE_AL_STR& z = zones[std::size_t(i)];
    for (std::size_t k = 0; k < z.X_DEBUT.size(); ++k) {
      double a = UTI_LI::UTI_LI_INTEGRALE(S, LI_FZ, z.X_DEBUT[k], z.X_FIN[k]);
      if (avec_torsion) a += z.Y_TRANS * UTI_LI::UTI_LI_INTEGRALE(S, LI_MX, z.X_DEBUT[k], z.X_FIN[k]);
      v += z.DENSITE * a;
    }
  }
  return v;
}

std::vector<std::string> SURCH_LIGNES_ZONES(std::span<const double> S, std::span<const double> LI_FZ,
                                            std::span<const double> LI_MX, bool avec_torsion,
                                            std::span<const ZONE_AL_STR> zones, int n,
                                            std::optional<double> facteur) {
  namespace F = FMT_FORTRAN_MOD;
  // Zones per line of the listing.
  constexpr std::size_t ZONES_LIGNE = 6;
  std::vector<std::string> l;
  for (int i = 0; i < n && std::size_t(i) < zones.size(); ++i) {
    const ZONE_AL_STR& z = zones[std::size_t(i)];
    if (z.X_DEBUT.empty()) continue;
    std::string e = "charge repartie : voie " + F::FMT_I(i + 1, 2);
    if (avec_torsion) e += "  axe y =" + F::FMT_F(z.Y_TRANS, 9, 3);
    if (facteur) e += "  coefficient" + F::FMT_F(*facteur, 8, 3);
    e += "  densite" + F::FMT_F(z.DENSITE, 12, 5) + "  effet" +
         F::FMT_F(facteur.value_or(1.0) *
                      SURCH_CALCUL_EFFORTS_CONCO_AL(S, LI_FZ, LI_MX, avec_torsion, std::span(&z, 1), 1),
                  12, 3);
    l.push_back(std::move(e));
    double longueur = 0;
    for (std::size_t k = 0; k < z.X_DEBUT.size() && k < z.X_FIN.size(); ++k) longueur += z.X_FIN[k] - z.X_DEBUT[k];
    std::string t = "    zones chargees : longueur chargee" + F::FMT_F(longueur, 10, 3) + " :";
    for (std::size_t k = 0; k < z.X_DEBUT.size() && k < z.X_FIN.size(); ++k) {
      if (k > 0 && k % ZONES_LIGNE == 0) {
        l.push_back(std::move(t));
        t = "     ";
      }
      t += " [" + LOC_FIXE(z.X_DEBUT[k]) + ", " + LOC_FIXE(z.X_FIN[k]) + "]";
    }
    l.push_back(std::move(t));
  }
  if (l.empty()) l.emplace_back("aucune voie chargee");
  return l;
}

}  // namespace SURCH_CALCUL_ENV_CHARGE_AL_MOD
