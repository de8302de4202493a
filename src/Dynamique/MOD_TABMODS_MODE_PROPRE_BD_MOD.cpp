// MOD_TABMODS_MODE_PROPRE_BD_MOD: the mode table (see the header).
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <span>
#include <utility>
#include <vector>
#include <string_view>

#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MOD_TABMODS_MODE_PROPRE_BD_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
namespace VP = VP_RESULTATS_PROPRES_MOD;

constexpr std::string_view NOM_MODES = "+MOD0";
constexpr std::int32_t REELS_MODE = 35;  // a mode's values ahead of its shapes
constexpr std::int64_t MOTS_MODE = 2 * REELS_MODE + 5;


std::span<double> MOD_SIX(std::array<double, 6>& v) { return v; }

// The mode block of one record, the same walk in both directions; the
// extents are read before the arrays they size. The bar shape's extents go
// first, third, second, and each bar's slice (components x points) is one
// transfer.
// The mode's REELS_MODE values, ahead of its shapes.
void MOD_DECRIRE_VALEURS(MODE_STR& m, ENR::Transferts& t) {
  t.reel(m.PERIODE).reel(m.ALPHA).reels(MOD_SIX(m.ALPHAK)).reel(m.PSI_M_PSI).reels(MOD_SIX(m.PSI_M_PSIK));
  t.reel(m.TAUX_PART).reel(m.CUMUL_TAUX_PART).reels(MOD_SIX(m.TAUX_PARTK)).reels(MOD_SIX(m.CUMUL_TAUX_PARTK));
  t.reels(MOD_SIX(m.CUMUL_MASSEK));
}

// The node shape (its extents, then its values).
void MOD_DECRIRE_FORME_NOEUDS(MODE_STR& m, ENR::Transferts& t) {
  Tableau vide;
  Tableau& n = t.lecture() ? m.TAB_DEPLA_N.emplace() : (m.TAB_DEPLA_N ? *m.TAB_DEPLA_N : vide);
  VP::VP_DECRIRE_TABLEAU(n, t);
}

void MOD_DECRIRE_MODE(MODE_STR& m, ENR::Transferts& t) {
  MOD_DECRIRE_VALEURS(m, t);
  if (!t) return;
  MOD_DECRIRE_FORME_NOEUDS(m, t);
  if (!t) return;

  Tableau videb;
  Tableau& b = t.lecture() ? m.TAB_DEPLA_B.emplace() : (m.TAB_DEPLA_B ? *m.TAB_DEPLA_B : videb);
  std::int32_t b1 = b.n1, b3 = b.n3, b2 = b.n2;
  if (!t.entier(b1).entier(b3).entier(b2).bornes({b1, b2, b3}, 2)) return;
  if (t.lecture()) b.dimensionner(b1, b2, b3);
  // The slices (j, :, :) one after the other, component fastest, then point:
  // gathered into one run of reals, moved in long transfers.
  const std::size_t e1 = std::size_t(b.n1), e2 = std::size_t(b.n2), e3 = std::size_t(b.n3);
  std::vector<double> suite(e1 * e2 * e3);
  auto parcourir = [&](auto&& f) {
    std::size_t k = 0;
    for (std::size_t j = 0; j < e1; ++j)
      for (std::size_t p = 0; p < e3; ++p)
        for (std::size_t c = 0; c < e2; ++c) f(suite[k++], b.v[j + e1 * (c + e2 * p)]);
  };
  if (!t.lecture()) parcourir([](double& s, double v) { s = v; });
  constexpr std::size_t RUN = std::size_t(1) << 26;
  for (std::size_t d = 0; d < suite.size() && t; d += RUN)
    t.reels(std::span<double>(suite).subspan(d, std::min(RUN, suite.size() - d)));
  if (t && t.lecture()) parcourir([](const double& s, double& v) { v = s; });
}

