// Test fixture of the reader: a work block with its reader zone, CAR, the
// shipped dictionary and a console fed from a string.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace essai {

inline std::string chemin_source(const std::string& relatif) { return std::string(QOR_SOURCE_DIR) + "/" + relatif; }

// Loads the shipped dictionary section of qor.par once.
inline void charger_dictionnaire() {
  static bool fait = false;
  if (fait) return;
  std::ifstream f(chemin_source("share/qor.par.dictionnaire"));
  int ier = -1;
  DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE(f, ier);
  ASSERT_EQ(ier, 0) << "record " << DEC_DICTIONNAIRE_MOD::ligne_erreur;
  fait = true;
}

inline int code(const char* mot) { return DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT(mot); }

struct Jeton {
  int type;
  int code;
  double valeur;
  std::string texte;
};

class Lecteur : public ::testing::Test {
 protected:
  VUES::BlocTravail bloc{1 << 16};  // 512 KiB
  std::istringstream console;
  DEC_LECTEUR_MOD::ParamLecteur param;

  void SetUp() override {
    charger_dictionnaire();
    param.lg_ligne = 200;
    param.nb_max_niveaux = 4;
    param.capacite_liste = 50;
    param.lg_liste_externe = 10;
    param.nb_max_variables = 8;
    param.lg_max_texte = 80;
    param.lg_max_mot = 32;
    initialiser();
  }
  void TearDown() override {
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
  }
  void initialiser() {
    CAR_MOD::CAR.dimensionner(20000);
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(param, bloc.VA(), bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
    DEC_MOD::TVD_X.effacer();
    DEC_MOD::TVD_ICLE.effacer();
    DEC_MOD::TVD_IMSG.effacer();
    DEC_MOD::TDM_ITDIM.effacer();
  }
  // Console input for the next reads.
  void entree(const std::string& texte) {
    DEC_JETON_MOD::DEC_SAUTER_LIGNE();  // what is left of the current line is dropped
    console.clear();
    console.str(texte);
  }
  // The next token, consumed.
  Jeton suivant() {
    int ier = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
    EXPECT_EQ(ier, 0);
    const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
    Jeton j{e.type, e.code, e.dernier_nombre, ""};
    if (e.type == DEC_MOD::JETON_TEXTE)
      j.texte = CAR_MOD::CAR.texte(e.position, e.code);
    else if (e.type != DEC_MOD::JETON_FIN_LIGNE && e.type != DEC_MOD::JETON_FIN_ENTREE)
      j.texte = CAR_MOD::CAR.texte(e.position, e.lg_mot);
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    return j;
  }
  // Every token up to the end of the input.
  std::vector<Jeton> tous(const std::string& texte) {
    entree(texte);
    std::vector<Jeton> r;
    for (int i = 0; i < 1000; ++i) {
      r.push_back(suivant());
      if (r.back().type == DEC_MOD::JETON_FIN_ENTREE) break;
    }
    return r;
  }
  // Reads a list from a new input as the grammar's list code does; returns
  // the status, the count in nb.
  int lire_liste(const std::string& texte, std::int32_t& nb) {
    entree(texte);
    nb = -1;
    int ier = -1;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    QOR_DECODAGELISTEEXTERNE(CAR_MOD::CAR, bloc.VA(), bloc.KA(), nb, ier);
    return ier;
  }
  // The value of the last list read.
  std::vector<double> liste() {
    std::vector<double> v;
    const auto& l = DEC_MOD::DEC_LISTE_LUE;
    for (int i = 0; i < l.nb; ++i) v.push_back(bloc.VA()(l.origine + i));
    return v;
  }

  // Runs a grammar table from `position`, as a handler does.
  struct Resultat {
    int cas = -99;
    int ier = 0;
    int nb_x = 0;
    int nb_icle = 0;
    int nb_msg = 0;
    int position = 0;
  };
  Resultat decoder(std::vector<std::int16_t>& tab, const std::vector<std::int16_t>& pt, int position = 1,
                   int nb_x = 0, int nb_msg = DEC_MOD::DEC_NB_IMSG) {
    Resultat r;
    std::int32_t pos = position, icle = 0, nx = nb_x, nm = nb_msg, cas = -99;
    DEC_DECODAGE_GLOBAL_LIGNES(pos, int(pt.size()) - 1, pt, tab, icle, DEC_MOD::TVD_ICLE, nx, DEC_MOD::TVD_X, nm,
                               DEC_MOD::TVD_IMSG, cas, CAR_MOD::CAR, bloc.VA(), bloc.KA(), r.ier);
    r.cas = cas;
    r.nb_x = nx;
    r.nb_icle = icle;
    r.nb_msg = nm;
    r.position = pos;
    return r;
  }
  // Decodes a new input from position 1 with a fresh copy of a table; the
  // console output of the call goes to `sortie`.
  Resultat decoder_texte(const std::vector<std::int16_t>& base, const std::vector<std::int16_t>& pt,
                         const std::string& texte, std::string& sortie) {
    std::vector<std::int16_t> t = base;
    entree(texte);
    testing::internal::CaptureStdout();
    const Resultat r = decoder(t, pt);
    sortie = testing::internal::GetCapturedStdout();
    return r;
  }
  // Reads the command keyword as the principal decoder does, then consumes
  // it as a handler does.
  void commande(int attendu) {
    int ier = 0;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
    ASSERT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.type, DEC_MOD::JETON_MOT);
    ASSERT_EQ(DEC_MOD::DEC_ETAT_LECTEUR.code, attendu);
  }
  std::string texte_lu() {
    return std::string(CAR_MOD::CAR.texte(DEC_MOD::DEC_TEXTE_LU.position, DEC_MOD::DEC_TEXTE_LU.lg));
  }
};

}  // namespace essai
