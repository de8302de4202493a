// DZZ_INSTALLER_MOD: the buckling folder's entries (see the header).
#include "DZ_Critique/DZZ_INSTALLER_MOD.hpp"

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"

namespace DZZ_INSTALLER_MOD {

namespace {

namespace V = BD_VOISINS_RESULTATS_MOD;
namespace DZZ = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;

// The stored modes as the extraction reads them.
void LOC_LIRE_MODES(V::TableModesCritiques& t, bool& present, int& ier) {
  DZZ::TABMODS table;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(table, present, ier);
  t.modes.clear();
  if (!present || ier != 0) return;
  for (const DZZ::MODE_STR& m : table.MODES) {
    V::ModeCritique c;
    c.facteur = m.NC;
    c.depla.dimensionner(m.TAB_DEPLA_N.n1, m.TAB_DEPLA_N.n2);
    c.depla.v = m.TAB_DEPLA_N.v;  // the same layout: by columns
    t.modes.push_back(std::move(c));
  }
}

}  // namespace

void DZZ_INSTALLER_SERVICES() { V::VOISINS().DZZ_TABMODS_LIRE_EN_BD.installer(LOC_LIRE_MODES); }

}  // namespace DZZ_INSTALLER_MOD
