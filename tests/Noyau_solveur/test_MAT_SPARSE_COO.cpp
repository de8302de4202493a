// Coordinate sparse matrix: capacity rules, repeated entries, compaction,
// sums, symmetry, products; the solve through the mumpssolver program (and
// through stand-in programs that answer wrongly); the Lanczos iteration.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Noyau_double/MAT_SPARSE_COO.hpp"
#include "Noyau_double/MAT_SYM_CIEL.hpp"

using namespace MAT_SPARSE_COO;
namespace fs = std::filesystem;

extern char** environ;

namespace {

const std::string REPERTOIRE_PROGRAMME = QOR_RUNTIME_DIR;

MAT_SPARSE_HANDLE creer(std::int32_t n) {
  MAT_SPARSE_HANDLE m;
  int ier = -1;
  std::string msg;
  MAT_SPARSE(m, n, ier, msg);
  EXPECT_EQ(ier, 0) << msg;
  return m;
}

void ajouter(MAT_SPARSE_HANDLE& m, std::int32_t i, std::int32_t j, double v, int mode = 0) {
  int ier = -1;
  std::string msg;
  MAT_SPARSE_SETVALUE(m, i, j, v, mode, ier, msg);
  ASSERT_EQ(ier, 0) << msg;
}

// Element (i, j) as the matrix acts: the product by the unit vector e_j.
double element(const MAT_SPARSE_HANDLE& m, std::int32_t i, std::int32_t j) {
  std::vector<double> u(m->N, 0.0), v(m->N);
  u[j - 1] = 1.0;
  int ier;
  std::string msg;
  MAT_SPARSE_MULTIPLIER(m, u, v, ier, msg);
  return v[i - 1];
}

// A fresh working directory for each test that touches the exchange files.
class Echange : public testing::Test {
 protected:
  void SetUp() override {
    ancien_ = fs::current_path();
    dossier_ = ancien_ / ("echange_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    fs::current_path(dossier_);
  }
  void TearDown() override {
    fs::current_path(ancien_);
    fs::remove_all(dossier_);
  }
  // What the working directory holds (the names).
  std::vector<std::string> contenu() const {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier_)) noms.push_back(e.path().filename().string());
    return noms;
  }
  fs::path ancien_, dossier_;
};

// The 1-D Poisson matrix of order n (2 on the diagonal, -1 beside it), each
// off-diagonal coupling stored as two half entries, the diagonal as two ones.
MAT_SPARSE_HANDLE poisson(std::int32_t n) {
  auto m = creer(n);
  for (std::int32_t i = 1; i <= n; ++i) {
    ajouter(m, i, i, 1.0);
    ajouter(m, i, i, 1.0);
    if (i > 1) {
      ajouter(m, i, i - 1, -0.5);
      ajouter(m, i, i - 1, -0.5);
    }
    if (i < n) {
      ajouter(m, i, i + 1, -0.5);
      ajouter(m, i, i + 1, -0.5);
    }
  }
  return m;
}

}  // namespace

// ---- storage ---------------------------------------------------------------

TEST(MatSparse, CapaciteDoubleAChaqueCroissance) {
  for (std::int32_t n : {0, -3}) {
    auto m = creer(n);
    EXPECT_EQ(m->capacite(), 0);
    m->N = 1;  // entries at (1, 1) need order 1
    std::vector<std::int64_t> caps;
    for (int k = 0; k < 5; ++k) {
      ajouter(m, 1, 1, 1.0);
      caps.push_back(m->capacite());
    }
    EXPECT_EQ(caps, (std::vector<std::int64_t>{1, 2, 4, 4, 8}));
  }
  auto m = creer(10);
  int ier;
  std::string msg;
  MAT_SPARSE_PREALLOCATE(m, 7, ier, msg);
  EXPECT_EQ(m->capacite(), 10);
  MAT_SPARSE_PREALLOCATE(m, 11, ier, msg);
  EXPECT_EQ(m->capacite(), 20);
  MAT_SPARSE_PREALLOCATE(m, 50, ier, msg);
  EXPECT_EQ(m->capacite(), 50);
}

