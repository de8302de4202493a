// The fire listings of the results command, on hot results stored in the
// test through the record "*i": the hot characteristics of plane, grid and
// space bars with their values worked by hand, the bars asked twice or
// missing and their VTK line set read back by VTK's reader; the rebars,
// tendons and cells of a bar with their order, threshold and extremes (from
// the first cell, never an extrapolated face value), their point sets placed
// in the plane through the bar's middle and the parallel index; the section
// temperatures at durations whose fields are known in closed form, and a
// failed computation that lists nothing stale.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../Resu/LIRE_VTK.hpp"
#include "../Resu_Liste/EnregistrementEssai.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "FEU/FEU_INSTALLER_MOD.hpp"
#include "Resu_Liste/QOR_RESU_COMMANDES.hpp"
#include "ESSAI_FEU.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_RESU_LISTE_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"

namespace {

using namespace essai_feu;
using namespace FEU_MAJ_CARA_SECANTE_MOD;
using namespace FEU_RESU_LISTE_MOD;
using lire_vtk::LIRE;
using lire_vtk::TABLEAU;
using lire_vtk::TOUS;
using lire_vtk::UN;
namespace fs = std::filesystem;

const std::string ENTETE_CAS = "--- RESULTATS CHARGE INCENDIE :        3 ---";

// The pieces of a line layout: n blanks; a number's text right-aligned in a
// field of 10.
std::string X(int n) { return std::string(std::size_t(n), ' '); }
std::string F(const std::string& t) { return X(int(10 - t.size())) + t; }

class FeuListe : public Feu {
 protected:
  void SetUp() override {
    Feu::SetUp();
    garde_ = QOR_CHN_MOD::CHN_FIC;
    nom_donnees("pont.dat");
    MDL_MODELE_MOD::MDL_TYPE_PB = 210;
  }
  void TearDown() override {
    QOR_CHN_MOD::CHN_FIC = garde_;
    MDL_MODELE_MOD::MDL_TYPE_PB = 210;
    Feu::TearDown();
  }
  static void nom_donnees(const std::string& n) {
    QOR_CHN_MOD::CHN_FIC = n + std::string(std::size_t(QOR_CHN_MOD::CHN_LG_MAX) - n.size(), ' ');
  }
  // The listing with the case heading as local title line 1, and what the
  // console showed meanwhile.
  template <class F>
  std::vector<std::string> lister(F f) {
    ::testing::internal::CaptureStdout();
    auto l = lister_dans_fichier((base_.chemin() / "liste.lis").string(), [&](int unite) {
      std::string t = ENTETE_CAS;
      int lg = int(t.size());
      GST_DEF_1LIGNE_TITRELOCAL(1, 1, lg, t, KA(), CAR_MOD::CAR);
      f(unite);
      GST_INIT_0_TITRE_LOCAL(KA());
    });
    messages = ::testing::internal::GetCapturedStdout();
    return l;
  }
  void stocker(std::int32_t cas, const std::vector<F_BAR_RESU_STR>& barres) {
    FEU_RESU_CARA_SECANTE t;
    for (const auto& b : barres) {
      bool ok = false;
      FEU_AJOUTER_1_BAR(t, b, ok);
      ASSERT_TRUE(ok);
    }
    int ier = -1;
    FEU_CARA_SECAN_ECRIRE_EN_BD(t, cas, ier);
    ASSERT_EQ(ier, 0);
  }
  fs::path dossier() const { return base_.chemin() / "pont"; }
  static std::size_t trouver(const std::vector<std::string>& l, const std::string& debut, std::size_t depuis = 0) {
    for (std::size_t i = depuis; i < l.size(); ++i)
      if (l[i].find(debut) != std::string::npos) return i;
    return std::string::npos;
  }
  std::string messages;
  std::string garde_;
};

// A plane bar from (0, 0) to (10, 0): E1.S 3.6E6, E2.I 2.7E5 with ratios 50 %
// and -2 % (printed 0), N -1500 and M 250, neutral fibre 0.02 up in a 0.8
// section, thermal strain 2E-4 and curvature 5E-3, total -1E-4 and 3E-3.
F_BAR_RESU_STR barre_plane(std::int32_t numero) {
  F_BAR_RESU_STR b;
  const std::vector<double> kr{3.6e6, 2.7e5}, rkr{0.5, -0.02}, eff{-1500, 5e-10, 250}, th{2e-4, 5e-3},
      tot{-1e-4, 3e-3}, xyz{0, 0, 0, 10, 0, 0}, rep{1, 0, 0, 0, 1, 0, 0, 0, 1};
  FEU_FIXER_PARAM_CARA_BAR(b, {.NDIM = 2, .NUM_BAR = numero, .NUM_EXT_BAR = numero, .NUM_SEC = 1, .OPT_KR = kr,
                               .EXC_Y_THERM = 0.02, .OPT_TAB_DEF_BAR = th, .OPT_RKR = rkr, .NEFF = 3, .OPT_EFF = eff,
                               .OPT_TAB_DEF_TOT = tot, .TAB_XYZ_EXTR = xyz, .REPERE0 = rep, .XL = 10, .HAUTEUR = 0.8,
                               .ALPHA = 1e-5, .E0 = 3e7, .S0 = 0.4, .IZ0 = 0.02});
  FEU_ALLOUER_ACIER_CARA_BAR(b, 0), FEU_ALLOUER_PREC_CARA_BAR(b, 0), FEU_ALLOUER_MAILLE_CARA_BAR(b, 0);
  return b;
}

TEST_F(FeuListe, HotCharacteristicsOfAPlaneBarByHand) {
  const std::string DEG = "\xC2\xB0";
  stocker(3, {barre_plane(12), barre_plane(7)});
  const auto l = lister([&](int u) { QORL0R_LST_BARRES_CARA_CHAUD(u, 3, std::vector<std::int32_t>{12}, KA(), CAR_MOD::CAR); });
  const std::size_t i = trouver(l, " --- BARRE :       12 ---");
  ASSERT_NE(i, std::string::npos) << messages;
  // The first bar of the listing: its heading without the case's line 1.
  EXPECT_EQ(trouver(l, " " + ENTETE_CAS), std::string::npos);
  // Hand values: SUP = 0.4 - 0.02, INF = 0.4 + 0.02; the ratio of -2 %
  // prints 0 and so does the inertia it gives (0.02 x 0); Aire eq = 0.4 x
  // 0.5; rotations 1000 x 5E-3 x 10 = 50 and 1000 x 3E-3 x 10 = 30 mrd;
  // the strains over alpha are temperatures (degrees): Tt = 2E-4 / 1E-5 =
  // 20, dTt = 5E-3 x 0.8 / 1E-5 = 400 over the height, Eps / alpha = -10,
  // dT = 3E-3 x 0.8 / 1E-5 = 240.
  // Each text stands right-aligned in its field: a 45-character text in 46
  // columns after 2 blanks begins in column 4.
  const std::vector<std::string> attendu{
      "   Effort                              : N     =  -1500.0          M    =   250.00    ",
      "  ",
      "   Rigidite secante  a chaud           : E1.S  = 0.36000E+07-      E2.I = 0.27000E+06",
      "   Ratio Module Secant/ Module initial : E1/E0 =  50.000    % -    E2/E0 =  0.0000    "
      "% - Module a froid E0  0.30000E+08",
      "   Distance CDG/ fibre                 :   SUP = 0.38000    -       INF = 0.42000    ",
      "   Geometrie equivalente               Aire eq = 0.20000     Inertie eq =  0.0000    ",
      "",
      "                 Deformation Thermique :",
      "                                   axiale  Epst= 0.20000E-03",
      "                          taux de rotation Gmty= 0.50000E-02 Rotation=Gmty*xl   50.000      mrd",
      "                    Deformation Totale :",
      "                                    axiale  Eps=-0.10000E-03",
      "                           taux de rotation Gmy= 0.30000E-02  Rotation=Gmy*xl   30.000      mrd",
      "  ",
      "            Temperature Thermique (" + DEG + "C) :",
      "                       uniforme  Tt = Epst/alpha  20.000    ",
      "                  ecart sur H  dTt = Gmt.H/alpha  400.00    ",
      "               Temperature Totale (" + DEG + "C) :",
      "                        uniforme  T = Eps /alpha -10.000    ",
      "                  ecart sur H  dT = Gmy .H/alpha  240.00    ",
      "  ",
      "  "};
  ASSERT_GE(l.size(), i + 2 + attendu.size());
  comparer_lignes(std::vector<std::string>(l.begin() + std::ptrdiff_t(i + 2), l.begin() + std::ptrdiff_t(i + 2 + attendu.size())),
                  attendu);
}

TEST_F(FeuListe, BarsAskedTwiceOrMissingAndTheirLineSet) {
  F_BAR_RESU_STR b7 = barre_plane(7);
  // Bar 7 from (0, 0) to (6, 8): its hot fibre 0.05 along y = (-0.8, 0.6).
  b7.TAB_XYZ_EXTR = {0, 0, 0, 6, 8, 0};
  b7.REPERE0 = {0.6, 0.8, 0, -0.8, 0.6, 0, 0, 0, 1};
  b7.EXC_Y_THERM = 0.05;
  F_BAR_RESU_STR b12 = barre_plane(12);
  b12.EXC_Y_THERM = 5e-11;  // treated as no shift, in the listing and the segment
  stocker(3, {b7, b12});
  const auto l = lister([&](int u) {
    QORL0R_LST_BARRES_CARA_CHAUD(u, 3, std::vector<std::int32_t>{12, 99, 12, 7}, KA(), CAR_MOD::CAR);
  });
  EXPECT_NE(messages.find("attention : barre :        99 non defini ou non active"), std::string::npos) << messages;
  // Listed twice; every bar after the first under the case's heading again.
  std::size_t n12 = 0;
  for (const auto& x : l) n12 += x.find("--- BARRE :       12 ---") != std::string::npos;
  EXPECT_EQ(n12, 2u);
  EXPECT_NE(trouver(l, " " + ENTETE_CAS), std::string::npos);
  const std::size_t sup = trouver(l, "  Distance CDG/ fibre");
  ASSERT_NE(sup, std::string::npos);
  EXPECT_NE(l[sup].find("0.40000"), std::string::npos) << l[sup];
  // One segment a slot, in the order asked; the slot of bar 99 left at zero.
  const auto lu = LIRE(dossier() / "barre_chargeincendie00000003.vtp");
  EXPECT_EQ(UN(lu, "lines"), std::vector<std::string>{"4"});
  const auto pts = TOUS(lu, "point");
  ASSERT_EQ(pts.size(), 8u);
  EXPECT_EQ(pts[1], (std::vector<std::string>{"10", "0", "0"}));
  EXPECT_EQ(pts[2], (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(pts[3], (std::vector<std::string>{"0", "0", "0"}));
  // Bar 7's ends moved by 0.05 (-0.8, 0.6): (-0.04, 0.03) and (5.96, 8.03).
  EXPECT_DOUBLE_EQ(std::stod(pts[6][0]), -0.04);
  EXPECT_DOUBLE_EQ(std::stod(pts[6][1]), 0.03);
  EXPECT_DOUBLE_EQ(std::stod(pts[7][0]), 5.96);
  EXPECT_DOUBLE_EQ(std::stod(pts[7][1]), 8.03);
  EXPECT_EQ(UN(lu, "scalars"), std::vector<std::string>{"E1.S"});
  EXPECT_EQ(TABLEAU(lu, "E1.S"), (std::vector<double>{3.6e6, 0, 3.6e6, 3.6e6}));
  EXPECT_EQ(TABLEAU(lu, "E2.Iy"), (std::vector<double>{2.7e5, 0, 2.7e5, 2.7e5}));  // E2.I in a plane frame
  EXPECT_EQ(TABLEAU(lu, "E2.Iz"), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(TABLEAU(lu, "N"), (std::vector<double>{-1500, 0, -1500, -1500}));
  EXPECT_EQ(TABLEAU(lu, "Mz"), (std::vector<double>{250, 0, 250, 250}));
}

TEST_F(FeuListe, GridAndSpaceFrameLines) {
  // A grid takes no axial force and its moment from entry 3.
  MDL_MODELE_MOD::MDL_TYPE_PB = 220;
  stocker(3, {barre_plane(5)});
  auto l = lister([&](int u) { QORL0R_LST_BARRES_CARA_CHAUD(u, 3, {}, KA(), CAR_MOD::CAR); });
  std::size_t i = trouver(l, "   Effort");
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(l[i], "   Effort                              : N     =   0.0000          M    =   250.00    ");
  // A space frame: Mz (entry 6) before My (entry 5), the cold constants, the
  // hot fibre's shift and turn; no fibre distance line; no gradient force.
  MDL_MODELE_MOD::MDL_TYPE_PB = 310;
  F_BAR_RESU_STR b;
  std::vector<double> cara(16);
  for (int k = 0; k < 16; ++k) cara[std::size_t(k)] = k + 1;
  const std::vector<double> kr{1, 2, 3}, rkr{0.5, 0.25, 5e-9}, eff{100, 0, 0, 0, -20, 30}, z3{0, 0, 0};
  FEU_FIXER_PARAM_CARA_BAR(b, {.NDIM = 3, .NUM_BAR = 1, .NUM_EXT_BAR = 8, .OPT_KR = kr, .EXC_Y_THERM = 0.1,
                               .EXC_Z_THERM = -0.2, .ROT_THERM = 0.3, .OPT_TAB_DEF_BAR = z3, .OPT_RKR = rkr,
                               .OPT_EFF = eff, .OPT_TAB_DEF_TOT = z3, .XL = 2, .ALPHA = 1e-5, .E0 = 4,
                               .S0 = 10, .IY0 = 20, .IZ0 = 30, .OPT_TAB_CARA0 = cara});
  stocker(4, {b});
  l = lister([&](int u) { QORL0R_LST_BARRES_CARA_CHAUD(u, 4, {}, KA(), CAR_MOD::CAR); });
  i = trouver(l, "   Effort");
  ASSERT_NE(i, std::string::npos);
  EXPECT_EQ(l[i], "   Effort                              : N     =   100.00          Mz   =   30.000          "
                  "My   =  -20.000    ");
  EXPECT_EQ(l[i + 2], "    module a froid E0                                      4.0000    ");
  EXPECT_EQ(l[i + 5], "      X=  8.0000       Y=  9.0000       Z=  10.000    ");
  EXPECT_EQ(trouver(l, "  Distance CDG"), std::string::npos);
  EXPECT_EQ(trouver(l, "                       Gradient"), std::string::npos);
  const std::size_t g = trouver(l, "  Geometrie equivalente");
  ASSERT_NE(g, std::string::npos);
  // The ratio of 5E-9 prints 0, and so does the inertia it gives.
  EXPECT_EQ(l[g], "   Geometrie equivalente               Aire eq =  5.0000     Inertie Y eq =  5.0000     "
                  "Inertie Z eq =  0.0000    ");
  EXPECT_NE(trouver(l, "   Excentrement de fibre neutre chaud/froid  Y = 0.10000              Z =-0.20000    "
                       " angle rotation : 0.30000    "),
            std::string::npos);
  EXPECT_NE(trouver(l, "                          taux de rotation Gmtz="), std::string::npos);
}

TEST_F(FeuListe, NoResultsNothingListedNoFile) {
  const auto l = lister([&](int u) { QORL0R_LST_BARRES_CARA_CHAUD(u, 9, {}, KA(), CAR_MOD::CAR); });
  EXPECT_EQ(messages.find("message non repertorie"), std::string::npos) << messages;
  EXPECT_NE(messages.find("resultats a chaud du cas d'incendie :         9 absents"), std::string::npos) << messages;
  EXPECT_EQ(trouver(l, " --- BARRE"), std::string::npos);
  EXPECT_FALSE(fs::exists(dossier()));
  lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 9, 0, false, false, {}, KA(), CAR_MOD::CAR); });
  EXPECT_FALSE(fs::exists(dossier()));
  // An empty table: every bar asked, none listed, the warning, a file of no segment.
  stocker(2, {});
  lister([&](int u) { QORL0R_LST_BARRES_CARA_CHAUD(u, 2, {}, KA(), CAR_MOD::CAR); });
  EXPECT_NE(messages.find("non defini ou non active"), std::string::npos) << messages;
  EXPECT_EQ(UN(LIRE(dossier() / "barre_chargeincendie00000002.vtp"), "lines"), std::vector<std::string>{"0"});
}

// ---- temperatures and stresses ----------------------------------------------------------------

class FeuListeTemperatures : public FeuListe {
 protected:
  void SetUp() override {
    FeuListe::SetUp();
    // Section 1, its mesh 6: three cells 0.1 wide along y at -0.1, 0, 0.1.
    FEU_MAILLAGE_MOD::Maillage m;
    std::array<char, 256> msg{};
    int ier = -1;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, msg);
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_POUTRE3D(*m, 0.1, 0.3, 0.0999, ier, msg);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(m->NBMAILLES, 3);
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_ECRIRE_EN_BD(*m, 6, ier);
    ASSERT_EQ(ier, 0);
    SEC_SECTION_MOD::SEC_SECTION_STR s;
    s.TYPE_SECTION = SEC_SECTION_MOD::SEC_RECTANGLE, s.EPAISSEUR = 0.1, s.LARGEUR = 0.3, s.PAS_MAILLAGE = 0.1;
    s.NUM_MAILLAGE = 6;
    SEC_SECTION_MOD::SEC_ECRIRE_EN_BD(s, 1, ier);
    ASSERT_EQ(ier, 0);
  }
  // Bar `numero` from (0, 0) to (6, 8): two rebars at the same y given in
  // decreasing z, one ahead at lower y; one tendon; three cells at 300, 500
  // and 400 degrees (highest 350, 550, 420), stresses -10, -20, -15.
  static F_BAR_RESU_STR barre(std::int32_t numero, std::int32_t ndim = 2) {
    F_BAR_RESU_STR b;
    const std::vector<double> xyz{0, 0, 0, 6, 8, 0}, rep{0.6, 0.8, 0, -0.8, 0.6, 0, 0, 0, 1};
    FEU_FIXER_PARAM_CARA_BAR(b, {.NDIM = ndim, .NUM_BAR = numero, .NUM_EXT_BAR = numero, .NUM_SEC = 1,
                                 .TAB_XYZ_EXTR = xyz, .REPERE0 = rep, .HAUTEUR = 0.8});
    FEU_ALLOUER_ACIER_CARA_BAR(b, 3);
    const std::array<F_ACIER_STR, 3> aciers{{{0.05, 0.02, -300.5, 412.25}, {0.05, -0.02, 100, 420}, {-0.05, 0, 7, 8}}};
    for (std::int32_t i = 1; i <= 3; ++i) FEU_COPIER_ACIER_DANS_CARA_BAR(b, aciers[std::size_t(i - 1)], i);
    FEU_ALLOUER_PREC_CARA_BAR(b, 1);
    FEU_COPIER_PREC_DANS_CARA_BAR(b, F_PREC_STR{4, 0.0, 0.01, 1200, 250, 0.005}, 1);
    FEU_ALLOUER_MAILLE_CARA_BAR(b, 3);
    const std::array<MAILLE_STR, 3> cellules{{{-0.1, 0, -10, 300, 350}, {0, 0, -20, 500, 550}, {0.1, 0, -15, 400, 420}}};
    for (std::int32_t i = 1; i <= 3; ++i) FEU_COPIER_MAILLE_DANS_CARA_BAR(b, cellules[std::size_t(i - 1)], i);
    return b;
  }
};

