// The drawing mode's driver types and output rows: which types are screens
// and which plotters, the row of each plotter language, the rewrite mark
// set by a naming (or a print) and the names kept; and that the shipped
// graphics configuration gives each of these types the driver of its
// language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPOST2_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTEK_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace XXDS7_PIL_MOD;

class Pilotes : public ::testing::Test {
 protected:
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for each case
  int verifier(int mode, int type, int& ligne) {
    int statut = -1;
    ligne = -1;
    DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(seance.postes, mode, type, ligne, statut);
    return statut;
  }
};

// The start-up table: rows 1 to 11 on connections 69 to 79, row 12 none,
// row 1 named "ECRAN"; the screen driver 1, no plotter.
TEST_F(Pilotes, LaTableDeDemarrage) {
  EXPECT_EQ(seance.postes.DS1_IWD_IWCNX, 68);
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(seance.postes.DS1_IWD_IWTRA[std::size_t(r)], 68 + r) << r;
  EXPECT_EQ(seance.postes.DS1_IWD_IWTRA[12], 0);
  EXPECT_EQ(seance.postes.DS1_IWD_NOM[1], "ECRAN");
  EXPECT_EQ(seance.postes.DS1_IPLT[0], 1);
  EXPECT_EQ(seance.postes.DS1_IPLT[1], 0);
}

// Screen types 1 to 4 only in mode 2; plotter types in mode 3 with their
// row; 19, 0, 32 and the screens' numbers are no plotter.
TEST_F(Pilotes, LesTypesEtLeursLignes) {
  struct Cas {
    int type, statut_ecran, statut_traceur, ligne;
  };
  const Cas cas[] = {{1, 0, 1, -1},  {4, 0, 1, -1},  {5, 1, 0, 3},   {9, 1, 0, 3},   {6, 1, 0, 3},
                     {10, 1, 0, 4},  {11, 1, 0, 4},  {13, 1, 0, 5},  {14, 1, 0, 5},  {12, 1, 0, 6},
                     {15, 1, 0, 8},  {18, 1, 0, 8},  {20, 1, 0, 9},  {21, 1, 0, 9},  {22, 1, 0, 10},
                     {25, 1, 0, 10}, {26, 1, 0, 11}, {29, 1, 0, 11}, {30, 1, 0, 12}, {31, 1, 0, 12},
                     {19, 1, 1, -1}, {0, 1, 1, -1},  {32, 1, 1, -1}, {-3, 1, 1, -1}};
  for (const Cas& c : cas) {
    int ligne = 0;
    EXPECT_EQ(verifier(2, c.type, ligne), c.statut_ecran) << c.type;
    EXPECT_EQ(verifier(3, c.type, ligne), c.statut_traceur) << c.type;
    if (c.statut_traceur == 0) {
      EXPECT_EQ(ligne, c.ligne) << c.type;
    }
  }
  // Row 7 is reached by no type.
  for (int t = -1; t <= 40; ++t) {
    int ligne = 0;
    if (verifier(3, t, ligne) == 0) {
      EXPECT_NE(ligne, 7) << t;
    }
  }
}

// A naming marks its row for rewriting and keeps at most 1024 characters;
// a type below 1 names the printer port; a type that is no plotter names
// nothing.
TEST_F(Pilotes, NommerUneLigneLaMarquePourLaReecrire) {
  int statut = -1;
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(seance.postes, 10, "plan.tek", statut);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(seance.postes.DS1_IWD_NOM[4], "plan.tek");
  EXPECT_EQ(seance.postes.DS1_IWD_IWTRA[4], -72);
  // Named again: still marked once, the connection number kept.
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(seance.postes, 11, std::string(1500, 'a'), statut);
  EXPECT_EQ(seance.postes.DS1_IWD_IWTRA[4], -72);
  EXPECT_EQ(seance.postes.DS1_IWD_NOM[4].size(), 1024u);
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(seance.postes, 0, "lp0", statut);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(seance.postes.DS1_IWD_NOM[0], "lp0");
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(seance.postes, 19, "rien", statut);
  EXPECT_EQ(statut, 1);
  for (const auto& n : seance.postes.DS1_IWD_NOM) EXPECT_NE(n, "rien");
}

// Modes 4, 5 and 6 (a print or a save) take rows 1, 2 and 12 whatever the
// plotter type and mark them; a row that names no file leaves no
// workstation and keeps the mark, so that the next try still rewrites.
TEST_F(Pilotes, LesModesDImpressionPrennentLeursLignes) {
  struct Cas {
    int mode, ligne;
  };
  for (const Cas& c : {Cas{4, 1}, Cas{5, 2}, Cas{6, 12}}) {
    seance.postes = {};
    seance.postes.DS1_IWD_NOM[std::size_t(c.ligne)] = "";  // no file: nothing is opened
    int ligne = 0;
    EXPECT_EQ(verifier(c.mode, 6, ligne), STATUT_SANS_NOM) << c.mode;  // no file named: said so, nothing opened
    EXPECT_EQ(ligne, c.ligne) << c.mode;
    EXPECT_EQ(seance.postes.DS1_IWD_IWTRA[std::size_t(c.ligne)], c.ligne == 12 ? 0 : -(68 + c.ligne)) << c.mode;
    EXPECT_EQ(seance.postes.DS1_PRM_IPOSTE[1], 0) << c.mode;
  }
}

