// The whole static run of the 3-D lattice (structures_generees::treillis:
// 20 x 20 nodes a level, 50 levels 3 m apart: 20,000 nodes, 58,800 bars,
// the bottom level pinned, its self weight) by the program, from the data
// file to the stored results and the listing of every node, support and
// bar, against CalculiX (ccx, Debian's calculix-ccx) on the same lattice,
// each started as a whole process in turn on the same processors, with as
// many threads as the processors this benchmark may use.
//
// ccx's deck: the same nodes and supports; each bar two linear two-node
// beams (user element U1) of half its area on the same nodes, whose shear
// factor is so large (1E10) that they are Euler-Bernoulli beams as the
// program's are: one bends across the bar's first local axis, the other
// across its second, each with its inertia I11 = I and I22 = 0 (U1 as
// Debian's ccx 2.20 builds it couples the two ends of a beam wrongly in the
// bending I22 carries: two such beams in line bend the wrong way), and each
// twists with I11 + I22 = I, so the bar's torsion constant is 2 I, the
// program's IX here; the self weight 0.16 x 25 = 4 kN/m of every bar given
// as its consistent nodal loads (w L / 2 at each end, and, across a
// horizontal bar, the end moments w L^2 / 12), with which a beam model's
// nodal displacements are exact; ccx's static step with its default sparse
// solver, the displacements and reactions written to its results file.
//
// With range(3) 1, ccx's deck is its ordinary beam instead: B31 of the
// lattice's 0.4 m square section under its self weight (GRAV), which ccx
// expands into 20-node bricks tied at the nodes (657,200 equations for the
// 20,000 nodes, 6.8 GB): a larger problem than the program's, whose top
// corner moves 1 % less (6 % more on the 2,000-node lattice: a continuum's
// shear and joints), so the check's counters only say how far.
//
// Before the timed runs, one run of each checks that both solve the same
// problem: the displacements of the loaded top corner node, the program's
// read to nine digits (extracted after the run and listed as node
// coordinates of a second, tiny structure), within 1e-6 relative of ccx's.
// A disagreement beside the same beams ends the benchmark with an error.
// Counters: qor_s and calculix_s (medians of three runs each, wall time),
// the program's stages of the median run, rapport_calculix = qor_s /
// calculix_s (goal: 0.08 at most), ecart_relatif (the check) and accord
// (1 when it is within 1e-6).
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "execution_qor.hpp"
#include "structures_generees.hpp"

namespace fs = std::filesystem;

