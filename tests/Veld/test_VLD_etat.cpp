// Cold start, the error register and its report, statistics.
#include "VELD_ESSAI.hpp"

using namespace essai;

namespace {
class Etat : public Base {};
}  // namespace

TEST_F(Etat, ColdStartFreesEverythingAndAbandonsAnOpenBase) {
  ASSERT_EQ(connecter(2, "+A"), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_MISE_A_JOUR), 0);
  VLD_APPEL_ERREUR_ACCES(true);
  VLD_CONTEXTE.s_entite = 9;
  VLD_DEPART_A_FROID();
  VLD_DEPART_A_FROID();
  EXPECT_EQ(VLD902_ETATBD, 0);
  for (int j = 1; j <= 15; ++j) EXPECT_EQ(VLD904_CONACT[j], 0);
  EXPECT_EQ(VLD_SE_ACCES, 0);
  EXPECT_FALSE(VLD_RAPPORT_AUTO);
  EXPECT_EQ(VLD_CONTEXTE.s_entite, 0);
  EXPECT_EQ(std::string(VLD_CONTEXTE.cle2.data(), 256), std::string(256, ' '));
  // The abandoned base keeps "not closed" on disk, but its lock is released.
  EXPECT_EQ(VK_DESCRIPTEUR(61), -1);
  EXPECT_EQ(ouvrir(false), 4);
  EXPECT_EQ(ouvrir(true), 0);
}

TEST_F(Etat, FailuresAreRecordedSilentlyUntilTheNextPrimitive) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(connecter(16, "+A"), 4);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 4);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 4);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(connecter(1, "+A"), 0);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), 0);
  EXPECT_EQ(VLD_TEXTE_DERNIERE_ERREUR(), "");
}

TEST_F(Etat, ReportNamesThePrimitiveTheCodeAndTheContext) {
  std::vector<std::string> lignes;
  const VLD_ECRIVAIN ecrire = [&](std::string_view l) { lignes.emplace_back(l); };
  EXPECT_EQ(connecter(16, "+A"), 4);
  VLD_ERREUR_ACCES(VLD_PRIMITIVE_ERREUR, VLD_EXT_CODE_ERREUR(), ecrire);
  ASSERT_EQ(lignes.size(), 19u);
  EXPECT_EQ(lignes[0],
            "  ERREUR DANS V.E.L.D., PRIMITIVE ===> OUVERTURE_CONNEXION   CODE LOCAL ===>            4");
  EXPECT_EQ(lignes[4], "  - NUMERO DE CONNEXION        :           16");
  EXPECT_EQ(lignes[16], "  - CLEF : +A" + std::string(254, ' '));
  // The switch on: the report goes to the console at once.
  VLD_APPEL_ERREUR_ACCES(true);
  testing::internal::CaptureStdout();
  int ier = 0;
  std::int32_t v = 0;
  VLD_TRANSFERT_ENTIER(&v, 1, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("TRANSFERT_ENTIER      CODE LOCAL ===>            4"), std::string::npos);
  VLD_APPEL_ERREUR_ACCES(false);
}

TEST_F(Etat, StatisticsOfANewBaseAndAfterWrites) {
  std::int32_t c[6];
  VLDEDT(c[0], c[1], c[2], c[3], c[4], c[5]);
  EXPECT_EQ(std::vector<std::int32_t>(c, c + 6), (std::vector<std::int32_t>{1024, 0, 0, 512, 0, 0}));
  ASSERT_EQ(connecter(2, "+A"), 0);
  ASSERT_EQ(ecrire(2, 1, suite(2100)), 0);
  ASSERT_EQ(ouvrir_se(2, 1, ACCES_EFFACEMENT), 0);
  ASSERT_EQ(fermer_se(), 0);
  std::vector<std::string> lignes;
  VLD_ECRIRE_STATISTIQUES([&](std::string_view l) { lignes.emplace_back(l); });
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[0], " nb total cles  , nb activees, nb effacees        1024           0           3");
  EXPECT_EQ(lignes[1], " nb entrees dico, nb activees, nb effacees         512           0           1");
}
