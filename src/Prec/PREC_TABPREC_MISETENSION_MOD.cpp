// PREC_TABPREC_MISETENSION_MOD: see the header for the contracts.
//
// Point i of CB1 carries the piece from intermediate point i to i + 1 (its
// chord LG and, with the full flag, its coefficient FROT); the last point
// carries none. CB3 point i holds the tension at intermediate point i.
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <span>
#include <vector>

#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Prec/PREC_ACTIONCABLE_MOD.hpp"
#include "Prec/PREC_ACTION_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_CALCUL_PERTEINST_MOD.hpp"
#include "Prec/PREC_PRETENSION_MOD.hpp"
#include "Prec/PREC_TRACE_CABLE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace PREC_TABPREC_MISETENSION_MOD {

namespace {

constexpr int MSG_DISPOSITIF = 1990;
constexpr int MSG_RECUL_TOTAL = 1146;
constexpr int MSG_CABLE = 2001, CAB_TROP_DE_MORCEAUX = 15, CAB_HORS_STRUCTURE = 16;
constexpr int MSG_TRACE_LOIN = 2003;
constexpr int SPLINE_CONFONDUS = 2;  // spline status of coinciding trace points

// A refused device: message 1990 with its number; the status stays.
int PREC_REFUSER_DISPOSITIF(std::int32_t num, std::int32_t& DETAIL, int statut) {
  DETAIL = num;
  QORERR_MOD::QORERR_SIGNALER(MSG_DISPOSITIF, num, 0);
  return statut;
}

// A draw-in that takes back the whole elongation of the jacking leaves the
// cable without tension (the tensioning itself is right, the data are
// likely not): said, with the draw-in and the elongation of the jacking.
void PREC_SIGNALER_RECUL(std::int32_t num, double recul, double allongement, std::span<const double, 2> jacks,
                         std::span<const double> sigma) {
  const double reste = sigma.empty() ? 0.0 : *std::max_element(sigma.begin(), sigma.end());
  if (recul <= 0 || reste > 1e-6 * std::max(jacks[0], jacks[1])) return;
  char t[80];
  std::snprintf(t, sizeof t, "rentree %.6g, allongement %.6g", recul, allongement);
  QORERR_MOD::QORERR_SIGNALER(MSG_RECUL_TOTAL, num, 0, t);
}

// Index of the cable's entry in the tension-state table, 0 when absent.
std::int32_t PREC_INDEX_CB0(const CB0_MOD::CB0_TABLE& CB0, std::int32_t num) {
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
    CB0_MOD::CB0_CABLE e;
    int ier = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, ier);
    if (ier == 0 && e.NUM_CABLE == num) return i;
  }
  return 0;
}

// The device's characteristics into the header; status of a refusal.
int PREC_LIRE_DISPOSITIF(const PRC_MOD::PRC_DISPOSITIF& d, Precontrainte genre,
                         EnteteTension& h, double& recul, double& mu, double& k,
                         double& perteInst) {
  bool pretension = false;
  PRC_MOD::PRC_LIRE_CARA(d, {.section = &h.SECTION_CABLE,
                             .rentree = &recul,
                             .sigma_tension = &h.TENSION,
                             .module_ep = &h.MODULE_YOUNG,
                             .fprg = &h.LIMITE_RUPTURE,
                             .rho_1000 = &h.RELAX_1000H,
                             .temps_relax = &h.DUREE_RELAX,
                             .frot_angle = &mu,
                             .frot_longueur = &k,
                             .perte_inst = &perteInst,
                             .pretension = &pretension});
  if (h.SECTION_CABLE < 0) return TAB_SECTION_NEGATIVE;
  if (h.TENSION < 0) return TAB_TENSION_NEGATIVE;
  if (pretension != (genre == Precontrainte::PRE)) return TAB_PRETENSION;
  return TAB_OK;
}

