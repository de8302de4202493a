// The legends of the drawings read back as a person reads them: each file
// drawn by its own reader (ghostscript, ezdxf, hp2xx) and the window from
// the X server, their legend box read glyph by glyph against the program's
// stroke font (lecteurs/lire_textes.py). Every legend shows its kind, its
// family and its case number, the mark of a failed fire case whole, and as
// much of its title as its lines hold; a phasing replayed by VISU has the
// step shown in its legend and each instruction whole on the console.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Gksfen/xvfb_essai.hpp"
#include "ECRAN_QOR.hpp"
#include "LANCER_QOR.hpp"

#include "FENETRE_LUE.hpp"  // last: Xlib's macros would clash with the others

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

// A 5 m concrete beam, 0.30 x 0.60 m, under its weight and a site load;
// its fire case holds the section at 1200 degrees, where concrete keeps no
// stiffness: the case fails at once ("RUINE barre 1 : caracteristiques
// secantes nulles"), a result marked as such.
const std::string TITRE = "poutre de 5 m sous son poids et une charge de chantier";
const std::string POUTRE =
    "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\nBARRE\n1 1 2\n"
    "CARAC\n1 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
    "MATERIAU 1 'C30'\nYOUNG FEU EC2 KPA FCK 30\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
    "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
    "MATERIAUX\n1 MATERIAU 1\nEXPOSITION 1 TEMPERATURE 1200\n"
    "SECTION 1 'POUTRE 30x60'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
    "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\nCARAC\n1 SECTION 1\n"
    "CHARG 1 '" + TITRE + "'\nPOIDS TOUT\nBARRE 1 UNIFORME FY -10\n"
    "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE 1200\nINCEN 1 'R0' FEU 1 CHARG 1\n"
    "EXECUTER\nEXECUTER INCEN\nPARAMDESSIN\n";
// The drawing whose legend is read: the failed case's deformed shape and
// the load case's moments.
const std::string DESSIN = "DESSIN\nGEOMETRIE\nDEPLA INCEN 1\nEFFORT MZ CHARG 1\n";
const std::string MENTION = "ruine barre 1 : caracteristiques secantes nulles";

// Lower case, one blank between words.
std::string PLIER(const std::string& t) {
  std::istringstream s(t);
  std::string mot, r;
  while (s >> mot) r += (r.empty() ? "" : " ") + mot;
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return r;
}

class Legendes : public essai_qor::DossierEcran {
 protected:
  Legendes() : DossierEcran("qor_legendes_") {}
  // Runs the data without a display; the console output.
  std::string passer(const std::string& donnees, int& code) {
    ::setenv("DISPLAY", "", 1);
    std::ofstream(dir_ / "d.qor") << donnees;
    code = essai_qor::LANCER_QOR(dir_, {"d.qor"}, {}, dir_ / "sortie.txt", 300);
    return LIRE(dir_ / "sortie.txt");
  }
  // The text of a drawing's legend box (page `page` of a PostScript file),
  // its lines joined, folded by PLIER; empty when its reader is missing.
  std::string legende(const fs::path& f, int page = 1) {
    const std::string r = (dir_ / "lu.txt").string();
    const std::string c = "/usr/bin/python3 '" + std::string(QOR_SOURCE_DIR) +
                          "/tests/IHM_principal/lecteurs/lire_textes.py' '" + f.string() + "' --page " +
                          std::to_string(page) + " --legende > '" + r + "' 2>&1";
    EXPECT_EQ(std::system(c.c_str()), 0) << LIRE(r);
    return PLIER(LIRE(r));
  }
  // The legend of the drawing: the failed case's label and mark, then the
  // load case's label and its title, whole or cut after a word with "..."
  // and at least its first four words.
  void verifier(const std::string& lu, const std::string& ou) {
    SCOPED_TRACE(ou + " : " + lu);
    // The failed case at a scale of its own, said after its mark.
    EXPECT_NE(lu.find("depla incen 1 " + MENTION + " (echelle propre) - r0"), std::string::npos);
    const std::string etiquette = "effort mz charg 1 ";
    const std::size_t p = lu.find(etiquette);
    ASSERT_NE(p, std::string::npos);
    std::string vu = lu.substr(p + etiquette.size());
    if (vu != TITRE) {
      ASSERT_GE(vu.size(), 3u);
      ASSERT_EQ(vu.substr(vu.size() - 3), "...");
      vu.resize(vu.size() - 3);
      EXPECT_EQ(TITRE.substr(0, vu.size() + 1), vu + " ");
      EXPECT_GE(std::count(vu.begin(), vu.end(), ' '), 3);
    }
  }
  // The program's window "QOR" as the X server shows it.
  bool fenetre(essai_qor::Image& im) {
    const std::string c = qor_test_x11::PROGRAMME("xdotool") + " search --sync --name '^QOR$' > '" +
                          (dir_ / "x.txt").string() + "' 2>&1";
    if (std::system(c.c_str()) != 0) {
      ADD_FAILURE() << LIRE(dir_ / "x.txt");
      return false;
    }
    return essai_qor::LIRE_FENETRE(serveur_.ecran(), std::stoul(LIRE(dir_ / "x.txt")), im);
  }
  static bool lecteurs(const std::vector<std::string>& programmes) {
    for (const auto& p : programmes)
      if (qor_test_x11::PROGRAMME(p).empty()) return false;
    return std::system("/usr/bin/python3 -c 'import numpy, PIL, ezdxf, matplotlib' > /dev/null 2>&1") == 0;
  }
};

