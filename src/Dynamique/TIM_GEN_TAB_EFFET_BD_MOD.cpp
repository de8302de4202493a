// TIM_GEN_TAB_EFFET_BD_MOD: see the header.
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "BD/BD_ECRITURE_RESULTS_CHARG2_MOD.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace TIM_GEN_TAB_EFFET_BD_MOD {

namespace ENR = VLD_ENREGISTREMENT_MOD;

namespace {

constexpr double ENV_MAX0 = -1.0e20, ENV_MIN0 = 1.0e20;
constexpr const char* NOM_ENV = "+TEF0";
constexpr const char* NOM_RESU = "+TRF0";

int TIM_STATUT(ENR::Statut s) { return s == ENR::ENR_OK ? TIM_OK : TIM_ECHEC_BD; }

// "+TEF" + the kind in 4 columns + 2 blanks + the history in 10 columns.
std::string TIM_NOM_PAS(int type_effet, std::int32_t num_histo) {
  char nom[32];
  std::snprintf(nom, sizeof nom, "+TEF%4d  %10d", type_effet, int(num_histo));
  return nom;
}

std::optional<Table3>* TIM_TABLE_DU_TYPE(TIM_GEN_T_EFFET_STR& r, int type_effet) {
  switch (type_effet) {
    case EFF_REAC: return &r.TAB_REAC;
    case EFF_DEPLA_B: return &r.TAB_DEPLA_B;
    case EFF_FORCE_B: return &r.TAB_FORCE_B;
    case EFF_CTR_B: return &r.TAB_CTR_B;
    case EFF_PRESS_B: return &r.TAB_PRESS_B;
    case EFF_CTRG_B: return &r.TAB_CTRG_B;
    case EFF_DVA: return &r.TAB_DVA;
    case EFF_FDVA: return &r.TAB_FDVA;
    case EFF_ACCEL_B: return &r.TAB_ACCEL_B;
    case EFF_VITES_B: return &r.TAB_VITES_B;
    default: return nullptr;
  }
}

bool TIM_DEUX_DIMENSIONS(int type_effet) {
  return type_effet == EFF_REAC || type_effet == EFF_DVA || type_effet == EFF_FDVA;
}

// A table of three extents: the extents, then its slices one block each.
void TIM_DECRIRE_TABLE3(Table3& a, ENR::Transferts& t) {
  std::int32_t r = a.n1, c = a.n2, s = a.n3;
  if (!t.entier(r).entier(c).entier(s).bornes({r, c, s}, 2)) return;
  if (t.lecture()) a.dimensionner(std::max(r, 0), std::max(c, 0), std::max(s, 0));
  const std::size_t bloc = std::size_t(a.n1) * std::size_t(a.n2);
  for (std::int32_t k = 0; k < a.n3 && t; ++k) t.reels(std::span<double>(a.v).subspan(std::size_t(k) * bloc, bloc));
}

// The step record of one kind: its head, its time, its table.
void TIM_DECRIRE_PAS(TIM_GEN_T_EFFET_STR& r, int type_effet, std::int32_t& num_pas, ENR::Transferts& t) {
  t.entier(num_pas).entier(r.NBMAX_PE).entiers(r.PIVOTS).texte(r.TITRE).reel(r.TEMPS);
  auto* table = TIM_TABLE_DU_TYPE(r, type_effet);
  if (!table || !t) return;
  if (t.lecture()) table->emplace();
  if (TIM_DEUX_DIMENSIONS(type_effet))
    VP_RESULTATS_PROPRES_MOD::VP_DECRIRE_TABLEAU(**table, t);
  else
    TIM_DECRIRE_TABLE3(**table, t);
}

// A pass of (rows, ends) into slot `indice` of a (rows, ends, 3) table.
int TIM_FIXER_TRANCHE(std::optional<Table3>& cible, const Table3& source, int indice) {
  if (!cible) {
    cible.emplace();
    cible->dimensionner(source.n1, source.n2, 3);
  }
  if (cible->n1 != source.n1 || cible->n2 != source.n2) return TIM_INCOHERENT;
  const std::size_t bloc = std::size_t(source.n1) * std::size_t(source.n2);
  std::copy(source.v.begin(), source.v.begin() + std::ptrdiff_t(bloc),
            cible->v.begin() + std::ptrdiff_t(bloc * std::size_t(indice - 1)));
  return TIM_OK;
}

void TIM_INITIALISER(Table3& t, std::int32_t n1, std::int32_t n2, std::int32_t n_extremes_par_groupe,
                     std::int32_t groupes) {
  t.dimensionner(std::max(n1, 0), std::max(n2, 0), n_extremes_par_groupe * groupes);
  const std::size_t bloc = std::size_t(t.n1) * std::size_t(t.n2) * std::size_t(groupes);
  std::fill(t.v.begin(), t.v.begin() + std::ptrdiff_t(bloc), ENV_MAX0);
  std::fill(t.v.begin() + std::ptrdiff_t(bloc), t.v.end(), ENV_MIN0);
}

// Folds values (rows x cols, column by column, of a table with `n1s` rows)
// into the envelope table's planes `kmax` and `kmin` (rows x cols each).
void TIM_PLIER(Table3& env, std::int32_t kmax, std::int32_t kmin, const Table3& pas, std::int32_t kpas) {
  const std::int32_t nr = std::min(env.n1, pas.n1), nc = std::min(env.n2, pas.n2);
  if (nr < 1 || nc < 1) return;
  // Column j of each plane is contiguous: walked by pointers. A NaN value
  // leaves both extremes as they are: std::max (hi < x ? x : hi) and
  // std::min (x < lo ? x : lo) keep their first argument when x is NaN, so
  // the loop needs no test and is vectorised.
  for (std::int32_t j = 1; j <= nc; ++j) {
    const std::size_t colonne = std::size_t(j - 1) + std::size_t(pas.n2) * std::size_t(kpas - 1);
    const double* x = pas.v.data() + colonne * std::size_t(pas.n1);
    double* hi = &env(1, j, kmax);
    double* lo = &env(1, j, kmin);
    for (std::int32_t i = 0; i < nr; ++i) {
      hi[i] = std::max(hi[i], x[i]);
      lo[i] = std::min(lo[i], x[i]);
    }
  }
}

// A plane of an envelope table, one block of n1 x n2 values.
void TIM_DECRIRE_PLAN(Table3& a, std::int32_t k, ENR::Transferts& t) {
  const std::size_t bloc = std::size_t(a.n1) * std::size_t(a.n2);
  t.reels(std::span<double>(a.v).subspan(bloc * std::size_t(k - 1), bloc));
}

// The envelope's stream: head, nodes (per quantity: maxima, minima),
// reactions, bar displacements (per quantity and extreme), then the six
// other bar tables (rows, points, their two extremes).
void TIM_DECRIRE_ENV(TIM_GEN_ENV_STR& e, ENR::Transferts& t) {
  t.entier(e.NB_PAS).reel(e.PAS_TEMPS).entier(e.NBMAX_PE).entiers(e.PIVOTS).texte(e.TITRE);
  std::int32_t n = e.TAB_DVA_ENV.n1;
  if (!t.entier(n).borne(n, 6)) return;
  if (t.lecture()) e.TAB_DVA_ENV.dimensionner(std::max(n, 0), 3, 2);
  {
    std::vector<double> bloc(std::size_t(e.TAB_DVA_ENV.n1) * 2);
    for (std::int32_t q = 1; q <= 3 && t; ++q) {
      const std::size_t nn = std::size_t(e.TAB_DVA_ENV.n1);
      for (std::int32_t s = 1; s <= 2; ++s)
        for (std::size_t i = 0; i < nn && !t.lecture(); ++i)
          bloc[i + nn * std::size_t(s - 1)] = e.TAB_DVA_ENV(std::int32_t(i + 1), q, s);
      t.reels(bloc);
      for (std::int32_t s = 1; s <= 2; ++s)
        for (std::size_t i = 0; i < nn && t.lecture(); ++i)
          e.TAB_DVA_ENV(std::int32_t(i + 1), q, s) = bloc[i + nn * std::size_t(s - 1)];
    }
  }
  std::int32_t s = e.TAB_REAC_ENV.n1;
  if (!t.entier(s).borne(s, 4)) return;
  if (t.lecture()) e.TAB_REAC_ENV.dimensionner(std::max(s, 0), 2);
  t.reels(e.TAB_REAC_ENV.v);
  std::int32_t r = e.TAB_DEPLA_B_DVA_ENV.n1, p = e.TAB_DEPLA_B_DVA_ENV.n2;
  if (!t.entier(r).entier(p).bornes({r, p}, 12)) return;
  if (t.lecture()) e.TAB_DEPLA_B_DVA_ENV.dimensionner(std::max(r, 0), std::max(p, 0), 6);
  for (std::int32_t q = 1; q <= 3; ++q)
    for (std::int32_t x = 1; x <= 2; ++x) TIM_DECRIRE_PLAN(e.TAB_DEPLA_B_DVA_ENV, q + 3 * (x - 1), t);
  for (Table3* b : {&e.TAB_ACCEL_B_ENV, &e.TAB_VITES_B_ENV, &e.TAB_FORCE_B_ENV, &e.TAB_CTR_B_ENV,
                    &e.TAB_PRESS_B_ENV, &e.TAB_CTRG_B_ENV}) {
    std::int32_t rb = b->n1, pb = b->n2;
    if (!t.entier(rb).entier(pb).bornes({rb, pb}, 4)) return;
    if (t.lecture()) b->dimensionner(std::max(rb, 0), std::max(pb, 0), 2);
    TIM_DECRIRE_PLAN(*b, 1, t);
    TIM_DECRIRE_PLAN(*b, 2, t);
  }
  if (t.lecture()) e.alloue = bool(t);
}

void TIM_DECRIRE_RESU(TIM_GEN_RESU_STR& r, ENR::Transferts& t) {
  for (auto&& f : r.OK_RESU) {
    bool b = f;
    t.logique(b);
    f = b;
  }
  t.table(r.TAB_NB_PE_BAR);
  std::int32_t reserve = 0;
  VP_RESULTATS_PROPRES_MOD::VP_DECRIRE_ABSCISSES(r.TAB_XS_BAR, reserve, t);
  t.table(r.TAB_NUM_BAR_RESU).table(r.TAB_NUM_NOD_RESU);
}

}  // namespace

