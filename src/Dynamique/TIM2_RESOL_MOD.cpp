// TIM2_RESOL_MOD: the convoy on the deck (see the header).
#include "Dynamique/TIM2_RESOL_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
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
  l.interne = [](std::int32_t barre) {
    std::int32_t interne = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(barre, interne);
    return interne;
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

namespace {

// Each loaded piece of the convoy's footprints with its head at s: its
// element's shares (PartElement), the direction coefficients in global axes
// and the axle's weight.
using Piece = std::function<void(const PartElement& p, const std::array<double, 6>& coef, double poids)>;
void LOC_PIECES(const CHAINE_TABLIER& chaine, double s, const CONVOI_DYN& convoi, double r, int NDL,
                const LectureBarres& lect, const Piece& piece) {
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
      piece(p, coef, e.POIDS);
    }
  }
}

}  // namespace

void LOC_CONSTRUIRE_R_TAB(const CHAINE_TABLIER& chaine, double s, const CONVOI_DYN& convoi, double q, bool& prepare,
                          double& r, std::span<double> MAT_R_TAB, int NDL, const LectureBarres& lect) {
  std::fill(MAT_R_TAB.begin(), MAT_R_TAB.end(), 0.0);
  if (!prepare) {
    r = TIM2_DECALAGE(convoi);
    prepare = true;
  }
  const std::size_t ndl = std::size_t(std::clamp(NDL, 0, 6));
  LOC_PIECES(chaine, s, convoi, r, NDL, lect, [&](const PartElement& p, const std::array<double, 6>& coef, double poids) {
    const auto k = std::size_t(p.k);
    const std::int32_t n[2] = {chaine.NUMS_NOEUDS[k - 1], chaine.NUMS_NOEUDS[k]};
    const double part[2] = {p.part1, p.part2};
    for (int j = 0; j < 2; ++j) {
      const std::size_t base = ndl * std::size_t(n[j] - 1);
      for (std::size_t m = 0; m < ndl && base + m < MAT_R_TAB.size(); ++m)
        MAT_R_TAB[base + m] += coef[m] * q * part[j] * poids;
    }
  });
}

std::function<void(double t, std::span<double> p)> TIM2_CHARGE_CONVOI(const CHAINE_TABLIER& chaine,
                                                                       const CONVOI_DYN& convoi, double q, double v,
                                                                       int NDL, const LectureBarres& lect) {
  // The step solves for the state at t: its load is the convoy's at t.
  return [&chaine, &convoi, &lect, q, v, NDL, prepare = false, r = 0.0](double t, std::span<double> p) mutable {
    LOC_CONSTRUIRE_R_TAB(chaine, v * t, convoi, q, prepare, r, p, NDL, lect);
  };
}

std::function<void(double t, std::vector<TIM1_RESOL_MOD::ChargeBarre>& charges)> TIM2_CHARGES_BARRES_CONVOI(
    const CHAINE_TABLIER& chaine, const CONVOI_DYN& convoi, double q, double v, int NDL, const LectureBarres& lect) {
  return [&chaine, &convoi, &lect, q, v, NDL, r = TIM2_DECALAGE(convoi)](
             double t, std::vector<TIM1_RESOL_MOD::ChargeBarre>& charges) {
    charges.clear();
    const std::size_t ndl = std::size_t(std::clamp(NDL, 0, 6));
    LOC_PIECES(chaine, v * t, convoi, r, NDL, lect, [&](const PartElement& p, const std::array<double, 6>& coef, double poids) {
      const double phi = p.part1 + p.part2;
      if (!(phi > 0.0)) return;
      const std::int32_t b = chaine.NUMS_BARRES[std::size_t(p.k) - 1];
      TIM1_RESOL_MOD::ChargeBarre c{lect.interne ? lect.interne(b) : b, p.part2 / phi, {}};
      for (std::size_t m = 0; m < ndl; ++m) c.valeurs[m] = coef[m] * q * phi * poids;
      charges.push_back(c);
    });
  };
}

EntreeTablier& TIM2_TABLIER() {
  static EntreeTablier e("tablier des surcharges mobiles", [](std::vector<std::int32_t>& barres, bool& trouve, int& ier) {
    barres.clear();
    trouve = false;
    QORERR_MOD::QOR_NON_DISPONIBLE("tablier des surcharges mobiles", ier);
    ier = 1;
  });
  return e;
}

EntreeConvoi& TIM2_CONVOI() {
  static EntreeConvoi e("convois des surcharges mobiles", [](std::int32_t, int, CONVOI_DYN& c, bool& trouve, int& ier) {
    c = {};
    trouve = false;
    QORERR_MOD::QOR_NON_DISPONIBLE("convois des surcharges mobiles", ier);
    ier = 1;
  });
  return e;
}


namespace {
std::vector<std::int32_t> HISTOIRES_CALCULEES;  // the histories of the last run
}  // namespace

bool TIM2_HISTOIRE_CALCULEE(std::int32_t n) {
  return std::find(HISTOIRES_CALCULEES.begin(), HISTOIRES_CALCULEES.end(), n) != HISTOIRES_CALCULEES.end();
}

