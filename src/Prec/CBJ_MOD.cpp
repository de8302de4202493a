// CBJ_MOD: the tension tables CB1, CB2, CB3 and the crossed-bar list.
#include "Prec/CBJ_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "Base/QOR_TYPE_PB.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace CBJ_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;
using VLD_ENREGISTREMENT_MOD::ENR_FIXER_SI;
using VLD_ENREGISTREMENT_MOD::ENR_RENDRE_SI;

constexpr std::size_t BLOC_20 = 20;
constexpr std::size_t BLOC_CB2 = 100;

// Room for one more point: one block when there is no storage, one block more
// when full. New slots hold zeros; a failure leaves the table as it was.
template <class P>
bool LOC_PLACE(std::optional<std::vector<P>>& tab, std::int32_t nb, std::size_t bloc) {
  try {
    if (!tab) tab.emplace(bloc);
    else if (std::size_t(std::max(nb, 0)) >= tab->size()) tab->resize(tab->size() + bloc);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

template <class P>
void LOC_AJOUTER(std::optional<std::vector<P>>& tab, std::int32_t& nb, const P& p, std::size_t bloc, bool& ok) {
  ok = LOC_PLACE(tab, nb, bloc);
  if (!ok) return;
  (*tab)[std::size_t(nb)] = p;
  ++nb;
}

template <class P>
bool LOC_INDEX_VALIDE(const std::optional<std::vector<P>>& tab, std::int32_t nb, std::int32_t index) {
  return tab && index >= 1 && index <= nb && std::size_t(index) <= tab->size();
}

// The valid points of a table: the first `nb`, bounded by its storage.
template <class Stockage>
auto LOC_VALIDES(Stockage& tab, std::int32_t nb) -> std::span<std::remove_reference_t<decltype((*tab)[0])>> {
  if (!tab) return {};
  return {tab->data(), std::min(std::size_t(std::max(nb, 0)), tab->size())};
}

template <class P>
void LOC_COPIER_DANS(std::optional<std::vector<P>>& tab, const P& p, std::int32_t index) {
  if (tab && index >= 1 && std::size_t(index) <= tab->size()) (*tab)[std::size_t(index - 1)] = p;
}

template <class P>
void LOC_LIRE_TAB(const std::optional<std::vector<P>>& tab, std::int32_t nb, std::span<P> dest, int& ier) {
  if (!tab) return void(ier = 1);
  ier = 0;
  const std::size_t n = std::min({std::size_t(std::max(nb, 0)), tab->size(), dest.size()});
  std::copy_n(tab->begin(), n, dest.begin());
}

// The point storage of a table: in reading, exactly `nb` zero points (the
// count bounded first, `mots` words a point); in writing, the points the
// table holds. The count to walk.
template <class P>
std::int32_t LOC_POINTS(ENR::Transferts& t, std::optional<std::vector<P>>& tab, std::int32_t& nb, std::int64_t mots) {
  if (!t.lecture()) return tab ? std::min<std::int32_t>(std::max(nb, 0), std::int32_t(tab->size())) : 0;
  if (!t.borne(nb, mots)) return 0;
  tab.emplace(std::size_t(std::max(nb, 0)));
  nb = std::max(nb, 0);
  return nb;
}

// One point of a CB1 table: 15 reals (13 in a plane frame) and 3 integers,
// 33 words (29), each field handed to f(address, words) in stored order.
template <class F>
void LOC_CHAMPS_MOTS_CB1(POINT_CB1& p, bool plan, F f) {
  const auto trois = [&](std::array<double, 3>& v) { f(v.data(), plan ? 4 : 6); };
  f(p.XYZ_POINT.data(), 6);
  f(&p.NUM_BAR_1, 1);
  f(&p.ABSC_BAR_1, 2);
  f(&p.LONG_ZONE_1, 2);
  trois(p.EXC_BAR_1);
  f(&p.NUM_BAR_2, 1);
  f(&p.ABSC_BAR_2, 2);
  f(&p.LONG_ZONE_2, 2);
  trois(p.EXC_BAR_2);
  f(&p.LONG_TRONC, 2);
  f(&p.COEF_FROT, 2);
  f(&p.NUM_BAR_MAT, 1);
}

// The first n points of a table as one run of words moved in one transfer
// (a point's fields one after the other, as they are stored): a table of a
// hundred points is one call of the store, not a thousand. In reading, the
// points are filled once the run is read.
template <class P, class Champs>
void LOC_POINTS_EN_MOTS(std::vector<P>& points, std::int32_t n, Champs champs, ENR::Transferts& t) {
  if (n <= 0) return;
  std::size_t mots = 0;
  champs(points[0], [&](void*, std::size_t k) { mots += k; });
  std::vector<std::int32_t> w(std::size_t(n) * mots);
  const auto parcourir = [&](auto deplacer) {
    std::int32_t* m = w.data();
    for (std::int32_t i = 0; i < n; ++i)
      champs(points[std::size_t(i)], [&](void* champ, std::size_t k) {
        deplacer(champ, m, k);
        m += k;
      });
  };
  if (!t.lecture())
    parcourir([](void* champ, std::int32_t* m, std::size_t k) { std::memcpy(m, champ, 4 * k); });
  t.entiers(w);
  if (t.lecture() && t)
    parcourir([](void* champ, std::int32_t* m, std::size_t k) { std::memcpy(champ, m, 4 * k); });
}

// A CB1 table: its header (3 integers, 5 reals, 3 flags, 7 reals), then its
// points; `nb` is the point count stored (the table's own in reading).
void LOC_DECRIRE_CB1(CB1& t, std::int32_t& nb, bool plan, ENR::Transferts& tr) {
  tr.entier(nb).entier(t.CB1_ENTIER_1).entier(t.CB1_ENTIER_2);
  tr.reel(t.SECTION_CAB).reel(t.CB1_REEL_2).reel(t.CB1_REEL_3).reel(t.CB1_REEL_4).reel(t.CB1_REEL_5);
  tr.logique(t.OK_TENSION).logique(t.OK_TRANSMISSION).logique(t.OK_DETENSION);
  tr.reel(t.CB1_REEL_6).reel(t.CB1_REEL_7).reel(t.CB1_REEL_8).reel(t.CB1_REEL_9).reel(t.CB1_REEL_10);
  tr.reel(t.LONG_NON_SCELLEE_DEB).reel(t.LONG_NON_SCELLEE_FIN);
  if (!tr) return;
  const std::int32_t n = LOC_POINTS(tr, t.TAB_POINT, nb, 33);
  if (n > 0)
    LOC_POINTS_EN_MOTS(*t.TAB_POINT, n, [plan](POINT_CB1& p, auto f) { LOC_CHAMPS_MOTS_CB1(p, plan, f); }, tr);
}

// The six reals of each point of a CB2 or CB3 table, after its header.
template <class Table>
void LOC_POINTS_6(Table& t, std::int32_t& nb, ENR::Transferts& tr) {
  const std::int32_t n = LOC_POINTS(tr, t.TAB_POINT, nb, 12);
  if (n > 0)
    LOC_POINTS_EN_MOTS(*t.TAB_POINT, n, [](std::array<double, 6>& p, auto f) { f(p.data(), 12); }, tr);
}

// A written table stores only the points it holds: the count to store. The
// walk of a write only reads the table, so it runs on the caller's.
template <class Table>
std::int32_t LOC_NB_ECRIT(const Table& t) {
  const std::int32_t tenus = t.TAB_POINT ? std::int32_t(t.TAB_POINT->size()) : 0;
  return std::min<std::int32_t>(std::max(t.NB_PT_CAB, 0), tenus);
}

// Status 1 when a count read back cannot be a table or its storage cannot
// be had (the table then emptied), else the cable records' status.
template <class Table>
int LOC_STATUT_LECTURE(ENR::Statut s, Table& t, bool& existe) {
  if (s == ENR::ENR_REFUS || s == ENR::ENR_MEMOIRE) {
    t = Table{};
    return 1;
  }
  return VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s, false, existe);
}

void LOC_FIXER_6(std::array<double, 6>& p, const ChampsPoint6& c) {
  for (std::size_t i = 0; i < 6; ++i)
    if (c[i]) p[i] = *c[i];
}
void LOC_LIRE_6(const std::array<double, 6>& p, const ChampsPoint6& c) {
  for (std::size_t i = 0; i < 6; ++i)
    if (c[i]) *c[i] = p[i];
}

template <class F>
void LOC_CHAMPS_ENTETE(CB1& t, const EnteteCB1& e, F f) {
  f(t.CB1_ENTIER_1, e.entier_1);
  f(t.CB1_ENTIER_2, e.entier_2);
  f(t.SECTION_CAB, e.section);
  f(t.CB1_REEL_2, e.reel_2);
  f(t.CB1_REEL_3, e.reel_3);
  f(t.CB1_REEL_4, e.reel_4);
  f(t.CB1_REEL_5, e.reel_5);
  f(t.OK_TENSION, e.ok_tension);
  f(t.OK_TRANSMISSION, e.ok_transmission);
  f(t.OK_DETENSION, e.ok_detension);
  f(t.CB1_REEL_6, e.reel_6);
  f(t.CB1_REEL_7, e.reel_7);
  f(t.CB1_REEL_8, e.reel_8);
  f(t.CB1_REEL_9, e.reel_9);
  f(t.CB1_REEL_10, e.reel_10);
  f(t.LONG_NON_SCELLEE_DEB, e.non_scellee_deb);
  f(t.LONG_NON_SCELLEE_FIN, e.non_scellee_fin);
}

template <class F>
void LOC_CHAMPS_POINT(POINT_CB1& p, const ChampsPointCB1& c, F f) {
  f(p.XYZ_POINT, c.xyz);
  f(p.NUM_BAR_1, c.bar_1);
  f(p.ABSC_BAR_1, c.absc_1);
  f(p.LONG_ZONE_1, c.zone_1);
  f(p.EXC_BAR_1, c.exc_1);
  f(p.NUM_BAR_2, c.bar_2);
  f(p.ABSC_BAR_2, c.absc_2);
  f(p.LONG_ZONE_2, c.zone_2);
  f(p.EXC_BAR_2, c.exc_2);
  f(p.LONG_TRONC, c.long_tronc);
  f(p.COEF_FROT, c.coef_frot);
  f(p.NUM_BAR_MAT, c.bar_mat);
}

}  // namespace

