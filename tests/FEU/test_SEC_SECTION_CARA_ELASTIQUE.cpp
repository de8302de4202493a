// Cold elastic characteristics of fire sections: the closed forms of slabs
// and rectangles, perimeter sections through their stored cell mesh (an
// equal-leg angle against its principal moments by hand, a disc against
// J = pi r^4 / 2 and the shear area 6/7 A), the stored mesh read again, and
// the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_PERIMETRE.hpp"
#include "FEU/FEU_MAILLAGE_POLYGONE.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "SOLVEUR_COMPTEUR.hpp"
#include "Edition/QORERR_MOD.hpp"

using namespace SEC_SECTION_MOD;

namespace {

struct Cara {
  double A = -1, Sy = -1, Sz = -1, J = -1, Iy = -1, Iz = -1, Ip = -1, ey = -1, ez = -1, alpha = -1;
  int ier = -1;
  // Within the computation whose constants are `connues`.
  void calculer(int type, SEC_SECTION_STR& s, std::int32_t num, SEC_CONSTANTES_CONNUES& connues) {
    SEC_SECTION_CARA_ELASTIQUE(connues, type, s, num, A, Sy, Sz, J, Iy, Iz, Ip, ey, ez, alpha, ier);
  }
  // Within a computation of its own.
  void calculer(int type, SEC_SECTION_STR& s, std::int32_t num) {
    SEC_CONSTANTES_CONNUES connues;
    calculer(type, s, num, connues);
  }
};

SEC_SECTION_STR SECTION(std::int32_t type, double epaisseur, double largeur, double pas,
                        std::vector<double> perimetre = {}) {
  SEC_SECTION_STR s;
  s.TYPE_SECTION = type, s.EPAISSEUR = epaisseur, s.LARGEUR = largeur, s.PAS_MAILLAGE = pas;
  s.POINT_COORD = std::move(perimetre);
  return s;
}

// A bar of section `num`, the section read from the base as an activation
// reads it, within the computation whose constants are `connues`; in a space
// frame the principal angle given is the one the record keeps.
Cara BARRE_LUE(std::int32_t num, int type, SEC_CONSTANTES_CONNUES& connues) {
  SEC_SECTION_STR s;
  bool trouve = false;
  int e = -1;
  SEC_LECTURE_EN_BD(s, num, trouve, e);
  EXPECT_TRUE(trouve);
  Cara c;
  c.calculer(type, s, num, connues);
  EXPECT_EQ(c.ier, 0);
  if (type == 310) {
    EXPECT_EQ(s.PARAM_RESERVE, c.alpha);
  }
  return c;
}

// The program's directory is that of the runtime files (the solver program).
class CaraElastique : public qor_test_bd::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    QOR_CHN_MOD::QOR_CHN_INITIALISER(std::string(QOR_RUNTIME_DIR) + "/qor", 0, "");
  }
};

