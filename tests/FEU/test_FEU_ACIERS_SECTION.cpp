// The rebars and tendons of a fire section: rebars placed from their layout: positions from face
// code and cover worked by hand on a 0.5 x 0.3 rectangle, properties from the
// steel types written in the base, temperatures from a two-band field, and
// the refusals of excessive covers, bars wider than their cover and steels
// without strength; tendons given their cable's units and device's area,
// modulus, strength and initial strain.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "ESSAI_FEU.hpp"
#include "FEU/FEU_CARA_SECANTE_ACIERS.hpp"
#include "FEU/FEU_CARA_SECANTE_LOIS.hpp"
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"

namespace {

using namespace essai_feu;
using namespace FEU_CARA_SECANTE_MOD;
using namespace QOR_MOTS_CLES;

constexpr double B = 0.5, H = 0.3;

ARM_ARMATURE_MOD::ARM_STR LIT(const std::vector<ARM_ARMATURE_MOD::TYP_PARAM>& entrees) {
  ARM_ARMATURE_MOD::ARM_STR a;
  for (const auto& e : entrees) {
    bool ok = false;
    ARM_ARMATURE_MOD::ARM_AJOUTER_1_TYP_ACIER(a, e, ok);
    EXPECT_TRUE(ok);
  }
  return a;
}

ARM_ARMATURE_MOD::TYP_PARAM ENTREE(std::int32_t acier, double q, std::int32_t face, double u,
                                   std::array<double, 2> p = {}) {
  return {acier, q, face, u, p};
}

struct CasPosition {
  int type;
  std::int32_t genre;  // kind of section
  std::int32_t face;
  double u;
  std::array<double, 2> p;  // coordinates given with a negative cover
  double y, z;              // expected position
};

constexpr std::int32_t RECT = SEC_SECTION_MOD::SEC_RECTANGLE, DALLE = SEC_SECTION_MOD::SEC_DALLE;

TEST(PositionArmatures, FacesEtEnrobagesDansLesDeuxTypes) {
  // Height B = 0.5, width H = 0.3, cover 0.05: the lower faces (WY,
  // INFERIEURE) at -(0.25 - 0.05) = -0.20 across the height, the upper ones
  // (VY, CUMULER) at +0.20, the sides (WZ, VZ) at -/+(0.15 - 0.05) = 0.10
  // across the width.
  const CasPosition cas[] = {
      // Space frame, rectangle: the height along z, the width along y.
      {310, RECT, MOT_WY, 0.05, {}, 0.0, -0.20},
      {310, RECT, MOT_VY, 0.05, {}, 0.0, 0.20},
      {310, RECT, MOT_VZ, 0.05, {}, 0.10, 0.0},
      {310, RECT, MOT_WZ, 0.05, {}, -0.10, 0.0},
      {310, RECT, MOT_CUMULER, 0.05, {}, 0.0, 0.20},
      {310, RECT, MOT_INFERIEURE, 0.05, {}, 0.0, -0.20},
      {310, RECT, 999, 0.05, {}, 0.0, 0.0},
      // Space frame, slab: its thickness along y, as its mesh has it.
      {310, DALLE, MOT_INFERIEURE, 0.05, {}, -0.20, 0.0},
      {310, DALLE, MOT_CUMULER, 0.05, {}, 0.20, 0.0},
      {310, DALLE, MOT_VZ, 0.05, {}, 0.0, 0.10},
      // Grid and plane frame: the height along y, whatever the kind.
      {220, RECT, MOT_WY, 0.05, {}, -0.20, 0.0},
      {210, RECT, MOT_WY, 0.05, {}, -0.20, 0.0},
      {210, RECT, MOT_VY, 0.05, {}, 0.20, 0.0},
      {210, RECT, MOT_VZ, 0.05, {}, 0.0, 0.10},
      {210, RECT, MOT_WZ, 0.05, {}, 0.0, -0.10},
      {210, DALLE, MOT_CUMULER, 0.05, {}, 0.20, 0.0},
      {210, DALLE, MOT_INFERIEURE, 0.05, {}, -0.20, 0.0},
      // A negative cover: its own coordinates, never compared with B.
      {310, RECT, MOT_WY, -1.0, {0.3, -0.7}, 0.3, -0.7},
      {210, RECT, MOT_VZ, -2.0, {-0.1, 0.05}, -0.1, 0.05},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type << " kind " << c.genre << " face " << c.face << " u " << c.u);
    const auto a = LIT({ENTREE(1, 2, c.face, c.u, c.p)});
    std::array<double, 2> pas{9, 9};
    int ier = -1;
    LOC_POSITION_ARMATURES(c.type, c.genre, B, H, a, 1, pas, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(pas[0], c.y, 1e-12);
    EXPECT_NEAR(pas[1], c.z, 1e-12);
  }
}

// A cover of the whole depth across its face puts the bars on the opposite
// face, outside the concrete: refused as one beyond it, across the height
// (B) and across the width (H).
TEST(PositionArmatures, EnrobageDeToutLEpaisseurRefuse) {
  for (const auto& [face, u] : {std::pair{MOT_WY, B}, {MOT_VY, B}, {MOT_WZ, H}, {MOT_VZ, H + 0.5}}) {
    SCOPED_TRACE(testing::Message() << "face " << face << " u " << u);
    const auto a = LIT({ENTREE(4, 2, face, u)});
    std::vector<double> pas(2, 9.0);
    int ier = -1;
    testing::internal::CaptureStdout();
    LOC_POSITION_ARMATURES(310, RECT, B, H, a, 1, pas, ier);
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ier, PA_ENROBAGE);
    EXPECT_NE(sortie.find("enrobage de l armature " + std::string(9, ' ') + "4 excessif"), std::string::npos) << sortie;
  }
  // Just inside the depth: placed, at 1 mm of the opposite face.
  const auto a = LIT({ENTREE(4, 2, MOT_WZ, H - 0.001)});
  std::vector<double> pas(2, 9.0);
  int ier = -1;
  LOC_POSITION_ARMATURES(310, RECT, B, H, a, 1, pas, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(pas[0], H / 2 - 0.001, 1e-12);
}

TEST(PositionArmatures, EnrobageAuDelaDeBArreteALEntree) {
  const auto a = LIT({ENTREE(1, 2, MOT_WY, 0.05), ENTREE(7, 2, MOT_VY, B + 1e-9), ENTREE(1, 2, MOT_WY, 0.05)});
  std::vector<double> pas(6, 9.0);
  int ier = -1;
  testing::internal::CaptureStdout();
  LOC_POSITION_ARMATURES(310, RECT, B, H, a, 3, pas, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, PA_ENROBAGE);
  EXPECT_NE(sortie.find("enrobage de l armature " + std::string(9, ' ') + "7 excessif / hauteur de section"),
            std::string::npos)
      << sortie;
  EXPECT_NEAR(pas[1], -0.20, 1e-12);
  EXPECT_EQ(pas[4], 9.0);  // the third entry is not placed
  EXPECT_EQ(pas[5], 9.0);
  // No entry: nothing done.
  LOC_POSITION_ARMATURES(310, RECT, B, H, a, 0, pas, ier);
  EXPECT_EQ(ier, 0);
}

class ParamArmatures : public Feu {
 protected:
  void SetUp() override {
    Feu::SetUp();
    int ier = -1;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE(m_, ier, message_);
    ASSERT_EQ(ier, 0);
    // Cells 0.0625 x 0.075: a row boundary at z = 0 exactly.
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_POUTRE3D(*m_, H, B, 0.0625, ier, message_);
    ASSERT_EQ(ier, 0);
    // The upper half (z > 0) at 600 degrees, the lower at 100.
    for (std::int32_t k = 1; k <= m_->NBMAILLES; ++k) t_.push_back(m_->point(2, k) > 0 ? 600.0 : 100.0);
    ancien_ = PRS_MOD::PRS_LST_NUM_EXT_BAR;
    PRS_MOD::PRS_LST_NUM_EXT_BAR = {101, 102};
  }
  void TearDown() override {
    PRS_MOD::PRS_LST_NUM_EXT_BAR = ancien_;
    Feu::TearDown();
  }
  static void acier(std::int32_t n, double d, double A, double E, double fyk, std::int32_t classe,
                    std::int32_t laminage) {
    ACIER_MOD::ACIER_STR a;
    ACIER_MOD::ACIER_FIXER_PARAM(a, {&d, &A, &E, &fyk, &classe, &laminage});
    int ier = -1;
    ACIER_MOD::ACIER_ECRIRE_EN_BD(a, n, ier);
    ASSERT_EQ(ier, 0);
  }
  struct Resultat {
    int ier = -1;
    std::string sortie;
    std::vector<double> pas, as, eps0, fy, temp, es;
    std::vector<std::int32_t> classes, toron, laminage;
  };
  Resultat placer(int type, const ARM_ARMATURE_MOD::ARM_STR& a) {
    const std::int32_t n = a.NB_TYPE;
    Resultat r;
    r.pas.assign(std::size_t(2 * n), 0.0);
    int ier = -1;
    // the mesh's sizes: height (along z in a space frame) H, width B
    LOC_POSITION_ARMATURES(type, RECT, H, B, a, n, r.pas, ier);
    EXPECT_EQ(ier, 0);
    for (auto* v : {&r.as, &r.eps0, &r.fy, &r.temp, &r.es}) v->assign(std::size_t(n), -1.0);
    for (auto* v : {&r.classes, &r.toron, &r.laminage}) v->assign(std::size_t(n), -1);
    testing::internal::CaptureStdout();
    LOC_PARAM_ARMATURES(2, *m_, t_, a, r.classes, n, r.pas, r.as, r.eps0, r.fy, r.temp, r.toron, r.laminage, r.es,
                        r.ier);
    r.sortie = testing::internal::GetCapturedStdout();
    return r;
  }
  FEU_MAILLAGE_MOD::Maillage m_;
  std::vector<double> t_;
  std::array<char, 256> message_{};
  std::vector<std::int32_t> ancien_;
};

TEST_F(ParamArmatures, ProprietesEtTemperaturesDesEntrees) {
  acier(1, 0.016, 2.01e-4, 200000, 500, ACIER_MOD::CLASSE_X, ACIER_MOD::LAMINE_CHAUD);
  acier(2, 0.010, 0.785e-4, 0, 400, ACIER_MOD::CLASSE_N, ACIER_MOD::ECROUI_FROID);  // E = 0 accepted
  // 4 HA16 near the lower face, 3 HA10 near the upper face, 2 HA10 at a
  // cover of 0 on the side face (no diameter check).
  const auto a = LIT({ENTREE(1, 4, MOT_WY, 0.05), ENTREE(2, 3, MOT_VY, 0.05), ENTREE(2, 2, MOT_VZ, 0.0)});
  const auto r = placer(310, a);
  ASSERT_EQ(r.ier, 0) << r.sortie;
  EXPECT_EQ(r.as, (std::vector<double>{4 * 2.01e-4, 3 * 0.785e-4, 2 * 0.785e-4}));
  EXPECT_EQ(r.es, (std::vector<double>{200000, 0, 0}));
  EXPECT_EQ(r.fy, (std::vector<double>{500, 400, 400}));
  EXPECT_EQ(r.classes, (std::vector<std::int32_t>{13, 108, 108}));
  EXPECT_EQ(r.laminage, (std::vector<std::int32_t>{621, 622, 622}));
  EXPECT_EQ(r.toron, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(r.eps0, (std::vector<double>{0, 0, 0}));
  // (0, -0.10) lies in the cold band, (0, 0.10) in the hot one; (0.25, 0),
  // on the side face at mid-height, reaches both.
  EXPECT_EQ(r.pas, (std::vector<double>{0, 0.05 - 0.15, 0, 0.15 - 0.05, 0.25, 0}));
  EXPECT_EQ(r.temp, (std::vector<double>{100, 600, 600}));
}

struct CasRefus {
  const char* nom;
  double d, E, fyk, u;
  std::int32_t acier;  // steel of the second entry (9: not defined)
  int ier;
  std::string texte;
};

TEST_F(ParamArmatures, RefusParEntree) {
  const std::string b9(9, ' '), b7(7, ' ');
  const CasRefus cas[] = {
      {"acier absent", 0.01, 200000, 500, 0.05, 9, PA_ACIER_ABSENT,
       "barre :" + b7 + "102 acier :" + b9 + "9 non defini"},
      {"module negatif", 0.01, -1, 500, 0.05, 3, PA_RESISTANCE,
       "acier :" + b9 + "3 resistance fyk non definie ou nulle pour calcul feu"},
      {"fyk nulle", 0.01, 200000, 0, 0.05, 3, PA_RESISTANCE, "resistance fyk non definie"},
      {"diametre", 0.01, 200000, 500, 0.004, 3, PA_DIAMETRE,
       "diametre acier " + b9 + "3 excessif par rapport à l enrobage"},
  };
  acier(1, 0.016, 2.01e-4, 200000, 500, ACIER_MOD::CLASSE_N, ACIER_MOD::LAMINE_CHAUD);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    acier(3, c.d, 1e-4, c.E, c.fyk, ACIER_MOD::CLASSE_N, ACIER_MOD::LAMINE_CHAUD);
    const auto a = LIT({ENTREE(1, 1, MOT_WY, 0.05), ENTREE(c.acier, 1, MOT_VY, c.u), ENTREE(1, 1, MOT_VY, 0.05)});
    const auto r = placer(310, a);
    EXPECT_EQ(r.ier, c.ier);
    EXPECT_NE(r.sortie.find(c.texte), std::string::npos) << r.sortie;
    EXPECT_EQ(r.as[0], 2.01e-4);  // the entry before keeps its values
    EXPECT_EQ(r.as[1], -1.0);
    EXPECT_EQ(r.as[2], -1.0);
  }
}

// A bar placed outside the mesh (y +/-0.25, z +/-0.15) reaches no cell: a
// numbered message, never an infinite temperature.
TEST_F(ParamArmatures, AcierHorsDuMaillage) {
  acier(1, 0.016, 2.01e-4, 200000, 500, ACIER_MOD::CLASSE_N, ACIER_MOD::LAMINE_CHAUD);
  acier(4, 0.020, 3.14e-4, 200000, 500, ACIER_MOD::CLASSE_N, ACIER_MOD::LAMINE_CHAUD);
  struct Cas {
    std::array<double, 2> p;
    int ier;
  } cas[] = {
      {{0.0, 0.25}, PA_ENROBAGE},   // above the upper face
      {{0.40, 0.0}, PA_ENROBAGE},   // beyond a side
      {{0.0, 0.155}, 0},            // its disc (radius 0.01) still reaches the upper cells
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.p[0] << " " << c.p[1]);
    const auto a = LIT({ENTREE(1, 1, MOT_WY, 0.05), ENTREE(4, 1, MOT_VY, -1.0, c.p)});
    const auto r = placer(310, a);
    EXPECT_EQ(r.ier, c.ier) << r.sortie;
    if (c.ier != 0) {
      EXPECT_NE(r.sortie.find("armature " + std::string(9, ' ') + "4 hors du maillage de la section"),
                std::string::npos)
          << r.sortie;
    } else {
      EXPECT_EQ(r.temp[1], 600.0);
    }
    EXPECT_EQ(r.temp[0], 100.0);
  }
}

