// Result extraction through data-file lines: the item EXTRAIRE inside a
// command takes a stored value into database variables that the following
// expressions use. The record is that of a two-span beam solved through the
// kernel and stored by the static results writer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../Decode/LECTEUR_ESSAI.hpp"
#include "../Resu/RecordsEssai.hpp"
#include "BD/QOR_GET_DATA_MOD.hpp"
#include "EcritureEssai.hpp"

using namespace qor_test_ecriture;
using DEC_MOD::JETON_ERREUR;
using DEC_MOD::JETON_NOMBRE;

namespace {

class Extraction : public essai::Lecteur, public PoutreDeuxTravees {
 protected:
  qor_test_resu::BaseEssai base;

  void SetUp() override {
    base.ouvrir(4096);
    essai::Lecteur::SetUp();
    param.nb_max_variables = 64;
    initialiser();
    V::BD_VOISINS_RESULTATS_DESINSTALLER();
    DEC_JETON_MOD::DEC_FIXER_EXTRACTION(QOR_GET_DATA_MOD::QOR_GET_EXTRAIRE_RESULTATS_BD);
    // Plane frame: X, Y; N, Ty, Mz (as the structure command sets them).
    const int itdim[10] = {1, 2, 0, 1, 2, 0, 0, 0, 3, 0};
    for (int k = 4; k <= 13; ++k) DEC_MOD::TDM_ITDIM(k) = itdim[k - 4];
    construire();
    resoudre();
    ecrire(1, 7);
    ASSERT_EQ(BD_ECRITURE_RESULTS_CHARG1_MOD::BD_ECRITURE_STATUT(), 0);
  }
  void TearDown() override {
    DEC_JETON_MOD::DEC_FIXER_EXTRACTION(nullptr);
    essai::Lecteur::TearDown();
    V::BD_VOISINS_RESULTATS_DESINSTALLER();
    M::MDL_MODELE_REINITIALISER();
    base.fermer();
  }

  // The tokens of some lines, ends of lines left out (the kernel's arrays
  // handed to the item), and the console output. The item reads one token
  // ahead, which is evaluated before the item assigns its variables: the
  // expressions that use them stand on the next line.
  std::vector<essai::Jeton> lire(const std::string& ligne, std::string& sortie) {
    entree(ligne + "\n");
    testing::internal::CaptureStdout();
    std::vector<essai::Jeton> r;
    for (int i = 0; i < 100; ++i) {
      int ier = 0;
      DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), z.WB, z.KB, ier);
      EXPECT_EQ(ier, 0);
      const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      if (e.type == DEC_MOD::JETON_FIN_ENTREE) break;
      if (e.type != DEC_MOD::JETON_FIN_LIGNE) r.push_back({e.type, e.code, e.dernier_nombre, ""});
    }
    sortie = testing::internal::GetCapturedStdout();
    return r;
  }
  std::vector<essai::Jeton> lire(const std::string& ligne) {
    std::string sortie;
    auto r = lire(ligne, sortie);
    EXPECT_EQ(sortie, "") << ligne;
    return r;
  }
  static double valeur(const essai::Jeton& j) {
    EXPECT_EQ(j.type, JETON_NOMBRE);
    return j.valeur;
  }
  static bool indefinie(const essai::Jeton& j) {
    return j.type == JETON_ERREUR && j.code == DEC_MOD::ERR_VARIABLE_INDEFINIE;
  }
};

constexpr double theta = q * L * L * L / (48 * EI);

TEST_F(Extraction, ASupportReactionFeedsTheRestOfTheCommand) {
  // The item sits between a command word and the expressions that use it.
  const auto j = lire("noeud extraire charg 7 appui 2\n(fy) (fx*2) (erreur)");
  ASSERT_EQ(j.size(), 4u);
  EXPECT_EQ(j[0].code, essai::code("NOEUD"));
  EXPECT_NEAR(valeur(j[1]), 10 * q * L / 8, 1e-4 * q * L);
  EXPECT_NEAR(valeur(j[2]), 0.0, 1e-6 * q * L);
  EXPECT_EQ(valeur(j[3]), 0.0) << "the state of the last extraction";
}

TEST_F(Extraction, NodeDisplacementsLeaveOutOfPlaneComponentsUndefined) {
  const auto j = lire("extraire charg 7 noeud 103\n(rz) (dy) (dz) (rx)");
  EXPECT_NEAR(valeur(j[0]), theta, 1e-4 * theta);
  EXPECT_NEAR(valeur(j[1]), 0.0, 1e-6);
  EXPECT_TRUE(indefinie(j[2]));
  EXPECT_TRUE(indefinie(j[3]));
}

