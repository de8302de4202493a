// QOR_CODES_NOYAU: the return codes of the finite-element kernel.
//
// Every kernel routine reports through its trailing status argument and prints
// nothing. 0 is success; a failure is a code 4DNN0 where D names the object:
// 0 general, 1 structure, 2 nodes, 3 supports, 4 bars, 5 matrices, 6 study
// points, 7 loads, 8 influence lines, and NN the case within that kind. The
// kernel interface (Noyau_double, facade) folds them into its own small codes.
//
// Listed here: the codes of the kernel's data model (descriptor, nodes,
// supports, support results, bars and their section laws, study points) and
// the codes of the section laws and bar rotations that the bar interface passes
// through unchanged. The matrix, load and influence-line families keep their
// codes in their own modules.
#pragma once

namespace QOR_CODES_NOYAU {

enum CodeNoyau : int {
  NOY_OK = 0,

  // General.
  NOY_OPTION_INCONNUE = 40001,  // option value the kernel interface does not know
  NOY_VALEUR_INVALIDE = 40002,  // flag or selector value the kernel interface does not know
  NOY_MEMOIRE = 40010,          // the kernel zone cannot supply an allocation
  NOY_PAS_DE_STRUCTURE = 40020,  // no structure, or its maximum count of that object is 0

  // Structure.
  NOY_TYPE_PB = 41010,  // problem type not 210/220/310; orientation data on a non-3-D structure

  // Nodes.
  NOY_MAX_NOEUDS = 42010,         // maximum number of nodes below 1
  NOY_NOEUD_HORS_BORNES = 42020,  // node number below 1 or above the maximum

  // Supports.
  NOY_MAX_APPUIS = 43010,           // maximum number of supports below 0
  NOY_APPUI_HORS_BORNES = 43020,    // support number below 1 or above the maximum
  NOY_APPUI_NON_DEFINI = 43030,     // support not defined
  NOY_APPUI_AUTRE_TYPE = 43040,     // support of another kind than asked
  NOY_APPUI_INACTIF = 43050,        // support inactive
  NOY_APPUI_SANS_SAUVEGARDE = 43090,  // recall of support results without a save

  // Bars.
  NOY_MAX_BARRES = 44010,            // maximum number of bars below 1
  NOY_BARRE_HORS_BORNES = 44020,     // bar number below 1 or above the maximum
  NOY_BARRE_NON_DEFINIE = 44030,     // bar number in range, bar not defined
  NOY_BARRE_SANS_NOEUD = 44040,      // an end node of the bar is not set
  NOY_BARRE_LONGUEUR_NULLE = 44050,  // the bar's ends are closer than 1e-14
  NOY_REPERE_AXE_VERTICAL = 44060,   // rotation: orientation 210/310 on a bar along the vertical
  NOY_REPERE_AXE_NON_VERTICAL = 44070,  // rotation: orientation 220/320 on a bar off the vertical
  NOY_BARRE_SANS_LOI = 44080,        // the bar has no section law (form 0)
  NOY_BARRE_AUTRE_FORME = 44090,     // the bar's form is not the one asked
  NOY_BARRE_INACTIVE = 44100,        // the bar is not active
  NOY_CODE_ORIENTATION = 44110,      // orientation code not 200/210/220/300/310/320
  NOY_ARTICULATION_ORIGINE = 44120,  // origin hinge code not 0/10/20/30
  NOY_ARTICULATION_EXTREMITE = 44130,  // end hinge code not 0/10/20/30
  NOY_PSE_NB_ZONES = 44140,          // foundation zone count outside 1..99
  NOY_PSE_ORDRE_ZONES = 44150,       // foundation zone bounds negative or decreasing
  NOY_PSE_ZONE_AU_DELA = 44160,      // a foundation zone bound lies beyond the bar's length
  NOY_ABSCISSE_HORS_BARRE = 44180,   // abscissa below 0 or beyond 1.0001 times the length
  NOY_PARABOLE_INVERSE_NEGATIVE = 44190,  // parabolic law whose inverse characteristic is <= 0 inside the bar

  // Study points.
  NOY_PAS_DE_POINTS = 46010,       // no study points (maximum 0)
  NOY_POINT_HORS_BORNES = 46020,   // point number below 1 or above the maximum
  NOY_TYPE_POINT = 46040,          // point type not 400/401/402
  NOY_TYPE_ABSCISSE = 46050,       // abscissa kind not 100/101
  NOY_ABSCISSE_POINT = 46060,      // negative abscissa, or relative abscissa above 1.00001
};

}  // namespace QOR_CODES_NOYAU
