// GKSMODUL_MOD: output-module selection (see the header).
#include "Gkspro/GKSMODUL_MOD.hpp"

#include <array>

namespace GKSMODUL_MOD {

namespace {

using GKSNCOOR_MOD::EntreeModule;
using GKSNCOOR_MOD::GKSX_NCOOR_G;

struct Module {
  int numero;
  EntreeModule entree;
};
std::array<Module, 12> MODULES = {{{2, GKSPSC_MOD::GKSX_MODS_P_MODULE_SORTIE_PSC},
                                   {4, GKSKYO_MOD::GKSX_MODS_P_MODULE_SORTIE_KYO},
                                   {5, GKSBGL_MOD::GKSX_MODS_P_MODULE_SORTIE_BGL},
                                   {6, GKSHPL_MOD::GKSX_MODS_P_MODULE_SORTIE_HPL},
                                   {7, GKSDXF_MOD::GKSX_MODS_P_MODULE_SORTIE_DXF},
                                   {8, GKSCAL_MOD::GKSX_MODS_P_MODULE_SORTIE_CAL},
                                   {14, GKSWIN_MOD::GKSX_MODS_P_MODULE_SORTIE_WIN},
                                   {10, GKSTEK_MOD::GKSX_MODS_P_MODULE_SORTIE_TEK},
                                   {12, GKSHP2_MOD::GKSX_MODS_P_MODULE_SORTIE_HP2},
                                   {13, GKSGDI_MOD::GKSX_MODS_P_MODULE_SORTIE_GDI},
                                   {MODULE_JOURNAL_TRAME, GKSJNL_MOD::GKSX_MODS_P_MODULE_SORTIE_JNL_TRAME},
                                   {MODULE_JOURNAL_VECTEUR, GKSJNL_MOD::GKSX_MODS_P_MODULE_SORTIE_JNL_VECTEUR}}};

EntreeModule MODUL_ENTREE(int module) {
  for (const Module& m : MODULES)
    if (m.numero == module) return m.entree;
  return nullptr;
}

}  // namespace

void GKSX_MODUL_P_SELECTE_MODULE_SORTIE(int module, std::int16_t* argument) {
  if (EntreeModule e = MODUL_ENTREE(module)) e(argument);
}

void GKSX_MODUL_P_APPELER_MODULE_SORTIE(int module, int code) {
  GKSX_NCOOR_G.CODE_FONCTION = code;
  std::int16_t rien = 0;
  GKSX_MODUL_P_SELECTE_MODULE_SORTIE(module, &rien);
}

bool GKSX_MODUL_F_MODULE_SORTIE_PRESENT(int module) {
  GKSX_NCOOR_G.PARAM_ENTREE = 0;
  GKSX_MODUL_P_APPELER_MODULE_SORTIE(module, GKSNCOOR_MOD::FC_PRESENCE);
  return GKSX_NCOOR_G.PARAM_ENTREE != 0;
}

void GKSX_MODUL_P_QL_CLASSE_MODULE_SORTIE(int module, int& classe) {
  GKSX_MODUL_P_APPELER_MODULE_SORTIE(module, GKSNCOOR_MOD::FC_CLASSE);
  classe = GKSX_NCOOR_G.PARAM_ENTREE;
}

void GKSX_MODUL_P_QL_CATEG_MODULE_SORTIE(int module, int& categorie) {
  GKSX_MODUL_P_APPELER_MODULE_SORTIE(module, GKSNCOOR_MOD::FC_CATEGORIE);
  categorie = GKSX_NCOOR_G.PARAM_ENTREE;
}

}  // namespace GKSMODUL_MOD
