// The static results writer: nodes, supports, then bar by bar its study
// sections, then the prologue, the title and the write.
//
// Changes from a plain transcription, each for a result that could otherwise
// be lost or wrong without a word:
//   - a neighbour's record that cannot be read (spectral tables, the
//     continuation search, the spring state) or a spectrum without combined
//     results is reported (2012 code 2, 2037) instead of returning silently;
//   - a study section whose section read fails (2012 code 3) is stored with
//     its abscissa and no value, so the rest of the record is still written
//     whole (a section without flags would make the whole write fail);
//   - the fire stresses computed from zeroed characteristics use a zeroed
//     copy, so the characteristics kept for the bar's later sections stay
//     right;
//   - the spring-state pressure turns the displacement increment into the
//     bar's axes, as the elastic pressure does;
//   - a spectrum bar whose spectral table holds one point takes that point
//     at every section.
#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace BD_ECRITURE_RESULTS_CHARG1_MOD {

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace R = QOR_RESU_RESULTATS;
using BD_VOISINS_RESULTATS_MOD::Table3;
using BD_VOISINS_RESULTATS_MOD::VOISINS;
using VueV = VUES::VueV;
using VueK = VUES::VueK;

// Module data: the record being built and the status of the last call.
R::RESU_STR BD_RESU;
int BD_STATUT = ECR_OK;

constexpr int NB_VALEURS_SE = 20;  // the largest section: a space frame

// Where the values of a call come from.
enum Source { SOURCE_NOYAU, SOURCE_PHASAGE, SOURCE_SPECTRE };

// The state of one call.
struct Ecriture {
  int type = 0;
  std::int32_t numero = 0;
  bool phase = false;
  Source source = SOURCE_NOYAU;
  int type_pb = 0, dim = 0, ndl = 0, s = 0;  // s = 2 DIM - 2
  std::int32_t N = 0, S = 0, B = 0;
  // first positions of the four blocks
  int p_force = 1, p_ctr = 0, p_depla = 0, p_press = 0;
  VueV WA, WB;
  VueK KB;
  // kind 12: combined bar forces and displacements (B x NDL x P)
  Table3 force_b, depla_b;
  // spring state (NDL x B), present when read
  bool ressorts = false;
  Table3 def_plastic, pressn;
  // the study points of the current bar
  std::vector<int> points;
  // fire hot results, read once per call
  bool chaud_lu = false, chaud_trouve = false;
  BD_VOISINS_RESULTATS_MOD::ResultatsChauds chaud;
};

// The current bar.
struct Barre {
  std::int32_t b = 0;
  bool fibres = false;
  std::span<const double> vw;  // the bar's fibre distances, read in the fibre table
  std::array<int, 4> desc{};
  double L = 0;
  std::array<double, 8> caras{};
  std::array<double, 4> coords{};
  bool cara_courante = false, coords_courantes = false;
};

// ---- model lists (element i - 1 is internal number i) ----------------------------------------------------------
std::int32_t BD_NUM(const std::vector<std::int32_t>& v, std::int32_t i) {
  return i >= 1 && std::size_t(i) <= v.size() ? v[std::size_t(i - 1)] : 0;
}
bool BD_ACTIF(const std::vector<bool>& v, std::int32_t i) {
  return i >= 1 && std::size_t(i) <= v.size() && v[std::size_t(i - 1)];
}

void BD_ECHEC(int message, int param, int code, int statut) {
  QORERR_MOD::QORERR_SIGNALER(message, param, code);
  BD_STATUT = statut;
}

// A neighbour's read failed: message 2012 code 2, unless the neighbour is
// not in the program and has said so.
bool BD_ECHEC_LECTURE(int ier) {
  if (ier != QORERR_MOD::QORERR_NON_DISPONIBLE) BD_ECHEC(2012, 1, 2, ECR_LECTURE);
  else BD_STATUT = ECR_LECTURE;
  return false;
}

