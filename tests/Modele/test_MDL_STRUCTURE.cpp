// Structure size (code 5) and computation options (code 7).
#include "MODELE_ESSAI.hpp"
#include "Modele/QOR_TGA_MOD.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;
using DEC_MOD::TDM_ITDIM;

class Structure : public Modele {};

TEST_F(Structure, SizesAreTruncatedAndTheUpliftTableIsTaken) {
  const auto sortie = executer("STRUCTURE 10.9 20 3\n");
  EXPECT_EQ(sortie, "");
  EXPECT_EQ(MDL_NB_MAX_NOEUD, 10);
  EXPECT_EQ(MDL_NB_MAX_BAR, 20);
  EXPECT_EQ(MDL_NB_MAX_APPUI, 3);
  EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size(), 10u);
  EXPECT_EQ(PRS_MOD::PRS_NB_PE.size(), 20u);
  EXPECT_EQ(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB.NB_BAR_MAX, 20);
  EXPECT_TRUE(QOR_TGA_MOD::TGA_OK_DCOL());
  const int l0 = QOR_TGA_MOD::TGA_L0DCOL();
  EXPECT_GT(l0, 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(KA()(l0 + i), 0);
}

TEST_F(Structure, MissingValueLeavesEverythingAndTheKeywordPending) {
  executer("STRUCTURE 4 5 6\n");
  int ier = -1;
  console.clear();
  console.str("STRUCTURE 7 8 NOEUD\n");
  ::testing::internal::CaptureStdout();
  int e = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, VA(), KA(), e);
  commande(5, ier);
  const auto sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(compter(sortie, "erreur : parametres de structure incorrects"), 1);
  EXPECT_EQ(MDL_NB_MAX_NOEUD, 4);
  EXPECT_EQ(MDL_NB_MAX_BAR, 5);
  EXPECT_EQ(DEC_MOD::DEC_NB_MOTS_EN_ATTENTE, 1);
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.code, 6);
}

TEST_F(Structure, AFourthNumberIsNotRead) {
  console.clear();
  console.str("STRUCTURE 1 2 3 4\n");
  int ier = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, VA(), KA(), ier);
  commande(5, ier);
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, VA(), KA(), ier);
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.type, DEC_MOD::JETON_NOMBRE);
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.dernier_nombre, 4);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
}

TEST_F(Structure, ZeroOrNegativeMaximaGiveNoEntries) {
  const auto sortie = executer("STRUCTURE -2 3 0\n");
  EXPECT_EQ(compter(sortie, "attention : taille de structure : noeuds -2, soit -2 (de 1 a 2147483647)"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "attention"), 1) << "no supports are allowed\n" << sortie;
  EXPECT_EQ(MDL_NB_MAX_NOEUD, -2);
  EXPECT_TRUE(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.empty());
  EXPECT_TRUE(PRS_MOD::PRS_LST_NUM_EXT_APPUI.empty());
  EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_BAR.size(), 3u);
}

