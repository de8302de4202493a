// The redraw walk over a drawing format holding every kind of record, with
// stand-ins installed for the drawings of loads, cables and results: the
// order of the calls and their options in each mode, the one-shot display
// options of load records, the reading failures of a result case, the
// selected curve drawn twice, the stop at the first hit of a pick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "VUES_ESSAI.hpp"

namespace {

namespace B = DS1_X2B_MOD;
namespace R = DS1_RAPPELS_MOD;
using essai_modele::compter;

// What the stand-ins were asked, in order.
std::vector<std::string> APPELS;

void CHARGE(int option, int couleur, int genre, int a1, int a2, int p, const double* v, int q, const double*,
            const double*, int& touche, VUES::VueV, VUES::VueK) {
  APPELS.push_back("charge " + std::to_string(option) + " c" + std::to_string(couleur) + " g" + std::to_string(genre) +
                   " " + std::to_string(a1) + std::to_string(a2) + " p" + std::to_string(p) + " q" + std::to_string(q) +
                   (p > 0 ? " v" + std::to_string(int(v[0])) : ""));
  // Kind 7 is under every box.
  touche = option != 0 && genre == 7 ? 1 : 0;
}
void CABLES(int option, int, int n, const double*, const double*, int& nb, double*, VUES::VueV, VUES::VueK) {
  APPELS.push_back("cables " + std::to_string(option) + " n" + std::to_string(n));
  nb = 0;
}
void LECTURE(int famille, int cas, int courbe, double& xmax, std::int32_t& iv1, std::int32_t& ik, std::int32_t& iv2,
             int& lg, int& pos, VUES::VueV, VUES::VueK, CAR_MOD::TabCar&, int& statut) {
  APPELS.push_back("lecture f" + std::to_string(famille) + " cas" + std::to_string(cas) + " k" + std::to_string(courbe));
  xmax = 1;
  iv1 = ik = iv2 = 1;
  lg = pos = 0;
  // Case 12: "not drawn, nothing said"; case 13: a reading failure.
  statut = cas == 12 ? 12 : cas == 13 ? 5 : 0;
}
void DEFORMEE(int option, int couleur, int ncomp, double coeff, std::int32_t, std::int32_t, std::int32_t, const double*,
              int& point, VUES::VueV, VUES::VueK) {
  APPELS.push_back("deformee " + std::to_string(option) + " c" + std::to_string(couleur) + " n" +
                   std::to_string(ncomp) + " x" + std::to_string(coeff));
  if (option == 2) point = 0;
}
void EFFORTS(int option, int couleur, int ncomp, double, std::int32_t, std::int32_t, const double*, int& point,
             VUES::VueV, VUES::VueK) {
  APPELS.push_back("efforts " + std::to_string(option) + " c" + std::to_string(couleur) + " n" + std::to_string(ncomp));
  // The diagram answers every box.
  if (option == 2) point = 1;
}

class Redessin : public essai_vues::Vues {
 protected:
  std::int32_t charge1 = 0, charge2 = 0;
  void SetUp() override {
    essai_vues::Vues::SetUp();
    executer(
        "STRUCTURE 4 3 1\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0 0 0\n2 4 0 0\n3 4 2 3\n4 0 1 3\n"
        "BARRE\n10 1 2\n20 2 3\n30 1 4\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n");
    R::DS1_INSTALLER_CHARGE(seance.rappels, CHARGE);
    R::DS1_INSTALLER_CABLES(seance.rappels, CABLES);
    R::DS1_INSTALLER_RESULTATS(seance.rappels, LECTURE, DEFORMEE, EFFORTS);
    ouvrir_fichier("redessin.ps");
    // [3 first step] 2 structure, 11 legend line "AB", 10 load of case 4
    // (kind 3, options 3 and 2, one real 50), 10 load of case 9 (kind 7), 5
    // deformed shape of cases 1, 12, 13 in family 1, 4 diagram of case 2
    // (family 5, component 2), 6 cables.
    B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
    const std::int32_t l = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_LEGENDE, 11, WB(), KB());
    ecrire(l, {1, 4, 3, -1, 2, 'A', 'B'});
    charge1 = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_CHARGE, 12, WB(), KB());
    ecrire(charge1, {3, 4, 5, 3, 2, 1, 0, 50});
    charge2 = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_CHARGE, 11, WB(), KB());
    ecrire(charge2, {7, 9, 6, 0, 0, 0, 0});
    courbes(B::ENR_DEFORMEE, 0, 1, 0.5, 4, {1, 12, 13});
    courbes(B::ENR_EFFORTS, 2, 5, 0.25, 3, {2});
    B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_CABLES, 4, WB(), KB());
    APPELS.clear();
  }
  void ecrire(std::int32_t h, std::vector<double> v) {
    for (std::size_t k = 0; k < v.size(); ++k) WB()(h + 4 + std::int32_t(k)) = v[k];
  }
  void courbes(int type, int kind, int famille, double coeff, int couleur, std::vector<int> cas) {
    const std::int32_t h = B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, type, 10, WB(), KB());
    std::int32_t f = 0;
    int ier = 0;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, std::int32_t(cas.size()), VAKA_MOD::GENRE_ENTIER, f, WB(), KB(),
                              ier);
    for (std::size_t k = 0; k < cas.size(); ++k) KB()(f + std::int32_t(k)) = cas[k];
    ecrire(h, {double(kind), double(famille), coeff, double(couleur), double(cas.size()), double(f)});
  }
  std::string redessiner(int mode, int& type, std::vector<double>& x, int& n,
                         std::array<double, 4> boite = {0, 0, 1, 1}) {
    x.resize(16, 0.0);
    ::testing::internal::CaptureStdout();
    DS1_DESSINDONNEESDEJAPROJETEES(seance, mode, boite.data(), type, x.data(), n, WB(), KB(), CAR_MOD::CAR);
    return ::testing::internal::GetCapturedStdout();
  }
};

