// The data of a fire bar for one pass of the hot mechanics (see FEU_CARA_SECANTE_BARRE.hpp).
#include "FEU/FEU_CARA_SECANTE_BARRE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_ACIERS.hpp"
#include "FEU/FEU_CARA_SECANTE_INTERNE.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"

namespace FEU_CARA_SECANTE_MOD {

// ---- mean bar forces ----------------------------------------------------------------------

void LOC_LIRE_RESULTATS_CAS(std::int32_t cas, ResultatsCas& lus) {
  lus.cas = cas;
  lus.rangs.clear();
  namespace L = QOR_RESU_LIRE_BD_MOD;
  L::QOR_RESU_LIRE_RESULTAT(cas, RESU_CAS_FEU, lus.r, lus.ier);
  // the statuses of the section reader on the base: a record that cannot be
  // read is LIR_NON_LU
  if (lus.ier != 0 && lus.ier != L::LIR_CAS_INVALIDE) lus.ier = L::LIR_NON_LU;
  if (lus.ier != 0) return;
  const std::size_t nb = std::min(std::size_t(std::max(lus.r.PROLOGUE[2], 0)), lus.r.NUMS_EXT_BARS.size());
  for (std::size_t i = 0; i < nb; ++i) lus.rangs[std::abs(lus.r.NUMS_EXT_BARS[i])] = std::int32_t(i + 1);
}

void LOC_CALCUL_EFF_MOYEN(std::int32_t barre, std::int32_t cas, std::span<std::int32_t> IOK,
                          std::span<double> EFF_MOY, int& ier, ResultatsCas* lus) {
  namespace L = QOR_RESU_LIRE_BD_MOD;
  ier = 0;
  std::fill(EFF_MOY.begin(), EFF_MOY.end(), 0.0);
  const std::size_t nc = EFF_MOY.size();
  std::int32_t rang = 0, n = 0;
  int st = 0;
  // Section i of the bar (0: its count), from the record read once or from
  // the base.
  const auto lire = [&](std::int32_t i, std::int32_t& nb, const L::SortiesBarre& s) {
    if (lus == nullptr) return L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, barre, rang, cas, RESU_CAS_FEU, i, nb, st, s);
    if (lus->ier != 0) return void(st = lus->ier);
    if (i == 1 && s.compte_seul) {
      const auto it = lus->rangs.find(std::abs(barre));
      rang = it == lus->rangs.end() ? 0 : it->second;
    }
    L::QOR_RESU_LIRE_RESU_1BAR_LU(lus->r, L::PAR_RANG, barre, rang, i, nb, st, s);
  };
  {
    L::SortiesBarre compte;
    compte.compte_seul = true;
    lire(1, n, compte);
  }
  if (st != 0) {
    LOC_ERREUR(2126, 0, st, EM_COMPTE, ier);
    return;
  }
  // The forces are the first positions of a section, in the component order.
  std::vector<double> EFF(nc, 0.0), EFF0(nc, 0.0), EFFC(nc, 0.0), valeurs(nc, 0.0);
  std::int32_t j = 0;
  double XE = 0, XE0 = 0, L_couverte = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    L::SortiesBarre s;
    s.xe = &XE;
    s.iok = IOK;
    s.resun = valeurs;
    std::int32_t nb = 0;
    lire(i, nb, s);
    if (st != 0) {
      LOC_ERREUR(2126, 0, st, EM_LECTURE, ier);
      break;
    }
    const auto drapeau = [&](std::size_t k) { return k < IOK.size() && IOK[k] != 0; };
    if (!drapeau(0) && !drapeau(1) && !drapeau(2)) continue;
    EFF = valeurs;
    ++j;
    if (j > 1) {
      const double d = XE - XE0;
      L_couverte += d;
      for (std::size_t k = 0; k < nc; ++k) EFFC[k] += 0.5 * d * (EFF0[k] + EFF[k]);
    }
    EFF0 = EFF;
    XE0 = XE;
  }
  if (j == 0 || (j >= 2 && L_couverte <= 0)) {
    LOC_ERREUR(2153, barre, 0, EM_SANS_EFFORT, ier);
    return;
  }
  for (std::size_t k = 0; k < nc; ++k) EFF_MOY[k] = j == 1 ? EFF0[k] : EFFC[k] / L_couverte;
}

