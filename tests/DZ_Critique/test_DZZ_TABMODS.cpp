// The buckling mode table "+DZZ0" and the writer of buckling results.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Structures.hpp"
#include "DZ_Critique/DZL_RESU_LISTE_MODE_CRITIQUE_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Modele/PRS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "DZ_Critique/QOR_DZ2_ECRIT_RESU_BD_MOD.hpp"

namespace DZZ = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;

class TableDZZ : public qor_test_bd::BaseTest {};

// The stored table read into t, whose maximum is set first: the status.
int RELIRE(DZZ::TABMODS& t, std::int32_t maximum, bool& present) {
  t.NB_MODE_MAX = maximum;
  int code = -1;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, code);
  return code;
}

TEST_F(TableDZZ, AbsenteEtTableDeDemarrage) {
  DZZ::TABMODS t;
  bool present = true;
  int code = RELIRE(t, 99, present);
  EXPECT_FALSE(present);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(t.NB_MODE_MAX, 99);  // untouched
  DZZ::DZZ_TABMODS_ECRIRE_INITIAL(-3, false, code);
  ASSERT_EQ(code, 0);
  DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, code);
  ASSERT_TRUE(present);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(t.NB_MODE_MAX, 1);  // a negative count is taken as 1
  EXPECT_FALSE(t.OK_N_TRACTION);
  EXPECT_EQ(DZZ::DZZ_TABMODS_NB_MODE(t), 0);
  EXPECT_EQ(t.TAB_XS_BAR.n1, 0);
  std::int32_t lignes = -1, colonnes = -1;
  DZZ::DZZ_TABMODS_LIRE_TAB_XS_BAR(t, &lignes, &colonnes);
  EXPECT_EQ(lignes, 0);
  EXPECT_EQ(colonnes, 0);
  // Emptying keeps the largest count and resets the option.
  DZZ::DZZ_TABMODS_VIDER(t);
  EXPECT_EQ(t.NB_MODE_MAX, 1);
  EXPECT_TRUE(t.OK_N_TRACTION);
}

// A damaged table: a mode, maximum or bar count, or the extents of a table,
// that no record could hold is a database failure; the table is left empty
// with its maximum as it was.
TEST_F(TableDZZ, ADamagedCountIsRefused) {
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  // The head: modes, maximum, total stiffness, three flags, bars; then what follows.
  auto tete = [](std::int32_t modes, std::int32_t maximum, std::int32_t barres, std::vector<std::int32_t> suite) {
    std::vector<std::int32_t> m{modes, maximum, 0, 0, 0, 0, 0, barres};
    m.insert(m.end(), suite.begin(), suite.end());
    return m;
  };
  // One mode: its five reals, then the extents of its first table.
  auto mode = [](std::int32_t n1, std::int32_t n2) {
    std::vector<std::int32_t> m(10, 0);
    m.insert(m.end(), {n1, n2});
    return m;
  };
  qor_test_bd::ESSAYER_RECORDS("+DZZ0", 1,
                               {{"modes", tete(E, 1, 0, {}), DZZ::DZZ_ECHEC_BD},
                                {"modes, a hundred million", tete(100000000, 1, 0, {}), DZZ::DZZ_ECHEC_BD},
                                {"maximum", tete(0, E, 0, {}), DZZ::DZZ_ECHEC_BD},
                                {"bars", tete(0, 1, E, {}), DZZ::DZZ_ECHEC_BD},
                                {"a mode's table", tete(1, 1, 0, mode(6, E)), DZZ::DZZ_ECHEC_BD},
                                {"a mode's table, product", tete(1, 1, 0, mode(1 << 16, 1 << 16)), DZZ::DZZ_ECHEC_BD},
                                {"sections", tete(0, 1, 0, {1 << 16, 0, 1 << 16}), DZZ::DZZ_ECHEC_BD},
                                {"nothing", tete(0, 1, 0, {0, 0, 0}), DZZ::DZZ_OK}},
                               [] {
                                 DZZ::TABMODS t;
                                 bool present = false;
                                 const int code = RELIRE(t, 7, present);
                                 EXPECT_TRUE(present);
                                 if (code != DZZ::DZZ_OK) {
                                   EXPECT_TRUE(t.MODES.empty() && t.TAB_NUM_BAR_RESU.empty());
                                   EXPECT_EQ(t.NB_MODE_MAX, 7);
                                 }
                                 return code;
                               });
}

