// The drawing section of the parameter file: which record fills which
// value, list-directed records (blank ones passed over, the first value
// taken), a value that is no number, a section cut short, and a second
// reading that gives the same colours.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace DS1_LEC_FICHPARAM_MOD;

// A section whose record n holds n (the line-style records n and 100 + n),
// with a comment after each value as the shipped file has.
std::string SECTION_NUMEROTEE(int jusqua = NB_ENREGISTREMENTS) {
  std::string s;
  for (int n = 1; n <= jusqua; ++n) {
    s += std::to_string(n);
    if (n >= 30 && n <= 45) s += " " + std::to_string(100 + n);
    s += "   enregistrement " + std::to_string(n) + "\n";
  }
  return s;
}

int LIRE(DS1_SEANCE::Seance& seance, const std::string& texte) {
  std::istringstream f(texte);
  int statut = -1;
  DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
  return statut;
}

class Parametres : public ::testing::Test {
 protected:
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for each case
  void SetUp() override {
    // Known values before each reading: what a reading does not reach keeps them.
    ASSERT_EQ(LIRE(seance, SECTION_NUMEROTEE()), 0);
  }
};

// Every record lands in the variable the section's layout gives it; the
// screen's fourteen first, then the files'; the result colours in the
// order 2, 3, 1, 4, 5; the background lowered by one.
TEST_F(Parametres, ChaqueEnregistrementRemplitSaValeur) {
  struct Cas {
    const char* quoi;
    double lu, attendu;
  };
  const Cas cas[] = {
      {"DR1_XMGEXT[0]", double(seance.parametres.DR1_XMGEXT[0]), 1},
      {"DR1_YCRTR[0]", double(seance.parametres.DR1_YCRTR[0]), 4},
      {"DS3_YCARMX[0]", double(seance.parametres.DS3_YCARMX[0]), 8},
      {"DS1_MRQ_XTLART[0]", double(seance.parametres.DS1_MRQ_XTLART[0]), 9},
      {"DS1_MRQ_XTLAPP[0]", double(seance.parametres.DS1_MRQ_XTLAPP[0]), 11},
      {"DS1_MRQ_IMQNED[0]", double(seance.parametres.DS1_MRQ_IMQNED[0]), 12},
      {"DS1_MRQ_IMQART[0]", double(seance.parametres.DS1_MRQ_IMQART[0]), 14},
      {"DR1_XMGEXT[1]", double(seance.parametres.DR1_XMGEXT[1]), 15},
      {"DS1_MRQ_IMQART[1]", double(seance.parametres.DS1_MRQ_IMQART[1]), 28},
      {"DS1_CFF_TLEDEF", double(seance.parametres.DS1_CFF_TLEDEF), 29},
      {"CHR_IEPCL[1]", double(seance.parametres.CHR_IEPCL[1]), 30},
      {"CHR_ITYCL[1]", double(seance.parametres.CHR_ITYCL[1]), 130},
      {"CHR_IEPCL[16]", double(seance.parametres.CHR_IEPCL[16]), 45},
      {"CHR_ITYCL[16]", double(seance.parametres.CHR_ITYCL[16]), 145},
      {"CHR_IEPCL[17]", double(seance.parametres.CHR_IEPCL[17]), 0},
      {"DR1_ICOUL_CADRE", double(seance.parametres.DR1_ICOUL_CADRE), 46},
      {"DS1_STR_ICOUL[1]", double(seance.parametres.DS1_STR_ICOUL[1]), 47},
      {"DS1_STR_ICOUL[8]", double(seance.parametres.DS1_STR_ICOUL[8]), 54},
      {"DS1_RES_ICOUL[2]", double(seance.parametres.DS1_RES_ICOUL[2]), 55},
      {"DS1_RES_ICOUL[3]", double(seance.parametres.DS1_RES_ICOUL[3]), 56},
      {"DS1_RES_ICOUL[1]", double(seance.parametres.DS1_RES_ICOUL[1]), 57},
      {"DS1_RES_ICOUL[4]", double(seance.parametres.DS1_RES_ICOUL[4]), 58},
      {"DS1_RES_ICOUL[5]", double(seance.parametres.DS1_RES_ICOUL[5]), 59},
      {"DR1_ICOULFOND", double(seance.parametres.DR1_ICOULFOND), 59},
      {"DS1_MNU_HTEXTE[1]", double(seance.parametres.DS1_MNU_HTEXTE[1]), 61},
      {"DS1_MNU_HTEXTE[2]", double(seance.parametres.DS1_MNU_HTEXTE[2]), 62},
      {"DS1_MNU_IPOLICE[1]", double(seance.parametres.DS1_MNU_IPOLICE[1]), 63},
      {"DS1_MNU_IPOLICE[2]", double(seance.parametres.DS1_MNU_IPOLICE[2]), 64},
      {"DS1_MNU_HBOUTON", double(seance.parametres.DS1_MNU_HBOUTON), 65},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.lu, c.attendu) << c.quoi;
}