namespace {

// The lattice's section and load, as the generated data file gives them.
constexpr double AIRE = 0.16, INERTIE = 2.1e-3, POIDS_VOLUMIQUE = 25.0, PAS = 3.0;
constexpr double YOUNG = 34000000.0, POISSON = 0.2;

struct Treillis {
  int nx, ny, nz;
  bool b31;  // ccx's own beams B31 rather than the program's (see the header)
  int noeud(int i, int j, int k) const { return (k * ny + j) * nx + i + 1; }
  int dernier() const { return nx * ny * nz; }
};

// The program's data file of the lattice, its torsion constant that of
// ccx's U1 beams (the lattice's own, that of the 0.4 m square, beside B31).
void ecrire_qor(const fs::path& chemin, const Treillis& t) {
  if (t.b31)
    structures_generees::treillis(chemin.string(), t.nx, t.ny, t.nz);
  else
    structures_generees::treillis(chemin.string(), t.nx, t.ny, t.nz, 2.0 * INERTIE);
}

// The same file with, after the run, the top corner node's displacements
// listed to nine digits in controle.lis (as the nodes of a second structure).
void ecrire_qor_controle(const fs::path& chemin, const Treillis& t) {
  ecrire_qor(chemin, t);
  std::ifstream in(chemin);
  std::stringstream tout;
  tout << in.rdbuf();
  in.close();
  std::string texte = tout.str();
  texte.erase(texte.rfind("FINIR\n"));
  std::ofstream f(chemin);
  f << texte << "EXTRAIRE CHARG 1 NOEUD " << t.dernier() << "\nSOIT V1 DX\nSOIT V2 DY\nSOIT V3 DZ\n";
  f << "FERMER\nLISTING 'controle.lis'\nSTRUCTURE 4 1 0\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n";
  f << "1 (V1) 0\n2 (V2) 0\n3 (V3) 0\n4 1.E9 1.\nBARRE\n1 1 4\nLISTER GEOMETRIE\nFINIR\n";
}

// The x coordinates of nodes 1 to 3 of controle.lis: DX, DY, DZ.
std::array<double, 3> lire_controle_qor(const fs::path& listing) {
  std::array<double, 3> d{NAN, NAN, NAN};
  std::ifstream f(listing);
  std::string ligne;
  bool table = false;
  while (std::getline(f, ligne)) {
    if (ligne.find("COORDONNEEES DES NOEUDS") != std::string::npos) table = true;
    std::istringstream l(ligne);
    int n = 0;
    double x = 0;
    if (table && (l >> n >> x) && n >= 1 && n <= 3) d[std::size_t(n - 1)] = x;
    if (table && n == 3) break;
  }
  return d;
}

// The nodes of ccx's deck.
void ecrire_noeuds_ccx(std::ofstream& f, const Treillis& t) {
  f.precision(17);
  f << "*HEADING\nTreillis spatial genere\n*NODE,NSET=NALL\n";
  for (int k = 0; k < t.nz; ++k)
    for (int j = 0; j < t.ny; ++j)
      for (int i = 0; i < t.nx; ++i) f << t.noeud(i, j, k) << ',' << PAS * i << ',' << PAS * j << ',' << PAS * k << '\n';
}

// The supports, the node checked and the static step of ccx's deck, with
// the lines of its load.
void ecrire_etape_ccx(std::ofstream& f, const Treillis& t, const std::string& charge) {
  f << "*NSET,NSET=NAPPUIS\n";
  for (int j = 0; j < t.ny; ++j)
    for (int i = 0; i < t.nx; ++i) f << t.noeud(i, j, 0) << '\n';
  f << "*NSET,NSET=NCONTROLE\n" << t.dernier() << '\n';
  f << "*BOUNDARY\nNAPPUIS,1,3\n*STEP\n*STATIC\n" << charge;
  f << "*NODE FILE\nU,RF\n*NODE PRINT,NSET=NCONTROLE\nU\n*END STEP\n";
}

// ccx's deck of the lattice in its own beams: B31, a 0.4 m square section
// (A 0.16, I 2.13E-3, the torsion constant 3.6E-3), its self weight.
void ecrire_ccx_b31(const fs::path& chemin, const Treillis& t) {
  std::ofstream f(chemin);
  ecrire_noeuds_ccx(f, t);
  std::ostringstream horizontales, verticales;
  int b = 0;  // the bars numbered as the program's data file numbers them
  for (int k = 0; k < t.nz; ++k)
    for (int j = 0; j < t.ny; ++j)
      for (int i = 0; i < t.nx; ++i) {
        const int o = t.noeud(i, j, k);
        if (i + 1 < t.nx) horizontales << ++b << ',' << o << ',' << t.noeud(i + 1, j, k) << '\n';
        if (j + 1 < t.ny) horizontales << ++b << ',' << o << ',' << t.noeud(i, j + 1, k) << '\n';
        if (k + 1 < t.nz) verticales << ++b << ',' << o << ',' << t.noeud(i, j, k + 1) << '\n';
      }
  f << "*ELEMENT,TYPE=B31,ELSET=EHORIZ\n" << horizontales.str();
  f << "*ELEMENT,TYPE=B31,ELSET=EVERT\n" << verticales.str();
  f << "*ELSET,ELSET=EALL\nEHORIZ,EVERT\n";
  // The unit weight 25 kN/m3: 2.5 t/m3 under 10 m/s2.
  f << "*MATERIAL,NAME=BETON\n*ELASTIC\n" << YOUNG << ',' << POISSON << "\n*DENSITY\n2.5\n";
  f << "*BEAM SECTION,ELSET=EHORIZ,MATERIAL=BETON,SECTION=RECT\n0.4,0.4\n0.,0.,1.\n";
  f << "*BEAM SECTION,ELSET=EVERT,MATERIAL=BETON,SECTION=RECT\n0.4,0.4\n1.,0.,0.\n";
  ecrire_etape_ccx(f, t, "*DLOAD\nEALL,GRAV,10.,0.,0.,-1.\n");
}

// ccx's deck of the same lattice in the same beams (see the header).
void ecrire_ccx(const fs::path& chemin, const Treillis& t) {
  if (t.b31) return ecrire_ccx_b31(chemin, t);
  std::ofstream f(chemin);
  ecrire_noeuds_ccx(f, t);
  // Loads of the nodes: FZ, MX, MY (the consistent loads of the self weight).
  const int nn = t.dernier();
  std::vector<std::array<double, 3>> charges(std::size_t(nn) + 1, {0.0, 0.0, 0.0});
  const double w = AIRE * POIDS_VOLUMIQUE, bout = w * PAS / 2.0, m = w * PAS * PAS / 12.0;
  // Each bar, two beams of half its area: one bending across each of its
  // two local axes (see the header); the elements b and b + bars of bar b.
  const int barres = (t.nx - 1) * t.ny * t.nz + t.nx * (t.ny - 1) * t.nz + t.nx * t.ny * (t.nz - 1);
  std::ostringstream axe_z, axe_y, axe_x;  // the beams whose local 1 axis is z, y, x
  int b = 0;  // the bars numbered as the program's data file numbers them
  for (int k = 0; k < t.nz; ++k)
    for (int j = 0; j < t.ny; ++j)
      for (int i = 0; i < t.nx; ++i) {
        const int o = t.noeud(i, j, k);
        auto barre = [&](std::ostringstream& s1, std::ostringstream& s2, int e) {
          ++b;
          s1 << b << ',' << o << ',' << e << '\n';
          s2 << b + barres << ',' << o << ',' << e << '\n';
          charges[std::size_t(o)][0] -= bout;
          charges[std::size_t(e)][0] -= bout;
        };
        if (i + 1 < t.nx) {  // along x: theta_y = -dw/dx, the moments +m at o, -m at e
          const int e = t.noeud(i + 1, j, k);
          barre(axe_z, axe_y, e);
          charges[std::size_t(o)][2] += m;
          charges[std::size_t(e)][2] -= m;
        }
        if (j + 1 < t.ny) {  // along y: theta_x = +dw/dy, the moments -m at o, +m at e
          const int e = t.noeud(i, j + 1, k);
          barre(axe_z, axe_x, e);
          charges[std::size_t(o)][1] -= m;
          charges[std::size_t(e)][1] += m;
        }
        if (k + 1 < t.nz) barre(axe_x, axe_y, t.noeud(i, j, k + 1));
      }
  f << "*USER ELEMENT,TYPE=U1,INTEGRATION POINTS=2,MAXDOF=6,NODES=2\n";
  f << "*ELEMENT,TYPE=U1,ELSET=EZ\n" << axe_z.str();
  f << "*ELEMENT,TYPE=U1,ELSET=EY\n" << axe_y.str();
  f << "*ELEMENT,TYPE=U1,ELSET=EX\n" << axe_x.str();
  f << "*MATERIAL,NAME=BETON\n*ELASTIC\n" << YOUNG << ',' << POISSON << '\n';
  // A, I11, I12, I22, shear factor, local 1 axis, offsets.
  const auto section = [&](const char* ensemble, const char* axe) {
    f << "*USER SECTION,ELSET=" << ensemble << ",MATERIAL=BETON,CONSTANTS=10\n";
    f << AIRE / 2.0 << ',' << INERTIE << ",0.,0.,1.E10," << axe << ",0.,0.\n";
  };
  section("EZ", "0.,0.,1.");
  section("EY", "0.,1.,0.");
  section("EX", "1.,0.,0.");
  std::ostringstream charge;
  charge.precision(17);
  charge << "*CLOAD\n";
  for (int n = 1; n <= nn; ++n)
    for (int c = 0; c < 3; ++c)
      if (charges[std::size_t(n)][std::size_t(c)] != 0.0)
        charge << n << ',' << (c == 0 ? 3 : c + 3) << ',' << charges[std::size_t(n)][std::size_t(c)] << '\n';
  ecrire_etape_ccx(f, t, charge.str());
}

// The first displacement line of node `noeud` in ccx's .dat file.
std::array<double, 3> lire_controle_ccx(const fs::path& dat, int noeud) {
  std::array<double, 3> d{NAN, NAN, NAN};
  std::ifstream f(dat);
  std::string ligne;
  while (std::getline(f, ligne)) {
    std::istringstream l(ligne);
    int n = 0;
    if ((l >> n) && n == noeud && (l >> d[0] >> d[1] >> d[2])) break;
  }
  return d;
}

// The processors this process may use.
int processeurs() {
  cpu_set_t s;
  CPU_ZERO(&s);
  sched_getaffinity(0, sizeof s, &s);
  return CPU_COUNT(&s);
}

// ccx on `nom`.inp in its directory, `fils` threads; its wall time (NAN
// when it failed).
double executer_ccx(const fs::path& dossier, const std::string& nom, int fils) {
  const auto debut = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dossier.c_str()) != 0) _exit(127);
    const std::string n = std::to_string(fils);
    setenv("OMP_NUM_THREADS", n.c_str(), 1);
    setenv("CCX_NPROC_EQUATION_SOLVER", n.c_str(), 1);
    setenv("CCX_NPROC_STIFFNESS", n.c_str(), 1);
    setenv("CCX_NPROC_RESULTS", n.c_str(), 1);
    if (!freopen("/dev/null", "r", stdin) || !freopen("ccx.log", "w", stdout) || !freopen("/dev/null", "w", stderr))
      _exit(127);
    execlp("ccx", "ccx", "-i", nom.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0 ? s : NAN;
}