std::string CBJ_NOM_ENTITE(int type, std::int32_t cas, int chiffre) {
  std::string nom(10, ' ');
  nom[0] = '+';
  std::string n = std::to_string(cas);
  if (n.size() > 6) n = "******";
  nom.replace(7 - n.size(), n.size(), n);
  static constexpr const char* LETTRES[] = {"ch", "in", "et", "cb", "ie"};
  if (type >= 1 && type <= 5) {
    nom[7] = LETTRES[type - 1][0];
    nom[8] = LETTRES[type - 1][1];
    nom[9] = char('0' + chiffre);
  }
  return nom;
}

// ---- CB1 --------------------------------------------------------------------------------

void CBJ_ECRIRE_CB1_EN_BD(const CB1& t, std::int32_t cable, int type, std::int32_t cas, int type_pb, int& ier) {
  std::int32_t nb = LOC_NB_ECRIT(t);
  CB1& lu = const_cast<CB1&>(t);
  const auto s = ENR::ENR_ECRIRE(CBJ_NOM_ENTITE(type, cas, 1), cable,
                                 [&](ENR::Transferts& tr) { LOC_DECRIRE_CB1(lu, nb, type_pb == QOR_TYPE_PB::PB_PLAN, tr); });
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s);
}

void CBJ_LIRE_CB1_EN_BD(CB1& t, std::int32_t cable, int type, std::int32_t cas, int type_pb, bool& existe, int& ier) {
  t = CB1{};
  const auto s = ENR::ENR_LIRE(CBJ_NOM_ENTITE(type, cas, 1), cable,
                               [&](ENR::Transferts& tr) { LOC_DECRIRE_CB1(t, t.NB_PT_CAB, type_pb == QOR_TYPE_PB::PB_PLAN, tr); }, existe);
  ier = LOC_STATUT_LECTURE(s, t, existe);
}

