// GKSMARQ_MOD: the polymarker attributes (see the header).
#include "Gkspro/GKSMARQ_MOD.hpp"

#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSMARQ_MOD {

namespace {
using namespace GKSMSG_MOD;
AttributsMarque A;
}  // namespace

void GKS_FX_INDEX_MARQUE(int index) {
  if (GKSX_MSG_FIXER(PROC_INDEX_MARQUE, index > 0, 66)) A.INDEX = index;
}
void GKS_FX_TYPE_MARQUE(int type) {
  if (GKSX_MSG_FIXER(PROC_TYPE_MARQUE, type != 0, 69)) A.TYPE = type;
}
void GKS_FX_FACTEUR_MARQUE(float facteur) {
  if (GKSX_MSG_FIXER(PROC_FACTEUR_MARQUE, facteur >= 0, 71)) A.FACTEUR = facteur;
}
void GKS_FX_COULEUR_MARQUE(int couleur) {
  if (GKSX_MSG_FIXER(PROC_COULEUR_MARQUE, couleur >= 0, 92)) A.COULEUR = couleur;
}
void GKS_QL_INDEX_MARQUE(int& erreur, int& index) { GKSX_MSG_QL(erreur, index, A.INDEX); }
void GKS_QL_TYPE_MARQUE(int& erreur, int& type) { GKSX_MSG_QL(erreur, type, A.TYPE); }
void GKS_QL_FACTEUR_MARQUE(int& erreur, float& facteur) { GKSX_MSG_QL(erreur, facteur, A.FACTEUR); }
void GKS_QL_COULEUR_MARQUE(int& erreur, int& couleur) { GKSX_MSG_QL(erreur, couleur, A.COULEUR); }

void GKSX_MARQ_P_INIT_MARQUE() { A = AttributsMarque{}; }
void GKSX_MARQ_P_FX_ASPECT_MARQUE(int type, int couleur, int facteur) { A.ASPECT = {type, couleur, facteur}; }
void GKSX_MARQ_P_QL_ASPECT_MARQUE(int& type, int& couleur, int& facteur) {
  type = A.ASPECT[0];
  couleur = A.ASPECT[1];
  facteur = A.ASPECT[2];
}
void GKSX_MARQ_P_QL_ATTRIBUT_MARQUE(AttributsMarque& a) { a = A; }

}  // namespace GKSMARQ_MOD
