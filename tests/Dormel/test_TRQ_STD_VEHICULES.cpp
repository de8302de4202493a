// The standard vehicles and density laws against the published load models:
// Fascicule 61 titre II (systems A, B, military and exceptional loads, in t)
// and EN 1991-2 (load models 1 to 4, fatigue model 3, the special vehicles of
// annex A, in kN).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_STD_STANDARD;
using outils_dormel::Codes;

namespace {

TRQ_CHA::TRQ_T_CAMION* Camion(int code) {
  TRQ_CHA::TRQ_T_CAMION* c = nullptr;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(true, code, c);
  return c;
}

double Poids(const TRQ_CHA::TRQ_T_CAMION& c) {
  double p = 0.0;
  for (const TRQ_DEF::TRQ_T_ROUE& r : c.P_ROUE.VALEURS()) p += r.P;
  return p;
}

std::vector<double> AbscissesEssieux(const TRQ_CHA::TRQ_T_CAMION& c) {
  std::set<double> x;
  for (const TRQ_DEF::TRQ_T_ROUE& r : c.P_ROUE.VALEURS()) x.insert(r.X);
  return {x.begin(), x.end()};
}

std::vector<double> Ecarts(const std::vector<double>& x) {
  std::vector<double> e;
  for (std::size_t k = 1; k < x.size(); ++k) e.push_back(x[k] - x[k - 1]);
  return e;
}

TRQ_CHA::TRQ_T_REPARTIE* Repartie(int code) {
  TRQ_CHA::TRQ_T_REPARTIE* r = nullptr;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_REPARTIE(true, code, r);
  return r;
}

// Density of a law at L, interpolated linearly between its points.
double Densite(const TRQ_CHA::TRQ_T_REPARTIE& r, double L) {
  const TRQ_MEM::TabR2& f = r.P_F_DENSITE;
  for (int k = 1; k < f.COLONNES(); ++k)
    if (L <= f(1, k + 1)) return f(2, k) + (f(2, k + 1) - f(2, k)) * (L - f(1, k)) / (f(1, k + 1) - f(1, k));
  return f(2, f.COLONNES());
}

}  // namespace

using TRQ_STD_VEH = outils_dormel::MoteurDormel;

