// QOR_CALCUL_SPECTRE_MOD: the response-spectrum run (run kind 7).
//
// Reads the structure back from "+k", activates its bars and supports,
// builds K and M, reads the modes of the last eigenmode run ("+MOD0") and the
// damping ratio of each mode, then for every spectral case of EXECUTE's list
// (every stored case "+SP0" when the list is empty): reads the case and the
// spectrum it names, computes and stores the effects of every mode ("+SP00")
// and their combination by the case's rule ("+SPC0"). The cases computed are
// added to the list of computed cases ("+SR00"). A grid is refused up front
// (message 1201/5); a case that is not stored, or whose spectrum is not, is a
// warning and is passed over.
#pragma once

#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_CALCUL_SPECTRE_MOD {

enum Statut : int { SPC_OK = 0, SPC_ECHEC = 1 };

// Run kind 7 in the drivers' frame. Status of the drivers (0, 2 on failure,
// 4 success and end).
// K is factorised through `facteurs_k` when given: the modal run's factors
// of the same K are taken there.
void QOR_CALCUL_SPECTRE(VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste, int& ier,
                        QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

// The run's own work on a kernel already read and activated (zone KB/WB).
void QOR_CALCUL_SPECTRE_NOYAU(VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste, VUES::VueK KB, VUES::VueV WB,
                              int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

}  // namespace QOR_CALCUL_SPECTRE_MOD
