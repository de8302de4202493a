// MAT_SPARSE_COO: coordinate sparse matrices, their outside solve and the
// Lanczos iteration (see the header).
//
// The arrays I, J, A of a matrix always have one common length, its capacity;
// every change of capacity builds three new arrays and swaps them in, so a
// failed allocation leaves the matrix as it was. Messages are Windows-1252.
#include "Noyau_double/MAT_SPARSE_COO.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <numeric>
#include <random>

#include "Base/TEXTE_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"

namespace MAT_SPARSE_COO {

static_assert(std::endian::native == std::endian::little,
              "the exchange files are written in the machine's byte order");

namespace {

// Pseudo-random numbers: the solve keys and the Lanczos start vectors.
// One generator a thread: solves may run at once on several threads.
std::mt19937& MAT_SPARSE_ALEA() {
  thread_local std::mt19937 gen{std::random_device{}()};
  return gen;
}

double MAT_SPARSE_UNIFORME() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(MAT_SPARSE_ALEA());
}

void MAT_SPARSE_ECHEC(int code, const std::string& texte, int& ier, std::string& msg) {
  ier = code;
  msg = texte;
}

void MAT_SPARSE_ECHEC_ALLOCATION(int& ier, std::string& msg) {
  MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_ALLOCATION, "allocation m\xe9moire impossible", ier, msg);
}

// Gives the matrix the capacity `cap`, keeping its first min(old, cap)
// entries. False (status and message set, matrix unchanged) on failure.
bool MAT_SPARSE_REDIMENSIONNER(MAT_SPARSE_TYPE& m, std::int64_t cap, int& ier, std::string& msg) {
  if (cap > std::numeric_limits<std::int32_t>::max()) {
    MAT_SPARSE_ECHEC_ALLOCATION(ier, msg);
    return false;
  }
  try {
    std::vector<std::int32_t> i(std::size_t(cap), 0), j(std::size_t(cap), 0);
    std::vector<double> a(std::size_t(cap), 0.0);
    const std::size_t garde = std::size_t(std::min(cap, m.capacite()));
    std::copy_n(m.I.begin(), garde, i.begin());
    std::copy_n(m.J.begin(), garde, j.begin());
    std::copy_n(m.A.begin(), garde, a.begin());
    m.I.swap(i);
    m.J.swap(j);
    m.A.swap(a);
  } catch (const std::bad_alloc&) {
    MAT_SPARSE_ECHEC_ALLOCATION(ier, msg);
    return false;
  }
  return true;
}

bool MAT_SPARSE_EXISTE(const MAT_SPARSE_HANDLE& m, int& ier, std::string& msg) {
  if (m) return true;
  MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_PAS_DE_MATRICE, "MAT_SPARSE : la matrice n'existe pas.", ier, msg);
  return false;
}

// The two vectors of an operation must have N elements: status 1 for the
// first, 2 for the second, with the operation's message.
bool MAT_SPARSE_VERIFIER_TAILLES(const MAT_SPARSE_TYPE& m, const char* operation, const char* nom1,
                                 std::size_t n1, const char* nom2, std::size_t n2, int& ier,
                                 std::string& msg) {
  const char* nom = nullptr;
  if (std::int64_t(n1) != m.N) {
    ier = MAT_SPARSE_ERR_TAILLE_1;
    nom = nom1;
  } else if (std::int64_t(n2) != m.N) {
    ier = MAT_SPARSE_ERR_TAILLE_2;
    nom = nom2;
  } else {
    return true;
  }
  msg = std::string(" MAT_SPARSE_") + operation + " : la taille du vecteur " + nom +
        " n'est pas coh\xe9rente avec la matrice";
  return false;
}

// Appends (i, j, v), growing to max(C + 1, 2 C) when full.
bool MAT_SPARSE_AJOUTER_ENTREE(MAT_SPARSE_TYPE& m, std::int32_t i, std::int32_t j, double v,
                               int& ier, std::string& msg) {
  if (m.NNZ >= m.capacite()) {
    const std::int64_t c = m.capacite();
    if (!MAT_SPARSE_REDIMENSIONNER(m, std::max(c + 1, 2 * c), ier, msg)) return false;
  }
  m.I[m.NNZ] = i;
  m.J[m.NNZ] = j;
  m.A[m.NNZ] = v;
  ++m.NNZ;
  return true;
}

}  // namespace