// A combined spectral table; false (reported) when it cannot be had.
bool BD_LIRE_SPECTRE(const Ecriture& w, int code, Table3& t) {
  bool trouve = false;
  int ier = 0;
  VOISINS().SPEC_TABSPEC_COMB_LIRE(w.numero, code, t, trouve, ier);
  if (ier != 0) return BD_ECHEC_LECTURE(ier);
  if (!trouve) {
    BD_ECHEC(2037, 1, w.numero, ECR_ABSENT);
    return false;
  }
  return true;
}

// The phasing services a phased call needs; their absence is said once.
bool BD_PHASAGE_PRET() {
  const auto& v = VOISINS();
  if (v.PHAS_GERE_ACTIVATION_NOEUD.installee() && v.PHAS_GERE_DEPLA_NOEUD.installee() &&
      v.PHAS_GERE_REACTIONS_APPUI.installee() && v.PHAS_GERE_RESULTATS_SE.installee())
    return true;
  int ier = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(v.PHAS_GERE_DEPLA_NOEUD.nom(), ier);
  return false;
}

// ---- nodes and supports ---------------------------------------------------------------------------------------------
bool BD_NOEUDS(Ecriture& w, R::VuesGenerales& v) {
  Table3 tab;
  if (w.source == SOURCE_SPECTRE && !BD_LIRE_SPECTRE(w, 107, tab)) return false;
  std::vector<double> depl(std::size_t(w.ndl));
  for (std::int32_t i = 1; i <= w.N; ++i) {
    const std::int32_t num = BD_NUM(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, i);
    bool actif = false;
    if (w.source == SOURCE_PHASAGE) {
      std::int32_t activation = 0;
      int e = 0;
      VOISINS().PHAS_GERE_ACTIVATION_NOEUD(0, i, activation, w.KB, e);
      actif = activation >= 1;
    } else {
      actif = BD_ACTIF(PRS_MOD::PRS_LST_ACTIF_NOEUD, i);
    }
    v.nums_ext_neds[std::size_t(i - 1)] = actif ? num : -num;
    (*v.actif_neds)[std::size_t(i - 1)] = actif;
    std::fill(depl.begin(), depl.end(), 0.0);
    if (w.source != SOURCE_PHASAGE) actif = actif && num >= 1;
    if (actif) {
      int e = 0;
      if (w.source == SOURCE_NOYAU)
        Q::QRN_LECT_DEPLA_NOEUD(i, depl, w.WA, w.KB, e);
      else if (w.source == SOURCE_PHASAGE)
        VOISINS().PHAS_GERE_DEPLA_NOEUD(0, i, depl, w.WB, e);
      else if (i <= tab.n1)
        for (int k = 1; k <= std::min(w.ndl, tab.n2); ++k) depl[std::size_t(k - 1)] = tab(i, k);
    }
    for (int k = 1; k <= w.ndl; ++k) v.depla_neds(k, i) = depl[std::size_t(k - 1)];
  }
  return true;
}

bool BD_APPUIS(Ecriture& w, R::VuesGenerales& v) {
  std::vector<int> dirs(std::size_t(w.ndl));
  for (std::int32_t j = 1; j <= w.S; ++j) {
    const std::int32_t num = BD_NUM(PRS_MOD::PRS_LST_NUM_EXT_APPUI, j);
    const bool actif = BD_ACTIF(PRS_MOD::PRS_LST_ACTIF_APPUI, j);
    v.nums_ext_apps[std::size_t(j - 1)] = actif ? num : -num;
    (*v.actif_apps)[std::size_t(j - 1)] = actif;
    // Elastic supports give their node too; the code is not wanted here.
    int noeud = 0, e = 0;
    Q::QRN_DEF_LECT_APPUI_RIGID(0, j, noeud, dirs, w.KB, e);
    v.neds_int_apps[std::size_t(j - 1)] = noeud;
  }
  Table3 tab;
  if (w.source == SOURCE_SPECTRE && !BD_LIRE_SPECTRE(w, 101, tab)) return false;
  std::vector<double> reac(std::size_t(w.ndl));
  for (std::int32_t j = 1; j <= w.S; ++j) {
    std::fill(reac.begin(), reac.end(), 0.0);
    if (BD_ACTIF(PRS_MOD::PRS_LST_ACTIF_APPUI, j)) {
      int e = 0;
      if (w.source == SOURCE_NOYAU)
        Q::QRN_LECT_EFFETS_APPUI(0, j, reac, w.WB, w.KB, e);
      else if (w.source == SOURCE_PHASAGE)
        VOISINS().PHAS_GERE_REACTIONS_APPUI(0, j, reac, w.WB, e);
      else if (j <= tab.n1)
        for (int k = 1; k <= std::min(w.ndl, tab.n2); ++k) reac[std::size_t(k - 1)] = tab(j, k);
    }
    for (int k = 1; k <= w.ndl; ++k) v.reacs_apps(k, j) = reac[std::size_t(k - 1)];
  }
  return true;
}

