// A ground acceleration moves the whole mass of the structure: the inertia
// load is -M r a_g over every node, the supports' included, so that the
// mass a consistent matrix couples between the free directions and the
// supports loads the structure too, and a mode's participation is
// phi' M r with the same product. Cantilevers and portals of 1 to 8 bars a
// member, with consistent and lumped masses of 1 t/m, under a ground
// acceleration held at 1 m/s2 (heavy mass-proportional damping: the history
// settles) and under a flat spectrum of 1 m/s2 with all their modes (the
// modes' signed sum is the static answer): both must give the static answer
// of the inertia load, from a dense solve of the same bars written here
// (the consistent load of a uniform 1 kN/m along x for consistent masses,
// half of each bar's mass at its ends for lumped ones), the modes'
// reactions summing to what their inertia forces bring to the supports
// (see Reference). The mode table's total mass in x is the mass the
// ground moves that the structure carries: all of it with consistent
// masses, that of the free nodes with lumped ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace S = TABSPEC_SPECTRE_BD_MOD;
namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;

constexpr double E = 3e7, A = 1.0;
constexpr int NB_PAS = 301;  // 3 s at 0.01 s

struct Barre {
  int i, j;
  double iz;
};
struct Structure {
  std::vector<std::array<double, 2>> noeuds;  // node n at n - 1
  std::vector<Barre> barres;
  std::vector<int> appuis;  // clamped nodes
  int tete = 0;             // the node whose displacement is checked
};

// A cantilever of 4 m up y in n bars (EI 3E4), clamped at node 1.
Structure CONSOLE(int n) {
  Structure s;
  for (int k = 0; k <= n; ++k) s.noeuds.push_back({0.0, 4.0 * k / n});
  for (int k = 1; k <= n; ++k) s.barres.push_back({k, k + 1, 0.001});
  s.appuis = {1};
  s.tete = n + 1;
  return s;
}
// A portal: columns of 4 m (EI 3E4) at x = 0 and 6, a beam of 6 m (EI 6E4),
// each member in n bars; clamped feet; the head is the top of the left column.
Structure PORTIQUE(int n) {
  Structure s;
  for (int k = 0; k <= n; ++k) s.noeuds.push_back({0.0, 4.0 * k / n});
  for (int k = 1; k <= n; ++k) s.noeuds.push_back({6.0 * k / n, 4.0});
  for (int k = n - 1; k >= 0; --k) s.noeuds.push_back({6.0, 4.0 * k / n});
  for (int k = 1; k <= n; ++k) s.barres.push_back({k, k + 1, 0.001});
  for (int k = n + 1; k <= 2 * n; ++k) s.barres.push_back({k, k + 1, 0.002});
  for (int k = 3 * n + 1; k > 2 * n + 1; --k) s.barres.push_back({k, k - 1, 0.001});
  s.appuis = {1, 3 * n + 1};
  s.tete = n + 1;
  return s;
}