TEST_F(TRQ_STD_VEH, PoidsEssieuxEtEncombrements) {
  struct Publie {
    int code;
    double poids;  // t or kN
    int essieux, roues;
    double longueur, largeur;  // m; 0: not checked
  };
  const Publie vehicules[] = {
      // Fascicule 61 titre II
      {CHG_BR, 10, 1, 1, 0.3, 0.6},           // wheel of 10 t on 0.30 x 0.60 m
      {CHG_BC, 30, 3, 6, 10.5, 2.5},           // 6 + 12 + 12 t
      {CHG_BC_60, 30, 3, 6, 10.5, 2.5},
      {CHG_BC_FREIN, 30, 3, 6, 10.5, 2.5},
      {CHG_BT, 32, 2, 4, 1.6, 3.0},            // 2 x 16 t, 1.35 m apart, contacts 0.25 m long
      {CHG_MC80, 72, 1, 2, 4.9, 3.65},         // tracks 4.90 x 0.85 m, 2.80 m centre to centre
      {CHG_MC120, 110, 1, 2, 6.1, 4.3},        // tracks 6.10 x 1.00 m, 3.30 m centre to centre
      {CHG_ME80, 44, 2, 2, 1.62, 3.5},         // 2 x 22 t, 1.50 m, 3.50 x 0.12 m
      {CHG_ME120, 66, 2, 2, 1.95, 4.0},        // 2 x 33 t, 1.80 m, 4.00 x 0.15 m
      {CHG_D_F61, 280, 2, 2, 30, 3.3},         // 2 x 140 t on 11 x 3.30 m, 19 m apart
      {CHG_E_F61, 400, 2, 2, 48, 3.3},         // 2 x 200 t on 15 x 3.30 m, 33 m apart
      {CHG_3CL_1946, 70, 1, 2, 9, 3.6},
      {CHG_4CL_1946, 100, 1, 2, 10, 3.8},
      {2010, 94, 4, 7, 0, 3.0},
      {2020, 120, 4, 7, 0, 3.0},
      {2030, 245, 1, 1, 21.7, 3.0},
      {2040, 250, 1, 1, 17.05, 5.15},
      {2050, 250, 2, 2, 0, 5.15},
      {2060, 350, 1, 1, 31.0, 3.0},
      {2070, 400, 1, 1, 26.35, 5.15},
      {2080, 376, 2, 2, 0, 5.15},
      {CHG_23M3, 1200, 2, 4, 13.5, 4.0},
      {CHG_34M3, 1500, 2, 4, 15.5, 4.0},
      // EN 1991-2 annex A: axle-lines 1.5 m apart (12 m at a gap), 3.0 m wide
      // for 150 and 200 kN, 4.5 m for 240 kN; contacts 0.15 m long.
      {4010, 600, 4, 8, 4.65, 3.0},     {4020, 900, 6, 12, 7.65, 3.0},
      {4030, 1200, 8, 16, 10.65, 3.0},  {4040, 1200, 6, 12, 7.65, 3.0},
      {4050, 1500, 10, 20, 13.65, 3.0}, {4060, 1500, 8, 16, 10.65, 3.0},
      {4070, 1800, 12, 24, 16.65, 3.0}, {4080, 1800, 9, 18, 12.15, 3.0},
      {4090, 2400, 12, 24, 16.65, 3.0}, {4100, 2400, 10, 30, 13.65, 4.5},
      {4110, 2400, 12, 24, 27.15, 3.0}, {4120, 3000, 15, 30, 21.15, 3.0},
      {4130, 3000, 13, 38, 18.15, 4.5}, {4140, 3000, 15, 30, 31.65, 3.0},
      {4150, 3600, 18, 36, 25.65, 3.0}, {4160, 3600, 15, 45, 21.15, 4.5},
      {4170, 3600, 15, 45, 31.65, 4.5},
      {CHG_PEB_LECLERC, 0, 9, 34, 0, 3.0},
      // EN 1991-2 load models with unit axles: TS (4.3.2), LM2 (4.3.3), FLM3 (4.6.4)
      {CHG_TSU, 2, 2, 4, 1.6, 2.4},
      {CHG_EU2U, 1, 1, 2, 0.35, 2.6},
      {CHG_RU2U, 1, 1, 1, 0.35, 0.6},
      {CHG_F3U, 4, 4, 8, 40.0, 3.0},
      // Vehicles named by their total load (t); 94_OAN is 10 + 6 x 12 t over
      // 8.5 m in both tables of the program.
      {7001, 48, 4, 8, 11.83, 2.75},  {7010, 72, 6, 12, 7.15, 2.65},  {7011, 72, 6, 12, 16.65, 3.0},
      {7012, 72, 7, 14, 16.9, 3.0},   {7020, 82, 7, 14, 8.5, 2.65},   {7021, 94, 8, 16, 21.1, 3.0},
      {7022, 94, 8, 16, 18.8, 3.0},   {7030, 120, 10, 20, 12.55, 2.65}, {7031, 108, 9, 18, 22.7, 3.0},
      {7032, 120, 10, 20, 21.52, 3.0},
  };
  for (const Publie& v : vehicules) {
    SCOPED_TRACE(v.code);
    const TRQ_CHA::TRQ_T_CAMION* c = Camion(v.code);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->STANDARD);
    if (v.poids > 0) {
      EXPECT_NEAR(c->POIDS_TOTAL, v.poids, 1e-9 * v.poids);
    }
    EXPECT_NEAR(Poids(*c), c->POIDS_TOTAL, 1e-9 * (1 + c->POIDS_TOTAL));
    EXPECT_EQ(static_cast<int>(AbscissesEssieux(*c).size()), v.essieux);
    EXPECT_EQ(c->NB_ROUES, v.roues);
    EXPECT_NEAR(c->LARGEUR, v.largeur, 1e-9);
    if (v.longueur == 0) continue;
    EXPECT_NEAR(c->LONGUEUR, v.longueur, 1e-9);
    // Every contact lies within the outline [0, LONGUEUR].
    for (const TRQ_DEF::TRQ_T_ROUE& r : c->P_ROUE.VALEURS()) {
      EXPECT_GE(r.X - r.IMPACT_X / 2, -1e-9);
      EXPECT_LE(r.X + r.IMPACT_X / 2, c->LONGUEUR + 1e-9);
    }
  }
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_STD_VEH, GeometrieDesVehiculesFrancais) {
  // Bc: axles 4.50 and 1.50 m apart, wheels 2 m apart, front contacts 0.20 m
  // square, rear 0.25 m square; 2.25 m of outline before the front axle.
  const TRQ_CHA::TRQ_T_CAMION* bc = Camion(CHG_BC);
  EXPECT_EQ(AbscissesEssieux(*bc), (std::vector<double>{2.25, 6.75, 8.25}));
  for (const TRQ_DEF::TRQ_T_ROUE& r : bc->P_ROUE.VALEURS()) {
    EXPECT_EQ(std::abs(r.Y), 1.0);
    const double cote = r.X == 2.25 ? 0.2 : 0.25;
    EXPECT_EQ(r.IMPACT_X, cote);
    EXPECT_EQ(r.IMPACT_Y, cote);
    EXPECT_EQ(r.P, r.X == 2.25 ? 3.0 : 6.0);
  }
  EXPECT_EQ(bc->NB_VEHICULES_FILE, 2);
  EXPECT_EQ(Camion(CHG_BC_FREIN)->NB_VEHICULES_FILE, 1);
  // Bt: two axles of 16 t 1.35 m apart; wheels 2 m apart, 0.60 m across by 0.25 m.
  const TRQ_CHA::TRQ_T_CAMION* bt = Camion(CHG_BT);
  const std::vector<double> x = AbscissesEssieux(*bt);
  ASSERT_EQ(x.size(), 2u);
  EXPECT_NEAR(x[1] - x[0], 1.35, 1e-12);
  EXPECT_EQ(bt->P_ROUE(1).IMPACT_X, 0.25);
  EXPECT_EQ(bt->P_ROUE(1).IMPACT_Y, 0.6);
  EXPECT_EQ(bt->NB_FILES_MAX, 2);
  EXPECT_TRUE(bt->SYMETRIQUE);
  // Mc80 and Mc120 follow each other at 30.50 m at least.
  EXPECT_EQ(Camion(CHG_MC80)->ESPACEMENT_MIN, 30.5);
  EXPECT_EQ(Camion(CHG_MC120)->ESPACEMENT_MIN, 30.5);
  EXPECT_EQ(Camion(CHG_MC80)->NB_VEHICULES_FILE, 20);
  // D and E: the trailers' centres 19 m and 33 m apart.
  EXPECT_NEAR(Ecarts(AbscissesEssieux(*Camion(CHG_D_F61)))[0], 19.0, 1e-12);
  EXPECT_NEAR(Ecarts(AbscissesEssieux(*Camion(CHG_E_F61)))[0], 33.0, 1e-12);
}

