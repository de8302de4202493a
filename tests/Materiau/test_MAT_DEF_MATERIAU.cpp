// Material definition command (MATERIAU, 259): its grammar's main cases
// through the stored records, the redefinition, the checks and their
// messages, and that a command ended on an error stores nothing.
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "ESSAI_MATERIAU.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"

namespace {

using namespace essai_materiau;
using namespace MAT_MATERIAU_MOD;

class DefMateriau : public Materiaux {
 protected:
  void SetUp() override {
    Materiaux::SetUp();
    portique(3);
  }
  // The modulus line of material n's listing ("" when none).
  std::string ligne_module(std::int32_t n) {
    for (const auto& l : lister({double(n)}))
      if (l.find("Module d'Young") != std::string::npos) return l;
    return {};
  }
  // The 28-day modulus of material n's law, as listed ("" when none).
  std::string ligne_ei28(std::int32_t n) {
    for (const auto& l : lister({double(n)}))
      if (const auto i = l.find("Ei28 :"); i != std::string::npos) return l.substr(i);
    return {};
  }
};

// A law without a unit word gives its modulus in MPa, the first unit of its
// family, and says so once (warning 1102); a unit word, a modulus given as
// a number and a user law say nothing.
TEST_F(DefMateriau, LawsUnitsAndDefaults) {
  struct Cas {
    const char* items;
    std::int32_t loi, unite;
    double fc28, module, acceleration;
    bool sans_unite;
    bool desaccord = false;  // a number's unit word unlike material 1's MPa (warned)
  };
  const Cas cas[] = {
      {"YOUNG BPEL FC28 35", 1, 101, 35, 0, 9.81, true},
      {"YOUNG BPEL TM2 FC28 35", 2, 102, 35, 0, 9.81, false},
      {"YOUNG CEB90 TM2", 10, 102, 0, 0, 9.81, false},
      {"YOUNG EC2 KPA FCK 30", 24, 103, 30, 0, 9.81, false},
      {"YOUNG LEGER POIDSSEC 1.8 FC28 25", 5, 101, 25, 0, 9.81, true},
      {"YOUNG FEU EC2 FCK 40", 47, 101, 40, 0, 9.81, true},
      {"YOUNG 30000", 0, 100, 0, 30000, 1.0, false},
      {"YOUNG 30000 KPA", 103, 103, 0, 30000, 1.0, false, true},
      {"YOUNG LOI 2 VALEUR 31000", -2, 100, 0, 31000, 1.0, false},
      {"YOUNG B3 FCK 35 QEAU 180 QCIMENT 400 TCURE 7", 38, 101, 35, 0, 9.81, true},
      {"YOUNG FIB2010 MPA FCK 30", 34, 101, 30, 0, 9.81, false},
  };
  std::int32_t n = 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.items);
    const std::string sortie = executer("MATERIAU " + std::to_string(n) + "\n" + c.items + "\n");
    const std::string attention = " attention : materiau :" + FMT_FORTRAN_MOD::FMT_I(n, 10) +
                                  " loi du module d'Young sans mot d'unite : module en MPa (KPA pour des kN/m2, TM2"
                                  " pour des t/m2)\n";
    if (!c.desaccord)
      EXPECT_EQ(sortie.substr(0, std::min(sortie.size(), attention.size())), c.sans_unite ? attention : "") << sortie;
    EXPECT_EQ(compter(sortie, "attention"), (c.sans_unite ? 1 : 0) + (c.desaccord ? 1 : 0)) << sortie;
    if (c.desaccord)
      EXPECT_EQ(compter(sortie, " attention : materiau :" + FMT_FORTRAN_MOD::FMT_I(n, 10) +
                                    " module 30000 donne en kN/m2, unites des donnees en MPa (materiau 1) : le nombre "
                                    "est pris tel quel\n"),
                1)
          << sortie;
    const MAT_MATERIAU_STR r = stocke(n++);
    EXPECT_EQ(r.LOI_YOUNG, c.loi);
    EXPECT_EQ(r.UNITE, c.unite);
    EXPECT_EQ(r.FC28, c.fc28);
    EXPECT_EQ(r.MODULE_YOUNG, c.module);
    EXPECT_EQ(r.ACCELERATION, c.acceleration);
    for (double k : {r.COEF_MODULE_YOUNG, r.COEF_RETRAIT_ENDOGENE, r.COEF_FLUAGE_CINETIQUE}) EXPECT_EQ(k, 1.0);
    EXPECT_EQ(r.LAMBDA_THERMIQUE, 0.1);
    // A new material without conductivity: user law 0, conductivity 0, weight 1.
    EXPECT_EQ(r.FEU_LOI_CONDUCTIVITE, 0);
    EXPECT_EQ(r.FEU_CONDUCTIVITE, 0);
    EXPECT_EQ(r.FEU_PONDERATION_EC2, 1);
    EXPECT_FALSE(r.FEU_DEFINI);
  }
  // The dry unit weight and the ACI B3 data went to their fields.
  EXPECT_EQ(stocke(5).POIDS_VOLUMIQUE_SEC, 1.8);
  const MAT_MATERIAU_STR b3 = stocke(10);
  EXPECT_EQ(b3.B3_EAU, 180);
  EXPECT_EQ(b3.B3_CIMENT, 400);
  EXPECT_EQ(b3.B3_TEMPS_CURE, 7);
  EXPECT_EQ(b3.CIMENT, 1);  // the ACI B3 cement type, 1 by default
}

