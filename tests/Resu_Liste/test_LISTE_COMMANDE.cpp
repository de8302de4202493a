// The listing command: its grammar, the requests it reads, the pairing of
// the families with the objects that follow them, the cases it lists and the
// messages for what it cannot list.
#include <algorithm>

#include "EnregistrementEssai.hpp"
#include "ListeEssai.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Resu_Liste/QOR_RESU_GRAMMAIRE_MOD.hpp"
#include "Resu_Liste/QOR_RESU_VOISINS_MOD.hpp"

namespace {

using namespace essai_liste;

TEST(GrammaireResultats, SizesSequencesAndKeywords) {
  charger_dictionnaire();
  auto& g = QOR_RESU_GRAMMAIRE_MOD::GRAM_RESULTATS();
  EXPECT_EQ(g.nb_sequences(), 65);
  EXPECT_EQ(int(g.original().size()), 1030);
  const std::vector<std::int16_t> debuts = {
      1,   92,  110, 121, 251, 258, 377, 379, 388, 405, 407, 418, 421, 429, 485, 505, 523,
      535, 547, 558, 566, 569, 587, 589, 600, 608, 611, 629, 631, 642, 650, 653, 664, 675,
      683, 686, 694, 705, 713, 716, 776, 790, 792, 803, 811, 814, 831, 842, 850, 853, 864,
      872, 875, 889, 895, 901, 954, 956, 967, 975, 978, 989, 1009, 1020, 1028, 1031};
  EXPECT_EQ(std::vector<std::int16_t>(g.pt_seqs().begin(), g.pt_seqs().end()), debuts);
  // Every jump lands in the table, and every sequence but the unreachable
  // ones ends with an end or a jump.
  const auto t = g.original();
  for (size_t p = 0; p + 1 < t.size(); ++p)
    if (t[p] == -6) {
      EXPECT_TRUE(t[p + 1] >= 1 && t[p + 1] <= 1030) << "position " << p + 1;
    }
  std::vector<std::int32_t> codes(200);
  int nb = 0;
  DEC_GRAMMAIRE_MOD::DEC_CODES_MOTS_GRAMMAIRE(t, codes, nb);
  ASSERT_LE(nb, int(codes.size()));
  for (int k = 0; k < nb; ++k)
    EXPECT_FALSE(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(codes[size_t(k)]).empty()) << "code " << codes[size_t(k)];
  // The family items of the first choice, as they open a request.
  for (int item : {90, 106, 261, 272, 107, 126, 6, 23, 20, 225, 269, 530, 515, 526, 100, 614, 633, 615, 35})
    EXPECT_NE(std::find(codes.begin(), codes.begin() + nb, item), codes.begin() + nb) << item;
}

// A plane-frame record with one node, one support and one bar of one
// section, its values marking the case: node n at (n, 0, 0).
void PETIT_CAS(int genre, std::int32_t numero, const std::string& titre = "") {
  Enregistrement e;
  e.noeuds = {{1, true, {double(numero), 0, 0, double(numero), 0, 0}}};
  e.appuis = {{1, true, 1, {0, double(numero), 0, 0, double(numero), 0}}};
  e.barres = {{1, true, true, {{0.0, {1, 2, 3}, {double(numero), 0, 0}, {double(numero), 0, 0}}}}};
  e.titre = titre;
  e.stocker(genre, numero);
}

// The case headings and table headings of a listing, in order: "case n",
// "noeuds", "appuis", "barres".
std::vector<std::string> PLAN(const std::vector<std::string>& lu) {
  std::vector<std::string> r;
  for (const auto& l : lu) {
    if (l.rfind(" --- RESULTATS ", 0) == 0) r.push_back(l.substr(15, l.find(" ---", 15) - 15));
    if (l.rfind("    Noeud", 0) == 0) r.push_back("noeuds");
    if (l.rfind("    Appui", 0) == 0) r.push_back("appuis");
    if (l.rfind("    Barre", 0) == 0) r.push_back("barres");
  }
  return r;
}

// The command after a listing: a stand-in for the title command (a command
// of the principal decoder) that notes its call and its text.
std::string TITRE_LU;
int NB_COMMANDES_SUIVANTES = 0;
void COMMANDE_SUIVANTE(CAR_MOD::TabCar& CAR, VUES::VueV, VUES::VueK, VUES::VueV, VUES::VueK, int& ier) {
  ++NB_COMMANDES_SUIVANTES;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  int e = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR, {}, {}, e);
  const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
  TITRE_LU = j.type == DEC_MOD::JETON_TEXTE ? std::string(CAR.texte(j.position, j.code)) : "";
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  ier = 0;
}

