// TRQ_CHT: the loadings of the traffic engine.
//
// A loading is one traffic load case on one deck: a load code of the
// Eurocode models (LM1 tandems and UDL per lane, LM2, LM3 special vehicles,
// footway and crowd loads, fatigue model 3) or of the French rules (trucks
// Bc, Bt, Br, military and exceptional convoys, A(l) and footways), on
// loadable zones across the deck with their lanes, with the catalogue loads
// it uses, its options and, after a computation, its results and the
// positions that gave them. The module keeps every loading in one list found
// by number, and one of them is the current loading, on which most
// operations act.
//
// Life of a loading: TRQ_CHT_DEFINIR_CHARGEMENT (state 0), then
// TRQ_CHT_MODIFIER_CHARGEMENT with the real code and options; each effect
// request validates it (TRQ_CHT_VALIDER_CHARGEMENT: Eurocode lane models and
// coefficients, or French lane counts and lane factors), prepares the lane
// axes and strips (CHT_CALCULER_AXES_VOIES) and the truck influence lines
// (CHT_INITIALISER_CALCULS_LI) for the surface of the request, and the effect
// routines (EFF_1D, EFF_2D_LIN, EFF_15D_*, EFF_2D_GEN) leave its results:
// ETAT 2 after a computation, 1 after a failed one, 0 after a (re)definition
// or a change of deck or special vehicle.
//
// Invariants: (1) NB_ZC is the size of P_ZC and the zones are sorted by
// Y_MIN; (2) rows 1..NB_MV of P_TABLE_MV are the lane models; (3) rows
// 1..NB_CAM_CHT of P_CAM_CHT and 1..NB_REP_CHT of P_REP_CHT are in use and a
// truck keeps its row for the loading's life; (4) P_TABLIER and P_SI refer to
// the deck and surface of the last computation only.
//
// Failures go to the engine's register (10, 1050, 1090, 3010 to 3040, 5010
// to 5200, 6010, 7010, 7020); the loadings never print: the effect details
// come back as lines for the host's listing. Several threads compute at once
// each on its own copy of the loadings (TRQ_T_ETAT_CHARGEMENTS, CHT_LIER).
//
// Names: the catalogue records use their own field names (TRQ_CHA); the
// lane model is "MV", the loadable zone "ZC", the special vehicle "VS",
// the tandem "TS", the remaining area "AR".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Dormel/TRQ_BCR_BANDES.hpp"
#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_INF_SI.hpp"
#include "Dormel/TRQ_MEM.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"

