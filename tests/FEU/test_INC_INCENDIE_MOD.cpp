// The temperature field of a fire section: the time discretisation, the heat
// capacity law and its enthalpy both ways, the conductivity codes and the
// exposure rules worked by hand, and a march of a slab under an imposed
// surface temperature against the semi-infinite closed form.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "FEU/FEU_PAR_LOI_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/INC_INCENDIE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_DALLE.hpp"

using namespace INC_INCENDIE_MOD;
namespace EXPO = FEU_EXPOSITION_MOD;
namespace LOI = FEU_PAR_LOI_MOD;

namespace {

TEST(IncIncendie, DiscretisationDuTemps) {
  struct Cas {
    double D, dtc;
    std::int32_t Nt;
    double dt;
  };
  for (const Cas& c : {Cas{0, 3, 2, 0.0}, Cas{1, 3, 62, 60.0 / 62}, Cas{1, 0.25, 242, 60.0 / 242},
                       Cas{240, 5, 14402, 14400.0 / 14402}}) {
    double dt = -1;
    std::int32_t Nt = -1;
    LOC_DISCRETISATION(c.D, c.dtc, dt, Nt);
    EXPECT_EQ(Nt, c.Nt) << c.D << " " << c.dtc;
    EXPECT_DOUBLE_EQ(dt, c.dt);
  }
  // The count the bound is checked on, unbounded: 1E6 min at 1 s is 6E7 + 2
  // steps; the 32-bit count is held at 2E9 however long the duration.
  EXPECT_EQ(INC_NB_PAS_TEMPS(1e6, 3), 6e7 + 2);
  double dt = 0;
  std::int32_t Nt = 0;
  LOC_DISCRETISATION(1e308, 1, dt, Nt);
  EXPECT_EQ(Nt, 2000000000);
}

TEST(IncIncendie, EnthalpieEtTemperature) {
  // 1.5 % of water, 2400 kg/m3 kept: capacities 900, 900, 1470, 1470, 1000,
  // 1100, 1100 times 2400; by the trapezoids H(200) = 478,344,000 J/m3.
  const LoiCapacite a = LOC_LOI_CAPACITE(0.015, 0, 2400, true);
  EXPECT_NEAR(LOC_ENTHALPIE(a, 200), 478344000.0, 1e-3);
  EXPECT_NEAR(LOC_ENTHALPIE(a, 99), 79 * 900 * 2400.0, 1e-3);
  EXPECT_EQ(LOC_ENTHALPIE(a, 20), 0.0);
  // 3 %: the plateau of the peak from 100 to 115.
  const LoiCapacite b = LOC_LOI_CAPACITE(0.03, 0, 2300, true);
  EXPECT_DOUBLE_EQ(b.c[2], 2300 * 2020.0);
  EXPECT_DOUBLE_EQ(b.c[3], 2300 * 2020.0);
  EXPECT_NEAR(LOC_ENTHALPIE(b, 115) - LOC_ENTHALPIE(b, 100), 2020 * 2300 * 15.0, 1e-3);
  // Dry concrete: no peak, but at 115 degrees the dry law's own value, cp(115)
  // = 915; capacities 900, 900, 900, 915, 1000, 1100, 1100 times 2400, so
  // H(115) - H(100) = 15 x 907.5 x 2400 and H(200) = 2400 (79 x 900 + 900 +
  // 15 x 907.5 + 85 x 957.5) = 400,800,000 J/m3.
  const LoiCapacite sec = LOC_LOI_CAPACITE(0, 0, 2400, true);
  EXPECT_DOUBLE_EQ(sec.c[2], 2400 * 900.0);
  EXPECT_DOUBLE_EQ(sec.c[3], 2400 * 915.0);
  EXPECT_NEAR(LOC_ENTHALPIE(sec, 115) - LOC_ENTHALPIE(sec, 100), 15 * 907.5 * 2400.0, 1e-3);
  EXPECT_NEAR(LOC_ENTHALPIE(sec, 200), 400800000.0, 1e-3);
  // Constant specific heat and density: linear.
  const LoiCapacite c = LOC_LOI_CAPACITE(0.015, 1000, 2000, true);
  for (double th : {-10.0, 50.0, 150.0, 700.0, 1500.0})
    EXPECT_NEAR(LOC_ENTHALPIE(c, th), (th - 20) * 2e6, 1e-6 * 2e6 * (1 + std::abs(th))) << th;
  // Both ways in every interval, the density by law too.
  const LoiCapacite d = LOC_LOI_CAPACITE(0.02, 0, 2400, false);
  for (const LoiCapacite* loi : {&a, &b, &c, &d})
    for (double th : {0.0, 20.0, 60.0, 99.0, 99.5, 100.0, 107.0, 115.0, 150.0, 200.0, 333.0, 400.0, 900.0, 1200.0, 1500.0})
      EXPECT_NEAR(LOC_TEMPERATURE(*loi, LOC_ENTHALPIE(*loi, th)), th, 1e-7 * (1 + th)) << th;
  // The routine of the two modes.
  double th = 250, H = 0;
  LOC_EQUIVALENCE_CHALEUR_TEMPERATURE(0, 0.015, 0, 2400, false, th, H);
  EXPECT_DOUBLE_EQ(H, LOC_ENTHALPIE(LOC_LOI_CAPACITE(0.015, 0, 2400, false), 250));
  th = -1;
  LOC_EQUIVALENCE_CHALEUR_TEMPERATURE(1, 0.015, 0, 2400, false, th, H);
  EXPECT_NEAR(th, 250, 1e-9);
  LOC_EQUIVALENCE_CHALEUR_TEMPERATURE(2, 0.015, 0, 2400, false, th, H);
  EXPECT_NEAR(th, 250, 1e-9);
}

TEST(IncIncendie, ConductiviteParCode) {
  struct Cas {
    double theta;
    std::int32_t code;
    double alpha, attendu;
  };
  for (const Cas& c : {Cas{175, 46, 0, 1.387}, Cas{200, 46, 0, LOI::FEU_PAR_LAMBDA_C2(200)},
                       Cas{150, 46, 0, LOI::FEU_PAR_LAMBDA_C1(150)}, Cas{150, 44, 0, 1.418},
                       Cas{300, 22, 0, LOI::FEU_PAR_LAMBDA_C1(300)}, Cas{300, 22, 1, LOI::FEU_PAR_LAMBDA_C2(300)},
                       Cas{300, 22, 0.5, (LOI::FEU_PAR_LAMBDA_C1(300) + LOI::FEU_PAR_LAMBDA_C2(300)) / 2},
                       Cas{300, 0, 0, 1.7}, Cas{300, -1, 0, 1.7}, Cas{300, 99, 0, 0.0}})
    EXPECT_NEAR(LOC_LAMBDA(c.theta, c.code, 1.7, c.alpha), c.attendu, 1e-9) << c.code << " " << c.theta;
}

EXPO::FEU_EXPO_STR EXPOSITION(std::int32_t type, std::int32_t protection = 0, double valeur = 0, int mode = 45,
                              double coef = 12, double temperature = 0) {
  EXPO::FEU_EXPO_STR e;
  e.TYPE_EXPO = type, e.PROTECTION = protection, e.MODE_CONVECTION = mode, e.COEF_CONVECTION = coef;
  e.TEMP_CONSTANTE = temperature;
  if (protection != 0) {
    EXPO::FEU_EXPO_PROTECTION_FIXER_ALLOUER_NB(e, 1);
    EXPO::FEU_EXPO_PROTECTION_FIXER_VAL(e, 1, valeur);
  }
  bool fait = false;
  for (auto [t, th] : {std::pair{0.0, 20.0}, {10.0, 500.0}, {30.0, 900.0}})
    EXPO::FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(e, {t, th}, fait);
  return e;
}

TEST(IncIncendie, ReglesDesExpositions) {
  const double t = 5, es = 0.7 * 5.67e-8;
  struct Cas {
    const char* nom;
    EXPO::FEU_EXPO_STR e;
    std::array<double, 4> attendu;
  };
  const std::vector<Cas> cas{
      {"adiabatique", EXPOSITION(612), {0, 0, 0, 0}},
      {"ISO auto", EXPOSITION(610), {LOI::FEU_PAR_THETA_DE_T_CN(t), 25, es, 0}},
      {"ISO donne", EXPOSITION(610, 0, 0, 0, 12), {LOI::FEU_PAR_THETA_DE_T_CN(t), 12, es, 0}},
      {"HCM auto", EXPOSITION(611), {LOI::FEU_PAR_THETA_DE_T_HCM(t), 50, es, 0}},
      {"constante 40", EXPOSITION(67, 0, 0, 45, 12, 40), {40, 4, es, 0}},
      {"constante 600", EXPOSITION(67, 0, 0, 45, 12, 600), {600, 25, es, 0}},
      {"HC protegee", EXPOSITION(629, 1, 0.05), {LOI::FEU_PAR_THETA_DE_T_HC(t), -1, 0, 0.05}},
      {"protection negative", EXPOSITION(610, 1, -0.05), {LOI::FEU_PAR_THETA_DE_T_CN(t), -1, 0, 0}},
      {"constante protegee", EXPOSITION(67, 1, 0.1, 45, 12, 300), {300, -1, 0, 0.1}},
      {"loi de gaz", EXPOSITION(631), {260, 50, es, 0}},
      {"loi de paroi", EXPOSITION(632), {260, -1, 0, 0}},
      {"loi de paroi protegee", EXPOSITION(632, 1, 0.05), {260, -1, 0, 0.05}},
      {"autre type", EXPOSITION(257, 0, 0, 0, 12), {0, 12, es, 0}},
  };
  for (const Cas& c : cas) {
    std::array<double, 4> v{-9, -9, -9, -9};
    LOC_TRANSFERT_PAR_CONVECTION_RAYONNEMENT(c.e, 0.0, t, 0.7, v[0], v[1], v[2], v[3]);
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(v[size_t(r)], c.attendu[size_t(r)], 1e-12 * (1 + std::abs(c.attendu[size_t(r)]))) << c.nom << " " << r;
  }
  double v[4];
  LOC_TRANSFERT_PAR_CONVECTION_RAYONNEMENT(EXPOSITION(631), 0.0, 40, 0.7, v[0], v[1], v[2], v[3]);
  EXPECT_EQ(v[0], 900.0);
  LOC_TRANSFERT_PAR_CONVECTION_RAYONNEMENT(EXPOSITION(631), 0.0, -1, 0.7, v[0], v[1], v[2], v[3]);
  EXPECT_EQ(v[0], 20.0);
}

// A concrete of constant properties: lambda 1.5 (the user's), 1000 J/(kg K),
// 2000 kg/m3 kept.
MAT_MATERIAU_MOD::MAT_MATERIAU_STR BETON() {
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR m;
  m.FEU_DEFINI = true;
  m.FEU_LOI_CONDUCTIVITE = 0, m.FEU_CONDUCTIVITE = 1.5;
  m.FEU_CHALEUR_SPECIFIQUE = 1000, m.FEU_MASSE_VOLUMIQUE = 2000, m.FEU_MASSE_VOLUMIQUE_CSTE = true;
  m.FEU_EMISSIVITE = 0.7;
  return m;
}

// A slab strip T thick, 0.1 wide, layers of about h.
FEU_MAILLAGE_MOD::Maillage DALLE(double T, double h) {
  std::array<char, 256> message;
  FEU_MAILLAGE_MOD::Maillage m;
  int ier = -1;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_DALLE2D(*m, T, 0.1, h, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}

TEST(IncIncendie, ChampDUneDalle_ContreLeCorpsSemiInfini) {
  // A slab 0.4 thick meshed at 5 mm: its lower face held at 1000 degrees by
  // a wall law, the upper one adiabatic; after 30 minutes from 0 degrees,
  // T = 1000 erfc(x / (2 sqrt(a t))), a = 1.5 / 2e6.
  FEU_MAILLAGE_MOD::Maillage m = DALLE(0.4, 0.005);
  int ier = -1;
  EXPO::FEU_EXPO_STR paroi = EXPOSITION(632);
  paroi.NB_TT = 0;
  bool fait = false;
  EXPO::FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(paroi, {0.0, 1000.0}, fait);
  const std::vector<EXPO::FEU_EXPO_STR> expositions{paroi, EXPOSITION(612)};
  std::vector<double> T, Tx;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 30, *m, BETON(), expositions, 0.0, T, Tx, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(T.size(), std::size_t(m->NBMAILLES));
  const double r = 2 * std::sqrt(1.5 / 2e6 * 1800);
  for (int i = 1; i <= m->NBMAILLES; ++i) {
    const double x = m->point(1, i) + 0.2;
    EXPECT_NEAR(T[size_t(i - 1)], 1000 * std::erfc(x / r), 3.0) << i;
    // Heating only: the highest temperature is the last one.
    EXPECT_NEAR(Tx[size_t(i - 1)], T[size_t(i - 1)], 1e-9) << i;
  }
  // No time: the initial field.
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 0, *m, BETON(), expositions, 20.0, T, Tx, ier);
  EXPECT_EQ(ier, 0);
  for (double v : T) EXPECT_NEAR(v, 20.0, 1e-9);
}

// Any positive conductivity is the user's law, the smallest double too: the
// slab of 1 cm layers under 1000 degrees imposed on its face for 30 minutes
// lets almost no heat in (lambda / L = 1e-321 W/(m2 K) at most), and every
// cell keeps its 20 degrees, a finite temperature (no conductance across
// two half cells is 0 / 0 when their products underflow).
TEST(IncIncendie, UneConductiviteInfimeNeConduitRien) {
  FEU_MAILLAGE_MOD::Maillage m = DALLE(0.1, 0.01);
  EXPO::FEU_EXPO_STR paroi = EXPOSITION(632);
  paroi.NB_TT = 0;
  bool fait = false;
  EXPO::FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(paroi, {0.0, 1000.0}, fait);
  const std::vector<EXPO::FEU_EXPO_STR> expositions{paroi, EXPOSITION(612)};
  for (double lambda : {1e-320, 4.9406564584124654e-324}) {
    SCOPED_TRACE(lambda);
    auto beton = BETON();
    beton.FEU_CONDUCTIVITE = lambda;
    std::vector<double> T, Tx;
    int ier = -1;
    LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 30, *m, beton, expositions, 20.0, T, Tx, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(T.size(), std::size_t(m->NBMAILLES));
    for (std::size_t i = 0; i < T.size(); ++i) {
      EXPECT_NEAR(T[i], 20.0, 1e-9) << i;
      EXPECT_NEAR(Tx[i], 20.0, 1e-9) << i;
    }
  }
}

TEST(IncIncendie, UneFaibleChaleurSpecifiqueResteStable) {
  // A specific heat of 0.5 J/(kg K): diffusivity a = 1.5 / (2000 x 0.5) =
  // 1.5e-3 m2/s, 1800 times that of the step sized on 900. The slab 0.4
  // thick, its lower face held at 1000 from 0 for a minute: every cell stays
  // between 0 and 1000 (no heat source), hotter towards the exposed face,
  // and heat has reached the adiabatic face (2 sqrt(a t) = 0.6 m > 0.4).
  FEU_MAILLAGE_MOD::Maillage m = DALLE(0.4, 0.01);
  int ier = -1;
  EXPO::FEU_EXPO_STR paroi = EXPOSITION(632);
  paroi.NB_TT = 0;
  bool fait = false;
  EXPO::FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(paroi, {0.0, 1000.0}, fait);
  const std::vector<EXPO::FEU_EXPO_STR> expositions{paroi, EXPOSITION(612)};
  auto beton = BETON();
  beton.FEU_CHALEUR_SPECIFIQUE = 0.5;
  std::vector<double> T, Tx;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 1, *m, beton, expositions, 0.0, T, Tx, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(T.size(), std::size_t(m->NBMAILLES));
  int chaude = 1, froide = 1;
  for (int i = 1; i <= m->NBMAILLES; ++i) {
    const double t = T[size_t(i - 1)];
    EXPECT_TRUE(std::isfinite(t)) << i;
    EXPECT_GE(t, -1e-6) << i;
    EXPECT_LE(t, 1000 + 1e-6) << i;
    if (m->point(1, i) < m->point(1, chaude)) chaude = i;
    if (m->point(1, i) > m->point(1, froide)) froide = i;
  }
  EXPECT_GT(T[size_t(chaude - 1)], T[size_t(froide - 1)]);
  EXPECT_GT(T[size_t(froide - 1)], 100.0);
}

// An independent reference: the same slab by finite differences in
// temperature, 1 mm layers, the apparent capacity rho cp(T) (the moisture
// peak of 1.5 % between 100 and 115), the lower conductivity limit, the
// surface temperature of the exposed face by bisection on its balance.
std::vector<double> DIFFERENCES_FINIES(double e, double duree_s, int N) {
  const double h = e / N, rho = 2300, es = 0.7 * 5.67e-8, hc = 25, dt = 0.1;
  const auto cp = [](double T) {
    if (T <= 99) return 900.0;
    if (T <= 100) return 900 + (T - 99) * (1470 - 900);
    if (T <= 115) return 1470.0;
    if (T <= 200) return 1470 + (T - 115) * (1000 - 1470) / 85;
    if (T <= 400) return 1000 + (T - 200) / 2;
    return 1100.0;
  };
  const auto lambda = [](double T) { return 1.36 - 0.136 * T / 100 + 0.0057 * (T / 100) * (T / 100); };
  std::vector<double> T(std::size_t(N), 20.0), q(std::size_t(N) + 1);
  for (double t = dt; t <= duree_s + 1e-9; t += dt) {
    const double Tg = 20 + 345 * std::log10(8 * t / 60 + 1);
    // The face: gas to surface = surface to the first node.
    const double G = lambda(T[0]) / (h / 2);
    double a = std::min(Tg, T[0]), b = std::max(Tg, T[0]);
    for (int k = 0; k < 80; ++k) {
      const double s = (a + b) / 2;
      const double r = hc * (Tg - s) + es * (std::pow(Tg + 273, 4) - std::pow(s + 273, 4)) - G * (s - T[0]);
      (r > 0 ? a : b) = s;
    }
    q[0] = G * ((a + b) / 2 - T[0]);
    for (std::size_t i = 1; i < std::size_t(N); ++i) {
      const double la = lambda(T[i - 1]), lb = lambda(T[i]);
      q[i] = (T[i - 1] - T[i]) / (h / 2 / la + h / 2 / lb);
    }
    q[std::size_t(N)] = 0;
    for (std::size_t i = 0; i < std::size_t(N); ++i) T[i] += dt * (q[i] - q[i + 1]) / (rho * cp(T[i]) * h);
  }
  return T;
}

TEST(IncIncendie, DalleSousLeFeuNormalise_ContreDesDifferencesFinies) {
  // A slab 0.1 thick under 60 minutes of the standard fire on its lower face
  // (convection 25, emissivity 0.7), the upper face adiabatic, from 20.
  FEU_MAILLAGE_MOD::Maillage m = DALLE(0.1, 0.005);
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR beton;
  beton.FEU_DEFINI = true;
  beton.FEU_LOI_CONDUCTIVITE = 22, beton.FEU_PONDERATION_EC2 = 1;  // the lower limit
  beton.FEU_TENEUR_EAU = 0.015, beton.FEU_EMISSIVITE = 0.7;
  beton.FEU_MASSE_VOLUMIQUE = 2300, beton.FEU_MASSE_VOLUMIQUE_CSTE = true;
  const std::vector<EXPO::FEU_EXPO_STR> expositions{EXPOSITION(610), EXPOSITION(612)};
  std::vector<double> T, Tx;
  int ier = -1;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 60, *m, beton, expositions, 20.0, T, Tx, ier);
  ASSERT_EQ(ier, 0);
  const std::vector<double> R = DIFFERENCES_FINIES(0.1, 3600, 100);
  for (int i = 1; i <= m->NBMAILLES; ++i) {
    // The layer's centre, between two nodes of the reference.
    const double x = m->point(1, i) + 0.05;
    const std::size_t j = std::size_t(x / 0.001 - 0.5);
    const double w = x / 0.001 - 0.5 - double(j);
    const double r = R[j] * (1 - w) + R[std::min<std::size_t>(j + 1, 99)] * w;
    EXPECT_NEAR(T[size_t(i - 1)], r, 0.01 * r + 1.5) << "x = " << x;
  }
  // The exposed layer is hotter than 600 after an hour, the far one still
  // near the moisture plateau or below.
  EXPECT_GT(T.front(), 600.0);
  EXPECT_LT(T.back(), 200.0);
}

