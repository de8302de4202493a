// SURCH_ESSIEU_MOD: the axle tables of convoys and trucks.
#include "Surch/SURCH_ESSIEU_MOD.hpp"

#include <algorithm>
#include <new>

#include "Surch/SURCH_TABLE_MOD.hpp"

namespace SURCH_ESSIEU_MOD {

bool SURCH_ESSIEUX_PLACE(SURCH_TABLE_ESSIEUX& t) {
  return SURCH_TABLE_MOD::SURCH_TABLE_PLACE(t.TAB_ESSIEUX, t.NB_ESSIEU, SURCH_ESSIEU_BLOC);
}

void SURCH_ESSIEUX_AJOUTER(SURCH_TABLE_ESSIEUX& t, const SURCH_ESSIEU& e, bool& ok) {
  ok = SURCH_TABLE_MOD::SURCH_TABLE_AJOUTER(t.TAB_ESSIEUX, t.NB_ESSIEU, e, SURCH_ESSIEU_BLOC);
}

void SURCH_ESSIEUX_SOUMETTRE(SURCH_TABLE_ESSIEUX& t, const SURCH_ESSIEU& e, bool& ok) {
  const std::int32_t c = std::min<std::int32_t>(t.NB_ESSIEU, std::int32_t(t.TAB_ESSIEUX.size()));
  std::int32_t apres = 0;  // the new axle goes right after axle `apres`
  for (std::int32_t i = 0; i < c; ++i) {
    SURCH_ESSIEU& a = t.TAB_ESSIEUX[std::size_t(i)];
    if (a.NUM_ESSIEU == e.NUM_ESSIEU) {
      try {
        a = e;
      } catch (const std::bad_alloc&) {
        ok = false;
      }
      return;
    }
    if (a.NUM_ESSIEU < e.NUM_ESSIEU) apres = i + 1;
  }
  SURCH_ESSIEU copie;
  try {
    copie = e;
  } catch (const std::bad_alloc&) {
    ok = false;
    return;
  }
  if (!(ok = SURCH_ESSIEUX_PLACE(t))) return;
  t.NB_ESSIEU = c + 1;
  // Axles apres + 1 .. c move up one place; the new one takes place apres + 1.
  std::move_backward(t.TAB_ESSIEUX.begin() + apres, t.TAB_ESSIEUX.begin() + c, t.TAB_ESSIEUX.begin() + c + 1);
  t.TAB_ESSIEUX[std::size_t(apres)] = std::move(copie);
}

bool SURCH_ESSIEUX_LIRE(const SURCH_TABLE_ESSIEUX& t, std::int32_t i, SURCH_ESSIEU& e) {
  if (i < 1 || i > t.NB_ESSIEU || std::size_t(i) > t.TAB_ESSIEUX.size()) return false;
  e = t.TAB_ESSIEUX[std::size_t(i - 1)];
  return true;
}

bool SURCH_ESSIEUX_FIXER(SURCH_TABLE_ESSIEUX& t, std::int32_t i, const SURCH_ESSIEU& e) {
  if (i < 1 || i > t.NB_ESSIEU || std::size_t(i) > t.TAB_ESSIEUX.size()) return false;
  t.TAB_ESSIEUX[std::size_t(i - 1)] = e;
  return true;
}

void SURCH_ESSIEUX_EN_TABLEAUX(const SURCH_TABLE_ESSIEUX& t, const TableauxEssieux& a, int& ier) {
  const std::size_t n = std::size_t(std::clamp<std::int32_t>(t.NB_ESSIEU, 0, std::int32_t(t.TAB_ESSIEUX.size())));
  const auto faux = [n](std::size_t taille) { return taille != 0 && taille != n; };
  ier = 0;
  if (faux(a.numeros.size()) || faux(a.abscisses.size()) || faux(a.poids.size()) || faux(a.impacts_l.size()) ||
      faux(a.impacts_t.size()) || faux(a.nb_roues.size())) {
    ier = 1;
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const SURCH_ESSIEU& e = t.TAB_ESSIEUX[i];
    if (!a.numeros.empty()) a.numeros[i] = e.NUM_ESSIEU;
    if (!a.abscisses.empty()) a.abscisses[i] = e.ABSCISSE;
    if (!a.poids.empty()) a.poids[i] = e.POIDS;
    if (!a.impacts_l.empty()) a.impacts_l[i] = e.IMPACT_L;
    if (!a.impacts_t.empty()) a.impacts_t[i] = e.IMPACT_T;
    if (!a.nb_roues.empty()) a.nb_roues[i] = LOC_NB_ROUES(e);
  }
}

void SURCH_ESSIEUX_AJUSTER(SURCH_TABLE_ESSIEUX& t) {
  t.NB_ESSIEU = std::clamp<std::int32_t>(t.NB_ESSIEU, 0, std::int32_t(t.TAB_ESSIEUX.size()));
  t.TAB_ESSIEUX.resize(std::size_t(t.NB_ESSIEU));
  t.TAB_ESSIEUX.shrink_to_fit();
}

}  // namespace SURCH_ESSIEU_MOD
