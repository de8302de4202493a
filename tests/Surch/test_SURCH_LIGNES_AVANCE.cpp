// The moving-load run with the objects' influence lines computed ahead of
// the one being studied (QOR_LIGNES_AVANCE objects; 0: each object's lines
// computed when it is reached), and with the loads placed by one thread or
// by four of the program's pool (the processors it is given), through the
// program as an engineer runs it. Whatever the window and the threads, a run gives the
// same listing, error file, console and database files to the byte (clock
// lines aside), and reports its objects, its warnings and its failures in
// the order the data gives them: a run that goes through, the same with a
// support of no stiffness (a request that solves no line), a structure that
// warns of a small pivot once, a section whose lines the kernel refuses and
// a case the traffic-load computation refuses in the middle of the objects
// (the run stops there, nothing of the later objects reported), a run
// without a case, one with a single object, and a deck grillage under the
// traffic engine whose concomitant torsions come from tied placements (the
// shipped LM1 example: each section's results must not hang on the sections
// computed before it on the same thread).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"
#include "PROCESSEURS.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::LIRE;
using essai_surch::BETON;
using essai_surch::poutre;

// What a run leaves that the user sees: the exit code, the console, the
// listing and the error file (their clock and time lines masked), and
// where its two database files were put.
struct Sorties {
  int code = -1;
  std::string console, listing, erreurs;
  fs::path base;  // its database files: base.BASEDAT, base.BASEIND
};

// Whether two files hold the same bytes, read a block at a time (the index
// file is some hundreds of megabytes, most of it a hole).
bool memes_octets(const fs::path& a, const fs::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb || fs::file_size(a) != fs::file_size(b)) return false;
  std::vector<char> ba(1 << 20), bb(1 << 20);
  while (fa && fb) {
    fa.read(ba.data(), std::streamsize(ba.size()));
    fb.read(bb.data(), std::streamsize(bb.size()));
    if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
  }
  return true;
}

std::string masquer(const std::string& t) {
  static const std::regex horloge(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2})"), temps(R"(Temps (de calcul|total) *:.*)");
  return std::regex_replace(std::regex_replace(t, horloge, ""), temps, "");
}

class LignesAvance : public essai_surch::Lancement {
 protected:
  // Runs `donnees` with the window `avance` (nullptr: the program's default)
  // on `processeurs` processors, in the same directory emptied first (the
  // database keeps the directory's path); its database files are then moved
  // into `dir_` under the names `nom`.BASEDAT and `nom`.BASEIND.
  Sorties executer(const std::string& donnees, const char* avance, int processeurs, const char* nom) {
    const fs::path d = dir_ / "run";
    fs::remove_all(d);
    fs::create_directories(d);
    std::ofstream(d / "donnees.qor") << donnees;
    std::ofstream(d / "reponses.txt") << "\n";
    if (avance)
      ::setenv("QOR_LIGNES_AVANCE", avance, 1);
    else
      ::unsetenv("QOR_LIGNES_AVANCE");
    Sorties s;
    {
      const essai_surch::Processeurs p(processeurs);
      s.code = essai_qor::LANCER_QOR(d, {"donnees.qor"}, (d / "reponses.txt").string(), d / "sortie.txt", 120);
    }
    ::unsetenv("QOR_LIGNES_AVANCE");
    s.console = masquer(LIRE(d / "sortie.txt"));
    s.listing = masquer(LIRE(d / "donnees.lis"));
    s.erreurs = masquer(LIRE(d / "donnees.err"));
    for (const char* f : {"BASEDAT", "BASEIND"})
      if (fs::exists(d / f)) fs::rename(d / f, dir_ / (std::string(nom) + "." + f));
    s.base = dir_ / nom;
    return s;
  }
};

// A run's outputs are those of the reference run: exit code, console,
// listing, error file, and database files to the byte.
void memes_sorties(const Sorties& s, const Sorties& ref) {
  EXPECT_EQ(s.code, ref.code);
  EXPECT_EQ(s.console, ref.console);
  EXPECT_EQ(s.listing, ref.listing);
  EXPECT_EQ(s.erreurs, ref.erreurs);
  for (const char* f : {".BASEDAT", ".BASEIND"})
    EXPECT_TRUE(memes_octets(fs::path(s.base) += f, fs::path(ref.base) += f)) << f;
}

// The console lines that tell which objects were studied and what was
// reported about them, in their order.
std::vector<std::string> suivi(const std::string& console) {
  std::vector<std::string> r;
  std::istringstream f(console);
  for (std::string l; std::getline(f, l);)
    if (l.find("etude de l") != std::string::npos || l.rfind(" erreur", 0) == 0 ||
        l.rfind(" attention : structure", 0) == 0)
      r.push_back(l);
  return r;
}

