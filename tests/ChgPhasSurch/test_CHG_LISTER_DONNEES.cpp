// Data listings of the load cases and phases: records stored directly, listed
// on a file without page headers, compared with lines written out by hand
// from the line layouts (field by field: b blanks, I integer, G real in 12).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "ChgPhasSurch/CHG_LISTER_DONNEES.hpp"
#include "ESSAI_CHGPHAS.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace essai_chgphas;
using namespace QOR_CHGPHS_STR_MOD;
using namespace CHGPHAS_CLASSE_ETAT;
using V = std::vector<double>;

std::string B(int n) { return std::string(size_t(n), ' '); }
// In: right-aligned in n.
std::string I(long v, int n) {
  std::string s = std::to_string(v);
  return B(n - int(s.size())) + s;
}
// A heading line of lg characters with texts at columns (the first is 1).
std::string H(int lg, std::initializer_list<std::pair<int, const char*>> textes) {
  std::string t(size_t(lg), ' ');
  for (auto [col, s] : textes) t.replace(size_t(col - 1), std::string_view(s).size(), s);
  return t;
}

// One instruction: word, order, line, command text, reals, list (-1: all).
CHGPHS1_STR instruction(int mot, V reels, V liste, int ordre = 1, int ligne = 0, const std::string& commande = "",
                  bool tous = false) {
  CHGPHS1_STR s;
  CHGPHS_STR1_FIXER_TAB_PARAM(s, reels);
  if (!tous) CHGPHS_STR1_FIXER_TAB_LIST(s, liste);
  if (!commande.empty()) CHGPHS_STR1_FIXER_TIT_PROMPT(s, std::vector<char>(commande.begin(), commande.end()));
  CHGPHS_STR1_FIXER_PARAMS(s, {mot, ordre, ligne, commande.empty() ? -1 : std::int32_t(commande.size()), 0,
                               std::int32_t(reels.size()), tous ? -1 : std::int32_t(liste.size())});
  return s;
}
CHGPHS1_STR tous(int mot, V reels, int ordre = 1, int ligne = 0, const std::string& commande = "") {
  return instruction(mot, reels, {}, ordre, ligne, commande, true);
}

class Lister : public Chgphas {
 protected:
  std::string fichier;
  void SetUp() override {
    Chgphas::SetUp();
    fichier = essai_modele::fichier_du_test("qor_lister_chg_");
  }
  void TearDown() override {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING, true);
    std::filesystem::remove(fichier);
    Chgphas::TearDown();
  }
  void structure(const std::string& type = "PLAN") { ASSERT_EQ(executer("STRUCTURE 20 20 6\nOPTIONS " + type + "\n"), ""); }
  void stocker(int numero, bool phase, const std::vector<CHGPHS1_STR>& instrs, const std::string& titre = "") {
    CHGPHS0_STR r;
    if (!titre.empty()) CHGPHS_STR0_FIXER_TITRE(r, std::vector<char>(titre.begin(), titre.end()));
    bool ok = false;
    for (const auto& s : instrs) CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, s, ok);
    CHGPHS_STR_AJOUTER_CHGPHS1_STR(r, instruction(DCX_RETOUR, {}, {}, 0), ok);
    int ier = -1;
    CHGPHS_STR_ECRIRE_EN_BD(r, numero, phase, ier);
    ASSERT_EQ(ier, 0);
  }
  // Lists on a file without page headers; the lines written.
  std::vector<std::string> lister(bool phase, int nb, V liste, int* statut = nullptr) {
    int ier = -1;
    auto lu = essai_modele::lister_dans_fichier(fichier, [&](int unite) {
      if (phase)
        PHAS_LISTER_DONNEESPHAS(unite, nb, liste, CAR_MOD::CAR, KA(), ier);
      else
        CHG_LISTER_DONNEESCHARGE(unite, nb, liste, CAR_MOD::CAR, KA(), ier);
    });
    if (statut)
      *statut = ier;
    else
      EXPECT_EQ(ier, 0);
    return lu;
  }
};

