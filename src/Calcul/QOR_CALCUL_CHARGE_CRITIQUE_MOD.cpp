// QOR_CALCUL_CHARGE_CRITIQUE_MOD: the critical-load run (see the header).
#include "Calcul/QOR_CALCUL_CHARGE_CRITIQUE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "DZ_Critique/DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "DZ_Critique/QOR_DZ1_RESOL.hpp"
#include "DZ_Critique/QOR_DZ2_ECRIT_RESU_BD_MOD.hpp"
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Resu/QOR_RESU_UTIL_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace QOR_CALCUL_CHARGE_CRITIQUE_MOD {

namespace {

namespace DZZ = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;

// Active bars without an axial force in a loading the run reads.
constexpr int CRIT_MSG_SANS_EFFORT = 2310;
// Compressed bars near their own Euler load at a mode's coefficient.
constexpr int CRIT_MSG_BARRES_ELANCEES = 2311;
// Message of a grid, which has no geometric stiffness.
constexpr int CRIT_MSG_GRILLE = 2341;

// A failed KG build: 44201 names the bar without material.
void CRIT_ECHEC_KG(int ier, int barre) {
  if (ier == QRN_NOYAU_COMPATIBILITE::I6_BARRE_SANS_MATERIAU)
    QORERR_MOD::QORERR_SIGNALER(MP_DEF_MASSE_MODALE::MP_MSG_MASSES, 10, barre);
}

// Number of modes sought: the request (two when none) within the equations,
// the degrees of freedom KG reaches and the stored largest number.
int CRIT_NB_MODES(const Demande& d, VUES::VueK KB, VUES::VueV WB) {
  const int neq = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB) * QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB);
  int max = std::max(std::min(neq, int(QRN_NOYAU_COMPATIBILITE::QRN_MAT_NB_DIAG_NON_NUL(QRN_NOYAU_COMPATIBILITE::MAT_KG, KB, WB))), 0);
  DZZ::TABMODS t;
  bool present = false;
  int e = 0;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, e);
  // Without a stored table the parameter file's value holds, as it would
  // have been stored at start-up.
  const int max_table = present ? t.NB_MODE_MAX : std::max(QOR_PARAMETRES_MOD::NB_MAX_MODES_CRITIQUES, 1);
  max = std::min(max, max_table);
  return d.nb_modes > 0 ? std::min(d.nb_modes, max) : std::min(2, max);
}

// The stored modes of an earlier run as start vectors (NDOF each), when they
// were computed on a structure of the same node count and degrees of
// freedom (under any load: the same structure buckles in shapes close to
// them); empty otherwise.
std::vector<double> CRIT_DEPART(std::size_t ndof, int ndl) {
  DZZ::TABMODS t;
  bool present = false;
  int e = 0;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, e);
  if (!present || e != 0) return {};
  for (const DZZ::MODE_STR& m : t.MODES)
    if (!VP_RESULTATS_PROPRES_MOD::VP_FORME_DU_MODELE(m.TAB_DEPLA_N, MDL_MODELE_MOD::MDL_NB_NOEUD, ndl)) return {};
  return VP_RESULTATS_PROPRES_MOD::VP_DEPART(DZZ::DZZ_TABMODS_NB_MODE(t), ndof, [&](int j, std::span<double> v) {
    DZZ::DZZ_TABMODS_LIRE_TAB_VDEPLA_MODE(t, j, v);
  });
}

// The modes in order of increasing (signed) coefficient, ties in the solver's order.
void CRIT_ORDONNER(QOR_DZ1_RESOL::Resultats& r, std::size_t ndof) {
  const std::size_t nb = std::size_t(r.NB_MODES_OBTENUS);
  const std::vector<std::size_t> ordre = VP_RESULTATS_PROPRES_MOD::VP_ORDRE(nb, [&](std::size_t i) { return r.V_NC[i]; });
  QOR_DZ1_RESOL::Resultats o = r;
  for (std::size_t i = 0; i < nb; ++i) {
    const std::size_t k = ordre[i];
    o.V_NC[i] = r.V_NC[k];
    o.V_ALPHA[i] = r.V_ALPHA[k];
    o.V_MPHI[i] = r.V_MPHI[k];
    std::copy_n(r.TAB_VR_PHI.begin() + std::ptrdiff_t(k * ndof), ndof, o.TAB_VR_PHI.begin() + std::ptrdiff_t(i * ndof));
  }
  r = std::move(o);
}

