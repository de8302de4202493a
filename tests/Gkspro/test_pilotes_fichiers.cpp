// The file drivers (PostScript, Encapsulated PostScript, DXF) driven through
// the kernel, their files opened by the real readers: ghostscript renders
// the PostScript and measures the ink of the EPS, ezdxf reads and audits the
// DXF. Places are worked out by hand from the transformations: 1 WC of
// transformation 1 is 0.002 m of the device, and the PostScript unit is a
// tenth of a point (720 per inch), so 1 WC = 5.669 points.
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <sstream>

#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSCAL_MOD.hpp"
#include "Gkspro/GKSDXF_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSHPL_MOD.hpp"
#include "Gkspro/GKSKYO_MOD.hpp"
#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSMARQ_MOD.hpp"
#include "Gkspro/GKSMODS_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSPSC_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTEK_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;
namespace fs = std::filesystem;

constexpr int PS = 15, EPS = 30, DXF = 12;
constexpr int UNITE = 70;
constexpr double POINTS_PAR_WC = 0.002 / 0.0254 * 72;  // 5.669

fs::path DOSSIER() {
  const fs::path d = fs::path(::testing::TempDir()) / ("fichiers_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

std::string LIRE(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string PROGRAMME(const std::string& nom) {
  for (const char* d : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
    if (::access((std::string(d) + nom).c_str(), X_OK) == 0) return std::string(d) + nom;
  return {};
}

// Runs a reader; its output (stdout and stderr) in the returned text.
bool LANCER(const std::string& programme, const std::vector<std::string>& args, std::string& sortie) {
  const fs::path journal = DOSSIER() / "journal.txt";
  int etat = 0;
  if (QOR_LANCER_PROGRAMME(programme, args, journal.string(), etat) != 0) return false;
  sortie = LIRE(journal);
  return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// A parameter file of the test's own in the test folder: the drivers given
// (type and description), the stroke-font table given (the shipped one when
// empty), the temporary directory given; the shipped primitive files
// otherwise. Its name.
std::string PARAM_ESSAI(const std::string& nom, const std::vector<std::pair<int, std::string>>& pilotes,
                        std::string polices, const std::string& temp) {
  const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
  if (polices.empty()) polices = r + "polices.gks";
  const fs::path p = DOSSIER() / nom;
  std::ofstream f(p);
  f << "20..45\n" << pilotes.size() << "\n";
  for (const auto& [type, description] : pilotes) f << type << " '" << description << "'\n";
  f << "'" << r << "lignes.gks'\n'" << r << "motifs.gks'\n'" << polices << "'\n'" << r << "marques.gks'\n'" << temp
    << "'\n' '\n' '\n'" << r << "erreurs_gks.txt'\n'" << r << "routines_gks.txt'\n' '\n' '\n' '\n";
  return p.string();
}

// The kernel opened again on another parameter file.
void ROUVRIR_GKS(const std::string& param) {
  GKSETAT_MOD::GKS_ARRETER_GKS();
  GKSETAT_MOD::GKS_PARAMETRER_GKS(param);
  GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
  ERREURS().clear();
}

// Ghostscript renders the file (pages page1.png... of its name) with no error.
void RENDRE(const fs::path& p) {
  const std::string gs = PROGRAMME("gs");
  std::string sortie;
  const std::string pages = (DOSSIER() / (p.stem().string() + "%d.png")).string();
  ASSERT_TRUE(LANCER(
      gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pngmono", "-r36", "-sOutputFile=" + pages, p.string()},
      sortie))
      << sortie;
  EXPECT_EQ(sortie.find("Error"), std::string::npos) << sortie;
}

// The ink of the file as ghostscript's bbox device measures it, in points.
void ENCRE(const fs::path& p, std::array<double, 4>& boite) {
  std::string sortie;
  ASSERT_TRUE(LANCER(PROGRAMME("gs"), {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", p.string()}, sortie))
      << sortie;
  std::smatch m;
  ASSERT_TRUE(
      std::regex_search(sortie, m, std::regex(R"(%%HiResBoundingBox: ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+))")))
      << sortie;
  for (std::size_t k = 0; k < 4; ++k) boite[k] = std::stod(m[k + 1]);
}

class Fichiers : public Noyau {
 protected:
  // Opens a workstation of the type on a new file (viewport 0.2 x 0.15 m).
  static void ouvrir_fichier(int id, int type, const fs::path& p) {
    int ier = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(UNITE + id, p.string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
    ASSERT_EQ(ier, 0);
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(id, UNITE + id, type);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    GKSPOST_MOD::GKS_FX_FENETRE_POSTE(id, 0, 1, 0, 0.75f);
    GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(id, 0, 0.2f, 0, 0.15f);
    GKSPOST_MOD::GKS_ACTIVER_POSTE(id);
  }
  // A workstation of the type that the driver refuses (its slots taken):
  // GKS error 42, and nothing written on its file.
  static void refuser(int id, int type, const fs::path& p) {
    ERREURS().clear();
    int ier = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(UNITE + id, p.string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(id, UNITE + id, type);
    ASSERT_FALSE(ERREURS().empty());
    EXPECT_EQ(ERREURS().front().first, 42);
    UNITES_MOD::FERMER(UNITE + id);
    EXPECT_EQ(LIRE(p), "");
  }
  static void fermer_fichier(int id) {
    GKSPOST_MOD::GKS_DESACTIVER_POSTE(id);
    GKSPOST_MOD::GKS_FERMER_POSTE(id);
    UNITES_MOD::FERMER(UNITE + id);
  }
  static void polyligne(std::vector<float> x, std::vector<float> y) {
    GKSSORT_MOD::GKS_POLYLIGNE(int(x.size()), x.data(), y.data());
  }
  // The small picture of the plotter checks, in WC of transformation 1: the
  // polyline (10, 10), (20, 10), (20, 15), then the solid triangle (10, 10),
  // (40, 10), (25, 35).
  static void ligne_et_triangle() {
    transformation_1();
    polyligne({10, 20, 20}, {10, 10, 15});
    GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
    std::vector<float> x = {10, 40, 25}, y = {10, 10, 35};
    GKSSORT_MOD::GKS_POLYGONE(3, x.data(), y.data());
  }
  // The test picture, in WC of transformation 1: the four line types, a solid
  // triangle, a hatched rectangle, markers, texts in four directions.
  static void image_essai() {
    transformation_1();
    for (int t = 1; t <= 4; ++t) {
      GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(t);
      GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(t);
      polyligne({10, 90}, {60.0f + 3 * float(t), 60.0f + 3 * float(t)});
    }
    GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(1);
    GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
    GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(2);
    std::vector<float> x = {10, 40, 25}, y = {10, 10, 35};
    GKSSORT_MOD::GKS_POLYGONE(3, x.data(), y.data());
    GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(3);
    GKSPGON_MOD::GKS_FX_MOTIF_HACHURE(13520);  // 45 degrees, 2 mm
    x = {50, 90, 90, 50}, y = {10, 10, 35, 35};
    GKSSORT_MOD::GKS_POLYGONE(4, x.data(), y.data());
    GKSMARQ_MOD::GKS_FX_TYPE_MARQUE(1);
    x = {20, 30}, y = {45, 45};
    GKSSORT_MOD::GKS_POLYMARQUE(2, x.data(), y.data());
    for (int m = 2; m <= 5; ++m) {
      GKSMARQ_MOD::GKS_FX_TYPE_MARQUE(m);
      const float xm = 30.0f + 10 * float(m), ym = 45;
      GKSSORT_MOD::GKS_POLYMARQUE(1, &xm, &ym);
    }
    GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(2);
    const float haut[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (const auto& u : haut) {
      GKSTEXT_MOD::GKS_FX_VECTEUR_HAUTEUR_TEXTE(u[0], u[1]);
      GKSSORT_MOD::GKS_TEXTE(52, 52, "QOR \xe9t\xe9");
    }
  }
};

// ---- the frame ------------------------------------------------------------------------

// Every file and plotter module answers presence 1, category 2 (output and
// input), class 0 (vector: Kyocera, BGL, HPGL) or 1 (raster).
TEST(CadrePilotes, ReponsesDesModules) {
  const struct { int module, classe; } cas[] = {{2, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {10, 1}, {12, 1}};
  for (const auto& c : cas) {
    EXPECT_TRUE(GKSMODUL_MOD::GKSX_MODUL_F_MODULE_SORTIE_PRESENT(c.module)) << c.module;
    int classe = -1, categorie = -1;
    GKSMODUL_MOD::GKSX_MODUL_P_QL_CLASSE_MODULE_SORTIE(c.module, classe);
    GKSMODUL_MOD::GKSX_MODUL_P_QL_CATEG_MODULE_SORTIE(c.module, categorie);
    EXPECT_EQ(classe, c.classe) << c.module;
    EXPECT_EQ(categorie, 2) << c.module;
  }
  for (int absent : {1, 3, 9, 11}) EXPECT_FALSE(GKSMODUL_MOD::GKSX_MODUL_F_MODULE_SORTIE_PRESENT(absent)) << absent;
}

// ---- PostScript -----------------------------------------------------------------------

TEST_F(Fichiers, PostScriptRenduParGhostscriptSansErreur) {
  if (PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
  const fs::path p = DOSSIER() / "essai.ps";
  ouvrir_fichier(4, PS, p);
  image_essai();
  // A second page: the page line between them, the attributes written again.
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);
  polyligne({10, 90}, {10, 60});
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string ps = LIRE(p);
  EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(ps.find("\n1 10 div dup scale\n"), std::string::npos);
  EXPECT_NE(ps.find("\n/GKS_ENV save def SP GKS_ENV restore\n"), std::string::npos);
  EXPECT_EQ(ps.substr(ps.size() - 19), "SP OLD_ENV restore\n");
  // The accented text never leaves ASCII: its bytes as octal escapes.
  for (unsigned char c : ps) ASSERT_LT(c, 128);
  RENDRE(p);
  EXPECT_TRUE(fs::exists(DOSSIER() / "essai1.png"));
  EXPECT_TRUE(fs::exists(DOSSIER() / "essai2.png"));
}

// The box stated in the trailer (the clip rectangle: the 0.2 x 0.15 m
// viewport, 567 x 426 points rounded outwards) holds the ink that
// ghostscript measures, and the ink reaches the picture's extremes.
TEST_F(Fichiers, EpsBoiteAnnonceeEtEncre) {
  if (PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
  const fs::path p = DOSSIER() / "essai.eps";
  ouvrir_fichier(4, EPS, p);
  image_essai();
  fermer_fichier(4);
  const std::string eps = LIRE(p);
  EXPECT_EQ(eps.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
  EXPECT_NE(eps.find("\n%%BoundingBox: (atend)\n"), std::string::npos);
  EXPECT_NE(eps.find("\n%%Trailer\n%%BoundingBox:    0    0  567  426\n%%EOF\n"), std::string::npos);
  std::array<double, 4> b{};
  ENCRE(p, b);
  const double x0 = b[0], y0 = b[1], x1 = b[2], y1 = b[3];
  EXPECT_GE(x0, 0);
  EXPECT_GE(y0, 0);
  EXPECT_LE(x1, 567);
  EXPECT_LE(y1, 426);
  // Ink from x = 10 to 90 WC, y = 10 (the fills) to 72 (the fourth line).
  EXPECT_NEAR(x0, 10 * POINTS_PAR_WC, 1.5);
  EXPECT_NEAR(x1, 90 * POINTS_PAR_WC, 1.5);
  EXPECT_NEAR(y0, 10 * POINTS_PAR_WC, 1.5);
  EXPECT_NEAR(y1, 72 * POINTS_PAR_WC, 1.5);
}

TEST_F(Fichiers, EpsVideBoiteValide) {
  const fs::path p = DOSSIER() / "vide.eps";
  ouvrir_fichier(4, EPS, p);
  fermer_fichier(4);
  const std::string eps = LIRE(p);
  EXPECT_NE(eps.find("\nOLD_ENV restore\n%%Trailer\n%%BoundingBox:    0    0    0    0\n"), std::string::npos);
  EXPECT_EQ(eps.find("SP OLD_ENV"), std::string::npos);
}

// The lines the driver writes for one polyline, by hand: three points in
// units (WC x 0.002 m x 720 / 0.0254 m): (10, 10) -> (567, 567), (20, 10)
// -> (1134, 567), (20, 15) -> (1134, 850).
TEST_F(Fichiers, PostScriptDeplacementsEtAttributsUneFois) {
  const fs::path p = DOSSIER() / "lignes.ps";
  ouvrir_fichier(4, PS, p);
  transformation_1();
  polyligne({10, 20, 20}, {10, 10, 15});
  polyligne({10, 20, 20}, {10, 10, 15});
  GKSLIGN_MOD::GKS_FX_FACTEUR_LIGNE(3);
  polyligne({10, 20}, {10, 10});
  fermer_fichier(4);
  const std::string ps = LIRE(p);
  const std::string trace = "-567 0\n0 -283\n1134 850\n  2 PS\n";
  const std::size_t a = ps.find(trace);
  ASSERT_NE(a, std::string::npos) << ps;
  EXPECT_NE(ps.find(trace, a + 1), std::string::npos);
  // Clip, colour, dash and width once, before the first trace only.
  const std::string tete = ps.substr(0, a);
  EXPECT_NE(tete.find("\n0 0 5669 4252 CL\n"), std::string::npos) << tete;
  EXPECT_NE(tete.find("\n[ ] 0 SD\n"), std::string::npos);
  EXPECT_NE(tete.find("\n   3 LW\n"), std::string::npos);  // 0.0001 m x 28346 = 2.8
  const std::string entre = ps.substr(a + trace.size(), ps.find(trace, a + 1) - a - trace.size());
  EXPECT_TRUE(entre.empty()) << entre;
  // A width factor of 3: the dash pattern and the width again (8.5 units).
  const std::string fin = ps.substr(ps.find(trace, a + 1) + trace.size());
  EXPECT_EQ(fin.rfind("[ ] 0 SD\n   9 LW\n-567 0\n1134 567\n  1 PS\n", 0), 0u) << fin;
}

// Texts in the driver's fonts: a parameter file whose font table has two
// fonts the driver draws (20: its font 1, Courier; 21: its font 2, Helvetica).
class TextesPS : public Fichiers {
 protected:
  void SetUp() override {
    const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
    const fs::path d = DOSSIER();
    {
      std::ifstream in(r + "polices.gks");
      std::ofstream out(d / "polices_ps_essai.gks");
      std::string l;
      while (std::getline(in, l))
        out << std::regex_replace(l, std::regex("'traits.vec'"), "'" + r + "traits.vec'") << "\n";
      out << "20 'pilote' 10 1 0 0\n21 'pilote' 10 2 0 0\n";
    }
    ROUVRIR_GKS(PARAM_ESSAI("param_ps.gks", {{PS, r + "postscript.pil"}, {EPS, r + "eps.pil"}},
                            (d / "polices_ps_essai.gks").string(), d.string() + "/"));
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  }
  void TearDown() override {
    Noyau::TearDown();
    GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM());
  }
};

// "HHH" in Courier, 5 WC high at (10, 10) WC: the em of 504 units (5 WC =
// 283.5 units for a cap height of 562 per mille), the base line at 566
// (567 less the descent, 157 x 0.5044, truncated, added back truncated).
// Ghostscript finds the ink of the capitals from the base line (56.6 pt) up
// one cap height (28.3 pt), three advances of 600 per mille (30.2 pt) long.
TEST_F(TextesPS, CourierPlaceEtTaille) {
  if (PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
  const fs::path p = DOSSIER() / "texte.eps";
  ouvrir_fichier(4, EPS, p);
  transformation_1();
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(20, 2);
  GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(5);
  GKSSORT_MOD::GKS_TEXTE(10, 10, "HHH");
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string eps = LIRE(p);
  EXPECT_NE(eps.find("\n[ 504 0 0 504 0 0 ] (Courier) FP\n(\\\nHHH\\\n) 0 0   0.0 567 566 AC\n"), std::string::npos)
      << eps;
  std::array<double, 4> b{};
  ENCRE(p, b);
  EXPECT_NEAR(b[1], 56.6, 1.0);
  EXPECT_NEAR(b[3] - b[1], 28.3, 1.5);
  EXPECT_NEAR(b[0], 56.7, 4.0);
  EXPECT_NEAR(b[2], 56.7 + 3 * 30.24, 4.0);
}

// Accented text in the four directions renders without error; the font
// line is written once for the same font and size, also across a new page
// and its new clip line (a turned text keeps its matrix and says its angle
// on its placing line).
TEST_F(TextesPS, QuatreDirectionsEtAccents) {
  if (PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
  const fs::path p = DOSSIER() / "textes.ps";
  ouvrir_fichier(4, PS, p);
  transformation_1();
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(21, 2);
  GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(3);
  GKSSORT_MOD::GKS_TEXTE(50, 40,
                         "Pont \xe9t\xe9 (\xe0 l'\xe9"
                         "chelle)");
  GKSSORT_MOD::GKS_TEXTE(50, 30,
                         "M\xea"
                         "me police");
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);  // a new page: the font stays the file's
  GKSTEXT_MOD::GKS_FX_VECTEUR_HAUTEUR_TEXTE(-1, 0);
  GKSSORT_MOD::GKS_TEXTE(50, 40, "Tourn\xe9");
  GKSTEXT_MOD::GKS_FX_VECTEUR_HAUTEUR_TEXTE(0, 1);
  for (int sens = 1; sens <= 3; ++sens) {
    GKSTEXT_MOD::GKS_FX_SENS_TEXTE(sens);
    GKSSORT_MOD::GKS_TEXTE(30, 40, "Sens");
  }
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string ps = LIRE(p);
  EXPECT_NE(ps.find("Pont \\351t\\351 \\(\\340 l'\\351chelle\\)\\\n"), std::string::npos) << ps;
  const std::regex police("\\(Helvetica\\) FP");
  EXPECT_EQ(std::distance(std::sregex_iterator(ps.begin(), ps.end(), police), std::sregex_iterator()), 1) << ps;
  EXPECT_NE(ps.find("  90.0 "), std::string::npos);
  EXPECT_NE(ps.find(" 1   0.0 "), std::string::npos);  // path left
  EXPECT_NE(ps.find(" 2   0.0 "), std::string::npos);  // up and down
  RENDRE(p);
}

// A description of its own: a prologue whose line of 100 characters is cut
// to 80, whose blank line is dropped and whose trailing blanks go; a
// rotation of 90 degrees (real 8) written as the RT line with 0, 0 and 90.0.
TEST_F(Fichiers, PostScriptPrologueEtRotation) {
  const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
  const fs::path d = DOSSIER();
  std::ofstream(d / "prologue_essai.pro")
      << "%!PS-Adobe-3.0\n% " << std::string(98, 'x') << "\n   \n/OLD_ENV save def   \n";
  {
    std::ifstream in(r + "postscript.pil");
    std::ofstream out(d / "tourne.pil");
    std::string l;
    while (std::getline(in, l)) {
      l = std::regex_replace(l, std::regex("^0.0           8 :"), "90.0          8 :");
      l = std::regex_replace(l, std::regex("'postscript.pro'"), "'" + (d / "prologue_essai.pro").string() + "'");
      l = std::regex_replace(l, std::regex("'(couleurs_ps|polices_ps).pil'"), "'" + r + "$1.pil'");
      out << l << "\n";
    }
  }
  ROUVRIR_GKS(PARAM_ESSAI("param_tourne.gks", {{PS, (d / "tourne.pil").string()}}, "", d.string() + "/"));
  const fs::path p = d / "tourne.ps";
  ouvrir_fichier(4, PS, p);
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  EXPECT_EQ(LIRE(p), "%!PS-Adobe-3.0\n% " + std::string(78, 'x') +
                         "\n/OLD_ENV save def\n1 10 div dup scale\n    0     0  90.0 RT\nOLD_ENV restore\n");
}

// A description that gives no reference length (real 7 at 0): the driver
// takes the inch, 720 units (tenths of a point) per 0.0254 m, so the
// polyline (10, 10) (20, 10) (20, 15) of 0.002 m per WC is, by hand, at
// 10 x 0.002 x 720 / 0.0254 = 566.9 -> 567 units, then 1134 and 850, as
// with the shipped description, which names the inch.
TEST_F(Fichiers, PostScriptSansLongueurDeReferencePrendLePouce) {
  const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
  const fs::path d = DOSSIER();
  {
    std::ifstream in(r + "postscript.pil");
    std::ofstream out(d / "sans_reference.pil");
    std::string l;
    while (std::getline(in, l)) {
      l = std::regex_replace(l, std::regex("^0.0254        7 :"), "0.0           7 :");
      l = std::regex_replace(l, std::regex("'(postscript.pro|couleurs_ps.pil|polices_ps.pil)'"), "'" + r + "$1'");
      out << l << "\n";
    }
  }
  ASSERT_NE(LIRE(d / "sans_reference.pil").find("\n0.0           7 :"), std::string::npos);
  ROUVRIR_GKS(PARAM_ESSAI("param_sans_reference.gks", {{PS, (d / "sans_reference.pil").string()}}, "",
                          d.string() + "/"));
  const fs::path p = d / "sans_reference.ps";
  ouvrir_fichier(4, PS, p);
  transformation_1();
  polyligne({10, 20, 20}, {10, 10, 15});
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string ps = LIRE(p);
  EXPECT_NE(ps.find("-567 0\n0 -283\n1134 850\n  2 PS\n"), std::string::npos) << ps;
  EXPECT_NE(ps.find("\n0 0 5669 4252 CL\n"), std::string::npos) << ps;
}

TEST(PostScriptTextes, PiecesEchappees) {
  using GKSPSC_MOD::GKSX_PSC_F_PIECES_TEXTE;
  EXPECT_EQ(GKSX_PSC_F_PIECES_TEXTE("A(b)"), std::vector<std::string>{"A\\(b\\)\\"});
  EXPECT_EQ(GKSX_PSC_F_PIECES_TEXTE(""), std::vector<std::string>{"\\"});
  EXPECT_EQ(GKSX_PSC_F_PIECES_TEXTE("\xe9\\"), std::vector<std::string>{"\\351\\\\\\"});
  const auto p = GKSX_PSC_F_PIECES_TEXTE(std::string(100, 'x'));
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], std::string(79, 'x') + "\\");
  EXPECT_EQ(p[1], std::string(21, 'x') + "\\");
}

TEST_F(Fichiers, PostScriptTroisiemePosteRefuse) {
  const fs::path d = DOSSIER();
  ouvrir_fichier(4, PS, d / "a.ps");
  ouvrir_fichier(5, PS, d / "b.ps");
  refuser(6, PS, d / "c.ps");
  // Output to the two open ones goes each to its own file.
  transformation_1();
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(5);
  polyligne({10, 20}, {10, 10});
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(4);
  GKSPOST_MOD::GKS_ACTIVER_POSTE(5);
  polyligne({10, 10}, {10, 20});
  GKSPOST_MOD::GKS_ACTIVER_POSTE(4);
  fermer_fichier(4);
  EXPECT_NE(LIRE(d / "a.ps").find("\n-567 0\n1134 567\n  1 PS\n"), std::string::npos);
  // The first slot freed, a new workstation takes it; the second one goes on.
  ouvrir_fichier(6, PS, d / "c.ps");
  EXPECT_EQ(GKSPSC_MOD::GKSX_PSC_G.POSTES.INDICE_POSTE, 1);
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(6);
  polyligne({20, 20}, {10, 20});
  fermer_fichier(5);
  fermer_fichier(6);
  EXPECT_NE(LIRE(d / "b.ps").find("\n0 -567\n567 1134\n  1 PS\n0 -567\n1134 1134\n  1 PS\n"), std::string::npos)
      << LIRE(d / "b.ps");
  EXPECT_EQ(LIRE(d / "c.ps").find(" PS\n"), std::string::npos);
}

// ---- DXF -------------------------------------------------------------------------------

struct Entite {
  std::string genre, calque, type_ligne;
  int ferme = 0;
  std::vector<double> xy;
  double largeur_debut = -1, largeur_fin = -1;  // a POLYLINE's widths (40, 41)
};

std::vector<Entite> LIRE_ENTITES(const std::string& sortie, int& erreurs, std::vector<std::string>& calques,
                                 std::vector<std::string>& types) {
  std::vector<Entite> r;
  std::istringstream in(sortie);
  std::string ligne;
  while (std::getline(in, ligne)) {
    std::istringstream l(ligne);
    std::string g;
    l >> g;
    if (g == "audit") {
      l >> erreurs;
    } else if (g == "layer") {
      calques.emplace_back();
      l >> calques.back();
    } else if (g == "ltype") {
      types.emplace_back();
      l >> types.back();
    } else if (g == "largeurs" && !r.empty()) {
      l >> r.back().largeur_debut >> r.back().largeur_fin;
    } else if (g == "POLYLINE" || g == "LINE" || g == "POINT") {
      Entite e;
      e.genre = g;
      l >> e.calque;
      int couleur = 0;
      if (g != "POINT") l >> e.ferme >> e.type_ligne >> couleur;
      double v = 0;
      while (l >> v) e.xy.push_back(v);
      r.push_back(e);
    }
  }
  return r;
}

TEST_F(Fichiers, DxfLuParEzdxfCoordonneesDuDessin) {
  const std::string py = PROGRAMME("python3");
  std::string sortie;
  if (py.empty() || !LANCER(py, {"-c", "import ezdxf"}, sortie)) GTEST_SKIP() << "ezdxf absent (paquet python3-ezdxf)";
  const fs::path p = DOSSIER() / "essai.dxf";
  ouvrir_fichier(4, DXF, p);
  image_essai();
  fermer_fichier(4);
  // The spool file is gone from the temporary directory.
  for (const auto& f : fs::directory_iterator(fs::current_path()))
    EXPECT_NE(f.path().filename().string().rfind("GKS_dxf", 0), 0u) << f.path();
  // The line types: 4 predefined and the 2 of lignes.gks ("2 12 6", "4 12 4 2
  // 4"); LT1 solid; LT-1 of 12 and 6 thousandths: 0.018 in all, dash 0.012,
  // gap -0.006 (5 decimals).
  const std::string texte = LIRE(p);
  EXPECT_NE(texte.find("\nLTYPE\n70\n6\n0\nLTYPE\n2\nLT1\n70\n64\n3\nLT1\n72\n65\n73\n0\n40\n0.0\n"),
            std::string::npos);
  EXPECT_NE(texte.find("\nLT-1\n70\n64\n3\nLT-1\n72\n65\n73\n2\n40\n0.01800\n49\n0.01200\n49\n-0.00600\n"),
            std::string::npos);
  const std::string lecteur = std::string(QOR_SOURCE_DIR) + "/tests/Gkspro/lecteurs/lire_dxf.py";
  ASSERT_TRUE(LANCER(py, {lecteur, p.string()}, sortie)) << sortie;
  int erreurs = -1;
  std::vector<std::string> calques, types;
  const std::vector<Entite> e = LIRE_ENTITES(sortie, erreurs, calques, types);
  EXPECT_EQ(erreurs, 0) << sortie;
  // Every layer and line type an entity uses is declared.
  for (const Entite& x : e) {
    EXPECT_NE(std::find(calques.begin(), calques.end(), x.calque), calques.end()) << x.calque;
    if (!x.type_ligne.empty() && x.type_ligne != "-") {
      EXPECT_NE(std::find(types.begin(), types.end(), x.type_ligne), types.end()) << x.type_ligne;
    }
  }
  auto trouver = [&](const std::string& calque, int ferme, std::vector<double> xy) {
    for (const Entite& x : e) {
      if (x.calque != calque || x.ferme != ferme || x.xy.size() != xy.size()) continue;
      bool egal = true;
      for (std::size_t k = 0; k < xy.size(); ++k) egal = egal && std::abs(x.xy[k] - xy[k]) < 1e-5;
      if (egal) return true;
    }
    return false;
  };
  // The four lines (1 WC = 0.002 m): y = 63, 66, 69, 72 WC, each a POLYLINE
  // of two vertices with the pen's width; no entity is a LINE, which has none.
  for (int t = 1; t <= 4; ++t) {
    const double y = (60 + 3 * t) * 0.002;
    EXPECT_TRUE(trouver("LIGNE-x-x", 0, {0.02, y, 0.18, y})) << "type " << t << "\n" << sortie;
  }
  for (const Entite& x : e) {
    EXPECT_NE(x.genre, "LINE") << sortie;
    if (x.genre != "POLYLINE" || x.ferme != 0) continue;
    EXPECT_GT(x.largeur_debut, 0.0) << x.calque;
    EXPECT_EQ(x.largeur_debut, x.largeur_fin) << x.calque;
  }
  // The solid triangle, closed, on the solid layer: its boundary from the
  // move to the last draw, which comes back to the first point.
  EXPECT_TRUE(trouver("PLEIN-x-x", 1, {0.02, 0.02, 0.08, 0.02, 0.05, 0.07, 0.02, 0.02})) << sortie;
  // The dots as points; the hatch lines and text strokes on their layers.
  int points = 0, hachures = 0, textes = 0;
  for (const Entite& x : e) {
    if (x.genre == "POINT" && x.calque == "MARQU-x-x") {
      ++points;
      EXPECT_NEAR(x.xy[1], 0.09, 1e-5);
    }
    hachures += x.calque == "HACHU-x-x";
    textes += x.calque == "TEXTE-x-x";
  }
  EXPECT_EQ(points, 2);
  EXPECT_GT(hachures, 5);
  EXPECT_GT(textes, 10);
}

// The picture as ezdxf's drawing add-on renders it (what a DXF viewer shows,
// beyond what the audit accepts): each of the four straight lines, two-vertex
// POLYLINEs of the pen's width, has ink along it, and so has the solid
// triangle. The viewer draws a width as it is: the lines are looked at in a
// window of 0.05 m across 800 pixels, where the pen of 0.1 mm takes more
// than a pixel (over the whole sheet, 0.2 m, it is 0.4 pixel and draws
// nothing, as a real pen of that width would at that scale).
TEST_F(Fichiers, DxfRenduParEzdxfMontreChaqueTrait) {
  const std::string py = PROGRAMME("python3");
  std::string sortie;
  if (py.empty() || !LANCER(py, {"-c", "import ezdxf.addons.drawing.matplotlib"}, sortie))
    GTEST_SKIP() << "ezdxf's drawing add-on absent (paquets python3-ezdxf, python3-matplotlib)";
  const fs::path p = DOSSIER() / "rendu.dxf";
  ouvrir_fichier(4, DXF, p);
  image_essai();
  fermer_fichier(4);
  // The ink at each probe of a window (xmin, xmax, ymin, ymax).
  const auto encre = [&](std::vector<std::string> fenetre, const std::vector<std::pair<double, double>>& sondes) {
    std::vector<std::string> args = {std::string(QOR_SOURCE_DIR) + "/tests/Gkspro/lecteurs/rendre_dxf.py", p.string(),
                                      (DOSSIER() / "rendu.png").string()};
    args.insert(args.end(), fenetre.begin(), fenetre.end());
    for (const auto& [x, y] : sondes) args.push_back(std::to_string(x) + "," + std::to_string(y));
    std::vector<int> n;
    if (!LANCER(py, args, sortie)) return n;
    std::istringstream in(sortie);
    for (std::string mot; in >> mot;) {
      if (mot != "encre") continue;
      double x = 0, y = 0;
      int k = 0;
      in >> x >> y >> k;
      n.push_back(k);
    }
    return n;
  };
  // Lines at y = 63, 66, 69, 72 WC from x = 10 to 90 (1 WC = 0.002 m), the
  // last three dashed, seen from x = 0.03 to 0.08 m: probed at x = 18 to 39
  // WC every 3 WC, ink at every place of the solid one and at some of each
  // dashed one.
  std::vector<std::pair<double, double>> sondes;
  for (int t = 1; t <= 4; ++t)
    for (int k = 0; k < 8; ++k) sondes.emplace_back((18 + 3 * k) * 0.002, (60 + 3 * t) * 0.002);
  const std::vector<int> lignes = encre({"0.03", "0.08", "0.12", "0.15"}, sondes);
  ASSERT_EQ(lignes.size(), sondes.size()) << sortie;
  for (int t = 1; t <= 4; ++t) {
    int touchees = 0;
    for (int k = 0; k < 8; ++k) touchees += lignes[std::size_t(8 * (t - 1) + k)] > 0;
    if (t == 1)
      EXPECT_EQ(touchees, 8) << "solid line\n" << sortie;
    else
      EXPECT_GT(touchees, 0) << "line type " << t << "\n" << sortie;
  }
  // The triangle's outline (10, 10) to (40, 10) at its middle, on the whole sheet.
  const std::vector<int> triangle = encre({"0", "0.2", "0", "0.15"}, {{25 * 0.002, 10 * 0.002}});
  ASSERT_EQ(triangle.size(), 1u) << sortie;
  EXPECT_GT(triangle[0], 0) << "triangle\n" << sortie;
}

// A layer file of its own: a layer for the lines of colour 3, a record of
// an unknown kind (lower case) refused with -108, the catch-all of the
// texts; the catch-all of every kind "TOUT--x-x" appended last, where the
// lines of other colours go. The table declares the three layers. The open
// that reported -108 is refused by the kernel: its slot is free again, so
// the next open takes it (no error 42) and finds the layers read.
TEST_F(Fichiers, DxfCalquesDuFichier) {
  const std::string py = PROGRAMME("python3");
  std::string sortie;
  if (py.empty() || !LANCER(py, {"-c", "import ezdxf"}, sortie)) GTEST_SKIP() << "ezdxf absent (paquet python3-ezdxf)";
  const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
  const fs::path d = DOSSIER();
  std::ofstream(d / "calques_essai.dxf") << "'LIGNE-3' LIGNE 3 -1\n'ligne-x' ligne -1 -1\n'TEXTES' TEXTE -1 -1\n";
  {
    std::ifstream in(r + "dxf.pil");
    std::ofstream out(d / "dxf_essai.pil");
    std::string l;
    while (std::getline(in, l))
      out << std::regex_replace(
                 std::regex_replace(l, std::regex("'calques.dxf'"), "'" + (d / "calques_essai.dxf").string() + "'"),
                 std::regex("'entete.dxf'"), "'" + r + "entete.dxf'")
          << "\n";
  }
  ROUVRIR_GKS(PARAM_ESSAI("param_dxf.gks", {{DXF, (d / "dxf_essai.pil").string()}}, "", d.string() + "/"));
  GKSDXF_MOD::GKSX_DXF_G.PREMIER_APPEL = true;  // the layers are read at the first open of a run
  const fs::path p = d / "calques.dxf";
  int ier = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(UNITE + 4, p.string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(4, UNITE + 4, DXF);
  ASSERT_EQ(ERREURS().size(), 1u);
  EXPECT_EQ(ERREURS().front().first, -108);
  UNITES_MOD::FERMER(UNITE + 4);
  ERREURS().clear();
  ouvrir_fichier(4, DXF, p);
  transformation_1();
  GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(3);
  polyligne({10, 20}, {10, 10});
  GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(1);
  polyligne({10, 20}, {20, 20});
  GKSSORT_MOD::GKS_TEXTE(10, 40, "A");
  fermer_fichier(4);
  GKSDXF_MOD::GKSX_DXF_G.PREMIER_APPEL = true;  // the next runs read their own layers again
  const std::string texte = LIRE(p);
  EXPECT_NE(texte.find("\nLAYER\n70\n3\n0\nLAYER\n2\nLIGNE-3\n"), std::string::npos) << texte;
  const std::string lecteur = std::string(QOR_SOURCE_DIR) + "/tests/Gkspro/lecteurs/lire_dxf.py";
  ASSERT_TRUE(LANCER(py, {lecteur, p.string()}, sortie)) << sortie;
  int erreurs = -1;
  std::vector<std::string> calques, types;
  const std::vector<Entite> e = LIRE_ENTITES(sortie, erreurs, calques, types);
  EXPECT_EQ(erreurs, 0);
  for (const char* c : {"LIGNE-3", "TEXTES", "TOUT--x-x"})
    EXPECT_NE(std::find(calques.begin(), calques.end(), c), calques.end()) << c;
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e[0].calque, "LIGNE-3");
  EXPECT_EQ(e[1].calque, "TOUT--x-x");
  for (std::size_t k = 2; k < e.size(); ++k) EXPECT_EQ(e[k].calque, "TEXTES");
}

TEST_F(Fichiers, DxfSecondPosteRefuse) {
  const fs::path d = DOSSIER();
  ouvrir_fichier(4, DXF, d / "a.dxf");
  refuser(5, DXF, d / "b.dxf");
  fermer_fichier(4);
  // An empty drawing: an empty ENTITIES section, then the end.
  const std::string dxf = LIRE(d / "a.dxf");
  EXPECT_NE(dxf.find("\nENTITIES\n0\nENDSEC\n0\nEOF\n"), std::string::npos);
}

// No spool file can be made (the temporary directory does not exist): the
// header goes at once, its extents the driver's (reals 3 to 6: 0 to 0.42 by
// 0 to 0.297 m), the entities straight after it; the file is whole.
TEST_F(Fichiers, DxfSansSpoolEnDirect) {
  const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
  ROUVRIR_GKS(PARAM_ESSAI("param_direct.gks", {{DXF, r + "dxf.pil"}}, "", "/nulle/part/"));
  const fs::path p = DOSSIER() / "direct.dxf";
  ouvrir_fichier(4, DXF, p);
  transformation_1();
  polyligne({10, 20}, {10, 10});
  fermer_fichier(4);
  const std::string t = LIRE(p);
  EXPECT_NE(t.find("$EXTMIN\n10\n0.00000\n20\n0.00000\n"), std::string::npos) << t;
  EXPECT_NE(t.find("$EXTMAX\n10\n0.42000\n20\n0.29700\n"), std::string::npos) << t;
  EXPECT_NE(t.find("ENTITIES\n0\nPOLYLINE\n"), std::string::npos) << t;
  EXPECT_EQ(t.substr(t.size() - 22), "SEQEND\n0\nENDSEC\n0\nEOF\n");
  const std::string py = PROGRAMME("python3");
  std::string sortie;
  if (py.empty() || !LANCER(py, {"-c", "import ezdxf"}, sortie)) return;
  ASSERT_TRUE(LANCER(py, {std::string(QOR_SOURCE_DIR) + "/tests/Gkspro/lecteurs/lire_dxf.py", p.string()}, sortie))
      << sortie;
  EXPECT_EQ(sortie.rfind("audit 0 0\n", 0), 0u) << sortie;
}

TEST(DxfReels, FormatFixe) {
  GKSDXF_MOD::GKSX_DXF_G.FORMAT_REEL = {9, 3};
  EXPECT_EQ(GKSDXF_MOD::GKSX_DXF_F_REEL(0.008f), "0.008");
  EXPECT_EQ(GKSDXF_MOD::GKSX_DXF_F_REEL(-0.003f), "-0.003");
  EXPECT_EQ(GKSDXF_MOD::GKSX_DXF_F_REEL(123456.0f), "*********");
  GKSDXF_MOD::GKSX_DXF_G.FORMAT_REEL = {9, 5};
}

// ---- HPGL ------------------------------------------------------------------------------

namespace hpgl {

constexpr int HPGL = 6;

// Moves cut into steps of at most 32767 units, the remainder spread over the
// last steps (70000 = 23333 + 23334 + 23333).
TEST(HpglPas, Decoupage) {
  const struct {
    int dx, dy;
    const char* lignes;
  } cas[] = {
      {70000, 0, "PD23333,0;\nPD23334,0;\nPD23333,0;\n"},
      {32767, -5, "PD16384,-3;\nPD16383,-2;\n"},
      {32766, 1, "PD32766,1;\n"},
      {0, 0, "PD0,0;\n"},
      {-3, 70000, "PD-1,23333;\nPD-1,23334;\nPD-1,23333;\n"},
  };
  for (const auto& c : cas) {
    std::string l;
    GKSHPL_MOD::GKSX_HPL_P_PAS(c.dx, c.dy, l, 'D');
    EXPECT_EQ(l, c.lignes) << c.dx << " " << c.dy;
  }
  EXPECT_EQ(GKSHPL_MOD::GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(0.041f, 40000), 1640);
  EXPECT_EQ(GKSHPL_MOD::GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(-0.041f, 40000), -1640);
  // A structure of unbounded size gives points off any sheet: held at the
  // plotter's range (1E9 units, to the steps' single-precision rounding),
  // never converted out of an int's.
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_NEAR(GKSHPL_MOD::GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(inf, 40000), 1e9, 100);
  EXPECT_NEAR(GKSHPL_MOD::GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(-1e30f, 40000), -1e9, 100);
  EXPECT_EQ(GKSHPL_MOD::GKSX_HPL_F_ARONDI_REEL_ENTIER_DOUBLE(std::numeric_limits<float>::quiet_NaN(), 40000), 0);
}

// The sums of the relative moves from P1, by pen state.
struct Trace {
  std::vector<std::array<int, 4>> traits;  // drawn moves: from x, y to x, y
  std::vector<std::string> commandes;
};

Trace LIRE_HPGL(const std::string& texte, int x0, int y0) {
  Trace t;
  std::istringstream in(texte);
  std::string l;
  int x = x0, y = y0;
  while (std::getline(in, l)) {
    t.commandes.push_back(l);
    if (l.size() > 2 && (l.rfind("PU", 0) == 0 || l.rfind("PD", 0) == 0) && l != "PU;") {
      int dx = 0, dy = 0;
      std::sscanf(l.c_str() + 2, "%d,%d", &dx, &dy);
      if (l[1] == 'D') t.traits.push_back({x, y, x + dx, y + dy});
      x += dx, y += dy;
    }
  }
  return t;
}

TEST_F(Fichiers, HpglInitialisationEtDeplacements) {
  const fs::path p = DOSSIER() / "essai.hpl";
  ouvrir_fichier(4, HPGL, p);
  transformation_1();
  polyligne({10, 20, 20}, {10, 10, 15});
  polyligne({20, 10}, {15, 15});
  GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(2);
  polyligne({10, 20}, {20, 20});
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string h = LIRE(p);
  // P1 = 1 mm = 40 units, P2 = (0.4, 0.28) m = (16000, 11200) units.
  const std::string init = "IN;\nPS15960,11160;\nIP40,40,16000,11200;\nRO 0;\nSC;\nPA40,40;\nWU0;\nPR;\n";
  ASSERT_EQ(h.rfind(init, 0), 0u) << h;
  // 1 WC = 0.002 m = 80 units, plus P1: (10, 10) WC -> (840, 840).
  EXPECT_EQ(h.substr(init.size(), 200)
                .rfind("SP 1;\nPU800,800;\nPD800,0;\nPD0,400;\nPD-800,0;\nSP 2;\nPU0,400;\n"
                       "PD800,0;\nPU;\n" +
                           init + "PU;\n",
                       0),
            0u)
      << h;
}

TEST_F(Fichiers, HpglRenduParHp2xx) {
  const std::string hp2xx = PROGRAMME("hp2xx");
  if (hp2xx.empty()) GTEST_SKIP() << "hp2xx absent (paquet hp2xx)";
  const fs::path p = DOSSIER() / "image.hpl", png = DOSSIER() / "image.png";
  ouvrir_fichier(4, HPGL, p);
  image_essai();
  fermer_fichier(4);
  std::string sortie;
  ASSERT_TRUE(LANCER(hp2xx, {"-q", "-m", "png", "-f", png.string(), p.string()}, sortie)) << sortie;
  EXPECT_GT(fs::file_size(png), 100u);
  // Every drawn stroke lies in the viewport (0.2 x 0.15 m from P1: 8000 x 6000 units).
  const Trace t = LIRE_HPGL(LIRE(p), 40, 40);
  EXPECT_GT(t.traits.size(), 100u);
  for (const auto& s : t.traits)
    for (int k = 0; k < 2; ++k) {
      EXPECT_GE(s[2 * k], 40 - 1);
      EXPECT_LE(s[2 * k], 40 + 8000 + 1);
      EXPECT_GE(s[2 * k + 1], 40 - 1);
      EXPECT_LE(s[2 * k + 1], 40 + 6000 + 1);
    }
  // The solid triangle (x 10 to 40, y 10 to 35 WC: units 840 to 3240, 840
  // to 2840) filled with strokes one pen width apart (0.35 mm: 14 units):
  // 2000 / 14 of them, the first at most a pen width above the base.
  std::vector<int> ordonnees;
  for (const auto& s : t.traits)
    if (s[1] == s[3] && s[0] != s[2] && std::min(s[0], s[2]) >= 839 && std::max(s[0], s[2]) <= 3241 && s[1] <= 2841)
      ordonnees.push_back(s[1]);
  std::sort(ordonnees.begin(), ordonnees.end());
  ASSERT_GE(ordonnees.size(), 140u);
  EXPECT_LE(ordonnees.size(), 144u);
  EXPECT_LE(ordonnees.front() - 840, 14);
  for (std::size_t k = 1; k < ordonnees.size(); ++k) EXPECT_NEAR(ordonnees[k] - ordonnees[k - 1], 14, 1);
}

TEST_F(Fichiers, HpglSecondPosteRefuse) {
  const fs::path d = DOSSIER();
  ouvrir_fichier(4, HPGL, d / "a.hpl");
  refuser(5, HPGL, d / "b.hpl");
  fermer_fichier(4);
}

// The pen colour file: values clamped (status -106, reading goes on), a
// missing entry -106 with the entries before it loaded; the nearest entry
// realises a colour, ties to the lower entry.
TEST_F(Fichiers, PlumesBornesEtCouleurProche) {
  const fs::path f = DOSSIER() / "plumes_essai.pil";
  std::ofstream(f) << "300 -5 128 20 -1.0\n0 0 0\n1 0.0003\n0 0 0 2 0.0004\n";
  auto& a = GKSPRED_MOD::GKSX_ATRPI_G;
  a.CHAINE_PILOTE[1] = f.string();
  a.ENTIER_PILOTE[2] = 4;
  GKSMODS_MOD::CouleursPlumes c(1, 31);
  int r = 0, v = 0, b = 0;
  EXPECT_EQ(GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(c, 1, -1, r, v, b), -106);
  const auto& t = c.T[1];
  EXPECT_EQ((std::array<int, 4>{t.ROUGE_E[0], t.VERT_E[0], t.BLEU_E[0], t.PLUME[0]}),
            (std::array<int, 4>{255, 0, 128, 20}));
  EXPECT_FLOAT_EQ(t.EPAISSEUR[0], 0.0005f);
  EXPECT_EQ(t.PLUME[1], 1);  // an entry continued on the next line
  EXPECT_FLOAT_EQ(t.EPAISSEUR[1], 0.0003f);
  EXPECT_EQ(t.PLUME[2], 2);
  EXPECT_FLOAT_EQ(t.ROUGE[0] * 255, 255);
  EXPECT_FLOAT_EQ(t.BLEU[0], 128.0f / 255.0f);
  // The query of one entry clamps it and changes nothing.
  EXPECT_EQ(GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(c, 1, 0, r, v, b), -106);
  EXPECT_EQ((std::array<int, 3>{r, v, b}), (std::array<int, 3>{255, 0, 128}));
  EXPECT_EQ(GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(c, 1, 1, r, v, b), 0);
  EXPECT_EQ((std::array<int, 3>{r, v, b}), (std::array<int, 3>{0, 0, 0}));
  // Dark grey goes to black: entries 1 and 2 are both black, the lower wins.
  a.ENTIER_PILOTE[2] = 3;
  GKSMODS_MOD::GKSX_MODS_P_COULEUR_PROCHE(c, 1, 5, 0.1f, 0.1f, 0.1f);
  EXPECT_EQ(t.ENTREE[5], 1);
  EXPECT_FLOAT_EQ(t.EPAISSEUR[5], 0.0003f);
  GKSMODS_MOD::GKSX_MODS_P_COULEUR_PROCHE(c, 1, 6, 1.0f, 0.1f, 0.4f);
  EXPECT_EQ(t.ENTREE[6], 0);
  a.CHAINE_PILOTE[1] = f.string() + ".absent";
  EXPECT_EQ(GKSMODS_MOD::GKSX_MODS_F_CHARGE_COULEUR(c, 1, -1, r, v, b), -101);
}

}  // namespace hpgl

// ---- HP-GL/2 -----------------------------------------------------------------------------

namespace hpgl2 {

constexpr int LASERJET = 13, DESKJET = 14;

// A small HP-GL/2 reader: the PCL framing taken off, the instructions read
// in order, the pen followed through PA and relative PU/PD moves, the
// drawn segments and the contours of polygon mode collected.
struct LecteurHpgl2 {
  std::vector<std::string> mnemoniques;
  std::vector<std::array<int, 4>> traits;
  std::vector<std::vector<std::array<int, 2>>> contours;
  std::vector<std::array<int, 2>> tailles;  // PS
  int echappements = 0;

  explicit LecteurHpgl2(std::string t) {
    for (const char* e : {"\x1b%-1B", "\x1b%0A",
                          "\x1b"
                          "E"})
      for (std::size_t k; (k = t.find(e)) != std::string::npos; ++echappements) t.erase(k, std::strlen(e));
    std::erase(t, '\n');
    int x = 0, y = 0;
    bool relatif = false, polygone = false, nouveau = false;
    std::size_t i = 0;
    while (i + 1 < t.size()) {
      if (!std::isupper(static_cast<unsigned char>(t[i]))) {
        ++i;
        continue;
      }
      const std::string m = t.substr(i, 2);
      i += 2;
      std::vector<double> v;
      std::string nombre;
      for (; i < t.size() && !std::isupper(static_cast<unsigned char>(t[i])); ++i) {
        const char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
          nombre += c;
        } else if (!nombre.empty()) {
          v.push_back(std::stod(nombre));
          nombre.clear();
        }
        if (c == ';') {
          ++i;
          break;
        }
      }
      if (!nombre.empty()) v.push_back(std::stod(nombre));
      mnemoniques.push_back(m);
      if (m == "PR") relatif = true;
      if (m == "IN") relatif = false;
      if (m == "PS" && v.size() == 2) tailles.push_back({int(v[0]), int(v[1])});
      if (m == "PA" && v.size() == 2) x = int(v[0]), y = int(v[1]);
      if (m == "PM") {
        const int p = v.empty() ? 0 : int(v[0]);
        if (p == 0) {
          polygone = true;
          contours.push_back({{x, y}});
        } else if (p == 1) {
          nouveau = true;
        } else {
          polygone = false;
        }
      }
      if ((m == "PU" || m == "PD") && relatif)
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
          const int nx = x + int(v[k]), ny = y + int(v[k + 1]);
          if (m == "PD" && !polygone) traits.push_back({x, y, nx, ny});
          if (polygone) {
            if (m == "PU" && nouveau) {
              contours.push_back({{nx, ny}});
              nouveau = false;
            } else if (m == "PD") {
              contours.back().push_back({nx, ny});
            }
          }
          x = nx, y = ny;
        }
    }
  }
  int compte(const std::string& m) const { return int(std::count(mnemoniques.begin(), mnemoniques.end(), m)); }
};

// P1 at 5 mm (200 units of 0.025 mm), 1 WC = 0.002 m = 80 units: WC (10, 10)
// -> (1000, 1000). The viewport (0.2 x 0.15 m) is the clip: IW 200 200 8200
// 6200, the plot size PS 8200 by the page's height 0.292 m (11680 units).
TEST_F(Fichiers, Hpgl2LaserjetLuParLeLecteur) {
  const fs::path p = DOSSIER() / "essai.hp2";
  ouvrir_fichier(4, LASERJET, p);
  ligne_et_triangle();
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string h = LIRE(p);
  ASSERT_EQ(h.rfind("\x1b"
                    "E\n\x1b%-1B\nBPIN\nPS  8200, 11680;\nIP200,200,8200,11680;\nRO 0\nSC\nPA200,200\nNP  8;\n",
                    0),
            0u)
      << h;
  EXPECT_NE(h.find("\nPC  2,255,  0,  0;\n"), std::string::npos);
  EXPECT_NE(h.find("\nWU0\nPR\n"), std::string::npos);
  EXPECT_NE(h.find("\nIW    200    200   8200   6200\n"), std::string::npos) << h;
  // The polyline is one pen-up move and one chained pen-down instruction.
  EXPECT_NE(h.find("\nSP 1;\n"), std::string::npos);
  EXPECT_NE(h.find("\nPU800,800;\nPD800,0,\n0,400;\n"), std::string::npos) << h;
  EXPECT_EQ(h.substr(h.size() - 11),
            "PU\n\x1b%0A\n\x1b"
            "E\n");
  const LecteurHpgl2 l(h);
  EXPECT_EQ(l.echappements, 4);
  ASSERT_EQ(l.tailles.size(), 1u);
  EXPECT_EQ(l.tailles[0], (std::array<int, 2>{8200, 11680}));
  ASSERT_GE(l.traits.size(), 2u);
  EXPECT_EQ(l.traits[0], (std::array<int, 4>{1000, 1000, 1800, 1000}));
  EXPECT_EQ(l.traits[1], (std::array<int, 4>{1800, 1000, 1800, 1400}));
  // The triangle (0.08, 0.05 and 0.07 m: 3400, 2200, 3000 units) in polygon
  // mode, filled solid.
  ASSERT_EQ(l.contours.size(), 1u);
  const std::vector<std::array<int, 2>> triangle = {{1000, 1000}, {3400, 1000}, {2200, 3000}, {1000, 1000}};
  EXPECT_EQ(l.contours[0], triangle);
  EXPECT_EQ(l.compte("FT"), 1);
  EXPECT_EQ(l.compte("FP"), 1);
  EXPECT_EQ(l.compte("PM"), 2);  // PM and PM2
  // From the polyline's end (1800, 1400): a pen-up move to the first
  // vertex, the fill type, then the edges chained in one pen-down
  // instruction, the closing edge last: (2400, 0), (-1200, 2000),
  // (-1200, -2000).
  EXPECT_NE(h.find("\nPU-800,-400;\nFT\nPM\nPD2400,0,\n-1200,2000,\n-1200,-2000;\nPM2\nFP\n"), std::string::npos)
      << h;
  // The spool is gone.
  for (const auto& f : fs::directory_iterator(DOSSIER()))
    EXPECT_NE(f.path().filename().string().rfind("GKS_hp2", 0), 0u) << f.path();
}

// The test picture: every stroke within the viewport; the dashed lines as
// user line type 1 (dash pattern in per cent, length in mm); the hatched
// rectangle's hatch lines from the kernel; a clear copies the first page out
// before the second begins, each with its plot size.
TEST_F(Fichiers, Hpgl2ImageEtDeuxPages) {
  const fs::path p = DOSSIER() / "image.hp2";
  ouvrir_fichier(4, LASERJET, p);
  image_essai();
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);
  transformation_1();
  polyligne({10, 90}, {10, 60});
  fermer_fichier(4);
  const std::string h = LIRE(p);
  const LecteurHpgl2 l(h);
  EXPECT_EQ(l.tailles.size(), 2u);
  EXPECT_EQ(l.compte("BP"), 2);
  EXPECT_LT(h.find("PS"), h.find("IP"));
  EXPECT_LT(h.rfind("PS"), h.rfind("IP"));
  EXPECT_GT(l.traits.size(), 100u);
  for (const auto& s : l.traits)
    for (int k = 0; k < 2; ++k) {
      EXPECT_GE(s[2 * k], 200 - 1);
      EXPECT_LE(s[2 * k], 8200 + 1);
      EXPECT_GE(s[2 * k + 1], 200 - 1);
      EXPECT_LE(s[2 * k + 1], 6200 + 1);
    }
  // The dashed line type 2 (GKS dashes: 8 and 4 nominal widths of 0.1 mm):
  // a pattern of 1.2 mm, 67 and 33 per cent; type 4 (dash-dot: 20, 4, 4, 4)
  // 3.2 mm.
  EXPECT_NE(h.find("\nUL1,67,33;\nLT1,  1.2,1\n"), std::string::npos) << h;
  EXPECT_NE(h.find("\nLT1,  3.2,1\n"), std::string::npos) << h;
  EXPECT_NE(h.find("\nSP 2;\n"), std::string::npos);
}

TEST_F(Fichiers, Hpgl2DeskjetPlumesEtPages) {
  const fs::path d = DOSSIER();
  ouvrir_fichier(4, DESKJET, d / "a.hp2");
  ouvrir_fichier(5, DESKJET, d / "b.hp2");
  refuser(6, DESKJET, d / "c.hp2");
  transformation_1();
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(5);
  GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(10);  // 10 mod 8 = 2: the red pen, 2
  polyligne({10, 20}, {10, 10});
  fermer_fichier(4);
  fermer_fichier(5);
  const std::string a = LIRE(d / "a.hp2"), b = LIRE(d / "b.hp2");
  EXPECT_EQ(a.find("NP"), std::string::npos);
  EXPECT_NE(a.find("\nSP 2;\n"), std::string::npos) << a;
  EXPECT_EQ(a.substr(a.size() - 8), "\nPU\nPG;\n");
  // Nothing drawn on the second: no page to eject.
  EXPECT_EQ(b.substr(b.size() - 3), "PU\n");
}

}  // namespace hpgl2

// ---- Kyocera and Tektronix -----------------------------------------------------------------

namespace kyocera {

constexpr int KYOCERA = 32, TEKTRONIX = 10;

// Dots of 1/300 inch: WC 10, 15, 20 (0.02, 0.03, 0.04 m) are dots 236, 354,
// 472; the margin (5 mm) 59 dots, the height (0.28 m) 3307 dots.
TEST_F(Fichiers, KyoceraCommandesEnPoints) {
  const fs::path p = DOSSIER() / "essai.kyo";
  ouvrir_fichier(4, KYOCERA, p);
  transformation_1();
  polyligne({10, 20, 20}, {10, 10, 15});
  GKSLIGN_MOD::GKS_FX_FACTEUR_LIGNE(3);  // 0.3 mm: (0.3 + 0.2 x 0.0847) / 0.0847 = 3.7 dots
  polyligne({10, 20}, {15, 15});
  polyligne({10, 20}, {20, 20});
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  EXPECT_EQ(LIRE(p),
            " !R! RES; UNIT D;\n SPO P;\n SPD 1;\n MAP 0,0;\n"
            " MAP  295,3071;\n DAP  531,3071;\n DAP  531,2953;\n"
            " SPD    4;\n DAP  295,2953;\n MAP  295,2835;\n DAP  531,2835;\n"
            " PAGE;\n EXIT;\n");
}

// (The second line ends where the printer stands: drawn backwards, a
// single DAP.)

// A solid fill of colour index 2: strokes one dot wide, 3 dots apart.
TEST_F(Fichiers, KyoceraGrisParEspacement) {
  const fs::path p = DOSSIER() / "gris.kyo";
  ouvrir_fichier(4, KYOCERA, p);
  transformation_1();
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(2);
  std::vector<float> x = {10, 40, 40, 10}, y = {10, 10, 20, 20};
  GKSSORT_MOD::GKS_POLYGONE(4, x.data(), y.data());
  fermer_fichier(4);
  std::istringstream in(LIRE(p));
  std::string l;
  std::vector<int> pas;
  int precedent = -1;
  while (std::getline(in, l)) {
    int a = 0, b = 0;
    if (std::sscanf(l.c_str(), " MAP %d,%d;", &a, &b) == 2) {
      if (precedent >= 0) pas.push_back(std::abs(b - precedent));
      precedent = b;
    }
  }
  // 10 WC = 236 dots high: about 79 strokes, each 3 dots from the last.
  ASSERT_GT(pas.size(), 70u);
  int trois = 0;
  for (int d : pas) trois += d == 3;
  EXPECT_GE(trois, int(pas.size()) - 1);
}

TEST(TektronixAdresses, Codage) {
  const struct {
    int x, y, dx, dy;
    std::array<unsigned char, 4> octets;
  } cas[] = {
      {0, 0, 0, 0, {0x20, 0x60, 0x20, 0x40}},
      {4095, 4095, 0, 0, {0x3f, 0x7f, 0x3f, 0x5f}},
      {4000, 10, 100, 0, {0x20, 0x62, 0x20, 0x40 + 1}},  // 4100 wraps to 4
      {400, 600, 0, 0, {0x24, 0x76, 0x23, 0x44}},
  };
  for (const auto& c : cas) EXPECT_EQ(GKSTEK_MOD::GKSX_TEK_F_CODE_POSITION(c.x, c.y, c.dx, c.dy), c.octets) << c.x;
}

// Pixels of 0.05 mm (4096 over 0.2048 m): WC 10, 15, 20 at pixels 400, 600,
// 800. A line one pixel wide (0.05 mm): one move to the first point and two
// vectors; the whole stream reaches the connection at the close.
TEST_F(Fichiers, TektronixFlotEcritALaFermeture) {
  const fs::path p = DOSSIER() / "essai.tek";
  ouvrir_fichier(4, TEKTRONIX, p);
  transformation_1();
  GKSLIGN_MOD::GKS_FX_FACTEUR_LIGNE(0.5f);
  polyligne({10, 20, 20}, {10, 10, 15});
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);
  fermer_fichier(4);
  const std::string ouverture = "\x1b[?38h" + std::string(6, '\x16') +
                                "\x1d\x1b"
                                "1\x1b\x0c\x1b;";
  const std::string trace =
      "\x1d\x23\x64\x23\x44"
      "\x23\x64\x26\x48"
      "\x24\x76\x26\x48";
  const std::string flot = ouverture + trace + "\x1b\x0c" + std::string(2, '\0') + "\x1b[?38l";
  EXPECT_EQ(GKSTEK_MOD::GKSX_TEK_G.OCTETS, flot);
  EXPECT_EQ(LIRE(p), flot + "\n");
}

}  // namespace kyocera

// ---- BGL -------------------------------------------------------------------------------------

namespace bgl {

constexpr int BGL = 22;

// 40000 units per metre: WC 10, 15, 20 (0.02, 0.03, 0.04 m) at 800, 1200,
// 1600 units. The triangle (0.08 and 0.05, 0.07 m: 3200, 2000, 2800) filled
// by the plotter: each contour from the origin after "OC", then "CC".
TEST_F(Fichiers, BglCommandes) {
  const fs::path p = DOSSIER() / "essai.bgl";
  ouvrir_fichier(4, BGL, p);
  transformation_1();
  polyligne({10, 20, 20}, {10, 10, 15});
  GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(2);  // dashes 8 and 4 widths of 0.1 mm: 32 and 16 units
  polyligne({10, 20}, {20, 20});
  GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(1);
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  std::vector<float> x = {10, 40, 25}, y = {10, 10, 35};
  GKSSORT_MOD::GKS_POLYGONE(3, x.data(), y.data());
  GKSPOST_MOD::GKS_EFFACER_POSTE(4, 1);
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string b = LIRE(p);
  EXPECT_EQ(b.rfind("IN\nGW 20 1 0 18\nDE 2  67\nLM 0\nNP  1\nMV 800 800\nDR 800 0\nDR 0 400\n"
                    "LM 1\nSD 32 16\nMV -800 400\nDR 800 0\n",
                    0),
            0u)
      << b;
  const std::size_t oc = b.find("OC 0 0\n");
  ASSERT_NE(oc, std::string::npos) << b;
  EXPECT_EQ(b.substr(oc),
            "OC 0 0\nMV 800 800\nMV 2400 0\nMV -1200 2000\nMV -1200 -2000\nCC\nMC 1000 0\nMC 1000 0\n"
            "GW 21 1 0 18\n")
      << b;
  // The fill line: spacing one pen width (0.35 mm: 14 units), angle -90
  // coded (-90 + 90) x 1000 / 180 = 0.
  EXPECT_NE(b.find("\nDR 800 0\nFP   14 0   0\nOC"), std::string::npos) << b;
}

// A polygon with more points in one contour than the plotter takes (500):
// filled by the kernel in lines, no "OC" and no "CC".
TEST_F(Fichiers, BglPolygoneTropGrandEnLignes) {
  const fs::path p = DOSSIER() / "grand.bgl";
  ouvrir_fichier(4, BGL, p);
  transformation_1();
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  std::vector<float> x, y;
  for (int k = 0; k < 600; ++k) {
    const double a = 2 * 3.14159265358979 * k / 600;
    x.push_back(float(50 + 20 * std::cos(a)));
    y.push_back(float(35 + 20 * std::sin(a)));
  }
  GKSSORT_MOD::GKS_POLYGONE(600, x.data(), y.data());
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  const std::string b = LIRE(p);
  EXPECT_EQ(b.find("OC"), std::string::npos);
  EXPECT_EQ(b.find("CC"), std::string::npos);
  EXPECT_GT(std::count(b.begin(), b.end(), 'D'), 100);
}

}  // namespace bgl

// ---- Calcomp ---------------------------------------------------------------------------------

namespace calcomp {

constexpr int CALCOMP = 26;

TEST(CalcompCodage, DeplacementsEtNombres) {
  using GKSCAL_MOD::GKSX_CAL_F_DEPLACEMENT;
  const struct {
    int dx, dy;
    std::vector<std::string> octets;
  } cas[] = {
      {0, 0, {"\x1f"}},
      {1, 0, {"F!"}},                           // code 38, one digit
      {0, -95, {"C! "}},                        // code 35, two digits 1 and 0
      {40000, 0, {">\"4R", ">\"4R"}},           // two pieces of 20000 = 2 x 9025 + 20 x 95 + 50
      {70000, 0, {">\"WZ", ">\"W[", ">\"WZ"}},  // 23333 = 2 x 9025 + 55 x 95 + 58, 23334, 23333
      {-3, 200, {"Y#\"*"}},                     // code 57 (x -1 digit, y +2 digits): 3; 2, 10
  };
  for (const auto& c : cas) EXPECT_EQ(GKSX_CAL_F_DEPLACEMENT(c.dx, c.dy), c.octets) << c.dx << " " << c.dy;
  EXPECT_EQ(GKSCAL_MOD::GKSX_CAL_F_HL(9024), "~~");
  EXPECT_EQ(GKSCAL_MOD::GKSX_CAL_F_HML(9999), "!*8");
}

// The records of a Calcomp file: the header, then the commands of each
// record between its framing bytes, checked and put end to end.
std::string COMMANDES_CALCOMP(const std::string& fichier, std::string& entete) {
  std::string commandes;
  std::size_t debut = 0;
  bool premier = true;
  while (debut < fichier.size()) {
    const std::size_t fin = fichier.find('\n', debut + 128 - 1);
    if (fin == std::string::npos) {  // a record without its end: a failure, not a loop
      ADD_FAILURE() << "Calcomp record from byte " << debut << " has no end of line";
      break;
    }
    EXPECT_EQ(fin - debut, 128u);
    const std::string r = fichier.substr(debut, 128);
    debut = fin + 1;
    EXPECT_EQ(r.substr(0, 2), "\x02 ");
    if (premier) {
      entete = r;
      premier = false;
      continue;
    }
    const std::size_t k = r.find('\x03', 2);
    EXPECT_NE(k, std::string::npos);
    EXPECT_EQ(r.find_first_not_of(' ', k + 1), std::string::npos);
    commandes += r.substr(2, k - 2);
  }
  return commandes;
}

// Steps of 0.025 mm: after the open's move to (0, 0) and the clip window
// (0, 0) to (0.2, 0.15) m = (8000, 6000) steps, the polyline WC (10, 10),
// (20, 10), (20, 15) = steps (800, 800), (1600, 800), (1600, 1200).
TEST_F(Fichiers, CalcompEnregistrementsEtCommandes) {
  const fs::path p = DOSSIER() / "essai.cal";
  ouvrir_fichier(4, CALCOMP, p);
  transformation_1();
  polyligne({10, 20, 20}, {10, 10, 15});
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  std::string entete;
  const std::string c = COMMANDES_CALCOMP(LIRE(p), entete);
  const unsigned char tete[] = {0x21, 0x20, 0x20, 0x21, 0x27, 0x7E, 0x28, 0x2A, 0x28, 0x22, 0x25, 0x28, 0x23,
                                0x20, 0x28, 0x24, 0x22, 0x23, 0x20, 0x20, 0x2D, 0x28, 0x25, 0x22, 0x23, 0x21,
                                0x20, 0x2D, 0x28, 0x26, 0x21, 0x23, 0x2E, 0x24, 0x21, 0x29, 0x21};
  EXPECT_EQ(entete, "\x02 " + std::string(std::begin(tete), std::end(tete)) + "\x03" + std::string(87, '\0') + "\x03");
  // Start of plot, colour 1 (0 0 0 1), ..., then the first pen of colour 0
  // (pen 1, values 0 1 10 20 30 0 0 0).
  EXPECT_EQ(c.rfind(".8.C  !       !", 0), 0u) << c;
  EXPECT_NE(c.find(".H   !! !*4>   !!!!"), std::string::npos) << c;
  EXPECT_NE(c.find("\x1f\x1f.>  4t4_/.> !"), std::string::npos) << c;  // 8000 = 84 x 95 + 20
  EXPECT_NE(c.find("7kkVf\x22"
                   "B(H@$4"),
            std::string::npos)
      << c;
  EXPECT_EQ(c.substr(c.size() - 5), "!!*8/");
}

// The triangle WC (10, 10), (40, 10), (25, 35) = steps (800, 800), (3200,
// 800), (2000, 2800) after the polyline (pen down at (1600, 1200)): the pen
// lifted, a move to the first vertex, a new level (the second of this
// file: the line's colour took the first; the count runs on from the files
// before) and the fill of colour 1 (".L" and 1 + 1),
// the three edges (2400, 0), (-1200, 2000), (-1200, -2000) and the end of
// the fill (".L" and 0); then the end of plot.
TEST_F(Fichiers, CalcompPolygoneRempliParLeTraceur) {
  using GKSCAL_MOD::GKSX_CAL_F_DEPLACEMENT;
  using GKSCAL_MOD::GKSX_CAL_F_HML;
  const fs::path p = DOSSIER() / "triangle.cal";
  // The fill colour cache outlives the files (as the level count does):
  // start it as at the run's start, whatever drew before.
  for (auto& poste : GKSCAL_MOD::GKSX_CAL_G.POSTE) poste.COULEUR_REMPL_OLD = 0;
  const int niveaux = GKSCAL_MOD::GKSX_CAL_G.NIVEAU;
  ouvrir_fichier(4, CALCOMP, p);
  ligne_et_triangle();
  fermer_fichier(4);
  EXPECT_TRUE(ERREURS().empty());
  std::string entete;
  const std::string c = COMMANDES_CALCOMP(LIRE(p), entete);
  auto pas = [](int dx, int dy) {
    std::string s;
    for (const std::string& m : GKSX_CAL_F_DEPLACEMENT(dx, dy)) s += m;
    return s;
  };
  const std::string n = GKSCAL_MOD::GKSX_CAL_F_HL(niveaux + 2);
  const std::string niveau = ".I" + n + "\x22.F" + n;
  const std::string triangle = "#" + pas(-800, -400) + niveau + ".L" + GKSX_CAL_F_HML(2) + pas(2400, 0) +
                               pas(-1200, 2000) + pas(-1200, -2000) + ".L" + GKSX_CAL_F_HML(0) + "!" +
                               GKSX_CAL_F_HML(9999) + "/";
  ASSERT_GE(c.size(), triangle.size());
  EXPECT_EQ(c.substr(c.size() - triangle.size()), triangle) << c;
}

// The level counter belongs to the run, not to a file: a second file numbers
// its levels on from the first (its line colour takes the next level; its
// fill colour, kept from the first file, takes none), and once level 254 is
// written the later changes write nothing.
TEST_F(Fichiers, CalcompNiveauxSuiventLeProgrammeDUnFichierAuSuivant) {
  auto niveau = [](int n) {
    const std::string h = GKSCAL_MOD::GKSX_CAL_F_HL(n);
    return ".I" + h + "\x22.F" + h;
  };
  std::string entete;
  const fs::path a = DOSSIER() / "a.cal", b = DOSSIER() / "b.cal";
  ouvrir_fichier(4, CALCOMP, a);
  ligne_et_triangle();
  fermer_fichier(4);
  const int k = GKSCAL_MOD::GKSX_CAL_G.NIVEAU;
  ASSERT_GE(k, 1);
  ASSERT_LT(k, 253);
  EXPECT_NE(COMMANDES_CALCOMP(LIRE(a), entete).find(niveau(k)), std::string::npos);
  ouvrir_fichier(4, CALCOMP, b);
  ligne_et_triangle();
  fermer_fichier(4);
  EXPECT_EQ(GKSCAL_MOD::GKSX_CAL_G.NIVEAU, k + 1);
  const std::string cb = COMMANDES_CALCOMP(LIRE(b), entete);
  EXPECT_NE(cb.find(niveau(k + 1)), std::string::npos) << cb;
  EXPECT_EQ(cb.find(niveau(1)), std::string::npos) << cb;
  // From 253: the next file's level change is 254, the one after writes none.
  GKSCAL_MOD::GKSX_CAL_G.NIVEAU = 253;
  ouvrir_fichier(4, CALCOMP, a);
  ligne_et_triangle();
  fermer_fichier(4);
  EXPECT_NE(COMMANDES_CALCOMP(LIRE(a), entete).find(niveau(254)), std::string::npos);
  ouvrir_fichier(4, CALCOMP, b);
  ligne_et_triangle();
  fermer_fichier(4);
  EXPECT_EQ(GKSCAL_MOD::GKSX_CAL_G.NIVEAU, 254);
  EXPECT_EQ(COMMANDES_CALCOMP(LIRE(b), entete).find(".F" + GKSCAL_MOD::GKSX_CAL_F_HL(255)), std::string::npos);
  EXPECT_TRUE(ERREURS().empty());
  GKSCAL_MOD::GKSX_CAL_G.NIVEAU = k + 1;
}

}  // namespace calcomp

// ---- the plotter languages against the raster ---------------------------------------------

namespace comparaison {

// A drawing read back from a file, in pixels of the raster journal (0.25
// mm, origin at the device origin): drawn segments and filled polygons.
struct Lu {
  std::vector<std::array<double, 4>> traits;
  std::vector<std::vector<std::array<double, 2>>> polygones;
};

constexpr int L = 800, H = 600;  // the viewport: 0.2 x 0.15 m

std::vector<char> RASTERISER(const Lu& d) {
  std::vector<char> r(L * H);
  auto poser = [&](int i, int j) {
    if (i >= 0 && j >= 0 && i < L && j < H) r[std::size_t(j * L + i)] = 1;
  };
  for (const auto& t : d.traits) {
    const int n = int(std::max(std::abs(t[2] - t[0]), std::abs(t[3] - t[1]))) + 1;
    for (int k = 0; k <= n; ++k)
      poser(int(std::lround(t[0] + (t[2] - t[0]) * k / n)), int(std::lround(t[1] + (t[3] - t[1]) * k / n)));
  }
  for (const auto& p : d.polygones)  // even-odd, pixel centres
    for (int j = 0; j < H; ++j) {
      std::vector<double> x;
      for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const auto &a = p[k], &b = p[k + 1];
        const double y = j + 0.5;
        if ((a[1] <= y) != (b[1] <= y)) x.push_back(a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]));
      }
      std::sort(x.begin(), x.end());
      for (std::size_t k = 0; k + 1 < x.size(); k += 2)
        for (int i = int(std::ceil(x[k] - 0.5)); i <= int(std::floor(x[k + 1] - 0.5)); ++i) poser(i, j);
    }
  return r;
}

// The hatched rectangle of the test picture (WC 50 to 90 by 10 to 35: pixels
// 400 to 720 by 80 to 280), left out where the device hatches it itself,
// its lines in a phase of its own.
constexpr std::array<int, 4> HACHURES = {398, 722, 78, 282};

// The share of the ink of each raster with no ink of the other within one
// pixel, in per cent: {raster journal, file}; the pixels of the rectangle
// (xmin, xmax, ymin, ymax) left out.
std::array<double, 2> ECARTS(const std::vector<char>& a, const std::vector<char>& b,
                             std::array<int, 4> hors = {-1, -1, -1, -1}) {
  auto ici = [](const std::vector<char>& r, int i, int j) {
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di) {
        const int u = i + di, v = j + dj;
        if (u >= 0 && v >= 0 && u < L && v < H && r[std::size_t(v * L + u)]) return true;
      }
    return false;
  };
  std::array<int, 2> n{}, manque{};
  for (int j = 0; j < H; ++j)
    for (int i = 0; i < L; ++i) {
      if (i >= hors[0] && i <= hors[1] && j >= hors[2] && j <= hors[3]) continue;
      if (a[std::size_t(j * L + i)]) ++n[0], manque[0] += !ici(b, i, j);
      if (b[std::size_t(j * L + i)]) ++n[1], manque[1] += !ici(a, i, j);
    }
  return {100.0 * manque[0] / std::max(n[0], 1), 100.0 * manque[1] / std::max(n[1], 1)};
}

// Both shares within the threshold (per cent).
void COMPARER(const std::vector<char>& trame, const std::vector<char>& fichier, double seuil,
              std::array<int, 4> hors = {-1, -1, -1, -1}) {
  const auto e = ECARTS(trame, fichier, hors);
  EXPECT_LE(e[0], seuil) << "encre de la trame absente du fichier";
  EXPECT_LE(e[1], seuil) << "encre du fichier absente de la trame";
}

class Comparaison : public Fichiers {
 protected:
  // The test picture on the raster journal and on a workstation of the type.
  std::vector<char> dessiner(int type, const fs::path& p) {
    ouvrir(1, TRAME);
    ouvrir_fichier(4, type, p);
    image_essai();
    std::vector<char> trame(L * H);
    for (int j = 0; j < H; ++j)
      for (int i = 0; i < L; ++i) trame[std::size_t(j * L + i)] = GKSJNL_MOD::GKSJNL_PIXEL(i, j) != 0;
    fermer_fichier(4);
    return trame;
  }
};

// PostScript: the page rendered at the raster's resolution (pixels of 0.25
// mm: 101.6 dots per inch). Threshold 1 % (lines a pixel wider where
// ghostscript's rule and the raster's differ, ends of dashes).
TEST_F(Comparaison, PostScriptCommeLaTrame) {
  if (PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
  const fs::path p = DOSSIER() / "comparaison.ps", png = DOSSIER() / "comparaison.png";
  const std::vector<char> trame = dessiner(PS, p);
  std::string sortie;
  ASSERT_TRUE(LANCER(PROGRAMME("gs"),
                     {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r101.6",
                      "-sOutputFile=" + png.string(), p.string()},
                     sortie))
      << sortie;
  int lp = 0, hp = 0;
  std::vector<GKSC_TRAME_MOD::Rvb> page;
  ASSERT_TRUE(GKSC_TRAME_MOD::GKSC_LIRE_PNG(png.string(), lp, hp, page));
  ASSERT_GE(lp, L);
  ASSERT_GE(hp, H);
  std::vector<char> encre(L * H);  // rows upwards from the page's foot
  for (int j = 0; j < H; ++j)
    for (int i = 0; i < L; ++i) {
      const auto& c = page[std::size_t((hp - 1 - j) * lp + i)];
      encre[std::size_t(j * L + i)] = int(c.R) + int(c.V) + int(c.B) < 3 * 200;
    }
  ASSERT_GT(std::count(trame.begin(), trame.end(), 1), 10000);
  COMPARER(trame, encre, 1.0);
}

// Each command line of a file, handed to the reader.
void LIGNES(const fs::path& p, const std::function<void(const std::string&)>& lire) {
  std::istringstream in(LIRE(p));
  for (std::string l; std::getline(in, l);) lire(l);
}

Lu DEPUIS_HPGL(const std::string& texte, double origine, double unites_par_pixel) {
  const hpgl2::LecteurHpgl2 l(texte);
  Lu d;
  auto px = [&](double u) { return (u - origine) / unites_par_pixel; };
  for (const auto& t : l.traits) d.traits.push_back({px(t[0]), px(t[1]), px(t[2]), px(t[3])});
  for (const auto& c : l.contours) {
    d.polygones.emplace_back();
    for (const auto& q : c) d.polygones.back().push_back({px(q[0]), px(q[1])});
  }
  return d;
}

// HPGL: units of 0.025 mm from P1 (40, 40); the fills are the kernel's
// strokes a pen width (0.35 mm) apart, drawn here one pixel wide: 2 %.
TEST_F(Comparaison, HpglCommeLaTrame) {
  const fs::path p = DOSSIER() / "comparaison.hpl";
  const std::vector<char> trame = dessiner(hpgl::HPGL, p);
  COMPARER(trame, RASTERISER(DEPUIS_HPGL(LIRE(p), 40, 10)), 2.0);
}

// HP-GL/2: P1 at (200, 200); the triangle filled in polygon mode, the
// hatching left to the printer: 2 %.
TEST_F(Comparaison, Hpgl2CommeLaTrame) {
  const fs::path p = DOSSIER() / "comparaison.hp2";
  const std::vector<char> trame = dessiner(hpgl2::LASERJET, p);
  COMPARER(trame, RASTERISER(DEPUIS_HPGL(LIRE(p), 200, 10)), 2.0, HACHURES);
}

// BGL: relative MV and DR from the origin, polygons the plotter fills from
// "OC" to "CC" (each contour from the origin), the hatching left to the
// plotter: 2 % as HPGL (its strokes).
TEST_F(Comparaison, BglCommeLaTrame) {
  const fs::path p = DOSSIER() / "comparaison.bgl";
  const std::vector<char> trame = dessiner(bgl::BGL, p);
  Lu d;
  double x = 0, y = 0;
  bool contour = false;
  LIGNES(p, [&](const std::string& l) {
    int dx = 0, dy = 0;
    const std::string m = l.substr(0, 2);
    if (m == "OC" || m == "CC") {
      x = y = 0;
      if (m == "OC" && !contour) d.polygones.emplace_back();
      contour = m == "OC";
    } else if ((m == "MV" || m == "DR") && std::sscanf(l.c_str() + 2, "%d %d", &dx, &dy) == 2) {
      const double nx = x + dx, ny = y + dy;
      if (m == "DR") d.traits.push_back({x / 10, y / 10, nx / 10, ny / 10});
      if (contour && m == "MV") d.polygones.back().push_back({nx / 10, ny / 10});
      x = nx, y = ny;
    }
  });
  COMPARER(trame, RASTERISER(d), 2.0, HACHURES);
}

// Kyocera: absolute dots of 1/300 inch (0.3387 pixel), x less the margin of
// 59 dots, y turned over in 3307 dots; fills spaced by the colour (3 dots for
// index 2) and the coarser grid: 2 %.
TEST_F(Comparaison, KyoceraCommeLaTrame) {
  const fs::path p = DOSSIER() / "comparaison.kyo";
  const std::vector<char> trame = dessiner(kyocera::KYOCERA, p);
  Lu d;
  double x = 0, y = 0;
  const double f = 0.0254 / 300 / 0.00025;
  LIGNES(p, [&](const std::string& l) {
    int a = 0, b = 0;
    if (std::sscanf(l.c_str(), " MAP %d,%d;", &a, &b) == 2) {
      x = (a - 59) * f, y = (3307 - b) * f;
    } else if (std::sscanf(l.c_str(), " DAP %d,%d;", &a, &b) == 2) {
      const double nx = (a - 59) * f, ny = (3307 - b) * f;
      d.traits.push_back({x, y, nx, ny});
      x = nx, y = ny;
    }
  });
  COMPARER(trame, RASTERISER(d), 2.0);
}

// Tektronix: the kept byte stream decoded (GS and an address a move, an
// address alone a vector; addresses of a 4096 grid, two low bits dropped:
// 0.2 mm, coarser than the raster's 0.25 mm pixels rounded), pixels of 0.05
// mm (0.2 of the raster's): 5 %.
TEST_F(Comparaison, TektronixCommeLaTrame) {
  const fs::path p = DOSSIER() / "comparaison.tek";
  const std::vector<char> trame = dessiner(kyocera::TEKTRONIX, p);
  const std::string& o = GKSTEK_MOD::GKSX_TEK_G.OCTETS;
  const double f = 0.2048 / 4095 / 0.00025;
  Lu d;
  double x = 0, y = 0;
  std::size_t k = 19;  // the opening sequence
  auto adresse = [&](std::size_t i, double& ax, double& ay) {
    const auto b = [&](std::size_t j) { return int(static_cast<unsigned char>(o[i + j])); };
    ay = ((b(0) - 32) * 128 + (b(1) - 96) * 4) * f;
    ax = ((b(2) - 32) * 128 + (b(3) - 64) * 4) * f;
  };
  while (k + 4 <= o.size() && o[k] != '\x1b') {
    if (o[k] == '\x1d') {
      adresse(k + 1, x, y);
      k += 5;
    } else {
      double nx = 0, ny = 0;
      adresse(k, nx, ny);
      d.traits.push_back({x, y, nx, ny});
      x = nx, y = ny;
      k += 4;
    }
  }
  ASSERT_GT(d.traits.size(), 100u);
  COMPARER(trame, RASTERISER(d), 5.0);
}

// Calcomp: the records' commands decoded (moves by the code table and their
// base-95 digits, the pen up after "#" and after a pen selection, down after
// 0x22, the boundary moves between a fill start ".L" and the fill ".L" 0 a
// polygon), steps of 0.025 mm: 2 %.
// The dashed lines (WC y 66 to 72: pixel rows 528 to 576) are left out: the
// plotter dashes them from its dash definition.
TEST_F(Comparaison, CalcompCommeLaTrame) {
  const fs::path p = DOSSIER() / "comparaison.cal";
  const std::vector<char> trame = dessiner(calcomp::CALCOMP, p);
  std::string entete;
  const std::string c = calcomp::COMMANDES_CALCOMP(LIRE(p), entete);
  // The table's inverse: byte -> (x digits x sign, y digits x sign).
  constexpr int TAB[7][7] = {{19, 43, 47, 31, 46, 42, 18}, {51, 23, 59, 35, 58, 22, 50}, {55, 63, 27, 39, 26, 62, 54},
                             {29, 33, 37, -1, 38, 34, 30}, {53, 61, 25, 36, 24, 60, 52}, {49, 21, 57, 32, 56, 20, 48},
                             {17, 41, 45, 28, 44, 40, 16}};
  std::array<std::array<int, 2>, 128> code{};
  std::array<bool, 128> est_code{};
  for (int ky = 0; ky < 7; ++ky)
    for (int kx = 0; kx < 7; ++kx) {
      code[std::size_t(32 + TAB[ky][kx])] = {kx - 3, ky - 3};
      est_code[std::size_t(32 + TAB[ky][kx])] = true;
    }
  std::size_t i = 0;
  auto octet = [&] { return i < c.size() ? int(static_cast<unsigned char>(c[i++])) : 0; };
  auto deplacement = [&](int b, int& dx, int& dy) {
    const auto [kx, ky] = code[std::size_t(b)];
    auto nombre = [&](int chiffres) {
      int v = 0;
      for (int n = 0; n < chiffres; ++n) v = v * 95 + (octet() - 32);
      return v;
    };
    dx = nombre(std::abs(kx)) * (kx < 0 ? -1 : 1);
    dy = nombre(std::abs(ky)) * (ky < 0 ? -1 : 1);
  };
  Lu d;
  double x = 0, y = 0;
  bool baissee = false, remplir = false;
  while (i < c.size()) {
    const int b = octet();
    if (b == '.') {
      const int m = octet();
      const std::size_t longueur = m == 'C'               ? 11
                                   : m == 'H'             ? 17
                                   : m == '?'             ? 2
                                   : m == 'I'             ? 3
                                   : m == 'F'             ? 2
                                   : m == '@' || m == 'L' ? 3
                                   : m == '>'             ? 2
                                                          : 0;
      if (m == '@') baissee = false;  // a new pen starts up
      if (m == 'L') {
        const int n = (c[i] - 32) * 9025 + (c[i + 1] - 32) * 95 + (c[i + 2] - 32);
        if (n > 0) {
          remplir = true;
          d.polygones.push_back({{x / 10, y / 10}});
        } else {
          remplir = false;
        }
      }
      i += longueur;
    } else if (b == '-') {
      const int n = octet() - 32;
      if (n > 1) {
        for (int k = 0; k < (n + 1) / 2; ++k) {
          int dx = 0, dy = 0;
          deplacement(octet(), dx, dy);
        }
        i += 2;  // "- "
      }
    } else if (b == '#') {
      baissee = false;
    } else if (b == 0x22) {
      baissee = true;
    } else if (b == '!') {
      i += 3;  // the end of plot, 9999
    } else if (b < 128 && est_code[std::size_t(b)]) {
      int dx = 0, dy = 0;
      deplacement(b, dx, dy);
      const double nx = x + dx, ny = y + dy;
      if (baissee) d.traits.push_back({x / 10, y / 10, nx / 10, ny / 10});
      if (remplir) d.polygones.back().push_back({nx / 10, ny / 10});
      x = nx, y = ny;
    }
  }
  ASSERT_EQ(d.polygones.size(), 1u);
  COMPARER(trame, RASTERISER(d), 2.0, {70, 730, 522, 582});
}

}  // namespace comparaison

}  // namespace