// The head of the table: its counts, total mass and flags, then the count
// of bars listed (`nb`). A mode is at least its 35 reals and its five
// extents: no record holds more modes (nor bars) than its words allow.
bool MOD_DECRIRE_TETE(EnteteTabmods& tab, std::int32_t& nb, ENR::Transferts& t) {
  std::int32_t nb_mode = tab.NB_MODE, nb_max = tab.NB_MODE_MAX;
  t.compte(nb_mode, MOTS_MODE).compte(nb_max, MOTS_MODE).reel(tab.MASSE_TOT);
  t.logique(tab.OK_SORTIE_FREQUENCE).logique(tab.OK_SORTIE_DEPLACT).compte(nb, 1);
  if (!t) return false;
  if (t.lecture()) {
    tab.NB_MODE = std::max(nb_mode, 0);
    tab.NB_MODE_MAX = nb_max;
  }
  return true;
}

// Reading: passes over n reals (n >= 0), in runs the engine counts in 32 bits.
void MOD_SAUTER_REELS(ENR::Transferts& t, std::int64_t n) {
  constexpr std::int64_t RUN = std::int64_t(1) << 30;
  for (; n > 0 && t; n -= RUN) t.sauter(VLD_COM_MOD::TYPE_REEL_D, std::int32_t(std::min(n, RUN)));
}

// Reading: passes over one mode without reading its values, its extents
// bounded as the full walk bounds them.
void MOD_SAUTER_MODE(ENR::Transferts& t) {
  MOD_SAUTER_REELS(t, REELS_MODE);
  std::int32_t n1 = 0, n2 = 0;
  if (!t.entier(n1).entier(n2).bornes({n1, n2}, 2)) return;
  MOD_SAUTER_REELS(t, std::int64_t(std::max(n1, 0)) * std::max(n2, 0));
  std::int32_t b1 = 0, b3 = 0, b2 = 0;
  if (!t.entier(b1).entier(b3).entier(b2).bornes({b1, b2, b3}, 2)) return;
  MOD_SAUTER_REELS(t, std::int64_t(std::max(b1, 0)) * std::max(b2, 0) * std::max(b3, 0));
}

// Reading: the table's walk with every value passed over, its counts and
// extents read and bounded as the full walk bounds them.
void MOD_PARCOURIR_SANS_VALEURS(EnteteTabmods& tete, std::int32_t& nb, ENR::Transferts& t) {
  if (!MOD_DECRIRE_TETE(tete, nb, t) || !t.sauter(VLD_COM_MOD::TYPE_ENTIER, std::max(nb, 0))) return;
  for (int k = 0; k < tete.NB_MODE && t; ++k) MOD_SAUTER_MODE(t);
  std::int32_t r = 0, reserve = 0, c = 0;
  if (!t.entier(r).entier(reserve).entier(c).bornes({r, c}, 2)) return;
  if (r > 0) MOD_SAUTER_REELS(t, std::int64_t(r) * std::max(c, 0));
}

// The table: its head, the bars listed, each mode, then the bars' abscissae
// row by row.
void MOD_DECRIRE(TABMODS_STR& tab, ENR::Transferts& t) {
  std::int32_t nb = std::int32_t(tab.TAB_NUM_BAR_RESU.size());
  if (!MOD_DECRIRE_TETE(tab, nb, t)) return;
  if (t.lecture()) {
    tab.TAB_NUM_BAR_RESU.assign(std::size_t(std::max(nb, 0)), 0);
    tab.MODES.assign(std::size_t(tab.NB_MODE), MODE_STR{});
  }
  t.entiers(tab.TAB_NUM_BAR_RESU);
  for (int k = 0; k < tab.NB_MODE && t; ++k) MOD_DECRIRE_MODE(tab.MODES[std::size_t(k)], t);

  Tableau xs = tab.TAB_XS_BAR ? *tab.TAB_XS_BAR : Tableau{};
  std::int32_t reserve = 0;
  VP::VP_DECRIRE_ABSCISSES(xs, reserve, t);
  if (t && t.lecture() && !xs.v.empty()) tab.TAB_XS_BAR = std::move(xs);
}

void MOD_COPIER(const MODE_STR& s, MODE_STR& d) {
  std::optional<Tableau> n = d.TAB_DEPLA_N, b = d.TAB_DEPLA_B;
  d = s;
  if (!s.TAB_DEPLA_N) d.TAB_DEPLA_N = std::move(n);
  if (!s.TAB_DEPLA_B) d.TAB_DEPLA_B = std::move(b);
}

