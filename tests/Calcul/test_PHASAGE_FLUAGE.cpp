// Creep of concrete in construction phasing, run by the program on data
// files and checked against values worked out here, independently of it.
//
// Every structure is of one concrete (E = 3e7 kN/m2 given, fck 35 MPa) with
// the CEB90 creep law (RH 70 %, h0 300 mm), a section A = 0.5 m2, I = 0.02
// m4 whose two creep fibres lie at y = +-sqrt(I/A) = 0.2 m with A/2 each.
// CEB90 (the law as the material command names it): a stress change ds at
// the age t adds phi(t) ds / E to the fibre's final creep, phi(t) = phiRH
// 5.3 / sqrt(fcm/10) / (0.1 + t^0.2), phiRH = 1 + (1 - RH/100) / (0.46
// (h0/100)^0.333333), fcm = fck + 8; the creep reached follows the curve
// F(d) = (d / (bH + d))^0.3, bH = min(1500, 1.5 h0 (1 + (0.012 RH)^18) +
// 250), from the duration d at which it stands on it. A fibre in tension
// creeps only with SIGNE OUI (its final creep is otherwise kept at 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "../Prec/POINTS_CABLE.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace R = QOR_RESU_RESULTATS;
using essai_qor::LIRE;

constexpr double E = 3e7, A = 0.5, I = 0.02, W = 25 * A;  // kN/m2, m2, m4, kN/m
constexpr double FCM = 35 + 8, RH = 70, H0 = 300;

// The model's common lines: the section, the material (creep law given with
// its tension option) and the two materials' bar assignment done by the caller.
std::string beton(const char* signe) {
  return std::string("CARAC\nTOUT SX 0.5 IZ 0.02 VY 0.3464 WY 0.3464\n"
                     "MATERIAU 1 'BETON'\nYOUNG 3E7 KPA FCK 35 POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
                     "FLUAGE CEB90") +
         (signe ? std::string(" SIGNE ") + signe : std::string()) + "\nHYGROMETRIE 70 H0 300\n";
}

// ---- the creep law, worked out here ---------------------------------------------------------

double PHI(double t) {
  const double phiRH = 1 + (1 - RH / 100) / (0.46 * std::pow(H0 / 100, 0.333333));
  return phiRH * 5.3 / std::sqrt(FCM / 10) / (0.1 + std::pow(t, 0.2));
}
const double BH = std::min(1500.0, 1.5 * H0 * (1 + std::pow(0.012 * RH, 18)) + 250);
double F(double d, double bH = BH) { return d <= 0 ? 0.0 : std::pow(d / (bH + d), 0.3); }
double F_INV(double r, double bH = BH) {
  const double x = std::pow(r, 3.33333);
  return bH * x / (1 - x);
}

// The EN 1992-1-1 law (annex B) of the same concrete (FLUAGE EC2), its cement
// of class N (the loading age t0 = t), fcm = 43 > 35: phi(t0) = phiRH 16.8 /
// sqrt(fcm) / (0.1 + t0^0.2), phiRH = (1 + (1 - RH/100) / (0.1 h0^0.333333)
// a1) a2, bH = min(1500 a3, 250 a3 + 1.5 h0 (1 + (0.012 RH)^18)), a1, a2, a3
// = (35/fcm)^0.7, 0.2, 0.5; a stress change ds adds phi ds / 1.05 E.
// The same at another humidity hr (%).
double PHI_EC2_HR(double t, double hr) {
  const double a1 = std::pow(35 / FCM, 0.7), a2 = std::pow(35 / FCM, 0.2);
  const double phiRH = (1 + (1 - hr / 100) / (0.1 * std::pow(H0, 0.333333)) * a1) * a2;
  return phiRH * 16.8 / std::sqrt(FCM) / (0.1 + std::pow(t, 0.2));
}
double PHI_EC2(double t) { return PHI_EC2_HR(t, RH); }
const double A3 = std::sqrt(35 / FCM);
double BH_EC2_HR(double hr) { return std::min(1500 * A3, 250 * A3 + 1.5 * H0 * (1 + std::pow(0.012 * hr, 18))); }
const double BH_EC2 = BH_EC2_HR(RH);

struct Loi {
  double (*phi)(double);
  double bH, kE;
};
const Loi CEB = {PHI, BH, 1.0}, EC2 = {PHI_EC2, BH_EC2, 1.05};

// One fibre followed by the law: creep reached, last stress, final creep,
// creep at the last loading; a step of dt days from the age t under the
// stress s (compression positive). The fibre loads (on the curve from zero)
// while its final creep grows away from zero on the side of the creep
// reached and of the creep at the last loading; otherwise it recovers along
// the curve from the creep at the last loading (or from the creep reached,
// when that does not lie between them) towards the final creep, through
// zero when the stress changes sign.
struct Fibre {
  double reached = 0, s_prec = 0, final_ = 0, at_loading = 0;
  void pas(double s, double t, double dt, bool traction, const Loi& loi = CEB) {
    double fin = final_ + loi.phi(t) * (s - s_prec) / (loi.kE * E);
    if (!traction) fin = std::max(fin, 0.0);
    auto suivre = [&](double r) { return r >= 1 ? 1.0 : F(F_INV(std::max(0.0, r), loi.bH) + dt, loi.bH); };
    if (fin * reached >= 0 && fin * at_loading >= 0 && std::fabs(fin) > std::fabs(reached)) {
      reached = fin * suivre(reached / fin);
      at_loading = reached;
    } else if (fin != reached) {
      if ((at_loading - reached) * (reached - fin) < 0) at_loading = reached;
      const double ecart = at_loading - fin;
      reached = at_loading - ecart * (ecart == 0 ? 1.0 : suivre((at_loading - reached) / ecart));
    }
    final_ = fin, s_prec = s;
  }
};

// A simply supported span of length L cut into n sections, each with its
// two fibres under the moment m(x) (sagging positive): the creep curvature
// integrated against a virtual moment mb(x).
struct Travee {
  double L;
  int n;
  std::vector<std::array<Fibre, 2>> f;
  Travee(double L_, int n_) : L(L_), n(n_), f(std::size_t(n_)) {}
  double x(int i) const { return L * (i + 0.5) / n; }
  template <class M, class Mb>
  double pas(M&& m, Mb&& mb, double t, double dt, bool traction, const Loi& loi = CEB) {
    const double y = std::sqrt(I / A);
    double somme = 0;
    for (int i = 0; i < n; ++i) {
      const double s = m(x(i)) * y / I;  // the upper fibre's compression
      auto& [haut, bas] = f[std::size_t(i)];
      haut.pas(s, t, dt, traction, loi);
      bas.pas(-s, t, dt, traction, loi);
      somme += (haut.reached - bas.reached) / (2 * y) * mb(x(i)) * L / n;
    }
    return somme;
  }
};

// The ages of a step-by-step integration from t0 to t1 in n steps growing
// geometrically from a day after t0.
std::vector<double> AGES(double t0, double t1, int n) {
  std::vector<double> t;
  for (int k = 0; k <= n; ++k) t.push_back(t0 - 1 + std::pow(t1 - t0 + 1, double(k) / n));
  return t;
}

// The ends of the sub-steps that a date change from d0 to d1 is cut into,
// after a load (or a change of structure) at the date c: the days since c,
// plus one, in geometric progression of ratio 1.25 at most, as the program
// documents; in ages, from the age `age` at the date 0.
std::vector<double> SOUS_PAS(double age, double c, double d0, double d1) {
  const double u0 = std::log(d0 - c + 1), u1 = std::log(d1 - c + 1);
  const int n = int(std::ceil((u1 - u0) / std::log(1.25) - 1e-9));
  std::vector<double> t;
  for (int k = 0; k <= n; ++k) t.push_back(age + c - 1 + std::exp(u0 + (u1 - u0) * k / n));
  return t;
}

// A span of 20 m under its weight from the age of 28 days, propped at mid-span
// at once: the prop reaction at `fin` days (10,000 by default), from the
// compatibility of the mid-span deflection (creep of the span = R L^3 / 48 EI).
double ETAI(bool traction, double fin = 10000, int pas = 4000, const Loi& loi = CEB) {
  constexpr double L = 20;
  Travee s(L, 400);
  double R = 0;
  const auto t = AGES(28, fin, pas);
  for (std::size_t k = 0; k + 1 < t.size(); ++k) {
    auto mb = [](double x) { return std::min(x, L - x) / 2; };
    const double d = s.pas([&](double x) { return W * x * (L - x) / 2 - R * mb(x); }, mb, t[k], t[k + 1] - t[k],
                           traction, loi);
    R = d * 48 * E * I / (L * L * L);
  }
  return R;
}

// The same prop reaction by step-by-step superposition (linear creep, the
// law's phi(t, t0) = phi0(t0) F(t - t0) for each change of stress): the
// weight at 28 days and each increment of R at the start of its step creep
// on, and the mid-span deflection stays that of the prop's placing:
// R(t) L^3/48EI = [5 W L^4/384EI phi(t, 28) - sum dR_j L^3/48EI phi(t, t_j)] / k.
double ETAI_SUPERPOSITION(const Loi& loi, double fin, int pas) {
  constexpr double L = 20;
  const double dw = 5 * W * std::pow(L, 4) / 384, dR = std::pow(L, 3) / 48;  // times 1/EI
  auto phi = [&](double t, double t0) { return loi.phi(t0) * F(t - t0, loi.bH) / loi.kE; };
  const auto t = AGES(28, fin, pas);
  std::vector<double> R{0.0};
  for (std::size_t k = 1; k < t.size(); ++k) {
    double d = dw * phi(t[k], 28);
    for (std::size_t j = 1; j < k; ++j) d -= (R[j] - R[j - 1]) * dR * phi(t[k], t[j - 1]);
    R.push_back(d / dR);
  }
  return R.back();
}