TEST_F(FeuListeTemperatures, RebarsTendonsAndCellsOfAPlaneBar) {
  stocker(3, {barre(12)});
  const auto l = lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 3, 400, false, false, {}, KA(), CAR_MOD::CAR); });
  // Every point from the centre of the section, its faces at -H/2 and H/2
  // (H = 0.8) along y in a plane frame.
  const std::size_t i =
      trouver(l, " --- BARRE :       12 --- Cotes depuis le centre (m) : INF-WY y=    -0.400  SUP-VY y=     0.400");
  ASSERT_NE(i, std::string::npos) << messages;
  // The degree sign, one byte in the program, reads back in UTF-8.
  const std::string deg = "\xC2\xB0";
  // Rebars by increasing y, then z: the one at -0.05, then (0.05, -0.02), (0.05, 0.02).
  // Each rebar entry and tendon at its point (y, z), its stress in kN/m2.
  const std::vector<std::string> attendu{
      " Acier       : y(m)                z(m)      Contrainte(kN/m2) Temperature(" + deg + "C)   ",
      X(10) + F("-0.050") + X(10) + F("0.000") + X(5) + F("7.000") + X(12) + F("8.000"),
      X(10) + F("0.050") + X(10) + F("-0.020") + X(5) + F("100.000") + X(12) + F("420.000"),
      X(10) + F("0.050") + X(10) + F("0.020") + X(5) + F("-300.500") + X(12) + F("412.250"),
      " Precontrainte  y(m)       z(m)     Contrainte(kN/m2) Temperature(" + deg +
          "C)          Rayon(m)              ",
      X(1) + "       4" + X(1) + F("0.000") + X(1) + F("0.010") + X(5) + F("1200.000") + X(12) + F("250.000") + X(10) +
          F("0.005"),
      " Beton       : y(m)     Contrainte(kN/m2) Temperature(" + deg + "C)    Temperature Max(" + deg +
          "C)                     ",
      // Cells at 400 degrees or more only.
      X(10) + F("0.000") + X(5) + F("-20.000") + X(12) + F("500.000") + X(12) + F("550.000"),
      X(10) + F("0.100") + X(5) + F("-15.000") + X(12) + F("400.000") + X(12) + F("420.000"),
      "  "};
  ASSERT_GE(l.size(), i + 2 + attendu.size());
  comparer_lignes(std::vector<std::string>(l.begin() + std::ptrdiff_t(i + 2), l.begin() + std::ptrdiff_t(i + 2 + attendu.size())),
                  attendu);
  // Points in the plane through the middle (3, 4) of the bar, along y =
  // (-0.8, 0.6) from the mesh's centroid at 0: y = 0.05 gives (2.96, 4.03).
  const auto a = LIRE(dossier() / "armature_barre00000012chargeincendie00000003.vtp");
  EXPECT_EQ(UN(a, "verts"), std::vector<std::string>{"3"});
  const auto pts = TOUS(a, "point");
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_DOUBLE_EQ(std::stod(pts[0][0]), 3.04);
  EXPECT_DOUBLE_EQ(std::stod(pts[0][1]), 3.97);
  EXPECT_DOUBLE_EQ(std::stod(pts[2][0]), 2.96);
  EXPECT_DOUBLE_EQ(std::stod(pts[2][1]), 4.03);
  // In a plane frame too each rebar keeps its z, along the normal (0, 0, 1)
  // to the frame's plane, as the concrete cells do: the two rebars at y =
  // 0.05 are two points, z = -0.02 and 0.02 from the centroid (z = 0 up to
  // the rounding of the cells' integrals).
  EXPECT_NEAR(std::stod(pts[0][2]), 0.0, 1e-12);
  EXPECT_NEAR(std::stod(pts[1][2]), -0.02, 1e-12);
  EXPECT_NEAR(std::stod(pts[2][2]), 0.02, 1e-12);
  EXPECT_EQ(pts[1][0], pts[2][0]);
  EXPECT_EQ(pts[1][1], pts[2][1]);
  EXPECT_EQ(UN(a, "scalars"), std::vector<std::string>{"temperature"});
  EXPECT_EQ(TABLEAU(a, "temperature"), (std::vector<double>{8, 420, 412.25}));
  EXPECT_EQ(TABLEAU(a, "sigma_axial"), (std::vector<double>{7, 100, -300.5}));
  const auto p = LIRE(dossier() / "precontrainte_barre00000012chargeincendie00000003.vtp");
  EXPECT_EQ(UN(p, "scalars"), std::vector<std::string>{"num_cable"});
  EXPECT_EQ(TABLEAU(p, "num_cable"), std::vector<double>{4});
  // The cells as the section mesh placed at the middle, then the index.
  const auto c = LIRE(dossier() / "beton_barre00000012chargeincendie00000003.vtp");
  EXPECT_EQ(UN(c, "polys"), std::vector<std::string>{"3"});
  EXPECT_EQ(TABLEAU(c, "temperature"), (std::vector<double>{300, 500, 400}));
  EXPECT_EQ(TABLEAU(c, "sigma_axial"), (std::vector<double>{-10, -20, -15}));
  for (const auto& x : TOUS(c, "point")) {
    // Every point in the plane through (3, 4) normal to the bar: (P - M) . x = 0.
    const double px = std::stod(x[0]) - 3, py = std::stod(x[1]) - 4;
    EXPECT_NEAR(0.6 * px + 0.8 * py, 0.0, 1e-9);
  }
  const auto idx = LIRE(dossier() / "chargeincendie00000003.pvtp");
  EXPECT_EQ(UN(idx, "pieces"), std::vector<std::string>{"1"});
  EXPECT_EQ(UN(idx, "polys"), std::vector<std::string>{"3"});
  EXPECT_EQ(UN(idx, "normals"), std::vector<std::string>{"cell_normals"});
}

