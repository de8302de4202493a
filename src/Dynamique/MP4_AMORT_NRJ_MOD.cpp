// MP4_AMORT_NRJ_MOD: the energy-method ratios (see the header).
#include "Dynamique/MP4_AMORT_NRJ_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MP4_AMORT_NRJ_MOD {

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
namespace E = MD1_AMORT_NRJ_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

// A shape whose largest component is below this is used unscaled (the
// single-precision value of 0.001).
constexpr double SEUIL_ECHELLE = double(0.001f);

// An energy-method definition: its number and r p.
struct Definition {
  std::int32_t numero;
  double taux_pondere;
};

struct Travail {
  std::vector<int> barres{};            // the active bars
  std::vector<std::int32_t> amort{};    // definition number of each bar's material
  std::optional<std::vector<Definition>> definitions{};  // read at the first mode with energy
};

// The energy-method definitions of the store, in number order.
void LOC_DEFINITIONS(std::vector<Definition>& defs, int& ier) {
  std::vector<std::int32_t> numeros;
  A::MP1_LISTER_EN_BD(numeros, ier);
  if (ier != 0) return;
  for (std::int32_t d : numeros) {
    A::AMORTISSEMENT_STR a;
    bool trouve = false;
    A::MP1_AMORTISSEMENT_LIRE_EN_BD(a, d, trouve, ier);
    if (ier != 0) return;
    if (trouve && a.OK_NRJ) defs.push_back({d, a.KSI_TOUS_MODES * a.PONDERATION});
  }
}

// The ratio of one mode from its bars' energies; sets the store's flag when
// an energy-method definition took part.
double LOC_TAUX_MODE(Travail& t, const std::vector<double>& nrj, E::AMORT_NRJ_STR& store, int& ier) {
  double total = 0.0;
  for (double e : nrj) total += e;
  if (total == 0.0) return 0.0;
  if (!t.definitions) {
    t.definitions.emplace();
    LOC_DEFINITIONS(*t.definitions, ier);
    if (ier != 0) return 0.0;
  }
  double somme = 0.0;
  for (const Definition& d : *t.definitions) {
    E::MD1_AMORT_NRJ_FIXER_PARAM(store, true);
    double ed = 0.0;
    for (std::size_t k = 0; k < t.barres.size(); ++k)
      if (t.amort[std::size_t(t.barres[k] - 1)] == d.numero) ed += nrj[k];
    somme += ed * d.taux_pondere;
  }
  return std::max(somme / total, 0.0);
}

// Definition a given per mode: one row (mode, its period, its ratio) for
// every computed mode, the ratio of the user's row for that mode when there
// is one (kept as given, unweighted), the ratio of every mode otherwise.
void LOC_LIGNES_PAR_MODE(A::AMORTISSEMENT_STR& a, const MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR& modes, int& ier) {
  namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
  const int nb = std::min<int>(T::MOD_TABMODS_NB_MODE(modes), int(modes.MODES.size()));
  for (int j = 1; j <= nb; ++j) {
    const std::int32_t rang = A::TKSI_RANG(a.TABLE, j);
    const double ksi = rang != 0 ? a.TABLE.LIGNES[std::size_t(rang - 1)].KSI : a.KSI_TOUS_MODES;
    bool ok = false;
    A::MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, {j, T::MOD_TABMODS_PERIODE(modes.MODES[std::size_t(j - 1)]), ksi}, ok);
    if (!ok) return void(ier = MP4_LIGNE_REFUSEE);
  }
}

}  // namespace