void CBJ_VIDER_CB1(CB1& t, int& ier) {
  ier = 0;
  t = CB1{};
}

void CBJ_FIXER_CB1(CB1& t, const EnteteCB1& e) { LOC_CHAMPS_ENTETE(t, e, ENR_FIXER_SI); }

void CBJ_LIRE_CB1(const CB1& t, const EnteteCB1& e) { LOC_CHAMPS_ENTETE(const_cast<CB1&>(t), e, ENR_RENDRE_SI); }

std::int32_t CBJ_NB_PT_CAB_CB1(const CB1& t) { return t.NB_PT_CAB; }

void CBJ_AJOUTER_PT_CB1(CB1& t, const POINT_CB1& p, bool& ok) { LOC_AJOUTER(t.TAB_POINT, t.NB_PT_CAB, p, BLOC_20, ok); }

void CBJ_COPIER_POINT_DANS_CB1(CB1& t, const POINT_CB1& p, std::int32_t index) { LOC_COPIER_DANS(t.TAB_POINT, p, index); }

void CBJ_LIRE_POINT_CB1(const CB1& t, POINT_CB1& p, std::int32_t index, int& ier) {
  if (!LOC_INDEX_VALIDE(t.TAB_POINT, t.NB_PT_CAB, index)) return void(ier = 1);
  ier = 0;
  p = (*t.TAB_POINT)[std::size_t(index - 1)];
}

