// The shipped examples, run by the program as an engineer runs them, checked
// against values derived independently: closed forms of beam theory written
// beside each test, and for the frames, the grid and the space frame a small
// dense stiffness solve written in the test (OssatureDense.hpp).
//
// Each example runs once, in a directory of its own, under the sanitizers of
// the test build; its FINIR question is answered with a project name, so its
// results stay in the saved project. The test then reads them twice: from the
// listing (5 significant digits) and from the stored records, through the
// single-object readers, in this process.
//
// Tolerances: the listing prints 5 significant digits, so listed values are
// compared to 2e-4 of the largest value of their kind in the example. The
// stored values are doubles; they differ from the exact values by the
// program's rigid supports, which are stiff springs: a support moves by its
// reaction over the spring, about 1e-5 of what the bars' stiffness gives
// (the clamped beam of example 7 shows 2e-5 on its axial force), so stored
// values are compared to 1e-4 of the largest value of their kind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../Resu/LIRE_VTK.hpp"
#include "../IHM_principal/LANCER_QOR.hpp"
#include "../Lib_principal/DemarrageEssai.hpp"
#include "../Prec/POINTS_CABLE.hpp"
#include "ListingResultats.hpp"
#include "ModesDenses.hpp"
#include "OssatureDense.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace fs = std::filesystem;
namespace L = QOR_RESU_LIRE_BD_MOD;
using listing_resultats::Bloc;
using ossature_dense::Ossature;

namespace {

std::string LIRE(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

constexpr int CHARG = QOR_RESU_RESULTATS::RES_CHARGEMENT;
constexpr int COMB = QOR_RESU_RESULTATS::RES_COMBINAISON;
constexpr int ENV = QOR_RESU_RESULTATS::RES_ENVELOPPE;
constexpr int PHASAGE = QOR_RESU_RESULTATS::RES_PHASAGE;

// One run of an example: exit code, console, listing and error file.
struct Execution {
  int code = -1;
  std::string console, listing, erreurs;
  std::map<std::string, Bloc> blocs;
};

class Exemples : public ::testing::Test {
 protected:
  static inline fs::path dir_, ancien_;
  static inline bool pret_ = false;
  static inline std::map<std::string, Execution> executions_;

  static void SetUpTestSuite() {
    ancien_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("qor_exemples_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The program's start, in this process: parameters, work memory, base.
    fs::current_path(dir_);
    fs::copy_file(std::string(QOR_RUNTIME_DIR) + "/qor.par", dir_ / "qor.par");
    pret_ = essai_demarrage::DEMARRER_DANS_CE_PROCESSUS() == 0;
  }
  static void TearDownTestSuite() {
    VLD_DEPART_A_FROID();
    VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
    QOR_BLOC_MOD::QOR_LIBERER_BLOC();
    UNITES_MOD::FERMER_TOUT();
    fs::current_path(ancien_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void SetUp() override {
    if (!pret_) GTEST_SKIP() << "the program's start could not be made in this process";
  }
  void TearDown() override { VLD_DEPART_A_FROID(); }

  // Runs examples/<nom>.qor in a directory of its own (once per suite),
  // saving the project <nom>; opens the project's files as base 1 (once
  // per suite: a project left by a test is not opened again).
  const Execution& executer(const std::string& nom) {
    const Execution& x = lancer(nom);
    VLD_DEPART_A_FROID();
    const std::string ind = (dir_ / nom / (nom + ".qoi")).string(), dat = (dir_ / nom / (nom + ".qod")).string();
    int ier = 0;
    VLD_OUVERTURE_BASE(false, 1, UNITES_MOD::UNITE_BASEIND, int(ind.size()), ind, UNITES_MOD::UNITE_BASEDAT,
                       int(dat.size()), dat, ier);
    EXPECT_EQ(ier, 0) << "project " << nom << " cannot be opened";
    return x;
  }
  // The run of examples/<nom>.qor (made once per suite), without its project.
  static const Execution& lancer(const std::string& nom) {
    auto it = executions_.find(nom);
    if (it == executions_.end()) {
      const fs::path d = dir_ / nom;
      fs::create_directories(d);
      fs::copy_file(fs::path(QOR_SOURCE_DIR) / "examples" / (nom + ".qor"), d / (nom + ".qor"));
      std::ofstream(d / "reponses.txt") << "'" << nom << "'\n";
      Execution x;
      x.code = essai_qor::LANCER_QOR(d, {nom + ".qor"}, (d / "reponses.txt").string(), d / "console.txt", 300);
      x.console = LIRE(d / "console.txt");
      x.listing = LIRE(d / (nom + ".lis"));
      x.erreurs = LIRE(d / (nom + ".err"));
      x.blocs = listing_resultats::lire(x.listing);
      it = executions_.emplace(nom, std::move(x)).first;
    }
    return it->second;
  }

  // The run ended without any error or warning message.
  static void sans_message(const Execution& x) {
    EXPECT_EQ(x.code, 0) << x.console;
    std::istringstream lignes(x.erreurs);
    for (std::string l; std::getline(lignes, l);)
      EXPECT_TRUE(l.rfind(" erreur", 0) != 0 && l.rfind(" attention", 0) != 0) << l << "\n" << x.erreurs;
  }

  // Stored values of a node, a support, a bar section (efforts), read back
  // by the single-object readers.
  static std::vector<double> noeud(int type, int cas, int numero, int ndl, std::vector<double>* max = nullptr) {
    const auto taille = size_t(ndl);
    std::vector<double> n(taille), x(taille);
    std::int32_t num = numero, rang = 0;
    int ier = 0;
    L::QOR_RESU_LIRE_RESU_1NOEUD(L::PAR_NUMERO, num, rang, cas, type, n, x, ier);
    EXPECT_EQ(ier, 0) << "node " << numero << " of case " << cas;
    if (max) *max = x;
    return n;
  }
  static std::vector<double> appui(int type, int cas, int numero, int ndl) {
    const auto taille = size_t(ndl);
    std::vector<double> n(taille), x(taille);
    std::int32_t num = numero, rang = 0, nd = 0;
    int ier = 0;
    L::QOR_RESU_LIRE_RESU_1APPUI(L::PAR_NUMERO, num, rang, cas, type, nd, n, x, ier);
    EXPECT_EQ(ier, 0) << "support " << numero << " of case " << cas;
    return n;
  }
  struct SectionLue {
    double x = 0;
    std::vector<double> v, max;
  };
  static std::vector<SectionLue> barre(int type, int cas, int numero, int ndl) {
    std::vector<SectionLue> s;
    std::int32_t rang = 0, nse = 0;
    int ier = 0;
    for (std::int32_t k = 1; k == 1 || k <= nse; ++k) {
      SectionLue l;
      l.v.resize(size_t(ndl));
      l.max.resize(size_t(ndl));
      L::SortiesBarre sorties;
      sorties.xe = &l.x;
      sorties.resun = l.v;
      sorties.resux = l.max;
      L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, numero, rang, cas, type, k, nse, ier, sorties);
      EXPECT_EQ(ier, 0) << "bar " << numero << " section " << k << " of case " << cas;
      if (ier != 0) break;
      s.push_back(l);
    }
    return s;
  }
};

// a equals b within tol (absolute).
#define PROCHE(a, b, tol, quoi) \
  do {                             \
    EXPECT_NEAR(a, b, tol) << quoi; \
  } while (0)

// ---------------------------------------------------------------------------------------------
// 1. Two equal spans L = 20 m on three simple supports, constant section
//    (A = 6 m2, I = 3 m4), concrete C35/45: E = 22000 ((fck + 8)/10)^0.3 MPa.
//    Under a uniform load w on both spans (continuous-beam theory):
//      R1 = R3 = 3wL/8, R2 = 10wL/8;
//      bar 1: Ty(x) = 3wL/8 - w x, Mz(x) = -(3wL/8 x - w x^2/2)   (Mz = -sagging moment);
//      bar 2: Ty(x) = 5wL/8 - w x, Mz(x) = wL^2/8 - 5wL/8 x + w x^2/2;
//      end rotations -+ wL^3/(48 EI), none over the middle support.
//    Self weight w = 25 x 6 = 150 kN/m, live load 30 kN/m, combination
//    1.35 G + 1.5 Q (w = 247.5), envelope G + [0, 1] Q on Mz.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, TwoSpanDeckBeam) {
  const Execution& x = executer("poutre_continue");
  sans_message(x);
  constexpr double Lp = 20.0, I = 3.0;
  const double E = 22.0e6 * std::pow(4.3, 0.3);
  struct Cas {
    int type, numero;
    double w;
    const char* bloc;
  };
  const double tolF = 2e-4 * 10 * 247.5 * Lp / 8, tolM = 2e-4 * 247.5 * Lp * Lp / 8;
  for (const Cas& c : {Cas{CHARG, 1, 150.0, "C1"}, Cas{CHARG, 2, 30.0, "C2"}, Cas{COMB, 1, 247.5, "B1"}}) {
    SCOPED_TRACE(c.bloc);
    const double w = c.w;
    const double R[3] = {3 * w * Lp / 8, 10 * w * Lp / 8, 3 * w * Lp / 8};
    auto Ty = [&](int b, double s) { return (b == 1 ? 3 * w * Lp / 8 : 5 * w * Lp / 8) - w * s; };
    auto Mz = [&](int b, double s) {
      return b == 1 ? -(3 * w * Lp / 8 * s - w * s * s / 2) : w * Lp * Lp / 8 - 5 * w * Lp / 8 * s + w * s * s / 2;
    };
    ASSERT_TRUE(x.blocs.count(c.bloc)) << x.listing;
    const Bloc& b = x.blocs.at(c.bloc);
    for (int a = 1; a <= 3; ++a) {
      PROCHE(b.appuis.at(a).at(1), R[a - 1], tolF, "listed reaction " << a);
      PROCHE(appui(c.type, c.numero, a, 3)[1], R[a - 1], 1e-4 * R[1], "stored reaction " << a);
    }
    for (int n = 1; n <= 2; ++n)
      for (double s : {0.0, 7.5, 10.0, 12.5, 20.0}) {
        const auto* l = b.section(n, s);
        ASSERT_NE(l, nullptr) << "bar " << n << " x " << s;
        PROCHE(l->v.at(1), Ty(n, s), tolF, "listed Ty bar " << n << " x " << s);
        PROCHE(l->v.at(2), Mz(n, s), tolM, "listed Mz bar " << n << " x " << s);
      }
    for (int n = 1; n <= 2; ++n) {
      const auto lues = barre(c.type, c.numero, n, 3);
      EXPECT_EQ(lues.size(), 5u);
      for (const auto& l : lues) {
        PROCHE(l.v[1], Ty(n, l.x), 1e-4 * w * Lp, "stored Ty bar " << n << " x " << l.x);
        PROCHE(l.v[2], Mz(n, l.x), 1e-4 * w * Lp * Lp, "stored Mz bar " << n << " x " << l.x);
      }
    }
    if (c.type == CHARG) {
      const double theta = w * Lp * Lp * Lp / (48 * E * I);
      PROCHE(noeud(c.type, c.numero, 1, 3)[2], -theta, 1e-4 * theta, "rotation node 1");
      PROCHE(noeud(c.type, c.numero, 3, 3)[2], theta, 1e-4 * theta, "rotation node 3");
      PROCHE(noeud(c.type, c.numero, 2, 3)[2], 0.0, 1e-4 * theta, "rotation node 2");
      PROCHE(b.noeuds.at(1).at(2), -theta, 2e-4 * theta, "listed rotation node 1");
    }
  }
  // Envelope of Mz over G + [0, 1] Q: both load cases bend the beam the same
  // way, so the extremes are G alone and G + Q.
  ASSERT_TRUE(x.blocs.count("E1"));
  for (int n = 1; n <= 2; ++n) {
    const auto lues = barre(ENV, 1, n, 3);
    EXPECT_EQ(lues.size(), 5u);
    for (const auto& l : lues) {
      auto Mz = [&](double w) {
        return n == 1 ? -(3 * w * Lp / 8 * l.x - w * l.x * l.x / 2)
                      : w * Lp * Lp / 8 - 5 * w * Lp / 8 * l.x + w * l.x * l.x / 2;
      };
      const double g = Mz(150.0), gq = Mz(180.0);
      PROCHE(l.v[2], std::min(g, gq), 1e-4 * 180 * Lp * Lp, "stored minimum bar " << n << " x " << l.x);
      PROCHE(l.max[2], std::max(g, gq), 1e-4 * 180 * Lp * Lp, "stored maximum bar " << n << " x " << l.x);
      const auto* s = x.blocs.at("E1").section(n, l.x);
      ASSERT_NE(s, nullptr);
      PROCHE(s->v.at(2), std::min(g, gq), tolM, "listed minimum bar " << n << " x " << l.x);
      PROCHE(s->max.at(2), std::max(g, gq), tolM, "listed maximum bar " << n << " x " << l.x);
    }
  }
}

// Compares the listed and stored results of an example's load case with a
// dense solve: nodes (freedoms `ddl` of the dense solution in listing
// order), supports (support number -> node index), bars at every stored
// section (effort components `eff` in listing order).
void COMPARER_DENSE(const Bloc& bloc, const Ossature& o, const std::vector<int>& ddl, const std::vector<int>& eff,
                    const std::map<int, int>& appuis, int cas, const std::function<std::vector<double>(int)>& lu_noeud,
                    const std::function<std::vector<double>(int)>& lu_appui,
                    const std::function<std::vector<std::pair<double, std::vector<double>>>(int)>& lu_barre) {
  const int nd = int(ddl.size());
  double umax = 0, fmax = 0, emax = 0;
  for (size_t n = 0; n < o.noeuds.size(); ++n)
    for (int k : ddl) umax = std::max(umax, std::fabs(o.U[6 * n + size_t(k)]));
  for (const auto& r : o.reaction)
    for (int k : ddl) fmax = std::max(fmax, std::fabs(r[size_t(k)]));
  for (size_t b = 0; b < o.barres.size(); ++b)
    for (double s : {0.0, o.longueur(o.barres[b])})
      for (int k : eff) emax = std::max(emax, std::fabs(o.efforts(b, s)[size_t(k)]));
  for (size_t n = 0; n < o.noeuds.size(); ++n) {
    const auto d = o.deplacement(n);
    const auto stocke = lu_noeud(int(n) + 1);
    for (int i = 0; i < nd; ++i) {
      const double attendu = d[size_t(ddl[size_t(i)])];
      PROCHE(bloc.noeuds.at(int(n) + 1).at(size_t(i)), attendu, 2e-4 * umax,
             "case " << cas << " listed node " << n + 1 << " freedom " << i + 1);
      PROCHE(stocke[size_t(i)], attendu, 1e-4 * umax, "case " << cas << " stored node " << n + 1 << " freedom " << i + 1);
    }
  }
  for (const auto& [a, n] : appuis) {
    const auto stocke = lu_appui(a);
    for (int i = 0; i < nd; ++i) {
      const double attendu = o.reaction[size_t(n)][size_t(ddl[size_t(i)])];
      PROCHE(bloc.appuis.at(a).at(size_t(i)), attendu, 2e-4 * fmax, "case " << cas << " listed support " << a);
      PROCHE(stocke[size_t(i)], attendu, 1e-4 * fmax, "case " << cas << " stored support " << a << " " << i + 1);
    }
  }
  for (size_t b = 0; b < o.barres.size(); ++b) {
    const auto sections = lu_barre(int(b) + 1);
    EXPECT_GE(sections.size(), 2u);
    for (const auto& [s, v] : sections) {
      const auto attendu = o.efforts(b, s);
      const auto* l = bloc.section(int(b) + 1, s);
      for (size_t i = 0; i < eff.size(); ++i) {
        PROCHE(v[i], attendu[size_t(eff[i])], 1e-4 * emax,
               "case " << cas << " stored bar " << b + 1 << " x " << s << " component " << i + 1);
        if (l) PROCHE(l->v.at(i), attendu[size_t(eff[i])], 2e-4 * emax, "case " << cas << " listed bar " << b + 1);
      }
    }
  }
}

// The lambdas reading case `cas` of kind CHARG with ndl components.
#define LECTEURS(cas, ndl)                                                  \
  [&](int n) { return noeud(CHARG, cas, n, ndl); }, [&](int a) { return appui(CHARG, cas, a, ndl); }, \
      [&](int b) {                                                          \
        std::vector<std::pair<double, std::vector<double>>> r;             \
        for (const auto& s : barre(CHARG, cas, b, ndl)) r.push_back({s.x, s.v}); \
        return r;                                                           \
      }

// ---------------------------------------------------------------------------------------------
// 2. Portal frame: columns HEB 300 (5 m), beam IPE 500 hinged on the left
//    column head and tied to the right one by a rigid offset of -0.30 m
//    along X; E = 210 GPa. Dense solve: 4 nodes, plane freedoms.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, PortalFrameWithHingeAndOffset) {
  const Execution& x = executer("portique_articule");
  sans_message(x);
  for (int cas = 1; cas <= 2; ++cas) {
    Ossature o;
    for (auto p : {ossature_dense::V3{0, 0, 0}, {8, 0, 0}, {0, 5, 0}, {8, 5, 0}}) o.ajouter_noeud(p);
    const double E = 2.1e8, G = E / 2.6;
    auto barre_ = [&](int a, int b, double A, double I) {
      ossature_dense::Barre r;
      r.o = a, r.e = b, r.E = E, r.G = G, r.A = A, r.Iz = I, r.Iy = I, r.Ix = I;
      return r;
    };
    o.barres.push_back(barre_(0, 2, 0.01491, 2.517e-4));
    o.barres.push_back(barre_(2, 3, 0.01155, 4.820e-4));
    o.barres.push_back(barre_(1, 3, 0.01491, 2.517e-4));
    o.barres[1].libere[5] = true;          // hinge: rz at the beam's origin
    o.barres[1].exc_e = {-0.3, 0.0, 0.0};  // beam end 0.30 m before node 4
    for (int n : {0, 1}) o.bloque[size_t(n)] = {true, true, true, true, true, true};
    o.type_probleme(210);
    if (cas == 1) o.barres[1].q_global = {0, -25, 0};
    if (cas == 2) o.force[2][0] = 40;
    o.resoudre_tout();
    ASSERT_TRUE(x.blocs.count("C" + std::to_string(cas)));
    COMPARER_DENSE(x.blocs.at("C" + std::to_string(cas)), o, {0, 1, 5}, {0, 1, 5}, {{1, 0}, {2, 1}}, cas,
                   LECTEURS(cas, 3));
  }
}

// ---------------------------------------------------------------------------------------------
// 3. Skew grillage (problem type 220): 3 girders of 20 m, 30 degrees skew,
//    cross beams at the supports and quarter points, vertical bearings of
//    200 MN/m; E = 34 GPa, nu = 0.2. Dense solve: 15 nodes, grid freedoms
//    RX DZ RY; bar efforts Mx Tz My.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, SkewGrillageOnElasticBearings) {
  const Execution& x = executer("grillage_biais");
  sans_message(x);
  const double t = 0.5773502692, E = 3.4e7, G = E / 2.4;
  for (int cas = 1; cas <= 2; ++cas) {
    Ossature o;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 5; ++i) o.ajouter_noeud({5.0 * i + 3.0 * j * t, 3.0 * j, 0});
    auto n = [](int j, int i) { return 5 * j + i; };
    auto barre_ = [&](int a, int b, double Ix, double Iy) {
      ossature_dense::Barre r;
      r.o = a, r.e = b, r.E = E, r.G = G, r.A = 1, r.Ix = Ix, r.Iy = Iy, r.Iz = Iy;
      return r;
    };
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) o.barres.push_back(barre_(n(j, i), n(j, i + 1), 0.05, 0.45));
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 2; ++j) o.barres.push_back(barre_(n(j, i), n(j + 1, i), 0.02, 0.0576));
    for (size_t b = 0; b < o.barres.size(); ++b) o.barres[b].q_global = {0, 0, b < 12 ? -30.0 : -12.0};
    if (cas == 2) {
      for (auto& b : o.barres) b.q_global = {};
      o.force[size_t(n(1, 2))][2] = -150;
    }
    o.type_probleme(220);
    std::map<int, int> appuis;
    int a = 0;
    for (int i : {0, 4})
      for (int j = 0; j < 3; ++j) {
        o.ressort[size_t(n(j, i))][2] = 2e5;
        appuis[++a] = n(j, i);
      }
    o.resoudre_tout();
    ASSERT_TRUE(x.blocs.count("C" + std::to_string(cas)));
    // Listing order: RX DZ RY; efforts Mx Tz My.
    const Bloc& bloc = x.blocs.at("C" + std::to_string(cas));
    // Only bars 5 to 8 are listed; the others are compared as stored.
    COMPARER_DENSE(bloc, o, {3, 2, 4}, {3, 2, 4}, appuis, cas, LECTEURS(cas, 3));
    // Vertical equilibrium: the bearings carry the whole load.
    double somme = 0;
    for (int k = 1; k <= 6; ++k) somme += appui(CHARG, cas, k, 3)[1];
    const double charge = cas == 1 ? 12 * 5 * 30.0 + 10 * 3 / std::sqrt(0.75) * 12 : 150.0;
    PROCHE(somme, charge, 1e-4 * charge, "sum of the bearing forces");
  }
}