TEST_F(CaraElastique, DalleEtRectangle) {
  // A slab 0.2 thick, 1.0 wide, in a plane frame.
  SEC_SECTION_STR dalle = SECTION(SEC_DALLE, 0.2, 1.0, 0.05);
  Cara c;
  c.calculer(210, dalle, 3);
  ASSERT_EQ(c.ier, 0);
  EXPECT_DOUBLE_EQ(c.A, 0.2);
  EXPECT_DOUBLE_EQ(c.Sy, 5 * 0.2 / 6);
  EXPECT_DOUBLE_EQ(c.Iz, 0.008 / 12);
  EXPECT_EQ(c.J, 0.0);
  // Its mesh is stored and named by the record; the next call reads it.
  EXPECT_EQ(dalle.NUM_MAILLAGE, 3);
  SEC_SECTION_STR relue;
  bool trouve = false;
  int ier = -1;
  SEC_LECTURE_EN_BD(relue, 3, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(relue.NUM_MAILLAGE, 3);
  Cara d;
  d.calculer(210, relue, 3);
  EXPECT_EQ(d.ier, 0);
  EXPECT_EQ(d.A, c.A);
  // A square in a space frame: J by the first term of the series, Ip = u^4 / 6.
  const double u = 0.5, pi = std::numbers::pi;
  SEC_SECTION_STR carre = SECTION(SEC_RECTANGLE, u, u, 0.1);
  c.calculer(310, carre, 4);
  ASSERT_EQ(c.ier, 0);
  EXPECT_NEAR(c.J, std::pow(u, 4) / 3 * (1 - 192 / std::pow(pi, 5) * std::tanh(pi / 2)), 1e-15);
  EXPECT_NEAR(c.J, 0.1415 * std::pow(u, 4), 1e-4 * std::pow(u, 4));
  EXPECT_NEAR(c.Ip, std::pow(u, 4) / 6, 1e-15);
  EXPECT_DOUBLE_EQ(c.Sz, 5 * u * u / 6);
  // A rectangle 0.3 thick (z) and 0.6 wide (y): Iz = T W^3 / 12.
  SEC_SECTION_STR rect = SECTION(SEC_RECTANGLE, 0.3, 0.6, 0.1);
  c.calculer(310, rect, 5);
  EXPECT_NEAR(c.Iz, 0.3 * 0.216 / 12, 1e-15);
  EXPECT_NEAR(c.Iy, 0.6 * 0.027 / 12, 1e-15);
}

// A beam 0.6 high (EPAISSEUR) and 0.3 wide: plane frames and grids bend it
// over its height, I = b h^3 / 12 = 0.3 0.6^3 / 12 = 0.0054, and so does
// the mesh they are given: its y runs across the height, the lower face
// (exposure 3) at y = -0.3. A space frame keeps the rectangle upright (height
// along z): Iy = 0.0054, Iz = 0.6 0.3^3 / 12 = 0.00135.
TEST_F(CaraElastique, RectangleFlechiSurSaHauteur) {
  struct Cas {
    int type;
    double A, Sy, J, Iy, Iz;
    double y_bas, z_bas;  // where the lower face lies in the stored mesh
  } cas[] = {
      {210, 0.18, 0.15, 0.0, 0.0, 0.0054, -0.3, 0.0},
      {220, 0.0, 0.15, 0.3 * 0.3 * 0.3 * 0.6 / 3, 0.0054, 0.0, -0.3, 0.0},
      {310, 0.18, 0.15, -1, 0.0054, 0.00135, 0.0, -0.3},
  };
  std::int32_t num = 20;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.type);
    SEC_SECTION_STR s = SECTION(SEC_RECTANGLE, 0.6, 0.3, 0.075);
    Cara c;
    c.calculer(k.type, s, ++num);
    ASSERT_EQ(c.ier, 0);
    EXPECT_NEAR(c.A, k.A, 1e-15);
    EXPECT_NEAR(c.Sy, k.Sy, 1e-15);
    if (k.J >= 0) {
      EXPECT_NEAR(c.J, k.J, 1e-15);
    }
    EXPECT_NEAR(c.Iy, k.Iy, 1e-15);
    EXPECT_NEAR(c.Iz, k.Iz, 1e-15);
    // the stored mesh: its cell integrals and its lower face
    FEU_MAILLAGE_MOD::Maillage m;
    std::array<char, 256> message{};
    int ier = -1;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
    bool existe = false;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(*m, num, existe, ier, message);
    ASSERT_TRUE(existe);
    double Syy = 0, Szz = 0, Syz = 0;
    for (std::int32_t i = 1; i <= m->NBMAILLES; ++i) Syy += m->geom(4, i), Szz += m->geom(5, i), Syz += m->geom(6, i);
    const bool plan = k.type != 310;
    EXPECT_NEAR(Syy, plan ? 0.0054 : 0.00135, 1e-12);
    EXPECT_NEAR(Szz, plan ? 0.00135 : 0.0054, 1e-12);
    EXPECT_NEAR(Syz, 0.0, 1e-15);
    int bas = 0;
    for (std::int32_t f = 1; f <= m->NBFACETSTOTAL; ++f) {
      if (m->cote(2, f) != 3) continue;
      ++bas;
      for (int e = 1; e <= 2; ++e) {
        const std::int32_t p = m->extremite(e, f);
        const double v = k.y_bas != 0 ? m->sommet(1, p) : m->sommet(2, p);
        EXPECT_NEAR(v, k.y_bas != 0 ? k.y_bas : k.z_bas, 1e-12);
      }
    }
    EXPECT_EQ(bas, 4);  // the 0.3 width in cells of 0.075
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_DELETE(m);
  }
}

