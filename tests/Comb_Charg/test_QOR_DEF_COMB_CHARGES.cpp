// The combination and envelope command decoded from text (keywords written
// by their codes), checked through the records the engine writes: terms and
// factors, number and title, every-case terms, factor ranges, governing
// options and warnings, the option lookup, syntax errors, the retry through
// "+tmp".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "CommandeEssai.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Resu_Liste/QOR_RESU_COMMANDES.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"

using namespace essai_comb;

namespace {

using Commande = CommandeEssai;

// Node value Dx of a stored combination (kind 2) or the minimum and maximum
// of an envelope (kind 5).
double dx(std::int32_t numero) { return relire(2, numero).DEPLA_NEDS.at(0); }

TEST_F(Commande, ACombinationTakesItsTermsFactorsNumberAndTitle) {
  type_pb(210);
  const double v[] = {1, 2, 4, 8};
  const std::int32_t cas[] = {1, 2, 3, 7};
  for (int k = 0; k < 4; ++k) stocker(1, cas[k], cas_valeur(210, {v[k], 0, 0}));
  // Number 3.9 -> 3; a term on the kind's line; a kind alone on its line
  // followed by two list lines, each its own term; a factor by default 1.
  const std::string sortie = executer(
      "COMB 3.9 'ELU fondamental'\n"
      "CHARG 1 1.35\n"
      "CHARG\n"
      "2 1.5\n"
      "3,7\n");
  EXPECT_EQ(sortie, "");
  const R::RESU_STR r = relire(2, 3);
  EXPECT_NEAR(r.DEPLA_NEDS[0], 1.35 * 1 + 1.5 * 2 + 4 + 8, 1e-12);
  EXPECT_EQ(std::string(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end()), "ELU fondamental");
  EXPECT_EQ(statuts, (std::vector<int>{0}));
}

// What the command writes is a results record like any case: the results
// listing prints it under its kind.
TEST_F(Commande, TheCombinationIsListedLikeAnyCase) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 2, 3}));
  stocker(1, 2, cas_valeur(210, {10, 20, 30}));
  const auto t = QOR_RESU_TABLE_COMMANDES();
  autres.insert(autres.end(), t.begin(), t.end());
  const std::string sortie = executer("COMB 3 'ELU'\nCHARG 1 1.35\nCHARG 2 1.5\nRESULTATS COMB 3 NOEUD\n");
  EXPECT_EQ(compter(sortie, " --- RESULTATS DE LA COMBINAISON :        3 ---"), 1) << sortie;
  // Node 1: 1.35 x (1, 2, 3) + 1.5 x (10, 20, 30) = (16.35, 32.7, 49.05).
  using FMT_FORTRAN_MOD::FMT_G;
  const std::string ligne = " " + FMT_FORTRAN_MOD::FMT_I(1, 10) + "     " + FMT_G(16.35, 11, 5) + " " +
                            FMT_G(32.7, 11, 5) + " " + FMT_G(49.05, 11, 5);
  EXPECT_EQ(compter(sortie, ligne), 1) << sortie;
}

TEST_F(Commande, NumbersAreTruncatedAndTheEveryCaseItemTakesAllStoredCases) {
  type_pb(210);
  stocker(1, 2, cas_valeur(210, {1, 0, 0}));
  stocker(1, 5, cas_valeur(210, {10, 0, 0}));
  // No number: 1. List 2.5 and -1.5 -> 2 and -1 (not stored: warning).
  std::string sortie = executer("COMB\nCHARG 2.5,-1.5 -2\n");
  EXPECT_EQ(compter(sortie, "attention : les resultats chargement  :        -1 ne sont pas en base de donnees."), 1)
      << sortie;
  EXPECT_DOUBLE_EQ(dx(1), -2.0);
  // Every stored load case, factor 3: 3 x (1 + 10); a negative factor is kept.
  sortie = executer("COMB 4 CHARG TOUT 3\nCHARG 5 -1\n");
  EXPECT_EQ(sortie, "");
  EXPECT_DOUBLE_EQ(dx(4), 3.0 * 11 - 10);
}

