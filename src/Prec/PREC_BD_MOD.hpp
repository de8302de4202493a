// PREC_BD_MOD: the database steps shared by the cable records ("+cab",
// "+pre", "+++++++Cb0" and the tension tables): a connection opened in slot
// BD_NIVEAU_CONNEXION + 1 for the span of one call, one sub-entity written in
// replace mode or read after asking whether it exists, the key searches and
// listings, the typed transfers as a test.
//
// Both guards close what they opened on every path; a write left half-way is
// abandoned, never kept as if it were whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Veld/VLD_MODULE.hpp"

namespace PREC_BD_MOD {

// One typed transfer; true when it went through.
template <class V>
bool T(V& v, int& ier) {
  ier = 0;
  VLD_MODULE::GEN_TRANSFERT(v, ier);
  return ier == 0;
}
inline bool T(std::span<double> v, int& ier) {
  ier = 0;
  VLD_MODULE::GEN_TRANSFERT_REELD_TAB(VLD_MODULE::Tableau1<double>(v), ier);
  return ier == 0;
}
inline bool T(std::span<std::int32_t> v, int& ier) {
  ier = 0;
  VLD_MODULE::GEN_TRANSFERT_INT_TAB(VLD_MODULE::Tableau1<std::int32_t>(v), ier);
  return ier == 0;
}

// Accessors with optional arguments: a setter gives each present argument
// to its field, a getter the reverse.
inline constexpr auto FIXER = [](auto& champ, auto* arg) {
  if (arg) champ = *arg;
};
inline constexpr auto LIRE = [](auto& champ, auto* arg) {
  if (arg) *arg = champ;
};

// The bound of a count read from a record, shared by every record reader.
using VLD_MODULE::COMPTE_VALIDE;

// Writing the sub-entity `cle` of the entity `nom` (replace mode).
class Ecriture {
 public:
  Ecriture(std::string_view nom, std::int32_t cle);
  bool ouverte() const { return ouverte_; }
  // Closes the sub-entity and the connection; false when either failed.
  bool terminer();

 private:
  int slot_ = 0;
  bool ouverte_ = false;
  std::optional<VLD_MODULE::GardeConnexion> gc_;
  std::optional<VLD_MODULE::GardeSousEntite> gs_;
};

// Reading the sub-entity `cle` of the entity `nom` when it is stored.
// ouverte() is true only for a stored key open for reading; otherwise
// statut() is 0 when the key is simply absent (a key outside the numbers a
// sub-entity can have is), 2 when the engine failed. With `refus_absent`, an
// engine that refuses the connection or the question counts as an absent
// key.
class Lecture {
 public:
  Lecture(std::string_view nom, std::int32_t cle, bool refus_absent = false);
  bool ouverte() const { return ouverte_; }
  int statut() const { return statut_; }
  bool terminer();

 private:
  int slot_ = 0;
  bool ouverte_ = false;
  int statut_ = 0;
  std::optional<VLD_MODULE::GardeConnexion> gc_;
  std::optional<VLD_MODULE::GardeSousEntite> gs_;
};

// The stored key relative to `cle`: direction 1 the key, 2 the first at or
// above, 3 the first above. Status 0 found, 1 none or refused, 2 connection.
void RECHERCHER(std::string_view nom, std::int32_t& trouve, int direction, std::int32_t cle, int& ier);
// The count of stored keys and the first min(count, capacity) of them.
// Status 0, 1 listing refused, 2 connection.
void LISTER(std::string_view nom, std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> cles, int& ier);

}  // namespace PREC_BD_MOD
