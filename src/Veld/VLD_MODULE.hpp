// VLD_MODULE: the typed face of the keyed database engine, used by every
// record store of the program.
//
// A record's writer and reader are mirror images: the same sequence of
// GEN_TRANSFERT calls on the same variables, in update mode (4) to write and
// in reading mode (3) to read, each array preceded by its length:
//
//   int ier = 0;
//   VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_BASE, slot, "+MATERIAU", ier);
//   if (ier) return;
//   VLD_MODULE::GardeConnexion gc(slot);          // closes it on every path
//   VLD_OUVERTURE_S_ENTITE(slot, numero, 4, ier);
//   if (ier) return;
//   VLD_MODULE::GardeSousEntite gs;               // abandons it unless validated
//   VLD_MODULE::GEN_TRANSFERT(n, ier);            if (ier) return;
//   VLD_MODULE::GEN_TRANSFERT(valeurs, ier);      if (ier) return;   // std::vector<double>
//   gs.valider(ier);                              if (ier) return;   // VLD_FERMETURE_S_ENTITE
//   gc.fermer(ier);
//
// A reader sizes each array from the count it has just read. Each member only
// shapes its argument into a count and a contiguous run of values and calls
// one primitive of Veld/VELD.hpp; the status is that primitive's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Veld/VELD.hpp"

