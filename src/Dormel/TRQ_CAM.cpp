// TRQ_CAM: dynamic programmes placing a file of trucks over the grid positions
// of its truck influence lines, and the orders of a file.
//
// Identical trucks (CAM_EV1BC1): row i of the totals holds, for each k, the
// best total of i trucks whose lowest stands at k or above; two rows suffice
// for the totals, one row of head positions per count is kept for the
// traceback. Several types (CAM_EV1BC1NLID): for each rank m from the back
// of the file, the best total of the run starting at rank m with that truck
// at a position <= p. Both cost NB_CAM_FILE x n.
#include "Dormel/TRQ_CAM.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "Dormel/TRQ_MEM.hpp"

namespace TRQ_CAM {

namespace {

constexpr double GRAND = 1e20;

bool CAM_MIEUX(bool MAXI, double a, double b) { return MAXI ? a > b : a < b; }

std::span<const double> CAM_LIGNE(const TRQ_T_CAM_LI& c, int SENS) {
  return SENS == 1 ? c.P_Z_LI_ALLER : c.P_Z_LI_RETOUR;
}

// The order loop shared by both variants; AVANT runs before each evaluation.
template <class Avant>
void CAM_BOUCLE_ORDRES(TRQ_T_TRAVAIL& TRAVAIL, bool ARRANGER, bool MAXI, int SENS, int NB_CAM_FILE,
                       std::span<const TRQ_T_CAM_LI> CAM_LI, std::span<int> TYPE_CAM_FILE, int& NB_CAM_EXT,
                       double& EFFET_EXT, std::span<int> POS_CAM, std::span<int> RANG_CAM, Avant AVANT) {
  const auto n = static_cast<std::size_t>(std::max(NB_CAM_FILE, 0));
  std::vector<int> nums, types, pos, rang;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        nums.resize(n);
        types.resize(n);
        pos.resize(n);
        rang.resize(n);
      }))
    return;
  for (std::size_t r = 0; r < n; ++r) {
    nums[r] = static_cast<int>(r + 1);
    types[r] = TYPE_CAM_FILE[r];
  }
  int ind = 0, fin = 0;
  NB_CAM_EXT = 0;
  EFFET_EXT = MAXI ? -GRAND : GRAND;
  double marge = 0.0;
  do {
    AVANT(std::span<const int>(types));
    int nb = 0;
    double e = 0.0;
    CAM_EV1BC1NLID(TRAVAIL, MAXI, SENS, NB_CAM_FILE, CAM_LI, types, nb, e, pos, rang);
    if (MAXI ? e > EFFET_EXT + marge : e < EFFET_EXT - marge) {
      EFFET_EXT = e;
      marge = 1e-5 * std::abs(e);
      NB_CAM_EXT = nb;
      std::copy(types.begin(), types.end(), TYPE_CAM_FILE.begin());
      for (int k = 0; k < nb; ++k) {
        POS_CAM[static_cast<std::size_t>(k)] = pos[static_cast<std::size_t>(k)];
        RANG_CAM[static_cast<std::size_t>(k)] = rang[static_cast<std::size_t>(k)];
      }
    }
    if (ARRANGER) LOC_ARRANGE(static_cast<int>(CAM_LI.size()), ind, nums, types, fin);
  } while (ARRANGER && ind != 0 && fin == 0);
}

void CAM_ROTATION(std::span<int> t, std::size_t l) {
  if (l >= 2) std::rotate(t.begin(), t.begin() + 1, t.begin() + static_cast<std::ptrdiff_t>(l));
}

// The best of Z(1..n) as the walk down from n finds it (a value replaces
// the best only when strictly better: the highest of equal ones), in E, and
// its position; 0 and E = -GRAND (GRAND for the least) when none beats it.
// Blocks of eight positions none of which beats the best so far are passed
// whole: the walk would change nothing there.
// Does one of the eight values B(0..7) beat E? Four pairs compared at once.
template <bool MAXI>
bool CAM_UN_MIEUX(const double* B, double E) {
  using Paire = double __attribute__((vector_size(16)));
  using Masque = long long __attribute__((vector_size(16)));
  const Paire e = {E, E};
  Masque un = {0, 0};
  for (int i = 0; i < 8; i += 2) {
    Paire v;
    std::memcpy(&v, B + i, sizeof v);
    un |= MAXI ? (v > e) : (v < e);
  }
  return (un[0] | un[1]) != 0;
}

