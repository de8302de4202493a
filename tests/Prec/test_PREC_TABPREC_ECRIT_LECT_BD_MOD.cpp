// A cable's tension tables between memory and the database for one case (the
// kinds chosen by operation and results kind, tables held in memory left
// alone), and the injection of cables with its three warnings 2009.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Prec/PREC_ACTION_MOD.hpp"
#include "Prec/PREC_INSTALLER_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

using namespace PREC_TABPREC_ECRIT_LECT_BD_MOD;
using CB0_MOD::CB0_CABLE;
using CB0_MOD::CB0_TABLE;

namespace {

CB0_TABLE Etat(const std::vector<CB0_CABLE>& entrees) {
  CB0_TABLE t;
  bool ok = false;
  for (const CB0_CABLE& e : entrees) CB0_MOD::CB0_AJOUTER_CAB_CB0(t, e, ok);
  CB0_MOD::NB_CABLES_CB0 = static_cast<std::int32_t>(entrees.size());
  return t;
}

CB0_CABLE Entree(std::int32_t num, std::int32_t etat, std::int32_t injecte = 0,
                 std::array<std::int32_t, 3> tabs = {-1, -1, -1}) {
  CB0_CABLE e;
  e.NUM_CABLE = num;
  e.ETAT_TENSION = etat;
  e.OK_INJECTE = injecte;
  e.NB_PT_TAB = 3;
  e.ETAT_TAB = tabs;
  return e;
}

// Tables of three points whose tensions are s, s/2, s/4.
void Remplir(CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, double s) {
  bool ok = false;
  for (int i = 0; i < 3; ++i) {
    CBJ_MOD::POINT_CB1 p1;
    p1.LONG_TRONC = i < 2 ? 5.0 : 0.0;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p1, ok);
    CBJ_MOD::POINT_CB2 p2{};
    CBJ_MOD::CBJ_AJOUTER_PT_CB2(cb2, p2, ok);
    CBJ_MOD::POINT_CB3 p3{};
    p3[CBJ_MOD::SIGMA_PROB] = s / (1 << i);
    CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, p3, ok);
  }
}

double Sigma(const CBJ_MOD::CB3& cb3, int i) {
  CBJ_MOD::POINT_CB3 p{};
  bool trouve = false;
  CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, trouve);
  return trouve ? p[CBJ_MOD::SIGMA_PROB] : -1.0;
}

// The cable's CB3 under `cas` absent from the base until the tables in
// memory are saved, then stored with `sigma2` at its second point.
void StockeeSeulementParLaSauvegarde(std::int32_t cable, std::int32_t cas, double sigma2) {
  CBJ_MOD::CB3 l3;
  bool trouve = true;
  int ier = -1;
  CBJ_MOD::CBJ_LIRE_CB3_EN_BD(l3, cable, CBJ_MOD::TAB_CB, cas, trouve, ier);
  EXPECT_FALSE(trouve);
  PREC_TABLES_SAUVER(ier);
  EXPECT_EQ(ier, 0);
  CBJ_MOD::CBJ_LIRE_CB3_EN_BD(l3, cable, CBJ_MOD::TAB_CB, cas, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Sigma(l3, 2), sigma2);
}

class TablesCas : public qor_test_bd::BaseTest {};

}  // namespace

TEST(PREC_TABPREC, TypesDeTables) {
  struct Cas {
    int typeResu, operation, type;
  };
  for (const Cas& c : {Cas{1, 0, CBJ_MOD::TAB_CB}, Cas{1, 3, CBJ_MOD::TAB_CB},
                       Cas{15, 1, CBJ_MOD::TAB_IN}, Cas{21, 2, CBJ_MOD::TAB_IN},
                       Cas{1, 4, CBJ_MOD::TAB_ET}, Cas{0, 5, CBJ_MOD::TAB_ET},
                       Cas{15, 4, CBJ_MOD::TAB_IE}, Cas{21, 5, CBJ_MOD::TAB_IE}}) {
    EXPECT_EQ(PREC_TABPREC_TYPE_TABLE(c.typeResu, c.operation), c.type)
        << c.typeResu << " " << c.operation;
  }
}

