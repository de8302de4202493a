// The moving-load data listing against pages written by hand: the deck, a
// convoy, moving-load cases of several codes and a distributed load, the
// numbers asked for and the empty stores.
#include <gtest/gtest.h>

#include "Dormel/TRQ_STD_STANDARD.hpp"

#include "ESSAI_SURCH.hpp"

namespace {

using namespace essai_surch;

class Liste : public Surch {
 protected:
  void SetUp() override {
    Surch::SetUp();
    structure();
  }
  template <class R>
  static void ecrire(R& r, std::int32_t n, void (*f)(R&, std::int32_t, int&)) {
    int ier = -1;
    f(r, n, ier);
    ASSERT_EQ(ier, 0);
  }
};

constexpr int TABLIER = 9, CONVOIS = 10, SURCHARGES = 11, REPARTIES = 13;

TEST_F(Liste, Deck) {
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  t.CLASSE_PONT = 1;
  t.OPTION_CLASSE = 2;
  t.PARAM_CALCUL = 0.5;
  bool ok = false;
  SURCH_TABLIER_MOD::SURCH_TABLIER_AJOUTER_ZONE(t, {1, 3.5, 1, 0, 0}, ok);
  SURCH_TABLIER_MOD::SURCH_TABLIER_AJOUTER_ZONE(t, {2, 7.25, 0, 0, 0}, ok);
  for (std::int32_t b = 1; b <= 25; ++b) t.NUMS_BARRES_TAB.push_back(b);
  int ier = -1;
  SURCH_TABLIER_MOD::SURCH_TABLIER_ECRIRE_EN_BD(t, ier);
  comparer_lignes(lister({TABLIER}),
           {
               "        --- DEFINITION DU TABLIER ---",
               "",
               " . Classe du pont   : 1          (cf.Fascicule 61 Titre II)",
               " . Classe de trafic : 2          (cf.\xc2\xa7" "4.3.2.7 - EN 1991-2)",
               " . Calcul des lignes d'influence selon un pas de :  0.500",
               "",
               " . Profil en travers",
               "     Zone     Largeur      Voie ",
               "        1        3.5000        1",
               "        2        7.2500    ",
               "   Largeur totale :  10.750    ",
               "",
               " . Definition des barres composant le tablier",
               "   Nombre de barres :   25",
               "   Liste des barres : ",
               "           1          2          3          4          5          6          7          8          9"
               "         10         11         12",
               "          13         14         15         16         17         18         19         20         21"
               "         22         23         24",
               "          25",
               "",
           });
  EXPECT_EQ(statut, 0);
}

TEST_F(Liste, DeckWithoutZonesNorBarsAndNoDeck) {
  comparer_lignes(lister({TABLIER}), {"        --- DEFINITION DU TABLIER ---", "", "                    Non defini", "", ""});
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  t.PARAM_CALCUL = 0.5;
  int ier = -1;
  SURCH_TABLIER_MOD::SURCH_TABLIER_ECRIRE_EN_BD(t, ier);
  comparer_lignes(lister({TABLIER}),
           {
               "        --- DEFINITION DU TABLIER ---",
               "",
               " . Calcul des lignes d'influence selon un pas de :  0.500",
               "",
               " . Profil en travers non defini",
               "    (etude d'une voie centree sans ponderation transversale)",
               "",
               " . Definition des barres composant le tablier",
               "                    Non defini",
               "",
               "",
           });
}

// A convoy: no lane limit, no width line (width 0), seven coefficients (six
// to a line), a weighting by direction that is not the plain vertical load,
// two axles with their wheels.
TEST_F(Liste, Convoy) {
  SURCH_CONV_MOD::SURCH_CONVOI c;
  c.TITRE = {'C', 'a', 'm', 'i', 'o', 'n'};
  c.NB_CAMIONS_FILE = 1;
  c.NB_VOIES_CHARGEES_MAX = -1;
  c.LONG_ENCOMBREMENT = 1.5;
  c.COEFFS_TRANS_RF = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 123456.7};
  int ier = -1;
  const double glo[] = {0, -1, 0}, loc[] = {0.5, 0, 0};
  SURCH_CONV_MOD::SURCH_CONV_FIXER_TABCOEF_DIR_GLO(c, glo, ier);
  SURCH_CONV_MOD::SURCH_CONV_FIXER_TABCOEF_DIR_LOC(c, loc, ier);
  bool ok = false;
  SURCH_ESSIEU_MOD::SURCH_ESSIEU e{1, 0.0, 60.0, 0.2, 0.3, {-1.0, 1.0}};
  SURCH_CONV_MOD::SURCH_CONV_SOUMETTRE_ESSIEU(c, e, ok);
  e = {2, 4.5, 120.0, 0.2, 0.6, {}};
  SURCH_CONV_MOD::SURCH_CONV_SOUMETTRE_ESSIEU(c, e, ok);
  SURCH_CONV_MOD::SURCH_CONV_ECRIRE_EN_BD(c, 3, ier);
  comparer_lignes(lister({CONVOIS}),
           {
               " --- DEFINITION DU CONVOI :         3 ---",
               "",
               " Titre : Camion",
               " ",
               " . Nombre maximum de camions par file  :   1",
               " . Toutes les voies de circulation sont chargeables",
               " . Longueur d'encombrement d'un camion :  1.5000    ",
               "",
               " . Coefficients de ponderation transversale : ",
               "   1.0000      0.90000      0.80000      0.70000      0.60000      0.50000    ",
               "  0.12346E+06",
               "",
               " . Ponderation des charges selon chaque direction :",
               "   Repere     Fx          Fy          Mz",
               "   local   0.50000       0.0000       0.0000    ",
               "   global   0.0000      -1.0000       0.0000    ",
               " ",
               " . Essieu    Abscisse     Poids      ImpactL     ImpactT       YL ",
               "        1      0.0000       60.000      0.20000      0.30000    ",
               "                                                              -1.0000    ",
               "                                                               1.0000    ",
               "        2      4.5000       120.00      0.20000      0.60000    ",
               "",
           });
  EXPECT_EQ(statut, 0);
  // Listed in a space frame, its three-component tables are not, and said.
  structure("ESPACE");
  const auto l = lister({CONVOIS});
  EXPECT_EQ(std::count(l.begin(), l.end(), " . Ponderation des charges selon chaque direction :"), 0);
  EXPECT_EQ(compter(messages, "attention : coefficients de direction du convoi :         3 donnes pour un autre type de "
                              "structure, ignores"), 1) << messages;
  EXPECT_EQ(statut, 0);
}

