// The eigenmode run through the program on a data file: a space-frame
// cantilever of square section with consistent masses from its section and
// material. Bending in x-y and in x-z must give pairs of equal frequencies
// (beta L)^2 / (2 pi L^2) sqrt(EI / m), beta L = 1.87510407, 4.69409113
// (roots of 1 + cos cosh = 0), with shapes orthogonal in M, and the run must
// say nothing but its banners.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../Exemples/ModesDenses.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;

// L = 5 m in 10 bars, a = 0.1 m: S = a^2, I = a^4 / 12, Ip = 2 I; steel,
// m = 78.5 x 0.01 / 10 = 0.0785 t/m.
std::string console_carree() {
  std::string d = "STRUCTURE 11 10 1\nOPTIONS ESPACE\nNBPTE 40\nNOEUD\n";
  for (int n = 1; n <= 11; ++n) d += std::to_string(n) + " " + std::to_string(0.5 * (n - 1)) + " 0. 0.\n";
  d += "BARRE\n";
  for (int b = 1; b <= 10; ++b) d += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
  d += "CARAC\nTOUT SX 0.01 IX 1.41E-5 IY 8.333333333E-6 IZ 8.333333333E-6 IP 1.666666667E-5\n"
       "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
       "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n"
       "SECTIONS\n  EFFORT DEPLA 1 A 10\n  SECTION RELATIF 0, 1\n"
       "MASSES\nBARRE TOUT MASSES\n"
       "EXECUTER MODE\nFINIR\n";
  return d;
}

// The modes stored by the last run of the test's base.
T::TABMODS_STR modes_stockes() {
  T::TABMODS_STR t;
  bool existe = false;
  int ier = 0;
  T::MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
  EXPECT_TRUE(existe);
  return t;
}

// Consistent mass (12 x 12, local axes, mass m per length) of a prismatic bar
// whose rotations are released at its origin, written from its own shape
// functions: with no moment at the origin the static transverse shape is
// t(xi) = t_O (1 - 3 xi / 2 + xi^3 / 2) + t_E (3 xi / 2 - xi^3 / 2) +
// theta_E L (xi^3 - xi) / 2, theta = dv/dx about z and -dw/dx about y;
// M_ij = m L int_0^1 N_i N_j dxi by 4-point Gauss (exact for degree 6).
// Axial and torsion terms as the unreleased bar's.
modes_denses::Mat masse_articulee_origine(double m, double j, double L, bool plan_y) {
  modes_denses::Mat M = modes_denses::masse_coherente_locale(m, j, L);
  const double xg[4] = {0.0694318442029737, 0.3300094782075719, 0.6699905217924281, 0.9305681557970263};
  const double wg[4] = {0.1739274225337269, 0.3260725774662731, 0.3260725774662731, 0.1739274225337269};
  // (translation, rotation at the origin, rotation's sign): about z, about y.
  std::vector<std::array<int, 3>> plans{{1, 5, 1}};
  if (plan_y) plans.push_back({2, 4, -1});
  for (const auto& [t, r, sg] : plans) {
    const std::array<std::size_t, 3> ddl{std::size_t(t), std::size_t(t + 6), std::size_t(r + 6)};
    for (std::size_t a : {std::size_t(t), std::size_t(r), std::size_t(t + 6), std::size_t(r + 6)})
      for (std::size_t b = 0; b < 12; ++b) M[a][b] = M[b][a] = 0.0;
    for (int g = 0; g < 4; ++g) {
      const double x = xg[g];
      const std::array<double, 3> N{1 - 1.5 * x + 0.5 * x * x * x, 1.5 * x - 0.5 * x * x * x,
                                    sg * L * 0.5 * (x * x * x - x)};
      for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = 0; b < 3; ++b) M[ddl[a]][ddl[b]] += m * L * wg[g] * N[a] * N[b];
    }
  }
  return M;
}

// A simply supported steel beam of 8 m in four bars along X (E I = 2.1E8 x
// 8E-5 = 16800, m = 78.5 x 0.01 / 10 = 0.0785 t/m), its study sections
// `sections`, masses from its bars.
std::string poutre_8m(const std::string& sections) {
  std::string d = "STRUCTURE 5 4 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n";
  for (int n = 1; n <= 5; ++n) d += std::to_string(n) + " " + std::to_string(2.0 * (n - 1)) + " 0.\n";
  return d + "BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\nCARAC\nTOUT SX 0.01 IZ 8E-5\n"
             "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
             "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\nSECTIONS\n" +
         sections + "MASSES\nBARRE TOUT\n";
}

}  // namespace

