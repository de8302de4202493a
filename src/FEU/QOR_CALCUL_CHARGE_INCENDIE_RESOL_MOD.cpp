// The resolution of a fire load case: the phasing load of an iteration with
// its hot bar loads, the cable count, the iteration loop.
#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "FEU/FEU_INSTALLER_MOD.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"
#include "FEU/INC_FEU_MOD.hpp"
#include "FEU/INC_INCENDIE_MOD.hpp"
#include "FEU/INC_INC_INCENDIE_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Prec/CBL_MOD.hpp"

namespace QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace ROT = QRN_NOYAU_COMPATIBILITE;
using namespace CHGPHAS_CLASSE_ETAT;
using QOR_CHGPHS_STR_MOD::CHGPHS0_STR;

constexpr int MSG_SANS_BARRE_AU_FEU = 2246;
constexpr int MSG_CHARGE_EN_TRAVEE = 2258;
constexpr int MSG_BARRE_SPECIALE = 1130;

bool LOC_EST_FEU(std::int32_t b, int& ier) {
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR r;
  FEU_CARA_BAR_SECT_MOD::FEU_LIRE_BAR_SECTION(r, b, ier);
  return ier == 0 && FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_EST_ACTIF(r);
}

// A bar instruction that the fire bars split.
bool LOC_A_SCINDER(std::int32_t code) {
  return (code >= DCX_CHARG_BARRES_CON && code <= DCX_DEFOR_BARRES_LIN) || code == DCX_TEMP_GRAD ||
         code == DCX_POIDS_P;
}

// What one call of the hot bar loads knows of its bar.
struct Repere {
  int type = 0, ndim = 0, ndl = 0;
  std::int32_t ext = 0;
  std::array<double, 3> exc0m{}, excm{};  // mean cold and hot offsets of the axis
  double beta0 = 0, beta = 0;
  int code_orientation = 300;
  std::array<double, 3> dir{};
  double decal_y = 0, decal_z = 0;
};

void LOC_REPERE(std::int32_t barre, const FEU_CARA_SECANTE_MOD::TablesFeu& T, const Vues& v, Repere& R,
                int& ier) {
  R.type = MDL_MODELE_MOD::MDL_TYPE_PB;
  R.ndim = MDL_MODELE_MOD::MDL_NB_COORD;
  R.ndl = MDL_MODELE_MOD::MDL_NB_DDL;
  R.ext = PRS_MOD::PRS_NUM_EXT_BAR(barre);
  const bool espace = R.type == QOR_TYPE_PB::PB_ESPACE;
  std::array<double, 6> exc0{};
  for (int k = 0; k < 6; ++k) exc0[std::size_t(k)] = T.cara0(barre, 8 + k);
  R.beta0 = T.cara0(barre, 14);
  std::array<double, 3> e1{}, e2{};
  int ok1 = 0, ok2 = 0;
  QRN::QRN_DEF_LECT_EXC_BAR(0, barre, ok1, std::span(e1).first(std::size_t(R.ndim)), ok2,
                            std::span(e2).first(std::size_t(R.ndim)), v.WB, v.KB, ier);
  if (ier != 0) return;
  if (ok1 == 0) e1 = {};
  if (ok2 == 0) e2 = {};
  if (espace) {
    QRN::QRN_DEF_LECT_ROT_BETA(0, barre, R.code_orientation, R.beta, v.WB, v.KB, ier);
    if (ier != 0) return;
  } else {
    e1[2] = e2[2] = 0;
    R.code_orientation = 300;
    R.beta = 0;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    R.exc0m[i] = 0.5 * (exc0[i] + exc0[i + 3]);
    R.excm[i] = 0.5 * (e1[i] + e2[i]);
  }
  int nb = 0;
  std::array<int, 2> jt{};
  QRN::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, jt, v.WB, v.KB, ier);
  if (ier != 0) return;
  if (nb != 2) {
    ier = CH_NOEUDS;
    return;
  }
  std::array<double, 3> x1{}, x2{};
  QRN::QRN_DEF_LECT_NOEUDS(0, jt[0], std::span(x1).first(std::size_t(R.ndim)), v.WB, v.KB, ier);
  if (ier != 0) return;
  QRN::QRN_DEF_LECT_NOEUDS(0, jt[1], std::span(x2).first(std::size_t(R.ndim)), v.WB, v.KB, ier);
  if (ier != 0) return;
  double l2 = 0;
  for (std::size_t i = 0; i < std::size_t(R.ndim); ++i) {
    R.dir[i] = x2[i] + e2[i] - x1[i] - e1[i];
    l2 += R.dir[i] * R.dir[i];
  }
  const double l = std::sqrt(l2);
  if (l > 0)
    for (auto& c : R.dir) c /= l;
  // The cold frame, and the mean shift of the axis along its y and z.
  std::array<double, 6> pos{};
  std::array<double, 9> rep0{};
  int e = 0;
  FEU_CARA_SECANTE_MOD::FEU_GET_REPEREAFROID(espace ? QOR_TYPE_PB::PB_ESPACE
                                                    : QOR_TYPE_PB::PB_PLAN,
                                             barre, exc0, R.beta0, v.WB, v.KB, pos, rep0, e);
  for (std::size_t i = 0; i < 3; ++i) {
    const double d = R.excm[i] - R.exc0m[i];
    R.decal_y += d * rep0[3 + i];
    R.decal_z += d * rep0[6 + i];
  }
}

// The changes of axes of one kind of end value (forces, or deformations):
// global to local axes at an end and back, end (with its eccentricity) to
// node in global axes and back.
struct PassageAxes {
  void (*global_vers_local)(int, std::span<const double>, int, double, ROT::TAB2<const double>, ROT::TAB2<double>);
  void (*extremite_vers_noeud)(int, std::span<const double>, int, double, ROT::TAB2<const double>,
                               ROT::TAB2<const double>, ROT::TAB2<double>);
  void (*noeud_vers_extremite)(int, std::span<const double>, int, double, ROT::TAB2<const double>,
                               ROT::TAB2<const double>, ROT::TAB2<double>);
  void (*local_vers_global)(int, std::span<const double>, int, double, ROT::TAB2<const double>, ROT::TAB2<double>);
};
constexpr PassageAxes PASSAGE_FORCES{ROT::ROT_FE_GLB_VERS_FE_LOC, ROT::ROT_FE_VERS_GLB, ROT::ROT_FN_GLB_VERS_FE_LOC,
                                     ROT::ROT_FE_LOC_VERS_FE_GLB};