// Stresses in kN/m2 past the 10 characters of their field (a rebar in
// tension beyond 100 MPa, a tendon beyond 1,000 MPa): the value is printed
// whole, its field widened, never a field of stars.
TEST_F(FeuListeTemperatures, ValuesWiderThanTheirFieldArePrintedWhole) {
  F_BAR_RESU_STR b = barre(12);
  (*b.TAB_ACIER)[0].SIG = -350000.0;
  (*b.TAB_ACIER)[1].SIG = 435000.0;
  (*b.TAB_PREC)[0].SIG = 1395000.25;
  (*b.TAB_MAILLE)[1].SIG = -12345678.5;
  stocker(3, {b});
  const auto l = lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 3, 0, false, false, {}, KA(), CAR_MOD::CAR); });
  for (const auto& ligne : l) EXPECT_EQ(ligne.find('*'), std::string::npos) << ligne;
  for (const char* v : {" -350000.000 ", " 435000.000 ", " 1395000.250 ", " -12345678.500 "})
    EXPECT_NE(std::find_if(l.begin(), l.end(), [&](const std::string& x) { return x.find(v) != std::string::npos; }),
              l.end())
        << v;
}

TEST_F(FeuListeTemperatures, ExtremesStartFromTheFirstCell) {
  stocker(3, {barre(12)});
  const auto l = lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 3, 0, true, true, {}, KA(), CAR_MOD::CAR); });
  // No cell line at all; the extremes of what the cells hold: temperature
  // 300 to 500 (the face value 3 x 300 - 500 over 2 = 200 would be wrong),
  // highest 350 to 550, stress -20 to -10.
  const std::size_t b = trouver(l, " Beton");
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(l[b + 1], X(10) + "   Val Min" + X(5) + F("-20.000") + X(12) + F("300.000") + X(12) + F("350.000"));
  EXPECT_EQ(l[b + 2], X(10) + "   Val Max" + X(5) + F("-10.000") + X(12) + F("500.000") + X(12) + F("550.000"));
  EXPECT_EQ(l[b + 3], "  ");
}

