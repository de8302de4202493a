// Bar envelopes of a time history at the study sections of a results record.
//
// Choices where the walk would otherwise divide by zero or read past a table:
// a bar with one study point takes the envelope at the first rank; a rank the
// envelope record does not hold reads as the first rank (the record's tables
// are read where they stand, never copied past their extent); a bar pivot
// naming no position of the section (beyond the generalised stresses) is
// warned about like one the section does not study. The fibre table is
// consulted without a status: a structure without fibres has none, which is
// no failure.
#include "BD/LOC_ETUDE_BARRES_ENV_MOD.hpp"

#include <algorithm>
#include <new>
#include <vector>

#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace LOC_ETUDE_BARRES_ENV_MOD {

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace R = QOR_RESU_RESULTATS;
using BD_VOISINS_RESULTATS_MOD::EnveloppeHistoire;
using BD_VOISINS_RESULTATS_MOD::Table3;

// The five blocks of positions of a section.
enum Bloc : int { BLOC_FORCES, BLOC_CONTRAINTES, BLOC_DEPLA, BLOC_PRESSIONS, BLOC_CONTR_G };

struct Dimensions {
  int ndl = 0, s = 0, npos = 0, ncg = 0;
  int y() const { return 2 * ndl + 2 * s; }
  Bloc bloc(int j) const {  // j from 1
    if (j <= ndl) return BLOC_FORCES;
    if (j <= ndl + s) return BLOC_CONTRAINTES;
    if (j <= 2 * ndl + s) return BLOC_DEPLA;
    if (j <= y()) return BLOC_PRESSIONS;
    return BLOC_CONTR_G;
  }
};

// Entry (row, rank, extreme) of an envelope table; a rank the record does
// not hold reads as rank 1, a row or extreme beyond it as 0.
double ENV_VALEUR(const Table3& t, std::int32_t ligne, int rang, int k, std::int32_t nb_max_pe) {
  if (ligne < 1 || ligne > t.n1 || k < 1 || k > t.n3 || t.n2 < 1) return 0.0;
  if (rang > std::min(t.n2, std::max(nb_max_pe, 1))) rang = 1;
  return t(ligne, rang, k);
}

// Minimum and maximum of the value of code c of block `bloc` for bar i at
// section k of n.
void ENV_EXTREMES(const EnveloppeHistoire& e, const Dimensions& d, Bloc bloc, int c, std::int32_t i, int k, int n,
                  double& vmin, double& vmax) {
  const Table3* t = nullptr;
  int w = d.ndl;
  switch (bloc) {
    case BLOC_FORCES: t = &e.force_b_env; break;
    case BLOC_CONTRAINTES: t = &e.ctr_b_env; w = d.s; break;
    case BLOC_DEPLA: t = &e.depla_b_env; break;
    case BLOC_PRESSIONS: t = &e.press_b_env; w = d.s; break;
    case BLOC_CONTR_G: t = &e.ctrg_b_env; w = d.ncg; c -= 20; break;
  }
  const std::int32_t ligne = (i - 1) * w + c;
  // Displacements: slot 1 of the three (displacement, velocity, acceleration).
  auto k_extreme = [&](int extreme) { return bloc == BLOC_DEPLA ? 1 + 3 * (extreme - 1) : extreme; };
  const int kx = k_extreme(1), kn = k_extreme(2);
  vmax = LOC_INTERPOLER_RANG(n, k, ENV_VALEUR(*t, ligne, 1, kx, e.nb_max_pe), ENV_VALEUR(*t, ligne, 2, kx, e.nb_max_pe));
  vmin = LOC_INTERPOLER_RANG(n, k, ENV_VALEUR(*t, ligne, 1, kn, e.nb_max_pe), ENV_VALEUR(*t, ligne, 2, kn, e.nb_max_pe));
}

