// The screen driver (window workstations) and the printer driver, driven
// through the kernel: the pixels of the window's raster for small drawings
// worked out by hand, the same picture read back from an X server, the
// colours, and the PostScript pages of the printer rendered by ghostscript.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "../Gksfen/xvfb_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_IMPRESSION_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSGDI_MOD.hpp"
#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPIXL_MOD.hpp"
#include "Gkspro/GKSPRED2_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "noyau_essai.hpp"

// After the test framework: the X11 headers define None, Bool, Status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace qor_test_gks;
namespace fs = std::filesystem;
namespace T = GKSC_TRAME_MOD;

constexpr int ECRAN = 1, IMPRIMANTE = 21;
constexpr int W = 800, H = 600;  // the test window, pixels of 0.25 mm: the viewport 0.2 x 0.15 m

fs::path DOSSIER() {
  const fs::path d = fs::path(::testing::TempDir()) / ("pilotes_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// A parameter file whose screen has the journal's pixels (0.25 mm: 1 WC of
// transformation 1 = 8 pixels) in a window of W x H, and the printer.
std::string PARAM_ESSAI() {
  const std::string r = std::string(QOR_RUNTIME_DIR) + "/ressources/gks/";
  const fs::path d = DOSSIER();
  std::ofstream(d / "ecran_essai.pil")
      << "14\n2\n1\n1 1 1.0\n1\n1 1 1.0\n1\n1 2 1 1.0 0.0\n1\n1 1 1\n"
      << "12\n0\n256\n1601\n1201\n20\n" << 20 + W - 1 << "\n30\n" << 30 + H - 1 << "\n1\n1\n16\n1\n"
      << "2\n0.4\n0.3\n2\n'" << r << "couleurs.pil'\n'" << r << "polices_pilote.pil'\n1\n1 1\n6\n";
  {
    std::ifstream in(r + "polices.gks");
    std::ofstream out(d / "polices_essai.gks");
    std::string l;
    while (std::getline(in, l)) out << std::regex_replace(l, std::regex("'traits.vec'"), "'" + r + "traits.vec'") << "\n";
    out << "20 'pilote' 10 2 0 0\n";  // a font the driver draws: its font 2
  }
  std::ofstream(d / "param_essai.gks") << "20..45\n3\n" << ECRAN << " '" << (d / "ecran_essai.pil").string() << "'\n" << IMPRIMANTE << " '" << r
                                       << "imprimante.pil'\n90 '" << r << "journal_trame.pil'\n'" << r << "lignes.gks'\n'"
                                       << r << "motifs.gks'\n'" << (d / "polices_essai.gks").string() << "'\n'" << r << "marques.gks'\n'"
                                       << d.string() << "/'\n' '\n' '\n'" << r << "erreurs_gks.txt'\n'" << r
                                       << "routines_gks.txt'\n' '\n' '\n' '\n";
  return (d / "param_essai.gks").string();
}

class Pilotes : public Noyau {
 protected:
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);  // no display unless a test starts one
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    GKSMSG_MOD::GKS_INSTALLER_TRAITER_ERREUR(CROCHET);
    GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM_ESSAI());
    GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    ERREURS().clear();
  }
  void TearDown() override {
    Noyau::TearDown();
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    serveur_.arreter();
    GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM());
  }
  // A window workstation with transformation 1 (1 WC = 8 pixels).
  static void fenetre(int id = 1) {
    ::testing::internal::CaptureStdout();
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(id, 100 + id, ECRAN);  // a unit with no file: no connection file
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    GKSPOST_MOD::GKS_FX_FENETRE_POSTE(id, 0, 1, 0, 0.75f);
    GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(id, 0, 0.2f, 0, 0.15f);
    GKSPOST_MOD::GKS_ACTIVER_POSTE(id);
    transformation_1();
  }
  static int slot() { return GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT; }
  // The colour index at kernel pixel (i, j), rows upwards.
  static int pixel(int i, int j) { return T::GKSC_PIXEL(slot(), i, H - 1 - j); }
  static void ligne(std::vector<float> x, std::vector<float> y, int couleur) {
    GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(couleur);
    GKSSORT_MOD::GKS_POLYLIGNE(int(x.size()), x.data(), y.data());
  }
  qor_test_x11::Xvfb serveur_;
};

