// Standard parameters of the load models, French degressive coefficients,
// lane division at the boundary widths, and the load-code names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_STD_STANDARD;
using outils_dormel::Codes;
using outils_dormel::Table;

using TRQ_STD = outils_dormel::MoteurDormel;

TEST_F(TRQ_STD, ModeleDeCharge1ParVoie) {
  // EN 1991-2 4.3.2: tandem axle loads 300, 200, 100 kN and UDL 9 then 2.5
  // kN/m2; alpha factors of the French national annex by traffic class.
  struct Cas {
    int voie, classe;
    double aQ, Q, aq, q;
  };
  const Cas cas[] = {
      {1, 1, 1.0, 300.0, 1.0, 9.0}, {2, 1, 1.0, 200.0, 1.2, 2.5}, {3, 1, 1.0, 100.0, 1.2, 2.5},
      {4, 1, 1.0, 0.0, 1.2, 2.5},   {1, 2, 0.9, 300.0, 0.7, 9.0}, {2, 2, 0.8, 200.0, 1.0, 2.5},
      {1, 3, 0.8, 300.0, 0.5, 9.0}, {3, 3, 0.5, 100.0, 1.0, 2.5}, {7, 0, 1.0, 0.0, 1.2, 2.5},
      {1, 9, 0.8, 300.0, 0.5, 9.0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.voie * 10 + c.classe);
    double aQ = -1, Q = -1, aq = -1, q = -1;
    TRQ_STD_LIRE_CARAS_LM1(c.voie, c.classe, aQ, Q, aq, q);
    EXPECT_EQ(aQ, c.aQ);
    EXPECT_EQ(Q, c.Q);
    EXPECT_EQ(aq, c.aq);
    EXPECT_EQ(q, c.q);
  }
  int na = 0, nq = 0;
  TRQ_STD_LIRE_DIM_ALPHA_QI(&na, &nq);
  EXPECT_EQ(na, 2);
  EXPECT_EQ(nq, 4);
  EXPECT_EQ(TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1(), 3);
  EXPECT_EQ(TRQ_STD_DEMI_LONGUEUR_EXCLUE(), 10.0);
  EXPECT_EQ(TRQ_STD_SEUIL(), 1e-6);
}

TEST_F(TRQ_STD, ModeleDeCharge2EtCombinaisons) {
  double beta = -1, Q = -1;
  TRQ_STD_LIRE_CARAS_LM2(CHG_LM2, 1, beta, Q);  // EN 1991-2 4.3.3: one axle of 400 kN
  EXPECT_EQ(Q, 400.0);
  EXPECT_EQ(beta, 0.8);
  TRQ_STD_LIRE_CARAS_LM2(CHG_LM2B, 3, beta, Q);
  EXPECT_EQ(Q, 200.0);
  beta = -7;
  TRQ_STD_LIRE_CARAS_LM2(CHG_LM2, 4, beta, Q);
  EXPECT_EQ(Q, 400.0);
  EXPECT_EQ(beta, -7);  // untouched
  EXPECT_EQ(Codes(), std::vector<int>{4060});
  TRQ_STD_LIRE_CARAS_LM2(1234, 1, beta, Q);
  EXPECT_EQ(Q, 1.0);
  struct Cas {
    int type;
    double ts, udl;
  };
  for (const Cas c : {Cas{1, 0.8, 0.8}, Cas{2, 0.75, 0.4}, Cas{3, 1.0, 1.0}, Cas{0, 1.0, 1.0}}) {
    double ts = -1, udl = -1;
    TRQ_STD_LIRE_COEF_COMBI_EC1(c.type, ts, udl);
    EXPECT_EQ(ts, c.ts) << c.type;
    EXPECT_EQ(udl, c.udl) << c.type;
  }
}

