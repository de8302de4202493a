// QOR_BD_CALCUL_CTRG_MOD: the generalised stresses of stored results.
//
// For every requested case of one result kind and every requested
// generalised-stress definition ("+Cont_Gen"), computes the definition's
// value at every study section of every bar it covers, from the efforts
// stored there, stores it in the section as position NPOS_FIX + j (j the
// definition's index in the record's table of generalised stresses; NPOS_FIX
// = 10 for plane frames and grids, 20 for space frames), and rewrites the
// record. At a section of abscissa x on a bar of length L (s = x / L, 0 when
// L <= 0):
//     value = sum over m = 1..NDL of C(m, s) x effort(m) + C(NDL + 1, s)
// with C constant (type 2), linear (3) or parabolic (4) in s
// (QOR_CTRG_COEFFS_ABSCISSE). A definition already in the record keeps its
// index and its values are replaced; a new one takes the next index, and the
// coding of every section widens when the count passes a multiple of 30.
// For a response spectrum (kind 12) the values come from the combined
// spectral table (code 106: one value at each end of each bar and
// definition), spread linearly over the bar's sections.
//
// Each record is read once and written once per call. Messages (no status):
// 2023/3 a requested definition not stored, 2023/4 a case without a stored
// record, 2023/5 a bar whose length cannot be read (kept unchanged), 1132 a
// definition made for another structure code (skipped, the others go on),
// 2012 a record that cannot be written (the next case goes on), 2023/1 a
// failed read of the definitions or of a record (the call ends).
//
// Called by the load-case drivers after their cases, and, through the entry
// QOR_BD_CALCUL_CTRG of BD_VOISINS_RESULTATS_MOD, by the results writers.
// Keeps nothing between calls.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_BD_CALCUL_CTRG_MOD {

// Kind `type`, the cases lst_num_charg(1..nb_charg) in that order (nb_charg
// < 0: every case stored under the kind, increasing), the definitions
// lst_num_comb_eff(1..nb_comb_eff) (nb_comb_eff < 0: every stored
// definition; the list is then not read). WB/KB the kernel holding the
// structure (bar lengths for types 3 and 4). CAR is not used: titles are
// held by the records.
void QOR_BD_CALCUL_CTRG(int type, std::int32_t nb_charg, std::span<const std::int32_t> lst_num_charg,
                        std::int32_t nb_comb_eff, std::span<const std::int32_t> lst_num_comb_eff,
                        CAR_MOD::TabCar& CAR, VUES::VueV WB, VUES::VueK KB);

}  // namespace QOR_BD_CALCUL_CTRG_MOD