// A modulus given as a number takes the number as it is, in the data's
// units: its unit word states them. A word unlike the unit the model's other
// materials state (the lowest-numbered: a law's unit, or a number's word)
// is warned, naming both, and the listing gives the number in the data's
// units with the word given beside it. 34077 MPa in a kN/m2 model is
// 3.4077E7 kN/m2: the number 34077 is 1000 times too small there.
TEST_F(DefMateriau, AModulusNumberWhoseUnitWordDisagreesIsWarnedAndListedInTheDataUnits) {
  EXPECT_EQ(executer("MATERIAU 1 'C35/45'\nYOUNG EC2 KPA FCK 35\n"), "");
  EXPECT_EQ(executer("MATERIAU 3 'meme unite'\nYOUNG 3.4077E7 KPA\n"), "");
  const std::string sortie = executer("MATERIAU 2 'en MPa'\nYOUNG 34077 MPA\n");
  EXPECT_EQ(sortie.substr(0, sortie.find('\n') + 1),
            " attention : materiau :         2 module 34077 donne en MPa, unites des donnees en kN/m2 "
            "(materiau 1) : le nombre est pris tel quel\n");
  EXPECT_EQ(compter(sortie, "attention"), 1) << sortie;
  EXPECT_EQ(stocke(2).MODULE_YOUNG, 34077);  // taken as it is
  EXPECT_EQ(ligne_module(2), "  . Module d'Young :   34077. kN/m2 (donne en MPa)");
}

// Alone, a number's unit word states the data's units: no warning, and the
// listing gives the word.
TEST_F(DefMateriau, AModulusNumberAloneStatesTheDataUnits) {
  EXPECT_EQ(executer("MATERIAU 1 'C35/45'\nYOUNG 34077 MPA\n"), "");
  EXPECT_EQ(ligne_module(1), "  . Module d'Young :   34077. MPa");
}

TEST_F(DefMateriau, ItemsOnSeveralLinesInAnyOrderAndTheTitle) {
  const std::string sortie = executer(
      "MATERIAU 7 'BETON' 'B35'\n"
      "POISSON 0.2 POIDSVOL 25\n"
      "\n"
      "TEMPERATURE 1E-5 YOUNG EC2 MPA FCK 35\n"
      "CIMENT CIMENT2 MULTIPLICATEURS MULT1 1.1 MULT6 0.9 MULTIPLICATEURS MULT1 1.2\n"
      "RETRAIT EC2 FLUAGE EC2 SIGNE NON LINEAIRE NON TEQUIV\n"
      "ACCELERATION 9.8 AMORTISSEMENT 4\n"
      "MATERIAU 8\n"
      "YOUNG 1\n");
  EXPECT_EQ(sortie, "");
  const MAT_MATERIAU_STR r = stocke(7);
  EXPECT_EQ(r.TITRE.value_or(""), "BETON B35");
  EXPECT_EQ(r.POISSON, 0.2);
  EXPECT_EQ(r.POIDS_VOLUMIQUE, 25);
  EXPECT_EQ(r.DILATATION, 1e-5);
  EXPECT_EQ(r.LOI_YOUNG, 22);
  EXPECT_EQ(r.CIMENT, 2);
  EXPECT_EQ(r.COEF_MODULE_YOUNG, 1.2);  // the multipliers may be given again
  EXPECT_EQ(r.COEF_FLUAGE_CINETIQUE, 0.9);
  EXPECT_EQ(r.LOI_RETRAIT, 22);
  EXPECT_EQ(r.LOI_FLUAGE, 22);
  EXPECT_EQ(r.SIGNE_FLUAGE, 2);
  EXPECT_TRUE(r.FLUAGE_NON_LINEAIRE);
  EXPECT_EQ(r.TEMPS_EQUIVALENT, 1);
  EXPECT_EQ(r.ACCELERATION, 9.8);
  EXPECT_EQ(r.NUM_AMORTISSEMENT, 4);
  // The next command was decoded as a command of its own.
  EXPECT_EQ(stocke(8).MODULE_YOUNG, 1);
}

TEST_F(DefMateriau, PerFibreRows) {
  const std::string trop = executer("MATERIAU 2\nHYGROMETRIE 70 80 90\nRMOYEN 12\n");
  EXPECT_EQ(compter(trop, "erreur : materiau :         2 plus de valeurs que de fibres extremes"), 1) << trop;
  EXPECT_EQ(*stocke(2).TAB_HYGROMETRIE, (std::vector<double>{70, 80}));
  EXPECT_EQ(*stocke(2).TAB_RAYON_MOYEN_BPEL, (std::vector<double>{12, 12}));
  // The final shrinkage after a law: its code + 3.
  EXPECT_EQ(executer("MATERIAU 3\nRETRAIT FIB2010 RETFINAL 0.0002 0.0003\n"), "");
  EXPECT_EQ(stocke(3).LOI_RETRAIT, 37);
  EXPECT_EQ(*stocke(3).TAB_PARAM_RETRAIT, (std::vector<double>{0.0002, 0.0003}));
  EXPECT_EQ(executer("MATERIAU 4\nRETRAIT LEGER EAU 150\n"), "");
  EXPECT_EQ(stocke(4).LOI_RETRAIT, 8);
  EXPECT_EQ(*stocke(4).TAB_EAU_ABSORBE_BET_LEGER, (std::vector<double>{150, 150}));
}