// The spring state the phasing continues from (phased calls, not fire).
bool BD_RESSORTS(Ecriture& w) {
  w.def_plastic.dimensionner(w.ndl, w.B);
  w.pressn.dimensionner(w.ndl, w.B);
  std::int32_t suite = 0;
  int ier = 0;
  VOISINS().CHGPHS_CHERCHE_NUM_SUITE_PHASAGE(w.phase, w.numero, suite, ier);
  if (ier != 0) return BD_ECHEC_LECTURE(ier);
  // Without the nonlinear springs in the program no spring state exists.
  if (suite < 1 || !VOISINS().RNL_LIRE_EN_BD.installee()) return true;
  BD_VOISINS_RESULTATS_MOD::EtatRessorts etat;
  bool trouve = false;
  VOISINS().RNL_LIRE_EN_BD(suite, etat, trouve, ier);
  if (ier != 0) return BD_ECHEC_LECTURE(ier);
  if (!trouve) return true;
  w.ressorts = true;
  const auto& pl = etat.TAB_DEF_PL;
  if (pl.n2 > w.B || etat.TAB_PRESSN.n2 > w.B) {
    BD_ECHEC(2012, 1, 2, ECR_ECRITURE);
    return false;
  }
  for (std::int32_t b = 1; b <= pl.n2; ++b)
    for (int k = 1; k <= std::min(w.ndl, pl.n1); ++k) w.def_plastic(k, b) = pl(k, b);
  const auto& pr = etat.TAB_PRESSN;
  for (std::int32_t b = 1; b <= pr.n2; ++b)
    for (int k = 1; k <= std::min(w.ndl, pr.n1); ++k) w.pressn(k, b) = pr(k, b);
  return true;
}

// ---- a study section ----------------------------------------------------------------------------------------------------
// Values of point p (rank r of n on bar b): forces and displacements, the
// kernel's own displacement at the point, abscissa and V0 type.
void BD_VALEURS_POINT(const Ecriture& w, const Barre& br, std::int32_t p, int r, int n, std::span<double> eff,
                      std::span<double> depl, std::span<double> depl_inc, double& x, int& v0) {
  int bar = 0, e = 0;
  if (w.source == SOURCE_SPECTRE) {
    int type_x = 0, type = 0;
    double xs = 0;
    QRN_NOYAU_COMPATIBILITE::QOR_G5_LIRE_POINT(p, bar, type_x, xs, type, e, w.KB, w.WB);
    x = QRN_NOYAU_COMPATIBILITE::QOR_G5_X_ABSOLU_POINT(p, w.KB, w.WB);
    v0 = QRN_NOYAU_COMPATIBILITE::QOR_G5_TYPE_V0_POINT(p, w.KB);
    // By rank between the first and the last point of the table (its
    // abscissas play no part).
    auto interpoler = [&](const Table3& t, std::span<double> out) {
      for (int k = 1; k <= w.ndl; ++k) {
        if (br.b > t.n1 || k > t.n2 || t.n3 < 1) continue;
        const double a1 = t(br.b, k, 1), a2 = t.n3 >= 2 ? t(br.b, k, 2) : a1;
        out[std::size_t(k - 1)] = n <= 1 ? a1 : (n * a1 + r * (a2 - a1) - a2) / double(n - 1);
      }
    };
    interpoler(w.force_b, eff);
    interpoler(w.depla_b, depl);
    return;
  }
  if (w.source == SOURCE_NOYAU) {
    Q::QRN_LECT_EFFETS_PTE(p, 1, 1, bar, x, v0, eff, depl, w.WB, w.KB, e);
    std::copy(depl.begin(), depl.end(), depl_inc.begin());
    return;
  }
  std::vector<double> bidon(std::size_t(w.ndl)), cumul(std::size_t(2 * w.ndl));
  Q::QRN_LECT_EFFETS_PTE(p, 1, 1, bar, x, v0, bidon, depl_inc, w.WB, w.KB, e);
  VOISINS().PHAS_GERE_RESULTATS_SE(0, p, cumul, w.WB, e);
  std::copy_n(cumul.begin(), w.ndl, eff.begin());
  std::copy_n(cumul.begin() + w.ndl, w.ndl, depl.begin());
}

