// The shipped example of result drawings, run by the program without a
// display: the moment diagram, deformed shape and shear diagram of the
// two-span beam, then its first three modes, drawn with no message; a case
// or a mode that is not stored is said and the session goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "LectureEssai.hpp"

namespace {

std::string exemple(const std::string& nom = "dessin_resultats") {
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/examples/" + nom + ".qor");
  std::stringstream t;
  t << f.rdbuf();
  return t.str();
}

class ExempleDessin : public essai_lecture::LectureResultats {};

}  // namespace

TEST_F(ExempleDessin, ResultsDrawnWithoutAnyMessage) {
  ::setenv("DISPLAY", "", 1);
  DONNEES("dessin_resultats.qor", exemple());
  ASSERT_EQ(EXECUTER({"dessin_resultats.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "\n attention :"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "non disponible"), 0u) << sortie_;
}

TEST_F(ExempleDessin, MissingResultsAreSaidAndTheSessionGoesOn) {
  ::setenv("DISPLAY", "", 1);
  std::string d = exemple();
  d.insert(d.rfind("FINIR"), "EFFORT MZ CHARG 9\nDEPLA MODE 99\nDEPLA FLAMB 1\nEFFORT CHARG 1\n");
  DONNEES("f.qor", d);
  EXECUTER({"f.qor"});
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : graphique, verifier les donnees demandees"), 2u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : les resultats mode critique :         1 ne sont pas en base"),
            1u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : dessin des efforts ou des deplacements, erreur de syntaxe"), 1u)
      << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
}

// The shipped LM1 grillage and modes examples, their results drawn after
// their runs: the moving-load cases' envelopes of the grid's moments MY and
// MX (minimum and maximum curves), the deformed shape of their extremes, and
// the first three modes: nothing said.
TEST_F(ExempleDessin, ShippedExamplesDrawTheirResults) {
  ::setenv("DISPLAY", "", 1);
  const struct {
    const char* nom;
    const char* lignes;
  } cas[] = {{"grillage_lm1", "DESSIN\nEFFORT MY SURCH 1, 2\nEFFORT MX SURCH 1\nDEPLA SURCH 1\n"},
             {"modes", "DESSIN\nDEPLA MODE 1 A 3\nDEPLA DY MODE 1\n"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string d = exemple(c.nom);
    d.insert(d.rfind("FINIR"), c.lignes);
    DONNEES(std::string(c.nom) + ".qor", d);
    ASSERT_EQ(EXECUTER({std::string(c.nom) + ".qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "\n attention :"), 0u) << sortie_;
  }
}

// With the drawing mode closed (here: after the run, which closed it) the
// result drawing words skip their line with a warning, so that what follows
// them on it ("CHARG 2 ...") is never read as a command of its own; CONTRG
// keeps its meaning of the generalised-stress definition.
TEST_F(ExempleDessin, ResultWordsOutsideTheDrawingModeSkipTheirLine) {
  ::setenv("DISPLAY", "", 1);
  std::string d = exemple();
  const std::string lignes = "EFFORT MZ CHARG 2 TITRE 'ne doit pas exister'\nDEPLA CHARG 3\nCONTR VY CHARG 1\nPRESS PX CHARG 1\n"
                             "LISTER CHARG\n";
  // Between the modes' run, which closed the drawing mode, and the DESSIN
  // that opens it again.
  d.insert(d.rfind("DESSIN\n"), lignes);
  DONNEES("h.qor", d);
  EXECUTER({"h.qor"});
  // A load case 2 made of the rest of the line would be listed by LISTER
  // CHARG with its title.
  EXPECT_EQ(essai_qor::COMPTER(essai_qor::LIRE(dir_ / "h.lis"), "ne doit pas exister"), 0u);
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : DEPLA, EFFORT, CONTR et PRESS dessinent dans le mode dessin "
                                        "seulement : ligne ignoree"),
            4u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "non disponible"), 0u) << sortie_;
  EXPECT_NE(sortie_.find("fin d'execution"), std::string::npos) << sortie_;
}