class ModesProgramme : public essai_calcul::ProgrammeCalcul {};

// A frame of two bars, the beam hinged on the column head: column 1-2 of
// 4 m clamped at its foot, beam 2-3 of 6 m pinned at its end, the beam's
// rotation released at its origin (about z in the plane frame; about y and
// z in space, the column's head then held about x). Steel, A = 0.01, I =
// 8e-5, consistent masses from the section (m = 0.0785). The beam's end
// rotation at the hinge is its own: its rotary inertia must follow the
// beam's displacements, condensed as the stiffness condenses it, not be
// added to the node's rotation (which moved the frequencies by 4 to 20 %).
// Reference: the same frame solved densely, the beam's mass written from
// the shape functions of a bar with a pinned origin.
TEST_F(ModesProgramme, ArticulationCondenseeDansLaMasse) {
  const double E = 2.1e8, A = 0.01, I = 8e-5, m = 78.5 * 0.01 / 10;
  for (const bool espace : {false, true}) {
    SCOPED_TRACE(espace ? "space frame" : "plane frame");
    std::string d = espace ? "STRUCTURE 3 2 2\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0. 0. 0.\n2 0. 4. 0.\n3 6. 4. 0.\n"
                           : "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\n3 6. 4.\n";
    d += "BARRE\n1 1 2\n2 2 3\n";
    d += espace ? "ARTICULATION\n2 ORIGINE RY RZ\nCARAC\nTOUT SX 0.01 IX 1.6E-4 IY 8E-5 IZ 8E-5 IP 1.6E-4\n"
                : "ARTICULATION\n2 ORIGINE RZ\nCARAC\nTOUT SX 0.01 IZ 8E-5\n";
    d += "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n";
    d += espace ? "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n2 NOEUD 3 DX DY DZ RX\n"
                : "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 3 DX DY\n";
    d += "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT MASSES\nEXECUTER MODE\nFINIR\n";
    DONNEES("f.qor", d);
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    ouvrir_base();
    const T::TABMODS_STR t = modes_stockes();

    ossature_dense::Ossature o;
    for (auto p : {ossature_dense::V3{0, 0, 0}, {0, 4, 0}, {6, 4, 0}}) o.ajouter_noeud(p);
    for (auto [a, b] : {std::pair{0, 1}, std::pair{1, 2}}) {
      ossature_dense::Barre r;
      r.o = a, r.e = b, r.E = E, r.G = E / 2.6, r.A = A, r.Ix = 1.6e-4, r.Iy = I, r.Iz = I;
      o.barres.push_back(r);
    }
    o.barres[1].libere[5] = true;
    if (espace) o.barres[1].libere[4] = true;
    o.bloque[0] = {true, true, true, true, true, true};
    o.bloque[2] = {true, true, true, espace, false, false};
    if (!espace) o.type_probleme(210);
    const double jp = espace ? 78.5 * 1.6e-4 / 10 : 0.0;  // torsional inertia per length, w Ip / g
    modes_denses::Mat M(18, std::vector<double>(18, 0.0));
    modes_denses::assembler_masse(o, o.barres[0], modes_denses::masse_coherente_locale(m, jp, 4.0), M);
    modes_denses::assembler_masse(o, o.barres[1], masse_articulee_origine(m, jp, 6.0, espace), M);
    const auto libres = modes_denses::libres(o);
    const auto ref = modes_denses::generalise(modes_denses::extraire(modes_denses::rigidite(o), libres),
                                              modes_denses::extraire(M, libres));
    ASSERT_GE(t.NB_MODE, 3);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k + 1);
      const double f = std::sqrt(ref.lambda[k]) / (2 * std::numbers::pi);
      // The rigid supports' penalty terms move the stiffer modes by a few
      // 1e-6; the fault moved them by 4 to 20 %.
      EXPECT_NEAR(1.0 / t.MODES[k].PERIODE, f, 1e-5 * f);
    }
    fermer_base();
  }
}

