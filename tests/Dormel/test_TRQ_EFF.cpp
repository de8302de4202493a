// Extreme and concomitant effects of French-rule loadings on influence
// lines, checked by hand: one axle and two equal axles on the moment lines
// of a simple span, the Bc file on a constant line and against a brute
// force over every pair of grid positions, the lane factors of one, two
// and three lanes, A(l) on a line of three positive zones by enumeration
// of the subsets, the concomitant effects, the placements kept on ties
// between mirrored placements, and the failures of the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_EFF;
using outils_dormel::Codes;
using outils_dormel::Table;

namespace {

constexpr double PAS = 0.1;

// Surface NUM of deck 1 with the lines of Z (one column each, standing
// evenly from the deck's lower to its upper lateral limit).
void Enregistrer(const TRQ_MEM::TabR2& z, int NUM) {
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(NUM);
  TRQ_TAB::TRQ_T_TABLIER* t = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, t);
  TRQ_INF_SI::TRQ_T_SI* si = nullptr;
  TRQ_TAB::TAB_DONNER_SI(*t, NUM, si);
  TRQ_INF_SI::INF_LI_CST_VALUER(*si, z, t->X_ORIGINE, t->Y_MIN, t->Y_MAX, nullptr, PAS);
}
// Surface NUM of deck 1 with one line per polygon (X, Z of ZS), X from 0,
// sampled on a grid of step PAS (every vertex on a node, so the grid holds
// the polygons exactly).
void Lignes(const std::vector<double>& X, const std::vector<std::vector<double>>& ZS, int NUM = 1) {
  const int n = static_cast<int>(std::lround((X.back() - X.front()) / PAS)) + 1;
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(n, static_cast<int>(ZS.size()));
  for (int i = 1; i <= n; ++i) {
    const double x = X.front() + (i - 1) * PAS;
    std::size_t k = 1;
    while (k + 1 < X.size() && X[k] < x - 1e-9) ++k;
    const double t = std::clamp((x - X[k - 1]) / (X[k] - X[k - 1]), 0.0, 1.0);
    for (std::size_t j = 0; j < ZS.size(); ++j)
      z(i, static_cast<int>(j + 1)) = ZS[j][k - 1] + t * (ZS[j][k] - ZS[j][k - 1]);
  }
  Enregistrer(z, NUM);
}
void Ligne(const std::vector<double>& X, const std::vector<double>& Z, int NUM = 1) { Lignes(X, {Z}, NUM); }
void Tablier(double largeur = 10.0) { TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, largeur); }

// The moment line of section s of a simple span of length L.
void LigneMoment(double L, double s, int NUM = 1) { Ligne({0.0, s, L}, {0.0, s * (L - s) / L, 0.0}, NUM); }

// User truck ID of axles at X (one wheel each, load P, contact l along the deck).
void Essieux(int id, const std::vector<double>& X, double P, double l, int file = 1) {
  const std::size_t n = X.size();
  const std::vector<double> y(n, 0.0), ix(n, l), iy(n, 0.5), p(n, P);
  const double longueur = X.back() - X.front();
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(id, X, y, ix, iy, p, (X.front() + X.back()) / 2, 0.0, longueur, 2.0,
                                               file, 0, false, 0, 0.0);
}

// Loading 1 of CODE on the zones (lower, upper limit) in bridge class 1.
void Chargement(int code, const std::vector<std::vector<double>>& zones, std::optional<int> id = {},
                std::optional<TRQ_MEM::TabR2> densite = {}) {
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  TRQ_MEM::TabR2 y;
  y.DIMENSIONNER(2, static_cast<int>(zones.size()));
  for (std::size_t k = 0; k < zones.size(); ++k) {
    y(1, static_cast<int>(k + 1)) = zones[k][0];
    y(2, static_cast<int>(k + 1)) = zones[k][1];
  }
  d.OPT_Y_ZC = y;
  d.NB_VOIES_CHARGEES = 0;
  d.ID_CAMION_UTIL = id;
  d.DENSITE = densite;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, code, d);
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_PONT = 1;
  m.DENSITE = densite;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
}

struct Effets {
  double max = 0, min = 0;
};
// The requests' work tables, kept from request to request as a run keeps them.
TRQ_T_CONTEXTE& Travail() {
  static TRQ_T_CONTEXTE travail;
  return travail;
}
Effets Calculer(std::optional<int> si = {}) {
  Effets e;
  TRQ_EFF_CALCULER_EFFET(Travail(), e.max, e.min, 1, si);
  return e;
}
Effets Concomitant(std::optional<int> si = {}) {
  Effets e;
  TRQ_EFF_CALCULER_EFFET_CONCOMITANT(Travail(), e.max, e.min, si);
  return e;
}

}  // namespace

using TRQ_EFFETS = outils_dormel::MoteurDormel;

TEST_F(TRQ_EFFETS, UnEssieuEtUnTandemSurUneTravee) {
  // Span L = 20. One axle P on the mid-span moment line: P·L/4, less P·l/8
  // for its contact l centred on the kink. Two equal axles a apart on the
  // moment line of the section s = L/2 - a/4 (the section of the largest
  // moment): P(2L - a)²/(8L), the same contact correction on the axle at s.
  const double L = 20.0, P = 100.0, l = 0.01, a = 1.2;
  Tablier();
  LigneMoment(L, L / 2);
  Essieux(501, {0.0}, P, l);
  Chargement(1100, {{0.0, 3.0}}, 501);
  const Effets un = Calculer();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(un.max, P * L / 4 - P * l / 8, 1e-9);
  EXPECT_NEAR(un.min, 0.0, 1e-12);

  Tablier();
  const double s = L / 2 - a / 4;
  LigneMoment(L, s);
  Essieux(502, {0.0, a}, P, l);
  Chargement(1100, {{0.0, 3.0}}, 502);
  const Effets deux = Calculer();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(deux.max, P * (2 * L - a) * (2 * L - a) / (8 * L) - P * l / 8, 1e-9);
}

TEST_F(TRQ_EFFETS, CoefficientDeVoiesDesCamionsDeUnATroisVoies) {
  // Bc on a constant line of ordinate 1 over 100 m: one truck is its 30 t,
  // a file of two 60 t. Class 1 degressive coefficients 1.2, 1.1, 0.95:
  // the lane factor is the best n·b(n): 1.2 on one lane (zone 3 m), 2.2 on
  // two (6.5 m), 2.85 on three (9.5 m).
  struct Cas {
    double largeur;
    double facteur;
    int voies;
  };
  for (const Cas c : {Cas{3.0, 1.2, 1}, Cas{6.5, 2.2, 2}, Cas{9.5, 2.85, 3}}) {
    SCOPED_TRACE(c.largeur);
    Tablier(c.largeur);
    Ligne({0.0, 100.0}, {1.0, 1.0});
    Chargement(1020, {{0.0, c.largeur}});
    const Effets e = Calculer();
    EXPECT_TRUE(Codes().empty());
    EXPECT_NEAR(e.max, c.facteur * 60.0, 1e-9);
    const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
    EXPECT_EQ(ch->NB_MV_MAX, c.voies);
    EXPECT_NEAR(ch->COEF_CAM_F61, c.facteur, 1e-12);
    EXPECT_EQ(ch->P_CAM_CHT[0].NB_CAM_MAX, 2);
  }
}

TEST_F(TRQ_EFFETS, FileDeBcContreLaForceBrute) {
  // Bc on the support-moment line of two spans of 15 m (a parabola-like
  // polygon, negative on both spans): the placed file against every single
  // position and every pair at least the truck's length apart, in both
  // directions, on the lines the engine computed.
  Tablier(3.0);
  std::vector<double> X, Z;
  for (int i = 0; i <= 30; ++i) {
    const double x = i, u = x <= 15 ? x / 15 : (30 - x) / 15;
    X.push_back(x);
    Z.push_back(-15.0 / 4 * u * (1 - u * u));
  }
  Ligne(X, Z);
  Chargement(1020, {{0.0, 3.0}});
  const Effets e = Calculer();
  ASSERT_TRUE(Codes().empty());
  const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  const TRQ_CHT::TRQ_T_CAM_CHT& r = ch->P_CAM_CHT[0];
  const int g = r.PTR_CAMION->NB_PAS_LONG;
  EXPECT_EQ(g, 105);  // trunc((10.5 + 0.05) / 0.1)
  double best_max = 0.0, best_min = 0.0;  // the file may be absent
  for (const TRQ_MEM::TabR1* ligne : {&r.P_Z_LI_CAM_ALLER, &r.P_Z_LI_CAM_RETOUR}) {
    const int n = ligne->TAILLE();
    for (int p = 1; p <= n; ++p) {
      best_max = std::max(best_max, (*ligne)(p));
      best_min = std::min(best_min, (*ligne)(p));
      for (int q = 1; q <= p - g; ++q) {
        best_max = std::max(best_max, (*ligne)(p) + (*ligne)(q));
        best_min = std::min(best_min, (*ligne)(p) + (*ligne)(q));
      }
    }
  }
  EXPECT_NEAR(e.max, 1.2 * best_max, 1e-9);
  EXPECT_NEAR(e.min, 1.2 * best_min, 1e-9);
  EXPECT_LT(e.min, 0.0);
}

TEST_F(TRQ_EFFETS, ALSurTroisZonesPositives) {
  // Positive zones A [0, 10] (area 5), C [14, 34] (5), E [36, 40] (6);
  // negative zones B [10, 14] (-2) and D [34, 36] (-1). Density law
  // q(L) = 1 - 0.02 L. Subsets by hand: A 4.0, C 3.0, E 5.52, AC 4.0,
  // AE 0.72·11 = 7.92, CE 5.72, ACE 5.12: the best is A and E. Negative:
  // B 1.84, D 0.96, BD 0.88·3 = 2.64. Lane factor a1·n·V0 = 1·1·3.5.
  Tablier(3.0);
  Ligne({0, 5, 10, 12, 14, 24, 34, 35, 36, 38, 40}, {0, 1, 0, -1, 0, 0.5, 0, -1, 0, 3, 0});
  Ligne({0.0, 40.0}, {1.0, 1.0}, 2);
  Chargement(5010, {{0.0, 3.0}}, {}, Table(2, {{0.0, 1.0}, {50.0, 0.0}}));
  const Effets e = Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  EXPECT_NEAR(e.max, 7.92 * 3.5, 1e-4);
  EXPECT_NEAR(e.min, -2.64 * 3.5, 1e-4);
  // Concomitant on the constant line: the loaded lengths times the density.
  const Effets c = Concomitant();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(c.max, 14.0 * 0.72 * 3.5, 1e-4);
  EXPECT_NEAR(c.min, 6.0 * 0.88 * 3.5, 1e-4);
}

