// ARM_ARMATURE_MOD: the rebar layout record and its storage.
#include "FEU/ARM_ARMATURE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <new>
#include <string>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace ARM_ARMATURE_MOD {

namespace {
namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr std::string_view NOM = "+ARMATURE";
constexpr std::size_t CROISSANCE = 20;
// An entry: two integers and four reals, in words.
constexpr std::int64_t MOTS_ENTREE = 2 + 2 * 4;

void LOC_DECRIRE(ARM_STR& a, ENR::Transferts& t) {
  t.texte(a.TITRE);
  if (!t.compte(a.NB_TYPE, MOTS_ENTREE)) return;
  if (t.lecture()) a.P_ARMA.assign(std::size_t(std::max(a.NB_TYPE, 0)), {});
  for (std::int32_t i = 0; i < a.NB_TYPE; ++i) {
    TYP_PARAM& e = a.P_ARMA[std::size_t(i)];
    t.entier(e.NUM_ACIER).reel(e.QUANTITE).entier(e.CODE_FACE).reel(e.ENROBAGE).reels(e.COORDONNEES);
  }
}
constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<ARM_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, ARM_ARMATURE_VIDER};
// The fields of an entry.
constexpr std::tuple LOC_CHAMPS{std::pair{&TYP_PARAM::NUM_ACIER, &ParamEntree::acier},
                                std::pair{&TYP_PARAM::QUANTITE, &ParamEntree::quantite},
                                std::pair{&TYP_PARAM::CODE_FACE, &ParamEntree::face},
                                std::pair{&TYP_PARAM::ENROBAGE, &ParamEntree::enrobage},
                                std::pair{&TYP_PARAM::COORDONNEES, &ParamEntree::coordonnees}};
}  // namespace

void ARM_ARMATURE_VIDER(ARM_STR& a) { a = ARM_STR{}; }
void ARM_ARMATURE_FIXER_TITRE(ARM_STR& a, std::span<const char> titre) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_TITRE(a.TITRE, titre);
}

void ARM_ARMATURE_LIRE_TITRE(const ARM_STR& a, std::int32_t& n, std::span<char> titre) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_TITRE(a.TITRE, n, titre);
}

std::int32_t ARM_ARMATURE_NT_ACIER(const ARM_STR& a) { return a.NB_TYPE; }

void ARM_ARMATURE_LIRE_PARAM_STR(const ARM_STR& a, std::int32_t i, const ParamEntree& p) {
  // The table has room past its entries (it grows by CROISSANCE): only the
  // NB_TYPE entries in use are given back.
  if (i < 1 || i > std::min<std::int32_t>(a.NB_TYPE, std::int32_t(a.P_ARMA.size()))) return;
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_PARAM(a.P_ARMA[std::size_t(i - 1)], p, LOC_CHAMPS);
}

void ARM_ARMATURE_FIXER_PARAM(TYP_PARAM& e, const ParamEntree& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_PARAM(e, p, LOC_CHAMPS);
}

void ARM_AJOUTER_1_TYP_ACIER(ARM_STR& a, const TYP_PARAM& e, bool& ok) {
  ok = true;
  try {
    if (std::size_t(a.NB_TYPE) >= a.P_ARMA.size()) a.P_ARMA.resize(a.P_ARMA.size() + CROISSANCE);
  } catch (const std::bad_alloc&) {
    ok = false;
    return;
  }
  a.P_ARMA[std::size_t(a.NB_TYPE++)] = e;
}

void ARM_COPIER_TYP_PARAM_DANS_ARM(ARM_STR& a, const TYP_PARAM& e, std::int32_t i) {
  // Only an entry in use: the room past NB_TYPE is not written.
  if (i >= 1 && i <= a.NB_TYPE && std::size_t(i) <= a.P_ARMA.size()) a.P_ARMA[std::size_t(i - 1)] = e;
}