template <bool MAXI>
int CAM_MEILLEURE(std::span<const double> Z, double& E) {
  const auto mieux = [](double a, double b) { return MAXI ? a > b : a < b; };
  double e = MAXI ? -GRAND : GRAND;
  int q = 0;
  int k = static_cast<int>(Z.size());
  for (; k >= 8; k -= 8) {
    const double* b = Z.data() + (k - 8);  // positions k - 7 .. k
    if (!CAM_UN_MIEUX<MAXI>(b, e)) continue;
    for (int i = 7; i >= 0; --i)
      if (mieux(b[i], e)) e = b[i], q = k - 7 + i;
  }
  for (; k >= 1; --k)
    if (mieux(Z[static_cast<std::size_t>(k - 1)], e)) e = Z[static_cast<std::size_t>(k - 1)], q = k;
  E = e;
  return q;
}

constexpr std::array<long long, 13> FACT = {1,       1,        2,         6,          24,          120,         720,
                                            5040,    40320,    362880,    3628800,    39916800,    479001600};

}  // namespace

void CAM_VIDER(TRQ_T_CAM_LI& CAM_LI) { CAM_LI = TRQ_T_CAM_LI{}; }

void CAM_EV1BC1(TRQ_T_TRAVAIL& TRAVAIL, bool MAXI, int SENS, int NB_CAM_FILE, std::span<const TRQ_T_CAM_LI> CAM_LI,
                int& NB_CAM_EXT, double& EFFET_EXT, std::span<int> POS_CAM) {
  NB_CAM_EXT = 0;
  EFFET_EXT = 0.0;
  if (CAM_LI.empty() || NB_CAM_FILE < 1) return;
  const std::span<const double> Z = CAM_LIGNE(CAM_LI[0], SENS);
  const int n = static_cast<int>(Z.size());
  if (n < 1) return;
  const int G = std::max(CAM_LI[0].NB_PAS_LONG, 0);
  const int N = NB_CAM_FILE;
  if (N == 1) {
    // One truck: its best position, the highest of equal ones (the walk
    // below for one truck, without its tables).
    NB_CAM_EXT = 1;
    POS_CAM[0] = MAXI ? CAM_MEILLEURE<true>(Z, EFFET_EXT) : CAM_MEILLEURE<false>(Z, EFFET_EXT);
    return;
  }
  // Totals of i - 1 and i trucks by lowest position 1..n; N x n head
  // positions, row i - 1 for i trucks.
  std::vector<double>& avant = TRAVAIL.AVANT;
  std::vector<double>& courant = TRAVAIL.COURANT;
  std::vector<int>& tete = TRAVAIL.TETE;
  // No fill: every total and head position read below is written first in
  // this call (row i is read at lowest positions up to n - (i - 1) G, the
  // ones row i wrote).
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        avant.resize(static_cast<std::size_t>(n) + 1);
        courant.resize(static_cast<std::size_t>(n) + 1);
        tete.resize(static_cast<std::size_t>(N) * static_cast<std::size_t>(n));
      }))
    return;
  auto T = [&](int i, int k) -> int& {
    return tete[static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n) + static_cast<std::size_t>(k - 1)];
  };
  auto z = [&](int k) { return Z[static_cast<std::size_t>(k - 1)]; };
  EFFET_EXT = MAXI ? -GRAND : GRAND;
  double w = EFFET_EXT;
  int q = 0;
  for (int k = n; k >= 1; --k) {
    if (CAM_MIEUX(MAXI, z(k), w)) {
      w = z(k);
      q = k;
      EFFET_EXT = z(k);
    }
    avant[static_cast<std::size_t>(k)] = w;
    T(1, k) = q;
  }
  NB_CAM_EXT = 1;
  int b = n - G;
  if (N >= 2 && b >= 1) {
    for (int i = 2;; ++i) {
      double J = 0.0;
      q = b;
      for (int k = b; k >= 1; --k) {
        const double M = z(k) + avant[static_cast<std::size_t>(k + G)];
        if (CAM_MIEUX(MAXI, M, J)) {
          J = M;
          q = k;
        }
        courant[static_cast<std::size_t>(k)] = J;
        T(i, k) = q;
      }
      if (!CAM_MIEUX(MAXI, J, w)) break;
      EFFET_EXT = J;
      NB_CAM_EXT = i;
      w = J;
      if (i == N) break;
      b -= G;
      if (b < 1) break;
      avant.swap(courant);
    }
  }
  int J = 1;
  for (int k = NB_CAM_EXT; k >= 1; --k) {
    POS_CAM[static_cast<std::size_t>(k - 1)] = T(k, J);
    J = std::clamp(T(k, J) + G, 1, n);
  }
}

