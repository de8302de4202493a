// QOR_CHRONO_MOD: wall time of a run's stages, for measuring whole runs.
//
// A stage is opened by a `Etape` object for the time of a scope; stages nest,
// and each stage counts only its own time (an inner stage pauses the outer
// one), so the stages of a run add up to its total. Each thread nests its
// own: a stage run on another thread alongside (the factorisation of K made
// while the subspace iteration starts) counts its time as well, and the
// total then exceeds the wall time by what ran side by side. Nothing is printed unless
// the program was started with --chrono: then the table of stages, the total
// and the peak resident memory go to the error stream at the end of the run,
// followed by the work counts the run's stages kept (CHRONO_COMPTER).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QOR_CHRONO_MOD {

// Names of the stages of a run, in the order of the table.
inline constexpr const char* LECTURE = "lecture";
inline constexpr const char* MODELE = "modele";
inline constexpr const char* ASSEMBLAGE = "assemblage";
inline constexpr const char* FACTORISATION = "factorisation";
inline constexpr const char* RESOLUTION = "resolution";
inline constexpr const char* STOCKAGE = "stockage";
inline constexpr const char* LISTING = "listing";

// Opens stage `nom` until the end of its scope.
class Etape {
 public:
  explicit Etape(const char* nom);
  ~Etape();
  Etape(const Etape&) = delete;
  Etape& operator=(const Etape&) = delete;
};

struct Duree {
  std::string nom;
  double secondes = 0;
};

// Time of each stage met so far (exclusive), in order of first opening.
std::vector<Duree> CHRONO_DUREES();
// Adds n to the work count `nom` (the name of a constant string), from any
// thread; nothing is kept unless --chrono was asked for.
void CHRONO_COMPTER(const char* nom, std::int64_t n = 1);

struct Compte {
  std::string nom;
  std::int64_t valeur = 0;
};
// The work counts kept so far, in order of first count.
std::vector<Compte> CHRONO_COMPTES();

// Table asked for by --chrono.
void CHRONO_DEMANDER(bool oui);
bool CHRONO_DEMANDE();
// Writes the table of stages, the total, the peak memory (kB) and the work
// counts to stderr.
void CHRONO_ECRIRE();

}  // namespace QOR_CHRONO_MOD
