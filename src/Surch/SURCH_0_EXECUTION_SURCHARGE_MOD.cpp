// The moving-load run: the support study, then the bar-section study, the
// cases innermost.
#include "Surch/SURCH_0_EXECUTION_SURCHARGE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Surch/LI_CALCUL_LI_PRINCIPALES_MOD.hpp"
#include "Surch/SURCH_1_CALCUL_EFFORT_EXTREM.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace SURCH_0_EXECUTION_SURCHARGE_MOD {

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace LI = LI_CALCUL_LI_PRINCIPALES_MOD;
namespace EX = SURCH_1_CALCUL_EFFORT_EXTREM;
using SURCH_LECTURE_SURCH_QOR_MOD::Lecture;

// A case that cannot be computed at a support or a section: the case and
// the object named.
constexpr int MSG_CAS_ECHOUE = 3021;
// The kernel could not give an object's influence lines.
constexpr int MSG_INSTABLE = 3012;
// A potentially unstable structure (a small pivot of the solve).
constexpr int MSG_PIVOT = 1994;
// Section class of a bar on an elastic foundation.
constexpr int FONDATION = 2;
// Codes above it name a generalised stress (20 + its rank in the run).
constexpr int MARQUE_CONTRG = 20;
// Message 3009 with this parameter and sub-code: an elastic support the
// kernel cannot read (an error: the run stops).
constexpr int MSG_APPUI_ELASTIQUE = 2, CODE_APPUI_ELASTIQUE = 24;
// The stages of the run timed by --chrono: the influence lines (the
// factorisation of the stiffness at the first one, then one solve per
// effect), the placement of the loads on them.
constexpr const char* ETAPE_LIGNES = "lignes_influence";
constexpr const char* ETAPE_EFFETS = "effets_surcharges";

std::int32_t LOC_NUM(const std::vector<std::int32_t>& t, int i) {
  return i >= 1 && std::size_t(i) <= t.size() ? std::abs(t[std::size_t(i - 1)]) : i;
}

void LOC_CONSOLE(const std::string& ligne) {
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) TEXTE_MOD::ECRIRE_CONSOLE(ligne);
}

std::string LOC_ABSCISSE(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", x);
  return b;
}

const char* LOC_RAISON(int st) {
  switch (st) {
    case EX::EXT_CONVOI: return "placement du convoi impossible (pas ou longueur du camion)";
    case EX::EXT_ZONES: return "trop de zones de meme signe sur la ligne d'influence";
    default: return "composante non calculee";
  }
}

// The case's truck, in the form the effects take (kinds 1 to 3), once per run.
struct Charges {
  std::vector<SURCH_CALCUL_EFFETS_CONVOI_MOD::Camion> camions;
  explicit Charges(const Lecture& l) {
    for (const auto& c : l.camions) camions.push_back(EX::SURCH_CAMION_EFFETS(c));
  }
};

// The extremes of case V at one object; false after message 3021.
bool LOC_CAS(const Donnees& d, const Charges& ch, std::size_t V, int pivot, std::span<const std::int32_t> etudes,
             const LI::T_FAMILLE_LI& f, const std::string& objet, std::vector<double>& mn, std::vector<double>& mx,
             std::span<const EX::Combinaison> formes = {}) {
  QOR_CHRONO_MOD::Etape chrono(ETAPE_EFFETS);
  const Lecture& l = *d.lecture;
  const auto& cas = l.cas[V];
  const bool convoi = cas.TYPE_SURCH >= 1 && cas.TYPE_SURCH <= 3;
  const std::size_t k = std::size_t(std::max(cas.NUM_INT, 1) - 1);
  const auto* camion = convoi && k < ch.camions.size() ? &ch.camions[k] : nullptr;
  const auto* nc = !convoi && k < l.non_camions.size() ? &l.non_camions[k] : nullptr;
  const EX::Probleme pb{d.structure.type_pb, d.structure.ndl, d.structure.dim};
  int st = 0;
  EX::SURCH_CALCUL_EFFORT_EXTREM(pb, cas, camion, nc, pivot, etudes, f, l.ILOC, l.IGLO, mn, mx, st, &d.excentrements, formes);
  if (st == 0) return true;
  QORERR_MOD::QORERR_SIGNALER(MSG_CAS_ECHOUE, cas.NUM_EXT, 0, objet + " : " + LOC_RAISON(st));
  return false;
}

