// The frame and its title band read back from a PostScript file: the frame
// is the page less its outer margin; the general title is written in the
// band between the two fixed texts and, however long, never past its room;
// the legend box takes six lines; the page preview of a plotter whose page
// is not known falls back to the screen's proportions with a message; every
// letter of the text code draws in the title; the screen's frame follows
// the window's mode (the menu layout's drawing area), the file's does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Edition/GST_GESTION_EDITION.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "VUES_ESSAI.hpp"

namespace {

using essai_modele::compter;
namespace fs = std::filesystem;
constexpr double PT = 72 / 0.0254;  // points per metre

// The extent of a stroke: xmin, xmax, ymin, ymax.
std::array<double, 4> emprise(const essai_vues::Trait& t) {
  std::array<double, 4> e = {1e9, -1e9, 1e9, -1e9};
  for (const auto& q : t.pts) {
    e[0] = std::min(e[0], q[0]);
    e[1] = std::max(e[1], q[0]);
    e[2] = std::min(e[2], q[1]);
    e[3] = std::max(e[3], q[1]);
  }
  return e;
}

class Cadre : public essai_vues::Vues {
 protected:
  void SetUp() override {
    essai_vues::Vues::SetUp();
    if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
    seance.cadre.DS1_REPERE_VISIBLE = false;
    seance.cadre.DS1_LEGENDE_VISIBLE = false;
  }
  void titre(const std::string& t) {
    int lg = int(t.size());
    std::string copie = t;
    QOR_LIREECRIRE_TITRE_GENERAL(1, lg, copie, CAR_MOD::CAR);
  }
  // The drawing layer open; the size of the PostScript page, in metres.
  static void page(double& w, double& h) {
    int lt = 0, ht = 0;
    QOR_BEKGKS_IHM::GKS_PARAMETRER_GKS0(std::string(QOR_RUNTIME_DIR) + "/ressources/gks/param.gks");
    QOR_BEKGKS_IHM::BEK_OUVRIR_BEK0(6, -1);
    QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(15, w, h, lt, ht);
  }
  // The text of a PostScript file's zone (metres of its page from the
  // lower-left corner), read glyph by glyph against the program's stroke
  // font; its lines joined by blanks.
  std::string lire_ligne(const fs::path& f, double x0, double y0, double x1, double y1) {
    const fs::path r = dossier / "lu.txt";
    const std::string c = "/usr/bin/python3 '" + std::string(QOR_SOURCE_DIR) +
                          "/tests/IHM_principal/lecteurs/lire_textes.py' '" + f.string() + "' --zone " +
                          std::to_string(x0 * PT) + " " + std::to_string(y0 * PT) + " " + std::to_string(x1 * PT) +
                          " " + std::to_string(y1 * PT) + " > '" + r.string() + "' 2>&1";
    const int code = std::system(c.c_str());
    std::stringstream texte;
    texte << std::ifstream(r).rdbuf();
    EXPECT_EQ(code, 0) << texte.str();
    std::istringstream lu(texte.str());
    std::string t;
    for (std::string l; std::getline(lu, l);) t += (t.empty() ? "" : " ") + l;
    return t;
  }
  // The strokes of the frame drawn with the title.
  std::vector<essai_vues::Trait> dessiner(const std::string& nom) {
    const auto p = ouvrir_fichier(nom);
    fermer_fichier();
    return traits(p);
  }
};

// The page of the PostScript workstation less 1 cm all round (the shipped
// outer margin), in points; the title strokes between x0 + 19 and x1 - 7
// title characters, inside the band; a title of 100 characters (the room
// holds 60) stays within the same room.
TEST_F(Cadre, LeTitreTientDansSaPlace) {
  double w = 0, h = 0;
  page(w, h);
  ASSERT_GT(w, 0.1);
  const double x0 = 0.01 * PT, y0 = 0.01 * PT, x1 = (w - 0.01) * PT, y1 = (h - 0.01) * PT;
  // Title characters of 0.25 x 0.35 cm: band of 0.7 cm.
  const double cw = 0.0025 * PT, ch = 0.0035 * PT;
  const double xs = x0 + 19 * cw, xe = x1 - 7 * cw, bas = y1 - 2 * ch;
  auto dans_la_bande = [&](const essai_vues::Trait& t) {
    return std::all_of(t.pts.begin(), t.pts.end(), [&](const auto& q) { return q[1] > bas + 0.5 && q[1] < y1; });
  };
  auto du_titre = [&](const essai_vues::Trait& t) {
    return dans_la_bande(t) &&
           std::all_of(t.pts.begin(), t.pts.end(), [&](const auto& q) { return q[0] > x0 + 23 * cw && q[0] < x1 - 6 * cw; });
  };
  titre("");
  const auto sans = dessiner("sans.ps");
  // The frame: the first stroke, a closed rectangle.
  ASSERT_FALSE(sans.empty());
  ASSERT_EQ(sans[0].pts.size(), 5u);
  const auto [cx0, cx1, cy0, cy1] = emprise(sans[0]);
  EXPECT_NEAR(cx0, x0, 0.1);
  EXPECT_NEAR(cx1, x1, 0.1);
  EXPECT_NEAR(cy0, y0, 0.1);
  EXPECT_NEAR(cy1, y1, 0.1);
  EXPECT_EQ(std::count_if(sans.begin(), sans.end(), du_titre), 0);
  for (const std::string& t : {std::string("PONT SUR LA MARNE"), std::string(100, 'W')}) {
    fs::remove(dossier / "avec.ps");
    titre(t);
    const auto avec = dessiner("avec.ps");
    EXPECT_GT(std::count_if(avec.begin(), avec.end(), du_titre), 5) << t;
    // Every stroke of the band between the fixed texts lies in the title's
    // room.
    double xmin = 1e9, xmax = -1e9;
    for (const auto& tr : avec)
      if (du_titre(tr))
        for (const auto& q : tr.pts) {
          xmin = std::min(xmin, q[0]);
          xmax = std::max(xmax, q[0]);
        }
    EXPECT_GE(xmin, xs - 0.5) << t;
    EXPECT_LE(xmax, xe + 0.5) << t;
    // Nothing drawn beyond the frame; the band's right text ("- QOR") ends
    // inside it, clear of its edge.
    for (const auto& tr : avec)
      for (const auto& q : tr.pts) EXPECT_LE(q[0], x1 + 0.5) << t;
    for (const auto& tr : avec)
      if (dans_la_bande(tr))
        for (const auto& q : tr.pts) {
          if (q[0] > xe + 0.5) {
            EXPECT_LT(q[0], x1 - 0.25 * cw) << t;
          }
        }
  }
}

// Legend lines: with the start values (top 0.025 above the frame's bottom,
// pitch 0.0038) six fit; the seventh and later are dropped.
TEST_F(Cadre, LaLegendePrendSixLignes) {
  seance.cadre.DS1_LEGENDE_VISIBLE = true;
  seance.cadre.DS1_Y_LEGENDE = 0.025;
  seance.cadre.DS1_LEGENDE_PAS = 0.0038;
  ouvrir_fichier("legende.ps");
  for (int k = 1; k <= 8; ++k)
    DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, 2, 1, k, 0, 4, "cas ");
  EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, 6);
  DS1_DESSINE_CONTOURLEGENDE(seance.cadre, seance.postes, seance.parametres, -1, 0.02, 1);
  EXPECT_FALSE(seance.cadre.DS1_LEGENDE_VISIBLE);
  EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, 0);
  DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, 2, 1, 1, 0, 4, "cas ");
  EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, 0);
}

