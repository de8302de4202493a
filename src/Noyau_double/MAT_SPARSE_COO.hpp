// MAT_SPARSE_COO: general real square sparse matrices in coordinate storage.
//
// A matrix of order N is a list of stored entries (row, column, value); the
// element a(i, j) is the sum of the values of every entry stored at (i, j), so
// repeated positions are allowed until the matrix is compacted. Both triangles
// are stored, nothing assumes symmetry. Rows and columns are 1-based.
//
// The module offers creation and destruction, reservation, setting or adding
// one entry, the sum of two matrices, compaction (sort by row then column,
// merge repeated positions), the symmetry test, products, the solve by the
// outside sparse solver program `mumpssolver` (exchange files matsolve.dat and
// matsolveres.dat in a private folder of the working directory, made for the
// call and removed after it) and a Lanczos iteration.
//
// Storage: a matrix owns its arrays outside the work block; the handle is empty
// when no matrix exists. Capacity (the common length of I, J, A) follows fixed
// rules: order n at creation; max(2C, c) on a reservation beyond C; max(C+1,
// 2C) when an added entry finds the arrays full; exactly NNZ after a compaction
// when 7 NNZ > 5 C. Only the compaction shrinks.
//
// Failures come back as a positive status and a message (Windows-1252 text);
// nothing is printed. Used by the section torsion computation of the fire
// analysis. Operations on distinct matrices may run at once on several
// threads; the solves of two threads or two runs in one working directory
// never share an exchange file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace MAT_SPARSE_COO {

struct MAT_SPARSE_TYPE {
  std::int32_t N = 0;    // order
  std::int32_t NNZ = 0;  // stored entries, 0 <= NNZ <= capacity
  std::vector<std::int32_t> I;  // row of each entry (capacity elements; 1..NNZ meaningful)
  std::vector<std::int32_t> J;  // column of each entry
  std::vector<double> A;        // value of each entry
  std::int64_t capacite() const { return std::int64_t(A.size()); }
};
using MAT_SPARSE_HANDLE = std::unique_ptr<MAT_SPARSE_TYPE>;

// Status values. Several causes share a value (callers only test > 0); the
// message tells them apart.
enum Statut : int {
  MAT_SPARSE_OK = 0,
  MAT_SPARSE_ERR_TAILLE_1 = 1,      // sum: orders differ; product: U; solve: rhs
  MAT_SPARSE_ERR_TAILLE_2 = 2,      // product: V; solve: x; Lanczos: rows of the vectors
  MAT_SPARSE_ERR_SINGULIERE = 3,    // solve: singular matrix; Lanczos: zero value to invert
  MAT_SPARSE_ERR_TRIDIAGONALE = 4,  // Lanczos: the tridiagonal eigen step did not converge
  MAT_SPARSE_ERR_CLE = 10,          // the answer file is not this solve's
  MAT_SPARSE_ERR_TAILLE_SOLUTION = 11,  // the answer's size is not N
  MAT_SPARSE_ERR_ALLOCATION = 12,   // storage could not be obtained
  MAT_SPARSE_ERR_PROGRAMME = 21,    // the solver program ended abnormally
  MAT_SPARSE_ERR_REPONSE = 22,      // the answer file is truncated or malformed
  MAT_SPARSE_ERR_ENREG = 23,        // a record too long for the exchange format
  MAT_SPARSE_ERR_SANS_PROGRAMME = 24,  // no solver program where it is looked for (the message: that path)
  MAT_SPARSE_ERR_PAS_DE_MATRICE = 30,  // the handle is empty
  MAT_SPARSE_ERR_INDICE = 31,       // row or column outside 1..N
};
// The solve also returns the positive system error code (errno) when a file
// cannot be created or opened, or the solver program cannot be started.

// Outcome codes of the answer file written by the solver program.
constexpr std::int32_t MAT_SPARSE_ISSUE_SINGULIERE = -3;

// ---- create / release ------------------------------------------------------
// Creates an empty matrix of order n (capacity max(n, 0)), destroying first
// any matrix that the handle holds.
void MAT_SPARSE(MAT_SPARSE_HANDLE& m, std::int32_t n, int& ier, std::string& msg);
// Destroys the matrix; the handle becomes empty. Nothing for an empty handle.
void MAT_SPARSE_DELETE(MAT_SPARSE_HANDLE& m);
// Makes the capacity at least c.
void MAT_SPARSE_PREALLOCATE(MAT_SPARSE_HANDLE& m, std::int32_t c, int& ier, std::string& msg);

// ---- define ------------------------------------------------------------------
// mode 1: a(i, j) := v (the first entry at (i, j) takes v, later ones 0, or a
// new entry when there is none); any other mode: appends (i, j, v), which adds
// v to a(i, j). i, j outside 1..N: MAT_SPARSE_ERR_INDICE, nothing stored.
void MAT_SPARSE_SETVALUE(MAT_SPARSE_HANDLE& m, std::int32_t i, std::int32_t j, double v, int mode,
                         int& ier, std::string& msg);