TEST_F(Extraction, BarSectionEffortsAndStresses) {
  auto j = lire("extraire charg 7 barre 1 section 2 effort\n(abscisse) (nbsections) (mz) (ty) (tz)");
  EXPECT_EQ(valeur(j[0]), L / 2);
  EXPECT_EQ(valeur(j[1]), 3);
  const double mz = valeur(j[2]);
  EXPECT_NEAR(std::abs(mz), q * L * L / 16, 1e-4 * q * L * L);
  EXPECT_NEAR(std::abs(valeur(j[3])), q * L / 8, 1e-4 * q * L);
  EXPECT_TRUE(indefinie(j[4]));
  // The stresses of the plane frame go to VY and WY; the others are undefined.
  j = lire("extraire charg 7 barre 1 section 2 contr\n(vy) (wy) (vz) (sigma1)");
  EXPECT_NEAR(valeur(j[0]), -V_FIB * mz / IZ, 1e-9 * std::abs(mz / IZ));
  EXPECT_NEAR(valeur(j[1]), W_FIB * mz / IZ, 1e-9 * std::abs(mz / IZ));
  EXPECT_TRUE(indefinie(j[2]));
  EXPECT_TRUE(indefinie(j[3]));
  // Displacements at the end of span 2.
  j = lire("extraire charg 7 barre 2 section 2 depla\n(rz)");
  EXPECT_NEAR(valeur(j[0]), theta, 1e-4 * theta);
}

TEST_F(Extraction, FailuresSayWhy) {
  struct Cas {
    const char* ligne;
    const char* message;
  } cas[] = {
      {"extraire charg 7 max appui 2", "selecteur incompatible"},
      {"extraire env 7 appui 2", "selecteur incompatible"},
      {"extraire charg 99 appui 2", "resultat non en base de donnees (type  101 )"},
      {"extraire phas 7 noeud 101", "resultat non en base de donnees (type  104 )"},
      {"extraire charg 7 noeud 55", "noeud non defini"},
      {"extraire charg 7 barre 9 section 1 effort", "barre non definie"},
      {"extraire charg 7 barre 2 section 3 effort", "section d'etude hors limites"},
      {"extraire charg 7 barre 1 section 3 effort", "composante non stockee"},
      // no buckling analysis in the program: its absence is the message
      {"extraire flamb facteur 1", "erreur : modes critiques non disponible dans cette version"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    std::string sortie;
    const auto j = lire(std::string(c.ligne) + "\n(erreur)", sortie);
    EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    // and says that its variables are undefined; the state of the last
    // extraction is 1
    EXPECT_NE(sortie.find("attention : extraction de resultats refusee : ses variables sont non definies, ERREUR vaut 1"),
              std::string::npos)
        << sortie;
    EXPECT_EQ(valeur(j.front()), 1.0);
  }
  // A refused item leaves undefined the variables an earlier one had set,
  // those of its own family only (FY of a support, DY of a node, MZ of a
  // section, the abscissa; the length of a bar stays).
  struct Refus {
    const char* avant;   // a successful item and the variable it sets
    const char* refuse;  // a refused item of the same family
  } refus[] = {
      {"extraire charg 7 appui 2\n(fy)", "extraire charg 99 appui 2"},
      {"extraire charg 7 noeud 103\n(dy)", "extraire charg 7 noeud 55"},
      {"extraire charg 7 barre 1 section 2 effort\n(mz)", "extraire charg 7 barre 2 section 3 effort"},
      {"extraire charg 7 barre 1 section 2 effort\n(abscisse)", "extraire charg 7 barre 9 section 1 effort"},
  };
  for (const auto& r : refus) {
    SCOPED_TRACE(r.refuse);
    std::string sortie;
    const std::string variable = std::strchr(r.avant, '(');
    const auto j = lire("extraire longueur barre 2\n(longueur) " + std::string(r.avant) + " " + r.refuse + "\n" +
                            variable + " (longueur) (erreur)",
                        sortie);
    ASSERT_EQ(j.size(), 5u);
    EXPECT_TRUE(std::isfinite(valeur(j[1])));
    EXPECT_TRUE(indefinie(j[2]));
    EXPECT_DOUBLE_EQ(valeur(j[3]), L);
    EXPECT_EQ(valeur(j[4]), 1.0);
  }
  // A section where only the displacements are stored: the efforts are
  // undefined, and a later successful item sets the state to 0.
  std::string sortie;
  auto j = lire("extraire charg 7 barre 1 section 3 effort\n(nx) extraire charg 7 appui 1\n(erreur)", sortie);
  EXPECT_TRUE(indefinie(j[0]));
  EXPECT_EQ(valeur(j[1]), 0.0);
}

TEST_F(Extraction, CoordinatesAndLengthFromTheKernel) {
  auto j = lire("extraire geometrie noeud 103\n(x) (y) (z)");
  EXPECT_EQ(valeur(j[0]), 2 * L);
  EXPECT_EQ(valeur(j[1]), 0.0);
  EXPECT_TRUE(indefinie(j[2]));
  j = lire("extraire longueur barre 2\n(longueur)");
  EXPECT_DOUBLE_EQ(valeur(j[0]), L);
  // Without the kernel's arrays the length cannot be had.
  testing::internal::CaptureStdout();
  tous("extraire longueur barre 2\n");
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("longueur de barre ou charge critique non disponible"), std::string::npos) << sortie;
}

