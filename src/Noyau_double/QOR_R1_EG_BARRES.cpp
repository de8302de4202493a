// QOR_R1_EG_BARRES: cantilever base state.
//
// Moment corrections. The moment about the section of a force beyond it
// enters one moment component through one force component c:
//   210: F(3) -= term(2)       220: F(3) += term(2)
//   310: F(5) += term(3), F(6) -= term(2)
// (a force along +y at a lever d beyond the section turns the end part by
// +d Fy about z, a force along +z by -d Fz about y; the grid's My follows the
// y rule with z normal to the plane). Displacements carry rotations along the
// bar the other way round: 210 v += e rz, 220 w -= e ry, 310 v += e rz and
// w -= e ry, e the lever.
#include "Noyau_double/QOR_R1_EG_BARRES.hpp"

#include <algorithm>
#include <array>

#include "Noyau_double/POL_POLYNOMES_5.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_C3_PARAB.hpp"
#include "Noyau_double/QOR_C5_SPECIAL.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_R1_EG_BARRES {

namespace {

using POL_POLYNOMES_5::POLYNOME_5;

constexpr int R1_NDL_MAX = 6;

// Applies the moment corrections to V (reals or force polynomials), terme(c)
// being the term of force component c.
template <class T, class Terme>
void R1_CORRIGER(int type_pb, T* V, const Terme& terme) {
  switch (type_pb) {
    case PB_PLAN:
      V[2] = V[2] - terme(2);
      break;
    case PB_GRILLE:
      V[2] = V[2] + terme(2);
      break;
    case PB_ESPACE:
      V[4] = V[4] + terme(3);
      V[5] = V[5] - terme(2);
      break;
    default:
      break;
  }
}

// Displacements of the rotation jumps or imposed curvatures carried along:
// 210 D(2) += t(3); 220 D(2) -= t(3); 310 D(2) += t(6), D(3) -= t(5).
template <class Terme>
void R1_TRANSPORTER_ROTATIONS(int type_pb, std::span<double> D, const Terme& terme) {
  switch (type_pb) {
    case PB_PLAN:
      D[1] += terme(3);
      break;
    case PB_GRILLE:
      D[1] -= terme(3);
      break;
    case PB_ESPACE:
      D[1] += terme(6);
      D[2] -= terme(5);
      break;
    default:
      break;
  }
}

// Bresse displacements by the bar's section law; zero for forms other than
// 100 to 400. LOI, when given, is the bar's constant law already read.
void R1_DEPLACEMENTS_BRESSE(std::span<double> D, int IB, double a,
                            std::span<const POLYNOME_5> pols, double x, VUES::VueK KB,
                            VUES::VueV WB, bool sans_transport,
                            const QOR_C1_CONST::LOI_BARRE* loi = nullptr) {
  std::fill(D.begin(), D.end(), 0.0);
  switch (QOR_M5_BARRES::M5_BAR_FORME(IB, KB)) {
    case 100:
      if (loi != nullptr)
        QOR_C1_CONST::C1_CONST_CALC_DEPLA_BRESSE(*loi, a, pols, x, D, sans_transport);
      else
        QOR_C1_CONST::C1_CONST_DEPLA_BRESSE(IB, a, pols, x, D, KB, WB, sans_transport);
      break;
    case 200:
    case 300:
      QOR_C2_VAR_LIN::C2_VAR_L_DEPLA_BRESSE(IB, a, pols, x, D, KB, WB, sans_transport);
      break;
    case 400:
      QOR_C3_PARAB::C3_PARAB_DEPLA_BRESSE(IB, a, pols, x, D, KB, WB, sans_transport);
      break;
    case 600: {  // special bar: its springs at their current secant stiffnesses
      std::array<double, R1_NDL_MAX> vr_k{};
      QOR_C5_SPECIAL::C5_SPEC_DEPLA_BRESSE(IB, a, pols, x, D, vr_k, KB, WB, sans_transport);
      break;
    }
    default:
      break;
  }
}

// Forces under a distributed load (p1 at x1, p2 at x2, columns of CH).
void R1_EFFORT_CHG_LIN(std::span<double> F, int type_pb, int ndl, double x1, double x2,
                       std::span<const double> CH, double x) {
  std::fill(F.begin(), F.end(), 0.0);
  const double l = x2 - x1, s = x - x1;
  if (l <= 0.0 || (s > 0.0 && s >= l)) return;
  auto p1 = [&](int i) { return CH[size_t(i - 1)]; };
  auto p2 = [&](int i) { return CH[size_t(ndl + i - 1)]; };
  std::array<double, R1_NDL_MAX> t{};
  if (s > 0.0) {
    const double r = s / l;
    for (int i = 1; i <= ndl; ++i) {
      F[size_t(i - 1)] = -(l - s) / 2 * (p1(i) * (1 - r) + p2(i) * (1 + r));
      t[size_t(i - 1)] = ((1 - r) * p1(i) + (r + 2) * p2(i)) * (l - s) * (l - s) / 6;
    }
  } else {
    for (int i = 1; i <= ndl; ++i) {
      F[size_t(i - 1)] = -(l / 2) * (p1(i) + p2(i));
      t[size_t(i - 1)] = (l / 2) * (l * (p1(i) + 2 * p2(i)) / 3 - s * (p1(i) + p2(i)));
    }
  }
  R1_CORRIGER(type_pb, F.data(), [&](int c) { return t[size_t(c - 1)]; });
}

// Force polynomials of a distributed load starting at the origin and ending
// at b, of intensities F0 at 0 and FC at b (b > 0).
void R1_POLS_CHG_LIN_0(std::array<POLYNOME_5, R1_NDL_MAX>& pols, int type_pb, int ndl, double b,
                       std::span<const double> F0, std::span<const double> FC) {
  using POL_POLYNOMES_5::POL_X;
  pols = {};
  const POLYNOME_5 bx = b - POL_X;
  for (int i = 0; i < ndl; ++i)
    pols[size_t(i)] =
        -(bx * ((F0[size_t(i)] + FC[size_t(i)]) / 2 + (FC[size_t(i)] - F0[size_t(i)]) / (2 * b) * POL_X));
  auto terme = [&](int c) {
    const double f0 = F0[size_t(c - 1)], fc = FC[size_t(c - 1)];
    return bx * bx * ((f0 + 2 * fc) / 6 + (fc - f0) / (6 * b) * POL_X);
  };
  R1_CORRIGER(type_pb, pols.data(), terme);
}

// Force polynomials of the concentrated load FC at abscissa a.
void R1_POLS_CHG_CON(std::array<POLYNOME_5, R1_NDL_MAX>& pols, int type_pb, int ndl, double a,
                     std::span<const double> FC) {
  using POL_POLYNOMES_5::POL_X;
  if (type_pb == PB_ESPACE && ndl == 6) {
    // The space frame's polynomials written out, each operation of the
    // general path below in its order: a - x is (-0 + a, -1); V4 + FC3 (a - x)
    // and V5 - FC2 (a - x) have degree 1, or stay constants (trimmed, a zero
    // written +0) under a zero force.
    for (int i = 0; i < 6; ++i) {
      pols[size_t(i)] = POLYNOME_5{};
      pols[size_t(i)].COEFF[0] = -FC[size_t(i)];
    }
    const double b0 = -0.0 + a, b1 = -1.0;
    const auto constante = [](POLYNOME_5& V, double plus) {
      V.COEFF[0] = V.COEFF[0] + plus;
      if (V.COEFF[0] == 0.0) V.COEFF[0] = 0.0;
    };
    POLYNOME_5 &V4 = pols[4], &V5 = pols[5];
    if (const double f = FC[2]; f == 0.0) {
      constante(V4, 0.0);
    } else {
      V4.COEFF[0] = V4.COEFF[0] + b0 * f;
      V4.COEFF[1] = b1 * f;
      V4.DEGRE = 1;
    }
    if (const double f = FC[1]; f == 0.0) {
      constante(V5, -0.0);
    } else {
      V5.COEFF[0] = V5.COEFF[0] + -(b0 * f);
      V5.COEFF[1] = -(b1 * f);
      V5.DEGRE = 1;
    }
    return;
  }
  pols = {};
  for (int i = 0; i < ndl; ++i) POL_POLYNOMES_5::GEN_COPIER_DOUBLE(pols[size_t(i)], -FC[size_t(i)]);
  const POLYNOME_5 bras = a - POL_X;
  R1_CORRIGER(type_pb, pols.data(), [&](int c) { return FC[size_t(c - 1)] * bras; });
}

// The displacements at x of an imposed deformation (concentrated at XC[0],
// or linear from XC[0] to XC[1]): its integral up to x, the rotations carried
// to x. Other codes leave D as it is.
void R1_DEPLA_DEFORMATION(std::span<double> D, int type_pb, int CODE, std::span<const double> XC,
                          std::span<const double> CH, double x) {
  const int ndl = int(D.size());
  switch (CODE) {
    case DEF_CONCENTREE: {
      const double a = XC[0];
      if (x < a) return;
      for (int i = 0; i < ndl; ++i) D[size_t(i)] = CH[size_t(i)];
      const double e = x - a;
      R1_TRANSPORTER_ROTATIONS(type_pb, D, [&](int c) { return e * CH[size_t(c - 1)]; });
      break;
    }
    case DEF_LINEAIRE: {
      const double x1 = XC[0], x2 = XC[1], l = x2 - x1, s = x - x1;
      if (l <= 0.0 || s <= 0.0) return;
      auto e1 = [&](int c) { return CH[size_t(c - 1)]; };
      auto e2 = [&](int c) { return CH[size_t(ndl + c - 1)]; };
      if (s >= l) {
        for (int i = 1; i <= ndl; ++i) D[size_t(i - 1)] = (e1(i) + e2(i)) * l / 2;
        R1_TRANSPORTER_ROTATIONS(type_pb, D, [&](int c) {
          return (l / 2) * (s * (e1(c) + e2(c)) - l * (e1(c) + 2 * e2(c)) / 3);
        });
      } else {
        const double r = s / l;
        for (int i = 1; i <= ndl; ++i) D[size_t(i - 1)] = (e1(i) * (2 - r) + e2(i) * r) * s / 2;
        R1_TRANSPORTER_ROTATIONS(type_pb, D, [&](int c) {
          return s * s * ((3 - r) * e1(c) + r * e2(c)) / 6;
        });
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

void R1_EG_EFFORT_POINT_CHG_CON(std::span<double> F, double a, std::span<const double> FC, double x,
                                VUES::VueK KB) {
  if (x >= a) return std::fill(F.begin(), F.end(), 0.0);
  const int ndl = int(F.size());
  for (int i = 0; i < ndl; ++i) F[size_t(i)] = -FC[size_t(i)];
  const double d = a - x;
  R1_CORRIGER(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), F.data(),
              [&](int c) { return d * FC[size_t(c - 1)]; });
}

void R1_EG_EFFORT_POINT(std::span<double> F, int CODE, std::span<const double> XC,
                        std::span<const double> CH, double x, VUES::VueK KB) {
  std::fill(F.begin(), F.end(), 0.0);
  if (CODE == CHG_CONCENTREE) {
    R1_EG_EFFORT_POINT_CHG_CON(F, XC[0], CH, x, KB);
  } else if (CODE == CHG_LINEAIRE) {
    R1_EFFORT_CHG_LIN(F, QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), int(F.size()), XC[0], XC[1], CH, x);
  }
}

void R1_EG_DEPLA_POINT_CHG_CON(std::span<double> D, int IB, double a, std::span<const double> FC,
                               double x, VUES::VueK KB, VUES::VueV WB, bool OPT_SANS_TRANSPORT) {
  R1_EG_DEPLA_POINTS_CHG_CON(D, IB, a, FC.first(D.size()), std::span<const double>(&x, 1), KB, WB,
                             OPT_SANS_TRANSPORT);
}

void R1_EG_DEPLA_POINTS_CHG_CON(std::span<double> D, int IB, double a, std::span<const double> FC,
                                std::span<const double> X, VUES::VueK KB, VUES::VueV WB,
                                bool OPT_SANS_TRANSPORT, const QOR_C1_CONST::LOI_BARRE* LOI,
                                std::span<const QOR_C1_CONST::C1_MOMENTS_BRESSE> MOMENTS) {
  const std::size_t ndl = FC.size();
  std::fill_n(D.begin(), ndl * X.size(), 0.0);
  if (a <= 0.0) return;
  std::array<POLYNOME_5, R1_NDL_MAX> pols;
  R1_POLS_CHG_CON(pols, QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), int(ndl), a, FC);
  const std::span<const POLYNOME_5> P(pols.data(), ndl);
  const bool moments = LOI != nullptr && LOI->FORME == 100 && MOMENTS.size() == X.size();
  for (std::size_t j = 0; j < X.size(); ++j) {
    if (X[j] <= 0.0) continue;
    const std::span<double> Dj = D.subspan(j * ndl, ndl);
    if (moments)
      QOR_C1_CONST::C1_CONST_CALC_DEPLA_BRESSE_MOMENTS(*LOI, MOMENTS[j], P, X[j], Dj, OPT_SANS_TRANSPORT);
    else
      R1_DEPLACEMENTS_BRESSE(Dj, IB, a, P, X[j], KB, WB, OPT_SANS_TRANSPORT, LOI);
  }
}

void R1_EG_DEPLA_POINT(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                       std::span<const double> CH, double x, VUES::VueK KB, VUES::VueV WB) {
  if (CODE == CHG_CONCENTREE || CODE == CHG_LINEAIRE) {
    R1_DeplaAction(IB, CODE, XC, CH, int(D.size()), KB, WB)(D, x);
    return;
  }
  std::fill(D.begin(), D.end(), 0.0);
  R1_DEPLA_DEFORMATION(D, QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), CODE, XC, CH, x);
}

R1_DeplaAction::R1_DeplaAction(int IB, int CODE, std::span<const double> XC,
                               std::span<const double> CH, int ndl, VUES::VueK KB, VUES::VueV WB)
    : IB_(IB), CODE_(CODE), ndl_(ndl), type_pb_(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)), CH_(CH),
      KB_(KB), WB_(WB) {
  std::copy_n(XC.begin(), std::min<std::size_t>(XC.size(), 2), XC_.begin());
}

