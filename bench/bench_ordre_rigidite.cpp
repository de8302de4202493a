// The stiffness store on a grillage numbered two ways: 10 girders of 1000
// sections (NDL 3, 30,000 equations), girders and cross-beams, clamped at
// both ends of every girder, nodes numbered section by section (argument 0)
// or girder by girder (argument 1). Times the sizing of K with its equation
// order, the assembly, and the first solve (factorisation and substitution);
// counters give the profile K is stored with and the one of the node ranks'
// order.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"

namespace {

constexpr int POUTRES = 10, SECTIONS = 1000, NN = POUTRES * SECTIONS;

struct Grillage {
  bool par_poutre;
  std::int32_t rang(int g, int s) const { return par_poutre ? g * SECTIONS + s + 1 : s * POUTRES + g + 1; }
  std::vector<std::array<std::int32_t, 2>> barres() const {
    std::vector<std::array<std::int32_t, 2>> b;
    for (int g = 0; g < POUTRES; ++g)
      for (int s = 0; s < SECTIONS; ++s) {
        if (s + 1 < SECTIONS) b.push_back({rang(g, s), rang(g, s + 1)});
        if (g + 1 < POUTRES) b.push_back({rang(g, s), rang(g + 1, s)});
      }
    return b;
  }
};

// Grid beam (rotation about x, w, rotation about y) of a prismatic bar.
std::vector<double> blocs_poutre() {
  const double EI = 2.1e11 * 3e-3, GJ = 8e10 * 1e-3, L = 2.0;
  const double t = GJ / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
  const double k[6][6] = {{t, 0, 0, -t, 0, 0},  {0, b, c, 0, -b, c},   {0, c, d, 0, -c, e},
                          {-t, 0, 0, t, 0, 0},  {0, -b, -c, 0, b, -c}, {0, c, e, 0, -c, d}};
  std::vector<double> blocs;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (const auto& p : paires)
    for (int l = 0; l < 3; ++l)
      for (int m = 0; m < 3; ++m) blocs.push_back(k[p[0] * 3 + m][p[1] * 3 + l]);
  return blocs;
}

void BM_GrillageStockage(benchmark::State& st) {
  const Grillage gr{st.range(0) != 0};
  const auto barres = gr.barres();
  std::vector<std::int32_t> appuis;
  for (int g = 0; g < POUTRES; ++g) appuis.insert(appuis.end(), {gr.rang(g, 0), gr.rang(g, SECTIONS - 1)});
  const auto blocs = blocs_poutre();
  VUES::BlocTravail bloc(std::int64_t(16) << 20);
  VUES::VueK KB(bloc.KA());
  VUES::VueV WB(bloc.VA());
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
  QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(220, NN, 1, 1, ier, KB, WB);
  std::int64_t profil = 0;
  for (auto _ : st) {
    QOR_M6_MATRICE::M6_MAT_K_ALLOUER_DEB_COLS(KB, ier);
    for (const auto& b : barres) QOR_M6_MATRICE::GEN_MAJ_H_COLS(b, KB);
    for (std::int32_t a : appuis) QOR_M6_MATRICE::GEN_MAJ_H_COLS_1_NOEUD(a, KB);
    QOR_M6_MATRICE::M6_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
    if (ier != 0) {
      st.SkipWithError("dimensionnement");
      break;
    }
    for (const auto& b : barres) QOR_M6_MATRICE::GEN_ASSEMBLE_MR_BLOCS(b, blocs, KB, WB);
    const double p = 1e5 * QOR_M6_MATRICE::M6_MAT_K_MAX_DIAG(KB, WB);
    for (std::int32_t a : appuis)
      QOR_M6_MATRICE::GEN_ASSEMBLE_MR(a, std::vector<double>{p, 0, 0, 0, p, 0, 0, 0, p}, KB, WB);
    QOR_M6_MATRICE::M6_MAT_K_CONDITIONNER(ier, KB, WB);
    QOR_M6_MATRICE::M6_MAT_K_MAZ_SECOND_MEMBRE(KB, WB);
    QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_VECTEUR(gr.rang(5, SECTIONS / 2), std::vector<double>{0, -1e5, 0}, KB, WB);
    bool sains = false;
    int eq = 0;
    QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(ier, KB, WB, sains, eq);
    if (ier != 0) st.SkipWithError("resolution");
    profil = KB.lire(KB.lire(QOR_M1_STRUCTURE::D_BLOC_K) + QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(KB)) - 1;
  }
  std::vector<std::int32_t> h(std::size_t(3 * NN) + 1, 0);
  for (const auto& b : barres) MAT_SYM_CIEL::MAT_SYM_MAJ_H_COLS(3, b, h);
  std::int64_t profil_rangs = 0;
  for (std::int32_t x : h) profil_rangs += x;
  st.counters["profil"] = double(profil);
  st.counters["profil_rangs"] = double(profil_rangs);
}

BENCHMARK(BM_GrillageStockage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
