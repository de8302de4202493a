// The shared character table and its stack routines.
#include "Memoire/CAR_MOD.hpp"

#include <algorithm>
#include <cassert>

namespace CAR_MOD {

TabCar CAR;

void TabCar::dimensionner(std::int32_t n) {
  n_ = std::max(n, 0);
  // Left unwritten: fresh memory is blanked as it is reached.
  c_ = std::make_unique_for_overwrite<char[]>(std::size_t(n_));
  prets_ = 0;
  sommet = 0;
  max_atteint = 0;
}

void TabCar::preparer(std::int64_t fin) const {
  if (fin <= prets_) return;
  constexpr std::int64_t PAS = 64 * 1024;
  const std::int64_t jusque = std::min<std::int64_t>(n_, std::max(fin, (prets_ / PAS + 1) * PAS));
  std::fill(c_.get() + prets_, c_.get() + jusque, ' ');
  prets_ = std::int32_t(jusque);
}

char& TabCar::operator()(std::int32_t i) {
  assert(i >= 1 && i <= taille());
  preparer(i);
  return c_[size_t(i - 1)];
}

char TabCar::operator()(std::int32_t i) const {
  assert(i >= 1 && i <= taille());
  preparer(i);
  return c_[size_t(i - 1)];
}

std::string_view TabCar::texte(std::int32_t debut, std::int32_t lg) const {
  if (lg <= 0 || debut < 1 || debut > taille()) return {};
  lg = std::min(lg, taille() - debut + 1);
  preparer(std::int64_t(debut) + lg - 1);
  return std::string_view(c_.get() + debut - 1, size_t(lg));
}

void TabCar::ecrire(std::int32_t debut, std::string_view t) {
  if (debut < 1 || debut > taille()) return;
  size_t n = std::min(t.size(), size_t(taille() - debut + 1));
  preparer(std::int64_t(debut) - 1 + std::int64_t(n));
  std::copy_n(t.data(), n, c_.get() + debut - 1);
}

void TabCar::effacer(std::int32_t debut, std::int32_t lg) {
  if (lg <= 0 || debut < 1 || debut > taille()) return;
  lg = std::min(lg, taille() - debut + 1);
  preparer(std::int64_t(debut) + lg - 1);
  std::fill_n(c_.get() + debut - 1, lg, ' ');
}

char* TabCar::donnees(std::int32_t debut, std::int32_t lg) {
  assert(debut >= 1 && lg >= 1 && std::int64_t(debut) + lg - 1 <= taille());
  preparer(std::int64_t(debut) + lg - 1);
  return c_.get() + debut - 1;
}

}  // namespace CAR_MOD

void QOR_ALLOCATION_TAB_CAR(int mode, std::int32_t n, std::int32_t& debut, int& ier) {
  auto& car = CAR_MOD::CAR;
  const std::int64_t nb = n < 1 ? 0 : n;
  const std::int64_t fin = std::int64_t(car.sommet) + nb;
  if (fin > car.taille()) {
    ier = CAR_MOD::CAR_PLEIN;
    return;
  }
  debut = car.sommet + 1;
  car.max_atteint = std::max(car.max_atteint, std::int32_t(fin));
  if (mode == 1) car.sommet = std::int32_t(fin);
  ier = CAR_MOD::CAR_OK;
}

void QOR_INFO_USE_TAB_CAR(std::int32_t& taille, std::int32_t& sommet, std::int32_t& max_atteint) {
  taille = CAR_MOD::CAR.taille();
  sommet = CAR_MOD::CAR.sommet;
  max_atteint = CAR_MOD::CAR.max_atteint;
}

void QOR_MODIF_SOMMET_PILE_CAR(std::int32_t sommet, int& ier) {
  // The status is written only on failure: callers pass theirs through.
  auto& car = CAR_MOD::CAR;
  if (sommet < 0 || sommet > car.taille()) {
    ier = CAR_MOD::CAR_PLEIN;
    return;
  }
  car.sommet = sommet;
  car.max_atteint = std::max(car.max_atteint, sommet);
}