TEST_F(TablesCas, EcritureLectureEtTablesEnMemoire) {
  CB0_TABLE cb0 = Etat({Entree(7, 1), Entree(8, 1, 0, {1, 1, 1})});
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  Remplir(cb1, cb2, cb3, 1000);
  std::int32_t dispo = 4, unites = -12, nb = -1;
  double section = 150e-6, gaine = 2.5;
  const CBJ_MOD::EnteteCB1 ecrit{.entier_1 = &dispo, .entier_2 = &unites, .section = &section,
                                 .non_scellee_deb = &gaine};
  int ier = -1;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE, 12, 7, nb, ecrit, cb0, cb1, cb2, cb3, ier);
  ASSERT_EQ(ier, 0);

  // Read back into empty tables: the header and the three tables.
  CBJ_MOD::CB1 l1;
  CBJ_MOD::CB2 l2;
  CBJ_MOD::CB3 l3;
  std::int32_t d = 0, u = 0;
  double s = 0, g = 0;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 12, 7, nb,
                             {.entier_1 = &d, .entier_2 = &u, .section = &s, .non_scellee_deb = &g},
                             cb0, l1, l2, l3, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(u, -12);
  EXPECT_EQ(s, section);
  EXPECT_EQ(g, 2.5);
  EXPECT_EQ(Sigma(l3, 2), 500);
  // The fire results kinds have tables of their own: nothing stored there.
  PREC_TABPREC_ECRIT_LECT_BD(15, TABLES_LIRE, 12, 7, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, TABLES_ABSENTE);
  // Under another case: the cable's current tables while they are held in
  // memory, nothing once they are dropped.
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 13, 7, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(Sigma(l3, 2), 500);
  PREC_TABLES_OUBLIER();
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 13, 7, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, TABLES_ABSENTE);
  // Tables held in memory (states > 0): a write transfers nothing, a read
  // gives the entry's count; operation 3 writes CB3 whatever its state.
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE, 12, 8, nb, {}, cb0, cb1, cb2, cb3, ier);
  EXPECT_EQ(ier, 0);
  nb = -1;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 12, 8, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 3);
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE_CB3_TOUJOURS, 12, 8, nb, {}, cb0, cb1, cb2, cb3,
                             ier);
  EXPECT_EQ(ier, 0);
  // Saved state: only CB3, under "et".
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE_ETAT, 12, 7, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, TABLES_ABSENTE);
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE_ETAT, 12, 7, nb, {}, cb0, cb1, cb2, cb3, ier);
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE_ETAT, 12, 7, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, 0);
  // A cable that the tension-state table does not know.
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 12, 99, nb, {}, cb0, l1, l2, l3, ier);
  EXPECT_EQ(ier, TABLES_CABLE_INCONNU);
}

// The losses after every load change a tensioned cable's CB3 in memory; the
// database keeps the tensioning's table until the state is saved, then holds
// the changed one under the case of the change.
TEST_F(TablesCas, CurrentTablesKeptInMemoryUntilTheStateIsSaved) {
  PREC_TABLES_OUBLIER();
  CB0_TABLE cb0 = Etat({Entree(7, 1)});
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  Remplir(cb1, cb2, cb3, 1000);
  std::int32_t nb = 0;
  int ier = -1;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE, 4, 7, nb, {}, cb0, cb1, cb2, cb3, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(PREC_TABLES_NB_EN_MEMOIRE(), 1u);
  (*cb3.TAB_POINT)[1][CBJ_MOD::SIGMA_PROB] = 480;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE_CB3, 5, 7, nb, {}, cb0, cb1, cb2, cb3, ier);
  ASSERT_EQ(ier, 0);
  CBJ_MOD::CB1 l1;
  CBJ_MOD::CB2 l2;
  CBJ_MOD::CB3 l3;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 4, 7, nb, {}, cb0, l1, l2, l3, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(Sigma(l3, 2), 480);
  bool trouve = false;
  CBJ_MOD::CBJ_LIRE_CB3_EN_BD(l3, 7, CBJ_MOD::TAB_CB, 4, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Sigma(l3, 2), 500);
  StockeeSeulementParLaSauvegarde(7, 5, 480);
  PREC_TABLES_OUBLIER();
  EXPECT_EQ(PREC_TABLES_NB_EN_MEMOIRE(), 0u);
}

