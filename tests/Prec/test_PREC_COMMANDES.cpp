// The CABLE and PRECONTRAINTE commands: defaults, the derived values,
// redefinitions, the trace points, the messages.
#include <gtest/gtest.h>

#include "ESSAI_PREC.hpp"

namespace {

using namespace essai_prec;
using CBL_MOD::CBL_CABLE;

class Commandes : public Prec {};

TEST_F(Commandes, CableGivenByItsFirstLineOnly) {
  EXPECT_EQ(executer("CABLE 4 'C4'\n"), "");
  const CBL_CABLE c = cable(4);
  EXPECT_EQ(titre(c.NOM_CABLE), "C4");
  EXPECT_EQ(c.PAS_DECOUPAGE, 0.25);
  EXPECT_EQ(c.NUM_DISPO_PREC, 1);
  EXPECT_EQ(c.NB_CAB_SIMUL, 1);
  EXPECT_EQ(c.TYP_MISE_TENSION, 1);
  EXPECT_EQ(c.NB_BAR, 0);
  EXPECT_EQ(c.NB_PT, 0);
  EXPECT_EQ(c.LG_GAINE_OR + c.LG_GAINE_EX, 0.0);
}

TEST_F(Commandes, CableLinesAndTheirValues) {
  struct Cas {
    const char* lignes;
    double pas;
    std::int32_t dispo, simul, typ;
    double gor, gex;
  };
  const Cas cas[] = {
      {"PASTRACE 0\n", 0.25, 1, 1, 1, 0, 0},
      {"PASTRACE -1\n", 0.25, 1, 1, 1, 0, 0},
      {"PASTRACE 0.4\n", 0.4, 1, 1, 1, 0, 0},
      {"PRECONTRAINTE 2 NON TENDONS 4\n", 0.25, 2, -4, 1, 0, 0},
      {"PRECONTRAINTE 3 TENDONS 6\n", 0.25, 3, 6, 1, 0, 0},
      {"TENSION EXTREMITE\n", 0.25, 1, 1, 2, 0, 0},
      {"TENSION ORIGINE EXTREMITE\n", 0.25, 1, 1, 3, 0, 0},
      {"TENSION EXTREMITE ORIGINE PASTRACE 0.5\n", 0.5, 1, 1, 4, 0, 0},
      {"TENSION2 ORIGINE\n", 0.25, 1, 1, 5, 0, 0},
      {"TENSION2 EXTREMITE ORIGINE\n", 0.25, 1, 1, 6, 0, 0},
      {"TENSION\n", 0.25, 1, 1, 1, 0, 0},
      {"GAINE EXTREMITE 2.5 ORIGINE 1.5\n", 0.25, 1, 1, 1, 1.5, 2.5},
      {"GAINE ORIGINE 1.5\nEXTREMITE 2\n", 0.25, 1, 1, 1, 1.5, 2},
  };
  std::int32_t n = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    EXPECT_EQ(executer("CABLE " + std::to_string(n) + "\n" + k.lignes), "");
    const CBL_CABLE c = cable(n++);
    EXPECT_EQ(c.PAS_DECOUPAGE, k.pas);
    EXPECT_EQ(c.NUM_DISPO_PREC, k.dispo);
    EXPECT_EQ(c.NB_CAB_SIMUL, k.simul);
    EXPECT_EQ(c.TYP_MISE_TENSION, k.typ);
    EXPECT_EQ(c.LG_GAINE_OR, k.gor);
    EXPECT_EQ(c.LG_GAINE_EX, k.gex);
  }
}

TEST_F(Commandes, CableNumbersDevicesAndErrors) {
  // 2.7 defines cable 2.
  EXPECT_EQ(executer("CABLE 2.7\n"), "");
  cable(2);
  // Device 0: the error, and device 1 stored.
  const std::string m = executer("CABLE 3\nPRECONTRAINTE 0\n");
  EXPECT_NE(m.find("numero de dispositif de precontrainte non valide"), std::string::npos) << m;
  EXPECT_EQ(cable(3).NUM_DISPO_PREC, 1);
  // Cable 0 cannot be stored.
  EXPECT_NE(executer("CABLE 0\n").find("erreur : numero hors limites : cable 0 (de 1 a "), std::string::npos);
  // A repeated sheathing end is a syntax error of its line; the rest is kept.
  const std::string s = executer("CABLE 5\nGAINE ORIGINE 1 ORIGINE 2\nPASTRACE 0.5\n");
  EXPECT_NE(s.find("erreur : cable :"), std::string::npos) << s;
  EXPECT_EQ(cable(5).PAS_DECOUPAGE, 0.5);
  // A heading that cannot be read stores nothing, and its lines are not
  // taken for commands (BARRE is a command of its own).
  const std::string e = executer("CABLE 6 PASTRACE\nBARRE 1 2\nPASTRACE 1\n");
  EXPECT_NE(e.find("erreur de syntaxe"), std::string::npos) << e;
  cable(6, false);
}

