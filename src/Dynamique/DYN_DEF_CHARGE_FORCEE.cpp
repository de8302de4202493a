// DYN_DEF_CHARGE_FORCEE: the forced-load command (see the header).
#include "Dynamique/DYN_DEF_CHARGE_FORCEE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/DYN_DEF_DYN_CONVOI.hpp"
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Dynamique/MP0_MASSE_PROPRE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace DYN_DEF_CHARGE_FORCEE {

namespace {

namespace G = MP0_MASSE_PROPRE_MOD;
namespace F = DYN_CHARGE_FORCEE_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using namespace QOR_MOTS_CLES;

constexpr int MESSAGE_DEFINITION = 1205;
constexpr int MESSAGE_BARRES = 1082;
constexpr int MESSAGE_MODE_NUL = 20;  // of 1205: a mode number below 1
constexpr int MESSAGE_DUREE = 22;     // of 1205: no duration above 0
constexpr std::int32_t NB_X = 16;
// The slots of the six components FX..MZ (code given, value).
constexpr std::array<int, 6> SLOTS_COMPOSANTES{4, 5, 6, 14, 15, 16};
constexpr std::array<int, 6> MOTS_COMPOSANTES{MOT_FX, MOT_FY, MOT_FZ, MOT_MX, MOT_MY, MOT_MZ};

std::vector<double> LOC_LISTE(VUES::VueV VA) {
  const std::int32_t nb = std::max(DEC_MOD::DEC_LISTE_NB(), 0), origine = DEC_MOD::DEC_LISTE_ORIGINE();
  DEC_MOD::DEC_LISTE_NB() = 0;
  std::vector<double> v(std::size_t(nb), 0.0);
  for (std::int32_t k = 0; k < nb; ++k) v[std::size_t(k)] = VA(origine + k);
  return v;
}

// The values of an entry from the component slots: on a space frame the six
// components, on a plane frame FX, FY and MZ in the node's three directions,
// on a grid FZ, MX and MY. `ecartees` gets the words of the components given
// that the structure does not carry (dropped).
std::array<double, 6> LOC_VALEURS(std::string& ecartees) {
  std::array<double, 6> v{};
  ecartees.clear();
  const auto donne = [](int k) { return TVD_ICLE(SLOTS_COMPOSANTES[std::size_t(k)]) == MOTS_COMPOSANTES[std::size_t(k)]; };
  const auto valeur = [](int k) { return TVD_X(SLOTS_COMPOSANTES[std::size_t(k)]); };
  if (MDL_MODELE_MOD::MDL_NB_COORD == 3) {
    for (int k = 0; k < 6; ++k)
      if (donne(k)) v[std::size_t(k)] = valeur(k);
    return v;
  }
  // The components of the node's three directions, in their order (FX FY
  // MZ in the plane, FZ MX MY in a grid).
  const bool grille = MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_GRILLE;
  const std::array<int, 3> portees = grille ? std::array<int, 3>{2, 3, 4} : std::array<int, 3>{0, 1, 5};
  for (std::size_t d = 0; d < 3; ++d)
    if (donne(portees[d])) v[d] = valeur(portees[d]);
  for (int k = 0; k < 6; ++k)
    if (donne(k) && std::find(portees.begin(), portees.end(), k) == portees.end())
      ecartees += (ecartees.empty() ? "" : " ") + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(MOTS_COMPOSANTES[std::size_t(k)]));
  return v;
}

}  // namespace

