// Static solution with support uplift, and the support services of the
// phasing. The two-span beam's reactions are checked against beam theory.
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "MODELE_ESSAI.hpp"
#include "Modele/MDL_APPUI_PHASAGE.hpp"
#include "Modele/MDL_RESOL_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

// Two spans of length L on supports 1 (pin, node 1), 2 (roller, node 2), 3
// (roller, node 3, with the uplift item given in `appui3`); uniform load w
// downwards on span 1 only. E I, A large: Euler-Bernoulli beam.
constexpr double L = 5.0, w = 12.0, E = 2.0e11, I = 1.0e-4, A = 0.1;

class Decollement : public Modele {
 protected:
  void poutre(const std::string& appui3) {
    const std::string l = std::to_string(L), l2 = std::to_string(2 * L);
    const auto sortie = executer("STRUCTURE 4 2 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 " + l + " 0\n3 " + l2 +
                                 " 0\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX " + std::to_string(A) + " IZ " +
                                 std::to_string(I) + "\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 " + appui3 +
                                 " DY\n");
    ASSERT_EQ(sortie, "");
    activer(2, 3);
  }
  // Moduli of the bars (they come with the materials at activation in a run),
  // bars and supports active in the kernel.
  void activer(int nb_barres, int nb_appuis) {
    for (int b = 1; b <= nb_barres; ++b) modules_barre(b, E, E / 2.6);
    for (int a = 1; a <= nb_appuis; ++a) activer_appui(a);
  }
  void charger() {
    int ier = 0;
    QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, std::vector<int>{1, 2}, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    QRN::QRN_DEF_CHARGE(1, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    const std::vector<double> x{0, 1}, q{0, -w, 0, 0, -w, 0};
    QRN::QRN_CHARGE_BAR(1, 2, 0, x, 1, q, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  }
  std::vector<double> reaction(int a) {
    std::vector<double> r(3);
    int ier = 0;
    QRN::QRN_LECT_EFFETS_APPUI(0, a, r, WB(), KB(), ier);
    return r;
  }
  int resoudre(std::string& sortie, bool cumulatif = false) {
    int ier = -1;
    ::testing::internal::CaptureStdout();
    MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(cumulatif, KA(), WB(), WB(), KB(), ier);
    sortie = ::testing::internal::GetCapturedStdout();
    return ier;
  }
};

// Tolerance relative to the load: rigid supports are penalty springs.
constexpr double TOL = 1e-6 * w * L;

TEST_F(Decollement, WithoutUpliftTheEndSupportPulls) {
  poutre("");
  charger();
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), 0);
  EXPECT_EQ(sortie, "");  // one solution, no iteration lines
  EXPECT_NEAR(reaction(1)[1], 7 * w * L / 16, TOL);
  EXPECT_NEAR(reaction(2)[1], 10 * w * L / 16, TOL);
  EXPECT_NEAR(reaction(3)[1], -w * L / 16, TOL);
}

TEST_F(Decollement, EndSupportLiftsOff) {
  poutre("SOULEVEMENT Y");
  EXPECT_EQ(KA()(QOR_TGA_MOD::TGA_L0DCOL() + 3), 2);
  charger();
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), 0);
  EXPECT_EQ(compter(sortie, "  + decollement appui :            3"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "  nombre d'iterations :            2"), 1) << sortie;
  // span 1 simply supported, span 2 an unloaded overhang
  EXPECT_NEAR(reaction(1)[1], w * L / 2, TOL);
  EXPECT_NEAR(reaction(2)[1], w * L / 2, TOL);
  int etat = 1, ier = 0;
  QRN::QRN_ACTIVATION_APPUI(0, 3, etat, KB(), ier);
  EXPECT_EQ(etat, 0);  // lifted: inactive in the kernel
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_APPUI(3));  // still active in the model
  // the overhang's tip rises by theta_B L, theta_B = w L^3 / (24 E I)
  std::vector<double> d(3);
  QRN::QRN_LECT_DEPLA_NOEUD(3, d, WB(), KB(), ier);
  EXPECT_NEAR(d[1], w * L * L * L / (24 * E * I) * L, 1e-6 * d[1]);
}