double LOC_UNIT(std::int32_t code) {
  switch (code) {
    case 102: return 1000.0 / double(9.81f);
    case 103: return 1000.0;
    default: return 1.0;
  }
}

// ---- the data of a fire bar ----------------------------------------------------------------

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;

// Reading code 2 of the 2126 family (or the reader's own code).
void LOC_ERREUR_BD(int st, int code, int& ier) { LOC_ERREUR(2126, 0, st, code, ier); }

// The tendons crossing bar `ext`: every cable of the tension-state table
// whose support-bar list names it (once per entry), or that has none.
void LOC_CABLES_BARRE(std::int32_t ext, std::int32_t chargement, bool phase, std::vector<std::int32_t>& cables,
                      int& ier) {
  cables.clear();
  CB0_MOD::CB0_TABLE t;
  bool present = false;
  int e = 0;
  CB0_MOD::CB0_LIRE_EN_BD(t, present, e);
  bool existe = false;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_EXISTENCE_NUM_BD(phase, chargement, existe, e);
  if (e != 0 || !existe) return LOC_ERREUR(2147, 0, -chargement, DB_LECTURE_ARMATURE, ier);
  const std::int32_t nc = present ? CB0_MOD::CB0_NB_CAB(t) : 0;
  std::vector<std::int32_t> nums(static_cast<std::size_t>(std::max(nc, 0)));
  if (nc > 0) CB0_MOD::CB0_LIRE_TAB_NUMCABLE_CB0(t, nums, e);
  for (const std::int32_t c : nums) {
    CBL_MOD::CBL_CABLE cab;
    bool trouve = false;
    CBL_MOD::CBL_LIRE_EN_BD(cab, c, trouve, e);
    if (!trouve) return LOC_ERREUR(2147, 0, -chargement, DB_LECTURE_ARMATURE, ier);
    const std::int32_t nb = CBL_MOD::CBL_NB_BAR(cab);
    if (nb < 1) {
      cables.push_back(c);
      continue;
    }
    std::vector<std::int32_t> barres(static_cast<std::size_t>(nb));
    CBL_MOD::CBL_LIRE_NUMBAR(cab, barres);
    for (const std::int32_t b : barres)
      if (b == ext) cables.push_back(c);
  }
}

// The bar's fire section: the record itself into s, its kind, sizes,
// material, mesh number and principal angle into d. Status 2 (2143) the
// section unreadable, 1 (2142) not defined.
void LOC_SECTION_BARRE(const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec, DonneesBarre& d,
                       SEC_SECTION_MOD::SEC_SECTION_STR& s, int& ier) {
  d.section = FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_NUM_SEC(rec);
  bool existe = false;
  int e = 0;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, d.section, existe, e);
  if (e != 0) return LOC_ERREUR(2143, 0, d.section, 2, ier);
  if (!existe) return LOC_ERREUR(2142, d.ext, d.section, 1, ier);
  SEC_SECTION_MOD::SEC_LIRE_PARAM(s, {.type = &d.genre, .epaisseur = &d.taille1, .largeur = &d.taille2, .materiau = &d.materiau,
                                      .maillage = &d.num_maillage, .reserve = &d.ALPHA});
}