TEST_F(FeuListeTemperatures, RepeatedAndMissingBarsGrowTheIndex) {
  // Three bars in the table, 12 asked three times: more mesh files than bars.
  stocker(3, {barre(12, 3), barre(5, 3), barre(6, 3)});
  const auto l = lister([&](int u) {
    QORL0R_LST_BARRES_TEMP_CTR(u, 3, 0, false, false, std::vector<std::int32_t>{12, 99, 12, 12, 5, 5}, KA(),
                               CAR_MOD::CAR);
  });
  EXPECT_NE(messages.find("attention : barre :        99 non defini ou non active"), std::string::npos);
  std::size_t n = 0;
  for (const auto& x : l) n += x.find("--- BARRE :       12 ---") != std::string::npos;
  EXPECT_EQ(n, 3u);
  // The space layout: y and z of each item.
  EXPECT_NE(trouver(l, X(10) + F("0.050") + X(10) + F("0.020") + X(5) + F("-300.500") + X(12) + F("412.250")),
            std::string::npos);
  // Five pieces, the same file named as often as its bar was listed.
  const auto idx = LIRE(dossier() / "chargeincendie00000003.pvtp");
  EXPECT_EQ(UN(idx, "pieces"), std::vector<std::string>{"5"});
  EXPECT_EQ(UN(idx, "polys"), std::vector<std::string>{"15"});
  // A bar of a space frame is placed with its z too: rebar (0.05, 0.02) at
  // (3, 4) + 0.05 (-0.8, 0.6, 0) + 0.02 (0, 0, 1).
  const auto pts = TOUS(LIRE(dossier() / "armature_barre00000012chargeincendie00000003.vtp"), "point");
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_DOUBLE_EQ(std::stod(pts[2][2]), 0.02);
  EXPECT_DOUBLE_EQ(std::stod(pts[1][2]), -0.02);
}