// ---- create / release ------------------------------------------------------

void MAT_SPARSE(MAT_SPARSE_HANDLE& m, std::int32_t n, int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  MAT_SPARSE_DELETE(m);
  try {
    auto nouvelle = std::make_unique<MAT_SPARSE_TYPE>();
    nouvelle->N = n;
    if (!MAT_SPARSE_REDIMENSIONNER(*nouvelle, std::max<std::int32_t>(n, 0), ier, msg)) return;
    m = std::move(nouvelle);
  } catch (const std::bad_alloc&) {
    MAT_SPARSE_ECHEC_ALLOCATION(ier, msg);
  }
}

void MAT_SPARSE_DELETE(MAT_SPARSE_HANDLE& m) { m.reset(); }

void MAT_SPARSE_PREALLOCATE(MAT_SPARSE_HANDLE& m, std::int32_t c, int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(m, ier, msg)) return;
  const std::int64_t cap = m->capacite();
  if (cap >= c) return;
  MAT_SPARSE_REDIMENSIONNER(*m, std::max<std::int64_t>(2 * cap, c), ier, msg);
}

// ---- define ------------------------------------------------------------------

void MAT_SPARSE_SETVALUE(MAT_SPARSE_HANDLE& m, std::int32_t i, std::int32_t j, double v, int mode,
                         int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(m, ier, msg)) return;
  if (i < 1 || i > m->N || j < 1 || j > m->N) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_INDICE,
                     "MAT_SPARSE_SetValue : indice hors des bornes de la matrice.", ier, msg);
    return;
  }
  if (mode == 1) {
    bool trouve = false;
    for (std::int32_t k = 0; k < m->NNZ; ++k) {
      if (m->I[k] == i && m->J[k] == j) {
        m->A[k] = trouve ? 0.0 : v;
        trouve = true;
      }
    }
    if (trouve) return;
  }
  MAT_SPARSE_AJOUTER_ENTREE(*m, i, j, v, ier, msg);
}

void MAT_SPARSE_ADDITIONNER(const MAT_SPARSE_HANDLE& p, const MAT_SPARSE_HANDLE& q,
                            MAT_SPARSE_HANDLE& t, int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(p, ier, msg) || !MAT_SPARSE_EXISTE(q, ier, msg) ||
      !MAT_SPARSE_EXISTE(t, ier, msg))
    return;
  if (p->N != q->N) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_TAILLE_1,
                     " MAT_SPARSE_Additionner : les matrices d'entr\xe9" "e ne sont pas de la m\xeame taille",
                     ier, msg);
    return;
  }
  const std::int64_t s = std::int64_t(p->NNZ) + q->NNZ;
  if (t->capacite() < s &&
      !MAT_SPARSE_REDIMENSIONNER(*t, std::max<std::int64_t>(2 * t->capacite(), s), ier, msg))
    return;
  t->N = p->N;
  t->NNZ = std::int32_t(s);
  std::copy_n(p->I.begin(), p->NNZ, t->I.begin());
  std::copy_n(p->J.begin(), p->NNZ, t->J.begin());
  std::copy_n(p->A.begin(), p->NNZ, t->A.begin());
  std::copy_n(q->I.begin(), q->NNZ, t->I.begin() + p->NNZ);
  std::copy_n(q->J.begin(), q->NNZ, t->J.begin() + p->NNZ);
  std::copy_n(q->A.begin(), q->NNZ, t->A.begin() + p->NNZ);
  if (std::int64_t(t->NNZ) > 15 * std::int64_t(t->N)) MAT_SPARSE_COMPACTE(t, ier, msg);
}