TEST_F(Extraction, TheCommandAroundKeepsItsSlotsAndList) {
  for (int i = 1; i <= 5; ++i) DEC_MOD::TVD_X(i) = 100 + i;
  for (int i = 1; i <= 4; ++i) DEC_MOD::TVD_ICLE(i) = 200 + i;
  DEC_MOD::DEC_LISTE_NB() = 3;
  lire("extraire charg 7 barre 1 section 1 depla");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(DEC_MOD::TVD_X(i), 100 + i);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(DEC_MOD::TVD_ICLE(i), 200 + i);
  EXPECT_EQ(DEC_MOD::DEC_LISTE_NB(), 3);
}

TEST_F(Extraction, MaximaOfAnEnvelope) {
  // An envelope of two nodes, node 10 holding minima 101.25.. and maxima 104.25...
  qor_test_resu::RESU_STR r = qor_test_resu::exemple(210, 2);
  int ier = 0;
  qor_test_resu::RESU_ECRIRE_BD(5, 1, r, ier);
  ASSERT_EQ(ier, 0);
  auto j = lire("extraire env 1 max noeud 10\n(dx) (rz) extraire env 1 min noeud 10\n(dx)");
  EXPECT_EQ(valeur(j[0]), 104.25);
  EXPECT_EQ(valeur(j[1]), 106.25);
  EXPECT_EQ(valeur(j[2]), 101.25);
}