int compter_lignes(const std::vector<std::string>& lu, const std::string& l) {
  return int(std::count(lu.begin(), lu.end(), l));
}

// Headers: H of a load case, H of a phase.
std::string HC(int n) { return B(6) + "--- DEFINITION DU CHARGEMENT :" + I(n, 10) + " ---"; }
std::string HP(int n) { return B(6) + "--- DEFINITION DU PHASAGE :" + I(n, 5) + " ---"; }
// G12.5 of the values used below, written out by hand.
const std::string G10 = "  10.000    ", Gm5 = " -5.0000    ", G0 = "  0.0000    ", G1_5 = "  1.5000    ";
// Local title lines are written after one blank.
std::string TL(const std::string& l) { return " " + l; }
const std::string NOEUDS = TL(B(8) + "- Chargements des noeuds -");
const std::string COL_NOEUDS = TL(H(39, {{1, "   Noeud"}, {14, "Fx"}, {26, "Fy"}, {38, "Mz"}}));

// ---- load cases -----------------------------------------------------------------------------

// Load case 7, no title, one node load on nodes 3 and 12 of a plane frame.
TEST_F(Lister, NodeLoadsOfAPlaneFrame) {
  structure();
  stocker(7, false, {instruction(DCX_CHARG_NOEUDS, {10, -5, 0}, {3, 12})});
  essai_modele::comparer_lignes(lister(false, 1, {7.9}),
           {HC(7), "", NOEUDS, COL_NOEUDS, " " + I(3, 10) + "  " + G10 + " " + Gm5 + " " + G0,
            " " + I(12, 10) + "  " + G10 + " " + Gm5 + " " + G0, ""});
}

// Every stored load case in ascending order; none stored: nothing; a number
// not stored: "Non defini" and no skipped line; a number given twice twice.
TEST_F(Lister, ChoiceOfTheLoadCases) {
  structure();
  EXPECT_TRUE(lister(false, 0, {}).empty());
  stocker(5, false, {});
  stocker(2, false, {});
  essai_modele::comparer_lignes(lister(false, 0, {}), {HC(2), "", "", HC(5), "", ""});
  essai_modele::comparer_lignes(lister(false, 3, {4, 5, 5}), {HC(4), "", B(20) + "Non defini", "", HC(5), "", "", HC(5), "", ""});
}

// A title of 80 characters is printed up to its 71st; none: no title line.
TEST_F(Lister, Title) {
  structure();
  const std::string t = std::string(70, 'a') + "bcdefghijk";
  stocker(1, false, {}, t);
  essai_modele::comparer_lignes(lister(false, 1, {1}), {HC(1), "", " Titre : " + std::string(70, 'a') + "b", "", ""});
}

// Words in a row share a heading; 5, 1, 5 print three headings; a list of
// all objects prints one line, an empty list no line.
TEST_F(Lister, HeadingsGroupTheWordsInARow) {
  structure();
  const V u = {2, 0, 1, 0, 1, 0, -5, 0, 0, -5, 0};  // uniform Fy -5 on the whole bar, global axes
  stocker(1, false, {instruction(DCX_CHARG_BARRES_UNI, u, {1}), tous(DCX_CHARG_BARRES_UNI, u),
                     instruction(DCX_CHARG_BARRES_UNI, u, {})});
  const std::string unif = TL(B(8) + "- Chargements uniformes des barres -");
  const std::string col = TL(H(38, {{1, "Barre"}, {13, "Fx"}, {25, "Fy"}, {37, "Mz"}}));
  const std::string v = " " + G0 + " " + Gm5 + " " + G0 + B(10);
  essai_modele::comparer_lignes(lister(false, 1, {1}), {HC(1), "", unif, col, " " + I(1, 10) + "   " + v, " toutes   " + v, ""});
  stocker(2, false, {instruction(DCX_CHARG_BARRES_UNI, u, {1}), instruction(DCX_CHARG_NOEUDS, {10, -5, 0}, {3}),
                     instruction(DCX_CHARG_BARRES_UNI, u, {1})});
  const auto lu = lister(false, 1, {2});
  EXPECT_EQ(compter_lignes(lu, unif), 2);
  EXPECT_EQ(compter_lignes(lu, NOEUDS), 1);
  EXPECT_EQ(lu.size(), 2u + 3 * 3 + 1);
}

