// SURCH_DORMEL_QORTAB_MOD: the deck tables that the deck command hands to the
// traffic engine's bridge.
//
// Module data, one instance for the program: the internal numbers of the deck
// bars (in deck order), the transverse distributions of the deck (each its
// user bar numbers and its coefficients, one coefficient for a distribution
// that does not vary across the deck), whether they are still to be compared
// with each other, the diffusion length and whether it was given, the
// transverse dimension of the surfaces (0 until a moving-load run sets it).
// The deck command clears the distributions and the diffusion length, then
// refills them from its own clauses; the deck bars change only with a bar
// clause. Program start-up clears the distributions. The tables travel with
// the decoding state (SURCH_INSTALLER_MOD's row of "+j").
//
// Invariants: NB_REPTRANS distributions are in use; the table's capacity is a
// multiple of 100 and exceeds the count once anything is stored.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SURCH_DORMEL_QORTAB_MOD {

struct T_REPTRANS_TABLIER {
  std::vector<std::int32_t> P_NUMBARRES;  // user numbers of its bars; NBBARRES is the size
  std::vector<double> P_COEFTRANS;        // its coefficients; NBCOEF is the size
};

struct EtatQortab {
  std::vector<std::int32_t> TAB_INT_BARRE_TABLIER;  // internal numbers of the deck bars (0: not in the structure)
  std::int32_t NB_REPTRANS = 0;
  std::vector<T_REPTRANS_TABLIER> TABREPTRANS;      // its size is the capacity
  bool COMPARER_REPTRANS = true;
  double LONGDIFF = 0;
  bool LONGDIFF_DEFINIE = false;
  std::int32_t DIMTRANS = 0;
};
inline EtatQortab QORTAB;

// Growth step of the distribution table.
inline constexpr std::size_t QORTAB_BLOC = 100;
// Two coefficients closer than this are equal (a distribution constant
// across the deck, two distributions alike).
inline constexpr double QORTAB_TOLERANCE = 1e-6;

// The deck bars: each user number given becomes its internal number in the
// structure (0 for a number the structure lacks).
void QORTAB_BARRESTABLIER(std::span<const std::int32_t> barres);
// Every distribution cleared (the table keeps its capacity), the comparison
// re-armed, and the traffic engine's deck 1 emptied.
void QORTAB_RAZREPTRANS();
// A new distribution holding these user bar numbers and no coefficient.
void QORTAB_STOCKERBARTRANS(std::span<const std::int32_t> barres);
// The coefficients of the distribution opened last: one when all lie within
// 1e-6 of the first, else all of them. Without a distribution opened since
// the last clearing: message 3020, nothing kept.
void QORTAB_STOCKERREPTRANS(std::span<const double> coeffs);
void QORTAB_RAZLONGDIFF();
void QORTAB_STOCKERLONGDIFF(double longueur);
bool QORTAB_LONGDIFFDEFINIE();
double QORTAB_LIRELONGDIFF();
// The count of distributions; the first call after a change compares them
// once, and when there are several all alike (the same number of
// coefficients, each within 1e-6) the count becomes 1.
std::int32_t QORTAB_LIRENBREPTRANS();
// The coefficient count of distribution k (1..count), 0 for another.
std::int32_t QORTAB_LIRENBCOEFTRANS(std::int32_t k);
std::int32_t QORTAB_LIREDIMTRANS();

// Back to the program's start (tests and start-up).
void QORTAB_REINITIALISER();
// The state's walk in the decoding state (writing or reading).
void QORTAB_DECRIRE(VLD_ENREGISTREMENT_MOD::Transferts& t);

}  // namespace SURCH_DORMEL_QORTAB_MOD
