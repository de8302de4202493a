// GKSLIGN_MOD: the polyline attributes (see the header).
#include "Gkspro/GKSLIGN_MOD.hpp"

#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSLIGN_MOD {

namespace {
using namespace GKSMSG_MOD;
AttributsLigne A;
}  // namespace

void GKS_FX_INDEX_LIGNE(int index) {
  if (GKSX_MSG_FIXER(PROC_INDEX_LIGNE, index > 0, 60)) A.INDEX = index;
}
void GKS_FX_TYPE_LIGNE(int type) {
  if (GKSX_MSG_FIXER(PROC_TYPE_LIGNE, type != 0, 63)) A.TYPE = type;
}
void GKS_FX_FACTEUR_LIGNE(float facteur) {
  if (GKSX_MSG_FIXER(PROC_FACTEUR_LIGNE, facteur >= 0, 65)) A.FACTEUR = facteur;
}
void GKS_FX_COULEUR_LIGNE(int couleur) {
  if (GKSX_MSG_FIXER(PROC_COULEUR_LIGNE, couleur >= 0, 92)) A.COULEUR = couleur;
}
void GKS_QL_INDEX_LIGNE(int& erreur, int& index) { GKSX_MSG_QL(erreur, index, A.INDEX); }
void GKS_QL_TYPE_LIGNE(int& erreur, int& type) { GKSX_MSG_QL(erreur, type, A.TYPE); }
void GKS_QL_FACTEUR_LIGNE(int& erreur, float& facteur) { GKSX_MSG_QL(erreur, facteur, A.FACTEUR); }
void GKS_QL_COULEUR_LIGNE(int& erreur, int& couleur) { GKSX_MSG_QL(erreur, couleur, A.COULEUR); }

void GKSX_LIGN_P_INIT_LIGNE() { A = AttributsLigne{}; }
void GKSX_LIGN_P_FX_ASPECT_LIGNE(int type, int couleur, int facteur) { A.ASPECT = {type, couleur, facteur}; }
void GKSX_LIGN_P_QL_ASPECT_LIGNE(int& type, int& couleur, int& facteur) {
  type = A.ASPECT[0];
  couleur = A.ASPECT[1];
  facteur = A.ASPECT[2];
}
void GKSX_LIGN_P_QL_ATTRIBUT_LIGNE(AttributsLigne& a) { a = A; }

}  // namespace GKSLIGN_MOD
