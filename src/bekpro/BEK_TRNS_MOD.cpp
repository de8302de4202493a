// BEK_TRNS_MOD: workstations and transformations of the drawing layer (see
// the header).
#include "bekpro/BEK_TRNS_MOD.hpp"

#include <algorithm>

#include "Gkspro/GKSASF_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPOST2_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED2_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_MSG_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"

namespace BEK_TRNS_MOD {

Postes BEK_POST_G;
Transformations BEK_TRNS_G;

namespace {

using namespace BEK_MSG_MOD;
auto& G = BEK_TRNS_G;
auto& P = BEK_POST_G;

std::size_t I(int n) { return std::size_t(n); }
bool DANS(int t) { return t >= 1 && t <= NB_TRANSF; }

}  // namespace

// ---- the layer and its workstations ------------------------------------------------

void BEK_OUVRIR_BEK(int unite_erreur, int memoire) {
  BEK_MSG_P_FX_PROC_BEK(PROC_OUVRIR_BEK);
  if (!BEK_MSG_MSG_BEK(CTRL_FERME)) return;
  GKSMSG_MOD::GKS_INSTALLER_TRAITER_ERREUR(GKS_TRAITER_ERREUR);
  GKSETAT_MOD::GKS_OUVRIR_GKS(unite_erreur, memoire);
  const int erreur_noyau = GKSMSG_MOD::F_ERREUR_GKS();
  BEK_MSG_P_FX_FICHIER_ERREUR_BEK(unite_erreur);
  int etat = 0;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(etat);
  if (etat == 0) {
    // The kernel stayed closed (its parameter file missing or damaged),
    // keeping its reason unwritten: the layer writes it, then its own
    // failure, rather than leave the caller with nothing to draw on.
    int e = erreur_noyau, p = GKSMSG_MOD::PROC_OUVRIR_GKS, u = unite_erreur;
    if (e != 0) GKS_TRAITER_ERREUR(e, p, u);
    BEK_MSG_P_FX_ERREUR_BEK(ERR_FERME);
    return;
  }
  GKSASF_MOD::Indicateurs individuels;
  individuels.fill(1);
  GKSASF_MOD::GKS_FX_INDICATEURS_ASPECT(individuels);
  BEK_TRNS_P_INIT_TRANSFORMATION();
  BEK_SORT_MOD::BEK_ATXT_P_INIT_TEXTE();
  BEK_INP_MOD::BEK_INP_P_INIT_ATTRIBUTS_SAISIE();
}

void BEK_FERMER_BEK() {
  BEK_MSG_P_FX_PROC_BEK(PROC_FERMER_BEK);
  if (!BEK_MSG_MSG_BEK(CTRL_SANS_POSTE)) return;
  GKSETAT_MOD::GKS_FERMER_GKS();
}

void BEK_QL_ERREUR(int& erreur, int& procedure) { BEK_MSG_P_QL_ERREUR_BEK(erreur, procedure); }
void BEK_QL_ETAT_OPERATOIRE(int& etat) { GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(etat); }

void BEK_OUVRIR_POSTE(int type, int connexion, int& poste) {
  BEK_MSG_P_FX_PROC_BEK(PROC_OUVRIR_POSTE);
  if (!BEK_MSG_MSG_BEK(CTRL_OUVERT)) {
    poste = 0;
    return;
  }
  if (P.NOMBRE_POSTES >= NB_POSTES) {
    poste = 0;
    BEK_MSG_P_FX_ERREUR_BEK(ERR_TROP_DE_POSTES);
    return;
  }
  int w = 0;
  BEK_TRNS_P_QL_POSTE_LIBRE(w);
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(w, connexion, type);
  int erreur = 0, proc = 0;
  BEK_MSG_P_QL_ERREUR_BEK(erreur, proc);
  if (erreur != 0 && erreur != GKSMSG_MOD::ERR_AVERTISSEMENT_PILOTE) {
    poste = 0;
    return;
  }
  ++P.NOMBRE_POSTES;
  P.TYPE[I(w)] = type;
  int e = 0, unites = 0, lt = 0, ht = 0;
  float l = 0, h = 0;
  GKSPRED2_MOD::GKS_QL_TAILLE_AFFICHAGE(type, e, unites, l, h, lt, ht);
  P.LARGEUR_EN_METRES[I(w)] = l;
  P.HAUTEUR_EN_METRES[I(w)] = h;
  BEK_TRNS_P_OUVRIR_TRANSFORMATION(w, w);
  poste = w;
  BEK_MSG_P_FX_ERREUR_BEK(e);
}

void BEK_FERMER_POSTE(int poste) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FERMER_POSTE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE_OUVERT) || !BEK_TRNS_MSG_POSTE_VALIDE(poste)) return;
  BEK_TRNS_P_LIBERE_POSTE(poste);
  --P.NOMBRE_POSTES;
}