// A rectangle's mesh stored under one problem type and read under another is
// brought to the frame of the reader; four quarter turns give it back as it was.
TEST_F(CaraElastique, MaillageRelueDansLeRepereDuLecteur) {
  const SEC_SECTION_STR s = SECTION(SEC_RECTANGLE, 0.6, 0.3, 0.075);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE debout, couche;
  std::array<char, 256> message{};
  int ier = -1;
  SEC_MAILLER(s, 310, debout, ier, message);
  ASSERT_EQ(ier, 0);
  couche = debout;
  SEC_ORIENTER_MAILLAGE(s, 210, couche);
  // (y, z) -> (z, -y)
  for (std::int32_t i = 1; i <= debout.NBMAILLES; ++i) {
    EXPECT_EQ(couche.point(1, i), debout.point(2, i));
    EXPECT_EQ(couche.point(2, i), -debout.point(1, i));
    EXPECT_EQ(couche.geom(4, i), debout.geom(5, i));
  }
  SEC_ORIENTER_MAILLAGE(s, 210, couche);  // already in the plane frame: unchanged
  EXPECT_EQ(couche.point(1, 1), debout.point(2, 1));
  SEC_ORIENTER_MAILLAGE(s, 310, couche);
  EXPECT_EQ(couche.POINT_COORD, debout.POINT_COORD);
  EXPECT_EQ(couche.PTCOORD, debout.PTCOORD);
  EXPECT_EQ(couche.GEOMPROP, debout.GEOMPROP);
  // the turned mesh is still fit for the heat diffusion (its facet chains
  // keep their sense)
  couche = debout;
  SEC_ORIENTER_MAILLAGE(s, 210, couche);
  FEU_MAILLAGE_MOD::LOC_MAILLAGE_CHECKOKFORDIFFUSION(couche, ier);
  EXPECT_EQ(ier, 0);
}

// The sizes along the bar's y and z that the fibre distances take: a slab's
// thickness always along y; a rectangle's height along y in plane frames and
// grids, along z in space frames.
TEST(TaillesRepere, SelonLeGenreEtLeType) {
  struct Cas {
    std::int32_t genre;
    int type;
    double ty, tz;
  } cas[] = {
      {SEC_DALLE, 210, 0.2, 1.0},     {SEC_DALLE, 310, 0.2, 1.0},     {SEC_RECTANGLE, 210, 0.6, 0.3},
      {SEC_RECTANGLE, 220, 0.6, 0.3}, {SEC_RECTANGLE, 310, 0.3, 0.6},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.genre << " " << c.type);
    const SEC_SECTION_STR s = SECTION(c.genre, c.genre == SEC_DALLE ? 0.2 : 0.6, c.genre == SEC_DALLE ? 1.0 : 0.3, 0.1);
    double ty = -1, tz = -1;
    SEC_TAILLES_REPERE(s, c.type, ty, tz);
    EXPECT_EQ(ty, c.ty);
    EXPECT_EQ(tz, c.tz);
  }
}

TEST_F(CaraElastique, Refus) {
  // A stored mesh that is not there: status 10, outputs 0.
  SEC_SECTION_STR s = SECTION(SEC_RECTANGLE, 0.3, 0.6, 0.1);
  s.NUM_MAILLAGE = 99;
  Cara c;
  c.calculer(310, s, 6);
  EXPECT_EQ(c.ier, 10);
  EXPECT_EQ(c.A, 0.0);
  EXPECT_EQ(c.J, 0.0);
  // A section kind no generator meshes.
  SEC_SECTION_STR t = SECTION(SEC_POLYGONE, 0.3, 0.6, 0.1);
  c.calculer(310, t, 7);
  EXPECT_EQ(c.ier, 9);
  EXPECT_EQ(c.Iz, 0.0);
}

