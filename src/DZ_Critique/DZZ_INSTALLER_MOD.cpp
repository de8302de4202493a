// DZZ_INSTALLER_MOD: the buckling folder's entries (see the header).
#include "DZ_Critique/DZZ_INSTALLER_MOD.hpp"

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "DZ_Critique/DZL_RESU_LISTE_MODE_CRITIQUE_MOD.hpp"
#include "DZ_Critique/DZZ_PARAM_CRITIQUE_MOD.hpp"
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
  t.sortie_frequence = table.OK_SORTIE_FREQUENCE;
  t.sortie_deplacement = table.OK_SORTIE_DEPLACT;
  for (const DZZ::MODE_STR& m : table.MODES) {
    V::ModeCritique c;
    c.facteur = m.NC;
    c.depla = m.TAB_DEPLA_N;
    t.modes.push_back(std::move(c));
  }
}

// The listing command's output flags: read, set, written back.
void LOC_FIXER_SORTIE(int frequence, int deplacement, int& ier) {
  DZZ::TABMODS table;
  bool present = false;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(table, present, ier);
  if (ier != 0 || !present) return;
  if (frequence != 0) table.OK_SORTIE_FREQUENCE = true;
  if (deplacement != 0) table.OK_SORTIE_DEPLACT = true;
  DZZ::DZZ_TABMODS_ECRIRE_EN_BD(table, ier);
}

}  // namespace

void DZZ_INSTALLER_SERVICES() {
  auto& v = V::VOISINS();
  v.DZZ_TABMODS_LIRE_EN_BD.installer(LOC_LIRE_MODES);
  v.DZZ_TABMODS_FIXER_SORTIE.installer(LOC_FIXER_SORTIE);
  v.DZL_RESU_LISTE_MODE_CRITIQUE.installer(DZL_RESU_LISTE_MODE_CRITIQUE_MOD::DZL_RESU_LISTE_MODE_CRITIQUE);
  DZZ_PARAM_CRITIQUE_MOD::DZZ_INSTALLER_RANGEE();
}

}  // namespace DZZ_INSTALLER_MOD
