// QOR_G6_MATRICE: static stiffness build and solve.
//
// Order of a fixed-load solution: QOR_G6_MAT_K_CONSTRUIRE; the load-case start
// and loads (QOR_G7_CHARGES); QOR_G6_MAT_K_RESOUDRE; the readers
// (QOR_G8_RESULTATS). K's factorise word (QOR_M6_MATRICE) makes the first solve
// after a build factorise and the later ones reuse the factors.
#include "Noyau_double/QOR_G6_MATRICE.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M2_NOEUDS.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "Noyau_double/QOR_R3_PSE.hpp"
#include "Noyau_double/QOR_R4_BARRES.hpp"
#include "Noyau_double/QOR_ROTB_BARRES.hpp"
#include "Noyau_double/SMX_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace QOR_G6_MATRICE {

namespace {

using QOR_ROT_ROTATIONS::TAB2;
using QOR_ROT_ROTATIONS::TAB3;

constexpr int G6_NDL_MAX = 6;
// Penalty of the rigid supports relative to the largest diagonal term: a
// blocked direction moves by 1e-5 of what the structure alone would allow.
constexpr double G6_FACTEUR_PENALITE = 1e5;

// The two node ranks of bar IB.
std::array<int, 2> G6_RGS_BARRE(int IB, VUES::VueK KB) {
  std::array<int, 2> rgs{};
  QOR_M5_BARRES::M5_BAR_RGS_NOEUDS(rgs, IB, KB);
  return rgs;
}

// Stiffness MR_APPUI (NDL x NDL, column-major) of active support j for the
// penalty p; false for a support of another type.
bool G6_MR_APPUI(int j, double p, std::span<double> MR, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::fill(MR.begin(), MR.end(), 0.0);
  switch (QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB)) {
    case 2000:
      QOR_M3_APPUIS::M3_APPUI_MR(MR, j, KB, WB);
      return true;
    case 1000: {
      bool bloque[G6_NDL_MAX] = {};
      QOR_M3_APPUIS::M3_APPUI_DIRS_BLOQUEES(std::span<bool>(bloque, size_t(ndl)), j, KB);
      for (int d = 0; d < ndl; ++d) MR[size_t(d * ndl + d)] = bloque[d] ? p : 0.0;
      return true;
    }
    default:
      return false;
  }
}

// F = MR_APPUI v for active support j (NDL values); false for a support of
// another type.
bool G6_FORCE_APPUI(int j, double p, const double* v, double* F, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, G6_NDL_MAX * G6_NDL_MAX> mr{};
  const std::span<double> MR(mr.data(), size_t(ndl * ndl));
  if (!G6_MR_APPUI(j, p, MR, KB, WB)) return false;
  for (int i = 0; i < ndl; ++i) {
    F[i] = 0.0;
    for (int k = 0; k < ndl; ++k) F[i] += MR[size_t(k * ndl + i)] * v[k];
  }
  return true;
}

// Column heights of the active bars and supports, for K or for KC.
void G6_HAUTEURS(bool kc, VUES::VueK KB) {
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) continue;
    const auto rgs = G6_RGS_BARRE(ib, KB);
    if (rgs[0] <= 0 || rgs[1] <= 0) continue;
    if (kc)
      QOR_M6_MATRICE::GEN_MAJ_KC_H_COLS(rgs, KB);
    else
      QOR_M6_MATRICE::GEN_MAJ_H_COLS(rgs, KB);
  }
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    const int r = QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB);
    if (r <= 0) continue;
    if (kc)
      QOR_M6_MATRICE::GEN_MAJ_KC_H_COLS_1_NOEUD(r, KB);
    else
      QOR_M6_MATRICE::GEN_MAJ_H_COLS_1_NOEUD(r, KB);
  }
}

// Steps 1 to 3 of the build: column heights, pointers and tables.
void LOC_INIT_MATRICE_GLOBALE(int& ier, VUES::VueK KB, VUES::VueV WB) {
  QOR_M6_MATRICE::M6_MAT_K_ALLOUER_DEB_COLS(
      KB, ier, std::size_t(std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0) + std::max(QOR_M3_APPUIS::M3_APPUIS_MAX(KB), 0)));
  if (ier != 0) return;
  G6_HAUTEURS(false, KB);
  QOR_M6_MATRICE::M6_MAT_K_FIN_MAJ_H_COLS(KB, WB, ier);
}

// With the dump switch on, bar IB's local stiffness (before rotation, without
// KG) goes to the element-stiffness unit under its user number (its kernel
// rank when the caller's list does not reach it).
void LOC_DUMP_BARRE(int IB, std::span<const int> LST_NUM_EXT_BAR, int ndl,
                    std::span<const double> MR_LOC,
                    std::string_view titre = "rigidite locale par bloc (sans KG)") {
  if (!QOR_PARAMETRES_MOD::SMX_ACTIF) return;
  SMX_MOD::SMX_ECRIRE_TITRE(SMX_MOD::SMX_UNITE_RIGIDITE, titre);
  if (std::size_t(IB) <= LST_NUM_EXT_BAR.size()) {
    SMX_MOD::SMX_ECRIRE_MAT(SMX_MOD::SMX_UNITE_RIGIDITE, IB, LST_NUM_EXT_BAR, ndl, MR_LOC);
    return;
  }
  std::vector<int> rangs(static_cast<std::size_t>(IB), 0);
  rangs.back() = IB;
  SMX_MOD::SMX_ECRIRE_MAT(SMX_MOD::SMX_UNITE_RIGIDITE, IB, rangs, ndl, MR_LOC);
}

