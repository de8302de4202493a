// The heat diffusion over the cells of a section mesh (see FEU_MAILLAGE_CHALEUR.hpp).
#include "FEU/FEU_MAILLAGE_CHALEUR.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

constexpr double PAS_DE_LIMITE = 1e36;

// The shortest conduction length of cell i's facets and the least resistance
// across them (both 1e36 for a cell without facets).
void LOC_LONGUEUR_RESISTANCE(const FEU_MAILLAGE_TYPE& m, std::span<const double> CONDUCT, std::int32_t i,
                             double& Lmin, double& Rmin) {
  Lmin = PAS_DE_LIMITE, Rmin = PAS_DE_LIMITE;
  const std::int32_t nf = m.NBFACETS[std::size_t(i - 1)];
  for (std::int32_t k = 1; k <= nf; ++k) {
    const std::int32_t f = std::abs(m.facette(k, i));
    const double L1 = m.distance(1, f);
    Lmin = std::min(Lmin, L1);
    if (m.cote(2, f) != 0) {
      Rmin = std::min(Rmin, L1 / CONDUCT[std::size_t(i - 1)]);
    } else {
      const double la = CONDUCT[std::size_t(m.cote(1, f) - 1)], lb = CONDUCT[std::size_t(m.cote(3, f) - 1)];
      Rmin = std::min(Rmin, (L1 * lb + la * m.distance(3, f)) / (lb * la));
    }
  }
}

// The sizes of CAPACITY then CONDUCT against the mesh: false (status 1, the
// message of the last mismatch) when one differs.
bool LOC_TAILLES_CFL(const FEU_MAILLAGE_TYPE& m, std::size_t conduct, std::size_t capacity, std::string_view qui,
                     int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::size_t n = std::size_t(std::max(m.NBMAILLES, 0));
  const std::string texte = std::string(qui) + ", la taille du tableau ne correspond pas au maillage,";
  if (capacity != n) ier = 1, LOC_MESSAGE(message, texte + "capacity");
  if (conduct != n) ier = 1, LOC_MESSAGE(message, texte + "conduct");
  return ier == FM_OK;
}

// The surface flux of an exposed facet; false when the surface temperature
// has not settled.
inline bool LOC_FLUX_SURFACE(double T, double L, double lambda, const double* e, double& flux) {
  const double Tg = e[0], hc = e[1], es = e[2], R = e[3];
  double G = lambda / L;
  if (R > 0) G = (lambda / (L * R)) / (G + 1.0 / R);
  if (es != 0) {
    const double Tgk = Tg + 273.0, Tck = T + 273.0;
    const double c = es * Tgk * Tgk * Tgk;
    const double B = (c + hc) * Tgk + G * Tck;
    double Ts = B / (c + hc + G), Ts1 = Ts, d2 = 0.0;
    for (int iteration = 1; iteration <= 40; ++iteration) {
      const double Ts3 = Ts * Ts * Ts;
      Ts1 = (3.0 * es * Ts3 * Ts + B) / (4.0 * es * Ts3 + hc + G);
      d2 = (Ts1 - Ts) * (Ts1 - Ts);
      if (d2 <= 0.001) break;
      Ts = Ts1;
    }
    flux = G * (Ts1 - 273.0 - T);
    return !(d2 > 1.0);
  }
  flux = hc >= 0 ? (Tg - T) * G * hc / (G + hc) : G * (Tg - T);
  return true;
}

constexpr std::string_view TEXTE_EXPOSITION =
    "FEU_MAILLAGE, une facette porte une exposition absente du tableau des expositions";
constexpr std::string_view TEXTE_FLUX = "LOC_getflux() : le solveur de temperature de surface ne converge pas.";

}  // namespace

void FEU_MAILLAGE_GETMAXTIMESTEPCFL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                                    std::span<const double> CAPACITY, double& dt, int& ier, std::span<char> message) {
  if (!LOC_TAILLES_CFL(MAILLAGE, CONDUCT.size(), CAPACITY.size(), "LOC_maillage_getMaxtimestepCFL", ier, message))
    return;
  double dtmin = PAS_DE_LIMITE;
  for (std::int32_t i = 1; i <= MAILLAGE.NBMAILLES; ++i) {
    double Lmin, Rmin;
    LOC_LONGUEUR_RESISTANCE(MAILLAGE, CONDUCT, i, Lmin, Rmin);
    dtmin = std::min(dtmin, CAPACITY[std::size_t(i - 1)] * 0.5 * Lmin * Rmin);
  }
  dt = 0.2 * dtmin;
}