TEST_F(Pilotes, LOuvertureDecritLaZoneClienteEtEfface) {
  fenetre();
  const auto& p = GKSPRED_MOD::GKSX_ATRPI_G.ENTIER_PILOTE;
  EXPECT_EQ(p[5], 0);
  EXPECT_EQ(p[6], W - 1);
  EXPECT_EQ(p[7], 0);
  EXPECT_EQ(p[8], H - 1);
  EXPECT_EQ(GKSWIN_MOD::GKSX_WIN_G.POSTES[std::size_t(slot())].LARGEUR, W);
  EXPECT_EQ(T::GKSC_SURFACES[std::size_t(slot())].LARGEUR, W);
  EXPECT_EQ(T::GKSC_SURFACES[std::size_t(slot())].HAUTEUR, H);
  int r, v, b;
  T::GKSC_QL_COULEUR(slot(), 2, r, v, b);  // the colour file's third record
  EXPECT_EQ(r, 255);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(b, 0);
  // A second window takes another slot; closing frees it for the next.
  fenetre(2);
  EXPECT_EQ(slot(), 2);
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(2);
  GKSPOST_MOD::GKS_FERMER_POSTE(2);
  EXPECT_EQ(GKSWIN_MOD::GKSX_WIN_G.NB_POSTES_WIN, 1);
  fenetre(3);
  EXPECT_EQ(slot(), 2);
}

TEST_F(Pilotes, UnePolyligneAlluneSesDeuxExtremites) {
  fenetre();
  ligne({1, 11, 11}, {1, 1, 4}, 5);  // pixels (8, 8) .. (88, 8) .. (88, 32)
  EXPECT_EQ(pixel(7, 8), 0);
  for (int i = 8; i <= 88; ++i) EXPECT_EQ(pixel(i, 8), 5) << i;
  for (int j = 8; j <= 32; ++j) EXPECT_EQ(pixel(88, j), 5) << j;
  EXPECT_EQ(pixel(89, 8), 0);
  EXPECT_EQ(pixel(88, 33), 0);
  // Drawn twice in exclusive-or, a line disappears.
  const auto avant = T::GKSC_SURFACES[std::size_t(slot())].PIXELS;
  GKSSORT_MOD::GKS_FX_MODE_AFFICHAGE(2);
  ligne({2, 20, 3}, {20, 3, 9}, 6);
  EXPECT_NE(T::GKSC_SURFACES[std::size_t(slot())].PIXELS, avant);
  ligne({2, 20, 3}, {20, 3, 9}, 6);
  EXPECT_EQ(T::GKSC_SURFACES[std::size_t(slot())].PIXELS, avant);
}

TEST_F(Pilotes, UnPolygonePleinEtSonDecoupage) {
  fenetre();
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(4);
  std::vector<float> x = {2, 6, 6, 2}, y = {2, 2, 5, 5};  // pixels 16..48 x 16..40
  GKSSORT_MOD::GKS_POLYGONE(4, x.data(), y.data());
  int n = 0;
  for (int j = 0; j < 60; ++j)
    for (int i = 0; i < 60; ++i) {
      const bool dedans = i >= 16 && i <= 48 && j >= 16 && j <= 40;
      EXPECT_EQ(pixel(i, j), dedans ? 4 : 0) << i << "," << j;
      n += dedans;
    }
  EXPECT_EQ(n, 33 * 25);
  // A viewport of NDC 0..0.1 x 0..0.1 clips at WC 10: pixel 80 of the
  // workstation (0.1 NDC = 0.02 m = 80 pixels).
  GKSTRANS_MOD::GKS_FX_CLOTURE(1, 0, 0.1f, 0, 0.1f);
  GKSTRANS_MOD::GKS_FX_FENETRE(1, 0, 10, 0, 10);
  ligne({0, 20}, {5, 5}, 7);  // row of 5 WC = 40 pixels
  EXPECT_EQ(pixel(80, 40), 7);
  EXPECT_EQ(pixel(81, 40), 0);
}

