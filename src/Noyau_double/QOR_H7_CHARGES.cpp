// QOR_H7_CHARGES: loads of the mass system MC (see the header).
#include "Noyau_double/QOR_H7_CHARGES.hpp"

#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace QOR_H7_CHARGES {

void QOR_H7_INIT_CHARGES(VUES::VueK KB, VUES::VueV WB) {
  QOR_G7_CHARGES::G7_INIT_CHARGES_MATRICE(QOR_N6_MATRICE::N6_MAT_MC_MAZ_SECOND_MEMBRE, KB, WB);
}

void QOR_H7_CHARGER_NOEUD(int num, std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB) {
  QOR_G7_CHARGES::G7_CHARGER_NOEUD_MATRICE(QOR_N6_MATRICE::N6_MAT_MC_ASSEMBLE_VECTEUR, num, CHG, ier, KB, WB);
}

}  // namespace QOR_H7_CHARGES
