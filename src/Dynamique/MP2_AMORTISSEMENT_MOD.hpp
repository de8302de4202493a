// MP2_AMORTISSEMENT_MOD: which user damping definition is in force for the
// analyses that take one definition for the whole structure (the spectra
// and the CQC combination, when no energy-method ratios are in force), and
// the bars' damping definition numbers, which the materials own.
//
// The definition in force is the lowest-numbered one of "+MP1"; it may be
// applied when every active bar whose material names a definition (number
// 1 or more) names that one. The callers report message 1204/1 when it may
// not, and take a ratio or coefficient of 0.
#pragma once

#include <cstdint>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MP2_AMORTISSEMENT_MOD {

// Message of the damping of the spectral runs (1 no single definition in
// force, 4 a material naming an undefined one, 5 a modal ratio outside
// [0, 1[).
inline constexpr int MP2_MSG_AMORTISSEMENT = 1204;

enum Statut : int {
  MP2_OK = 0,
  MP2_INCOHERENT = 1,  // no bars' material list, a bar without entry, or a definition the store lacks
  MP2_ECHEC_BD = 2,
};

// The damping definition number of the material of each internal bar
// (entry b - 1; below 1: none), from the list held with the model (stockee
// false) or from the one stored in the base (stockee true); existe false
// when there is none. Installed at start-up by the materials' owner.
using EntreeAmortBarres =
    QOR_ENTREE_MOD::Entree<void(bool stockee, std::vector<std::int32_t>& numeros, bool& existe, int& ier)>;
EntreeAmortBarres& MP_AMORTISSEMENT_BARRES();

// OK_ACTIF: the definition in force may be applied; NUM_AMORT_ACTIF: the
// lowest stored number (0: none, OK_ACTIF false). Status 0, 1, 2, or the
// kernel's bar code. Whatever the number of definitions (none too), an
// active bar whose material names a definition never given is message
// 1204/4 and status 1.
void MP2_RECHERCH_AMORT_ACTIF(bool& OK_ACTIF, std::int32_t& NUM_AMORT_ACTIF, VUES::VueK KB, int& ier);

// The first active bar whose material names a damping definition that was
// never given (barre: its user number, numero: the number named; both 0
// when every named definition is stored). Nothing is reported: the caller
// says it in its own run's words. Status 0, 1, 2, or the kernel's bar code.
void MP2_AMORT_NON_DEFINI(std::int32_t& barre, std::int32_t& numero, VUES::VueK KB, int& ier);

}  // namespace MP2_AMORTISSEMENT_MOD