TEST_F(Pilotes, UneMatriceDeCellulesAgrandieEtSaTaille) {
  fenetre();
  // The size of P..Q in pixels: WC (10, 10)..(11, 11) are pixels 80..88.
  int e = -1, nx = 0, ny = 0;
  GKSPIXL_MOD::GKS_QL_TAILLE_MATRICE_CELLULES(1, 10, 10, 11, 11, e, nx, ny);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(nx, 9);
  EXPECT_EQ(ny, 9);
  // A 2 x 2 array scaled by 3 (each cell repeated) is drawn one pixel per
  // cell from P, its first row at the bottom.
  std::vector<std::int16_t> m(36);
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 6; ++i) m[std::size_t(j * 6 + i)] = std::int16_t(1 + i / 3 + 2 * (j / 3));
  GKSPIXL_MOD::GKS_MATRICE_CELLULES(10, 10, 11, 11, 6, 6, 1, 1, 6, 6, m.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const int attendu = i < 6 && j < 6 ? 1 + i / 3 + 2 * (j / 3) : 0;
      EXPECT_EQ(pixel(80 + i, 80 + j), attendu) << i << "," << j;
    }
}

TEST_F(Pilotes, LesCouleursDemandeesEtRealisees) {
  fenetre();
  GKSPRED2_MOD::GKS_FX_REPRESENTATION_COULEUR(1, 20, 0.5f, 0.25f, 1.0f);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  int e = -1;
  float r, v, b;
  GKSPRED2_MOD::GKS_QL_REPRESENTATION_COULEUR(1, 20, 0, e, r, v, b);
  EXPECT_EQ(e, 0);
  EXPECT_FLOAT_EQ(r, 0.5f);
  EXPECT_FLOAT_EQ(v, 0.25f);
  GKSPRED2_MOD::GKS_QL_REPRESENTATION_COULEUR(1, 20, 1, e, r, v, b);
  EXPECT_FLOAT_EQ(r, 128.0f / 255.0f);  // 127.5 rounded away from zero
  EXPECT_FLOAT_EQ(v, 64.0f / 255.0f);   // 63.75
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(Pilotes, UnTexteEnPoliceDuPiloteCaractereParCaractere) {
  fenetre();
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(20, 2);
  GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(2);  // 16 pixels: a font of 24 + 1
  GKSTEXT_MOD::GKS_FX_COULEUR_TEXTE(4);
  GKSSORT_MOD::GKS_TEXTE(10, 30, "HH");
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const auto& pc = GKSWIN_MOD::GKSX_WIN_G.POLICE;
  EXPECT_EQ(pc.NUMERO, 2);
  EXPECT_EQ(pc.HAUTEUR, 25);
  // Ink of colour 4 from the text position (80, 240), left to right, within
  // two advance widths and the font's body above the base line.
  int x0 = W, x1 = -1, y1 = -1;
  for (int j = 0; j < H; ++j)
    for (int i = 0; i < W; ++i)
      if (pixel(i, j) == 4) {
        x0 = std::min(x0, i);
        x1 = std::max(x1, i);
        y1 = std::max(y1, j);
      }
  ASSERT_GE(x1, 0);
  EXPECT_GE(x0, 80);
  EXPECT_LE(x1, 80 + 2 * pc.LARGEURS['H']);
  EXPECT_GT(x1, 80 + pc.LARGEURS['H']);  // the second character after the first
  EXPECT_LE(y1, 240 + pc.ASCENDANT);
  EXPECT_GE(y1, 240 + pc.ASCENDANT / 2);
  // Its extent: whole pixels, as wide as the two characters.
  int e = -1;
  float cx, cy;
  std::array<float, 4> tx{}, ty{};
  GKSSORT_MOD::GKS_QL_EMPRISE_TEXTE(1, 10, 30, "HH", e, cx, cy, tx, ty);
  EXPECT_EQ(e, 0);
  EXPECT_NEAR((tx[1] - tx[0]) * 8, 2 * pc.LARGEURS['H'], 0.1);  // 1 WC is about 8 pixels
  // A font number missing from the sub-file: error 72 and Courier.
  GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(3);
  GKSDETA_MOD::GKSX_ATRES_G.POLICE_PILOTE = 99;
  auto& d = GKSWIN_MOD::GKSX_WIN_G.DESSIN;
  ERREURS().clear();
  EXPECT_EQ(GKSWIN_MOD::GKSX_WIN_P_FX_POLICE(d, false), 0);
  ASSERT_FALSE(ERREURS().empty());
  EXPECT_EQ(ERREURS().front().first, 72);
}

TEST_F(Pilotes, LeFichierDeConnexionChoisitLaFenetre) {
  // "T" and a handle of 0: no window, error -110, the slot released.
  const fs::path f = DOSSIER() / "win.cnx";
  std::ofstream(f) << "T\n0\n";
  int unite = 60, ier = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(unite, f.string(), UNITES_MOD::ACCES_LECTURE, ier);
  ASSERT_EQ(ier, 0);
  ::testing::internal::CaptureStdout();
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, unite, ECRAN);
  ::testing::internal::GetCapturedStdout();
  UNITES_MOD::FERMER(unite);
  ASSERT_FALSE(ERREURS().empty());
  EXPECT_EQ(ERREURS().front().first, -110);
  EXPECT_EQ(GKSWIN_MOD::GKSX_WIN_G.NB_POSTES_WIN, 0);
}