void DYN_DEF_CHARGE_FORCEE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  ier = 0;
  QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Decodage dynamique avec charge forcee -");
  F::CHARGE_FORCEE_STR r;
  F::BAR_CHARGEE_STR entree;
  auto& g = G::GRAM_DYN_FORCEE();
  g.reinitialiser();  // the word that made the convoy grammar decline stays pending
  for (int k = 1; k <= 16; ++k) TVD_ICLE(k) = 0;
  for (int k = 1; k <= NB_X; ++k) TVD_X(k) = 0.0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::optional<std::int32_t> numero;
  std::int32_t methode = 1;
  double alpha = 0.0;
  std::int32_t position = G::DYN_FORCEE_POS_DEBUT;
  bool mode_refuse = false;
  // After a word out of place the rest of the command is read and dropped:
  // the load read so far is kept aside.
  std::optional<F::CHARGE_FORCEE_STR> avant_erreur;
  for (bool fin = false; !fin;) {
    const std::int32_t depart = position;
    const int cas = g.decoder(position, NB_X, 0, CAR, VA, KA, ier);
    if (ier != 0) return;  // the reader failed: nothing stored
    position = G::DYN_FORCEE_POS_ITEMS;
    if (avant_erreur && cas != G::DYN_FORCEE_CAS_FIN) {
      if (cas == G::DYN_FORCEE_CAS_LISTE_BARRES) position = G::DYN_FORCEE_POS_COMPOSANTES;
      if (cas == G::DYN_FORCEE_CAS_SYNTAXE) position = G::DYN_FORCEE_POS_SUITE;
      if (cas == G::DYN_FORCEE_CAS_VALEUR || cas == G::DYN_FORCEE_CAS_LISTE_BARRES) DEC_MOD::DEC_LISTE_NB() = 0;
      continue;
    }
    switch (cas) {
      case G::DYN_FORCEE_CAS_ENTETE: {
        numero = DEC_MOD::DEC_ENTIER_LU(TVD_X(G::DYN_FORCEE_X_NUMERO));
        if (DEC_MOD::DEC_LG_CHAINE > 0)
          F::DYN_CHARGE_FORCEE_FIXER_TITRE(r, std::string(CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE)));
        std::int32_t p1 = 0, p2 = 0, p3 = 0;
        if (!DYN_DEF_DYN_CONVOI::DYN_PIVOTS_ENTETE(p1, p2, p3)) return void(ier = 1);
        F::DYN_CHARGE_FORCEE_FIXER_PIVOTS(r, p1, p2, p3);
        break;
      }
      case G::DYN_FORCEE_CAS_LISTE_BARRES: {
        const auto liste = LOC_LISTE(VA);
        if (std::int64_t(liste.size()) > MDL_MODELE_MOD::MDL_NB_BAR) {
          QORERR_MOD::QORERR_SIGNALER(MESSAGE_BARRES, 1, 5);
          fin = true;
          break;
        }
        std::vector<std::int32_t> barres;
        for (double b : liste) barres.push_back(DEC_MOD::DEC_ENTIER_LU(b));
        entree = F::BAR_CHARGEE_STR{};  // each item starts from no component, global axes
        F::DYN_FIXER_TAB_BAR_CHARGEE(entree, barres);
        for (int s : SLOTS_COMPOSANTES) TVD_ICLE(s) = 0;
        position = G::DYN_FORCEE_POS_COMPOSANTES;
        break;
      }
      case G::DYN_FORCEE_CAS_COMPOSANTES: {
        std::string ecartees;
        const auto valeurs = LOC_VALEURS(ecartees);
        // Legal, but components the structure does not carry, or bars that
        // carry no force: said (the entry is stored with what it carries).
        const std::string objet = "charge forcee " + std::to_string(numero.value_or(0)) + ", BARRE " +
                                  QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(entree.LST_NUM_BAR);
        const bool nulle = valeurs == std::array<double, 6>{};
        if (!ecartees.empty())
          DEC_MOD::DEC_SIGNALER_SANS_EFFET(
              objet + ", " + ecartees,
              std::string(MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_GRILLE
                              ? "un grillage ne porte que FZ, MX, MY"
                              : "une ossature plane ne porte que FX, FY, MZ") +
                  (nulle ? " : aucune force sur ces barres" : ""));
        else if (nulle)
          DEC_MOD::DEC_SIGNALER_SANS_EFFET(objet, "toutes ses composantes nulles : aucune force sur ces barres");
        F::DYN_FIXER_TAB_BAR_CHARGEE(entree, {}, TVD_ICLE(G::DYN_FORCEE_ICLE_AXES) != MOT_LOCAL, &valeurs);
        bool ok = false;
        F::DYN_CHARGE_FORCEE_AJOUTER_BAR_CHARGEE(r, entree, ok);
        break;
      }
      case G::DYN_FORCEE_CAS_PAS:
        if (TVD_ICLE(G::DYN_FORCEE_ICLE_CLAUSE) == MOT_PASTEMPS) F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.PAS_TEMPS = TVD_X(G::DYN_FORCEE_X_PAS_TEMPS)});
        if (TVD_ICLE(G::DYN_FORCEE_ICLE_CLAUSE) == MOT_DUREE) F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.TEMPS = TVD_X(G::DYN_FORCEE_X_DUREE)});
        DEC_MOD::DEC_CONSOMMER_NOMBRE();
        break;
      case G::DYN_FORCEE_CAS_METHODE:
        DYN_DEF_DYN_CONVOI::DYN_METHODE_LUE("charge forcee " + std::to_string(numero.value_or(0)),
                                            TVD_X(G::DYN_FORCEE_X_METHODE), methode);
        if (TVD_ICLE(G::DYN_FORCEE_ICLE_PARAM_METHODE) == MOT_PARAMMETHODE) alpha = TVD_X(G::DYN_FORCEE_X_PARAM_METHODE);
        F::DYN_CHARGE_FORCEE_FIXER_METHODE(r, methode, alpha);
        DEC_MOD::DEC_CONSOMMER_NOMBRE();
        break;
      case G::DYN_FORCEE_CAS_VALEUR:
        switch (TVD_ICLE(G::DYN_FORCEE_ICLE_CLAUSE)) {
          case MOT_FREQUENCES:
            F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.FREQ = TVD_X(G::DYN_FORCEE_X_FREQUENCE)});
            DEC_MOD::DEC_CONSOMMER_NOMBRE();
            break;
          case MOT_MODE: {
            // Modes are numbered from 1: 0 would silently mean no mode.
            const std::int32_t mode = DEC_MOD::DEC_ENTIER_LU(TVD_X(G::DYN_FORCEE_X_MODE));
            if (mode < 1) mode_refuse = true;
            F::DYN_CHARGE_FORCEE_FIXER_PARAM(r, {.MODE = mode});
            DEC_MOD::DEC_CONSOMMER_NOMBRE();
            break;
          }
          case MOT_COEF: F::DYN_CHARGE_FORCEE_FIXER_COEF(r, LOC_LISTE(VA)); break;
          case MOT_PSI: F::DYN_CHARGE_FORCEE_FIXER_PHI(r, LOC_LISTE(VA)); break;
          default: break;
        }
        break;
      case G::DYN_FORCEE_CAS_FIN:
        fin = TVD_ICLE(G::DYN_FORCEE_ICLE_FIN) != 2;  // without the header the items are still read
        TVD_ICLE(G::DYN_FORCEE_ICLE_FIN) = 0;
        break;
      default:  // a word out of place: said, the rest skipped, what was read before it stored
        DYN_DEF_DYN_CONVOI::DYN_MOT_MAL_PLACE("charge forcee " + std::to_string(numero.value_or(0)), g, depart);
        avant_erreur = r;
        position = G::DYN_FORCEE_POS_SUITE;
        break;
    }
  }
  if (avant_erreur) r = *avant_erreur;
  if (!numero || *numero < 1) return QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 1);  // no number: nothing stored
  if (r.PAS_TEMPS == 0.0) QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 2);
  // The history runs over DUREE: none, 0 or below has no step to compute.
  if (!(r.TEMPS > 0.0)) return QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, MESSAGE_DUREE, *numero);
  if (F::DYN_CHARGE_FORCEE_NB_PHI(r) != F::DYN_CHARGE_FORCEE_NB_COEF(r))
    return QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 4);  // terms without a phase or a coefficient
  if (mode_refuse) return QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, MESSAGE_MODE_NUL, r.MODE);
  // One number, one history: the results of an accelerogram or a dynamic
  // convoy of the same number would be overwritten by this load's.
  DYN_DYN_CONVOI_MOD::NatureMP3 autre = DYN_DYN_CONVOI_MOD::MP3_ABSENT;
  DYN_DYN_CONVOI_MOD::DYN_MP3_NATURE(*numero, autre, ier);
  if (ier != 0) return;
  if (autre != DYN_DYN_CONVOI_MOD::MP3_ABSENT) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 8, *numero);
    return void(ier = 1);
  }
  // Legal, but a history of nothing: said (the load is stored as given).
  if (F::DYN_CHARGE_FORCEE_NB_LST_BAR_CHARGEE(r) == 0)
    DEC_MOD::DEC_SIGNALER_SANS_EFFET("charge forcee " + std::to_string(*numero) + " sans barre chargee",
                                     "aucune force : reponse nulle");
  F::DYN_CHARGE_FORCEE_ECRIRE_EN_BD(r, *numero, ier);
}

}  // namespace DYN_DEF_CHARGE_FORCEE