// The cell mesh and temperatures of section s under fire `feu`: those the
// cache holds for the fire, else read (the temperatures, then the mesh
// oriented for the problem type) and kept in it. A section whose mesh cannot
// be read, or whose temperatures are not one per cell, stops the bar (never
// a mesh or field of another definition). Statuses DB_TEMPERATURES (2159),
// 3 and 4 (2126) the temperatures unreadable, DB_MAILLAGE (2139) the mesh.
void LOC_TEMPERATURES_BARRE(int type, std::int32_t feu, const SEC_SECTION_MOD::SEC_SECTION_STR& s, DonneesBarre& d,
                            CacheSections* cache, int& ier) {
  if (cache != nullptr && cache->feu != feu) {
    cache->sections.clear();
    cache->feu = feu;
  }
  if (cache != nullptr) {
    if (const auto it = cache->sections.find(d.section); it != cache->sections.end()) {
      d.SECTION_PARTAGEE = &it->second;
      return;
    }
  }
  // Read into the bar's own, which the cache then takes.
  SectionLue& lue = d.SECTION_PROPRE;
  std::int32_t ncell = 0;
  int e = 0;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD_TEMPERATURE(feu, d.section, ncell, e);
  if (e == 1 || (e == 0 && ncell < 1)) return LOC_ERREUR(2159, feu, d.section, DB_TEMPERATURES, ier);
  if (e != 0) return LOC_ERREUR_BD(e, 3, ier);
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD_TEMPERATURE(feu, d.section, ncell, e, &lue.TMAILLE, &lue.TMAILLEX);
  if (e != 0) return LOC_ERREUR_BD(e, 4, ier);
  std::array<char, 1024> msg{};
  bool existe = false;
  e = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(lue.MAILLAGE, d.num_maillage, existe, e, msg);
  if (e != 0 || !existe || d.num_maillage < 1) return LOC_ERREUR(2139, d.section, 12, DB_MAILLAGE, ier);
  SEC_SECTION_MOD::SEC_ORIENTER_MAILLAGE(s, type, lue.MAILLAGE);
  if (lue.MAILLAGE.NBMAILLES != ncell || std::int32_t(lue.TMAILLE.size()) != ncell ||
      std::int32_t(lue.TMAILLEX.size()) != ncell)
    return LOC_ERREUR(2159, feu, d.section, DB_TEMPERATURES, ier);
  if (cache != nullptr) {
    ++cache->lectures;
    SectionLue& place = cache->sections[d.section];
    place = std::move(lue);
    d.SECTION_PARTAGEE = &place;
  }
}

// The concrete of the section's material: fck in the stress unit of the
// material's unit code, the siliceous aggregate (code 1), the tension switch
// and the expansion. Statuses 6 (2145) unreadable, 5 (2144) not defined, 25
// (2160) fck not positive.
void LOC_BETON_BARRE(DonneesBarre& d, int& ier) {
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR m;
  bool existe = false;
  int e = 0;
  MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_EN_BD(m, d.materiau, existe, e);
  if (e != 0) return LOC_ERREUR(2145, 0, d.materiau, 6, ier);
  if (!existe) return LOC_ERREUR(2144, d.ext, d.materiau, 5, ier);
  const auto pm = MAT_MATERIAU_MOD::MAT_MATERIAU_PARAM(m);
  d.fck = pm.FC28;
  if (!(d.fck > 0)) return LOC_ERREUR(2160, d.materiau, 0, 25, ier);
  d.fck *= LOC_UNIT(pm.UNITE);
  d.siliceux = pm.FEU_GRANULAT == 1;
  d.traction = pm.FEU_TRACTION;
  d.dilatation = pm.DILATATION;
}

// The rebars of the record's first layout (none without a layout), placed in
// the section and given their steels and temperatures (the highest the cells
// reached). Statuses DB_LECTURE_ARMATURE (2147) the layout unreadable, 7
// (2146) not defined, those of the placing and of the steels.
void LOC_ARMATURES_BARRE(int type, const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec, DonneesBarre& d, int& ier) {
  std::int32_t na = 0;
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_LIRE_ARMA(rec, na);
  std::vector<std::int32_t> arma(static_cast<std::size_t>(std::max(na, 0)));
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_LIRE_ARMA(rec, na, arma);
  const std::int32_t a = na >= 1 ? arma[0] : 0;
  ARM_ARMATURE_MOD::ARM_STR arm;
  if (a != 0) {
    bool existe = false;
    int e = 0;
    ARM_ARMATURE_MOD::ARM_ARMATURE_LECTURE_EN_BD(arm, a, existe, e);
    if (e != 0) return LOC_ERREUR(2147, 0, a, DB_LECTURE_ARMATURE, ier);
    if (!existe) return LOC_ERREUR(2146, d.ext, a, 7, ier);
    d.NT = ARM_ARMATURE_MOD::ARM_ARMATURE_NT_ACIER(arm);
  }
  const auto n = std::size_t(std::max(d.NT, 0));
  d.TAB_PAS.assign(2 * n, 0.0);
  for (auto* v : {&d.TAB_AS, &d.TAB_ES, &d.FSYKAS, &d.EPS0AS, &d.TAB_TEMPAS}) v->assign(n, 0.0);
  for (auto* v : {&d.CHAUD_FROID, &d.BAR_TORON, &d.CLASSES}) v->assign(n, 0);
  LOC_POSITION_ARMATURES(type, d.genre, d.taille1, d.taille2, arm, d.NT, d.TAB_PAS, ier);
  if (ier != 0) return;
  LOC_PARAM_ARMATURES(d.barre, d.maillage(), d.tmaillex(), arm, d.CLASSES, d.NT, d.TAB_PAS, d.TAB_AS, d.EPS0AS, d.FSYKAS,
                      d.TAB_TEMPAS, d.BAR_TORON, d.CHAUD_FROID, d.TAB_ES, ier);
}