constexpr PassageAxes PASSAGE_DEFORMATIONS{ROT::ROT_DE_GLB_VERS_DE_LOC, ROT::ROT_DE_LOC_VERS_DN_GLB,
                                           ROT::ROT_DN_VERS_LOC, ROT::ROT_DE_LOC_VERS_DE_GLB};

// One value set of NDL values at position k0 (1-based) of P moved from the
// cold axis to the hot one (forces, or deformations).
void LOC_TRANSFERT(const Repere& R, std::span<double> P, int k0, bool deformation) {
  const auto dir = std::span<const double>(R.dir).first(std::size_t(R.ndim));
  std::array<double, 6> a{}, b{};
  std::copy_n(P.begin() + (k0 - 1), R.ndl, a.begin());
  ROT::TAB2<double> A(a.data(), R.ndl, 1), B(b.data(), R.ndl, 1);
  const ROT::TAB2<const double> E0(R.exc0m.data(), R.ndim, 1), E(R.excm.data(), R.ndim, 1);
  const bool global = P[2] != 0;
  const int t = R.type, c = R.code_orientation;
  const PassageAxes& v = deformation ? PASSAGE_DEFORMATIONS : PASSAGE_FORCES;
  if (global) {
    v.global_vers_local(t, dir, c, R.beta0, A, B);
    a = b;
  }
  v.extremite_vers_noeud(t, dir, c, R.beta0, E0, A, B);
  v.noeud_vers_extremite(t, dir, c, R.beta, E, B, A);
  if (global) {
    v.local_vers_global(t, dir, c, R.beta, A, B);
    a = b;
  }
  std::copy_n(a.begin(), R.ndl, P.begin() + (k0 - 1));
}

// The bar's material values (unit weight, thermal expansion).
VEG_BAR_MAT_MOD::ParamBarMat LOC_MATERIAU(std::int32_t barre) {
  VEG_BAR_MAT_MOD::ParamBarMat p{};
  int e = 0;
  VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_LIRE_PARAM(VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT, barre, p, e);
  return p;
}

// A gradient restated for the hot axis, then the uniform temperature that it
// gives at the shifted axis.
void LOC_GRADIENT(const Repere& R, std::int32_t barre, double num_ext, std::int32_t nparam, std::span<double> P,
                  CHGPHS0_STR& r, const Vues& v, int& ier) {
  if (!(LOC_MATERIAU(barre).DILATATION > 0)) QORERR_MOD::QORERR_SIGNALER(2021, R.ext, 14);
  const bool espace = R.type == QOR_TYPE_PB::PB_ESPACE;
  std::array<double, 2> G{};
  if (espace) {
    G[0] = -P[10];
    G[1] = P[9];
  } else {
    G[0] = -P[7];
  }
  std::array<int, 4> icar{};
  std::array<double, 8> vcar{};
  double L = 0;
  int e = 0;
  QRN::QRN_LECT_CARA_PTE_BAR(barre, 0.0, icar, L, vcar, v.WB, v.KB, e);
  MDL_BAR_FIBRE_MOD::BAR_FIB fib;
  MDL_BAR_FIBRE_MOD::MDL_LIRE_BAR_FIBRE(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB, fib, barre, e);
  if (e != 0 || !MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_ACTIF(fib)) {
    QORERR_MOD::QORERR_SIGNALER(2021, R.ext, 15);
    return;
  }
  std::int32_t nvw = 0;
  MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_VW(fib, nvw);
  std::vector<double> vw(std::size_t(std::max(nvw, 0)));
  MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_VW(fib, nvw, vw);
  std::array<double, 8> cara{};
  QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, R.ndim, vw, 0.5, cara);
  const double H1 = cara[0] + cara[std::size_t(R.ndim - 1)];
  double dT = 0;
  if (!espace) {
    dT = -G[0] * R.decal_y / H1;
  } else {
    const double H2 = cara[1] + cara[3];
    std::array<double, 3> V{1.0, -G[1] / H2, G[0] / H1}, Vg{}, Vh{};
    dT = R.decal_y * V[2] - R.decal_z * V[1];
    const auto dir = std::span<const double>(R.dir);
    ROT::ROT_VERS_GLB(R.type, dir, R.code_orientation, R.beta0, ROT::TAB2<const double>(V.data(), 3, 1),
                      ROT::TAB2<double>(Vg.data(), 3, 1));
    ROT::ROT_VERS_LOC(R.type, dir, R.code_orientation, R.beta, ROT::TAB2<const double>(Vg.data(), 3, 1),
                      ROT::TAB2<double>(Vh.data(), 3, 1));
    G[0] = H1 * Vh[2];
    G[1] = -H2 * Vh[1];
    P[10] = -G[0];
    P[9] = G[1];
  }
  const double liste[1] = {num_ext};
  LOC_AJOUTER_CHARGE_LISTE(DCX_TEMP_GRAD, nparam, P, 1, liste, r, ier);
  if (ier != 0) return;
  std::array<double, 24> Tp{};
  Tp[0] = 12.0;
  for (std::size_t k = 1; k < 5; ++k) Tp[k] = P[k];
  Tp[5] = dT;
  LOC_AJOUTER_CHARGE_LISTE(DCX_TEMP_UNIFORME, 2 * R.ndl + 6, Tp, 1, liste, r, ier);
}

