// FEU_ENREGISTREMENT_MOD: the one shape of the fire data records' storage
// and titles, shared by their owners (INC_FEU_MOD "+FEU0",
// INC_INC_INCENDIE_MOD "+INCENDIE0", SEC_SECTION_MOD "+SECTION",
// FEU_EXPOSITION_MOD "+EXPO", ACIER_MOD "+ACIER", ARM_ARMATURE_MOD
// "+ARMATURE", FEU_CARA_BAR_SECT_MOD "+CARA_BAR_SECFEU").
//
// An owner keeps its layout in one walk, `decrire`, and its empty record in
// `vider`; it hands both here with the entity's name. The write walks a copy
// of the record (the walk takes references, the caller's record stays
// constant); the read empties the record first, and again when the record is
// not stored or the read failed, so that a caller never sees half a record.
//
// An owner's optional-argument accessors (FIXER_PARAM, LIRE_PARAM) walk one
// table of its fields, each a pair {record member, argument member}: the
// setter gives every present argument to its field, the getter the reverse.
//
// Codes: 0 done (a read: or nothing stored), 2 the engine failed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace FEU_ENREGISTREMENT_MOD {

// The walk of a record's layout and its empty state, as an owner gives them.
template <class R>
struct FEU_ENR_TYPE {
  std::string_view nom;
  void (*decrire)(R&, VLD_ENREGISTREMENT_MOD::Transferts&);
  void (*vider)(R&);
};

// ---- titles -----------------------------------------------------------------------------------

// The title typed for the record, kept whole.
void FEU_ENR_FIXER_TITRE(std::vector<char>& titre, std::span<const char> texte);
// lg the title's full length; `texte` holds as much of it as it can, blanks
// after it.
void FEU_ENR_LIRE_TITRE(const std::vector<char>& titre, std::int32_t& lg, std::span<char> texte);

// ---- storage ----------------------------------------------------------------------------------

// Writes `copie` (the caller's record, or its stored form) as sub-entity
// `num`: ier 0 or 2.
template <class R>
void FEU_ENR_ECRIRE(const FEU_ENR_TYPE<R>& type, R copie, std::int32_t num, int& ier) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  ier = ENR::ENR_CODE_RETOUR(ENR::ENR_ECRIRE(type.nom, num, [&](ENR::Transferts& t) { type.decrire(copie, t); }));
}

// Reads sub-entity `num` into `r`: `trouve` whether it is stored (false as
// well for a stored key that could not be opened), ier 0 or 2; `r` emptied
// unless it was read whole.
template <class R>
void FEU_ENR_LIRE(const FEU_ENR_TYPE<R>& type, R& r, std::int32_t num, bool& trouve, int& ier) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  type.vider(r);
  ier = ENR::ENR_CODE_RETOUR(ENR::ENR_LIRE(type.nom, num, [&](ENR::Transferts& t) { type.decrire(r, t); }, trouve),
                             false, trouve);
  if (ier != 0 || !trouve) type.vider(r);
}

// ---- fields with optional arguments -------------------------------------------------------------

// `champs`: a tuple of std::pair{&Record::FIELD, &Param::argument}, the
// argument a pointer to the field's type (null: not asked).
template <class R, class P, class Champs>
void FEU_ENR_FIXER_PARAM(R& r, const P& p, const Champs& champs) {
  std::apply([&](const auto&... c) { (VLD_ENREGISTREMENT_MOD::ENR_FIXER_SI(r.*(c.first), p.*(c.second)), ...); },
             champs);
}
template <class R, class P, class Champs>
void FEU_ENR_LIRE_PARAM(const R& r, const P& p, const Champs& champs) {
  std::apply([&](const auto&... c) { (VLD_ENREGISTREMENT_MOD::ENR_RENDRE_SI(r.*(c.first), p.*(c.second)), ...); },
             champs);
}

}  // namespace FEU_ENREGISTREMENT_MOD