// Every type of the drawing mode's lists, through the shipped parameter
// file: the output module it loads (2 PostScript, 5 BGL, 6 HPGL, 7 DXF, 8
// Calcomp, 10 Tektronix, 12 HP-GL/2, 13 the system printer, 14 the window),
// the row the drawing mode gives it, and, for the file languages, a
// workstation opened on a file that writes that language (the terminal:
// its byte stream). Types sharing a
// row are one language; no type of the lists is left without a driver.
TEST(PilotesDeLaConfiguration, ChaqueTypeOuvreLePiloteDeSonLangage) {
  namespace fs = std::filesystem;
  struct Cas {
    int type, ligne, module;
    const char* entete;  // the file's first characters ("" not checked; nullptr no file)
  };
  // HP-GL/2: the printer reset, then the switch into HP-GL/2.
  const char* const HP2 = "\x1b" "E\n" "\x1b" "%-1B\n";
  const Cas cas[] = {
      {1, 0, 14, nullptr},  {2, 0, 14, nullptr},  {3, 0, 14, nullptr},  {4, 0, 14, nullptr},
      {5, 3, 6, "IN;"},     {6, 3, 6, "IN;"},     {7, 3, 6, "IN;"},     {8, 3, 6, "IN;"},
      {9, 3, 6, "IN;"},     {10, 4, 10, "\x1b[?38h"}, {11, 4, 10, "\x1b[?38h"},      {12, 6, 7, "0\nSECTION\n2\nHEADER\n"},
      {13, 5, 12, HP2},     {14, 5, 12, HP2},  {15, 8, 2, "%!PS-Adobe-3.0\n"},
      {16, 8, 2, "%!PS-Adobe-3.0\n"},              {17, 8, 2, "%!PS-Adobe-3.0\n"},
      {18, 8, 2, "%!PS-Adobe-3.0\n"},              {20, 9, 13, nullptr}, {21, 9, 13, nullptr},
      {22, 10, 5, "IN\nGW "}, {23, 10, 5, "IN\nGW "}, {24, 10, 5, "IN\nGW "}, {25, 10, 5, "IN\nGW "},
      {26, 11, 8, ""},      {27, 11, 8, ""},      {28, 11, 8, ""},      {29, 11, 8, ""},
      {30, 12, 2, "%!PS-Adobe-3.0 EPSF-3.0\n"},   {31, 12, 2, "%!PS-Adobe-3.0 EPSF-3.0\n"},
  };
  DS1_SEANCE::Seance seance;
  GKSETAT_MOD::GKS_PARAMETRER_GKS(std::string(QOR_RUNTIME_DIR) + "/ressources/gks/param.gks");
  GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const fs::path d = fs::path(::testing::TempDir()) / ("types_" + std::to_string(::getpid()));
  fs::create_directories(d);
  constexpr int UNITE = 70;
  for (const Cas& c : cas) {
    int ligne = 0, statut = -1;
    XXDS7_PIL_MOD::DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(seance.postes, c.ligne == 0 ? 2 : 3, c.type, ligne, statut);
    EXPECT_EQ(statut, 0) << c.type;
    if (c.ligne != 0) {
      EXPECT_EQ(ligne, c.ligne) << c.type;
    }
    int fente = 0;
    ASSERT_TRUE(GKSPRED_MOD::GKSX_PRED_MSG_PILOTE(c.type, fente)) << c.type;
    EXPECT_EQ(GKSPRED_MOD::GKSX_PRED_G.FENTE[std::size_t(fente)].MODULE_SORTIE, c.module) << c.type;
    if (c.entete == nullptr) continue;
    const fs::path p = d / ("type" + std::to_string(c.type));
    int ier = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(UNITE, p.string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
    ASSERT_EQ(ier, 0);
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, UNITE, c.type);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0) << c.type;
    GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
    float x[] = {0.1f, 0.9f}, y[] = {0.1f, 0.6f};
    GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);
    GKSPOST_MOD::GKS_DESACTIVER_POSTE(1);
    GKSPOST_MOD::GKS_FERMER_POSTE(1);
    UNITES_MOD::FERMER(UNITE);
    std::ifstream f(p, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    // The terminal keeps its bytes for the line instead of the file.
    const std::string texte = c.module == 10 ? GKSTEK_MOD::GKSX_TEK_G.OCTETS : o.str();
    EXPECT_FALSE(texte.empty()) << c.type;
    EXPECT_EQ(texte.rfind(c.entete, 0), 0u) << c.type << ": " << texte.substr(0, 40);
  }
  GKSETAT_MOD::GKS_ARRETER_GKS();
  fs::remove_all(d);
}

}  // namespace