// Maxima kept as read (truncated) but under what a computed structure needs:
// each kind said once when read, with the number read, the integer taken and
// its range; a structure without supports is not warned of.
TEST_F(Structure, MaximaUnderANodeAndABarAreSaidWhenRead) {
  struct Cas {
    const char* ligne;
    std::vector<const char*> attendus;
    std::array<int, 3> maxima;
  } const cas[] = {
      {"STRUCTURE 3 1E-6 1E-45\n", {"barres 1e-06, soit 0 (de 1 a 2147483647)"}, {3, 0, 0}},
      {"STRUCTURE 0.5 2 3\n", {"noeuds 0.5, soit 0 (de 1 a 2147483647)"}, {0, 2, 3}},
      {"STRUCTURE 3 2 -1.5\n", {"appuis -1.5, soit -1 (de 0 a 2147483647)"}, {3, 2, -1}},
      {"STRUCTURE 0 -7 -1\n",
       {"noeuds 0, soit 0 (de 1", "barres -7, soit -7 (de 1", "appuis -1, soit -1 (de 0"},
       {0, -7, -1}},
      {"STRUCTURE 3 2 0.9\n", {}, {3, 2, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    const auto sortie = executer(c.ligne);
    for (const char* a : c.attendus)
      EXPECT_EQ(compter(sortie, std::string("attention : taille de structure : ") + a), 1) << sortie;
    EXPECT_EQ(compter(sortie, "attention"), int(c.attendus.size())) << sortie;
    EXPECT_EQ(compter(sortie, "erreur"), 0) << sortie;
    EXPECT_EQ((std::array<int, 3>{MDL_NB_MAX_NOEUD, MDL_NB_MAX_BAR, MDL_NB_MAX_APPUI}), c.maxima);
  }
}

TEST_F(Structure, ProblemTypeTables) {
  struct Cas {
    const char* options;
    int indice, type, coord, ddl, sym;
    std::array<int, 16> itdim;
  } cas[] = {
      {"PLAN", 1, 210, 2, 3, 6, {2, 3, 6, 1, 2, 0, 1, 2, 0, 0, 0, 3, 0, 0, 3, 4}},
      {"GRILLE", 2, 220, 2, 3, 6, {2, 3, 6, 1, 2, 0, 0, 0, 2, 1, 3, 0, 0, 0, 3, 4}},
      {"ESPACE", 3, 310, 3, 6, 21, {3, 6, 21, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 1, 5, 7}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    const auto sortie = executer(std::string("STRUCTURE 3 2 1\nOPTIONS ") + c.options + "\n");
    EXPECT_EQ(sortie, "");
    EXPECT_EQ(MDL_TYPE_PB, c.type);
    EXPECT_EQ(MDL_IND_PB(), c.indice);
    EXPECT_EQ(MDL_NB_COORD, c.coord);
    EXPECT_EQ(MDL_NB_DDL, c.ddl);
    EXPECT_EQ(MDL_NB_DDL_SYM, c.sym);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(TDM_ITDIM(k), c.itdim[size_t(k - 1)]) << "k=" << k;
    int type = 0, n = 0, b = 0, s = 0, ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_STRUCTURE(0, type, n, b, s, WB(), KB(), ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(s, 1);
  }
}

TEST_F(Structure, WrongOptionIsRefusedAndTheTokenStaysPending) {
  executer("STRUCTURE 3 2 1\n");
  console.clear();
  console.str("OPTIONS 5\n");
  int ier = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, VA(), KA(), ier);
  ::testing::internal::CaptureStdout();
  commande(7, ier);
  const auto sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(compter(sortie, "erreur : definition de l'option de calcul incorrecte"), 1);
  EXPECT_EQ(DEC_MOD::DEC_NB_MOTS_EN_ATTENTE, 1);
  EXPECT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.type, DEC_MOD::JETON_NOMBRE);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
}

TEST_F(Structure, SecondOptionsCommandStartsANewStructure) {
  executer("STRUCTURE 5 2 1\nOPTIONS PLAN\nNOEUD\n1 0 0\n2 1 0\nOPTIONS ESPACE\n");
  EXPECT_EQ(MDL_TYPE_PB, 310);
  EXPECT_EQ(MDL_NB_NOEUD, 0);
  EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[0], 0);
  EXPECT_EQ(noeud(1), 0);
  EXPECT_EQ(TDM_ITDIM(6), 3);  // Z accepted from now on
  executer("NOEUD\n7 X 1 Y 2 Z 3\n");
  EXPECT_EQ(coords(noeud(7)), (std::vector<double>{1, 2, 3}));
}

TEST_F(Structure, MaximumOfStudyPointsIsCarriedOver) {
  executer("STRUCTURE 5 2 1\nOPTIONS PLAN\nNBPTE 30\nOPTIONS GRILLE\n");
  int n = 0, ier = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(0, n, KB(), ier);
  EXPECT_EQ(n, 30);
}

TEST_F(Structure, WithoutSizeCommandTheKernelRefusesTheStructure) {
  // Said as the missing size command, not as a memory shortage.
  const auto sortie = executer("OPTIONS PLAN\nNOEUD\n1 0 0\n");
  EXPECT_EQ(compter(sortie, "erreur : OPTIONS sans structure : STRUCTURE doit donner avant au moins un noeud et une barre"),
            1);
  EXPECT_EQ(compter(sortie, "espace memoire insuffisant"), 0);
  EXPECT_EQ(compter(sortie, "erreur : nombre maximum de noeud atteint"), 1);
  EXPECT_EQ(MDL_NB_NOEUD, 0);
}

TEST_F(Structure, FibreRecordsOfTheNewStructureAreInactive) {
  executer("STRUCTURE 3 4 1\nOPTIONS PLAN\n");
  const auto& t = MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB;
  EXPECT_EQ(t.NB_BAR, 4);
  // a record left active by an earlier structure
  auto& r = MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB.LST_BAR_FIB[1];
  r.ACTIF = true;
  r.VW = MDL_BAR_FIBRE_MOD::ValeursVW{1, 2};
  executer("OPTIONS PLAN\n");
  EXPECT_FALSE(t.LST_BAR_FIB[1].ACTIF);
  EXPECT_EQ(t.NB_BAR, 4);
}

}  // namespace

