// Connection names of the result kinds and the lookups on them.
#include "BD/QOR_LST_CODES_MOD.hpp"

#include <algorithm>

#include "BD/BD_NUM_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace QOR_LST_CODES_MOD {

namespace {

// Puts "<signe><lettre>" into a fixed-length name (see the header).
void LST_FIXER_NOM(std::string& nom, char signe, char lettre) {
  const std::size_t lg = nom.empty() ? 2 : nom.size();
  nom.assign(lg, ' ');
  nom[0] = signe;
  if (lg >= 2) nom[1] = lettre;
}

// Opens `nom` on the lookups' slot. False (status LST_ECHEC_CONNEXION) when
// the engine refuses.
bool LST_OUVRIR(std::string_view nom, int& ier) {
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_MOD::BD_NUM_BASE, BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, nom,
                                    iv);
  if (BD_NUM_MOD::BD_ECHEC(iv)) {
    ier = LST_ECHEC_CONNEXION;
    return false;
  }
  return true;
}

void LST_FERMER(int& ier) {
  int iv = 0;
  VLD_FERMETURE_CONNEXION(BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, iv);
  if (BD_NUM_MOD::BD_ECHEC(iv)) ier = LST_ECHEC_CONNEXION;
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
  ier = LST_OK;
  existe = false;
  if (!LST_OUVRIR(nom, ier)) return;
  std::int32_t oui = 0;
  int iv = 0;
  VLD_EXISTENCE_S_ENTITE(BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, n, oui, iv);
  if (BD_NUM_MOD::BD_ECHEC(iv))
    ier = LST_ABSENT;
  else
    existe = (oui & 1) != 0;
  LST_FERMER(ier);
}

void LST_RECHERCH_NUM_BD(std::string_view nom, std::int32_t& trouve, int relation, std::int32_t n, int& ier) {
  ier = LST_OK;
  if (!LST_OUVRIR(nom, ier)) return;
  std::int32_t t = trouve;
  int iv = 0;
  VLD_RECHERCHE_S_ENTITE(BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, n, relation, t, iv);
  if (BD_NUM_MOD::BD_ECHEC(iv))
    ier = LST_ABSENT;
  else
    trouve = t;
  LST_FERMER(ier);
}

void LST_RECHERCH_LIST_NUMS_BD(std::string_view nom, std::int32_t& nb, std::span<std::int32_t> liste, int& ier) {
  ier = LST_OK;
  std::fill(liste.begin(), liste.end(), 0);
  if (!LST_OUVRIR(nom.substr(0, std::min<std::size_t>(2, nom.size())), ier)) return;
  nb = 0;
  std::int32_t dernier = 0;
  for (;;) {
    // The question that fails is the normal end of the list.
    std::int32_t trouve = 0;
    int iv = 0;
    VLD_RECHERCHE_S_ENTITE(BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, dernier + 1, REL_SUIVANT, trouve, iv);
    if (BD_NUM_MOD::BD_ECHEC(iv)) break;
    ++nb;
    dernier = trouve;
    if (std::size_t(nb) <= liste.size()) liste[std::size_t(nb) - 1] = trouve;
  }
  LST_FERMER(ier);
}

}  // namespace QOR_LST_CODES_MOD
