// MP1_DEF_AMORTISSEMENT: the damping command (see the header).
#include "Dynamique/MP1_DEF_AMORTISSEMENT.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP0_MASSE_PROPRE_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace MP1_DEF_AMORTISSEMENT {

namespace {

namespace G = MP0_MASSE_PROPRE_MOD;
namespace A = MP1_AMORTISSEMENT_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using namespace QOR_MOTS_CLES;

constexpr int MESSAGE_SYNTAXE = 1202;
constexpr int MESSAGE_NUMERO = 2;  // sub-code of 1202: the definition's number out of range
constexpr std::int32_t NB_X = G::AMORTISSEMENT_X_NOMBRES_RAYLEIGH + 1;  // real slots the grammar writes

// Case 2: the ratio for every mode (TOUT) or for each mode of the list.
// Mode numbers are stored whatever their sign; one below 1 numbers no mode
// and is said to do nothing (1156). A number at the table's sentinel or
// beyond, or that no integer holds, is refused alone (1145): the rows
// beside it are kept.
bool LOC_TAUX(A::AMORTISSEMENT_STR& def, const std::string& objet, VUES::VueV VA) {
  const double ksi = TVD_X(G::AMORTISSEMENT_X_TAUX);
  if (TVD_ICLE(G::AMORTISSEMENT_ICLE_TOUS_MODES) == MOT_TOUT) {
    A::MP1_AMORTISSEMENT_FIXER_PARAM(def, {.KSI_TOUS_MODES = ksi});
    return true;
  }
  const std::int32_t nb = std::max(DEC_MOD::DEC_LISTE_NB(), 0), origine = DEC_MOD::DEC_LISTE_ORIGINE();
  DEC_MOD::DEC_LISTE_NB() = 0;
  for (std::int32_t k = 0; k < nb; ++k) {
    const double v = VA(origine + k);
    if (!(v > -2147483649.0 && v < double(A::MP1_MODE_SENTINELLE))) {
      DEC_MOD::DEC_REFUSER_VALEUR(objet, "MODE", v,
                                  "numero de mode au plus " + std::to_string(A::MP1_MODE_SENTINELLE - 1));
      continue;
    }
    const std::int32_t mode = std::int32_t(v);  // truncated, as the list gives it
    if (mode < 1)
      DEC_MOD::DEC_SIGNALER_SANS_EFFET(objet, "MODE", v, "aucun mode de ce numero : les modes sont numerotes a partir de 1");
    bool ok = false;
    A::MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(def, {mode, 0.0, ksi}, ok);
    if (!ok) return false;
  }
  return true;
}

// How the messages name the definition: its number as read.
std::string LOC_OBJET(const std::optional<double>& numero) {
  if (!numero) return "amortissement";
  if (std::fabs(*numero) < 1e15) return "amortissement " + std::to_string(std::int64_t(*numero));
  return "amortissement " + FMT_FORTRAN_MOD::FMT_LIBRE(*numero);
}

}  // namespace

void MP1_DEF_AMORTISSEMENT(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Decodage Amortissement Modal -");
  A::AMORTISSEMENT_STR def;
  auto& g = G::GRAM_AMORTISSEMENT();
  g.debut_commande(ier);
  if (ier != 0) return;
  for (int k = G::AMORTISSEMENT_ICLE_CLAUSE; k <= G::AMORTISSEMENT_ICLE_BETA_DONNE; ++k) TVD_ICLE(k) = 0;
  for (int k = 1; k <= NB_X; ++k) TVD_X(k) = 0.0;
  std::optional<double> numero;  // as read: checked at the end of the command
  std::int32_t position = G::AMORTISSEMENT_POS_DEBUT;
  for (bool fin = false; !fin;) {
    const int cas = g.decoder(position, NB_X, 0, CAR, VA, KA, ier);
    if (ier != 0) return;  // the reader failed: nothing written
    switch (cas) {
      case G::AMORTISSEMENT_CAS_NUMERO:
        numero = TVD_X(G::AMORTISSEMENT_X_NUMERO);
        position = G::AMORTISSEMENT_POS_CLAUSES;
        break;
      case G::AMORTISSEMENT_CAS_TAUX:
        if (!LOC_TAUX(def, LOC_OBJET(numero), VA))
          return void(ier = MP1_DEF_MODE_REFUSE);
        position = G::AMORTISSEMENT_POS_MODES;
        break;
      case G::AMORTISSEMENT_CAS_RAYLEIGH: {
        A::ParamAmort p;
        if (TVD_ICLE(G::AMORTISSEMENT_ICLE_ALPHA_DONNE) == MOT_MASSES) p.ALPHA_M = TVD_X(G::AMORTISSEMENT_X_ALPHA);
        if (TVD_ICLE(G::AMORTISSEMENT_ICLE_BETA_DONNE) == MOT_BETAK) p.BETA_K = TVD_X(G::AMORTISSEMENT_X_BETA);
        A::MP1_AMORTISSEMENT_FIXER_PARAM(def, p);
        position = G::AMORTISSEMENT_POS_COEFFICIENTS;
        break;
      }
      case G::AMORTISSEMENT_CAS_PONDERATION:
        A::MP1_AMORTISSEMENT_FIXER_PARAM(def, {.PONDERATION = TVD_X(G::AMORTISSEMENT_X_PONDERATION)});
        position = G::AMORTISSEMENT_POS_CLAUSES;
        break;
      case G::AMORTISSEMENT_CAS_ENERGIE:
        A::MP1_AMORTISSEMENT_FIXER_PARAM(def, {.KSI_TOUS_MODES = TVD_X(G::AMORTISSEMENT_X_TAUX), .OK_NRJ = true});
        position = G::AMORTISSEMENT_POS_CLAUSES;
        break;
      case G::AMORTISSEMENT_CAS_SYNTAXE:
        QORERR_MOD::QORERR_SIGNALER(MESSAGE_SYNTAXE, 1);
        fin = true;
        break;
      default:  // the next command's word stays pending
        fin = true;
        break;
    }
    if (!fin) DEC_MOD::DEC_CONSOMMER_NOMBRE();
  }
  if (!numero) return;
  // A number no positive 4-byte integer holds names no definition: refused.
  if (!(std::isfinite(*numero) && *numero >= 1.0 && *numero < 2147483648.0)) {
    QORERR_MOD::QORERR_SIGNALER(MESSAGE_SYNTAXE, MESSAGE_NUMERO, 0, FMT_FORTRAN_MOD::FMT_LIBRE(*numero));
    return;
  }
  A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(def, std::int32_t(*numero), ier);
}

}  // namespace MP1_DEF_AMORTISSEMENT