TEST_F(FeuListeTemperatures, FolderOfAShortOrLongDataFileName) {
  stocker(3, {barre(12)});
  nom_donnees("qor");
  lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 3, 0, false, false, {}, KA(), CAR_MOD::CAR); });
  EXPECT_TRUE(fs::exists(base_.chemin() / "qor_vtk" / "chargeincendie00000003.pvtp"));
  nom_donnees("tres_long_nom_de_projet.dat");
  lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 3, 0, false, false, {}, KA(), CAR_MOD::CAR); });
  EXPECT_TRUE(fs::exists(base_.chemin() / "tres_long_nom_d" / "beton_barre00000012chargeincendie00000003.vtp"));
  // A plain file where the folder should be: refused, said what it is, the
  // listing complete.
  nom_donnees("bloque.dat");
  std::ofstream(base_.chemin() / "bloque") << "x";
  const auto l = lister([&](int u) { QORL0R_LST_BARRES_TEMP_CTR(u, 3, 0, false, false, {}, KA(), CAR_MOD::CAR); });
  EXPECT_NE(messages.find("erreur : ecriture refusee, bloque est un fichier ordinaire : laisse tel quel"),
            std::string::npos)
      << messages;
  EXPECT_NE(trouver(l, " Beton"), std::string::npos);
}

