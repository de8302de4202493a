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
// MDL_TABLE_COMMANDES gives the commands with their keyword codes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Decode/DEC_COMMANDES_MOD.hpp"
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
// What message 1078 adds when the study-point table is full: NBPTE and the
// count needed (" : NBPTE 40, il en faut 44"; the end points of the bars of
// a command: " : NBPTE 3, il en faut 8 (2 par barre)").
std::string MDL_TEXTE_NBPTE_ATTEINT(std::int64_t besoin, bool par_barre, VueK KB);

// ---- supports and activation ------------------------------------------------------------------
void MDL_APPUI_DEF_GEN(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);
void MDL_DEF_APPUI_BARRE_ACTIVATION(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- bar characteristics ---------------------------------------------------------------------
void MDL_DEF_CARA_MECA_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier);

// ---- the table ---------------------------------------------------------------------------------
// The model's commands, {keyword code, handler}: what the principal decoder
// and the model's tests dispatch through. Every command of the table changes
// the data.
std::span<const DEC_COMMANDES_MOD::Commande> MDL_TABLE_COMMANDES();
