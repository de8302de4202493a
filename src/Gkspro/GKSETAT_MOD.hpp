// GKSETAT_MOD: the operating state of the graphics kernel, opening and closing.
//
// States (ISO 7942):
//   0 kernel closed                  program start, GKS_FERMER_GKS, GKS_ARRETER_GKS
//   1 open, no workstation open      GKS_OUVRIR_GKS, closing the last workstation
//   2 workstations open, none active opening the first one, deactivating the last active one
//   3 at least one workstation active
//   4 segment open                   never entered (the kernel has no segments)
//   5 polygon group open             GKS_DEBUT_POLYGONES, left by GKS_FIN_POLYGONES
// GKS_OUVRIR_GKS is the one place where every module of the kernel is put into
// its initial state, in a fixed order. The drawing layer opens and closes the
// kernel; nothing else does.
//
// Module data: none of its own; the state (0 at program start) is kept by
// GKSMSG_MOD, whose state rules read it.
#pragma once

#include <string_view>

namespace GKSETAT_MOD {

// Names the parameter file (state rule 14: the kernel must be closed). Sets
// no procedure number of its own.
void GKS_PARAMETRER_GKS(std::string_view nom);
// Opens the kernel: reads the parameter file, keeps the error-file unit and
// initialises the transformations, the polyline buffer, the input devices,
// the buffered files, the echo engine, the four attribute groups, the stroke
// fonts and the display mode. The second argument is accepted and not used.
// Stays closed when the parameter file fails (the error stays recorded).
void GKS_OUVRIR_GKS(int unite_erreur, int taille);
// Closes the kernel (state 1 only, else error 2) and its font files.
void GKS_FERMER_GKS();
// Emergency stop: closes every open workstation through its driver and the
// font files, state 0.
void GKS_ARRETER_GKS();
// The state (an enquiry that never fails).
void GKS_QL_ETAT_OPERATOIRE(int& etat);
// Level 1 when the kernel is open; error 8 otherwise.
void GKS_QL_NIVEAU_GKS(int& erreur, int& niveau);
// Internal reader and writer of the state.
void GKSX_ETAT_P_QL_ETAT_GKS(int& etat);
void GKSX_ETAT_P_FX_ETAT_GKS(int etat);

}  // namespace GKSETAT_MOD