TEST(MatSparse, EntreesRepeteesSAdditionnentEtModeFixerRemplace) {
  auto m = creer(3);
  ajouter(m, 2, 3, 1.5);
  ajouter(m, 2, 3, 2.0);
  EXPECT_EQ(m->NNZ, 2);
  EXPECT_EQ(element(m, 2, 3), 3.5);
  ajouter(m, 2, 3, 4.0);
  ajouter(m, 2, 3, 7.0, 1);  // set: v, 0, 0 in stored order
  EXPECT_EQ(m->NNZ, 3);
  EXPECT_EQ((std::vector<double>(m->A.begin(), m->A.begin() + 3)), (std::vector<double>{7, 0, 0}));
  ajouter(m, 1, 1, 5.0, 1);  // set where nothing is stored: appended
  EXPECT_EQ(m->NNZ, 4);
  EXPECT_EQ(element(m, 1, 1), 5.0);
}

TEST(MatSparse, IndiceHorsMatriceRefuse) {
  auto m = creer(3);
  for (auto [i, j] : {std::pair{0, 1}, std::pair{1, 4}, std::pair{-1, 2}}) {
    int ier;
    std::string msg;
    MAT_SPARSE_SETVALUE(m, i, j, 1.0, 0, ier, msg);
    EXPECT_EQ(ier, MAT_SPARSE_ERR_INDICE);
  }
  EXPECT_EQ(m->NNZ, 0);
  MAT_SPARSE_HANDLE vide;
  int ier;
  std::string msg;
  MAT_SPARSE_SETVALUE(vide, 1, 1, 1.0, 0, ier, msg);
  EXPECT_EQ(ier, MAT_SPARSE_ERR_PAS_DE_MATRICE);
  MAT_SPARSE_DELETE(vide);  // nothing through an empty handle
  EXPECT_FALSE(vide);
}