TEST_F(TRQ_EFFETS, ConcomitantDUnEssieuSurLaReaction) {
  // The axle at mid-span for the maximum moment gives half its load on the
  // reaction line 1 - x/L; the minimum placed nothing.
  const double L = 20.0, P = 100.0;
  Tablier();
  LigneMoment(L, L / 2);
  Ligne({0.0, L}, {1.0, 0.0}, 2);
  Essieux(501, {0.0}, P, 0.01);
  Chargement(1100, {{0.0, 3.0}}, 501);
  Calculer();
  const Effets c = Concomitant(2);
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(c.max, P / 2, 1e-9);
  EXPECT_NEAR(c.min, 0.0, 1e-12);
}

TEST_F(TRQ_EFFETS, CeQueLeMoteurNeCalculePasEstUneErreur) {
  Tablier(3.0);
  Ligne({0.0, 20.0}, {1.0, 1.0});
  // The fatigue models without load are refused with 5190.
  Effets e;
  for (const int code : {6050, 6060, 6090, 6100}) {
    Chargement(code, {{0.0, 3.0}});
    e = Calculer();
    EXPECT_EQ(Codes(), std::vector<int>{5190}) << code;
    EXPECT_EQ(e.max, 0.0);
  }
  // A truck loading whose code becomes one of no class: 5190, not zeros.
  Chargement(1020, {{0.0, 3.0}});
  Calculer();
  ASSERT_TRUE(Codes().empty());
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CODE_CHARGE = 9999;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  e = Calculer();
  EXPECT_EQ(Codes(), std::vector<int>{5190});
  EXPECT_EQ(e.max, 0.0);
  // The failed loading stays failed: (0, 0) and no new code.
  e = Calculer();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(e.max, 0.0);
  // A surface that does not exist: 2020.
  Chargement(1020, {{0.0, 3.0}});
  e = Calculer(7);
  EXPECT_FALSE(Codes().empty());
  // A concomitant request before any successful computation: nothing.
  const Effets c = Concomitant();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(c.max, 0.0);
}

TEST_F(TRQ_EFFETS, UnAvertissementAncienNArretePasLaRequete) {
  Tablier(3.0);
  Ligne({0.0, 100.0}, {1.0, 1.0});
  Chargement(1020, {{0.0, 3.0}});
  TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(7020);
  const Effets e = Calculer();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(e.max, 72.0, 1e-9);
}

TEST_F(TRQ_EFFETS, LM1SurUneTraveeDeUneATroisVoies) {
  // Mid-span moment of a span L = 20, class 1, combination kind 0: each
  // tandem (two axles of alpha_Q·Q, 1.2 m apart, the kink between them)
  // gives alpha_Q·Q·(L - 1.2)/2; each lane's UDL alpha_q·q·w·L²/8 with w = 3;
  // the remaining area alpha_q·q of lane 4 (1.2 x 2.5) over the width that
  // no lane takes. Lanes: 300 and 9 x 1.0; 200 and 2.5 x 1.2; 100 and 2.5 x 1.2.
  const double L = 20.0, P = (L - 1.2) / 2, A = L * L / 8;
  struct Cas {
    double largeur, attendu;
  };
  for (const Cas c : {Cas{3.0, 300 * P + 9 * 3 * A}, Cas{6.0, 500 * P + (9 + 3) * 3 * A},
                      Cas{9.0, 600 * P + (9 + 3 + 3) * 3 * A}, Cas{10.0, 600 * P + (9 + 3 + 3) * 3 * A + 3 * 1 * A}}) {
    SCOPED_TRACE(c.largeur);
    Tablier(c.largeur);
    LigneMoment(L, L / 2);
    Chargement(6010, {{0.0, c.largeur}});
    TRQ_CHT::TRQ_CHT_MODIFICATION m;
    m.CLASSE_TRAFIC = 1;
    TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
    const Effets e = Calculer();
    EXPECT_TRUE(Codes().empty());
    EXPECT_NEAR(e.max, c.attendu, 1e-6);
    EXPECT_NEAR(e.min, 0.0, 1e-12);
  }
  // Class 2 and the frequent combination (0.75, 0.4) on one lane:
  // 0.9 x 300 x 0.75 per axle, 0.7 x 9 x 0.4 for the UDL.
  Tablier(3.0);
  LigneMoment(L, L / 2);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = Table(2, {{0.0, 3.0}});
  d.TYPE_COMBINAISON = 2;
  d.NB_VOIES_CHARGEES = 0;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, 6010, d);
  const Effets f = Calculer();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(f.max, 0.9 * 300 * 0.75 * P + 0.7 * 9 * 0.4 * 3 * A, 1e-6);
}

TEST_F(TRQ_EFFETS, LM1SurLAppuiDeDeuxTravees) {
  // Support moment of two spans of 10 m (negative everywhere, polygon on the
  // grid): the UDL minimum loads both spans, its value alpha_q·q·w times the
  // area of the line; the maximum is 0 (nothing loaded).
  Tablier(3.0);
  std::vector<double> X, Z;
  for (int i = 0; i <= 20; ++i) {
    const double u = i <= 10 ? i / 10.0 : (20 - i) / 10.0;
    X.push_back(i);
    Z.push_back(-2.5 * u * (1 - u * u));
  }
  Ligne(X, Z);
  double aire = 0.0;  // trapezoids of the polygon
  for (std::size_t k = 1; k < X.size(); ++k) aire += (Z[k] + Z[k - 1]) / 2 * (X[k] - X[k - 1]);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = Table(2, {{0.0, 3.0}});
  d.NB_VOIES_CHARGEES = 0;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, 5230, d);  // footway of LM1: 3 kN/m2, no truck
  const Effets e = Calculer();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(e.min, 3.0 * 3.0 * aire, 1e-9);
  EXPECT_NEAR(e.max, 0.0, 1e-12);
}

TEST_F(TRQ_EFFETS, ConcomitantsEurocode) {
  // LM2: one axle of 400 x beta 0.8 = 320, contact l = 0.35 along the deck,
  // on the mid-span moment of L = 20. At a distance d of mid-span (d < l/2)
  // the mean of the triangle over the contact is L/4 - l/8 - d²/(2l), and
  // the grid has a position within half a step (0.05) of mid-span. Placed
  // there, the axle gives 320 on the two reaction lines together, and
  // exactly the maximum again on a copy of the moment line.
  const double L = 20.0, l = 0.35;
  Tablier(3.0);
  LigneMoment(L, L / 2);
  Ligne({0.0, L}, {1.0, 0.0}, 2);
  Ligne({0.0, L}, {0.0, 1.0}, 3);
  LigneMoment(L, L / 2, 4);
  Chargement(6020, {{0.0, 3.0}});
  Effets e = Calculer();
  ASSERT_TRUE(Codes().empty());
  EXPECT_LE(e.max, 320.0 * (L / 4 - l / 8) + 1e-9);
  EXPECT_GE(e.max, 320.0 * (L / 4 - l / 8 - 0.05 * 0.05 / (2 * l)) - 1e-9);
  const Effets a = Concomitant(2), b = Concomitant(3), m = Concomitant(4);
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(a.max + b.max, 320.0, 1e-9);
  EXPECT_NEAR(m.max, e.max, 1e-9);
  EXPECT_NEAR(a.min, 0.0, 1e-12);
  Effets c;
  // The LM1 footway (3 kN/m2 on the 3 m zone) loads the whole span for the
  // maximum; on the reaction line it gives 9 x L/2.
  Chargement(5230, {{0.0, 3.0}});
  e = Calculer();
  ASSERT_TRUE(Codes().empty());
  EXPECT_NEAR(e.max, 9.0 * L * L / 8, 1e-9);
  c = Concomitant();
  EXPECT_NEAR(c.max, 9.0 * L / 2, 1e-3);  // the zone ends at the zero threshold
  EXPECT_NEAR(c.min, 0.0, 1e-12);
}

TEST_F(TRQ_EFFETS, LM1ReappliqueSurSaPropreLigne) {
  // LM1 on three lanes and a remaining metre over a line of both signs:
  // re-applied to a copy of the line, the positions of each extreme give
  // that extreme again (tandems, UDL zones and remaining area together).
  Tablier(10.0);
  std::vector<double> X, Z;
  for (int i = 0; i <= 60; ++i) {
    X.push_back(i);
    Z.push_back(std::sin(i / 6.0) * (1.0 + 0.02 * i));
  }
  Ligne(X, Z);
  Ligne(X, Z, 2);
  Chargement(6010, {{0.0, 10.0}});
  const Effets e = Calculer();
  ASSERT_TRUE(Codes().empty());
  EXPECT_GT(e.max, 0.0);
  EXPECT_LT(e.min, 0.0);
  const Effets c = Concomitant();
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(c.max, e.max, 1e-6 * std::abs(e.max));
  EXPECT_NEAR(c.min, e.min, 1e-6 * std::abs(e.min));
}

