// The mean forces of fire bars over their study sections, from a results
// record of a fire case written in the base: trapezoidal means worked by
// hand, sections without forces left out, and the refusals of bars without
// forces, without length or absent from the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ESSAI_FEU.hpp"
#include "FEU/FEU_CARA_SECANTE_BARRE.hpp"
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

using namespace essai_feu;
using namespace FEU_CARA_SECANTE_MOD;
using namespace QOR_RESU_RESULTATS;

// A study section of a plane frame: its abscissa and either its forces
// (N, Vy, Mz, positions 1 to 3) or, without forces, three displacements
// (positions 6 to 8).
struct Section {
  double xe;
  bool efforts;
  double N, V, M;
};

constexpr std::int32_t CAS = 4;

class EffortsMoyens : public Feu {
 protected:
  // Bars numbered 1.. in the order given, written as fire case CAS.
  static void ecrire(const std::vector<std::vector<Section>>& barres) {
    RESU_STR r;
    int ier = 0;
    const auto nb = std::int32_t(barres.size());
    RESU_NOUVEAU(210, 1, 2, 1, nb, r, ier);
    ASSERT_EQ(ier, 0);
    auto v = RESU_POINTEURS_GENERAUX(r);
    v.nums_ext_neds[0] = 1;
    v.nums_ext_neds[1] = 2;
    v.nums_ext_apps[0] = 1;
    v.neds_int_apps[0] = 1;
    for (std::int32_t b = 1; b <= nb; ++b) {
      v.nums_ext_bars[std::size_t(b - 1)] = b;
      (*v.actif_bars)[std::size_t(b - 1)] = true;
      const auto& ss = barres[std::size_t(b - 1)];
      RESU_ALLOC_RES_BAR(r, b, std::int32_t(ss.size()));
      for (std::size_t k = 0; k < ss.size(); ++k) {
        RESU_POINTER_SE(r, std::int32_t(k + 1));
        RESU_ALLOC_RES_SE(r, ss[k].xe, 3, 1);
        auto s = RESU_POINTEURS_RES_SE(r);
        s.codage[0] = ss[k].efforts ? 7 : 7 << 5;
        s.toutes[0] = ss[k].N;
        s.toutes[1] = ss[k].V;
        s.toutes[2] = ss[k].M;
      }
    }
    RESU_MAJ_PROLOGUE(r, 1, true, 0, 0, 0);
    RESU_ECRIRE_BD(RESU_CAS_FEU, CAS, r, ier);
    ASSERT_EQ(ier, 0);
  }
  struct Moyenne {
    int ier = -1;
    std::vector<double> eff;
    std::string sortie;
  };
  // The mean read from the base; the same read from the case's record read
  // once (as a pass over the fire bars reads it) must give the same bits,
  // flags, status and message.
  static Moyenne moyenne(std::int32_t barre, std::int32_t cas = CAS) {
    Moyenne m, u;
    m.eff.assign(3, -1.0);
    u.eff.assign(3, -1.0);
    std::vector<std::int32_t> iok(16, 0), iok_u(16, 0);
    testing::internal::CaptureStdout();
    LOC_CALCUL_EFF_MOYEN(barre, cas, iok, m.eff, m.ier);
    m.sortie = testing::internal::GetCapturedStdout();
    ResultatsCas lus;
    LOC_LIRE_RESULTATS_CAS(cas, lus);
    testing::internal::CaptureStdout();
    LOC_CALCUL_EFF_MOYEN(barre, cas, iok_u, u.eff, u.ier, &lus);
    u.sortie = testing::internal::GetCapturedStdout();
    EXPECT_EQ(u.ier, m.ier);
    EXPECT_EQ(u.eff, m.eff);
    EXPECT_EQ(iok_u, iok);
    EXPECT_EQ(u.sortie, m.sortie);
    return m;
  }
};

TEST_F(EffortsMoyens, MoyennesTrapezesSurLesSectionsChargees) {
  ecrire({
      // N 10, 20, 40 at 0, 2, 6: (30 + 120) / 6 = 25; Mz 0, 3, -3: 3 / 6.
      {{0, true, 10, 1, 0}, {2, true, 20, 1, 3}, {6, true, 40, 1, -3}},
      // The sections at 0 and 7 carry no forces: the mean spans 1 to 4.
      {{0, false, 99, 99, 99}, {1, true, 5, -2, 0}, {4, true, 11, -2, 6}, {7, false, 99, 99, 99}},
      // A single loaded section: its own forces, whatever its abscissa.
      {{3.5, true, -7, 2, 4}},
  });
  struct Cas {
    std::int32_t barre;
    std::vector<double> attendu;
  } cas[] = {{1, {25, 1, 0.5}}, {2, {8, -2, 3}}, {3, {-7, 2, 4}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.barre);
    const auto m = moyenne(c.barre);
    ASSERT_EQ(m.ier, 0) << m.sortie;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(m.eff[k], c.attendu[k], 1e-12) << k;
  }
}

TEST_F(EffortsMoyens, RefusSansEffortSansLongueurOuSansBarre) {
  ecrire({
      {{0, false, 1, 1, 1}, {5, false, 2, 2, 2}},  // no forces anywhere
      {{2, true, 1, 1, 1}, {2, true, 3, 3, 3}},    // no length
      {{4, true, 1, 1, 1}, {1, true, 3, 3, 3}},    // decreasing abscissae
  });
  const std::string sans = "barre :" + std::string(9, ' ') + "%d pas de section d'etude d'effort definie";
  for (std::int32_t b : {1, 2, 3}) {
    SCOPED_TRACE(b);
    const auto m = moyenne(b);
    EXPECT_EQ(m.ier, EM_SANS_EFFORT);
    std::string texte = sans;
    texte.replace(texte.find("%d"), 2, std::to_string(b));
    EXPECT_NE(m.sortie.find(texte), std::string::npos) << m.sortie;
    if (b == 1) {
      EXPECT_EQ(m.eff, std::vector<double>(3, 0.0));
    }
  }
  // A bar absent from the record, a case never stored, a case number of 0.
  for (auto [barre, cas] : {std::pair{9, CAS}, std::pair{1, 8}, std::pair{1, 0}}) {
    SCOPED_TRACE(testing::Message() << barre << " " << cas);
    const auto m = moyenne(barre, cas);
    EXPECT_EQ(m.ier, EM_COMPTE);
    EXPECT_EQ(m.eff, std::vector<double>(3, 0.0));
  }
}

}  // namespace