TEST_F(TRQ_STD_VEH, ModelesEurocode) {
  // The tandem of lane i weighs 2 alpha_Qi Q_i: 600, 400, 200 kN in class 1.
  const TRQ_CHA::TRQ_T_CAMION* ts = Camion(CHG_TSU);
  EXPECT_NEAR(Ecarts(AbscissesEssieux(*ts))[0], 1.2, 1e-12);
  for (const auto& [voie, attendu] : {std::pair{1, 600.0}, std::pair{2, 400.0}, std::pair{3, 200.0}}) {
    double aQ, Q, aq, q;
    TRQ_STD_LIRE_CARAS_LM1(voie, 1, aQ, Q, aq, q);
    EXPECT_EQ(ts->POIDS_TOTAL * aQ * Q, attendu) << voie;
  }
  for (const TRQ_DEF::TRQ_T_ROUE& r : ts->P_ROUE.VALEURS()) {
    EXPECT_EQ(std::abs(r.Y), 1.0);  // wheels 2.00 m apart
    EXPECT_EQ(r.IMPACT_X, 0.4);
    EXPECT_EQ(r.IMPACT_Y, 0.4);
  }
  // Load model 2: one axle of beta Q = 0.8 x 400 kN, wheels 2 m apart on 0.35 x 0.60 m.
  const TRQ_CHA::TRQ_T_CAMION* lm2 = Camion(CHG_EU2U);
  double beta, Q;
  TRQ_STD_LIRE_CARAS_LM2(CHG_LM2, 1, beta, Q);
  EXPECT_EQ(lm2->POIDS_TOTAL * Q, 400.0);
  EXPECT_EQ(lm2->P_ROUE(1).IMPACT_X, 0.35);
  EXPECT_EQ(lm2->P_ROUE(1).IMPACT_Y, 0.6);
  // Fatigue model 3: axles 1.2, 6.0, 1.2 m apart.
  const std::vector<double> e = Ecarts(AbscissesEssieux(*Camion(CHG_F3U)));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_NEAR(e[0], 1.2, 1e-12);
  EXPECT_NEAR(e[1], 6.0, 1e-12);
  EXPECT_NEAR(e[2], 1.2, 1e-12);
  // Special vehicles: 1.5 m between axle-lines, 12 m at the gap; 1.20 x
  // 0.15 m contacts at +-0.75 m (two per line) or -1.5, 0, 1.5 m (three).
  const std::vector<double> vs = AbscissesEssieux(*Camion(4110));
  const std::vector<double> ev = Ecarts(vs);
  for (std::size_t k = 0; k < ev.size(); ++k) EXPECT_NEAR(ev[k], k == 5 ? 12.0 : 1.5, 1e-12) << k;
  const TRQ_CHA::TRQ_T_CAMION* v240 = Camion(4100);
  EXPECT_EQ(v240->P_ROUE(2).Y, 0.0);
  EXPECT_EQ(v240->P_ROUE(3).Y, 1.5);
  EXPECT_EQ(v240->P_ROUE(1).IMPACT_Y, 1.2);
  EXPECT_EQ(v240->REEL_OPTION_1, 10.0);
  EXPECT_TRUE(v240->EXCLUSION_UDL);
  EXPECT_EQ(v240->MODE_POSITION_Y, 3);
  EXPECT_EQ(Camion(4160)->DEPORT, 0.6);
  EXPECT_FALSE(Camion(4060)->SYMETRIQUE);
}