void BEK_EFFACER_POSTE(int poste) {
  BEK_MSG_P_FX_PROC_BEK(PROC_EFFACER_POSTE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_POSTE_VALIDE(poste)) return;
  GKSPOST_MOD::GKS_ACTIVER_POSTE(poste);
  GKSPOST_MOD::GKS_EFFACER_POSTE(poste, 1);
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(poste);
}

void BEK_QL_TAILLE_AFFICHAGE(int type, float& largeur, float& hauteur, int& largeur_trame, int& hauteur_trame) {
  BEK_MSG_P_FX_PROC_BEK(PROC_QL_TAILLE_AFFICHAGE);
  if (!BEK_MSG_MSG_BEK(CTRL_OUVERT)) return;
  int e = 0, unites = 0;
  GKSPRED2_MOD::GKS_QL_TAILLE_AFFICHAGE(type, e, unites, largeur, hauteur, largeur_trame, hauteur_trame);
  BEK_MSG_P_FX_ERREUR_BEK(e);
}

void BEK_QL_POSSIBILITE_COULEUR(int type, int& nb_couleurs, int& couleur, int& nb_predefinies) {
  BEK_MSG_P_FX_PROC_BEK(PROC_QL_POSSIBILITE_COULEUR);
  if (!BEK_MSG_MSG_BEK(CTRL_OUVERT)) return;
  int e = 0;
  GKSPRED2_MOD::GKS_QL_POSSIBILITE_COULEUR(type, e, nb_couleurs, couleur, nb_predefinies);
  BEK_MSG_P_FX_ERREUR_BEK(e);
}

bool BEK_TRNS_MSG_POSTE_VALIDE(int poste) {
  int e = 0;
  if (poste < 1 || poste > NB_POSTES) {
    e = ERR_NUM_POSTE;
  } else if (G.ETAT[I(poste)] == -1) {
    e = ERR_POSTE_NON_OUVERT;
  }
  BEK_MSG_P_FX_ERREUR_BEK(e);
  return e == 0;
}

void BEK_TRNS_P_QL_POSTE_LIBRE(int& poste) {
  poste = 0;
  for (int t = 1; t <= NB_TRANSF && poste == 0; ++t)
    if (G.ETAT[I(t)] == -1) poste = t;
}

void BEK_TRNS_P_LIBERE_POSTE(int poste) {
  for (int t = NB_TRANSF; t >= poste; --t)
    if (G.ETAT[I(t)] != -1 && G.POSTE[I(t)] == poste) BEK_TRNS_I_P_FERMER_TRANSFORMATION(t);
  GKSPOST_MOD::GKS_FERMER_POSTE(poste);
}

// ---- transformations -----------------------------------------------------------------

void BEK_TRNS_P_INIT_TRANSFORMATION() {
  G.NOMBRE_TRANSF = G.TRANSF_COURANTE = 0;
  for (int t = 1; t <= NB_TRANSF; ++t) {
    G.ETAT[I(t)] = -1;
    G.POSTE[I(t)] = 0;
    G.DECOUPE[I(t)] = 1;
    G.PRIORITE[I(t)] = 0;
  }
  BEK_INP_MOD::BEK_INP_P_INIT_ZONES_ECHO();
}

