// The structure record "+k": written from the kernel, the kernel wiped, read
// back in each mode and compared field by field through the kernel's facade.
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"

#include <gtest/gtest.h>

#include "BaseTest.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "NoyauEssai.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

using namespace BD_ECRIRE_LIRE_STR_BD_MOD;
namespace M = MDL_MODELE_MOD;
namespace P = PRS_MOD;
namespace F = MDL_BAR_FIBRE_MOD;
using qor_test_bd::Image;

namespace {

class StructureBD : public qor_test_bd::BaseTest {
 protected:
  VUES::BlocTravail bloc{1 << 14};
  VUES::BlocTravail noyau{1 << 16};

  void SetUp() override {
    BaseTest::SetUp();
    STR_RECORDS_PAR_DEFAUT();
    auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
    e.nb_liste = 3;
    e.origine_liste = 100;
    e.capacite_liste = 10;
    bloc.VA()(100) = 1;
    bloc.VA()(101) = 4;
    bloc.VA()(102) = 7;
    qor_test_bd::ZONE_NOYAU(noyau);
  }
  void TearDown() override {
    STR_RECORDS_PAR_DEFAUT();
    M::MDL_MODELE_REINITIALISER();
    BaseTest::TearDown();
  }
  VUES::VueV WB() { return noyau.VA(); }
  VUES::VueK KB() { return noyau.KA(); }
  void EXEMPLE(int type) { qor_test_bd::STRUCTURE_EXEMPLE(WB(), KB(), type); }
  Image IMAGE() { return qor_test_bd::LIRE_NOYAU(WB(), KB()); }
  void APPEL(int mode, int& ier) { QOR_ECRIRELIRE_STRUCTURE_BD(mode, bloc.VA(), bloc.KA(), WB(), KB(), ier); }
  // Wipes the kernel (a fresh zone), the model lists, the run list and the
  // uplift words.
  void EFFACER() {
    qor_test_bd::ZONE_NOYAU(noyau);
    for (auto* v : {&P::PRS_LST_NUM_EXT_NOEUD, &P::PRS_LST_NUM_EXT_APPUI, &P::PRS_LST_NUM_EXT_BAR})
      std::fill(v->begin(), v->end(), 0);
    for (auto* v : {&P::PRS_LST_ACTIF_NOEUD, &P::PRS_LST_ACTIF_APPUI, &P::PRS_LST_ACTIF_BAR})
      std::fill(v->begin(), v->end(), false);
    F::MDL_TAB_BAR_FIB = {};
    M::MDL_NB_POINTS_ETUDE = -1;
    for (int i = 100; i <= 102; ++i) bloc.VA()(i) = 0;
    for (int i = 1; i <= 2; ++i) bloc.KA()(QOR_TGA_MOD::TGA_L0DCOL() + i) = 0;
  }
  bool EXISTE(int se) {
    int ier = 0;
    std::int32_t oui = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 5, "+k", ier);
    VLD_EXISTENCE_S_ENTITE(5, se, oui, ier);
    VLD_FERMETURE_CONNEXION(5, ier);
    return oui != 0;
  }
  // The reals of sub-entity 5 as stored: for each bar, 5 integers, E, G,
  // the law's reals, the flag and, for a special bar, its rows.
  std::vector<double> RANGEES_SPECIALES(int ndl) {
    int ier = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 5, "+k", ier);
    VLD_OUVERTURE_S_ENTITE(5, 5, 3, ier);
    std::vector<double> r(std::size_t(4 * (ndl + 1)));
    for (int b = 1; b <= 3; ++b) {
      std::array<std::int32_t, 5> desc{};
      double e = 0, g = 0;
      bool drapeau = false;
      VLD_TRANSFERT_ENTIER(desc.data(), 5, ier);
      VLD_TRANSFERT_REEL_D(&e, 1, ier);
      VLD_TRANSFERT_REEL_D(&g, 1, ier);
      std::vector<double> loi(std::size_t(desc[4]) + 1);
      if (desc[4] > 0) VLD_TRANSFERT_REEL_D(loi.data(), desc[4], ier);
      VLD_TRANSFERT_LOGIQUE(&drapeau, 1, ier);
      if (desc[0] == 3) VLD_TRANSFERT_REEL_D(r.data(), std::int32_t(r.size()), ier);
    }
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(5, ier);
    return r;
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
    qor_test_bd::ZONE_NOYAU(noyau);
    EXEMPLE(type);
    QOR_TGA_MOD::TGA_FIXER_OK_DCOL(true);
    QOR_TGA_MOD::TGA_FIXER_L0DCOL(1000);  // KA(1001..1002), clear of the run list
    bloc.KA()(1001) = 5;
    bloc.KA()(1002) = -3;
    int ier = -1;
    APPEL(0, ier);
    ASSERT_EQ(ier, STR_OK);
    // The point on no bar is not stored: P counts the stored ones.
    EXPECT_EQ(M::MDL_NB_POINTS_ETUDE, 3);
    EXPECT_EQ(P::PRS_NB_PE[0], 2);
    EXPECT_EQ(P::PRS_NB_PE[2], 1);
    Image reference = IMAGE();
    ASSERT_EQ(reference.barres.size(), 2u);
    ASSERT_EQ(reference.caras.size(), 2u);
    ASSERT_EQ(reference.points.count(3), 1u);
    reference.points.erase(3);
    reference.points[3] = reference.points[4];
    reference.points.erase(4);
    const auto num_n = P::PRS_LST_NUM_EXT_NOEUD, num_a = P::PRS_LST_NUM_EXT_APPUI, num_b = P::PRS_LST_NUM_EXT_BAR;
    const auto act_n = P::PRS_LST_ACTIF_NOEUD, act_a = P::PRS_LST_ACTIF_APPUI, act_b = P::PRS_LST_ACTIF_BAR;
    const auto fibres = F::MDL_TAB_BAR_FIB;