// The section characteristics at x when they are not current; false after
// message 2012 code 3 when the section cannot be read.
bool BD_CARAS(Ecriture& w, Barre& br, double x) {
  if (br.cara_courante) return true;
  int e = 0;
  Q::QRN_LECT_CARA_PTE_BAR(br.b, x, br.desc, br.L, br.caras, w.WB, w.KB, e);
  if (e != 0) {
    BD_ECHEC(2012, BD_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, br.b), 3, ECR_SECTION);
    return false;
  }
  br.cara_courante = true;
  return true;
}

// Fire stresses of a bar with an active fire section: the concrete stresses
// of the last and the first cell of its mesh. False when they do not apply.
bool BD_CONTRAINTES_FEU(Ecriture& w, const Barre& br, std::span<double> ctr, bool& zeros) {
  zeros = false;
  bool actif = false;
  int e = 0;
  VOISINS().FEU_BAR_SECTION_ACTIVE(br.b, actif, e);
  if (e != 0 || !actif) return false;
  zeros = true;
  if (!w.chaud_lu) {
    VOISINS().FEU_CARA_SECAN_LIRE_EN_BD(w.numero, w.chaud, w.chaud_trouve, e);
    w.chaud_trouve = w.chaud_trouve && e == 0;
  }
  w.chaud_lu = true;
  if (!w.chaud_trouve) return false;
  const std::int32_t num = std::abs(BD_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, br.b));
  for (const auto& bc : w.chaud.barres) {
    if (bc.num_ext != num || bc.contraintes_mailles.empty()) continue;
    // A mesh of one cell gives its stress to both fibres.
    ctr[1] = bc.contraintes_mailles.front();
    ctr[0] = bc.contraintes_mailles.back();
    if (w.dim == 3) {
      ctr[2] = ctr[0];
      ctr[3] = ctr[1];
    }
    return true;
  }
  return false;
}

// Normal stresses at the fibres from the forces.
bool BD_CONTRAINTES(Ecriture& w, Barre& br, double x, std::span<const double> eff, std::span<double> ctr) {
  bool zeros = false;
  if (w.type == R::RES_FEU && BD_CONTRAINTES_FEU(w, br, ctr, zeros)) return true;
  if (!br.coords_courantes) {
    QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(br.desc, w.dim, br.vw, br.L != 0 ? x / br.L : 0.0,
                                                         std::span<double>(br.coords).first(std::size_t(w.s)));
    br.coords_courantes = true;
  }
  const std::array<double, 8> nulles{};
  MDL_CONTR_CALCUL_CTR_SE_MOD::MDL_CONTR_CALCUL_CTR_SE(
      zeros ? std::span<const double>(nulles) : std::span<const double>(br.caras), eff,
      std::span<const double>(br.coords).first(std::size_t(w.s)), ctr);
  return true;
}