void CBJ_LIRE_TAB_POINT_CB1(const CB1& t, std::span<POINT_CB1> points, int& ier) {
  LOC_LIRE_TAB(t.TAB_POINT, t.NB_PT_CAB, points, ier);
}

void CBJ_VIDER_POINT_CB1(POINT_CB1& p) { p = POINT_CB1{}; }

void CBJ_FIXER_POINT_CB1(POINT_CB1& p, const ChampsPointCB1& c) { LOC_CHAMPS_POINT(p, c, ENR_FIXER_SI); }

void CBJ_LIRE_CHAMP_POINT_CB1(const POINT_CB1& p, const ChampsPointCB1& c) {
  LOC_CHAMPS_POINT(const_cast<POINT_CB1&>(p), c, ENR_RENDRE_SI);
}

// ---- CB2 and CB3 ------------------------------------------------------------------------

void CBJ_ECRIRE_CB2_EN_BD(const CB2& t, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  std::int32_t nb = LOC_NB_ECRIT(t);
  CB2& lu = const_cast<CB2&>(t);
  const auto s = ENR::ENR_ECRIRE(CBJ_NOM_ENTITE(type, cas, 2), cable, [&](ENR::Transferts& tr) {
    tr.entier(nb);
    LOC_POINTS_6(lu, nb, tr);
  });
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s);
}

void CBJ_LIRE_CB2_EN_BD(CB2& t, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier) {
  t = CB2{};
  const auto s = ENR::ENR_LIRE(CBJ_NOM_ENTITE(type, cas, 2), cable, [&](ENR::Transferts& tr) {
    tr.entier(t.NB_PT_CAB);
    LOC_POINTS_6(t, t.NB_PT_CAB, tr);
  }, existe);
  ier = LOC_STATUT_LECTURE(s, t, existe);
}

void CBJ_ECRIRE_CB3_EN_BD(const CB3& t, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  std::int32_t nb = LOC_NB_ECRIT(t);
  CB3& lu = const_cast<CB3&>(t);
  const auto s = ENR::ENR_ECRIRE(CBJ_NOM_ENTITE(type, cas, 3), cable, [&](ENR::Transferts& tr) {
    tr.entier(nb).reel(lu.SIGMA_MT).logique(lu.OK_INC);
    LOC_POINTS_6(lu, nb, tr);
  });
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s);
}