TEST(MatSparse, CompactionTrieFusionneEtReduit) {
  struct Cas { std::int32_t capacite; std::int64_t attendue; };
  for (const Cas& c : {Cas{4, 3}, Cas{5, 5}}) {
    auto m = creer(2);
    int ier;
    std::string msg;
    m->N = 3;
    MAT_SPARSE_PREALLOCATE(m, c.capacite, ier, msg);
    if (m->capacite() != c.capacite) {  // from 2: max(4, c)
      m->I.resize(c.capacite), m->J.resize(c.capacite), m->A.resize(c.capacite);
    }
    ajouter(m, 2, 1, 1.0);
    ajouter(m, 1, 3, 2.0);
    ajouter(m, 2, 1, 4.0);
    ajouter(m, 1, 1, 8.0);
    MAT_SPARSE_COMPACTE(m, ier, msg);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(m->NNZ, 3);
    EXPECT_EQ((std::vector<std::int32_t>(m->I.begin(), m->I.begin() + 3)), (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_EQ((std::vector<std::int32_t>(m->J.begin(), m->J.begin() + 3)), (std::vector<std::int32_t>{1, 3, 1}));
    EXPECT_EQ((std::vector<double>(m->A.begin(), m->A.begin() + 3)), (std::vector<double>{8, 2, 5}));
    EXPECT_EQ(m->capacite(), c.attendue);
  }
}

TEST(MatSparse, SommeCompacteAuDelaDeQuinzeFoisLOrdre) {
  // 2 x 15 entries of order 2: exactly 15 N = 30 stays as is; one more compacts.
  for (int extra : {0, 1}) {
    auto p = creer(2), q = creer(2), t = creer(2);
    for (int k = 0; k < 15; ++k) ajouter(p, 1, 2, 1.0), ajouter(q, 2, 1, 1.0);
    if (extra) ajouter(q, 1, 1, 1.0);
    int ier;
    std::string msg;
    MAT_SPARSE_ADDITIONNER(p, q, t, ier, msg);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(t->NNZ, extra ? 3 : 30);
    EXPECT_EQ(element(t, 1, 2), 15.0);
    EXPECT_EQ(element(t, 2, 1), 15.0);
  }
  auto p = creer(2), q = creer(3), t = creer(4);
  ajouter(t, 4, 4, 1.0);
  int ier;
  std::string msg;
  MAT_SPARSE_ADDITIONNER(p, q, t, ier, msg);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(msg, " MAT_SPARSE_Additionner : les matrices d'entr\xe9" "e ne sont pas de la m\xeame taille");
  EXPECT_EQ(t->N, 4);
  EXPECT_EQ(t->NNZ, 1);
}

TEST(MatSparse, Symetrie) {
  int ier;
  std::string msg;
  bool sym = false;
  auto vide = creer(3);
  MAT_SPARSE_ISSYMETRIC(vide, sym, ier, msg);
  EXPECT_TRUE(sym);

  auto m = creer(3);  // (1,2) = 3 in one entry, (2,1) = 3 in two
  ajouter(m, 1, 2, 3.0);
  ajouter(m, 2, 1, 1.0);
  ajouter(m, 2, 1, 2.0);
  ajouter(m, 3, 3, 9.0);
  MAT_SPARSE_ISSYMETRIC(m, sym, ier, msg);
  EXPECT_TRUE(sym);
  ajouter(m, 1, 2, 1e-6);
  MAT_SPARSE_ISSYMETRIC(m, sym, ier, msg);
  EXPECT_FALSE(sym);

  auto zeros = creer(2);
  ajouter(zeros, 1, 2, 0.0);
  MAT_SPARSE_ISSYMETRIC(zeros, sym, ier, msg);
  EXPECT_FALSE(sym);
}

TEST(MatSparse, ProduitEtTaillesDesVecteurs) {
  auto m = poisson(4);
  std::vector<double> u{1, 2, 3, 4}, v(4, 9.0), court(3);
  int ier;
  std::string msg;
  MAT_SPARSE_MULTIPLIER(m, u, v, ier, msg);
  EXPECT_EQ(v, (std::vector<double>{0, 0, 0, 5}));
  MAT_SPARSE_MULTIPLIER(m, court, v, ier, msg);
  EXPECT_EQ(ier, 1);
  MAT_SPARSE_MULTIPLIER(m, u, court, ier, msg);
  EXPECT_EQ(ier, 2);
  MAT_SPARSE_MULTIPLIER_SCAL(m, -2.0);
  MAT_SPARSE_MULTIPLIER(m, u, v, ier, msg);
  EXPECT_EQ(v, (std::vector<double>{0, 0, 0, -10}));
}

// ---- solve by the program ----------------------------------------------------

// -u'' = 1 on (0, 1), u(0) = u(1) = 0, on n interior points of spacing h:
// the central difference is exact for this quadratic, u(x) = x (1 - x) / 2.
TEST_F(Echange, ResoutLePoissonAvecEntreesRepetees) {
  const std::int32_t n = 40;
  const double h = 1.0 / (n + 1);
  auto m = poisson(n);
  std::vector<double> b(n, h * h), x(n, 0.0);
  int ier = -1;
  std::string msg;
  MAT_SPARSE_RESOUDRE(m, REPERTOIRE_PROGRAMME, b, x, ier, msg);
  ASSERT_EQ(ier, 0) << msg;
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(x[i - 1], i * h * (1 - i * h) / 2, 1e-13);
  // The exchange went through a private folder that went with its files.
  EXPECT_TRUE(contenu().empty()) << contenu().front();
}

TEST_F(Echange, ChaineFlottanteEstSinguliere) {
  // Neumann chain: row sums zero, a rigid-body mode.
  const std::int32_t n = 12;
  auto m = creer(n);
  for (std::int32_t i = 1; i < n; ++i) {
    ajouter(m, i, i, 1.0);
    ajouter(m, i + 1, i + 1, 1.0);
    ajouter(m, i, i + 1, -1.0);
    ajouter(m, i + 1, i, -1.0);
  }
  std::vector<double> b(n, 0.0), x(n, 42.0);
  b[0] = 1.0, b[n - 1] = -1.0;
  int ier = -1;
  std::string msg;
  MAT_SPARSE_RESOUDRE(m, REPERTOIRE_PROGRAMME, b, x, ier, msg);
  EXPECT_EQ(ier, MAT_SPARSE_ERR_SINGULIERE);
  EXPECT_EQ(msg, "erreur dans la r\xe9solution : matrice singuli\xe8re.");
  EXPECT_EQ(x, std::vector<double>(n, 42.0));

  auto vide = creer(3);  // no entry at all
  std::vector<double> b3(3, 1.0), x3(3);
  MAT_SPARSE_RESOUDRE(vide, REPERTOIRE_PROGRAMME, b3, x3, ier, msg);
  EXPECT_EQ(ier, MAT_SPARSE_ERR_SINGULIERE);
}

TEST_F(Echange, AccordAvecLeSolveurEnLigneDeCiel) {
  // A random banded SPD matrix from random two-node elements (NDL = 2),
  // assembled both ways: each element once into the skyline, into the sparse
  // matrix both triangles entry by entry (positions repeat across elements).
  using namespace MAT_SYM_CIEL;
  const int ndl = 2, nb_noeuds = 60, n = ndl * nb_noeuds;
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  std::vector<std::vector<std::int32_t>> el;
  for (int r = 1; r < nb_noeuds; ++r) el.push_back({r, std::min(nb_noeuds, r + 1 + int(gen() % 4))});
  el.push_back({1});
  std::vector<std::int32_t> pt(n + 1, 0);
  for (const auto& e : el) MAT_SYM_MAJ_H_COLS(ndl, e, pt);
  std::int64_t nterms;
  MAT_SYM_FIN_MAJ_H_COLS(n, pt, nterms);
  std::vector<double> diag(n, 0.0), sup(nterms, 0.0);
  auto m = creer(n);
  for (const auto& e : el) {
    const int k = int(e.size()) * ndl;
    std::vector<double> b(k * k), ke(k * k, 0.0);
    for (auto& v : b) v = u(gen);
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < k; ++j) {
        for (int p = 0; p < k; ++p) ke[j * k + i] += b[i * k + p] * b[j * k + p];
        if (i == j) ke[j * k + i] += 0.1;
      }
    std::vector<double> demi;
    for (int c = 0; c < k; ++c)
      for (int r = 0; r <= c; ++r) demi.push_back(ke[c * k + r]);
    MAT_SYM_ASSEMBLE_DEMI_MR(e, ndl, demi, diag, sup, pt);
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < k; ++j)
        ajouter(m, ndl * (e[i / ndl] - 1) + i % ndl + 1, ndl * (e[j / ndl] - 1) + j % ndl + 1, ke[j * k + i]);
  }
  std::vector<double> b(n);
  for (auto& v : b) v = u(gen);
  std::vector<double> x(n);
  int ier;
  std::string msg;
  MAT_SPARSE_RESOUDRE(m, REPERTOIRE_PROGRAMME, b, x, ier, msg);
  ASSERT_EQ(ier, 0) << msg;
  int code, eq;
  MAT_SYM_TRIANGULARISER(diag, sup, pt, code, eq);
  ASSERT_EQ(code, MAT_SYM_OK);
  auto y = b;
  MAT_SYM_RESOUDRE(diag, sup, pt, y);
  double ecart = 0.0, echelle = 0.0;
  for (int i = 0; i < n; ++i) ecart = std::max(ecart, std::fabs(x[i] - y[i])), echelle = std::max(echelle, std::fabs(y[i]));
  EXPECT_LT(ecart, 1e-9 * echelle);
}

