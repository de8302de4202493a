// The moving-load commands driven through their table as the principal
// decoder drives them: TABLIER, CONVOI, REPARTIE / REPARTIE2, EUROCODE and
// SURCH; each record read back from the base against what the command was
// given, with the messages the commands print.
#include <gtest/gtest.h>

#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "ESSAI_SURCH.hpp"
#include "Surch/SURCH_INSTALLER_MOD.hpp"

namespace {

using namespace essai_surch;

class Commandes : public Surch {};

// ---- TABLIER ---------------------------------------------------------------------------------

TEST_F(Commandes, DeckOfTheFirstLineOnly) {
  structure();
  EXPECT_EQ(executer("TABLIER\n"), "");
  const auto t = tablier();
  EXPECT_EQ(t.CLASSE_PONT, 1);
  EXPECT_EQ(t.OPTION_CLASSE, 2);
  EXPECT_EQ(t.PARAM_CALCUL, 0.5);
  EXPECT_EQ(t.LONGDIFF, 0.0);
  EXPECT_EQ(t.NB_ZONES, 0);
  EXPECT_TRUE(t.NUMS_BARRES_TAB.empty());
  EXPECT_EQ(t.NB_REPS_TRANS, 0);
}

// On a grid: zone 1 of 3.5 m with one lane given, zone 2 of 3.5 m whose
// French count is derived (1 lane); the axes from +3.5 m downwards.
TEST_F(Commandes, DeckZonesLanesAndAxes) {
  structure("GRILLE");
  EXPECT_EQ(executer("TABLIER\nBARRE 1, 2\nZONES\n1 LARG 3.5 VOIES 1\n2 LARG 3.5\n"), "");
  const auto t = tablier();
  EXPECT_EQ(t.NUMS_BARRES_TAB, (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(t.NB_ZONES, 2);
  EXPECT_EQ(t.TAB_ZONES[0].NB_VOIE_RF, 1);
  EXPECT_EQ(t.TAB_ZONES[1].NB_VOIE_RF, 1);
  EXPECT_EQ(t.TAB_ZONES[0].NB_VOIE_EC, 1);
  EXPECT_EQ(t.TAB_ZONES[1].NB_VOIE_EC, 0);
  EXPECT_DOUBLE_EQ(t.TAB_ZONES[0].Y_AXE, 1.75);
  EXPECT_DOUBLE_EQ(t.TAB_ZONES[1].Y_AXE, -1.75);
  // Zones without a number take the next one: zones 1 and 2 again, updated.
  const std::string m = executer("TABLIER\nZONES\nLARG 3\nZONES\nLARG 4\n");
  EXPECT_EQ(compter(m, "attention : redefinition de la zone transversale :         2"), 1) << m;
  const auto u = tablier();
  ASSERT_EQ(u.NB_ZONES, 2);
  EXPECT_EQ(u.TAB_ZONES[0].LARGEUR, 3.0);
  EXPECT_EQ(u.TAB_ZONES[1].LARGEUR, 4.0);
  EXPECT_EQ(u.TAB_ZONES[1].NB_VOIE_EC, 0);
}

// VOIES 0 is the count left to the width, as no VOIES: without a word, the
// French count derived at the end (7 m: two lanes), the Eurocode's left to
// the run (0); a count given is kept.
TEST_F(Commandes, DeckZeroLanesAreDerivedFromTheWidth) {
  structure();
  EXPECT_EQ(executer("TABLIER\nBARRE 1, 2\nZONES\n1 LARG 7.0 VOIES 0\n2 LARG 7.0\n3 LARG 7.0 VOIES 1\n"), "");
  const auto t = tablier();
  ASSERT_EQ(t.NB_ZONES, 3);
  for (int z : {0, 1}) {
    EXPECT_EQ(t.TAB_ZONES[std::size_t(z)].NB_VOIE_RF, 2) << z;
    EXPECT_EQ(t.TAB_ZONES[std::size_t(z)].NB_VOIE_EC, 0) << z;
  }
  EXPECT_EQ(t.TAB_ZONES[2].NB_VOIE_RF, 1);
  EXPECT_EQ(t.TAB_ZONES[2].NB_VOIE_EC, 1);
}

// A stored deck: its zones given again are updated in place, the others
// appended; the classes come back to the presets of a class clause.
TEST_F(Commandes, DeckRedefinition) {
  structure();
  ASSERT_EQ(executer("TABLIER CLASSE CLASSEOPT 1\nZONES\n1 LARG 3\n2 LARG 3.5\n"), "");
  ASSERT_EQ(tablier().OPTION_CLASSE, 1);
  const std::string m = executer("TABLIER CLASSE 3\nZONES\n3 LARG 3.0\n2 LARG 4.0\n4 LARG 2.5\n");
  EXPECT_EQ(compter(m, "attention : redefinition du tablier : les zones non redefinies sont conservees"), 1) << m;
  EXPECT_EQ(compter(m, "attention : redefinition de la zone transversale :         2"), 1) << m;
  const auto t = tablier();
  EXPECT_EQ(t.CLASSE_PONT, 3);
  EXPECT_EQ(t.OPTION_CLASSE, 2);
  ASSERT_EQ(t.NB_ZONES, 4);
  const std::int32_t nums[] = {1, 2, 3, 4};
  const double largeurs[] = {3.0, 4.0, 3.0, 2.5};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.TAB_ZONES[std::size_t(i)].NUM_ZONE, nums[i]);
    EXPECT_EQ(t.TAB_ZONES[std::size_t(i)].LARGEUR, largeurs[i]);
  }
  EXPECT_EQ(t.TAB_ZONES[1].NB_VOIE_RF, 1);
  EXPECT_EQ(t.TAB_ZONES[1].NB_VOIE_EC, 0);
  // Zeros are ignored, but not the diffusion length, which the bridge gets.
  EXPECT_EQ(compter(executer("TABLIER CLASSE 0 PARAMETRE 0 DIFFUSION 0\n"), "erreur"), 0);
  EXPECT_EQ(tablier().CLASSE_PONT, 3);
  EXPECT_EQ(tablier().PARAM_CALCUL, 0.5);
  EXPECT_TRUE(SURCH_DORMEL_QORTAB_MOD::QORTAB_LONGDIFFDEFINIE());
}

// Two distributions, each with its coefficients; the bridge keeps one
// coefficient for the one that does not vary across the deck.
TEST_F(Commandes, DeckDistributionsAndTheBridge) {
  structure();
  namespace T = SURCH_DORMEL_QORTAB_MOD;
  // The engine's deck 1, with a surface, is emptied by the deck command.
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 9.0);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
  TRQ_TAB::TRQ_T_TABLIER* moteur = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, moteur);
  ASSERT_NE(moteur, nullptr);
  ASSERT_EQ(moteur->SURFACES.SURFACES.size(), 1u);
  ASSERT_EQ(executer("TABLIER BARRE 1, 2 DIFFUSION 1.5\nDISTRIBUTION\nBARRESDIST 1, 2 COEFFICIENTS 0.5, 0.5\n"
                     "BARRESDIST 2 COEFFICIENTS 1.0, 0.8\nCLASSE 2\n"),
            "");
  EXPECT_TRUE(moteur->SURFACES.SURFACES.empty());
  EXPECT_EQ(moteur->Y_MAX, 9.0);
  TRQ_TAB::TAB_INITIALISER();
  auto t = tablier();
  ASSERT_EQ(t.NB_REPS_TRANS, 2);
  EXPECT_EQ(t.REPS_TRANS[0].NUMS_BARRES_REP_TRANS, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(t.REPS_TRANS[0].COEFFS_REP_TRANS, (std::vector<double>{0.5, 0.5}));
  EXPECT_EQ(t.REPS_TRANS[1].COEFFS_REP_TRANS, (std::vector<double>{1.0, 0.8}));
  EXPECT_EQ(t.LONGDIFF, 1.5);
  EXPECT_EQ(t.CLASSE_PONT, 2);
  EXPECT_EQ(T::QORTAB.TAB_INT_BARRE_TABLIER, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(T::QORTAB_LIRENBREPTRANS(), 2);
  EXPECT_EQ(T::QORTAB_LIRENBCOEFTRANS(1), 1);
  EXPECT_EQ(T::QORTAB_LIRENBCOEFTRANS(2), 2);
  EXPECT_EQ(T::QORTAB_LIRELONGDIFF(), 1.5);
  // A later deck command keeps the stored distributions and adds its own;
  // the bridge holds only its own.
  EXPECT_EQ(compter(executer("TABLIER\nDISTRIBUTION\nBARRESDIST 1 COEFFICIENTS 2.0\n"), "erreur"), 0);
  t = tablier();
  EXPECT_EQ(t.NB_REPS_TRANS, 3);
  EXPECT_EQ(t.REPS_TRANS[2].COEFFS_REP_TRANS, (std::vector<double>{2.0}));
  EXPECT_EQ(T::QORTAB_LIRENBREPTRANS(), 1);
  EXPECT_FALSE(T::QORTAB_LONGDIFFDEFINIE());
}

TEST_F(Commandes, DeckRefusals) {
  structure();
  ASSERT_EQ(executer("TABLIER BARRE 1\nZONES\n1 LARG 3.0\n"), "");
  // A distribution's bar that is no deck bar: nothing is stored.
  std::string m = executer("TABLIER\nDISTRIBUTION\nBARRESDIST 2 COEFFICIENTS 1\n");
  EXPECT_EQ(compter(m, "erreur : barre (avec repart. transversale) non definie dans le tablier :         2"), 1) << m;
  EXPECT_EQ(tablier().NB_REPS_TRANS, 0);
  // A syntax error skips its line; the command goes on.
  m = executer("TABLIER\nDISTRIBUTION\nBARRESDIST\nPARAMETRE 0.25\n");
  EXPECT_EQ(compter(m, "erreur : erreur de syntaxe definition du tablier"), 1) << m;
  EXPECT_EQ(tablier().PARAM_CALCUL, 0.25);
  // More bars than the structure has: an error, the deck stored all the same.
  m = executer("TABLIER BARRE 1, 2, 3\n");
  EXPECT_EQ(compter(m, "erreur : barre du tablier"), 1) << m;
  EXPECT_EQ(tablier().NUMS_BARRES_TAB.size(), 3u);
  // Bars that follow each other along the deck are a deck whichever way
  // they run: bar 2 then bar 1 (3-2, 2-1) is stored.
  m = executer("TABLIER BARRE 2, 1\n");
  EXPECT_EQ(compter(m, "tablier non enregistre"), 0) << m;
  EXPECT_EQ(tablier().NUMS_BARRES_TAB, (std::vector<std::int32_t>{2, 1}));
  // Zone 1 given again without its width: the zones have no width, nothing
  // is stored, and said.
  m = executer("TABLIER\nZONES\n1\n");
  EXPECT_EQ(compter(m, "erreur : largeur totale des zones du tablier nulle : tablier non enregistre"), 1) << m;
  EXPECT_EQ(tablier().TAB_ZONES[0].LARGEUR, 3.0);
}

// ---- CONVOI -----------------------------------------------------------------------------------

TEST_F(Commandes, ConvoyOfTheFirstLineOnly) {
  std::int32_t n = 0;
  for (const auto& [type, glo] :
       {std::pair{std::string("PLAN"), std::vector<double>{0, -1, 0}},
        std::pair{std::string("ESPACE"), std::vector<double>{0, 0, -1, 0, 0, 0}}}) {
    SCOPED_TRACE(type);
    structure(type);
    EXPECT_EQ(executer(n == 0 ? "CONVOI\n" : "CONVOI 2\n"), "");
    const auto c = convoi(++n);
    EXPECT_TRUE(c.TITRE.empty());
    EXPECT_EQ(c.NB_CAMIONS_FILE, 1);
    EXPECT_EQ(c.NB_VOIES_CHARGEES_MAX, -1);
    EXPECT_EQ(c.NDL, std::int32_t(glo.size()));
    std::vector<double> lu(glo.size());
    bool est = false;
    int ier = -1;
    SURCH_CONV_MOD::SURCH_CONV_LIRE_TABCOEF_DIR_GLO(c, est, lu, ier);
    EXPECT_TRUE(est);
    EXPECT_EQ(lu, glo);
    EXPECT_FALSE(c.EST_DIR_LOC);
  }
}

// Axles numbered in a new convoy; a group ends at the end of its line, at an
// axle number or at a clause; length and width derived from the loaded axles:
// the farthest contact edge along (4.5 + 0.2/2), twice the farthest across
// (1 + 0.6/2); an unloaded axle counts for neither.
TEST_F(Commandes, ConvoyAxlesAndDerivedSize) {
  structure();
  std::string m = executer("CONVOI 2 'C2'\nESSIEUX\nABSCISSE 0 POIDS 6 CONTACT 0.2 0.6 DECALAGES -1, 1\n"
                           "ABSCISSE 4.5 POIDS 12 CONTACT 0.2 0.6 DECALAGES -1, 1\n"
                           "ABSCISSE 9 POIDS 0 CONTACT 3 3 DECALAGES -5, 5\nCHARGEABLES 2\n");
  EXPECT_EQ(m, "");
  auto c = convoi(2);
  EXPECT_EQ(texte(c.TITRE), "C2");
  ASSERT_EQ(c.NB_ESSIEU, 3);
  EXPECT_EQ(c.TAB_ESSIEUX[1].NUM_ESSIEU, 2);
  EXPECT_EQ(c.TAB_ESSIEUX[1].ABSCISSE, 4.5);
  EXPECT_DOUBLE_EQ(c.LONG_ENCOMBREMENT, 4.6);
  EXPECT_DOUBLE_EQ(c.LARG_ENCOMBREMENT, 2.6);
  EXPECT_FALSE(c.LARGEUR_DEFINIE);
  EXPECT_EQ(c.NB_VOIES_CHARGEES_MAX, 2);
  // The same items on one line make one axle.
  EXPECT_EQ(executer("CONVOI 3\nESSIEUX ABSCISSE 0 POIDS 6 ABSCISSE 4.5 POIDS 12 DECALAGES 0 CONTACT 0.2 0.5\n"), "");
  c = convoi(3);
  ASSERT_EQ(c.NB_ESSIEU, 1);
  EXPECT_EQ(c.TAB_ESSIEUX[0].ABSCISSE, 4.5);
  EXPECT_EQ(c.TAB_ESSIEUX[0].POIDS, 12.0);
  // Without offsets: one wheel on the axis, and message 5002.
  m = executer("CONVOI 4\nESSIEUX\n1 CONTACT 0.2 0.3 POIDS 10\nCHARGEABLES TOUT\n");
  EXPECT_EQ(compter(m, "attention Convoi Roues: YL ou IMPACT long,trans non defini: init. a 0"), 1) << m;
  c = convoi(4);
  EXPECT_EQ(c.TAB_ESSIEUX[0].TAB_YL_ROUE, (std::vector<double>{0.0}));
  EXPECT_EQ(c.NB_VOIES_CHARGEES_MAX, -1);
  // A width given that a wheel leaves: an error, the convoy not written.
  m = executer("CONVOI 5\nLARG 2.0\nESSIEUX\n1 POIDS 10 CONTACT 0.2 0.2 DECALAGES -1.1, 1.1\n");
  EXPECT_EQ(compter(m, "erreur : position transv. YL essieu en dehors de la largeur du camion          5"), 1) << m;
  convoi(5, false);
  EXPECT_EQ(executer("CONVOI 5\nLARG 2.4\nESSIEUX\n1 POIDS 10 CONTACT 0.2 0.2 DECALAGES -1.1, 1.1\n"), "");
  EXPECT_TRUE(convoi(5).LARGEUR_DEFINIE);
}

// A redefinition starts from the stored convoy: an axle given again without
// its offsets stays as it was; with them, it takes the values given and keeps
// the others; an axle without number follows the stored ones.
TEST_F(Commandes, ConvoyRedefinition) {
  structure();
  ASSERT_EQ(executer("CONVOI 1 'Ancien'\nFILE 2\nCOEF TRANSVERSAL\n1.2, 1.1\nESSIEUX\n"
                     "1 ABSCISSE 0 POIDS 6 CONTACT 0.2 0.3 DECALAGES -1, 1\n"
                     "2 ABSCISSE 4.5 POIDS 12 CONTACT 0.2 0.6 DECALAGES -1, 1\n"),
            "");
  std::string m = executer("CONVOI 1\nESSIEUX\n2 POIDS 13\n");
  EXPECT_EQ(compter(m, "attention : redefinition du convoi :         1"), 1) << m;
  EXPECT_EQ(compter(m, "attention : redefinition de l'essieu :         2"), 1) << m;
  auto c = convoi(1);
  EXPECT_EQ(texte(c.TITRE), "Ancien");
  EXPECT_EQ(c.NB_CAMIONS_FILE, 2);
  EXPECT_EQ(c.COEFFS_TRANS_RF, (std::vector<double>{1.2, 1.1}));
  EXPECT_EQ(c.TAB_ESSIEUX[1].POIDS, 12.0);
  executer("CONVOI 1\nESSIEUX\n2 POIDS 13 DECALAGES -0.9, 0.9\nPOIDS 7\n");
  c = convoi(1);
  ASSERT_EQ(c.NB_ESSIEU, 3);
  EXPECT_EQ(c.TAB_ESSIEUX[1].POIDS, 13.0);
  EXPECT_EQ(c.TAB_ESSIEUX[1].ABSCISSE, 4.5);
  EXPECT_EQ(c.TAB_ESSIEUX[1].IMPACT_T, 0.6);
  EXPECT_EQ(c.TAB_ESSIEUX[1].TAB_YL_ROUE, (std::vector<double>{-0.9, 0.9}));
  EXPECT_EQ(c.TAB_ESSIEUX[2].NUM_ESSIEU, 3);
  // A number below 1: refused, its lines still read, nothing written.
  m = executer("CONVOI 0\nFILE 3\n");
  EXPECT_EQ(compter(m, "erreur : erreur numero de convoi non autorise :         0"), 1) << m;
  EXPECT_EQ(statuts, (std::vector<int>{0}));
}

// Direction clauses: a component the grid lacks is ignored and said; the same
// component twice is a syntax error; a later global clause starts again from
// zeros, the local values stay.
TEST_F(Commandes, ConvoyDirections) {
  structure("GRILLE");
  std::string m = executer("CONVOI 1\nAXES FX 2.0\n");
  EXPECT_EQ(compter(m, "attention : composante : Fx ignoree"), 1) << m;
  auto c = convoi(1);
  EXPECT_EQ(c.COEFFS_DIRS_GLO, (std::array<double, 6>{0, -1, 0, 0, 0, 0}));
  m = executer("CONVOI 2\nAXES FZ 1 FZ 2\n");
  EXPECT_EQ(compter(m, "erreur : erreur de syntaxe definition d'un convoi"), 1) << m;
  structure("PLAN");
  ASSERT_EQ(executer("CONVOI 3\nAXES GLOBAL FX 1\nLOCAL FY 2\nGLOBAL MZ 3\n"), "");
  c = convoi(3);
  EXPECT_TRUE(c.EST_DIR_GLO);
  EXPECT_TRUE(c.EST_DIR_LOC);
  EXPECT_EQ(c.COEFFS_DIRS_GLO, (std::array<double, 6>{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(c.COEFFS_DIRS_LOC, (std::array<double, 6>{0, 2, 0, 0, 0, 0}));
  // Redefined in a space frame, the plane frame's tables are dropped, and said.
  structure("ESPACE");
  const std::string r = executer("CONVOI 3\nFILE 2\n");
  EXPECT_EQ(compter(r, "attention : coefficients de direction du convoi :         3 donnes pour un autre type de "
                       "structure, ignores"), 1) << r;
  c = convoi(3);
  EXPECT_EQ(c.NDL, 6);
  EXPECT_FALSE(c.EST_DIR_LOC);
  EXPECT_EQ(c.COEFFS_DIRS_GLO, (std::array<double, 6>{0, 0, -1, 0, 0, 0}));
}

// ---- REPARTIE, REPARTIE2 ----------------------------------------------------------------------

TEST_F(Commandes, DistributedLoadCouplesAndDirections) {
  structure();
  // Lengths that do not increase are refused; both command words alike.
  for (const std::string mot : {"REPARTIE", "REPARTIE2"}) {
    SCOPED_TRACE(mot);
    const std::string m = executer(mot + " 2 'Al'\nCOUPLES\n0 500\n10 300\n10 250\n20 200\n");
    EXPECT_EQ(compter(m, "erreur : longueurs decroissantes"), 1) << m;
    const auto a = repartie(2);
    ASSERT_EQ(a.NB_COUPLE_XD, 3);
    EXPECT_EQ(a.TAB_COUPLE_XD[1].X, 10.0);
    EXPECT_EQ(a.TAB_COUPLE_XD[1].D, 300.0);
    EXPECT_EQ(a.TAB_COUPLE_XD[2].X, 20.0);
    EXPECT_EQ(a.NDL, 3);
    EXPECT_EQ(a.TAB_COEFF_DIR_GLO, (std::array<double, 6>{0, -1, 0, 0, 0, 0}));
  }
  // No number, no title: load 1. Couples by name, a value left out keeps the
  // previous line's.
  ASSERT_EQ(executer("REPARTIE2\nCOUPLES X 0 Y 9\nX 30\nY 4.5 X 60\n"), "");
  const auto a = repartie(1);
  ASSERT_EQ(a.NB_COUPLE_XD, 3);
  EXPECT_EQ(a.TAB_COUPLE_XD[1].D, 9.0);
  EXPECT_EQ(a.TAB_COUPLE_XD[2].D, 4.5);
  // A redefinition with V0 alone keeps the rest.
  const std::string m = executer("REPARTIE2 2\nLARG VOIES 3.0\n");
  EXPECT_EQ(compter(m, "attention : redefinition du chargement de type A(l) :         2"), 1) << m;
  const auto b = repartie(2);
  EXPECT_EQ(b.V0, 3.0);
  EXPECT_EQ(texte(b.TITRE), "Al");
  EXPECT_EQ(b.NB_COUPLE_XD, 3);
  // A space frame's default direction; a grid lacks Fx.
  structure("ESPACE");
  executer("REPARTIE2 4\nCOUPLES\n0 1\n");
  EXPECT_EQ(repartie(4).TAB_COEFF_DIR_GLO, (std::array<double, 6>{0, 0, -1, 0, 0, 0}));
  structure("GRILLE");
  EXPECT_EQ(compter(executer("REPARTIE2 5\nAXES FX 2.0\n"), "attention : composante : Fx ignoree"), 1);
}

// ---- EUROCODE ---------------------------------------------------------------------------------

// The traffic engine starts each test at its standard parameters.
class Eurocode : public Surch {
 protected:
  void SetUp() override {
    Surch::SetUp();
    TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
  }
  void TearDown() override {
    TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
    Surch::TearDown();
  }
  // What the engine computes load model 1 with, lane `voie` of class `classe`:
  // {alpha_Q, Q, alpha_q, q}.
  static std::array<double, 4> lm1(int voie, int classe) {
    std::array<double, 4> v{};
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(voie, classe, v[0], v[1], v[2], v[3]);
    return v;
  }
  static double beta(int classe) {
    double b = 0, q = 0;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM2(6020, classe, b, q);
    return b;
  }
  static std::array<double, 2> psi2() {
    std::array<double, 2> v{};
    TRQ_STD_STANDARD::TRQ_STD_LIRE_COEF_COMBI_EC1(2, v[0], v[1]);
    return v;
  }
};

TEST_F(Eurocode, CoefficientsStoredAndPushed) {
  using SURCH_EU_MOD::SURCH_EU_COEFFICIENTS;
  ASSERT_EQ(executer("EUROCODE\nCLASSE 2 COEFFS TANDEMS 0.9, 0.8 DENSITES 0.7, 1.0 LM2 0.85\n"
                     "POIDS TANDEMS 300, 200, 100 DENSITES 9, 2.5\nTYPECOMB OPTION2 TANDEMS 0.75 DENSITES 0.4\n"),
            "");
  SURCH_EU_MOD::SURCH_EU_MAZ();
  bool existe = false;
  int ier = -1;
  SURCH_EU_MOD::SURCH_EU_LIRE_EN_BD(existe, ier);
  ASSERT_TRUE(existe);
  const auto& c = SURCH_EU_COEFFICIENTS;
  EXPECT_EQ(c.TAB_ALPHA_TS[2], 0.9);
  EXPECT_EQ(c.TAB_ALPHA_TS[3], 0.8);
  EXPECT_EQ(c.TAB_ALPHA_UDL[2], 0.7);
  EXPECT_EQ(c.TAB_ALPHA_UDL[3], 1.0);
  EXPECT_EQ(c.TAB_BETA_LM2[1], 0.85);
  EXPECT_EQ(c.TAB_POIDS_TS, (std::array<double, 4>{300, 200, 100, 0}));
  EXPECT_EQ(c.TAB_POIDS_UDL, (std::array<double, 4>{9, 2.5, 2.5, 2.5}));
  EXPECT_EQ(c.PSI_TS, 0.75);
  EXPECT_EQ(c.PSI_UDL, 0.4);
  // The engine computes with them: class 2, lane 1 and lanes 2, 3, 4.
  EXPECT_EQ(lm1(1, 2), (std::array<double, 4>{0.9, 300, 0.7, 9}));
  EXPECT_EQ(lm1(2, 2), (std::array<double, 4>{0.8, 200, 1.0, 2.5}));
  EXPECT_EQ(lm1(3, 2), (std::array<double, 4>{0.8, 100, 1.0, 2.5}));
  EXPECT_EQ(lm1(4, 2), (std::array<double, 4>{0.8, 0, 1.0, 2.5}));
  EXPECT_EQ(lm1(1, 3), (std::array<double, 4>{0.8, 300, 0.5, 9}));
  EXPECT_EQ(beta(2), 0.85);
  EXPECT_EQ(beta(1), 0.8);
  EXPECT_EQ(psi2(), (std::array<double, 2>{0.75, 0.4}));
  // The classes not named keep their values: the standard ones here, since
  // nothing was stored before.
  EXPECT_EQ(c.TAB_ALPHA_TS[0], 1.0);
  EXPECT_EQ(c.TAB_ALPHA_TS[5], 0.5);
}

// An adjustment factor below 0 has no meaning (0 takes the load away): it
// is refused alone, by name (message 1145), and keeps its value; the rest
// of the line is kept. Class 1's standard factors are 1.0 (tandems, both
// ranks), 1.0 and 1.2 (densities), beta 0.8.
TEST_F(Eurocode, NegativeFactorsAreRefusedAlone) {
  using SURCH_EU_MOD::SURCH_EU_COEFFICIENTS;
  const std::string m = executer("EUROCODE\nCLASSE 1 COEFFS TANDEMS -1., -1. DENSITES 0.5 LM2 -0.2\n"
                                 "CLASSE 2 COEFFS TANDEMS 0.7, -0.3 DENSITES -1.\n");
  EXPECT_EQ(compter(m, "erreur : valeur refusee : eurocode classe 1, TANDEMS -1 (de 0 a 1e+15)"), 2) << m;
  EXPECT_EQ(compter(m, "erreur : valeur refusee : eurocode classe 1, LM2 -0.2 (de 0 a 1e+15)"), 1) << m;
  EXPECT_EQ(compter(m, "erreur : valeur refusee : eurocode classe 2, TANDEMS -0.3 (de 0 a 1e+15)"), 1) << m;
  EXPECT_EQ(compter(m, "erreur : valeur refusee : eurocode classe 2, DENSITES -1 (de 0 a 1e+15)"), 1) << m;
  EXPECT_EQ(compter(m, "erreur :"), 5) << m;
  const auto& c = SURCH_EU_COEFFICIENTS;
  EXPECT_EQ(c.TAB_ALPHA_TS[0], 1.0);
  EXPECT_EQ(c.TAB_ALPHA_TS[1], 1.0);
  EXPECT_EQ(c.TAB_ALPHA_UDL[0], 0.5);
  EXPECT_EQ(c.TAB_ALPHA_UDL[1], 0.5);
  EXPECT_EQ(c.TAB_BETA_LM2[0], 0.8);
  EXPECT_EQ(c.TAB_ALPHA_TS[2], 0.7);
  EXPECT_EQ(c.TAB_ALPHA_TS[3], 0.8);
  EXPECT_EQ(c.TAB_ALPHA_UDL[2], 0.7);
  EXPECT_EQ(c.TAB_ALPHA_UDL[3], 1.0);
  // Stored and in the engine as kept.
  bool existe = false;
  int ier = -1;
  SURCH_EU_MOD::SURCH_EU_LIRE_EN_BD(existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lm1(1, 1), (std::array<double, 4>{1.0, 300, 0.5, 9}));
  EXPECT_EQ(lm1(2, 2), (std::array<double, 4>{0.8, 200, 1.0, 2.5}));
  EXPECT_EQ(beta(1), 0.8);
  // 0 is a factor: the tandems taken away.
  EXPECT_EQ(executer("EUROCODE\nCLASSE 1 COEFFS TANDEMS 0.\n"), "");
  EXPECT_EQ(lm1(1, 1)[0], 0.0);
}

TEST_F(Eurocode, RefusedListsAndClasses) {
  for (const char* lignes : {"CLASSE 1 COEFFS TANDEMS 1, 1, 1\n", "POIDS TANDEMS 300, 200, 100, 50\n", "CLASSE 4\n",
                             "CLASSE COEFFS\n", "TYPECOMB TANDEMS 0.75\n"}) {
    SCOPED_TRACE(lignes);
    const std::string m = executer(std::string("EUROCODE\n") + lignes);
    EXPECT_EQ(compter(m, "erreur :"), 1) << m;
    bool existe = true;
    int ier = -1;
    SURCH_EU_MOD::SURCH_EU_LIRE_EN_BD(existe, ier);
    EXPECT_FALSE(existe);
  }
  // Nothing refused reached the engine.
  EXPECT_EQ(lm1(1, 1), (std::array<double, 4>{1.0, 300, 1.0, 9}));
  // Five densities: the fifth ignored.
  const std::string m = executer("EUROCODE POIDS DENSITES 8, 2, 2, 2, 2\n");
  EXPECT_EQ(m, "");
  EXPECT_EQ(SURCH_EU_MOD::SURCH_EU_COEFFICIENTS.TAB_POIDS_UDL, (std::array<double, 4>{8, 2, 2, 2}));
  EXPECT_EQ(lm1(4, 1)[3], 2.0);
}

// ---- SURCH ------------------------------------------------------------------------------------

TEST_F(Commandes, CaseOfTheHeadingOnly) {
  structure();
  const std::string m = executer("SURCH 5 'Titre'\nTABLIER\n");
  EXPECT_EQ(compter(m, "       - Numero  5\n"), 1) << m;
  EXPECT_EQ(compter(m, "erreur"), 0) << m;
  EXPECT_EQ(statuts.size(), 2u);  // the deck command was read as one
  auto s = surcharge(5);
  EXPECT_EQ(texte(s.TITRE), "Titre");
  EXPECT_EQ(s.CODE_SURCHARGE, 0);
  EXPECT_EQ(s.SENS_DEPLACEMENT, 4);
  EXPECT_EQ(s.SEUIL_ZONES, 0.01);
  EXPECT_EQ(s.PONDERATION, 1.0);
  EXPECT_EQ(s.TYPE_PROBLEME, 210);
  executer("SURCH 'Seul'\n");
  EXPECT_EQ(texte(surcharge(1).TITRE), "Seul");
}

TEST_F(Commandes, CaseEffectsAndTheirCodes) {
  structure();
  struct Cas {
    const char* effet;
    std::int32_t deplacement, reaction, barre;
  };
  const Cas cas[] = {
      {"EFFORT MZ", 0, 0, 3},     {"DEPLA DY", 2, 0, 12},     {"CONTR VY", 0, 0, 7},
      {"CONTR WY", 0, 0, 8},      {"PRESS PX", 0, 0, 17},     {"CONTRG 3", 0, 0, 23},
      {"REACTIONS FY", 0, 2, 0},  {"DEPLA", 0, 0, 0},         {"EFFORT MZ DEPLA DX", 1, 0, 11},
  };
  std::int32_t n = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.effet);
    EXPECT_EQ(compter(executer("SURCH " + std::to_string(n) + "\n" + k.effet + "\n"), "ignoree"), 0);
    const auto s = surcharge(n++);
    EXPECT_EQ(s.COMPOSANTE_DEPLACEMENT, k.deplacement);
    EXPECT_EQ(s.COMPOSANTE_REACTION, k.reaction);
    EXPECT_EQ(s.CODE_EFFET_BARRE, k.barre);
  }
  // A component the plane frame lacks: its flag's message, the slot 0.
  const std::string m = executer("SURCH 20\nDEPLA DZ\n");
  EXPECT_EQ(compter(m, "attention : composante : Dz ignoree"), 1) << m;
  EXPECT_EQ(surcharge(20).COMPOSANTE_DEPLACEMENT, 0);
}

TEST_F(Commandes, CaseLoadCodes) {
  structure();
  struct Cas {
    const char* charge;
    std::int32_t code, sens, numero;
  };
  const Cas cas[] = {
      {"CAMION", 1, 3, 1},
      {"CAMION FREINAGE", 3, 3, 1},
      {"VEH4 DIRECTION 1 PASCALCUL 0.25", 4, 1, 1},
      {"CONVOI 7 DIRECTION 2", 33, 2, 7},
      {"REPARTIE", 35, 4, 1},
      {"REPARTIE PLANCHER", 37, 4, 1},
      {"REPARTIE FREINAGE PLANCHER", 39, 4, 1},
      {"REPARTIE FREINAGE", 38, 4, 1},
      {"REPARTIE PIETONS", 40, 4, 1},
      {"REPARTIE 3", 55, 4, 3},
      {"REPARTIE2", 36, 4, 1},
      {"TROTTOIR", 34, 4, 1},
      {"LM4 VARIABLE", 50, 4, 1},
      {"LM4 CONSTANTE RELAXATION 0.05", 49, 4, 1},
      {"LMF3B", 44, 4, 1},
  };
  std::int32_t n = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.charge);
    executer("SURCH " + std::to_string(n) + "\nEFFORT MZ\n" + k.charge + "\n");
    const auto s = surcharge(n++);
    EXPECT_EQ(s.CODE_SURCHARGE, k.code);
    EXPECT_EQ(s.SENS_DEPLACEMENT, k.sens);
    EXPECT_EQ(s.NUM_CHARGE_UTILISATEUR, k.numero);
  }
  EXPECT_EQ(surcharge(3).PAS_DEPLACEMENT, 0.25);
  EXPECT_EQ(surcharge(14).SEUIL_ZONES, 0.05);
  // LM4 without its variant: a syntax error, read again on the next line.
  const std::string m = executer("SURCH 30\nLM4\nLM4 VARIABLE\n");
  EXPECT_EQ(compter(m, "erreur : erreur de syntaxe definition des surcharges"), 1) << m;
  EXPECT_EQ(surcharge(30).CODE_SURCHARGE, 50);
}