void MP4_CALCUL_AMORT_MODAL_MOYEN_NRJ(int nb_modes, std::span<const double> TAB_VR_PHI, std::span<const double> V_T,
                                      VUES::VueK KB, VUES::VueV WB, int& ier) {
  ier = MP4_OK;
  Travail t;
  const int nb_barres = QRN::QRN_NB_BARRES_MAX(KB);
  for (int b = 1; b <= nb_barres; ++b)
    if (QRN::QRN_BARRE_EST_ACTIVE(b, KB)) t.barres.push_back(b);
  bool existe = false;
  MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES()(false, t.amort, existe, ier);
  if (ier != 0) return;
  for (int b : t.barres)
    if (std::size_t(b) > t.amort.size()) return void(ier = MP4_SANS_MATERIAU);

  // The shapes, each scaled to a largest component of 1, and every bar's
  // strain energy in each.
  const std::size_t neq = nb_modes > 0 ? TAB_VR_PHI.size() / std::size_t(nb_modes) : 0;
  std::vector<double> phi(neq * std::size_t(std::max(nb_modes, 0)));
  for (int i = 0; i < nb_modes; ++i) {
    const auto colonne = TAB_VR_PHI.subspan(std::size_t(i) * neq, neq);
    double s = 0.0;
    for (double v : colonne) s = std::max(s, std::fabs(v));
    const double diviseur = s >= SEUIL_ECHELLE ? s : 1.0;
    for (std::size_t e = 0; e < neq; ++e) phi[std::size_t(i) * neq + e] = colonne[e] / diviseur;
  }
  std::vector<double> energies;
  QRN::QOR_G6_ENERGIES_BARRES(phi, nb_modes, energies, ier, KB, WB);
  if (ier != 0) return;

  E::AMORT_NRJ_STR store;
  std::vector<double> nrj(t.barres.size());
  for (int i = 1; i <= nb_modes; ++i) {
    for (std::size_t k = 0; k < t.barres.size(); ++k)
      nrj[k] = energies[std::size_t(t.barres[k] - 1) + std::size_t(nb_barres) * std::size_t(i - 1)];
    const double taux = LOC_TAUX_MODE(t, nrj, store, ier);
    if (ier != 0) return;
    bool ok = false;
    E::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(store, {i, V_T[std::size_t(i - 1)], taux}, ok);
    if (!ok) return void(ier = MP4_LIGNE_REFUSEE);
  }
  E::MD1_AMORT_NRJ_ECRIRE_EN_BD(store, ier);
}

void MP4_MAJ_AMORTISSEMENT(VUES::VueK KB, VUES::VueV WB, MajAmortissement& m, int& ier, bool lignes_par_mode) {
  namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
  m = {};
  bool existe = false;
  int nb_modes = 0;
  T::MOD_TABMODS_RECHERCHE_EN_BD(existe, nb_modes, ier);
  if (ier != 0) return;
  if (!existe) nb_modes = 0;
  std::vector<std::int32_t> numeros;
  A::MP1_LISTER_EN_BD(numeros, ier);
  if (ier != 0) return;
  std::optional<T::TABMODS_STR> modes;  // read at the first definition that needs it
  std::size_t nb_nrj = 0;
  for (const std::int32_t d : numeros) {
    A::AMORTISSEMENT_STR a;
    bool trouve = false;
    A::MP1_AMORTISSEMENT_LIRE_EN_BD(a, d, trouve, ier);
    if (ier != 0) return;
    if (!trouve) continue;
    if (!(a.KSI_TOUS_MODES == 0.0) && nb_modes == 0) {  // a not-a-number counts as a ratio
      m.message = 5, m.definition = d;
      return void(ier = 1);
    }
    if (a.OK_NRJ) {
      ++nb_nrj;
      continue;
    }
    if (!lignes_par_mode || a.KSI_TOUS_MODES == 0.0) continue;
    if (!modes) {
      modes.emplace();
      T::MOD_TABMODS_LIRE_EN_BD(*modes, existe, ier);
      if (ier != 0 || !existe) return;
    }
    LOC_LIGNES_PAR_MODE(a, *modes, ier);
    if (ier != 0) return;
    A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, d, ier);
    if (ier != 0) return;
  }
  if (nb_nrj == 0) return;
  m.partielle = nb_nrj != numeros.size();
  if (nb_modes == 0) {
    m.message = 8;
    return void(ier = 1);
  }
  if (!modes) {
    modes.emplace();
    T::MOD_TABMODS_LIRE_EN_BD(*modes, existe, ier);
    if (ier != 0) return;
  }
  nb_modes = std::min<int>(T::MOD_TABMODS_NB_MODE(*modes), int(modes->MODES.size()));
  const std::size_t neq = std::size_t(QRN::QRN_NB_DDL(KB)) * std::size_t(QRN::QRN_NB_NOEUDS_MAX(KB));
  std::vector<double> phi(neq * std::size_t(std::max(nb_modes, 0))), V_T;
  for (int j = 0; j < nb_modes; ++j) {
    T::MOD_TABMODS_LIRE_VDEPLAN_MODE(modes->MODES[std::size_t(j)],
                                     std::span<double>(phi).subspan(std::size_t(j) * neq, neq));
    V_T.push_back(modes->MODES[std::size_t(j)].PERIODE);
  }
  MP4_CALCUL_AMORT_MODAL_MOYEN_NRJ(nb_modes, phi, V_T, KB, WB, ier);
}

}  // namespace MP4_AMORT_NRJ_MOD