    struct Mode {
      int mode;
      bool maxima, caras, points, fibres, liste;
    };
    const Mode modes[] = {{1, true, true, true, true, false},   {2, false, false, false, false, false},
                          {17, false, true, true, true, true},  {18, false, true, true, true, true},
                          {19, false, true, true, true, true},  {20, false, true, true, true, true},
                          {21, false, true, true, true, true},  {22, false, true, true, true, true},
                          {23, false, true, true, true, true},  {25, false, true, true, true, true}};
    for (const Mode& m : modes) {
      SCOPED_TRACE(m.mode);
      EFFACER();
      APPEL(m.mode, ier);
      ASSERT_EQ(ier, STR_OK);
      const Image im = IMAGE();
      EXPECT_EQ(im.type, type);
      EXPECT_EQ(im.nmax_n, m.maxima ? 10 : 3);
      EXPECT_EQ(im.nmax_b, m.maxima ? 8 : 3);
      EXPECT_EQ(im.nmax_s, m.maxima ? 4 : 2);
      EXPECT_EQ(P::PRS_LST_NUM_EXT_NOEUD, num_n);
      EXPECT_EQ(P::PRS_LST_NUM_EXT_APPUI, num_a);
      EXPECT_EQ(P::PRS_LST_NUM_EXT_BAR, num_b);
      EXPECT_EQ(P::PRS_LST_ACTIF_NOEUD, act_n);
      EXPECT_EQ(P::PRS_LST_ACTIF_APPUI, act_a);
      EXPECT_EQ(P::PRS_LST_ACTIF_BAR, act_b);
      EXPECT_EQ(int(bloc.KA()(1001)), 5);
      EXPECT_EQ(int(bloc.KA()(1002)), -3);
      EXPECT_EQ(M::MDL_NB_POINTS_ETUDE, 3);
      EXPECT_EQ(im.noeuds, reference.noeuds);
      EXPECT_EQ(im.appuis, reference.appuis);
      EXPECT_EQ(im.barres, reference.barres);
      if (m.caras)
        EXPECT_EQ(im.caras, reference.caras);
      else
        EXPECT_TRUE(im.caras.empty());
      if (m.points) {
        EXPECT_EQ(im.points, reference.points);
        // A decoding pass gets the stored maximum, a run the count P.
        EXPECT_EQ(im.max_points, m.mode == 1 ? 6 : 3);
      } else {
        EXPECT_TRUE(im.points.empty());
      }
      if (m.fibres) {
        // Every bar the structure may hold gets a record.
        ASSERT_EQ(F::MDL_TAB_BAR_FIB.NB_BAR, 8);
        EXPECT_TRUE(F::MDL_TAB_BAR_FIB.LST_BAR_FIB[0].ACTIF);
        EXPECT_EQ(F::MDL_TAB_BAR_FIB.LST_BAR_FIB[0].VW, fibres.LST_BAR_FIB[0].VW);
        EXPECT_FALSE(F::MDL_TAB_BAR_FIB.LST_BAR_FIB[2].ACTIF);
      }
      EXPECT_EQ(double(bloc.VA()(101)), m.liste ? 4.0 : 0.0);
    }
  }
}