// A per-fibre value outside its range is refused alone (message 1145 with
// the word, the value and the range): the material is written with its
// modulus, Poisson's ratio, weight and other rows; the refused fibres keep
// their stored value on a redefinition, and a new material has none there
// (NaN, which a run that needs it refuses naming the word). H0, a notional
// size 2Ac/u in mm, from 1 mm (0 and a denormal are no member's).
TEST_F(DefMateriau, AFibreValueOutsideItsRangeIsRefusedAlone) {
  const double rien = std::numeric_limits<double>::quiet_NaN();
  struct Ligne {
    const char* items;
    const char* refus;
    std::optional<std::vector<double>> MAT_MATERIAU_STR::*table;
    std::vector<double> attendu;
  };
  const Ligne lignes[] = {
      {"HYGROMETRIE 170 H0 300", "HYGROMETRIE 170 (de 0 a 100 %)", &MAT_MATERIAU_STR::TAB_HYGROMETRIE, {rien, rien}},
      {"HYGROMETRIE 70 170", "HYGROMETRIE 170 (de 0 a 100 %)", &MAT_MATERIAU_STR::TAB_HYGROMETRIE, {70, rien}},
      {"HYGROMETRIE 100 H0 300", nullptr, &MAT_MATERIAU_STR::TAB_HYGROMETRIE, {100, 100}},
      {"HYGROMETRIE 70 H0 0", "H0 0 (de 1 a 100000 mm)", &MAT_MATERIAU_STR::TAB_RAYON_MOYEN_EN, {rien, rien}},
      {"HYGROMETRIE 70 H0 1E-320", "H0 9.999888672e-321 (de 1 a 100000 mm)", &MAT_MATERIAU_STR::TAB_RAYON_MOYEN_EN,
       {rien, rien}},
      {"HYGROMETRIE 70 H0 1", nullptr, &MAT_MATERIAU_STR::TAB_RAYON_MOYEN_EN, {1, 1}},
      {"RETFINAL 0.5 HYGROMETRIE 70 H0 300", "RETFINAL 0.5 (de -0.01 a 0.01)", &MAT_MATERIAU_STR::TAB_PARAM_RETRAIT,
       {rien, rien}},
  };
  std::int32_t n = 20;
  const auto memes = [](const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
  };
  for (const Ligne& l : lignes) {
    const std::string numero = std::to_string(++n);
    SCOPED_TRACE(l.items);
    const std::string s = executer("MATERIAU " + numero + "\nYOUNG EC2 MPA FCK 30 POISSON 0.2 POIDSVOL 25\n"
                                   "FLUAGE EC2 RETRAIT EC2 " + l.items + "\nRATIO 0.01\n");
    if (l.refus)
      EXPECT_EQ(compter(s, "erreur : valeur refusee : materiau " + numero + ", " + l.refus + "\n"), 1) << s;
    EXPECT_EQ(compter(s, "erreur"), l.refus ? 1 : 0) << s;
    bool existe = false;
    const MAT_MATERIAU_STR r = stocke(n, existe);
    ASSERT_TRUE(existe);
    EXPECT_EQ(r.POISSON, 0.2);
    EXPECT_EQ(r.POIDS_VOLUMIQUE, 25);
    EXPECT_EQ(r.FC28, 30);
    EXPECT_EQ(r.LOI_FLUAGE, 22);
    EXPECT_EQ(*r.TAB_RATIO_AS_SUR_ABETON, (std::vector<double>{0.01, 0.01}));
    ASSERT_TRUE(r.*l.table);
    EXPECT_TRUE(memes(*(r.*l.table), l.attendu)) << (*(r.*l.table))[0] << " " << (*(r.*l.table))[1];
  }
  // A redefinition's refused value leaves the stored one.
  ASSERT_EQ(executer("MATERIAU 4\nYOUNG EC2 MPA FCK 30 HYGROMETRIE 60 65 H0 300\n"), "");
  const std::string s = executer("MATERIAU 4\nHYGROMETRIE 80 -5 H0 0\n");
  EXPECT_EQ(compter(s, "erreur : valeur refusee : materiau 4, HYGROMETRIE -5 (de 0 a 100 %)"), 1) << s;
  EXPECT_EQ(compter(s, "erreur : valeur refusee : materiau 4, H0 0 (de 1 a 100000 mm)"), 1) << s;
  EXPECT_EQ(*stocke(4).TAB_HYGROMETRIE, (std::vector<double>{80, 65}));
  EXPECT_EQ(*stocke(4).TAB_RAYON_MOYEN_EN, (std::vector<double>{300, 300}));
  // The listing shows the material whole.
  EXPECT_EQ(ligne_ei28(21), "Ei28 :   32837. MPa");
}

class DefMateriauEspace : public Materiaux {
 protected:
  void SetUp() override {
    Materiaux::SetUp();
    portique(2, true);
  }
};