// The axial forces (component 1) at both ends of every bar of a stored
// result, two a bar; empty when the number is 0. False after the reader's
// message when the result is not stored, and after message 2310 naming them
// when active bars have no axial force in it (no study section keeping
// forces): a factor from part of the structure is not a result.
bool CRIT_EFFORTS(int code, int numero, int nb_barres, std::vector<double>& n, VUES::VueK KB) {
  n.clear();
  if (numero <= 0) return true;
  std::vector<double> idl(std::size_t(2 * std::max(nb_barres, 0)), 0.0);
  std::vector<std::int32_t> sans;
  int e = 0;
  const int genre = DZZ_PARAM_CRITIQUE_MOD::DZZ_LST_COD(code);
  QOR_RESU_UTIL_MOD::QOR_RESU_LECT_RESU_BAR(genre, numero, nullptr, 1, idl, e, &sans);
  if (e != 0) return false;
  std::vector<std::int32_t> manquantes;
  for (const std::int32_t b : sans)
    if (b <= nb_barres && QRN_NOYAU_COMPATIBILITE::QRN_BARRE_EST_ACTIVE(b, KB))
      manquantes.push_back(std::size_t(b) <= PRS_MOD::PRS_LST_NUM_EXT_BAR.size()
                               ? PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(b - 1)]
                               : b);
  if (!manquantes.empty()) {
    QORERR_MOD::QORERR_SIGNALER(CRIT_MSG_SANS_EFFORT, 1, 0,
                                QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(manquantes) + " dans le " +
                                    QORERR_MOD::QORERR_MOT_GENRE(genre) + " " + std::to_string(numero));
    return false;
  }
  n.assign(idl.size(), 0.0);
  for (std::size_t b = 0; b < std::size_t(nb_barres); ++b) {
    n[2 * b] = idl[b];
    n[2 * b + 1] = idl[std::size_t(nb_barres) + b];
  }
  return true;
}

// The mean axial force of every bar (two end values a bar); empty stays empty.
std::vector<double> CRIT_MOYENNES(const std::vector<double>& n) {
  std::vector<double> m(n.size() / 2);
  for (std::size_t b = 0; b < m.size(); ++b) m[b] = 0.5 * (n[2 * b] + n[2 * b + 1]);
  return m;
}

// The relative error of a mode's coefficient that one plane bar of
// constant EI (pe = π² EI / L²) adds as one element, from the element's
// error law: the cubic element with its consistent geometric stiffness is
// the exact beam-column's stiffness to first order in P; the next term,
// P² L/EI times the matrix below on (v1, θ1, v2, θ2), is what it leaves
// out, ρ² = (P L² / EI)² in relative terms. Its share of the mode's
// Rayleigh quotient, P² φ'K2 φ / (λ φ'KG φ), is the error the bar brings
// (a one-bar cantilever: 0.71 % for 0.75 %; a pinned column of one bar
// 27 % for 21.6 %). phi: the mode over the nodes (ndl = 3), kg: φ'KG φ.
// Negative when the bar is not a plane bar without hinge nor rigid arm
// (none known: the caller keeps the Euler-load rule).
double CRIT_ERREUR_UN_ELEMENT(int b, double p, double pe, std::span<const double> phi, double lambda, double kg,
                              VUES::VueK KB, VUES::VueV WB) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  if (Q::QRN_NB_DDL(KB) != 3 || Q::QRN_DIM_PB(KB) != 2 || !(lambda * kg > 0.0)) return -1.0;
  std::array<int, 2> g{0, 0};
  int e = 0, art_o = 0, art_e = 0;
  Q::QOR_G4_BAR_LIRE_NOEUDS(b, g, e, KB);
  if (e != 0 || g[0] <= 0 || g[1] <= 0) return -1.0;
  Q::QOR_G4_BAR_LIRE_ARTICULATIONS(b, art_o, art_e, e, KB);
  if (e != 0 || art_o != 0 || art_e != 0) return -1.0;
  std::array<double, 4> exc{};
  Q::QOR_G4_BAR_LIRE_TAB_EXC(b, exc, e, KB, WB);
  if (e != 0 || std::any_of(exc.begin(), exc.end(), [](double v) { return v != 0.0; })) return -1.0;
  double L = 0.0;
  std::array<double, 3> c{};
  Q::QOR_G4_BAR_L_C_DIR(b, L, c, e, KB, WB);
  if (e != 0 || !(L > 0.0)) return -1.0;
  const auto d = [&](int n, int k) {
    const std::size_t i = 3 * std::size_t(n - 1) + std::size_t(k);
    return i < phi.size() ? phi[i] : 0.0;
  };
  // Transverse displacements and rotations at both ends, local axes.
  const std::array<double, 4> u{-c[1] * d(g[0], 0) + c[0] * d(g[0], 1), d(g[0], 2),
                                -c[1] * d(g[1], 0) + c[0] * d(g[1], 1), d(g[1], 2)};
  const double l2 = L * L;
  const std::array<double, 16> k2{1.0 / 700,  L / 1400,           -1.0 / 700, L / 1400,
                                  L / 1400,   11 * l2 / 6300,     -L / 1400,  -13 * l2 / 12600,
                                  -1.0 / 700, -L / 1400,          1.0 / 700,  -L / 1400,
                                  L / 1400,   -13 * l2 / 12600,   -L / 1400,  11 * l2 / 6300};
  double q = 0.0;
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) q += u[i] * k2[4 * i + j] * u[j];
  const double ei = pe * l2 / (std::numbers::pi * std::numbers::pi);
  return p * p * L / ei * q / (lambda * kg);
}