// Internal numbers of the support bars into `internes` and their count; an
// empty list gives the count minus the number of bars (every bar a candidate).
int PREC_BARRES_INTERNES(const CBL_MOD::CBL_CABLE& c, std::vector<std::int32_t>& internes,
                         std::int32_t& nb, std::int32_t& DETAIL) {
  std::vector<std::int32_t> ext(static_cast<std::size_t>(CBL_MOD::CBL_NB_BAR(c)));
  CBL_MOD::CBL_LIRE_NUMBAR(c, ext);
  internes.clear();
  for (const std::int32_t b : ext) {
    std::int32_t interne = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(b, interne);
    if (interne <= 0) {
      DETAIL = b;
      return TAB_BARRE_INCONNUE;
    }
    internes.push_back(interne);
  }
  nb = ext.empty() ? -MDL_MODELE_MOD::MDL_NB_BAR : static_cast<std::int32_t>(internes.size());
  return TAB_OK;
}

// The cable marked tensioned in its entry; returns its former state.
std::int32_t PREC_MARQUER_TENDU(CB0_MOD::CB0_TABLE& CB0, std::int32_t index, std::int32_t option,
                                const EnteteTension& h) {
  CB0_MOD::CB0_CABLE e;
  int ier = 0;
  CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, index, ier);
  const std::int32_t ancien = e.ETAT_TENSION;
  e.ETAT_TENSION = 1;
  e.RAPPORT_PERTES = 0;
  e.OK_INJECTE = option;
  e.NB_PT_TAB = h.NB_PT;
  e.NUM_DISPO_PREC = h.NUM_DISPOSITIF;
  e.ETAT_TAB = {-1, -1, -1};
  CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(CB0, e, index);
  return ancien;
}

// The largest fibre distance r and the largest depth h of bar b over the
// stations of its section law (a station holds the V of each bending
// direction, then the W); false when the bar has no fibres.
bool PREC_FIBRES_BARRE(std::int32_t b, double& r, double& h) {
  const std::size_t dim = std::size_t(MDL_MODELE_MOD::MDL_NB_COORD);
  const MDL_BAR_FIBRE_MOD::BAR_FIB* f = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(b);
  if (dim < 2 || dim > 3 || f == nullptr || !f->ACTIF || !f->VW) return false;
  const std::size_t nbdir = dim - 1, par = 2 * nbdir;
  const auto& vw = *f->VW;
  r = h = 0;
  for (std::size_t s0 = 0; s0 + par <= vw.size(); s0 += par)
    for (std::size_t j = 0; j < nbdir; ++j) {
      const double v = vw[s0 + j], w = vw[s0 + nbdir + j];
      r = std::max({r, std::abs(v), std::abs(w)});
      h = std::max(h, v + w);
    }
  return r > 0;
}

// True when every trace point lies within the structure's extent (see
// EmpriseStructure); an extent without dimensions tests nothing.
bool PREC_TRACE_DANS_EMPRISE(const PREC_TRACE_CABLE_MOD::TRACE_CABLE& tr, const EmpriseStructure& em) {
  for (int i = 0; i < tr.N(); ++i)
    for (std::size_t j = 0; j < em.nd; ++j) {
      const double x = tr.XYZ[3 * std::size_t(i) + j];
      if (!(x >= em.bas[j] - em.marge && x <= em.haut[j] + em.marge)) return false;
    }
  return true;
}

