// SURCH_LECTURE_SURCH_DORMEL_MOD: the choice, once per moving-load run,
// between the program's own influence-line path and the traffic engine.
//
// The run uses the engine when the deck has transverse distributions, a
// diffusion length above 0, when the run was forced (command DORMEL of the
// same decoding pass, not released by NODORMEL since), or when a
// distributed-load case carries an Eurocode model (codes 41 to 54).
// Transverse distributions belong to plane frames only: on a grid or a
// space frame they are refused (message 4002).
//
// Each case then takes the engine only where the influence-line path cannot
// compute it: an Eurocode model, or a deck whose distributions or diffusion
// length weight or spread the loads. Every other case (a French-rule convoy,
// a user convoy, a distributed load of a coded law) is placed by the one
// placement of files of trucks and choice of loaded zones on both paths, so
// that one Eurocode case in a run does not change the effects of the others.
//
// Module data: the forcing of the decoding pass lives for the program and is
// cleared at the start of every pass; the choice is returned by the reading.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Surch/SURCH_NCM_NOCAM_MOD.hpp"
#include "Surch/SURCH_SURCHG_MOD.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"

namespace SURCH_LECTURE_SURCH_DORMEL_MOD {

// The path of one case.
enum class Chemin : std::uint8_t { PROPRE, MOTEUR };

// The choice of a run: whether the engine is prepared (its deck and the
// loadings of the cases that take it), and the path of each case, in run order.
struct Choix {
  bool moteur = false;
  std::vector<Chemin> cas;
  bool par_moteur(std::size_t i) const { return i < cas.size() && cas[i] == Chemin::MOTEUR; }
};

enum Statut : int {
  DOR_OK = 0,
  DOR_REPARTITION_INTERDITE = 2,   // also: the engine's register held errors (message 4003)
  DOR_CONVOI = 5,                  // a user convoy absent, unreadable or without width (4006)
  DOR_ZONE_VS = 6,                 // the special vehicle's zone is no deck zone (4006)
  DOR_EC1_GENRE = 20,              // an Eurocode case without a valid value kind
  DOR_EC1_MODELE = 30,             // an Eurocode model the engine has no load for
  DOR_SANS_CONVOI = 40,            // a user-convoy case without convoy number
  DOR_CAS_SANS_ZONE = 50,          // a case without loaded zone
  DOR_ZONES = 100,                 // a deck without zone, or more than 100
};

// Message of transverse distributions on a structure that is no plane frame.
inline constexpr int MSG_REPARTITION_INTERDITE = 4002;

// The forcing of the current decoding pass: set on DORMEL, cleared on
// NODORMEL and at the start of every pass.
void SURCH_FORCER_DORMEL(bool forcer);
// A distributed-load case (kind 4) of an Eurocode model.
bool SURCH_CAS_EUROCODE(const SURCH_SURCHG_MOD::T_SURCHG& cas);
// The choice for the run of `cas` on a structure of problem type `type_pb`
// with the deck tables of the decoding state. Distributions on a structure
// other than a plane frame: message 4002, status DOR_REPARTITION_INTERDITE,
// every case on its own path.
Choix SURCH_CHOISIR_CHEMIN(std::int32_t type_pb, std::span<const SURCH_SURCHG_MOD::T_SURCHG> cas, int& ier);

// The run's reading for the engine: the choice of path (returned in
// `choix`), then, when the engine is used, its load catalogue emptied, deck 1
// defined over the transverse extent [ymin, ymax] of the deck's zones with
// surfaces 1 to 3, and one engine loading per case read (`ok`) that takes the
// engine, numbered by its rank in the run: its loaded zones (in deck order) split into lanes by the Eurocode
// rule for the Eurocode models and by the French rule of the bridge class
// otherwise, its load code and options. The first case that cannot be
// described ends the reading with its status (see Statut), its reason said.
// Without the engine, status 0 and the engine untouched.
void SURCH_LECTURE_SURCH_DORMEL(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, std::int32_t type_pb,
                                std::span<const SURCH_SURCHG_MOD::T_SURCHG> cas, std::span<const char> ok,
                                std::span<const SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION> non_camions, Choix& choix,
                                double& ymin, double& ymax, int& ier);


// The engine's register reported: each text, the last preceded by message
// 4003 with its code. False when the register is empty.
bool SURCH_RAPPORT_MOTEUR();

// Why the engine's last request refused an LM3 vehicle placed off its lane's
// axis (EXCENTREMENT) or edge (POSVS): the word, its value and the widths
// behind the refusal (7010 "largeur chargeable insuffisante", 7020 "deport
// excessif": the vehicle and its offset must fit in one lane); empty for
// any other refusal.
std::string SURCH_RAISON_DEPORT();

}  // namespace SURCH_LECTURE_SURCH_DORMEL_MOD
