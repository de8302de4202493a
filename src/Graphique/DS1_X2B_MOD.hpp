// DS1_X2B_MOD: the drawing format and the management tables of the drawing.
//
// The drawing mode keeps no picture: it keeps what was asked for, a chain of
// records in the real view VB of the computation zone, and redraws from it
// after each command. Every word of a record is a real; the first four are
// the type, the index of the next record (0 ends the chain), the number of
// words the writer took and 0. Types: 2 structure, 3 selection step (sign,
// kind, count n, index m of the n user numbers), 4 and 5 result curves
// (curve kind, family, coefficient, colour, case count n, index in KB of the
// n case numbers), 6 cables, 7 point value (curve rank, point), 8 a
// neutralised step, 10 a load instruction (load kind, case, colour, display
// options 1 and 2, counts p and q, p reals, q numbers), 11 a legend line
// (family, case, colour, curve kind, n, n character codes).
//
// The management tables, in the integer view KB of the same zone: one word
// per node, bar and support, the support-node table, and four integers per
// stored cable (number, word, 0, 0). A word's sign is the visibility; its
// decimal digits from the units: 1-3 colour index, 4 the display state of
// bars, supports and cables (0 not drawn, 1 own colour, 2 and 3 fixed
// colours) or the number flag of nodes, 5 the number flag, 6 the direction
// mark (bars) or further flag (supports), 7 the local axes (bars). A flag is
// 0 off, 1 on, 2 shown once. Everything lies on the work stack above
// DS1_FMT_SOMMET and goes at the next set-up.
//
// State: the anchors of the chain and of the tables, in the drawing session
// (EtatFormat). Single thread.
#pragma once

#include <cstdint>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_X2B_MOD {

// Record types of the chain.
enum TypeEnregistrement : int {
  ENR_STRUCTURE = 2,
  ENR_SELECTION = 3,
  ENR_EFFORTS = 4,
  ENR_DEFORMEE = 5,
  ENR_CABLES = 6,
  ENR_VALEUR_POINT = 7,
  ENR_NEUTRALISE = 8,
  ENR_CHARGE = 10,
  ENR_LEGENDE = 11,
};

// The anchors of the chain and of the management tables of a session.
struct EtatFormat {
  std::int32_t DS1_FMT_DEBUT = 0;   // index in VB of the first record
  std::int32_t DS1_FMT_LIEN = 0;    // index in VB of the last record's next-record word
  std::int32_t DS1_FMT_SOMMET = 0;  // stack top (bytes) at the last set-up; 0 before
  // Stack top after the format's last allocation: when the stack has grown
  // past it since (the kernel's records of objects defined meanwhile), a new
  // set-up builds above them instead of releasing them.
  std::int32_t DS1_FMT_FIN = 0;

  // Management tables: counts and first indexes in KB (cables: 4 integers
  // each; their boxes, 4 reals each, in VB).
  std::int32_t DS1_GES_NBNOEUD = 0, DS1_GES_NBBARRE = 0, DS1_GES_NBAPPUI = 0, DS1_GES_NBCABLE = 0;
  std::int32_t DS1_GES_INOEUD = 1, DS1_GES_IBARRE = 1, DS1_GES_IAPPUI = 1, DS1_GES_INOEUDAPPUI = 1, DS1_GES_ICABLE = 1;
  std::int32_t DS1_GES_IBOITECABLE = 1;
};
inline constexpr std::int32_t DS1_GES_LGCABLE = 4;
inline constexpr int MOT_CABLE_INITIAL = 1013;

// Words of internal node, bar, support k (1-based) and the node of support k.
VUES::Ref<std::int32_t> MOT_NOEUD(const EtatFormat& format, VUES::VueK KB, std::int32_t k);
VUES::Ref<std::int32_t> MOT_BARRE(const EtatFormat& format, VUES::VueK KB, std::int32_t k);
VUES::Ref<std::int32_t> MOT_APPUI(const EtatFormat& format, VUES::VueK KB, std::int32_t k);
std::int32_t NOEUD_APPUI(const EtatFormat& format, VUES::VueK KB, std::int32_t k);
// Word of cable entry k (1-based, table order).
VUES::Ref<std::int32_t> MOT_CABLE(const EtatFormat& format, VUES::VueK KB, std::int32_t k);
// Decimal digit p (1 the units) of a word's magnitude.
inline int CHIFFRE(std::int32_t mot, int p) {
  std::int32_t a = mot < 0 ? -mot : mot;
  for (int i = 1; i < p; ++i) a /= 10;
  return int(a % 10);
}

