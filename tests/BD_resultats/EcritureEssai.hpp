// Fixture of the results-writer tests: base 1 open (ResuBase), a kernel zone
// built through the facade (ZoneFacade), and the model's lists and sizes set
// as the model commands would set them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Noyau_facade/ZoneFacade.hpp"
#include "../Resu/ResuBase.hpp"
#include "BD/BD_ATTENTE_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace qor_test_ecriture {

namespace A = BD_ATTENTE_MOD;
namespace R = QOR_RESU_RESULTATS;

// Sets the structure sizes and the numbering and activity lists.
inline void MODELE(int type_pb, std::vector<std::int32_t> noeuds, std::vector<bool> noeuds_actifs,
                   std::vector<std::int32_t> appuis, std::vector<bool> appuis_actifs, std::vector<std::int32_t> barres,
                   std::vector<bool> barres_actives) {
  A::BD_ATTENTE_REINITIALISER();
  auto& d = A::MDL_DIMENSIONS_STRUCTURE;
  d.type_pb = type_pb;
  d.dim = type_pb == 310 ? 3 : 2;
  d.ndl = type_pb == 310 ? 6 : 3;
  d.nb_noeuds = std::int32_t(noeuds.size());
  d.nb_appuis = std::int32_t(appuis.size());
  d.nb_barres = std::int32_t(barres.size());
  A::PRS_LST_NUM_EXT_NOEUD = noeuds;
  A::PRS_LST_ACTIF_NOEUD = noeuds_actifs;
  A::PRS_LST_NUM_EXT_APPUI = appuis;
  A::PRS_LST_ACTIF_APPUI = appuis_actifs;
  A::PRS_LST_NUM_EXT_BAR = barres;
  A::PRS_LST_ACTIF_BAR = barres_actives;
}

class EcritureEssai : public qor_test_resu::ResuBase {
 protected:
  void SetUp() override {
    ResuBase::SetUp();
    BD_VOISINS_RESULTATS_MOD::VOISINS = {};
  }
  void TearDown() override {
    BD_VOISINS_RESULTATS_MOD::VOISINS = {};
    A::BD_ATTENTE_REINITIALISER();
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

}  // namespace qor_test_ecriture