// The local stiffness of bar IB by its family (ordinary bar, bar on elastic
// foundation); false, nothing done, for another family (special bars).
bool LOC_MR_LOC_BARRE(int ib, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB) {
  switch (QOR_C0_CARAS::C0_BAR_FAMILLE(ib, KB)) {
    case QOR_C0_CARAS::FAMILLE_ORDINAIRE:
      QOR_R2_BARRES::R2_BAR_MR_LOC(ib, MR_LOC, ier, KB, WB);
      return true;
    case QOR_C0_CARAS::FAMILLE_PSE:
      QOR_R3_PSE::R3_PSE_MR_LOC(ib, MR_LOC, KB, WB, ier);
      return true;
    default:
      return false;
  }
}

// Steps 4 to 6: each active bar's local stiffness by family, dumped when the
// switch is on, rotated and assembled. Stops at the first bar that fails.
void LOC_ASSEMBLER_BARRES(std::span<const int> LST_NUM_EXT_BAR, int& ier, int& num_barre_echec,
                          VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, G6_NDL_MAX * G6_NDL_MAX * 3> mr_loc{}, mr_glb{};
  const std::span<double> MR_LOC(mr_loc.data(), size_t(3 * ndl * ndl));
  const std::span<double> MR_GLB(mr_glb.data(), size_t(3 * ndl * ndl));
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) continue;
    // The profile terms of the bar are fetched while its matrix is computed.
    const auto rgs = G6_RGS_BARRE(ib, KB);
    QOR_M6_MATRICE::GEN_PRECHARGER_MR_BLOCS(rgs, KB, WB);
    // Special bars (and a bar without law, which cannot be active) stop the build.
    if (!LOC_MR_LOC_BARRE(ib, MR_LOC, ier, KB, WB)) ier = G6_BARRE_SPECIALE;
    if (ier != 0) {
      num_barre_echec = ib;
      return;
    }
    LOC_DUMP_BARRE(ib, LST_NUM_EXT_BAR, ndl, MR_LOC);
    QOR_ROTB_BARRES::ROTB_MR_GLB(TAB3<double>(MR_GLB.data(), ndl, ndl, 3), ib,
                                 TAB3<const double>(MR_LOC.data(), ndl, ndl, 3), KB, WB);
    QOR_M6_MATRICE::GEN_ASSEMBLE_MR_BLOCS(rgs, MR_GLB, KB, WB);
  }
}

// Steps 8 to 10: elastic supports, penalty, rigid supports.
void LOC_ASSEMBLER_APPUIS(VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, G6_NDL_MAX * G6_NDL_MAX> mr{};
  const std::span<double> MR(mr.data(), size_t(ndl * ndl));
  const int nap = QOR_M3_APPUIS::M3_APPUIS_MAX(KB);
  for (int j = 1; j <= nap; ++j)
    if (QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB) && QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB) == 2000 &&
        G6_MR_APPUI(j, 0.0, MR, KB, WB))
      QOR_M6_MATRICE::GEN_ASSEMBLE_MR(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), MR, KB, WB);
  const double p = G6_FACTEUR_PENALITE * QOR_M6_MATRICE::M6_MAT_K_MAX_DIAG(KB, WB);
  QOR_M3_APPUIS::M3_APPUI_FIXER_RIGIDITE_APR(p, KB, WB);
  for (int j = 1; j <= nap; ++j)
    if (QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB) && QOR_M3_APPUIS::M3_APPUI_TYPE(j, KB) == 1000 &&
        G6_MR_APPUI(j, p, MR, KB, WB))
      QOR_M6_MATRICE::GEN_ASSEMBLE_MR(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB), MR, KB, WB);
}

// Solve step 2: the forces of the imposed support displacements.
void LOC_ASSEMBLER_DEPLAS_APPUIS(VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const double p = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    double u0[G6_NDL_MAX] = {}, F[G6_NDL_MAX] = {};
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(std::span<double>(u0, size_t(ndl)),
                                            QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, j, KB, WB);
    if (std::all_of(u0, u0 + ndl, [](double v) { return v == 0.0; })) continue;
    if (!G6_FORCE_APPUI(j, p, u0, F, KB, WB)) continue;
    QOR_M6_MATRICE::M6_MAT_K_ASSEMBLE_VECTEUR(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB),
                                              std::span<const double>(F, size_t(ndl)), KB, WB);
  }
}

// Solve step 4: node displacements and reactions of every active support:
// R = MR_APPUI (u0 - u), the force of the support on its node, u the
// solution `lire` reads.
template <class Lire>
void LOC_MAJ_APPUIS_AVEC(const Lire& lire, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const double p = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    double u[G6_NDL_MAX] = {}, u0[G6_NDL_MAX] = {}, R[G6_NDL_MAX] = {};
    const std::span<double> su(u, size_t(ndl)), su0(u0, size_t(ndl));
    lire(su, QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB));
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(QOR_M4_APPUIS_ETUDE::RES_DEPLA_NOEUD, j, su, KB,
                                                   WB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(su0, QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, j, KB, WB);
    for (int k = 0; k < ndl; ++k) u0[k] -= u[k];
    if (!G6_FORCE_APPUI(j, p, u0, R, KB, WB)) continue;
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_AJOUTER_VECT_D(
        QOR_M4_APPUIS_ETUDE::RES_REACTIONS, j, std::span<const double>(R, size_t(ndl)), KB, WB);
  }
}

void LOC_MAJ_APPUIS(LectureDN lire, VUES::VueK KB, VUES::VueV WB) {
  LOC_MAJ_APPUIS_AVEC([&](std::span<double> d, std::int32_t rang) { lire(d, rang, KB, WB); }, KB, WB);
}

}  // namespace