TEST_F(Decollement, OppositeSenseDoesNotLift) {
  poutre("SOULEVEMENT Y PLUS");  // lifts when its reaction turns positive
  charger();
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), 0);
  EXPECT_EQ(compter(sortie, "decollement"), 0);
  EXPECT_NEAR(reaction(3)[1], -w * L / 16, TOL);
}

TEST_F(Decollement, UpliftOptionOffSolvesOnce) {
  poutre("SOULEVEMENT Y");
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(false);
  charger();
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), 0);
  EXPECT_EQ(sortie, "");
  EXPECT_NEAR(reaction(3)[1], -w * L / 16, TOL);
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(true);
}

// Without a right-hand side to save, the iteration cannot start: a failure,
// never a success.
TEST_F(Decollement, FailedSaveOfTheRightHandSideIsAFailure) {
  poutre("SOULEVEMENT Y");
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), MDL_RESOL_MOD::RES_ECHEC_SECOND_MEMBRE);
}

// The passes save the right-hand side and the support results above the
// kernel memory's top and give that memory back at the end: the saved
// copies go with it (descriptor words 32 and 33 cleared), and a recall
// answers 4, nothing saved, instead of reading memory that the next
// allocations reuse. K, built before, stays: the next load case is solved.
TEST_F(Decollement, SavedCopiesGoWithTheMemoryOfTheIteration) {
  poutre("SOULEVEMENT Y");
  charger();
  std::int32_t taille = 0, avant = 0, apres = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, avant, haut, util, KB(), e);
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), 0);
  VAKA_MOD::VAKA_INFORMATIONS(taille, apres, haut, util, KB(), e);
  EXPECT_EQ(apres, avant);
  EXPECT_GT(haut, apres);  // the passes did take memory above it
  EXPECT_EQ(KB().lire(32), 0);
  EXPECT_EQ(KB().lire(33), 0);
  int ier = -1;
  QRN::QRN_SAUV_LECT_2ND_MEMBRE(0, WB(), WB(), KB(), ier);
  EXPECT_EQ(ier, 4);
  QRN::QRN_SAUV_LECT_2ND_MEMBRE(2, WB(), WB(), KB(), ier);
  EXPECT_EQ(ier, 4);
  // The next load case, on the K of the last pass (support 3 lifted): its
  // node rises, the support stays lifted, one pass.
  QRN::QRN_DEF_CHARGE(1, WB(), WB(), KB(), ier);
  const std::vector<double> x{0, 1}, q{0, -w, 0, 0, -w, 0};
  QRN::QRN_CHARGE_BAR(1, 2, 0, x, 1, q, WB(), WB(), KB(), ier);
  EXPECT_EQ(resoudre(sortie), 0);
  EXPECT_EQ(compter(sortie, "  nombre d'iterations :            1"), 1) << sortie;
  EXPECT_NEAR(reaction(1)[1], w * L / 2, TOL);
}

// A mechanism: no support blocks the translation along x.
TEST_F(Decollement, UnstableStructureIsAFailure) {
  poutre("SOULEVEMENT Y");
  executer("APPUI\n1 NOEUD 1 DY\n");
  int etat = 1, ier = 0;
  QRN::QRN_ACTIVATION_APPUI(1, 1, etat, KB(), ier);
  charger();
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), MDL_RESOL_MOD::RES_ECHEC_RESOLUTION);
  EXPECT_EQ(compter(sortie, "erreur    : structure instable, noeud:"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "  nombre d'iterations :            1"), 1) << sortie;  // no further pass
}

