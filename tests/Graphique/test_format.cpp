// The drawing format and the management tables on a small space frame:
// the chain after a set-up, a rebuild keeping the hidden bars, the
// compaction and the checkpoint of the selection steps, the decimal field
// updates, the coefficients of result records, the selection steps and the
// named lists they publish.
#include <gtest/gtest.h>

#include <vector>

#include "Decode/DEC_LISTE_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "VUES_ESSAI.hpp"
#include "Memoire/VAKA_MOD.hpp"

namespace {

using namespace DS1_X2B_MOD;
namespace A = DS1_X2A_MOD;

// Nodes 1 to 4 on bars 10 (1-2), 20 (2-3), 30 (1-4); node 5 on no bar;
// support 1 at node 1, support 2 at node 5; room for two nodes and a bar.
class Format : public essai_vues::Vues {
 protected:
  void SetUp() override {
    essai_vues::Vues::SetUp();
    executer(
        "STRUCTURE 7 4 2\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0 0 0\n2 4 0 0\n3 4 2 3\n4 0 0 3\n5 9 9 9\n"
        "BARRE\n10 1 2\n20 2 3\n30 1 4\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n2 NOEUD 5 DX DY DZ\n");
    ASSERT_EQ(MDL_MODELE_MOD::MDL_NB_BAR, 3);
  }
  void format(int option) {
    int statut = -1;
    DS1_X2B_INIT_FORMAT_DESSIN(seance.format, seance.selection, seance.parametres, seance.rappels, option, WB(), KB(),
                               statut);
    ASSERT_EQ(statut, 0);
  }
  // Types of the records of the chain, in order.
  std::vector<int> chaine() {
    std::vector<int> t;
    for (std::int32_t i = seance.format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(WB()(i + 1))) t.push_back(int(WB()(i)));
    return t;
  }
  std::vector<double> liste_etape(std::int32_t h) {
    std::vector<double> v;
    const int n = int(WB()(h + 6));
    const std::int32_t m = std::int32_t(WB()(h + 7));
    for (int k = 0; k < n; ++k) v.push_back(WB()(m + k));
    return v;
  }
  void etape(int signe, int genre, std::vector<double> l) {
    int statut = -1;
    DS1_SELECTION_DESELECT_BARRESNOEUDS(seance.format, seance.parametres, signe, genre, int(l.size()), l.data(), WB(),
                                        KB(), statut);
    EXPECT_EQ(statut, 0);
  }
  static std::vector<double> liste_nommee(const std::string& nom) {
    std::vector<double> v(50, -1);
    std::int32_t nb = 50;
    int ier = -1;
    QOR_ECRITURE_LECTURE_LISTE_BD(DEC_LISTE_MOD::LISTE_LIRE, int(nom.size()), nom, nb, v.data(), ier);
    EXPECT_EQ(ier, 0) << nom;
    v.resize(std::size_t(std::max(nb, 0)));
    return v;
  }
  std::vector<int> mots_barres() {
    return {MOT_BARRE(seance.format, KB(), 1), MOT_BARRE(seance.format, KB(), 2), MOT_BARRE(seance.format, KB(), 3)};
  }
};

// The opening set-up: one step hiding no bar; every bar word 1000 + the bar
// colour; node 5 and its support, on no bar, hidden; the named lists hold
// the shown objects.
TEST_F(Format, LaMiseEnPlaceMontreLesBarresEtCeQuiLesPorte) {
  format(1);
  EXPECT_EQ(chaine(), (std::vector<int>{3}));
  const std::int32_t h = seance.format.DS1_FMT_DEBUT;
  EXPECT_EQ(WB()(h + 4), -1.0);
  EXPECT_EQ(WB()(h + 5), 2.0);
  EXPECT_EQ(WB()(h + 6), 0.0);
  const int cb = A::DR1_ICOUL_BARRE(seance.parametres), cn = A::DR1_ICOUL_NOEUD(seance.parametres),
            ca = A::DR1_ICOUL_APPUI(seance.parametres);
  EXPECT_EQ(mots_barres(), (std::vector<int>{1000 + cb, 1000 + cb, 1000 + cb}));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(MOT_NOEUD(seance.format, KB(), n), cn) << n;
  EXPECT_EQ(MOT_NOEUD(seance.format, KB(), 5), -cn);
  EXPECT_EQ(MOT_APPUI(seance.format, KB(), 1), 1000 + ca);
  EXPECT_EQ(MOT_APPUI(seance.format, KB(), 2), -(1000 + ca));
  EXPECT_EQ(NOEUD_APPUI(seance.format, KB(), 1), 1);
  EXPECT_EQ(NOEUD_APPUI(seance.format, KB(), 2), 5);
  EXPECT_EQ(liste_nommee("$noeud"), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(liste_nommee("$appui"), (std::vector<double>{1}));
  EXPECT_EQ(seance.format.DS1_GES_NBCABLE, 0);
}

// The chain and the tables belong to the session: a session just started
// has neither (nothing drawn, no bar counted), and its own set-up in the
// same zone leaves this case's anchors and chain as they were.
TEST_F(Format, LeFormatEstCeluiDeLaSeance) {
  format(1);
  DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_STRUCTURE, 4, WB(), KB());
  const EtatFormat avant = seance.format;
  DS1_SEANCE::Seance autre;
  EXPECT_EQ(autre.format.DS1_FMT_DEBUT, 0);
  EXPECT_EQ(autre.format.DS1_GES_NBBARRE, 0);
  EXPECT_FALSE(DS1_X2B_FORMAT_DESSINE(autre.format, WB()));
  EXPECT_TRUE(DS1_X2B_FORMAT_DESSINE(seance.format, WB()));
  int statut = -1;
  DS1_X2B_INIT_FORMAT_DESSIN(autre.format, autre.selection, autre.parametres, autre.rappels, 1, WB(), KB(), statut);
  ASSERT_EQ(statut, 0);
  EXPECT_EQ(autre.format.DS1_GES_NBBARRE, 3);
  EXPECT_NE(autre.format.DS1_FMT_DEBUT, avant.DS1_FMT_DEBUT);
  EXPECT_EQ(seance.format.DS1_FMT_DEBUT, avant.DS1_FMT_DEBUT);
  EXPECT_EQ(seance.format.DS1_FMT_LIEN, avant.DS1_FMT_LIEN);
  EXPECT_EQ(seance.format.DS1_GES_IBARRE, avant.DS1_GES_IBARRE);
  EXPECT_EQ(chaine(), (std::vector<int>{3, 2}));
}

// Bars 20 and 30 hidden, their digits changed: the rebuild keeps them
// hidden with their start value, and the new first step lists their user
// numbers in internal order.
TEST_F(Format, LaReconstructionGardeLesBarresCachees) {
  format(1);
  etape(-1, 2, {30, 20});
  const double l[1] = {2};
  DS1_MAJ_TABGESTION_DESSINBARRE(seance.format, -1, 1, l, KB());
  DS1_MAJ_TABGESTION_DESSINBARRE(seance.format, 7, 0, nullptr, KB());
  format(0);
  const int cb = A::DR1_ICOUL_BARRE(seance.parametres);
  EXPECT_EQ(mots_barres(), (std::vector<int>{1000 + cb, -(1000 + cb), -(1000 + cb)}));
  EXPECT_EQ(chaine(), (std::vector<int>{3}));
  EXPECT_EQ(liste_etape(seance.format.DS1_FMT_DEBUT), (std::vector<double>{20, 30}));
  // Nodes 3 and 4 now hang on hidden bars only.
  EXPECT_EQ(liste_nommee("$noeud"), (std::vector<double>{1, 2}));
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{10}));
}