// A kind after a term's factor begins the next term on the same line, as
// the command's form allows: CHARG 1 1. PHASAGE 1 0.5 on one line is the
// combination of the two lines CHARG 1 1. and PHASAGE 1 0.5, in either
// order, after a kind alone on its line too, and in an envelope of
// combinations (its two factors a term). Load case 1: Dx 1; phasing 1: 10.
TEST_F(Commande, TwoKindsOnOneLineAreTwoTerms) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 0, 0}));
  stocker(4, 1, cas_valeur(210, {10, 0, 0}));
  const std::string sortie = executer(
      "COMB 1 'une ligne'\nCHARG 1 1. PHASAGE 1 0.5\n"
      "COMB 2 'deux lignes'\nCHARG 1 1.\nPHASAGE 1 0.5\n"
      "COMB 3 'a l envers'\nPHASAGE 1 0.5 CHARG 1 1.\n"
      "COMB 4 'apres une famille seule'\nCHARG\n1 1. PHASAGE 1 0.5\n"
      "ENV 5 COMB 'enveloppe'\nCHARG 1 1. 1. PHASAGE 1 0. 1.\n");
  EXPECT_EQ(sortie, "");
  for (std::int32_t c : {1, 2, 3, 4}) EXPECT_DOUBLE_EQ(dx(c), 1 + 0.5 * 10) << c;
  const R::RESU_STR e = relire(5, 5);
  EXPECT_DOUBLE_EQ(e.DEPLA_NEDS[0], 1.0);       // minimum: 1 x 1 + 0 x 10
  EXPECT_DOUBLE_EQ(e.DEPLA_NEDS[3], 1.0 + 10);  // maximum: 1 x 1 + 1 x 10
}

// Several pairs of cases and factor after one kind word, separated by a
// blank or a comma, on the kind's line or on a list line of their own: each
// pair is a term of that kind. Load cases 1, 2, 3: Dx 1, 10, 100; 1.35 G +
// 1.5 Q = 1.35 + 15 = 16.35.
TEST_F(Commande, SeveralCaseFactorPairsAfterOneKindAreSeveralTerms) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 0, 0}));
  stocker(1, 2, cas_valeur(210, {10, 0, 0}));
  stocker(1, 3, cas_valeur(210, {100, 0, 0}));
  const struct {
    const char* lignes;
    double dx;
  } cas[] = {
      {"CHARG 1 1.35 2 1.5\n", 16.35},
      {"CHARG 1 1.35, 2 1.5\n", 16.35},
      {"CHARG 1 1.35 , 2 1.5\n", 16.35},
      {"CHARG\n1 1.35 2 1.5\n", 16.35},
      {"CHARG\n1 1.35, 2 1.5\n3 2\n", 216.35},
      // A list of cases keeps its one factor, then a pair: (1 + 10) x 1.5 + 100 x 2.
      {"CHARG 1, 2 1.5 3 2\n", 216.5},
      // A pair then every stored case: 1.35 x 1 + (1 + 10 + 100).
      {"CHARG 1 1.35 TOUT 1\n", 112.35},
      // Three pairs, then a kind word begins the next term.
      {"CHARG 1 1 2 -1, 3 0.5 CHARG 1 1\n", 1 - 10 + 50 + 1},
  };
  std::int32_t numero = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    ++numero;
    const std::string sortie = executer("COMB " + std::to_string(numero) + " 'paires'\n" + c.lignes);
    EXPECT_EQ(sortie, "");
    ASSERT_TRUE(qor_test_resu::stocke("-b", numero));
    EXPECT_NEAR(dx(numero), c.dx, 1e-12);
  }
}

// In a line of several pairs each pair has its factor: a pair without one,
// a comma at the end of the line (a list does not go on to the next line)
// or a factor missing before the next pair is a syntax error, and nothing is
// written.
TEST_F(Commande, APairWithoutItsFactorIsASyntaxError) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 0, 0}));
  stocker(1, 2, cas_valeur(210, {10, 0, 0}));
  const char* lignes[] = {"CHARG 1 1.35 2\n", "CHARG 1 1.35,\n", "CHARG 1 TOUT 2\n", "CHARG\n1 1.35 2\n",
                          "CHARG 1 1.35, PHASAGE 1 1\n"};
  std::int32_t numero = 10;
  for (const char* l : lignes) {
    SCOPED_TRACE(l);
    ++numero;
    const std::string sortie = executer("COMB " + std::to_string(numero) + " 'sans facteur'\n" + l);
    EXPECT_EQ(compter(sortie, "erreur : definition d'une combinaison ou d'une enveloppe, erreur de syntaxe"), 1)
        << sortie;
    EXPECT_FALSE(qor_test_resu::stocke("-b", numero));
  }
}