TEST_F(Pilotes, LaFenetreSurUnServeurXEgaleSaTrame) {
  if (!serveur_.demarrer()) GTEST_SKIP() << "Xvfb absent (paquet xvfb) : essai sur ecran X11 saute";
  ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
  fenetre();
  ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(3);
  std::vector<float> x = {2, 40, 20}, y = {2, 10, 30};
  GKSSORT_MOD::GKS_POLYGONE(3, x.data(), y.data());
  ligne({0, 50}, {37, 0}, 2);
  Display* d = XOpenDisplay(serveur_.ecran().c_str());
  ASSERT_NE(d, nullptr);
  XImage* im = XGetImage(d, GKSC_FENETRE_MOD::GKSC_FENETRE_X11(slot()), 0, 0, W, H, AllPlanes, ZPixmap);
  ASSERT_NE(im, nullptr);
  int differents = 0;
  for (int v = 0; v < H; ++v)
    for (int u = 0; u < W; ++u) {
      const unsigned long p = XGetPixel(im, u, v);
      const T::Rvb c = T::GKSC_PIXEL_RVB(slot(), u, v);
      if (!(T::Rvb{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)} == c)) ++differents;
    }
  EXPECT_EQ(differents, 0);
  EXPECT_EQ(T::GKSC_PIXEL(slot(), 160, H - 1 - 80), 3);  // inside the triangle
  XDestroyImage(im);
  XCloseDisplay(d);
}

// ---- the printer -------------------------------------------------------------------------

