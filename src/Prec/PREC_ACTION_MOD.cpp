#include "Prec/PREC_ACTION_MOD.hpp"

#include <algorithm>
#include <map>
#include <array>
#include <utility>
#include <vector>
#include <cmath>
#include <cstring>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_ACTIONCABLE_MOD.hpp"
#include "Prec/PREC_PRETENSION_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"
#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"
#include "Retrait_fluage_date/FB_VOISINS_CABLES_MOD.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace PREC_ACTION_MOD {

// Set once a material defines a heat treatment: the relaxation then adds the
// equivalent time of the treatment of the point's concrete. Saved with the
// decoding state (PREC_INSTALLER_MOD).
bool PREC_RELAX_TPS_EQ = false;

namespace {

// A Young's law of the EN family (EC2 and its high-strength laws, fib 2010, ACI B3, fire).
bool LOC_LOI_EN(std::int32_t loi) {
  namespace M = MAT_MATERIAU_MOD;
  const std::int32_t f = M::MAT_FAMILLE_LOI(loi);
  return f >= M::LOI_EC2 && f <= M::LOI_EC2_FEU;
}

// The record of the material of bar `barre` at the current phase, when the
// material table holds it.
std::optional<MAT_MATERIAU_MOD::MAT_MATERIAU_STR> LOC_MATERIAU_BARRE(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR* tab,
                                                                    std::int32_t barre) {
  if (tab == nullptr || barre <= 0) return std::nullopt;
  std::int32_t num_mat = 0;
  double E = 0, nu = 0, rho = 0, dil = 0, date = 0, age = 0;
  int ier = 0;
  MAT_LECT_MATERIAU_BAR(0, barre, num_mat, E, nu, rho, dil, date, age, ier);
  if (ier != 0) return std::nullopt;
  const std::int32_t i = MT0_MOD::MT0_I_MAT(num_mat);
  if (i <= 0) return std::nullopt;
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
  MAT_MATERIAU_MOD::MAT_LIRE_TAB_MAT(*tab, r, i, ier);
  if (ier != 0) return std::nullopt;
  return r;
}

// Carries the displacement D (translations, then rotations, global axes) of a
// point rigidly to the point at `bras` from it: d' = d + theta x bras. In the
// plane (dim 2) the rotation is D[2] about z and d' = (u - theta by, v + theta bx).
void LOC_TRANSPORTER(int dim, const std::array<double, 3>& bras, std::span<double> D) {
  if (dim == 2) {
    const double t = D[2];
    D[0] -= bras[1] * t;
    D[1] += bras[0] * t;
  } else {
    const double t1 = D[3], t2 = D[4], t3 = D[5];
    D[0] += t2 * bras[2] - t3 * bras[1];
    D[1] += t3 * bras[0] - t1 * bras[2];
    D[2] += t1 * bras[1] - t2 * bras[0];
  }
}

// Displacement, in global axes, of the tie `se` of a cable point on bar
// `barre` (a CB2 number): a positive value is a study point keeping
// displacements; a negative value is minus the internal number of one of the
// bar's end nodes, whose displacement is carried to the bar's eccentric end.
void LOC_DEPLA_SE(std::int32_t barre, int se, int type_pb, std::span<double> D, VUES::VueV WB, VUES::VueK KB,
                  int& code) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const int dim = type_pb / 100;
  const auto ndl = std::size_t(3 * dim - 3);
  std::fill(D.begin(), D.end(), 0.0);
  if (se > 0) {
    std::array<double, 6> F{};
    int b = 0, type = 0;
    double x = 0;
    Q::QRN_LECT_EFFETS_PTE(se, 0, 1, b, x, type, std::span<double>(F.data(), ndl), D.first(ndl), WB, KB, code);
    return;
  }
  Q::QRN_LECT_DEPLA_NOEUD(-se, std::span<double>(D.data(), ndl), WB, KB, code);
  if (code != 0) return;
  std::array<int, 2> noeuds{};
  int nb = 0, ok1 = 0, ok2 = 0, e = 0;
  std::array<double, 3> exc1{}, exc2{};
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, noeuds, WB, KB, e);
  const auto n = std::size_t(dim);
  if (e == 0) Q::QRN_DEF_LECT_EXC_BAR(0, barre, ok1, std::span(exc1).first(n), ok2, std::span(exc2).first(n), WB, KB, e);
  if (e != 0) {
    code = e;  // the node's displacement cannot be carried to the bar's end
    return;
  }
  LOC_TRANSPORTER(dim, noeuds[0] == -se ? exc1 : exc2, D);
}

// The displacement DP (global axes) of a cable point from that of its bar's
// axis, D in the frame's own values, carried rigidly to the point at `bras`
// from the axis in plan (the point's height z above it in a grid). A grid's
// D is (Rx, Dz, Ry): its rotations move a point off the axis along the
// plan, u = Ry z, v = -Rx z, so that a point below the axis follows the
// fibre there.
void LOC_POINT_CABLE(int type_pb, const std::array<double, 3>& bras, double z, std::array<double, 6>& D,
                     std::array<double, 3>& DP) {
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    const double rx = D[0], w = D[1], ry = D[2];
    DP = {ry * z, -rx * z, w + rx * bras[1] - ry * bras[0]};
    return;
  }
  const int dim = type_pb / 100;
  LOC_TRANSPORTER(dim, bras, D);
  DP = {D[0], D[1], dim == 2 ? 0.0 : D[2]};
}

