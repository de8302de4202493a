// FEU_CARA_SECANTE_MOD: the driver of the hot mechanics over the fire bars and the
// storage of their results (see the header).
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_INTERNE.hpp"
#include "FEU/FEU_CARA_SECANTE_PLAN.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/PREC_VECT_BAR_CAB_MOD.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace FEU_CARA_SECANTE_MOD {

// ---- shared helpers -----------------------------------------------------------------------

// The user number of kernel bar b, for messages (b itself when unknown).
std::int32_t LOC_NUM_EXT_BAR(std::int32_t b) {
  const auto& l = PRS_MOD::PRS_LST_NUM_EXT_BAR;
  return b >= 1 && std::size_t(b) <= l.size() ? l[std::size_t(b - 1)] : b;
}

// A message with its value, then the caller's code.
void LOC_ERREUR(int numero, int param, int valeur, int code, int& ier) {
  QORERR_MOD::QORERR_SIGNALER(numero, param, valeur);
  ier = code;
}

// ---- the iteration's driver over the fire bars ---------------------------------------------

namespace QRN = QRN_NOYAU_COMPATIBILITE;

namespace {

// What the passes of one call share: the call's arguments, the working
// frame-update flag f (forced true for the final pass), whether this pass is
// the final one, and the count of the bars it stored.
struct PasseSecante {
  std::int32_t iteration = 0, feu = 0, cas = 0, chargement = 0;
  bool phase = false, dilatation = false;
  TablesFeu& T;
  const StockageChaud& stockage;
  VUES::VueV WB;
  VUES::VueK KB;
  CacheSections* cache = nullptr;
  ResultatsCas* lus = nullptr;
  std::span<std::int32_t> IOK;
  int type = 0;
  std::size_t nkr = 0;  // strain-plane components: 3 in space, 2 otherwise
  double tau = 0;       // relative tolerance of the strain test
  bool f = false;
  bool finale = false;
  std::int32_t stockes = 0;
};

// One fire bar through a pass: its data, its law in the kernel and the nine
// fire characteristics c1..c9 read from it, its cold E, its stiffnesses (KR0
// those the kernel held), its thermal frame and planes (PCDG, DEF_THERM,
// DEF_THERM_PREC, DEF_TOT) and the stresses of the hot plane.
struct BarreSecante {
  DonneesBarre d;
  MDL_MODELE_MOD::LoiBarre loi;
  std::array<double, 9> c{};
  double E = 0;
  std::array<double, 3> KR{}, KR0{};
  std::array<double, 3> pcdg{}, dth{}, dthp{}, tot{};
  std::vector<double> sigb, sigas, sigap, sigap_prec, eps0p;
};

ACIERS_SECTION LOC_ARMATURES(const DonneesBarre& d, std::span<const double> temperatures) {
  return {d.NT, d.TAB_PAS, d.TAB_AS, d.EPS0AS, d.FSYKAS, temperatures, d.BAR_TORON, d.CHAUD_FROID, d.TAB_ES};
}
ACIERS_SECTION LOC_CABLES(const DonneesBarre& d, std::span<const double> temperatures) {
  return {d.NCAB, d.TAB_PAP, d.TAB_AP, d.EPS0AP, d.FSYKAP, temperatures, d.BAR_TORON_P, d.CHAUD_FROID_P, d.TAB_EP};
}

// The bar's law and fire characteristics as the kernel holds them, E its
// Young's modulus, KR = KR0 from them: E c1 and E c6 in a plane frame, E c5
// for a grid's bending, E c5 and E c6 in space. Status: the kernel's, or
// CS_E_NUL for E <= 0.
void LOC_CARA_NOYAU(const PasseSecante& P, std::int32_t b, BarreSecante& B, int& ier) {
  B.loi = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(b, P.WB, P.KB);
  ier = B.loi.ier;
  if (ier != 0) return;
  auto& c = B.c;
  QRN::QRN_CARA_RDM_BAR_FEU(P.type, 0, B.loi.type, B.loi.g1, B.loi.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                            c[8], ier);
  if (ier != 0) return;
  const double E = B.loi.modules[0];
  B.E = E;
  if (!(E > 0)) {
    ier = CS_E_NUL;
    return;
  }
  const bool grille_ou_espace = P.type == QOR_TYPE_PB::PB_GRILLE || P.type == QOR_TYPE_PB::PB_ESPACE;
  B.KR = {E * c[0], grille_ou_espace ? E * c[4] : E * c[5], E * c[5]};
  B.KR0 = B.KR;
}

// With tendons, their reference strains eps0p from the section at 20
// degrees everywhere (steel temperatures 0, the frames zero, a copy of KR):
// kept in the table at iteration 1, taken from it afterwards. Status
// CS_INSTABLE (2152) when the cold plane fails.
void LOC_ETAT_FROID_CABLES(PasseSecante& P, std::int32_t b, BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  if (d.NCAB < 1) return;
  const std::size_t nkr = P.nkr, ncell = std::size_t(d.maillage().NBMAILLES);
  std::array<double, 3> krt = B.KR, pc{}, dt{}, dtp{}, tot{};
  std::vector<double> froid(ncell, 20.0), zeros(std::size_t(d.NCAB), 0.0), zeros_a(std::size_t(d.NT), 0.0), sb(ncell),
      sa(std::size_t(d.NT)), sp(std::size_t(d.NCAB)), spp(std::size_t(d.NCAB));
  int e = 0;
  LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(P.type, P.f, std::span(krt).first(nkr), d.EFF_MOY, pc, std::span(dt).first(nkr),
                                      std::span(dtp).first(nkr), std::span(tot).first(nkr), froid, froid, d.maillage(),
                                      d.CLASSES, LOC_ARMATURES(d, zeros_a), LOC_CABLES(d, zeros), B.eps0p, d.siliceux,
                                      P.dilatation, d.fck, sb, sa, sp, spp, d.traction, e);
  if (e != 0) return LOC_ERREUR(2152, d.ext, 0, CS_INSTABLE, ier);
  auto ref = P.T.eps0pfroid(b);
  for (std::size_t k = 0; k < std::size_t(d.NCAB) && k < ref.size(); ++k) {
    if (P.iteration == 1) ref[k] = B.eps0p[k];
    else B.eps0p[k] = ref[k];
  }
}

// The hot strain plane of the bar's mean forces: the frame and planes loaded
// from the tables, KR from KR0, the cells, rebars and tendons integrated at
// their temperatures. Status CS_INSTABLE (2152) when it fails.
void LOC_PLAN_CHAUD(PasseSecante& P, std::int32_t b, BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  const std::size_t nkr = P.nkr;
  std::copy_n(P.T.pcdg(b).begin(), 3, B.pcdg.begin());
  std::copy_n(P.T.def_therm(b).begin(), nkr, B.dth.begin());
  std::copy_n(P.T.def_therm_prec(b).begin(), nkr, B.dthp.begin());
  B.KR = B.KR0;
  int e = 0;
  LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(P.type, P.f, std::span(B.KR).first(nkr), d.EFF_MOY, B.pcdg,
                                      std::span(B.dth).first(nkr), std::span(B.dthp).first(nkr),
                                      std::span(B.tot).first(nkr), d.tmaille(), d.tmaillex(), d.maillage(), d.CLASSES,
                                      LOC_ARMATURES(d, d.TAB_TEMPAS), LOC_CABLES(d, d.TAB_TEMPAP), B.eps0p,
                                      d.siliceux, P.dilatation, d.fck, B.sigb, B.sigas, B.sigap, B.sigap_prec,
                                      d.traction, e);
  if (e != 0) return LOC_ERREUR(2152, d.ext, 0, CS_INSTABLE, ier);
}

// Final pass: the bar's hot results to the storage, which counts them (its
// status is not looked at).
void LOC_STOCKER_BARRE(PasseSecante& P, std::int32_t b, const BarreSecante& B) {
  if (!P.stockage.stocker) return;
  const std::size_t nkr = P.nkr;
  ResultatsBarre r{&B.d, P.type, std::span<const double>(B.KR).first(nkr), P.T.ligne_cara0(b), B.pcdg,
                   std::span<const double>(B.dth).first(nkr), std::span<const double>(B.tot).first(nkr), B.E,
                   B.sigb, B.sigas, B.sigap};
  int es = 0;
  P.stockage.stocker(r, P.stockes, es);
}

// Other passes: the strain test of the new thermal plane against the one the
// table carries, |dth - avant| <= tau |avant| + 1e-6, and with f the
// stiffness test |KR - KR0| <= r |KR0| + 1e-6, r = 1.5/ncell (1.5
// sqrt(1/ncell) in space). A failed stiffness test clears both flags;
// without f the bar converges only when the stiffnesses had settled.
void LOC_TESTER_BARRE(const PasseSecante& P, std::int32_t b, const BarreSecante& B, bool& converge, bool& critere) {
  const std::size_t nkr = P.nkr;
  const auto avant = P.T.def_therm(b);
  bool deformation = true, raideur = true;
  for (std::size_t k = 0; k < nkr; ++k)
    if (!(std::abs(B.dth[k] - avant[k]) <= P.tau * std::abs(avant[k]) + 1e-6)) deformation = false;
  if (!P.f) {
    converge = converge && deformation && critere;
    return;
  }
  const double nc = double(std::size_t(B.d.maillage().NBMAILLES));
  const double r = P.type == QOR_TYPE_PB::PB_ESPACE ? 1.5 * std::sqrt(1.0 / nc) : 1.5 / nc;
  for (std::size_t k = 0; k < nkr; ++k)
    if (!(std::abs(B.KR[k] - B.KR0[k]) <= r * std::abs(B.KR0[k]) + 1e-6)) raideur = false;
  if (raideur) {
    converge = converge && deformation;
  } else {
    critere = false;
    converge = false;
  }
}

// The tensions of the tendons' cables corrected between two points of each
// cable in the bar: A the first found from t = 0 up by 0.01 below 0.5, B from
// t = 1 down above 0.5; stresses handed positive in tension. Status
// CS_CABLE_HORS_BARRE (2166) for a cable found on neither side; the cable
// services' own are not looked at.
void LOC_TENSIONS_CABLES(const PasseSecante& P, std::int32_t b, const BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  if (d.NCAB < 1) return;
  std::vector<std::array<double, 3>> A(std::size_t(d.NCAB)), Bp(std::size_t(d.NCAB));
  const int dim = P.type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  for (std::int32_t k = 0; k < d.NCAB; ++k) {
    const std::int32_t cab1[1] = {d.TAB_NUM_CAB[std::size_t(k)]};
    const auto chercher = [&](double t0, double pas, std::array<double, 3>& Pt) {
      for (double t = t0; pas > 0 ? t < 0.5 : t > 0.5; t += pas) {
        double dist[1] = {0};
        std::array<double, 3> xyz{};
        int trouves = 0, es = 0;
        PREC_VECT_BAR_CAB_MOD::PREC_DISTANCE_CAB_BAR(b, t, d.NCAB, cab1, dist, std::span(xyz).first(std::size_t(dim)),
                                                    trouves, P.WB, P.KB, es);
        if (trouves != 0) {
          Pt = xyz;
          return true;
        }
      }
      return false;
    };
    if (!chercher(0.0, 0.01, A[std::size_t(k)]) || !chercher(1.0, -0.01, Bp[std::size_t(k)]))
      return LOC_ERREUR(2166, cab1[0], 0, CS_CABLE_HORS_BARRE, ier);
  }
  for (std::int32_t k = 0; k < d.NCAB; ++k) {
    int es = 0;
    PREC_VECT_BAR_CAB_MOD::PREC_MODIF_TENSION_CAB(P.type, d.TAB_NUM_CAB[std::size_t(k)], P.cas,
                                                 std::span<const double>(A[std::size_t(k)]).first(std::size_t(dim)),
                                                 std::span<const double>(Bp[std::size_t(k)]).first(std::size_t(dim)),
                                                 -B.sigap_prec[std::size_t(k)], -B.sigap[std::size_t(k)], P.iteration,
                                                 es);
  }
}

// The hot characteristics at the bar's cold E: c1 = KR1/E, the bending ones
// (c6 plane, c5 grid, c5 and c6 space) from KR2 (and KR3), the others as
// read; given to the kernel's law of the bar, then with the cold
// eccentricities and angle into the bar's fire-section record `rec`, kept in
// the run's table (the stored one belongs to the structure, sealed with the
// decoding state the run goes back to). Status: the kernel's.
void LOC_CARA_CHAUDES(const PasseSecante& P, std::int32_t b, FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec,
                      BarreSecante& B, int& ier) {
  auto& c = B.c;
  const double E = B.E;
  c[0] = B.KR[0] / E;
  if (P.type == QOR_TYPE_PB::PB_PLAN) {
    c[5] = B.KR[1] / E;
  } else if (P.type == QOR_TYPE_PB::PB_GRILLE) {
    c[4] = B.KR[1] / E;
  } else {
    c[4] = B.KR[1] / E;
    c[5] = B.KR[2] / E;
  }
  QRN::QRN_CARA_RDM_BAR_FEU(P.type, 1, B.loi.type, B.loi.g1, B.loi.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                            c[8], ier);
  if (ier != 0) return;
  QRN::QRN_CARA_RDM_BAR(1, b, B.loi.type, B.loi.modules, B.loi.g1, B.loi.g2, B.loi.special, B.loi.tab_special, P.WB,
                        P.KB, ier);
  if (ier != 0) return;
  std::array<double, FEU_CARA_BAR_SECT_MOD::NB_CARA_INCENDIE> hot{};
  std::copy(c.begin(), c.end(), hot.begin());
  for (int k = 0; k < 6; ++k) hot[std::size_t(9 + k)] = B.d.EXC[std::size_t(k)];
  hot[15] = B.d.beta;
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_FIXER_STOCKE_CARA_INCENDIE(rec, true);
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_FIXER_TAB_CARA_INCENDIE(rec, hot);
  int e = 0;
  FEU_CARA_BAR_SECT_MOD::FEU_FIXER_BAR_SECTION(rec, b, e);
}

// The bar's axis moved by its thermal centre: the cold eccentricities
// composed with the thermal frame, given to the kernel (each end present
// when one of its components is not 0), in space with the cold orientation;
// in a plane the third components 0. The centre's offset is in the section's
// axes, the cold frame of beta - ALPHA (the frame the section is turned
// with): it turns with the bar. Status: the kernel's.
void LOC_EXCENTREMENTS(PasseSecante& P, std::int32_t b, const BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  std::array<double, 6> exc = d.EXC;
  double angle = d.beta - d.ALPHA;
  int e = 0;
  LOC_COMPOSE_EXCENTREMENT(P.type, b, P.T.pcdg(b), exc, angle, P.WB, P.KB, e);
  int ok1 = (exc[0] != 0 || exc[1] != 0 || exc[2] != 0) ? 1 : 0;
  int ok2 = (exc[3] != 0 || exc[4] != 0 || exc[5] != 0) ? 1 : 0;
  if (P.type == QOR_TYPE_PB::PB_ESPACE) {
    QRN::QRN_DEF_LECT_EXC_BAR(1, b, ok1, std::span(exc).first(3), ok2, std::span(exc).subspan(3, 3), P.WB, P.KB, ier);
    if (ier != 0) return;
    int code = d.code_orientation;
    double beta = d.beta;
    QRN::QRN_DEF_LECT_ROT_BETA(1, b, code, beta, P.WB, P.KB, ier);
  } else {
    exc[2] = exc[5] = 0;
    QRN::QRN_DEF_LECT_EXC_BAR(1, b, ok1, std::span(exc).first(2), ok2, std::span(exc).subspan(3, 2), P.WB, P.KB, ier);
  }
}

// Fire bar b (its fire-section record `rec`) through one pass: its data, its
// kernel characteristics, the tendons' cold state, the hot plane, then its
// results stored (final pass) or its tests made, the thermal tables written
// back, the cable tensions, the hot characteristics and the moved axis.
// Status: the first step's that failed.
void LOC_CALCUL_BARRE(PasseSecante& P, std::int32_t b, FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec, bool& converge,
                      bool& critere, int& ier) {
  BarreSecante B;
  LOC_DONNEES_BARRE(P.type, b, rec, P.feu, P.cas, P.chargement, P.phase, P.T, P.IOK, P.WB, P.KB, B.d, ier, P.cache,
                    P.lus);
  if (ier != 0) return;
  LOC_CARA_NOYAU(P, b, B, ier);
  if (ier != 0) return;
  const DonneesBarre& d = B.d;
  B.sigb.resize(std::size_t(d.maillage().NBMAILLES));
  B.sigas.resize(std::size_t(d.NT));
  for (auto* v : {&B.sigap, &B.sigap_prec, &B.eps0p}) v->resize(std::size_t(d.NCAB));
  LOC_ETAT_FROID_CABLES(P, b, B, ier);
  if (ier != 0) return;
  LOC_PLAN_CHAUD(P, b, B, ier);
  if (ier != 0) return;
  if (P.finale) LOC_STOCKER_BARRE(P, b, B);
  else LOC_TESTER_BARRE(P, b, B, converge, critere);
  std::copy_n(B.pcdg.begin(), 3, P.T.pcdg(b).begin());
  std::copy_n(B.dth.begin(), P.nkr, P.T.def_therm(b).begin());
  std::copy_n(B.dthp.begin(), P.nkr, P.T.def_therm_prec(b).begin());
  LOC_TENSIONS_CABLES(P, b, B, ier);
  if (ier != 0) return;
  LOC_CARA_CHAUDES(P, b, rec, B, ier);
  if (ier != 0) return;
  LOC_EXCENTREMENTS(P, b, B, ier);
}

}  // namespace

