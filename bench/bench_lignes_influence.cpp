// Influence lines through the kernel facade.
//
// A long continuous deck: a plane frame of 200 spans of 30 m on simple
// supports (201 nodes), points every 0.5 m (about 12,000 points per line).
// Reports one request of a support-reaction line and of a mid-span moment
// line with both result groups (displacements and effort-type ordinates):
// deck set-up, points, curvilinear abscissae, one solve on the factorised
// stiffness and the walk along the deck.
//
// A deck grillage as the moving-load run's (a grid of 3,267 nodes: 64 deck
// bars of 12.5 m, two girders of 0.5 m bars, a cross-beam at each deck
// node, 34 supports): the three effort lines of a girder section as the run
// asks them, one request of three lines (on one thread, and on the
// processors the run may use) against three requests of one line; and the
// lines of 200 girder sections as a run asks them, one solve per line
// against the solves of unit loads at the deck's node equations.
//
// The stiffness is factorised once, before the timing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_LGN_INFLUENCE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
constexpr int NT = 200;
constexpr double PORTEE = 30.0, PAS = 0.5;

// Bar b from node o to node e, moduli E and G, constant section c (210: SX,
// SY, IZ; 220: IX, SZ, IY), active.
void definir_barre(int b, int o, int e, double E, double G, std::array<double, 3> c, VUES::VueK KB,
                   VUES::VueV WB) {
  int ier = 0, compte = 0, etat = 1;
  std::array<int, 2> ext = {o, e};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, b, compte, ext, WB, KB, ier);
  std::array<int, 4> entete = {1, 0, 1, 0};
  std::array<double, 2> modules = {E, G};
  std::array<double, 27> c1 = {c[0], c[1], c[2]};
  std::array<double, 506> c2{};
  std::vector<double> special(16);
  bool opt = false;
  Q::QRN_CARA_RDM_BAR(1, b, entete, modules, c1, c2, opt, special, WB, KB, ier);
  Q::QRN_ACTIVATION_BAR(1, b, etat, WB, KB, ier);
  if (ier != 0) throw std::runtime_error("barre");
}

// Active rigid support a on node n, directions dirs.
void definir_appui(int a, int n, std::vector<int> dirs, VUES::VueK KB) {
  int ier = 0, noeud = n, etat = 1;
  Q::QRN_DEF_LECT_APPUI_RIGID(1, a, noeud, dirs, KB, ier);
  Q::QRN_ACTIVATION_APPUI(1, a, etat, KB, ier);
  if (ier != 0) throw std::runtime_error("appui");
}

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
      definir_appui(n, n, {n == 1 ? 1 : 0, 1, 0}, KB);
    }
    for (int b = 1; b <= NT; ++b) {
      definir_barre(b, b, b + 1, 3.5e10, 1.4e10, {6.0, 0.0, 3.0}, KB, WB);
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

// ---- deck grillage --------------------------------------------------------------

struct Grillage {
  static constexpr int TRAVEES = 16, NT = 4 * TRAVEES, NG = 25 * NT;  // deck bars, girder bars a girder
  static constexpr int NOEUDS = (NT + 1) + 2 * (NG + 1), BARRES = NT + 2 * NG + 2 * (NT + 1);
  static constexpr int APPUIS = 2 * (TRAVEES + 1);
  VUES::BlocTravail bloc{std::int64_t(1) << 23};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  std::vector<int> barres;
  std::vector<int> deb = std::vector<int>(NT);
  std::vector<double> S = std::vector<double>(4000);
  std::array<std::array<std::vector<double>, 12>, 3> lignes;
  // Girder node i (0..NG) of girder j (0, 1).
  static int noeud_poutre(int j, int i) { return NT + 2 + j * (NG + 1) + i; }

  void barre(int b, int o, int e, double ix, double iy) {
    definir_barre(b, o, e, 3.4e7, 3.4e7 / 2.4, {ix, 0.0, iy}, KB, WB);
  }

  Grillage() {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
    int type = 220, nn = NOEUDS, nb = BARRES, na = APPUIS;
    Q::QRN_DEF_STRUCTURE(1, type, nn, nb, na, WB, KB, ier);
    for (int i = 0; i <= NT; ++i) {
      std::vector<double> x = {12.5 * i, 0.0};
      Q::QRN_DEF_LECT_NOEUDS(1, i + 1, x, WB, KB, ier);
    }
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i <= NG; ++i) {
        std::vector<double> x = {0.5 * i, j == 0 ? -3.0 : 3.0};
        Q::QRN_DEF_LECT_NOEUDS(1, noeud_poutre(j, i), x, WB, KB, ier);
      }
    int b = 0;
    for (int i = 1; i <= NT; ++i) barre(++b, i, i + 1, 0.005, 0.0013), barres.push_back(b);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < NG; ++i) barre(++b, noeud_poutre(j, i), noeud_poutre(j, i + 1), 0.12, 0.169);
    for (int i = 0; i <= NT; ++i) {
      barre(++b, noeud_poutre(0, 25 * i), i + 1, 0.011, 0.033);
      barre(++b, i + 1, noeud_poutre(1, 25 * i), 0.011, 0.033);
    }
    int a = 0;
    for (int t = 0; t <= TRAVEES; ++t)
      for (int j = 0; j < 2; ++j) definir_appui(++a, noeud_poutre(j, 100 * t), {1, 1, 0}, KB);
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
    if (ier != 0) throw std::runtime_error("construction");
    for (auto& l : lignes)
      for (auto& v : l) v.assign(S.size(), 0.0);
    une_par_une();  // factorises K
  }

  // The effort lines (selector 300) of ranks 1 to 3 at mid-length of a girder
  // bar, deck displacements along the bars' and the global vertical.
  static constexpr int SECTION = NT + NG / 2;
  const std::vector<int> ix = {2, 0, 0}, ic = {0, 1, 0}, id = {0, 1, 0};

  int une_par_une() {
    int nb_pts = 0, ier = 0;
    for (int r = 1; r <= 3; ++r) {
      auto& L = lignes[std::size_t(r - 1)];
      int ind = 0, eq = 0;
      Q::QRN_CALCUL_LIGNE_INFLUENCE(2, r, SECTION, 0, 0.5, 0.5, NT, barres, ix, 0, ic, 1, id, nb_pts, deb, S,
                                    L[0], L[1], L[2], L[3], L[4], L[5], L[6], L[7], L[8], L[9], L[10], L[11],
                                    ind, eq, WB, WB, KB, ier);
      if (ier != 0) throw std::runtime_error("ligne");
    }
    return nb_pts;
  }

  int ensemble(int section = SECTION) {
    std::array<Q::QRN_LIGNE_INFLUENCE, 3> l;
    for (int r = 1; r <= 3; ++r) {
      auto& d = l[std::size_t(r - 1)];
      d.TYPE_LI = 2, d.RANG = r;
      for (int k = 0; k < 12; ++k) d.LGN[std::size_t(k)] = lignes[std::size_t(r - 1)][std::size_t(k)];
    }
    int nb_pts = 0, ier = 0;
    Q::QRN_CALCUL_LIGNES_INFLUENCE(l, section, 0, 0.5, 0.5, NT, barres, ix, 0, ic, 1, id, nb_pts, deb, S, WB, WB,
                                   KB, ier);
    if (ier != 0) throw std::runtime_error("lignes");
    return nb_pts;
  }
};