TEST_F(TRQ_STD, ParametresChangesPuisRestaures) {
  TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_LARGEUR_VOIE = 3.5;
  p.OPT_PSI_UDL_2 = 0.41;
  p.OPT_PSI_TS_2 = 0.76;
  p.OPT_PSI_TS_1 = 0.81;
  p.OPT_PSI_UDL_1 = 0.82;
  p.OPT_ALPHATS = Table(2, {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}});
  p.OPT_ALPHAUDL = Table(2, {{1.1, 1.2}, {1.3, 1.4}, {1.5, 1.6}});
  p.OPT_QITS = std::vector<double>{310, 210, 110, 10};
  p.OPT_QIUDL = std::vector<double>{9.5, 3, 3, 3};
  p.OPT_BETA_LM2 = std::vector<double>{0.7, 0.6, 0.5};
  p.OPT_DEMI_LONGUEUR_EXCLUE = 7.5;
  p.OPT_SEUIL = 1e-5;
  TRQ_STD_PARAMETRER_EC1(p);
  EXPECT_TRUE(Codes().empty());
  double aQ, Q, aq, q, ts, udl, beta, Q2;
  TRQ_STD_LIRE_CARAS_LM1(2, 3, aQ, Q, aq, q);
  EXPECT_EQ(aQ, 0.6);  // (lane 2, class 3)
  EXPECT_EQ(Q, 210.0);
  EXPECT_EQ(aq, 1.6);
  EXPECT_EQ(q, 3.0);
  TRQ_STD_LIRE_COEF_COMBI_EC1(2, ts, udl);
  EXPECT_EQ(ts, 0.76);
  EXPECT_EQ(udl, 0.41);
  TRQ_STD_LIRE_CARAS_LM2(CHG_LM2, 2, beta, Q2);
  EXPECT_EQ(beta, 0.6);
  EXPECT_EQ(TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1(), 3);  // 3.5 truncated
  EXPECT_EQ(TRQ_STD_DEMI_LONGUEUR_EXCLUE(), 7.5);
  EXPECT_EQ(TRQ_STD_SEUIL(), 1e-5);
  for (int restauration = 0; restauration < 2; ++restauration) {
    if (restauration == 0) {
      TRQ_STD_RESTAURER_DEFAUT_EC1();
    } else {
      STD_INITIALISER();
    }
    TRQ_STD_LIRE_CARAS_LM1(2, 3, aQ, Q, aq, q);
    EXPECT_EQ(aQ, 0.5);
    EXPECT_EQ(Q, 200.0);
    EXPECT_EQ(TRQ_STD_SEUIL(), 1e-6);
    TRQ_STD_PARAMETRER_EC1(p);
  }
}

TEST_F(TRQ_STD, TableMalFormeeArreteLaSuite) {
  TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_LARGEUR_VOIE = 4.0;
  p.OPT_ALPHATS = Table(2, {{0.1, 0.2}, {0.3, 0.4}});  // 2 x 2
  p.OPT_QITS = std::vector<double>{1, 2, 3, 4};
  TRQ_STD_PARAMETRER_EC1(p);
  EXPECT_EQ(Codes(), std::vector<int>{4020});
  EXPECT_EQ(TRQ_STD_LARGEUR_NOMINALE_VOIE_EC1(), 4);  // the scalars are stored first
  double aQ, Q, aq, q;
  TRQ_STD_LIRE_CARAS_LM1(1, 1, aQ, Q, aq, q);
  EXPECT_EQ(aQ, 1.0);
  EXPECT_EQ(Q, 300.0);  // the table after the faulty one is not looked at
  struct Cas {
    int code;
    TRQ_STD_PARAMETRES_EC1 p;
  };
  TRQ_STD_PARAMETRES_EC1 a, b, c, d;
  a.OPT_ALPHAUDL = Table(3, {{1, 1, 1}, {1, 1, 1}});
  b.OPT_QITS = std::vector<double>{1, 2, 3};
  c.OPT_QIUDL = std::vector<double>{1, 2, 3, 4, 5};
  d.OPT_BETA_LM2 = std::vector<double>{1};
  for (const Cas& k : {Cas{4030, a}, Cas{4040, b}, Cas{4050, c}, Cas{4060, d}}) {
    TRQ_ERR_ERREURS::TRQ_ERR_INITIALISER();
    TRQ_STD_PARAMETRER_EC1(k.p);
    EXPECT_EQ(Codes(), std::vector<int>{k.code});
  }
}