template <class Src, class Dst>
void MOD_COPIER_N(const Src& s, Dst& d) {
  const std::size_t n = std::min<std::size_t>(s.size(), 6);
  std::copy_n(s.begin(), n, d.begin());
}

}  // namespace

bool MOD_TABMODS_BARRE_SANS_FORME(const Tableau& b, int i) {
  return i >= 1 && i <= b.n1 && b.n2 >= 1 && b.n3 >= 1 && std::isnan(b(i, 1, 1));
}

void MOD_TABMODS_ECRIRE_EN_BD(const TABMODS_STR& table, int& ier) {
  // The writer only reads the table; the walk takes it by reference.
  auto& t = const_cast<TABMODS_STR&>(table);
  ier = VP::VP_ECRIRE_EN_BD(NOM_MODES, [&](ENR::Transferts& tr) { MOD_DECRIRE(t, tr); });
}

namespace {
// Reads "+MOD0" with `lire` when key 1 is stored; existe false when the read
// fails (status 2).
void MOD_LIRE_SI_PRESENT(bool& existe, int& ier, ENR::Description lire) {
  ier = VP::VP_LIRE_EN_BD(NOM_MODES, lire, existe);
  if (ier != MOD_OK) existe = false;
}
}  // namespace

void MOD_TABMODS_LIRE_EN_BD(TABMODS_STR& table, bool& existe, int& ier) {
  MOD_TABMODS_VIDER(table);
  MOD_LIRE_SI_PRESENT(existe, ier, [&](ENR::Transferts& t) { MOD_DECRIRE(table, t); });
  if (ier != MOD_OK) MOD_TABMODS_VIDER(table);  // nothing half read stays
}

void MOD_TABMODS_LIRE_ENTETE_EN_BD(EnteteTabmods& entete, bool& existe, int& ier) {
  entete = EnteteTabmods{};
  EnteteTabmods lu;
  MOD_LIRE_SI_PRESENT(existe, ier, [&](ENR::Transferts& t) {
    std::int32_t nb = 0;
    MOD_DECRIRE_TETE(lu, nb, t);
  });
  if (existe) entete = lu;
}

void MOD_TABMODS_LIRE_MODE_EN_BD(int i, bool forme_si_sortie, EnteteTabmods& entete, MODE_STR& mode, bool& existe,
                                 int& ier) {
  entete = EnteteTabmods{};
  mode = MODE_STR{};
  EnteteTabmods lu;
  MODE_STR m;
  MOD_LIRE_SI_PRESENT(existe, ier, [&](ENR::Transferts& t) {
    std::int32_t nb = 0;
    if (!MOD_DECRIRE_TETE(lu, nb, t) || i < 1 || i > lu.NB_MODE) return;
    if (!t.sauter(VLD_COM_MOD::TYPE_ENTIER, std::max(nb, 0))) return;
    for (int k = 1; k < i && t; ++k) MOD_SAUTER_MODE(t);
    if (!t) return;
    MOD_DECRIRE_VALEURS(m, t);
    if (t && forme_si_sortie && lu.OK_SORTIE_DEPLACT) MOD_DECRIRE_FORME_NOEUDS(m, t);
  });
  if (!existe) return;
  entete = lu;
  mode = std::move(m);
}

void MOD_TABMODS_FIXER_SORTIE_EN_BD(std::optional<bool> frequence, std::optional<bool> deplact, bool& existe,
                                    int& ier) {
  EnteteTabmods tete;
  std::int32_t nb = 0;
  MOD_LIRE_SI_PRESENT(existe, ier, [&](ENR::Transferts& t) { MOD_PARCOURIR_SANS_VALEURS(tete, nb, t); });
  if (!existe || ier != MOD_OK) return;
  MOD_TABMODS_FIXER_SORTIE(tete, frequence, deplact);
  // The head as the full rewrite of the table read back would store it.
  nb = std::max(nb, 0);
  ier = VP::VP_MODIFIER_DEBUT_EN_BD(NOM_MODES, [&](ENR::Transferts& t) { MOD_DECRIRE_TETE(tete, nb, t); });
}

void MOD_TABMODS_RECHERCHE_EN_BD(bool& existe, int& nb_mode, int& ier) {
  std::int32_t n = 0;
  MOD_LIRE_SI_PRESENT(existe, ier, [&](ENR::Transferts& t) { t.entier(n); });
  if (existe) nb_mode = n;
}