// The self weight of a bar as linear loads (twenty pieces for a parabolic
// bar), each restated on the hot axis.
void LOC_POIDS_PROPRE_CHARGE_LIN(std::int32_t barre, double poids, std::span<const double> direction,
                                 const FEU_CARA_SECANTE_MOD::TablesFeu& T, double num_ext, CHGPHS0_STR& r, int& ier,
                                 const Vues& v) {
  const std::int32_t nparam = 2 * MDL_MODELE_MOD::MDL_NB_DDL + 5;
  int rang = 0, forme = 0;
  QRN::G4_BAR_CHERCHER(barre, rang, ier, v.KB, false, true);
  if (ier != 0) return;
  QRN::QOR_G4_BAR_FORME(barre, forme, ier, v.KB);
  if (ier != 0) return;
  std::array<double, 24> pp{};
  const auto piece = [&](int p) {
    pp = {};
    QRN::QOR_G7_POIDS_PROPRE_CHARGE_LIN(barre, poids, direction, T.sx0(barre), pp, ier, v.KB, p);
    if (ier == 0) LOC_MODIFIER_ET_AJOUTER_CHGMT_BARRES(DCX_CHARG_BARRES_LIN, num_ext, barre, T, nparam, pp, r, ier, v);
  };
  if (forme == 100 || forme == 200 || forme == 300 || forme == 500) {
    piece(0);
  } else if (forme == 400) {
    for (int p = 1; p <= 20 && ier == 0; ++p) piece(p);
  } else {
    ier = CH_FORME;
  }
}

}  // namespace

void LOC_AJOUTER_CHARGE_LISTE(std::int32_t code, std::int32_t nparam, std::span<const double> param,
                              std::int32_t nlist, std::span<const double> liste,
                              QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, int& ier) {
  ier = 0;
  QOR_CHGPHS_STR_MOD::CHGPHS1_STR s;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR1_VIDER(s);
  s.PARAM = {code, 0, 0, 0, 0, nparam, nlist};
  // The record keeps NPARAM values: those the stored form transfers.
  std::vector<double> p(std::size_t(std::max(nparam, 0)), 0.0);
  std::copy_n(param.begin(), std::min(param.size(), p.size()), p.begin());
  QOR_CHGPHS_STR_MOD::CHGPHS_STR1_FIXER_TAB_PARAM(s, p);
  if (nlist > 0) QOR_CHGPHS_STR_MOD::CHGPHS_STR1_FIXER_TAB_LIST(s, liste.first(std::size_t(nlist)));
  bool ok = false;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, s, ok);
  if (!ok) ier = CH_AJOUT;
}

void LOC_MODIFIER_ET_AJOUTER_CHGMT_BARRES(std::int32_t code, double num_ext, std::int32_t barre,
                                          const FEU_CARA_SECANTE_MOD::TablesFeu& T, std::int32_t nparam,
                                          std::span<double> P, QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, int& ier,
                                          const Vues& v) {
  ier = 0;
  Repere R;
  LOC_REPERE(barre, T, v, R, ier);
  if (ier != 0) return;
  const double liste[1] = {num_ext};
  switch (code) {
    case DCX_CHARG_BARRES_CON:
    case DCX_DEFOR_BARRES_CON:
      LOC_TRANSFERT(R, P, 5, code == DCX_DEFOR_BARRES_CON);
      break;
    case DCX_CHARG_BARRES_UNI:
    case DCX_CHARG_BARRES_LIN:
    case DCX_DEFOR_BARRES_UNI:
    case DCX_DEFOR_BARRES_LIN: {
      const bool d = code == DCX_DEFOR_BARRES_UNI || code == DCX_DEFOR_BARRES_LIN;
      LOC_TRANSFERT(R, P, 6, d);
      LOC_TRANSFERT(R, P, 6 + R.ndl, d);
      break;
    }
    case DCX_TEMP_GRAD:
      LOC_GRADIENT(R, barre, num_ext, nparam, P, r, v, ier);
      return;
    case DCX_POIDS_P: {
      const double uw = LOC_MATERIAU(barre).POIDS_VOLUMIQUE;
      if (!(uw > 0)) QORERR_MOD::QORERR_SIGNALER(2021, R.ext, 12);
      LOC_POIDS_PROPRE_CHARGE_LIN(barre, uw * P[std::size_t(R.ndim)], P.first(std::size_t(R.ndim)), T, num_ext, r,
                                  ier, v);
      return;
    }
    default:
      return;
  }
  LOC_AJOUTER_CHARGE_LISTE(code, nparam, P, 1, liste, r, ier);
}

namespace {

// One instruction of the cold record that acts on bars, split: the fire
// bars' share restated one bar at a time for the hot axis, the other bars'
// share kept as it was, in one instruction. Statuses: CH_BARRE_ABSENTE
// (2021/10) a bar of the list not defined, those of the fire-bar test and
// of the instructions added.
void LOC_SCINDER_INSTRUCTION(std::int32_t code, std::int32_t nparam, std::span<const double> par, std::int32_t nlist,
                             std::span<const double> lst, const FEU_CARA_SECANTE_MOD::TablesFeu& T, CHGPHS0_STR& out,
                             const Vues& v, int& ier) {
  // The instruction's bars, fire bars and the others, as user numbers.
  std::vector<double> feu, autres;
  const auto classer = [&](std::int32_t b, double num) {
    const bool f = LOC_EST_FEU(b, ier);
    (f ? feu : autres).push_back(num);
  };
  if (nlist <= 0) {
    for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR && ier == 0; ++b) classer(b, PRS_MOD::PRS_NUM_EXT_BAR(b));
  } else {
    for (const double x : lst) {
      const auto num = std::int32_t(std::trunc(x));
      std::int32_t b = 0;
      MDL_BARRE_RECHERCHE_NUM_INT(num, b);
      if (b == 0) {
        QORERR_MOD::QORERR_SIGNALER(2021, num, 10);
        ier = CH_BARRE_ABSENTE;
        return;
      }
      classer(b, num);
      if (ier != 0) return;
    }
  }
  if (ier != 0) return;
  for (const double num : feu) {
    std::int32_t b = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(std::int32_t(std::trunc(num)), b);
    std::vector<double> q(std::max<std::size_t>(par.size(), 24), 0.0);
    std::copy(par.begin(), par.end(), q.begin());
    LOC_MODIFIER_ET_AJOUTER_CHGMT_BARRES(code, num, b, T, nparam, q, out, ier, v);
    if (ier != 0) return;
  }
  if (!autres.empty()) LOC_AJOUTER_CHARGE_LISTE(code, nparam, par, std::int32_t(autres.size()), autres, out, ier);
}