bool LOC_LIGNES(const Donnees& d, LI::Objet objet, int num, double x, std::span<const char> demande, int npts_max,
                LI::T_FAMILLE_LI& f, bool& instable_signale, const std::string& nom, VUES::VueV WA, VUES::VueV WB,
                VUES::VueK KB) {
  QOR_CHRONO_MOD::Etape chrono(ETAPE_LIGNES);
  const Lecture& l = *d.lecture;
  bool instable = false;
  int equation = 0, ier = 0;
  LI::LI_CALCUL_LI_PRINCIPALES(objet, num, x, demande, d.pas_li, d.barres_tablier, l.ILOC, l.IGLO,
                               d.structure.ndl, npts_max, f, instable, equation, WA, WB, KB, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_INSTABLE, 1, 0, nom);
    return false;
  }
  if (instable && !instable_signale) {
    instable_signale = true;
    const int ndl = d.structure.ndl;
    const int noeud = (equation - 1) / ndl + 1;
    int v = LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_NOEUD, noeud);
    QORERR_MOD::QORERR(MSG_PIVOT, equation - ndl * (noeud - 1), v);
  }
  return true;
}

// The stiffness K (NDL x NDL, column by column) of elastic support i, and
// its directions with stiffness (dirs); false after the support is named.
bool LOC_RAIDEUR_APPUI(int i, int ndl, std::vector<double>& K, std::vector<int>& dirs, VUES::VueV WB,
                       VUES::VueK KB) {
  std::vector<double> demi(std::size_t(ndl * (ndl + 1) / 2), 0.0);
  int noeud = 0, e = 0;
  Q::QRN_DEF_LECT_APPUI_ELAST(0, i, noeud, demi, WB, KB, e);
  if (e != 0) {
    QORERR_MOD::QORERR_SIGNALER(3009, MSG_APPUI_ELASTIQUE, CODE_APPUI_ELASTIQUE);
    return false;
  }
  const auto n = std::size_t(ndl);
  K.assign(n * n, 0.0);
  std::size_t o = 0;  // the upper triangle, column after column
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t r = 0; r <= j; ++r, ++o) K[j * n + r] = K[r * n + j] = demi[o];
  dirs.assign(n, 0);
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t r = 0; r < n; ++r)
      if (K[j * n + r] != 0.0) dirs[j] = 1;
  return true;
}

// The node's displacement lines u (blocks 1..NDL) become the support's
// reaction lines R = -K u, rank by rank.
void LOC_REACTIONS_ELASTIQUES(const std::vector<double>& K, int ndl, LI::T_FAMILLE_LI& f) {
  const auto n = std::size_t(ndl), np = std::size_t(f.npts);
  std::vector<std::vector<double>> R(n);
  for (std::size_t j = 0; j < n; ++j) {
    R[j].assign(np * 12, 0.0);
    for (std::size_t r = 0; r < n; ++r) {
      const double k = K[j * n + r];
      if (k == 0.0 || r >= f.BLOCS.size() || f.BLOCS[r].empty()) continue;
      for (std::size_t p = 0; p < R[j].size(); ++p) R[j][p] -= k * f.BLOCS[r][p];
    }
  }
  for (std::size_t j = 0; j < n && j < f.BLOCS.size(); ++j)
    if (!f.BLOCS[j].empty()) f.BLOCS[j] = std::move(R[j]);
}

