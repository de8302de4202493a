// The node, support and bar tables of records made field by field: their
// exact lines (the numbers as a Fortran compiler writes them with the same
// edit descriptors), envelopes with their concomitance lines, the choice of
// objects and the "non defini" rows, the bar families of the option mask and
// the tables of generalised stresses.
#include "EnregistrementEssai.hpp"
#include "ListeEssai.hpp"
#include "Resu_Liste/QOR_RESU_DEF_ECRITURE_RESULTATS_MOD.hpp"

namespace {

using namespace essai_liste;

// A plane-frame envelope: node 10 active, 20 inactive, -30 not defined;
// support 5 on node 10; bar 1 with a section holding efforts and stresses and
// one holding efforts only, bar 2 without results. The node digit 3 (Dy
// governs), the support digit 0, the bar code 4 (Mz governs).
Enregistrement ENVELOPPE_PLANE() {
  Enregistrement e;
  e.type_pb = 210;
  e.noeuds = {{10, true, {-1.5, -0.25, 0.001, 2.0, 0.0, 0.002}},
              {20, false, {0, 0, 0, 1, 1, 1}},
              {-30, false, {}}};
  e.appuis = {{5, true, 1, {-100, 0, 12.5, 100, 50, 25}}};
  e.barres = {{1, true, true,
               {{0.0, {1, 2, 3, 4, 5}, {-10, -1, -2, -3.5, 5e-10}, {10, 1, 2, 3.5, 1e6}},
                {4.0, {1, 2, 3}, {-20, -2, -4}, {20, 2, 4}}}},
              {2, true, false, {}}};
  e.titre = "env";
  e.concomitance = 403;
  return e;
}

class Tables : public Liste {};

TEST_F(Tables, EnvelopeOfAPlaneFrame) {
  ENVELOPPE_PLANE().stocker(5, 4);
  const auto lu = lister("RESULTATS ENV 4 NOEUD APPUI BARRE EFFORT CONTR\n");
  EXPECT_EQ(console_lue, "");
  const std::vector<std::string> attendu = {
      " --- RESULTATS DE L'ENVELOPPE :        4 ---",
      "",
      " Titre : env",
      "  ",
      " ==> Resultats concomitants des extrema du deplacement Dy",
      "    Noeud        Dx          Dy          Rz",
      "         10 Min -1.5000     -.25000     0.10000E-02",
      "            Max  2.0000      0.0000     0.20000E-02",
      "",
      "    Appui    Noeud        Fx          Fy          Mz",
      "          5         10 Min -100.00      0.0000      12.500    ",
      "                       Max  100.00      50.000      25.000    ",
      "",
      " ==> Resultats concomitants des extrema de l'effort Mz",
      "    Barre   Abscisse      N            Ty           Mz         Ctr Vy      Ctr Wy   ",
      "          1      0.000 Min  -10.000      -1.0000      -2.0000      -3.5000       0.0000    ",
      "                       Max   10.000       1.0000       2.0000       3.5000      0.10000E+07",
      "          1      4.000 Min  -20.000      -2.0000      -4.0000    ",
      "                       Max   20.000       2.0000       4.0000    ",
      "",
      "",
  };
  EXPECT_EQ(lu, attendu);
}

// The node lines of the request NOEUD 20, 30, 40, 10, 10 on the envelope of
// ENVELOPPE_PLANE.
const std::vector<std::string> NOEUDS_20_30_40_10_10 = {
    "         20 Min  0.0000      0.0000      0.0000    ",
    "            Max  1.0000      1.0000      1.0000    ",
    "         30          non defini",
    "         40          non defini",
    "         10 Min -1.5000     -.25000     0.10000E-02",
    "            Max  2.0000      0.0000     0.20000E-02",
    "         10 Min -1.5000     -.25000     0.10000E-02",
    "            Max  2.0000      0.0000     0.20000E-02",
};

// Requested numbers: an inactive node whose number is positive is printed, a
// node stored negative and a missing one are "non defini", a duplicate is
// listed twice; a support that is not in the record is "non defini ou non
// active"; the incoherence line stands above the heading.
TEST_F(Tables, RequestedNumbersAndIncoherentConcomitances) {
  Enregistrement e = ENVELOPPE_PLANE();
  e.titre = "";
  e.concomitance = 11;
  e.stocker(5, 2);
  const auto lu = lister("RESULTATS ENV 2 NOEUD 20, 30, 40, 10, 10 APPUI 5, 7\n");
  std::vector<std::string> attendu = {
      " --- RESULTATS DE L'ENVELOPPE :        2 ---",
      "  ",
      " ==> ATTENTION : resultats comportant des incoherences sur les concomitances",
      "    Noeud        Dx          Dy          Rz",
  };
  attendu.insert(attendu.end(), NOEUDS_20_30_40_10_10.begin(), NOEUDS_20_30_40_10_10.end());
  attendu.insert(attendu.end(), {
      "",
      " ==> ATTENTION : resultats comportant des incoherences sur les concomitances",
      "    Appui    Noeud        Fx          Fy          Mz",
      "          5         10 Min -100.00      0.0000      12.500    ",
      "                       Max  100.00      50.000      25.000    ",
      "          7          non defini ou non active",
      "",
      "",
  });
  EXPECT_EQ(lu, attendu);
}

// A long request (past the first few numbers the record's numbers are
// looked up through an index): the same answers as a short one, each time a
// number comes back.
TEST_F(Tables, LongRequestsAnswerAsShortOnes) {
  Enregistrement e = ENVELOPPE_PLANE();
  e.titre = "";
  e.concomitance = 11;
  e.stocker(5, 2);
  const auto lu = lister("RESULTATS ENV 2 NOEUD 20, 30, 40, 10, 10, 20, 30, 40, 10, 10, 30\n");
  const std::vector<std::string>& bloc = NOEUDS_20_30_40_10_10;
  std::vector<std::string> attendu = {
      " --- RESULTATS DE L'ENVELOPPE :        2 ---",
      "  ",
      " ==> ATTENTION : resultats comportant des incoherences sur les concomitances",
      "    Noeud        Dx          Dy          Rz",
  };
  for (int k = 0; k < 2; ++k) attendu.insert(attendu.end(), bloc.begin(), bloc.end());
  attendu.insert(attendu.end(), {"         30          non defini", "", ""});
  EXPECT_EQ(lu, attendu);
}

}  // namespace

