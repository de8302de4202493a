// GKSPRED1_MOD: representations, sizes, bundles and capabilities (see the header).
#include "Gkspro/GKSPRED1_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED2_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSPRED1_MOD {

namespace {

using GKSMSG_MOD::P_ERREUR_GKS;
using GKSPRED_MOD::GKSX_PRED_G;

// Built-in dash patterns of line types 1 to 4 (pattern units).
constexpr int NB_ELEMENT_TRAIT_PRED[5] = {0, 1, 2, 2, 4};
constexpr int LG_ELEMENT_TRAIT_PRED[5][4] = {{0}, {100}, {8, 4}, {1, 2}, {20, 4, 4, 4}};

struct StylesLigne {
  int DERNIER_TYPE = 0;
  int NB_TYPES = 0;  // 0: not yet known
  int NB_TRAIT_UTILISATEUR = 1;
  std::array<int, 11> LG_TRAIT_UTILISATEUR{0, 100};
} L;

struct MemoirePolices {
  bool SCAN = false;
  int NB_PAIRES = 0, N = 0, POLICE = 0, PRECISION = 0, NB_HAUTEURS = 0, NB_FACTEURS = 0, NB_GROUPAGES = 0;
  float HAUTEUR_MIN = 0, HAUTEUR_MAX = 0, FACTEUR_MIN = 0, FACTEUR_MAX = 0;
} MP;

struct MemoireMarques {
  bool SCAN = false;
  int NB_TYPES = 0, N = 0, TYPE = 0, NB_TAILLES = 0, NB_GROUPAGES = 0;
  float NOMINALE = 0, MINIMUM = 0, MAXIMUM = 0;
} MM;

struct MemoireMotifs {
  int NB_MOTIFS = -1;
  int GROUPE = 0;
  std::string NOM_FONTE;
} MO;

const GKSPRED_MOD::Fente& PRED1_FENTE(int fente) { return GKSX_PRED_G.FENTE[std::size_t(std::clamp(fente, 1, 4))]; }
int PRED1_I(int fente, int k) { return PRED1_FENTE(fente).DIVERS_ENTIER[std::size_t(k)]; }
float PRED1_R(int fente, int k) { return PRED1_FENTE(fente).DIVERS_REEL[std::size_t(k)]; }

// Nearest whole number, halves away from zero.
int PRED1_ARRONDI(float x) { return int(std::lround(std::clamp(x, -1.0e9f, 1.0e9f))); }

// Reads the line-style file for a line type: the user style of a negative
// type t (line -t read in full), and the number of types when the reading
// goes to the end. True when the user style now holds line -t.
bool PRED1_LIRE_STYLES(int type, bool& echec_fichier) {
  std::string nom;
  GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(GKSPRED_MOD::PRIM_LIGNES, nom);
  if (nom.empty() || nom[0] == ' ') return false;
  int unite = 0, statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_LIGNES, unite);
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PARAM(unite, nom, statut);
  if (statut != 0) {
    echec_fichier = true;
    return false;
  }
  int compte = 0;
  bool trouve = false, jusqua_fin = false;
  for (;;) {
    if (type < 0 && compte < -type) {
      int n = 0;
      std::array<int, 11> lg{};
      GKSLIRP_MOD::Liste l(unite);
      l.entier(n);
      const bool style = l.ok() && n >= 1 && n <= 10;  // else the file ends here
      for (int k = 1; k <= n && style; ++k) l.entier(lg[std::size_t(k)]);
      if (!style || !l.ok()) {
        jusqua_fin = true;
        break;
      }
      L.NB_TRAIT_UTILISATEUR = n;
      L.LG_TRAIT_UTILISATEUR = lg;
    } else {
      int premier = 0;
      if (!GKSLIRP_MOD::Liste(unite).entier(premier).ok()) {
        jusqua_fin = true;
        break;
      }
    }
    ++compte;
    if (type < 0 && compte == -type) {
      trouve = true;
      if (L.NB_TYPES != 0) break;
    }
  }
  UNITES_MOD::FERMER(unite);
  if (jusqua_fin) L.NB_TYPES = 4 + compte;
  return trouve;
}