// PostScript, Encapsulated PostScript, DXF and HP-GL: the same legend in
// each, its lines as the file's legend box holds them (a PostScript page
// narrower than the HP-GL sheet carries the words on to more lines).
TEST_F(Legendes, ChaqueFichierMontreLeCasSaMentionEtSonTitre) {
  if (!lecteurs({"gs", "hp2xx"})) GTEST_SKIP() << "ghostscript, hp2xx ou python3-ezdxf absent";
  int code = -3;
  const std::string s = passer(POUTRE + "TRACEUR 15 'l.ps'\n" + DESSIN +
                                   "SAUVER\nTRACEUR 30 'l.eps'\nSAUVER\nTRACEUR 12 'l.dxf'\nSAUVER\n"
                                   "TRACEUR 6 'l.hpgl'\nSAUVER\nFINIR\n\n",
                               code);
  EXPECT_EQ(code, 1) << s;  // the failed case counts as an error
  EXPECT_EQ(COMPTER(s, "GKS erreur"), 0u) << s;
  for (const char* f : {"l.ps", "l.eps", "l.dxf", "l.hpgl"}) verifier(legende(dir_ / f), f);
}

// The window (Xvfb), narrower than the files' sheets: the case number and
// the mark are there whole, on the lines they need.
TEST_F(Legendes, LaFenetreMontreLeNumeroDuCasEtSaMention) {
  if (!lecteurs({"xdotool"}) || !serveur_.demarrer()) GTEST_SKIP() << "Xvfb, xdotool ou python3-ezdxf absent";
  ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  std::ofstream(dir_ / "d.qor") << POUTRE << DESSIN << "ECHO legendes dessinees\n";
  const fs::path sortie = dir_ / "sortie.txt";
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  q.ecrire("LIRE 'd.qor'\n");
  ASSERT_TRUE(q.attendre(" legendes dessinees\n", 300)) << LIRE(sortie);
  essai_qor::ATTENDRE_REPOS(q.pid());
  essai_qor::Image im;
  ASSERT_TRUE(fenetre(im));
  essai_qor::ECRIRE_PPM(im, dir_ / "fenetre.ppm");
  q.ecrire("FINIR\n\n");
  EXPECT_EQ(q.fin(60), 1) << LIRE(sortie);
  const std::string lu = legende(dir_ / "fenetre.ppm");
  SCOPED_TRACE(lu);
  EXPECT_NE(lu.find("depla incen 1 " + MENTION), std::string::npos);
  EXPECT_NE(lu.find("effort mz charg 1 poutre"), std::string::npos);
}

