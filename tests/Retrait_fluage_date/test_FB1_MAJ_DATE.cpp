// Shrinkage of concrete bars through the kernel, and the date update of a
// phasing, on beams worked by hand: free uniform shrinkage of a simply
// supported beam shortens it uniformly (u = -eps L) with no force and no
// fibre stress; a beam clamped at both ends takes the restrained force
// N = E A eps; a date earlier than the current one is refused; the tendon
// losses are asked for only with cables, through their entries.
#include <gtest/gtest.h>

#include <cmath>

#include "../ChgPhasSurch/ESSAI_CHGPHAS.hpp"
#include "ChgPhasSurch/CHG_VOISINS_FLUAGE_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Modele/MDL_RESOL_MOD.hpp"
#include "Retrait_fluage_date/FB00_RET_FLUAG_FIB_MOD.hpp"
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"
#include "Retrait_fluage_date/FB1_MAJ_DATE_COURANTE_MOD.hpp"
#include "Retrait_fluage_date/FB_INSTALLER_MOD.hpp"
#include "Retrait_fluage_date/FB_VOISINS_CABLES_MOD.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

using namespace essai_chgphas;
using std::to_string;
namespace FB0 = FB0_GESTION_RET_FLUAGE_MOD;

constexpr double E = 3.0e7, A = 0.5, I = 0.02, V = 0.5;  // kN/m2, m2, m4, m
constexpr double L = 8.0, EPS = 300e-6;                   // m, final shrinkage

class RetraitPoutre : public Chgphas {
 protected:
  void TearDown() override {
    FB00_RET_FLUAG_FIB_MOD::FB00_NB_FIB_PE.reset();
    FB00_RET_FLUAG_FIB_MOD::FB00_TAB_BAR_FIB_VIDER(FB00_RET_FLUAG_FIB_MOD::FB00_TAB_FIB);
    FB_VOISINS_CABLES_MOD::FB_VOISINS_CABLES_DESINSTALLER();
    Chgphas::TearDown();
  }
  // A beam of two bars along X with its fibre distances, supports by node;
  // every bar active in the kernel with the stiffness built and an empty
  // load case started.
  void poutre(const std::vector<std::string>& appuis) {
    modele(appuis);
    int e = 0;
    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(false, WB(), KB(), e);
    ASSERT_EQ(e, 0);
    QRN_NOYAU_COMPATIBILITE::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(2, PRS_MOD::PRS_LST_NUM_EXT_BAR, WB(), WB(), KB(), e);
    ASSERT_EQ(e, 0);
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_CHARGE(1, WB(), WB(), KB(), e);
    ASSERT_EQ(e, 0);
  }
  // The model alone, read back as a run reads it.
  void modele(const std::vector<std::string>& appuis, double v = V, double w = V) {
    std::string t = "STRUCTURE 3 2 " + to_string(appuis.size()) + "\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 " +
                    to_string(L / 2) + " 0\n3 " + to_string(L) + " 0\nBARRE\n1 1 2\n2 2 3\n";
    t += "CARAC\nTOUT SX " + to_string(A) + " IZ " + to_string(I) + " VY " + to_string(v) + " WY " +
         to_string(w) + "\nAPPUI\n";
    for (std::size_t k = 0; k < appuis.size(); ++k) t += to_string(k + 1) + " NOEUD " + appuis[k] + "\n";
    ASSERT_EQ(executer(t), "");
    materiaux.constantes(2, E, 0.2, 25.0, 1e-5);
    preparer_calcul();
  }
  // Fibres on both bars, then one step of the given shrinkage (BPEL 91 with
  // a given final value and a mean radius of 0: all of it in the step) and
  // the solution of the load case.
  void retrait(double eps) {
    int e = 0;
    FB0::FB0_INIT_GESTION_FIBRES(e);
    ASSERT_EQ(e, 0);
    MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
    FB0::BetonBarre beton{.loi_retrait = 4, .Eb = E, .E = E, .fc28 = 35, .fck = 35};
    for (std::int32_t b = 1; b <= 2; ++b) {
      FB0::FB0_INIT_FLUAGE_BARRE(b, WB(), KB(), e);
      ASSERT_EQ(e, 0) << b;
      FB0::Exposition expo;
      expo.ERF = {eps, eps, 0, 0};
      expo.ROH = {70, 70, 0, 0};
      FB0::FB0_DEFORMFLUAGERETRAITSSDEFORMBETON(r, b, beton, 2, 10.0, 0.0, expo, WB(), WB(), KB(), e);
      ASSERT_EQ(e, 0) << b;
    }
    MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(false, KA(), WB(), WB(), KB(), e);
    ASSERT_EQ(e, 0);
  }
  // Accumulated stress (CTI) of the fibres of study point p of bar b.
  std::vector<double> contraintes(std::int32_t b, std::int32_t p) {
    std::array<std::array<double, 4>, 9> h{};
    FB0::Historique H;
    for (std::size_t c = 0; c < 9; ++c) H[c] = h[c];
    std::int32_t n = 0;
    int e = 0;
    FB0::FB0_GERE_FLUAGE_SE(0, b, p, n, H, e);
    EXPECT_EQ(e, 0);
    return {h[8].begin(), h[8].begin() + n};
  }
  std::vector<int> points(std::int32_t b) {
    int n = 0, e = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NB_PTE_BAR(b, n, KB(), e);
    std::vector<int> p(static_cast<std::size_t>(n));
    QRN_NOYAU_COMPATIBILITE::QRN_LECT_NUM_PTE_BAR(b, n, p, KB(), e);
    return p;
  }
};