// ---- step records ---------------------------------------------------------------------------

void TIM_GEN_T_VIDER(TIM_GEN_T_EFFET_STR& r) {
  const std::int32_t n = r.NUM_PAS;
  r = TIM_GEN_T_EFFET_STR{};
  r.NUM_PAS = n;
}

void TIM_GEN_T_FIXER_EFFET_STR(TIM_GEN_T_EFFET_STR& r, std::int32_t num_pas, double temps, const Table3* dva,
                               const Table3* fdva) {
  r.NUM_PAS = num_pas;
  r.TEMPS = temps;
  if (dva) r.TAB_DVA = *dva;
  if (fdva) {
    r.TAB_FDVA.emplace();
    r.TAB_FDVA->dimensionner(fdva->n1, 3);
    std::copy(fdva->v.begin(), fdva->v.begin() + std::ptrdiff_t(std::size_t(fdva->n1) * 3), r.TAB_FDVA->v.begin());
  }
}

void TIM_GEN_T_FIXER_EFFET_INDICE(TIM_GEN_T_EFFET_STR& r, int indice, const TablesBarres& t, int& ier) {
  ier = TIM_OK;
  if (indice < 1 || indice > 3) {
    ier = TIM_INCOHERENT;
    return;
  }
  const std::pair<const Table3*, std::optional<Table3>*> paires[] = {
      {t.force, &r.TAB_FORCE_B}, {t.depla, &r.TAB_DEPLA_B}, {t.accel, &r.TAB_ACCEL_B}, {t.vites, &r.TAB_VITES_B},
      {t.ctrg, &r.TAB_CTRG_B},   {t.ctr, &r.TAB_CTR_B},     {t.press, &r.TAB_PRESS_B}};
  for (const auto& [source, cible] : paires)
    if (source && (ier = TIM_FIXER_TRANCHE(*cible, *source, indice)) != TIM_OK) return;
  if (!t.reac.empty()) {
    Table3 col;
    col.dimensionner(std::int32_t(t.reac.size()), 1);
    std::copy(t.reac.begin(), t.reac.end(), col.v.begin());
    if (!r.TAB_REAC) {
      r.TAB_REAC.emplace();
      r.TAB_REAC->dimensionner(col.n1, 3);
    }
    if (r.TAB_REAC->n1 != col.n1) {
      ier = TIM_INCOHERENT;
      return;
    }
    std::copy(col.v.begin(), col.v.end(), r.TAB_REAC->v.begin() + std::ptrdiff_t(std::size_t(col.n1) * (indice - 1)));
  }
}

