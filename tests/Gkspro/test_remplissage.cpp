// The even-odd scan-line fill of the raster journal, compared pixel by pixel
// with a raster drawn here by a point-in-polygon test.
#include <cmath>

#include <array>
#include <memory>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSOUTIP_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;

using Contour = std::vector<std::pair<int, int>>;  // vertices in pixels

constexpr int COULEUR = 3;
constexpr int LARGEUR = 801, HAUTEUR = 601;  // the workstation window in pixels

// Even-odd test at the centre of pixel (i, y): the row's crossings of every
// edge that spans it with its lower end left out, each compared with i + 1/2.
// -1 when a crossing falls on that point (the fill's rounding decides).
int DEDANS(const std::vector<Contour>& ensemble, int i, int y) {
  int impair = 0;
  for (const Contour& c : ensemble) {
    for (std::size_t k = 0; k < c.size(); ++k) {
      auto [xa, ya] = c[k];
      auto [xb, yb] = c[(k + 1) % c.size()];
      if (ya == yb) continue;
      if (ya < yb) {
        std::swap(xa, xb);
        std::swap(ya, yb);
      }
      if (!(y <= ya && y > yb)) continue;
      const double x = xa + double(xb - xa) * double(ya - y) / double(ya - yb);
      if (std::fabs(x - (i + 0.5)) < 1e-9) return -1;
      if (x < i + 0.5) impair ^= 1;
    }
  }
  return impair;
}

void DESSINER(const std::vector<Contour>& ensemble) {
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(COULEUR);
  auto wc = [](const Contour& c, std::vector<float>& x, std::vector<float>& y) {
    for (auto [i, j] : c) {
      x.push_back(float(i) / 8);  // 1 WC = 8 pixels
      y.push_back(float(j) / 8);
    }
  };
  if (ensemble.size() == 1) {
    std::vector<float> x, y;
    wc(ensemble[0], x, y);
    GKSSORT_MOD::GKS_POLYGONE(int(x.size()), x.data(), y.data());
  } else {
    GKSSORT_MOD::GKS_DEBUT_POLYGONES();
    for (const Contour& c : ensemble) {
      std::vector<float> x, y;
      wc(c, x, y);
      GKSSORT_MOD::GKS_POLYGONE(int(x.size()), x.data(), y.data());
    }
    GKSSORT_MOD::GKS_FIN_POLYGONES();
  }
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
}

// Compares the whole workstation window; returns the number of pixels filled.
int COMPARER(const std::vector<Contour>& ensemble) {
  int remplis = 0, differences = 0;
  for (int y = 0; y < HAUTEUR; ++y)
    for (int i = 0; i < LARGEUR; ++i) {
      const int p = GKSJNL_MOD::GKSJNL_PIXEL(i, y);
      remplis += p == COULEUR;
      const int attendu = DEDANS(ensemble, i, y);
      if (attendu < 0) continue;
      if ((p == COULEUR) != (attendu == 1) && ++differences <= 5)
        ADD_FAILURE() << "pixel (" << i << ", " << y << "): " << p << ", attendu " << attendu;
    }
  EXPECT_EQ(differences, 0);
  return remplis;
}

class Remplissage : public Noyau {
 protected:
  void SetUp() override {
    Noyau::SetUp();
    ouvrir(1, TRAME);
    transformation_1();
    GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = false;
  }
};

TEST_F(Remplissage, UneEtoileACinqBranchesLaisseSonCentreVide) {
  // The pentagram drawn in one stroke: by the parity rule its central
  // pentagon is outside.
  Contour etoile;
  for (int k = 0; k < 5; ++k) {
    const double a = (90.0 + 144.0 * k) * std::acos(-1.0) / 180.0;
    etoile.emplace_back(int(std::lround(300 + 200 * std::cos(a))), int(std::lround(300 + 200 * std::sin(a))));
  }
  DESSINER({etoile});
  const int n = COMPARER({etoile});
  EXPECT_GT(n, 20000);
  EXPECT_NE(GKSJNL_MOD::GKSJNL_PIXEL(300, 300), COULEUR);  // the centre
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(300, 470), COULEUR);  // the upper branch
}

TEST_F(Remplissage, UnPolygoneTroueRemplitLAnneauSeulement) {
  const Contour dehors = {{100, 100}, {500, 120}, {520, 450}, {90, 430}};
  const Contour trou = {{200, 200}, {400, 210}, {380, 350}, {210, 340}};
  DESSINER({dehors, trou});
  COMPARER({dehors, trou});
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(300, 270), 0);        // in the hole
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(150, 270), COULEUR);  // in the ring
}