TEST_F(TRQ_EFFETS, VehiculeSpecialSeul) {
  // LM3 alone (combination kind 4): a user vehicle of one axle P (contact
  // l) on the mid-span moment of L = 20 gives COEF_VS·P(L/4 - l/8). A
  // vehicle 2 m wide stays in its 3 m lane; one 4 m wide, on a 9 m zone,
  // takes two lanes (one lane model of two lanes, two loaded lanes).
  const double L = 20.0, P = 100.0, l = 0.01;
  struct Cas {
    int id;
    double largeur_vehicule, largeur_zone;
    bool deux_voies;
  };
  for (const Cas c : {Cas{601, 2.0, 3.0, false}, Cas{602, 4.0, 9.0, true}}) {
    SCOPED_TRACE(c.id);
    Tablier(c.largeur_zone);
    LigneMoment(L, L / 2);
    const std::vector<double> x{0.0}, y{0.0}, ix{l}, iy{0.5}, p{P};
    TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(c.id, x, y, ix, iy, p, 0.0, 0.0, 0.0, c.largeur_vehicule, 1, 0,
                                                 false, 0, 0.0);
    TRQ_CHT::TRQ_CHT_DEFINITION d;
    d.OPT_Y_ZC = Table(2, {{0.0, c.largeur_zone}});
    d.NB_VOIES_CHARGEES = 0;
    d.TYPE_COMBINAISON = 4;
    TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, 6040, d);
    TRQ_CHT::TRQ_CHT_MODIFICATION m;
    m.ID_VS = c.id;
    m.EST_STANDARD_VS = false;
    m.COEF_VS = 1.5;
    TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
    const Effets e = Calculer();
    ASSERT_TRUE(Codes().empty());
    EXPECT_NEAR(e.max, 1.5 * P * (L / 4 - l / 8), 1e-9);
    EXPECT_NEAR(e.min, 0.0, 1e-12);
    const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
    EXPECT_EQ(ch->NB_MV, 1);
    EXPECT_EQ(ch->NB_VOIES_CHARGEES, c.deux_voies ? 2 : 1);
    bool deux = !c.deux_voies;
    TRQ_EFF_LIRE_MV(1, nullptr, &deux);
    EXPECT_EQ(deux, c.deux_voies);
  }
}

namespace {

// Mean of the polygon (X, Z) (0 outside it) over [a, b].
double Moyenne(const std::vector<double>& X, const std::vector<double>& Z, double a, double b) {
  auto z = [&](double x) {
    if (x <= X.front() || x >= X.back()) return 0.0;
    std::size_t k = 1;
    while (X[k] < x) ++k;
    return Z[k - 1] + (Z[k] - Z[k - 1]) * (x - X[k - 1]) / (X[k] - X[k - 1]);
  };
  std::vector<double> p{a, b};
  for (double x : X)
    if (x > a && x < b) p.push_back(x);
  std::sort(p.begin(), p.end());
  double s = 0.0;
  for (std::size_t k = 1; k < p.size(); ++k) s += (p[k] - p[k - 1]) * (z(p[k]) + z(p[k - 1])) / 2;
  return b > a ? s / (b - a) : z(a);
}

// LM1 with a user special vehicle ID (one axle P, contact l, width W) on
// the zone [0, LARGEUR], class 1, combination kind 0.
void ChargementLM3(int id, double P, double l, double W, double largeur) {
  const std::vector<double> x{0.0}, y{0.0}, ix{l}, iy{0.5}, p{P};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(id, x, y, ix, iy, p, 0.0, 0.0, 0.0, W, 1, 0, false, 0, 0.0);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = Table(2, {{0.0, largeur}});
  d.NB_VOIES_CHARGEES = 0;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, 6040, d);
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.ID_VS = id;
  m.EST_STANDARD_VS = false;
  m.COEF_VS = 1.0;
  m.CLASSE_TRAFIC = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
}

// Brute force over the grid of step 0.1 for the special vehicle (forward
// end of its window xv, its axle at xv - h, window [xv - 2h, xv]) and its
// tandem (axles a and a - 1.2, contact 0.4, AXE per axle) outside the
// window, or either alone: the UDL q·w of the lane over the span less qe·I(window), qe the
// intensity times the width the vehicle covers.
double ForceBruteLM3(const std::vector<double>& X, const std::vector<double>& Z, double P, double l, double h,
                     double q_w, double qe, double AXE) {
  double aire = 0.0;
  for (std::size_t k = 1; k < X.size(); ++k) aire += (Z[k] + Z[k - 1]) / 2 * (X[k] - X[k - 1]);
  std::vector<double> tandem;
  const int n0 = -300, n1 = 700;  // positions -30 .. 70
  for (int j = n0; j <= n1; ++j) {
    const double a = j * 0.1;
    tandem.push_back(AXE * (Moyenne(X, Z, a - 0.2, a + 0.2) + Moyenne(X, Z, a - 1.4, a - 1.0)));
  }
  double best = q_w * aire + *std::max_element(tandem.begin(), tandem.end());  // the tandem alone
  for (int i = n0; i <= n1; ++i) {
    const double xv = i * 0.1;
    const double v = P * Moyenne(X, Z, xv - h - l / 2, xv - h + l / 2) -
                     qe * Moyenne(X, Z, xv - 2 * h, xv) * 2 * h;
    double t = 0.0;
    for (int j = n0; j <= n1; ++j) {
      // The tandem's outline, its axles and their contact [a - 1.4, a + 0.2],
      // may touch the window, not enter it.
      if (j + 2 <= i - static_cast<int>(std::lround(2 * h / 0.1)) || j - 14 >= i)
        t = std::max(t, tandem[static_cast<std::size_t>(j - n0)]);
    }
    best = std::max({best, q_w * aire + v + t, q_w * aire + v});
  }
  return best;
}

}  // namespace

TEST_F(TRQ_EFFETS, VehiculeSpecialAvecLM1ExclutLaChargeRepartie) {
  // LM1 around a special vehicle (kind 0, class 1) on a 3 m zone of a 40 m
  // span, mid-span moment. The lane takes the vehicle's width, 2.5 m: its
  // UDL 9 kN/m2 over 2.5 m, less the UDL under the vehicle over its window
  // of 2h = 20 m, plus the vehicle's axle and the tandem (2 x 300 kN)
  // behind or ahead of the window; the remaining area 3 kN/m2 over the
  // last 0.5 m. Checked against a brute force over the grid positions.
  const double L = 40.0, P = 1000.0, l = 0.01, h = 10.0;
  const std::vector<double> X{0.0, L / 2, L}, Z{0.0, L / 4, 0.0};
  Tablier(3.0);
  Ligne(X, Z);
  ChargementLM3(611, P, l, 2.5, 3.0);
  const Effets e = Calculer();
  ASSERT_TRUE(Codes().empty());
  const double attendu = ForceBruteLM3(X, Z, P, l, h, 9.0 * 2.5 + 3.0 * 0.5, 9.0 * 2.5, 300.0);
  EXPECT_NEAR(e.max, attendu, 1e-6 * attendu);
  EXPECT_NEAR(e.min, 0.0, 1e-9);
  // Without the vehicle's exclusion the UDL would be whole: the exclusion
  // costs at least the UDL under the vehicle at mid-span.
  EXPECT_LT(e.max, (9.0 * 2.5 + 3.0 * 0.5) * L * L / 8 + P * L / 4);
  // Re-applied to a copy of the line, the positions give the maximum back.
  Ligne(X, Z, 2);
  const Effets c = Concomitant(2);
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(c.max, e.max, 1e-6 * e.max);
}

TEST_F(TRQ_EFFETS, VehiculeSpecialSurDeuxVoiesSuiviDeSesTandems) {
  // A 4 m wide vehicle on a 6 m zone (two lanes of 3 m) takes both lanes;
  // its lane model holds the vehicle, the tandem of lane 1 (300) and that
  // of lane 2 (200), which may stand side by side. The UDL of both lanes
  // (9 and 1.2 x 2.5 kN/m2 over 3 m) is removed under the vehicle over its
  // window, each lane by the width the vehicle covers in it.
  const double L = 40.0, P = 1000.0, l = 0.01, h = 10.0;
  const std::vector<double> X{0.0, L / 2, L}, Z{0.0, L / 4, 0.0};
  Tablier(6.0);
  Ligne(X, Z);
  ChargementLM3(612, P, l, 4.0, 6.0);
  const Effets e = Calculer();
  ASSERT_TRUE(Codes().empty());
  const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  ASSERT_EQ(ch->NB_MV, 1);
  // (A 2 m vehicle on a 3 m zone makes its lane 2 m wide, too narrow for
  // the 2.4 m tandem of its lane model: 7010, not zero effects.)
  const TRQ_CHT::TRQ_T_MODELE_VOIE& M = ch->P_TABLE_MV[0];
  EXPECT_TRUE(M.DEUX_VOIES);
  ASSERT_EQ(M.NB_CAM_MV, 3);
  EXPECT_TRUE(M.P_CAM_MV[2].SECONDE_VOIE);
  EXPECT_NEAR(M.P_CAM_MV[1].COEF_CAM, 300.0, 1e-12);
  EXPECT_NEAR(M.P_CAM_MV[2].COEF_CAM, 200.0, 1e-12);
  // The vehicle's lateral place, as recorded: the widths it covers in each lane.
  double y0 = 0.0;
  for (const TRQ_CHT::TRQ_T_CAM_EFFET& c : M.EFFET_MAX_MV.P_TAB_CAM_EFFET)
    if (c.TYPE_CAM_EFFET == 1) y0 = c.Y_CAM_EFFET;
  const double w1 = std::clamp(3.0 - y0, 0.0, 3.0), w2 = std::clamp(y0 + 4.0 - 3.0, 0.0, 3.0);
  const double attendu = ForceBruteLM3(X, Z, P, l, h, (9.0 + 3.0) * 3.0, 9.0 * w1 + 3.0 * w2, 500.0);
  EXPECT_NEAR(e.max, attendu, 1e-6 * attendu);
  Tablier(3.0);
  Ligne(X, Z);
  ChargementLM3(613, P, l, 2.0, 3.0);
  const Effets f = Calculer();
  EXPECT_EQ(Codes(), std::vector<int>{7010});
  EXPECT_EQ(f.max, 0.0);
}