void R1_DeplaAction::operator()(std::span<double> D, double x) {
  std::fill(D.begin(), D.end(), 0.0);
  const int ndl = ndl_;
  auto bresse = [&](std::span<double> R, double a, const std::array<POLYNOME_5, R1_NDL_MAX>& pols) {
    if (!loi_ && QOR_M5_BARRES::M5_BAR_FORME(IB_, KB_) == 100)
      loi_ = QOR_C1_CONST::C1_CONST_LOI(IB_, KB_, WB_);
    R1_DEPLACEMENTS_BRESSE(R, IB_, a, std::span<const POLYNOME_5>(pols.data(), size_t(ndl)), x, KB_,
                           WB_, false, loi_ ? &*loi_ : nullptr);
  };
  if (CODE_ == CHG_CONCENTREE) {
    const double a = XC_[0];
    if (a <= 0.0 || x <= 0.0) return;
    if (!avant_) R1_POLS_CHG_CON(avant_.emplace(), type_pb_, ndl, a, CH_);
    bresse(D, a, *avant_);
    return;
  }
  if (CODE_ != CHG_LINEAIRE) {
    R1_DEPLA_DEFORMATION(D, type_pb_, CODE_, std::span<const double>(XC_.data(), 2), CH_, x);
    return;
  }
  const double x1 = XC_[0], x2 = XC_[1], l = x2 - x1;
  if (l <= 0.0 || x <= 0.0) return;
  if (x <= x1) {
    // The whole load lies beyond x: it acts as its resultant at x1.
    if (!avant_) {
      std::array<double, R1_NDL_MAX> F{};
      R1_EFFORT_CHG_LIN(std::span<double>(F.data(), size_t(ndl)), type_pb_, ndl, x1, x2, CH_, x1);
      for (int i = 0; i < ndl; ++i) F[size_t(i)] = -F[size_t(i)];
      R1_POLS_CHG_CON(avant_.emplace(), type_pb_, ndl, x1, std::span<const double>(F.data(), size_t(ndl)));
    }
    bresse(D, x1, *avant_);
    return;
  }
  // The load line extended to the origin, minus its part on [0, x1].
  if (!apres_) {
    Apres& a = apres_.emplace();
    std::array<double, R1_NDL_MAX> p0{};
    for (int i = 0; i < ndl; ++i)
      p0[size_t(i)] = (CH_[size_t(i)] * x2 - CH_[size_t(ndl + i)] * x1) / l;
    const std::span<const double> P0(p0.data(), size_t(ndl));
    if (x2 > 0.0) R1_POLS_CHG_LIN_0(a.fin, type_pb_, ndl, x2, P0, CH_.subspan(size_t(ndl), size_t(ndl)));
    if (x1 > 0.0) R1_POLS_CHG_LIN_0(a.debut, type_pb_, ndl, x1, P0, CH_.subspan(0, size_t(ndl)));
  }
  std::array<double, R1_NDL_MAX> D1{};
  if (x2 > 0.0) bresse(D, x2, apres_->fin);
  if (x1 > 0.0) bresse(std::span<double>(D1.data(), size_t(ndl)), x1, apres_->debut);
  for (int i = 0; i < ndl; ++i) D[size_t(i)] -= D1[size_t(i)];
}

}  // namespace QOR_R1_EG_BARRES