namespace TRQ_CHT {

// ---- records ------------------------------------------------------------------------------------

// The lines of one truck at one lateral position (direction 1, direction 2).
struct TRQ_T_LI_CAM {
  TRQ_MEM::TabR1 P_Z_LI_CAM_ALLER;
  TRQ_MEM::TabR1 P_Z_LI_CAM_RETOUR;
};

// The lateral positions of one truck in one zone (general 2D surfaces).
struct TRQ_T_CHT_CAM_ZC {
  int NB_POS_Y = 0;
  double Y_POS_1 = 0.0;  // first lateral position (the truck's left edge, m)
  double PAS_Y = 0.0;
  TRQ_MEM::Tab1<TRQ_T_LI_CAM> P_TAB_LI_CAM;
};

// A loadable zone across the deck.
struct TRQ_T_ZONE_CHARGEABLE {
  double Y_MIN = 0.0;
  double Y_MAX = 0.0;
  double Y_AXE_MIN_ZC = 0.0;         // lowest and highest lane axis of the computation
  double Y_AXE_MAX_ZC = 0.0;
  double LARGEUR_VOIE = 0.0;         // below 0.001: by the rules
  double LARGEUR_BANDE = 0.0;        // strip width LARGEUR_VOIE / N_DISCRET_UDL
  double LARGEUR_BANDE_FIN = 0.0;    // the narrower last strip, 0 when none
  double COEF_VOIE = 0.0;            // French lane coefficient
  TRQ_MEM::Tab1<TRQ_T_CHT_CAM_ZC> P_CHT_CAM_ZC;          // one row per truck row of the loading
  TRQ_MEM::Tab1<TRQ_BCR_BANDES::TRQ_T_BANDE> P_TAB_EFFETS_BCR;  // per strip or lane position
  TRQ_MEM::TabR1 P_POND_BCR;         // weight of each strip
  TRQ_MEM::TabR1 P_Y_AXE_VOIE;       // lane axes, by lane position
  int RANG_ZC = 0;                   // column of the zone in the caller's data
  int NB_VOIES_ZC = 0;               // 0: by the rules
  int NB_BANDES_ZC = 0;              // strips counted from Y_MIN (m + 1..2m: the same from Y_MAX)
  int NB_VOIES_CALCUL_ZC = 0;        // lane positions of the computation
  int NB_VOIES_BAS_ZC = 0;           // of which laid from Y_MIN
  int DECALAGE_BANDES_ZC = 0;        // strips of the zones before it
  bool OPT_ZC_UNE_VOIE = false;
};

// One truck of a lane model.
struct TRQ_T_CAM_MV {
  double COEF_CAM = 0.0;             // multiplies the catalogue wheel loads
  int ID_CAMION = 0;
  int INDICE_CAM_CHT = 0;            // row in P_CAM_CHT
  TRQ_CHA::TRQ_T_CAMION* PTR_CAMION = nullptr;
  bool EST_TYPE_STANDARD = false;
  bool COEF_CAM_DONNE = false;
  bool SECONDE_VOIE = false;         // stands on the second lane of a two-lane model
};

// One placed vehicle of an extreme: its left-edge ordinate, abscissa and
// truck number in the lane model.
struct TRQ_T_CAM_EFFET {
  double Y_CAM_EFFET = 0.0;
  double X_CAM_EFFET = 0.0;
  int TYPE_CAM_EFFET = 0;
  bool EXACT = false;  // valued on the host's lines exactly (moved between the grid's positions)
};

// What the computation found for one extreme of one lane model (or of the
// l-th lane loaded).
struct TRQ_T_EFFET_MV {
  double Y_EFFET_MV = 0.0;           // lane axis
  double EFFET_CAM_MV = 0.0;
  double EFFET_REP_MV = 0.0;
  double EFFET_MV = 0.0;             // total of the lane (2D effects)
  double POND_VOIE_EFFET = 0.0;      // lane weight (French rules on lines)
  int NUM_MV_EFFET = 0;
  int NUM_ZC_EFFET = 0;
  int SENS_MV = 0;
  int IB1_MV = 0;                    // first strip of the lane
  int NB_CAM_PLACES = 0;
  int COTE_MV = 0;                   // vehicle side flag (0 or -1), "Est_Calage_Max" of the listing
  int NUM_VOIE_EFFET = 0;            // lane position in its zone (French rules on surfaces)
  std::vector<TRQ_T_CAM_EFFET> P_TAB_CAM_EFFET;
};

// A lane model of a Eurocode loading: one notional lane (or two) with its
// trucks and distributed load.
struct TRQ_T_MODELE_VOIE {
  double LARGEUR_NECESSAIRE = 0.0;
  std::array<double, 2> COEF_REP{0.0, 0.0};   // intensity on its first and second lane
  int NUM_VOIE = 0;
  int NB_CAM_MV = 0;
  int NUM_ZC_MV = 0;                 // 0: any zone
  int CODE_REP = 0;
  bool AVEC_VS = false;
  bool DEUX_VOIES = false;
  std::array<bool, 2> OPT_COEF_REP{false, false};
  bool CAMIONS_SYMETRIQUES = true;
  bool POSITION_BORD = false;
  std::vector<TRQ_T_CAM_MV> P_CAM_MV;          // capacity by blocks of 10
  TRQ_CHA::TRQ_T_REPARTIE* PTR_REPARTIE = nullptr;
  TRQ_T_EFFET_MV EFFET_MAX_MV;
  TRQ_T_EFFET_MV EFFET_MIN_MV;
};

// A truck attached to the loading, with its lines and its own extremes.
struct TRQ_T_CAM_CHT {
  double DEPORT_CAM = 0.0;
  TRQ_MEM::TabR1 P_Z_LI_CAM_ALLER;
  TRQ_MEM::TabR1 P_Z_LI_CAM_RETOUR;
  int MODE_POSITION_CAM = 0;         // 0 centred, 1 against the edge, 2 offset from the axis, 3 offset from the edge
  // Free in its lane (LM2's axle, a tandem or a special vehicle placed
  // LIBRE2): it stands across its lane where its effect is extreme.
  bool LIBRE_VOIE = false;
  int CAM_RETENU_MV = 0;
  bool DEUX_VOIES_CAM = false;
  double EFFET_MAX_CAM = 0.0;
  double EFFET_MIN_CAM = 0.0;
  int SENS_MAX_CAM = 0;
  int SENS_MIN_CAM = 0;
  int NB_CAM_MAX = 0;
  int NB_CAM_MIN = 0;
  TRQ_MEM::TabReelExt X_CAM_FILE;    // per vehicle: abscissa at the maximum, at the minimum
  TRQ_CHA::TRQ_T_CAMION* PTR_CAMION = nullptr;
};

struct TRQ_T_REP_CHT {
  TRQ_CHA::TRQ_T_REPARTIE* PTR_REPARTIE = nullptr;
};

// The loads that gave one extreme, as placed on the deck: the vehicles and
// the distributed patches. A patch carries INTENSITE (per m2, density
// included) over [Y1, Y2] across and over the intervals X along the deck;
// the exclusion of a distributed load around a vehicle is a patch of
// negative intensity. The concomitant computations re-apply them to
// another surface; re-applied to the surface of the computation they give
// its extreme.
struct TRQ_T_VEHICULE_POSE {
  TRQ_CHA::TRQ_T_CAMION* CAMION = nullptr;
  double COEF = 1.0;
  int SENS = 1;
  double X = 0.0;                    // the reference position of the truck line (m)
  double Y0 = 0.0;                   // its left edge (m)
  bool EXACT = false;                // valued on the host's lines exactly (moved between the grid's positions)
};
struct TRQ_T_PLAQUE {
  double Y1 = 0.0;
  double Y2 = 0.0;
  double INTENSITE = 0.0;
  std::vector<std::pair<double, double>> X;
};
// A point of a partial patch: its abscissa and the lateral bounds of the
// load there.
struct TRQ_T_POINT_PARTIEL {
  double X = 0.0, BAS = 0.0, HAUT = 0.0;
};
// The part of a strip's load that stands across part of the strip only,
// over the abscissae of its points (those of rank DEBUT to FIN - 1 of its
// pose) where the surface of the computation changes sign across the strip
// [Y1, Y2]: at each point the strip is loaded from BAS to HAUT (linear
// between the points) at the intensity INTENSITE.
struct TRQ_T_PLAQUE_PARTIELLE {
  double INTENSITE = 0.0;
  double Y1 = 0.0, Y2 = 0.0;
  std::size_t DEBUT = 0, FIN = 0;
};
struct TRQ_T_POSE {
  bool DEFINIE = false;
  std::vector<TRQ_T_VEHICULE_POSE> VEHICULES;
  std::vector<TRQ_T_PLAQUE> PLAQUES;
  std::vector<TRQ_T_PLAQUE_PARTIELLE> PARTIELLES;
  std::vector<TRQ_T_POINT_PARTIEL> POINTS_PARTIELS;
};

// Sorts the stretches Z and makes one of those that overlap or touch.
void CHT_FUSIONNER_INTERVALLES(std::vector<std::pair<double, double>>& Z);

// The Eurocode blocks of a loading, each handed out whole.
struct TRQ_T_BLOC_VS {               // special vehicle (LM3)
  double COEF_VS = 1.0;
  double DEPORT_VS = 0.0;
  double DEMI_LONGUEUR_EXCLUE = 10.0;
  std::array<double, 2> Y_LIM_VS{0.0, 0.0};
  double Y_AXE_MIN_VS = 0.0;
  double Y_AXE_MAX_VS = 0.0;
  TRQ_CHA::TRQ_T_CAMION* P_VS = nullptr;
  int ID_VS = 0;
  int MODE_POSITION_VS = -1;         // -1: the vehicle's own
  int OPTION_VS = 1;
  std::array<int, 2> NUM_VOIE_VS{1, 2};
  int NUM_ZC_VS = 0;
  bool EST_STANDARD_VS = true;
  bool OPT_VS_LARGE = false;
  bool OPT_Y_LIM_VS = false;
  bool OPT_DEPORT_VS = false;
};
struct TRQ_T_BLOC_TS {               // tandem, LM2 axle or fatigue vehicle
  double COEF_TS = 0.0;
  TRQ_CHA::TRQ_T_CAMION* PTR_TS = nullptr;
  int CODE_TS = 0;
  int MODE_POSITION_TS = 0;
};
struct TRQ_T_BLOC_UDL {              // distributed load of the lanes
  double COEF_UDL = 0.0;
  int CODE_UDL = 0;
  TRQ_CHA::TRQ_T_REPARTIE* PTR_UDL = nullptr;
};
struct TRQ_T_BLOC_AR {               // remaining area
  double COEF_AR = 0.0;
  double Q_AR = 0.0;
  int CODE_AR = 0;
  TRQ_CHA::TRQ_T_REPARTIE* PTR_AR = nullptr;
};

// Families of rules.
enum TypeRegle : int { REGLE_AUCUNE = 0, REGLE_F61 = 1, REGLE_EC1 = 2 };
// States of a computation.
enum EtatCalcul : int { ETAT_NON_CALCULE = 0, ETAT_ECHEC = 1, ETAT_CALCULE = 2 };

// A loading. The comments give the value at definition; "kept" means that
// a redefinition keeps it.
struct TRQ_T_CHARGEMENT {
  int NUMERO = 0;
  int CODE_CHARGE = 0;
  int TYPE_REGLE = REGLE_AUCUNE;     // kept
  int NUM_TABLIER = 1;
  int NB_ZC = 0;
  int NB_MV = 0;
  int NB_CAMIONS_FILE = 20;
  int NB_VOIES_CHARGEES = 0;         // kept when not given; 0: all
  int N_DISCRET_UDL = 14;            // strips per lane
  int ETAT = ETAT_NON_CALCULE;
  int MODE_CAMION = 0;               // kept; 0 both directions, 1 or 2 one
  std::array<int, 2> NB_PTS_LI_CAM{0, 0};    // kept
  int TYPE_COMBINAISON = 0;          // 1 infrequent, 2 frequent, 4 special vehicle alone
  int TYPE_SI_CALCUL = 0;            // kept
  bool VALIDE = false;
  bool LI_PAS_VARIABLE = false;
  double LONG_DIFFUSION = 0.0;       // kept
  std::array<double, 2> X_DEB_LI_CAM{0.0, 0.0};  // kept
  // The host's choice for the next computations: the trucks' positions
  // moved back by -DECALAGE_LI_CAM (in (-step, 0]; one position more), and
  // a point wheel on a jump of a line reading the side after it.
  double DECALAGE_LI_CAM = 0.0;
  bool APRES_SAUT = false;
  // Eurocode.
  int CLASSE_TRAFIC = 2;
  TRQ_T_BLOC_VS VS;
  TRQ_T_BLOC_TS TS;
  TRQ_T_BLOC_UDL UDL;
  TRQ_T_BLOC_AR AR;
  // French rules.
  double COEF_REP_F61 = 1.0;
  double COEF_CAM_F61 = 1.0;
  double V0_F61 = 0.0;
  int OPTION_F61 = 0;
  int CLASSE_PONT = 0;
  bool OPT_V0_F61 = false;
  bool EST_STANDARD_F61 = true;
  bool OPT_DENSITE_F61 = false;      // the caller gave the density law
  TRQ_CHA::TRQ_T_REPARTIE* PTR_REPARTIE_F61 = nullptr;
  TRQ_CHA::TRQ_T_CAMION* PTR_CAMION_F61 = nullptr;
  // Attached loads.
  int NB_CAM_CHT = 0;
  int NB_PAS_SI = 1;
  std::vector<TRQ_T_CAM_CHT> P_CAM_CHT;      // capacity by blocks of 10
  int NB_REP_CHT = 0;
  std::vector<TRQ_T_REP_CHT> P_REP_CHT;      // capacity by blocks of 5
  // Results and work tables.
  std::array<double, 3> EFFET_MAX{0.0, 0.0, 0.0};  // "cam", "rep", "AR"
  int NB_MV_MAX = 0;
  std::array<double, 3> EFFET_MIN{0.0, 0.0, 0.0};
  int NB_MV_MIN = 0;
  TRQ_BCR_BANDES::TRQ_T_BANDE BANDE;         // kept
  std::vector<TRQ_T_ZONE_CHARGEABLE> P_ZC;
  std::vector<TRQ_T_MODELE_VOIE> P_TABLE_MV;
  TRQ_T_POSE POSE_MAX;
  TRQ_T_POSE POSE_MIN;
  TRQ_TAB::TRQ_T_TABLIER* P_TABLIER = nullptr;
  TRQ_INF_SI::TRQ_T_SI* P_SI = nullptr;
};

// ---- arguments -------------------------------------------------------------------------------

// Optional arguments of TRQ_CHT_DEFINIR_CHARGEMENT.
struct TRQ_CHT_DEFINITION {
  std::optional<int> NUM_TABLIER;
  std::optional<int> ID_CAMION_UTIL;               // user truck of code 1100
  std::optional<int> TYPE_COMBINAISON;
  std::optional<int> NB_VOIES_CHARGEES;
  std::optional<TRQ_MEM::TabR2> OPT_Y_ZC;          // 2 x n: lower, upper limit of each zone
  std::optional<std::vector<int>> OPT_NB_MAX_VOIE_ZC;       // lane count of each zone, 0: by the rules
  std::optional<std::vector<double>> OPT_LARGEUR_VOIE_ZC;   // lane width of each zone, < 0.001: by the rules
  std::optional<std::vector<double>> COEF_DEGRESSIFS;
  std::optional<TRQ_MEM::TabR2> DENSITE;           // 2 x n: loaded lengths, densities
  std::optional<double> V0_F61;
};

// The thirty optional arguments of TRQ_CHT_MODIFIER_CHARGEMENT, in their order.
struct TRQ_CHT_MODIFICATION {
  std::optional<int> NUMERO;                        // 1: absent, the current loading
  std::optional<int> CODE_CHARGE;                   // 2
  std::optional<int> OPTION_F61;                    // 3: user truck id of code 1100
  std::optional<int> NUM_TABLIER;                   // 4
  std::optional<double> LONG_DIFFUSION;             // 5
  std::optional<int> CLASSE_TRAFIC;                 // 6
  std::optional<double> COEF_VS;                    // 7
  std::optional<double> DEPORT_VS;                  // 8
  std::optional<double> DEMI_LONGUEUR_EXCLUE;       // 9
  std::optional<int> ID_VS;                         // 10
  std::optional<int> MODE_POSITION_VS;              // 11
  std::optional<int> OPTION_VS;                     // 12
  std::optional<int> NUM_VOIE_VS_1;                 // 13
  std::optional<int> NUM_VOIE_VS_2;                 // 14
  std::optional<bool> EST_STANDARD_VS;              // 15
  std::optional<std::vector<double>> OPT_EC1_VS_Y_LIM;      // 16: exactly two values
  std::optional<double> COEF_TS;                    // 17
  std::optional<int> MODE_POSITION_TS;              // 18
  std::optional<double> COEF_UDL;                   // 19
  std::optional<double> COEF_AR;                    // 20
  std::optional<int> CLASSE_PONT;                   // 21
  std::optional<bool> EST_STANDARD_F61;             // 22
  std::optional<std::vector<double>> COEF_DEGRESSIFS;       // 23
  std::optional<TRQ_MEM::TabR2> DENSITE;            // 24
  std::optional<double> V0_F61;                     // 25
  std::optional<int> TYPE_COMBINAISON;              // 26
  std::optional<TRQ_MEM::TabR2> OPT_Y_ZC;          // 27
  std::optional<std::vector<int>> OPT_NB_MAX_VOIE_ZC;       // 28
  std::optional<std::vector<double>> OPT_LARGEUR_VOIE_ZC;   // 29
  std::optional<int> MODE_CAMION;                   // 30
};

// What TRQ_CHT_DONNER_ELEMENTS_CHARGEMENT gives: EXISTE false (code and deck
// 0) for a number not in the list; the Eurocode members only for the model
// codes 6010..6100, CLASSE_PONT only for the others.
struct TRQ_CHT_ELEMENTS {
  bool EXISTE = false;
  int CODE_CHARGE = 0;
  int NUM_TABLIER = 0;
  int NB_MV = 0;
  double LONG_DIFFUSION = 0.0;
  std::optional<int> CLASSE_TRAFIC;
  std::optional<double> COEF_VS, DEPORT_VS, DEMI_LONGUEUR_EXCLUE;
  std::optional<int> ID_VS, MODE_POSITION_VS, OPTION_VS, NUM_VOIE_VS_1, NUM_VOIE_VS_2;
  std::optional<bool> EST_STANDARD_VS, OPT_Y_LIM_VS;
  std::optional<double> COEF_TS;
  std::optional<int> MODE_POSITION_TS;
  std::optional<double> COEF_UDL, COEF_AR;
  std::optional<int> CLASSE_PONT;
  int NB_ZC = 0;
  TRQ_MEM::TabR2 OPT_YZC;            // 2 x NB_ZC: (Y_MIN, Y_MAX) of each zone in order
};

// The blocks handed to the effect routines (CHT_DONNER_ELEMENTS_CHARGEMENT).
struct TRQ_CHT_BLOCS {
  TRQ_T_BLOC_UDL* UDL = nullptr;     // Eurocode codes only
  TRQ_T_BLOC_VS* VS = nullptr;
  TRQ_T_BLOC_TS* TS = nullptr;
  TRQ_T_BLOC_AR* AR = nullptr;
  TRQ_CHA::TRQ_T_REPARTIE* PTR_REPARTIE_F61 = nullptr;  // other codes
  int NB_CAMIONS_FILE = 0;
};

// ---- the list (public) -----------------------------------------------------------------------
// The loadings in order of definition (std::list: a loading never moves),
// the current one and the band pseudo-truck. A computation selects its
// loading and writes its results in it: a thread computing beside others
// binds a copy (CHT_LIER; TRQ_EFF copies the engine's state whole).
struct TRQ_T_ETAT_CHARGEMENTS {
  std::list<TRQ_T_CHARGEMENT> CHARGEMENTS;
  TRQ_T_CHARGEMENT* COURANT = nullptr;
  TRQ_CHA::TRQ_T_CAMION PSEUDO_CAMION;
};
// Binds E to the calling thread (null: the module's own state again); gives
// back the one bound before.
TRQ_T_ETAT_CHARGEMENTS* CHT_LIER(TRQ_T_ETAT_CHARGEMENTS* E);
// The state of the calling thread.
TRQ_T_ETAT_CHARGEMENTS& CHT_ETAT();

// Empties the list and sets up the band pseudo-truck. Engine start-up.
void CHT_INITIALISER();
// Defines loading NUMERO (or resets it in place) with CODE and makes it current.
void TRQ_CHT_DEFINIR_CHARGEMENT(int NUMERO, int CODE, const TRQ_CHT_DEFINITION& OPT = {});
// Changes loading M.NUMERO (then current) or the current one (5010 when none).
void TRQ_CHT_MODIFIER_CHARGEMENT(const TRQ_CHT_MODIFICATION& M);
// Makes loading NUMERO current; 5010 and no current loading when absent.
void TRQ_CHT_SELECTIONNER_CHARGEMENT(int NUMERO);
// Removes loading NUMERO (silent when absent).
void TRQ_CHT_SUPPRIMER_CHARGEMENT(int NUMERO);
// Validates the current loading for surface NUM_SI (5030, 5090, 5020, ...).
void TRQ_CHT_VALIDER_CHARGEMENT(int NUM_SI = 1);
void TRQ_CHT_DONNER_ELEMENTS_CHARGEMENT(TRQ_CHT_ELEMENTS& E, std::optional<int> NUMERO = {});
// (NB_MV_MAX, NB_MV_MIN) of the current loading.
void TRQ_CHT_DONNER_NB_MV_EFFET(int& NB_MV_MAX, int& NB_MV_MIN);

// ---- accessors of the effect routines ------------------------------------------------------
// The current loading, null when none.
TRQ_T_CHARGEMENT* CHT_DONNER_CHARGEMENT();
TRQ_T_CHARGEMENT* LOC_DONNER_CHARGEMENT(int NUMERO);
void CHT_DONNER_ELEMENTS_CHARGEMENT(TRQ_CHT_BLOCS& B);
// The effect record of lane model I on the maximum (MAXI) or minimum side, null
// outside 1..NB_MV_MAX (NB_MV_MIN).
TRQ_T_EFFET_MV* CHT_DONNER_EFFETS_MV(bool MAXI, int I);
void CHT_ASSOCIER_TABLIER_SI(TRQ_T_CHARGEMENT& L, TRQ_TAB::TRQ_T_TABLIER* TABLIER, TRQ_INF_SI::TRQ_T_SI* SI);
void CHT_DONNER_TABLIER_SI(const TRQ_T_CHARGEMENT& L, TRQ_TAB::TRQ_T_TABLIER*& TABLIER, TRQ_INF_SI::TRQ_T_SI*& SI);
// (sum of EFFET_MAX, sum of EFFET_MIN) of the current loading ("cam" + "rep" + "AR").
void CHT_LIRE_EFFETS(double& EFFET_MAX, double& EFFET_MIN);

// ---- loadable zones ------------------------------------------------------------------------
void LOC_NB_VOIE_ZC(TRQ_T_CHARGEMENT& L, const std::optional<std::vector<int>>& OPT_NB_MAX_VOIE_ZC,
                    const std::optional<std::vector<double>>& OPT_LARGEUR_VOIE_ZC);
void LOC_Y_LIM_ZC(TRQ_T_CHARGEMENT& L, const std::optional<TRQ_MEM::TabR2>& OPT_Y_ZC);
void LOC_ALLOUER_ZONE_CHARGEABLE(std::vector<TRQ_T_ZONE_CHARGEABLE>& P_TAB_ZC, int n);
void LOC_VIDER_ZC(TRQ_T_CHARGEMENT& L);
// 7010 and ETAT 1 when the widest lane model needs more than the widest zone + 0.001.
void LOC_VERIFIER_LARGEURS(TRQ_T_CHARGEMENT& L);

// ---- attached trucks and distributed loads -------------------------------------------------
void LOC_ASSOCIER_CAMION(TRQ_T_CHARGEMENT& L, TRQ_CHA::TRQ_T_CAMION& CAMION, int& RANG);
void LOC_ASSOCIER_REPARTIE(TRQ_T_CHARGEMENT& L, TRQ_CHA::TRQ_T_REPARTIE& REPARTIE);
int LOC_DONNER_INDICE_CAMION(const TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& CAMION);
void LOC_ALLOUER_TABLE_CAM_CHT(std::vector<TRQ_T_CAM_CHT>& P_CAM_CHT, int n);
void LOC_ALLOUER_TABLE_REP_CHT(std::vector<TRQ_T_REP_CHT>& P_REP_CHT, int n);
void CHT_ALLOUER_TABLE_CAMION_EFFET(std::vector<TRQ_T_CAM_EFFET>& P_TAB_CAM_EFFET, int n);
// L divided into steps close to H: NOMBRE steps of PAS_REEL (the rounding
// fraction F decides when a remainder makes one more step).
void LOC_DONNER_PAS_REEL(double L, double H, double& PAS_REEL, int& NOMBRE, double F = 0.5);

// ---- lane models (Eurocode) ------------------------------------------------------------------
// Defines row I of the current loading's lane models: lane NUM_VOIE, the
// trucks TAB_ID_CAMION (standard flags TAB_EST_TYPE_STANDARD), the
// distributed load CODE_REP, optionally its zone and given coefficients
// (5120 for I above NB_MV, 5080 for coefficients of another count).
void TRQ_CHT_DEFINIR_MODELE_VOIE(int I, int NUM_VOIE, const std::vector<int>& TAB_ID_CAMION,
                                 const std::vector<bool>& TAB_EST_TYPE_STANDARD, int CODE_REP,
                                 std::optional<int> NUM_ZC = {}, const std::vector<double>* OPT_COEF_CAM = nullptr,
                                 const std::vector<double>* OPT_F61_COEF_REP = nullptr);
void LOC_ALLOUER_TABLE_MV(std::vector<TRQ_T_MODELE_VOIE>& P_TABLE_MV, int n);
void LOC_ALLOUER_TABLE_CAMION_MV(std::vector<TRQ_T_CAM_MV>& P_CAM_MV, int n);

// ---- Eurocode validation: the model's loads, the lane split and the
// combination factors; the lane models; their trucks and coefficients.
void LOC_IDENTIFER_CHARGES_EC1(TRQ_T_CHARGEMENT& L);
void LOC_VALIDER_CHARGEMENT_EC1(TRQ_T_CHARGEMENT& L);
void LOC_GENERER_MV_CHARGEMENT_EC1(TRQ_T_CHARGEMENT& L);
void LOC_INITIALISER_CHARGEMENT_EC1(TRQ_T_CHARGEMENT& L);

// ---- validation of the two families ---------------------------------------------------------
void LOC_DEFINIR_CHARGE_F61(std::optional<int> ID_CAMION_UTIL, const std::optional<std::vector<double>>& COEF_DEGRESSIFS,
                            const std::optional<TRQ_MEM::TabR2>& DENSITE);
void LOC_VALIDER_CHARGEMENT_F61(TRQ_T_CHARGEMENT& L);
void LOC_GENERER_MV_CHARGEMENT_F61(TRQ_T_CHARGEMENT& L);
// Eurocode codes (5220..5250, 6010..6100) and the model codes alone.
bool CHT_EST_CODE_EC1(int CODE);
bool CHT_EST_MODELE_EC1(int CODE);
// The Eurocode codes the engine computes: LM1, LM2, LM2B, LMF3, LMF3B, the
// special vehicle (LM3, alone or with LM1 around it) and the footway and
// crowd loads.
bool CHT_EST_MODELE_EC1_CALCULE(int CODE);
// French-rule truck codes (1010..1104, 2010..2080, 3010, 3020, 7001..7032)
// and distributed codes (5010..5080).
bool CHT_EST_CAMION_F61(int CODE);
bool CHT_EST_REPARTIE_F61(int CODE);

// ---- lane axes and truck lines of a computation ---------------------------------------------
// Computation type: the surface's, with 2 and 3 turned into 4 and 5 into 6
// for a special vehicle with lateral limits.
int CHT_DONNER_TYPE_SI_CALCUL(const TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI);
void CHT_CALCULER_AXES_VOIES(const TRQ_INF_SI::TRQ_T_SI& SI);
int LOC_DONNER_NB_MAX_VOIE_CHARGE_F61(const TRQ_T_CHARGEMENT& L);
void CHT_INITIALISER_CALCULS_LI(TRQ_T_CHARGEMENT& L, TRQ_TAB::TRQ_T_TABLIER& TABLIER, TRQ_INF_SI::TRQ_T_SI& SI,
                                TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL);
// Lines of CAMION at left-edge Y on the current loading's surface (direction
// 1 when MODE_CAMION is 0 or 1; direction 2 when it is 2, or 0 and the truck
// is not symmetric). SOMMES: the sums along the deck kept across the
// lateral positions of one computation (TRQ_TAB::TAB_CALCULER_LI_CAMION).
void CHT_GENERER_LI_LONG_CAMION(TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                double Y, std::span<double> LIGNE_1, std::span<double> LIGNE_2,
                                TRQ_TAB::TRQ_T_SOMMES_LI_CAMION* SOMMES = nullptr);
void LOC_TABULER_LI_LONG_CAMION_EC1_2D(TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                       TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL);

// A grid of the trucks' positions of the loading's computations: its shift
// (DECALAGE_LI_CAM) and the side of a jump its point wheels read (APRES_SAUT).
using TRQ_T_GRILLE_POSITIONS = UTI_LI::UTI_T_GRILLE;
// The grids besides the plain one (shift 0, side before) that stand a wheel
// of a truck of the loading L, computed last on its surface, on a jump of
// the surface's lines (UTI_LI_GRILLES_SAUTS): a point wheel on it (both
// sides read: a grid each), a contact with either end on it; the plain
// grid's side after when a truck has a point wheel. None for lines without
// a jump or a loading without trucks. Then those that stand a contact
// centred on a kink of the lines, or with an edge on it
// (UTI_LI_GRILLES_PLIS).
std::vector<TRQ_T_GRILLE_POSITIONS> CHT_GRILLES_SAUTS(const TRQ_T_CHARGEMENT& L);
void LOC_ALLOUER_TABLE_CHT_CAM_ZC(TRQ_MEM::Tab1<TRQ_T_CHT_CAM_ZC>& P_CHT_CAM_ZC, int n);
void LOC_ALLOUER_LI_CAM_ZC(TRQ_T_CHT_CAM_ZC& ZC, int n, int TAILLE_1, int TAILLE_2);
void LOC_INIT_IMPACT_X(TRQ_T_CHARGEMENT& L);
int CHT_DONNER_NB_CAMION_FILE_MV(const TRQ_T_MODELE_VOIE& M);
// Ordinate of the truck's median line in its lane of axis Y_AXE (7020 when a
// placing mode 2 or 3 puts it beyond its lane by more than 0.001).
double CHT_DONNER_Y_MEDIAN_CAMION(const TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_T_ZONE_CHARGEABLE& ZONE, double Y_AXE,
                                  std::optional<double> DEPORT = {}, std::optional<int> MODE = {},
                                  std::optional<bool> COTE = {});
// The left edges truck CAMION of row R may take in its lane of axis Y_AXE:
// [Y0_MIN, Y0_MAX], from against the lane's lower edge to against its upper
// one when the row is free in its lane, else the one place its mode gives
// (CHT_DONNER_Y_MEDIAN_CAMION; both bounds that place, and for a lane
// narrower than the truck too).
struct TRQ_T_PLAGE_Y {
  double Y0_MIN = 0.0;
  double Y0_MAX = 0.0;
};
TRQ_T_PLAGE_Y CHT_PLAGE_Y_CAMION(const TRQ_CHA::TRQ_T_CAMION& CAMION, const TRQ_T_ZONE_CHARGEABLE& ZONE, double Y_AXE,
                                 const TRQ_T_CAM_CHT& R);
// Whether truck effects on SI vary linearly across (one line, or two): a
// truck's effect is then linear in its place across, its extremes at an end
// of the places it may take.
bool CHT_LINEAIRE_EN_TRAVERS(const TRQ_INF_SI::TRQ_T_SI& SI);
// The left edges of PLAGE a computation on SI tries, as fractions of the
// range from Y0_MIN: both ends where SI is linear across, else also the
// points between, at most a quarter of the least spacing of SI's lines
// apart; the one place of a range of none.
std::vector<double> CHT_FRACTIONS_Y(const TRQ_T_PLAGE_Y& PLAGE, const TRQ_INF_SI::TRQ_T_SI& SI);
// The step across of those points (0: the ends only).
double CHT_PAS_Y(const TRQ_T_PLAGE_Y& PLAGE, const TRQ_INF_SI::TRQ_T_SI& SI);

// ---- the distributed load excluded around a vehicle --------------------------------------
// A vehicle that carries the exclusion flag removes the lane's distributed
// load over a window of its overall length plus twice the loading's
// excluded half-length (forward end X_EXCLU, rear end X_EXCLU - L - 2h),
// across its width.
//
// A line known by its points and its running signed area from its first
// point: the integral over any piece of a loaded zone (where the line keeps
// one sign) is exact and costs a search, whatever the piece's length.
struct TRQ_T_AIRE_CUM_LI {
  std::span<const double> P_X_LI;
  std::span<const double> P_Z_LI;
  std::vector<double> P_AIRE_CUM;
};
// Builds the running area of the line (X, Z) (10 when storage runs out).
void CHT_PREPARER_AIRE_CUM_LI(TRQ_T_AIRE_CUM_LI& LI, std::span<const double> X, std::span<const double> Z);
// Integral of the line over [XA, XB] (the part within the line's abscissae).
double CHT_INTEGRALE_LI(const TRQ_T_AIRE_CUM_LI& LI, double XA, double XB);
// Longitudinal part: the integral of the line over the window cut by the
// loaded zones of the loading's band for the extreme EST_MAX.
void CHT_CALCUL_EFFET_UDL_EXCLU_BANDE_0(const TRQ_T_CHARGEMENT& L, bool EST_MAX, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                        double X_EXCLU, double& EFFET_EXCLU, const TRQ_T_AIRE_CUM_LI& LI);
// Transverse part: over the strips of the lane (first strip NUM_BANDE_1,
// the two lanes of a two-lane model) that the vehicle centred on Y_CAMION
// covers, each strip's intensity times its weight times the covered
// fraction of its width, times EFFETS_LONG(1) for the strips whose weighted
// intensity has the sign of the extreme and EFFETS_LONG(2) for the others.
// INVERSION_VOIES exchanges the intensities of a two-lane model laid from
// Y_MIN.
double CHT_POIDS_UDL_EXCLU(bool EST_MAX, const TRQ_CHA::TRQ_T_CAMION& CAMION, double Y_CAMION,
                           const TRQ_T_MODELE_VOIE& MV, const TRQ_T_ZONE_CHARGEABLE& ZC, int N_DISCRET,
                           bool INVERSION_VOIES, int NUM_BANDE_1, std::array<double, 2> EFFETS_LONG);
// The excluded effect across the lane, the longitudinal part given: 0 when
// the window lies off the surface's grid, else CHT_POIDS_UDL_EXCLU.
void CHT_CALCUL_EFFET_UDL_EXCLU_1D_15D(const TRQ_T_CHARGEMENT& L, bool EST_MAX, const TRQ_CHA::TRQ_T_CAMION& CAMION,
                                       double X_EXCLU, double Y_CAMION, const TRQ_T_MODELE_VOIE& MV,
                                       const TRQ_T_ZONE_CHARGEABLE& ZC, bool INVERSION_VOIES, int NUM_BANDE_1,
                                       std::array<double, 2> EFFETS_LONG, double& EFFET_EXCLU);

// ---- effect details -------------------------------------------------------------------------
// The breakdown of the current loading's last effect, as the lines of the
// listing (the host writes them on its listing).
void CHT_ECRIRE_DETAILS_EFFETS(std::vector<std::string>& LIGNES);

// ---- where the loads of an extreme were placed ------------------------------------------------
// For one extreme, each lane model retained with its loaded zone and lane
// position, lane axis, direction, its part of the effect, its vehicles
// (abscissa of the truck line's reference, left edge, the factor of their
// loads: their lane model's coefficient) and the distributed load under its
// axis (its intensity and loaded zones along the deck); the remaining
// area's intensity (and, on a line, its width). Beyond the capacities the
// counts stay true and the rows are cut; the whole distributed load as
// placed, when asked, in REPARTIE: the lines that give it.
constexpr int PLACEMENT_NB_VOIES = 12;
constexpr int PLACEMENT_NB_CAMIONS = 4;
constexpr int PLACEMENT_NB_ZONES_X = 4;
struct TRQ_T_PLACEMENT_VOIE {
  int MODELE = 0;                    // row of the lane model (1-based)
  int ZONE = 0;
  int VOIE = 0;                      // lane position in its zone
  int SENS = 0;                      // 1 increasing abscissae, 2 decreasing, 0 no vehicle
  int NB_CAMIONS = 0;
  int NB_ZONES_X = 0;
  double Y_AXE = 0.0;
  double EFFET_CAM = 0.0;
  double EFFET_REP = 0.0;
  double LONGUEUR_CHARGEE = 0.0;     // sum of the loaded zones' lengths
  double INTENSITE = 0.0;            // the distributed load's intensity under the axis
  std::array<std::array<double, 3>, PLACEMENT_NB_CAMIONS> CAMIONS{};   // x, y of the left edge, coefficient
  std::array<std::array<double, 2>, PLACEMENT_NB_ZONES_X> ZONES_X{};  // start, end
};
struct TRQ_T_PLACEMENT {
  bool DEFINI = false;               // the last computation placed loads (or left the deck unloaded)
  int NB_VOIES = 0;
  double EFFET = 0.0;                // the extreme ("cam" + "rep" + "AR")
  double EFFET_AR = 0.0;
  double INTENSITE_AR = 0.0;         // the remaining area's intensity
  double LARGEUR_AR = -1.0;          // on a line, the remaining area's width (else < 0)
  std::array<TRQ_T_PLACEMENT_VOIE, PLACEMENT_NB_VOIES> VOIES{};
  std::vector<std::string> REPARTIE;  // the distributed load as placed, when asked
};
// The placement of the extreme MAXI of loading L's last computation; with
// REPARTIE, the lines of the whole distributed load as placed: on a surface
// each strip or piece of strip loaded (its extent across, intensity and
// zones along the deck; a partial patch its bounds across at each of its
// points), on a line the zones the lanes and the remaining area load.
TRQ_T_PLACEMENT CHT_DONNER_PLACEMENT(const TRQ_T_CHARGEMENT& L, bool MAXI, bool REPARTIE = false);
// The listing's lines of placement P (a lane a line, its vehicles and its
// loaded zones on the lines after it); "positions non conservees" when the
// computation kept none.
std::vector<std::string> CHT_LIGNES_PLACEMENT(const TRQ_T_PLACEMENT& P);

// ---- a single vehicle of an extreme between the grid's positions ----------------------------
// The effect of truck T in direction SENS, its reference at X and its left
// edge at Y0, on the surface of the loading's last computation (before its
// lane model's coefficient).
using TRQ_T_VALEUR_VEHICULE = std::function<double(const TRQ_CHA::TRQ_T_CAMION& T, int SENS, double X, double Y0)>;
// Each vehicle of extreme MAXI of loading L that stands alone in its lane
// model (one truck on one lane, a file of one, no load removed around it)
// moved to its best position within a grid step of the one the
// computation found, inside the grid's positions (UTI_LI_AFFINER_MAXIMUM
// on VALEUR, to a millionth of the step); its lane model's effect, the
// vehicle as placed and the loading's truck part (the lane models' effects
// times POIDS: the transverse weight of a line computation, 1 on a
// surface) follow. Vehicles of one truck, direction and place (the lanes
// of a line computation) are searched once, from their value at the place
// the computation found as VALEUR reads it. A vehicle that no position
// beats beyond rounding keeps its place, with that value; every vehicle
// searched is marked EXACT in the pose and its lane-model record (its
// concomitant values read it as VALEUR does). A vehicle free in
// its lane on SURFACE (the surface VALEUR reads; null: none) that is not
// linear across is moved across too, within a step of the places tried
// (CHT_PAS_Y) and inside its lane, the two searches in turn. Returns the
// evaluations of VALEUR made.
int CHT_AFFINER_VEHICULES(TRQ_T_CHARGEMENT& L, bool MAXI, double POIDS, const TRQ_T_VALEUR_VEHICULE& VALEUR,
                          const TRQ_INF_SI::TRQ_T_SI* SURFACE = nullptr);

}  // namespace TRQ_CHT