// Objects defined while the format stands take their kernel records above
// it: the rebuild keeps them (it builds above them) and draws the new bar.
TEST_F(Format, LaReconstructionGardeLesObjetsDefinisEntreTemps) {
  format(1);
  EXPECT_EQ(executer("NOEUD\n6 1 2 3\n7 5 6 7\nBARRE\n40 6 7\n"), "");
  ASSERT_EQ(MDL_MODELE_MOD::MDL_NB_BAR, 4);
  format(0);
  format(0);
  EXPECT_EQ(coords(6), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(coords(7), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(fins(4), (std::vector<int>{6, 7}));
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{10, 20, 30, 40}));
  // With nothing defined since, the rebuild takes the same room again.
  const std::int32_t avant = VAKA_MOD::VAKA_SOMMET(KB());
  format(0);
  EXPECT_EQ(VAKA_MOD::VAKA_SOMMET(KB()), avant);
}

// Compaction: [3, 2, 3, 3, 10] becomes [3, 2, 8, 8, 10], the first step
// listing the bars hidden now; the checkpoint appends a step showing
// everything and one hiding those bars, its list just their numbers.
TEST_F(Format, CompactageEtPointDeReprise) {
  format(1);
  DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_STRUCTURE, 4, WB(), KB());
  for (int k = 0; k < 2; ++k) DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_SELECTION, 8, WB(), KB());
  DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_CHARGE, 11, WB(), KB());
  etape(-1, 2, {20});
  format(2);
  EXPECT_EQ(chaine(), (std::vector<int>{3, 2, 8, 8, 10}));
  EXPECT_EQ(liste_etape(seance.format.DS1_FMT_DEBUT), (std::vector<double>{20}));
  const std::int32_t avant = VAKA_MOD::VAKA_SOMMET(KB());
  format(3);
  EXPECT_EQ(chaine(), (std::vector<int>{3, 2, 8, 8, 10, 3, 3}));
  std::int32_t a = seance.format.DS1_FMT_DEBUT, b = 0;
  for (std::int32_t i = seance.format.DS1_FMT_DEBUT; i != 0; i = std::int32_t(WB()(i + 1))) a = b, b = i;
  EXPECT_EQ(WB()(a + 4), 1.0);
  EXPECT_EQ(WB()(a + 5), 0.0);
  EXPECT_EQ(WB()(b + 4), -1.0);
  EXPECT_EQ(WB()(b + 5), 2.0);
  EXPECT_EQ(liste_etape(b), (std::vector<double>{20}));
  // Two records of 8 reals and a list of one real (8 bytes each).
  EXPECT_EQ(VAKA_MOD::VAKA_SOMMET(KB()) - avant, (8 + 8 + 1) * 8);
}