namespace {

// A plane-frame load case: bar 1 with a section holding every ordinary value
// and six generalised stresses, one holding efforts only and one holding
// displacements only; bar 2 without results; bar 3 with a value below 1e-9.
void BARRES_PLANES() {
  Enregistrement e;
  e.noeuds = {{1, true, {0, 0, 0}}};
  e.barres = {{1, true, true,
               {{0.0,
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                 {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16.5},
                 {}},
                {2.5, {1, 2, 3}, {-1, -2, -3}, {}},
                {5.0, {6, 7, 8}, {0.25, 0.5, 0.75}, {}}}},
              {2, false, false, {}},
              {3, true, true, {{1.0, {1, 2, 3}, {7, 5e-10, -7}, {}}}}};
  e.contrg = {{1, "g un"}, {2, "g deux"}, {3, "g trois"}, {4, "g quatre"}, {5, "g cinq"}, {6, "g six"}};
  e.stocker(1, 1);
}

const std::string CAS1 = " --- RESULTATS DU CHARGEMENT :        1 ---";
const std::string FAMILLE3 = "    Barre   Abscisse      N            Ty           Mz         Ctr Vy      Ctr Wy   ";
const std::string FAMILLE6 = "    Barre   Abscisse      Dx           Dy           Rz             Px          Py   ";

// Every group of values: efforts with stresses, then displacements with
// pressures; a section lacking a table's values gives no row, a column it
// lacks is left blank.
TEST_F(Tables, BarFamiliesOfAPlaneFrame) {
  BARRES_PLANES();
  const auto lu = lister("RESULTATS CHARG 1 BARRE 1 EFFORT CONTR DEPLA PRESS\n");
  const std::vector<std::string> attendu = {
      CAS1,
      "  ",
      FAMILLE3,
      "          1      0.000       1.5000       2.5000       3.5000       4.5000       5.5000    ",
      "          1      2.500      -1.0000      -2.0000      -3.0000    ",
      "",
      FAMILLE6,
      "          1      0.000       6.5000       7.5000       8.5000       9.5000       10.500    ",
      "          1      5.000      0.25000      0.50000      0.75000    ",
      "",
      "",
  };
  EXPECT_EQ(lu, attendu);
}

// Requested bars: one without results and one missing each give a blank line
// and "non defini ou non active"; a value below 1e-9 is printed as 0; a
// second bar request of the same family writes no heading.
TEST_F(Tables, RequestedBarsAndRepeatedRequest) {
  BARRES_PLANES();
  const auto lu = lister("RESULTATS CHARG 1 BARRE 2, 9, 3 BARRE 3\n");
  const std::string famille1 = "    Barre   Abscisse      N            Ty           Mz      ";
  const std::string ligne3 = "          3      1.000       7.0000       0.0000      -7.0000    ";
  const std::vector<std::string> attendu = {
      CAS1,
      "  ",
      famille1,
      "",
      "          2          non defini ou non active",
      "",
      "          9          non defini ou non active",
      "",
      ligne3,
      "",
      ligne3,
      "",
      "",
  };
  EXPECT_EQ(lu, attendu);
}

// The same bars asked three times in one request: the third time through
// the index.
TEST_F(Tables, LongBarRequestAnswersAsAShortOne) {
  BARRES_PLANES();
  const auto lu = lister("RESULTATS CHARG 1 BARRE 2, 9, 3, 2, 9, 3, 2, 9, 3\n");
  const std::string ligne3 = "          3      1.000       7.0000       0.0000      -7.0000    ";
  std::vector<std::string> attendu = {CAS1, "  ", "    Barre   Abscisse      N            Ty           Mz      "};
  for (int k = 0; k < 3; ++k)
    attendu.insert(attendu.end(),
                   {"", "          2          non defini ou non active", "", "          9          non defini ou non active",
                    "", ligne3});
  attendu.insert(attendu.end(), {"", ""});
  EXPECT_EQ(lu, attendu);
}

// Generalised stresses only: at most five columns a table, a number the
// record does not hold named on a line of its own and not counted.
TEST_F(Tables, GeneralisedStressTablesOfFiveColumns) {
  BARRES_PLANES();
  const auto lu = lister("RESULTATS CHARG 1 BARRE 1 CONTRG 1, 2, 9, 3, 4, 5, 6\n");
  const std::vector<std::string> attendu = {
      CAS1,
      "  ",
      " Contrainte :         9 n'est pas en base de donnees",
      " Contrainte :        1g un",
      " Contrainte :        2g deux",
      " Contrainte :        3g trois",
      " Contrainte :        4g quatre",
      " Contrainte :        5g cinq",
      "",
      "    Barre Abscisse               1           2           3           4           5 ",
      "          1      0.000       11.500       12.500       13.500       14.500       15.500    ",
      "",
      " Contrainte :        6g six",
      "",
      "    Barre Abscisse               6 ",
      "          1      0.000       16.500    ",
      "",
      "",
  };
  EXPECT_EQ(lu, attendu);
  // Every generalised stress of the record: the same two tables.
  const auto tous = lister("RESULTATS CHARG 1 BARRE 1 CONTRG TOUT\n");
  EXPECT_EQ(std::count_if(tous.begin(), tous.end(), [](const std::string& l) { return l.rfind(" Contrainte :", 0) == 0; }),
            6);
  EXPECT_EQ(std::count(tous.begin(), tous.end(), "    Barre Abscisse               6 "), 1);
}

// Space frames list efforts and stresses, displacements and pressures, each
// group in a table of its own.
TEST_F(Tables, SpaceFrameFamiliesApart) {
  Enregistrement e;
  e.type_pb = 310;
  e.noeuds = {{1, true, {0, 0, 0, 0, 0, 0}}};
  std::vector<int> codes;
  std::vector<double> v;
  for (int k = 1; k <= 20; ++k) codes.push_back(k), v.push_back(k);
  e.barres = {{1, true, true, {{0.0, codes, v, {}}}}};
  e.stocker(1, 1);
  auto entetes = [](const std::vector<std::string>& lu) {
    std::vector<std::string> r;
    for (const auto& l : lu)
      if (l.rfind("    Barre", 0) == 0) r.push_back(l);
    return r;
  };
  EXPECT_EQ(entetes(lister("RESULTATS CHARG 1 BARRE EFFORT CONTR\n")),
            (std::vector<std::string>{
                "    Barre   Abscisse      N            Ty           Tz           Mx           My           Mz      ",
                "    Barre   Abscisse   Ctr VyVz    Ctr WyVz    Ctr VyWz    Ctr WyWz  "}));
  EXPECT_EQ(entetes(lister("RESULTATS CHARG 1 BARRE DEPLA PRESS\n")),
            (std::vector<std::string>{
                "    Barre   Abscisse      Dx           Dy           Dz           Rx           Ry           Rz      ",
                "    Barre   Abscisse        Px          Py          Pz          Mx   "}));
}

// The concomitance line of each table from the record's packed word.
TEST_F(Tables, ConcomitanceLines) {
  struct Cas {
    int type_pb, genre, mot;
    std::vector<std::string> lignes;  // the concomitance lines of the node, support and bar tables
  } cas[] = {
      {210, 5, 3, {" ==> Resultats concomitants des extrema du deplacement Dy"}},
      {210, 5, 2, {" ==> Resultats concomitants des extrema du deplacement Dx"}},  // none above the supports
      {220, 5, 30, {" ==> Resultats concomitants des extrema de la reaction Fz"}},
      {310, 5, 900, {" ==> Resultats concomitants des extrema de la contrainte Ctr WyVz"}},
      // A moving-load case: its supports without a governing reaction show
      // each component's own extremes, and say so; with one, its concomitants.
      {310, 6, 1300,
       {" ==> Extrema de chaque composante des reactions, chacun pour lui-meme (valeurs non concomitantes)",
        " ==> Resultats concomitants des extrema du deplacement Dy"}},
      {220, 6, 30, {" ==> Resultats concomitants des extrema de la reaction Fz"}},
      {210, 5, 1900, {" ==> Resultats concomitants des extrema de la pression Py"}},
      {210, 5, 2400, {" ==> Resultats concomitants des extrema de la contrainte generalisee :         3"}},
      {210, 5, 100, {" ==> ATTENTION : resultats comportant des incoherences sur les concomitances"}},
      {210, 1, 413, {}},  // a load case has none, whatever its word
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.type_pb) + " " + std::to_string(c.mot));
    const int ndl = c.type_pb == 310 ? 6 : 3, nmm = c.genre == 1 ? 1 : 2;
    Enregistrement e;
    e.type_pb = c.type_pb;
    e.noeuds = {{1, true, std::vector<double>(size_t(ndl * nmm), 1.0)}};
    e.appuis = {{1, true, 1, std::vector<double>(size_t(ndl * nmm), 1.0)}};
    e.barres = {{1, true, true, {{0.0, {1}, {1}, {1}}}}};
    e.concomitance = c.mot;
    e.stocker(c.genre, 1);
    const std::string famille = c.genre == 1 ? "CHARG" : c.genre == 5 ? "ENV" : "SURCH";
    const auto lu = lister("RESULTATS " + famille + " 1 NOEUD APPUI BARRE\n");
    std::vector<std::string> lignes;
    for (const auto& l : lu)
      if (l.rfind(" ==>", 0) == 0) lignes.push_back(l);
    EXPECT_EQ(lignes, c.lignes);
  }
}

