// TRQ_EFF: the effect interface of the traffic engine.
//
// Given a defined loading on a deck, TRQ_EFF_CALCULER_EFFET answers its
// extreme (maximum, minimum) effects on one influence surface of the deck:
// it selects and validates the loading, attaches deck and surface, has the
// lane axes and the truck lines prepared, and hands the loading to the
// effect routine of its load class and of the computation type (the
// surface's type, turned into a general one for a special vehicle with
// lateral limits). TRQ_EFF_CALCULER_EFFET_CONCOMITANT then gives the effect
// on a second surface of the same loading left at the positions of the two
// extremes.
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
#pragma once

#include <optional>

#include "Dormel/EFF_15D_GEN.hpp"
#include "Dormel/TRQ_TAB.hpp"

namespace TRQ_EFF {

// The work of the effect requests: the tables of the computations on
// surfaces (the lines a surface of one line is turned into, and the surface
// computation's tables, which the surfaces of several lines use too), those
// of the computations on a line, and those of the truck lines.
struct TRQ_T_CONTEXTE {
  EFF_15D_GEN::TRQ_T_TRAVAIL SURFACES;
  TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION LI_CAMION;  // the truck lines prepared for a request
};

// Load classes.
enum ClasseCharge : int { CLASSE_AUCUNE = 0, CLASSE_EC1 = 1000, CLASSE_F61_REP = 2000, CLASSE_F61_CAM = 3000 };

void TRQ_EFF_CALCULER_EFFET(TRQ_T_CONTEXTE& CONTEXTE, double& EFFET_MAX, double& EFFET_MIN,
                            std::optional<int> NUM_CHARGEMENT = {}, std::optional<int> NUM_SI = {});
void TRQ_EFF_CALCULER_EFFET_CONCOMITANT(TRQ_T_CONTEXTE& CONTEXTE, double& EFFET_MAX, double& EFFET_MIN,
                                        std::optional<int> NUM_SI = {});
// NUM_VOIE and DEUX_VOIES of lane model I of the current loading (unchanged
// when there is no such lane model).
void TRQ_EFF_LIRE_MV(int I, int* NUM_VOIE = nullptr, bool* DEUX_VOIES = nullptr);
int LOC_CLASSE_CHARGEMENT(int CODE);

}  // namespace TRQ_EFF
