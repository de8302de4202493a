// SP5_CQC_EFFETS_SPECTRE_MOD: the modal combination (see the header).
#include "Dynamique/SP5_CQC_EFFETS_SPECTRE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_ROT_APPUI_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace SP5_CQC_EFFETS_SPECTRE_MOD {

namespace {

using SP2_SPECTRE_COMB_MOD::SP2_CQC;
using SP2_SPECTRE_COMB_MOD::SP2_SOMME;
using SP2_SPECTRE_COMB_MOD::SP2_SRSS;

void LOC_IDENTITE(std::size_t n, std::vector<double>& rho) {
  rho.assign(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) rho[i * n + i] = 1.0;
}

// Fills rho with f(i, j) for the 1-based modes.
template <class F>
void LOC_REMPLIR(std::size_t n, std::vector<double>& rho, F f) {
  rho.assign(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) rho[i * n + j] = f(int(i + 1), int(j + 1));
}

// Turns every support row of a mode's reaction table (support, component)
// into the support's axes. A support without axes of its own is left as it
// is.
void LOC_TOURNER_REACTIONS(std::vector<double>& v, std::int32_t nb_appuis, std::int32_t ndl, const Noyau& k) {
  const int type_pb = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.type_pb;
  std::vector<double> ligne(static_cast<std::size_t>(ndl));
  for (std::int32_t s = 1; s <= nb_appuis; ++s) {
    for (std::int32_t c = 0; c < ndl; ++c) ligne[std::size_t(c)] = v[std::size_t(s - 1 + c * nb_appuis)];
    int e = 0;
    MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(type_pb, s, ligne, k.KB, k.WB, e);
    if (e != 0) continue;
    for (std::int32_t c = 0; c < ndl; ++c) v[std::size_t(s - 1 + c * nb_appuis)] = ligne[std::size_t(c)];
  }
}

// Blocks of elements a slice of the pool's threads combines, from this
// size of table on (the tables of a 20,000-node deck hold 120,000 to
// 290,000 values).
constexpr std::size_t SP5_BLOCS_TRANCHE = 16, SP5_TAILLE_FILS = 65536;

// SP5_COMBINER on the modes' tables given by their first elements.
void LOC_COMBINER(int regle, std::span<const double> rho, std::span<const double* const> modes, std::size_t taille,
                  std::vector<double>& R) {
  const std::size_t n = modes.size();
  R.assign(taille, 0.0);
  if (regle == SP2_SOMME) {
    for (const double* V : modes)
      for (std::size_t e = 0; e < taille; ++e) R[e] += V[e];
    return;
  }
  if (regle != SP2_CQC && regle != SP2_SRSS) return;
  // R^2 = sum_i rho_ii V_i^2 + sum_{i<j} (rho_ij + rho_ji) V_i V_j, by blocks
  // of elements: the block of every mode stays in the cache while the pairs
  // go over it, instead of reading two whole tables per pair of modes. Each
  // element's sum is taken in the same order whatever thread takes its block.
  const bool cqc = regle == SP2_CQC;
  const auto bloc = [&](std::size_t e0) {
    const std::size_t m = std::min(SP5_BLOC_ELEMENTS, taille - e0);
    double* r = R.data() + e0;
    for (std::size_t i = 0; i < n; ++i) {
      const double* Vi = modes[i] + e0;
      const double rii = cqc ? rho[i * n + i] : 1.0;
      for (std::size_t e = 0; e < m; ++e) r[e] += rii * Vi[e] * Vi[e];
      if (!cqc) continue;
      for (std::size_t j = i + 1; j < n; ++j) {
        const double rij = rho[i * n + j] + rho[j * n + i];
        if (rij == 0.0) continue;
        const double* Vj = modes[j] + e0;
        for (std::size_t e = 0; e < m; ++e) r[e] += rij * Vi[e] * Vj[e];
      }
    }
    for (std::size_t e = 0; e < m; ++e) r[e] = std::sqrt(std::max(r[e], 0.0));
  };
  const std::size_t nb_blocs = (taille + SP5_BLOC_ELEMENTS - 1) / SP5_BLOC_ELEMENTS;
  const std::size_t nb_tranches = (nb_blocs + SP5_BLOCS_TRANCHE - 1) / SP5_BLOCS_TRANCHE;
  const std::size_t nf = taille >= SP5_TAILLE_FILS ? FILS_MOD::FILS_NOMBRE(0) : 1;
  FILS_MOD::FILS_PARTAGER(nb_tranches, nf, [&](std::size_t t) {
    const std::size_t fin = std::min(nb_blocs, (t + 1) * SP5_BLOCS_TRANCHE);
    for (std::size_t b = t * SP5_BLOCS_TRANCHE; b < fin; ++b) bloc(b * SP5_BLOC_ELEMENTS);
  });
}

}  // namespace

