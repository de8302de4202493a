// QOR_ALEATOIRE_MOD: the program-wide pseudo-random generator (see the header).
#include "autres/QOR_ALEATOIRE_MOD.hpp"

#include <random>

namespace QOR_ALEATOIRE_MOD {

namespace {
std::mt19937 generateur(QOR_GRAINE_DEPART);
}  // namespace

float QOR_ALEATOIRE() {
  // The top 24 bits over 2^24: every float of [0, 1) on a step of 2^-24, never 1.
  return float(generateur() >> 8) * (1.0f / 16777216.0f);
}

void QOR_ALEATOIRE_GRAINE(std::uint32_t graine) { generateur.seed(graine); }

}  // namespace QOR_ALEATOIRE_MOD