void TIM_GEN_T_ECRIRE_EN_BD(const TIM_GEN_T_EFFET_STR& r, std::int32_t num_histo, int type_effet, int& ier,
                            std::int32_t num_pas) {
  if (num_pas < 1) {
    ier = TIM_INCOHERENT;
    return;
  }
  // The walk takes its values by reference: a copy of the head, the table
  // lent as it is.
  auto& m = const_cast<TIM_GEN_T_EFFET_STR&>(r);
  ier = TIM_STATUT(ENR::ENR_ECRIRE(TIM_NOM_PAS(type_effet, num_histo), num_pas,
                                   [&](ENR::Transferts& t) { TIM_DECRIRE_PAS(m, type_effet, num_pas, t); }));
}

void TIM_GEN_T_LIRE_EN_BD(TIM_GEN_T_EFFET_STR& r, std::int32_t num_histo, int type_effet, bool& existe, int& ier,
                          std::int32_t num_pas) {
  existe = false;
  std::int32_t lu = num_pas;
  const auto s = ENR::ENR_LIRE(TIM_NOM_PAS(type_effet, num_histo), num_pas,
                               [&](ENR::Transferts& t) { TIM_DECRIRE_PAS(r, type_effet, lu, t); }, existe);
  ier = s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION ? TIM_OK : TIM_STATUT(s);
  if (s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION) existe = false;
  if (existe && ier == TIM_OK) r.NUM_PAS = lu;
}