// The decimal fields of the words: a table of (routine, code, list,
// word before, word after).
TEST_F(Format, MiseAJourDesChampsDecimaux) {
  format(1);
  using Maj = void (*)(const EtatFormat&, int, int, const double*, VUES::VueK);
  struct Cas {
    Maj maj;
    int code;
    bool liste;  // object 1 listed, or every object (N = 0)
    int avant, apres;
  };
  const Cas cas[] = {
      {DS1_MAJ_TABGESTION_DESSINBARRE, -1, true, 1013, 11013},   {DS1_MAJ_TABGESTION_DESSINBARRE, -2, true, 11013, 21013},
      {DS1_MAJ_TABGESTION_DESSINBARRE, -2, true, 21013, 21013},  {DS1_MAJ_TABGESTION_DESSINBARRE, -3, true, 21013, 11013},
      {DS1_MAJ_TABGESTION_DESSINBARRE, -3, true, 1013, 11013},   {DS1_MAJ_TABGESTION_DESSINBARRE, -14, true, 3013, 1013},
      {DS1_MAJ_TABGESTION_DESSINBARRE, -14, true, 2013, 13},     {DS1_MAJ_TABGESTION_DESSINBARRE, -14, true, 1013, 1013},
      {DS1_MAJ_TABGESTION_DESSINBARRE, 5, true, -11013, -11005}, {DS1_MAJ_TABGESTION_DESSINBARRE, -7, false, 1013, 1001013},
      {DS1_MAJ_TABGESTION_DESSINBARRE, -7, false, -1013, -1013}, {DS1_MAJ_TABGESTION_DESSINBARRE, -12, true, 1013, 3013},
      {DS1_MAJ_TABGESTION_DESSINBARRE, -4, true, 1013, 101013},  {DS1_MAJ_TABGESTION_DESSINNOEUD, -1, true, -3, 1003},
      {DS1_MAJ_TABGESTION_DESSINNOEUD, -1, false, -3, -3},       {DS1_MAJ_TABGESTION_DESSINNOEUD, -3, false, 1003, 2003},
      {DS1_MAJ_TABGESTION_DESSINAPPUI, -8, true, 1004, 4},       {DS1_MAJ_TABGESTION_DESSINAPPUI, -1, true, 1004, 11004},
      {DS1_MAJ_TABGESTION_DESSINAPPUI, -11, true, 2004, 4},      {DS1_MAJ_TABGESTION_DESSINAPPUI, -9, true, -1004, -3004},
  };
  for (const Cas& c : cas) {
    VUES::Ref<std::int32_t> mot = c.maj == DS1_MAJ_TABGESTION_DESSINNOEUD   ? MOT_NOEUD(seance.format, KB(), 1)
                                  : c.maj == DS1_MAJ_TABGESTION_DESSINAPPUI ? MOT_APPUI(seance.format, KB(), 1)
                                                                            : MOT_BARRE(seance.format, KB(), 1);
    mot = c.avant;
    const double un[1] = {1};
    c.maj(seance.format, c.code, c.liste ? 1 : 0, c.liste ? un : nullptr, KB());
    EXPECT_EQ(std::int32_t(mot), c.apres) << c.code << " " << c.avant;
  }
}

