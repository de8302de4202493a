// Software text and markers in the shipped stroke fonts: extents against the
// font's advance widths (24 font units a character, cap height 27, base line
// 12, envelope height 42) and glyph strokes landed by hand.
#include <cmath>

#include "Gkspro/GKSMARQ_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;

struct Emprise {
  std::array<float, 4> x{}, y{};
  float cx = 0, cy = 0;
  int erreur = -1;
};

Emprise EMPRISE(std::string_view texte) {
  Emprise e;
  GKSSORT_MOD::GKS_QL_EMPRISE_TEXTE(1, 10, 20, texte, e.erreur, e.cx, e.cy, e.x, e.y);
  return e;
}

// Character height 2.7 WC: 0.1 WC per font unit.
class Texte : public Noyau {
 protected:
  void SetUp() override {
    Noyau::SetUp();
    ouvrir(1, TRAME);
    transformation_1();
    GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(2.7f);
  }
};

constexpr float TOL = 1e-4f;

TEST_F(Texte, LEmpriseSuitLesLargeursDesCaracteres) {
  struct Cas {
    int sens;
    float espacement;
    std::array<float, 4> x, y;  // corners 1..4
    float cx, cy;               // concatenation point
  };
  // Text position (10, 20). Path right: the envelope origin is one base line
  // (1.2) below; "AB" is 48 units wide, 4.8 WC. Spacing 0.5: 14 units between
  // characters (13.5 rounded away from zero), the concatenation point one
  // spacing beyond. Path left: the string ends at the position. Path up: the
  // column of 24 units is centred, 2 x 42 units high, the concatenation point
  // at the top.
  const std::vector<Cas> cas = {
      {0, 0.0f, {10, 14.8f, 14.8f, 10}, {18.8f, 18.8f, 23.0f, 23.0f}, 14.8f, 20},
      {0, 0.5f, {10, 16.2f, 16.2f, 10}, {18.8f, 18.8f, 23.0f, 23.0f}, 17.6f, 20},
      {1, 0.0f, {10, 5.2f, 5.2f, 10}, {18.8f, 18.8f, 23.0f, 23.0f}, 5.2f, 20},
      {2, 0.0f, {8.8f, 11.2f, 11.2f, 8.8f}, {18.8f, 18.8f, 27.2f, 27.2f}, 10, 28.4f},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE("sens " + std::to_string(c.sens) + " espacement " + std::to_string(c.espacement));
    GKSTEXT_MOD::GKS_FX_SENS_TEXTE(c.sens);
    GKSTEXT_MOD::GKS_FX_ESPACEMENT_TEXTE(c.espacement);
    const Emprise e = EMPRISE("AB");
    ASSERT_EQ(e.erreur, 0);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(e.x[std::size_t(k)], c.x[std::size_t(k)], TOL) << "coin " << k + 1;
      EXPECT_NEAR(e.y[std::size_t(k)], c.y[std::size_t(k)], TOL) << "coin " << k + 1;
    }
    EXPECT_NEAR(e.cx, c.cx, TOL);
    EXPECT_NEAR(e.cy, c.cy, TOL);
  }
}

TEST_F(Texte, UnTexteSansCaractereConnuSeReduitASaPosition) {
  const Emprise e = EMPRISE("\x01\x02");
  EXPECT_EQ(e.erreur, 101);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(e.x[std::size_t(k)], 10, TOL);
    EXPECT_NEAR(e.y[std::size_t(k)], 20, TOL);
  }
}

TEST_F(Texte, LesTraitsDUneLettreSontPosesSurLEnveloppe) {
  // "I": bar (1, 9)-(5, 9), stem (3, 9)-(3, 0), bar (1, 0)-(5, 0) on the grid,
  // font units (3 (x + 1), 12 + 3 y); the envelope origin is (10, 18.8) WC,
  // 0.1 WC a unit, 0.002 m a WC: the stem runs at x = 11.2 WC from y = 22.7
  // down to 20.
  const float x = 10, y = 20;
  GKSSORT_MOD::GKS_TEXTE(x, y, "I");
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const auto s = appels(1);
  ASSERT_EQ(s.size(), 3u);
  const float m = 0.002f;
  EXPECT_NEAR(s[1].X[0], 11.2f * m, 1e-6f);
  EXPECT_NEAR(s[1].Y[0], 22.7f * m, 1e-6f);
  EXPECT_NEAR(s[1].X[1], 11.2f * m, 1e-6f);
  EXPECT_NEAR(s[1].Y[1], 20.0f * m, 1e-6f);
  EXPECT_NEAR(s[0].X[0], 10.6f * m, 1e-6f);
  EXPECT_NEAR(s[0].X[1], 11.8f * m, 1e-6f);
}

// The strokes a text draws: its segments and their total length (DC).
struct Traits {
  std::size_t segments = 0;
  double longueur = 0;
};

Traits TRAITS(const std::vector<GKSJNL_MOD::Appel>& a) {
  Traits t;
  t.segments = a.size();
  for (const auto& s : a) t.longueur += std::hypot(double(s.X[1] - s.X[0]), double(s.Y[1] - s.Y[0]));
  return t;
}