// Two spans of 20 m under their weight from the age of 7 days, made
// continuous over the pier at 28 days: the hogging moment X at 10,000 days
// holds the spans' end rotations at the pier from then on (X L / 3EI = the
// creep rotation since 28 days). The program lists it positive (a moment
// over a support).
double CONTINUITE(const Loi& loi = CEB, double fin = 10000, int pas = 4000, bool sous_pas = false) {
  constexpr double L = 20;
  Travee s(L, 400);
  double X = 0, rotation_28 = 0;
  auto t = sous_pas ? SOUS_PAS(7, 0, 0, 21) : AGES(7, 28, 1000);
  const auto apres = sous_pas ? SOUS_PAS(7, 21, 21, fin - 7) : AGES(28, fin, pas);
  t.insert(t.end(), apres.begin() + 1, apres.end());
  for (std::size_t k = 0; k + 1 < t.size(); ++k) {
    const double r = s.pas([&](double x) { return W * x * (L - x) / 2 - X * x / L; }, [](double x) { return x / L; },
                           t[k], t[k + 1] - t[k], true, loi);
    if (t[k + 1] <= 28 + 1e-9) rotation_28 = r;
    else X = 3 * E * I / L * (r - rotation_28);
  }
  return X;
}

// Two spans of 20 m of two concretes, span i put in service under its
// weight at the date 0 at the age a[i], made continuous over the pier at
// the date dj: the hogging moment X at the date `fin` by the history scheme
// followed here (each span's fibres at their own ages; X holds the sum of
// the spans' creep rotations at the pier since dj, X 2L/3EI), in `pas`
// steps after the joint.
double CONTINUITE_AGES(std::array<double, 2> a, double dj, double fin, int pas, const Loi& loi) {
  constexpr double L = 20;
  std::array<Travee, 2> s{Travee(L, 400), Travee(L, 400)};
  double X = 0;
  std::array<double, 2> r_joint{};
  auto t = AGES(0, dj, 500);
  const auto apres = AGES(dj, fin, pas);
  t.insert(t.end(), apres.begin() + 1, apres.end());
  for (std::size_t k = 0; k + 1 < t.size(); ++k) {
    std::array<double, 2> r{};
    for (std::size_t i = 0; i < 2; ++i)
      r[i] = s[i].pas([&](double x) { return W * x * (L - x) / 2 - X * x / L; }, [](double x) { return x / L; },
                      a[i] + t[k], t[k + 1] - t[k], true, loi);
    if (t[k + 1] <= dj + 1e-9)
      r_joint = r;
    else
      X = 3 * E * I / (2 * L) * (r[0] - r_joint[0] + r[1] - r_joint[1]);
  }
  return X;
}

// The same moment by step-by-step superposition (linear creep, each change
// of stress creeping on by the law's phi(t, t0) = phi0(t0) F(t - t0) at the
// age of its span): the spans' weight since the date 0 and each increment
// of X from the start of its step; the rotation at the pier of a span is
// W L^3/24EI under its weight and X L/3EI under X.
double CONTINUITE_AGES_SUPERPOSITION(std::array<double, 2> a, double dj, double fin, int pas, const Loi& loi) {
  constexpr double L = 20;
  auto phi = [&](std::size_t i, double d, double d0) { return loi.phi(a[i] + d0) * F(d - d0, loi.bH) / loi.kE; };
  const auto t = AGES(dj, fin, pas);
  std::vector<double> X{0.0};
  for (std::size_t k = 1; k < t.size(); ++k) {
    double d = 0;
    for (std::size_t i = 0; i < 2; ++i) {
      d += W * L * L * L / 24 * (phi(i, t[k], 0) - phi(i, t[0], 0));
      for (std::size_t j = 1; j < k; ++j) d -= (X[j] - X[j - 1]) * L / 3 * phi(i, t[k], t[j - 1]);
    }
    X.push_back(d / (2 * L / 3));
  }
  return X.back();
}

// Two spans of 20 m of n bars each (nodes 1 to n + 1, n + 2 to 2n + 2) and,
// between them, the stiff joint 2n + 1 of length `joint` over the pier's
// bearings 2 and 3 (the spans of material 1, given by the caller with the
// rest of `beton`, the joint of material 2), sections at the quarters of
// every bar: the data up to the supports.
std::string DEUX_TRAVEES(int n, double joint, const std::string& beton) {
  const double l = 20.0 / n;
  const std::string nb = std::to_string(2 * n), j = std::to_string(2 * n + 1);
  std::string m = "ERREUR 'travees.err'\nSTRUCTURE " + std::to_string(2 * n + 2) + " " + j + " 4\nOPTIONS PLAN\n" +
                  "NBPTE " + std::to_string(5 * (2 * n + 1)) + "\nNOEUD\n";
  for (int i = 0; i <= n; ++i) m += std::to_string(1 + i) + " " + std::to_string(l * i) + " 0.\n";
  for (int i = 0; i <= n; ++i) m += std::to_string(n + 2 + i) + " " + std::to_string(20 + joint + l * i) + " 0.\n";
  m += "BARRE\n";
  for (int i = 1; i <= n; ++i) m += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  for (int i = 1; i <= n; ++i)
    m += std::to_string(n + i) + " " + std::to_string(n + 1 + i) + " " + std::to_string(n + 2 + i) + "\n";
  m += j + " " + std::to_string(n + 1) + " " + std::to_string(n + 2) + "\n";
  m += beton + "MATERIAU 2 'CLAVAGE'\nYOUNG 3E9 KPA POISSON 0.2 POIDSVOL 0 TEMPERATURE 1E-5\n";
  m += "MATERIAUX\n1 A " + nb + " MATERIAU 1\n" + j + " MATERIAU 2\n";
  m += "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.25, 0.5, 0.75, 1\n";
  return m + "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD " + std::to_string(n + 1) + " DY\n3 NOEUD " + std::to_string(n + 2) +
         " DX DY\n4 NOEUD " + std::to_string(2 * n + 2) + " DY\n";
}

// ---- the program's runs ------------------------------------------------------------------------

class Fluage : public essai_calcul::ProgrammeCalcul {
 protected:
  static R::RESU_STR phase(std::int32_t n) { return resultats(R::RES_PHASAGE, n); }
  static double reaction(const R::RESU_STR& r, std::int32_t appui, int k) {
    for (std::size_t i = 0; i < r.NUMS_EXT_APPS.size(); ++i)
      if (r.NUMS_EXT_APPS[i] == appui) return r.REACS_APPS[i * std::size_t(R::RESU_NC(r)) + std::size_t(k)];
    ADD_FAILURE() << "support " << appui;
    return 0;
  }
  static double deplacement(const R::RESU_STR& r, std::int32_t noeud, int k) {
    for (std::size_t i = 0; i < r.NUMS_EXT_NEDS.size(); ++i)
      if (r.NUMS_EXT_NEDS[i] == noeud) return r.DEPLA_NEDS[i * std::size_t(R::RESU_NC(r)) + std::size_t(k)];
    ADD_FAILURE() << "node " << noeud;
    return 0;
  }
  // Force k (0 N, 1 Ty, 2 Mz) of bar b (user number) at its abscissa x.
  static double effort(const R::RESU_STR& r, std::int32_t b, double x, int k) {
    for (std::size_t i = 0; i < r.NUMS_EXT_BARS.size(); ++i) {
      if (r.NUMS_EXT_BARS[i] != b) continue;
      for (const auto& se : r.TAB_RESULTATS_BARS[i].TAB_RESULTATS_SE)
        if (std::fabs(se.XE - x) < 1e-9) return se.VALS_BD_SE[std::size_t(k)];
    }
    ADD_FAILURE() << "bar " << b << " at " << x;
    return 0;
  }
};

