// QOR_G4_BARRES: the validating interface of the kernel to its bars.
//
// Every routine takes a bar number as the kernel's user sees it (its internal
// rank, 1 to the maximum bar count), checks it and only then reads or changes
// the bar record kept by QOR_M5_BARRES. It covers the bar search, creation on
// first use, end nodes, eccentricities, orientation, hinges, moduli, section
// form, activation (which computes and freezes the bar's length and direction
// cosines), the section laws by form, and the bar geometry and transforms
// between bar and global axes.
//
// Bar check (readers and state routines): a number outside 1..maximum gives
// 44020 (40020 when the maximum is 0); an undefined bar gives 44030. Setters
// instead create a missing bar and leave every bar they touch inactive. Readers
// zero their outputs on failure. Nothing is printed; scratch values live on the
// stack, so the routines are re-entrant.
//
// Arrays are column-major spans: TAB_EXC is DIM x 2 (column 1 the origin end's
// offset from its node, column 2 the end's, global axes); end forces and
// displacements NDL x 2 (column 1 origin, column 2 end); R is 3 x 3.
//
// Called by the kernel interface (facade), the matrix builders, the loads, the
// influence lines, the study points, the fire analysis and the cable routines.
#pragma once

#include <optional>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G4_BARRES {

// Valid orientation codes of a space-frame bar.
enum CodeOrientation : int {
  ORIENT_200 = 200, ORIENT_210 = 210, ORIENT_220 = 220,
  ORIENT_300 = 300, ORIENT_310 = 310, ORIENT_320 = 320,
};
// Kernel hinge codes per end.
enum CodeArticulation : int {
  ART_AUCUNE = 0, ART_Y_ET_Z = 10, ART_Y = 20, ART_Z = 30,
};

// The bar number of a rank: the rank itself.
inline int QOR_G4_BAR_NUMERO(int rang) { return rang; }

// ---- search -----------------------------------------------------------------------
// Bar check, then the options asked for, in this order: avec_noeuds and an end
// node not set: 44040; avec_loi and form 0: 44080; forme given and a different
// form: 44090; actif and the bar inactive: 44100. rang = the number when the
// bar exists (kept when an option fails), 0 otherwise.
void G4_BAR_CHERCHER(int num, int& rang, int& ier, VUES::VueK KB, bool avec_noeuds = false,
                     bool avec_loi = false, std::optional<int> forme = std::nullopt,
                     bool actif = false);

// ---- setters: create the bar if needed and leave it inactive ------------------------
// TAB_NUM_NOEUDS: origin and end node numbers, each tested first (42020,
// 40020; nothing done then).
void QOR_G4_BAR_FIXER_NOEUDS(int num, std::span<const int> TAB_NUM_NOEUDS, int& ier,
                             VUES::VueK KB, VUES::VueV WB);
// End eccentricities TAB_EXC (DIM x 2).
void QOR_G4_BAR_FIXER_TAB_EXC(int num, std::span<const double> TAB_EXC, int& ier, VUES::VueK KB,
                              VUES::VueV WB);
// Space frames only (41010 otherwise); code one of 200, 210, 220, 300, 310,
// 320 (44110); both tested before the bar.
void QOR_G4_BAR_FIXER_BETA(int num, int code_orient, double beta, int& ier, VUES::VueK KB,
                           VUES::VueV WB);
// Hinge codes 0, 10, 20, 30 (44120 origin, 44130 end), tested before the bar.
void QOR_G4_BAR_FIXER_ARTICULATIONS(int num, int art_origine, int art_extremite, int& ier,
                                    VUES::VueK KB, VUES::VueV WB);
// Stores 1/E and 1/G, each 0 for a value not above 0.
void QOR_G4_BAR_FIXER_MODULES(int num, double E, double G, int& ier, VUES::VueK KB,
                              VUES::VueV WB);

