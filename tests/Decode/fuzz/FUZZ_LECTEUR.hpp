// One fuzzing step of the reader, shared by the randomized test and the
// libFuzzer target: a grammar table and an input text are run through the
// tokenizer and the interpreter until the input is used up.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"

namespace fuzz_lecteur {

// Sets a small reader up (called once per process).
inline VUES::BlocTravail& bloc() {
  static VUES::BlocTravail b(1 << 14);
  return b;
}

inline void initialiser(std::istream* console) {
  CAR_MOD::CAR.dimensionner(8000);
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc().nb_octets()), 1, bloc().KA(), ier);
  DEC_LECTEUR_MOD::ParamLecteur p;
  p.lg_ligne = 120;
  p.nb_max_niveaux = 3;
  p.capacite_liste = 40;
  p.lg_liste_externe = 4;
  p.nb_max_variables = 6;
  p.lg_max_texte = 60;
  p.lg_max_mot = 24;
  DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, bloc().VA(), bloc().KA(), ier);
  DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(console);
}

// Runs the table over the input; returns the number of interpreter calls.
// TDM_ITDIM gets arbitrary values from the table's first codes.
inline int executer(std::vector<std::int16_t> table, const std::string& texte) {
  static std::istringstream console;
  static bool pret = false;
  if (!pret) {
    initialiser(&console);
    pret = true;
  }
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  console.clear();
  console.str(texte);
  if (table.empty()) table.push_back(-9), table.push_back(1);
  for (int k = 1; k <= DEC_MOD::DEC_NB_ITDIM; ++k)
    DEC_MOD::TDM_ITDIM(k) = table[size_t(k) % table.size()] % 8;
  // Sequence starts: the table cut in up to four pieces.
  const std::int16_t n = std::int16_t(table.size());
  std::vector<std::int16_t> pt = {1};
  for (int s = 1; s < 4 && n / 4 * s > pt.back(); ++s) pt.push_back(std::int16_t(n / 4 * s + 1));
  pt.push_back(std::int16_t(n + 1));
  int appels = 0;
  for (; appels < 200; ++appels) {
    std::int32_t pos = 1 + (appels % n), nb_icle = 0, nb_x = appels % 7, nb_msg = 17, cas = 0;
    int ier = 0;
    DEC_DECODAGE_GLOBAL_LIGNES(pos, int(pt.size()) - 1, pt, table, nb_icle, DEC_MOD::TVD_ICLE, nb_x, DEC_MOD::TVD_X,
                               nb_msg, DEC_MOD::TVD_IMSG, cas, CAR_MOD::CAR, bloc().VA(), bloc().KA(), ier);
    if (DEC_MOD::DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_FIN_ENTREE && DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0) break;
    // As a handler would: drop the token that ended the call.
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  }
  return appels;
}

}  // namespace fuzz_lecteur
