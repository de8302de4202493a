// The combination and envelope engine: term walker, the two passes, the bar
// step (bars, study sections, generalised stresses) and the write.
//
// Bar value codes of a study section: 1..c the bar codes (c = 20 for a space
// frame: 6 efforts, 4 stresses, 6 displacements, 4 pressures; c = 10
// otherwise: 3, 2, 3, 2), then the record's generalised stresses in list
// order. At each term the kept positions are renumbered 1..n (n = c + the
// generalised stresses every term so far holds); NOUVELLES_POS_OLD and
// NOUVELLES_POS_NEW map the positions of the accumulated and of the term
// record to those kept positions (0: dropped).
#include "Comb_Charg/QOR_COMB_CHARG_MAIN_MOD.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Comb_Charg/QOR_COMB_CHARG_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_COMB_CHARG_MAIN_MOD {

namespace R = QOR_RESU_RESULTATS;
using QOR_COMB_CHARG_MOD::MODE_COMBINAISON;
using QOR_COMB_CHARG_MOD::MODE_ENV_COMBINAISONS;
using QOR_COMB_CHARG_MOD::MODE_ENVELOPPE;

namespace {

// Messages of the engine.
enum : int {
  MSG_ABSENT = 1055,        // a listed case is not stored (warning)
  MSG_PIVOT = 1056,         // a governing bar value cannot be located in a term (warning)
  MSG_OBJET = 1057,         // selector 1 node, 2 support, 3 bar, 4 section count, 5 abscissae
  MSG_APPUIS = 1058,        // support digit of an envelope term differs (warning)
  MSG_BARRES = 1059,        // bar digit of an envelope term differs (warning)
  MSG_ECRITURE = 2012,      // the write failed
};
enum : int { SEL_NOEUD = 1, SEL_APPUI = 2, SEL_BARRE = 3, SEL_NB_SE = 4, SEL_ABSCISSES = 5 };

// Position of a governing bar code (1..20, space-frame numbering) among the
// bar codes of a structure of dimension 2 or 3; 0: the code does not exist
// for that dimension.
constexpr std::int32_t TAB_POS_PIVOT[2][20] = {
    {1, 2, 3, 0, 0, 0, 4, 5, 0, 0, 6, 7, 8, 0, 0, 0, 9, 10, 0, 0},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
};

// ---- module data ---------------------------------------------------------------------------------
// The term walker's position in FMT.
struct Marcheur {
  std::int32_t pos = 0;                  // first word of the current term
  std::int32_t cour = 0, dern = 0;       // next and last position of its listed cases
  bool tous = false;                     // every stored case of the kind
  bool epuise = true;                    // the current term has delivered all its cases
  bool fini = false;                     // the end word was met
  int genre = 0;
  double f1 = 0, f2 = 0;
  std::string nom;                       // "-c", the connection holding the kind's prologues
  std::int32_t dernier = 0;              // every-case form: last number delivered (0: none yet)
};
Marcheur MARCHEUR;

// The engine's state.
struct Moteur {
  R::RESU_STR terme, cumul;              // the term record, the accumulated record
  std::int32_t max_nn = 0, max_nb = 0, max_na = 0;  // largest counts over the terms (first pass)
  std::int32_t nn_pres = 0, na_pres = 0, nb_pres = 0;  // objects present in the accumulated record
  int type_pb = 0, dim = 0, ndl = 0, nb_codes = 0;   // structure data of the first term found
  int n_min_max = 1;                     // values per component of the accumulated record
  bool drapeau_noeuds = true;            // every term so far has node displacements
  std::array<std::int32_t, 3> chiffres{};  // stored option digits: node, support, bar
  std::int32_t n30 = 1;                  // coding words per section, first term
  // governing bar value
  std::int32_t code_pivot = 0;           // the bar code of the option triple
  bool pivot = false;                    // governing on
  std::int32_t pos_pivot = 0;            // kept position; 0 not located, -1 not locatable
  // generalised stresses
  std::vector<R::CONTR_G_STR> contr_g_ini;    // TAB_CONTR_G_INI, the first term's table
  std::vector<std::int32_t> nums_contr_g_old;  // the numbers kept so far
  // The cases named that the record is made without ("chargement 2"), and
  // those it is made of that were themselves made without some.
  std::vector<std::string> sans_resultats, incomplets;
};
Moteur MOTEUR;

// ---- the bar step -----------------------------------------------------------------------------------
// Alignment of one term: maps of both records' positions to kept positions.
struct Alignement {
  std::vector<std::int32_t> np_old, np_new;  // NOUVELLES_POS_OLD, NOUVELLES_POS_NEW
  std::vector<std::int32_t> nums_tmp;        // NUMS_EXT_CONTR_G_TMP, the numbers kept by this term
  std::int32_t n = 0;                        // kept positions
};

enum CasSection { CAS_LES_DEUX, CAS_NOUVEAU, CAS_ANCIEN };

// What one term brings to the bar step.
struct TermeBarres {
  int mode = 0;
  double f1 = 0, f2 = 0;
  int genre = 0;
  std::int32_t numero = 0;
};

// Step 2: generalised-stress alignment (the accumulated order is kept).
Alignement LOC_ALIGNER_CONTR_G() {
  Moteur& m = MOTEUR;
  const std::int32_t c = m.nb_codes;
  const std::int32_t nk = std::int32_t(m.nums_contr_g_old.size());
  const std::int32_t nt = std::int32_t(m.terme.TAB_CONTR_G.size());
  Alignement a;
  a.np_old.assign(std::size_t(c + nk), 0);
  a.np_new.assign(std::size_t(c + nt), 0);
  for (std::int32_t k = 1; k <= c; ++k) a.np_old[std::size_t(k - 1)] = a.np_new[std::size_t(k - 1)] = k;
  if (m.code_pivot > 20) m.pos_pivot = 0;
  a.n = c;
  for (std::int32_t j = 1; j <= nk; ++j) {
    const std::int32_t g = m.nums_contr_g_old[std::size_t(j - 1)];
    for (std::int32_t t = 1; t <= nt; ++t) {
      if (m.terme.TAB_CONTR_G[std::size_t(t - 1)].NUM_EXT_CONTR_G != g) continue;
      ++a.n;
      a.np_old[std::size_t(c + j - 1)] = a.n;
      a.np_new[std::size_t(c + t - 1)] = a.n;
      a.nums_tmp.push_back(g);
      if (m.code_pivot > 20 && g + 20 == m.code_pivot) m.pos_pivot = a.n;
      break;
    }
  }
  return a;
}

// Combines the gathered values of one section by the mode (step 8): lo, hi
// are the accumulated minima (or values) and maxima, nmin, nmax the term's;
// g the governing rank (0: none among the kept codes). Returns false when
// the section must be emptied (a governing value absent from it).
bool LOC_COMBINER_SECTION(const TermeBarres& t, std::int32_t g, std::vector<double>& lo, std::vector<double>& hi,
                          const std::vector<double>& nmin, const std::vector<double>& nmax) {
  const std::size_t m = lo.size();
  const double f1 = t.f1, f2 = t.f2;
  auto produit = [](double f, const std::vector<double>& v) {
    std::vector<double> r(v.size());
    for (std::size_t j = 0; j < v.size(); ++j) r[j] = f * v[j];
    return r;
  };
  if (t.mode == MODE_COMBINAISON) {
    for (std::size_t j = 0; j < m; ++j) lo[j] = f1 * nmin[j] + lo[j];
    return true;
  }
  if (MOTEUR.pivot && g == 0) return false;
  if (t.mode == MODE_ENVELOPPE) {
    if (!MOTEUR.pivot) {
      for (std::size_t j = 0; j < m; ++j) {
        const double a = f1 * nmin[j], b = f1 * nmax[j];
        const double l = std::min(a, b), h = std::max(a, b);
        if (!(lo[j] <= l)) lo[j] = l;
        if (!(h <= hi[j])) hi[j] = h;
      }
      return true;
    }
    const std::size_t k = std::size_t(g - 1);
    const double a = f1 * nmin[k], b = f1 * nmax[k];
    const bool ordre = a <= b;
    const double l = std::min(a, b), h = std::max(a, b);
    if (!(lo[k] <= l)) lo = produit(f1, ordre ? nmin : nmax);
    if (!(h <= hi[k])) hi = produit(f1, ordre ? nmax : nmin);
    return true;
  }
  if (t.mode != MODE_ENV_COMBINAISONS) return true;
  if (!MOTEUR.pivot) {
    for (std::size_t j = 0; j < m; ++j) {
      const double a = f1 * nmin[j], b = f1 * nmax[j], c = f2 * nmin[j], d = f2 * nmax[j];
      lo[j] += std::min({a, b, c, d});
      hi[j] += std::max({a, b, c, d});
    }
    return true;
  }
  // Governing value: the first pair (f1, minima), (f1, maxima), (f2, minima),
  // (f2, maxima) whose product equals the extreme gives the vector added.
  const std::size_t k = std::size_t(g - 1);
  const struct {
    double f;
    const std::vector<double>* v;
  } paires[4] = {{f1, &nmin}, {f1, &nmax}, {f2, &nmin}, {f2, &nmax}};
  double pp = paires[0].f * (*paires[0].v)[k], pg = pp;
  for (const auto& p : paires) {
    pp = std::min(pp, p.f * (*p.v)[k]);
    pg = std::max(pg, p.f * (*p.v)[k]);
  }
  auto ajouter = [&](double extreme, std::vector<double>& acc) {
    for (const auto& p : paires)
      if (p.f * (*p.v)[k] == extreme) {
        for (std::size_t j = 0; j < m; ++j) acc[j] += p.f * (*p.v)[j];
        return;
      }
  };
  ajouter(pp, lo);
  ajouter(pg, hi);
  return true;
}

// Merges study section k of bar i (the bar is current in the records the case
// concerns).
void LOC_FUSIONNER_SECTION(const TermeBarres& t, const Alignement& a, CasSection cas, std::int32_t i,
                           std::int32_t k) {
  Moteur& mo = MOTEUR;
  const std::size_t n = std::size_t(a.n);
  std::vector<std::int32_t> rg_old(n, 0), rg_new(n, 0);
  std::int32_t nombre = 0;
  double xe_new = 0;
  R::VuesSection vn;
  if (cas != CAS_ANCIEN) {
    R::RESU_POINTER_SE(mo.terme, k);
    vn = R::RESU_POINTEURS_RES_SE(mo.terme);
    R::RESU_DECODAGE_SE(vn.codage, rg_new, nombre, std::span<const std::int32_t>(a.np_new));
    xe_new = vn.xe;
  }
  R::RESU_POINTER_SE(mo.cumul, k);
  if (cas == CAS_NOUVEAU) {
    rg_old = rg_new;
    R::RESU_ALLOC_RES_SE(mo.cumul, xe_new, nombre, mo.n30);
    if (t.mode == MODE_ENVELOPPE) {
      // The new section starts from this term's values.
      R::VuesSection vo = R::RESU_POINTEURS_RES_SE(mo.cumul);
      const bool echange = t.f1 < 0;
      for (std::size_t j = 0; j < vo.premier.size() && j < vn.premier.size(); ++j) {
        const double a1 = t.f1 * (echange ? vn.second[j] : vn.premier[j]);
        const double a2 = t.f1 * (echange ? vn.premier[j] : vn.second[j]);
        vo.premier[j] = a1;
        vo.second[j] = a2;
      }
    }
  } else {
    R::VuesSection vo = R::RESU_POINTEURS_RES_SE(mo.cumul);
    std::int32_t nb_old = 0;
    R::RESU_DECODAGE_SE(vo.codage, rg_old, nb_old, std::span<const std::int32_t>(a.np_old));
  }
  // Kept codes: stored by every term so far.
  std::vector<bool> pos_ok(n, false);
  for (std::size_t p = 0; p < n; ++p)
    pos_ok[p] = rg_old[p] >= 1 && (cas == CAS_ANCIEN || rg_new[p] >= 1);
  R::VuesSection vo = R::RESU_POINTEURS_RES_SE(mo.cumul);
  R::RESU_CODAGE_SE(pos_ok, vo.codage);
  // Gather.
  const bool deux = mo.cumul.N_MIN_MAX == 2;
  std::vector<double> lo, hi, nmin, nmax;
  std::int32_t g = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (!pos_ok[p]) continue;
    const std::size_t ro = std::size_t(rg_old[p] - 1);
    lo.push_back(vo.premier[ro]);
    if (deux) hi.push_back(vo.second[ro]);
    if (cas != CAS_ANCIEN) {
      const std::size_t rn = std::size_t(rg_new[p] - 1);
      nmin.push_back(vn.premier[rn]);
      nmax.push_back(vn.second[rn]);
    }
    if (std::int32_t(p + 1) == mo.pos_pivot) g = std::int32_t(lo.size());
  }
  const std::int32_t m = std::int32_t(lo.size());
  if (!deux) hi.assign(lo.size(), 0.0);
  // Compact.
  R::RESU_DIMINUER_N_POS_BD(mo.cumul, m);
  if (cas == CAS_LES_DEUX && vo.xe != xe_new) {
    QORERR_MOD::QORERR_SIGNALER(MSG_OBJET, std::abs(mo.cumul.NUMS_EXT_BARS[std::size_t(i - 1)]), SEL_ABSCISSES);
    R::RESU_CHANGER_XE(mo.cumul, xe_new);
  }
  if (cas != CAS_ANCIEN && !LOC_COMBINER_SECTION(t, g, lo, hi, nmin, nmax)) {
    R::RESU_DIMINUER_N_POS_BD(mo.cumul, 0);
    std::fill(vo.codage.begin(), vo.codage.end(), 0);
    return;
  }
  vo = R::RESU_POINTEURS_RES_SE(mo.cumul);
  std::copy(lo.begin(), lo.end(), vo.premier.begin());
  if (deux) std::copy(hi.begin(), hi.end(), vo.second.begin());
}

