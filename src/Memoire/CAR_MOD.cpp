// The shared character table and its stack routines.
#include "Memoire/CAR_MOD.hpp"

#include <algorithm>
#include <cassert>

namespace CAR_MOD {

TabCar CAR;

void TabCar::dimensionner(std::int32_t n) {
  c_.assign(size_t(std::max(n, 0)), ' ');
  sommet = 0;
  max_atteint = 0;
}

char& TabCar::operator()(std::int32_t i) {
  assert(i >= 1 && i <= taille());
  return c_[size_t(i - 1)];
}

char TabCar::operator()(std::int32_t i) const {
  assert(i >= 1 && i <= taille());
  return c_[size_t(i - 1)];
}

std::string_view TabCar::texte(std::int32_t debut, std::int32_t lg) const {
  if (lg <= 0 || debut < 1 || debut > taille()) return {};
  lg = std::min(lg, taille() - debut + 1);
  return std::string_view(c_.data() + debut - 1, size_t(lg));
}

void TabCar::ecrire(std::int32_t debut, std::string_view t) {
  if (debut < 1 || debut > taille()) return;
  size_t n = std::min(t.size(), size_t(taille() - debut + 1));
  std::copy_n(t.data(), n, c_.data() + debut - 1);
}

void TabCar::effacer(std::int32_t debut, std::int32_t lg) {
  if (lg <= 0 || debut < 1 || debut > taille()) return;
  lg = std::min(lg, taille() - debut + 1);
  std::fill_n(c_.data() + debut - 1, lg, ' ');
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
