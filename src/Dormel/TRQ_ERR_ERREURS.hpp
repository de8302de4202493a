// TRQ_ERR_ERREURS: the error register of the traffic-load effect engine.
//
// The engine never prints and returns no status: every routine that meets a
// bad argument, a missing object or exhausted storage stores a numbered code
// here and returns. The host clears the register before a series of engine
// calls, then reads the count, the worst level and each code, and prints the
// text of each code through its own message channel.
//
// A register (TRQ_T_REGISTRE): at most 20 codes in the order stored, their
// count and the worst level met since the last clearing (0 nothing, 1
// warnings only, 2 at least one error). The module keeps one for the run; a
// thread computing requests beside others binds its own (TRQ_ERR_LIER), and
// every routine of the engine called on that thread stores in it. Codes 7000 to 7999 are warnings, every other
// code an error. A code beyond the 20th is not kept, but its level still
// counts.
//
// Calling order of a host: TRQ_ERR_INITIALISER; engine calls;
// TRQ_ERR_DONNER_NIVEAU_ERREURS (2 = the series failed); for i = 1..count,
// TRQ_ERR_DONNER_ERREUR_INDICE and TRQ_ERR_LIRE_MSG_ERREUR.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace TRQ_ERR_ERREURS {

// Codes of the engine, by the part of the engine that stores them.
enum CodeErreurDormel : int {
  ERR_ALLOCATION = 10,               // storage exhausted
  ERR_INDICE_HORS_LIMITES = 20,      // given back for an index outside the register; never stored
  ERR_TABLIER_NON_DEFINI = 1010,     // deck number not in the deck list
  ERR_TABLIER_DEJA_UTILISE = 1020,
  ERR_LI_UNITAIRES = 1030,           // no unit influence line (or a line that cannot be tabulated)
  ERR_NB_LI_UNITAIRES = 1040,        // lateral positions or variable-step lines of another count
  ERR_NB_ZC = 1050,
  ERR_NB_FONCTIONS_REP = 1060,       // several transverse functions where one is expected
  ERR_NB_COEF_REP = 1070,            // transverse function without (usable) coefficients
  ERR_SI_NON_VALIDE = 1080,          // deck validation failed
  ERR_LARGEUR_VOIE_ZC = 1090,
  ERR_LI_PAS_CONSTANT = 1100,
  ERR_NUM_REP_TRANS = 2010,
  ERR_NUM_SI = 2020,                 // surface number not on the deck
  ERR_AUCUNE_LI = 2030,              // surface without influence line
  ERR_REP_PLUSIEURS_LI = 2040,
  ERR_ID_CAMION = 3010,
  ERR_ID_UTIL_CAMION = 3020,         // user truck not in the catalogue
  ERR_ID_REPARTIE = 3030,
  ERR_ID_UTIL_REPARTIE = 3040,       // user distributed load not in the catalogue
  ERR_CAMION_NON_STANDARD = 3050,
  ERR_REPARTIE_NON_STANDARD = 3060,
  ERR_DIM_DEGRESSIVITE = 4010,       // caller's degressive table too short
  ERR_DIM_ALPHA_TS = 4020,
  ERR_DIM_ALPHA_UDL = 4030,
  ERR_DIM_QI_TS = 4040,
  ERR_DIM_QI_UDL = 4050,
  ERR_DIM_BETA_LM2 = 4060,
  ERR_LARGEUR_S = 4070,
  ERR_CHARGEMENT_NUMERO = 5010,
  ERR_CHARGEMENT_TYPE = 5020,
  ERR_VERIFICATION_CHARGEMENT = 5030,
  ERR_ZONES_NEGATIVES = 5040,
  ERR_ZONES_POSITIVES = 5050,
  ERR_INTEGRATION_CST = 5060,        // integration coefficients on a constant step
  ERR_INTEGRATION_VAR = 5070,        // integration coefficients on variable abscissae
  ERR_DIM_COEF_CAMIONS = 5080,
  ERR_ZC_NON_DEFINIES = 5090,
  ERR_DIM_Y_LIM_VS = 5100,
  ERR_Y_LIM_VS = 5110,
  ERR_NUM_MV = 5120,
  ERR_EFFET = 5130,
  ERR_EFFET_CONCOMITANT = 5140,
  ERR_INDICE_CAMION = 5150,
  ERR_VOIES_VS = 5160,
  ERR_MV_HORS_ZC = 5170,             // a lane model that fits in no loadable zone
  ERR_VS_LIMITES = 5180,             // special vehicle wider than its lateral limits
  ERR_MODELE_NON_CALCULE = 5190,     // a load code or model the engine does not compute
  ERR_ZONES_COMBINAISONS = 5200,     // best subset of zones out of reach
  ERR_TYPE_REPARTIE = 6010,
  AVERT_LARGEUR_CHARGEABLE = 7010,   // warning: loadable width too small
  AVERT_DEPORT = 7020,               // warning: excessive lateral offset
};

// Levels of the register.
enum NiveauErreurs : int { NIVEAU_AUCUN = 0, NIVEAU_AVERTISSEMENT = 1, NIVEAU_ERREUR = 2 };

inline constexpr int TRQ_ERR_NB_MAX = 20;       // codes kept per series
inline constexpr std::size_t TRQ_ERR_LONGUEUR_TEXTE = 120;  // text length the hosts use

struct TRQ_T_REGISTRE {
  std::array<int, TRQ_ERR_NB_MAX> LISTE{};
  int NB = 0;
  int NIVEAU = NIVEAU_AUCUN;
};

// Binds R to the calling thread (null: the module's own register again);
// gives back the one bound before.
TRQ_T_REGISTRE* TRQ_ERR_LIER(TRQ_T_REGISTRE* R);
// The register of the calling thread.
const TRQ_T_REGISTRE& TRQ_ERR_REGISTRE();

// ---- host --------------------------------------------------------------------------
// Empties the register: count 0, level 0, every entry 0.
void TRQ_ERR_INITIALISER();
// Number of codes kept (0..20), warnings included.
int TRQ_ERR_DONNER_NOMBRE_ERREURS();
// Worst level since the last clearing (NiveauErreurs).
int TRQ_ERR_DONNER_NIVEAU_ERREURS();
// The i-th code kept (i in 1..count); 20 for any other i.
int TRQ_ERR_DONNER_ERREUR_INDICE(int i);
// TEXTE := "ERREUR : " (or "AVERTISSEMENT : " for 7000..7999) followed by the
// text of CODE ("erreur non definie" for a code without one), padded with
// blanks and cut to LONGUEUR characters.
void TRQ_ERR_LIRE_MSG_ERREUR(int CODE, std::string& TEXTE,
                             std::size_t LONGUEUR = TRQ_ERR_LONGUEUR_TEXTE);

// ---- engine ------------------------------------------------------------------------
// Stores CODE (kept while fewer than 20 are held) and raises the level.
void ERR_STOCKER_ERREUR(int CODE);

}  // namespace TRQ_ERR_ERREURS
