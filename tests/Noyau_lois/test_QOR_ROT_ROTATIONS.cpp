// Local frames, changes of axes, rigid links and block rotation of element
// matrices against hand-built frames and explicit dense products.
#include "Noyau_double/QOR_ROT_ROTATIONS.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace QOR_ROT_ROTATIONS;

namespace {

struct Mat {
  std::vector<double> v;
  int n1, n2;
  Mat(int a, int b, double x = 0.0) : v(size_t(a * b), x), n1(a), n2(b) {}
  TAB2<double> t() { return {v.data(), n1, n2}; }
  double& operator()(int i, int j) { return v[size_t((i - 1) + (j - 1) * n1)]; }
};

Mat Matrice(int type_pb, std::vector<double> c, int code, double beta, int* ier = nullptr) {
  const int n = type_pb == 310 ? 3 : 2;
  Mat R(n, n, 9.0);
  QOR_ROT_MAT_ELEMENT(type_pb, c, code, beta, R.t(), ier);
  return R;
}

void AttendColonne(Mat& R, int j, std::vector<double> v) {
  for (int i = 1; i <= R.n1; ++i) EXPECT_NEAR(R(i, j), v[size_t(i - 1)], 1e-15) << i << "," << j;
}

std::vector<double> Unitaire(std::mt19937& g) {
  std::normal_distribution<double> n;
  double x = n(g), y = n(g), z = n(g);
  const double s = std::sqrt(x * x + y * y + z * z);
  return {x / s, y / s, z / s};
}

}  // namespace

TEST(QOR_ROT_ROTATIONS, FramesOfTheEdgeCases) {
  const double pi = std::numbers::pi;
  Mat R = Matrice(310, {1, 0, 0}, 300, 0.0);
  AttendColonne(R, 1, {1, 0, 0});
  AttendColonne(R, 2, {0, 1, 0});
  AttendColonne(R, 3, {0, 0, 1});
  R = Matrice(310, {1, 0, 0}, 200, 0.0);
  AttendColonne(R, 2, {0, 1, 0});
  R = Matrice(310, {1, 0, 0}, 300, pi / 2);
  AttendColonne(R, 2, {0, 0, 1});
  AttendColonne(R, 3, {0, -1, 0});
  // Default frames of bars along the reference axis.
  R = Matrice(310, {0, 0, 1}, 300, 0.0);
  AttendColonne(R, 2, {0, 1, 0});
  AttendColonne(R, 3, {-1, 0, 0});
  R = Matrice(310, {0, 1, 0}, 200, 0.0);
  AttendColonne(R, 2, {-1, 0, 0});
  AttendColonne(R, 3, {0, 0, 1});
  // General frame, 300 family: y horizontal, z on the side of +Z.
  const double c = std::sqrt(0.5);
  R = Matrice(310, {c, 0, c}, 300, 0.0);
  AttendColonne(R, 2, {0, 1, 0});
  AttendColonne(R, 3, {-c, 0, c});
  // Plane frame.
  R = Matrice(210, {0.6, 0.8}, 0, 0.0);
  AttendColonne(R, 1, {0.6, 0.8});
  AttendColonne(R, 2, {-0.8, 0.6});
}

// A bar along x turned by beta: y = (0, cos, sin), z = (0, -sin, cos); no
// angle (either zero) leaves the reference frame, and a tiny angle is not
// taken for none.
TEST(QOR_ROT_ROTATIONS, AngleOfZeroAndTinyAngles) {
  for (double beta : {0.0, -0.0, 1e-300, -1e-300, 1e-8}) {
    SCOPED_TRACE(beta);
    Mat R = Matrice(310, {1, 0, 0}, 300, beta);
    EXPECT_EQ(R(1, 1), 1.0);
    EXPECT_EQ(R(2, 2), std::cos(beta));
    EXPECT_EQ(R(3, 3), std::cos(beta));
    EXPECT_EQ(R(3, 2), std::sin(beta));
    EXPECT_EQ(R(2, 3), -std::sin(beta));
  }
}

