// GKSPRED_MOD: parameter file, unit pool, driver list and driver table (see the header).
#include "Gkspro/GKSPRED_MOD.hpp"

#include <algorithm>
#include <filesystem>

#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "utipro/UTI_MOD.hpp"

namespace GKSPRED_MOD {

TablePilotes GKSX_PRED_G;
AttributsPilote GKSX_ATRPI_G;

namespace {

using GKSMSG_MOD::P_ERREUR_GKS;
TablePilotes& G = GKSX_PRED_G;
unsigned GENERATION = 0;  // counts the write-backs of the drivers' attributes

std::string PRED_COUPER(std::string_view t) {
  const std::string_view s = t.substr(0, LONG_NOM);
  return std::string(s.substr(0, std::size_t(UTI_MOD::UTI_F_TAILLE_CHAINE_SANS_ESPACE(s, 0))));
}

// Opens an existing regular file for reading on the unit; 0 on success.
int PRED_OUVRIR_TEXTE(int unite, const std::string& nom) {
  const std::string chemin = UTI_MOD::UTI_CHEMIN_SYSTEME(nom);
  std::error_code ec;
  if (nom.empty() || !std::filesystem::is_regular_file(chemin, ec)) return 2;
  int ier = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(unite, chemin, UNITES_MOD::ACCES_LECTURE, ier);
  return ier;
}

// The lookup of a file beside the parameter file; -1 when every attempt fails.
int PRED_OUVRIR_CANDIDATS(int unite, std::string_view nom, std::string_view FICAPP, bool avec_ficapp) {
  std::array<std::string, 3> candidats;
  const int n = GKSX_PRED_NB_CANDIDATS(nom, FICAPP, avec_ficapp, candidats);
  int statut = 2;
  for (int i = 0; i < n; ++i) {
    statut = PRED_OUVRIR_TEXTE(unite, candidats[std::size_t(i)]);
    if (statut == 0) return 0;
  }
  return statut;
}

// The directory of a name: its characters up to its last separator (empty
// when it has none).
std::string PRED_REPERTOIRE(std::string_view nom) {
  int debut = int(nom.size()) + 1;  // one past the end, so the last character is examined too
  UTI_MOD::UTI_QL_DEBUT_NOM_FIC(nom, debut);
  return std::string(nom.substr(0, std::size_t(debut - 1)));
}

void PRED_CHEMIN(int i, std::string& NOM, int& LG) {
  NOM = G.CHEMIN[std::size_t(i)];
  const std::size_t b = NOM.find(' ');
  LG = int(b == std::string::npos ? NOM.size() : b) + 1;
}

int PRED_NB_LISTE() { return std::min(G.NB_L_PILOTE, MAX_L_PILOTE); }

}  // namespace

// ---- parameter file ------------------------------------------------------------------

void GKSX_PRED_P_PARAMETRER_GKS(std::string_view nom) {
  GKSMSG_MOD::P_FX_PROC(GKSMSG_MOD::PROC_ENQUETE);  // the state read as the kernel's enquiry reads it
  if (!G.PREMIER_PARAMETRAGE && GKSMSG_MOD::GKSX_MSG_F_ETAT() != 0) return;
  G.NOM_FIC_PARAM = (nom.empty() || nom[0] == ' ') ? std::string("param.gks") : PRED_COUPER(nom);
  int p = UTI_MOD::UTI_F_TAILLE_CHAINE_SANS_ESPACE(G.NOM_FIC_PARAM, 1);
  UTI_MOD::UTI_QL_DEBUT_NOM_FIC(G.NOM_FIC_PARAM, p);
  G.DEBUT_NOM_PARAM = p;
  G.PREMIER_PARAMETRAGE = false;
}

int GKSX_PRED_F_UNITE_LIBRE() {
  for (int u = 20; u <= 99; ++u)
    if (!UNITES_MOD::EST_OUVERTE(u)) return u;
  // No unit left: reported, and GKS stops (the program goes on).
  P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
  GKSMSG_MOD::GKSX_MSG_P_ARRETER();
  return 0;
}

void GKSX_PRED_P_INIT_TABLE_PILOTE() {
  const int u = GKSX_PRED_F_UNITE_LIBRE();
  if (u == 0) return;
  if (PRED_OUVRIR_TEXTE(u, G.NOM_FIC_PARAM) != 0) {
    G.CHEMIN[CHEMIN_ERREUR_GKS].clear();
    G.CHEMIN[CHEMIN_ROUTINE_GKS].clear();
    P_ERREUR_GKS(-1);
    return;
  }
  int erreur = 0;
  GKSX_PRED_P_INIT_LISTE_PILOTE(u, erreur);
  UNITES_MOD::FERMER(u);
  if (erreur != 0) P_ERREUR_GKS(erreur);
}

void GKSX_PRED_P_INIT_LISTE_PILOTE(int unite, int& erreur) {
  GKSLIRP_MOD::GKSX_LIRP_P_LIRE_LISTE_PILOTE(unite, erreur, MAX_L_PILOTE);
  for (int s = 1; s <= NB_FENTES; ++s) G.FENTE[std::size_t(s)].POSTE_PAR_PILOTE = -1;
  G.NB_PILOTE = 0;
}

// ---- unit pool -----------------------------------------------------------------------

void GKS_RESERVER_UNITE_FICHIER(int& unite) {
  unite = 0;
  for (int i = UNITE_POOL; i <= G.DERNIERE_UNITE_FIC; ++i) {
    int& e = G.UNITE_FIC[std::size_t(i)];
    if (e < 0) continue;
    if (e > 0) {
      unite = e;
      e = -e;
    }
    return;
  }
}

void GKS_LIBERER_UNITE_FICHIER(int unite) {
  if (unite <= 0) return;
  for (int i = UNITE_POOL; i <= G.DERNIERE_UNITE_FIC; ++i)
    if (G.UNITE_FIC[std::size_t(i)] == -unite) {
      G.UNITE_FIC[std::size_t(i)] = unite;
      return;
    }
}

void GKSX_PRED_P_QL_UNITE_PRIM(int i, int& unite) { unite = G.UNITE_FIC[std::size_t(std::clamp(i, 0, 30))]; }

void GKSX_PRED_P_QL_FIC_PRIM(int i, std::string& nom) { nom = G.NOM_FIC_PRIM[std::size_t(std::clamp(i, 1, 4))]; }

// ---- lookups -------------------------------------------------------------------------

int GKSX_PRED_NB_CANDIDATS(std::string_view nom, std::string_view FICAPP, bool avec_ficapp,
                           std::array<std::string, 3>& candidats) {
  const int L = UTI_MOD::UTI_F_TAILLE_CHAINE_SANS_ESPACE(nom, 1);
  int B = L;
  UTI_MOD::UTI_QL_DEBUT_NOM_FIC(nom, B);
  const std::string entier = PRED_COUPER(nom.substr(0, std::size_t(L)));
  const std::string nu = B <= L ? PRED_COUPER(nom.substr(std::size_t(B - 1), std::size_t(L - B + 1))) : std::string();
  int n = 0;
  candidats[std::size_t(n++)] = nu;
  if (G.DEBUT_NOM_PARAM > 1) candidats[std::size_t(n++)] = G.NOM_FIC_PARAM.substr(0, std::size_t(G.DEBUT_NOM_PARAM - 1)) + nu;
  if (B > 1) {
    candidats[std::size_t(n++)] = entier;
    return n;
  }
  if (!avec_ficapp) return n;
  if (!FICAPP.empty() && FICAPP[0] != ' ') {
    const std::string rep = PRED_REPERTOIRE(FICAPP);
    if (!rep.empty()) {
      candidats[std::size_t(n++)] = rep + entier;
      return n;
    }
  }
  std::string rep;
  int lg = 0;
  GKSX_PRED_P_QL_REPERTOIRE_PILOTE(rep, lg);
  if (lg > 0) candidats[std::size_t(n++)] = rep.substr(0, std::size_t(lg)) + entier;
  return n;
}

void GKSX_PRED_P_OUVRIR_SOUS_FIC_PARAM(int unite, std::string_view nom, int& statut) {
  statut = PRED_OUVRIR_CANDIDATS(unite, nom, {}, false);
  if (statut != 0) P_ERREUR_GKS(-104);
}

void GKSX_PRED_P_OUVRIR_FIC_MESSAGE(int unite, std::string_view nom, int& statut) {
  statut = PRED_OUVRIR_CANDIDATS(unite, nom, {}, false);
}

void GKSX_PRED_P_OUVRIR_FIC_PILOTE(int unite, int k, int& statut) {
  statut = PRED_OUVRIR_CANDIDATS(unite, G.L_FIC_PILOTE[std::size_t(std::clamp(k, 1, MAX_L_PILOTE))], {}, false);
  if (statut != 0) P_ERREUR_GKS(-10);
}

void GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(int unite, std::string_view NOMFIC, std::string_view FICAPP, int& statut) {
  statut = PRED_OUVRIR_CANDIDATS(unite, NOMFIC, FICAPP, true);
}

void GKSX_PRED_P_QL_REPERTOIRE_PILOTE(std::string& NOMREP, int& LG) {
  LG = 0;
  const int s = GKSX_ATRPI_G.FENTE;
  if (s < 1 || s > NB_FENTES) return;
  const int type = G.FENTE[std::size_t(s)].NOM_PILOTE;
  for (int k = 1; k <= PRED_NB_LISTE(); ++k) {
    if (G.L_NOM_PILOTE[std::size_t(k)] != type) continue;
    const std::string rep = PRED_REPERTOIRE(G.L_FIC_PILOTE[std::size_t(k)]);
    if (!rep.empty()) {
      NOMREP = rep;
      LG = int(rep.size());
    }
    return;
  }
}

// ---- path enquiries ------------------------------------------------------------------

void GKS_QL_REPERTOIRE_TEMP(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_TEMP, NOM, LG); }
void GKS_QL_REPERTOIRE_WID_COMMUNS(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_WID_COMMUNS, NOM, LG); }
void GKS_QL_REPERTOIRE_WID_PERSONNALISES(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_WID_PERSONNALISES, NOM, LG); }
void GKS_QL_FICHIER_ERREUR_GKS(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_ERREUR_GKS, NOM, LG); }
void GKS_QL_FICHIER_ROUTINE_GKS(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_ROUTINE_GKS, NOM, LG); }
void GKS_QL_FICHIER_ERREUR_BEK(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_ERREUR_BEK, NOM, LG); }
void GKS_QL_FICHIER_ROUTINE_BEK(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_ROUTINE_BEK, NOM, LG); }
void GKS_QL_FICHIER_ERREUR_DIA(std::string& NOM, int& LG) { PRED_CHEMIN(CHEMIN_ERREUR_DIA, NOM, LG); }

