// The kernel phase of the critical-load run: tensions left out unless asked,
// the modes ordered and stored in "+DZZ0". References: the Euler loads of a
// pinned-pinned column, n² π² EI / L² for mode n (Timoshenko & Gere 1961,
// §2.1); the torsional load G J A / Ip of a column held against twist at its
// ends, without warping stiffness (ibid. §5.3).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Exemples/ModesDenses.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "../Noyau_elements/ZoneElements.hpp"
#include "Calcul/QOR_CALCUL_CHARGE_CRITIQUE_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

namespace CRIT = QOR_CALCUL_CHARGE_CRITIQUE_MOD;
namespace DZZ = DZZ_TABMODS_MODE_CRITIQUE_BD_MOD;
constexpr double E = 2.1e11, I = 1e-4, L = 5.0;
constexpr double PE = std::numbers::pi * std::numbers::pi * E * I / (L * L);
constexpr int NEL = 12;

// A pinned-pinned plane-frame column of NEL elements along x.
struct Colonne {
  ZoneElements z{210, NEL + 1, NEL, 2, 0, 1 << 18};
  std::vector<int> lst;
  Colonne() : lst(NEL + 1) {
    for (int i = 1; i <= NEL + 1; ++i) z.noeud(i, {L * (i - 1) / NEL, 0.0});
    Section s;
    s.Sx = 1e-2;
    s.Iy = s.Iz = I;
    for (int b = 1; b <= NEL; ++b) {
      z.barre(b, b, b + 1, E, E / 2.6, s);
      lst[std::size_t(b)] = 100 + b;
    }
    z.appui_rigide(1, 1, {true, true, false});
    z.appui_rigide(2, NEL + 1, {false, true, false});
  }
  DZZ::TABMODS lancer(const std::vector<double>& fix, const std::vector<double>& var, CRIT::Demande d, int& ier) {
    CRIT::QOR_CHARGE_CRITIQUE_NOYAU(lst, fix, var, d, nullptr, NEL + 1, NEL, z.KB, z.WB, ier);
    DZZ::TABMODS t;
    bool present = false;
    int e = 0;
    DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, e);
    return t;
  }
};

}  // namespace

// The base's tables are given back at the end, so that a later test can
// start the program in the same process.
class ChargeCritique : public qor_test_bd::BaseTest {
 protected:
  void TearDown() override {
    qor_test_bd::BaseTest::TearDown();
    VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  }
};

