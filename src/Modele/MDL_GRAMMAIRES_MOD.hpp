// MDL_GRAMMAIRES_MOD: the grammar tables of the model commands.
//
// Each command's grammar is a sequence table TAB_SEQS of 16-bit codes and the
// 1-based start of each sequence (PT_SEQS, then one past the end), read by
// the reader's grammar interpreter. The interpreter writes the once-only
// marks of a table's alternatives into it, so each grammar keeps a working
// copy of its table; the handlers restore it from the original at the start
// of a command.
//
// Module data: the working tables. Used by the model command handlers and
// their tests.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MDL_GRAMMAIRES_MOD {

class Grammaire {
 public:
  Grammaire(std::span<const std::int16_t> pt, std::span<const std::int16_t> tab)
      : pt_(pt), original_(tab), tab_(tab.begin(), tab.end()) {}
  // The working table back to the original (once-only marks cleared).
  void reinitialiser() { tab_.assign(original_.begin(), original_.end()); }
  // Start of a command handler: the table restored, the command keyword
  // (left pending by the principal decoder) consumed, the status 0.
  void debut_commande(int& ier);
  int nb_sequences() const { return int(pt_.size()) - 1; }
  std::span<const std::int16_t> pt_seqs() const { return pt_; }
  std::span<std::int16_t> tab_seqs() { return tab_; }
  std::span<const std::int16_t> original() const { return original_; }

  // One call of the interpreter from `position` (in/out) with the shared
  // slots TVD_ICLE, TVD_X and TVD_IMSG: nb_x real slots (0: all), nb_msg
  // flags cleared at entry. Returns the case; ier as the interpreter's.
  int decoder(std::int32_t& position, std::int32_t nb_x, std::int32_t nb_msg, CAR_MOD::TabCar& CAR,
              VUES::VueV VA, VUES::VueK KA, int& ier);
  // The number of numbers read and of flags raised by the last call.
  std::int32_t nb_x_lus() const { return nb_x_lus_; }
  std::int32_t nb_msg_leves() const { return nb_msg_; }

  // The once-only alternatives taken since their marks were last armed (a
  // -16 the interpreter wrote -17), in table order: the 1-based position of
  // the mark, the alternative's keyword and the first real slot its numbers
  // go to (0: it reads none). What a handler checks that the grammar lets
  // pass: two kinds given in one definition, a word left without its number.
  struct Alternative {
    std::int32_t position, mot, slot;
  };
  std::vector<Alternative> alternatives_prises() const;
  // The keywords that open the alternatives of the choice (-8 n m) at
  // `position` (1-based) of the table; with icle > 0, only those that set
  // integer slot icle first (-1 icle v after the keyword). Empty when no
  // choice is there.
  std::vector<std::int32_t> mots_du_choix(std::int32_t position, int icle = 0) const;

 private:
  std::span<const std::int16_t> pt_;
  std::span<const std::int16_t> original_;
  std::vector<std::int16_t> tab_;
  std::int32_t nb_x_lus_ = 0;
  std::int32_t nb_msg_ = 0;
};