void LOC_MAILLAGE_SETCAPACITYCFL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                                 std::span<double> CAPACITY, int& ier, std::span<char> message) {
  if (!LOC_TAILLES_CFL(MAILLAGE, CONDUCT.size(), CAPACITY.size(), "LOC_maillage_setcapacityCFL", ier, message))
    return;
  for (std::int32_t i = 1; i <= MAILLAGE.NBMAILLES; ++i) {
    double Lmin, Rmin;
    LOC_LONGUEUR_RESISTANCE(MAILLAGE, CONDUCT, i, Lmin, Rmin);
    CAPACITY[std::size_t(i - 1)] = 2.0 / (Lmin * Rmin);
  }
}

void LOC_GETFLUX(double T, double L, double lambda, std::span<const double> EXPOSITION, double& flux, int& ier,
                 std::span<char> message) {
  ier = FM_OK;
  flux = 0.0;
  if (EXPOSITION.size() < 4) return;
  if (!LOC_FLUX_SURFACE(T, L, lambda, EXPOSITION.data(), flux)) ier = 1, LOC_MESSAGE(message, TEXTE_FLUX);
}

void FEU_MAILLAGE_DIFFUSION_STEPFORWARD(const FEU_MAILLAGE_TYPE& MAILLAGE, double dt, std::span<const double> CONDUCT,
                                        std::span<const double> SOURCE, int mode,
                                        std::span<const double> EXPOSITIONS, std::span<const double> TEMPERATUREI,
                                        std::span<double> DH, int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  const std::int32_t n = m.NBMAILLES;
  const std::size_t nn = std::size_t(std::max(n, 0));
  constexpr std::string_view taille = "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage,";
  if (TEMPERATUREI.size() != nn) ier = 1, LOC_MESSAGE(message, std::string(taille) + "temperatureI");
  if (CONDUCT.size() != nn) ier = 1, LOC_MESSAGE(message, std::string(taille) + "conduct");
  if (DH.size() != nn) ier = 1, LOC_MESSAGE(message, std::string(taille) + "dH");
  if (ier != FM_OK) return;
  std::fill(DH.begin(), DH.end(), 0.0);
  // Flat views: one pass over the facets, each interior facet's heat given
  // to one side and taken from the other.
  const double* T = TEMPERATUREI.data();
  const double* lambda = CONDUCT.data();
  double* dh = DH.data();
  const std::int32_t* cote = m.FACET_MAILLE.data();
  const double* L = m.FACET_L_ECHANGE.data();
  const double* S = m.FACET_S_ENCHANGE.data();
  const bool frontieres = mode != FM_FRONTIERE_ADIABATIQUE && n >= 1;
  const std::size_t colonnes = EXPOSITIONS.size() / 4;
  for (std::int32_t f = 0; f < m.NBFACETSTOTAL; ++f) {
    const std::int32_t* c = cote + 3 * std::size_t(f);
    const double* l = L + 3 * std::size_t(f);
    const std::int32_t e = c[1];
    if (e == 0) {
      const std::int32_t a = c[0] - 1, b = c[2] - 1;
      const double la = lambda[a], lb = lambda[b];
      const double q = la * lb / (l[0] * lb + l[2] * la) * S[f] * (T[b] - T[a]);
      dh[a] += q;
      dh[b] -= q;
    } else if (frontieres) {
      const std::int32_t i = (c[0] != 0 ? c[0] : c[2]) - 1;
      if (i < 0) continue;
      if (mode == FM_FRONTIERE_NULLE) {
        dh[i] += -T[i] * lambda[i] * S[f] / l[0];
      } else if (e > 0 && std::size_t(e) > colonnes) {
        // An exposure the table does not hold: reported, never read past the table.
        ier = 1, LOC_MESSAGE(message, TEXTE_EXPOSITION);
      } else if (e > 0) {
        double phi;
        if (!LOC_FLUX_SURFACE(T[i], l[0], lambda[i], EXPOSITIONS.data() + 4 * std::size_t(e - 1), phi))
          ier = 1, LOC_MESSAGE(message, TEXTE_FLUX);
        dh[i] += S[f] * phi;
      }
    }
  }
  const bool source = SOURCE.size() == nn;
  for (std::size_t i = 0; i < nn; ++i) {
    const double A = m.GEOMPROP[6 * i];
    if (source) dh[i] += A * SOURCE[i];
    dh[i] = dh[i] / A * dt;
  }
}