// ---------------------------------------------------------------------------------------------
// 4. Space frame: a 4 m cantilever along X clamped at node 1, then a bar from
//    (4, 0, 0) to (4, 2, 3) turned by beta = 30 degrees; E = 210 GPa,
//    nu = 0.3. Case 1: torsion MX = 12 at node 2, so the tip twists by
//    T L / (G J) and the inclined bar carries nothing. Case 2: forces at
//    node 3; the support's moments are those of the loads about node 1,
//    r x F = (-16, 41, -6), turned over. Dense solve: 3 nodes.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, SpaceFrameCantileverAndInclinedBar) {
  const Execution& x = executer("ossature_console");
  sans_message(x);
  const double E = 2.1e8, G = E / 2.6;
  for (int cas = 1; cas <= 2; ++cas) {
    Ossature o;
    for (auto p : {ossature_dense::V3{0, 0, 0}, {4, 0, 0}, {4, 2, 3}}) o.ajouter_noeud(p);
    ossature_dense::Barre b1, b2;
    b1.o = 0, b1.e = 1, b1.E = E, b1.G = G, b1.A = 0.02, b1.Ix = 4e-4, b1.Iy = 2e-4, b1.Iz = 2e-4;
    b2.o = 1, b2.e = 2, b2.E = E, b2.G = G, b2.A = 0.01, b2.Ix = 1e-4, b2.Iy = 0.8e-4, b2.Iz = 0.3e-4;
    b2.beta = 30 * M_PI / 180;
    o.barres = {b1, b2};
    o.bloque[0] = {true, true, true, true, true, true};
    if (cas == 1) o.force[1][3] = 12;
    if (cas == 2) o.force[2][0] = 3, o.force[2][2] = -8;
    o.resoudre_tout();
    ASSERT_TRUE(x.blocs.count("C" + std::to_string(cas)));
    COMPARER_DENSE(x.blocs.at("C" + std::to_string(cas)), o, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {{1, 0}}, cas,
                   LECTEURS(cas, 6));
    if (cas == 1) PROCHE(noeud(CHARG, 1, 2, 6)[3], 12 * 4 / (G * 4e-4), 1e-4 * 12 * 4 / (G * 4e-4), "tip twist");
    if (cas == 2) {
      const auto r = appui(CHARG, 2, 1, 6);
      const double m[3] = {16, -41, 6};
      for (int k = 0; k < 3; ++k) PROCHE(r[size_t(3 + k)], m[k], 1e-4 * 41, "support moment " << k);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// 5. Segmental cantilever from a pier (clamped node 1): segments of 5 m,
//    self weight w = 25 x 5 = 125 kN/m, each phase continuing the previous
//    one. The stored results of a phase are the cumulated state.
//    Phase 1: segment 1 propped at its tip (support 2): a propped cantilever,
//      R1 = 5wL/8, M1 = wL^2/8, R2 = 3wL/8 (L = 5).
//    Phase 2: segment 2 and its weight, then the prop removed (its reaction
//      given back): a cantilever of 10 m, R1 = 10 w, M1 = w 10^2/2.
//    Phase 3: segment 3: a cantilever of 15 m, R1 = 15 w, M1 = w 15^2/2.
//    The structure is statically determinate at the end of each phase, so
//    the forces do not depend on the concrete's age at each activation.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, SegmentalCantileverBuiltInPhases) {
  const Execution& x = executer("phasage_console");
  sans_message(x);
  constexpr double w = 125.0;
  struct Phase {
    int numero;
    double R1, M1, R2;
  };
  for (const Phase& p : {Phase{1, 5 * w * 5 / 8, w * 25 / 8, 3 * w * 5 / 8}, Phase{2, 10 * w, w * 100 / 2, 0.0},
                         Phase{3, 15 * w, w * 225 / 2, 0.0}}) {
    SCOPED_TRACE(p.numero);
    const auto r1 = appui(PHASAGE, p.numero, 1, 3);
    PROCHE(r1[1], p.R1, 1e-4 * 15 * w, "vertical reaction at the pier");
    PROCHE(r1[2], p.M1, 1e-4 * w * 225 / 2, "moment at the pier");
    const auto b1 = barre(PHASAGE, p.numero, 1, 3);
    ASSERT_FALSE(b1.empty());
    PROCHE(b1.front().v[2], p.M1, 1e-4 * w * 225 / 2, "bar 1 moment at the pier");
    PROCHE(b1.front().v[1], p.R1, 1e-4 * 15 * w, "bar 1 shear at the pier");
    if (p.numero == 1) PROCHE(appui(PHASAGE, 1, 2, 3)[1], p.R2, 1e-4 * 15 * w, "prop reaction");
  }
}

// ---------------------------------------------------------------------------------------------
// 6. Two spans of 12 m (EI = 33e6 x 0.04 kN.m2), the end support 3 holds the
//    beam downwards only.
//    Case 1, 40 kN/m on span 1: on two-way supports R3 = -qL/16 would pull
//    down; support 3 lifts and span 1 works as a simple beam: R1 = R2 = qL/2,
//    no moment over support 2, span 2 turns as a rigid body with the end
//    slope of span 1: node 3 rises by theta L = qL^4/(24 EI).
//    Case 2, support 2 settles 10 mm: a simple beam of 2L whose middle is
//    pulled down by P = 6 EI d / L^3: R2 = -P, R1 = R3 = P/2, and the
//    moment over support 2 is P (2L)/4 (sagging, listed -P L/2).
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, SupportUpliftAndSettlement) {
  const Execution& x = executer("soulevement_tassement");
  EXPECT_EQ(x.code, 0) << x.console;
  EXPECT_EQ(x.erreurs.find("erreur :"), std::string::npos) << x.erreurs;
  constexpr double Lp = 12.0, q = 40.0, EI = 33e6 * 0.04, d = 0.01;
  // Case 1.
  const double R = q * Lp / 2, monte = q * std::pow(Lp, 4) / (24 * EI);
  PROCHE(appui(CHARG, 1, 1, 3)[1], R, 1e-4 * R, "R1");
  PROCHE(appui(CHARG, 1, 2, 3)[1], R, 1e-4 * R, "R2");
  PROCHE(appui(CHARG, 1, 3, 3)[1], 0.0, 1e-4 * R, "R3 lifted");
  PROCHE(noeud(CHARG, 1, 3, 3)[1], monte, 1e-4 * monte, "node 3 rises");
  for (const auto& s : barre(CHARG, 1, 2, 3)) PROCHE(s.v[2], 0.0, 1e-4 * q * Lp * Lp, "span 2 carries nothing");
  for (const auto& s : barre(CHARG, 1, 1, 3))
    if (s.x > Lp / 2) PROCHE(s.v[2], 0.0, 1e-4 * q * Lp * Lp, "no moment over support 2");
  ASSERT_TRUE(x.blocs.count("C1"));
  PROCHE(x.blocs.at("C1").appuis.at(3).at(1), 0.0, 2e-4 * R, "listed R3");
  PROCHE(x.blocs.at("C1").noeuds.at(3).at(1), monte, 2e-4 * monte, "listed rise of node 3");
  // Case 2.
  const double P = 6 * EI * d / std::pow(Lp, 3);
  PROCHE(appui(CHARG, 2, 2, 3)[1], -P, 1e-4 * P, "R2");
  PROCHE(appui(CHARG, 2, 1, 3)[1], P / 2, 1e-4 * P, "R1");
  PROCHE(appui(CHARG, 2, 3, 3)[1], P / 2, 1e-4 * P, "R3");
  PROCHE(noeud(CHARG, 2, 2, 3)[1], -d, 1e-4 * d, "settlement");
  for (const auto& s : barre(CHARG, 2, 1, 3))
    if (s.x > Lp / 2) PROCHE(s.v[2], -P * Lp / 2, 1e-4 * P * Lp, "moment over support 2");
}