Grillage& grillage() {
  static Grillage g;
  return g;
}

void BM_GrillageTroisLignesUneParUne(benchmark::State& state) {
  Grillage& g = grillage();
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = g.une_par_une());
  state.counters["points"] = n;
}
BENCHMARK(BM_GrillageTroisLignesUneParUne)->Unit(benchmark::kMillisecond);

// Argument: the threads (0: the processors the run may use).
void BM_GrillageTroisLignesEnUne(benchmark::State& state) {
  Grillage& g = grillage();
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_NB_FILS(int(state.range(0)));
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(n = g.ensemble());
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_NB_FILS(0);
  state.counters["points"] = n;
}
BENCHMARK(BM_GrillageTroisLignesEnUne)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

// The lines of a run over the grillage's girder sections (every eighth bar
// of the first girder: 200 sections, 600 lines, each section one request of
// three lines), announced to the kernel (argument 0: one solve per line as
// without an announcement; 1: by reciprocity, the deck's 195 node equations
// solved afresh in every iteration; 2: by reciprocity, those solves made
// once before the timing, the lines alone). Second argument: the threads (1: one
// processor, for both the lines and the solves; 0: the processors the run
// may use).
void BM_GrillageLignesDuCalcul(benchmark::State& state) {
  Grillage& g = grillage();
  const int fils = int(state.range(1));
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_NB_FILS(fils);
  QOR_M6_MATRICE::M6_FIXER_NB_FILS(fils);
  constexpr int SECTIONS = Grillage::NG / 8;
  const auto calcul = [&g] {
    for (int s = 0; s < SECTIONS; ++s) benchmark::DoNotOptimize(g.ensemble(Grillage::NT + 1 + 8 * s));
  };
  if (state.range(0) == 2) {
    Q::QRN_LIGNES_PREVUES(3 * SECTIONS);
    calcul();
  }
  for (auto _ : state) {
    if (state.range(0) != 2) Q::QRN_LIGNES_PREVUES(state.range(0) != 0 ? 3 * SECTIONS : 0);
    calcul();
    if (state.range(0) != 2) Q::QRN_LIGNES_PREVUES(0);
  }
  Q::QRN_LIGNES_PREVUES(0);
  QOR_LGN_INFLUENCE::QOR_LGN_FIXER_NB_FILS(0);
  QOR_M6_MATRICE::M6_FIXER_NB_FILS(0);
  state.counters["lignes"] = 3 * SECTIONS;
}
BENCHMARK(BM_GrillageLignesDuCalcul)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
