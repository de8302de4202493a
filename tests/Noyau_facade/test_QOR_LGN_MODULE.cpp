// The influence-line module on its own: its states (deck, line requested)
// and the reuse of its arrays from one request to the next, measured by
// counting the allocations of the program while the module runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include "Noyau_double/QOR_LGN_INFLUENCE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "ZoneFacade.hpp"

// Every allocation of the test program goes through the allocator of the
// tests, and is counted.
#include "ALLOCATEUR_ESSAI.hpp"
using essai_allocateur::NB_ALLOCATIONS;

namespace {

namespace L = QOR_LGN_INFLUENCE;

constexpr double E = 3e10, IZ = 0.05, SX = 0.5;

// A continuous beam of nt spans of 10 on vertical supports (node 1 also
// fixed along x), its stiffness built.
struct Poutre : ZoneFacade {
  explicit Poutre(int nt) {
    EXPECT_EQ(creer(210, nt + 1, nt, nt + 1), 0);
    for (int n = 1; n <= nt + 1; ++n) noeud(n, {10.0 * (n - 1), 0.0});
    for (int b = 1; b <= nt; ++b) barre(b, b, b + 1, E, 0.4 * E, {SX, 0.0, IZ});
    for (int n = 1; n <= nt + 1; ++n) appui_rigide(n, n, {n == 1 ? 1 : 0, 1, 0});
    int ier = -1;
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
    EXPECT_EQ(ier, 0);
  }
};

// Caller's arrays of a request, taken before any counting.
struct Sorties {
  int nb_pts = 0;
  std::vector<int> nbre = std::vector<int>(8), deb = std::vector<int>(8);
  std::vector<double> S = std::vector<double>(200, -1.0), X = std::vector<double>(400, -1.0);
  std::array<std::vector<double>, 12> lignes;
  L::LignesGroupe A, B;
  Sorties() {
    for (auto& l : lignes) l.assign(200, -7.0);
    for (int k = 0; k < 6; ++k) A[std::size_t(k)] = lignes[std::size_t(k)];
    for (int k = 0; k < 6; ++k) B[std::size_t(k)] = lignes[std::size_t(6 + k)];
  }
};

// One request without ordinates: deck, kind, points, abscissae, coordinates.
// kind 1 support reaction, 2 node displacement, 3 bar efforts at mid-bar.
int demande(Poutre& z, std::span<const int> barres, double pas, int kind, Sorties& s) {
  int ier = -1;
  L::QOR_LGN_INIT_TABLIER(barres, pas, ier, z.KB, z.WB);
  if (ier != 0) return ier;
  if (kind == 1) L::QOR_LGN_REACTION_APR(2, ier, z.KB, z.WB);
  if (kind == 2) L::QOR_LGN_DEPLA_NOEUD(2, ier, z.KB, z.WB);
  if (kind == 3) L::QOR_LGN_EFFORTS_BARRE(1, 100, 0.5, 300, ier, z.KB, z.WB);
  if (ier != 0) return ier;
  L::QOR_LGN_INFO_POINTS(s.nb_pts, std::span(s.nbre).first(barres.size()),
                         std::span(s.deb).first(barres.size()), ier);
  if (ier != 0) return ier;
  L::QOR_LGN_ABSCISSES_CURVILIGNES(std::span(s.S).first(std::size_t(s.nb_pts)), ier, z.KB, z.WB);
  if (ier != 0) return ier;
  L::QOR_LGN_COORDONNEES(std::span(s.X).first(2 * std::size_t(s.nb_pts)), ier, z.KB, z.WB);
  return ier;
}

// A series of requests on one deck allocates nothing in the module: the
// deck arrays of the first set-up serve every later one.
TEST(QorLgnModule, RequestsOnOneDeckAllocateNothing) {
  Poutre z(4);
  Sorties s;
  const std::vector<int> deck = {1, 2};
  ASSERT_EQ(demande(z, deck, 1.0, 1, s), 0);
  const long avant = NB_ALLOCATIONS;
  for (int kind : {1, 2, 3, 1}) EXPECT_EQ(demande(z, deck, 1.0, kind, s), 0) << kind;
  EXPECT_EQ(NB_ALLOCATIONS - avant, 0);
  // The last request's points: 11 per bar, 0 to 20 along the deck.
  EXPECT_EQ(s.nb_pts, 22);
  EXPECT_EQ(s.S[21], 20.0);
  EXPECT_EQ(s.X[2 * 21], 20.0);

  // Decks of other shapes (more bars, more rows) in between, then the first
  // deck again: its points are those of a fresh set-up.
  const std::vector<int> long_deck = {1, 2, 3, 4};
  ASSERT_EQ(demande(z, long_deck, 0.25, 2, s), 0);
  EXPECT_EQ(s.nb_pts, 4 * 41);
  ASSERT_EQ(demande(z, std::vector<int>{3}, 1.0, 2, s), 0);
  EXPECT_EQ(s.nb_pts, 11);
  ASSERT_EQ(demande(z, deck, 1.0, 3, s), 0);
  EXPECT_EQ(s.nb_pts, 23);  // the study section cuts bar 1 at 4.99, 5.01
  EXPECT_EQ(s.deb[1], 13);
  EXPECT_NEAR(s.S[5], 4.99, 1e-12);
  EXPECT_NEAR(s.S[22], 20.0, 1e-12);
}

// The ordinates take their tables once per request, not once per deck bar.
TEST(QorLgnModule, OrdinateTablesAreTakenOncePerRequest) {
  Poutre z(4);
  const std::array<bool, 3> dirs = {true, true, true};
  auto compter = [&](std::span<const int> deck) {
    Sorties s;
    EXPECT_EQ(demande(z, deck, 1.0, 3, s), 0);
    int ind = 0, eq = 0, ier = -1;
    const long avant = NB_ALLOCATIONS;
    // Group A: displacements in global axes; group B: effort-type, 300.
    L::QOR_LGN_RESULTATS(3, L::GRP_DEPLA_GLOBAL, dirs, s.A, L::GRP_EFFORT_300, dirs, s.B, ind, eq,
                         ier, z.KB, z.WB, z.WB);
    EXPECT_EQ(ier, 0);
    return NB_ALLOCATIONS - avant;
  };
  compter(std::vector<int>{1, 2});  // the first solve factorises K
  const long deux = compter(std::vector<int>{1, 2});
  const long quatre = compter(std::vector<int>{1, 2, 3, 4});
  EXPECT_EQ(quatre, deux);
}

// The three effort-type lines (group B) and the displacement lines in
// global axes (group A) of the section at x on bar b, the deck the whole
// beam of 4 bars (0.5 apart); the request's code.
struct LignesSection {
  std::vector<double> valeurs = std::vector<double>(3 * 12 * 90, -7.0);
  int ier = -1;
};
LignesSection lignes_section(Poutre& z, int b, double x) {
  LignesSection r;
  const std::vector<int> deck = {1, 2, 3, 4};
  L::QOR_LGN_INIT_TABLIER(deck, 0.5, r.ier, z.KB, z.WB);
  if (r.ier == 0) L::QOR_LGN_EFFORTS_BARRE(b, 100, x, 300, r.ier, z.KB, z.WB);
  if (r.ier != 0) return r;
  std::array<L::LigneDemandee, 3> l;
  for (std::size_t i = 0; i < l.size(); ++i) {
    l[i].TYPE = L::LGN_EFFORT_300;
    l[i].RANG = int(i + 1);
    for (std::size_t k = 0; k < 6; ++k) {
      l[i].LGN_A[k] = std::span(r.valeurs).subspan((i * 12 + k) * 90, 90);
      l[i].LGN_B[k] = std::span(r.valeurs).subspan((i * 12 + 6 + k) * 90, 90);
    }
  }
  const std::array<bool, 3> dirs = {true, true, true};
  L::QOR_LGN_RESULTATS_LIGNES(l, L::GRP_DEPLA_GLOBAL, dirs, L::GRP_EFFORT_300, dirs, r.ier, z.KB, z.WB, z.WB);
  return r;
}

// K's right-hand side at the beam's 5 nodes.
std::vector<double> second_membre(Poutre& z) {
  std::vector<double> dn(15);
  const std::vector<std::int32_t> rangs = {1, 2, 3, 4, 5};
  QOR_M6_MATRICE::GEN_MAT_TAB_DN(dn, rangs, z.KB, z.WB);
  return dn;
}

// Threads each with a work area of its own request the lines of sections
// side by side, on K factorised by the module's own thread: each gets, to
// the bit, the lines that thread gets for the same section, whatever the
// sections requested before it on its area (another deck's points and
// moments kept), and K's right-hand side stays as that thread left it.
// On K not yet factorised, a thread with an area of its own is refused
// (the factorisation is the module's own thread's) and K stays to be
// factorised.
TEST(QorLgnModule, ThreadsWithAreasOfTheirOwnGetTheLinesOfTheModulesThread) {
  Poutre z(4);
  struct Section {
    int b;
    double x;
  };
  const std::array<Section, 6> sections = {{{1, 0.5}, {2, 0.25}, {3, 0.5}, {4, 0.75}, {2, 1.0 / 3.0}, {1, 0.1}}};
  {
    std::vector<int> codes(1, -1);
    std::thread fil([&] {
      const L::QOR_LGN_TRAVAIL_FIL propre;
      codes[0] = lignes_section(z, 1, 0.5).ier;
    });
    fil.join();
    EXPECT_EQ(codes[0], L::LGN_ETAT);
    EXPECT_NE(z.KB.lire(QOR_M1_STRUCTURE::D_BLOC_K + QOR_M1_STRUCTURE::BM_A_FACTORISER), 0);
  }
  std::vector<LignesSection> ref;
  for (const Section& s : sections) {
    ref.push_back(lignes_section(z, s.b, s.x));
    ASSERT_EQ(ref.back().ier, 0);
  }
  const std::vector<double> rhs = second_membre(z);
  // The end moment line of bar 1 at 0.5 is not all zero (the lines are there).
  EXPECT_TRUE(std::any_of(ref[0].valeurs.begin(), ref[0].valeurs.end(), [](double v) { return v != 0.0 && v != -7.0; }));
  constexpr int FILS = 4, TOURS = 3;
  std::vector<int> differentes(FILS, 0), refusees(FILS, 0);
  std::vector<std::thread> fils;
  for (int t = 0; t < FILS; ++t)
    fils.emplace_back([&, t] {
      const L::QOR_LGN_TRAVAIL_FIL propre;
      for (int tour = 0; tour < TOURS; ++tour)
        for (std::size_t k = 0; k < sections.size(); ++k) {
          const std::size_t i = (k + std::size_t(t)) % sections.size();  // each thread its own order
          const LignesSection l = lignes_section(z, sections[i].b, sections[i].x);
          refusees[std::size_t(t)] += l.ier != 0;
          differentes[std::size_t(t)] +=
              std::memcmp(l.valeurs.data(), ref[i].valeurs.data(), l.valeurs.size() * sizeof(double)) != 0;
        }
    });
  for (auto& f : fils) f.join();
  for (int t = 0; t < FILS; ++t) {
    EXPECT_EQ(refusees[std::size_t(t)], 0) << t;
    EXPECT_EQ(differentes[std::size_t(t)], 0) << t;
  }
  const std::vector<double> apres = second_membre(z);
  EXPECT_EQ(std::memcmp(apres.data(), rhs.data(), rhs.size() * sizeof(double)), 0);
  // The module's own thread still gets its lines after the threads.
  const LignesSection fin = lignes_section(z, 4, 0.75);
  EXPECT_EQ(std::memcmp(fin.valeurs.data(), ref[3].valeurs.data(), fin.valeurs.size() * sizeof(double)), 0);
}

// The states of the module: a kind of line only on a deck without a line;
// points, abscissae and coordinates only with a line; a failed set-up leaves
// no deck.
TEST(QorLgnModule, States) {
  Poutre z(2);
  const std::vector<int> deck = {1, 2};
  int ier = -1;
  L::QOR_LGN_INIT_TABLIER(deck, 1.0, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  // Deck, no line: 48090, zero abscissae and coordinates, no count written.
  std::vector<double> S(22, 5.0), X(44, 5.0);
  L::QOR_LGN_ABSCISSES_CURVILIGNES(S, ier, z.KB, z.WB);
  EXPECT_EQ(ier, L::LGN_PAS_DE_LIGNE);
  EXPECT_EQ(S, std::vector<double>(22, 0.0));
  L::QOR_LGN_COORDONNEES(X, ier, z.KB, z.WB);
  EXPECT_EQ(ier, L::LGN_PAS_DE_LIGNE);
  EXPECT_EQ(X, std::vector<double>(44, 0.0));
  int nb = -3;
  std::vector<int> nbre(2, -3), deb(2, -3);
  L::QOR_LGN_INFO_POINTS(nb, nbre, deb, ier);
  EXPECT_EQ(ier, L::LGN_PAS_DE_LIGNE);
  EXPECT_EQ(nb, -3);
  EXPECT_EQ(deb, (std::vector<int>{-3, -3}));
  // One kind entry; a second one without a new deck is refused.
  L::QOR_LGN_DEPLA_NOEUD(2, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  L::QOR_LGN_REACTION_APR(2, ier, z.KB, z.WB);
  EXPECT_EQ(ier, L::LGN_ETAT);
  L::QOR_LGN_INFO_POINTS(nb, nbre, deb, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 22);
  // A set-up that fails (bar 3 beyond the table) leaves no deck: the line
  // stays requested but its abscissae answer 48070 and zeros, and no kind
  // entry is accepted.
  L::QOR_LGN_INIT_TABLIER(std::vector<int>{1, 3}, 1.0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, L::LGN_BARRE_HORS_BORNES);
  S.assign(22, 5.0);
  L::QOR_LGN_ABSCISSES_CURVILIGNES(S, ier, z.KB, z.WB);
  EXPECT_EQ(ier, L::LGN_ETAT);
  EXPECT_EQ(S, std::vector<double>(22, 0.0));
  L::QOR_LGN_DEPLA_NOEUD(2, ier, z.KB, z.WB);
  EXPECT_EQ(ier, L::LGN_ETAT);
}

}  // namespace

namespace {

// A deck whose coefficients would pass the work area's 64 MB (two spans of
// 250 m, the second the deck, at the smallest spacing: 250,004 rows of 36
// coefficients) is read by its tables: its line is, to the bit, the one
// read with the coefficients set aside.
TEST(QorLgnModule, ADeckBeyondTheCoefficientsRoomIsReadByItsTables) {
  struct Travees : ZoneFacade {
    Travees() {
      EXPECT_EQ(creer(210, 3, 2, 3), 0);
      for (int n = 1; n <= 3; ++n) noeud(n, {250.0 * (n - 1), 0.0});
      for (int b = 1; b <= 2; ++b) barre(b, b, b + 1, E, 0.4 * E, {SX, 0.0, IZ});
      for (int n = 1; n <= 3; ++n) appui_rigide(n, n, {n == 1 ? 1 : 0, 1, 0});
      int ier = -1;
      Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
      EXPECT_EQ(ier, 0);
    }
  } z;
  const std::vector<int> deck = {2};
  const std::array<bool, 3> dirs = {false, true, false};
  auto ligne = [&] {
    std::vector<double> v(2 * 250010, -7.0);
    L::LignesGroupe A, B;
    A[1] = std::span(v).first(250010);
    B[1] = std::span(v).subspan(250010);
    int ier = -1, ind = 0, eq = 0;
    L::QOR_LGN_INIT_TABLIER(deck, L::LGN_PAS_MIN, ier, z.KB, z.WB);
    if (ier == 0) L::QOR_LGN_EFFORTS_BARRE(1, 100, 0.5, 300, ier, z.KB, z.WB);
    if (ier == 0)
      L::QOR_LGN_RESULTATS(3, L::GRP_DEPLA_GLOBAL, dirs, A, L::GRP_EFFORT_300, dirs, B, ind, eq, ier, z.KB, z.WB,
                           z.WB);
    EXPECT_EQ(ier, 0);
    return v;
  };
  ligne();  // factorises K
  const std::vector<double> avec = ligne();
  L::QOR_LGN_FIXER_COEFFICIENTS(false);
  const std::vector<double> sans = ligne();
  L::QOR_LGN_FIXER_COEFFICIENTS(true);
  EXPECT_NE(avec[1000], -7.0);
  EXPECT_EQ(std::memcmp(avec.data(), sans.data(), avec.size() * sizeof(double)), 0);
}

}  // namespace
