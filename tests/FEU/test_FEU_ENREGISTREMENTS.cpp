// The fire data records: each written by its owner and read back slot by
// slot in its stored order, every value told apart from its neighbours; the
// per-bar table's statuses; reads of numbers never written.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "ESSAI_FEU.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace {

using namespace essai_feu;
using qor_test_bd::LectureBrute;
using qor_test_bd::MOTS_ECRITS;

class Enregistrements : public Feu {};

TEST_F(Enregistrements, SectionRectangleAndPerimeter) {
  using namespace SEC_SECTION_MOD;
  SEC_SECTION_STR s;
  SEC_VIDER(s);
  EXPECT_EQ(s.PAS_MAILLAGE, 0.01);
  const std::vector<char> t{'P', 'o', 'u', 't', 'r', 'e'};
  SEC_FIXER_TITRE(s, t);
  std::int32_t type = SEC_RECTANGLE, mat = 7, maillage = 5;
  double ep = 0.6, larg = 0.3, pas = 0.02;
  std::vector<std::int32_t> expo{1, 2, 3, 4};
  SEC_FIXER_PARAM(s, {&type, &ep, &larg, &mat, &pas, &expo, &maillage});
  int ier = -1;
  const auto mots = MOTS_ECRITS([&] { SEC_ECRIRE_EN_BD(s, 12, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+SECTION", 12);
    EXPECT_EQ(b.I(), 6);
    EXPECT_EQ(b.C(6), "Poutre");
    EXPECT_EQ(b.I(), SEC_RECTANGLE);
    EXPECT_EQ(b.I(), 4);
    EXPECT_EQ(b.Is(4), expo);
    EXPECT_EQ(b.Ds(3), (std::vector<double>{0.6, 0.3, 0.02}));
    EXPECT_EQ(b.I(), 7);
    EXPECT_EQ(b.I(), 5);
    EXPECT_EQ(b.D(), 0.0);  // the reserved real (principal angle)
    EXPECT_EQ(b.mots(), mots);
  }
  // A perimeter also stores P and the 3 x P table, column by column.
  type = SEC_PERIMETRE;
  std::vector<double> pts{0, 0, 1, 2, 0, 2, 2, 1, 1};
  expo = {9, 8};
  SEC_FIXER_PARAM(s, {.type = &type, .expositions = &expo, .perimetre = &pts});
  const auto mots2 = MOTS_ECRITS([&] { SEC_ECRIRE_EN_BD(s, 13, ier); });
  {
    LectureBrute b("+SECTION", 13);
    EXPECT_EQ(b.I(), 6);
    EXPECT_EQ(b.C(6), "Poutre");
    EXPECT_EQ(b.I(), SEC_PERIMETRE);
    EXPECT_EQ(b.I(), 2);
    EXPECT_EQ(b.Is(2), expo);
    EXPECT_EQ(b.Ds(3), (std::vector<double>{0.6, 0.3, 0.02}));
    EXPECT_EQ(b.Is(2), (std::vector<std::int32_t>{7, 5}));
    EXPECT_EQ(b.D(), 0.0);
    EXPECT_EQ(b.I(), 3);
    EXPECT_EQ(b.Ds(9), pts);
    EXPECT_EQ(b.mots(), mots2);
  }
  const SEC_SECTION_STR lu = section(13);
  EXPECT_EQ(lu.POINT_COORD, pts);
  EXPECT_EQ(SEC_NB_POINTS(lu), 3);
  // Never written: found false, an emptied record.
  const SEC_SECTION_STR absent = section(14, false);
  EXPECT_EQ(absent.PAS_MAILLAGE, 0.01);
  std::int32_t lg = -1;
  std::vector<char> blancs(3, 'x');
  SEC_LIRE_TITRE(absent, lg, blancs);
  EXPECT_EQ(lg, 0);
  EXPECT_EQ(texte(blancs), "   ");
}

TEST_F(Enregistrements, CellTemperatures) {
  using namespace SEC_SECTION_MOD;
  EXPECT_EQ(SEC_NOM_TEMPERATURE(7), "+INCENDIE1        7 ");
  EXPECT_EQ(SEC_NOM_TEMPERATURE(12), "+INCENDIE1       12 ");
  EXPECT_EQ(SEC_NOM_TEMPERATURE(12).size(), 20u);
  int ier = -1;
  const std::vector<double> t{20, 300, 600}, tx{25, 350, 700};
  const auto mots = MOTS_ECRITS([&] { SEC_ECRIRE_EN_BD_TEMPERATURE(12, 4, t, tx, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b(SEC_NOM_TEMPERATURE(12), 4);
    EXPECT_EQ(b.I(), 3);
    EXPECT_EQ(b.Ds(3), t);
    EXPECT_EQ(b.Ds(3), tx);
    EXPECT_EQ(b.mots(), mots);
  }
  std::int32_t n = -1;
  std::vector<double> a, b;
  SEC_LECTURE_EN_BD_TEMPERATURE(12, 4, n, ier, &a, &b);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(b, tx);
  SEC_LECTURE_EN_BD_TEMPERATURE(12, 5, n, ier, &a);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(n, 0);
}

TEST_F(Enregistrements, ExpositionWithDoubletsAndProtection) {
  using namespace FEU_EXPOSITION_MOD;
  FEU_EXPO_STR e;
  std::int32_t type = EXPO_LOI_GAZ, pro = 1, mode = 0;
  double h = 35, tc = 45;
  FEU_EXPO_FIXER_PARAM(e, {&type, &pro, &h, &mode, &tc});
  bool fait = false;
  for (int k = 0; k < 25; ++k) FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(e, {double(k), 100.0 + k}, fait);
  EXPECT_TRUE(fait);
  EXPECT_EQ(FEU_EXPO_NB_EXPO(e), 25);
  EXPECT_EQ(e.TAB_TT.size(), 40u);  // grown by 20, twice
  FEU_EXPO_PROTECTION_FIXER_ALLOUER_NB(e, 1);
  FEU_EXPO_PROTECTION_FIXER_VAL(e, 1, 0.05);
  EXPECT_EQ(FEU_EXPO_PROTECTION_VAL(e, 0), 0.0);
  EXPECT_EQ(FEU_EXPO_PROTECTION_VAL(e, 2), 0.0);
  int ier = -1;
  const auto mots = MOTS_ECRITS([&] { FEU_EXPO_ECRIRE_EN_BD(e, 4, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+EXPO", 4);
    EXPECT_EQ(b.I(), EXPO_LOI_GAZ);
    EXPECT_EQ(b.I(), 1);
    EXPECT_EQ(b.I(), 25);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(b.Ds(2), (std::vector<double>{double(k), 100.0 + k})) << k;
    EXPECT_EQ(b.D(), 45.0);
    EXPECT_EQ(b.I(), 1);
    EXPECT_EQ(b.Ds(1), std::vector<double>{0.05});
    EXPECT_EQ(b.D(), 35.0);
    EXPECT_EQ(b.I(), 0);
    EXPECT_EQ(b.mots(), mots);
  }
  FEU_EXPO_STR lu = exposition(4);
  EXPECT_EQ(lu.TAB_TT.size(), 25u);  // read back with its own count as capacity
  FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(lu, {30, 1}, fait);
  EXPECT_EQ(lu.TAB_TT.size(), 45u);
  const FEU_EXPO_STR absent = exposition(5, false);
  EXPECT_EQ(absent.TYPE_EXPO, 0);
  EXPECT_TRUE(absent.TAB_TT.empty());
}

TEST_F(Enregistrements, FeuEtIncendie) {
  INC_FEU_MOD::INC_FEU_STR f;
  INC_FEU_MOD::INC_FIXER_TITRE(f, std::vector<char>{'I', 'S', 'O'});
  double d = 120, t0 = 15;
  INC_FEU_MOD::INC_FIXER_PARAM(f, &d, &t0);
  int ier = -1;
  auto mots = MOTS_ECRITS([&] { INC_FEU_MOD::INC_ECRIRE_EN_BD(f, 3, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+FEU0", 3);
    EXPECT_EQ(b.I(), 3);
    EXPECT_EQ(b.C(3), "ISO");
    EXPECT_EQ(b.Ds(2), (std::vector<double>{120, 15}));
    EXPECT_EQ(b.mots(), mots);
  }
  INC_INC_INCENDIE_MOD::INC_INC_STR c;
  std::int32_t nf = 3, nc = 8;
  bool dil = false, ph = true;
  INC_INC_INCENDIE_MOD::INC_INC_FIXER_PARAM(c, {&nf, &nc, &dil, &ph});
  mots = MOTS_ECRITS([&] { INC_INC_INCENDIE_MOD::INC_INC_ECRIRE_EN_BD(c, 8, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+INCENDIE0", 8);
    EXPECT_EQ(b.I(), 0);  // no title: an empty one
    EXPECT_EQ(b.Is(2), (std::vector<std::int32_t>{3, 8}));
    EXPECT_FALSE(b.L());
    EXPECT_TRUE(b.L());
    EXPECT_EQ(b.mots(), mots);
  }
  // The stored fire-case numbers: all counted, the list keeps what it holds.
  INC_INC_INCENDIE_MOD::INC_INC_ECRIRE_EN_BD(c, 3, ier);
  INC_INC_INCENDIE_MOD::INC_INC_ECRIRE_EN_BD(c, 12, ier);
  std::vector<std::int32_t> liste(2, -1);
  std::int32_t nb = -1;
  INC_INC_INCENDIE_MOD::INC_INC_LECT_NUM_BD(liste, nb, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(liste, (std::vector<std::int32_t>{3, 8}));
  const auto absent = feu(2, false);
  EXPECT_EQ(absent.DUREE, 0.0);
}

TEST_F(Enregistrements, IncendieListeVide) {
  std::vector<std::int32_t> liste(2, -1);
  std::int32_t nb = -1;
  int ier = -1;
  INC_INC_INCENDIE_MOD::INC_INC_LECT_NUM_BD(liste, nb, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 0);
}

TEST_F(Enregistrements, AcierEtArmature) {
  ACIER_MOD::ACIER_STR a;
  ACIER_MOD::ACIER_FIXER_TITRE(a, std::vector<char>{'H', 'A'});
  double d = 16, s = 201, E = 2e5, fy = 500;
  std::int32_t cl = ACIER_MOD::CLASSE_X, lam = ACIER_MOD::LAMINE_CHAUD;
  ACIER_MOD::ACIER_FIXER_PARAM(a, {&d, &s, &E, &fy, &cl, &lam});
  int ier = -1;
  auto mots = MOTS_ECRITS([&] { ACIER_MOD::ACIER_ECRIRE_EN_BD(a, 2, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+ACIER", 2);
    EXPECT_EQ(b.I(), 2);
    EXPECT_EQ(b.C(2), "HA");
    EXPECT_EQ(b.Ds(4), (std::vector<double>{16, 201, 2e5, 500}));
    EXPECT_EQ(b.Is(2), (std::vector<std::int32_t>{13, 621}));
    EXPECT_EQ(b.mots(), mots);
  }
  std::int32_t trouve = 0;
  ACIER_MOD::ACIER_RECHERCH_NUM_BD(trouve, 2, 1, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(trouve, 2);
  ACIER_MOD::ACIER_RECHERCH_NUM_BD(trouve, 2, 3, ier);
  EXPECT_EQ(ier, 1);

  ARM_ARMATURE_MOD::ARM_STR r;
  bool ok = false;
  for (int k = 1; k <= 21; ++k) {
    ARM_ARMATURE_MOD::TYP_PARAM e{k, 2.0 * k, k % 2 ? 56 : 0, k % 2 ? 0.01 * k : -1.0, {0.5 * k, -0.5 * k}};
    ARM_ARMATURE_MOD::ARM_AJOUTER_1_TYP_ACIER(r, e, ok);
    ASSERT_TRUE(ok);
    if (k == 20) {
      EXPECT_EQ(r.P_ARMA.size(), 20u);
    }
  }
  EXPECT_EQ(r.P_ARMA.size(), 40u);
  mots = MOTS_ECRITS([&] { ARM_ARMATURE_MOD::ARM_ARMATURE_ECRIRE_EN_BD(r, 6, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+ARMATURE", 6);
    EXPECT_EQ(b.I(), 0);
    EXPECT_EQ(b.I(), 21);
    for (int k = 1; k <= 21; ++k) {
      EXPECT_EQ(b.I(), k);
      EXPECT_EQ(b.D(), 2.0 * k);
      EXPECT_EQ(b.I(), k % 2 ? 56 : 0);
      EXPECT_EQ(b.D(), k % 2 ? 0.01 * k : -1.0);
      EXPECT_EQ(b.Ds(2), (std::vector<double>{0.5 * k, -0.5 * k}));
    }
    EXPECT_EQ(b.mots(), mots);
  }
  const auto lu = armature(6);
  EXPECT_EQ(lu.P_ARMA.size(), 21u);
}

// Every owner's read of a record that its walk refuses half-way (a count
// of 2^30 titles' characters or doublets, more than any sub-entity holds,
// stored where the layout has its first count) fails as the engine's (code
// 2) and leaves the caller's record as its emptying makes it, neither half
// read nor keeping what it held before: a title of length 0, the fields at
// their empty values (a section's mesh step at its default 0.01).
TEST_F(Enregistrements, RecordRefusedHalfWayLeavesItEmptied) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  const auto tronquer = [](std::string_view nom) {
    std::vector<std::int32_t> tete{1 << 30};
    if (nom == "+EXPO") tete = {2, 1, 1 << 30};  // the kind and protection, then the doublets' count
    return ENR::ENR_ECRIRE(nom, 30, [&](ENR::Transferts& t) { t.entiers(tete); });
  };
  const std::vector<char> titre{'V', 'i', 'e', 'u', 'x'};
  struct Cas {
    const char* nom;
    std::function<void(bool&, int&, std::int32_t&)> lire;  // found, code, title length
    std::function<bool()> vide;
  };
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  INC_FEU_MOD::INC_FEU_STR f;
  INC_INC_INCENDIE_MOD::INC_INC_STR c;
  ACIER_MOD::ACIER_STR a;
  ARM_ARMATURE_MOD::ARM_STR r;
  FEU_EXPOSITION_MOD::FEU_EXPO_STR e;
  const std::vector<Cas> cas{
      {"+SECTION",
       [&](bool& x, int& ier, std::int32_t& lg) {
         SEC_SECTION_MOD::SEC_FIXER_TITRE(s, titre);
         s.PAS_MAILLAGE = 0.5, s.EPAISSEUR = 3;
         SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, 30, x, ier);
         SEC_SECTION_MOD::SEC_LIRE_TITRE(s, lg);
       },
       [&] { return s.PAS_MAILLAGE == 0.01 && s.EPAISSEUR == 0; }},
      {"+FEU0",
       [&](bool& x, int& ier, std::int32_t& lg) {
         INC_FEU_MOD::INC_FIXER_TITRE(f, titre);
         f.DUREE = 60;
         INC_FEU_MOD::INC_LIRE_EN_BD(f, 30, x, ier);
         INC_FEU_MOD::INC_LIRE_TITRE(f, lg);
       },
       [&] { return f.DUREE == 0; }},
      {"+INCENDIE0",
       [&](bool& x, int& ier, std::int32_t& lg) {
         INC_INC_INCENDIE_MOD::INC_INC_FIXER_TITRE(c, titre);
         c.NUM_FEU = 3;
         INC_INC_INCENDIE_MOD::INC_INC_LIRE_EN_BD(c, 30, x, ier);
         INC_INC_INCENDIE_MOD::INC_INC_LIRE_TITRE(c, lg);
       },
       [&] { return c.NUM_FEU == 0; }},
      {"+ACIER",
       [&](bool& x, int& ier, std::int32_t& lg) {
         ACIER_MOD::ACIER_FIXER_TITRE(a, titre);
         a.DIAMETRE = 16;
         ACIER_MOD::ACIER_LIRE_EN_BD(a, 30, x, ier);
         ACIER_MOD::ACIER_LIRE_TITRE(a, lg);
       },
       [&] { return a.DIAMETRE == 0; }},
      {"+ARMATURE",
       [&](bool& x, int& ier, std::int32_t& lg) {
         ARM_ARMATURE_MOD::ARM_ARMATURE_FIXER_TITRE(r, titre);
         bool ok = false;
         ARM_ARMATURE_MOD::ARM_AJOUTER_1_TYP_ACIER(r, {1, 2.0, 0, 0.01, {0, 0}}, ok);
         ARM_ARMATURE_MOD::ARM_ARMATURE_LECTURE_EN_BD(r, 30, x, ier);
         ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_TITRE(r, lg);
       },
       [&] { return r.NB_TYPE == 0 && r.P_ARMA.empty(); }},
      {"+EXPO",
       [&](bool& x, int& ier, std::int32_t& lg) {
         e.TYPE_EXPO = 2, e.PROTECTION = 1;
         FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_EN_BD(e, 30, x, ier);
         lg = 0;  // no title
       },
       [&] { return e.TYPE_EXPO == 0 && e.PROTECTION == 0; }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ASSERT_EQ(tronquer(k.nom), ENR::ENR_OK);
    bool existe = false;
    int ier = -1;
    std::int32_t lg = -1;
    k.lire(existe, ier, lg);
    EXPECT_EQ(ier, 2);
    EXPECT_EQ(lg, 0);
    EXPECT_TRUE(k.vide());
  }
}

// The getters give back each field as the record holds it, one argument
// asked at a time (the others null), every value told apart from the
// others; a setter given only some arguments sets those fields alone.
TEST_F(Enregistrements, ParamGettersGiveBackEachField) {
  ACIER_MOD::ACIER_STR a;
  a.DIAMETRE = 16, a.SECTION = 201, a.MODULE_FROID = 2e5, a.LIMITE_ELASTIQUE = 500, a.CLASSE = 13, a.LAMINAGE = 621;
  double fy2 = 400;
  ACIER_MOD::ACIER_FIXER_PARAM(a, {.limite = &fy2});
  EXPECT_EQ(a.LIMITE_ELASTIQUE, 400);
  EXPECT_EQ(a.DIAMETRE, 16);
  std::vector<double> reels;
  for (int k = 0; k < 4; ++k) {
    double v = -1;
    ACIER_MOD::ParamAcier p;
    (k == 0 ? p.diametre : k == 1 ? p.section : k == 2 ? p.module : p.limite) = &v;
    ACIER_MOD::ACIER_LIRE_PARAM(a, p);
    reels.push_back(v);
  }
  EXPECT_EQ(reels, (std::vector<double>{16, 201, 2e5, 400}));
  std::int32_t c2 = -1, l2 = -1;
  ACIER_MOD::ACIER_LIRE_PARAM(a, {.classe = &c2});
  ACIER_MOD::ACIER_LIRE_PARAM(a, {.laminage = &l2});
  EXPECT_EQ(c2, 13);
  EXPECT_EQ(l2, 621);

  INC_INC_INCENDIE_MOD::INC_INC_STR c;
  c.NUM_FEU = 3, c.NUM_CHARGE = 8, c.DILATATION = true, c.PHASE = false;
  std::int32_t nf2 = -1, nc2 = -1;
  bool dil2 = false, ph2 = true;
  INC_INC_INCENDIE_MOD::INC_INC_LIRE_PARAM(c, {.num_feu = &nf2});
  INC_INC_INCENDIE_MOD::INC_INC_LIRE_PARAM(c, {.num_charge = &nc2});
  INC_INC_INCENDIE_MOD::INC_INC_LIRE_PARAM(c, {.dilatation = &dil2});
  INC_INC_INCENDIE_MOD::INC_INC_LIRE_PARAM(c, {.phase = &ph2});
  EXPECT_EQ(nf2, 3);
  EXPECT_EQ(nc2, 8);
  EXPECT_TRUE(dil2);
  EXPECT_FALSE(ph2);

  FEU_EXPOSITION_MOD::FEU_EXPO_STR e;
  e.TYPE_EXPO = 2, e.PROTECTION = 1, e.COEF_CONVECTION = 25, e.MODE_CONVECTION = 5, e.TEMP_CONSTANTE = 800;
  std::int32_t type2 = -1, prot2 = -1, mode2 = -1;
  double h2 = -1, t2 = -1;
  FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_PARAM(e, {.type = &type2});
  FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_PARAM(e, {.protection = &prot2});
  FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_PARAM(e, {.coef_convection = &h2});
  FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_PARAM(e, {.mode_convection = &mode2});
  FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_PARAM(e, {.temp_constante = &t2});
  EXPECT_EQ((std::vector<double>{double(type2), double(prot2), h2, double(mode2), t2}),
            (std::vector<double>{2, 1, 25, 5, 800}));

  ARM_ARMATURE_MOD::ARM_STR r;
  bool ok = false;
  ARM_ARMATURE_MOD::TYP_PARAM ent{4, 3, 56, 0.03, {0.1, -0.2}};
  ARM_ARMATURE_MOD::ARM_AJOUTER_1_TYP_ACIER(r, ent, ok);
  ASSERT_TRUE(ok);
  std::int32_t acier2 = -1, face2 = -1;
  double q2 = -1, enr2 = -1;
  std::array<double, 2> yz2{};
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 1, {.acier = &acier2});
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 1, {.quantite = &q2});
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 1, {.face = &face2});
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 1, {.enrobage = &enr2});
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 1, {.coordonnees = &yz2});
  EXPECT_EQ((std::vector<double>{double(acier2), q2, double(face2), enr2, yz2[0], yz2[1]}),
            (std::vector<double>{4, 3, 56, 0.03, 0.1, -0.2}));
  // Entry 0 (the first is 1): nothing given back.
  std::int32_t hors = -7;
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 0, {.acier = &hors});
  EXPECT_EQ(hors, -7);
  // One entry in a table grown to 20: entries 2 and 20 are room, not
  // entries (nothing given back); 21 is past the room too.
  ASSERT_EQ(r.P_ARMA.size(), 20u);
  for (const std::int32_t i : {2, 20, 21}) {
    SCOPED_TRACE(i);
    std::int32_t acier = -7;
    double quantite = -7;
    ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, i, {.acier = &acier, .quantite = &quantite});
    EXPECT_EQ(acier, -7);
    EXPECT_EQ(quantite, -7);
  }
  // A copy into an entry replaces it; into the room past the entries it is
  // refused (it would be lost at the next write, which keeps NB_TYPE).
  ARM_ARMATURE_MOD::ARM_COPIER_TYP_PARAM_DANS_ARM(r, {5, 2, 56, 0.04, {0, 0}}, 1);
  ARM_ARMATURE_MOD::ARM_COPIER_TYP_PARAM_DANS_ARM(r, {9, 9, 56, 0.04, {0, 0}}, 2);
  std::int32_t acier1 = -1;
  ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(r, 1, {.acier = &acier1});
  EXPECT_EQ(acier1, 5);
  EXPECT_EQ(r.NB_TYPE, 1);
  EXPECT_EQ(r.P_ARMA[1].NUM_ACIER, 0);
}

// A title read into a place shorter than itself is cut to the place; into a
// longer one it is followed by blanks; its length is the whole title's.
TEST_F(Enregistrements, TitleCutOrBlankFilled) {
  INC_FEU_MOD::INC_FEU_STR f;
  INC_FEU_MOD::INC_FIXER_TITRE(f, std::vector<char>{'I', 'S', 'O', '8', '3', '4'});
  std::int32_t lg = -1;
  std::vector<char> court(3, 'x'), long_(9, 'x');
  INC_FEU_MOD::INC_LIRE_TITRE(f, lg, court);
  EXPECT_EQ(lg, 6);
  EXPECT_EQ(texte(court), "ISO");
  INC_FEU_MOD::INC_LIRE_TITRE(f, lg, long_);
  EXPECT_EQ(lg, 6);
  EXPECT_EQ(texte(long_), "ISO834   ");
}

TEST_F(Enregistrements, TableDesBarres) {
  using namespace FEU_CARA_BAR_SECT_MOD;
  int ier = -1;
  FEU_TAB_BAR_FIB_ALLOUER(0, ier);
  EXPECT_EQ(BAR_CARA_FEU.NB, 0);
  FEU_BAR_SEC_STR r;
  FEU_LIRE_BAR_SECTION(r, 1, ier);
  EXPECT_EQ(ier, 2);
  FEU_TAB_BAR_FIB_ALLOUER(3, ier);
  ASSERT_EQ(ier, 0);
  // Statuses of the indices outside the table.
  FEU_FIXER_BAR_SECTION(r, 4, ier);
  EXPECT_EQ(ier, 1);
  FEU_TAB_BAR_FIB_ECRIRE_EN_BD(0, ier);
  EXPECT_EQ(ier, 10);
  FEU_TAB_BAR_FIB_ECRIRE_EN_BD(4, ier);
  EXPECT_EQ(ier, 10);
  bool trouve = true;
  FEU_TAB_BAR_FIB_LIRE_EN_BD(0, trouve, ier);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(ier, 0);
  // Bar 2: a fire bar with two layouts and stored hot characteristics.
  FEU_BAR_SEC_FIXER_ACTIF(r, true);
  FEU_BAR_SEC_FIXER_NUM_SEC(r, 5);
  const std::vector<std::int32_t> arma{3, 9};
  FEU_BAR_SEC_FIXER_ARMA(r, arma);
  std::array<double, NB_CARA_INCENDIE> cara{};
  for (int k = 0; k < NB_CARA_INCENDIE; ++k) cara[std::size_t(k)] = 1.5 + k;
  FEU_BAR_SEC_FIXER_TAB_CARA_INCENDIE(r, cara);
  FEU_BAR_SEC_FIXER_STOCKE_CARA_INCENDIE(r, true);
  FEU_FIXER_BAR_SECTION(r, 2, ier);
  ASSERT_EQ(ier, 0);
  const auto mots = MOTS_ECRITS([&] { FEU_TAB_BAR_FIB_ECRIRE_EN_BD(2, ier); });
  ASSERT_EQ(ier, 0);
  {
    LectureBrute b("+CARA_BAR_SECFEU", 2);
    EXPECT_TRUE(b.L());
    EXPECT_EQ(b.I(), 5);
    EXPECT_EQ(b.I(), 2);
    EXPECT_EQ(b.Is(2), arma);
    EXPECT_TRUE(b.L());
    EXPECT_EQ(b.Ds(16), std::vector<double>(cara.begin(), cara.end()));
    EXPECT_EQ(b.mots(), mots);
  }
  // A bar given a section but never layouts: n = 0, read back with none.
  FEU_BAR_SEC_STR s1;
  FEU_BAR_SEC_FIXER_NUM_SEC(s1, 7);
  FEU_FIXER_BAR_SECTION(s1, 1, ier);
  FEU_TAB_BAR_FIB_ECRIRE_EN_BD(1, ier);
  // Bar 3 stored, then given characteristics without fire data: the empty
  // entry is the absent one, its record withdrawn rather than rewritten.
  FEU_FIXER_BAR_SECTION(r, 3, ier);
  FEU_TAB_BAR_FIB_ECRIRE_EN_BD(3, ier);
  FEU_FIXER_BAR_SECTION(FEU_BAR_SEC_STR{}, 3, ier);
  FEU_TAB_BAR_FIB_ECRIRE_EN_BD(3, ier);
  EXPECT_EQ(ier, 0);
  bool stocke = true;
  EXPECT_EQ(VLD_ENREGISTREMENT_MOD::ENR_EXISTE("+CARA_BAR_SECFEU", 3, stocke), VLD_ENREGISTREMENT_MOD::ENR_OK);
  EXPECT_FALSE(stocke);
  FEU_TAB_BAR_FIB_ALLOUER(3, ier);
  FEU_TAB_BAR_FIB_LIRE_EN_BD(1, trouve, ier);
  EXPECT_TRUE(trouve);
  FEU_TAB_BAR_FIB_LIRE_EN_BD(2, trouve, ier);
  FEU_TAB_BAR_FIB_LIRE_EN_BD(3, trouve, ier);
  EXPECT_FALSE(trouve);
  FEU_LIRE_BAR_SECTION(r, 3, ier);
  EXPECT_FALSE(FEU_BAR_SEC_EST_ACTIF(r));
  EXPECT_EQ(FEU_BAR_SEC_NUM_SEC(r), 0);
  FEU_LIRE_BAR_SECTION(r, 1, ier);
  std::int32_t nb = -1;
  std::vector<std::int32_t> zeros(2, 7);
  FEU_BAR_SEC_LIRE_ARMA(r, nb, zeros);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(zeros, (std::vector<std::int32_t>{0, 0}));
  FEU_LIRE_BAR_SECTION(r, 2, ier);
  EXPECT_TRUE(FEU_BAR_SEC_EST_ACTIF(r));
  EXPECT_EQ(r.NB_ARMA, 2);
  EXPECT_EQ(r.ARMA, arma);
  EXPECT_TRUE(FEU_BAR_SEC_STOCKE_CARA_INCENDIE(r));
  EXPECT_EQ(r.TAB_CARA_INCENDIE, cara);
  FEU_TAB_BAR_FIB_VIDER();
}

}  // namespace

// The options of the fire analysis travel in row 49 of the decoding state:
// a logical of the fire run, the iteration limit and the axis period, the
// three switches, in the row's fixed six words.
namespace {

TEST_F(Enregistrements, OptionsDansLEtatDuDecodage) {
  namespace C = QOR_SAV_COMMONS_MOD;
  using namespace FEU_OPTIONS_ANALYSE;
  FEU_OPTIONS_INSTALLER_RANGEE();
  const auto& rangees = C::QOR_SAV_RANGEES();
  const auto r = std::find_if(rangees.begin(), rangees.end(), [](const auto& x) { return x.numero == C::RJ_FEU_ANALYSE; });
  ASSERT_NE(r, rangees.end());
  auto transferer = [&](int sens) {
    int ier = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
    ASSERT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(2, 9, sens == 0 ? 4 : 3, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(r->transfert(sens, ier));
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
  };
  NB_ITER_MAX = 321;
  PERIODE_AXES = 7;
  OPT_AXES_FROIDS = true;
  OPT_GROUPE_10 = false;
  OPT_CARA_CHAUD_PHASAGE = true;
  transferer(0);
  {
    LectureBrute b("+j", 9);
    EXPECT_FALSE(b.L());
    EXPECT_EQ(b.Is(2), (std::vector<std::int32_t>{321, 7}));
    EXPECT_EQ(b.Ls(3), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(b.mots(), r->nb_mots);
  }
  FEU_OPTIONS_DEFAUT();
  transferer(1);
  EXPECT_EQ(NB_ITER_MAX, 321);
  EXPECT_EQ(PERIODE_AXES, 7);
  EXPECT_TRUE(OPT_AXES_FROIDS);
  EXPECT_FALSE(OPT_GROUPE_10);
  EXPECT_TRUE(OPT_CARA_CHAUD_PHASAGE);
  C::QOR_SAV_RANGEES_PAR_DEFAUT();
  FEU_OPTIONS_DEFAUT();
}

}  // namespace