// What LOC_EFFETS_POINTS_BARRES reads of a bar that a run does not change.
struct G6_CONTEXTE_EFFETS::Barre {
  bool utile = false;  // study points, active, of a family with study-point effects
  int famille = 0;
  std::array<int, 2> rgs{};
  QOR_ROTB_BARRES::ROTB_REPERE repere;
  QOR_R2_BARRES::R2_BARRE_DE r2;  // ordinary bars
  std::vector<std::uint32_t> rendus;  // slots of its points read back
};

G6_CONTEXTE_EFFETS::G6_CONTEXTE_EFFETS() = default;
G6_CONTEXTE_EFFETS::~G6_CONTEXTE_EFFETS() = default;
G6_CONTEXTE_EFFETS::G6_CONTEXTE_EFFETS(G6_CONTEXTE_EFFETS&&) noexcept = default;
G6_CONTEXTE_EFFETS& G6_CONTEXTE_EFFETS::operator=(G6_CONTEXTE_EFFETS&&) noexcept = default;
std::size_t G6_CONTEXTE_EFFETS::nb_barres() const { return barres.size(); }

namespace {

// Whether bar IB's study points take the effects of a field, and its family.
bool G6_BARRE_A_EFFETS(int ib, int& famille, VUES::VueK KB) {
  if (QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(ib, KB) <= 0) return false;
  if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB)) return false;
  famille = QOR_C0_CARAS::C0_BAR_FAMILLE(ib, KB);
  if (famille == QOR_C0_CARAS::FAMILLE_SPECIALE) {
    // A special bar of a linear run (modes, spectra, convoys, forced
    // loads): its springs as they stand, without plastic part.
    const int t = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
    return t == QOR_TYPE_PB::PB_PLAN || t == QOR_TYPE_PB::PB_ESPACE;
  }
  return famille == QOR_C0_CARAS::FAMILLE_ORDINAIRE || famille == QOR_C0_CARAS::FAMILLE_PSE;
}

// Study-point effects of a displacement field on bars [premiere, derniere]:
// the solution `lire` reads (champ empty) or the given field; each bar's
// invariant data from ctx when given, else read and computed.
void LOC_EFFETS_POINTS_BARRES(int premiere, int derniere, LectureDN lire, std::span<const double> champ,
                              VUES::VueK KB, VUES::VueV WB, bool sans_transport,
                              const G6_CONTEXTE_EFFETS* ctx, bool remplacer, std::span<double> valeurs) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  double dn[2 * G6_NDL_MAX] = {}, de[2 * G6_NDL_MAX] = {};
  const std::span<double> DN(dn, size_t(2 * ndl)), DE(de, size_t(2 * ndl));
  for (int ib = premiere; ib <= derniere; ++ib) {
    const G6_CONTEXTE_EFFETS::Barre* b = ctx ? &ctx->barres[size_t(ib - 1)] : nullptr;
    int famille = 0;
    if (b ? !b->utile : !G6_BARRE_A_EFFETS(ib, famille, KB)) continue;
    if (b) famille = b->famille;
    const auto rgs = b ? b->rgs : G6_RGS_BARRE(ib, KB);
    if (champ.empty()) {
      for (int k = 0; k < 2; ++k) lire(DN.subspan(size_t(k * ndl), size_t(ndl)), rgs[size_t(k)], KB, WB);
    } else {
      for (int k = 0; k < 2; ++k)
        for (int d = 0; d < ndl; ++d) {
          const size_t e = size_t(ndl * (rgs[size_t(k)] - 1) + d);
          DN[size_t(k * ndl + d)] = e < champ.size() ? champ[e] : 0.0;
        }
    }
    if (b)
      QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(DE.data(), ndl, 2), b->repere,
                                        TAB2<const double>(DN.data(), ndl, 2));
    else
      QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(DE.data(), ndl, 2), ib,
                                        TAB2<const double>(DN.data(), ndl, 2), KB, WB);
    if (famille == QOR_C0_CARAS::FAMILLE_ORDINAIRE) {
      if (b)
        QOR_R2_BARRES::R2_BAR_ETUDE_PTS_DE(b->r2, ib, DE, KB, WB, sans_transport, remplacer);
      else
        QOR_R2_BARRES::R2_BAR_ETUDE_PTS_DE(ib, DE, KB, WB, sans_transport);
    } else if (famille == QOR_C0_CARAS::FAMILLE_SPECIALE) {
      const double zero[2 * G6_NDL_MAX] = {};
      const std::span<const double> Z(zero, size_t(2 * ndl));
      QOR_R4_BARRES::R4_BAR_ETUDE_PTS_DE_NL(ib, Z, DE, Z, KB, WB);
    } else {
      QOR_R3_PSE::R3_PSE_ETUDE_PTS_DE(ib, DE, KB, WB, sans_transport);
    }
    if (b && !valeurs.empty())
      for (const std::uint32_t k : b->rendus)
        QOR_M7_POINTS::M7_POINT_EFFETS(valeurs.subspan(2 * std::size_t(ndl) * k, std::size_t(ndl)),
                                       valeurs.subspan((2 * std::size_t(k) + 1) * std::size_t(ndl), std::size_t(ndl)),
                                       ctx->lus[k], KB, WB);
  }
}

// Bars a slice of the study-point update takes, and the number of bars
// below which the update takes one thread (some 0.3 us a bar).
constexpr int G6_BARRES_TRANCHE = 256;
constexpr int G6_BARRES_FILS = 1024;
std::atomic<int> G6_NB_FILS{0};