TEST_F(ChargeCritique, DeuxModesOrdonnesEtStockesParLesDeuxMethodes) {
  int e = -1;
  DZZ::DZZ_TABMODS_ECRIRE_INITIAL(10, false, e);  // the start-up table: at most 10 modes
  ASSERT_EQ(e, 0);
  for (int methode : {1, 2}) {
    SCOPED_TRACE(methode);
    Colonne c;
    int ier = -1;
    CRIT::Demande d;
    d.methode = methode;
    const auto t = c.lancer({}, std::vector<double>(2 * NEL, 1.0), d, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(DZZ::DZZ_TABMODS_NB_MODE(t), 2);  // two by default
    EXPECT_NEAR(t.MODES[0].NC, PE, 2e-4 * PE);
    EXPECT_NEAR(t.MODES[1].NC, 4 * PE, 2e-3 * 4 * PE);
    EXPECT_EQ(t.TAB_XS_BAR.n1, NEL);
    EXPECT_NEAR(t.TAB_XS_BAR(NEL, 2), L / NEL, 1e-12);
    // The pinned ends do not move across.
    EXPECT_EQ(t.MODES[0].TAB_DEPLA_N(1, 2), 0.0);
    EXPECT_EQ(t.MODES[0].TAB_DEPLA_N(NEL + 1, 2), 0.0);
  }
}

TEST_F(ChargeCritique, TractionIgnoreeSaufSiLeParametreLeDemande) {
  // Lower half compressed (+1), upper half in tension (-1). Without the
  // option the tensions count as 0: the same coefficient as a loading that
  // compresses the lower half alone; with it, the tension stiffens.
  std::vector<double> mixte(2 * NEL), moitie(2 * NEL);
  for (int b = 1; b <= NEL; ++b)
    for (int k = 0; k < 2; ++k) {
      mixte[std::size_t(2 * (b - 1) + k)] = b <= NEL / 2 ? 1.0 : -1.0;
      moitie[std::size_t(2 * (b - 1) + k)] = b <= NEL / 2 ? 1.0 : 0.0;
    }
  int ier = -1;
  CRIT::Demande d;
  d.nb_modes = 1;
  const double sans = Colonne().lancer({}, mixte, d, ier).MODES.at(0).NC;
  ASSERT_EQ(ier, 0);
  const double ref = Colonne().lancer({}, moitie, d, ier).MODES.at(0).NC;
  EXPECT_NEAR(sans, ref, 1e-6 * ref);
  d.ok_n_traction = true;
  const double avec = Colonne().lancer({}, mixte, d, ier).MODES.at(0).NC;
  ASSERT_EQ(ier, 0);
  EXPECT_GT(avec, 1.05 * sans);
}

TEST_F(ChargeCritique, ChargeFixeEtRefus) {
  int ier = -1;
  // Without a stored table the parameter file's largest number holds: here 1.
  QOR_PARAMETRES_MOD::NB_MAX_MODES_CRITIQUES = 1;
  CRIT::Demande d;
  d.nb_modes = 1;
  // λ = (P_cr - N_fix) / N_var.
  const double nfix = 0.25 * PE;
  const auto t = Colonne().lancer(std::vector<double>(2 * NEL, nfix), std::vector<double>(2 * NEL, 3.0), d, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(t.MODES.at(0).NC, (PE - nfix) / 3.0, 2e-4 * PE / 3.0);
  // Tension only, option off: no compressed bar, message 1160, nothing stored.
  Colonne().lancer({}, std::vector<double>(2 * NEL, -1.0), d, ier);
  EXPECT_EQ(ier, 1160);
  // A fixed load beyond buckling: the solver refuses K - KG(N_fix).
  Colonne().lancer(std::vector<double>(2 * NEL, 1.2 * PE), std::vector<double>(2 * NEL, 1.0), d, ier);
  EXPECT_EQ(ier, 20);
}

// A cruciform steel column (two plates 200 x 10 mm crossing: A = 4e-3,
// Iy = Iz = 6.683e-6, J = 1.333e-7, Ip = Iy + Iz), 1 m long in 8 bars along
// x, pinned at both ends and held there against twist, under N = 1 MN.
// Its torsional critical coefficient G J A / (Ip N) = 3.22 lies far below
// the flexural one π² E I / (L² N) = 13.85: the first mode is a twist. The
// discrete twist is exact (K and KG of the twist are proportional). The
// section's polar inertia, or Iy + Iz where it gives none.
TEST_F(ChargeCritique, ColonneCruciformeFlambeEnTorsion) {
  constexpr int N_EL = 8;
  constexpr double Lc = 1.0, A = 4e-3, Iyz = 6.683e-6, J = 1.333e-7, N = 1e6, G = E / 2.6;
  const double lambda_t = G * J * A / (2 * Iyz * N), lambda_f = std::numbers::pi * std::numbers::pi * E * Iyz / (Lc * Lc * N);
  ASSERT_LT(lambda_t, 0.25 * lambda_f);
  for (const double ip : {2 * Iyz, 0.0}) {
    for (int methode : {1, 2}) {
      SCOPED_TRACE(testing::Message() << "Ip " << ip << ", method " << methode);
      ZoneElements z(310, N_EL + 1, N_EL, 2, 0, 1 << 18);
      std::vector<int> lst(N_EL + 1);
      for (int i = 1; i <= N_EL + 1; ++i) z.noeud(i, {Lc * (i - 1) / N_EL, 0.0, 0.0});
      Section s;
      s.Sx = A, s.Ix = J, s.Iy = s.Iz = Iyz, s.Ip = ip;
      for (int b = 1; b <= N_EL; ++b) {
        z.barre(b, b, b + 1, E, G, s);
        lst[std::size_t(b)] = b;
      }
      z.appui_rigide(1, 1, {true, true, true, true, false, false});
      z.appui_rigide(2, N_EL + 1, {false, true, true, true, false, false});
      CRIT::Demande d;
      d.methode = methode;
      d.nb_modes = 1;
      int ier = -1;
      CRIT::QOR_CHARGE_CRITIQUE_NOYAU(lst, {}, std::vector<double>(2 * N_EL, N), d, nullptr, N_EL + 1, N_EL, z.KB,
                                      z.WB, ier);
      ASSERT_EQ(ier, 0);
      DZZ::TABMODS t;
      bool present = false;
      DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, ier);
      ASSERT_EQ(DZZ::DZZ_TABMODS_NB_MODE(t), 1);
      EXPECT_NEAR(t.MODES[0].NC, lambda_t, 1e-6 * lambda_t);
      // The middle node twists and does not move across.
      const auto& f = t.MODES[0].TAB_DEPLA_N;
      EXPECT_GT(std::abs(f(N_EL / 2 + 1, 4)), 1e3 * (std::abs(f(N_EL / 2 + 1, 2)) + std::abs(f(N_EL / 2 + 1, 3))));
    }
  }
}

// A column with a tie: the pinned-pinned column of 12 bars, its lower half
// compressed by P and its upper half stretched by P (N = +P, -P). Tensions
// are left out (option 0) or kept (option 1, where they stiffen the
// column); the three lowest critical coefficients, by both methods, against
// a dense solve of the same K and KG: KG is indefinite with the tie, so the
// reference solves KG x = mu K x (K positive definite) and takes
// lambda = 1 / mu over the positive mu. Tensions kept, the coefficient of
// the reduced problem used to come out as 2.09e10 (the reduced KG was
// factorised as if it were a mass).
TEST_F(ChargeCritique, TirantDansLaColonneAvecEtSansTractions) {
  int e = -1;
  DZZ::DZZ_TABMODS_ECRIRE_INITIAL(10, false, e);  // the start-up table: at most 10 modes
  ASSERT_EQ(e, 0);
  const double P = 1e6;
  std::vector<double> n_bar(2 * NEL);
  for (int b = 1; b <= NEL; ++b)
    for (int k = 0; k < 2; ++k) n_bar[std::size_t(2 * (b - 1) + k)] = b <= NEL / 2 ? P : -P;
  for (const bool tractions : {false, true}) {
    // Dense reference: plane freedoms of the 13 nodes, consistent KG
    // (Przemieniecki 1968, eq. 15.13) with N per bar.
    ossature_dense::Ossature o;
    for (int i = 0; i <= NEL; ++i) o.ajouter_noeud({L * i / NEL, 0.0, 0.0});
    for (int b = 0; b < NEL; ++b) {
      ossature_dense::Barre r;
      r.o = b, r.e = b + 1, r.E = E, r.G = E / 2.6, r.A = 1e-2, r.Ix = r.Iy = r.Iz = I;
      o.barres.push_back(r);
    }
    o.bloque[0][0] = o.bloque[0][1] = true;
    o.bloque[NEL][1] = true;
    o.type_probleme(210);
    modes_denses::Mat KG(6 * (NEL + 1), std::vector<double>(6 * (NEL + 1), 0.0));
    const double h = L / NEL;
    for (int b = 0; b < NEL; ++b) {
      const double N = b < NEL / 2 ? P : (tractions ? -P : 0.0);
      const std::array<std::size_t, 4> d{std::size_t(6 * b + 1), std::size_t(6 * b + 5), std::size_t(6 * b + 7),
                                         std::size_t(6 * b + 11)};
      const double k[4][4] = {{6 / (5 * h), 0.1, -6 / (5 * h), 0.1},
                              {0.1, 2 * h / 15, -0.1, -h / 30},
                              {-6 / (5 * h), -0.1, 6 / (5 * h), -0.1},
                              {0.1, -h / 30, -0.1, 2 * h / 15}};
      for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) KG[d[i]][d[j]] += N * k[i][j];
    }
    const auto libres = modes_denses::libres(o);
    const auto mu = modes_denses::generalise(modes_denses::extraire(KG, libres),
                                             modes_denses::extraire(modes_denses::rigidite(o), libres));
    std::vector<double> ref;
    for (auto it = mu.lambda.rbegin(); it != mu.lambda.rend() && *it > 0; ++it) ref.push_back(1.0 / *it);
    ASSERT_GE(ref.size(), 3u);
    for (int methode : {1, 2}) {
      SCOPED_TRACE(testing::Message() << (tractions ? "tensions kept" : "tensions left out") << ", method " << methode);
      CRIT::Demande d;
      d.methode = methode;
      d.nb_modes = 3;
      d.ok_n_traction = tractions;
      int ier = -1;
      const auto t = Colonne().lancer({}, n_bar, d, ier);
      ASSERT_EQ(ier, 0);
      ASSERT_EQ(DZZ::DZZ_TABMODS_NB_MODE(t), 3);
      for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(t.MODES[k].NC, ref[k], 1e-6 * ref[k]) << k + 1;
    }
  }
}