// ---- readers (bar check; outputs zero or false on failure) ---------------------------
// The two end node numbers (0 for an end not set).
void QOR_G4_BAR_LIRE_NOEUDS(int num, std::span<int> TAB_NUM_NOEUDS, int& ier, VUES::VueK KB);
void QOR_G4_BAR_LIRE_TAB_EXC(int num, std::span<double> TAB_EXC, int& ier, VUES::VueK KB,
                             VUES::VueV WB);
// 41010 and zeros when the structure is not a space frame.
void QOR_G4_BAR_LIRE_BETA(int num, int& code_orient, double& beta, int& ier, VUES::VueK KB,
                          VUES::VueV WB);
void QOR_G4_BAR_LIRE_ARTICULATIONS(int num, int& art_origine, int& art_extremite, int& ier,
                                   VUES::VueK KB);
// The moduli back (a value given not above 0 reads 0).
void QOR_G4_BAR_LIRE_MODULES(int num, double& E, double& G, int& ier, VUES::VueK KB,
                             VUES::VueV WB);
// The form 100..600; form 0 gives 44080.
void QOR_G4_BAR_FORME(int num, int& forme, int& ier, VUES::VueK KB);
// The foundation zone count; 44080 without law, 44090 when the form is not 500.
void QOR_G4_BAR_NBRE_ZONES(int num, int& nb_zones, int& ier, VUES::VueK KB);
void QOR_G4_BAR_ETAT_ACTIVATION(int num, bool& actif, int& ier, VUES::VueK KB);
// True when the bar exists, has a section law and carries eccentric torsion.
bool QOR_G4_BAR_EST_EXC_TORSION(int num, VUES::VueK KB);

// ---- activity ---------------------------------------------------------------------------
// Activation, stopping at the first code: bar check, form 0 (44080); the length
// and cosines of an inactive bar computed and stored (44040 an end node not
// set, 44050 ends closer than 1e-14); a space frame's rotation checked (44060,
// 44070, 44110); a form-500 bar's last zone completed with the length (44160);
// then the bar is marked active. An active bar keeps the geometry of its
// activation until it is deactivated.
void QOR_G4_BAR_ACTIVER(int num, int& ier, VUES::VueK KB, VUES::VueV WB);
// Bar check, then the bar is marked inactive; its stored geometry stays.
void QOR_G4_BAR_DESACTIVER(int num, int& ier, VUES::VueK KB);

// ---- section laws by form -------------------------------------------------------------
// Constants in their fixed order: SX area, SY and SZ shear areas along local
// y and z, IX torsion constant, IY and IZ second moments about y and z, IP
// polar moment, EY and EZ the torsion centre. A plane frame uses SX, SY, IZ; a
// grid SZ, IX, IY; a space frame all nine (EY or EZ not 0 marks eccentric
// torsion). A constant not above 0 counts as absent and reads back 0; in a
// varying law it is absent along the whole bar as soon as one of its values is.
//
// Setters create the bar if needed, leave it inactive and replace any earlier
// law; the law's own codes pass through (44140, 44150 for the foundation; the
// parabolic law's refusal; 40010). Readers check the bar, then 44080 without
// law and 44090 for a law of another form; every output is 0 on failure.
//
// Linear laws: each constant is an array of 2 values (origin, end); parabolic:
// 3 values (origin, middle, end).
void QOR_G4_CAR_CONST_FIXER(int num, double SX, double SY, double SZ, double IX, double IY,
                            double IZ, double IP, double EY, double EZ, int& ier, VUES::VueK KB,
                            VUES::VueV WB);
void QOR_G4_CAR_CONST_LIRE(int num, double& SX, double& SY, double& SZ, double& IX, double& IY,
                           double& IZ, double& IP, double& EY, double& EZ, int& ier,
                           VUES::VueK KB, VUES::VueV WB);
