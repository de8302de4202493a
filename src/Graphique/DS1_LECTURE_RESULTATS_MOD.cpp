#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace DS1_LECTURE_RESULTATS_MOD {

namespace {

// A mode drawn with bars the run computed no shape for (2282/1).
constexpr int MSG_SANS_FORME = 2282;

using Table3 = BD_VOISINS_RESULTATS_MOD::Table3;
namespace R = QOR_RESU_RESULTATS;

// The model's sizes as the reading uses them.
struct Modele {
  int type = 0, ndim = 0, ndl = 0;
  std::int32_t nn = 0, nb = 0, na = 0;
  // Displacement component of a code (meaningful in the displacement range).
  int depla(int code) const { return code - (2 * ndim - 2) - ndl; }
  bool est_depla(int code) const { return depla(code) >= 1 && depla(code) <= ndl; }
  bool est_effort(int code) const { return code >= 1 && code <= ndl; }
};

Modele LOC_MODELE() {
  Modele m;
  m.type = MDL_MODELE_MOD::MDL_TYPE_PB;
  m.ndim = QOR_TYPE_PB::PB_NB_COORD(m.type);
  m.ndl = QOR_TYPE_PB::PB_NB_DDL(m.type);
  m.nn = std::max(MDL_MODELE_MOD::MDL_NB_NOEUD, 0);
  m.nb = std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0);
  m.na = std::max(MDL_MODELE_MOD::MDL_NB_APPUI, 0);
  return m;
}

bool LOC_ACTIF(std::int32_t i) {
  return i >= 1 && std::size_t(i) <= PRS_MOD::PRS_LST_ACTIF_BAR.size() && PRS_MOD::PRS_EST_ACTIF_BAR(i);
}

// Whether bar i is shown by the bar drawing table.
bool LOC_MONTREE(const Contexte& ctx, std::int32_t i) {
  return ctx.table_barres <= 0 || ctx.KB.lire(ctx.table_barres + i - 1) >= 1;
}

void LOC_RESERVER(std::int32_t nb, int genre, std::int32_t& indice, const Contexte& ctx, int& ier) {
  int e = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, nb, genre, indice, ctx.VB, ctx.KB, e);
  if (e != 0) ier = LEC_MEMOIRE;
}

// One 80-character legend line borrowed above the top of CAR: the literals
// at their columns (1-based), then the numbers in 7 characters from theirs.
// No room: no legend, the reading goes on.
struct Champ {
  int colonne;
  double valeur;
};
void LOC_LEGENDE(std::initializer_list<std::pair<int, std::string_view>> textes, std::initializer_list<Champ> nombres,
                 Sorties& s) {
  std::int32_t debut = 0;
  int e = 0;
  QOR_ALLOCATION_TAB_CAR(0, 80, debut, e);
  if (e != 0) {
    s.lg_legende = s.debut_legende = 0;
    return;
  }
  std::string ligne(80, ' ');
  for (const auto& [col, t] : textes) ligne.replace(std::size_t(col - 1), t.size(), t);
  for (const Champ& c : nombres) QOR_TRANSFORM_REEL_CHAINCAR(0, c.valeur, 7, &ligne[std::size_t(c.colonne - 1)]);
  CAR_MOD::CAR.ecrire(debut, ligne);
  s.lg_legende = 80;
  s.debut_legende = debut;
}

// Raises VAL_MAX to |x|.
void LOC_MONTER(Sorties& s, double x) { s.VAL_MAX = std::max(s.VAL_MAX, std::abs(x)); }

// Copies nbn nodes of nval values each, valeur(node, component), into the
// table DPNED already reserved, raising VAL_MAX.
template <class Valeur>
void LOC_COPIER_NOEUDS(std::int32_t nbn, int nval, Valeur valeur, Sorties& s, const Contexte& ctx) {
  for (std::int32_t n = 1; n <= nbn; ++n)
    for (int k = 1; k <= nval; ++k) {
      const double d = valeur(n, k);
      LOC_MONTER(s, d);
      ctx.VB(s.DPNED + (n - 1) * nval + k - 1) = d;
    }
}