Grammaire& GRAM_NOEUD();           // nodes (6)
Grammaire& GRAM_BARRE();           // bars (20)
// Its slots: the origin and end nodes.
enum SlotsBarre : int { BARRE_X_ORIGINE = 1, BARRE_X_EXTREMITE = 2 };
Grammaire& GRAM_GENERATION();      // generation (12)
// Its slots: how many, the first number, its increment; then the values, in
// pairs (first, increment) of each coordinate for nodes, or the origin and
// end node (each with its increment) for bars; in the plane, the pair of Y
// is read one slot further than in space.
enum SlotsGeneration : int {
  GEN_X_NOMBRE = 1, GEN_X_NUMERO = 2, GEN_X_INCREMENT = 3, GEN_X_VALEURS = 4,
  GEN_X_VALEURS_Y = 6, GEN_X_VALEURS_Y_PLAN = 7,
  GEN_X_NOEUD_ORIGINE = 4, GEN_X_NOEUD_EXTREMITE = 6,
};
Grammaire& GRAM_EXCENTREMENT();    // eccentricities (60)
Grammaire& GRAM_BETA();            // orientation angle (62)
Grammaire& GRAM_ARTICULATION();    // hinges (61)
// The slots of the three bar-property grammars: every bar (TOUT) in the
// integer slot 1; the eccentricities x y z of the origin then of the end
// (X and their given flags ICLE, 3 each); the angle; for each end of a hinge,
// given, released about y, about z.
enum SlotsProprietesBarres : int {
  PROP_ICLE_TOUT = 1,
  EXC_ORIGINE = 4, EXC_EXTREMITE = 7, EXC_Z_ORIGINE = 6, EXC_Z_EXTREMITE = 9, EXC_NB_SLOTS = 9,
  BETA_X_ANGLE = 1,
  ARTIC_ICLE_ORIGINE = 2, ARTIC_ICLE_ORIGINE_Y = 3, ARTIC_ICLE_ORIGINE_Z = 4,
  ARTIC_ICLE_EXTREMITE = 5, ARTIC_ICLE_EXTREMITE_Y = 6, ARTIC_ICLE_EXTREMITE_Z = 7,
};
Grammaire& GRAM_SECTIONS_ETUDE();  // study sections (101)
// Its integer slots: every bar (TOUT), or the kind of the abscissae; the
// efforts and the displacements asked; the mode of the points already there.
enum SlotsSectionsEtude : int {
  SECTIONS_ICLE_TOUT = 1, SECTIONS_ICLE_GENRE = 1, SECTIONS_ICLE_EFFORTS = 2, SECTIONS_ICLE_DEPLACEMENTS = 3,
  SECTIONS_ICLE_MODE = 4,
};
Grammaire& GRAM_APPUI();           // one support line (23, phasing)
// Its slots: the blocked directions (integer slots 1 to NDL), every support
// (TOUT); the uplift's sense (1 the opposite one, 2 item 1011) and its
// direction, one slot per coordinate; the value read, the support's angle.
enum SlotsAppui : int {
  APPUI_ICLE_BLOQUES = 1, APPUI_ICLE_TOUT = 7, APPUI_ICLE_SENS_DECOLLEMENT = 8, APPUI_ICLE_DIRECTION_DECOLLEMENT = 9,
  APPUI_NB_ICLE = 11, APPUI_X_VALEUR = 1, APPUI_X_ANGLE = 2,
};
Grammaire& GRAM_ACTIVATION();      // activation (68, 69, 70)
// Its integer slots: every object (TOUT); bars (1) or supports (2).
enum SlotsActivation : int { ACTIVATION_ICLE_TOUT = 1, ACTIVATION_ICLE_OBJETS = 2 };
Grammaire& GRAM_CARA_MECA();       // bar characteristics (44)
// Integer slots of the foundation pressure flags (items 95, 96) in the
// characteristics grammar, apart from every zone slot.
inline constexpr int ICLE_PRESSION_POSITIVE = 121;
inline constexpr int ICLE_PRESSION_NEGATIVE = 122;
// Its other slots: every bar (TOUT), the direction of a linear law; the
// leading numbers of a block in the first real slots (the fire section and
// its reinforcement, the zone count, a special row's value); each station of
// a law a run of 13 slots (constants from 3, the two space terms at 10 and 11,
// the fibres from 12); threshold j given in integer slot SEUILS + j, its value
// in real slot NDL + SEUILS + j.
enum SlotsCaraMeca : int {
  CARA_ICLE_TOUT = 1, CARA_ICLE_DIRECTION = 2,
  CARA_X_TETE = 1, CARA_NB_X_TETE = 2,
  CARA_X_SECTION_FEU = 1, CARA_X_ARMATURE_FEU = 2, CARA_X_NB_ZONES = 2, CARA_X_VALEUR_SPECIALE = 1,
  CARA_STATION_CONSTANTES = 3, CARA_STATION_ESPACE = 10, CARA_STATION_FIBRES = 12, CARA_NB_SLOTS_STATION = 13,
  CARA_SEUILS = 110,
};
Grammaire& GRAM_LISTER();          // data listing (18)
// Integer slots of the data-listing grammar, one per item (1 when the item's
// word is read), read by the listing of each item's owner.
enum ArticleLister : int {
  ART_TOUT = 1,               // GEOMETRIE: the whole geometry
  ART_NOEUDS = 2,             // NOEUD
  ART_BARRES = 3,             // BARRE
  ART_APPUIS = 4,             // APPUI
  ART_CARACTERISTIQUES = 5,   // CARAC
  ART_MATERIAUX_BARRES = 6,   // MATERIAUX: the bars' materials
  ART_ACTIVATION = 7,         // ACTIVATION (2 followed by APPUI, 3 by BARRE)
  ART_CHARGES = 8,            // CHARG
  ART_TABLIERS = 9,           // TABLIER
  ART_CONVOIS = 10,           // CONVOI
  ART_SURCHARGES = 11,        // SURCH
  ART_CONTRAINTES_GEN = 12,   // CONTRG
  ART_REPARTIES = 13,         // REPARTIE
  ART_CABLES = 14,            // CABLE (2: the summary)
  ART_DISPOSITIFS = 15,       // PRECONTRAINTE: the prestressing devices
  ART_MATERIAU = 16,          // MATERIAU: the material records
  ART_PHASAGES = 17,          // PHASAGE
  ART_PROJETS = 18,           // PROJET
  ART_REPARTIES2 = 19,        // REPARTIE2
  ART_MASSES = 20,            // MASSES
  ART_AMORTISSEMENTS = 21,    // AMORTISSEMENT
  ART_SPECTRES = 22,          // SPECT
  ART_HISTOIRES = 23,         // HISTO
  ART_SECTIONS_FEU = 24,      // SECTION
  ART_EXPOSITIONS_FEU = 25,   // EXPOSITION
  ART_ACIERS_FEU = 26,        // TYPEACIER
  ART_ARMATURES_FEU = 27,     // ARMATURES
  ART_NB_ARTICLES = 27,
};

}  // namespace MDL_GRAMMAIRES_MOD