// Curves added one command after another in the window (Xvfb), each with a
// title of three lines: the third would find no line left, the window is
// drawn again and its legend laid out whole: every curve's entry there,
// the titles giving way (the first two keep three lines, the others one).
TEST_F(Legendes, LaFenetreRefaitSaLegendePleine) {
  if (!lecteurs({"xdotool"}) || !serveur_.demarrer()) GTEST_SKIP() << "Xvfb, xdotool ou python3-ezdxf absent";
  ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  std::string donnees =
      "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\nBARRE\n1 1 2\n"
      "CARAC\n1 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
      "MATERIAU 1 'C30'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 25\nMATERIAUX\n1 MATERIAU 1\n";
  for (int k = 1; k <= 4; ++k)
    donnees += "CHARG " + std::to_string(k) + " '" + TITRE + " et un titre assez long pour trois lignes'\n" +
               "BARRE 1 UNIFORME FY -" + std::to_string(10 * k) + "\n";
  donnees += "EXECUTER\nPARAMDESSIN\nDESSIN\nGEOMETRIE\n";
  for (int k = 1; k <= 4; ++k) donnees += "EFFORT MZ CHARG " + std::to_string(k) + "\n";
  std::ofstream(dir_ / "d.qor") << donnees << "ECHO legendes dessinees\n";
  const fs::path sortie = dir_ / "sortie.txt";
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  q.ecrire("LIRE 'd.qor'\n");
  ASSERT_TRUE(q.attendre(" legendes dessinees\n", 300)) << LIRE(sortie);
  essai_qor::ATTENDRE_REPOS(q.pid());
  essai_qor::Image im;
  ASSERT_TRUE(fenetre(im));
  q.ecrire("FINIR\n\n");
  EXPECT_EQ(q.fin(60), 0) << LIRE(sortie);
  // The entries' samples: horizontal strokes of the efforts' colour
  // (magenta) in the legend box, low on the right of the window, below the
  // diagrams; one a curve.
  int echantillons = 0;
  for (int v = im.h * 6 / 10; v < im.h; ++v) {
    int suite = 0, plus_longue = 0;
    for (int u = im.l / 2; u < im.l; ++u) {
      suite = (im(u, v) & 0xFFFFFF) == 0xFF00FF ? suite + 1 : 0;
      plus_longue = std::max(plus_longue, suite);
    }
    if (plus_longue >= 25) ++echantillons;
  }
  EXPECT_EQ(echantillons, 4);
}

// The window's legend during a phasing replayed step by step (Xvfb): each
// step's caption alone, whole, the last step's never drawn over by the
// next; "definition phasg 2", then the instruction, its phase, data-file
// line and date (the lines counted in the data below).
TEST_F(Legendes, LaFenetreLegendeChaquePasEntierEtSeul) {
  if (!lecteurs({"xdotool"}) || !serveur_.demarrer()) GTEST_SKIP() << "Xvfb, xdotool ou python3-ezdxf absent";
  ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  const std::vector<std::string> lignes = {
      "TITRE 'Visu phasage'", "STRUCTURE 3 2 3", "OPTIONS PLAN", "NBPTE 4", "NOEUD", "1 0. 0.", "2 10. 0.",
      "3 20. 0.", "BARRE", "1 1 2", "2 2 3", "CARAC", "TOUT SX 0.24 IZ 0.0072", "APPUI", "1 NOEUD 1 DX DY",
      "2 NOEUD 2 DY", "3 NOEUD 3 DY", "MATERIAU 1 'm'", "YOUNG 3E7 POISSON 0.2 POIDSVOL 25", "MATERIAUX",
      "TOUT MATERIAU 1", "PHASAGE 1 'travee 1'", "ACTIVER APPUI 1, 2", "ET ACTIVER BARRE 1", "FIN PHASAGE",
      "PHASAGE 2 'travee 2'", "SUITE PHASAGE 1", "ACTIVER APPUI 3", "ET ACTIVER BARRE 2", "FIN PHASAGE",
      "PARAMDESSIN", "DESSIN", "GEOMETRIE", "VISU PHASAGE 2", "VISU AVANCER 1", "ECHO pas 1"};
  std::string donnees;
  for (const auto& l : lignes) donnees += l + "\n";
  auto ligne = [&](const std::string& l) {
    return std::to_string(std::find(lignes.begin(), lignes.end(), l) - lignes.begin() + 1);
  };
  std::ofstream(dir_ / "d.qor") << donnees;
  std::ofstream(dir_ / "e.qor") << "VISU AVANCER 1\nECHO pas 2\n";
  const fs::path sortie = dir_ / "sortie.txt";
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  // The window's legend once the step's echo is said.
  auto lire = [&](const std::string& echo, const std::string& image) {
    EXPECT_TRUE(q.attendre(" " + echo + "\n", 300)) << LIRE(sortie);
    essai_qor::ATTENDRE_REPOS(q.pid());
    essai_qor::Image im;
    EXPECT_TRUE(fenetre(im));
    essai_qor::ECRIRE_PPM(im, dir_ / image);
    return legende(dir_ / image);
  };
  q.ecrire("LIRE 'd.qor'\n");
  EXPECT_EQ(lire("pas 1", "pas1.ppm"),
            "definition phasg 2 suite phasage 1 - phase 2 ligne " + ligne("SUITE PHASAGE 1") + " date 0.0");
  q.ecrire("LIRE 'e.qor'\n");
  EXPECT_EQ(lire("pas 2", "pas2.ppm"),
            "definition phasg 2 activer appui 1, 2 - phase 1 ligne " + ligne("ACTIVER APPUI 1, 2") + " date 0.0");
  q.ecrire("FINIR\n\n");
  EXPECT_EQ(q.fin(60), 0) << LIRE(sortie);
}

