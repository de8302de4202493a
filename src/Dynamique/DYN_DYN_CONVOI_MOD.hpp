// DYN_DYN_CONVOI_MOD: the dynamic convoy runs and their store "+MP3".
//
// A dynamic convoy run names a convoy of the moving-load definitions that
// crosses the deck at a constant speed, the load factor of its axles, the
// time step and duration of the integration, the scheme (code and
// parameter) and the three envelope pivots. The command DYNAMIQUE CONVOI
// fills and stores it; the convoy time-history run reads it back.
//
// Storage: one sub-entity of "+MP3" per run, keyed by its number:
// NUM_CONVOI (integer), COEF_CHARGES, VITESSE, PAS_TEMPS, TEMPS (reals),
// METHODE (integer), ALPHA_METHODE (real), the slot of NB_PAS_TEMPS
// (integer), the three PIVOTS, the title's length and its characters.
// Database statuses: 0, or 2 at the engine's first failure.
//
// The accelerograms share the connection and its numbers. A run carries the
// kind marker DYN_MARQUE_CONVOI in the slot of NB_PAS_TEMPS (a count no
// operation sets, always written 0 before the marker existed); an
// accelerogram's record has no free slot, so a record without the marker is
// an accelerogram. One number holds one kind: storing a run under an
// accelerogram's number, or the reverse, is refused (DYN_NUMERO_PRIS) and
// leaves the stored record as it was. A run stored before the marker is
// known by its leading words (NUM_CONVOI >= 1, a speed between 1e-6 and 1e6,
// METHODE 1 to 3, a zero count): it is read, listed, run and guarded as a
// run, never as an accelerogram.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DYN_DYN_CONVOI_MOD {

inline constexpr int DYN_OK = 0;
inline constexpr int DYN_ECHEC_BD = 2;
inline constexpr int DYN_NUMERO_PRIS = 3;  // the number holds the other kind of "+MP3"

// The mark of a convoy run in its record (the slot of NB_PAS_TEMPS).
inline constexpr std::int32_t DYN_MARQUE_CONVOI = -808080;

// What a number of "+MP3" holds.
enum NatureMP3 : int { MP3_ABSENT = 0, MP3_ACCELEROGRAMME = 1, MP3_CONVOI = 2 };
// The kind stored under `numero` (MP3_ABSENT when nothing is, or the
// connection cannot be opened); status 0 or DYN_ECHEC_BD.
void DYN_MP3_NATURE(std::int32_t numero, NatureMP3& nature, int& ier);
// The numbers of "+MP3" holding the kind, in increasing order.
void DYN_MP3_LISTER(NatureMP3 nature, std::vector<std::int32_t>& numeros, int& ier);

struct DYN_CONVOI_STR {
  std::int32_t NUM_CONVOI = 0;
  double COEF_CHARGES = 1.0;
  double VITESSE = 1.0;    // length units per second
  double PAS_TEMPS = 0.0;  // s
  double TEMPS = 0.0;      // duration, s; 0 or less: the crossing itself
  std::int32_t METHODE = 1;
  double ALPHA_METHODE = 0.0;
  std::int32_t NB_PAS_TEMPS = 0;  // stored, never set
  std::array<std::int32_t, 3> PIVOTS{0, 0, 0};
  std::string TITRE;
};

// The five parameters in the accessors' order; those given are set.
struct ParamConvoi {
  std::optional<std::int32_t> NUM_CONVOI{};
  std::optional<double> COEF_CHARGES{};
  std::optional<double> VITESSE{};
  std::optional<double> PAS_TEMPS{};
  std::optional<double> TEMPS{};
};

void DYN_DYN_CONVOI_VIDER(DYN_CONVOI_STR& r);
void DYN_DYN_CONVOI_FIXER_PARAM(DYN_CONVOI_STR& r, const ParamConvoi& p);
// Every parameter (the optionals all set).
ParamConvoi DYN_DYN_CONVOI_LIRE_PARAM(const DYN_CONVOI_STR& r);
void DYN_DYN_CONVOI_FIXER_METHODE(DYN_CONVOI_STR& r, std::optional<std::int32_t> methode,
                                  std::optional<double> alpha);
void DYN_DYN_CONVOI_LIRE_METHODE(const DYN_CONVOI_STR& r, std::int32_t& methode, double& alpha);
void DYN_DYN_CONVOI_FIXER_PIVOTS(DYN_CONVOI_STR& r, std::int32_t p1, std::int32_t p2, std::int32_t p3);
void DYN_DYN_CONVOI_LIRE_PIVOTS(const DYN_CONVOI_STR& r, std::int32_t& p1, std::int32_t& p2, std::int32_t& p3);
void DYN_DYN_CONVOI_FIXER_TITRE(DYN_CONVOI_STR& r, const std::string& titre);
double DYN_DYN_CONVOI_VITESSE(const DYN_CONVOI_STR& r);
double DYN_DYN_CONVOI_PAS_TEMPS(const DYN_CONVOI_STR& r);
double DYN_DYN_CONVOI_TEMPS(const DYN_CONVOI_STR& r);

// Stores the run under `numero` of "+MP3" (replacing a run stored there;
// DYN_NUMERO_PRIS, nothing written, when an accelerogram is).
void DYN_DYN_CONVOI_ECRIRE_EN_BD(const DYN_CONVOI_STR& r, std::int32_t numero, int& ier);
// Empties r, then reads run `numero`; trouve false (ier 0) when not stored
// or when the number holds an accelerogram.
void DYN_DYN_CONVOI_LIRE_EN_BD(DYN_CONVOI_STR& r, std::int32_t numero, bool& trouve, int& ier);
// The numbers of the runs stored under "+MP3" (not the accelerograms), in
// increasing order: nb is their count, numeros receives at most `capacite`
// of them.
void DYN_DYN_CONVOI_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros,
                                    int& ier);

// The numbers stored under `entite` (the dynamic-load stores "+MP3",
// "+MP4"), as DYN_DYN_CONVOI_RECHERCHE_EN_BD gives them.
void DYN_LISTER_EN_BD(const char* entite, std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros,
                      int& ier);

}  // namespace DYN_DYN_CONVOI_MOD