TEST_F(TRQ_STD, CoefficientsDegressifs) {
  struct Cas {
    int code, classe, nb;
    std::vector<double> coef;  // the 5 elements of the caller's table
  };
  const Cas cas[] = {
      {CHG_BC, 1, 5, {1.2, 1.1, 0.95, 0.8, 0.7}}, {CHG_BC, 2, 2, {1.0, 1.0, 0, 0, 0}},
      {CHG_BC, 3, 2, {1.0, 0.8, 0, 0, 0}},         {CHG_BC_60, 2, 5, {1, 1, 1, 1, 1}},
      {CHG_BT, 1, 2, {1.0, 1.0, 0, 0, 0}},         {CHG_BT, 2, 2, {0.9, 0.9, 0, 0, 0}},
      {CHG_BT, 3, 0, {0, 0, 0, 0, 0}},             {CHG_AL, 1, 5, {1.0, 1.0, 0.9, 0.75, 0.7}},
      {CHG_AL_FREIN, 2, 2, {1.0, 0.9, 0, 0, 0}},   {CHG_AL, 0, 2, {0.9, 0.8, 0, 0, 0}},
      {CHG_AL_60, 1, 5, {1, 1, 1, 1, 1}},          {CHG_BR, 1, 1, {1.0, 0, 0, 0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code * 10 + c.classe);
    std::vector<double> t(5, -1.0);
    int nb = -1;
    TRQ_STD_DONNER_DEGRESSIVITE(c.code, nb, t, c.classe);
    EXPECT_EQ(nb, c.nb);
    EXPECT_EQ(t, c.coef);
  }
  std::vector<double> court(3, -1.0);
  int nb = -1;
  TRQ_STD_DONNER_DEGRESSIVITE(CHG_BC, nb, court);
  EXPECT_EQ(nb, 5);
  EXPECT_EQ(court, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Codes(), std::vector<int>{4010});
}

TEST_F(TRQ_STD, PartageEnVoiesAuxLargeursLimites) {
  // EN 1991-2 table 4.1: w < 5.4 m one lane of 3 m (or w); 5.4 <= w < 6 m two
  // lanes of w/2; else int(w/3) lanes of 3 m.
  struct CasEC {
    double w;
    int n;
    double lv;
  };
  for (const CasEC c : {CasEC{2.5, 1, 2.5}, CasEC{5.39, 1, 3.0}, CasEC{5.4, 2, 2.7}, CasEC{5.99, 2, 2.995},
                        CasEC{6.0, 2, 3.0}, CasEC{8.99, 2, 3.0}, CasEC{9.0, 3, 3.0}, CasEC{11.9, 3, 3.0},
                        CasEC{12.0, 4, 3.0}}) {
    SCOPED_TRACE(c.w);
    double lv = -1;
    int n = -1;
    TRQ_STD_PARTAGER_ZONE_TYPE_EC(c.w, lv, n);
    EXPECT_EQ(n, c.n);
    EXPECT_DOUBLE_EQ(lv, c.lv);
  }
  // French rule: below 5 m one lane, 5 to 6 m two, else int(w/3), at most 2
  // from class 2; lane width w/n; a2 = V0/V with V0 = 3.5, 3.0, 2.75 m.
  struct CasFR {
    double w;
    int classe, n;
    double v0;
  };
  for (const CasFR c : {CasFR{4.99, 1, 1, 3.5}, CasFR{5.0, 1, 2, 3.5}, CasFR{5.99, 2, 2, 3.0}, CasFR{6.0, 1, 2, 3.5},
                        CasFR{8.99, 1, 2, 3.5}, CasFR{9.0, 1, 3, 3.5}, CasFR{9.5, 1, 3, 3.5},
                        CasFR{9.5, 2, 2, 3.0}, CasFR{12.0, 3, 2, 2.75}, CasFR{12.0, 0, 4, 2.75}}) {
    SCOPED_TRACE(c.w * 10 + c.classe);
    double lv = -1, a2 = -1;
    int n = -1;
    TRQ_STD_PARTAGER_ZONE_TYPE_FR(c.w, lv, n, c.classe, &a2);
    EXPECT_EQ(n, c.n);
    EXPECT_DOUBLE_EQ(lv, c.w / c.n);
    EXPECT_DOUBLE_EQ(a2, c.v0 / (c.w / c.n));
    TRQ_STD_PARTAGER_ZONE_TYPE_FR60(c.w, lv, n);  // no class limit
    EXPECT_EQ(n, c.w < 5.0 ? 1 : c.w < 6.0 ? 2 : static_cast<int>(c.w / 3.0));
  }
}

TEST_F(TRQ_STD, NomsDesCodes) {
  auto nom = [](int code, std::size_t l) {
    std::string n;
    TRQ_STD_DONNER_NOM_CHARGE(code, n, l);
    return n;
  };
  EXPECT_EQ(nom(1060, 5), "MC80 ");
  EXPECT_EQ(nom(1060, 3), "MC8");
  EXPECT_EQ(nom(7005, 15), "charge inconnue");
  EXPECT_EQ(nom(1100, 15), "charge inconnue");
  EXPECT_EQ(nom(4170, 15), "VS_3600_240_240");
  EXPECT_EQ(nom(6030, 12), "modele LM2B ");
  EXPECT_EQ(nom(5040, 17), "AL_PLANCHER_FREIN");
  EXPECT_EQ(nom(7031, 8), "108_GRUE");
}
