// GKSPRED2_MOD: workstation description enquiries and bitmap fonts (see the header).
#include "Gkspro/GKSPRED2_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED1_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSPRED2_MOD {

namespace {

using namespace GKSMSG_MOD;
using GKSPRED_MOD::GKSX_PRED_G;

// Steps of every enquiry on a type: procedure -1000, GKS open, the driver
// loaded; with sortie, the category 0 or 2 (error 39). The slot, or 0.
int PRED2_FENTE(int type, bool sortie) {
  P_FX_PROC(PROC_ENQUETE);
  if (!MSG_GKS(REGLE_OUVERT)) return 0;
  int fente = 0;
  if (!GKSPRED_MOD::GKSX_PRED_MSG_PILOTE(type, fente)) return 0;
  if (sortie) {
    int categorie = 0, classe = 0;
    GKSPRED_MOD::GKSX_PRED_P_QL_CATEG_CLASSE_PILOTE(fente, categorie, classe);
    if (categorie != 0 && categorie != 2) {
      P_ERREUR_GKS(39);
      return 0;
    }
  }
  return fente;
}

// Index of a predefined bundle: below 1 and above 5 have their errors.
bool PRED2_INDEX(int index, int erreur_bas, int erreur_haut) {
  if (index < 1) {
    P_ERREUR_GKS(erreur_bas);
    return false;
  }
  if (index > 5) {
    P_ERREUR_GKS(erreur_haut);
    return false;
  }
  return true;
}

// The checks of the routines on an open workstation: rule 35, identifier,
// open, not of category 5 or 1.
bool PRED2_POSTE(int id) {
  return MSG_GKS(REGLE_POSTE_OUVERT) &&
         GKSPOST_MOD::GKSX_POST_MSG_POSTE_CATEG(
             id, {GKSPOST_MOD::POSTE_OUVERT_REQUIS, GKSPOST_MOD::POSTE_PAS_CATEG_5, GKSPOST_MOD::POSTE_PAS_CATEG_1});
}

bool PRED2_INDEX_COULEUR(int id, int ci) {
  int n = 0;
  GKSPRED1_MOD::GKSX_PRED_P_QL_NOMBRE_COULEUR(id, n);
  if (ci >= 0 && ci < n) return true;
  P_ERREUR_GKS(93);
  return false;
}

}  // namespace

void GKS_QL_CATEGORIE_POSTE(int type, int& erreur, int& categorie) {
  if (const int s = PRED2_FENTE(type, false)) categorie = GKSX_PRED_G.FENTE[std::size_t(s)].CATEGORIE_PILOTE;
  erreur = F_ERREUR_GKS();
}

void GKS_QL_CLASSE_POSTE(int type, int& erreur, int& classe) {
  if (const int s = PRED2_FENTE(type, false)) classe = GKSX_PRED_G.FENTE[std::size_t(s)].CLASSE_PILOTE;
  erreur = F_ERREUR_GKS();
}