TEST_F(TRQ_EFFETS, BandesCouvertesParLeVehicule) {
  // A zone [0, 6] of 12 strips of 0.5 m, lanes of 4 strips (intensity 2 on
  // the first lane, 5 on the second), strip weight = its width. A vehicle
  // 1 m wide centred at 1.5 covers strips 3 and 4 of a lane from strip 1;
  // one 1.2 m wide at 1.4 covers 0.4 of strip 2 and strips 3 and 4. A
  // two-lane model from strip 5, vehicle [2.5, 4.5]: strips 6 to 8 (lane 1)
  // and 9 (lane 2); laid from Y_MIN with its lanes inverted, the
  // intensities are exchanged. Strips 13 on are counted from Y_MAX down: a
  // lane from strip 13 and a vehicle [4.5, 5.5] cover strips 14 and 15; a
  // two-lane model from strip 13 and a vehicle [3.5, 4.5] covers strip 16
  // (lane 1) and 17 (lane 2), not exchanged by the inversion.
  TRQ_CHT::TRQ_T_ZONE_CHARGEABLE Z;
  Z.Y_MIN = 0.0;
  Z.Y_MAX = 6.0;
  Z.LARGEUR_BANDE = 0.5;
  Z.NB_BANDES_ZC = 12;
  Z.P_POND_BCR.DIMENSIONNER(24);
  for (int i = 1; i <= 24; ++i) Z.P_POND_BCR(i) = 0.5;
  TRQ_CHA::TRQ_T_CAMION T;
  TRQ_CHT::TRQ_T_MODELE_VOIE M;
  M.COEF_REP = {2.0, 5.0};
  struct Cas {
    double largeur, y;
    bool deux_voies, inversion;
    int ib1;
    double attendu;
  };
  for (const Cas c : {Cas{1.0, 1.5, false, false, 1, 2.0 * 0.5 * 2}, Cas{1.2, 1.4, false, false, 1, 2.0 * 0.5 * 2.4},
                      Cas{2.0, 3.5, true, false, 5, 2.0 * 0.5 * 3 + 5.0 * 0.5},
                      Cas{2.0, 3.5, true, true, 5, 5.0 * 0.5 * 3 + 2.0 * 0.5},
                      Cas{1.0, 5.0, false, false, 13, 2.0 * 0.5 * 2},
                      Cas{1.0, 4.0, true, true, 13, 2.0 * 0.5 + 5.0 * 0.5}}) {
    T.LARGEUR = c.largeur;
    M.DEUX_VOIES = c.deux_voies;
    EXPECT_NEAR(TRQ_CHT::CHT_POIDS_UDL_EXCLU(true, T, c.y, M, Z, 4, c.inversion, c.ib1, {1.0, 0.0}), c.attendu, 1e-12)
        << c.largeur << " " << c.y;
  }
}

TEST_F(TRQ_EFFETS, ClassesDesCodes) {
  struct Cas {
    int code, classe;
  };
  for (const Cas c : {Cas{6010, 1000}, Cas{5230, 1000}, Cas{5010, 2000}, Cas{5080, 2000}, Cas{1020, 3000},
                      Cas{1100, 3000}, Cas{7032, 3000}, Cas{7002, 0}, Cas{4210, 0}, Cas{5210, 0}, Cas{0, 0}})
    EXPECT_EQ(LOC_CLASSE_CHARGEMENT(c.code), c.classe) << c.code;
}

namespace {

// Surface NUM of deck 1 with two lines, at the deck's lower and upper
// lateral limits: the polygons (X, Z1) and (X, Z2).
void Surface2(const std::vector<double>& X, const std::vector<double>& Z1, const std::vector<double>& Z2,
              int NUM = 1) {
  Lignes(X, {Z1, Z2}, NUM);
}

// Best loading of a polygon (X, Z) by a density law 1 - 0.02 l (l the
// loaded length): every subset of its zones of one sign (zones cut at the
// zero crossings), for the maximum (SIGNE 1) or the minimum (-1).
double MeilleursZones(const std::vector<double>& X, const std::vector<double>& Z, double SIGNE) {
  std::vector<std::pair<double, double>> zones;  // (length, area)
  double debut = 0.0, aire = 0.0;
  bool ouverte = false;
  for (std::size_t k = 1; k < X.size(); ++k) {
    const double a = SIGNE * Z[k - 1], b = SIGNE * Z[k];
    double x0 = X[k - 1], x1 = X[k];
    if (a <= 0 && b <= 0) continue;
    if (a < 0) x0 = X[k - 1] + (X[k] - X[k - 1]) * (-a) / (b - a);
    if (b < 0) x1 = X[k - 1] + (X[k] - X[k - 1]) * a / (a - b);
    if (!ouverte) {
      debut = x0;
      aire = 0.0;
      ouverte = true;
    }
    aire += (x1 - x0) * ((a < 0 ? 0.0 : a) + (b < 0 ? 0.0 : b)) / 2;
    if (b <= 0 || k + 1 == X.size()) {
      zones.push_back({x1 - debut, aire});
      ouverte = false;
    }
  }
  double best = 0.0;
  for (unsigned m = 1; m < (1u << zones.size()); ++m) {
    double l = 0.0, s = 0.0;
    for (std::size_t i = 0; i < zones.size(); ++i)
      if (m & (1u << i)) {
        l += zones[i].first;
        s += zones[i].second;
      }
    best = std::max(best, (1 - 0.02 * l) * s);
  }
  return SIGNE * best;
}

}  // namespace

TEST_F(TRQ_EFFETS, ALSurUneSurfaceLineaire) {
  // Two lines across a 7 m zone (two lanes of 3.5 m, axes 1.75 and 5.25):
  // a lane carries 3.5 times the surface at its axis (linear across), its
  // zones chosen by every subset; the lanes' extremes of each sign add
  // (degressive coefficients 1, 1 of class 1; lane coefficient 3.5/3.5).
  const std::vector<double> X{0, 5, 10, 12, 14, 24, 34, 35, 36, 38, 40};
  const std::vector<double> Z1{0, 1, 0, -1, 0, 0.5, 0, -1, 0, 3, 0};
  const std::vector<double> Z2{0, -1, 0, 2, 0, 1.5, 0, 1, 0, -1, 0};
  Tablier(7.0);
  Surface2(X, Z1, Z2);
  Chargement(5010, {{0.0, 7.0}}, {}, Table(2, {{0.0, 1.0}, {50.0, 0.0}}));
  const Effets e = Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  double attendu_max = 0.0, attendu_min = 0.0;
  for (const double y : {1.75, 5.25}) {
    const double t = y / 7.0;
    std::vector<double> Z;
    for (std::size_t k = 0; k < X.size(); ++k) Z.push_back(3.5 * ((1 - t) * Z1[k] + t * Z2[k]));
    attendu_max += MeilleursZones(X, Z, 1.0);
    attendu_min += MeilleursZones(X, Z, -1.0);
  }
  EXPECT_NEAR(e.max, attendu_max, 1e-4);
  EXPECT_NEAR(e.min, attendu_min, 1e-4);
  EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->NB_MV_MAX, 2);
}

TEST_F(TRQ_EFFETS, CamionSurUneSurfaceLineaireContreLaForceBrute) {
  // One axle of 100 (contact 0.01 along, a single wheel on the truck's
  // axis) in a file of one truck 2 m wide, on two lines across a 7 m deck.
  // Each lane axis of the computation (read from the loading) gets its best
  // grid position, the surface taken at the axle, linear across; the loaded
  // axes are the best set at least 2 m apart (no degressive coefficient).
  const std::vector<double> X{0, 10, 20, 30, 40};
  const std::vector<double> Z1{0, 4, 0, -2, 0};
  const std::vector<double> Z2{0, -1, 0, 3, 0};
  Tablier(7.0);
  Surface2(X, Z1, Z2);
  Essieux(701, {0.0}, 100.0, 0.01);
  Chargement(1100, {{0.0, 7.0}}, 701);
  const Effets e = Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = ch->P_ZC[0];
  std::vector<double> axes, vmax, vmin;
  for (int j = 1; j <= z.NB_VOIES_CALCUL_ZC; ++j) axes.push_back(z.P_Y_AXE_VOIE(j));
  ASSERT_GE(axes.size(), 2u);
  for (const double y : axes) {
    const double t = y / 7.0;
    double hi = 0.0, lo = 0.0;
    for (int i = -100; i <= 500; ++i) {
      const double a = i * 0.1;
      const double v = 100.0 * ((1 - t) * Moyenne(X, Z1, a - 0.005, a + 0.005) + t * Moyenne(X, Z2, a - 0.005, a + 0.005));
      hi = std::max(hi, v);
      lo = std::min(lo, v);
    }
    vmax.push_back(hi);
    vmin.push_back(lo);
  }
  double attendu_max = 0.0, attendu_min = 0.0;
  const std::size_t n = axes.size();
  for (unsigned m = 1; m < (1u << n); ++m) {
    bool libre = true;
    double smax = 0.0, smin = 0.0;
    int compte = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!(m & (1u << i))) continue;
      ++compte;
      smax += vmax[i];
      smin += vmin[i];
      for (std::size_t j = 0; j < i; ++j)
        if ((m & (1u << j)) && std::abs(axes[i] - axes[j]) < 2.0 - 0.001) libre = false;
    }
    if (!libre || compte > ch->NB_VOIES_CHARGEES) continue;
    attendu_max = std::max(attendu_max, smax);
    attendu_min = std::min(attendu_min, smin);
  }
  EXPECT_NEAR(e.max, attendu_max, 1e-6 * attendu_max);
  EXPECT_NEAR(e.min, attendu_min, 1e-6 * std::abs(attendu_min));
  EXPECT_GT(e.max, 0.0);
  EXPECT_LT(e.min, 0.0);
}

namespace {

// Area of the part of the polygon (X, Z) of sign SIGNE (cut at the crossings).
double AireDeSigne(const std::vector<double>& X, const std::vector<double>& Z, double SIGNE) {
  double s = 0.0;
  for (std::size_t k = 1; k < X.size(); ++k) {
    const double a = SIGNE * Z[k - 1], b = SIGNE * Z[k], d = X[k] - X[k - 1];
    if (a >= 0 && b >= 0)
      s += d * (a + b) / 2;
    else if (a > 0)
      s += d * a / (a - b) * a / 2;
    else if (b > 0)
      s += d * b / (b - a) * b / 2;
  }
  return SIGNE * s;
}

}  // namespace