TEST(QOR_ROT_ROTATIONS, RefusedFramesZeroTheWholeMatrix) {
  struct Cas {
    std::vector<double> c;
    int code, attendu;
  } cas[] = {
      {{0, 0, 1}, 310, 44060},  {{0, 1, 0}, 210, 44060},  {{1, 0, 0}, 220, 44070},
      {{1, 0, 0}, 320, 44070},  {{1, 0, 0}, 250, 44110},  {{1, 0, 0}, 0, 44110},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.code);
    int ier = 0;
    Mat R(3, 4, 9.0);  // larger than 3 x 3: every element is cleared
    QOR_ROT_MAT_ELEMENT(310, k.c, k.code, 0.3, R.t(), &ier);
    EXPECT_EQ(ier, k.attendu);
    for (double v : R.v) EXPECT_EQ(v, 0.0);
  }
  // The same codes mean nothing on a plane frame or a grid.
  int ier = 0;
  Matrice(210, {1, 0}, 250, 0.0, &ier);
  Matrice(220, {1, 0}, 0, 0.0, &ier);
  EXPECT_EQ(ier, 0);
  // Thresholds: W = 1e-6 exactly is not parallel (strict); W = 0.001 is within
  // the tolerance of code 220 (inclusive). A success leaves the status alone.
  const double w6 = std::sqrt(1e-6), w3 = std::sqrt(0.001);
  ier = 77;
  Matrice(310, {w6, std::sqrt(1 - 1e-6), 0}, 210, 0.0, &ier);
  EXPECT_EQ(ier, 77);
  Matrice(310, {w3, std::sqrt(1 - 0.001), 0}, 220, 0.0, &ier);
  EXPECT_EQ(ier, 77);
  Matrice(310, {w3 * 1.0001, std::sqrt(1 - 0.0010002), 0}, 220, 0.0, &ier);
  EXPECT_EQ(ier, 44070);
  // Another problem type leaves R.
  Mat R(3, 3, 9.0);
  QOR_ROT_MAT_ELEMENT(0, std::vector<double>{1, 0, 0}, 300, 0.0, R.t(), &ier);
  for (double v : R.v) EXPECT_EQ(v, 9.0);
}

// RᵀR = I for random bars, every code with a general frame, random beta.
TEST(QOR_ROT_ROTATIONS, FramesAreOrthonormalAndRightHanded) {
  std::mt19937 g(12);
  std::uniform_real_distribution<double> angle(-4.0, 4.0);
  for (int essai = 0; essai < 200; ++essai) {
    const auto c = Unitaire(g);
    const int code = (essai % 2 ? 200 : 300) + (essai % 4 < 2 ? 0 : 10);
    int ier = 0;
    Mat R = Matrice(310, c, code, angle(g), &ier);
    ASSERT_EQ(ier, 0);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        double s = 0;
        for (int k = 1; k <= 3; ++k) s += R(k, i) * R(k, j);
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
      }
    const double det = R(1, 1) * (R(2, 2) * R(3, 3) - R(3, 2) * R(2, 3)) -
                       R(1, 2) * (R(2, 1) * R(3, 3) - R(3, 1) * R(2, 3)) +
                       R(1, 3) * (R(2, 1) * R(3, 2) - R(3, 1) * R(2, 2));
    EXPECT_NEAR(det, 1.0, 1e-14);
    AttendColonne(R, 1, c);
  }
}