// Cables by number, wherever they stand in the table; a number without an
// entry changes nothing.
TEST_F(Format, MiseAJourDesCablesParNumero) {
  format(1);
  std::int32_t i = 0;
  int ier = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, 8, VAKA_MOD::GENRE_ENTIER, i, WB(), KB(), ier);
  seance.format.DS1_GES_ICABLE = i;
  seance.format.DS1_GES_NBCABLE = 2;
  const std::int32_t t[8] = {7, 1013, 0, 0, 12, -1013, 0, 0};
  for (int k = 0; k < 8; ++k) KB()(i + k) = t[k];
  const double l[2] = {12, 99};
  DS1_MAJ_TABGESTION_DESSINCABLE(seance.format, -1, 2, l, KB());
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 1), 1013);
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 2), -11013);
  DS1_MAJ_TABGESTION_DESSINCABLE(seance.format, 5, 0, nullptr, KB());
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 1), 1005);
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 2), -11013);
  etape(-1, 8, {7});
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 1), -1005);
  // Turning over (9) flips the sign of the cables listed only; the whole
  // table step (7) gives every cable the sign, its value kept.
  etape(1, 9, {12});
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 1), -1005);
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 2), 11013);
  etape(1, 7, {});
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 1), 1005);
  EXPECT_EQ(MOT_CABLE(seance.format, KB(), 2), 11013);
  seance.format.DS1_GES_NBCABLE = 0;
}

// The family of each curve kind of a space frame (DIM 3, NDL 6) and of a
// plane frame (DIM 2, NDL 3); the coefficient of a family goes only into
// the result records of its kinds.
TEST_F(Format, FamillesEtCoefficientsDesCourbes) {
  const int espace[22] = {1, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 1, 1, 1, 7, 7, 7, 8, 9, 9, 10, 11};
  for (int s = 0; s <= 21; ++s) EXPECT_EQ(DS1_FAMILLE_COURBE(s, 3, 6), espace[s]) << s;
  // Plane frame: E = 2; the first stress (4) is a stress; kind 11 belongs
  // to no family.
  const int plan[12] = {1, 2, 3, 5, 6, 6, 1, 1, 7, 8, 9, 0};
  for (int s = 0; s <= 11; ++s) EXPECT_EQ(DS1_FAMILLE_COURBE(s, 2, 3), plan[s]) << s;
  format(1);
  const std::int32_t r1 = DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_EFFORTS, 10, WB(), KB());
  const std::int32_t r2 = DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_DEFORMEE, 10, WB(), KB());
  const std::int32_t r3 = DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, ENR_EFFORTS, 10, WB(), KB());
  WB()(r1 + 4) = 1;
  WB()(r2 + 4) = 0;
  WB()(r3 + 4) = 2;
  for (const auto r : {r1, r2, r3}) WB()(r + 6) = 0.5;
  seance.vue.DS1_CFF_CFPDSS[2] = 7;
  seance.vue.DS1_CFF_CFPDSS[12] = 9;
  DS1_MAJ_COEFF_FORMATDESSIN(seance.format, seance.vue, 2, WB());
  DS1_MAJ_COEFF_FORMATDESSIN(seance.format, seance.vue, 12, WB());
  EXPECT_EQ(WB()(r1 + 6), 7.0);
  EXPECT_EQ(WB()(r2 + 6), 0.5);
  EXPECT_EQ(WB()(r3 + 6), 0.5);
}

// Selection steps: nodes by list take the bars at them; supports take the
// bars at their nodes; a toggle flips one bar; unknown numbers become 0.
TEST_F(Format, EtapesDeSelection) {
  format(1);
  etape(-1, 0, {});
  std::vector<double> l = {4, 77};
  int statut = 0;
  DS1_SELECTION_DESELECT_BARRESNOEUDS(seance.format, seance.parametres, 1, 1, 2, l.data(), WB(), KB(), statut);
  EXPECT_EQ(l, (std::vector<double>{4, 0}));
  // Only bar 30 (1-4) ends at node 4.
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{30}));
  EXPECT_EQ(liste_nommee("$noeud"), (std::vector<double>{4}));
  etape(-1, 0, {});
  etape(1, 6, {1});
  // Support 1 at node 1: bars 10 and 30, their nodes, and the support.
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{10, 30}));
  EXPECT_EQ(liste_nommee("$noeud"), (std::vector<double>{1, 2, 4}));
  EXPECT_EQ(liste_nommee("$appui"), (std::vector<double>{1}));
  etape(1, 4, {10, 20});
  EXPECT_EQ(liste_nommee("$barre"), (std::vector<double>{20, 30}));
}

}  // namespace
