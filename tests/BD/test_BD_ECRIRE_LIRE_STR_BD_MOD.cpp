// The structure record "+k": written from a kernel, the kernel wiped, read
// back in each mode and compared field by field.
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"

#include <gtest/gtest.h>

#include "BD/BD_ATTENTE_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BaseTest.hpp"
#include "Decode/DEC_MOD.hpp"
#include "NoyauFactice.hpp"
#include "Veld/VLD_MODULE.hpp"

using namespace BD_ECRIRE_LIRE_STR_BD_MOD;
namespace A = BD_ATTENTE_MOD;
using qor_test_bd::NoyauFactice;

namespace {

class StructureBD : public qor_test_bd::BaseTest {
 protected:
  VUES::BlocTravail bloc{1 << 14};
  NoyauFactice k;

  void SetUp() override {
    BaseTest::SetUp();
    auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
    e.nb_liste = 3;
    e.origine_liste = 100;
    bloc.VA()(100) = 1;
    bloc.VA()(101) = 4;
    bloc.VA()(102) = 7;
  }
  void TearDown() override {
    BD_VOISINS_MOD::VOISINS = {};
    BaseTest::TearDown();
  }
  void APPEL(int mode, int& ier) {
    QOR_ECRIRELIRE_STRUCTURE_BD(mode, bloc.VA(), bloc.KA(), bloc.VA(), bloc.KA(), ier);
  }
  // Wipes the kernel, the model lists, the run list and the uplift words.
  void EFFACER() {
    k.vider();
    for (auto* v : {&A::PRS_LST_NUM_EXT_NOEUD, &A::PRS_LST_NUM_EXT_APPUI, &A::PRS_LST_NUM_EXT_BAR})
      std::fill(v->begin(), v->end(), 0);
    for (auto* v : {&A::PRS_LST_ACTIF_NOEUD, &A::PRS_LST_ACTIF_APPUI, &A::PRS_LST_ACTIF_BAR})
      std::fill(v->begin(), v->end(), false);
    A::MDL_TAB_BAR_FIBRE = {};
    A::MDL_NB_POINTS_ETUDE = -1;
    for (int i = 100; i <= 102; ++i) bloc.VA()(i) = 0;
    for (int i = 1; i <= 2; ++i) bloc.KA()(A::TGA_L0DCOL + i) = 0;
  }
  bool EXISTE(int se) {
    int ier = 0;
    std::int32_t oui = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 5, "+k", ier);
    VLD_EXISTENCE_S_ENTITE(5, se, oui, ier);
    VLD_FERMETURE_CONNEXION(5, ier);
    return oui != 0;
  }
};

}  // namespace

TEST(StructureFormat, SectionLawAndFibreCounts) {
  struct Cas {
    std::int32_t desc[4];
    int ndl, dim, reels, fibres;
  };
  const Cas cas[] = {{{0, 0, 0, 0}, 3, 2, 0, 2},    {{1, 0, 1, 0}, 3, 2, 4, 2},    {{1, 1, 2, 0}, 3, 2, 12, 4},
                     {{1, 0, 4, 0}, 6, 3, 21, 12},  {{1, 1, 3, 0}, 6, 3, 18, 8},   {{2, 0, 0, 1}, 3, 2, 9, 2},
                     {{2, 0, 0, 2}, 6, 3, 21, 4},   {{3, 0, 0, 0}, 6, 3, 0, 4}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.desc[0] << c.desc[1] << c.desc[2] << c.desc[3]);
    EXPECT_EQ(STR_NB_REELS_LOI(c.desc, c.ndl, c.dim), c.reels);
    EXPECT_EQ(STR_NB_FIBRES(c.desc, c.dim), c.fibres);
  }
}

