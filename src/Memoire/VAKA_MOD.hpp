// VAKA_MOD: the work-memory stack that carves zones of the work block.
//
// A zone starts with a header of six 4-byte words, read through the zone's
// integer view K:
//   K(1) size of the zone in bytes      K(4) user value
//   K(2) top in bytes (24 when empty)   K(5) check value 12345
//   K(3) high-water mark in bytes       K(6) limit in bytes (0: the size)
// Allocations are taken at the top, rounded up to 8 bytes, and released by
// setting the top back to a value read earlier. A limit below the size keeps
// the allocations of the zone short of the bytes behind it (the reader zone
// of the work block, whose header still tells the whole block's size, ends
// where the computation stack begins). The real view V and the
// integer view K of a zone start at the same byte, so integer and real
// allocations come from one stack. Sizes and tops are 32-bit byte counts: a
// zone holds at most 2 GiB - 1.
//
// Used by every subsystem that needs work memory: the reader zone KA/VA during
// decoding, the computation stack and the kernel zone KB/WB during runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Memoire/VUES.hpp"

namespace VAKA_MOD {

// Element kinds.
enum Genre : int { GENRE_ENTIER = 0, GENRE_REEL = 2, GENRE_ENTIER2 = 3, GENRE_OCTET = 4 };
// Allocation modes.
enum Mode : int {
  MODE_EMPRUNT = 0,        // zero the area above the top, do not move the top
  MODE_RESERVE = 1,        // move the top past the area and zero it
  MODE_INDICE = 3,         // only return the index of the top (any other value too)
  MODE_RESERVE_BRUTE = 4,  // move the top, do not zero
};
// Status values.
enum Statut : int {
  VAKA_OK = 0,
  VAKA_ENTETE_INVALIDE = 1,  // check value missing / size too small (initialiser)
  VAKA_HORS_ZONE = 2,        // top beyond the zone or below the header / user value <= 0
  VAKA_GENRE_INCONNU = 3,    // kind not in 0, 2, 3, 4; count < 0 after overflow
};

constexpr std::int32_t VAKA_TAILLE_ENTETE = 24;  // bytes of the header
constexpr std::int32_t VAKA_CONTROLE = 12345;    // check value
// A zeroing of this many bytes or more may be shared among at most
// VAKA_FILS_ZERO threads of the process's pool: when its memory is slow to
// come from the system (fresh pages), not when it comes fast.
constexpr std::size_t VAKA_SEUIL_FILS = std::size_t(4) << 20;
constexpr std::size_t VAKA_FILS_ZERO = 4;

// Sets a zone up as an empty stack: header = size, top 24, high-water 24,
// user value, 12345. Status 1 when size <= 24, 2 when user value <= 0.
void VAKA_INITIALISER(std::int32_t taille, std::int32_t valeur_util, VUES::VueK zone, int& ier);

// Allocations and tops of the zone stay within its first `limite` bytes
// (0: the whole zone). Status 1 with a bad header, 2 when the limit lies
// below the top or beyond the size (nothing changes then).
void VAKA_FIXER_LIMITE(std::int32_t limite, VUES::VueK zone, int& ier);

// Returns the first four header words; with a bad header returns zeros,
// writes "Taille Memoire Insuffisante" and status 1.
void VAKA_INFORMATIONS(std::int32_t& taille, std::int32_t& sommet, std::int32_t& max_atteint,
                       std::int32_t& valeur_util, VUES::VueK zone, int& ier);

// The top of the stack (bytes): VAKA_INFORMATIONS's second word, 0 with a
// bad header (said as it says it).
std::int32_t VAKA_SOMMET(VUES::VueK zone);

// Takes nb elements of the kind at the top (nb < 1 counts as 0), rounded up to
// 8 bytes; indice = top / width + 1 in the view of that kind. Modes: see Mode.
// Every mode raises the high-water mark. When the area does not fit it writes
// " Memoire demandee      ", " Memoire disponible    ", " Modifier
// eventuellement qor.par (memoire vive)" and " Valider la touche RC (entree)
// pour finir", waits for Enter (only at a terminal) and stops the program
// (throws TEXTE_MOD::ArretProgramme with exit code 2). An unknown kind gives
// status 3 and takes nothing.
void VAKA_ALLOCATION(int mode, std::int32_t nb, int genre, std::int32_t& indice, VUES::VueV V,
                     VUES::VueK K, int& ier);

// Zeroes `octets` bytes at p: a large area by 2 MiB slices, shared among a
// few threads of the pool once its pages prove slow to come (fresh memory).
void VAKA_MISE_A_ZERO(void* p, std::size_t octets);

// true: every zeroing from VAKA_SEUIL_FILS up shares its slices after the
// second among threads, whatever the speed of its memory (for the tests);
// false (the default): those after the first slice slow to come.
void VAKA_PARTAGER_TOUJOURS(bool oui);

// Sets the top back to a value read earlier, releasing everything above it.
// Status 1 with a bad header, 2 when the top lies beyond the size (or the
// limit) or inside the header (nothing changes then).
void VAKA_MODIFICATION_SOMMET_PILE(std::int32_t sommet, VUES::VueK zone, int& ier);

}  // namespace VAKA_MOD
