// QOR_CALCUL_MODE_PROPRE_MOD: the eigenmode run (run kind 4).
//
// Reads the structure back from "+k", activates its bars and supports, builds
// K (and its copy KC) and M from the mass store "+MP0", chooses the number of
// modes (the massed degrees of freedom, the stored maximum of "+MOD0", the
// request of EXECUTE), runs the eigen solver that the parameters select, puts
// the modes in period order (longest first), hands them to the mode writer
// that stores "+MOD0", then checks the bars' displacement studies (a bar
// without one is a warning; the modes stay stored and the run succeeds).
//
// Shapes stored by the previous run serve as starting vectors only when they
// were computed on a structure of the same size and total mass; otherwise the
// solver starts afresh. Called by the run dispatch; statuses: 0, 1 after a
// message 3013 of the driver, or the status of the step that failed.
#pragma once

#include "Dynamique/QOR_DYN_PRODUIT_M_AU_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_CALCUL_MODE_PROPRE_MOD {

enum Statut : int { MP_OK = 0, MP_ECHEC = 1 };

// Run kind 4 in the drivers' frame: banners, computation stack, structure
// read for modes, activation, the uplift refusal (3013/5), the run, the
// stack released. Status of the drivers (0, 2 on failure, 4 success and end).
// K is factorised through `facteurs_k` when given: its factors are kept
// there for the runs after it (the spectral run takes them).
void QOR_CALCUL_MODE_PROPRE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, int& ier,
                            QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

// The run's own work on a kernel already read and activated (zone KB/WB):
// matrices, mode count, solver, ordering, mode table, study check (a bar
// without displacement study is an error named once, not a failed run).
void QOR_CALCUL_MODE_PROPRE_NOYAU(VUES::VueK KB, VUES::VueV WB, int& ier,
                                  QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k = nullptr);

// K and KC, then M from the mass store, on a kernel read and activated;
// status 1 after its 3013 messages (no masses, a failed build). Shared with
// the spectrum run. avec_kc false: K and M alone (KC, the unfactorised copy
// of K, is for products by K after its factorisation).
// With `entrainees`, the products of the mass that moves with the ground for
// the directions 0 to NDL (QOR_DYN_MASSES_ENTRAINEES) from the same masses.
void MP_CONSTRUIRE_MATRICES(VUES::VueK KB, VUES::VueV WB, int& ier, bool avec_kc = true,
                            QOR_DYN_PRODUIT_M_AU_MOD::MassesEntrainees* entrainees = nullptr);

}  // namespace QOR_CALCUL_MODE_PROPRE_MOD