// Cases of several codes: the load lines weighted when zones are loaded,
// the bar and support lines by component, the travel lines.
TEST_F(Liste, MovingLoadCases) {
  const auto cas = [&](std::int32_t n, std::int32_t code, std::int32_t sens, std::int32_t barre,
                       std::vector<std::int32_t> zones) {
    SURCH_0_MOD::SURCH_0_STR s;
    s.CODE_SURCHARGE = code;
    s.SENS_DEPLACEMENT = sens;
    s.CODE_EFFET_BARRE = barre;
    s.TAB_ZONE = std::move(zones);
    s.PAS_DEPLACEMENT = 0.5;
    s.SEUIL_ZONES = 0.01;
    s.NUM_CHARGE_UTILISATEUR = 7;
    ecrire(s, n, SURCH_0_MOD::SURCH_0_ECRIRE_EN_BD);
  };
  std::vector<std::int32_t> quatorze;
  for (std::int32_t z = 1; z <= 14; ++z) quatorze.push_back(z);
  cas(1, 19, 2, 12, {});
  cas(2, 35, 4, 23, {2});
  cas(3, 35, 0, 0, {});
  cas(4, 17, 1, 3, quatorze);
  cas(5, 33, 3, 0, {});
  comparer_lignes(lister({SURCHARGES}, {1, 2, 3.0, 3.9, 4, 5, 6}),
           {
               " --- DEFINITION DE LA SURCHARGE :          1 ---",
               "",
               " . Etude des barres : Extrema du deplacement : Dy",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Guide TE Virmat 2022",
               "     Charge exceptionnelle (non ponderee par 1.1) :  48t    ",
               "     (Deplacement suivant un pas de :  0.500 dans le sens des abscisses decroissantes)",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          2 ---",
               "",
               " . Etude des barres : Extrema de la combinaison d'effort :    3",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Liste des zones transversales chargees : ",
               "           2",
               " . Charge du Fascicule 61 Titre II : ",
               "     Charge routiere A(L) : a1*a2*(0.230+36.000/(L+12)) t/m2",
               "     (Seuil de prise en compte des zones positives ou negatives : 0.10000E-01)",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          3 ---",
               "",
               " . Etude des barres : Extrema de toutes les composantes etudiees",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Charge du Fascicule 61 Titre II : ",
               "     Charge routiere A(L) : 0.230+36.000/(L+12) t/ml",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          3 ---",
               "",
               " . Etude des barres : Extrema de toutes les composantes etudiees",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Charge du Fascicule 61 Titre II : ",
               "     Charge routiere A(L) : 0.230+36.000/(L+12) t/ml",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          4 ---",
               "",
               " . Etude des barres : Extrema de l'effort : Mz",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Liste des zones transversales chargees : ",
               "           1          2          3          4          5          6          7          8          9"
               "         10         11         12",
               "          13         14",
               " . Charge Chantier EC1.2       :      23M3 ",
               "     (Deplacement suivant un pas de :  0.500 dans le sens des abscisses croissantes  )",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          5 ---",
               "",
               " . Etude des barres : Extrema de toutes les composantes etudiees",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Etude de l'effet du convoi :    7 sans ponderation transversale",
               "     (Deplacement suivant un pas de :  0.500 dans les deux sens)",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          6 ---",
               "",
               "                    Non defini",
               "",
           });
  EXPECT_EQ(statut, 0);
}

