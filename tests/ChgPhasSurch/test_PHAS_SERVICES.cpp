// Services of the phasing checked alone: the rigid transfer of a node's
// displacement, the phasing state's accessors, the envelope table, and the
// executor's tables on the worked example of a phase.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/PHAS_DESACTIVATION.hpp"
#include "ChgPhasSurch/PHAS_ENV_DANS_PHASAGE.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "ESSAI_CHGPHAS.hpp"

namespace {

using namespace essai_chgphas;

// Rigid transfer: translations carried by the rotations about the node.
TEST(PHAS_CALCUL_DEPLA_ROT_X_V, PlaneGridAndSpaceFrames) {
  struct Cas {
    int type;
    std::vector<double> D, V, attendu;
  };
  const Cas cas[] = {
      // plane (u, v, theta): v += Vx theta, u -= Vy theta
      {210, {0, 0, 0.01}, {2, 0}, {0, 0.02, 0.01}},
      {210, {1, 2, 0.1}, {0, 3}, {1 - 0.3, 2, 0.1}},
      // grid (theta x, w, theta y): w += theta x Vy - theta y Vx
      {220, {0.01, 0.5, 0.02}, {2, 3}, {0.01, 0.5 + 0.03 - 0.04, 0.02}},
      // space: translations + theta x V
      {310, {0, 0, 0, 0.1, 0.2, 0.3}, {1, 2, 3}, {0.2 * 3 - 0.3 * 2, 0.3 * 1 - 0.1 * 3, 0.1 * 2 - 0.2 * 1, 0.1, 0.2, 0.3}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    MDL_MODELE_MOD::MDL_TYPE_PB = c.type;
    MDL_MODELE_MOD::MDL_NB_DDL = c.type == 310 ? 6 : 3;
    MDL_MODELE_MOD::MDL_NB_COORD = c.type == 310 ? 3 : 2;
    std::vector<double> r(c.D.size());
    PHAS_CALCUL_DEPLA_ROT_X_V(c.D, c.V, r);
    for (std::size_t k = 0; k < r.size(); ++k) EXPECT_NEAR(r[k], c.attendu[k], 1e-15) << k;
  }
  MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
}

class EtatPhasage : public Chgphas {};

TEST_F(EtatPhasage, AccessorsStoreAddReadAndCount) {
  ASSERT_EQ(executer("STRUCTURE 4 3 2\nOPTIONS PLAN\n"), "");
  using namespace PHAS_GERE_MOD;
  std::vector<double> v = {1, 2, 3}, lu(3);
  int ier = 0;
  PHAS_OUBLIER_TAB_ETAT();
  PHAS_GERE_DEPLA_NOEUD(PHG_FIXER, 1, v, WB(), ier);
  EXPECT_EQ(ier, PHG_NON_ALLOUE);  // before the allocation
  ier = 0;
  PHAS_ALLOC_TAB_ETAT(WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, 4, lu, WB(), ier);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0}));  // zeroed
  PHAS_GERE_DEPLA_NOEUD(PHG_AJOUTER, 2, v, WB(), ier);
  PHAS_GERE_DEPLA_NOEUD(PHG_AJOUTER, 2, v, WB(), ier);
  PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, 2, lu, WB(), ier);
  EXPECT_EQ(lu, (std::vector<double>{2, 4, 6}));
  PHAS_GERE_DEPLA_NOEUD(PHG_FIXER, 2, v, WB(), ier);
  PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, 2, lu, WB(), ier);
  EXPECT_EQ(lu, v);
  EXPECT_EQ(ier, 0);
  PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, 5, lu, WB(), ier);
  EXPECT_EQ(ier, PHG_HORS_BORNES);
  // a counter never goes below 0
  ier = 0;
  std::int32_t c = -1;
  PHAS_GERE_ACTIVATION_NOEUD(PHG_DECREMENTER, 3, c, KB(), ier);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(ier, PHG_NEGATIF);
  ier = 0;
  PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, 3, c, KB(), ier);
  PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, 3, c, KB(), ier);
  EXPECT_EQ(c, 2);
  // reactions and imposed displacements of a support are two blocks
  PHAS_GERE_REACTIONS_APPUI(PHG_FIXER, 2, v, WB(), ier);
  PHAS_GERE_DEPLAS_IMPOSES_APPUI(PHG_LIRE, 2, lu, WB(), ier);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(ier, 0);
  PHAS_OUBLIER_TAB_ETAT();
}