// A cantilever of two bars (10 m) cast at 28 days and loaded at its tip by
// P = 100 kN, then taken to 100 days. The same load in one phase, and in a
// phase continued by another (from the phase, from a saved state) that holds
// only the date: the continued phase takes the fibres' history with the
// state and creeps as the single phase does. Its moment is constant, so each
// fibre creeps phi(28) F(72) s / E; without SIGNE only the compressed fibre
// creeps: the tip deflection grows by phi F / 2 of its elastic P L^3 / 3EI.
TEST_F(Fluage, ContinuedPhaseCreepsAsOnePhase) {
  constexpr double P = 100, L = 10;
  DONNEES("console.qor",
          "ERREUR 'console.err'\nSTRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n"
          "BARRE\n1 1 2\n2 2 3\n" +
              beton(nullptr) +
              "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
              "PHASAGE 9 'charge a 28 jours'\nDATE 28\nACTIVER APPUI 1\nET ACTIVER BARRE 1, 2 AGE 28\n"
              "CHARG\nNOEUD 3 FY -100\nETAT 5 SAUVER\nFIN PHASAGE\n"
              "PHASAGE 10 'suite de la phase'\nSUITE PHASAGE 9\nDATE 100\nFIN PHASAGE\n"
              "PHASAGE 11 'suite de l etat'\nSUITE ETAT 5\nDATE 100\nFIN PHASAGE\n"
              "PHASAGE 12 'une phase'\nDATE 28\nACTIVER APPUI 1\nET ACTIVER BARRE 1, 2 AGE 28\n"
              "CHARG\nNOEUD 3 FY -100\nDATE 100\nFIN PHASAGE\n"
              "EXECUTER PHASAGE\nFINIR\n");
  ASSERT_EQ(EXECUTER({"console.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("Structure Instable"), std::string::npos) << sortie_;
  ouvrir_base();
  const double elastique = -P * L * L * L / (3 * E * I);
  const double attendu = elastique * (1 + PHI(28) * F(72) / 2);
  EXPECT_NEAR(deplacement(phase(9), 3, 1), elastique, 1e-5 * std::fabs(elastique));  // a stiff spring support
  for (std::int32_t n : {10, 11, 12}) {
    const R::RESU_STR r = phase(n);
    EXPECT_NEAR(deplacement(r, 3, 1), attendu, 1e-4 * std::fabs(attendu)) << "phase " << n;
    EXPECT_NEAR(std::fabs(effort(r, 1, 0.0, 2)), P * L, 1e-6 * P * L) << "phase " << n;
  }
}

// The cantilever of the test above as a grid (bending about local y, whose
// rotation is -dw/dx) and as a plane frame, each with both its fibres
// creeping (SIGNE OUI): the tip deflection grows by phi(28) F(72) of its
// elastic P L^3 / 3EI downwards in both; the grid does not bend back.
// Then a grid beam of 10 m on two supports whose upper fibre (VZ) is given
// the final drying shrinkage 4e-4 and its lower fibre (WZ) 1e-4 (RETRAIT
// EC2 RETFINAL, h0 300 mm, from 28 to 128 days): the difference of the two
// faces' shrinkage, (4e-4 - 1e-4) (r(128) - r(28)), r(a) = a / (a + 0.04
// h0^1.5), over the depth VZ + WZ = 0.6 m bends it like a hot lower face:
// its middle goes down kappa L^2 / 8 (the endogenous shrinkage is the same
// in both fibres), whatever the unit of the section's second moment.
TEST_F(Fluage, AGridCreepsAndShrinksDownwardsLikeItsPlaneFrame) {
  constexpr double P = 100, L = 10;
  const char* grille = "OPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\n"
                       "BARRE\n1 1 2\n2 2 3\nCARAC\nTOUT IX 0.02 IY 0.02 VZ 0.3464 WZ 0.3464\n";
  for (const bool en_grille : {false, true}) {
    SCOPED_TRACE(en_grille ? "grillage" : "portique plan");
    std::string d = "ERREUR 'console.err'\nSTRUCTURE 3 2 1\n";
    if (en_grille) {
      std::string b = beton("OUI");
      d += grille + b.substr(b.find("MATERIAU"));
    } else {
      d += "OPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n" + beton("OUI");
    }
    d += std::string("MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 ") + (en_grille ? "RX DZ RY" : "DX DY RZ") +
         "\nPHASAGE 1 'charge a 28 jours'\nDATE 28\nACTIVER APPUI 1\nET ACTIVER BARRE 1, 2 AGE 28\n"
         "CHARG\nNOEUD 3 " + (en_grille ? "FZ" : "FY") + " -100\nDATE 100\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
    DONNEES("console.qor", d);
    ASSERT_EQ(EXECUTER({"console.qor"}), 0) << sortie_;
    ouvrir_base();
    const double attendu = -P * L * L * L / (3 * E * I) * (1 + PHI(28) * F(72));
    EXPECT_NEAR(deplacement(phase(1), 3, 1), attendu, 1e-4 * std::fabs(attendu));
    fermer_base();
  }
  DONNEES("retrait.qor",
          std::string("ERREUR 'retrait.err'\nSTRUCTURE 3 2 2\n") + grille +
              "MATERIAU 1 'BETON'\nYOUNG 3E7 KPA FCK 35 POISSON 0.2 POIDSVOL 0\n"
              "RETRAIT EC2 RETFINAL 4E-4 1E-4\nHYGROMETRIE 70 H0 300\n"
              "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 RX DZ\n2 NOEUD 3 DZ\n"
              "PHASAGE 1 'retrait'\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 2 AGE 28\nDATE 100\nFIN PHASAGE\n"
              "EXECUTER PHASAGE\nFINIR\n");
  ASSERT_EQ(EXECUTER({"retrait.qor"}), 0) << sortie_;
  ouvrir_base();
  auto r = [](double a) { return a / (a + 0.04 * std::pow(H0, 1.5)); };
  const double kappa = 3e-4 * (r(128) - r(28)) / (2 * 0.3464);
  EXPECT_NEAR(deplacement(phase(1), 2, 1), -kappa * L * L / 8, 1e-4 * kappa * L * L / 8);
}

// A phase continued from a phase (or a saved state) that ended after a date
// step takes up the sub-steps of the date changes where they were: they run
// from the last load, which lies in the earlier phase. The propped span under
// its weight from 28 days, its history to 100 days cut at 50 days in two
// phases, gives the prop reaction of the same history in one phase (to
// rounding: the same steps) and of the law followed here in 1000 steps; so
// does a state saved on the line right after SUITE, then continued.
TEST_F(Fluage, ContinuedPhaseKeepsTheSubStepsOfItsLoad) {
  std::string m = "ERREUR 'suite.err'\nSTRUCTURE 5 4 3\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(1 + i) + " " + std::to_string(5.0 * i) + " 0.\n";
  m += "BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n" + beton("OUI") + "MATERIAUX\nTOUT MATERIAU 1\n";
  m += "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.25, 0.5, 0.75, 1\n";
  m += "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n3 NOEUD 3 DY\n";
  const std::string debut = "DATE 28\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 28\nCHARG\nPOIDS 1 A 4\n"
                            "ACTIVER APPUI 3\nDATE 50\n";
  m += "PHASAGE 1 'jusqu a 50 jours'\n" + debut + "ETAT 4 SAUVER\nFIN PHASAGE\n";
  m += "PHASAGE 2 'suite de la phase'\nSUITE PHASAGE 1\nDATE 100\nFIN PHASAGE\n";
  m += "PHASAGE 3 'suite de l etat'\nSUITE ETAT 4\nDATE 100\nFIN PHASAGE\n";
  m += "PHASAGE 5 'une phase'\n" + debut + "DATE 100\nFIN PHASAGE\n";
  // a state saved on the line right after SUITE, then continued
  m += "PHASAGE 6 'suite, etat sauve'\nSUITE PHASAGE 1\nETAT 7 SAUVER\nFIN PHASAGE\n";
  m += "PHASAGE 8 'suite de cet etat'\nSUITE ETAT 7\nDATE 100\nFIN PHASAGE\n";
  m += "EXECUTER PHASAGE\nFINIR\n";
  DONNEES("suite.qor", m);
  ASSERT_EQ(EXECUTER({"suite.qor"}), 0) << sortie_;
  ouvrir_base();
  const double une = reaction(phase(5), 3, 1);
  EXPECT_NEAR(une, ETAI(true, 100, 1000), 0.01 * std::fabs(une));
  for (std::int32_t n : {2, 3, 8}) EXPECT_NEAR(reaction(phase(n), 3, 1), une, 1e-9 * std::fabs(une)) << "phase " << n;
}

// How far the history scheme of the EN law stands from step-by-step
// superposition, as the reference says: the span propped at 28 days (creep
// in tension too, so that superposition applies), its prop reaction by the
// program with one date and with 32 dates, and by the scheme followed here,
// about 5 % above superposition at 100 days, within 1 % at 10,000 days.
TEST_F(Fluage, HistorySchemeAgainstSuperposition) {
  std::string m = "ERREUR 'sup.err'\nSTRUCTURE 5 4 3\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(1 + i) + " " + std::to_string(5.0 * i) + " 0.\n";
  std::string b = beton("OUI");
  b.replace(b.find("FLUAGE CEB90"), 12, "FLUAGE EC2");
  m += "BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n" + b + "MATERIAUX\nTOUT MATERIAU 1\n";
  m += "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.25, 0.5, 0.75, 1\n";
  m += "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n3 NOEUD 3 DY\n";
  const std::string debut =
      "DATE 28\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 28\nCHARG\nPOIDS 1 A 4\nACTIVER APPUI 3\n";
  auto dates = [](double fin) {
    std::string d;
    for (int k = 1; k <= 32; ++k) d += "DATE " + std::to_string(27 + std::pow(fin - 27, k / 32.0)) + "\n";
    return d;
  };
  m += "PHASAGE 1 '100 j'\n" + debut + "DATE 100\nFIN PHASAGE\n";
  m += "PHASAGE 2 '100 j, 32 dates'\n" + debut + dates(100) + "FIN PHASAGE\n";
  m += "PHASAGE 3 '10000 j'\n" + debut + "DATE 10000\nFIN PHASAGE\n";
  m += "EXECUTER PHASAGE\nFINIR\n";
  DONNEES("sup.qor", m);
  ASSERT_EQ(EXECUTER({"sup.qor"}), 0) << sortie_;
  ouvrir_base();
  const double h100 = ETAI(true, 100, 1000, EC2), s100 = ETAI_SUPERPOSITION(EC2, 100, 1000);
  const double h10000 = ETAI(true, 10000, 2000, EC2), s10000 = ETAI_SUPERPOSITION(EC2, 10000, 2000);
  EXPECT_NEAR(h100 / s100, 1.046, 0.01);
  EXPECT_NEAR(h10000 / s10000, 0.992, 0.01);
  EXPECT_NEAR(reaction(phase(2), 3, 1), h100, 0.01 * h100);
  EXPECT_NEAR(reaction(phase(1), 3, 1), h100, 0.02 * h100);
  EXPECT_NEAR(reaction(phase(1), 3, 1), reaction(phase(2), 3, 1), 0.02 * h100);  // one date or 32
  EXPECT_NEAR(reaction(phase(3), 3, 1), h10000, 0.01 * h10000);
}

// The same on a structure of two concretes of different ages, as the
// reference says: two spans of 20 m under their weight, one put in service
// at the age of 7 days, the other at 90 days, both on their own bearings,
// made continuous 21 days later (a short stiff joint over the first span's
// bearing, the second span's bearing removed: its reaction, 0.01 m away,
// adds 1 kN.m), the EN law, creep in tension too. The hogging moment that
// creep builds over the pier by the program follows the scheme taken here
// (2 %: the program's sub-steps of one date change), which stands 15 % above
// superposition at 100 days of the younger span's age, 3.6 % at 1000 and
// 1.1 % below at 10,000 days (another discretization of the superposition
// integral, each increment creeping from the middle of its step, gives
// 121.34, 273.31 and 323.74 kN.m); two spans of 7 days, 16 %, 3.2 % and
// 1.5 % below.
TEST_F(Fluage, HistorySchemeAgainstSuperpositionOnTwoAges) {
  constexpr int n = 8;  // bars per span
  const std::string joint = std::to_string(2 * n + 1), nb = std::to_string(2 * n);
  std::string b = beton("OUI");
  b.replace(b.find("FLUAGE CEB90"), 12, "FLUAGE EC2");
  std::string m = DEUX_TRAVEES(n, 0.01, b);
  m += "PHASAGE 1 'continuite'\nACTIVER APPUI 1 A 4\nET ACTIVER BARRE 1 A " + std::to_string(n) + " AGE 7\n" +
       "ET ACTIVER BARRE " + std::to_string(n + 1) + " A " + nb + " AGE 90\nCHARG\nPOIDS 1 A " + nb +
       "\nDATE 21\nACTIVER BARRE " + joint + " AGE 28\nDESACTIVER APPUI 3\nDATE 93\nFIN PHASAGE\n";
  m += "PHASAGE 2 'a 1000 jours'\nSUITE PHASAGE 1\nDATE 993\nFIN PHASAGE\n";
  m += "PHASAGE 3 'a 10000 jours'\nSUITE PHASAGE 2\nDATE 9993\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  DONNEES("ages.qor", m);
  ASSERT_EQ(EXECUTER({"ages.qor"}), 0) << sortie_;
  ouvrir_base();
  struct Cas {
    std::int32_t phase;
    double fin, rapport, meme_age;  // the date, the scheme over superposition (spans of 7 and 90 days, of 7)
  } cas[] = {{1, 93, 1.152, 1.161}, {2, 993, 1.036, 1.032}, {3, 9993, 0.989, 0.985}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fin);
    const double h = CONTINUITE_AGES({7, 90}, 21, c.fin, 2000, EC2);
    EXPECT_NEAR(h / CONTINUITE_AGES_SUPERPOSITION({7, 90}, 21, c.fin, 2000, EC2), c.rapport, 0.002);
    EXPECT_NEAR(effort(phase(c.phase), 2 * n + 1, 0.0, 2), h, 0.02 * h);
    EXPECT_NEAR(CONTINUITE_AGES({7, 7}, 21, c.fin, 2000, EC2) / CONTINUITE_AGES_SUPERPOSITION({7, 7}, 21, c.fin, 2000, EC2),
                c.meme_age, 0.002);
  }
}

// A date step that cannot be made is named by its own message: CEB90 has
// no equivalent-time form, so its law cannot be computed; the step says so
// for the bar (not that the structure is unstable) and the run says that
// the date failed (not that the database did).
TEST_F(Fluage, ADateStepFailureIsNamed) {
  std::string donnees = "ERREUR 'console.err'\nSTRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 5. 0.\n"
                        "3 10. 0.\nBARRE\n1 1 2\n2 2 3\n" +
                        beton(nullptr) +
                        "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
                        "PHASAGE 1 'charge'\nACTIVER APPUI 1\nET ACTIVER BARRE 1, 2 AGE 28\nCHARG\nNOEUD 3 FY -100\n"
                        "DATE 100\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  donnees.replace(donnees.find("FLUAGE CEB90"), 12, "FLUAGE CEB90 TEQUIV");
  DONNEES("console.qor", donnees);
  EXPECT_EQ(EXECUTER({"console.qor"}), 1) << sortie_;
  EXPECT_NE(sortie_.find("erreur : barre :         1 loi de fluage ou de retrait non calculable"), std::string::npos)
      << sortie_;
  EXPECT_NE(sortie_.find("erreur : changement de date : fluage, retrait et pertes non calcules"), std::string::npos)
      << sortie_;
  EXPECT_EQ(sortie_.find("Structure Instable"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("ecriture/lecture dans la base de donnees"), std::string::npos) << sortie_;
}

// A per-fibre value refused at the material's definition is refused alone:
// the material is stored, phase 1 (no date) computes its weight (two spans
// of 10 m, 5 m2 x 25 kN/m3: end reaction 3/8 x 125 x 10 = 468.75 kN), and the
// date step whose law needs the value stops naming the material and the
// word, instead of creeping on a humidity of NaN. H0 refused beside a BPEL
// creep law, which follows the mean radius, is not needed: that run goes on.
TEST_F(Fluage, AValueRefusedAtTheDefinitionStopsTheLawThatNeedsIt) {
  struct Cas {
    const char* lois;
    const char* refus;  // the refusal at the definition (message 1145)
    const char* mot;    // the word the date step names; nullptr: it runs
  };
  const Cas cas[] = {
      {"FLUAGE EC2 HYGROMETRIE 170 H0 300", "HYGROMETRIE 170 (de 0 a 100 %)", "HYGROMETRIE"},
      {"RETRAIT EC2 HYGROMETRIE 170 H0 300", "HYGROMETRIE 170 (de 0 a 100 %)", "HYGROMETRIE"},
      {"FLUAGE EC2 HYGROMETRIE 70 H0 0", "H0 0 (de 1 a 100000 mm)", "H0"},
      {"FLUAGE FIB2010 HYGROMETRIE 70 H0 1E-320", "H0 9.999888672e-321 (de 1 a 100000 mm)", "H0"},
      {"RETRAIT EC2 RETFINAL 0.5 HYGROMETRIE 70 H0 300", "RETFINAL 0.5 (de -0.01 a 0.01)", "RETFINAL"},
      {"FLUAGE BPEL HYGROMETRIE 70 RMOYEN 30 H0 0", "H0 0 (de 1 a 100000 mm)", nullptr},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.lois);
    DONNEES("c.qor", std::string("ERREUR 'c.err'\nSTRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n"
                                 "3 20. 0.\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 5. IZ 4. VY 1.2 WY 1.3\n"
                                 "MATERIAU 1 'BETON C35/45'\nYOUNG EC2 KPA FCK 35 CIMENT CIMENT2\n"
                                 "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n") +
                         k.lois +
                         "\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
                         "PHASAGE 1 'coulage' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 28\nCHARG\nPOIDS 1, 2\n"
                         "FIN PHASAGE\nPHASAGE 2 'fluage'\nSUITE PHASAGE 1\nDATE 1000\nFIN PHASAGE\n"
                         "EXECUTER PHASAGE\nFINIR\n");
    EXPECT_EQ(EXECUTER({"c.qor"}), 1) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, std::string("erreur : valeur refusee : materiau 1, ") + k.refus), 1u)
        << sortie_;
    if (k.mot) {
      EXPECT_EQ(essai_qor::COMPTER(sortie_, std::string("erreur : materiau :         1 ") + k.mot +
                                                " refuse a sa definition, que sa loi de fluage ou de retrait demande"),
                1u)
          << sortie_;
    }
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "refuse a sa definition"), k.mot ? 1u : 0u) << sortie_;
    ouvrir_base();
    EXPECT_NEAR(reaction(phase(1), 1, 1), 3.0 / 8 * 125 * 10, 1e-6 * 468.75);
    R::RESU_STR r;
    int ier = 0;
    R::RESU_LIRE_BD(R::RES_PHASAGE, 2, r, ier);
    EXPECT_EQ(ier == 0, k.mot == nullptr);  // the date step made, or stopped before its results
    fermer_base();
  }
}

