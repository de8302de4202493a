// MP3_ACCELEROGRAM_MOD: see the header.
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MP3_ACCELEROGRAM_MOD {

namespace ENR = VLD_ENREGISTREMENT_MOD;
namespace DYN = DYN_DYN_CONVOI_MOD;

namespace {

constexpr const char* NOM = "+MP3";
constexpr double TOL_TEMPS = 1e-10;  // s, a row "at" t
constexpr std::int64_t MOTS_LIGNE = 8;

// The stored walk: angle, weighting, step, method, alpha, the rows (time,
// then the three accelerations), the pivots, the title (length, characters).
void MP3_DECRIRE(ACCELEROGRAM_STR& a, ENR::Transferts& t) {
  t.reel(a.ANGLE_BETA).reel(a.PONDERATION).reel(a.PAS_TEMPS).entier(a.METHODE).reel(a.ALPHA_METHODE);
  std::int32_t n = std::int32_t(a.TAB_T_ACC.size());
  if (!t.compte(n, MOTS_LIGNE)) return;
  if (t.lecture()) a.TAB_T_ACC.assign(std::size_t(std::max(n, 0)), Ligne{});
  for (auto& l : a.TAB_T_ACC) t.reel(l[0]).reels(std::span<double>(l).subspan(1));
  t.entiers(a.PIVOTS).texte(a.TITRE);
}

}  // namespace

void MP3_ACCELEROGRAM_VIDER(ACCELEROGRAM_STR& a) { a = ACCELEROGRAM_STR{}; }

void MP3_ACCELEROGRAM_ECRIRE_EN_BD(const ACCELEROGRAM_STR& a, std::int32_t numero, int& ier) {
  DYN::NatureMP3 k = DYN::MP3_ABSENT;
  DYN::DYN_MP3_NATURE(numero, k, ier);
  if (ier != DYN::DYN_OK) return void(ier = MP3_ECHEC_BD);
  if (k == DYN::MP3_CONVOI) return void(ier = MP3_NUMERO_PRIS);
  ACCELEROGRAM_STR c = a;
  ier = ENR::ENR_ECRIRE(NOM, numero, [&](ENR::Transferts& t) { MP3_DECRIRE(c, t); }) == ENR::ENR_OK ? MP3_OK
                                                                                                  : MP3_ECHEC_BD;
}

void MP3_ACCELEROGRAM_LIRE_EN_BD(ACCELEROGRAM_STR& a, std::int32_t numero, bool& existe, int& ier) {
  MP3_ACCELEROGRAM_VIDER(a);
  existe = false;
  DYN::NatureMP3 k = DYN::MP3_ABSENT;
  DYN::DYN_MP3_NATURE(numero, k, ier);
  if (ier != DYN::DYN_OK) return void(ier = MP3_ECHEC_BD);
  if (k != DYN::MP3_ACCELEROGRAMME) return;  // nothing, or a convoy run
  const auto s = ENR::ENR_LIRE(NOM, numero, [&](ENR::Transferts& t) { MP3_DECRIRE(a, t); }, existe);
  ier = MP3_OK;
  if (s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION) {
    existe = false;  // nothing can be stored there
  } else if (s != ENR::ENR_OK) {
    ier = MP3_ECHEC_BD;
    MP3_ACCELEROGRAM_VIDER(a);
  }
}

void MP3_RECHERCHE_EN_BD(std::int32_t& nb, std::span<std::int32_t> numeros, int& ier) {
  std::vector<std::int32_t> liste;
  DYN::DYN_MP3_LISTER(DYN::MP3_ACCELEROGRAMME, liste, ier);
  nb = std::int32_t(liste.size());
  std::copy_n(liste.begin(), std::min(liste.size(), numeros.size()), numeros.begin());
  ier = ier == DYN::DYN_OK ? MP3_OK : MP3_ECHEC_BD;
}

int MP3_ACCELEROGRAM_NB_PAS_TEMPS(const ACCELEROGRAM_STR& a) { return int(a.TAB_T_ACC.size()); }
double MP3_ACCELEROGRAM_PAS_TEMPS(const ACCELEROGRAM_STR& a) { return a.PAS_TEMPS; }

void MP3_ACCELEROGRAM_LIRE_TAB_T_ACC(const ACCELEROGRAM_STR& a, int i, double& t, std::array<double, 3>& acc) {
  t = 0.0;
  acc = {};
  if (i < 1 || i > int(a.TAB_T_ACC.size())) return;
  const Ligne& l = a.TAB_T_ACC[std::size_t(i - 1)];
  t = l[0];
  acc = {l[1], l[2], l[3]};
}

void MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(ACCELEROGRAM_STR& a, const Ligne& l) { a.TAB_T_ACC.push_back(l); }

void MP3_ACCELEROGRAM_IMPLEMENTER_TEMPS(ACCELEROGRAM_STR& a) {
  for (std::size_t i = 0; i < a.TAB_T_ACC.size(); ++i) a.TAB_T_ACC[i][0] = double(i) * a.PAS_TEMPS;
}

bool MP3_ACCELEROGRAM_VERIFIER(const ACCELEROGRAM_STR& a) {
  if (!(a.PAS_TEMPS > 0.0) || !std::isfinite(a.PAS_TEMPS)) return false;
  for (std::size_t i = 1; i < a.TAB_T_ACC.size(); ++i)
    if (!(a.TAB_T_ACC[i][0] > a.TAB_T_ACC[i - 1][0]) || !std::isfinite(a.TAB_T_ACC[i][0])) return false;
  return true;
}

std::array<double, 3> MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(const ACCELEROGRAM_STR& a, double t) {
  const auto& r = a.TAB_T_ACC;
  if (r.empty()) return {};
  // The last row at or before t (within the tolerance).
  const auto apres = std::upper_bound(r.begin(), r.end(), t + TOL_TEMPS,
                                      [](double x, const Ligne& l) { return x < l[0]; });
  if (apres == r.begin()) return {};
  const auto inf = apres - 1;
  std::array<double, 3> g{(*inf)[1], (*inf)[2], (*inf)[3]};
  if (std::abs(t - (*inf)[0]) >= TOL_TEMPS && apres != r.end() && (*inf)[0] < (*apres)[0]) {
    const double f = (t - (*inf)[0]) / ((*apres)[0] - (*inf)[0]);
    for (std::size_t k = 0; k < 3; ++k) g[k] += f * ((*apres)[k + 1] - (*inf)[k + 1]);
  }
  const double c = std::cos(a.ANGLE_BETA), s = std::sin(a.ANGLE_BETA), w = a.PONDERATION;
  return {w * (g[0] * c - g[1] * s), w * (g[0] * s + g[1] * c), w * g[2]};
}

}  // namespace MP3_ACCELEROGRAM_MOD