// A cable placed far outside the sections of the bars that carry it (a
// trace point typed in the wrong place) is said once, naming the first such
// bar: a point farther from its bar's axis than the bar's largest fibre
// distance plus its depth, at any station of its section law. A bar without
// fibres is not judged.
void PREC_SIGNALER_TRACE_LOIN(std::int32_t cable, const CBJ_MOD::CB1& cb1, std::int32_t nb_pt) {
  for (std::int32_t p = 1; p <= nb_pt; ++p) {
    CBJ_MOD::POINT_CB1 pt;
    int e = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, pt, p, e);
    double r = 0, h = 0;
    if (e != 0 || pt.NUM_BAR_1 <= 0 || !PREC_FIBRES_BARRE(pt.NUM_BAR_1, r, h)) continue;
    const auto& x = pt.EXC_BAR_1;
    if (std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) > r + h) {
      QORERR_MOD::QORERR_SIGNALER(MSG_TRACE_LOIN, cable, PRS_MOD::PRS_NUM_EXT_BAR(pt.NUM_BAR_1));
      return;
    }
  }
}

// The cut of the trace (count, then fill) and its tension profile into CB1, CB3.
struct Decoupage {
  std::vector<double> pts, frot, lg, sigma;
};

int PREC_DECOUPER(const PREC_TRACE_CABLE_MOD::TRACE_CABLE& tr, bool pretension, double pas,
                  double mu, double k, EnteteTension& h, Decoupage& d) {
  namespace PI = PREC_CALCUL_PERTEINST_MOD;
  int n = 0, ier = 0;
  PI::PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(
      false, pretension, pas, mu, k, tr.N(), tr.TYPES, tr.PHI_RAYON, tr.INT_EXT, tr.T, tr.XYZ, tr.XYZ_P,
      n, {}, {}, {}, h.LONGUEUR_CABLE, h.DEVIATION_CABLE, h.COEF_TRANSMISSION, h.COURBURE_MAX, ier);
  if (ier == PI::DECOUPAGE_TROP_DE_MORCEAUX) return TAB_TROP_DE_MORCEAUX;
  if (ier != 0) return TAB_PAS;
  d.pts.assign(static_cast<std::size_t>(3 * (n + 1)), 0.0);
  d.frot.assign(static_cast<std::size_t>(n), 0.0);
  d.lg.assign(static_cast<std::size_t>(n), 0.0);
  PI::PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(
      true, pretension, pas, mu, k, tr.N(), tr.TYPES, tr.PHI_RAYON, tr.INT_EXT, tr.T, tr.XYZ, tr.XYZ_P,
      n, d.pts, d.frot, d.lg, h.LONGUEUR_CABLE, h.DEVIATION_CABLE, h.COEF_TRANSMISSION,
      h.COURBURE_MAX, ier);
  if (ier != 0) return TAB_PAS;
  h.NB_PT = n + 1;
  return TAB_OK;
}

int PREC_REMPLIR_CB1(const Decoupage& d, bool barres, bool complet, CBJ_MOD::CB1& cb1) {
  const std::size_t n = d.lg.size();
  for (std::size_t i = 0; i <= n; ++i) {
    CBJ_MOD::POINT_CB1 p;
    CBJ_MOD::CBJ_VIDER_POINT_CB1(p);
    if (barres || complet) p.XYZ_POINT = {d.pts[3 * i], d.pts[3 * i + 1], d.pts[3 * i + 2]};
    if (i < n && (barres || complet)) p.LONG_TRONC = d.lg[i];
    if (i < n && complet) p.COEF_FROT = d.frot[i];
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
    if (!ok) return TAB_AJOUT;
  }
  return TAB_OK;
}

int PREC_REMPLIR_CB3(const std::vector<double>& sigma, double tension, CBJ_MOD::CB3& cb3) {
  for (const double s : sigma) {
    CBJ_MOD::POINT_CB3 p{};
    p[CBJ_MOD::SIGMA_PROB] = s;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, p, ok);
    if (!ok) return TAB_AJOUT;
  }
  CBJ_MOD::CBJ_FIXER_SIGMA_MT_CB3(cb3, tension);
  return TAB_OK;
}

// The pre-tension flags into the CB1 header.
void PREC_FIXER_DRAPEAUX(CBJ_MOD::CB1& cb1, EnteteTension& h) {
  CBJ_MOD::CBJ_FIXER_CB1(cb1, {.ok_tension = &h.ETAT_PRET[0],
                               .ok_transmission = &h.ETAT_PRET[1],
                               .ok_detension = &h.ETAT_PRET[2]});
}

