// A project keeps the drawing mode's settings and the fire iteration's
// options and tolerance: one program sets them by its commands and its parameter file,
// draws, saves a project with the drawing mode open; a second program, whose
// parameter file says otherwise, opens the project and draws with nothing
// but the project's settings. The drawing it saves equals the first one byte
// for byte, and the project it saves again holds the same drawing and fire
// rows of the decoding state, with the values the commands gave.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_calcul::ProgrammeCalcul;
using essai_qor::LIRE;
namespace C = QOR_SAV_COMMONS_MOD;
namespace fs = std::filesystem;

const char* const PORTIQUE =
    "STRUCTURE 4 3 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0.  0.\n2 10. 0.\n3 0.  6.\n4 10. 6.\n"
    "BARRE\n1 1 3\n2 3 4\n3 2 4\nCARAC\n1 A 3 SX 0.24 SY 0.20 IZ 0.0072 VY 0.30 WY 0.30\n"
    "APPUI\n1, 2 NOEUD 1, 2 DX DY RZ\n";

// The program's parameter file with a small work memory and base, and the
// lines whose comment starts with `quoi` replaced by `valeur`.
std::string PARAMETRES(const std::vector<std::pair<std::string, std::string>>& lignes) {
  std::string par = essai_qor::LIRE(std::string(QOR_RUNTIME_DIR) + "/qor.par");
  const auto l2 = par.find('\n') + 1;
  par.replace(l2, par.find_first_not_of("0123456789 ", l2) - l2, "32    64                    ");
  for (const auto& [quoi, valeur] : lignes) {
    const auto c = par.find(quoi);
    EXPECT_NE(c, std::string::npos) << quoi;
    if (c == std::string::npos) continue;
    const auto debut = par.rfind('\n', c) + 1;
    par.replace(debut, par.find_first_of(' ', debut) - debut, valeur);
  }
  return par;
}

class ProjetDessin : public ProgrammeCalcul {
 protected:
  // The drawing and fire rows of sub-entity 1 of "+j" in project `nom`:
  // row number -> its words.
  std::map<int, std::vector<std::int32_t>> RANGEES(const std::string& nom) {
    std::map<int, std::vector<std::int32_t>> r;
    ouvrir_base(nom + ".qoi", nom + ".qod");
    int ier = 0;
    VLD_OUVERTURE_CONNEXION(1, 5, "+j", 2, ier);
    EXPECT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(5, 1, 3, ier);
    EXPECT_EQ(ier, 0);
    for (const auto& x : C::QOR_SAV_RANGEES()) {
      if (x.numero > C::NB_RANGEES) continue;
      std::vector<std::int32_t> mots(std::size_t(x.nb_mots));
      VLD_TRANSFERT_ENTIER(mots.data(), x.nb_mots, ier);
      EXPECT_EQ(ier, 0) << x.numero;
      if (x.numero == C::RJ_SORTIE_DESSIN || x.numero >= C::RJ_MODE_DESSIN) r[x.numero] = mots;
    }
    VLD_FERMETURE_S_ENTITE(ier);
    // The row added after that layout, in its own sub-entity.
    const auto& t = *std::find_if(C::QOR_SAV_RANGEES().begin(), C::QOR_SAV_RANGEES().end(),
                                  [](const auto& x) { return x.numero == C::RJ_MENUS_DESSIN_TAILLES; });
    VLD_OUVERTURE_S_ENTITE(5, C::SAV_SOUS_ENTITE_RANGEE(t.numero), 3, ier);
    EXPECT_EQ(ier, 0);
    auto& mots = r[t.numero];
    mots.resize(std::size_t(t.nb_mots));
    VLD_TRANSFERT_ENTIER(mots.data(), t.nb_mots, ier);
    EXPECT_EQ(ier, 0);
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(5, ier);
    fermer_base();
    return r;
  }
  static double REEL(const std::vector<std::int32_t>& m, std::size_t i) {
    double x = 0;
    std::memcpy(&x, m.data() + i, sizeof x);
    return x;
  }
};