TEST_F(TRQ_EFFETS, LM1SurUneSurfaceLineaireContreLaForceBrute) {
  // LM1 (class 1) on two lines across a 7 m zone: two lanes of 3 m (tandems
  // 300 and 200, UDL 9 and 3 kN/m2) and the remaining area (3 kN/m2). The
  // UDL is valued strip by strip (14 strips a lane, their line the surface
  // times the strip width at the strip's middle, linear across), each strip
  // loaded on the zones of its sign; a lane takes its strips by the fraction
  // it covers, the remaining area every strip the lanes leave. Every
  // assignment of the two lane models to the lane axes of the computation
  // (read from the loading), or to none, at least a lane width apart.
  const std::vector<double> X{0, 10, 20, 30, 40};
  const std::vector<double> Z1{0, 4, 0, -2, 0};
  const std::vector<double> Z2{0, -1, 0, 3, 0};
  Tablier(7.0);
  Surface2(X, Z1, Z2);
  Chargement(6010, {{0.0, 7.0}});
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_TRAFIC = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  const Effets e = Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
  const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = ch->P_ZC[0];
  ASSERT_NEAR(z.LARGEUR_VOIE, 3.0, 1e-12);
  auto surface = [&](double a, double b, double y) {  // mean over [a, b] at y
    const double t = y / 7.0;
    return (1 - t) * Moyenne(X, Z1, a, b) + t * Moyenne(X, Z2, a, b);
  };
  // Strips.
  const double DY = 3.0 / 14;
  struct Bande {
    double y1, y2, e[2];
  };
  std::vector<Bande> bandes;
  double tot[2] = {0, 0};
  for (double y1 = 0.0; y1 < 7.0 - 1e-9; y1 += DY) {
    const double y2 = std::min(y1 + DY, 7.0), t = (y1 + y2) / 2 / 7.0;
    std::vector<double> Zb;
    for (std::size_t k = 0; k < X.size(); ++k) Zb.push_back((y2 - y1) * ((1 - t) * Z1[k] + t * Z2[k]));
    Bande b{y1, y2, {AireDeSigne(X, Zb, 1.0), AireDeSigne(X, Zb, -1.0)}};
    tot[0] += b.e[0];
    tot[1] += b.e[1];
    bandes.push_back(b);
  }
  std::vector<double> axes;
  for (int j = 1; j <= z.NB_VOIES_CALCUL_ZC; ++j) axes.push_back(z.P_Y_AXE_VOIE(j));
  ASSERT_GE(axes.size(), 2u);
  const double coef[2] = {300.0, 200.0}, q[2] = {9.0, 3.0}, q_ar = 3.0;
  for (const int s : {0, 1}) {
    const double signe = s == 0 ? 1.0 : -1.0;
    // Value of lane model k on axis y.
    auto valeur = [&](int k, double y) {
      double T = 0.0;
      for (int i = -100; i <= 500; ++i) {
        const double a = i * 0.1;
        const double v = coef[k] * (surface(a - 0.2, a + 0.2, y) + surface(a - 1.4, a - 1.0, y));
        T = signe * std::max(signe * T, signe * v);
      }
      double U = 0.0;
      for (const Bande& b : bandes)
        U += std::clamp((std::min(b.y2, y + 1.5) - std::max(b.y1, y - 1.5)) / (b.y2 - b.y1), 0.0, 1.0) * b.e[s];
      return T + (q[k] - q_ar) * U;
    };
    double best = 0.0;
    const int n = static_cast<int>(axes.size());
    for (int p1 = -1; p1 < n; ++p1)
      for (int p2 = -1; p2 < n; ++p2) {
        if (p1 >= 0 && p2 >= 0 && std::abs(axes[static_cast<std::size_t>(p1)] - axes[static_cast<std::size_t>(p2)]) < 3.0 - 0.001)
          continue;
        const double v = (p1 >= 0 ? valeur(0, axes[static_cast<std::size_t>(p1)]) : 0.0) +
                         (p2 >= 0 ? valeur(1, axes[static_cast<std::size_t>(p2)]) : 0.0);
        if (signe * v > signe * best) best = v;
      }
    const double attendu = q_ar * tot[s] + best;
    EXPECT_NEAR(s == 0 ? e.max : e.min, attendu, 1e-5 * std::abs(attendu)) << s;
  }
  EXPECT_GT(e.max, 0.0);
  EXPECT_LT(e.min, 0.0);
}

TEST_F(TRQ_EFFETS, PlacementDesVoiesSurUnGrillageADeuxPoutres) {
  // A 20 m two-girder grillage carrying a 7 m zone: the mid-span moment
  // line m(x) of the span under the girder at y = 0, half of it under the
  // girder at y = 7 (linear across). LM1 class 1 (alpha = 1): the heavier
  // lane model (300 kN axles, 9 kN/m2) goes against the edge y = 0, its
  // axis at 1.5; the second (200, 3) on the first axis a lane width beyond,
  // 4.5; the remaining metre 6..7. By hand: a tandem whose axles straddle
  // the kink gives Q (m(a) + m(a + 1.2)) = 9.4 Q, times the surface's
  // factor at the lane axis 1 - y / 14 (the wheels 1 m either side, linear
  // across); the tandem's outline is 2.4 m wide (wheels 2 m apart, 0.4 m
  // contact), so its left edge stands at y - 1.2. The distributed load q
  // loads the whole span: q x 50 (the line's area) x the integral of the
  // factor across the lane [y - 1.5, y + 1.5]; the remaining area 3 kN/m2
  // over 6..7. The minimum loads nothing.
  const std::vector<double> X{0, 10, 20}, Z1{0, 5, 0}, Z2{0, 2.5, 0};
  Tablier(7.0);
  Surface2(X, Z1, Z2);
  Chargement(6010, {{0.0, 7.0}});
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_TRAFIC = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  const TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[0];
  double y2 = 1e9;  // the first lane axis at least a lane width beyond 1.5
  for (int j = 1; j <= z.NB_VOIES_CALCUL_ZC; ++j)
    if (z.P_Y_AXE_VOIE(j) >= 4.5 - 1e-9) y2 = std::min(y2, z.P_Y_AXE_VOIE(j));
  ASSERT_NEAR(y2, 4.5, 1e-9);
  const TRQ_CHT::TRQ_T_PLACEMENT P = TRQ_CHT::CHT_DONNER_PLACEMENT(L, true);
  ASSERT_TRUE(P.DEFINI);
  ASSERT_EQ(P.NB_VOIES, 2);
  struct Voie {
    int modele;
    double y, Q, q;
  };
  const auto travers = [](double a, double b) { return (b - a) - (b * b - a * a) / 28; };
  double total = 3 * 50 * travers(6.0, 7.0);
  EXPECT_NEAR(P.EFFET_AR, total, 1e-6);
  for (const Voie v : {Voie{1, 1.5, 300.0, 9.0}, Voie{2, 4.5, 200.0, 3.0}}) {
    SCOPED_TRACE(v.modele);
    const TRQ_CHT::TRQ_T_PLACEMENT_VOIE* V = nullptr;
    for (int k = 0; k < P.NB_VOIES; ++k)
      if (P.VOIES[static_cast<std::size_t>(k)].MODELE == v.modele) V = &P.VOIES[static_cast<std::size_t>(k)];
    ASSERT_NE(V, nullptr);
    EXPECT_EQ(V->ZONE, 1);
    EXPECT_NEAR(V->Y_AXE, v.y, 1e-9);
    EXPECT_NEAR(V->EFFET_CAM, 9.4 * v.Q * (1 - v.y / 14), 1e-6);
    EXPECT_NEAR(V->EFFET_REP, v.q * 50 * travers(v.y - 1.5, v.y + 1.5), 1e-6);
    total += 9.4 * v.Q * (1 - v.y / 14) + v.q * 50 * travers(v.y - 1.5, v.y + 1.5);
    ASSERT_EQ(V->NB_CAMIONS, 1);
    EXPECT_TRUE(V->SENS == 1 || V->SENS == 2);
    // The tandem 2 m wide on its lane axis; its axles either side of 10.
    const TRQ_CHA::TRQ_T_CAMION* T = L.P_TABLE_MV[static_cast<std::size_t>(v.modele - 1)].P_CAM_MV[0].PTR_CAMION;
    ASSERT_NE(T, nullptr);
    EXPECT_NEAR(T->LARGEUR, 2.4, 1e-9);
    EXPECT_NEAR(V->CAMIONS[0][1], v.y - 1.2, 1e-9);
    const double centre = V->CAMIONS[0][0] - T->LONGUEUR / 2;
    EXPECT_GE(centre, 9.4 - 1e-9);
    EXPECT_LE(centre, 10.6 + 1e-9);
    // Loaded along the whole span.
    ASSERT_EQ(V->NB_ZONES_X, 1);
    EXPECT_NEAR(V->ZONES_X[0][0], 0.0, 0.05);
    EXPECT_NEAR(V->ZONES_X[0][1], 20.0, 0.05);
    EXPECT_NEAR(V->LONGUEUR_CHARGEE, 20.0, 0.1);
  }
  EXPECT_NEAR(P.EFFET, total, 1e-6);
  const TRQ_CHT::TRQ_T_PLACEMENT Q = TRQ_CHT::CHT_DONNER_PLACEMENT(L, false);
  EXPECT_TRUE(Q.DEFINI);
  EXPECT_EQ(Q.NB_VOIES, 0);
  EXPECT_EQ(TRQ_CHT::CHT_LIGNES_PLACEMENT(Q), std::vector<std::string>{"aucune voie chargee"});
  // The listing's lines: a lane a line, its truck and its loaded length.
  const std::vector<std::string> l = TRQ_CHT::CHT_LIGNES_PLACEMENT(P);
  ASSERT_GE(l.size(), 6u);
  EXPECT_NE(l[0].find("modele de voie  1 : zone  1 voie"), std::string::npos) << l[0];
  EXPECT_NE(l[0].find("axe y =    1.500"), std::string::npos) << l[0];
  EXPECT_NE(l[1].find("camion  1 : x ="), std::string::npos) << l[1];
  EXPECT_NE(l[1].find("y bord =    0.300"), std::string::npos) << l[1];
  EXPECT_NE(l[1].find("coefficient"), std::string::npos) << l[1];
  EXPECT_NE(l[2].find("charge repartie : intensite"), std::string::npos) << l[2];
  EXPECT_NE(l[2].find("longueur chargee"), std::string::npos) << l[2];

  // The same loading on a surface of opposite signs under the two girders
  // (m and -m): only the first lane model gives the maximum (the second,
  // beyond 3 m, would stand where the surface is negative). The second
  // model's record of the surface before is emptied, not kept.
  Surface2(X, Z1, {0, -5, 0});
  Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  const TRQ_CHT::TRQ_T_CHARGEMENT& L2 = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  EXPECT_EQ(L2.NB_MV_MAX, 1);
  EXPECT_EQ(L2.P_TABLE_MV[1].EFFET_MAX_MV.NUM_MV_EFFET, 0);
  EXPECT_EQ(L2.P_TABLE_MV[1].EFFET_MAX_MV.NB_CAM_PLACES, 0);
  const TRQ_CHT::TRQ_T_PLACEMENT P2 = TRQ_CHT::CHT_DONNER_PLACEMENT(L2, true);
  ASSERT_EQ(P2.NB_VOIES, 1);
  EXPECT_EQ(P2.VOIES[0].MODELE, 1);
  EXPECT_NEAR(P2.VOIES[0].Y_AXE, 1.5, 1e-9);
  // Surface factor at y: 1 - 2 y / 7; the tandem at 1.5.
  EXPECT_NEAR(P2.VOIES[0].EFFET_CAM, 9.4 * 300 * (1 - 3.0 / 7), 1e-6);
}