TEST_F(Commandes, CableRedefinitionKeepsWhatIsNotGiven) {
  ASSERT_EQ(executer("CABLE 7 'Ancien'\nBARRE 1 A 3\nPRECONTRAINTE 2 NON TENDONS 4\nTRACE\n0 0 0\n10 1 0\n"), "");
  CBL_CABLE c = cable(7);
  EXPECT_EQ(c.NB_BAR, 3);
  EXPECT_EQ(c.NB_PT, 2);
  // Redefined without a trace or a device: both kept, the bars replaced.
  const std::string m = executer("CABLE 7\nBARRE 5\n");
  EXPECT_NE(m.find("attention : redefinition du cable :"), std::string::npos) << m;
  c = cable(7);
  EXPECT_EQ(titre(c.NOM_CABLE), "Ancien");
  EXPECT_EQ(c.NUM_DISPO_PREC, 2);
  EXPECT_EQ(c.NB_CAB_SIMUL, -4);
  EXPECT_EQ(c.NB_BAR, 1);
  EXPECT_EQ(c.NB_PT, 2);
  // One point line replaces the whole trace.
  executer("CABLE 7 'Nouveau'\nTRACE 5 5 5\n");
  c = cable(7);
  EXPECT_EQ(titre(c.NOM_CABLE), "Nouveau");
  ASSERT_EQ(c.NB_PT, 1);
  EXPECT_EQ((*c.TAB_POINT)[0].XYZ, (std::array<double, 3>{5, 5, 5}));
  // TENSION2 is kept as it was stored.
  executer("CABLE 8\nTENSION2 EXTREMITE ORIGINE\n");
  executer("CABLE 8\nPASTRACE 1\n");
  EXPECT_EQ(cable(8).TYP_MISE_TENSION, 6);
}

TEST_F(Commandes, TracePointsTheirCodesAndAngles) {
  struct Cas {
    int type_pb;
    const char* ligne;
    double typ, gis, pente;
  };
  const Cas cas[] = {
      {310, "GISEMENT 0.1", 1, 0.1, 0},
      {310, "PENTE 0.2", 2, 0, 0.2},
      {210, "PENTE 0.2", 1, 0.2, 0},  // plane frame: the slope is in the frame's plane
      {310, "PENTE 0.2 GISEMENT 0.3", 3, 0.3, 0.2},
      {310, "GISEMENT 0.3 PENTE 0.2", 3, 0.3, 0.2},
      {310, "ALIGNE", 4, 0, 0},
      {210, "RAYON 5", 6, 5, 0},
  };
  std::int32_t n = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.ligne);
    type_probleme(k.type_pb);
    EXPECT_EQ(executer("CABLE " + std::to_string(n) + "\nTRACE\nEXTERIEUR 1 2 3 " + k.ligne + "\n"), "");
    const CBL_CABLE c = cable(n++);
    ASSERT_GE(c.NB_PT, 1);
    const auto& p = (*c.TAB_POINT)[0];
    EXPECT_EQ(p.TYP_POINT, k.typ);
    EXPECT_EQ(p.TYP_INT_EXT, 1);
    EXPECT_EQ(p.XYZ, (std::array<double, 3>{1, 2, 3}));
    EXPECT_EQ(p.GIS_RAY, k.gis);
    EXPECT_EQ(p.PENTE, k.pente);
  }
  // A bearing in a plane frame would lift the cable out of the frame's
  // plane: refused, alone or with a slope, and the cable is not stored (a
  // cable stored before keeps its trace).
  type_probleme(210);
  n = 30;
  for (const char* l : {"GISEMENT 0.1", "PENTE 0.2 GISEMENT 0.3", "GISEMENT 0 PENTE 0.2"}) {
    SCOPED_TRACE(l);
    const std::string num = std::to_string(n);
    ASSERT_EQ(executer("CABLE " + num + "\nTRACE\n0 0\n10 0\n"), "");
    const std::string r = executer("CABLE " + num + "\nTRACE\n0 0\n5 -1 " + l + "\n10 0\n");
    EXPECT_EQ(compter(r, "erreur : cable :        " + num + " GISEMENT impossible en portique plan"), 1) << r;
    const CBL_CABLE c = cable(n++);
    ASSERT_EQ(c.NB_PT, 2);
    EXPECT_EQ((*c.TAB_POINT)[1].XYZ[0], 10);
  }
  // A circle point adds three points of code 7; the coordinates by name; the
  // exterior choice holds for the following points; a bad line is skipped.
  type_probleme(310);
  const std::string m = executer("CABLE 20\nTRACE EXTERIEUR 0 0 0\nZ 3 X 1\n4 0 0 RAYON 5\n9 EFFORT\nINTERIEUR 8\nPASTRACE 2\n");
  EXPECT_NE(m.find("point du trace ignore : x [y z] puis une seule tangente"), std::string::npos) << m;
  const CBL_CABLE c = cable(20);
  ASSERT_EQ(c.NB_PT, 7);
  const auto& t = *c.TAB_POINT;
  EXPECT_EQ(t[1].XYZ, (std::array<double, 3>{1, 0, 3}));
  EXPECT_EQ(t[1].TYP_INT_EXT, 1);
  EXPECT_EQ(t[2].TYP_POINT, 6);
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(t[std::size_t(i)].TYP_POINT, 7);
    EXPECT_EQ(t[std::size_t(i)].TYP_INT_EXT, 1);
    EXPECT_EQ(t[std::size_t(i)].XYZ, (std::array<double, 3>{}));
  }
  EXPECT_EQ(t[6].TYP_INT_EXT, 0);
  EXPECT_EQ(t[6].XYZ[0], 8);
  EXPECT_EQ(c.PAS_DECOUPAGE, 2);
}