// An envelope whose nodes were not studied says so, with the moving load
// that made it; a moving-load case only that its nodes were not studied.
TEST_F(Tables, NodesNotStudied) {
  Enregistrement e = ENVELOPPE_PLANE();
  e.titre = "";
  e.deplacements = false;
  e.stocker(5, 1);
  e.stocker(6, 1);
  EXPECT_EQ(lister("RESULTATS ENV 1 NOEUD 10\n"),
            (std::vector<std::string>{" --- RESULTATS DE L'ENVELOPPE :        1 ---", "  ", "    Noeud        Dx          Dy          Rz",
                                      " ", "   - Deplacements des noeuds non etudies -",
                                      "    ( Enveloppe contenant une surcharge )", "", ""}));
  EXPECT_EQ(lister("RESULTATS SURCH 1 NOEUD\n"),
            (std::vector<std::string>{" --- RESULTATS DE LA SURCHARGE :        1 ---", "  ",
                                      "    Noeud        Dx          Dy          Rz", " ",
                                      "   - Deplacements des noeuds non etudies -", "", ""}));
}

// After the bar tables of a governed envelope, a page break in the support
// table that follows repeats the case heading, then the support heading,
// without the bars' concomitance line.
TEST_F(Tables, BarConcomitanceLineDoesNotOutliveTheBarTables) {
  Enregistrement e;
  for (int k = 1; k <= 20; ++k) {
    e.noeuds.push_back({k, true, {0, 0, 0, 0, 0, 0}});
    e.appuis.push_back({k, true, k, {0, 0, 0, 1, 1, 1}});
  }
  e.barres = {{1, true, true, {{0.0, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}}}}};
  e.concomitance = 400;
  e.stocker(5, 1);
  const auto lu = lister("RESULTATS ENV 1 BARRE APPUI\n", true, 16);
  int pages = 0;
  for (size_t i = 0; i < lu.size(); ++i) {
    if (lu[i].find("PROGRAMME QOR Version") == std::string::npos) continue;
    ++pages;
    if (pages == 1) continue;
    EXPECT_EQ(lu.at(i + 3), " --- RESULTATS DE L'ENVELOPPE :        1 ---   (suite)");
    EXPECT_EQ(lu.at(i + 4), "  ");
    EXPECT_EQ(lu.at(i + 5), "    Appui    Noeud        Fx          Fy          Mz");
  }
  EXPECT_GE(pages, 3);
  EXPECT_EQ(std::count(lu.begin(), lu.end(), " ==> Resultats concomitants des extrema de l'effort Mz"), 1);
}

}  // namespace

