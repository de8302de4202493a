// QOR_G8_RESULTATS: static results readers.
#include "Noyau_double/QOR_G8_RESULTATS.hpp"

#include <algorithm>
#include <array>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_G8_RESULTATS {

void QOR_G8_LIRE_DN(int num, std::span<double> DEPLA, int& ier, VUES::VueK KB, VUES::VueV WB) {
  G8_LIRE_DN_MATRICE(QOR_M6_MATRICE::GEN_MAT_DN, num, DEPLA, ier, KB, WB);
}

void G8_LIRE_DN_MATRICE(LectureNoeud lire, int num, std::span<double> DEPLA, int& ier, VUES::VueK KB,
                        VUES::VueV WB) {
  int rang = 0;
  QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(num, rang, ier, KB);
  std::fill(DEPLA.begin(), DEPLA.end(), 0.0);
  if (ier != 0) return;
  lire(DEPLA, rang, KB, WB);
}

namespace {

// NDL forces of point num read by `lire` (its forces, or their jump to the
// bar's side), in the sign convention CODE_SIGNE.
using LecturePoint = void (*)(std::span<double>, int, VUES::VueK, VUES::VueV);
void G8_LIRE_FORCES_POINT(LecturePoint lire, int num, int CODE_SIGNE, std::span<double> F, int& ier,
                          VUES::VueK KB, VUES::VueV WB) {
  std::fill(F.begin(), F.end(), 0.0);
  int rang = 0;
  QOR_G5_POINTS::QOR_G5_POINT_CHERCHER(num, rang, ier, KB);
  if (ier != 0) return;
  if (!QOR_M7_POINTS::M7_POINT_EST_EFFORT(rang, KB)) {
    ier = G8_POINT_SANS_EFFORTS;
    return;
  }
  lire(F, rang, KB, WB);
  if (CODE_SIGNE == 300) return;
  if (CODE_SIGNE != 301) {
    std::fill(F.begin(), F.end(), 0.0);
    ier = G8_CODE_SIGNE;
    return;
  }
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case PB_PLAN: F[2] = -F[2]; break;
    case PB_ESPACE: F[5] = -F[5]; break;
    default: break;
  }
}

}  // namespace

void QOR_G8_LIRE_EFFORT_POINT(int num, int CODE_SIGNE, std::span<double> F, int& ier,
                              VUES::VueK KB, VUES::VueV WB) {
  G8_LIRE_FORCES_POINT(QOR_M7_POINTS::M7_POINT_EFFORT, num, CODE_SIGNE, F, ier, KB, WB);
}

void QOR_G8_LIRE_SAUT_POINT(int num, int CODE_SIGNE, std::span<double> F, int& ier, VUES::VueK KB,
                            VUES::VueV WB) {
  G8_LIRE_FORCES_POINT(QOR_M7_POINTS::M7_POINT_SAUT, num, CODE_SIGNE, F, ier, KB, WB);
}

void QOR_G8_LIRE_DEPLA_POINT(int num, int CODE_AXES, std::span<double> D, int& ier, VUES::VueK KB,
                             VUES::VueV WB) {
  std::fill(D.begin(), D.end(), 0.0);
  int rang = 0;
  QOR_G5_POINTS::QOR_G5_POINT_CHERCHER(num, rang, ier, KB);
  if (ier != 0) return;
  if (!QOR_M7_POINTS::M7_POINT_EST_DEPLA(rang, KB)) return;
  if (CODE_AXES == 200) {
    QOR_M7_POINTS::M7_POINT_DEPLA(D, rang, KB, WB);
  } else if (CODE_AXES == 201) {
    std::array<double, 6> loc{};
    const std::span<double> D_LOC(loc.data(), D.size());
    QOR_M7_POINTS::M7_POINT_DEPLA(D_LOC, rang, KB, WB);
    QOR_ROTB_BARRES::ROTB_GEN_ROT_V_VERS_GLB(D, QOR_M7_POINTS::M7_POINT_ID_BARRE(rang, KB), D_LOC,
                                             KB, WB);
  } else {
    ier = G8_CODE_AXES;
  }
}

void QOR_G8_LIRE_EFFETS_POINT(int num, std::span<double> F, std::span<double> D, int& ier, VUES::VueK KB,
                              VUES::VueV WB) {
  std::fill(F.begin(), F.end(), 0.0);
  std::fill(D.begin(), D.end(), 0.0);
  int rang = 0;
  QOR_G5_POINTS::QOR_G5_POINT_CHERCHER(num, rang, ier, KB);
  if (ier != 0) return;
  if (!F.empty() && !QOR_M7_POINTS::M7_POINT_EST_EFFORT(rang, KB)) {
    ier = G8_POINT_SANS_EFFORTS;
    return;
  }
  // a point that keeps no displacements reads zeros
  QOR_M7_POINTS::M7_POINT_EFFETS(F, D, rang, KB, WB);
}

void QOR_G8_LIRE_VECTEUR_APPUI(int SELECTEUR, int num, std::span<double> VECT, int& ier,
                               VUES::VueK KB, VUES::VueV WB) {
  int rang = 0;
  QOR_G3_APPUIS::QOR_G3_APPUI_CHERCHER(num, rang, ier, KB);
  if (ier != 0) return;
  if (SELECTEUR < 1001 || SELECTEUR > 1003) ier = G8_SELECTEUR;
  if (!QOR_M4_APPUIS_ETUDE::M4_APP_ETU_EXISTE(rang, KB)) {
    ier = G8_APPUI_SANS_RESULTATS;
    return;
  }
  QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(VECT, SELECTEUR, rang, KB, WB);
}

}  // namespace QOR_G8_RESULTATS