// The error file's text after the heat transfer of a slab at 1 cm over D
// minutes.
std::string LIGNE_D_AVANCEMENT(double D) {
  const auto fichier = std::filesystem::temp_directory_path() / ("qor_avancement_" + std::to_string(::getpid()));
  int ier = -1;
  QORERR_MOD::QOR_OUVRIR_FICH_ERREUR(fichier.string(), false, ier);
  EXPECT_EQ(ier, 0);
  FEU_MAILLAGE_MOD::Maillage m = DALLE(0.1, 0.01);
  const std::vector<EXPO::FEU_EXPO_STR> expositions{EXPOSITION(610), EXPOSITION(612)};
  std::vector<double> T, Tx;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, D, *m, BETON(), expositions, 20.0, T, Tx, ier);
  EXPECT_EQ(ier, 0);
  QORERR_MOD::QOR_FERMER_FICH_ERREUR();
  std::ifstream f(fichier);
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::filesystem::remove(fichier);
  return texte;
}

TEST(IncIncendie, LigneDAvancement) {
  // A slab at 1 cm: its border layers' stable step is 0.2 x 2000 x 900 x
  // 0.5 x 0.005 x 0.005 / 1.5 = 3 s; over one minute, 62 steps of 60/62 s,
  // the line showing 0.960 and 62 on the error file.
  const std::string texte = LIGNE_D_AVANCEMENT(1);
  EXPECT_NE(texte.find("diffusion explicite, pas de temps dt CFL :      0.960 nombre pas de temps Nt :   62"),
            std::string::npos)
      << texte;
  // Over 1700 min: a stable step above 1 s gives Nt = 60 x 1700 / 1 + 2 =
  // 102002 steps, six figures that the line shows whole instead of stars.
  const std::string long_ = LIGNE_D_AVANCEMENT(1700);
  EXPECT_NE(long_.find("nombre pas de temps Nt :102002"), std::string::npos) << long_;
  EXPECT_EQ(long_.find('*'), std::string::npos) << long_;
}