// ---- driver table --------------------------------------------------------------------

// Finds the slot of a type, else reads its description into a slot: the
// enquiry slot for an enquiry, else the next ordinary slot, or, once all three
// are loaded, the highest free one. A slot whose reading fails answers for no
// type afterwards (its fields are partly those of the new description).
void GKSX_PRED_P_INIT_PILOTE(int type, bool enquete, int& erreur, int& fente) {
  erreur = 0;
  fente = 0;
  for (int i = 1; i <= G.NB_PILOTE; ++i)
    if (G.FENTE[std::size_t(i)].NOM_PILOTE == type) {
      fente = i;
      return;
    }
  Fente& e = G.FENTE[FENTE_ENQUETE];
  if (enquete && e.POSTE_PAR_PILOTE == 0 && e.NOM_PILOTE == type) {
    fente = FENTE_ENQUETE;
    return;
  }
  int k = 0;
  for (int i = 1; i <= PRED_NB_LISTE() && k == 0; ++i)
    if (G.L_NOM_PILOTE[std::size_t(i)] == type) k = i;
  if (k == 0) {
    erreur = GKSMSG_MOD::ERR_TYPE_POSTE;
    return;
  }
  int s = 0;
  if (enquete) {
    s = FENTE_ENQUETE;
  } else if (G.NB_PILOTE == 3) {
    for (int i = 3; i >= 1 && s == 0; --i)
      if (G.FENTE[std::size_t(i)].POSTE_PAR_PILOTE == 0) s = i;
  } else {
    s = G.NB_PILOTE + 1;
  }
  if (s == 0) {
    erreur = -11;
    return;
  }
  fente = s;
  const int unite = G.UNITE_FIC[UNITE_LIGNES];
  int statut = 0;
  GKSX_PRED_P_OUVRIR_FIC_PILOTE(unite, k, statut);
  if (statut != 0) return;  // -10 recorded by the opener
  Fente& f = G.FENTE[std::size_t(s)];
  f.NB_A_LOGIQUE = 0;
  GKSLIRP_MOD::GKSX_LIRP_P_LIRE_PILOTE(unite, erreur, s);
  if (erreur == 0) {
    if (f.POSTE_PAR_PILOTE < 0) {
      f.POSTE_PAR_PILOTE = 0;
      if (s < FENTE_ENQUETE) ++G.NB_PILOTE;
    }
    if (!GKSMODUL_MOD::GKSX_MODUL_F_MODULE_SORTIE_PRESENT(f.MODULE_SORTIE)) erreur = -22;
  }
  if (erreur != 0) {
    f.NOM_PILOTE = 0;
    UNITES_MOD::FERMER(unite);
    return;
  }
  f.NOM_PILOTE = type;
  int categorie = 0;
  GKSMODUL_MOD::GKSX_MODUL_P_QL_CATEG_MODULE_SORTIE(f.MODULE_SORTIE, categorie);
  if (f.CATEGORIE_PILOTE == 2) {
    if (categorie == 2)
      GKSLIRP_MOD::GKSX_LIRP_P_LIRE_ENTREE(unite, erreur, s);
    else
      erreur = 22;
  }
  GKSMODUL_MOD::GKSX_MODUL_P_QL_CLASSE_MODULE_SORTIE(f.MODULE_SORTIE, f.CLASSE_PILOTE);
  UNITES_MOD::FERMER(unite);
}