// Zones: a second line replaces the first. Redefinition: the stored case is
// the starting point, a new title replaces the old one; a case of another
// problem type is not redefined.
TEST_F(Commandes, CaseZonesAndRedefinition) {
  structure();
  EXPECT_EQ(compter(executer("SURCH 4 'Ancien'\nEFFORT MZ\nZONE 1, 2, 3\nZONE 2\nVALEUR 1.35\nCAMION\n"), "erreur"), 0);
  auto s = surcharge(4);
  EXPECT_EQ(s.TAB_ZONE, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(s.PONDERATION, 1.35);
  std::string m = executer("SURCH 4\nVALEUR\n1.5\n");
  EXPECT_EQ(compter(m, "attention : redefinition de la surcharge :         4"), 1) << m;
  s = surcharge(4);
  EXPECT_EQ(texte(s.TITRE), "Ancien");
  EXPECT_EQ(s.PONDERATION, 1.5);
  EXPECT_EQ(s.CODE_SURCHARGE, 1);
  EXPECT_EQ(s.CODE_EFFET_BARRE, 3);
  EXPECT_EQ(s.TAB_ZONE, (std::vector<std::int32_t>{2}));
  executer("SURCH 4 'Nouveau'\n");
  EXPECT_EQ(texte(surcharge(4).TITRE), "Nouveau");
  structure("ESPACE");
  m = executer("SURCH 4 'Autre'\nVALEUR 2\n");
  EXPECT_EQ(compter(m, "erreur : surcharge :         4 definie pour un autre type de structure, non redefinie"), 1)
      << m;
  EXPECT_EQ(texte(surcharge(4).TITRE), "Nouveau");
}

// LM1: its options go to the bridge; the weights of its tandems, distributed
// loads and remaining area, which the engine would not take, are refused and
// not kept. LM3's remaining-area weight waits for the options of its case.
TEST_F(Commandes, CaseLm1OptionsToTheBridge) {
  structure();
  namespace LM = SURCH_DORMEL_QORLM_MOD;
  std::string m = executer("SURCH 1\nEFFORT MZ\nRELAXATION 0.05\nLM1 POIDS1 1.0, 0.9 POIDS3 0.5 OPTION1\n");
  EXPECT_EQ(compter(m, "erreur : poids refuse : seul le poids de l'aire restante du LM3 (POIDS3) est pris en compte"), 2)
      << m;
  // Its threshold is the engine's now (the engine's own is 0.01).
  EXPECT_EQ(TRQ_STD_STANDARD::TRQ_STD_SEUIL(), 0.05);
  EXPECT_EQ(surcharge(1).SEUIL_ZONES, 0.05);
  TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
  const auto* r = LM::QORLM_LIREMODELE(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CODE_SURCH, 51);
  EXPECT_EQ(r->LM_COMB, 1);
  EXPECT_FALSE(r->TS_LIBRE_VOIE);
  EXPECT_EQ(r->NB_POIDSTS, 0);
  EXPECT_FALSE(r->OPT_POIDSRES);
  auto s = surcharge(1);
  EXPECT_EQ(s.CODE_SURCHARGE, 51);
  // Decoded again: the tandem free in its lane.
  executer("SURCH 1\nLM1 LIBRE2\n");
  r = LM::QORLM_LIREMODELE(1);
  EXPECT_TRUE(r->TS_LIBRE_VOIE);
  EXPECT_EQ(r->LM_COMB, 0);
  // The distributed loads' weights too, however many.
  std::string poids = "1";
  for (int k = 0; k < 20; ++k) poids += ", 1";
  m = executer("SURCH 2\nLM1 POIDS2 " + poids + "\n");
  EXPECT_EQ(compter(m, "erreur : poids refuse"), 1) << m;
  EXPECT_EQ(LM::QORLM_LIREMODELE(2)->NB_POIDSUDL, 0);
  // LM3: the special vehicle's weights refused, the remaining area's kept.
  m = executer("SURCH 3\nLM3 VS1 POIDS4 1.0 POIDS3 0.5\n");
  EXPECT_EQ(compter(m, "erreur : poids refuse"), 1) << m;
  m = executer("SURCH 3\nLM3 VS1 POIDS3 0.5\n");
  EXPECT_EQ(compter(m, "erreur"), 0) << m;
  r = LM::QORLM_LIREMODELE(3);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->OPT_POIDSRES);
  EXPECT_EQ(r->POIDSRES, 0.5);
}