// A legend laid out once it holds all its entries: the titles give way to
// the entries after them (a long title and five entries of one line: all
// six samples drawn, in the six lines, where the first, written at once,
// would take three and leave two entries out); eight entries of one line,
// more than the box's six, are drawn closer, every one of them inside the
// box (the frame's bottom).
TEST_F(Cadre, LaLegendeDiffereeGardeChaqueEntree) {
  seance.cadre.DS1_LEGENDE_VISIBLE = true;
  seance.cadre.DS1_Y_LEGENDE = 0.025;
  seance.cadre.DS1_LEGENDE_PAS = 0.0038;
  const std::string long_titre = "Pont a trois travees sous seisme, enveloppe des moments de la combinaison ELU "
                                 "fondamentale avec les charges de trafic LM1 et la temperature";
  struct Cas {
    const char* nom;
    int entrees;
    bool titre_long;
  };
  for (const Cas& c : {Cas{"legende_titres.ps", 6, true}, Cas{"legende_serree.ps", 8, false}}) {
    SCOPED_TRACE(c.nom);
    const auto p = ouvrir_fichier(c.nom);
    DS1_INIT_NBLIGNELEGENDE(seance.cadre);
    DS1_DEBUT_LEGENDE_DIFFEREE(seance.cadre);
    for (int k = 1; k <= c.entrees; ++k) {
      const std::string t = k == 1 && c.titre_long ? long_titre : "cas ";
      // Each entry's sample in a colour of its own (3 to 10).
      DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, 2 + k, 1, k, 0,
                                int(t.size()), t);
    }
    EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, 0);  // nothing written yet
    DS1_ECRITURE_LEGENDE_DIFFEREE(seance.cadre, seance.vue, seance.postes, seance.parametres);
    EXPECT_FALSE(seance.cadre.DS1_LEGENDE_DIFFEREE);
    EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, c.entrees);
    fermer_fichier();
    // The samples: short strokes of two points in the entries' colours,
    // all above the frame's bottom.
    std::vector<std::array<double, 3>> couleurs;
    for (const auto& t : traits(p))
      if (t.pts.size() == 2 && t.rgb != std::array<double, 3>{0, 0, 0}) {
        EXPECT_GE(emprise(t)[2], seance.cadre.DS1_CADRE_YMIN * PT - 0.01);
        if (std::find(couleurs.begin(), couleurs.end(), t.rgb) == couleurs.end()) couleurs.push_back(t.rgb);
      }
    EXPECT_EQ(couleurs.size(), std::size_t(c.entrees));
  }
}