TEST_F(Texte, UnTexteDessineLesTraitsDeChacunDeSesCaracteres) {
  // A blank has no glyph: the letter after it must be read again, even when it
  // is the letter before the blank. Each text's strokes are the sum of its
  // characters' strokes drawn one by one.
  const std::vector<std::string> textes = {"Pont a trois travees sous seisme", "a a a a", "Poutre continue en beton",
                                           "AA  A", "E E", "  I"};
  for (const std::string& texte : textes) {
    SCOPED_TRACE(texte);
    Traits somme;
    for (char c : texte) {
      GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
      GKSSORT_MOD::GKS_TEXTE(5, 20, std::string(1, c));
      const Traits t = TRAITS(appels(1));
      if (c != ' ') {
        EXPECT_GT(t.segments, 0u) << "'" << c << "'";
      }
      somme.segments += t.segments;
      somme.longueur += t.longueur;
    }
    GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
    GKSSORT_MOD::GKS_TEXTE(5, 20, texte);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    const Traits tout = TRAITS(appels(1));
    EXPECT_EQ(tout.segments, somme.segments);
    EXPECT_NEAR(tout.longueur, somme.longueur, 1e-6);
  }
}

TEST_F(Texte, LaPrecisionChaineNeDessineRienDUnTexteQuiDeborde) {
  // The window ends at x = 100: "AB" at 97 crosses it.
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(1, 0);
  GKSSORT_MOD::GKS_TEXTE(97, 20, "AB");
  EXPECT_TRUE(appels(1).empty());
  // Character precision keeps the wholly visible A only (its 3 segments); stroke
  // precision draws the B clipped as well.
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(1, 1);
  GKSSORT_MOD::GKS_TEXTE(97, 20, "AB");
  const std::size_t a = appels(1).size();
  EXPECT_EQ(a, 3u);
  GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(1, 2);
  GKSSORT_MOD::GKS_TEXTE(97, 20, "AB");
  EXPECT_GT(appels(1).size(), a);
  for (const auto& s : appels(1)) EXPECT_LE(std::max(s.X[0], s.X[1]), 0.2f + 1e-6f);
}

TEST_F(Texte, UneMarqueEstCentreeEtDessineeEntiereOuPasDuTout) {
  // Asterisk (type 3) of 2 mm: glyph 20 x 20 units, 0.1 mm a unit, centred on
  // (20, 20) WC = (40, 40) mm: its vertical bar runs from 39 to 41 mm.
  GKSMARQ_MOD::GKS_FX_TYPE_MARQUE(3);
  const float x[] = {20, -1}, y[] = {20, 20};
  GKSSORT_MOD::GKS_POLYMARQUE(2, x, y);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const auto s = appels(1);
  ASSERT_EQ(s.size(), 4u);  // the second position is outside the window
  EXPECT_NEAR(s[0].X[0], 0.040f, 1e-6f);
  EXPECT_NEAR(s[0].Y[0], 0.039f, 1e-6f);
  EXPECT_NEAR(s[0].X[1], 0.040f, 1e-6f);
  EXPECT_NEAR(s[0].Y[1], 0.041f, 1e-6f);
  // Type 1 goes to a driver that draws dots as one call.
  GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
  GKSJNL_MOD::GKSX_JNL_G.CAPA[0][20] = true;
  GKSMARQ_MOD::GKS_FX_TYPE_MARQUE(1);
  GKSSORT_MOD::GKS_POLYMARQUE(2, x, y);
  EXPECT_EQ(appels(20).size(), 1u);
  EXPECT_TRUE(appels(1).empty());
}

}  // namespace

namespace {

using namespace qor_test_gks;

TEST_F(Texte, PlusDePointsQueLeTamponPassentParLots) {
  // 20,000 asterisks (4 strokes each) on a 200 x 100 grid inside the window,
  // and a 4,000-point zigzag: every marker and every segment is drawn, with
  // no overflow of the coordinate buffer, and the zigzag stays one line.
  constexpr int nx = 200, ny = 100, n = nx * ny;
  std::vector<float> x(n), y(n);
  for (int k = 0; k < n; ++k) {
    x[std::size_t(k)] = 5 + 0.45f * float(k % nx);
    y[std::size_t(k)] = 5 + 0.6f * float(k / nx);
  }
  GKSMARQ_MOD::GKS_FX_TYPE_MARQUE(3);
  GKSSORT_MOD::GKS_POLYMARQUE(n, x.data(), y.data());
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  EXPECT_TRUE(ERREURS().empty());
  EXPECT_EQ(appels(1).size(), std::size_t(4 * n));

  GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
  constexpr int m = 4000;
  std::vector<float> zx(m), zy(m);
  for (int k = 0; k < m; ++k) {
    zx[std::size_t(k)] = 5 + 0.02f * float(k);
    zy[std::size_t(k)] = k % 2 == 0 ? 30.0f : 40.0f;
  }
  GKSSORT_MOD::GKS_POLYLIGNE(m, zx.data(), zy.data());
  EXPECT_TRUE(ERREURS().empty());
  const auto s = appels(1);
  ASSERT_EQ(s.size(), std::size_t(m - 1));
  for (std::size_t k = 1; k < s.size(); ++k) {
    ASSERT_NEAR(s[k].X[0], s[k - 1].X[1], 1e-7f) << "segment " << k;
    ASSERT_NEAR(s[k].Y[0], s[k - 1].Y[1], 1e-7f) << "segment " << k;
  }
  EXPECT_NEAR(s.back().X[1], zx.back() * 0.002f, 1e-6f);
}

}  // namespace
