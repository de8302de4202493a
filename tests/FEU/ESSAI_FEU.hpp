// Test fixture of the fire data: the model fixture (decoding block, kernel
// zone, dictionary, console fed from a text) with base 1 open in a fresh
// working directory and the fire commands in the dispatch.
#pragma once

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "FEU/ACIER_MOD.hpp"
#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_EXPOSITION_MOD.hpp"
#include "FEU/FEU_LISTER_MOD.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"
#include "FEU/INC_FEU_MOD.hpp"
#include "FEU/INC_INC_INCENDIE_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace essai_feu {

using namespace essai_modele;

class Feu : public Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir("qor_feu_");
    for (const auto& c : FEU_COMMANDES::FEU_TABLE_COMMANDES()) autres.push_back(c);
    FEU_OPTIONS_ANALYSE::FEU_OPTIONS_DEFAUT();
  }
  void TearDown() override {
    Modele::TearDown();
    base_.fermer();
  }

  static std::string texte(const std::vector<char>& t) { return std::string(t.begin(), t.end()); }

  // The data of a heating whose fields are known in closed form: fire 4 of
  // 30 minutes from 0 degrees (its title given), exposure 1 a wall held at
  // 1000 degrees, material 2 of lambda 1.5, 1000 J/(kg K), 2000 kg/m3 kept.
  void donnees_paroi_1000(const std::vector<char>& titre = {}) {
    int ier = -1;
    INC_FEU_MOD::INC_FEU_STR f;
    const double D = 30, T0 = 0;
    INC_FEU_MOD::INC_FIXER_PARAM(f, &D, &T0);
    if (!titre.empty()) INC_FEU_MOD::INC_FIXER_TITRE(f, titre);
    INC_FEU_MOD::INC_ECRIRE_EN_BD(f, 4, ier);
    ASSERT_EQ(ier, 0);
    FEU_EXPOSITION_MOD::FEU_EXPO_STR e;
    std::int32_t type = FEU_EXPOSITION_MOD::EXPO_LOI_PAROI;
    FEU_EXPOSITION_MOD::FEU_EXPO_FIXER_PARAM(e, {.type = &type});
    bool fait = false;
    FEU_EXPOSITION_MOD::FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(e, {0.0, 1000.0}, fait);
    FEU_EXPOSITION_MOD::FEU_EXPO_ECRIRE_EN_BD(e, 1, ier);
    ASSERT_EQ(ier, 0);
    MAT_MATERIAU_MOD::MAT_MATERIAU_STR m;
    m.UNITE = 101;
    m.FEU_DEFINI = true, m.FEU_LOI_CONDUCTIVITE = 0, m.FEU_CONDUCTIVITE = 1.5;
    m.FEU_CHALEUR_SPECIFIQUE = 1000, m.FEU_MASSE_VOLUMIQUE = 2000, m.FEU_MASSE_VOLUMIQUE_CSTE = true;
    MAT_MATERIAU_MOD::MAT_MATERIAU_ECRIRE_EN_BD(m, 2, ier);
    ASSERT_EQ(ier, 0);
  }

  SEC_SECTION_MOD::SEC_SECTION_STR section(std::int32_t n, bool attendu = true) {
    SEC_SECTION_MOD::SEC_SECTION_STR s;
    bool existe = false;
    int ier = -1;
    SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << "section " << n;
    return s;
  }
  FEU_EXPOSITION_MOD::FEU_EXPO_STR exposition(std::int32_t n, bool attendu = true) {
    FEU_EXPOSITION_MOD::FEU_EXPO_STR e;
    bool existe = false;
    int ier = -1;
    FEU_EXPOSITION_MOD::FEU_EXPO_LIRE_EN_BD(e, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << "exposition " << n;
    return e;
  }
  INC_FEU_MOD::INC_FEU_STR feu(std::int32_t n, bool attendu = true) {
    INC_FEU_MOD::INC_FEU_STR f;
    bool existe = false;
    int ier = -1;
    INC_FEU_MOD::INC_LIRE_EN_BD(f, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << "feu " << n;
    return f;
  }
  INC_INC_INCENDIE_MOD::INC_INC_STR incendie(std::int32_t n, bool attendu = true) {
    INC_INC_INCENDIE_MOD::INC_INC_STR c;
    bool existe = false;
    int ier = -1;
    INC_INC_INCENDIE_MOD::INC_INC_LIRE_EN_BD(c, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << "incendie " << n;
    return c;
  }
  ACIER_MOD::ACIER_STR acier(std::int32_t n, bool attendu = true) {
    ACIER_MOD::ACIER_STR a;
    bool existe = false;
    int ier = -1;
    ACIER_MOD::ACIER_LIRE_EN_BD(a, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << "acier " << n;
    return a;
  }
  ARM_ARMATURE_MOD::ARM_STR armature(std::int32_t n, bool attendu = true) {
    ARM_ARMATURE_MOD::ARM_STR a;
    bool existe = false;
    int ier = -1;
    ARM_ARMATURE_MOD::ARM_ARMATURE_LECTURE_EN_BD(a, n, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(existe, attendu) << "armature " << n;
    return a;
  }

  // The fire data listing (slots 24 to 27 of the listing command) of the
  // numbers given (all when none) on a file without page headers.
  std::vector<std::string> lister(bool sections, bool expositions, bool aciers, bool armatures,
                                  std::vector<double> numeros = {}) {
    DEC_MOD::TVD_ICLE(24) = sections;
    DEC_MOD::TVD_ICLE(25) = expositions;
    DEC_MOD::TVD_ICLE(26) = aciers;
    DEC_MOD::TVD_ICLE(27) = armatures;
    return lister_dans_fichier((base_.chemin() / "liste.lis").string(), [&](int unite) {
      const auto nb = std::int32_t(numeros.size());
      if (sections || expositions) VEZO_LISTER_DONNEESFEU(unite, nb, numeros, CAR_MOD::CAR, KA(), statut);
      if (aciers || armatures) VEZO_LISTER_ARMATURE(unite, nb, numeros, CAR_MOD::CAR, KA(), statut);
    });
  }
  int statut = -1;
  qor_test_bd::RepertoireBase base_;
};

}  // namespace essai_feu