void CAM_EV1BC1NLID(TRQ_T_TRAVAIL& TRAVAIL, bool MAXI, int SENS, int NB_CAM_FILE, std::span<const TRQ_T_CAM_LI> CAM_LI,
                    std::span<const int> TYPE_CAM_FILE, int& NB_CAM_EXT, double& EFFET_EXT, std::span<int> POS_CAM,
                    std::span<int> RANG_CAM) {
  if (CAM_LI.size() == 1) {
    CAM_EV1BC1(TRAVAIL, MAXI, SENS, NB_CAM_FILE, CAM_LI, NB_CAM_EXT, EFFET_EXT, POS_CAM);
    for (int k = 1; k <= NB_CAM_EXT; ++k) RANG_CAM[static_cast<std::size_t>(k - 1)] = k;
    return;
  }
  NB_CAM_EXT = 0;
  EFFET_EXT = 0.0;
  if (CAM_LI.empty() || NB_CAM_FILE < 1) return;
  const int N = NB_CAM_FILE;
  const int n = static_cast<int>(CAM_LIGNE(CAM_LI[0], SENS).size());
  if (n < 1) return;
  const std::size_t taille = static_cast<std::size_t>(n) * static_cast<std::size_t>(N);
  std::vector<double>& EE = TRAVAIL.EE;
  std::vector<int>& PE = TRAVAIL.PE;
  std::vector<int>& PS = TRAVAIL.PS;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        EE.assign(taille, 0.0);
        PE.assign(taille, 0);
        PS.assign(taille, 0);
      }))
    return;
  auto at = [&](int p, int m) { return static_cast<std::size_t>(m - 1) * static_cast<std::size_t>(n) + static_cast<std::size_t>(p - 1); };
  auto cam = [&](int r) -> const TRQ_T_CAM_LI& {
    return CAM_LI[static_cast<std::size_t>(TYPE_CAM_FILE[static_cast<std::size_t>(r - 1)] - 1)];
  };
  auto z = [&](int r, int p) { return CAM_LIGNE(cam(r), SENS)[static_cast<std::size_t>(p - 1)]; };
  EFFET_EXT = MAXI ? -GRAND : GRAND;
  int q = 1;
  for (int p = 1; p <= n; ++p) {
    if (CAM_MIEUX(MAXI, z(N, p), EFFET_EXT)) {
      EFFET_EXT = z(N, p);
      q = p;
    }
    EE[at(p, N)] = EFFET_EXT;
    PE[at(p, N)] = q;
    PS[at(p, N)] = 0;
  }
  const double tol = 1e-5 * std::abs(EFFET_EXT);
  int R = N;
  int s = 0;
  for (int m = N - 1; m >= 1; --m) {
    const int Gm = std::max(cam(m).NB_PAS_LONG, 0);
    double h = 0.0;
    for (int p = 1; p <= n; ++p) {
      double c = z(m, p);
      int t = 0;
      if (p - Gm >= 1) {
        const double d = EE[at(p - Gm, m + 1)];
        if (MAXI ? d > tol : d < -tol) {
          c += d;
          t = PE[at(p - Gm, m + 1)];
        }
      }
      if (CAM_MIEUX(MAXI, c, h)) {
        h = c;
        q = p;
        s = t;
      }
      EE[at(p, m)] = h;
      PE[at(p, m)] = q;
      PS[at(p, m)] = s;
    }
    if (MAXI ? h > EFFET_EXT + tol : h < EFFET_EXT - tol) {
      EFFET_EXT = h;
      R = m;
    }
  }
  int Y = n, r = R;
  while (true) {
    const int x = PE[at(Y, r)];
    Y = PS[at(x, r)];
    ++NB_CAM_EXT;
    POS_CAM[static_cast<std::size_t>(NB_CAM_EXT - 1)] = x;
    RANG_CAM[static_cast<std::size_t>(NB_CAM_EXT - 1)] = r;
    if (Y < 1 || Y > x) break;
    if (++r > N) break;
  }
}

