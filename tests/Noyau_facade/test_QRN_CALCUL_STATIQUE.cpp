// Kernel facade: a fixed load case from end to end (stiffness, study points,
// load case, loads, solution, reads), checked against beam theory and against
// the same case run through the kernel's own interface layers; then the codes
// of the stiffness, load, solution and result entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_G8_RESULTATS.hpp"
#include "ZoneFacade.hpp"

namespace {

// Two equal spans L = 10 on three simple supports under a downward uniform
// load q = 1000 (EI = 3e10 x 0.05, no shear deformation).
constexpr double L = 10.0, q = 1000.0, E = 3e10, SX = 0.5, IZ = 0.05;
constexpr double EI = E * IZ;

// What the case gives: the three vertical reactions, the rotations of the
// three nodes, and at the middle of span 1 the forces (convention 300 and
// 301) and the displacements of a study point.
struct Resultats {
  std::array<double, 3> R{}, rz{};
  std::vector<double> F300 = std::vector<double>(3), F301 = std::vector<double>(3),
                      D = std::vector<double>(3);
  double x = 0;
};

// The case solved by the facade, with study points 1, 2, ... of the given
// caller's types at the middle of span 1.
void deux_travees_par_la_facade(ZoneFacade& z, const std::vector<int>& types) {
  EXPECT_EQ(z.creer(210, 3, 2, 3), 0);
  for (int n = 1; n <= 3; ++n) z.noeud(n, {L * (n - 1), 0.0});
  z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
  z.barre(2, 2, 3, E, 0.4 * E, {SX, 0.0, IZ});
  z.appui_rigide(1, 1, {1, 1, 0});
  z.appui_rigide(2, 2, {0, 1, 0});
  z.appui_rigide(3, 3, {0, 1, 0});
  int ier = -1, max = std::max(4, int(types.size()));
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  EXPECT_EQ(ier, 0);
  for (std::size_t p = 0; p < types.size(); ++p) {
    int barre = 1, tx = 0, tp = types[p];
    double x = 0.5;
    Q::QRN_DEF_LECT_PTETUD_BAR(1, int(p + 1), barre, tx, x, tp, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
  }

  const std::vector<int> numeros = {101, 102};
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  const std::vector<double> x01 = {0.0, 1.0}, chg = {0, -q, 0, 0, -q, 0};
  for (int b = 1; b <= 2; ++b) {
    Q::QRN_CHARGE_BAR(b, 2, 0, x01, 1, chg, z.WB, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
  }
  int cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(cond, 1);
  EXPECT_EQ(eq, 0);
}

Resultats par_la_facade() {
  ZoneFacade z;
  deux_travees_par_la_facade(z, {3});
  int ier = -1, barre = 1;
  Resultats r;
  std::vector<double> v(3);
  for (int j = 1; j <= 3; ++j) {
    Q::QRN_LECT_EFFETS_APPUI(0, j, v, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    r.R[std::size_t(j - 1)] = v[1];
    Q::QRN_LECT_DEPLA_NOEUD(j, v, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    r.rz[std::size_t(j - 1)] = v[2];
  }
  int type = 0;
  Q::QRN_LECT_EFFETS_PTE(1, 1, 0, barre, r.x, type, r.F300, r.D, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(barre, 1);
  EXPECT_EQ(type, 3);
  Q::QRN_LECT_EFFETS_PTE(1, 0, 0, barre, r.x, type, r.F301, r.D, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  return r;
}

// The same case through the kernel's interface layers.
Resultats par_le_noyau() {
  ZoneFacade z;
  auto KB = z.KB;
  auto WB = z.WB;
  int ier = -1;
  QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(210, 3, 2, 3, ier, KB, WB);
  for (int n = 1; n <= 3; ++n) {
    const double c[2] = {L * (n - 1), 0.0};
    QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, c, ier, KB, WB);
  }
  for (int b = 1; b <= 2; ++b) {
    const int nn[2] = {b, b + 1};
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, nn, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(b, E, 0.4 * E, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_ARTICULATIONS(b, 0, 0, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_CAR_CONST_FIXER(b, SX, 0.0, 0.0, 0.0, 0.0, IZ, 0.0, 0.0, 0.0, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
    EXPECT_EQ(ier, 0);
  }
  const bool dirs[3][3] = {{true, true, false}, {false, true, false}, {false, true, false}};
  for (int j = 1; j <= 3; ++j) {
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(j, j, dirs[j - 1], ier, KB);
    QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(j, ier, KB);
  }
  QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(4, ier, KB);
  QOR_G5_POINTS::QOR_G5_CREER_POINT(1, 1, 100, 0.5, 402, ier, KB, WB);
  QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(1, 3, KB);
  const int numeros[2] = {101, 102};
  int echec = 0;
  QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(numeros, ier, echec, KB, WB);
  EXPECT_EQ(ier, 0);
  QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(KB, WB);
  const double x01[2] = {0.0, 1.0}, chg[6] = {0, -q, 0, 0, -q, 0};
  for (int b = 1; b <= 2; ++b) QOR_G7_CHARGES::QOR_G7_CHARGER_BAR_LIN(b, 201, 1002, 100, x01, chg, ier, KB, WB);
  bool sains = false;
  int eq = 0;
  QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE(ier, sains, eq, KB, WB);
  EXPECT_EQ(ier, 0);
  Resultats r;
  std::vector<double> v(3);
  for (int j = 1; j <= 3; ++j) {
    QOR_G8_RESULTATS::QOR_G8_LIRE_VECTEUR_APPUI(1001, j, v, ier, KB, WB);
    r.R[std::size_t(j - 1)] = v[1];
    QOR_G8_RESULTATS::QOR_G8_LIRE_DN(j, v, ier, KB, WB);
    r.rz[std::size_t(j - 1)] = v[2];
  }
  r.x = QOR_G5_POINTS::QOR_G5_X_ABSOLU_POINT(1, KB, WB);
  QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(1, 300, r.F300, ier, KB, WB);
  QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(1, 301, r.F301, ier, KB, WB);
  QOR_G8_RESULTATS::QOR_G8_LIRE_DEPLA_POINT(1, 200, r.D, ier, KB, WB);
  return r;
}

TEST(QrnCalculStatique, TwoSpanBeamAgainstBeamTheory) {
  const Resultats r = par_la_facade();
  // Reactions 3qL/8, 5qL/4, 3qL/8 (the rigid supports act through a penalty
  // spring: about 1e-5 relative).
  EXPECT_NEAR(r.R[0], 3 * q * L / 8, 1e-4 * q * L);
  EXPECT_NEAR(r.R[1], 5 * q * L / 4, 1e-4 * q * L);
  EXPECT_NEAR(r.R[2], 3 * q * L / 8, 1e-4 * q * L);
  // End rotations -+ qL^3/(48 EI), none over the middle support.
  const double theta = q * L * L * L / (48 * EI);
  EXPECT_NEAR(r.rz[0], -theta, 1e-4 * theta);
  EXPECT_NEAR(r.rz[1], 0.0, 1e-6 * theta);
  EXPECT_NEAR(r.rz[2], theta, 1e-4 * theta);
  // Mid-span of span 1: M = 3qL/8 L/2 - q (L/2)^2 / 2 = qL^2/16, deflection
  // 5qL^4/(384 EI) - (qL^2/8) L^2/(16 EI) = qL^4/(192 EI) downward.
  EXPECT_DOUBLE_EQ(r.x, L / 2);
  EXPECT_NEAR(std::abs(r.F300[2]), q * L * L / 16, 1e-4 * q * L * L);
  EXPECT_DOUBLE_EQ(r.F301[2], -r.F300[2]);
  EXPECT_DOUBLE_EQ(r.F301[1], r.F300[1]);
  EXPECT_NEAR(std::abs(r.F300[1]), q * L / 8, 1e-4 * q * L);  // shear 3qL/8 - qL/2
  EXPECT_NEAR(r.D[1], -q * L * L * L * L / (192 * EI), 1e-4 * q * L * L * L * L / (192 * EI));
}

TEST(QrnCalculStatique, FacadeGivesTheKernelsResults) {
  const Resultats f = par_la_facade(), k = par_le_noyau();
  EXPECT_EQ(f.R, k.R);
  EXPECT_EQ(f.rz, k.rz);
  EXPECT_EQ(f.F300, k.F300);
  EXPECT_EQ(f.F301, k.F301);
  EXPECT_EQ(f.D, k.D);
  EXPECT_EQ(f.x, k.x);
}

// A cantilever of length 2 along x, clamped at node 1, with study points;
// the stiffness built and a load case started.
struct Console : ZoneFacade {
  Console() {
    EXPECT_EQ(creer(210, 3, 2, 3), 0);
    noeud(1, {0, 0});
    noeud(2, {2, 0});
    noeud(3, {4, 0});
    barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
    appui_rigide(1, 1, {1, 1, 1});
    int ier = -1, max = 5;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, KB, ier);
    EXPECT_EQ(ier, 0);
    construire();
    demarrer(1);
  }
  int construire(int option = 1) {
    int ier = -1;
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(option, {}, WB, WB, KB, ier);
    return ier;
  }
  int demarrer(int option) {
    int ier = -1;
    Q::QRN_DEF_CHARGE(option, WB, WB, KB, ier);
    return ier;
  }
  int charger(int kind, int tx, std::vector<double> x, int axes, std::vector<double> chg,
              int barre = 1) {
    int ier = -1;
    chg.resize(6);
    x.resize(2);
    Q::QRN_CHARGE_BAR(barre, kind, tx, x, axes, chg, WB, WB, KB, ier);
    return ier;
  }
  int resoudre(int option = 0) {
    int ier = -1, cond = -1, eq = -1;
    Q::QRN_RESOLUTION(option, cond, WB, WB, KB, ier, eq);
    return ier;
  }
  std::vector<double> dn(int n) {
    std::vector<double> v(3);
    int ier = -1;
    Q::QRN_LECT_DEPLA_NOEUD(n, v, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    return v;
  }
  std::vector<double> reaction(int j, int vecteur = 0) {
    std::vector<double> v(3, 9.0);
    int ier = -1;
    Q::QRN_LECT_EFFETS_APPUI(vecteur, j, v, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    return v;
  }
};

TEST(QrnCalculStatique, BarLoadSelectorsAndAbscissae) {
  struct Cas {
    const char* id;
    int kind, tx;
    std::vector<double> x;
    int axes, code;
  };
  const Cas cas[] = {
      {"projected axes with a concentrated load", 1, 0, {0.5}, 2, Q::CHB_AXES_PROJETES},
      {"axes tested before the kind", 3, 0, {0.5}, 3, Q::CHB_AXES},
      {"kind 3", 3, 0, {0.5}, 1, Q::CHB_TYPE_CHARGE},
      {"abscissa kind 2", 1, 2, {0.5}, 1, Q::CHB_TYPE_ABSCISSE},
      {"relative 1.0002", 1, 0, {1.0002}, 1, Q::CHB_ABSCISSE},
      {"first abscissa beyond the second", 2, 1, {1.5, 0.5}, 0, Q::CHB_ABSCISSES_INVERSEES},
      {"inactive bar", 1, 0, {0.5}, 1, Q::CHB_INACTIVE},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    Console z;
    if (c.code == Q::CHB_INACTIVE) {
      int etat = 0, ier = -1;
      Q::QRN_ACTIVATION_BAR(1, 1, etat, z.WB, z.KB, ier);
    }
    EXPECT_EQ(z.charger(c.kind, c.tx, c.x, c.axes, {0, -1, 0, 0, -1, 0}), c.code);
    EXPECT_EQ(z.dn(2), (std::vector<double>(3, 0.0)));  // nothing added
  }
  Console z;
  EXPECT_EQ(z.charger(1, 0, {0.5}, 0, {0, -1, 0}, 2), Q::CHB_NON_DEFINIE);
  EXPECT_EQ(z.charger(1, 0, {0.5}, 0, {0, -1, 0}, 3), Q::CHB_BARRE);

  // A relative abscissa of 1.00005 is the bar's end: the tip load P gives the
  // tip deflection P l^3 / (3 EI).
  EXPECT_EQ(z.charger(1, 0, {1.00005}, 1, {0, -1000, 0}), 0);
  EXPECT_EQ(z.resoudre(), 0);
  EXPECT_NEAR(z.dn(2)[1], -1000 * 8.0 / (3 * EI), 1e-4 * 8000 / (3 * EI));
}

TEST(QrnCalculStatique, LoadCaseStartAndSolutionOptions) {
  Console z;
  EXPECT_EQ(z.charger(1, 1, {2.0}, 1, {0, -1000, 0}), 0);
  EXPECT_EQ(z.resoudre(), 0);
  EXPECT_NEAR(z.reaction(1)[1], 1000.0, 1e-6);
  // Option 0 keeps the accumulated results; option 1 zeroes them.
  EXPECT_EQ(z.demarrer(0), 0);
  EXPECT_NEAR(z.reaction(1)[1], 1000.0, 1e-6);
  EXPECT_EQ(z.demarrer(1), 0);
  EXPECT_EQ(z.reaction(1), (std::vector<double>(3, 0.0)));
  EXPECT_EQ(z.demarrer(5), Q::CHG_OPTION);

  // Option 2 only updates the study points: flag and equation untouched.
  int ier = -1, cond = 7, eq = 7;
  Q::QRN_RESOLUTION(2, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(cond, 7);
  EXPECT_EQ(eq, 7);
  Q::QRN_RESOLUTION(3, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, Q::RES_OPTION);

  EXPECT_EQ(z.construire(3), Q::CON_OPTION);
  EXPECT_EQ(z.construire(2), 0);
}

TEST(QrnCalculStatique, MechanismIsASingularStiffness) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 1), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {5, 0});
  z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
  z.appui_rigide(1, 1, {1, 1, 0});  // a pin alone: the bar turns freely
  int ier = -1, cond = -1, eq = -1;
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, Q::RES_SINGULIERE);
  EXPECT_GT(eq, 0);
}

TEST(QrnCalculStatique, FailingElementIsNamedByMinusItsNumber) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 1), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {5, 0});
  z.noeud(3, {10, 0});
  z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
  z.barre(2, 2, 3, 0.0, 0.0, {SX, 0.0, IZ});  // no modulus: no flexibility to invert
  z.appui_rigide(1, 1, {1, 1, 1});
  int ier = 0;
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, -2);
}

TEST(QrnCalculStatique, SavedRightHandSideAndSupportDisplacements) {
  Console z;
  int ier = -1;
  Q::QRN_SAUV_LECT_2ND_MEMBRE(0, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::SAU_RIEN_A_RAPPELER);
  Q::QRN_SAUV_LECT_2ND_MEMBRE(2, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::SAU_RIEN_A_RAPPELER);
  Q::QRN_SAUV_LECT_2ND_MEMBRE(3, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::SAU_OPTION);

  // Support 2: rigid on node 3 blocking x only, inactive first.
  int noeud = 3;
  std::vector<int> dirs = {1, 0, 0};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 2, noeud, dirs, z.KB, ier);
  const std::vector<double> u = {0.01, 0.02, 0.0};
  Q::QRN_DEF_DEPLA_APPUI(2, u, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DPA_INACTIF);
  Q::QRN_DEF_DEPLA_APPUI(3, u, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DPA_NON_DEFINI);
  Q::QRN_DEF_DEPLA_APPUI(4, u, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DPA_HORS_BORNES);

  // Clamp support 1: a value on a blocked direction is imposed.
  Q::QRN_DEF_DEPLA_APPUI(1, std::vector<double>{0.0, 0.0, 0.001}, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  Q::QRN_SAUV_LECT_2ND_MEMBRE(1, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.resoudre(), 0);
  // The whole cantilever turns by the imposed rotation: tip rotation 0.001,
  // tip deflection 0.002.
  EXPECT_NEAR(z.dn(2)[2], 0.001, 1e-8);
  EXPECT_NEAR(z.dn(2)[1], 0.002, 1e-8);
  EXPECT_EQ(z.reaction(1, 2), (std::vector<double>{0.0, 0.0, 0.001}));

  // A new load case forgets the imposed displacements; option 2 brings them back.
  EXPECT_EQ(z.demarrer(1), 0);
  EXPECT_EQ(z.reaction(1, 2), (std::vector<double>(3, 0.0)));
  Q::QRN_SAUV_LECT_2ND_MEMBRE(2, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.reaction(1, 2), (std::vector<double>{0.0, 0.0, 0.001}));

  // Vector 3 does not exist; a failed read leaves zeros.
  std::vector<double> v(3, 9.0);
  Q::QRN_LECT_EFFETS_APPUI(3, 1, v, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::EFA_VECTEUR);
  EXPECT_EQ(v, (std::vector<double>(3, 0.0)));
  v.assign(3, 9.0);
  Q::QRN_LECT_EFFETS_APPUI(0, 4, v, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::EFA_HORS_BORNES);
  EXPECT_EQ(v, (std::vector<double>(3, 0.0)));
}

TEST(QrnCalculStatique, FreeDirectionDisplacementIsAddedAndReported) {
  Console z;
  int ier = -1, noeud = 3, etat = 1;
  std::vector<int> dirs = {1, 0, 0};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 2, noeud, dirs, z.KB, ier);
  Q::QRN_ACTIVATION_APPUI(1, 2, etat, z.KB, ier);
  // The support needs its result block: build again.
  ASSERT_EQ(z.construire(2), 0);
  ASSERT_EQ(z.demarrer(1), 0);
  Q::QRN_DEF_DEPLA_APPUI(2, std::vector<double>{0.01, 0.02, 0.0}, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DPA_DIRECTION_LIBRE);
  EXPECT_EQ(z.reaction(2, 2), (std::vector<double>{0.01, 0.02, 0.0}));
}

// What a study point keeps, as the run checks it, is what the readers give:
// points of the caller's codes 1 to 6 at the middle of span 1, the
// deflection there read for codes 2 to 6 (the points that keep their
// displacements), the moment for 1 and 3 to 6 (3 to 6 keep both); a
// number beyond the points keeps nothing.
TEST(QrnCalculStatique, WhatAStudyPointKeepsIsWhatItsReadersGive) {
  ZoneFacade z;
  deux_travees_par_la_facade(z, {1, 2, 3, 4, 5, 6});
  for (int p = 1; p <= 6; ++p) {
    SCOPED_TRACE(p);
    int barre = 0, type = 0, ier = -1;
    double x = 0;
    std::vector<double> F(3), D(3);
    Q::QRN_LECT_EFFETS_PTE(p, 1, 0, barre, x, type, F, D, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(type, p);
    const bool depla = D[1] != 0.0, efforts = F[2] != 0.0;
    EXPECT_EQ(Q::QOR_G5_POINT_GARDE_DEPLA(p, z.KB), depla);
    EXPECT_EQ(Q::QOR_G5_POINT_GARDE_EFFORTS_DEPLA(p, z.KB), depla && efforts);
    EXPECT_EQ(depla, p >= 2);
    EXPECT_EQ(efforts, p != 2);
  }
  EXPECT_FALSE(Q::QOR_G5_POINT_GARDE_DEPLA(7, z.KB));
  EXPECT_FALSE(Q::QOR_G5_POINT_GARDE_EFFORTS_DEPLA(0, z.KB));
}

TEST(QrnCalculStatique, StudyPointsDefinitionAndOrder) {
  Console z;
  int ier = -1, b = 1, tx = 0, tp = 1;
  double x = 0.8;
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 3, b, tx, x, tp, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  x = 0.2, tp = 4;
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx, x, tp, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  x = 1.0, tp = 2;  // stored as 0.999999
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 2, b, tx, x, tp, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);

  // The per-bar list is the one of the last load-case start.
  int n = -1;
  Q::QRN_LECT_NB_PTE_BAR(1, n, z.KB, ier);
  EXPECT_EQ(n, 0);
  ASSERT_EQ(z.demarrer(1), 0);
  std::vector<int> num(5, 0);
  Q::QRN_LECT_NUM_PTE_BAR(1, n, num, z.KB, ier);
  EXPECT_EQ(ier, 0);
  ASSERT_EQ(n, 3);
  EXPECT_EQ((std::vector<int>(num.begin(), num.begin() + 3)), (std::vector<int>{1, 3, 2}));
  Q::QRN_LECT_NB_PTE_BAR(2, n, z.KB, ier);
  EXPECT_EQ(ier, 1);

  int type = 0;
  std::vector<double> F(3), D(3);
  Q::QRN_LECT_EFFETS_PTE(2, 1, 0, b, x, type, F, D, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(type, 2);
  EXPECT_DOUBLE_EQ(x, double(0.999999f) * 2.0);
  tx = 9, tp = 9;
  Q::QRN_DEF_LECT_PTETUD_BAR(0, 1, b, tx, x, tp, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(tx, 0);
  EXPECT_EQ(tp, 4);
  EXPECT_DOUBLE_EQ(x, 0.2);

  struct Cas {
    const char* id;
    int option, point, barre, tx;
    double x;
    int tp, code;
  };
  const Cas cas[] = {
      {"relative 1.00002", 1, 4, 1, 0, 1.00002, 1, Q::PTE_ABSCISSE},
      {"bar 0, strict", 1, 4, 0, 0, 0.5, 1, Q::PTE_BARRE},
      {"bar 0, option 2", 2, 4, 0, 0, 0.5, 1, 0},
      {"undefined bar within the maximum", 1, 4, 2, 1, 0.5, 1, 0},
      {"point 6", 1, 6, 1, 0, 0.5, 1, Q::PTE_HORS_BORNES},
      {"abscissa kind 2", 1, 4, 1, 2, 0.5, 1, Q::PTE_TYPE_ABSCISSE},
      {"point type 7", 1, 4, 1, 0, 0.5, 7, Q::PTE_TYPE_POINT},
      {"negative abscissa", 1, 4, 1, 1, -0.1, 1, Q::PTE_ABSCISSE},
      {"option 3", 3, 4, 1, 0, 0.5, 1, Q::PTE_OPTION},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    int barre = c.barre, t = c.tx, p = c.tp;
    double xx = c.x;
    Q::QRN_DEF_LECT_PTETUD_BAR(c.option, c.point, barre, t, xx, p, z.WB, z.KB, ier);
    EXPECT_EQ(ier, c.code);
  }
  // No study points allowed at all.
  ZoneFacade sans;
  ASSERT_EQ(sans.creer(210, 2, 1, 0), 0);
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, b, tx = 0, x = 0.5, tp = 1, sans.WB, sans.KB, ier);
  EXPECT_EQ(ier, Q::PTE_PAS_DE_POINTS);
  int max = -1;
  ier = 55;
  Q::QRN_DEF_LECT_NB_MAX_PTE(0, max, sans.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(max, 0);
  Q::QRN_DEF_LECT_NB_MAX_PTE(2, max, sans.KB, ier);
  EXPECT_EQ(ier, Q::MXP_OPTION);
  // A point that cannot be read: every output 0, code 1.
  std::vector<double> F9(3, 9.0), D9(3, 9.0);
  b = 9, x = 9, type = 9;
  Q::QRN_LECT_EFFETS_PTE(1, 1, 0, b, x, type, F9, D9, sans.WB, sans.KB, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(b + type, 0);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(F9, (std::vector<double>(3, 0.0)));
  EXPECT_EQ(D9, (std::vector<double>(3, 0.0)));
}

TEST(QrnCalculStatique, SelfWeightAndNodalLoad) {
  Console z;
  int ier = -1;
  // Self weight 25000 x area 0.5 downward on the cantilever of length 2:
  // reaction 25000 at the clamp.
  Q::QRN_POIDS_P_BAR(1, 25000.0, std::vector<double>{0.0, -3.0}, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  Q::QRN_POIDS_P_BAR(1, 25000.0, std::vector<double>{0.0, 0.0}, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::PPB_DIRECTION_NULLE);
  Q::QRN_POIDS_P_BAR(2, 25000.0, std::vector<double>{0.0, -1.0}, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::PPB_NON_DEFINIE);
  Q::QRN_CHARGE_NOEUD(2, std::vector<double>{0.0, -1000.0, 0.0}, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  Q::QRN_CHARGE_NOEUD(4, std::vector<double>{0.0, -1000.0, 0.0}, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(z.resoudre(), 0);
  EXPECT_NEAR(z.reaction(1)[1], 25000.0 + 1000.0, 1e-6);
  // Clamp moment: w l^2/2 + P l.
  EXPECT_NEAR(std::abs(z.reaction(1)[2]), 12500.0 * 4 / 2 + 2000.0, 1e-6);

  ZoneFacade grille;
  ASSERT_EQ(grille.creer(220, 2, 1, 0), 0);
  grille.noeud(1, {0, 0});
  grille.noeud(2, {2, 0});
  grille.barre(1, 1, 2, E, 0.4 * E, {0.003, 0.0, 0.002});
  Q::QRN_POIDS_P_BAR(1, 25000.0, std::vector<double>{0.0, -1.0}, grille.WB, grille.WB, grille.KB,
                     ier);
  EXPECT_EQ(ier, Q::PPB_GRILLE);
}

TEST(QrnCalculStatique, SectionCharacteristicsAtAnAbscissa) {
  Console z;
  std::array<int, 4> icar = {9, 9, 9, 9};
  std::vector<double> vcar(8, 9.0);
  double l = 0;
  int ier = -1;
  Q::QRN_LECT_CARA_PTE_BAR(1, 1.0, icar, l, vcar, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(icar, (std::array<int, 4>{1, 0, 1, 0}));
  EXPECT_DOUBLE_EQ(vcar[0], 1 / SX);
  EXPECT_DOUBLE_EQ(vcar[1], 1 / IZ);
  EXPECT_EQ(vcar[2], 9.0);  // left as the caller had it
  EXPECT_DOUBLE_EQ(l, 2.0);
  Q::QRN_LECT_CARA_PTE_BAR(1, 2.0002 * 1.0001, icar, l, vcar, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::CPB_ABSCISSE);
  Q::QRN_LECT_CARA_PTE_BAR(2, 1.0, icar, l, vcar, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::CPB_NON_DEFINIE);

  ZoneFacade grille;
  ASSERT_EQ(grille.creer(220, 2, 1, 0), 0);
  grille.noeud(1, {0, 0});
  grille.noeud(2, {2, 0});
  grille.barre(1, 1, 2, E, 0.4 * E, {0.003, 0.0, 0.002});
  Q::QRN_LECT_CARA_PTE_BAR(1, 1.0, icar, l, vcar, grille.WB, grille.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(vcar[0], 0.0);
  EXPECT_DOUBLE_EQ(vcar[1], 1 / 0.002);

  // A foundation bar of two zones: form class 2, zone count, the stiffnesses
  // of the zone that holds the abscissa.
  ZoneFacade p;
  ASSERT_EQ(p.creer(210, 2, 1, 0), 0);
  p.noeud(1, {0, 0});
  p.noeud(2, {10, 0});
  ASSERT_EQ(p.barre_fondation(1, 1, 2, 3e10, 1.2e10, 2,
                              {0.5, 0.01, 0, 0, 0, 0, 1e3, 2e3, 4.0, 3e3, 4e3, 10.0}),
            0);
  ASSERT_EQ(p.activer(1), 0);
  Q::QRN_LECT_CARA_PTE_BAR(1, 6.0, icar, l, vcar, p.WB, p.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(icar, (std::array<int, 4>{2, 0, 0, 2}));
  EXPECT_EQ(vcar[2], 3e3);
  EXPECT_EQ(vcar[3], 4e3);
}

}  // namespace

TEST(QrnCalculStatique, SolvingBeforeAnyStiffnessBuildIsRefused) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 1), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {5, 0});
  z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
  z.appui_rigide(1, 1, {1, 1, 1});
  // K never built has its own code, 3, never the zero pivot's 1.
  int ier = -1, cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 3);
  Q::QRN_RESOLUTION(1, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 3);
}

// A special bar (group 3 of the characteristics): the static stiffness refuses
// it with 10, the stiffness of the eigenmode and time-history runs takes it;
// without a special bar that stiffness is the static one.
TEST(QRN_CALCUL_STATIQUE, SpecialBarTakesTheRunsThatAcceptIt) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 1), 0);
  for (int n = 1; n <= 3; ++n) z.noeud(n, {2.0 * (n - 1), 0.0});
  z.barre(1, 1, 2, 10.0, 4.0, {0.5, 0.0, 0.1});
  z.appui_rigide(1, 1, {1, 1, 1});
  const std::vector<int> numeros = {0, 101, 102};
  int ier = -1;
  Q::QRN_CONSTRUCTION_MATRICE_K_DYNAMIQUE(numeros, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(Q::QRN_EXISTE_BARRE_SPECIALE(z.WB, z.KB));
  int nb = 0;
  std::array<int, 2> nn = {2, 3};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 2, nb, nn, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  std::array<int, 4> entete = {3, 0, 0, 0};
  std::array<double, 2> modules = {10.0, 4.0};
  std::array<double, 27> c1{};
  std::array<double, 506> c2{};
  std::vector<double> special(16, 0.0);  // 4 rows x (NDL + 1), column by column
  special[0] = 0.5;                      // K1 (axial)
  special[8] = 0.1;                      // K3 (bending)
  bool opt = true;
  Q::QRN_CARA_RDM_BAR(1, 2, entete, modules, c1, c2, opt, special, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(z.activer(2), 0);
  EXPECT_TRUE(Q::QRN_EXISTE_BARRE_SPECIALE(z.WB, z.KB));
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 10);
  Q::QRN_CONSTRUCTION_MATRICE_K_DYNAMIQUE(numeros, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  // A form-600 bar without positive data is no special bar: the static
  // stiffness is built and refuses it as it refuses any form-600 bar.
  std::fill(special.begin(), special.end(), 0.0);
  Q::QRN_CARA_RDM_BAR(1, 2, entete, modules, c1, c2, opt, special, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(z.activer(2), 0);
  EXPECT_FALSE(Q::QRN_EXISTE_BARRE_SPECIALE(z.WB, z.KB));
  Q::QRN_CONSTRUCTION_MATRICE_K_DYNAMIQUE(numeros, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 10);
}

// The values of a point read again without its bar and abscissa (a history
// reads the same points at every step): for every caller's type and each
// convention and axes, the bits of QRN_LECT_EFFETS_PTE's F and D; at mid-span
// of the first span, the shear 3qL/8 - qL/2 and the moment of beam theory; a
// displacement point asked for its forces fails as its own reader does.
TEST(QrnCalculStatique, ValuesOfAPointReadAgainAreThoseOfItsFirstRead) {
  ZoneFacade z;
  deux_travees_par_la_facade(z, {1, 2, 3, 4, 5, 6});
  if (testing::Test::HasFailure()) return;
  int ier = -1;
  for (int p = 1; p <= 6; ++p)
    for (int convention : {0, 1})
      for (int axes : {0, 1}) {
        SCOPED_TRACE(testing::Message() << p << " " << convention << " " << axes);
        int barre = 0, type = 0;
        double x = 0;
        std::vector<double> F(3, 9.0), D(3, 9.0), F2(3, 7.0), D2(3, 7.0);
        Q::QRN_LECT_EFFETS_PTE(p, convention, axes, barre, x, type, F, D, z.WB, z.KB, ier);
        ASSERT_EQ(ier, 0);
        EXPECT_EQ(type, p);
        Q::QRN_LECT_VALEURS_PTE(p, type, convention, axes, F2, D2, z.WB, z.KB, ier);
        EXPECT_EQ(ier, 0);
        EXPECT_EQ(F2, F);
        EXPECT_EQ(D2, D);
        if (convention == 1 && axes == 0) {
          // The same from the point's values handed back by the kernel: its
          // forces (zeros where it keeps none) then its displacements.
          std::vector<double> rendues(6, 0.0), F3(3, 5.0), D3(3, 5.0);
          int e = 0;
          QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(p, 300, std::span(rendues).first(3), e, z.KB, z.WB);
          QOR_G8_RESULTATS::QOR_G8_LIRE_DEPLA_POINT(p, 200, std::span(rendues).last(3), e, z.KB, z.WB);
          Q::QRN_VALEURS_PTE_RENDUES(type, rendues, F3, D3, z.KB);
          EXPECT_EQ(F3, F);
          EXPECT_EQ(D3, D);
        }
        if (p == 3 && convention == 1) {
          // At x = L/2 of a span of two: V = 3qL/8 - qL/2 = -qL/8 beyond the
          // section taken with its sign, M = 3qL/8 L/2 - q L^2/8 = qL^2/16.
          EXPECT_NEAR(std::abs(F2[1]), q * L / 8, 1e-4 * q * L);
          EXPECT_NEAR(std::abs(F2[2]), q * L * L / 16, 1e-4 * q * L * L);
        }
      }
  // Point 2 keeps displacements only: asked as a force point, it fails with
  // the code of the forces' own reader, and leaves zeros.
  std::vector<double> F(3, 9.0), D(3, 9.0), f(3);
  int attendu = 0;
  QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(2, 300, f, attendu, z.KB, z.WB);
  ASSERT_NE(attendu, 0);
  Q::QRN_LECT_VALEURS_PTE(2, 1, 1, 0, F, D, z.WB, z.KB, ier);
  EXPECT_EQ(ier, attendu);
  EXPECT_EQ(F, std::vector<double>(3, 0.0));
  EXPECT_EQ(D, std::vector<double>(3, 0.0));
  // A point outside the table is the small code 1.
  Q::QRN_LECT_VALEURS_PTE(7, 3, 1, 0, F, D, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 1);
}