// A stable sort of the positions (O(NNZ log NNZ)), then one merging pass that
// sums the values of a position in their stored order.
void MAT_SPARSE_COMPACTE(MAT_SPARSE_HANDLE& m, int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(m, ier, msg)) return;
  MAT_SPARSE_TYPE& s = *m;
  if (s.NNZ >= 2) {
    try {
      std::vector<std::int32_t> ordre(std::size_t(s.NNZ));
      std::iota(ordre.begin(), ordre.end(), 0);
      std::stable_sort(ordre.begin(), ordre.end(), [&](std::int32_t a, std::int32_t b) {
        return s.I[a] != s.I[b] ? s.I[a] < s.I[b] : s.J[a] < s.J[b];
      });
      std::vector<std::int32_t> i(ordre.size()), j(ordre.size());
      std::vector<double> a(ordre.size());
      for (std::size_t k = 0; k < ordre.size(); ++k) {
        i[k] = s.I[ordre[k]];
        j[k] = s.J[ordre[k]];
        a[k] = s.A[ordre[k]];
      }
      std::size_t w = 0;
      for (std::size_t r = 1; r < ordre.size(); ++r) {
        if (i[r] == i[w] && j[r] == j[w]) {
          a[w] += a[r];
        } else {
          ++w;
          i[w] = i[r], j[w] = j[r], a[w] = a[r];
        }
      }
      s.NNZ = std::int32_t(w + 1);
      std::copy_n(i.begin(), s.NNZ, s.I.begin());
      std::copy_n(j.begin(), s.NNZ, s.J.begin());
      std::copy_n(a.begin(), s.NNZ, s.A.begin());
    } catch (const std::bad_alloc&) {
      MAT_SPARSE_ECHEC_ALLOCATION(ier, msg);
      return;
    }
  }
  if (7 * std::int64_t(s.NNZ) > 5 * s.capacite()) MAT_SPARSE_REDIMENSIONNER(s, s.NNZ, ier, msg);
}

void MAT_SPARSE_MULTIPLIER_SCAL(MAT_SPARSE_HANDLE& m, double x) {
  if (!m) return;
  for (std::int32_t k = 0; k < m->NNZ; ++k) m->A[k] *= x;
}

// ---- query -------------------------------------------------------------------

void MAT_SPARSE_ISSYMETRIC(const MAT_SPARSE_HANDLE& m, bool& symetrique, int& ier,
                           std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(m, ier, msg)) return;
  if (m->NNZ == 0) {
    symetrique = true;
    return;
  }
  // D = M + T with T the negated transpose, compacted: its values are the
  // elements of M - M'.
  MAT_SPARSE_HANDLE t, d;
  MAT_SPARSE(t, m->N, ier, msg);
  if (ier == 0) MAT_SPARSE(d, m->N, ier, msg);
  if (ier == 0) MAT_SPARSE_PREALLOCATE(t, m->NNZ, ier, msg);
  for (std::int32_t k = 0; k < m->NNZ && ier == 0; ++k)
    MAT_SPARSE_AJOUTER_ENTREE(*t, m->J[k], m->I[k], -m->A[k], ier, msg);
  if (ier == 0) MAT_SPARSE_ADDITIONNER(m, t, d, ier, msg);
  if (ier == 0) MAT_SPARSE_COMPACTE(d, ier, msg);
  if (ier != 0) return;
  double p = 0.0, q = 0.0;
  for (std::int32_t k = 0; k < m->NNZ; ++k) p += m->A[k] * m->A[k];
  for (std::int32_t k = 0; k < d->NNZ; ++k) q += d->A[k] * d->A[k];
  symetrique = std::sqrt(p) * 1e-9 > std::sqrt(q);
}

void MAT_SPARSE_MULTIPLIER(const MAT_SPARSE_HANDLE& m, std::span<const double> u,
                           std::span<double> v, int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(m, ier, msg)) return;
  if (!MAT_SPARSE_VERIFIER_TAILLES(*m, "Multiplier", "u", u.size(), "v", v.size(), ier, msg)) return;
  std::fill(v.begin(), v.end(), 0.0);
  for (std::int32_t k = 0; k < m->NNZ; ++k) v[m->I[k] - 1] += m->A[k] * u[m->J[k] - 1];
}

// ---- exchange-file records ---------------------------------------------------------

bool MAT_SPARSE_ECRIRE_ENREG(std::ostream& f, const void* donnees, std::int64_t n) {
  if (n < 0 || n > std::numeric_limits<std::int32_t>::max()) return false;
  const std::int32_t compte = std::int32_t(n);
  f.write(reinterpret_cast<const char*>(&compte), 4);
  if (n > 0) f.write(static_cast<const char*>(donnees), std::streamsize(n));
  f.write(reinterpret_cast<const char*>(&compte), 4);
  return bool(f);
}