// A combination or an envelope that names a case without stored results is
// written with its title after the mention INCOMPLET and the cases it lacks
// (warning 1055 when read); its listing says so under its title and lists
// no value as if it were whole (here 1.35 x 1 alone, for 1.35 G + 1.5 Q);
// a combination made of it is INCOMPLET in turn. A whole one is listed as
// before.
TEST_F(Commande, ACaseWithoutResultsMakesTheCombinationIncomplete) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 2, 3}));
  const auto t = QOR_RESU_TABLE_COMMANDES();
  autres.insert(autres.end(), t.begin(), t.end());
  const std::string sortie = executer(
      "COMB 3 'ELU'\nCHARG 1 1.35\nCHARG 2 1.5\nENV 4 'G et Q'\nCHARG 1, 2\nCOMB 5 'de la 3'\nCOMB 3 1.\n"
      "COMB 6 'G'\nCHARG 1 1.35\nRESULTATS COMB 3, 5, 6 NOEUD\nRESULTATS ENV 4 NOEUD\n");
  EXPECT_EQ(compter(sortie, "attention : les resultats chargement  :         2 ne sont pas en base de donnees."), 2)
      << sortie;
  EXPECT_EQ(compter(sortie, " --- RESULTATS DE LA COMBINAISON :        3 --- INCOMPLET ---"), 1) << sortie;
  EXPECT_EQ(compter(sortie, " Titre : INCOMPLET (sans resultats : chargement 2) - ELU\n"), 1) << sortie;
  EXPECT_EQ(compter(sortie, " --- RESULTATS DE L'ENVELOPPE :        4 --- INCOMPLET ---"), 1) << sortie;
  EXPECT_EQ(compter(sortie, " Titre : INCOMPLET (sans resultats : chargement 2) - G et Q\n"), 1) << sortie;
  EXPECT_EQ(compter(sortie, " Titre : INCOMPLET (incomplets : combinaison 3) - de la 3\n"), 1) << sortie;
  EXPECT_EQ(compter(sortie, " INCOMPLET : des cas nommes n'ont pas de resultats en base (voir le titre) ; aucune valeur "
                            "listee"),
            3)
      << sortie;
  // Node 1 of combination 6 (1.35 x (1, 2, 3)), listed once: combination 3
  // holds the same values and lists none.
  using FMT_FORTRAN_MOD::FMT_G;
  const std::string ligne = " " + FMT_FORTRAN_MOD::FMT_I(1, 10) + "     " + FMT_G(1.35, 11, 5) + " " +
                            FMT_G(2.7, 11, 5) + " " + FMT_G(4.05, 11, 5);
  EXPECT_EQ(compter(sortie, ligne), 1) << sortie;
  EXPECT_EQ(compter(sortie, " --- RESULTATS DE LA COMBINAISON :        6 ---\n"), 1) << sortie;
  const R::RESU_STR entier = relire(2, 6);
  EXPECT_EQ(std::string(entier.TITRE_GENERAL.begin(), entier.TITRE_GENERAL.end()), "G");
}

TEST_F(Commande, AnEnvelopeOfCombinationsStoresLowerThenUpperFactors) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {-10, 0, 0}));
  stocker(1, 2, cas_valeur(210, {10, 0, 0}));
  // Factors 1.35 and 1.0 are stored 1.0 then 1.35; one factor serves as both.
  EXPECT_EQ(executer("ENV 6 COMB 'env'\nCHARG 1 1.35 1.0\nCHARG 2 0.5\n"), "");
  const R::RESU_STR r = relire(5, 6);
  // Minimum: -13.5 + 0.5 x 10; maximum: -10 + 0.5 x 10.
  EXPECT_DOUBLE_EQ(r.DEPLA_NEDS[0], -13.5 + 5);
  EXPECT_DOUBLE_EQ(r.DEPLA_NEDS[3], -10 + 5);
}

TEST_F(Commande, APlainEnvelopeTermWithTwoFactorsKeepsTheFirst) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {2, 0, 0}));
  const std::string sortie = executer("ENV 8\nCHARG 1 3 5\n");
  EXPECT_EQ(compter(sortie, "erreur : definition d'une combinaison ou d'une enveloppe, erreur de syntaxe"), 1)
      << sortie;
  const R::RESU_STR r = relire(5, 8);
  EXPECT_DOUBLE_EQ(r.DEPLA_NEDS[0], 6.0);
  EXPECT_DOUBLE_EQ(r.DEPLA_NEDS[3], 6.0);
}

