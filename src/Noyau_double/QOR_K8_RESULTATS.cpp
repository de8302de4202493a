// QOR_K8_RESULTATS: a node's solution of KT (see the header).
#include "Noyau_double/QOR_K8_RESULTATS.hpp"

#include "Noyau_double/QOR_G8_RESULTATS.hpp"
#include "Noyau_double/QOR_Q6_MATRICE.hpp"

namespace QOR_K8_RESULTATS {

void QOR_K8_LIRE_DN(int num, std::span<double> DEPLA, int& ier, VUES::VueK KB, VUES::VueV WB) {
  QOR_G8_RESULTATS::G8_LIRE_DN_MATRICE(QOR_Q6_MATRICE::GEN_MAT_DN, num, DEPLA, ier, KB, WB);
}

void QOR_K8_LIRE_VECTEUR(std::span<double> DEPLA, VUES::VueK KB, VUES::VueV WB) {
  QOR_Q6_MATRICE::Q6_MAT_KT_LIRE_SECOND_MEMBRE(DEPLA, KB, WB);
}

}  // namespace QOR_K8_RESULTATS