TEST_F(EtatPhasage, EnvelopeTableOfOneHundred) {
  namespace ENV = PHAS_ENV_DANS_PHASAGE;
  ENV::PHAS_ENV_INITIALISER();
  const std::array<std::int32_t, 3> pivots{1, 2, 3};
  int ier = -1;
  for (int n = 1; n <= 100; ++n) {
    ENV::PHAS_ENV_DEFINIR(n, std::vector<char>{'e'}, pivots, ier);
    ASSERT_EQ(ier, 0);
  }
  ENV::PHAS_ENV_DEFINIR(101, {}, pivots, ier);
  EXPECT_EQ(ier, ENV::ENV_PLEIN);
  EXPECT_EQ(ENV::GLB_TAB_ENV.nb, 100);
  ENV::PHAS_ENV_DEFINIR(-7, {}, pivots, ier);  // its absolute value: a redefinition
  EXPECT_EQ(ier, ENV::ENV_REDEFINI);
  EXPECT_EQ(ENV::GLB_TAB_ENV.env[6].numero, -7);
  ::testing::internal::CaptureStdout();
  ENV::PHAS_ENV_ACTIVER_ENVELOPPES(2, std::vector<double>{-7.0, 200.0});
  ENV::PHAS_ENV_DESACTIVER_ENVELOPPES(-1, {});
  ENV::PHAS_ENV_DESACTIVER_ENVELOPPES(1, std::vector<double>{7.0});
  const std::string s = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(s, "attention : enveloppe :         7 deja activee"), 1) << s;
  EXPECT_EQ(compter(s, "attention : enveloppe de phasage :       200 non definie"), 1) << s;
  EXPECT_EQ(compter(s, "attention : enveloppe :         7 deja desactivee"), 1) << s;
  EXPECT_FALSE(ENV::GLB_TAB_ENV.env[6].actif);
  ENV::PHAS_ENV_INITIALISER();
}

// The worked example: words 18, 23, 11, 1, 54 of a phase through the two tables.
TEST(CHGPHAS_EXECUTE_MOD, TablesRunTheWorkedExampleOfAPhase) {
  using namespace CHGPHAS_CLASSE_ETAT;
  using CHGPHAS_EXECUTE_MOD::CHGPHAS_ACTION;
  using CHGPHAS_EXECUTE_MOD::CHGPHAS_ETAT_SUIVANT;
  struct Pas {
    int mot, etat, action, suivant;
  };
  const Pas pas[] = {
      {18, 1, 1, 2},    // INI_PHASAGE, the same word again
      {18, 2, 9, 2},    // MODIF_MAT
      {23, 2, 9, 2},    // the conjunction form: MODIF_MAT
      {11, 2, 5, 3},    // R_ACTION, again
      {11, 3, 11, 4},   // SAUVE_POS_BD, again
      {11, 4, 4, 4},    // I_ACTION: skipped in the first pass
      {1, 4, 4, 4},
      {54, 4, 10, 5},   // CONSTR_MAT, again
      {54, 5, 12, 6},   // RAPPEL_POS_BD: word 11 comes back
      {11, 6, 13, 7},   // ACTER_CHGMT
      {1, 7, 13, 7},
      {54, 8, 14, 9},   // the second pass is past the first: EXEC_CHGMTS
      {54, 9, 5, -9},   // R_ACTION, the end
  };
  for (const auto& p : pas) {
    SCOPED_TRACE(std::to_string(p.mot) + " in " + std::to_string(p.etat));
    const int classe = INT_CLASSES_PGM(p.mot);
    EXPECT_EQ(CHGPHAS_ACTION(classe, p.etat), p.action);
    EXPECT_EQ(CHGPHAS_ETAT_SUIVANT(classe, p.etat), p.suivant);
  }
  // a load case: build at the first load (12), apply (13), solve and store
  EXPECT_EQ(CHGPHAS_ACTION(CL_ET_CHARGEMENT, 12), 10);
  EXPECT_EQ(CHGPHAS_ACTION(CL_FIN, 13), 14);
  EXPECT_EQ(CHGPHAS_ETAT_SUIVANT(CL_FIN, 14), -15);
  EXPECT_EQ(CHGPHAS_ACTION(CL_ET_CHARGEMENT, 15), 3);  // a later load case: INI_CHGMT
  // the conjunction of an activation after the second pass: an error
  EXPECT_EQ(CHGPHAS_ETAT_SUIVANT(CL_ET_ACTIVER, 8), -16);
}

}  // namespace
