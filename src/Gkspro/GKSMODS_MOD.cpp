// GKSMODS_MOD: what the file and plotter drivers share (see the header).
#include "Gkspro/GKSMODS_MOD.hpp"

#include <algorithm>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSMODS_MOD {

using GKSNCOOR_MOD::GKSX_NCOOR_G;

void GKSX_MODS_P_SELECTE(Postes& p) {
  if (GKSX_NCOOR_G.CODE_FONCTION <= 0) return;
  const int id = GKSX_NCOOR_G.POSTE_COURANT;
  if (p.POSTE_COURANT == id) return;
  for (int k = 1; k <= p.NB_FENTES(); ++k)
    if (p.LISTE_POSTE[std::size_t(k)] == id) {
      p.INDICE_POSTE = k;
      break;
    }
  p.POSTE_COURANT = id;
}

int GKSX_MODS_F_PRENDRE_FENTE(Postes& p, bool& premier) {
  premier = p.PREMIER_APPEL;
  if (p.PREMIER_APPEL) {
    std::fill(p.LISTE_POSTE.begin(), p.LISTE_POSTE.end(), 0);
    p.POSTE_COURANT = 0;
    p.NB_POSTES = 0;
    p.PREMIER_APPEL = false;
  }
  if (p.NB_POSTES >= p.NB_FENTES()) {
    GKSMSG_MOD::P_ERREUR_GKS(42);
    return 0;
  }
  for (int k = 1; k <= p.NB_FENTES(); ++k)
    if (p.LISTE_POSTE[std::size_t(k)] == 0) {
      p.LISTE_POSTE[std::size_t(k)] = GKSX_NCOOR_G.POSTE_COURANT;
      p.INDICE_POSTE = k;
      ++p.NB_POSTES;
      return k;
    }
  return 0;
}

void GKSX_MODS_P_LIBERER_FENTE(Postes& p) {
  p.LISTE_POSTE[std::size_t(std::clamp(p.INDICE_POSTE, 1, p.NB_FENTES()))] = 0;
  p.NB_POSTES = std::max(0, p.NB_POSTES - 1);
  p.POSTE_COURANT = 0;
}

bool GKSX_MODS_F_QUERIES(int code, int classe) {
  switch (code) {
    case GKSNCOOR_MOD::FC_PRESENCE: GKSX_NCOOR_G.PARAM_ENTREE = 1; return true;
    case GKSNCOOR_MOD::FC_CLASSE: GKSX_NCOOR_G.PARAM_ENTREE = classe; return true;
    case GKSNCOOR_MOD::FC_CATEGORIE: GKSX_NCOOR_G.PARAM_ENTREE = 2; return true;
    default: return false;
  }
}

int ENTIER(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.ENTIER_PILOTE[std::size_t(std::clamp(k, 0, 15))]; }
float REEL(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.REEL_PILOTE[std::size_t(std::clamp(k, 0, 10))]; }

std::string CHAINE(int k) {
  std::string s = GKSPRED_MOD::GKSX_ATRPI_G.CHAINE_PILOTE[std::size_t(std::clamp(k, 0, 4))];
  const std::size_t fin = s.find_last_not_of(' ');
  s.resize(fin == std::string::npos ? 0 : fin + 1);
  return s;
}

int NINT(float v) { return GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(v); }

void ECRIRE_LIGNE(std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(GKSX_NCOOR_G.CONNEXION, ligne); }

}  // namespace GKSMODS_MOD
