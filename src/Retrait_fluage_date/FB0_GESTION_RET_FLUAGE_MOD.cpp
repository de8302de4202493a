// Fibre creep and shrinkage of concrete bars.
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Retrait_fluage_date/FB00_RET_FLUAG_FIB_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMFLUAGE_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMRETRAIT_MOD.hpp"

namespace FB0_GESTION_RET_FLUAGE_MOD {

namespace {

using namespace FB00_RET_FLUAG_FIB_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

bool FB0_POINT_VALIDE(std::int32_t point) { return point >= 1 && point <= MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE; }

// A call's first steps: the point checked, the store started, the bar's
// record copied out. False with the status: 2 the point, 3 no store, or the
// store's reading status.
bool FB0_LIRE_BARRE(std::int32_t point, std::int32_t barre, FB00_BAR_FIB& b, int& ier) {
  if (!FB0_POINT_VALIDE(point)) return (ier = FB0_POINT), false;
  if (!FB00_NB_FIB_PE) return (ier = FB0_NON_INITIALISE), false;
  ier = FB0_OK;
  FB00_LIRE_BAR_FIBRE(FB00_TAB_FIB, b, barre, ier);
  return ier == 0;
}

std::int32_t FB0_NB_FIB_PE(std::int32_t point) {
  const auto& n = *FB00_NB_FIB_PE;
  return point >= 1 && std::size_t(point) <= n.size() ? n[std::size_t(point - 1)] : 0;
}

// A study point's definition on the kernel: its bar and absolute abscissa.
bool FB0_LIRE_POINT(std::int32_t point, double L, std::int32_t& barre, double& x, VUES::VueV WB, VUES::VueK KB) {
  int type_abscisse = 0, type_point = 0, b = 0, e = 0;
  QRN::QRN_DEF_LECT_PTETUD_BAR(0, point, b, type_abscisse, x, type_point, WB, KB, e);
  if (e != 0) return false;
  barre = b;
  if (type_abscisse == 0) x *= L;
  return true;
}

// Fibres of a section from its inverse characteristics c (1/A, 1/I or
// 1/Iy, 1/Iz) and its extreme-fibre distances d: weights SI, ordinates YI,
// ZI that keep the area, the centroid and the second moments. A grid has no
// area: its two fibres lie at its faces, with the weights that give its
// second moment (I / (d1 d2) in all), so that a difference between the
// faces' shrinkage bends it by that difference over the depth, in any units.
// False when the distances of a direction do not add up to a positive depth.
bool FB0_FIBRES_SECTION(int type_pb, std::span<const double> c, std::span<const double> d, std::span<double> SI,
                        std::span<double> YI, std::span<double> ZI) {
  const bool grille = type_pb == QOR_TYPE_PB::PB_GRILLE;
  const double h = grille ? c[1] * d[0] * d[1] : c[0];
  const double l = h > 0.0 ? 1.0 / h : 1.0;  // the area in frames, I / (d1 d2) in grids
  auto racine = [h](double produit) { return produit > 0.0 ? std::sqrt(h / produit) : 0.0; };
  if (type_pb != QOR_TYPE_PB::PB_ESPACE) {
    const double d1 = d[0], d2 = d[1];
    if (d1 + d2 <= 0.0) return false;
    const double u = racine(c[1] * d1 * d2);
    YI[0] = u * d1, YI[1] = -u * d2;
    SI[0] = l * d2 / (d1 + d2), SI[1] = l * d1 / (d1 + d2);
    return true;
  }
  const double a = d[0], b = d[1], cc = d[2], e = d[3];
  if (a + cc <= 0.0 || b + e <= 0.0) return false;
  const double u = racine(c[2] * a * cc), w = racine(c[1] * b * e);
  const double lp = l / ((a + cc) * (b + e));
  const double y[] = {u * a, -u * cc, u * a, -u * cc}, z[] = {w * b, w * b, -w * e, -w * e};
  const double s[] = {lp * (b * cc + e * a - a * b), lp * (a * b - b * cc + cc * e), lp * (cc * e - e * a + a * b),
                      lp * (e * a + b * cc - cc * e)};
  for (int j = 0; j < 4; ++j) SI[j] = s[j], YI[j] = y[j], ZI[j] = z[j];
  return true;
}

// The extreme-fibre distances of a bar as its fibre record gives them along
// it (the values of its stations); false when the bar has no active record.
bool FB0_LIRE_VW(std::int32_t barre, std::vector<double>& vw) {
  MDL_BAR_FIBRE_MOD::BAR_FIB fib;
  int e = 0;
  MDL_BAR_FIBRE_MOD::MDL_LIRE_BAR_FIBRE(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB, fib, barre, e);
  if (e != 0 || !MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_ACTIF(fib)) return false;
  std::int32_t nb_vw = 0;
  MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_VW(fib, nb_vw);
  vw.assign(std::size_t(std::max(nb_vw, 0)), 0.0);
  MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_VW(fib, nb_vw, vw);
  return true;
}

// The free strain of the fibre at (y, z) from the values eps of the extreme
// fibres at the faces at distances d (those of FB0_FIBRES_SECTION): linear
// between the two faces of a plane section, y = d1 and y = -d2; bilinear
// between the four corners of a space section, (d1, d2), (-d3, d2), (d1,
// -d4), (-d3, -d4), in the order of its fibres. A free strain linear across
// the section thus reaches each fibre as it is at its place, and bends the
// section by the faces' difference over the depth.
double FB0_LIBRE_A_LA_FIBRE(int type_pb, std::span<const double> d, std::span<const double> eps, double y,
                            double z) {
  auto part = [](double x, double haut, double bas) { return haut + bas > 0.0 ? (x + bas) / (haut + bas) : 0.5; };
  if (type_pb != QOR_TYPE_PB::PB_ESPACE) {
    const double s = part(y, d[0], d[1]);
    return eps[1] + (eps[0] - eps[1]) * s;
  }
  const double s = part(y, d[0], d[2]), r = part(z, d[1], d[3]);
  return r * (s * eps[0] + (1.0 - s) * eps[1]) + (1.0 - r) * (s * eps[2] + (1.0 - s) * eps[3]);
}

}  // namespace

void FB0_GERE_DATE_COURANTE(int mode, double& date) {
  if (mode == 1)
    PHAS_GERE_MOD::PHAS_DATE_COURANTE() = date;
  else
    date = PHAS_GERE_MOD::PHAS_DATE_COURANTE();
}

void FB0_INIT_GESTION_FIBRES(int& ier) {
  FB00_NB_VAL_FIB = NB_VAL_FIBRE;
  ier = FB0_OK;
  FB00_NB_FIB_PE.emplace(std::size_t(std::max(MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE, 0)), 0);
  FB00_TAB_BAR_FIB_VIDER(FB00_TAB_FIB);
  FB00_TAB_BAR_FIB_ALLOUER(FB00_TAB_FIB, MDL_MODELE_MOD::MDL_NB_BAR, ier);
}

void FB0_GERE_FIBRES_SE(int mode, std::int32_t barre, std::int32_t point, std::int32_t nb_pe_barre,
                        std::int32_t& nb_fib, std::span<double> SI, std::span<double> YI, std::span<double> ZI,
                        int& ier) {
  FB00_BAR_FIB b;
  if (!FB0_LIRE_BARRE(point, barre, b, ier)) return;
  const bool espace = MDL_MODELE_MOD::MDL_NB_COORD == 3;
  FB00_PE_FIB pe;
  if (mode == 1) {
    const auto n = std::size_t(std::max(nb_fib, 0));
    if (SI.size() < n || YI.size() < n || (espace && ZI.size() < n)) return void(ier = FB0_LIGNES);
    if (FB0_NB_FIB_PE(point) < nb_fib && FB00_FIB_NB_PE(b) == 0) {
      FB00_TAB_PE_FIB_ALLOUER(b, nb_pe_barre, ier);
      if (ier != 0) return;
      FB00_PE_FIB_FIXER_ACTIF(b, true);
    }
    if (FB00_I_PE(b, point) == 0) FB00_PE_FIB_AJOUTER_NUM_PE(b, point, ier);
    if (ier != 0) return;
    FB00_LIRE_PE_FIBRE(b, pe, FB00_I_PE(b, point), ier);
    if (ier != 0) return;
    (*FB00_NB_FIB_PE)[std::size_t(point - 1)] = nb_fib;
    std::vector<double> eff(n * std::size_t(FB00_NB_VAL_FIB), 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      eff[i] = SI[i], eff[n + i] = YI[i];
      if (espace) eff[2 * n + i] = ZI[i];
    }
    FB00_PE_FIB_FIXER_EFF(pe, nb_fib, FB00_NB_VAL_FIB, eff);
    FB00_FIXER_PE_FIBRE(b, pe, FB00_I_PE(b, point), ier);
    if (ier == 0) FB00_FIXER_BAR_FIBRE(FB00_TAB_FIB, b, barre, ier);
    return;
  }
  nb_fib = 0;
  if (!b.ACTIF) return void(ier = FB0_INACTIF);
  nb_fib = FB0_NB_FIB_PE(point);
  if (mode == -1) return;
  const std::int32_t k = FB00_I_PE(b, point);
  if (k == 0) return;
  FB00_LIRE_PE_FIBRE(b, pe, k, ier);
  if (ier != 0) return;
  std::int32_t lignes = 0, colonnes = 0;
  FB00_PE_FIB_LIRE_EFF(pe, lignes, colonnes);
  // only the rows the table holds, into outputs long enough
  const std::int32_t n = std::min(nb_fib, lignes);
  if (std::int32_t(std::min(SI.size(), YI.size())) < n || (espace && std::int32_t(ZI.size()) < n))
    return void(ier = FB0_LIGNES);
  for (std::int32_t i = 1; i <= n; ++i) {
    SI[std::size_t(i - 1)] = colonnes >= 1 ? pe.eff(i, 1) : 0.0;
    YI[std::size_t(i - 1)] = colonnes >= 2 ? pe.eff(i, 2) : 0.0;
    if (espace) ZI[std::size_t(i - 1)] = colonnes >= 3 ? pe.eff(i, 3) : 0.0;
  }
}

void FB0_GERE_FLUAGE_SE(int mode, std::int32_t barre, std::int32_t point, std::int32_t& nb_fib, const Historique& H,
                        int& ier) {
  FB00_BAR_FIB b;
  if (!FB0_LIRE_BARRE(point, barre, b, ier)) {
    if (ier != FB0_POINT) ier = FB0_ILLISIBLE;  // the history knows one reading failure
    return;
  }
  const std::int32_t k = FB00_I_PE(b, point);
  if (k == 0) return void(ier = FB0_INACTIF);
  FB00_PE_FIB pe;
  FB00_LIRE_PE_FIBRE(b, pe, k, ier);
  if (ier != 0) return;
  if (!b.ACTIF) return void(ier = FB0_INACTIF);
  const std::int32_t n = FB0_NB_FIB_PE(point);
  std::int32_t lignes = 0, colonnes = 0;
  FB00_PE_FIB_LIRE_EFF(pe, lignes, colonnes);
  if (lignes != n) return void(ier = FB0_LIGNES);
  if (colonnes != NB_VAL_FIBRE) return void(ier = FB0_COLONNES);
  for (const auto& h : H)
    if (std::int32_t(h.size()) < n) return void(ier = FB0_LIGNES);
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto ii = std::size_t(i - 1);
    for (int c = 0; c < 9; ++c) {
      double& v = pe.eff(i, 4 + c);
      if (mode == 1)
        v = H[std::size_t(c)][ii];
      else if (mode == 2)
        v = (c == 0 || c == 8) ? v + H[std::size_t(c)][ii] : H[std::size_t(c)][ii];
      else
        H[std::size_t(c)][ii] = v;
    }
  }
  if (mode != 1 && mode != 2) {
    nb_fib = n;
    return;
  }
  FB00_FIXER_PE_FIBRE(b, pe, k, ier);
  if (ier == 0) FB00_FIXER_BAR_FIBRE(FB00_TAB_FIB, b, barre, ier);
}