TEST_F(RetraitPoutre, FreeShrinkageShortensASimpleBeamWithoutForceOrStress) {
  poutre({"1 DX DY", "3 DY"});
  retrait(EPS);
  // u(x) = -eps x; no rotation, no deflection (1e-5: the rigid supports are
  // stiff springs of the kernel)
  EXPECT_NEAR(deplacement(2)[0], -EPS * L / 2, 1e-5 * EPS * L);
  EXPECT_NEAR(deplacement(3)[0], -EPS * L, 1e-5 * EPS * L);
  EXPECT_NEAR(deplacement(3)[1], 0.0, 1e-12);
  EXPECT_NEAR(deplacement(3)[2], 0.0, 1e-12);
  for (int a : {1, 2})
    for (double r : reaction(a)) EXPECT_NEAR(r, 0.0, 1e-6);
  for (std::int32_t b : {1, 2})
    for (int p : points(b)) {
      for (double f : efforts(p)) EXPECT_NEAR(f, 0.0, 1e-6);
      for (double s : contraintes(b, p)) EXPECT_NEAR(s, 0.0, 1e-9);
    }
}

TEST_F(RetraitPoutre, ShrinkageOfAFixedBeamIsTheRestrainedForce) {
  poutre({"1 DX DY RZ", "3 DX DY RZ"});
  retrait(EPS);
  // the supports hold the length: N = E A eps in tension, the nodes still
  // (1e-5: the supports are stiff springs of the kernel)
  const double N = E * A * EPS;
  EXPECT_NEAR(std::fabs(reaction(1)[0]), N, 1e-5 * N);
  EXPECT_NEAR(reaction(1)[0] + reaction(2)[0], 0.0, 1e-6 * N);
  EXPECT_NEAR(deplacement(2)[0], 0.0, 1e-12);
  for (std::int32_t b : {1, 2})
    for (int p : points(b)) {
      EXPECT_NEAR(std::fabs(efforts(p)[0]), N, 1e-5 * N);
      EXPECT_NEAR(efforts(p)[2], 0.0, 1e-6 * N);
    }
}

