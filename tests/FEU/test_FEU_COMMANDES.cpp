// The fire data commands decoded from data lines: their main forms, the
// defaults, redefinitions, lists and the refusals with their messages.
#include <gtest/gtest.h>

#include <cmath>

#include "ESSAI_FEU.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace {

using namespace essai_feu;

class Commandes : public Feu {};

bool contient(const std::string& s, const std::string& t) { return s.find(t) != std::string::npos; }

// ---- FEU and INCENDIE --------------------------------------------------------------------

TEST_F(Commandes, FeuFormesEtRedefinition) {
  // Stored, and said to heat nothing.
  const std::string sans_duree = executer("FEU 2\n");
  EXPECT_TRUE(contient(sans_duree, "incendie :         2 duree nulle ou non donnee (FINLISTE) : aucun echauffement"))
      << sans_duree;
  auto f = feu(2);
  EXPECT_TRUE(f.TITRE.empty());
  EXPECT_EQ(f.DUREE, 0.0);
  EXPECT_EQ(f.TEMP_INITIALE, 20.0);
  // Items on the first line and on the next ones; MAILLE is read and unused.
  // A number that is not whole defines fire 3, said.
  const std::string non_entier = executer("FEU 3.7 'ISO 2h' FINLISTE 120\nMAILLE 0.02\nTEMPERATURE 18\n");
  EXPECT_EQ(non_entier.rfind(" attention : valeur prise ainsi : FEU, numero 3.7 (pris comme 3)\n", 0), 0u) << non_entier;
  EXPECT_EQ(non_entier.find(" attention", 1), std::string::npos) << non_entier;
  f = feu(3);
  EXPECT_EQ(texte(f.TITRE), "ISO 2h");
  EXPECT_EQ(f.DUREE, 120.0);
  EXPECT_EQ(f.TEMP_INITIALE, 18.0);
  // A redefinition keeps what it does not give again, the title included.
  const std::string m = executer("FEU 3 TEMPERATURE 15\n");
  EXPECT_TRUE(contient(m, "redefinition de l'incendie :         3")) << m;
  f = feu(3);
  EXPECT_EQ(texte(f.TITRE), "ISO 2h");
  EXPECT_EQ(f.DUREE, 120.0);
  EXPECT_EQ(f.TEMP_INITIALE, 15.0);
}

