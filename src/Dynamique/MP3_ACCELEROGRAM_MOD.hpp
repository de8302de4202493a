// MP3_ACCELEROGRAM_MOD: the accelerograms, numbered ground motions of the
// time-history runs, kept in the database under "+MP3" (sub-entity = the
// accelerogram's number).
//
// An accelerogram is a table of rows (time, ground acceleration along x, y,
// z), a rotation angle about z (radians), a weighting factor, the time step
// of the run that uses it, the time scheme (code and alpha, see TIM_HHT_MOD),
// three pivot codes handed to the history's envelope, and a title. Each user
// (the command, the solvers, the listing) owns its ACCELEROGRAM_STR; the
// module keeps none.
//
// Time origin: recorded lines and lists both put their first row at t = 0
// (a list's row i at (i - 1) dt), so one motion typed either way gives the
// same history. The solvers take the ground acceleration at t by linear
// interpolation between rows (held after the last row, zero before the
// first); they refuse a table whose times do not increase strictly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace MP3_ACCELEROGRAM_MOD {

// One row: time (s), then the accelerations along x, y, z.
using Ligne = std::array<double, 4>;

struct ACCELEROGRAM_STR {
  double ANGLE_BETA = 0.0;   // rad, turns x and y about z
  double PONDERATION = 1.0;  // factor on the three components
  double PAS_TEMPS = 0.0;    // s
  std::int32_t METHODE = 1;  // time scheme (TIM_HHT_MOD codes)
  double ALPHA_METHODE = 0.0;
  std::vector<Ligne> TAB_T_ACC;  // rows 1..NB_PAS_TEMPS
  std::array<std::int32_t, 3> PIVOTS{};
  std::vector<char> TITRE;
};

enum Statut : int {
  MP3_OK = 0,
  MP3_ECHEC_BD = 2,  // the database refused the transfer
  MP3_NUMERO_PRIS = 3,  // the number holds a dynamic convoy run: nothing written
};

// Back to the defaults (no row, no title).
void MP3_ACCELEROGRAM_VIDER(ACCELEROGRAM_STR& a);

// Store: written under its number (replacing an accelerogram stored there;
// MP3_NUMERO_PRIS when a dynamic convoy run holds the number, which shares
// "+MP3": see DYN_DYN_CONVOI_MOD); read back (absent, or a convoy run:
// existe false, status 0, defaults); the numbers of the stored
// accelerograms in increasing order (nb the count, the first
// min(nb, numeros.size()) of them given).
void MP3_ACCELEROGRAM_ECRIRE_EN_BD(const ACCELEROGRAM_STR& a, std::int32_t numero, int& ier);
void MP3_ACCELEROGRAM_LIRE_EN_BD(ACCELEROGRAM_STR& a, std::int32_t numero, bool& existe, int& ier);
void MP3_RECHERCHE_EN_BD(std::int32_t& nb, std::span<std::int32_t> numeros, int& ier);

// Accessors.
int MP3_ACCELEROGRAM_NB_PAS_TEMPS(const ACCELEROGRAM_STR& a);
double MP3_ACCELEROGRAM_PAS_TEMPS(const ACCELEROGRAM_STR& a);
// Row i (1..n), zeros outside.
void MP3_ACCELEROGRAM_LIRE_TAB_T_ACC(const ACCELEROGRAM_STR& a, int i, double& t, std::array<double, 3>& acc);

// Appends a row (no order check here: see MP3_ACCELEROGRAM_VERIFIER).
void MP3_ACCELEROGRAM_AJOUTER_TAB_ACC(ACCELEROGRAM_STR& a, const Ligne& l);
// Re-times the rows on the grid of the time step: row i at (i - 1) dt.
void MP3_ACCELEROGRAM_IMPLEMENTER_TEMPS(ACCELEROGRAM_STR& a);

// Whether a run can use it: a positive time step and strictly increasing
// times.
bool MP3_ACCELEROGRAM_VERIFIER(const ACCELEROGRAM_STR& a);

// The ground acceleration at t in global x, y, z: interpolated in the table
// (a row within 1e-10 of t taken as it is), rotated by ANGLE_BETA about z
// and weighted; (0, 0, 0) before the first row or without rows.
std::array<double, 3> MP3_ACCELEROGRAM_CALCUL_ROT_TAB_ACC_POND(const ACCELEROGRAM_STR& a, double t);

}  // namespace MP3_ACCELEROGRAM_MOD