// Blank records are passed over and a record's further values dropped; a
// line-style record of one value takes its second from the next record.
TEST_F(Parametres, LesEnregistrementsSeLisentEnListe) {
  std::string s = "\n\n  2.5, 7. 9.\n" + SECTION_NUMEROTEE().substr(SECTION_NUMEROTEE().find('\n') + 1);
  ASSERT_EQ(LIRE(seance, s), 0);
  EXPECT_EQ(seance.parametres.DR1_XMGEXT[0], 2.5);
  EXPECT_EQ(seance.parametres.DR1_XMGINT[0], 2);
  // Record 30 cut in two lines: "30" then "130 ...".
  std::string t = SECTION_NUMEROTEE();
  const std::size_t p = t.find("30 130");
  t.replace(p, 6, "30\n130");
  ASSERT_EQ(LIRE(seance, t), 0);  // one read takes both lines
  EXPECT_EQ(seance.parametres.CHR_IEPCL[1], 30);
  EXPECT_EQ(seance.parametres.CHR_ITYCL[1], 130);
  EXPECT_EQ(seance.parametres.CHR_IEPCL[2], 31);
}

// A value that is no number of its kind stops the reading with status 1:
// what came before is taken, the rest keeps its values.
TEST_F(Parametres, UneValeurIllisibleArreteLaLecture) {
  struct Cas {
    const char* quoi;
    int enregistrement;
    const char* texte;
  };
  const Cas cas[] = {
      {"un mot pour un reel", 10, "grand"},
      {"un reel pour un entier", 12, "5.0"},
      {"un mot pour un type de trait", 30, "trait 2"},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(LIRE(seance, SECTION_NUMEROTEE()), 0);
    std::string s;
    for (int n = 1; n <= NB_ENREGISTREMENTS; ++n) s += (n == c.enregistrement ? c.texte : std::to_string(2 * n)) + "\n";
    EXPECT_EQ(LIRE(seance, s), 1) << c.quoi;
    EXPECT_EQ(seance.parametres.DR1_XMGEXT[0], 2) << c.quoi;     // record 1 read
    EXPECT_EQ(seance.parametres.DS1_MNU_HBOUTON, 65) << c.quoi;  // never reached
    EXPECT_EQ(seance.parametres.DR1_ICOULFOND, 59) << c.quoi;
  }
  EXPECT_EQ(seance.parametres.DS1_MRQ_XTLAPP[0], 22);  // record 11, read before the last case's failure at 30
}

// A section cut short is status 2 (said by the command); what it did not
// reach keeps its values, the background colour included, however many
// times it is read.
TEST_F(Parametres, UneSectionCourteNeFaitPasDeriverLeFond) {
  for (int fois = 0; fois < 3; ++fois) {
    EXPECT_EQ(LIRE(seance, SECTION_NUMEROTEE(50)), 2) << fois;
    EXPECT_EQ(seance.parametres.DS1_STR_ICOUL[4], 50) << fois;
    EXPECT_EQ(seance.parametres.DS1_STR_ICOUL[5], 51) << fois;  // from the full reading before
    EXPECT_EQ(seance.parametres.DR1_ICOULFOND, 59) << fois;
  }
  EXPECT_EQ(LIRE(seance, ""), 2);
  EXPECT_EQ(seance.parametres.DR1_XMGEXT[0], 1);
}

