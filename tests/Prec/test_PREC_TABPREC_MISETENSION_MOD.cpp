// Tension tables of a stored cable: the straight 10 m interior cable cut in
// nine pieces with σ(x) = σ0 e^{-kx}, its length written back into the cable
// store, the tension factor (SIGMA_MT unchanged), a device without section,
// the refused devices with their number, and a support bar that the model
// does not know.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "TABLES_ESSAI.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"

using namespace PREC_TABPREC_MISETENSION_MOD;

namespace {

constexpr double S0 = 1400, K = 0.002;

class TableTension : public qor_test_bd::BaseTest, public essai_prec::TablesCable {
 protected:
  // Cable 3 from (0,0,0) to (10,0,0), interior trace, step 0.25, device `dispo`.
  void Cable(std::int32_t dispo = 1, std::int32_t type = 1,
             const std::vector<std::int32_t>& barres = {}) {
    ASSERT_EQ(essai_prec::ECRIRE_CABLE_DROIT(3, 10, dispo, 12, type, barres), 0);
  }
  void Dispositif(std::int32_t num, double section, bool pretension = false, double tension = S0) {
    PRC_MOD::PRC_DISPOSITIF d;
    d.NUM_DISPO_PREC = num;
    d.SECTION_CABLE = section;
    d.SIGMA_TENSION = tension;
    d.MODULE_EP = 195000;
    d.FPRG = 1860;
    d.FROT_ANGLE = 0.18;
    d.FROT_LONGUEUR = K;
    d.OK_PRETENSION = pretension;
    int ier = 0;
    PRC_MOD::PRC_ECRIRE_EN_BD(d, ier);
    ASSERT_EQ(ier, 0);
  }
  int Construire(bool barres = false, std::optional<double> facteur = std::nullopt) {
    int ier = -1;
    detail = -1;
    PREC_TABPREC_MISETENSION(0, 1, barres, false, 3, 0, h, cb0, cb1, cb2, cb3, {}, {}, ier,
                             detail, facteur);
    return ier;
  }
  double Sigma(int i) { return Point(i)[CBJ_MOD::SIGMA_PROB]; }

};

}  // namespace

TEST_F(TableTension, CableDroitDixMetres) {
  Cable();
  Dispositif(1, 1e-4);
  ASSERT_EQ(Construire(), TAB_OK);
  EXPECT_EQ(detail, 0);
  ASSERT_EQ(h.NB_PT, 10);
  EXPECT_EQ(CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1), 10);
  ASSERT_EQ(CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3), 10);
  EXPECT_NEAR(h.LONGUEUR_CABLE, 10, 1e-9);
  EXPECT_NEAR(h.COEF_TRANSMISSION, std::exp(-K * 10), 1e-12);
  EXPECT_EQ(h.NB_UNITES, 12);
  EXPECT_EQ(CBJ_MOD::CBJ_SIGMA_MT_CB3(cb3), S0);
  for (int i = 1; i <= 10; ++i)
    EXPECT_NEAR(Sigma(i), S0 * std::exp(-K * 10.0 * (i - 1) / 9), 1e-9) << i;
  // Δl = ∫σ dx / Ep = σ0 (1 - e^{-kL}) / (k Ep); trapezoids of 10/9 m: relative (kh)²/12 ≈ 4e-7.
  EXPECT_NEAR(h.ALLONGEMENT_1, S0 * (1 - std::exp(-K * 10)) / (K * 195000), 1e-7);
  // The length went back into the cable store.
  CBL_MOD::CBL_CABLE c;
  bool existe = false;
  int ier = 0;
  CBL_MOD::CBL_LIRE_EN_BD(c, 3, existe, ier);
  double lg = 0;
  CBL_MOD::CBL_LIRE_CARA(c, nullptr, nullptr, nullptr, nullptr, &lg, nullptr, nullptr);
  EXPECT_NEAR(lg, 10, 1e-9);
}