// One imposed uniform deformation per fire bar, in its local axes: coef
// times its thermal strain plane (the axial strain, then the curvature in
// a plane, both curvatures in space), the same at both ends. Statuses:
// those of the fire-bar test and of the instructions added.
void LOC_DEFORMATIONS_THERMIQUES(double coef, const FEU_CARA_SECANTE_MOD::TablesFeu& T, CHGPHS0_STR& out, int& ier) {
  const std::int32_t ndl = MDL_MODELE_MOD::MDL_NB_DDL;
  const bool espace = MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE;
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    const bool f = LOC_EST_FEU(b, ier);
    if (ier != 0) return;
    if (!f) continue;
    const auto t = T.def_therm(b);
    std::array<double, 6> df{};
    df[0] = coef * t[0];
    if (espace) {
      df[4] = coef * t[1];
      df[5] = coef * t[2];
    } else {
      df[2] = coef * t[1];
    }
    std::vector<double> q(std::size_t(2 * ndl + 5), 0.0);
    q[0] = 12.0;
    q[4] = 1.0;
    for (std::int32_t k = 0; k < ndl; ++k) q[std::size_t(5 + k)] = q[std::size_t(5 + ndl + k)] = df[std::size_t(k)];
    const std::int32_t ext = PRS_MOD::PRS_NUM_EXT_BAR(b);
    const double liste[1] = {double(ext)};
    LOC_AJOUTER_CHARGE_LISTE(DCX_DEFOR_BARRES_UNI, 2 * ndl + 5, q, 1, liste, out, ier);
    if (ier != 0) return;
    (*out.TAB_STR1)[std::size_t(out.NB_INSTR1 - 1)].PARAM[1] = ext;
  }
}

}  // namespace

void LOC_CHG_INCENDIE(std::int32_t source, bool phase, std::int32_t cible, double coef,
                      const FEU_CARA_SECANTE_MOD::TablesFeu& T, const Vues& v, QOR_CHGPHS_STR_MOD::CHGPHS0_STR& out,
                      int& ier) {
  ier = 0;
  using namespace QOR_CHGPHS_STR_MOD;
  CHGPHS_STR_VIDER(out);
  CHGPHS0_STR src;
  bool existe = false;
  CHGPHS_STR_LIRE_EN_BD(src, source, phase, existe, ier);
  if (ier != 0 || !existe) {
    QORERR_MOD::QORERR_SIGNALER(2156, source, 12);
    ier = CH_SOURCE_ABSENTE;
    return;
  }
  const std::int32_t n = CHGPHS_STR0_NB_INSTR1(src);
  std::vector<double> par, lst;
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto p = CHGPHS_STR0_PARAMS(src, i);
    const std::int32_t code = p[0], nparam = p[5], nlist = p[6];
    if (code == DCX_RETOUR) break;
    par.assign(std::size_t(std::max(nparam, 0)), 0.0);
    CHGPHS_STR0_LIRE_TAB_PARAM(src, par, i);
    lst.assign(std::size_t(std::max(nlist, 0)), 0.0);
    if (nlist > 0) CHGPHS_STR0_LIRE_TAB_LIST(src, lst, i);
    if (!LOC_A_SCINDER(code)) LOC_AJOUTER_CHARGE_LISTE(code, nparam, par, nlist, lst, out, ier);
    else LOC_SCINDER_INSTRUCTION(code, nparam, par, nlist, lst, T, out, v, ier);
    if (ier != 0) return;
  }
  LOC_DEFORMATIONS_THERMIQUES(coef, T, out, ier);
  if (ier != 0) return;
  LOC_AJOUTER_CHARGE_LISTE(DCX_RETOUR, 0, {}, 0, {}, out, ier);
  if (ier != 0) return;
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  const auto st = ENR::ENR_ECRIRE(CHARGE_ITERATION_ENTITE, cible, [&](ENR::Transferts& t) {
    t.logique(phase);
    CHGPHS_STR_DECRIRE(out, t);
  });
  if (st != ENR::ENR_OK) ier = CHS_BD;
}

void FEU_LIRE_CHARGE_ITERATION(std::int32_t cas, bool& phase, QOR_CHGPHS_STR_MOD::CHGPHS0_STR& r, bool& existe,
                               int& ier) {
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_VIDER(r);
  phase = false;
  const auto st = VLD_ENREGISTREMENT_MOD::ENR_LIRE(
      CHARGE_ITERATION_ENTITE, cas,
      [&](VLD_ENREGISTREMENT_MOD::Transferts& t) {
        t.logique(phase);
        QOR_CHGPHS_STR_MOD::CHGPHS_STR_DECRIRE(r, t);
      },
      existe);
  ier = st == VLD_ENREGISTREMENT_MOD::ENR_OK ? 0 : 2;
}

void LOC_GET_NOMBRE_CABLE_PAR_BARRE_MAX(bool phase, std::int32_t numero, std::int32_t& nb_max, int& ier) {
  nb_max = 0;
  ier = 0;
  const auto echec = [&] {
    QORERR_MOD::QORERR_SIGNALER(2147, 0, -numero);
    ier = RS_CABLES;
  };
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int e = 0;
    if (!LOC_EST_FEU(b, e)) continue;
    CB0_MOD::CB0_TABLE t;
    bool present = false;
    CB0_MOD::CB0_LIRE_EN_BD(t, present, e);
    bool existe = false;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_EXISTENCE_NUM_BD(phase, numero, existe, e);
    if (e != 0 || !existe) return echec();
    const std::int32_t nc = present ? CB0_MOD::CB0_NB_CAB(t) : 0;
    std::vector<std::int32_t> nums(std::size_t(std::max(nc, 0)));
    if (nc > 0) CB0_MOD::CB0_LIRE_TAB_NUMCABLE_CB0(t, nums, e);
    const std::int32_t ext = PRS_MOD::PRS_NUM_EXT_BAR(b);
    std::int32_t compte = 0;
    for (const std::int32_t c : nums) {
      CBL_MOD::CBL_CABLE cab;
      bool trouve = false;
      CBL_MOD::CBL_LIRE_EN_BD(cab, c, trouve, e);
      if (!trouve) return echec();
      const std::int32_t nb = CBL_MOD::CBL_NB_BAR(cab);
      if (nb < 1) {
        ++compte;
        continue;
      }
      std::vector<std::int32_t> barres(static_cast<std::size_t>(nb));
      CBL_MOD::CBL_LIRE_NUMBAR(cab, barres);
      compte += std::int32_t(std::count(barres.begin(), barres.end(), ext));
    }
    nb_max = std::max(nb_max, compte);
  }
}