// Release of a tendon: the tables stored on its bed read back, its tensions
// and losses weighted by the transmission coefficients of its bond; the
// losses that the coefficients remove become pending variations (negative).
int PREC_RELACHER(std::int32_t cable, int type, std::int32_t cas, const PRC_MOD::PRC_DISPOSITIF& d,
                  EnteteTension& h, CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3) {
  bool existe = false;
  int e = 0;
  CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, cable, type, cas, MDL_MODELE_MOD::MDL_TYPE_PB, existe, e);
  if (e != 0) return e;
  bool banc = false;
  if (existe) CBJ_MOD::CBJ_LIRE_CB1(cb1, {.ok_tension = &banc});
  if (!existe || !banc) {
    // Never tensioned on its bed: the case stops with its message (no console wait).
    QORERR_MOD::QORERR_SIGNALER(1043, 40, cable);
    return TAB_BANC_NON_TENDU;
  }
  h.ETAT_PRET = {true, true, true};
  PREC_FIXER_DRAPEAUX(cb1, h);
  CBJ_MOD::CBJ_ECRIRE_CB1_EN_BD(cb1, cable, type, cas, MDL_MODELE_MOD::MDL_TYPE_PB, e);
  if (e != 0) return e;
  CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, cable, type, cas, existe, e);
  if (e != 0) return e;
  const std::int32_t n = CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3);
  if (!existe || n < CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1)) return TAB_PRETENSION;
  std::vector<double> coefs(static_cast<std::size_t>(CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1)), 1.0);
  const bool section = h.SECTION_CABLE != 0;
  PREC_PRETENSION_MOD::PREC_PRETENSION_TABCOEFSCEL(cb1, d, coefs, e, &h.LG_GAINAGE_OR,
                                                   &h.LG_GAINAGE_EX, &section);
  for (std::size_t k = 0; k < coefs.size(); ++k) {
    auto& p = (*cb3.TAB_POINT)[k];
    const double c = coefs[k];
    p[CBJ_MOD::VAR_SIGMA] = -p[CBJ_MOD::PERTE_CUMUL] * (1 - c);
    p[CBJ_MOD::SIGMA_PROB] *= c;
    p[CBJ_MOD::PERTE_CUMUL] *= c;
    p[CBJ_MOD::PERTE_RELAX] *= c;
  }
  CBJ_MOD::CBJ_ECRIRE_CB3_EN_BD(cb3, cable, type, cas, e);
  return e;
}

}  // namespace

EmpriseStructure PREC_EMPRISE_STRUCTURE(VUES::VueV WB, VUES::VueK KB) {
  EmpriseStructure em;
  const std::size_t nd = std::size_t(MDL_MODELE_MOD::MDL_NB_COORD);
  if (KB.taille() == 0 || nd < 2 || nd > 3 || MDL_MODELE_MOD::MDL_NB_NOEUD < 1) return em;
  em.nd = nd;
  for (std::int32_t n = 1; n <= MDL_MODELE_MOD::MDL_NB_NOEUD; ++n) {
    std::array<double, 3> x{};
    int e = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(0, n, std::span<double>(x.data(), nd), WB, KB, e);
    for (std::size_t j = 0; j < nd; ++j) {
      em.bas[j] = n == 1 ? x[j] : std::min(em.bas[j], x[j]);
      em.haut[j] = n == 1 ? x[j] : std::max(em.haut[j], x[j]);
    }
  }
  for (std::size_t j = 0; j < nd; ++j) em.marge = std::max(em.marge, em.haut[j] - em.bas[j]);
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    double r = 0, h = 0;
    if (PREC_FIBRES_BARRE(b, r, h)) em.marge = std::max(em.marge, 2 * r);
  }
  return em;
}