TEST_F(Echange, TaillesRefuseesAvantToutFichier) {
  auto m = poisson(3);
  std::vector<double> ok(3), court(2);
  int ier;
  std::string msg;
  MAT_SPARSE_RESOUDRE(m, REPERTOIRE_PROGRAMME, court, ok, ier, msg);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(msg, " MAT_SPARSE_Resoudre : la taille du vecteur rhs n'est pas coh\xe9rente avec la matrice");
  MAT_SPARSE_RESOUDRE(m, REPERTOIRE_PROGRAMME, ok, court, ier, msg);
  EXPECT_EQ(ier, 2);
  EXPECT_TRUE(contenu().empty());
}

TEST_F(Echange, SansProgrammeLeCheminCherche) {
  // No program: the status says so and the message is the path looked at;
  // nothing is written, and a valid answer left in the working directory by
  // an earlier version is never read.
  auto m = poisson(2);
  std::vector<double> b{1, 1}, x{0, 0};
  {
    std::ofstream f(MAT_SPARSE_FICHIER_REPONSE, std::ios::binary);
    std::int32_t cle = 0, issue = 2;
    double sol[2] = {1, 1};
    MAT_SPARSE_ECRIRE_ENREG(f, &cle, 4);
    MAT_SPARSE_ECRIRE_ENREG(f, &issue, 4);
    MAT_SPARSE_ECRIRE_ENREG(f, sol, 16);
  }
  int ier;
  std::string msg;
  const std::string ailleurs = (dossier_ / "nulle part").string();
  MAT_SPARSE_RESOUDRE(m, ailleurs, b, x, ier, msg);
  EXPECT_EQ(ier, MAT_SPARSE_ERR_SANS_PROGRAMME);
  EXPECT_EQ(msg, ailleurs + "/ressources/mumpssolver/bin/mumpssolver");
  EXPECT_EQ(msg, MAT_SPARSE_PROGRAMME(ailleurs));
  EXPECT_EQ(contenu(), std::vector<std::string>{MAT_SPARSE_FICHIER_REPONSE});
  EXPECT_EQ(x, (std::vector<double>{0, 0}));
}

