// Placement of truck files on truck influence lines: the worked cases, the
// programme against a brute force over every grid position (identical and
// mixed trucks), one axle and two equal axles on the mid-span moment line of
// a simple span (PL/4 and P(2L - a)²/(8L)), and the orders of a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "Dormel/TRQ_CAM.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_CAM;

namespace {

// The placements' work tables, kept from placement to placement as an
// engine's computation keeps them.
TRQ_T_TRAVAIL TRAVAIL;

TRQ_T_CAM_LI Type(int longueur, const std::vector<double>& z) {
  TRQ_T_CAM_LI c;
  c.NB_PAS_LONG = longueur;
  c.P_Z_LI_ALLER = z;
  c.P_Z_LI_RETOUR = z;
  return c;
}

struct Resultat {
  int nb = 0;
  double effet = 0;
  std::vector<int> pos = std::vector<int>(16, 0), rang = std::vector<int>(16, 0);
};

Resultat Identiques(bool maxi, int file, const std::vector<TRQ_T_CAM_LI>& cam) {
  Resultat r;
  CAM_EV1BC1(TRAVAIL, maxi, 1, file, cam, r.nb, r.effet, r.pos);
  return r;
}

Resultat Types(bool maxi, std::vector<int> types, const std::vector<TRQ_T_CAM_LI>& cam) {
  Resultat r;
  CAM_EV1BC1NLID(TRAVAIL, maxi, 1, static_cast<int>(types.size()), cam, types, r.nb, r.effet, r.pos, r.rang);
  return r;
}

// Best total of a run of consecutive ranks of the file (first at any rank),
// the truck of rank r + 1 at least G_r behind the truck of rank r, by trying
// every position of every truck of the run.
double ForceBrute(bool maxi, const std::vector<TRQ_T_CAM_LI>& cam, const std::vector<int>& types) {
  const int n = static_cast<int>(cam[0].P_Z_LI_ALLER.size());
  const int N = static_cast<int>(types.size());
  double best = maxi ? -1e300 : 1e300;
  std::function<void(int, int, int, double)> poser = [&](int debut, int r, int pmax, double total) {
    if (r > debut) best = maxi ? std::max(best, total) : std::min(best, total);
    if (r > N) return;
    const TRQ_T_CAM_LI& c = cam[static_cast<std::size_t>(types[static_cast<std::size_t>(r - 1)] - 1)];
    for (int p = 1; p <= pmax; ++p) poser(debut, r + 1, p - c.NB_PAS_LONG, total + c.P_Z_LI_ALLER[static_cast<std::size_t>(p - 1)]);
  };
  for (int debut = 1; debut <= N; ++debut) poser(debut, debut, n, 0.0);
  return best;
}

// Total of a placement as returned, read back on the lines.
double Relire(const Resultat& r, const std::vector<TRQ_T_CAM_LI>& cam, const std::vector<int>& types) {
  double t = 0;
  for (int k = 0; k < r.nb; ++k) {
    const int type = types.empty() ? 1 : types[static_cast<std::size_t>(r.rang[static_cast<std::size_t>(k)] - 1)];
    t += cam[static_cast<std::size_t>(type - 1)].P_Z_LI_ALLER[static_cast<std::size_t>(r.pos[static_cast<std::size_t>(k)] - 1)];
  }
  return t;
}

}  // namespace

using TRQ_CAM_PLACEMENT = outils_dormel::MoteurDormel;

TEST_F(TRQ_CAM_PLACEMENT, CamionsIdentiquesCasTravailles) {
  const std::vector<double> z1{1, 5, 2, 5};
  Resultat r = Identiques(true, 2, {Type(2, z1)});
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(r.effet, 10.0);
  EXPECT_EQ(r.pos[0], 4);
  EXPECT_EQ(r.pos[1], 2);
  r = Identiques(true, 1, {Type(2, z1)});  // among equal best values the highest position
  EXPECT_EQ(r.pos[0], 4);
  const std::vector<double> z2{4, -1, 4};
  r = Identiques(true, 3, {Type(1, z2)});  // a third truck would lower the total
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(r.effet, 8.0);
  EXPECT_EQ(r.pos[0], 3);
  EXPECT_EQ(r.pos[1], 1);
  const std::vector<double> z3{1, 7, 2};
  r = Identiques(true, 3, {Type(0, z3)});  // length 0: all three at the same place
  EXPECT_EQ(r.nb, 3);
  EXPECT_EQ(r.effet, 21.0);
  EXPECT_EQ(r.pos[2], 2);
  r = Identiques(true, 3, {Type(4, z1)});  // line shorter than a truck and a position
  EXPECT_EQ(r.nb, 1);
  // Nothing on the wanted side: two or more trucks total 0.
  r = Identiques(false, 2, {Type(1, z1)});
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(r.effet, 0.0);
  EXPECT_EQ(r.pos[0], 4);
  EXPECT_EQ(r.pos[1], 3);
}

