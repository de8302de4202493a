// TRQ_EFF: the effect interface of the traffic engine.
//
// Given a defined loading on a deck, TRQ_EFF_CALCULER_EFFET answers its
// extreme (maximum, minimum) effects on one influence surface of the deck:
// it selects and validates the loading, attaches deck and surface, has the
// lane axes and the truck lines prepared, and hands the loading to the
// effect routine of its load class and of the computation type (the
// surface's type, turned into a general one for a special vehicle with
// lateral limits). TRQ_EFF_CALCULER_EFFET_GRILLES searches the extremes
// over several grids of the trucks' positions, TRQ_EFF_AFFINER_EFFET
// between them; TRQ_EFF_CALCULER_EFFET_CONCOMITANT then gives the effect
// on a second surface of the same loading left at the positions of each
// extreme.
//
// Load classes: 1000 Eurocode loadings, 2000 French-rule distributed loads,
// 3000 French-rule trucks and convoys, 0 the rest. The three classes are
// computed on influence lines (type 1, EFF_1D), on surfaces of one line and
// a transverse function (types 2 to 4, EFF_15D_MON and EFF_15D_GEN) and on surfaces of several
// lines (types 5 and 6, EFF_2D_LIN and EFF_2D_GEN); of the Eurocode models: LM1, LM2,
// LM2B, LMF3, LMF3B, the special vehicle alone or with LM1 around it, and
// the footway and crowd loads. The concomitant effects on a second surface
// re-apply the loads as the computation placed them. Anything else stores
// a numbered code and gives (0, 0): 5190 a load the engine does not compute
// (class 0, the fatigue models without load), 5130 a loading of more than
// 12 lane models on a surface, 5140 a concomitant request that cannot be
// answered, 7010 a lane model that finds no room.
//
// Each request empties the engine's register first, so a warning of an
// earlier request does not stop it; any code stored during the request,
// a warning included, makes it a failure: (0, 0) and the loading's ETAT 1.
//
// The work tables of the computations are the caller's (TRQ_T_CONTEXTE),
// kept from request to request so that their storage is reused; the
// concomitant request takes the context of the main one.
//
// A request also writes the engine's state: the register, the current
// loading and its results, the deck's surfaces, the parameters, the records
// of the loading's trucks. Requests made on several threads at once each
// take a context holding its own copy of that state (TRQ_EFF_COPIER_ETAT,
// made from the state prepared before), bound to the thread for as long as
// it computes (TRQ_T_LIAISON): the same requests on the copy give the same
// bits as on the state it was made from.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "Dormel/EFF_15D_GEN.hpp"
#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"

namespace TRQ_EFF {

// The work of the effect requests: the tables of the computations on
// surfaces (the lines a surface of one line is turned into, and the surface
// computation's tables, which the surfaces of several lines use too), those
// of the computations on a line, and those of the truck lines.
// What a request writes of the engine's state, in one piece.
struct TRQ_T_ETAT {
  TRQ_ERR_ERREURS::TRQ_T_REGISTRE REGISTRE;
  TRQ_CHA::TRQ_T_CATALOGUE CATALOGUE;
  TRQ_CHT::TRQ_T_ETAT_CHARGEMENTS CHARGEMENTS;
  TRQ_TAB::TRQ_T_ETAT_TABLIERS TABLIERS;
  TRQ_STD_STANDARD::TRQ_T_PARAMETRES PARAMETRES;
};

struct TRQ_T_CONTEXTE {
  EFF_15D_GEN::TRQ_T_TRAVAIL SURFACES;
  TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION LI_CAMION;  // the truck lines prepared for a request
  // The loadings as the best grids of TRQ_EFF_CALCULER_EFFET_GRILLES left
  // them, kept aside while the later grids are computed (their storage
  // kept); after it, GRILLE_MIN the minimum's when its grid is not the
  // maximum's, GRILLE_MIN_NUMERO its loading's number (0: none, the
  // minimum's loads are those of the loading itself).
  TRQ_CHT::TRQ_T_CHARGEMENT MEILLEURE_GRILLE;
  TRQ_CHT::TRQ_T_CHARGEMENT GRILLE_MIN;
  int GRILLE_MIN_NUMERO = 0;
  // The placements of the extremes keep the whole distributed load as
  // placed (TRQ_CHT::CHT_DONNER_PLACEMENT's REPARTIE: listed by POSITION).
  bool REPARTIE_POSEE = false;
  // The engine's state of a thread computing beside others (null: the
  // run's own); used while a TRQ_T_LIAISON binds it.
  std::unique_ptr<TRQ_T_ETAT> ETAT;
};

// COPIE := the engine's state of the calling thread (its register emptied),
// the copied loadings pointing at the copy's trucks, loads, decks and
// surfaces, the current loading the copy of the current one.
void TRQ_EFF_COPIER_ETAT(TRQ_T_ETAT& COPIE);

// The context's state (when it has one) bound to the calling thread for the
// binding's life: every routine of the engine called on the thread reads
// and writes it; the state bound before is bound again at the end.
class TRQ_T_LIAISON {
 public:
  explicit TRQ_T_LIAISON(TRQ_T_CONTEXTE& CONTEXTE);
  ~TRQ_T_LIAISON();
  TRQ_T_LIAISON(const TRQ_T_LIAISON&) = delete;
  TRQ_T_LIAISON& operator=(const TRQ_T_LIAISON&) = delete;

