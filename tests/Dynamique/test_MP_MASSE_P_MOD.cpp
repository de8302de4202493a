// The mass store read by the kernel's mass blocks: bar entries summed and
// lumped, eccentricities of the last entry, plane frames reading the leading
// blocks only, node masses given once per node, grids left without blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_S2_BARRES.hpp"

using namespace MP_MASSE_P_MOD;
using QOR_S2_BARRES::S2_BAR_MR_LOC;
using QOR_S2_BARRES::S2_NOEUD_MR_LOC;

namespace {

// Three nodes, bar 1 from node 1 to 2, bar 2 from node 2 to 3.
struct Structure {
  VUES::BlocTravail bloc{1 << 15};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  explicit Structure(int type) {
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(type, 3, 2, 1, ier, KB, WB);
    for (int n = 1; n <= 3; ++n)
      QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, std::vector<double>{double(n), 0.0, 0.0}, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(1, std::array<int, 2>{1, 2}, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(2, std::array<int, 2>{2, 3}, ier, KB, WB);
    EXPECT_EQ(ier, 0);
  }
};

double& A(MASSE_BAR_MP& e, int i, int j) { return e.MAT_MASSES[std::size_t((j - 1) * 12 + (i - 1))]; }
std::size_t ijb(int n, int i, int j, int b) { return std::size_t(((b - 1) * n + (j - 1)) * n + (i - 1)); }

}  // namespace

TEST(MpMasseP, BlocsDUneBarreSommesEtConcentres) {
  // Plane frame (n = 3): entry 1 with A(1,1) = 2, A(1,4) = A(4,1) = 1, a
  // coupling A(1,2) = 5 and terms beyond 6 x 6 that must not be read;
  // entry 2 adds 1 on the diagonal of node 2 and has other eccentricities.
  Structure s(210);
  MASSE_P store;
  BAR_MP b;
  b.NUM_BAR = 1;
  auto& e1 = b.TAB_MP_BAR_MP[0];
  A(e1, 1, 1) = 2;
  A(e1, 1, 4) = A(e1, 4, 1) = 1;
  A(e1, 4, 4) = 3;
  A(e1, 1, 2) = 5;
  A(e1, 7, 7) = 99;
  e1.EXC = {0.1, 0.2, 9.0, 0.3, 0.4, 9.0};
  auto& e2 = b.TAB_MP_BAR_MP[1];
  for (int k = 4; k <= 6; ++k) A(e2, k, k) = 1;
  e2.EXC = {1, 2, 3, 4, 5, 6};
  store.TAB_BAR_MP.push_back(b);
  SourceMassesMP source(store);

  std::vector<double> mr(27, -1.0), mrd(27, -1.0), exc(4, -1.0);
  int ier = 0;
  S2_BAR_MR_LOC(source, 1, mr, mrd, exc, ier, s.KB, s.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(mr[ijb(3, 1, 1, 1)], 2.0);
  EXPECT_EQ(mr[ijb(3, 1, 2, 1)], 5.0);   // coupling kept in the consistent form
  EXPECT_EQ(mr[ijb(3, 1, 1, 2)], 1.0);
  EXPECT_EQ(mr[ijb(3, 1, 1, 3)], 4.0);   // 3 + 1
  EXPECT_EQ(mrd[ijb(3, 1, 1, 1)], 3.0);  // 2 + 1
  EXPECT_EQ(mrd[ijb(3, 1, 1, 3)], 5.0);  // 4 + 1
  EXPECT_EQ(mrd[ijb(3, 1, 2, 1)], 0.0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(mrd[ijb(3, i, j, 2)], 0.0);
  // The eccentricities of the last entry, first two rows.
  EXPECT_EQ(exc, (std::vector<double>{1, 2, 4, 5}));

  // A bar without record: zero blocks, eccentricities untouched.
  std::fill(exc.begin(), exc.end(), -1.0);
  S2_BAR_MR_LOC(source, 2, mr, mrd, exc, ier, s.KB, s.WB);
  for (double v : mr) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(exc, std::vector<double>(4, -1.0));
}

TEST(MpMasseP, MassesDesNoeudsUneFoisEtRienPourUneGrille) {
  // Space frame: node 2's full 6 x 6 matrix with couplings goes into block 1
  // of bar 2 (its first node), unless node 2 is already flagged.
  Structure s(310);
  MASSE_P store;
  NOEUD_MP p;
  p.NUM_NOEUD = 2;
  for (int k = 0; k < 36; ++k) p.MAT_MASSES[std::size_t(k)] = 1.0 + k;
  store.TAB_NOEUD_MP.push_back(p);
  SourceMassesMP source(store);
  std::vector<double> mr(108, -1.0);
  std::array<bool, 3> deja{false, false, false};
  int ier = -1;
  S2_NOEUD_MR_LOC(source, 2, mr, deja, ier, s.KB);
  EXPECT_EQ(ier, 0);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(mr[std::size_t(k)], 1.0 + k);
  for (std::size_t k = 36; k < 108; ++k) EXPECT_EQ(mr[k], 0.0);
  deja[1] = true;
  S2_NOEUD_MR_LOC(source, 2, mr, deja, ier, s.KB);
  for (double v : mr) EXPECT_EQ(v, 0.0);

  // A grid: nothing written.
  Structure g(220);
  std::vector<double> rien(27, -1.0);
  ier = 7;
  S2_NOEUD_MR_LOC(source, 2, rien, std::array<bool, 3>{}, ier, g.KB);
  EXPECT_EQ(ier, 7);
  EXPECT_EQ(rien, std::vector<double>(27, -1.0));
}

// The lookups by number go through an index that must follow every way the
// tables change: records added by the store or pushed directly, duplicates
// (the first record of a number holds), a record renumbered by the store,
// tables emptied, copied, replaced or renumbered in place.
TEST(MpMasseP, RechercheParNumeroSuitLesTables) {
  const auto barre = [](int num, double m) {
    BAR_MP b;
    b.NUM_BAR = num;
    b.TAB_MP_BAR_MP[0].MAT_MASSES[0] = m;
    return b;
  };
  MASSE_P store;
  bool ajoute = false;
  // Many records: the table moves while it grows.
  for (int k = 1; k <= 1000; ++k) MP_MASSE_P_AJOUTER_BAR_MP_AU_MASSE_P(store, barre(3 * k, k), ajoute);
  EXPECT_TRUE(ajoute);
  for (int k = 1; k <= 1000; ++k) ASSERT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 3 * k), k);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 4), 0);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 0), 0);
  store.TAB_BAR_MP.push_back(barre(4, -1.0));  // pushed directly
  store.TAB_BAR_MP.push_back(barre(3, -2.0));  // a second record of bar 3
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 4), 1001);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 3), 1);
  // Renumbered by the store: found under its new number only.
  MP_MASSE_P_MODIFIER_BAR_MP_AU_MASSE_P(store, barre(5, 9.0), 6);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 5), 2);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 6), 0);
  EXPECT_EQ(MP_NB_MASS(store, 5), 2);
  // A copy finds its own records; the original, emptied, none.
  const MASSE_P copie = store;
  MP_MASSE_P_VIDER(store);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 9), 0);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(copie, 9), 3);
  std::vector<double> mat(36), exc(4);
  int ier = 0;
  MP_MASSE_P_LIRE_PARAM_BAR_MP(copie, 5, 1, ier, 6, mat, 2, exc);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(mat[0], 9.0);
  // Replaced whole, then renumbered in place: a stale hit is indexed anew,
  // a number changed in place is found after MP_MASSE_P_INDEXER.
  store.TAB_BAR_MP = {barre(7, 1.0), barre(8, 2.0)};
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 8), 2);
  store.TAB_BAR_MP[1].NUM_BAR = 10;
  store.TAB_BAR_MP[0].NUM_BAR = 8;
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 8), 1);
  store.TAB_BAR_MP[0].NUM_BAR = 11;
  MP_MASSE_P_INDEXER(store);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 11), 1);
  EXPECT_EQ(MP_RECHERCH_NUM_BAR_MP(store, 8), 0);
  // Nodes alike.
  for (int k = 1; k <= 300; ++k) {
    NOEUD_MP p;
    MP_MASSE_P_FIXER_NOEUD_MP(p, 2 * k);
    MP_MASSE_P_AJOUTER_NOEUD_MP_AU_MASSE_P(store, p, ajoute);
  }
  for (int k = 1; k <= 300; ++k) ASSERT_EQ(MP_RECHERCH_NUM_NOEUD_MP(store, 2 * k), k);
  EXPECT_EQ(MP_RECHERCH_NUM_NOEUD_MP(store, 3), 0);
}

