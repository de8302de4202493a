// DYN_DEF_DYN_CONVOI: the dynamic convoy run command (see the header).
#include "Dynamique/DYN_DEF_DYN_CONVOI.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/DYN_DEF_CHARGE_FORCEE.hpp"
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Dynamique/MP0_MASSE_PROPRE_MOD.hpp"
#include "Dynamique/TIM2_RESOL_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace DYN_DEF_DYN_CONVOI {

namespace {

namespace G = MP0_MASSE_PROPRE_MOD;
namespace D = DYN_DYN_CONVOI_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using namespace QOR_MOTS_CLES;

constexpr int MESSAGE_DEFINITION = 1205;
constexpr int MESSAGE_CONTR_G = 2038;
constexpr int MESSAGE_CONVOI_PAS_ENCORE = 23;  // sub-number of 1205
constexpr int MESSAGE_MOT_MAL_PLACE = 24;      // sub-number of 1205
constexpr std::int32_t NB_X = 11;

}  // namespace

bool DYN_PIVOTS_ENTETE(std::int32_t& p1, std::int32_t& p2, std::int32_t& p3) {
  p1 = 0;
  p2 = TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_REACTIONS) > 0 ? TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_REACTIONS) : 0;
  p3 = 0;
  if (TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_DEPLA) > 0) p3 = TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_DEPLA) + 10;
  if (TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_EFFORT) > 0) p3 = TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_EFFORT);
  if (TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_CONTR) > 0) p3 = TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_CONTR) + 6;
  if (TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_PRESS) > 0) p3 = TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_PRESS) + 16;
  if (TVD_ICLE(G::DYN_CONVOI_ICLE_PIVOT_CONTRG) > 0 && TVD_X(G::DYN_CONVOI_X_CONTRG) > 0.0) {
    const std::int32_t g = DEC_MOD::DEC_ENTIER_LU(TVD_X(G::DYN_CONVOI_X_CONTRG));
    std::vector<std::int32_t> numeros;
    int e = 0;
    BD_VOISINS_RESULTATS_MOD::VOISINS().QOR_CTRG_RECHERCHE_EN_BD(numeros, e);
    std::int32_t rang = 0;
    if (e == 0)
      for (std::size_t i = 0; i < numeros.size() && rang == 0; ++i)
        if (numeros[i] == g) rang = std::int32_t(i) + 1;
    if (rang == 0) {
      QORERR_MOD::QORERR_SIGNALER(MESSAGE_CONTR_G, 1, g);
      return false;
    }
    p3 = 20 + rang;
  }
  return true;
}

void DYN_METHODE_LUE(const std::string& objet, double x, std::int32_t& methode) {
  if (x == 1.0 || x == 2.0 || x == 3.0)
    methode = std::int32_t(x);
  else
    DEC_MOD::DEC_REFUSER_VALEUR(objet, "METHODE", x, "1, 2 ou 3 ; methode precedente gardee");
}

void DYN_MOT_MAL_PLACE(const std::string& objet, const MDL_GRAMMAIRES_MOD::Grammaire& g, std::int32_t depart) {
  // The first choice of the sequence from where the read began.
  constexpr std::int16_t CHOIX = -8;
  const auto t = g.original();
  std::vector<std::int32_t> mots;
  for (std::int32_t p = depart; p >= 1 && p <= std::int32_t(t.size()) && p < depart + 8 && mots.empty(); ++p)
    if (t[std::size_t(p - 1)] == CHOIX) mots = g.mots_du_choix(p);
  std::string texte = objet + " : mot " + DEC_JETON_SYNTAXE() + " mal place";
  if (!mots.empty()) {
    texte += " (attendu :";
    for (std::size_t k = 0; k < mots.size(); ++k)
      texte += (k == 0 ? " " : ", ") + std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(mots[k]));
    texte += ")";
  }
  QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, MESSAGE_MOT_MAL_PLACE, 0, texte);
}