// Bar i's pointer into RSBR: q when the bar is stored and shown, else -q.
void LOC_POINTER_BARRE(std::int32_t i, std::int32_t q, bool stockee, Sorties& s, const Contexte& ctx) {
  ctx.KB(s.LPBR + i - 1) = stockee && LOC_MONTREE(ctx, i) ? q : -q;
}

// ---- the static families: one results record ---------------------------------------------

// Reads the record num of a family into r; ier the reading's status.
void LOC_LIRE_ENREGISTREMENT(int famille, std::int32_t num, R::RESU_STR& r, int& ier) {
  std::string nom1, nom2;
  QOR_LST_CODES_MOD::LST_NOMS_CONNEXIONS(famille, nom1, nom2);
  bool existe = false;
  int e = 0;
  QOR_LST_CODES_MOD::LST_EXIST_NUM_BD(nom1, num, existe, e);
  if (!existe) return void(ier = LEC_NON_STOCKE);
  if (e != 0) return void(ier = LEC_EXISTENCE);
  R::RESU_LIRE_BD(famille, num, r, e);
  if (e != 0) {
    R::RESU_VIDER(r);
    ier = LEC_ECHEC_BD;
  }
}

// The record's own extents (nodes, bars: what it says and what it holds).
struct Etendues {
  std::int32_t nn = 0, nb = 0;
};

// Checks a record's prologue and tables against the model (nval values per
// node); gives its extents, ier the first mismatch.
Etendues LOC_VERIFIER_ENREGISTREMENT(const Modele& m, int nval, const R::RESU_STR& r, const R::PrologueLu& p,
                                     const R::VuesGenerales& v, int& ier) {
  Etendues x;
  x.nn = std::min<std::int32_t>(std::abs(p.nn), std::int32_t(v.nums_ext_neds.size()));
  x.nb = std::min<std::int32_t>(p.nb, std::int32_t(v.nums_ext_bars.size()));
  if (p.type_pb != m.type || v.depla_neds.n1 != nval) ier = LEC_TYPE_PB;
  else if (std::abs(p.nn) > m.nn) ier = LEC_NOEUDS;
  else if (p.nb > m.nb) ier = LEC_BARRES;
  else if (p.na > m.na) ier = LEC_APPUIS;
  else if (v.depla_neds.n2 < x.nn || std::int32_t(r.TAB_RESULTATS_BARS.size()) < x.nb) ier = LEC_ECHEC_BD;
  return x;
}

// The value position a drawing code needs in the sections' coding; 0: no
// bar gets a point.
std::int32_t LOC_POSITION_VALEUR(const Modele& m, int code, const R::VuesGenerales& v) {
  if (code == 0) return 2 * m.ndim + m.ndl - 1;
  if (code >= 1 && code <= 20) return code;
  if (code > 20)
    for (std::int32_t j = 1; j <= v.nums_contr_g.taille(); ++j)
      if (v.nums_contr_g(j) == code - 20) return 10 * (m.ndim - 1) + j;
  return 0;
}

// Legend: the record's general title (its mark first for a case that did
// not end as computed), at most 160 characters, into CAR.
void LOC_LEGENDE_TITRE(const R::RESU_STR& r, Sorties& s) {
  const std::int32_t lg = std::min<std::int32_t>(std::int32_t(r.TITRE_GENERAL.size()), 160);
  std::int32_t debut = 0;
  int e = 0;
  QOR_ALLOCATION_TAB_CAR(0, lg, debut, e);
  if (e == 0 && lg > 0) {
    CAR_MOD::CAR.ecrire(debut, std::string_view(r.TITRE_GENERAL.data(), std::size_t(lg)));
    s.lg_legende = lg;
    s.debut_legende = debut;
  }
}

// Worst-case count of points: one per section the record holds (nb_r bars).
std::int64_t LOC_NB_SECTIONS(const R::RESU_STR& r, std::int32_t nb_r) {
  std::int64_t nse = 0;
  for (std::int32_t i = 1; i <= nb_r; ++i) {
    const R::RESU_BAR_STR& b = r.TAB_RESULTATS_BARS[std::size_t(i - 1)];
    if (b.AVEC_RES) nse += std::min<std::int64_t>(b.NBRE_SE, std::int64_t(b.TAB_RESULTATS_SE.size()));
  }
  return nse;
}

