// The grammar interpreter, on grammar tables written as the command handlers
// write them, and on small tables for each control code.
#include <algorithm>
#include <optional>
#include <vector>

#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "LECTEUR_ESSAI.hpp"

using namespace DEC_MOD;

namespace {

using Grammaire = essai::Lecteur;
using Table = std::vector<std::int16_t>;

// ---- project commands: open, destroy, close/save/end ------------------------------
Table OUVRIR = {-8, 2, 3, -4, -6, 12, -10, -9, 2, -15, 3,                          // 1
                -1, 1, 0, -4, -8, 1, 6, 285, -1, 1, 1, -6, 28, -13, -6, 28,          // 12
                -8, 1, 3, -10, -9, 1, -15, 3};                                     // 28
const Table PT_OUVRIR = {1, 12, 28, 36};

TEST_F(Grammaire, OpenProjectTable) {
  struct Cas {
    const char* ligne;
    int cas;
    int slot1;
    const char* nom;
  } cas[] = {
      {"pro 'pont' creer\n", 1, 1, "pont"},
      {"pro 'l''ouvrage'\n", 1, 0, "l'ouvrage"},
      {"pro\n", 2, 7, ""},
      {"pro 12\n", 3, 7, ""},
      {"pro 'pont' 12\n", 3, 0, "pont"},
      // the line built for a project named on the command line
      {"pro  'C:\\qor\\l''ouvrage.qoi'\n", 1, 0, "C:\\qor\\l'ouvrage.qoi"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(std::string(c.ligne) + "noeud\n");
    commande(284);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_LG_CHAINE = 0;
    TVD_ICLE(1) = 7;
    Table t = OUVRIR;
    const auto r = decoder(t, PT_OUVRIR);
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(TVD_ICLE(1), c.slot1);
    EXPECT_EQ(texte_lu(), c.nom);
    // The end of the line stays pending, then the next command comes.
    EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 1);
    EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_LIGNE);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    EXPECT_EQ(suivant().code, 6);
  }
}

TEST_F(Grammaire, DestroyTable) {
  Table base = {-8, 2, 6, 284, -1, 1, 284, -6, 18, 150, -1, 1, 150, -6, 18, -15, 2,  // 1
                -8, 1, 3, -4, -6, 26, -15, 2,                                      // 18
                -4, -8, 1, 3, -10, -9, 1, -15, 2};                                 // 26
  const Table pt = {1, 18, 26, 35};
  struct Cas {
    const char* ligne;
    int cas;
    int slot1;
  } cas[] = {{"detruire projet 'a'\n", 1, 284},
             {"detruire fichier 'b.txt'\n", 1, 150},
             {"detruire 'a'\n", 2, 0},
             {"detruire projet\n", 2, 284},
             {"detruire projet 'a' 'b'\n", 2, 284}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    commande(352);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    TVD_ICLE(1) = 0;
    Table t = base;
    const auto r = decoder(t, pt);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(TVD_ICLE(1), c.slot1);
    EXPECT_EQ(r.ier, 0);
  }
}

Table FERMER = {-8, 3, 6, 329, -1, 1, 329, -6, 24, 282, -1, 1, 282, -6, 24, 152, -1, 1, 152, -6, 32, -9, 5,  // 1
                -8, 1, 3, 284, -6, 32, -6, 32,                                                         // 24
                -8, 3, 3, -10, -9, 1, -4, -6, 46, 317, -9, 5, -15, 7,                                  // 32
                -4, -8, 1, 3, -10, -9, 1, -15, 7,                                                      // 46
                -8, 3, 3, -4, -6, 69, -10, -9, 6, 317, -9, 5, -15, 8,                                  // 55
                -4, -8, 2, 3, 317, -9, 5, -10, -9, 2, -15, 7,                                          // 69
                -8, 2, 6, 283, -8, 0, 1, -9, 3, 1011, -8, 0, 1, -9, 4, -9, 3};                         // 81
const Table PT_FERMER = {1, 24, 32, 46, 55, 69, 81, 98};

TEST_F(Grammaire, CloseSaveEndTableWithTheKeywordInHand) {
  struct Cas {
    const char* ligne;
    int cas;
    int slot1;
  } cas[] = {{"enregistrer projet 'p'\n", 1, 329}, {"fermer\n", 1, 282},     {"finir 'p'\n", 1, 152},
             {"finir souris\n", 5, 152},            {"fermer 'p' 3\n", 7, 282}, {"finir 3\n", 7, 152}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    int ier = 0;
    DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);  // keyword left in hand
    Table t = FERMER;
    const auto r = decoder(t, PT_FERMER);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(TVD_ICLE(1), c.slot1);
  }
}

TEST_F(Grammaire, YesNoAndNameAnswers) {
  struct Cas {
    const char* ligne;
    int position;
    int cas;
  } cas[] = {{"oui\n", 81, 3}, {"O\n", 81, 3},  {"non\n", 81, 4},  {"N\n", 81, 4},    {"\n", 81, 3},
             {"noeud\n", 81, 3}, {"'p'\n", 55, 2}, {"\n", 55, 6},   {"souris\n", 55, 5}, {"3\n", 55, 8},
             {"'p' 'q'\n", 55, 7}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    DEC_NB_MOTS_EN_ATTENTE = 0;  // a new line is read
    Table t = FERMER;
    const auto r = decoder(t, PT_FERMER, c.position);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(r.ier, 0);
  }
}