// Known end forces on inclined and vertical bars: local axial force N and
// shear V become N x + V y in global axes; moments follow their own group.
TEST(QOR_ROT_ROTATIONS, EndForcesOfInclinedAndVerticalBars) {
  const double c30 = std::cos(std::numbers::pi / 6), s30 = 0.5;
  struct Cas {
    const char* nom;
    int type_pb, code;
    std::vector<double> c, loc, glb;
  } cas[] = {
      {"210 incline", 210, 0, {c30, s30}, {10, 2, 5, 7}, {10 * c30 - 2 * s30, 10 * s30 + 2 * c30, 5, 7}},
      {"210 vertical", 210, 0, {0, 1}, {10, 2, 5}, {-2, 10, 5}},
      {"220 incline", 220, 0, {c30, s30}, {3, 4, 1}, {3 * c30 - s30, 4, 3 * s30 + c30}},
      {"220 vertical", 220, 0, {0, 1}, {1, 7, 0}, {0, 7, 1}},
      // Vertical space-frame bar, default frame x = Z, y = Y, z = -X.
      {"310 vertical", 310, 300, {0, 0, 1}, {1, 2, 3, 4, 5, 6}, {-3, 2, 1, -6, 5, 4}},
      // 45 degrees in the X-Z plane: y = Y, z = (-c, 0, c).
      {"310 incline", 310, 300, {std::sqrt(0.5), 0, std::sqrt(0.5)}, {2, 1, 4, 0, 0, 1},
       {2 * std::sqrt(0.5) - 4 * std::sqrt(0.5), 1, 2 * std::sqrt(0.5) + 4 * std::sqrt(0.5),
        -std::sqrt(0.5), 0, std::sqrt(0.5)}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    const int n = int(k.loc.size());
    Mat L(n, 1), G(n, 1), retour(n, 1);
    for (int i = 0; i < n; ++i) L.v[size_t(i)] = k.loc[size_t(i)];
    ROT_FE_LOC_VERS_FE_GLB(k.type_pb, k.c, k.code, 0.0, L.t(), G.t());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(G.v[size_t(i)], k.glb[size_t(i)], 1e-14) << i;
    ROT_FE_GLB_VERS_FE_LOC(k.type_pb, k.c, k.code, 0.0, G.t(), retour.t());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(retour.v[size_t(i)], k.loc[size_t(i)], 1e-14) << i;
  }
  // A table with no column, or an unknown problem type: nothing but a copy.
  Mat vide(3, 0), in(3, 1, 2.0), out(3, 1);
  ROT_VERS_GLB(210, std::vector<double>{0, 1}, 0, 0.0, vide.t(), vide.t());
  ROT_VERS_GLB(0, std::vector<double>{0, 1}, 0, 0.0, in.t(), out.t());
  for (double v : out.v) EXPECT_EQ(v, 2.0);
}

// Moment of an end force about its node, e x F, worked by hand.
TEST(QOR_ROT_ROTATIONS, RigidLinksAreAppliedInGlobalAxes) {
  struct Cas {
    const char* nom;
    int type_pb, code;
    std::vector<double> c, e, fe, fn;
  } cas[] = {
      {"210 bar along y", 210, 0, {0, 1}, {1, 0}, {1, 0, 0}, {0, 1, 1}},
      {"210 lever y", 210, 0, {1, 0}, {0, 0.5}, {10, 0, 0}, {10, 0, -5}},
      {"210 lever x", 210, 0, {1, 0}, {2, 0}, {0, 4, 0}, {0, 4, 8}},
      {"220", 220, 0, {1, 0}, {1, 2}, {0, 3, 0}, {6, 3, -3}},
      {"310", 310, 300, {1, 0, 0}, {0, 0, 1}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    const int n = int(k.fe.size()), dim = int(k.e.size());
    Mat E(dim, 2), FE(n, 2), FN(n, 2), retour(n, 2);
    for (int i = 1; i <= dim; ++i) E(i, 1) = k.e[size_t(i - 1)];
    for (int i = 1; i <= n; ++i) FE(i, 1) = k.fe[size_t(i - 1)];
    ROT_FE_VERS_GLB(k.type_pb, k.c, k.code, 0.0, E.t(), FE.t(), FN.t());
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(FN(i, 1), k.fn[size_t(i - 1)], 1e-15) << i;
    ROT_FN_GLB_VERS_FE_LOC(k.type_pb, k.c, k.code, 0.0, E.t(), FN.t(), retour.t());
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(retour(i, 1), k.fe[size_t(i - 1)], 1e-15) << i;
  }
  // Displacements: a node rotation moves the eccentric end by θ x e.
  Mat E(2, 2), DN(3, 2), DE(3, 2);
  E(2, 1) = 2.0;
  DN(1, 1) = 0.01;
  ROT_DN_VERS_LOC(220, std::vector<double>{1, 0}, 0, 0.0, E.t(), DN.t(), DE.t());
  EXPECT_NEAR(DE(2, 1), 0.02, 1e-15);
  Mat E3(3, 2), DN3(6, 2), DE3(6, 2);
  E3(3, 1) = 1.0;
  DN3(4, 1) = 0.1;
  ROT_DN_VERS_LOC(310, std::vector<double>{1, 0, 0}, 300, 0.0, E3.t(), DN3.t(), DE3.t());
  EXPECT_NEAR(DE3(2, 1), -0.1, 1e-15);
}

// The end forces do on the end displacements the work that the nodal forces
// do on the nodal displacements; the eccentric transforms invert each other.
TEST(QOR_ROT_ROTATIONS, WorkIsConservedThroughTheRigidLink) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int type_pb : {210, 220, 310}) {
    SCOPED_TRACE(type_pb);
    const int ndl = type_pb == 310 ? 6 : 3, dim = type_pb == 310 ? 3 : 2;
    for (int essai = 0; essai < 20; ++essai) {
      std::vector<double> c = Unitaire(g);
      if (dim == 2) {
        const double s = std::hypot(c[0], c[1]);
        c = {c[0] / s, c[1] / s};
      }
      Mat E(dim, 2), FE(ndl, 2), DN(ndl, 2), FN(ndl, 2), DE(ndl, 2), r1(ndl, 2), r2(ndl, 2);
      for (auto* m : {&E, &FE, &DN})
        for (double& v : m->v) v = u(g);
      const double beta = u(g);
      ROT_FE_VERS_GLB(type_pb, c, 300, beta, E.t(), FE.t(), FN.t());
      ROT_DN_VERS_LOC(type_pb, c, 300, beta, E.t(), DN.t(), DE.t());
      double w1 = 0, w2 = 0;
      for (size_t i = 0; i < FE.v.size(); ++i) {
        w1 += FE.v[i] * DE.v[i];
        w2 += FN.v[i] * DN.v[i];
      }
      EXPECT_NEAR(w1, w2, 1e-13);
      ROT_FN_GLB_VERS_FE_LOC(type_pb, c, 300, beta, E.t(), FN.t(), r1.t());
      ROT_DE_LOC_VERS_DN_GLB(type_pb, c, 300, beta, E.t(), DE.t(), r2.t());
      for (size_t i = 0; i < FE.v.size(); ++i) {
        EXPECT_NEAR(r1.v[i], FE.v[i], 1e-14);
        EXPECT_NEAR(r2.v[i], DN.v[i], 1e-14);
      }
    }
  }
}