void CBJ_LIRE_CB3_EN_BD(CB3& t, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier) {
  CB3 lu;
  const auto s = ENR::ENR_LIRE(CBJ_NOM_ENTITE(type, cas, 3), cable, [&](ENR::Transferts& tr) {
    tr.entier(lu.NB_PT_CAB).reel(lu.SIGMA_MT).logique(lu.OK_INC);
    LOC_POINTS_6(lu, lu.NB_PT_CAB, tr);
  }, existe);
  // A read that fails before the engine answers keeps the former content.
  if (s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION) return void(ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s));
  t = std::move(lu);
  ier = LOC_STATUT_LECTURE(s, t, existe);
}

void CBJ_VIDER_CB2(CB2& t, int& ier) {
  ier = 0;
  t = CB2{};
}
void CBJ_VIDER_CB3(CB3& t, int& ier) {
  ier = 0;
  t = CB3{};
}

void CBJ_AJOUTER_PT_CB2(CB2& t, const POINT_CB2& p, bool& ok) { LOC_AJOUTER(t.TAB_POINT, t.NB_PT_CAB, p, BLOC_CB2, ok); }
void CBJ_AJOUTER_PT_CB3(CB3& t, const POINT_CB3& p, bool& ok) { LOC_AJOUTER(t.TAB_POINT, t.NB_PT_CAB, p, BLOC_20, ok); }
void CBJ_COPIER_POINT_DANS_CB2(CB2& t, const POINT_CB2& p, std::int32_t index) {
  if (index <= t.NB_PT_CAB) LOC_COPIER_DANS(t.TAB_POINT, p, index);
}
void CBJ_COPIER_POINT_DANS_CB3(CB3& t, const POINT_CB3& p, std::int32_t index) {
  if (index <= t.NB_PT_CAB) LOC_COPIER_DANS(t.TAB_POINT, p, index);
}

void CBJ_LIRE_POINT_CB2(const CB2& t, POINT_CB2& p, std::int32_t index, int& ier) {
  if (!LOC_INDEX_VALIDE(t.TAB_POINT, t.NB_PT_CAB, index)) return void(ier = 1);
  ier = 0;
  p = (*t.TAB_POINT)[std::size_t(index - 1)];
}
void CBJ_LIRE_POINT_CB3(const CB3& t, POINT_CB3& p, std::int32_t index, bool& trouve) {
  trouve = LOC_INDEX_VALIDE(t.TAB_POINT, t.NB_PT_CAB, index);
  if (trouve) p = (*t.TAB_POINT)[std::size_t(index - 1)];
}

std::int32_t CBJ_NB_PT_CAB_CB2(const CB2& t) { return t.NB_PT_CAB; }
std::int32_t CBJ_NB_PT_CAB_CB3(const CB3& t) { return t.NB_PT_CAB; }
void CBJ_LIRE_TAB_POINT_CB2(const CB2& t, std::span<POINT_CB2> points, int& ier) {
  LOC_LIRE_TAB(t.TAB_POINT, t.NB_PT_CAB, points, ier);
}
void CBJ_LIRE_TAB_POINT_CB3(const CB3& t, std::span<POINT_CB3> points, int& ier) {
  LOC_LIRE_TAB(t.TAB_POINT, t.NB_PT_CAB, points, ier);
}
std::span<const POINT_CB1> CBJ_POINTS_CB1(const CB1& t) {
  return LOC_VALIDES(t.TAB_POINT, t.NB_PT_CAB);
}
std::span<const POINT_CB2> CBJ_POINTS_CB2(const CB2& t) {
  return LOC_VALIDES(t.TAB_POINT, t.NB_PT_CAB);
}
std::span<POINT_CB3> CBJ_POINTS_CB3(CB3& t) { return LOC_VALIDES(t.TAB_POINT, t.NB_PT_CAB); }
void CBJ_FIXER_SIGMA_MT_CB3(CB3& t, double s) { t.SIGMA_MT = s; }
double CBJ_SIGMA_MT_CB3(const CB3& t) { return t.SIGMA_MT; }
void CBJ_FIXER_OK_INC(CB3& t, bool v) { t.OK_INC = v; }
bool CBJ_OK_INC(const CB3& t) { return t.OK_INC; }
void CBJ_VIDER_POINT_CB2(POINT_CB2& p) { p = {}; }
void CBJ_VIDER_POINT_CB3(POINT_CB3& p) { p = {}; }
void CBJ_FIXER_POINT_CB2(POINT_CB2& p, const ChampsPoint6& c) { LOC_FIXER_6(p, c); }
void CBJ_FIXER_POINT_CB3(POINT_CB3& p, const ChampsPoint6& c) { LOC_FIXER_6(p, c); }
void CBJ_LIRE_CHAMP_POINT_CB2(const POINT_CB2& p, double& av_1, double& ap_1, double& coef_1, double* av_2,
                              double* ap_2, double* coef_2) {
  LOC_LIRE_6(p, {&av_1, &ap_1, &coef_1, av_2, ap_2, coef_2});
}
void CBJ_LIRE_CHAMP_POINT_CB3(const POINT_CB3& p, const ChampsPoint6& c) { LOC_LIRE_6(p, c); }