// ---- phasing display: keyword kept in the table, loops over lines ----------------------
Table VISU = {-8, 1, 3, 324, -6, 17, -13, -8, 1, 4, -10, -11, -6, 1, -9, 5,                                   // 1
              -8, 2, 6, 272, -1, 2, 0, -6, 50, 261, -1, 2, 1, -6, 50, -13, -8, 4, 3, 90, -6, 161, 320, -6, 69,
              321, -6, 117, 3, -9, 3, -15, 6,                                                                  // 17
              -8, 1, 6, -2, -2, 1, 1, -6, 61, -15, 6,                                                          // 50
              -8, 1, 3, -10, -9, 1, -15, 6,                                                                    // 61
              -8, 4, 6, 322, -1, 1, 1, -6, 98, 260, -1, 1, 2, -6, 98, 261, -1, 1, 3, -6, 98, 3, -1, 1, 4, -6,
              109, -15, 6,                                                                                     // 69
              -8, 1, 6, -2, -2, 1, 1, -6, 109, -15, 6,                                                         // 98
              -8, 1, 3, -10, -9, 2, -15, 6,                                                                    // 109
              -8, 1, 6, -10, -1, 1, 5, -9, 2, -13, -8, 1, 3, -2, -6, 135, -15, 6,                              // 117
              -2, 1, 1, -8, 3, 6, -10, -1, 1, 6, -9, 2, 322, -1, 1, 6, -6, 109, 323, -1, 1, 7, -6, 109, -15, 6,  // 135
              -8, 3, 3, -3, -6, 175, 11, -6, 176, -10, -9, 4, -15, 6,                                          // 161
              -3, -8, 1, 6, -2, -2, 2, 1, -6, 188, -13, -6, 188,                                               // 175
              -8, 1, 3, -10, -9, 4, -15, 6};                                                                   // 188
const Table PT_VISU = {1, 17, 50, 61, 69, 98, 109, 117, 135, 161, 175, 188, 196};

TEST_F(Grammaire, PhasingDisplayTable) {
  ASSERT_EQ(VISU.size(), 195u);
  struct Cas {
    const char* ligne;
    int cas;
    int icle1;
    int icle2;
    double x1;
    double x2;
    std::vector<double> liste;
  } cas[] = {
      {"visu phasage 3\n", 1, 0, 0, 3, 0, {}},
      {"visu etat 2\n", 1, 0, 1, 2, 0, {}},
      {"visu aller instr 5\n", 2, 1, 0, 5, 0, {}},
      {"visu aller date 12.5\n", 2, 2, 0, 12.5, 0, {}},
      {"visu aller etat 4\n", 2, 3, 0, 4, 0, {}},
      {"visu aller fin\n", 2, 4, 0, 0, 0, {}},
      {"visu avancer\n", 2, 5, 0, 0, 0, {}},
      {"visu avancer 10\n", 2, 6, 0, 10, 0, {}},
      {"visu avancer 10 instr\n", 2, 6, 0, 10, 0, {}},
      {"visu avancer 3 jours\n", 2, 7, 0, 3, 0, {}},
      {"visu fin\n", 3, 0, 0, 0, 0, {}},
      {"visu charg 1 a 3\n", 4, 0, 0, 0, 0, {1, 2, 3}},
      {"visu charg 1, 4 7\n", 4, 0, 0, 0, 7, {1, 4}},
      {"visu charg tout 5\n", 4, 0, 0, 0, 5, {}},
      {"visu charg\n", 4, 0, 0, 0, 0, {}},
      {"noeud 1\n", 5, 0, 0, 0, 0, {}},
      {"visu aller\n", 6, 0, 0, 0, 0, {}},
      {"visu avancer 3 barre\n", 6, 0, 0, 3, 0, {}},
      // closed by ";" or by blanks, as the phasing menu hands them over
      {"visu avancer 10;\n", 2, 6, 0, 10, 0, {}},
      {"visu avancer 2 jours \n", 2, 7, 0, 2, 0, {}},
      {"visu aller date 12.5  \n", 2, 2, 0, 12.5, 0, {}},
      {"visu fin   \n", 3, 0, 0, 0, 0, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    int ier = 0;
    DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
    TVD_ICLE.effacer();
    TVD_X.effacer();
    Table t = VISU;
    const auto r = decoder(t, PT_VISU, 1, 2);
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.cas, c.cas);
    if (c.cas == 2 || c.cas == 6) {
      EXPECT_EQ(TVD_ICLE(1), c.icle1);
    }
    if (c.cas == 1) {
      EXPECT_EQ(TVD_ICLE(2), c.icle2);
    }
    EXPECT_EQ(TVD_X(1), c.x1);
    EXPECT_EQ(TVD_X(2), c.x2);
    EXPECT_EQ(liste(), c.liste);
  }
}

TEST_F(Grammaire, PhasingDisplayPromptsOnAnEmptyLineAndStopsAtTheEndOfInput) {
  entree("\n\nvisu fin\n");
  DEC_NB_MOTS_EN_ATTENTE = 0;
  Table t = VISU;
  auto r = decoder(t, PT_VISU, 1, 2);
  EXPECT_EQ(r.cas, 3) << "the empty lines are passed with the continuation prompt";
  // With nothing left to read, the end of the input ends the command.
  entree("");
  DEC_NB_MOTS_EN_ATTENTE = 0;
  r = decoder(t, PT_VISU, 1, 2);
  EXPECT_EQ(r.cas, 5);
  EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_ENTREE);
}