// Whether the record's external node and bar numbers are the model's;
// ier the first mismatch.
void LOC_VERIFIER_NUMEROS(const R::VuesGenerales& v, const Etendues& x, int& ier) {
  for (std::int32_t i = 1; i <= x.nn; ++i)
    if (std::abs(v.nums_ext_neds[std::size_t(i - 1)]) != PRS_MOD::PRS_NUM_EXT_NOEUD(i)) return void(ier = LEC_NUMS_NOEUDS);
  for (std::int32_t i = 1; i <= x.nb; ++i)
    if (std::abs(v.nums_ext_bars[std::size_t(i - 1)]) != PRS_MOD::PRS_NUM_EXT_BAR(i)) return void(ier = LEC_NUMS_BARRES);
}

// Writes the points of one section into RSBR from position q (advanced):
// its abscissa, then the value at pos (deformee: NDIM components), once per
// extreme; raises VAL_MAX.
void LOC_ECRIRE_SECTION(const Modele& m, bool deformee, int nb_minmax, std::int32_t pos, const R::VuesSectionLue& se,
                        std::vector<std::int32_t>& iok, std::int32_t& q, Sorties& s, const Contexte& ctx) {
  R::RESU_DECODAGE_SE_IX(se.codage, pos, iok);
  if (iok[std::size_t(pos - 1)] == 0) return;
  std::int32_t npres = 0;
  for (std::int32_t k : iok) npres += k != 0;
  auto ecrire = [&](double x) { ctx.VB(s.RSBR + q++ - 1) = x; };
  // The stored values, 1-based; L = 1 + their count.
  const std::int32_t nv = std::int32_t(se.toutes.size()), L = nv + 1, mm = nv / 2;
  auto val = [&](std::int32_t k) { return k >= 1 && k <= nv ? se.toutes[std::size_t(k - 1)] : 0.0; };
  ecrire(se.xe);
  if (deformee) {
    for (int d = 1; d <= m.ndim; ++d) {
      const double u = npres + m.ndim <= L ? val(npres + d - 1) : 0.0;
      LOC_MONTER(s, u), ecrire(u);
    }
    if (nb_minmax == 2)
      for (int d = 1; d <= m.ndim; ++d) {
        const double u = npres + m.ndim + mm <= L ? val(mm + npres + d - 1) : 0.0;
        LOC_MONTER(s, u), ecrire(u);
      }
  } else {
    const double u = val(npres);
    LOC_MONTER(s, u), ecrire(u);
    if (nb_minmax == 2) {
      const double x = val(npres + mm);
      LOC_MONTER(s, x), ecrire(x);
    }
  }
}

// Fills LPBR and RSBR from the record's bars; gives the next free position
// of RSBR (1-based).
std::int32_t LOC_ECRIRE_BARRES(const Modele& m, bool deformee, int nb_minmax, std::int32_t pos, const R::RESU_STR& r,
                               std::int32_t nb_r, Sorties& s, const Contexte& ctx) {
  std::int32_t q = 1;
  std::vector<std::int32_t> iok(std::size_t(std::max(pos, 1)));
  for (std::int32_t i = 1; i <= nb_r; ++i) {
    const R::RESU_BAR_STR& b = r.TAB_RESULTATS_BARS[std::size_t(i - 1)];
    LOC_POINTER_BARRE(i, q, b.AVEC_RES, s, ctx);
    if (!b.AVEC_RES || pos < 1) continue;
    const std::int32_t nse_b = std::min<std::int32_t>(b.NBRE_SE, std::int32_t(b.TAB_RESULTATS_SE.size()));
    for (std::int32_t j = 1; j <= nse_b; ++j)
      LOC_ECRIRE_SECTION(m, deformee, nb_minmax, pos, R::RESU_SECTION_LUE(r, i, j), iok, q, s, ctx);
  }
  for (std::int32_t i = nb_r + 1; i <= m.nb + 1; ++i) ctx.KB(s.LPBR + i - 1) = -q;
  return q;
}