void FEU_CARA_SECANTE(std::int32_t iteration, bool repere, std::int32_t feu, std::int32_t cas,
                      std::int32_t chargement, bool phase, bool dilatation, TablesFeu& T,
                      const StockageChaud& stockage, VUES::VueV WB, VUES::VueK KB, bool& converge, bool& critere,
                      int& ier, CacheSections* cache) {
  ier = 0;
  T.barre_echec = 0;
  if (repere) critere = true;
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  std::int32_t p = 0, nn = 0, nb = 0, na = 0, ncg = 0, u = 0, dz = 0, ct = 0;
  int e = 0;
  QOR_RESU_LIRE_BD_MOD::QOR_RESU_LIRE_PARAM_GEN(cas, RESU_CAS_FEU, p, nn, nb, na, ncg, u, dz, ct, e);
  std::vector<std::int32_t> IOK(static_cast<std::size_t>(std::max(0, ncg + 10 * (p / 100) - 10)));
  // The case's results, read once for the pass: no solve runs before it ends.
  ResultatsCas lus;
  LOC_LIRE_RESULTATS_CAS(cas, lus);
  PasseSecante P{.iteration = iteration, .feu = feu, .cas = cas, .chargement = chargement, .phase = phase,
                 .dilatation = dilatation, .T = T, .stockage = stockage, .WB = WB, .KB = KB, .cache = cache,
                 .lus = &lus, .IOK = IOK, .type = type, .nkr = type == QOR_TYPE_PB::PB_ESPACE ? 3u : 2u,
                 .tau = std::min(0.05, QOR_PARAMETRES_MOD::PRECISION_RELATIVE), .f = repere};
  for (;;) {
    converge = true;
    P.stockes = 0;
    for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
      if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
      FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR rec;
      FEU_CARA_BAR_SECT_MOD::FEU_LIRE_BAR_SECTION(rec, b, e);
      if (!FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_EST_ACTIF(rec)) continue;
      LOC_CALCUL_BARRE(P, b, rec, converge, critere, ier);
      if (ier != 0) return void(T.barre_echec = LOC_NUM_EXT_BAR(b));
    }
    if (P.finale) {
      if (stockage.ecrire) {
        int e2 = 0;
        stockage.ecrire(cas, e2);
        if (e2 != 0) return LOC_ERREUR(2126, 0, e2, CS_ECRITURE, ier);
      }
      converge = true;
      return;
    }
    if (!converge) return;
    P.f = true;
    P.finale = true;
  }
}

