// Fixture of the results-listing tests: the model commands' fixture (reader,
// dictionary, console fed from a text, decoding block and kernel zone) with
// the listing command added to its commands, base 1 open in a private
// directory, and the listing written to a file that the tests read back.
//
// Results are stored as a run would store them: a structure defined by the
// model commands, loads applied and solved through the kernel facade, and the
// record written by the static results writer; envelopes, which no writer of
// this version produces, are built field by field.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Modele/MODELE_ESSAI.hpp"
#include "../Resu/ResuBase.hpp"
#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Resu_Liste/QOR_RESU_COMMANDES.hpp"
#include "Resu_Liste/QOR_RESU_DEF_ECRITURE_RESULTATS_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace essai_liste {

using namespace essai_modele;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace R = QOR_RESU_RESULTATS;

inline std::vector<std::string> LIGNES(const std::string& texte) {
  std::vector<std::string> l;
  std::istringstream s(texte);
  for (std::string x; std::getline(s, x);) l.push_back(x);
  return l;
}

// A token of a listing line is a number when it reads whole as one.
inline bool NOMBRE(const std::string& t, double& v) {
  char* fin = nullptr;
  v = std::strtod(t.c_str(), &fin);
  return !t.empty() && fin == t.c_str() + t.size();
}

// Compares a listing line with the line expected: the same words at the
// same columns, and each number within tol of the expected one (the solver's
// rigid supports are stiff springs, so the last digits of computed values
// are not those of beam theory).
inline void COMPARER_LIGNE(const std::string& attendu, const std::string& lu, double tol, int numero) {
  SCOPED_TRACE("ligne " + std::to_string(numero) + "\n attendu: [" + attendu + "]\n lu:      [" + lu + "]");
  std::istringstream a(attendu), b(lu);
  std::vector<std::string> ta, tb;
  for (std::string t; a >> t;) ta.push_back(t);
  for (std::string t; b >> t;) tb.push_back(t);
  ASSERT_EQ(ta.size(), tb.size());
  for (size_t k = 0; k < ta.size(); ++k) {
    double va = 0, vb = 0;
    if (NOMBRE(ta[k], va) && NOMBRE(tb[k], vb) && ta[k].find('.') != std::string::npos) {
      EXPECT_NEAR(vb, va, tol) << ta[k] << " / " << tb[k];
    } else {
      EXPECT_EQ(tb[k], ta[k]);
    }
  }
  // Words and integers stand where they are expected; the fields of the real
  // numbers are right-aligned, the fixed forms with four blanks after them.
  if (attendu.find_first_of(".") == std::string::npos) {
    EXPECT_EQ(lu, attendu);
  }
}

inline void COMPARER_PAGE(const std::vector<std::string>& attendu, const std::vector<std::string>& lu, double tol) {
  EXPECT_EQ(lu.size(), attendu.size());
  for (size_t i = 0; i < std::min(lu.size(), attendu.size()); ++i) COMPARER_LIGNE(attendu[i], lu[i], tol, int(i + 1));
}

class Liste : public Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir(4096);
    BD_VOISINS_RESULTATS_MOD::BD_VOISINS_RESULTATS_DESINSTALLER();
    const auto t = QOR_RESU_TABLE_COMMANDES();
    autres.assign(t.begin(), t.end());
    GST_GESTION_EDITION::GST_FIXER_DATE("01/01/2026 12:00");
    MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB = {};
  }
  void TearDown() override {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
    GST_GESTION_EDITION::GST_INITIALISER();
    Modele::TearDown();
    base_.fermer();
  }

  // Runs the text (codes in <>) with the listing in a fresh file, paged or
  // not; the console (messages) goes to `console_lue`, the listing's lines
  // are returned.
  std::vector<std::string> lister(const std::string& texte, bool pagination = false, int lg_page = 60) {
    int ier = 0;
    GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, 9, "liste.txt", CAR_MOD::CAR, ier);
    EXPECT_EQ(ier, 0);
    GST_GESTION_EDITION::GST_FIXER_LG_PAGE(lg_page);
    int pag = pagination ? 1 : 0, page = 0, unite = UNITES_MOD::UNITE_LISTING;
    GST_DEF_LECTURE_FORMAT_NUMFICH(1, pag, page, unite);
    console_lue = executer(texte);
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
    std::ifstream f("liste.txt");
    std::stringstream s;
    s << f.rdbuf();
    return LIGNES(s.str());
  }

  // The study points of the sections command are made again with room for
  // their values, as a run does when it reads the structure back.
  void points_avec_valeurs() {
    for (int p = 1; p <= MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE; ++p) {
      Point a = point(p);
      ASSERT_EQ(a.ier, 0) << p;
      int ier = 0;
      QRN::QRN_DEF_LECT_PTETUD_BAR(1, p, a.barre, a.genre, a.x, a.code, WB(), KB(), ier);
      ASSERT_EQ(ier, 0) << p;
    }
  }
  // Assembles the stiffness of the bars, then a load case is defined.
  void debut_charge(std::vector<int> barres) {
    points_avec_valeurs();
    int ier = 0;
    QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, barres, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    QRN::QRN_DEF_CHARGE(1, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  }
  // A uniform load along the whole bar, in global axes: the 2 x ndl values
  // at its two ends.
  void charge_uniforme(int b, std::vector<double> valeurs) {
    int ier = 0;
    const std::vector<double> x{0, 1};
    QRN::QRN_CHARGE_BAR(b, 2, 0, x, 1, valeurs, WB(), WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  }
  void charge_noeud(int n, std::vector<double> valeurs) {
    int ier = 0;
    QRN::QRN_CHARGE_NOEUD(n, valeurs, WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
  }
  // Solves and stores the results as load case `numero`.
  void resoudre_ecrire(std::int32_t numero, const std::string& titre = "") {
    int cond = -1, eq = -1, ier = 0;
    QRN::QRN_RESOLUTION(0, cond, WB(), WB(), KB(), ier, eq);
    ASSERT_EQ(ier, 0);
    BD_ECRITURE_RESULTS_CHARG1_MOD::BD_ECRITURE_RESULTS_CHARG_1(1, numero, int(titre.size()), titre, WB(), WB(), KB(),
                                                                CAR_MOD::CAR);
    ASSERT_EQ(BD_ECRITURE_RESULTS_CHARG1_MOD::BD_ECRITURE_STATUT(), 0);
  }

  std::string console_lue;
  qor_test_resu::BaseEssai base_;
};

}  // namespace essai_liste