TEST_F(Remplissage, LesPolygonesDegeneresNeRemplissentRien) {
  const Contour alignes = {{100, 100}, {200, 150}, {300, 200}};
  DESSINER({alignes});
  EXPECT_EQ(COMPARER({alignes}), 0);
  const Contour plat = {{100, 300}, {400, 300}, {250, 300}};
  DESSINER({plat});
  EXPECT_EQ(COMPARER({plat}), 0);
}

TEST_F(Remplissage, LeTriangleRemplitSaLigneHauteEtPasSaLigneBasse) {
  // Rows 10 down to 1; row y spans x 0 .. 10 - y, the last pixel left out.
  const Contour t = {{100, 100}, {110, 100}, {100, 110}};
  DESSINER({t});
  for (int y = 100; y <= 111; ++y)
    for (int i = 98; i <= 112; ++i) {
      const bool attendu = y >= 101 && y <= 109 && i >= 100 && i < 110 - (y - 100);
      EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(i, y) == COULEUR, attendu) << i << " " << y;
    }
}

TEST_F(Remplissage, LeRectangleVaAuPiloteEnUnSeulAppelQuandIlSaitLeFaire) {
  GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = true;
  GKSJNL_MOD::GKSX_JNL_G.CAPA[0][2] = true;
  DESSINER({{{0, 0}, {10, 0}, {10, 5}, {0, 5}}});
  const auto r = appels(2);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].I[0], 0);
  EXPECT_EQ(r[0].J[0], 0);
  EXPECT_EQ(r[0].I[1], 10);
  EXPECT_EQ(r[0].J[1], 5);
  EXPECT_TRUE(appels(1).empty());
}

// The spans a pixel fill hands to its driver: row, first and last pixel.
std::vector<std::array<int, 3>> TRAITS;
void PRIMITIVE_TRAITS(int& code) {
  if (code != 1) return;
  int i[2], j[2];
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
  TRAITS.push_back({j[0], i[0], i[1]});
}

// A rectangle of pixel corners (a, b) .. (c, d), b < d, as the parity rule
// fills it: rows d down to b + 1, each from a to c.
std::vector<std::array<int, 3>> RECTANGLE(int a, int b, int c, int d) {
  std::vector<std::array<int, 3>> r;
  for (int y = d; y > b; --y) r.push_back({y, a, c});
  return r;
}

TEST_F(Remplissage, DeuxPolygonesMenesEnMemeTempsNePartagentRien) {
  // The kernel's state (clipping rectangle, pixel scale) set by one
  // ordinary fill, then two fills fed vertex by vertex, interleaved, each
  // in its own work area.
  DESSINER({{{0, 0}, {4, 0}, {4, 4}}});
  using namespace GKSOUTIP_MOD;
  const auto a = std::make_unique<ZonePolygone>(), b = std::make_unique<ZonePolygone>();
  const GKSNCOOR_MOD::Capacites logiciel{};  // the driver fills nothing itself
  auto sommet = [](ZonePolygone& z, int i, int j) {
    float x = 0, y = 0;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(i, j, x, y);
    GKSX_OUTIP_P_DECOUPE_POLY_1(z, x, y, PRIMITIVE_TRAITS);
  };
  auto debut = [&](ZonePolygone& z) {
    GKSX_OUTIP_P_INIT_DECOUPAGE(z, 12, PRIMITIVE_TRAITS, logiciel);
    GKSX_OUTIP_P_FX_DECOUPE_POLY(z, true);
    GKSX_OUTIP_P_DEBUT_POLY(z);
  };
  auto remplir = [&](ZonePolygone& z) {
    GKSX_OUTIP_P_TERMINE_POLY_1(z, PRIMITIVE_TRAITS);
    GKSX_OUTIP_P_CREER_REGIONS_PIXEL(z);
    TRAITS.clear();
    GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(z, 1, PRIMITIVE_TRAITS, logiciel);
    return TRAITS;
  };
  debut(*a);
  sommet(*a, 20, 20);
  sommet(*a, 60, 20);
  debut(*b);  // a second polygon set started in the middle of the first
  sommet(*b, 100, 100);
  sommet(*b, 130, 100);
  sommet(*b, 130, 110);
  sommet(*b, 100, 110);
  EXPECT_EQ(remplir(*b), RECTANGLE(100, 100, 130, 110));
  sommet(*a, 60, 40);
  sommet(*a, 20, 40);
  EXPECT_EQ(remplir(*a), RECTANGLE(20, 20, 60, 40));
  // Each workstation has its own area, kept from one polygon to the next.
  EXPECT_NE(&GKSPOST_MOD::GKSX_POST_ZONE_POLYGONE(1), &GKSPOST_MOD::GKSX_POST_ZONE_POLYGONE(2));
  EXPECT_EQ(&GKSPOST_MOD::GKSX_POST_ZONE_POLYGONE(1), &GKSPOST_MOD::GKSX_POST_ZONE_POLYGONE(1));
}

}  // namespace