// ---- user menus ---------------------------------------------------------------------
TEST_F(Grammaire, MenuTables) {
  Table nbmax = {-8, 1, 6, -2, -2, 1, 1, -6, 12, -15, 2, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt_nbmax = {1, 12, 20};
  struct Cas {
    const char* ligne;
    int cas;
  } cas[] = {{"nbmenus 5\n", 1}, {"nbmenus\n", 2}, {"nbmenus 5 6\n", 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    commande(339);
    DEC_NB_MOTS_EN_ATTENTE -= 1;
    Table t = nbmax;
    const auto r = decoder(t, pt_nbmax, 1, 1);
    EXPECT_EQ(r.cas, c.cas);
    if (c.cas == 1) {
      EXPECT_EQ(TVD_X(1), 5);
    }
  }
  Table def = {-8, 1, 3, -2, -6, 9, -15, 5,                                           // 1
               -2, 1, 1, -4, -8, 1, 3, -10, -9, 1, -15, 5,                            // 9
               -8, 2, 4, -10, -11, -6, 21, -4, -4, -6, 51, -8, 1, 3, 187, -6, 40, -9, 4,  // 21
               -2, 2, 1, -8, 1, 3, -10, -6, 21, -15, 5,                               // 40
               -8, 1, 3, -4, -9, 2, -15, 5,                                           // 51
               -8, 1, 4, -4, -4, -6, 68, -15, 5,                                      // 59
               -8, 1, 3, -10, -9, 3, -15, 5};                                         // 68
  const Table pt_def = {1, 9, 21, 40, 51, 59, 68, 76};
  entree("defmenu 3 'Outils'\n'Zoom' 'zoom 2'\nlignesmenu 4\n\nfin\n");
  commande(340);
  DEC_NB_MOTS_EN_ATTENTE -= 1;
  DEC_LG_CHAINE = 0;
  Table t = def;
  auto r = decoder(t, pt_def, 1, 2);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(TVD_X(1), 3);
  EXPECT_EQ(texte_lu(), "Outils");
  DEC_NB_MOTS_EN_ATTENTE = 0;
  r = decoder(t, pt_def, 21, 2);
  EXPECT_EQ(r.cas, 2) << "a label and its action";
  EXPECT_EQ(texte_lu(), "Zoom");
  EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_TEXTE) << "the action stays in hand";
  DEC_NB_MOTS_EN_ATTENTE = 0;
  r = decoder(t, pt_def, 21, 2);
  EXPECT_EQ(r.cas, 4) << "lines shown, an empty line, then the end word";
  EXPECT_EQ(TVD_X(2), 4);
  EXPECT_EQ(DEC_ETAT_LECTEUR.code, 3);
}

// The drawing mode shows a user menu by handing over "menu N x y", x and y
// written in 8 characters with option 1; the menu-execution table reads it.
TEST_F(Grammaire, ComposedMenuLineDecodesAsMenuExecution) {
  const Table execution = {-8, 1, 6, -2, -2, 1, 3, -6, 12, -15, 2, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt = {1, 12, 20};
  struct Cas {
    int menu;
    double x, y;
  } cas[] = {{14, 0.25, 0.4375}, {13, 1.5, 12.75}, {4, -0.125, 0}};
  for (const auto& c : cas) {
    std::string x(8, '?'), y(8, '?');
    QOR_TRANSFORM_REEL_CHAINCAR(1, c.x, 8, x.data());
    QOR_TRANSFORM_REEL_CHAINCAR(1, c.y, 8, y.data());
    const std::string ligne = "menu " + std::to_string(c.menu) + " " + x + " " + y + " ";
    SCOPED_TRACE(ligne);
    entree(ligne + ";\n");
    commande(277);
    DEC_NB_MOTS_EN_ATTENTE -= 1;
    TVD_X.effacer();
    Table t = execution;
    const auto r = decoder(t, pt, 1, 3);
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.cas, 1);
    EXPECT_EQ(TVD_X(1), c.menu);
    EXPECT_EQ(TVD_X(2), c.x);  // exact in binary: no digit is lost in 8 characters
    EXPECT_EQ(TVD_X(3), c.y);
  }
}

// ---- transverse cuts -------------------------------------------------------------
TEST_F(Grammaire, TransverseCutTable) {
  const Table base = {-8, 1, 4, 20, -3, -6, 10, -15, 3,             // 1
                      -8, 1, 6, 54, -2, 1, 1, -6, 21, -15, 3,         // 10
                      -8, 2, 6, 83, -1, 1, 1, -6, 39, 75, -1, 1, 0, -6, 39, -13, -6, 39,  // 21
                      -8, 1, 3, -10, -9, 1, -15, 3, 0, 0};            // 39
  const Table pt = {1, 10, 21, 39, 47};
  struct Cas {
    const char* ligne;
    int cas;
    int icle1;
    double x1;
    std::vector<double> liste;
  } cas[] = {{"coupe barre 1 a 3 abscisse 2.5 absolu\n", 1, 1, 2.5, {1, 2, 3}},
             {"coupe barre 4 abscisse 0.5 relatif\n", 1, 0, 0.5, {4}},
             {"coupe barre 4 abscisse 0.5\n", 1, 9, 0.5, {4}},
             {"coupe barre abscisse 1\n", 1, 9, 1, {}},
             {"coupe 5\n", 3, 9, 0, {}},
             {"coupe barre 2 abscisse\n", 1, 9, 0, {2}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    commande(362);
    DEC_NB_MOTS_EN_ATTENTE -= 1;
    TVD_ICLE(1) = 9;
    TVD_X(1) = 0;
    Table t = base;
    const auto r = decoder(t, pt, 1, 1);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(TVD_ICLE(1), c.icle1);
    EXPECT_EQ(TVD_X(1), c.x1);
    EXPECT_EQ(liste(), c.liste);
  }
}

// ---- modal damping: clauses over several lines -------------------------------------
TEST_F(Grammaire, ModalDampingClauses) {
  const Table base = {-8, 1, 6, -2, -2, 4, 1, -9, 1, -9, 7,                                          // 1
                      -1, 1, 0, -8, 5, 3, 118, -6, 38, 453, -6, 52, 541, -6, 141, 269, -6, 95, -10, -6, 12,
                      -1, 2, 1, -9, 6,                                                               // 12
                      -1, 1, 118, -8, 1, 6, -2, -2, 1, 1, -9, 4, -9, 7,                              // 38
                      -1, 1, 453, -1, 3, 0, -1, 4, 0, -8, 1, 6, -2, -2, 4, 2, -9, 3, -6, 72,         // 52
                      -8, 2, 9, 510, -1, 3, 510, -2, 4, 1, -9, 3, 540, -1, 4, 540, -2, 5, 1, -9, 3, -6, 12,  // 72
                      -1, 1, 269, -1, 2, 0, -8, 1, 6, 11, -1, 2, 11, -6, 119, -8, 1, 4, -3, -3, -6, 119, -6, 12,  // 95
                      -8, 1, 3, 520, -6, 127, -9, 7,                                                 // 119
                      -1, 1, 520, -8, 1, 6, -2, -2, 3, 1, -9, 2, -9, 7,                              // 127
                      -8, 1, 3, 520, -6, 149, -9, 7,                                                 // 141
                      -1, 1, 541, -8, 1, 6, -2, -2, 3, 1, -9, 5, -9, 7};                             // 149
  const Table pt = {1, 12, 38, 52, 72, 95, 119, 127, 141, 149, 163};
  ASSERT_EQ(base.size(), 162u);
  entree("amortissement 4 mode 1, 2, 3 taux 0.05\nmode 4,5 taux 0.02\n  mode tout taux 0.03\n"
         "rayleigh masses 0.1 betak 0.002\nnoeud\n");
  commande(516);
  DEC_NB_MOTS_EN_ATTENTE -= 1;
  Table t = base;
  struct Etape {
    int position;
    int cas;
    int slot1;
    std::vector<double> liste;
  } etapes[] = {{1, 1, 0, {}},          {12, 2, 520, {1, 2, 3}}, {12, 2, 520, {4, 5}}, {12, 2, 520, {}},
                {12, 3, 453, {}},       {72, 3, 453, {}},        {12, 6, 0, {}}};
  for (const auto& e : etapes) {
    SCOPED_TRACE(e.position);
    const auto r = decoder(t, pt, e.position, 5);
    ASSERT_EQ(r.cas, e.cas);
    EXPECT_EQ(TVD_ICLE(1), e.slot1);
    if (e.cas == 2) {
      EXPECT_EQ(liste(), e.liste);
    }
    DEC_NB_MOTS_EN_ATTENTE = 0;  // the handler uses the token that ended the clause
  }
  EXPECT_EQ(TVD_X(4), 0.1);
  EXPECT_EQ(TVD_X(5), 0.002);
  EXPECT_EQ(TVD_X(3), 0.03);
  EXPECT_EQ(TVD_ICLE(2), 1);
}

// ---- control codes on small tables ---------------------------------------------------
TEST_F(Grammaire, ComponentSlotsFlagsAndOnceOnlyAlternatives) {
  // Items X, Y, Z once each, each with one number at the rank of its direction.
  const Table base = {-7, 4, -8, 3, 11,
                      13, -12, -4, -16, -2, -4, 0, 1, -6, 3, 1,
                      14, -12, -5, -16, -2, -5, 0, 1, -6, 3, 2,
                      15, -12, -6, -16, -2, -6, 0, 1, -6, 3, 3,
                      -8, 1, 3, -10, -9, 1, -15, 3};
  const Table pt = {1, 47};
  TDM_ITDIM(4) = 1;  // a plane frame: X and Y, no Z
  TDM_ITDIM(5) = 2;
  TDM_ITDIM(6) = 0;
  Table t = base;
  entree("x 1.5 z 3 y 2.5\nx 1 x 2\ny 7\n");
  auto r = decoder(t, pt);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(TVD_X(1), 1.5);
  EXPECT_EQ(TVD_X(2), 2.5);
  EXPECT_EQ(TVD_X(3), 0) << "no slot for a direction the problem type lacks";
  EXPECT_EQ(r.nb_x, 3) << "the dropped number still counts";
  EXPECT_EQ(r.nb_msg, 1);
  EXPECT_EQ(TVD_IMSG(3), 1);
  EXPECT_EQ(t[8], -17) << "the taken alternatives are marked";
  // A second X in one command: the alternative is used, the line is a syntax error.
  DEC_NB_MOTS_EN_ATTENTE = 0;
  r = decoder(t, pt);
  EXPECT_EQ(r.cas, 3);
  EXPECT_EQ(r.ier, 0);
  EXPECT_EQ(TVD_X(1), 1);
  EXPECT_EQ(TVD_IMSG(3), 0) << "flags are cleared at each call";
  // Starting again at 1 re-arms the marks.
  DEC_NB_MOTS_EN_ATTENTE = 0;
  r = decoder(t, pt);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(TVD_X(2), 7);
}

TEST_F(Grammaire, RearmWithoutOperandAndSlotOffsets) {
  // -7 directly before its choice (no operand) re-arms every mark of it.
  const Table base = {-14, 0, 3, -7, -8, 1, 7, 13, -16, -2, 1, 2, -6, 5, -1, 1, -7, -1, -7, 2, 5, -9, 1};
  const Table pt = {1, 24};
  TVD_X(1) = 2;
  TVD_X(2) = 1;
  TDM_ITDIM(7) = 4;
  Table g = base;
  entree("x 8 9 x 5\n");
  auto r = decoder(g, pt);
  EXPECT_EQ(r.cas, 1);
  // Offset 3 (trunc(3 + 0 * X(1))): X numbers go to slots 4 and 5; the second
  // X is refused (once only) and ends the choice.
  EXPECT_EQ(TVD_X(4), 8);
  EXPECT_EQ(TVD_X(5), 9);
  EXPECT_EQ(TVD_X(2), 2) << "X(2) := max(X(1), X(2))";
  EXPECT_EQ(TVD_ICLE(4), 4) << "slot 1 + offset 3 takes TDM_ITDIM(7)";
  EXPECT_EQ(TVD_ICLE(4 + 2 + 3), 5) << "slot TDM_ITDIM(7) + 2 + offset";
  EXPECT_EQ(g[8], -17);
  DEC_NB_MOTS_EN_ATTENTE = 0;
  entree("x 6\n");
  r = decoder(g, pt, 4);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(g[8], -17) << "re-armed by -7, then taken again";
  EXPECT_EQ(TVD_X(1), 6) << "the offset starts at 0 in each call";
}

TEST_F(Grammaire, NumbersAreCappedAtTheRealDimension) {
  const Table base = {-2, 2, 0, -9, 1};
  const Table pt = {1, 6};
  Table t = base;
  entree("1 2 3 4 5, 6 noeud\n");
  auto r = decoder(t, pt, 1, 3);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(r.nb_x, 2) << "n = 0 reads up to the dimension";
  EXPECT_EQ(TVD_X(2), 1);
  EXPECT_EQ(TVD_X(3), 2);
  EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_NOMBRE) << "the third number stays pending";
  const Table base2 = {-2, 2, 5, -9, 1};
  t = base2;
  DEC_NB_MOTS_EN_ATTENTE = 0;
  entree("1 2 3 4 5 6\n");
  r = decoder(t, pt, 1, 3);
  EXPECT_EQ(r.nb_x, 5);
  EXPECT_EQ(TVD_X(3), 5) << "later indices go to the last usable slot";
  EXPECT_EQ(TVD_X(4), 0);
}

TEST_F(Grammaire, ACountWrittenMinusKReadsTdmItdimOfKNumbers) {
  // Coordinates: as many as the problem type has, then the end of the line.
  const Table base = {-2, 1, -1, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt = {1, 12};
  struct Cas {
    int dimension;
    const char* ligne;
    int cas;
    int nb_x;
  } cas[] = {{2, "1 2\n", 1, 2}, {2, "1 2 3\n", 2, 2}, {3, "1 2 3\n", 1, 3}, {3, "1 2\n", 1, 2},
             {0, "1\n", 2, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.dimension) + " " + c.ligne);
    TDM_ITDIM(1) = c.dimension;
    TVD_X.effacer();
    Table t = base;
    DEC_NB_MOTS_EN_ATTENTE = 0;
    entree(c.ligne);
    const auto r = decoder(t, pt, 1, 9);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(r.nb_x, c.nb_x);
    EXPECT_EQ(TVD_X(3), c.dimension == 3 && c.nb_x == 3 ? 3 : 0) << "no third coordinate in a plane";
  }
}

TEST_F(Grammaire, SlotsOutsideTheirTablesAreNeverWritten) {
  testing::internal::CaptureStdout();
  Table t = {-1, 200, 5, -1, 1, 6, -9, 1};
  const Table pt = {1, 9};
  entree("\n");
  auto r = decoder(t, pt);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(TVD_ICLE(1), 6);
  EXPECT_EQ(r.nb_icle, 1);
  EXPECT_NE(sortie.find("hors limites"), std::string::npos);
}

TEST_F(Grammaire, TitlesJoinTextsAndNumbers) {
  const Table base = {-5, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt = {1, 10};
  Table t = base;
  entree("'Pont' 'sur la' 3 'riviere'\n");
  DEC_LG_CHAINE = 0;
  auto r = decoder(t, pt);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(texte_lu(), "Pont sur la 3 riviere");
  // A number first is no title.
  t = base;
  DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_LG_CHAINE = 0;
  entree("3 'x'\n");
  r = decoder(t, pt);
  EXPECT_EQ(r.cas, 2);
  EXPECT_EQ(DEC_LG_CHAINE, 0);
}

TEST_F(Grammaire, AWrongKeywordIsAHardSyntaxErrorThatSkipsTheLine) {
  testing::internal::CaptureStdout();
  const Table base = {13, -2, 1, 1, 14, -2, 2, 1, -9, 1, -15, 4};
  const Table pt = {1, 13};
  Table t = base;
  entree("x 1 z 2 3\nbarre\n");
  auto r = decoder(t, pt);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r.ier, DEC_STATUT_SYNTAXE);
  EXPECT_EQ(r.cas, 4);
  EXPECT_NE(sortie.find("mot non attendu : z (attendu : Y)"), std::string::npos) << sortie;
  EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_LIGNE) << "the rest of the line is skipped";
  DEC_NB_MOTS_EN_ATTENTE = 0;
  EXPECT_EQ(suivant().code, 20) << "decoding resumes on the next line";
  // An unknown word in the same place gives its own reader message.
  testing::internal::CaptureStdout();
  t = base;
  DEC_NB_MOTS_EN_ATTENTE = 0;
  entree("x 1 zz 2\n");
  r = decoder(t, pt);
  const std::string s2 = testing::internal::GetCapturedStdout();
  EXPECT_EQ(r.ier, DEC_STATUT_SYNTAXE);
  EXPECT_NE(s2.find("mot inconnu : zz"), std::string::npos) << s2;
}