namespace {

// Tᵀ of one end, built by hand: node values in global axes from end values in
// bar axes (force R F; moment R M + e x (R F)).
Mat TransfoExplicite(int type_pb, Mat& R, std::vector<double> e) {
  if (type_pb == 210) {
    Mat T(3, 3);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) T(i, j) = R(i, j);
    for (int j = 1; j <= 2; ++j) T(3, j) = e[0] * R(2, j) - e[1] * R(1, j);
    T(3, 3) = 1;
    return T;
  }
  if (type_pb == 220) {  // (Mx, Fz, My)
    Mat T(3, 3);
    T(1, 1) = R(1, 1);
    T(1, 3) = R(1, 2);
    T(3, 1) = R(2, 1);
    T(3, 3) = R(2, 2);
    T(2, 2) = 1;
    T(1, 2) = e[1];
    T(3, 2) = -e[0];
    return T;
  }
  Mat T(6, 6);
  const double S[3][3] = {{0, -e[2], e[1]}, {e[2], 0, -e[0]}, {-e[1], e[0], 0}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      T(i, j) = R(i, j);
      T(i + 3, j + 3) = R(i, j);
      for (int k = 1; k <= 3; ++k) T(i + 3, j) += S[i - 1][k - 1] * R(k, j);
    }
  return T;
}

}  // namespace