void LOC_STATIQUE(int famille, std::int32_t num, int code, Sorties& s, const Contexte& ctx, int& ier) {
  const Modele m = LOC_MODELE();
  const int nb_minmax = DS1_NB_MINMAX(famille);
  const int nval = m.ndl * nb_minmax;
  const bool deformee = code == 0;

  R::RESU_STR r;
  LOC_LIRE_ENREGISTREMENT(famille, num, r, ier);
  if (ier != 0) return;
  const R::PrologueLu p = R::LOC_PROLOGUE_2(r);
  const R::VuesGenerales v = R::RESU_POINTEURS_GENERAUX(r);
  const Etendues x = LOC_VERIFIER_ENREGISTREMENT(m, nval, r, p, v, ier);
  if (ier != 0) return;
  const std::int32_t pos = LOC_POSITION_VALEUR(m, code, v);
  LOC_LEGENDE_TITRE(r, s);

  const bool contrainte = code >= m.ndl + 1 && code <= m.ndl + 2 * m.ndim - 2;
  if (deformee || contrainte) {
    LOC_RESERVER(m.nn * nval, VAKA_MOD::GENRE_REEL, s.DPNED, ctx, ier);
    if (ier != 0) return;
  }
  LOC_RESERVER(m.nb + 1, VAKA_MOD::GENRE_ENTIER, s.LPBR, ctx, ier);
  if (ier != 0) return;
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, ctx.KB, e);
  if (e != 0) return void(ier = LEC_MEMOIRE);
  const std::int64_t nse = LOC_NB_SECTIONS(r, x.nb);
  const int nb_val_point = 1 + nb_minmax * (deformee ? m.ndim : 1);
  if (nse * nb_val_point + 1 > INT32_MAX) return void(ier = LEC_MEMOIRE);
  LOC_RESERVER(std::int32_t(nse * nb_val_point), VAKA_MOD::GENRE_REEL, s.RSBR, ctx, ier);
  if (ier != 0) return;

  // Node numbers are checked before the copy, bar numbers after it.
  LOC_VERIFIER_NUMEROS(v, Etendues{x.nn, 0}, ier);
  if (ier != 0) return;
  if (s.DPNED != 0) LOC_COPIER_NOEUDS(x.nn, nval, [&](std::int32_t n, int k) { return v.depla_neds(k, n); }, s, ctx);
  LOC_VERIFIER_NUMEROS(v, Etendues{0, x.nb}, ier);
  if (ier != 0) return;
  const std::int32_t q = LOC_ECRIRE_BARRES(m, deformee, nb_minmax, pos, r, x.nb, s, ctx);
  R::RESU_VIDER(r);

  // RSBR again at its used size, at the same index.
  VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, ctx.KB, e);
  std::int32_t indice = 0;
  if (e == 0) VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE_BRUTE, q, VAKA_MOD::GENRE_REEL, indice, ctx.VB, ctx.KB, e);
  if (e != 0 || indice != s.RSBR) ier = LEC_MEMOIRE;
}

// ---- the modal families: values at the two end points of every bar ----------------------

// Where a modal family's values come from. Node tables are (node, component)
// or, `lignes`, (NDL (node - 1) + component, column 1); bar tables (bar,
// component, point) or, `lignes`, (NDL (bar - 1) + component, point, 1).
struct SourceModale {
  const Table3* noeuds = nullptr;  // DPNED; absent with an effort code: DPNED zero, VAL_MAX 1
  bool noeuds_lignes = false;
  const Table3* xs = nullptr;                       // (bar, point) abscissae
  const std::vector<std::int32_t>* nb_pe = nullptr;  // the column of each bar's last point (else 2)
  const Table3* barres = nullptr;                   // absent: zeros (efforts of the eigen families)
  bool barres_lignes = false;
  bool deformee_ndim_seul = false;  // VAL_MAX takes component NDIM of the bar points only
  const std::vector<char>* sans_forme = nullptr;  // bars (internal numbers) with no shape: not drawn
};