// The fibre stresses and the foundation pressures of a section of bar b at
// x, as linear forms of its lines: a stress of the efforts' (the section's
// stress formula applied to each unit effort), a pressure of the bar-axis
// displacement of its direction (the foundation's stiffness there). Studied
// where the point keeps efforts (stresses, fibres active) or displacements
// (pressures, bar on a foundation).
void LOC_FIBRES_PRESSIONS(const Donnees& d, int b, double x, bool efforts, bool deplas,
                          std::vector<std::int32_t>& etudes, std::vector<char>& demande,
                          std::vector<EX::Combinaison>& formes, VUES::VueV WB, VUES::VueK KB) {
  const int ndl = d.structure.ndl, dim = d.structure.dim;
  const std::size_t n = std::size_t(ndl), s = std::size_t(2 * dim - 2);
  std::array<int, 4> icar{};
  std::array<double, 8> caras{};
  double L = 0;
  int e = 0;
  Q::QRN_LECT_CARA_PTE_BAR(b, x, icar, L, caras, WB, KB, e);
  if (e != 0) return;
  const MDL_BAR_FIBRE_MOD::BAR_FIB* fib = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(b);
  if (efforts && fib && fib->ACTIF && fib->VW && !fib->VW->empty()) {
    std::array<double, 4> vw{}, ctr{};
    std::array<double, 6> unite{};
    QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, dim, *fib->VW, L > 0 ? x / L : 0.0,
                                                         std::span(vw).first(s));
    for (std::size_t c = 0; c < s; ++c) etudes[n + c] = std::int32_t(c + 1);
    for (std::size_t j = 0; j < n; ++j) {
      unite.fill(0.0);
      unite[j] = 1.0;
      MDL_CONTR_CALCUL_CTR_SE_MOD::MDL_CONTR_CALCUL_CTR_SE(caras, std::span(unite).first(n), std::span(vw).first(s),
                                                           std::span(ctr).first(s));
      for (std::size_t c = 0; c < s; ++c)
        if (ctr[c] != 0.0) formes[n + c].push_back({int(j + 1), ctr[c]});
    }
  }
  if (deplas && icar[0] == FONDATION) {
    const std::size_t o = dim == 2 ? 2 : 4, p = 2 * n + s;  // stiffnesses, first pressure position
    for (std::size_t c = 0; c < s; ++c) {
      etudes[p + c] = std::int32_t(c + 1);
      if (caras[o + c] == 0.0) continue;
      formes[p + c].push_back({int(2 * n + c + 1), caras[o + c]});
      demande[2 * n + c] = 1;
    }
  }
  // Generalised stresses: their effort coefficients at x/L.
  if (!efforts) return;
  namespace G = QOR_CTRG_CONTR_GEN_MOD;
  const std::size_t p = 2 * n + 2 * s;  // first generalised-stress position
  std::vector<double> tab, C(n + 1);
  for (std::size_t i = 0; i < d.cont_gen.size() && p + i < etudes.size(); ++i) {
    const auto& def = d.cont_gen[i];
    std::int32_t nb_bar = 0;
    G::QOR_CTRG_LIRE_PARAM(def, nullptr, &nb_bar);
    const std::int32_t t = b <= nb_bar ? G::QOR_CTRG_TYP_CONTRG(def, b) : 0;
    if (t == 0) continue;  // the definition gives the bar nothing
    tab.assign(std::size_t(std::max(G::QOR_CTRG_LIRE_NB_COEFFS(def, b), 0)), 0.0);
    G::QOR_CTRG_LIRE_TABCOEF(def, b, tab);
    G::QOR_CTRG_COEFFS_ABSCISSE(t, ndl, tab, L > 0 ? x / L : 0.0, C);
    etudes[p + i] = std::int32_t(MARQUE_CONTRG + i + 1);
    for (std::size_t j = 0; j < n; ++j)
      if (C[j] != 0.0) formes[p + i].push_back({int(j + 1), C[j]});
  }
}

}  // namespace

bool SURCH_LIRE_CONT_GEN(std::vector<std::int32_t>& numeros, std::vector<QOR_CTRG_CONTR_GEN_MOD::CONT_GEN_STR>& defs) {
  namespace G = QOR_CTRG_CONTR_GEN_MOD;
  numeros.clear();
  defs.clear();
  std::int32_t nb = 0;
  int e = 0;
  G::QOR_CTRG_RECHERCHE_EN_BD(nb, {}, e);
  if (e == 0 && nb > 0) {
    numeros.assign(std::size_t(nb), 0);
    G::QOR_CTRG_RECHERCHE_EN_BD(nb, numeros, e);
  }
  defs.resize(numeros.size());
  for (std::size_t i = 0; i < numeros.size() && e == 0; ++i) {
    bool existe = false;
    G::QOR_CTRG_LIRE_EN_BD(defs[i], numeros[i], existe, e);
  }
  if (e == 0) return true;
  QORERR_MOD::QORERR_SIGNALER(3009, 3, 3);
  return false;
}