// A simply supported span 2L (user nodes 11, 12, 13: pin, middle, roller)
// and beyond node 13 a link of 0.1 to node 14 whose area and inertia are 1e9
// times the beam's, under w on the span. Kernel ranks 1 to 4 are the user
// nodes 11 to 14, so a message naming 14 has turned the rank back.
class Stabilite : public Decollement {
 protected:
  static constexpr double LIEN = 0.1, RAIDE = 1e9;
  void poutre_et_lien(const std::string& appui_gauche) {
    const auto x = [](double v) { return std::to_string(v); };
    const std::string carac = " SX " + x(A) + " IZ " + x(I) + "\n";
    const auto sortie = executer("STRUCTURE 4 3 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n11 0 0\n12 " + x(L) + " 0\n13 " + x(2 * L) +
                                 " 0\n14 " + x(2 * L + LIEN) + " 0\nBARRE\n1 11 12\n2 12 13\n3 13 14\nCARAC\n1" +
                                 carac + "2" + carac + "3 SX " + x(RAIDE * A) + " IZ " + x(RAIDE * I) +
                                 "\nAPPUI\n1 NOEUD 11 " + appui_gauche + "\n2 NOEUD 13 DY\n");
    ASSERT_EQ(sortie, "");
    activer(3, 2);
    int ier = 0;
    QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, std::vector<int>{1, 2, 3}, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    QRN::QRN_DEF_CHARGE(1, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    const std::vector<double> x01{0, 1}, q{0, -w, 0, 0, -w, 0};
    for (int b = 1; b <= 2; ++b) {
      QRN::QRN_CHARGE_BAR(b, 2, 0, x01, 1, q, WB(), WB(), KB(), ier);
      ASSERT_EQ(ier, 0);
    }
  }
  double fleche(int rang) {
    std::vector<double> d(3);
    int ier = 0;
    QRN::QRN_LECT_DEPLA_NOEUD(rang, d, WB(), KB(), ier);
    return d[1];
  }
};

// The link's end keeps 1e-11 of its diagonal along x and 7.5e-12 in
// rotation: digits lost, no mechanism. The solution is made, with a warning
// naming the last such direction (node 14, rotation), and the deflection at
// mid-span is 5 w (2L)^4 / (384 E I) to the digits left: node 13's rotation
// holds the link's 4 (1e9 E I) / 0.1 beside the beam's 4 E I / L, so the
// beam's share keeps a relative 2.2e-16 x 5e10 ~ 1e-5 (tolerance ten times).
TEST_F(Stabilite, StiffLinkWarnsWithItsNodeAndIsSolved) {
  poutre_et_lien("DX DY");
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), 0);
  EXPECT_EQ(compter(sortie, "attention : structure potentiellement instable, noeud:         14 - degre liberte:         3"), 1)
      << sortie;
  EXPECT_EQ(compter(sortie, "erreur"), 0) << sortie;
  const double perte = std::numeric_limits<double>::epsilon() * (4 * RAIDE * E * I / LIEN) / (4 * E * I / L);
  const double f = 5 * w * std::pow(2 * L, 4) / (384 * E * I);
  EXPECT_NEAR(fleche(2), -f, 10 * perte * f);
}

// On two rollers nothing holds the structure along x: a mechanism, the
// solution stops on node 14's translation along x.
TEST_F(Stabilite, MechanismStopsWithItsNode) {
  poutre_et_lien("DY");
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), MDL_RESOL_MOD::RES_ECHEC_RESOLUTION);
  EXPECT_EQ(compter(sortie, "erreur    : structure instable, noeud:         14 - degre liberte:         1"), 1)
      << sortie;
  EXPECT_EQ(compter(sortie, "attention"), 0) << sortie;
}

// A solution asked before K was ever built fails with that reason, not as
// an unstable structure (nor with its status).
TEST_F(Decollement, SolutionWithoutStiffnessSaysSo) {
  poutre("");
  std::string sortie;
  EXPECT_EQ(resoudre(sortie), MDL_RESOL_MOD::RES_ECHEC_NOYAU);
  EXPECT_EQ(compter(sortie, "erreur : resolution impossible : matrice de rigidite non construite"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "instable"), 0) << sortie;
}