void GKSX_PRED_P_RESERVE_PILOTE(int type, int& erreur, int& fente) {
  GKSX_PRED_P_INIT_PILOTE(type, false, erreur, fente);
  if (erreur == 0) ++G.FENTE[std::size_t(fente)].POSTE_PAR_PILOTE;
}

void GKSX_PRED_P_LIBERE_PILOTE(int fente) {
  if (fente >= 1 && fente <= NB_FENTES) --G.FENTE[std::size_t(fente)].POSTE_PAR_PILOTE;
}

bool GKSX_PRED_MSG_PILOTE(int type, int& fente) {
  int erreur = 0;
  GKSX_PRED_P_INIT_PILOTE(type, true, erreur, fente);
  if (erreur == 0) return true;
  P_ERREUR_GKS(erreur);
  return false;
}

bool GKSX_PRED_MSG_APP_LOGIQUE_EXISTANT(int numero, int fente) {
  const Fente& f = G.FENTE[std::size_t(fente)];
  if (f.CATEGORIE_PILOTE == 2)
    for (int i = 1; i <= std::min(f.NB_A_LOGIQUE, 3); ++i)
      if (f.NOM_A_LOGIQUE[std::size_t(i)] == numero) return true;
  P_ERREUR_GKS(140);
  return false;
}

