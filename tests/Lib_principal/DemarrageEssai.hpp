// The program's start made in a test's own process, in the current
// directory: the header of its qor.par (work memory and base sizes), the
// work block, the engine's tables as at a start, the start-up itself; base 1
// is closed again, so that the test opens the files it wants.
#pragma once

#include <fstream>

#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace essai_demarrage {

// 0 when the start was made, else the failing step's status.
inline int DEMARRER_DANS_CE_PROCESSUS() {
  std::ifstream f("qor.par");
  int mo = 0, bd = 0, ier = 0;
  QOR_LECFICHPARAM_MOD::QOR_LIRE_ENTETE_PARAM(f, mo, bd, ier);
  if (ier != 0) return ier;
  QOR_PARAMETRES_MOD::BD_TAILLE_BASE = bd;
  QOR_PARAMETRES_MOD::MEMOIRE_MO = mo;
  QOR_BLOC_MOD::QOR_ALLOUER_BLOC(mo, ier);
  if (ier != 0) return ier;
  // The engine's tables as at a start (another test may have left them).
  VLD_DEPART_A_FROID();
  VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  QOR_LIB_PRINCIPAL0::QOR_INIT_PRINCIPAL(CAR_MOD::CAR, QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA, ier);
  if (ier != 0) return ier;
  int e = 0;
  VLD_FERMETURE_BASE(1, e);
  return 0;
}

}  // namespace essai_demarrage