// Several systems go to one start of the program: a stand-in that counts its
// starts, then runs the real program on the arguments it was given.
TEST_F(Echange, PlusieursSystemesUnSeulLancement) {
  const fs::path rep = dossier_ / "compteur";
  fs::create_directories(rep / "ressources/mumpssolver/bin");
  const fs::path prog = rep / "ressources/mumpssolver/bin/mumpssolver";
  const fs::path lancements = dossier_ / "lancements.txt";
  {
    std::ofstream f(prog);
    f << "#!/bin/sh\necho \"$#\" >> '" << lancements.string() << "'\nexec '"
      << MAT_SPARSE_PROGRAMME(REPERTOIRE_PROGRAMME) << "' \"$@\"\n";
  }
  fs::permissions(prog, fs::perms::owner_all);
  // -u'' = f on (0, 1) with f = 1, 2, 3 and orders 10, 20, 30: u = f x (1 - x) / 2.
  std::vector<MAT_SPARSE_HANDLE> m;
  std::vector<std::vector<double>> b, x;
  for (int k = 1; k <= 3; ++k) {
    const int n = 10 * k;
    const double h = 1.0 / (n + 1);
    m.push_back(poisson(n));
    b.emplace_back(n, k * h * h);
    x.emplace_back(n, 0.0);
  }
  std::vector<MAT_SPARSE_SYSTEME> systemes;
  for (int k = 0; k < 3; ++k) systemes.push_back({&m[k], b[k], x[k]});
  int ier = -1;
  std::string msg;
  MAT_SPARSE_RESOUDRE_PLUSIEURS(systemes, rep.string(), ier, msg);
  ASSERT_EQ(ier, 0) << msg;
  for (int k = 1; k <= 3; ++k) {
    const int n = 10 * k;
    const double h = 1.0 / (n + 1);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(x[k - 1][i - 1], k * i * h * (1 - i * h) / 2, 1e-13) << k << " " << i;
  }
  std::ifstream f(lancements);
  std::string ligne, tout;
  while (std::getline(f, ligne)) tout += ligne + ";";
  EXPECT_EQ(tout, "6;");  // one start, three pairs of file names
  EXPECT_EQ(contenu().size(), 2u);  // the stand-in's folder and its count, no exchange folder

  // One singular system among them: no x changes, the status is the failure's.
  auto singuliere = creer(2);
  ajouter(singuliere, 1, 1, 1.0), ajouter(singuliere, 1, 2, 1.0), ajouter(singuliere, 2, 1, 1.0),
      ajouter(singuliere, 2, 2, 1.0);
  std::vector<double> b2{1, 1}, x2{7, 7};
  const auto avant = x;
  systemes.insert(systemes.begin() + 1, MAT_SPARSE_SYSTEME{&singuliere, b2, x2});
  for (auto& v : x) std::fill(v.begin(), v.end(), 0.0);
  MAT_SPARSE_RESOUDRE_PLUSIEURS(systemes, REPERTOIRE_PROGRAMME, ier, msg);
  EXPECT_EQ(ier, MAT_SPARSE_ERR_SINGULIERE) << msg;
  EXPECT_EQ(x2, (std::vector<double>{7, 7}));
  for (const auto& v : x) EXPECT_EQ(v, std::vector<double>(v.size(), 0.0));
}

// Two threads solving at once in one working directory, as two runs or two
// sections would: each finds its own answers, none reads the other's files.
TEST_F(Echange, DeuxResolutionsALaFoisDansUnDossier) {
  const auto resoudre = [](double f, int n, int fois, int& erreurs) {
    const double h = 1.0 / (n + 1);
    auto m = poisson(n);
    for (int r = 0; r < fois; ++r) {
      std::vector<double> b(n, f * h * h), x(n, 0.0);
      int ier = -1;
      std::string msg;
      MAT_SPARSE_RESOUDRE(m, REPERTOIRE_PROGRAMME, b, x, ier, msg);
      if (ier != 0) ++erreurs;
      for (int i = 1; i <= n && ier == 0; ++i)
        if (std::fabs(x[i - 1] - f * i * h * (1 - i * h) / 2) > 1e-12 * f) ++erreurs;
    }
  };
  int e1 = 0, e2 = 0;
  std::thread a(resoudre, 1.0, 30, 8, std::ref(e1)), b(resoudre, 1000.0, 31, 8, std::ref(e2));
  a.join();
  b.join();
  EXPECT_EQ(e1, 0);
  EXPECT_EQ(e2, 0);
  EXPECT_TRUE(contenu().empty());
}

