// Material listing: pages written out by hand from the line layouts (G12.5
// fields, I3 and I5 numbers, the labels), the title repeated with "(suite)"
// after a page break, numbers not stored, and per-fibre tables of another
// size than the structure's fibres (a warning, the listing goes on).
#include "ESSAI_MATERIAU.hpp"

namespace {

using namespace essai_materiau;

std::string B(int n) { return std::string(std::size_t(n), ' '); }

class ListeMateriaux : public Materiaux {
 protected:
  void SetUp() override {
    Materiaux::SetUp();
    // The final shrinkage of a fibre, for these tests: 1e-6 times its humidity.
    MAT_VOISINS_MOD::VOISINS().FB1_CALCUL_DEFORMRETRAIT.installer(
        [](const MAT_MATERIAU_MOD::MAT_MATERIAU_STR&, std::int32_t, double, double, double, double, std::int32_t,
           double& final_, double hygrometrie, double, double, double, double, double& deformation, int& ier) {
          final_ = 1e-6 * hygrometrie;
          deformation = 0;
          ier = 0;
        });
    // kh of the EN law, by steps of H0 (EN 1992-1-1 Table 3.3 without
    // interpolation): 0.75 from 300 to 500 mm.
    MAT_VOISINS_MOD::VOISINS().FB1_KH.installer([](double h0, double& kh) {
      kh = h0 < 200 ? 1.0 : h0 < 300 ? 0.85 : h0 < 500 ? 0.75 : 0.70;
    });
  }
  void definir() {
    ASSERT_EQ(executer("MATERIAU 12 'BETON B35'\n"
                       "YOUNG EC2 MPA FCK 35.7 CIMENT CIMENT2 POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
                       "RETRAIT EC2 FLUAGE EC2 SIGNE OUI TEQUIV\n"
                       "HYGROMETRIE 70 H0 300 MULTIPLICATEURS MULT4 1.2 AMORTISSEMENT 3\n"
                       "MATERIAU 5 'LEGER'\n"
                       "YOUNG LEGER MPA POIDSSEC 1.8 FC28 25 POIDSVOL 18\n"
                       "RETRAIT LEGER FLUAGE LEGER\n"
                       "HYGROMETRIE 60 RMOYEN 10 RATIO 0.01 EAU 120\n"
                       "ETUVAGE FCP 20\n"
                       "CONDUCTIVITE EC2 0.25 GRANULATS CALCAIRE EMISSIVITE 0.8 MASSEVOL 2000 CONSTANTE CHALEUR 900\n"),
              "");
  }
  // The lines of material 12 and of material 5, as the layouts give them.
  static std::vector<std::string> PAGE_12() {
    return {
        " --- MATERIAU :   12  -- BETON B35 ---",
        "  ",
        "  . Module d'Young - loi EC2  - Fck :  35 (ciment : R )",
        B(6) + "=> Valeur obtenue a 28 jours - Ei28 :   34243. MPa",  // 22000 4.37^0.3f = 34242.6 at 28 days
        "  . Coefficient de Poisson :  0.20000    ",
        "  . Poids volumique        :   25.000    ",
        "  . Coef. dilat. thermique :  0.10000E-04",
        "  . Retrait - loi EC2 - dessication",
        B(6) + "=> Valeur finale :  0.70000E-04",
        B(6) + "=> kh par paliers de H0 (sans interpolation) :  0.75000    ",
        "",
        "  . Fluage - loi EC2 (temps equivalent)",
        "",
        "  . Fluage en traction et compression ",
        "",
        "  . Hygrometrie ambiante moyenne :   70.000    ",
        "  . Rapport 2Ac/u (en mm)  :   300.00    ",
        "  . Fck :  35      ciment : R ",
        "  . Parametres avances modifies",
        B(5) + "=> Coeff deformation fluage propre       :  1.2000    ",
        B(5) + ". Numero d amortissement     :" + B(11) + "3",
        B(5) + ". acceleration               :  9.8100    ",
        "",
    };
  }
  static std::vector<std::string> PAGE_5() {
    return {
        " --- MATERIAU :    5  -- LEGER ---",
        "  ",
        "  . Module d'Young - loi BPEL 91 (beton leger) - Fc28 :  25",
        "  . Poids vol. sec  (t/m3) :   1.8000    ",
        // 1650 sqrt(fcj 1.8^3), fcj = (0.519 + 0.332 log10 28) 25 = 24.986: 19917.95
        B(6) + "=> Valeur obtenue a 28 jours - Ei28 :   19918. MPa",
        "  . Coefficient de Poisson :   0.0000    ",
        "  . Poids volumique        :   18.000    ",
        "  . Coef. dilat. thermique :   0.0000    ",
        "   Traitement thermique ",
        B(6) + "=> Resistance en fin de cure Tpa de fcp    :   20.000    ",
        B(6) + "=> Coefficient lambda (perte thermique)    :  0.10000    ",
        B(6) + "=> Duree Tpa du palier isotherme a Thetamax:   0.0000    ",
        B(6) + "=> Theta_max - Theta_0                     :   0.0000    ",
        "  . Loi conductivite       : EC2",
        "  . Conductivite EC2   0.75000     loi[1]+ 0.25000     loi[2]",
        "  . Type granulat          : CALCAIRE",
        "  . Teneur en eau          :   0.0000    ",
        "  . Emissivite             :  0.80000    ",
        "  . Masse volumique (feu)  :   2000.0" + B(6) + "kg/m3 - invariant avec la temperature",
        "  . Chaleur specifique massique constante :   900.00" + B(5) + "J.kg-1.K-1",
        "  . Retrait - loi BPEL 91 (beton leger)",
        B(6) + "=> Valeur finale :  0.60000E-04",
        "",
        "  . Fluage - loi BPEL 91 (beton leger) " + B(18),
        "",
        "  . Hygrometrie ambiante moyenne :   60.000    ",
        "  . Rayon moyen (en cm)          :   10.000    ",
        "  . Rapport acier passif/beton   :  0.10000E-01",
        "  . Eau absorbee par les granulats legers (l/m3) :   120.00    ",
        // The acceleration the masses from the unit weight take, shown
        // with a unit weight even without a damping number.
        B(5) + ". acceleration               :  9.8100    ",
        "",
    };
  }
};

TEST_F(ListeMateriaux, EveryStoredMaterialInIncreasingNumber) {
  portique(2);
  definir();
  auto attendu = PAGE_5();
  for (const auto& l : PAGE_12()) attendu.push_back(l);
  comparer(lister(), attendu);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(messages, "");
}

TEST_F(ListeMateriaux, TheNumbersGivenInTheirOrder) {
  portique(2);
  definir();
  auto attendu = PAGE_12();
  attendu.push_back(" --- MATERIAU :   99 Non defini ---");
  attendu.push_back("");
  for (const auto& l : PAGE_5()) attendu.push_back(l);
  comparer(lister({12.9, 99, 5}), attendu);
  EXPECT_EQ(statut, 0);
}

TEST_F(ListeMateriaux, LawsWithoutParametersAndUserLaws) {
  portique(2);
  ASSERT_EQ(executer("MATERIAU 1\nYOUNG LOI 1 RETRAIT LOI 2 VALEUR 0.0003 FLUAGE LOI 1\n"
                     "MATERIAU 2\nYOUNG 210000 KPA\n"
                     "MATERIAU 3\nYOUNG LEGER KPA FC28 30\n"),
            "");
  const auto lu = lister({1, 2, 3});
  const std::vector<std::string> attendu = {
      " --- MATERIAU :    1  ---",
      "  ",
      "  . Module d'Young - loi numero :   1",
      B(6) + "=> Valeur obtenue a 28 jours - Ei28 :   32634.    ",  // 1e6 28 / (30 28 + 18)
      "  . Coefficient de Poisson :   0.0000    ",
      "  . Poids volumique        :   0.0000    ",
      "  . Coef. dilat. thermique :   0.0000    ",
      "  . Retrait - loi numero :   2",
      B(6) + "=> Valeurs finales :  0.30000E-03   0.0000    ",  // the user value is the first
      "",
      "  . Fluage - loi numero :   1" + B(18),
      "",
      "  . Hygrometrie ambiante moyenne :   0.0000    ",
      "",
      " --- MATERIAU :    2  ---",
      "  ",
      "  . Module d'Young :  0.21000E+06 kN/m2",
      "  . Coefficient de Poisson :   0.0000    ",
      "  . Poids volumique        :   0.0000    ",
      "  . Coef. dilat. thermique :   0.0000    ",
      "",
      " --- MATERIAU :    3  ---",
      "  ",
      "  . Module d'Young - loi BPEL 91 (beton leger) - Fc28 :  30",
      "  . Poids vol. sec  (t/m3) :   0.0000    ",
      B(6) + "=> Parametres incorrects - module non defini -",
      "  . Coefficient de Poisson :   0.0000    ",
      "  . Poids volumique        :   0.0000    ",
      "  . Coef. dilat. thermique :   0.0000    ",
      "",
  };
  comparer(lu, attendu);
}

// Nonlinear creep is shown with its clause; the section sign reaches the
// listing file in UTF-8.
TEST_F(ListeMateriaux, NonlinearCreepAndCompressionOnly) {
  portique(2);
  ASSERT_EQ(executer("MATERIAU 1\nYOUNG EC2 MPA FCK 30 FLUAGE EC2 LINEAIRE NON SIGNE NON\n"), "");
  const auto lu = lister({1});
  for (const std::string& l : {"  . Fluage - loi EC2 " + B(18), std::string("  . Fluage en compression seulement   "),
                              std::string("  . Fluage non lineaire pris en compte EN1992-1-1 \u00a7 3.1.4(4)  ")})
    EXPECT_EQ(std::count(lu.begin(), lu.end(), l), 1) << l;
}

// After a page break inside a material the title comes again as its
// continuation form: " (suite) --- " in place of its last dashes.
TEST_F(ListeMateriaux, TheTitleIsRepeatedAfterAPageBreak) {
  portique(2);
  definir();
  const auto lu = lister({12}, 14);
  const std::string suite = " --- MATERIAU :   12  -- BETON B35 (suite) --- ";
  const auto p = std::find(lu.begin(), lu.end(), suite);
  ASSERT_NE(p, lu.end());
  ASSERT_NE(p + 1, lu.end());
  EXPECT_EQ(*(p + 1), "  ");
  EXPECT_EQ(std::count_if(lu.begin(), lu.end(), [](const std::string& l) { return l.find("- Page") != std::string::npos; }),
            2);
  // The lines of the material all come, once each.
  for (const auto& l : PAGE_12())
    if (l.size() > 5) {
      EXPECT_EQ(std::count(lu.begin(), lu.end(), l), 1) << l;
    }
}

// A material defined for a plane frame listed in a space frame: said, and
// listed with the values it has; the listing goes on.
TEST_F(ListeMateriaux, PerFibreTablesOfAnotherSizeDoNotStopTheListing) {
  portique(2);
  ASSERT_EQ(executer("MATERIAU 1\nYOUNG EC2 MPA RETRAIT EC2 HYGROMETRIE 70 80\nMATERIAU 2\nYOUNG 30000\n"), "");
  MDL_MODELE_MOD::MDL_NB_COORD = 3;
  const auto lu = lister();
  MDL_MODELE_MOD::MDL_NB_COORD = 2;
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(compter(messages, "attention : materiau :         1 tables par fibre d'une autre taille"), 1) << messages;
  EXPECT_NE(std::find(lu.begin(), lu.end(), "  . Hygrometrie ambiante moyenne :   70.000       80.000       0.0000"
                                            "       0.0000    "),
            lu.end());
  EXPECT_NE(std::find(lu.begin(), lu.end(), " --- MATERIAU :    2  ---"), lu.end());
}

TEST_F(ListeMateriaux, NothingWithoutTheMaterialItemOrWithoutMaterials) {
  portique(2);
  EXPECT_TRUE(lister().empty());
  EXPECT_EQ(statut, 0);
  ASSERT_EQ(executer("MATERIAU 1\nYOUNG 30000\n"), "");
  DEC_MOD::TVD_ICLE(16) = 0;
  int ier = -1;
  ::testing::internal::CaptureStdout();
  MAT_LISTER_MATERIAU(UNITES_MOD::UNITE_CONSOLE, 0, {}, 1, CAR_MOD::CAR, KA(), ier);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ier, 0);
}

}  // namespace
