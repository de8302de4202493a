// DZZ_TABMODS_MODE_CRITIQUE_BD_MOD: the buckling mode table (see the header).
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <new>

#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace DZZ_TABMODS_MODE_CRITIQUE_BD_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
namespace VP = VP_RESULTATS_PROPRES_MOD;

constexpr std::string_view NOM_DZZ = "+DZZ0";

// Words of the least stored mode: five reals, two counts for each of two tables.
constexpr std::int64_t MOTS_MODE = 2 * 5 + 4;

// The whole stored sequence, in both directions: the counts and flags, the
// bars listed, each mode (five reals and its two node tables), then the
// bars' abscissae row by row. A mode is at least its five reals and the two
// counts of each of its two tables: no record holds more modes (nor bars)
// than its words allow.
void DZZ_DECRIRE(TABMODS& t, ENR::Transferts& tr) {
  std::int32_t nb = DZZ_TABMODS_NB_MODE(t), r = std::int32_t(t.TAB_NUM_BAR_RESU.size());
  tr.compte(nb, MOTS_MODE).compte(t.NB_MODE_MAX, MOTS_MODE).reel(t.RIGIDITE_TOT);
  tr.logique(t.OK_SORTIE_FREQUENCE).logique(t.OK_SORTIE_DEPLACT).logique(t.OK_N_TRACTION).compte(r, 1);
  if (!tr) return;
  if (tr.lecture()) {
    t.TAB_NUM_BAR_RESU.assign(std::size_t(std::max(r, 0)), 0);
    t.MODES.assign(std::size_t(std::max(nb, 0)), MODE_STR{});
  }
  tr.entiers(t.TAB_NUM_BAR_RESU);
  std::int32_t reserve = 0;
  for (MODE_STR& m : t.MODES) {
    if (!tr.reel(m.NC).reel(m.ALPHA).reel(m.MPHI).reel(m.TAUX_PART).reel(m.CUMUL_TAUX_PART)) return;
    VP::VP_DECRIRE_TABLEAU(m.TAB_DEPLA_N, tr);
    if (!tr.lecture() && m.TAB_DEPLA_N_GD_SD.v.empty()) m.TAB_DEPLA_N_GD_SD.dimensionner(1, 1);
    VP::VP_DECRIRE_TABLEAU(m.TAB_DEPLA_N_GD_SD, tr);
    reserve = m.TAB_DEPLA_N_GD_SD.n2;
  }
  VP::VP_DECRIRE_ABSCISSES(t.TAB_XS_BAR, reserve, tr);
}

}  // namespace

void DZZ_TABMODS_ECRIRE_EN_BD(TABMODS& t, int& code) {
  code = VP::VP_ECRIRE_EN_BD(NOM_DZZ, [&](ENR::Transferts& tr) { DZZ_DECRIRE(t, tr); });
}

void DZZ_TABMODS_LIRE_EN_BD(TABMODS& t, bool& present, int& code) {
  const std::int32_t max = t.NB_MODE_MAX;
  code = VP::VP_LIRE_EN_BD(NOM_DZZ, [&](ENR::Transferts& tr) {
    DZZ_TABMODS_VIDER(t);
    DZZ_DECRIRE(t, tr);
  }, present);
  if (code == DZZ_OK) return;
  DZZ_TABMODS_VIDER(t);  // nothing half read stays, the maximum as it was
  t.NB_MODE_MAX = max;
}

void DZZ_TABMODS_RECHERCHE_EN_BD(bool& present, std::int32_t& nb_mode, int& code) {
  code = VP::VP_LIRE_EN_BD(NOM_DZZ, [&](ENR::Transferts& tr) { tr.entier(nb_mode); }, present);
}

void DZZ_TABMODS_VIDER(TABMODS& t) {
  const std::int32_t max = t.NB_MODE_MAX;
  t = TABMODS{};
  t.NB_MODE_MAX = max;
}

void DZZ_MODS_VIDER(MODE_STR& m) { m = MODE_STR{}; }

void DZZ_TABMODS_LIRE_MODE_STR(const TABMODS& t, int i, MODE_STR& m) {
  if (i >= 1 && i <= DZZ_TABMODS_NB_MODE(t))
    m = t.MODES[std::size_t(i - 1)];
  else
    m = MODE_STR{};
}