// The bar step of one term. Status COMB_INCOMPATIBLE when a bar number
// differs within the common ranks.
void LOC_COMB_BARRES(const TermeBarres& t, int& interne) {
  Moteur& mo = MOTEUR;
  const std::int32_t nb_terme = std::int32_t(mo.terme.NUMS_EXT_BARS.size());
  // 1. Bar numbers, aligned by rank.
  const std::int32_t b = std::min(mo.nb_pres, nb_terme);
  for (std::int32_t i = 1; i <= b; ++i) {
    const std::int32_t nt = mo.terme.NUMS_EXT_BARS[std::size_t(i - 1)];
    if (std::abs(mo.cumul.NUMS_EXT_BARS[std::size_t(i - 1)]) != std::abs(nt)) {
      QORERR_MOD::QORERR_SIGNALER(MSG_OBJET, std::abs(nt), SEL_BARRE);
      interne = COMB_INCOMPATIBLE;
      return;
    }
  }
  for (std::int32_t i = b + 1; i <= nb_terme; ++i) {
    mo.cumul.NUMS_EXT_BARS[std::size_t(i - 1)] = mo.terme.NUMS_EXT_BARS[std::size_t(i - 1)];
    mo.cumul.ACTIF_BARS[std::size_t(i - 1)] = mo.terme.ACTIF_BARS[std::size_t(i - 1)];
  }
  // 2. Generalised stresses; 3. the governing value located.
  const Alignement a = LOC_ALIGNER_CONTR_G();
  if (mo.pivot && mo.pos_pivot == 0) {
    mo.pos_pivot = -1;
    QORERR_MOD::QORERR_SIGNALER(MSG_PIVOT, t.genre, t.numero);
  }
  // 4. Bars.
  for (std::int32_t i = 1; i <= std::max(nb_terme, mo.nb_pres); ++i) {
    bool res_old = false, res_new = false;
    std::int32_t nse_old = 0, nse_new = 0;
    if (i <= mo.nb_pres) R::RESU_POINTER_BAR(mo.cumul, i, res_old, nse_old);
    if (i <= nb_terme) R::RESU_POINTER_BAR(mo.terme, i, res_new, nse_new);
    if (res_old && res_new && nse_old != nse_new) {
      if (nse_old >= 1)
        QORERR_MOD::QORERR_SIGNALER(MSG_OBJET, std::abs(mo.cumul.NUMS_EXT_BARS[std::size_t(i - 1)]), SEL_NB_SE);
      R::RESU_POINTER_BAR(mo.cumul, i, res_old, nse_old);
      R::RESU_FIXER_NBRE_SE_NUL(mo.cumul);
      continue;
    }
    CasSection cas;
    std::int32_t nse;
    if (res_old && res_new) {
      cas = CAS_LES_DEUX, nse = nse_old;
      R::RESU_POINTER_BAR(mo.cumul, i, res_old, nse_old);
    } else if (res_new) {
      cas = CAS_NOUVEAU, nse = nse_new;
      R::RESU_ALLOC_RES_BAR(mo.cumul, i, nse_new);
    } else if (res_old) {
      cas = CAS_ANCIEN, nse = nse_old;
      R::RESU_POINTER_BAR(mo.cumul, i, res_old, nse_old);
    } else {
      continue;
    }
    for (std::int32_t k = 1; k <= nse; ++k) LOC_FUSIONNER_SECTION(t, a, cas, i, k);
  }
  // 5.
  mo.nb_pres = std::max(mo.nb_pres, nb_terme);
  mo.nums_contr_g_old = a.nums_tmp;
}

