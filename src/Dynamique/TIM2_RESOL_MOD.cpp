// TIM2_RESOL_MOD: the convoy on the deck (see the header).
#include "Dynamique/TIM2_RESOL_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace TIM2_RESOL_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;

// The footprint's length is never taken below this (a length, model units).
constexpr double IMPACT_MIN = 0.1;

// 1-based index of the last node at or before x (scanning from the deck's
// end; 1 before the deck start, nX when none answers).
std::int32_t LOC_NOEUD_AVANT(std::span<const double> X, double x) {
  const auto nX = std::int32_t(X.size());
  if (x < 0.0) return 1;
  for (std::int32_t j = nX; j >= 1; --j)
    if (X[std::size_t(j - 1)] <= x) return j;
  return nX;
}

}  // namespace

LectureBarres TIM2_LECTURE_NOYAU(VUES::VueK KB, VUES::VueV WB) {
  LectureBarres l;
  l.geometrie = [KB, WB](std::int32_t barre, std::int32_t& n1, std::int32_t& n2, double& longueur) {
    std::int32_t interne = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(barre, interne);
    int noeuds[2] = {0, 0}, ier = 0;
    QRN::QOR_G4_BAR_LIRE_NOEUDS(interne, noeuds, ier, KB);
    n1 = noeuds[0];
    n2 = noeuds[1];
    if (ier != 0) return ier;
    QRN::QRN_LECT_LONGUEUR_BAR(interne, longueur, WB, KB, ier);
    return ier;
  };
  l.tourner = [KB, WB](std::int32_t barre, std::span<const double> loc, std::span<double> glb) {
    std::int32_t interne = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(barre, interne);
    QRN::ROTB_GEN_ROT_V_VERS_GLB(glb, interne, loc, KB, WB);
  };
  return l;
}

int LOC_NOEUDS_TAB(std::span<const std::int32_t> barres, const LectureBarres& lect, CHAINE_TABLIER& chaine,
                   std::int32_t& barre_fautive) {
  const std::size_t nb = barres.size();
  chaine.NUMS_BARRES.assign(barres.begin(), barres.end());
  chaine.NUMS_NOEUDS.assign(nb + 1, 0);
  chaine.TAB_XL.assign(nb + 1, 0.0);
  chaine.LONG_TABLIER = 0.0;
  barre_fautive = 0;
  for (std::size_t i = 0; i < nb; ++i) {
    std::int32_t n1 = 0, n2 = 0;
    double l = 0.0;
    const int ier = lect.geometrie(barres[i], n1, n2, l);
    if (ier != 0) {
      barre_fautive = barres[i];
      return ier;
    }
    if (i == 0) {
      chaine.NUMS_NOEUDS[0] = n1;
    } else if (n1 != chaine.NUMS_NOEUDS[i]) {
      barre_fautive = barres[i];
      return TIM2_CHAINE_ROMPUE;
    }
    chaine.NUMS_NOEUDS[i + 1] = n2;
    chaine.LONG_TABLIER += l;
    chaine.TAB_XL[i + 1] = chaine.LONG_TABLIER;
  }
  return TIM2_OK;
}

double TIM2_DECALAGE(const CONVOI_DYN& convoi) {
  double lo = 0.0, hi = 0.0;
  for (const auto& e : convoi.ESSIEUX) {
    lo = std::min(lo, e.X - e.IMPACT / 2.0);
    hi = std::max(hi, e.X + e.IMPACT / 2.0);
  }
  return std::max(0.0, std::max(convoi.LONGUEUR, hi - lo) - convoi.LONGUEUR);
}

std::vector<PartElement> TIM2_PARTS_ESSIEU(std::span<const double> X, double c, double I) {
  std::vector<PartElement> parts;
  const auto nX = std::int32_t(X.size());
  if (nX < 2 || !(I > 0.0)) return parts;
  const auto x = [&](std::int32_t j) { return X[std::size_t(j - 1)]; };
  const double u = c - I / 2.0, w = c + I / 2.0;
  const std::int32_t t = LOC_NOEUD_AVANT(X, u), v = LOC_NOEUD_AVANT(X, w);
  // One loaded piece [a, b] of element k: its fraction of the weight at its
  // middle, shared by the lever rule.
  const auto piece = [&](std::int32_t k, double a, double b) {
    const double l = b - a, z = a + l / 2.0, L = x(k + 1) - x(k);
    if (!(l > 0.0) || !(L > 0.0)) return;
    const double phi = l / I, g = (z - x(k)) / L;
    parts.push_back({k, (1.0 - g) * phi, g * phi});
  };
  if (t == v) {
    if (t >= nX || w < 0.0) return parts;  // beyond the last node, or before the deck
    piece(t, std::max(u, x(t)), w);
  } else if (t < v) {
    for (std::int32_t k = t; k <= v && k < nX; ++k)
      piece(k, k == t ? std::max(x(t), u) : x(k), k == v ? std::min(w, x(v + 1)) : x(k + 1));
  }
  return parts;
}