TEST_F(TableDZZ, AllerRetourDeTroisModes) {
  DZZ::TABMODS t;
  t.NB_MODE_MAX = 12;
  t.RIGIDITE_TOT = 2.5;
  t.OK_SORTIE_DEPLACT = true;
  for (int i = 1; i <= 3; ++i) {
    DZZ::MODE_STR m;
    m.NC = 10.0 * i;
    m.ALPHA = 0.5 * i;
    m.MPHI = 1.0;
    m.TAB_DEPLA_N.dimensionner(2, 6);
    for (int c = 1; c <= 6; ++c) m.TAB_DEPLA_N(2, c) = c + 10 * i;
    if (i == 3) m.TAB_DEPLA_N_GD_SD.dimensionner(2, 4);
    ASSERT_TRUE(DZZ::DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m));
  }
  t.TAB_XS_BAR.dimensionner(2, 2);
  t.TAB_XS_BAR(1, 2) = 4.0;
  t.TAB_XS_BAR(2, 2) = 5.0;
  int code = -1;
  DZZ::DZZ_TABMODS_ECRIRE_EN_BD(t, code);
  ASSERT_EQ(code, 0);
  std::int32_t nb = 0;
  bool present = false;
  DZZ::DZZ_TABMODS_RECHERCHE_EN_BD(present, nb, code);
  EXPECT_TRUE(present);
  EXPECT_EQ(nb, 3);
  DZZ::TABMODS l;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(l, present, code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(DZZ::DZZ_TABMODS_NB_MODE(l), 3);
  EXPECT_EQ(l.NB_MODE_MAX, 12);
  EXPECT_EQ(l.RIGIDITE_TOT, 2.5);
  EXPECT_TRUE(l.OK_SORTIE_DEPLACT);
  EXPECT_FALSE(l.OK_SORTIE_FREQUENCE);
  EXPECT_EQ(l.MODES[1].NC, 20.0);
  // A mode written without a second table reads back with a 1 x 1 zero one.
  EXPECT_EQ(l.MODES[0].TAB_DEPLA_N_GD_SD.n1, 1);
  EXPECT_EQ(l.MODES[0].TAB_DEPLA_N_GD_SD.n2, 1);
  EXPECT_EQ(l.MODES[2].TAB_DEPLA_N_GD_SD.n2, 4);
  EXPECT_EQ(l.TAB_XS_BAR(2, 2), 5.0);
  EXPECT_EQ(l.TAB_XS_BAR(1, 2), 4.0);
  // Row 2 of mode 2 as positions 7..12 of a vector; beyond d1 x d2 kept.
  std::vector<double> v(14, -1.0);
  DZZ::DZZ_TABMODS_LIRE_TAB_VDEPLA_MODE(l, 2, v);
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(v[std::size_t(6 + c - 1)], c + 20);
  EXPECT_EQ(v[12], -1.0);
  DZZ::MODE_STR m;
  DZZ::DZZ_TABMODS_LIRE_MODE_STR(l, 4, m);
  EXPECT_EQ(m.NC, 0.0);
  EXPECT_EQ(m.TAB_DEPLA_N.n1, 0);
}

