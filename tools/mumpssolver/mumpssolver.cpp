// mumpssolver MATRICE REPONSE [MATRICE REPONSE ...]: solves the sparse linear
// system of each matrix file and writes its answer file, for qor's sparse
// matrices; several pairs solve several systems in one start of the program.
//
// Matrix file (unformatted sequential records): key; N; NNZ; rows(NNZ);
// columns(NNZ); values(NNZ); right-hand side(N). The matrix is general, both
// triangles given, and its element at a position is the sum of the values
// stored there. Answer file: the key; the outcome (N when solved, -3 for a
// singular matrix, another negative code for any other failure); the solution
// (N reals) after a non-negative outcome only.
//
// Outcomes other than -3 (kept clear of -1, -2, -10 and -11, which qor would
// confuse with its own statuses): -4 inaccurate solution, -5 values that are
// not finite numbers, -6 a row or column outside 1..N, -7 a missing or short
// record, -100 + INFOG(1) a failure of MUMPS.
//
// The log (standard output, which qor sends to mumpssolver.log) gets MUMPS's
// messages and a summary. Exit code: 0 every system solved, 1 every answer
// written, one at least with a failure outcome, 2 an answer not written
// (arguments, unreadable key, answer not written); the pairs after such a
// failure are still solved.
// The answer is written to a temporary file and renamed, so a reader never
// sees half of it.
#include <dmumps_c.h>
#include <mpi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "Noyau_double/MAT_SPARSE_COO.hpp"

namespace {

using MAT_SPARSE_COO::MAT_SPARSE_ECRIRE_ENREG;
using MAT_SPARSE_COO::MAT_SPARSE_LIRE_ENREG;

constexpr std::int32_t ISSUE_SINGULIERE = -3;
constexpr std::int32_t ISSUE_INEXACTE = -4;
constexpr std::int32_t ISSUE_VALEURS = -5;
constexpr std::int32_t ISSUE_INDICES = -6;
constexpr std::int32_t ISSUE_ENREGISTREMENT = -7;
constexpr std::int32_t ISSUE_MUMPS = -100;

// Largest componentwise backward error accepted (Oettli-Prager).
constexpr double ERREUR_INVERSE_MAX = 1e-8;

struct Systeme {
  std::int32_t n = 0;
  std::vector<std::int32_t> i, j;
  std::vector<double> a, b;
};

template <class T>
bool lire_tableau(std::istream& f, std::int64_t nb, std::vector<T>& t) {
  std::vector<char> enr;
  if (!MAT_SPARSE_LIRE_ENREG(f, enr) || std::int64_t(enr.size()) < nb * std::int64_t(sizeof(T)))
    return false;
  t.resize(std::size_t(nb));
  if (nb > 0) std::memcpy(t.data(), enr.data(), std::size_t(nb) * sizeof(T));
  return true;
}

// Reads records 2 to 7 and checks them; returns 0 or a failure outcome.
std::int32_t lire_systeme(std::istream& f, Systeme& s) {
  std::vector<std::int32_t> entete;
  if (!lire_tableau(f, 1, entete) || entete[0] < 0) return ISSUE_ENREGISTREMENT;
  s.n = entete[0];
  if (!lire_tableau(f, 1, entete) || entete[0] < 0) return ISSUE_ENREGISTREMENT;
  const std::int64_t nnz = entete[0];
  if (!lire_tableau(f, nnz, s.i) || !lire_tableau(f, nnz, s.j) || !lire_tableau(f, nnz, s.a) ||
      !lire_tableau(f, s.n, s.b))
    return ISSUE_ENREGISTREMENT;
  for (std::int64_t k = 0; k < nnz; ++k)
    if (s.i[k] < 1 || s.i[k] > s.n || s.j[k] < 1 || s.j[k] > s.n) return ISSUE_INDICES;
  auto fini = [](double v) { return std::isfinite(v); };
  if (!std::all_of(s.a.begin(), s.a.end(), fini) || !std::all_of(s.b.begin(), s.b.end(), fini))
    return ISSUE_VALEURS;
  return 0;
}

// Sums the values stored at one position, so that the solution never depends
// on how the library treats repeated entries.
void fusionner(Systeme& s) {
  std::vector<std::size_t> ordre(s.i.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
    return s.i[x] != s.i[y] ? s.i[x] < s.i[y] : s.j[x] < s.j[y];
  });
  std::vector<std::int32_t> i, j;
  std::vector<double> a;
  for (std::size_t k : ordre) {
    if (!i.empty() && i.back() == s.i[k] && j.back() == s.j[k]) {
      a.back() += s.a[k];
    } else {
      i.push_back(s.i[k]);
      j.push_back(s.j[k]);
      a.push_back(s.a[k]);
    }
  }
  s.i.swap(i);
  s.j.swap(j);
  s.a.swap(a);
}