// Stand-in programs (shell scripts) that answer in every wrong way; the key is
// copied from the matrix file's first record (its first 12 bytes).
TEST_F(Echange, ReponsesDefectueusesDuProgramme) {
  struct Cas {
    const char* nom;
    const char* script;
    int ier;
  };
  const std::string cle = "head -c 12 \"$1\" > \"$2\"; ";
  const auto entier = [](std::int32_t v) {
    std::string s = "printf '\\004\\000\\000\\000";
    for (int k = 0; k < 4; ++k) {
      char o[8];
      std::snprintf(o, sizeof o, "\\%03o", (std::uint32_t(v) >> (8 * k)) & 0xff);
      s += o;
    }
    return s + "\\004\\000\\000\\000' >> \"$2\"; ";
  };
  const std::string autre_cle = "printf '' > \"$2\"; " + entier(-1) + entier(2);
  const std::string issue_moins_7 = cle + entier(-7);
  const std::string issue_n_plus_1 = cle + entier(3);
  const std::string solution_tronquee = cle + entier(2) + "printf '\\020\\000\\000\\000' >> \"$2\"; ";
  const std::string sans_issue = cle;
  const Cas cas[] = {
      {"autre cle", autre_cle.c_str(), MAT_SPARSE_ERR_CLE},
      {"issue -7", issue_moins_7.c_str(), 7},
      {"issue N + 1", issue_n_plus_1.c_str(), MAT_SPARSE_ERR_TAILLE_SOLUTION},
      {"solution tronquee", solution_tronquee.c_str(), MAT_SPARSE_ERR_REPONSE},
      {"sans issue", sans_issue.c_str(), MAT_SPARSE_ERR_REPONSE},
      {"echec sans reponse", "exit 3", MAT_SPARSE_ERR_PROGRAMME},
      {"tue par un signal", "kill -9 $$", MAT_SPARSE_ERR_PROGRAMME},
  };
  auto m = poisson(2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path rep = dossier_ / "faux";
    fs::create_directories(rep / "ressources/mumpssolver/bin");
    const fs::path prog = rep / "ressources/mumpssolver/bin/mumpssolver";
    {
      std::ofstream f(prog);
      f << "#!/bin/sh\n" << c.script << "\n";
    }
    fs::permissions(prog, fs::perms::owner_all);
    std::vector<double> b{1, 1}, x{0, 0};
    int ier;
    std::string msg;
    MAT_SPARSE_RESOUDRE(m, rep.string(), b, x, ier, msg);
    EXPECT_EQ(ier, c.ier) << msg;
    EXPECT_EQ(x, (std::vector<double>{0, 0}));
    EXPECT_EQ(contenu(), std::vector<std::string>{"faux"});  // the exchange folder went, failure or not
  }
}

// ---- the program on hand-written matrix files ------------------------------