TEST_F(Grammaire, AKeywordStepMetByANumberOrTheEndOfTheLineIsTheSequencesSyntaxCase) {
  const Table base = {13, -2, 1, 1, 14, -2, 2, 1, -9, 1, -15, 4};
  const Table pt = {1, 13};
  for (const char* ligne : {"x 1 2 3\nbarre\n", "x 1\nbarre\n"}) {
    SCOPED_TRACE(ligne);
    std::string sortie;
    const auto r = decoder_texte(base, pt, ligne, sortie);
    EXPECT_EQ(r.ier, 0) << "the command goes on with its next line";
    EXPECT_EQ(r.cas, 4);
    EXPECT_EQ(sortie, "") << "the command gives its own message";
    EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_LIGNE);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    EXPECT_EQ(suivant().code, 20);
  }
}

TEST_F(Grammaire, TheCommandsSyntaxMessageCarriesTheLineAtFault) {
  // A block command on several lines: the error is on the third line.
  const Table base = {-8, 2, 3, -2, -6, 10, -10, -9, 1, -2, 1, 2, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt = {1, 10, 21};
  entree("1 2\n3 4\n5 x\n");
  Table t = base;
  DEC_NB_MOTS_EN_ATTENTE = 0;
  int cas = 0;
  for (int i = 0; i < 6 && cas != 2; ++i) {
    cas = decoder(t, pt).cas;
    DEC_NB_MOTS_EN_ATTENTE = 0;
  }
  ASSERT_EQ(cas, 2);
  testing::internal::CaptureStdout();
  int st = ERR_MOT_INATTENDU;
  QORERR_MOD::QORERR(1096, 11, st, "x");  // what the command then says
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("5 x"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Ligne :     3"), std::string::npos) << sortie;
}

TEST_F(Grammaire, AMessageAfterEachLineOfABlockCommandNamesThatLine) {
  // Lines of numbers until the next command, as the node and bar commands.
  const Table base = {-8, 2, 4, -2, -6, 14, 0, -10, -11, -6, 1, -9, 2,  // 1
                      -2, 1, 2, -8, 1, 3, -10, -9, 1, -15, 3};         // 14
  const Table pt = {1, 14, 25};
  entree("noeud\n1 2\n\n3 4\n5 6\nbarre\n");
  commande(6);
  DEC_NB_MOTS_EN_ATTENTE -= 1;
  Table t = base;
  std::vector<std::string> lignes;
  for (int i = 0; i < 6; ++i) {
    const auto r = decoder(t, pt);
    if (r.cas != 1) break;
    testing::internal::CaptureStdout();
    int st = ERR_MOT_INATTENDU;
    QORERR_MOD::QORERR(1096, 11, st, "x");  // a message of the command about this line
    const std::string s = testing::internal::GetCapturedStdout();
    const auto l = s.find("Ligne :");
    lignes.push_back(l == std::string::npos ? s : s.substr(l, 13));
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"Ligne :     2", "Ligne :     4", "Ligne :     5"}));
}