// A single axle of 100 on a deck of one zone; the case `cas` then the
// results asked for.
std::string essieu(const std::string& barres, const std::string& cas, const std::string& resultats) {
  return "TABLIER CLASSE 1\nPARAMETRE 0.25\nBARRE " + barres +
         "\nZONES\n1 LARG 2.0 VOIES 1\nCONVOI 1 'essieu de 100'\nFILE 1\nESSIEUX\n"
         "1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.\n" +
         cas + "EXECUTER SURCH\n" + resultats + "FINIR\n";
}

// Three spans of 10 m on a pin, a spring (vertical only) and two rollers;
// fibres on every bar, the efforts alone at 5 m on bar 1, the efforts and
// displacements at the ends and middles of bars 2 and 3; three cases (the
// axle, the sidewalk load, the fibre stresses), all their results listed.
const std::string PONT = "ERREUR 'donnees.err'\nLISTING 'donnees.lis'\n" + poutre({0, 10, 20, 30}, 4) + R"(TOUT SX 6. IZ 2.5 VY 2. WY 1.
SECTIONS CUMULER
EFFORT 1
SECTION ABSOLU 5.
EFFORT DEPLA 2, 3
SECTION RELATIF 0, 0.5, 1
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DIAGONALE 0. 540000. 0.
3 NOEUD 3 DY
4 NOEUD 4 DY
)" + BETON +
                         essieu("1 A 3",
                                "SURCH 1 'essieu'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.05\n"
                                "SURCH 2 'trottoir'\nZONE 1\nTROTTOIR RELAXATION 0.\n"
                                "SURCH 3 'contraintes'\nCONTR\nZONE 1\nCONVOI 1 PASCALCUL 0.05\n",
                                "RESULTATS SURCH TOUT APPUI TOUT BARRE TOUT\nRESULTATS SURCH TOUT BARRE TOUT DEPLA\n"
                                "RESULTATS SURCH TOUT BARRE TOUT CONTR\n");

// The same deck with a fifth support at node 3 of no stiffness in any
// direction: its request solves no line (its family keeps the point count
// of the object before it), among the objects the threads take.
const std::string SANS_RAIDEUR = [] {
  std::string t = std::regex_replace(PONT, std::regex("STRUCTURE 4 3 4\n"), "STRUCTURE 4 3 5\n");
  return std::regex_replace(t, std::regex("4 NOEUD 4 DY\n"), "4 NOEUD 4 DY\n5 NOEUD 3 DIAGONALE 0. 0. 0.\n");
}();

// Two spans of 20 m and, beyond node 3, a link of 0.1 m to node 4 whose
// area and inertia are 1e9 times the beam's: the factorisation of K loses
// digits at node 4's rotation, the warning comes with the first object's
// lines (they factorise K), once, whatever the objects after it.
const std::string PIVOT = "ERREUR 'donnees.err'\nLISTING 'donnees.lis'\n" + poutre({0, 20, 40, 40.1}, 3) + R"(1 A 2 SX 6. IZ 3. VY 1. WY 1.
3 SX 6.E9 IZ 3.E9 VY 1. WY 1.
SECTIONS CUMULER
EFFORT DEPLA 1, 2
SECTION ABSOLU 8.75
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
)" + BETON +
                          essieu("1, 2", "SURCH 1 'essieu'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.05\n",
                                 "RESULTATS SURCH 1 APPUI TOUT BARRE TOUT\n");

// Three spans of 20 m; bars 1 and 2 get a section at 25 m, beyond bar 1's
// end: the kernel gives no line there, after the four supports' lines, and
// the run stops on bar 1 (bars 2 and 3 are not reached).
const std::string LIGNE_REFUSEE =
    "ERREUR 'donnees.err'\nLISTING 'donnees.lis'\n" + poutre({0, 20, 40, 60}, 4) + R"(TOUT SX 6. IZ 3. VY 1. WY 1.
SECTIONS CUMULER
EFFORT 1, 2
SECTION ABSOLU 25.
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
4 NOEUD 4 DY
)" + BETON +
                                  essieu("1 A 3", "SURCH 1 'essieu'\nEFFORT MZ\nZONE 1\nCONVOI 1 PASCALCUL 0.05\n",
                                         "RESULTATS SURCH 1 APPUI TOUT BARRE TOUT\n");

