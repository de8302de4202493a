// Start-up values of the parameter file and run-wide settings.
#include "autres/QOR_PARAMETRES_MOD.hpp"

#include <string>

#include <istream>

#include "Base/TEXTE_MOD.hpp"

namespace QOR_PARAMETRES_MOD {

std::int32_t BD_TAILLE_BASE;
std::int32_t BD_NUM_BASE;
std::int32_t BD_NIVEAU_CONNEXION;
std::int32_t MEMOIRE_MO;
bool SMX_ACTIF;
bool OK_LISTE_MATRICES;
bool LST_ENTETE_UNIQUE;
double PRECISION_RELATIVE;
std::int32_t NB_MAX_MODES;
std::int32_t MPP_NB_ITER_MAX;
std::int32_t MPP_PARAM_SS_ESPACE;
std::int32_t MPP_OPT_INERTIE_POLAIRE;
std::int32_t NB_MAX_MODES_CRITIQUES;
bool OK_N_TRACTION;
bool COMMANDE_SYSTEME_PERMISE;
std::string REP_GRAPHIQUE;
std::string CMD_QVORONOI;
std::string CMD_SOLVEUR;
std::string PRJ0_NOM_EXT_IND;
std::int32_t PRJ0_LG_NOM_EXT_IND;
std::string PRJ0_NOM_EXT_DAT;
std::int32_t PRJ0_LG_NOM_EXT_DAT;
std::int32_t PRJ_LG_ZONE_NOM;

void QOR_PARAMETRES_DEFAUTS() {
  BD_TAILLE_BASE = 64;
  BD_NUM_BASE = 1;
  BD_NIVEAU_CONNEXION = 1;
  MEMOIRE_MO = 10;
  SMX_ACTIF = OK_LISTE_MATRICES = false;
  LST_ENTETE_UNIQUE = true;
  PRECISION_RELATIVE = 1e-3;
  NB_MAX_MODES = 20;
  MPP_NB_ITER_MAX = 3;
  MPP_PARAM_SS_ESPACE = 3;
  MPP_OPT_INERTIE_POLAIRE = 0;
  NB_MAX_MODES_CRITIQUES = 1;
  OK_N_TRACTION = false;
  COMMANDE_SYSTEME_PERMISE = true;
  REP_GRAPHIQUE.clear();
  CMD_QVORONOI.clear();
  CMD_SOLVEUR.clear();
  PRJ0_NOM_EXT_IND = "qoi";
  PRJ0_LG_NOM_EXT_IND = 3;
  PRJ0_NOM_EXT_DAT = "qod";
  PRJ0_LG_NOM_EXT_DAT = 3;
  PRJ_LG_ZONE_NOM = 1024;
}

// The defaults hold from the program's start, before the parameter file is
// read (the definitions above are constructed first in this file).
[[maybe_unused]] const bool DEFAUTS_POSES = (QOR_PARAMETRES_DEFAUTS(), true);

bool LIRE_ENREG_PARAM(std::istream& f, std::string& enreg, bool& trop_long) {
  trop_long = false;
  if (!TEXTE_MOD::LIRE_LIGNE_TEXTE(f, enreg)) return false;
  // One character a byte once converted: the length counts characters.
  enreg = TEXTE_MOD::UTF8_VERS_CP1252(enreg);
  trop_long = enreg.size() > LG_ENREG_PARAM_MAX;
  return true;
}

std::string TEXTE_LIGNE_LONGUE() {
  return " : ligne trop longue : plus de " + std::to_string(LG_ENREG_PARAM_MAX) + " caracteres";
}

}  // namespace QOR_PARAMETRES_MOD