// The static answer of the inertia load of a unit ground acceleration along
// x on the bars' mass of 1 t/m: node displacements (3 a node) and the
// supports' x reactions K_sf u_f. The modes of the fixed-base structure
// (phi' M_ff phi = 1) sum to the same displacements, u_f = K_ff^-1 M_ff
// sum_i phi_i Gamma_i with sum_i phi_i Gamma_i = M_ff^-1 (M r)_f; each
// mode's reactions balance its inertia forces, the rows M_sf phi_i a
// consistent mass puts on the supports included, so their sum is
// K_sf u_f - M_sf M_ff^-1 (M r)_f (the rest of the supports' own mass no
// mode carries): fx_spectre.
struct Reference {
  std::vector<double> u;
  std::vector<double> fx_appuis, fx_spectre;
};
// x = A^-1 b, A (m x m, row-major) positive definite: Gauss without pivoting.
std::vector<double> RESOUDRE(std::vector<double> a, std::vector<double> x) {
  const std::size_t m = x.size();
  for (std::size_t k = 0; k < m; ++k)
    for (std::size_t i = k + 1; i < m; ++i) {
      const double r = a[i * m + k] / a[k * m + k];
      for (std::size_t j = k; j < m; ++j) a[i * m + j] -= r * a[k * m + j];
      x[i] -= r * x[k];
    }
  for (std::size_t k = m; k-- > 0;) {
    for (std::size_t j = k + 1; j < m; ++j) x[k] -= a[k * m + j] * x[j];
    x[k] /= a[k * m + k];
  }
  return x;
}
Reference STATIQUE(const Structure& s, bool coherente) {
  const std::size_t n = 3 * s.noeuds.size();
  std::vector<double> K(n * n, 0.0), f(n, 0.0), M(n * n, 0.0);
  for (const Barre& b : s.barres) {
    const auto& p = s.noeuds[std::size_t(b.i - 1)];
    const auto& q = s.noeuds[std::size_t(b.j - 1)];
    const double dx = q[0] - p[0], dy = q[1] - p[1], l = std::hypot(dx, dy), c = dx / l, sn = dy / l;
    const double ea = E * A / l, ei = E * b.iz;
    const double kl[6][6] = {{ea, 0, 0, -ea, 0, 0},
                             {0, 12 * ei / (l * l * l), 6 * ei / (l * l), 0, -12 * ei / (l * l * l), 6 * ei / (l * l)},
                             {0, 6 * ei / (l * l), 4 * ei / l, 0, -6 * ei / (l * l), 2 * ei / l},
                             {-ea, 0, 0, ea, 0, 0},
                             {0, -12 * ei / (l * l * l), -6 * ei / (l * l), 0, 12 * ei / (l * l * l), -6 * ei / (l * l)},
                             {0, 6 * ei / (l * l), 2 * ei / l, 0, -6 * ei / (l * l), 4 * ei / l}};
    // Local (axial, transverse, rotation) from global (x, y, rotation).
    double t[6][6] = {};
    for (int e = 0; e < 2; ++e) {
      t[3 * e][3 * e] = c, t[3 * e][3 * e + 1] = sn;
      t[3 * e + 1][3 * e] = -sn, t[3 * e + 1][3 * e + 1] = c;
      t[3 * e + 2][3 * e + 2] = 1;
    }
    const std::size_t dofs[6] = {std::size_t(3 * (b.i - 1)), std::size_t(3 * (b.i - 1) + 1), std::size_t(3 * (b.i - 1) + 2),
                                 std::size_t(3 * (b.j - 1)), std::size_t(3 * (b.j - 1) + 1), std::size_t(3 * (b.j - 1) + 2)};
    // Consistent mass of 1 t/m (axial u, transverse v, rotation dv/dx).
    const double ml[6][6] = {{l / 3, 0, 0, l / 6, 0, 0},
                             {0, 13 * l / 35, 11 * l * l / 210, 0, 9 * l / 70, -13 * l * l / 420},
                             {0, 11 * l * l / 210, l * l * l / 105, 0, 13 * l * l / 420, -l * l * l / 140},
                             {l / 6, 0, 0, l / 3, 0, 0},
                             {0, 9 * l / 70, 13 * l * l / 420, 0, 13 * l / 35, -11 * l * l / 210},
                             {0, -13 * l * l / 420, -l * l * l / 140, 0, -11 * l * l / 210, l * l * l / 105}};
    for (int r = 0; r < 6; ++r)
      for (int cc = 0; cc < 6; ++cc) {
        double v = 0, w = 0;
        for (int a = 0; a < 6; ++a)
          for (int d = 0; d < 6; ++d) v += t[a][r] * kl[a][d] * t[d][cc], w += t[a][r] * ml[a][d] * t[d][cc];
        K[dofs[r] * n + dofs[cc]] += v;
        if (coherente) M[dofs[r] * n + dofs[cc]] += w;
      }
    if (coherente) {
      // The consistent load of 1 kN/m along x: axial c, transverse -s.
      const double qa = c, qt = -sn;
      const double fl[6] = {qa * l / 2, qt * l / 2, qt * l * l / 12, qa * l / 2, qt * l / 2, -qt * l * l / 12};
      for (int r = 0; r < 6; ++r)
        for (int a = 0; a < 6; ++a) f[dofs[r]] += t[a][r] * fl[a];
    } else {
      f[dofs[0]] += l / 2;
      f[dofs[3]] += l / 2;
    }
  }
  std::vector<char> libre(n, 1);
  for (int a : s.appuis)
    for (int k = 0; k < 3; ++k) libre[std::size_t(3 * (a - 1) + k)] = 0;
  std::vector<std::size_t> ll;
  for (std::size_t i = 0; i < n; ++i)
    if (libre[i]) ll.push_back(i);
  const std::size_t m = ll.size();
  std::vector<double> a(m * m), mff(m * m), b(m);
  for (std::size_t i = 0; i < m; ++i) {
    b[i] = f[ll[i]];
    for (std::size_t j = 0; j < m; ++j) a[i * m + j] = K[ll[i] * n + ll[j]], mff[i * m + j] = M[ll[i] * n + ll[j]];
  }
  const std::vector<double> x = RESOUDRE(a, b);
  const std::vector<double> y = coherente ? RESOUDRE(mff, b) : std::vector<double>(m, 0.0);
  Reference ref;
  ref.u.assign(n, 0.0);
  for (std::size_t i = 0; i < m; ++i) ref.u[ll[i]] = x[i];
  for (int ap : s.appuis) {
    double r = 0;
    for (std::size_t j = 0; j < n; ++j) r += K[std::size_t(3 * (ap - 1)) * n + j] * ref.u[j];
    ref.fx_appuis.push_back(r);
    for (std::size_t i = 0; i < m; ++i) r -= M[std::size_t(3 * (ap - 1)) * n + ll[i]] * y[i];
    ref.fx_spectre.push_back(r);
  }
  return ref;
}

