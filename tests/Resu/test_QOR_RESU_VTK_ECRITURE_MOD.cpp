// The VTK point and line files read back by VTK's own reader: counts, cells,
// coordinates to ten digits, the fields with their active scalar; the file's
// own lines where the reader cannot tell (no cell data, escaped names); the
// argument checks that leave the disk untouched; the unit search and the
// opening's failure; the folder of the fire files from the data file's name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

#include "../autres/DISQUE_LIMITE.hpp"
#include "LIRE_VTK.hpp"
#include "Resu/QOR_RESU_VTK_ECRITURE_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace QOR_RESU_VTK_ECRITURE_MOD;
using lire_vtk::LIRE;
using lire_vtk::TABLEAU;
using lire_vtk::TOUS;
using lire_vtk::UN;
namespace fs = std::filesystem;

std::string texte(const std::array<char, 1024>& m) {
  const std::string t(m.begin(), m.end());
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

std::vector<std::string> lignes(const fs::path& f) {
  std::ifstream e(f);
  std::vector<std::string> v;
  for (std::string l; std::getline(e, l);) v.push_back(l);
  return v;
}

std::string nom32(const std::string& n) { return n + std::string(32 - n.size(), ' '); }

class VtkEcriture : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = fs::current_path();
    d = fs::temp_directory_path() / ("qor_vtk_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(d);
    fs::create_directories(d);
    fs::current_path(d);
    message.fill('#');
  }
  void TearDown() override {
    fs::current_path(ancien_);
    fs::remove_all(d);
  }
  fs::path d, ancien_;
  std::array<char, 1024> message{};
  int ier = -1;
};

TEST_F(VtkEcriture, PointSetWithBothKindsOfFields) {
  // Three points far from the origin, a millimetre apart: ten digits keep them apart.
  const std::vector<double> pos{1234.567, -20.5, 0.001, 1234.568, -20.5, 0.002, 1e-12, 3.25e7, -7.0};
  const std::vector<std::int32_t> entiers{11, -3, 7};
  const std::vector<double> reels{20.0, 1.5, 600.0, -2.5, 1000.25, 0.0};  // 2 fields x 3 points
  CHAMPS_CELLULES c{.INTFIELDNAMES = std::vector<std::string>{nom32("num_cable")},
                    .INTFIELDVALUES = TABLEAU_ENTIER{entiers, 1, 3},
                    .FLOATFIELDNAMES = std::vector<std::string>{nom32("temperature"), nom32("sigma_axial")},
                    .FLOATFIELDVALUES = TABLEAU_REEL{reels, 2, 3}};
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 3}, (d / "p.vtp").string() + "     ", ier, message, c);
  ASSERT_EQ(ier, VTK_OK);
  EXPECT_EQ(message[0], '#');  // left as it was on success
  const auto lu = LIRE(d / "p.vtp");
  EXPECT_EQ(UN(lu, "points"), std::vector<std::string>{"3"});
  EXPECT_EQ(UN(lu, "verts"), std::vector<std::string>{"3"});
  EXPECT_EQ(UN(lu, "lines"), std::vector<std::string>{"0"});
  const auto pts = TOUS(lu, "point");
  ASSERT_EQ(pts.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(std::stod(pts[j][i]), pos[3 * j + i]) << j << " " << i;
  // Vertex cells (VTK type 1) of one point each, in order.
  EXPECT_EQ(TOUS(lu, "cellule"), (std::vector<std::vector<std::string>>{{"1", "0"}, {"1", "1"}, {"1", "2"}}));
  // The integer field is the active scalar; names come without their padding.
  EXPECT_EQ(UN(lu, "scalars"), std::vector<std::string>{"num_cable"});
  EXPECT_EQ(TABLEAU(lu, "num_cable"), (std::vector<double>{11, -3, 7}));
  EXPECT_EQ(TABLEAU(lu, "temperature"), (std::vector<double>{20.0, 600.0, 1000.25}));
  EXPECT_EQ(TABLEAU(lu, "sigma_axial"), (std::vector<double>{1.5, -2.5, 0.0}));
}