class Imprimante : public Pilotes {
 protected:
  void SetUp() override {
    Pilotes::SetUp();
    // A page of 60 x 40 pixels at 72 per inch: one pixel per point.
    GKSC_IMPRESSION_MOD::GKSC_PAPIER = {25.4 * 60 / 72, 25.4 * 40 / 72, 72};
    copie_ = DOSSIER() / "spoule";
    fs::remove_all(copie_);
    fs::create_directories(copie_);
    GKSC_IMPRESSION_MOD::GKSC_SPOULEUR = {"/bin/cp", "-t", copie_.string()};
    GKSC_IMPRESSION_MOD::GKSC_FICHIER_DOCUMENT = (DOSSIER() / "document.ps").string();
  }
  void TearDown() override {
    GKSC_IMPRESSION_MOD::GKSC_PAPIER = {};
    GKSC_IMPRESSION_MOD::GKSC_SPOULEUR = {"*"};
    GKSC_IMPRESSION_MOD::GKSC_FICHIER_DOCUMENT = "document_gks.ps";
    Pilotes::TearDown();
  }
  static void ouvrir_imprimante() {
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(5, 0, IMPRIMANTE);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    GKSPOST_MOD::GKS_ACTIVER_POSTE(5);
  }
  std::string document() const {
    std::ifstream f(copie_ / "document.ps");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path copie_;
};

TEST_F(Imprimante, LesPagesDuDocumentEtSesCommentaires) {
  ouvrir_imprimante();
  const auto& p = GKSPRED_MOD::GKSX_ATRPI_G;
  EXPECT_EQ(p.ENTIER_PILOTE[3], 60);
  EXPECT_EQ(p.ENTIER_PILOTE[4], 40);
  EXPECT_EQ(p.ENTIER_PILOTE[6], 59);
  EXPECT_EQ(p.ENTIER_PILOTE[8], 39);
  GKSPOST_MOD::GKS_EFFACER_POSTE(5, 1);  // an empty page ends no page
  transformation_1();
  ligne({0, 100}, {0, 75}, 1);
  GKSPOST_MOD::GKS_EFFACER_POSTE(5, 1);
  GKSPOST_MOD::GKS_EFFACER_POSTE(5, 1);
  ligne({0, 100}, {75, 0}, 2);
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(5);
  GKSPOST_MOD::GKS_FERMER_POSTE(5);
  EXPECT_FALSE(fs::exists(GKSC_IMPRESSION_MOD::GKSC_FICHIER_DOCUMENT));  // removed once spooled
  const std::string ps = document();
  ASSERT_FALSE(ps.empty());
  EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(ps.find("\n%%Pages: 2\n"), std::string::npos);
  EXPECT_NE(ps.find("\n%%BoundingBox: 0 0 60 40\n"), std::string::npos);
  EXPECT_NE(ps.find("\n%%Page: 1 1\n"), std::string::npos);
  EXPECT_NE(ps.find("\n%%Page: 2 2\n"), std::string::npos);
  EXPECT_EQ(ps.find("%%Page: 3"), std::string::npos);
  EXPECT_EQ(ps.substr(ps.size() - 16), "%%Trailer\n%%EOF\n");
  const std::regex pages("showpage");
  EXPECT_EQ(std::distance(std::sregex_iterator(ps.begin(), ps.end(), pages), std::sregex_iterator()), 2);
  // A second printer workstation is refused while the first is open.
  ouvrir_imprimante();
  ERREURS().clear();
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(6, 0, IMPRIMANTE);
  ASSERT_FALSE(ERREURS().empty());
}

// The printer's document is a FIFO a reader holds open: it gets the whole
// document written through, in place, and the spooler is not handed the
// FIFO's name (nothing is left in it to read; a spooler reading it would
// wait for a writer that never comes): the console says so.
TEST_F(Imprimante, UnDocumentDansUnTubeVaASonLecteurSansSpouleur) {
  const fs::path tube = DOSSIER() / "document_tube.ps", marque = DOSSIER() / "spouleur_appele";
  fs::remove(tube);
  fs::remove(marque);
  ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
  GKSC_IMPRESSION_MOD::GKSC_FICHIER_DOCUMENT = tube.string();
  // A spooler that reads its file, as a working print system's does (here
  // with a bound of its own, so that a call shows as a failure, not a hang).
  GKSC_IMPRESSION_MOD::GKSC_SPOULEUR = {"/bin/sh", "-c", "touch '" + marque.string() + "'; timeout 5 cat \"$0\" > /dev/null"};
  std::string lu;
  std::thread lecteur([&] {
    const int fd = ::open(tube.c_str(), O_RDONLY);
    char b[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, b, sizeof b)) > 0;) lu.append(b, std::size_t(n));
    if (fd >= 0) ::close(fd);
  });
  ouvrir_imprimante();
  transformation_1();
  ligne({0, 100}, {0, 75}, 1);
  ::testing::internal::CaptureStdout();
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(5);
  GKSPOST_MOD::GKS_FERMER_POSTE(5);
  const std::string console = ::testing::internal::GetCapturedStdout();
  lecteur.join();
  EXPECT_EQ(lu.rfind("%!PS-Adobe-3.0\n", 0), 0u) << lu.substr(0, 40);
  EXPECT_EQ(lu.substr(lu.size() - 6), "%%EOF\n");
  EXPECT_FALSE(fs::exists(marque)) << console;
  EXPECT_EQ(console, " GKS : document ecrit dans " + tube.string() + " (un tube (fifo)), lu par son lecteur : pas de spouleur\n");
  EXPECT_TRUE(fs::is_fifo(tube));
  fs::remove(tube);
}

