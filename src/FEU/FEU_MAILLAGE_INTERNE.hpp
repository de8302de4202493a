// The helpers the files of FEU_MAILLAGE_MOD share: the message and memory
// conventions, a facet's ends as a cell runs along it, the steps every
// generator takes (room for the counts, a facet's values, the centre of
// gravity, the text of a refused count), and the outline tables. Not for
// other modules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

inline constexpr std::string_view TEXTE_MEMOIRE = "allocation impossible : memoire insuffisante";

// The caller's fixed-length text: `texte`, cut or blank-padded.
void LOC_MESSAGE(std::span<char> message, std::string_view texte);
// A refused allocation: the status and the allocator's text.
void LOC_MANQUE(int& ier, std::span<char> message);
// The start and end of entry k of cell i as the cell runs along it.
void LOC_EXTREMITES(const FEU_MAILLAGE_TYPE& m, std::int32_t i, int k, std::int32_t& debut, std::int32_t& fin);
// One facet's values.
void LOC_FACETTE(FEU_MAILLAGE_TYPE& m, std::int32_t f, double longueur, double l1, double l3, std::int32_t gauche,
                 std::int32_t code, std::int32_t droite, std::int32_t p1, std::int32_t p2);
// Room for the counts just stored, 4 facets per cell: the generators' five
// growths, in order; false at the first refused.
bool LOC_PLACE(FEU_MAILLAGE_TYPE& m, int& ier, std::span<char> message);
// CDG from the neutral-fibre query with the one-value modulus list.
void LOC_FIXER_CDG(FEU_MAILLAGE_TYPE& m, int& ier, std::span<char> message);
// What the console says of a grid refused for its counts (-1: a size or the
// step not finite and positive, or a count beyond the limit).
std::string LOC_TEXTE_NB_MAILLES(std::int64_t ny, std::int64_t nz);

// Point i (from 1) of a table of `lignes` rows.
struct Table {
  std::span<const double> v;
  int lignes;
  std::int32_t n() const { return std::int32_t(v.size() / std::size_t(lignes)); }
  double y(std::int32_t i) const { return v[std::size_t(lignes) * std::size_t(i - 1)]; }
  double z(std::int32_t i) const { return v[std::size_t(lignes) * std::size_t(i - 1) + 1]; }
  double c(int r, std::int32_t i) const { return v[std::size_t(lignes) * std::size_t(i - 1) + std::size_t(r - 1)]; }
  std::int32_t pred(std::int32_t i) const { return i == 1 ? n() : i - 1; }
  std::int32_t succ(std::int32_t i) const { return i == n() ? 1 : i + 1; }
};

}  // namespace FEU_MAILLAGE_MOD
