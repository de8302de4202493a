// DS1_RAPPELS_MOD: the drawings of cables, loads, phasing and results as
// the redraw calls them back.
//
// The redraw walks the drawing format and hands each record of a cable, load
// or result drawing to the routine of its owner. The owners install their
// routines in the drawing session when DESSIN opens the drawing mode (or a
// test does), so that the walk knows them without depending on their
// folders. A routine not installed
// answers message 2190 naming what is missing, once per walk; the phasing
// display table, which only the phasing display reads, is then simply not
// taken.
//
// State: the installed routines and what was said missing during the walk,
// in the drawing session (Rappels). Single thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_RAPPELS_MOD {

// Cables: option 0 draws (the listed cables only when n > 0), 1 tests the
// box (found count non-zero, the cable in trouves[0]), 2 lists the cables
// the box catches. genre_liste: the kind of the list.
using CablesFn = std::function<void(int option, int genre_liste, int n, const double* liste, const double* boite,
                                    int& nb_trouves, double* trouves, VUES::VueV VB, VUES::VueK KB)>;
// One load instruction: option 0 draws, 1 and 2 test the box (touche non
// zero when it catches the load); p reals, q numbers.
using ChargeFn =
    std::function<void(int option, int couleur, int genre, int affichage1, int affichage2, int p, const double* valeurs,
                       int q, const double* numeros, const double* boite, int& touche, VUES::VueV VB, VUES::VueK KB)>;
// The phasing display's table on the work stack.
using PhasageFn = std::function<void(VUES::VueV VB, VUES::VueK KB, int& statut)>;
// Results of a case read onto the work stack: largest value, 1-based
// indexes of the two real areas (VB) and of the integer area (KB), the
// label's length and position in CAR.
using LectureResultatsFn = std::function<void(int famille, int cas, int courbe, double& xmax, std::int32_t& iv1,
                                              std::int32_t& ik, std::int32_t& iv2, int& lg_libelle, int& pos_libelle,
                                              VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR, int& statut)>;
// Deformed shape: option 0 draws, 1 highlights, 2 tests the box (point non
// zero when caught), 3 writes the value at point, 4 collects the points.
using DeformeeFn =
    std::function<void(int option, int couleur, int nb_comp, double coeff, std::int32_t iv1, std::int32_t ik,
                       std::int32_t iv2, const double* boite, int& point, VUES::VueV VB, VUES::VueK KB)>;
// Effort or stress diagram, the same options.
using EffortsFn = std::function<void(int option, int couleur, int nb_comp, double coeff, std::int32_t ik,
                                     std::int32_t iv2, const double* boite, int& point, VUES::VueV VB, VUES::VueK KB)>;

// Vector arrows projected on the drawing plane: n vectors from origines (3
// reals each), components along the columns of R (9 reals) when repere is 2.
using FlecheFn = std::function<void(int option, int type_pb, int genre, int repere, double echelle, int n,
                                    const double* origines, const double* composantes, const double* R, int& statut)>;

// The routines installed in a drawing session, and what was said missing
// during its current walk: cables, loads, results, arrows.
struct Rappels {
  FlecheFn FLECHE;
  CablesFn CABLES;
  ChargeFn CHARGE;
  PhasageFn PHASAGE;
  LectureResultatsFn LECTURE;
  DeformeeFn DEFORMEE;
  EffortsFn EFFORTS;
  bool DIT[4] = {false, false, false, false};
};

void DS1_INSTALLER_FLECHE(Rappels& rappels, FlecheFn f);
void DS1_INSTALLER_CABLES(Rappels& rappels, CablesFn f);
void DS1_INSTALLER_CHARGE(Rappels& rappels, ChargeFn f);
void DS1_INSTALLER_PHASAGE(Rappels& rappels, PhasageFn f);
void DS1_INSTALLER_RESULTATS(Rappels& rappels, LectureResultatsFn lecture, DeformeeFn deformee, EffortsFn efforts);

// Called by the walk; each forwards to the installed routine or answers
// 2190 (once per walk, see DS1_NOUVEAU_PARCOURS).
void DS1_DESSIN_LISTECABLEPRECONTRAINTE(Rappels& rappels, int option, int genre_liste, int n, const double* liste,
                                        const double* boite, int& nb_trouves, double* trouves, VUES::VueV VB,
                                        VUES::VueK KB);
void DS1_DESSIN_SELECTIONCHARGE(Rappels& rappels, int option, int couleur, int genre, int affichage1, int affichage2,
                                int p, const double* valeurs, int q, const double* numeros, const double* boite,
                                int& touche, VUES::VueV VB, VUES::VueK KB);
void DS1_VISUALISATIONPHASAGE(Rappels& rappels, VUES::VueV VB, VUES::VueK KB, int& statut);
void DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(Rappels& rappels, int famille, int cas, int courbe, double& xmax,
                                          std::int32_t& iv1, std::int32_t& ik, std::int32_t& iv2, int& lg_libelle,
                                          int& pos_libelle, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR,
                                          int& statut);
void DS1_DESSINDEFORMEE(Rappels& rappels, int option, int couleur, int nb_comp, double coeff, std::int32_t iv1,
                        std::int32_t ik, std::int32_t iv2, const double* boite, int& point, VUES::VueV VB,
                        VUES::VueK KB);
void DESSIN_SELECTION_EFFORTS(Rappels& rappels, int option, int couleur, int nb_comp, double coeff, std::int32_t ik,
                              std::int32_t iv2, const double* boite, int& point, VUES::VueV VB, VUES::VueK KB);

void DS1_DESSIN_FLECHEVECTEUR(Rappels& rappels, int option, int type_pb, int genre, int repere, double echelle, int n,
                              const double* origines, const double* composantes, const double* R, int& statut);

// A new walk: the missing routines may be said again.
void DS1_NOUVEAU_PARCOURS(Rappels& rappels);

}  // namespace DS1_RAPPELS_MOD