TEST_F(Grammaire, AListThatCannotBeReadIsReportedAndStopsTheCommandOnly) {
  const Table base = {-3, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt = {1, 10};
  for (const char* ligne : {"1 a\nbarre\n", "2, $inconnue\nbarre\n", "1 a 1e9\nbarre\n"}) {
    SCOPED_TRACE(ligne);
    std::string sortie;
    const auto r = decoder_texte(base, pt, ligne, sortie);
    EXPECT_EQ(r.ier, DEC_STATUT_SYNTAXE) << "a reported input error, not a failure of the input";
    EXPECT_EQ(sortie.rfind(" erreur : liste ", 0), 0u) << sortie;
    EXPECT_NE(sortie.find("\n " + std::string(ligne).substr(0, std::string(ligne).find('\n')) + "\n --- Ligne :"),
              std::string::npos)
        << sortie;
    EXPECT_EQ(DEC_LISTE_LUE.nb, 0);
    EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_LIGNE) << "the rest of the line is skipped";
    EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 1);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    EXPECT_EQ(suivant().code, 20) << "decoding goes on after the line";
  }
}

// A comma at the end of a line is a list that would go on to the next line:
// the message says that a list holds on its line, and how long a line is.
TEST_F(Grammaire, AListCutAtTheEndOfItsLineSaysThatAListHoldsOnItsLine) {
  const Table base = {-3, -8, 1, 3, -10, -9, 1, -15, 2};
  const Table pt = {1, 10};
  std::string sortie;
  const auto r = decoder_texte(base, pt, "1, 2,\n3\n", sortie);
  EXPECT_EQ(r.ier, DEC_STATUT_SYNTAXE);
  EXPECT_EQ(sortie.substr(0, sortie.find('\n')),
            " erreur : liste mal formee : fin de ligne (une liste ne continue pas sur la ligne suivante, et une "
            "ligne tient " +
                std::to_string(DEC_ETAT_LECTEUR.lg_ligne) +
                " caracteres : une longue suite de valeurs, un accelerogramme, s'ecrit une ligne par valeur ou par "
                "pas)")
      << sortie;
}