TEST(IncIncendie, ChampDUneDalle_Echecs) {
  FEU_MAILLAGE_MOD::Maillage m = DALLE(0.1, 0.01);
  int ier = -1;
  const std::vector<EXPO::FEU_EXPO_STR> expositions{EXPOSITION(610), EXPOSITION(612)};
  std::vector<double> T, Tx;
  auto sans_densite = BETON();
  sans_densite.FEU_MASSE_VOLUMIQUE = 0;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 1, *m, sans_densite, expositions, 20.0, T, Tx, ier);
  EXPECT_EQ(ier, 5);
  // No conductivity: a law of none of the codes, or the user's law without
  // its value (status 18, message 2139/18 naming the material).
  auto sans_loi = BETON();
  sans_loi.FEU_LOI_CONDUCTIVITE = 99;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 1, *m, sans_loi, expositions, 20.0, T, Tx, ier);
  EXPECT_EQ(ier, 18);
  auto sans_valeur = BETON();
  sans_valeur.FEU_CONDUCTIVITE = 0;
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 1, *m, sans_valeur, expositions, 20.0, T, Tx, ier);
  EXPECT_EQ(ier, 18);
  // A mesh marked with an exposure the section does not have.
  LOC_REPARTITION_DE_LA_TEMPERATURE(3, 1, 1, *m, BETON(), std::vector<EXPO::FEU_EXPO_STR>{EXPOSITION(610)}, 20.0, T, Tx,
                                    ier);
  EXPECT_EQ(ier, 9);
  for (double v : T) EXPECT_EQ(v, 20.0);
}

}  // namespace