TEST_F(TRQ_STD_VEH, LargeurDeVoieEtDemiLongueurLuesALaDefinition) {
  TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_LARGEUR_VOIE = 3.2;
  p.OPT_DEMI_LONGUEUR_EXCLUE = 7.5;
  TRQ_STD_PARAMETRER_EC1(p);
  const TRQ_CHA::TRQ_T_CAMION* c1 = Camion(2010);
  EXPECT_NEAR(std::abs(c1->P_ROUE(1).Y), 1.0, 1e-12);
  EXPECT_NEAR(c1->P_ROUE(1).IMPACT_Y, 0.37, 1e-12);
  EXPECT_NEAR(c1->P_ROUE(c1->NB_ROUES).IMPACT_Y, 3.2, 1e-12);
  EXPECT_EQ(Camion(4010)->REEL_OPTION_1, 7.5);
  const TRQ_CHA::TRQ_T_CAMION* peb = Camion(CHG_PEB_LECLERC);
  p.OPT_LARGEUR_VOIE = 3.35;
  TRQ_STD_PARAMETRER_EC1(p);  // the vehicle already defined keeps W = 3.2
  EXPECT_NEAR(std::abs(peb->P_ROUE(1).Y), 1.0945 * 3.2 / 3.35, 1e-12);
  TRQ_CHA::CHA_INITIALISER();
  EXPECT_NEAR(std::abs(Camion(CHG_PEB_LECLERC)->P_ROUE(1).Y), 1.0945, 1e-12);
  TRQ_STD_RESTAURER_DEFAUT_EC1();
  EXPECT_NEAR(std::abs(Camion(CHG_PEB_LECLERC)->P_ROUE(1).Y), 1.0945, 1e-12);  // kept until emptied
  TRQ_CHA::CHA_INITIALISER();
  EXPECT_NEAR(std::abs(Camion(2010)->P_ROUE(1).Y), 0.9375, 1e-12);  // W = 3.0
}

