// The influence-line module on its own: its states (deck, line requested)
// and the reuse of its arrays from one request to the next, measured by
// counting the allocations of the program while the module runs.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "Noyau_double/QOR_LGN_INFLUENCE.hpp"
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