// The node command's table: one line per call; a ";" ends a line as well,
// and what follows it on the same line is the next line of the command.
TEST_F(Grammaire, ASemicolonEndsALineAndTheRestOfTheLineIsStillRead) {
  const Table noeud = {-8, 2, 3, -3, -6, 15, -10, -6, 12, -9, 2,                    // 1
                       -11, -6, 1,                                                // 12
                       -3, -8, 2, 3, -2, -6, 33, -1, -6, 44, -8, 1, 3, -10, -9, 1, -15, 3,  // 15
                       -2, 1, -1, -8, 1, 3, -10, -9, 1, -15, 3,                   // 33
                       -7, 4, -8, 3, 11, 13, -12, -4, -16, -2, -4, 0, 1, -6, 46, 1, 14, -12, -5, -16, -2,
                       -5, 0, 1, -6, 46, 2, 15, -12, -6, -16, -2, -6, 0, 1, -6, 46, 3, -8, 1, 3, -10, -9, 1,
                       -15, 3};                                                   // 44
  const Table pt = {1, 12, 15, 33, 44, 90};
  ASSERT_EQ(noeud.size(), 89u);
  TDM_ITDIM(1) = 2;  // a plane frame
  TDM_ITDIM(4) = 1;
  TDM_ITDIM(5) = 2;
  entree("noeud 1 0 0 ; 2 5 7;3 x 8 y 9\n4, 5 1 1\nbarre 1 1 2\n");
  commande(6);
  DEC_NB_MOTS_EN_ATTENTE -= 1;
  Table t = noeud;
  std::vector<std::vector<double>> lignes;
  int cas = 0;
  for (int i = 0; i < 10 && cas != 2; ++i) {
    TVD_X.effacer();
    const auto r = decoder(t, pt, 1, 9, 3);
    ASSERT_EQ(r.ier, 0);
    cas = r.cas;
    if (cas == 1) {
      auto l = liste();
      l.push_back(TVD_X(1));
      l.push_back(TVD_X(2));
      lignes.push_back(l);
    }
  }
  EXPECT_EQ(cas, 2);
  EXPECT_EQ(lignes, (std::vector<std::vector<double>>{{1, 0, 0}, {2, 5, 7}, {3, 8, 9}, {4, 5, 1, 1}}));
  EXPECT_EQ(DEC_ETAT_LECTEUR.code, 20) << "the next command is left pending";
}

