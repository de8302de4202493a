// CBJ_MOD: the tension tables CB1, CB2, CB3 and the crossed-bar list.
#include "Prec/CBJ_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <new>

#include "Prec/PREC_BD_MOD.hpp"

namespace CBJ_MOD {

namespace {

using PREC_BD_MOD::FIXER;
using PREC_BD_MOD::LIRE;
using PREC_BD_MOD::T;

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

// Storage for exactly `nb` zero points of a table read back; false when the
// count cannot be a table (damaged record) or memory is refused.
template <class P>
bool LOC_DIMENSIONNER(std::optional<std::vector<P>>& tab, std::int32_t nb, std::int64_t mots) {
  if (!PREC_BD_MOD::COMPTE_VALIDE(nb, mots)) return false;
  try {
    tab.emplace(std::size_t(std::max(nb, 0)));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool LOC_POINT_CB1(POINT_CB1& p, bool plan) {
  int iv = 0;
  auto trois = [&](std::array<double, 3>& v) {
    return T(std::span<double>(v.data(), 2), iv) && (plan || T(v[2], iv));
  };
  return T(std::span<double>(p.XYZ_POINT), iv) && T(p.NUM_BAR_1, iv) && T(p.ABSC_BAR_1, iv) &&
         T(p.LONG_ZONE_1, iv) && trois(p.EXC_BAR_1) && T(p.NUM_BAR_2, iv) && T(p.ABSC_BAR_2, iv) &&
         T(p.LONG_ZONE_2, iv) && trois(p.EXC_BAR_2) && T(p.LONG_TRONC, iv) && T(p.COEF_FROT, iv) &&
         T(p.NUM_BAR_MAT, iv);
}

bool LOC_ENTETE_CB1(CB1& t) {
  int iv = 0;
  for (std::int32_t* v : {&t.NB_PT_CAB, &t.CB1_ENTIER_1, &t.CB1_ENTIER_2})
    if (!T(*v, iv)) return false;
  for (double* v : {&t.SECTION_CAB, &t.CB1_REEL_2, &t.CB1_REEL_3, &t.CB1_REEL_4, &t.CB1_REEL_5})
    if (!T(*v, iv)) return false;
  for (bool* v : {&t.OK_TENSION, &t.OK_TRANSMISSION, &t.OK_DETENSION})
    if (!T(*v, iv)) return false;
  for (double* v : {&t.CB1_REEL_6, &t.CB1_REEL_7, &t.CB1_REEL_8, &t.CB1_REEL_9, &t.CB1_REEL_10,
                    &t.LONG_NON_SCELLEE_DEB, &t.LONG_NON_SCELLEE_FIN})
    if (!T(*v, iv)) return false;
  return true;
}

// The six reals of each point of a CB2 or CB3 table, written or read.
template <class Table>
bool LOC_POINTS_6(Table& t) {
  int iv = 0;
  if (!t.TAB_POINT) return t.NB_PT_CAB <= 0;
  const std::size_t n = std::min(std::size_t(std::max(t.NB_PT_CAB, 0)), t.TAB_POINT->size());
  for (std::size_t i = 0; i < n; ++i)
    for (double& v : (*t.TAB_POINT)[i])
      if (!T(v, iv)) return false;
  return true;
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
  ier = 0;
  CB1 copie = t;
  // The count written is the count of points the table really holds.
  copie.NB_PT_CAB = copie.TAB_POINT ? std::min<std::int32_t>(std::max(copie.NB_PT_CAB, 0), std::int32_t(copie.TAB_POINT->size())) : 0;
  PREC_BD_MOD::Ecriture e(CBJ_NOM_ENTITE(type, cas, 1), cable);
  if (!e.ouverte() || !LOC_ENTETE_CB1(copie)) return void(ier = 2);
  for (std::int32_t i = 0; i < copie.NB_PT_CAB; ++i)
    if (!LOC_POINT_CB1((*copie.TAB_POINT)[std::size_t(i)], type_pb == 210)) return void(ier = 2);
  if (!e.terminer()) ier = 2;
}

void CBJ_LIRE_CB1_EN_BD(CB1& t, std::int32_t cable, int type, std::int32_t cas, int type_pb, bool& existe, int& ier) {
  existe = false;
  ier = 0;
  t = CB1{};
  PREC_BD_MOD::Lecture l(CBJ_NOM_ENTITE(type, cas, 1), cable);
  if (!l.ouverte()) return void(ier = l.statut());
  existe = true;
  if (!LOC_ENTETE_CB1(t)) return void(ier = 2);
  if (!LOC_DIMENSIONNER(t.TAB_POINT, t.NB_PT_CAB, 33)) {
    t = CB1{};
    return void(ier = 1);
  }
  t.NB_PT_CAB = std::max(t.NB_PT_CAB, 0);
  for (auto& p : *t.TAB_POINT)
    if (!LOC_POINT_CB1(p, type_pb == 210)) return void(ier = 2);
  if (!l.terminer()) ier = 2;
}

void CBJ_VIDER_CB1(CB1& t, int& ier) {
  ier = 0;
  t = CB1{};
}

void CBJ_FIXER_CB1(CB1& t, const EnteteCB1& e) { LOC_CHAMPS_ENTETE(t, e, FIXER); }

void CBJ_LIRE_CB1(const CB1& t, const EnteteCB1& e) { LOC_CHAMPS_ENTETE(const_cast<CB1&>(t), e, LIRE); }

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

void CBJ_FIXER_POINT_CB1(POINT_CB1& p, const ChampsPointCB1& c) { LOC_CHAMPS_POINT(p, c, FIXER); }

void CBJ_LIRE_CHAMP_POINT_CB1(const POINT_CB1& p, const ChampsPointCB1& c) {
  LOC_CHAMPS_POINT(const_cast<POINT_CB1&>(p), c, LIRE);
}

// ---- CB2 and CB3 ------------------------------------------------------------------------

void CBJ_ECRIRE_CB2_EN_BD(const CB2& t, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  ier = 0;
  CB2 copie = t;
  copie.NB_PT_CAB = copie.TAB_POINT ? std::min<std::int32_t>(std::max(copie.NB_PT_CAB, 0), std::int32_t(copie.TAB_POINT->size())) : 0;
  PREC_BD_MOD::Ecriture e(CBJ_NOM_ENTITE(type, cas, 2), cable);
  int iv = 0;
  if (!e.ouverte() || !T(copie.NB_PT_CAB, iv) || !LOC_POINTS_6(copie) || !e.terminer()) ier = 2;
}

void CBJ_LIRE_CB2_EN_BD(CB2& t, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier) {
  existe = false;
  ier = 0;
  t = CB2{};
  PREC_BD_MOD::Lecture l(CBJ_NOM_ENTITE(type, cas, 2), cable);
  if (!l.ouverte()) return void(ier = l.statut());
  existe = true;
  int iv = 0;
  if (!T(t.NB_PT_CAB, iv)) return void(ier = 2);
  if (!LOC_DIMENSIONNER(t.TAB_POINT, t.NB_PT_CAB, 12)) {
    t = CB2{};
    return void(ier = 1);
  }
  t.NB_PT_CAB = std::max(t.NB_PT_CAB, 0);
  if (!LOC_POINTS_6(t) || !l.terminer()) ier = 2;
}

void CBJ_ECRIRE_CB3_EN_BD(const CB3& t, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  ier = 0;
  CB3 copie = t;
  copie.NB_PT_CAB = copie.TAB_POINT ? std::min<std::int32_t>(std::max(copie.NB_PT_CAB, 0), std::int32_t(copie.TAB_POINT->size())) : 0;
  PREC_BD_MOD::Ecriture e(CBJ_NOM_ENTITE(type, cas, 3), cable);
  int iv = 0;
  if (!e.ouverte() || !T(copie.NB_PT_CAB, iv) || !T(copie.SIGMA_MT, iv) || !T(copie.OK_INC, iv) ||
      !LOC_POINTS_6(copie) || !e.terminer())
    ier = 2;
}

void CBJ_LIRE_CB3_EN_BD(CB3& t, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier) {
  existe = false;
  ier = 0;
  PREC_BD_MOD::Lecture l(CBJ_NOM_ENTITE(type, cas, 3), cable);
  // A read that fails before the engine answers keeps the former content.
  if (!l.ouverte() && l.statut() != 0) return void(ier = l.statut());
  t = CB3{};
  if (!l.ouverte()) return;
  existe = true;
  int iv = 0;
  if (!T(t.NB_PT_CAB, iv) || !T(t.SIGMA_MT, iv) || !T(t.OK_INC, iv)) return void(ier = 2);
  if (!LOC_DIMENSIONNER(t.TAB_POINT, t.NB_PT_CAB, 12)) {
    t = CB3{};
    return void(ier = 1);
  }
  t.NB_PT_CAB = std::max(t.NB_PT_CAB, 0);
  if (!LOC_POINTS_6(t) || !l.terminer()) ier = 2;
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

void CBJ_ECRIRE_NUMS_I_BR_EN_BD(const NUMS_I_BR& l, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  ier = 0;
  std::int32_t nb = l.TB_NUM_INT_BAR ? std::min<std::int32_t>(std::max(l.NB_BAR, 0), std::int32_t(l.TB_NUM_INT_BAR->size())) : 0;
  std::vector<double> reels(static_cast<std::size_t>(nb), 0.0);
  for (std::size_t i = 0; i < reels.size(); ++i) reels[i] = (*l.TB_NUM_INT_BAR)[i];
  PREC_BD_MOD::Ecriture e(CBJ_NOM_ENTITE(type, cas, 4), cable);
  int iv = 0;
  if (!e.ouverte() || !T(nb, iv)) return void(ier = 2);
  for (double& r : reels)
    if (!T(r, iv)) return void(ier = 2);
  if (!e.terminer()) ier = 2;
}

void CBJ_LIRE_NUMS_I_BR_EN_BD(NUMS_I_BR& l, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier) {
  existe = false;
  ier = 0;
  l = NUMS_I_BR{};
  PREC_BD_MOD::Lecture lec(CBJ_NOM_ENTITE(type, cas, 4), cable);
  if (!lec.ouverte()) return void(ier = lec.statut());
  existe = true;
  int iv = 0;
  std::int32_t nb = 0;
  if (!T(nb, iv)) return void(ier = 2);
  if (!PREC_BD_MOD::COMPTE_VALIDE(nb, 2)) return void(ier = 1);
  try {
    l.TB_NUM_INT_BAR.emplace(std::size_t(std::max(nb, 0)));
  } catch (const std::bad_alloc&) {
    return void(ier = 1);
  }
  l.NB_BAR = std::max(nb, 0);
  for (auto& b : *l.TB_NUM_INT_BAR) {
    double r = 0;
    // A bar number beyond the integer range is no record this program wrote.
    if (!T(r, iv) || !(std::fabs(r) < 2147483648.0)) return void(ier = 2);
    b = std::int32_t(std::trunc(r));
  }
  if (!lec.terminer()) ier = 2;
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