TEST_F(RetraitPoutre, TwoFibresKeepTheSectionsAreaCentroidAndInertia) {
  // Faces at 0.2 and 0.4 m: weights A 0.4/0.6 and A 0.2/0.6, the larger on
  // the side of the nearer face; sum SI = A, sum SI y = 0, sum SI y^2 = I.
  modele({"1 DX DY", "3 DY"}, 0.2, 0.4);
  int e = 0;
  FB0::FB0_INIT_GESTION_FIBRES(e);
  FB0::FB0_INIT_FLUAGE_BARRE(1, WB(), KB(), e);
  ASSERT_EQ(e, 0);
  for (int p : points(1)) {
    std::array<double, 4> SI{}, YI{}, ZI{};
    std::int32_t n = 0;
    FB0::FB0_GERE_FIBRES_SE(0, 1, p, 0, n, SI, YI, ZI, e);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(SI[0], 2 * A / 3, 1e-12);
    EXPECT_NEAR(SI[1], A / 3, 1e-12);
    EXPECT_NEAR(SI[0] * YI[0] + SI[1] * YI[1], 0.0, 1e-12);
    EXPECT_NEAR(SI[0] * YI[0] * YI[0] + SI[1] * YI[1] * YI[1], I, 1e-12);
  }
}

// The fibres of a study point and their history as the phasing state tables
// keep them: read out, the store started afresh (a new phasing), handed back:
// the same fibres and the same history.
TEST_F(RetraitPoutre, TheStateTablesKeepTheFibresAndTheirHistory) {
  poutre({"1 DX DY", "3 DY"});
  int e = 0;
  FB0::FB0_INIT_GESTION_FIBRES(e);
  FB0::FB0_INIT_FLUAGE_BARRE(1, WB(), KB(), e);
  ASSERT_EQ(e, 0);
  ASSERT_FALSE(points(1).empty());
  const int p = points(1).front();
  std::array<std::array<double, 4>, 9> h{};
  for (std::size_t c = 0; c < 9; ++c) h[c] = {1.5 + double(c), -2.0 - double(c), 0, 0};
  FB0::Historique H;
  for (std::size_t c = 0; c < 9; ++c) H[c] = h[c];
  std::int32_t n = 2;
  FB0::FB0_GERE_FLUAGE_SE(1, 1, p, n, H, e);
  ASSERT_EQ(e, 0);
  std::vector<double> colonnes;
  FB0::FB0_LIRE_FIBRES_ETAT(1, p, n, colonnes, e);
  ASSERT_EQ(e, 0);
  ASSERT_EQ(n, 2);
  ASSERT_EQ(colonnes.size(), 2u * (2 + 9));  // SI, YI, then DFI, PF1..PF7, CTI
  EXPECT_NEAR(colonnes[0] + colonnes[1], A, 1e-12);
  EXPECT_EQ(colonnes[4], 1.5);
  EXPECT_EQ(colonnes[2 * 10 + 1], -2.0 - 8);
  // a bar without fibres gives none
  std::vector<double> rien{1.0};
  std::int32_t m = 7;
  ASSERT_FALSE(points(2).empty());
  FB0::FB0_LIRE_FIBRES_ETAT(2, points(2).front(), m, rien, e);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(m, 0);
  EXPECT_TRUE(rien.empty());
  // a new store, the columns handed back
  FB0::FB0_INIT_GESTION_FIBRES(e);
  FB0::FB0_FIXER_FIBRES_ETAT(1, p, n, colonnes, e);
  ASSERT_EQ(e, 0);
  std::vector<double> relues;
  FB0::FB0_LIRE_FIBRES_ETAT(1, p, m, relues, e);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(relues, colonnes);
}