// Concentrated loads: abscissa flag 0 "Rel.", 1 blank; axes 0 "Rep. local",
// 1 blank, 2 "Projete".
TEST_F(Lister, ConcentratedLoadsAndTheirLabels) {
  structure();
  stocker(1, false, {instruction(DCX_CHARG_BARRES_CON, {1, 0, 0, 0.25, 0, -5, 0}, {4}),
                     tous(DCX_CHARG_BARRES_CON, {1, 1, 2, 1.5, 10, 0, 0})});
  const std::string col = TL(H(56, {{1, "Barre     Abscisse"}, {31, "Fx"}, {43, "Fy"}, {55, "Mz"}}));
  essai_modele::comparer_lignes(lister(false, 1, {1}),
           {HC(1), "", TL(B(8) + "- Chargements concentres des barres -"), col,
            " " + I(4, 10) + "  " + "  " + " " + " 0.25000    " + " " + "Rel." + " " + G0 + " " + Gm5 + " " + G0 +
                "Rep. local",
            " toutes" + B(1) + "  " + " " + G1_5 + " " + B(4) + " " + G10 + " " + G0 + " " + G0 + "Projete   ",
            ""});
}

// A linear load on 2 bars: 4 lines, the second of each pair in the all-objects form.
TEST_F(Lister, LinearLoadOnTwoBars) {
  structure();
  stocker(1, false, {instruction(DCX_CHARG_BARRES_LIN, {2, 1, 1, 0, 1.5, 0, -5, 0, 0, 10, 0}, {1, 2})});
  const std::string fin = " " + B(6) + " " + "Ex" + " " + G1_5 + " " + B(4) + " " + G0 + " " + G10 + " " + G0 + B(10);
  const auto debut = [](int b) {
    return " " + I(b, 10) + "  " + "Or" + " " + G0 + " " + B(4) + " " + G0 + " " + Gm5 + " " + G0 + B(10);
  };
  const auto lu = lister(false, 1, {1});
  essai_modele::comparer_lignes(std::vector<std::string>(lu.begin() + 4, lu.end()), {debut(1), fin, debut(2), fin, ""});
  EXPECT_EQ(lu[3], TL(H(56, {{1, "Barre     Abscisse"}, {31, "Fx"}, {43, "Fy"}, {55, "Mz"}})));
  // the first line's abscissa in positions 17 to 28, the second's in 12 to 23
  EXPECT_EQ(debut(1).substr(16, 12), G0);
  EXPECT_EQ(fin.substr(11, 12), G1_5);
}

// Temperatures: uniform change (T6) and gradient, plane T8 alone, space T11
// then T10.
TEST_F(Lister, Temperatures) {
  structure();
  V t(12, 0.0);
  t[5] = 10, t[7] = 1.5;
  stocker(1, false, {tous(DCX_TEMP_UNIFORME, t), instruction(DCX_TEMP_UNIFORME, t, {3}), instruction(DCX_TEMP_GRAD, t, {3})});
  essai_modele::comparer_lignes(lister(false, 1, {1}),
           {HC(1), "", TL(B(8) + "- Variations uniformes de temperature -"), TL("Barre     variation de temperature"),
            " toutes   " + std::string(" ") + G10, " " + I(3, 10) + "  " + G10, TL(B(8) + "- Gradient thermique -"),
            TL(H(12, {{1, "Barre"}, {11, "Gy"}})), " " + I(3, 10) + "  " + G1_5, ""});
}
TEST_F(Lister, SpaceGradientGivesT11ThenT10) {
  structure("ESPACE");
  V t(12, 0.0);
  t[9] = 1.5, t[10] = -5;
  stocker(1, false, {instruction(DCX_TEMP_GRAD, t, {3})});
  const auto lu = lister(false, 1, {1});
  ASSERT_EQ(lu.size(), 6u);
  EXPECT_EQ(lu[3], TL(H(24, {{1, "Barre"}, {11, "Gy"}, {23, "Gz"}})));
  EXPECT_EQ(lu[4], " " + I(3, 10) + "  " + Gm5 + " " + G1_5);
}