void ARM_ARMATURE_ECRIRE_EN_BD(const ARM_STR& a, std::int32_t num, int& ier) {
  ARM_STR copie = a;
  copie.NB_TYPE = std::min<std::int32_t>(copie.NB_TYPE, std::int32_t(copie.P_ARMA.size()));
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, std::move(copie), num, ier);
}

void ARM_ARMATURE_LECTURE_EN_BD(ARM_STR& a, std::int32_t num, bool& existe, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, a, num, existe, ier);
}

void ARM_ARMATURE_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, trouve, mode, num, ier);
}

}  // namespace ARM_ARMATURE_MOD

// ---- the command ---------------------------------------------------------------------------

namespace {

using namespace FEU_GRAMMAIRES_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

// The slots of an entry back to nothing: no steel, no quantity, no position.
void LOC_ENTREE_VIDE() {
  for (int i = ARMATURE_X_ACIER; i <= ARMATURE_X_COORD_Z; ++i) TVD_X(i) = 0;
  TVD_ICLE(ARMATURE_ICLE_FACE) = 0;
  TVD_ICLE(ARMATURE_ICLE_POSITION) = 0;
}

// How an entry closed: added (or omitted, of 0 bars), refused by the list,
// refused by message 1145 naming its value.
enum Fermeture { ENTREE_FAITE, ENTREE_REFUSEE, ENTREE_HORS_LIMITES };

// The entry under way of layout N, closed: nothing when its quantity is 0.
Fermeture LOC_FERMER_ENTREE(ARM_ARMATURE_MOD::ARM_STR& a, std::int32_t N) {
  using namespace QOR_MOTS_CLES;
  using FEU_COMMANDES::FEU_VALEUR_DANS;
  using SEC_SECTION_MOD::SEC_TAILLE_MAX;
  const double quantite = TVD_X(ARMATURE_X_QUANTITE);
  const std::string objet = "armature " + std::to_string(N);
  if (!FEU_VALEUR_DANS(objet, "POSITION", quantite, 0, ARM_ARMATURE_MOD::ARM_NB_BARRES_MAX, "barres"))
    return ENTREE_HORS_LIMITES;
  if (quantite == 0) {
    // An entry begun (a steel, a position, a value) of no bar is left out, as
    // the reference says: said. Nothing at all is no entry (before the first).
    bool commencee = TVD_ICLE(ARMATURE_ICLE_POSITION) != 0;
    for (int i = ARMATURE_X_ACIER; i <= ARMATURE_X_COORD_Z; ++i) commencee = commencee || TVD_X(i) != 0;
    if (commencee)
      DEC_MOD::DEC_SIGNALER_SANS_EFFET(objet, "POSITION", quantite, "0 barre ou POSITION absente : entree omise");
    return ENTREE_FAITE;
  }
  // A count that is not whole is kept as a factor of the bar's area (the
  // entry's bars are one point of n times the area).
  if (quantite != std::trunc(quantite)) {
    char t[96];
    std::snprintf(t, sizeof t, "facteur d'aire : un point de %g fois l'aire d'une barre", quantite);
    DEC_MOD::DEC_SIGNALER_VALEUR_PRISE(objet, "POSITION", quantite, t);
  }
  ARM_ARMATURE_MOD::TYP_PARAM e;
  std::int32_t acier = 0;
  DEC_MOD::DEC_ENTIER(TVD_X(ARMATURE_X_ACIER), acier, "acier");
  e.NUM_ACIER = acier;
  e.QUANTITE = quantite;
  // The covers' slots, by face, in the order of ARMATURE_X_ENROBAGES.
  static constexpr int FACES[] = {MOT_CUMULER, MOT_INFERIEURE, MOT_VY, MOT_WY, MOT_VZ, MOT_WZ};
  const int face = TVD_ICLE(ARMATURE_ICLE_FACE);
  const int* f = std::find(std::begin(FACES), std::end(FACES), face);
  if (TVD_ICLE(ARMATURE_ICLE_POSITION) == MOT_GENRE && f != std::end(FACES)) {
    e.CODE_FACE = face;
    e.ENROBAGE = TVD_X(ARMATURE_X_ENROBAGES + int(f - std::begin(FACES)));
  } else {
    e.CODE_FACE = 0;
    e.ENROBAGE = -1.0;
    if (TVD_ICLE(ARMATURE_ICLE_POSITION) == MOT_LOCAL) e.COORDONNEES = {TVD_X(ARMATURE_X_COORD_Y), TVD_X(ARMATURE_X_COORD_Z)};
  }
  if ((e.CODE_FACE != 0 && !FEU_VALEUR_DANS(objet, "enrobage", e.ENROBAGE, 0, SEC_TAILLE_MAX, "m")) ||
      !FEU_VALEUR_DANS(objet, "Y", e.COORDONNEES[0], -SEC_TAILLE_MAX, SEC_TAILLE_MAX, "m") ||
      !FEU_VALEUR_DANS(objet, "Z", e.COORDONNEES[1], -SEC_TAILLE_MAX, SEC_TAILLE_MAX, "m"))
    return ENTREE_HORS_LIMITES;
  bool ok = false;
  ARM_ARMATURE_MOD::ARM_AJOUTER_1_TYP_ACIER(a, e, ok);
  return ok ? ENTREE_FAITE : ENTREE_REFUSEE;
}

}  // namespace