// The sub-steps of a date interval grow geometrically from the last load:
// t - t0 + 1 day by the same ratio, at most 1.25, the last at the end.
TEST(SousPas, GrowGeometricallyFromTheLastLoad) {
  namespace M = FB1_MAJ_DATE_COURANTE_MOD;
  const struct {
    double origine, debut, fin;
    std::size_t n;
  } cas[] = {{28, 28, 10000, 42}, {0, 0, 7, 10}, {5, 5, 6, 4}, {0, 21, 9993, 28}, {40, 30, 31, 4}, {3, 3, 3, 1}};
  for (const auto& c : cas) {
    const std::vector<double> t = M::FB1_SOUS_PAS(c.origine, c.debut, c.fin);
    ASSERT_EQ(t.size(), c.n) << c.debut << " " << c.fin;
    EXPECT_EQ(t.back(), c.fin);
    const double o = std::min(c.origine, c.debut);
    double avant = c.debut - o + 1;
    for (double d : t) {
      const double r = (d - o + 1) / avant;
      EXPECT_LE(r, M::RAISON_SOUS_PAS * (1 + 1e-12));
      EXPECT_NEAR(r, (t.back() - o + 1) / (c.debut - o + 1) >= 1 ? std::pow((c.fin - o + 1) / (c.debut - o + 1), 1.0 / t.size()) : 1.0, 1e-9);
      avant = d - o + 1;
    }
  }
  // an interval given as 64 dates takes about as many sub-steps, one at
  // least for each date
  std::size_t total = 0;
  double debut = 28;
  for (int k = 1; k <= 64; ++k) {
    const double fin = 28 * std::pow(10000.0 / 28, k / 64.0);
    total += M::FB1_SOUS_PAS(28, debut, fin).size();
    debut = fin;
  }
  EXPECT_LE(total, 42u + 64u);
}

// The date update on a phasing whose bars have no concrete law.
class Date : public RetraitPoutre {
 protected:
  int maj(double date, std::string* sortie = nullptr) {
    double Z = 0;
    int ier = 7;
    ::testing::internal::CaptureStdout();
    FB1_MAJ_DATE_COURANTE_MOD::FB1_MAJ_DATE_COURANTE(4, 1, date, MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR{}, 0.0001, Z,
                                                     KA(), WB(), WB(), KB(), ier);
    const std::string s = ::testing::internal::GetCapturedStdout();
    if (sortie) *sortie = s;
    return ier;
  }
};

TEST_F(Date, AnEarlierDateIsRefusedAndNothingMoves) {
  poutre({"1 DX DY", "3 DY"});
  double d = 30;
  FB0::FB0_GERE_DATE_COURANTE(1, d);
  std::string s;
  EXPECT_EQ(maj(20, &s), -1);
  EXPECT_EQ(compter(s, "erreur : nouvelle date inferieure a la date courante"), 1) << s;
  FB0::FB0_GERE_DATE_COURANTE(0, d);
  EXPECT_EQ(d, 30);
  // The same date is a step of zero length; a later one moves the date.
  EXPECT_EQ(maj(30), 0);
  EXPECT_EQ(FB0::FB0_DERNIER_INTERVALLE, 0.0);
  EXPECT_EQ(maj(45), 0);
  FB0::FB0_GERE_DATE_COURANTE(0, d);
  EXPECT_EQ(d, 45);
  EXPECT_EQ(FB0::FB0_DERNIER_INTERVALLE, 15.0);
}

TEST_F(Date, TendonLossesOnlyWithCablesThroughTheirEntries) {
  poutre({"1 DX DY", "3 DY"});
  double d = 0;
  FB0::FB0_GERE_DATE_COURANTE(1, d);
  // No cable owner: no cable, no loss asked for, no message.
  std::string s;
  EXPECT_EQ(maj(10, &s), 0);
  EXPECT_EQ(compter(s, "non disponible"), 0) << s;
  // Cables without their losses: message 2190 and an odd status.
  auto& c = FB_VOISINS_CABLES_MOD::VOISINS();
  c.CB0_NB_CAB_STRUCTURE.installer([](std::int32_t& n) { n = 2; });
  EXPECT_NE(maj(20, &s) % 2, 0);
  EXPECT_EQ(compter(s, "pertes des cables non disponible dans cette version"), 1) << s;
  // A stand-in for the losses: pending losses above the threshold after the
  // interval and a second pass asked for: two loss passes, three solutions.
  int appliquees = 0, calculees = 0;
  c.PREC_ACTIONCABLE_PRISECPTEPERTES.installer(
      [&](int, std::int32_t, double, double& Z, VUES::VueV, VUES::VueV, VUES::VueK, int& ier) {
        ++appliquees, Z = 0, ier = 0;
      });
  c.PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX.installer(
      [&](int, int, int i2, std::int32_t, double dD, double& Z, VUES::VueV, VUES::VueV, VUES::VueK, int& ier,
          bool* deuxieme) {
        ++calculees, ier = 0;
        EXPECT_EQ(dD, 5.0);
        EXPECT_EQ(i2 == -1, deuxieme != nullptr);
        if (deuxieme) *deuxieme = true, Z = 0.01;
      });
  EXPECT_EQ(maj(25), 0);
  EXPECT_EQ(appliquees, 2);
  EXPECT_EQ(calculees, 3);
}