// A legend that passes its box even at half its pitch (13 lines there):
// sixteen one-line entries, the moments of cases 1 to 16 of a plane frame.
// The first twelve are shown, each its sample; the thirteenth line, without
// a sample, names the four left out as far as it goes (read back glyph by
// glyph); the console is told all four, once: laid out again
// with the same entries it says nothing more, and thirteen entries, which
// fit, are all shown without a word.
TEST_F(Cadre, UneLegendePleineDitCeQuElleLaisse) {
  const int type_avant = MDL_MODELE_MOD::MDL_TYPE_PB;
  MDL_MODELE_MOD::MDL_TYPE_PB = 210;
  seance.cadre.DS1_LEGENDE_VISIBLE = true;
  seance.cadre.DS1_Y_LEGENDE = 0.025;
  seance.cadre.DS1_LEGENDE_PAS = 0.0038;
  const std::string dit =
      "attention : legende du dessin pleine, meme en lignes serrees de moitie : entrees non montrees : "
      "effort MZ charg 13 ; effort MZ charg 14 ; effort MZ charg 15 ; effort MZ charg 16\n";
  const struct {
    const char* nom;
    int entrees;
    std::size_t lignes, echantillons, messages;
  } cas[] = {{"pleine.ps", 16, 13, 12, 1}, {"pleine_encore.ps", 16, 13, 12, 0}, {"tient.ps", 13, 13, 13, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto p = ouvrir_fichier(c.nom);
    DS1_INIT_NBLIGNELEGENDE(seance.cadre);
    DS1_DEBUT_LEGENDE_DIFFEREE(seance.cadre);
    for (int k = 1; k <= c.entrees; ++k)
      DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, 2 + k, 1, k, 3, 0, "");
    ::testing::internal::CaptureStdout();
    DS1_ECRITURE_LEGENDE_DIFFEREE(seance.cadre, seance.vue, seance.postes, seance.parametres);
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(compter(sortie, dit), int(c.messages)) << sortie;
    EXPECT_EQ(compter(sortie, "attention"), int(c.messages)) << sortie;
    EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, int(c.lignes));
    fermer_fichier();
    const auto tous = traits(p);
    std::size_t echantillons = 0;
    for (const auto& t : tous)
      if (t.pts.size() == 2 && t.rgb != std::array<double, 3>{0, 0, 0}) ++echantillons;
    EXPECT_EQ(echantillons, c.echantillons);
    if (c.messages == 1 && std::system("/usr/bin/python3 -c 'import numpy, PIL' > /dev/null 2>&1") == 0) {
      // The last line read as a person reads it: the four left out, as far
      // as the line goes.
      const auto& k = seance.cadre;
      const double pas = k.DS1_LEGENDE_PAS / 2, y = k.DS1_CADRE_YMIN + k.DS1_Y_LEGENDE - 13 * pas;
      const double x0 = k.DS1_CADRE_XMIN + k.DS1_X_LEGENDE + k.DS1_LEGENDE_MARGE + 0.012;
      EXPECT_EQ(lire_ligne(p, x0, k.DS1_CADRE_YMIN + 0.0001, k.DS1_CADRE_XMAX - 0.0005, y + 0.9 * pas),
                "non montrees (4) : effort MZ charg 13 ; effort MZ charg 14...");
    }
  }
  MDL_MODELE_MOD::MDL_TYPE_PB = type_avant;
}