// The ties of a cable's points read once each for one solved load: the
// consecutive points of a cable share the same few study points of a bar, so
// each tie's displacement is read from the kernel the first time only.
class DeplacementsTies {
 public:
  DeplacementsTies(int type_pb, VUES::VueV WB, VUES::VueK KB) : type_pb_(type_pb), WB_(WB), KB_(KB) {}
  // As LOC_DEPLA_SE; D holds at least 6 values.
  void lire(std::int32_t barre, int se, std::span<double> D, int& code) {
    // a study point's displacement does not depend on the bar asking
    const std::int32_t cle_barre = se > 0 ? 0 : barre;
    // the newest first: the next point has the same ties as the last one
    for (auto t = lus_.rbegin(); t != lus_.rend(); ++t)
      if (t->se == se && t->barre == cle_barre) {
        // six values, copied in place (the hot path: a call per point and tie)
        std::memcpy(D.data(), t->D.data(), sizeof t->D);
        return void(code = 0);
      }
    LOC_DEPLA_SE(barre, se, type_pb_, D, WB_, KB_, code);
    if (code != 0) return;
    Tie t{cle_barre, se, {}};
    std::copy_n(D.begin(), t.D.size(), t.D.begin());
    if (lus_.size() >= TAILLE) lus_.erase(lus_.begin());
    lus_.push_back(t);
  }
  // The displacements of a point's two ties, as `lire` gives them; a point
  // between the same two ties of the same bar as the last one asked (most
  // consecutive points) takes them again without a lookup. Null, with the
  // code, when one of them cannot be read.
  const std::array<std::array<double, 6>, 2>* paire(std::int32_t barre, int se1, int se2, int& code) {
    code = 0;
    if (paire_lue_ && barre == paire_barre_ && se1 == paire_se_[0] && se2 == paire_se_[1]) return &paire_D_;
    paire_lue_ = false;
    lire(barre, se1, paire_D_[0], code);
    if (code == 0) lire(barre, se2, paire_D_[1], code);
    if (code != 0) return nullptr;
    paire_lue_ = true;
    paire_barre_ = barre;
    paire_se_ = {se1, se2};
    return &paire_D_;
  }

 private:
  struct Tie {
    std::int32_t barre;
    int se;
    std::array<double, 6> D;
  };
  // the ties of the last few points: a cable runs along its bars in order
  static constexpr std::size_t TAILLE = 16;
  int type_pb_;
  VUES::VueV WB_;
  VUES::VueK KB_;
  std::vector<Tie> lus_;
  // the last pair asked
  bool paire_lue_ = false;
  std::int32_t paire_barre_ = 0;
  std::array<int, 2> paire_se_{};
  std::array<std::array<double, 6>, 2> paire_D_{};
};

}  // namespace

LoiRelax LOC_COEFS_RELAX(double rho1000, std::optional<std::int32_t> loi) {
  const double m_classe2 = static_cast<double>(1.1f);  // the stored constant is single precision
  if (loi && LOC_LOI_EN(*loi)) {
    // EN 1992-1-1 3.3.2: class 2 (rho1000 <= 2.5), class 3, class 1.
    if (rho1000 <= 2.50001) {
      const double m = 10.0 / 9.1;
      return {6.6e-6 * std::exp(7.5 / m), m};
    }
    if (rho1000 < 7.99999) return {1.98e-5 * std::exp(7.5 / 1.25), 1.25};
    const double m = 10.0 / 6.7;
    return {5.39e-5 * std::exp(7.5 / m), m};
  }
  const double haut = loi ? 7.99999 : 8.0;
  if (rho1000 <= 2.50001) return {0.006, m_classe2};
  if (rho1000 < haut) return {0.008, 1.25};
  return {0.008, 1.5};
}

namespace {

// The increment with the law's constants and the equivalent time of a heat
// treatment (hours) given as a function of teq + t.
template <class Traitement>
void LOC_INCREMENT(double t, double sigma, double q, double rho1000, double fprg, std::optional<std::int32_t> loi,
                   Traitement&& traitement, double& increment, int& ier) {
  ier = RLX_OK;
  increment = 0.0;
  if (fprg <= 0.0) return void(ier = RLX_FPRG);
  if (sigma == 0.0) return;
  const LoiRelax k = LOC_COEFS_RELAX(rho1000, loi);
  const double sigma0 = sigma + q;
  const double mu = sigma0 / fprg;
  const double B = 0.75 * (1.0 - mu);
  if (B <= 0.0) return void(ier = RLX_SIGMA_FPRG);
  const double A = k.c * rho1000 * std::exp((10.0 * mu - 7.5) / k.m) * sigma0;
  if (A == 0.0) return void(ier = RLX_TEMPS_EQUIV);
  const double teq = q > 0.0 ? 1000.0 * std::pow(q / A, 1.0 / B) : 0.0;
  const double th = traitement(teq + t);
  increment = A * std::pow((teq + th + t) / 1000.0, B) - q;
}

}  // namespace

void LOC_VARCTRRLX_TPSEQV(double t, double sigma, double q, double rho1000, double fprg, double& increment,
                          int& ier, std::optional<std::int32_t> loi) {
  LOC_INCREMENT(t, sigma, q, rho1000, fprg, loi, [](double) { return 0.0; }, increment, ier);
}

void LOC_VARCTRRLX_TPSEQV(double t, double sigma, double q, double rho1000, double fprg, double& increment,
                          int& ier, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR* materiau) {
  namespace FB2 = FB2_TRAITEMENT_THERMIQUE_MOD;
  std::optional<std::int32_t> loi;
  bool traite = false;
  if (materiau != nullptr) {
    const MAT_MATERIAU_MOD::ParamMateriau p = MAT_MATERIAU_MOD::MAT_MATERIAU_PARAM(*materiau);
    loi = p.LOI_YOUNG;
    traite = PREC_RELAX_TPS_EQ && p.TRAITEMENT_THERMIQUE;
  }
  // Equivalent time of the heat treatment of the concrete, days turned into hours.
  auto traitement = [&](double tt) {
    if (!traite) return 0.0;
    namespace M = MAT_MATERIAU_MOD;
    const std::int32_t l = M::MAT_FAMILLE_LOI(*loi);
    double th = 0.0;
    if (l == M::LOI_BPEL || l == M::LOI_BPEL_LEGER || l == M::LOI_AFREM || l == M::LOI_AFREM_FUMEE)
      th = FB2::FB2_TEQ(FB2::FB2_T0_EQ_THERM_RELAX_RF(*materiau), tt, FB2::FB2_TPA_EQ_THERM(*materiau));
    else if (l >= M::LOI_EC2 && l <= M::LOI_FIB2010)
      th = FB2::FB2_T0_EQ_THERM_RELAX_EN(tt, *materiau);
    return th * 24.0;
  };
  LOC_INCREMENT(t, sigma, q, rho1000, fprg, loi, traitement, increment, ier);
}

void LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(bool actif, bool reduire_attente,
                                        const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR* tab_mat, double dt,
                                        double t_prec, double rho1000, double duree, double fprg, std::int32_t nb_pt,
                                        std::span<const double> coefs, const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3,
                                        double& rapport, int& ier) {
  ier = RLX_OK;
  if (rho1000 == 0.0) return;
  rapport = 0.0;
  if (!actif) return;
  const double t = dt * 24.0;
  if (duree >= 0.0 && (t_prec + dt) * 24.0 > duree + 0.001) return;
  for (std::int32_t i = 1; i <= nb_pt; ++i) {
    CBJ_MOD::POINT_CB1 p1{};
    int ier1 = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p1, i, ier1);
    const std::optional<MAT_MATERIAU_MOD::MAT_MATERIAU_STR> materiau =
        LOC_MATERIAU_BARRE(tab_mat, ier1 == 0 ? p1.NUM_BAR_MAT : 0);
    CBJ_MOD::POINT_CB3 p{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, trouve);
    if (!trouve) return void(ier = RLX_POINT_CB3);
    const double sigma = p[CBJ_MOD::SIGMA_PROB];
    const double r = p[CBJ_MOD::PERTE_RELAX];
    double inc = 0.0;
    int ier2 = 0;
    LOC_VARCTRRLX_TPSEQV(t, sigma, -r, rho1000, fprg, inc, ier2, materiau ? &*materiau : nullptr);
    ier = std::max(ier, ier2);
    if (ier != 0) return;
    const double coef = std::size_t(i) <= coefs.size() ? coefs[std::size_t(i - 1)] : 1.0;
    const double l = inc * coef;
    p[CBJ_MOD::SIGMA_PROB] = sigma - l;
    p[CBJ_MOD::PERTE_RELAX] = r - l;
    p[CBJ_MOD::PERTE_CUMUL] -= l;
    if (reduire_attente) p[CBJ_MOD::VAR_SIGMA] -= l;
    if (sigma > 0.0) rapport = std::max(rapport, std::abs(p[CBJ_MOD::VAR_SIGMA] / sigma));
    CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, p, i);
  }
}

void PREC_PERTE_DEFORMATION_POINT(CBJ_MOD::POINT_CB3& p, double Ep, double deformation, double coef) {
  const double d = Ep * deformation * coef;
  p[CBJ_MOD::SIGMA_PROB] += d;
  p[CBJ_MOD::PERTE_CUMUL] += d;
  p[CBJ_MOD::VAR_SIGMA] += d;
}

double PREC_RAPPORT_EN_ATTENTE(const CBJ_MOD::CB3& cb3) {
  double rapport = 0.0;
  for (std::int32_t i = 1; i <= CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3); ++i) {
    CBJ_MOD::POINT_CB3 p{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, trouve);
    if (trouve && p[CBJ_MOD::SIGMA_PROB] > 0.0)
      rapport = std::max(rapport, std::abs(p[CBJ_MOD::VAR_SIGMA] / p[CBJ_MOD::SIGMA_PROB]));
  }
  return rapport;
}

void PREC_CONTROLE_RAPPORT(std::int32_t cable, double rapport, int& ier) {
  if (rapport <= 1.0) return;
  // Losses larger than the tension: the case stops with a status, the
  // program goes on (no console wait).
  QORERR_MOD::QORERR_SIGNALER(2017, cable, PERTES_SUPERIEURES);
  ier = PERTES_SUPERIEURES;
}