void TIM_GEN_T_ECRIRE_TOUT_EN_BD(const TIM_GEN_T_EFFET_STR& r, std::int32_t num_histo, int& ier,
                                 std::int32_t num_pas) {
  ier = TIM_OK;
  auto& m = const_cast<TIM_GEN_T_EFFET_STR&>(r);
  for (int k : {EFF_DVA, EFF_FDVA, EFF_REAC, EFF_DEPLA_B, EFF_ACCEL_B, EFF_VITES_B, EFF_FORCE_B, EFF_CTR_B,
                EFF_PRESS_B, EFF_CTRG_B}) {
    // Kinds 7 and 8 both hold the two node tables.
    const bool noeuds = k == EFF_DVA || k == EFF_FDVA;
    if (noeuds ? !r.TAB_DVA : !*TIM_TABLE_DU_TYPE(m, k)) continue;
    TIM_GEN_T_ECRIRE_EN_BD(r, num_histo, k, ier, num_pas);
    if (ier != TIM_OK) return;
  }
}

TaillePas TIM_GEN_TAILLE_PAS(int ndl, int dim, std::int64_t neq, std::int64_t nb_barres, std::int64_t nb_appuis,
                             std::int64_t nb_ctrg, std::int64_t mots_bloc) {
  // Each record: a small head, then its tables of 8-byte reals; the bar
  // tables keep 2 ends x 3 passes per row, the reactions 3 passes.
  constexpr std::int64_t TETE = 64;
  const std::int64_t w = 2 * std::int64_t(dim) - 2, octets_bloc = 4 * std::max<std::int64_t>(mots_bloc, 1);
  const std::int64_t noeuds = 8 * 6 * neq;  // TAB_DVA and TAB_FDVA, both in kinds 7 and 8
  const std::int64_t barres = 8 * 6 * std::int64_t(ndl) * nb_barres, fibres = 8 * 6 * w * nb_barres;
  const std::int64_t tables[] = {noeuds, noeuds, 8 * 3 * std::int64_t(ndl) * nb_appuis, barres, barres, barres,
                                 barres, fibres, fibres, 8 * 6 * nb_ctrg * nb_barres};
  TaillePas t;
  for (const std::int64_t o : tables) {
    if (o == 0) continue;
    t.octets += TETE + o;
    t.blocs += (TETE + o + octets_bloc - 1) / octets_bloc;
  }
  return t;
}

// ---- envelope -------------------------------------------------------------------------------

void TIM_GEN_ENV_VIDER(TIM_GEN_ENV_STR& e) { e = TIM_GEN_ENV_STR{}; }

void TIM_GEN_ENV_ALLOUER_ENV(TIM_GEN_ENV_STR& e, int ndl, int dim, int nb_noeuds, int nb_appuis, int nb_barres,
                             int nb_pe, int nb_ctrg) {
  const int w = 2 * dim - 2;
  const std::int32_t np = std::max(nb_pe, 0);
  TIM_INITIALISER(e.TAB_DVA_ENV, ndl * nb_noeuds, 3, 2, 1);
  TIM_INITIALISER(e.TAB_DEPLA_B_DVA_ENV, ndl * nb_barres, np, 2, 3);
  TIM_INITIALISER(e.TAB_ACCEL_B_ENV, ndl * nb_barres, np, 2, 1);
  TIM_INITIALISER(e.TAB_VITES_B_ENV, ndl * nb_barres, np, 2, 1);
  TIM_INITIALISER(e.TAB_REAC_ENV, ndl * nb_appuis, 1, 2, 1);
  e.TAB_REAC_ENV.n2 = 2, e.TAB_REAC_ENV.n3 = 1;  // (rows, 2)
  TIM_INITIALISER(e.TAB_FORCE_B_ENV, ndl * nb_barres, np, 2, 1);
  TIM_INITIALISER(e.TAB_CTR_B_ENV, w * nb_barres, np, 2, 1);
  TIM_INITIALISER(e.TAB_PRESS_B_ENV, w * nb_barres, np, 2, 1);
  TIM_INITIALISER(e.TAB_CTRG_B_ENV, std::max(nb_ctrg, 1) * nb_barres, np, 2, 1);
  e.ndl = ndl, e.dim = dim, e.nb_barres = nb_barres, e.nb_ctrg = std::max(nb_ctrg, 0);
  e.alloue = true;
}