// ---- section temperatures --------------------------------------------------------------------------

class FeuListeSections : public FeuListe {
 protected:
  void SetUp() override {
    FeuListe::SetUp();
    // Fire 4 "ISO" of 30 minutes from 0 degrees, exposure 1 a wall at 1000.
    donnees_paroi_1000({'I', 'S', 'O'});
    dalle(2, 1);
  }
  // A slab 0.02 thick, 0.1 wide, two cells of 0.01, both faces on `expo`.
  void dalle(std::int32_t numero, std::int32_t expo) {
    SEC_SECTION_MOD::SEC_SECTION_STR s;
    s.TYPE_SECTION = SEC_SECTION_MOD::SEC_DALLE, s.EPAISSEUR = 0.02, s.LARGEUR = 0.1, s.PAS_MAILLAGE = 0.01;
    s.NUM_MATERIAU = 2, s.NUM_EXPOSITION = {expo, expo};
    int ier = -1;
    SEC_SECTION_MOD::SEC_ECRIRE_EN_BD(s, numero, ier);
    ASSERT_EQ(ier, 0);
  }
  std::vector<std::string> sections(std::vector<std::int32_t> feux, std::vector<std::int32_t> secs,
                                    std::vector<double> durees, int& ier) {
    return lister([&](int u) { QORL0R_LST_SECTION_TEMPERATURE(u, feux, secs, durees, KA(), CAR_MOD::CAR, ier); });
  }
  // The temperatures of the lines under the heading at `i` (third number of each).
  static std::vector<double> valeurs(const std::vector<std::string>& l, std::size_t i, std::size_t n) {
    std::vector<double> v;
    for (std::size_t k = i; k < i + n && k < l.size(); ++k) {
      std::istringstream s(l[k]);
      double y, z, t;
      if (s >> y >> z >> t) v.push_back(t);
    }
    return v;
  }
};