void PREC_ACTIONCABLE_CALCULPERTES_DEFORM(bool actif, bool successifs, bool attente, std::int32_t nb_unites,
                                          int type_pb, double Ep, std::int32_t nb_pt, std::span<const double> coefs,
                                          const CBJ_MOD::CB1& cb1, const CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3,
                                          double& rapport, VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  ier = 0;
  rapport = 0.0;
  if (!actif) return;
  double kE = Ep;
  if (successifs) {
    // Units tensioned one after the other: the first feels the shortening
    // of the n - 1 others, the last none: on average (n - 1) / (2 n).
    const std::int32_t n = std::abs(nb_unites);
    kE = n > 0 ? Ep * double(n - 1) / (2.0 * n) : 0.0;
  }
  const int dim = type_pb / 100;
  const int ndl = 3 * dim - 3;
  // the coordinates of a cable point: a grid's cable runs in space, below its plan
  const int nc = type_pb == QOR_TYPE_PB::PB_GRILLE ? 3 : dim;
  const bool pret = cb1.OK_TRANSMISSION;
  const double signe = cb1.OK_DETENSION ? 1.0 : -1.0;
  auto coef = [&](std::int32_t i) { return std::size_t(i) <= coefs.size() ? coefs[std::size_t(i - 1)] : 1.0; };
  std::array<double, 3> DP0{}, DP{};
  std::int32_t precedent = 0;  // last point that took part
  std::array<double, 6> D1{};
  DeplacementsTies ties(type_pb, WB, KB);
  // whether the concrete of the points' bar exists, asked once per run of
  // points on the same bar
  std::int32_t barre_beton = 0;
  bool beton = false;
  // the points read and changed in place
  const std::span<const CBJ_MOD::POINT_CB1> points1 = CBJ_MOD::CBJ_POINTS_CB1(cb1);
  const std::span<const CBJ_MOD::POINT_CB2> points2 = CBJ_MOD::CBJ_POINTS_CB2(cb2);
  const std::span<CBJ_MOD::POINT_CB3> points3 = CBJ_MOD::CBJ_POINTS_CB3(cb3);
  auto tient = [](auto points, std::int32_t i) { return i >= 1 && std::size_t(i) <= points.size(); };
  for (std::int32_t i = 1; i <= nb_pt; ++i) {
    if (!tient(points1, i)) return void(ier = 1);
    const CBJ_MOD::POINT_CB1& p = points1[std::size_t(i - 1)];
    if (i == 1 || p.NUM_BAR_MAT != barre_beton) {
      barre_beton = p.NUM_BAR_MAT;
      beton = PREC_ACTIONCABLE_MOD::PREC_BETON_EXISTE(barre_beton);
    }
    if (!beton) continue;
    const auto& e = p.EXC_BAR_1;
    int code = 0;
    std::fill(D1.begin(), D1.end(), 0.0);
    if (p.NUM_BAR_1 < 0) {
      Q::QRN_LECT_DEPLA_NOEUD(-p.NUM_BAR_1, std::span<double>(D1.data(), std::size_t(ndl)), WB, KB, code);
    } else if (!tient(points2, i)) {
      code = 1;
    } else {
      const CBJ_MOD::POINT_CB2& p2 = points2[std::size_t(i - 1)];
      if (const auto* T = ties.paire(p.NUM_BAR_1, int(p2[0]), int(p2[1]), code)) {
        const auto& [T1, T2] = *T;
        D1 = T1;
        for (int j = 0; j < ndl; ++j)
          D1[std::size_t(j)] = p2[2] * T1[std::size_t(j)] + (1.0 - p2[2]) * T2[std::size_t(j)];
      }
    }
    if (code != 0) return void(ier = p.NUM_BAR_1 == 0 ? 1 : p.NUM_BAR_1);
    // The bar-axis displacement carried rigidly to the cable point.
    LOC_POINT_CABLE(type_pb, e, p.XYZ_POINT[2], D1, DP);
    if (precedent > 0) {
      const CBJ_MOD::POINT_CB1& p0 = points1[std::size_t(precedent - 1)];
      double S = 0.0;
      for (int j = 0; j < nc; ++j)
        S += (p.XYZ_POINT[std::size_t(j)] - p0.XYZ_POINT[std::size_t(j)]) * (DP[std::size_t(j)] - DP0[std::size_t(j)]);
      const double L = p0.LONG_TRONC;
      const double dS = L > 0.0 ? kE * S / (L * L) : 0.0;
      double c0 = precedent == 1 ? dS : dS / 2.0;
      double c1 = i == nb_pt ? dS : dS / 2.0;
      if (pret) {
        c0 *= coef(precedent) * signe;
        c1 *= coef(i) * signe;
      }
      if (!tient(points3, i) || !tient(points3, precedent)) return void(ier = 1);
      auto maj = [&](CBJ_MOD::POINT_CB3& s, double c) {
        const double avant = s[CBJ_MOD::SIGMA_PROB];
        s[CBJ_MOD::SIGMA_PROB] = std::max(0.0, avant + c);
        s[CBJ_MOD::PERTE_CUMUL] += c;
        if (pret) s[CBJ_MOD::PERTE_CUMUL] = std::max(s[CBJ_MOD::PERTE_CUMUL], -s[CBJ_MOD::SIGMA_PROB]);
        if (attente) {
          s[CBJ_MOD::VAR_SIGMA] += c;
          if (pret) s[CBJ_MOD::VAR_SIGMA] = std::max(s[CBJ_MOD::VAR_SIGMA], -s[CBJ_MOD::SIGMA_PROB]);
          if (avant > 0.0) rapport = std::max(rapport, std::abs(s[CBJ_MOD::VAR_SIGMA] / avant));
        }
      };
      maj(points3[std::size_t(precedent - 1)], c0);
      maj(points3[std::size_t(i - 1)], c1);
    }
    DP0 = DP;
    precedent = i;
  }
}

void PREC_ACTIONCABLE_REPARTITIONTENSIONS_CABLENONINJECTE(std::int32_t nb_pt, const CBJ_MOD::CB1& cb1,
                                                          CBJ_MOD::CB3& cb3) {
  auto lg = [&](std::int32_t j) {
    CBJ_MOD::POINT_CB1 p{};
    int e = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, j, e);
    return p.LONG_TRONC;
  };
  // Each sweep moves stress towards balance; the bound only guards a table
  // whose coefficients cannot be met.
  for (int balayage = 0; balayage < 10000; ++balayage) {
    bool change = false;
    for (std::int32_t j = 1; j < nb_pt; ++j) {
      CBJ_MOD::POINT_CB3 a{}, b{};
      bool ta = false, tb = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, a, j, ta);
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, b, j + 1, tb);
      if (!ta || !tb) return;
      CBJ_MOD::POINT_CB1 p{};
      int e = 0;
      CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, j, e);
      const double c = p.COEF_FROT;
      const double sa = a[CBJ_MOD::SIGMA_PROB], sb = b[CBJ_MOD::SIGMA_PROB];
      double q = 0.0;
      if (sa <= sb) {
        if (sa >= sb * c * 0.9999) continue;
        q = c;
      } else {
        if (sb >= sa * c * 0.9999) continue;
        q = c == 0.0 ? 0.0 : 1.0 / c;
      }
      const double r = lg(j) + (j > 1 ? lg(j - 1) : 0.0);
      const double s = lg(j) + (j < nb_pt - 1 ? lg(j + 1) : 0.0);
      const double o = s + r * q;
      double da = 0, db = 0;
      if (o > 1e-5) {
        db = r * (sa - q * sb) / o;
        da = q * (sb + db) - sa;
      } else {
        db = (sa - sb) / 2.0;
        da = -db;
      }
      for (auto k : {CBJ_MOD::SIGMA_PROB, CBJ_MOD::PERTE_CUMUL, CBJ_MOD::VAR_SIGMA}) {
        a[k] += da;
        b[k] += db;
      }
      CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, a, j);
      CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, b, j + 1);
      change = true;
    }
    if (!change) return;
  }
}

