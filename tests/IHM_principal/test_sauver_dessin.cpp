// SAUVER and IMPRIMER in a data file run as a user runs it, without a
// display: the picture drawn again in the current plotter language's file
// (read back by ghostscript, ezdxf and hp2xx), successive saves appended
// until the file is named again, a named save rewritten each time, printing
// through a stand-in spooler found on PATH, and every failure with its
// message.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "../Gksfen/xvfb_essai.hpp"
#include "ECRAN_QOR.hpp"
#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

// The frame of the shipped drawing example: a portal frame, the drawing
// parameters of qor.par.
const char* const PORTIQUE =
    "STRUCTURE 4 3 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0.  0.\n2 10. 0.\n3 0.  6.\n4 10. 6.\n"
    "BARRE\n1 1 3\n2 3 4\n3 2 4\nCARAC\n1 A 3 SX 0.24 SY 0.20 IZ 0.0072 VY 0.30 WY 0.30\n"
    "APPUI\n1, 2 NOEUD 1, 2 DX DY RZ\nPARAMDESSIN\n";

class Sauver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_sauver_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "bin");
    const char* d = std::getenv("DISPLAY");
    ecran_ = d ? d : "";
    const char* p = std::getenv("PATH");
    chemin_ = p ? p : "/usr/bin:/bin";
    ::setenv("DISPLAY", "", 1);
  }
  void TearDown() override {
    ::setenv("DISPLAY", ecran_.c_str(), 1);
    ::setenv("PATH", chemin_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // Runs the data after the portal frame; the console output.
  std::string passer(const std::string& donnees, int& code) {
    std::ofstream(dir_ / "d.qor") << PORTIQUE << donnees << "FINIR\n";
    code = essai_qor::LANCER_QOR(dir_, {"d.qor"}, {}, dir_ / "sortie.txt", 120);
    return LIRE(dir_ / "sortie.txt");
  }
  // A stand-in spooler `lp` first on PATH: each job's file copied to
  // jobN.ps, its arguments appended to lp.txt.
  void spouleur() {
    const fs::path lp = dir_ / "bin" / "lp";
    std::ofstream(lp) << "#!/bin/sh\nd=\"" << dir_.string()
                      << "\"\nfor a in \"$@\"; do f=\"$a\"; done\necho \"$@\" >> \"$d/lp.txt\"\n"
                         "n=$(ls \"$d\" | grep -c '^job')\ncp \"$f\" \"$d/job$n.ps\"\n";
    fs::permissions(lp, fs::perms::owner_all);
    ::setenv("PATH", ((dir_ / "bin").string() + ":" + chemin_).c_str(), 1);
  }
  // Pages ghostscript renders of a PostScript file, -1 when it reports an
  // error.
  int pages(const fs::path& f) {
    const fs::path rep = dir_ / ("pages_" + f.filename().string());
    fs::create_directories(rep);
    const std::string c = qor_test_x11::PROGRAMME("gs") +
                          " -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pngmono -r20 '-sOutputFile=" +
                          (rep / "p%d.png").string() + "' '" + f.string() + "' > '" + (rep / "gs.txt").string() +
                          "' 2>&1";
    const int r = std::system(c.c_str());
    if (r != 0 || LIRE(rep / "gs.txt").find("Error") != std::string::npos) return -1;
    int n = 0;
    for (const auto& e : fs::directory_iterator(rep)) n += e.path().extension() == ".png";
    return n;
  }
  // The DXF file read by ezdxf: its audit's error count and the entities of
  // its model space; false when ezdxf is absent (a reading that fails is a
  // test failure).
  bool audit_dxf(const fs::path& f, int& erreurs, int& entites) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0) return false;
    const std::string c = "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                          "print(len(d.audit().errors), len(d.modelspace()))\" '" +
                          f.string() + "' > '" + (dir_ / "dxf.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(c.c_str()), 0) << LIRE(dir_ / "dxf.txt");
    std::smatch m;
    const std::string r = LIRE(dir_ / "dxf.txt");
    EXPECT_TRUE(std::regex_search(r, m, std::regex(R"((\d+) (\d+))"))) << r;
    if (m.size() == 3 && m[1].matched) erreurs = std::stoi(m[1]), entites = std::stoi(m[2]);
    return true;
  }
  fs::path dir_;
  std::string ecran_, chemin_;
};

