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

 private:
  std::span<const std::int16_t> pt_;
  std::span<const std::int16_t> original_;
  std::vector<std::int16_t> tab_;
  std::int32_t nb_x_lus_ = 0;
  std::int32_t nb_msg_ = 0;
};

Grammaire& GRAM_NOEUD();           // nodes (6)
Grammaire& GRAM_BARRE();           // bars (20)
Grammaire& GRAM_GENERATION();      // generation (12)
Grammaire& GRAM_EXCENTREMENT();    // eccentricities (60)
Grammaire& GRAM_BETA();            // orientation angle (62)
Grammaire& GRAM_ARTICULATION();    // hinges (61)
Grammaire& GRAM_SECTIONS_ETUDE();  // study sections (101)
Grammaire& GRAM_APPUI();           // one support line (23, phasing)
Grammaire& GRAM_ACTIVATION();      // activation (68, 69, 70)
Grammaire& GRAM_CARA_MECA();       // bar characteristics (44)
// Integer slots of the foundation pressure flags (items 95, 96) in the
// characteristics grammar, apart from every zone slot.
inline constexpr int ICLE_PRESSION_POSITIVE = 121;
inline constexpr int ICLE_PRESSION_NEGATIVE = 122;
Grammaire& GRAM_LISTER();          // data listing (18)

}  // namespace MDL_GRAMMAIRES_MOD