int TIM2_PREPARER(VUES::VueK KB, VUES::VueV WB) {
  HISTOIRES_CALCULEES.clear();
  int ier = 0;
  QRN::QOR_H6_MAT_MC_CONSTRUIRE(ier, KB, WB);  // the mass system of the initial accelerations
  if (ier == 0) return 0;
  QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 6, 0);
  return TIM1_RESOL_MOD::TIM1_RESOLUTION;
}

int TIM2_HISTOIRE_NOYAU(const HistoireDyn& h, bool tous_pas, bool avec_c, VUES::VueK KB, VUES::VueV WB) {
  TIM1_RESOL_MOD::Histoire t;
  t.numero = h.numero;
  t.methode = h.methode;
  t.alpha = h.alpha;
  t.dt = h.pas_temps;
  t.nb_pas = h.nb_pas;
  t.pivots = h.pivots;
  t.titre = h.titre;
  t.charge = h.charge;
  t.charges_barres = h.charges_barres;
  const int ier = TIM1_RESOL_MOD::TIM1_HISTOIRE_NOYAU(t, tous_pas, avec_c, KB, WB);
  if (ier == 0 && h.nb_pas > 0) HISTOIRES_CALCULEES.push_back(h.numero);
  return ier;
}

// The number of steps of a convoy run: over its duration, else until the
// convoy has gone L + 2 Lc from the deck's start.
int TIM2_NB_PAS(double duree, double dt, double avance, double long_tablier, double long_convoi) {
  // A quotient a rounding below a whole number (0.3 / 0.1) keeps that number.
  constexpr double JEU = 1.0e-9;
  if (duree > 0.0) return dt >= 1.0e-4 ? int(std::min(duree / dt * (1.0 + JEU), 2.0e9)) : 1;
  if (!(avance > 0.0)) return 0;
  return int(std::min((long_convoi + (long_convoi + long_tablier)) / avance * (1.0 + JEU), 2.0e9)) + 1;
}

void TIM2_ANALYSE_HHT_CONVOI(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                             VUES::VueK KB, VUES::VueV WB) {
  namespace DC = DYN_DYN_CONVOI_MOD;
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("- Resolution analyse temporelle pour charge mobile - ");
  QORERR_MOD::QORERR_ECRIRE_CANAUX("");
  ier = TIM2_PREPARER(KB, WB);
  if (ier != 0) return;
  std::vector<std::int32_t> barres;
  bool trouve = false;
  TIM2_TABLIER()(barres, trouve, ier);
  if (ier != 0) return;
  if (!trouve) {  // nothing to carry the convoys: said, and the run fails
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 24);
    ier = 1;
    return;
  }
  const LectureBarres lect = TIM2_LECTURE_NOYAU(KB, WB);
  CHAINE_TABLIER chaine;
  std::int32_t fautive = 0;
  ier = LOC_NOEUDS_TAB(barres, lect, chaine, fautive);
  if (ier != 0 || barres.empty()) {
    QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_BASE, 4, fautive);  // a deck that cannot carry a convoy
    ier = 1;
    return;
  }
  const int ndl = QRN::QRN_NB_DDL(KB);
  for (const std::int32_t num : histoires) {
    QORERR_MOD::QORERR_ECRIRE_CANAUX("   - Dynamique Charge Mobile : " + std::to_string(num));
    DC::DYN_CONVOI_STR run;
    DC::DYN_DYN_CONVOI_LIRE_EN_BD(run, num, trouve, ier);
    if (ier != 0) return;
    if (!trouve) {
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 26, num, "convoi dynamique");
      continue;
    }
    CONVOI_DYN convoi;
    TIM2_CONVOI()(run.NUM_CONVOI, ndl, convoi, trouve, ier);
    if (ier != 0) return;
    if (!trouve) {  // still not defined: a crossing of nothing, refused and named
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 29, num, std::to_string(run.NUM_CONVOI));
      continue;
    }
    if (convoi.ESSIEUX.empty()) {  // a crossing of nothing: refused, not a history at rest
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_CALCUL, 25, run.NUM_CONVOI);
      ier = 1;
      return;
    }
    const double v = DC::DYN_DYN_CONVOI_VITESSE(run), dt = DC::DYN_DYN_CONVOI_PAS_TEMPS(run);
    if (!(v > 0.0)) {
      QORERR_MOD::QORERR_SIGNALER(TIM1_RESOL_MOD::TIM1_MSG_BASE, 5, num);
      ier = 1;
      return;
    }
    HistoireDyn h;
    h.numero = num;
    DC::DYN_DYN_CONVOI_LIRE_METHODE(run, h.methode, h.alpha);
    h.pas_temps = dt;
    h.nb_pas = TIM2_NB_PAS(DC::DYN_DYN_CONVOI_TEMPS(run), dt, v * dt, chaine.LONG_TABLIER, convoi.LONGUEUR);
    h.pivots = run.PIVOTS;
    h.titre.assign(convoi.TITRE.begin(), convoi.TITRE.end());
    h.charge = TIM2_CHARGE_CONVOI(chaine, convoi, run.COEF_CHARGES, v, ndl, lect);
    h.charges_barres = TIM2_CHARGES_BARRES_CONVOI(chaine, convoi, run.COEF_CHARGES, v, ndl, lect);
    ier = TIM2_HISTOIRE_NOYAU(h, tous_pas, avec_c, KB, WB);
    if (ier != 0) return;
  }
}
}  // namespace TIM2_RESOL_MOD