// ---------------------------------------------------------------------------------------------
// 7. Beam of 10 m clamped at both ends (A = 0.32 m2, I = 0.017067 m4,
//    depth 0.8 m), E = 33 GPa, alpha = 1e-5.
//    Uniform heating of 20 degrees: N = E A alpha dT = 2112 kN compression,
//    no bending, no displacement. Gradient GRADY of 10 degrees across the
//    depth (the +y fibre the warmer): held straight, the beam takes the moment
//    E I alpha dT / h = 70.40 kN.m that compresses its warm top fibre, a
//    sagging moment, listed Mz = -70.40 along the whole beam; no displacement.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, TemperatureOnARestrainedBeam) {
  const Execution& x = executer("temperature");
  sans_message(x);
  const double N = 33e6 * 0.32 * 1e-5 * 20, M = 33e6 * 0.017067 * 1e-5 * 10 / 0.8;
  for (const auto& s : barre(CHARG, 1, 1, 3)) {
    PROCHE(s.v[0], N, 1e-4 * N, "compression x " << s.x);
    PROCHE(s.v[2], 0.0, 1e-4 * N, "no bending x " << s.x);
  }
  for (const auto& s : barre(CHARG, 2, 1, 3)) {
    PROCHE(s.v[2], -M, 1e-4 * M, "gradient moment x " << s.x);
    PROCHE(s.v[0], 0.0, 1e-4 * M, "no axial force x " << s.x);
  }
  for (int cas = 1; cas <= 2; ++cas)
    for (double v : noeud(CHARG, cas, 2, 3)) EXPECT_NEAR(v, 0.0, 1e-6);
  ASSERT_TRUE(x.blocs.count("C2"));
  PROCHE(x.blocs.at("C2").section(1, 5.0) ? x.blocs.at("C2").section(1, 5.0)->v.at(2)
                                           : x.blocs.at("C2").barres.at(0).v.at(2),
         -M, 2e-4 * M, "listed gradient moment");
}