// Everything but `garder` removed from `dossier`.
void vider(const fs::path& dossier, const fs::path& garder) {
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path() != garder) fs::remove_all(e.path());
}

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_StatiqueContreCalculix(benchmark::State& state) {
  const Treillis t{int(state.range(0)), int(state.range(1)), int(state.range(2)), state.range(3) != 0};
  const int fils = processeurs();
  const fs::path dq = execution_qor::dossier_vide("qor_bench_calculix_qor");
  const fs::path dc = execution_qor::dossier_vide("qor_bench_calculix_ccx");
  struct Effacer {  // both directories removed however the benchmark ends
    fs::path a, b;
    ~Effacer() {
      std::error_code e;
      fs::remove_all(a, e);
      fs::remove_all(b, e);
    }
  } effacer{dq, dc};
  const fs::path donnees = dq / "structure.qor", inp = dc / "treillis.inp";
  ecrire_ccx(inp, t);

  // The check: one run of each on the same problem.
  ecrire_qor_controle(donnees, t);
  if (!execution_qor::executer(donnees).ok()) return state.SkipWithError("qor: the check run did not end");
  const std::array<double, 3> dq3 = lire_controle_qor(dq / "controle.lis");
  if (std::isnan(executer_ccx(dc, "treillis", fils))) return state.SkipWithError("ccx did not end (installed?)");
  const std::array<double, 3> dc3 = lire_controle_ccx(dc / "treillis.dat", t.dernier());
  double ecart = 0.0, norme = 0.0;
  for (std::size_t c = 0; c < 3; ++c) {
    ecart = std::max(ecart, std::abs(dq3[c] - dc3[c]));
    norme = std::max(norme, std::abs(dc3[c]));
  }
  const double relatif = ecart / norme;
  state.counters["dz_qor"] = dq3[2];
  state.counters["dz_calculix"] = dc3[2];
  state.counters["ecart_relatif"] = relatif;
  state.counters["accord"] = relatif <= 1e-6 ? 1.0 : 0.0;
  if (!t.b31 && !(relatif <= 1e-6))
    return state.SkipWithError("qor and ccx disagree on the top corner's displacements (1e-6)");

  // The timed runs: three of each in turn, the plain data file.
  ecrire_qor(donnees, t);
  std::vector<execution_qor::Execution> runs;
  std::vector<double> ccx;
  for (auto _ : state)
    for (int r = 0; r < 3; ++r) {
      vider(dq, donnees);
      runs.push_back(execution_qor::executer(donnees));
      if (!runs.back().ok()) return state.SkipWithError("qor: the run did not end");
      vider(dc, inp);
      ccx.push_back(executer_ccx(dc, "treillis", fils));
      if (std::isnan(ccx.back())) return state.SkipWithError("ccx did not end");
    }
  std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.mur_s < b.mur_s; });
  const execution_qor::Execution& run = runs[runs.size() / 2];
  execution_qor::compter_etapes(state, run);
  const double calculix_s = mediane(ccx);
  state.counters["qor_s"] = run.mur_s;
  state.counters["calculix_s"] = calculix_s;
  state.counters["fils"] = fils;
  state.counters["rapport_calculix"] = run.mur_s / calculix_s;
}

}  // namespace

// Nodes along x and y, levels (20,000 nodes; a small lattice for a quick look),
// ccx's beams the program's (0) or its own B31 (1).
BENCHMARK(BM_StatiqueContreCalculix)
    ->Args({20, 20, 50, 0})
    ->Args({10, 10, 20, 0})
    ->Args({20, 20, 50, 1})
    ->Args({10, 10, 20, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