namespace {

// The tables of one cable, held while it is processed: CB1 and CB2 used in
// place when they are the current tables in memory, CB3 always a working copy
// (written back only when the losses are kept).
struct TablesCable {
  CBJ_MOD::CB1 lu1;
  CBJ_MOD::CB2 lu2;
  CBJ_MOD::CB3 cb3;
  const CBJ_MOD::CB1* cb1 = &lu1;
  const CBJ_MOD::CB2* cb2 = &lu2;
  TablesCable() = default;
  TablesCable(const TablesCable&) = delete;
  TablesCable& operator=(const TablesCable&) = delete;
};

// Reads (operation 0) or writes back the CB3 table (operation 2) of the cable
// of entry `e` for the case, through the tension-table transfer.
void LOC_TABLES(int operation, TablesCable& t, const CB0_MOD::CB0_CABLE& e, int type_resu, std::int32_t cas,
                const CB0_MOD::CB0_TABLE& cb0, int& ier) {
  namespace TB = PREC_TABPREC_ECRIT_LECT_BD_MOD;
  if (operation == TB::TABLES_LIRE) {
    if (const TB::TablesTenues m = TB::PREC_TABLES_TENUES(type_resu, e); m.cb1 != nullptr) {
      t.cb1 = m.cb1;
      t.cb2 = m.cb2;
      t.cb3 = *m.cb3;
      return void(ier = TB::TABLES_OK);
    }
  }
  // the changed CB3 taken back by the tables in memory, without a copy
  if (operation == TB::TABLES_ECRIRE_CB3 && TB::PREC_TABLES_REMPLACER_CB3(type_resu, e, cas, t.cb3))
    return void(ier = TB::TABLES_OK);
  std::int32_t nb_pt = 0;
  TB::PREC_TABPREC_ECRIT_LECT_BD(type_resu, operation, cas, e.NUM_CABLE, nb_pt, {}, cb0, t.lu1, t.lu2, t.cb3, ier);
}

std::int32_t LOC_EXTERNE(const std::vector<std::int32_t>& liste, std::int32_t i) {
  return i >= 1 && std::size_t(i) <= liste.size() ? liste[std::size_t(i - 1)] : i;
}

// A cable's tables that could not be read or written: message 2017 (2) and
// the status that stops the case.
void LOC_MESSAGE_TABLES(std::int32_t cable, int& ier) {
  QORERR_MOD::QORERR_SIGNALER(2017, cable, 2);
  ier = PERTES_TABLES;
}

// Puts the work-memory stack back to `sommet` (the kernel's work taken for a cable).
void LOC_LIBERER(VUES::VueK KB, std::int32_t sommet) {
  int e = 0;
  if (sommet > 0) VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, e);
}

// The entries of the tensioned cables (state not 0) among the structure's
// cables, with their index.
std::vector<std::pair<std::int32_t, CB0_MOD::CB0_CABLE>> LOC_CABLES_TENDUS(const CB0_MOD::CB0_TABLE& cb0) {
  std::vector<std::pair<std::int32_t, CB0_MOD::CB0_CABLE>> r;
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
    CB0_MOD::CB0_CABLE e{};
    int ier = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, i, ier);
    if (ier == 0 && e.ETAT_TENSION != 0) r.emplace_back(i, e);
  }
  return r;
}

}  // namespace

void PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR* tab_mat, int type_resu,
                                                   bool deformation, bool relaxation, std::int32_t cas,
                                                   std::int32_t cable_garde, double dt, double& rapport_max,
                                                   CB0_MOD::CB0_TABLE& cb0, VUES::VueV WB, VUES::VueV VB,
                                                   VUES::VueK KB, int& ier, bool* pretension, const double* t_prec) {
  (void)VB;
  ier = 0;
  rapport_max = 0.0;
  bool pret_rencontre = false;
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB);
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  // each device read once: nothing in the pass changes a device record
  std::map<std::int32_t, PRC_MOD::PRC_DISPOSITIF> dispositifs;
  for (auto [i, e] : LOC_CABLES_TENDUS(cb0)) {
    double rapport = e.RAPPORT_PERTES;
    std::int32_t etat = e.ETAT_TENSION;
    bool calcul = true;
    if (etat == 1) {
      rapport = 0.0;
      calcul = false;
      if (e.NUM_CABLE != cable_garde) etat = 2;
      if (relaxation && dt > 0.0) calcul = true;
    }
    auto lu = dispositifs.find(e.NUM_DISPO_PREC);
    if (lu == dispositifs.end()) {
      PRC_MOD::PRC_DISPOSITIF dispositif;
      bool existe = false;
      int ed = 0;
      PRC_MOD::PRC_LIRE_EN_BD(dispositif, e.NUM_DISPO_PREC, existe, ed);
      if (!existe) {
        QORERR_MOD::QORERR_SIGNALER(2017, e.NUM_CABLE, ed != 0 ? 2 : 7);
        ier = 7;
        break;
      }
      lu = dispositifs.emplace(e.NUM_DISPO_PREC, std::move(dispositif)).first;
    }
    const PRC_MOD::PRC_DISPOSITIF& d = lu->second;
    bool pret = false;
    PRC_MOD::PRC_LIRE_CARA(d, {.pretension = &pret});
    if (pret) {
      pret_rencontre = true;
      calcul = true;
    }
    bool arret = false;
    if (calcul) {
      TablesCable t;
      int et = 0;
      LOC_TABLES(PREC_TABPREC_ECRIT_LECT_BD_MOD::TABLES_LIRE, t, e, type_resu, cas, cb0, et);
      if (et != 0) {
        // An absent table is a failed read as well; the case stops, instead
        // of going on as if the cables left had no losses.
        LOC_MESSAGE_TABLES(e.NUM_CABLE, ier);
        break;
      }
      const std::int32_t nb_pt = t.cb1->NB_PT_CAB;
      const bool actif = t.cb1->SECTION_CAB != 0.0;
      // Weights of the points: the transmission along the bond of a
      // pre-tensioned tendon, 0 for a cable without section.
      std::vector<double> coefs(std::size_t(std::max(nb_pt, 0)), actif ? 1.0 : 0.0);
      if (actif && pret) {
        int ec = 0;
        PREC_PRETENSION_MOD::PREC_PRETENSION_TABCOEFSCEL(*t.cb1, d, coefs, ec, &t.cb1->LONG_NON_SCELLEE_DEB,
                                                         &t.cb1->LONG_NON_SCELLEE_FIN, &actif);
      }
      if (deformation) {
        double r = 0.0;
        int es = 0;
        PREC_ACTIONCABLE_CALCULPERTES_DEFORM(actif, false, true, t.cb1->CB1_ENTIER_2, type_pb, t.cb1->CB1_REEL_2, nb_pt,
                                             coefs, *t.cb1, *t.cb2, t.cb3, r, WB, KB, es);
        if (es < 0) {
          QORERR_MOD::QORERR_SIGNALER(2018, e.NUM_CABLE, LOC_EXTERNE(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, -es));
          ier = PERTES_SUPPORT;
          break;
        }
        if (es > 0) {
          QORERR_MOD::QORERR_SIGNALER(2019, e.NUM_CABLE, LOC_EXTERNE(PRS_MOD::PRS_LST_NUM_EXT_BAR, es));
          ier = PERTES_SUPPORT;
          break;
        }
        rapport = r;
        rapport_max = std::max(rapport_max, r);
        PREC_CONTROLE_RAPPORT(e.NUM_CABLE, r, ier);
        if (ier != 0) arret = true;
      }
      if (!arret && relaxation) {
        if (t_prec == nullptr) {
          ier = 10;
          break;
        }
        const bool reduire = !(t.cb1->OK_TRANSMISSION && !t.cb1->OK_DETENSION);
        int er = 0;
        LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(actif, reduire, tab_mat, dt, *t_prec, t.cb1->CB1_REEL_3, t.cb1->CB1_REEL_4,
                                           t.cb1->CB1_REEL_5, nb_pt, coefs, *t.cb1, t.cb3, rapport, er);
        if (er != 0) {
          QORERR_MOD::QORERR_SIGNALER(2017, e.NUM_CABLE, er + 2);
        }
        rapport_max = std::max(rapport_max, rapport);
        PREC_CONTROLE_RAPPORT(e.NUM_CABLE, rapport, ier);
        if (ier != 0) arret = true;
      }
      if (arret) break;  // losses larger than the tension: nothing written, the case stops
      if (e.OK_INJECTE == 0) PREC_ACTIONCABLE_REPARTITIONTENSIONS_CABLENONINJECTE(nb_pt, *t.cb1, t.cb3);
      int ew = 0;
      LOC_TABLES(PREC_TABPREC_ECRIT_LECT_BD_MOD::TABLES_ECRIRE_CB3, t, e, type_resu, cas, cb0, ew);
      if (ew != 0) {
        LOC_MESSAGE_TABLES(e.NUM_CABLE, ier);
        break;
      }
      LOC_LIBERER(KB, sommet);
    }
    e.ETAT_TENSION = etat;
    e.RAPPORT_PERTES = std::min(rapport, 1.0);
    CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(cb0, e, i);
  }
  if (pretension != nullptr) *pretension = pret_rencontre;
  LOC_LIBERER(KB, sommet);
}

void PREC_ACTIONCABLE_PRISECPTEPERTES(int type_resu, std::int32_t cas, double tolerance, double& rapport_max,
                                      CB0_MOD::CB0_TABLE& cb0, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
                                      int& ier) {
  ier = 0;
  rapport_max = 0.0;
  const std::int32_t sommet = VAKA_MOD::VAKA_SOMMET(KB);
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  for (auto [i, e] : LOC_CABLES_TENDUS(cb0)) {
    if (e.RAPPORT_PERTES <= 2.0 * tolerance) {
      rapport_max = std::max(rapport_max, e.RAPPORT_PERTES);
      continue;
    }
    TablesCable t;
    int et = 0;
    LOC_TABLES(PREC_TABPREC_ECRIT_LECT_BD_MOD::TABLES_LIRE, t, e, type_resu, cas, cb0, et);
    if (et != 0) {
      QORERR_MOD::QORERR_SIGNALER(2014, et, et);
      ier = -1;
      break;
    }
    const double force = t.cb1->SECTION_CAB * std::abs(t.cb1->CB1_ENTIER_2);
    int ea = 0;
    std::int32_t appui = 0;
    PREC_ACTIONCABLE_MOD::PREC_ACTIONCABLE_EFFET_BARNOD(PREC_ACTIONCABLE_MOD::EFF_VARIATIONS_VIDER, type_pb, force,
                                                        t.cb1->NB_PT_CAB, *t.cb1, t.cb3, WB, VB, KB, ea, appui);
    if (ea != 0) {
      if (appui < 0) {
        QORERR_MOD::QORERR_SIGNALER(2015, e.NUM_CABLE, LOC_EXTERNE(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, -appui));
      } else {
        // A point without a carrying bar is reported as bar 0.
        QORERR_MOD::QORERR_SIGNALER(2016, e.NUM_CABLE, appui > 0 ? LOC_EXTERNE(PRS_MOD::PRS_LST_NUM_EXT_BAR, appui) : 0);
      }
      ier = -1;
      break;
    }
    e.RAPPORT_PERTES = 0.0;
    CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(cb0, e, i);
    int ew = 0;
    LOC_TABLES(PREC_TABPREC_ECRIT_LECT_BD_MOD::TABLES_ECRIRE_CB3, t, e, type_resu, cas, cb0, ew);
    if (ew != 0) {
      QORERR_MOD::QORERR_SIGNALER(2014, ew, ew);
      ier = -1;
      break;
    }
    LOC_LIBERER(KB, sommet);
  }
  LOC_LIBERER(KB, sommet);
}