TEST_F(TRQ_CAM_PLACEMENT, UnCamionSurDesLignesLongues) {
  // One truck on lines of 1 to 29 positions (whole blocks of eight and
  // what is left): the best value and, among equal ones, the highest
  // position; a value not a number passed over; 0 and -0 equal (the one
  // higher up kept, its sign with it); nothing beyond the starting bound
  // (position 0). Expected: position and value read off the line by hand.
  const double nan = std::nan("");
  struct Cas {
    bool maxi;
    std::vector<double> z;
    int pos;
    double effet;
  };
  std::vector<double> pente(29);
  for (std::size_t k = 0; k < pente.size(); ++k) pente[k] = static_cast<double>(k % 11);  // 10 at 11 and 22
  std::vector<double> creux(17, 3.0);
  creux[4] = -2.0;  // the least at position 5, in the first block of eight
  std::vector<double> zeros(16, -1.0);
  zeros[2] = -0.0;   // position 3
  zeros[12] = 0.0;   // position 13, higher up: kept
  std::vector<double> bas(24, 1.0);  // 3 over the top eight, 5 at the lowest of the next eight
  for (std::size_t k = 16; k < 24; ++k) bas[k] = 3.0;
  bas[8] = 5.0;
  std::vector<double> nans(9, nan);
  nans[0] = 2.5;
  const std::vector<Cas> cas = {
      {true, {7.0}, 1, 7.0},
      {true, pente, 22, 10.0},
      {false, pente, 23, 0.0},
      {false, creux, 5, -2.0},
      {true, creux, 17, 3.0},
      {true, zeros, 13, 0.0},
      {true, bas, 9, 5.0},
      {true, nans, 1, 2.5},
      {true, std::vector<double>(12, -1e20), 0, -1e20},
      {false, std::vector<double>(12, 1e20), 0, 1e20},
  };
  for (std::size_t c = 0; c < cas.size(); ++c) {
    SCOPED_TRACE(c);
    const Resultat r = Identiques(cas[c].maxi, 1, {Type(3, cas[c].z)});
    EXPECT_EQ(r.nb, 1);
    EXPECT_EQ(r.pos[0], cas[c].pos);
    EXPECT_EQ(r.effet, cas[c].effet);
    EXPECT_EQ(std::signbit(r.effet), std::signbit(cas[c].effet));
  }
}

TEST_F(TRQ_CAM_PLACEMENT, PlusieursTypesCasTravailles) {
  const std::vector<double> z1{1, 5, 2, 5}, z2{3, 0, 0, 1};
  Resultat r = Types(true, {1, 2}, {Type(2, z1), Type(1, z2)});
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(r.effet, 8.0);
  EXPECT_EQ(r.pos[0], 4);
  EXPECT_EQ(r.pos[1], 1);
  EXPECT_EQ(r.rang[0], 1);
  EXPECT_EQ(r.rang[1], 2);
  const std::vector<double> a{1, 2, 3, 9, 5, 6}, b{6, 5, 4, 3, 2, 1};
  r = Types(true, {1, 2}, {Type(0, a), Type(2, b)});  // a length of 0: the next truck may stand behind at once
  EXPECT_EQ(r.effet, 15.0);
  EXPECT_EQ(r.pos[0], 4);
  EXPECT_EQ(r.pos[1], 1);
  // All positive with the minimum: the last rank alone, least unfavourable.
  r = Types(false, {1, 2}, {Type(2, z1), Type(1, std::vector<double>{3, 2, 2, 4})});
  // The run from rank 1 starts from 0 and wins: total 0, one truck of rank
  // 1 standing where rank 2 alone is least unfavourable (the lowest of equal values).
  EXPECT_EQ(r.nb, 1);
  EXPECT_EQ(r.effet, 0.0);
  EXPECT_EQ(r.rang[0], 1);
  EXPECT_EQ(r.pos[0], 2);
}