void SURCH_0_EXECUTION_SURCH(const Donnees& d, Resultats& r, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = EXE_OK;
  const Lecture& l = *d.lecture;
  const int ndl = d.structure.ndl, dim = d.structure.dim;
  r = Resultats{};
  r.ndl = ndl;
  r.dim = dim;
  r.U = 2 * ndl + 4 * dim - 4 + int(d.cont_gen.size());
  r.ncode = QOR_RESU_RESULTATS::RESU_NBRE_TABS_30(r.U);
  r.ncas = int(l.cas.size());
  r.nsup = std::max(MDL_MODELE_MOD::MDL_NB_APPUI, 0);
  r.nbar = std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0);
  const std::size_t ncas = std::size_t(r.ncas);
  const Charges ch(l);
  for (std::size_t i = 0; i < d.cont_gen.size() && i < d.nums_cont_gen.size(); ++i) {
    std::int32_t lg = 0;
    QOR_CTRG_CONTR_GEN_MOD::QOR_CTRG_LIRE_TITRE(d.cont_gen[i], lg);
    std::vector<char> titre(std::size_t(std::max(lg, 0)));
    QOR_CTRG_CONTR_GEN_MOD::QOR_CTRG_LIRE_TITRE(d.cont_gen[i], lg, titre);
    r.contr_g.emplace_back();
    QOR_RESU_RESULTATS::RESU_FIXER_CONTR_G(d.nums_cont_gen[i], titre, r.contr_g.back());
  }
  int npts_max = 0;
  LI::LI_INIT_LI_PRINCIPALES(d.pas_li, d.barres_tablier, npts_max, WA, WB, KB, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(3009, 20, 0);
    ier = EXE_ECHEC;
    return;
  }
  LI::T_FAMILLE_LI f;
  bool instable_signale = false;
  std::vector<double> mn, mx;

  // ---- supports ----
  r.appuis.assign(std::size_t(r.nsup) * ncas * std::size_t(2 * ndl), 0.0);
  r.noeuds_appuis.assign(std::size_t(r.nsup), 0);
  for (int i = 1; i <= r.nsup; ++i) {
    int noeud = 0, e = 0;
    std::vector<int> dirs(std::size_t(ndl), 0);
    Q::QRN_DEF_LECT_APPUI_RIGID(0, i, noeud, dirs, KB, e);
    r.noeuds_appuis[std::size_t(i - 1)] = noeud;
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(i)) continue;
    LOC_CONSOLE("  etude de l'appui :" + std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_APPUI, i)));
    const std::string nom = "appui " + std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_APPUI, i));
    // A rigid support: its blocked directions; an elastic one: the
    // directions that carry stiffness, from its node's displacement lines.
    std::vector<double> K;
    if (e != 0 && !LOC_RAIDEUR_APPUI(i, ndl, K, dirs, WB, KB)) {
      ier = EXE_ECHEC;
      return;
    }
    std::vector<std::int32_t> etudes(std::size_t(ndl), 0);
    std::vector<char> demande(std::size_t(2 * ndl), 0);
    for (int k = 1; k <= ndl; ++k)
      if (dirs[std::size_t(k - 1)] > 0) etudes[std::size_t(k - 1)] = k, demande[std::size_t(k - 1)] = 1;
    const LI::Objet objet = K.empty() ? LI::OBJ_APPUI : LI::OBJ_NOEUD;
    if (!LOC_LIGNES(d, objet, K.empty() ? i : noeud, 0.0, demande, npts_max, f, instable_signale, nom, WA, WB, KB)) {
      ier = EXE_ECHEC;
      return;
    }
    if (!K.empty()) LOC_REACTIONS_ELASTIQUES(K, ndl, f);
    for (std::size_t V = 0; V < ncas; ++V) {
      if (!l.ok[V]) continue;
      const int P = l.cas[V].PIVOTS[1];
      if (P > 0 && (P > ndl || etudes[std::size_t(P - 1)] == 0)) continue;  // the pivot is not held here
      if (!LOC_CAS(d, ch, V, P, etudes, f, nom, mn, mx)) {
        ier = EXE_ECHEC;
        return;
      }
      // Back from packed to per direction.
      double* bloc = &r.appuis[(std::size_t(i - 1) * ncas + V) * std::size_t(2 * ndl)];
      int m = 0;
      for (int k = 1; k <= ndl; ++k) {
        if (etudes[std::size_t(k - 1)] == 0) continue;
        bloc[k - 1] = mn[std::size_t(m)];
        bloc[ndl + k - 1] = mx[std::size_t(m)];
        ++m;
      }
    }
  }

  // ---- study sections of the bars ----
  r.nb_sections_barre.assign(std::size_t(r.nbar), 0);
  const int p_depla = ndl + 2 * dim - 1;  // first displacement position
  std::vector<int> points;
  for (int b = 1; b <= r.nbar; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int n = 0, e = 0;
    Q::QRN_LECT_NB_PTE_BAR(b, n, KB, e);
    if (e != 0 || n <= 0) continue;
    points.assign(std::size_t(n), 0);
    Q::QRN_LECT_NUM_PTE_BAR(b, n, points, KB, e);
    if (e != 0) continue;
    LOC_CONSOLE(" etude de la barre :" + std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, b)));
    r.nb_sections_barre[std::size_t(b - 1)] = n;
    r.nb_points += n;
    for (int ip = 0; ip < n; ++ip) {
      int barre = 0, type = 0;
      double x = 0;
      std::vector<double> F(std::size_t(ndl), 0.0), D(std::size_t(ndl), 0.0);
      Q::QRN_LECT_EFFETS_PTE(points[std::size_t(ip)], 1, 0, barre, x, type, F, D, WB, KB, e);
      const bool efforts = type == 1 || (type >= 3 && type <= 6);
      const bool deplas = type >= 2 && type <= 6;
      std::vector<std::int32_t> etudes(std::size_t(r.U), 0);
      std::vector<char> demande(std::size_t(2 * ndl + 2 * dim - 2), 0);
      for (int k = 1; k <= ndl; ++k) {
        if (efforts) etudes[std::size_t(k - 1)] = k, demande[std::size_t(k - 1)] = 1;
        if (deplas) etudes[std::size_t(p_depla + k - 2)] = k, demande[std::size_t(ndl + k - 1)] = 1;
      }
      std::vector<EX::Combinaison> formes(std::size_t(r.U));
      LOC_FIBRES_PRESSIONS(d, b, x, efforts, deplas, etudes, demande, formes, WB, KB);
      Section s;
      s.barre = b;
      s.x = x;
      std::vector<bool> pos_ok(std::size_t(r.U));
      for (int k = 0; k < r.U; ++k) pos_ok[std::size_t(k)] = etudes[std::size_t(k)] != 0;
      s.nval = std::int32_t(std::count(pos_ok.begin(), pos_ok.end(), true));
      s.codage.assign(std::size_t(r.ncode), 0);
      QOR_RESU_RESULTATS::RESU_CODAGE_SE(pos_ok, s.codage);
      s.drapeaux.assign(ncas, -1);
      s.valeurs.assign(ncas * std::size_t(2 * s.nval), 0.0);
      const std::string nom = "barre " + std::to_string(LOC_NUM(PRS_MOD::PRS_LST_NUM_EXT_BAR, b)) + " abscisse " +
                              LOC_ABSCISSE(x);
      if (s.nval > 0 &&
          !LOC_LIGNES(d, LI::OBJ_SECTION, b, x, demande, npts_max, f, instable_signale, nom, WA, WB, KB)) {
        ier = EXE_ECHEC;
        return;
      }
      for (std::size_t V = 0; V < ncas && s.nval > 0; ++V) {
        if (!l.ok[V]) continue;
        const int P = l.cas[V].PIVOTS[2];
        // The pivot's position: a generalised stress's after the basic ones.
        const int q = P > MARQUE_CONTRG ? 2 * ndl + 4 * dim - 4 + P - MARQUE_CONTRG : P;
        if (q > 0 && (q > r.U || etudes[std::size_t(q - 1)] == 0)) continue;  // the pivot is not studied here
        if (!LOC_CAS(d, ch, V, q, etudes, f, nom, mn, mx, formes)) {
          ier = EXE_ECHEC;
          return;
        }
        s.drapeaux[V] = std::max(P, 0);
        double* v = &s.valeurs[V * std::size_t(2 * s.nval)];
        std::copy(mn.begin(), mn.end(), v);
        std::copy(mx.begin(), mx.end(), v + s.nval);
      }
      r.sections.push_back(std::move(s));
    }
  }
}

}  // namespace SURCH_0_EXECUTION_SURCHARGE_MOD