// The exchange area and the current driver for a colour call to workstation id.
void PRED1_PREPARER_COULEUR(int id) {
  const int i = GKSPOST_MOD::GKSX_POST_F_NUM_POSTE(id);
  int etat = 0, connexion = 0, fente = 0;
  GKSPOST_MOD::GKSX_POST_P_QL_POSTE(i, etat, connexion, fente);
  GKSNCOOR_MOD::GKSX_NCOOR_G.CONNEXION = connexion;
  GKSNCOOR_MOD::GKSX_NCOOR_G.POSTE_COURANT = i;
  GKSPRED_MOD::GKSX_ATRPI_G.FENTE = fente;
  GKSPRED_MOD::GKSX_PRED_P_FX_ATTRIBUT_PILOTE(fente);
}

void PRED1_APPELER(int code) {
  GKSMODUL_MOD::GKSX_MODUL_P_APPELER_MODULE_SORTIE(GKSPRED_MOD::GKSX_ATRPI_G.MODULE_SORTIE, code);
}

void PRED1_SLOT_COURANT(int fente) {
  GKSPRED_MOD::GKSX_ATRPI_G.FENTE = fente;
  GKSPRED_MOD::GKSX_PRED_P_FX_ATTRIBUT_PILOTE(fente);
}

}  // namespace

// ---- representations and sizes --------------------------------------------------

void GKSX_PRED_P_QL_REPRESENTATION_LIGNE(int& type, int& nb_types, int& nb_elements, std::array<int, 11>& PAS) {
  if (type == 0) {
    P_ERREUR_GKS(63);
    return;
  }
  if (type > 4) {
    P_ERREUR_GKS(64);
    return;
  }
  bool disponible = type < 0 && type == L.DERNIER_TYPE;  // the user style already holds it
  bool echec_fichier = false;
  if (type != L.DERNIER_TYPE) {
    L.DERNIER_TYPE = type;
    if (type < 0 || L.NB_TYPES == 0) disponible = PRED1_LIRE_STYLES(type, echec_fichier) && type < 0;
  }
  nb_types = L.NB_TYPES != 0 ? L.NB_TYPES : 4;
  if (type < 0 && !disponible) {
    P_ERREUR_GKS(echec_fichier ? GKSMSG_MOD::ERR_FICHIER : 64);
    L.DERNIER_TYPE = 0;
    type = 1;
  }
  PAS.fill(0);
  if (type > 0) {
    nb_elements = NB_ELEMENT_TRAIT_PRED[type];
    for (int k = 0; k < nb_elements; ++k) PAS[std::size_t(k + 1)] = LG_ELEMENT_TRAIT_PRED[type][k];
  } else {
    nb_elements = L.NB_TRAIT_UTILISATEUR;
    PAS = L.LG_TRAIT_UTILISATEUR;
  }
}

void GKSX_PRED_P_QL_REPRESENTATION_HACHURE(int index, int& erreur, float& angle, float& pas) {
  const int a = std::abs(index);
  erreur = 0;
  angle = float(a / 100 - 90);
  pas = float(a % 100) * 0.0001f;
}

void GKSX_PRED_P_FX_REPRESENTATION_COULEUR(int id, int ci, float r, float v, float b) {
  PRED1_PREPARER_COULEUR(id);
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_INDEX(ci, 0);
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_RVB(r, v, b);
  PRED1_APPELER(GKSNCOOR_MOD::FC_FX_COULEUR);
}

void GKSX_PRED_P_QL_REPRESENTATION_COULEUR(int id, int ci, int genre, float& r, float& v, float& b) {
  PRED1_PREPARER_COULEUR(id);
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_INDEX(ci, genre);
  PRED1_APPELER(GKSNCOOR_MOD::FC_QL_COULEUR);
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
}

void GKSX_PRED_P_QL_NOMBRE_COULEUR(int id, int& nombre) {
  PRED1_PREPARER_COULEUR(id);
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_INDEX(0, 0);
  PRED1_APPELER(GKSNCOOR_MOD::FC_QL_COULEUR);
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_NOMBRE(nombre);
}

void GKSX_PRED_P_QL_TAILLE_PIXEL(int fente, float& largeur, float& hauteur) {
  if (PRED1_I(fente, 1) == 0) {
    largeur = PRED1_R(fente, 1) / float(PRED1_I(fente, 3) - 1);
    hauteur = PRED1_R(fente, 2) / float(PRED1_I(fente, 4) - 1);
  } else {
    largeur = PRED1_R(fente, 7) / float(PRED1_I(fente, 3));
    hauteur = PRED1_R(fente, 7) / float(PRED1_I(fente, 4));
  }
}

