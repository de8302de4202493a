// TRQ_CHA: the load catalogue of the traffic engine: trucks and distributed loads.
//
// The loadings name their trucks and distributed loads by an identifier and a
// STANDARD flag; the pair is the key (a standard and a user truck may carry
// the same number). Standard loads are identified by their load code
// (TRQ_STD_STANDARD) and created on first use from the standard tables; user
// trucks are given wheel by wheel by the host's bridge
// (TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS). Asking for a user load that was
// never given is an error (3020 for a truck, 3040 for a distributed load).
//
// Module data (whole run): the truck list and the distributed-load list, in
// order of creation; a record handed out (a pointer) stays valid until the
// next CHA_INITIALISER, which the engine start-up and the host (before each
// reading of moving-load cases) call. No record is ever removed alone. At
// most one record per key. A computation writes the records of its loading's
// trucks (their row in it, the special vehicle's exclusion): a thread
// computing beside others binds a copy of the catalogue (CHA_LIER).
//
// For each truck the catalogue computes its wheel extension: every wheel's
// position from the outline in both directions of travel, the total load and
// the group representatives (wheels of one axle line share REF_GBX, wheels of
// one longitudinal line REF_GBY). Never prints; failures go to the register:
// 10 exhausted storage, 3020, 3040. A code without a standard definition
// stores nothing: the record stays with its code, no wheels and no law.
//
// Names used by other texts for the same fields: STANDARD_CAM (STANDARD),
// NB_VOIES_MAX_CAM (NB_FILES_MAX), MODE_POSITION_DEFAUT_CAM (MODE_POSITION_Y),
// EXCLUSION_UDL_CAM, SYMETRIQUE_CAM, X_REF_CAM (XC), Y_REF_CAM (YC),
// LONGUEUR_CAM, LARGEUR_CAM, DEMI_LONGUEUR_EXCLUE_CAM (REEL_OPTION_1),
// DEPORT_DEFAUT_CAM (DEPORT), LONGUEUR_SUP_CAM (ESPACEMENT_MIN),
// STANDARD_REP (STANDARD), NB_PTS_DENSITE (NB_POINTS_DENSITE).
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <span>

#include "Dormel/TRQ_DEF.hpp"
#include "Dormel/TRQ_MEM.hpp"

