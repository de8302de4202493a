// QOR_H8_RESULTATS: the results of the mass system MC, one object at a time.
//
// The twin of the static layer QOR_G8_RESULTATS: a node's NDL values of MC's
// right-hand side (after MC's solve, the node's solution: the accelerations
// at the start of a time history; before it, the load added so far), and the
// three readers of study-point and support results, which read the kernel's
// point and support tables and so are the static layer's own. Nothing is
// printed; no kernel data is changed.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_H8_RESULTATS {

// DEPLA (NDL) of node num from MC's right-hand side; zeroed with 42020
// (40020 when the structure has no node capacity).
void QOR_H8_LIRE_DN(int num, std::span<double> DEPLA, int& ier, VUES::VueK KB, VUES::VueV WB);

// As QOR_G8_LIRE_EFFORT_POINT, QOR_G8_LIRE_DEPLA_POINT and
// QOR_G8_LIRE_VECTEUR_APPUI.
void QOR_H8_LIRE_EFFORT_POINT(int num, int CODE_SIGNE, std::span<double> F, int& ier, VUES::VueK KB,
                              VUES::VueV WB);
void QOR_H8_LIRE_DEPLA_POINT(int num, int CODE_AXES, std::span<double> D, int& ier, VUES::VueK KB,
                             VUES::VueV WB);
void QOR_H8_LIRE_VECTEUR_APPUI(int SELECTEUR, int num, std::span<double> VECT, int& ier, VUES::VueK KB,
                               VUES::VueV WB);

}  // namespace QOR_H8_RESULTATS
