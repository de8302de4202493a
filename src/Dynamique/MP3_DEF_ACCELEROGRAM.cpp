// MP3_DEF_ACCELEROGRAM: the accelerogram command (see the header).
#include "Dynamique/MP3_DEF_ACCELEROGRAM.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/DYN_DEF_DYN_CONVOI.hpp"
#include "Dynamique/MP0_MASSE_PROPRE_MOD.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace MP3_DEF_ACCELEROGRAM {

namespace {

namespace G = MP0_MASSE_PROPRE_MOD;
namespace A = MP3_ACCELEROGRAM_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using namespace QOR_MOTS_CLES;

constexpr int MESSAGE_ACC = 1203;
constexpr std::int32_t NB_X = G::ACCELEROGRAMME_X_CONTRG;  // real slots the grammar writes

// The header's pivots are read by the routine the dynamic-load commands
// share: the accelerogram's grammar writes them in the same slots.
static_assert(G::ACCELEROGRAMME_ICLE_PIVOT_DEPLA == G::DYN_CONVOI_ICLE_PIVOT_DEPLA &&
              G::ACCELEROGRAMME_ICLE_PIVOT_EFFORT == G::DYN_CONVOI_ICLE_PIVOT_EFFORT &&
              G::ACCELEROGRAMME_ICLE_PIVOT_CONTR == G::DYN_CONVOI_ICLE_PIVOT_CONTR &&
              G::ACCELEROGRAMME_ICLE_PIVOT_PRESS == G::DYN_CONVOI_ICLE_PIVOT_PRESS &&
              G::ACCELEROGRAMME_ICLE_PIVOT_CONTRG == G::DYN_CONVOI_ICLE_PIVOT_CONTRG &&
              G::ACCELEROGRAMME_ICLE_PIVOT_REACTIONS == G::DYN_CONVOI_ICLE_PIVOT_REACTIONS &&
              G::ACCELEROGRAMME_X_CONTRG == G::DYN_CONVOI_X_CONTRG);

}  // namespace

