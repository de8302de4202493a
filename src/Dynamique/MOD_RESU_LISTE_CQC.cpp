// MOD_RESU_LISTE_CQC: the combined results of a spectral case (see the header).
#include "Dynamique/MOD_RESU_LISTE_CQC.hpp"

#include <array>
#include <string>

#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace S = TABSPEC_SPECTRE_BD_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

std::string LC_G(double x) { return FMT_G(x, 12, 5); }

// Component names of a node or support row, of a bar row.
std::array<const char*, 6> LC_NOMS_DEPLA(int ndl) {
  if (ndl == 6) return {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"};
  return {"Dx", "Dy", "Rz", "", "", ""};
}
std::array<const char*, 6> LC_NOMS_FORCES(int ndl) {
  if (ndl == 6) return {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  return {"Fx", "Fy", "Mz", "", "", ""};
}
std::array<const char*, 6> LC_NOMS_EFFORTS(int ndl) {
  if (ndl == 6) return {"N", "Ty", "Tz", "Mx", "My", "Mz"};
  return {"N", "Ty", "Mz", "", "", ""};
}

std::string LC_ENTETE(const char* objet, const std::array<const char*, 6>& noms, int n) {
  std::string l = FMT_X(4) + FMT_A(objet, 6);
  for (int c = 0; c < n; ++c) l += FMT_A(noms[std::size_t(c)], 12);
  return l;
}

// One line per active bar and stored point: its values at the point.
void LC_BARRES(const S::Tableau& t, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  for (int b = 1; b <= t.n1; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    for (int p = 1; p <= t.n3; ++p) {
      std::string l = FMT_X(4) + FMT_I(PRS_MOD::PRS_NUM_EXT_BAR(b), 6);
      for (int c = 1; c <= t.n2; ++c) l += LC_G(t(b, c, p));
      l += FMT_A(p == 1 ? "origine" : "extremite", 10);
      GST_ECRIRE_LIGNE(unite, l, KA, CAR);
    }
  }
}

// A family's combined table; false when it is not stored (warning 1049) or
// cannot be read (ier 2).
bool LC_LIRE(std::int32_t cas, int famille, S::Tableau& t, int& ier) {
  bool trouve = false;
  int e = 0;
  S::SPEC_TABSPEC_COMB_LIRE_EN_BD(t, cas, famille, trouve, e);
  if (e != 0) ier = e;
  if (!trouve && e == 0) QORERR_MOD::QORERR_SIGNALER(1049, 12, cas);
  return trouve && e == 0;
}

}  // namespace

void MOD_RESU_LISTE_CQC(std::int32_t cas, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  S::Tableau t;
  if (!LC_LIRE(cas, S::SPEC_DEPLA_NOEUDS, t, ier)) return;
  const int ndl = t.n2;
  GST_ECRIRE_LIGNE(unite, FMT_X(1) + "--- RESULTATS SPECTRE :" + FMT_I(cas, 9) + " ---", KA, CAR);
  GST_ECRIRE_LIGNE(unite, "", KA, CAR);
  GST_ECRIRE_LIGNE(unite, LC_ENTETE("Noeud", LC_NOMS_DEPLA(ndl), ndl), KA, CAR);
  for (int n = 1; n <= t.n1; ++n) {
    std::string l = FMT_X(4) + FMT_I(PRS_MOD::PRS_NUM_EXT_NOEUD(n), 6);
    for (int c = 1; c <= ndl; ++c) l += LC_G(t(n, c));
    GST_ECRIRE_LIGNE(unite, l, KA, CAR);
  }
  if (LC_LIRE(cas, S::SPEC_REACTIONS, t, ier)) {
    GST_ECRIRE_LIGNE(unite, "", KA, CAR);
    GST_ECRIRE_LIGNE(unite, LC_ENTETE("Appui", LC_NOMS_FORCES(ndl), ndl), KA, CAR);
    for (int s = 1; s <= t.n1; ++s) {
      if (!PRS_MOD::PRS_EST_ACTIF_APPUI(s)) continue;
      std::string l = FMT_X(4) + FMT_I(PRS_MOD::PRS_NUM_EXT_APPUI(s), 6);
      for (int c = 1; c <= t.n2; ++c) l += LC_G(t(s, c));
      GST_ECRIRE_LIGNE(unite, l, KA, CAR);
    }
  }
  if (LC_LIRE(cas, S::SPEC_EFFORTS_BARRES, t, ier)) {
    GST_ECRIRE_LIGNE(unite, "", KA, CAR);
    GST_ECRIRE_LIGNE(unite, LC_ENTETE("Barre", LC_NOMS_EFFORTS(ndl), ndl) + FMT_A("Point", 8), KA, CAR);
    LC_BARRES(t, unite, KA, CAR);
  }
  if (LC_LIRE(cas, S::SPEC_CONTRAINTES, t, ier) && t.n2 > 0) {
    GST_ECRIRE_LIGNE(unite, "", KA, CAR);
    std::string h = FMT_X(4) + FMT_A("Barre", 6);
    for (int c = 1; c <= t.n2; ++c) h += FMT_A("Sigma" + std::to_string(c), 12);
    GST_ECRIRE_LIGNE(unite, h + FMT_A("Point", 8), KA, CAR);
    LC_BARRES(t, unite, KA, CAR);
  }
  GST_ECRIRE_LIGNE(unite, "", KA, CAR);
}

void MOD_RESU_LISTE_SPECTRES(const std::vector<std::int32_t>& cas, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                             int& ier) {
  ier = 0;
  std::vector<std::int32_t> liste = cas;
  if (liste.empty()) S::SPEC_TABSPEC_LIRE_CAS(liste, ier);
  if (ier != 0) return;  // the computed cases unread: reported by the caller
  for (const std::int32_t n : liste) {
    int e = 0;
    MOD_RESU_LISTE_CQC(n, unite, KA, CAR, e);
    if (e != 0) ier = e;
  }
}