namespace {

// A console line unless the display level silences it.
void LOC_CONSOLE(const std::string& ligne) {
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) TEXTE_MOD::ECRIRE_CONSOLE(ligne);
}

// Runs record `numero` (or, given, the iteration's record built from it)
// with its results stored as kind 15 under `cas`; the computation stack's
// top is put back afterwards.
void LOC_EXECUTER(std::int32_t numero, bool phase, std::int32_t cas, std::string& titre, CAR_MOD::TabCar& CAR,
                  VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier,
                  const QOR_CHGPHS_STR_MOD::CHGPHS0_STR* iteration = nullptr) {
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, e);
  int etat = 0;
  bool modifiee = false;
  CHGPHAS_EXECUTE_MOD::CHGPHAS_EXECUTER_CHARGE_PHASAGE(numero, phase, etat, modifiee, titre, CAR, VA, KA, WB, WB, KB,
                                                      ier, FEU_CARA_SECANTE_MOD::RESU_CAS_FEU, cas, std::nullopt,
                                                      iteration);
  if (e == 0) VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, e);
}

// The status of a failed run of the loading (execution status e): a run
// that stopped after its own message (a bar whose fire section failed)
// ends the case with that message only; so does one that met an active
// special bar, which the stiffness build refuses: said as such, with the
// bar (1130), not as a loading that is not defined. Any other is said as
// the loading that could not run (2156/12), with `statut`.
int LOC_ECHEC_EXECUTION(std::int32_t chargement, int e, int statut, VUES::VueV WB, VUES::VueK KB) {
  if (e == CHGPHAS_EXECUTE_MOD::EXE_DEJA_SIGNALE) return RS_DEJA_SIGNALE;
  int rang = 0;
  if (QRN_NOYAU_COMPATIBILITE::QOR_G6NL_EXISTE_SPECIAL(KB, WB, &rang)) {
    QORERR_MOD::QORERR_SIGNALER(MSG_BARRE_SPECIALE, PRS_MOD::PRS_NUM_EXT_BAR(rang), 0, "calcul charge incendie");
    return RS_DEJA_SIGNALE;
  }
  QORERR_MOD::QORERR_SIGNALER(2156, chargement, 12);
  return statut;
}

// The cold characteristics of every bar the kernel holds: its fire
// characteristics, end eccentricities, angle and area law. A bar the kernel
// does not hold (not defined, or without a law) keeps a row of zeros.
void LOC_CARACTERISTIQUES_FROIDES(FEU_CARA_SECANTE_MOD::TablesFeu& T, VUES::VueV WB, VUES::VueK KB, int& ier) {
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  const bool espace = type == QOR_TYPE_PB::PB_ESPACE;
  const int ndim = espace ? 3 : 2;
  for (std::int32_t b = 1; b <= T.nbar; ++b) {
    MDL_MODELE_MOD::LoiBarre loi = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(b, WB, KB);
    ier = loi.ier;
    if (ier == QRN::CAR_SANS_CARAS) {
      ier = 0;
      continue;
    }
    if (ier != 0) return;
    std::array<double, 9> c{};
    QRN::QRN_CARA_RDM_BAR_FEU(type, 0, loi.type, loi.g1, loi.g2,
                              c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier);
    if (ier != 0) return;
    for (int k = 0; k < 7; ++k) T.cara0(b, k + 1) = c[std::size_t(k)];
    T.cara0(b, 15) = c[7];
    T.cara0(b, 16) = c[8];
    std::array<double, 3> e1{}, e2{};
    int ok1 = 0, ok2 = 0;
    QRN::QRN_DEF_LECT_EXC_BAR(0, b, ok1, std::span(e1).first(std::size_t(ndim)), ok2,
                              std::span(e2).first(std::size_t(ndim)), WB, KB, ier);
    if (ier != 0) return;
    if (ok1 == 0) e1 = {};
    if (ok2 == 0) e2 = {};
    double beta = 0;
    if (espace) {
      int code = 0;
      QRN::QRN_DEF_LECT_ROT_BETA(0, b, code, beta, WB, KB, ier);
      if (ier != 0) return;
    } else {
      e1[2] = e2[2] = 0;
    }
    for (int k = 0; k < 3; ++k) {
      T.cara0(b, 8 + k) = e1[std::size_t(k)];
      T.cara0(b, 11 + k) = e2[std::size_t(k)];
    }
    T.cara0(b, 14) = beta;
    int forme = 0, e = 0;
    std::array<double, 3> sx{};
    QRN::QOR_G4_BAR_LIT_SX(b, forme, sx, e, KB, WB);
    std::copy(sx.begin(), sx.end(), T.sx0(b).begin());
  }
}