namespace {

// The structure size command given again: maxima below the objects defined
// and maxima whose tables exceed the work memory are refused, nothing
// changes; taken maxima keep the numbering of the objects defined and the
// uplift codes of their supports; a kernel structure smaller than the new
// maxima is made anew (through the base: here a recording stand-in).
TEST_F(Structure, GivenAgainKeepsWhatIsDefinedAndRefusesWhatCannotBe) {
  int reconstructions = 0;
  MDL_VOISINS_MOD::VOISINS().BD_RECONSTRUIRE_STRUCTURE.installer(
      [&](VUES::VueV, VUES::VueK, VUES::VueV, VUES::VueK, bool& erreur) {
        ++reconstructions;
        erreur = false;
      });
  executer("STRUCTURE 4 3 2\nOPTIONS PLAN\nNOEUD\n11 0 0\n12 1 0\nAPPUI\n1 NOEUD 12 DX DY\n");
  ASSERT_EQ(MDL_NB_NOEUD, 2);
  ASSERT_EQ(MDL_NB_APPUI, 1);
  const int l0 = QOR_TGA_MOD::TGA_L0DCOL();
  KA()(l0 + 1) = 7;  // the support's uplift code
  struct Cas {
    const char* texte;
    const char* message;  // "" none
    std::int32_t noeuds, barres, appuis;
    int reconstructions;
  } cas[] = {
      {"STRUCTURE 1 3 2\n", "erreur : taille de structure inferieure a ce qui est defini : noeuds 1 < 2 definis", 4, 3, 2, 0},
      {"STRUCTURE 4 3 0\n", "erreur : taille de structure inferieure a ce qui est defini : appuis 0 < 1 definis", 4, 3, 2, 0},
      {"STRUCTURE 4 2147483647 2\n", "erreur : taille de structure trop grande pour la memoire de travail : 4 2147483647 2 (", 4,
       3, 2, 0},
      {"STRUCTURE 3e9 3 2\n", "erreur : nombre entier hors limites : 3000000000", 4, 3, 2, 0},
      {"STRUCTURE 2 3 1\n", "", 2, 3, 1, 0},    // smaller, not below what is defined
      {"STRUCTURE 40 3 5\n", "", 40, 3, 5, 1},  // larger than the kernel's structure
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const auto sortie = executer(c.texte);
    if (*c.message)
      EXPECT_EQ(compter(sortie, c.message), 1) << sortie;
    else
      EXPECT_EQ(sortie, "");
    EXPECT_EQ(MDL_NB_MAX_NOEUD, c.noeuds);
    EXPECT_EQ(MDL_NB_MAX_BAR, c.barres);
    EXPECT_EQ(MDL_NB_MAX_APPUI, c.appuis);
    EXPECT_EQ(reconstructions, c.reconstructions);
    EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size(), std::size_t(c.noeuds));
    std::int32_t i = 0;
    MDL_NOEUD_RECHERCHE_NUM_INT(12, i);
    EXPECT_EQ(i, 2);
    MDL_APPUI_RECHERCHE_NUM_INT(1, i);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(KA()(QOR_TGA_MOD::TGA_L0DCOL() + 1), 7);
  }
}

// On a fresh start the maxima are checked against the work memory before
// anything is taken.
TEST_F(Structure, MaximaBeyondTheWorkMemoryTakeNothing) {
  const auto sortie = executer("STRUCTURE 1 2147483647 1\n");
  EXPECT_EQ(compter(sortie, "erreur : taille de structure trop grande pour la memoire de travail : 1 2147483647 1 ("),
            1)
      << sortie;
  EXPECT_EQ(MDL_NB_MAX_BAR, 0);
  EXPECT_TRUE(PRS_MOD::PRS_LST_NUM_EXT_BAR.empty());
  EXPECT_FALSE(QOR_TGA_MOD::TGA_OK_DCOL());
}

}  // namespace