bool MAT_SPARSE_LIRE_ENREG(std::istream& f, std::vector<char>& donnees) {
  std::int32_t debut = 0, fin = 0;
  if (!f.read(reinterpret_cast<char*>(&debut), 4) || debut < 0) return false;
  try {
    donnees.resize(std::size_t(debut));
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (debut > 0 && !f.read(donnees.data(), debut)) return false;
  if (!f.read(reinterpret_cast<char*>(&fin), 4)) return false;
  return fin == debut;
}

// ---- solve by the outside program ------------------------------------------------

namespace {

std::string MAT_SPARSE_TEXTE_SYSTEME(int code) {
  return TEXTE_MOD::UTF8_VERS_CP1252(std::strerror(code));
}

// Writes the seven records of the matrix file `nom`.
void MAT_SPARSE_ECRIRE_MATRICE(const std::string& nom, const MAT_SPARSE_TYPE& m, std::int32_t cle,
                               std::span<const double> b, int& ier, std::string& msg) {
  const std::int64_t nnz = m.NNZ;
  if (8 * nnz > std::numeric_limits<std::int32_t>::max() ||
      8 * std::int64_t(b.size()) > std::numeric_limits<std::int32_t>::max()) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_ENREG, "matrice trop grande pour le fichier d'\xe9" "change.", ier, msg);
    return;
  }
  errno = 0;
  std::ofstream f(nom, std::ios::binary | std::ios::trunc);
  if (!f) {
    const int e = errno ? errno : EIO;
    MAT_SPARSE_ECHEC(e, nom + " : " + MAT_SPARSE_TEXTE_SYSTEME(e), ier, msg);
    return;
  }
  const bool ok = MAT_SPARSE_ECRIRE_ENREG(f, &cle, 4) && MAT_SPARSE_ECRIRE_ENREG(f, &m.N, 4) &&
       MAT_SPARSE_ECRIRE_ENREG(f, &m.NNZ, 4) && MAT_SPARSE_ECRIRE_ENREG(f, m.I.data(), 4 * nnz) &&
       MAT_SPARSE_ECRIRE_ENREG(f, m.J.data(), 4 * nnz) &&
       MAT_SPARSE_ECRIRE_ENREG(f, m.A.data(), 8 * nnz) &&
       MAT_SPARSE_ECRIRE_ENREG(f, b.data(), 8 * std::int64_t(b.size()));
  f.close();
  if (!ok || !f) {
    const int e = errno ? errno : EIO;
    MAT_SPARSE_ECHEC(e, nom + " : " + MAT_SPARSE_TEXTE_SYSTEME(e), ier, msg);
  }
}

// The last line of the solver program's own summary in its log ("" when
// none), to say in a failure's message what the program said before its
// folder goes.
std::string MAT_SPARSE_FIN_JOURNAL(const std::string& journal) {
  std::ifstream f(journal);
  std::string ligne, derniere;
  while (std::getline(f, ligne))
    if (ligne.rfind("mumpssolver", 0) == 0) derniere = ligne;
  if (derniere.size() > 200) derniere.resize(200);
  return TEXTE_MOD::UTF8_VERS_CP1252(derniere);
}

// A failure of the program, with what its log says last.
std::string MAT_SPARSE_AVEC_JOURNAL(std::string texte, const std::string& fin_journal) {
  if (!fin_journal.empty()) texte += " (" + fin_journal + ")";
  return texte;
}

