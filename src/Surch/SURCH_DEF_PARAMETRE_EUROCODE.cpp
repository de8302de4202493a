// SURCH_DEF_PARAMETRE_EUROCODE: the Eurocode coefficients command.
//
// Slots (grammar EUROCODE): X(1) the class, X(2) X(3) the combination
// factors, X(4) the load model 2 factor; ICLE(2), ICLE(3), ICLE(8) 473, 474
// or 385 for a class factor, ICLE(4), ICLE(5) 473 or 474 for a list of axle
// loads or densities, ICLE(6), ICLE(7) 473 or 474 for a combination factor.
#include "Surch/SURCH_DEF_PARAMETRE_EUROCODE.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_GRAMMAIRES_MOD.hpp"

namespace {

using namespace SURCH_GRAMMAIRES_MOD;
using namespace SURCH_EU_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using QOR_MOTS_CLES::MOT_DENSITES;
using QOR_MOTS_CLES::MOT_LM2;
using QOR_MOTS_CLES::MOT_TANDEMS;

constexpr int MSG_EUROCODE = 3011;
enum : int { ST_LISTE = 1, ST_SYNTAXE = 2, ST_LECTURE = 3, ST_ECRITURE = 4, ST_CLASSE = 5 };
constexpr std::int32_t NX_EUROCODE = 4;
// Most values of a class factor list (lane 1, the other lanes) and of the
// tandem axle loads (lanes 1 to 3).
constexpr std::size_t NB_FACTEURS = 2, NB_CHARGES_TS = 3;

void MESSAGE(int statut) { QORERR_MOD::QORERR_SIGNALER(MSG_EUROCODE, 1, statut); }

// An adjustment factor of class `classe` given after `mot`: 0 or more (0
// takes its load away); below 0 it has no meaning, and is refused alone by
// name (message 1145).
bool FACTEUR_ADMIS(std::int32_t classe, std::string_view mot, double x) {
  return SURCH_DECODAGE_MOD::SURCH_VALEUR_ADMISE("eurocode classe " + std::to_string(classe), mot, x,
                                                 SURCH_DECODAGE_MOD::Borne::POSITIVE_OU_NULLE,
                                                 SURCH_DECODAGE_MOD::VALEUR_MAX);
}

// The factors of a list of class `classe` (lane 1, the other lanes; one
// value both) over the table's column `actuels`: a factor refused keeps the
// column's value.
std::vector<double> FACTEURS_ADMIS(std::int32_t classe, std::string_view mot, const std::vector<double>& v,
                                   const std::array<double, 6>& actuels) {
  if (v.empty() || classe < 1 || classe > 3) return v;
  const std::size_t c = std::size_t(classe - 1) * 2;
  std::vector<double> r{actuels[c], actuels[c + 1]};
  if (v.size() == 1) {
    if (FACTEUR_ADMIS(classe, mot, v[0])) r = {v[0], v[0]};
    return r;
  }
  for (std::size_t k = 0; k < 2; ++k)
    if (FACTEUR_ADMIS(classe, mot, v[k])) r[k] = v[k];
  return r;
}

// A class factor; false after a list error.
bool COEFFICIENT(std::int32_t classe, VUES::VueV VA) {
  const std::vector<double> v = SURCH_DECODAGE_MOD::SURCH_LISTE_REELS(VA);
  if ((TVD_ICLE(EUROCODE_ICLE_FACTEUR_CLASSE_1) == MOT_TANDEMS ||
       TVD_ICLE(EUROCODE_ICLE_FACTEUR_CLASSE_2) == MOT_DENSITES) &&
      v.size() > NB_FACTEURS) {
    MESSAGE(ST_LISTE);
    return false;
  }
  if (TVD_ICLE(EUROCODE_ICLE_FACTEUR_CLASSE_1) == MOT_TANDEMS)
    SURCH_EU_FIXER_TAB_COEFF_TS(FACTEURS_ADMIS(classe, "TANDEMS", v, SURCH_EU_COEFFICIENTS.TAB_ALPHA_TS), classe);
  if (TVD_ICLE(EUROCODE_ICLE_FACTEUR_CLASSE_2) == MOT_DENSITES)
    SURCH_EU_FIXER_TAB_COEFF_UDL(FACTEURS_ADMIS(classe, "DENSITES", v, SURCH_EU_COEFFICIENTS.TAB_ALPHA_UDL), classe);
  if (TVD_ICLE(EUROCODE_ICLE_FACTEUR_CLASSE_3) == MOT_LM2 && FACTEUR_ADMIS(classe, "LM2", TVD_X(EUROCODE_X_MODELE_2)))
    SURCH_EU_FIXER_TAB_COEFF_BETA_LM2(TVD_X(EUROCODE_X_MODELE_2), classe);
  return true;
}

// A list of axle loads or densities; false after a list error.
bool CHARGES(VUES::VueV VA) {
  const std::vector<double> v = SURCH_DECODAGE_MOD::SURCH_LISTE_REELS(VA);
  if (TVD_ICLE(EUROCODE_ICLE_LISTE_1) == MOT_TANDEMS) {
    if (v.size() > NB_CHARGES_TS) {
      MESSAGE(ST_LISTE);
      return false;
    }
    SURCH_EU_FIXER_TAB_POIDS_TS(v);
  }
  if (TVD_ICLE(EUROCODE_ICLE_LISTE_2) == MOT_DENSITES) SURCH_EU_FIXER_TAB_POIDS_UDL(v);
  return true;
}

// The end: the record stored, then pushed into the engine.
void FIN() {
  int st = 0;
  SURCH_EU_ECRIRE_EN_BD(st);
  if (st != 0) {
    MESSAGE(ST_ECRITURE);
    return;
  }
  SURCH_EU_MODIF_PARAM_EC();
}

}  // namespace

