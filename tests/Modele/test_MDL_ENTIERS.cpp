// Numbers beyond the integer range where a command takes a whole number (a
// node, bar or support number, a count, an increment): message 1116 with the
// number, the object or the line left out, and reading goes on with the
// next one. One table over the model commands.
#include "MODELE_ESSAI.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;

class Entiers : public Modele {};

std::int32_t NUM_INTERNE(void (*recherche)(std::int32_t, std::int32_t&), std::int32_t u) {
  std::int32_t i = 0;
  recherche(u, i);
  return i;
}

TEST_F(Entiers, NumbersBeyondTheIntegerRangeAreRefused) {
  struct Cas {
    const char* lignes;   // after a plane frame of nodes 1 and 2
    const char* nombre;   // what message 1116 shows
    int noeuds, barres, appuis;  // counts after the lines
  } cas[] = {
      {"NOEUD\n3e9 1 1\n7 2 2\n", "noeud 3000000000", 3, 0, 0},
      {"NOEUD\n-2147483649 1 1\n", "noeud -2147483649", 2, 0, 0},
      {"BARRE\n3e9 1 2\n5 1 2\n", "barre 3000000000", 2, 1, 0},
      {"BARRE\n6 1 3e9\n7 1 2\n", "noeud 3000000000", 2, 1, 0},
      {"GENERER 3e9 BARRE 1 1 1 1 2 1\n", "nombre 3000000000", 2, 0, 0},
      {"GENERER 2 BARRE 1 1 1 1 1e10 1\n", "noeud 10000000000", 2, 0, 0},
      // the bar numbers run past the range: the generation stops there
      {"GENERER 3 BARRE 2147483000 1000 1 1 2 0\n", "barre 2147484000", 2, 1, 0},
      {"GENERER 3 NOEUD 2147483000 1000 0 1 5 0\n", "noeud 2147484000", 3, 0, 0},
      {"APPUI\n3e9 NOEUD 1 DX\n4 NOEUD 1 DX\n", "appui 3000000000", 2, 0, 1},
      {"APPUI\n1 NOEUD 3e9 DX\n", "noeud 3000000000", 2, 0, 0},
      {"BARRE\n1 1 2\nCARAC\n3e9 SX 0.2 SY 0.15 IZ 0.004\n", "barre 3000000000", 2, 1, 0},
      {"BARRE\n1 1 2\nARTICULATION\n3e9 EXTREMITE RZ\n", "barre 3000000000", 2, 1, 0},
      {"BARRE\n1 1 2\nSECTIONS CUMULER\n3e9\nSECTION 0.5\nNOEUD\n", "barre 3000000000", 2, 1, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    ASSERT_EQ(executer("STRUCTURE 20 20 5\nOPTIONS PLAN\nNBPTE 100\nNOEUD\n1 0 0\n2 4 0\n"), "");
    const auto sortie = executer(c.lignes);
    EXPECT_EQ(compter(sortie, std::string("erreur : nombre entier hors limites : ") + c.nombre), 1) << sortie;
    EXPECT_EQ(compter(sortie, "erreur"), 1) << sortie;
    EXPECT_EQ(MDL_NB_NOEUD, c.noeuds);
    EXPECT_EQ(MDL_NB_BAR, c.barres);
    EXPECT_EQ(MDL_NB_APPUI, c.appuis);
  }
  // What was taken beside the refused numbers.
  executer("NOEUD\n3e9 1 1\n7 2 2\n");
  EXPECT_GT(NUM_INTERNE(MDL_NOEUD_RECHERCHE_NUM_INT, 7), 0);
}

}  // namespace
