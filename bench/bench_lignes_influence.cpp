// Influence lines through the kernel facade on a long continuous deck: a
// plane frame of 200 spans of 30 m on simple supports (201 nodes), points
// every 0.5 m (about 12,000 points per line). Reports one request of a
// support-reaction line and of a mid-span moment line with both result
// groups (displacements and effort-type ordinates): deck set-up, points,
// curvilinear abscissae, one solve on the factorised stiffness and the walk
// along the deck. The stiffness is factorised once, before the timing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
constexpr int NT = 200;
constexpr double PORTEE = 30.0, PAS = 0.5;

struct Tablier {
  VUES::BlocTravail bloc{std::int64_t(1) << 20};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  std::vector<int> barres;
  std::vector<int> deb = std::vector<int>(NT);
  std::vector<double> S = std::vector<double>(20000);
  std::array<std::vector<double>, 12> lignes;

  Tablier() {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
    int type = 210, nn = NT + 1, nb = NT, na = NT + 1;
    Q::QRN_DEF_STRUCTURE(1, type, nn, nb, na, WB, KB, ier);
    for (int n = 1; n <= NT + 1; ++n) {
      std::vector<double> x = {PORTEE * (n - 1), 0.0};
      Q::QRN_DEF_LECT_NOEUDS(1, n, x, WB, KB, ier);
      std::vector<int> dirs = {n == 1 ? 1 : 0, 1, 0};
      int noeud = n, etat = 1;
      Q::QRN_DEF_LECT_APPUI_RIGID(1, n, noeud, dirs, KB, ier);
      Q::QRN_ACTIVATION_APPUI(1, n, etat, KB, ier);
    }
    for (int b = 1; b <= NT; ++b) {
      int compte = 0, etat = 1;
      std::array<int, 2> ext = {b, b + 1};
      Q::QRN_DEF_LECT_NOEUDS_BAR(1, b, compte, ext, WB, KB, ier);
      std::array<int, 4> entete = {1, 0, 1, 0};
      std::array<double, 2> modules = {3.5e10, 1.4e10};
      std::array<double, 27> c1 = {6.0, 0.0, 3.0};
      std::array<double, 506> c2{};
      std::vector<double> special(16);
      bool opt = false;
      Q::QRN_CARA_RDM_BAR(1, b, entete, modules, c1, c2, opt, special, WB, KB, ier);
      Q::QRN_ACTIVATION_BAR(1, b, etat, WB, KB, ier);
      barres.push_back(b);
    }
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
    if (ier != 0) throw std::runtime_error("construction");
    for (auto& l : lignes) l.assign(20000, 0.0);
    ligne(5, 2, NT / 2, 2);  // factorises K
  }

  int ligne(int type_li, int rang, int num, int type_b) {
    const std::vector<int> ix = {2, 0}, ic = {0, 1, 0}, id = {0, 0, 1};
    int nb_pts = 0, ind = 0, eq = 0, ier = 0;
    auto& L = lignes;
    Q::QRN_CALCUL_LIGNE_INFLUENCE(type_li, rang, num, 0, 0.5, PAS, NT, barres, ix, 1, ic, type_b,
                                  id, nb_pts, deb, S, L[0], L[1], L[2], L[3], L[4], L[5], L[6],
                                  L[7], L[8], L[9], L[10], L[11], ind, eq, WB, WB, KB, ier);
    if (ier != 0) throw std::runtime_error("ligne");
    return nb_pts;
  }
};

Tablier& tablier() {
  static Tablier t;
  return t;
}

void BM_LigneReactionAppui(benchmark::State& state) {
  Tablier& t = tablier();
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = t.ligne(5, 2, NT / 2, 0));
  state.counters["points"] = n;
}
BENCHMARK(BM_LigneReactionAppui)->Unit(benchmark::kMillisecond);

void BM_LigneMomentDeuxGroupes(benchmark::State& state) {
  Tablier& t = tablier();
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = t.ligne(1, 3, NT / 2, 3));
  state.counters["points"] = n;
}
BENCHMARK(BM_LigneMomentDeuxGroupes)->Unit(benchmark::kMillisecond);

}  // namespace