void BD_SECTION(Ecriture& w, Barre& br, int r, int n, std::int32_t p) {
  const std::size_t ndl = std::size_t(w.ndl), s = std::size_t(w.s);
  std::array<double, 6> eff{}, depl{}, depl_inc{};
  std::array<double, 4> ctr{}, press{};
  std::array<double, NB_VALEURS_SE> valeurs{};
  double x = 0;
  int v0 = 0;
  BD_VALEURS_POINT(w, br, p, r, n, std::span(eff).first(ndl), std::span(depl).first(ndl),
                   std::span(depl_inc).first(ndl), x, v0);
  std::int32_t nombre = 0, code = 0;
  bool lisible = true;
  if (v0 == 1 || v0 == 3) {
    R::RESU_AJOUTE_PARTIEL_CODAGE_SE(w.p_force, std::span(eff).first(ndl), valeurs, nombre, code);
    if (br.fibres) {
      lisible = BD_CARAS(w, br, x);
      if (lisible && BD_CONTRAINTES(w, br, x, std::span(eff).first(ndl), std::span(ctr).first(s)))
        R::RESU_AJOUTE_PARTIEL_CODAGE_SE(w.p_ctr, std::span(ctr).first(s), valeurs, nombre, code);
    }
  }
  if (lisible && (v0 == 2 || v0 == 3)) {
    R::RESU_AJOUTE_PARTIEL_CODAGE_SE(w.p_depla, std::span(depl).first(ndl), valeurs, nombre, code);
    if (br.desc[0] == 2) {
      br.cara_courante = false;  // the zone of the foundation at x
      lisible = BD_CARAS(w, br, x);
      if (lisible) {
        // Pressures from the displacements in the bar's axes.
        int bar = br.b, e = 0;
        std::array<double, 6> local{}, inc{};
        Q::QRN_LECT_VECTEUR_BAR0(0, bar, std::span(local).first(ndl), std::span(depl).first(ndl), w.WB, w.KB, e);
        const int c0 = w.dim == 2 ? 2 : 4;
        if (w.ressorts)
          Q::QRN_LECT_VECTEUR_BAR0(0, bar, std::span(inc).first(ndl), std::span(depl_inc).first(ndl), w.WB, w.KB, e);
        for (std::size_t k = 0; k < s; ++k)
          press[k] = w.ressorts ? w.pressn(int(k + 1), br.b) + br.caras[std::size_t(c0) + k] * inc[k]
                               : br.caras[std::size_t(c0) + k] * local[k];
        R::RESU_AJOUTE_PARTIEL_CODAGE_SE(w.p_press, std::span(press).first(s), valeurs, nombre, code);
      }
    }
  }
  if (!lisible) nombre = code = 0;  // stored with its abscissa and no value
  R::RESU_POINTER_SE(BD_RESU, r);
  R::RESU_ALLOC_RES_SE(BD_RESU, x, nombre, 1);
  auto vs = R::RESU_POINTEURS_RES_SE(BD_RESU);
  vs.codage[0] = code;
  std::copy_n(valeurs.begin(), nombre, vs.premier.begin());
}

void BD_BARRE(Ecriture& w, std::int32_t b) {
  Barre br;
  br.b = b;
  if (const MDL_BAR_FIBRE_MOD::BAR_FIB* f = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(b)) {
    br.fibres = f->ACTIF;
    if (f->VW) br.vw = *f->VW;
  }
  int e = 0;
  Q::QRN_LECT_CARA_PTE_BAR(b, 0.0, br.desc, br.L, br.caras, w.WB, w.KB, e);
  const bool variable = br.desc[0] == 1 && br.desc[2] != 1;
  int n = 0;
  Q::QRN_LECT_NB_PTE_BAR(b, n, w.KB, e);
  std::vector<int>& points = w.points;  // storage kept from bar to bar
  points.assign(std::size_t(std::max(n, 0)), 0);
  Q::QRN_LECT_NUM_PTE_BAR(b, n, points, w.KB, e);
  n = std::clamp(n, 0, int(points.size()));
  R::RESU_ALLOC_RES_BAR(BD_RESU, b, n);
  br.cara_courante = !variable;
  br.coords_courantes = false;
  for (int r = 1; r <= n; ++r) {
    BD_SECTION(w, br, r, n, points[std::size_t(r - 1)]);
    if (variable) br.cara_courante = br.coords_courantes = false;
  }
}

