// GKSOUTIT_MOD: the stroke fonts (see the header).
#include "Gkspro/GKSOUTIT_MOD.hpp"

#include <cstdlib>
#include <span>

#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPRED2_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSOUTIT_MOD {

Polices GKSX_OUTIT_G;

namespace {

Polices& G = GKSX_OUTIT_G;

std::size_t S(int i) { return std::size_t(i); }

void OUTIT_OUVRIR_TABLE(int entree, int fichier, int& memo, int& unite, int& statut) {
  if (memo != 0) {
    unite = memo;
    statut = 0;
    return;
  }
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(entree, unite);
  std::string nom;
  GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(fichier, nom);
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PARAM(unite, nom, statut);
  if (statut == 0) memo = unite;
}

void OUTIT_REMBOBINER(int unite) {
  int ier = 0;
  UNITES_MOD::REMBOBINER(unite, ier);
}

}  // namespace

void GKSX_OUTIT_P_INIT_POLICE() {
  G.NUM_COURANT = 1;
  G.UNITE_TAB_POLICE = G.UNITE_TAB_MARQUE = 0;
  for (int s = 0; s <= 3; ++s) {
    G.NUM_POLICE[S(s)] = 0;
    G.INDIC_PRIM[S(s)] = INDIC_TEXTE;
    G.ID_FIC_POLICE[S(s)] = 0;
    G.NOM_POLICE[S(s)].clear();
  }
  G.DERNIER_CAR = -1;
  G.DERNIER_SLOT = -1;
  G.DERNIER_TABLEAU = nullptr;
  G.NB_TRACES = 0;
}

void GKSX_OUTIT_P_OUVRIR_TAB_POLICE(int& unite, int& statut) {
  OUTIT_OUVRIR_TABLE(GKSPRED_MOD::UNITE_TAB_POLICE, GKSPRED_MOD::PRIM_POLICES, G.UNITE_TAB_POLICE, unite, statut);
}

void GKSX_OUTIT_P_OUVRIR_TAB_MARQUE(int& unite, int& statut) {
  OUTIT_OUVRIR_TABLE(GKSPRED_MOD::UNITE_TAB_MARQUE, GKSPRED_MOD::PRIM_MARQUES, G.UNITE_TAB_MARQUE, unite, statut);
}

bool GKSX_OUTIT_F_CHERCHE_POLICE(int indic, std::string& NOMPOL, int& type, int& param, int& italique,
                                 int& pas_fixe) {
  int unite = 0, statut = 0;
  if (indic == INDIC_MARQUE)
    GKSX_OUTIT_P_OUVRIR_TAB_MARQUE(unite, statut);
  else
    GKSX_OUTIT_P_OUVRIR_TAB_POLICE(unite, statut);
  if (statut != 0) return false;
  int& voulue = GKSDETA_MOD::GKSX_ATRES_G.POLICE;
  for (;;) {
    bool trouve = false;
    for (;;) {
      int numero = voulue + 1;  // a number left from an earlier record never matches
      GKSLIRP_MOD::Liste l(unite);
      l.entier(numero).texte(NOMPOL).entier(type).entier(param).entier(italique).entier(pas_fixe);
      if (!l.ok()) break;
      if (numero == voulue) {
        trouve = true;
        break;
      }
    }
    OUTIT_REMBOBINER(unite);
    if (trouve) {
      if (type == TYPE_POLICE_PILOTE) {
        G.NUM_COURANT = 0;
        return true;
      }
      int deja = 0;
      for (int s = 1; s <= 3; ++s)
        if (G.NOM_POLICE[S(s)] == NOMPOL) deja = s;
      if (deja != 0) {
        G.NUM_COURANT = deja;
        return true;
      }
      std::string table;
      GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(indic == INDIC_MARQUE ? GKSPRED_MOD::PRIM_MARQUES : GKSPRED_MOD::PRIM_POLICES,
                                          table);
      int st = 0, possible = 0;
      GKSPRED2_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(0, NOMPOL, table, st, possible);
      if (possible == 0) {
        bool un_ouvert = false;
        for (int s = 1; s <= 3; ++s) un_ouvert = un_ouvert || G.ID_FIC_POLICE[S(s)] > 0;
        if (!un_ouvert) return false;
      }
      if (possible >= 0) {
        G.NUM_COURANT = G.NUM_COURANT >= 3 ? 1 : G.NUM_COURANT + 1;
        return true;
      }
    }
    if (voulue == 1) return false;
    voulue = 1;
  }
}

