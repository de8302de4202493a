// FEU_EXPOSITION_MOD: the exposure record and its storage.
#include "FEU/FEU_EXPOSITION_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <string>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "FEU/INC_FEU_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace FEU_EXPOSITION_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM = "+EXPO";
constexpr std::size_t CROISSANCE = 20;

void LOC_DECRIRE(FEU_EXPO_STR& e, ENR::Transferts& t) {
  t.entier(e.TYPE_EXPO).entier(e.PROTECTION);
  if (!t.compte(e.NB_TT, 4)) return;
  if (t.lecture()) e.TAB_TT.assign(std::size_t(std::max(e.NB_TT, 0)), {});
  for (std::int32_t i = 0; i < e.NB_TT; ++i) t.reel(e.TAB_TT[std::size_t(i)].TEMPS_TT).reel(e.TAB_TT[std::size_t(i)].TEMPERATURE_TT);
  t.reel(e.TEMP_CONSTANTE);
  t.table(e.P_PRO);
  if (t.lecture()) e.NB_PRO = std::int32_t(e.P_PRO.size());
  t.reel(e.COEF_CONVECTION).entier(e.MODE_CONVECTION);
}
constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<FEU_EXPO_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, FEU_EXPO_VIDER};
constexpr std::tuple LOC_CHAMPS{std::pair{&FEU_EXPO_STR::TYPE_EXPO, &ParamExpo::type},
                                std::pair{&FEU_EXPO_STR::PROTECTION, &ParamExpo::protection},
                                std::pair{&FEU_EXPO_STR::COEF_CONVECTION, &ParamExpo::coef_convection},
                                std::pair{&FEU_EXPO_STR::MODE_CONVECTION, &ParamExpo::mode_convection},
                                std::pair{&FEU_EXPO_STR::TEMP_CONSTANTE, &ParamExpo::temp_constante}};

}  // namespace

void FEU_EXPO_VIDER(FEU_EXPO_STR& e) { e = FEU_EXPO_STR{}; }

void FEU_EXPO_FIXER_PARAM(FEU_EXPO_STR& e, const ParamExpo& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_PARAM(e, p, LOC_CHAMPS);
}

void FEU_EXPO_LIRE_PARAM(const FEU_EXPO_STR& e, const ParamExpo& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_PARAM(e, p, LOC_CHAMPS);
}

std::int32_t FEU_EXPO_NB_EXPO(const FEU_EXPO_STR& e) { return e.NB_TT; }

void FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(FEU_EXPO_STR& e, const FEU_EXPO_TP_TEMP_STR& d, bool& fait) {
  fait = true;
  try {
    if (std::size_t(e.NB_TT) >= e.TAB_TT.size()) e.TAB_TT.resize(e.TAB_TT.size() + CROISSANCE);
  } catch (const std::bad_alloc&) {
    fait = false;
    return;
  }
  e.TAB_TT[std::size_t(e.NB_TT++)] = d;
}

void FEU_EXPO_COPIER_EXPO_DANS_TT(const FEU_EXPO_STR& e, FEU_EXPO_TP_TEMP_STR& d, std::int32_t i) {
  if (i >= 1 && std::size_t(i) <= e.TAB_TT.size()) d = e.TAB_TT[std::size_t(i - 1)];
}

void FEU_EXPO_PROTECTION_FIXER_ALLOUER_NB(FEU_EXPO_STR& e, std::int32_t m) {
  e.NB_PRO = m;
  e.P_PRO.assign(std::size_t(std::max(m, 0)), 0.0);
}

void FEU_EXPO_PROTECTION_FIXER_VAL(FEU_EXPO_STR& e, std::int32_t i, double v) {
  if (i >= 1 && i <= std::int32_t(e.P_PRO.size())) e.P_PRO[std::size_t(i - 1)] = v;
}

std::int32_t FEU_EXPO_PROTECTION_NB(const FEU_EXPO_STR& e) { return e.NB_PRO; }

double FEU_EXPO_PROTECTION_VAL(const FEU_EXPO_STR& e, std::int32_t i) {
  return i >= 1 && i <= std::int32_t(e.P_PRO.size()) && i <= e.NB_PRO ? e.P_PRO[std::size_t(i - 1)] : 0.0;
}