void SP5_MATRICE_RHO(int regle, std::span<const double> V_T, std::span<const double> ksi, std::vector<double>& rho) {
  const std::size_t n = V_T.size();
  if (regle == SP2_SRSS) return LOC_IDENTITE(n, rho);
  if (regle != SP2_CQC) return void(rho.assign(n * n, 0.0));
  const auto w = [](double t) { return t == 0.0 ? 0.0 : 2.0 * std::numbers::pi / t; };
  LOC_REMPLIR(n, rho, [&](int i, int j) {
    const auto a = std::size_t(i - 1), b = std::size_t(j - 1);
    return i == j ? 1.0 : MP1_AMORTISSEMENT_MOD::TKSI_RHO(w(V_T[a]), w(V_T[b]), ksi[a], ksi[b]);
  });
}

void SP5_COMBINER(int regle, std::span<const double> rho, const std::vector<std::vector<double>>& modes,
                  std::vector<double>& R) {
  std::vector<const double*> tables;
  for (const auto& V : modes) tables.push_back(V.data());
  LOC_COMBINER(regle, rho, tables, modes.empty() ? R.size() : modes[0].size(), R);
}

void SP5_CQC_EFFETS_SPECTRE(std::int32_t numero, const std::vector<TABSPEC_SPECTRE_BD_MOD::EffetsSpectre>& effets,
                            std::span<const double> V_T, std::span<const double> ksi, int regle, Combinaison& comb,
                            int& ier, const Noyau* noyau, bool ecrire) {
  namespace S = TABSPEC_SPECTRE_BD_MOD;
  ier = SP5_OK;
  std::vector<double> rho;
  SP5_MATRICE_RHO(regle, V_T, ksi, rho);
  std::vector<const double*> tables(effets.size());
  for (int k = 1; k <= S::SPEC_NB_FAMILLES; ++k) {
    S::Tableau& c = comb.familles[std::size_t(k - 1)];
    c = S::Tableau{};
    if (effets.empty()) continue;
    const S::Tableau& premier = effets[0][std::size_t(k - 1)];
    c.dimensionner(premier.n1, premier.n2, premier.n3);
    for (std::size_t i = 0; i < effets.size(); ++i) tables[i] = effets[i][std::size_t(k - 1)].v.data();
    LOC_COMBINER(regle, rho, tables, premier.v.size(), c.v);
  }
  // The reactions in the supports' axes: each mode's turned into them (a
  // copy), then combined there.
  S::Tableau& l = comb.reactions_locales;
  l = comb.familles[S::SPEC_REACTIONS - 1];
  if (noyau && !effets.empty() && l.n2 > 0) {
    std::vector<std::vector<double>> tournees(effets.size());
    for (std::size_t i = 0; i < effets.size(); ++i) {
      tournees[i] = effets[i][S::SPEC_REACTIONS - 1].v;
      LOC_TOURNER_REACTIONS(tournees[i], l.n1, l.n2, *noyau);
      tables[i] = tournees[i].data();
    }
    LOC_COMBINER(regle, rho, tables, l.v.size(), l.v);
  }
  if (ecrire) SP5_ECRIRE_COMBINAISON_BD(comb, numero, ier);
}

void SP5_ECRIRE_COMBINAISON_BD(const Combinaison& comb, std::int32_t numero, int& ier) {
  namespace S = TABSPEC_SPECTRE_BD_MOD;
  ier = SP5_OK;
  for (int k = 1; k <= S::SPEC_REACTIONS_LOCALES; ++k) {
    const S::Tableau& t = k == S::SPEC_REACTIONS_LOCALES ? comb.reactions_locales : comb.familles[std::size_t(k - 1)];
    S::SPEC_TABSPEC_COMB_ECRIRE_EN_BD(t, numero, k, ier);
    if (ier != 0) return void(ier = SP5_ECHEC_BD);
  }
}

}  // namespace SP5_CQC_EFFETS_SPECTRE_MOD