namespace {

// A frame for the tables of closed forms: members cut into bars, each bar
// with its compression under the unit loading and the member's releases at
// its two ends (plane frames: 1 releases the rotation; space frames: 10 both
// bending rotations, 20 the one about y, 30 the one about z).
struct Ossature {
  explicit Ossature(int t) : type(t) {}
  int type;
  struct Barre {
    int o, e;
    double Iy, Iz, N;
    int art_o, art_e;
  };
  std::vector<std::vector<double>> noeuds;
  std::vector<Barre> barres;
  // End offsets (node to bar end, global axes, origin then end) by bar.
  std::vector<std::pair<int, std::vector<double>>> excentrements;
  std::vector<std::pair<int, std::vector<bool>>> appuis;

  int noeud(std::vector<double> x) {
    noeuds.push_back(std::move(x));
    return int(noeuds.size());
  }
  // The member from node a to node b in n bars of inertias Iy, Iz under the
  // compression N; art_o releases its end at a, art_e its end at b.
  void membre(int a, int b, int n, double Iy, double Iz, double N, int art_o = 0, int art_e = 0) {
    const std::vector<double> xa = noeuds[std::size_t(a - 1)], xb = noeuds[std::size_t(b - 1)];
    int prec = a;
    for (int k = 1; k <= n; ++k) {
      int suiv = b;
      if (k < n) {
        std::vector<double> x = xa;
        for (std::size_t d = 0; d < x.size(); ++d) x[d] += (xb[d] - xa[d]) * k / n;
        suiv = noeud(x);
      }
      barres.push_back({prec, suiv, Iy, Iz, N, k == 1 ? art_o : 0, k == n ? art_e : 0});
      prec = suiv;
    }
  }
  // The critical factors of the first nb_modes modes (subspace iteration).
  std::vector<double> facteurs(int nb_modes, int& ier) const {
    const int nn = int(noeuds.size()), nb = int(barres.size());
    ZoneElements z(type, nn, nb, int(appuis.size()), 0, 1 << 18);
    for (int i = 1; i <= nn; ++i) z.noeud(i, noeuds[std::size_t(i - 1)]);
    std::vector<int> lst(static_cast<std::size_t>(nb), 0);
    std::vector<double> n_bar(std::size_t(2 * nb));
    for (int b = 1; b <= nb; ++b) {
      const Barre& r = barres[std::size_t(b - 1)];
      Section s;
      s.Sx = 1.0, s.Ix = 2e-4, s.Iy = r.Iy, s.Iz = r.Iz;  // axially rigid, as the closed forms
      z.barre(b, r.o, r.e, E, E / 2.6, s, r.art_o, r.art_e, false);
      for (const auto& [num, exc] : excentrements) {
        if (num != b) continue;
        int e = -1;
        QOR_M5_BARRES::M5_BAR_FIXER_TAB_EXC(b, exc, e, z.KB, z.WB);
        EXPECT_EQ(e, 0);
      }
      z.activer_barre(b);
      lst[std::size_t(b - 1)] = b;
      n_bar[std::size_t(2 * (b - 1))] = n_bar[std::size_t(2 * (b - 1) + 1)] = r.N;
    }
    for (std::size_t j = 0; j < appuis.size(); ++j) z.appui_rigide(int(j + 1), appuis[j].first, appuis[j].second);
    CRIT::Demande d;
    d.nb_modes = nb_modes;
    CRIT::QOR_CHARGE_CRITIQUE_NOYAU(lst, {}, n_bar, d, nullptr, nn, nb, z.KB, z.WB, ier);
    DZZ::TABMODS t;
    bool present = false;
    int e = 0;
    DZZ::DZZ_TABMODS_LIRE_EN_BD(t, present, e);
    std::vector<double> f;
    for (const DZZ::MODE_STR& m : t.MODES) f.push_back(m.NC);
    return f;
  }
};

// The root of f between a and b (f changing sign once), by bisection.
template <class F>
double racine(F f, double a, double b) {
  for (int k = 0; k < 200; ++k) {
    const double m = 0.5 * (a + b);
    (f(a) * f(m) <= 0 ? b : a) = m;
  }
  return 0.5 * (a + b);
}

}  // namespace