// Self weight: a heading per instruction with the axis of the last non-zero
// component and its sign; bar numbers 12 a line.
TEST_F(Lister, SelfWeight) {
  structure();
  V liste;
  for (int b = 1; b <= 14; ++b) liste.push_back(b);
  stocker(1, false, {tous(DCX_POIDS_P, {0, -1, 1}), instruction(DCX_POIDS_P, {1, 0, 1}, liste)});
  std::string l12 = " ";
  for (int b = 1; b <= 12; ++b) l12 += " " + I(b, 10);
  essai_modele::comparer_lignes(lister(false, 1, {1}),
           {HC(1), "", TL(B(8) + "- Poids propre ( suivant l'axe :Y neg.) -"), TL("Liste des barres :"), " toutes",
            TL(B(8) + "- Poids propre ( suivant l'axe :X pos.) -"), TL("Liste des barres :"), l12,
            "  " + I(13, 10) + " " + I(14, 10), ""});
}
TEST_F(Lister, DefaultSelfWeightOfASpaceFrame) {
  structure("ESPACE");
  stocker(1, false, {tous(DCX_POIDS_P, {0, 0, -1, 1})});
  EXPECT_EQ(lister(false, 1, {1})[2], TL(B(8) + "- Poids propre ( suivant l'axe :Z neg.) -"));
}

// Cable effects: the same three values, in the same order, for all cables
// and for a list.
TEST_F(Lister, CableEffects) {
  structure();
  const V p = {1, 0, 0, 10, -5, 1.5, 0};  // T1 oui, T3 non, T6 T4 T5
  stocker(1, false, {tous(DCX_CABLES_EFFET, p), instruction(DCX_CABLES_EFFET, p, {2})});
  const std::string v = " " + G1_5 + " " + G10 + " " + Gm5;
  essai_modele::comparer_lignes(lister(false, 1, {1}),
           {HC(1), "", TL(B(8) + "- Precontrainte -"),
            TL("Cable  Effet : Tension - Pertes ( Instant. + Relaxation + Retrait + Fluage )"),
            "  tous" + B(6) + "oui" + B(7) + "non" + B(6) + v, " " + I(2, 10) + B(12) + "oui" + B(15) + "non" + B(5) + v,
            ""});
}

// The real field: fixed form from 0.1 to below 100000 and for zero, else
// the exponent form.
TEST_F(Lister, RealField) {
  structure();
  stocker(1, false, {tous(DCX_CHARG_NOEUDS, {123456, 1.5, 0}), tous(DCX_CHARG_NOEUDS, {-0.05, 99999, 0.1})});
  const auto lu = lister(false, 1, {1});
  ASSERT_EQ(lu.size(), 7u);
  EXPECT_EQ(lu[4], "  tous   " + std::string(" 0.12346E+06") + " " + G1_5 + " " + G0);
  EXPECT_EQ(lu[5], "  tous   " + std::string("-0.50000E-01") + " " + "  99999.    " + " " + " 0.10000    ");
}

// A space frame's node loads: six components and labels.
TEST_F(Lister, SpaceFrameNodeLoads) {
  structure("ESPACE");
  stocker(1, false, {instruction(DCX_CHARG_NOEUDS, {0, 0, 10, 0, 0, 1.5}, {1})});
  const auto lu = lister(false, 1, {1});
  ASSERT_EQ(lu.size(), 6u);
  EXPECT_EQ(lu[3], TL(H(75, {{1, "   Noeud"}, {14, "Fx"}, {26, "Fy"}, {38, "Fz"}, {50, "Mx"}, {62, "My"}, {74, "Mz"}})));
  EXPECT_EQ(lu[4], " " + I(1, 10) + "  " + G0 + " " + G0 + " " + G10 + " " + G0 + " " + G0 + " " + G1_5);
}