void CAM_EV1BC2NLID(TRQ_T_TRAVAIL& TRAVAIL, bool ARRANGER, bool MAXI, int SENS, int NB_CAM_FILE,
                    std::span<const TRQ_T_CAM_LI> CAM_LI, std::span<int> TYPE_CAM_FILE, int& NB_CAM_EXT,
                    double& EFFET_EXT, std::span<int> POS_CAM, std::span<int> RANG_CAM) {
  CAM_BOUCLE_ORDRES(TRAVAIL, ARRANGER, MAXI, SENS, NB_CAM_FILE, CAM_LI, TYPE_CAM_FILE, NB_CAM_EXT, EFFET_EXT, POS_CAM,
                    RANG_CAM, [](std::span<const int>) {});
}

// The side-by-side rule applies to the order being evaluated only: the
// lengths are restored before each order, so that a zero found for one
// order never lets two trucks of another order share a position.
void CAM_EV1BC2NLID_EC(TRQ_T_TRAVAIL& TRAVAIL, bool ARRANGER, bool MAXI, int SENS, int NB_CAM_FILE,
                       std::span<TRQ_T_CAM_LI> CAM_LI, std::span<int> TYPE_CAM_FILE, int& NB_CAM_EXT, double& EFFET_EXT,
                       std::span<int> POS_CAM, std::span<int> RANG_CAM, bool OPT_LONG_NULLE) {
  std::vector<int> longueurs(CAM_LI.size());
  for (std::size_t i = 0; i < CAM_LI.size(); ++i) longueurs[i] = CAM_LI[i].NB_PAS_LONG;
  auto restaurer = [&] {
    for (std::size_t i = 0; i < CAM_LI.size(); ++i) CAM_LI[i].NB_PAS_LONG = longueurs[i];
  };
  CAM_BOUCLE_ORDRES(TRAVAIL, ARRANGER, MAXI, SENS, NB_CAM_FILE, CAM_LI, TYPE_CAM_FILE, NB_CAM_EXT, EFFET_EXT, POS_CAM,
                    RANG_CAM, [&](std::span<const int> types) {
                      restaurer();
                      if (!OPT_LONG_NULLE || CAM_LI.size() < 2) return;
                      for (std::size_t r = 0; r + 1 < CAM_LI.size() && r + 1 < types.size(); ++r) {
                        if (types[r] != 1 && types[r + 1] != 1) {
                          CAM_LI[static_cast<std::size_t>(types[r] - 1)].NB_PAS_LONG = 0;
                          return;
                        }
                      }
                    });
  restaurer();
}

void LOC_ARRANGE(int NB_TYPE_CAM, int& IND_ARRANGE, std::span<int> NUMS, std::span<int> TYPES, int& FIN_ARRANGE) {
  const std::size_t n = NUMS.size();
  const auto egaux = static_cast<std::size_t>(std::count(TYPES.begin(), TYPES.end(), TYPES.empty() ? 0 : TYPES[0]));
  if (n < 2 || NB_TYPE_CAM < 2 || (NB_TYPE_CAM == 2 && egaux == n)) {
    FIN_ARRANGE = 0;
    IND_ARRANGE = 0;
    return;
  }
  if (NB_TYPE_CAM == 2 && (egaux == 1 || egaux + 1 == n)) {  // one odd truck: rotations
    FIN_ARRANGE = 0;
    const int k = IND_ARRANGE + 1;
    if (k >= static_cast<int>(n)) {
      IND_ARRANGE = 0;
      return;
    }
    IND_ARRANGE = k;
    CAM_ROTATION(NUMS, n);
    CAM_ROTATION(TYPES, n);
    return;
  }
  if (n > 12) {
    FIN_ARRANGE = 2;
    return;
  }
  FIN_ARRANGE = 0;
  while (true) {
    const long long k = IND_ARRANGE + 1LL;
    if (k >= FACT[n]) {
      IND_ARRANGE = 0;
      return;
    }
    IND_ARRANGE = static_cast<int>(k);
    std::size_t j = 2;
    for (std::size_t c = 2; c <= n; ++c)
      if (k % FACT[c - 1] == 0) j = c;
    for (std::size_t l = j; l >= 2; --l) {
      CAM_ROTATION(NUMS, l);
      CAM_ROTATION(TYPES, l);
    }
    // One order per distinct sequence of types: the trucks of each type in
    // increasing order of their numbers.
    bool garde = true;
    for (std::size_t a = 0; a < n && garde; ++a)
      for (std::size_t b = a + 1; b < n && garde; ++b)
        if (TYPES[a] == TYPES[b] && NUMS[a] > NUMS[b]) garde = false;
    if (garde) return;
  }
}

}  // namespace TRQ_CAM