 private:
  bool lie_ = false;
  TRQ_ERR_ERREURS::TRQ_T_REGISTRE* registre_ = nullptr;
  TRQ_CHA::TRQ_T_CATALOGUE* catalogue_ = nullptr;
  TRQ_CHT::TRQ_T_ETAT_CHARGEMENTS* chargements_ = nullptr;
  TRQ_TAB::TRQ_T_ETAT_TABLIERS* tabliers_ = nullptr;
  TRQ_STD_STANDARD::TRQ_T_PARAMETRES* parametres_ = nullptr;
};

// Load classes.
enum ClasseCharge : int { CLASSE_AUCUNE = 0, CLASSE_EC1 = 1000, CLASSE_F61_REP = 2000, CLASSE_F61_CAM = 3000 };

void TRQ_EFF_CALCULER_EFFET(TRQ_T_CONTEXTE& CONTEXTE, double& EFFET_MAX, double& EFFET_MIN,
                            std::optional<int> NUM_CHARGEMENT = {}, std::optional<int> NUM_SI = {});
void TRQ_EFF_CALCULER_EFFET_CONCOMITANT(TRQ_T_CONTEXTE& CONTEXTE, double& EFFET_MAX, double& EFFET_MIN,
                                        std::optional<int> NUM_SI = {});
// The extremes of loading NUM_CHARGEMENT on surface NUM_SI over the plain
// grid of the trucks' positions and the grids that stand a wheel of one of
// them on a jump of the surface's lines (TRQ_CHT::CHT_GRILLES_SAUTS, placed
// as UTI_LI places a moving load on the jumps: a point wheel reads either
// side, a contact takes the whole of one side); PLACEMENTS the placements
// of the maximum (0) and of the minimum (1) kept, NB_GRILLES the grids
// searched besides the plain one. The loading is left on the maximum's grid,
// the minimum's loading set aside in the context when its grid is another
// (GRILLE_MIN): the concomitant effects of each extreme re-apply the loads
// of its own grid. No grid is computed twice. A failed grid ends the
// search, its code in the register.
void TRQ_EFF_CALCULER_EFFET_GRILLES(TRQ_T_CONTEXTE& CONTEXTE, int NUM_CHARGEMENT, int NUM_SI, double& EFFET_MAX,
                                    double& EFFET_MIN, std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2>& PLACEMENTS,
                                    int& NB_GRILLES);
// The extremes that TRQ_EFF_CALCULER_EFFET_GRILLES just found for the
// Eurocode loading NUM_CHARGEMENT, taken between the grids' positions: on
// the maximum's loading and on the minimum's (its own grid's), each vehicle
// that stands alone in its lane model moved to its best position within a
// grid step of its grid's (TRQ_CHT::CHT_AFFINER_VEHICULES), valued on the
// surface its computation placed it on, each contact on the host's lines
// exactly (a continuous function of its place, which the grid's cells are
// not: near a kink of the lines they and the exact integrals take turns).
// EFFET_MAX, EFFET_MIN and PLACEMENTS become those of an extreme whose
// vehicles moved or were valued so (the others keep their values to the
// bit); the concomitant effects then re-apply the loads where they now
// stand, valued the same way. NB_VALEURS: the vehicles' valuations made.
// Nothing moves on a loading of another class, or not computed.
void TRQ_EFF_AFFINER_EFFET(TRQ_T_CONTEXTE& CONTEXTE, int NUM_CHARGEMENT, double& EFFET_MAX, double& EFFET_MIN,
                           std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2>& PLACEMENTS, int& NB_VALEURS);
// NUM_VOIE and DEUX_VOIES of lane model I of the current loading (unchanged
// when there is no such lane model).
void TRQ_EFF_LIRE_MV(int I, int* NUM_VOIE = nullptr, bool* DEUX_VOIES = nullptr);
int LOC_CLASSE_CHARGEMENT(int CODE);

}  // namespace TRQ_EFF