bool BEK_TRNS_MSG_TRANSFORMATION_VALIDE(int t) {
  int e = 0;
  if (!DANS(t)) {
    e = ERR_NUM_TRANSF;
  } else if (G.ETAT[I(t)] == -1) {
    e = ERR_TRANSF_NON_OUVERTE;
  }
  BEK_MSG_P_FX_ERREUR_BEK(e);
  return e == 0;
}

void BEK_OUVRIR_TRANSFORMATION(int poste, int& t) {
  BEK_MSG_P_FX_PROC_BEK(PROC_OUVRIR_TRANSFORMATION);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_POSTE_VALIDE(poste)) return;
  int n = 0;
  for (int k = PREMIERE_TRANSF_DESSIN; k <= NB_TRANSF && n == 0; ++k)
    if (G.ETAT[I(k)] == -1) n = k;
  if (n == 0) {
    BEK_MSG_P_FX_ERREUR_BEK(ERR_TROP_DE_TRANSF);
    return;
  }
  BEK_TRNS_P_OUVRIR_TRANSFORMATION(poste, n);
  t = n;
}

void BEK_TRNS_P_OUVRIR_TRANSFORMATION(int poste, int t) {
  ++G.NOMBRE_TRANSF;
  G.ETAT[I(t)] = 1;
  G.POSTE[I(t)] = poste;
  G.PRIORITE[I(G.NOMBRE_TRANSF)] = t;
  BEK_TRNS_I_P_CHANGER_PRIORITE(t, G.NOMBRE_TRANSF, 1);
  BEK_TRNS_I_P_FX_TRANSFORMATION(t);
  BEK_TRNS_I_P_INIT_AFFICHAGE();
  BEK_TRNS_I_P_FIN_TRANSFORMATION();
}

void BEK_TRNS_I_P_FERMER_TRANSFORMATION(int t) {
  int p = 0;
  BEK_TRNS_I_P_QL_PRIORITE(t, p);
  if (p >= 1) {
    BEK_TRNS_I_P_CHANGER_PRIORITE(t, p, G.NOMBRE_TRANSF);
    G.PRIORITE[I(G.NOMBRE_TRANSF)] = 0;
    --G.NOMBRE_TRANSF;
  }
  if (G.TRANSF_COURANTE == t) {
    const int w = G.POSTE[I(t)];
    G.TRANSF_COURANTE = t == w ? (G.NOMBRE_TRANSF >= 1 ? G.PRIORITE[1] : 0) : w;
  }
  G.ETAT[I(t)] = -1;
  G.POSTE[I(t)] = 0;
  G.DECOUPE[I(t)] = 1;
}

void BEK_TRNS_I_P_FX_TRANSFORMATION(int t) { G.TRANSF_COURANTE = t; }

void BEK_FX_TRANSFORMATION(int t) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FX_TRANSFORMATION);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_TRANSFORMATION_VALIDE(t)) return;
  BEK_TRNS_I_P_FX_TRANSFORMATION(t);
}

void BEK_QL_TRANSFORMATION(int& t) {
  BEK_MSG_P_FX_PROC_BEK(PROC_QL_TRANSFORMATION);
  t = G.TRANSF_COURANTE;
}

void BEK_ACTIVER_TRANSFORMATION(int t) {
  BEK_MSG_P_FX_PROC_BEK(PROC_ACTIVER_TRANSFORMATION);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_TRANSFORMATION_VALIDE(t)) return;
  G.ETAT[I(t)] = 1;
}

void BEK_DESACTIVER_TRANSFORMATION(int t) {
  BEK_MSG_P_FX_PROC_BEK(PROC_DESACTIVER_TRANSFORMATION);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_TRANSFORMATION_VALIDE(t)) return;
  G.ETAT[I(t)] = 0;
}

