// Kernel facade: the small status codes are the numbers of each entry's
// status table, as callers compare them with numbers (messages, stored codes).
// The other facade tests name the codes; this table pins what the names are
// worth, so a wrong value cannot pass unseen.
#include <gtest/gtest.h>

#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;

struct Code {
  const char* nom;
  int valeur;
  int attendu;  // the number of the entry's status table
};

#define CODE(nom, attendu) {#nom, Q::nom, attendu}

TEST(QrnCodes, SmallCodesAreTheNumbersOfTheStatusTables) {
  const Code codes[] = {
      // structure: 40010 1, 40001 2, 41010 3, 42010 4, 44010 5, 43010 6, 40020 7
      CODE(STR_MEMOIRE, 1), CODE(STR_OPTION, 2), CODE(STR_TYPE_PB, 3), CODE(STR_MAX_NOEUDS, 4),
      CODE(STR_MAX_BARRES, 5), CODE(STR_MAX_APPUIS, 6), CODE(STR_PAS_DE_STRUCTURE, 7),
      // nodes: 40001 1, 40020/42020 2
      CODE(NOE_OPTION, 1), CODE(NOE_HORS_BORNES, 2),
      // supports: 40010 1, 40001 2, 40020/43020 3, 42020 4, 43030/43040 5
      CODE(APP_MEMOIRE, 1), CODE(APP_OPTION, 2), CODE(APP_HORS_BORNES, 3),
      CODE(APP_NOEUD_HORS_BORNES, 4), CODE(APP_NON_DEFINI, 5),
      // support activation: 40001 1, 40020/43020 2, 43030 3, 40002 4
      CODE(ACA_OPTION, 1), CODE(ACA_HORS_BORNES, 2), CODE(ACA_NON_DEFINI, 3), CODE(ACA_ETAT, 4),
      // bar definitions (nodes, eccentricities, beta, hinges)
      CODE(DBA_MEMOIRE, 1), CODE(DBA_OPTION, 2), CODE(DBA_HORS_BORNES, 3),
      CODE(DBA_NOEUD_HORS_BORNES, 4), CODE(DBA_EXC_NON_DEFINIE, 4), CODE(DBA_PAS_ESPACE, 4),
      CODE(DBA_NON_DEFINIE, 5), CODE(DBA_CODE_ORIENT, 5), CODE(DBA_BETA_NON_DEFINIE, 6),
      CODE(DBA_ART_NON_DEFINIE, 6),
      // bar activation: 40001 1, 40020/44020 2, 44030/44040 3, 40002 4, 44050 5,
      // 44080 6, 44060 7, 44070 8
      CODE(ACB_OPTION, 1), CODE(ACB_HORS_BORNES, 2), CODE(ACB_NON_DEFINIE, 3), CODE(ACB_ETAT, 4),
      CODE(ACB_LONGUEUR_NULLE, 5), CODE(ACB_SANS_LOI, 6), CODE(ACB_REPERE_VERTICAL, 7),
      CODE(ACB_REPERE_NON_VERTICAL, 8),
      // geometry reads
      CODE(GEO_HORS_BORNES, 1), CODE(GEO_NON_DEFINIE, 2), CODE(GEO_COEFF_BARRE, 2),
      CODE(GEO_SANS_LOI, 3), CODE(GEO_INACTIVE, 4), CODE(GEO_SANS_NOEUD, 4),
      CODE(GEO_LONGUEUR_NULLE_GEOM, 4),
      // the length of a bar whose ends coincide is refused with a code of its
      // own rather than read as a success with length 0
      CODE(GEO_LONGUEUR_NULLE, 5),
      // bar matrix: 40002 1, 40020/44020 2, 44030 3, 44040 4, 44050 5, 44060/44070 6
      CODE(MKB_OPTION, 1), CODE(MKB_HORS_BORNES, 2), CODE(MKB_NON_DEFINIE, 3),
      CODE(MKB_SANS_NOEUD, 4), CODE(MKB_LONGUEUR_NULLE, 5), CODE(MKB_REPERE, 6),
      // vector transform: 40002 1, 40020/44020 2, 44030/44100 3
      CODE(VEB_SENS, 1), CODE(VEB_HORS_BORNES, 2), CODE(VEB_INACTIVE, 3),
      // end forces: 40020/44020/44030/44100 1, 40002 2
      CODE(ENB_BARRE, 1), CODE(ENB_EXTREMITE, 2),
      // section characteristics: zone count 4, read without characteristics 7,
      // zone ends decreasing 8
      CODE(CAR_DONNEES, 4), CODE(CAR_SANS_CARAS, 7), CODE(CAR_ORDRE_ZONES, 8),
      // global stiffness: 40010 1, 40002 2, 45010 3
      CODE(CON_MEMOIRE, 1), CODE(CON_OPTION, 2), CODE(CON_DIAGONALE_NULLE, 3),
      // study points: maximum 40010 1, 40001 2; definition 40010 1, 46010 2,
      // 40001 3, 46020 4, 40020/44020 5, 46050 6, 46040 7, 46060 8
      CODE(MXP_MEMOIRE, 1), CODE(MXP_OPTION, 2), CODE(PTE_MEMOIRE, 1),
      CODE(PTE_PAS_DE_POINTS, 2), CODE(PTE_OPTION, 3), CODE(PTE_HORS_BORNES, 4),
      CODE(PTE_BARRE, 5), CODE(PTE_TYPE_ABSCISSE, 6), CODE(PTE_TYPE_POINT, 7),
      CODE(PTE_ABSCISSE, 8),
      // load case: 40010 1, 40002 2
      CODE(CHG_MEMOIRE, 1), CODE(CHG_OPTION, 2),
      // bar loads: 40020/44020 1, 47010 2, 47020 3, 46080 4, 44030 5, 44080 6,
      // 44100 7, 47030 8, 47040 9, 40002 10
      CODE(CHB_BARRE, 1), CODE(CHB_TYPE_CHARGE, 2), CODE(CHB_TYPE_ABSCISSE, 3),
      CODE(CHB_AXES, 4), CODE(CHB_NON_DEFINIE, 5), CODE(CHB_SANS_LOI, 6),
      CODE(CHB_INACTIVE, 7), CODE(CHB_ABSCISSE, 8), CODE(CHB_ABSCISSES_INVERSEES, 9),
      CODE(CHB_AXES_PROJETES, 10),
      // self weight: 47050 1, 40020/44020 2, 44030 3, 44080 4, 44100 5, 47060 6
      CODE(PPB_GRILLE, 1), CODE(PPB_BARRE, 2), CODE(PPB_NON_DEFINIE, 3), CODE(PPB_SANS_LOI, 4),
      CODE(PPB_INACTIVE, 5), CODE(PPB_DIRECTION_NULLE, 6),
      // imposed support displacements: 40020/43020 1, 43030 2, 43050 3, 43060 5
      CODE(DPA_HORS_BORNES, 1), CODE(DPA_NON_DEFINI, 2), CODE(DPA_INACTIF, 3),
      CODE(DPA_DIRECTION_LIBRE, 5),
      // right-hand side save and recall: 40010 1, 40002 2, 45030 3, 45040/43090 4
      CODE(SAU_MEMOIRE, 1), CODE(SAU_OPTION, 2), CODE(SAU_SANS_SECOND_MEMBRE, 3),
      CODE(SAU_RIEN_A_RAPPELER, 4),
      // solution: 45020 1, 40002 2; and, each failure its own code, 45030 (K
      // never built) 3, 40010 (no work vector for the factorisation) 4
      CODE(RES_SINGULIERE, 1), CODE(RES_OPTION, 2), CODE(RES_SANS_MATRICE, 3), CODE(RES_MEMOIRE, 4),
      // support results: 43070 1, 40020/43020 2, 43030/43080 3
      CODE(EFA_VECTEUR, 1), CODE(EFA_HORS_BORNES, 2), CODE(EFA_SANS_RESULTATS, 3),
      // section data at a point: 40020/44020 1, 44030 2, 44080 3, 44180 4
      CODE(CPB_HORS_BORNES, 1), CODE(CPB_NON_DEFINIE, 2), CODE(CPB_SANS_LOI, 3),
      CODE(CPB_ABSCISSE, 4),
      // influence-line request
      CODE(LGI_TYPE, 2), CODE(LGI_HORS_BORNES, 4), CODE(LGI_NON_DEFINI, 5), CODE(LGI_INACTIF, 6),
      CODE(LGI_TYPE_ABSCISSE, 7), CODE(LGI_ABSCISSE, 8), CODE(LGI_DRAPEAUX_A, 9),
      CODE(LGI_DRAPEAUX_B, 10), CODE(LGI_GROUPE_A, 11), CODE(LGI_GROUPE_B, 12),
      CODE(LGI_APPUI_NON_RIGIDE, 13), CODE(LGI_DIRECTION_LIBRE, 14),
      CODE(LGI_BARRE_HORS_BORNES, 15), CODE(LGI_BARRE_NON_DEFINIE, 16),
      CODE(LGI_BARRE_INACTIVE, 17), CODE(LGI_CHAINE_ROMPUE, 20), CODE(LGI_SINGULIERE, 21),
      CODE(LGI_FAMILLE, 22),
  };
  for (const auto& c : codes) EXPECT_EQ(c.valeur, c.attendu) << c.nom;
}

#undef CODE

}  // namespace