TEST_F(TRQ_CAM_PLACEMENT, LeProgrammeContreLaForceBrute) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> U(-3.0, 5.0);
  for (int essai = 0; essai < 60; ++essai) {
    SCOPED_TRACE(essai);
    const int n = 6 + essai % 7;
    const int ntypes = 1 + essai % 3;
    std::vector<std::vector<double>> lignes(static_cast<std::size_t>(ntypes), std::vector<double>(static_cast<std::size_t>(n)));
    std::vector<TRQ_T_CAM_LI> cam;
    for (int t = 0; t < ntypes; ++t) {
      for (double& v : lignes[static_cast<std::size_t>(t)]) v = std::round(U(gen) * 100) / 100;
      cam.push_back(Type(essai % 4, lignes[static_cast<std::size_t>(t)]));
    }
    const bool maxi = essai % 2 == 0;
    const int N = 1 + essai % 4;
    // Totals of two trucks or more start from 0: when nothing lies on the
    // wanted side of zero the placements answer 0 (checked above); here the
    // lines of a favourable sign.
    if (ntypes == 1) {
      const Resultat r = Identiques(maxi, N, cam);
      const double attendu = ForceBrute(maxi, cam, std::vector<int>(static_cast<std::size_t>(N), 1));
      if (!(maxi ? attendu > 0 : attendu < 0)) continue;
      EXPECT_NEAR(r.effet, attendu, 1e-12);
      EXPECT_NEAR(Relire(r, cam, {}), r.effet, 1e-12);
      for (int k = 1; k < r.nb; ++k) EXPECT_LE(r.pos[static_cast<std::size_t>(k)], r.pos[static_cast<std::size_t>(k - 1)] - cam[0].NB_PAS_LONG);
    } else {
      std::vector<int> types;
      for (int k = 0; k < N + 1; ++k) types.push_back(1 + (k * 7 + essai) % ntypes);
      const Resultat r = Types(maxi, types, cam);
      const double attendu = ForceBrute(maxi, cam, types);
      if (!(maxi ? attendu > 0 : attendu < 0)) continue;
      EXPECT_NEAR(r.effet, attendu, 1e-5 * std::abs(attendu) + 1e-12);
      EXPECT_NEAR(Relire(r, cam, types), r.effet, 1e-12);
    }
  }
}

TEST_F(TRQ_CAM_PLACEMENT, EssieuxSurLaLigneDuMomentAMiTravee) {
  // Simple span L = 20 m on a grid of 0.1 m; the moment line of the section
  // at xi: x(L - xi)/L before it, xi(L - x)/L after. One axle of P = 300 kN
  // on the mid-span line: PL/4. Two equal axles a = 1.2 m apart (a file of
  // two identical trucks of length 12 steps) on the section at L/2 - a/4 =
  // 9.7 m, where the span's largest moment arises: P(2L - a)²/(8L).
  const double L = 20.0, P = 300.0, a = 1.2;
  auto ligne = [&](double xi) {
    std::vector<double> z;
    for (int i = 0; i <= 200; ++i) {
      const double x = i * 0.1;
      z.push_back(P * (x <= xi ? x * (L - xi) / L : xi * (L - x) / L));
    }
    return z;
  };
  const std::vector<double> mi = ligne(L / 2), critique = ligne(L / 2 - a / 4);
  Resultat r = Identiques(true, 1, {Type(12, mi)});
  EXPECT_NEAR(r.effet, P * L / 4, 1e-9);
  r = Identiques(true, 2, {Type(12, critique)});
  EXPECT_NEAR(r.effet, P * (2 * L - a) * (2 * L - a) / (8 * L), 1e-9);
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(r.pos[0] - r.pos[1], 12);
  // At mid-span the pair gives P(L - a)/2 (one axle each side of the section).
  r = Identiques(true, 2, {Type(12, mi)});
  EXPECT_NEAR(r.effet, P * (L - a) / 2, 1e-9);
}