TEST_F(VtkEcriture, LineSetOfTwoSegments) {
  // Segment k: entries (i, e, k); the second segment is vertical.
  const std::vector<double> pos{0, 0, 0, 10, 0, 0, 10, 0, 0, 10, 0, 5};
  // Column k: the six fields of segment k.
  const std::vector<double> reels{3e6, 2e5, 0, 0, 0, 0, 1.5e6, 1e5, 0, -250, 12.5, 0};
  CHAMPS_CELLULES c{
      .INTFIELDVALUES = TABLEAU_ENTIER{std::vector<std::int32_t>{1, 2, 3}, 1, 3},  // without names: ignored
      .FLOATFIELDNAMES = std::vector<std::string>{"E1.S", "E2.Iy", "E2.Iz", "N", "Mz", "My"},
      .FLOATFIELDVALUES = TABLEAU_REEL{reels, 6, 2}};
  QOR_RESU_VTK_ECRIRELIGNE({pos, 3, 2, 2}, (d / "l.vtp").string(), ier, message, c);
  ASSERT_EQ(ier, VTK_OK);
  const auto lu = LIRE(d / "l.vtp");
  EXPECT_EQ(UN(lu, "points"), std::vector<std::string>{"4"});
  EXPECT_EQ(UN(lu, "lines"), std::vector<std::string>{"2"});
  EXPECT_EQ(UN(lu, "verts"), std::vector<std::string>{"0"});
  // Line cells (VTK type 3), no point shared between them.
  EXPECT_EQ(TOUS(lu, "cellule"), (std::vector<std::vector<std::string>>{{"3", "0", "1"}, {"3", "2", "3"}}));
  EXPECT_EQ(TOUS(lu, "point")[3], (std::vector<std::string>{"10", "0", "5"}));
  EXPECT_EQ(UN(lu, "scalars"), std::vector<std::string>{"E1.S"});
  EXPECT_EQ(TABLEAU(lu, "E1.S"), (std::vector<double>{3e6, 1.5e6}));
  EXPECT_EQ(TABLEAU(lu, "N"), (std::vector<double>{0, -250}));
  EXPECT_EQ(TABLEAU(lu, "Mz"), (std::vector<double>{0, 12.5}));
  EXPECT_EQ(TOUS(lu, "array").size(), 6u);  // no integer array
  // The file's own connectivity and offsets lines.
  const auto l = lignes(d / "l.vtp");
  EXPECT_EQ(l[3], " <Piece NumberOfPoints=\"     4\" NumberOfVerts=\"0\" NumberOfLines=\"     2\" "
                  "NumberOfStrips=\"0\" NumberOfPolys=\"0\">");
  EXPECT_NE(std::find(l.begin(), l.end(), " 0 1 2 3"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), " 2 4</DataArray>"), l.end());
}

