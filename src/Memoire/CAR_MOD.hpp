// CAR_MOD: the shared character table CAR.
//
// One table of single-byte (Windows-1252) characters, 1-based, carved
// stack-wise like the work block: the reader keeps its words, texts, line
// buffers, file names and prompt in it; the listing routines keep the local
// title lines and build lines in it. Size from the parameter file.
//   size  : characters in the table
//   top   : last character taken (0 when empty)
//   max   : high-water mark
// The table reads as blanks from the start; its storage is blanked only as far
// as it has been reached (in runs of 64 KiB), so the unused part of a large
// table never costs the machine a fresh page.
// The free routines QOR_ALLOCATION_TAB_CAR, QOR_INFO_USE_TAB_CAR and
// QOR_MODIF_SOMMET_PILE_CAR work on the one table CAR_MOD::CAR.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CAR_MOD {

// 1-based table of characters with a stack top.
class TabCar {
 public:
  // Empties the table and gives it n characters (all blanks).
  void dimensionner(std::int32_t n);
  std::int32_t taille() const { return n_; }
  std::int32_t sommet = 0;
  std::int32_t max_atteint = 0;

  char& operator()(std::int32_t i);
  char operator()(std::int32_t i) const;
  // lg characters from position debut (lg <= 0: empty).
  std::string_view texte(std::int32_t debut, std::int32_t lg) const;
  // Copies t at position debut (bounded by the table's end).
  void ecrire(std::int32_t debut, std::string_view t);
  // Blanks lg characters from debut.
  void effacer(std::int32_t debut, std::int32_t lg);
  // The lg characters from position debut in place (debut >= 1, lg >= 1,
  // debut + lg - 1 <= size), for a transfer of the whole run.
  char* donnees(std::int32_t debut, std::int32_t lg);

 private:
  // Characters 1..fin (bounded by the size) hold what they read as.
  void preparer(std::int64_t fin) const;
  std::unique_ptr<char[]> c_;
  std::int32_t n_ = 0;
  mutable std::int32_t prets_ = 0;  // characters 1..prets_ are in place
};

// The program's character table.
extern TabCar CAR;

enum Statut : int { CAR_OK = 0, CAR_PLEIN = 1 };

}  // namespace CAR_MOD

// Reserves n characters above the top (n <= 0 counts as 0): debut = top + 1.
// Mode 1 moves the top past them; mode 0 only borrows them. The high-water
// mark follows the highest end reached. Status 1, nothing reserved, when they
// do not fit.
void QOR_ALLOCATION_TAB_CAR(int mode, std::int32_t n, std::int32_t& debut, int& ier);
// Size, top and high-water mark of CAR.
void QOR_INFO_USE_TAB_CAR(std::int32_t& taille, std::int32_t& sommet, std::int32_t& max_atteint);
// Sets the top (0..size), raising the high-water mark to it if lower; status 1
// and nothing changed otherwise. The status is not written on success.
void QOR_MODIF_SOMMET_PILE_CAR(std::int32_t sommet, int& ier);