// The shipped section reads whole, twice with the same values; its
// background value 1 means an unfilled frame.
TEST(ParametresLivres, LaSectionLivreeSeLitEntiereEtDeuxFoisPareil) {
  DS1_SEANCE::Seance seance;
  for (int fois = 0; fois < 2; ++fois) {
    std::ifstream f(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
    ASSERT_TRUE(f) << fois;
    int statut = -1;
    DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
    EXPECT_EQ(statut, 0) << fois;
    EXPECT_EQ(seance.parametres.DR1_ICOULFOND, 0) << fois;
    EXPECT_EQ(seance.parametres.DR1_XCRTR[1], 0.25) << fois;
    EXPECT_EQ(seance.parametres.DS1_MRQ_IMQAPP[0], 4) << fois;
    EXPECT_EQ(seance.parametres.DS1_MNU_HBOUTON, 0.008) << fois;
    std::string reste;
    EXPECT_FALSE(std::getline(f, reste) && reste.find_first_not_of(" \t\r") != std::string::npos) << reste;
  }
}

// Read through the parameter file's unit, the section is taken from its
// start at every reading, wherever the stream stands: a unit holding a
// line, the numbered section, then the shipped one (where a reading that
// went on from the stream would land) gives the numbered values at each
// reading, the unit moved on by a line between them.
TEST(ParametresFichier, ChaqueLectureRepartDuDebutDeLaSection) {
  const std::string nom = ::testing::TempDir() + "qor_par_" + std::to_string(::getpid());
  std::ifstream livree(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
  std::ofstream(nom) << "dictionnaire\n" << SECTION_NUMEROTEE() << livree.rdbuf();
  int ier = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(UNITES_MOD::UNITE_PARAM, nom, UNITES_MOD::ACCES_LECTURE, ier);
  ASSERT_EQ(ier, 0);
  std::string ligne;
  UNITES_MOD::LIRE_LIGNE(UNITES_MOD::UNITE_PARAM, ligne, ier);  // the section follows
  DS1_SEANCE::Seance seance;
  for (int fois = 0; fois < 3; ++fois) {
    SCOPED_TRACE(fois);
    int statut = -1;
    DS1_LECTURE_PARAMDESSIN_FICHPARAM(seance.parametres, UNITES_MOD::UNITE_PARAM, statut);
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(seance.parametres.DR1_XMGEXT[0], 1);      // record 1
    EXPECT_EQ(seance.parametres.DR1_ICOUL_CADRE, 46);   // record 46
    EXPECT_EQ(seance.parametres.DS1_MNU_HBOUTON, 65);   // record 65
    UNITES_MOD::LIRE_LIGNE(UNITES_MOD::UNITE_PARAM, ligne, ier);
  }
  UNITES_MOD::FERMER(UNITES_MOD::UNITE_PARAM);
  std::remove(nom.c_str());
}

}  // namespace

namespace {

// The shipped colours seen on white paper (the unfilled frame): colour k
// is entry k of the palette share/ressources/gks/couleurs.pil, entry 1 the
// white background. Every kind of drawing stands out from the paper (a
// contrast ratio of at least 3 by relative luminance) and every result
// family from the bars it is drawn over.
TEST(ParametresLivres, ChaqueDessinSeVoitSurLePapierEtSurLesBarres) {
  DS1_SEANCE::Seance seance;
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
  int statut = -1;
  DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
  ASSERT_EQ(statut, 0);
  std::ifstream p(std::string(QOR_SOURCE_DIR) + "/share/ressources/gks/couleurs.pil");
  std::vector<std::array<double, 3>> palette;
  for (double r = 0, g = 0, b = 0; p >> r >> g >> b;) palette.push_back({r, g, b});
  ASSERT_GE(palette.size(), 16u);
  auto luminance = [&](int k) {
    const auto& c = palette.at(std::size_t(k - 1));
    double l[3];
    for (int i = 0; i < 3; ++i) {
      const double v = c[std::size_t(i)] / 255;
      l[i] = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
  };
  const double papier = luminance(1);
  const struct {
    const char* quoi;
    int couleur;
  } cas[] = {
      {"cadre", seance.parametres.DR1_ICOUL_CADRE},          {"noeuds", seance.parametres.DS1_STR_ICOUL[1]},
      {"appuis", seance.parametres.DS1_STR_ICOUL[2]},        {"barres", seance.parametres.DS1_STR_ICOUL[3]},
      {"excentrements", seance.parametres.DS1_STR_ICOUL[4]}, {"articulations", seance.parametres.DS1_STR_ICOUL[5]},
      {"numeros", seance.parametres.DS1_STR_ICOUL[6]},       {"DEPLA", seance.parametres.DS1_RES_ICOUL[1]},
      {"EFFORT", seance.parametres.DS1_RES_ICOUL[2]},        {"CONTR", seance.parametres.DS1_RES_ICOUL[3]},
      {"PRESS", seance.parametres.DS1_RES_ICOUL[4]},         {"CONTRG", seance.parametres.DS1_RES_ICOUL[5]},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    ASSERT_GE(c.couleur, 1);
    EXPECT_GE((papier + 0.05) / (luminance(c.couleur) + 0.05), 3.0) << "colour " << c.couleur;
  }
  for (std::size_t famille = 1; famille <= 5; ++famille)
    EXPECT_NE(seance.parametres.DS1_RES_ICOUL[famille], seance.parametres.DS1_STR_ICOUL[3])
        << "result family " << famille;
}

}  // namespace