// The study-point effects of every bar. A bar reads the structure and the
// field and writes only its own study points (each point belongs to one
// bar; the section laws' caches are per thread): large structures share
// fixed slices of bars among the pool's threads, with the same results.
// With remplacer (a context's, valid for the bars), the ordinary bars' points
// take their values in place of adding them.
void LOC_EFFETS_POINTS(LectureDN lire, std::span<const double> champ, VUES::VueK KB, VUES::VueV WB,
                       bool sans_transport, const G6_CONTEXTE_EFFETS* ctx = nullptr, bool remplacer = false,
                       std::span<double> valeurs = {}) {
  const int nb = QOR_M5_BARRES::QOR_M5_BAR_MAX(KB);
  if (ctx && ctx->barres.size() != size_t(std::max(nb, 0))) ctx = nullptr;  // built for other bars
  remplacer = remplacer && ctx;
  if (!ctx) valeurs = {};
  const int n = G6_NB_FILS.load();
  std::size_t nf = std::size_t(std::max(n, 1));
  if (n == 0 && nb >= G6_BARRES_FILS) nf = FILS_MOD::FILS_NOMBRE(0);
  FILS_MOD::FILS_PAR_INTERVALLES(nb, G6_BARRES_TRANCHE, nf, [&](int b1, int b2) {
    LOC_EFFETS_POINTS_BARRES(b1, b2, lire, champ, KB, WB, sans_transport, ctx, remplacer, valeurs);
  });
}

}  // namespace

void QOR_G6_MAT_K_CONSTRUIRE(std::span<const int> LST_NUM_EXT_BAR, int& ier, int& num_barre_echec,
                             VUES::VueK KB, VUES::VueV WB, bool OPT_AJOUTER_KG,
                             int* OPT_EQUATION) {
  QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::ASSEMBLAGE);
  ier = 0;
  LOC_INIT_MATRICE_GLOBALE(ier, KB, WB);
  if (ier != 0) return;
  num_barre_echec = 0;
  LOC_ASSEMBLER_BARRES(LST_NUM_EXT_BAR, ier, num_barre_echec, KB, WB);
  if (OPT_AJOUTER_KG) {
    int ier_kg = 0;
    QOR_M6_MATRICE::M6_MAT_K_AJOUTER_KG(KB, WB, ier_kg);
    if (ier == 0) ier = ier_kg;
  }
  if (ier != 0) return;
  LOC_ASSEMBLER_APPUIS(KB, WB);
  int eq = 0;
  QOR_M6_MATRICE::M6_MAT_K_CONDITIONNER(ier, KB, WB, &eq);
  if (OPT_EQUATION != nullptr) *OPT_EQUATION = eq;
  if (ier == 0) QOR_M4_APPUIS_ETUDE::M4_APP_ETU_ALLOC_NOUVEAUX(ier, KB, WB);
}

void QOR_G6_MAT_K_RESOUDRE(int& ier, bool& pivots_sains, int& equation, VUES::VueK KB,
                           VUES::VueV WB, bool OPT_SANS_POINTS, G6_BILAN_EQUILIBRE* OPT_BILAN) {
  QOR_G6_MAT_K_RESOUDRE_CONNUE({}, {}, ier, pivots_sains, equation, KB, WB, OPT_SANS_POINTS, OPT_BILAN);
}

double G6_BILAN_EQUILIBRE::rapport() const {
  double r = 0.0;
  if (echelle_force > 0.0) r = std::max(r, ecart_force / echelle_force);
  if (echelle_moment > 0.0) r = std::max(r, ecart_moment / echelle_moment);
  return r;
}

namespace {

// The work of an equilibrium check: the centre and half diagonal of the
// box of the nodes that bars and supports hold, the resultant of the
// loads, and the sums of the absolute values of the forces that balance,
// translations and rotations apart.
struct G6_TRAVAIL_BILAN {
  int type_pb = 0, ndl = 0;
  std::array<double, 3> centre{};
  double levier = 1.0;
  std::array<double, 6> resultante{};
  double forces = 0.0, moments = 0.0;
};

// Whether direction d (0-based) of a node is a rotation, for the problem type.
bool G6_EST_ROTATION(int type_pb, int d) { return QOR_TYPE_PB::PB_DDL_ROTATION(type_pb, d); }

// Node rank n's position from the centre.
std::array<double, 3> G6_POSITION(const G6_TRAVAIL_BILAN& t, int n, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 3> x{};
  QOR_M2_NOEUDS::M2_NOEUD_COORDS(std::span<double>(x.data(), t.type_pb == 310 ? 3 : 2), n, KB, WB);
  for (int k = 0; k < 3; ++k) x[std::size_t(k)] -= t.centre[std::size_t(k)];
  return x;
}

// Adds to r the resultant about the centre of the force f (NDL values, the
// node's directions) acting at position x; s, when given, receives the
// absolute values of its terms.
void G6_AJOUTER_RESULTANTE(const G6_TRAVAIL_BILAN& t, const std::array<double, 3>& x, const double* f,
                           std::array<double, 6>& r, double* forces = nullptr, double* moments = nullptr) {
  if (t.type_pb == 310) {
    for (int k = 0; k < 3; ++k) r[std::size_t(k)] += f[k];
    r[3] += f[3] + x[1] * f[2] - x[2] * f[1];
    r[4] += f[4] + x[2] * f[0] - x[0] * f[2];
    r[5] += f[5] + x[0] * f[1] - x[1] * f[0];
  } else if (t.type_pb == 220) {  // Mx Fz My
    r[0] += f[0] + x[1] * f[1];
    r[1] += f[1];
    r[2] += f[2] - x[0] * f[1];
  } else {  // Fx Fy Mz
    r[0] += f[0];
    r[1] += f[1];
    r[2] += f[2] + x[0] * f[1] - x[1] * f[0];
  }
  if (forces == nullptr) return;
  for (int d = 0; d < t.ndl; ++d) (G6_EST_ROTATION(t.type_pb, d) ? *moments : *forces) += std::abs(f[d]);
}

// The box of the held nodes; false when there is none or no right-hand side.
bool G6_BILAN_BOITE(G6_TRAVAIL_BILAN& t, VUES::VueK KB, VUES::VueV WB) {
  t.type_pb = KB.lire(QOR_M1_STRUCTURE::D_TYPE_PB);
  t.ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const int nn = QOR_M2_NOEUDS::M2_NOEUDS_MAX(KB);
  if (nn <= 0 || QOR_M6_MATRICE::M6_MAT_K_SECOND_MEMBRE(KB, WB).size() != std::size_t(t.ndl) * std::size_t(nn))
    return false;
  std::array<double, 3> bas{}, haut{};
  bool un = false;
  const auto tenir = [&](int n) {
    if (n < 1 || n > nn) return;
    std::array<double, 3> x{};
    QOR_M2_NOEUDS::M2_NOEUD_COORDS(std::span<double>(x.data(), t.type_pb == 310 ? 3 : 2), n, KB, WB);
    for (std::size_t k = 0; k < 3; ++k) {
      bas[k] = un ? std::min(bas[k], x[k]) : x[k];
      haut[k] = un ? std::max(haut[k], x[k]) : x[k];
    }
    un = true;
  };
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib)
    if (QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB))
      for (const int r : G6_RGS_BARRE(ib, KB)) tenir(r);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j)
    if (QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) tenir(QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB));
  if (!un) return false;
  double l2 = 0.0;
  for (std::size_t k = 0; k < 3; ++k) {
    t.centre[k] = 0.5 * (bas[k] + haut[k]);
    l2 += 0.25 * (haut[k] - bas[k]) * (haut[k] - bas[k]);
  }
  t.levier = l2 > 0.0 ? std::sqrt(l2) : 1.0;
  return true;
}

