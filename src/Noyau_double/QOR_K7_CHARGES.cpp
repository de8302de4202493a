// QOR_K7_CHARGES: loads of a step on KT (see the header).
#include "Noyau_double/QOR_K7_CHARGES.hpp"

#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_Q6_MATRICE.hpp"

namespace QOR_K7_CHARGES {

void QOR_K7_INIT_CHARGES(VUES::VueK KB, VUES::VueV WB, bool OPT_GARDER) {
  QOR_G7_CHARGES::G7_INIT_CHARGES_MATRICE(QOR_Q6_MATRICE::Q6_MAT_KT_MAZ_SECOND_MEMBRE, KB, WB, OPT_GARDER);
}

void QOR_K7_INIT_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB) {
  QOR_Q6_MATRICE::Q6_MAT_KT_MAZ_SECOND_MEMBRE(KB, WB);
  QOR_M4_APPUIS_ETUDE::M4_APP_ETU_MAZ_TABS(KB, WB);
}

void QOR_K7_CHARGER_NOEUD(int num, std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB) {
  QOR_G7_CHARGES::G7_CHARGER_NOEUD_MATRICE(QOR_Q6_MATRICE::Q6_MAT_KT_ASSEMBLE_VECTEUR, num, CHG, ier, KB, WB);
}

}  // namespace QOR_K7_CHARGES