void FEU_EXPO_ECRIRE_EN_BD(const FEU_EXPO_STR& e, std::int32_t num, int& ier) {
  FEU_EXPO_STR copie = e;
  copie.NB_TT = std::min<std::int32_t>(copie.NB_TT, std::int32_t(copie.TAB_TT.size()));
  copie.P_PRO.resize(std::size_t(std::max(copie.NB_PRO, 0)), 0.0);
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, std::move(copie), num, ier);
}

void FEU_EXPO_LIRE_EN_BD(FEU_EXPO_STR& e, std::int32_t num, bool& trouve, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, e, num, trouve, ier);
}

void FEU_EXPO_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, trouve, mode, num, ier);
}

}  // namespace FEU_EXPOSITION_MOD

// ---- the command ---------------------------------------------------------------------------

namespace {

using namespace FEU_GRAMMAIRES_MOD;
using namespace FEU_EXPOSITION_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

// Sub-messages of 2138.
enum : int { ST_SYNTAXE = 1, ST_ECRITURE = 2, ST_REDEFINITION = 4, ST_TEMPS = 5, ST_SANS_DOUBLET = 6, ST_NUMERO = 7 };

// The definition under way: its numbers (the list, taken from the reader as
// soon as it is read; or TOUT) and the doublets typed in it.
struct Definition {
  std::vector<std::int32_t> numeros;
  std::vector<FEU_EXPO_TP_TEMP_STR> doublets;
};

void LOC_DEFAUTS(Definition& d) {
  TVD_X(EXPOSITION_X_RESISTANCE) = 0;
  TVD_X(EXPOSITION_X_TEMPERATURE) = 20;
  TVD_X(EXPOSITION_X_TEMPS) = 0;
  TVD_X(EXPOSITION_X_TEMP_DOUBLET) = 0;
  TVD_X(EXPOSITION_X_COEF) = 25;
  for (int i = EXPOSITION_ICLE_TOUT; i <= EXPOSITION_ICLE_CONVLOI; ++i) TVD_ICLE(i) = 0;
  DEC_MOD::DEC_ETAT_LECTEUR.nb_liste = 0;
  d.numeros.clear();
  d.doublets.clear();
}

constexpr int MSG_PROTECTION_NULLE = 2244;

// Whether the values of exposure n lie in their ranges (message 1145 names
// the first that does not).
bool LOC_VALEURS_ADMISES(std::int32_t n, const FEU_EXPO_STR& e) {
  using FEU_COMMANDES::FEU_VALEUR_DANS;
  const std::string objet = "exposition " + std::to_string(n);
  constexpr const char* DEGRES = "degres C";
  if (e.TYPE_EXPO == EXPO_CONSTANTE &&
      !FEU_VALEUR_DANS(objet, "TEMPERATURE", e.TEMP_CONSTANTE, EXPO_TEMPERATURE_MIN, EXPO_TEMPERATURE_MAX, DEGRES))
    return false;
  for (const FEU_EXPO_TP_TEMP_STR& d : e.TAB_TT)
    if (!FEU_VALEUR_DANS(objet, "temps", d.TEMPS_TT, 0, INC_FEU_MOD::INC_DUREE_MAX, "min") ||
        !FEU_VALEUR_DANS(objet, "temperature", d.TEMPERATURE_TT, EXPO_TEMPERATURE_MIN, EXPO_TEMPERATURE_MAX, DEGRES))
      return false;
  if (e.PROTECTION != 0 &&
      !FEU_VALEUR_DANS(objet, "PROTECTION", FEU_EXPO_PROTECTION_VAL(e, 1), 0, EXPO_RESISTANCE_MAX, "m2 K/W"))
    return false;
  return FEU_VALEUR_DANS(objet, "CONVECTION", e.COEF_CONVECTION, 0, EXPO_CONVECTION_MAX, "W/(m2 K)");
}

// Exposure n defined: from its stored record when there is one (a warning),
// else from an empty one; the items given replace their fields.
void LOC_DEFINIR(std::int32_t n, const Definition& d) {
  auto message = [n](int code) { QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_EXPOSITION, n, code); };
  if (n < 1) {
    message(ST_NUMERO);
    return;
  }
  FEU_EXPO_STR e;
  std::int32_t trouve = 0;
  int st = 0;
  FEU_EXPO_RECHERCH_NUM_BD(trouve, 1, n, st);
  const bool stocke = st == 0;
  if (stocke) {
    bool existe = false;
    FEU_EXPO_LIRE_EN_BD(e, n, existe, st);
    message(ST_REDEFINITION);
  }
  const std::int32_t genre = TVD_ICLE(EXPOSITION_ICLE_GENRE);
  if (genre != 0) {
    e.TYPE_EXPO = genre;
    if (genre == EXPO_CONSTANTE) e.TEMP_CONSTANTE = TVD_X(EXPOSITION_X_TEMPERATURE);
  } else if (!stocke) {
    e.TYPE_EXPO = EXPO_CONSTANTE;
    e.TEMP_CONSTANTE = TVD_X(EXPOSITION_X_TEMPERATURE);
  }
  // The doublets typed in this definition are the law; without any, a
  // stored exposure keeps its own.
  if (!d.doublets.empty()) {
    e.TAB_TT = d.doublets;
    e.NB_TT = std::int32_t(d.doublets.size());
  }
  if (TVD_ICLE(EXPOSITION_ICLE_PROTECTION) != 0 || !stocke) {
    e.PROTECTION = TVD_ICLE(EXPOSITION_ICLE_PROTECTION);
    FEU_EXPO_PROTECTION_FIXER_ALLOUER_NB(e, 1);
    FEU_EXPO_PROTECTION_FIXER_VAL(e, 1, e.PROTECTION != 0 ? TVD_X(EXPOSITION_X_RESISTANCE) : 0.0);
  }
  if (TVD_ICLE(EXPOSITION_ICLE_CONVECTION) != 0) {
    e.MODE_CONVECTION = TVD_ICLE(EXPOSITION_ICLE_CONVLOI) == QOR_MOTS_CLES::MOT_CONVLOI ? CONVECTION_EC1 : 0;
    e.COEF_CONVECTION = TVD_X(EXPOSITION_X_COEF);
  } else if (!stocke) {
    e.MODE_CONVECTION = CONVECTION_EC1;
    e.COEF_CONVECTION = TVD_X(EXPOSITION_X_COEF);
  }
  // A law with no doublet gives the heat transfer no temperature.
  if ((e.TYPE_EXPO == EXPO_LOI_GAZ || e.TYPE_EXPO == EXPO_LOI_PAROI) && e.NB_TT == 0) {
    message(ST_SANS_DOUBLET);
    return;
  }
  if (!LOC_VALEURS_ADMISES(n, e)) return;
  // A layer of no resistance puts the gas temperature on the face itself.
  const bool sans_resistance = e.PROTECTION != 0 && !(FEU_EXPO_PROTECTION_VAL(e, 1) > 0);
  if (sans_resistance) {
    e.PROTECTION = 0;
    FEU_EXPO_PROTECTION_FIXER_VAL(e, 1, 0.0);
  }
  FEU_EXPO_ECRIRE_EN_BD(e, n, st);
  if (st != 0) return message(ST_ECRITURE);
  if (sans_resistance) QORERR_MOD::QORERR_SIGNALER(MSG_PROTECTION_NULLE, n);
}