// Reads the answer file `nom` of the solve whose key is `cle`; x changes only
// on success. code_sortie is the solver program's exit code (a missing answer
// of a program that failed is the program's failure).
void MAT_SPARSE_LIRE_REPONSE(const std::string& nom, std::int32_t cle, std::int32_t n, int code_sortie,
                             const std::string& fin_journal, std::span<double> x, int& ier, std::string& msg) {
  errno = 0;
  std::ifstream f(nom, std::ios::binary);
  if (!f) {
    const int e = errno ? errno : ENOENT;
    if (code_sortie != 0)
      MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_PROGRAMME,
                       MAT_SPARSE_AVEC_JOURNAL("mumpssolver a \xe9" "chou\xe9 (code de sortie " +
                                                   std::to_string(code_sortie) + ")",
                                               fin_journal) + ".",
                       ier, msg);
    else
      MAT_SPARSE_ECHEC(e, std::string(MAT_SPARSE_FICHIER_REPONSE) + " : " + MAT_SPARSE_TEXTE_SYSTEME(e), ier, msg);
    return;
  }
  const std::string illisible = "le fichier sortie de mumpssolver est incomplet.";
  std::vector<char> enr;
  std::int32_t cle_lue = 0, issue = 0;
  if (!MAT_SPARSE_LIRE_ENREG(f, enr) || enr.size() < 4) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_REPONSE, illisible, ier, msg);
    return;
  }
  std::memcpy(&cle_lue, enr.data(), 4);
  if (cle_lue != cle) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_CLE, "le fichier sortie de mumpssolver n'est pas le bon.", ier, msg);
    return;
  }
  if (!MAT_SPARSE_LIRE_ENREG(f, enr) || enr.size() < 4) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_REPONSE, illisible, ier, msg);
    return;
  }
  std::memcpy(&issue, enr.data(), 4);
  if (issue == MAT_SPARSE_ISSUE_SINGULIERE) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_SINGULIERE, "erreur dans la r\xe9solution : matrice singuli\xe8re.", ier, msg);
    return;
  }
  if (issue < 0) {
    MAT_SPARSE_ECHEC(-issue, "erreur dans la r\xe9solution : echec MUMPS ou fichier.", ier, msg);
    return;
  }
  if (issue != n) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_TAILLE_SOLUTION,
                     "la taille de la solution trouv\xe9" "e ne correspond pas \xe0 la taille de la matrice.",
                     ier, msg);
    return;
  }
  if (!MAT_SPARSE_LIRE_ENREG(f, enr) || enr.size() < 8 * std::size_t(n)) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_REPONSE, illisible, ier, msg);
    return;
  }
  if (n > 0) std::memcpy(x.data(), enr.data(), 8 * std::size_t(n));
}

// The names of the exchange files of system k (from 1) of one call: the
// first keeps the plain names, the others take their number.
std::string MAT_SPARSE_NOM_ECHANGE(const char* nom, std::size_t k) {
  if (k == 1) return nom;
  const std::string n = nom;
  const auto point = n.rfind('.');
  return n.substr(0, point) + std::to_string(k) + n.substr(point);
}

}  // namespace

std::string MAT_SPARSE_PROGRAMME(const std::string& repertoire) {
  namespace fs = std::filesystem;
  return (fs::path(TEXTE_MOD::CP1252_VERS_UTF8(repertoire)) / "ressources" / "mumpssolver" / "bin" / "mumpssolver")
      .string();
}