// t := p + q (p's entries then q's, in their order; compacted when more than
// 15 N entries). t is a created matrix distinct from p and q.
void MAT_SPARSE_ADDITIONNER(const MAT_SPARSE_HANDLE& p, const MAT_SPARSE_HANDLE& q,
                            MAT_SPARSE_HANDLE& t, int& ier, std::string& msg);
// Sorts the entries by row then column (stable) and merges each position into
// one entry, summing its values in stored order.
void MAT_SPARSE_COMPACTE(MAT_SPARSE_HANDLE& m, int& ier, std::string& msg);
// Every stored value times x.
void MAT_SPARSE_MULTIPLIER_SCAL(MAT_SPARSE_HANDLE& m, double x);

// ---- query -------------------------------------------------------------------
// True when the norm of the merged values of M - M' is below 1e-9 times the
// norm of M's stored values (true for a matrix without entries).
void MAT_SPARSE_ISSYMETRIC(const MAT_SPARSE_HANDLE& m, bool& symetrique, int& ier, std::string& msg);
// v := M u; u and v have N elements (status 1 for u, 2 for v).
void MAT_SPARSE_MULTIPLIER(const MAT_SPARSE_HANDLE& m, std::span<const double> u,
                           std::span<double> v, int& ier, std::string& msg);

// ---- solve by the outside program ------------------------------------------------
// The solver program of `repertoire` (the program's directory, Windows-1252,
// without a trailing separator): <repertoire>/ressources/mumpssolver/bin/
// mumpssolver, as a path of the file system.
std::string MAT_SPARSE_PROGRAMME(const std::string& repertoire);

// One system of a solve: M x = b, b and x of N elements.
struct MAT_SPARSE_SYSTEME {
  const MAT_SPARSE_HANDLE* m = nullptr;
  std::span<const double> b;
  std::span<double> x;
};

// Solves every system given with one start of the solver program: when the
// program is not there, MAT_SPARSE_ERR_SANS_PROGRAMME and the message is its
// path, nothing written. Otherwise a private folder is made in the working
// directory (qor_echange_XXXXXX), the matrix file of each system is written
// there (matsolve.dat, then matsolve2.dat, ...; each with its own key), the
// program is started directly (no shell) with the pairs of matrix and answer
// file names (matsolveres.dat, matsolveres2.dat, ...) and its output sent to
// mumpssolver.log of the folder, its end status is checked and every answer
// read, which must carry its system's key; the folder goes with everything in
// it. The xs change only when every system was solved. See Statut.
void MAT_SPARSE_RESOUDRE_PLUSIEURS(std::span<const MAT_SPARSE_SYSTEME> systemes, const std::string& repertoire,
                                   int& ier, std::string& msg);
// One system: M x = b.
void MAT_SPARSE_RESOUDRE(const MAT_SPARSE_HANDLE& m, const std::string& repertoire,
                         std::span<const double> b, std::span<double> x, int& ier,
                         std::string& msg);

// ---- Lanczos ---------------------------------------------------------------------
// nb = valeurs.size() steps of the Lanczos process on M (direct) or on M^-1
// (inverse: each step is a solve by the outside program), with full
// reorthogonalisation of the basis; the eigenpairs of the tridiagonal matrix
// (implicit QL) give the Ritz values and vectors. vecteurs holds nb_lignes
// rows of nb_colonnes values, row k (contiguous) the vector of valeurs(k).
// Order: direct, largest first; inverse, the values are those of M, smallest
// first. Status 1 when nb_colonnes differs from N, 2 when nb_lignes differs
// from nb, 3 for a zero value to invert, 4 when the tridiagonal eigen step does
// not converge, or the status of a failed product or solve.
void MAT_SPARSE_LANCZOS(const MAT_SPARSE_HANDLE& m, bool direct, std::span<double> valeurs,
                        std::span<double> vecteurs, std::int32_t nb_lignes,
                        std::int32_t nb_colonnes, const std::string& repertoire, int& ier,
                        std::string& msg);

// ---- exchange-file records ---------------------------------------------------------
// Unformatted sequential records: a 32-bit little-endian byte count, the data,
// the count again. Integers are 32-bit, reals 64-bit IEEE, little-endian.
// Shared with the solver program.
constexpr const char* MAT_SPARSE_FICHIER_MATRICE = "matsolve.dat";
constexpr const char* MAT_SPARSE_FICHIER_REPONSE = "matsolveres.dat";
constexpr const char* MAT_SPARSE_FICHIER_JOURNAL = "mumpssolver.log";

// Writes one record of n bytes; false when the stream fails or n does not fit
// a 32-bit count.
bool MAT_SPARSE_ECRIRE_ENREG(std::ostream& f, const void* donnees, std::int64_t n);
// Reads one record into donnees; false at the end of the stream, on a short
// record or when its two counts differ.
bool MAT_SPARSE_LIRE_ENREG(std::istream& f, std::vector<char>& donnees);

}  // namespace MAT_SPARSE_COO