void GKSX_OUTIT_P_OUVRIR_POLICE() {
  const int s = G.NUM_COURANT;
  if (s < 1 || s > 3) return;
  int unite = 0, statut = 0, fente = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(s + 4, unite);
  std::string table;
  GKSPRED_MOD::GKSX_PRED_P_QL_FIC_PRIM(
      G.INDIC_PRIM[S(s)] == INDIC_MARQUE ? GKSPRED_MOD::PRIM_MARQUES : GKSPRED_MOD::PRIM_POLICES, table);
  GKSPRED2_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_POLICE(unite, G.NOM_POLICE[S(s)], table, statut, fente);
  G.ID_FIC_POLICE[S(s)] = fente;
  if (fente <= 0) {
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
    return;
  }
  std::array<std::int16_t, 3> v{};
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, v, 1, 3, statut);
  if (v[0] != 86 || v[1] != 69 || v[2] != 67) {
    // Not a font file: its slot must not describe it with older tables.
    G.TAB_POS_POLICE[S(s)].fill(0);
    G.LARG_ENV_CAR_POLICE[S(s)].fill(0);
    G.TAB_NBP_POLICE[S(s)].fill(0);
    GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
    return;
  }
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, v, 7, 3, statut);
  G.HAUT_ENV_CAR_POLICE[S(s)] = v[0];
  G.BASE_CAR_POLICE[S(s)] = v[1];
  G.HAUT_CAR_POLICE[S(s)] = v[2];
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER4(fente, G.TAB_POS_POLICE[S(s)], 13, 256, statut);
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, G.TAB_NBP_POLICE[S(s)], 1037, 256, statut);
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, G.LARG_ENV_CAR_POLICE[S(s)], 1549, 256, statut);
  if (G.HAUT_CAR_POLICE[S(s)] < 1) GKSMSG_MOD::P_ERREUR_GKS(-70);
  G.DERNIER_CAR = -1;
}

void GKSX_OUTIT_P_FERMER_POLICE(int slot) {
  if (slot >= 1 && slot <= 3) {
    if (G.ID_FIC_POLICE[S(slot)] <= 0) return;
    GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(G.ID_FIC_POLICE[S(slot)], GKSESF_MOD::ESF_GARDER);
    G.NUM_POLICE[S(slot)] = 0;
    G.ID_FIC_POLICE[S(slot)] = 0;
    G.NOM_POLICE[S(slot)].clear();
    if (G.DERNIER_SLOT == slot) G.DERNIER_CAR = -1;
    return;
  }
  if (slot != 0) return;
  for (int s = 1; s <= 3; ++s)
    if (G.ID_FIC_POLICE[S(s)] > 0) GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(G.ID_FIC_POLICE[S(s)], GKSESF_MOD::ESF_GARDER);
  if (G.UNITE_TAB_POLICE != 0) UNITES_MOD::FERMER(G.UNITE_TAB_POLICE);
  if (G.UNITE_TAB_MARQUE != 0) UNITES_MOD::FERMER(G.UNITE_TAB_MARQUE);
  G.UNITE_TAB_POLICE = G.UNITE_TAB_MARQUE = 0;
  G.DERNIER_CAR = -1;
}