class EnregMasses : public qor_test_bd::BaseTest {};

TEST_F(EnregMasses, EcritPuisRelu) {
  MASSE_P store;
  bool existe = true;
  int ier = -1;
  MP_MASSE_P_LIRE_EN_BD(store, existe, ier);  // nothing written yet
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);

  BAR_MP b;
  b.NUM_BAR = 7;
  A(b.TAB_MP_BAR_MP[0], 12, 12) = 3.5;
  A(b.TAB_MP_BAR_MP[1], 1, 2) = -1.25;
  b.TAB_MP_BAR_MP[1].EXC = {1, 2, 3, 4, 5, 6};
  store.TAB_BAR_MP.push_back(b);
  BAR_MP seul;
  seul.NUM_BAR = 3;
  seul.NB_MP = 1;
  A(seul.TAB_MP_BAR_MP[0], 2, 2) = 8.0;
  store.TAB_BAR_MP.push_back(seul);
  NOEUD_MP p;
  p.NUM_NOEUD = 4;
  p.MAT_MASSES[35] = 9.0;
  store.TAB_NOEUD_MP.push_back(p);
  MP_MASSE_P_ECRIRE_EN_BD(store, ier);
  ASSERT_EQ(ier, 0);

  MASSE_P lu;
  MP_MASSE_P_LIRE_EN_BD(lu, existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  ASSERT_EQ(MP_MASSE_P_NB_BAR_MP(lu), 2);
  ASSERT_EQ(MP_MASSE_P_NB_NOEUD_MP(lu), 1);
  EXPECT_EQ(lu.TAB_BAR_MP[0].NUM_BAR, 7);
  EXPECT_EQ(lu.TAB_BAR_MP[0].NB_MP, 2);
  EXPECT_EQ(lu.TAB_BAR_MP[0].TAB_MP_BAR_MP[0].MAT_MASSES, b.TAB_MP_BAR_MP[0].MAT_MASSES);
  EXPECT_EQ(lu.TAB_BAR_MP[0].TAB_MP_BAR_MP[1].MAT_MASSES, b.TAB_MP_BAR_MP[1].MAT_MASSES);
  EXPECT_EQ(lu.TAB_BAR_MP[0].TAB_MP_BAR_MP[1].EXC, b.TAB_MP_BAR_MP[1].EXC);
  EXPECT_EQ(MP_NB_MASS(lu, 3), 1);
  EXPECT_EQ(MP_NB_MASS(lu, 5), 0);
  EXPECT_EQ(lu.TAB_BAR_MP[1].TAB_MP_BAR_MP[0].MAT_MASSES, seul.TAB_MP_BAR_MP[0].MAT_MASSES);
  EXPECT_EQ(MP_RECHERCH_NUM_NOEUD_MP(lu, 4), 1);
  EXPECT_EQ(lu.TAB_NOEUD_MP[0].MAT_MASSES, p.MAT_MASSES);
}