// ---------------------------------------------------------------------------------------------
// 8. Two spans of L = 20 m built span by span and post-tensioned (A = 6 m2,
//    I = 4 m4). Cables 1 and 2: one parabola per span, sag f = 0.4 m, zero
//    eccentricity at the supports, P = 2 x 0.0015 x 1400 = 4.2 MN without
//    friction or draw-in.
//    Phase 1: span 1 alone on supports 1 and 2, cable 1 tensioned: a simple
//      beam, so M(x) = -P e(x) (Mz = P e(x), Mz = -sagging), N = P
//      (compression) and no reaction at all from the prestress.
//    Phase 2: span 2 and support 3, cable 2 tensioned in span 2. Force
//      method on the beam of 2L released at support 2: the primary moment
//      M0 = -P e(x) in span 2 and the unit-load moment m1 = (2L - x)/2 give
//      EI d10 = int M0 m1 = P f L^2 / 6 and EI d11 = 2 int (x/2)^2 = L^3/6,
//      so X = -d10/d11 = -P f / L at support 2, P f / (2L) at each end, and
//      the secondary moment over support 2 is X L/2: sagging P f / 2.
//      Cable 1 follows the bending of span 1 (a gain of 2e-4 of its force
//      at most, see below), hence a tolerance of 1e-3 of P f on these values.
//    Phase 3: cable 3 over both spans (device 2: mu = 0.18, k = 0.002 /m,
//      draw-in 6 mm), tensioned from both ends: outside the draw-in zones
//      (lambda = sqrt(g Ep / p) ~ 14 m from each anchor, p ~ sigma0 (mu
//      |y''| + k)) the tension is sigma0 exp(-(mu alpha + k s)), alpha the
//      angle turned and s the length from the nearer anchor, along the
//      profile of the trace: y = -0.5 (2u - u^2) for u = x/10 in [0, 1],
//      y = -0.5 + 0.8 (3v^2 - 2v^3) for v = (x - 10)/10 in [0, 1], then
//      symmetric about the pier.
//    Phase 4: an independent access span and its cable of units tensioned
//      one after the other (elastic shortening, below).
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, PostTensionedTwoSpanBeamBuiltSpanBySpan) {
  const Execution& x = executer("precontrainte");
  sans_message(x);
  constexpr double Lp = 20.0, f = 0.4, P = 2 * 0.0015 * 1400;
  auto e = [&](double s) { return -f * 4 * (s / Lp) * (1 - s / Lp); };
  // The cable's force along the bar: P cos(theta), theta its slope angle.
  auto cos_theta = [&](double s) { return std::cos(std::atan(-f * 4 * (1 - 2 * s / Lp) / Lp)); };
  // The cable's pieces of 0.25 m each spread their deviation force over
  // their stretch of bar: p h^2 / 8 = (8 P f / L^2) h^2 / 8 ~ 2.6e-4 P f.
  const double tolM = 4e-4 * P * f, tolR = 1e-4 * P * f / Lp;
  // Phase 1.
  for (int a = 1; a <= 2; ++a)
    for (double r : appui(PHASAGE, 1, a, 3)) PROCHE(r, 0.0, tolR, "phase 1 reaction of support " << a);
  const auto b1 = barre(PHASAGE, 1, 1, 3);
  ASSERT_EQ(b1.size(), 9u);
  for (const auto& s : b1) {
    PROCHE(s.v[2], -P * cos_theta(s.x) * e(s.x), tolM, "phase 1 Mz at x " << s.x);
    PROCHE(s.v[0], P * cos_theta(s.x), 1e-4 * P, "phase 1 N at x " << s.x);
  }
  // Phase 2.
  const double tol2 = 1e-3 * P * f;
  PROCHE(appui(PHASAGE, 2, 2, 3)[1], -P * f / Lp, tol2 / Lp, "phase 2 R2");
  PROCHE(appui(PHASAGE, 2, 1, 3)[1], P * f / (2 * Lp), tol2 / Lp, "phase 2 R1");
  PROCHE(appui(PHASAGE, 2, 3, 3)[1], P * f / (2 * Lp), tol2 / Lp, "phase 2 R3");
  const auto b2 = barre(PHASAGE, 2, 2, 3);
  ASSERT_FALSE(b2.empty());
  PROCHE(b2.front().v[2], -P * f / 2, tol2, "secondary moment over support 2");
  for (const auto& s : b2)
    PROCHE(s.v[2], -P * cos_theta(s.x) * e(s.x) - P * f / 2 * (1 - s.x / Lp), tol2, "phase 2 Mz of span 2 at x " << s.x);
  // Cable 1 follows span 1's bending under the secondary moment M(x) = P f
  // x / (2L) (sagging): at its point x, e(x) below the axis, it lengthens by
  // -e(x) M(x) / EI, a gain Ep (-e(x)) M(x) / EI (at most 0.26 MPa, near
  // 2L/3), computed after the load of phase 2 and stored with the phase. Its
  // mean over the cable is Ep P f^2 / (6 EI). The displacements it follows
  // are interpolated linearly between study points 2.5 m apart: the
  // deflection's slope so taken differs from the rotation by up to kappa h /
  // 2, and the cable's slope e' (up to 0.08) turns that into a strain, up to
  // Ep e' kappa h / 2 ~ 0.07 MPa at a point (a quarter of the largest gain),
  // which mostly averages out over the cable: the mean is checked, to 3 %.
  const auto cable1 = qor_test_cables::POINTS_CABLE(1, 1, 2, 210);
  ASSERT_FALSE(cable1.empty());
  constexpr double EI = 36000 * 4.0, Ep = 190000;
  double somme = 0, x0 = 0, g0 = 0;
  for (std::size_t i = 0; i < cable1.size(); ++i) {
    const double X = cable1[i].xyz[0], g = cable1[i].sigma - 1400;
    if (i > 0) somme += 0.5 * (g + g0) * (X - x0);
    x0 = X, g0 = g;
  }
  const double moyenne = Ep * P * f * f / (6 * EI);
  PROCHE(somme / Lp, moyenne, 0.03 * moyenne, "mean gain of cable 1");
  // Phase 3: the tension table of cable 3 stored under the phase.
  const auto cable3 = qor_test_cables::POINTS_CABLE(3, 3, 3, 210);
  ASSERT_FALSE(cable3.empty());
  // The angle turned and the length from each anchor along the cable's
  // points; the tension the friction alone leaves, from the nearer anchor.
  const auto n = std::int32_t(cable3.size());
  std::vector<std::array<double, 3>> xy(std::size_t(n) + 1);
  std::vector<double> sigma(std::size_t(n) + 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    xy[std::size_t(i)] = cable3[std::size_t(i - 1)].xyz;
    sigma[std::size_t(i)] = cable3[std::size_t(i - 1)].sigma;
  }
  // The tangent's angle at each point: given at the anchors (-0.1 and 0.1),
  // by central differences elsewhere (second order in the spacing).
  auto tangente = [&](std::int32_t i) {
    if (i == 1 || i == n) return i == 1 ? -0.1 : 0.1;
    const auto &p = xy[std::size_t(i - 1)], &q = xy[std::size_t(i + 1)];
    return std::atan2(q[1] - p[1], q[0] - p[0]);
  };
  auto frottement = [&](std::int32_t de, std::int32_t a) {
    std::vector<double> s(std::size_t(n) + 1);
    double alpha = 0, longueur = 0;
    const int pas = a > de ? 1 : -1;
    s[std::size_t(de)] = 1488;
    for (std::int32_t i = de; i != a; i += pas) {
      const auto &p = xy[std::size_t(i)], &q = xy[std::size_t(i + pas)];
      alpha += std::fabs(tangente(i + pas) - tangente(i));
      longueur += std::hypot(q[0] - p[0], q[1] - p[1]);
      s[std::size_t(i + pas)] = 1488 * std::exp(-(0.18 * alpha + 0.002 * longueur));
    }
    return s;
  };
  const auto depuis_origine = frottement(1, n), depuis_extremite = frottement(n, 1);
  int vus = 0;
  double rentree = 0;  // integral of the draw-in loss from the origin
  for (std::int32_t i = 1; i <= n; ++i) {
    const double X = xy[std::size_t(i)][0];
    const double attendu = X <= 20 ? depuis_origine[std::size_t(i)] : depuis_extremite[std::size_t(i)];
    if (i < n && X < 20)
      rentree += 0.5 * (attendu - sigma[std::size_t(i)] + depuis_origine[std::size_t(i + 1)] - sigma[std::size_t(i + 1)]) *
                 std::hypot(xy[std::size_t(i + 1)][0] - X, xy[std::size_t(i + 1)][1] - xy[std::size_t(i)][1]);
    if (X < 17 || X > 23) continue;
    PROCHE(sigma[std::size_t(i)], attendu, 1e-4 * 1488, "sigma at x " << X);
    ++vus;
  }
  EXPECT_GE(vus, 4);
  // The draw-in g shortens the cable by the integral of the loss over Ep.
  PROCHE(rentree / 190000, 0.006, 0.006 * 1e-2, "draw-in");
  EXPECT_LT(sigma[1], 1488 * 0.95);

  // Phase 4: the access span (bar 3, independent of the others) and its
  // centred cable 4, four units of 0.0015 m2 at 1400 MPa tensioned one after
  // the other: the concrete stress sigma_c = 4 x 0.0015 x 1400 / 6 = 1.4 MPa
  // shortens the units tensioned before the last; the mean elastic loss is
  // (n - 1) / (2 n) (Ep / E) sigma_c, the same at every point of a centred
  // cable under a uniform compression.
  const auto cable4 = qor_test_cables::POINTS_CABLE(4, 4, 4, 210);
  ASSERT_FALSE(cable4.empty());
  constexpr int nu = 4;
  const double sigma_c = nu * 0.0015 * 1400 / 6.0, perte = (nu - 1) / (2.0 * nu) * (Ep / 36000) * sigma_c;
  for (std::size_t i = 0; i < cable4.size(); ++i)
    PROCHE(cable4[i].sigma, 1400 - perte, 1e-3 * perte, "cable 4 point " << i + 1);
  for (const auto& s : barre(PHASAGE, 4, 3, 3))
    PROCHE(s.v[0], nu * 0.0015 * (1400 - perte), 1e-4 * nu * 0.0015 * 1400, "bar 3 N at x " << s.x);
}

// 9. A pre-tensioned beam: simple span L = 10 m (E = 35000 MPa, A = 0.18 m2,
//    I = 0.0054 m4, no weight), a straight tendon of 10 x 150 mm2 at e = 0.2
//    below the axis, 1400 MPa on the bed less 30 MPa of instantaneous loss,
//    linear bond over lt = 1 m at each end. Released, the tendon transmits
//    P c(x), P = 10 x 150e-6 x 1370 = 2.055 MN, c(x) = min(x, L - x)/lt up to
//    1, and follows the concrete it shortens (elastic loss at release): the
//    concrete's strain at the tendon, N (1/A + e^2/I) / E, costs the tendon
//    Ep times it, weighted by c where the bond transmits c, so that
//    N = P c - a c N with a = (Ep/E) Ap (1/A + e^2/I) = 0.1083:
//    N = P c / (1 + a c) (compression), M = e N (hogging), no reaction. The
//    phase applies the pending losses twice at most, which leaves (a c)^3 of
//    N pending: 2e-3 of P. By the unit-load method, with M symmetric:
//      end rotation  theta = (1/EI) int M (1 - x/L) dx,
//      shortening    dL    = int N dx / EA,
//    integrated by Simpson's rule.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, PretensionedBeamReleasedFromItsBed) {
  const Execution& x = executer("pretension");
  sans_message(x);
  constexpr double L = 10, lt = 1, e = 0.2, E = 35000, A = 0.18, I = 0.0054;
  constexpr double P = 10 * 150e-6 * (1400 - 30), a = 195000 / E * 10 * 150e-6 * (1 / A + e * e / I);
  auto c = [&](double s) { return std::min(1.0, std::min(s, L - s) / lt); };
  auto N = [&](double s) { return P * c(s) / (1 + a * c(s)); };
  for (int j : {1, 2}) PROCHE(appui(PHASAGE, 1, j, 3)[1], 0.0, 1e-9, "no reaction from prestress, support " << j);
  const auto b = barre(PHASAGE, 1, 1, 3);
  ASSERT_EQ(b.size(), 9u);
  for (std::size_t k = 0; k < b.size(); ++k) {
    // x = lt, L - lt: the last bond forces are spread over the stretch around it
    if (k == 2 || k == 6) continue;
    SCOPED_TRACE(b[k].x);
    PROCHE(b[k].v[0], N(b[k].x), 2e-3 * P, "axial force");
    PROCHE(b[k].v[2], e * N(b[k].x), 2e-3 * P * e, "moment");
  }
  double theta = 0, dL = 0;
  const int n = 2000;
  for (int i = 0; i <= n; ++i) {
    const double s = L * i / n, w = (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * L / n / 3;
    theta += w * e * N(s) * (1 - s / L) / (E * I);
    dL += w * N(s) / (E * A);
  }
  PROCHE(noeud(PHASAGE, 1, 1, 3)[2], theta, 2e-3 * theta, "camber: rotation at the origin");
  PROCHE(noeud(PHASAGE, 1, 2, 3)[2], -theta, 2e-3 * theta, "camber: rotation at the end");
  PROCHE(noeud(PHASAGE, 1, 2, 3)[0], -dL, 2e-3 * dL, "shortening");
}

// The three-span bridge under the EN 1998-1 spectrum (examples/spectre.qor):
// one spectral case a direction (11 in X, 12 in Y), their combinations
// COMB 1 = E11 + 0.3 E12 and COMB 2 = 0.3 E11 + E12 of the effects already
// combined over the modes, at every support and every component; the
// mirror piers 3 and 4 and the mirror abutments 1 and 2 alike; the X case
// moves the piers along X alone, the Y case across alone.
TEST_F(Exemples, SpectrumDirectionsCombinedByTheEn1998Rule) {
  const Execution& x = executer("spectre");
  sans_message(x);
  constexpr int SPECT = QOR_RESU_RESULTATS::RES_SPECTRE;
  for (int a = 1; a <= 4; ++a) {
    SCOPED_TRACE(a);
    const auto ex = appui(SPECT, 11, a, 6), ey = appui(SPECT, 12, a, 6);
    const auto c1 = appui(COMB, 1, a, 6), c2 = appui(COMB, 2, a, 6);
    for (std::size_t k = 0; k < 6; ++k) {
      const double tol = 1e-9 * (1 + std::abs(ex[k]) + std::abs(ey[k]));
      PROCHE(c1[k], ex[k] + 0.3 * ey[k], tol, "COMB 1 component " << k);
      PROCHE(c2[k], 0.3 * ex[k] + ey[k], tol, "COMB 2 component " << k);
    }
    const int miroir = a <= 2 ? 3 - a : 7 - a;
    const auto m1 = appui(COMB, 1, miroir, 6);
    for (std::size_t k = 0; k < 6; ++k) PROCHE(c1[k], m1[k], 1e-6 * (1 + std::abs(c1[k])), "mirror " << k);
  }
  const auto px = appui(SPECT, 11, 3, 6), py = appui(SPECT, 12, 3, 6);
  EXPECT_GT(px[0], 0.0);
  EXPECT_NEAR(px[1], 0.0, 1e-6 * px[0]);
  EXPECT_GT(py[1], 0.0);
  EXPECT_NEAR(py[0], 0.0, 1e-6 * py[1]);
  // The comment states the combinations.
  EXPECT_NE(x.listing.find("Titre : Ex + 0.3 Ey"), std::string::npos);
}

