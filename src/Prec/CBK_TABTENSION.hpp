// CBK_TABTENSION: creation of a tension-state table from the stored cables,
// and the loading of the stored tension tables of the tensioned cables.
#pragma once

#include <cstdint>

#include "Prec/CB0_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"

// One entry (number, every other field 0) per cable stored in "+cab", in
// increasing number; NB_CABLES_CB0 becomes their count. The table passed in
// is empty. Status 1 when an entry cannot be appended, else 0.
void CBK_TABTENSION_CREATION(CB0_MOD::CB0_TABLE& t, int& ier);

// For each tensioned entry 1..NB_CABLES_CB0 whose table states say stored,
// reads its CB1 (selector 1 or 4), CB2 (2 or 4), CB3 (3 or 4) for the case and
// kind into the caller's records. Status 1 a promised table is not stored,
// 3 a table has not the expected point count, or a reader's status.
void CBK_TABTENSION_LECT_MISEMEMVIVE(int selecteur, std::int32_t cas, int type, const CB0_MOD::CB0_TABLE& t,
                                     CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, int& ier);
