// SURCH_CAM_MOD: the truck record of a moving-load run.
#include "Surch/SURCH_CAM_MOD.hpp"

namespace SURCH_CAM_MOD {

void SURCH_CAM_VIDER(SURCH_CAMION& c) { c = SURCH_CAMION{}; }

void SURCH_CAM_FIXER_PARAM(SURCH_CAMION& c, const std::int32_t* code, const std::int32_t* num_int_glo,
                           const std::int32_t* nb_file, const double* longueur, const double* largeur) {
  if (code) c.CODE_SURCH = *code;
  if (num_int_glo) c.NUM_INT_GLO = *num_int_glo;
  if (nb_file) c.NB_CAMIONS_FILE = *nb_file;
  if (longueur) c.LONG_ENCOMBREMENT = *longueur;
  if (largeur) c.LARG_ENCOMBREMENT = *largeur;
}

void SURCH_CAM_LIRE_PARAM(const SURCH_CAMION& c, std::int32_t* code, std::int32_t* num_int_glo,
                          std::int32_t* nb_file, double* longueur, double* largeur) {
  if (code) *code = c.CODE_SURCH;
  if (num_int_glo) *num_int_glo = c.NUM_INT_GLO;
  if (nb_file) *nb_file = c.NB_CAMIONS_FILE;
  if (longueur) *longueur = c.LONG_ENCOMBREMENT;
  if (largeur) *largeur = c.LARG_ENCOMBREMENT;
}

std::int32_t SURCH_CAM_NUM_INT_GLO(const SURCH_CAMION& c) { return c.NUM_INT_GLO; }
std::int32_t SURCH_CAM_NB_ESSIEU(const SURCH_CAMION& c) { return c.NB_ESSIEU; }

void SURCH_CAM_SOUMETTRE_ESSIEU(SURCH_CAMION& c, const SURCH_ESSIEU& e, bool& ok) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_SOUMETTRE(c, e, ok);
}
void SURCH_CAM_AJOUTER_ESSIEU(SURCH_CAMION& c, const SURCH_ESSIEU& e, bool& ok) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_AJOUTER(c, e, ok);
}
void SURCH_CAM_LIRE_ESSIEU(const SURCH_CAMION& c, SURCH_ESSIEU& e, std::int32_t i) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_LIRE(c, i, e);
}
void SURCH_CAM_LIRE_TAB_ESSIEU_DS_CAM(const SURCH_CAMION& c, const SURCH_ESSIEU_MOD::TableauxEssieux& a, int& ier) {
  SURCH_ESSIEU_MOD::SURCH_ESSIEUX_EN_TABLEAUX(c, a, ier);
}

}  // namespace SURCH_CAM_MOD