// The stored table read slot by slot in its documented order: the counts,
// the total stiffness and the three flags, the bars listed, each mode's five
// reals and its two node tables with their counts (a mode without a second
// table stores a 1 x 1 zero), the abscissae's counts (the second table's
// column count of the last mode between them) and their rows; nothing else.
TEST_F(TableDZZ, TheStoredTableFollowsItsDocumentedOrder) {
  DZZ::TABMODS t;
  t.NB_MODE_MAX = 12;
  t.RIGIDITE_TOT = 2.5;
  t.OK_SORTIE_DEPLACT = true;
  t.OK_N_TRACTION = false;
  t.TAB_NUM_BAR_RESU = {3, 8};
  for (int k = 1; k <= 2; ++k) {
    DZZ::MODE_STR m;
    m.NC = 10.5 * k, m.ALPHA = 0.25 * k, m.MPHI = 1.5 * k, m.TAUX_PART = 0.125 * k, m.CUMUL_TAUX_PART = 0.625 * k;
    m.TAB_DEPLA_N.dimensionner(2, 3);  // (node, component) = 100 mode + 10 node + component
    for (int i = 1; i <= 2; ++i)
      for (int c = 1; c <= 3; ++c) m.TAB_DEPLA_N(i, c) = 100 * k + 10 * i + c;
    if (k == 2) {
      m.TAB_DEPLA_N_GD_SD.dimensionner(3, 4);
      for (int i = 1; i <= 3; ++i)
        for (int c = 1; c <= 4; ++c) m.TAB_DEPLA_N_GD_SD(i, c) = 1000 + 10 * i + c;
    }
    ASSERT_TRUE(DZZ::DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m));
  }
  t.TAB_XS_BAR.dimensionner(2, 3);  // (row, column) = 5000 + 10 row + column
  for (int i = 1; i <= 2; ++i)
    for (int c = 1; c <= 3; ++c) t.TAB_XS_BAR(i, c) = 5000 + 10 * i + c;
  int code = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { DZZ::DZZ_TABMODS_ECRIRE_EN_BD(t, code); });
  ASSERT_EQ(code, 0);
  qor_test_bd::LectureBrute r("+DZZ0", 1);
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{2, 12}));
  EXPECT_EQ(r.D(), 2.5);
  EXPECT_EQ(r.Ls(3), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{3, 8}));
  EXPECT_EQ(r.Ds(5), (std::vector<double>{10.5, 0.25, 1.5, 0.125, 0.625}));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(r.Ds(6), (std::vector<double>{111, 121, 112, 122, 113, 123}));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(r.D(), 0.0);
  EXPECT_EQ(r.Ds(5), (std::vector<double>{21, 0.5, 3, 0.25, 1.25}));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(r.Ds(6), (std::vector<double>{211, 221, 212, 222, 213, 223}));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(r.Ds(12), (std::vector<double>{1011, 1021, 1031, 1012, 1022, 1032, 1013, 1023, 1033, 1014, 1024, 1034}));
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{2, 4, 3}));
  EXPECT_EQ(r.Ds(3), (std::vector<double>{5011, 5012, 5013}));
  EXPECT_EQ(r.Ds(3), (std::vector<double>{5021, 5022, 5023}));
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(TableDZZ, EcritureDesResultatsDUnCalcul) {
  // Three modes with α² m = 0.5, 0.3, 0.1 and RIGIDITE_TOT 2: ratios 0.25,
  // 0.15, 0.05, running sums 0.25, 0.4, 0.45.
  ZoneElements z(210, 3, 2, 1);
  PORTIQUE_EN_L(z, 3, 4);
  QOR_DZ1_RESOL::Resultats r;
  const int ndof = 9;
  r.NB_MODES_OBTENUS = 3;
  for (int i = 0; i < 3; ++i)
    for (int e = 1; e <= ndof; ++e) r.TAB_VR_PHI.push_back(e + 100 * i);
  r.V_NC = {2.0, 3.0, 4.0};
  r.V_ALPHA = {1.0, 1.0, 1.0};
  r.V_MPHI = {0.5, 0.3, 0.1};
  std::vector<char> bloque(ndof, 0);
  bloque[6] = bloque[7] = 1;  // node 3, directions 1 and 2
  DZZ::TABMODS t;
  t.NB_MODE_MAX = 5;
  int ier = -1;
  QOR_DZ2_ECRIT_RESU_BD_MOD::QOR_DZ2_ECRIT_RESU_BD(3, r, 2.0, t, bloque, 3, 2, z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  DZZ::TABMODS l;
  bool present = false;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(l, present, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(DZZ::DZZ_TABMODS_NB_MODE(l), 3);
  EXPECT_EQ(l.NB_MODE_MAX, 5);
  const double taux[] = {0.25, 0.15, 0.05}, cumul[] = {0.25, 0.4, 0.45};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(l.MODES[std::size_t(i)].TAUX_PART, taux[i], 1e-15);
    EXPECT_NEAR(l.MODES[std::size_t(i)].CUMUL_TAUX_PART, cumul[i], 1e-15);
  }
  const auto& m1 = l.MODES[0];
  EXPECT_EQ(m1.TAB_DEPLA_N(3, 1), 0.0);
  EXPECT_EQ(m1.TAB_DEPLA_N(3, 2), 0.0);
  EXPECT_EQ(m1.TAB_DEPLA_N(3, 3), 9.0);
  EXPECT_EQ(m1.TAB_DEPLA_N(2, 1), 4.0);
  // Second table: α φ (λ / 2π)², blocked directions kept.
  const double f = (2.0 / (2 * std::numbers::pi)) * (2.0 / (2 * std::numbers::pi));
  EXPECT_NEAR(m1.TAB_DEPLA_N_GD_SD(3, 1), 7.0 * f, 1e-14);
  EXPECT_EQ(l.TAB_XS_BAR.n1, 2);
  EXPECT_NEAR(l.TAB_XS_BAR(1, 2), 3.0, 1e-14);
  EXPECT_NEAR(l.TAB_XS_BAR(2, 2), 4.0, 1e-14);
  // The drawing's two calls: the counts (bars, 2), then the table.
  std::int32_t lignes = -1, colonnes = -1;
  DZZ::DZZ_TABMODS_LIRE_TAB_XS_BAR(l, &lignes, nullptr);
  DZZ::DZZ_TABMODS_LIRE_TAB_XS_BAR(l, nullptr, &colonnes);
  EXPECT_EQ(lignes, 2);
  EXPECT_EQ(colonnes, 2);
  DZZ::Tableau xs;
  xs.dimensionner(lignes, colonnes);
  DZZ::DZZ_TABMODS_LIRE_TAB_XS_BAR(l, nullptr, nullptr, &xs);
  EXPECT_EQ(xs.v, l.TAB_XS_BAR.v);
  EXPECT_FALSE(l.OK_SORTIE_FREQUENCE);
}

// The listing of one mode: the parameters block and the node rows of a plane
// frame, at their columns (labels 3-32, values 35-46, second label 56-76,
// second value 79-90; node numbers 2-10, values from column 13 every 14).
TEST_F(TableDZZ, ListeDUnModeCritique) {
  DZZ::TABMODS t;
  t.RIGIDITE_TOT = 2.0;
  t.OK_SORTIE_FREQUENCE = t.OK_SORTIE_DEPLACT = true;
  DZZ::MODE_STR m;
  m.NC = 1.23456;
  m.ALPHA = -0.0012346;
  m.MPHI = 1.0;
  m.TAUX_PART = 0.25;
  m.CUMUL_TAUX_PART = 0.25;
  m.TAB_DEPLA_N.dimensionner(2, 3);
  m.TAB_DEPLA_N(2, 1) = 123.456;
  m.TAB_DEPLA_N(2, 3) = 1234567.0;
  ASSERT_TRUE(DZZ::DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m));
  int ier = -1;
  DZZ::DZZ_TABMODS_ECRIRE_EN_BD(t, ier);
  ASSERT_EQ(ier, 0);
  MDL_MODELE_MOD::MDL_NB_NOEUD = 2;
  MDL_MODELE_MOD::MDL_NB_DDL = 3;
  MDL_MODELE_MOD::MDL_TYPE_PB = 210;
  PRS_MOD::PRS_LST_NUM_EXT_NOEUD = {10, 20};
  UNITES_MOD::OUVRIR_SEQUENTIEL(90, "liste.txt", UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
  ASSERT_EQ(ier, 0);
  VUES::BlocTravail bloc(64);
  DZL_RESU_LISTE_MODE_CRITIQUE_MOD::DZL_RESU_LISTE_MODE_CRITIQUE(1, 90, bloc.KA(), CAR_MOD::CAR, ier);
  EXPECT_EQ(ier, 0);
  UNITES_MOD::FERMER(90);
  std::ifstream f("liste.txt");
  std::vector<std::string> l;
  for (std::string s; std::getline(f, s);) l.push_back(s);
  // G12.5: 1.2346 in the first 8 columns then 4 blanks; A30 cuts the third
  // label before its colon; A3 and A21 right-justify.
  const std::vector<std::string> attendu{
      "  Coeff critique (val propre)  :    1.2346        ",
      "  Facteur Participation Modale :  -0.12346E-02             Rigidite Modale :   0.50000    ",
      "  Rigidite Modale Generalisee       1.0000    ",
      "  Taux Participation Modale    :    25.000      %             Cumul        :    25.000      %",
      " ",
      "  Noeud       DX           DY           RZ",
      "        10    0.0000        0.0000        0.0000    ",
      "        20    123.46        0.0000       0.12346E+07",
  };
  EXPECT_EQ(l, attendu);
  MDL_MODELE_MOD::MDL_NB_NOEUD = MDL_MODELE_MOD::MDL_NB_DDL = MDL_MODELE_MOD::MDL_TYPE_PB = 0;
  PRS_MOD::PRS_LST_NUM_EXT_NOEUD.clear();
}

// The shapes handed to the drawing. Five nodes, bar 1 from 1 to 2, bar 2 from
// 2 to 4 put out of service in the kernel, bar 3 from 3 to 5; two modes whose
// node rows are 10 r + c and 100 r + c. No bar is active in the model, so the
// activation leaves the kernel as built.
TEST_F(TableDZZ, FormesDesModesPourLeDessin) {
  ZoneElements z(210, 5, 3, 1);
  for (int n = 1; n <= 5; ++n) z.noeud(n, {double(n), 0.0});
  Section s;
  s.Sx = s.Iz = s.Iy = 1;
  z.barre(1, 1, 2, 1, 1, s);
  z.barre(2, 2, 4, 1, 1, s);
  z.barre(3, 3, 5, 1, 1, s);
  int ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_DESACTIVER(2, ier, z.KB);
  ASSERT_EQ(ier, 0);
  namespace M = MDL_MODELE_MOD;
  M::MDL_NB_NOEUD = 5;
  M::MDL_NB_BAR = 3;
  M::MDL_NB_APPUI = 0;
  PRS_MOD::PRS_LST_ACTIF_NOEUD.assign(5, true);
  PRS_MOD::PRS_LST_ACTIF_BAR.assign(3, false);
  PRS_MOD::PRS_LST_ACTIF_APPUI.clear();

  DZZ::TABMODS t;
  for (int k : {10, 100}) {
    DZZ::MODE_STR m;
    m.TAB_DEPLA_N.dimensionner(5, 3);
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 3; ++c) m.TAB_DEPLA_N(r, c) = k * r + c;
    ASSERT_TRUE(DZZ::DZZ_TABMODS_AJOUTER_MODE_STR_AU_TABMODS(t, m));
  }

  // The node table of mode 2; index NB_MODE + 1 copies nothing.
  DZZ::Tableau n;
  n.dimensionner(5, 3);
  DZZ::DZZ_TABMODS_LIRE_TAB_DEPLA_MODE(t, 2, n);
  EXPECT_EQ(n(4, 3), 403.0);
  std::fill(n.v.begin(), n.v.end(), -1.0);
  DZZ::DZZ_TABMODS_LIRE_TAB_DEPLA_MODE(t, 3, n);
  EXPECT_EQ(n.v, std::vector<double>(15, -1.0));

  auto& mat = MDL_VOISINS_MOD::VOISINS().MAT_LECT_MATERIAU_BAR;
  DZZ::Tableau b;
  b.dimensionner(3, 3, 2);
  std::int32_t barre = 0;
  const bool stub = !mat.installee();
  if (stub) {
    // Without the materials the activation fails: its code, the table untouched.
    std::fill(b.v.begin(), b.v.end(), 7.0);
    DZZ::DZZ_TABMODS_LIRE_DEPLA_BARRES(t, 1, b, barre, ier, z.KB, z.WB);
    EXPECT_NE(ier, 0);
    EXPECT_EQ(b.v, std::vector<double>(18, 7.0));
    mat.installer([](int, std::int32_t, MDL_VOISINS_MOD::MateriauBarre&, int& e) { e = 15; });
  }
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    const int k = i == 1 ? 10 : 100;
    std::fill(b.v.begin(), b.v.end(), 7.0);
    ier = -1;
    DZZ::DZZ_TABMODS_LIRE_DEPLA_BARRES(t, i, b, barre, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(b(1, c, 1), k * 1 + c);
      EXPECT_EQ(b(1, c, 2), k * 2 + c);
      EXPECT_EQ(b(2, c, 1), 0.0);  // out of service
      EXPECT_EQ(b(2, c, 2), 0.0);
      EXPECT_EQ(b(3, c, 1), k * 3 + c);
      EXPECT_EQ(b(3, c, 2), k * 5 + c);
    }
  }
  if (stub) mat.desinstaller();
  M::MDL_NB_NOEUD = M::MDL_NB_BAR = 0;
  PRS_MOD::PRS_LST_ACTIF_NOEUD.clear();
  PRS_MOD::PRS_LST_ACTIF_BAR.clear();
}