// A mode run whose bars 1 and 2 keep forces only at their study sections:
// one warning names both bars (not a message per bar), the modes stay
// stored, reading goes on with the commands that follow, and the run, whose
// modes are right, ends with exit 0; the mode drawn after it names them. The simply supported steel beam of
// 8 m (E I = 2.1E8 x 8E-5 = 16800, m = 78.5 x 0.01 / 10 = 0.0785 t/m):
// f1 = pi / (2 L^2) sqrt(E I / m) = 11.354 Hz, four bars within 1 %.
TEST_F(ModesProgramme, BarresSansEtudeDeplacementNommeesUneFois) {
  DONNEES("p.qor", poutre_8m("  EFFORT 1 A 2\n  SECTION RELATIF 0, 1\n  EFFORT DEPLA 3 A 4\n  SECTION RELATIF 0, 1\n") +
                       "EXECUTER MODE\nECHO apres le calcul\nDESSIN\nDEPLA MODE 1\nFIN\nFINIR\n");
  EXPECT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "etude deplacement non activee"), 1u) << sortie_;
  EXPECT_NE(sortie_.find(" attention, mode propre : etude deplacement non activee en debut et fin de barre:"
                         "         1         2\n"),
            std::string::npos)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " erreur"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " attention,"), 1u) << sortie_;
  EXPECT_NE(sortie_.find("apres le calcul"), std::string::npos) << sortie_;
  // The mode drawn names the bars without a shape instead of drawing them
  // at rest.
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " attention : dessin du mode         1 : barres sans forme modale "
                                        "(leurs sections d etude n etudient pas les deplacements), non dessinees : 1 A 2\n"),
            1u)
      << sortie_;
  ouvrir_base();
  const auto t = modes_stockes();
  ASSERT_GE(t.NB_MODE, 3);
  const double f1 = std::numbers::pi / (2 * 8.0 * 8.0) * std::sqrt(2.1e8 * 8e-5 / 0.0785);
  EXPECT_NEAR(1.0 / t.MODES[0].PERIODE, f1, 0.01 * f1);
}

TEST_F(ModesProgramme, ConsoleCarreeFrequencesDoublesOrthogonales) {
  DONNEES("c.qor", console_carree());
  ASSERT_EQ(EXECUTER({"c.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " attention"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " erreur"), 0u) << sortie_;
  ouvrir_base();
  T::TABMODS_STR t;
  bool existe = false;
  int ier = 0;
  T::MOD_TABMODS_LIRE_EN_BD(t, existe, ier);
  ASSERT_TRUE(existe);
  ASSERT_GE(t.NB_MODE, 4);
  const double L = 5.0, EI = 2.1e8 * 1e-4 / 12, m = 78.5 * 0.01 / 10;
  // Ten consistent elements: within 1e-4 of beam theory (an error of
  // order h^4, 1e-6 and 3e-5 for the first two roots).
  const double bl[2] = {1.87510407, 4.69409113};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    const double b = bl[k / 2], f = b * b / (2 * std::numbers::pi * L * L) * std::sqrt(EI / m);
    EXPECT_NEAR(1.0 / t.MODES[std::size_t(k)].PERIODE, f, 1e-4 * f);
  }
  // Each pair: one frequency (to the solver's precision) and, between them,
  // the whole share of the first (second) mode in y and in z: the shapes
  // of a pair span both planes, whatever the rotation within the pair.
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p + 1);
    const T::MODE_STR &a = t.MODES[std::size_t(2 * p)], &b = t.MODES[std::size_t(2 * p + 1)];
    EXPECT_NEAR(a.PERIODE, b.PERIODE, 1e-6 * a.PERIODE);
    EXPECT_NEAR(a.TAUX_PARTK[1] + b.TAUX_PARTK[1], a.TAUX_PARTK[2] + b.TAUX_PARTK[2], 1e-6);
  }
  // The continuous cantilever's first mode carries 61.3 % of m L, the
  // second 18.8 %; here of the whole mass m L, the ground moving the
  // consistent masses of the clamped node's bar too (ten elements: 0.6131
  // and 0.1883 by a dense solve of the same bars).
  EXPECT_NEAR(t.MODES[0].TAUX_PARTK[1] + t.MODES[1].TAUX_PARTK[1], 0.613, 0.001);
  EXPECT_NEAR(t.MODES[2].TAUX_PARTK[1] + t.MODES[3].TAUX_PARTK[1], 0.188, 0.001);
}