TEST_F(ProjetDessin, UnAutreProgrammeRedessineAvecLesReglagesDuProjet) {
  // The first program: a tolerance of 7E-4, wider screen margins, colour 1
  // drawn twice as thick in line type 3.
  std::ofstream(dir_ / "qor.par", std::ios::binary)
      << PARAMETRES({{"relative precision", "0.0007"},
                     {"ecran : marge exterieure", "2."},
                     {"couleur 1 : facteur", "2 3"}});
  DONNEES("a.qor", std::string(PORTIQUE) +
                       "PARAMDESSIN\nECRAN 2 NOIRBLANC\nTRACEUR 15 'portique.ps' COULEUR\nPORT 'lp7'\n"
                       "ANALYSE PERIODEAXE ITERATIONS 200 PERIODE 3\n"
                       "DESSIN\nMENUSOURIS\nGEOMETRIE\nSAUVER\nENREGISTRER 'p'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"a.qor"}), 0) << sortie_;
  const std::string avant = LIRE(dir_ / "portique.ps");
  ASSERT_NE(avant.find("showpage"), std::string::npos) << sortie_;
  // The second program: the parameter file as shipped, no drawing command
  // but the drawing and its save.
  std::ofstream(dir_ / "qor.par", std::ios::binary) << PARAMETRES({});
  DONNEES("b.qor", "PROJET 'p'\nGEOMETRIE\nSAUVER\nENREGISTRER 'q'\nFINIR\n");
  ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("erreur"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("attention"), std::string::npos) << sortie_;
  // The project brought the plotter's file, which the first save had begun:
  // the second drawing follows the first, the same bytes.
  EXPECT_EQ(LIRE(dir_ / "portique.ps"), avant + avant);

  const auto p = RANGEES("p"), q = RANGEES("q");
  EXPECT_EQ(q, p);
  // What the commands and the parameter file set, as stored.
  const auto& sortie = p.at(C::RJ_SORTIE_DESSIN);
  EXPECT_EQ(sortie[0], 68);    // the screen's connection file unit
  EXPECT_EQ(sortie[1], 1024);  // the name slots
  EXPECT_EQ(sortie[2 + 12 + 0], 3);   // row 0, the printer port: 'lp7'
  EXPECT_EQ(sortie[2 + 12 + 8], 11);  // row 8, PostScript: 'portique.ps'
  // Logicals are stored as -1 (true) and 0.
  EXPECT_EQ(p.at(C::RJ_MODE_DESSIN), std::vector<std::int32_t>{-1});              // saved open
  EXPECT_EQ(p.at(C::RJ_ENVIRONNEMENT_DESSIN), (std::vector<std::int32_t>{-1, 0}));  // menus, not the keyboard
  const auto& couleurs = p.at(C::RJ_COULEURS_DESSIN);
  EXPECT_EQ(couleurs[0], 2);                       // ECRAN 2
  EXPECT_EQ(couleurs[1], 15);                      // TRACEUR 15
  EXPECT_EQ(couleurs[2], 2);                       // colour 1: width factor
  EXPECT_EQ(couleurs[2 + 256], 3);                 // colour 1: line type
  EXPECT_EQ(REEL(p.at(C::RJ_CADRE_DESSIN), 0), 2.0);  // the screen's outer margin
  const auto& vue = p.at(C::RJ_VUE_DESSIN);
  EXPECT_EQ(vue[1], 0);  // NOIRBLANC
  EXPECT_EQ(vue[2], 1);  // COULEUR
  EXPECT_EQ(p.at(C::RJ_FEU_ANALYSE), (std::vector<std::int32_t>{0, 200, 3, 0, 0, 0}));
  EXPECT_EQ(REEL(p.at(C::RJ_FEU_SECANTE), 0), 0.0007);
  EXPECT_EQ(REEL(p.at(C::RJ_MENUS_DESSIN_TAILLES), 1 + 2 + 2 + 2), 0.008);  // the buttons' height
}

// The view of a drawing is not a setting of the project: an opening of the
// drawing mode (DESSIN after a run, or the project command reopening it)
// starts from the view the structure's own framing gives, without the zoom
// or the numbers asked before; the legend's place is the program's, kept
// through a project closed and reopened in it, and a fresh program starts
// from its default; a colour given by COULEUR is a drawing parameter, kept
// with the project. Each setting is drawn once, the project saved with the
// drawing mode open and reopened by the same program and by another, which
// draw the same picture again: each drawing equals byte for byte the first
// one when the setting is kept, and the drawing of a program that never gave
// it when it is not. The project's picture itself is not kept: a save right
// after the reopening holds the frame alone.
TEST_F(ProjetDessin, LaVueDuDessinNestPasUnReglageDuProjet) {
  struct Cas {
    const char* nom;
    const char* reglage;
    bool garde_par_le_programme, garde_par_le_projet;
  };
  const Cas CAS[] = {
      {"defaut", "REM", true, true},
      {"legende", "LEGENDE 0.05 0.04", true, false},
      {"zoom", "ZOOM 2 0.3 0.3", false, false},
      {"numeros", "NUMEROTER", false, false},
      {"couleur", "COULEUR EFFORT 3", true, true},
  };
  const std::string par = PARAMETRES({});
  const std::string dessiner = "GEOMETRIE\nEFFORT MZ CHARG 1\n";
  std::map<std::string, std::string> avant, meme, autre;
  for (const Cas& c : CAS) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"avant.ps", "meme.ps", "apres.ps", "vide.ps", "p.qoi", "p.qod"}) fs::remove(dir_ / f);
    std::ofstream(dir_ / "qor.par", std::ios::binary) << par;
    DONNEES("a.qor", std::string(PORTIQUE) +
                         "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78\nMATERIAUX\nTOUT MATERIAU 1\n"
                         "CHARG 1\nNOEUD 3 FX 10.\nPARAMDESSIN\nTRACEUR 16 COULEUR\nEXECUTER\nDESSIN\n" +
                         c.reglage + "\n" + dessiner + "SAUVER 'avant.ps'\nENREGISTRER 'p'\nFERMER\nPROJET 'p'\n" +
                         dessiner + "SAUVER 'meme.ps'\nFINIR\n");
    ASSERT_EQ(EXECUTER({"a.qor"}), 0) << sortie_;
    EXPECT_EQ(sortie_.find("erreur :"), std::string::npos) << sortie_;
    DONNEES("b.qor", "PROJET 'p'\nSAUVER 'vide.ps'\n" + dessiner + "SAUVER 'apres.ps'\nFINIR\n");
    ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
    EXPECT_NE(sortie_.find("attention : aucun dessin : seul le cadre est sauve"), std::string::npos) << sortie_;
    avant[c.nom] = LIRE(dir_ / "avant.ps");
    meme[c.nom] = LIRE(dir_ / "meme.ps");
    autre[c.nom] = LIRE(dir_ / "apres.ps");
    const std::string vide = LIRE(dir_ / "vide.ps");
    ASSERT_NE(avant[c.nom].find("showpage"), std::string::npos);
    // The frame alone: shorter than any drawing of the structure.
    EXPECT_NE(vide.find("showpage"), std::string::npos);
    EXPECT_LT(vide.size(), avant["defaut"].size());
  }
  for (const Cas& c : CAS) {
    SCOPED_TRACE(c.nom);
    const std::string& defaut = avant["defaut"];
    if (c.nom != std::string_view("defaut")) {
      EXPECT_NE(avant[c.nom], defaut);  // the setting shows
    }
    EXPECT_TRUE(meme[c.nom] == (c.garde_par_le_programme ? avant[c.nom] : defaut));
    EXPECT_TRUE(autre[c.nom] == (c.garde_par_le_projet ? avant[c.nom] : defaut));
  }
}

}  // namespace