TEST_F(FeuListeSections, DurationsWithFieldsKnownByHand) {
  int ier = -1;
  // At 0 minutes every cell holds the initial 0 degrees; after 30 minutes a
  // 2 cm slab of diffusivity 1.5 / 2E6 held at 1000 on both faces is at 1000
  // to the last digit (its slowest mode decays as exp(-pi^2 a t / e^2) = e^-100).
  const auto l = sections({4}, {2}, {0, 30}, ier);
  EXPECT_EQ(ier, 0);
  const std::size_t a = trouver(l, " --- DUREE :    0.000000    ---");
  const std::size_t b = trouver(l, " --- DUREE :    30.00000    ---");
  ASSERT_NE(a, std::string::npos) << messages;
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(valeurs(l, a + 2, 2), (std::vector<double>{0, 0}));
  EXPECT_EQ(valeurs(l, b + 2, 2), (std::vector<double>{1000, 1000}));
  EXPECT_EQ(l[a + 1], "       y            z         Temperature");
  // The fire's line, plain the first time, with "(suite)" after.
  EXPECT_NE(trouver(l, " --- FEU :         4      ISO ---"), std::string::npos);
  EXPECT_NE(trouver(l, " --- FEU :         4      ISO (suite) ---"), std::string::npos);
  EXPECT_NE(trouver(l, " --- SECTION  :    2  ---"), std::string::npos);
  // One file a duration, read back: two cells, their temperatures.
  const auto v = LIRE(dossier() / "feu00000004section00000002duree0030.00.vtp");
  EXPECT_EQ(UN(v, "polys"), std::vector<std::string>{"2"});
  EXPECT_EQ(TABLEAU(v, "temperature"), (std::vector<double>{1000, 1000}));
  EXPECT_TRUE(fs::exists(dossier() / "feu00000004section00000002duree0000.00.vtp"));
  // The progress lines on the console; none at display level 470, the
  // listing the same.
  EXPECT_NE(messages.find("     Feu     4    Duree   30.000     min"), std::string::npos) << messages;
  const int niveau = QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE;
  QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE = QOR_AFFICHAGE_MOD::AFFICHAGE_SANS_CONSOLE;
  const auto sans = sections({4}, {2}, {0, 30}, ier);
  QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE = niveau;
  EXPECT_EQ(messages.find("Duree"), std::string::npos) << messages;
  EXPECT_EQ(sans, l);
}