// 10. Natural modes of a simply supported steel beam, L = 10 m in 10 bars
//    (E = 2.1e8 kPa, A = 0.01 m2, I = 8e-5 m4, m = 78.5 x 0.01 / 10 =
//    0.0785 t/m from the material), masses lumped at the nodes (m h / 2 on
//    both translations at each end of a bar), and 0.5 t added at the middle
//    node on both translations. Reference: the same K (dense frame solver)
//    and lumped M, rotations (massless) condensed out, solved as a dense
//    generalized eigenproblem (ModesDenses.hpp). The moving mass is what the
//    supports leave: in x all but node 1's m h / 2, in y all but both ends'.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, NaturalModesOfABeamWithACentralMass) {
  const Execution& x = executer("modes");
  sans_message(x);
  constexpr int NB = 11;
  constexpr double E = 2.1e8, A = 0.01, I = 8e-5, m = 78.5 * 0.01 / 10, h = 1.0, M0 = 0.5;
  Ossature o;
  for (int i = 0; i < NB; ++i) o.ajouter_noeud({h * i, 0, 0});
  for (int i = 0; i + 1 < NB; ++i) {
    ossature_dense::Barre b;
    b.o = i, b.e = i + 1, b.E = E, b.G = E / 2.6, b.A = A, b.Ix = I, b.Iy = I, b.Iz = I;
    o.barres.push_back(b);
  }
  o.bloque[0][0] = o.bloque[0][1] = true;
  o.bloque[NB - 1][1] = true;
  o.type_probleme(210);
  modes_denses::Mat M(6 * NB, std::vector<double>(6 * NB, 0.0));
  for (int i = 0; i + 1 < NB; ++i)
    for (int n : {i, i + 1})
      for (int d : {0, 1}) M[std::size_t(6 * n + d)][std::size_t(6 * n + d)] += m * h / 2;
  for (int d : {0, 1}) M[6 * 5 + std::size_t(d)][6 * 5 + std::size_t(d)] += M0;
  const auto libres = modes_denses::libres(o);
  const auto Ml = modes_denses::extraire(M, libres);
  const auto ref = modes_denses::generalise_condense(modes_denses::extraire(modes_denses::rigidite(o), libres), Ml);
  auto frequence = [&](std::size_t k) { return std::sqrt(ref.paires.lambda[k]) / (2 * M_PI); };
  // Effective mass in y of reference mode k: (x' M r_y)^2, x' M x = 1.
  auto masse_effective_y = [&](std::size_t k) {
    double s = 0;
    for (std::size_t i = 0; i < ref.masses.size(); ++i)
      if (libres[ref.masses[i]] % 6 == 1) s += Ml[ref.masses[i]][ref.masses[i]] * ref.paires.x[k][i];
    return s * s;
  };
  const double mobile_x = m * 10 + M0 - m * h / 2, mobile_y = m * 10 + M0 - m * h;

  // Stored: the table "+MOD0" of the saved project.
  MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR t;
  bool existe = false;
  int ier = 0;
  MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
  ASSERT_TRUE(existe);
  ASSERT_GE(t.NB_MODE, 5);
  PROCHE(t.MASSE_TOT, mobile_x + mobile_y, 1e-9, "total moving mass");
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    const double f = frequence(k);
    PROCHE(1.0 / t.MODES[k].PERIODE, f, 1e-6 * f, "frequency");
    PROCHE(t.MODES[k].TAUX_PARTK[1], masse_effective_y(k) / mobile_y, 1e-5, "share of the moving mass in y");
  }
  // Without the added mass mode 1 would be (pi / 2 L^2) sqrt(EI / m) =
  // 7.27 Hz; with it, below; mode 2 is antisymmetric (the middle node does
  // not move in y), 4 x 7.27 less the lumping's 1e-3.
  EXPECT_LT(frequence(0), 7.27);
  PROCHE(frequence(1), 4 * M_PI / 200 * std::sqrt(E * I / m), 2e-3 * 29.1, "mode 2");
  // Listed: the three modes asked, to the 5 digits printed.
  std::vector<double> listees;
  std::istringstream lignes(x.listing);
  for (std::string l; std::getline(lignes, l);) {
    const auto p = l.find("Frequence");
    if (p != std::string::npos) listees.push_back(std::stod(l.substr(l.find(':', p) + 1)));
  }
  ASSERT_EQ(listees.size(), 3u) << x.listing;
  for (std::size_t k = 0; k < 3; ++k) PROCHE(listees[k], frequence(k), 2e-4 * frequence(k), "listed frequency " << k + 1);
}


// ---------------------------------------------------------------------------------------------
// 10b. A pier clamped at its foot, H = 8 m (E = 3E7, I = 0.5), with the deck's
//    800 t at its head, under a triangular ground pulse along x (0 to 3 m/s2
//    at 0.1 s, back to 0 at 0.2 s, then 0 to 0.4 s), average acceleration,
//    no damping: a single oscillator of k = 3EI/H^3. Each stored step's
//    head displacement against the exact response of u'' + w^2 u = -ag(t)
//    with ag linear by pieces (the free and the linear forced response on
//    each piece), to the scheme's phase error (w dt)^2/12 per radian; the
//    envelope is the max and min of the stored steps; the base shear is
//    k u at every step; the same pulse given as a list runs the same.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, PierUnderAGroundAccelerogram) {
  namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
  const Execution& x = executer("accelerogramme");
  sans_message(x);
  const double E = 3e7, I = 0.5, H = 8.0, m = 800.0, k = 3 * E * I / (H * H * H), w = std::sqrt(k / m), dt = 0.01;
  auto ag = [](double t) { return t <= 0.1 ? 30 * t : t <= 0.2 ? 3 - 30 * (t - 0.1) : 0.0; };
  // Exact state at the grid times: on [t, t + dt] ag = g0 + s tau.
  std::vector<double> exacte{0.0};
  double u = 0, v = 0;
  for (int i = 0; i < 40; ++i) {
    const double t = i * dt, g0 = ag(t), s = (ag(t + dt) - g0) / dt;
    const double A = u + g0 / (w * w), B = (v + s / (w * w)) / w;
    u = A * std::cos(w * dt) + B * std::sin(w * dt) - (g0 + s * dt) / (w * w);
    v = -A * w * std::sin(w * dt) + B * w * std::cos(w * dt) - s / (w * w);
    exacte.push_back(u);
  }
  double amplitude = 0;
  for (double e : exacte) amplitude = std::max(amplitude, std::fabs(e));
  ASSERT_GT(amplitude, 1e-3);
  double umax = -1e30, umin = 1e30;
  for (int p = 1; p <= 41; ++p) {
    SCOPED_TRACE(p);
    TG::TIM_GEN_T_EFFET_STR r;
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_DVA, existe, ier, p);
    ASSERT_TRUE(existe);
    ASSERT_TRUE(r.TAB_DVA);
    EXPECT_NEAR(r.TEMPS, (p - 1) * dt, 1e-12);
    const double ux = (*r.TAB_DVA)(4, 1);  // node 2, x
    const double phase = w * w * dt * dt / 12 * w * r.TEMPS;
    EXPECT_NEAR(ux, exacte[std::size_t(p - 1)], 0.02 * amplitude + phase * amplitude);
    EXPECT_EQ((*r.TAB_DVA)(1, 1), 0.0);  // the clamped foot
    umax = std::max(umax, ux), umin = std::min(umin, ux);
    // The base shear: the pier's stiffness times the head's displacement.
    TG::TIM_GEN_T_LIRE_EN_BD(r, 1, TG::EFF_REAC, existe, ier, p);
    ASSERT_TRUE(existe);
    EXPECT_NEAR(std::fabs((*r.TAB_REAC)(1, 1)), k * std::fabs(ux), 1e-4 * k * amplitude);  // the penalty of the support
  }
  TG::TIM_GEN_ENV_STR env;
  bool existe = false;
  int ier = 0;
  TG::TIM_GEN_ENV_LIRE_EN_BD(env, 1, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(env.NB_PAS, 41);
  EXPECT_EQ(env.TAB_DVA_ENV(4, 1, 1), umax);
  EXPECT_EQ(env.TAB_DVA_ENV(4, 1, 2), umin);
  EXPECT_EQ(std::string(env.TITRE.begin(), env.TITRE.end()), "impulsion triangulaire");
  // Published as a results record of kind 14: the head between its
  // extremes, the pier's base moment up to k H max|u| (the massless pier
  // carries the static force k u at its head).
  {
    std::vector<double> max;
    const std::vector<double> min = noeud(QOR_RESU_RESULTATS::RES_HISTOIRE, 1, 2, 3, &max);
    EXPECT_EQ(min[0], umin);
    EXPECT_EQ(max[0], umax);
    const auto pied = barre(QOR_RESU_RESULTATS::RES_HISTOIRE, 1, 1, 3);
    ASSERT_FALSE(pied.empty());
    const double m_pied = k * 8.0 * std::max(umax, -umin);
    EXPECT_NEAR(std::max(std::fabs(pied[0].v[2]), std::fabs(pied[0].max[2])), m_pied, 1e-4 * m_pied);
  }

  // Accelerogram 2, the same pulse given as a list to 0.2 s: its rows start
  // at t = 0 as the recorded lines do, so its 21 steps are those of history 1.
  TG::TIM_GEN_ENV_LIRE_EN_BD(env, 2, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(env.NB_PAS, 21);
  for (int p = 1; p <= 21; ++p) {
    TG::TIM_GEN_T_EFFET_STR r1, r2;
    TG::TIM_GEN_T_LIRE_EN_BD(r1, 1, TG::EFF_DVA, existe, ier, p);
    TG::TIM_GEN_T_LIRE_EN_BD(r2, 2, TG::EFF_DVA, existe, ier, p);
    ASSERT_TRUE(existe && r1.TAB_DVA && r2.TAB_DVA) << p;
    EXPECT_EQ(r2.TEMPS, r1.TEMPS);
    EXPECT_NEAR((*r2.TAB_DVA)(4, 1), (*r1.TAB_DVA)(4, 1), 1e-12 * amplitude) << p;
  }
}

// The rows of the block that follows the first line holding `objet` after
// `debut` in the listing, up to its closing line: each row its numbers.
static std::vector<std::vector<double>> LIGNES_HISTOIRE(const std::string& listing, std::size_t debut,
                                                        const std::string& objet, std::size_t& fin) {
  std::vector<std::vector<double>> rows;
  std::size_t p = listing.find(objet, debut);
  if (p == std::string::npos) return rows;
  p = listing.find("Temps", p);
  p = listing.find('\n', p) + 1;
  while (p < listing.size()) {
    const std::size_t e = listing.find('\n', p);
    const std::string l = listing.substr(p, e - p);
    p = e + 1;
    // The block ends at the next object, heading or history; page headers
    // and the repeated history heading hold words and are passed over.
    const bool fin_bloc = l.find("Temps") != std::string::npos || l.find("Sollicitation") != std::string::npos ||
                          (l.find("HISTORIQUE :") != std::string::npos && l.find("(suite)") == std::string::npos) ||
                          l.find("Noeud :") != std::string::npos || l.find("Appui :") != std::string::npos ||
                          l.find("Barre :") != std::string::npos;
    if (fin_bloc) {
      p -= l.size() + 1;
      break;
    }
    std::istringstream in(l);
    std::vector<double> r;
    for (double v; in >> v;) r.push_back(v);
    if (!r.empty() && in.eof()) rows.push_back(r);  // page headers hold words
  }
  fin = p;
  return rows;
}

// The history listed at the end of the example: the head's displacement at
// every step is the Duhamel solution (as above), its largest value that
// solution's largest; the support's horizontal reaction is -k u; the pier
// gives two blocks of one row per step.
TEST_F(Exemples, PierAccelerogramHistoryListing) {
  const Execution& x = lancer("accelerogramme");
  sans_message(x);
  const double E = 3e7, I = 0.5, H = 8.0, m = 800.0, k = 3 * E * I / (H * H * H), w = std::sqrt(k / m), dt = 0.01;
  auto ag = [](double t) { return t <= 0.1 ? 30 * t : t <= 0.2 ? 3 - 30 * (t - 0.1) : 0.0; };
  std::vector<double> exacte{0.0};
  double u = 0, v = 0;
  for (int i = 0; i < 40; ++i) {
    const double t = i * dt, g0 = ag(t), s = (ag(t + dt) - g0) / dt;
    const double A = u + g0 / (w * w), B = (v + s / (w * w)) / w;
    u = A * std::cos(w * dt) + B * std::sin(w * dt) - (g0 + s * dt) / (w * w);
    v = -A * w * std::sin(w * dt) + B * w * std::cos(w * dt) - s / (w * w);
    exacte.push_back(u);
  }
  double amplitude = 0, umax_exact = -1e30;
  for (double e : exacte) amplitude = std::max(amplitude, std::fabs(e)), umax_exact = std::max(umax_exact, e);

  const std::string& l = x.listing;
  const std::size_t h = l.find("--- RESULTATS DE L HISTORIQUE :        1 --- impulsion triangulaire");
  ASSERT_NE(h, std::string::npos);
  EXPECT_EQ(l.find("RESULTATS DE L HISTORIQUE :        2"), std::string::npos);  // only the history asked
  std::size_t fin = 0;
  const auto noeud = LIGNES_HISTOIRE(l, h, "Noeud :         2", fin);
  ASSERT_EQ(noeud.size(), 41u);
  double umax = -1e30;
  for (std::size_t p = 0; p < noeud.size(); ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(noeud[p].size(), 4u);  // t, DX, DY, RZ
    EXPECT_NEAR(noeud[p][0], double(p) * dt, 1e-9);
    const double phase = w * w * dt * dt / 12 * w * noeud[p][0];
    EXPECT_NEAR(noeud[p][1], exacte[p], 0.02 * amplitude + phase * amplitude);
    umax = std::max(umax, noeud[p][1]);
  }
  EXPECT_NEAR(umax, umax_exact, 0.03 * amplitude);

  const auto appui = LIGNES_HISTOIRE(l, h, "Appui :         1", fin);
  ASSERT_EQ(appui.size(), 41u);
  for (std::size_t p = 0; p < appui.size(); ++p)
    EXPECT_NEAR(appui[p][1], -k * noeud[p][1], 1e-3 * k * amplitude) << p;

  ASSERT_NE(l.find("Sollicitation  :  K*U", h), std::string::npos);
  const auto pied = LIGNES_HISTOIRE(l, h, "Barre :         1", fin);
  const auto tete = LIGNES_HISTOIRE(l, fin - 1, "Temps", fin);
  ASSERT_EQ(pied.size(), 41u);
  ASSERT_EQ(tete.size(), 41u);
  for (std::size_t p = 0; p < pied.size(); ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(pied[p].size(), 5u);  // t, x, N, Ty, Mz
    EXPECT_EQ(pied[p][1], 0.0);
    // The massless pier carries k u: shear k u, moment k u H at its foot,
    // none at its head (printed to five figures).
    EXPECT_NEAR(std::fabs(pied[p][3]), k * std::fabs(noeud[p][1]), 1e-4 * k * amplitude);
    EXPECT_NEAR(std::fabs(pied[p][4]), k * H * std::fabs(noeud[p][1]), 1e-4 * k * H * amplitude);
    ASSERT_EQ(tete[p].size(), 5u);
    EXPECT_NEAR(tete[p][1], H, 1e-4);
    EXPECT_NEAR(tete[p][4], 0.0, 1e-4 * k * H * amplitude);
  }
}

// ---------------------------------------------------------------------------------------------
// 10b. A footbridge of 40 m on two supports (steel, E I = 8.295e6 kN m2,
//    2 t/m, f1 = 2.00 Hz, 2 % of damping on mode 1 by a mass-proportional
//    C) under two dynamic loads:
//    - a crowd walking at f1: 0.056 kN/m harmonic with the signs of mode 1;
//      from rest at resonance the midspan amplitude grows as
//      A (1 - exp(-xi w t)) toward A = 4 q L^4 / (pi^5 E I) / (2 xi): the
//      largest over 10 s is A (1 - exp(-xi w 10)) to a few per cent (the
//      growth is read at the crests);
//    - a vehicle of two 100 kN axles 3 m apart crossing at 10 m/s (speed
//      parameter v pi / (w1 L) = 0.06): the largest midspan deflection is
//      the static one of the axles symmetric about midspan,
//      2 P a (3 L^2 - 4 a^2) / (48 E I), a = 18.5 m, amplified by a few
//      per cent at most.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, FootbridgeUnderWalkersAndAVehicle) {
  namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
  const Execution& x = executer("dynamique");
  sans_message(x);
  const double L = 40.0, EI = 2.1e8 * 0.0395, m = 7.85 * 0.2548, xi = 0.02;
  const double w1 = std::pow(M_PI / L, 2) * std::sqrt(EI / m);
  const int milieu = 3 * 10 + 2;  // node 11, y
  auto extreme = [&](int histoire, int& nb_pas) {
    TG::TIM_GEN_ENV_STR env;
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_ENV_LIRE_EN_BD(env, histoire, existe, ier);
    EXPECT_TRUE(existe) << histoire;
    nb_pas = env.NB_PAS;
    return existe ? std::array<double, 2>{env.TAB_DVA_ENV(milieu, 1, 1), env.TAB_DVA_ENV(milieu, 1, 2)}
                  : std::array<double, 2>{0, 0};
  };
  int nb_pas = 0;
  // The walkers: 10 s in steps of 0.01 s.
  const auto f = extreme(2, nb_pas);
  EXPECT_EQ(nb_pas, 1000);
  const double A = 4 * 0.056 * std::pow(L, 4) / (std::pow(M_PI, 5) * EI) / (2 * xi);
  const double attendu = A * (1 - std::exp(-xi * w1 * 10.0));
  EXPECT_NEAR(std::max(f[0], -f[1]), attendu, 0.03 * attendu);
  // The vehicle: until it has left the deck, (L + 2 Lc) / (v dt) + 1 steps.
  const auto c = extreme(1, nb_pas);
  const double a = 18.5, statique = 2 * 100 * a * (3 * L * L - 4 * a * a) / (48 * EI);
  EXPECT_GT(nb_pas, 420);
  EXPECT_GT(-c[1], statique);
  EXPECT_LT(-c[1], 1.1 * statique);
  EXPECT_LT(c[0], 0.1 * statique);  // no lift worth the name
  // Both histories published as results of kind 14: the midspan extremes as
  // the envelope holds them.
  for (int n : {1, 2}) {
    std::vector<double> max;
    const auto min = noeud(QOR_RESU_RESULTATS::RES_HISTOIRE, n, 11, 3, &max);
    int pas = 0;
    const auto env = extreme(n, pas);
    EXPECT_NEAR(min[1], env[1], 1e-9 * std::fabs(env[1])) << n;
    EXPECT_NEAR(max[1], env[0], 1e-9 * std::fabs(env[1])) << n;
  }
  // The vehicle's stored effects, quasi static at 10 m/s (few per cent above
  // the static values): the sagging moment at midspan (end of bar 10) with
  // an axle there, P L / 4 + P (L / 2 - 3) / 2 = 1850 kN m; the reaction of
  // support 1 with both axles near it, P + P (L - 3) / L = 192.5 kN.
  const auto sections = barre(QOR_RESU_RESULTATS::RES_HISTOIRE, 1, 10, 3);
  ASSERT_EQ(sections.size(), 2u);
  const auto& fin10 = sections.back();
  EXPECT_NEAR(fin10.x, 2.0, 1e-5);  // kept in single precision
  const double mz = std::max(std::fabs(fin10.v[2]), std::fabs(fin10.max[2]));
  EXPECT_GT(mz, 1850.0 * 0.999);
  EXPECT_LT(mz, 1850.0 * 1.1);
  const auto r1 = appui(QOR_RESU_RESULTATS::RES_HISTOIRE, 1, 1, 3);
  std::vector<double> r1max(3);
  {
    std::int32_t num = 1, rang = 0, nd = 0;
    std::vector<double> n(3);
    int ier = 0;
    L::QOR_RESU_LIRE_RESU_1APPUI(L::PAR_NUMERO, num, rang, 1, QOR_RESU_RESULTATS::RES_HISTOIRE, nd, n, r1max, ier);
  }
  const double ry = std::max(std::fabs(r1[1]), std::fabs(r1max[1]));
  EXPECT_GT(ry, 192.5 * 0.999);
  EXPECT_LT(ry, 192.5 * 1.1);

  // The history listed against time: the midspan deflection at every step
  // of the listing is the stored step's, within the envelope, and reaches
  // its extreme; the support's and the bar's blocks have a row per step.
  const std::string& l = x.listing;
  const std::size_t h = l.find("RESULTATS DE L HISTORIQUE :        1");
  ASSERT_NE(h, std::string::npos);
  std::size_t fin = 0;
  const auto mi = LIGNES_HISTOIRE(l, h, "Noeud :        11", fin);
  ASSERT_EQ(int(mi.size()), nb_pas);
  double plus_bas = 0;
  for (std::size_t p = 0; p < mi.size(); ++p) {
    ASSERT_EQ(mi[p].size(), 4u);  // t, DX, DY, RZ
    EXPECT_NEAR(mi[p][0], 0.01 * double(p), 1e-9);
    plus_bas = std::min(plus_bas, mi[p][2]);
  }
  EXPECT_NEAR(plus_bas, c[1], 1e-4 * statique);
  const auto appui1 = LIGNES_HISTOIRE(l, h, "Appui :         1", fin);
  EXPECT_EQ(int(appui1.size()), nb_pas);
  double ry_liste = 0;
  for (const auto& r : appui1) ry_liste = std::max(ry_liste, std::fabs(r.at(2)));
  EXPECT_NEAR(ry_liste, ry, 1e-3 * ry);
  LIGNES_HISTOIRE(l, h, "Barre :        10", fin);  // its first study point
  const auto milieu10 = LIGNES_HISTOIRE(l, fin - 1, "Temps", fin);  // its last, at midspan
  ASSERT_EQ(int(milieu10.size()), nb_pas);
  double mz_liste = 0;
  for (const auto& r : milieu10) {
    ASSERT_EQ(r.size(), 5u);  // t, x, N, Ty, Mz
    mz_liste = std::max(mz_liste, std::fabs(r[4]));
  }
  EXPECT_NEAR(mz_liste, mz, 1e-3 * mz);
}