// The results of fire case `cas` titled with the case's own title and its
// fire's number and duration ("R60 - feu 1 : 60 min"), after `mention` (a
// case that did not converge, or failed) when there is one; status 0, or
// that of the results' read or write.
void LOC_TITRER_RESULTATS(std::int32_t cas, std::int32_t feu, const std::string& mention, int& ier) {
  ier = 0;
  namespace R = QOR_RESU_RESULTATS;
  INC_INC_INCENDIE_MOD::INC_INC_STR c;
  INC_FEU_MOD::INC_FEU_STR f;
  bool existe = false;
  int e = 0;
  INC_INC_INCENDIE_MOD::INC_INC_LIRE_EN_BD(c, cas, existe, e);
  std::string titre(c.TITRE.begin(), c.TITRE.end());
  titre.erase(titre.find_last_not_of(' ') + 1);
  double duree = 0;
  INC_FEU_MOD::INC_LIRE_EN_BD(f, feu, existe, e);
  if (existe && e == 0) INC_FEU_MOD::INC_LIRE_PARAM(f, &duree, nullptr);
  char minutes[32];
  std::snprintf(minutes, sizeof minutes, "%g", duree);
  std::string t =
      (titre.empty() ? std::string() : titre + " - ") + "feu " + std::to_string(feu) + " : " + minutes + " min";
  if (!mention.empty()) t = mention + std::string(R::RESU_SEPARATEUR_MENTION) + t;
  R::RESU_STR r;
  R::RESU_LIRE_BD(R::RES_FEU, cas, r, ier);
  if (ier == 0) {
    R::RESU_FIXER_TITRE(t, r);
    R::RESU_ECRIRE_BD(R::RES_FEU, cas, r, ier);
  }
  R::RESU_VIDER(r);
}

// A case with no active bar in the fire is legal, but its result is the cold
// one: said (MSG_SANS_BARRE_AU_FEU).
void LOC_SIGNALER_SANS_BARRE_AU_FEU(std::int32_t cas) {
  bool au_feu = false;
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR && !au_feu; ++b) {
    int eb = 0;
    au_feu = PRS_MOD::PRS_EST_ACTIF_BAR(b) && LOC_EST_FEU(b, eb);
  }
  if (!au_feu) QORERR_MOD::QORERR_SIGNALER(MSG_SANS_BARRE_AU_FEU, cas);
}

// Whether bar instruction `code` (parameters `par`) loads a bar of length L
// between its ends: a distributed load, a self weight, or a point load
// strictly inside it (its abscissa absolute, or relative when par[1] is 0).
bool LOC_CHARGE_EN_TRAVEE(std::int32_t code, std::span<const double> par, double L) {
  if (code == DCX_CHARG_BARRES_UNI || code == DCX_CHARG_BARRES_LIN || code == DCX_POIDS_P) return true;
  if (code != DCX_CHARG_BARRES_CON || par.size() < 4) return false;
  const double x = par[1] == 0 ? par[3] * L : par[3];
  const double tol = 1e-9 * L;
  return x > tol && x < L - tol;
}

// A fire bar's section is checked under the mean of its forces over its
// study sections (its two ends without SECTIONS): the active fire bars that
// the case's load case or phase `chargement` loads between their ends are
// said once (message 2258, the bars named), since the moment in their span
// is not what their section is checked under. Nothing is said when the
// record cannot be read (the iterations say it).
void LOC_SIGNALER_CHARGES_EN_TRAVEE(std::int32_t cas, std::int32_t chargement, bool phase, VUES::VueV WB,
                                    VUES::VueK KB) {
  using namespace QOR_CHGPHS_STR_MOD;
  CHGPHS0_STR src;
  bool existe = false;
  int ier = 0;
  CHGPHS_STR_LIRE_EN_BD(src, chargement, phase, existe, ier);
  if (ier != 0 || !existe) return;
  std::vector<std::int32_t> chargees;
  const auto voir = [&](std::int32_t b, std::int32_t code, std::span<const double> par) {
    int e = 0;
    if (b < 1 || !PRS_MOD::PRS_EST_ACTIF_BAR(b) || !LOC_EST_FEU(b, e)) return;
    double L = 0;
    QRN::QRN_LECT_LONGUEUR_BAR(b, L, WB, KB, e);
    if (e == 0 && LOC_CHARGE_EN_TRAVEE(code, par, L)) chargees.push_back(PRS_MOD::PRS_NUM_EXT_BAR(b));
  };
  std::vector<double> par, lst;
  const std::int32_t n = CHGPHS_STR0_NB_INSTR1(src);
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto p = CHGPHS_STR0_PARAMS(src, i);
    const std::int32_t code = p[0], nparam = p[5], nlist = p[6];
    if (code == DCX_RETOUR) break;
    if (!LOC_A_SCINDER(code)) continue;
    par.assign(std::size_t(std::max(nparam, 0)), 0.0);
    CHGPHS_STR0_LIRE_TAB_PARAM(src, par, i);
    if (nlist <= 0) {
      for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) voir(b, code, par);
      continue;
    }
    lst.assign(std::size_t(nlist), 0.0);
    CHGPHS_STR0_LIRE_TAB_LIST(src, lst, i);
    for (const double x : lst) {
      std::int32_t b = 0;
      MDL_BARRE_RECHERCHE_NUM_INT(std::int32_t(std::trunc(x)), b);
      voir(b, code, par);
    }
  }
  if (chargees.empty()) return;
  QORERR_MOD::QORERR_SIGNALER(
      MSG_CHARGE_EN_TRAVEE, cas, 0,
      QORERR_MOD::QORERR_LISTE_NUMEROS(chargees) +
          " : la section de chacune est verifiee sous la moyenne de ses efforts a ses sections d'etude (sans "
          "SECTIONS, ses deux extremites), pas sous le moment de sa travee (que suit une poutre coupee en barres "
          "courtes)");
}

// What the iterations of one fire case share: its numbers, the key of the
// iteration's record, the views, the tables of the hot state and the
// storage of the hot results.
struct CasFeu {
  std::int32_t cas = 0, feu = 0, chargement = 0;
  bool phase = false, dilatation = false;
  CAR_MOD::TabCar& CAR;
  VUES::VueV VA;
  VUES::VueK KA;
  VUES::VueV WB;
  VUES::VueK KB;
  FEU_CARA_SECANTE_MOD::TablesFeu& T;
  const FEU_CARA_SECANTE_MOD::StockageChaud& stockage;
};

// The iteration's line to the console (every fifth iteration from the
// first, or once 10 s have passed since the last one shown) and to the
// current listing (every iteration).
void LOC_ANNONCER_ITERATION(std::int32_t k, std::chrono::steady_clock::time_point& derniere, CAR_MOD::TabCar& CAR,
                            VUES::VueK KA) {
  const auto maintenant = std::chrono::steady_clock::now();
  const std::string ligne = " ------ iteration :" + FMT_FORTRAN_MOD::FMT_I(k, 6);
  if (k % 5 == 1 || maintenant - derniere > std::chrono::seconds(10)) {
    derniere = maintenant;
    LOC_CONSOLE(ligne);
  }
  if (GST_UNITE_COURANTE() > 0)
    GST_ECRIRE_LIGNE(GST_UNITE_COURANTE(), ligne, KA, CAR);
}