void MAT_SPARSE_RESOUDRE_PLUSIEURS(std::span<const MAT_SPARSE_SYSTEME> systemes, const std::string& repertoire,
                                   int& ier, std::string& msg) {
  ier = MAT_SPARSE_OK;
  for (const MAT_SPARSE_SYSTEME& s : systemes) {
    if (s.m == nullptr) return MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_PAS_DE_MATRICE, "matrice absente.", ier, msg);
    if (!MAT_SPARSE_EXISTE(*s.m, ier, msg)) return;
    if (!MAT_SPARSE_VERIFIER_TAILLES(**s.m, "Resoudre", "rhs", s.b.size(), "x", s.x.size(), ier, msg)) return;
  }
  if (systemes.empty()) return;
  // Nothing is written before the program is known to be there.
  const std::string programme = MAT_SPARSE_PROGRAMME(repertoire);
  if (!QOR_PROGRAMME_EXECUTABLE(programme)) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_SANS_PROGRAMME, TEXTE_MOD::UTF8_VERS_CP1252(programme), ier, msg);
    return;
  }
  // The exchange files of this call only, in a folder of their own.
  const QOR_REPERTOIRE_ECHANGE dossier;
  if (dossier.erreur() != 0) {
    MAT_SPARSE_ECHEC(dossier.erreur(), "dossier d'\xe9" "change : " + MAT_SPARSE_TEXTE_SYSTEME(dossier.erreur()),
                     ier, msg);
    return;
  }
  std::vector<std::int32_t> cles;
  std::vector<std::string> arguments;
  for (std::size_t k = 1; k <= systemes.size(); ++k) {
    const MAT_SPARSE_SYSTEME& s = systemes[k - 1];
    cles.push_back(std::uniform_int_distribution<std::int32_t>(0, std::numeric_limits<std::int32_t>::max())(
        MAT_SPARSE_ALEA()));
    arguments.push_back(dossier.fichier(MAT_SPARSE_NOM_ECHANGE(MAT_SPARSE_FICHIER_MATRICE, k)));
    arguments.push_back(dossier.fichier(MAT_SPARSE_NOM_ECHANGE(MAT_SPARSE_FICHIER_REPONSE, k)));
    MAT_SPARSE_ECRIRE_MATRICE(arguments[arguments.size() - 2], **s.m, cles.back(), s.b, ier, msg);
    if (ier != 0) return;
  }
  const std::string journal = dossier.fichier(MAT_SPARSE_FICHIER_JOURNAL);
  int etat = 0;
  if (int e = QOR_LANCER_PROGRAMME(programme, arguments, journal, etat)) {
    MAT_SPARSE_ECHEC(e,
                     "impossible de lancer " + TEXTE_MOD::UTF8_VERS_CP1252(programme) + " : " +
                         MAT_SPARSE_TEXTE_SYSTEME(e),
                     ier, msg);
    return;
  }
  const std::string fin_journal = MAT_SPARSE_FIN_JOURNAL(journal);
  if (WIFSIGNALED(etat)) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_PROGRAMME,
                     "mumpssolver arr\xeat\xe9 par le signal " + std::to_string(WTERMSIG(etat)) + ".", ier, msg);
    return;
  }
  // Every answer is checked before any x is given, so that x changes only
  // when the whole call succeeded.
  std::vector<std::vector<double>> solutions(systemes.size());
  for (std::size_t k = 0; k < systemes.size(); ++k) {
    solutions[k].resize(systemes[k].x.size());
    MAT_SPARSE_LIRE_REPONSE(arguments[2 * k + 1], cles[k], (*systemes[k].m)->N,
                            WIFEXITED(etat) ? WEXITSTATUS(etat) : 0, fin_journal, solutions[k], ier, msg);
    if (ier != 0) return;
  }
  // Every answer sound and yet a failure's exit code: none is trusted.
  if (const int code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 0; code != 0) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_PROGRAMME,
                     MAT_SPARSE_AVEC_JOURNAL(
                         "mumpssolver a rendu une solution avec le code de sortie " + std::to_string(code),
                         fin_journal) + ".",
                     ier, msg);
    return;
  }
  for (std::size_t k = 0; k < systemes.size(); ++k)
    std::copy(solutions[k].begin(), solutions[k].end(), systemes[k].x.begin());
}

void MAT_SPARSE_RESOUDRE(const MAT_SPARSE_HANDLE& m, const std::string& repertoire,
                         std::span<const double> b, std::span<double> x, int& ier,
                         std::string& msg) {
  const MAT_SPARSE_SYSTEME s{&m, b, x};
  MAT_SPARSE_RESOUDRE_PLUSIEURS({&s, 1}, repertoire, ier, msg);
}

// ---- Lanczos ---------------------------------------------------------------------