// Mode 0 walks the chain in order: the legend line, each load with its
// options (one-shot values lowered afterwards), each case of each result
// record (status 12 silent, status 5 said by message 1076), the
// cables; the family 5 diagram has two components.
TEST_F(Redessin, LeRedessinSuitLaChaine) {
  int type = 0, n = 0;
  std::vector<double> x;
  const auto sortie = redessiner(0, type, x, n);
  const std::vector<std::string> attendus = {
      "charge 0 c5 g3 32 p1 q0 v50", "charge 0 c6 g7 00 p0 q0", "lecture f1 cas1 k0", "deformee 0 c4 n1 x0.500000",
      "lecture f1 cas12 k0",         "lecture f1 cas13 k0",     "lecture f5 cas2 k2", "efforts 0 c3 n2",
      "cables 0 n0"};
  EXPECT_EQ(APPELS, attendus);
  EXPECT_EQ(compter(sortie, "erreur : incompatibilite entre la geometrie et les resultats en base de donnees"), 1)
      << sortie;
  // Options 3 and 2 were for one drawing: 1 and 0 now.
  EXPECT_EQ(WB()(charge1 + 7), 1.0);
  EXPECT_EQ(WB()(charge1 + 8), 0.0);
  // The legend line of the record, then those of the two drawn cases.
  EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, 3);
  APPELS.clear();
  redessiner(0, type, x, n);
  EXPECT_EQ(APPELS[0], "charge 0 c5 g3 10 p1 q0 v50");
}

// A pick asks in chain order and stops at the first hit: the structure
// first (a box on bar 10's middle gives the bar and asks nobody else), a
// box on nothing of the structure gives load rank 2 (its kind is under
// every box), the results never asked after it.
TEST_F(Redessin, LaRechercheSArreteAuPremierObjet) {
  int type = 0, n = 0;
  std::vector<double> x;
  // The first redraw frames the drawing.
  redessiner(0, type, x, n);
  APPELS.clear();
  const std::size_t k = 1;
  const double rx =
      (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN) / (seance.vue.DSC_XC1[k] - seance.vue.DSC_XC0[k]);
  const double ry =
      (seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN) / (seance.vue.DSC_YC1[k] - seance.vue.DSC_YC0[k]);
  // Bar 10's middle in the opening's oblique view: (-sqrt 2, -2 / sqrt 6).
  const double u = -std::sqrt(2.0), v = -2 / std::sqrt(6.0);
  const double zx = seance.vue.DSC_XC0[k] + (u - seance.vue.DS1_XUSER_MIN) / rx,
               zy = seance.vue.DSC_YC0[k] + (v - seance.vue.DS1_YUSER_MIN) / ry;
  redessiner(1, type, x, n, {zx - 0.0005, zy - 0.0005, zx + 0.0005, zy + 0.0005});
  EXPECT_EQ(type, 23);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_TRUE(APPELS.empty());
  redessiner(1, type, x, n, {0, 0, 0.001, 0.001});
  EXPECT_EQ(type, 10);
  EXPECT_EQ(x[0], 2.0);
  // The first redraw used the one-shot options.
  EXPECT_EQ(APPELS, (std::vector<std::string>{"charge 1 c5 g3 10 p1 q0 v50", "charge 1 c6 g7 00 p0 q0"}));
}

