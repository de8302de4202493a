// The eccentricity coefficients of the deck bars of a space frame.
#include "Surch/SURCH_0_CALCUL_EXCENTREMENT_MOD.hpp"

#include <cmath>

#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace SURCH_0_CALCUL_EXCENTREMENT_MOD {

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;

constexpr int MSG_BARRE = 3008;
// Texts of message 3008 chosen by its status.
constexpr int TXT_MEMOIRE = 1, TXT_VERTICALE = 5;
// Below this horizontal length of its direction a bar is vertical.
constexpr double HORIZONTALE_MIN = 1e-7;

std::int32_t LOC_NUM_EXT(std::span<const std::int32_t> nums_ext, int b) {
  return b >= 1 && std::size_t(b) <= nums_ext.size() ? std::abs(nums_ext[std::size_t(b - 1)]) : b;
}

// A global vector of 6 components turned into the axes of bar b.
std::array<double, 6> LOC_LOCAL(int b, const std::array<double, 6>& glo, VUES::VueV WB, VUES::VueK KB) {
  std::array<double, 6> loc{};
  std::array<double, 6> g = glo;
  int e = 0;
  Q::QRN_LECT_VECTEUR_BAR0(0, b, loc, g, WB, KB, e);
  return loc;
}

}  // namespace

std::vector<int> LOC_SENS_BARRES(std::span<const int> barres, VUES::VueV WB, VUES::VueK KB) {
  std::vector<int> sens(barres.size(), 1);
  if (barres.size() < 2) return sens;
  const auto noeuds = [&](int b) {
    std::array<int, 2> n{};
    int nb = 0, e = 0;
    Q::QRN_DEF_LECT_NOEUDS_BAR(0, b, nb, n, WB, KB, e);
    return n;
  };
  const auto n1 = noeuds(barres[0]), n2 = noeuds(barres[1]);
  if (!(n1[1] == n2[1] || n1[1] == n2[0])) sens[0] = -1;
  int c = sens[0] > 0 ? n1[1] : n1[0];
  for (std::size_t i = 1; i < barres.size(); ++i) {
    const auto n = noeuds(barres[i]);
    if (c == n[0]) {
      c = n[1];
    } else {
      sens[i] = -1;
      c = n[0];
    }
  }
  return sens;
}

void SURCH_0_CALCUL_EXCENT_COEFFS_M_LOC(std::span<const int> barres, std::span<const std::int32_t> nums_ext,
                                        std::span<std::int32_t> ILOC, std::span<const std::int32_t> IGLO,
                                        Excentrements& exc, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = EXC_OK;
  const std::size_t n = barres.size();
  exc.EXC_Y.assign(n, 0.0);
  exc.EXC_Z.assign(n, 0.0);
  exc.M_FX.assign(n, {});
  exc.M_FZ.assign(n, {});
  const bool forces_locales = ILOC[0] + ILOC[1] + ILOC[2] > 0;
  if ((!forces_locales && IGLO[0] == 0 && IGLO[2] == 0) || n == 0) return;
  const std::vector<int> sens = LOC_SENS_BARRES(barres, WB, KB);
  for (std::size_t i = 0; i < n; ++i) {
    const int b = barres[i];
    const double s = sens[i];
    std::array<double, 3> c{};
    int e = 0;
    Q::QRN_LECT_COEFF_DIR_BAR(b, c, KB, WB, e);
    if (e != 0) {
      // The kernel's codes 2 to 4 are the message's texts 2 to 4.
      QORERR_MOD::QORERR_SIGNALER(MSG_BARRE, e == 1 ? TXT_MEMOIRE : LOC_NUM_EXT(nums_ext, b), e);
      ier = EXC_ECHEC;
      return;
    }
    // The horizontal transverse direction, to the left of the travel.
    double t1 = -s * c[1], t2 = s * c[0];
    const double r = std::hypot(c[0], c[1]);
    if (r > HORIZONTALE_MIN) {
      t1 /= r;
      t2 /= r;
    } else {
      QORERR_MOD::QORERR_SIGNALER(MSG_BARRE, LOC_NUM_EXT(nums_ext, b), TXT_VERTICALE);
      t1 = 0.0, t2 = 1.0;
    }
    if (forces_locales) {
      const auto t = LOC_LOCAL(b, {t1, t2, 0, 0, 0, 0}, WB, KB);
      exc.EXC_Y[i] = t[1];
      exc.EXC_Z[i] = t[2];
      if (t[1] != 0.0) ILOC[3] = ILOC[5] = 1;
      if (t[2] != 0.0) ILOC[3] = ILOC[4] = 1;
    }
    // The moment t x F of a unit global force F at the offset t.
    const auto moments = [&](const std::array<double, 6>& m, std::array<double, 3>& cible) {
      const auto loc = LOC_LOCAL(b, m, WB, KB);
      for (int k = 0; k < 3; ++k) {
        if (loc[std::size_t(3 + k)] == 0.0) continue;
        cible[std::size_t(k)] = loc[std::size_t(3 + k)];
        ILOC[std::size_t(3 + k)] = 1;
      }
    };
    if (IGLO[0] > 0) moments({0, 0, 0, 0, 0, -t2}, exc.M_FX[i]);
    if (IGLO[2] > 0) moments({0, 0, 0, t2, -t1, 0}, exc.M_FZ[i]);
  }
}

}  // namespace SURCH_0_CALCUL_EXCENTREMENT_MOD