TEST_F(Date, ThePhaseExecutorHandsEachDateToTheUpdate) {
  modele({"1 DX DY RZ"});
  const std::string t = "PHASAGE 9\nACTIVER BARRE 1 2\nET ACTIVER APPUI 1\nDATE 28\nDATE 40\nFIN PHASAGE\n";
  executer(t);
  // each date instruction reaches the entry with its date
  std::vector<double> dates;
  auto& f = CHG_VOISINS_FLUAGE_MOD::VOISINS();
  f.FB1_MAJ_DATE_COURANTE.installer([&](int, std::int32_t, double d, double&, VUES::VueK, VUES::VueV, VUES::VueV,
                                        VUES::VueK, int& ier) { dates.push_back(d), ier = 0; });
  int etat = 0;
  std::string s;
  EXPECT_EQ(executer_cas(9, true, etat, &s), 0) << s;
  EXPECT_EQ(dates, (std::vector<double>{28, 40}));
  // and the update moves the phasing's date: 40 after a last step of 12 days
  FB_INSTALLER_MOD::FB_INSTALLER_SERVICES();
  etat = 0;
  EXPECT_EQ(executer_cas(9, true, etat, &s), 0) << s;
  EXPECT_EQ(PHAS_GERE_MOD::PHAS_DATE_COURANTE(), 40.0);
  EXPECT_EQ(FB0::FB0_DERNIER_INTERVALLE, 12.0);
  CHG_VOISINS_FLUAGE_MOD::CHG_VOISINS_FLUAGE_DESINSTALLER();
}

TEST_F(Date, APhaseWithADateShrinksAFixedConcreteBeam) {
  // The real materials: a concrete of given modulus with the EN shrinkage of
  // given final drying value 0.0003, fck 35, RH 70 %, h0 300 mm, no creep.
  MAT_INSTALLER_MOD::MAT_INSTALLER_SERVICES();
  FB_INSTALLER_MOD::FB_INSTALLER_SERVICES();
  for (const auto& c : MAT_TABLE_COMMANDES()) autres.push_back(c);
  modele({"1 DX DY RZ", "3 DX DY RZ"});
  std::string s = executer("MATERIAU 1\nYOUNG 30000000 POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nFCK 35\nRETRAIT EC2 RETFINAL 0.0003\n"
                           "HYGROMETRIE 70 H0 300\nMATERIAUX\nTOUT MATERIAU 1\n");
  preparer_calcul();
  // bars cast at 7 days at date 0; 28 days later a zero load to write the state
  s += executer("PHASAGE 9\nACTIVER BARRE 1, 2 AGE 7\nET ACTIVER APPUI 1, 2\nDATE 28\nCHARG NOEUD 2 FY 0\nFIN PHASAGE\n");
  int etat = 0;
  std::string sortie;
  ASSERT_EQ(executer_cas(9, true, etat, &sortie), 0) << s << sortie;
  // EN 1992-1-1 3.1.4 over the ages 7 to 35 days: drying 0.0003 (b/(b + A)
  // - a/(a + A)), A = 0.04 h0^1.5, and autogenous 2.5 (fck - 10) 1e-6
  // (exp(-0.2 sqrt 7) - exp(-0.2 sqrt 35)); restrained force E A eps.
  const double Ah = 0.04 * std::pow(300.0, 1.5);
  const double eps = 0.0003 * (35 / (35 + Ah) - 7 / (7 + Ah)) +
                     62.5e-6 * (std::exp(-0.2 * std::sqrt(7.0)) - std::exp(-0.2 * std::sqrt(35.0)));
  const double N = E * A * eps;
  QOR_RESU_RESULTATS::RESU_STR r;
  int ier = -1;
  QOR_RESU_RESULTATS::RESU_LIRE_BD(QOR_RESU_RESULTATS::RES_PHASAGE, 9, r, ier);
  ASSERT_EQ(ier, 0);
  const int nc = QOR_RESU_RESULTATS::RESU_NC(r);
  ASSERT_FALSE(r.REACS_APPS.empty());
  EXPECT_NEAR(std::fabs(r.REACS_APPS[0]), N, 1e-5 * N) << nc;
  MAT_VOISINS_MOD::MAT_VOISINS_DESINSTALLER();
  CHG_VOISINS_FLUAGE_MOD::CHG_VOISINS_FLUAGE_DESINSTALLER();
}