void FB0_LIRE_FIBRES_ETAT(std::int32_t barre, std::int32_t point, std::int32_t& nb_fib, std::vector<double>& colonnes,
                          int& ier) {
  ier = FB0_OK;
  nb_fib = 0;
  colonnes.clear();
  if (!FB00_NB_FIB_PE || !FB0_POINT_VALIDE(point)) return;
  FB00_BAR_FIB b;
  int e = 0;
  FB00_LIRE_BAR_FIBRE(FB00_TAB_FIB, b, barre, e);
  if (e != 0 || !b.ACTIF || FB00_I_PE(b, point) == 0) return;  // a point without fibres
  std::int32_t n = 0;
  FB0_GERE_FIBRES_SE(-1, barre, point, 0, n, {}, {}, {}, ier);
  if (ier != 0 || n <= 0) return;
  if (n > NB_FIB_MAX) return void(ier = FB0_LIGNES);
  const auto nf = std::size_t(n);
  const auto dim = std::size_t(MDL_MODELE_MOD::MDL_NB_COORD);
  std::array<double, NB_FIB_MAX> SI{}, YI{}, ZI{};
  FB0_GERE_FIBRES_SE(0, barre, point, 0, n, SI, YI, ZI, ier);
  if (ier != 0) return;
  std::array<std::array<double, NB_FIB_MAX>, 9> h{};
  Historique H;
  for (std::size_t c = 0; c < 9; ++c) H[c] = h[c];
  FB0_GERE_FLUAGE_SE(0, barre, point, n, H, ier);
  if (ier != 0) return;
  colonnes.assign(nf * (dim + 9), 0.0);
  const std::array<const double*, 3> donnees = {SI.data(), YI.data(), ZI.data()};
  for (std::size_t c = 0; c < dim; ++c) std::copy_n(donnees[c], nf, colonnes.begin() + std::ptrdiff_t(c * nf));
  for (std::size_t c = 0; c < 9; ++c) std::copy_n(h[c].begin(), nf, colonnes.begin() + std::ptrdiff_t((dim + c) * nf));
  nb_fib = n;
}