// The creep and shrinkage laws of the French rules follow each fibre's mean
// radius RMOYEN: a BPEL creep law given the notional size H0 of the EN laws
// instead (rm 0) has nothing to follow. The two spans of 10 m under their
// weight (5 m2 x 25 kN/m3 = 125 kN/m: end reactions 3/8 x 125 x 10 =
// 468.75 kN) are computed in phase 1; phase 2 (the date 1000) is refused
// with the material named (message 2013), instead of reactions of 3.7E9 kN
// for 2,500 kN of weight. With RMOYEN 30 the same phasing runs, its
// reactions still carrying the weight.
TEST_F(Fluage, AFrenchLawWithoutMeanRadiusIsRefusedNamingTheMaterial) {
  const auto donnees = [](const std::string& exposition) {
    return "ERREUR 'c.err'\nSTRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\n"
           "BARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 5. IZ 4. VY 1.2 WY 1.3\nMATERIAU 1 'BETON C35/45'\n"
           "YOUNG EC2 KPA FCK 35 CIMENT CIMENT2\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nFLUAGE BPEL\n" +
           exposition +
           "\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
           "PHASAGE 1 'coulage' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 28\nCHARG\nPOIDS 1, 2\nFIN PHASAGE\n"
           "PHASAGE 2 'fluage'\nSUITE PHASAGE 1\nDATE 1000\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  };
  DONNEES("c.qor", donnees("HYGROMETRIE 70 H0 300"));
  EXPECT_EQ(EXECUTER({"c.qor"}), 1) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : materiau :         1 sa loi de fluage ou de retrait des regles "
                                        "francaises (BPEL, AFREM) demande le rayon moyen de chaque fibre (RMOYEN)"),
            1u)
      << sortie_;
  ouvrir_base();
  EXPECT_NEAR(reaction(phase(1), 1, 1), 3.0 / 8 * 125 * 10, 1e-6 * 468.75);
  R::RESU_STR r;
  int ier = 0;
  R::RESU_LIRE_BD(R::RES_PHASAGE, 2, r, ier);
  if (ier == 0) {
    for (std::int32_t a = 1; a <= 3; ++a) EXPECT_LT(std::fabs(reaction(r, a, 1)), 2500.0) << a;
  }
  fermer_base();

  DONNEES("c.qor", donnees("HYGROMETRIE 70 RMOYEN 30"));
  EXPECT_EQ(EXECUTER({"c.qor"}), 0) << sortie_;
  ouvrir_base();
  const R::RESU_STR p2 = phase(2);
  double somme = 0;
  for (std::int32_t a = 1; a <= 3; ++a) somme += reaction(p2, a, 1);
  EXPECT_NEAR(somme, 125 * 20, 1e-6 * 2500);
}