TEST_F(TRQ_CAM_PLACEMENT, OrdresDUneFile) {
  auto suite = [](int ntypes, std::vector<int> types) {
    std::vector<int> nums(types.size());
    for (std::size_t i = 0; i < nums.size(); ++i) nums[i] = static_cast<int>(i + 1);
    std::vector<std::vector<int>> vus{types};
    int ind = 0, fin = 0;
    for (;;) {
      LOC_ARRANGE(ntypes, ind, nums, types, fin);
      if (ind == 0 || fin != 0) break;
      vus.push_back(types);
    }
    return vus;
  };
  using V = std::vector<std::vector<int>>;
  EXPECT_EQ(suite(3, {1, 2, 3}), (V{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}, {1, 3, 2}, {2, 3, 1}, {3, 2, 1}}));
  EXPECT_EQ(suite(3, {1, 1, 2}), (V{{1, 1, 2}, {2, 1, 1}, {1, 2, 1}}));
  EXPECT_EQ(suite(2, {1, 1, 2}), (V{{1, 1, 2}, {1, 2, 1}, {2, 1, 1}}));
  EXPECT_EQ(suite(2, {1, 2, 2}), (V{{1, 2, 2}, {2, 2, 1}, {2, 1, 2}}));
  EXPECT_EQ(suite(2, {2, 2, 1, 2}), (V{{2, 2, 1, 2}, {2, 1, 2, 2}, {1, 2, 2, 2}, {2, 2, 2, 1}}));
  EXPECT_EQ(suite(2, {1, 1, 2, 2}).size(), 6u);
  EXPECT_EQ(suite(1, {1, 1}).size(), 1u);
  EXPECT_EQ(suite(3, std::vector<int>(13, 1)).size(), 1u);  // beyond 12 trucks: the given order
  const V quatre = suite(4, {1, 2, 3, 4});
  ASSERT_EQ(quatre.size(), 24u);
  EXPECT_EQ(quatre[6], (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(quatre[23], (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(TRQ_CAM_PLACEMENT, MeilleurOrdreEtDeuxCamionsCoteACote) {
  // Lane model of a wide special vehicle: type 1 (length 1, 1 at position 6),
  // type 2 (length 3, 9 at 5), type 3 (length 1, 9 at 5). Side by side
  // allowed: 19 at (6, 5, 5); not allowed: 10 at (6, 5).
  const std::vector<double> l1{0, 0, 0, 0, 0, 1}, l2{0, 0, 0, 0, 9, 0};
  std::vector<TRQ_T_CAM_LI> cam{Type(1, l1), Type(3, l2), Type(1, l2)};
  std::vector<int> types{1, 2, 3};
  Resultat r;
  CAM_EV1BC2NLID_EC(TRAVAIL, false, true, 1, 3, cam, types, r.nb, r.effet, r.pos, r.rang, true);
  EXPECT_EQ(r.effet, 19.0);
  EXPECT_EQ((std::vector<int>{r.pos[0], r.pos[1], r.pos[2]}), (std::vector<int>{6, 5, 5}));
  EXPECT_EQ(cam[1].NB_PAS_LONG, 3);  // the lengths come back as given
  CAM_EV1BC2NLID_EC(TRAVAIL, false, true, 1, 3, cam, types, r.nb, r.effet, r.pos, r.rang, false);
  EXPECT_EQ(r.effet, 10.0);
  EXPECT_EQ(r.nb, 2);
  // The zero of one order does not carry to the next: with type 1 worth 9
  // at 5 and type 3 nothing, the order (2, 1, 3) keeps the length of type 2
  // and cannot put types 2 and 1 at the same place.
  const std::vector<double> zero(6, 0.0);
  cam = {Type(1, l2), Type(3, l2), Type(1, zero)};
  types = {1, 2, 3};
  CAM_EV1BC2NLID_EC(TRAVAIL, true, true, 1, 3, cam, types, r.nb, r.effet, r.pos, r.rang, true);
  EXPECT_EQ(r.effet, 9.0);
  // Orders of equal totals: the first met stays.
  cam = {Type(1, l2), Type(1, l2)};
  types = {1, 2};
  CAM_EV1BC2NLID(TRAVAIL, true, true, 1, 2, cam, types, r.nb, r.effet, r.pos, r.rang);
  EXPECT_EQ(types, (std::vector<int>{1, 2}));
  EXPECT_EQ(r.effet, 9.0);
}

// Work tables left by placements on a long line with a long file (larger
// than any later one, every total high) change nothing of a later placement:
// the worked cases keep their values.
TEST_F(TRQ_CAM_PLACEMENT, DesTablesDejaServiesNeChangentRien) {
  const std::vector<double> longue(500, 10.0), z1{1, 5, 2, 5}, z2{4, -1, 4};
  for (const bool maxi : {true, false}) {
    Identiques(maxi, 12, {Type(3, longue)});
    Types(maxi, {1, 2, 1, 2, 1, 2, 1, 2}, {Type(3, longue), Type(5, longue)});
  }
  struct Cas {
    std::vector<double> z;
    int longueur, file;
    int nb;
    double effet;
    std::vector<int> pos;
  };
  for (const Cas& c : {Cas{z1, 2, 2, 2, 10.0, {4, 2}}, Cas{z2, 1, 3, 2, 8.0, {3, 1}}}) {
    const Resultat a = Identiques(true, c.file, {Type(c.longueur, c.z)});
    const Resultat b = Types(true, std::vector<int>(static_cast<std::size_t>(c.file), 1), {Type(c.longueur, c.z)});
    for (const Resultat& r : {a, b}) {
      EXPECT_EQ(r.nb, c.nb);
      EXPECT_EQ(r.effet, c.effet);
      EXPECT_EQ((std::vector<int>(r.pos.begin(), r.pos.begin() + r.nb)), c.pos);
    }
    EXPECT_EQ(b.rang[0], 1);
    EXPECT_EQ(b.rang[1], 2);
  }
}