TEST_F(FeuListeSections, OwnDurationEveryFireAndSectionAndFailures) {
  dalle(3, 1);
  int ier = -1;
  // No lists: every fire, every section, at the fire's own 30 minutes.
  auto l = sections({}, {}, {}, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NE(trouver(l, " --- SECTION  :    2"), std::string::npos);
  EXPECT_NE(trouver(l, " --- SECTION  :    3"), std::string::npos);
  EXPECT_TRUE(fs::exists(dossier() / "feu00000004section00000003duree0030.00.vtp"));
  // A fire that does not exist is passed over, a section without
  // temperatures is said.
  l = sections({9, 4}, {2, 8}, {30}, ier);
  EXPECT_NE(messages.find("température de la section :         8 non calculée pour l'incendie :         4"),
            std::string::npos)
      << messages;
  // Section 3 now names an exposure that does not exist: the computation
  // fails, and the fields stored by the listing before are not listed again.
  dalle(3, 9);
  l = sections({4}, {2, 3}, {30}, ier);
  EXPECT_NE(messages.find("temperatures de l'incendie :         4 non recalculees"), std::string::npos) << messages;
  EXPECT_EQ(trouver(l, " --- SECTION"), std::string::npos);
}

// ---- through the results command ------------------------------------------------------------------

// The results command with the fire parts installed as the program installs them.
class FeuListeCommande : public FeuListeSections {
 protected:
  void SetUp() override {
    FeuListeSections::SetUp();
    for (const auto& c : QOR_RESU_TABLE_COMMANDES()) autres.push_back(c);
    FEU_INSTALLER_MOD::FEU_INSTALLER_SERVICES();
  }
  void TearDown() override {
    BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_DESINSTALLER();
    FeuListeSections::TearDown();
  }
  std::vector<std::string> commande_resultats(const std::string& texte) {
    return lister_dans_fichier((base_.chemin() / "liste.lis").string(),
                               [&](int) { console_lue = executer(texte); });
  }
  std::string console_lue;
};

TEST_F(FeuListeCommande, FireBarsAndSectionTemperaturesOfTheResultsCommand) {
  // The case's results record: one node, as a run would store it.
  essai_liste::Enregistrement e;
  e.noeuds = {{1, true, {0, 0, 0}}};
  e.stocker(15, 3);
  stocker(3, {barre_plane(12), barre_plane(7)});
  auto l = commande_resultats("RESULTATS INCEN 3 BARRE 12 CARAC CHAUD NOEUD\n");
  EXPECT_NE(trouver(l, " --- RESULTATS CHARGE INCENDIE :        3 ---"), std::string::npos) << console_lue;
  EXPECT_NE(trouver(l, " --- BARRE :       12 ---"), std::string::npos);
  EXPECT_EQ(trouver(l, " --- BARRE :        7 ---"), std::string::npos);
  EXPECT_NE(trouver(l, "Rigidite secante  a chaud"), std::string::npos);
  EXPECT_TRUE(fs::exists(dossier() / "barre_chargeincendie00000003.vtp"));
  // The node table after the fire bars writes its own heading.
  const std::size_t noeuds = trouver(l, "    Noeud        Dx");
  ASSERT_NE(noeuds, std::string::npos);
  EXPECT_GT(noeuds, trouver(l, " --- BARRE :       12 ---"));
  // Both options, every bar: the characteristics, then the cells.
  l = commande_resultats("RESULTATS INCEN 3 BARRE CARAC CHAUD TEMPERATURE MAXIMUM 100\n");
  const std::size_t cara = trouver(l, "Rigidite secante"), beton = trouver(l, " Beton");
  ASSERT_NE(cara, std::string::npos) << console_lue;
  ASSERT_NE(beton, std::string::npos);
  EXPECT_LT(cara, beton);
  EXPECT_NE(trouver(l, " --- BARRE :        7 ---"), std::string::npos);
  EXPECT_TRUE(fs::exists(dossier() / "chargeincendie00000003.pvtp"));
  // The section temperatures of fire 4 at 30 minutes.
  l = commande_resultats("RESULTATS FEU 4 SECTION 2 FINLISTE 30\n");
  const std::size_t d = trouver(l, " --- DUREE :    30.00000    ---");
  ASSERT_NE(d, std::string::npos) << console_lue;
  EXPECT_EQ(valeurs(l, d + 2, 2), (std::vector<double>{1000, 1000}));
  EXPECT_TRUE(fs::exists(dossier() / "feu00000004section00000002duree0030.00.vtp"));
  // Without a fire item nothing is listed.
  l = commande_resultats("RESULTATS SECTION 2\n");
  EXPECT_EQ(trouver(l, " --- FEU"), std::string::npos);
}

// The case's own title lines come back after the fire bars: a node table
// that follows them over page breaks repeats the case heading and its
// general title, never a bar heading of the fire listing.
TEST_F(FeuListeCommande, CaseTitleGivenBackAfterTheFireBars) {
  essai_liste::Enregistrement e;
  for (std::int32_t n = 1; n <= 60; ++n) e.noeuds.push_back({n, true, {0, 0, 0}});
  e.titre = "poutre au feu";
  e.stocker(15, 3);
  stocker(3, {barre_plane(12)});
  GST_GESTION_EDITION::GST_FIXER_LG_PAGE(25);
  const auto l = lister_dans_fichier((base_.chemin() / "liste.lis").string(), [&](int unite) {
    int pagination = 1, page = 1;
    GST_DEF_LECTURE_FORMAT_NUMFICH(1, pagination, page, unite);
    console_lue = executer("RESULTATS INCEN 3 BARRE 12 CARAC CHAUD NOEUD\n");
  });
  const std::size_t noeuds = trouver(l, "    Noeud        Dx");
  ASSERT_NE(noeuds, std::string::npos) << console_lue;
  std::size_t suites = 0;
  for (std::size_t i = noeuds; i < l.size(); ++i) {
    EXPECT_EQ(l[i].find("--- BARRE"), std::string::npos) << "line " << i << ": " << l[i];
    if (l[i].find(" --- RESULTATS CHARGE INCENDIE :        3 ---   (suite)") != std::string::npos) {
      ++suites;
      ASSERT_LT(i + 2, l.size());
      EXPECT_NE(l[i + 2].find("Titre : poutre au feu"), std::string::npos) << l[i + 2];
    }
  }
  EXPECT_GE(suites, 2u);
}

}  // namespace