void GKSX_PRED_P_QL_SURFACE_PIXEL(int fente, int& colonnes, int& lignes) {
  if (PRED1_I(fente, 1) == 0) {
    colonnes = PRED1_I(fente, 6) - PRED1_I(fente, 5) + 1;
    lignes = PRED1_I(fente, 8) - PRED1_I(fente, 7) + 1;
  } else {
    const float r7 = PRED1_R(fente, 7);
    colonnes = PRED1_ARRONDI((PRED1_R(fente, 4) - PRED1_R(fente, 3)) * (float(PRED1_I(fente, 3)) / r7)) + 1;
    lignes = PRED1_ARRONDI((PRED1_R(fente, 6) - PRED1_R(fente, 5)) * (float(PRED1_I(fente, 4)) / r7)) + 1;
  }
}

void GKSX_PRED_P_QL_SURFACE_DC(int fente, float& largeur, float& hauteur) {
  if (PRED1_I(fente, 1) == 0) {
    int colonnes = 0, lignes = 0;
    GKSX_PRED_P_QL_SURFACE_PIXEL(fente, colonnes, lignes);
    largeur = float(colonnes - 1) * PRED1_R(fente, 1) / float(PRED1_I(fente, 3) - 1);
    hauteur = float(lignes - 1) * PRED1_R(fente, 2) / float(PRED1_I(fente, 4) - 1);
  } else {
    largeur = PRED1_R(fente, 4) - PRED1_R(fente, 3);
    hauteur = PRED1_R(fente, 6) - PRED1_R(fente, 5);
  }
}

void GKSX_PRED_P_QL_EPAISSEUR_LIGNE(int fente, float& nominale, float& minimum, float& maximum) {
  float l = 0, h = 0;
  GKSX_PRED_P_QL_TAILLE_PIXEL(fente, l, h);
  nominale = 0.0001f;
  minimum = std::min(l, h);
  maximum = 0.1f;
}

void GKSX_PRED_P_QL_TAILLE_MARQUE(int fente, float& nominale, float& minimum, float& maximum) {
  float l = 0, h = 0;
  GKSX_PRED_P_QL_TAILLE_PIXEL(fente, l, h);
  nominale = 0.002f;
  minimum = (l + h) / 2;
  maximum = 0.1f;
}

// ---- predefined bundles --------------------------------------------------------

void GKSX_PRED_P_QL_PREDEFINITION_LIGNE(int fente, int i, int& type, int& couleur, float& facteur) {
  const auto& f = PRED1_FENTE(fente);
  const std::size_t b = std::size_t(std::clamp(i, 1, 5));
  type = f.ENTIER_GROUPAGE[b][1];
  couleur = f.ENTIER_GROUPAGE[b][2];
  facteur = f.REEL_GROUPAGE[b][1];
}

void GKSX_PRED_P_QL_PREDEFINITION_MARQUE(int fente, int i, int& type, int& couleur, float& facteur) {
  const auto& f = PRED1_FENTE(fente);
  const std::size_t b = std::size_t(std::clamp(i, 1, 5));
  type = f.ENTIER_GROUPAGE[b][3];
  couleur = f.ENTIER_GROUPAGE[b][4];
  facteur = f.REEL_GROUPAGE[b][2];
}

void GKSX_PRED_P_QL_PREDEFINITION_TEXTE(int fente, int i, int& police, int& precision, float& expansion,
                                        float& espacement, int& couleur) {
  const auto& f = PRED1_FENTE(fente);
  const std::size_t b = std::size_t(std::clamp(i, 1, 5));
  police = f.ENTIER_GROUPAGE[b][5];
  precision = f.ENTIER_GROUPAGE[b][6];
  expansion = f.REEL_GROUPAGE[b][3];
  espacement = f.REEL_GROUPAGE[b][4];
  couleur = f.ENTIER_GROUPAGE[b][7];
}

void GKSX_PRED_P_QL_PREDEFINITION_POLYGONE(int fente, int i, int& style, int& index_style, int& couleur) {
  const auto& f = PRED1_FENTE(fente);
  const std::size_t b = std::size_t(std::clamp(i, 1, 5));
  style = f.ENTIER_GROUPAGE[b][8];
  index_style = f.ENTIER_GROUPAGE[b][10];
  couleur = f.ENTIER_GROUPAGE[b][9];
}

void GKSX_PRED_P_QL_PREDEFINITION_MOTIF(int, int) {}

void GKSX_PRED_P_QL_PREDEFINITION_COULEUR(int fente, int ci, float& r, float& v, float& b) {
  PRED1_SLOT_COURANT(fente);
  const int n = PRED1_I(fente, 2);
  if (ci < 0 || ci >= n) {
    P_ERREUR_GKS(93);
    return;
  }
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_INDEX(ci, 0);
  PRED1_APPELER(GKSNCOOR_MOD::FC_COULEUR_PREDEFINIE);
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
}

