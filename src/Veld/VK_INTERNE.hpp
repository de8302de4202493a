// VK_INTERNE: the engine's inner layers, shared by its files and its tests.
//
//   - character helpers and key comparison (names as unsigned bytes over 256
//     characters, then sub-entity number, then block number);
//   - the key directory: extraction, bisection, range search, dictionary
//     entries, insertion and erasure of keys (memory only);
//   - the file layer: units owned by the engine, data records by number;
//   - the error recording convention.
// Callers outside Veld use Veld/VELD.hpp and Veld/VLD_MODULE.hpp instead.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Veld/VLD_COM_MOD.hpp"

using VLD_COM_MOD::Nom;

// ---- characters -------------------------------------------------------------------
// Copies the first n1 characters of zone1 into zone2 and blanks positions
// n1+1..n2 of zone2; nothing when n1 < 0.
void MOUVEMENT_CAR(const char* zone1, int n1, int n2, char* zone2);
// True when chain1 is lower than chain2 over their first l bytes, as unsigned
// bytes; false when equal or l <= 0.
bool LLT_RAPIDE(const char* chain1, const char* chain2, int l);
// `nom` taken over its first lg characters (lg clipped to 0..256 and to the
// view), padded with blanks to 256.
Nom VK_NOM_COMPLETE(std::string_view nom, int lg);
// `nom` over its first lg characters followed by "~" up to 256 characters:
// the high name of a name range.
Nom VK_NOM_TILDE(std::string_view nom, int lg);

// ---- keys ---------------------------------------------------------------------------
// Three-way comparison of (name, sub-entity, block) keys.
int VK_COMPARER_CLES(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                     std::int32_t s2, std::int32_t b2);
bool VK_CCLEFS_INFERIEURE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                          std::int32_t s2, std::int32_t b2);
bool VK_CCLEFS_SUPERIEURE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                          std::int32_t s2, std::int32_t b2);
bool VK_CCLEFS_EGALE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                     std::int32_t s2, std::int32_t b2);
// Key at directory position p (1 <= p <= N).
void VK_EXTRACTION_CLEF(int nbase, std::int32_t p, Nom& nom, std::int32_t& s_entite,
                        std::int32_t& bloc);
// Three-way comparison of key x with the key at directory position p.
int VK_COMPARER_POSITION(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, std::int32_t p);
// Last position whose key is <= x. Requires N >= 2 and key(1) <= x < key(N).
std::int32_t VK_RECHERCHE_DICHO(int nbase, const Nom& nom, std::int32_t s_entite,
                                std::int32_t bloc);
// Keys between the low and high keys, both included, at most m of them (at
// least one when one lies in the range): `nb` found, at positions
// premier..dernier. Requires a non-empty directory.
void VK_RECHERCHE_FOURCHETTE(int nbase, const Nom& e1, std::int32_t s1, std::int32_t b1,
                             const Nom& e2, std::int32_t s2, std::int32_t b2, std::int32_t m,
                             std::int32_t& nb, std::int32_t& premier, std::int32_t& dernier);
// Dictionary entry for a key about to be inserted at position p among n
// active keys: the entry of a neighbour of the same name, else a new one
// (ier = -1 when the dictionary is full; nothing changes then).
void VK_INSERTION_DICO(int nbase, std::int32_t n, std::int32_t p, const Nom& nom,
                       std::int32_t& entree, int& ier);
// Releases a dictionary entry onto the free stack.
void VK_EFFACEMENT_DICO(int nbase, std::int32_t entree);

// ---- the directory's invariants --------------------------------------------------------
// The numbered invariants of VLD_COM_MOD.hpp that the tables can show
// (1 to 5, 7 and 8; 6 holds by construction: a data record is addressed by
// its slot): "" when they hold, else each broken one as "invariant k : ...".
// O(keys + dictionary entries).
std::string VK_VERIFIER_REPERTOIRE();
// In the debug build, stops the program (abort) when an invariant is broken,
// naming the routine `ou` after which it was found; nothing in a release build.
void VK_ASSERTER_REPERTOIRE(const char* ou);

// ---- sub-entity blocks ----------------------------------------------------------------
// Inserts the key and writes the record buffer (or the W words at `mots`) as
// its data record (the base of the open sub-entity's connection). -1 when the
// directory or dictionary is full, the key exists, or the record write fails
// (the key is then withdrawn).
void VK_ECRITURE(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, int& ier,
                 const void* mots = nullptr);
// Rewrites the record of an existing key in place, or inserts it as
// VK_ECRITURE does.
void VK_MISE_A_JOUR(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, int& ier,
                    const void* mots = nullptr);
// Writes nb blocks bl, bl + 1, ... of a new run of keys of (nom, s_entite)
// from the nb W words at `mots`: the records first, then their keys in one
// shift of the directory (one key at a time would shift the keys after them
// once per block). Only the blocks up to the next key already stored, and
// within the base's room, are taken; `faits` counts the blocks written and
// keyed (at least 1 when ier = 0). -1 when the first block cannot be taken
// as a new key (the base full, the key already stored: the one-block writes
// give the cause) or when a record write fails (the blocks before it stay).
void VK_ECRITURE_BLOCS(const Nom& nom, std::int32_t s_entite, std::int32_t bl, std::int32_t nb,
                       const void* mots, std::int32_t& faits, int& ier);