// ---- the second pass, one term ------------------------------------------------------------------------
// The first term found: structure data, option digits, generalised stresses,
// governing set-up and the accumulated record. Status of RESU_NOUVEAU.
void LOC_PREMIER_TERME(int mode, const std::array<std::int32_t, 3>& options, const R::PrologueLu& lp, int& ier) {
  Moteur& mo = MOTEUR;
  mo.type_pb = lp.type_pb;
  const bool espace = lp.type_pb == QOR_TYPE_PB::PB_ESPACE;
  mo.dim = espace ? 3 : 2;
  mo.ndl = espace ? 6 : 3;
  mo.nb_codes = espace ? 20 : 10;
  mo.n30 = lp.n30;
  for (std::size_t k = 0; k < 3; ++k) mo.chiffres[k] = options[k] >= 1 ? options[k] + 1 : 0;
  mo.contr_g_ini = mo.terme.TAB_CONTR_G;
  mo.nums_contr_g_old.clear();
  for (const auto& c : mo.contr_g_ini) mo.nums_contr_g_old.push_back(c.NUM_EXT_CONTR_G);
  mo.code_pivot = options[2];
  mo.pivot = mo.code_pivot >= 1;
  mo.pos_pivot = mo.code_pivot >= 1 && mo.code_pivot <= 20 ? TAB_POS_PIVOT[mo.dim - 2][mo.code_pivot - 1] : 0;
  mo.n_min_max = mode == MODE_COMBINAISON ? 1 : 2;
  R::RESU_NOUVEAU(mo.type_pb, mo.n_min_max, mo.max_nn, mo.max_na, mo.max_nb, mo.cumul, ier);
}