void LOC_STOCKER(const Definition& d) {
  if (TVD_ICLE(EXPOSITION_ICLE_TOUT) == 1) {
    for (std::int32_t k = 1;;) {
      std::int32_t n = 0;
      int st = 0;
      FEU_EXPO_RECHERCH_NUM_BD(n, 2, k, st);
      if (st != 0) return;
      LOC_DEFINIR(n, d);
      k = n + 1;
    }
  }
  for (std::int32_t n : d.numeros) LOC_DEFINIR(n, d);
}

// The numbers of the list the interpreter has just read (each call starts
// with none).
void LOC_PRENDRE_LISTE(Definition& d, VUES::VueV VA) {
  const auto& lu = DEC_MOD::DEC_ETAT_LECTEUR;
  if (lu.nb_liste <= 0) return;
  d.numeros.clear();
  for (std::int32_t i = 0; i < lu.nb_liste; ++i) {
    std::int32_t n = 0;
    if (DEC_MOD::DEC_ENTIER(VA(lu.origine_liste + i), n, "exposition")) d.numeros.push_back(n);
  }
}

// The kinds named in the definition just read (the once-only alternatives
// of its items, each kind word at most once): more than one is legal, the
// last given counts; the others do nothing, said.
void LOC_GENRES_MULTIPLES(const Definition& d) {
  std::string mots;
  int nb = 0;
  for (const auto& a : GRAM_EXPOSITION().alternatives_prises()) {
    if (a.position >= EXPOSITION_POS_LIGNE) continue;  // the items of a definition only
    mots += (nb++ == 0 ? "" : " et ") + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(a.mot));
  }
  if (nb < 2) return;
  const std::string objet = TVD_ICLE(EXPOSITION_ICLE_TOUT) == 1 ? std::string("expositions TOUT")
                            : d.numeros.empty()                 ? std::string("exposition")
                                                                : "exposition " + std::to_string(d.numeros.front());
  DEC_MOD::DEC_SIGNALER_SANS_EFFET(
      objet + ", lois " + mots,
      "une loi par exposition : " + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(TVD_ICLE(EXPOSITION_ICLE_GENRE))) +
          ", la derniere donnee, compte");
}

}  // namespace