// A concrete section given without the distances of its extreme fibres has
// no creep fibres: the bar put into service says which distances are missing
// (VY and WY in a plane frame; VZ and WZ too in a space frame), and the date
// change says it cannot be made.
TEST_F(Fluage, MissingFibreDistancesAreNamed) {
  struct Cas {
    const char* options;
    const char* noeuds;
    const char* carac;
    const char* appui;
    const char* attendu;
  } cas[] = {
      {"PLAN", "1 0. 0.\n2 5. 0.\n3 10. 0.\n", "TOUT SX 0.5 IZ 0.02", "1 NOEUD 1 DX DY RZ",
       "erreur : barre :         1 sans distances des fibres extremes VY et WY (CARAC) : pas de fibres de fluage et retrait"},
      {"ESPACE", "1 0. 0. 0.\n2 5. 0. 0.\n3 10. 0. 0.\n", "TOUT SX 0.5 IX 0.03 IY 0.02 IZ 0.02 VY 0.3 WY 0.3",
       "1 NOEUD 1 DX DY DZ RX RY RZ",
       "erreur : barre :         1 sans distances des fibres extremes VY, WY, VZ et WZ (CARAC) : pas de fibres de "
       "fluage et retrait"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.options);
    std::string b = beton(nullptr);
    b.replace(b.find("TOUT SX 0.5 IZ 0.02 VY 0.3464 WY 0.3464"), 39, c.carac);
    DONNEES("vw.qor", std::string("ERREUR 'vw.err'\nSTRUCTURE 3 2 1\nOPTIONS ") + c.options + "\nNBPTE 20\nNOEUD\n" +
                          c.noeuds + "BARRE\n1 1 2\n2 2 3\n" + b + "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n" + c.appui +
                          "\nPHASAGE 1 'charge'\nACTIVER APPUI 1\nET ACTIVER BARRE 1, 2 AGE 28\nCHARG\nNOEUD 3 FY -100\n"
                          "DATE 100\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n");
    EXPECT_EQ(EXECUTER({"vw.qor"}), 1) << sortie_;
    EXPECT_NE(sortie_.find(c.attendu), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("caracteristiques R.D.M."), std::string::npos) << sortie_;
    EXPECT_NE(sortie_.find("erreur : changement de date : fluage, retrait et pertes non calcules"), std::string::npos)
        << sortie_;
  }
}

// The redistribution that creep brings does not depend on how the dates are
// given: one date from 28 to 10,000 days, or 64 dates in between, agree
// within 1 %, and with the law followed here in 4000 steps (1 %: the
// program's creep curvature is linear between study sections 1.25 m apart).
// A span propped at mid-span, with SIGNE OUI and without (a tensile fibre
// then does not creep: about half the prop reaction); two precast spans made
// continuous over their pier (joined by a stiff concrete that does not creep).
TEST_F(Fluage, OneDateOrManyGiveTheConvergedRedistribution) {
  auto dates = [](double debut, double t0, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k)
      s += "DATE " + std::to_string(debut + t0 * (std::pow(10000 / t0, double(k) / n) - 1)) + "\n";
    return s;
  };
  // Structure 1: the propped span (nodes 1-5, support 3 the prop), with
  // material 1; structure 2: the same with material 3 (SIGNE NON), nodes
  // 11-15; structure 3: spans 21-25 and 26-30 (bars 21-24, 26-29), the joint 25
  // between nodes 25 and 26 of material 2.
  std::string m = "ERREUR 'fluage.err'\nSTRUCTURE 30 30 10\nOPTIONS PLAN\nNBPTE 200\nNOEUD\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(1 + i) + " " + std::to_string(5.0 * i) + " 0.\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(11 + i) + " " + std::to_string(5.0 * i) + " 10.\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(21 + i) + " " + std::to_string(5.0 * i) + " 20.\n";
  for (int i = 0; i < 5; ++i) m += std::to_string(26 + i) + " " + std::to_string(20.5 + 5.0 * i) + " 20.\n";
  m += "BARRE\n";
  for (int b : {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 26, 27, 28, 29})
    m += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
  m += "25 25 26\n";
  m += beton("OUI") + "MATERIAU 2 'CLAVAGE'\nYOUNG 3E9 KPA POISSON 0.2 POIDSVOL 0 TEMPERATURE 1E-5\n";
  m += "MATERIAU 3 'BETON'\nYOUNG 3E7 KPA FCK 35 POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
       "FLUAGE CEB90 SIGNE NON\nHYGROMETRIE 70 H0 300\n";
  m += "MATERIAUX\n1 A 4 MATERIAU 1\n11 A 14 MATERIAU 3\n21 A 24 MATERIAU 1\n26 A 29 MATERIAU 1\n25 MATERIAU 2\n";
  m += "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.25, 0.5, 0.75, 1\n";
  m += "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n3 NOEUD 3 DY\n"
       "4 NOEUD 11 DX DY\n5 NOEUD 15 DY\n6 NOEUD 13 DY\n"
       "7 NOEUD 21 DX DY\n8 NOEUD 25 DY\n9 NOEUD 26 DX DY\n10 NOEUD 30 DY\n";
  // Each case in one phase: the spans under their weight, cast at 28 days
  // (7 for the precast ones), then the prop or the joint, then the dates.
  const std::string span = "ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 28\nCHARG\nPOIDS 1 A 4\nACTIVER APPUI 3\n";
  m += "PHASAGE 2 'etai, une date'\n" + span + "DATE 9972\nFIN PHASAGE\n";
  m += "PHASAGE 3 'etai, 64 dates'\n" + span + dates(0, 28, 64) + "FIN PHASAGE\n";
  m += "PHASAGE 5 'etai, sans SIGNE'\nACTIVER APPUI 4, 5\nET ACTIVER BARRE 11 A 14 AGE 28\nCHARG\nPOIDS 11 A 14\n"
       "ACTIVER APPUI 6\nDATE 9972\nFIN PHASAGE\n";
  const std::string travees = "ACTIVER APPUI 7 A 10\nET ACTIVER BARRE 21 A 24, 26 A 29 AGE 7\nCHARG\n"
                              "POIDS 21 A 24, 26 A 29\nDATE 21\nACTIVER BARRE 25 AGE 28\n";
  m += "PHASAGE 7 'continuite, une date'\n" + travees + "DATE 9993\nFIN PHASAGE\n";
  m += "PHASAGE 8 'continuite, 64 dates'\n" + travees + dates(21, 28, 64) + "FIN PHASAGE\n";
  m += "EXECUTER PHASAGE\nFINIR\n";
  DONNEES("fluage.qor", m);
  ASSERT_EQ(EXECUTER({"fluage.qor"}), 0) << sortie_;
  ouvrir_base();
  const double etai = ETAI(true), etai_non = ETAI(false), continuite = CONTINUITE();
  // the law alone: without SIGNE about half the reaction
  EXPECT_NEAR(etai_non / etai, 0.5, 0.01);
  struct Cas {
    const char* quoi;
    double programme, attendu;
  };
  const Cas cas[] = {
      {"etai, une date", reaction(phase(2), 3, 1), etai},
      {"etai, 64 dates", reaction(phase(3), 3, 1), etai},
      {"etai sans SIGNE", reaction(phase(5), 6, 1), etai_non},
      {"continuite, une date", effort(phase(7), 25, 0.0, 2), continuite},
      {"continuite, 64 dates", effort(phase(8), 25, 0.0, 2), continuite},
  };
  for (const Cas& c : cas) EXPECT_NEAR(c.programme, c.attendu, 0.01 * std::fabs(c.attendu)) << c.quoi;
  EXPECT_NEAR(cas[0].programme, cas[1].programme, 0.01 * std::fabs(cas[1].programme));
  EXPECT_NEAR(cas[3].programme, cas[4].programme, 0.01 * std::fabs(cas[4].programme));
}

// Where the stress of a fibre changes sign (creep in tension, SIGNE OUI) its
// creep passes through zero along the curve it follows: two precast spans of
// 20 m under their weight from the age of 7 days, made continuous over their
// pier at 28 days (the EN law, under which the fibres near the pier go from
// the small moments of a simple span to the hogging moment that creep
// builds). The hogging moment at 100 days, one date change after the joint,
// settles as the bars are halved (4, 8, 16, 32 bars: the changes keep their
// sign and shrink) and meets the law followed here over 400 sections in the
// sub-steps of the date change. With 64 dates it meets the law followed in
// 1000 steps. (Restarting the curve of a fibre whose creep and final creep
// differ in sign gave 166.2, 170.5, 168.3, 169.2 kN.m.)
TEST_F(Fluage, SignChangeConvergesWithTheMesh) {
  // the spans, n bars each, their joint (a stiff bar over a pier of two bearings)
  auto donnees = [](int n, const std::string& dates) {
    const std::string nb = std::to_string(2 * n), joint = std::to_string(2 * n + 1);
    std::string b = beton("OUI");
    b.replace(b.find("FLUAGE CEB90"), 12, "FLUAGE EC2");
    const std::string m = DEUX_TRAVEES(n, 0.5, b);
    return m + "PHASAGE 1 'continuite'\nACTIVER APPUI 1 A 4\nET ACTIVER BARRE 1 A " + nb + " AGE 7\nCHARG\n" +
           "POIDS 1 A " + nb + "\nDATE 21\nACTIVER BARRE " + joint + " AGE 28\n" + dates +
           "FIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  };
  auto moment = [&](int n, const std::string& dates) {
    DONNEES("cont.qor", donnees(n, dates));
    EXPECT_EQ(EXECUTER({"cont.qor"}), 0) << sortie_;
    ouvrir_base();
    const double X = effort(phase(1), 2 * n + 1, 0.0, 2);
    fermer_base();
    return X;
  };
  std::vector<double> X;
  for (int n : {2, 4, 8, 16}) X.push_back(moment(n, "DATE 93\n"));  // bars per span
  for (std::size_t k = 2; k < X.size(); ++k) {
    const double avant = X[k - 1] - X[k - 2], apres = X[k] - X[k - 1];
    EXPECT_GT(apres * avant, 0.0) << 4 * (1 << k) << " bars";
    EXPECT_LT(std::fabs(apres), 0.6 * std::fabs(avant)) << 4 * (1 << k) << " bars";
  }
  const double attendu = CONTINUITE(EC2, 100, 0, true);
  EXPECT_NEAR(X.back(), attendu, 0.005 * attendu);
  // 64 dates from 21 to 93, a day and growing
  std::string dates;
  for (int k = 1; k <= 64; ++k) dates += "DATE " + std::to_string(20 + std::pow(73.0, k / 64.0)) + "\n";
  const double converge = CONTINUITE(EC2, 100, 1000);
  EXPECT_NEAR(moment(16, dates), converge, 0.01 * converge);
}

// ---- a bar's creep on its own side of a section that carries a load -----------------------

// A bar of 8 m in four bars of 2 m (C30, A = 0.5 m2, FLUAGE EC2, RH 60 %,
// h0 250 mm, cement N) put into service at the age of 14 days under a
// constant compression N, then taken to the date 5000: the stress N/A is the
// same all along, so every bar shortens by 2 m times the creep strain of EN
// 1992-1-1 annex B, phi(t, t0) s / (1.05 Ecm) with t0 = 14 (class N: no
// shift), fcm = 38 > 35 (B.3b, B.8c), Ecm = 22 (fcm/10)^0.3 GPa, d = 5000:
// phi = phiRH 16.8/sqrt(fcm) / (0.1 + t0^0.2) (d / (bH + d))^0.3.
double FLUAGE_EC2_14_5000(double s) {
  const double fcm = 38, RH = 60, h0 = 250, t0 = 14, d = 5000;
  const double a1 = std::pow(35 / fcm, 0.7), a2 = std::pow(35 / fcm, 0.2), a3 = std::sqrt(35 / fcm);
  const double phiRH = (1 + (1 - RH / 100) / (0.1 * std::cbrt(h0)) * a1) * a2;
  const double bH = std::min(1500 * a3, 1.5 * (1 + std::pow(0.012 * RH, 18)) * h0 + 250 * a3);
  const double phi = phiRH * 16.8 / std::sqrt(fcm) / (0.1 + std::pow(t0, 0.2)) * std::pow(d / (bH + d), 0.3);
  const double Ecm = 22e6 * std::pow(fcm / 10, 0.3);  // kN/m2
  return phi * s / (1.05 * Ecm);
}

std::string BARRE_8M(const std::string& appuis, const std::string& charge, const std::string& cable = "") {
  return "ERREUR 'bout.err'\nSTRUCTURE 5 4 2\nOPTIONS PLAN\nNBPTE 20\n"
         "NOEUD\n1 0. 0.\n2 2. 0.\n3 4. 0.\n4 6. 0.\n5 8. 0.\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n"
         "CARAC\nTOUT SX 0.5 IZ 0.04 VY 0.5 WY 0.5\nAPPUI\n" +
         appuis +
         "MATERIAU 1 'C30'\nYOUNG EC2 KPA FCK 30 POISSON 0.2 POIDSVOL 0\nRETRAIT NON\nFLUAGE EC2\nCIMENT NX\n"
         "HYGROMETRIE 60\nH0 250\nMATERIAUX\nTOUT MATERIAU 1\n" +
         cable + "PHASAGE 1 'charge'\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 14\n" + charge +
         "ETAT 7 SAUVER\nFIN PHASAGE\n"
         "PHASAGE 2 'suite de la phase'\nSUITE PHASAGE 1\nDATE 5000\nFIN PHASAGE\n"
         "PHASAGE 3 'suite de l etat'\nSUITE ETAT 7\nDATE 5000\nFIN PHASAGE\n"
         "EXECUTER PHASAGE\nFINIR\n";
}

// The compression of 3000 kN given at the end node, at the end section of
// the last bar (the section lists 0 there, the value just after the load),
// or at the origin section of the first bar with the bar held at the other
// end: each bar creeps on its own side of its sections, so every bar
// shortens alike, in a phase continued from the phase and from its saved
// state. (Taken from the listed 0, the last bar shortened by half.)
TEST_F(Fluage, ALoadAtABarsEndSectionCreepsAsAtItsNode) {
  constexpr double N = 3000;
  const double raccourci = 2 * FLUAGE_EC2_14_5000(N / A);
  const std::string bout = "1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n", origine = "1 NOEUD 5 DX DY\n2 NOEUD 1 DY\n";
  struct Cas {
    const char* quoi;
    std::string appuis, charge;
  } cas[] = {
      {"au noeud", bout, "CHARG\nNOEUD 5 FX -3000.\n"},
      {"au bout de la barre 4", bout, "CHARG\nBARRE 4 CONCENTREE FX -3000. ABSCISSE RELATIF 1.\n"},
      {"au bout de la barre 4, en abscisse absolue", bout, "CHARG\nBARRE 4 CONCENTREE FX -3000. ABSCISSE 2.\n"},
      {"a l'origine de la barre 1", origine, "CHARG\nBARRE 1 CONCENTREE FX 3000. ABSCISSE RELATIF 0.\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DONNEES("bout.qor", BARRE_8M(c.appuis, c.charge));
    ASSERT_EQ(EXECUTER({"bout.qor"}), 0) << sortie_;
    ouvrir_base();
    const R::RESU_STR p1 = phase(1);
    for (std::int32_t n : {2, 3}) {
      const R::RESU_STR r = phase(n);
      for (std::int32_t b = 1; b <= 4; ++b) {
        const double avant = deplacement(p1, b + 1, 0) - deplacement(p1, b, 0);
        const double apres = deplacement(r, b + 1, 0) - deplacement(r, b, 0);
        EXPECT_NEAR(avant - apres, raccourci, 1e-5 * raccourci) << "phase " << n << ", barre " << b;
      }
    }
    fermer_base();
  }
}

// A straight tendon along the axis of the same bar (2000 mm2 tensioned to
// 1.4 GPa from its origin, no friction, no draw-in, no relaxation) anchored
// at the end section of the last bar: the concrete's stress is the same all
// along, so every section shortens alike by creep and the tendon loses
// alike everywhere, its far anchorage too: the concrete keeps one force
// along the beam and every bar shortens alike. (Taken from the end
// section's listed 0, the last bar shortened by half and the tendon lost
// half as much at its far anchorage, 1 % more force at the last bar.)
TEST_F(Fluage, ATendonLosesAlikeAtItsFarAnchorage) {
  const std::string cable =
      "PRECONTRAINTE 1 'P'\nSECTION 0.002 TENSION 1.4E6 YOUNG 1.9E8 FPRG 1.86E6 RHO1000 0.\n"
      "RENTREE 0.\nFROTTEMENT PHI 0. PSI 0.\n"
      "CABLE 1 'C'\nBARRE 1 A 4\nPRECONTRAINTE 1 TENDONS 1\nTENSION ORIGINE\nPASTRACE 0.25\nTRACE\n0. 0.\n8. 0.\n";
  DONNEES("bout.qor", BARRE_8M("1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n", "TENDRE CABLE 1\n", cable));
  ASSERT_EQ(EXECUTER({"bout.qor"}), 0) << sortie_;
  ouvrir_base();
  const R::RESU_STR p1 = phase(1);
  EXPECT_NEAR(effort(p1, 1, 0.0, 0), 2800, 1e-6 * 2800);  // 0.002 x 1.4E6 kN
  for (std::int32_t n : {2, 3}) {
    SCOPED_TRACE(n);
    const R::RESU_STR r = phase(n);
    const double N1 = effort(r, 1, 0.0, 0), N4 = effort(r, 4, 0.0, 0);
    EXPECT_LT(N1, 2800 * 0.99);  // it has lost
    EXPECT_NEAR(N4, N1, 1e-6 * N1);
    auto raccourci = [&](std::int32_t b) {
      return deplacement(p1, b + 1, 0) - deplacement(p1, b, 0) - deplacement(r, b + 1, 0) + deplacement(r, b, 0);
    };
    EXPECT_GT(raccourci(1), 0.0);
    for (std::int32_t b = 2; b <= 4; ++b) EXPECT_NEAR(raccourci(b), raccourci(1), 1e-6 * raccourci(1)) << "barre " << b;
  }
}

// Creep is computed at the study sections, its strains linear from one to
// the next, as the reference says with this example: two continuous spans
// of 10 m (5 m2 x 25 kN/m3 = 125 kN/m) cast at once at 28 days, FLUAGE EC2,
// to the date 1000. One concrete cast at once redistributes nothing by
// creep: the end reactions stay 3/8 x 125 x 10 = 468.75 kN. With the
// default sections (each bar's ends) the moment is taken linear, from 0 at
// the end support to -wL^2/8 at the pier, and the end reaction drifts far
// from it (the reference quotes 567.48 kN); sections at the eighths come
// within 0.5 %, at the 32nds within 0.05 %.
TEST_F(Fluage, CreepIsTakenAtTheStudySections) {
  auto reaction_1000 = [&](int n) {
    std::string sections;
    if (n > 0) {
      sections = "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0";
      for (int k = 1; k <= n; ++k) sections += ", " + std::to_string(double(k) / n);
      sections += "\n";
    }
    DONNEES("sec.qor", "ERREUR 'sec.err'\nSTRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 80\nNOEUD\n1 0. 0.\n2 10. 0.\n"
                       "3 20. 0.\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 5. IZ 4. VY 1.2 WY 1.3\n"
                       "MATERIAU 1 'BETON C35/45'\nYOUNG EC2 KPA FCK 35 CIMENT CIMENT2\n"
                       "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nFLUAGE EC2 SIGNE OUI\nHYGROMETRIE 70 H0 300\n"
                       "MATERIAUX\nTOUT MATERIAU 1\n" +
                           sections +
                           "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
                           "PHASAGE 1 'coulage' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 28\nCHARG\n"
                           "POIDS 1, 2\nFIN PHASAGE\nPHASAGE 2 'fluage'\nSUITE PHASAGE 1\nDATE 1000\nFIN PHASAGE\n"
                           "EXECUTER PHASAGE\nFINIR\n");
    EXPECT_EQ(EXECUTER({"sec.qor"}), 0) << sortie_;
    ouvrir_base();
    EXPECT_NEAR(reaction(phase(1), 1, 1), 468.75, 1e-6 * 468.75);
    const double R = reaction(phase(2), 1, 1);
    fermer_base();
    return R;
  };
  EXPECT_GT(reaction_1000(0), 1.1 * 468.75);
  EXPECT_NEAR(reaction_1000(8), 468.75, 0.005 * 468.75);
  EXPECT_NEAR(reaction_1000(32), 468.75, 0.0005 * 468.75);
}

}  // namespace

// ---- the same beam as a plane frame, a grid and a space frame ---------------------------------

namespace jumeaux {

// A section by the constants its three writings need: area, second moment
// and face distances of its vertical bending (upper face V, lower W), and
// the second moment and half width of its lateral bending (space frame).
struct Section {
  const char* nom;
  double A, I, V, W, Ilat, b;
};
// A rectangle of width bw and depth h, and a rectangle with a rectangular
// hole (a box: outer bw x h, walls t), by hand.
Section RECTANGLE(double bw, double h) {
  return {"rectangle", bw * h, bw * h * h * h / 12, h / 2, h / 2, h * bw * bw * bw / 12, bw / 2};
}
Section CAISSON(double bw, double h, double t) {
  const double bi = bw - 2 * t, hi = h - 2 * t;
  return {"caisson", bw * h - bi * hi, (bw * h * h * h - bi * hi * hi * hi) / 12, h / 2, h / 2,
          (h * bw * bw * bw - hi * bi * bi * bi) / 12, bw / 2};
}
// A T: a flange bf x tf on a web bw x (h - tf), its centroid tf/2 and
// tf + (h - tf)/2 below the top weighted by the two areas.
Section TE(double bf, double tf, double bw, double h) {
  const double a1 = bf * tf, a2 = bw * (h - tf), A = a1 + a2;
  const double y1 = tf / 2, y2 = tf + (h - tf) / 2, V = (a1 * y1 + a2 * y2) / A;
  const double I = bf * tf * tf * tf / 12 + a1 * (V - y1) * (V - y1) + bw * std::pow(h - tf, 3) / 12 +
                   a2 * (y2 - V) * (y2 - V);
  return {"te", A, I, V, h - V, (tf * bf * bf * bf + (h - tf) * bw * bw * bw) / 12, bf / 2};
}

// A frame type: its option, how a node, the section, the supports and a
// downward load are written, and where its vertical displacement and its
// axial displacement (-1: none) stand among a node's values. Per-fibre
// values are given per face (upper, lower): a space frame's four fibres
// take the upper face's for fibres 1 and 2 (local z > 0) and the lower
// face's for fibres 3 and 4.
struct Ossature {
  const char* option;
  int vertical, axial;
};
const Ossature PLAN{"PLAN", 1, 0}, GRILLE{"GRILLE", 1, -1}, ESPACE{"ESPACE", 2, 0};

std::string PAR_FIBRE(const Ossature& o, const std::string& haut, const std::string& bas) {
  return &o == &ESPACE ? haut + " " + haut + " " + bas + " " + bas : haut + " " + bas;
}

// A simply supported beam of 10 m in 4 bars, its two faces exposed each to
// its own humidity (50 % above, 80 % below), put in service at the age of
// 28 days (phase 1, with `charge` in it), continued to the date 9972
// (phase 2: the age of 10,000 days). `lois` are the material's laws.
std::string POUTRE(const Ossature& o, const Section& s, const std::string& lois, const std::string& charge) {
  const bool espace = &o == &ESPACE, grille = &o == &GRILLE;
  std::string d = std::string("ERREUR 'jumeau.err'\nSTRUCTURE 5 4 2\nOPTIONS ") + o.option + "\nNBPTE 20\nNOEUD\n";
  for (int i = 0; i < 5; ++i) d += std::to_string(i + 1) + " " + std::to_string(2.5 * i) + (espace ? " 0 0\n" : " 0\n");
  d += "BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\nCARAC\nTOUT ";
  char c[300];
  if (grille)
    std::snprintf(c, sizeof c, "IX %.12g IY %.12g VZ %.12g WZ %.12g\n", s.I, s.I, s.V, s.W);
  else if (espace)
    std::snprintf(c, sizeof c, "SX %.12g IX %.12g IY %.12g IZ %.12g VY %.12g WY %.12g VZ %.12g WZ %.12g\n", s.A, s.I,
                  s.I, s.Ilat, s.b, s.b, s.V, s.W);
  else
    std::snprintf(c, sizeof c, "SX %.12g IZ %.12g VY %.12g WY %.12g\n", s.A, s.I, s.V, s.W);
  d += c;
  d += grille ? "APPUI\n1 NOEUD 1 DZ RX\n2 NOEUD 5 DZ\n"
              : espace ? "APPUI\n1 NOEUD 1 DX DY DZ RX\n2 NOEUD 5 DY DZ\n" : "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n";
  d += "MATERIAU 1 'C35'\nYOUNG 3E7 KPA FCK 35 POISSON 0.2 POIDSVOL 0\n" + lois + "\nHYGROMETRIE " +
       PAR_FIBRE(o, "50", "80") + "\nH0 300\nMATERIAUX\nTOUT MATERIAU 1\n";
  d += "PHASAGE 1 'service'\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 28\n" + charge + "FIN PHASAGE\n";
  d += "PHASAGE 2 'fluage'\nSUITE PHASAGE 1\nDATE 9972\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  return d;
}

const Section SECTIONS[] = {RECTANGLE(0.4, 1.0), TE(2.0, 0.2, 0.4, 1.0), CAISSON(2.0, 1.0, 0.2)};
const Ossature* OSSATURES[] = {&PLAN, &GRILLE, &ESPACE};

}  // namespace jumeaux

// The faces of a simply supported beam given the final drying shrinkages
// 4e-4 above and 1e-4 below (RETRAIT EC2 RETFINAL, h0 300 mm, from 28 to
// 10,000 days), with creep in tension and compression (FLUAGE EC2 SIGNE
// OUI): a free strain linear from face to face, which bends the section by
// the faces' difference over the depth, kappa = 3e-4 (r(10000) - r(28)) /
// (V + W), r(a) = a / (a + 0.04 h0^1.5), and stresses no fibre, so that creep
// changes nothing: the middle goes down kappa L^2 / 8 whatever the section
// (a rectangle, a T, a box) and however the beam is written. Its axis (plane
// and space frames) shortens by the free strain at the centroid, which adds
// to the faces' the autogenous shrinkage 2.5 (fck - 10) 1e-6 (e^(-0.2
// sqrt 28) - e^(-0.2 sqrt 10000)). (Each face's shrinkage put on a fibre at the
// radius of gyration curved the plane and space frames 1/u times too much,
// sqrt(3) for the rectangle; the grid, creeping under the restrained mean
// shrinkage it kept, came 29 % short.)
TEST_F(Fluage, DifferentialShrinkageBendsEveryFrameByTheDifferenceOverTheDepth) {
  using namespace jumeaux;
  constexpr double L = 10;
  auto r = [](double a) { return a / (a + 0.04 * std::pow(H0, 1.5)); };
  const double dr = r(10000) - r(28);
  const double autogene = 2.5 * (35 - 10) * 1e-6 * (std::exp(-0.2 * std::sqrt(28.0)) - std::exp(-0.2 * 100.0));
  for (const Section& s : SECTIONS)
    for (const Ossature* o : OSSATURES) {
      SCOPED_TRACE(std::string(s.nom) + " " + o->option);
      DONNEES("jumeau.qor", POUTRE(*o, s, "RETRAIT EC2 RETFINAL " + PAR_FIBRE(*o, "4E-4", "1E-4") +
                                              "\nFLUAGE EC2 SIGNE OUI", ""));
      ASSERT_EQ(EXECUTER({"jumeau.qor"}), 0) << sortie_;
      ouvrir_base();
      const R::RESU_STR p = phase(2);
      const double h = s.V + s.W, kappa = 3e-4 * dr / h;
      EXPECT_NEAR(deplacement(p, 3, o->vertical), -kappa * L * L / 8, 1e-4 * kappa * L * L / 8);
      if (o->axial >= 0) {
        const double centre = 1e-4 * dr + 3e-4 * dr * s.W / h + autogene;
        EXPECT_NEAR(deplacement(p, 5, o->axial), -centre * L, 1e-4 * centre * L);
      }
      fermer_base();
    }
}

// The same beams loaded by 20 kN/m from the age of 28 days, creep alone
// (FLUAGE EC2 SIGNE OUI): statically determinate, each fibre creeps under
// its constant stress phi(t, 28) s / (1.05 E), phi of EN 1992-1-1 annex B
// with its own face's humidity, so that the section's creep curvature is
// M (phi_50 V' + phi_80 W') / (1.05 E I (V' + W')), V' and W' the fibres'
// distances (the rule of each frame type puts them in proportion to the
// faces'). The program takes the curvature linear between the bar ends;
// the mid-span creep deflection is that curvature integrated against the
// virtual moment, in every frame type. (The grid kept the mean of its two
// fibres' creep as a restrained stress, which crept in turn: 1.1 % short.)
TEST_F(Fluage, TwoHumiditiesCreepTheLoadedBeamAlikeInEveryFrame) {
  using namespace jumeaux;
  constexpr double L = 10, q = 20;
  const double phi50 = PHI_EC2_HR(28, 50) * F(9972, BH_EC2_HR(50)), phi80 = PHI_EC2_HR(28, 80) * F(9972, BH_EC2_HR(80));
  for (const Section& s : SECTIONS) {
    // the fibres' distances are in the faces' proportion: weights V / h, W / h
    const double k = (phi50 * s.V + phi80 * s.W) / (s.V + s.W) / (1.05 * E * s.I);
    // M linear between the bar ends (2.5 m) against x/2 on [0, 5]: Simpson
    // is exact on each bar for the product of two linear functions
    auto M = [&](double x) { return q * x * (L - x) / 2; };
    double fleche = 0;
    for (int b = 0; b < 2; ++b) {
      const double x0 = 2.5 * b, x1 = x0 + 2.5, xm = (x0 + x1) / 2;
      auto f = [&](double x, double m) { return m * x / 2; };
      fleche += 2.5 / 6 * (f(x0, M(x0)) + 4 * f(xm, (M(x0) + M(x1)) / 2) + f(x1, M(x1)));
    }
    fleche *= 2 * k;  // both halves
    for (const Ossature* o : OSSATURES) {
      SCOPED_TRACE(std::string(s.nom) + " " + o->option);
      DONNEES("jumeau.qor", POUTRE(*o, s, "RETRAIT NON\nFLUAGE EC2 SIGNE OUI",
                                   std::string("CHARG\nBARRE 1 A 4 UNIFORME ") + (o == &PLAN ? "FY" : "FZ") +
                                       " -20\n"));
      ASSERT_EQ(EXECUTER({"jumeau.qor"}), 0) << sortie_;
      ouvrir_base();
      const double fluage = deplacement(phase(2), 3, o->vertical) - deplacement(phase(1), 3, o->vertical);
      EXPECT_NEAR(fluage, -fleche, 1e-4 * fleche);
      fermer_base();
    }
  }
}

// A bonded straight tendon 0.3 m below the axis of a simply supported beam
// of 10 m (4 bars of 2.5 m, I = 0.072 m4, faces 0.6 m from the axis) loaded
// at 2.5 and 7.5 m by 100 kN each from the age of 28 days,
// creeping to 10,000 days (FLUAGE EC2 SIGNE OUI): between the loads the
// moment is M = 250 kN.m, so the fibre at the tendon creeps under its
// constant tension M e / I to phi(t, 28) M e / (1.05 E I), and the tendon,
// bonded to it, gains Ep times that. Its area is so small (3e-9 m2) that
// its own force changes nothing of the bending. A grid, which has no axial
// force, and a plane frame, whose axis carries none here, give it alike.
// (The grid's tendon took no strain at all from its concrete.)
TEST_F(Fluage, ABondedTendonTakesTheCreepOfItsFibreInAGridAsInAPlaneFrame) {
  auto donnees = [](bool grille) {
    std::string d = std::string("ERREUR 'cable.err'\nSTRUCTURE 5 4 2\nOPTIONS ") + (grille ? "GRILLE" : "PLAN") +
                    "\nNBPTE 20\nNOEUD\n1 0 0\n2 2.5 0\n3 5 0\n4 7.5 0\n5 10 0\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n";
    d += grille ? "CARAC\nTOUT IX 0.05 IY 0.072 VZ 0.6 WZ 0.6\nAPPUI\n1 NOEUD 1 DZ RX\n2 NOEUD 5 DZ\n"
                : "CARAC\nTOUT SX 0.6 IZ 0.072 VY 0.6 WY 0.6\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n";
    d += "MATERIAU 1 'C35'\nYOUNG 3E7 KPA FCK 35 POISSON 0.2 POIDSVOL 0\nFLUAGE EC2 SIGNE OUI\nHYGROMETRIE 70 H0 300\n"
         "MATERIAUX\nTOUT MATERIAU 1\n"
         "PRECONTRAINTE 1 'T'\nSECTION 3E-9 TENSION 1.4E6 YOUNG 1.95E8\nFROTTEMENT PHI 0. PSI 0.\nRENTREE 0.\n"
         "CABLE 1 'c'\nBARRE 1 A 4\nPRECONTRAINTE 1\nTENSION ORIGINE\nPASTRACE 0.25\nTRACE\n";
    for (int i = 0; i <= 20; ++i) d += std::to_string(0.5 * i) + (grille ? " 0 -0.3\n" : " -0.3\n");
    const char* f = grille ? "FZ" : "FY";
    return d + "PHASAGE 1 'charge'\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 28\nCHARG\nNOEUD 2 " + f +
           " -100\nNOEUD 4 " + f + " -100\nTENDRE CABLE 1 INJECTER\nFIN PHASAGE\n"
           "PHASAGE 2 'fluage'\nSUITE PHASAGE 1\nDATE 9972\nFIN PHASAGE\nEXECUTER PHASAGE\nFINIR\n";
  };
  const double gain = 1.95e8 * PHI_EC2(28) * F(9972, BH_EC2) * 250 * 0.3 / (1.05 * E * 0.072);
  for (const bool grille : {true, false}) {
    SCOPED_TRACE(grille ? "grillage" : "portique plan");
    DONNEES("cable.qor", donnees(grille));
    ASSERT_EQ(EXECUTER({"cable.qor"}), 0) << sortie_;
    ouvrir_base();
    const auto points = qor_test_cables::POINTS_CABLE(1, 2, 2, grille ? 220 : 210);
    ASSERT_FALSE(points.empty());
    int vus = 0;
    for (const auto& p : points) {
      // the points between the loads, a piece of cable off them
      if (std::fabs(p.xyz[0] - 5) > 1.8) continue;
      ++vus;
      EXPECT_NEAR(p.sigma - 1.4e6, gain, 1e-3 * gain) << "x " << p.xyz[0];
    }
    EXPECT_GT(vus, 4);
    fermer_base();
  }
}

// Creep and shrinkage are followed at the study sections: a date change
// whose creeping bars have none that keeps forces (NBPTE too small for the
// bars given after it, SECTIONS keeping displacements alone) is refused,
// naming them, and the phasing stops there rather than listing the bars as
// if they did not creep (the tie kept half its creep shortening, unmarked).
// Bars that neither creep nor shrink need none; a bar that only shrinks
// needs a section, of any kind; a phasing without a date creeps nothing and
// runs.
TEST_F(Fluage, ADateRefusesTheBarsItCannotFollowNamingThem) {
  struct Cas {
    const char* quoi;
    const char* nbpte;
    const char* sections;
    const char* lois;
    const char* date;
    const char* barres;  // named by the refusal; nullptr: the date runs
  } cas[] = {
      {"NBPTE trop petit", "4", "", "FLUAGE EC2", "DATE 100\n", "3 A 4"},
      {"sections sans efforts", "20", "SECTIONS REMPLACER\nEFFORT DEPLA 1, 3 SECTION RELATIF 0, 1\nDEPLA 2, 4 SECTION RELATIF 0, 0.5, 1\n", "FLUAGE EC2", "DATE 100\n",
       "2, 4"},
      {"retrait seul, sections sans efforts", "20", "SECTIONS REMPLACER\nEFFORT DEPLA 1, 3 SECTION RELATIF 0, 1\nDEPLA 2, 4 SECTION RELATIF 0, 0.5, 1\n",
       "RETRAIT EC2\nFLUAGE NON", "DATE 100\n", nullptr},
      {"retrait seul sans sections", "4", "", "RETRAIT EC2\nFLUAGE NON", "DATE 100\n", "3 A 4"},
      {"sans date", "4", "", "FLUAGE EC2", "", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DONNEES("sec.qor", std::string("ERREUR 'sec.err'\nSTRUCTURE 5 4 2\nOPTIONS PLAN\nNBPTE ") + c.nbpte +
                           "\nNOEUD\n1 0. 0.\n2 2. 0.\n3 4. 0.\n4 6. 0.\n5 8. 0.\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n"
                           "CARAC\nTOUT SX 0.5 IZ 0.04 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\n" +
                           c.sections +
                           "MATERIAU 1 'C30'\nYOUNG EC2 KPA FCK 30 POISSON 0.2 POIDSVOL 0\n" + c.lois +
                           "\nHYGROMETRIE 60 H0 250\nMATERIAUX\nTOUT MATERIAU 1\n"
                           "PHASAGE 1 'charge'\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1 A 4 AGE 14\nCHARG\n"
                           "NOEUD 5 FX -3000.\n" + c.date + "CHARG\nNOEUD 5 FX 0.\nFIN PHASAGE\n"
                           "EXECUTER PHASAGE\nFINIR\n");
    EXECUTER({"sec.qor"});
    const std::string refus = "erreur : fluage et retrait : barres " + std::string(c.barres ? c.barres : "") +
                              " sans section d'etude qui garde les efforts";
    if (c.barres) {
      EXPECT_EQ(essai_qor::COMPTER(sortie_, refus), 1u) << sortie_;
      EXPECT_NE(sortie_.find("erreur : changement de date : fluage, retrait et pertes non calcules"), std::string::npos)
          << sortie_;
    } else {
      EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : fluage et retrait"), 0u) << sortie_;
      EXPECT_EQ(sortie_.find("changement de date"), std::string::npos) << sortie_;
    }
  }
}