class ParamCables : public ParamArmatures {
 protected:
  static void dispositif(std::int32_t n, double Ap, double sigma, double Ep, double fpk) {
    PRC_MOD::PRC_DISPOSITIF d;
    PRC_MOD::PRC_FIXER_NUM_DISPO_PREC(d, n);
    PRC_MOD::PRC_ECRIRE_CARA(d, {.section = &Ap, .sigma_tension = &sigma, .module_ep = &Ep, .fprg = &fpk});
    int ier = -1;
    PRC_MOD::PRC_ECRIRE_EN_BD(d, ier);
    ASSERT_EQ(ier, 0);
  }
  static void cable(std::int32_t n, std::int32_t dispo, std::int32_t m) {
    CBL_MOD::CBL_CABLE c;
    CBL_MOD::CBL_FIXER_NUM_CABLE(c, n);
    CBL_MOD::CBL_FIXER_CARA(c, nullptr, &dispo, &m, nullptr, nullptr, nullptr, nullptr);
    int ier = -1;
    CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
    ASSERT_EQ(ier, 0);
  }
  struct Tendons {
    int ier = -1;
    std::string sortie;
    std::vector<std::int32_t> icab, toron, laminage;
    std::vector<double> rayon, ap, eps0, fp, temp, ep;
  };
  Tendons tendons(std::vector<std::int32_t> icab, const std::vector<double>& pap) {
    const auto n = std::int32_t(icab.size());
    Tendons t;
    t.icab = std::move(icab);
    for (auto* v : {&t.rayon, &t.ap, &t.eps0, &t.fp, &t.temp, &t.ep}) v->assign(std::size_t(n), -1.0);
    for (auto* v : {&t.toron, &t.laminage}) v->assign(std::size_t(n), -1);
    testing::internal::CaptureStdout();
    LOC_PARAM_PREC(2, *m_, t_, t.icab, t.rayon, n, pap, t.ap, t.eps0, t.fp, t.temp, t.toron, t.laminage, t.ep,
                   t.ier);
    t.sortie = testing::internal::GetCapturedStdout();
    return t;
  }
};