// A modal source read against the model: its values by node, by bar.
struct VueModale {
  const Modele& m;
  const SourceModale& src;
  bool avec_barres;
  double noeud(std::int32_t n, int k) const {
    return src.noeuds_lignes ? (*src.noeuds)(m.ndl * (n - 1) + k, 1) : (*src.noeuds)(n, k);
  }
  double barre(std::int32_t i, int k, int p) const {
    if (!src.barres) return 0.0;
    return src.barres_lignes ? (*src.barres)(m.ndl * (i - 1) + k, p, 1) : (*src.barres)(i, k, p);
  }
  // The column of bar i's last point; 0: the bar has none (stored as inactive).
  std::int32_t dernier(std::int32_t i) const {
    if (!src.nb_pe) return 2;
    const std::int32_t n = (*src.nb_pe)[std::size_t(i - 1)];
    return n >= 1 && n <= src.xs->n2 ? n : 0;
  }
  bool stocke(std::int32_t i) const {
    return LOC_ACTIF(i) && (!avec_barres || dernier(i) >= 1) && !(src.sans_forme && (*src.sans_forme)[std::size_t(i - 1)]);
  }
};

// 0. The source's stored extents against the model's (the node and bar
// tables drawn with a deformed shape, a displacement or an effort); ier the
// mismatch.
void LOC_VERIFIER_SOURCE(const Modele& m, const SourceModale& src, bool avec_barres, int& ier) {
  if (src.noeuds && avec_barres) {
    const Table3& t = *src.noeuds;
    const bool ok = src.noeuds_lignes ? t.n1 == m.ndl * m.nn && t.n2 >= 1 : t.n1 == m.nn && t.n2 >= m.ndl;
    if (!ok) return void(ier = LEC_NOEUDS);
  }
  if (!avec_barres) return;
  if (!src.xs || src.xs->n1 != m.nb || src.xs->n2 < (src.nb_pe ? 1 : 2)) return void(ier = LEC_BARRES);
  if (src.nb_pe && std::int32_t(src.nb_pe->size()) != m.nb) return void(ier = LEC_BARRES);
  if (src.barres) {
    const Table3& t = *src.barres;
    const bool ok = src.barres_lignes ? t.n1 == m.ndl * m.nb && t.n2 >= 2 : t.n1 == m.nb && t.n2 >= m.ndl && t.n3 >= 2;
    if (!ok) ier = LEC_BARRES;
  }
}

// 2. LPBR: every stored bar gets 2 points of nb_val_point values; gives the
// next free position of RSBR (1-based).
std::int32_t LOC_POINTEURS_MODAUX(const VueModale& vue, int nb_val_point, Sorties& s, const Contexte& ctx) {
  std::int32_t pos = 1;
  for (std::int32_t i = 1; i <= vue.m.nb; ++i) {
    LOC_POINTER_BARRE(i, pos, vue.stocke(i), s, ctx);
    if (vue.stocke(i)) pos += 2 * nb_val_point;
  }
  ctx.KB(s.LPBR + vue.m.nb) = -pos;
  return pos;
}

// 3. RSBR: each stored bar's two end points, abscissa then the code's
// value (deformee: NDIM components); raises VAL_MAX.
void LOC_VALEURS_MODALES(const VueModale& vue, int code, Sorties& s, const Contexte& ctx) {
  const Modele& m = vue.m;
  const bool deformee = code == 0, depla = m.est_depla(code);
  std::int32_t q = s.RSBR;
  auto ecrire = [&](double x) { ctx.VB(q++) = x; };
  for (std::int32_t i = 1; i <= m.nb; ++i) {
    if (!vue.stocke(i)) continue;
    const double x1 = (*vue.src.xs)(i, 1), x2 = (*vue.src.xs)(i, vue.dernier(i));
    if (deformee) {
      for (int p = 1; p <= 2; ++p) {
        ecrire(p == 1 ? x1 : x2);
        for (int k = 1; k <= m.ndim; ++k) {
          const double u = vue.barre(i, k, p);
          if (!vue.src.deformee_ndim_seul || k == m.ndim) LOC_MONTER(s, u);
          ecrire(u);
        }
      }
    } else {
      const int k = depla ? m.depla(code) : code;
      const double u1 = vue.barre(i, k, 1), u2 = vue.barre(i, k, 2);
      ecrire(x1), ecrire(u1), ecrire(x2), ecrire(u2);
      if (depla || vue.src.barres) LOC_MONTER(s, u1), LOC_MONTER(s, u2);
    }
  }
}

