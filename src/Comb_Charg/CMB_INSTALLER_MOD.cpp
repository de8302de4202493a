// Installation of the combination folder's services.
#include "Comb_Charg/CMB_INSTALLER_MOD.hpp"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"
#include "Comb_Charg/QOR_COMB_CHARG_MAIN_MOD.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"

namespace {

namespace G = QOR_CTRG_CONTR_GEN_MOD;
namespace V = BD_VOISINS_RESULTATS_MOD;

// Every stored definition number, in increasing order.
void LOC_NUMEROS_CTRG(std::vector<std::int32_t>& numeros, int& ier) {
  std::int32_t nb = 0;
  G::QOR_CTRG_RECHERCHE_EN_BD(nb, {}, ier);
  numeros.assign(std::size_t(ier == 0 ? nb : 0), 0);
  if (ier == 0 && nb > 0) G::QOR_CTRG_RECHERCHE_EN_BD(nb, numeros, ier);
}

// One definition: its number, title and the type and coefficients of each
// covered bar.
void LOC_LIRE_CTRG(std::int32_t numero, V::DefinitionContrG& d, bool& trouve, int& ier) {
  G::CONT_GEN_STR r;
  G::QOR_CTRG_LIRE_EN_BD(r, numero, trouve, ier);
  d = V::DefinitionContrG{};
  if (ier != 0 || !trouve) return;
  d.numero = numero;
  if (r.TITRE) d.titre = *r.TITRE;
  d.types.resize(std::size_t(std::max(r.NB_BAR, 0)));
  d.coefficients.resize(d.types.size());
  for (std::int32_t i = 1; i <= r.NB_BAR; ++i) {
    const std::int32_t t = d.types[std::size_t(i - 1)] = G::QOR_CTRG_TYP_CONTRG(r, i);
    auto& c = d.coefficients[std::size_t(i - 1)];
    c.assign(std::size_t(G::QOR_CTRG_NB_COEFFS(t, G::QOR_CTRG_NB_EFFORTS(r.TYPE_PB))), 0.0);
    G::QOR_CTRG_LIRE_TABCOEF(r, i, c);
  }
}

// The envelopes of a phasing: the engine on the terms the phasing gives.
void LOC_COMBINER(int type, std::int32_t numero, std::span<const std::int32_t, 3> pivots,
                  std::span<const std::int32_t> termes, std::span<const double> facteurs, std::span<const char> titre,
                  int& ier) {
  const std::array<std::int32_t, 3> options = {pivots[0], pivots[1], pivots[2]};
  QOR_COMB_CHARG_MAIN_MOD::QOR_COMBINAISONS_CHARGE(type, numero, options, termes, facteurs,
                                                   std::string_view(titre.data(), titre.size()), ier);
}

// The generalised stresses of the results a writer has just stored.
void LOC_CALCUL_CTRG(int type, std::span<const std::int32_t> cas, int nb_contr_g, std::span<const std::int32_t> contr_g,
                     CAR_MOD::TabCar& CAR, V::VueV WB, V::VueK KB) {
  QOR_BD_CALCUL_CTRG_MOD::QOR_BD_CALCUL_CTRG(type, std::int32_t(cas.size()), cas, nb_contr_g, contr_g, CAR, WB, KB);
}

}  // namespace

void CMB_INSTALLER_SERVICES() {
  auto& v = V::VOISINS();
  v.QOR_CTRG_RECHERCHE_EN_BD.installer(LOC_NUMEROS_CTRG);
  v.QOR_CTRG_LIRE_EN_BD.installer(LOC_LIRE_CTRG);
  v.QOR_COMBINAISONS_CHARGE.installer(LOC_COMBINER);
  v.QOR_BD_CALCUL_CTRG.installer(LOC_CALCUL_CTRG);
}