// ---- steady diffusion runs ----------------------------------------------------------------

namespace {

// The march shared by both runs: `neumann` removes the weighted mean and
// measures the change between iterates.
void LOC_DIFFUSION_PERMANENTE(const FEU_MAILLAGE_TYPE& m, std::span<const double> CONDUCT,
                              std::span<const double> SOURCE, std::span<double> PHI, bool neumann,
                              std::string_view texte_echec, int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::size_t n = std::size_t(std::max(m.NBMAILLES, 0));
  std::vector<double> CAPACITY, DH, PHIPREV;
  try {
    CAPACITY.resize(n), DH.resize(n);
    if (neumann) PHIPREV.assign(PHI.begin(), PHI.end());
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  LOC_MAILLAGE_SETCAPACITYCFL(m, CONDUCT, CAPACITY, ier, message);
  if (ier != FM_OK) return;
  double dt = 0;
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(m, CONDUCT, CAPACITY, dt, ier, message);
  if (ier != FM_OK) return;
  const std::array<double, 1> EXPOSITIONS{0.0};
  const int mode = neumann ? FM_FRONTIERE_ADIABATIQUE : FM_FRONTIERE_NULLE;
  for (std::int64_t k = 1;; ++k) {
    FEU_MAILLAGE_DIFFUSION_STEPFORWARD(m, dt, CONDUCT, SOURCE, mode, EXPOSITIONS, PHI, DH, ier, message);
    if (ier != FM_OK) return;
    for (std::size_t i = 0; i < n; ++i) PHI[i] += DH[i] / CAPACITY[i];
    if (neumann) {
      double somme = 0, poids = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double w = CAPACITY[i] * m.GEOMPROP[6 * i];
        somme += w * PHI[i], poids += w;
      }
      const double M = somme / poids;
      for (std::size_t i = 0; i < n; ++i) PHI[i] -= M;
    }
    double R = 0, Q = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double A = m.GEOMPROP[6 * i];
      const double r = neumann ? (PHI[i] - PHIPREV[i]) * CAPACITY[i] * A : DH[i] * A;
      const double q = CAPACITY[i] * PHI[i] * A;
      R += r * r, Q += q * q;
    }
    R = std::sqrt(R), Q = std::sqrt(Q);
    // A field that stays nothing has settled; one that is no longer a number
    // never will.
    if (R < 1.0e-6 * Q || (R == 0 && Q == 0)) return;
    if (!std::isfinite(R) || !std::isfinite(Q) || (R > 0.01 * Q && k - 1 > 1000)) {
      ier = 1;
      return LOC_MESSAGE(message, texte_echec);
    }
    if (neumann) std::copy(PHI.begin(), PHI.end(), PHIPREV.begin());
  }
}

}  // namespace

void LOC_DIRICHLET_DIFFUSION2(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                              std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                              std::span<char> message) {
  LOC_DIFFUSION_PERMANENTE(MAILLAGE, CONDUCT, SOURCE, PHI, false,
                           "LOC_dirichlet_diffusion : d\xE9j\xE0 1000 it\xE9rations explicites, pas de converge en vue, stop",
                           ier, message);
}

void LOC_NEUMANN_DIFFUSION2(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                            std::span<const double> SOURCE, std::span<double> PHI, int& ier, std::span<char> message) {
  LOC_DIFFUSION_PERMANENTE(MAILLAGE, CONDUCT, SOURCE, PHI, true,
                           "LOC_neumann_diffusion : d\xE9j\xE0 1000 it\xE9rations explicites, pas de converge en vue, stop", ier,
                           message);
}

}  // namespace FEU_MAILLAGE_MOD