// Before the imposed displacements go into the right-hand side: the loads'
// resultant and absolute values.
void G6_BILAN_CHARGES(G6_TRAVAIL_BILAN& t, VUES::VueK KB, VUES::VueV WB) {
  const auto f = QOR_M6_MATRICE::M6_MAT_K_SECOND_MEMBRE(KB, WB);
  const std::size_t ndl = std::size_t(t.ndl);
  for (std::size_t n = 0; n * ndl < f.size(); ++n) {
    const double* fn = f.data() + n * ndl;
    if (std::all_of(fn, fn + ndl, [](double v) { return v == 0.0; })) continue;
    G6_AJOUTER_RESULTANTE(t, G6_POSITION(t, int(n + 1), KB, WB), fn, t.resultante, &t.forces, &t.moments);
  }
  // An imposed displacement counts with the force the stiffest term of K
  // gives it: its reactions come from the penalty's force less the node's,
  // which rounds them to about that much times 1e-16.
  const double k = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB) / G6_FACTEUR_PENALITE;
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    double u0[G6_NDL_MAX] = {};
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(std::span<double>(u0, ndl), QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, j, KB, WB);
    for (std::size_t d = 0; d < ndl; ++d) (G6_EST_ROTATION(t.type_pb, int(d)) ? t.moments : t.forces) += k * std::abs(u0[d]);
  }
}

// The force the ground springs of foundation bar ib take for the solution:
// the resultant of K_e u_e, whose parts inside the bar cancel.
void G6_BILAN_FONDATION(G6_TRAVAIL_BILAN& t, int ib, std::array<double, 6>& r, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = t.ndl;
  std::array<double, G6_NDL_MAX * G6_NDL_MAX * 3> mr_loc{}, mr_glb{};
  const std::span<double> MR_LOC(mr_loc.data(), size_t(3 * ndl * ndl));
  int ier = 0;
  QOR_R3_PSE::R3_PSE_MR_LOC(ib, MR_LOC, KB, WB, ier);
  if (ier != 0) return;
  QOR_ROTB_BARRES::ROTB_MR_GLB(QOR_ROT_ROTATIONS::TAB3<double>(mr_glb.data(), ndl, ndl, 3), ib,
                               QOR_ROT_ROTATIONS::TAB3<const double>(MR_LOC.data(), ndl, ndl, 3), KB, WB);
  const auto rgs = G6_RGS_BARRE(ib, KB);
  double u[2][G6_NDL_MAX] = {}, f[2][G6_NDL_MAX] = {};
  for (int e = 0; e < 2; ++e) QOR_M6_MATRICE::GEN_MAT_DN(std::span<double>(u[e], size_t(ndl)), rgs[size_t(e)], KB, WB);
  // block 0 (node 1, node 1), 1 (rows of node 1, columns of node 2), 2 (node 2, node 2); the diagonal
  // blocks by their upper triangle, column-major.
  const auto terme = [&](int b, int i, int k) { return mr_glb[size_t(b * ndl * ndl + k * ndl + i)]; };
  const auto diag = [&](int b, int i, int k) { return i <= k ? terme(b, i, k) : terme(b, k, i); };
  for (int i = 0; i < ndl; ++i)
    for (int k = 0; k < ndl; ++k) {
      f[0][i] += diag(0, i, k) * u[0][k] + terme(1, i, k) * u[1][k];
      f[1][i] += terme(1, k, i) * u[0][k] + diag(2, i, k) * u[1][k];
    }
  for (int e = 0; e < 2; ++e) G6_AJOUTER_RESULTANTE(t, G6_POSITION(t, rgs[size_t(e)], KB, WB), f[e], r);
}