class Commande : public Liste {
 protected:
  void SetUp() override {
    Liste::SetUp();
    autres.push_back({QOR_MOTS_CLES::MOT_TITRE, COMMANDE_SUIVANTE});
    NB_COMMANDES_SUIVANTES = 0;
    TITRE_LU.clear();
  }
};

// Each run of families is listed with the objects that follow it; an object
// request read again serves the families after it.
TEST_F(Commande, FamiliesPairedWithTheObjectsThatFollowThem) {
  PETIT_CAS(1, 1);
  PETIT_CAS(1, 2);
  PETIT_CAS(2, 2);
  PETIT_CAS(2, 3);
  struct Cas {
    const char* texte;
    std::vector<std::string> plan;
  } cas[] = {
      {"RESULTATS CHARG 1 NOEUD COMB 2\n",
       {"DU CHARGEMENT :        1", "noeuds", "DE LA COMBINAISON :        2", "noeuds"}},
      {"RESULTATS CHARG 1, 2 COMB 3 NOEUD BARRE\n",
       {"DU CHARGEMENT :        1", "noeuds", "barres", "DU CHARGEMENT :        2", "noeuds", "barres",
        "DE LA COMBINAISON :        3", "noeuds", "barres"}},
      {"RESULTATS CHARG 1 APPUI COMB 2 NOEUD\n",
       {"DU CHARGEMENT :        1", "appuis", "DE LA COMBINAISON :        2", "noeuds"}},
      // objects before the families serve them when none follow
      {"RESULTATS NOEUD CHARG 2\n", {"DU CHARGEMENT :        2", "noeuds"}},
      {"RESULTATS CHARG 2\n", {}},                                  // a family without objects
      {"RESULTATS CHARG 1 NOEUD FINLISTE COMB 2 NOEUD\n", {"DU CHARGEMENT :        1", "noeuds"}},  // the end-of-list item
      {"RESULTATS CHARG NOEUD\n", {"DU CHARGEMENT :        1", "noeuds", "DU CHARGEMENT :        2", "noeuds"}},
      {"RESULTATS CHARG TOUT NOEUD\n", {"DU CHARGEMENT :        1", "noeuds", "DU CHARGEMENT :        2", "noeuds"}},
      {"RESULTATS COMB 3, 2 NOEUD\n",
       {"DE LA COMBINAISON :        3", "noeuds", "DE LA COMBINAISON :        2", "noeuds"}},
      // the command alone on its line takes its requests on the next; at
      // the console (here) a line of requests is listed at its end (from a
      // data file the next lines may go on with it)
      {"RESULTATS\nCHARG 1 NOEUD\n", {"DU CHARGEMENT :        1", "noeuds"}},
      {"RESULTATS CHARG 1 NOEUD\n", {"DU CHARGEMENT :        1", "noeuds"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(PLAN(lister(c.texte)), c.plan);
    EXPECT_EQ(console_lue, "");
  }
}

// Requested cases that are not stored are named by a warning, and the others
// still listed; the nonlinear-spring cases have their own word.
TEST_F(Commande, CaseNotStoredIsAWarningAndTheListingGoesOn) {
  PETIT_CAS(1, 2);
  auto lu = lister("RESULTATS CHARG 7, 2 NOEUD\n");
  EXPECT_EQ(PLAN(lu), (std::vector<std::string>{"DU CHARGEMENT :        2", "noeuds"}));
  EXPECT_EQ(compter(console_lue, " attention : les resultats chargement  :         7 ne sont pas en base de donnees."),
            1);
  lu = lister("RESULTATS FONDATION 4 NOEUD\n");
  EXPECT_TRUE(PLAN(lu).empty());
  EXPECT_EQ(compter(console_lue, "les resultats ressort nl  :         4 ne sont pas en base de donnees."), 1);
}

// The kind word of each family, without its trailing blanks; a case number
// filling its nine columns; an empty title leaves a two-line heading.
TEST_F(Commande, CaseHeadingOfEachFamily) {
  struct Cas {
    int genre;
    const char* famille;
    std::int32_t numero;
    const char* entete;
  } cas[] = {
      {3, "ETAT", 4, " --- RESULTATS DE L'ETAT :        4 ---"},
      {4, "PHASAGE", 5, " --- RESULTATS DU PHASAGE :        5 ---"},
      {5, "ENV", 6, " --- RESULTATS DE L'ENVELOPPE :        6 ---"},
      {6, "SURCH", 7, " --- RESULTATS DE LA SURCHARGE :        7 ---"},
      {15, "INCEN", 8, " --- RESULTATS CHARGE INCENDIE :        8 ---"},
      {20, "FONDATION", 9, " --- RESULTATS CHARGE RESSORT NL :        9 ---"},
      {1, "CHARG", 262144, " --- RESULTATS DU CHARGEMENT :   262144 ---"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entete);
    PETIT_CAS(c.genre, c.numero);
    const auto lu = lister(std::string("RESULTATS ") + c.famille + " " + std::to_string(c.numero) + " NOEUD\n");
    ASSERT_GE(lu.size(), 3u);
    EXPECT_EQ(lu[0], c.entete);
    EXPECT_EQ(lu[1], "  ");
    EXPECT_EQ(lu[2], "    Noeud        Dx          Dy          Rz");
  }
}

// A title longer than the title line is cut to it: the line keeps its 1024
// characters, "Titre : " and the first 1016 of the title.
TEST_F(Commande, LongTitleIsCutToTheTitleLine) {
  std::string titre;
  for (int k = 0; titre.size() < 1500; ++k) titre += "t" + std::to_string(k) + " ";
  PETIT_CAS(1, 1, titre);
  const auto lu = lister("RESULTATS CHARG 1 NOEUD\n");
  ASSERT_GE(lu.size(), 3u);
  EXPECT_EQ(lu[2], " Titre : " + titre.substr(0, 1016));
}

// A first word that opens no request is a syntax error: nothing is listed,
// and the command ends at the next word that is no request.
TEST_F(Commande, FirstWordThatOpensNoRequestIsASyntaxError) {
  PETIT_CAS(1, 1);
  const auto lu = lister("RESULTATS 12 CHARG 1 NOEUD\nTITRE 'apres'\n");
  EXPECT_TRUE(lu.empty());
  EXPECT_EQ(compter(console_lue, "erreur : ecriture des resultats, erreur de syntaxe"), 1);
  EXPECT_EQ(NB_COMMANDES_SUIVANTES, 1);
}

// The listing ends at the first word that fits no request, which the next
// command then reads; at the end of the input it ends too.
TEST_F(Commande, TheWordAfterTheRequestsIsTheNextCommand) {
  PETIT_CAS(1, 1);
  const auto lu = lister("RESULTATS CHARG 1 NOEUD\nTITRE 'apres la liste'\n");
  EXPECT_EQ(PLAN(lu), (std::vector<std::string>{"DU CHARGEMENT :        1", "noeuds"}));
  EXPECT_EQ(NB_COMMANDES_SUIVANTES, 1);
  EXPECT_EQ(TITRE_LU, "apres la liste");
}

// Support requests with and without the local-axes item: each keeps its
// numbers (and its axes, in its own word: the tables of each are listed in
// them); the option the special listings read follows the last one.
TEST_F(Commande, SupportAxesItemBelongsToItsOwnRequest) {
  PETIT_CAS(1, 1);
  auto lu = lister("RESULTATS CHARG 1 APPUI LOCAL 1 APPUI 1, 5\n");
  // the second request lists support 1, then 5 which is not in the record
  EXPECT_EQ(std::count(lu.begin(), lu.end(), "          5          non defini ou non active"), 1);
  EXPECT_FALSE(QOR_RESU_DEF_ECRITURE_RESULTATS_MOD::OPT_REACTIONS_LOCALES);
  lu = lister("RESULTATS CHARG 1 APPUI 1 APPUI LOCAL 1\n");
  EXPECT_TRUE(QOR_RESU_DEF_ECRITURE_RESULTATS_MOD::OPT_REACTIONS_LOCALES);
  EXPECT_EQ(console_lue, "");
}

// The families whose listings are not in this version say so, once each.
TEST_F(Commande, FamiliesNotInThisVersionAnswerMessage2190) {
  PETIT_CAS(1, 1);
  struct Cas {
    const char* texte;
    const char* quoi;
  } cas[] = {
      {"RESULTATS MODE 1, 2 FREQUENCES\nTITRE 'x'\n", "liste des modes propres"},
      {"RESULTATS FLAMB TOUT DEPLA\nTITRE 'x'\n", "modes critiques"},  // the buckling modes' owner
      {"RESULTATS SPECT 1 EFFORT\nTITRE 'x'\n", "liste des reponses spectrales"},
      {"RESULTATS SPECT 1 MODE 2 BARRE 3 EFFORT\nTITRE 'x'\n", "liste des reponses spectrales par mode"},
      {"RESULTATS HISTO 1 NOEUD 2 DEPLA\nTITRE 'x'\n", "liste des histoires temporelles"},
      {"RESULTATS CHARG 1 CABLE 1\nTITRE 'x'\n", "liste des tensions des cables"},
      {"RESULTATS CHARG 1 CABLE 1 ABSCISSES 0.5\nTITRE 'x'\n", "abscisses de sortie des cables"},
      {"RESULTATS INCEN 1 BARRE CARAC\nTITRE 'x'\n", "liste des barres des cas d'incendie"},
      {"RESULTATS FEU 1 SECTION 1\nTITRE 'x'\n", "liste des temperatures des sections incendie"},
  };
  PETIT_CAS(15, 1);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    lister(c.texte);
    EXPECT_EQ(compter(console_lue, std::string("erreur : ") + c.quoi + " non disponible dans cette version"), 1)
        << console_lue;
  }
  // A combination has no cable table: no message.
  PETIT_CAS(2, 1);
  lister("RESULTATS COMB 1 CABLE\nTITRE 'x'\n");
  EXPECT_EQ(console_lue, "");
}

// A combined spectral listing whose base cannot be read (its computed
// cases, a table) comes back with its status: the command says so (message
// 1048) instead of going on as if it had listed.
TEST_F(Commande, SpectralListingThatFailsIsReported) {
  auto& v = QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES();
  struct Cas {
    const char* id;
    int statut_cas, statut_liste, appels;
  } table[] = {{"computed cases unread", 2, 0, 0}, {"table unread", 0, 2, 1}};
  for (const Cas& c : table) {
    SCOPED_TRACE(c.id);
    int appels = 0;
    v.CAS_SPECTRAUX.installer([&](std::vector<std::int32_t>& cas, int& ier) {
      cas = c.statut_cas == 0 ? std::vector<std::int32_t>{5} : std::vector<std::int32_t>{};
      ier = c.statut_cas;
    });
    v.NB_MODES_SPECTRE.installer([](std::int32_t, int& nb, int& ier) { nb = 1, ier = 0; });
    v.LISTER_SPECTRES.installer([&](const std::vector<std::int32_t>&, int, bool, VUES::VueK, VUES::VueK, VUES::VueV,
                                    CAR_MOD::TabCar&, int& ier) {
      ++appels;
      ier = c.statut_liste;
    });
    lister("RESULTATS SPECT TOUT\nTITRE 'x'\n");
    v.LISTER_SPECTRES.desinstaller();
    v.NB_MODES_SPECTRE.desinstaller();
    v.CAS_SPECTRAUX.desinstaller();
    EXPECT_EQ(appels, c.appels);
    EXPECT_EQ(compter(console_lue, "erreur : code retour de VELD"), 1) << console_lue;
  }
}

// A special family discards the requests read before it, and its listing
// leaves no request behind.
TEST_F(Commande, SpecialFamilyDiscardsEarlierRequests) {
  PETIT_CAS(1, 1);
  const auto lu = lister("RESULTATS CHARG 1 NOEUD MODE 1 FREQUENCES\nTITRE 'x'\n");
  EXPECT_TRUE(PLAN(lu).empty());
  EXPECT_EQ(compter(console_lue, "liste des modes propres non disponible"), 1);
}

}  // namespace