void FB0_FIXER_FIBRES_ETAT(std::int32_t barre, std::int32_t point, std::int32_t nb_fib,
                           std::span<const double> colonnes, int& ier) {
  ier = FB0_OK;
  const auto dim = std::size_t(MDL_MODELE_MOD::MDL_NB_COORD);
  if (nb_fib <= 0) return;
  const auto nf = std::size_t(nb_fib);
  if (nb_fib > NB_FIB_MAX || colonnes.size() < nf * (dim + 9)) return void(ier = FB0_LIGNES);
  std::array<std::array<double, NB_FIB_MAX>, 3> d{};
  for (std::size_t c = 0; c < dim; ++c) std::copy_n(colonnes.begin() + std::ptrdiff_t(c * nf), nf, d[c].begin());
  const std::int32_t nb_pe =
      barre >= 1 && std::size_t(barre) <= PRS_MOD::PRS_NB_PE.size() ? PRS_MOD::PRS_NB_PE[std::size_t(barre - 1)] : 0;
  std::int32_t n = nb_fib;
  FB0_GERE_FIBRES_SE(1, barre, point, nb_pe, n, d[0], d[1], d[2], ier);
  if (ier != 0) return;
  std::array<std::array<double, NB_FIB_MAX>, 9> h{};
  Historique H;
  for (std::size_t c = 0; c < 9; ++c) {
    std::copy_n(colonnes.begin() + std::ptrdiff_t((dim + c) * nf), nf, h[c].begin());
    H[c] = std::span<double>(h[c].data(), nf);
  }
  FB0_GERE_FLUAGE_SE(1, barre, point, n, H, ier);
}

