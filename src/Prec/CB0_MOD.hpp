// CB0_MOD: the cable tension-state table (one entry per cable of the
// structure) and its storage under "+++++++Cb0".
//
// The table is created from the stored cables at the start of a phasing
// (CBK_TABTENSION_CREATION), read and updated entry by entry by the
// tensioning and loss computations, the phasing's state tables, the fire
// analysis and the listings, and saved and restored with the structure.
// Users walk entries 1 to NB_CABLES_CB0.
//
// Storage: sub-entity 1 of "+++++++Cb0": NB_CAB, NB_PT_CAB_MAX, then per
// entry NUM_CABLE, ETAT_TENSION, RAPPORT_PERTES, OK_INJECTE, NB_PT_TAB,
// NUM_DISPO_PREC and the three ETAT_TAB as one array.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace CB0_MOD {

inline constexpr std::size_t CB0_BLOC = 20;

struct CB0_CABLE {
  std::int32_t NUM_CABLE = 0;
  std::int32_t ETAT_TENSION = 0;  // 0 not tensioned, 1 tables built, 2 losses computed
  double RAPPORT_PERTES = 0;
  std::int32_t OK_INJECTE = 0;
  std::int32_t NB_PT_TAB = 0;  // points of the CB1, CB2 and CB3 tables
  std::int32_t NUM_DISPO_PREC = 0;
  // CB1, CB2, CB3: < 0 stored under the current case's names, 0 nothing
  // stored, > 0 held in memory by its user.
  std::array<std::int32_t, 3> ETAT_TAB{};
};

struct CB0_TABLE {
  std::int32_t NB_CAB = 0;
  std::int32_t NB_PT_CAB_MAX = 0;
  std::optional<std::vector<CB0_CABLE>> TAB_CABLE;  // size = capacity
};

// The count of entries that every user walks; saved with the decoding state.
extern std::int32_t NB_CABLES_CB0;
// The principal table: emptied at start-up, stored and read with the structure.
extern CB0_TABLE CB0_PRINCIPAL;

// Optional fields of an entry (absent: nullptr), in the order of the setter.
struct ChampsCB0 {
  std::int32_t* num = nullptr;
  std::int32_t* etat = nullptr;
  double* rapport = nullptr;
  std::int32_t* injecte = nullptr;
  std::int32_t* nb_pt = nullptr;
  std::int32_t* dispo = nullptr;
  std::array<std::int32_t, 3>* etat_tab = nullptr;
};

void CB0_VIDER_CABLE_CB0(CB0_CABLE& e);
void CB0_FIXER_CABLE_CB0(CB0_CABLE& e, const ChampsCB0& c);
void CB0_LIRE_CHAMP_CABLE_CB0(const CB0_CABLE& e, const ChampsCB0& c);

void CB0_AJOUTER_CAB_CB0(CB0_TABLE& t, const CB0_CABLE& e, bool& ok);
// Copies the entry to `index` (1-based, within the table's storage; an index
// outside it changes nothing).
void CB0_COPIER_CABLE_DANS_CB0(CB0_TABLE& t, const CB0_CABLE& e, std::int32_t index);
// Status 1 when the table has no storage or the index is outside 1..NB_CAB.
void CB0_LIRE_CABLE_CB0(const CB0_TABLE& t, CB0_CABLE& e, std::int32_t index, int& ier);
std::int32_t CB0_NB_CAB(const CB0_TABLE& t);
std::int32_t CB0_NB_PT_CAB_MAX(const CB0_TABLE& t);
std::size_t CB0_CAPACITE(const CB0_TABLE& t);
// Index of the first entry of that cable number, 0 when none.
std::int32_t CB0_NUMINT_CABLE_CB0(const CB0_TABLE& t, std::int32_t num);
std::int32_t CB0_NUMINTPREC_CABLE(const CB0_TABLE& t, std::int32_t num);
void CB0_LIRE_TAB_NUMCABLE_CB0(const CB0_TABLE& t, std::span<std::int32_t> nums, int& ier);
void CB0_LIRE_TAB_CABLE_CB0(const CB0_TABLE& t, std::span<CB0_CABLE> entrees, int& ier);
void CB0_VIDER_CB0(CB0_TABLE& t, int& ier);
// Statuses: writing 2 connection, sub-entity or count, 1 an entry; reading
// 2 connection, sub-entity or existence, 1 a count or an entry.
void CB0_ECRIRE_EN_BD(const CB0_TABLE& t, int& ier);
void CB0_LIRE_EN_BD(CB0_TABLE& t, bool& existe, int& ier);

}  // namespace CB0_MOD