void GKS_QL_TAILLE_AFFICHAGE(int type, int& erreur, int& unites, float& largeur, float& hauteur, int& largeur_trame,
                             int& hauteur_trame) {
  const int s = PRED2_FENTE(type, false);
  if (s != 0) {
    unites = 0;
    int statut = 0;
    auto& f = GKSX_PRED_G.FENTE[std::size_t(s)];
    const int I1 = f.DIVERS_ENTIER[1];
    if (I1 < 0) {
      GKSPRED_MOD::GKSX_ATRPI_G.FENTE = s;
      GKSPRED_MOD::GKSX_PRED_P_FX_ATTRIBUT_PILOTE(s);
      if (GKSMODUL_MOD::GKSX_MODUL_F_MODULE_SORTIE_PRESENT(f.MODULE_SORTIE)) {
        GKSNCOOR_MOD::GKSX_NCOOR_P_FX_PARAM_ENTREE(0);
        GKSMODUL_MOD::GKSX_MODUL_P_APPELER_MODULE_SORTIE(f.MODULE_SORTIE, GKSNCOOR_MOD::FC_PARAMETRES_PILOTE);
        GKSNCOOR_MOD::GKSX_NCOOR_P_QL_PARAM_ENTREE(statut);
      } else {
        statut = -22;
      }
    }
    if (f.DIVERS_ENTIER[1] >= 0) {
      GKSPRED1_MOD::GKSX_PRED_P_QL_SURFACE_PIXEL(s, largeur_trame, hauteur_trame);
      GKSPRED1_MOD::GKSX_PRED_P_QL_SURFACE_DC(s, largeur, hauteur);
    }
    if (statut != 0) P_ERREUR_GKS(statut);
    if (I1 < 0) f.DIVERS_ENTIER[1] = I1;
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_POSSIBILITE_LIGNE(int type, int n, int& erreur, int& nb_types, int& type_n, int& nb_epaisseurs,
                              float& nominale, float& minimum, float& maximum, int& nb_groupages) {
  if (const int s = PRED2_FENTE(type, true))
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_LIGNE(s, n, nb_types, type_n, nb_epaisseurs, nominale, minimum, maximum,
                                                   nb_groupages);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_POSSIBILITE_MARQUE(int type, int n, int& erreur, int& nb_types, int& type_n, int& nb_tailles,
                               float& nominale, float& minimum, float& maximum, int& nb_groupages) {
  if (const int s = PRED2_FENTE(type, true))
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_MARQUE(s, n, nb_types, type_n, nb_tailles, nominale, minimum, maximum,
                                                    nb_groupages);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_POSSIBILITE_TEXTE(int type, int n, int& erreur, int& nb_paires, int& police, int& precision,
                              int& nb_hauteurs, float& hauteur_min, float& hauteur_max, int& nb_facteurs,
                              float& facteur_min, float& facteur_max, int& nb_groupages) {
  if (const int s = PRED2_FENTE(type, true))
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_TEXTE(s, n, nb_paires, police, precision, nb_hauteurs, hauteur_min,
                                                   hauteur_max, nb_facteurs, facteur_min, facteur_max, nb_groupages);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_POSSIBILITE_POLYGONE(int type, int n, int m, int& erreur, int& nb_styles, int& style_n,
                                 int& nb_hachures, int& hachure_m, int& nb_groupages) {
  if (const int s = PRED2_FENTE(type, true))
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_POLYGONE(s, GKSX_PRED_G.FENTE[std::size_t(s)].CLASSE_PILOTE, n, m,
                                                      nb_styles, style_n, nb_hachures, hachure_m, nb_groupages);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_POSSIBILITE_MOTIF(int type, int& erreur, int& nb_motifs) {
  if (const int s = PRED2_FENTE(type, true)) {
    int trouve = 0, largeur = 0, hauteur = 0;
    std::int16_t travail = 0;
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_MOTIF(s, 2, GKSX_PRED_G.FENTE[std::size_t(s)].CLASSE_PILOTE, 1, 1, 1,
                                                   nb_motifs, trouve, largeur, hauteur,
                                                   std::span<std::int16_t>(&travail, 1));
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_POSSIBILITE_COULEUR(int type, int& erreur, int& nb_couleurs, int& couleur, int& nb_predefinies) {
  if (const int s = PRED2_FENTE(type, false))
    GKSPRED1_MOD::GKSX_PRED_P_QL_POSSIBILITE_COULEUR(s, nb_couleurs, couleur, nb_predefinies);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_PREDEFINITION_LIGNE(int type, int index, int& erreur, int& type_ligne, float& facteur, int& couleur) {
  if (const int s = PRED2_FENTE(type, true); s != 0 && PRED2_INDEX(index, 60, 62))
    GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_LIGNE(s, index, type_ligne, couleur, facteur);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_PREDEFINITION_MARQUE(int type, int index, int& erreur, int& type_marque, float& facteur, int& couleur) {
  if (const int s = PRED2_FENTE(type, true); s != 0 && PRED2_INDEX(index, 66, 68))
    GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_MARQUE(s, index, type_marque, couleur, facteur);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_PREDEFINITION_TEXTE(int type, int index, int& erreur, int& police, int& precision, float& expansion,
                                float& espacement, int& couleur) {
  if (const int s = PRED2_FENTE(type, true); s != 0 && PRED2_INDEX(index, 72, 74))
    GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_TEXTE(s, index, police, precision, expansion, espacement, couleur);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_PREDEFINITION_POLYGONE(int type, int index, int& erreur, int& style, int& index_style, int& couleur) {
  if (const int s = PRED2_FENTE(type, true); s != 0 && PRED2_INDEX(index, 80, 82))
    GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_POLYGONE(s, index, style, index_style, couleur);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_PREDEFINITION_MOTIF(int type, int index, int& erreur) {
  if (PRED2_FENTE(type, true) != 0) P_ERREUR_GKS(index < 1 ? 85 : 89);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_PREDEFINITION_COULEUR(int type, int index, int& erreur, float& r, float& v, float& b) {
  if (const int s = PRED2_FENTE(type, false)) GKSPRED1_MOD::GKSX_PRED_P_QL_PREDEFINITION_COULEUR(s, index, r, v, b);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_LISTE_PILOTE(int n, int& erreur, int& nombre, int& type_n) {
  P_FX_PROC(PROC_ENQUETE);
  type_n = 0;
  if (MSG_GKS(REGLE_OUVERT)) {
    nombre = GKSX_PRED_G.NB_L_PILOTE;
    if (n < 0 || n > nombre || n > GKSPRED_MOD::MAX_L_PILOTE) {
      P_ERREUR_GKS(ERR_ELEMENT_LISTE);
    } else if (n > 0) {
      int unite = 0, statut = 0;
      GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_LIGNES, unite);
      GKSPRED_MOD::GKSX_PRED_P_OUVRIR_FIC_PILOTE(unite, n, statut);
      if (statut == 0) {
        int module = 0;
        if (!GKSLIRP_MOD::Liste(unite).entier(module).ok())
          P_ERREUR_GKS(-12);
        else if (GKSMODUL_MOD::GKSX_MODUL_F_MODULE_SORTIE_PRESENT(module))
          type_n = GKSX_PRED_G.L_NOM_PILOTE[std::size_t(n)];
        else
          P_ERREUR_GKS(-22);
        UNITES_MOD::FERMER(unite);
      }
    }
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_LISTE_GDP(int type, int n, int& erreur, int& nombre, int& id) {
  if (PRED2_FENTE(type, true) != 0) {
    if (n < 1) {
      P_ERREUR_GKS(ERR_ELEMENT_LISTE);
    } else {
      nombre = 0;
      id = 0;
    }
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_GDP(int type, int, int& erreur) {
  if (PRED2_FENTE(type, true) != 0) P_ERREUR_GKS(102);
  erreur = F_ERREUR_GKS();
}

void GKS_QL_TAILLES_TABLES_GROUPAGE(int type, int& erreur, int& lignes, int& marques, int& textes, int& polygones,
                                    int& motifs, int& couleurs) {
  if (PRED2_FENTE(type, true) != 0) {
    lignes = marques = textes = polygones = motifs = 14;
    couleurs = 0;
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_APPAREILS_ENTREE(int type, int& erreur, std::array<int, 6>& nombres) {
  if (const int s = PRED2_FENTE(type, false)) {
    const auto& f = GKSX_PRED_G.FENTE[std::size_t(s)];
    if (f.CATEGORIE_PILOTE != 1 && f.CATEGORIE_PILOTE != 2)
      P_ERREUR_GKS(38);
    else
      nombres.fill(f.NB_A_LOGIQUE);
  }
  erreur = F_ERREUR_GKS();
}

void GKS_QL_LISTE_COULEUR(int id, int n, int& erreur, int& nombre, int& index) {
  P_FX_PROC(PROC_ENQUETE);
  if (PRED2_POSTE(id)) {
    GKSPRED1_MOD::GKSX_PRED_P_QL_NOMBRE_COULEUR(id, nombre);
    index = n;
  }
  erreur = F_ERREUR_GKS();
}

void GKS_FX_REPRESENTATION_COULEUR(int id, int ci, float r, float v, float b) {
  P_FX_PROC(PROC_REPRESENTATION_COULEUR);
  if (!PRED2_POSTE(id) || !PRED2_INDEX_COULEUR(id, ci)) return;
  auto composante = [](float c) { return c >= 0.0f && c <= 1.0f; };  // false for a NaN too
  if (!composante(r) || !composante(v) || !composante(b)) {
    P_ERREUR_GKS(96);
    return;
  }
  GKSPRED1_MOD::GKSX_PRED_P_FX_REPRESENTATION_COULEUR(id, ci, r, v, b);
}

void GKS_QL_REPRESENTATION_COULEUR(int id, int ci, int genre, int& erreur, float& r, float& v, float& b) {
  P_FX_PROC(PROC_ENQUETE);
  if (PRED2_POSTE(id) && PRED2_INDEX_COULEUR(id, ci)) {
    if (genre != 0 && genre != 1)
      P_ERREUR_GKS(ERR_ENUMERATION);
    else
      GKSPRED1_MOD::GKSX_PRED_P_QL_REPRESENTATION_COULEUR(id, ci, genre, r, v, b);
  }
  erreur = F_ERREUR_GKS();
}

// ---- bitmap fonts --------------------------------------------------------------------

void GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(int unite, std::string_view NOMFIC, std::string_view FICAPP, int& statut,
                                        int& fente) {
  std::array<std::string, 3> candidats;
  const int n = GKSPRED_MOD::GKSX_PRED_NB_CANDIDATS(NOMFIC, FICAPP, true, candidats);
  fente = -1;
  for (int i = 0; i < n; ++i) {
    const std::string& c = candidats[std::size_t(i)];
    if (unite == 0) {
      GKSESF_MOD::ESF_NOM_ESF_POSSIBLE_OUVRIR_FIC(c, fente);
      statut = fente < 0 ? 2 : 0;
    } else {
      GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(unite, c, GKSESF_MOD::ESF_ANCIEN, 0, statut, fente);
    }
    if (fente > 0) return;
  }
}

void GKSX_PRED_P_CHARGE_POL_PIX(int unite, std::string_view NOMFIC, std::string_view FICAPP, int premier, int dernier,
                                int DX, int DY, int& entete2, int& entete3, std::span<std::int16_t> LARGBM,
                                std::int16_t& hauteur, std::span<std::int16_t> BMPOL, int& erreur) {
  hauteur = 0;
  int statut = 0, fente = 0;
  GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(unite, NOMFIC, FICAPP, statut, fente);
  if (fente <= 0) {
    erreur = -104;
    return;
  }
  std::array<std::int16_t, 8> tampon{};
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, tampon, 1, 3, statut);
  if (tampon[0] != 80 || tampon[1] != 73 || tampon[2] != 88) {
    erreur = 302;
    GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(fente, GKSESF_MOD::ESF_GARDER);
    return;
  }
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, tampon, 7, 3, statut);
  hauteur = std::int16_t(std::clamp<int>(tampon[0], 0, DY));
  entete2 = tampon[1];
  entete3 = tampon[2];
  const std::size_t par_car = std::size_t(std::max(DX, 0) * std::max(DY, 0));
  for (int c = std::max(premier, 0); c <= std::min(dernier, 255); ++c) {
    const std::size_t k = std::size_t(c - premier);
    std::int32_t A = 0;
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER4(fente, std::span<std::int32_t>(&A, 1), 13 + 4 * c, 1, statut);
    if (A <= 0 || k >= LARGBM.size()) continue;
    std::int16_t W = 0;
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, std::span<std::int16_t>(&W, 1), 1037 + 2 * c, 1, statut);
    LARGBM[k] = W;
    const int N = (W + 7) / 8;
    const int n = std::min(N, DX);
    if (N > DX) LARGBM[k] = std::int16_t(8 * DX);
    for (int j = 1; j <= hauteur && n > 0; ++j) {
      const std::size_t debut = k * par_car + std::size_t((j - 1) * DX);
      if (debut + std::size_t(n) <= BMPOL.size())
        GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, BMPOL.subspan(debut, std::size_t(n)), A, n, statut);
      A += 2 * N;
    }
  }
  GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(fente, GKSESF_MOD::ESF_GARDER);
}

}  // namespace GKSPRED2_MOD