// The one-element error of a mode beyond which its bars are named: a
// material one, a few per cent (an ordinary portal of one bar a column errs
// by 0.9 %, a pinned column cut at 3 and 2 m by 1.2 %; at 4 and 1 m, by
// 5 %).
constexpr double CRIT_ERREUR_MATERIELLE = 0.02;

// One warning per mode naming the active bars that make its coefficient λ
// depend on their cutting: the plane bars whose one-element errors (above)
// add up to a material one; another bar (hinged, with a rigid arm, or in space) that λ
// compresses beyond half its own pinned Euler load (QRN T2_BAR_CHARGE_EULER),
// within which it would buckle and which one element does not follow. N =
// N_fix + λ N_var (the mean forces the geometric stiffness takes, N_var 1
// when the run has none).
void CRIT_AVERTIR_BARRES_ELANCEES(std::span<const int> LST_NUM_EXT_BAR, const std::vector<double>& fix,
                                  const std::vector<double>& var, const QOR_DZ1_RESOL::Resultats& r, int nb_modes,
                                  VUES::VueK KB, VUES::VueV WB) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const int nb = Q::QRN_NB_BARRES_MAX(KB);
  std::vector<double> pe(std::size_t(std::max(nb, 0)), 0.0);
  for (int b = 1; b <= nb; ++b)
    if (Q::QRN_BARRE_EST_ACTIVE(b, KB)) pe[std::size_t(b - 1)] = Q::T2_BAR_CHARGE_EULER(b, KB, WB);
  const std::size_t ndof = std::size_t(Q::QRN_NB_DDL(KB)) * std::size_t(std::max(Q::QRN_NB_NOEUDS_MAX(KB), 0));
  for (std::size_t k = 0; k < std::size_t(std::max(nb_modes, 0)); ++k) {
    const double lambda = r.V_NC[k];
    const std::span<const double> phi(r.TAB_VR_PHI.data() + k * ndof, ndof);
    std::vector<double> erreurs(pe.size(), -1.0);
    std::vector<char> pres(pe.size(), 0);
    double totale = 0.0;
    for (std::size_t b = 0; b < pe.size(); ++b) {
      if (!(pe[b] > 0.0)) continue;
      const double n = (b < fix.size() ? fix[b] : 0.0) + lambda * (var.empty() ? 1.0 : b < var.size() ? var[b] : 0.0);
      if (!(n > 0.0)) continue;
      erreurs[b] = CRIT_ERREUR_UN_ELEMENT(int(b + 1), n, pe[b], phi, lambda, r.V_MPHI[k], KB, WB);
      totale += std::max(erreurs[b], 0.0);
      pres[b] = erreurs[b] < 0.0 && n > 0.5 * pe[b];
    }
    // The plane bars named when their errors add up to a material one: those
    // that bring a tenth of it or more.
    std::vector<std::int32_t> barres;
    for (std::size_t b = 0; b < pe.size(); ++b)
      if (pres[b] != 0 || (totale > CRIT_ERREUR_MATERIELLE && erreurs[b] >= 0.1 * totale))
        barres.push_back(b < LST_NUM_EXT_BAR.size() ? LST_NUM_EXT_BAR[b] : std::int32_t(b + 1));
    if (!barres.empty())
      QORERR_MOD::QORERR_SIGNALER(CRIT_MSG_BARRES_ELANCEES, 1, 0,
                                  std::to_string(k + 1) + ", barres " + QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(barres));
  }
}

}  // namespace

