// QOR_G8_RESULTATS: readers of a static solution, one object at a time.
//
// Node displacements (the node's NDL values of K's right-hand side: the
// solution after a solve, global axes), the accumulated forces and
// displacements of a study point (local axes of its bar), and one of the three
// result vectors of a support (1001 reaction, 1002 displacements of its node,
// 1003 imposed displacements). The readers change no kernel data.
//
// Callers: the kernel facade (node, study-point and support entries) and the
// inverse and subspace iterations. Nothing is printed.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G8_RESULTATS {

enum StatutG8 : int {
  G8_OK = 0,
  G8_POINT_SANS_EFFORTS = 46040,  // the point keeps no forces
  G8_CODE_SIGNE = 46070,          // sign code neither 300 nor 301
  G8_CODE_AXES = 46080,           // axes code neither 200 nor 201
  G8_SELECTEUR = 43070,           // support vector selector outside 1001..1003
  G8_APPUI_SANS_RESULTATS = 43080,  // the support has no result block
};

// DEPLA (NDL) of node num; zeroed on a code (42020, 40020).
void QOR_G8_LIRE_DN(int num, std::span<double> DEPLA, int& ier, VUES::VueK KB, VUES::VueV WB);
// The same from the right-hand side of another kernel matrix (the mass
// system MC of QOR_H8_RESULTATS), read by the matrix's own node reader.
using LectureNoeud = void (*)(std::span<double>, std::int32_t, VUES::VueK, VUES::VueV);
void G8_LIRE_DN_MATRICE(LectureNoeud lire, int num, std::span<double> DEPLA, int& ier, VUES::VueK KB,
                        VUES::VueV WB);

// Forces F (NDL) of point num. CODE_SIGNE 300 as kept, 301 with the moment
// about the bar's local z reversed (210 and 310). Codes 46010, 46020, 46040,
// 46070 (F zeroed).
void QOR_G8_LIRE_EFFORT_POINT(int num, int CODE_SIGNE, std::span<double> F, int& ier,
                              VUES::VueK KB, VUES::VueV WB);
// The jump of those forces to the bar's side (QOR_M7_POINTS::M7_POINT_SAUT),
// with the same convention and codes.
void QOR_G8_LIRE_SAUT_POINT(int num, int CODE_SIGNE, std::span<double> F, int& ier, VUES::VueK KB,
                            VUES::VueV WB);

// Displacements D (NDL) of point num in local (200) or global (201, the bar's
// rotation alone) axes; zeros and status 0 for a point that keeps none.
// Codes 46010, 46020, 46080 (D zeroed).
void QOR_G8_LIRE_DEPLA_POINT(int num, int CODE_AXES, std::span<double> D, int& ier, VUES::VueK KB,
                             VUES::VueV WB);

// Both as kept (300, 200) in one look-up, for a run that reads the same
// points again and again: F unless empty (the codes of
// QOR_G8_LIRE_EFFORT_POINT, D not read after a failure), then D unless empty.
void QOR_G8_LIRE_EFFETS_POINT(int num, std::span<double> F, std::span<double> D, int& ier, VUES::VueK KB,
                              VUES::VueV WB);

// Vector SELECTEUR (1001, 1002, 1003) of support num into VECT (NDL). Codes
// 43020, 40020 and 43080 (VECT untouched), 43070 (VECT zeroed).
void QOR_G8_LIRE_VECTEUR_APPUI(int SELECTEUR, int num, std::span<double> VECT, int& ier,
                               VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_G8_RESULTATS