namespace {

// A bar family of the envelope: the step's table (slot 1), the envelope
// table and its planes of extreme 1 and 2, the family's row count per bar.
struct Famille {
  const std::optional<Table3>* pas;
  Table3* env;
  std::int32_t k1, k2, n;
};

// Copies the rows (b - 1) n + 1 .. b n of column j of the step's table into
// plane k of the envelope's.
void TIM_COPIER_JEU(const Famille& f, std::int32_t b, std::int32_t j, std::int32_t k) {
  if (!*f.pas || f.n <= 0) return;
  const Table3& t = **f.pas;
  Table3& env = *f.env;
  if (j > std::min(t.n2, env.n2)) return;
  for (std::int32_t c = 1; c <= f.n; ++c) {
    const std::int32_t r = f.n * (b - 1) + c;
    if (r <= std::min(t.n1, env.n1)) env(r, j, k) = t(r, j, 1);
  }
}

}  // namespace

bool TIM_GEN_ENV_PLIER_NOEUDS(TIM_GEN_ENV_STR& e, std::span<const double> u, std::span<const double> v,
                              std::span<const double> a, std::span<const char> bloque) {
  Table3& t = e.TAB_DVA_ENV;
  const std::size_t n = u.size();
  if (!e.alloue || std::size_t(t.n1) != n || t.n2 != 3 || t.n3 < 2 || v.size() != n || a.size() != n) return false;
  double *hu = &t(1, 1, 1), *lu = &t(1, 1, 2), *hv = &t(1, 2, 1), *lv = &t(1, 2, 2), *ha = &t(1, 3, 1), *la = &t(1, 3, 2);
  // As TIM_PLIER: a NaN leaves both extremes.
  for (std::size_t i = 0; i < n; ++i) {
    const double x = i < bloque.size() && bloque[i] ? 0.0 : u[i];
    hu[i] = std::max(hu[i], x), lu[i] = std::min(lu[i], x);
    hv[i] = std::max(hv[i], v[i]), lv[i] = std::min(lv[i], v[i]);
    ha[i] = std::max(ha[i], a[i]), la[i] = std::min(la[i], a[i]);
  }
  return true;
}

void TIM_GEN_ENV_PLIER_APPUIS(TIM_GEN_ENV_STR& e, std::span<const double> reac) {
  Table3& env = e.TAB_REAC_ENV;
  for (std::int32_t i = 1; i <= std::min(env.n1, std::int32_t(reac.size())); ++i) {
    const double x = reac[std::size_t(i - 1)];
    if (std::isnan(x)) continue;
    env(i, 1) = std::max(env(i, 1), x);
    env(i, 2) = std::min(env(i, 2), x);
  }
}

bool TIM_GEN_ENV_SIMPLE(const TIM_GEN_ENV_STR& e) {
  return e.alloue && e.PIVOTS[0] == 0 && e.PIVOTS[1] == 0 && e.PIVOTS[2] == 0;
}

PlisBarres TIM_GEN_ENV_PLIS_BARRES(TIM_GEN_ENV_STR& e) {
  PlisBarres p;
  // The step tables have two columns, the first and last study points.
  p.colonnes = std::clamp(e.TAB_FORCE_B_ENV.n2, 0, 2);
  const auto plans = [](Table3& t, std::int32_t kmax, std::int32_t kmin) {
    PlansBarres r;
    r.n1 = std::size_t(std::max(t.n1, 0));
    if (t.n1 > 0 && t.n2 > 0) r.hi = &t(1, 1, kmax), r.lo = &t(1, 1, kmin);
    return r;
  };
  p.force = plans(e.TAB_FORCE_B_ENV, 1, 2);
  p.depla = plans(e.TAB_DEPLA_B_DVA_ENV, 1, 4);
  p.vites = plans(e.TAB_DEPLA_B_DVA_ENV, 2, 5);
  p.accel = plans(e.TAB_DEPLA_B_DVA_ENV, 3, 6);
  p.ctr = plans(e.TAB_CTR_B_ENV, 1, 2);
  p.press = plans(e.TAB_PRESS_B_ENV, 1, 2);
  p.ctrg = plans(e.TAB_CTRG_B_ENV, 1, 2);
  return p;
}