// The lines of a legend entry: the component label of the result family,
// the result kind and the case as the curve names are written, their
// blanks closed up, four blanks, the mark and the title; a time-history case
// shows its number / 10000; a kind below -1 has no label. Where the room (a
// number of characters here) ends, the words go on to the next line: the
// label and the mark whole whatever the lines allowed, the title cut after a
// word with "..." on the last line allowed, a separator left off the cut; a
// word alone longer than the room cut inside.
TEST_F(Cadre, LesLignesDUneLegende) {
  const int type_avant = MDL_MODELE_MOD::MDL_TYPE_PB;
  const std::string ruine = "RUINE barre 1 : caracteristiques secantes nulles";
  const struct {
    const char* nom;
    int type_pb, famille, cas, genre;
    std::string mention, titre;
    std::size_t place, lignes;
    std::vector<std::string> attendu;
  } cas[] = {
      {"moment d'un portique", 210, 1, 3, 3, "", "poids", 80, 3, {"effort MZ charg 3    poids"}},
      {"pression d'un portique", 210, 2, 12, 9, "", "ELU", 80, 3, {"press PX comb 12    ELU"}},
      {"contrainte d'une ossature", 310, 5, 7, 9, "", "", 80, 3, {"contr VYWZ env 7"}},
      {"rotation d'un grillage", 220, 6, 2, 6, "", "LM1", 80, 3, {"depla RX surch 2    LM1"}},
      {"deformee d'une histoire", 310, 14, 30012, 0, "", "seis", 80, 3, {"depla histo 3    seis"}},
      {"definition d'un chargement", 210, 1, 4, -1, "", "vent", 80, 3, {"definition charg 4    vent"}},
      {"contrainte generalisee", 310, 1, 1, 23, "", "gg", 80, 3, {"contrg 3 charg 1    gg"}},
      {"pas de libelle", 210, 1, 1, -2, "", "abc", 80, 3, {"abc"}},
      {"cas ruine sur une ligne", 210, 15, 6, 0, ruine, "R60 - feu 2 : 60 min", 120, 3,
       {"depla incen 6    " + ruine + " - R60 - feu 2 : 60 min"}},
      {"cas ruine sur trois lignes", 210, 15, 6, 0, ruine, "R60 absurde - feu 2 : 60 min", 40, 3,
       {"depla incen 6    RUINE barre 1 :", "caracteristiques secantes nulles - R60", "absurde - feu 2 : 60 min"}},
      {"titre coupe sur la derniere ligne", 210, 15, 6, 0, ruine, "R60 absurde - feu 2 : 60 min", 40, 2,
       {"depla incen 6    RUINE barre 1 :", "caracteristiques secantes nulles..."}},
      {"la mention garde ses lignes", 210, 15, 2, 3, "NON CONVERGE", "R60", 20, 1,
       {"effort MZ incen 2", "NON CONVERGE - R60"}},
      {"un mot plus long que la place", 210, 1, 1, -2, "", "abcdefghijklmnopqrstuvwxyz", 10, 3,
       {"abcdefghij", "klmnopqrst", "uvwxyz"}},
  };
  for (const auto& c : cas) {
    MDL_MODELE_MOD::MDL_TYPE_PB = c.type_pb;
    EXPECT_EQ(DS1_X2C_MOD::DS1_LIGNES_LEGENDE(c.famille, c.cas, c.genre, c.mention, c.titre, c.lignes,
                                              [&](std::string_view t) { return t.size() <= c.place; }),
              c.attendu)
        << c.nom;
  }
  MDL_MODELE_MOD::MDL_TYPE_PB = type_avant;
}

