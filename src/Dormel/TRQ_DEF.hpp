// TRQ_DEF: building the trucks and distributed loads of the engine's catalogue.
//
// A truck is built axle by axle on the module's building state, in one
// sequence: DEF_INITIALISER_CAMION, then DEF_AJOUTER_ESSIEU once per axle in
// the order of the axles along the truck (front first), then
// DEF_FINALISER_CAMION, which copies the wheels into the truck, derives its
// outline and stores its placing options. One truck is built at a time: the
// state belongs to the truck last initialised. The standard vehicles
// (TRQ_STD_STANDARD) are built this way; the catalogue (TRQ_CHA) also copies
// a caller's truck or distributed load into its records under a new identity.
//
// Module data: the building state, a work table of at most 200 wheels, the
// abscissa of the last axle and the extents of the wheel contacts placed so
// far (1e20, -1e20, 1e20, -1e20 when empty). A truck of more than 200 wheels
// is refused: the axle that does not fit stores 10 "allocation memoire" and
// the truck is finalised without wheels.
//
// Wheel frame: X along the truck from the start of its outline, Y across from
// its axis (m); loads as given (t for the French vehicles, kN for the
// Eurocode ones).
#pragma once

#include <optional>
#include <span>

namespace TRQ_CHA {
struct TRQ_T_CAMION;
struct TRQ_T_REPARTIE;
}  // namespace TRQ_CHA

namespace TRQ_DEF {

// One wheel: centre (X, Y), contact IMPACT_X along the truck by IMPACT_Y
// across, load P. (Other texts call these X_ROUE, Y_ROUE, CHARGE_ROUE.)
struct TRQ_T_ROUE {
  double X = 0.0;
  double Y = 0.0;
  double IMPACT_X = 0.0;
  double IMPACT_Y = 0.0;
  double P = 0.0;
};

inline constexpr int DEF_NB_ROUES_MAX = 200;  // wheels of one truck built axle by axle

// The optional values of DEF_FINALISER_CAMION with their defaults; LONGUEUR
// and LARGEUR, when given, replace the wheel extents.
struct TRQ_DEF_OPTIONS {
  double REEL_OPTION_1 = 0.0;   // the excluded half-length for the vehicles that carry one
  double DEPORT = 0.0;          // lateral offset of placing modes 2 and 3 (m)
  double REEL_OPTION_2 = 0.0;
  double ESPACEMENT_MIN = 0.0;  // least distance between two vehicles of a file (m)
  int NB_VEHICULES_FILE = 1;
  int NB_FILES_MAX = 1;         // 0: no limit
  int MODE_POSITION_Y = 0;      // 0..3
  int OPTION_ENTIERE = 0;
  bool EXCLUSION_UDL = false;
  bool SYMETRIQUE = false;
  std::optional<double> LONGUEUR{};
  std::optional<double> LARGEUR{};
};

// ---- trucks ---------------------------------------------------------------------------
// Resets CAMION: ID_CAMION = ID, STANDARD = STANDARD, the options and
// NB_ROUES 0, the reals XC..ESPACEMENT_MIN 0.0, P_ROUE released; empties the
// building state.
void DEF_INITIALISER_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION, int ID, bool STANDARD = true);
// Adds an axle DX behind the previous one (the first DX from 0): one wheel at
// each offset of Y_ROUES, each with a contact IX by IY and the load P shared
// evenly. An axle without wheels only moves the abscissa.
void DEF_AJOUTER_ESSIEU(double DX, std::span<const double> Y_ROUES, double P, double IX, double IY);
// Ends the truck: its wheels (10 on exhaustion), LONGUEUR and LARGEUR from
// the contact extents or as imposed, the wheels moved so that a truck whose
// first axle is at 0 has its contacts centred in [0, LONGUEUR], XC =
// LONGUEUR/2, YC = 0, and the options.
void DEF_FINALISER_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_DEF_OPTIONS& OPTIONS = {});
// CAMION := a deep copy of MODELE (options, outline, wheels; 10 on
// exhaustion) with ID_CAMION = ID and STANDARD false; its extension and
// degressive table are left as they are.
void DEF_DEFINIR_CAMION_SPECIFIQUE(TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_CHA::TRQ_T_CAMION& MODELE,
                                   int ID);
// Releases the wheel table (NB_ROUES unchanged).
void DEF_VIDER_CAMION(TRQ_CHA::TRQ_T_CAMION& CAMION);

// ---- distributed loads --------------------------------------------------------------
// A fresh record: ID_REPARTIE = ID, STANDARD, no density law.
void DEF_INITIALISER_REPARTIE(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE, int ID, bool STANDARD = true);
// REPARTIE := MODELE's density law (2 rows, NB_POINTS_DENSITE columns; 10 on
// exhaustion) with ID_REPARTIE = ID and STANDARD false.
void DEF_DEFINIR_REPARTIE_SPECIFIQUE(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE,
                                     const TRQ_CHA::TRQ_T_REPARTIE& MODELE, int ID);
// Releases the density law.
void DEF_VIDER_REPARTIE(TRQ_CHA::TRQ_T_REPARTIE& REPARTIE);

}  // namespace TRQ_DEF