TEST_F(TRQ_STD_VEH, CodesSansVehicule) {
  for (int code : {5010, 6020, 9999}) {
    SCOPED_TRACE(code);
    const TRQ_CHA::TRQ_T_CAMION* c = Camion(code);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ID_CAMION, code);
    EXPECT_EQ(c->NB_ROUES, 0);
    EXPECT_EQ(c->POIDS_TOTAL, 0.0);
  }
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_STD_VEH, ChargeADeL) {
  // A(L) = 0.23 + 36/(L + 12) t/m2: 3.23 at 0, 1.23 at 24 m, 0.5514 at 100 m.
  const TRQ_CHA::TRQ_T_REPARTIE* al = Repartie(CHG_AL);
  ASSERT_EQ(al->NB_POINTS_DENSITE, 70);
  auto A = [](double L) { return 0.23 + 36.0 / (L + 12.0); };
  double L = 0.2;
  for (int k = 1; k <= 70; ++k) {
    const double attendu = k == 1 ? 0.0 : (k == 2 ? 0.2 : L *= 1.2);
    EXPECT_NEAR(al->P_F_DENSITE(1, k), attendu, 1e-9 * attendu) << k;
    EXPECT_NEAR(al->P_F_DENSITE(2, k), A(al->P_F_DENSITE(1, k)), 1e-15) << k;
  }
  EXPECT_EQ(al->P_F_DENSITE(2, 1), 3.23);
  EXPECT_NEAR(al->P_F_DENSITE(1, 70), 0.2 * std::pow(1.2, 68), 1e-6);
  // Between the points of the geometric grid the law is read within 0.5 %.
  EXPECT_NEAR(Densite(*al, 24.0), 1.23, 0.005 * 1.23);
  EXPECT_NEAR(Densite(*al, 100.0), 0.23 + 36.0 / 112.0, 0.005 * 0.55);
  // Pedestrians 0.2 + 15/(L + 50), the 1960 rule, the footway 0.15 t/m2.
  EXPECT_EQ(Repartie(CHG_AL_PIETON)->P_F_DENSITE(2, 1), 0.5);
  const TRQ_CHA::TRQ_T_REPARTIE* pi = Repartie(CHG_AL_PIETON);
  for (int k = 2; k <= 70; ++k)
    EXPECT_NEAR(pi->P_F_DENSITE(2, k), 0.2 + 15.0 / (pi->P_F_DENSITE(1, k) + 50.0), 1e-15) << k;
  EXPECT_NEAR(Densite(*pi, 50.0), 0.35, 0.005 * 0.35);  // 0.2 + 15/100
  EXPECT_NEAR(Repartie(CHG_AL_60)->P_F_DENSITE(2, 1), 0.35 + 320000.0 / 225000.0, 1e-15);
  EXPECT_EQ(Repartie(CHG_TROTTOIR)->P_F_DENSITE(2, 1), 0.15);
  const TRQ_CHA::TRQ_T_REPARTIE* pl = Repartie(CHG_AL_PLANCHER);
  EXPECT_NEAR(Densite(*pl, 500.0), 0.4 - 0.0002 * 500.0, 1e-15);
}