TEST_F(VtkEcriture, EmptySetAndNoFieldsAndEscapedNames) {
  QOR_RESU_VTK_ECRIREPOINT({{}, 3, 0}, (d / "vide.vtp").string(), ier, message);
  ASSERT_EQ(ier, VTK_OK);
  const auto l = lignes(d / "vide.vtp");
  EXPECT_EQ(l[3], " <Piece NumberOfPoints=\"     0\" NumberOfVerts=\"     0\" NumberOfLines=\"0\" "
                  "NumberOfStrips=\"0\" NumberOfPolys=\"0\">");
  // Without field names "</Verts>" is followed by "</Piece>".
  const auto v = std::find(l.begin(), l.end(), "</Verts>");
  ASSERT_NE(v, l.end());
  EXPECT_EQ(*(v + 1), "</Piece>");
  EXPECT_EQ(l.back(), "</VTKFile>");
  EXPECT_EQ(UN(LIRE(d / "vide.vtp"), "points"), std::vector<std::string>{"0"});
  // Values that are not finite (a rebar no cell reaches has no temperature)
  // keep the file readable.
  const std::vector<double> p2{0, 0, 0, 1, 0, 0}, nf{-std::numeric_limits<double>::infinity(),
                                                      std::numeric_limits<double>::quiet_NaN()};
  QOR_RESU_VTK_ECRIREPOINT({p2, 3, 2}, (d / "nf.vtp").string(), ier, message,
                           {.FLOATFIELDNAMES = std::vector<std::string>{"temperature"},
                            .FLOATFIELDVALUES = TABLEAU_REEL{nf, 1, 2}});
  ASSERT_EQ(ier, VTK_OK);
  EXPECT_EQ(TABLEAU(LIRE(d / "nf.vtp"), "temperature"), (std::vector<double>{-1e30, 1e30}));
  // A name holding characters XML reserves still reads back whole.
  const std::vector<double> pos{1, 2, 3}, val{4};
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, (d / "x.vtp").string(), ier, message,
                           {.FLOATFIELDNAMES = std::vector<std::string>{"a<b&\"c\""},
                            .FLOATFIELDVALUES = TABLEAU_REEL{val, 1, 1}});
  ASSERT_EQ(ier, VTK_OK);
  EXPECT_EQ(TABLEAU(LIRE(d / "x.vtp"), "a<b&\"c\""), std::vector<double>{4});
}

TEST_F(VtkEcriture, BadArgumentsLeaveTheDiskUntouched) {
  const fs::path f = d / "garde.vtp";
  std::ofstream(f) << "ancien";
  const std::vector<double> p3{0, 0, 0, 1, 1, 1}, p4(8, 0.0), val(4, 1.0);
  const std::vector<std::int32_t> ent(2, 1);
  const std::vector<std::string> un{"a"}, deux{"a", "b"};
  struct Cas {
    const char* id;
    bool lignes;
    TABLEAU_REEL pos;
    CHAMPS_CELLULES champs;
    std::string attendu;
  };
  const std::vector<Cas> cas{
      {"4 rows", false, {p4, 4, 2}, {}, "pos_node n'est pas de la bonne taille."},
      {"3 points a segment", true, {std::vector<double>(9, 0.0), 3, 3, 1}, {},
       "pos_node n'est pas de la bonne taille (il faut 2 points par ligne)."},
      {"int names, no values", false, {p3, 3, 2}, {.INTFIELDNAMES = un, .FLOATFIELDNAMES = un},
       "on a des noms pour les champs entier mais pas de valeur."},
      {"int names count", false, {p3, 3, 2}, {.INTFIELDNAMES = deux, .INTFIELDVALUES = TABLEAU_ENTIER{ent, 1, 2}},
       "Incoherence entre le nombre de noms de champs entiers et le nombre de valeur."},
      {"int cells", false, {p3, 3, 2}, {.INTFIELDNAMES = un, .INTFIELDVALUES = TABLEAU_ENTIER{ent, 1, 1}},
       "Incoherence entre le nombre de points et le nombre de valeur entiere."},
      {"real names, no values", false, {p3, 3, 2}, {.FLOATFIELDNAMES = un},
       "on a des noms pour les champs float mais pas de valeur."},
      {"real names count", false, {p3, 3, 2}, {.FLOATFIELDNAMES = deux, .FLOATFIELDVALUES = TABLEAU_REEL{val, 1, 2}},
       "Incoherence entre le nombre de noms de champs float et le nombre de valeur."},
      {"real cells", true, {p3, 3, 2, 1}, {.FLOATFIELDNAMES = un, .FLOATFIELDVALUES = TABLEAU_REEL{val, 1, 2}},
       "Incoherence entre le nombre de points et le nombre de valeur float."},
      {"fewer coordinates than said", false, {p3, 3, 5}, {}, "pos_node n'est pas de la bonne taille."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    message.fill('#');
    ier = -1;
    if (c.lignes)
      QOR_RESU_VTK_ECRIRELIGNE(c.pos, f.string(), ier, message, c.champs);
    else
      QOR_RESU_VTK_ECRIREPOINT(c.pos, f.string(), ier, message, c.champs);
    EXPECT_EQ(ier, VTK_ARGUMENT);
    EXPECT_EQ(texte(message), c.attendu);
    EXPECT_EQ(message.back(), ' ');  // blank-padded to its length
    EXPECT_EQ(lignes(f), std::vector<std::string>{"ancien"});
  }
}

TEST_F(VtkEcriture, UnitSearchAndOpeningFailure) {
  const std::vector<double> pos{1, 2, 3};
  // Units 10 to 42 all taken: no file, the message.
  for (int u = 10; u <= 42; ++u) {
    int st = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(u, (d / ("u" + std::to_string(u))).string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, st);
    ASSERT_EQ(st, 0);
  }
  EXPECT_EQ(QOR_RESU_VTK_UNITE_LIBRE(), 0);
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, (d / "p.vtp").string(), ier, message);
  EXPECT_EQ(ier, VTK_ARGUMENT);
  EXPECT_EQ(texte(message), "all file unit opened");
  EXPECT_FALSE(fs::exists(d / "p.vtp"));
  // The highest free one is taken; it is free again after the writing.
  UNITES_MOD::FERMER(10);
  UNITES_MOD::FERMER(25);
  EXPECT_EQ(QOR_RESU_VTK_UNITE_LIBRE(), 25);
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, (d / "p.vtp").string(), ier, message);
  EXPECT_EQ(ier, VTK_OK);
  EXPECT_FALSE(UNITES_MOD::EST_OUVERTE(25));
  for (int u = 10; u <= 42; ++u) UNITES_MOD::FERMER(u);
  // A folder that does not exist: the opening's code and text.
  message.fill('#');
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, (d / "absent" / "p.vtp").string(), ier, message);
  EXPECT_GT(ier, VTK_ARGUMENT);
  EXPECT_NE(texte(message), "");
  EXPECT_EQ(QOR_RESU_VTK_UNITE_LIBRE(), 42);
}