TEST_F(ParamCables, ProprietesDesTendons) {
  dispositif(1, 1e-4, 1400, 195000, 1860);
  dispositif(2, -1, 1000, 195000, 1860);  // a negative area: no disc
  cable(5, 1, 3);
  cable(6, 1, -2);  // tensioned one after another: still 2 units
  cable(7, 9, 1);   // device 9 not defined: skipped
  cable(8, 2, 1);
  const auto t = tendons({5, 6, 0, 7, 8}, {0, 0.10, 0, -0.10, 0, 0, 0, 0, 0, 0.10});
  ASSERT_EQ(t.ier, 0) << t.sortie;
  EXPECT_EQ(t.icab, (std::vector<std::int32_t>{5, 6, 0, 7, 8}));
  // Disc of area Ap: diameter sqrt(4 Ap) = 0.02.
  const std::vector<double> rayon{0.01, 0.01, -1, -1, 0};
  for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(t.rayon[k], rayon[k], 1e-15) << k;
  EXPECT_EQ(t.ap, (std::vector<double>{3 * 1e-4, 2 * 1e-4, -1, -1, -1}));
  EXPECT_EQ(t.ep, (std::vector<double>{195000, 195000, -1, -1, 195000}));
  EXPECT_EQ(t.fp, (std::vector<double>{1860, 1860, -1, -1, 1860}));
  EXPECT_EQ(t.eps0, (std::vector<double>{1400.0 / 195000, 1400.0 / 195000, -1, -1, 1000.0 / 195000}));
  EXPECT_EQ(t.toron, (std::vector<std::int32_t>{1, 1, -1, -1, 1}));
  EXPECT_EQ(t.laminage, (std::vector<std::int32_t>{622, 622, -1, -1, 622}));
  EXPECT_EQ(t.temp[0], 600.0);
  EXPECT_EQ(t.temp[1], 100.0);
  EXPECT_EQ(t.temp[4], 600.0);
}