// The stored record read slot by slot in its documented order: the bar
// count, each bar's number, entry count and per entry its whole 12 x 12
// matrix then its 3 x 2 eccentricities by columns; the node count, each
// node's number and its whole 6 x 6 matrix; nothing else.
TEST_F(EnregMasses, TheStoredRecordIsBarsThenNodesWholeMatricesByColumns) {
  auto suite = [](double base, std::size_t n) {
    std::vector<double> v(n);
    for (std::size_t k = 0; k < n; ++k) v[k] = base + double(k);
    return v;
  };
  auto remplir = [&](MASSE_BAR_MP& e, double base) {
    const auto m = suite(base, 144), x = suite(base / 10 + 0.5, 6);
    std::copy(m.begin(), m.end(), e.MAT_MASSES.begin());
    std::copy(x.begin(), x.end(), e.EXC.begin());
  };
  MASSE_P store;
  BAR_MP b;
  b.NUM_BAR = 7;
  b.NB_MP = 2;
  remplir(b.TAB_MP_BAR_MP[0], 1000);
  remplir(b.TAB_MP_BAR_MP[1], 2000);
  store.TAB_BAR_MP.push_back(b);
  BAR_MP seul;
  seul.NUM_BAR = 3;
  seul.NB_MP = 1;
  remplir(seul.TAB_MP_BAR_MP[0], 5000);
  store.TAB_BAR_MP.push_back(seul);
  NOEUD_MP p;
  p.NUM_NOEUD = 4;
  const auto mn = suite(9000, 36);
  std::copy(mn.begin(), mn.end(), p.MAT_MASSES.begin());
  store.TAB_NOEUD_MP.push_back(p);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MP_MASSE_P_ECRIRE_EN_BD(store, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+MP0", 1);
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{7, 2}));
  EXPECT_EQ(r.Ds(144), suite(1000, 144));
  EXPECT_EQ(r.Ds(6), suite(100.5, 6));
  EXPECT_EQ(r.Ds(144), suite(2000, 144));
  EXPECT_EQ(r.Ds(6), suite(200.5, 6));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(r.Ds(144), suite(5000, 144));
  EXPECT_EQ(r.Ds(6), suite(500.5, 6));
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{1, 4}));
  EXPECT_EQ(r.Ds(36), suite(9000, 36));
  EXPECT_EQ(r.mots(), mots);
}