// A text shortened to its room: whole when it fits, else cut before a
// blank with "..." (never inside a word while a word boundary fits), the
// kept part never cut; a single long word cut inside and marked. The room
// here is a number of characters.
TEST(TexteQuiTient, RaccourciApresUnMotAvecPointsDeSuspension) {
  const struct {
    const char* texte;
    std::size_t garde, place;
    const char* attendu;
  } cas[] = {
      {"Pont a trois travees", 0, 30, "Pont a trois travees"},
      {"Pont a trois travees", 0, 20, "Pont a trois travees"},
      {"Pont a trois travees", 0, 19, "Pont a trois..."},
      {"Pont a trois travees", 0, 14, "Pont a..."},
      {"Pont a trois travees", 0, 8, "Pont..."},
      {"Pont   a  trois", 0, 12, "Pont   a..."},
      {"WWWWWWWWWWWWWWWWWWWW", 0, 10, "WWWWWWW..."},
      {"Pont - Lot 1 et 2", 0, 12, "Pont..."},
      {"Pont - Lot 1 et 2", 6, 9, "Pont -..."},
      {"effort MZ    charg         1    poutre continue en beton", 31, 50,
       "effort MZ    charg         1    poutre continue..."},
      {"effort MZ    charg         1    poutre continue en beton", 31, 20, "effort MZ    charg         1..."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.texte) + " in " + std::to_string(c.place));
    const std::string r = DS1_X2C_MOD::DS1_TEXTE_QUI_TIENT(c.texte, c.garde,
                                                           [&](std::string_view t) { return t.size() <= c.place; });
    EXPECT_EQ(r, c.attendu);
  }
}

// A legend longer than the legend box goes on on three lines and ends
// inside the frame, its title shortened; its kind and case are drawn
// (strokes well beyond the sample).
TEST_F(Cadre, UneLigneDeLegendeTropLongueResteDansLeCadre) {
  seance.cadre.DS1_LEGENDE_VISIBLE = true;
  double w = 0, h = 0;
  page(w, h);
  const auto p = ouvrir_fichier("legende_longue.ps");
  seance.cadre.DS1_LEGENDE_PAS = 0.0038;
  const std::string t = "Pont a trois travees sous seisme, enveloppe des moments de la combinaison ELU fondamentale "
                        "avec les charges de trafic LM1 et la temperature";
  DS1_ECRITURE_LIGNELEGENDE(seance.cadre, seance.vue, seance.postes, seance.parametres, 2, 1, 1, 3, int(t.size()), t);
  EXPECT_EQ(seance.cadre.DS1_NB_LIGNES_LEGENDE, 3);
  fermer_fichier();
  const auto traits_lus = traits(p);
  const double x1 = seance.cadre.DS1_CADRE_XMAX * PT;
  const double xl = (seance.cadre.DS1_CADRE_XMIN + seance.cadre.DS1_X_LEGENDE) * PT;
  std::size_t texte = 0;
  for (const auto& tr : traits_lus)
    for (const auto& q : tr.pts) {
      EXPECT_LE(q[0], x1 + 0.5);
      texte += q[0] > xl + 0.03 * PT;
    }
  EXPECT_GT(texte, 20u);
}