// The special bar's table (4 rows of NDL + 1 values) is stored row by row:
// row 1 first, each row its NDL + 1 values in column order.
TEST_F(StructureBD, SpecialBarTableIsStoredRowByRow) {
  for (int type : {210, 310}) {
    SCOPED_TRACE(type);
    qor_test_bd::ZONE_NOYAU(noyau);
    EXEMPLE(type);
    int ier = -1;
    APPEL(0, ier);
    ASSERT_EQ(ier, STR_OK);
    const int ndl = type == 310 ? 6 : 3;
    const auto r = RANGEES_SPECIALES(ndl);
    // The example sets value (row r, column c) = 10 r + (c - 1) + 0.5, rows 3
    // and 4 having nothing in their last column.
    for (int ligne = 1; ligne <= 4; ++ligne)
      for (int c = 1; c <= ndl + 1; ++c) {
        const double attendu = (ligne > 2 && c == ndl + 1) ? 0.0 : 10 * ligne + (c - 1) + 0.5;
        EXPECT_EQ(r[std::size_t((ligne - 1) * (ndl + 1) + (c - 1))], attendu) << ligne << " " << c;
      }
  }
}

TEST_F(StructureBD, Mode10ReadsOnlyTheRunList) {
  EXEMPLE(210);
  int ier = -1;
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  EFFACER();
  DEC_MOD::DEC_ETAT_LECTEUR.nb_liste = 0;
  APPEL(10, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(IMAGE().type, 0);            // no kernel structure made
  EXPECT_EQ(M::MDL_NB_POINTS_ETUDE, -1);  // the header is not read
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.nb_liste, 3);
  EXPECT_EQ(double(bloc.VA()(102)), 7.0);
}