void VEZO_DEF_ARMATURE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  using namespace FEU_COMMANDES;
  using namespace ARM_ARMATURE_MOD;
  // Sub-messages of 2141.
  enum : int { ST_REDEFINITION = 1, ST_SYNTAXE = 2, ST_ECRITURE = 3, ST_NUMERO = 5 };
  auto& g = GRAM_ARMATURE();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  TVD_X(ARMATURE_X_NUMERO) = 0;
  LOC_ENTREE_VIDE();
  ARM_STR a;
  std::int32_t N = 0;
  bool refuse = false;
  std::vector<char> titre;
  std::int32_t position = ARMATURE_POS_ENTETE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, ARMATURE_X_COORD_Z, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case ARMATURE_CAS_ENTETE: {
        position = ARMATURE_POS_PREMIERE;
        if (!FEU_NUMERO(TVD_X(ARMATURE_X_NUMERO), N)) {
          QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, 0, ST_NUMERO);
          refuse = true;
          break;
        }
        TVD_X(ARMATURE_X_NUMERO) = 0;
        titre = FEU_TITRE_LU(CAR);
        bool existe = false;
        int st = 0;
        ARM_ARMATURE_LECTURE_EN_BD(a, N, existe, st);
        if (st != 0) {
          ier = st;
          return;
        }
        if (existe) {
          QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, N, ST_REDEFINITION);
          if (titre.empty()) titre = a.TITRE;
          ARM_ARMATURE_VIDER(a);  // the new entries replace the stored ones
        }
        break;
      }
      case ARMATURE_CAS_ENTREE:
        if (!refuse) {
          const Fermeture f = LOC_FERMER_ENTREE(a, N);
          if (f == ENTREE_REFUSEE) QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, N, ST_SYNTAXE);
          if (f != ENTREE_FAITE) return;
        }
        LOC_ENTREE_VIDE();
        position = ARMATURE_POS_PREMIERE;
        break;
      case ARMATURE_CAS_FIN: {
        if (refuse) return;
        if (!titre.empty()) ARM_ARMATURE_FIXER_TITRE(a, titre);
        if (const Fermeture f = LOC_FERMER_ENTREE(a, N); f != ENTREE_FAITE) {
          if (f == ENTREE_REFUSEE) QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, N, ST_SYNTAXE);
          return;
        }
        int st = 0;
        ARM_ARMATURE_ECRIRE_EN_BD(a, N, st);
        if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, N, ST_ECRITURE);
        return;
      }
      case ARMATURE_CAS_SYNTAXE:
        QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, N, ST_SYNTAXE);
        position = ARMATURE_POS_LIGNE;
        break;
      default:  // no number: nothing written
        QORERR_MOD::QORERR_SIGNALER(MSG_ARMATURE, 0, ST_SYNTAXE);
        return;
    }
  }
}