// Page preview: with a plotter page of known size the screen's frame takes
// its height over width from the page's width over height; a plotter type
// whose page is not known gives a warning and the screen's own frame.
TEST_F(Cadre, ApercuDeLaPage) {
  ouvrir_ecran();
  const double l0 = seance.cadre.DS1_CADRE_XMAX - seance.cadre.DS1_CADRE_XMIN,
               h0 = seance.cadre.DS1_CADRE_YMAX - seance.cadre.DS1_CADRE_YMIN;
  seance.postes.DS1_PRM_IPAGE = 2;
  seance.postes.DS1_IPLT[1] = 15;
  double w2 = 0, h2 = 0;
  int lt = 0, ht = 0;
  QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(15, w2, h2, lt, ht);
  DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                 seance.etendue, seance.fenetre, 1, CAR_MOD::CAR);
  EXPECT_NEAR((seance.cadre.DS1_CADRE_YMAX - seance.cadre.DS1_CADRE_YMIN) /
                  (seance.cadre.DS1_CADRE_XMAX - seance.cadre.DS1_CADRE_XMIN),
              w2 / h2, 1e-9);
  EXPECT_EQ(seance.vue.DS1_JEU_PARAMETRES, 2);
  seance.postes.DS1_IPLT[1] = 0;
  ::testing::internal::CaptureStdout();
  DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                 seance.etendue, seance.fenetre, 1, CAR_MOD::CAR);
  const auto s = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(s, "attention : taille de page du traceur inconnue, cadre aux proportions de l'ecran"), 1) << s;
  EXPECT_NEAR(seance.cadre.DS1_CADRE_XMAX - seance.cadre.DS1_CADRE_XMIN, l0, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_YMAX - seance.cadre.DS1_CADRE_YMIN, h0, 1e-12);
  EXPECT_EQ(seance.vue.DS1_JEU_PARAMETRES, 1);
  seance.postes.DS1_PRM_IPAGE = 1;
}

}  // namespace

namespace {

// Every letter of the program's text code (Windows-1252), both cases, draws
// strokes in the title band, and none is refused by the graphics library as
// a character it has no glyph for. The band holds the two fixed texts
// whatever the title: a title of one letter adds the letter's strokes.
TEST_F(Cadre, ChaqueLettreDuTitreSeDessine) {
  double w = 0, h = 0;
  page(w, h);
  const double y1 = (h - 0.01) * PT, bas = y1 - 2 * 0.0035 * PT;
  // The letters: a-z, A-Z and the accented letters, ligatures and others of
  // Windows-1252 (the sharp s has no capital).
  std::vector<std::string> titres = {""};
  for (char c = 'a'; c <= 'z'; ++c) titres.insert(titres.end(), {std::string(1, c), std::string(1, char(c - 'a' + 'A'))});
  for (const char c : std::string_view("\x8a\x8c\x8e\x9a\x9c\x9e\x9f")) titres.push_back(std::string(1, c));
  for (int c = 0xc0; c <= 0xff; ++c)
    if (c != 0xd7 && c != 0xf7) titres.push_back(std::string(1, char(c)));
  // One frame per title, all in one file: each frame starts with its
  // outline, a closed rectangle of five points below the band.
  const auto p = ouvrir_fichier("lettres.ps");
  ::testing::internal::CaptureStdout();
  for (const auto& t : titres) {
    titre(t);
    DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                   seance.etendue, seance.fenetre, 1, CAR_MOD::CAR);
  }
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  fermer_fichier();
  UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
  std::vector<long> bande;
  for (const auto& tr : traits(p)) {
    if (tr.pts.size() == 5 && tr.pts.front() == tr.pts.back() && tr.pts[0][1] < bas) bande.push_back(0);
    if (!bande.empty() && std::all_of(tr.pts.begin(), tr.pts.end(), [&](const auto& q) { return q[1] > bas + 0.5 && q[1] < y1; }))
      ++bande.back();
  }
  // The opening of the drawing draws the first frame.
  ASSERT_EQ(bande.size(), titres.size() + 1);
  bande.erase(bande.begin());
  for (std::size_t k = 1; k < titres.size(); ++k)
    EXPECT_GT(bande[k], bande[0]) << "code " << int(static_cast<unsigned char>(titres[k][0]));
  EXPECT_EQ(compter(sortie, "caractere incorrect"), 0) << sortie;
}

}  // namespace

#include "Graphique/DS1_INIT_ENV_MOD.hpp"