void VEZO_DEF_EXPOSITION(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_EXPOSITION();
  g.debut_commande(ier);
  Definition d;
  const DEC_MOD::MarquesNonDonne marques{EXPOSITION_X_TEMP_DOUBLET};
  LOC_DEFAUTS(d);
  std::int32_t position = EXPOSITION_POS_DEBUT;
  for (;;) {
    int e = 0;
    // A doublet line of one number keeps the temperature before it (0 for
    // the first): told apart by a slot that no number fills.
    const double temperature_avant = TVD_X(EXPOSITION_X_TEMP_DOUBLET);
    TVD_X(EXPOSITION_X_TEMP_DOUBLET) = std::numeric_limits<double>::quiet_NaN();
    const int cas = g.decoder(position, EXPOSITION_X_COEF, 0, CAR, VA, KA, e);
    const bool sans_temperature = std::isnan(TVD_X(EXPOSITION_X_TEMP_DOUBLET));
    if (sans_temperature) TVD_X(EXPOSITION_X_TEMP_DOUBLET) = temperature_avant;
    if (e != 0) {
      ier = e;
      return;
    }
    LOC_PRENDRE_LISTE(d, VA);
    if (cas == EXPOSITION_CAS_DOUBLET && sans_temperature) {
      char t[96];
      std::snprintf(t, sizeof t, "sans temperature : %g degres C pris, %s", temperature_avant,
                    d.doublets.empty() ? "0 au premier doublet" : "celle du doublet d'avant");
      DEC_MOD::DEC_SIGNALER_VALEUR_PRISE(
          d.numeros.empty() ? std::string("exposition") : "exposition " + std::to_string(d.numeros.front()),
          "doublet au temps", TVD_X(EXPOSITION_X_TEMPS), t);
    }
    switch (cas) {
      case EXPOSITION_CAS_DEFINITION:
        LOC_GENRES_MULTIPLES(d);
        LOC_STOCKER(d);
        LOC_DEFAUTS(d);
        position = EXPOSITION_POS_SUITE;
        break;
      case EXPOSITION_CAS_DOUBLET: {
        const FEU_EXPO_TP_TEMP_STR t{TVD_X(EXPOSITION_X_TEMPS), TVD_X(EXPOSITION_X_TEMP_DOUBLET)};
        if (!d.doublets.empty() && d.doublets.back().TEMPS_TT >= t.TEMPS_TT) {
          QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_EXPOSITION, 0, ST_TEMPS);
        } else {
          d.doublets.push_back(t);
        }
        position = EXPOSITION_POS_DOUBLETS;
        break;
      }
      case EXPOSITION_CAS_SYNTAXE:  // the definition under way is dropped
        if (DEC_MOD::DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_FIN_ENTREE) return;  // the input is over
        QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_EXPOSITION, 0, ST_SYNTAXE);
        LOC_DEFAUTS(d);
        position = EXPOSITION_POS_LIGNE;
        break;
      default:  // the end of the command
        return;
    }
  }
}