// ---------------------------------------------------------------------------------------------
// 11. What the examples' comments state, against the same runs. Each row
//    quotes a piece of one comment line (a comment changed without its row
//    fails) and takes the last number written there (decimal comma), then
//    reads the quantity the comment names from the listing. The formulas
//    the comments give are checked by the tests above.
// ---------------------------------------------------------------------------------------------
// ---------------------------------------------------------------------------------------------
// Fire data of a reinforced-concrete beam 0.30 x 0.60 m under a 0.20 m slab,
// exposed to ISO 834 on three faces (examples/feu.qor): the data listing
// against the values of the data. Areas of the bars from their diameters:
// HA20 pi/4 x 0.02^2 = 3.1416E-4 m2, HA10 pi/4 x 0.01^2 = 7.8540E-5 m2;
// each bar an entry of one bar placed by its coordinates (3 HA20 and 2 HA10
// in the beam, 5 HA10 in the slab), which the data listing does not print:
// an entry line each, in the order given; the beam's faces y-, y+ and z- on
// exposure 1 (ISO 834), z+ on exposure 2 (adiabatic); the slab's lower face
// on 1, upper on 2.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, FireDataOfABeamAndSlabListedAsGiven) {
  const Execution& x = lancer("feu");
  sans_message(x);
  std::vector<std::string> lignes;
  std::istringstream in(x.listing);
  for (std::string l; std::getline(in, l);) {
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    if (!l.empty()) lignes.push_back(l);
  }
  // Each expected run of lines appears in the listing in this order.
  const std::vector<std::vector<std::string>> blocs = {
      {" --- SECTION :    1  --POUTRE 30x60  ---", "  . Rectangle", "  . Epaisseur                      : 0.60000",
       "  . Largeur                        : 0.30000", "  . Materiau                       :      1",
       "  . Numero d'exposition gauche(y-) :      1", "  . Numero d'exposition droite(y+) :      1",
       "  . Numero d'exposition inf(z-)    :      1", "  . Numero d'exposition sup(z+)    :      2"},
      {" --- SECTION :    2  --DALLE 20  ---", "  . Dalle", "  . Epaisseur                  : 0.20000",
       "  . Largeur                    :  1.0000", "  . Materiau                   :      1",
       "  . Numero d'exposition inf    :      1", "  . Numero d'exposition sup    :      2"},
      {"  --- EXPOSITION :     1 ---", "  . Type d'exposition : CN", "  . Protection : Non",
       "  . Coefficient thermique de convection EC1 (voir EXPOSITION, CONVLOI, dans doc/commandes.md)"},
      {"  --- EXPOSITION :     2 ---", "  . Type d'exposition : ADIABATIQUE"},
      {" --- ACIER :      1  --HA20  ---", "  . Diametre                 : 0.20000E-01",
       "  . Section                  : 0.31416E-03", "  . Module \u00e9lastique \u00e0 froid : 0.20000E+09",
       "  . Limite \u00e9lastique         : 0.50000E+06", "  . Classe X", "  . Lamin\u00e9 \u00e0 chaud"},
      {" --- ACIER :      2  --HA10  ---", "  . Diametre                 : 0.10000E-01",
       "  . Section                  : 0.78540E-04", "  . Module \u00e9lastique \u00e0 froid : 0.20000E+09",
       "  . Limite \u00e9lastique         : 0.50000E+06", "  . Classe N", "  . Lamin\u00e9 \u00e0 froid"},
      {" --- ARMATURE :    1 --POUTRE  ---", "  . aciers :           1, quantit\u00e9 :  1.0000",
       "  . aciers :           1, quantit\u00e9 :  1.0000", "  . aciers :           1, quantit\u00e9 :  1.0000",
       "  . aciers :           2, quantit\u00e9 :  1.0000", "  . aciers :           2, quantit\u00e9 :  1.0000",
       " --- ARMATURE :    2 --DALLE  ---", "  . aciers :           2, quantit\u00e9 :  1.0000",
       "  . aciers :           2, quantit\u00e9 :  1.0000", "  . aciers :           2, quantit\u00e9 :  1.0000",
       "  . aciers :           2, quantit\u00e9 :  1.0000", "  . aciers :           2, quantit\u00e9 :  1.0000"},
  };
  std::size_t i = 0;
  for (const auto& bloc : blocs) {
    while (i < lignes.size() && lignes[i] != bloc.front()) ++i;
    ASSERT_LT(i, lignes.size()) << "not listed: " << bloc.front() << "\n" << x.listing;
    for (std::size_t k = 0; k < bloc.size(); ++k, ++i) {
      // A page break may put its header lines inside a block.
      while (i < lignes.size() && lignes[i].rfind(" QOR ", 0) == 0) i += 2;
      ASSERT_LT(i, lignes.size());
      EXPECT_EQ(lignes[i], bloc[k]);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Section temperatures of a 2 cm slab whose two faces are held at 500
// degrees from 20 (examples/feu_temperatures.qor): at 0 minutes every cell
// holds 20; at 60 minutes 500 to the last digit (the slowest mode decays as
// exp(-pi^2 a t / e^2) with a = 1.5 / (1000 x 2000) = 7.5E-7 m2/s, e = 0.02 m:
// exp(-100)); one VTK file a duration in the folder of the data file's name
// cut to 15 characters, read back by VTK's reader.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, SectionTemperaturesOfASlabHeldAt500) {
  const Execution& x = lancer("feu_temperatures");
  sans_message(x);
  std::vector<std::string> l;
  std::istringstream in(x.listing);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  const auto temperatures = [&](const std::string& duree) {
    std::vector<double> t;
    const auto i = std::find(l.begin(), l.end(), " --- DUREE :    " + duree + "    ---");
    if (i == l.end() || i + 3 >= l.end()) return t;
    for (auto k = i + 2; k != i + 4; ++k) {
      std::istringstream m(*k);
      double y, z, v;
      if (m >> y >> z >> v) t.push_back(v);
    }
    return t;
  };
  EXPECT_EQ(temperatures("0.000000"), (std::vector<double>{20, 20})) << x.listing;
  EXPECT_EQ(temperatures("60.00000"), (std::vector<double>{500, 500})) << x.listing;
  const auto lu = lire_vtk::LIRE(dir_ / "feu_temperatures" / "feu_temperature" /
                                 "feu00000001section00000001duree0060.00.vtp");
  EXPECT_EQ(lire_vtk::UN(lu, "polys"), std::vector<std::string>{"2"});
  EXPECT_EQ(lire_vtk::TABLEAU(lu, "temperature"), (std::vector<double>{500, 500}));
  EXPECT_TRUE(fs::exists(dir_ / "feu_temperatures" / "feu_temperature" / "feu00000001section00000001duree0000.00.vtp"));
}

// ---------------------------------------------------------------------------------------------
// The fire listings of a fire case after its run (examples/feu_listes.qor: a
// 6 m simply supported beam in 12 bars of 0.5 m, 20 kN/m, 60 minutes of ISO
// 834 from below): each bar's hot characteristics under the mean of its end
// moments, q / 2 (x (6 - x) at its two ends) / 2 by hand (13.75 for bar 1,
// 88.75 for bar 6); the VTK files read back by VTK's reader against the bars
// and the listing. Bar i's segment runs from x = 0.5 (i - 1) to 0.5 i on its
// hot neutral fibre, H/2 - SUP above the axis (H = 0.6, SUP the bar's listed
// distance); its E1.S the listed one. The section's cells and the rebars of
// bar 6 lie in the plane x = 2.75 through its middle; the cells listed from
// 300 degrees are those the file holds at 300 or more; the listed maximum is
// the hottest cell of the file.
// ---------------------------------------------------------------------------------------------
TEST_F(Exemples, FireCaseListingsAndTheirFilesLieOnTheBar) {
  const Execution& x = lancer("feu_listes");
  EXPECT_EQ(x.code, 0) << x.console;
  std::vector<std::string> l;
  std::istringstream in(x.listing);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  const auto nombre_apres = [&](const std::string& cle, std::size_t depuis = 0) {
    for (std::size_t i = depuis; i < l.size(); ++i) {
      const auto p = l[i].find(cle);
      if (p != std::string::npos) return std::stod(l[i].substr(p + cle.size(), 12));
    }
    ADD_FAILURE() << "no " << cle << "\n" << x.listing;
    return 0.0;
  };
  // The first line of bar b's block of hot characteristics.
  const auto bloc = [&](int b) {
    const std::string tete = " --- BARRE :" + std::string(9 - std::to_string(b).size(), ' ') + std::to_string(b) + " ---";
    std::size_t i = 0;
    while (i < l.size() && (l[i] != tete || l[std::min(i + 3, l.size() - 1)].find("Effort") == std::string::npos)) ++i;
    return i;
  };
  constexpr int NB = 12;
  const double q = 20, L = 6, a = L / NB;
  std::array<double, NB + 1> sup{}, e1s{};
  for (int b = 1; b <= NB; ++b) {
    SCOPED_TRACE(b);
    const std::size_t i = bloc(b);
    ASSERT_LT(i, l.size()) << x.listing;
    const double x0 = a * (b - 1), x1 = a * b;
    const double M = -q / 2 * (x0 * (L - x0) + x1 * (L - x1)) / 2;
    EXPECT_NEAR(nombre_apres("M    =", i), M, 5e-5 * 90);
    sup[std::size_t(b)] = nombre_apres(":   SUP =", i);
    e1s[std::size_t(b)] = nombre_apres("E1.S  =", i);
    // Bent over its 0.6 height: the two fibre distances make up H; the cold
    // inertia behind the ratio, E2.I / (E2/E0 E0), is 0.3 0.6^3 / 12 =
    // 0.0054 (to the listing's 5 digits), the bar softened but not stiffened.
    EXPECT_NEAR(sup[std::size_t(b)] + nombre_apres("-       INF =", i), 0.6, 2e-5);
    const double e2i = nombre_apres("E2.I =", i), r2 = nombre_apres("E2/E0 =", i) / 100;
    const double e0 = nombre_apres("Module a froid E0 ", i);
    EXPECT_NEAR(e2i / (r2 * e0), 0.0054, 0.0054 * 2e-4);
    EXPECT_GT(r2, 0.2);
    EXPECT_LT(r2, 1.0);
  }
  // The three HA20 at 5 cm above the lower face (y = -0.30 + 0.05 from the
  // centre), each at its own place across the width (z = -0.10, 0, 0.10):
  // each listed at its point with a finite temperature, below that of the
  // hottest cell; the two corner bars alike (the section and its fire are
  // symmetric) and hotter than the middle one, nearer the heated sides.
  std::size_t ac = 0;
  while (ac < l.size() && l[ac].find(" Acier       : y(m)") == std::string::npos) ++ac;
  ASSERT_LT(ac + 3, l.size()) << x.listing;
  const double z_attendus[] = {-0.10, 0.0, 0.10};
  double t_aciers[3] = {};
  for (int k = 0; k < 3; ++k) {
    std::istringstream acier(l[ac + 1 + std::size_t(k)]);
    double ya = 0, za = 0, sa = 0;
    ASSERT_TRUE(acier >> ya >> za >> sa >> t_aciers[k]) << l[ac + 1 + std::size_t(k)];
    EXPECT_NEAR(ya, -0.25, 1e-3);
    EXPECT_NEAR(za, z_attendus[k], 1e-3);
    EXPECT_TRUE(std::isfinite(t_aciers[k]));
    EXPECT_GT(t_aciers[k], 100.0);
  }
  EXPECT_NEAR(t_aciers[0], t_aciers[2], 1e-3);
  EXPECT_GT(t_aciers[0], t_aciers[1]);
  const double ta = t_aciers[0];
  const fs::path d = dir_ / "feu_listes" / "feu_listes";
  const auto barre = lire_vtk::LIRE(d / "barre_chargeincendie00000001.vtp");
  EXPECT_EQ(lire_vtk::UN(barre, "lines"), std::vector<std::string>{std::to_string(NB)});
  const auto pts = lire_vtk::TOUS(barre, "point");
  ASSERT_EQ(pts.size(), std::size_t(2 * NB));
  const std::vector<double> E1S = lire_vtk::TABLEAU(barre, "E1.S");
  ASSERT_EQ(E1S.size(), std::size_t(NB));
  for (int b = 1; b <= NB; ++b) {
    SCOPED_TRACE(b);
    for (std::size_t k = 0; k < 2; ++k) {
      const auto& p = pts[std::size_t(2 * (b - 1)) + k];
      EXPECT_DOUBLE_EQ(std::stod(p[0]), a * double(b - 1 + int(k)));
      EXPECT_NEAR(std::stod(p[1]), 0.3 - sup[std::size_t(b)], 1e-5);  // the listing's 5 digits
      EXPECT_DOUBLE_EQ(std::stod(p[2]), 0.0);
    }
    EXPECT_NEAR(E1S[std::size_t(b - 1)], e1s[std::size_t(b)], 1e-4 * e1s[std::size_t(b)]);
  }
  // The cells of bar 6: a polygon each, every point in the plane x = 2.75.
  const auto beton = lire_vtk::LIRE(d / "beton_barre00000006chargeincendie00000001.vtp");
  const std::vector<double> T = lire_vtk::TABLEAU(beton, "temperature");
  ASSERT_FALSE(T.empty());
  EXPECT_EQ(std::to_string(T.size()), lire_vtk::UN(beton, "polys").at(0));
  for (const auto& p : lire_vtk::TOUS(beton, "point")) EXPECT_DOUBLE_EQ(std::stod(p[0]), 2.75);
  const auto chaudes = std::count_if(T.begin(), T.end(), [](double t) { return t >= 300; });
  std::size_t listees = 0, i = 0;
  while (i < l.size() && l[i].find(" Beton       : y(m)") == std::string::npos) ++i;
  // Up to the next command's listing; page breaks repeat the headings in between.
  for (++i; i < l.size(); ++i) {
    if (l[i].rfind(" --- RESULTATS", 0) == 0 && l[i].find("(suite)") == std::string::npos) break;
    std::istringstream m(l[i]);
    double v1, v2, v3, v4;
    std::string reste;
    if (m >> v1 >> v2 >> v3 >> v4 && !(m >> reste)) ++listees;
  }
  EXPECT_EQ(std::ptrdiff_t(listees), chaudes);
  const auto tmax = lire_vtk::TABLEAU(beton, "temperature_max");
  const std::size_t vm = [&] {
    for (std::size_t k = 0; k < l.size(); ++k)
      if (l[k].find("Val Max") != std::string::npos) return k;
    return l.size();
  }();
  ASSERT_LT(vm, l.size());
  EXPECT_NEAR(std::stod(l[vm].substr(l[vm].size() - 10)), *std::max_element(tmax.begin(), tmax.end()), 1e-3);
  EXPECT_LT(ta, *std::max_element(tmax.begin(), tmax.end()));
  // The three rebars at the middle of bar 6, and the index of the case's meshes.
  const auto aciers = lire_vtk::TOUS(lire_vtk::LIRE(d / "armature_barre00000006chargeincendie00000001.vtp"), "point");
  EXPECT_EQ(aciers.size(), 3u);
  for (const auto& p : aciers) EXPECT_DOUBLE_EQ(std::stod(p[0]), 2.75);
  EXPECT_EQ(lire_vtk::UN(lire_vtk::LIRE(d / "chargeincendie00000001.pvtp"), "pieces"), std::vector<std::string>{"1"});
}

TEST_F(Exemples, CommentsStateWhatTheProgramComputes) {
  using Lu = std::function<double(const Execution&)>;
  struct Affirme {
    const char* exemple;
    const char* texte;   // a piece of a comment line, ending with the value
    double tolerance;    // relative
    Lu lu;
  };
  auto section = [](std::string bloc, int barre, double x, std::size_t k) {
    return Lu([=](const Execution& e) {
      const auto* l = e.blocs.count(bloc) ? e.blocs.at(bloc).section(barre, x) : nullptr;
      EXPECT_NE(l, nullptr) << bloc << " bar " << barre << " x " << x;
      return l ? l->v.at(k) : std::nan("");
    });
  };
  auto appui_liste = [](const char* bloc, int a, std::size_t k) {
    return Lu([=](const Execution& e) { return e.blocs.at(bloc).appuis.at(a).at(k); });
  };
  auto noeud_liste = [](const char* bloc, int n, std::size_t k) {
    return Lu([=](const Execution& e) { return e.blocs.at(bloc).noeuds.at(n).at(k); });
  };
  // Listed effort k of a phase at abscissa x of a bar.
  auto phase = [&](int cas, int b, double x, std::size_t k) {
    const std::string bloc = "P" + std::to_string(cas);
    return Lu([=](const Execution& e) { return section(bloc.c_str(), b, x, k)(e); });
  };
  const Affirme rangs[] = {
      {"temperature", "N = +E.A.alpha.dT = +2112", 1e-4, section("C1", 1, 0.0, 0)},
      {"temperature", "Mz = -E.I.alpha.dT/h = -70,4", 1e-3, section("C2", 1, 0.0, 2)},
      {"poutre_deux_travees", "reactions 3qL/8 = 37,5", 1e-4, appui_liste("C1", 1, 1)},
      {"poutre_deux_travees", "10qL/8 = 125", 1e-4, appui_liste("C1", 2, 1)},
      {"poutre_deux_travees", "qL2/8 = 125", 1e-4, section("C1", 1, 10.0, 2)},
      {"poutre_deux_travees", "9qL2/128 = 70,3", 1e-3,
       [&](const Execution& e) { return -section("C1", 1, 3.75, 2)(e); }},
      {"poutre_deux_travees", "qL3/48EI = 9,645E-4", 1e-3,
       [&](const Execution& e) { return -noeud_liste("C1", 1, 2)(e); }},
      {"ressorts", "seuil sur 10 m, 200", 1e-4, [&](const Execution& e) { return 1500 - appui_liste("R1", 1, 1)(e); }},
      {"ressorts", "reste, 1300", 1e-4, appui_liste("R1", 1, 1)},
      {"ressorts", "noeud 2 descend de 1,3", 1e-4, [&](const Execution& e) { return -noeud_liste("R1", 2, 1)(e); }},
      {"precontrainte", "P = 2 x 0,0015 x 1400 = 4,2", 1e-4, phase(1, 1, 10.0, 0)},
      {"precontrainte", "moment 1,68", 1e-3, phase(1, 1, 10.0, 2)},
      {"precontrainte", "P f / 2 = 0,84", 2e-3, [&](const Execution& e) { return -phase(2, 2, 0.0, 2)(e); }},
      // The mean loss of the units tensioned one after the other, from the
      // force they leave in the access span.
      // (5 digits of N: 0.5 % of the loss)
      {"precontrainte", "190000/36000 x 1,4 = 2,77", 1e-2,
       [&](const Execution& e) { return 1400 - phase(4, 3, 10.0, 0)(e) / (4 * 0.0015); }},
      // The elastic loss at release, in per cent of the force on the bed.
      {"pretension", "relachement (pres de 10", 0.05, [&](const Execution& e) {
         return 100 * (1 - phase(1, 1, 5.0, 0)(e) / (10 * 150e-6 * (1400 - 30)));
       }},
      // The mean moment a fire bar's section is computed under: the listed
      // M of bar 6's hot characteristics.
      {"feu_listes", "(87,5 + 90) / 2 = 88,75", 1e-4, [&](const Execution& e) {
         const auto p = e.listing.find(" --- BARRE :        6 ---\n  \n  \n   Effort ");
         const auto m = e.listing.find("M    =", p);
         EXPECT_NE(p, std::string::npos) << e.listing;
         return p == std::string::npos || m == std::string::npos ? std::nan("") : -std::stod(e.listing.substr(m + 6, 14));
       }},
  };
  const std::regex nombre(R"([-+]?\d+(?:,\d+)?(?:[Ee][-+]?\d+)?)");
  for (const Affirme& a : rangs) {
    SCOPED_TRACE(std::string(a.exemple) + " : " + a.texte);
    const Execution& x = lancer(a.exemple);
    const std::string source = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / (std::string(a.exemple) + ".qor"));
    bool dans_commentaire = false;
    std::istringstream lignes(source);
    for (std::string l; std::getline(lignes, l);)
      dans_commentaire = dans_commentaire || (l.rfind("REM", 0) == 0 && l.find(a.texte) != std::string::npos);
    ASSERT_TRUE(dans_commentaire) << "the comment no longer says this";
    const std::string t = a.texte;
    std::string dernier;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), nombre); it != std::sregex_iterator(); ++it)
      dernier = it->str();
    std::replace(dernier.begin(), dernier.end(), ',', '.');
    const double affirme = std::stod(dernier);
    EXPECT_NEAR(a.lu(x), affirme, a.tolerance * std::fabs(affirme));
  }
}