void TIM_GEN_ENV_COMPLETER(TIM_GEN_ENV_STR& e) {
  const Table3& d = e.TAB_DEPLA_B_DVA_ENV;
  for (const auto& [t, q] : {std::pair{&e.TAB_VITES_B_ENV, 2}, std::pair{&e.TAB_ACCEL_B_ENV, 3}}) {
    if (t->n1 != d.n1 || t->n2 != d.n2 || d.n3 < 6 || t->n3 < 2) continue;
    const std::size_t bloc = std::size_t(d.n1) * std::size_t(d.n2);
    for (std::int32_t x = 1; x <= 2; ++x)
      std::copy_n(d.v.begin() + std::ptrdiff_t(bloc * std::size_t(q + 3 * (x - 1) - 1)), bloc,
                  t->v.begin() + std::ptrdiff_t(bloc * std::size_t(x - 1)));
  }
}

int TIM_GEN_ENV_CUMULER(TIM_GEN_ENV_STR& e, const TIM_GEN_T_EFFET_STR& pas, bool noeuds_plies) {
  if (!e.alloue) return TIM_OK;
  const bool pivot = e.PIVOTS[0] != 0 || e.PIVOTS[1] != 0 || e.PIVOTS[2] != 0;
  const int s = 2 * e.dim - 2;
  // The bar pivot's family and its row within a bar's block, decoded first:
  // an invalid code folds nothing.
  enum { AUCUNE = -1 };
  int fam_pivot = AUCUNE;
  std::int32_t c_pivot = 0;
  if (pivot && e.PIVOTS[2] != 0) {
    const std::int32_t P = e.PIVOTS[2];
    // Efforts and displacements are named by their space component (1..6):
    // a plane frame keeps x, y, rz, a grid rx, z, ry (the results record's
    // compact positions: efforts, stresses, displacements, pressures).
    const std::int32_t q = BD_ECRITURE_RESULTS_CHARG2_MOD::LOC_PIVOT_BARRE_COMPACT(P, e.ndl, s, e.grille);
    const std::int32_t n = e.ndl;
    if (P >= 21 && P <= 20 + e.nb_ctrg) fam_pivot = 4, c_pivot = P - 20;  // generalised stresses
    else if (q >= 1 && q <= n) fam_pivot = 0, c_pivot = q;                // efforts
    else if (q > n && q <= n + s) fam_pivot = 1, c_pivot = q - n;         // stresses
    else if (q > n + s && q <= 2 * n + s) fam_pivot = 2, c_pivot = q - n - s;  // displacements
    else if (q > 2 * n + s && q <= 2 * n + 2 * s) fam_pivot = 3, c_pivot = q - 2 * n - s;  // pressures
    if (c_pivot < 1) return TIM_PIVOT_INVALIDE;
  }
  // Node table (rows, quantity q of 3): folds into (rows, q, 1) and (rows, q, 2).
  if (pas.TAB_DVA && !noeuds_plies) TIM_PLIER(e.TAB_DVA_ENV, 1, 2, *pas.TAB_DVA, 1);
  // A family without a pivot keeps each component's own extreme, also when
  // the other family has one.
  const auto plier_appuis = [&] {
    if (pas.TAB_REAC)
      TIM_GEN_ENV_PLIER_APPUIS(e, std::span<const double>(pas.TAB_REAC->v).first(std::size_t(pas.TAB_REAC->n1)));
  };
  const auto plier_barres = [&] {
    // Bar tables: slot 1 of the step's (rows, ends, passes).
    if (pas.TAB_DEPLA_B) TIM_PLIER(e.TAB_DEPLA_B_DVA_ENV, 1, 4, *pas.TAB_DEPLA_B, 1);
    if (pas.TAB_VITES_B) TIM_PLIER(e.TAB_DEPLA_B_DVA_ENV, 2, 5, *pas.TAB_VITES_B, 1);
    if (pas.TAB_ACCEL_B) TIM_PLIER(e.TAB_DEPLA_B_DVA_ENV, 3, 6, *pas.TAB_ACCEL_B, 1);
    const std::pair<const std::optional<Table3>*, Table3*> barres[] = {
        {&pas.TAB_ACCEL_B, &e.TAB_ACCEL_B_ENV}, {&pas.TAB_VITES_B, &e.TAB_VITES_B_ENV},
        {&pas.TAB_FORCE_B, &e.TAB_FORCE_B_ENV}, {&pas.TAB_CTR_B, &e.TAB_CTR_B_ENV},
        {&pas.TAB_PRESS_B, &e.TAB_PRESS_B_ENV}, {&pas.TAB_CTRG_B, &e.TAB_CTRG_B_ENV}};
    for (const auto& [source, cible] : barres)
      if (*source) TIM_PLIER(*cible, 1, 2, **source, 1);
  };
  if (!pivot) {
    plier_appuis();
    plier_barres();
    return TIM_OK;
  }
  // Pivot mode, supports: the step's set where its pivot component (stored
  // as a space component, like the bar's) passes the stored extreme
  // (strictly).
  const std::int32_t p = BD_ECRITURE_RESULTS_CHARG2_MOD::LOC_PIVOT_APPUI_COMPACT(e.PIVOTS[1], e.ndl, e.grille);
  if (p < 1 || p > e.ndl) plier_appuis();  // none, or one the frame has not (ignored)
  if (p >= 1 && p <= e.ndl && pas.TAB_REAC) {
    const Table3& r = *pas.TAB_REAC;
    Table3& env = e.TAB_REAC_ENV;
    for (std::int32_t a = 1; e.ndl * a <= std::min(env.n1, r.n1); ++a) {
      const std::int32_t i = e.ndl * (a - 1) + p;
      const double x = r(i, 1);
      if (std::isnan(x)) continue;
      for (std::int32_t k : {1, 2}) {
        if (k == 1 ? !(x > env(i, 1)) : !(x < env(i, 2))) continue;
        for (std::int32_t c = 1; c <= e.ndl; ++c) env(e.ndl * (a - 1) + c, k) = r(e.ndl * (a - 1) + c, 1);
      }
    }
  }
  if (fam_pivot == AUCUNE) {
    plier_barres();
    return TIM_OK;
  }
  // Bars: the families in the order of the pivot codes, then the two others
  // carried with the displacements (velocities and accelerations).
  const std::array<Famille, 5> f{{{&pas.TAB_FORCE_B, &e.TAB_FORCE_B_ENV, 1, 2, e.ndl},
                                  {&pas.TAB_CTR_B, &e.TAB_CTR_B_ENV, 1, 2, s},
                                  {&pas.TAB_DEPLA_B, &e.TAB_DEPLA_B_DVA_ENV, 1, 4, e.ndl},
                                  {&pas.TAB_PRESS_B, &e.TAB_PRESS_B_ENV, 1, 2, s},
                                  {&pas.TAB_CTRG_B, &e.TAB_CTRG_B_ENV, 1, 2, e.nb_ctrg}}};
  const std::array<Famille, 4> autres{{{&pas.TAB_VITES_B, &e.TAB_DEPLA_B_DVA_ENV, 2, 5, e.ndl},
                                       {&pas.TAB_ACCEL_B, &e.TAB_DEPLA_B_DVA_ENV, 3, 6, e.ndl},
                                       {&pas.TAB_ACCEL_B, &e.TAB_ACCEL_B_ENV, 1, 2, e.ndl},
                                       {&pas.TAB_VITES_B, &e.TAB_VITES_B_ENV, 1, 2, e.ndl}}};
  const Famille& fp = f[std::size_t(fam_pivot)];
  if (!*fp.pas) return TIM_OK;
  const Table3& tp = **fp.pas;
  const std::int32_t np = std::min(tp.n2, fp.env->n2);
  for (std::int32_t b = 1; b <= e.nb_barres; ++b) {
    const std::int32_t r = fp.n * (b - 1) + c_pivot;
    if (r > std::min(tp.n1, fp.env->n1)) continue;
    for (std::int32_t j = 1; j <= np; ++j) {
      const double v = tp(r, j, 1);
      if (std::isnan(v)) continue;
      for (int x : {1, 2}) {
        const double stocke = (*fp.env)(r, j, x == 1 ? fp.k1 : fp.k2);
        if (x == 1 ? !(v > stocke) : !(v < stocke)) continue;
        for (const Famille& g : f) TIM_COPIER_JEU(g, b, j, x == 1 ? g.k1 : g.k2);
        for (const Famille& g : autres) TIM_COPIER_JEU(g, b, j, x == 1 ? g.k1 : g.k2);
      }
    }
  }
  return TIM_OK;
}