// Form 200: the section varies along local y.
void QOR_G4_CAR_LIN_Y_FIXER(int num, std::span<const double> SX, std::span<const double> SY,
                            std::span<const double> SZ, std::span<const double> IX,
                            std::span<const double> IY, std::span<const double> IZ,
                            std::span<const double> IP, std::span<const double> EY,
                            std::span<const double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
// Form 300: the section varies along local z.
void QOR_G4_CAR_LIN_Z_FIXER(int num, std::span<const double> SX, std::span<const double> SY,
                            std::span<const double> SZ, std::span<const double> IX,
                            std::span<const double> IY, std::span<const double> IZ,
                            std::span<const double> IP, std::span<const double> EY,
                            std::span<const double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
void QOR_G4_CAR_LIN_Y_LIRE(int num, std::span<double> SX, std::span<double> SY,
                           std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                           std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                           std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
void QOR_G4_CAR_LIN_Z_LIRE(int num, std::span<double> SX, std::span<double> SY,
                           std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                           std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                           std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
// Form 400.
void QOR_G4_CAR_PARAB_FIXER(int num, std::span<const double> SX, std::span<const double> SY,
                            std::span<const double> SZ, std::span<const double> IX,
                            std::span<const double> IY, std::span<const double> IZ,
                            std::span<const double> IP, std::span<const double> EY,
                            std::span<const double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
void QOR_G4_CAR_PARAB_LIRE(int num, std::span<double> SX, std::span<double> SY,
                           std::span<double> SZ, std::span<double> IX, std::span<double> IY,
                           std::span<double> IZ, std::span<double> IP, std::span<double> EY,
                           std::span<double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
// Form 500: SX, IX, IY, IZ, IP (plane frame SX, IZ; grid IX, IY); per zone
// (n = TX.size(), 1..99) its end abscissa TX from the bar's origin and the
// foundation stiffnesses TKFX (along x), TKMX (about x), TKFY (along y), TKFZ
// (along z); then the plastic thresholds along x, about x, along y, along z
// and the two pressure flags, stored and returned unchanged. The last TX is
// replaced by the bar's length at each activation.
void QOR_G4_CAR_PSE_FIXER(int num, double SX, double IX, double IY, double IZ, double IP,
                          std::span<const double> TX, std::span<const double> TKFX,
                          std::span<const double> TKMX, std::span<const double> TKFY,
                          std::span<const double> TKFZ, double SEUIL_FX, double SEUIL_FMX,
                          double SEUIL_FY, double SEUIL_FZ, double ACTIF_PRESSION_POS,
                          double ACTIF_PRESSION_NEG, int& ier, VUES::VueK KB, VUES::VueV WB);
// The zone arrays hold the bar's zone count (QOR_G4_BAR_NBRE_ZONES).
void QOR_G4_CAR_PSE_LIRE(int num, double& SX, double& IX, double& IY, double& IZ, double& IP,
                         std::span<double> TX, std::span<double> TKFX, std::span<double> TKMX,
                         std::span<double> TKFY, std::span<double> TKFZ, double& SEUIL_FX,
                         double& SEUIL_FMX, double& SEUIL_FY, double& SEUIL_FZ,
                         double& ACTIF_PRESSION_POS, double& ACTIF_PRESSION_NEG, int& ier,
                         VUES::VueK KB, VUES::VueV WB);
// Form 600: TAB_CARA_SPECIAL, 4 rows x (NDL + 1) columns, column by column.
void QOR_G4_BAR_FIXER_CARA_SPECIAL(int num, std::span<const double> TAB_CARA_SPECIAL, int& ier,
                                   VUES::VueK KB, VUES::VueV WB);
// Bar check only (any form); the whole table zeroed on failure.
void QOR_G4_BAR_LIRE_CARA_SPECIAL(int num, std::span<double> TAB_CARA_SPECIAL, int& ier,
                                  VUES::VueK KB, VUES::VueV WB);

// ---- evaluation along the bar ----------------------------------------------------------
// Largest abscissa accepted, as a factor of the stored length: the
// single-precision 1.0001 widened to double.
inline constexpr double G4_FACTEUR_X_MAX = double(1.0001f);
// INV = 1/SX, 1/SY, 1/SZ, 1/IX, 1/IY, 1/IZ, 1/IP of the section at X (those the
// problem type or the form does not use stay 0; a special bar gives zeros).
// 44080 without law; 44180 when X < 0 or X > 1.0001 L (L the stored length).
void QOR_G4_BAR_INV_CARAS_DE_X(int num, double X, std::span<double, 7> INV, int& ier,
                               VUES::VueK KB, VUES::VueV WB);
// Foundation stiffnesses of the zone holding X: K = (along x, about x, along
// y, along z); a plane frame fills 1 and 3, a grid 2 and 4, a space frame all
// four. 44080, 44090 (form not 500), 44180; K is left as it was on failure.
void QOR_G4_BAR_PSE_K_DE_X(int num, double X, std::span<double, 4> K, int& ier, VUES::VueK KB,
                           VUES::VueV WB);
// The bar's form and its area SX for the self weight: form 100 and 500 one
// value, 200 and 300 origin and end, 400 origin, middle and end; zeros on a
// grid. 44080 without law, 44090 for a special bar (form still given).
void QOR_G4_BAR_LIT_SX(int num, int& forme, std::span<double, 3> SX, int& ier, VUES::VueK KB,
                       VUES::VueV WB);

// ---- geometry and transforms (bar check; outputs all zero on failure) ----------------------
// Length and DIM direction cosines. For an inactive bar they are computed from
// the current nodes and eccentricities and stored (44040, 44050); an active
// bar gives those of its activation. avec_loi: 44080 without a section law;
// actif: 44100 for an inactive bar (both tested first).
void QOR_G4_BAR_L_C_DIR(int num, double& L, std::span<double> C_DIR, int& ier, VUES::VueK KB,
                        VUES::VueV WB, bool avec_loi = false, bool actif = false);
// X1 = origin node + origin eccentricity, X2 = end node + end eccentricity
// (DIM values each), from the current coordinates; 44040 for an end not set.
void QOR_G4_BAR_COORDS_EXTREMITES(int num, std::span<double> X1, std::span<double> X2, int& ier,
                                  VUES::VueK KB, VUES::VueV WB);
// The bar's 3 x 3 rotation matrix, after the length and cosines step (44040,
// 44050) and with the rotation's codes (44060, 44070, 44110).
void QOR_G4_BAR_MAT_ROTATION(int num, std::span<double> R, int& ier, VUES::VueK KB,
                             VUES::VueV WB);
// One NDL vector between bar and global axes; the bar must be active (44100).
void QOR_G4_BAR_ROT_VERS_GLB(int num, std::span<const double> V_LOC, std::span<double> V_GLB,
                             int& ier, VUES::VueK KB, VUES::VueV WB);
void QOR_G4_BAR_ROT_VERS_LOC(int num, std::span<const double> V_GLB, std::span<double> V_LOC,
                             int& ier, VUES::VueK KB, VUES::VueV WB);
// End forces in bar axes (NDL x 2) to the forces on the two nodes in global
// axes, eccentricities included. An inactive bar is accepted.
void QOR_G4_BAR_ROT_FE_VERS_GLB(int num, std::span<const double> FE_LOC,
                                std::span<double> FN_GLB, int& ier, VUES::VueK KB,
                                VUES::VueV WB);
// Nodal displacements in global axes (NDL x 2) to the displacements of the two
// ends in bar axes, eccentricities included; the bar must be active (44100).
void QOR_G4_BAR_ROT_DN_VERS_LOC(int num, std::span<const double> DN_GLB,
                                std::span<double> DE_LOC, int& ier, VUES::VueK KB,
                                VUES::VueV WB);

}  // namespace QOR_G4_BARRES