// ---- the list of crossed bars ----------------------------------------------------------

// The list of crossed bars: its count, then each internal bar number as a
// real, one transfer each.
void CBJ_ECRIRE_NUMS_I_BR_EN_BD(const NUMS_I_BR& l, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  std::int32_t nb = l.TB_NUM_INT_BAR ? std::min<std::int32_t>(std::max(l.NB_BAR, 0), std::int32_t(l.TB_NUM_INT_BAR->size())) : 0;
  std::vector<double> reels(static_cast<std::size_t>(nb), 0.0);
  for (std::size_t i = 0; i < reels.size(); ++i) reels[i] = (*l.TB_NUM_INT_BAR)[i];
  const auto s = ENR::ENR_ECRIRE(CBJ_NOM_ENTITE(type, cas, 4), cable, [&](ENR::Transferts& tr) {
    tr.entier(nb);
    for (double& r : reels) tr.reel(r);
  });
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s);
}

// Status 1 when the count cannot be a list or its storage cannot be had.
void CBJ_LIRE_NUMS_I_BR_EN_BD(NUMS_I_BR& l, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier) {
  l = NUMS_I_BR{};
  const auto s = ENR::ENR_LIRE(CBJ_NOM_ENTITE(type, cas, 4), cable, [&](ENR::Transferts& tr) {
    std::int32_t nb = 0;
    if (!tr.entier(nb).borne(nb, 2)) return;
    l.TB_NUM_INT_BAR.emplace(std::size_t(std::max(nb, 0)));
    l.NB_BAR = std::max(nb, 0);
    for (auto& b : *l.TB_NUM_INT_BAR) {
      double r = 0;
      // A bar number beyond the integer range is no record this program wrote.
      if (!tr.reel(r).verifier(std::fabs(r) < 2147483648.0)) return;
      b = std::int32_t(std::trunc(r));
    }
  }, existe);
  ier = s == ENR::ENR_REFUS || s == ENR::ENR_MEMOIRE ? 1 : VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s, false, existe);
}

void CBJ_VIDER_NUMS_I_BR(NUMS_I_BR& l, int& ier) {
  ier = 0;
  l = NUMS_I_BR{};
}

void CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(NUMS_I_BR& l, std::int32_t bar, bool& ok) {
  ok = LOC_PLACE(l.TB_NUM_INT_BAR, l.NB_BAR, BLOC_20);
  if (!ok) return;
  (*l.TB_NUM_INT_BAR)[std::size_t(l.NB_BAR)] = bar;
  ++l.NB_BAR;
}

std::int32_t CBJ_NB_BAR_NUMS_I_BR(const NUMS_I_BR& l) { return l.NB_BAR; }

void CBJ_LIRE_TB_NUM_INT_BAR_NUMS_I_BR(const NUMS_I_BR& l, std::span<std::int32_t> bars, int& ier) {
  if (!l.TB_NUM_INT_BAR) return void(ier = 1);
  ier = 0;
  const std::size_t n = std::min({std::size_t(std::max(l.NB_BAR, 0)), l.TB_NUM_INT_BAR->size(), bars.size()});
  std::copy_n(l.TB_NUM_INT_BAR->begin(), n, bars.begin());
}

}  // namespace CBJ_MOD
