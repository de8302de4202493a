// The work counts a moving-load run adds to its --chrono table, on the
// shipped LM1 grillage (its LM1 case alone), against the counts made by hand
// from the data; and none without --chrono.
//
// The grillage: 22 bars (4 deck bars, 8 girder bars of 6.25 m, 10 cross
// girders), 4 supports held in RX and DZ, study sections at every bar's two
// ends and at the middles of bars 1 to 12: 56 sections of 3 lines (Mx, Tz,
// My) and 4 supports of 2 lines (Mx, Fz): 176 lines. The lines' step is
// 0.125 m: a deck bar of 6.25 m is cut into 50 parts (51 points, the
// junctions standing twice: 204 points), a section on a deck bar doubles its
// point on its bar (a middle's halves being 25 parts each): 205 points. So
// 12 deck sections x 3 x 205 + 44 x 3 x 204 + 8 x 204 = 35,940 points.
// The engine: at a section, the pivot My's extremes (one computation), then
// the concomitants of each other component (Mx, Tz, and with the fibres of
// CARAC the V fibre's stress; each one computation for both placements; the
// W fibre's, at the same distance, is the opposite of the V fibre's and
// takes none); at a support (the pivot My not held) each component's own
// extremes: 56 + 8 extremes. Each computation values its surface once: the two edge lines
// over the deck's 25 m, at 0.125 m (201 cells) or, for the shear and
// reaction lines (Tz at each section, Fz at each support: 60), at a fifth
// of it (1,001 cells).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace fs = std::filesystem;

namespace {

using essai_qor::LIRE;

class ComptesChrono : public essai_surch::Lancement {
 protected:
  // The shipped LM1 grillage without its second case; without the fibres'
  // distances when `fibres` is false.
  static std::string donnees(bool fibres) {
    std::istringstream f(LIRE(fs::path(QOR_SOURCE_DIR) / "examples" / "grillage_lm1.qor"));
    std::string ligne, texte;
    bool garder = true;
    while (std::getline(f, ligne)) {
      if (ligne.rfind("SURCH 2", 0) == 0) garder = false;
      if (ligne.rfind("REM EXECUTER", 0) == 0) garder = true;
      if (!fibres) ligne = std::regex_replace(ligne, std::regex(" VZ [0-9.]+ WZ [0-9.]+"), "");
      if (garder) texte += ligne + '\n';
    }
    return texte;
  }
  // The run's console and error stream; its "nb_..." counts.
  std::map<std::string, std::int64_t> executer(const std::string& d, bool chrono, std::string& sortie) {
    std::ofstream(dir_ / "donnees.qor") << d;
    std::vector<std::string> args{"donnees.qor"};
    if (chrono) args.insert(args.begin(), "--chrono");
    EXPECT_EQ(essai_qor::LANCER_QOR(dir_, args, {}, dir_ / "sortie.txt", 120), 0);
    sortie = LIRE(dir_ / "sortie.txt");
    std::map<std::string, std::int64_t> c;
    std::istringstream s(sortie);
    std::string ligne, nom;
    std::int64_t v = 0;
    while (std::getline(s, ligne)) {
      std::istringstream l(ligne);
      if (l >> nom >> v && nom.rfind("nb_", 0) == 0) c[nom] = v;
    }
    return c;
  }
};

TEST_F(ComptesChrono, LinesPointsAndEngineWorkAsCountedByHand) {
  const struct {
    bool fibres;
    std::int64_t concomitants;
  } cas[] = {{true, 56 * 3}, {false, 56 * 2}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.fibres ? "avec fibres" : "sans fibres");
    std::string sortie;
    const auto c = executer(donnees(k.fibres), true, sortie);
    EXPECT_NE(sortie.find("Travail du calcul"), std::string::npos);
    EXPECT_EQ(c.at("nb_lignes"), 176);
    EXPECT_EQ(c.at("nb_points_lignes"), 12 * 3 * 205 + 44 * 3 * 204 + 8 * 204);
    EXPECT_EQ(c.at("nb_extremes"), 56 + 8);
    EXPECT_EQ(c.at("nb_concomitants"), k.concomitants);
    const std::int64_t valuations = 56 + 8 + k.concomitants;
    EXPECT_EQ(c.at("nb_valuations"), valuations);
    EXPECT_EQ(c.at("nb_valuations_fines"), 56 + 4);
    EXPECT_EQ(c.at("nb_cellules"), 2 * (201 * (valuations - 60) + 1001 * 60));
  }
}

TEST_F(ComptesChrono, NoCountsWithoutChrono) {
  std::string sortie;
  EXPECT_TRUE(executer(donnees(true), false, sortie).empty());
  EXPECT_EQ(sortie.find("Travail du calcul"), std::string::npos);
}

}  // namespace
