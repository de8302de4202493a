// SURCH_CAM_MOD: the truck record of a moving-load run.
//
// Each case of a run that loads the deck with trucks gets one truck, built by
// the run's reading from a standard truck or from a user convoy (its axles
// appended in order, numbered 1, 2, ...) and read by the extreme-effect
// computation; the run's driver empties it at the end of the run. The record
// lives in memory only; the module keeps none. Its axle table is the one of
// the convoys (SURCH_ESSIEU_MOD).
#pragma once

#include <cstdint>

#include "Surch/SURCH_ESSIEU_MOD.hpp"

namespace SURCH_CAM_MOD {

using SURCH_ESSIEU_MOD::SURCH_ESSIEU;

struct SURCH_CAMION : SURCH_ESSIEU_MOD::SURCH_TABLE_ESSIEUX {
  std::int32_t NUM_INT_GLO = 0;      // rank of the case among the run's cases
  std::int32_t CODE_SURCH = 0;       // moving-load code of the case or of the standard truck
  std::int32_t NB_CAMIONS_FILE = 0;  // most trucks in one file
  double LONG_ENCOMBREMENT = 0;
  double LARG_ENCOMBREMENT = 0;
};

// Every number 0, the axles emptied and released.
void SURCH_CAM_VIDER(SURCH_CAMION& c);
// Each field given (nullptr: not given); note the order: the code first.
void SURCH_CAM_FIXER_PARAM(SURCH_CAMION& c, const std::int32_t* code, const std::int32_t* num_int_glo,
                           const std::int32_t* nb_file, const double* longueur, const double* largeur);
void SURCH_CAM_LIRE_PARAM(const SURCH_CAMION& c, std::int32_t* code, std::int32_t* num_int_glo,
                          std::int32_t* nb_file, double* longueur, double* largeur);
std::int32_t SURCH_CAM_NUM_INT_GLO(const SURCH_CAMION& c);

// ---- axles (SURCH_ESSIEU_MOD) ----------------------------------------------------------------
std::int32_t SURCH_CAM_NB_ESSIEU(const SURCH_CAMION& c);
void SURCH_CAM_SOUMETTRE_ESSIEU(SURCH_CAMION& c, const SURCH_ESSIEU& e, bool& ok);
void SURCH_CAM_AJOUTER_ESSIEU(SURCH_CAMION& c, const SURCH_ESSIEU& e, bool& ok);
void SURCH_CAM_LIRE_ESSIEU(const SURCH_CAMION& c, SURCH_ESSIEU& e, std::int32_t i);
// Abscissae, weights, impacts ... of the NB_ESSIEU axles; status 1 (nothing
// written) for an array of another size.
void SURCH_CAM_LIRE_TAB_ESSIEU_DS_CAM(const SURCH_CAMION& c, const SURCH_ESSIEU_MOD::TableauxEssieux& a, int& ier);

}  // namespace SURCH_CAM_MOD