TEST_F(TableTension, FacteurEtSectionNulle) {
  Cable();
  Dispositif(1, 1e-4);
  ASSERT_EQ(Construire(false, 0.5), TAB_OK);
  EXPECT_NEAR(Sigma(1), 0.5 * S0, 1e-9);
  EXPECT_EQ(CBJ_MOD::CBJ_SIGMA_MT_CB3(cb3), S0) << "the factor leaves SIGMA_MT";
  Dispositif(1, 0.0);
  ASSERT_EQ(Construire(), TAB_OK);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Sigma(i), 0) << i;
  EXPECT_EQ(CBJ_MOD::CBJ_SIGMA_MT_CB3(cb3), S0);
}

TEST_F(TableTension, RefusAvecLeurNumero) {
  struct Cas {
    const char* nom;
    double section, tension;
    bool pretension, existe;
    int statut;
  };
  const Cas cas[] = {
      {"device absent", 1e-4, S0, false, false, TAB_DISPO_ABSENT},
      {"negative section", -1e-4, S0, false, true, TAB_SECTION_NEGATIVE},
      {"negative tension", 1e-4, -1, false, true, TAB_TENSION_NEGATIVE},
      {"pre-tension device", 1e-4, S0, true, true, TAB_PRETENSION},
  };
  std::int32_t num = 20;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ++num;
    Cable(num);
    if (c.existe) Dispositif(num, c.section, c.pretension, c.tension);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Construire(), c.statut);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(detail, num);
  }
  // The cable itself absent, and a bad tensioning type.
  int ier = -1;
  PREC_TABPREC_MISETENSION(0, 1, false, false, 99, 0, h, cb0, cb1, cb2, cb3, {}, {}, ier, detail);
  EXPECT_EQ(ier, TAB_CABLE_ABSENT);
  Cable(1, 9);
  Dispositif(1, 1e-4);
  EXPECT_EQ(Construire(), TAB_TENSION_ANCRAGE);
}

TEST_F(TableTension, BarreSupportInconnue) {
  Cable(1, 1, {4, 17});
  Dispositif(1, 1e-4);
  EXPECT_EQ(Construire(true), TAB_BARRE_INCONNUE);
  EXPECT_EQ(detail, 4);
}

// Tensioned from one end, then from the other (TENSION2, types 5 and 6,
// no draw-in): the first jack's elongation is that of one jack alone,
// σ0 (1 - e^{-kL}) / (k Ep); the second raises the far half from
// σ0 e^{-kx} to σ0 e^{-k(L - x)}, an elongation ∫ σ0 (e^{-k(L-x)} - e^{-kx}) dx / Ep
// over x from L/2 to L = σ0 (1 - e^{-kL/2})² / (k Ep), kept apart as the
// second. A cable tensioned at both ends at once has one elongation, the
// two jacks together, 2 σ0 (1 - e^{-kL/2}) / (k Ep).
TEST_F(TableTension, EachJackOfATensioningFromBothEndsHasItsElongation) {
  constexpr double L = 10, Ep = 195000;
  const double un = S0 * (1 - std::exp(-K * L)) / (K * Ep);
  const double second = S0 * std::pow(1 - std::exp(-K * L / 2), 2) / (K * Ep);
  const double ensemble = 2 * S0 * (1 - std::exp(-K * L / 2)) / (K * Ep);
  struct Cas {
    std::int32_t type;
    double a1, a2;
  };
  for (const Cas& c : {Cas{5, un, second}, Cas{6, un, second}, Cas{3, ensemble, 0}, Cas{1, un, 0}}) {
    SCOPED_TRACE(c.type);
    Cable(1, c.type);
    Dispositif(1, 1e-4);
    ASSERT_EQ(Construire(), TAB_OK);
    // trapezoids of 10/9 m: relative (kh)^2 / 12 on each integral
    EXPECT_NEAR(h.ALLONGEMENT_1, c.a1, 1e-6 * c.a1);
    EXPECT_NEAR(h.ALLONGEMENT_2, c.a2, 1e-6 * un);
  }
}