void TIM_GEN_ENV_ECRIRE_EN_BD(const TIM_GEN_ENV_STR& e, std::int32_t num_histo, int& ier) {
  auto& m = const_cast<TIM_GEN_ENV_STR&>(e);
  ier = TIM_STATUT(ENR::ENR_ECRIRE(NOM_ENV, num_histo, [&](ENR::Transferts& t) { TIM_DECRIRE_ENV(m, t); }));
}

void TIM_GEN_ENV_LIRE_EN_BD(TIM_GEN_ENV_STR& e, std::int32_t num_histo, bool& existe, int& ier) {
  TIM_GEN_ENV_VIDER(e);
  existe = false;
  const auto s = ENR::ENR_LIRE(NOM_ENV, num_histo, [&](ENR::Transferts& t) { TIM_DECRIRE_ENV(e, t); }, existe);
  ier = TIM_STATUT(s);
  if (ier != TIM_OK) {
    existe = false;
    TIM_GEN_ENV_VIDER(e);
  }
}

void TIM_GEN_RECHERCHE_EN_BD(std::int32_t num_histo, bool& existe, std::int32_t& nb_pas, int& ier) {
  existe = false;
  std::int32_t n = 0;
  const auto s = ENR::ENR_LIRE(NOM_ENV, num_histo, [&](ENR::Transferts& t) { t.entier(n); }, existe);
  ier = TIM_STATUT(s);
  if (existe && ier == TIM_OK) nb_pas = n;
}