// A CB3 changed by the losses goes straight into the tables held in memory,
// as a write under the case of the change would put it there; a cable whose
// tables are held by their user, or not in memory, is left to the writer.
TEST_F(TablesCas, ChangedTensionsTakenBackOnlyByTheTablesHeld) {
  PREC_TABLES_OUBLIER();
  CB0_TABLE cb0 = Etat({Entree(7, 2), Entree(8, 2, 0, {1, 1, 1}), Entree(9, 2)});
  for (std::int32_t cable : {7, 8}) {
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    Remplir(cb1, cb2, cb3, 1000);
    std::int32_t nb = 0;
    int ier = -1;
    PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_ECRIRE, 4, cable, nb, {}, cb0, cb1, cb2, cb3, ier);
    ASSERT_EQ(ier, 0);
  }
  ASSERT_EQ(PREC_TABLES_NB_EN_MEMOIRE(), 1u);  // cable 7 only
  struct Cas {
    std::int32_t cable;
    bool repris;
  };
  for (const Cas c : {Cas{7, true}, Cas{8, false}, Cas{9, false}}) {
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    Remplir(cb1, cb2, cb3, 1000);
    (*cb3.TAB_POINT)[1][CBJ_MOD::SIGMA_PROB] = 480;
    CB0_CABLE e;
    int lu = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, c.cable - 6, lu);
    EXPECT_EQ(PREC_TABLES_REMPLACER_CB3(1, e, 5, cb3), c.repris) << c.cable;
    if (!c.repris) {
      EXPECT_EQ(Sigma(cb3, 2), 480) << c.cable;  // left as it was
    }
  }
  // cable 7: the changed table read back from memory, stored under case 5
  // only by the save
  CBJ_MOD::CB1 l1;
  CBJ_MOD::CB2 l2;
  CBJ_MOD::CB3 l3;
  std::int32_t nb = 0;
  int ier = -1;
  PREC_TABPREC_ECRIT_LECT_BD(1, TABLES_LIRE, 4, 7, nb, {}, cb0, l1, l2, l3, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(Sigma(l3, 1), 1000);
  EXPECT_EQ(Sigma(l3, 2), 480);
  EXPECT_EQ(Sigma(l3, 3), 250);
  StockeeSeulementParLaSauvegarde(7, 5, 480);
  PREC_TABLES_OUBLIER();
}

TEST(PREC_TABPREC, InjectionListeeEtAvertissements) {
  CB0_TABLE cb0 = Etat({Entree(1, 1), Entree(2, 0), Entree(3, 2, 1)});
  int ier = -1;
  testing::internal::CaptureStdout();
  const std::vector<double> liste{1.0, 2.0, 3.0, 4.0, 1.0};
  PREC_INJECTERCABLES(liste, cb0, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  CB0_CABLE e;
  CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, 1, ier);
  EXPECT_EQ(e.OK_INJECTE, 1);
  CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, 2, ier);
  EXPECT_EQ(e.OK_INJECTE, 0) << "a cable not tensioned stays as it is";
  for (const char* attendu : {"injection cable :         2 non tendu",
                              "injection cable :         3 deja injecte",
                              "injection cable :         4 non defini",
                              "injection cable :         1 deja injecte"}) {
    EXPECT_NE(sortie.find(attendu), std::string::npos) << attendu << "\n" << sortie;
  }
}

TEST(PREC_TABPREC, InjectionDeTousLesCablesTendus) {
  CB0_TABLE cb0 = Etat({Entree(1, 0), Entree(2, 1), Entree(3, 2)});
  int ier = -1;
  testing::internal::CaptureStdout();
  PREC_INJECTERCABLES({}, cb0, ier);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing reported";
  const std::int32_t attendu[] = {0, 1, 1};
  for (int i = 1; i <= 3; ++i) {
    CB0_CABLE e;
    CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, i, ier);
    EXPECT_EQ(e.OK_INJECTE, attendu[i - 1]) << i;
  }
}

// The relaxation in equivalent time set by a heat-treated material travels
// with the decoding state (its row of "+j"): read back after the flag was
// lost, it is on again; a state saved before the row leaves it off.
TEST_F(TablesCas, RelaxationInEquivalentTimeComesBackWithTheState) {
  namespace C = QOR_SAV_COMMONS_MOD;
  PREC_INSTALLER_MOD::PREC_INSTALLER_SERVICES();
  const int se = C::SAV_SOUS_ENTITE_RANGEE(C::RJ_RELAX_TEMPS_EQUIVALENT);
  auto transferer = [se](int sens) {
    int ier = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
    ASSERT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(2, se, sens == 0 ? 4 : 3, ier);
    ASSERT_EQ(ier, 0);
    C::QOR_SAV_ECRILECT_RANGEE_AJOUTEE(C::RJ_RELAX_TEMPS_EQUIVALENT, sens, ier);
    EXPECT_EQ(ier, 0);
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
  };
  MAT_VOISINS_MOD::VOISINS().PREC_FIXER_RELAX_TPS_EQ();
  ASSERT_TRUE(PREC_ACTION_MOD::PREC_RELAX_TPS_EQ);
  transferer(0);
  PREC_ACTION_MOD::PREC_RELAX_TPS_EQ = false;
  transferer(1);
  EXPECT_TRUE(PREC_ACTION_MOD::PREC_RELAX_TPS_EQ);
  C::QOR_SAV_RANGEES_AJOUTEES_ABSENTES();
  EXPECT_FALSE(PREC_ACTION_MOD::PREC_RELAX_TPS_EQ);
  C::QOR_SAV_RANGEES_PAR_DEFAUT();
  MAT_VOISINS_MOD::MAT_VOISINS_DESINSTALLER();
}