void GKSX_PRED_P_QL_NOM_PILOTE(int fente, int& type) {
  type = fente >= 1 && fente <= G.NB_PILOTE ? G.FENTE[std::size_t(fente)].NOM_PILOTE : 0;
}

void GKSX_PRED_P_QL_NUM_APP_LOGIQUE(int fente, int numero, int& position, int& nb_physique) {
  position = 0;
  nb_physique = 0;
  const Fente& f = G.FENTE[std::size_t(fente)];
  for (int i = 1; i <= std::min(f.NB_A_LOGIQUE, 3); ++i)
    if (f.NOM_A_LOGIQUE[std::size_t(i)] == numero) {
      position = i;
      nb_physique = f.NB_A_PHYSIQUE[std::size_t(i)];
      return;
    }
}

void GKSX_PRED_P_QL_NUM_MODULE_ENTREE(int fente, int position, int physique, int& module) {
  module = G.FENTE[std::size_t(fente)].MODULE_ENTREE[std::size_t(std::clamp(position, 1, 3))]
                                                   [std::size_t(std::clamp(physique, 1, 2))];
}

void GKSX_PRED_P_QL_CATEG_CLASSE_PILOTE(int fente, int& categorie, int& classe) {
  categorie = G.FENTE[std::size_t(fente)].CATEGORIE_PILOTE;
  classe = G.FENTE[std::size_t(fente)].CLASSE_PILOTE;
}