namespace TRQ_CHA {

// Wheel extension, one per wheel.
struct TRQ_T_EXT_ROUE {
  std::int32_t REF_GBX = 0;   // representative wheel of the same X and IMPACT_X
  std::int32_t REF_GBY = 0;   // representative wheel of the same Y and IMPACT_Y
  double DX_AV = 0.0;         // X_DEBUT - X: the wheel behind the outline start (direction 1)
  double DY_AV = 0.0;         // Y + YC + LARGEUR/2: across the outline (direction 1)
  double DX_AR = 0.0;         // X - X_FIN (direction 2, the truck turned about)
  double DY_AR = 0.0;         // LARGEUR - DY_AV (direction 2)
  double IMPACT_X_EFF = 0.0;  // effective contact length, set by the loadings (0 after an extension)
};

// A catalogue truck. Lengths in m, loads as given.
struct TRQ_T_CAMION {
  std::int32_t ID_CAMION = 0;          // load code (standard) or user number
  bool STANDARD = true;
  std::int32_t OPTION_ENTIERE = 0;     // carried only
  std::int32_t NB_VEHICULES_FILE = 0;  // most vehicles in one file
  std::int32_t NB_FILES_MAX = 0;       // most files side by side; 0 = no limit
  std::int32_t MODE_POSITION_Y = 0;    // lateral placing mode 0..3
  bool EXCLUSION_UDL = false;          // the distributed load is excluded around it
  bool SYMETRIQUE = false;             // the same in both directions of travel
  double XC = 0.0;                     // centre of the outline, truck frame
  double YC = 0.0;
  double LONGUEUR = 0.0;               // outline along the travel
  double LARGEUR = 0.0;                // outline across
  double REEL_OPTION_1 = 0.0;          // excluded half-length of the Eurocode special vehicles; carried
  double DEPORT = 0.0;                 // lateral offset of placing modes 2 and 3
  double REEL_OPTION_2 = 0.0;          // carried only
  double ESPACEMENT_MIN = 0.0;         // least distance between two vehicles of a file
  std::int32_t NB_ROUES = 0;
  TRQ_MEM::Tab1<TRQ_DEF::TRQ_T_ROUE> P_ROUE;
  // Computed by the extension.
  double X_DEBUT = 0.0;                // XC - LONGUEUR/2 (less the exclusion length after one)
  double Y_BORD_1 = 0.0;               // YC + LARGEUR/2
  double X_FIN = 0.0;                  // XC + LONGUEUR/2 (plus the exclusion length after one)
  double Y_BORD_2 = 0.0;               // equal to Y_BORD_1
  double POIDS_TOTAL = 0.0;            // sum of the wheel loads
  std::int32_t ENTIER_LIBRE = 0;
  // Of the loading being prepared.
  std::int32_t INDICE_CHARGEMENT = 0;  // rank of the truck in the loading
  bool EXCLUSION_ACTIVE = false;
  std::int32_t NB_PAS_LONG = 0;        // length in steps of the truck-position grid
  std::int32_t NB_COEF_DEGRESS = 0;
  TRQ_MEM::TabR1 P_COEF_DEGRESS;       // by number of loaded lanes
  TRQ_MEM::Tab1<TRQ_T_EXT_ROUE> P_EXT_ROUE;
};

// A catalogue distributed load: density law column k = (loaded length,
// density), lengths ascending; one column is a constant density.
struct TRQ_T_REPARTIE {
  std::int32_t ID_REPARTIE = 0;
  std::int32_t NB_POINTS_DENSITE = 0;
  bool STANDARD = true;
  TRQ_MEM::TabR2 P_F_DENSITE;          // 2 x NB_POINTS_DENSITE
  std::int32_t NB_COEF_DEGRESS = 0;
  TRQ_MEM::TabR1 P_COEF_DEGRESS;
};

// ---- catalogue --------------------------------------------------------------------------
struct TRQ_T_CATALOGUE {
  std::list<TRQ_T_CAMION> CAMIONS;      // std::list: a record never moves
  std::list<TRQ_T_REPARTIE> REPARTIES;
};
// Binds C to the calling thread (null: the module's own catalogue again);
// gives back the one bound before.
TRQ_T_CATALOGUE* CHA_LIER(TRQ_T_CATALOGUE* C);
// The catalogue of the calling thread.
TRQ_T_CATALOGUE& CHA_CATALOGUE();
// Empties both lists (every table freed).
void CHA_INITIALISER();

// ---- trucks -----------------------------------------------------------------------------
// The record of (ID, STANDARD), null when none; creates nothing.
void CHA_DONNER_CAMION(int ID, TRQ_T_CAMION*& CAMION, bool STANDARD = true);
// Nothing when ID is 0 or CAMION is already set. Otherwise CAMION := the
// record of (ID, STANDARD); a missing standard truck is created first, a
// missing user truck stores 3020 and leaves CAMION null.
void CHA_VERIFIER_ACTIVATION_CAMION(bool STANDARD, int ID, TRQ_T_CAMION*& CAMION);
// Creates the standard truck of load code CODE unless it exists.
void TRQ_CHA_AJOUTER_CAMION(int CODE);
// Creates user truck ID from its n = size of X_ROUE wheels (the other wheel
// vectors hold at least n values), unless user truck ID exists (then the
// first definition stays and the new data is dropped).
void TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(int ID, std::span<const double> X_ROUE, std::span<const double> Y_ROUE,
                                         std::span<const double> IMPACT_X, std::span<const double> IMPACT_Y,
                                         std::span<const double> P_ROUE, double XC, double YC, double LONGUEUR,
                                         double LARGEUR, int NB_VEHICULES_FILE, int NB_FILES_MAX,
                                         bool EXCLUSION_UDL, int MODE_POSITION_Y, double DEPORT,
                                         bool SYMETRIQUE = false);
// Recomputes the wheel extension keeping INDICE_CHARGEMENT and
// EXCLUSION_ACTIVE (restores the plain X offsets after an exclusion).
void TRQ_CHA_VERIFIER_CAMION(TRQ_T_CAMION& CAMION);
// Extents of the wheel contacts in the frame of direction DIRECTION (2: the
// truck turned about, unless symmetric); 1e20, -1e20, 1e20, -1e20 without wheels.
void CHA_CALCULER_LIMITES_ROUES_CAMION(const TRQ_T_CAMION& CAMION, int DIRECTION, double& XMIN, double& XMAX,
                                       double& YMIN, double& YMAX);
// Lengthens the outline by DX at both ends and recomputes the X offsets.
void CHA_CALCULER_XI_ROUES_EXCLUSION(TRQ_T_CAMION& CAMION, double DX);
// Replaces the degressive coefficients (10 on exhaustion).
void CHA_INIT_DEGRESSIVITE_CAMION(TRQ_T_CAMION& CAMION, std::span<const double> TAB_COEF);
// Coefficient for N loaded lanes: 1.0 without table or for N < 1, else
// element min(N, NB_COEF_DEGRESS).
double CHA_DONNER_DEGRESSIVITE_CAMION(const TRQ_T_CAMION& CAMION, int N);

// ---- distributed loads -----------------------------------------------------------------
void CHA_DONNER_REPARTIE(int ID, TRQ_T_REPARTIE*& REPARTIE, bool STANDARD = true);
// As for the trucks, with 3040. LARGEUR_CHARGEE is handed to the standard
// definer (the loaded width of the braking laws, TRQ_STD_STANDARD).
void CHA_VERIFIER_ACTIVATION_REPARTIE(bool STANDARD, int ID, TRQ_T_REPARTIE*& REPARTIE,
                                      std::optional<double> LARGEUR_CHARGEE = {});
void TRQ_CHA_AJOUTER_REPARTIE(int CODE, std::optional<double> LARGEUR_CHARGEE = {});
// Replaces the density law by TAB_DENSITE (2 rows, n columns; 10 on exhaustion).
void CHA_INIT_DENSITE_REPARTIE(TRQ_T_REPARTIE& REPARTIE, const TRQ_MEM::TabR2& TAB_DENSITE);
void CHA_INIT_DEGRESSIVITE_REPARTIE(TRQ_T_REPARTIE& REPARTIE, std::span<const double> TAB_COEF);
double CHA_DONNER_DEGRESSIVITE_REPARTIE(const TRQ_T_REPARTIE& REPARTIE, int N);

}  // namespace TRQ_CHA