void MOD_TABMODS_VIDER(TABMODS_STR& table) {
  const int nb_max = table.NB_MODE_MAX;
  table = TABMODS_STR{};
  table.NB_MODE_MAX = nb_max;
}

namespace {
// Appends `mode` (copied or moved in) as record NB_MODE + 1.
template <class Mode>
void MOD_AJOUTER(TABMODS_STR& table, Mode&& mode, bool& ok) {
  ok = true;
  try {
    // Room grows by 25 records, so that appending mode after mode does not
    // copy the table each time.
    if (table.MODES.capacity() <= table.MODES.size()) table.MODES.reserve(table.MODES.size() + 25);
    table.MODES.push_back(std::forward<Mode>(mode));
  } catch (const std::bad_alloc&) {
    ok = false;
    return;
  }
  table.NB_MODE = int(table.MODES.size());
}
}  // namespace

void MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(TABMODS_STR& table, const MODE_STR& mode, bool& ok) {
  MOD_AJOUTER(table, mode, ok);
}

void MOD_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(TABMODS_STR& table, MODE_STR&& mode, bool& ok) {
  MOD_AJOUTER(table, std::move(mode), ok);
}

void MOD_TABMODS_MODIFIER_MODE_STR_AU_TABMODS(TABMODS_STR& table, const MODE_STR& mode, int indice) {
  if (indice < 1 || indice > int(table.MODES.size())) return;
  MOD_COPIER(mode, table.MODES[std::size_t(indice - 1)]);
}

void MOD_TABMODS_FIXER_SORTIE(EnteteTabmods& t, std::optional<bool> frequence, std::optional<bool> deplact) {
  if (frequence) t.OK_SORTIE_FREQUENCE = *frequence;
  if (deplact) t.OK_SORTIE_DEPLACT = *deplact;
}

void MOD_TABMODS_LIRE_MODE_STR(const TABMODS_STR& t, int i, MODE_STR& mode) {
  mode = MODE_STR{};
  if (i < 1 || i > t.NB_MODE || i > int(t.MODES.size())) return;
  mode = t.MODES[std::size_t(i - 1)];
  if (!mode.TAB_DEPLA_N) mode.TAB_DEPLA_N.emplace().dimensionner(0, 0);
  if (!mode.TAB_DEPLA_B) mode.TAB_DEPLA_B.emplace().dimensionner(0, 0, 0);
}

void MOD_TABMODS_LIRE_PARAM_MODE(const MODE_STR& r, const ParamMode& s) {
  if (s.PERIODE) *s.PERIODE = r.PERIODE;
  if (s.ALPHA) *s.ALPHA = r.ALPHA;
  MOD_COPIER_N(std::span<const double>(r.ALPHAK.data(), s.ALPHAK.size()), s.ALPHAK);
  if (s.PSI_M_PSI) *s.PSI_M_PSI = r.PSI_M_PSI;
  MOD_COPIER_N(std::span<const double>(r.PSI_M_PSIK.data(), s.PSI_M_PSIK.size()), s.PSI_M_PSIK);
  if (s.TAUX_PART) *s.TAUX_PART = r.TAUX_PART;
  if (s.CUMUL_TAUX_PART) *s.CUMUL_TAUX_PART = r.CUMUL_TAUX_PART;
  MOD_COPIER_N(std::span<const double>(r.TAUX_PARTK.data(), s.TAUX_PARTK.size()), s.TAUX_PARTK);
  MOD_COPIER_N(std::span<const double>(r.CUMUL_TAUX_PARTK.data(), s.CUMUL_TAUX_PARTK.size()), s.CUMUL_TAUX_PARTK);
  MOD_COPIER_N(std::span<const double>(r.CUMUL_MASSEK.data(), s.CUMUL_MASSEK.size()), s.CUMUL_MASSEK);
}