void QOR_CALCUL_CHARGE_CRITIQUE(VUES::VueV VA, VUES::VueK KA, int& ier) {
  namespace P = QOR_PILOTES_MOD;
  ier = P::PILOTE_OK;
  P::PIL_BANNIERE("- Execution charge critique  - ", "- Execution charge critique  - ", true);
  if (P::PIL_REFUSER_GRILLE(CRIT_MSG_GRILLE, 0)) {
    ier = P::PILOTE_ECHEC;
    return;
  }
  P::Cadre c;
  int code = 0;
  P::PIL_OUVRIR(20, VA, KA, c, code);
  if (code != 0) {
    P::PIL_MESSAGE_ECHEC(P::PIL_MSG_ECHEC, 0, code);
    ier = P::PILOTE_ECHEC;
    return;
  }
  auto fin = [&] {
    P::PIL_LIBERER(c);
    P::PIL_BANNIERE("- Execution charge critique terminee - ", "- Execution charge critique terminee  - ", true);
  };
  CHG_ACTIVATION_MOD::CHGPHAS_ACTIVATIONBARREAPPUI(false, c.WB, c.KB, code);
  // A special bar in service (once the bars are put in service) is refused
  // by name: its springs have no geometric stiffness.
  if (code == 0 && P::PIL_REFUSER_SPECIALE(c, "calcul charge critique")) {
    ier = P::PILOTE_ECHEC;
    return fin();
  }
  if (code == 0 && P::LOC_OK_DECOLL(KA)) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 5, 1);  // "erreur : appui avec decollement non autorise "
    code = 1;
  }
  const Demande& d = DZZ_PARAM_CRITIQUE_MOD::DZZ_DEMANDE;
  const int nb_barres = QRN_NOYAU_COMPATIBILITE::QRN_NB_BARRES_MAX(c.KB);
  std::vector<double> fix, var;
  if (code == 0 && !(CRIT_EFFORTS(d.code_fixe, d.numero_fixe, nb_barres, fix, c.KB) &&
                     CRIT_EFFORTS(d.code_variable, d.numero_variable, nb_barres, var, c.KB)))
    code = 1;
  if (code == 0) {
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR lst;
    bool trouve = false;
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_LIRE_EN_BD(lst, trouve, code);
    Demande dd = d;
    dd.ok_n_traction = QOR_PARAMETRES_MOD::OK_N_TRACTION;
    if (code == 0)
      QOR_CHARGE_CRITIQUE_NOYAU(PRS_MOD::PRS_LST_NUM_EXT_BAR, fix, var, dd, trouve ? &lst : nullptr,
                                MDL_MODELE_MOD::MDL_NB_NOEUD, MDL_MODELE_MOD::MDL_NB_BAR, c.KB, c.WB, code);
  }
  if (code != 0) ier = P::PILOTE_ECHEC;
  fin();
  if (ier == P::PILOTE_OK) ier = P::PIL_STATUT_FIN();
}