TEST_F(DefMateriauEspace, PerFibreRowsOfASpaceFrame) {
  EXPECT_EQ(executer("MATERIAU 1\nHYGROMETRIE 70 80\nRETRAIT FIB2010 RETFINAL 0.0002\n"), "");
  EXPECT_EQ(*stocke(1).TAB_HYGROMETRIE, (std::vector<double>{70, 80, 80, 80}));
  EXPECT_EQ(*stocke(1).TAB_PARAM_RETRAIT, (std::vector<double>(4, 0.0002)));
  EXPECT_EQ(*stocke(1).TAB_RATIO_AS_SUR_ABETON, (std::vector<double>(4, 0.0)));
}

// A space frame's four fibres take a row of four values, one each, and the
// item after them on the line is read: the last value (read as the row's
// fourth) was given back to the line and taken for a stray number, a
// syntax error on a right row. Fewer values: the last holds for the rest.
TEST_F(DefMateriauEspace, ARowOfFourValues) {
  EXPECT_EQ(executer("MATERIAU 2\nHYGROMETRIE 50 55 80 85 H0 300\nRETRAIT EC2 RETFINAL 4E-4 3E-4 2E-4 1E-4\n"), "");
  EXPECT_EQ(*stocke(2).TAB_HYGROMETRIE, (std::vector<double>{50, 55, 80, 85}));
  EXPECT_EQ(*stocke(2).TAB_RAYON_MOYEN_EN, (std::vector<double>{300, 300, 300, 300}));
  EXPECT_EQ(*stocke(2).TAB_PARAM_RETRAIT, (std::vector<double>{4E-4, 3E-4, 2E-4, 1E-4}));
  EXPECT_EQ(executer("MATERIAU 3\nHYGROMETRIE 50 80\n"), "");
  EXPECT_EQ(*stocke(3).TAB_HYGROMETRIE, (std::vector<double>{50, 80, 80, 80}));
}

TEST_F(DefMateriau, RedefinitionChangesOnlyWhatItStates) {
  ASSERT_EQ(
      executer("MATERIAU 3 'AVANT'\nYOUNG EC2 MPA FCK 35 POISSON 0.25 HYGROMETRIE 60 65\nCONDUCTIVITE 1.6\n"), "");
  const std::string sortie = executer("MATERIAU 3\nPOISSON 0.2\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du materiau :         3"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "attention"), 1) << sortie;  // the law, not given again, says nothing
  const MAT_MATERIAU_STR r = stocke(3);
  EXPECT_EQ(r.TITRE.value_or(""), "AVANT");
  EXPECT_EQ(r.POISSON, 0.2);
  EXPECT_EQ(r.LOI_YOUNG, 22);
  EXPECT_EQ(r.FC28, 35);
  EXPECT_EQ(*r.TAB_HYGROMETRIE, (std::vector<double>{60, 65}));
  EXPECT_EQ(r.FEU_CONDUCTIVITE, 1.6);
  EXPECT_EQ(r.FEU_LOI_CONDUCTIVITE, 0);
  EXPECT_TRUE(r.FEU_DEFINI);
  // A user law comes back as the same law.
  ASSERT_EQ(executer("MATERIAU 4\nYOUNG LOI 2 VALEUR 31000 RETRAIT LOI 1 VALEUR 0.0004\n"), "");
  executer("MATERIAU 4\nPOIDSVOL 24\n");
  EXPECT_EQ(stocke(4).LOI_YOUNG, -2);
  EXPECT_EQ(stocke(4).MODULE_YOUNG, 31000);
  EXPECT_EQ(stocke(4).LOI_RETRAIT, -1);
  EXPECT_EQ(stocke(4).TAB_PARAM_RETRAIT->front(), 0.0004);
  // The unit of a given modulus stays with a law code that has none (a
  // t/m2 word among MPa materials is said).
  ASSERT_EQ(compter(executer("MATERIAU 5\nYOUNG 30000 TM2\n"), "unites des donnees en MPa (materiau 3)"), 1);
  executer("MATERIAU 5\nYOUNG LOI 1\n");
  EXPECT_EQ(stocke(5).UNITE, 102);
}

TEST_F(DefMateriau, FireConductivity) {
  EXPECT_EQ(executer("MATERIAU 1\nCONDUCTIVITE EC2 CONDINF\n"), "");
  EXPECT_EQ(stocke(1).FEU_LOI_CONDUCTIVITE, 44);
  EXPECT_EQ(executer("MATERIAU 2\nCONDUCTIVITE EC2 CONDINF CONDLOI\nGRANULATS SILICEUX MASSEVOL 2400 CONSTANTE\n"), "");
  EXPECT_EQ(stocke(2).FEU_LOI_CONDUCTIVITE, 46);
  EXPECT_EQ(stocke(2).FEU_GRANULAT, 1);
  EXPECT_TRUE(stocke(2).FEU_MASSE_VOLUMIQUE_CSTE);
  EXPECT_EQ(stocke(2).FEU_MASSE_VOLUMIQUE, 2400);
  // Law 0 with 1.6, then weight 0.5 kept by a redefinition to law 22 without a number.
  ASSERT_EQ(executer("MATERIAU 3\nCONDUCTIVITE 1.6\n"), "");
  MAT_MATERIAU_STR r = stocke(3);
  r.FEU_PONDERATION_EC2 = 0.5;
  int ier = 0;
  MAT_MATERIAU_ECRIRE_EN_BD(r, 3, ier);
  const std::string sortie = executer("MATERIAU 3\nCONDUCTIVITE EC2\n");
  EXPECT_EQ(compter(sortie, "valeur parametre incorrecte"), 0) << sortie;
  EXPECT_EQ(stocke(3).FEU_LOI_CONDUCTIVITE, 22);
  EXPECT_EQ(stocke(3).FEU_PONDERATION_EC2, 0.5);
  EXPECT_EQ(stocke(3).FEU_CONDUCTIVITE, 1.6);
  executer("MATERIAU 3\nCONDUCTIVITE EC2 0.3\n");
  EXPECT_EQ(stocke(3).FEU_PONDERATION_EC2, 0.3);
}