TEST_F(StructureBD, Mode24RewritesOnlyTheCharacteristics) {
  EXEMPLE(210);
  int ier = -1;
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  // A new modulus for bar 1 and new coordinates for node 2 in the kernel:
  // mode 24 rewrites the characteristics only.
  auto l = M::MDL_LIRE_LOI_BARRE(1, WB(), KB());
  l.modules[0] = 1.0;
  qor_test_bd::Q::QRN_CARA_RDM_BAR(1, 1, l.type, l.modules, l.g1, l.g2, l.special, l.tab_special, WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  std::array<double, 2> x = {99, 99};
  qor_test_bd::Q::QRN_DEF_LECT_NOEUDS(1, 2, x, WB(), KB(), ier);
  APPEL(24, ier);
  ASSERT_EQ(ier, 0);
  EFFACER();
  APPEL(1, ier);
  ASSERT_EQ(ier, 0);
  const Image im = IMAGE();
  EXPECT_EQ(im.caras.at(1).modules[0], 1.0);
  EXPECT_EQ(im.noeuds.at(2)[0], 10.0);
}

TEST_F(StructureBD, NodesWithoutBarsWriteNoBarRecords) {
  M::MDL_MODELE_REINITIALISER();
  M::MDL_DIMENSIONS_STRUCTURE = {5, 5, 5, 2, 0, 0, 0, 210, 2, 3, 6};
  P::PRS_DIMENSIONNER();
  int ier = 0, t = 210, nn = 5, nb = 5, ns = 5;
  qor_test_bd::Q::QRN_DEF_STRUCTURE(1, t, nn, nb, ns, WB(), KB(), ier);
  std::array<double, 2> x1 = {1, 2}, x2 = {3, 4};
  qor_test_bd::Q::QRN_DEF_LECT_NOEUDS(1, 1, x1, WB(), KB(), ier);
  qor_test_bd::Q::QRN_DEF_LECT_NOEUDS(1, 2, x2, WB(), KB(), ier);
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(EXISTE(1));
  EXPECT_TRUE(EXISTE(2));
  EXPECT_TRUE(EXISTE(9));
  for (int se : {3, 4, 5, 6, 8}) EXPECT_FALSE(EXISTE(se)) << se;
  EFFACER();
  APPEL(17, ier);
  ASSERT_EQ(ier, 0);
  const Image im = IMAGE();
  EXPECT_EQ(im.noeuds.size(), 2u);
  EXPECT_EQ(im.noeuds.at(2)[1], 4.0);
  EXPECT_EQ(im.nmax_n, 5);  // no bar: the maxima, so the structure can grow
}

TEST_F(StructureBD, FibreArrayOfTheWrongLengthStopsAndClosesEverything) {
  EXEMPLE(210);
  F::MDL_TAB_BAR_FIB.LST_BAR_FIB[0].VW->push_back(1.0);
  int ier = -1;
  APPEL(0, ier);
  EXPECT_EQ(ier, STR_FIBRES);
  std::int32_t actif = -1, nb = 0, acces = -1, c = 0, n = 0;
  std::string nom;
  int iv = 0;
  VLD_ETAT_CONNEXION(QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1, actif, nb, nom, iv);
  EXPECT_EQ(actif, 0);
  VLD_ETAT_S_ENTITE(acces, nb, c, n);
  EXPECT_EQ(acces, 0);
  EXPECT_FALSE(EXISTE(8));  // the half-written fibres are not kept
}

TEST_F(StructureBD, ClosedBaseOrUnknownModeIsReported) {
  EXEMPLE(210);
  int ier = 0;
  VLD_FERMETURE_BASE(1, ier);
  APPEL(0, ier);
  EXPECT_EQ(ier, STR_ECHEC_BD);
  APPEL(7, ier);
  EXPECT_EQ(ier, STR_MODE_INCONNU);
}

// The records other owners keep beside the structure: each installed
// transfer is called with the direction and the number of bars, in the modes
// that carry it; none is called when its owner has not installed one.
TEST_F(StructureBD, RecordsBesideTheStructureFollowTheirModes) {
  EXEMPLE(210);
  std::vector<std::string> appels;
  auto noter = [&](const char* quoi) {
    return [&appels, quoi](int sens, std::int32_t nb, int& ier) {
      appels.push_back(std::string(quoi) + (sens == 0 ? " W" : " R") + std::to_string(nb));
      ier = 0;
    };
  };
  int ier = -1;
  APPEL(0, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(appels.empty());
  STR_INSTALLER_RECORD(REC_SECTIONS_FEU, noter("feu"));
  STR_INSTALLER_RECORD(REC_MATERIAUX_BARRES, noter("mat"));
  STR_INSTALLER_RECORD(REC_CABLES, noter("cab"));
  APPEL(0, ier);
  EXPECT_EQ(appels, (std::vector<std::string>{"feu W3", "mat W3", "cab W3"}));
  const std::pair<int, std::vector<std::string>> cas[] = {
      {1, {"feu R3", "mat R3", "cab R3"}}, {10, {"feu R3"}}, {18, {"mat R3", "cab R3"}},
      {23, {"feu R3", "mat R3", "cab R3"}}};
  for (const auto& [mode, attendu] : cas) {
    SCOPED_TRACE(mode);
    appels.clear();
    EFFACER();
    APPEL(mode, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(appels, attendu);
  }
}

// A chain of 1,500 nodes and 1,499 bars, enough for the writer to hand its
// records to the base in several chunks: the stored words are still one
// node's coordinates, then one bar's integers and reals, record after
// record, as the reader takes them one at a time; and the structure read
// back is the one written.
TEST_F(StructureBD, LongChainIsStoredRecordAfterRecord) {
  constexpr int N = 1500, B = N - 1;
  VUES::BlocTravail grand{1 << 21};
  qor_test_bd::ZONE_NOYAU(grand);
  const VUES::VueV wb = grand.VA();
  const VUES::VueK kb = grand.KA();
  M::MDL_MODELE_REINITIALISER();
  M::MDL_DIMENSIONS_STRUCTURE = {N, B, 1, N, B, 0, 0, 210, 2, 3, 6};
  auto& o = M::MDL_OPTIONS_CALCUL;
  o[0] = 2, o[1] = 3, o[2] = 6, o[13] = 0, o[14] = 3, o[15] = 4;
  P::PRS_DIMENSIONNER();
  int ier = 0, t = 210, nn = N, nb = B, ns = 1;
  qor_test_bd::Q::QRN_DEF_STRUCTURE(1, t, nn, nb, ns, wb, kb, ier);
  ASSERT_EQ(ier, 0);
  auto coords = [](int i) { return std::array<double, 2>{0.5 * i, -0.25 * i}; };
  // Every 7th bar eccentric at its origin by (0.01 i, 0); every 5th hinged at its end.
  auto excentree = [](int i) { return i % 7 == 0; };
  auto articulee = [](int i) { return i % 5 == 0; };
  for (int i = 1; i <= N; ++i) {
    auto x = coords(i);
    qor_test_bd::Q::QRN_DEF_LECT_NOEUDS(1, i, x, wb, kb, ier);
    ASSERT_EQ(ier, 0);
  }
  for (int i = 1; i <= B; ++i) {
    int deux = 2;
    std::array<int, 2> fins = {i, i + 1};
    qor_test_bd::Q::QRN_DEF_LECT_NOEUDS_BAR(1, i, deux, fins, wb, kb, ier);
    ASSERT_EQ(ier, 0);
    if (excentree(i)) {
      std::array<double, 2> e1 = {0.01 * i, 0.0}, zero{};
      int oui = 1, non = 0;
      qor_test_bd::Q::QRN_DEF_LECT_EXC_BAR(1, i, oui, e1, non, zero, wb, kb, ier);
      ASSERT_EQ(ier, 0);
    }
    if (articulee(i)) {
      int a0 = 0, a1 = 1;
      qor_test_bd::Q::QRN_DEF_LECT_ARTICULATION_BAR(1, i, a0, a1, wb, kb, ier);
      ASSERT_EQ(ier, 0);
    }
  }
  QOR_ECRIRELIRE_STRUCTURE_BD(0, bloc.VA(), bloc.KA(), wb, kb, ier);
  ASSERT_EQ(ier, STR_OK);

  // The words as stored, read one record at a time.
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 5, "+k", ier);
  VLD_OUVERTURE_S_ENTITE(5, 2, 3, ier);
  ASSERT_EQ(ier, 0);
  for (int i = 1; i <= N; ++i) {
    std::array<double, 2> x{};
    VLD_TRANSFERT_REEL_D(x.data(), 2, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(x, coords(i)) << "noeud " << i;
  }
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_OUVERTURE_S_ENTITE(5, 4, 3, ier);
  ASSERT_EQ(ier, 0);
  for (int i = 1; i <= B; ++i) {
    std::array<std::int32_t, 7> ix{};
    std::array<double, 4> e{};
    VLD_TRANSFERT_ENTIER(ix.data(), 7, ier);
    VLD_TRANSFERT_REEL_D(e.data(), 4, ier);
    ASSERT_EQ(ier, 0);
    const std::array<std::int32_t, 7> ix_attendu = {2, i, i + 1, excentree(i) ? 1 : 0, 0, 0, articulee(i) ? 1 : 0};
    const std::array<double, 4> e_attendu = {excentree(i) ? 0.01 * i : 0.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(ix, ix_attendu) << "barre " << i;
    ASSERT_EQ(e, e_attendu) << "barre " << i;
  }
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(5, ier);

  const Image ecrite = qor_test_bd::LIRE_NOYAU(wb, kb);
  qor_test_bd::ZONE_NOYAU(grand);
  QOR_ECRIRELIRE_STRUCTURE_BD(17, bloc.VA(), bloc.KA(), wb, kb, ier);
  ASSERT_EQ(ier, STR_OK);
  const Image relue = qor_test_bd::LIRE_NOYAU(wb, kb);
  EXPECT_EQ(relue.noeuds, ecrite.noeuds);
  EXPECT_EQ(relue.barres, ecrite.barres);
  EXPECT_EQ(relue.barres.size(), std::size_t(B));
}

// 600 bars whose records differ in length: no law, a constant law (4 reals),
// a linear law (8 reals) and special bars (16 reals of rows, each bar its
// own), two in a row and the second followed by a constant law, two study
// points a bar and fibres on the bars of constant law; several
// chunks of words. The stored records are the documented sequence, read one
// transfer at a time; a read in each mode takes exactly the words written
// (its fingerprint and word count are the write's: nothing read past a
// record, nothing left); and the structure read back is the one written.
TEST_F(StructureBD, RecordsOfEveryLengthAreStoredAndReadBackWordForWord) {
  constexpr int N = 601, B = N - 1, P = 2 * B, NDL = 3;
  VUES::BlocTravail grand{1 << 21};
  qor_test_bd::ZONE_NOYAU(grand);
  const VUES::VueV wb = grand.VA();
  const VUES::VueK kb = grand.KA();
  M::MDL_MODELE_REINITIALISER();
  M::MDL_DIMENSIONS_STRUCTURE = {N, B, 1, N, B, 0, 0, 210, 2, NDL, 6};
  auto& o = M::MDL_OPTIONS_CALCUL;
  o[0] = 2, o[1] = 3, o[2] = 6, o[13] = 0, o[14] = 3, o[15] = 4;
  P::PRS_DIMENSIONNER();
  F::MDL_TAB_BAR_FIB_ETENDRE(B);
  int ier = 0, t = 210, nn = N, nb = B, ns = 1;
  qor_test_bd::Q::QRN_DEF_STRUCTURE(1, t, nn, nb, ns, wb, kb, ier);
  ASSERT_EQ(ier, 0);
  for (int i = 1; i <= N; ++i) {
    std::array<double, 2> x = {2.0 * i, 0.0};
    qor_test_bd::Q::QRN_DEF_LECT_NOEUDS(1, i, x, wb, kb, ier);
    ASSERT_EQ(ier, 0);
  }
  // The law of bar i by i mod 5, its count of reals as the record holds it.
  struct Loi {
    std::array<int, 4> desc;
    int reels;
  };
  const Loi lois[5] = {{{0, 0, 0, 0}, 0}, {{3, 0, 0, 0}, 0}, {{3, 0, 0, 0}, 0}, {{1, 0, 1, 0}, 4}, {{1, 0, 2, 0}, 8}};
  constexpr int CONSTANTE = 3;  // i mod 5 of the bars of constant law
  auto valeur = [](int i, int k) { return 0.001 * i + 0.01 * (k + 1); };
  auto special = [](int i, int r, int c) { return r < 2 || c < NDL ? 10.0 * (r + 1) + c + 1e-3 * i : 0.0; };
  int p = 0;
  qor_test_bd::Q::QRN_DEF_LECT_NB_MAX_PTE(1, p = P, kb, ier);
  ASSERT_EQ(ier, 0);
  p = 0;
  for (int i = 1; i <= B; ++i) {
    int deux = 2;
    std::array<int, 2> fins = {i, i + 1};
    qor_test_bd::Q::QRN_DEF_LECT_NOEUDS_BAR(1, i, deux, fins, wb, kb, ier);
    ASSERT_EQ(ier, 0);
    const Loi& l = lois[i % 5];
    if (l.desc[0] != 0) {
      qor_test_bd::Caras c;
      c.desc = l.desc;
      c.modules = {3e10 + i, 1.2e10};
      for (int k = 0; k < l.reels; ++k) c.c1[std::size_t(k)] = valeur(i, k);
      c.special = l.desc[0] == 3;
      for (int r = 0; r < 4; ++r)
        for (int col = 0; col <= NDL; ++col) c.sp[std::size_t(r + 4 * col)] = c.special ? special(i, r, col) : 0.0;
      qor_test_bd::Q::QRN_CARA_RDM_BAR(1, i, c.desc, c.modules, c.c1, c.c2, c.special, c.sp, wb, kb, ier);
      ASSERT_EQ(ier, 0) << i;
    }
    if (i % 5 == CONSTANTE) {
      auto& f = F::MDL_TAB_BAR_FIB.LST_BAR_FIB[std::size_t(i - 1)];
      f.ACTIF = true;
      f.VW = MDL_BAR_FIBRE_MOD::ValeursVW{0.5 * i, -0.25 * i};
      f.NB_VW = 2;
    }
    for (double x : {0.0, 0.5}) {
      int barre = i, ga = 1, g = 1;
      double xx = x;
      qor_test_bd::Q::QRN_DEF_LECT_PTETUD_BAR(1, ++p, barre, ga, xx, g, wb, kb, ier);
      ASSERT_EQ(ier, 0);
    }
  }
  M::MDL_NB_POINTS_ETUDE = P;
  const Image ecrite = qor_test_bd::LIRE_NOYAU(wb, kb);
  ASSERT_EQ(ecrite.caras.size(), std::size_t(4 * B / 5));
  const auto fibres_ecrites = F::MDL_TAB_BAR_FIB.LST_BAR_FIB;

  std::uint64_t h_ecrit = 0;
  std::int64_t n_ecrit = 0;
  VLD_EMPREINTE_DEMARRER();
  QOR_ECRIRELIRE_STRUCTURE_BD(0, bloc.VA(), bloc.KA(), wb, kb, ier);
  VLD_EMPREINTE_ARRETER(h_ecrit, n_ecrit);
  ASSERT_EQ(ier, STR_OK);
  EXPECT_EQ(M::MDL_NB_POINTS_ETUDE, P);

  // Sub-entities 5 (laws), 6 (points) and 8 (fibres), one transfer at a time.
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 5, "+k", ier);
  VLD_OUVERTURE_S_ENTITE(5, 5, 3, ier);
  ASSERT_EQ(ier, 0);
  for (int i = 1; i <= B; ++i) {
    const Loi& l = lois[i % 5];
    std::array<std::int32_t, 5> desc{};
    std::array<double, 2> modules{};
    VLD_TRANSFERT_ENTIER(desc.data(), 5, ier);
    VLD_TRANSFERT_REEL_D(modules.data(), 2, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ((std::array<std::int32_t, 5>{l.desc[0], l.desc[1], l.desc[2], l.desc[3], l.reels}), desc) << i;
    // The values are those the kernel holds for the bar.
    const auto c = ecrite.caras.find(i);
    ASSERT_EQ(c != ecrite.caras.end(), l.desc[0] != 0) << i;
    const qor_test_bd::Caras k = c == ecrite.caras.end() ? qor_test_bd::Caras{} : c->second;
    EXPECT_EQ(modules, k.modules) << i;
    std::vector<double> r(std::size_t(l.reels));
    if (l.reels > 0) VLD_TRANSFERT_REEL_D(r.data(), l.reels, ier);
    for (int j = 0; j < l.reels; ++j) EXPECT_EQ(r[std::size_t(j)], k.c1[std::size_t(j)]) << i << " " << j;
    bool drapeau = false;
    VLD_TRANSFERT_LOGIQUE(&drapeau, 1, ier);
    EXPECT_EQ(drapeau, l.desc[0] == 3) << i;
    if (l.desc[0] == 3) {
      std::array<double, 4 * (NDL + 1)> lignes{};
      VLD_TRANSFERT_REEL_D(lignes.data(), std::int32_t(lignes.size()), ier);
      for (int rr = 0; rr < 4; ++rr)
        for (int col = 0; col <= NDL; ++col)
          ASSERT_EQ(lignes[std::size_t(rr * (NDL + 1) + col)], special(i, rr, col)) << i;
    }
    ASSERT_EQ(ier, 0) << i;
  }
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_OUVERTURE_S_ENTITE(5, 6, 3, ier);
  for (int k = 1; k <= P; ++k) {
    std::array<std::int32_t, 3> e{};
    double x = -1;
    VLD_TRANSFERT_ENTIER(e.data(), 3, ier);
    VLD_TRANSFERT_REEL_D(&x, 1, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(e[0], (k + 1) / 2) << k;
    ASSERT_EQ(x, k % 2 == 1 ? 0.0 : 0.5) << k;
  }
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_OUVERTURE_S_ENTITE(5, 8, 3, ier);
  for (int i = 1; i <= B; ++i) {
    std::int32_t etat = -1;
    VLD_TRANSFERT_ENTIER(&etat, 1, ier);
    ASSERT_EQ(etat, i % 5 == CONSTANTE ? 1 : 0) << i;
    if (etat == 1) {
      std::int32_t m = 0;
      std::array<double, 2> vw{};
      VLD_TRANSFERT_ENTIER(&m, 1, ier);
      VLD_TRANSFERT_REEL_D(vw.data(), 2, ier);
      ASSERT_EQ(m, 2);
      ASSERT_EQ(vw, (std::array<double, 2>{0.5 * i, -0.25 * i}));
    }
    ASSERT_EQ(ier, 0);
  }
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(5, ier);

  for (int mode : {17, 1}) {
    SCOPED_TRACE(mode);
    qor_test_bd::ZONE_NOYAU(grand);
    F::MDL_TAB_BAR_FIB = {};
    std::uint64_t h = 0;
    std::int64_t n = 0;
    VLD_EMPREINTE_DEMARRER();
    QOR_ECRIRELIRE_STRUCTURE_BD(mode, bloc.VA(), bloc.KA(), wb, kb, ier);
    VLD_EMPREINTE_ARRETER(h, n);
    ASSERT_EQ(ier, STR_OK);
    EXPECT_EQ(n, n_ecrit);
    EXPECT_EQ(h, h_ecrit);
    const Image relue = qor_test_bd::LIRE_NOYAU(wb, kb);
    EXPECT_EQ(relue.barres, ecrite.barres);
    EXPECT_EQ(relue.caras, ecrite.caras);
    EXPECT_EQ(relue.points.size(), std::size_t(P));
    if (mode == 17) {
      EXPECT_EQ(relue.points, ecrite.points);
    }
    for (int i = 1; i <= B; ++i) {
      const auto& a = fibres_ecrites[std::size_t(i - 1)];
      const auto& b = F::MDL_TAB_BAR_FIB.LST_BAR_FIB[std::size_t(i - 1)];
      ASSERT_EQ(b.ACTIF, a.ACTIF) << i;
      if (a.ACTIF) {
        ASSERT_EQ(b.VW, a.VW) << i;
      }
    }
  }
}
