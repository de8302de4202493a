// VLD_ENREGISTREMENT_MOD: the record store, the one way the program's owners
// keep a record in the base.
//
// An owner describes its record once, as the ordered walk of its typed
// transfers over a `Transferts`, and gives that walk to ENR_ECRIRE or ENR_LIRE
// with the entity's name and the sub-entity's number. The store opens the
// entity in the slot above the program's connection level, opens the
// sub-entity (updating mode 4 to write; reading mode 3 after asking whether
// it is stored), runs the walk in that direction and closes both on every
// path. A write that stops half-way leaves nothing of the record in the base;
// a read that stops half-way leaves the base as it was.
//
//   // "+FIBRE": the active flag, then the count of the table and its values.
//   void FIB_DECRIRE(BAR_FIB& f, Transferts& t) {
//     t.logique(f.ACTIF).table(f.VW);
//   }
//   Statut s = ENR_ECRIRE("+FIBRE", cle, [&](Transferts& t) { FIB_DECRIRE(f, t); });
//   Statut s = ENR_LIRE("+FIBRE", cle, [&](Transferts& t) { FIB_DECRIRE(lu, t); }, existe);
//
// The same walk serves both directions, so writer and reader cannot drift
// apart. Each member names the stored type (entier, reel, logique, ...): a
// field whose type changes no longer compiles against the layout. In
// reading, every count read back goes through compte(), table() or texte(),
// which refuse a count no sub-entity could hold before anything is sized from
// it (a negative count reads as an empty table). The walk stops at the first
// failure: every later member does nothing, and `if (!t.entier(n))` or
// `t.ok()` tells a walk that wants to stop early.
//
// Statuses: ENR_OK, or the first step that failed (Statut). The engine's own
// error record is kept for its message routine; the clean-up never
// overwrites it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace VLD_ENREGISTREMENT_MOD {

enum Statut : int {
  ENR_OK = 0,
  ENR_CONNEXION = 1,  // the entity could not be opened: nothing was done
  ENR_QUESTION = 2,   // the engine refused the question (is the key stored, which key, which keys)
  ENR_OUVERTURE = 3,  // the sub-entity could not be opened (a key out of range; read without the question: not stored)
  ENR_ECHEC = 4,      // a transfer failed (a write is withdrawn)
  ENR_REFUS = 5,      // the walk refused a value (a count no sub-entity can hold, a value no writer makes)
  ENR_MEMOIRE = 6,    // the memory ran short while the walk sized what it read
  ENR_FERMETURE = 7,  // the closing failed: the sub-entity (a write is withdrawn) or the connection
};

// The walk of one record's transfers, in writing (values go into the open
// sub-entity) or in reading (they come out of it). Every member returns the
// walk, which tests true while nothing has failed.
class Transferts {
 public:
  explicit Transferts(bool lecture) : lecture_(lecture) {}
  Transferts(const Transferts&) = delete;
  Transferts& operator=(const Transferts&) = delete;

  bool lecture() const { return lecture_; }
  bool ok() const { return statut_ == ENR_OK; }
  explicit operator bool() const { return ok(); }
  Statut statut() const { return statut_; }

  // ---- one value ----
  Transferts& entier(std::int32_t& v);
  Transferts& reel(double& v);
  Transferts& logique(bool& v);

  // ---- a run of values, its extent the caller's ----
  Transferts& entiers(std::span<std::int32_t> v);
  Transferts& reels(std::span<double> v);
  Transferts& logiques(std::vector<bool>& v);
  Transferts& caracteres(std::span<char> v);
  // The string's characters, its size being its length (trailing blanks too).
  Transferts& chaine(std::string& s);
  // A section with steps: a row of a table stored by columns, a slice.
  Transferts& reels_section(VLD_MODULE::Tableau1<double> v);
  Transferts& reels_section(VLD_MODULE::Tableau2<double> v);
  // Elements i .. i+n-1 of a view of the work block.
  Transferts& entiers(VUES::VueK vue, std::int64_t i, std::int32_t n);
  Transferts& reels(VUES::VueV vue, std::int64_t i, std::int32_t n);

  // ---- counts ----
  // A count of elements of `mots` 4-byte words each. In reading, a count no
  // sub-entity could hold refuses the record (ENR_REFUS) and reads as 0.
  Transferts& compte(std::int32_t& n, std::int64_t mots);
  // The same bound on a count already read (in an array, or one that sizes
  // several tables), and on the extents of a table of several dimensions
  // (each, and their product). Nothing in writing.
  Transferts& borne(std::int32_t n, std::int64_t mots);
  Transferts& bornes(std::initializer_list<std::int32_t> etendues, std::int64_t mots);
  // A count, then that many values; in reading the table is made to the count
  // read (a negative one: empty). With `par_element`, the count is of groups
  // of that many values (the columns of a table of pairs).
  Transferts& table(std::vector<double>& v, std::int32_t par_element = 1);
  Transferts& table(std::vector<std::int32_t>& v);
  Transferts& texte(std::string& s);
  Transferts& texte(std::vector<char>& s);