TEST_F(Date, APhaseWithADateCreepsACompressedColumnByPhi) {
  // A column of two bars clamped at node 1, compressed by P at node 3 from
  // the age of 28 days, moved 100 days by a date instruction: statically
  // determinate, its stress stays P/A and its shortening grows to
  // P L/(E A) (1 + phi), phi the CEB-FIP 90 coefficient phi_RH 5.3/sqrt(fcm/10)
  // /(0.1 + 28^0.2) (100/(beta_H + 100))^0.3 (RH 70, h0 200, fck 30).
  MAT_INSTALLER_MOD::MAT_INSTALLER_SERVICES();
  FB_INSTALLER_MOD::FB_INSTALLER_SERVICES();
  for (const auto& c : MAT_TABLE_COMMANDES()) autres.push_back(c);
  modele({"1 DX DY RZ"});
  std::string s = executer("MATERIAU 1\nYOUNG 30000000 POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nFCK 30\nFLUAGE CEB90\n"
                           "HYGROMETRIE 70 H0 200\nMATERIAUX\nTOUT MATERIAU 1\n");
  preparer_calcul();
  constexpr double P = 900.0;
  s += executer("PHASAGE 9\nACTIVER BARRE 1, 2 AGE 28\nET ACTIVER APPUI 1\nCHARG NOEUD 3 FX -900\nDATE 100\n"
                "CHARG NOEUD 3 FX 0\nFIN PHASAGE\n");
  int etat = 0;
  std::string sortie;
  ASSERT_EQ(executer_cas(9, true, etat, &sortie), 0) << s << sortie;
  const double phiRH = 1 + 0.3 / (0.46 * std::cbrt(2.0));
  const double bH = std::min(1500.0, 1.5 * 200 * (1 + std::pow(0.012 * 70, 18)) + 250);
  const double phi = phiRH * 5.3 / std::sqrt(3.8) / (0.1 + std::pow(28.0, 0.2)) * std::pow(100 / (bH + 100), 0.3);
  QOR_RESU_RESULTATS::RESU_STR r;
  int ier = -1;
  QOR_RESU_RESULTATS::RESU_LIRE_BD(QOR_RESU_RESULTATS::RES_PHASAGE, 9, r, ier);
  ASSERT_EQ(ier, 0);
  const int nc = QOR_RESU_RESULTATS::RESU_NC(r);
  double u3 = 0;
  for (std::size_t i = 0; i < r.NUMS_EXT_NEDS.size(); ++i)
    if (r.NUMS_EXT_NEDS[i] == 3) u3 = r.DEPLA_NEDS[i * std::size_t(nc)];
  const double attendu = -P * L / (E * A) * (1 + phi);
  EXPECT_NEAR(u3, attendu, 1e-4 * std::fabs(attendu)) << phi;
  MAT_VOISINS_MOD::MAT_VOISINS_DESINSTALLER();
  CHG_VOISINS_FLUAGE_MOD::CHG_VOISINS_FLUAGE_DESINSTALLER();
}

}  // namespace