// Option digits of an envelope or moving-load term compared with the stored
// ones: a digit that differs becomes 1 (incoherent concomitances).
void LOC_COMPARER_CHIFFRES(const R::PrologueLu& lp, int genre, std::int32_t numero) {
  auto& ch = MOTEUR.chiffres;
  const std::array<std::int32_t, 3> terme = {lp.unites, lp.dizaines, lp.centaines};
  const int messages[3] = {0, MSG_APPUIS, MSG_BARRES};
  for (std::size_t k = 0; k < 3; ++k) {
    if (ch[k] == terme[k]) continue;
    if (messages[k] != 0 && ch[k] != 1 && terme[k] != 1) {
      QORERR_MOD::QORERR_SIGNALER(messages[k], genre, numero);
    }
    ch[k] = 1;
  }
}

// One family of one term, nodes (selector 1) or supports (2): folded into
// the accumulated record; a mismatch gives error 1057 and status 4.
void LOC_COMB_FAMILLE(int mode, int pivot, double f1, double f2, std::int32_t& presents, int selecteur,
                      std::span<std::int32_t> nums_old, std::vector<bool>& actifs_old, R::Vue2 rs_old,
                      std::span<const std::int32_t> nums_new, const std::vector<bool>& actifs_new, R::Vue2 rs_new,
                      int& interne) {
  int s = 0;
  QOR_COMB_CHARG_MOD::SSPRG_COMBINAISONS_CHARGEMENTS(mode, pivot, f1, f2, MOTEUR.ndl, presents, nums_old, actifs_old,
                                                    rs_old, nums_new, actifs_new, rs_new, s);
  if (s != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_OBJET, s, selecteur);
    interne = COMB_INCOMPATIBLE;
    return;
  }
  presents = std::max(presents, std::int32_t(nums_new.size()));
}