// A simple span of 20 m (supports 1 and 2) beside, and unconnected to, a
// two-span deck (supports 3 to 5) that carries the loads; the axle's step
// is 0, refused where it is given: the case is not stored, and the run
// studies every object with no case, the same whatever computes them.
const std::string CAS_REFUSE = R"(ERREUR 'donnees.err'
LISTING 'donnees.lis'
STRUCTURE 5 3 5
OPTIONS PLAN
NBPTE 20
NOEUD
1 0. -10.
2 20. -10.
3 0. 0.
4 20. 0.
5 40. 0.
BARRE
1 1 2
2 3 4
3 4 5
CARAC
TOUT SX 6. IZ 3. VY 1. WY 1.
SECTIONS CUMULER
EFFORT 1 A 3
SECTION ABSOLU 10.
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DX DY
4 NOEUD 4 DY
5 NOEUD 5 DY
)" + BETON +
                               essieu("2, 3",
                                      "SURCH 1 'essieu'\nEFFORT MZ\nZONE 1\nCONVOI 1 DIRECTION 3 PASCALCUL 0.\n",
                                      "RESULTATS SURCH 1 APPUI TOUT BARRE TOUT\n");

// Two spans, no case stored (EXECUTER SURCH 7 names the missing case; the
// next EXECUTER SURCH has none): every object studied, no load placed.
const std::string SANS_CAS = "ERREUR 'donnees.err'\nLISTING 'donnees.lis'\n" + poutre({0, 20, 40}, 3) + R"(TOUT SX 6. IZ 3. VY 1. WY 1.
)" + BETON + R"(APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
TABLIER CLASSE 1
BARRE 1, 2
ZONES
1 LARG 2.0 VOIES 1
EXECUTER SURCH 7
EXECUTER SURCH
FINIR
)";

// A cantilever clamped at node 1 without study sections (NBPTE 0): one
// object, the support, under the sidewalk load.
const std::string UN_OBJET =
    "ERREUR 'donnees.err'\nLISTING 'donnees.lis'\n" + poutre({0, 20}, 1, "PLAN", 0) + R"(TOUT SX 6. IZ 3. VY 1. WY 1.
)" + BETON + R"(APPUI
1 NOEUD 1 DX DY RZ
TABLIER CLASSE 1
BARRE 1
ZONES
1 LARG 2.0 VOIES 1
SURCH 1 'trottoir'
EFFORT MZ
ZONE 1
TROTTOIR
EXECUTER SURCH
RESULTATS SURCH 1 APPUI TOUT BARRE TOUT
FINIR
)";

// A shipped example, its listing and error file renamed: the two-girder
// grillage under LM1 and Bc trucks (the traffic engine), the three-span
// deck under Bc trucks, A(l) and the Mc120 tank (the French rules on the
// influence lines).
std::string exemple(const std::string& nom) {
  const std::string t = LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / (nom + ".qor"));
  return std::regex_replace(std::regex_replace(t, std::regex("'" + nom + "\\.lis'"), "'donnees.lis'"),
                            std::regex("'" + nom + "\\.err'"), "'donnees.err'");
}

const std::string APPUI = "  etude de l'appui :", BARRE = " etude de la barre :";