// A combination made without some of its cases (its title begins with
// INCOMPLET) gives no value: the extraction is refused and says why, its
// variables undefined, ERREUR 1; the same record whole gives its values
// (node 10: Dx 101.25, Rz 103.25).
TEST_F(Extraction, AnIncompleteCombinationIsRefused) {
  struct Cas {
    const char* titre;
    bool incomplet;
  } const cas[] = {{"INCOMPLET (sans resultats : chargement 2) - ELU", true}, {"ELU", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    qor_test_resu::RESU_STR r = qor_test_resu::exemple(210, 1);
    const std::string titre = c.titre;
    QOR_RESU_RESULTATS::RESU_FIXER_TITRE(std::span<const char>(titre.data(), titre.size()), r);
    int ier = 0;
    qor_test_resu::RESU_ECRIRE_BD(2, 1, r, ier);
    ASSERT_EQ(ier, 0);
    std::string sortie;
    const auto j = lire("extraire comb 1 noeud 10\n(dx) (rz) (erreur)", sortie);
    ASSERT_EQ(j.size(), 3u);
    if (c.incomplet) {
      EXPECT_NE(sortie.find("erreur : extraction de resultats, INCOMPLET : des cas nommes n'ont pas de resultats en "
                            "base (voir le titre du cas)"),
                std::string::npos)
          << sortie;
      EXPECT_TRUE(indefinie(j[0]));
      EXPECT_TRUE(indefinie(j[1]));
      EXPECT_EQ(valeur(j[2]), 1.0);
    } else {
      EXPECT_EQ(sortie, "");
      EXPECT_EQ(valeur(j[0]), 101.25);
      EXPECT_EQ(valeur(j[1]), 103.25);
      EXPECT_EQ(valeur(j[2]), 0.0);
    }
    // Through a bar's section too.
    const auto s = lire("extraire comb 1 barre 1 section 1 effort\n(erreur)", sortie);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(valeur(s[0]), c.incomplet ? 1.0 : 0.0) << sortie;
  }
}

TEST_F(Extraction, BucklingCablesAndTimeHistoryEnvelopes) {
  // Two buckling modes; node 102 of mode 2 displaced by (0, -1, 0.5).
  V::VOISINS().DZZ_TABMODS_LIRE_EN_BD.installer([](V::TableModesCritiques& t, bool& present, int& ier) {
    present = true;
    ier = 0;
    t.modes.resize(2);
    t.modes[0].facteur = 3.5;
    t.modes[1].facteur = 7.25;
    for (auto& m : t.modes) m.depla.dimensionner(4, 3);
    t.modes[1].depla(2, 2) = -1;
    t.modes[1].depla(2, 3) = 0.5;
  });
  auto j = lire("extraire flamb facteur 2\n(facteur) extraire flamb 2 noeud 102\n(dy) (rz)");
  EXPECT_EQ(valeur(j[0]), 7.25);
  EXPECT_EQ(valeur(j[1]), -1);
  EXPECT_EQ(valeur(j[2]), 0.5);
  std::string sortie;
  lire("extraire flamb 3 noeud 102", sortie);
  EXPECT_NE(sortie.find("type  113"), std::string::npos) << sortie;

  // Cable 4 (internal 2) of three points, 2 m apart; stresses 1000, 990, 985
  // with a reference of 1200.7.
  V::VOISINS().CBL_RECHERCH_NUM_BD.installer([](std::int32_t& num, std::int32_t i, int& ier) {
    ier = i > 2;
    num = i == 1 ? 3 : 4;
  });
  V::VOISINS().CBJ_LIRE_CB1_EN_BD.installer([](std::int32_t c, int type, std::int32_t n, V::TableCable1& t, bool& ok, int& ier) {
    EXPECT_EQ(c, 4);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(n, 7);
    t.points = {{{0, 0, 0}, 0}, {{2, 0, 0}, 2}, {{4, -0.5, 0}, 2.0625}};
    ok = true;
    ier = 0;
  });
  V::VOISINS().CBJ_LIRE_CB3_EN_BD.installer([](std::int32_t, int, std::int32_t, V::TableCable3& t, bool& ok, int& ier) {
    t.sigma_reference = 1200.7;
    t.contraintes = {1000, 990, 985};
    ok = true;
    ier = 0;
  });
  j = lire("extraire charg 7 cable 4 point 3\n(abscisse) (nbsections) (sigma) (dsigma) (y)");
  EXPECT_EQ(valeur(j[0]), 4.0625);
  EXPECT_EQ(valeur(j[1]), 3);
  EXPECT_EQ(valeur(j[2]), 985);
  EXPECT_EQ(valeur(j[3]), 985 - 1200);
  EXPECT_EQ(valeur(j[4]), -0.5);
  j = lire("extraire charg 7 cable 4 point 0\n(abscisse)");
  EXPECT_EQ(valeur(j[0]), 0);
  // A cable number that names no cable: the cable's variables undefined, and
  // said (a warning: no other message names the cable).
  std::string refus;
  j = lire("extraire charg 7 cable 9 point 1\n(abscisse) (sigma)", refus);
  EXPECT_TRUE(indefinie(j[0]));
  EXPECT_TRUE(indefinie(j[1]));
  EXPECT_NE(refus.find("attention : extraction de resultats refusee"), std::string::npos) << refus;

  // History 2: bar 1 has three sections; accelerations DY at its first and
  // last study points between -3 and 5, and -1 and 9.
  V::VOISINS().TIM_GEN_ENV_LIRE_EN_BD.installer([](std::int32_t n, V::EnveloppeHistoire& e, bool& trouve, int& ier) {
    trouve = n == 2;
    ier = 0;
    e.nb_max_pe = 2;
    e.depla_b_env.dimensionner(9, 2, 6);
    e.depla_b_env(2, 1, 3) = 5;   // maximum (extreme 1), acceleration (slot 3)
    e.depla_b_env(2, 2, 3) = 9;
    e.depla_b_env(2, 1, 6) = -3;  // minimum (extreme 2)
    e.depla_b_env(2, 2, 6) = -1;
  });
  V::VOISINS().TIM_GEN_RESU_NB_SE_BAR.installer([](std::int32_t, std::int32_t, std::int32_t& nb, int& ier) {
    nb = 3;
    ier = 0;
  });
  M::MDL_DIMENSIONS_STRUCTURE.ndl = 3;
  j = lire("extraire histo 2 max barre 1 section 2 accelerations\n(dy) extraire histo 2 min barre 1 section 3 "
           "accelerations\n(dy)");
  EXPECT_EQ(valeur(j[0]), 7);
  EXPECT_EQ(valeur(j[1]), -1);
  lire("extraire histo 3 max barre 1 section 2 vitesses", sortie);
  EXPECT_NE(sortie.find("enveloppe temporelle absentes"), std::string::npos) << sortie;
}

}  // namespace