// Steps after the record is made; false when the call must end (reported).
bool BD_REMPLIR(Ecriture& w) {
  auto v = R::RESU_POINTEURS_GENERAUX(BD_RESU);
  if (!BD_NOEUDS(w, v) || !BD_APPUIS(w, v)) return false;
  for (std::int32_t i = 1; i <= w.B; ++i) {
    v.nums_ext_bars[std::size_t(i - 1)] = BD_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, i);
    (*v.actif_bars)[std::size_t(i - 1)] = BD_ACTIF(PRS_MOD::PRS_LST_ACTIF_BAR, i);
  }
  if (w.source == SOURCE_SPECTRE &&
      (!BD_LIRE_SPECTRE(w, 103, w.force_b) || !BD_LIRE_SPECTRE(w, 102, w.depla_b)))
    return false;
  if (w.phase && w.type != R::RES_FEU && !BD_RESSORTS(w)) return false;
  for (std::int32_t b = 1; b <= w.B; ++b)
    if (BD_ACTIF(PRS_MOD::PRS_LST_ACTIF_BAR, b)) BD_BARRE(w, b);
  return true;
}

}  // namespace

void BD_ECRITURE_RESULTS_CHARG_1(int type, std::int32_t numero, int lg_titre, std::span<const char> titre, VueV WA,
                                 VueV WB, VueK KB, CAR_MOD::TabCar& CAR, std::optional<bool> phase) {
  QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::STOCKAGE);
  switch (type) {
    case R::RES_CHARGEMENT: case R::RES_ETAT: case R::RES_PHASAGE: case R::RES_SPECTRE: case R::RES_FEU:
    case R::RES_RESSORTS: case R::RES_ETAT_FEU:
      break;
    default:
      return;
  }
  BD_STATUT = ECR_OK;
  Ecriture w;
  w.type = type;
  w.numero = numero;
  w.phase = type == R::RES_PHASAGE || phase.value_or(false);
  w.source = type == R::RES_SPECTRE ? SOURCE_SPECTRE
             : type == R::RES_ETAT || type == R::RES_PHASAGE || (type != R::RES_CHARGEMENT && w.phase)
                 ? SOURCE_PHASAGE
                                                          : SOURCE_NOYAU;
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  w.type_pb = d.type_pb;
  w.ndl = R::RESU_NDL_TYPE_PB(d.type_pb);
  w.dim = w.ndl == 6 ? 3 : 2;
  w.s = 2 * w.dim - 2;
  w.N = std::max(d.nb_noeuds, 0);
  w.S = std::max(d.nb_appuis, 0);
  w.B = std::max(d.nb_barres, 0);
  w.WA = WA;
  w.WB = WB;
  w.KB = KB;
  w.p_ctr = w.ndl + 1;
  w.p_depla = w.ndl + 2 * w.dim - 1;
  w.p_press = 2 * w.ndl + 2 * w.dim - 1;
  if (w.source == SOURCE_PHASAGE && !BD_PHASAGE_PRET()) {
    BD_STATUT = ECR_LECTURE;
    return;
  }

  int ier = 0;
  R::RESU_NOUVEAU(w.type_pb, 1, w.N, w.S, w.B, BD_RESU, ier);
  if (ier != 0) return BD_ECHEC(2012, 1, 1, ECR_MEMOIRE);
  try {
    if (!BD_REMPLIR(w)) return;
  } catch (const std::bad_alloc&) {
    return BD_ECHEC(2100, 1, 0, ECR_ALLOCATION);
  }
  R::RESU_MAJ_PROLOGUE(BD_RESU, 1, true, 0, 0, 0);
  R::RESU_FIXER_TITRE(titre.first(std::size_t(std::clamp<int>(lg_titre, 0, int(titre.size())))), BD_RESU);
  R::RESU_ECRIRE_BD(type, numero, BD_RESU, ier, QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 2);
  if (ier == R::RESU_NON_FINI) {  // said by the record's writer
    BD_STATUT = ECR_NON_FINI;
    return;
  }
  if (ier != 0) return BD_ECHEC(2012, ier == R::RESU_REFUS_ECRITURE ? numero : 1, ier, ECR_ECRITURE);
  R::RESU_VIDER(BD_RESU);
  if (type == R::RES_SPECTRE) {
    const std::int32_t cas[1] = {numero}, aucune[1] = {0};
    VOISINS().QOR_BD_CALCUL_CTRG(R::RES_SPECTRE, cas, -1, aucune, CAR, WB, KB);
  }
}

int BD_ECRITURE_STATUT() { return BD_STATUT; }


}  // namespace BD_ECRITURE_RESULTS_CHARG1_MOD