// Nodes and supports of one term (steps 7 and 8).
void LOC_COMB_NOEUDS_APPUIS(int mode, const std::array<std::int32_t, 3>& options, double f1, double f2, int& interne) {
  Moteur& mo = MOTEUR;
  R::VuesGenerales vo = R::RESU_POINTEURS_GENERAUX(mo.cumul), vn = R::RESU_POINTEURS_GENERAUX(mo.terme);
  LOC_COMB_FAMILLE(mode, options[0], f1, f2, mo.nn_pres, SEL_NOEUD, vo.nums_ext_neds, *vo.actif_neds, vo.depla_neds,
                   vn.nums_ext_neds, *vn.actif_neds, vn.depla_neds, interne);
  if (interne != COMB_OK) return;
  // The support nodes of a term that has every support.
  if (std::int32_t(vn.nums_ext_apps.size()) == mo.max_na)
    std::copy(vn.neds_int_apps.begin(), vn.neds_int_apps.end(), vo.neds_int_apps.begin());
  LOC_COMB_FAMILLE(mode, options[1], f1, f2, mo.na_pres, SEL_APPUI, vo.nums_ext_apps, *vo.actif_apps, vo.reacs_apps,
                   vn.nums_ext_apps, *vn.actif_apps, vn.reacs_apps, interne);
}