void PREC_TABPREC_MISETENSION(int MODE, std::int32_t CAS, bool OK_BARRES, bool OK_COMPLET,
                              std::int32_t NUM_CABLE, std::int32_t OPTION, EnteteTension& h,
                              CB0_MOD::CB0_TABLE& CB0, CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2,
                              CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueK KB, int& ier,
                              std::int32_t& DETAIL, std::optional<double> FACTEUR, int TYPE_RESU,
                              std::optional<std::int32_t> CAS_TABLES, const EmpriseStructure* EMPRISE) {
  PREC_TABPREC_CONSTRUIRE(Precontrainte::POST, MODE, CAS, OK_BARRES, OK_COMPLET, NUM_CABLE, OPTION,
                          h, CB0, cb1, cb2, cb3, WB, KB, ier, DETAIL, FACTEUR, TYPE_RESU,
                          CAS_TABLES, EMPRISE);
}

void PREC_TABPREC_CONSTRUIRE(Precontrainte genre, int MODE, std::int32_t CAS, bool OK_BARRES,
                             bool OK_COMPLET, std::int32_t NUM_CABLE, std::int32_t OPTION,
                             EnteteTension& h, CB0_MOD::CB0_TABLE& CB0, CBJ_MOD::CB1& cb1,
                             CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueK KB,
                             int& ier, std::int32_t& DETAIL, std::optional<double> FACTEUR,
                             int TYPE_RESU, std::optional<std::int32_t> CAS_TABLES,
                             const EmpriseStructure* EMPRISE) {
  const bool pre = genre == Precontrainte::PRE;
  // Kind and case of the stored tables (the fire case keeps its own).
  const int typeListe = TYPE_RESU == QOR_RESU_RESULTATS::RES_FEU ? CBJ_MOD::TAB_IN : CBJ_MOD::TAB_CB;
  const std::int32_t casTables = CAS_TABLES.value_or(CAS);
  cb1 = {};
  cb2 = {};
  cb3 = {};
  h = {};
  ier = TAB_OK;
  DETAIL = 0;

  // Cable and its characteristics.
  CBL_MOD::CBL_CABLE c;
  bool existe = false;
  CBL_MOD::CBL_LIRE_EN_BD(c, NUM_CABLE, existe, ier);
  if (ier != 0 || !existe) {
    ier = TAB_CABLE_ABSENT;
    return;
  }
  if (CBL_MOD::CBL_NB_PT_SPLINE(c) < 2) {
    ier = TAB_TRACE_COURT;
    return;
  }
  double pas = 0, lg = 0;
  std::int32_t type = 0;
  CBL_MOD::CBL_LIRE_CARA(c, &pas, &h.NUM_DISPOSITIF, &h.NB_UNITES, &type, &lg, &h.LG_GAINAGE_OR,
                         &h.LG_GAINAGE_EX);
  if (pas <= 0) {
    ier = TAB_PAS;
    return;
  }
  std::int32_t index = 0;
  if (OK_BARRES && OK_COMPLET && (index = PREC_INDEX_CB0(CB0, NUM_CABLE)) == 0) {
    ier = TAB_CABLE_ABSENT;
    return;
  }
  std::vector<std::int32_t> barres;
  std::int32_t nbBarres = 0;
  if (OK_BARRES && MODE != 2 && (ier = PREC_BARRES_INTERNES(c, barres, nbBarres, DETAIL)) != 0)
    return;

  // Device.
  PRC_MOD::PRC_DISPOSITIF d;
  PRC_MOD::PRC_LIRE_EN_BD(d, h.NUM_DISPOSITIF, existe, ier);
  double recul = 0, mu = 0, k = 0, perteInst = 0;
  const bool dispositif = ier == 0 && existe;
  if (!dispositif) {
    if (OK_BARRES) {
      ier = PREC_REFUSER_DISPOSITIF(h.NUM_DISPOSITIF, DETAIL, TAB_DISPO_ABSENT);
      return;
    }
    DETAIL = h.NUM_DISPOSITIF;  // the geometry is still computed for a listing
  } else if (const int refus = PREC_LIRE_DISPOSITIF(d, genre, h, recul, mu, k, perteInst);
             refus != 0) {
    ier = PREC_REFUSER_DISPOSITIF(h.NUM_DISPOSITIF, DETAIL, refus);
    return;
  }

  // Trace, intermediate points; the cable's length back into the store.
  PREC_TRACE_CABLE_MOD::TRACE_CABLE tr;
  PREC_TRACE_CABLE_MOD::PREC_LIRE_POINTS(c, tr);
  int e = 0;
  PREC_TRACE_CABLE_MOD::PREC_CONSTRUIRE_TRACE(NUM_CABLE, tr, e);
  if (e != 0) {
    ier = e - PREC_TRACE_CABLE_MOD::TRC_DECALAGE_SPLINE == SPLINE_CONFONDUS ? TAB_TRACE_CONFONDUS
                                                                              : TAB_TRACE_SPLINE;
    return;
  }
  if (!PREC_TRACE_DANS_EMPRISE(tr, EMPRISE ? *EMPRISE : PREC_EMPRISE_STRUCTURE(WB, KB))) {
    QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, NUM_CABLE, CAB_HORS_STRUCTURE);
    ier = TAB_HORS_STRUCTURE;
    return;
  }
  Decoupage dec;
  if ((ier = PREC_DECOUPER(tr, pre, pas, mu, k, h, dec)) != 0) {
    if (ier == TAB_TROP_DE_MORCEAUX) {
      QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, NUM_CABLE, CAB_TROP_DE_MORCEAUX);
    }
    return;
  }
  if (!dispositif) {
    ier = TAB_DISPO_ABSENT;
    return;
  }
  CBL_MOD::CBL_FIXER_CARA(c, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &h.LONGUEUR_CABLE);
  CBL_MOD::CBL_ECRIRE_EN_BD(c, e);
  if ((ier = PREC_REMPLIR_CB1(dec, OK_BARRES, OK_COMPLET, cb1)) != 0) return;

  if (pre && MODE == 1) {
    // On the bed: the tendon's table stored with the bed flag alone.
    h.ETAT_PRET = {true, false, false};
    PREC_FIXER_DRAPEAUX(cb1, h);
    CBJ_MOD::CBJ_ECRIRE_CB1_EN_BD(cb1, NUM_CABLE, typeListe, casTables,
                                  MDL_MODELE_MOD::MDL_TYPE_PB, ier);
    if (ier != 0) return;
  }
  if (pre && MODE == 2) {
    if ((ier = PREC_RELACHER(NUM_CABLE, typeListe, casTables, d, h, cb1, cb3)) != 0) return;
  } else {
    // Tensions after the jacks and the draw-in of the anchorages.
    const bool tendu = h.SECTION_CABLE != 0;
    const double f = FACTEUR.value_or(1.0);
    const std::array<double, 2> sigmaGD{tendu ? h.TENSION * f : 0.0, tendu ? h.TENSION * f : 0.0};
    const std::array<double, 2> reculGD{tendu ? recul : 0.0, tendu ? recul : 0.0};
    dec.sigma.assign(dec.lg.size() + 1, 0.0);
    PREC_CALCUL_PERTEINST_MOD::PREC_CALCUL_TENSION0_PERTEINST_ANCRAGE(
        type, h.MODULE_YOUNG, sigmaGD, reculGD, dec.lg, dec.frot, dec.sigma, h.ALLONGEMENT_1, h.ALLONGEMENT_2,
        e);
    // A sequence that cannot be played leaves no tension to act on the structure.
    if (e != 0) {
      ier = TAB_TENSION_ANCRAGE;
      return;
    }
    if (tendu && MODE == 1)
      PREC_SIGNALER_RECUL(NUM_CABLE, recul, std::max(h.ALLONGEMENT_1, h.ALLONGEMENT_2), sigmaGD, dec.sigma);
    if ((ier = PREC_REMPLIR_CB3(dec.sigma, h.TENSION, cb3)) != 0) return;
    if (pre) {
      // The instantaneous loss of the tendon lowers its tension at once, as
      // friction and draw-in lower a post-tensioned cable's: it is part of
      // the tension at tensioning, not of PERTE_CUMUL, the change of tension
      // since then (negative for a loss). Counted there, it would cancel the
      // heat-treatment loss in its ratio, give the release a pending
      // variation for a loss never applied, and come back into the tension
      // of a prestress load case that adds its long-term losses.
      if (tendu && perteInst > 0) {
        for (std::int32_t i = 0; i < CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3); ++i) {
          auto& p = (*cb3.TAB_POINT)[static_cast<std::size_t>(i)];
          p[CBJ_MOD::SIGMA_PROB] -= perteInst;
        }
      }
      h.ETAT_PRET[1] = true;
      PREC_FIXER_DRAPEAUX(cb1, h);
    }
  }

  if (!OK_BARRES) return;

  // Bars that carry each point (the fire tables keep a bar list of their own).
  namespace PA = PREC_ACTIONCABLE_MOD;
  PA::PREC_ACTIONCABLE_CHERCH_BAR(MODE, casTables, typeListe, NUM_CABLE,
                                  MDL_MODELE_MOD::MDL_NB_COORD, nbBarres, barres, h.NB_PT, cb1, WB,
                                  KB, e);
  if (e == 2) e = TAB_PLACEMENT;
  if (e < 0) {
    DETAIL = -e;
    e = TAB_RECHERCHE;
  }
  if ((ier = e) != 0) return;
  if (MODE != 2) PREC_SIGNALER_TRACE_LOIN(NUM_CABLE, cb1, h.NB_PT);
  if (!OK_COMPLET) return;

  // Marked tensioned, then the study points of the bars around each point.
  const std::int32_t ancien = PREC_MARQUER_TENDU(CB0, index, OPTION, h);
  PREC_ACTION_MOD::PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(h.NB_PT, cb1, cb2, WB, KB, e);
  if (e < 0) {
    DETAIL = PRS_MOD::PRS_NUM_EXT_BAR(-e);
    e = TAB_SECTIONS_ETUDE;
  }
  if ((ier = e) != 0) return;
  if (ancien != 0 && MODE != 2) ier = TAB_DEJA_TENDU;
}

