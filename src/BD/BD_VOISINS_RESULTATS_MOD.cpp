// The entries of the results writers and the extraction, with the answers
// they give while their owners are not in the program; the value of a
// generalised-stress definition at a section.
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"

#include <algorithm>

#include "Edition/QORERR_MOD.hpp"

namespace BD_VOISINS_RESULTATS_MOD {

namespace {

using QORERR_MOD::QOR_NON_DISPONIBLE;
constexpr const char* PHASAGE = "etat de phasage";
constexpr const char* SPECTRES = "resultats combines des spectres";
constexpr const char* FEU = "resultats d'incendie";
constexpr const char* CONTRG = "contraintes generalisees";
constexpr const char* HISTOIRES = "enveloppes des histoires temporelles";
constexpr const char* CABLES = "tables des cables";
constexpr const char* BARRES_FEU = "liste des barres des cas d'incendie";

Voisins LOC_ABSENTS() {
  return Voisins{
      {PHASAGE, [](int, int, std::int32_t&, VueK, int& ier) { QOR_NON_DISPONIBLE(PHASAGE, ier); }},
      {PHASAGE, [](int, int, std::span<double>, VueV, int& ier) { QOR_NON_DISPONIBLE(PHASAGE, ier); }},
      {PHASAGE, [](int, int, std::span<double>, VueV, int& ier) { QOR_NON_DISPONIBLE(PHASAGE, ier); }},
      {PHASAGE, [](int, int, std::span<double>, VueV, int& ier) { QOR_NON_DISPONIBLE(PHASAGE, ier); }},
      {"suite d'un phasage", [](bool, std::int32_t, std::int32_t& suite, int& ier) {
         suite = 0;
         QOR_NON_DISPONIBLE("suite d'un phasage", ier);
       }},
      {"ressorts non lineaires",
       [](std::int32_t, EtatRessorts&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE("ressorts non lineaires", ier);
       }},
      {SPECTRES,
       [](std::int32_t, int, Table3&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE(SPECTRES, ier);
       }},
      {FEU,
       [](std::int32_t, bool& actif, int& ier) {
         actif = false;
         QOR_NON_DISPONIBLE(FEU, ier);
       }},
      {FEU,
       [](std::int32_t, ResultatsChauds&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE(FEU, ier);
       }},
      {CONTRG,
       [](int, std::span<const std::int32_t>, int, std::span<const std::int32_t>, CAR_MOD::TabCar&, VueV, VueK) {
         int ier = 0;
         QOR_NON_DISPONIBLE(CONTRG, ier);
       }},
      {CONTRG, [](std::vector<std::int32_t>& numeros, int& ier) {
         numeros.clear();
         QOR_NON_DISPONIBLE(CONTRG, ier);
       }},
      {CONTRG,
       [](std::int32_t, DefinitionContrG&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE(CONTRG, ier);
       }},
      {HISTOIRES,
       [](std::int32_t, EnveloppeHistoire&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE(HISTOIRES, ier);
       }},
      {HISTOIRES,
       [](std::int32_t, std::int32_t, std::int32_t& nb, int& ier) {
         nb = 0;
         QOR_NON_DISPONIBLE(HISTOIRES, ier);
       }},
      {"combinaisons de resultats",
       [](int, std::int32_t, std::span<const std::int32_t, 3>, std::span<const std::int32_t>, std::span<const double>,
          std::span<const char>, int& ier) { QOR_NON_DISPONIBLE("combinaisons de resultats", ier); }},
      {"modes critiques",
       [](TableModesCritiques&, bool& present, int& ier) {
         present = false;
         QOR_NON_DISPONIBLE("modes critiques", ier);
       }},
      {"modes critiques", [](int, int, int& ier) { QOR_NON_DISPONIBLE("modes critiques", ier); }},
      {"modes critiques",
       [](std::int32_t, int, VueK, CAR_MOD::TabCar&, int& ier) { QOR_NON_DISPONIBLE("modes critiques", ier); }},
      {CABLES, [](std::int32_t&, std::int32_t, int& ier) { QOR_NON_DISPONIBLE(CABLES, ier); }},
      {CABLES,
       [](std::int32_t, int, std::int32_t, TableCable1&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE(CABLES, ier);
       }},
      {CABLES,
       [](std::int32_t, int, std::int32_t, TableCable3&, bool& trouve, int& ier) {
         trouve = false;
         QOR_NON_DISPONIBLE(CABLES, ier);
       }},
      {"liste des tensions des cables",
       [](int, int, int, bool, std::span<const std::int32_t>, std::int32_t, VueK, CAR_MOD::TabCar&, int& ier) {
         QOR_NON_DISPONIBLE("liste des tensions des cables", ier);
       }},
      {"abscisses de sortie des cables",
       [](bool, std::span<const std::int32_t>, std::span<const double>, bool, int& ier) {
         QOR_NON_DISPONIBLE("abscisses de sortie des cables", ier);
       }},
      {BARRES_FEU,
       [](int, std::int32_t, std::span<const std::int32_t>, VueK, CAR_MOD::TabCar&) {
         int ier = 0;
         QOR_NON_DISPONIBLE(BARRES_FEU, ier);
       }},
      {BARRES_FEU,
       [](int, std::int32_t, std::int32_t, bool, bool, std::span<const std::int32_t>, VueK, CAR_MOD::TabCar&) {
         int ier = 0;
         QOR_NON_DISPONIBLE(BARRES_FEU, ier);
       }},
      {"liste des temperatures des sections incendie",
       [](int, std::span<const std::int32_t>, std::span<const std::int32_t>, std::span<const double>, VueK,
          CAR_MOD::TabCar&, int& ier) { QOR_NON_DISPONIBLE("liste des temperatures des sections incendie", ier); }},
  };
}

// Every entry of the table.
auto LOC_ENTREES(Voisins& v) {
  return std::tie(v.PHAS_GERE_ACTIVATION_NOEUD, v.PHAS_GERE_DEPLA_NOEUD, v.PHAS_GERE_REACTIONS_APPUI,
                  v.PHAS_GERE_RESULTATS_SE, v.CHGPHS_CHERCHE_NUM_SUITE_PHASAGE, v.RNL_LIRE_EN_BD,
                  v.SPEC_TABSPEC_COMB_LIRE, v.FEU_BAR_SECTION_ACTIVE, v.FEU_CARA_SECAN_LIRE_EN_BD,
                  v.QOR_BD_CALCUL_CTRG, v.QOR_CTRG_RECHERCHE_EN_BD, v.QOR_CTRG_LIRE_EN_BD, v.TIM_GEN_ENV_LIRE_EN_BD,
                  v.TIM_GEN_RESU_NB_SE_BAR, v.QOR_COMBINAISONS_CHARGE, v.DZZ_TABMODS_LIRE_EN_BD, v.DZZ_TABMODS_FIXER_SORTIE,
                  v.DZL_RESU_LISTE_MODE_CRITIQUE, v.CBL_RECHERCH_NUM_BD, v.CBJ_LIRE_CB1_EN_BD,
                  v.CBJ_LIRE_CB3_EN_BD, v.QORL0R_LST_CABLES, v.CBL_ABSCISSES_SORTIE, v.FEU_LST_BARRES_CARA_CHAUD,
                  v.FEU_LST_BARRES_TEMP_CTR, v.FEU_LST_SECTION_TEMPERATURE);
}

}  // namespace

Voisins& VOISINS() {
  static Voisins v = LOC_ABSENTS();
  return v;
}

void BD_VOISINS_RESULTATS_DESINSTALLER() { QOR_ENTREE_MOD::DESINSTALLER_TOUT(LOC_ENTREES(VOISINS())); }

std::vector<const char*> BD_VOISINS_RESULTATS_ABSENTS() { return QOR_ENTREE_MOD::ENTREES_ABSENTES(LOC_ENTREES(VOISINS())); }

void CTRG_COEFFS_ABSCISSE(std::int32_t t, std::int32_t n, std::span<const double> T, double s, std::span<double> C) {
  const std::size_t p = std::size_t(std::max(n, 0)) + 1;
  if (t < 2 || t > 4 || T.size() < std::size_t(t - 1) * p) return;
  for (std::size_t m = 0; m < p && m < C.size(); ++m) {
    const double A = T[m];
    if (t == 2) {
      C[m] = A;
    } else if (t == 3) {
      C[m] = A + (T[p + m] - A) * s;
    } else {
      const double M = T[p + m], E = T[2 * p + m];
      const double a = 2 * (E - 2 * M + A), b = E - A - a;
      C[m] = A + b * s + a * s * s;
    }
  }
}

double CTRG_VALEUR(std::span<const double> C, std::span<const double> efforts) {
  if (C.empty()) return 0.0;
  const std::size_t n = C.size() - 1;
  double v = C[n];
  for (std::size_t m = 0; m < n && m < efforts.size(); ++m) v += C[m] * efforts[m];
  return v;
}

}  // namespace BD_VOISINS_RESULTATS_MOD