void FB0_INIT_FLUAGE_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = FB0_OK;
  double L = 0.0;
  QRN::QRN_LECT_LONGUEUR_BAR(barre, L, WB, KB, ier);
  if (ier != 0) return;
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB, dim = MDL_MODELE_MOD::MDL_NB_COORD;
  const std::int32_t nb_fib = 2 * dim - 2;
  for (std::int32_t k = 1; k <= MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE; ++k) {
    std::int32_t b = 0;
    double x = 0.0;
    if (!FB0_LIRE_POINT(k, L, b, x, WB, KB) || b != barre) continue;
    std::array<int, 4> icar{};
    std::array<double, 8> cara{};
    double L2 = 0.0;
    QRN::QRN_LECT_CARA_PTE_BAR(barre, x, icar, L2, cara, WB, KB, ier);
    if (ier != 0) return;
    std::vector<double> vw;
    if (!FB0_LIRE_VW(barre, vw)) return void(ier = FB0_SECTION);
    std::array<double, NB_FIB_MAX> d{};
    QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, dim, vw, L > 0.0 ? x / L : 0.0, d);
    std::array<double, NB_FIB_MAX> SI{}, YI{}, ZI{};
    if (!FB0_FIBRES_SECTION(type_pb, cara, d, SI, YI, ZI)) return void(ier = FB0_SECTION);
    int e = 0;
    std::int32_t n = nb_fib;
    const std::int32_t nb_pe = std::size_t(barre) <= PRS_MOD::PRS_NB_PE.size() ? PRS_MOD::PRS_NB_PE[std::size_t(barre - 1)] : 0;
    FB0_GERE_FIBRES_SE(1, barre, k, nb_pe, n, SI, YI, ZI, e);
    if (e != 0) return void(ier = FB0_DEFINITION);
    std::array<double, NB_FIB_MAX> zero{};
    Historique h;
    h.fill(zero);
    FB0_GERE_FLUAGE_SE(1, barre, k, n, h, e);  // a history at zero
  }
}

