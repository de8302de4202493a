// Readers of one node, support or bar section of a stored results record.
//
// Each call reads into a record of its own, which it empties before it
// returns, so that calls never see each other's data. Output arrays are
// written over the smaller of their length and the values there are: a
// short array is never written past its end.
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_RESU_LIRE_BD_MOD {

namespace {

namespace R = QOR_RESU_RESULTATS;

// The component codes of the family tables (their absolute values 7..12:
// N, Ty, Tz, Mx, My, Mz).
constexpr std::int32_t PT_DDL[6] = {-7, -8, -9, -10, -11, -12};

// Copies n values of a column of a NC x count table into out (over its length).
void LIR_COLONNE(const std::vector<double>& t, int nc, std::int32_t colonne, int premiere_ligne, int n,
                 std::span<double> out) {
  for (int k = 0; k < n && std::size_t(k) < out.size(); ++k) {
    const std::size_t i = std::size_t(premiere_ligne - 1 + k) + std::size_t(nc) * std::size_t(colonne - 1);
    if (i < t.size()) out[std::size_t(k)] = t[i];
  }
}

// The node or support of a reader: its rank, stored number and activity;
// status 5 when there is none.
int LIR_CHERCHER(int mode, std::int32_t& numero, std::int32_t& rang, const std::vector<std::int32_t>& nums,
                 const std::vector<bool>& actifs, bool& actif) {
  std::int32_t trouve = 0;
  if (mode == PAR_NUMERO) {
    std::int32_t r = 0;
    for (std::size_t i = 0; i < nums.size(); ++i)
      if (std::abs(nums[i]) == std::abs(numero)) r = std::int32_t(i + 1);
    if (r == 0) return LIR_OBJET_ABSENT;
    rang = r;
  } else if (mode == PAR_RANG) {
    if (rang < 1 || std::size_t(rang) > nums.size()) return LIR_OBJET_ABSENT;
  } else {
    return LIR_OBJET_ABSENT;
  }
  trouve = nums[std::size_t(rang - 1)];
  actif = actifs[std::size_t(rang - 1)];
  if (mode == PAR_RANG) numero = trouve;
  return trouve == 0 ? LIR_OBJET_ABSENT : LIR_OK;
}

// Reads the description and the value part up to `arret`; status of the
// failing read, unchanged.
int LIR_RECORD(std::int32_t numero_cas, int type, R::RESU_STR& r, R::ArretLecture arret) {
  int ier = 0;
  R::RESU_LIRE_BD_1(type, numero_cas, r, nullptr, ier);
  if (ier == 0) R::RESU_LIRE_BD_2(type, numero_cas, nullptr, r, ier, arret);
  return ier;
}

// Fills a family table: rows in the order of the component codes, those the
// problem type has (within 1..plafond), from the positions o + rank.
void LIR_FAMILLE(TableFamille* t, std::span<const std::int32_t> itdim, int o, int plafond,
                 const std::vector<std::int32_t>& iok, const std::vector<double>& resun,
                 const std::vector<double>& resux) {
  if (!t) return;
  std::fill(t->v.begin(), t->v.end(), 0.0);
  int i = 0;
  for (std::int32_t code : PT_DDL) {
    const std::size_t c = std::size_t(std::abs(code));
    const int j = c <= itdim.size() ? itdim[c - 1] : 0;
    if (j < 1 || j > plafond) continue;
    ++i;
    if (i > t->lignes) return;
    const std::size_t q = std::size_t(o + j);
    if (q > iok.size() || iok[q - 1] != 1) continue;
    (*t)(i, 1) = resun[q - 1];
    (*t)(i, 2) = resux[q - 1];
  }
}

// The node reader (appui false) or the support reader (appui true): the
// record read as far as the family, the object found, its column copied.
void LIR_OBJET(int mode, std::int32_t& numero, std::int32_t& rang, std::int32_t numero_cas, int type, bool appui,
               std::int32_t& noeud, std::span<double> resun, std::span<double> resux, int& ier) {
  ier = LIR_OK;
  std::fill(resun.begin(), resun.end(), 0.0);
  std::fill(resux.begin(), resux.end(), 0.0);
  if (numero_cas <= 0) {
    ier = LIR_CAS_INVALIDE;
    return;
  }
  R::RESU_STR r;
  ier = LIR_RECORD(numero_cas, type, r, appui ? R::ARRET_APRES_APPUIS : R::ARRET_APRES_NOEUDS);
  if (ier != 0) return;
  const auto& nums = appui ? r.NUMS_EXT_APPS : r.NUMS_EXT_NEDS;
  const auto& valeurs = appui ? r.REACS_APPS : r.DEPLA_NEDS;
  bool actif = false;
  ier = LIR_CHERCHER(mode, numero, rang, nums, appui ? r.ACTIF_APPS : r.ACTIF_NEDS, actif);
  if (ier == LIR_OK && appui) noeud = r.NEDS_INT_APPS[std::size_t(rang - 1)];
  if (ier == LIR_OK && !actif) ier = LIR_OBJET_INACTIF;
  if (ier != LIR_OK) return;
  const int ndl = R::RESU_NDL_TYPE_PB(r.PROLOGUE[0]), nc = R::RESU_NC(r);
  LIR_COLONNE(valeurs, nc, rang, 1, ndl, resun);
  if (r.N_MIN_MAX == 2) LIR_COLONNE(valeurs, nc, rang, ndl + 1, ndl, resux);
}

}  // namespace

void QOR_RESU_LIRE_PARAM_GEN(std::int32_t numero_cas, int type, std::int32_t& type_pb, std::int32_t& nn,
                             std::int32_t& nb, std::int32_t& na, std::int32_t& ncg, std::int32_t& unites,
                             std::int32_t& dizaines, std::int32_t& centaines, int& ier) {
  type_pb = nn = nb = na = ncg = unites = dizaines = centaines = 0;
  if (numero_cas <= 0) {
    ier = LIR_CAS_INVALIDE;
    return;
  }
  std::array<std::int32_t, 9> p{};
  R::RESU_LIRE_BD_PROLOGUE(type, numero_cas, p, ier);
  if (ier != 0) {
    ier = LIR_NON_LU;
    return;
  }
  const auto l = R::LOC_PROLOGUE_1(p);
  type_pb = l.type_pb;
  nn = l.nn;
  nb = l.nb;
  na = l.na;
  ncg = l.ncg;
  unites = l.unites;
  dizaines = l.dizaines;
  centaines = l.centaines;
}

bool QOR_RESU_LIRE_INCOMPLET(std::int32_t numero_cas, int type) {
  if (numero_cas <= 0) return false;
  R::RESU_STR r;
  int e = 0;
  R::RESU_LIRE_BD_1(type, numero_cas, r, nullptr, e);
  return e == 0 && R::RESU_INCOMPLET(r);
}

void QOR_RESU_LIRE_NUMS_CONTRG(std::int32_t numero_cas, int type, std::int32_t& ncg,
                               std::span<std::int32_t> numeros, int& ier) {
  ier = LIR_OK;
  std::fill(numeros.begin(), numeros.end(), 0);
  if (numero_cas <= 0) {
    ier = LIR_CAS_INVALIDE;
    return;
  }
  R::RESU_STR r;
  R::RESU_LIRE_BD_1(type, numero_cas, r, nullptr, ier, numeros);
  ncg = r.PROLOGUE[4];
}

void QOR_RESU_LIRE_RESU_1NOEUD(int mode, std::int32_t& numero, std::int32_t& rang, std::int32_t numero_cas, int type,
                               std::span<double> resun, std::span<double> resux, int& ier) {
  std::int32_t noeud = 0;
  LIR_OBJET(mode, numero, rang, numero_cas, type, false, noeud, resun, resux, ier);
}

void QOR_RESU_LIRE_RESU_1APPUI(int mode, std::int32_t& numero, std::int32_t& rang, std::int32_t numero_cas, int type,
                               std::int32_t& noeud, std::span<double> resun, std::span<double> resux, int& ier) {
  LIR_OBJET(mode, numero, rang, numero_cas, type, true, noeud, resun, resux, ier);
}

namespace {

// Section `section` of bar `rang` of a record read whole into the outputs
// of s (the caller has checked both).
void LIR_SECTION(R::RESU_STR& r, std::int32_t rang, std::int32_t section, const SortiesBarre& s) {
  bool avec = false;
  std::int32_t n = 0;
  R::RESU_POINTER_BAR(r, rang, avec, n);
  R::RESU_POINTER_SE(r, section);
  const auto vs = R::RESU_POINTEURS_RES_SE(r);
  if (s.xe) *s.xe = vs.xe;

  const int d = r.PROLOGUE[0] / 100, ndl = 3 * d - 3, sc = 2 * d - 2;
  const int npos_fix = 2 * (ndl + sc), ntot = std::max(npos_fix + r.PROLOGUE[4], 0);
  std::vector<std::int32_t> iok(std::size_t(ntot), 0);
  R::RESU_DECODAGE_SE_IX(vs.codage, ntot, iok);
  std::vector<double> resun(std::size_t(ntot), 0.0), resux(std::size_t(ntot), 0.0);
  std::size_t mn = 0, mx = 0;
  for (std::size_t p = 0; p < std::size_t(ntot); ++p) {
    if (iok[p] != 1) continue;
    if (mn < vs.premier.size()) resun[p] = vs.premier[mn++];
    if (r.N_MIN_MAX == 2 && mx < vs.second.size()) resux[p] = vs.second[mx++];
  }
  std::copy_n(iok.begin(), std::min(s.iok.size(), iok.size()), s.iok.begin());
  std::copy_n(resun.begin(), std::min(s.resun.size(), resun.size()), s.resun.begin());
  std::copy_n(resux.begin(), std::min(s.resux.size(), resux.size()), s.resux.begin());

  LIR_FAMILLE(s.eff, s.itdim, 0, ndl, iok, resun, resux);
  LIR_FAMILLE(s.ctr, s.itdim, ndl, sc, iok, resun, resux);
  LIR_FAMILLE(s.depla, s.itdim, ndl + sc, ndl, iok, resun, resux);
  LIR_FAMILLE(s.press, s.itdim, 2 * ndl + sc, sc, iok, resun, resux);
  if (s.ctrg) {
    // One row per generalised stress from the first asked for.
    std::fill(s.ctrg->v.begin(), s.ctrg->v.end(), 0.0);
    const int k0 = s.premiere_ctrg.value_or(1);
    for (int i = 1; i <= s.ctrg->lignes && k0 >= 1; ++i) {
      const int q = npos_fix + k0 + i - 1;
      if (q > ntot) break;
      if (iok[std::size_t(q - 1)] != 1) continue;
      (*s.ctrg)(i, 1) = resun[std::size_t(q - 1)];
      (*s.ctrg)(i, 2) = resux[std::size_t(q - 1)];
    }
  }
}

}  // namespace

void QOR_RESU_LIRE_RESU_1BAR(int mode, std::int32_t numero, std::int32_t& rang, std::int32_t numero_cas, int type,
                             std::int32_t section, std::int32_t& nb_sections, int& ier, const SortiesBarre& s) {
  if (numero_cas <= 0) {
    ier = LIR_CAS_INVALIDE;
    return;
  }
  ier = LIR_OK;
  R::RESU_STR r;
  R::TablesSE t;
  R::RESU_LIRE_BD_1(type, numero_cas, r, &t, ier);
  if (ier != 0) return;  // the first read's status, unchanged
  R::RESU_LIRE_BD_2(type, numero_cas, &t, r, ier, R::ARRET_SANS_SECTIONS);
  if (ier != 0) {
    ier = LIR_ECHEC;
    return;
  }
  const std::int32_t nb = r.PROLOGUE[2];
  if (mode == PAR_NUMERO) {
    rang = 0;
    for (std::int32_t i = 1; i <= nb; ++i)
      if (std::abs(r.NUMS_EXT_BARS[std::size_t(i - 1)]) == std::abs(numero)) rang = i;
  }
  if (rang < 1 || rang > nb || t.rangs[std::size_t(rang - 1)] < 1) {
    ier = LIR_ECHEC;
    return;
  }
  const std::int32_t premier = t.rangs[std::size_t(rang - 1)];
  nb_sections = std::abs(t.rangs[std::size_t(rang)]) - premier;
  if (s.compte_seul) return;
  if (section < 1 || section > nb_sections) {
    ier = LIR_ECHEC;
    return;
  }
  R::RESU_LIRE_BD_2(type, numero_cas, &t, r, ier);
  if (ier != 0) {
    ier = LIR_ECHEC;
    return;
  }
  LIR_SECTION(r, rang, section, s);
}

void QOR_RESU_LIRE_RESULTAT(std::int32_t numero_cas, int type, R::RESU_STR& r, int& ier) {
  R::RESU_VIDER(r);
  if (numero_cas <= 0) {
    ier = LIR_CAS_INVALIDE;
    return;
  }
  R::RESU_LIRE_BD(type, numero_cas, r, ier);
  if (ier != 0) R::RESU_VIDER(r);
}

void QOR_RESU_LIRE_RESU_1BAR_LU(R::RESU_STR& r, int mode, std::int32_t numero, std::int32_t& rang,
                                std::int32_t section, std::int32_t& nb_sections, int& ier, const SortiesBarre& s) {
  ier = LIR_OK;
  const std::int32_t nb = std::min<std::int32_t>(r.PROLOGUE[2], std::int32_t(r.TAB_RESULTATS_BARS.size()));
  if (mode == PAR_NUMERO) {
    rang = 0;
    for (std::int32_t i = 1; i <= nb; ++i)
      if (std::abs(r.NUMS_EXT_BARS[std::size_t(i - 1)]) == std::abs(numero)) rang = i;
  }
  if (rang < 1 || rang > nb || !r.TAB_RESULTATS_BARS[std::size_t(rang - 1)].AVEC_RES) {
    ier = LIR_ECHEC;
    return;
  }
  nb_sections = r.TAB_RESULTATS_BARS[std::size_t(rang - 1)].NBRE_SE;
  if (s.compte_seul) return;
  if (section < 1 || section > nb_sections) {
    ier = LIR_ECHEC;
    return;
  }
  LIR_SECTION(r, rang, section, s);
}

}  // namespace QOR_RESU_LIRE_BD_MOD