// The tendons whose cables cross the bar, placed at its middle (in space
// with the bar's orientation code), with their properties and temperatures
// (the current cells'). Statuses: those of the cable search, the
// orientation read, the placing and the properties.
void LOC_PRECONTRAINTE_BARRE(int type, std::int32_t chargement, bool phase, VUES::VueV WB, VUES::VueK KB,
                             DonneesBarre& d, int& ier) {
  LOC_CABLES_BARRE(d.ext, chargement, phase, d.TAB_NUM_CAB, ier);
  if (ier != 0) return;
  d.NCAB = std::int32_t(d.TAB_NUM_CAB.size());
  const auto nc = std::size_t(d.NCAB);
  d.TAB_PAP.assign(2 * nc, 0.0);
  for (auto* v : {&d.TAB_RAY_CAB, &d.TAB_AP, &d.TAB_EP, &d.FSYKAP, &d.EPS0AP, &d.TAB_TEMPAP}) v->assign(nc, 0.0);
  for (auto* v : {&d.CHAUD_FROID_P, &d.BAR_TORON_P}) v->assign(nc, 0);
  if (type == QOR_TYPE_PB::PB_ESPACE) {
    double b = 0;
    QRN::QRN_DEF_LECT_ROT_BETA(0, d.barre, d.code_orientation, b, WB, KB, ier);
    if (ier != 0) return;
  }
  LOC_POSITION_CABLES(type, d.barre, d.EXC, d.code_orientation, d.beta - d.ALPHA, 0.5, d.cdg, d.TAB_NUM_CAB, d.NCAB,
                      d.TAB_PAP, WB, KB, ier);
  if (ier != 0) return;
  LOC_PARAM_PREC(d.barre, d.maillage(), d.tmaille(), d.TAB_NUM_CAB, d.TAB_RAY_CAB, d.NCAB, d.TAB_PAP, d.TAB_AP, d.EPS0AP,
                 d.FSYKAP, d.TAB_TEMPAP, d.BAR_TORON_P, d.CHAUD_FROID_P, d.TAB_EP, ier);
}

}  // namespace

void LOC_DONNEES_BARRE(int type, std::int32_t barre, const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec,
                       std::int32_t feu, std::int32_t cas, std::int32_t chargement, bool phase,
                       const TablesFeu& T, std::span<std::int32_t> IOK, VUES::VueV WB, VUES::VueK KB,
                       DonneesBarre& d, int& ier, CacheSections* cache, ResultatsCas* lus) {
  ier = 0;
  d = DonneesBarre{};
  d.barre = barre;
  d.ext = LOC_NUM_EXT_BAR(barre);
  for (int k = 0; k < 6; ++k) d.EXC[std::size_t(k)] = T.cara0(barre, 8 + k);
  d.beta = T.cara0(barre, 14);
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  LOC_SECTION_BARRE(rec, d, s, ier);
  if (ier != 0) return;
  // the cold frame (its status is not looked at)
  int e = 0;
  FEU_GET_REPEREAFROID(type, barre, d.EXC, d.beta - d.ALPHA, WB, KB, d.POS, d.REPERE_FROID, e);
  LOC_TEMPERATURES_BARRE(type, feu, s, d, cache, ier);
  if (ier != 0) return;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_CDG(d.maillage(), d.cdg);
  LOC_BETON_BARRE(d, ier);
  if (ier != 0) return;
  LOC_ARMATURES_BARRE(type, rec, d, ier);
  if (ier != 0) return;
  LOC_PRECONTRAINTE_BARRE(type, chargement, phase, WB, KB, d, ier);
  if (ier != 0) return;
  // the mean forces of the last solution
  d.EFF_MOY.assign(type == QOR_TYPE_PB::PB_ESPACE ? 6 : 3, 0.0);
  LOC_CALCUL_EFF_MOYEN(d.ext, cas, IOK, d.EFF_MOY, ier, lus);
}

}  // namespace FEU_CARA_SECANTE_MOD