TEST_F(Commandes, CaseLm3SpecialVehicle) {
  structure();
  namespace LM = SURCH_DORMEL_QORLM_MOD;
  // A vehicle of the French rules is in kN; limits relative beyond 1; lanes
  // 1 and 3 do not go together.
  std::string m = executer("SURCH 1\nLM3 VEH19\nVSOPT2 0.2 1.5 VSOPT1 2 POSVS 0.75\nOPTION3 VSOPT4 1 3\n");
  EXPECT_EQ(compter(m, "attention : LM3: Vehicules Speciaux du Reglement Francais REG83 exprimes en kN"), 1) << m;
  EXPECT_EQ(compter(m, "erreur : 0<=yvs<=1 en relatif"), 1) << m;
  EXPECT_EQ(compter(m, "erreur    : LM3 : la definition d une zone VS necessite la presence du LM1"), 1) << m;
  auto s = surcharge(1);
  EXPECT_EQ(s.CODE_SURCHARGE, 53);
  EXPECT_EQ(s.NUM_VS_STANDARD, 28);
  EXPECT_EQ(s.OPTION_ZONE_VS, 459);
  EXPECT_EQ(s.NUM_ZONE_VS, 2);
  EXPECT_EQ(s.OPTION_LIMITES_VS, 460);
  EXPECT_FALSE(s.LIMITES_VS_ABSOLUES);
  EXPECT_EQ(s.PLACEMENT_VS, 456);
  EXPECT_EQ(s.POSITION_VS_BORD, 0.75);
  EXPECT_EQ(s.COMBINAISON_LM1_LM3, 470);
  EXPECT_EQ(s.OPTION_VOIES_LM1, 462);
  EXPECT_EQ(s.VOIE2_LM1, 3);
  EXPECT_EQ(s.LONGUEUR_EXCLUSION, 10.0);
  const auto* r = LM::QORLM_LIREMODELE(1);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->LM3_NUM_VS_STD, 28);
  EXPECT_EQ(r->LM3_ZONE_VS, 2);
  EXPECT_EQ(r->LM3_COD_EXC_VS, 3);
  EXPECT_EQ(r->LM_COMB, 4);
  // A standard vehicle of the Eurocode, absolute limits: no message. A user
  // convoy as the vehicle: code 54.
  m = executer("SURCH 2\nLM3 VS1\nVSOPT2 1.5 3.0 ABSOLU\n");
  EXPECT_EQ(compter(m, "erreur"), 0) << m;
  EXPECT_TRUE(surcharge(2).LIMITES_VS_ABSOLUES);
  executer("SURCH 3\nLM3 4\n");
  s = surcharge(3);
  EXPECT_EQ(s.CODE_SURCHARGE, 54);
  EXPECT_EQ(s.OPTION_VS_UTILISATEUR, 1);
  EXPECT_EQ(s.NUM_VS_UTILISATEUR, 4);
  // Redefined, the case keeps its placement from the edge.
  executer("SURCH 1\nVALEUR 2\n");
  s = surcharge(1);
  EXPECT_EQ(s.PLACEMENT_VS, 456);
  EXPECT_EQ(s.POSITION_VS_BORD, 0.75);
  EXPECT_EQ(s.PONDERATION, 2.0);
}