void BEK_FX_FENETRE(float x1, float x2, float y1, float y2) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FX_FENETRE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  if (!(x1 < x2) || !(y1 < y2)) {  // a NaN bound fails too
    BEK_MSG_P_FX_ERREUR_BEK(ERR_RECTANGLE);
    return;
  }
  BEK_TRNS_P_FX_FENETRE(x1, x2, y1, y2);
  BEK_TRNS_I_P_FIN_TRANSFORMATION();
}

void BEK_FX_CLOTURE(float x1, float x2, float y1, float y2) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FX_CLOTURE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  if (!(x1 < x2) || !(y1 < y2)) {
    BEK_MSG_P_FX_ERREUR_BEK(ERR_RECTANGLE);
    return;
  }
  const int w = G.POSTE[I(G.TRANSF_COURANTE)];
  if (!(x1 >= 0) || !(x2 <= P.LARGEUR_EN_METRES[I(w)]) || !(y1 >= 0) || !(y2 <= P.HAUTEUR_EN_METRES[I(w)])) {
    BEK_MSG_P_FX_ERREUR_BEK(ERR_HORS_AFFICHAGE);
    return;
  }
  BEK_TRNS_P_FX_CLOTURE(x1, x2, y1, y2);
  BEK_TRNS_I_P_FIN_TRANSFORMATION();
}