// Every code the facade's solution answers gets its own message; only a
// zero pivot names a node, and never a degree of freedom 0.
TEST_F(Decollement, EachSolutionFailureHasItsOwnMessage) {
  poutre("");  // three degrees of freedom per node, user nodes 1 to 3
  struct Cas {
    int code, equation;
    const char* texte;
  };
  const Cas cas[] = {
      {1, 7, "erreur    : structure instable, noeud:          3 - degre liberte:         1"},
      {2, 0, "erreur : resolution impossible : option de resolution inconnue du noyau"},
      {3, 0, "erreur : resolution impossible : matrice de rigidite non construite"},
      {4, 0, "erreur : resolution impossible : memoire insuffisante pour factoriser la matrice de rigidite"},
      {1, 0, "erreur : resolution impossible : code retour du noyau :         1"},
      {45050, 0, "erreur : resolution impossible : code retour du noyau :     45050"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ::testing::internal::CaptureStdout();
    MDL_RESOL_MOD::MDL_SIGNALER_ECHEC_RESOLUTION(c.code, c.equation);
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(compter(sortie, c.texte), 1) << sortie;
    EXPECT_EQ(compter(sortie, "degre liberte:         0"), 0) << sortie;
  }
}

// The phasing state behind the entries: node displacements by node.
class Phasage : public Decollement {
 protected:
  std::map<int, std::array<double, 6>> deplacements;
  void SetUp() override {
    Decollement::SetUp();
    auto& v = MDL_VOISINS_MOD::VOISINS();
    v.PHAS_GERE_DEPLA_NOEUD.installer(etat(deplacements));
    v.PHAS_GERE_REACTIONS_APPUI.installer(etat(reactions));
    v.PHAS_GERE_DEPLAS_IMPOSES_APPUI.installer(etat(imposes));
    // Activation and release of a support in the kernel and the model, as
    // the phasing does them when it has no state of its own to update.
    v.PHAS_DESACTIVER_APPUI.installer([](bool, std::int32_t a, VUES::VueV, VUES::VueV, VUES::VueK KB, bool& e) {
      int etat = 0, st = 0;
      QRN::QRN_ACTIVATION_APPUI(1, a, etat, KB, st);
      PRS_MOD::PRS_FIXER_ACTIF_APPUI(a, false);
      e = false;
    });
    v.INITIALISATION_APPUI_AVVERINAGE.installer([](std::int32_t, VUES::VueV, VUES::VueK, int& ier) { ier = 0; });
    v.CHGPHAS_ACTIVER_APPUI.installer([](std::int32_t a, VUES::VueK KB, bool& e) {
      int etat = 1, st = 0;
      QRN::QRN_ACTIVATION_APPUI(1, a, etat, KB, st);
      PRS_MOD::PRS_FIXER_ACTIF_APPUI(a, st == 0);
      e = st != 0;
    });
  }
  std::map<int, std::array<double, 6>> reactions, imposes;
  // A phasing table by number: option 0 reads, 1 stores, 2 adds.
  using EtatPhasage = std::function<void(int, std::int32_t, std::span<double>, VUES::VueV, int&)>;
  static EtatPhasage etat(std::map<int, std::array<double, 6>>& table) {
    return [&table](int option, std::int32_t numero, std::span<double> v, VUES::VueV, int& ier) {
      ier = 0;
      auto& d = table[numero];
      for (size_t j = 0; j < v.size(); ++j) {
        if (option == 0) v[j] = d[j];
        else d[j] = (option == 2 ? d[j] : 0) + v[j];
      }
    };
  }
};

TEST_F(Phasage, JackingBringsTheNodeBack) {
  poutre("");
  charger();
  deplacements[1] = {0.01, -0.02, 0.001};
  int ier = -1;
  MDL_APPUI_VERINAGE(1, WB(), KB(), ier);
  EXPECT_EQ(ier, 0);  // the free rotation's value is no error
  std::vector<double> v(3);
  QRN::QRN_LECT_EFFETS_APPUI(2, 1, v, WB(), KB(), ier);
  EXPECT_EQ(v, (std::vector<double>{-0.01, 0.02, -0.001}));
  PRS_MOD::PRS_FIXER_ACTIF_APPUI(2, false);
  MDL_APPUI_VERINAGE(2, WB(), KB(), ier);
  EXPECT_EQ(ier, 3);
}

TEST_F(Phasage, RedefinitionOfListedSupports) {
  poutre("");
  executer("NOEUD\n12 1 1\n");
  const double liste[] = {2, 12};
  const double reels[] = {3, -1, 1, 1, 0};
  bool erreur = true;
  MDL_APPUI_MODIFIER_LISTE(true, 2, liste, 5, reels, KA(), WB(), WB(), KB(), erreur);
  EXPECT_FALSE(erreur);
  int noeud = 0, ier = 0;
  std::vector<int> dirs(3);
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, 2, noeud, dirs, KB(), ier);
  EXPECT_EQ(noeud, Modele::noeud(12));
  EXPECT_EQ(dirs, (std::vector<int>{1, 1, 0}));
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_APPUI(2));
  // every support gets uplift code 2, keeping its kind and data
  const double tous[] = {0, 2};
  MDL_APPUI_MODIFIER_LISTE(true, 0, nullptr, 2, tous, KA(), WB(), WB(), KB(), erreur);
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(KA()(QOR_TGA_MOD::TGA_L0DCOL() + a), 2);
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, 1, noeud, dirs, KB(), ier);
  EXPECT_EQ(dirs, (std::vector<int>{1, 1, 0}));
  // Numbers beyond the integer range: a support or node of the list is left
  // out, a kind, code or direction drops the modification (message 1116).
  ::testing::internal::CaptureStdout();
  const double hors_liste[] = {3e9, 0, 2, 5e9};
  MDL_APPUI_MODIFIER_LISTE(true, 4, hors_liste, 2, tous, KA(), WB(), WB(), KB(), erreur);
  EXPECT_FALSE(erreur);
  const double hors_reels[] = {3, 4e9};
  MDL_APPUI_MODIFIER_LISTE(true, 0, nullptr, 2, hors_reels, KA(), WB(), WB(), KB(), erreur);
  EXPECT_TRUE(erreur);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  for (const char* n : {"appui 3000000000", "noeud 5000000000", "4000000000"})
    EXPECT_EQ(compter(sortie, std::string("erreur : nombre entier hors limites : ") + n), 1) << sortie;
  for (int a = 1; a <= 3; ++a) EXPECT_EQ(KA()(QOR_TGA_MOD::TGA_L0DCOL() + a), 2);
}

