// QOR_PARAMETRES_MOD: the values the start-up takes from the parameter file
// qor.par and the run-wide settings that the lower layers read.
//
// Set once by the parameter-file reading (Lib_principal) before any command
// is decoded; read by the database engine's callers, the record stores, the
// kernel's matrix builders, the eigen and buckling solvers, the listings and
// the project commands (the project's own state is PRJ_PROJET_MOD's).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace QOR_PARAMETRES_MOD {

// ---- database --------------------------------------------------------------------
extern std::int32_t BD_TAILLE_BASE;       // database size (record 2, at least 64)
extern std::int32_t BD_NUM_BASE;          // the only base: 1
extern std::int32_t BD_NIVEAU_CONNEXION;  // connection level, 1 after start-up

// ---- work memory ---------------------------------------------------------------------
extern std::int32_t MEMOIRE_MO;           // work-memory size in MiB (record 2, at least 10)

// ---- switches and solver settings --------------------------------------------------------
extern bool SMX_ACTIF;                    // kernel matrix dump (record 18 non-zero)
extern bool OK_LISTE_MATRICES;            // matrices listed bar by bar (same record)
extern bool LST_ENTETE_UNIQUE;            // one column header per listing (record 19 = 0)
extern double PRECISION_RELATIVE;         // relative tolerance (record 20)
extern std::int32_t NB_MAX_MODES;         // maximum number of modes (record 14, < 0 -> 20)
extern std::int32_t MPP_NB_ITER_MAX;      // eigen solver iterations (record 15, <= 0 -> 3)
extern std::int32_t MPP_PARAM_SS_ESPACE;  // subspace parameter (record 16, < 1 -> 3)
extern std::int32_t MPP_OPT_INERTIE_POLAIRE;  // polar inertia option (record 16)
extern std::int32_t NB_MAX_MODES_CRITIQUES;   // maximum buckling modes (record 17, < 0 -> 1)
extern bool OK_N_TRACTION;                // tensile option of buckling (record 17 second = 1)
extern bool COMMANDE_SYSTEME_PERMISE;     // the operating-system command (record 21 non-zero)
extern std::string REP_GRAPHIQUE;         // graphics library folder (record 22, "" default)
extern std::string CMD_QVORONOI;          // Voronoi program (record 23, "" default)
extern std::string CMD_SOLVEUR;           // sparse solver program (record 24, "" default)

// ---- projects -----------------------------------------------------------------------------
extern std::string PRJ0_NOM_EXT_IND;      // index extension, "qoi" by default
extern std::int32_t PRJ0_LG_NOM_EXT_IND;
extern std::string PRJ0_NOM_EXT_DAT;      // data extension, "qod" by default
extern std::int32_t PRJ0_LG_NOM_EXT_DAT;
extern std::int32_t PRJ_LG_ZONE_NOM;      // size of each of the four name zones

// Puts every value back to its start-up default.
void QOR_PARAMETRES_DEFAUTS();

// ---- records of the file ----------------------------------------------------------------
// The longest record of qor.par, in characters: a longer one is refused
// whole, as a data line longer than the reader's is.
constexpr std::size_t LG_ENREG_PARAM_MAX = 1024;
// The next record of the file, in Windows-1252 without its end (a UTF-8
// line converted, a CR before the LF dropped); false at the end of the
// file. `trop_long` tells a record of more than LG_ENREG_PARAM_MAX
// characters, which its reader refuses.
bool LIRE_ENREG_PARAM(std::istream& f, std::string& enreg, bool& trop_long);
// How a record of qor.par too long is said, after its number: " qor.par :
// enregistrement 620" + this (" : ligne trop longue : plus de 1024
// caracteres"), wherever the record is read.
std::string TEXTE_LIGNE_LONGUE();

}  // namespace QOR_PARAMETRES_MOD
