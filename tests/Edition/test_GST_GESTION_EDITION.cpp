// Listing pages: breaks at the page length, the header, local titles
// repeated after each break, the keep-together count and line skips.
#include "Edition/GST_GESTION_EDITION.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "autres/UNITES_MOD.hpp"

namespace fs = std::filesystem;
using namespace GST_GESTION_EDITION;

namespace {

class Listing : public ::testing::Test {
 protected:
  void SetUp() override {
    nom_ = (fs::temp_directory_path() / ("qor_gst_" + std::to_string(::getpid()) + ".lis")).string();
    GST_INITIALISER();
    GST_FIXER_DATE("16/12/2026 10:30");
    GST_FIXER_VERSION("24");
    MAIN_SOCIETE = "QOR         ";
    int ier = -1;
    GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, 81, int(nom_.size()), nom_, CAR_MOD::CAR, ier);
    ASSERT_EQ(ier, 0);
    GST_INIT_0_TITRE_LOCAL(ka_);
  }
  void TearDown() override {
    UNITES_MOD::FERMER(81);
    fs::remove(nom_);
    GST_INITIALISER();
  }
  // Reserves one line and writes it, as every listing does.
  void LIGNE(const std::string& t) {
    GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, ka_, CAR_MOD::CAR);
    UNITES_MOD::ECRIRE_LIGNE(81, t);
  }
  void TITRE(int k, std::string t) {
    int lg = int(t.size());
    GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, t, ka_, CAR_MOD::CAR);
  }
  // The lines written so far: in the file being written, under its
  // temporary name beside the listing's until the unit is closed.
  std::vector<std::string> LIGNES() {
    UNITES_MOD::VIDER(81);
    const fs::path n(nom_);
    fs::path en_cours;
    for (const auto& e : fs::directory_iterator(n.parent_path()))
      if (e.path().filename().string().rfind(n.filename().string() + ".qor-", 0) == 0) en_cours = e.path();
    EXPECT_FALSE(en_cours.empty()) << "the listing is written beside its name";
    std::ifstream f(en_cours);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
  }
  // Index of the lines that start a page (the page break character).
  static std::vector<size_t> PAGES(const std::vector<std::string>& l) {
    std::vector<size_t> r;
    for (size_t i = 0; i < l.size(); ++i)
      if (!l[i].empty() && l[i][0] == '\f') r.push_back(i);
    return r;
  }
  std::string nom_;
  VUES::VueK ka_;
};

}  // namespace

TEST_F(Listing, HeaderCarriesOrganisationVersionDateAndPage) {
  std::string titre = "PONT DE LA GARE";
  int lg = int(titre.size());
  QOR_LIREECRIRE_TITRE_GENERAL(1, lg, titre, CAR_MOD::CAR);
  LIGNE(" premiere ligne");
  const auto l = LIGNES();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].substr(0, 5), "\f QOR");
  EXPECT_NE(l[0].find("PROGRAMME QOR Version 24"), std::string::npos);
  EXPECT_EQ(l[0].size(), 129u) << "the page number ends at the line width (after the break character)";
  EXPECT_EQ(l[0].substr(l[0].size() - 29), "16/12/2026 10:30  - Page    1");
  // Title centred in the 103-character field that starts at column 13.
  EXPECT_EQ(l[1].find("PONT DE LA GARE"), size_t(12 + (103 - 15) / 2));
  // The units said once per page, in the header's third line.
  EXPECT_EQ(l[2], " Valeurs dans les unites des donnees, sauf unite indiquee");
  EXPECT_EQ(l[3], " premiere ligne");
}

// 60 lines per page: 130 lines with a two-line local title give pages of
// 2 title lines + 58 body lines, so breaks after body lines 58 and 116.
TEST_F(Listing, BreaksAtSixtyLinesAndRepeatsTheLocalTitle) {
  TITRE(1, "--- NOEUDS ---");
  TITRE(2, "  numero       x       y");
  GST_ECRITURE_TITRELOCAL(1, ka_, CAR_MOD::CAR);
  for (int i = 1; i <= 130; ++i) LIGNE(" ligne " + std::to_string(i));
  const auto l = LIGNES();
  const auto p = PAGES(l);
  ASSERT_EQ(p.size(), 3u);
  for (size_t k = 0; k < p.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(l[p[k]].find("- Page    " + std::to_string(k + 1)), std::string::npos);
    EXPECT_EQ(l[p[k] + 3], " --- NOEUDS ---");
    EXPECT_EQ(l[p[k] + 4], "   numero       x       y");
  }
  // Page 1: header (3), the title written once (2), body 1..58.
  EXPECT_EQ(l[p[0] + 5], " ligne 1");
  EXPECT_EQ(l[p[1] - 1], " ligne 58");
  EXPECT_EQ(l[p[1] + 5], " ligne 59");
  EXPECT_EQ(l[p[2] - 1], " ligne 116");
  EXPECT_EQ(l.back(), " ligne 130");
}