void DZZ_TABMODS_LIRE_TAB_VDEPLA_MODE(const TABMODS& t, int i, std::span<double> v) {
  if (i >= 1 && i <= DZZ_TABMODS_NB_MODE(t)) VP::VP_VECTEUR_FORME(t.MODES[std::size_t(i - 1)].TAB_DEPLA_N, v);
}

void DZZ_TABMODS_LIRE_DEPLA_MODE(const MODE_STR& m, Tableau& table) {
  // A table shaped by a later model copies only what both hold.
  VP::VP_COPIER_FORME(m.TAB_DEPLA_N, table);
}

void DZZ_TABMODS_LIRE_TAB_DEPLA_MODE(const TABMODS& t, int i, Tableau& table) {
  MODE_STR m;
  DZZ_TABMODS_LIRE_MODE_STR(t, i, m);
  DZZ_TABMODS_LIRE_DEPLA_MODE(m, table);
}

void DZZ_TABMODS_LIRE_TAB_XS_BAR(const TABMODS& t, std::int32_t* nb_lignes, std::int32_t* nb_colonnes, Tableau* tab) {
  if (nb_lignes != nullptr) *nb_lignes = t.TAB_XS_BAR.n1;
  if (nb_colonnes != nullptr) *nb_colonnes = t.TAB_XS_BAR.n2;
  if (tab != nullptr) VP::VP_COPIER_FORME(t.TAB_XS_BAR, *tab);
}

void DZZ_TABMODS_LIRE_DEPLA_BARRES(const TABMODS& t, int i, Tableau& TAB_DEPLA_B, std::int32_t& barre, int& code,
                                   VUES::VueK KB, VUES::VueV WB) {
  // The activation reads the bars' materials from the database itself.
  code = 0;
  CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(false, WB, KB, code);
  if (code != 0) return;
  // Every mode has the shape of mode 1.
  MODE_STR m;
  DZZ_TABMODS_LIRE_MODE_STR(t, 1, m);
  Tableau noeuds;
  noeuds.dimensionner(m.TAB_DEPLA_N.n1, m.TAB_DEPLA_N.n2);
  DZZ_TABMODS_LIRE_MODE_STR(t, i, m);
  DZZ_TABMODS_LIRE_DEPLA_MODE(m, noeuds);
  std::fill(TAB_DEPLA_B.v.begin(), TAB_DEPLA_B.v.end(), 0.0);
  const std::int32_t nb_barres = std::min(MDL_MODELE_MOD::MDL_NB_BAR, TAB_DEPLA_B.n1);
  for (std::int32_t b = 1; b <= nb_barres; ++b) {
    // A bar whose state cannot be read is left 0 like an inactive one; the
    // operation goes on with the others.
    bool actif = false;
    int e = 0;
    QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_ETAT_ACTIVATION(b, actif, e, KB);
    if (e != 0 || !actif) continue;
    std::array<int, 2> jt{};
    QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_LIRE_NOEUDS(b, jt, e, KB);
    if (e != 0) {
      barre = QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_NUMERO(b);
      code = e;
      return;
    }
    for (int c = 1; c <= TAB_DEPLA_B.n2; ++c)
      for (int k = 1; k <= std::min(2, TAB_DEPLA_B.n3); ++k) {
        const int n = jt[std::size_t(k - 1)];
        // A node outside the mode's table (a structure changed since the
        // run) reads 0.
        TAB_DEPLA_B(b, c, k) = n >= 1 && n <= noeuds.n1 && c <= noeuds.n2 ? noeuds(n, c) : 0.0;
      }
  }
}

bool DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(TABMODS& t, const MODE_STR& m) {
  try {
    t.MODES.push_back(m);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void DZZ_TABMODS_MODIFIER_MODE_STR_AU_TABMODS(TABMODS& t, const MODE_STR& m, int i) {
  if (i >= 1 && i <= DZZ_TABMODS_NB_MODE(t)) t.MODES[std::size_t(i - 1)] = m;
}

void DZZ_TABMODS_ECRIRE_INITIAL(std::int32_t nb_mode_max, bool ok_n_traction, int& code) {
  TABMODS t;
  t.NB_MODE_MAX = nb_mode_max < 0 ? 1 : nb_mode_max;
  t.OK_N_TRACTION = ok_n_traction;
  DZZ_TABMODS_ECRIRE_EN_BD(t, code);
}

}  // namespace DZZ_TABMODS_MODE_CRITIQUE_BD_MOD
