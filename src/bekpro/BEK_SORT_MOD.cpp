// BEK_SORT_MOD: output primitives and text of the drawing layer (see the
// header).
#include "bekpro/BEK_SORT_MOD.hpp"

#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSMARQ_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTEXT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"
#include "bekpro/BEK_MSG_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace BEK_SORT_MOD {

namespace {

using namespace BEK_MSG_MOD;

// A workstation activated and deactivated around output; a refusal goes
// through the kernel's checked routine, which reports it.
void ACTIVER(int poste) {
  if (!GKSPOST_MOD::GKSX_POST_ACTIVER_SORTIE(poste)) GKSPOST_MOD::GKS_ACTIVER_POSTE(poste);
}
void DESACTIVER(int poste) {
  if (!GKSPOST_MOD::GKSX_POST_DESACTIVER_SORTIE(poste)) GKSPOST_MOD::GKS_DESACTIVER_POSTE(poste);
}

float HAUT_X = 0, HAUT_Y = 1;  // character up vector

// The output loop: the step drawn once per active transformation, in
// priority order, on its workstation active in the kernel, its kernel
// transformation and clipping selected. A workstation stays active from one
// transformation to the next when both are on it (what is drawn is the
// same); every workstation is inactive again when the loop ends. A clipping
// indicator the kernel already has is not given again.
template <typename Etape>
void POUR_CHAQUE_ACTIVE(const Etape& etape) {
  const auto& g = BEK_TRNS_MOD::BEK_TRNS_G;
  int actif = 0;
  for (int i = 1; i <= g.NOMBRE_TRANSF; ++i) {
    const int t = g.PRIORITE[std::size_t(i)];
    if (g.ETAT[std::size_t(t)] != 1) continue;
    const int poste = g.POSTE[std::size_t(t)];
    if (poste != actif) {
      if (actif != 0) DESACTIVER(actif);
      ACTIVER(poste);
      actif = poste;
    }
    GKSTRANS_MOD::GKS_FX_TRANSFORMATION(t);
    int indicateur = 0;
    GKSTRANS_MOD::GKSX_TRANS_P_QL_DECOUPAGE(indicateur);
    if (indicateur != g.DECOUPE[std::size_t(t)]) BEK_TRNS_MOD::BEK_TRNS_P_FX_DECOUPAGE(t);
    etape();
  }
  if (actif != 0) DESACTIVER(actif);
}

}  // namespace

void BEK_FX_TYPE_LIGNE(int type) {
  BEK_MSG_P_FX_PROC_BEK(PROC_TYPE_LIGNE);
  GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(type);
}
void BEK_FX_FACTEUR_LIGNE(float facteur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FACTEUR_LIGNE);
  GKSLIGN_MOD::GKS_FX_FACTEUR_LIGNE(facteur);
}
void BEK_FX_COULEUR_LIGNE(int couleur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_COULEUR_LIGNE);
  GKSLIGN_MOD::GKS_FX_COULEUR_LIGNE(couleur);
}
void BEK_FX_STYLE_POLYGONE(int style) {
  BEK_MSG_P_FX_PROC_BEK(PROC_STYLE_POLYGONE);
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(style);
}
void BEK_FX_COULEUR_POLYGONE(int couleur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_COULEUR_POLYGONE);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(couleur);
}
void BEK_FX_TYPE_MARQUE(int type) {
  BEK_MSG_P_FX_PROC_BEK(PROC_TYPE_MARQUE);
  GKSMARQ_MOD::GKS_FX_TYPE_MARQUE(type);
}
void BEK_FX_FACTEUR_MARQUE(float facteur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FACTEUR_MARQUE);
  GKSMARQ_MOD::GKS_FX_FACTEUR_MARQUE(facteur);
}
void BEK_FX_COULEUR_MARQUE(int couleur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_COULEUR_MARQUE);
  GKSMARQ_MOD::GKS_FX_COULEUR_MARQUE(couleur);
}
void BEK_FX_POLICE_TEXTE(int police, int precision) {
  BEK_MSG_P_FX_PROC_BEK(PROC_POLICE_TEXTE);
  GKSTEXT_MOD::GKS_FX_POLICE_TEXTE(police, precision);
}
void BEK_FX_FACTEUR_TEXTE(float expansion) {
  BEK_MSG_P_FX_PROC_BEK(PROC_FACTEUR_TEXTE);
  GKSTEXT_MOD::GKS_FX_FACTEUR_TEXTE(expansion);
}
void BEK_FX_COULEUR_TEXTE(int couleur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_COULEUR_TEXTE);
  GKSTEXT_MOD::GKS_FX_COULEUR_TEXTE(couleur);
}
void BEK_FX_HAUTEUR_TEXTE(float hauteur) {
  BEK_MSG_P_FX_PROC_BEK(PROC_HAUTEUR_TEXTE);
  GKSTEXT_MOD::GKS_FX_HAUTEUR_TEXTE(hauteur);
}

