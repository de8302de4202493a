// Invariant check of the directory and dictionary of the open base.
#include "VELD_ESSAI.hpp"

#include <map>
#include <set>
#include <sstream>

namespace essai {

std::string verifier_repertoire() {
  std::ostringstream err;
  const std::int32_t c = VLD902_NBKEYS, n = VLD902_NB_ENREGIST_DATA_ACTIF,
                     e = VLD902_NB_ENREGIST_DATA_EFFACE;
  const std::int32_t d = VLD902_NB_ENTREE_DICO, a = VLD902_NB_ENTREE_ACTIVE_DICO,
                     f = VLD902_NB_ENTREE_EFFACEE_DICO;
  if (n < 0 || e < 0 || n + e > c) return "compteurs de cles incoherents";
  std::vector<int> vu(std::size_t(n + e) + 1, 0);
  auto compter = [&](std::int32_t s) {
    if (s < 1 || s > n + e) return false;
    return ++vu[std::size_t(s)] == 1;
  };
  for (std::int32_t p = 1; p <= n; ++p)
    if (!compter(VLD903_VPOINT[p])) err << "slot actif invalide en position " << p << "; ";
  for (std::int32_t p = c - e + 1; p <= c; ++p)
    if (!compter(VLD903_VPOINT[p])) err << "slot libre invalide en position " << p << "; ";
  for (std::int32_t p = n + 1; p <= c - e; ++p)
    if (VLD903_VPOINT[p] != 0) {
      err << "position " << p << " non nulle; ";
      break;
    }
  for (std::int32_t p = 1; p < n; ++p) {
    const std::int32_t s = VLD903_VPOINT[p], t = VLD903_VPOINT[p + 1];
    if (VK_COMPARER_CLES(VLD908_DICTIO[VLD903_VNEDIC[s]], VLD903_VNSENT[s], VLD903_VNBLOC[s],
                         VLD908_DICTIO[VLD903_VNEDIC[t]], VLD903_VNSENT[t], VLD903_VNBLOC[t]) >= 0)
      err << "ordre rompu en position " << p << "; ";
  }
  if (a < 0 || f < 0 || a + f > d) return err.str() + "compteurs du dictionnaire incoherents";
  std::map<std::string, std::int32_t> entree_du_nom;
  std::set<std::int32_t> entrees;
  for (std::int32_t p = 1; p <= n; ++p) {
    const std::int32_t s = VLD903_VPOINT[p], en = VLD903_VNEDIC[s];
    const std::string nom(VLD908_DICTIO[en].data(), VLD_LG_NOM);
    auto [it, nouveau] = entree_du_nom.emplace(nom, en);
    if (!nouveau && it->second != en) err << "deux entrees pour un nom; ";
    entrees.insert(en);
  }
  if (std::int32_t(entrees.size()) != std::int32_t(entree_du_nom.size()))
    err << "une entree pour deux noms; ";
  if (std::int32_t(entrees.size()) != a) err << "entrees actives " << entrees.size() << " != " << a << "; ";
  for (std::int32_t m = 1; m <= f; ++m) {
    const std::int32_t en = VLD903_PILDIC[m];
    if (en < 1 || en > a + f || !entrees.insert(en).second) err << "entree libre invalide " << en << "; ";
  }
  return err.str();
}

}  // namespace essai