TEST_F(Commande, GoverningOptionsAreSettledAtTheEndOfTheEnvelope) {
  // Space frame cases; the written word 9 shows the triple: node digit
  // (component + 1), support digit, bar code + 1 in the hundreds.
  type_pb(310);
  stocker(1, 1, cas_valeur(310, {1, 2, 3, 4, 5, 6}));
  struct {
    const char* nom;
    std::string texte;
    std::int32_t p9;
    int avertissements;  // governing values the stored case cannot show (warning 1056)
  } cas[] = {
      // bars Mz, then nodes Dx: the nodes option clears the bar choice;
      // the node displacement governs the bar displacement too: (1, 0, 11).
      {"bars then nodes", "ENV 2\nEFFORT MZ\nDEPLA DX\nCHARG 1\n", 2 + 100 * 12, 0},
      // generalised stress 3: bar code 23 (the case holds none).
      {"generalised stress", "ENV 3\nCONTRG 3\nCHARG 1\n", 100 * 24, 1},
      // supports Fz, stresses SIGMA2 (code 9), pressures PY (code 18).
      {"support, pressure", "ENV 4\nREACTIONS FZ\nPRESS PY\nCHARG 1\n", 10 * 4 + 100 * 19, 0},
      {"stress", "ENV 5\nCONTR SIGMA2\nCHARG 1\n", 100 * 10, 0},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string sortie = executer(c.texte);
    EXPECT_EQ(compter(sortie, "attention"), c.avertissements) << sortie;
    EXPECT_EQ(compter(sortie, "sont incompatibles avec les extrema calcules"), c.avertissements) << sortie;
    EXPECT_EQ(relire(5, std::int32_t(&c - cas) + 2).PROLOGUE[8], c.p9);
  }
}

TEST_F(Commande, AComponentTheStructureLacksIsIgnoredWithAWarning) {
  // On a grid the x displacement does not exist: warning "Dx", no
  // governing node component.
  type_pb(220);
  stocker(1, 1, cas_valeur(220, {1, 2, 3}));
  const std::string sortie = executer("ENV 2\nDEPLA DX\nCHARG 1\n");
  EXPECT_EQ(compter(sortie, "attention : composante : Dx ignoree"), 1) << sortie;
  EXPECT_EQ(relire(5, 2).PROLOGUE[8], 0);
}

TEST_F(Commande, WithoutOptionsTheFirstStoredEnvelopeTermGivesTheDigits) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 2, 3}));
  CasEssai e = cas_valeur(210, {1, 2, 3, 1, 2, 3});
  e.n_min_max = 2;
  e.barres[0].sections[0].valeurs = {1, 1};
  e.p9 = 3 + 10 * 2 + 100 * 4;  // node Dy, support Fx, bar Mz governed
  stocker(5, 9, e);
  // Envelope 40 is not stored: the lookup waits for the next envelope term.
  EXPECT_EQ(compter(executer("ENV 3\nCHARG 1\nENV 40\nENV 9\n"), "ne sont pas en base"), 1);
  EXPECT_EQ(relire(5, 3).PROLOGUE[8], 3 + 10 * 2 + 100 * 4);
}

TEST_F(Commande, SyntaxErrorsAndEmptyDefinitions) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 2, 3}));
  // A word that is no kind after the header: syntax error, nothing written.
  std::string sortie = executer("COMB 5\nCHARG 1 2 3\n");
  EXPECT_EQ(compter(sortie, "erreur : definition d'une combinaison ou d'une enveloppe, erreur de syntaxe"), 1)
      << sortie;
  EXPECT_FALSE(qor_test_resu::stocke("-b", 5));
  // An envelope with options and no term: nothing written, no message.
  EXPECT_EQ(executer("ENV 6\nDEPLA DY\n"), "");
  EXPECT_FALSE(qor_test_resu::stocke("-e", 6));
}

TEST_F(Commande, TheZoneIsReleasedAndTheNextCommandStaysPending) {
  type_pb(210);
  stocker(1, 1, cas_valeur(210, {1, 2, 3}));
  std::int32_t taille = 0, sommet = 0, max = 0, util = 0;
  int ier = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, max, util, KB(), ier);
  // The envelope starts right after the combination's last term (a line
  // starting with a combination word would be a term of kind combination).
  executer("COMB 1\nCHARG 1\nENV 2 CHARG 1 2\n");
  EXPECT_EQ(statuts, (std::vector<int>{0, 0}));
  EXPECT_DOUBLE_EQ(dx(1), 1.0);
  EXPECT_DOUBLE_EQ(relire(5, 2).DEPLA_NEDS[0], 2.0);
  std::int32_t sommet2 = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet2, max, util, KB(), ier);
  EXPECT_EQ(sommet2, sommet);
}