// The Euclidean norm of v, scaled by its largest term so that no square
// overflows: loads of 1E200 kN give their residual, not infinity.
double G6_NORME(std::span<const double> v) {
  double m = 0.0;
  for (const double x : v) {
    if (!std::isfinite(x)) return HUGE_VAL;  // an infinite or undefined term: no number
    m = std::max(m, std::abs(x));
  }
  if (m == 0.0) return 0.0;
  double s = 0.0;
  for (const double x : v) s += (x / m) * (x / m);
  return m * std::sqrt(s);
}

// After the solve: the loads' resultant with the supports' reactions, less
// the foundations' ground forces.
void G6_BILAN_APRES(G6_TRAVAIL_BILAN& t, G6_BILAN_EQUILIBRE& b, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = t.ndl;
  std::array<double, 6> r = t.resultante;
  const double p = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    const int n = QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB);
    double v[G6_NDL_MAX] = {}, u0[G6_NDL_MAX] = {}, R[G6_NDL_MAX] = {};
    QOR_M6_MATRICE::GEN_MAT_DN(std::span<double>(v, size_t(ndl)), n, KB, WB);
    QOR_M4_APPUIS_ETUDE::M4_APP_ETU_VECTEUR(std::span<double>(u0, size_t(ndl)),
                                            QOR_M4_APPUIS_ETUDE::RES_DEPLA_IMPOSES, j, KB, WB);
    for (int k = 0; k < ndl; ++k) u0[k] -= v[k];
    if (!G6_FORCE_APPUI(j, p, u0, R, KB, WB)) continue;
    G6_AJOUTER_RESULTANTE(t, G6_POSITION(t, n, KB, WB), R, r, &t.forces, &t.moments);
  }
  for (int ib = 1; ib <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++ib) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB) || QOR_C0_CARAS::C0_BAR_FAMILLE(ib, KB) != QOR_C0_CARAS::FAMILLE_PSE)
      continue;
    std::array<double, 6> sol{};
    G6_BILAN_FONDATION(t, ib, sol, KB, WB);
    for (int c = 0; c < ndl; ++c) {
      r[size_t(c)] -= sol[size_t(c)];
      (G6_EST_ROTATION(t.type_pb, c) ? t.moments : t.forces) += std::abs(sol[size_t(c)]);
    }
  }
  std::array<double, 6> rf{}, rm{};
  std::size_t nf = 0, nm = 0;
  for (int c = 0; c < ndl; ++c) (G6_EST_ROTATION(t.type_pb, c) ? rm[nm++] : rf[nf++]) = r[size_t(c)];
  b.verifie = true;
  b.ecart_force = G6_NORME(std::span<const double>(rf.data(), nf));
  b.ecart_moment = G6_NORME(std::span<const double>(rm.data(), nm));
  b.echelle_force = t.forces + t.moments / t.levier;
  b.echelle_moment = b.echelle_force * t.levier;
  b.hors_reels = !std::isfinite(b.ecart_force) || !std::isfinite(b.ecart_moment) || !std::isfinite(b.echelle_moment);
}

}  // namespace

void QOR_G6_MAT_K_RESOUDRE_CONNUE(std::span<const double> second_membre, std::span<const double> solution,
                                  int& ier, bool& pivots_sains, int& equation, VUES::VueK KB, VUES::VueV WB,
                                  bool OPT_SANS_POINTS, G6_BILAN_EQUILIBRE* OPT_BILAN) {
  QOR_CHRONO_MOD::Etape chrono(QOR_CHRONO_MOD::RESOLUTION);
  G6_TRAVAIL_BILAN bilan;
  bool verifier = false;
  if (OPT_BILAN) {
    *OPT_BILAN = G6_BILAN_EQUILIBRE{};
    verifier = G6_BILAN_BOITE(bilan, KB, WB);
    if (verifier) G6_BILAN_CHARGES(bilan, KB, WB);
  }
  LOC_ASSEMBLER_DEPLAS_APPUIS(KB, WB);
  if (!solution.empty() && QOR_M6_MATRICE::M6_MAT_K_SOLUTION_CONNUE(second_membre, solution, KB, WB)) {
    ier = 0;  // as a solve with K factorised before
    pivots_sains = true;
  } else {
    QOR_M6_MATRICE::M6_MAT_K_RESOUDRE(ier, KB, WB, pivots_sains, equation);
  }
  if (ier != 0) return;
  if (verifier) G6_BILAN_APRES(bilan, *OPT_BILAN, KB, WB);
  LOC_MAJ_APPUIS(QOR_M6_MATRICE::GEN_MAT_DN, KB, WB);
  if (!OPT_SANS_POINTS) LOC_EFFETS_POINTS(QOR_M6_MATRICE::GEN_MAT_DN, {}, KB, WB, false);
}

void QOR_G6_MAT_K_MAJ_BARRES(VUES::VueK KB, VUES::VueV WB) {
  LOC_EFFETS_POINTS(QOR_M6_MATRICE::GEN_MAT_DN, {}, KB, WB, false);
}

void G6_MAJ_APPUIS_MATRICE(LectureDN lire, VUES::VueK KB, VUES::VueV WB) { LOC_MAJ_APPUIS(lire, KB, WB); }

void G6_EFFETS_POINTS_MATRICE(LectureDN lire, VUES::VueK KB, VUES::VueV WB) {
  LOC_EFFETS_POINTS(lire, {}, KB, WB, false);
}