void LOC_STOCKAGE_RESULTATS(FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE& table, const ResultatsBarre& r,
                            std::int32_t& compte, VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace M = FEU_MAJ_CARA_SECANTE_MOD;
  ier = 0;
  const DonneesBarre& d = *r.d;
  const bool d3 = r.type == QOR_TYPE_PB::PB_ESPACE;
  const std::int32_t ndim = d3 ? 3 : 2;
  const double S0 = r.CARA0[0], IY0 = r.CARA0[4], IZ0 = r.CARA0[5];
  std::array<double, 3> rkr{};
  rkr[0] = r.KR[0] / S0 / r.E0;
  if (d3) {
    rkr[1] = r.KR[1] / IY0 / r.E0;
    rkr[2] = r.KR[2] / IZ0 / r.E0;
  } else {
    rkr[1] = r.KR[1] / IZ0 / r.E0;
  }
  ++compte;
  M::F_BAR_RESU_STR b;
  M::FEU_BAR_CARA_VIDER(b);
  double L = 0;
  int e = 0;
  QRN::QRN_LECT_LONGUEUR_BAR(d.barre, L, WB, KB, e);
  const double cdg[2] = {d.cdg[0], d.cdg[1]};
  M::FEU_FIXER_PARAM_CARA_BAR(
      b, {.NDIM = ndim, .NUM_BAR = d.barre, .NUM_EXT_BAR = d.ext, .NUM_SEC = d.section, .OPT_KR = r.KR,
          .EXC_Y_THERM = r.PCDG[0], .EXC_Z_THERM = d3 ? r.PCDG[1] : 0.0, .ROT_THERM = d3 ? r.PCDG[2] : 0.0,
          .OPT_TAB_DEF_BAR = r.DEF_THERM, .OPT_RKR = rkr, .NEFF = 3 * ndim - 3, .OPT_EFF = d.EFF_MOY,
          .OPT_TAB_DEF_TOT = r.DEF_TOT, .TAB_XYZ_EXTR = d.POS, .REPERE0 = d.REPERE_FROID, .XL = L,
          .HAUTEUR = d.taille1, .ALPHA = d.dilatation, .E0 = r.E0, .S0 = S0, .IY0 = IY0, .IZ0 = IZ0,
          .OPT_TAB_CARA0 = r.CARA0, .CDG_DESSIN = cdg});
  M::FEU_ALLOUER_ACIER_CARA_BAR(b, d.NT);
  for (std::int32_t i = 1; i <= d.NT; ++i) {
    const auto k = std::size_t(i - 1);
    M::F_ACIER_STR a;
    M::FEU_FIXER_PARAM_ACIER(a, d.TAB_PAS[2 * k], d.TAB_PAS[2 * k + 1], r.SIGAS[k], d.TAB_TEMPAS[k]);
    M::FEU_COPIER_ACIER_DANS_CARA_BAR(b, a, i);
  }
  M::FEU_ALLOUER_PREC_CARA_BAR(b, d.NCAB);
  for (std::int32_t i = 1; i <= d.NCAB; ++i) {
    const auto k = std::size_t(i - 1);
    M::F_PREC_STR p;
    M::FEU_FIXER_PARAM_PREC(p, d.TAB_NUM_CAB[k], d.TAB_PAP[2 * k], d.TAB_PAP[2 * k + 1], r.SIGAP[k], d.TAB_TEMPAP[k],
                            d.TAB_RAY_CAB[k]);
    M::FEU_COPIER_PREC_DANS_CARA_BAR(b, p, i);
  }
  std::int32_t n = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETNBMAILLE(d.maillage(), n);
  M::FEU_ALLOUER_MAILLE_CARA_BAR(b, n);
  std::array<char, 1024> msg{};
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto k = std::size_t(i - 1);
    double y = 0, z = 0;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETPOSMAILLE(d.maillage(), i, y, z, e, msg);
    M::MAILLE_STR m;
    M::FEU_FIXER_PARAM_MAILLE(m, y, z, r.SIGB[k], d.tmaille()[k], d.tmaillex()[k]);
    M::FEU_COPIER_MAILLE_DANS_CARA_BAR(b, m, i);
  }
  bool trouve = false;
  M::FEU_EXISTE_BAR(table, d.barre, trouve);
  bool ok = true;
  if (trouve) M::FEU_MODIFIER_1_BAR(d.barre, table, b, ok);
  else M::FEU_AJOUTER_1_BAR(table, b, ok);
  if (!ok) ier = ST_TABLE;
}

}  // namespace FEU_CARA_SECANTE_MOD
