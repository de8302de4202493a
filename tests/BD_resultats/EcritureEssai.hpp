// Fixture of the results-writer tests: base 1 open (ResuBase), a kernel zone
// built through the facade (ZoneFacade), and the model's lists and sizes set
// as the model commands would set them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Noyau_facade/ZoneFacade.hpp"
#include "../Resu/ResuBase.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace qor_test_ecriture {

namespace M = MDL_MODELE_MOD;
namespace P = PRS_MOD;
namespace F = MDL_BAR_FIBRE_MOD;
namespace R = QOR_RESU_RESULTATS;
using qor_test_resu::remplir_sauf_une_cle;
using qor_test_resu::stocke;

// Sets the structure sizes and the numbering and activity lists.
inline void MODELE(int type_pb, std::vector<std::int32_t> noeuds, std::vector<bool> noeuds_actifs,
                   std::vector<std::int32_t> appuis, std::vector<bool> appuis_actifs, std::vector<std::int32_t> barres,
                   std::vector<bool> barres_actives) {
  M::MDL_MODELE_REINITIALISER();
  auto& d = M::MDL_DIMENSIONS_STRUCTURE;
  d.type_pb = type_pb;
  d.dim = type_pb == 310 ? 3 : 2;
  d.ndl = type_pb == 310 ? 6 : 3;
  d.nb_noeuds = std::int32_t(noeuds.size());
  d.nb_appuis = std::int32_t(appuis.size());
  d.nb_barres = std::int32_t(barres.size());
  P::PRS_LST_NUM_EXT_NOEUD = noeuds;
  P::PRS_LST_ACTIF_NOEUD = noeuds_actifs;
  P::PRS_LST_NUM_EXT_APPUI = appuis;
  P::PRS_LST_ACTIF_APPUI = appuis_actifs;
  P::PRS_LST_NUM_EXT_BAR = barres;
  P::PRS_LST_ACTIF_BAR = barres_actives;
  P::PRS_INDEX_INVALIDER();
}

class EcritureEssai : public qor_test_resu::ResuBase {
 protected:
  void SetUp() override {
    ResuBase::SetUp();
    BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_DESINSTALLER();
  }
  void TearDown() override {
    BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_DESINSTALLER();
    M::MDL_MODELE_REINITIALISER();
    ResuBase::TearDown();
  }
  // Reads a stored record back through the results-record reader.
  static R::RESU_STR relire(int type, std::int32_t numero) {
    R::RESU_STR r;
    int ier = -1;
    R::RESU_LIRE_BD(type, numero, r, ier);
    EXPECT_EQ(ier, 0) << "kind " << type << " case " << numero;
    return r;
  }
  static const R::RESU_SE_STR& section(const R::RESU_STR& r, int barre, int k) {
    return r.TAB_RESULTATS_BARS.at(std::size_t(barre - 1)).TAB_RESULTATS_SE.at(std::size_t(k - 1));
  }
};

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace V = BD_VOISINS_RESULTATS_MOD;

// Two equal spans L on three simple supports under a downward uniform load
// q (beam theory, no shear deformation): reactions 3qL/8, 10qL/8, 3qL/8; end
// rotations -+qL^3/(48 EI); mid-span of span 1 M = qL^2/16.
inline constexpr double L = 10.0, q = 1000.0, E = 3e10, SX = 0.5, IZ = 0.05, EI = E * IZ;
inline constexpr double V_FIB = 0.3, W_FIB = 0.2;  // fibre distances of bar 1

struct PoutreDeuxTravees {
  ZoneFacade z{1 << 17};

  // Study points: bar 1 at 0 (forces and displacements), L/2 (forces), L
  // (displacements); bar 2 at L/2 (type 4), L (forces and displacements).
  void construire() {
    ASSERT_EQ(z.creer(210, 4, 3, 4), 0);
    for (int n = 1; n <= 3; ++n) z.noeud(n, {L * (n - 1), 0.0});
    z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
    z.barre(2, 2, 3, E, 0.4 * E, {SX, 0.0, IZ});
    z.appui_rigide(1, 1, {1, 1, 0});
    z.appui_rigide(2, 2, {0, 1, 0});
    z.appui_rigide(3, 3, {0, 1, 0});
    int ier = -1, noeud = 2;
    std::vector<int> dirs = {0, 1, 0};
    Q::QRN_DEF_LECT_APPUI_RIGID(1, 4, noeud, dirs, z.KB, ier);  // defined, never activated
    ASSERT_EQ(ier, 0);
    int max = 6;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
    ASSERT_EQ(ier, 0);
    const struct {
      int barre;
      double x;
      int type;
    } points[] = {{1, 0.0, 3}, {1, 0.5, 1}, {1, 1.0, 2}, {2, 0.5, 4}, {2, 1.0, 3}};
    int p = 0;
    for (auto pt : points) {
      int b = pt.barre, tx = 0, tp = pt.type;
      double x = pt.x;
      Q::QRN_DEF_LECT_PTETUD_BAR(1, ++p, b, tx, x, tp, z.WB, z.KB, ier);
      ASSERT_EQ(ier, 0);
    }
    MODELE(210, {101, 102, 103, 12}, {true, true, true, false}, {1, 2, 3, 14}, {true, true, true, false},
           {1, 2, 30}, {true, true, false});
    F::MDL_TAB_BAR_FIB = {};
    F::MDL_TAB_BAR_FIB_ETENDRE(3);
    F::MDL_TAB_BAR_FIB.LST_BAR_FIB[0] = {true, 2, F::ValeursVW{V_FIB, W_FIB}};
  }

  // A downward uniform load q1 on bar 1 and q2 on bar 2 (q on both by default).
  void resoudre(double q1 = q, double q2 = q) {
    int ier = -1;
    const std::vector<int> numeros = {1, 2};
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    const std::vector<double> x01 = {0.0, 1.0};
    const double qs[2] = {q1, q2};
    for (int b = 1; b <= 2; ++b) {
      if (qs[b - 1] == 0) continue;
      const std::vector<double> chg = {0, -qs[b - 1], 0, 0, -qs[b - 1], 0};
      Q::QRN_CHARGE_BAR(b, 2, 0, x01, 1, chg, z.WB, z.WB, z.KB, ier);
      ASSERT_EQ(ier, 0);
    }
    int cond = -1, eq = -1;
    Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
    ASSERT_EQ(ier, 0);
  }

  void ecrire(int type, std::int32_t numero, const std::string& titre = "",
              std::optional<bool> phase = std::nullopt) {
    BD_ECRITURE_RESULTS_CHARG1_MOD::BD_ECRITURE_RESULTS_CHARG_1(type, numero, int(titre.size()), titre, z.WB, z.WB, z.KB, CAR_MOD::CAR, phase);
  }
};

}  // namespace qor_test_ecriture