void QOR_G6_MAT_K_EFFET_BARRES(std::span<const double> DN_GLB_TOT, VUES::VueK KB, VUES::VueV WB,
                               bool OPT_SANS_TRANSPORT, const G6_CONTEXTE_EFFETS* OPT_CONTEXTE,
                               std::span<double> OPT_VALEURS) {
  const G6_CONTEXTE_EFFETS* ctx = OPT_CONTEXTE;
  if (ctx && ctx->barres.size() != size_t(std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0))) ctx = nullptr;
  if (!ctx || DN_GLB_TOT.empty()) {
    QOR_M7_POINTS::M7_POINTS_MAZ_EFFORTS_DEPLA(KB, WB);
  } else {
    // Only what the bars' pass does not overwrite.
    for (const auto& [premier, nombre] : ctx->a_zero) QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(WB.depuis(premier), nombre);
  }
  if (DN_GLB_TOT.empty()) return;
  // The points read back: most by their bars in the pass, the others after it.
  const std::size_t ndl = std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB));
  const bool rendre = ctx && !ctx->lus.empty() && OPT_VALEURS.size() >= 2 * ndl * ctx->lus.size();
  LOC_EFFETS_POINTS(QOR_M6_MATRICE::GEN_MAT_DN, DN_GLB_TOT, KB, WB, OPT_SANS_TRANSPORT, ctx, ctx && ctx->remplacer,
                    rendre ? OPT_VALEURS : std::span<double>{});
  if (!rendre) return;
  for (const std::uint32_t k : ctx->lus_apres)
    QOR_M7_POINTS::M7_POINT_EFFETS(OPT_VALEURS.subspan(2 * ndl * k, ndl), OPT_VALEURS.subspan((2 * k + 1) * ndl, ndl),
                                   ctx->lus[k], KB, WB);
}

void G6_CONTEXTE_EFFETS_CONSTRUIRE(G6_CONTEXTE_EFFETS& c, VUES::VueK KB, VUES::VueV WB) {
  const int nb = std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0);
  c.barres.assign(size_t(nb), {});
  c.a_zero.clear();
  c.lus.clear();
  c.lus_apres.clear();
  for (int ib = 1; ib <= nb; ++ib) {
    G6_CONTEXTE_EFFETS::Barre& b = c.barres[size_t(ib - 1)];
    b.utile = G6_BARRE_A_EFFETS(ib, b.famille, KB);
    if (!b.utile) continue;
    b.rgs = G6_RGS_BARRE(ib, KB);
    b.repere = QOR_ROTB_BARRES::ROTB_LIRE_REPERE(ib, KB, WB);
    if (b.famille == QOR_C0_CARAS::FAMILLE_ORDINAIRE) QOR_R2_BARRES::R2_BAR_DONNEES_DE(ib, b.r2, KB, WB);
  }
  // The points an ordinary bar's pass writes (1) and those another bar adds
  // to (2); a point met twice, or that the zeroing leaves, keeps the zeroing
  // and the sums.
  const int np = std::max(QOR_M7_POINTS::M7_POINTS_MAX(KB), 0);
  std::vector<char> ecrit(std::size_t(np) + 1, 0);
  c.auteur.assign(std::size_t(np) + 1, 0);
  c.remplacer = true;
  int ib_courant = 0;
  const auto marquer = [&](int p, char quoi) {
    if (p < 1 || p > np || ecrit[std::size_t(p)] != 0 || QOR_M7_POINTS::M7_POINT_ID_BARRE(p, KB) <= 0)
      c.remplacer = false;
    if (p < 1 || p > np) return;
    c.auteur[std::size_t(p)] = ecrit[std::size_t(p)] != 0 ? 0 : ib_courant;
    ecrit[std::size_t(p)] = quoi;
  };
  for (int ib = 1; ib <= nb; ++ib) {
    const G6_CONTEXTE_EFFETS::Barre& b = c.barres[size_t(ib - 1)];
    if (!b.utile) continue;
    ib_courant = ib;
    if (b.famille == QOR_C0_CARAS::FAMILLE_ORDINAIRE) {
      for (const QOR_R2_BARRES::R2_POINT_DE& q : b.r2.points) marquer(q.p, 1);
    } else {
      std::vector<int> points(std::size_t(std::max(QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(ib, KB), 0)));
      QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(points, ib, KB);
      for (int p : points) marquer(p, 2);
    }
  }
  // What M7_POINTS_MAZ_EFFORTS_DEPLA zeroes, less the values written in place
  // (the forces then the displacements after the abscissa).
  const std::int32_t ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  for (int p = 1; p <= np; ++p) {
    if (QOR_M7_POINTS::M7_POINT_ID_BARRE(p, KB) <= 0) continue;
    const QOR_M7_POINTS::M7_BLOC_POINT q = QOR_M7_POINTS::M7_POINT_BLOC(p, KB);
    std::int32_t w = 0;
    if (c.remplacer && ecrit[std::size_t(p)] == 1) w = (q.iva_f > 0 ? ndl : 0) + (q.iva_d > 0 ? ndl : 0);
    if (q.nombre > w) c.a_zero.push_back({q.premier + w, q.nombre - w});
  }
}

void G6_CONTEXTE_EFFETS_LIRE_POINTS(G6_CONTEXTE_EFFETS& c, std::span<const int> points, VUES::VueK KB) {
  const int np = QOR_M7_POINTS::M7_POINTS_MAX(KB);
  c.lus.assign(points.size(), {});
  c.lus_apres.clear();
  for (G6_CONTEXTE_EFFETS::Barre& b : c.barres) b.rendus.clear();
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int p = points[k];
    if (p >= 1 && p <= np) c.lus[k] = QOR_M7_POINTS::M7_POINT_BLOC(p, KB);
    const std::int32_t ib = p >= 1 && std::size_t(p) < c.auteur.size() ? c.auteur[std::size_t(p)] : 0;
    if (ib >= 1 && std::size_t(ib) <= c.barres.size())
      c.barres[std::size_t(ib - 1)].rendus.push_back(std::uint32_t(k));
    else
      c.lus_apres.push_back(std::uint32_t(k));
  }
}