// Phasing mode with no earlier phase: the end support lifts at the
// smallest ratio, its code records the lifted state and its cumulated
// reaction is cleared.
TEST_F(Phasage, CumulativeModeRecordsTheLiftedState) {
  poutre("SOULEVEMENT Y");
  charger();
  std::string sortie;
  int ier = -1;
  ::testing::internal::CaptureStdout();
  MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(true, KA(), WB(), WB(), KB(), ier);
  sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(compter(sortie, "  - decollement appui :            3"), 1) << sortie;
  EXPECT_EQ(KA()(QOR_TGA_MOD::TGA_L0DCOL() + 3), -2);
  EXPECT_EQ(KA()(QOR_TGA_MOD::TGA_L0DCOL() + 2), 0);  // not unilateral: untouched
  EXPECT_NEAR(reaction(1)[1], w * L / 2, TOL);
  EXPECT_EQ(reactions[3], (std::array<double, 6>{}));
}

// The phasing mode needs the phasing state: without it the solution says so
// and fails, nothing is solved.
TEST_F(Decollement, CumulativeModeWithoutThePhasingIsReported) {
  poutre("SOULEVEMENT Y");
  charger();
  int ier = -1;
  ::testing::internal::CaptureStdout();
  MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(true, KA(), WB(), WB(), KB(), ier);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, MDL_RESOL_MOD::RES_ECHEC_RESOLUTION);
  EXPECT_EQ(compter(sortie, "erreur : etat de phasage non disponible dans cette version"), 1) << sortie;
}

}  // namespace