TEST_F(StructureBD, EveryReadModeRebuildsWhatItNeeds) {
  for (int type : {210, 310}) {
    SCOPED_TRACE(type);
    qor_test_bd::STRUCTURE_EXEMPLE(k, type);
    A::TGA_OK_DCOL = true;
    A::TGA_L0DCOL = 1000;  // KA(1001..1002), clear of the run list
    bloc.KA()(1001) = 5;
    bloc.KA()(1002) = -3;
    int ier = -1;
    APPEL(0, ier);
    ASSERT_EQ(ier, STR_OK);
    // The point on no bar is not stored: P counts the stored ones.
    EXPECT_EQ(A::MDL_NB_POINTS_ETUDE, 3);
    EXPECT_EQ(A::PRS_NB_PE[0], 2);
    EXPECT_EQ(A::PRS_NB_PE[2], 1);
    NoyauFactice reference = k;
    reference.points.erase(3);
    reference.points[3] = reference.points[4];
    reference.points.erase(4);
    const auto num_n = A::PRS_LST_NUM_EXT_NOEUD, num_a = A::PRS_LST_NUM_EXT_APPUI, num_b = A::PRS_LST_NUM_EXT_BAR;
    const auto act_n = A::PRS_LST_ACTIF_NOEUD, act_a = A::PRS_LST_ACTIF_APPUI, act_b = A::PRS_LST_ACTIF_BAR;
    const auto fibres = A::MDL_TAB_BAR_FIBRE;

    struct Mode {
      int mode;
      bool maxima, caras, points, fibres, liste;
      int option_points;
    };
    const Mode modes[] = {{1, true, true, true, true, false, 2},   {2, false, false, false, false, false, 0},
                          {17, false, true, true, true, true, 1},  {18, false, true, true, true, true, 2},
                          {19, false, true, true, true, true, 1},  {20, false, true, true, true, true, 1},
                          {21, false, true, true, true, true, 1},  {22, false, true, true, true, true, 1},
                          {23, false, true, true, true, true, 1},  {25, false, true, true, true, true, 1}};
    for (const Mode& m : modes) {
      SCOPED_TRACE(m.mode);
      EFFACER();
      APPEL(m.mode, ier);
      ASSERT_EQ(ier, STR_OK);
      EXPECT_EQ(k.creations, 1);
      EXPECT_EQ(k.type, type);
      EXPECT_EQ(k.nmax_n, m.maxima ? 10 : 3);
      EXPECT_EQ(k.nmax_b, m.maxima ? 8 : 3);
      EXPECT_EQ(k.nmax_s, m.maxima ? 4 : 2);
      EXPECT_EQ(A::PRS_LST_NUM_EXT_NOEUD, num_n);
      EXPECT_EQ(A::PRS_LST_NUM_EXT_APPUI, num_a);
      EXPECT_EQ(A::PRS_LST_NUM_EXT_BAR, num_b);
      EXPECT_EQ(A::PRS_LST_ACTIF_NOEUD, act_n);
      EXPECT_EQ(A::PRS_LST_ACTIF_APPUI, act_a);
      EXPECT_EQ(A::PRS_LST_ACTIF_BAR, act_b);
      EXPECT_EQ(int(bloc.KA()(1001)), 5);
      EXPECT_EQ(int(bloc.KA()(1002)), -3);
      EXPECT_EQ(A::MDL_NB_POINTS_ETUDE, 3);
      EXPECT_EQ(k.noeuds, reference.noeuds);
      EXPECT_EQ(k.appuis, reference.appuis);
      EXPECT_EQ(k.barres, reference.barres);
      if (m.caras) EXPECT_EQ(k.caras, reference.caras);
      else EXPECT_TRUE(k.caras.empty());
      if (m.points) {
        EXPECT_EQ(k.points, reference.points);
        for (const auto& [i, p] : k.points) EXPECT_EQ(p.option, m.option_points) << i;
        // A decoding pass gets the stored maximum, a run the count P.
        EXPECT_EQ(k.max_points, m.mode == 1 ? 6 : 3);
      } else {
        EXPECT_TRUE(k.points.empty());
      }
      if (m.fibres) {
        // Every bar the structure may hold gets a record.
        ASSERT_EQ(A::MDL_TAB_BAR_FIBRE.NB_BAR, 8);
        EXPECT_TRUE(A::MDL_TAB_BAR_FIBRE.LST_BAR_FIB[0].ACTIF);
        EXPECT_EQ(A::MDL_TAB_BAR_FIBRE.LST_BAR_FIB[0].VW, fibres.LST_BAR_FIB[0].VW);
        EXPECT_FALSE(A::MDL_TAB_BAR_FIBRE.LST_BAR_FIB[2].ACTIF);
      }
      EXPECT_EQ(double(bloc.VA()(101)), m.liste ? 4.0 : 0.0);
    }
  }
}