// First pass: the largest counts over the stored terms. Status 0 or the
// failure that stops it.
void LOC_COMB_MAXIS(int mode, VUES::VueK FMT, VUES::VueV CF, int& ier) {
  Moteur& mo = MOTEUR;
  mo.max_nn = mo.max_nb = mo.max_na = 0;
  for (bool premier = true;; premier = false) {
    int genre = 0, s = 0;
    std::int32_t numero = 0;
    double f1 = 0, f2 = 0;
    LOC_TERME_SUIVANT(mode, FMT, CF, premier, genre, numero, f1, f2, s);
    if (s == COMB_CAS_ABSENT) continue;
    if (s != 0) {
      ier = s;
      return;
    }
    if (genre == FMT_FIN) return;
    std::array<std::int32_t, 9> p{};
    R::RESU_LIRE_BD_PROLOGUE(genre, numero, p, s);
    if (s != 0) {
      ier = s;
      return;
    }
    const R::PrologueLu lp = R::LOC_PROLOGUE_1(p);
    mo.max_nn = std::max(mo.max_nn, lp.nn);
    mo.max_nb = std::max(mo.max_nb, lp.nb);
    mo.max_na = std::max(mo.max_na, lp.na);
  }
}

// A case of a term: "chargement 2".
std::string LOC_NOM_CAS(int genre, std::int32_t numero) {
  const std::string mot = QORERR_MOD::QORERR_MOT_GENRE(genre);
  return (mot.empty() ? "cas" : mot) + " " + std::to_string(numero);
}

// cas added to the list once.
void LOC_AJOUTER(std::vector<std::string>& liste, const std::string& cas) {
  if (std::find(liste.begin(), liste.end(), cas) == liste.end()) liste.push_back(cas);
}

// The written title: the definition's, after the mention of what the record
// was made without when it was ("INCOMPLET (sans resultats : chargement 2)
// - ..."), so that its listings and drawings say so.
std::string LOC_TITRE(std::string_view titre) {
  const Moteur& mo = MOTEUR;
  if (mo.sans_resultats.empty() && mo.incomplets.empty()) return std::string(titre);
  std::string t = std::string(R::RESU_MENTION_INCOMPLET) + " (";
  const auto liste = [&](const char* quoi, const std::vector<std::string>& cas) {
    if (cas.empty()) return;
    if (t.back() != '(') t += " ; ";
    t += quoi;
    for (std::size_t k = 0; k < cas.size(); ++k) t += (k == 0 ? " : " : ", ") + cas[k];
  };
  liste("sans resultats", mo.sans_resultats);
  liste("incomplets", mo.incomplets);
  return t + ")" + (titre.empty() ? "" : " - ") + std::string(titre);
}