// A VTK file takes its name only when written whole: a link planted under
// the name is refused and left as it is (its target kept), said by message
// 1165 naming it; a folder that is a link is not written through (said by
// the folder's warning too); a write that fails (the file-size limit, as a
// full disk) leaves neither the file nor a temporary one and is said in the
// status.
TEST_F(VtkEcriture, FilesAppearWholeAndNeverThroughALink) {
  const std::vector<double> pos{1, 2, 3};
  std::ofstream(d / "cible") << "a garder\n";
  fs::create_symlink(d / "cible", d / "p.vtp");
  ::testing::internal::CaptureStdout();
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, (d / "p.vtp").string(), ier, message);
  const std::string dit = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, EPERM);
  EXPECT_EQ(texte(message), (d / "p.vtp").string() + " est un lien symbolique");
  EXPECT_NE(dit.find("erreur : ecriture refusee, " + (d / "p.vtp").string() + " est un lien symbolique : laisse tel quel"),
            std::string::npos)
      << dit;
  EXPECT_TRUE(fs::is_symlink(d / "p.vtp"));
  EXPECT_EQ(lignes(d / "cible"), std::vector<std::string>{"a garder"});
  fs::remove(d / "p.vtp");
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, (d / "p.vtp").string(), ier, message);
  EXPECT_EQ(ier, VTK_OK);
  EXPECT_EQ(lignes(d / "p.vtp").back(), "</VTKFile>");

  fs::create_directories(d / "ailleurs");
  fs::create_directory_symlink(d / "ailleurs", d / "pont");
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(QOR_RESU_VTK_CREER_DOSSIER("pont"));
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("erreur : ecriture refusee, pont est un lien symbolique : laisse tel quel"), std::string::npos)
      << sortie;
  EXPECT_TRUE(fs::is_symlink(d / "pont"));
  QOR_RESU_VTK_ECRIREPOINT({pos, 3, 1}, "pont/p.vtp", ier, message);
  EXPECT_EQ(ier, ELOOP);
  EXPECT_TRUE(fs::is_empty(d / "ailleurs"));

  std::vector<double> beaucoup(3 * 20000, 1.5);
  EXPECT_TRUE(essai_disque::DISQUE_LIMITE(1 << 16, [&] {
    int st = 0;
    std::array<char, 1024> m{};
    QOR_RESU_VTK_ECRIREPOINT({beaucoup, 3, 20000}, (d / "grand.vtp").string(), st, m);
    return st != VTK_OK && texte(m) == "ecriture incomplete, fichier non cree";
  }));
  for (const auto& e : fs::directory_iterator(d))
    EXPECT_EQ(e.path().filename().string().rfind("grand.vtp", 0), std::string::npos) << e.path();
}

