// BD_NUM_MOD: small helpers of the structure database's record stores.
//
// The base number and the connection level are QOR_PARAMETRES_MOD's
// BD_NUM_BASE and BD_NIVEAU_CONNEXION: a routine opens its connection in slot
// BD_NIVEAU_CONNEXION + 1. BD_NUM_MAX, the largest length of a sub-entity
// list, is the engine's; the decoding state keeps a word for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Edition/QORERR_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace BD_NUM_MOD {

using QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION;
using QOR_PARAMETRES_MOD::BD_NUM_BASE;

// Largest length of a sub-entity list: the engine's largest sub-entity
// number, which its database size sets (read through, never a copy).
inline const std::int32_t& BD_NUM_MAX = VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE;

// True when `numero` can number a record of the base (a cable, a device, a
// load case, a phasing, a material, a combination: 1 to the engine's
// largest sub-entity number). Otherwise message 1148 names the object
// (`quoi`), the number and the range, and the answer is false.
inline bool BD_NUMERO_STOCKABLE(std::string_view quoi, std::int64_t numero) {
  if (VLD_MODULE::NUMERO_POSSIBLE(numero)) return true;
  QORERR_MOD::QORERR_SIGNALER(1148, 0, 0,
                     std::string(quoi) + " " + std::to_string(numero) + " (de 1 a " +
                         std::to_string(VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE) + ")");
  return false;
}

// True when an engine status reports a failure (bit 0 set).
constexpr bool BD_ECHEC(int ier_veld) { return (ier_veld & 1) != 0; }

// Checks an engine status: on a failure sets ier to `echec` and returns false.
inline bool BD_VERIFIER(int ier_veld, int& ier, int echec) {
  if (!BD_ECHEC(ier_veld)) return true;
  ier = echec;
  return false;
}

// A record read back that holds what this program cannot have written
// (a count beyond its capacity, a dimension that is not one, a zone outside
// the work memory, a changed fingerprint): status BD_INCOHERENT, and what is
// wrong in the user's terms in BD_INCOHERENCE, for the message that refuses
// the record. Nothing is sized or filled from a value found so.
inline constexpr int BD_INCOHERENT = 13;
inline std::string BD_INCOHERENCE;
// Records the finding; returns false to end the step.
inline bool BD_REFUSER(int& ier, std::string quoi) {
  BD_INCOHERENCE = std::move(quoi);
  ier = BD_INCOHERENT;
  return false;
}
// "what value (bound)": the wording of a value found out of its bounds.
inline std::string BD_HORS_BORNES(std::string_view quoi, std::int64_t valeur, std::string_view borne) {
  return std::string(quoi) + " " + std::to_string(valeur) + " (" + std::string(borne) + ")";
}

// One typed transfer (VLD_MODULE::GEN_TRANSFERT) checked as above.
template <class T>
bool BD_TRANSFERER(T&& v, int& ier, int echec) {
  int iv = 0;
  VLD_MODULE::GEN_TRANSFERT(std::forward<T>(v), iv);
  return BD_VERIFIER(iv, ier, echec);
}

}  // namespace BD_NUM_MOD