TEST_F(CaraElastique, PerimetreCorniereEtDisque) {
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  // Equal-leg angle 0.4 x 0.4, legs 0.1 thick: A = 0.07, centroid on y = z
  // at (0.04 0.2 + 0.03 0.05) / 0.07; by symmetry Kyy = Kzz and the
  // principal axes are at 45 degrees, the moments Kyy -/+ Kyz.
  const std::vector<double> corniere = {0, 0, 1, 0.4, 0, 1, 0.4, 0.1, 1, 0.1, 0.1, 1, 0.1, 0.4, 1, 0, 0.4, 1};
  const double A = 0.07, g = (0.04 * 0.2 + 0.03 * 0.05) / A;
  // Rectangles [0,0.4]x[0,0.1] and [0,0.1]x[0.1,0.4], about the centroid.
  const double Kyy = 0.1 * 0.064 / 12 + 0.04 * std::pow(0.2 - g, 2) + 0.3 * 0.001 / 12 + 0.03 * std::pow(0.05 - g, 2);
  const double Kyz = 0.04 * (0.2 - g) * (0.05 - g) + 0.03 * (0.05 - g) * (0.25 - g);
  SEC_SECTION_STR s = SECTION(SEC_PERIMETRE, 0, 0, 0.025, corniere);
  Cara c;
  c.calculer(310, s, 8);
  ASSERT_EQ(c.ier, 0);
  EXPECT_NEAR(c.A, A, 1e-12);
  EXPECT_NEAR(std::abs(c.alpha), std::numbers::pi / 4, 1e-9);
  EXPECT_DOUBLE_EQ(s.PARAM_RESERVE, c.alpha);
  EXPECT_NEAR(std::max(c.Iy, c.Iz), Kyy + std::abs(Kyz), 1e-12);
  EXPECT_NEAR(std::min(c.Iy, c.Iz), Kyy - std::abs(Kyz), 1e-12);
  // The shear centre of a thin angle lies at the meeting of its legs'
  // middle lines, (0.05, 0.05), on the principal axis through the corner
  // (legs a quarter as thick as long: within a tenth of that distance).
  const double e = std::hypot(g - 0.05, g - 0.05);
  EXPECT_NEAR(std::hypot(c.ey, c.ez), e, 0.1 * e);
  EXPECT_LT(std::min(std::abs(c.ey), std::abs(c.ez)), 0.01 * e);
  // A disc of radius 0.3 (a 40-gon, its sides longer than the step):
  // J = pi r^4 / 2 and the shear area 6/7 A of the disc, within what the
  // polygon (0.4 % less area) and the cells leave.
  std::vector<double> disque;
  const double r = 0.3;
  for (int k = 0; k < 40; ++k) {
    const double t = 2 * std::numbers::pi * k / 40;
    disque.insert(disque.end(), {r * std::cos(t) + 1.0, r * std::sin(t), 1});
  }
  SEC_SECTION_STR d = SECTION(SEC_PERIMETRE, 0, 0, 0.04, disque);
  c.calculer(310, d, 9);
  ASSERT_EQ(c.ier, 0);
  const double Ad = std::numbers::pi * r * r;
  EXPECT_NEAR(c.A, 20 * r * r * std::sin(2 * std::numbers::pi / 40), 1e-8 * Ad);  // qvoronoi digits
  EXPECT_NEAR(c.J, Ad * r * r / 2, 0.03 * Ad * r * r / 2);
  EXPECT_NEAR(c.Sy, 6.0 / 7 * Ad, 0.02 * Ad);
  EXPECT_NEAR(c.Sz, 6.0 / 7 * Ad, 0.02 * Ad);
  EXPECT_NEAR(c.ey, 0, 0.01 * r);
  EXPECT_NEAR(c.ez, 0, 0.01 * r);
  EXPECT_NEAR(c.Ip, Ad * r * r / 2, 0.01 * Ad * r * r / 2);
  // In a plane frame only A, Sy and Iz are taken.
  SEC_SECTION_STR d2 = SECTION(SEC_PERIMETRE, 0, 0, 0.04, disque);
  Cara p;
  p.calculer(210, d2, 10);
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.A, c.A, 1e-12);
  EXPECT_EQ(p.J, 0.0);
}