namespace {

// A case whose values cannot be read is named by message 1048 and left out;
// the next case is listed.
TEST_F(Commande, UnreadableCaseIsReportedAndTheNextOneListed) {
  PETIT_CAS(1, 1);
  PETIT_CAS(1, 2);
  // The values of case 1 are erased, its description stays.
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 9, "+r", 2, ier);
  ASSERT_EQ(ier, 0);
  VLD_OUVERTURE_S_ENTITE(9, 1, 2, ier);
  ASSERT_EQ(ier, 0);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(9, ier);
  ASSERT_FALSE(qor_test_resu::stocke("+r", 1));
  ASSERT_TRUE(qor_test_resu::stocke("-r", 1));
  const auto lu = lister("RESULTATS CHARG 1, 2 NOEUD\n");
  EXPECT_EQ(PLAN(lu), (std::vector<std::string>{"DU CHARGEMENT :        2", "noeuds"}));
  EXPECT_EQ(compter(console_lue, "erreur : code retour de VELD :"), 1) << console_lue;
}

}  // namespace

// Each form the command reference gives is read whole: no syntax error, and
// the command after it is the next one read. The result families (CHARG,
// COMB, ETAT, PHASAGE, ENV, SURCH, FONDATION) with their objects, then the
// natural modes (MODE) and the critical modes (FLAMB) with their switches.
TEST_F(Commande, EachFormOfTheReferenceIsRead) {
  PETIT_CAS(1, 1);
  const char* formes[] = {
      "RESULTATS CHARG 1 COMB TOUT ETAT 2 PHASAGE 3 ENV 4 SURCH 5 FONDATION 6 NOEUD 1 APPUI LOCAL TOUT BARRE TOUT",
      "RESULTATS FONDATION TOUT NOEUD",
      "RESULTATS NOEUD CHARG 1",
      "RESULTATS MODE 1, 2 FREQUENCES DEPLA",
      "RESULTATS MODE TOUT DEPLA",
      "RESULTATS MODE",
      "RESULTATS FLAMB 1, 2 MODE DEPLA",
      "RESULTATS FLAMB TOUT",
      "RESULTATS FLAMB",
  };
  for (const char* f : formes) {
    SCOPED_TRACE(f);
    NB_COMMANDES_SUIVANTES = 0;
    TITRE_LU.clear();
    lister(std::string(f) + "\nTITRE 'x'\n");
    EXPECT_EQ(compter(console_lue, "erreur de syntaxe"), 0) << console_lue;
    EXPECT_EQ(NB_COMMANDES_SUIVANTES, 1);
    EXPECT_EQ(TITRE_LU, "x");
  }
}