// ---- the retry through "+tmp" -----------------------------------------------------------------
// A case whose values sub-entity is gone: its prologue reads, the record
// does not, and the engine answers status 1.
void effacer_valeurs(std::int32_t numero) {
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 9, "+r", 2, ier);
  ASSERT_EQ(ier, 0);
  VLD_OUVERTURE_S_ENTITE(9, numero, VLD_COM_MOD::ACCES_EFFACEMENT, ier);
  ASSERT_EQ(ier, 0);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(9, ier);
}

// Fills n integers of the zone with a pattern (what the kernel keeps there)
// and returns the zone's used words.
std::vector<std::int32_t> motif(VUES::VueV WB, VUES::VueK KB, std::int32_t n, std::int32_t graine,
                                std::int32_t& debut) {
  int ier = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, n, VAKA_MOD::GENRE_ENTIER, debut, WB, KB, ier);
  for (std::int32_t k = 0; k < n; ++k) KB(debut + k) = graine + k;
  std::vector<std::int32_t> mots(std::size_t(debut + n - 1));
  KB.copier_vers(1, debut + n - 1, mots.data());
  return mots;
}
// The zone's words 1..n but its high-water mark (word 3), which a command
// raises whatever it leaves behind.
std::vector<std::int32_t> mots(VUES::VueK KB, std::size_t n) {
  std::vector<std::int32_t> m(n);
  KB.copier_vers(1, std::int64_t(n), m.data());
  m[2] = 0;
  return m;
}

// Load cases 1 and 2, the second one unreadable, and 50 words of the zone
// filled with 1000, 1001, ...: the command "COMB 5 CHARG 1,2" then sends the
// engine into its retry. Returns the first filled word.
struct Reessai : Commande {
  std::int32_t preparer() {
    type_pb(210);
    stocker(1, 1, cas_valeur(210, {1, 2, 3}));
    stocker(1, 2, cas_valeur(210, {1, 2, 3}));
    effacer_valeurs(2);
    std::int32_t debut = 0;
    motif(WB(), KB(), 50, 1000, debut);
    return debut;
  }
  static constexpr const char* TEXTE = "COMB 5\nCHARG 1,2\n";
};

TEST_F(Reessai, TheRetryRestoresTheZoneFromItsImage) {
  const std::int32_t debut = preparer();
  const auto avant = mots(KB(), std::size_t(debut + 49));
  const std::string sortie = executer(TEXTE);
  // The retried engine fails too.
  EXPECT_EQ(compter(sortie, "erreur : espace memoire insuffisant (zone : secondaire)"), 1) << sortie;
  EXPECT_EQ(mots(KB(), avant.size()), avant);
  EXPECT_TRUE(qor_test_resu::stocke("+tmp", 1));
  EXPECT_FALSE(qor_test_resu::stocke("-b", 5));
  // The image is the zone's words from word 1, in one run: each word at its
  // own place.
  qor_test_bd::LectureBrute r("+tmp", 1);
  const auto image = r.Is(debut + 49);
  std::vector<std::int32_t> attendu(50);
  for (std::int32_t k = 0; k < 50; ++k) attendu[std::size_t(k)] = 1000 + k;
  EXPECT_EQ(std::vector<std::int32_t>(image.begin() + (debut - 1), image.end()), attendu);
  EXPECT_EQ(image[0], avant[0]);
}

TEST_F(Reessai, AFailedSaveLeavesTheZoneAndNeverReadsAStaleImage) {
  const std::int32_t debut = preparer();
  executer(TEXTE);  // leaves an image of this zone in "+tmp"
  ASSERT_TRUE(qor_test_resu::stocke("+tmp", 1));
  // The zone changes; the next save fails.
  for (std::int32_t k = 0; k < 50; ++k) KB()(debut + k) = -7 - k;
  const auto avant = mots(KB(), std::size_t(debut + 49));
  std::string sortie;
  {
    qor_test_resu::EcrituresCassees cassees;
    sortie = executer(TEXTE);
  }
  EXPECT_EQ(compter(sortie, "erreur : lecture/ecriture en base de donnees"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "zone : secondaire"), 0) << sortie;  // no second engine run
  EXPECT_EQ(mots(KB(), avant.size()), avant);
}

}  // namespace