namespace {

// Working values of one fibre of a study section during a step.
struct FibrePas {
  double SI = 0, YI = 0, ZI = 0;
  double DFI = 0;
  FB1_CALCUL_DEFORMFLUAGE_MOD::EtatFibre PF{};
  double CTI = 0;        // accumulated stress; then the step's stress increment
  double fluage = 0;     // creep increment of the step
  double libre = 0;      // free strain of the step (creep + shrinkage)
};

// Adds the imposed generalised strains XF (NDL at x1, NDL at x2) of a
// segment of the bar as a load of kind 12; the facade's status. The
// curvature of XF is that of the fibres (a shorter upper fibre, sagging,
// positive), which is the plane frame's; a grid's bending is about local y,
// whose rotation is -dw/dx: its curvature goes with the opposite sign.
int FB0_AJOUTER_SEGMENT(int type_pb, std::int32_t barre, double x1, double x2, std::span<const double> XF,
                        VUES::VueV WA, VUES::VueV WB, VUES::VueK KB) {
  int e = 0;
  const std::array<double, 2> abscisses{x1, x2};
  std::array<double, 12> valeurs{};
  std::copy(XF.begin(), XF.end(), valeurs.begin());
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    const std::size_t ndl = XF.size() / 2;
    valeurs[ndl - 1] = -valeurs[ndl - 1], valeurs[2 * ndl - 1] = -valeurs[2 * ndl - 1];
  }
  const std::span<const double> imposees(valeurs.data(), XF.size());
  QRN_NOYAU_COMPATIBILITE::QRN_CHARGE_BAR(barre, 12, 1, abscisses, 0, imposees, WA, WB, KB, e);
  return e;
}

// The fibres of one study point and their history, read from the store.
int FB0_LIRE_FIBRES(std::int32_t barre, std::int32_t point, std::vector<FibrePas>& f) {
  int e = 0;
  std::int32_t n = 0;
  FB0_GERE_FIBRES_SE(-1, barre, point, 0, n, {}, {}, {}, e);
  if (e != 0) return e;
  n = std::clamp(n, 0, NB_FIB_MAX);
  std::array<double, NB_FIB_MAX> SI{}, YI{}, ZI{};
  FB0_GERE_FIBRES_SE(0, barre, point, 0, n, SI, YI, ZI, e);
  if (e != 0) return e;
  std::array<std::array<double, NB_FIB_MAX>, 9> h{};
  Historique H;
  for (std::size_t c = 0; c < 9; ++c) H[c] = h[c];
  FB0_GERE_FLUAGE_SE(0, barre, point, n, H, e);
  if (e != 0) return e;
  f.assign(std::size_t(std::clamp(n, 0, NB_FIB_MAX)), FibrePas{});
  for (std::size_t j = 0; j < f.size(); ++j) {
    f[j].SI = SI[j], f[j].YI = YI[j], f[j].ZI = ZI[j], f[j].DFI = h[0][j], f[j].CTI = h[8][j];
    for (std::size_t c = 0; c < 7; ++c) f[j].PF[c] = h[c + 1][j];
  }
  return 0;
}

// Records the step of the fibres: creep and stress increments, the laws' state.
int FB0_ECRIRE_PAS(std::int32_t barre, std::int32_t point, const std::vector<FibrePas>& f) {
  std::array<std::array<double, NB_FIB_MAX>, 9> h{};
  for (std::size_t j = 0; j < f.size(); ++j) {
    h[0][j] = f[j].fluage, h[8][j] = f[j].CTI;
    for (std::size_t c = 0; c < 7; ++c) h[c + 1][j] = f[j].PF[c];
  }
  Historique H;
  for (std::size_t c = 0; c < 9; ++c) H[c] = h[c];
  int e = 0;
  std::int32_t n = std::int32_t(f.size());
  FB0_GERE_FLUAGE_SE(2, barre, point, n, H, e);
  return e;
}

}  // namespace