namespace {

// Eigenvalues and eigenvectors of the symmetric tridiagonal matrix of order n
// with diagonal d and off-diagonal e (e[i] couples i and i+1), by the implicit
// QL method with Wilkinson shifts (Bowdler, Martin, Reinsch and Wilkinson,
// Numer. Math. 11 (1968), the EISPACK tql2 procedure). On return d holds the
// eigenvalues in increasing order and column k of z (z[i + k n]) the unit
// eigenvector of d[k]. False when an eigenvalue needs more than 60 sweeps.
bool MAT_SPARSE_TRIDIAG_VP(std::vector<double>& d, std::vector<double> e, std::vector<double>& z) {
  const int n = int(d.size());
  z.assign(std::size_t(n) * n, 0.0);
  for (int i = 0; i < n; ++i) z[std::size_t(i) * n + i] = 1.0;
  e.resize(std::size_t(n), 0.0);
  if (n > 0) e[n - 1] = 0.0;
  for (int l = 0; l < n; ++l) {
    int iter = 0, m;
    do {
      for (m = l; m < n - 1; ++m) {
        const double dd = std::fabs(d[m]) + std::fabs(d[m + 1]);
        if (std::fabs(e[m]) + dd == dd) break;
      }
      if (m == l) break;
      if (++iter > 60) return false;
      double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
      double r = std::hypot(g, 1.0);
      g = d[m] - d[l] + e[l] / (g + std::copysign(r, g));
      double s = 1.0, c = 1.0, p = 0.0;
      int i;
      for (i = m - 1; i >= l; --i) {
        double f = s * e[i];
        const double b = c * e[i];
        r = std::hypot(f, g);
        e[i + 1] = r;
        if (r == 0.0) {  // underflow: deflate and start again
          d[i + 1] -= p;
          e[m] = 0.0;
          break;
        }
        s = f / r;
        c = g / r;
        g = d[i + 1] - p;
        r = (d[i] - g) * s + 2.0 * c * b;
        p = s * r;
        d[i + 1] = g + p;
        g = c * r - b;
        double* zi = z.data() + std::size_t(i) * n;
        double* zi1 = zi + n;
        for (int k = 0; k < n; ++k) {
          f = zi1[k];
          zi1[k] = s * zi[k] + c * f;
          zi[k] = c * zi[k] - s * f;
        }
      }
      if (r == 0.0 && i >= l) continue;
      d[l] -= p;
      e[l] = g;
      e[m] = 0.0;
    } while (true);
  }
  // Increasing order, vectors with their values.
  std::vector<int> ordre(static_cast<std::size_t>(n));
  std::iota(ordre.begin(), ordre.end(), 0);
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) { return d[a] < d[b]; });
  std::vector<double> d2(d.size()), z2(z.size());
  for (int k = 0; k < n; ++k) {
    d2[k] = d[ordre[k]];
    std::copy_n(z.begin() + std::size_t(ordre[k]) * n, n, z2.begin() + std::size_t(k) * n);
  }
  d.swap(d2);
  z.swap(z2);
  return true;
}

double MAT_SPARSE_SCAL(const double* a, const double* b, std::int64_t n) {
  double s = 0.0;
  for (std::int64_t k = 0; k < n; ++k) s += a[k] * b[k];
  return s;
}

// Makes w orthogonal to the rows 0..k-1 of the basis (two Gram-Schmidt passes,
// which keep the basis orthogonal to rounding whatever the spectrum).
void MAT_SPARSE_REORTHOGONALISER(const std::vector<double>& base, std::int64_t n, int k, double* w) {
  for (int passe = 0; passe < 2; ++passe)
    for (int i = 0; i < k; ++i) {
      const double* vi = base.data() + std::size_t(i) * n;
      const double s = MAT_SPARSE_SCAL(vi, w, n);
      for (std::int64_t c = 0; c < n; ++c) w[c] -= s * vi[c];
    }
}

void MAT_SPARSE_NORMER(double* v, std::int64_t n) {
  const double norme = std::sqrt(MAT_SPARSE_SCAL(v, v, n));
  for (std::int64_t c = 0; c < n; ++c) v[c] /= norme;
}

}  // namespace

