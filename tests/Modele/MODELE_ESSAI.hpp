// Test fixture of the model commands: a decoding block with its reader zone,
// a kernel zone, the shipped dictionary, a console fed from a text, and a
// small principal decoder that sends each command keyword to its handler
// through the model's command table (and the further commands a test adds).
//
// Texts are written in the words of the shipped dictionary, as users write
// them.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace essai_modele {

inline std::string chemin_source(const std::string& relatif) { return std::string(QOR_SOURCE_DIR) + "/" + relatif; }

inline void charger_dictionnaire() {
  static bool fait = false;
  if (fait) return;
  std::ifstream f(chemin_source("share/qor.par.dictionnaire"));
  int ier = -1;
  DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE(f, ier);
  ASSERT_EQ(ier, 0);
  fait = true;
}

// The reader's sizes of the fixture.
inline DEC_LECTEUR_MOD::ParamLecteur PARAM_LECTEUR() {
  DEC_LECTEUR_MOD::ParamLecteur p;
  p.lg_ligne = 400;
  p.nb_max_niveaux = 4;
  p.capacite_liste = 2000;
  p.lg_liste_externe = 10;
  p.nb_max_variables = 8;
  p.lg_max_texte = 200;
  p.lg_max_mot = 32;
  return p;
}

class Modele : public ::testing::Test {
 protected:
  VUES::BlocTravail bloc{1 << 17};
  VUES::BlocTravail noyau{1 << 18};
  std::istringstream console;
  std::vector<int> statuts;  // status of each handler called

  VUES::VueV VA() { return bloc.VA(); }
  VUES::VueK KA() { return bloc.KA(); }
  VUES::VueV WB() { return noyau.VA(); }
  VUES::VueK KB() { return noyau.KA(); }