// LM1 and LM3 cases decoded by the command: the options of the model. The
// engine's loads are in kN and m whatever the data's units, said below the
// lanes.
TEST_F(Liste, EurocodeModels) {
  const char* UNITES_LM1 =
      "     Charges en kN et m (tandem : 2 essieux a 1.20 m, roues a 2.00 m, contact 0.40 x 0.40 m) ;"
      " donnees en MN : VALEUR 0.001";
  executer("SURCH 1\nEFFORT MZ\nLM1 LIBRE2\nSURCH 2\nEFFORT MZ\nLM3 VS5\nVSOPT1 2 POSVS 0.75 VSOPT6 1.2\nCARAC\n");
  comparer_lignes(lister({SURCHARGES}),
           {
               " --- DEFINITION DE LA SURCHARGE :          1 ---",
               "",
               " . Etude des barres : Extrema de l'effort : Mz",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Charge EN 1991.2            :  LM1 ",
               "    TS libre dans sa voie",
               "     Tandems : chacun a sa position la plus defavorable le long de sa voie (non cote a cote)",
               // No deck stored: the deck command's traffic class 2, and its
               // adjustment factors of the French national annex.
               "     Classe de trafic : 2",
               "     Voie 1                  : alpha_Q = 0.90  Q =  300.0 kN  alpha_q = 0.70  q =  9.00 kN/m2",
               "     Voie 2                  : alpha_Q = 0.80  Q =  200.0 kN  alpha_q = 1.00  q =  2.50 kN/m2",
               "     Voie 3                  : alpha_Q = 0.80  Q =  100.0 kN  alpha_q = 1.00  q =  2.50 kN/m2",
               "     Voies 4.., aire restante:                                alpha_q = 1.00  q =  2.50 kN/m2",
               UNITES_LM1,
               "     (Seuil de prise en compte des zones positives ou negatives : 0.10000E-01)",
               " . Ponderation :  1.0000    ",
               "",
               " --- DEFINITION DE LA SURCHARGE :          2 ---",
               "",
               " . Etude des barres : Extrema de l'effort : Mz",
               " . Etude des appuis : Extrema de toutes les composantes des reactions",
               "",
               " . Charge EN 1991.2            :  LM3 ",
               "                                Caracteristique",
               "     Numero du VS type         : vs  5",
               " .   Ponderation VS seul       :   1.200    ",
               " .   Longueur exclusion LM1/VS :   10.00    ",
               "     Numero de zone pour VS    :   2",
               "     Position du VS par rapport au bord de la voie 1 du LM1:  0.7500    ",
               "    TS Centre dans sa voie",
               "     Classe de trafic : 2",
               "     Voie 1                  : alpha_Q = 0.90  Q =  300.0 kN  alpha_q = 0.70  q =  9.00 kN/m2",
               "     Voie 2                  : alpha_Q = 0.80  Q =  200.0 kN  alpha_q = 1.00  q =  2.50 kN/m2",
               "     Voie 3                  : alpha_Q = 0.80  Q =  100.0 kN  alpha_q = 1.00  q =  2.50 kN/m2",
               "     Voies 4.., aire restante:                                alpha_q = 1.00  q =  2.50 kN/m2",
               UNITES_LM1,
               "     (Seuil de prise en compte des zones positives ou negatives : 0.10000E-01)",
               " . Ponderation :  1.0000    ",
               "",
           });
}