TEST_F(VtkEcriture, FolderOfTheFireFiles) {
  const auto fixer = [](const std::string& n) {
    QOR_CHN_MOD::CHN_FIC = n + std::string(std::size_t(QOR_CHN_MOD::CHN_LG_MAX) - n.size(), ' ');
  };
  const std::string garde = QOR_CHN_MOD::CHN_FIC;
  const std::vector<std::pair<std::string, std::string>> cas{
      {"pont.dat", "pont"},
      {"ouvrage_principal_2024.dat", "ouvrage_princip"},
      {"projet_incendie_long.dat", "projet_incendie"},
      {"  pont.qor", "pont"},                 // leading blanks dropped
      {"abcdefghijklmnopq.qor", "abcdefghijklmno"},
      {"qor", std::string(DOSSIER_VTK_DEFAUT)},  // the program's own name: never the root
      {"pont", std::string(DOSSIER_VTK_DEFAUT)},
      {"..qor", std::string(DOSSIER_VTK_DEFAUT)},
      {"", std::string(DOSSIER_VTK_DEFAUT)},
  };
  for (const auto& [n, attendu] : cas) {
    fixer(n);
    EXPECT_EQ(QOR_RESU_VTK_DOSSIER(), attendu) << "[" << n << "]";
  }
  QOR_CHN_MOD::CHN_FIC = garde;
  EXPECT_EQ(QOR_RESU_VTK_NUMERO8(12), "00000012");
  // Made relative to the working directory, an existing one kept; a plain
  // file in the way is said.
  EXPECT_TRUE(QOR_RESU_VTK_CREER_DOSSIER("pont"));
  EXPECT_TRUE(fs::is_directory(d / "pont"));
  EXPECT_TRUE(QOR_RESU_VTK_CREER_DOSSIER("pont"));
}

// What stands under the folder's name and is no folder is refused like a
// file under a refused name (an error, message 1165), saying what it is, and
// left as it is; a folder that cannot be made for another reason says the
// system's.
TEST_F(VtkEcriture, ANameThatIsNoFolderSaysWhatItIs) {
  std::ofstream(d / "fichier") << "x";
  ASSERT_EQ(::mkfifo((d / "tube").c_str(), 0600), 0);
  const struct {
    const char* nom;
    const char* dit;
  } cas[] = {
      {"fichier", "erreur : ecriture refusee, fichier est un fichier ordinaire : laisse tel quel"},
      {"tube", "erreur : ecriture refusee, tube est un tube (fifo) : laisse tel quel"},
      {"/dev/null", "erreur : ecriture refusee, /dev/null est un peripherique : laisse tel quel"},
      {"fichier/sous", "attention : dossier des fichiers VTK non cree : fichier/sous (Not a directory)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(QOR_RESU_VTK_CREER_DOSSIER(c.nom));
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(sortie.find(std::string(c.dit) + "\n"), std::string::npos) << sortie;
  }
  EXPECT_EQ(lignes(d / "fichier"), std::vector<std::string>{"x"});
  EXPECT_TRUE(fs::is_fifo(d / "tube"));
}

}  // namespace
