// DZL_RESU_LISTE_MODE_CRITIQUE_MOD: one buckling mode in the listing (see the
// header). Columns: labels in 3-32, first value in 35-46, second label in
// 56-76 and its value in 79-90; node rows: the user number in 2-10, value c
// in 13 + 14 (c - 1) to 24 + 14 (c - 1).
#include "DZ_Critique/DZL_RESU_LISTE_MODE_CRITIQUE_MOD.hpp"

#include <string_view>

#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace DZL_RESU_LISTE_MODE_CRITIQUE_MOD {

namespace {

namespace DZZ = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;
using FMT_FORTRAN_MOD::LigneFmt;

// "  <label A30>  <value G12.5>": the start of every parameter line.
LigneFmt DZL_DEBUT(std::string_view libelle, double v) {
  LigneFmt l;
  l.X(2).A(libelle, 30).X(2).G(v, 12, 5);
  return l;
}

void DZL_PARAMETRES(const DZZ::TABMODS& t, int i, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  DZZ::MODE_STR m;
  DZZ::DZZ_TABMODS_LIRE_MODE_STR(t, i, m);
  GST_ECRIRE_LIGNE(unite, DZL_DEBUT("Coeff critique (val propre)  :", m.NC).X(1).A("  ", 3), KA, CAR);
  GST_ECRIRE_LIGNE(unite,
             DZL_DEBUT("Facteur Participation Modale :", m.ALPHA)
                 .X(9)
                 .A("Rigidite Modale :", 21)
                 .X(2)
                 .G(m.TAUX_PART * t.RIGIDITE_TOT, 12, 5),
             KA, CAR);
  GST_ECRIRE_LIGNE(unite, DZL_DEBUT("Rigidite Modale Generalisee     :", m.MPHI), KA, CAR);
  GST_ECRIRE_LIGNE(unite,
             DZL_DEBUT("Taux Participation Modale    :", 100.0 * m.TAUX_PART)
                 .X(1)
                 .A(" %", 2)
                 .X(6)
                 .A("Cumul        :", 21)
                 .X(2)
                 .G(100.0 * m.CUMUL_TAUX_PART, 12, 5)
                 .X(1)
                 .A(" %", 2),
             KA, CAR);
  GST_ECRIRE_LIGNE(unite, " ", KA, CAR);
}

void DZL_DEPLACEMENTS(const DZZ::TABMODS& t, int i, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  if (i < 1 || i > DZZ::DZZ_TABMODS_NB_MODE(t)) return;
  DZZ::Tableau d;
  d.dimensionner(MDL_MODELE_MOD::MDL_NB_NOEUD, MDL_MODELE_MOD::MDL_NB_DDL);
  // Rows beyond a stored table that a later model outgrew stay 0.
  DZZ::DZZ_TABMODS_LIRE_TAB_DEPLA_MODE(t, i, d);
  VP_RESULTATS_PROPRES_MOD::VP_LISTER_FORME_NOEUDS(unite, d, 2, false, KA, CAR);
}

}  // namespace

void DZL_RESU_LISTE_MODE_CRITIQUE(int i, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  DZZ::TABMODS t;
  bool present = false;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, ier);
  if (ier != 0 || !present) return;
  if (t.OK_SORTIE_FREQUENCE) DZL_PARAMETRES(t, i, unite, KA, CAR);
  if (t.OK_SORTIE_DEPLACT) DZL_DEPLACEMENTS(t, i, unite, KA, CAR);
}

}  // namespace DZL_RESU_LISTE_MODE_CRITIQUE_MOD
