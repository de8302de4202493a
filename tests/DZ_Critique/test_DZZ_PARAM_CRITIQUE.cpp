// The critical-load request: its result families, and its six integers in
// row 46 of the decoding state "+j", written and read back with the rest of
// the module data as a run, a later decoding pass and a project do.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "../BD/BaseTest.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "DZ_Critique/DZZ_PARAM_CRITIQUE_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace {

namespace C = QOR_SAV_COMMONS_MOD;
namespace P = DZZ_PARAM_CRITIQUE_MOD;

class DemandeCritique : public qor_test_bd::BaseTest {
 protected:
  void TearDown() override {
    C::QOR_SAV_RANGEES_PAR_DEFAUT();
    P::DZZ_INITIALISER();
    BaseTest::TearDown();
  }
  // Sub-entity n of "+j" opened on slot 2 in the access mode given, `corps`
  // run inside it, then closed.
  template <class F>
  void DANS_J(int n, int acces, F corps) {
    int ier = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
    ASSERT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(2, n, acces, ier);
    ASSERT_EQ(ier, 0);
    corps();
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
  }
  static void EXPECT_DEMANDE(const P::Demande& d, const std::array<int, 6>& a) {
    EXPECT_EQ((std::array<int, 6>{d.code_fixe, d.numero_fixe, d.code_variable, d.numero_variable, d.nb_modes,
                                  d.methode}),
              a);
  }
};

}  // namespace

TEST(DemandeCritiqueFamilles, CodesDesFamillesDeResultats) {
  const std::array<std::pair<int, int>, 7> cas = {{{90, 1}, {106, 2}, {261, 3}, {272, 4}, {0, 0}, {91, 0}, {273, 0}}};
  for (const auto& [code, famille] : cas) EXPECT_EQ(P::DZZ_LST_COD(code), famille) << code;
}

// The row holds the six integers in their stored order; a fresh request
// asks for no loading and the subspace method.
TEST_F(DemandeCritique, RangeeDeSixEntiersDansLOrdre) {
  P::DZZ_INSTALLER_RANGEE();
  const auto& r = C::QOR_SAV_RANGEES();
  const auto it = std::find_if(r.begin(), r.end(), [](const auto& x) { return x.numero == 46; });
  ASSERT_NE(it, r.end());
  EXPECT_EQ(it->nb_mots, 6);
  P::DZZ_INITIALISER();
  EXPECT_DEMANDE(P::DZZ_DEMANDE, {0, 0, 0, 0, 0, 2});
  P::DZZ_DEMANDE = {261, 4, 106, 7, 5, 1};
  int ier = 0;
  DANS_J(1, 4, [&] { ASSERT_TRUE(it->transfert(0, ier)) << ier; });
  std::array<std::int32_t, 6> mots{};
  DANS_J(1, 3, [&] {
    VLD_TRANSFERT_ENTIER(mots.data(), 6, ier);
    EXPECT_EQ(ier, 0);
  });
  EXPECT_EQ(mots, (std::array<std::int32_t, 6>{261, 4, 106, 7, 5, 1}));
}

// Written with all the module data and read back over another request: the
// saved one returns whole. The tensile option is not part of it.
TEST_F(DemandeCritique, LaDemandeRevientAvecLEtatDeDecodage) {
  P::DZZ_INSTALLER_RANGEE();
  P::DZZ_DEMANDE = {90, 3, 272, 12, 4, 1};
  int ier = 0;
  DANS_J(1, 4, [&] {
    C::QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(0, ier);
    EXPECT_EQ(ier, 0);
  });
  P::DZZ_INITIALISER();
  P::DZZ_DEMANDE.ok_n_traction = true;
  DANS_J(1, 3, [&] {
    C::QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(1, ier);
    EXPECT_EQ(ier, 0);
  });
  EXPECT_DEMANDE(P::DZZ_DEMANDE, {90, 3, 272, 12, 4, 1});
  EXPECT_TRUE(P::DZZ_DEMANDE.ok_n_traction);
}