TEST_F(Grammaire, EndCodeKeepsThePositionAndTheToken) {
  const Table base = {-8, 1, 3, 13, -9, 2, -9, 1};
  const Table pt = {1, 9};
  Table t = base;
  entree("noeud\n");
  auto r = decoder(t, pt);
  EXPECT_EQ(r.cas, 1);
  EXPECT_EQ(r.position, 7) << "the position of the -9";
  r = decoder(t, pt, r.position);
  EXPECT_EQ(r.cas, 1) << "calling again there gives the same case at once";
  EXPECT_EQ(DEC_ETAT_LECTEUR.code, 6);
  EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 1);
}

TEST_F(Grammaire, AConsumedKeywordIsNotGivenBackByAnEndCodeReachedAtOnce) {
  // A handler consumed its keyword, and its table ends at once.
  const Table base = {-9, 1};
  const Table pt = {1, 3};
  entree("noeud 1\n");
  commande(6);
  DEC_NB_MOTS_EN_ATTENTE -= 1;
  Table t = base;
  decoder(t, pt);
  EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 0) << "the principal decoder must not see NOEUD again";
}

TEST_F(Grammaire, MalformedTablesEndWithAnError) {
  testing::internal::CaptureStdout();
  struct Cas {
    const char* nom;
    Table t;
  } cas[] = {{"jump outside", {-6, 99}},
             {"operand missing", {-1, 1}},
             {"loop without reading", {-6, 1}},
             {"choice past the end", {-8, 3, 5, 13}}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    entree("x\n");
    DEC_NB_MOTS_EN_ATTENTE = 0;
    const Table pt = {1, std::int16_t(c.t.size() + 1)};
    const auto r = decoder(c.t, pt);
    EXPECT_EQ(r.ier, ERR_GRAMMAIRE);
  }
  testing::internal::GetCapturedStdout();
}

TEST_F(Grammaire, RegisteredGrammarForInlineItems) {
  static Table t = {-8, 1, 6, -2, -2, 1, 2, -9, 1, -9, 2};
  static const Table pt = {1, 12};
  DEC_GRAMMAIRE_MOD::DEC_ENREGISTRER_GRAMMAIRE(77, {pt, t});
  entree("4 5\n");
  std::int32_t cas = 0;
  int ier = -1;
  DEC_DECOD_GLB_LIGN_BIS(cas, 77, TVD_ICLE, TVD_X, CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(cas, 1);
  EXPECT_EQ(TVD_X(1), 4);
  EXPECT_EQ(TVD_X(2), 5);
  testing::internal::CaptureStdout();
  DEC_DECOD_GLB_LIGN_BIS(cas, 78, TVD_ICLE, TVD_X, CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, ERR_GRAMMAIRE);
}

TEST_F(Grammaire, KeywordCodesOfATable) {
  std::int32_t codes[64];
  int nb = 0;
  DEC_GRAMMAIRE_MOD::DEC_CODES_MOTS_GRAMMAIRE(VISU, codes, nb);
  std::vector<int> v(codes, codes + nb);
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, (std::vector<int>{3, 11, 90, 260, 261, 272, 320, 321, 322, 323, 324}));
  for (int c : v) EXPECT_NE(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(c), "") << c;
}

}  // namespace