namespace {

struct Reponse {
  int code_sortie = -1;
  std::int32_t cle = -1, issue = 0;
  std::vector<double> x;
};

// Writes the records given (already laid out) into matsolve.dat, runs the
// program and reads its answer.
Reponse lancer_programme(const std::vector<std::vector<char>>& enregistrements) {
  fs::remove(MAT_SPARSE_FICHIER_REPONSE);
  {
    std::ofstream f(MAT_SPARSE_FICHIER_MATRICE, std::ios::binary);
    for (const auto& e : enregistrements) MAT_SPARSE_ECRIRE_ENREG(f, e.data(), std::int64_t(e.size()));
  }
  const std::string prog = REPERTOIRE_PROGRAMME + "/ressources/mumpssolver/bin/mumpssolver";
  char* argv[] = {const_cast<char*>(prog.c_str()), const_cast<char*>("matsolve.dat"),
                  const_cast<char*>("matsolveres.dat"), nullptr};
  posix_spawn_file_actions_t a;
  posix_spawn_file_actions_init(&a);
  posix_spawn_file_actions_addopen(&a, 1, "mumpssolver.log", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  Reponse r;
  if (posix_spawn(&pid, prog.c_str(), &a, nullptr, argv, environ) == 0) {
    int etat;
    waitpid(pid, &etat, 0);
    r.code_sortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  }
  posix_spawn_file_actions_destroy(&a);
  std::ifstream f(MAT_SPARSE_FICHIER_REPONSE, std::ios::binary);
  std::vector<char> e;
  if (MAT_SPARSE_LIRE_ENREG(f, e)) std::memcpy(&r.cle, e.data(), 4);
  if (MAT_SPARSE_LIRE_ENREG(f, e)) std::memcpy(&r.issue, e.data(), 4);
  if (MAT_SPARSE_LIRE_ENREG(f, e)) {
    r.x.resize(e.size() / 8);
    if (!e.empty()) std::memcpy(r.x.data(), e.data(), e.size());
  }
  return r;
}

template <class T>
std::vector<char> enreg(std::initializer_list<T> valeurs) {
  std::vector<char> e(valeurs.size() * sizeof(T));
  std::memcpy(e.data(), std::data(valeurs), e.size());
  return e;
}

}  // namespace

TEST_F(Echange, ProgrammeSurFichiersEcritsALaMain) {
  using I = std::int32_t;
  // 2 x 2: [[4, 1], [1, 3]] given as (1,1) 3 + 1, (1,2), (2,1), (2,2): x = (1, 2) for b = (6, 7).
  auto r = lancer_programme({enreg<I>({77}), enreg<I>({2}), enreg<I>({5}), enreg<I>({1, 1, 1, 2, 2}),
                             enreg<I>({1, 1, 2, 1, 2}), enreg<double>({3, 1, 1, 1, 3}),
                             enreg<double>({6, 7})});
  EXPECT_EQ(r.code_sortie, 0);
  EXPECT_EQ(r.cle, 77);
  EXPECT_EQ(r.issue, 2);
  ASSERT_EQ(r.x.size(), 2u);
  EXPECT_NEAR(r.x[0], 1.0, 1e-14);
  EXPECT_NEAR(r.x[1], 2.0, 1e-14);

  struct Cas {
    const char* nom;
    std::vector<std::vector<char>> enr;
    std::int32_t issue;
    int code_sortie;
  };
  const std::vector<char> vide;
  const Cas cas[] = {
      {"ordre nul", {enreg<I>({5}), enreg<I>({0}), enreg<I>({0}), vide, vide, vide, vide}, 0, 0},
      {"aucune entree", {enreg<I>({5}), enreg<I>({2}), enreg<I>({0}), vide, vide, vide, enreg<double>({1, 1})}, -3, 1},
      {"ligne hors matrice", {enreg<I>({5}), enreg<I>({2}), enreg<I>({1}), enreg<I>({3}), enreg<I>({1}), enreg<double>({1}), enreg<double>({1, 1})}, -6, 1},
      {"valeur non finie", {enreg<I>({5}), enreg<I>({1}), enreg<I>({1}), enreg<I>({1}), enreg<I>({1}), enreg<double>({NAN}), enreg<double>({1})}, -5, 1},
      {"second membre court", {enreg<I>({5}), enreg<I>({2}), enreg<I>({1}), enreg<I>({1}), enreg<I>({1}), enreg<double>({1}), enreg<double>({1})}, -7, 1},
      {"enregistrements manquants", {enreg<I>({5}), enreg<I>({2})}, -7, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto rc = lancer_programme(c.enr);
    EXPECT_EQ(rc.cle, 5);
    EXPECT_EQ(rc.issue, c.issue);
    EXPECT_EQ(rc.code_sortie, c.code_sortie);
  }
  auto sans_cle = lancer_programme({});
  EXPECT_EQ(sans_cle.code_sortie, 2);
  EXPECT_FALSE(fs::exists(MAT_SPARSE_FICHIER_REPONSE));
}

// ---- Lanczos -------------------------------------------------------------------

namespace {

struct Propres {
  int ier = -1;
  std::string msg;
  std::vector<double> valeurs, vecteurs;
};

Propres lanczos(const MAT_SPARSE_HANDLE& m, bool direct, int nb) {
  Propres p;
  p.valeurs.assign(nb, 0.0);
  p.vecteurs.assign(std::size_t(nb) * m->N, 0.0);
  MAT_SPARSE_LANCZOS(m, direct, p.valeurs, p.vecteurs, nb, m->N, REPERTOIRE_PROGRAMME, p.ier, p.msg);
  return p;
}

// max over the pairs of |M v - lambda v| for unit v.
double residu(const MAT_SPARSE_HANDLE& m, const Propres& p) {
  const int n = m->N;
  double r = 0.0;
  for (std::size_t k = 0; k < p.valeurs.size(); ++k) {
    std::vector<double> v(p.vecteurs.begin() + k * n, p.vecteurs.begin() + (k + 1) * n), w(n);
    int ier;
    std::string msg;
    MAT_SPARSE_MULTIPLIER(m, v, w, ier, msg);
    double norme = 0.0;
    for (double c : v) norme += c * c;
    EXPECT_NEAR(norme, 1.0, 1e-10);
    for (int c = 0; c < n; ++c) r = std::max(r, std::fabs(w[c] - p.valeurs[k] * v[c]));
  }
  return r;
}

}  // namespace

TEST(MatSparseLanczos, PoissonEntierDonneLesValeursExactes) {
  // Eigenvalues of the 1-D Poisson matrix of order n: 2 - 2 cos(k pi / (n + 1)).
  const int n = 30;
  auto m = poisson(n);
  auto p = lanczos(m, true, n);
  ASSERT_EQ(p.ier, 0) << p.msg;
  for (int k = 1; k <= n; ++k) {
    const double attendue = 2 - 2 * std::cos((n + 1 - k) * std::numbers::pi / (n + 1));  // largest first
    EXPECT_NEAR(p.valeurs[k - 1], attendue, 1e-12) << k;
  }
  EXPECT_LT(residu(m, p), 1e-10);
}

TEST(MatSparseLanczos, PeuDePasApprochentLesExtremes) {
  // diag(1, ..., 199, 1000): 30 steps find the isolated largest value to
  // rounding, and every Ritz value lies inside the spectrum.
  const int n = 200;
  auto m = creer(n);
  for (int i = 1; i <= n; ++i) ajouter(m, i, i, i < n ? i : 1000.0);
  auto p = lanczos(m, true, 30);
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.valeurs[0], 1000.0, 1e-9);
  for (int k = 1; k < 30; ++k) {
    EXPECT_LE(p.valeurs[k], p.valeurs[k - 1]);
    EXPECT_GE(p.valeurs[k], 1.0 - 1e-12);
    EXPECT_LE(p.valeurs[k], 199.0 + 1e-12);
  }
}

TEST(MatSparseLanczos, IdentiteEtUnSeulPas) {
  auto id = creer(5);
  for (int i = 1; i <= 5; ++i) ajouter(id, i, i, 1.0);
  auto p = lanczos(id, true, 2);  // breakdown after the first step
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.valeurs[0], 1.0, 1e-14);
  EXPECT_NEAR(p.valeurs[1], 1.0, 1e-14);
  double s = 0.0;
  for (int c = 0; c < 5; ++c) s += p.vecteurs[c] * p.vecteurs[5 + c];
  EXPECT_NEAR(s, 0.0, 1e-14);