// Fibre j at ordinates (y, z) with the section's inverse constants c:
//   plane frame  sigma = N/A - M y/I,               a = SI/A, b = SI y/I
//   grid         sigma = M y/I,                     a = 0,    b = SI y/I
//   space frame  sigma = N/A - Mz y/Iz + My z/Iy,   a = SI/A, b = SI y/Iz, g = SI z/Iy
// plus the fibre's accumulated stress. With eps_j its free strain
// (shortening +), the section takes the axial strain -sum a eps, the
// curvature sum b eps (and -sum g eps about y), and fibre j keeps the stress
// Eb (y kz - e0 [- z ky] - eps_j) of the compatible strain minus its own; a
// grid, which carries no axial force, shortens freely by the fibres' mean
// free strain (e0 = -sum SI eps / sum SI in that stress), though it has no
// axial strain to impose on its bars.
void FB0_DEFORMFLUAGERETRAITSSDEFORMBETON(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, std::int32_t barre,
                                          const BetonBarre& beton, std::int32_t nb_sets, double dt, double t,
                                          Exposition& expo, VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, int& ier,
                                          Echec* echec) {
  ier = FB0_OK;
  Echec origine = Echec::SECTION;
  struct Rapport {  // the origin of a failure, given on every return
    const int& ier;
    const Echec& origine;
    Echec* sortie;
    ~Rapport() {
      if (sortie) *sortie = ier == 0 ? Echec::AUCUN : origine;
    }
  } rapport{ier, origine, echec};
  if (barre < 1 || barre > MDL_MODELE_MOD::MDL_NB_BAR) return void(ier = FB0_BARRE);
  nb_sets = std::clamp(nb_sets, 0, NB_FIB_MAX);
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  const int ndl = type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  std::array<double, 12> XF{};
  std::array<double, NB_FIB_MAX> DRT{};
  // shrinkage of each exposure set over the step
  if (beton.loi_retrait != 0)
    for (std::int32_t i = 0; i < nb_sets; ++i) {
      int e = 0;
      FB1_CALCUL_DEFORMRETRAIT_MOD::FB1_CALCUL_DEFORMRETRAIT(
          r, beton.loi_retrait, dt, t, beton.fc28, beton.fck, beton.ciment, expo.ERF[i], expo.ROH[i], expo.RM[i],
          expo.H[i], expo.ROS[i], expo.EA[i], DRT[i], e);
      if (e != 0) return void((origine = Echec::LOI, ier = e + 2));
    }
  int nb = 0, e = 0;
  QRN::QRN_LECT_NB_PTE_BAR(barre, nb, KB, e);
  std::vector<int> points(std::size_t(std::max(nb, 0)), 0);
  if (e == 0 && nb > 0) QRN::QRN_LECT_NUM_PTE_BAR(barre, nb, points, KB, e);
  if (e != 0) points.clear();
  double L = 0.0;
  QRN::QRN_LECT_LONGUEUR_BAR(barre, L, WB, KB, e);
  if (e != 0) return void(ier = FB0_BARRE);
  const double eps = L / 10000.0;
  // the faces' shrinkage reaches each fibre at its place: the faces' distances
  std::vector<double> vw;
  if (beton.loi_retrait != 0 && !FB0_LIRE_VW(barre, vw)) return void(ier = FB0_SECTION);
  const int dim = MDL_MODELE_MOD::MDL_NB_COORD;
  double x1 = 0.0, x = 0.0;
  bool premier = true;
  std::vector<FibrePas> f;
  for (const int point : points) {
    std::int32_t b = 0;
    if (!FB0_LIRE_POINT(point, L, b, x, WB, KB)) return void(ier = FB0_POINT);
    std::array<int, 4> icar{};
    std::array<double, 8> c{};
    double L2 = 0.0;
    QRN::QRN_LECT_CARA_PTE_BAR(barre, x, icar, L2, c, WB, KB, ier);
    if (ier != 0) return;
    ier = FB0_LIRE_FIBRES(barre, point, f);
    if (ier != 0) return void(origine = Echec::FIBRES);
    std::array<double, NB_FIB_MAX> d{};
    if (beton.loi_retrait != 0)
      QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, dim, vw, L > 0.0 ? x / L : 0.0, d);
    // the section's forces on the bar's side: those listed plus their jump
    // (just before a concentrated load at the bar's end, not after it)
    std::array<double, 6> E{}, saut{};
    PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(0, point, std::span<double>(E.data(), std::size_t(ndl)), WB, e);
    PHAS_GERE_RESU_MOD::PHAS_GERE_SAUT_SE(0, point, std::span<double>(saut.data(), std::size_t(ndl)), WB, e);
    for (std::size_t k = 0; k < std::size_t(ndl); ++k) E[k] += saut[k];
    std::fill(XF.begin() + ndl, XF.begin() + 2 * ndl, 0.0);
    double& e0 = XF[std::size_t(ndl)];           // axial strain, extension +
    double& kz = XF[std::size_t(2 * ndl - 1)];   // curvature about z
    double ky_nul = 0.0;
    double& ky = type_pb == QOR_TYPE_PB::PB_ESPACE ? XF[10] : ky_nul;  // curvature about y
    double poids = 0.0, moyenne = 0.0;  // sum SI, sum SI eps
    for (std::size_t j = 0; j < f.size(); ++j) {
      FibrePas& fj = f[j];
      const double y = fj.YI, z = fj.ZI;
      double sigma = 0.0, a = 0.0, bz = c[1] * y * fj.SI, g = 0.0;
      if (type_pb == QOR_TYPE_PB::PB_PLAN) {
        sigma = E[0] * c[0] - E[2] * y * c[1], a = c[0] * fj.SI;
      } else if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
        sigma = E[2] * y * c[1];
      } else {
        sigma = E[0] * c[0] - E[5] * y * c[2] + E[4] * z * c[1];
        a = c[0] * fj.SI, bz = c[2] * y * fj.SI, g = c[1] * z * fj.SI;
      }
      sigma += fj.CTI;
      fj.fluage = 0.0;
      if (beton.loi_fluage != 0 && j < std::size_t(nb_sets)) {
        FB1_CALCUL_DEFORMFLUAGE_MOD::FB1_CALCUL_DEFORMFLUAGE(
            r, beton.loi_fluage, beton.temps_equivalent, dt, t, sigma, fj.DFI, fj.PF, beton.E, beton.fc28,
            expo.ERF[j], beton.fck, beton.ciment, expo.ROH[j], expo.RM[j], expo.H[j], expo.ROS[j], fj.fluage, e);
        if (e != 0) return void((origine = Echec::LOI, ier = e + 2));
      }
      fj.libre = fj.fluage + (beton.loi_retrait != 0 ? FB0_LIBRE_A_LA_FIBRE(type_pb, d, DRT, y, z) : 0.0);
      e0 -= a * fj.libre;
      kz += bz * fj.libre;
      ky -= g * fj.libre;
      poids += fj.SI, moyenne += fj.SI * fj.libre;
    }
    // A grid has no axial force: the mean of its fibres' free strains is
    // free to take place, as a frame's axis takes it; it stresses no fibre.
    const double e0_fibres =
        type_pb == QOR_TYPE_PB::PB_GRILLE ? (poids > 0.0 ? -moyenne / poids : 0.0) : e0;
    for (FibrePas& fj : f) fj.CTI = beton.Eb * (fj.YI * kz - e0_fibres - fj.ZI * ky - fj.libre);
    ier = FB0_ECRIRE_PAS(barre, point, f);
    if (ier != 0) return void(origine = Echec::FIBRES);
    // the segment from the previous point (or a constant one from the origin)
    if (premier) {
      premier = false;
      std::copy(XF.begin() + ndl, XF.begin() + 2 * ndl, XF.begin());
      if (x > eps) ier = FB0_AJOUTER_SEGMENT(type_pb, barre, 0.0, x, std::span(XF.data(), std::size_t(2 * ndl)), WA, WB, KB);
    } else {
      ier = FB0_AJOUTER_SEGMENT(type_pb, barre, x1, x, std::span(XF.data(), std::size_t(2 * ndl)), WA, WB, KB);
    }
    x1 = x;
    std::copy(XF.begin() + ndl, XF.begin() + 2 * ndl, XF.begin());
  }
  if (!premier && ier == 0 && L - x > eps)
    ier = FB0_AJOUTER_SEGMENT(type_pb, barre, x, L, std::span(XF.data(), std::size_t(2 * ndl)), WA, WB, KB);
}

}  // namespace FB0_GESTION_RET_FLUAGE_MOD