namespace {

TEST_F(Grammaire, ResultExtractionItem) {
  struct Cas {
    const char* ligne;
    int cas;
    std::vector<int> icle;     // slots 1, 2, 4
    std::vector<double> x;     // slots 1 to 5
  } cas[] = {
      {"charg 3 max barre 7 section 2 contrg 4 noeud\n", 5, {1, 154, 2}, {3, 7, 2, 4, 0}},
      {"env 1 barre 7 section 2 effort noeud\n", 5, {5, 99, 0}, {1, 7, 2, 0, 0}},
      {"geometrie noeud 12 noeud\n", 2, {0, 0, 0}, {0, 12, 0, 0, 0}},
      {"flamb facteur 2 noeud\n", 9, {13, 0, 0}, {0, 0, 0, 0, 2}},
      {"flamb 2 noeud 5 noeud\n", 1, {13, 0, 0}, {2, 5, 0, 0, 0}},
      {"histo 1 barre 3 section 1 vitesses noeud\n", 8, {14, 0, 0}, {1, 3, 1, 0, 0}},
      {"surch 2 min appui 4 noeud\n", 3, {6, 0, 1}, {2, 4, 0, 0, 0}},
      {"charg 1 cable 2 point 0 noeud\n", 6, {1, 0, 0}, {1, 2, 0, 0, 0}},
      {"longueur barre 9 noeud\n", 4, {0, 0, 0}, {0, 9, 0, 0, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    TVD_ICLE.effacer();
    TVD_X.effacer();
    TVD_IMSG(3) = 1;  // raised by the command around the item
    std::int32_t k = 0;
    int ier = -1;
    DEC_DECOD_GLB_LIGN_BIS(k, DEC_GRAMMAIRE_MOD::DEC_GRAMMAIRE_EXTRACTION, TVD_ICLE, TVD_X, CAR_MOD::CAR, bloc.VA(),
                           bloc.KA(), ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(k, c.cas);
    EXPECT_EQ((std::vector<int>{TVD_ICLE(1), TVD_ICLE(2), TVD_ICLE(4)}), c.icle);
    EXPECT_EQ((std::vector<double>{TVD_X(1), TVD_X(2), TVD_X(3), TVD_X(4), TVD_X(5)}), c.x);
    EXPECT_EQ(DEC_ETAT_LECTEUR.code, 6) << "the token after the item is left to the command";
    EXPECT_EQ(TVD_IMSG(3), 1) << "the command's flags are kept";
  }
  // Anything else: case 10, the rest of the line skipped.
  entree("barre 3\n");
  DEC_NB_MOTS_EN_ATTENTE = 0;
  std::int32_t k = 0;
  int ier = -1;
  DEC_DECOD_GLB_LIGN_BIS(k, DEC_GRAMMAIRE_MOD::DEC_GRAMMAIRE_EXTRACTION, TVD_ICLE, TVD_X, CAR_MOD::CAR, bloc.VA(),
                         bloc.KA(), ier);
  EXPECT_EQ(k, 10);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_FIN_LIGNE);
}

}  // namespace

namespace {

// View direction and legend position of the drawing mode.
TEST_F(Grammaire, ViewAndLegendTables) {
  const Table vue = {-8, 2, 3, -2, -6, 12, -10, -9, 2, -15, 3,  // 1
                     -2, 1, 3, -8, 1, 3, -10, -9, 1, -15, 3};   // 12
  const Table pt_vue = {1, 12, 23};
  const Table legende = {-8, 2, 3, -2, -6, 12, -10, -9, 2, -15, 3,  // 1
                         -2, 1, 1, -8, 1, 3, -2, -6, 23, -15, 3,    // 12
                         -2, 2, 1, -8, 1, 3, -10, -9, 1, -15, 3};   // 23
  const Table pt_legende = {1, 12, 23, 34};
  struct Cas {
    const char* ligne;
    int code;
    int cas;
  } cas[] = {{"vue 1 2 3\n", 133, 1},         {"vue\n", 133, 2},          {"vue 1 2 3 4\n", 133, 3},
             {"vue x\n", 133, 3},             {"vue 1\n", 133, 1},        {"legende 0.1 0.2\n", 281, 1},
             {"legende\n", 281, 2},           {"legende 0.1\n", 281, 3},  {"legende 0.1 0.2 0.3\n", 281, 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    entree(c.ligne);
    commande(c.code);
    DEC_NB_MOTS_EN_ATTENTE -= 1;
    Table t = c.code == 133 ? vue : legende;
    const auto r = decoder(t, c.code == 133 ? pt_vue : pt_legende, 1, c.code == 133 ? 3 : 2);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(r.ier, 0);
  }
}

}  // namespace

// A line watch sees the keyword that begins each line the table reads after
// the command's own, before the table takes it: 0 lets the table go on, a
// case ends the command there with the keyword pending; words inside a line,
// and every line once the watch is gone, are the table's alone.
TEST_F(Grammaire, LineWatchEndsTheCommandAtTheLineItRefuses) {
  // Lines of NOEUD and BARRE words until another token (case 5).
  const Table base = {-8, 3, 3, 6, -6, 1, 20, -6, 1, -10, -6, 1, -9, 5};
  const Table pt = {1, 15};
  struct Cas {
    bool garde;
    int cas;                 // the case the table ends with
    int pendant;             // the keyword left pending
    std::vector<int> vus;    // the codes the watch saw
  } cas[] = {
      {true, 7, 20, {6, 20}},  // BARRE beginning the third line ends it
      {false, 5, 3, {}},       // without the watch the table reads on to FIN
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.garde);
    entree("noeud noeud barre\nnoeud\nbarre noeud\nfin\n");
    commande(6);
    DEC_NB_MOTS_EN_ATTENTE = 0;
    std::vector<int> vus;
    Table t = base;
    Resultat r;
    {
      std::optional<DEC_GRAMMAIRE_MOD::GardeLignes> g;
      if (c.garde)
        g.emplace([&](int code) {
          vus.push_back(code);
          return code == 20 ? 7 : 0;
        });
      r = decoder(t, pt);
    }
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.cas, c.cas);
    EXPECT_EQ(vus, c.vus);
    EXPECT_EQ(DEC_NB_MOTS_EN_ATTENTE, 1);
    EXPECT_EQ(DEC_ETAT_LECTEUR.type, JETON_MOT);
    EXPECT_EQ(DEC_ETAT_LECTEUR.code, c.pendant);
  }
  // The watch is gone with its object: the next command reads every line.
  entree("noeud\nbarre\nfin\n");
  commande(6);
  DEC_NB_MOTS_EN_ATTENTE = 0;
  Table t = base;
  EXPECT_EQ(decoder(t, pt).cas, 5);
}