// ---- current-driver area -------------------------------------------------------------

void GKSX_PRED_P_FX_ATTRIBUT_PILOTE(int fente) {
  if (fente < 1 || fente > NB_FENTES) return;
  const Fente& f = G.FENTE[std::size_t(fente)];
  AttributsPilote& a = GKSX_ATRPI_G;
  a.CATEGORIE = f.CATEGORIE_PILOTE;
  a.CLASSE = f.CLASSE_PILOTE;
  a.MODULE_SORTIE = f.MODULE_SORTIE;
  a.NB_ENTIER = f.NB_DIVERS_ENTIER;
  a.NB_REEL = f.NB_DIVERS_REEL;
  a.NB_CHAINE = f.NB_DIVERS_CHAINE;
  for (int k = 1; k <= std::min(a.NB_ENTIER, 15); ++k) a.ENTIER_PILOTE[std::size_t(k)] = f.DIVERS_ENTIER[std::size_t(k)];
  for (int k = 1; k <= std::min(a.NB_REEL, 10); ++k) a.REEL_PILOTE[std::size_t(k)] = f.DIVERS_REEL[std::size_t(k)];
  for (int k = 1; k <= 4; ++k)
    a.CHAINE_PILOTE[std::size_t(k)] = k <= a.NB_CHAINE ? f.DIVERS_CHAINE[std::size_t(k)] : std::string();
}

unsigned GKSX_PRED_F_GENERATION() { return GENERATION; }

void GKSX_PRED_P_MAJ_ATTRIBUT_PILOTE() {
  const AttributsPilote& a = GKSX_ATRPI_G;
  if (a.FENTE < 1 || a.FENTE > NB_FENTES) return;
  Fente& f = G.FENTE[std::size_t(a.FENTE)];
  ++GENERATION;  // its pixel size may change
  f.NB_DIVERS_ENTIER = std::clamp(a.NB_ENTIER, 0, 15);
  f.NB_DIVERS_REEL = std::clamp(a.NB_REEL, 0, 10);
  f.NB_DIVERS_CHAINE = std::clamp(a.NB_CHAINE, 0, 4);
  for (int k = 1; k <= f.NB_DIVERS_ENTIER; ++k) f.DIVERS_ENTIER[std::size_t(k)] = a.ENTIER_PILOTE[std::size_t(k)];
  for (int k = 1; k <= f.NB_DIVERS_REEL; ++k) f.DIVERS_REEL[std::size_t(k)] = a.REEL_PILOTE[std::size_t(k)];
  for (int k = 1; k <= f.NB_DIVERS_CHAINE; ++k) f.DIVERS_CHAINE[std::size_t(k)] = a.CHAINE_PILOTE[std::size_t(k)];
}

}  // namespace GKSPRED_MOD