// Two saves after one driver command: two drawings in the file; naming the
// file again makes the next save replace them. A named save is rewritten
// each time and leaves the plotter's file to the next save without a name.
TEST_F(Sauver, LesSauvegardesSAjoutentJusquAuNomSuivant) {
  if (qor_test_x11::PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  int code = -3;
  const std::string s = passer(
      "TRACEUR 15 'a.ps'\nDESSIN\nSAUVER\nSAUV\nSAUVER 'b.ps'\nSAUVER 'b.ps'\nSAUVER\n"
      "TRACEUR 'c.ps'\nSAUVER\nSAUVER\nTRACEUR 'c.ps'\nSAUVER\n",
      code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  EXPECT_EQ(pages(dir_ / "a.ps"), 3) << s;
  EXPECT_EQ(pages(dir_ / "b.ps"), 1) << s;
  EXPECT_EQ(pages(dir_ / "c.ps"), 1) << s;
}

// The shipped phased, post-tensioned beam replays its phasing step by step
// in the drawing mode before its run and saves each drawing: the cables,
// then the four steps and the end, one page each, that ghostscript renders.
TEST_F(Sauver, LeVisuDuPhasageSauveChaquePas) {
  if (qor_test_x11::PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  fs::copy_file(fs::path(QOR_SOURCE_DIR) / "examples" / "precontrainte.qor", dir_ / "precontrainte.qor");
  const int code = essai_qor::LANCER_QOR(dir_, {"precontrainte.qor"}, {}, dir_ / "sortie.txt", 120);
  const std::string s = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
  EXPECT_EQ(pages(dir_ / "precontrainte_phasage.ps"), 6) << s;
}

// The other languages' files read by their own readers: DXF audited by
// ezdxf, HPGL rendered by hp2xx, encapsulated PostScript one drawing a
// file.
TEST_F(Sauver, ChaqueLangageSeRelitParSonLecteur) {
  int code = -3;
  const std::string s = passer(
      "TRACEUR 12 'a.dxf'\nDESSIN\nSAUVER\nTRACEUR 6 'a.hpgl'\nSAUVER\n"
      "TRACEUR 30 'a.eps' COULEUR\nSAUVER\nSAUVER\n",
      code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  int erreurs = -1, entites = -1;
  if (audit_dxf(dir_ / "a.dxf", erreurs, entites)) {
    EXPECT_EQ(erreurs, 0);
    EXPECT_GT(entites, 4);  // the frame's lines at least
  }
  if (!qor_test_x11::PROGRAMME("hp2xx").empty()) {
    const std::string c = "cd '" + dir_.string() + "' && hp2xx -q -m png -f hpgl.png a.hpgl > hp2xx.txt 2>&1";
    EXPECT_EQ(std::system(c.c_str()), 0) << LIRE(dir_ / "hp2xx.txt");
    EXPECT_TRUE(fs::exists(dir_ / "hpgl.png"));
  }
  if (!qor_test_x11::PROGRAMME("gs").empty()) {
    // The second save rewrote the file: one drawing, which ghostscript
    // renders without an error.
    EXPECT_EQ(COMPTER(LIRE(dir_ / "a.eps"), "%%EOF"), 1u);
    EXPECT_EQ(COMPTER(LIRE(dir_ / "a.eps"), "%!PS-Adobe-3.0 EPSF-3.0"), 1u);
    EXPECT_EQ(pages(dir_ / "a.eps"), 1);
  }
}

// IMPRIMER hands a PostScript job to the spooler (without a shell; here a
// stand-in found on PATH), also with the drawing mode closed; the printer
// stays the plotter, so a save without a name prints again.
TEST_F(Sauver, LImpressionVaAuSpouleur) {
  if (qor_test_x11::PROGRAMME("gs").empty()) GTEST_SKIP() << "ghostscript absent";
  spouleur();
  int code = -3;
  const std::string s = passer("IMPRIMER\nDESSIN\nIMPRIMER 'texte'\nSAUVER\n", code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  ASSERT_TRUE(fs::exists(dir_ / "lp.txt")) << s;
  EXPECT_EQ(COMPTER(LIRE(dir_ / "lp.txt"), "-t Document GKS"), 3u) << LIRE(dir_ / "lp.txt");
  for (int n = 0; n < 3; ++n) EXPECT_EQ(pages(dir_ / ("job" + std::to_string(n) + ".ps")), 1) << n;
}

// Each failure said by its message; nothing opened then, and the program
// goes on.
TEST_F(Sauver, ChaqueEchecEstDit) {
  struct Cas {
    const char* quoi;
    const char* donnees;
    const char* dit;  // "" : nothing said, nothing written
  };
  const Cas cas[] = {
      {"mode dessin ferme", "TRACEUR 15 'a.ps'\nSAUVER\n", ""},
      {"pas de traceur", "DESSIN\nSAUVER\n", "erreur : erreur ouverture pilote graphique traceur"},
      {"fichier impossible", "TRACEUR 15 'pas/de/dossier/a.ps'\nDESSIN\nSAUVER\n",
       "erreur : ouverture impossible du fichier : pas/de/dossier/a.ps (No such file or directory)"},
      {"syntaxe", "TRACEUR 15 'a.ps'\nDESSIN\nSAUVER 'x.ps' 3\n", "erreur : sauvegarde du dessin, erreur de syntaxe"},
      {"syntaxe, impression", "IMPRIMER 3\n", "erreur : sauvegarde du dessin, erreur de syntaxe"},
      {"nom vide", "TRACEUR 15 'a.ps'\nDESSIN\nGEOMETRIE\nSAUVER ''\n", "erreur : dessin non sauve : nom de fichier vide"},
      {"nom de blancs", "TRACEUR 15 'a.ps'\nDESSIN\nGEOMETRIE\nSAUVER '   '\n",
       "erreur : dessin non sauve : nom de fichier vide"},
      // The plotter's file named empty (or blanks) by TRACEUR, or never
      // named: the save says so too.
      {"traceur nomme vide", "TRACEUR 12 ''\nDESSIN\nGEOMETRIE\nSAUVER\n",
       "erreur : dessin non sauve : nom de fichier vide"},
      {"traceur nomme de blancs", "TRACEUR 15 'a.ps'\nTRACEUR 15 '   '\nDESSIN\nGEOMETRIE\nSAUVER\n",
       "erreur : dessin non sauve : nom de fichier vide"},
      {"traceur jamais nomme", "TRACEUR 30\nDESSIN\nGEOMETRIE\nSAUVER\n", "erreur : dessin non sauve : nom de fichier vide"},
  };
  for (const Cas& c : cas) {
    fs::remove(dir_ / "a.ps");
    int code = -3;
    const std::string s = passer(std::string(c.donnees) + "ECHO suite\n", code);
    EXPECT_EQ(COMPTER(s, "erreur :"), *c.dit ? 1u : 0u) << c.quoi << "\n" << s;
    if (*c.dit) {
      EXPECT_EQ(COMPTER(s, c.dit), 1u) << c.quoi << "\n" << s;
      EXPECT_EQ(code, 1) << c.quoi;
    }
    EXPECT_EQ(COMPTER(s, " suite\n"), 1u) << c.quoi << "\n" << s;
    EXPECT_FALSE(fs::exists(dir_ / "x.ps")) << c.quoi;
    if (std::string(c.quoi) == "mode dessin ferme") {
      EXPECT_FALSE(fs::exists(dir_ / "a.ps"));
    }
  }
  // No spooler on PATH: the job is kept and the console says where.
  ::setenv("PATH", (dir_ / "bin").string().c_str(), 1);
  int code = -3;
  const std::string s = passer("IMPRIMER\n", code);
  EXPECT_EQ(COMPTER(s, "pas de spouleur"), 1u) << s;
}

// Every plotter type writes its drawing to the file named: the portal's
// three bars and the frame, in a file of the type's own language; the
// Tektronix types (10, 11) their terminal stream, whole, from the switch to
// the graphics mode to the switch back.
TEST_F(Sauver, ChaqueTraceurEcritSonDessin) {
  struct Cas {
    int type;
    const char* debut;  // the file's first bytes
  };
  const Cas cas[] = {{5, "IN;"},  {6, "IN;"},   {7, "IN;"},   {8, "IN;"},   {9, "IN;"},   {10, "\x1b[?38h"},
                     {11, "\x1b[?38h"},         {12, "0\nSECTION"},       {13, ""},     {14, ""},
                     {15, "%!PS"}, {18, "%!PS"}, {22, ""},     {25, ""},     {26, ""},     {29, ""},
                     {30, "%!PS-Adobe-3.0 EPSF"}, {31, "%!PS-Adobe-3.0 EPSF"}};
  std::string donnees = "DESSIN\nGEOMETRIE\n";
  for (const Cas& c : cas)
    donnees += "TRACEUR " + std::to_string(c.type) + " 't" + std::to_string(c.type) + ".out'\nSAUVER\n";
  int code = -3;
  const std::string s = passer(donnees, code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "attention"), 0u) << s;
  for (const Cas& c : cas) {
    const std::string f = LIRE(dir_ / ("t" + std::to_string(c.type) + ".out"));
    EXPECT_GT(f.size(), 200u) << c.type;
    EXPECT_EQ(f.compare(0, std::strlen(c.debut), c.debut), 0) << c.type << ": " << f.substr(0, 40);
  }
  // The terminal stream: a move (GS) for each polyline of the frame and of
  // the three bars, and the switch back at its end.
  for (const int t : {10, 11}) {
    const std::string f = LIRE(dir_ / ("t" + std::to_string(t) + ".out"));
    EXPECT_GE(COMPTER(f, "\x1d"), 5u) << t;
    EXPECT_EQ(f.substr(f.size() - 9), std::string(2, '\0') + "\x1b[?38l\n") << t;
  }
}

// A DXF file holds one drawing: a save to a file there already replaces it,
// which is said; the file is one document that ezdxf reads whole (a single
// end of file), the structure's bars in it.
TEST_F(Sauver, UnFichierDxfTientUnSeulDessin) {
  int code = -3;
  const std::string s = passer("TRACEUR 12 'a.dxf'\nDESSIN\nSAUVER\nGEOMETRIE\nSAUVER\nSAUVER\n", code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "attention : dessin DXF : le fichier a.dxf est remplace par le nouveau dessin"), 2u) << s;
  const std::string f = LIRE(dir_ / "a.dxf");
  EXPECT_EQ(COMPTER(f, "\nEOF\n"), 1u);
  EXPECT_EQ(COMPTER(f, "\nHEADER\n"), 1u);
  int erreurs = -1, entites = -1;
  if (!audit_dxf(dir_ / "a.dxf", erreurs, entites)) GTEST_SKIP() << "ezdxf absent";
  EXPECT_EQ(erreurs, 0);
  EXPECT_GT(entites, 7);  // the frame's lines and the bars
}

// Saves that did nothing, or less than one would think, say it once; a
// refused plotter type and a result absent from the base are said once.
TEST_F(Sauver, LesSauvegardesSansEffetSontDitesUneFois) {
  struct Cas {
    const char* quoi;
    const char* donnees;
    const char* dit;
    std::size_t fois;
  };
  const Cas cas[] = {
      {"mode dessin ferme", "TRACEUR 15 'a.ps'\nSAUVER\n",
       "attention : dessin non sauve : le mode dessin n'est pas ouvert (DESSIN)", 1},
      {"cadre seul", "TRACEUR 15 'a.ps'\nDESSIN\nSAUVER\n", "attention : aucun dessin : seul le cadre est sauve", 1},
      {"un dessin", "TRACEUR 15 'a.ps'\nDESSIN\nGEOMETRIE\nSAUVER\n", "aucun dessin", 0},
      {"type refuse", "TRACEUR 19 'x.ps'\n", "erreur : pilote graphique traceur non valide", 1},
      {"resultat absent", "DESSIN\nGEOMETRIE\nEFFORT MZ CHARG 9\nNUMEROTER\nLEGENDE\n",
       "erreur : graphique, verifier les donnees demandees", 1},
  };
  for (const Cas& c : cas) {
    int code = -3;
    const std::string s = passer(c.donnees, code);
    EXPECT_EQ(COMPTER(s, c.dit), c.fois) << c.quoi << "\n" << s;
  }
  EXPECT_FALSE(fs::exists(dir_ / "x.ps"));
}

// What stands under a drawing's name decides how it is saved. Links
// planted in the run folder (to a file, to nothing), a folder and a FIFO
// that no one reads are refused, each said once by message 1165 with its
// name and what it is, and left as they are: the links' targets keep their
// content, nothing is made where a link points. A character device (the
// null device's numbers, made in the test's folder, as root only) and a
// FIFO with its reader are written through, in place, and stay what they
// are: the reader gets the whole PostScript drawing; a DXF saved on the
// device is not said to replace a file. A drawing saved over a regular file
// keeps that file's mode. Nothing is left beside the names.
TEST_F(Sauver, ChaqueNomEstEcritSelonCeQuIlEst) {
  std::ofstream(dir_ / "cible") << "a garder\n";
  fs::create_symlink(dir_ / "cible", dir_ / "c.ps");
  fs::create_symlink(dir_ / "cible", dir_ / "c.dxf");
  fs::create_symlink(dir_ / "absente", dir_ / "c.eps");
  fs::create_directory(dir_ / "dossier.ps");
  ASSERT_EQ(::mkfifo((dir_ / "sourd.hpgl").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((dir_ / "lu.ps").c_str(), 0644), 0);
  std::ofstream(dir_ / "garde.ps") << "ancien\n";
  fs::permissions(dir_ / "garde.ps", fs::perms(0600));
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::mknod((dir_ / "nul").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
    ASSERT_EQ(::mknod((dir_ / "nul.dxf").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
  }
  // The FIFO's reader, opened first without waiting: it reads until the
  // writer that came closes it (or two minutes pass).
  std::string lu;
  std::thread lecteur([&] {
    const int fd = ::open((dir_ / "lu.ps").c_str(), O_RDONLY | O_NONBLOCK);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    char b[4096];
    while (fd >= 0 && std::chrono::steady_clock::now() < fin) {
      pollfd p{fd, POLLIN, 0};
      ::poll(&p, 1, 100);
      const ssize_t n = ::read(fd, b, sizeof b);
      if (n > 0) lu.append(b, std::size_t(n));
      if (n == 0 && !lu.empty()) break;
    }
    if (fd >= 0) ::close(fd);
  });
  int code = -3;
  const std::string s = passer(std::string("TRACEUR 15 'c.ps'\nDESSIN\nGEOMETRIE\nSAUVER\nSAUVER 'dossier.ps'\n") +
                                   "SAUVER 'lu.ps'\nSAUVER 'garde.ps'\n" + (root ? "SAUVER 'nul'\n" : "") +
                                   "TRACEUR 12 'c.dxf'\nSAUVER\n" + (root ? "TRACEUR 12 'nul.dxf'\nSAUVER\n" : "") +
                                   "TRACEUR 30 'c.eps'\nSAUVER\nTRACEUR 6 'sourd.hpgl'\nSAUVER\n",
                               code);
  lecteur.join();
  EXPECT_EQ(code, 1) << s;
  const char* const refus[] = {"c.ps est un lien symbolique", "dossier.ps est un repertoire",
                               "c.dxf est un lien symbolique", "c.eps est un lien symbolique",
                               "sourd.hpgl est un tube (fifo) sans lecteur"};
  for (const char* r : refus)
    EXPECT_EQ(COMPTER(s, std::string(" erreur : ecriture refusee, ") + r + " : laisse tel quel\n"), 1u) << r << "\n" << s;
  EXPECT_EQ(COMPTER(s, " erreur :"), std::size(refus)) << s;
  EXPECT_EQ(COMPTER(s, "remplace par le nouveau dessin"), 0u) << s;
  EXPECT_EQ(LIRE(dir_ / "cible"), "a garder\n");
  EXPECT_FALSE(fs::exists(dir_ / "absente"));
  for (const char* f : {"c.ps", "c.dxf", "c.eps"}) EXPECT_TRUE(fs::is_symlink(dir_ / f)) << f;
  EXPECT_TRUE(fs::is_empty(dir_ / "dossier.ps"));
  EXPECT_EQ(fs::symlink_status(dir_ / "sourd.hpgl").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::symlink_status(dir_ / "lu.ps").type(), fs::file_type::fifo);
  EXPECT_EQ(lu.substr(0, 4), "%!PS") << lu.substr(0, 100);
  EXPECT_EQ(COMPTER(lu, "showpage"), 1u);
  EXPECT_EQ(COMPTER(LIRE(dir_ / "garde.ps"), "showpage"), 1u);
  EXPECT_EQ(fs::status(dir_ / "garde.ps").permissions() & fs::perms::all, fs::perms(0600));
  if (root) {
    for (const char* f : {"nul", "nul.dxf"}) {
      EXPECT_EQ(fs::symlink_status(dir_ / f).type(), fs::file_type::character) << f;
    }
  }
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".~qor"), std::string::npos) << e.path();
}

// Every name the file system takes is taken: a drawing of 250 or 255
// characters is saved under that name (its temporary name is the one cut
// short); a name of 256 is the system's refusal, said with the name.
TEST_F(Sauver, UnNomQueLeSystemePrendEstPris) {
  const std::string n250 = std::string(247, 'n') + ".ps", n255 = std::string(252, 'm') + ".ps",
                    n256 = std::string(253, 'p') + ".ps";
  int code = -3;
  const std::string s =
      passer("TRACEUR 15 'a.ps'\nDESSIN\nGEOMETRIE\nSAUVER '" + n250 + "'\nSAUVER '" + n255 + "'\nSAUVER '" + n256 + "'\n",
             code);
  EXPECT_EQ(code, 1) << s;
  for (const std::string& n : {n250, n255}) EXPECT_EQ(COMPTER(LIRE(dir_ / n), "showpage"), 1u) << n.size();
  EXPECT_EQ(COMPTER(s, " erreur : ouverture impossible du fichier : " + n256 + " (File name too long)"), 1u) << s;
  EXPECT_EQ(COMPTER(s, " erreur :"), 1u) << s;
}

// The plotter, its file and the printer's queue go with the project: saved,
// closed and opened again in the same session, it gives them back.
TEST_F(Sauver, LeTraceurVautPourLaSession) {
  int code = -3;
  const std::string s =
      passer("TRACEUR 15 'a.ps'\nENREGISTRER 'p'\nFERMER\nPROJET 'p'\nDESSIN\nGEOMETRIE\nSAUVER\n", code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  EXPECT_EQ(COMPTER(LIRE(dir_ / "a.ps"), "showpage"), 1u) << s;
}

// A project brings the drawing mode as it was saved: saved closed, opening
// it closes the drawing mode; saved open, it opens it (drawn and saved with
// no DESSIN), or keeps it open when it is.
TEST_F(Sauver, LeProjetOuvreOuFermeLeModeDessin) {
  int code = -3;
  const std::string s = passer(
      "TRACEUR 15 'a.ps'\nENREGISTRER 'ferme'\nDESSIN\nENREGISTRER 'ouvert'\nFERMER\n"
      "PROJET 'ferme'\nSAUVER\nFERMER\n"
      "PROJET 'ouvert'\nGEOMETRIE\nSAUVER\nFERMER\n"
      "PROJET 'ouvert'\nGEOMETRIE\nSAUVER\n",
      code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "le mode dessin n'est pas ouvert"), 1u) << s;
  // Each opening of 'ouvert' brings the file's mark to be rewritten: the
  // last drawing alone.
  EXPECT_EQ(COMPTER(LIRE(dir_ / "a.ps"), "showpage"), 1u) << s;
}

// A run killed while it saves drawing after drawing never leaves a cut
// file under a drawing's name: every encapsulated PostScript file there
// ends with its trailer (whatever else stays is under a temporary name).
TEST_F(Sauver, UnArretBrutalNeLaissePasDeDessinCoupe) {
  int total = 0;
  for (const int ms : {30, 120, 400}) {
    const fs::path rep = dir_ / ("arret" + std::to_string(ms));
    fs::create_directories(rep);
    essai_qor::SessionQor q(rep, rep / "sortie.txt");
    ASSERT_TRUE(q.lancee());
    q.ecrire(std::string(PORTIQUE) + "TRACEUR 30 'x.eps'\nDESSIN\nGEOMETRIE\nNUMEROTER\nECHO pret\n");
    ASSERT_TRUE(q.attendre(" pret\n")) << LIRE(rep / "sortie.txt");
    std::string sauvegardes;
    for (int k = 0; k < 400; ++k) sauvegardes += "SAUVER 'e" + std::to_string(k) + ".eps'\n";
    q.ecrire(sauvegardes);
    ::usleep(useconds_t(ms) * 1000);
    ::kill(q.pid(), SIGKILL);
    q.fin(30);
    int complets = 0;
    for (const auto& e : fs::directory_iterator(rep)) {
      const std::string nom = e.path().filename().string();
      if (e.path().extension() != ".eps") continue;
      const std::string f = LIRE(e.path());
      ASSERT_GE(f.size(), 6u) << nom;
      EXPECT_EQ(f.substr(f.size() - 6), "%%EOF\n") << ms << " ms: " << nom << " cut";
      ++complets;
    }
    EXPECT_LT(complets, 400) << "killed before the end";
    total += complets;
  }
  EXPECT_GT(total, 0) << "killed while saving, not before";
}

// A view direction has no size: a space frame seen along (1E308, 1E308,
// 1E308), (1E-300, 0, 0) or (2E-300, -1E-300, 0.5E-300) is drawn, byte for
// byte, as along (1, 1, 1), (1, 0, 0) or (2, -1, 0.5); those three differ.
TEST_F(Sauver, UneDirectionDeVueNAPasDeTaille) {
  const std::string espace =
      "STRUCTURE 4 3 2\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0. 0. 0.\n2 10. 0. 0.\n3 10. 5. 0.\n4 10. 5. 6.\n"
      "BARRE\n1 1 2\n2 2 3\n3 3 4\nCARAC\nTOUT SX 0.24 IX 0.01 IY 0.0072 IZ 0.0072\n"
      "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\nTRACEUR 15 'x.ps'\nDESSIN\nGEOMETRIE\n";
  const std::pair<const char*, const char*> vues[] = {{"1 1 1", "1E308 1E308 1E308"},
                                                      {"1 0 0", "1E-300 0 0"},
                                                      {"2 -1 0.5", "2E-300 -1E-300 0.5E-300"}};
  std::string donnees = espace;
  for (std::size_t k = 0; k < std::size(vues); ++k)
    donnees += std::string("VUE ") + vues[k].first + "\nSAUVER 'a" + std::to_string(k) + ".ps'\nVUE " +
               vues[k].second + "\nSAUVER 'b" + std::to_string(k) + ".ps'\n";
  std::ofstream(dir_ / "v.qor") << donnees << "FINIR\n";
  const int code = essai_qor::LANCER_QOR(dir_, {"v.qor"}, {}, dir_ / "sortie.txt", 120);
  const std::string s = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur"), 0u) << s;
  for (std::size_t k = 0; k < std::size(vues); ++k) {
    const std::string a = LIRE(dir_ / ("a" + std::to_string(k) + ".ps"));
    ASSERT_GT(a.size(), 1000u) << k;
    EXPECT_TRUE(a == LIRE(dir_ / ("b" + std::to_string(k) + ".ps"))) << vues[k].second;
    if (k > 0) {
      EXPECT_FALSE(a == LIRE(dir_ / "a0.ps")) << vues[k].first;
    }
  }
}

// The drawing values out of their ranges, one line each in one run: each
// line gives its own message, once, and the drawing mode goes on.
TEST_F(Sauver, LesValeursHorsLimitesSontDitesEtRefusees) {
  struct Cas {
    const char* ligne;
    const char* dit;
  };
  const Cas cas[] = {
      {"ZOOM 0", "attention : ZOOM : facteur 0 pris comme 1"},
      {"ZOOM -2", "erreur : valeur refusee : ZOOM, facteur -2 (de 0.0001 a 10000)"},
      {"ZOOM 1E308", "erreur : valeur refusee : ZOOM, facteur 1e+308"},
      {"ZOOM 2 1E308 0.5", "erreur : valeur refusee : ZOOM, point 1e+308 (de -10000 a 10000)"},
      {"ZOOM Y -1", "erreur : valeur refusee : ZOOM, facteur -1"},
      {"ZOOM EFFORT COEF 0", "attention : ZOOM : COEF 0, coefficient d'echelle inchange"},
      {"ZOOM EFFORT COEF -1", "erreur : valeur refusee : ZOOM, COEF -1 (de 1e-10 a 1e+06)"},
      {"ZOOM DEPLA MAXIMUM 0", "erreur : valeur refusee : ZOOM, MAXIMUM 0 (de 0.01 a 1000)"},
      {"ZOOM DEPLA MAXIMUM 1E308", "erreur : valeur refusee : ZOOM, MAXIMUM 1e+308"},
      {"EFFORT MZ CHARG 1 COEF -3", "erreur : valeur refusee : dessin, COEF -3"},
      {"EFFORT MZ CHARG 1 MAXIMUM 1E308", "erreur : valeur refusee : dessin, MAXIMUM 1e+308"},
      {"EFFORT MZ CHARG 1 COEF 0", "attention : COEF 0 : coefficient d'echelle calcule d'apres la taille du dessin"},
      {"EFFORT MZ CHARG 2147483648", "erreur : nombre entier hors limites : 2147483648"},
      {"EFFORT MZ CHARG 1 COULEUR 1E308", "erreur : nombre entier hors limites : COULEUR 1e+308"},
      {"COULEUR EFFORT -1E308", "erreur : nombre entier hors limites : COULEUR -1e+308"},
      {"COULEUR CABLE 1 2147483648", "erreur : nombre entier hors limites : COULEUR 2147483648"},
      {"NUMEROTER BARRE 1E308", "erreur : nombre entier hors limites : 1e+308"},
      {"NUMEROTER CABLE 1E308", "erreur : nombre entier hors limites : cable 1e+308"},
      {"SELECTER NOEUD 1E308", "erreur : nombre entier hors limites : 1e+308"},
      {"VISU PHASAGE 1E308", "erreur : nombre entier hors limites : 1e+308"},
      {"VISU CHARG 1 1E308", "erreur : nombre entier hors limites : couleur 1e+308"},
      {"VALPOINT POINT 1E308", "erreur : nombre entier hors limites : VALPOINT POINT 1e+308"},
      {"ECRAN 1E308", "erreur : nombre entier hors limites : ECRAN 1e+308"},
      {"TRACEUR 2147483648", "erreur : nombre entier hors limites : TRACEUR 2147483648"},
      {"NBMENUS 2147483648", "erreur : nombre entier hors limites : NBMENUS 2147483648"},
      {"VUE 0 0 0", "erreur : valeur refusee : VUE, direction 0 (une composante au moins non nulle)"},
  };
  std::string donnees = "DESSIN\nGEOMETRIE\n";
  for (std::size_t k = 0; k < std::size(cas); ++k)
    donnees += std::string(cas[k].ligne) + "\nECHO repere" + std::to_string(k) + "\n";
  int code = -3;
  const std::string s = passer(donnees + "ECHO fin\n", code);
  EXPECT_EQ(code, 1) << s;
  std::size_t debut = s.find(" repere0\n");
  ASSERT_NE(debut, std::string::npos) << s;
  debut = 0;
  for (std::size_t k = 0; k < std::size(cas); ++k) {
    const std::size_t fin = s.find(" repere" + std::to_string(k) + "\n", debut);
    ASSERT_NE(fin, std::string::npos) << cas[k].ligne << "\n" << s;
    const std::string morceau = s.substr(debut, fin - debut);
    EXPECT_EQ(COMPTER(morceau, cas[k].dit), 1u) << cas[k].ligne << "\n" << morceau;
    // Nothing else, but the portal's results absent from the base (no run).
    EXPECT_EQ(COMPTER(morceau, "erreur") + COMPTER(morceau, "attention") -
                  COMPTER(morceau, "erreur : graphique, verifier les donnees demandees"),
              1u)
        << cas[k].ligne << "\n"
        << morceau;
    debut = fin + 1;
  }
  EXPECT_EQ(COMPTER(s, " fin\n"), 1u) << s;
}

}  // namespace

namespace {

// DESSIN puts the decoding state through the database and back over a
// work stack reset: the shipped portal frame with DESSIN after its first
// definitions (variables set, nothing of the model yet) gives the same
// listing, line for line, as without it (the time taken and the headings'
// date aside); its
// variables and the lines after DESSIN are read once each.
TEST_F(Sauver, LEtatPasseParLaBaseAvantLeModeDessinSansRienChanger) {
  const std::string exemple = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "portique.qor");
  const std::size_t p = exemple.find("SOIT QTRAV 20.\n");
  ASSERT_NE(p, std::string::npos);
  std::string avec = exemple;
  avec.insert(p + std::string("SOIT QTRAV 20.\n").size(), "PARAMDESSIN\nDESSIN\n");
  auto listing = [&](const std::string& donnees) {
    for (const char* f : {"BASEIND", "BASEDAT", "portique.lis", "portique.err"}) fs::remove(dir_ / f);
    std::ofstream(dir_ / "p.qor") << donnees;
    const int code = essai_qor::LANCER_QOR(dir_, {"p.qor"}, {}, dir_ / "sortie.txt", 120);
    EXPECT_EQ(code, 0) << LIRE(dir_ / "sortie.txt");
    std::string l = LIRE(dir_ / "portique.lis");
    // The time taken and the date and time of the page headings aside (two
    // runs may fall on either side of a minute).
    l = std::regex_replace(l, std::regex("Temps total +: +[0-9.]+ s"), "Temps total");
    return std::regex_replace(l, std::regex("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}"), "date");
  };
  const std::string sans = listing(exemple), dessin = listing(avec);
  EXPECT_GT(COMPTER(sans, "\n"), 40u);
  EXPECT_EQ(dessin, sans);
}

}  // namespace

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

using essai_qor::ATTENDRE_REPOS;
using essai_qor::SourisProgramme;
using essai_qor::TEMPS_PROCESSUS;

// At the console on a display: MENUSOURIS typed in the window lays it out
// with its bars, and the mouse loop then waits for a click on the X
// connection without using the processor; a click on the top bar reaches
// the loop, which opens that item's pull-down menu and waits on it, idle
// too (what each item hands the decoder is the menus' own tests').
TEST_F(SourisProgramme, LaBoucleAttendSansCalculerEtRecoitLeClic) {
  const fs::path& sortie = sortie_;
  {
    essai_qor::SessionQor q(dir_, sortie);
    ASSERT_TRUE(q.lancee());
    q.ecrire("PARAMDESSIN\nDESSIN\n");
    ASSERT_TRUE(fenetre(""));
    ::sleep(1);
    ASSERT_TRUE(fenetre("key --window %1 M E N U S O U R I S Return"));
    const long avant = ATTENDRE_REPOS(q.pid());  // the bars drawn, the loop waiting for a point
    ASSERT_GE(avant, 0);
    ::sleep(3);
    const long pendant = TEMPS_PROCESSUS(q.pid()) - avant;
    EXPECT_LE(pendant, 3) << pendant << " ticks over 3 s";
    // The top bar: the window's top 3 %, at mid-width.
    ASSERT_TRUE(fenetre("mousemove --sync --window %1 400 4 click 1"));
    const long menu = ATTENDRE_REPOS(q.pid());
    ASSERT_GE(menu, 0) << "the program ended on the click: " << LIRE(sortie);
    ::sleep(3);
    EXPECT_LE(TEMPS_PROCESSUS(q.pid()) - menu, 3) << "ticks over 3 s with the pull-down open";
    EXPECT_EQ(COMPTER(LIRE(sortie), "non disponible"), 0u) << LIRE(sortie);
    ::kill(q.pid(), SIGKILL);
    q.fin(5);
  }
  const std::string s = LIRE(sortie);
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
}

}  // namespace

namespace {

// The save draws the stored picture again, not only its frame: after
// GEOMETRIE the file holds the structure's lines besides the frame's.
TEST_F(Sauver, LaSauvegardeRedessineLeDessinStocke) {
  int code = -3;
  const std::string s = passer("TRACEUR 15 'a.ps'\nDESSIN\nSAUVER 'cadre.ps'\nGEOMETRIE\nSAUVER 'portique.ps'\n", code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
  const std::size_t cadre = COMPTER(LIRE(dir_ / "cadre.ps"), " PS\n"),
                    portique = COMPTER(LIRE(dir_ / "portique.ps"), " PS\n");
  EXPECT_GT(cadre, 0u);
  EXPECT_GE(portique, cadre + 3) << "the three bars at least";
}

}  // namespace

namespace {

// The printer port named by PORT is the spooler's queue: handed as one
// argument after -d, shell characters and blanks included, never run (no
// shell reads it); a save without a name after a print goes to the same
// queue. Without PORT the queue QOR_IMPRIMANTE names is used, PORT winning
// over it; with neither, no -d.
TEST_F(Sauver, LePortNommeLaFileDImpression) {
  spouleur();
  // Each job's arguments, one a line between brackets.
  std::ofstream(dir_ / "bin" / "lp", std::ios::app)
      << "n=$(ls \"$d\" | grep -c '^args')\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$d/args$n.txt\"\n";
  struct Cas {
    const char* quoi;
    const char* donnees;
    const char* env;                 // QOR_IMPRIMANTE, nullptr: unset
    std::vector<std::string> files;  // the -d argument of each job, "" none
  };
  const std::string nom = "bureau 2; touch pirate $(touch pirate2) `touch pirate3` | x & y > z";
  const Cas cas[] = {
      {"PORT", "PORT 'NOM'\nIMPRIMER\nDESSIN\nIMPRIMER 'texte'\nSAUVER\n", nullptr, {nom, nom, nom}},
      {"PORT change entre deux", "PORT 'a'\nIMPRIMER\nPORT 'b'\nIMPRIMER\n", nullptr, {"a", "b"}},
      {"environnement seul", "IMPRIMER\n", "env_q", {"env_q"}},
      {"PORT avant l'environnement", "PORT 'a'\nIMPRIMER\n", "env_q", {"a"}},
      {"ni l'un ni l'autre", "IMPRIMER\n", nullptr, {""}},
  };
  for (const Cas& c : cas) {
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("args", 0) == 0 || e.path().filename().string().rfind("job", 0) == 0)
        fs::remove(e.path());
    if (c.env)
      ::setenv("QOR_IMPRIMANTE", c.env, 1);
    else
      ::unsetenv("QOR_IMPRIMANTE");
    std::string d = c.donnees;
    if (const auto p = d.find("NOM"); p != std::string::npos) d.replace(p, 3, nom);
    int code = -3;
    const std::string s = passer(d, code);
    ::unsetenv("QOR_IMPRIMANTE");
    EXPECT_EQ(code, 0) << c.quoi << "\n" << s;
    EXPECT_EQ(COMPTER(s, "erreur"), 0u) << c.quoi << "\n" << s;
    for (std::size_t j = 0; j < c.files.size(); ++j) {
      const std::string a = LIRE(dir_ / ("args" + std::to_string(j) + ".txt"));
      ASSERT_FALSE(a.empty()) << c.quoi << " job " << j << "\n" << s;
      if (c.files[j].empty()) {
        EXPECT_EQ(a.find("[-d]"), std::string::npos) << c.quoi << "\n" << a;
      } else {
        EXPECT_NE(a.find("[-d]\n[" + c.files[j] + "]\n"), std::string::npos) << c.quoi << "\n" << a;
      }
    }
    EXPECT_FALSE(fs::exists(dir_ / ("args" + std::to_string(c.files.size()) + ".txt"))) << c.quoi;
  }
  for (const char* f : {"pirate", "pirate2", "pirate3", "z"}) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
}

}  // namespace

namespace {

// At the console on a display, in the mouse-menu window: a click in the
// command echo line opens typing there, which waits on the X connection
// without using the processor; a command typed there and ended by Return
// runs (its file appears), and the next one is typed there too; a typed
// line ended by a click on the top bar is dropped and that click opens the
// bar's pull-down at once.
TEST_F(SourisProgramme, LaLigneDEchoSeTapePuisRendLaSouris) {
  const fs::path &dir = dir_, &sortie = sortie_;
  {
    essai_qor::SessionQor q(dir, sortie);
    ASSERT_TRUE(q.lancee());
    q.ecrire("PARAMDESSIN\nTRACEUR 15 'a.ps'\nDESSIN\n");
    ASSERT_TRUE(fenetre(""));
    ::sleep(1);
    ASSERT_TRUE(fenetre("key --window %1 M E N U S O U R I S Return"));
    ::sleep(2);
    // The command echo line: 1.6 scroll-bar thicknesses (2.1 % of the
    // width each) above the bottom, at mid-width.
    ASSERT_TRUE(fenetre("getwindowgeometry %1"));
    std::smatch m;
    const std::string g = LIRE(dir / "x.txt");
    ASSERT_TRUE(std::regex_search(g, m, std::regex(R"((\d+)x(\d+))"))) << g;
    const int l = std::stoi(m[1]), h = std::stoi(m[2]);
    const int y = h - 1 - int(1.6 * 0.021 * l);
    ASSERT_TRUE(fenetre("mousemove --sync --window %1 " + std::to_string(l / 2) + " " + std::to_string(y) +
                        " click 1"));
    const long avant = ATTENDRE_REPOS(q.pid());
    ASSERT_GE(avant, 0) << LIRE(sortie);
    ::sleep(3);
    EXPECT_LE(TEMPS_PROCESSUS(q.pid()) - avant, 3) << "ticks over 3 s while typing waits";
    ASSERT_TRUE(fenetre("type --window %1 \"SAUVER 'tape.ps'\""));
    ASSERT_TRUE(fenetre("key --window %1 Return"));
    for (int i = 0; i < 100 && !fs::exists(dir / "tape.ps"); ++i) ::usleep(100000);
    EXPECT_TRUE(fs::exists(dir / "tape.ps")) << LIRE(sortie);
    ASSERT_TRUE(fenetre("type --window %1 \"NOUED\""));
    ASSERT_TRUE(fenetre("mousemove --sync --window %1 " + std::to_string(l / 2) + " 4 click 1"));
    const long menu = ATTENDRE_REPOS(q.pid());
    ASSERT_GE(menu, 0) << "the program ended on the click: " << LIRE(sortie);
    ::sleep(2);
    EXPECT_LE(TEMPS_PROCESSUS(q.pid()) - menu, 3) << "ticks over 2 s with the pull-down open";
    ::kill(q.pid(), SIGKILL);
    q.fin(5);
  }
  const std::string s = LIRE(sortie);
  EXPECT_EQ(COMPTER(s, "erreur :"), 0u) << s;
  EXPECT_EQ(COMPTER(s, "mot inconnu"), 0u) << "the line ended by a click is not run:\n" << s;
}

}  // namespace

namespace {

// A structure of 20,000 nodes (10,000 bars, each joining two nodes of a 200
// x 100 grid), written by the test: its DXF drawing holds every node's
// marker (one POINT each), with no table overflow reported.
TEST_F(Sauver, UnDessinDeVingtMilleNoeudsMontreChaqueNoeud) {
  std::ofstream f(dir_ / "g.qor");
  f << "STRUCTURE 20000 10000 1\nOPTIONS PLAN\nNBPTE 20000\nNOEUD\n";
  for (int j = 0; j < 100; ++j)
    for (int i = 0; i < 200; ++i) f << j * 200 + i + 1 << ' ' << 0.5 * i << ' ' << 0.5 * j << '\n';
  f << "BARRE\n";
  for (int b = 1; b <= 10000; ++b) f << b << ' ' << 2 * b - 1 << ' ' << 2 * b << '\n';
  f << "CARAC\nTOUT SX 1 IZ 1 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY RZ\nPARAMDESSIN\nTRACEUR 12 'g.dxf'\nDESSIN\n"
       "GEOMETRIE\nSAUVER\nFINIR\n";
  f.close();
  const int code = essai_qor::LANCER_QOR(dir_, {"g.qor"}, {}, dir_ / "sortie.txt", 120);
  const std::string s = LIRE(dir_ / "sortie.txt");
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(COMPTER(s, "GKS erreur"), 0u) << s;
  EXPECT_EQ(COMPTER(LIRE(dir_ / "g.dxf"), "\nPOINT\n"), 20000u);
}

}  // namespace