// A phasing replayed step by step, each step saved: every page's legend
// names the phasing and the step shown, the last instruction carried out
// whole, and the end; the console echoes each instruction whole.
TEST_F(Legendes, ChaquePasDeVisuALaLegendeDeSonEtape) {
  if (!lecteurs({"gs"})) GTEST_SKIP() << "ghostscript ou python3 absent";
  int code = -3;
  const std::string s = passer(
      "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 20. 0.\n3 40. 0.\nBARRE\n1 1 2\n2 2 3\n"
      "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\nAPPUI\n1 NOEUD 1 DY\n2 NOEUD 2 DX DY\n3 NOEUD 3 DY\n"
      "PHASAGE 1 'travee 1 puis travee 2' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1\n"
      "ACTIVER APPUI 3\nET ACTIVER BARRE 2\nFIN PHASAGE\n"
      "PARAMDESSIN\nTRACEUR 15 'v.ps'\nDESSIN\nGEOMETRIE\nVISU PHASAGE 1\nVISU AVANCER 1\nSAUVER\n"
      "VISU AVANCER 2\nSAUVER\nVISU ALLER FIN\nSAUVER\nVISU FIN\nFINIR\n\n",
      code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
  for (const char* e : {" PHASAGE 1 'travee 1 puis travee 2' ACTIVER APPUI 1, 2    Phase:    1 Ligne:",
                        " ET ACTIVER BARRE 1    Phase:    1 Ligne:", " ACTIVER APPUI 3    Phase:    1 Ligne:",
                        " ET ACTIVER BARRE 2    Phase:    1 Ligne:"})
    EXPECT_EQ(COMPTER(s, e), 1u) << e << "\n" << s;
  // The legend's last line may cut what follows the instruction.
  const struct {
    int page;
    const char* attendu;
  } pages[] = {
      {1, "phasage 1 'travee 1 puis travee 2' activer appui 1, 2 - phase 1 ligne 17 date 0.0"},
      {2, "activer appui 3 - phase 1 ligne 19 date 0.0"},
      {3, "fin du phasage - et activer barre 2 - phase 1 ligne 20 date 0.0"},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const std::string lu = legende(dir_ / "v.ps", p.page), attendu = "definition phasg 1 " + std::string(p.attendu);
    if (lu == attendu) continue;
    ASSERT_GE(lu.size(), 3u) << lu;
    EXPECT_EQ(lu.substr(lu.size() - 3), "...") << lu;
    const std::string vu = lu.substr(0, lu.size() - 3);
    EXPECT_EQ(attendu.substr(0, vu.size() + 1), vu + " ") << lu;
    EXPECT_GE(vu.size(), attendu.find(" - phase")) << lu;
  }
}

}  // namespace