TEST_F(Listing, KeepTogetherCountAndBlocks) {
  int n = 5;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, n);
  int lu = 0;
  GST_INIT_NB_LIGNE_APRES_TITRE(0, lu);
  EXPECT_EQ(lu, 5);
  for (int i = 1; i <= 56; ++i) LIGNE(" l" + std::to_string(i));  // 56 on page 1: 4 left < 5
  LIGNE(" l57");
  auto p = PAGES(LIGNES());
  EXPECT_EQ(p.size(), 2u) << "one line needs the 5 kept together: new page";
  // A block of 10 lines reserved at once never splits.
  n = 0;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, n);
  for (int i = 0; i < 45; ++i) LIGNE(" x");  // page 2 now holds 46
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(15, ka_, CAR_MOD::CAR);  // 46 + 15 > 60
  EXPECT_EQ(PAGES(LIGNES()).size(), 3u);
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(45, ka_, CAR_MOD::CAR);  // 15 + 45 = 60: fits
  EXPECT_EQ(PAGES(LIGNES()).size(), 3u);
}

TEST_F(Listing, TitleWrittenFromLineKIsNotLeftAloneAtThePageFoot) {
  TITRE(1, "--- CABLE 1 ---");
  GST_ECRITURE_TITRELOCAL(1, ka_, CAR_MOD::CAR);
  int n = 3;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, n);
  for (int i = 0; i < 56; ++i) LIGNE(" corps");  // 57 lines on page 1
  TITRE(2, "  colonne a   colonne b");
  TITRE(3, "  ---------------------");
  GST_ECRITURE_TITRELOCAL(2, ka_, CAR_MOD::CAR);  // 2 lines + 3 after > 3 left
  const auto l = LIGNES();
  const auto p = PAGES(l);
  ASSERT_EQ(p.size(), 2u);
  // The break repeats only line 1; lines 2 and 3 follow once.
  EXPECT_EQ(l[p[1] + 3], " --- CABLE 1 ---");
  EXPECT_EQ(l[p[1] + 4], "   colonne a   colonne b");
  EXPECT_EQ(l[p[1] + 5], "   ---------------------");
  EXPECT_EQ(p[1] + 6, l.size());
  // All three stay defined for later breaks.
  std::string t;
  int lg = 0;
  GST_DEF_1LIGNE_TITRELOCAL(0, 3, lg, t, ka_, CAR_MOD::CAR);
  EXPECT_EQ(t.substr(0, size_t(lg)), "  ---------------------");
  GST_DEF_1LIGNE_TITRELOCAL(0, 4, lg, t, ka_, CAR_MOD::CAR);
  EXPECT_EQ(lg, 0);
  lg = 0;
  GST_DEF_1LIGNE_TITRELOCAL(1, 2, lg, t, ka_, CAR_MOD::CAR);  // removes 2 and 3
  GST_DEF_1LIGNE_TITRELOCAL(0, 2, lg, t, ka_, CAR_MOD::CAR);
  EXPECT_EQ(lg, 0);
}

TEST_F(Listing, SkipsStopAtThePageEndAndPagingOffWritesPlainly) {
  LIGNE(" a");
  GST_SAUTER_N_LIGNES(100);  // only 59 lines fit
  LIGNE(" b");
  auto l = LIGNES();
  auto p = PAGES(l);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1], 3u + 1u + 59u);
  int pag = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pag, page, unite);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(unite, 81);
  pag = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(1, pag, page, unite);
  for (int i = 0; i < 200; ++i) LIGNE(" c");
  GST_SAUTER_N_LIGNES(3);
  l = LIGNES();
  EXPECT_EQ(PAGES(l).size(), 2u);
  EXPECT_EQ(l.size(), p[1] + 4 + 200 + 3);
}

TEST_F(Listing, PageLayoutAndGeneralTitle) {
  int v1, v2, v3, v4, ier;
  GST_INIT_PARAM_FORMAT_PAGE(0, v1, v2, v3, v4, {}, ka_, CAR_MOD::CAR, ier);
  EXPECT_EQ(v2, 128);
  EXPECT_EQ(v3, 60);
  EXPECT_EQ(v4, 12);
  v4 = 300;
  GST_INIT_PARAM_FORMAT_PAGE(1, v1, v2, v3, v4, {}, ka_, CAR_MOD::CAR, ier);
  EXPECT_EQ(ier, GST_CAR_INVALIDE);
  v1 = 17, v2 = 80, v3 = 20, v4 = 12;
  GST_INIT_PARAM_FORMAT_PAGE(1, v1, v2, v3, v4, {}, ka_, CAR_MOD::CAR, ier);
  EXPECT_EQ(ier, 0);
  std::string titre(70, 'T');
  int lg = 70;
  QOR_LIREECRIRE_TITRE_GENERAL(1, lg, titre, CAR_MOD::CAR);
  QOR_LIRE_LG_TITRE_GEN(lg);
  EXPECT_EQ(lg, 55) << "cut to the width less 25";
  std::string lu;
  QOR_LIREECRIRE_TITRE_GENERAL(0, lg, lu, CAR_MOD::CAR);
  EXPECT_EQ(lu, std::string(55, 'T')) << "read back as stored, not shifted";
  for (int i = 0; i < 45; ++i) LIGNE(" z");
  EXPECT_EQ(PAGES(LIGNES()).size(), 3u) << "20 lines a page";
}