// The coefficients an LM1 case is loaded with follow the deck's traffic
// class and the EUROCODE command: class 1 of the French national annex is
// alpha_Q = 1 but alpha_q = 1.2 beyond lane 1; EUROCODE CLASSE 1 COEFFS
// TANDEMS 1. DENSITES 1. gives the EN recommended alpha = 1 everywhere.
// Frequent values: psi 0.75 and 0.4 (EN 1990, table A2.1).
TEST_F(Liste, EurocodeCoefficientsOfTheDeckClass) {
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  t.CLASSE_PONT = 1;
  t.OPTION_CLASSE = 1;
  t.PARAM_CALCUL = 0.5;
  int ier = -1;
  SURCH_TABLIER_MOD::SURCH_TABLIER_ECRIRE_EN_BD(t, ier);
  TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
  executer("SURCH 1\nEFFORT MZ\nLM1 OPTION2\n");
  const auto lignes = [&] {
    std::vector<std::string> r;
    for (const std::string& l : lister({SURCHARGES}))
      if (l.find("Classe de trafic") != std::string::npos || l.find("alpha_") != std::string::npos ||
          l.find("psi") != std::string::npos)
        r.push_back(l);
    return r;
  };
  EXPECT_EQ(lignes(), (std::vector<std::string>{
                          "     Classe de trafic : 1",
                          "     Voie 1                  : alpha_Q = 1.00  Q =  300.0 kN  alpha_q = 1.00  q =  9.00 kN/m2",
                          "     Voie 2                  : alpha_Q = 1.00  Q =  200.0 kN  alpha_q = 1.20  q =  2.50 kN/m2",
                          "     Voie 3                  : alpha_Q = 1.00  Q =  100.0 kN  alpha_q = 1.20  q =  2.50 kN/m2",
                          "     Voies 4.., aire restante:                                alpha_q = 1.20  q =  2.50 kN/m2",
                          "     Valeurs frequentes : psi tandem = 0.75  psi charge uniforme = 0.40",
                      }));
  executer("EUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n");
  const auto r = lignes();
  ASSERT_EQ(r.size(), 6u);
  for (std::size_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(r[k]);
    EXPECT_EQ(r[k].find("alpha_q = 1.20"), std::string::npos);
    EXPECT_EQ(r[k].find("alpha_Q = 0."), std::string::npos);
  }
  TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
}

TEST_F(Liste, DistributedLoadAndEmptyStores) {
  // Nothing stored and no numbers: no section prints anything.
  comparer_lignes(lister({CONVOIS, SURCHARGES, REPARTIES}), {});
  SURCH_ALG_MOD::SURCH_ALG a;
  const double glo[] = {0, -1, 0};
  SURCH_ALG_MOD::SURCH_ALG_FIXER_TAB_COEF_DIR_GLO(a, glo);
  bool ok = false;
  SURCH_ALG_MOD::SURCH_ALG_AJOUTER_COUPLE_XD(a, {0.0, 9.0}, ok);
  SURCH_ALG_MOD::SURCH_ALG_AJOUTER_COUPLE_XD(a, {30.0, 6.0}, ok);
  a.TAB_COEFF_TRANS_RF = {1.2};
  ecrire(a, 2, SURCH_ALG_MOD::SURCH_ALG_ECRIRE_EN_BD);
  comparer_lignes(lister({REPARTIES}),
           {
               " --- DEFINITION DE LA CHARGE DE TYPE AL :          2 ---",
               "",
               " . Largeur nominale d'une voie non definie",
               " . Coefficients de ponderation transversale : ",
               "   1.2000    ",
               " ",
               " . Densite de la charge en fonction de la longueur chargee",
               "",
               "          Longueur    Densite ",
               "            0.0000       9.0000    ",
               "            30.000       6.0000    ",
               "",
           });
}

}  // namespace