TEST_F(TRQ_EFFETS, PlacementDUneVoieSurUnePoutre) {
  // A 20 m beam (one line, the mid-span moment) under LM1 class 1 on one
  // 3 m lane: the lane axis at 1.5, the tandem's axles either side of the
  // kink (9.4 x 300), the distributed load 9 kN/m2 x 3 m over the whole
  // span (9 x 3 x 50). Then the same loading on a line of both signs: the
  // minimum's distributed load loads only its negative part.
  const double L = 20.0;
  Tablier(3.0);
  LigneMoment(L, L / 2);
  Chargement(6010, {{0.0, 3.0}});
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_TRAFIC = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  const Effets e = Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  const TRQ_CHT::TRQ_T_CHARGEMENT& C = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
  const TRQ_CHT::TRQ_T_PLACEMENT P = TRQ_CHT::CHT_DONNER_PLACEMENT(C, true);
  ASSERT_TRUE(P.DEFINI);
  ASSERT_EQ(P.NB_VOIES, 1);
  const TRQ_CHT::TRQ_T_PLACEMENT_VOIE& V = P.VOIES[0];
  EXPECT_EQ(V.MODELE, 1);
  EXPECT_EQ(V.ZONE, 1);
  EXPECT_NEAR(V.Y_AXE, 1.5, 1e-9);
  EXPECT_NEAR(V.EFFET_CAM, 300 * 9.4, 1e-6);
  EXPECT_NEAR(V.EFFET_REP, 9 * 3 * 50.0, 1e-6);
  EXPECT_NEAR(P.EFFET, e.max, 1e-9);
  ASSERT_EQ(V.NB_CAMIONS, 1);
  const TRQ_CHA::TRQ_T_CAMION* T = C.P_TABLE_MV[0].P_CAM_MV[0].PTR_CAMION;
  ASSERT_NE(T, nullptr);
  EXPECT_NEAR(V.CAMIONS[0][1], 1.5 - T->LARGEUR / 2, 1e-9);
  const double centre = V.CAMIONS[0][0] - T->LONGUEUR / 2;
  EXPECT_GE(centre, 9.4 - 1e-9);
  EXPECT_LE(centre, 10.6 + 1e-9);
  ASSERT_EQ(V.NB_ZONES_X, 1);
  EXPECT_NEAR(V.ZONES_X[0][0], 0.0, 0.05);
  EXPECT_NEAR(V.ZONES_X[0][1], 20.0, 0.05);
  EXPECT_NEAR(V.LONGUEUR_CHARGEE, 20.0, 0.1);

  // The line 0 -> 2.5 at 5 -> 0 at 10 -> -5 at 20: negative over 10..20,
  // of area -25 there.
  Ligne({0.0, 5.0, 10.0, 20.0}, {0.0, 2.5, 0.0, -5.0});
  const Effets f = Calculer();
  ASSERT_EQ(Codes(), std::vector<int>{});
  const TRQ_CHT::TRQ_T_PLACEMENT Q = TRQ_CHT::CHT_DONNER_PLACEMENT(*TRQ_CHT::CHT_DONNER_CHARGEMENT(), false);
  ASSERT_EQ(Q.NB_VOIES, 1);
  // Minimum: the distributed load over 10..20 only: -9 x 3 x 25.
  EXPECT_NEAR(Q.VOIES[0].EFFET_REP, -9 * 3 * 25.0, 1e-6);
  ASSERT_EQ(Q.VOIES[0].NB_ZONES_X, 1);
  EXPECT_NEAR(Q.VOIES[0].ZONES_X[0][0], 10.0, 0.05);
  EXPECT_NEAR(Q.VOIES[0].ZONES_X[0][1], 20.0, 0.05);
  EXPECT_NEAR(Q.VOIES[0].LONGUEUR_CHARGEE, 10.0, 0.1);
  EXPECT_NEAR(Q.EFFET, f.min, 1e-9);
}

TEST_F(TRQ_EFFETS, SurfaceDeTroisLignes) {
  // Three lines across a 10 m zone (a general surface): LM1, A(l) and a
  // truck file are computed, with maxima and minima of their signs, where
  // the engine used to answer 5130; so is the special vehicle alone over
  // two lanes.
  Tablier(10.0);
  {
    const int n = 401;
    TRQ_MEM::TabR2 z;
    z.DIMENSIONNER(n, 3);
    for (int i = 1; i <= n; ++i) {
      const double x = (i - 1) * PAS;
      z(i, 1) = std::sin(x / 6.0);
      z(i, 2) = 0.5 * std::sin(x / 6.0 + 1.0);
      z(i, 3) = -0.3 * std::sin(x / 5.0);
    }
    Enregistrer(z, 1);
  }
  Essieux(702, {0.0, 4.5}, 100.0, 0.2, 2);
  struct Cas {
    int code;
    std::optional<int> id;
  };
  for (const Cas c : {Cas{6010, {}}, Cas{5010, {}}, Cas{1100, 702}}) {
    SCOPED_TRACE(c.code);
    Chargement(c.code, {{0.0, 10.0}}, c.id);
    const Effets e = Calculer();
    EXPECT_EQ(Codes(), std::vector<int>{});
    EXPECT_GT(e.max, 0.0);
    EXPECT_LT(e.min, 0.0);
    EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->TYPE_SI_CALCUL, 6);
  }
  const std::vector<double> x{0.0}, y{0.0}, ix{0.01}, iy{0.5}, p{100.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(703, x, y, ix, iy, p, 0.0, 0.0, 0.0, 4.0, 1, 0, false, 0, 0.0);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC = Table(2, {{0.0, 10.0}});
  d.NB_VOIES_CHARGEES = 0;
  d.TYPE_COMBINAISON = 4;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, 6040, d);
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.ID_VS = 703;
  m.EST_STANDARD_VS = false;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  const Effets e = Calculer();
  EXPECT_EQ(Codes(), std::vector<int>{});
  EXPECT_TRUE(TRQ_CHT::CHT_DONNER_CHARGEMENT()->P_TABLE_MV[0].DEUX_VOIES);
  EXPECT_GT(e.max, 0.0);
}

TEST_F(TRQ_EFFETS, SurfaceDUneLigneEtDUneFonctionTransversale) {
  // A line times a transverse function is the surface of the lines that
  // stand at the function's points, each the line times its coefficient: a
  // linear function (surface kind 2) against the two lines (kind 5), a
  // function of any shape (kind 4) against its three lines (kind 6), for
  // LM1, A(l) and a truck file on a 10 m zone.
  const std::vector<double> X{0, 10, 20, 30, 40};
  const std::vector<double> Z{0, 4, 0, -2, 0};
  auto surface = [&](const std::vector<double>& coefs, bool fonction) {
    Tablier(10.0);
    std::vector<std::vector<double>> ZS;
    for (const double c : fonction ? std::vector<double>{1.0} : coefs) {
      ZS.emplace_back();
      for (const double v : Z) ZS.back().push_back(c * v);
    }
    Lignes(X, ZS);
    if (fonction) TRQ_TAB::TRQ_TAB_AJOUTER_REP_TRANS(1, coefs);
  };
  Essieux(702, {0.0, 4.5}, 100.0, 0.2, 2);
  struct Cas {
    std::vector<double> coefs;
    int type_fonction, type_lignes;
  };
  for (const Cas& c : {Cas{{1.0, 0.25}, 2, 5}, Cas{{1.0, -0.5, 0.8}, 4, 6}}) {
    for (const int code : {6010, 5010, 1100}) {
      SCOPED_TRACE(code);
      std::array<Effets, 2> e;
      for (const bool fonction : {true, false}) {
        surface(c.coefs, fonction);
        Chargement(code, {{0.0, 10.0}}, code == 1100 ? std::optional<int>(702) : std::nullopt,
                   code == 5010 ? std::optional<TRQ_MEM::TabR2>(Table(2, {{0.0, 1.0}, {50.0, 0.0}})) : std::nullopt);
        e[fonction ? 0 : 1] = Calculer();
        ASSERT_EQ(Codes(), std::vector<int>{});
        EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->TYPE_SI_CALCUL, fonction ? c.type_fonction : c.type_lignes);
      }
      EXPECT_NEAR(e[0].max, e[1].max, 1e-9 * std::abs(e[1].max));
      EXPECT_NEAR(e[0].min, e[1].min, 1e-9 * std::abs(e[1].min));
      EXPECT_GT(e[0].max, 0.0);
      EXPECT_LT(e[0].min, 0.0);
    }
  }
}

