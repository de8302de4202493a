// Concomitant effects on surfaces of several lines: the loads placed for
// each extreme (vehicles and distributed patches) valued on another surface.
// Each patch's strip is made once for both extremes and only as far along
// the deck as its intervals read; the values must be those of every patch's
// line made whole and integrated afresh (EFF_2D_LIGNE_BANDE,
// CHT_PREPARER_AIRE_CUM_LI, CHT_INTEGRALE_LI), bit for bit, for Eurocode
// LM1, A(l) and a Bc file, on surfaces of two lines (the usual grillage)
// and of three. Re-applied to the surface of the computation, the placed
// loads give the extremes themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Dormel/EFF_1D.hpp"
#include "Dormel/EFF_2D_LIN.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "outils_dormel.hpp"

using outils_dormel::Codes;

namespace {

constexpr double LARGEUR = 7.0;
// The grid of the surfaces: 80 m by steps of 0.5 m, or of 0.1 m (a step
// that binary fractions do not hold: the grid's abscissae are rounded).
double PAS = 0.5;
int POINTS = 161;

// Line j (0-based, of NL across) of surface NUM at abscissa x. Surface 1 is
// a moment line about a section at 30 m, decaying over the spans; surface 2
// another component's, positive up to the end of the deck (its loaded zones
// reach the last grid point) and from the first point.
double Ordonnee(int NUM, int j, int NL, double x) {
  const double y = NL > 1 ? static_cast<double>(j) / (NL - 1) : 0.0;
  if (NUM == 1)
    return std::sin(3.14159265358979 * x / 20.0) * std::exp(-std::abs(x - 30.0) / 15.0) * (1.0 + 0.3 * y);
  return (0.6 + std::cos(3.14159265358979 * x / 25.0)) * (1.0 - 0.4 * y) + 0.02 * j * j;
}

TRQ_INF_SI::TRQ_T_SI& SurfaceDuTablier(int NUM) {
  TRQ_TAB::TRQ_T_TABLIER* t = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, t);
  TRQ_INF_SI::TRQ_T_SI* si = nullptr;
  TRQ_TAB::TAB_DONNER_SI(*t, NUM, si);
  return *si;
}

// Surface NUM of deck 1: NL lines across, line j (0-based) of ordinate Z(j, x).
template <class F>
void Surface(int NUM, int NL, F Z) {
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(NUM);
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(POINTS, NL);
  for (int j = 1; j <= NL; ++j)
    for (int i = 1; i <= POINTS; ++i) z(i, j) = Z(j - 1, (i - 1) * PAS);
  TRQ_INF_SI::INF_LI_CST_VALUER(SurfaceDuTablier(NUM), z, 0.0, 0.0, LARGEUR, nullptr, PAS);
}
void Surface(int NUM, int NL) {
  Surface(NUM, NL, [&](int j, double x) { return Ordonnee(NUM, j, NL, x); });
}

// Deck 1 with surfaces 1 and 2 (lines L1 and L2 across) and loading 1 of
// CODE on the whole width in bridge class 1.
void Preparer(int code, int l1, int l2) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, LARGEUR);
  Surface(1, l1);
  Surface(2, l2);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = outils_dormel::Table(2, {{0.0, LARGEUR}});
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, code, d);
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_PONT = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
}

// The loads placed for one extreme valued on SI patch by patch, each
// patch's line made whole and integrated afresh.
double Reference(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, bool maxi) {
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(n));
  std::vector<double> Z(static_cast<std::size_t>(n));
  TRQ_CHT::TRQ_T_AIRE_CUM_LI aire;
  TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION travail;
  const TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
  double total = 0.0;
  for (const TRQ_CHT::TRQ_T_VEHICULE_POSE& v : pose.VEHICULES)
    if (v.CAMION != nullptr)
      total += v.COEF * EFF_1D::EFF_1D_VALEUR_CAMION(L, SI, *v.CAMION, v.SENS, v.X, v.Y0, travail);
  for (const TRQ_CHT::TRQ_T_PLAQUE& p : pose.PLAQUES) {
    if (p.INTENSITE == 0.0 || p.X.empty()) continue;
    EFF_2D_LIN::EFF_2D_LIGNE_BANDE(SI, p.Y1, p.Y2, Z);
    TRQ_CHT::CHT_PREPARER_AIRE_CUM_LI(aire, X, Z);
    for (const auto& [a, b] : p.X) total += p.INTENSITE * TRQ_CHT::CHT_INTEGRALE_LI(aire, a, b);
  }
  return total;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The requests' work tables, kept from request to request as a run keeps them.