// ---- capabilities -----------------------------------------------------------------

void GKSX_PRED_P_QL_POSSIBILITE_LIGNE(int fente, int n, int& nb_types, int& type_n, int& nb_epaisseurs,
                                      float& nominale, float& minimum, float& maximum, int& nb_groupages) {
  int type = -1, nel = 0;
  std::array<int, 11> pas{};
  GKSX_PRED_P_QL_REPRESENTATION_LIGNE(type, nb_types, nel, pas);
  if (n >= 1 && n <= 4)
    type_n = n;
  else if (n >= 5 && n <= nb_types)
    type_n = 4 - n;
  else
    P_ERREUR_GKS(GKSMSG_MOD::ERR_ELEMENT_LISTE);
  nb_epaisseurs = 0;
  nb_groupages = 5;
  GKSX_PRED_P_QL_EPAISSEUR_LIGNE(fente, nominale, minimum, maximum);
}

void GKSX_PRED_P_QL_POSSIBILITE_POLYGONE(int, int classe, int n, int m, int& nb_styles, int& style_n,
                                         int& nb_hachures, int& hachure_m, int& nb_groupages) {
  constexpr int NB_HACHURES = 17820;
  nb_groupages = 5;
  style_n = 0;
  bool valide = false;
  if (classe == 1) {
    nb_styles = 4;
    valide = n >= 1 && n <= 4;
    if (valide) style_n = n - 1;
  } else {
    nb_styles = 3;
    valide = n >= 1 && n <= 3;
    if (valide) style_n = n == 3 ? 3 : n - 1;
  }
  if (!valide) P_ERREUR_GKS(GKSMSG_MOD::ERR_ELEMENT_LISTE);
  nb_hachures = NB_HACHURES;
  if (n == 3) {
    if (m >= 1 && m <= NB_HACHURES)
      hachure_m = -m;
    else
      P_ERREUR_GKS(GKSMSG_MOD::ERR_ELEMENT_LISTE);
  }
}

void GKSX_PRED_P_QL_POSSIBILITE_TEXTE(int, int n, int& nb_paires, int& police, int& precision, int& nb_hauteurs,
                                      float& hauteur_min, float& hauteur_max, int& nb_facteurs, float& facteur_min,
                                      float& facteur_max, int& nb_groupages) {
  if (!MP.SCAN || n != MP.N) {
    int unite = 0, statut = 0;
    GKSOUTIT_MOD::GKSX_OUTIT_P_OUVRIR_TAB_POLICE(unite, statut);
    if (statut == 0) {
      MP.SCAN = true;
      int compte = 0;
      for (;;) {
        int numero = 0;
        if (!GKSLIRP_MOD::Liste(unite).entier(numero).ok()) break;
        if (++compte == n) {
          MP.N = n;
          MP.POLICE = numero;
          MP.PRECISION = 2;
          MP.NB_HAUTEURS = MP.NB_FACTEURS = 0;
          MP.HAUTEUR_MIN = MP.HAUTEUR_MAX = MP.FACTEUR_MIN = MP.FACTEUR_MAX = 0;
          MP.NB_GROUPAGES = 5;
        }
      }
      int ier = 0;
      UNITES_MOD::REMBOBINER(unite, ier);
      MP.NB_PAIRES = compte;
    }
  }
  nb_paires = MP.NB_PAIRES;
  if (n == MP.N) {
    police = MP.POLICE;
    precision = MP.PRECISION;
    nb_hauteurs = MP.NB_HAUTEURS;
    hauteur_min = MP.HAUTEUR_MIN;
    hauteur_max = MP.HAUTEUR_MAX;
    nb_facteurs = MP.NB_FACTEURS;
    facteur_min = MP.FACTEUR_MIN;
    facteur_max = MP.FACTEUR_MAX;
    nb_groupages = MP.NB_GROUPAGES;
  }
  if (n < 0 || n > MP.NB_PAIRES) P_ERREUR_GKS(GKSMSG_MOD::ERR_ELEMENT_LISTE);
}

