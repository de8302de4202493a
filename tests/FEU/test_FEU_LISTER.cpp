// The fire data listings of small fixtures, line by line: headings with
// their numbers and titles, the numbers not stored, the real fields (5
// significant digits, fixed between 0.1 and 100000, else exponent), the
// sides of a perimeter and the doublets of a law.
#include <gtest/gtest.h>

#include "ESSAI_FEU.hpp"

namespace {

using namespace essai_feu;

class Listes : public Feu {};

// Trailing blanks are the fields' own; compare without them.
std::vector<std::string> sans_fins(std::vector<std::string> v) {
  for (auto& l : v)
    while (!l.empty() && l.back() == ' ') l.pop_back();
  return v;
}

TEST_F(Listes, SectionsEtNumerosNonDefinis) {
  executer("SECTION 8 '" + std::string(60, 'T') + "'\nPERIMETRE MATERIAU 2\nY 0 Z 0 EXPOSITION 5\n"
           "Y 0.4 Z 0 EXPOSITION 6\nY 0 Z 0.3 EXPOSITION 5\n");
  comparer_lignes(sans_fins(lister(true, false, false, false, {3, 8.9})),
                  {" --- SECTION :    3 Non definie ---", "",
                   " --- SECTION :    8  --" + std::string(50, 'T') + "  ---", "", "  . Par perimetre",
                   "  . Materiau                       :      2",
                   "  . De (  0.0000    ;  0.0000    ) \u00e0 ( 0.40000    ;  0.0000    ) exposition       5",
                   "  . De ( 0.40000    ;  0.0000    ) \u00e0 (  0.0000    ; 0.30000    ) exposition       6",
                   "  . De (  0.0000    ; 0.30000    ) \u00e0 (  0.0000    ;  0.0000    ) exposition       5", ""});
  EXPECT_EQ(statut, 0);
}

TEST_F(Listes, Expositions) {
  executer("EXPOSITION 3\nEXPOSITION 4 DOUBLETS\n0 20\n30 842\n120 1049\nPROTECTION 0.05 CONVECTION 40\n");
  comparer_lignes(sans_fins(lister(false, true, false, false)),
                  {"  --- EXPOSITION :     3 ---", "", "  . Type d'exposition  : Temperature constante",
                   "  . Valeur temperature :  20.000", "  . Protection : Non",
                   "  . Coefficient thermique de convection EC1 (voir EXPOSITION, CONVLOI, dans doc/commandes.md)", "",
                   "  --- EXPOSITION :     4 ---", "", "  . Type d'exposition : LOI (temps,temperature) des gaz",
                   "          0.0000       20.000", "          30.000       842.00", "          120.00       1049.0",
                   "  . Protection : Oui", "  . Resistance thermique equivalente de la protection  : 0.50000E-01",
                   "  . Coefficient thermique de convection :  40.000", ""});
  // No list and nothing stored: nothing.
  VLD_ENREGISTREMENT_MOD::ENR_EFFACER("+EXPO", 3);
  VLD_ENREGISTREMENT_MOD::ENR_EFFACER("+EXPO", 4);
  EXPECT_TRUE(lister(false, true, false, false).empty());
}

TEST_F(Listes, AciersEtArmatures) {
  executer("TYPEACIER 12 YOUNG 2E8 BARREAU 5E5 ACIERS2 16\nARMATURES 3 'A3'\nTYPEACIER 12 POSITION 4 GENRE WY 0.05\n"
           "TYPEACIER 12 POSITION 2 LOCAL Y 0.1 Z 0.2\n");
  comparer_lignes(sans_fins(lister(false, false, true, true, {7.9, 12, 3})),
                  {"    --- ACIER :         7 Non defini  ---", "", " --- ACIER :     12  ---", "",
                   "  . Diametre                 :  16.000", "  . Section                  :  201.06",
                   "  . Module \u00e9lastique \u00e0 froid : 0.20000E+09", "  . Limite \u00e9lastique         : 0.50000E+06",
                   "  . Classe N", "  . Lamin\u00e9 \u00e0 froid", "", "    --- ACIER :         3 Non defini  ---", "",
                   " --- ARMATURE :         7 Non definie ---", "", " --- ARMATURE :        12 Non definie ---", "",
                   " --- ARMATURE :    3 --A3  ---", "", "  . aciers :          12, quantit\u00e9 :  4.0000",
                   "  . avec un enrobage inf\u00e9rieur de : 0.50000E-01", "  . aciers :          12, quantit\u00e9 :  2.0000", ""});
}

}  // namespace