// The iterations of the hot state, from k = 1: each renews the fire bars'
// secant characteristics (their frames every PERIODE_AXES iterations, a
// period below 2 at every one), rebuilds the iteration's phasing load and
// runs it. They stop converged, or past NB_ITER_MAX (2156/14, not a
// failure); k is the last one's number. Statuses: those of the cable count
// and of the secant step, RS_CHARGE (2156) the load not built, RS_ITERATION
// (2156/12) the load not run.
void LOC_ITERER(const CasFeu& C, std::int32_t& k, bool& converge, int& ier) {
  const Vues vues{C.VA, C.KB, C.WB, C.WB};
  const std::int32_t nmax = FEU_OPTIONS_ANALYSE::NB_ITER_MAX;
  const std::int32_t periode = std::max(FEU_OPTIONS_ANALYSE::PERIODE_AXES, 1);
  auto derniere = std::chrono::steady_clock::now();
  bool critere = false;
  // the sections' meshes and fields, read once for the case
  FEU_CARA_SECANTE_MOD::CacheSections sections;
  // the iteration's loading, rebuilt at each iteration
  QOR_CHGPHS_STR_MOD::CHGPHS0_STR charge;
  int e = 0;
  for (;;) {
    ++k;
    LOC_ANNONCER_ITERATION(k, derniere, C.CAR, C.KA);
    const bool maj = periode == 1 || k % periode == 1;
    if (k == 1) {
      std::int32_t nb = 0;
      LOC_GET_NOMBRE_CABLE_PAR_BARRE_MAX(C.phase, C.chargement, nb, ier);
      if (ier != 0) return;
      C.T.allouer_cables(nb);
    }
    {
      QOR_CHRONO_MOD::Etape chrono(ETAPE_MECANIQUE);
      FEU_CARA_SECANTE_MOD::FEU_CARA_SECANTE(k, maj, C.feu, C.cas, C.chargement, C.phase, C.dilatation, C.T,
                                             C.stockage, C.WB, C.KB, converge, critere, ier, &sections);
      if (ier != 0) return;
      LOC_CHG_INCENDIE(C.chargement, C.phase, C.cas, 1.0, C.T, vues, charge, e);
    }
    if (e != 0) {
      QORERR_MOD::QORERR_SIGNALER(2156, 0, e);
      ier = RS_CHARGE;
      return;
    }
    std::string t;
    LOC_EXECUTER(C.chargement, C.phase, C.cas, t, C.CAR, C.VA, C.KA, C.WB, C.KB, e, &charge);
    if (e != 0) {
      ier = LOC_ECHEC_EXECUTION(C.chargement, e, RS_ITERATION, C.WB, C.KB);
      return;
    }
    // Converged at the last allowed iteration is converged.
    if (converge) return;
    if (k > nmax) {
      QORERR_MOD::QORERR_SIGNALER(2156, nmax, 14);
      return;
    }
  }
}

// The reason a failed bar is marked with: the section step of a fire bar
// found no stiffness left to carry its forces (2152).
constexpr const char* RAISON_SECANTE_NULLE = "caracteristiques secantes nulles";

// The record of how case `cas` ended (k iterations, converge, the failure)
// and its results' title with the mention of that end. Status 0, or that of
// the first write that failed.
void LOC_MARQUER_FIN(std::int32_t cas, std::int32_t feu, std::int32_t k, bool converge, const RUINE_CAS& ruine,
                     int& ier) {
  namespace R = QOR_RESU_RESULTATS;
  FEU_ECRIRE_CONVERGENCE(cas, converge, k, ier, ruine);
  if (ier != 0) return;
  const std::string mention = ruine.ruine() ? R::RESU_MENTION_RUINE_BARRE(ruine.barre, ruine.raison)
                              : converge    ? std::string()
                                            : std::string(R::RESU_MENTION_NON_CONVERGE);
  LOC_TITRER_RESULTATS(cas, feu, mention, ier);
}

// The console's line of how the case ended: " -------- CV OK", "CV KO" or
// "RUINE", then " charge incendie" and the case.
void LOC_ANNONCER_FIN(std::int32_t cas, const std::string& fin) {
  LOC_CONSOLE(" -------- " + fin + " charge incendie " + FMT_FORTRAN_MOD::FMT_I(cas, 6));
}

// The hot results table written under `cas` and emptied, the record of how
// the case ended and the results' title; `fini` once they are written.
// Status RS_ECRITURE (2126) a write failed, else RS_NON_CONVERGE for a case
// that did not converge.
void LOC_CONCLURE(std::int32_t cas, std::int32_t feu, FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE& table,
                  std::int32_t k, bool converge, bool& fini, int& ier) {
  int e = 0;
  FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_ECRIRE_EN_BD(table, cas, e);
  FEU_MAJ_CARA_SECANTE_MOD::FEU_TAB_BAR_CARA_VIDER(table);
  int ec = 0;
  LOC_MARQUER_FIN(cas, feu, k, converge, {}, ec);
  fini = true;
  if (e != 0 || ec != 0) {
    QORERR_MOD::QORERR_SIGNALER(2126, 0, e != 0 ? e : ec);
    ier = RS_ECRITURE;
  } else if (!converge) {
    ier = RS_NON_CONVERGE;
  }
  LOC_ANNONCER_FIN(cas, converge ? "CV OK" : "CV KO");
}

// A case whose bar `barre` failed at iteration k (its message given): its
// results marked as failed, with the bar and the reason; `fini` once they
// are. Status RS_RUINE, or RS_ECRITURE (2126) when a write failed.
void LOC_CONCLURE_RUINE(std::int32_t cas, std::int32_t feu, std::int32_t k, std::int32_t barre, bool& fini,
                        int& ier) {
  int ec = 0;
  LOC_MARQUER_FIN(cas, feu, k, false, {.barre = barre, .raison = RAISON_SECANTE_NULLE}, ec);
  fini = true;
  ier = RS_RUINE;
  if (ec != 0) {
    QORERR_MOD::QORERR_SIGNALER(2126, 0, ec);
    ier = RS_ECRITURE;
  }
  LOC_ANNONCER_FIN(cas, "RUINE");
}

}  // namespace