// Sets up the format. Option 1: new tables, every object visible, the chain
// one step hiding no bar. Option 0: the previous format released, the tables
// rebuilt keeping each object's visibility (every digit back to its start
// value), the chain one step hiding the bars hidden now. Option 2: every
// selection step after the first neutralised, the first listing the bars
// hidden now. Option 3: a step showing everything and a step hiding the bars
// hidden now appended. statut: that of the tables' build or of the phasing
// display; the first record is then not written.
void DS1_X2B_INIT_FORMAT_DESSIN(EtatFormat& format, DS1_SELECTION_MOD::ObjetSelectionne& selection,
                                const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                DS1_RAPPELS_MOD::Rappels& rappels, int option, VUES::VueV VB, VUES::VueK KB,
                                int& statut);

// Back to a top of the work stack of the zone (bytes) taken by VAKA_SOMMET.
void DS1_X2B_RESTAURER_SOMMET(std::int32_t sommet, VUES::VueK KB);

// Appends a record of nb words (cleared) of the type: linked at the end of
// the chain, its four common words written; returns its index in VB.
std::int32_t DS1_X2B_AJOUTER_ENREGISTREMENT(EtatFormat& format, int type, std::int32_t nb, VUES::VueV VB,
                                            VUES::VueK KB);
// The block of a record's list, right after it: nb cleared elements of the
// kind (VAKA_MOD genre: reals in VB, integers in KB); its index. Writers of
// records with a list take it here, so that the format knows its extent.
std::int32_t DS1_X2B_AJOUTER_LISTE(EtatFormat& format, std::int32_t nb, int genre, VUES::VueV VB, VUES::VueK KB);

// True when the chain holds a record that draws something (a structure,
// a result, cables, a value, a load, a legend): not the selection steps alone.
bool DS1_X2B_FORMAT_DESSINE(const EtatFormat& format, VUES::VueV VB);
// The result curves of the format (deformed shapes and diagrams, one per
// case read), numbered 1 to this count in the order the redraw walks them.
std::int32_t DS1_X2B_NB_COURBES(const EtatFormat& format, VUES::VueV VB);

// The coefficient of scale family famille (1..21) into every result record
// whose curve kind belongs to it.
void DS1_MAJ_COEFF_FORMATDESSIN(const EtatFormat& format, const DS1_X2A_MOD::Vue& vue, int famille, VUES::VueV VB);
// Family (1..11) of a curve kind for the structure's dimension (the degrees
// of freedom are those of the dimension); 0 when none. In a plane frame the
// first stress (kind 4) is a stress (6), as the drawing scales it.
int DS1_FAMILLE_COURBE(int s, int dim, int ndl);

// Field updates of the words (codes: see the table above; code >= 0 sets the
// colour). n > 0: the objects listed (internal numbers, cable numbers for
// cables; 0 skipped); n = 0: every object whose word is not negative.
void DS1_MAJ_TABGESTION_DESSINBARRE(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB);
void DS1_MAJ_TABGESTION_DESSINNOEUD(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB);
void DS1_MAJ_TABGESTION_DESSINAPPUI(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB);
void DS1_MAJ_TABGESTION_DESSINCABLE(const EtatFormat& format, int code, int n, const double* liste, VUES::VueK KB);

// Builds (kind 3: new, 5: keeping the signs) the management tables; the
// selection routine calls it.
void DS1_X2B_CONSTRUIRE_TABLES(EtatFormat& format, const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int genre,
                               VUES::VueV VB, VUES::VueK KB);

}  // namespace DS1_X2B_MOD

// Every cable box to zero.
void DS1_INITIALISATION_BOITECABLES(const DS1_X2B_MOD::EtatFormat& format, VUES::VueV VB);