void MP3_DEF_ACCELEROGRAM(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Decodage Accelerogramme -");
  A::ACCELEROGRAM_STR acc;
  auto& g = G::GRAM_ACCELEROGRAMME();
  g.debut_commande(ier);
  if (ier != 0) return;
  for (int k = G::ACCELEROGRAMME_ICLE_CLAUSE; k <= G::ACCELEROGRAMME_ICLE_PIVOT_REACTIONS; ++k) TVD_ICLE(k) = 0;
  for (int k = 1; k <= NB_X; ++k) TVD_X(k) = 0.0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::int32_t numero = 0;
  bool erreur = false;
  // The rows of the lists, by direction (all lists of one length).
  std::array<std::vector<double>, 3> listes;
  std::size_t nv = 0;
  std::int32_t position = G::ACCELEROGRAMME_POS_DEBUT;
  for (bool fin = false; !fin;) {
    const int cas = g.decoder(position, NB_X, 0, CAR, VA, KA, ier);
    if (ier != 0) return;  // the reader failed: nothing written
    switch (cas) {
      case G::ACCELEROGRAMME_CAS_ENTETE: {
        numero = DEC_MOD::DEC_ENTIER_LU(TVD_X(G::ACCELEROGRAMME_X_NUMERO));
        if (DEC_MOD::DEC_LG_CHAINE > 0) {
          const auto t = CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE);
          acc.TITRE.assign(t.begin(), t.end());
        }
        std::int32_t p1 = 0, p2 = 0, p3 = 0;
        if (!DYN_DEF_DYN_CONVOI::DYN_PIVOTS_ENTETE(p1, p2, p3)) return void(ier = MP3_DEF_REFUSE);
        acc.PIVOTS = {p1, p2, p3};
        position = G::ACCELEROGRAMME_POS_CORPS;
        break;
      }
      case G::ACCELEROGRAMME_CAS_VALEUR:
        if (TVD_ICLE(G::ACCELEROGRAMME_ICLE_CLAUSE) == MOT_PASTEMPS) acc.PAS_TEMPS = TVD_X(G::ACCELEROGRAMME_X_VALEUR);
        if (TVD_ICLE(G::ACCELEROGRAMME_ICLE_CLAUSE) == MOT_BETA) acc.ANGLE_BETA = TVD_X(G::ACCELEROGRAMME_X_VALEUR);
        if (TVD_ICLE(G::ACCELEROGRAMME_ICLE_CLAUSE) == MOT_VALEUR) acc.PONDERATION = TVD_X(G::ACCELEROGRAMME_X_VALEUR);
        position = G::ACCELEROGRAMME_POS_CORPS;
        break;
      case G::ACCELEROGRAMME_CAS_METHODE: {
        DYN_DEF_DYN_CONVOI::DYN_METHODE_LUE("accelerogramme " + std::to_string(numero), TVD_X(G::ACCELEROGRAMME_X_METHODE),
                                            acc.METHODE);
        const bool parametre = TVD_ICLE(G::ACCELEROGRAMME_ICLE_PARAM_METHODE) == MOT_PARAMMETHODE;
        acc.ALPHA_METHODE = parametre ? TVD_X(G::ACCELEROGRAMME_X_PARAM_METHODE) : 0.0;
        position = G::ACCELEROGRAMME_POS_CORPS;
        break;
      }
      case G::ACCELEROGRAMME_CAS_LIGNE: {
        double& ax = TVD_X(G::ACCELEROGRAMME_X_AX);
        double& ay = TVD_X(G::ACCELEROGRAMME_X_AY);
        double& az = TVD_X(G::ACCELEROGRAMME_X_AZ);
        A::MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(acc, {0.0, ax, ay, az});
        ax = ay = az = 0.0;
        position = G::ACCELEROGRAMME_POS_LIGNES;
        break;
      }
      case G::ACCELEROGRAMME_CAS_LISTE: {
        const std::int32_t nb = std::max(DEC_MOD::DEC_LISTE_NB(), 0), origine = DEC_MOD::DEC_LISTE_ORIGINE();
        DEC_MOD::DEC_LISTE_NB() = 0;
        if (nv == 0) nv = std::size_t(nb);
        if (std::size_t(nb) != nv) {
          QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 2);
          erreur = fin = true;
          break;
        }
        const int d = TVD_ICLE(G::ACCELEROGRAMME_ICLE_LISTE_AZ) == 1   ? 2
                      : TVD_ICLE(G::ACCELEROGRAMME_ICLE_LISTE_AY) == 1 ? 1
                                                                       : 0;
        static const char* const NOMS[] = {" X ", " Y ", " Z "};
        QORERR_MOD::QORERR_ECRIRE_CANAUX(std::string("    - Direction -") + NOMS[d]);
        listes[std::size_t(d)].assign(std::size_t(nb), 0.0);
        for (std::int32_t k = 0; k < nb; ++k) listes[std::size_t(d)][std::size_t(k)] = VA(origine + k);
        position = G::ACCELEROGRAMME_POS_LISTES;
        break;
      }
      case G::ACCELEROGRAMME_CAS_SYNTAXE:
        QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 1);
        erreur = fin = true;
        break;
      default:  // the next command's word stays pending
        fin = true;
        break;
    }
    if (!fin) DEC_MOD::DEC_CONSOMMER_NOMBRE();
  }
  if (erreur) return;
  if (numero < 1) return QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 20, numero);  // nothing stored under it
  if (!(acc.PAS_TEMPS > 0.0)) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 2);
    return;
  }
  if (nv > 0) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX("    - Stockage -");
    for (std::size_t i = 0; i < nv; ++i) {
      A::Ligne l{0.0, 0.0, 0.0, 0.0};
      for (std::size_t d = 0; d < 3; ++d)
        if (!listes[d].empty()) l[d + 1] = listes[d][i];
      A::MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(acc, l);
    }
  }
  A::MP3_ACCELEROGRAM_IMPLEMENTER_TEMPS(acc);
  // Every time of the table a finite real: a step too large for its rows
  // would list times as infinite.
  if (!A::MP3_ACCELEROGRAM_VERIFIER(acc)) {
    char t[96];
    std::snprintf(t, sizeof t, "%.6g s x %zu lignes", acc.PAS_TEMPS, acc.TAB_T_ACC.size());
    return QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 21, 0, t);
  }
  // A forced load keeps its number (their histories' results share it).
  const bool forcee = DYN_CHARGE_FORCEE_MOD::DYN_CHARGE_FORCEE_EXISTE(numero, ier);
  if (ier != 0) return;
  if (forcee) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 4, numero);
    return void(ier = MP3_DEF_REFUSE);
  }
  A::MP3_ACCELEROGRAM_ECRIRE_EN_BD(acc, numero, ier);
  if (ier == A::MP3_NUMERO_PRIS) {  // a convoy run keeps its number
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_ACC, 3, numero);
    ier = MP3_DEF_REFUSE;
  }
}

}  // namespace MP3_DEF_ACCELEROGRAM