TEST_F(ParamCables, RefusDesTendons) {
  dispositif(1, 1e-4, 1400, 195000, 1860);
  dispositif(3, 1e-4, 1400, 0, 1860);
  dispositif(4, 1e-4, 1400, 195000, 0);
  cable(5, 1, 3);
  cable(10, 3, 1);
  cable(11, 4, 1);
  const std::string b9(9, ' '), b8(8, ' '), b7(7, ' ');
  struct Cas {
    std::int32_t cable;
    int ier;
    std::string texte;
  } cas[] = {
      {9, PA_ACIER_ABSENT, "barre :" + b7 + "102 precontrainte :" + b9 + "9 non defini"},
      {10, PA_RESISTANCE, "precontrainte :" + b8 + "10 resistance fpk ou fprg non definie ou nulle pour calcul feu"},
      {11, PA_RESISTANCE, "precontrainte :" + b8 + "11 resistance fpk ou fprg non definie"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cable);
    const auto t = tendons({5, c.cable, 5}, std::vector<double>(6, 0.0));
    EXPECT_EQ(t.ier, c.ier);
    EXPECT_NE(t.sortie.find(c.texte), std::string::npos) << t.sortie;
    EXPECT_EQ(t.ap[0], 3 * 1e-4);  // the tendon before keeps its values
    EXPECT_EQ(t.ap[2], -1.0);  // the one after is not reached
  }
  // A tendon passing outside the section: the positioning message.
  const auto t = tendons({5, 5}, {0.0, 0.10, 0.0, -0.40});
  EXPECT_EQ(t.ier, PA_RESISTANCE);
  EXPECT_NE(t.sortie.find("positionnement du cable :" + b9 + "5"), std::string::npos) << t.sortie;
  EXPECT_EQ(t.temp[0], 600.0);
}

}  // namespace
