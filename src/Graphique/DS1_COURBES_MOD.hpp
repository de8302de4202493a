// DS1_COURBES_MOD: what the redraw, the searches and the load and result
// drawings share about drawn curves: the point values written on a result
// curve, the last search and the last curve found, the display options of
// the stored load records, the scale coefficient of a diagram.
//
// State, in the drawing session: the last curve found (case, family,
// kind), zeros at start, and the echo area of the result drawings
// (Courbes); the last search (box, type, number). Single thread only.
//
// The colours of the result drawings are the session's parameters' DS1_RES_ICOUL:
// [1] deformed shape (DEPLA), [2] efforts, [3] stresses, [4] pressures, [5]
// generalised stresses (the drawing parameters, then the colour command).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_COURBES_MOD {

// Echo area of the result drawings: the blocks they write for the echo
// routine of the drawing mode, which redraws them with the coefficient the
// user sets with the mouse; and the last curve found.
struct Courbes {
  std::vector<double> DS1_SVH_SVECHO = std::vector<double>(20000, 0.0);  // on the heap: the session may sit on a stack
  int DS1_SVH_PASECHO = 0;
  double DS1_SVH_COEFECHO = 0;
  std::array<double, 5> DS1_SVH_PTECHO{};
  int COURBE_CAS = 0, COURBE_FAM = 0, COURBE_KIND = 0;
};

// The last search of the drawing's objects: its box, the kind and the
// number of what it found; zeros at start.
struct Recherche {
  std::array<double, 4> boite{};
  int type = 0, num = 0;
};
}  // namespace DS1_COURBES_MOD

// The point values asked for on the result curve of rank rang, written at
// each redraw before the curve (type-7 records of the drawing format).
void DS1_RECHERCHEPOINTS_SURCOURBE_ECRITURE(const DS1_X2B_MOD::EtatFormat& format,
                                            const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                            DS1_RAPPELS_MOD::Rappels& rappels, int kind, int rang, int ncomp,
                                            double coef, std::int32_t iv1, std::int32_t ik, std::int32_t iv2,
                                            VUES::VueV VB, VUES::VueK KB);
// Option 1 stores, another option returns.
void DS1_SAUVRESULTATS_DERNIERERECHERCHE(DS1_COURBES_MOD::Recherche& r, int option, double* xybt, int& itype, int& num);
void DS1_SAUVTYPCOURBE(DS1_COURBES_MOD::Courbes& courbes, int option, int& icase, int& ifam, int& ikind);
// The load records of the drawing format chosen by case number (ikey 9) or
// rank (others; n = 0: all): colour (>= 0 set, -2 negated), display options
// (>= 0 set); a negative value leaves its field.
void DS1_MODIF_PARAMCHARGE(const DS1_X2B_MOD::EtatFormat& format, int ikey, int n, const double* xlst, int icoul,
                           int iopt2, int iopt1, VUES::VueV VB);
// Scale coefficient drawing vmax over taille centimetres of the drawing
// zone of the current output, the screen's or a file's (1/100 when vmax <=
// 0); the structure is framed first when needed.
void DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue,
                                               const DS1_X2B_MOD::EtatFormat& format,
                                               const XXDS7_PIL_MOD::Postes& postes,
                                               const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                               DS1_RAPPELS_MOD::Rappels& rappels, double vmax, double taille,
                                               double& coef, VUES::VueV VB, VUES::VueK KB);

// A fire case that failed keeps in its results the last state of a
// structure that gave way (displacements of hundreds of metres): drawn at
// its class's common scale it would shrink every other curve of the class
// to nothing, and set that scale for the curves after it. Such a case (its
// stored title begins with the failure's mark) is left out of the common
// scale: it is drawn at a scale of its own, its largest value over the
// class's drawn length (DS1_CFF_TLEDSS, which MAXIMUM sets; COEF does not
// reach it), and its legend says so after the mark (DS1_TITRE_ECHELLE_PROPRE).
bool DS1_CAS_RUINE(std::string_view titre);
// The coefficient of a failed case of curve kind `code` whose largest value
// is vmax.
double DS1_COEFF_CAS_RUINE(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue, const DS1_X2B_MOD::EtatFormat& format,
                           const XXDS7_PIL_MOD::Postes& postes,
                           const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, DS1_RAPPELS_MOD::Rappels& rappels,
                           int code, double vmax, VUES::VueV VB, VUES::VueK KB);
// The stored title with the legend's words of a scale of its own after
// its mark (before the " - " that ends the mark).
std::string DS1_TITRE_ECHELLE_PROPRE(std::string_view titre);