// Support displacements of a grid.
TEST_F(Lister, GridSupportDisplacements) {
  structure("GRILLE");
  stocker(1, false, {instruction(DCX_DEPLA_APPUIS, {0, -5, 0}, {2})});
  const auto lu = lister(false, 1, {1});
  ASSERT_EQ(lu.size(), 6u);
  EXPECT_EQ(lu[2], TL(B(8) + "- Deplacements d'appuis -"));
  EXPECT_EQ(lu[3], TL(H(36, {{1, "Appui"}, {11, "Rx"}, {23, "Dz"}, {35, "Ry"}})));
  EXPECT_EQ(lu[4], " " + I(2, 10) + "  " + G0 + " " + Gm5 + " " + G0);
}

// With pages, the group's heading comes again at the top of each page.
TEST_F(Lister, HeadingRepeatedAfterAPageBreak) {
  structure();
  V noeuds;
  for (int n = 1; n <= 40; ++n) noeuds.push_back(n);
  stocker(1, false, {instruction(DCX_CHARG_NOEUDS, {10, -5, 0}, noeuds)});
  int ier = 0;
  GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(fichier.size()), fichier, CAR_MOD::CAR,
                                         ier);
  GST_GESTION_EDITION::GST_FIXER_LG_PAGE(20);
  CHG_LISTER_DONNEESCHARGE(UNITES_MOD::UNITE_LISTING, 1, V{1}, CAR_MOD::CAR, KA(), ier);
  EXPECT_EQ(ier, 0);
  UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
  const auto lu = essai_modele::lignes_fichier(fichier);
  int pages = 0;
  for (const auto& l : lu) pages += l.find("- Page") != std::string::npos;
  EXPECT_GE(pages, 3);
  EXPECT_EQ(compter_lignes(lu, NOEUDS), pages);
  EXPECT_EQ(compter_lignes(lu, COL_NOEUDS), pages);
  for (size_t i = 0; i + 2 < lu.size(); ++i)
    if (lu[i] == NOEUDS) {
      EXPECT_EQ(lu[i + 1], COL_NOEUDS);
    }
}

// ---- phases -----------------------------------------------------------------------------------

const std::string EN_TETE = TL("   Action Ligne  date      --- Description de l'action ---");
std::string K(const std::string& texte) { return "  => definition dans fichier : " + texte; }
// Layout M/E start: order, line, 12 blanks.
std::string A(int ordre, int ligne) { return " " + I(ordre, 10) + " " + I(ligne, 5) + B(12); }

// Phase 3, no title: one command activates bars 1 to 8, then changes the
// date to 28.0.
TEST_F(Lister, PhaseActivatingBarsThenChangingTheDate) {
  structure();
  const std::string cmd = "PHASAGE 3 ACTIVER BARRES 1 A 8 DATE 28";
  stocker(3, true, {instruction(DCX_ACTIV_BARRES, {}, {1, 2, 3, 4, 5, 6, 7, 8}, 1, 4, cmd),
                    instruction(DCX_CHANGER_DATE, {28.0}, {}, 2, 4)});
  std::string l1 = A(1, 4) + "Activer  barres : ", l2 = B(27);
  for (int b = 1; b <= 6; ++b) l1 += " " + I(b, 10);
  for (int b = 7; b <= 8; ++b) l2 += " " + I(b, 10);
  const std::string date = " " + I(2, 10) + " " + I(4, 5) + " " + "    28.0" + "   " + "Modification de la date";
  essai_modele::comparer_lignes(lister(true, 1, {3}), {HP(3), "", K(cmd), "", EN_TETE, l1, l2, date, ""});
  // positions: order 2..11, line 13..17, date 19..26, description from 30
  EXPECT_EQ(date.substr(18, 8), "    28.0");
  EXPECT_EQ(l1.substr(29, 18), "Activer  barres : ");
}