void QOR_CALCUL_CHARGE_INCENDIE_RESOLUTION(std::int32_t cas, std::int32_t feu, std::int32_t chargement, bool phase,
                                           bool dilatation, std::string& titre, CAR_MOD::TabCar& CAR,
                                           VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  // The case's work state: the activations of its runs go through it.
  FEU_CONTEXTE_CALCUL contexte;
  const FEU_INSTALLER_MOD::FEU_LIAISON_ACTIVATION liaison(contexte);
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  if (type == QOR_TYPE_PB::PB_GRILLE) {
    QORERR_MOD::QORERR_SIGNALER(2156, cas, 15);
    ier = RS_GRILLE;
    return;
  }
  // The hot results of an earlier run of the case are not this run's.
  int e = 0;
  FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_EFFACER_EN_BD(cas, e);
  if (e != 0) {
    QORERR_MOD::QORERR_SIGNALER(2126, 0, e);
    ier = RS_ECRITURE;
    return;
  }
  // The cold state.
  LOC_EXECUTER(chargement, phase, cas, titre, CAR, VA, KA, WB, KB, e);
  if (e != 0) {
    ier = LOC_ECHEC_EXECUTION(chargement, e, RS_FROID, WB, KB);
    return;
  }
  // From here the case's results are stored: a failure further on leaves
  // them marked as not converged (their title, the record of how the case
  // ended), never as the results of a computed case.
  std::int32_t k = 0;
  bool fini = false;
  struct Marque {
    std::function<void()> marquer;
    ~Marque() { marquer(); }
  } marque{[&] {
    if (fini || ier == 0) return;
    int em = 0;
    LOC_MARQUER_FIN(cas, feu, k, false, {}, em);
  }};
  // The bars' cold characteristics as the cold state left them. The stored
  // structure is not rewritten: it is the user's, sealed with the decoding
  // state, and every fire case reads it afresh.
  FEU_CARA_SECANTE_MOD::TablesFeu T;
  T.allouer(MDL_MODELE_MOD::MDL_NB_BAR, type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2);
  LOC_CARACTERISTIQUES_FROIDES(T, WB, KB, ier);
  if (ier != 0) return;
  LOC_SIGNALER_SANS_BARRE_AU_FEU(cas);
  LOC_SIGNALER_CHARGES_EN_TRAVEE(cas, chargement, phase, WB, KB);
  // The temperature fields: a failure stops the case (never an older field).
  FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE table;
  FEU_MAJ_CARA_SECANTE_MOD::FEU_TAB_BAR_CARA_VIDER(table);
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_TEMPERATURES);
    INC_INCENDIE_MOD::INC_CONSTRUIRE_MAILLAGE_FEU(feu, e);
  }
  if (e != 0) {
    ier = e == INC_INCENDIE_MOD::INC_MATERIAU_INCOMPLET ? RS_MATERIAU_INCOMPLET : RS_TEMPERATURES;
    return;
  }
  const FEU_CARA_SECANTE_MOD::StockageChaud stockage{
      [&](const FEU_CARA_SECANTE_MOD::ResultatsBarre& r, std::int32_t& compte, int& es) {
        FEU_CARA_SECANTE_MOD::LOC_STOCKAGE_RESULTATS(table, r, compte, WB, KB, es);
      },
      [&](std::int32_t n, int& es) { FEU_MAJ_CARA_SECANTE_MOD::FEU_CARA_SECAN_ECRIRE_EN_BD(table, n, es); }};
  contexte.ITERATION_EN_COURS = true;
  bool converge = false;
  const CasFeu C{.cas = cas, .feu = feu, .chargement = chargement, .phase = phase,
                 .dilatation = dilatation, .CAR = CAR, .VA = VA, .KA = KA, .WB = WB, .KB = KB, .T = T,
                 .stockage = stockage};
  LOC_ITERER(C, k, converge, ier);
  // A fire bar that can no longer carry its forces: the case has failed.
  if (ier == FEU_CARA_SECANTE_MOD::CS_INSTABLE && T.barre_echec != 0)
    return LOC_CONCLURE_RUINE(cas, feu, k, T.barre_echec, fini, ier);
  if (ier != 0) return;
  LOC_CONCLURE(cas, feu, table, k, converge, fini, ier);
}

namespace {

// The record of how a case ended, in both directions.
void LOC_DECRIRE_FIN(VLD_ENREGISTREMENT_MOD::Transferts& t, bool& converge, std::int32_t& iterations,
                     RUINE_CAS& ruine) {
  t.logique(converge).entier(iterations).entier(ruine.barre).texte(ruine.raison);
}

}  // namespace

void FEU_ECRIRE_CONVERGENCE(std::int32_t cas, bool converge, std::int32_t iterations, int& ier,
                            const RUINE_CAS& ruine) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  RUINE_CAS r = ruine;
  const auto st = ENR::ENR_ECRIRE(CONVERGENCE_ENTITE, cas,
                                  [&](ENR::Transferts& t) { LOC_DECRIRE_FIN(t, converge, iterations, r); });
  ier = st == ENR::ENR_OK ? 0 : 2;
}

void FEU_LIRE_CONVERGENCE(std::int32_t cas, bool& existe, bool& converge, std::int32_t& iterations, int& ier,
                          RUINE_CAS* ruine) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  existe = converge = false;
  iterations = 0;
  RUINE_CAS r;
  const auto st = ENR::ENR_LIRE(
      CONVERGENCE_ENTITE, cas, [&](ENR::Transferts& t) { LOC_DECRIRE_FIN(t, converge, iterations, r); }, existe);
  ier = st == ENR::ENR_OK ? 0 : 2;
  if (ruine) *ruine = ier == 0 ? std::move(r) : RUINE_CAS{};
}

}  // namespace QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD
