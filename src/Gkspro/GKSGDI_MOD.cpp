// GKSGDI_MOD: the printer driver (see the header).
#include "Gkspro/GKSGDI_MOD.hpp"

#include <algorithm>
#include <string>

#include "Gksfen/GKSC_CONSOLE_MOD.hpp"
#include "Gksfen/GKSC_IMPRESSION_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSGDI_MOD {

TableImprimante GKSX_GDI_G;

namespace {

using namespace GKSNCOOR_MOD;
namespace I = GKSC_IMPRESSION_MOD;
namespace T = GKSC_TRAME_MOD;
TableImprimante& G = GKSX_GDI_G;

const Capacites CAPA = [] {
  Capacites c{};
  for (int k : {1, 3, 4, 7, 8, 12, 13, 16, 17, 20}) c[std::size_t(k)] = true;
  return c;
}();

int& ENTIER(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.ENTIER_PILOTE[std::size_t(k)]; }
float& REEL(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.REEL_PILOTE[std::size_t(k)]; }

void CLIPPING_GDI() {
  if (G.PAGE_VIDE) {
    I::GKSC_COMMANDE_IMPRESSION(0, I::CMD_DEBUT_PAGE);
    G.PAGE_VIDE = false;
  }
  const GKSWIN_MOD::Poste& p = G.POSTE;
  const std::array<int, 4> clip = GKSX_NCOOR_G.CODE_FONCTION < FC_ATTENDRE_POINT
                                      ? GKSWIN_MOD::GKSX_WIN_RECTANGLE_NOYAU(p.HAUTEUR)
                                      : std::array<int, 4>{0, 0, p.LARGEUR - 1, p.HAUTEUR - 1};
  GKSWIN_MOD::GKSX_WIN_FX_DECOUPE(0, G.POSTE, clip);
}

GKSWIN_MOD::Dessin& DESSIN() {
  GKSWIN_MOD::Dessin& d = G.DESSIN;
  d.NUMERO = 0;
  d.POSTE = &G.POSTE;
  d.DECOUPER = CLIPPING_GDI;
  d.MOTIF_PARTAGE = false;
  d.POLICE = &G.POLICE;
  return d;
}

void SELECTE() {
  if (GKSX_NCOOR_G.CODE_FONCTION <= 0) return;
  const int id = GKSX_NCOOR_G.POSTE_COURANT;
  if (id == G.ID_POSTE_SELECTE) return;
  if (G.POSTE.ID == id) G.POSTE_COURANT = 1;
  G.ID_POSTE_SELECTE = id;
}

// Function code -5, and the printer of an opening (P = 1 on entry).
void FX_PARAMETRES_PILOTE_GDI() {
  const int p = GKSX_NCOOR_G.PARAM_ENTREE;
  if (I::GKSC_CHOISIR_IMPRIMANTE(ENTIER(9), ENTIER(10)) == 0) {
    GKSX_NCOOR_G.PARAM_ENTREE = -110;
    return;
  }
  GKSX_NCOOR_G.PARAM_ENTREE = 0;
  const int technologie = I::GKSC_QL_CAPACITE(0, I::TECHNOLOGY);
  ENTIER(1) = technologie == 0 ? 1 : 0;
  if (technologie < 0 || technologie > 6)
    GKSC_CONSOLE_MOD::FP_ECRIRE_CHAINE("Technologie inconnue:" + std::to_string(technologie));
  G.COULEUR_AUTORISEE =
      I::GKSC_QL_CAPACITE(0, I::SIZEPALETTE) == 0 && I::GKSC_QL_CAPACITE(0, I::NUMCOLORS) <= 2 ? 0 : 1;
  REEL(1) = float(I::GKSC_QL_CAPACITE(0, I::HORZSIZE)) / 1000.0f;
  REEL(2) = float(I::GKSC_QL_CAPACITE(0, I::VERTSIZE)) / 1000.0f;
  if (ENTIER(1) == 1) {
    ENTIER(3) = I::GKSC_QL_CAPACITE(0, I::LOGPIXELSX);
    ENTIER(4) = I::GKSC_QL_CAPACITE(0, I::LOGPIXELSY);
    REEL(3) = 0;
    REEL(4) = REEL(1);
    REEL(5) = 0;
    REEL(6) = REEL(2);
    REEL(7) = 0.025394f;
  } else {
    ENTIER(3) = G.POSTE.LARGEUR = I::GKSC_QL_CAPACITE(0, I::HORZRES);
    ENTIER(4) = G.POSTE.HAUTEUR = I::GKSC_QL_CAPACITE(0, I::VERTRES);
    ENTIER(5) = 0;
    ENTIER(6) = G.POSTE.LARGEUR - 1;
    ENTIER(7) = 0;
    ENTIER(8) = G.POSTE.HAUTEUR - 1;
  }
  if (p == 1) {
    if (I::GKSC_COMMANDE_IMPRESSION(0, I::CMD_DEBUT_DOC) < 0) {
      GKSX_NCOOR_G.PARAM_ENTREE = -110;
      I::GKSC_COMMANDE_IMPRESSION(0, I::CMD_FIN_DOC);
    }
  } else {
    I::GKSC_COMMANDE_IMPRESSION(0, I::CMD_FIN_DOC);
  }
  GKSPRED_MOD::GKSX_PRED_P_MAJ_ATTRIBUT_PILOTE();
}

void LIBERER() {
  G.POSTE.ID = 0;
  G.NB_POSTES_GDI = 0;
  G.ID_POSTE_SELECTE = 0;
}

void OUVRIR_POSTE_GDI() {
  if (G.PREMIERE_OUVERTURE) {
    LIBERER();
    G.POSTE.STYLE_REMPLISSAGE_OLD = 0;
    G.PREMIERE_OUVERTURE = false;
  }
  if (G.NB_POSTES_GDI > 0) {
    GKSMSG_MOD::P_ERREUR_GKS(42);
    return;
  }
  const int style = G.POSTE.STYLE_REMPLISSAGE_OLD;
  G.POSTE = GKSWIN_MOD::Poste{};
  G.POSTE.STYLE_REMPLISSAGE_OLD = style;
  G.POSTE.ID = GKSX_NCOOR_G.POSTE_COURANT;
  G.POSTE_COURANT = 1;
  G.ID_POSTE_SELECTE = G.POSTE.ID;
  G.NB_POSTES_GDI = 1;
  GKSX_NCOOR_G.PARAM_ENTREE = 1;
  FX_PARAMETRES_PILOTE_GDI();
  if (const int e = GKSX_NCOOR_G.PARAM_ENTREE; e != 0) {
    LIBERER();
    GKSMSG_MOD::P_ERREUR_GKS(e);
    return;
  }
  if (T::GKSC_CREER_PALETTE(0, GKSWIN_MOD::GKSX_WIN_NB_COULEURS()) == 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-300);
  } else {
    int r, v, b;
    if (const int e = GKSWIN_MOD::GKSX_WIN_F_CHARGE_COULEUR(0, G.POSTE, -1, r, v, b); e != 0) GKSMSG_MOD::P_ERREUR_GKS(e);
  }
  G.POLICE.NUMERO = G.POLICE.HAUTEUR = 0;  // the next text makes its font
  G.DESSIN.POINTS.clear();
  G.POSTE.NB_EP_MIN_LIGNE_OLD = G.POSTE.COULEUR_CRAYON_OLD = G.POSTE.COULEUR_PINCEAU_OLD = -1;
  G.PAGE_VIDE = true;
  G.POSTE.DECOUPE_OLD = {0, 0, 0, 0};
}