TRQ_EFF::TRQ_T_CONTEXTE& Travail() {
  static TRQ_EFF::TRQ_T_CONTEXTE travail;
  return travail;
}

// The concomitant effects on surface NUM, each against the placed loads
// valued there afresh; the maximum.
double ConcomitantsControles(int NUM) {
  double cmax = 0.0, cmin = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(Travail(), cmax, cmin, NUM);
  EXPECT_TRUE(Codes().empty());
  const TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  EXPECT_EQ(Bits(cmax), Bits(Reference(L, SurfaceDuTablier(NUM), true))) << cmax;
  EXPECT_EQ(Bits(cmin), Bits(Reference(L, SurfaceDuTablier(NUM), false))) << cmin;
  return cmax;
}

struct Cas {
  std::string nom;
  int code;       // 6010 LM1, 5010 A(l), 1020 Bc
  int lignes_1;   // lines across of the surface of the extremes
  int lignes_2;   // and of the concomitant surface
  bool plaques;   // the poses hold distributed patches
};

}  // namespace

using EFF_2D_CONCOMITANTS = outils_dormel::MoteurDormel;

TEST_F(EFF_2D_CONCOMITANTS, LesBandesGardeesDonnentLesEffetsDesLignesEntieres) {
  const Cas cas[] = {
      {"LM1 deux lignes", 6010, 2, 2, true},
      {"LM1 trois lignes", 6010, 3, 3, true},
      {"LM1 deux puis trois", 6010, 2, 3, true},
      {"A(l) deux lignes", 5010, 2, 2, true},
      {"Bc deux lignes", 1020, 2, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Preparer(c.code, c.lignes_1, c.lignes_2);
    double emax = 0.0, emin = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(Travail(), emax, emin, 1, 1);
    ASSERT_TRUE(Codes().empty());
    const TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
    ASSERT_EQ(!L.POSE_MAX.PLAQUES.empty(), c.plaques);
    ASSERT_FALSE(L.POSE_MAX.VEHICULES.empty() && L.POSE_MAX.PLAQUES.empty());
    EXPECT_NE(ConcomitantsControles(2), 0.0);
    // The placed loads on the surface of the computation: its extremes (to
    // the rounding of sums taken in another order).
    double cmax = 0.0, cmin = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(Travail(), cmax, cmin, 1);
    EXPECT_NEAR(cmax, emax, 1e-9 * std::abs(emax));
    EXPECT_NEAR(cmin, emin, 1e-9 * std::max(std::abs(emin), std::abs(emax)));
    ConcomitantsControles(1);
  }
}

TEST_F(EFF_2D_CONCOMITANTS, PatchesDesDeuxExtremesEtIntervallesAuxBords) {
  // Patches made by hand on a surface of two lines: the same strip for both
  // extremes with different intervals, intervals beginning before the first
  // grid point and ending past the last, on a grid point and just below one,
  // an empty interval, a patch of no intensity and a strip of no width
  // (nothing added), a strip beyond the deck's lines (a line of 0) and more
  // strips than a group holds.
  for (const double pas : {0.5, 0.1}) {
    SCOPED_TRACE(pas);
    PAS = pas;
    POINTS = static_cast<int>(std::lround(80.0 / pas)) + 1;
    Preparer(6010, 2, 2);
    double emax = 0.0, emin = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(Travail(), emax, emin, 1, 1);
    ASSERT_TRUE(Codes().empty());
    TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
    const std::span<const double> X = SurfaceDuTablier(2).P_X_LI_CST.VALEURS();
    const std::size_t n = X.size();
    const double sous = std::nextafter(X[n / 5], 0.0), sur = X[n * 11 / 20];
    L.POSE_MAX.VEHICULES.clear();
    L.POSE_MIN.VEHICULES.clear();
    L.POSE_MAX.PLAQUES = {{0.0, 1.0, 2.0, {{-3.0, 4.2}, {10.25, 17.0}, {sous, sur}}},
                          {1.0, 1.5, 3.0, {{79.0, 95.0}}},
                          {1.5, 2.0, 0.0, {{5.0, 6.0}}},
                          {2.0, 2.0, 1.0, {{5.0, 6.0}}},
                          {6.5, 9.0, 1.5, {{20.0, 30.0}}},
                          {2.0, 2.5, 1.0, {{3.0, 3.0}, {40.0, 41.3}}}};
    L.POSE_MIN.PLAQUES = {{0.0, 1.0, -1.0, {{60.0, 80.0}}}, {1.0, 1.5, -2.0, {{0.0, 0.25}, {sur, 70.0}}}};
    // Ends on, just below and just above the grid points: where the
    // grid's rounded abscissae and its mean step disagree.
    TRQ_CHT::TRQ_T_PLAQUE serree{3.0, 3.5, 0.7, {}};
    for (std::size_t k = 1; k + 2 < std::min<std::size_t>(n, 90); k += 2)
      serree.X.push_back({std::nextafter(X[k], 0.0), std::nextafter(X[k + 1], 100.0)});
    for (std::size_t k = 2; k + 2 < std::min<std::size_t>(n, 90); k += 2) serree.X.push_back({X[k], X[k + 1]});
    L.POSE_MAX.PLAQUES.push_back(serree);
    for (int k = 0; k < 9; ++k)
      L.POSE_MIN.PLAQUES.push_back({2.5 + 0.5 * k, 3.0 + 0.5 * k, 0.1 * (k + 1),
                                    {{std::nextafter(X[static_cast<std::size_t>(3 + 7 * k)], -1.0), 20.0 + 5.0 * k}}});
    ConcomitantsControles(2);
    // By hand: on a surface of lines 1 and 3 (z = 1 + 2y/7 across), a patch
    // of intensity q over [Y1, Y2] x [a, b] gives q (b - a) times the
    // integral across, (Y2 - Y1) + (Y2^2 - Y1^2)/7.
    Surface(3, 2, [](int j, double) { return j == 0 ? 1.0 : 3.0; });
    L.POSE_MAX.PLAQUES = {{1.0, 4.0, 2.0, {{10.0, 30.0}}}};
    L.POSE_MIN.PLAQUES.clear();
    double cmax = 0.0, cmin = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(Travail(), cmax, cmin, 3);
    EXPECT_NEAR(cmax, 2.0 * 20.0 * (3.0 + 15.0 / 7.0), 1e-11);
    EXPECT_EQ(cmin, 0.0);
  }
  PAS = 0.5;
  POINTS = 161;
}

TEST_F(EFF_2D_CONCOMITANTS, GroupesDeToutesLesTaillesDeBandes) {
  // Poses of 1 to 9 strips of their own (groups of every size the walk
  // takes, one strip past a full group): each strip's concomitant effect is
  // its own, bit for bit, whatever the strips beside it in its group.
  Preparer(6010, 2, 2);
  double emax = 0.0, emin = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET(Travail(), emax, emin, 1, 1);
  ASSERT_TRUE(Codes().empty());
  TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  L.POSE_MAX.VEHICULES.clear();
  L.POSE_MIN.VEHICULES.clear();
  for (const int nb : {1, 2, 3, 4, 5, 7, 8, 9}) {
    SCOPED_TRACE(nb);
    L.POSE_MAX.PLAQUES.clear();
    for (int k = 0; k < nb; ++k)
      L.POSE_MAX.PLAQUES.push_back({0.3 * k, 0.3 * k + 0.25, 1.0 + k, {{10.0 + k, 40.0 + 2.0 * k}}});
    L.POSE_MIN.PLAQUES = {{0.0, 3.0, -1.5, {{50.0, 70.0}}}};
    EXPECT_NE(ConcomitantsControles(2), 0.0);
  }
}

// The work tables a request leaves in its context (here of a finer grid, more
// lines and another load) change nothing of a later request on that context:
// its extremes, loaded lanes and concomitant effects are those of a fresh
// context, bit for bit.
TEST_F(EFF_2D_CONCOMITANTS, UnContexteDejaServiDonneLesBitsDUnContexteNeuf) {
  struct Resultat {
    double emax = 0, emin = 0, cmax = 0, cmin = 0;
    int nmax = 0, nmin = 0;
  };
  const auto calculer = [](TRQ_EFF::TRQ_T_CONTEXTE& travail) {
    Resultat r;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, r.emax, r.emin, 1, 1);
    EXPECT_TRUE(Codes().empty());
    const TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
    r.nmax = L.NB_MV_MAX;
    r.nmin = L.NB_MV_MIN;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(travail, r.cmax, r.cmin, 2);
    EXPECT_TRUE(Codes().empty());
    return r;
  };
  const Cas cas[] = {
      {"LM1", 6010, 2, 3, true},
      {"A(l)", 5010, 2, 2, true},
      {"Bc", 1020, 3, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Preparer(c.code, c.lignes_1, c.lignes_2);
    TRQ_EFF::TRQ_T_CONTEXTE neuf;
    const Resultat attendu = calculer(neuf);
    ASSERT_NE(attendu.emax, 0.0);
    TRQ_EFF::TRQ_T_CONTEXTE servi;
    for (const int autre : {6010, 5010, 1020}) {
      PAS = 0.1;
      POINTS = 801;
      Preparer(autre, 4, 3);
      calculer(servi);
      PAS = 0.5;
      POINTS = 161;
      Preparer(c.code, c.lignes_1, c.lignes_2);
      const Resultat r = calculer(servi);
      EXPECT_EQ(Bits(r.emax), Bits(attendu.emax)) << autre;
      EXPECT_EQ(Bits(r.emin), Bits(attendu.emin)) << autre;
      EXPECT_EQ(Bits(r.cmax), Bits(attendu.cmax)) << autre;
      EXPECT_EQ(Bits(r.cmin), Bits(attendu.cmin)) << autre;
      EXPECT_EQ(r.nmax, attendu.nmax) << autre;
      EXPECT_EQ(r.nmin, attendu.nmin) << autre;
    }
  }
}

// A strip's line on a surface of many lines (more across a strip than one
// pass over the lines sums at once): at each abscissa, the integral across
// the strip of an ordinate linear across, z = A(x) + B(x) y, between the
// deck's outer lines (0 beyond them): A (Y2 - Y1) + B (Y2^2 - Y1^2) / 2 over
// the part of the strip between 0 and the deck's width. The line's points
// past the surface's grid are 0.
TEST_F(EFF_2D_CONCOMITANTS, LigneDUneBandeSurDeNombreusesLignes) {
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, LARGEUR);
  const auto A = [](double x) { return 1.0 + 0.05 * x; };
  const auto B = [](double x) { return 0.3 - 0.01 * x; };
  struct Strip {
    double y1, y2;
  };
  for (const int nl : {2, 17, 18, 33, 40}) {
    SCOPED_TRACE(nl);
    Surface(1, nl, [&](int j, double x) { return A(x) + B(x) * LARGEUR * j / (nl - 1); });
    const TRQ_INF_SI::TRQ_T_SI& SI = SurfaceDuTablier(1);
    for (const Strip s : {Strip{0.0, LARGEUR}, Strip{-1.0, 2.6}, Strip{1.3, 1.45}, Strip{5.0, 9.0}, Strip{8.0, 9.0}}) {
      SCOPED_TRACE(s.y1);
      std::vector<double> Z(static_cast<std::size_t>(POINTS) + 5, -7.0);
      EFF_2D_LIN::EFF_2D_LIGNE_BANDE(SI, s.y1, s.y2, Z);
      const double a = std::clamp(s.y1, 0.0, LARGEUR), b = std::clamp(s.y2, 0.0, LARGEUR);
      for (int i = 0; i < POINTS; i += 7) {
        const double x = i * PAS;
        EXPECT_NEAR(Z[static_cast<std::size_t>(i)], A(x) * (b - a) + B(x) * (b * b - a * a) / 2, 1e-12) << x;
      }
      for (std::size_t i = static_cast<std::size_t>(POINTS); i < Z.size(); ++i) EXPECT_EQ(Z[i], 0.0);
    }
  }
}

