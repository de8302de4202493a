#include "Graphique/QOR_LEC_LISTE_MOD.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "BD/QOR_LST_CODES_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Surch/SURCH_0_MOD.hpp"

namespace QOR_LEC_LISTE_MOD {

namespace {

// The entries 1 .. count that the capacity holds.
void LOC_NUMEROS(std::int32_t nb, std::span<std::int32_t> liste) {
  for (std::int32_t i = 1; i <= std::min<std::int32_t>(nb, std::int32_t(liste.size())); ++i)
    liste[std::size_t(i - 1)] = i;
}

// The steps listed of a history of `n` steps, coded.
void LOC_PAS(std::int32_t histo, std::int32_t n, std::int32_t capacite, std::int32_t& nb,
             std::span<std::int32_t> liste) {
  const std::int32_t s = n >= 1000 ? n / 1000 + 1 : 1, dernier = std::min(n, 9999);
  for (std::int32_t p = 1; p <= dernier; p += s) {
    if (capacite > 0 && nb >= capacite) return;
    if (nb < std::int32_t(liste.size())) liste[std::size_t(nb)] = 10000 * histo + p;
    ++nb;
  }
}

}  // namespace

void QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(bool opt_resultats, int famille, std::int32_t capacite, std::int32_t& nb,
                                         std::span<std::int32_t> liste, int& ier) {
  ier = 0;
  nb = 0;
  capacite = std::max<std::int32_t>(0, std::min<std::int32_t>(capacite, std::int32_t(liste.size())));
  const std::span<std::int32_t> dans = liste.first(std::size_t(capacite));
  switch (famille) {
    case 0:
    case 6: {
      std::vector<std::int32_t> cas(static_cast<std::size_t>(capacite));
      int e = 0;
      SURCH_0_MOD::SURCH_0_RECHERCHE_EN_BD(nb, cas, e);
      if (e != 0) return void(ier = 1);
      if (nb <= capacite) std::copy(cas.begin(), cas.begin() + nb, dans.begin());
      return;
    }
    case 11: {
      bool existe = false;
      int n = 0;
      MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
      nb = existe ? std::max(n, 0) : 0;
      return LOC_NUMEROS(nb, dans);
    }
    case 13: {
      bool existe = false;
      std::int32_t n = 0;
      DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_RECHERCHE_EN_BD(existe, n, ier);
      nb = existe ? std::max(n, 0) : 0;
      return LOC_NUMEROS(nb, dans);
    }
    case 12: {
      std::vector<std::int32_t> cas;
      TABSPEC_SPECTRE_BD_MOD::SPEC_TABSPEC_LIRE_CAS(cas, ier);
      nb = std::int32_t(cas.size());
      std::copy_n(cas.begin(), std::min<std::size_t>(cas.size(), dans.size()), dans.begin());
      return;
    }
    case 14: {
      namespace H = TIM_GEN_TAB_EFFET_BD_MOD;
      std::vector<std::int32_t> histos(1000);
      std::int32_t nh = 0;
      H::TIM_GEN_RESU_RECHERCHE_LST_EN_BD(nh, histos, ier);
      if (ier != 0) return;
      for (std::int32_t k = 0; k < std::min<std::int32_t>(nh, 1000); ++k) {
        bool existe = false;
        std::int32_t n = 0;
        H::TIM_GEN_RECHERCHE_EN_BD(histos[std::size_t(k)], existe, n, ier);
        if (ier != 0) return;
        if (existe) LOC_PAS(histos[std::size_t(k)], n, capacite, nb, dans);
      }
      return;
    }
    default: break;
  }
  const bool connue = (famille >= 1 && famille <= 5) || (famille == 15 && opt_resultats);
  if (!connue) return;
  std::string nom1, nom2;
  QOR_LST_CODES_MOD::LST_NOMS_CONNEXIONS(famille, nom1, nom2);
  if (famille == 1 && !opt_resultats) nom1 = "+c";
  QOR_LST_CODES_MOD::LST_RECHERCH_LIST_NUMS_BD(nom1, nb, dans, ier);
}

}  // namespace QOR_LEC_LISTE_MOD