void DYN_DEF_DYN_CONVOI(bool& est_convoi, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  est_convoi = true;
  ier = 0;
  QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Decodage dynamique avec charge mobile -");
  D::DYN_CONVOI_STR r;
  auto& g = G::GRAM_DYN_CONVOI();
  g.debut_commande(ier);
  if (ier != 0) return;
  for (int k = 1; k <= 12; ++k) TVD_ICLE(k) = 0;
  for (int k = 1; k <= NB_X; ++k) TVD_X(k) = 0.0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::int32_t numero = 0, methode = 1;
  double alpha = 0.0;  // each command starts from the scheme's defaults
  bool vitesse_donnee = false;
  std::int32_t position = G::DYN_CONVOI_POS_DEBUT;
  // After a word out of place the rest of the command is read and dropped:
  // the record read so far is kept aside.
  std::optional<D::DYN_CONVOI_STR> avant_erreur;
  for (bool fin = false; !fin;) {
    const std::int32_t depart = position;
    const int cas = g.decoder(position, NB_X, 0, CAR, VA, KA, ier);
    if (ier != 0) return;  // the reader failed: nothing stored
    if (avant_erreur && cas != G::DYN_CONVOI_CAS_FIN) {
      position = cas == G::DYN_CONVOI_CAS_SYNTAXE ? G::DYN_CONVOI_POS_SUITE : G::DYN_CONVOI_POS_PARAMETRES;
      continue;
    }
    switch (cas) {
      case G::DYN_CONVOI_CAS_ENTETE: {
        numero = DEC_MOD::DEC_ENTIER_LU(TVD_X(G::DYN_CONVOI_X_NUMERO));
        if (DEC_MOD::DEC_LG_CHAINE > 0)
          D::DYN_DYN_CONVOI_FIXER_TITRE(r, std::string(CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE)));
        std::int32_t p1 = 0, p2 = 0, p3 = 0;
        if (!DYN_PIVOTS_ENTETE(p1, p2, p3)) return void(ier = 1);
        D::DYN_DYN_CONVOI_FIXER_PIVOTS(r, p1, p2, p3);
        position = G::DYN_CONVOI_POS_PARAMETRES;
        break;
      }
      case G::DYN_CONVOI_CAS_PARAM:
        switch (TVD_ICLE(G::DYN_CONVOI_ICLE_CLAUSE)) {
          case MOT_VITESSES:
            D::DYN_DYN_CONVOI_FIXER_PARAM(r, {.VITESSE = TVD_X(G::DYN_CONVOI_X_VITESSE)});
            vitesse_donnee = true;
            break;
          case MOT_VALEUR: D::DYN_DYN_CONVOI_FIXER_PARAM(r, {.COEF_CHARGES = TVD_X(G::DYN_CONVOI_X_COEF_CHARGES)}); break;
          case MOT_PASTEMPS: D::DYN_DYN_CONVOI_FIXER_PARAM(r, {.PAS_TEMPS = TVD_X(G::DYN_CONVOI_X_PAS_TEMPS)}); break;
          case MOT_DUREE: D::DYN_DYN_CONVOI_FIXER_PARAM(r, {.TEMPS = TVD_X(G::DYN_CONVOI_X_DUREE)}); break;
          case MOT_CONVOI: D::DYN_DYN_CONVOI_FIXER_PARAM(r, {.NUM_CONVOI = DEC_MOD::DEC_ENTIER_LU(TVD_X(G::DYN_CONVOI_X_CONVOI))}); break;
          default: break;
        }
        DEC_MOD::DEC_CONSOMMER_NOMBRE();
        position = G::DYN_CONVOI_POS_PARAMETRES;
        break;
      case G::DYN_CONVOI_CAS_METHODE:
        DYN_METHODE_LUE("convoi dynamique " + std::to_string(numero), TVD_X(G::DYN_CONVOI_X_METHODE), methode);
        if (TVD_ICLE(G::DYN_CONVOI_ICLE_PARAM_METHODE) == MOT_PARAMMETHODE) alpha = TVD_X(G::DYN_CONVOI_X_PARAM_METHODE);
        D::DYN_DYN_CONVOI_FIXER_METHODE(r, methode, alpha);
        DEC_MOD::DEC_CONSOMMER_NOMBRE();
        position = G::DYN_CONVOI_POS_PARAMETRES;
        break;
      case G::DYN_CONVOI_CAS_FIN:
        if (TVD_ICLE(G::DYN_CONVOI_ICLE_FIN) == 2) est_convoi = false;
        fin = true;
        break;
      default:  // a word out of place: said, the rest skipped, what was read before it stored
        DYN_MOT_MAL_PLACE("convoi dynamique " + std::to_string(numero), g, depart);
        avant_erreur = r;
        position = G::DYN_CONVOI_POS_SUITE;
        break;
    }
  }
  if (avant_erreur) r = *avant_erreur;
  if (!est_convoi) return;
  if (numero < 1) return QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 1);  // no run number: nothing stored
  if (!(r.VITESSE > 0.0)) return QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 5);  // nothing stored
  // No speed: the record's 1 m/s, said.
  if (!vitesse_donnee) QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 21, numero);
  if (r.PAS_TEMPS == 0.0) QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 2);
  if (r.NUM_CONVOI == 0) QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 3);
  // A convoy not defined yet may be given later: the run reads it at
  // EXECUTER (and refuses it there if it is still missing). Said.
  if (r.NUM_CONVOI != 0) {
    TIM2_RESOL_MOD::CONVOI_DYN c;
    bool defini = false;
    TIM2_RESOL_MOD::TIM2_CONVOI()(r.NUM_CONVOI, MDL_MODELE_MOD::MDL_NB_DDL, c, defini, ier);
    if (ier != 0) return;
    if (!defini)
      QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, MESSAGE_CONVOI_PAS_ENCORE, numero, std::to_string(r.NUM_CONVOI));
  }
  // A forced load keeps its number (their histories' results share it).
  const bool forcee = DYN_CHARGE_FORCEE_MOD::DYN_CHARGE_FORCEE_EXISTE(numero, ier);
  if (ier != 0) return;
  if (forcee) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 7, numero);
    return void(ier = 1);
  }
  D::DYN_DYN_CONVOI_ECRIRE_EN_BD(r, numero, ier);
  if (ier == D::DYN_NUMERO_PRIS) {  // an accelerogram keeps its number
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_DEFINITION, 6, numero);
    ier = 1;
  }
}

void DYN_DEF_DYNAMIQUE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  bool convoi = false;
  DYN_DEF_DYN_CONVOI(convoi, CAR, VA, KA, ier);
  if (ier == 0 && !convoi) DYN_DEF_CHARGE_FORCEE::DYN_DEF_CHARGE_FORCEE(CAR, VA, KA, ier);
}

}  // namespace DYN_DEF_DYN_CONVOI