TEST_F(Commandes, DeviceDefaultsDerivedValuesAndChecks) {
  const std::string m = executer("PRECONTRAINTE 1\n");
  EXPECT_NE(m.find("attention : Module Ep nul pour precontrainte"), std::string::npos) << m;
  PRC_MOD::PRC_DISPOSITIF d = dispositif(1);
  EXPECT_EQ(d.TEMPS_LIMITE_RELAX, -1.0);
  EXPECT_EQ(d.LOI_SCELLEMENT, 1);
  EXPECT_FALSE(d.OK_PRETENSION);
  EXPECT_EQ(d.NOM_PREC->size(), 0u);

  struct Cas {
    const char* lignes;
    double relax, frot_l;
  };
  const Cas cas[] = {
      {"YOUNG 190000 RELAXATION 0\n", 500000, 0},
      {"YOUNG 190000 RELAXATION -5\n", -1, 0},
      {"YOUNG 190000 RELAXATION 1000\n", 1000, 0},
      {"YOUNG 190000 FROTTEMENT PSI 0.003\n", -1, 0.003},
      {"YOUNG 190000 FROTTEMENT RAPPORT 2 PHI 0.2 PSI 0.003\n", -1, 0.4},
      {"YOUNG 190000 FROTTEMENT PHI 0.2\nRAPPORT 2\n", -1, 0.4},
  };
  std::int32_t n = 10;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lignes);
    EXPECT_EQ(executer("PRECONTRAINTE " + std::to_string(n) + "\n" + k.lignes), "");
    d = dispositif(n++);
    EXPECT_EQ(d.TEMPS_LIMITE_RELAX, k.relax);
    EXPECT_DOUBLE_EQ(d.FROT_LONGUEUR, k.frot_l);
  }
  // Pre-tension, bilinear: lengths 1.5 and 0.5 give 1.5 and 1.5; 1.3 gives 1.
  EXPECT_EQ(executer("PRECONTRAINTE 3 'P' 1\nYOUNG 195000 TENSION 1400 FPRG 1860 PRETENSION BILINEAIRE LONGUEURS 1.5 0.5 COEF 1.3\n"), "");
  d = dispositif(3);
  EXPECT_TRUE(d.OK_PRETENSION);
  EXPECT_EQ(d.LOI_SCELLEMENT, 3);
  EXPECT_EQ(d.LG_SCELLEMENT_1, 1.5);
  EXPECT_EQ(d.LG_SCELLEMENT_2, 1.5);
  EXPECT_EQ(d.COEF_SCELLEMENT, 1.0);
  EXPECT_EQ(titre(d.NOM_PREC), "P 1");
  // Redefined with a new tensioning stress only: the rest stays.
  const std::string r = executer("PRECONTRAINTE 3\nTENSION 2000\n");
  EXPECT_NE(r.find("attention : redefinition du dispositif de precontrainte :"), std::string::npos) << r;
  EXPECT_NE(r.find("contrainte de mise en tension > fprg"), std::string::npos) << r;
  d = dispositif(3);
  EXPECT_EQ(d.SIGMA_TENSION, 2000);
  EXPECT_EQ(d.FPRG, 1860);
  EXPECT_EQ(d.LOI_SCELLEMENT, 3);
  EXPECT_EQ(titre(d.NOM_PREC), "P 1");
  // A repeated friction coefficient is a syntax error of its line.
  EXPECT_NE(executer("PRECONTRAINTE 4\nYOUNG 1 FROTTEMENT PHI 0.1 PHI 0.2\n").find("erreur de syntaxe"), std::string::npos);
  // Device 0 cannot be stored.
  EXPECT_NE(executer("PRECONTRAINTE 0\nYOUNG 1\n").find("erreur : numero hors limites : dispositif 0 (de 1 a "),
            std::string::npos);
}

}  // namespace