namespace VLD_MODULE {

// A one-dimensional array or section: n elements, `pas` elements apart (a
// row of a matrix stored by columns has the column length as its step). A
// negative extent counts as 0.
template <class T>
struct Tableau1 {
  T* base = nullptr;
  std::int64_t n = 0;
  std::int64_t pas = 1;
  Tableau1(T* b, std::int64_t nb, std::int64_t p = 1) : base(b), n(nb), pas(p) {}
  Tableau1(std::vector<T>& v) : base(v.data()), n(std::int64_t(v.size())) {}
  Tableau1(std::span<T> s) : base(s.data()), n(std::int64_t(s.size())) {}
};

// A two-dimensional array or section stored in element order with the first
// index fastest: element (i, j), from 1, is at base + (i-1) pas1 + (j-1) pas2.
// A contiguous n1 x n2 array has pas1 = 1, pas2 = n1.
template <class T>
struct Tableau2 {
  T* base = nullptr;
  std::int64_t n1 = 0, n2 = 0;
  std::int64_t pas1 = 1, pas2 = 0;
  Tableau2(T* b, std::int64_t e1, std::int64_t e2) : base(b), n1(e1), n2(e2), pas1(1), pas2(e1) {}
  Tableau2(T* b, std::int64_t e1, std::int64_t e2, std::int64_t p1, std::int64_t p2)
      : base(b), n1(e1), n2(e2), pas1(p1), pas2(p2) {}
};

// Opens a connection; the name length is the length of `nom` (trailing
// blanks are part of it and do not change the entity).
void VELD_OUVRIR_CONNEXION(int nbase, int connexion, std::string_view nom, int& ier);

// ---- the GEN_TRANSFERT members ----------------------------------------------------
// A single value goes straight to its primitive (inline: records walk
// thousands of them).
inline void GEN_TRANSFERT_INT_1(std::int32_t& v, int& ier) { VLD_TRANSFERT_ENTIER(&v, 1, ier); }
void GEN_TRANSFERT_INT_TAB(Tableau1<std::int32_t> t, int& ier);
void GEN_TRANSFERT_INT_TAB_2(Tableau2<std::int32_t> t, int& ier);
inline void GEN_TRANSFERT_REELD_1(double& v, int& ier) { VLD_TRANSFERT_REEL_D(&v, 1, ier); }
void GEN_TRANSFERT_REELD_TAB(Tableau1<double> t, int& ier);
void GEN_TRANSFERT_REELD_TAB_2(Tableau2<double> t, int& ier);
inline void GEN_TRANSFERT_LOGIC_1(bool& v, int& ier) { VLD_TRANSFERT_LOGIQUE(&v, 1, ier); }
void GEN_TRANSFERT_LOGIC_TAB(Tableau1<bool> t, int& ier);
void GEN_TRANSFERT_LOGIC_TAB(std::vector<bool>& t, int& ier);
// The whole string, its declared length being its size (trailing blanks
// included); reading fills the string's current size.
void GEN_TRANSFERT_CHAINE(std::string& s, int& ier);
void GEN_TRANSFERT_CARA_TAB(Tableau1<char> t, int& ier);
// Passes over `n` values of a type (1 to 6) in reading.
void VELD_SAUT_LECTURE(int type, std::int32_t n, int& ier);

// Elements i .. i+n-1 of a view of the work block.
void GEN_TRANSFERT_INT_TAB(VUES::VueK vue, std::int64_t i, std::int32_t n, int& ier);
void GEN_TRANSFERT_REELD_TAB(VUES::VueV vue, std::int64_t i, std::int32_t n, int& ier);

// ---- the overload set ----------------------------------------------------------------
inline void GEN_TRANSFERT(std::int32_t& v, int& ier) { GEN_TRANSFERT_INT_1(v, ier); }
inline void GEN_TRANSFERT(Tableau1<std::int32_t> t, int& ier) { GEN_TRANSFERT_INT_TAB(t, ier); }
inline void GEN_TRANSFERT(std::vector<std::int32_t>& t, int& ier) { GEN_TRANSFERT_INT_TAB(t, ier); }
inline void GEN_TRANSFERT(Tableau2<std::int32_t> t, int& ier) { GEN_TRANSFERT_INT_TAB_2(t, ier); }
inline void GEN_TRANSFERT(double& v, int& ier) { GEN_TRANSFERT_REELD_1(v, ier); }
inline void GEN_TRANSFERT(Tableau1<double> t, int& ier) { GEN_TRANSFERT_REELD_TAB(t, ier); }
inline void GEN_TRANSFERT(std::vector<double>& t, int& ier) { GEN_TRANSFERT_REELD_TAB(t, ier); }
inline void GEN_TRANSFERT(Tableau2<double> t, int& ier) { GEN_TRANSFERT_REELD_TAB_2(t, ier); }
inline void GEN_TRANSFERT(bool& v, int& ier) { GEN_TRANSFERT_LOGIC_1(v, ier); }
inline void GEN_TRANSFERT(Tableau1<bool> t, int& ier) { GEN_TRANSFERT_LOGIC_TAB(t, ier); }
inline void GEN_TRANSFERT(std::vector<bool>& t, int& ier) { GEN_TRANSFERT_LOGIC_TAB(t, ier); }
inline void GEN_TRANSFERT(std::string& s, int& ier) { GEN_TRANSFERT_CHAINE(s, ier); }
inline void GEN_TRANSFERT(Tableau1<char> t, int& ier) { GEN_TRANSFERT_CARA_TAB(t, ier); }
inline void GEN_TRANSFERT(std::vector<char>& t, int& ier) { GEN_TRANSFERT_CARA_TAB(t, ier); }

// ---- numbers of sub-entities ----------------------------------------------------------------
// True when `numero` can number a sub-entity (1 to the engine's largest
// number): a store asked for another number answers that it holds none,
// rather than pass on the engine's refusal.
bool NUMERO_POSSIBLE(std::int64_t numero);

// ---- counts read from a record -------------------------------------------------------------
// True when a count read from a record can be the size of a table of
// elements of `mots` 4-byte words each: within what one sub-entity of the
// engine can hold (a count of 0 or less is an empty table). A reader checks
// each count before it sizes a table from it, so a damaged record cannot make
// it ask for more memory than the base could ever have stored.
bool COMPTE_VALIDE(std::int32_t nb, std::int64_t mots);
// The same for the extents of a table of several dimensions read from a
// record: each extent, and their product, within one sub-entity (an extent
// of 0 or less counts as 1 in the product).
bool ETENDUES_VALIDES(std::initializer_list<std::int32_t> etendues, std::int64_t mots);

// ---- closing on every path --------------------------------------------------------------
// Both guards keep the error state of the failure that made the caller
// return: the clean-up they run does not overwrite the last local code.

// Closes a connection slot when the scope ends (after abandoning a
// sub-entity still open), unless fermer() or liberer() was called.
class GardeConnexion {
 public:
  explicit GardeConnexion(int connexion) : connexion_(connexion) {}
  GardeConnexion(const GardeConnexion&) = delete;
  GardeConnexion& operator=(const GardeConnexion&) = delete;
  ~GardeConnexion();
  // Closes the connection now, with its status.
  void fermer(int& ier);
  // The caller takes the connection over; the guard does nothing.
  void liberer() { connexion_ = 0; }

 private:
  int connexion_;
};

// Guards the sub-entity open when it is built: unless valider() is called,
// the scope's end abandons it (VLD_ABANDON_S_ENTITE), so a record whose
// writer stopped half-way is never left in the base as if it were whole.
class GardeSousEntite {
 public:
  GardeSousEntite() = default;
  GardeSousEntite(const GardeSousEntite&) = delete;
  GardeSousEntite& operator=(const GardeSousEntite&) = delete;
  ~GardeSousEntite();
  // Closes the sub-entity normally (VLD_FERMETURE_S_ENTITE), with its status.
  void valider(int& ier);
  // The same keeping the stored words after those written
  // (VLD_FERMETURE_S_ENTITE_PARTIELLE).
  void valider_en_gardant_la_suite(int& ier);

 private:
  bool fait_ = false;
};

}  // namespace VLD_MODULE