// The concomitant computations after one computation on a surface share
// the strips and points read they make, while these are made from the same
// things: each one, on a surface of other values, other lines across or
// another grid, or after the poses changed (an interval's end, an
// intensity, a patch removed), is that of its patches valued afresh.
TEST_F(EFF_2D_CONCOMITANTS, LesBandesGardeesSuiventLaSurfaceEtLesPoses) {
  Preparer(6010, 2, 2);
  Surface(3, 3);
  Surface(4, 2, [](int j, double x) { return std::cos(x / 9.0) * (1.0 + j) - 0.2; });
  PAS = 0.1;
  POINTS = 801;
  Surface(5, 2);
  PAS = 0.5;
  POINTS = 161;
  // Surface 2's values on lines elsewhere across (6), on a grid shifted along (7).
  const auto ailleurs = [](int NUM, double x0, std::vector<double> y) {
    TRQ_TAB::TRQ_TAB_AJOUTER_SI(NUM);
    TRQ_MEM::TabR2 z;
    z.DIMENSIONNER(POINTS, 2);
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= POINTS; ++i) z(i, j) = Ordonnee(2, j - 1, 2, (i - 1) * PAS);
    TRQ_INF_SI::INF_LI_CST_VALUER(SurfaceDuTablier(NUM), z, x0, 0.0, LARGEUR, &y, PAS);
  };
  ailleurs(6, 0.0, {1.0, 5.5});
  ailleurs(7, 0.25, {0.0, LARGEUR});
  double emax = 0.0, emin = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET(Travail(), emax, emin, 1, 1);
  ASSERT_TRUE(Codes().empty());
  for (const int num : {2, 2, 3, 4, 2, 5, 4, 6, 7, 2, 1}) {
    SCOPED_TRACE(num);
    EXPECT_NE(ConcomitantsControles(num), 0.0);
  }
  TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  ASSERT_GE(L.POSE_MAX.PLAQUES.size(), 2U);
  ASSERT_FALSE(L.POSE_MAX.PLAQUES[0].X.empty());
  L.POSE_MAX.PLAQUES[0].X[0].second -= 1.3;
  ConcomitantsControles(2);
  L.POSE_MAX.PLAQUES[1].INTENSITE *= 1.7;
  ConcomitantsControles(2);
  L.POSE_MAX.PLAQUES.erase(L.POSE_MAX.PLAQUES.begin());
  ConcomitantsControles(2);
  L.POSE_MIN.PLAQUES.back().Y2 += 0.5;
  ConcomitantsControles(2);
}

