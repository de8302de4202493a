// QOR_PILOTES_MOD: the run kinds and the dispatch of a run to its driver.
//
// The run command EXECUTE ends a decoding pass with a run kind; the
// principal loop resets the work block, prepares the run and hands it here.
// Each kind has its driver in this folder, above the model, the structure
// database and the subsystems the runs use (materials, phasing, results,
// combinations); a driver reads the structure back from "+k", runs its cases
// and stores one results record per case. A kind whose driver is not in this
// version answers message 2190 ("calcul de type N non disponible dans cette
// version"), counted as an error; the run ends and decoding resumes.
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_PILOTES_MOD {

// Run kinds returned by a decoding pass (2 ends the program).
enum TypeCalcul : int {
  CALCUL_CHARGES = 1,
  CALCUL_FIN = 2,
  CALCUL_SURCHARGES = 3,
  CALCUL_MODES = 4,
  CALCUL_CRITIQUE = 5,
  CALCUL_ACCELEROGRAMME = 6,
  CALCUL_SPECTRE = 7,
  CALCUL_CONVOI = 8,
  CALCUL_FORCE = 9,
  CALCUL_FEU = 10,
  CALCUL_PHASAGES = 11,
  CALCUL_RESSORTS = 12,
  CALCUL_RESSORTS_PHASAGES = 13,
};

enum Statut : int { PILOTE_OK = 0, PILOTE_ECHEC = 2 };

// Runs kind `type_calcul` on the prepared work block: VA/KA the whole block,
// origine_liste_entiers the integer copy of the run list in KA. ier 0 when
// the run ended (its failures reported and counted), PILOTE_ECHEC when the
// program must stop.
void QOR_PILOTE_CALCUL(int type_calcul, std::int32_t origine_liste_entiers, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                       VUES::VueK KA, int& ier);

}  // namespace QOR_PILOTES_MOD
