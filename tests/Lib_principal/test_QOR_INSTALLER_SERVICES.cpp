// The start-up fills every entry whose owner is in the program: the entries
// left waiting are exactly those of the subsystems not in this version. When
// a subsystem joins the program, its installer removes its entries from the
// lists below.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "ChgPhasSurch/CHG_VOISINS_FLUAGE_MOD.hpp"
#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"
#include "Retrait_fluage_date/FB_VOISINS_CABLES_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"

namespace {

TEST(QOR_INSTALLER_SERVICES, OnlyEntriesOfSubsystemsNotInThisVersionWait) {
  QOR_LIB_PRINCIPAL0::QOR_INSTALLER_SERVICES();
  // The fire data are in: the bar characteristics' fire sections and layouts.
  EXPECT_TRUE(MDL_VOISINS_MOD::MDL_VOISINS_ABSENTS().empty());
  // The hot results of a fire case and their listings are in.
  EXPECT_TRUE(BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_ABSENTS().empty())
      << *BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_ABSENTS().begin();
  // What the materials call above them: the cables are in.
  EXPECT_TRUE(MAT_VOISINS_MOD::MAT_VOISINS_ABSENTS().empty());
  // The phasing's creep and shrinkage by date is in, and so are its tendon losses.
  EXPECT_TRUE(CHG_VOISINS_FLUAGE_MOD::CHG_VOISINS_FLUAGE_ABSENTS().empty());
  EXPECT_TRUE(FB_VOISINS_CABLES_MOD::FB_VOISINS_CABLES_ABSENTS().empty());
}

}  // namespace
