// QOR_CHRONO_MOD: wall time of a run's stages, for measuring whole runs.
//
// A stage is opened by a `Etape` object for the time of a scope; stages nest,
// and each stage counts only its own time (an inner stage pauses the outer
// one), so the stages of a run add up to its total. Nothing is printed unless
// the program was started with --chrono: then the table of stages, the total
// and the peak resident memory go to the error stream at the end of the run.
#pragma once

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
// Table asked for by --chrono.
void CHRONO_DEMANDER(bool oui);
bool CHRONO_DEMANDE();
// Writes the table of stages, the total and the peak memory (kB) to stderr.
void CHRONO_ECRIRE();

}  // namespace QOR_CHRONO_MOD