  // ---- the walk's own checks ----
  // Refuses the record when `condition` is false (ENR_REFUS): a value read
  // back that no writer makes, or a record the writer must not store.
  Transferts& verifier(bool condition);
  Transferts& refuser() { return verifier(false); }
  // Reading: passes over n values of a type (VLD_COM_MOD::TypeValeur).
  Transferts& sauter(int type, std::int32_t n);

 private:
  template <class F>
  Transferts& pas(F transfert);  // defined and used in the .cpp only
  Transferts& moteur(int iv);
  bool lecture_;
  Statut statut_ = ENR_OK;
};

// A walk given to the store: any callable taking a Transferts&, referred to
// (not copied) for the span of the call.
class Description {
 public:
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Description>)
  Description(F&& f) noexcept  // a lambda converts implicitly
      : objet_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        appel_([](void* o, Transferts& t) { (*static_cast<std::remove_reference_t<F>*>(o))(t); }) {}
  void operator()(Transferts& t) const { appel_(objet_, t); }

 private:
  void* objet_;
  void (*appel_)(void*, Transferts&);
};

// `connexion`: the slot to open the entity in; 0 for the one above the
// program's connection level (QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1).

// Writes sub-entity `numero` of `entite` (updating mode: a longer former
// version loses what it had beyond the new one).
Statut ENR_ECRIRE(std::string_view entite, std::int32_t numero, Description decrire, int connexion = 0);
// Rewrites the first words of stored sub-entity `numero` with the walk's
// values, every later word kept as stored (a head's switches set without
// the body). Not stored: ENR_OUVERTURE, nothing written. A write that stops
// half-way withdraws the sub-entity, as ENR_ECRIRE does.
Statut ENR_MODIFIER_DEBUT(std::string_view entite, std::int32_t numero, Description decrire, int connexion = 0);
// Reads sub-entity `numero` of `entite` when it is stored: `existe` tells
// whether it is (the walk runs only then; absent is ENR_OK, and so is a
// number no sub-entity can have, which the engine is not asked about).
Statut ENR_LIRE(std::string_view entite, std::int32_t numero, Description decrire, bool& existe, int connexion = 0);
// Reads a sub-entity without asking first: one not stored is ENR_OUVERTURE.
Statut ENR_LIRE_STOCKE(std::string_view entite, std::int32_t numero, Description decrire, int connexion = 0);
// Whether sub-entity `numero` is stored (a number no sub-entity can have is
// not, without asking the engine).
Statut ENR_EXISTE(std::string_view entite, std::int32_t numero, bool& existe);
// The stored number relative to `numero` by the relation (ENR_EGAL the number
// itself, ENR_SUIVANT the first at or above it, ENR_APRES the first above it).
// None is ENR_QUESTION, `trouve` then unchanged.
enum Relation : int { ENR_EGAL = 1, ENR_SUIVANT = 2, ENR_APRES = 3 };
Statut ENR_RECHERCHER(std::string_view entite, std::int32_t numero, int relation, std::int32_t& trouve);
// The count of stored numbers from `premier` to `dernier` and the first
// min(count, capacite, liste.size()) of them in ascending order.
Statut ENR_LISTER(std::string_view entite, std::int32_t premier, std::int32_t dernier, std::int32_t capacite,
                  std::int32_t& nb, std::span<std::int32_t> liste);
// Every stored number of the entity: `nb` their count, `numeros` the first
// min(nb, capacite) of them in ascending order (sized to that). A failure:
// nb 0, `numeros` empty, false.
bool ENR_NUMEROS(std::string_view entite, std::int32_t capacite, std::int32_t& nb,
                 std::vector<std::int32_t>& numeros);
// Erases sub-entity `numero` (nothing to erase is ENR_OK), keeping the
// engine's record of an earlier failure: the withdrawal of a record that
// spans several entities.
Statut ENR_EFFACER(std::string_view entite, std::int32_t numero, int connexion = 0);

// ---- what the owners hand their callers ---------------------------------------
// Most owners (the cable, fire and material records among them) give their
// callers a plain code rather than a Statut; these turn one into the other.

// The code of a write or read: 0 done (a read: or nothing stored), 2 the
// engine failed. With `refus_absent`, an engine that refuses the connection,
// the question or the opening (a key out of its range) in a read counts as
// nothing stored. `existe` is false as well for a key stored but whose
// sub-entity could not be opened.
int ENR_CODE_RETOUR(Statut s, bool refus_absent = false);
int ENR_CODE_RETOUR(Statut s, bool refus_absent, bool& existe);
// The stored key relative to `cle` (Relation); code 0 found, 1 none or
// refused, 2 connection.
void ENR_RECHERCHER_CODE(std::string_view entite, std::int32_t& trouve, int relation, std::int32_t cle, int& ier);
// The count of stored keys and the first min(count, capacite) of them; code
// 0, 1 listing refused, 2 connection.
void ENR_LISTER_CODE(std::string_view entite, std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> cles,
                     int& ier);

// Accessors with optional arguments of an owner's fields: a setter gives each
// present argument to its field, a getter the reverse.
inline constexpr auto ENR_FIXER_SI = [](auto& champ, auto* arg) {
  if (arg) champ = *arg;
};
inline constexpr auto ENR_RENDRE_SI = [](auto& champ, auto* arg) {
  if (arg) *arg = champ;
};

}  // namespace VLD_ENREGISTREMENT_MOD
