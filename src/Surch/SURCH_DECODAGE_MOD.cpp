// SURCH_DECODAGE_MOD: the values the moving-load commands take from the reader.
#include "Surch/SURCH_DECODAGE_MOD.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace SURCH_DECODAGE_MOD {

std::vector<std::int32_t> SURCH_LISTE_ENTIERS(VUES::VueV VA) {
  std::vector<std::int32_t> r;
  for (double v : MDL_MODELE_MOD::MDL_LISTE_LUE(VA)) {
    std::int32_t n = 0;
    if (DEC_MOD::DEC_ENTIER(v, n)) r.push_back(n);
  }
  return r;
}

std::vector<double> SURCH_LISTE_REELS(VUES::VueV VA) { return MDL_MODELE_MOD::MDL_LISTE_LUE(VA); }

std::optional<std::vector<char>> SURCH_TITRE_LU(const CAR_MOD::TabCar& CAR) {
  if (DEC_MOD::DEC_LG_CHAINE <= 0) return std::nullopt;
  const auto t = CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE);
  return std::vector<char>(t.begin(), t.end());
}

void SURCH_MESSAGES_DRAPEAUX(int numero, int nb_flags, std::int32_t leves) {
  for (int i = 1; i <= nb_flags && leves > 0; ++i)
    if (DEC_MOD::TVD_IMSG(i) != 0) QORERR_MOD::QORERR_SIGNALER(numero, i);
}

std::vector<double> SURCH_SLOTS(int premier, int n) {
  std::vector<double> v(std::size_t(n > 0 ? n : 0));
  for (int i = 0; i < n; ++i) v[std::size_t(i)] = DEC_MOD::TVD_X(premier + i);
  return v;
}

void SURCH_FIXER_SLOTS(int premier, const std::vector<double>& v) {
  for (std::size_t i = 0; i < v.size(); ++i) DEC_MOD::TVD_X(premier + int(i)) = v[i];
}

bool SURCH_SLOTS_NON_NULS(int premier, int n) {
  for (int i = 0; i < n; ++i)
    if (DEC_MOD::TVD_X(premier + i) != 0) return true;
  return false;
}

bool SURCH_VALEUR_ADMISE(std::string_view objet, std::string_view mot, double x, Borne bas, double haut) {
  const bool dessous = bas == Borne::POSITIVE ? !(x > 0) : bas == Borne::POSITIVE_OU_NULLE ? !(x >= 0) : false;
  if (std::isfinite(x) && !dessous && std::abs(x) <= haut) return true;
  char h[32];
  std::snprintf(h, sizeof h, "%g", haut);
  const std::string regle = bas == Borne::POSITIVE            ? std::string("positive et au plus ") + h
                            : bas == Borne::POSITIVE_OU_NULLE ? std::string("de 0 a ") + h
                                                              : std::string("de -") + h + " a " + h;
  DEC_MOD::DEC_REFUSER_VALEUR(objet, mot, x, regle);
  return false;
}

bool SURCH_ENTIER_ADMIS(std::string_view objet, std::string_view mot, double x, int bas, int haut) {
  if (std::isfinite(x) && std::trunc(x) >= bas && std::trunc(x) <= haut) return true;
  DEC_MOD::DEC_REFUSER_VALEUR(objet, mot, x, "entier de " + std::to_string(bas) + " a " + std::to_string(haut));
  return false;
}

}  // namespace SURCH_DECODAGE_MOD