// The build of M reads the record through its compact source: each entry
// of each bar shaped as asked (n x n, dim x 2), exactly the values stored
// (a -0.0 stays -0.0, terms beyond n x n unread), zeros for an entry not in
// use, the first record of a number that has two, status 1 and the outputs
// untouched for a bar without record; the node matrices as stored.
TEST_F(EnregMasses, TheBuildOfMReadsEveryStoredValue) {
  MASSE_P store;
  BAR_MP b;
  b.NUM_BAR = 7;  // two entries: a full matrix, then a diagonal with eccentricities
  for (int j = 1; j <= 12; ++j)
    for (int i = 1; i <= 12; ++i) A(b.TAB_MP_BAR_MP[0], i, j) = 100.0 * i + j;
  A(b.TAB_MP_BAR_MP[0], 2, 3) = -0.0;
  for (int i = 1; i <= 12; ++i) A(b.TAB_MP_BAR_MP[1], i, i) = 0.5 * i;
  b.TAB_MP_BAR_MP[1].EXC = {1, 2, 3, 4, 5, 6};
  store.TAB_BAR_MP.push_back(b);
  BAR_MP seul;  // one entry
  seul.NUM_BAR = 3;
  seul.NB_MP = 1;
  A(seul.TAB_MP_BAR_MP[0], 4, 4) = 8.0;
  store.TAB_BAR_MP.push_back(seul);
  BAR_MP vide;  // no entry
  vide.NUM_BAR = 11;
  vide.NB_MP = 0;
  store.TAB_BAR_MP.push_back(vide);
  BAR_MP premier, second;  // one number twice
  premier.NUM_BAR = second.NUM_BAR = 9;
  A(premier.TAB_MP_BAR_MP[0], 1, 1) = 1.0;
  A(second.TAB_MP_BAR_MP[0], 1, 1) = 2.0;
  second.NB_MP = 1;
  store.TAB_BAR_MP.push_back(premier);
  store.TAB_BAR_MP.push_back(second);
  NOEUD_MP p;
  p.NUM_NOEUD = 4;
  for (std::size_t k = 0; k < 36; ++k) p.MAT_MASSES[k] = 10.0 + double(k);
  store.TAB_NOEUD_MP.push_back(p);
  int ier = -1;
  MP_MASSE_P_ECRIRE_EN_BD(store, ier);
  ASSERT_EQ(ier, 0);

  SourceMassesStockees source;
  bool existe = false;
  source.lire_en_bd(existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  const std::array<std::pair<int, const BAR_MP*>, 4> barres{{{7, &b}, {3, &seul}, {11, &vide}, {9, &premier}}};
  for (const auto& [numero, r] : barres) {
    EXPECT_EQ(source.nb_masses_barre(numero), r->NB_MP) << numero;
    for (const auto& [n, dim] : {std::pair{6, 2}, std::pair{12, 3}})
      for (int entree = 0; entree <= 3; ++entree) {
        SCOPED_TRACE(testing::Message() << "bar " << numero << " n " << n << " entry " << entree);
        std::vector<double> a(std::size_t(n * n), 77.0), exc(std::size_t(2 * dim), 77.0);
        EXPECT_EQ(source.lire_masse_barre(numero, entree, n, a, dim, exc), 0);
        const bool utilisee = entree >= 1 && entree <= r->NB_MP;
        const MASSE_BAR_MP& e = r->TAB_MP_BAR_MP[std::size_t(std::clamp(entree, 1, 2) - 1)];
        for (int j = 0; j < n; ++j)
          for (int i = 0; i < n; ++i) {
            const double attendu = utilisee ? e.MAT_MASSES[std::size_t(j * 12 + i)] : 0.0;
            const double lu = a[std::size_t(j * n + i)];
            ASSERT_EQ(lu, attendu) << i + 1 << "," << j + 1;
            ASSERT_EQ(std::signbit(lu), std::signbit(attendu)) << i + 1 << "," << j + 1;
          }
        for (int c = 0; c < 2; ++c)
          for (int i = 0; i < dim; ++i)
            EXPECT_EQ(exc[std::size_t(c * dim + i)], utilisee ? e.EXC[std::size_t(c * 3 + i)] : 0.0);
      }
  }
  std::vector<double> a(144, 77.0), exc(6, 77.0), m(36, 77.0);
  EXPECT_EQ(source.nb_masses_barre(5), 0);
  EXPECT_EQ(source.lire_masse_barre(5, 1, 12, a, 3, exc), 1);
  EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](double v) { return v == 77.0; }));
  EXPECT_EQ(source.lire_masse_noeud(5, 6, m), 1);
  EXPECT_EQ(source.lire_masse_noeud(4, 6, m), 0);
  EXPECT_TRUE(std::equal(m.begin(), m.end(), p.MAT_MASSES.begin()));
  EXPECT_EQ(source.lire_masse_noeud(4, 3, m), 0);
  EXPECT_EQ((std::array{m[0], m[4], m[8]}), (std::array{10.0, 17.0, 24.0}));  // (1,1), (2,2), (3,3) of 6 x 6
}