void GKSX_OUTIT_P_ACTIVE_POLICE(int indic) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  int voulue = a.POLICE;
  bool trouve_slot = false;
  for (int s = 0; s <= 3; ++s)
    if (G.INDIC_PRIM[S(s)] == indic && G.NUM_POLICE[S(s)] == voulue && voulue != 0) {
      G.NUM_COURANT = s;
      trouve_slot = true;
    }
  if (!trouve_slot) {
    std::string nom;
    int type = 0, param = 0, italique = 0, pas_fixe = 0;
    if (!GKSX_OUTIT_F_CHERCHE_POLICE(indic, nom, type, param, italique, pas_fixe)) {
      GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
    } else {
      voulue = a.POLICE;
      const int s = G.NUM_COURANT;
      if (type != TYPE_POLICE_PILOTE && s >= 1) {
        if (nom != G.NOM_POLICE[S(s)]) {
          GKSX_OUTIT_P_FERMER_POLICE(s);
          G.NOM_POLICE[S(s)] = nom;
          G.INDIC_PRIM[S(s)] = indic;
          GKSX_OUTIT_P_OUVRIR_POLICE();
        }
        if (G.ID_FIC_POLICE[S(s)] <= 0) a.POLICE = voulue = 0;
      }
      if (voulue != 0) {
        const int t = std::abs(type);
        G.NUM_POLICE[S(s)] = voulue;
        G.TYPE_POLICE[S(s)] = t;
        G.INDIC_PRIM[S(s)] = indic;
        G.PARAM_POLICE[S(s)] = param;
        if (t != TYPE_POLICE_PILOTE) G.PLUS_CONTOUR_POLICE[S(s)] = type < 0;
        G.PROPORTIONELLE[S(s)] = indic == INDIC_MARQUE || pas_fixe == 0;
        G.LARG_ITALIQUE[S(s)] = t == TYPE_POLICE_PILOTE ? 0 : G.HAUT_ENV_CAR_POLICE[S(s)] * italique / 10;
      }
    }
  }
  if (a.POLICE == 0) return;
  const int s = G.NUM_COURANT;
  if (G.TYPE_POLICE[S(s)] != TYPE_POLICE_PILOTE) {
    a.HAUT_ENV_CAR = G.HAUT_ENV_CAR_POLICE[S(s)];
    a.HAUT_CAR = G.HAUT_CAR_POLICE[S(s)];
    a.BASE_CAR = G.BASE_CAR_POLICE[S(s)];
    if (G.TYPE_POLICE[S(s)] == 0) {
      a.FACTEUR_LIGNE = float(G.PARAM_POLICE[S(s)]);
    } else {
      a.FACTEUR_LIGNE = 1;
      a.INDEX_STYLE = G.PARAM_POLICE[S(s)];
    }
  } else {
    a.POLICE_PILOTE = G.PARAM_POLICE[S(s)];
  }
  a.TYPE_LIGNE = 1;
  a.STYLE = G.TYPE_POLICE[S(s)];
}

bool GKSX_OUTIT_F_CAR_EXISTE(int code) {
  const int s = G.NUM_COURANT;
  if (s < 1 || s > 3 || code < 0 || code > 255) return false;
  return G.TAB_POS_POLICE[S(s)][S(code)] > 0 || G.LARG_ENV_CAR_POLICE[S(s)][S(code)] > 0;
}

void GKSX_OUTIT_P_LIRE_CAR(int code, TableCoord& TABCOR) {
  const int s = G.NUM_COURANT;
  if (s < 1 || s > 3 || code < 0 || code > 255) {
    G.NB_TRACES = 0;
    return;
  }
  if (code == G.DERNIER_CAR && s == G.DERNIER_SLOT && &TABCOR == G.DERNIER_TABLEAU) return;
  std::int32_t p = G.TAB_POS_POLICE[S(s)][S(code)];
  const int total = G.TAB_NBP_POLICE[S(s)][S(code)];
  G.NB_TRACES = 0;
  if (p <= 0) return;
  G.TAB_TRACE_POLICE[0] = 1;
  G.TAB_PGN_POLICE[0] = 0;
  G.DERNIER_CAR = code;
  G.DERNIER_SLOT = s;
  G.DERNIER_TABLEAU = &TABCOR;
  const int fente = G.ID_FIC_POLICE[S(s)];
  int k = 0, i = 0, statut = 0;
  while (G.TAB_TRACE_POLICE[S(i)] <= total) {
    std::array<std::int16_t, 2> entete{};
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, entete, p, 2, statut);
    const int n = entete[1];
    // A glyph beyond the limits (or a count that would never reach its
    // total) is refused rather than read past the tables.
    if (i + 1 > MAX_TRACES || n < 0 || k + 2 * n > 2 * MAX_POINTS_GLYPHE || (n == 0 && total > 0 && i >= MAX_TRACES)) {
      GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
      G.NB_TRACES = 0;
      G.DERNIER_CAR = -1;
      return;
    }
    ++i;
    G.TAB_PGN_POLICE[S(i)] = entete[0];
    G.TAB_TRACE_POLICE[S(i)] = G.TAB_TRACE_POLICE[S(i - 1)] + n;
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(fente, std::span<std::int16_t>(TABCOR).subspan(S(k)), p + 4, 2 * n,
                                             statut);
    p += 4 + 4 * n;
    k += 2 * n;
  }
  G.NB_TRACES = i;
}

}  // namespace GKSOUTIT_MOD