  auto m = poisson(6);  // one step: the Rayleigh quotient, inside the spectrum
  auto q = lanczos(m, true, 1);
  ASSERT_EQ(q.ier, 0);
  EXPECT_GT(q.valeurs[0], 2 - 2 * std::cos(std::numbers::pi / 7) - 1e-14);
  EXPECT_LT(q.valeurs[0], 2 + 2 * std::cos(std::numbers::pi / 7) + 1e-14);
}

TEST(MatSparseLanczos, FormesRefusees) {
  auto m = poisson(4);
  std::vector<double> val(2), vec(8);
  int ier;
  std::string msg;
  MAT_SPARSE_LANCZOS(m, true, val, vec, 3, 3, REPERTOIRE_PROGRAMME, ier, msg);
  EXPECT_EQ(ier, 1);  // columns tested first
  MAT_SPARSE_LANCZOS(m, true, val, vec, 3, 4, REPERTOIRE_PROGRAMME, ier, msg);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(val, std::vector<double>(2, 0.0));
}

TEST_F(Echange, LanczosInverseDonneLesPlusPetitesValeurs) {
  const int n = 8;
  auto m = poisson(n);
  auto p = lanczos(m, false, n);
  ASSERT_EQ(p.ier, 0) << p.msg;
  for (int k = 1; k <= n; ++k)
    EXPECT_NEAR(p.valeurs[k - 1], 2 - 2 * std::cos(k * std::numbers::pi / (n + 1)), 1e-10) << k;
  EXPECT_LT(residu(m, p), 1e-9);

  auto s = creer(3);  // singular: the solve's status ends the iteration
  ajouter(s, 1, 1, 1.0);
  auto q = lanczos(s, false, 2);
  EXPECT_EQ(q.ier, MAT_SPARSE_ERR_SINGULIERE);
}