void LOC_BLOC_MODAL(int code, const SourceModale& src, Sorties& s, const Contexte& ctx, int& ier) {
  const Modele m = LOC_MODELE();
  const bool deformee = code == 0, depla = m.est_depla(code), effort = m.est_effort(code);
  const bool avec_barres = deformee || depla || effort;
  LOC_VERIFIER_SOURCE(m, src, avec_barres, ier);
  if (ier != 0) return;
  const VueModale vue{m, src, avec_barres};

  // 1. Node table; efforts without nodes: DPNED zero, VAL_MAX 1.
  if (deformee || depla || effort) {
    LOC_RESERVER(m.nn * m.ndl, VAKA_MOD::GENRE_REEL, s.DPNED, ctx, ier);
    if (ier != 0) return;
    if (effort && !src.noeuds)
      s.VAL_MAX = 1.0;
    else
      LOC_COPIER_NOEUDS(m.nn, m.ndl, [&](std::int32_t n, int k) { return vue.noeud(n, k); }, s, ctx);
  }

  // 2. Pointers.
  const int nb_val_point = deformee ? m.ndim + 1 : (depla || effort) ? 2 : 0;
  LOC_RESERVER(m.nb + 1, VAKA_MOD::GENRE_ENTIER, s.LPBR, ctx, ier);
  if (ier != 0) return;
  const std::int32_t pos = LOC_POINTEURS_MODAUX(vue, nb_val_point, s, ctx);

  // 3. Values.
  LOC_RESERVER(pos, VAKA_MOD::GENRE_REEL, s.RSBR, ctx, ier);
  if (ier != 0 || nb_val_point == 0) return;
  LOC_VALEURS_MODALES(vue, code, s, ctx);
  if (effort && !src.barres) s.VAL_MAX = 1.0;
}

// The status of a mode asked of a mode table just read (status e, stored or
// not, nb modes): a table without modes (the one written at start-up) has
// nothing to draw.
int LOC_MODE_DEMANDE(int e, bool existe, std::int32_t num, std::int32_t nb) {
  if (e != 0) return e;
  if (!existe || nb < 1) return LEC_ABSENT;
  return num < 1 || num > nb ? LEC_HORS_TABLE : LEC_OK;
}

// ---- natural modes --------------------------------------------------------------------------

void LOC_MODES_PROPRES(std::int32_t num, int code, Sorties& s, const Contexte& ctx, int& ier) {
  namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
  const Modele m = LOC_MODELE();
  T::TABMODS_STR t;
  bool existe = false;
  int e = 0;
  T::MOD_TABMODS_LIRE_EN_BD(t, existe, e);
  if ((ier = LOC_MODE_DEMANDE(e, existe, num, T::MOD_TABMODS_NB_MODE(t))) != 0) return;
  const T::MODE_STR& r = t.MODES[std::size_t(num - 1)];
  const double f = r.PERIODE > 0 ? 1.0 / r.PERIODE : 0.0;
  LOC_LEGENDE({{1, "Frequence"}, {20, " Hz "}, {30, "Ratio Part. mode "}, {60, " % "}},
              {{11, f}, {51, 100.0 * r.TAUX_PART}}, s);
  SourceModale src;
  const bool depla = code == 0 || m.est_depla(code);
  std::vector<char> sans_forme;
  if (depla) {
    if (!r.TAB_DEPLA_N || !r.TAB_DEPLA_B) return void(ier = LEC_ABSENT);
    src.noeuds = &*r.TAB_DEPLA_N;
    src.barres = &*r.TAB_DEPLA_B;
    // Bars the run computed no shape for: named, and left out of the
    // drawing rather than drawn at rest.
    std::vector<std::int32_t> nommees;
    sans_forme.assign(std::size_t(std::max(m.nb, 0)), 0);
    for (std::int32_t i = 1; i <= m.nb; ++i)
      if (LOC_ACTIF(i) && T::MOD_TABMODS_BARRE_SANS_FORME(*r.TAB_DEPLA_B, i)) {
        sans_forme[std::size_t(i - 1)] = 1;
        nommees.push_back(PRS_MOD::PRS_NUM_EXT_BAR(i));
      }
    if (!nommees.empty()) {
      if (ctx.avertir)
        QORERR_MOD::QORERR_SIGNALER(MSG_SANS_FORME, 1, num, QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(nommees));
      src.sans_forme = &sans_forme;
    }
  }
  if (t.TAB_XS_BAR) src.xs = &*t.TAB_XS_BAR;
  LOC_BLOC_MODAL(code, src, s, ctx, ier);
}