bool ENV_BARRE_ACTIVE(std::int32_t i) {
  return i >= 1 && std::size_t(i) <= PRS_MOD::PRS_LST_ACTIF_BAR.size() && PRS_MOD::PRS_LST_ACTIF_BAR[std::size_t(i - 1)];
}

// The codes that apply to bar i: a generalised stress only where its
// definition gives the bar a type.
void ENV_ETUDES_BARRE(std::span<const std::int32_t> tout,
                      std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> defs, std::int32_t i,
                      std::vector<std::int32_t>& etudes) {
  for (std::size_t j = 0; j < tout.size(); ++j) {
    const std::int32_t c = tout[j];
    etudes[j] = c;
    if (c <= 20) continue;
    const std::size_t k = std::size_t(c - 20);
    const bool applique = k <= defs.size() && std::int64_t(defs[k - 1].types.size()) >= i &&
                          defs[k - 1].types[std::size_t(i - 1)] != 0;
    if (!applique) etudes[j] = 0;
  }
}

// Clears in `etudes` the blocks a section does not study.
void ENV_ETUDES_SECTION(const Dimensions& d, int forme, bool fibres, int v0, std::vector<std::int32_t>& etudes) {
  bool garde[5] = {true, true, true, true, true};
  if (forme == 1) garde[BLOC_PRESSIONS] = false;
  if (!fibres) garde[BLOC_CONTRAINTES] = false;
  switch (v0) {
    case 1:
      garde[BLOC_DEPLA] = garde[BLOC_PRESSIONS] = false;
      break;
    case 2:
      garde[BLOC_FORCES] = garde[BLOC_CONTRAINTES] = garde[BLOC_CONTR_G] = false;
      break;
    case 3:
      break;
    default:
      std::fill(std::begin(garde), std::end(garde), false);
  }
  for (int j = 1; j <= d.npos; ++j)
    if (!garde[d.bloc(j)]) etudes[std::size_t(j - 1)] = 0;
}

}  // namespace

