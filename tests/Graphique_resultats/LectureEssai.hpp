// The fixture of the result readings: the program run on a data file in a
// fresh directory (PROGRAMME_CALCUL.hpp), its base opened here, the model's
// sizes and numbers set as the run left them, a computation stack and the
// character table; and the drawing tables read back bar by bar.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../Calcul/PROGRAMME_CALCUL.hpp"
#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace essai_lecture {

namespace LR = DS1_LECTURE_RESULTATS_MOD;

// One bar's points: each the abscissa then its values.
using Points = std::vector<std::vector<double>>;

class LectureResultats : public essai_calcul::ProgrammeCalcul {
 protected:
  void SetUp() override {
    ProgrammeCalcul::SetUp();
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(pile_.nb_octets()), 1, pile_.KA(), ier);
    ASSERT_EQ(ier, 0);
    ctx.VB = pile_.VA();
    ctx.KB = pile_.KA();
    CAR_MOD::CAR.dimensionner(4000);
  }
  void TearDown() override {
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    ProgrammeCalcul::TearDown();
  }

  // The program run on the data, its base opened, the model set.
  void preparer(const std::string& donnees, int type, std::int32_t nn, std::int32_t nb, std::int32_t na) {
    DONNEES("donnees.qor", donnees);
    ASSERT_EQ(EXECUTER({"donnees.qor"}), 0) << sortie_;
    ouvrir_base();
    modele(type, nn, nb, na);
  }

  // The model as the data files built it: internal numbers equal to the
  // user's, every bar active.
  static void modele(int type, std::int32_t nn, std::int32_t nb, std::int32_t na) {
    MDL_MODELE_MOD::MDL_TYPE_PB = type;
    MDL_MODELE_MOD::MDL_NB_NOEUD = nn;
    MDL_MODELE_MOD::MDL_NB_BAR = nb;
    MDL_MODELE_MOD::MDL_NB_APPUI = na;
    auto numeros = [](std::vector<std::int32_t>& v, std::int32_t n) {
      v.resize(std::size_t(n));
      for (std::int32_t i = 1; i <= n; ++i) v[std::size_t(i - 1)] = i;
    };
    numeros(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, nn);
    numeros(PRS_MOD::PRS_LST_NUM_EXT_BAR, nb);
    numeros(PRS_MOD::PRS_LST_NUM_EXT_APPUI, na);
    PRS_MOD::PRS_LST_ACTIF_NOEUD.assign(std::size_t(nn), true);
    PRS_MOD::PRS_LST_ACTIF_BAR.assign(std::size_t(nb), true);
    PRS_MOD::PRS_LST_ACTIF_APPUI.assign(std::size_t(na), true);
  }

  // One reading from an empty stack; the stack top is left where the
  // reading left it.
  int lire(int famille, std::int32_t num, int code) {
    remettre();
    int ier = -1;
    LR::DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(famille, num, code, s, ctx, ier);
    return ier;
  }
  // The stack emptied, as the drawing command does after each result.
  void remettre() {
    int ier = 0;
    VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(VAKA_MOD::VAKA_TAILLE_ENTETE, ctx.KB, ier);
    ASSERT_EQ(ier, 0);
  }
  std::int32_t sommet() {
    std::int32_t t = 0, h = 0, m = 0, u = 0;
    int ier = 0;
    VAKA_MOD::VAKA_INFORMATIONS(t, h, m, u, ctx.KB, ier);
    return h;
  }

  std::int32_t lpbr(std::int32_t i) const { return ctx.KB.lire(s.LPBR + i - 1); }
  double dpned(std::int32_t k) const { return ctx.VB.lire(s.DPNED + k - 1); }
  // The points of bar i, `nv` reals each.
  Points points(std::int32_t i, int nv) const {
    Points p;
    const std::int32_t a = std::abs(lpbr(i)), b = std::abs(lpbr(i + 1));
    EXPECT_EQ((b - a) % nv, 0) << "bar " << i;
    for (std::int32_t k = a; k + nv <= b; k += nv) {
      std::vector<double> pt;
      for (int j = 0; j < nv; ++j) pt.push_back(ctx.VB.lire(s.RSBR + k - 1 + j));
      p.push_back(pt);
    }
    return p;
  }
  std::string legende() const { return std::string(CAR_MOD::CAR.texte(s.debut_legende, s.lg_legende)); }

  VUES::BlocTravail pile_{1 << 16};
  LR::Contexte ctx;
  LR::Sorties s;
};

}  // namespace essai_lecture