namespace {

// The screen's frame by the mode: in the mouse-menu mode the drawing area of
// the menu layout less the outer margin, nothing kept free below; an area
// with an edge under 0.001 in absolute value (not laid out) leaves the whole
// display less the margins, still with nothing kept free; in the keyboard
// mode the whole display less the margins and less the free fraction 0.14
// of its height. The drawing zone is the frame less the inner margin and
// the title band (the legend off).
TEST_F(Cadre, LeCadreDeLEcranSelonLeMode) {
  ouvrir_ecran();
  double W = 0, H = 0;
  int lt = 0, ht = 0;
  QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(seance.postes.DS1_IPLT[0], W, H, lt, ht);
  ASSERT_GT(W, 0.1);
  ASSERT_GT(H, 0.1);
  // The shipped parameters: 1 cm outer margin, title band two characters
  // of 0.35 cm high.
  const double M = 0.01, MI = seance.parametres.DR1_XMGINT[0] / 100, HB = 2 * 0.0035, FENETRE = double(0.14f);
  ASSERT_DOUBLE_EQ(seance.parametres.DR1_XMGEXT[0] / 100, M);
  ASSERT_DOUBLE_EQ(seance.parametres.DR1_YCRTR[0] / 100, 0.0035);
  const std::array<double, 4> zone = {0.05, W - 0.02, 0.03, H - 0.015};
  struct Cas {
    const char* nom;
    bool menus;
    std::array<double, 4> zone, cadre;
  };
  const Cas cas[] = {
      {"menus, zone des menus", true, zone, {0.05 + M, W - 0.02 - M, 0.03 + M, H - 0.015 - M}},
      {"menus, bord gauche a 0.001 (pris)", true, {0.001, W - 0.02, 0.03, H - 0.015},
       {0.001 + M, W - 0.02 - M, 0.03 + M, H - 0.015 - M}},
      {"menus, bord gauche a 0.0005", true, {0.0005, W - 0.02, 0.03, H - 0.015}, {M, W - M, M, H - M}},
      {"menus, bord haut a -0.0005", true, {0.05, W - 0.02, 0.03, -0.0005}, {M, W - M, M, H - M}},
      {"menus, zone jamais disposee", true, {0, 0, 0, 0}, {M, W - M, M, H - M}},
      {"clavier, zone des menus ignoree", false, zone, {M, W - M, M + FENETRE * H, H - M}},
  };
  for (const Cas& c : cas) {
    bool menu = c.menus, clavier = !c.menus;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
    seance.fenetre.DS1_ZONE_DESSIN_MENUS = c.zone;
    DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                   seance.etendue, seance.fenetre, 1, CAR_MOD::CAR);
    const auto& [x0, x1, y0, y1] = c.cadre;
    EXPECT_NEAR(seance.cadre.DS1_CADRE_XMIN, x0, 1e-12) << c.nom;
    EXPECT_NEAR(seance.cadre.DS1_CADRE_XMAX, x1, 1e-12) << c.nom;
    EXPECT_NEAR(seance.cadre.DS1_CADRE_YMIN, y0, 1e-12) << c.nom;
    EXPECT_NEAR(seance.cadre.DS1_CADRE_YMAX, y1, 1e-12) << c.nom;
    EXPECT_NEAR(seance.vue.DSC_XC0[0], x0 + MI, 1e-12) << c.nom;
    EXPECT_NEAR(seance.vue.DSC_XC1[0], x1 - MI, 1e-12) << c.nom;
    EXPECT_NEAR(seance.vue.DSC_YC0[0], y0 + MI, 1e-12) << c.nom;
    EXPECT_NEAR(seance.vue.DSC_YC1[0], y1 - HB - MI, 1e-12) << c.nom;
    EXPECT_EQ(seance.vue.DS1_JEU_PARAMETRES, 1) << c.nom;
  }
  bool menu = false, clavier = true;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
}

// The file's frame does not depend on the screen's mode: with the
// mouse-menu mode on and a small menu drawing area, the frame saved to a
// PostScript file is still the page less 1 cm all round.
TEST_F(Cadre, LeCadreDuFichierIgnoreLesMenus) {
  double w = 0, h = 0;
  page(w, h);
  bool menu = true, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
  seance.fenetre.DS1_ZONE_DESSIN_MENUS = {0.05, 0.1, 0.05, 0.1};
  titre("");
  const auto traits = dessiner("menus.ps");
  menu = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
  ASSERT_FALSE(traits.empty());
  ASSERT_EQ(traits[0].pts.size(), 5u);
  const auto [cx0, cx1, cy0, cy1] = emprise(traits[0]);
  EXPECT_NEAR(cx0, 0.01 * PT, 0.1);
  EXPECT_NEAR(cx1, (w - 0.01) * PT, 0.1);
  EXPECT_NEAR(cy0, 0.01 * PT, 0.1);
  EXPECT_NEAR(cy1, (h - 0.01) * PT, 0.1);
}

}  // namespace