// The bars of one perimeter section share its constants within a
// computation: ten bars reading the section start the solver program once (a
// stand-in beside a program directory of the test's own counts its starts,
// then runs the real one); a section redefined, or another computation, has
// them computed anew.
TEST_F(CaraElastique, LesBarresDUneSectionPartagentSesConstantes) {
  essai_feu::SolveurCompteur compteur(std::filesystem::current_path() / "programme_compteur");
  const auto lancements = [&] { return compteur.total(); };
  QOR_CHN_MOD::QOR_CHN_INITIALISER((compteur.rep / "qor").string(), 0, "");
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  SEC_CONSTANTES_CONNUES connues;
  const auto rectangle = [](double b, double h) {
    return std::vector<double>{0, 0, 1, b, 0, 1, b, h, 1, 0, h, 1};
  };
  int ier = -1;
  SEC_ECRIRE_EN_BD(SECTION(SEC_PERIMETRE, 0, 0, 0.05, rectangle(0.3, 0.6)), 11, ier);
  ASSERT_EQ(ier, 0);
  const auto barre = [&](int type) { return BARRE_LUE(11, type, connues); };
  const Cara premiere = barre(310);
  for (int b = 2; b <= 10; ++b) {
    const Cara c = barre(310);
    EXPECT_EQ(c.J, premiere.J);
    EXPECT_EQ(c.Sy, premiere.Sy);
    EXPECT_EQ(c.Ip, premiere.Ip);
  }
  EXPECT_EQ(barre(210).Sy, premiere.Sy);  // a plane frame's bar too
  EXPECT_EQ(lancements(), 1);
  EXPECT_NEAR(premiere.A, 0.18, 1e-9);
  // Redefined (its mesh forgotten, as the command does): computed again.
  SEC_ECRIRE_EN_BD(SECTION(SEC_PERIMETRE, 0, 0, 0.05, rectangle(0.3, 0.4)), 11, ier);
  const Cara autre = barre(310);
  EXPECT_NEAR(autre.A, 0.12, 1e-9);
  EXPECT_LT(autre.J, premiere.J);
  barre(310);
  EXPECT_EQ(lancements(), 2);
  connues = {};
  EXPECT_EQ(barre(310).J, autre.J);
  EXPECT_EQ(lancements(), 3);
  QOR_CHN_MOD::QOR_CHN_INITIALISER(std::string(QOR_RUNTIME_DIR) + "/qor", 0, "");
}

