// The axle-by-axle truck builder, its outline and options, the 200-wheel
// limit, and the deep copies of trucks and distributed loads.
#include <gtest/gtest.h>

#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_DEF.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_DEF;
using outils_dormel::Codes;

namespace {

const std::vector<double> DEUX_ROUES{-1.0, 1.0};

// Two axles of 300 with wheels at +-1.0 and 0.4 x 0.4 contacts, 1.2 apart
// after a first spacing PREMIER.
TRQ_CHA::TRQ_T_CAMION Construire(double premier, const TRQ_DEF_OPTIONS& o) {
  TRQ_CHA::TRQ_T_CAMION c;
  DEF_INITIALISER_CAMION(c, 77);
  DEF_AJOUTER_ESSIEU(premier, DEUX_ROUES, 300.0, 0.4, 0.4);
  DEF_AJOUTER_ESSIEU(1.2, DEUX_ROUES, 300.0, 0.4, 0.4);
  DEF_FINALISER_CAMION(c, o);
  return c;
}

}  // namespace

using TRQ_DEF_ = outils_dormel::MoteurDormel;

TEST_F(TRQ_DEF_, EssieuxEtEncombrement) {
  TRQ_CHA::TRQ_T_CAMION c = Construire(0.0, {});
  ASSERT_EQ(c.NB_ROUES, 4);
  for (const TRQ_T_ROUE& r : c.P_ROUE.VALEURS()) EXPECT_EQ(r.P, 150.0);
  // Contacts from -0.2 to 1.4 along and -1.2 to 1.2 across; the first axle at
  // 0 moves every wheel by half a contact.
  EXPECT_DOUBLE_EQ(c.P_ROUE(1).X, 0.2);
  EXPECT_DOUBLE_EQ(c.P_ROUE(3).X, 1.4);
  EXPECT_DOUBLE_EQ(c.LONGUEUR, 1.6);
  EXPECT_DOUBLE_EQ(c.LARGEUR, 2.4);
  EXPECT_DOUBLE_EQ(c.XC, 0.8);
  EXPECT_EQ(c.YC, 0.0);
  EXPECT_EQ(c.NB_VEHICULES_FILE, 1);
  EXPECT_EQ(c.NB_FILES_MAX, 1);
  EXPECT_EQ(c.MODE_POSITION_Y, 0);
  EXPECT_FALSE(c.SYMETRIQUE);
  EXPECT_TRUE(c.STANDARD);
  // An imposed length of 3.0 centres the contacts: (1.4 + 0.4)/2 = 0.9.
  c = Construire(0.0, {.LONGUEUR = 3.0, .LARGEUR = 2.5});
  EXPECT_DOUBLE_EQ(c.P_ROUE(1).X, 0.9);
  EXPECT_DOUBLE_EQ(c.P_ROUE(3).X, 2.1);
  EXPECT_DOUBLE_EQ(c.XC, 1.5);
  EXPECT_EQ(c.LARGEUR, 2.5);
  // A first axle off 0: nothing moves.
  c = Construire(0.5, {.DEPORT = 0.3, .NB_VEHICULES_FILE = 4, .MODE_POSITION_Y = 2, .SYMETRIQUE = true});
  EXPECT_DOUBLE_EQ(c.P_ROUE(1).X, 0.5);
  EXPECT_EQ(c.NB_VEHICULES_FILE, 4);
  EXPECT_EQ(c.DEPORT, 0.3);
  EXPECT_TRUE(c.SYMETRIQUE);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_DEF_, PlusDeDeuxCentsRouesRefuse) {
  TRQ_CHA::TRQ_T_CAMION c;
  DEF_INITIALISER_CAMION(c, 1);
  for (int k = 0; k < DEF_NB_ROUES_MAX / 2; ++k) DEF_AJOUTER_ESSIEU(1.0, DEUX_ROUES, 2.0, 0.1, 0.1);
  EXPECT_TRUE(Codes().empty());  // exactly 200 wheels
  DEF_AJOUTER_ESSIEU(1.0, DEUX_ROUES, 2.0, 0.1, 0.1);
  EXPECT_EQ(Codes(), std::vector<int>{10});
  DEF_FINALISER_CAMION(c);
  EXPECT_EQ(c.NB_ROUES, 0);  // the truck as a whole is refused
  EXPECT_EQ(c.LONGUEUR, 0.0);
  // The next truck starts afresh.
  DEF_INITIALISER_CAMION(c, 2);
  DEF_AJOUTER_ESSIEU(0.0, DEUX_ROUES, 2.0, 0.1, 0.1);
  DEF_FINALISER_CAMION(c);
  EXPECT_EQ(c.NB_ROUES, 2);
}

TEST_F(TRQ_DEF_, CopiesProfondes) {
  TRQ_CHA::TRQ_T_CAMION modele = Construire(0.0, {.ESPACEMENT_MIN = 4.0, .NB_FILES_MAX = 0});
  TRQ_CHA::TRQ_T_CAMION copie;
  DEF_INITIALISER_CAMION(copie, 5, false);
  DEF_DEFINIR_CAMION_SPECIFIQUE(copie, modele, 12);
  EXPECT_EQ(copie.ID_CAMION, 12);
  EXPECT_FALSE(copie.STANDARD);
  EXPECT_EQ(copie.NB_ROUES, 4);
  EXPECT_EQ(copie.ESPACEMENT_MIN, 4.0);
  EXPECT_EQ(copie.NB_FILES_MAX, 0);
  modele.P_ROUE(1).P = -1.0;
  DEF_VIDER_CAMION(modele);
  EXPECT_FALSE(modele.P_ROUE.PRESENT());
  EXPECT_EQ(copie.P_ROUE(1).P, 150.0);  // its own wheels
  TRQ_CHA::TRQ_T_REPARTIE loi, autre;
  DEF_INITIALISER_REPARTIE(loi, 5010);
  EXPECT_TRUE(loi.STANDARD);
  loi.P_F_DENSITE = outils_dormel::Table(2, {{0.0, 3.0}, {10.0, 2.0}});
  loi.NB_POINTS_DENSITE = 2;
  DEF_DEFINIR_REPARTIE_SPECIFIQUE(autre, loi, 8);
  DEF_VIDER_REPARTIE(loi);
  EXPECT_EQ(autre.ID_REPARTIE, 8);
  EXPECT_FALSE(autre.STANDARD);
  EXPECT_EQ(autre.NB_POINTS_DENSITE, 2);
  EXPECT_EQ(autre.P_F_DENSITE(1, 2), 10.0);
  EXPECT_FALSE(loi.P_F_DENSITE.PRESENT());
  const TRQ_CHA::TRQ_T_CAMION source = Construire(0.0, {});
  TRQ_MEM::MEM_INJECTER_ECHEC(1);
  DEF_DEFINIR_CAMION_SPECIFIQUE(copie, source, 13);
  EXPECT_EQ(copie.NB_ROUES, 0);
  EXPECT_EQ(Codes(), std::vector<int>{10});
}