// Erases every key between the low and high keys; -1 when none is found.
void VK_EFFACEMENT(int nbase, const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                   std::int32_t s2, std::int32_t b2, int& ier);
// Reads the block of a key into the record buffer, or into the W words at
// `mots` (through the read hint of the open sub-entity's connection); -1 when
// missing or unreadable.
void VK_LECTURE(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, int& ier,
                void* mots = nullptr);

// ---- files ----------------------------------------------------------------------------------
// Opens (creating it empty when absent) the index file on a unit; ier = 0 or errno.
void VK_OUVERTURE_INDEX(int unite, int lg, std::string_view nom, int& ier);
// Opens the data file on a unit, records of 16 W bytes; ier = 0 or errno.
void VK_OUVERTURE_DATA(int unite, int lg, std::string_view nom, std::int32_t w, int& ier);
// Closes a unit, keeping its file; ier = 0 or errno.
void VK_FERMETURE_STANDARD(int unite, int& ier);
// Mode 1 writes words 1..W of the record buffer as data record n, any other
// mode reads record n into them; -1 on failure (the cause is recorded).
void VK_ECR_LEC_PHYSIQUE(std::int32_t n, int mode, int& ier);
// The same from / into any W words (a caller's values moved whole).
void VK_ECRIRE_DONNEES(std::int32_t n, const void* mots, int& ier);
void VK_LIRE_DONNEES(std::int32_t n, void* mots, int& ier);
// Bytes the cache of data records may take: 0 turns it off, a negative value
// brings back the default (1 MiB). Empties it; returns the previous limit
// (tests of both roads and of a full cache).
std::int64_t VK_CACHE_LIMITE(std::int64_t octets);
// Records held in the cache (tests).
std::int32_t VK_CACHE_TAILLE();
// Writes a new empty base into the open index file: 0, or 1 / 2 / 3 for
// capacities that do not fit the key records, 5 when the header is not written.
void QORVLD(int unite_index, int& ier);
// File descriptor of an engine unit, -1 when the unit is not open (tests).
int VK_DESCRIPTEUR(int unite);
// Releases every unit of the engine without writing anything (cold start).
void VK_LIBERER_UNITES();

// ---- key records changed since opening ---------------------------------------------------
// Marks the key records holding key-table positions a..b / dictionary
// entries a..b as to be written at closing.
void VK_MARQUER_CLES(std::int32_t a, std::int32_t b);
void VK_MARQUER_DICO(std::int32_t a, std::int32_t b);

// ---- prints -----------------------------------------------------------------------------------
// FNV-1a over 4-byte words: h = (h ^ word) * VK_FNV_PREMIER from a seed, each
// step a bijection of h, so one changed word always changes the print.
inline constexpr std::uint64_t VK_FNV_BASE = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t VK_FNV_PREMIER = 0x100000001b3ULL;
// Folds the 4-byte words of n bytes from p into h (a tail shorter than a
// word is left out).
inline std::uint64_t VK_FNV_MOTS(std::uint64_t h, const void* p, std::int64_t n) {
  const char* c = static_cast<const char*>(p);
  for (std::int64_t i = 0; i + 4 <= n; i += 4) {
    std::uint32_t m;
    std::memcpy(&m, c + i, 4);
    h = (h ^ m) * VK_FNV_PREMIER;
  }
  return h;
}
// A bijective mix of a partial print before it is combined with others.
inline std::uint64_t VK_MELANGER(std::uint64_t h) {
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebULL;
  return h ^ (h >> 31);
}

// ---- error recording -------------------------------------------------------------------------
// Records a failure: last local code, primitive, and the report when the
// automatic switch is on. The caller sets the status.
void VK_INIT_CODE_ERREUR(int primitive, int code);
// Starts primitive `entree`: its caller owns the state (checked in the
// debug build), last local code 0, no cause (inline: every value transfer
// starts with it).
inline void VK_DEBUT_PRIMITIVE(const char* entree) {
  VLD_COM_MOD::VLD_VERIFIER_FIL(entree);
  VLD_COM_MOD::VLD_CODE_LOCAL = 0;
  VLD_COM_MOD::VLD_PRIMITIVE_ERREUR = 0;
  VLD_COM_MOD::VLD_CAUSE = VLD_COM_MOD::CAUSE_AUCUNE;
  VLD_COM_MOD::VLD_ERRNO = 0;
}
// Records the detail of a key write or read failure.
void VK_CAUSE(int cause, int errno_systeme = 0);
// Checks a transfer of n values in primitive p: -1 with code 4 when no
// sub-entity is open for transferring, code 3 when n < 0.
void VK_TRANSFERT_VERIF(int primitive, std::int64_t n, int& ier);
// Moves w words between the caller's bytes and the open sub-entity (kind 1),
// or w characters, one per word (kind 2). Codes 2 and 1 as the transfers.
void VK_TRANSFERT_EXEC(int primitive, std::int64_t w, int genre, void* valeurs, int& ier);
// The transfer of primitive p (integers or reals, stored as they lie) over a
// section of n1 x n2 values of `octets` bytes (4 or 8): value (i, j), from 0,
// at base + (i pas1 + j pas2) values, taken first index fastest. The same
// words as the transfer of a contiguous copy of the section.
void VK_TRANSFERT_SECTION(int primitive, int octets, std::byte* base, std::int64_t n1,
                          std::int64_t pas1, std::int64_t n2, std::int64_t pas2, int& ier);