namespace {

// The study points of the bar read last.
struct PointsBarre {
  int barre = -1;
  std::vector<int> TB_NUM_SE = std::vector<int>(2);
  int nb = 0;
  double L = 0;
  double tol = 0;
  std::array<int, 2> noeuds{};  // internal numbers of the origin and end nodes
};
PointsBarre& LOC_POINTS_BARRE() {
  static PointsBarre p;
  return p;
}

}  // namespace

void PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(std::int32_t nb_pt, const CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2,
                                               VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  ier = 0;
  PointsBarre& pb = LOC_POINTS_BARRE();
  pb.barre = -1;
  for (int passe = 0; passe < 2 && ier == 0; ++passe) {
    for (std::int32_t i = 1; i <= nb_pt; ++i) {
      if (passe == 0) {
        bool ok = false;
        CBJ_MOD::CBJ_AJOUTER_PT_CB2(cb2, CBJ_MOD::POINT_CB2{}, ok);
        if (!ok) return void(ier = 1);
      }
      CBJ_MOD::POINT_CB1 p1{};
      CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p1, i, ier);
      if (ier != 0) return;
      const int b = passe == 0 ? p1.NUM_BAR_1 : p1.NUM_BAR_2;
      const double x = passe == 0 ? p1.ABSC_BAR_1 : p1.ABSC_BAR_2;
      if (b <= 0) continue;
      if (b != pb.barre) {
        int code = 0;
        Q::QRN_LECT_NB_PTE_BAR(b, pb.nb, KB, code);
        if (code != 0) pb.nb = 0;
        if (std::size_t(pb.nb) > pb.TB_NUM_SE.size()) pb.TB_NUM_SE.resize(std::size_t(pb.nb));
        if (pb.nb > 0) Q::QRN_LECT_NUM_PTE_BAR(b, pb.nb, pb.TB_NUM_SE, KB, code);
        std::array<int, 4> icar{};
        std::array<double, 8> vcar{};
        pb.L = 0;
        Q::QRN_LECT_CARA_PTE_BAR(b, 0.0, icar, pb.L, vcar, WB, KB, code);
        // A point stands on a study point or a bar end only to round-off: a
        // point a few millimetres away keeps its own place between its ties,
        // or the close points of a fine trace would move together and the
        // pieces beside them take their strain.
        pb.tol = 1e-9 * pb.L;
        int nbn = 0;
        Q::QRN_DEF_LECT_NOEUDS_BAR(0, b, nbn, pb.noeuds, WB, KB, code);
        if (code != 0) pb.noeuds = {};
        pb.barre = b;
      }
      double lo = -pb.L, hi = 2.0 * pb.L;
      int avant = 0, apres = 0;
      for (int k = 0; k < pb.nb; ++k) {
        int barre = 0, type_abs = 0, type = 0, code = 0;
        double xp = 0;
        const int num = pb.TB_NUM_SE[std::size_t(k)];
        Q::QRN_DEF_LECT_PTETUD_BAR(0, num, barre, type_abs, xp, type, WB, KB, code);
        if (code != 0 || type == 1 || type == 4) continue;  // points keeping no displacement
        if (type_abs == 0) xp *= pb.L;
        if (xp - pb.tol <= x && xp > lo) {
          avant = num;
          lo = xp;
        }
        if (x <= xp + pb.tol && xp < hi) {
          apres = num;
          hi = xp;
        }
      }
      // The bar's end nodes always know their displacements: an end that
      // has no study point keeping displacements is tied to its node.
      if (0.0 - pb.tol <= x && 0.0 > lo) avant = -pb.noeuds[0], lo = 0.0;
      if (x <= pb.L + pb.tol && pb.L < hi) apres = -pb.noeuds[1], hi = pb.L;
      if (avant == 0 || apres == 0) return void(ier = -b);
      const double a = hi > lo ? (hi - x) / (hi - lo) : 1.0;
      CBJ_MOD::POINT_CB2 p2{};
      CBJ_MOD::CBJ_LIRE_POINT_CB2(cb2, p2, i, ier);
      if (ier != 0) return;
      const std::size_t d = passe == 0 ? 0 : 3;
      p2[d] = avant;
      p2[d + 1] = apres;
      p2[d + 2] = a;
      CBJ_MOD::CBJ_COPIER_POINT_DANS_CB2(cb2, p2, i);
    }
  }
  pb = PointsBarre{};
}

