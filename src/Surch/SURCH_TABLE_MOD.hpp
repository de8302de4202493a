// SURCH_TABLE_MOD: the growable tables of the moving-load records.
//
// The deck's zones and distributions, the axles of convoys and trucks and the
// couples of the distributed loads are tables held with a capacity (the size
// of the vector) above their count: the first addition makes room for one
// block, an addition that finds the table full adds one block, the spare
// entries being fresh values. An addition that cannot get the memory leaves
// the table as it was and says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace SURCH_TABLE_MOD {

// Room for entry nb + 1 of a table holding nb entries; false when memory runs short.
template <class T>
bool SURCH_TABLE_PLACE(std::vector<T>& table, std::int32_t nb, std::size_t bloc = 10) {
  if (nb >= 0 && std::size_t(nb) < table.size()) return true;
  try {
    table.resize(table.size() + bloc);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Appends `v` as entry nb + 1 and counts it; false (nothing changed) when
// memory runs short.
template <class T>
bool SURCH_TABLE_AJOUTER(std::vector<T>& table, std::int32_t& nb, const T& v, std::size_t bloc = 10) {
  if (!SURCH_TABLE_PLACE(table, nb, bloc)) return false;
  try {
    table[std::size_t(nb)] = v;
  } catch (const std::bad_alloc&) {
    return false;
  }
  ++nb;
  return true;
}

}  // namespace SURCH_TABLE_MOD