void BEK_QL_CLOTURE(float& xmin, float& xmax, float& ymin, float& ymax) {
  BEK_MSG_P_FX_PROC_BEK(PROC_QL_CLOTURE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  const Rectangle& c = G.CLOTURE_NDC[I(G.TRANSF_COURANTE)];
  BEK_TRNS_P_TRANSF_NDC_DC(c[0], c[2], xmin, ymin);
  BEK_TRNS_P_TRANSF_NDC_DC(c[1], c[3], xmax, ymax);
}

void BEK_TRNS_P_FX_FENETRE(float x1, float x2, float y1, float y2) {
  G.FENETRE_WC[I(G.TRANSF_COURANTE)] = {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

void BEK_TRNS_P_FX_CLOTURE(float x1, float x2, float y1, float y2) {
  G.CLOTURE_DC[I(G.TRANSF_COURANTE)] = {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

void BEK_TRNS_P_QL_ETAT_TRANSFORMATION(int t, int& poste, int& etat, int& position) {
  poste = position = 0;
  if (!DANS(t)) {
    etat = 2;
    return;
  }
  etat = G.ETAT[I(t)];
  if (etat == -1) return;
  poste = G.POSTE[I(t)];
  BEK_TRNS_I_P_QL_PRIORITE(t, position);
}

void BEK_TRNS_P_PRIORITE(int position, int& t, int& nombre) {
  nombre = G.NOMBRE_TRANSF;
  t = position >= 1 && position <= NB_TRANSF ? G.PRIORITE[I(position)] : 0;
}

void BEK_TRNS_P_FX_DECOUPAGE(int t) { GKSTRANS_MOD::GKS_FX_DECOUPAGE(G.DECOUPE[I(t)]); }

// ---- fit, display set-up and conversions -------------------------------------------

void BEK_TRNS_I_P_FIN_TRANSFORMATION() {
  const int t = G.TRANSF_COURANTE;
  BEK_TRNS_P_FX_ECHELLE();
  const Rectangle& f = G.FENETRE_WC[I(t)];
  const Rectangle& c = G.CLOTURE_NDC[I(t)];
  GKSTRANS_MOD::GKS_FX_FENETRE(t, f[0], f[1], f[2], f[3]);
  GKSTRANS_MOD::GKS_FX_CLOTURE(t, c[0], c[1], c[2], c[3]);
}

void BEK_TRNS_P_FX_ECHELLE() {
  const int t = G.TRANSF_COURANTE;
  const Rectangle& v = G.CLOTURE_DC[I(t)];
  const Rectangle& w = G.FENETRE_WC[I(t)];
  const float dvx = v[1] - v[0], dvy = v[3] - v[2];
  const float dwx = w[1] - w[0], dwy = w[3] - w[2];
  const float sx = dwx / dvx, sy = dwy / dvy;
  const float s = std::max(sx, sy);
  const float k = 1.0f / s;
  const float W = dwx * k, H = dwy * k;
  float d = (dvx - W) * 0.5f;
  float vx1 = v[0] + d, vx2 = v[1] - d;
  d = (dvy - H) * 0.5f;
  float vy1 = v[2] + d, vy2 = v[3] - d;
  vx1 = std::max(vx1, v[0]);
  vx2 = std::min(vx2, v[1]);
  vy1 = std::max(vy1, v[2]);
  vy2 = std::min(vy2, v[3]);
  Rectangle& n = G.CLOTURE_NDC[I(t)];
  BEK_TRNS_P_TRANSF_DC_NDC(vx1, vy1, n[0], n[2]);
  BEK_TRNS_P_TRANSF_DC_NDC(vx2, vy2, n[1], n[3]);
}

void BEK_TRNS_I_P_INIT_AFFICHAGE() {
  const int t = G.TRANSF_COURANTE, w = G.POSTE[I(t)];
  const float l = P.LARGEUR_EN_METRES[I(w)], h = P.HAUTEUR_EN_METRES[I(w)];
  G.FENETRE_WC[I(t)] = G.CLOTURE_DC[I(t)] = {0, l, 0, h};
  if (t > NB_POSTES) return;
  if (l > h) {
    P.LARGEUR_FENETRE_NDC[I(w)] = 1;
    P.HAUTEUR_FENETRE_NDC[I(w)] = h / l;
  } else {
    P.LARGEUR_FENETRE_NDC[I(w)] = l / h;
    P.HAUTEUR_FENETRE_NDC[I(w)] = 1;
  }
  GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(w, 0, l, 0, h);
  GKSPOST_MOD::GKS_FX_FENETRE_POSTE(w, 0, P.LARGEUR_FENETRE_NDC[I(w)], 0, P.HAUTEUR_FENETRE_NDC[I(w)]);
}

void BEK_TRNS_P_TRANSF_DC_NDC(float x, float y, float& xn, float& yn) {
  const std::size_t w = I(G.POSTE[I(G.TRANSF_COURANTE)]);
  xn = x * (P.LARGEUR_FENETRE_NDC[w] / P.LARGEUR_EN_METRES[w]);
  yn = y * (P.HAUTEUR_FENETRE_NDC[w] / P.HAUTEUR_EN_METRES[w]);
}

void BEK_TRNS_P_TRANSF_NDC_DC(float xn, float yn, float& x, float& y) {
  const std::size_t w = I(G.POSTE[I(G.TRANSF_COURANTE)]);
  x = xn * (P.LARGEUR_EN_METRES[w] / P.LARGEUR_FENETRE_NDC[w]);
  y = yn * (P.HAUTEUR_EN_METRES[w] / P.HAUTEUR_FENETRE_NDC[w]);
}

// ---- input priorities ----------------------------------------------------------------

void BEK_TRNS_I_P_QL_PRIORITE(int t, int& position) {
  for (int p = 1; p <= G.NOMBRE_TRANSF; ++p)
    if (G.PRIORITE[I(p)] == t) {
      position = p;
      return;
    }
}

void BEK_TRNS_I_P_CHANGER_PRIORITE(int t, int de, int vers) {
  if (vers > de) {
    for (int p = de; p <= vers - 1; ++p) G.PRIORITE[I(p)] = G.PRIORITE[I(p + 1)];
  } else if (vers < de) {
    for (int p = de; p >= vers + 1; --p) G.PRIORITE[I(p)] = G.PRIORITE[I(p - 1)];
  }
  G.PRIORITE[I(vers)] = t;
}

void BEK_CHANGER_PRIORITE(int t, int r, int mode) {
  BEK_MSG_P_FX_PROC_BEK(PROC_CHANGER_PRIORITE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_TRANSFORMATION_VALIDE(t) ||
      !BEK_TRNS_MSG_TRANSFORMATION_VALIDE(r))
    return;
  if (mode < 0 || mode > 3) {
    BEK_MSG_P_FX_ERREUR_BEK(ERR_MODE_PRIORITE);
    return;
  }
  int p = 0, cible = 0;
  BEK_TRNS_I_P_QL_PRIORITE(t, p);
  if (mode == 3) {
    cible = G.NOMBRE_TRANSF;
  } else if (mode == 2) {
    cible = 1;
  } else {
    int q = 0;
    BEK_TRNS_I_P_QL_PRIORITE(r, q);
    cible = mode == 1 && p > q ? q + 1 : mode == 0 && p < q ? q - 1 : q;
  }
  if (cible != p) BEK_TRNS_I_P_CHANGER_PRIORITE(t, p, cible);
  BEK_MSG_P_FX_ERREUR_BEK(0);
}

void BEK_TRNS_P_ADAPTE_PRIORITE() {
  int e = 0, nombre = 0, tete = 0;
  GKSTRANS_MOD::GKS_QL_LISTE_TRANSFORMATION(1, e, nombre, tete);
  if (tete != 0) GKSTRANS_MOD::GKS_FX_PRIORITE_ENTREE(0, tete, 0);
  const int w = G.POSTE[I(G.TRANSF_COURANTE)];
  for (int p = 1; p <= G.NOMBRE_TRANSF; ++p) {
    const int t = G.PRIORITE[I(p)];
    if (G.POSTE[I(t)] == w) GKSTRANS_MOD::GKS_FX_PRIORITE_ENTREE(t, 0, 0);
  }
}

// ---- erasing a viewport --------------------------------------------------------------

void BEK_EFFACER_FENETRE(int t) {
  BEK_MSG_P_FX_PROC_BEK(PROC_EFFACER_FENETRE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE) || !BEK_TRNS_MSG_TRANSFORMATION_VALIDE(t)) return;
  const int w = G.POSTE[I(t)];
  const Rectangle& f = G.FENETRE_WC[I(t)];
  GKSPOST_MOD::GKS_ACTIVER_POSTE(w);
  BEK_TOOL_P_EFFACE_RECTANGLE(t, f[0], f[1], f[2], f[3]);
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(w);
}

void BEK_TOOL_P_EFFACE_RECTANGLE(int t, float x1, float x2, float y1, float y2) {
  int e = 0, courante = 0, style = 0, motif = 0, index = 0, couleur = 0;
  GKSTRANS_MOD::GKS_QL_TRANSFORMATION_COURANTE(e, courante);
  GKSTRANS_MOD::GKS_FX_TRANSFORMATION(t);
  GKSPGON_MOD::GKS_QL_STYLE_POLYGONE(e, style);
  GKSPGON_MOD::GKS_QL_MOTIF_HACHURE(e, motif);
  GKSPGON_MOD::GKS_QL_INDEX_POLYGONE(e, index);
  GKSPGON_MOD::GKS_QL_COULEUR_POLYGONE(e, couleur);
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_MOTIF_HACHURE(1);
  GKSPGON_MOD::GKS_FX_INDEX_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(0);
  std::array<float, 5> x{}, y{};
  BEK_TOOL_P_COORD(x1, x2, y1, y2, x, y);
  GKSSORT_MOD::GKS_POLYGONE(4, x.data(), y.data());
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(style);
  GKSPGON_MOD::GKS_FX_MOTIF_HACHURE(motif);
  GKSPGON_MOD::GKS_FX_INDEX_POLYGONE(index);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(couleur);
  GKSTRANS_MOD::GKS_FX_TRANSFORMATION(courante);
}

void BEK_TOOL_P_COORD(float x1, float x2, float y1, float y2, std::array<float, 5>& x, std::array<float, 5>& y) {
  const float a = std::min(x1, x2), b = std::max(x1, x2), c = std::min(y1, y2), d = std::max(y1, y2);
  x = {a, b, b, a, a};
  y = {c, c, d, d, c};
}

}  // namespace BEK_TRNS_MOD
