// CBL_MOD: the cable record, its points and abscissae, its "+cab" storage.
#include "Prec/CBL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <new>

#include "Decode/DEC_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace CBL_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_CAB = "+cab";

// Room for one more element in a list held with its capacity: created with one
// block when absent, grown by one block when full. The new slots hold zeros.
template <class T>
bool LOC_PLACE_SUP(std::optional<std::vector<T>>& liste, std::int32_t nb, std::size_t bloc) {
  try {
    if (!liste) {
      liste.emplace(bloc);
    } else if (std::size_t(std::max(nb, 0)) >= liste->size()) {
      liste->resize(liste->size() + bloc);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Transfers 1 to 16 of the record, writing or reading: counts come before
// the lists they size.
void LOC_DECRIRE(CBL_CABLE& c, ENR::Transferts& t) {
  t.texte(c.NOM_CABLE ? *c.NOM_CABLE : c.NOM_CABLE.emplace());
  t.entier(c.NB_BAR).entier(c.NB_PT).reel(c.PAS_DECOUPAGE).entier(c.NUM_DISPO_PREC).entier(c.NB_CAB_SIMUL);
  t.entier(c.TYP_MISE_TENSION).reel(c.LG_CABLE).reel(c.LG_GAINE_OR).reel(c.LG_GAINE_EX);
  t.borne(c.NB_BAR, 2).borne(c.NB_PT, 14);
  if (!t) return;
  // Bars: the first NB_BAR elements of the list.
  std::vector<double> bars;
  if (t.lecture()) bars.assign(std::size_t(std::max(c.NB_BAR, 0)), 0.0);
  else if (c.NUM_BAR) bars.assign(c.NUM_BAR->begin(), c.NUM_BAR->begin() + std::min<std::ptrdiff_t>(std::max(c.NB_BAR, 0), std::ptrdiff_t(c.NUM_BAR->size())));
  if (!t.reels(bars)) return;
  if (t.lecture()) c.NUM_BAR = std::move(bars);
  if (!t.entier(c.NB_ABSC).logique(c.ABSC_ABS).borne(c.NB_ABSC, 2)) return;
  std::vector<double> absc;
  if (t.lecture()) absc.assign(std::size_t(std::max(c.NB_ABSC, 0)), 0.0);
  else if (c.NB_ABSC > 0 && c.TB_ABSC_S)
    absc.assign(c.TB_ABSC_S->begin(), c.TB_ABSC_S->begin() + std::min<std::ptrdiff_t>(c.NB_ABSC, std::ptrdiff_t(c.TB_ABSC_S->size())));
  if (!t.reels(absc)) return;
  if (t.lecture()) c.TB_ABSC_S = std::move(absc);
  if (t.lecture()) c.TAB_POINT.emplace(std::size_t(std::max(c.NB_PT, 0)));
  for (std::int32_t i = 0; i < c.NB_PT && t; ++i) {
    CBL_POINT vide;
    CBL_POINT& p = (c.TAB_POINT && std::size_t(i) < c.TAB_POINT->size()) ? (*c.TAB_POINT)[std::size_t(i)] : vide;
    t.reel(p.TYP_POINT).reel(p.TYP_INT_EXT).reel(p.XYZ[0]).reel(p.XYZ[1]).reel(p.XYZ[2]).reel(p.GIS_RAY).reel(p.PENTE);
  }
}

}  // namespace

// ---- life cycle -------------------------------------------------------------------------

void CBL_VIDER(CBL_CABLE& c) { c = CBL_CABLE{}; }

void CBL_ALLOUER(CBL_CABLE& c, const std::int32_t* nb_pt, const std::int32_t* nb_bar, int& ier) {
  ier = CBL_OK;
  try {
    if (nb_bar) {
      c.NB_BAR = *nb_bar;
      if (c.NUM_BAR) return void(ier = 1);
      c.NUM_BAR.emplace(std::size_t(std::max(*nb_bar, 0)), 0.0);
    }
    if (nb_pt) {
      c.NB_PT = *nb_pt;
      c.TAB_POINT.emplace(std::size_t(std::max(*nb_pt, 0)));
    }
  } catch (const std::bad_alloc&) {
    ier = 3;
  }
}

void CBL_COPIER_CABVIDE(const CBL_CABLE& source, CBL_CABLE& cible, int& ier) {
  ier = CBL_OK;
  try {
    CBL_CABLE c = source;
    c.NUM_CABLE = 0;
    c.NOM_CABLE.reset();
    if (c.TAB_POINT) {
      c.TAB_POINT->resize(std::size_t(std::max(c.NB_PT, 0)));
      for (auto& p : *c.TAB_POINT) p.XYZP = {};
    }
    cible = std::move(c);
  } catch (const std::bad_alloc&) {
    CBL_VIDER(cible);
    ier = 3;
  }
}

// ---- number, title, bars ----------------------------------------------------------------

void CBL_FIXER_NUM_CABLE(CBL_CABLE& c, std::int32_t num) { c.NUM_CABLE = num; }
std::int32_t CBL_NUM(const CBL_CABLE& c) { return c.NUM_CABLE; }

void CBL_FIXER_NOM(CBL_CABLE& c, std::span<const char> nom) { c.NOM_CABLE.emplace(nom.begin(), nom.end()); }

void CBL_LIRE_NOM(const CBL_CABLE& c, std::int32_t& lg, std::span<char> nom) {
  lg = c.NOM_CABLE ? std::int32_t(c.NOM_CABLE->size()) : 0;
  if (!c.NOM_CABLE) return;
  const std::size_t n = std::min(nom.size(), c.NOM_CABLE->size());
  std::copy_n(c.NOM_CABLE->begin(), n, nom.begin());
}

void CBL_FIXER_NUMBAR(CBL_CABLE& c, std::span<const std::int32_t> bars) {
  c.NB_BAR = std::int32_t(bars.size());
  c.NUM_BAR.emplace(bars.begin(), bars.end());
}

std::int32_t CBL_NB_BAR(const CBL_CABLE& c) { return c.NUM_BAR ? std::int32_t(c.NUM_BAR->size()) : 0; }

void CBL_LIRE_NUMBAR(const CBL_CABLE& c, std::span<std::int32_t> bars) {
  if (!c.NUM_BAR) return;
  const std::size_t n = std::min(bars.size(), c.NUM_BAR->size());
  for (std::size_t i = 0; i < n; ++i)
    if (!DEC_MOD::DEC_ENTIER((*c.NUM_BAR)[i], bars[i], "barre")) bars[i] = 0;
}

// ---- characteristics --------------------------------------------------------------------

void CBL_FIXER_CARA(CBL_CABLE& c, const double* pas, const std::int32_t* dispo, const std::int32_t* nb_simul,
                    const std::int32_t* typ_tension, const double* gaine_or, const double* gaine_ex,
                    const double* lg_cable) {
  if (pas) c.PAS_DECOUPAGE = *pas;
  if (dispo) c.NUM_DISPO_PREC = *dispo;
  if (nb_simul) c.NB_CAB_SIMUL = *nb_simul;
  if (typ_tension) c.TYP_MISE_TENSION = *typ_tension;
  if (gaine_or) c.LG_GAINE_OR = *gaine_or;
  if (gaine_ex) c.LG_GAINE_EX = *gaine_ex;
  if (lg_cable) c.LG_CABLE = *lg_cable;
}

void CBL_LIRE_CARA(const CBL_CABLE& c, double* pas, std::int32_t* dispo, std::int32_t* nb_simul,
                   std::int32_t* typ_tension, double* lg_cable, double* gaine_or, double* gaine_ex) {
  if (pas) *pas = c.PAS_DECOUPAGE;
  if (dispo) *dispo = c.NUM_DISPO_PREC;
  if (nb_simul) *nb_simul = c.NB_CAB_SIMUL;
  if (typ_tension) *typ_tension = c.TYP_MISE_TENSION;
  if (lg_cable) *lg_cable = c.LG_CABLE;
  if (gaine_or) *gaine_or = c.LG_GAINE_OR;
  if (gaine_ex) *gaine_ex = c.LG_GAINE_EX;
}

// ---- trace points -----------------------------------------------------------------------

void CBL_CREER_POINT(CBL_POINT& p, int typ, int int_ext, double gis_ray, double pente, double x, double y, double z) {
  p.TYP_POINT = typ;
  p.TYP_INT_EXT = int_ext;
  p.GIS_RAY = gis_ray;
  p.PENTE = pente;
  p.XYZ = {x, y, z};
}

void CBL_AJOUTER_POINT_AU_CABLE(CBL_CABLE& c, const CBL_POINT& p, bool& ok) {
  // A growth keeps the seven stored values of the old points, not their XYZP.
  const bool croissance = c.TAB_POINT && std::size_t(std::max(c.NB_PT, 0)) >= c.TAB_POINT->size();
  ok = LOC_PLACE_SUP(c.TAB_POINT, c.NB_PT, CBL_BLOC);
  if (!ok) return;
  if (croissance)
    for (auto& q : *c.TAB_POINT) q.XYZP = {};
  (*c.TAB_POINT)[std::size_t(c.NB_PT)] = p;
  ++c.NB_PT;
}

std::int32_t CBL_NB_PT_SPLINE(const CBL_CABLE& c) { return c.NB_PT; }

std::size_t CBL_CAPACITE_POINTS(const CBL_CABLE& c) { return c.TAB_POINT ? c.TAB_POINT->size() : 0; }

void CBL_LIRE_TAB_POINT(const CBL_CABLE& c, std::span<std::int32_t> typ, std::span<std::int32_t> int_ext,
                        std::span<double> gis_ray, std::span<double> pente, std::span<double> xyz,
                        std::span<double> xyzp) {
  if (!c.TAB_POINT) return;
  // Bounded by the record's table and by the caller's arrays.
  std::size_t n = std::min(std::size_t(std::max(c.NB_PT, 0)), c.TAB_POINT->size());
  n = std::min({n, typ.size(), int_ext.size(), gis_ray.size(), pente.size(), xyz.size() / 3, xyzp.size() / 3});
  for (std::size_t i = 0; i < n; ++i) {
    const CBL_POINT& p = (*c.TAB_POINT)[i];
    typ[i] = std::int32_t(p.TYP_POINT);
    int_ext[i] = std::int32_t(p.TYP_INT_EXT);
    gis_ray[i] = p.GIS_RAY;
    pente[i] = p.PENTE;
    for (std::size_t k = 0; k < 3; ++k) {
      xyz[3 * i + k] = p.XYZ[k];
      xyzp[3 * i + k] = p.XYZP[k];
    }
  }
}

// ---- result abscissae -------------------------------------------------------------------

void CBL_INSERER_ABSC_S(CBL_CABLE& c, double s, bool& ok) {
  ok = LOC_PLACE_SUP(c.TB_ABSC_S, c.NB_ABSC, CBL_BLOC);
  if (!ok) return;
  auto& v = *c.TB_ABSC_S;
  const auto fin = v.begin() + c.NB_ABSC;
  // After any value equal to it.
  const auto pos = std::upper_bound(v.begin(), fin, s);
  std::move_backward(pos, fin, fin + 1);
  *pos = s;
  ++c.NB_ABSC;
}

void CBL_TESTER_ABSC_S(const CBL_CABLE& c, double s, bool& trouve) {
  trouve = false;
  if (!c.TB_ABSC_S) return;
  const std::size_t n = std::min(std::size_t(std::max(c.NB_ABSC, 0)), c.TB_ABSC_S->size());
  for (std::size_t i = 0; i < n && !trouve; ++i) trouve = std::abs((*c.TB_ABSC_S)[i] - s) <= 0.0;
}

void CBL_AJOUTER_ABSC_S(CBL_CABLE& c, double s, bool& ok) {
  ok = LOC_PLACE_SUP(c.TB_ABSC_S, c.NB_ABSC, CBL_BLOC);
  if (!ok) return;
  (*c.TB_ABSC_S)[std::size_t(c.NB_ABSC)] = s;
  ++c.NB_ABSC;
}

std::int32_t CBL_NB_ABSC_EXPLOIT(const CBL_CABLE& c) { return c.NB_ABSC; }

void CBL_LIRE_TB_ABSC_S(const CBL_CABLE& c, std::span<double> absc, int& ier) {
  if (!c.TB_ABSC_S) return void(ier = 1);
  ier = CBL_OK;
  const std::size_t n = std::min({std::size_t(std::max(c.NB_ABSC, 0)), c.TB_ABSC_S->size(), absc.size()});
  std::copy_n(c.TB_ABSC_S->begin(), n, absc.begin());
}

void CBL_VIDER_TB_ABSC_S(CBL_CABLE& c) {
  c.NB_ABSC = 0;
  c.TB_ABSC_S.reset();
}

void CBL_FIXER_ABSC_REL(CBL_CABLE& c, bool absolu) { c.ABSC_ABS = absolu; }
bool CBL_ABSC_ABS(const CBL_CABLE& c) { return c.ABSC_ABS; }
void CBL_TESTER_ABSC_ABS(const CBL_CABLE& c, bool absolu, bool& resultat) { resultat = absolu && c.ABSC_ABS; }
double CBL_LG_CABLE(const CBL_CABLE& c) { return c.LG_CABLE; }
std::size_t CBL_CAPACITE_ABSC(const CBL_CABLE& c) { return c.TB_ABSC_S ? c.TB_ABSC_S->size() : 0; }

// ---- database ---------------------------------------------------------------------------

void CBL_ECRIRE_EN_BD(const CBL_CABLE& c, int& ier) {
  CBL_CABLE copie = c;  // the transfers take their values by reference
  const auto s = ENR::ENR_ECRIRE(NOM_CAB, c.NUM_CABLE, [&](ENR::Transferts& t) { LOC_DECRIRE(copie, t); });
  ier = s == ENR::ENR_OK ? CBL_OK : CBL_ECHEC_BD;
}

// An engine that refuses the number (0: a cable not defined) is no cable.
void CBL_LIRE_EN_BD(CBL_CABLE& c, std::int32_t num, bool& existe, int& ier) {
  CBL_VIDER(c);
  c.NUM_CABLE = num;
  const auto s = ENR::ENR_LIRE(NOM_CAB, num, [&](ENR::Transferts& t) { LOC_DECRIRE(c, t); }, existe);
  ier = VLD_ENREGISTREMENT_MOD::ENR_CODE_RETOUR(s, true, existe) == 0 ? CBL_OK : CBL_ECHEC_BD;
  if (!existe) CBL_VIDER(c);
}

void CBL_RECHERCH_NUM_BD(std::int32_t& trouve, int direction, std::int32_t cle, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM_CAB, trouve, direction, cle, ier);
}

void CBL_RECHERCH_NB_TABNUM_BD(std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> nums, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_LISTER_CODE(NOM_CAB, capacite, nb, nums, ier);
}

}  // namespace CBL_MOD
