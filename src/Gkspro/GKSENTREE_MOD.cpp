// GKSENTREE_MOD: the kernel's calls of the input devices (see the header).
#include "Gkspro/GKSENTREE_MOD.hpp"

namespace GKSENTREE_MOD {

AttributsEntree GKSX_ATRIN_G;
int FIC_ENREG_ENTREE = 0;
int FIC_ENREG_SCRATCH = 0;

namespace {
Services SERVICES;
}  // namespace

void GKSENTREE_INSTALLER(const Services& s) { SERVICES = s; }

void GKSX_ENINI_P_INIT_ENTREE() {
  if (SERVICES.INIT_ENTREE) SERVICES.INIT_ENTREE();
}

void GKSX_ENUNI_P_INIT_ECHO_SOFT() {
  if (SERVICES.INIT_ECHO_SOFT) SERVICES.INIT_ECHO_SOFT();
}

void GKSX_ENINI_P_LIBERE_ENTREE(int poste) {
  if (SERVICES.LIBERE_ENTREE) SERVICES.LIBERE_ENTREE(poste);
}

void GKSX_ENUNI_P_FX_CLOTURE_ENTREE_POINT_LIGNE() {
  if (SERVICES.FX_CLOTURE_ENTREE_POINT_LIGNE) SERVICES.FX_CLOTURE_ENTREE_POINT_LIGNE();
}

void GKSX_ENINI_P_QL_ECHO(int classe, int entree, int& echo) {
  if (entree != 0 && SERVICES.QL_ECHO) SERVICES.QL_ECHO(classe, entree, echo);
}

void GKSX_ENINI_P_QL_ZONE_ECHO(int classe, int entree, int& type, std::array<float, 4>& zone) {
  if (entree != 0 && SERVICES.QL_ZONE_ECHO) SERVICES.QL_ZONE_ECHO(classe, entree, type, zone);
}

void GKSX_ENINI_P_QL_ATTRIBUT_ENTREE(int classe, AttributsEntree& a, std::array<int, 13>& couleurs) {
  if (a.NUM_ENTREE != 0 && SERVICES.QL_ATTRIBUT_ENTREE) SERVICES.QL_ATTRIBUT_ENTREE(classe, a, couleurs);
}

}  // namespace GKSENTREE_MOD