void LOC_ETUDE_BARRES_ENV(int type, std::int32_t numero, R::RESU_STR& record,
                          std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> tab_cont_gen,
                          std::span<const std::int32_t> tab_etudes_tout, const std::array<std::int32_t, 3>& pivots,
                          std::int32_t& nb_se_total, std::int32_t& nb_tabs_30, VUES::VueV WB, VUES::VueK KB,
                          int& ier) {
  nb_se_total = 0;
  ier = ENV_OK;
  Dimensions d;
  d.ndl = R::RESU_NDL_TYPE_PB(MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.type_pb);
  d.s = d.ndl == 6 ? 4 : 2;
  d.npos = std::int32_t(tab_etudes_tout.size());
  d.ncg = std::int32_t(tab_cont_gen.size());
  const std::int32_t B = std::max(MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.nb_barres, 0);
  try {
    // The most study points of an active bar of the kernel.
    int W = 0;
    for (std::int32_t i = 1; i <= B; ++i) {
      bool actif = false;
      int code = 0;
      QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_ETAT_ACTIVATION(i, actif, code, KB);
      if (!actif) continue;
      int n = 0;
      QRN_NOYAU_COMPATIBILITE::QOR_G5_NBRE_PTS_BARRE(i, n, code, KB);
      if (code != 0) {
        ier = code;
        return;
      }
      W = std::max(W, n);
    }
    if (type != R::RES_HISTOIRE) {
      ier = ENV_ABSENT;
      return;
    }
    EnveloppeHistoire env;
    bool trouve = false;
    BD_VOISINS_RESULTATS_MOD::VOISINS().TIM_GEN_ENV_LIRE_EN_BD(numero, env, trouve, ier);
    if (ier != 0) return;
    if (!trouve) {
      ier = ENV_ABSENT;
      return;
    }
    nb_tabs_30 = R::RESU_NBRE_TABS_30(d.npos);
    std::vector<std::int32_t> etudes_bar(std::size_t(d.npos)), etudes(std::size_t(d.npos)), codage;
    codage.resize(std::size_t(nb_tabs_30));
    std::vector<double> vmin(std::size_t(d.npos)), vmax(std::size_t(d.npos));
    std::vector<bool> pos_ok(std::size_t(d.npos));
    std::vector<int> points(std::size_t(std::max(W, 0)));
    const std::int32_t P = pivots[2];
    const int pos_pivot = P <= 20 ? P : d.y() + P - 20;

    for (std::int32_t i = 1; i <= B; ++i) {
      if (!ENV_BARRE_ACTIVE(i)) continue;
      int n = 0, e_points = 0, e_cara = 0;
      Q::QRN_LECT_NB_PTE_BAR(i, n, KB, e_points);
      if (std::size_t(std::max(n, 0)) > points.size()) points.resize(std::size_t(n));
      Q::QRN_LECT_NUM_PTE_BAR(i, n, points, KB, e_points);
      std::array<int, 4> desc{};
      std::array<double, 8> caras{};
      double L = 0;
      Q::QRN_LECT_CARA_PTE_BAR(i, 0.0, desc, L, caras, WB, KB, e_cara);
      const bool fibres = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(i) && MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(i)->ACTIF;
      ENV_ETUDES_BARRE(tab_etudes_tout, tab_cont_gen, i, etudes_bar);
      nb_se_total += n;
      R::RESU_ALLOC_RES_BAR(record, i, n);
      if (n <= 0) {
        ier = e_points != 0 ? e_points : e_cara;
        if (ier != 0) return;
        continue;
      }
      for (int k = 1; k <= n; ++k) {
        const int p = points[std::size_t(k - 1)];
        int bar = 0, tx = 0, tp = 0, code = 0;
        double xs = 0;
        QRN_NOYAU_COMPATIBILITE::QOR_G5_LIRE_POINT(p, bar, tx, xs, tp, code, KB, WB);
        if (code != 0) {
          ier = code;
          return;
        }
        const double x = QRN_NOYAU_COMPATIBILITE::QOR_G5_X_ABSOLU_POINT(p, KB, WB);
        const int v0 = QRN_NOYAU_COMPATIBILITE::QOR_G5_TYPE_V0_POINT(p, KB);
        etudes = etudes_bar;
        ENV_ETUDES_SECTION(d, desc[0], fibres, v0, etudes);
        int m = 0;
        for (std::size_t j = 0; j < etudes.size(); ++j) {
          pos_ok[j] = etudes[j] >= 1;
          m += pos_ok[j];
        }
        R::RESU_CODAGE_SE(pos_ok, codage);
        R::RESU_POINTER_SE(record, k);
        if (P > 0 && (pos_pivot > d.npos || etudes[std::size_t(pos_pivot - 1)] == 0)) {
          QORERR_MOD::QORERR_SIGNALER(1059, type, numero);
        }
        int t = 0;
        for (int j = 1; j <= d.npos; ++j) {
          const int c = etudes[std::size_t(j - 1)];
          if (c == 0) continue;
          ENV_EXTREMES(env, d, d.bloc(j), c, i, k, n, vmin[std::size_t(t)], vmax[std::size_t(t)]);
          ++t;
        }
        if (P < 0) {
          R::RESU_ALLOC_RES_SE(record, x, 0, nb_tabs_30);
          continue;
        }
        R::RESU_ALLOC_RES_SE(record, x, m, nb_tabs_30);
        auto v = R::RESU_POINTEURS_RES_SE(record);
        std::copy(codage.begin(), codage.end(), v.codage.begin());
        std::copy_n(vmin.begin(), m, v.premier.begin());
        std::copy_n(vmax.begin(), m, v.second.begin());
      }
    }
  } catch (const std::bad_alloc&) {
    QORERR_MOD::QORERR_SIGNALER(2100, 1, 0);
    ier = ENV_ALLOCATION;
  }
}

}  // namespace LOC_ETUDE_BARRES_ENV_MOD