// The console gives each direction's cumulated participation: a pier of
// 6 m with 80 t at its head on X and Y only, IY < IZ: mode 1 sways along X
// and takes the whole mass along X, mode 2 along Y. One mode: X 100 %,
// Y 0 %; two modes: both 100 % (the mean of the directions, 33 % and 67 %,
// read as a shortfall); Z carries no mass.
TEST_F(ModesProgramme, ParticipationCumuleeParDirectionALaConsole) {
  struct Cas {
    int nb;
    const char* ligne;
  };
  for (const Cas& c : {Cas{1, "    -- Taux de participation modale cumule : X 100.00 %, Y   0.00 %, Z sans masse\n"},
                       Cas{2, "    -- Taux de participation modale cumule : X 100.00 %, Y 100.00 %, Z sans masse\n"}}) {
    SCOPED_TRACE(c.nb);
    DONNEES("p.qor", "STRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 2\nNOEUD\n1 0 0 0\n2 0 0 6\nBARRE\n1 1 2\n"
                     "CARAC\n1 SX 0.6 IX 0.06 IY 0.02 IZ 0.05\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n"
                     "MATERIAU 1 'c'\nYOUNG 3e7 POISSON 0.2\nMATERIAUX\n1 MATERIAU 1\n"
                     "SECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
                     "MASSES\nNOEUD 2 DIAGONALE 80 80 0 0 0 0\nEXECUTER MODE " +
                         std::to_string(c.nb) + "\nFINIR\n");
    EXPECT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, c.ligne), 1u) << sortie_;
  }
}

// RESULTATS MODE lists what FREQUENCES (the frequencies and modal
// quantities) and DEPLA (the node shapes) ask; asked without either since
// the run, or with no mode stored, it lists nothing and says so, with what
// to add, instead of nothing at all. The simply supported steel beam of 8 m
// in four bars: f1 = pi / (2 L^2) sqrt(E I / m) = 11.354 Hz and f2 = 4 f1
// (within 1 % and 2 %: four bars), listed once FREQUENCES is asked.
TEST_F(ModesProgramme, ResultatsModeSansChoixLeDisent) {
  DONNEES("p.qor", "LISTING 'p.lis'\nRESULTATS MODE TOUT FREQUENCES\nFIN\n" +
                       poutre_8m("  EFFORT DEPLA 1 A 4\n  SECTION RELATIF 0, 1\n") +
                       "EXECUTER MODE\nRESULTATS MODE 1 A 2\nFIN\nRESULTATS MODE 1 A 2 FREQUENCES\nFIN\nFINIR\n");
  ASSERT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
  const std::string lis = essai_qor::LIRE(dir_ / "p.lis");
  const struct {
    const std::string* texte;
    const char* ligne;
    size_t n;
  } attendus[] = {
      {&sortie_,
       " attention : RESULTATS MODE : aucun mode propre en base de donnees (pas de calcul EXECUTER MODE reussi) : "
       "rien n'est liste\n",
       1},
      {&sortie_,
       " attention : RESULTATS MODE sans FREQUENCES ni DEPLA : rien n'est liste ; FREQUENCES liste les frequences et "
       "les grandeurs modales (RESULTATS MODE 1 A 3 FREQUENCES), DEPLA les deplacements des noeuds\n",
       1},
      {&lis, "--- RESULTATS DU MODE PROPRE :", 2},
  };
  for (const auto& a : attendus) EXPECT_EQ(essai_qor::COMPTER(*a.texte, a.ligne), a.n) << a.ligne << "\n" << *a.texte;
  // The frequencies listed, in the order of the modes.
  std::vector<double> f;
  for (std::size_t p = lis.find("Frequence    :"); p != std::string::npos; p = lis.find("Frequence    :", p + 1))
    f.push_back(std::stod(lis.substr(p + 14)));
  ASSERT_EQ(f.size(), 2u) << lis;
  const double f1 = std::numbers::pi / (2 * 8.0 * 8.0) * std::sqrt(2.1e8 * 8e-5 / 0.0785);
  EXPECT_NEAR(f[0], f1, 0.01 * f1);
  EXPECT_NEAR(f[1], 4 * f1, 0.02 * 4 * f1);
}