void BEK_SORT_P_SORTIE(Primitive primitive, int n, const float* x, const float* y) {
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  POUR_CHAQUE_ACTIVE([&] { primitive(n, x, y); });
}

void BEK_POLYLIGNE(int n, const float* x, const float* y) {
  BEK_MSG_P_FX_PROC_BEK(PROC_POLYLIGNE);
  BEK_SORT_P_SORTIE(GKSSORT_MOD::GKS_POLYLIGNE, n, x, y);
}

void BEK_POLYGONE(int n, const float* x, const float* y) {
  BEK_MSG_P_FX_PROC_BEK(PROC_POLYGONE);
  BEK_SORT_P_SORTIE(GKSSORT_MOD::GKS_POLYGONE, n, x, y);
}

void BEK_POLYMARQUE(int n, const float* x, const float* y) {
  BEK_MSG_P_FX_PROC_BEK(PROC_POLYMARQUE);
  BEK_SORT_P_SORTIE(GKSSORT_MOD::GKS_POLYMARQUE, n, x, y);
}

void BEK_TEXTE(float x, float y, std::string_view texte) {
  BEK_MSG_P_FX_PROC_BEK(PROC_TEXTE);
  if (!BEK_MSG_MSG_BEK(CTRL_POSTE)) return;
  BEK_ATXT_P_GKS_TEXTE(x, y, texte);
}

void BEK_ATXT_P_GKS_TEXTE(float x, float y, std::string_view texte) {
  POUR_CHAQUE_ACTIVE([&] {
    GKSTEXT_MOD::GKS_FX_VECTEUR_HAUTEUR_TEXTE(HAUT_X, HAUT_Y);
    GKSSORT_MOD::GKS_TEXTE(x, y, texte);
  });
}

void BEK_QL_EMPRISE_TEXTE(int t, float x, float y, std::string_view texte, float& cx, float& cy,
                          std::array<float, 4>& ex, std::array<float, 4>& ey) {
  BEK_MSG_P_FX_PROC_BEK(PROC_MASQUEE);
  int poste = 0, etat = 0, position = 0;
  BEK_TRNS_MOD::BEK_TRNS_P_QL_ETAT_TRANSFORMATION(t, poste, etat, position);
  if (etat != 0 && etat != 1) {  // no such transformation: nothing to measure on
    BEK_MSG_P_FX_ERREUR_BEK(etat == 2 ? ERR_NUM_TRANSF : ERR_TRANSF_NON_OUVERTE);
    return;
  }
  GKSPOST_MOD::GKS_ACTIVER_POSTE(poste);
  GKSTRANS_MOD::GKS_FX_TRANSFORMATION(t);
  int erreur = 0;
  GKSSORT_MOD::GKS_QL_EMPRISE_TEXTE(poste, x, y, texte, erreur, cx, cy, ex, ey);
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(poste);
  if (erreur != 0) BEK_MSG_P_FX_ERREUR_BEK(erreur);
}

void BEK_ATXT_P_INIT_TEXTE() {
  HAUT_X = 0;
  HAUT_Y = 1;
}

}  // namespace BEK_SORT_MOD