// Struts and frames whose compressed bars are released at one or both ends,
// against closed forms (Timoshenko & Gere 1961, §2.1-2.3 for Euler's cases;
// the others derived below). A released end takes the bar's geometric
// stiffness with the release, as its elastic stiffness does: a pin-pin bar
// keeps only the string stiffness N/L of its chord. h = 5, EI = 21000 (kN,
// m), unit compression: the factor is the critical load.
//  - braced cantilever: a cantilever h carrying at its head a strut b hinged
//    at both ends, whose far end is held across; with k² = P/EI, the head's
//    sway d and the strut's push P d / b, EI v'' = P (d - v) + (P d / b)(h - x)
//    with v(0) = v'(0) = 0, v(h) = d gives tan(kh) / (kh) = 1 + b/h;
//  - leaning column: a cantilever carrying P linked at its head to a column
//    hinged at both ends carrying Q, which pushes the head by Q d / h:
//    tan(kh) / (kh) = 1 + P/Q;
//  - portal on hinged column feet: in the sway mode each column (shear-free,
//    hinged at its foot) is held at its head by the beam's 6 EIb / l:
//    kh tan(kh) = 6 Ib h / (Ic l).
TEST_F(ChargeCritique, BarresArticuleesContreFormesFermees) {
  int e = -1;
  DZZ::DZZ_TABMODS_ECRIRE_INITIAL(10, false, e);
  ASSERT_EQ(e, 0);
  constexpr double h = 5.0, EI = E * I;  // E in Pa here: factors in N
  const double pe = std::numbers::pi * std::numbers::pi * EI / (h * h);
  const auto de_u = [&](double u) { return u * u * EI / (h * h); };
  const std::vector<bool> tout_plan{true, true, true}, tete_plan{true, false, true}, rz{false, false, true};
  const std::vector<bool> tout_esp(6, true), tete_esp{false, true, true, true, true, true};
  struct Cas {
    const char* nom;
    Ossature o;
    std::vector<double> attendus;
  };
  std::vector<Cas> cas;
  const auto colonne = [&](int art_o, int art_e, std::vector<bool> tete) {
    Ossature o(210);
    const int a = o.noeud({0, 0}), b = o.noeud({0, h});
    o.membre(a, b, 8, I, I, 1.0, art_o, art_e);
    o.appuis = {{a, tout_plan}};
    if (!tete.empty()) o.appuis.push_back({b, tete});
    return o;
  };
  cas.push_back({"Euler pin-pin, both ends released", colonne(10, 10, tete_plan), {pe}});
  cas.push_back({"Euler fixed-pinned, head released", colonne(0, 10, tete_plan),
                 {de_u(racine([](double u) { return std::tan(u) - u; }, 4.0, 4.6))}});
  cas.push_back({"Euler pinned-guided, foot released", colonne(10, 0, rz), {pe / 4}});
  cas.push_back({"Euler fixed-free, free end released", colonne(0, 10, {}), {pe / 4}});
  for (const double b : {h, h / 2}) {
    Ossature o(210);
    const int pied = o.noeud({0, 0}), tete = o.noeud({0, h}), haut = o.noeud({0, h + b});
    o.membre(pied, tete, 4, I, I, 1.0);
    o.membre(tete, haut, 1, I, I, 1.0, 10, 10);
    o.appuis = {{pied, tout_plan}, {haut, tete_plan}};
    cas.push_back({b == h ? "braced cantilever, b = h" : "braced cantilever, b = h/2", o,
                   {de_u(racine([&](double u) { return std::tan(u) - u * (1 + b / h); }, 0.3, 1.5))}});
  }
  {
    Ossature o(210);
    const int p1 = o.noeud({0, 0}), t1 = o.noeud({0, h}), p2 = o.noeud({3, 0}), t2 = o.noeud({3, h});
    o.membre(p1, t1, 4, I, I, 1.0);
    o.membre(p2, t2, 1, I, I, 3.0, 10, 10);  // Q = 3 P
    o.membre(t1, t2, 1, I, I, 0.0, 10, 10);
    o.appuis = {{p1, tout_plan}, {p2, tout_plan}, {t2, rz}};
    cas.push_back({"leaning column, Q = 3P", o,
                   {de_u(racine([](double u) { return std::tan(u) - u * (1 + 1.0 / 3); }, 0.3, 1.5))}});
  }
  {
    Ossature o(210);
    const int p1 = o.noeud({0, 0}), t1 = o.noeud({0, h}), t2 = o.noeud({h, h}), p2 = o.noeud({h, 0});
    o.membre(p1, t1, 8, I, I, 1.0, 10, 0);
    o.membre(t1, t2, 4, I, I, 0.0);
    o.membre(p2, t2, 8, I, I, 1.0, 10, 0);
    o.appuis = {{p1, tout_plan}, {p2, tout_plan}};
    cas.push_back({"portal on hinged feet", o,
                   {de_u(racine([](double u) { return u * std::tan(u) - 6.0; }, 0.5, 1.5))}});
  }
  {
    // In space, the braced cantilever along x with Iy = Iz: the same factor
    // in both planes.
    Ossature o(310);
    const int pied = o.noeud({0, 0, 0}), tete = o.noeud({h, 0, 0}), haut = o.noeud({2 * h, 0, 0});
    o.membre(pied, tete, 4, I, I, 1.0);
    o.membre(tete, haut, 1, I, I, 1.0, 10, 10);
    o.appuis = {{pied, tout_esp}, {haut, tete_esp}};
    const double l = de_u(racine([](double u) { return std::tan(u) - 2 * u; }, 0.3, 1.5));
    cas.push_back({"braced cantilever in space", o, {l, l}});
  }
  // A space column held at both ends, released at both ends about y (20),
  // z (30) or both (10), Iy = Iz / 2: pinned in a released plane, fixed in
  // the other; pe is Euler's pin-pin load with Iz.
  for (const auto& [code, modes] : std::vector<std::pair<int, std::vector<double>>>{
           {10, {pe / 2, pe}}, {20, {pe / 2, 2 * pe}}, {30, {pe, 2 * pe}}}) {
    Ossature o(310);
    const int a = o.noeud({0, 0, 0}), b = o.noeud({h, 0, 0});
    o.membre(a, b, 8, I / 2, I, 1.0, code, code);
    o.appuis = {{a, tout_esp}, {b, tete_esp}};
    cas.push_back({code == 10 ? "space column, released 10" : code == 20 ? "space column, released 20"
                                                                         : "space column, released 30",
                   o, modes});
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    int ier = -1;
    const std::vector<double> f = c.o.facteurs(int(c.attendus.size()), ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(f.size(), c.attendus.size());
    for (std::size_t k = 0; k < f.size(); ++k)
      EXPECT_NEAR(f[k], c.attendus[k], (k == 0 ? 2e-4 : 1e-3) * c.attendus[k]) << "mode " << k + 1;
  }
}

// A cantilever whose flexible part a (four bars) ends under its loaded node
// at a rigid arm, an end offset of its last bar (Timoshenko & Gere 1961,
// §2.2): the arm b along the bar carries the load and turns with the head,
// which moves by y(a) + b y'(a): EI y'' = P (d - y) gives k a tan(k a) = a/b.
// The arm is the origin's offset when the bars run from the head down. An
// arm across the bar (the load beside the column's top) moves the load at
// second order only across: Euler's cantilever of length a, pi2 EI / (4 a2).
// In space the arm acts in both bending planes.
TEST_F(ChargeCritique, BrasRigidesContreFormesFermees) {
  int e = -1;
  DZZ::DZZ_TABMODS_ECRIRE_INITIAL(10, false, e);
  ASSERT_EQ(e, 0);
  constexpr double a = 4.0, b = 2.0, EI = E * I;
  const double ka = racine([](double u) { return u * std::tan(u) - a / b; }, 0.1, 1.5);
  const double le_bras = ka * ka * EI / (a * a), sans_bras = std::numbers::pi * std::numbers::pi * EI / (4 * a * a);
  struct Cas {
    const char* nom;
    int type;
    std::vector<double> tete, exc_fin;  // the head node; the head's offset (head to bar end)
    bool vers_le_bas;                   // bars from the head down to the foot
    std::vector<double> attendus;
  };
  const Cas cas[] = {
      {"arm at the bar's end", 210, {0, a + b}, {0, -b}, false, {le_bras}},
      {"arm at the bar's origin", 210, {0, a + b}, {0, -b}, true, {le_bras}},
      {"arm across the bar", 210, {b, a}, {-b, 0}, false, {sans_bras}},
      {"arm at the bar's end, in space", 310, {0, 0, a + b}, {0, 0, -b}, false, {le_bras, le_bras}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Ossature o(c.type);
    const bool espace = c.type == 310;
    const auto point = [&](double z) { return espace ? std::vector<double>{0, 0, z} : std::vector<double>{0, z}; };
    const int pied = o.noeud(point(0));
    std::vector<int> chaine{pied};
    for (int k = 1; k < 4; ++k) chaine.push_back(o.noeud(point(a * k / 4)));
    const int tete = o.noeud(c.tete);
    chaine.push_back(tete);
    const std::size_t dim = espace ? 3 : 2;
    std::vector<double> exc(2 * dim, 0.0);
    for (std::size_t k = 0; k + 1 < chaine.size(); ++k) {
      const int n1 = chaine[k], n2 = chaine[k + 1];
      if (c.vers_le_bas)
        o.barres.push_back({n2, n1, I, I, 1.0, 0, 0});
      else
        o.barres.push_back({n1, n2, I, I, 1.0, 0, 0});
    }
    // The head's bar: the last one, its end at the head (or its origin).
    for (std::size_t d = 0; d < dim; ++d) exc[(c.vers_le_bas ? 0 : dim) + d] = c.exc_fin[d];
    o.excentrements.push_back({int(o.barres.size()), exc});
    o.appuis = {{pied, std::vector<bool>(espace ? 6 : 3, true)}};
    int ier = -1;
    const std::vector<double> f = o.facteurs(int(c.attendus.size()), ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(f.size(), c.attendus.size());
    for (std::size_t k = 0; k < f.size(); ++k)
      EXPECT_NEAR(f[k], c.attendus[k], (k == 0 ? 2e-4 : 1e-3) * c.attendus[k]) << "mode " << k + 1;
  }
}
