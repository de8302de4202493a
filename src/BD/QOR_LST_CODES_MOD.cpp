// Connection names of the result kinds and the lookups on them.
#include "BD/QOR_LST_CODES_MOD.hpp"

#include <algorithm>

#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace QOR_LST_CODES_MOD {

namespace {

// Puts "<signe><lettre>" into a fixed-length name (see the header).
void LST_FIXER_NOM(std::string& nom, char signe, char lettre) {
  const std::size_t lg = nom.empty() ? 2 : nom.size();
  nom.assign(lg, ' ');
  nom[0] = signe;
  if (lg >= 2) nom[1] = lettre;
}

namespace ENR = VLD_ENREGISTREMENT_MOD;

// A question's status: LST_ECHEC_CONNEXION when the connection could not be
// opened or closed, LST_ABSENT when the engine refused the question.
int LST_STATUT(ENR::Statut s) {
  return s == ENR::ENR_OK ? LST_OK : s == ENR::ENR_QUESTION ? LST_ABSENT : LST_ECHEC_CONNEXION;
}

}  // namespace

// The table of kinds belongs to the results record.
char LST_LETTRE(int code) { return QOR_RESU_RESULTATS::RESU_LETTRE_TYPE(code); }

int LST_CLASSE(int code) { return QOR_RESU_RESULTATS::RESU_CLASSE_TYPE(code); }

void LST_NOMS_CONNEXIONS(int code, std::string& nom1, std::string& nom2, int* classe, std::string* nom3) {
  const char lettre = LST_LETTRE(code);
  LST_FIXER_NOM(nom1, '-', lettre);
  LST_FIXER_NOM(nom2, '+', lettre);
  if (classe) *classe = LST_CLASSE(code);
  if (nom3) LST_FIXER_NOM(*nom3, '*', lettre);
}

void LST_EXIST_NUM_BD(std::string_view nom, std::int32_t n, bool& existe, int& ier) {
  ier = LST_STATUT(ENR::ENR_EXISTE(nom, n, existe));
}

void LST_RECHERCH_NUM_BD(std::string_view nom, std::int32_t& trouve, int relation, std::int32_t n, int& ier) {
  ier = LST_STATUT(ENR::ENR_RECHERCHER(nom, n, relation, trouve));
}

// Every stored number of the connection named by the first two characters.
void LST_RECHERCH_LIST_NUMS_BD(std::string_view nom, std::int32_t& nb, std::span<std::int32_t> liste, int& ier) {
  std::fill(liste.begin(), liste.end(), 0);
  std::int32_t n = 0;
  const auto s = ENR::ENR_LISTER(nom.substr(0, std::min<std::size_t>(2, nom.size())), 1,
                                 VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, std::int32_t(liste.size()), n, liste);
  if (s == ENR::ENR_CONNEXION) return void(ier = LST_ECHEC_CONNEXION);
  nb = n;
  ier = s == ENR::ENR_FERMETURE ? LST_ECHEC_CONNEXION : LST_OK;
}

}  // namespace QOR_LST_CODES_MOD