void LOC_CONSTRUIRE_R_TAB(const CHAINE_TABLIER& chaine, double s, const CONVOI_DYN& convoi, double q, bool& prepare,
                          double& r, std::span<double> MAT_R_TAB, int NDL, const LectureBarres& lect) {
  std::fill(MAT_R_TAB.begin(), MAT_R_TAB.end(), 0.0);
  if (!prepare) {
    r = TIM2_DECALAGE(convoi);
    prepare = true;
  }
  if (convoi.ESSIEUX.empty() || (!convoi.OK_GLO && !convoi.OK_LOC)) return;
  const std::size_t ndl = std::size_t(std::clamp(NDL, 0, 6));
  std::array<double, 6> coef{}, coef_loc{};
  for (const auto& e : convoi.ESSIEUX) {
    const double I = std::max(IMPACT_MIN, e.IMPACT);
    for (const auto& p : TIM2_PARTS_ESSIEU(chaine.TAB_XL, s - r - e.X, I)) {
      const auto k = std::size_t(p.k);
      if (convoi.OK_LOC) {
        std::copy_n(convoi.COEF_LOC.begin(), ndl, coef_loc.begin());
        lect.tourner(chaine.NUMS_BARRES[k - 1], std::span<const double>(coef_loc.data(), ndl),
                     std::span<double>(coef.data(), ndl));
      } else {
        coef = convoi.COEF_GLO;
      }
      const std::int32_t n[2] = {chaine.NUMS_NOEUDS[k - 1], chaine.NUMS_NOEUDS[k]};
      const double part[2] = {p.part1, p.part2};
      for (int j = 0; j < 2; ++j) {
        const std::size_t base = ndl * std::size_t(n[j] - 1);
        for (std::size_t m = 0; m < ndl && base + m < MAT_R_TAB.size(); ++m)
          MAT_R_TAB[base + m] += coef[m] * q * part[j] * e.POIDS;
      }
    }
  }
}

void LOC_ANNUL_APPUI(std::span<double> X, int& ier, VUES::VueK KB) {
  const int ndl = QRN::QRN_NB_DDL(KB);
  const std::int32_t nb_appuis = MDL_MODELE_MOD::MDL_NB_APPUI;
  if (nb_appuis <= 0) return;
  // The lowest-numbered active support of each node decides.
  std::vector<std::int32_t> premier(std::size_t(std::max(MDL_MODELE_MOD::MDL_NB_NOEUD, 0)) + 1, 0);
  std::vector<int> type(std::size_t(nb_appuis) + 1, 0);
  for (std::int32_t s = 1; s <= nb_appuis; ++s) {
    bool actif = false;
    QRN::QOR_G3_APPUI_ETAT_ACTIVATION(s, actif, ier, KB);
    if (!actif) continue;
    int t = 0, noeud = 0;
    QRN::QOR_G3_APPUI_LIRE(s, t, noeud, ier, KB);
    if (noeud >= 1 && std::size_t(noeud) < premier.size() && premier[std::size_t(noeud)] == 0) {
      premier[std::size_t(noeud)] = s;
      type[std::size_t(s)] = t;
    }
  }
  bool bloque[6];
  for (std::size_t i = 1; i < premier.size(); ++i) {
    const std::int32_t s = premier[i];
    if (s == 0 || type[std::size_t(s)] != 1000) continue;
    std::fill(std::begin(bloque), std::end(bloque), false);
    QRN::QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(s, std::span<bool>(bloque, std::size_t(ndl)), ier, KB);
    for (int j = 0; j < ndl; ++j) {
      const std::size_t e = (i - 1) * std::size_t(ndl) + std::size_t(j);
      if (bloque[j] && e < X.size()) X[e] = 0.0;
    }
  }
}

}  // namespace TIM2_RESOL_MOD