TEST_F(TRQ_EFFETS, ConcomitantsSurLesSurfaces) {
  // The loads placed for each extreme on a surface, re-applied to a copy of
  // it, give the extremes back (LM1, A(l) and a truck file, on two lines and
  // on a line with a linear transverse function). On a uniform surface of
  // 1, the truck file gives the load of the trucks placed (two axles of 100
  // a truck, no degressive coefficient).
  const std::vector<double> X{0, 10, 20, 30, 40};
  const std::vector<double> Z1{0, 4, 0, -2, 0};
  const std::vector<double> Z2{0, -1, 0, 3, 0};
  Essieux(702, {0.0, 4.5}, 100.0, 0.2, 2);
  for (const bool fonction : {false, true}) {
    for (const int code : {6010, 5010, 1100}) {
      SCOPED_TRACE(code);
      Tablier(7.0);
      if (fonction) {
        Ligne(X, Z1);
        Ligne(X, Z1, 3);
        TRQ_TAB::TRQ_TAB_AJOUTER_REP_TRANS(1, std::vector<double>{1.0, -0.5});
      } else {
        Surface2(X, Z1, Z2);
        Surface2(X, Z1, Z2, 3);
      }
      Surface2({0.0, 40.0}, {1.0, 1.0}, {1.0, 1.0}, 2);
      Chargement(code, {{0.0, 7.0}}, code == 1100 ? std::optional<int>(702) : std::nullopt,
                 code == 5010 ? std::optional<TRQ_MEM::TabR2>(Table(2, {{0.0, 1.0}, {50.0, 0.0}})) : std::nullopt);
      const Effets e = Calculer();
      ASSERT_EQ(Codes(), std::vector<int>{});
      const Effets c = Concomitant(3);
      EXPECT_TRUE(Codes().empty());
      EXPECT_NEAR(c.max, e.max, 1e-6 * std::abs(e.max));
      EXPECT_NEAR(c.min, e.min, 1e-6 * std::abs(e.min));
      if (code != 1100 || fonction) continue;
      const Effets u = Concomitant(2);
      const TRQ_CHT::TRQ_T_CHARGEMENT* ch = TRQ_CHT::CHT_DONNER_CHARGEMENT();
      int camions = 0;
      for (int l = 0; l < ch->NB_MV_MAX; ++l) camions += ch->P_TABLE_MV[static_cast<std::size_t>(l)].EFFET_MAX_MV.NB_CAM_PLACES;
      EXPECT_GT(camions, 0);
      EXPECT_NEAR(u.max, 200.0 * camions, 1e-6);
    }
  }
}

TEST_F(TRQ_EFFETS, VehiculeSpecialSurUneSurfaceUniformeEnTravers) {
  // LM1 around a special vehicle on a surface that does not vary across
  // (its two lines the mid-span moment line of a 40 m span) is the line
  // problem: the same brute force over the vehicle's and the tandems'
  // positions, for a vehicle in one lane (2.5 m wide on a 3 m zone) and one
  // over two lanes followed by the tandems of both (4 m wide on a 6 m zone).
  const double L = 40.0, P = 1000.0, l = 0.01, h = 10.0;
  const std::vector<double> X{0.0, L / 2, L}, Z{0.0, L / 4, 0.0};
  Tablier(3.0);
  Surface2(X, Z, Z);
  ChargementLM3(621, P, l, 2.5, 3.0);
  Effets e = Calculer();
  ASSERT_TRUE(Codes().empty());
  EXPECT_EQ(TRQ_CHT::CHT_DONNER_CHARGEMENT()->TYPE_SI_CALCUL, 5);
  double attendu = ForceBruteLM3(X, Z, P, l, h, 9.0 * 2.5 + 3.0 * 0.5, 9.0 * 2.5, 300.0);
  EXPECT_NEAR(e.max, attendu, 1e-6 * attendu);
  EXPECT_NEAR(e.min, 0.0, 1e-9);
  Surface2(X, Z, Z, 2);
  Effets c = Concomitant(2);
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(c.max, e.max, 1e-6 * e.max);

  Tablier(6.0);
  Surface2(X, Z, Z);
  ChargementLM3(622, P, l, 4.0, 6.0);
  e = Calculer();
  ASSERT_TRUE(Codes().empty());
  const TRQ_CHT::TRQ_T_MODELE_VOIE& M = TRQ_CHT::CHT_DONNER_CHARGEMENT()->P_TABLE_MV[0];
  double y0 = 0.0;
  for (const TRQ_CHT::TRQ_T_CAM_EFFET& v : M.EFFET_MAX_MV.P_TAB_CAM_EFFET)
    if (v.TYPE_CAM_EFFET == 1) y0 = v.Y_CAM_EFFET;
  EXPECT_NEAR(y0, 1.0, 1e-12);
  attendu = ForceBruteLM3(X, Z, P, l, h, (9.0 + 3.0) * 3.0, 9.0 * 2.0 + 3.0 * 2.0, 500.0);
  EXPECT_NEAR(e.max, attendu, 1e-6 * attendu);
  Surface2(X, Z, Z, 2);
  c = Concomitant(2);
  EXPECT_TRUE(Codes().empty());
  EXPECT_NEAR(c.max, e.max, 1e-6 * e.max);
  // A lane too narrow for the tandem of its lane model: 7010, as on a line.
  Tablier(3.0);
  Surface2(X, Z, Z);
  ChargementLM3(623, P, l, 2.0, 3.0);
  e = Calculer();
  EXPECT_EQ(Codes(), std::vector<int>{7010});
  EXPECT_EQ(e.max, 0.0);
}

// The work tables a request leaves in its context (a longer line, two zones,
// another load) change nothing of a later request on that context: its
// extremes, loaded lanes and concomitant effects are a fresh context's, bit
// for bit. A(l), Bc, LM1 and LM2 on the moment line at 8 m of a span of 20 m.
TEST_F(TRQ_EFFETS, UnContexteDejaServiDonneLesBitsDUnContexteNeuf) {
  struct Resultat {
    Effets e, c;
    int nmax = 0, nmin = 0;
  };
  const auto calculer = [](TRQ_T_CONTEXTE& travail) {
    Resultat r;
    TRQ_EFF_CALCULER_EFFET(travail, r.e.max, r.e.min, 1, 1);
    EXPECT_TRUE(Codes().empty());
    const TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
    r.nmax = L.NB_MV_MAX;
    r.nmin = L.NB_MV_MIN;
    TRQ_EFF_CALCULER_EFFET_CONCOMITANT(travail, r.c.max, r.c.min, 2);
    EXPECT_TRUE(Codes().empty());
    return r;
  };
  const auto poser = [](int code) {
    TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
    Tablier(9.0);
    LigneMoment(20.0, 8.0);
    Ligne({0.0, 20.0}, {1.0, 0.0}, 2);
    Chargement(code, {{0.0, 9.0}});
  };
  std::vector<double> X, Z;
  for (int i = 0; i <= 60; ++i) {
    const double x = i, u = x <= 30 ? x / 30 : (60 - x) / 30;
    X.push_back(x);
    Z.push_back(-30.0 / 4 * u * (1 - u * u) + (x < 10 ? 0.5 * std::sin(x) : 0.0));
  }
  for (const int code : {5010, 1020, 6010, 6020}) {
    SCOPED_TRACE(code);
    poser(code);
    TRQ_T_CONTEXTE neuf;
    const Resultat attendu = calculer(neuf);
    ASSERT_GT(attendu.e.max, 0.0);
    TRQ_T_CONTEXTE servi;
    for (const int autre : {5010, 1020, 6010, 6020}) {
      TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
      Tablier(12.0);
      Ligne(X, Z);
      Ligne({0.0, 30.0, 60.0}, {0.0, 1.0, 0.0}, 2);
      Chargement(autre, {{0.0, 6.0}, {6.0, 12.0}});
      calculer(servi);
      poser(code);
      const Resultat r = calculer(servi);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.e.max), std::bit_cast<std::uint64_t>(attendu.e.max)) << autre;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.e.min), std::bit_cast<std::uint64_t>(attendu.e.min)) << autre;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.c.max), std::bit_cast<std::uint64_t>(attendu.c.max)) << autre;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(r.c.min), std::bit_cast<std::uint64_t>(attendu.c.min)) << autre;
      EXPECT_EQ(r.nmax, attendu.nmax) << autre;
      EXPECT_EQ(r.nmin, attendu.nmin) << autre;
    }
  }
}

TEST_F(TRQ_EFFETS, PlacementsSymetriquesDepartagesParLOrdreDeParcours) {
  // A deck symmetric across (lines at y = 0, 3 and 6: m, m/2, m, with m
  // two spans of 20 m, peaks 4 and -2 at 10 and 30): LM1 class 1 with its
  // heavy lane against either edge gives the same extremes, to the rounding
  // of the lines. The placement met first across the deck (the heavy lane
  // at y = 1.5, the second at 4.5) is kept, and with it its concomitants on
  // a surface antisymmetric across (m, 0, -m), which the mirrored placement
  // gives with the opposite sign. Each outer line is then made larger by a
  // part in 1e13 (far below any difference an engineer could see, well
  // above the rounding of the sums): whichever edge it favours, the
  // placement and the concomitants stay.
  // By hand, factors across f = 1 - y/6 on [0, 3], y/6 on [3, 6] and
  // g = 1 - y/3, 1 - y/3 (both linear on each lane): a tandem (axles 1.2
  // apart across the peak: 4 + 3.52 = 7.52; wheels at y -+ 1) takes the
  // mean factor of its wheels, f 0.75 on either lane, g 0.5 and -0.5; the
  // distributed loads 9 and 1.2 x 2.5 kN/m2 load the positive span (area
  // 40) over their lane (integral of f 2.25 each, of g 1.5 and -1.5).
  // Maximum: 7.52 x 0.75 x (300 + 200) + 40 x 2.25 x (9 + 3) = 3900;
  // concomitant: 7.52 x 0.5 x (300 - 200) + 40 x 1.5 x (9 - 3) = 736. The
  // negative span is the positive one halved: -1950 and -368.
  const std::vector<double> X{0, 10, 20, 30, 40}, m{0, 4, 0, -2, 0}, zero(5, 0.0);
  const auto fois = [&](double f) {
    std::vector<double> z(m);
    for (double& v : z) v *= f;
    return z;
  };
  struct Resultat {
    double y_max = 0, y_min = 0;  // heavy lane's axis, maximum and minimum
    Effets e, c;                  // extremes, their concomitants on surface 2
  };
  const auto calculer = [&](double gauche, double droite) {
    Tablier(6.0);
    Lignes(X, {fois(gauche), fois(0.5), fois(droite)}, 1);
    Lignes(X, {m, zero, fois(-1.0)}, 2);
    Chargement(6010, {{0.0, 6.0}});
    TRQ_CHT::TRQ_CHT_MODIFICATION mod;
    mod.CLASSE_TRAFIC = 1;
    TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(mod);
    Resultat r;
    r.e = Calculer();
    EXPECT_EQ(Codes(), std::vector<int>{});
    const TRQ_CHT::TRQ_T_CHARGEMENT& L = *TRQ_CHT::CHT_DONNER_CHARGEMENT();
    for (const bool maxi : {true, false}) {
      const TRQ_CHT::TRQ_T_PLACEMENT P = TRQ_CHT::CHT_DONNER_PLACEMENT(L, maxi);
      for (int k = 0; k < P.NB_VOIES; ++k)
        if (P.VOIES[static_cast<std::size_t>(k)].MODELE == 1)
          (maxi ? r.y_max : r.y_min) = P.VOIES[static_cast<std::size_t>(k)].Y_AXE;
    }
    r.c = Concomitant(2);
    EXPECT_TRUE(Codes().empty());
    return r;
  };
  const double d = 1e-13;
  for (const auto& [gauche, droite] : {std::pair{1.0, 1.0}, std::pair{1.0 + d, 1.0}, std::pair{1.0, 1.0 + d}}) {
    SCOPED_TRACE(gauche == droite ? "symmetric" : gauche > droite ? "left edge favoured" : "right edge favoured");
    const Resultat r = calculer(gauche, droite);
    EXPECT_NEAR(r.y_max, 1.5, 1e-9);
    EXPECT_NEAR(r.y_min, 1.5, 1e-9);
    EXPECT_NEAR(r.e.max, 3900.0, 1e-6);
    EXPECT_NEAR(r.e.min, -1950.0, 1e-6);
    EXPECT_NEAR(r.c.max, 736.0, 1e-6);
    EXPECT_NEAR(r.c.min, -368.0, 1e-6);
  }
}