TEST_F(TRQ_STD_VEH, FreinageDeADeLSurLaSurfaceChargee) {
  // Braking: A(L) S / (20 + 0.0035 S), S the loaded surface L x W (m2).
  auto A = [](double L) { return 0.23 + 36.0 / (L + 12.0); };
  const TRQ_CHA::TRQ_T_REPARTIE* f = Repartie(CHG_AL_FREIN);  // W = 7.0 m by default
  ASSERT_EQ(f->NB_POINTS_DENSITE, 70);
  EXPECT_NEAR(f->P_F_DENSITE(2, 1), 3.23 / 20.0, 1e-16);
  for (int k = 2; k <= 70; k += 17) {
    const double L = f->P_F_DENSITE(1, k);
    EXPECT_NEAR(f->P_F_DENSITE(2, k), A(L) / (20.0 + 0.0035 * L * 7.0), 1e-15) << k;
  }
  TRQ_CHA::TRQ_T_REPARTIE trois_voies;
  STD_DEFINIR_REPARTIE_STANDARD(trois_voies, CHG_AL_FREIN, 10.5);
  const double L = trois_voies.P_F_DENSITE(1, 40);
  EXPECT_NEAR(trois_voies.P_F_DENSITE(2, 40), A(L) / (20.0 + 0.0035 * L * 10.5), 1e-15);
  const TRQ_CHA::TRQ_T_REPARTIE* pf = Repartie(CHG_AL_PLANCHER_FREIN);
  ASSERT_EQ(pf->NB_POINTS_DENSITE, 53);
  EXPECT_NEAR(pf->P_F_DENSITE(2, 1), 0.02, 1e-16);
  const double L52 = pf->P_F_DENSITE(1, 52);
  EXPECT_NEAR(L52, 0.2 * std::pow(1.2, 50), 1e-9);
  EXPECT_NEAR(pf->P_F_DENSITE(2, 52), (0.4 - 0.0002 * L52) / (20.0 + 0.0035 * L52 * 7.0), 1e-15);
  EXPECT_EQ(pf->P_F_DENSITE(1, 53), 2000.0);
  EXPECT_EQ(pf->P_F_DENSITE(2, 53), 0.0);
}

TEST_F(TRQ_STD_VEH, ChargesRepartiesEurocode) {
  // The UDL is the unit density (q_i comes from the parameters); footways 5
  // kN/m2 or 3 kN/m2 with load model 1; crowd 5 kN/m2; footbridges
  // 2 + 120/(L + 30) kN/m2 bounded to [2.5, 5].
  EXPECT_EQ(Repartie(CHG_UDL)->P_F_DENSITE(2, 1), 1.0);
  EXPECT_EQ(Repartie(CHG_TROTTOIR_EC)->P_F_DENSITE(2, 1), 5.0);
  EXPECT_EQ(Repartie(CHG_TROTTOIR_LM1)->P_F_DENSITE(2, 1), 3.0);
  EXPECT_EQ(Repartie(CHG_LM4_CST)->P_F_DENSITE(2, 1), 5.0);
  const TRQ_CHA::TRQ_T_REPARTIE* lm4 = Repartie(CHG_LM4_VAR);
  ASSERT_EQ(lm4->NB_POINTS_DENSITE, 19);
  auto q = [](double L) { return std::clamp(2.0 + 120.0 / (L + 30.0), 2.5, 5.0); };
  for (int k = 1; k <= 19; ++k) EXPECT_NEAR(lm4->P_F_DENSITE(2, k), q(lm4->P_F_DENSITE(1, k)), 1e-15) << k;
  EXPECT_EQ(Densite(*lm4, 10.0), 5.0);
  EXPECT_NEAR(Densite(*lm4, 210.0), 2.5, 1e-15);
  EXPECT_NEAR(Densite(*lm4, 12.0), 2.0 + 120.0 / 42.0, 1e-15);
  // Codes without a standard law: the record without table, and no code stored.
  for (int code : {CHG_ALG, CHG_BC, CHG_LM1}) {
    const TRQ_CHA::TRQ_T_REPARTIE* r = Repartie(code);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NB_POINTS_DENSITE, 0);
    EXPECT_FALSE(r->P_F_DENSITE.PRESENT());
  }
  EXPECT_TRUE(Codes().empty());
}