// The data: the structure, its masses, the ground acceleration along x
// ramped to 1 in 0.5 s then held to 3 s, all its massed modes and a flat
// spectrum of 1 along x.
std::string DONNEES_CAS(const Structure& s, bool coherente, int nb_modes) {
  std::ostringstream d;
  d << "STRUCTURE " << s.noeuds.size() << ' ' << s.barres.size() << ' ' << s.appuis.size()
    << "\nOPTIONS PLAN\nNBPTE " << 2 * s.barres.size() << "\nNOEUD\n";
  for (std::size_t k = 0; k < s.noeuds.size(); ++k) d << k + 1 << ' ' << s.noeuds[k][0] << ' ' << s.noeuds[k][1] << '\n';
  d << "BARRE\n";
  for (std::size_t k = 0; k < s.barres.size(); ++k) d << k + 1 << ' ' << s.barres[k].i << ' ' << s.barres[k].j << '\n';
  d << "CARAC\n";
  for (std::size_t k = 0; k < s.barres.size(); ++k) d << k + 1 << " SX 1 IZ " << s.barres[k].iz << '\n';
  d << "AMORTISSEMENT 1 RAYLEIGH MASSES 60.\nMATERIAU 1 'M'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 1. ACCELERATION 1. "
       "AMORTISSEMENT 1\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n";
  for (std::size_t k = 0; k < s.appuis.size(); ++k) d << k + 1 << " NOEUD " << s.appuis[k] << " DX DY RZ\n";
  d << "SECTIONS\n  EFFORT DEPLA TOUT\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT" << (coherente ? " MASSES" : "")
    << "\nEXECUTER MODE " << nb_modes << "\nSPECTRE 1 ACCELERATIONS\n"
    << "  PERIODE 0 AX 1 AY 0\n  PERIODE 20 AX 1 AY 0\nSPECTRE 10 CQC SPECTRE 1 VALEUR X 1.0 Y 0. QUADRATIQUE\n"
    << "EXECUTER SPECT\nACCELEROGRAMME 1 'rampe' PASTEMPS 0.01 METHODE 1\nACCELERATIONS\n";
  for (int p = 0; p < NB_PAS; ++p) d << "  AX " << std::min(p * 0.02, 1.0) << '\n';
  d << "EXECUTER ACCELEROGRAMME\nFINIR\n";
  return d.str();
}

struct Cas {
  const char* nom;
  bool portique;
  int n;
  bool coherente;
};

}  // namespace

class MassesEntrainees : public essai_calcul::ProgrammeCalcul, public ::testing::WithParamInterface<Cas> {};