// The 201st case with Eurocode options is refused.
TEST_F(Commandes, CaseOptionsOfTwoHundredCasesAtMost) {
  structure();
  namespace LM = SURCH_DORMEL_QORLM_MOD;
  for (std::int32_t n = 1; n <= 200; ++n) LM::QORLM.RECORDS.push_back(LM::T_DEF_SURCH_EC1{});
  for (std::int32_t n = 1; n <= 200; ++n) LM::QORLM.RECORDS[std::size_t(n - 1)].NUM_SURCH_EC1 = 1000 + n;
  const std::string m = executer("SURCH 1\nLM1 CARAC\n");
  EXPECT_EQ(compter(m, "erreur : nombre maximum d'elements atteint"), 1) << m;
  EXPECT_EQ(LM::QORLM_LIREMODELE(1), nullptr);
  EXPECT_EQ(surcharge(1).CODE_SURCHARGE, 51);
}

}  // namespace

// What the convoy time histories read: the deck's bars in deck order, and a
// convoy's length, axles (abscissa, weight, longitudinal contact) and its
// direction tables as the three components of a plane frame's node (1, 2
// and 6 of the record) or the six of a space frame's.
TEST_F(Commandes, DeckAndConvoyForTheTimeHistories) {
  structure();
  std::vector<std::int32_t> barres;
  bool trouve = true;
  int ier = -1;
  SURCH_INSTALLER_MOD::SURCH_TABLIER_DYNAMIQUE(barres, trouve, ier);
  EXPECT_FALSE(trouve);
  ASSERT_EQ(executer("TABLIER\nBARRE 2, 1\nCONVOI 4 'Deux essieux'\nAXES GLOBAL FY -1 MZ 0.5\n"
                     "ESSIEUX\n1 ABSCISSE 0 POIDS 100 CONTACT 0.2 0.6 DECALAGES -1, 1\n"
                     "2 ABSCISSE 3 POIDS 80 CONTACT 0.3 0.6 DECALAGES -1, 1\n"),
            "");
  SURCH_INSTALLER_MOD::SURCH_TABLIER_DYNAMIQUE(barres, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(barres, (std::vector<std::int32_t>{2, 1}));
  TIM2_RESOL_MOD::CONVOI_DYN c;
  SURCH_INSTALLER_MOD::SURCH_CONVOI_DYNAMIQUE(4, 3, c, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(c.LONGUEUR, 3.15);
  ASSERT_EQ(c.ESSIEUX.size(), 2u);
  EXPECT_EQ(c.ESSIEUX[1].X, 3.0);
  EXPECT_EQ(c.ESSIEUX[1].POIDS, 80.0);
  EXPECT_EQ(c.ESSIEUX[1].IMPACT, 0.3);
  EXPECT_TRUE(c.OK_GLO);
  EXPECT_FALSE(c.OK_LOC);
  EXPECT_EQ(c.COEF_GLO, (std::array<double, 6>{0, -1, 0.5, 0, 0, 0}));
  EXPECT_EQ(c.TITRE, "Deux essieux");
  SURCH_INSTALLER_MOD::SURCH_CONVOI_DYNAMIQUE(9, 3, c, trouve, ier);
  EXPECT_FALSE(trouve);
}
namespace {

// The bars of an influence surface are numbers: one that is no 32-bit
// integer is refused with message 1116 and left out, never stored as bar 0.
TEST_F(Commandes, SurfaceBarsAreIntegers) {
  structure();
  const std::string m = executer("SURCH 4 'surface'\nSURFACE MZ\nBARRE 3, 1E12, 5\n");
  EXPECT_NE(m.find("nombre entier hors limites"), std::string::npos) << m;
  ASSERT_FALSE(SURCH_DORMEL_QORSI_MOD::QORSI_DEFINITIONS.empty());
  EXPECT_EQ(SURCH_DORMEL_QORSI_MOD::QORSI_DEFINITIONS.back().P_NUMBARRES, (std::vector<std::int32_t>{3, 5}));
}

}  // namespace