// The dense solver of these tests against closed forms, so that a fault in
// it cannot hide one of the program: a propped cantilever under a uniform
// load (R = 3wL/8, M = wL^2/8 at the clamp) and a cantilever twisted at
// its tip.
TEST(OssatureDenseSeule, ClosedForms) {
  Ossature o;
  o.ajouter_noeud({0, 0, 0});
  o.ajouter_noeud({10, 0, 0});
  ossature_dense::Barre b;
  b.o = 0, b.e = 1, b.E = 2e8, b.G = 8e7, b.A = 0.01, b.Ix = 1e-4, b.Iy = 2e-4, b.Iz = 3e-4;
  b.q_global = {0, -12, 0};
  o.barres = {b};
  o.bloque[0] = {true, true, true, true, true, true};
  o.bloque[1] = {false, true, true, true, true, false};
  o.force[1][3] = 0;
  o.resoudre_tout();
  EXPECT_NEAR(o.reaction[1][1], 3 * 12 * 10 / 8.0, 1e-9);
  EXPECT_NEAR(o.reaction[0][5], 12 * 100 / 8.0, 1e-9);
  EXPECT_NEAR(o.efforts(0, 0)[5], 12 * 100 / 8.0, 1e-9);
  // Largest sagging moment 9wL^2/128, 3L/8 from the prop.
  EXPECT_NEAR(o.efforts(0, 6.25)[5], -9 * 12 * 100 / 128.0, 1e-9);
  // The same in the x-z plane, loaded along -Z: My takes the clamp moment.
  Ossature z;
  z.ajouter_noeud({0, 0, 0});
  z.ajouter_noeud({10, 0, 0});
  b.q_global = {0, 0, -12};
  z.barres = {b};
  z.bloque[0] = {true, true, true, true, true, true};
  z.bloque[1] = {false, true, true, true, false, true};
  z.resoudre_tout();
  EXPECT_NEAR(z.reaction[1][2], 3 * 12 * 10 / 8.0, 1e-9);
  EXPECT_NEAR(std::fabs(z.efforts(0, 0)[4]), 12 * 100 / 8.0, 1e-9);
  // Twist: T L / (G J).
  Ossature t;
  t.ajouter_noeud({0, 0, 0});
  t.ajouter_noeud({0, 0, 5});
  b.q_global = {};
  t.barres = {b};
  t.barres[0].o = 0, t.barres[0].e = 1;
  t.bloque[0] = {true, true, true, true, true, true};
  t.force[1][5] = 7;
  t.resoudre_tout();
  EXPECT_NEAR(t.U[6 + 5], 7 * 5 / (8e7 * 1e-4), 1e-12);
}

