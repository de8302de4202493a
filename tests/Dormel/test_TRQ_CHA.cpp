// The load catalogue: standard loads created once on first use, user trucks
// given wheel by wheel, the key (identifier, standard), the wheel extension
// and its groups, limits, exclusion, degressive coefficients and the errors.
#include <gtest/gtest.h>

#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "outils_dormel.hpp"

using namespace TRQ_CHA;
using outils_dormel::Codes;

namespace {

// User truck 7: four wheels of two axles, 3 m apart, on an outline of 5 x 2.5 m
// centred at (2.5, 0).
void CamionUtilisateur(int id = 7, bool symetrique = false) {
  const std::vector<double> x{1.0, 1.0, 4.0, 4.0}, y{-1.0, 1.0, -1.0, 1.0}, ix{0.2, 0.2, 0.3, 0.3},
      iy{0.4, 0.4, 0.4, 0.5}, p{10, 10, 20, 20};
  TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(id, x, y, ix, iy, p, 2.5, 0.0, 5.0, 2.5, 2, 0, true, 1, 0.25, symetrique);
}

}  // namespace

using TRQ_CHA_ = outils_dormel::MoteurDormel;

TEST_F(TRQ_CHA_, StandardsCreesUneFois) {
  TRQ_T_CAMION* a = nullptr;
  TRQ_T_CAMION* b = nullptr;
  CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BC, a);
  CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BC, b);
  EXPECT_EQ(a, b);
  TRQ_T_CAMION* c = a;
  CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BT, c);  // already set: untouched
  EXPECT_EQ(c, a);
  TRQ_T_CAMION* zero = nullptr;
  CHA_VERIFIER_ACTIVATION_CAMION(true, 0, zero);
  EXPECT_EQ(zero, nullptr);
  TRQ_CHA_AJOUTER_CAMION(TRQ_STD_STANDARD::CHG_BC);
  TRQ_T_CAMION* d = nullptr;
  CHA_DONNER_CAMION(TRQ_STD_STANDARD::CHG_BC, d);
  EXPECT_EQ(d, a);
  CHA_DONNER_CAMION(TRQ_STD_STANDARD::CHG_BT, d);
  EXPECT_EQ(d, nullptr);  // looking up creates nothing
  // The extension of the Bc: outline from 0 to 10.5, each wheel placed behind
  // the outline's start, across from its edge, and turned about.
  EXPECT_EQ(a->X_DEBUT, 0.0);
  EXPECT_EQ(a->X_FIN, 10.5);
  EXPECT_EQ(a->Y_BORD_1, 1.25);
  EXPECT_EQ(a->Y_BORD_2, a->Y_BORD_1);
  EXPECT_EQ(a->POIDS_TOTAL, 30.0);
  for (int i = 1; i <= a->NB_ROUES; ++i) {
    const TRQ_DEF::TRQ_T_ROUE& r = a->P_ROUE(i);
    const TRQ_T_EXT_ROUE& e = a->P_EXT_ROUE(i);
    EXPECT_EQ(e.DX_AV, -r.X);
    EXPECT_EQ(e.DY_AV, r.Y + 1.25);
    EXPECT_EQ(e.DX_AR, r.X - 10.5);
    EXPECT_EQ(e.DY_AR, 2.5 - e.DY_AV);
    EXPECT_EQ(e.IMPACT_X_EFF, 0.0);
  }
  // Axle groups: the wheels of one axle share REF_GBX; the two rear axles
  // (same contact, other X) do not. Wheels of one side share REF_GBY only
  // when their contacts are alike (the front wheels' differ).
  auto gbx = [&](int i) { return a->P_EXT_ROUE(i).REF_GBX; };
  auto gby = [&](int i) { return a->P_EXT_ROUE(i).REF_GBY; };
  EXPECT_EQ(gbx(1), gbx(2));
  EXPECT_EQ(gbx(3), gbx(4));
  EXPECT_NE(gbx(3), gbx(5));
  EXPECT_EQ(gbx(gbx(5)), gbx(5));  // a representative points to itself
  EXPECT_NE(gby(1), gby(2));
  EXPECT_EQ(gby(3), gby(5));
  EXPECT_NE(gby(1), gby(3));
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_CHA_, CamionsUtilisateur) {
  TRQ_T_CAMION* u = nullptr;
  CHA_VERIFIER_ACTIVATION_CAMION(false, 7, u);
  EXPECT_EQ(u, nullptr);
  EXPECT_EQ(Codes(), std::vector<int>{3020});
  CamionUtilisateur();
  TRQ_CHA_AJOUTER_CAMION(7);  // a standard truck of the same number (no vehicle)
  CHA_VERIFIER_ACTIVATION_CAMION(false, 7, u);
  ASSERT_NE(u, nullptr);
  EXPECT_FALSE(u->STANDARD);
  EXPECT_EQ(u->NB_ROUES, 4);
  EXPECT_EQ(u->POIDS_TOTAL, 60.0);
  EXPECT_EQ(u->X_DEBUT, 0.0);
  EXPECT_EQ(u->ESPACEMENT_MIN, 0.0);
  EXPECT_TRUE(u->EXCLUSION_ACTIVE);  // from EXCLUSION_UDL at creation
  TRQ_T_CAMION* s = nullptr;
  CHA_DONNER_CAMION(7, s);  // without its flag: the standard one
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->STANDARD);
  EXPECT_EQ(s->NB_ROUES, 0);
  // A second definition of number 7 is dropped.
  const std::vector<double> un{0.0};
  TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, un, un, un, un, un, 0, 0, 0, 0, 1, 1, false, 0, 0);
  EXPECT_EQ(u->NB_ROUES, 4);
  // Keys compared exactly: wheels 3 and 4 share X and IMPACT_X; their IMPACT_Y differ.
  EXPECT_EQ(u->P_EXT_ROUE(3).REF_GBX, u->P_EXT_ROUE(4).REF_GBX);
  EXPECT_NE(u->P_EXT_ROUE(3).REF_GBY, u->P_EXT_ROUE(4).REF_GBY);
  EXPECT_NE(u->P_EXT_ROUE(1).REF_GBX, u->P_EXT_ROUE(3).REF_GBX);
}