void PREC_TABPREC_POUR_LISTE(std::int32_t NUM_CABLE, EnteteTension& h, int& ier) {
  CBL_MOD::CBL_CABLE c;
  bool existe = false;
  std::int32_t dispo = 0;
  CBL_MOD::CBL_LIRE_EN_BD(c, NUM_CABLE, existe, ier);
  if (ier == 0 && existe)
    CBL_MOD::CBL_LIRE_CARA(c, nullptr, &dispo, nullptr, nullptr, nullptr, nullptr, nullptr);
  PRC_MOD::PRC_DISPOSITIF d;
  bool pretension = false;
  PRC_MOD::PRC_LIRE_EN_BD(d, dispo, existe, ier);
  if (ier == 0 && existe) PRC_MOD::PRC_LIRE_CARA(d, {.pretension = &pretension});
  CB0_MOD::CB0_TABLE cb0;
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  std::int32_t detail = 0;
  PREC_TABPREC_CONSTRUIRE(pretension ? Precontrainte::PRE : Precontrainte::POST, 0, 0, false,
                          false, NUM_CABLE, 0, h, cb0, cb1, cb2, cb3, {}, {}, ier, detail,
                          std::nullopt, 0, std::nullopt);
}

}  // namespace PREC_TABPREC_MISETENSION_MOD