// Examples under an address-space limit (ulimit -v) over a range of
// limits: the fire example from 196 to 260 MB every 2 MB, the moving load
// on a grid (whose team of threads each start their thread-local data near
// the limit) from 240 to 700 MB every 6 MB. The work memory is cut to fit,
// and wherever an allocation then fails (the database's tables, the drawing
// session, a run, a thread's own data), the program stops with message 1166
// naming the limit and exit code 2, or the failed run says so (message
// 1131, "memoire insuffisante", or the traffic engine's 4003 with its code
// 10 "allocation memoire") and the session ends with exit code 1, or
// it runs to its end (exit code 0): never a signal. The sanitized program
// reserves far more address space than any such limit allows, so this runs
// on the optimised program only.
TEST(ExemplesMemoire, UnderAMemoryLimitTheProgramStopsWithItsMessageOrRuns) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitized program cannot run under an address-space limit";
#endif
  struct Cas {
    const char* exemple;
    int de, a, pas;  // MB
  } const cas[] = {
      {"feu_deux_travees.qor", 196, 260, 2},
      {"grillage_lm1.qor", 240, 700, 6},
  };
  const fs::path d = fs::temp_directory_path() / ("qor_memoire_" + std::to_string(::getpid()));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.exemple);
    int arrets = 0, fins = 0;
    for (int mo = c.de; mo <= c.a; mo += c.pas) {
      SCOPED_TRACE(mo);
      fs::remove_all(d);
      fs::create_directories(d);
      fs::copy_file(fs::path(QOR_SOURCE_DIR) / "examples" / c.exemple, d / "donnees.qor");
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        const rlimit l{rlim_t(mo) << 20, rlim_t(mo) << 20};
        const int o = ::open((d / "sortie.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int n = ::open("/dev/null", O_RDONLY);
        if (o < 0 || n < 0 || ::chdir(d.c_str()) != 0 || ::setrlimit(RLIMIT_AS, &l) != 0) ::_exit(77);
        ::dup2(n, 0), ::dup2(o, 1), ::dup2(o, 2);
        ::execl(essai_qor::QOR.c_str(), essai_qor::QOR.c_str(), "donnees.qor", static_cast<char*>(nullptr));
        ::_exit(78);
      }
      int statut = 0;
      ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
      const std::string sortie = LIRE(d / "sortie.txt");
      ASSERT_TRUE(WIFEXITED(statut)) << "signal " << WTERMSIG(statut) << "\n" << sortie;
      const int code = WEXITSTATUS(statut);
      ASSERT_TRUE(code == 0 || code == 1 || code == 2) << code << "\n" << sortie;
      EXPECT_EQ(sortie.find("terminate"), std::string::npos) << sortie;
      EXPECT_EQ(sortie.find("Fatal"), std::string::npos) << sortie;
      if (code == 2) {
        ++arrets;
        EXPECT_NE(sortie.find(" erreur : memoire insuffisante, arret du programme : "), std::string::npos) << sortie;
        EXPECT_NE(sortie.find("limite de memoire du processus de " + std::to_string(mo) + " Mo (ulimit -v) atteinte"),
                  std::string::npos)
            << sortie;
      } else if (code == 1) {
        // The failed run says so: the kernel's run, or the traffic engine
        // that stops on its own code 10.
        const bool calcul = sortie.find(" erreur : calcul interrompu, cas :") != std::string::npos &&
                            sortie.find(": memoire insuffisante\n") != std::string::npos;
        const bool moteur = sortie.find("erreur initialisation DORMEL - code =   10") != std::string::npos &&
                            sortie.find("allocation memoire") != std::string::npos;
        EXPECT_TRUE(calcul || moteur) << sortie;
      } else {
        ++fins;
      }
    }
    EXPECT_GT(arrets, 0) << "the smallest limits stop the program";
    EXPECT_GT(fins, 0) << "the largest limits let it run";
  }
  fs::remove_all(d);
}

}  // namespace