TEST_F(Commandes, FeuRefus) {
  struct Cas {
    const char* lignes;
    const char* message;
  };
  const Cas cas[] = {
      {"FEU -1 FINLISTE 60\n", "numero d'incendie negatif"},
      {"FEU 0\n", "numero d'incendie negatif"},
      {"FEU 5 FINLISTE 60 FINLISTE 90\n", "definition d'incendie, erreur de syntaxe"},
      {"FEU 5 FINLISTE 60 CHARG 2\nTEMPERATURE 20\n", "definition d'incendie, erreur de syntaxe"},
      {"FEU 5 FINLISTE 60 CHARG 2\n", "definition d'incendie, erreur de syntaxe"},
      {"FEU 'sans numero'\n", "definition d'incendie, erreur de syntaxe"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    const std::string m = executer(k.lignes);
    EXPECT_TRUE(contient(m, k.message)) << m;
    feu(5, false);
  }
}

TEST_F(Commandes, IncendieFormes) {
  executer("FEU 1 FINLISTE 60\nFEU 2 FINLISTE 90\n");
  struct Cas {
    const char* lignes;
    std::int32_t feu, charge;
    bool phase, dilatation;
  };
  const Cas cas[] = {
      {"INCEN 1 FEU 1 CHARG 4\n", 1, 4, false, true},
      {"INCEN 1 FEU 1\nPHASAGE 3 CHARG 1\n", 1, 3, true, true},
      {"INCEN 1 FEU 2 CHARG 2 LOCAL\n", 2, 2, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    VLD_ENREGISTREMENT_MOD::ENR_EFFACER("+INCENDIE0", 1);  // each case a new fire case
    executer(k.lignes);
    const auto c = incendie(1);
    EXPECT_EQ(c.NUM_FEU, k.feu);
    EXPECT_EQ(c.NUM_CHARGE, k.charge);
    EXPECT_EQ(c.PHASE, k.phase);
    EXPECT_EQ(c.DILATATION, k.dilatation);
  }
}

TEST_F(Commandes, IncendieRedefinitions) {
  executer("FEU 1\nINCEN 6 'chaud' FEU 1 PHASAGE 4 LOCAL\n");
  // Only a load case given: the stored phase stays and wins.
  std::string m = executer("INCEN 6 CHARG 7\n");
  EXPECT_TRUE(contient(m, "redefinition de l'incendie :         6")) << m;
  auto c = incendie(6);
  EXPECT_EQ(texte(c.TITRE), "chaud");
  EXPECT_TRUE(c.PHASE);
  EXPECT_EQ(c.NUM_CHARGE, 4);
  EXPECT_FALSE(c.DILATATION);  // LOCAL is kept without being given again
  // Phase 0 given: the load case counts.
  executer("INCEN 6 CHARG 7 PHASAGE 0\n");
  c = incendie(6);
  EXPECT_FALSE(c.PHASE);
  EXPECT_EQ(c.NUM_CHARGE, 7);
  // A fire that is not stored: nothing stored, the message names the fire.
  m = executer("INCEN 5 FEU 2 CHARG 1\n");
  EXPECT_TRUE(contient(m, "feu :         2 non defini")) << m;
  incendie(5, false);
}

TEST_F(Commandes, IncendieRefus) {
  executer("FEU 1\nINCEN 6 FEU 1 CHARG 4\n");
  struct Cas {
    const char* lignes;
    const char* message;
  };
  // Each refused command is read to its end: the fire case 7 after it is
  // stored, and neither a new fire case nor a change of fire case 6 is.
  const Cas cas[] = {
      {"INCEN -2 FEU 1\n", "numero d'incendie negatif"},
      {"INCEN 0 FEU 1 CHARG 2\n", "numero d'incendie negatif"},
      {"INCEN 5 FEU 1 FINLISTE 60\n", "definition d'incendie, erreur de syntaxe"},
      {"INCEN 5 FEU 1\nCHARG 2 FINLISTE 60\nPHASAGE 3\n", "definition d'incendie, erreur de syntaxe"},
      {"INCEN 6 CHARG 9 FINLISTE 60\n", "definition d'incendie, erreur de syntaxe"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    VLD_ENREGISTREMENT_MOD::ENR_EFFACER("+INCENDIE0", 7);
    const std::string m = executer(std::string(k.lignes) + "INCEN 7 FEU 1 CHARG 3\n");
    EXPECT_TRUE(contient(m, k.message)) << m;
    incendie(5, false);
    EXPECT_EQ(incendie(6).NUM_CHARGE, 4);
    EXPECT_EQ(incendie(7).NUM_CHARGE, 3);
  }
}

// ---- ANALYSE -------------------------------------------------------------------------------

TEST_F(Commandes, AnalyseOptions) {
  using namespace FEU_OPTIONS_ANALYSE;
  struct Cas {
    const char* lignes;
    std::int32_t iter, periode;
    bool froids, g10, chaud;
  };
  const Cas cas[] = {
      {"ANALYSE\n", 500, 5, false, false, false},
      {"ANALYSE PERIODEAXE ITERATIONS 200\n", 200, 5, false, false, false},
      {"ANALYSE PERIODEAXE PERIODE 2.9\n", 500, 2, false, false, false},
      {"ANALYSE FEU PERIODEAXE ITERATIONS 300\nPERIODE 3\n", 300, 3, false, false, false},
      {"ANALYSE Y\n", 500, 5, true, false, false},
      {"ANALYSE Y VARIABLE\n", 500, 5, false, false, false},
      {"ANALYSE CARAC REUTIL2 REUTIL1\n", 500, 5, false, false, false},
      {"ANALYSE CARAC REUTIL2 ESPACE OUI Y\n", 500, 5, true, true, true},
      // Not positive: refused, the option keeps its value.
      {"ANALYSE PERIODEAXE ITERATIONS 0 PERIODE -2\n", 500, 5, false, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    FEU_OPTIONS_DEFAUT();
    executer(k.lignes);
    EXPECT_EQ(NB_ITER_MAX, k.iter);
    EXPECT_EQ(PERIODE_AXES, k.periode);
    EXPECT_EQ(OPT_AXES_FROIDS, k.froids);
    EXPECT_EQ(OPT_GROUPE_10, k.g10);
    EXPECT_EQ(OPT_CARA_CHAUD_PHASAGE, k.chaud);
  }
  FEU_OPTIONS_DEFAUT();
  const std::string m = executer("ANALYSE PERIODEAXE ITERATIONS -1 PERIODE 0\n");
  EXPECT_TRUE(contient(m, "nombre maximum d'iterations nul ou negatif")) << m;
  EXPECT_TRUE(contient(m, "periode de mise a jour des axes nulle ou negative")) << m;
  // The command ends at the first word of no group, left for the next one.
  FEU_OPTIONS_DEFAUT();
  EXPECT_EQ(executer("ANALYSE Y\nFEU 4 FINLISTE 30\n"), "");
  feu(4);
}

// ---- TYPEACIER -----------------------------------------------------------------------------

TEST_F(Commandes, AcierFormes) {
  executer("TYPEACIER 2.7 'HA16' ACIERS2 16 YOUNG 2E5 BARREAU 500\n");
  auto a = acier(2);
  EXPECT_EQ(texte(a.TITRE), "HA16");
  // pi/4 x 16 x 16 = 64 pi.
  EXPECT_NEAR(a.SECTION, 201.0619298297468, 1e-12);
  EXPECT_EQ(a.CLASSE, ACIER_MOD::CLASSE_N);
  EXPECT_EQ(a.LAMINAGE, ACIER_MOD::ECROUI_FROID);
  executer("TYPEACIER 3 ACIERS2 16 SECTION 200 YOUNG 2E5 BARREAU 500\nCLASSE X ACIERFEU CHAUD\n");
  a = acier(3);
  EXPECT_EQ(a.SECTION, 200.0);
  EXPECT_EQ(a.CLASSE, ACIER_MOD::CLASSE_X);
  EXPECT_EQ(a.LAMINAGE, ACIER_MOD::LAMINE_CHAUD);
  // CLASSE NX is class N.
  executer("TYPEACIER 3 CLASSE NX\n");
  EXPECT_EQ(acier(3).CLASSE, ACIER_MOD::CLASSE_N);
  // Redefinition: only what is given changes; the computed area stays.
  const std::string m = executer("TYPEACIER 2 ACIERS2 20\n");
  EXPECT_TRUE(contient(m, "redefinition de l'acier          2")) << m;
  a = acier(2);
  EXPECT_EQ(a.DIAMETRE, 20.0);
  EXPECT_NEAR(a.SECTION, 201.0619298297468, 1e-12);
  EXPECT_EQ(texte(a.TITRE), "HA16");
}

TEST_F(Commandes, AcierRefus) {
  struct Cas {
    const char* lignes;
    bool stocke;
    const char* message;
  };
  const Cas cas[] = {
      {"TYPEACIER 4 ACIERS2 12 BARREAU 500\n", false, "definition de l'acier :         4 erreur de syntaxe"},
      {"TYPEACIER 4 YOUNG 2E5 BARREAU -1\n", false, "definition de l'acier :         4 erreur de syntaxe"},
      {"TYPEACIER -1 YOUNG 2E5 BARREAU 500\n", false, "numero d'acier negatif"},
      // A repeated item: the rest of its line is skipped, what came before stays.
      {"TYPEACIER 4 YOUNG 2E5 BARREAU 500 ACIERS2 10 ACIERS2 12\n", true, "erreur de syntaxe"},
      // The syntax message lists the words expected after CLASSE and ACIERFEU.
      {"TYPEACIER 4 YOUNG 2E5 BARREAU 500 ACIERFEU X\n", true,
       "definition de l'acier :         4 erreur de syntaxe : apres ACIERFEU, CHAUD ou ECROUI\n"},
      {"TYPEACIER 4 YOUNG 2E5 BARREAU 500 CLASSE ECROUI\n", true,
       "definition de l'acier :         4 erreur de syntaxe : apres CLASSE, NX (classe N) ou X\n"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    VLD_ENREGISTREMENT_MOD::ENR_EFFACER("+ACIER", 4);
    const std::string m = executer(k.lignes);
    EXPECT_TRUE(contient(m, k.message)) << m;
    acier(4, k.stocke);
  }
  EXPECT_EQ(acier(4).DIAMETRE, 0.0);  // the last: nothing read after the bad class
}

// ---- ARMATURES -----------------------------------------------------------------------------

TEST_F(Commandes, ArmatureEntrees) {
  executer(
      "ARMATURES 1 'poutre' TYPEACIER 3 POSITION 4 GENRE VY 0.05\n"
      "TYPEACIER 3 POSITION 2\nLOCAL Y 0.1 Z -0.2\n"
      "TYPEACIER 5 POSITION 0\n"
      "TYPEACIER 6 POSITION 1 GENRE CUMULER 0.04 WZ 0.06\n"
      "TYPEACIER 7 POSITION 2.5\n");
  const auto a = armature(1);
  EXPECT_EQ(texte(a.TITRE), "poutre");
  ASSERT_EQ(a.NB_TYPE, 4);  // the entry of quantity 0 is left out
  struct Attendu {
    std::int32_t acier;
    double quantite;
    std::int32_t face;
    double enrobage, y, z;
  };
  const Attendu att[] = {{3, 4, 56, 0.05, 0, 0}, {3, 2, 0, -1, 0.1, -0.2}, {6, 1, 59, 0.06, 0, 0}, {7, 2.5, 0, -1, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto& e = a.P_ARMA[std::size_t(i)];
    EXPECT_EQ(e.NUM_ACIER, att[i].acier);
    EXPECT_EQ(e.QUANTITE, att[i].quantite);
    EXPECT_EQ(e.CODE_FACE, att[i].face);
    EXPECT_EQ(e.ENROBAGE, att[i].enrobage);
    EXPECT_EQ(e.COORDONNEES[0], att[i].y);
    EXPECT_EQ(e.COORDONNEES[1], att[i].z);
  }
  // A redefinition replaces every entry and keeps the title.
  const std::string m = executer("ARMATURES 1\nTYPEACIER 8 POSITION 3\n");
  EXPECT_TRUE(contient(m, "redefinition de l'armature          1")) << m;
  const auto b = armature(1);
  EXPECT_EQ(texte(b.TITRE), "poutre");
  ASSERT_EQ(b.NB_TYPE, 1);
  EXPECT_EQ(b.P_ARMA[0].NUM_ACIER, 8);
}

TEST_F(Commandes, ArmatureRefus) {
  std::string m = executer("ARMATURES -3 TYPEACIER 1 POSITION 2\n");
  EXPECT_TRUE(contient(m, "numero d'armature negatif")) << m;
  armature(3, false);
  // POSITION twice: the rest of the line skipped, the entry kept.
  m = executer("ARMATURES 2 TYPEACIER 1 POSITION 2 POSITION 3\nTYPEACIER 4 POSITION 5\n");
  EXPECT_TRUE(contient(m, "definition de l'armature :         2 erreur de syntaxe")) << m;
  const auto a = armature(2);
  ASSERT_EQ(a.NB_TYPE, 2);
  EXPECT_EQ(a.P_ARMA[0].QUANTITE, 2.0);
  EXPECT_EQ(a.P_ARMA[1].NUM_ACIER, 4);
  // A layout of a title and no entry.
  executer("ARMATURES 9 'vide'\n");
  EXPECT_EQ(armature(9).NB_TYPE, 0);
}

// ---- EXPOSITION ----------------------------------------------------------------------------

TEST_F(Commandes, ExpositionParDefautEtGenres) {
  executer("EXPOSITION 3\n");
  auto e = exposition(3);
  EXPECT_EQ(e.TYPE_EXPO, 67);
  EXPECT_EQ(e.TEMP_CONSTANTE, 20.0);
  EXPECT_EQ(e.PROTECTION, 0);
  EXPECT_EQ(e.P_PRO, std::vector<double>{0.0});
  EXPECT_EQ(e.COEF_CONVECTION, 25.0);
  EXPECT_EQ(e.MODE_CONVECTION, 45);
  EXPECT_EQ(e.NB_TT, 0);
  struct Cas {
    const char* lignes;
    std::int32_t type;
    double temperature, coef;
    std::int32_t mode, protection;
    double resistance;
  };
  const Cas cas[] = {
      {"EXPOSITION 1 EXPO1\n", 610, 0, 25, 45, 0, 0},
      {"EXPOSITION FEU 1 EXPO2 CONVECTION 40\n", 611, 0, 40, 0, 0, 0},
      {"EXPOSITION 1 EXPO4 PROTECTION 0.05\n", 629, 0, 25, 45, 1, 0.05},
      {"EXPOSITION 1 EXPO3\n", 612, 0, 25, 45, 0, 0},
      {"EXPOSITION 1 TEMPERATURE 35 CONVECTION CONVLOI\n", 67, 35, 25, 45, 0, 0},
      {"EXPOSITION 1 TEMPERATURE\n", 67, 20, 25, 45, 0, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    VLD_ENREGISTREMENT_MOD::ENR_EFFACER("+EXPO", 1);
    executer(k.lignes);
    e = exposition(1);
    EXPECT_EQ(e.TYPE_EXPO, k.type);
    EXPECT_EQ(e.TEMP_CONSTANTE, k.temperature);
    EXPECT_EQ(e.COEF_CONVECTION, k.coef);
    EXPECT_EQ(e.MODE_CONVECTION, k.mode);
    EXPECT_EQ(e.PROTECTION, k.protection);
    EXPECT_EQ(FEU_EXPOSITION_MOD::FEU_EXPO_PROTECTION_VAL(e, 1), k.resistance);
  }
}

TEST_F(Commandes, ExpositionLoiEtDoublets) {
  const std::string m = executer("EXPOSITION 4 DOUBLETS\n0 20\n10 500\n10 600\n30 800\n");
  EXPECT_TRUE(contient(m, "loi temperature d'exposition (temps")) << m;
  auto e = exposition(4);
  EXPECT_EQ(e.TYPE_EXPO, 631);
  ASSERT_EQ(e.NB_TT, 3);
  EXPECT_EQ(e.TAB_TT[1].TEMPS_TT, 10.0);
  EXPECT_EQ(e.TAB_TT[1].TEMPERATURE_TT, 500.0);
  EXPECT_EQ(e.TAB_TT[2].TEMPERATURE_TT, 800.0);
  // LOI is the gas law; the wall law; a single number keeps the temperature.
  executer("EXPOSITION 5 LOI\n0 20\n5\nEXPOSITION 6 DOUBLETS2\n0 100\n60 100\n");
  e = exposition(5);
  EXPECT_EQ(e.TYPE_EXPO, 631);
  ASSERT_EQ(e.NB_TT, 2);
  EXPECT_EQ(e.TAB_TT[1].TEMPERATURE_TT, 20.0);
  EXPECT_EQ(exposition(6).TYPE_EXPO, 632);
  // A law without doublet is refused.
  const std::string v = executer("EXPOSITION 7 DOUBLETS\n");
  EXPECT_TRUE(contient(v, "sans doublet")) << v;
  exposition(7, false);
}

TEST_F(Commandes, ExpositionListesEtRedefinitions) {
  // Two definitions in one command (a line of numbers after the doublets
  // would be a doublet: an item line comes between): the second does not
  // inherit the first's doublets, each number of a list starts from an
  // empty record.
  executer("EXPOSITION 2 DOUBLETS\n0 20\n60 900\nCONVECTION 30\n8, 9 EXPO1\n");
  EXPECT_EQ(exposition(2).NB_TT, 2);
  for (int n : {8, 9}) {
    const auto e = exposition(n);
    EXPECT_EQ(e.TYPE_EXPO, 610) << n;
    EXPECT_EQ(e.NB_TT, 0) << n;
  }
  // Redefinition: kind, doublets and convection stay; the protection is set.
  std::string m = executer("EXPOSITION 2 PROTECTION 0.05\n");
  EXPECT_TRUE(contient(m, "redefinition de l'exposition au feu :         2")) << m;
  auto e = exposition(2);
  EXPECT_EQ(e.TYPE_EXPO, 631);
  EXPECT_EQ(e.NB_TT, 2);
  EXPECT_EQ(e.PROTECTION, 1);
  EXPECT_EQ(e.P_PRO, std::vector<double>{0.05});
  EXPECT_EQ(e.MODE_CONVECTION, 0);
  EXPECT_EQ(e.COEF_CONVECTION, 30.0);
  // TOUT: every stored exposure, one warning each.
  executer("EXPOSITION 8 CONVECTION 40\n");
  m = executer("EXPOSITION TOUT CONVECTION CONVLOI\n");
  for (int n : {2, 8, 9}) {
    EXPECT_TRUE(contient(m, "redefinition de l'exposition au feu :         " + std::to_string(n))) << m;
    EXPECT_EQ(exposition(n).MODE_CONVECTION, 45) << n;
    EXPECT_EQ(exposition(n).COEF_CONVECTION, 25.0) << n;
  }
  EXPECT_EQ(exposition(2).NB_TT, 2);
  // New doublets typed for a stored law replace its law.
  executer("EXPOSITION 2\nDOUBLETS\n0 30\n90 1000\n120 1100\n");
  EXPECT_EQ(exposition(2).NB_TT, 3);
}

TEST_F(Commandes, ExpositionRefus) {
  std::string m = executer("EXPOSITION 0 EXPO1\n");
  EXPECT_TRUE(contient(m, "numero d'exposition au feu nul ou negatif")) << m;
  m = executer("EXPOSITION 3 EXPO1 EXPO1 4\n");
  EXPECT_TRUE(contient(m, "exposition au feu erreur de syntaxe")) << m;
  exposition(3, false);
}

// Values out of their ranges store nothing of the record they belong to,
// whatever command gives them; a redefinition refused keeps the stored one.
TEST_F(Commandes, ValeursHorsDomaineRienNEstEcrit) {
  struct Cas {
    const char* lignes;
    const char* entite;
    std::int32_t numero;
  };
  const Cas cas[] = {
      {"SECTION 4\nDALLE HAUTEUR 1E308\n", "+SECTION", 4},
      {"SECTION 4\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MAILLE 1E-6\n", "+SECTION", 4},
      {"SECTION 4\nPERIMETRE\nY 0 Z 0\nY -2000 Z 0\nY 0 Z 1\n", "+SECTION", 4},
      {"FEU 6 FINLISTE -30\n", "+FEU0", 6},
      {"FEU 6 FINLISTE 60 TEMPERATURE -300\n", "+FEU0", 6},
      {"EXPOSITION 7 EXPO1 CONVECTION 1E308\n", "+EXPO", 7},
      {"EXPOSITION 7 DOUBLETS\n-5 20\n10 400\n", "+EXPO", 7},
      {"TYPEACIER 8 ACIERS2 0.02 SECTION -1 YOUNG 2E8 BARREAU 500000\n", "+ACIER", 8},
      {"ARMATURES 9\nTYPEACIER 1 POSITION 2 GENRE WY -0.05\n", "+ARMATURE", 9},
      {"ARMATURES 9\nTYPEACIER 1 POSITION 2\nLOCAL Y 1E308 Z 0\n", "+ARMATURE", 9},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    const std::string m = executer(k.lignes);
    EXPECT_TRUE(contient(m, "erreur : valeur refusee : ")) << m;
    bool existe = true;
    VLD_ENREGISTREMENT_MOD::ENR_EXISTE(k.entite, k.numero, existe);
    EXPECT_FALSE(existe);
  }
  // A redefinition out of range leaves the fire as it was.
  executer("FEU 6 FINLISTE 60\n");
  executer("FEU 6 FINLISTE 1E308\n");
  EXPECT_EQ(feu(6).DUREE, 60.0);
  // A protection of no resistance is no protection.
  const std::string m = executer("EXPOSITION 7 EXPO1 PROTECTION 0\n");
  EXPECT_TRUE(contient(m, "protection de resistance nulle : face sans protection")) << m;
  EXPECT_EQ(exposition(7).PROTECTION, 0);
}

// ---- SECTION -------------------------------------------------------------------------------

TEST_F(Commandes, SectionDalleEtRectangle) {
  executer("SECTION 1 'dalle'\nDALLE HAUTEUR 0.2 LARG 1 MATERIAU 2 MAILLE 0.01\nEXPOSITION INFERIEURE 1 CUMULER 2\n");
  auto s = section(1);
  EXPECT_EQ(texte(s.TITRE), "dalle");
  EXPECT_EQ(s.TYPE_SECTION, 302);
  EXPECT_EQ(s.EPAISSEUR, 0.2);
  EXPECT_EQ(s.LARGEUR, 1.0);
  EXPECT_EQ(s.NUM_MATERIAU, 2);
  EXPECT_EQ(s.PAS_MAILLAGE, 0.01);
  EXPECT_EQ(s.NUM_EXPOSITION, (std::vector<std::int32_t>{1, 2, 0, 0}));
  // WY and VY on a slab: the lower and upper faces; the last given wins.
  executer("SECTION 2\nDALLE HAUTEUR 0.2\nEXPOSITION INFERIEURE 1 VY 4\nEXPOSITION WY 3\n");
  EXPECT_EQ(section(2).NUM_EXPOSITION, (std::vector<std::int32_t>{3, 4, 0, 0}));
  executer("SECTION 5 'poutre'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 2 MAILLE 0.02\n"
           "EXPOSITION WY 1 VY 1 WZ 1 VZ 0\n");
  s = section(5);
  EXPECT_EQ(s.TYPE_SECTION, 637);
  EXPECT_EQ(s.NUM_EXPOSITION, (std::vector<std::int32_t>{1, 1, 1, 0}));
  // Redefined with another title: the stored one stays, the values are the
  // defaults, the stored mesh and angle are forgotten.
  s.NUM_MAILLAGE = 5;
  s.PARAM_RESERVE = 0.3;
  int ier = 0;
  SEC_SECTION_MOD::SEC_ECRIRE_EN_BD(s, 5, ier);
  const std::string m = executer("SECTION 5 'autre'\nRECTANGLE HAUTEUR 0.8\n");
  EXPECT_TRUE(contient(m, "redefinition de la section :         5")) << m;
  s = section(5);
  EXPECT_EQ(texte(s.TITRE), "poutre");
  EXPECT_EQ(s.EPAISSEUR, 0.8);
  EXPECT_EQ(s.LARGEUR, 0.3);
  EXPECT_EQ(s.PAS_MAILLAGE, 0.02);
  EXPECT_EQ(s.NUM_EXPOSITION, (std::vector<std::int32_t>{1, 1, 1, 0}));
  EXPECT_EQ(s.NUM_MAILLAGE, 0);
  EXPECT_EQ(s.PARAM_RESERVE, 0.0);
}

TEST_F(Commandes, SectionPerimetre) {
  executer("SECTION 7\nPERIMETRE MATERIAU 3 MAILLE 0.05\nY 0 Z 0 EXPOSITION 4\nY 1 Z 0 EXPOSITION 0\n"
           "Y 1 Z 1 EXPOSITION 4\nZ 1 EXPOSITION 7\nFEU 1\n");
  const auto s = section(7);
  EXPECT_EQ(s.TYPE_SECTION, 638);
  EXPECT_EQ(s.NUM_MATERIAU, 3);
  EXPECT_EQ(s.NUM_EXPOSITION, (std::vector<std::int32_t>{4, 0, 7}));
  EXPECT_EQ(s.POINT_COORD, (std::vector<double>{0, 0, 1, 1, 0, 2, 1, 1, 1, 0, 1, 3}));
  feu(1);  // the command after the points is read as a command
}

// The points end at the first line that is not a point: a blank line or a
// comment after the block (as every data file puts one) ends them, and the
// next command is read as a command.
TEST_F(Commandes, SectionPerimetreFinieParUneLigneBlancheOuUnCommentaire) {
  const char* fins[] = {"\n", "REM les aciers\n", "\nREM les aciers\n\n", "   \nREM\nREM deux lignes\n"};
  std::int32_t n = 10;
  for (const char* fin : fins) {
    SCOPED_TRACE(fin);
    ++n;
    const std::string m = executer("SECTION " + std::to_string(n) +
                                   "\nPERIMETRE MATERIAU 1 MAILLE 0.05\nY 0 Z 0 EXPOSITION 1\n"
                                   "Y 0.3 Z 0 EXPOSITION 1\nY 0.3 Z 0.6 EXPOSITION 2\nY 0 Z 0.6 EXPOSITION 1\n" +
                                   fin + "FEU " + std::to_string(n) + " FINLISTE 30\n");
    EXPECT_EQ(m, "");
    const auto s = section(n);
    EXPECT_EQ(s.TYPE_SECTION, 638);
    EXPECT_EQ(s.NUM_EXPOSITION, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(s.POINT_COORD, (std::vector<double>{0, 0, 1, 0.3, 0, 1, 0.3, 0.6, 2, 0, 0.6, 1}));
    EXPECT_EQ(feu(n).DUREE, 30.0);
  }
}

TEST_F(Commandes, SectionRefus) {
  struct Cas {
    const char* lignes;
    const char* message;
  };
  const Cas cas[] = {
      {"SECTION 0\nDALLE HAUTEUR 0.2\n", "numero de section negatif"},
      {"SECTION 4 12\nDALLE HAUTEUR 0.2\n", "erreur de syntaxe ou de valeur"},
      {"SECTION 4\nDALLE\n", "epaisseur ou largeur inferieure au pas du maillage"},
      {"SECTION 4\nRECTANGLE HAUTEUR 0.5 LARG 0.3 MAILLE 0\n", "pas du maillage nul ou negatif"},
      {"SECTION 4\nRECTANGLE HAUTEUR 0.5 LARG 0.005\n", "epaisseur ou largeur inferieure au pas du maillage"},
      {"SECTION 4\nPERIMETRE\nY 0 Z 0\nY 1 Z 0\nY 0 Z 0\n", "moins de trois points distincts"},
      {"SECTION 4\nPERIMETRE\nY 0 Z 0\nY 1 Z 0\nY 2 Z 0\n", "aire nulle"},
      {"SECTION 4\nPERIMETRE\nY 0 Z 0\nY 2 Z 2\nY 2 Z 0\nY 0 Z 1\n", "qui se recoupe"},
      {"SECTION 4\nPERIMETRE\nY 0 Z 0\nY 2 Z 0\nY 2 Z 1\nY 3 Z 0\n", "qui se recoupe"},
      {"SECTION 4\nPERIMETRE MAILLE -1\nY 0 Z 0\nY 1 Z 0\nY 0 Z 1\n", "pas du maillage nul ou negatif"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    const std::string m = executer(k.lignes);
    EXPECT_TRUE(contient(m, k.message)) << m;
    section(4, false);
  }
}

// A perimeter is refused when read if its mesh would pass the cell bound
// (its area over the step squared) or if it is too small for its step (an
// area below one cell, a side shorter than the step): message 1145 with the
// figures, nothing stored. A beam 1000 m x 0.6 m at 5 cm (240,000 cells) is
// stored.
TEST_F(Commandes, SectionPerimetreRefuseeAvecSesChiffres) {
  struct Cas {
    const char* lignes;
    const char* message;
  };
  const Cas cas[] = {
      {"SECTION 4\nPERIMETRE MAILLE 0.05\nY 0 Z 0\nY 0.3 Z 0\nY 0.15 Z 1e-9\n",
       "erreur : valeur refusee : section 4, MAILLE 0.05 (aire du perimetre plus petite qu'une maille : 1.5e-10 m2 "
       "pour un pas de 0.05 m)"},
      {"SECTION 4\nPERIMETRE MAILLE 0.05\nY 0 Z 0\nY 1 Z 0\nY 1 Z 0.98\nY 0.98 Z 1\nY 0 Z 1\n",
       "erreur : valeur refusee : section 4, MAILLE 0.05 (cote du perimetre plus court que le pas de maillage : "
       "cote 3 de 0.0282843 m pour un pas de 0.05 m)"},
      {"SECTION 4\nPERIMETRE MAILLE 0.0005\nY 0 Z 0\nY 1000 Z 0\nY 1000 Z 0.6\nY 0 Z 0.6\n",
       "erreur : valeur refusee : section 4, MAILLE 0.0005 (2.4e+09 mailles, aire 600 m2 au pas de 0.0005 m, "
       "au plus 1000000)"},
      // 0.18 m2 / (1E-320)^2 overflows: the count is said against its bound.
      {"SECTION 4\nPERIMETRE MAILLE 1E-320\nY 0 Z 0\nY 0.3 Z 0\nY 0.3 Z 0.6\nY 0 Z 0.6\n",
       "erreur : valeur refusee : section 4, MAILLE 9.999888672e-321 (plus de 1e+06 mailles, aire 0.18 m2 au pas de "
       "9.99989e-321 m, au plus 1000000)"},
      // A coordinate not given is said so, not printed as a number.
      {"SECTION 4\nPERIMETRE MAILLE 0.05\nZ 0\nY 0.3 Z 0\nY 0.3 Z 0.6\n",
       "erreur : valeur refusee : section 4 point 1, Y non donne (de -1000 a 1000 m)"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    const std::string m = executer(k.lignes);
    EXPECT_TRUE(contient(m, k.message)) << m;
    section(4, false);
  }
  EXPECT_EQ(executer("SECTION 5\nPERIMETRE MAILLE 0.05\nY 0 Z 0 EXPOSITION 1\nY 1000 Z 0\nY 1000 Z 0.6\nY 0 Z 0.6\n"), "");
  EXPECT_EQ(SEC_SECTION_MOD::SEC_NB_POINTS(section(5)), 4);
}

TEST_F(Commandes, SectionPerimetreLimite) {
  // Sides of 6.3 mm, longer than the step.
  std::string lignes = "SECTION 8\nPERIMETRE MAILLE 0.005\n";
  // 1000 points on a circle are taken; one more refuses the section.
  for (int k = 0; k < 1000; ++k) {
    const double a = 2 * M_PI * k / 1000;
    lignes += "Y " + std::to_string(std::cos(a)) + " Z " + std::to_string(std::sin(a)) + (k == 0 ? " EXPOSITION 1\n" : "\n");
  }
  EXPECT_EQ(executer(lignes), "");
  EXPECT_EQ(SEC_SECTION_MOD::SEC_NB_POINTS(section(8)), 1000);
  lignes.replace(lignes.find("SECTION 8"), 9, "SECTION 9");
  lignes += "Y 1 Z 0.001\n";
  const std::string m = executer(lignes);
  EXPECT_TRUE(contient(m, "plus de 1000 points de perimetre")) << m;
  section(9, false);
}

}  // namespace