TEST_F(StructureBD, Mode10ReadsOnlyTheRunList) {
  qor_test_bd::STRUCTURE_EXEMPLE(k, 210);
  int ier = -1;
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  EFFACER();
  DEC_MOD::DEC_ETAT_LECTEUR.nb_liste = 0;
  APPEL(10, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(k.creations, 0);
  EXPECT_TRUE(k.noeuds.empty());
  EXPECT_EQ(A::MDL_NB_POINTS_ETUDE, -1);  // the header is not read
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.nb_liste, 3);
  EXPECT_EQ(double(bloc.VA()(102)), 7.0);
}

TEST_F(StructureBD, Mode24RewritesOnlyTheCharacteristics) {
  qor_test_bd::STRUCTURE_EXEMPLE(k, 210);
  int ier = -1;
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  k.caras[1].e = 1.0;            // new modulus of bar 1
  k.noeuds[2] = {99, 99, 0};     // not rewritten by mode 24
  APPEL(24, ier);
  ASSERT_EQ(ier, 0);
  EFFACER();
  APPEL(1, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(k.caras[1].e, 1.0);
  EXPECT_EQ(k.noeuds[2][0], 10.0);
}

TEST_F(StructureBD, NodesWithoutBarsWriteNoBarRecords) {
  A::BD_ATTENTE_REINITIALISER();
  A::MDL_DIMENSIONS_STRUCTURE = {5, 5, 5, 2, 0, 0, 0, 210, 2, 3, 6};
  A::PRS_DIMENSIONNER();
  k.installer();
  k.type = 210, k.nmax_n = 5;
  k.noeuds[1] = {1, 2, 0};
  k.noeuds[2] = {3, 4, 0};
  int ier = -1;
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(EXISTE(1));
  EXPECT_TRUE(EXISTE(2));
  EXPECT_TRUE(EXISTE(9));
  for (int se : {3, 4, 5, 6, 8}) EXPECT_FALSE(EXISTE(se)) << se;
  EFFACER();
  APPEL(17, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(k.noeuds.size(), 2u);
  EXPECT_EQ(k.noeuds[2][1], 4.0);
  EXPECT_EQ(k.nmax_n, 5);  // no bar: the maxima, so the structure can grow
}

TEST_F(StructureBD, FibreArrayOfTheWrongLengthStopsAndClosesEverything) {
  qor_test_bd::STRUCTURE_EXEMPLE(k, 210);
  A::MDL_TAB_BAR_FIBRE.LST_BAR_FIB[0].VW->push_back(1.0);
  int ier = -1;
  APPEL(0, ier);
  EXPECT_EQ(ier, STR_FIBRES);
  std::int32_t actif = -1, nb = 0, acces = -1, c = 0, n = 0;
  std::string nom;
  int iv = 0;
  VLD_ETAT_CONNEXION(BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, actif, nb, nom, iv);
  EXPECT_EQ(actif, 0);
  VLD_ETAT_S_ENTITE(acces, nb, c, n);
  EXPECT_EQ(acces, 0);
  EXPECT_FALSE(EXISTE(8));  // the half-written fibres are not kept
}

TEST_F(StructureBD, MissingKernelOrClosedBaseIsReported) {
  qor_test_bd::STRUCTURE_EXEMPLE(k, 210);
  int ier = 0;
  BD_VOISINS_MOD::VOISINS.QRN_DEF_LECT_NOEUDS = nullptr;
  APPEL(0, ier);
  EXPECT_EQ(ier, STR_SERVICES_ABSENTS);
  k.installer();
  VLD_FERMETURE_BASE(1, ier);
  APPEL(0, ier);
  EXPECT_EQ(ier, STR_ECHEC_BD);
  APPEL(7, ier);
  EXPECT_EQ(ier, STR_MODE_INCONNU);
}