// A base that cannot be reached is a failure (2, store empty), never a base
// without masses: the mass command would otherwise write its new masses over
// those it could not read.
// A damaged store: a bar or node count that no record could hold, or more
// bars than the record has, is a database failure, never a table sized from
// the count.
TEST_F(EnregMasses, ADamagedCountIsRefused) {
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  qor_test_bd::ESSAYER_RECORDS("+MP0", 1,
                               {{"bars", {E}, MP_ECHEC_BD},
                                {"bars, a billion", {1 << 30}, MP_ECHEC_BD},
                                {"a million bars in a record of three words", {1000000, 7, 0}, MP_ECHEC_BD},
                                {"bars, negative", {-1}, MP_ECHEC_BD},
                                {"nodes", {0, E}, MP_ECHEC_BD},
                                {"no bar, no node", {0, 0}, MP_OK}},
                               [] {
                                 MASSE_P lu;
                                 bool existe = false;
                                 int ier = -1;
                                 MP_MASSE_P_LIRE_EN_BD(lu, existe, ier);
                                 EXPECT_EQ(existe, ier == MP_OK);
                                 // The build of M's reader refuses the same.
                                 SourceMassesStockees source;
                                 int ier_source = -1;
                                 source.lire_en_bd(existe, ier_source);
                                 EXPECT_EQ(ier_source, ier);
                                 EXPECT_EQ(existe, ier == MP_OK);
                                 return ier;
                               });
}