// Descriptions and their numbers: all bars, state recall alone, saved
// state with its number, a load word with its list, bed tensioning.
TEST_F(Lister, OneLinePerAction) {
  structure();
  stocker(1, true,
          {tous(DCX_ACTIV_BARRES, {}, 1, 2), instruction(DCX_RAPPEL_PHASAGE_ETAT, {}, {}, 2, 3),
           instruction(DCX_ETAT_SAUVER, {4}, {}, 3, 4), instruction(DCX_CHARG_NOEUDS, {10, -5, 0}, {3, 12}, 4, 5),
           instruction(DCX_POIDS_P, {0, -1, 1}, {1, 2, 3, 4, 5}, 5, 6), instruction(DCX_TENDRE_BANC, {}, {1}, 6, 7),
           instruction(DCX_DESACTIV_APPUIS_ET, {}, {2}, 7, 8)},
          "Phase de coulage");
  essai_modele::comparer_lignes(lister(true, 1, {1}),
           {HP(1), "", " Titre : Phase de coulage", "", A(1, 2) + "Activer  barres : ('tout')",
            A(2, 3) + "Rappel     etat :", A(3, 4) + "Etat :   " + " " + I(4, 10),
            A(4, 5) + "Charg. noeuds :   " + " " + I(3, 10) + " " + I(12, 10),
            A(5, 6) + "Charg. poids propre barres :" + B(8) + " " + I(1, 10) + " " + I(2, 10) + " " + I(3, 10) +
                " " + I(4, 10),
            B(27) + " " + I(5, 10), A(6, 7) + "Tendre   bancs :  " + " " + I(1, 10),
            A(7, 8) + "Desact.  appuis : " + " " + I(2, 10), ""});
}

// A command text kept from the action before prints nothing; a new one
// prints its line and the column header again; a long one takes 50
// characters a line.
TEST_F(Lister, CommandTexts) {
  structure();
  const std::string c1(40, 'x'), c2 = std::string(50, 'y') + "zz";
  stocker(2, true,
          {instruction(DCX_ACTIV_APPUIS, {}, {1}, 1, 1, c1), instruction(DCX_ACTIV_APPUIS_ET, {}, {2}, 2, 1),
           instruction(DCX_ACTIV_APPUIS, {}, {3}, 3, 2, c2)});
  essai_modele::comparer_lignes(lister(true, 1, {2}),
           {HP(2), "", K(c1), "", EN_TETE, A(1, 1) + "Activer  appuis : " + " " + I(1, 10),
            A(2, 1) + "Activer  appuis : " + " " + I(2, 10), K(std::string(50, 'y')), "", K("zz"), "", EN_TETE,
            A(3, 2) + "Activer  appuis : " + " " + I(3, 10), ""});
}

// No command text on the first action: no column header before it; a
// phase not stored: "Non defini".
TEST_F(Lister, NoHeaderWithoutCommandTextAndUndefinedPhase) {
  structure();
  stocker(1, true, {instruction(DCX_DEFINIR_ENV, {2}, {}, 1, 9)});
  essai_modele::comparer_lignes(lister(true, 2, {1, 6}),
           {HP(1), "", A(1, 9) + "Definition enveloppe :" + B(5) + " " + I(2, 10), "", HP(6), "", B(20) + "Non defini",
            ""});
}

TEST_F(Lister, Descriptions) {
  EXPECT_EQ(PHAS_LIBELLE(DCX_TEMP_GRAD), "Temp.  gradient thermique barres :");
  EXPECT_EQ(PHAS_LIBELLE(DCX_DESACTIV_APPUIS), "Desact.  appuis : ");
  EXPECT_EQ(PHAS_LIBELLE(DCX_RETOUR), "Fin phasage");
  EXPECT_EQ(PHAS_LIBELLE(0), "");
  EXPECT_EQ(PHAS_LIBELLE(55), "");
  for (int m = 1; m <= 54; ++m) EXPECT_LE(PHAS_LIBELLE(m).size(), 34u) << m;
}

// A database failure ends the listing after the header of the case being read.
TEST_F(Lister, DatabaseFailure) {
  structure();
  stocker(1, false, {});
  base.fermer();
  int st = 0;
  const auto lu = lister(false, 1, {1}, &st);
  EXPECT_EQ(st, 2);
  essai_modele::comparer_lignes(lu, {HC(1), ""});
  base.ouvrir(8192);
}

}  // namespace
