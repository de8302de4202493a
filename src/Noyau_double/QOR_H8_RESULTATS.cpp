// QOR_H8_RESULTATS: results of the mass system MC (see the header).
#include "Noyau_double/QOR_H8_RESULTATS.hpp"

#include "Noyau_double/QOR_G8_RESULTATS.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace QOR_H8_RESULTATS {

void QOR_H8_LIRE_DN(int num, std::span<double> DEPLA, int& ier, VUES::VueK KB, VUES::VueV WB) {
  QOR_G8_RESULTATS::G8_LIRE_DN_MATRICE(QOR_N6_MATRICE::GEN_MAT_DN, num, DEPLA, ier, KB, WB);
}

void QOR_H8_LIRE_EFFORT_POINT(int num, int CODE_SIGNE, std::span<double> F, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(num, CODE_SIGNE, F, ier, KB, WB);
}

void QOR_H8_LIRE_DEPLA_POINT(int num, int CODE_AXES, std::span<double> D, int& ier, VUES::VueK KB,
                             VUES::VueV WB) {
  QOR_G8_RESULTATS::QOR_G8_LIRE_DEPLA_POINT(num, CODE_AXES, D, ier, KB, WB);
}

void QOR_H8_LIRE_VECTEUR_APPUI(int SELECTEUR, int num, std::span<double> VECT, int& ier, VUES::VueK KB,
                               VUES::VueV WB) {
  QOR_G8_RESULTATS::QOR_G8_LIRE_VECTEUR_APPUI(SELECTEUR, num, VECT, ier, KB, WB);
}

}  // namespace QOR_H8_RESULTATS