void MOD_TABMODS_FIXER_MODE_STR(MODE_STR& r, const FixerMode& e) {
  if (e.PERIODE) r.PERIODE = *e.PERIODE;
  if (e.ALPHA) r.ALPHA = *e.ALPHA;
  MOD_COPIER_N(e.ALPHAK, r.ALPHAK);
  if (e.PSI_M_PSI) r.PSI_M_PSI = *e.PSI_M_PSI;
  MOD_COPIER_N(e.PSI_M_PSIK, r.PSI_M_PSIK);
  if (e.TAUX_PART) r.TAUX_PART = *e.TAUX_PART;
  if (e.CUMUL_TAUX_PART) r.CUMUL_TAUX_PART = *e.CUMUL_TAUX_PART;
  MOD_COPIER_N(e.TAUX_PARTK, r.TAUX_PARTK);
  MOD_COPIER_N(e.CUMUL_TAUX_PARTK, r.CUMUL_TAUX_PARTK);
  MOD_COPIER_N(e.CUMUL_MASSEK, r.CUMUL_MASSEK);
  if (e.TAB_DEPLA_N) r.TAB_DEPLA_N = *e.TAB_DEPLA_N;
  if (e.TAB_DEPLA_B) r.TAB_DEPLA_B = *e.TAB_DEPLA_B;
}

double MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(const MODE_STR& r, std::optional<int> direction) {
  if (!direction) return r.PSI_M_PSI * r.ALPHA * r.ALPHA;
  const int d = *direction;
  if (d < 1 || d > 6) return 0.0;
  const double a = r.ALPHAK[std::size_t(d - 1)];
  return r.PSI_M_PSIK[std::size_t(d - 1)] * a * a;
}

double MOD_TABMODS_MASSE_MODALE_GEN(const TABMODS_STR& t, int i) {
  if (i < 1 || i > t.NB_MODE) return 0.0;
  return MOD_TABMODS_MASSE_MODALE_GEN_MOD_STR(t.MODES[std::size_t(i - 1)]);
}

void MOD_TABMODS_FIXER_TAB_XS_BAR(TABMODS_STR& t, const Tableau& xs) { t.TAB_XS_BAR = xs; }

void MOD_TABMODS_LIRE_TAB_XS_BAR(const TABMODS_STR& t, int& lignes, int& colonnes, Tableau* xs) {
  lignes = t.TAB_XS_BAR ? t.TAB_XS_BAR->n1 : 0;
  colonnes = t.TAB_XS_BAR ? t.TAB_XS_BAR->n2 : 0;
  if (xs != nullptr && t.TAB_XS_BAR) VP::VP_COPIER_FORME(*t.TAB_XS_BAR, *xs);
}

void MOD_TABMODS_FIXER_TAB_NUM_BAR_RESU(TABMODS_STR& t, std::span<const std::int32_t> barres) {
  t.TAB_NUM_BAR_RESU.assign(barres.begin(), barres.end());
}

namespace {
// Copies the values of `s` into the same positions of `a`; nothing when s
// holds no value.
void MOD_COPIER_FORME(const std::optional<Tableau>& s, Tableau& a) {
  if (s) VP::VP_COPIER_FORME(*s, a);
}
}  // namespace

void MOD_TABMODS_LIRE_TAB_DEPLA_N_MODE(const TABMODS_STR& t, int i, Tableau& a) {
  if (i < 1 || i > t.NB_MODE) return;
  MOD_COPIER_FORME(t.MODES[std::size_t(i - 1)].TAB_DEPLA_N, a);
}

void MOD_TABMODS_LIRE_TAB_DEPLA_B_MODE(const TABMODS_STR& t, int i, Tableau& a) {
  if (i < 1 || i > t.NB_MODE) return;
  MOD_COPIER_FORME(t.MODES[std::size_t(i - 1)].TAB_DEPLA_B, a);
}

void MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(const TABMODS_STR& t, int i, std::span<double> v) {
  std::fill(v.begin(), v.end(), 0.0);
  if (i < 1 || i > t.NB_MODE) return;
  MOD_TABMODS_LIRE_VDEPLAN_MODE(t.MODES[std::size_t(i - 1)], v);
}

void MOD_TABMODS_LIRE_VDEPLAN_MODE(const MODE_STR& r, std::span<double> v) {
  std::fill(v.begin(), v.end(), 0.0);
  if (r.TAB_DEPLA_N) VP::VP_VECTEUR_FORME(*r.TAB_DEPLA_N, v);
}

}  // namespace MOD_TABMODS_MODE_PROPRE_BD_MOD
