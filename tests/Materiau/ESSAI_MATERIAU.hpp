// Test fixture of the material commands: the model fixture (decoding block,
// kernel zone, dictionary, console fed from a text) with base 1 open in a
// fresh working directory, the material commands and the data listing in
// the dispatch, and the materials' services installed.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Materiau/MAT_LISTER_MATERIAU.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace essai_materiau {

using namespace essai_modele;

// The heat-treatment values of creep and shrinkage by date, installed as the
// program installs them (etuvage.cpp).
void ESSAI_INSTALLER_ETUVAGE();

class Materiaux : public Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir("qor_mat_");
    MAT_INSTALLER_MOD::MAT_INSTALLER_SERVICES();
    MAT_VOISINS_MOD::MAT_VOISINS_DESINSTALLER();
    ESSAI_INSTALLER_ETUVAGE();
    for (const auto& c : MAT_TABLE_COMMANDES()) autres.push_back(c);
  }
  void TearDown() override {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING, true);
    Modele::TearDown();
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT);
    BD_ECRIRE_LIRE_STR_BD_MOD::STR_RECORDS_PAR_DEFAUT();
    MAT_VOISINS_MOD::MAT_VOISINS_DESINSTALLER();
    base_.fermer();
  }

  // A plane frame (or a space frame) of nb bars in a row, numbered 1..nb.
  void portique(int nb, bool espace = false) {
    std::string t = "STRUCTURE " + std::to_string(nb + 1) + " " + std::to_string(nb) + " 1\nOPTIONS " +
                    std::string(espace ? "ESPACE" : "PLAN") + "\nNBPTE 100\nNOEUD\n";
    for (int i = 1; i <= nb + 1; ++i) t += std::to_string(i) + " " + std::to_string(i) + " 0" + (espace ? " 0" : "") + "\n";
    t += "BARRE\n";
    for (int i = 1; i <= nb; ++i) t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    ASSERT_EQ(executer(t), "");
  }

  // The stored material `numero` (existe false when none).
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR stocke(std::int32_t numero, bool& existe) {
    MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
    int ier = -1;
    MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_EN_BD(r, numero, existe, ier);
    EXPECT_EQ(ier, 0);
    return r;
  }
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR stocke(std::int32_t numero) {
    bool existe = false;
    auto r = stocke(numero, existe);
    EXPECT_TRUE(existe) << numero;
    return r;
  }

  // The material listing of the numbers given (all when none) on a file,
  // without page headers or with pages of `page` lines; returns the lines
  // written, the messages in `messages`, the status in `statut`.
  std::vector<std::string> lister(std::vector<double> numeros = {}, int page = 0) {
    const std::string fichier = (base_.chemin() / "liste.lis").string();
    int ier = 0;
    GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(fichier.size()), fichier, CAR_MOD::CAR,
                                           ier);
    EXPECT_EQ(ier, 0);
    int pagination = page > 0 ? 1 : 0, num = 0, unite = UNITES_MOD::UNITE_LISTING;
    GST_DEF_LECTURE_FORMAT_NUMFICH(1, pagination, num, unite);
    if (page > 0) GST_GESTION_EDITION::GST_FIXER_LG_PAGE(page);
    DEC_MOD::TVD_ICLE(16) = 1;
    ::testing::internal::CaptureStdout();
    MAT_LISTER_MATERIAU(unite, std::int32_t(numeros.size()), numeros, 1, CAR_MOD::CAR, KA(), statut);
    messages = ::testing::internal::GetCapturedStdout();
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
    std::ifstream f(fichier);
    std::vector<std::string> r;
    for (std::string l; std::getline(f, l);) r.push_back(l);
    return r;
  }
  int statut = -1;
  std::string messages;
  qor_test_bd::RepertoireBase base_;
};

inline void comparer(const std::vector<std::string>& lu, const std::vector<std::string>& attendu) {
  for (size_t i = 0; i < std::max(lu.size(), attendu.size()); ++i) {
    const std::string a = i < lu.size() ? lu[i] : "<none>";
    const std::string b = i < attendu.size() ? attendu[i] : "<none>";
    EXPECT_EQ("[" + a + "]", "[" + b + "]") << "line " << i + 1;
  }
}

}  // namespace essai_materiau