TEST_P(MassesEntrainees, LeSolEntraineToutesLesMasses) {
  const Cas c = GetParam();
  const Structure s = c.portique ? PORTIQUE(c.n) : CONSOLE(c.n);
  const Reference ref = STATIQUE(s, c.coherente);
  const std::size_t libres = s.noeuds.size() - s.appuis.size();
  // All the modes when they are within the count a run may keep (20).
  const int massees = int((c.coherente ? 3 : 2) * libres), nb_modes = std::min(massees, 20);
  DONNEES("f.qor", DONNEES_CAS(s, c.coherente, nb_modes));
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const std::size_t t = std::size_t(3 * (s.tete - 1));
  const double echelle = std::abs(ref.u[t]);
  ASSERT_GT(echelle, 1e-5);

  // The history settles at the static answer of the load -M r (the
  // reactions, through the supports' penalty stiffness, to 1e-4).
  TG::TIM_GEN_T_EFFET_STR dva, reac;
  bool existe = false;
  int ier = 0;
  TG::TIM_GEN_T_LIRE_EN_BD(dva, 1, TG::EFF_DVA, existe, ier, NB_PAS);
  ASSERT_TRUE(existe && ier == 0 && dva.TAB_DVA);
  TG::TIM_GEN_T_LIRE_EN_BD(reac, 1, TG::EFF_REAC, existe, ier, NB_PAS);
  ASSERT_TRUE(existe && ier == 0 && reac.TAB_REAC);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR((*dva.TAB_DVA)(int(t) + k + 1, 1), -ref.u[t + std::size_t(k)], 1e-6 * echelle) << "head " << k;
  for (std::size_t a = 0; a < s.appuis.size(); ++a)
    EXPECT_NEAR(std::abs((*reac.TAB_REAC)(int(3 * a + 1), 1)), std::abs(ref.fx_appuis[a]), 1e-4 * std::abs(ref.fx_appuis[a])) << "support " << a + 1;

  // The mode table: the total mass in x the ground moves that the
  // structure carries.
  MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR modes;
  MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_LIRE_EN_BD(modes, existe, ier);
  ASSERT_TRUE(existe && ier == 0);
  ASSERT_EQ(int(modes.MODES.size()), nb_modes);
  const auto& dernier = modes.MODES.back();
  ASSERT_GT(dernier.CUMUL_TAUX_PARTK[0], 0.0);
  double masse = 0, libre = 0;
  for (const Barre& b : s.barres) {
    const auto& p = s.noeuds[std::size_t(b.i - 1)];
    const auto& q = s.noeuds[std::size_t(b.j - 1)];
    const double l = std::hypot(q[0] - p[0], q[1] - p[1]);
    masse += l;
    for (int e : {b.i, b.j}) libre += std::ranges::count(s.appuis, e) ? 0.0 : l / 2;
  }
  EXPECT_NEAR(dernier.CUMUL_MASSEK[0] / dernier.CUMUL_TAUX_PARTK[0], c.coherente ? masse : libre, 1e-9 * masse);

  // All the modes under a flat spectrum: their signed sum is the static
  // answer (the modal expansion of K^-1 M r).
  if (nb_modes < massees) return;
  std::vector<S::EffetsSpectre> effets;
  bool trouve = false;
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(effets, 10, S::SPEC_DEPLA_NOEUDS, trouve, ier);
  ASSERT_TRUE(trouve && ier == 0);
  ASSERT_EQ(int(effets.size()), nb_modes);
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(effets, 10, S::SPEC_REACTIONS, trouve, ier);
  ASSERT_TRUE(trouve && ier == 0);
  for (int k = 0; k < 3; ++k) {
    double somme = 0;
    for (const auto& e : effets) somme += e[S::SPEC_DEPLA_NOEUDS - 1](s.tete, k + 1);
    EXPECT_NEAR(somme, ref.u[t + std::size_t(k)], 1e-6 * echelle) << "spectrum, head " << k;
  }
  for (std::size_t a = 0; a < s.appuis.size(); ++a) {
    double somme = 0;
    for (const auto& e : effets) somme += e[S::SPEC_REACTIONS - 1](int(a) + 1, 1);
    EXPECT_NEAR(std::abs(somme), std::abs(ref.fx_spectre[a]), 1e-4 * std::abs(ref.fx_spectre[a])) << "spectrum, support " << a + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ConsolesEtPortiques, MassesEntrainees,
    ::testing::Values(Cas{"console1_coherente", false, 1, true}, Cas{"console2_coherente", false, 2, true},
                      Cas{"console4_coherente", false, 4, true}, Cas{"console8_coherente", false, 8, true},
                      Cas{"console1_concentree", false, 1, false}, Cas{"console2_concentree", false, 2, false},
                      Cas{"console4_concentree", false, 4, false}, Cas{"console8_concentree", false, 8, false},
                      Cas{"portique1_coherente", true, 1, true}, Cas{"portique2_coherente", true, 2, true},
                      Cas{"portique4_coherente", true, 4, true}, Cas{"portique8_coherente", true, 8, true},
                      Cas{"portique1_concentree", true, 1, false}, Cas{"portique2_concentree", true, 2, false},
                      Cas{"portique4_concentree", true, 4, false}, Cas{"portique8_concentree", true, 8, false}),
    [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// The one-bar cantilever by hand: the consistent load of q = 1 kN/m puts the
// head at q L^4 / 8 EI exactly (1.0667E-3), the lumped one (2 t at the
// head) at 2 L^3 / 3 EI (1.4222E-3).
TEST(MassesEntraineesReference, ConsoleDUneBarreALaMain) {
  EXPECT_NEAR(STATIQUE(CONSOLE(1), true).u[3], 256.0 / (8 * 3e4), 1e-12);
  EXPECT_NEAR(STATIQUE(CONSOLE(1), false).u[3], 2.0 * 64 / (3 * 3e4), 1e-12);
  EXPECT_NEAR(STATIQUE(CONSOLE(8), true).u[3 * 8], 256.0 / (8 * 3e4), 1e-12);
}