void GKSX_PRED_P_QL_POSSIBILITE_MARQUE(int fente, int n, int& nb_types, int& type_n, int& nb_tailles,
                                       float& nominale, float& minimum, float& maximum, int& nb_groupages) {
  if (!MM.SCAN || n != MM.N) {
    int unite = 0, statut = 0;
    GKSOUTIT_MOD::GKSX_OUTIT_P_OUVRIR_TAB_MARQUE(unite, statut);
    if (statut == 0) {
      MM.SCAN = true;
      const int g = n / 256 + 1;
      int compte = 0;
      for (;;) {
        int v = 0;
        if (!GKSLIRP_MOD::Liste(unite).entier(v).ok()) break;
        if (++compte == g) {
          MM.N = n;
          MM.TYPE = (v - 1) * 256 + (v > 0 ? 1 : -1) * (n % 256 + 1);
          MM.NB_TAILLES = 0;
          MM.NB_GROUPAGES = 5;
        }
      }
      int ier = 0;
      UNITES_MOD::REMBOBINER(unite, ier);
      MM.NB_TYPES = 256 * compte;
    }
  }
  if (n == MM.N) {
    GKSX_PRED_P_QL_TAILLE_MARQUE(fente, MM.NOMINALE, MM.MINIMUM, MM.MAXIMUM);
    type_n = MM.TYPE;
    nb_tailles = MM.NB_TAILLES;
    nominale = MM.NOMINALE;
    minimum = MM.MINIMUM;
    maximum = MM.MAXIMUM;
    nb_groupages = MM.NB_GROUPAGES;
  }
  nb_types = MM.NB_TYPES;
  if (n < 0 || n > MM.NB_TYPES) P_ERREUR_GKS(GKSMSG_MOD::ERR_ELEMENT_LISTE);
}

void GKSX_PRED_P_QL_POSSIBILITE_MOTIF(int, int mode, int classe, int n, int DX, int DY, int& nb_motifs, int& trouve,
                                      int& largeur, int& hauteur, std::span<std::int16_t> motif) {
  trouve = 0;
  int statut = 0;
  if (classe != 1) {
    nb_motifs = trouve = largeur = hauteur = 0;
    return;
  }
  if (mode == 2 && MO.NB_MOTIFS >= 0) {
    nb_motifs = MO.NB_MOTIFS;
    return;
  }
  const int g = n > 0 ? n / 256 + 1 : n / 256 - 1;
  std::string liste;
  GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(GKSPRED_MOD::PRIM_MOTIFS, liste);
  if (g != MO.GROUPE) {
    int unite = 0, st = 0;
    GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_SOUS_FIC_PILOTE, unite);
    GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PARAM(unite, liste, st);
    if (st == 0) {
      const bool deja_compte = MO.NB_MOTIFS >= 0;
      bool arret = false;
      int compte = 0;
      for (;;) {
        int groupe = 0;
        std::string fonte;
        if (!GKSLIRP_MOD::Liste(unite).entier(groupe).texte(fonte).ok()) break;
        ++compte;
        if (mode != 2 && groupe == g) {
          MO.NOM_FONTE = fonte;
          MO.GROUPE = g;
          if (deja_compte) {
            arret = true;
            break;
          }
        }
      }
      if (!arret) MO.NB_MOTIFS = 256 * compte;
      UNITES_MOD::FERMER(unite);
    }
  }
  const int glyphe = n % 256 - 1;
  std::int16_t larg = 0, haut = 0;
  if (mode != 2 && g == MO.GROUPE && glyphe >= 0) {
    int unite = 0, h2 = 0, h3 = 0;
    GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_MOTIFS, unite);
    GKSPRED2_MOD::GKSX_PRED_P_CHARGE_POL_PIX(unite, MO.NOM_FONTE, liste, glyphe, glyphe, DX, DY, h2, h3,
                                             std::span<std::int16_t>(&larg, 1), haut, motif, statut);
    if (statut == 0 && larg > 0 && haut > 0) trouve = n;
  }
  nb_motifs = MO.NB_MOTIFS;
  if (mode != 2) {
    if (trouve != 0) {
      largeur = larg;
      hauteur = haut;
    } else if (statut == 0) {
      statut = 88;
    }
  }
  if (statut != 0) P_ERREUR_GKS(statut);
}

void GKSX_PRED_P_QL_POSSIBILITE_COULEUR(int fente, int& nb_couleurs, int& couleur, int& nb_predefinies) {
  PRED1_SLOT_COURANT(fente);
  nb_couleurs = PRED1_I(fente, 2);
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_INDEX(0, 0);
  PRED1_APPELER(GKSNCOOR_MOD::FC_QL_COULEUR);
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_NOMBRE(nb_predefinies);
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_AUTORISEE(couleur);
}

}  // namespace GKSPRED1_MOD