// LM1 in traffic class 1 on a 7 m zone (loading 1), its extremes on surface
// 1 over the plain grid and the grids of the jumps.
void LM1_CLASSE_1_GRILLES(double& emax, double& emin, std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2>& places, int& nb) {
  Chargement(6010, {{0.0, 7.0}});
  TRQ_CHT::TRQ_CHT_MODIFICATION m;
  m.CLASSE_TRAFIC = 1;
  TRQ_CHT::TRQ_CHT_MODIFIER_CHARGEMENT(m);
  TRQ_EFF_CALCULER_EFFET_GRILLES(Travail(), 1, 1, emax, emin, places, nb);
}

// LM1 (class 1) on surfaces valued from two host lines, on a 7 m zone: lines
// that jump at 10 (the shear of a section there: x/20 - ... both sides), at
// 7, and at 3.3 and 12.1 after a start that is not 0, on grids of 257, 55
// and 57 points. The search over the plain grid and the grids that stand a
// contact edge on a jump (TRQ_EFF_CALCULER_EFFET_GRILLES, its grids taking
// the plain grid's distributed load again) gives to the bit the extremes of
// each grid computed on its own, on work tables of its own, kept by the
// same rule; it leaves the loading placed as the maximum's grid alone
// places it, and the minimum's loading, when another grid's, aside as the
// minimum's grid alone places it. The first lines' maximum beats the
// plain grid once; the others' extremes beat each other grid after grid
// (each best set aside, then exchanged with the one kept).
TEST_F(TRQ_EFFETS, GrillesDesSautsCommeChaqueGrilleSeule) {
  struct Lignes2 {
    std::vector<double> X, Z1, Z2;
    int n;
  };
  const Lignes2 lignes[] = {
      {{0, 5, 10, 10, 15, 20}, {0, -0.25, -0.5, 0.5, 0.25, 0}, {0, -0.2, -0.4, 0.6, 0.3, 0}, 257},
      {{0, 5, 7, 7, 15, 20}, {0, -0.25, -0.35, 0.65, 0.25, 0}, {0, -0.2, -0.3, 0.6, 0.3, 0}, 55},
      {{0, 3.3, 3.3, 12.1, 12.1, 20}, {0.4, 0.2, -0.5, 0.4, -0.4, 0.3}, {0.3, 0.25, -0.45, 0.45, -0.35, 0.25}, 57},
  };
  for (const Lignes2& l : lignes) {
    SCOPED_TRACE(l.n);
    Tablier(7.0);
    TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
    TRQ_MEM::TabR2 z;
    z.DIMENSIONNER(static_cast<int>(l.X.size()), 2);
    for (int i = 1; i <= static_cast<int>(l.X.size()); ++i) z(i, 1) = l.Z1[i - 1], z(i, 2) = l.Z2[i - 1];
    TRQ_TAB::TRQ_TAB_SI_VAR_VALUER(l.X, z, l.n, 20.0 / (l.n - 1), 0.0);
    double emax = 0, emin = 0;
    std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2> places;
    int nb = 0;
    LM1_CLASSE_1_GRILLES(emax, emin, places, nb);
    ASSERT_EQ(Codes(), std::vector<int>{});
    ASSERT_GT(nb, 0);
    // The loadings' placements as the search leaves them (for the
    // concomitant effects that follow), each extreme's lines of the listing:
    // the maximum's and the minimum's of the loading, the minimum's of its
    // own grid's loading.
    const auto placements = [](const TRQ_CHT::TRQ_T_CHARGEMENT& L) {
      return std::array{TRQ_CHT::CHT_LIGNES_PLACEMENT(TRQ_CHT::CHT_DONNER_PLACEMENT(L, true)),
                        TRQ_CHT::CHT_LIGNES_PLACEMENT(TRQ_CHT::CHT_DONNER_PLACEMENT(L, false))};
    };
    const auto laisses = placements(*TRQ_CHT::CHT_DONNER_CHARGEMENT());
    const auto minimum = TRQ_CHT::CHT_LIGNES_PLACEMENT(TRQ_CHT::CHT_DONNER_PLACEMENT(
        Travail().GRILLE_MIN_NUMERO == 1 ? Travail().GRILLE_MIN : *TRQ_CHT::CHT_DONNER_CHARGEMENT(), false));
    const std::vector<TRQ_CHT::TRQ_T_GRILLE_POSITIONS> grilles =
        TRQ_CHT::CHT_GRILLES_SAUTS(*TRQ_CHT::CHT_DONNER_CHARGEMENT());
    ASSERT_EQ(static_cast<int>(grilles.size()), nb);
    const auto seule = [&](std::size_t g, double& a, double& b) {
      TRQ_T_CONTEXTE propre;
      TRQ_CHT::TRQ_T_CHARGEMENT* L = TRQ_CHT::CHT_DONNER_CHARGEMENT();
      L->DECALAGE_LI_CAM = g == 0 ? 0.0 : grilles[g - 1].DECALAGE;
      L->APRES_SAUT = g == 0 ? false : grilles[g - 1].APRES;
      TRQ_EFF_CALCULER_EFFET(propre, a, b, 1, 1);
    };
    double max = 0, min = 0;
    std::size_t g_max = 0, g_min = 0;
    for (std::size_t g = 0; g <= grilles.size(); ++g) {
      double a = 0, b = 0;
      seule(g, a, b);
      ASSERT_EQ(Codes(), std::vector<int>{}) << g;
      if (g == 0 || UTI_LI::UTI_LI_DEPASSE(a, max)) max = a, g_max = g;
      if (g == 0 || UTI_LI::UTI_LI_DEPASSE(-b, -min)) min = b, g_min = g;
    }
    EXPECT_EQ(emax, max);
    EXPECT_EQ(emin, min);
    // The loading's placements are those of the maximum's grid computed
    // alone; the minimum's, its own grid's.
    double a = 0, b = 0;
    seule(g_min, a, b);
    EXPECT_EQ(b, min);
    EXPECT_EQ(minimum, placements(*TRQ_CHT::CHT_DONNER_CHARGEMENT())[1]);
    seule(g_max, a, b);
    EXPECT_EQ(a, max);
    EXPECT_EQ(laisses, placements(*TRQ_CHT::CHT_DONNER_CHARGEMENT()));
    EXPECT_GT(emax, 0.0);
    EXPECT_LT(emin, 0.0);
  }
}

// The loads an extreme leaves placed, valued on the extreme's own surface,
// give the extreme back: the vehicles moved between the grid's positions
// (valued there on the host's lines, contact by contact) as well as the
// distributed load. LM1 (class 1, 7 m zone) on a surface valued from two
// curved host lines (their points every 0.5 m, the grid's cells every 0.25
// m, whose means differ from the lines between the points): the searched
// extremes against the concomitant values of the same surface.
TEST_F(TRQ_EFFETS, LesChargesDUnExtremumRedonnentLExtremumSurSaSurface) {
  Tablier(7.0);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
  constexpr int N = 41;
  std::vector<double> X(N);
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(N, 2);
  for (int i = 1; i <= N; ++i) {
    const double x = 0.5 * (i - 1);
    X[static_cast<std::size_t>(i - 1)] = x;
    z(i, 1) = std::sin(3.14159265358979 * x / 20.0) * (1.0 + 0.02 * x);
    z(i, 2) = 0.8 * std::sin(3.14159265358979 * x / 20.0) - 0.1 * std::sin(3.14159265358979 * x / 10.0);
  }
  TRQ_TAB::TRQ_TAB_SI_VAR_VALUER(X, z, 81, 0.25, 0.0);
  double emax = 0, emin = 0;
  std::array<TRQ_CHT::TRQ_T_PLACEMENT, 2> places;
  int nb = 0;
  LM1_CLASSE_1_GRILLES(emax, emin, places, nb);
  ASSERT_EQ(Codes(), std::vector<int>{});
  const double grille = emax;
  TRQ_EFF_AFFINER_EFFET(Travail(), 1, emax, emin, places, nb);
  ASSERT_EQ(Codes(), std::vector<int>{});
  ASSERT_GT(nb, 0);
  EXPECT_NE(emax, grille);  // the tandems moved or were valued on the host's lines
  double cmax = 0, cmin = 0;
  TRQ_EFF_CALCULER_EFFET_CONCOMITANT(Travail(), cmax, cmin, 1);
  ASSERT_EQ(Codes(), std::vector<int>{});
  EXPECT_NEAR(cmax, emax, 1e-9 * std::abs(emax));
  EXPECT_NEAR(cmin, emin, 1e-9 * std::max(std::abs(emin), std::abs(emax)));
}