TEST_F(TRQ_CHA_, LimitesExclusionEtConservation) {
  CamionUtilisateur(7, false);
  CamionUtilisateur(8, true);
  TRQ_T_CAMION *c = nullptr, *sym = nullptr;
  CHA_DONNER_CAMION(7, c, false);
  CHA_DONNER_CAMION(8, sym, false);
  double x0, x1, y0, y1;
  CHA_CALCULER_LIMITES_ROUES_CAMION(*c, 1, x0, x1, y0, y1);
  // Direction 1: DX_AV = -X, contacts 0.2 and 0.3 long.
  EXPECT_DOUBLE_EQ(x0, -4.15);
  EXPECT_DOUBLE_EQ(x1, -0.9);
  EXPECT_DOUBLE_EQ(y0, 0.25 - 0.2);
  EXPECT_DOUBLE_EQ(y1, 2.25 + 0.25);
  CHA_CALCULER_LIMITES_ROUES_CAMION(*c, 2, x0, x1, y0, y1);  // DX_AR = X - 5
  EXPECT_DOUBLE_EQ(x0, -4.1);
  EXPECT_DOUBLE_EQ(x1, -0.85);
  double s0, s1, t0, t1;
  CHA_CALCULER_LIMITES_ROUES_CAMION(*sym, 1, x0, x1, y0, y1);
  CHA_CALCULER_LIMITES_ROUES_CAMION(*sym, 2, s0, s1, t0, t1);
  EXPECT_EQ(x0, s0);
  EXPECT_EQ(y1, t1);
  TRQ_T_CAMION* vide = nullptr;
  CHA_VERIFIER_ACTIVATION_CAMION(true, 9999, vide);
  CHA_CALCULER_LIMITES_ROUES_CAMION(*vide, 1, x0, x1, y0, y1);
  EXPECT_EQ(x0, 1e20);
  EXPECT_EQ(x1, -1e20);
  // Exclusion: the outline lengthened by 10 m at both ends.
  CHA_CALCULER_XI_ROUES_EXCLUSION(*c, 10.0);
  EXPECT_EQ(c->X_DEBUT, -10.0);
  EXPECT_EQ(c->X_FIN, 15.0);
  EXPECT_EQ(c->P_EXT_ROUE(1).DX_AV, -11.0);
  EXPECT_EQ(c->P_EXT_ROUE(1).DX_AR, -14.0);
  // Recomputed keeping the loading's marks, restoring the plain offsets.
  c->INDICE_CHARGEMENT = 3;
  c->EXCLUSION_ACTIVE = false;
  TRQ_CHA_VERIFIER_CAMION(*c);
  EXPECT_EQ(c->INDICE_CHARGEMENT, 3);
  EXPECT_FALSE(c->EXCLUSION_ACTIVE);
  EXPECT_EQ(c->X_DEBUT, 0.0);
  EXPECT_EQ(c->P_EXT_ROUE(1).DX_AV, -1.0);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(TRQ_CHA_, CoefficientsDegressifs) {
  TRQ_T_CAMION* c = nullptr;
  CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BC, c);
  EXPECT_EQ(CHA_DONNER_DEGRESSIVITE_CAMION(*c, 2), 1.0);  // no table
  CHA_INIT_DEGRESSIVITE_CAMION(*c, std::vector<double>{1.2, 1.1, 0.95});
  struct Cas {
    int n;
    double c;
  };
  for (const Cas k : {Cas{-1, 1.0}, Cas{0, 1.0}, Cas{1, 1.2}, Cas{3, 0.95}, Cas{5, 0.95}})
    EXPECT_EQ(CHA_DONNER_DEGRESSIVITE_CAMION(*c, k.n), k.c) << k.n;
  CHA_INIT_DEGRESSIVITE_CAMION(*c, std::vector<double>{0.9});
  EXPECT_EQ(CHA_DONNER_DEGRESSIVITE_CAMION(*c, 4), 0.9);
  TRQ_T_REPARTIE* r = nullptr;
  CHA_VERIFIER_ACTIVATION_REPARTIE(true, TRQ_STD_STANDARD::CHG_AL, r);
  CHA_INIT_DEGRESSIVITE_REPARTIE(*r, std::vector<double>{1.0, 1.0, 0.9});
  EXPECT_EQ(CHA_DONNER_DEGRESSIVITE_REPARTIE(*r, 7), 0.9);
  CHA_INIT_DEGRESSIVITE_REPARTIE(*r, std::vector<double>{0.8});
  EXPECT_EQ(CHA_DONNER_DEGRESSIVITE_REPARTIE(*r, 7), 0.8);
  // Exhausted storage: no table, so no coefficient (not a stale count).
  TRQ_MEM::MEM_INJECTER_ECHEC(1);
  CHA_INIT_DEGRESSIVITE_REPARTIE(*r, std::vector<double>{0.5, 0.4});
  EXPECT_EQ(CHA_DONNER_DEGRESSIVITE_REPARTIE(*r, 2), 1.0);
  EXPECT_EQ(Codes(), std::vector<int>{10});
}