  void SetUp() override {
    charger_dictionnaire();
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    PRS_MOD::PRS_INDEX_INVALIDER();
    MDL_VOISINS_MOD::MDL_VOISINS_DESINSTALLER();
    MDL_VOISINS_MOD::MDL_ABONNES_BARRES_VIDER();
    CAR_MOD::CAR.dimensionner(200000);
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(PARAM_LECTEUR(), bloc.VA(), bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets()), 1, noyau.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_MOD::TVD_X.effacer();
    DEC_MOD::TVD_XX.effacer();
    DEC_MOD::TVD_ICLE.effacer();
    DEC_MOD::TVD_IMSG.effacer();
    DEC_MOD::TDM_ITDIM.effacer();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_NORMAL);
    QORERR_MOD::QORERR_FIXER_LIGNE(0);
    GST_GESTION_EDITION::GST_INITIALISER();
  }
  void TearDown() override {
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
    int ier = 0;
    MDL_DESALLOC_PARAM_STRUCTURE(ier);
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    MDL_VOISINS_MOD::MDL_VOISINS_DESINSTALLER();
    MDL_VOISINS_MOD::MDL_ABONNES_BARRES_VIDER();
  }

  // One command: its keyword is pending, as the principal decoder leaves it
  // (a fixture of the drawing mode adds its own commands first).
  virtual void commande(int code, int& ier) {
    auto* CAR = &CAR_MOD::CAR;
    DEC_MOD::DEC_CODE_COMMANDE = code;
    if (code == 98) {  // maximum number of study points (a command of the principal decoder)
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      DEC_DECODAGE_SECONDAIRE_FICH(*CAR, VA(), KA(), ier);
      int n = int(std::trunc(DEC_MOD::DEC_ETAT_LECTEUR.dernier_nombre));
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, n, KB(), ier);
      return;
    }
    const auto* c = DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(MDL_TABLE_COMMANDES(), code);
    if (!c) c = DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(autres, code);
    if (!c) {
      ADD_FAILURE() << "command " << code;
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      return;
    }
    c->executer(*CAR, VA(), KA(), WB(), KB(), ier);
  }
  // Commands of other folders that a test drives too.
  std::vector<DEC_COMMANDES_MOD::Commande> autres;

  // Decodes the whole text (codes in <>), as the principal decoder would;
  // returns what was written on the console (messages, console listing).
  std::string executer(const std::string& texte) {
    console.clear();
    console.str(texte);
    statuts.clear();
    ::testing::internal::CaptureStdout();
    const auto hors_commande = [] {
      ADD_FAILURE() << "token of type " << DEC_MOD::DEC_ETAT_LECTEUR.type << " outside a command";
    };
    for (int garde = 0; garde < 10000; ++garde) {
      int ier = 0;
      if (!DEC_JETON_MOD::DEC_COMMANDE_SUIVANTE(CAR_MOD::CAR, VA(), KA(), {}, {}, ier, hors_commande)) break;
      const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
      commande(j.code, ier);
      statuts.push_back(ier);
      if (ier == 100) {  // the line of a stopping syntax error is skipped
        DEC_JETON_MOD::DEC_SAUTER_LIGNE();
        DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      }
    }
    return ::testing::internal::GetCapturedStdout();
  }

  // ---- kernel settings made by a run ------------------------------------------------
  // Moduli of bar b (they come with the materials at activation in a run),
  // then the bar activated.
  void modules_barre(int b, double E, double G) {
    std::array<int, 4> t{};
    std::array<double, 2> m{};
    std::array<double, 27> g1{};
    std::array<double, 506> g2{};
    std::array<double, 28> sp{};
    bool s = false;
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_CARA_RDM_BAR(0, b, t, m, g1, g2, s, sp, WB(), KB(), ier);
    m = {E, G};
    QRN_NOYAU_COMPATIBILITE::QRN_CARA_RDM_BAR(1, b, t, m, g1, g2, s, sp, WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    int etat = 1;
    QRN_NOYAU_COMPATIBILITE::QRN_ACTIVATION_BAR(1, b, etat, WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  }
  void activer_appui(int a) {
    int etat = 1, ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_ACTIVATION_APPUI(1, a, etat, KB(), ier);
    ASSERT_EQ(ier, 0);
  }

  // ---- kernel reads ----------------------------------------------------------------
  std::vector<double> coords(int noeud) {
    std::vector<double> x(size_t(MDL_MODELE_MOD::MDL_NB_COORD), -99);
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(0, noeud, x, WB(), KB(), ier);
    return x;
  }
  std::vector<int> fins(int barre) {
    std::vector<int> n(2, -1);
    int nb = 0, ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, n, WB(), KB(), ier);
    return n;
  }
  // internal number of a user node / bar / support
  static int noeud(int u) {
    std::int32_t i = 0;
    MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
    return i;
  }
  static int barre(int u) {
    std::int32_t i = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(u, i);
    return i;
  }
  static int appui(int u) {
    std::int32_t i = 0;
    MDL_APPUI_RECHERCHE_NUM_INT(u, i);
    return i;
  }
  struct Point {
    int barre = 0, genre = 0, code = 0;
    double x = 0;
    int ier = 0;
  };
  Point point(int p) {
    Point r;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_PTETUD_BAR(0, p, r.barre, r.genre, r.x, r.code, WB(), KB(), r.ier);
    return r;
  }
};

inline int compter(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

// A file of the temporary directory named after the process and the running test.
inline std::string fichier_du_test(const std::string& prefixe) {
  return (std::filesystem::temp_directory_path() /
          (prefixe + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name()))
      .string();
}
// The lines of a text file.
inline std::vector<std::string> lignes_fichier(const std::string& fichier) {
  std::ifstream f(fichier);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}
// What f(unit) lists on `fichier` made the current listing, without page
// headers: the lines written.
template <class F>
std::vector<std::string> lister_dans_fichier(const std::string& fichier, F f) {
  int ier = 0;
  GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(fichier.size()), fichier, CAR_MOD::CAR,
                                         ier);
  EXPECT_EQ(ier, 0);
  int pagination = 0, page = 0, unite = UNITES_MOD::UNITE_LISTING;
  GST_DEF_LECTURE_FORMAT_NUMFICH(1, pagination, page, unite);
  f(unite);
  UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
  return lignes_fichier(fichier);
}
// Lines read against lines expected, each difference reported with its line.
inline void comparer_lignes(const std::vector<std::string>& lu, const std::vector<std::string>& attendu) {
  for (size_t i = 0; i < std::max(lu.size(), attendu.size()); ++i) {
    const std::string a = i < lu.size() ? lu[i] : "<none>";
    const std::string b = i < attendu.size() ? attendu[i] : "<none>";
    EXPECT_EQ("[" + a + "]", "[" + b + "]") << "line " << i + 1;
  }
}

}  // namespace essai_modele