// Builds the written record's generalised-stress table, prologue and title,
// writes it. Status 0 or COMB_ECRITURE after message 2012.
void LOC_ECRIRE(int mode, std::int32_t numero, int lg_titre, std::string_view titre, int& ier) {
  Moteur& mo = MOTEUR;
  const std::size_t lg = std::min(std::size_t(std::max(lg_titre, 0)), titre.size());
  const std::string ecrit = LOC_TITRE(titre.substr(0, lg));
  R::RESU_FIXER_TITRE(std::span<const char>(ecrit.data(), ecrit.size()), mo.cumul);
  std::vector<R::CONTR_G_STR> table;
  for (const auto& c : mo.contr_g_ini)
    if (std::find(mo.nums_contr_g_old.begin(), mo.nums_contr_g_old.end(), c.NUM_EXT_CONTR_G) !=
        mo.nums_contr_g_old.end()) {
      table.emplace_back();
      R::GEN_COPIER_CONTR_G(table.back(), c);
    }
  R::RESU_FIXER_TAB_CONTR_G(table, mo.cumul);
  const std::int32_t n30 = R::RESU_NBRE_TABS_30(mo.nb_codes + std::int32_t(table.size()));
  R::RESU_MAJ_PROLOGUE(mo.cumul, n30, mo.drapeau_noeuds, mo.chiffres[0], mo.chiffres[1], mo.chiffres[2]);
  int s = 0;
  R::RESU_ECRIRE_BD(COMB_GENRE_RESULTAT(mode), numero, mo.cumul, s);
  if (s != 0) {
    if (s != R::RESU_NON_FINI) QORERR_MOD::QORERR_SIGNALER(MSG_ECRITURE, numero, s);  // else said by the writer
    ier = COMB_ECRITURE;
  }
}

VUES::VueK LOC_VUE(std::span<const std::int32_t> t) {
  return VUES::VueK(reinterpret_cast<std::byte*>(const_cast<std::int32_t*>(t.data())), std::int64_t(t.size()));
}
VUES::VueV LOC_VUE(std::span<const double> t) {
  return VUES::VueV(reinterpret_cast<std::byte*>(const_cast<double*>(t.data())), std::int64_t(t.size()));
}

}  // namespace

int COMB_GENRE_RESULTAT(int mode) { return mode == MODE_COMBINAISON ? R::RES_COMBINAISON : R::RES_ENVELOPPE; }

void LOC_TERME_SUIVANT(int mode, VUES::VueK FMT, VUES::VueV CF, bool premier, int& genre, std::int32_t& numero,
                       double& f1, double& f2, int& ier) {
  Marcheur& w = MARCHEUR;
  ier = COMB_OK;
  if (premier) w = Marcheur{};
  for (;;) {
    if (w.fini) {
      genre = FMT_FIN;
      return;
    }
    if (w.epuise) {
      // The header of the next term.
      const std::int32_t suivant = w.pos == 0 ? 1 : FMT(w.pos + 1);
      assert(suivant > w.pos && "the links of a term list go forward");
      w.pos = suivant;
      w.genre = FMT(w.pos);
      if (w.genre == FMT_FIN) {
        w.fini = true;
        continue;
      }
      const std::int32_t n = FMT(w.pos + 3);
      w.tous = n <= 0;
      w.cour = w.pos + 4;
      w.dern = w.pos + 3 + std::max(n, 0);
      w.dernier = 0;
      const std::int32_t q = FMT(w.pos + 2);
      w.f1 = CF(q);
      w.f2 = mode == MODE_ENV_COMBINAISONS ? double(CF(q + 1)) : w.f1;
      std::string nom2;
      QOR_LST_CODES_MOD::LST_NOMS_CONNEXIONS(w.genre, w.nom, nom2);
      w.epuise = false;
    }
    genre = w.genre;
    f1 = w.f1;
    f2 = w.f2;
    if (!w.tous) {
      if (w.cour > w.dern) {
        w.epuise = true;
        continue;
      }
      numero = FMT(w.cour++);
      // No case lies outside the keys of the base: such a number is a case
      // that is not stored.
      if (numero < 1 || numero > BD_NUM_MOD::BD_NUM_MAX) {
        ier = COMB_CAS_ABSENT;
        return;
      }
      bool existe = false;
      int s = 0;
      QOR_LST_CODES_MOD::LST_EXIST_NUM_BD(w.nom, numero, existe, s);
      if (s != 0)
        ier = COMB_ECHEC_BD;
      else if (!existe)
        ier = COMB_CAS_ABSENT;
      return;
    }
    std::int32_t trouve = 0;
    int s = 0;
    if (w.dernier == 0)
      QOR_LST_CODES_MOD::LST_RECHERCH_NUM_BD(w.nom, trouve, QOR_LST_CODES_MOD::REL_SUIVANT, 1, s);
    else
      QOR_LST_CODES_MOD::LST_RECHERCH_NUM_BD(w.nom, trouve, QOR_LST_CODES_MOD::REL_APRES, w.dernier, s);
    if (s == QOR_LST_CODES_MOD::LST_OK) {
      numero = w.dernier = trouve;
      return;
    }
    if (s == QOR_LST_CODES_MOD::LST_ABSENT) {
      w.epuise = true;
      continue;
    }
    ier = COMB_ECHEC_BD;
    return;
  }
}