TEST_F(EnregMasses, ConnexionImpossibleEstUnEchec) {
  MASSE_P store;
  BAR_MP b;
  b.NUM_BAR = 3;
  store.TAB_BAR_MP.push_back(b);
  int ier = -1;
  MP_MASSE_P_ECRIRE_EN_BD(store, ier);
  ASSERT_EQ(ier, 0);
  VLD_DEPART_A_FROID();  // no base open any more
  bool existe = true;
  MP_MASSE_P_LIRE_EN_BD(store, existe, ier);
  EXPECT_EQ(ier, MP_ECHEC_BD);
  EXPECT_FALSE(existe);
  EXPECT_EQ(MP_MASSE_P_NB_BAR_MP(store), 0);
}

// The mass command's compact store against the full store, the same edits
// on both: records appended (two entries, one, none, a number twice, -0.0
// kept), a record replaced, one renumbered (its number's next record then
// answers), entries added with the statuses of the full store (another
// number, an index beyond the count, other eccentricities). Both write the
// same record, word for word (the engine's print), and read back the same.
TEST_F(EnregMasses, TheCompactStoreEditsAndWritesAsTheFullStore) {
  MASSE_P plein;
  SourceMassesStockees compact;
  const auto ajouter = [&](const BAR_MP& r) {
    bool ajoute = false;
    MP_MASSE_P_AJOUTER_BAR_MP_AU_MASSE_P(plein, r, ajoute);
    EXPECT_TRUE(ajoute);
    EXPECT_TRUE(compact.ajouter_barre(r));
  };
  const auto barre = [](int numero, int nb_mp, double m, std::array<double, 6> exc = {}) {
    BAR_MP r;
    r.NUM_BAR = numero;
    r.NB_MP = nb_mp;
    for (int i : {1, 2, 3, 7, 8, 9}) A(r.TAB_MP_BAR_MP[0], i, i) = m;
    A(r.TAB_MP_BAR_MP[0], 2, 6) = A(r.TAB_MP_BAR_MP[0], 6, 2) = -0.0;
    A(r.TAB_MP_BAR_MP[1], 12, 1) = m / 3;
    r.TAB_MP_BAR_MP[1].EXC = exc;
    return r;
  };
  EXPECT_TRUE(compact.reserver_barres(6));
  ajouter(barre(4, 2, 1.5, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  ajouter(barre(8, 1, 2.5));
  ajouter(barre(5, 0, 0.0));
  ajouter(barre(6, 2, 3.5));
  ajouter(barre(6, 2, 9.5));  // a second record of bar 6
  BAR_MP vide;
  int ier = 0;
  MP_MASSE_P_FIXER_BAR_MP(vide, 12, ier);  // a number alone
  ajouter(vide);
  for (int n : {4, 8, 5, 6, 12, 13}) EXPECT_EQ(compact.rang_barre(n), MP_RECHERCH_NUM_BAR_MP(plein, n)) << n;

  MP_MASSE_P_MODIFIER_BAR_MP_AU_MASSE_P(plein, barre(12, 2, 4.25), 12);
  compact.modifier_barre(barre(12, 2, 4.25), 12);
  MP_MASSE_P_MODIFIER_BAR_MP_AU_MASSE_P(plein, barre(7, 1, 0.75), 6);  // renumbered
  compact.modifier_barre(barre(7, 1, 0.75), 6);
  for (int n : {6, 7}) EXPECT_EQ(compact.rang_barre(n), MP_RECHERCH_NUM_BAR_MP(plein, n)) << n;
  struct Cumul {
    BAR_MP r;
    int barre, i, k, statut;
  };
  const std::array<Cumul, 5> cumuls{{{barre(8, 1, 1.0), 8, 1, 1, MP_OK},
                                     {barre(4, 2, 1.0, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}), 4, 2, 2, MP_OK},
                                     {barre(4, 2, 1.0, {1, 1, 1, 1, 1, 1}), 4, 2, 2, MP_INDICE_INVALIDE},
                                     {barre(8, 2, 1.0), 8, 2, 2, MP_CUMUL_INDICE},
                                     {barre(9, 1, 1.0), 4, 1, 1, MP_CUMUL_NUMERO}}};
  for (const Cumul& c : cumuls) {
    int e_plein = -1, e_compact = -1;
    MP_MASSE_P_CUMULER_BAR_MP_AU_MASSE_P(plein, c.r, c.barre, c.i, c.k, e_plein);
    compact.cumuler_barre(c.r, c.barre, c.i, c.k, e_compact);
    EXPECT_EQ(e_plein, c.statut) << c.barre;
    EXPECT_EQ(e_compact, c.statut) << c.barre;
  }
  NOEUD_MP p;
  p.NUM_NOEUD = 3;
  p.MAT_MASSES[7] = 2.0;
  bool ajoute = false;
  MP_MASSE_P_AJOUTER_NOEUD_MP_AU_MASSE_P(plein, p, ajoute);
  MP_MASSE_P_AJOUTER_NOEUD_MP_AU_MASSE_P(compact.noeuds(), p, ajoute);

  const auto empreinte = [](auto ecrire) {
    VLD_EMPREINTE_DEMARRER();
    int e = -1;
    ecrire(e);
    EXPECT_EQ(e, MP_OK);
    std::uint64_t print = 0;
    std::int64_t mots = 0;
    VLD_EMPREINTE_ARRETER(print, mots);
    return std::pair{print, mots};
  };
  const auto attendu = empreinte([&](int& e) { MP_MASSE_P_ECRIRE_EN_BD(plein, e); });
  const auto ecrit = empreinte([&](int& e) { compact.ecrire_en_bd(e); });
  EXPECT_EQ(ecrit, attendu);
  EXPECT_EQ(attendu.second, 1 + 6 * 2 + 8 * 150 * 2 + 1 + 1 + 36 * 2);  // 6 bars, 8 entries, 1 node

  // Read back: every record equal to the full store's, bit for bit.
  MASSE_P lu;
  bool existe = false;
  MP_MASSE_P_LIRE_EN_BD(lu, existe, ier);
  ASSERT_TRUE(existe);
  ASSERT_EQ(lu.TAB_BAR_MP.size(), plein.TAB_BAR_MP.size());
  for (std::size_t b = 0; b < lu.TAB_BAR_MP.size(); ++b) {
    const BAR_MP& x = lu.TAB_BAR_MP[b];
    const BAR_MP y = compact.barre_rang(int(b) + 1);
    EXPECT_EQ(x.NUM_BAR, y.NUM_BAR);
    EXPECT_EQ(x.NB_MP, y.NB_MP);
    for (std::size_t j = 0; j < std::size_t(x.NB_MP); ++j) {
      EXPECT_EQ(std::memcmp(x.TAB_MP_BAR_MP[j].MAT_MASSES.data(), y.TAB_MP_BAR_MP[j].MAT_MASSES.data(), 144 * 8), 0) << b;
      EXPECT_EQ(x.TAB_MP_BAR_MP[j].EXC, y.TAB_MP_BAR_MP[j].EXC) << b;
    }
  }
  EXPECT_TRUE(std::signbit(compact.barre_rang(1).TAB_MP_BAR_MP[0].MAT_MASSES[5 * 12 + 1]));  // -0.0 kept
}