// Collecting loads tests every load record (option 2) and lists the ranks
// hit; the list mode draws only the loads of the case numbers given; the
// diagram picked in mode 1 is saved as the last curve found.
TEST_F(Redessin, CollecteEtListes) {
  int type = 10, n = 0;
  std::vector<double> x;
  redessiner(8, type, x, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(x[0], 2.0);
  EXPECT_EQ(APPELS, (std::vector<std::string>{"charge 2 c5 g3 32 p1 q0 v50", "charge 2 c6 g7 00 p0 q0"}));
  APPELS.clear();
  type = 9;
  x = {9};
  n = 1;
  redessiner(9, type, x, n);
  EXPECT_EQ(APPELS, (std::vector<std::string>{"charge 0 c6 g7 00 p0 q0"}));
  // Bars collected: the walk stops at the structure.
  APPELS.clear();
  type = 23;
  n = 0;
  redessiner(8, type, x, n, {-10, -10, 10, 10});
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(APPELS.empty());
}

// The selected curve (rank 4: the diagram, after the three cases of the
// deformed shape) is highlighted then drawn; restoring it uses colour 1.
TEST_F(Redessin, LaCourbeSelectionneeEstSurlignee) {
  DS1_DEFINITION_OBJETSELECT(seance.selection, DS1_DESSIN_OBJET(seance, WB(), KB(), CAR_MOD::CAR), 4, 4);
  EXPECT_EQ(APPELS, (std::vector<std::string>{"lecture f5 cas2 k2", "efforts 1 c3 n2", "efforts 0 c3 n2"}));
  APPELS.clear();
  DS1_DEFINITION_OBJETSELECT(seance.selection, DS1_DESSIN_OBJET(seance, WB(), KB(), CAR_MOD::CAR), 0, 0);
  EXPECT_EQ(APPELS, (std::vector<std::string>{"lecture f5 cas2 k2", "efforts 1 c1 n2", "efforts 0 c3 n2"}));
}

// Without the owners' routines, a record of theirs is said missing once a
// walk (message 2190), never drawn silently.
TEST_F(Redessin, UnDessinAbsentLeDit) {
  R::DS1_INSTALLER_CHARGE(seance.rappels, nullptr);
  R::DS1_INSTALLER_CABLES(seance.rappels, nullptr);
  R::DS1_INSTALLER_RESULTATS(seance.rappels, nullptr, nullptr, nullptr);
  int type = 0, n = 0;
  std::vector<double> x;
  const auto s = redessiner(0, type, x, n);
  EXPECT_EQ(compter(s, "le dessin des charges non disponible dans cette version"), 1) << s;
  EXPECT_EQ(compter(s, "le dessin des resultats non disponible dans cette version"), 1) << s;
  EXPECT_EQ(compter(s, "le dessin des cables non disponible dans cette version"), 1) << s;
  // The next walk says them again, once each.
  const auto t = redessiner(0, type, x, n);
  EXPECT_EQ(compter(t, "le dessin des charges non disponible dans cette version"), 1) << t;
  EXPECT_EQ(compter(t, "le dessin des resultats non disponible dans cette version"), 1) << t;
  EXPECT_EQ(compter(t, "le dessin des cables non disponible dans cette version"), 1) << t;
}

// The routines are those of the session walked: another session, just
// started, has none (said missing), and the stand-ins installed in this
// case's session are not called. It walks this case's chain (the format's
// anchors copied, the chain itself lies in the zone) on this case's file,
// with its parameters.
TEST_F(Redessin, LesDessinsSontCeuxDeLaSeance) {
  DS1_SEANCE::Seance autre;
  autre.format = seance.format;
  autre.postes = seance.postes;
  autre.parametres = seance.parametres;
  const std::array<double, 4> boite{0, 0, 1, 1};
  int type = 0, n = 0;
  std::vector<double> x(16, 0.0);
  ::testing::internal::CaptureStdout();
  DS1_DESSINDONNEESDEJAPROJETEES(autre, 0, boite.data(), type, x.data(), n, WB(), KB(), CAR_MOD::CAR);
  const std::string s = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(APPELS.empty());
  EXPECT_EQ(compter(s, "le dessin des charges non disponible dans cette version"), 1) << s;
  EXPECT_EQ(compter(s, "le dessin des cables non disponible dans cette version"), 1) << s;
  // This case's session still draws with its own.
  redessiner(0, type, x, n);
  EXPECT_FALSE(APPELS.empty());
}

}  // namespace