void QOR_COMBINAISONS_CHARGE(int mode, std::int32_t numero, const std::array<std::int32_t, 3>& options,
                             VUES::VueK FMT, VUES::VueV CF, int lg_titre, std::string_view titre, int& ier) {
  ier = COMB_OK;
  MOTEUR = Moteur{};
  Moteur& mo = MOTEUR;
  // Both records are emptied whatever the outcome.
  struct Vider {
    ~Vider() {
      R::RESU_VIDER(MOTEUR.terme);
      R::RESU_VIDER(MOTEUR.cumul);
    }
  } vider;
  LOC_COMB_MAXIS(mode, FMT, CF, ier);
  if (ier != COMB_OK) return;

  // Second pass.
  int interne = COMB_OK;
  bool vu = false;  // a term record was found
  for (bool premier = true;; premier = false) {
    int genre = 0, s = 0;
    std::int32_t num = 0;
    double f1 = 0, f2 = 0;
    LOC_TERME_SUIVANT(mode, FMT, CF, premier, genre, num, f1, f2, s);
    if (s == COMB_OK && genre == FMT_FIN) break;
    if (s == COMB_CAS_ABSENT) {
      QORERR_MOD::QORERR_SIGNALER(MSG_ABSENT, genre, num);
      LOC_AJOUTER(mo.sans_resultats, LOC_NOM_CAS(genre, num));
      continue;
    }
    if (s != COMB_OK) {
      ier = s;
      return;
    }
    R::RESU_LIRE_BD(genre, num, mo.terme, s);
    if (s != 0) {
      ier = s;
      return;
    }
    if (R::RESU_INCOMPLET(mo.terme)) LOC_AJOUTER(mo.incomplets, LOC_NOM_CAS(genre, num));
    const R::PrologueLu lp = R::LOC_PROLOGUE_2(mo.terme);
    if (!lp.drapeau) mo.drapeau_noeuds = false;
    if (!vu) {
      LOC_PREMIER_TERME(mode, options, lp, s);
      if (s != 0) {
        ier = s;
        return;
      }
      vu = true;
    } else if (lp.type_pb != mo.type_pb) {
      interne = COMB_INCOMPATIBLE;
      break;
    }
    if (genre == R::RES_ENVELOPPE || genre == R::RES_SURCHARGE) LOC_COMPARER_CHIFFRES(lp, genre, num);
    LOC_COMB_NOEUDS_APPUIS(mode, options, f1, f2, interne);
    if (interne != COMB_OK) break;
    LOC_COMB_BARRES(TermeBarres{mode, f1, f2, genre, num}, interne);
    if (interne != COMB_OK) break;
  }

  if (mo.max_nb == 0 || interne != COMB_OK || !vu) {
    ier = interne;
    return;
  }
  LOC_ECRIRE(mode, numero, lg_titre, titre, ier);
}

void QOR_COMBINAISONS_CHARGE(int mode, std::int32_t numero, const std::array<std::int32_t, 3>& options,
                             std::span<const std::int32_t> FMT, std::span<const double> CF, std::string_view titre,
                             int& ier) {
  QOR_COMBINAISONS_CHARGE(mode, numero, options, LOC_VUE(FMT), LOC_VUE(CF), int(titre.size()), titre, ier);
}

}  // namespace QOR_COMB_CHARG_MAIN_MOD