// A weight between the EC2 limits outside 0..1, or a water content outside
// 0..1, is refused as the other fire values are (1145: the word, the value,
// the range), not said by the nameless 1102/13; nothing of it is stored: the
// material keeps its law, weight and water content, and its other values
// are written.
TEST_F(DefMateriau, AWeightOrAWaterContentOutsideZeroToOneIsRefusedAndNotStored) {
  ASSERT_EQ(executer("MATERIAU 3\nCONDUCTIVITE EC2 0.3 TENEUREAU 0.015\n"), "");
  struct Cas {
    const char* items;
    const char* refus;
  };
  const Cas cas[] = {
      {"CONDUCTIVITE EC2 1.5", "erreur : valeur refusee : materiau 3, CONDUCTIVITE EC2 1.5 (de 0 a 1)"},
      {"CONDUCTIVITE EC2 -0.2", "erreur : valeur refusee : materiau 3, CONDUCTIVITE EC2 -0.2 (de 0 a 1)"},
      {"TENEUREAU -0.5", "erreur : valeur refusee : materiau 3, TENEUREAU -0.5 (de 0 a 1)"},
      {"TENEUREAU 1.5", "erreur : valeur refusee : materiau 3, TENEUREAU 1.5 (de 0 a 1)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.items);
    const std::string sortie = executer(std::string("MATERIAU 3\nPOISSON 0.25 ") + c.items + " EMISSIVITE 0.6\n");
    EXPECT_EQ(compter(sortie, c.refus), 1) << sortie;
    EXPECT_EQ(compter(sortie, "valeur parametre incorrecte"), 0) << sortie;
    const MAT_MATERIAU_STR r = stocke(3);
    EXPECT_EQ(r.FEU_LOI_CONDUCTIVITE, 22);
    EXPECT_EQ(r.FEU_PONDERATION_EC2, 0.3);
    EXPECT_EQ(r.FEU_TENEUR_EAU, 0.015);
    EXPECT_EQ(r.POISSON, 0.25);
    EXPECT_EQ(r.FEU_EMISSIVITE, 0.6);
    ASSERT_EQ(executer("MATERIAU 3\nPOISSON 0.2 EMISSIVITE 0.7\n").find("erreur"), std::string::npos);
  }
  // A new material's water content stays its default, 0.
  const std::string neuf = executer("MATERIAU 4\nGRANULATS SILICEUX TENEUREAU -0.5\n");
  EXPECT_EQ(compter(neuf, "erreur : valeur refusee : materiau 4, TENEUREAU -0.5 (de 0 a 1)"), 1) << neuf;
  EXPECT_EQ(stocke(4).FEU_TENEUR_EAU, 0);
  EXPECT_EQ(stocke(4).FEU_GRANULAT, 1);
  // The ends of the range are taken.
  EXPECT_EQ(executer("MATERIAU 5\nCONDUCTIVITE EC2 1 TENEUREAU 0\n"), "");
  EXPECT_EQ(stocke(5).FEU_PONDERATION_EC2, 1);
  EXPECT_EQ(executer("MATERIAU 6\nCONDUCTIVITE EC2 0 TENEUREAU 1\n"), "");
  EXPECT_EQ(stocke(6).FEU_TENEUR_EAU, 1);
}

// Any positive conductivity is one the law can take (a foam's 0.005 W/(m K),
// a metal's 2000): stored as given. 0 and negatives conduct nothing and are
// refused (1145), the material keeping what it had.
TEST_F(DefMateriau, AnyPositiveConductivityIsTaken) {
  for (double lambda : {0.005, 1e-6, 2000.0, 1e5}) {
    SCOPED_TRACE(lambda);
    char items[80];
    std::snprintf(items, sizeof items, "MATERIAU 2\nCONDUCTIVITE %.17g\n", lambda);
    EXPECT_EQ(executer(items).find("erreur"), std::string::npos);
    EXPECT_EQ(stocke(2).FEU_LOI_CONDUCTIVITE, 0);
    EXPECT_EQ(stocke(2).FEU_CONDUCTIVITE, lambda);
  }
  ASSERT_EQ(executer("MATERIAU 3\nCONDUCTIVITE 1.6\n"), "");
  for (const char* v : {"0", "-1.6"}) {
    SCOPED_TRACE(v);
    const std::string sortie = executer(std::string("MATERIAU 3\nCONDUCTIVITE ") + v + "\n");
    EXPECT_EQ(compter(sortie, std::string("erreur : valeur refusee : materiau 3, CONDUCTIVITE ") + v +
                                  " (plus de 0 W/(m K))"),
              1)
        << sortie;
    EXPECT_EQ(stocke(3).FEU_CONDUCTIVITE, 1.6);
  }
}

// A fire value outside its range is refused (1145) and keeps what it was
// before the command: a new material's default, or the stored value; the
// material is written with every other value. CHALEUR 0 is the law of EN
// 1992-1-2, as when none is given.
TEST_F(DefMateriau, ARefusedFireValueRefusesThatItemOnly) {
  const std::string neuf = executer(
      "MATERIAU 7\nYOUNG FEU EC2 KPA FCK 30 POISSON 0.2 POIDSVOL 25\n"
      "GRANULATS SILICEUX CONDUCTIVITE 0 MASSEVOL 2400 EMISSIVITE 0.6\n");
  EXPECT_EQ(compter(neuf, "erreur : valeur refusee : materiau 7, CONDUCTIVITE 0 (plus de 0 W/(m K))"), 1) << neuf;
  bool existe = false;
  MAT_MATERIAU_STR r = stocke(7, existe);
  ASSERT_TRUE(existe);
  EXPECT_EQ(r.POISSON, 0.2);
  EXPECT_EQ(r.POIDS_VOLUMIQUE, 25);
  EXPECT_EQ(r.FC28, 30);
  EXPECT_TRUE(r.FEU_DEFINI);
  EXPECT_EQ(r.FEU_LOI_CONDUCTIVITE, 0);  // a new material's: none given
  EXPECT_EQ(r.FEU_CONDUCTIVITE, 0);
  EXPECT_EQ(r.FEU_MASSE_VOLUMIQUE, 2400);
  EXPECT_EQ(r.FEU_EMISSIVITE, 0.6);

  ASSERT_EQ(executer("MATERIAU 8\nYOUNG FEU EC2 KPA FCK 30\nCONDUCTIVITE EC2 CONDINF EMISSIVITE 0.8 MASSEVOL 2000 "
                     "CHALEUR 900\n"),
            "");
  const std::string redef =
      executer("MATERIAU 8\nPOISSON 0.25 CONDUCTIVITE -2 EMISSIVITE 2 MASSEVOL -1 CHALEUR -5\n");
  for (const char* m : {"CONDUCTIVITE -2", "EMISSIVITE 2", "MASSEVOL -1", "CHALEUR -5"})
    EXPECT_EQ(compter(redef, std::string("erreur : valeur refusee : materiau 8, ") + m), 1) << m << "\n" << redef;
  r = stocke(8);
  EXPECT_EQ(r.POISSON, 0.25);
  EXPECT_EQ(r.FEU_LOI_CONDUCTIVITE, 44);
  EXPECT_EQ(r.FEU_EMISSIVITE, 0.8);
  EXPECT_EQ(r.FEU_MASSE_VOLUMIQUE, 2000);
  EXPECT_EQ(r.FEU_CHALEUR_SPECIFIQUE, 900);

  // CHALEUR 0: the law again, without a word.
  EXPECT_EQ(executer("MATERIAU 8\nCHALEUR 0\n").find("erreur"), std::string::npos);
  EXPECT_EQ(stocke(8).FEU_CHALEUR_SPECIFIQUE, 0);
}

TEST_F(DefMateriau, HeatTreatment) {
  // Times 0, 5, 10 days at 20, 60, 60 degrees C: Tpa = (5 40 + 10 40) / 40 = 15 days, Delta-theta 40.
  const std::string sortie = executer(
      "MATERIAU 1\nYOUNG BPEL MPA FC28 35 ETUVAGE FCP 25 LAMBDA 0.15 TEMPS 0, 5, 10 TEMPERATURES 20, 95, 60\n");
  EXPECT_EQ(compter(sortie, "relaxation des armatures en temps equivalent non disponible"), 1) << sortie;
  const MAT_MATERIAU_STR r = stocke(1);
  EXPECT_EQ(*r.TAB_TPI_THETAI, (std::vector<double>{0, 20, 5, 80, 10, 60}));  // 95 limited to 80
  EXPECT_EQ(r.FCP, 25);
  EXPECT_EQ(r.LAMBDA_THERMIQUE, 0.15);
  EXPECT_DOUBLE_EQ(r.DELTA_THETA, 60);
  EXPECT_DOUBLE_EQ(r.TPA, (5 * 60 + 10 * 40) / 60.0);
  EXPECT_TRUE(r.TRAITEMENT_THERMIQUE);
  executer("MATERIAU 2\nYOUNG BPEL MPA FC28 35 ETUVAGE TEMPERATURES 20, 95, -5\n");
  EXPECT_EQ(*stocke(2).TAB_TPI_THETAI, (std::vector<double>{0, 20, 0, 80, 0, 0}));
  EXPECT_FALSE(stocke(2).TRAITEMENT_THERMIQUE);  // no fcp, no duration
}

TEST_F(DefMateriau, ChecksThatCorrectAndGoOn) {
  // fcp above fck: limited, stored.
  std::string s = executer("MATERIAU 1\nYOUNG EC2 MPA FCK 35 ETUVAGE FCP 40\n");
  EXPECT_EQ(compter(s, "erreur : fcmp > fck  dans materiau          1"), 1) << s;
  EXPECT_EQ(stocke(1).FCP, 35);
  // Strengths above 100 MPa.
  s = executer("MATERIAU 2\nYOUNG EC2 MPA FCK 150 MULTIPLICATEURS MULT5 0.5\n");
  EXPECT_EQ(compter(s, "erreur : fck en MPa dans materiau          2"), 1) << s;
  const MAT_MATERIAU_STR r = stocke(2);
  EXPECT_EQ(r.FC28, 150);
  EXPECT_EQ(r.COEF_FLUAGE_DESSICATION, 0.5);
  // ACI B3 outside its strength range: a warning only.
  s = executer("MATERIAU 3\nYOUNG B3 MPA FCK 62 QEAU 180 QCIMENT 400 TCURE 7\n");
  EXPECT_EQ(compter(s, "attention : domaine de resistance moyenne a la compression invalide pour le materiau:         3"), 1)
      << s;
  EXPECT_EQ(stocke(3).FC28, 62);
}

// The law multipliers, one rule for each: MULT1 (the modulus) above 0;
// MULT2 to MULT5 (endogenous and drying shrinkage, basic and drying creep) 0
// or more, 0 taking the term away; MULT6 (the creep's kinetics, which
// scales its time) from 0.001 to 1000, where 0 would make the creep of
// some laws instantaneous and of others nil. A value outside is refused
// alone (message 1145 naming the word, the value and the range): the
// multiplier becomes 1, the law's own (on a redefinition too: the value
// stored before is not kept), and the material is written with its other
// values.
TEST_F(DefMateriau, EachMultiplierOutsideItsRangeIsRefusedAlone) {
  struct Cas {
    const char* mot;
    const char* valeur;
    const char* regle;  // nullptr: taken
    double MAT_MATERIAU_STR::*champ;
    double pris;
  };
  const Cas cas[] = {
      {"MULT1", "0", "superieur a 0", &MAT_MATERIAU_STR::COEF_MODULE_YOUNG, 1},
      {"MULT1", "-1", "superieur a 0", &MAT_MATERIAU_STR::COEF_MODULE_YOUNG, 1},
      {"MULT1", "1E-3", nullptr, &MAT_MATERIAU_STR::COEF_MODULE_YOUNG, 1e-3},
      {"MULT2", "-0.5", "0 ou plus", &MAT_MATERIAU_STR::COEF_RETRAIT_ENDOGENE, 1},
      {"MULT2", "0", nullptr, &MAT_MATERIAU_STR::COEF_RETRAIT_ENDOGENE, 0},
      {"MULT3", "-2", "0 ou plus", &MAT_MATERIAU_STR::COEF_RETRAIT_DESSICATION, 1},
      {"MULT4", "-1E-9", "0 ou plus", &MAT_MATERIAU_STR::COEF_FLUAGE_PROPRE, 1},
      {"MULT5", "-1", "0 ou plus", &MAT_MATERIAU_STR::COEF_FLUAGE_DESSICATION, 1},
      {"MULT5", "0", nullptr, &MAT_MATERIAU_STR::COEF_FLUAGE_DESSICATION, 0},
      {"MULT6", "0", "de 0.001 a 1000", &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 1},
      {"MULT6", "-0", "de 0.001 a 1000", &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 1},
      {"MULT6", "0.0005", "de 0.001 a 1000", &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 1},
      {"MULT6", "1E-320", "de 0.001 a 1000", &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 1},
      {"MULT6", "2000", "de 0.001 a 1000", &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 1},
      {"MULT6", "0.001", nullptr, &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 0.001},
      {"MULT6", "1000", nullptr, &MAT_MATERIAU_STR::COEF_FLUAGE_CINETIQUE, 1000},
  };
  std::int32_t n = 10;
  for (const Cas& c : cas) {
    const std::string item = std::string(c.mot) + " " + c.valeur, numero = std::to_string(++n);
    SCOPED_TRACE(item);
    // a neighbour on the same line, taken whatever happens to the value
    const bool mult4 = c.champ == &MAT_MATERIAU_STR::COEF_FLUAGE_PROPRE;
    const std::string s = executer("MATERIAU " + numero + "\nYOUNG EC2 MPA FCK 35 MULTIPLICATEURS " + item +
                                   (mult4 ? " MULT5 1.5" : " MULT4 1.5") + "\nPOISSON 0.2\n");
    if (c.regle) {
      char v[40];
      std::snprintf(v, sizeof v, "%.10g", std::strtod(c.valeur, nullptr));
      EXPECT_EQ(compter(s, "erreur : valeur refusee : materiau " + numero + ", " + c.mot + " " + v + " (" + c.regle +
                               ")\n"),
                1)
          << s;
    }
    EXPECT_EQ(compter(s, "erreur"), c.regle ? 1 : 0) << s;
    bool existe = false;
    const MAT_MATERIAU_STR r = stocke(n, existe);
    ASSERT_TRUE(existe);
    EXPECT_EQ(r.*c.champ, c.pris);
    EXPECT_EQ(mult4 ? r.COEF_FLUAGE_DESSICATION : r.COEF_FLUAGE_PROPRE, 1.5);
    EXPECT_EQ(r.POISSON, 0.2);
    EXPECT_EQ(r.FC28, 35);
  }
  // A redefinition's refused multipliers become 1, not the stored 2 and 3;
  // the one it does not name keeps its stored value. EC2: Ecm = 22 GPa
  // (fcm / 10)^0.3 with fcm = fck + 8 = 38 MPa: 32837 MPa, 2 x 32837 = 65673
  // with MULT1 2.
  ASSERT_EQ(executer("MATERIAU 4\nYOUNG EC2 MPA FCK 30 MULTIPLICATEURS MULT1 2 MULT6 3 MULT4 0.9\n"), "");
  EXPECT_EQ(ligne_ei28(4), "Ei28 :   65673. MPa");
  const std::string s = executer("MATERIAU 4\nMULTIPLICATEURS MULT1 0 MULT6 0\nPOISSON 0.25\n");
  EXPECT_EQ(compter(s, "erreur : valeur refusee : materiau 4, MULT1 0 (superieur a 0)"), 1) << s;
  EXPECT_EQ(compter(s, "erreur : valeur refusee : materiau 4, MULT6 0 (de 0.001 a 1000)"), 1) << s;
  const MAT_MATERIAU_STR r = stocke(4);
  EXPECT_EQ(r.COEF_MODULE_YOUNG, 1);
  EXPECT_EQ(r.COEF_FLUAGE_CINETIQUE, 1);
  EXPECT_EQ(r.COEF_FLUAGE_PROPRE, 0.9);
  EXPECT_EQ(r.POISSON, 0.25);
  EXPECT_EQ(ligne_ei28(4), "Ei28 :   32837. MPa");
}

// A command that ends on an error stores nothing: no phantom material for a
// new number, the stored one unchanged for a redefinition.
TEST_F(DefMateriau, ACommandEndedOnAnErrorStoresNothing) {
  struct Cas {
    const char* commande;
    const char* message;
  };
  const Cas cas[] = {
      {"MATERIAU 5\nYOUNG B3 MPA FCK 35 QEAU 50 QCIMENT 400 TCURE 7\n",
       "erreur : quantite d'eau > 612 kg/m3 ou quantite d'eau < 56 kg/m3 pour le materiau:         5"},
      {"MATERIAU 5\nYOUNG B3 MPA FCK 35 QEAU 180 QCIMENT 400\n",
       "erreur    : coefficients de cure ou de forme invalide pour le materiau :         5"},
      {"MATERIAU 5\nFLUAGE B3 QEAU 180 QCIMENT 100 TCURE 7\n",
       "erreur    : quantite de ciment non valide pour le materiau :         5"},
      {"MATERIAU 5\nFLUAGE B3 QEAU 180 QCIMENT 400 QAGREGATS 200 TCURE 7\n",
       "erreur    : rapport agregats/ciment invalide pour le materiau :         5"},
      {"MATERIAU 5\nFLUAGE B3 QEAU 100 QCIMENT 400 QAGREGATS 2000 TCURE 7\n",
       "erreur    : rapport eau/ciment invalide pour le materiau:         5"},
      {"MATERIAU 5\nETUVAGE TEMPERATURES 20, 60, 60, 40, 20 TEMPS 0, 1, 2, 3\nPOISSON 0.2\n",
       "erreur : materiau :         5 listes des temps et des temperatures de longueurs differentes"},
      {"MATERIAU 5 POISSON\n", "erreur : definition du materiau :         0 erreur de syntaxe"},
      {"MATERIAU -5\nPOISSON 0.3\n", "erreur : materiau :        -5 numero de materiau non autorise"},
      {"MATERIAU 5 POISSON\nPOISSON 0.3\nPOIDSVOL 25\n", "erreur : definition du materiau :         0 erreur de syntaxe"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.commande);
    const std::string s = executer(c.commande);
    EXPECT_EQ(compter(s, c.message), 1) << s;
    bool existe = true;
    stocke(5, existe);
    EXPECT_FALSE(existe);
  }
  // A redefinition ended on an error leaves the stored material as it was.
  ASSERT_EQ(executer("MATERIAU 6\nYOUNG B3 MPA FCK 35 QEAU 180 QCIMENT 400 TCURE 7 POISSON 0.2\n"), "");
  executer("MATERIAU 6\nPOISSON 0.3 QEAU 700\n");
  EXPECT_EQ(stocke(6).POISSON, 0.2);
  EXPECT_EQ(stocke(6).B3_EAU, 180);
}

TEST_F(DefMateriau, SyntaxErrorsSkipTheirLineAndDecodingGoesOn) {
  const std::string s = executer("MATERIAU 1\nPOIDSVOL 25 POIDSVOL 26\nPOISSON 0.2\nYOUNG BPEL\nTEMPERATURE 1E-5\n");
  EXPECT_EQ(compter(s, "erreur : definition du materiau :         1 erreur de syntaxe"), 2) << s;
  const MAT_MATERIAU_STR r = stocke(1);
  EXPECT_EQ(r.POIDS_VOLUMIQUE, 25);  // the second value was not taken
  EXPECT_EQ(r.POISSON, 0.2);
  EXPECT_EQ(r.DILATATION, 1e-5);
  EXPECT_EQ(r.LOI_YOUNG, 1);  // BPEL without fc28: its line was refused after the law item
}

}  // namespace