// ---- buckling modes -------------------------------------------------------------------------

void LOC_MODES_CRITIQUES(std::int32_t num, int code, Sorties& s, const Contexte& ctx, int& ier) {
  namespace D = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;
  const Modele m = LOC_MODELE();
  D::TABMODS t;
  bool existe = false;
  int e = 0;
  D::DZZ_TABMODS_LIRE_EN_BD(t, existe, e);
  if ((ier = LOC_MODE_DEMANDE(e, existe, num, D::DZZ_TABMODS_NB_MODE(t))) != 0) return;
  const D::MODE_STR& r = t.MODES[std::size_t(num - 1)];
  LOC_LEGENDE({{1, "AlfaCritiq"}}, {{11, r.NC}}, s);
  SourceModale src;
  src.xs = &t.TAB_XS_BAR;
  Table3 barres;
  if (code == 0 || m.est_depla(code)) {
    src.noeuds = &r.TAB_DEPLA_N;
    if (r.TAB_DEPLA_N.n1 != m.nn || r.TAB_DEPLA_N.n2 < m.ndl) return void(ier = LEC_NOEUDS);
    barres.dimensionner(m.nb, m.ndl, 2);
    std::int32_t barre = 0;
    // The bar ends from the nodes of each active bar (the materials read from
    // the base to activate them): a failure is a reading's.
    D::DZZ_TABMODS_LIRE_DEPLA_BARRES(t, num, barres, barre, e, ctx.KB_noyau, ctx.WB_noyau);
    if (e != 0) return void(ier = LEC_ECHEC_BD);
    src.barres = &barres;
  }
  LOC_BLOC_MODAL(code, src, s, ctx, ier);
}

// ---- spectral combinations ------------------------------------------------------------------

void LOC_SPECTRE(std::int32_t num, int code, Sorties& s, const Contexte& ctx, int& ier) {
  namespace S = TABSPEC_SPECTRE_BD_MOD;
  const Modele m = LOC_MODELE();
  S::SPEC_RESU_STR sel;
  bool trouve = false;
  int e = 0;
  S::SPEC_TABSPEC_LIRE_RESU_BD(sel, trouve, e);
  if (e != 0) return void(ier = e);
  if (!trouve || std::find(sel.LST_NUM_SPEC.begin(), sel.LST_NUM_SPEC.end(), num) == sel.LST_NUM_SPEC.end())
    return void(ier = LEC_HORS_TABLE);
  LOC_LEGENDE({}, {}, s);
  const bool depla = code == 0 || m.est_depla(code), effort = m.est_effort(code);
  SourceModale src;
  src.deformee_ndim_seul = true;
  S::Tableau noeuds, barres, xs;
  if (depla || effort) {
    // A combined table that is absent is not read: the case has nothing of
    // that kind in the base.
    auto lire = [&](S::Tableau& t, int genre) {
      bool lu = false;
      int e2 = 0;
      S::SPEC_TABSPEC_COMB_LIRE_EN_BD(t, num, genre, lu, e2);
      if (e2 != 0)
        ier = LEC_ECHEC_BD;
      else if (!lu)
        ier = LEC_ABSENT;
      return ier == 0;
    };
    if (!lire(noeuds, depla ? S::SPEC_DEPLA_NOEUDS : S::SPEC_FORCES_NOEUDS) ||
        !lire(barres, depla ? S::SPEC_DEPLA_BARRES : S::SPEC_EFFORTS_BARRES))
      return;
    src.noeuds = &noeuds;
    src.barres = &barres;
  }
  xs.dimensionner(sel.N1, sel.N2);
  for (std::int32_t i = 1; i <= sel.N1; ++i)
    for (std::int32_t j = 1; j <= sel.N2; ++j) xs(i, j) = sel.XS(i, j);
  src.xs = &xs;
  LOC_BLOC_MODAL(code, src, s, ctx, ier);
}