// A partial patch that cannot be integrated across its strip (its points
// beyond the pose's table here: no lateral bounds to integrate between)
// adds nothing and says so (5070 in the register, which the run lists as
// the engine's failure), as a strip whose line cannot be made does; the
// concomitant value is then short, never silently so.
TEST_F(EFF_2D_CONCOMITANTS, UnePlaquePartielleNonIntegrableLeDit) {
  Preparer(6010, 2, 2);
  double emax = 0.0, emin = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET(Travail(), emax, emin, 1, 1);
  ASSERT_TRUE(Codes().empty());
  TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  TRQ_CHT::TRQ_T_POSE& pose = L.POSE_MAX;
  const std::size_t n = pose.POINTS_PARTIELS.size();
  const TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE hors{9.0, 0.0, 3.0, n, n + 3};
  EFF_2D_LIN::TRQ_T_TRAVAIL_PARTIELLE travail;
  EXPECT_EQ(EFF_2D_LIN::EFF_2D_INTEGRALE_PARTIELLE(SurfaceDuTablier(2), hors, pose.POINTS_PARTIELS, travail), 0.0);
  EXPECT_EQ(Codes(), std::vector<int>{TRQ_ERR_ERREURS::ERR_INTEGRATION_VAR});
  // In the pose of an extreme: its concomitant value says it is short.
  pose.PARTIELLES.push_back(hors);
  double cmax = 0.0, cmin = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(Travail(), cmax, cmin, 2);
  const std::vector<int> c = Codes();
  EXPECT_NE(std::find(c.begin(), c.end(), TRQ_ERR_ERREURS::ERR_INTEGRATION_VAR), c.end());
}
