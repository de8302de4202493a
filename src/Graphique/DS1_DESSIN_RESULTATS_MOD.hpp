// DS1_DESSIN_RESULTATS_MOD: the result drawing command's rules, apart from
// the drawing itself: the drawing item code of a decoded command, the scale
// class of a code, and the report of a reading that failed.
//
// Drawing kinds (the decoder's slot 1): 1 deformed shape or displacement
// diagram, 2 effort, 3 stress, 4 pressure, 5 generalised stress. Scale
// classes: 1 deformed shape and translations, 2 normal force, 3 shear
// forces, 4 torsion, 5 bending moments, 6 stresses, 7 rotations, 8 to 10
// pressures, 11 every generalised stress (0: a code that does not occur).
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_DESSIN_RESULTATS_MOD {

enum Genre : int { GENRE_DEFORMEE = 1, GENRE_EFFORT = 2, GENRE_CONTRAINTE = 3, GENRE_PRESSION = 4, GENRE_CONTR_G = 5 };

// The decoded slots the code is made of: c3, c4 and c7 the decoder's
// integer slots 3, 4 and 7, x2 its real slot 2 (the generalised stress).
struct Composantes {
  int c3 = 0, c4 = 0, c7 = 0;
  double x2 = 0.0;
};

// The drawing item code for the structure's NDIM and NDL; false for a
// stress of a space frame named by a plane-frame stress word (a syntax
// error of the command).
bool DS1_CODE_DESSIN(int genre, const Composantes& c, int ndim, int ndl, int& code);

// The scale class of a code (codes above 21 count as 21).
int DS1_CLASSE_COEFF(int code, int ndim);

// Reports a reading's failure (its status, the family and the number read)
// with its message, and returns the status the command remembers (a result
// that is not stored is remembered as 0).
int DS1_SIGNALER_LECTURE(int statut, int famille, std::int32_t num_resu);

// The result drawing command of the drawing mode, its command word pending:
//   DEPLA [DX|DY|DZ|RX|RY|RZ] | EFFORT NX|TY|TZ|MX|MY|MZ | CONTR VY|VZ|WY|WZ|
//   SIGMA1..SIGMA4 | PRESS PX|PY|PZ|MX | CONTRG n, then options COEF c,
//   MAXIMUM l (drawn length), COULEUR k, a family word (CHARG COMB ETAT
//   PHASAGE ENV SURCH MODE SPECT FLAMB HISTO INCEN) and its list of result
//   numbers, then the options again (a bare number: the colour).
// For each result: read, legend line, scale of its class (the largest value
// of the class drawn since the last reset unless a drawn length is given),
// drawn; then one record of the drawing format (kind 5 deformed shape, 4
// diagram) that the redraw replays. A result that cannot be read is said and
// passed over. Returns the status of the last result that failed (a syntax
// error: message 1071, status 0).
void DS1_DESSIN_DEFORMEEEFFORTSCONTR(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                     VUES::VueV VB, VUES::VueK KB, int& ier);

// The result drawing commands as the principal decoder meets them: true when
// the command was this module's. Drawing mode open (actif), DEPLA, EFFORT,
// CONTR, PRESS and CONTRG draw; closed, DEPLA, EFFORT, CONTR and PRESS skip
// the rest of their line with warning 1071 (its words would otherwise be read
// as commands), and CONTRG is left to the generalised-stress definition.
bool DS1_COMMANDE_DESSIN_RESULTAT(DS1_SEANCE::Seance& seance, bool actif, int code, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                  VUES::VueK KA, VUES::VueV VB, VUES::VueK KB);

// The reading, deformed-shape and diagram routines given to the redraw of
// the session.
void DS1_INSTALLER_DESSIN_RESULTATS(DS1_SEANCE::Seance& seance);

}  // namespace DS1_DESSIN_RESULTATS_MOD