void MAT_SPARSE_LANCZOS(const MAT_SPARSE_HANDLE& m, bool direct, std::span<double> valeurs,
                        std::span<double> vecteurs, std::int32_t nb_lignes,
                        std::int32_t nb_colonnes, const std::string& repertoire, int& ier,
                        std::string& msg) {
  ier = MAT_SPARSE_OK;
  if (!MAT_SPARSE_EXISTE(m, ier, msg)) return;
  const std::int64_t n = m->N;
  const int nb = int(valeurs.size());
  if (nb_colonnes != n) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_TAILLE_1,
                     "la taille des vecteurs propres n'est pas coh\xe9rente avec celle de la matrice.",
                     ier, msg);
    return;
  }
  if (nb_lignes != nb || std::int64_t(vecteurs.size()) < std::int64_t(nb) * n) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_TAILLE_2,
                     "le nombre de valeurs propres n'est pas coh\xe9rent avec celui des vecteurs propres.",
                     ier, msg);
    return;
  }
  if (nb == 0) return;
  std::vector<double> v, alpha, beta, w;
  try {
    v.assign(std::size_t(nb) * n, 0.0);  // the basis, one row per vector
    alpha.assign(std::size_t(nb), 0.0);
    beta.assign(std::size_t(std::max(nb - 1, 0)), 0.0);
    w.assign(std::size_t(n), 0.0);
  } catch (const std::bad_alloc&) {
    MAT_SPARSE_ECHEC_ALLOCATION(ier, msg);
    return;
  }
  auto ligne = [&](int k) { return v.data() + std::size_t(k) * n; };
  auto appliquer = [&](int k) {
    std::span<const double> x(ligne(k), std::size_t(n));
    if (direct)
      MAT_SPARSE_MULTIPLIER(m, x, w, ier, msg);
    else
      MAT_SPARSE_RESOUDRE(m, repertoire, x, w, ier, msg);
    return ier == 0;
  };

  for (std::int64_t c = 0; c < n; ++c) ligne(0)[c] = MAT_SPARSE_UNIFORME();
  MAT_SPARSE_NORMER(ligne(0), n);
  if (!appliquer(0)) return;
  alpha[0] = MAT_SPARSE_SCAL(w.data(), ligne(0), n);
  for (std::int64_t c = 0; c < n; ++c) w[c] -= alpha[0] * ligne(0)[c];
  for (int k = 1; k < nb; ++k) {
    MAT_SPARSE_REORTHOGONALISER(v, n, k, w.data());
    beta[k - 1] = std::sqrt(MAT_SPARSE_SCAL(w.data(), w.data(), n));
    double* vk = ligne(k);
    if (beta[k - 1] > double(1e-9f)) {
      for (std::int64_t c = 0; c < n; ++c) vk[c] = w[c] / beta[k - 1];
    } else {
      // Breakdown: an invariant subspace was found; go on with a new random
      // vector orthogonal to the basis (beta keeps its small value).
      for (std::int64_t c = 0; c < n; ++c) vk[c] = MAT_SPARSE_UNIFORME();
      MAT_SPARSE_REORTHOGONALISER(v, n, k, vk);
      MAT_SPARSE_NORMER(vk, n);
    }
    if (!appliquer(k)) return;
    alpha[k] = MAT_SPARSE_SCAL(w.data(), vk, n);
    const double* vk1 = ligne(k - 1);
    for (std::int64_t c = 0; c < n; ++c) w[c] -= alpha[k] * vk[c] + beta[k - 1] * vk1[c];
  }

  // Ritz pairs: T s = theta s gives theta and the vector V' s, in increasing
  // order of theta, then reversed.
  std::vector<double> theta = alpha, z;
  if (!MAT_SPARSE_TRIDIAG_VP(theta, beta, z)) {
    MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_TRIDIAGONALE,
                     "Lanczos : la matrice tridiagonale ne converge pas.", ier, msg);
    return;
  }
  for (int k = 0; k < nb; ++k) {
    const int r = nb - 1 - k;  // reversed order
    valeurs[r] = theta[k];
    double* sortie = vecteurs.data() + std::size_t(r) * n;
    std::fill(sortie, sortie + n, 0.0);
    for (int i = 0; i < nb; ++i) {
      const double s = z[std::size_t(k) * nb + i];
      const double* vi = ligne(i);
      for (std::int64_t c = 0; c < n; ++c) sortie[c] += s * vi[c];
    }
  }
  if (!direct) {
    for (int k = 0; k < nb; ++k) {
      if (valeurs[k] == 0.0) {
        MAT_SPARSE_ECHEC(MAT_SPARSE_ERR_SINGULIERE, "Lanczos : la matrice A^-1 est singuli\xe8re.", ier, msg);
        return;
      }
      valeurs[k] = 1.0 / valeurs[k];
    }
  }
}

}  // namespace MAT_SPARSE_COO
