// The program's start leaves the traffic engine as new: whatever a previous
// session left in it (a deck, a stored error, changed Eurocode parameters),
// after the principal initialisation the register is empty, no deck is
// found and the parameters are the load model's defaults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "DemarrageEssai.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace fs = std::filesystem;

namespace {

TEST(Demarrage, TheTrafficEngineStartsEmptyWithItsDefaults) {
  const fs::path ancien = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("qor_demarrage_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(QOR_RUNTIME_DIR) / "qor.par", dir / "qor.par");
  fs::current_path(dir);

  // A session's leftovers: a deck, an error, a lane width of 3.5 m.
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, -5.0, 5.0, 1);
  TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(1010);
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_LARGEUR_VOIE = 3.5;
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(p);
  ASSERT_GT(TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NOMBRE_ERREURS(), 0);

  const int ier = essai_demarrage::DEMARRER_DANS_CE_PROCESSUS();
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NOMBRE_ERREURS(), 0);
  EXPECT_EQ(TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NIVEAU_ERREURS(), 0);
  TRQ_TAB::TRQ_T_TABLIER* tablier = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, tablier);
  EXPECT_EQ(tablier, nullptr);
  // EN 1991-2: nominal lane width 3 m, tandem of lane 1 alpha_Q x 300 kN, UDL 9 kN/m2.
  EXPECT_EQ(TRQ_STD_STANDARD::TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1(), 3);
  double aq = 0, q = 0, aqq = 0, qq = 0;
  TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(1, 1, aq, q, aqq, qq);
  EXPECT_DOUBLE_EQ(q, 300.0);
  EXPECT_DOUBLE_EQ(qq, 9.0);

  VLD_DEPART_A_FROID();
  VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  QOR_BLOC_MOD::QOR_LIBERER_BLOC();
  DEC_LECTEUR_MOD::DEC_VIDER_PILE();
  UNITES_MOD::FERMER_TOUT();
  MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
  fs::current_path(ancien);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