// While the base is unchanged, the bars of a section take the
// characteristics the computation had for it without reading its mesh
// again (one read for a hundred bars), bit for bit what a computation of
// its own gives; its principal angle kept in the record as a read would.
// Once the base changes the next bar reads the mesh again: the same values
// while the mesh is the same, the new mesh's once it is replaced (a 0.3 x 0.4
// rectangle under the number of the 0.3 x 0.6 one: A from 0.18 to 0.12).
TEST_F(CaraElastique, LesBarresNeRelisentPasLeMaillageTantQueLaBaseEstLaMeme) {
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  const auto rectangle = [](double b, double h) {
    return std::vector<double>{0, 0, 1, b, 0, 1, b, h, 1, 0, h, 1};
  };
  int ier = -1;
  SEC_ECRIRE_EN_BD(SECTION(SEC_PERIMETRE, 0, 0, 0.05, rectangle(0.3, 0.6)), 11, ier);
  ASSERT_EQ(ier, 0);
  SEC_CONSTANTES_CONNUES connues;
  const auto barre = [&](int type, SEC_CONSTANTES_CONNUES& k) {
    const Cara c = BARRE_LUE(11, type, k);
    return std::array<double, 10>{c.A, c.Sy, c.Sz, c.J, c.Iy, c.Iz, c.Ip, c.ey, c.ez, c.alpha};
  };
  const auto premiere = barre(310, connues);
  for (int b = 2; b <= 100; ++b) ASSERT_EQ(barre(310, connues), premiere) << b;
  EXPECT_EQ(connues.lectures, 1);
  SEC_CONSTANTES_CONNUES seule;
  EXPECT_EQ(barre(310, seule), premiere);
  EXPECT_EQ(seule.lectures, 1);
  // Another problem type is another read.
  const auto plane = barre(210, connues);
  EXPECT_EQ(connues.lectures, 2);
  EXPECT_EQ(plane[0], premiere[0]);
  // The base changed elsewhere: read again, the same values.
  SEC_ECRIRE_EN_BD(SECTION(SEC_DALLE, 0.2, 1.0, 0.05), 12, ier);
  EXPECT_EQ(barre(310, connues), premiere);
  EXPECT_EQ(connues.lectures, 3);
  EXPECT_EQ(barre(310, connues), premiere);
  EXPECT_EQ(connues.lectures, 3);
  // The mesh replaced under the section's number, its record unchanged.
  FEU_MAILLAGE_MOD::Maillage m;
  std::array<char, 256> message;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_PERIMETRE3D(*m, rectangle(0.3, 0.4), 0.05, ier, message);
  ASSERT_EQ(ier, 0);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_ECRIRE_EN_BD(*m, 11, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(barre(310, connues)[0], 0.12, 1e-9);
  EXPECT_EQ(connues.lectures, 4);
}

// Two perimeter sections computed interleaved, within one computation or
// within two, give each the constants it has alone; each computation solves
// a section once, whatever it computed in between, and another computation's
// constants are not its own. Areas by hand: 0.3 x 0.6 = 0.18 m2 and
// 0.4 x 0.4 = 0.16 m2; the square's two bending constants are equal.
TEST_F(CaraElastique, SectionsEntrelaceesCommeSeules) {
  essai_feu::SolveurCompteur compteur(std::filesystem::current_path() / "programme_compteur");
  const auto lancements = [&] { return compteur.total(); };
  QOR_CHN_MOD::QOR_CHN_INITIALISER((compteur.rep / "qor").string(), 0, "");
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  int ier = -1;
  SEC_ECRIRE_EN_BD(SECTION(SEC_PERIMETRE, 0, 0, 0.05, {0, 0, 1, 0.3, 0, 1, 0.3, 0.6, 1, 0, 0.6, 1}), 11, ier);
  ASSERT_EQ(ier, 0);
  SEC_ECRIRE_EN_BD(SECTION(SEC_PERIMETRE, 0, 0, 0.05, {0, 0, 1, 0.4, 0, 1, 0.4, 0.4, 1, 0, 0.4, 1}), 12, ier);
  ASSERT_EQ(ier, 0);
  const auto barre = [&](std::int32_t num, SEC_CONSTANTES_CONNUES& connues) {
    const Cara c = BARRE_LUE(num, 310, connues);
    return std::array<double, 8>{c.A, c.Sy, c.Sz, c.J, c.Iy, c.Iz, c.Ip, c.alpha};
  };
  SEC_CONSTANTES_CONNUES seule11, seule12;
  const auto a11 = barre(11, seule11), a12 = barre(12, seule12);
  EXPECT_EQ(lancements(), 2);
  EXPECT_NEAR(a11[0], 0.18, 1e-9);
  EXPECT_NEAR(a12[0], 0.16, 1e-9);
  EXPECT_NEAR(a12[4], a12[5], 1e-6 * a12[5]);
  SEC_CONSTANTES_CONNUES une;
  for (int tour = 1; tour <= 2; ++tour) {
    SCOPED_TRACE(tour);
    EXPECT_EQ(barre(11, une), a11);
    EXPECT_EQ(barre(12, une), a12);
  }
  EXPECT_EQ(lancements(), 4);
  SEC_CONSTANTES_CONNUES premiere, seconde;
  EXPECT_EQ(barre(11, premiere), a11);
  EXPECT_EQ(barre(12, seconde), a12);
  EXPECT_EQ(barre(11, seconde), a11);
  EXPECT_EQ(barre(12, premiere), a12);
  EXPECT_EQ(lancements(), 8);
  EXPECT_EQ(barre(11, premiere), a11);
  EXPECT_EQ(barre(12, seconde), a12);
  EXPECT_EQ(lancements(), 8);
  QOR_CHN_MOD::QOR_CHN_INITIALISER(std::string(QOR_RUNTIME_DIR) + "/qor", 0, "");
}

// No solver program beside the program: status 9 and one error (message
// 2260, which names the program and where it was looked for), no constants.
TEST_F(CaraElastique, SolveurAbsent) {
  QOR_CHN_MOD::QOR_CHN_INITIALISER("/nulle/part/qor", 0, "");
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  SEC_SECTION_STR s = SECTION(SEC_PERIMETRE, 0, 0, 0.05, {0, 0, 1, 0.3, 0, 1, 0.3, 0.3, 1, 0, 0.3, 1});
  const int erreurs = QORERR_MOD::QORERR_NB_ERREURS();
  Cara c;
  c.calculer(310, s, 12);
  EXPECT_EQ(c.ier, 9);
  EXPECT_EQ(c.A, 0.0);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), erreurs + 1);
  std::string lignes;
  int severite = 0;
  ASSERT_TRUE(QORERR_MOD::QORERR_TEXTE(2260, 12, 1, "/nulle/part/ressources/mumpssolver/bin/mumpssolver", lignes,
                                       severite));
  EXPECT_NE(lignes.find("section feu :        12, programme de resolution mumpssolver introuvable, cherche : "
                        "/nulle/part/ressources/mumpssolver/bin/mumpssolver"),
            std::string::npos)
      << lignes;
  EXPECT_EQ(severite, QORERR_MOD::SEV_ERREUR);
  QOR_CHN_MOD::QOR_CHN_INITIALISER(std::string(QOR_RUNTIME_DIR) + "/qor", 0, "");
}

}  // namespace