namespace {

// The component names other listings take from the tables' headings: per
// problem type, the axes a plane frame (x, y in its plane), a grid (loads
// along z, moments about x and y) and a space frame carry.
TEST(NomsComposantes, ParTypeDeProbleme) {
  namespace T = QOR_RESU_DEF_ECRITURE_RESULTATS_MOD;
  struct Cas {
    T::FamilleComposantes famille;
    int type_pb;
    std::vector<std::string> noms;
  };
  const std::vector<Cas> table = {
      {T::COMP_EFFORTS, 210, {"N", "Ty", "Mz"}},
      {T::COMP_EFFORTS, 220, {"Mx", "Tz", "My"}},
      {T::COMP_EFFORTS, 310, {"N", "Ty", "Tz", "Mx", "My", "Mz"}},
      {T::COMP_REACTIONS, 210, {"Fx", "Fy", "Mz"}},
      {T::COMP_REACTIONS, 220, {"Mx", "Fz", "My"}},
      {T::COMP_REACTIONS, 310, {"Fx", "Fy", "Fz", "Mx", "My", "Mz"}},
      {T::COMP_DEPLACEMENTS, 210, {"Dx", "Dy", "Rz"}},
      {T::COMP_DEPLACEMENTS, 220, {"Rx", "Dz", "Ry"}},
      {T::COMP_DEPLACEMENTS, 310, {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"}},
      {T::COMP_CONTRAINTES, 210, {"Ctr Vy", "Ctr Wy"}},
      {T::COMP_CONTRAINTES, 310, {"Ctr VyVz", "Ctr WyVz", "Ctr VyWz", "Ctr WyWz"}},
      {T::COMP_PRESSIONS, 220, {"Mx", "Pz"}},
      {T::COMP_PRESSIONS, 310, {"Px", "Py", "Pz", "Mx"}},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(std::to_string(c.famille) + " " + std::to_string(c.type_pb));
    for (std::size_t k = 0; k < c.noms.size(); ++k)
      EXPECT_EQ(T::RESU_NOM_COMPOSANTE(c.famille, int(k + 1), c.type_pb), c.noms[k]) << k + 1;
    // Beyond the type's components, and for no problem type, no name.
    EXPECT_EQ(T::RESU_NOM_COMPOSANTE(c.famille, int(c.noms.size() + 1), c.type_pb), "");
    EXPECT_EQ(T::RESU_NOM_COMPOSANTE(c.famille, 0, c.type_pb), "");
    EXPECT_EQ(T::RESU_NOM_COMPOSANTE(c.famille, 1, 0), "");
  }
}

}  // namespace