void QOR_G6_ENERGIES_BARRES(std::span<const double> champs, int nb_champs, std::vector<double>& energies, int& ier,
                            VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const int nb = std::max(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB), 0);
  const std::size_t neq = nb_champs > 0 ? champs.size() / std::size_t(nb_champs) : 0;
  energies.assign(std::size_t(nb) * std::size_t(std::max(nb_champs, 0)), 0.0);
  std::array<double, G6_NDL_MAX * G6_NDL_MAX * 3> mr{};
  const std::span<double> MR(mr.data(), size_t(3 * ndl * ndl));
  double dn[2 * G6_NDL_MAX] = {}, de[2 * G6_NDL_MAX] = {};
  // Block b of the local stiffness: 1 origin-origin, 2 origin-end, 3 end-end.
  const auto k = [&](int i, int j, int b) { return mr[size_t(i + ndl * j + ndl * ndl * b)]; };
  for (int ib = 1; ib <= nb; ++ib) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(ib, KB) || !LOC_MR_LOC_BARRE(ib, MR, ier, KB, WB)) continue;
    if (ier != 0) return;
    const auto rgs = G6_RGS_BARRE(ib, KB);
    const QOR_ROTB_BARRES::ROTB_REPERE repere = QOR_ROTB_BARRES::ROTB_LIRE_REPERE(ib, KB, WB);
    for (int c = 0; c < nb_champs; ++c) {
      const auto champ = champs.subspan(size_t(c) * neq, neq);
      for (int e = 0; e < 2; ++e)
        for (int d = 0; d < ndl; ++d) {
          const size_t q = size_t(ndl * (rgs[size_t(e)] - 1) + d);
          dn[e * ndl + d] = q < champ.size() ? champ[q] : 0.0;
        }
      QOR_ROTB_BARRES::ROTB_DN_VERS_LOC(TAB2<double>(de, ndl, 2), repere, TAB2<const double>(dn, ndl, 2));
      // 1/2 (dO' K11 dO + 2 dO' K12 dE + dE' K22 dE).
      double w = 0.0;
      for (int i = 0; i < ndl; ++i)
        for (int j = 0; j < ndl; ++j)
          w += de[i] * (k(i, j, 0) * de[j] + 2.0 * k(i, j, 1) * de[ndl + j]) + de[ndl + i] * k(i, j, 2) * de[ndl + j];
      energies[size_t(ib - 1) + size_t(nb) * size_t(c)] = 0.5 * w;
    }
  }
}

void QOR_G6_MAT_KC_CONSTRUIRE(int& ier, VUES::VueK KB, VUES::VueV WB) {
  ier = 0;
  QOR_M6_MATRICE::M6_MAT_KC_ALLOUER_DEB_COLS(KB, ier);
  if (ier != 0) return;
  G6_HAUTEURS(true, KB);
  QOR_M6_MATRICE::M6_MAT_KC_FIN_MAJ_H_COLS(KB, WB, ier, true);
  if (ier != 0) return;
  QOR_M6_MATRICE::M6_MAT_K_COPIER_KC(KB, WB, ier);
}

void QOR_G6_EQUATION_NOEUD(int equation, int& noeud, int& direction, VUES::VueK KB) {
  QOR_M6_MATRICE::M6_NOEUD_DIRECTION(equation, KB, noeud, direction);
}

void G6_FIXER_NB_FILS(int n) { G6_NB_FILS = n; }

void G6_INIT_PROFIL_K(int& ier, VUES::VueK KB, VUES::VueV WB) { LOC_INIT_MATRICE_GLOBALE(ier, KB, WB); }

void G6_ECRIRE_MR_LOC(int IB, std::span<const int> LST_NUM_EXT_BAR, int ndl,
                      std::span<const double> MR_LOC, std::string_view titre) {
  LOC_DUMP_BARRE(IB, LST_NUM_EXT_BAR, ndl, MR_LOC, titre);
}

void G6_ASSEMBLER_APPUIS_K(VUES::VueK KB, VUES::VueV WB) { LOC_ASSEMBLER_APPUIS(KB, WB); }

void G6_MAJ_APPUIS_DN(std::span<const double> DN, VUES::VueK KB, VUES::VueV WB) {
  const std::size_t ndl = std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB));
  LOC_MAJ_APPUIS_AVEC(
      [&](std::span<double> d, std::int32_t rang) {
        const std::size_t e0 = std::size_t(std::max(rang - 1, 0)) * ndl;
        for (std::size_t k = 0; k < d.size(); ++k) d[k] = rang >= 1 && e0 + k < DN.size() ? DN[e0 + k] : 0.0;
      },
      KB, WB);
}

void G6_FORCES_APPUIS(std::span<const double> DN, std::span<double> F, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const double p = QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(KB, WB);
  for (int j = 1; j <= QOR_M3_APPUIS::M3_APPUIS_MAX(KB); ++j) {
    if (!QOR_M3_APPUIS::M3_APPUI_EST_ACTIF(j, KB)) continue;
    const int rang = QOR_M3_APPUIS::M3_APPUI_RG_NOEUD(j, KB);
    const std::size_t e0 = std::size_t(rang - 1) * std::size_t(ndl);
    if (rang < 1 || e0 + std::size_t(ndl) > std::min(DN.size(), F.size())) continue;
    double R[G6_NDL_MAX] = {};
    if (!G6_FORCE_APPUI(j, p, DN.data() + e0, R, KB, WB)) continue;
    for (int d = 0; d < ndl; ++d) F[e0 + std::size_t(d)] += R[d];
  }
}

}  // namespace QOR_G6_MATRICE