void TIM_GEN_RESU_RECHERCHE_LST_EN_BD(std::int32_t& nb, std::span<std::int32_t> liste, int& ier) {
  std::fill(liste.begin(), liste.end(), 0);
  nb = 0;
  const auto s = ENR::ENR_LISTER(NOM_ENV, 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, std::int32_t(liste.size()), nb,
                                 liste);
  // No history run yet: no envelope entity, nothing listed.
  ier = s == ENR::ENR_CONNEXION ? TIM_OK : TIM_STATUT(s);
}

void TIM_GEN_ENV_VERS_VOISINS(const TIM_GEN_ENV_STR& e, BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire& v) {
  v = {};
  v.nb_pas = e.NB_PAS;
  v.pas_temps = e.PAS_TEMPS;
  v.nb_max_pe = e.NBMAX_PE;
  v.pivots = e.PIVOTS;
  v.titre = e.TITRE;
  v.dva_env = e.TAB_DVA_ENV;
  v.reac_env = e.TAB_REAC_ENV;
  v.force_b_env = e.TAB_FORCE_B_ENV;
  v.depla_b_env = e.TAB_DEPLA_B_DVA_ENV;
  v.ctr_b_env = e.TAB_CTR_B_ENV;
  v.press_b_env = e.TAB_PRESS_B_ENV;
  v.ctrg_b_env = e.TAB_CTRG_B_ENV;
}

// ---- run description ------------------------------------------------------------------------

void TIM_GEN_RESU_VIDER(TIM_GEN_RESU_STR& r) { r = TIM_GEN_RESU_STR{}; }

void TIM_GEN_RESU_ECRIRE_EN_BD(const TIM_GEN_RESU_STR& r, std::int32_t num_histo, int& ier) {
  auto& m = const_cast<TIM_GEN_RESU_STR&>(r);
  ier = TIM_STATUT(ENR::ENR_ECRIRE(NOM_RESU, num_histo, [&](ENR::Transferts& t) { TIM_DECRIRE_RESU(m, t); }));
}

void TIM_GEN_RESU_LIRE_EN_BD(TIM_GEN_RESU_STR& r, std::int32_t num_histo, bool& existe, int& ier) {
  TIM_GEN_RESU_VIDER(r);
  existe = false;
  ier = TIM_STATUT(ENR::ENR_LIRE(NOM_RESU, num_histo, [&](ENR::Transferts& t) { TIM_DECRIRE_RESU(r, t); }, existe));
  if (ier != TIM_OK) TIM_GEN_RESU_VIDER(r);
}

void TIM_GEN_INSTALLER_VOISINS() {
  auto& v = BD_VOISINS_RESULTATS_MOD::VOISINS();
  v.TIM_GEN_ENV_LIRE_EN_BD.installer(
      [](std::int32_t numero, BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire& env, bool& trouve, int& ier) {
        TIM_GEN_ENV_STR e;
        TIM_GEN_ENV_LIRE_EN_BD(e, numero, trouve, ier);
        if (trouve) TIM_GEN_ENV_VERS_VOISINS(e, env);
      });
  v.TIM_GEN_RESU_NB_SE_BAR.installer([](std::int32_t numero, std::int32_t barre, std::int32_t& nb, int& ier) {
    TIM_GEN_RESU_STR r;
    bool trouve = false;
    TIM_GEN_RESU_LIRE_EN_BD(r, numero, trouve, ier);
    nb = trouve && barre >= 1 && barre <= std::int32_t(r.TAB_NB_PE_BAR.size()) ? r.TAB_NB_PE_BAR[std::size_t(barre - 1)]
                                                                               : 0;
  });
}

}  // namespace TIM_GEN_TAB_EFFET_BD_MOD