// Each block of the global matrix equals T_Iᵀ K_IJ T_J computed densely, for
// symmetric diagonal blocks and an unsymmetric off-diagonal block.
TEST(QOR_ROT_ROTATIONS, BlockRotationEqualsTheDenseProduct) {
  std::mt19937 g(9);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int type_pb : {210, 220, 310}) {
    for (bool excentre : {false, true}) {
      SCOPED_TRACE(type_pb * 10 + excentre);
      const int ndl = type_pb == 310 ? 6 : 3, dim = type_pb == 310 ? 3 : 2;
      std::vector<double> c = Unitaire(g);
      if (dim == 2) {
        const double s = std::hypot(c[0], c[1]);
        c = {c[0] / s, c[1] / s};
      }
      const double beta = u(g);
      Mat R = Matrice(type_pb, c, 200, beta);
      Mat E(dim, 2);
      if (excentre)
        for (double& v : E.v) v = u(g);
      E(1, 1) = excentre ? E(1, 1) : -0.0;  // -0.0 is no eccentricity
      std::vector<double> mloc(size_t(ndl * ndl * 3)), mglb(mloc.size(), 99.0);
      TAB3<double> ML(mloc.data(), ndl, ndl, 3), MG(mglb.data(), ndl, ndl, 3);
      for (int b = 1; b <= 3; ++b)
        for (int j = 1; j <= ndl; ++j)
          for (int i = 1; i <= ndl; ++i) ML(i, j, b) = u(g);
      for (int b : {1, 3})  // diagonal blocks symmetric
        for (int j = 1; j <= ndl; ++j)
          for (int i = j + 1; i <= ndl; ++i) ML(i, j, b) = ML(j, i, b);
      ROT_MR_GLB(type_pb, c, 200, beta, E.t(), ML, MG);
      std::vector<Mat> T;
      for (int j = 1; j <= 2; ++j)
        T.push_back(TransfoExplicite(type_pb, R, {E(1, j), E(2, j), dim == 3 ? E(3, j) : 0.0}));
      const int blocs[3][3] = {{1, 1, 1}, {1, 2, 2}, {2, 2, 3}};
      for (const auto& bl : blocs) {
        Mat& TI = T[size_t(bl[0] - 1)];
        Mat& TJ = T[size_t(bl[1] - 1)];
        for (int i = 1; i <= ndl; ++i)
          for (int j = 1; j <= ndl; ++j) {
            double s = 0;
            for (int k = 1; k <= ndl; ++k)
              for (int l = 1; l <= ndl; ++l)
                s += TI(i, k) * ML(k, l, bl[2]) * TJ(j, l);
            EXPECT_NEAR(MG(i, j, bl[2]), s, 1e-13) << "bloc " << bl[2] << " " << i << "," << j;
          }
      }
    }
  }
}

TEST(QOR_ROT_ROTATIONS, BlockRotationEdgeCases) {
  // Identity frame without eccentricity: a diagonal block keeps its t rows,
  // and its r-t part mirrors the t-r part (the block is taken as symmetric).
  std::vector<double> mloc(27), mglb(27, 5.0);
  for (size_t i = 0; i < 27; ++i) mloc[i] = double(i + 1);
  TAB3<double> ML(mloc.data(), 3, 3, 3), MG(mglb.data(), 3, 3, 3);
  Mat E(2, 2);
  ROT_MR_GLB(210, std::vector<double>{1, 0}, 0, 0.0, E.t(), ML, MG);
  EXPECT_EQ(MG(3, 1, 1), ML(1, 3, 1));
  EXPECT_EQ(MG(3, 2, 1), ML(2, 3, 1));
  EXPECT_EQ(MG(1, 3, 1), ML(1, 3, 1));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(MG(i, j, 2), ML(i, j, 2));
  // Grid: Fz-Fz is never changed.
  E(1, 1) = 0.3;
  E(2, 2) = -1.1;
  ROT_MR_GLB(220, std::vector<double>{0.6, 0.8}, 0, 0.0, E.t(), ML, MG);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(MG(2, 2, b), ML(2, 2, b));
  // A refused frame gives zero blocks; an unknown type or no end leaves them.
  std::vector<double> m6(108, 1.0), g6(108, 5.0);
  Mat E3(3, 2);
  ROT_MR_GLB(310, std::vector<double>{0, 0, 1}, 310, 0.0, E3.t(), TAB3<double>(m6.data(), 6, 6, 3),
             TAB3<double>(g6.data(), 6, 6, 3));
  for (double v : g6) EXPECT_EQ(v, 0.0);
  std::fill(g6.begin(), g6.end(), 5.0);
  ROT_MR_GLB(0, std::vector<double>{0, 0, 1}, 300, 0.0, E3.t(), TAB3<double>(m6.data(), 6, 6, 3),
             TAB3<double>(g6.data(), 6, 6, 3));
  Mat aucun(3, 0);
  ROT_MR_GLB(310, std::vector<double>{0, 0, 1}, 300, 0.0, aucun.t(), TAB3<double>(m6.data(), 6, 6, 3),
             TAB3<double>(g6.data(), 6, 6, 3));
  for (double v : g6) EXPECT_EQ(v, 5.0);
}