void QOR_CHARGE_CRITIQUE_NOYAU(std::span<const int> LST_NUM_EXT_BAR, std::vector<double> TAB_N_BAR_FIX,
                               std::vector<double> TAB_N_BAR_VAR, const Demande& d,
                               const VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR* lst_bar_mat, int nb_noeuds,
                               int nb_barres, VUES::VueK KB, VUES::VueV WB, int& ier) {
  ier = CRIT_OK;
  // Tensions (negative) take no part unless the option asks.
  if (!d.ok_n_traction)
    for (auto* tab : {&TAB_N_BAR_FIX, &TAB_N_BAR_VAR})
      for (double& n : *tab) n = std::max(n, 0.0);
  const std::vector<double> fix_moyen = CRIT_MOYENNES(TAB_N_BAR_FIX), var_moyen = CRIT_MOYENNES(TAB_N_BAR_VAR);
  DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD::SourceRigiditeGeomDZ source(lst_bar_mat);
  int barre = 0;
  QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_K_CONSTRUIRE(LST_NUM_EXT_BAR, ier, barre, KB, WB);
  if (ier == 0 && !TAB_N_BAR_FIX.empty()) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX(" -- construction matrice rigidite geometrique KG(partie fixe N_fix)");
    for (double& n : TAB_N_BAR_FIX) n = -n;
    QRN_NOYAU_COMPATIBILITE::QOR_I6_MAT_KG_CONSTRUIRE(LST_NUM_EXT_BAR, source, TAB_N_BAR_FIX, true, ier, barre, KB, WB);
    if (ier != 0) return CRIT_ECHEC_KG(ier, barre);
    QORERR_MOD::QORERR_ECRIRE_CANAUX(" -- construction matrice rigidite --");
    QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_K_CONSTRUIRE(LST_NUM_EXT_BAR, ier, barre, KB, WB, true);
  } else if (ier == 0) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX(" -- matrice KG partie fixe KG(N_fix)=0 ");
  }
  if (ier == 0) QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_KC_CONSTRUIRE(ier, KB, WB);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(QOR_DZ1_RESOL::DZ1_MSG_CRITIQUE, 1, ier);
    ier = CRIT_ECHEC;
    return;
  }
  QORERR_MOD::QORERR_ECRIRE_CANAUX(" -- construction matrice rigidite geometrique - partie variable N_var");
  QRN_NOYAU_COMPATIBILITE::QOR_I6_MAT_KG_CONSTRUIRE(LST_NUM_EXT_BAR, source, TAB_N_BAR_VAR, !TAB_N_BAR_VAR.empty(), ier,
                                           barre, KB, WB);
  if (ier != 0) return CRIT_ECHEC_KG(ier, barre);
  QORERR_MOD::QORERR_ECRIRE_CANAUX(" -- calcul modes critiques X => (K-KG(N_fix)) * X = lambda*Kg(N_var) * X --");

  bool indefinie = false;
  const auto op = QOR_DZ1_RESOL::DZ1_OPERATEURS_NOYAU(
      KB, WB, indefinie, std::none_of(TAB_N_BAR_VAR.begin(), TAB_N_BAR_VAR.end(), [](double v) { return v < 0.0; }));
  // No compressed bar: the solver's message, not an empty run.
  const int n = op.nb_masse_non_nul > 0 ? CRIT_NB_MODES(d, KB, WB) : 1;
  if (n <= 0) return;
  QOR_DZ1_RESOL::Resultats r;
  QOR_DZ1_RESOL::QOR_DZ1_CALCUL_MODES_CRITIQUES(op, d.methode, n, CRIT_DEPART(std::size_t(op.ndof), op.ndl), r, ier);
  if (ier != 0) return;
  CRIT_ORDONNER(r, std::size_t(op.ndof));
  QORERR_MOD::QORERR_ECRIRE_CANAUX(" - sauvegarde des resultats en base de donnees -");
  DZZ::TABMODS table;
  bool present = false;
  int e = 0;
  DZZ::DZZ_TABMODS_LIRE_EN_BD(table, present, e);
  if (!present) table.NB_MODE_MAX = std::max(QOR_PARAMETRES_MOD::NB_MAX_MODES_CRITIQUES, 1);
  const int gardes = std::min(r.NB_MODES_OBTENUS, n);
  QOR_DZ2_ECRIT_RESU_BD_MOD::QOR_DZ2_ECRIT_RESU_BD(gardes, r, r.KG_MODALE_TOTALE, table, op.bloque, nb_noeuds,
                                                   nb_barres, KB, WB, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(QOR_DZ1_RESOL::DZ1_MSG_CRITIQUE, 1, ier);
    ier = CRIT_ECHEC;
    return;
  }
  CRIT_AVERTIR_BARRES_ELANCEES(LST_NUM_EXT_BAR, fix_moyen, var_moyen, r, gardes, KB, WB);
}

}  // namespace QOR_CALCUL_CHARGE_CRITIQUE_MOD