// ---- time-history steps ---------------------------------------------------------------------

void LOC_HISTOIRE(std::int32_t num, int code, Sorties& s, const Contexte& ctx, int& ier) {
  namespace H = TIM_GEN_TAB_EFFET_BD_MOD;
  const Modele m = LOC_MODELE();
  const std::int32_t histo = DS1_NUM_HISTO(num), pas = DS1_NUM_PAS(num);
  bool existe = false;
  int e = 0;
  std::int32_t nb_pas = 0;
  H::TIM_GEN_RECHERCHE_EN_BD(histo, existe, nb_pas, e);
  if (e != 0) return void(ier = e);
  if (!existe) return void(ier = LEC_ABSENT);
  if (pas < 1) return void(ier = LEC_HORS_TABLE);

  const bool depla = code == 0 || m.est_depla(code), effort = m.est_effort(code);
  SourceModale src;
  src.deformee_ndim_seul = true;
  src.noeuds_lignes = src.barres_lignes = true;
  H::TIM_GEN_T_EFFET_STR noeuds, barres;
  auto lire = [&](H::TIM_GEN_T_EFFET_STR& r, int genre, const std::optional<Table3>& t) -> bool {
    bool lu = false;
    H::TIM_GEN_T_LIRE_EN_BD(r, histo, genre, lu, e, pas);
    if (e != 0) return ier = e, false;
    if (!lu || !t) return ier = LEC_HORS_TABLE, false;
    return true;
  };
  // The step's node table, written at every stored step: the step exists,
  // and its time is the legend's (step 1 is the state at rest, or the last
  // step when only the last is kept).
  if (!lire(noeuds, H::EFF_DVA, noeuds.TAB_DVA)) return;
  LOC_LEGENDE({{1, "Temps"}, {20, "sec "}}, {{11, noeuds.TEMPS}}, s);
  if (effort && !lire(noeuds, H::EFF_FDVA, noeuds.TAB_FDVA)) return;
  if (depla || effort) src.noeuds = depla ? &*noeuds.TAB_DVA : &*noeuds.TAB_FDVA;
  H::TIM_GEN_RESU_STR desc;
  H::TIM_GEN_RESU_LIRE_EN_BD(desc, histo, existe, e);
  if (e != 0) return void(ier = e);
  if (!existe) return void(ier = LEC_ABSENT);
  src.xs = &desc.TAB_XS_BAR;
  src.nb_pe = &desc.TAB_NB_PE_BAR;
  if (depla || effort) {
    if (!lire(barres, depla ? H::EFF_DEPLA_B : H::EFF_FORCE_B, depla ? barres.TAB_DEPLA_B : barres.TAB_FORCE_B))
      return;
    src.barres = depla ? &*barres.TAB_DEPLA_B : &*barres.TAB_FORCE_B;
  }
  LOC_BLOC_MODAL(code, src, s, ctx, ier);
}

}  // namespace

void DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(int famille, std::int32_t num_resu, int code_dessin, Sorties& s,
                                          const Contexte& ctx, int& ier) {
  ier = LEC_OK;
  s = Sorties{};
  switch (famille) {
    case FAM_MODE_PROPRE: return LOC_MODES_PROPRES(num_resu, code_dessin, s, ctx, ier);
    case FAM_SPECTRE: return LOC_SPECTRE(num_resu, code_dessin, s, ctx, ier);
    case FAM_MODE_CRITIQUE: return LOC_MODES_CRITIQUES(num_resu, code_dessin, s, ctx, ier);
    case FAM_HISTOIRE: return LOC_HISTOIRE(num_resu, code_dessin, s, ctx, ier);
    default: return LOC_STATIQUE(famille, num_resu, code_dessin, s, ctx, ier);
  }
}

}  // namespace DS1_LECTURE_RESULTATS_MOD