// A spooler that does not end is stopped at its time bound, and the console
// says so; the document is kept.
TEST_F(Imprimante, UnSpouleurQuiNeFinitPasEstArreteASaBorne) {
  const std::string document = (DOSSIER() / "garde.ps").string();
  std::ofstream(document) << "%!PS-Adobe-3.0\n";
  const auto debut = std::chrono::steady_clock::now();
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(GKSC_IMPRESSION_MOD::GKSC_SPOULER({"/bin/sh", "-c", "sleep 10"}, document, 1.0));
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(8));
  EXPECT_EQ(console, " GKS : impression par /bin/sh arretee au bout de 1 s, document garde dans " + document + "\n");
  std::ifstream garde(document);
  std::string premiere;
  std::getline(garde, premiere);
  EXPECT_EQ(premiere, "%!PS-Adobe-3.0");
  // One that ends spools it: the file goes.
  EXPECT_TRUE(GKSC_IMPRESSION_MOD::GKSC_SPOULER({"/bin/true"}, document, 1.0));
  EXPECT_FALSE(fs::exists(document));
}

TEST_F(Imprimante, GhostscriptRendLaPageCommeLaTrame) {
  const std::string gs = qor_test_x11::PROGRAMME("gs");
  if (gs.empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
  ouvrir_imprimante();
  transformation_1();
  // The diagonal of the page and a solid triangle.
  ligne({0, 100}, {0, 75}, 4);
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(2);
  std::vector<float> x = {5, 60, 30}, y = {60, 60, 20};
  GKSSORT_MOD::GKS_POLYGONE(3, x.data(), y.data());
  // The sheet as drawn, and where the kernel puts two points of the line.
  std::vector<T::Rvb> feuille;
  for (int v = 0; v < 40; ++v)
    for (int u = 0; u < 60; ++u) feuille.push_back(T::GKSC_PIXEL_RVB(0, u, v));
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(5);
  GKSPOST_MOD::GKS_FERMER_POSTE(5);
  const fs::path ps = copie_ / "document.ps", png = DOSSIER() / "page.png";
  int etat = 0;
  ASSERT_EQ(QOR_LANCER_PROGRAMME(gs, {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                                      "-sOutputFile=" + png.string(), ps.string()},
                                 "", etat),
            0);
  ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  int l = 0, h = 0;
  std::vector<T::Rvb> rendu;
  ASSERT_TRUE(T::GKSC_LIRE_PNG(png.string(), l, h, rendu));
  ASSERT_EQ(l, 60);
  ASSERT_EQ(h, 40);
  int differents = 0;
  for (std::size_t k = 0; k < rendu.size(); ++k) differents += !(rendu[k] == feuille[k]);
  EXPECT_EQ(differents, 0);
  // Paper is white; the line (4: blue in the colour file) runs from the
  // bottom left corner up to NDC (1, 0.75): about pixel (40, 30) of a page
  // 40 pixels high (the page's size goes to the kernel in whole millimetres,
  // 21 x 14, so its pixels are 0.35 mm for 0.3528).
  EXPECT_EQ(rendu[std::size_t(0 * 60 + 30)], (T::Rvb{255, 255, 255}));
  EXPECT_EQ(rendu[std::size_t(39 * 60 + 0)], (T::Rvb{0, 0, 255}));
  int fin_x = -1, fin_y = -1;
  for (int v = 0; v < 40; ++v)
    for (int u = 0; u < 60; ++u)
      if (rendu[std::size_t(v * 60 + u)] == T::Rvb{0, 0, 255} && u > fin_x) {
        fin_x = u;
        fin_y = 39 - v;
      }
  EXPECT_NEAR(fin_x, 40, 1);
  EXPECT_NEAR(fin_y, 30, 1);
}

}  // namespace