TEST_F(LignesAvance, SameRunWhateverTheLinesComputedAheadAndTheThreads) {
  struct Cas {
    const char* nom;
    const std::string& donnees;
    bool reussi;                    // the run ends without an error
    std::vector<std::string> suivi;  // the objects and the reports about them, in order (empty: not checked)
  };
  const std::string lm1 = exemple("grillage_lm1"), convois = exemple("charges_mobiles");
  ASSERT_NE(lm1.find("'donnees.lis'"), std::string::npos);
  ASSERT_NE(convois.find("'donnees.lis'"), std::string::npos);
  const Cas cas[] = {
      {"pont", PONT, true,
       {APPUI + "1", APPUI + "2", APPUI + "3", APPUI + "4", BARRE + "1", BARRE + "2", BARRE + "3"}},
      {"appui sans raideur", SANS_RAIDEUR, true,
       {APPUI + "1", APPUI + "2", APPUI + "3", APPUI + "4", APPUI + "5", BARRE + "1", BARRE + "2", BARRE + "3"}},
      {"pivot", PIVOT, true,
       {APPUI + "1",
        " attention : structure potentiellement instable, noeud:          4 - degre liberte:         3",
        APPUI + "2", APPUI + "3", BARRE + "1", BARRE + "2", BARRE + "3"}},
      {"ligne refusee", LIGNE_REFUSEE, false,
       {APPUI + "1", APPUI + "2", APPUI + "3", APPUI + "4", BARRE + "1", " erreur : Structure Instable"}},
      {"cas refuse", CAS_REFUSE, false,
       {" erreur : valeur refusee : surcharge 1, PASCALCUL 0 (positive et au plus 100000)", APPUI + "1",
        APPUI + "2", APPUI + "3", APPUI + "4", APPUI + "5", BARRE + "1", BARRE + "2", BARRE + "3"}},
      {"sans cas", SANS_CAS, false,
       {" erreur : la surcharge :         7 n'est pas definie", APPUI + "1", APPUI + "2", APPUI + "3", BARRE + "1",
        BARRE + "2"}},
      {"un objet", UN_OBJET, false,
       {" erreur : barres sans sections d'etude : NBPTE doit preceder BARRE (nombre maximal de sections d'etude)",
        APPUI + "1"}},
      {"grillage LM1", lm1, true, {}},
      {"convois", convois, true, {}},
  };
  // The program's own window (two objects ahead) on one processor and on
  // four (the loads then placed by four threads, from four objects on), and
  // no window on four.
  const std::pair<const char*, int> variantes[] = {{nullptr, 1}, {nullptr, 4}, {"0", 4}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Every object's lines computed on reaching it, on the main thread alone.
    const Sorties ref = executer(c.donnees, "0", 1, "ref");
    if (!c.suivi.empty()) {
      EXPECT_EQ(suivi(ref.console), c.suivi) << ref.console;
    }
    EXPECT_EQ(ref.console.find("! Des erreurs") == std::string::npos, c.reussi) << ref.console;
    EXPECT_FALSE(ref.listing.empty());
    EXPECT_TRUE(fs::exists(fs::path(ref.base) += ".BASEDAT"));
    for (const auto& [avance, processeurs] : variantes) {
      SCOPED_TRACE(std::string(avance ? avance : "-") + " " + std::to_string(processeurs));
      memes_sorties(executer(c.donnees, avance, processeurs, "run"), ref);
    }
  }
}


// The lines solved one by one (QOR_LIGNES_RECIPROQUES=0): the threads of
// the pool then solve each of their objects' lines on vectors of their own
// (on one processor the last line of each request is solved on K's own
// right-hand side), and the run is the same to the byte as on one
// processor, a refused line stopping it at the same object.
TEST_F(LignesAvance, SameRunWhenEachLineIsSolvedOnItsOwn) {
  struct Cas {
    const char* nom;
    std::string donnees;
  };
  const Cas cas[] = {{"pont", PONT}, {"ligne refusee", LIGNE_REFUSEE}, {"grillage LM1", exemple("grillage_lm1")}};
  ::setenv("QOR_LIGNES_RECIPROQUES", "0", 1);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Sorties ref = executer(c.donnees, "0", 1, "ref");
    EXPECT_FALSE(ref.listing.empty());
    memes_sorties(executer(c.donnees, nullptr, 4, "run"), ref);
  }
  ::unsetenv("QOR_LIGNES_RECIPROQUES");
}

// The shipped LM1 grillage is symmetric across: lane placements that mirror
// each other give the same extremes to the last bits, and their concomitant
// torsions of opposite signs. The listing does not hang on those bits: it is
// the same with the kernel's lines read through its kept coefficients or
// every bar by its tables (the same lines to rounding), and with the
// carriageway a rounding narrower or wider (6.99999999999999, 7.00000000000001).
TEST_F(LignesAvance, TiedPlacementsDoNotHangOnTheLinesLastBits) {
  const std::string lm1 = exemple("grillage_lm1");
  ASSERT_NE(lm1.find("1 LARG 7.0\n"), std::string::npos);
  const Sorties ref = executer(lm1, nullptr, 1, "ref");
  ASSERT_EQ(ref.code, 0) << ref.console;
  ASSERT_NE(ref.listing.find("Min"), std::string::npos);
  const auto memes = [&](const Sorties& s) {
    EXPECT_EQ(s.code, ref.code);
    EXPECT_EQ(s.console, ref.console);
    EXPECT_EQ(s.listing, ref.listing);
    EXPECT_EQ(s.erreurs, ref.erreurs);
  };
  {
    SCOPED_TRACE("lines by the tables");
    ::setenv("QOR_LIGNES_COEFFICIENTS", "0", 1);
    const Sorties s = executer(lm1, nullptr, 1, "tables");
    ::unsetenv("QOR_LIGNES_COEFFICIENTS");
    memes(s);
  }
  for (const char* largeur : {"6.99999999999999", "7.00000000000001"}) {
    SCOPED_TRACE(largeur);
    std::string d = lm1;
    d.replace(d.find("1 LARG 7.0\n"), 11, std::string("1 LARG ") + largeur + "\n");
    memes(executer(d, nullptr, 1, "largeur"));
  }
}

}  // namespace