TEST_F(TRQ_CHA_, ChargesReparties) {
  TRQ_T_REPARTIE *a = nullptr, *b = nullptr;
  CHA_VERIFIER_ACTIVATION_REPARTIE(true, TRQ_STD_STANDARD::CHG_AL, a);
  CHA_VERIFIER_ACTIVATION_REPARTIE(true, TRQ_STD_STANDARD::CHG_AL, b);
  EXPECT_EQ(a, b);
  TRQ_T_REPARTIE* u = nullptr;
  CHA_VERIFIER_ACTIVATION_REPARTIE(false, 3, u);
  EXPECT_EQ(u, nullptr);
  EXPECT_EQ(Codes(), std::vector<int>{3040});
  CHA_INIT_DENSITE_REPARTIE(*a, outils_dormel::Table(2, {{0.0, 2.0}, {50.0, 1.0}}));
  EXPECT_EQ(a->NB_POINTS_DENSITE, 2);
  CHA_INIT_DENSITE_REPARTIE(*a, TRQ_MEM::TabR2{});
  EXPECT_EQ(a->NB_POINTS_DENSITE, 0);
  // After emptying, a new request gets the standard law again.
  CHA_INITIALISER();
  a = nullptr;
  CHA_VERIFIER_ACTIVATION_REPARTIE(true, TRQ_STD_STANDARD::CHG_AL, a);
  EXPECT_EQ(a->NB_POINTS_DENSITE, 70);
  EXPECT_EQ(a->P_F_DENSITE(2, 1), 3.23);
}

TEST_F(TRQ_CHA_, EpuisementSansEnregistrementLie) {
  TRQ_MEM::MEM_INJECTER_ECHEC(1);
  TRQ_T_CAMION* c = nullptr;
  CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BT, c);
  EXPECT_EQ(c, nullptr);
  EXPECT_EQ(Codes(), std::vector<int>{10});
  CHA_DONNER_CAMION(TRQ_STD_STANDARD::CHG_BT, c);
  EXPECT_EQ(c, nullptr);
  CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BT, c);  // storage back
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->NB_ROUES, 4);
}
