// The model definition commands, called by the principal decoder with the
// command keyword still pending in the reader; each consumes it, reads its
// lines through the grammar interpreter and returns with the next command's
// keyword pending.
//
// Arguments: CAR the character table; VA, KA the decoding block's real and
// integer views (lists, scratch work memory, the uplift table); WB, KB the
// kernel zone's views. A handler with a status returns 0, the reader's error
// code after a reading failure, or 100 when the decode-execute loop must stop
// (a syntax error met while a reader error was held; memory exhausted in the
// structure size command; the node maximum reached while creating a bar end).
//
//   code  handler
//      5  MDL_DEF_PARAM_STRUCTURE         structure size
//      6  MDL_DEF_NOEUD                   nodes
//      7  MDL_DECODAGE_OPTION_CALCUL      computation options (problem type)
//     12  MDL_DEF_GENERATION              generation of nodes or bars
//     18  MDL_LISTER_DONNEES              data listing
//     20  MDL_DEF_BARRE                   bars
//     23  MDL_APPUI_DEF_GEN               supports
//     44  MDL_DEF_CARA_MECA_BARRE         bar characteristics
//     60  MDL_DEF_EXCENTREMENT_BARRE      eccentricities
//     61  MDL_DEF_ARTICULATION_BARRE      hinges
//     62  MDL_DEF_ANGLE_BETA_BARRE        orientation angle
//  68-70  MDL_DEF_APPUI_BARRE_ACTIVATION  activation (68) and deactivation
//    101  QOR_DEF_SECTIONS_ETUDE          study sections
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

using VUES::VueK;
using VUES::VueV;

// ---- structure size and computation options --------------------------------------------
// Status values shared by the handlers.
enum MdlStatut : int { MDL_OK = 0, MDL_ARRET = 100 };

void MDL_DEF_PARAM_STRUCTURE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
// Releases the model tables at the end of the run.
void MDL_DESALLOC_PARAM_STRUCTURE(int& ier);
void MDL_DECODAGE_OPTION_CALCUL(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- nodes, bars, generation ------------------------------------------------------------
void MDL_DEF_NOEUD(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void MDL_DEF_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void MDL_DEF_GENERATION(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- eccentricities, hinges, orientation angle, study sections -----------------------------
void MDL_DEF_EXCENTREMENT_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void MDL_DEF_ARTICULATION_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void MDL_DEF_ANGLE_BETA_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void QOR_DEF_SECTIONS_ETUDE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- supports and activation ------------------------------------------------------------------
void MDL_APPUI_DEF_GEN(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void MDL_DEF_APPUI_BARRE_ACTIVATION(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- bar characteristics and data listing ---------------------------------------------------
void MDL_DEF_CARA_MECA_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
// WA: a further real array handed to the mass listing.
void MDL_LISTER_DONNEES(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueV WA, VueK KB);