void SURCH_DEF_PARAMETRE_EUROCODE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK,
                                  int& ier) {
  auto& g = GRAM_EUROCODE();
  g.debut_commande(ier);
  for (int i = 1; i <= 8; ++i) TVD_ICLE(i) = 0;
  bool existe = false;
  int st = 0;
  SURCH_EU_LIRE_EN_BD(existe, st);
  if (st != 0) {
    MESSAGE(ST_LECTURE);
    return;
  }
  // Nothing stored yet: the command changes the standard values, not zeros.
  if (!existe) SURCH_EU_COEFFICIENTS = SURCH_EU_VALEURS_NORMALISEES();
  std::int32_t classe = 0;
  std::int32_t position = EUROCODE_POS_CLAUSE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, NX_EUROCODE, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case EUROCODE_CAS_CLASSE:
        classe = DEC_MOD::DEC_ENTIER_LU(TVD_X(EUROCODE_X_CLASSE));
        if (classe < 1 || classe > 3) return MESSAGE(ST_CLASSE);
        position = EUROCODE_POS_COEFFS;
        break;
      case EUROCODE_CAS_COEFFICIENT:
        if (!COEFFICIENT(classe, VA)) return;
        position = EUROCODE_POS_COEFFS_ARTICLE;
        break;
      case EUROCODE_CAS_CHARGE:
        if (!CHARGES(VA)) return;
        position = EUROCODE_POS_CHARGES;
        break;
      case EUROCODE_CAS_COMBINAISON:
        if (TVD_ICLE(EUROCODE_ICLE_FACTEUR_COMBINAISON_1) == MOT_TANDEMS)
          SURCH_EU_FIXER_PSI_TS(TVD_X(EUROCODE_X_COMBINAISON_1));
        if (TVD_ICLE(EUROCODE_ICLE_FACTEUR_COMBINAISON_2) == MOT_DENSITES)
          SURCH_EU_FIXER_PSI_UDL(TVD_X(EUROCODE_X_COMBINAISON_2));
        position = EUROCODE_POS_PSI;
        break;
      case EUROCODE_CAS_FIN:
        return FIN();
      case EUROCODE_CAS_SYNTAXE:
        return MESSAGE(ST_SYNTAXE);
      default:
        break;
    }
  }
}