// Componentwise backward error of x: max over i of |b - A x|_i / (|A| |x| + |b|)_i.
double erreur_inverse(const Systeme& s, const std::vector<double>& x) {
  std::vector<double> r(s.b), poids(s.n, 0.0);
  for (std::size_t k = 0; k < s.a.size(); ++k) {
    r[s.i[k] - 1] -= s.a[k] * x[s.j[k] - 1];
    poids[s.i[k] - 1] += std::fabs(s.a[k] * x[s.j[k] - 1]);
  }
  double w = 0.0;
  for (std::int32_t k = 0; k < s.n; ++k) {
    const double den = poids[k] + std::fabs(s.b[k]);
    if (r[k] != 0.0) w = std::max(w, den > 0.0 ? std::fabs(r[k]) / den : INFINITY);
  }
  return w;
}

// Solves with MUMPS (general matrix, analysis + factorisation + solve, null
// pivot detection). Returns N, or a failure outcome; x receives the solution.
std::int32_t resoudre(Systeme& s, std::vector<double>& x) {
  if (s.n == 0) return 0;
  if (s.a.empty()) return ISSUE_SINGULIERE;
  DMUMPS_STRUC_C id{};
  id.comm_fortran = -987654;  // MPI_COMM_WORLD of the sequential library
  id.par = 1;
  id.sym = 0;
  id.job = -1;
  dmumps_c(&id);
  if (id.infog[0] < 0) return ISSUE_MUMPS + id.infog[0];
  id.icntl[0] = 6;   // errors to standard output
  id.icntl[1] = 0;   // no diagnostics
  id.icntl[2] = 6;   // global information to standard output
  id.icntl[3] = 2;   // errors, warnings and main statistics
  id.icntl[23] = 1;  // detect null pivots
  id.cntl[2] = 1e-12;  // a pivot row below 1e-12 times the matrix norm is null

  x = s.b;
  id.n = s.n;
  id.nnz = std::int64_t(s.a.size());
  id.irn = s.i.data();
  id.jcn = s.j.data();
  id.a = s.a.data();
  id.rhs = x.data();
  std::int32_t issue = s.n;
  for (int essai = 0;; ++essai) {
    id.job = 6;
    dmumps_c(&id);
    const int info = id.infog[0];
    if (info == -10) {
      issue = ISSUE_SINGULIERE;
    } else if ((info == -8 || info == -9) && essai < 4) {
      id.icntl[13] = std::max(id.icntl[13], 20) * 2;  // more workspace, try again
      x = s.b;
      continue;
    } else if (info < 0) {
      issue = ISSUE_MUMPS + info;
    } else if (id.infog[27] > 0) {
      issue = ISSUE_SINGULIERE;  // null pivots found
    }
    break;
  }
  id.job = -2;
  dmumps_c(&id);
  if (issue != s.n) return issue;
  if (!std::all_of(x.begin(), x.end(), [](double v) { return std::isfinite(v); })) return ISSUE_INEXACTE;
  const double w = erreur_inverse(s, x);
  std::printf("mumpssolver : erreur inverse %.3e\n", w);
  return w <= ERREUR_INVERSE_MAX ? s.n : ISSUE_INEXACTE;
}

bool ecrire_reponse(const std::string& nom, std::int32_t cle, std::int32_t issue,
                    const std::vector<double>& x) {
  const std::string provisoire = nom + ".tmp";
  {
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    bool ok = bool(f) && MAT_SPARSE_ECRIRE_ENREG(f, &cle, 4) && MAT_SPARSE_ECRIRE_ENREG(f, &issue, 4);
    if (ok && issue >= 0) ok = MAT_SPARSE_ECRIRE_ENREG(f, x.data(), 8 * std::int64_t(x.size()));
    f.close();
    if (!ok || !f) {
      std::remove(provisoire.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(provisoire, nom, ec);
  return !ec;
}

// Solves the system of one pair of files; returns the pair's exit code.
int resoudre_paire(const char* matrice, const char* reponse) {
  std::ifstream f(matrice, std::ios::binary);
  std::vector<std::int32_t> cle;
  if (!f || !lire_tableau(f, 1, cle)) {
    std::printf("mumpssolver : %s illisible\n", matrice);
    return 2;
  }
  Systeme s;
  std::int32_t issue = lire_systeme(f, s);
  f.close();
  std::vector<double> x;
  if (issue == 0) {
    const std::size_t nnz = s.a.size();
    fusionner(s);
    std::printf("mumpssolver : ordre %d, %zu termes, %zu positions\n", s.n, nnz, s.a.size());
    std::fflush(stdout);
    issue = resoudre(s, x);
    std::fflush(stdout);
  }
  std::printf("mumpssolver : issue %d\n", issue);
  if (!ecrire_reponse(reponse, cle[0], issue, x)) {
    std::printf("mumpssolver : %s ne peut pas \xc3\xaatre \xc3\xa9" "crit\n", reponse);
    return 2;
  }
  return issue >= 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::printf("usage : mumpssolver MATRICE REPONSE [MATRICE REPONSE ...]\n");
    return 2;
  }
  int argc_mpi = 0;
  MPI_Init(&argc_mpi, nullptr);
  int code = 0;
  for (int k = 1; k + 1 < argc; k += 2) code = std::max(code, resoudre_paire(argv[k], argv[k + 1]));
  MPI_Finalize();
  return code;
}