void EFFACER_POSTE_GDI() {
  if (!G.PAGE_VIDE) I::GKSC_COMMANDE_IMPRESSION(0, I::CMD_FIN_PAGE);
  G.PAGE_VIDE = true;
}

void FERMER_POSTE_GDI() {
  if (G.NB_POSTES_GDI == 0) return;
  LIBERER();
  EFFACER_POSTE_GDI();
  I::GKSC_COMMANDE_IMPRESSION(0, I::CMD_FIN_DOC);
}

}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_GDI(std::int16_t*) {
  SELECTE();
  const int code = GKSX_NCOOR_G.CODE_FONCTION;
  switch (code) {
    case FC_PARAMETRES_PILOTE: FX_PARAMETRES_PILOTE_GDI(); break;
    case FC_COULEUR_PREDEFINIE: GKSWIN_MOD::GKSX_WIN_P_QL_COULEUR_PRED(0, G.POSTE); break;
    case FC_PRESENCE:
    case FC_CLASSE: GKSX_NCOOR_G.PARAM_ENTREE = 1; break;
    case FC_CATEGORIE: GKSX_NCOOR_G.PARAM_ENTREE = 2; break;
    case FC_OUVRIR: OUVRIR_POSTE_GDI(); break;
    case FC_FERMER: FERMER_POSTE_GDI(); break;
    case FC_EFFACER: EFFACER_POSTE_GDI(); break;
    case FC_QL_COULEUR: GKSWIN_MOD::GKSX_WIN_P_QL_COULEUR(0, G.POSTE, G.COULEUR_AUTORISEE); break;
    case FC_FX_COULEUR: GKSWIN_MOD::GKSX_WIN_P_FX_COULEUR(0, G.POSTE); break;
    default:  // 4 to 9, 11; 3 update, 10 cell arrays, 12 to 16 input: nothing on paper
      GKSOUTIT_MOD::GKSX_OUTIS_P_PRIMITIVE_SOFT(code, GKSX_GDI_P_PRIMITIVE, CAPA);
      break;
  }
}

void GKSX_GDI_P_PRIMITIVE(int& code) {
  GKSWIN_MOD::Dessin& d = DESSIN();
  switch (code) {
    case PR_SEGMENT: GKSWIN_MOD::GKSX_WIN_P_SEGMENT_WIN(d); break;
    case PR_LIGNE:
    case PR_LIGNE_EPAISSE:
    case PR_LIGNE_STYLE:
    case PR_LIGNE_STYLE_EPAISSE: GKSWIN_MOD::GKSX_WIN_P_POLYLIGNE_WIN(d); break;
    case PR_CONTOURS: GKSWIN_MOD::GKSX_WIN_P_POLYGONE_CREUX_WIN(d, 1); break;
    case PR_CONTOURS_EPAIS: GKSWIN_MOD::GKSX_WIN_P_POLYGONE_CREUX_WIN(d, 2); break;
    case PR_SOMMETS_PLEIN:
    case PR_SOMMETS_MOTIF:
    case PR_SOMMETS_HACHURE: GKSWIN_MOD::GKSX_WIN_P_POLYGONE_DECOUPE_WIN(d); break;
    case PR_POINTS: GKSWIN_MOD::GKSX_WIN_P_MARQUE_POINT_WIN(d); break;
    case PR_TEXTE_PILOTE: GKSWIN_MOD::GKSX_WIN_P_TEXTE_WIN(d); break;
    case PR_EMPRISE_PILOTE: GKSWIN_MOD::GKSX_WIN_P_EMPRISE_TEXTE_WIN(d); break;
    default: break;
  }
}

}  // namespace GKSGDI_MOD