void PREC_INSTALLER_PERTES() {
  auto& v = FB_VOISINS_CABLES_MOD::VOISINS();
  v.CB0_NB_CAB_STRUCTURE.installer([](std::int32_t& nb) { nb = CB0_MOD::NB_CABLES_CB0; });
  v.PREC_ACTIONCABLE_PRISECPTEPERTES.installer([](int type, std::int32_t numero, double seuil, double& Z,
                                                  VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier) {
    PREC_ACTIONCABLE_PRISECPTEPERTES(type, numero, seuil, Z, CB0_MOD::CB0_PRINCIPAL, WB, VB, KB, ier);
  });
  v.PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX.installer(
      [](int type, int deformation, int relaxation, std::int32_t numero, double dD, double& Z, VUES::VueV WB,
         VUES::VueV VB, VUES::VueK KB, int& ier, bool* deuxieme) {
        // The relaxation runs from the previous date of the phasing.
        double date = 0.0;
        FB0_GESTION_RET_FLUAGE_MOD::FB0_GERE_DATE_COURANTE(0, date);
        const double t_prec = std::max(0.0, date - dD);
        PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(&MAT_INSTALLER_MOD::MAT_TAB_PHASAGE(), type, deformation != 0,
                                                      relaxation != 0, numero, 0, dD, Z, CB0_MOD::CB0_PRINCIPAL, WB,
                                                      VB, KB, ier, deuxieme, &t_prec);
      });
  MAT_VOISINS_MOD::VOISINS().PREC_FIXER_RELAX_TPS_EQ.installer([] { PREC_RELAX_TPS_EQ = true; });
}

void PREC_ACTIONCABLE_CHERCH_BARX(int mode, std::int32_t cas, std::int32_t cable, int dim, std::int32_t& nb_barres,
                                  std::span<const std::int32_t> lst_num_int_bar, std::int32_t nb_pt, CBJ_MOD::CB1& cb1,
                                  VUES::VueV WB, VUES::VueK KB, int& ier) {
  PREC_ACTIONCABLE_MOD::PREC_ACTIONCABLE_CHERCHER(PREC_ACTIONCABLE_MOD::RegleSecondAppui::PROXIMITE, mode, cas,
                                                  CBJ_MOD::TAB_CB, cable, dim, nb_barres, lst_num_int_bar, nb_pt,
                                                  cb1, WB, KB, ier);
}

void PREC_ACTIONCABLE_EFFET_BARNODX(int operation, int type_pb, double facteur, std::int32_t nb_pt,
                                    const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA,
                                    VUES::VueK KB, int& ier, std::int32_t& appui_echec) {
  PREC_ACTIONCABLE_MOD::PREC_ACTIONCABLE_EFFET(false, operation, type_pb, facteur, nb_pt, cb1, cb3, WB, WA, KB, ier,
                                               appui_echec);
}

namespace {

enum StatutThermique : int { THM_OK = 0, THM_SANS_BARRE = 1, THM_POINT_CB3 = 4 };
enum SousCodePertes : int { PRT_SANS_PERTE_THERMIQUE = 8, PRT_SANS_BARRE = 9 };

// The heat-treatment loss of the concrete of bar `barre` per unit of Ep,
// before the transmission coefficient: alpha_c (Theta_max - Theta_0)
// max(0, 1 - lambda); 0 when the point does not lose (see the header).
// `averti` the last bar warned about, so that a bar is warned about once.
double LOC_DEFORMATION_THERMIQUE(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab_mat, std::int32_t barre,
                                 std::int32_t& averti) {
  std::int32_t num_mat = 0;
  double E = 0, nu = 0, rho = 0, alpha = 0, date = 0, age = 0;
  int e = 0;
  MAT_LECT_MATERIAU_BAR(0, barre, num_mat, E, nu, rho, alpha, date, age, e);
  const std::int32_t i = e == 0 ? MT0_MOD::MT0_I_MAT(num_mat) : 0;
  if (i <= 0) {
    if (averti != barre) {
      QORERR_MOD::QORERR_SIGNALER(2017, barre, PRT_SANS_PERTE_THERMIQUE);
      averti = barre;
    }
    return 0.0;
  }
  if (!PREC_ACTIONCABLE_MOD::PREC_BETON_EXISTE(barre)) return 0.0;
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
  MAT_MATERIAU_MOD::MAT_LIRE_TAB_MAT(tab_mat, r, i, e);
  if (e != 0 || !r.TRAITEMENT_THERMIQUE) return 0.0;
  return alpha * r.DELTA_THETA * std::max(0.0, 1.0 - r.LAMBDA_THERMIQUE);
}

}  // namespace

void PREC_ACTIONCABLE_CALCULPERTETHERMIQUE(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab_mat, double Ep,
                                          std::int32_t nb_pt, std::span<const double> coefs, const CBJ_MOD::CB1& cb1,
                                          CBJ_MOD::CB3& cb3, double& rapport, int& ier) {
  ier = THM_OK;
  rapport = 0.0;
  std::int32_t averti = 0;
  for (std::int32_t i = 1; i <= nb_pt; ++i) {
    CBJ_MOD::POINT_CB1 p1{};
    int e = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p1, i, e);
    if (e != 0 || p1.NUM_BAR_MAT <= 0) {
      QORERR_MOD::QORERR_SIGNALER(2017, 0, PRT_SANS_BARRE);
      return void(ier = THM_SANS_BARRE);
    }
    const double eps = LOC_DEFORMATION_THERMIQUE(tab_mat, p1.NUM_BAR_MAT, averti);
    if (eps == 0.0) continue;
    CBJ_MOD::POINT_CB3 p3{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p3, i, trouve);
    if (!trouve) return void(ier = THM_POINT_CB3);
    const double sigma0 = p3[CBJ_MOD::SIGMA_PROB];
    const double c = std::size_t(i) <= coefs.size() ? coefs[std::size_t(i - 1)] : 1.0;
    const double delta = Ep * eps * c;
    p3[CBJ_MOD::SIGMA_PROB] = sigma0 - delta;
    p3[CBJ_MOD::PERTE_CUMUL] -= delta;
    p3[CBJ_MOD::VAR_SIGMA] = 0.0;
    if (sigma0 > 0.0) rapport = std::max(rapport, std::abs(p3[CBJ_MOD::PERTE_CUMUL] / sigma0));
    CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, p3, i);
  }
}

}  // namespace PREC_ACTION_MOD
