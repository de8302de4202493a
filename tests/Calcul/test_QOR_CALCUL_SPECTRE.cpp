// The response-spectrum run through the program: a mass m on a clamped
// column (one massed degree of freedom) under a flat spectrum Sa must give
// the top displacement Sa / w^2 with w^2 = 3 EI / (m H^3), the base shear
// m Sa, the base moment m Sa H and the fibre stresses m Sa H v / I; a mass free in x and y on a square
// column, loaded along x and y with the coefficients (1, 0.3), gives the
// two base shears m Sa and 0.3 m Sa, turned by the spectrum's angle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>
#include <algorithm>
#include <array>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "../Exemples/ModesDenses.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace S = TABSPEC_SPECTRE_BD_MOD;

constexpr double H = 4.0, EI = 2.1e8 * 8e-5, MASSE = 10.0, SA = 2.0;

S::Tableau combine(int cas, int famille) {
  S::Tableau t;
  bool trouve = false;
  int ier = 0;
  S::SPEC_TABSPEC_COMB_LIRE_EN_BD(t, cas, famille, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(ier, 0);
  return t;
}

namespace L = QOR_RESU_LIRE_BD_MOD;
namespace R = QOR_RESU_RESULTATS;

// The massed column of the tests: 2 nodes, the foot clamped, H = 4 m.
const std::string COLONNE =
    "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n";
// A 12 m cantilever of three bars, a 10 t mass free in x at each of its
// three upper nodes, its three modes run, and spectrum 1 flat at SA in x
// and y up to 100 s.
const std::string TROIS_MASSES =
    "STRUCTURE 4 3 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\n3 0. 8.\n4 0. 12.\nBARRE\n1 1 2\n2 2 3\n3 3 4\n"
    "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1 A 3\n  SECTION RELATIF 0, 1\n"
    "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nNOEUD 3 DIAGONALE 10. 0. 0.\nNOEUD 4 DIAGONALE 10. 0. 0.\n"
    "EXECUTER MODE 3\n"
    "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2.\nPERIODE 100. AX 2. AY 2.\n";
// Spectrum 1, flat at SA in x and y.
const std::string SPECTRE_1 = "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2.\nPERIODE 10. AX 2. AY 2.\n";
// Spectrum 1 and case n on it along x by SRSS.
std::string SPECTRE_PLAT(int n) {
  return SPECTRE_1 + "SPECTRE " + std::to_string(n) + " CQC SPECTRE 1 VALEUR X 1. REGLE3\n";
}

// The stored values of node or support `numero` of case `cas` of a kind:
// plain values (or minima) in n, maxima in x.
struct Valeurs {
  std::array<double, 3> n{}, x{};
};
Valeurs noeud(std::int32_t numero, std::int32_t cas, int type) {
  Valeurs v;
  std::int32_t rang = 0;
  int ier = -1;
  L::QOR_RESU_LIRE_RESU_1NOEUD(L::PAR_NUMERO, numero, rang, cas, type, v.n, v.x, ier);
  EXPECT_EQ(ier, 0) << "node " << numero << " of case " << cas << " kind " << type;
  return v;
}
// The stored mode table.
MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR modes_stockes() {
  MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR modes;
  bool existe = false;
  int ier = 0;
  MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_LIRE_EN_BD(modes, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(ier, 0);
  return modes;
}
Valeurs appui(std::int32_t numero, std::int32_t cas, int type) {
  Valeurs v;
  std::int32_t rang = 0, n = 0;
  int ier = -1;
  L::QOR_RESU_LIRE_RESU_1APPUI(L::PAR_NUMERO, numero, rang, cas, type, n, v.n, v.x, ier);
  EXPECT_EQ(ier, 0) << "support " << numero << " of case " << cas << " kind " << type;
  return v;
}

}  // namespace

class SpectreProgramme : public essai_calcul::ProgrammeCalcul {};

TEST_F(SpectreProgramme, OscillateurSimple) {
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n"
          "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2.\nPERIODE 10. AX 2. AY 2.\n"
          "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1. REGLE3\n"
          "EXECUTER SPECT 5\nLISTING 'f.lis'\nRESULTATS\nSPECT 5\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const double w2 = 3 * EI / (MASSE * H * H * H);
  const S::Tableau u = combine(5, S::SPEC_DEPLA_NOEUDS);
  ASSERT_EQ(u.n1, 2);
  EXPECT_NEAR(u(2, 1), SA / w2, 1e-6 * SA / w2);
  EXPECT_NEAR(combine(5, S::SPEC_ACCEL_NOEUDS)(2, 1), SA, 1e-6 * SA);
  const S::Tableau r = combine(5, S::SPEC_REACTIONS);
  ASSERT_EQ(r.n1, 1);
  EXPECT_NEAR(r(1, 1), MASSE * SA, 1e-6 * MASSE * SA);
  EXPECT_NEAR(r(1, 3), MASSE * SA * H, 1e-6 * MASSE * SA * H);
  EXPECT_NEAR(combine(5, S::SPEC_FORCES_NOEUDS)(2, 1), MASSE * SA, 1e-6 * MASSE * SA);
  const S::Tableau f = combine(5, S::SPEC_EFFORTS_BARRES);
  ASSERT_EQ(f.n3, 2);
  EXPECT_NEAR(std::abs(f(1, 2, 1)), MASSE * SA, 1e-6 * MASSE * SA);  // shear at the foot
  // Extreme-fibre stresses at the foot: M v / I = m Sa H x 0.1 / 8e-5.
  const S::Tableau c = combine(5, S::SPEC_CONTRAINTES);
  ASSERT_EQ(c.n2, 2);
  const double sigma = MASSE * SA * H * 0.1 / 8e-5;
  EXPECT_NEAR(c(1, 1, 1), sigma, 1e-6 * sigma);
  EXPECT_NEAR(c(1, 2, 1), sigma, 1e-6 * sigma);
  EXPECT_NEAR(c(1, 1, 2), 0.0, 1e-6 * sigma);  // no moment at the free top
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_EQ(cas, std::vector<std::int32_t>{5});
  // The listing: the case's heading and the support's base shear m Sa.
  const std::string lis = essai_qor::LIRE(dir_ / "f.lis");
  EXPECT_NE(lis.find("--- RESULTATS REPONSE SPECTRALE :        5 ---"), std::string::npos) << lis;
  const auto appui = lis.find("Appui");
  ASSERT_NE(appui, std::string::npos) << lis;
  EXPECT_NE(lis.find("20.00", appui), std::string::npos) << lis;
}

// The column of OscillateurSimple as an ordinary bar and as a special bar
// of the same springs (K1 = SX, K2 = 0: no shear flexibility, K3 = IZ):
// the special bar's efforts and displacements at its study sections are
// those of its springs as they stand, the foot's shear m Sa, its moment
// m Sa H and the head's displacement Sa / w^2, not zero.
TEST_F(SpectreProgramme, UneBarreSpecialeDonneSesEffortsAuxSectionsDEtude) {
  const double w2 = 3 * EI / (MASSE * H * H * H);
  for (const char* carac : {"TOUT SX 0.01 IZ 8E-5\n", "SPECIALE 1 BETAK 0.01 0. 8E-5\nEFFORT 0. 1E9 0.\n"}) {
    SCOPED_TRACE(carac);
    DONNEES("f.qor", std::string("STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\nCARAC\n") +
                         carac +
                         "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
                         "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
                         "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n"
                         "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2.\nPERIODE 10. AX 2. AY 2.\n"
                         "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1. REGLE3\nEXECUTER SPECT 5\nFINIR\n");
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    ouvrir_base();
    const S::Tableau f = combine(5, S::SPEC_EFFORTS_BARRES);
    ASSERT_EQ(f.n3, 2);
    EXPECT_NEAR(std::abs(f(1, 2, 1)), MASSE * SA, 1e-6 * MASSE * SA);          // shear at the foot
    EXPECT_NEAR(std::abs(f(1, 3, 1)), MASSE * SA * H, 1e-6 * MASSE * SA * H);  // moment at the foot
    EXPECT_NEAR(f(1, 3, 2), 0.0, 1e-6 * MASSE * SA * H);                       // none at the head
    const S::Tableau d = combine(5, S::SPEC_DEPLA_BARRES);
    EXPECT_NEAR(std::abs(d(1, 1, 2)), SA / w2, 1e-6 * SA / w2);  // the head, in global axes
    EXPECT_NEAR(combine(5, S::SPEC_REACTIONS)(1, 1), MASSE * SA, 1e-6 * MASSE * SA);
    fermer_base();
    std::filesystem::remove(dir_ / "BASEIND");
    std::filesystem::remove(dir_ / "BASEDAT");
  }
}

// The shipped example: a straight deck on two piers, whose longitudinal and
// vertical modes have no transverse participation and the reverse. Case 11
// (X alone) moves the deck along X only, case 12 (Y alone) across only;
// case 10 (1 x, 0.3 y combined inside each mode) must then give ux(10) =
// ux(11) and uy(10) = 0.3 uy(12) at every deck node; the two piers,
// symmetric, carry equal shears.
TEST_F(SpectreProgramme, ExemplePontTroisTravees) {
  const std::string source = std::string(QOR_SOURCE_DIR) + "/examples/spectre.qor";
  std::ifstream f(source);
  std::stringstream t;
  t << f.rdbuf();
  DONNEES("spectre.qor", t.str());
  ASSERT_EQ(EXECUTER({"spectre.qor"}), 0) << sortie_;
  ouvrir_base();
  const S::Tableau u10 = combine(10, S::SPEC_DEPLA_NOEUDS), u11 = combine(11, S::SPEC_DEPLA_NOEUDS),
                   u12 = combine(12, S::SPEC_DEPLA_NOEUDS);
  ASSERT_EQ(u10.n1, 13);
  for (int n = 2; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_GT(u11(n, 1), 1e-4);
    EXPECT_GT(u12(n, 2), 1e-4);
    EXPECT_NEAR(u11(n, 2), 0.0, 1e-6 * u12(n, 2));
    EXPECT_NEAR(u12(n, 1), 0.0, 1e-6 * u11(n, 1));
    EXPECT_NEAR(u10(n, 1), u11(n, 1), 1e-6 * u11(n, 1));
    EXPECT_NEAR(u10(n, 2), 0.3 * u12(n, 2), 1e-6 * u12(n, 2));
  }
  const S::Tableau r11 = combine(11, S::SPEC_REACTIONS);
  EXPECT_NEAR(r11(3, 1), r11(4, 1), 1e-6 * r11(3, 1));
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_EQ(cas, (std::vector<std::int32_t>{10, 11, 12}));
}

// The shipped bridge (examples/spectre.qor) written here as a dense frame:
// deck of ten 10 m bars (A 6, IX 8, IY 5, IZ 40, IP 45), piers of 8 m (A 4,
// IX 2.2, IY 1.3, IZ 1.3, IP 2.6) clamped at their feet, abutments holding
// DY DZ RX; E 3.5E7, nu 0.2, 2.5 t/m3. Its twelve lowest modes, each mode's
// participation phi' M r_y over the whole mass matrix, and the transverse
// spectral case 12: the EN 1998-1 type 1 spectrum (ag 2.45, S 1.2, TB 0.15,
// TC 0.5, TD 2, 5 %) as the program tabulates it every 0.01 s, a mode's
// reactions those of its inertia forces w^2 q M phi (q = Gamma Sa / w^2)
// applied as a static load, the modes combined by CQC. Three bar-mass
// models, each against its own dense model: consistent (MASSES), lumped on
// the translations (no word) and lumped on every freedom (DIAGONALE). The
// deck's torsional inertia rho IP, which only the first and the last carry,
// twists the deck under the piers' rotation: the abutments' Mx of the
// lumped-on-translations model stays 14 % below the others however the
// bars are cut.
namespace pont_dense {

using modes_denses::Mat;
enum class Masses { COHERENTES, TRANSLATIONS, DIAGONALE };

ossature_dense::Ossature pont() {
  ossature_dense::Ossature o;
  for (int k = 0; k <= 10; ++k) o.ajouter_noeud({10.0 * k, 0.0, 0.0});
  o.ajouter_noeud({30.0, 0.0, -8.0});
  o.ajouter_noeud({70.0, 0.0, -8.0});
  const double E = 3.5e7, G = E / 2.4;
  for (int k = 0; k < 10; ++k) o.barres.push_back({k, k + 1, E, G, 6.0, 8.0, 5.0, 40.0});
  o.barres.push_back({11, 3, E, G, 4.0, 2.2, 1.3, 1.3});
  o.barres.push_back({12, 7, E, G, 4.0, 2.2, 1.3, 1.3});
  for (int n : {0, 10}) o.bloque[std::size_t(n)] = {false, true, true, true, false, false};
  for (int n : {11, 12}) o.bloque[std::size_t(n)] = {true, true, true, true, true, true};
  return o;
}

Mat masse(const ossature_dense::Ossature& o, Masses modele) {
  const double rho = 2.5;
  Mat M(6 * o.noeuds.size(), std::vector<double>(6 * o.noeuds.size(), 0.0));
  for (std::size_t k = 0; k < o.barres.size(); ++k) {
    const auto& b = o.barres[k];
    const double L = o.longueur(b), ip = k < 10 ? 45.0 : 2.6;
    Mat m = modes_denses::masse_coherente_locale(rho * b.A, rho * ip, L);
    if (modele != Masses::COHERENTES) {
      // Each freedom's row summed over its own freedom at both ends (the
      // rotations of the translations-only model left without mass).
      Mat d(12, std::vector<double>(12, 0.0));
      for (std::size_t k = 0; k < 6; ++k) {
        if (modele == Masses::TRANSLATIONS && k >= 3) continue;
        d[k][k] = m[k][k] + m[k + 6][k];
        d[k + 6][k + 6] = m[k + 6][k + 6] + m[k][k + 6];
      }
      m = d;
    }
    modes_denses::assembler_masse(o, b, m, M);
  }
  return M;
}

// EN 1998-1 type 1, soil B, tabulated every 0.01 s to 4 s and interpolated.
double sa(double T) {
  const auto se = [](double t) {
    const double a = 2.45 * 1.2;
    if (t <= 0.15) return a * (1 + t / 0.15 * 1.5);
    if (t <= 0.5) return 2.5 * a;
    if (t <= 2.0) return 2.5 * a * 0.5 / t;
    return 2.5 * a * 0.5 * 2.0 / (t * t);
  };
  const int k = int(T / 0.01);
  const double t0 = 0.01 * k, t1 = 0.01 * (k + 1);
  return se(t0) + (se(t1) - se(t0)) * (T - t0) / (t1 - t0);
}

struct Reference {
  std::vector<double> periodes, gamma_y;
  double mx_culee = 0.0, fy_pile = 0.0;
};

Reference calculer(Masses modele, std::size_t nb_modes) {
  const auto o = pont();
  const Mat K = modes_denses::rigidite(o), M = masse(o, modele);
  const auto f = modes_denses::libres(o);
  const std::size_t n = K.size();
  std::vector<std::size_t> massees(f.size());
  std::iota(massees.begin(), massees.end(), std::size_t(0));
  modes_denses::Paires p;
  if (modele == Masses::TRANSLATIONS) {
    auto c = modes_denses::generalise_condense(modes_denses::extraire(K, f), modes_denses::extraire(M, f));
    p = std::move(c.paires);
    massees = c.masses;
  } else {
    p = modes_denses::generalise(modes_denses::extraire(K, f), modes_denses::extraire(M, f));
  }
  const Mat Kff = modes_denses::extraire(K, f);
  Reference r;
  std::vector<double> mx, fy, w;
  for (std::size_t i = 0; i < nb_modes; ++i) {
    std::vector<double> phi(n, 0.0);
    for (std::size_t k = 0; k < massees.size(); ++k) phi[f[massees[k]]] = p.x[i][k];
    std::vector<double> mphi(n, 0.0);
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b) mphi[a] += M[a][b] * phi[b];
    double gamma = 0.0;
    for (std::size_t nd = 0; nd < o.noeuds.size(); ++nd) gamma += mphi[6 * nd + 1];
    const double w2 = p.lambda[i], T = 2 * std::numbers::pi / std::sqrt(w2), q = gamma * sa(T) / w2;
    // The inertia forces as a static load; the supports take K_sf u_f - F_s.
    std::vector<double> F(n), Ff(f.size());
    for (std::size_t a = 0; a < n; ++a) F[a] = w2 * q * mphi[a];
    for (std::size_t a = 0; a < f.size(); ++a) Ff[a] = F[f[a]];
    const auto uf = ossature_dense::resoudre(Kff, Ff);
    const auto reaction = [&](std::size_t ddl) {
      double s = -F[ddl];
      for (std::size_t a = 0; a < f.size(); ++a) s += K[ddl][f[a]] * uf[a];
      return s;
    };
    r.periodes.push_back(T);
    r.gamma_y.push_back(std::abs(gamma));
    mx.push_back(reaction(3));           // abutment at node 1, Mx
    fy.push_back(reaction(6 * 11 + 1));  // foot of the pier under node 4, Fy
    w.push_back(std::sqrt(w2));
  }
  const auto cqc = [&](const std::vector<double>& e) {
    const double x = 0.05;
    double s = 0.0;
    for (std::size_t i = 0; i < nb_modes; ++i)
      for (std::size_t j = 0; j < nb_modes; ++j) {
        const double rr = w[j] / w[i];
        const double rho = 8 * x * x * (1 + rr) * std::pow(rr, 1.5) /
                           ((1 - rr * rr) * (1 - rr * rr) + 4 * x * x * rr * (1 + rr) * (1 + rr));
        s += rho * e[i] * e[j];
      }
    return std::sqrt(s);
  };
  r.mx_culee = cqc(mx);
  r.fy_pile = cqc(fy);
  return r;
}

}  // namespace pont_dense

TEST_F(SpectreProgramme, PontTroisTraveesContreSonModeleDenseSelonLesMasses) {
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/examples/spectre.qor");
  std::stringstream t;
  t << f.rdbuf();
  const std::string exemple = t.str();
  const std::string mot = "BARRE TOUT MASSES\n";
  ASSERT_NE(exemple.find(mot), std::string::npos);
  using pont_dense::Masses;
  const std::array<std::pair<Masses, std::string>, 3> modeles = {
      {{Masses::COHERENTES, mot}, {Masses::TRANSLATIONS, "BARRE TOUT\n"}, {Masses::DIAGONALE, "BARRE TOUT DIAGONALE\n"}}};
  std::array<double, 3> mx{};
  for (std::size_t m = 0; m < modeles.size(); ++m) {
    SCOPED_TRACE(modeles[m].second);
    std::string d = exemple;
    d.replace(d.find(mot), mot.size(), modeles[m].second);
    DONNEES("spectre.qor", d);
    ASSERT_EQ(EXECUTER({"spectre.qor"}), 0) << sortie_;
    ouvrir_base();
    const auto modes = modes_stockes().MODES;
    ASSERT_EQ(modes.size(), 12u);
    const pont_dense::Reference ref = pont_dense::calculer(modeles[m].first, 12);
    // The rigid supports' stiff springs leave the structure 1E-5 softer.
    for (std::size_t i = 0; i < 12; ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_NEAR(modes[i].PERIODE, ref.periodes[i], 2e-5 * ref.periodes[i]);
      EXPECT_NEAR(std::abs(modes[i].ALPHAK[1]), ref.gamma_y[i], 1e-4 * ref.gamma_y[0]);
    }
    const S::Tableau r12 = combine(12, S::SPEC_REACTIONS);
    EXPECT_NEAR(r12(1, 4), ref.mx_culee, 1e-4 * ref.mx_culee);
    EXPECT_NEAR(r12(3, 2), ref.fy_pile, 1e-4 * ref.fy_pile);
    mx[m] = ref.mx_culee;
    fermer_base();
  }
  EXPECT_LT(mx[1], 0.9 * mx[0]);
  EXPECT_NEAR(mx[2], mx[0], 0.02 * mx[0]);
}

// The command: a row inherits the accelerations its line does not give; an
// EN spectrum with its horizontal part only is refused (1201) and not
// stored. A period beyond the table takes the last row's acceleration, with
// one warning naming the spectral case.
TEST_F(SpectreProgramme, CommandeEtPeriodeHorsTable) {
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n"
          "SPECTRE 7 ACCELERATIONS\nPERIODE 0.1 AX 1. AY 2. AZ 3.\nPERIODE 0.2 AX 4.\n"
          "SPECTRE 8 EUROCODE HORIZONTALE AX 2.\n"
          "SPECTRE 9 EUROCODE VERTICALE AX 2.\n"
          "SPECTRE 6 CQC SPECTRE 7 LINEAIRE\n"
          "EXECUTER SPECT 6\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
  // An EN spectrum given by one part: the spectrum, the part missing and
  // the way to give it are named.
  for (const char* t : {"toutes les composantes par direction non definies :         8 partie VERTICALE manquante : "
                        "un spectre EUROCODE a ses deux parties, HORIZONTALE (X et Y en espace, X en plan) et VERTICALE "
                        "(Z en espace, Y en plan), chacune sur sa ligne de la commande (ainsi : VERTICALE AX 2.2 ",
                        "toutes les composantes par direction non definies :         9 partie HORIZONTALE manquante"})
    EXPECT_NE(sortie_.find(t), std::string::npos) << t << "\n" << sortie_;
  const auto hors = sortie_.find("periode hors de la table");
  ASSERT_NE(hors, std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("periode hors de la table", hors + 1), std::string::npos);
  ouvrir_base();
  SP1_SPECTRE_MOD::SPECTRE_STR s;
  bool trouve = false;
  int ier = 0;
  SP1_SPECTRE_MOD::SP1_SPECTRE_LIRE_EN_BD(s, 7, trouve, ier);
  ASSERT_TRUE(trouve);
  ASSERT_EQ(s.NB_PERIODE, 2);
  EXPECT_EQ(s.TAB_T_ACC[0], (SP1_SPECTRE_MOD::T_ACC_STR{0.1, {1, 2, 3}}));
  EXPECT_EQ(s.TAB_T_ACC[1], (SP1_SPECTRE_MOD::T_ACC_STR{0.2, {4, 2, 3}}));
  for (const int n : {8, 9}) {
    SP1_SPECTRE_MOD::SP1_SPECTRE_LIRE_EN_BD(s, n, trouve, ier);
    EXPECT_FALSE(trouve) << n;
  }
  // T = 2 pi sqrt(m H^3 / 3 EI) = 0.708 s, beyond 0.2 s: Sa = 4 (plain sum, one mode).
  const double w2 = 3 * EI / (MASSE * H * H * H);
  EXPECT_NEAR(combine(6, S::SPEC_DEPLA_NOEUDS)(2, 1), 4.0 / w2, 1e-6 * 4.0 / w2);
}

// A spectral case is a result like any other: with the static case of 10 kN
// at the top, the combination 1.0 static + 1.0 spectral holds the sum of the
// two cases' values read separately, which at the top is the cantilever's
// (10 + m Sa) H^3 / (3 EI); the envelope of the static case and of the
// spectral case taken both ways holds +/- m Sa H^3 / (3 EI); and a load
// written with the extraction of the spectral base shear carries m Sa.
TEST_F(SpectreProgramme, ResultatSpectralCombineEnveloppeEtExtrait) {
  DONNEES("f.qor", COLONNE +
                       "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n"
                       "CHARG 1 'statique'\nNOEUD 2 FX 10.\nEXECUTER CHARG 1\n"
                       "EXECUTER MODE\n" + SPECTRE_PLAT(5) + "EXECUTER SPECT 5\n"
                       "COMB 7 'statique plus spectre'\nCHARG 1 1.\nSPECT 5 1.\n"
                       "ENV 8 'enveloppe'\nCHARG 1 1.\nSPECT 5 1.\nSPECT 5 -1.\nFIN\n"
                       "CHARG 2 'extrait' extraire spect 5 appui 1\nNOEUD 2 FY (fx)\nEXECUTER CHARG 2\n"
                       "FINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const double souplesse = H * H * H / (3 * EI), p = MASSE * SA;
  const Valeurs st = noeud(2, 1, R::RES_CHARGEMENT), sp = noeud(2, 5, R::RES_SPECTRE);
  EXPECT_NEAR(std::abs(st.n[0]), 10 * souplesse, 1e-6 * 10 * souplesse);
  EXPECT_NEAR(sp.n[0], p * souplesse, 1e-6 * p * souplesse);
  const Valeurs cb = noeud(2, 7, R::RES_COMBINAISON);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(cb.n[std::size_t(c)], st.n[std::size_t(c)] + sp.n[std::size_t(c)], 1e-9) << c;
  EXPECT_NEAR(std::abs(cb.n[0]), (10 + p) * souplesse, 1e-6 * p * souplesse);
  const Valeurs ra = appui(1, 1, R::RES_CHARGEMENT), rs = appui(1, 5, R::RES_SPECTRE), rc = appui(1, 7, R::RES_COMBINAISON);
  EXPECT_NEAR(rs.n[0], p, 1e-6 * p);
  EXPECT_NEAR(rs.n[2], p * H, 1e-6 * p * H);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(rc.n[std::size_t(c)], ra.n[std::size_t(c)] + rs.n[std::size_t(c)], 1e-6) << c;
  const Valeurs en = noeud(2, 8, R::RES_ENVELOPPE);
  EXPECT_NEAR(en.n[0], -p * souplesse, 1e-6 * p * souplesse);
  EXPECT_NEAR(en.x[0], p * souplesse, 1e-6 * p * souplesse);
  const Valeurs re = appui(1, 8, R::RES_ENVELOPPE);
  EXPECT_NEAR(re.n[0], -p, 1e-6 * p);
  EXPECT_NEAR(re.x[0], p, 1e-6 * p);
  // Case 2: a vertical load of m Sa at the top, carried by the foot.
  EXPECT_NEAR(std::abs(appui(1, 2, R::RES_CHARGEMENT).n[1]), p, 1e-6 * p);
}

// Two runs, each of its own case: the cases of the first run stay listed
// after the second, and a third run that computes case 5 again keeps 6.
TEST_F(SpectreProgramme, CasDUnCalculPrecedentGardes) {
  DONNEES("f.qor", COLONNE + "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n" + SPECTRE_PLAT(5) +
                       "SPECTRE 6 CQC SPECTRE 1 VALEUR X 0.5 REGLE3\n"
                       "EXECUTER SPECT 5\nEXECUTER SPECT 6\nEXECUTER SPECT 5\n"
                       "LISTING 'f.lis'\nRESULTATS SPECT TOUT\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  const std::string lis = essai_qor::LIRE(dir_ / "f.lis");
  EXPECT_NE(lis.find("--- RESULTATS REPONSE SPECTRALE :        5 ---"), std::string::npos) << lis;
  EXPECT_NE(lis.find("--- RESULTATS REPONSE SPECTRALE :        6 ---"), std::string::npos) << lis;
  ouvrir_base();
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_EQ(cas, (std::vector<std::int32_t>{5, 6}));
  EXPECT_NEAR(noeud(2, 6, R::RES_SPECTRE).n[0], 0.5 * noeud(2, 5, R::RES_SPECTRE).n[0], 1e-9);
}

// A spectrum turned by an angle t about the vertical: a mass m at the top of
// a space-frame column with two different bending stiffnesses (two modes,
// along x and along y). Mode by mode every effect of the turned spectrum
// along X is cos t times that of the spectrum along X plus sin t times that
// of the spectrum along Y; the top displacements are cos t Sa / w1^2 and
// sin t Sa / w2^2 with w^2 = 3 E I / (m H^3) for each inertia.
TEST_F(SpectreProgramme, SpectreTourneDUnAngle) {
  constexpr double t = 0.5, IY = 8e-5, IZ = 2e-5, E = 2.1e8;
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0. 0. 0.\n2 0. 0. 4.\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IX 1E-4 IY 8E-5 IZ 2E-5 IP 1E-4\n"
          "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 10. 0. 0. 0. 0.\nEXECUTER MODE 2\n"
          "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 2. AY 2. AZ 2.\nPERIODE 10. AX 2. AY 2. AZ 2.\n"
          "SPECTRE 2 BETA 0.5 ACCELERATIONS\nPERIODE 0. AX 2. AY 2. AZ 2.\nPERIODE 10. AX 2. AY 2. AZ 2.\n"
          "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1. Y 0. Z 0. LINEAIRE\n"
          "SPECTRE 6 CQC SPECTRE 1 VALEUR X 0. Y 1. Z 0. LINEAIRE\n"
          "SPECTRE 7 CQC SPECTRE 2 VALEUR X 1. Y 0. Z 0. LINEAIRE\n"
          "EXECUTER SPECT 5, 6, 7\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  for (const int k : {S::SPEC_DEPLA_NOEUDS, S::SPEC_REACTIONS, S::SPEC_EFFORTS_BARRES}) {
    std::vector<S::EffetsSpectre> x, y, r;
    bool trouve = false;
    int ier = 0;
    S::SPEC_TABSPEC_MODE_LIRE_EN_BD(x, 5, k, trouve, ier);
    S::SPEC_TABSPEC_MODE_LIRE_EN_BD(y, 6, k, trouve, ier);
    S::SPEC_TABSPEC_MODE_LIRE_EN_BD(r, 7, k, trouve, ier);
    ASSERT_EQ(r.size(), 2u);
    for (std::size_t m = 0; m < 2; ++m) {
      const auto &a = x[m][std::size_t(k - 1)].v, &b = y[m][std::size_t(k - 1)].v, &c = r[m][std::size_t(k - 1)].v;
      ASSERT_EQ(c.size(), a.size());
      double echelle = 0;
      for (const double v : c) echelle = std::max(echelle, std::abs(v));
      ASSERT_GT(echelle, 0.0);
      for (std::size_t e = 0; e < c.size(); ++e)
        EXPECT_NEAR(c[e], std::cos(t) * a[e] + std::sin(t) * b[e], 1e-9 * echelle) << "kind " << k << " mode " << m;
    }
  }
  // Each direction's top displacement goes with one of the two inertias.
  const double ux = combine(5, S::SPEC_DEPLA_NOEUDS)(2, 1), uy = combine(6, S::SPEC_DEPLA_NOEUDS)(2, 2);
  const double u1 = SA * MASSE * H * H * H / (3 * E * IY), u2 = SA * MASSE * H * H * H / (3 * E * IZ);
  const bool x_sur_iy = std::abs(ux - u1) < 1e-6 * u1;
  EXPECT_NEAR(ux, x_sur_iy ? u1 : u2, 1e-6 * u2);
  EXPECT_NEAR(uy, x_sur_iy ? u2 : u1, 1e-6 * u2);
  const S::Tableau u7 = combine(7, S::SPEC_DEPLA_NOEUDS);
  EXPECT_NEAR(u7(2, 1), std::cos(t) * ux, 1e-6 * ux);
  EXPECT_NEAR(u7(2, 2), std::sin(t) * uy, 1e-6 * uy);
}

// With every mode, the effective modal masses add up to the total mass, and
// under a flat spectrum the modes summed give the static response to the
// inertia loads m Sa: a cantilever of 6 m carrying 10, 20 and 30 t at 2, 4
// and 6 m has the base shear 60 Sa, the base moment Sa (10 x 2 + 20 x 4 +
// 30 x 6) and the top displacement sum of P a^2 (3 L - a) / (6 EI).
TEST_F(SpectreProgramme, MassesModalesEtEffortTranchantALaBase) {
  DONNEES("f.qor",
          "STRUCTURE 4 3 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 2.\n3 0. 4.\n4 0. 6.\n"
          "BARRE\n1 1 2\n2 2 3\n3 3 4\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\n"
          "TOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1 A 3\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nNOEUD 3 DIAGONALE 20. 0. 0.\nNOEUD 4 DIAGONALE 30. 0. 0.\n"
          "EXECUTER MODE 3\n" + SPECTRE_1 +
          "SPECTRE 4 CQC SPECTRE 1 VALEUR X 1. LINEAIRE\nEXECUTER SPECT 4\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR modes = modes_stockes();
  ASSERT_EQ(MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_NB_MODE(modes), 3);
  double masse = 0, taux = 0;
  for (int i = 0; i < 3; ++i) {
    const auto& m = modes.MODES[std::size_t(i)];
    masse += m.ALPHAK[0] * m.ALPHAK[0] * m.PSI_M_PSI;
    taux += m.TAUX_PARTK[0];
  }
  EXPECT_NEAR(masse, 60.0, 1e-6 * 60);
  EXPECT_NEAR(taux, 1.0, 1e-9);
  const S::Tableau r = combine(4, S::SPEC_REACTIONS);
  EXPECT_NEAR(std::abs(r(1, 1)), 60 * SA, 1e-6 * 60 * SA);
  EXPECT_NEAR(std::abs(r(1, 3)), SA * (10 * 2 + 20 * 4 + 30 * 6), 1e-6 * 560);
  double u = 0;
  for (const auto& [m, a] : {std::pair{10.0, 2.0}, {20.0, 4.0}, {30.0, 6.0}}) u += m * SA * a * a * (3 * 6 - a) / (6 * EI);
  EXPECT_NEAR(std::abs(combine(4, S::SPEC_DEPLA_NOEUDS)(4, 1)), u, 1e-6 * u);
}

// Each mode's support reactions balance its inertia forces w^2 q M phi over
// the whole mass matrix: the base shear of mode i is its modal mass times
// the spectral acceleration, Gamma_i^2 Sa, with consistent bar masses as
// with lumped ones (the inertia that a consistent mass puts on a supported
// end goes to its support). A simply supported beam of 10 m, 1 t/m, in 1,
// 2 and 4 bars, under a flat spectrum of 1 m/s2 across. By hand in one
// consistent bar: the first mode turns the ends by theta and -theta
// (M phi = m L^3 theta / 60 (1, -1); phi' M phi = 1 gives theta^2 =
// 30 / m L^3) and Gamma = theta m L^2 / 6 through the terms 11 m L^2 / 210
// and 13 m L^2 / 420 that couple the ends' rotations to their supported
// deflections: Gamma^2 = 5 m L / 6, 25/6 kN at each support, where the
// stiffness alone (the shear of equal and opposite end rotations) gives 0.
TEST_F(SpectreProgramme, ReactionsDUnModeEquilibrentSesForcesDInertie) {
  for (const bool coherente : {true, false})
    for (const int nb : {1, 2, 4}) {
      if (!coherente && nb == 1) continue;  // no mass across: nothing to balance
      SCOPED_TRACE(std::string(coherente ? "consistent, " : "lumped, ") + std::to_string(nb) + " bars");
      std::ostringstream d;
      d << "STRUCTURE " << nb + 1 << ' ' << nb << " 2\nOPTIONS PLAN\nNBPTE " << 2 * nb << "\nNOEUD\n";
      for (int n = 0; n <= nb; ++n) d << n + 1 << ' ' << 10.0 * n / nb << " 0.\n";
      d << "BARRE\n";
      for (int b = 1; b <= nb; ++b) d << b << ' ' << b << ' ' << b + 1 << '\n';
      d << "CARAC\nTOUT SX 1. IZ 0.1\nMATERIAU 1 'M'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 1. ACCELERATION 1.\n"
           "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD "
        << nb + 1 << " DY\nSECTIONS\n  EFFORT DEPLA TOUT\n  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT"
        << (coherente ? " MASSES" : "") << "\nAMORTISSEMENT 1 MODE TOUT TAUX 0.05\nEXECUTER MODE 2\n"
        << "SPECTRE 1 ACCELERATIONS\n  PERIODE 0 AX 0 AY 1\n  PERIODE 20 AX 0 AY 1\n"
           "SPECTRE 10 CQC SPECTRE 1 VALEUR X 0. Y 1. QUADRATIQUE\nEXECUTER SPECT\nFINIR\n";
      DONNEES("f.qor", d.str());
      ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
      ouvrir_base();
      const auto modes = modes_stockes().MODES;
      std::vector<S::EffetsSpectre> effets;
      bool trouve = false;
      int ier = 0;
      S::SPEC_TABSPEC_MODE_LIRE_EN_BD(effets, 10, S::SPEC_REACTIONS, trouve, ier);
      ASSERT_TRUE(trouve && ier == 0);
      ASSERT_EQ(effets.size(), modes.size());
      for (std::size_t i = 0; i < modes.size(); ++i) {
        SCOPED_TRACE("mode " + std::to_string(i + 1));
        const double masse = modes[i].ALPHAK[1] * modes[i].ALPHAK[1] * modes[i].PSI_M_PSI;
        const S::Tableau& r = effets[i][S::SPEC_REACTIONS - 1];
        EXPECT_NEAR(std::abs(r(1, 2) + r(2, 2)), masse, 1e-4 * 10.0);
        if (coherente && nb == 1 && i == 0) {
          EXPECT_NEAR(masse, 50.0 / 6, 1e-6 * 10.0);
          EXPECT_NEAR(std::abs(r(1, 2)), 25.0 / 6, 1e-4 * 10.0);
          EXPECT_NEAR(std::abs(r(2, 2)), 25.0 / 6, 1e-4 * 10.0);
        }
      }
      fermer_base();
    }
}

// Generalised stresses of the spectral cases, and one mode listed. On the
// massed column (base shear m Sa = 20, base moment m Sa H = 80): definition
// 3 is 2 Mz on the bar, definition 4 goes linearly from 1 Ty at the foot to
// 3 Ty at the top, so the combined values are 160 and 0, 20 and 60. The
// listing of mode 1 shows them with the efforts and the reaction; mode 2
// does not exist (a warning), and a bar selection of bar 2 lists no bar.
TEST_F(SpectreProgramme, ContraintesGeneraliseesEtListeParMode) {
  DONNEES("f.qor", COLONNE +
                       "CONTRG 3 'flexion'\n1 MZ 2.\n"
                       "CONTRG 4 'effort tranchant'\nVARIABLE LINEAIRE 1\nORIGINE TY 1\nEXTREMITE TY 3\n"
                       "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n" + SPECTRE_PLAT(5) +
                       "EXECUTER SPECT 5\nLISTING 'f.lis'\nRESULTATS SPECT 5 MODE 1\n"
                       "RESULTATS SPECT 5 MODE 2\nLISTING 'g.lis'\nRESULTATS SPECT 5 MODE 1 BARRE 2\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const S::Tableau g = combine(5, S::SPEC_CONTR_GEN);
  ASSERT_EQ(g.n2, 2);
  ASSERT_EQ(g.n3, 2);
  const double p = MASSE * SA;
  EXPECT_NEAR(g(1, 1, 1), 2 * p * H, 1e-6 * p * H);
  EXPECT_NEAR(g(1, 1, 2), 0.0, 1e-6 * p * H);
  EXPECT_NEAR(g(1, 2, 1), p, 1e-6 * p);
  EXPECT_NEAR(g(1, 2, 2), 3 * p, 1e-6 * 3 * p);
  // The case's results record carries them after the 10 fixed positions of
  // a plane frame, section by section.
  for (const auto& [k, attendu] : {std::pair{1, std::array{2 * p * H, p}}, {2, std::array{0.0, 3 * p}}}) {
    std::int32_t rang = 0, nse = 0;
    int ier = -1;
    std::array<double, 12> v{}, x{};
    std::array<std::int32_t, 12> iok{};
    L::SortiesBarre sb;
    sb.iok = iok, sb.resun = v, sb.resux = x;
    L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, 1, rang, 5, R::RES_SPECTRE, k, nse, ier, sb);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(nse, 2);
    EXPECT_EQ(iok[10], 1);
    EXPECT_EQ(iok[11], 1);
    EXPECT_NEAR(v[10], attendu[0], 1e-5 * p * H) << "section " << k;
    EXPECT_NEAR(v[11], attendu[1], 1e-5 * p) << "section " << k;
  }

  const std::string lis = essai_qor::LIRE(dir_ / "f.lis");
  const auto titre = lis.find("--- RESULTATS REPONSE SPECTRE :    5 / MODE :    1 ---");
  ASSERT_NE(titre, std::string::npos) << lis;
  EXPECT_EQ(lis.find("/ MODE :    2"), std::string::npos) << lis;
  EXPECT_NE(sortie_.find("ne sont pas en base de donnees"), std::string::npos) << sortie_;
  // The sections in order, each line as its layout gives it.
  std::size_t pos = titre;
  for (const char* entete : {"   Barre  Abscisse         N            Ty           Mz   ",
                             "   Barre  Abscisse      Dx           Dy           Rz",
                             "   Barre  Abscisse      ADx          ADy          ARz",
                             "   Barre  Abscisse      VDx          VDy          VRz",
                             "   Appui      Rx           Ry           Mz",
                             "   Barre  Abscisse       Ctr Vy       Ctr Wy ",
                             "   Barre  Abscisse   contrainte gen           3            4"}) {
    const auto k = lis.find(std::string(entete) + "\n", pos);
    ASSERT_NE(k, std::string::npos) << entete << "\n" << lis;
    pos = k;
  }
  // Mode 1 is the whole response here: the foot of the bar carries the
  // shear and the moment (signed), the reaction the same.
  const auto efforts = lis.find("   Barre  Abscisse         N", titre);
  const auto pied = lis.find("\n         1   0.0000    ", efforts);
  ASSERT_NE(pied, std::string::npos) << lis;
  const std::string ligne = lis.substr(pied + 1, lis.find('\n', pied + 1) - pied - 1);
  EXPECT_NE(ligne.find("20.000"), std::string::npos) << ligne;
  EXPECT_NE(ligne.find("80.000"), std::string::npos) << ligne;
  const auto ctrg = lis.find("contrainte gen", titre);
  const std::string g_pied = lis.substr(lis.find("\n         1   0.0000", ctrg) + 1, 80);
  EXPECT_NE(g_pied.find("160.00"), std::string::npos) << g_pied;
  EXPECT_NE(g_pied.find("20.000"), std::string::npos) << g_pied;
  // Bar 2 is no bar of the model: its sections list no bar line.
  const std::string g_lis = essai_qor::LIRE(dir_ / "g.lis");
  EXPECT_NE(g_lis.find("/ MODE :    1 ---"), std::string::npos) << g_lis;
  EXPECT_EQ(g_lis.find("\n         1   0.0000"), std::string::npos) << g_lis;
}

// An elastic support turned by a = 30 degrees (stiffness 1000 along its own
// x', 4000 along y') under a mass of 10 t free in x and y: two modes, one
// along each axis of the support. Along X, mode 1 gives the support a force
// cos a m Sa along x', (c^2, c s) m Sa in global axes, and mode 2 sin a m Sa
// along y', (s^2, -s c) m Sa. The stored reaction is combined by SRSS in
// each global direction: m Sa (sqrt(c^4 + s^4), sqrt(2) c s), magnitudes
// (the support's combination turned back as if it had signs would give
// m Sa (cos 2a, sin 2a)). The massless bar hanging from the node, laid along x', moves
// with it: mode 1 by u1 = cos a Sa / w1^2 along x', mode 2 by
// u2 = sin a Sa / w2^2 along y'; its displacements are combined in global
// axes, magnitudes that no rotation turns: (sqrt((c u1)^2 + (s u2)^2),
// sqrt((s u1)^2 + (c u2)^2)), those of the node table.
TEST_F(SpectreProgramme, ReactionsDansLesAxesDUnAppuiIncline) {
  const double a = std::numbers::pi / 6;
  DONNEES("f.qor",
          "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0.8660254037844387 0.5\nBARRE\n1 1 2\n"
          "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
          "APPUI\n1 NOEUD 1 ANGLE 0.5235987755982988 DIAGONALE 1000. 4000. 1E10\n"
          "SECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
          "MASSES\nNOEUD 1 DIAGONALE 10. 10. 0.\nEXECUTER MODE 2\n" + SPECTRE_PLAT(5) +
          "EXECUTER SPECT 5\nLISTING 'f.lis'\nRESULTATS SPECT 5 MODE 1 APPUI LOCAL\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR modes = modes_stockes();
  ASSERT_EQ(MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_NB_MODE(modes), 2);
  // w^2 = k / m: 100 and 400.
  EXPECT_NEAR(modes.MODES[0].PERIODE, 2 * std::numbers::pi / 10, 1e-5);
  EXPECT_NEAR(modes.MODES[1].PERIODE, 2 * std::numbers::pi / 20, 1e-5);
  const double p = MASSE * SA, c = std::cos(a), s = std::sin(a);
  const S::Tableau r = combine(5, S::SPEC_REACTIONS);
  EXPECT_NEAR(r(1, 1), p * std::hypot(c * c, s * s), 1e-5 * p);
  EXPECT_NEAR(r(1, 2), p * std::sqrt(2.0) * c * s, 1e-5 * p);
  const double u1 = c * SA / 100, u2 = s * SA / 400;
  const S::Tableau d = combine(5, S::SPEC_DEPLA_BARRES);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(d(1, 1, k), std::hypot(c * u1, s * u2), 1e-5 * u1) << k;
    EXPECT_NEAR(d(1, 2, k), std::hypot(s * u1, c * u2), 1e-5 * u1) << k;
  }
}

namespace {

// The numbers of the first line after `entete` in `lis` (from `depuis`)
// that starts with `debut`; empty when there is none.
std::vector<double> valeurs_ligne(const std::string& lis, const std::string& entete, const std::string& debut,
                                  std::size_t depuis = 0) {
  const auto k = lis.find(entete, depuis);
  if (k == std::string::npos) return {};
  const auto l = lis.find("\n" + debut, k);
  if (l == std::string::npos) return {};
  std::istringstream in(lis.substr(l + 1 + debut.size(), lis.find('\n', l + 1) - l - 1 - debut.size()));
  std::vector<double> v;
  for (double x = 0; in >> x;) v.push_back(x);
  return v;
}

}  // namespace

// A combined spectral reaction is a magnitude per direction: in global axes,
// in each global direction, the combination of the modes' values along it;
// in the support's axes (APPUI LOCAL) the combination of the modes' values
// along its axes, never one table turned into the other. The mass m = 10 t
// free in x and y on an elastic support turned by a (1000 along x', 4000
// along y'): mode i along the support's axis e_i loads it with
// m Sa (e_i . d) e_i under a spectrum Sa along d = (dx, dy); by SRSS
// R_X = m Sa sqrt((g1 c)^2 + (g2 s)^2), R_Y = m Sa sqrt((g1 s)^2 + (g2 c)^2),
// R_x' = m Sa |g1|, R_y' = m Sa |g2| with g1 = c dx + s dy, g2 = -s dx + c dy.
// At 30 degrees along X, turning the support's values back gave R_X 0.5 m Sa
// for 0.79 m Sa. The stored table, the case's results record, the spectral
// listing (SPECT 5 APPUI LOCAL) and the objects' listing (SPECT 5 NOEUD 1
// APPUI TOUT APPUI LOCAL TOUT) all agree; a support that is not turned lists
// the same values in both axes.
TEST_F(SpectreProgramme, ReactionsCombineesDansLesAxesDeChaqueTable) {
  struct Cas {
    double angle, dx, dy;
  };
  for (const Cas& k : {Cas{30, 1, 0}, Cas{120, 1, 0.5}, Cas{0, 1, 0.3}}) {
    SCOPED_TRACE(testing::Message() << k.angle << " degrees, " << k.dx << ", " << k.dy);
    const double a = k.angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    std::ostringstream d;
    d.precision(17);
    d << "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 " << c << ' ' << s
      << "\nBARRE\n1 1 2\nCARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\n"
         "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 ANGLE "
      << a << " DIAGONALE 1000. 4000. 1E10\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
      << "MASSES\nNOEUD 1 DIAGONALE 10. 10. 0.\nEXECUTER MODE 2\n" << SPECTRE_1 << "SPECTRE 5 CQC SPECTRE 1 VALEUR X "
      << k.dx << " Y " << k.dy
      << " REGLE3\nEXECUTER SPECT 5\nLISTING 'f.lis'\nRESULTATS SPECT 5 APPUI\nFIN\nRESULTATS SPECT 5 APPUI LOCAL\n"
         "FIN\nRESULTATS SPECT 5 NOEUD 1 APPUI TOUT APPUI LOCAL TOUT\nFINIR\n";
    DONNEES("f.qor", d.str());
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    const double p = MASSE * SA, g1 = c * k.dx + s * k.dy, g2 = -s * k.dx + c * k.dy;
    const std::array<double, 2> globales{p * std::hypot(g1 * c, g2 * s), p * std::hypot(g1 * s, g2 * c)};
    const std::array<double, 2> locales{p * std::abs(g1), p * std::abs(g2)};
    ouvrir_base();
    const S::Tableau r = combine(5, S::SPEC_REACTIONS);
    const Valeurs e = appui(1, 5, R::RES_SPECTRE);
    fermer_base();
    const std::string lis = essai_qor::LIRE(dir_ / "f.lis");
    const std::string tete = "   Appui      Rx           Ry           Mz";
    const auto spectre_local = lis.find("--- RESULTATS REPONSE SPECTRALE", lis.find(tete) + 1);
    const std::vector<double> liste_globale = valeurs_ligne(lis, tete, "         1");
    const std::vector<double> liste_locale = valeurs_ligne(lis, tete, "         1", spectre_local);
    const std::string objets = "   Appui    Noeud";
    const std::vector<double> objets_global = valeurs_ligne(lis, "Reactions dans les axes globaux", "          1");
    const std::vector<double> objets_local = valeurs_ligne(lis, "Reactions dans les axes des appuis", "          1");
    ASSERT_EQ(liste_globale.size(), 3u) << lis;
    ASSERT_EQ(liste_locale.size(), 3u) << lis;
    ASSERT_EQ(objets_global.size(), 4u) << lis;  // the node, then the reactions
    ASSERT_EQ(objets_local.size(), 4u) << lis;
    for (int j = 0; j < 2; ++j) {
      SCOPED_TRACE(j == 0 ? "x" : "y");
      EXPECT_NEAR(r(1, j + 1), globales[std::size_t(j)], 1e-5 * p);
      EXPECT_NEAR(e.n[std::size_t(j)], globales[std::size_t(j)], 1e-5 * p);
      EXPECT_NEAR(liste_globale[std::size_t(j)], globales[std::size_t(j)], 1e-3 * p);
      EXPECT_NEAR(objets_global[std::size_t(j) + 1], globales[std::size_t(j)], 1e-3 * p);
      EXPECT_NEAR(liste_locale[std::size_t(j)], locales[std::size_t(j)], 1e-3 * p);
      EXPECT_NEAR(objets_local[std::size_t(j) + 1], locales[std::size_t(j)], 1e-3 * p);
    }
  }
}

namespace {

// The efforts (N, Ty, Mz or N, Ty, Tz, Mx, My, Mz) of bar 1 at its section
// k (1 the foot, 2 the top) in case `cas` of a kind, as its results record
// keeps them.
std::vector<double> efforts_barre(std::int32_t cas, int type, int k, int ndl) {
  std::int32_t rang = 0, nse = 0;
  int ier = -1;
  std::array<double, 40> v{}, x{};
  std::array<std::int32_t, 40> iok{};
  L::SortiesBarre sb;
  sb.iok = iok, sb.resun = v, sb.resux = x;
  L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, 1, rang, cas, type, k, nse, ier, sb);
  EXPECT_EQ(ier, 0) << "case " << cas << " kind " << type;
  return {v.begin(), v.begin() + ndl};
}

std::string fixture(const std::string& nom) {
  return essai_qor::LIRE(std::string(QOR_SOURCE_DIR) + "/tests/Calcul/donnees/" + nom);
}

}  // namespace

// The moment about the bar's z axis of a spectral response has the sign of
// the same inertia forces applied statically, mode by mode and combined by
// the plain sum, in a plane frame: the 12 m pier carrying m Sa = 400 kN at
// its top has a base moment of 4800 kN.m, of the sign of the static case.
TEST_F(SpectreProgramme, MomentDuModeCommeLesForcesDInertieStatiques_Plan) {
  DONNEES("f.qor", fixture("spectre_signe_plan.qor"));
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  EXPECT_NEAR(combine(5, S::SPEC_FORCES_NOEUDS)(2, 1), 400.0, 1e-6 * 400);
  std::vector<S::EffetsSpectre> mode;
  bool trouve = false;
  int ier = 0;
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(mode, 5, S::SPEC_EFFORTS_BARRES, trouve, ier);
  ASSERT_EQ(mode.size(), 1u);
  const S::Tableau& m1 = mode[0][S::SPEC_EFFORTS_BARRES - 1];
  const S::Tableau f = combine(5, S::SPEC_EFFORTS_BARRES);
  for (int k = 1; k <= 2; ++k) {
    const std::vector<double> st = efforts_barre(1, R::RES_CHARGEMENT, k, 3);
    const std::vector<double> sp = efforts_barre(5, R::RES_SPECTRE, k, 3);
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE("section " + std::to_string(k) + " component " + std::to_string(c));
      EXPECT_NEAR(m1(1, c, k), st[std::size_t(c - 1)], 1e-6 * 4800);
      EXPECT_NEAR(f(1, c, k), st[std::size_t(c - 1)], 1e-6 * 4800);
      EXPECT_NEAR(sp[std::size_t(c - 1)], st[std::size_t(c - 1)], 1e-6 * 4800);
    }
  }
  EXPECT_NEAR(std::abs(efforts_barre(1, R::RES_CHARGEMENT, 1, 3)[2]), 4800.0, 1e-6 * 4800);
  EXPECT_NEAR(efforts_barre(1, R::RES_CHARGEMENT, 1, 3)[2], 4800.0, 1e-6 * 4800);
  // The generalised stress 1 Mz of the spectral case, as the moment.
  EXPECT_NEAR(combine(5, S::SPEC_CONTR_GEN)(1, 1, 1), 4800.0, 1e-6 * 4800);
  // The listing prints the signed moment at the foot.
  const std::string lis = essai_qor::LIRE(dir_ / "f.lis");
  EXPECT_NE(lis.find("\n         1   0.000        0.000        400.0        4800.    \n"), std::string::npos) << lis;
}

// The combined listing follows the request: the objects named after the
// case (bar 1; bar 40 is no bar of the model and leaves no trace) and the
// families asked for (efforts and reactions), each under its heading and
// column titles, one separator line after each bar and each support. The
// pier's values: N 0, Ty 400 and Mz 4800 at the foot, 0 at the top; the
// support holds -400 along x and 4800 about z. Without output words every
// family the case stores is listed, in the order efforts, bar
// displacements, accelerations, velocities, reactions, stresses, pressures,
// generalised stresses; the pier has no fibre distances, so no stress is
// computed and their table is left out.
TEST_F(SpectreProgramme, ListingCombineSelonLaDemande) {
  std::string donnees = fixture("spectre_signe_plan.qor");
  donnees.resize(donnees.rfind("FINIR"));  // the requests go before the end
  DONNEES("f.qor", donnees + "LISTING 'g.lis'\nRESULTATS SPECT 5 BARRE 1, 40 EFFORT APPUI\n"
                             "LISTING 'h.lis'\nRESULTATS SPECT 5 MODE 1 APPUI\n"
                             "LISTING 'k.lis'\nRESULTATS SPECT 5 APPUI TOUT BARRE 1\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  const std::string g = essai_qor::LIRE(dir_ / "g.lis");
  const std::string attendu =
      " --- RESULTATS REPONSE SPECTRALE :        5 ---\n"
      "  \n"
      "   Barre  Abscisse       N           Ty           Mz\n"
      "         1   0.000        0.000        400.0        4800.    \n"
      "         1   12.00        0.000        400.0        0.000    \n"
      " \n"
      "   Appui      Rx           Ry           Mz\n"
      "         1   -400.0        0.000        4800.    \n"
      " \n";
  EXPECT_NE(g.find(attendu), std::string::npos) << g;
  EXPECT_EQ(g.find("Dx"), std::string::npos) << g;
  // Every family, in order, without output words (f.lis of the fixture).
  const std::string f = essai_qor::LIRE(dir_ / "f.lis");
  std::size_t pos = f.find("--- RESULTATS REPONSE SPECTRALE :        5 ---");
  ASSERT_NE(pos, std::string::npos) << f;
  for (const char* entete : {"   Barre  Abscisse       N           Ty           Mz\n",
                             "   Barre  Abscisse      Dx           Dy           Rz\n",
                             "   Barre  Abscisse      ADx          ADy          ARz\n",
                             "   Barre  Abscisse      VDx          VDy          VRz\n",
                             "   Appui      Rx           Ry           Mz\n",
                             "   Barre  Abscisse         Px           Py   \n",
                             "  Barre  Abscisse   contrainte gen           3\n"}) {
    const auto k = f.find(entete, pos);
    ASSERT_NE(k, std::string::npos) << entete << "\n" << f;
    pos = k;
  }
  EXPECT_EQ(f.find("Ctr Vy"), std::string::npos) << f;
  // The generalised stress 1 Mz at the foot in G12.5.
  EXPECT_NE(f.find("\n         1   0.0000                    4800.0    \n", pos), std::string::npos) << f;
  // The single mode's listing follows its request too: its reactions alone.
  const std::string h = essai_qor::LIRE(dir_ / "h.lis");
  EXPECT_NE(h.find("--- RESULTATS REPONSE SPECTRE :    5 / MODE :    1 ---"), std::string::npos) << h;
  EXPECT_NE(h.find("   Appui      Rx           Ry           Mz\n         1  -400.00       0.0000       4800.0    \n"),
            std::string::npos)
      << h;
  EXPECT_EQ(h.find("Barre"), std::string::npos) << h;
  // A bar named with the supports and no bar family: the supports and
  // every family of the bar, never the bar dropped without a word.
  const std::string k = essai_qor::LIRE(dir_ / "k.lis");
  for (const char* entete : {"   Barre  Abscisse       N           Ty           Mz\n         1   0.000 ",
                             "   Barre  Abscisse      Dx           Dy           Rz\n         1   0.000 ",
                             "   Appui      Rx           Ry           Mz\n         1   -400.0 "})
    EXPECT_NE(k.find(entete), std::string::npos) << entete << "\n" << k;
}

// The rest of a spectral request's line after its output words: APPUI TOUT
// (every support, as APPUI alone), BARRE and its bars after the output
// words; numbers after APPUI (the listing gives every support) and bars
// after the output words of a per-mode request (its bars follow its modes)
// said and passed over. Each request lists the pier's bar and support as
// the request in order, and the line after it is read as a command.
TEST_F(SpectreProgramme, SuiteDesSortiesSpectrales) {
  std::string donnees = fixture("spectre_signe_plan.qor");
  donnees.resize(donnees.rfind("FINIR"));
  struct Cas {
    const char* demande;
    const char* avis;  // the warning, or none
  };
  const Cas cas[] = {{"RESULTATS SPECT 5 APPUI TOUT BARRE 1 EFFORT", nullptr},
                     {"RESULTATS SPECT 5 APPUI BARRE 1 EFFORT", nullptr},
                     {"RESULTATS SPECT 5 APPUI 1 BARRE 1 EFFORT", "APPUI suivi de numeros"},
                     {"RESULTATS SPECT 5 MODE 1 APPUI BARRE 1", "MODE, BARRE apres les sorties"}};
  int k = 0;
  for (const Cas& c : cas) donnees += "LISTING 'l" + std::to_string(++k) + ".lis'\n" + c.demande + "\nFIN\n";
  DONNEES("f.qor", donnees + "FINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("pas une commande"), std::string::npos) << sortie_;
  const std::string combine =
      "   Barre  Abscisse       N           Ty           Mz\n"
      "         1   0.000        0.000        400.0        4800.    \n"
      "         1   12.00        0.000        400.0        0.000    \n"
      " \n"
      "   Appui      Rx           Ry           Mz\n"
      "         1   -400.0        0.000        4800.    \n";
  const std::string par_mode = "   Appui      Rx           Ry           Mz\n         1  -400.00       0.0000       4800.0    \n";
  k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.demande);
    const std::string l = essai_qor::LIRE(dir_ / ("l" + std::to_string(++k) + ".lis"));
    EXPECT_NE(l.find(k < 4 ? combine : par_mode), std::string::npos) << l;
    if (c.avis) {
      EXPECT_NE(sortie_.find(std::string("valeur sans effet : RESULTATS SPECT, ") + c.avis), std::string::npos)
          << sortie_;
    }
  }
  std::size_t nb = 0;
  for (auto p = sortie_.find("valeur sans effet"); p != std::string::npos; p = sortie_.find("valeur sans effet", p + 1))
    ++nb;
  EXPECT_EQ(nb, 2u) << sortie_;
}

// The same in a space frame, for a mode along x and a mode along y: the six
// efforts of both ends of the pier equal those of the static cases of
// 400 kN at the top, along x (case 1) and along y (case 2).
TEST_F(SpectreProgramme, MomentDuModeCommeLesForcesDInertieStatiques_Espace) {
  DONNEES("f.qor", fixture("spectre_signe_espace.qor"));
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  for (const auto& [statique, spectral] : {std::pair{1, 5}, {2, 6}}) {
    const S::Tableau f = combine(spectral, S::SPEC_EFFORTS_BARRES);
    double flexion = 0;
    for (int k = 1; k <= 2; ++k) {
      const std::vector<double> st = efforts_barre(statique, R::RES_CHARGEMENT, k, 6);
      const std::vector<double> sp = efforts_barre(spectral, R::RES_SPECTRE, k, 6);
      for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE("case " + std::to_string(spectral) + " section " + std::to_string(k) + " component " +
                     std::to_string(c));
        EXPECT_NEAR(f(1, c, k), st[std::size_t(c - 1)], 1e-6 * 4800);
        EXPECT_NEAR(sp[std::size_t(c - 1)], st[std::size_t(c - 1)], 1e-6 * 4800);
      }
      if (k == 1) flexion = std::hypot(st[4], st[5]);
    }
    EXPECT_NEAR(flexion, 4800.0, 1e-6 * 4800) << "case " << statique;
  }
}

// Bad spectrum, spectral-case and damping input on the 12 m pier: each is
// refused with its numbered message (an error: exit code 1), or stored with
// a warning where it keeps a meaning, never a silent zero. The EN parts are
// given in full (horizontal and vertical), so only the value at fault is
// out of place.
TEST_F(SpectreProgramme, SaisiesRefuseesOuAverties) {
  const std::string en = "SPECTRE 1 EUROCODE HORIZONTALE AX 2.45";
  const std::string verticale = "\n  VERTICALE AX 2.2\n";
  const std::string plat = "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 10.\nPERIODE 10. AX 10.\n";
  const std::string cas_cqc = "SPECTRE 5 CQC SPECTRE 1 QUADRATIQUE\n";
  struct Cas {
    const char* id;
    std::string lignes;
    const char* message;
    int code;
    bool spectre_stocke, cas_calcule;
  } table[] = {
      {"SPECTRE 0", "SPECTRE 0 ACCELERATIONS\nPERIODE 0. AX 10.\n", "erreur, spectre : numero 0", 1, false, false},
      {"SPECTRE -1", "SPECTRE -1 ACCELERATIONS\nPERIODE 0. AX 10.\n", "erreur, spectre : numero -1", 1, false, false},
      {"SPECTRE 2^31", "SPECTRE 2147483648 ACCELERATIONS\nPERIODE 0. AX 10.\n", "erreur, spectre : numero 0.2147484E+10",
       1, false, false},
      {"cas 2^31", plat + "SPECTRE 2147483648 CQC SPECTRE 1 LINEAIRE\n", "erreur, spectre : numero 0.2147484E+10", 1,
       true, false},
      {"CQC SPECTRE 99", plat + "SPECTRE 5 CQC SPECTRE 99 LINEAIRE\n",
       "erreur, cas spectral :         5 : spectre 99 non valide ou non defini", 1, true, false},
      {"CQC SPECTRE -1", plat + "SPECTRE 5 CQC SPECTRE -1 LINEAIRE\n",
       "erreur, cas spectral :         5 : spectre -1.0", 1, true, false},
      {"q -1", "SPECTRE 1 EUROCODE CALCUL HORIZONTALE AX 2.45 Q -1." + verticale + cas_cqc,
       "erreur, spectre :         1 parametre EN 1998-1 hors domaine : q = -1", 1, false, false},
      {"q 0", "SPECTRE 1 EUROCODE CALCUL HORIZONTALE AX 2.45 Q 0." + verticale + cas_cqc,
       "hors domaine : q = 0", 1, false, false},
      // Plateau ag S 2.5 / q = 2.45 x 2.5 / 1E308 under the floor beta ag =
      // 0.2 x 2.45 = 0.49 (from q > 2.5 / 0.2 = 12.5 on): kept, warned.
      {"q 1E308", "SPECTRE 1 EUROCODE CALCUL HORIZONTALE AX 2.45 Q 1E308" + verticale + cas_cqc,
       "attention, spectre :         1 coefficient de comportement q = 1e+308 : plateau 6.125e-308 sous la borne "
       "beta ag = 0.49 (q au plus 12.5), spectre garde", 0, true, true},
      {"eta 0", en + " ETA 0." + verticale + cas_cqc, "hors domaine : eta = 0", 1, false, false},
      {"ag < 0", "SPECTRE 1 EUROCODE HORIZONTALE AX -2." + verticale + cas_cqc, "hors domaine : ag = -2", 1, false,
       false},
      {"S 0", en + " SOL 0." + verticale + cas_cqc, "hors domaine : S = 0", 1, false, false},
      {"taux 150 %", en + " TAUX 150." + verticale + cas_cqc, "hors domaine : taux = 150", 1, false, false},
      {"periodes nulles", en + " PERIODE 0. 0. 0. 0." + verticale + cas_cqc,
       "erreur, definition spectre periode non positive ou non croissante", 1, false, false},
      {"amortissement 150 %", "AMORTISSEMENT 1 MODE TOUT TAUX 1.5\n" + en + verticale + cas_cqc,
       "erreur, analyse spectrale : taux d amortissement negatif ou superieur ou egal a 1 au mode   1", 1, true, false},
      {"amortissement 100 %", "AMORTISSEMENT 1 MODE TOUT TAUX 1.\n" + en + verticale + cas_cqc,
       "taux d amortissement negatif ou superieur ou egal a 1 au mode   1", 1, true, false},
      {"amortissement -5 %", "AMORTISSEMENT 1 MODE TOUT TAUX -0.05\n" + en + verticale + cas_cqc,
       "taux d amortissement negatif ou superieur ou egal a 1 au mode   1", 1, true, false},
      {"AMORTISSEMENT 2^31", "AMORTISSEMENT 2147483648 MODE TOUT TAUX 0.05\n" + plat + cas_cqc,
       "erreur, amortissement : numero 0.2147484E+10", 1, true, true},
      {"materiau amortissement 7",
       "MATERIAU 2 'B2'\nYOUNG 3.E7 POISSON 0.2 AMORTISSEMENT 7\nMATERIAUX\nTOUT MATERIAU 2\n" + en + verticale +
           cas_cqc,
       "erreur, analyse spectrale : barre         1 : son materiau nomme l amortissement         7 non defini", 1, true,
       false},
      {"sans regle", plat + "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1.\n",
       "attention, cas spectral :         5 sans regle de combinaison des modes (LINEAIRE, QUADRATIQUE ou REGLE3)", 0,
       true, true},
      {"spectre nul", "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 0.\nPERIODE 10. AX 0.\nSPECTRE 5 CQC SPECTRE 1 LINEAIRE\n",
       "attention, spectre :         1 toutes les accelerations sont nulles", 0, true, true},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.id);
    DONNEES("f.qor", fixture("spectre_pile.qor") + c.lignes + "EXECUTER SPECT\nFINIR\n");
    EXPECT_EQ(EXECUTER({"f.qor"}), c.code) << sortie_;
    EXPECT_NE(sortie_.find(c.message), std::string::npos) << sortie_;
    ouvrir_base();
    SP1_SPECTRE_MOD::SPECTRE_STR s;
    bool trouve = false;
    int ier = 0;
    SP1_SPECTRE_MOD::SP1_SPECTRE_LIRE_EN_BD(s, 1, trouve, ier);
    EXPECT_EQ(trouve, c.spectre_stocke);
    std::vector<std::int32_t> cas;
    S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
    EXPECT_EQ(cas, c.cas_calcule ? std::vector<std::int32_t>{5} : std::vector<std::int32_t>{});
    fermer_base();
  }
  // q = 12.5 puts the plateau on the floor, not under it: no warning.
  DONNEES("f.qor", fixture("spectre_pile.qor") + "SPECTRE 1 EUROCODE CALCUL HORIZONTALE AX 2.45 Q 12.5" + verticale +
                       cas_cqc + "EXECUTER SPECT\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("coefficient de comportement"), std::string::npos) << sortie_;
}

// One support given on two nodes is refused, and the pier is left without
// any: the mode run and the spectral run after it each say that the
// structure has no support, once, instead of the solver's "resolution
// impossible" and a spectral run's "no free degree of freedom carries a
// mass"; no mode and no spectral case is stored.
TEST_F(SpectreProgramme, UneStructureSansAppuiLeDitUneFoisParCalcul) {
  std::string d = fixture("spectre_pile.qor");
  const std::string appui = "APPUI\n1 NOEUD 1 DX DY RZ\n";
  ASSERT_NE(d.find(appui), std::string::npos);
  d.replace(d.find(appui), appui.size(), "APPUI\n1 NOEUD 1 A 2 DX DY RZ\n");
  DONNEES("f.qor", d + "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 10.\nPERIODE 10. AX 10.\n"
                       "SPECTRE 5 CQC SPECTRE 1 LINEAIRE\nEXECUTER SPECT\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur : nombre d'appuis et nombre de noeuds support incompatibles"), 1u)
      << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, " erreur, mode propre : structure sans appui actif (APPUI)"), 2u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "resolution impossible"), 0u) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "aucun degre de liberte libre"), 0u) << sortie_;
  ouvrir_base();
  std::vector<std::int32_t> cas;
  int ier = 0;
  S::SPEC_TABSPEC_LIRE_CAS(cas, ier);
  EXPECT_TRUE(cas.empty());
  fermer_base();
}

// A pier of two bars whose materials name damping definitions 2 and 3:
// whatever the definitions stored (none, one, or two), the spectral run
// says the first active bar whose material names a definition never given
// (1204/4) and fails, instead of running without it; with 2 and 3 given,
// it runs clean. The case (a flat spectrum, the plain sum) needs no
// damping, so only that check can fail the run.
TEST_F(SpectreProgramme, UnAmortissementNommeNonDefiniEstDitQuelQueSoitLeNombreDeDefinitions) {
  const std::string pile =
      "STRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 6.\n3 0. 12.\nBARRE\n1 1 2\n2 2 3\n"
      "CARAC\nTOUT SX 1. IZ 0.5\n"
      "MATERIAU 2 'B2'\nYOUNG 3.E7 POISSON 0.2 AMORTISSEMENT 2\n"
      "MATERIAU 3 'B3'\nYOUNG 3.E7 POISSON 0.2 AMORTISSEMENT 3\n"
      "MATERIAUX\n1 MATERIAU 2\n2 MATERIAU 3\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
      "SECTIONS\n  EFFORT DEPLA 1 A 2\n  SECTION RELATIF 0, 1\nMASSES\nNOEUD 3 DIAGONALE 40. 0. 0.\n";
  const std::string fin = "EXECUTER MODE\nSPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 10.\nPERIODE 10. AX 10.\n"
                          "SPECTRE 5 CQC SPECTRE 1 LINEAIRE\nEXECUTER SPECT\nFINIR\n";
  const auto definition = [](int n) { return "AMORTISSEMENT " + std::to_string(n) + " MODE TOUT TAUX 0.05\n"; };
  const std::string barre1 = "barre         1 : son materiau nomme l amortissement         2 non defini";
  const std::string barre2 = "barre         2 : son materiau nomme l amortissement         3 non defini";
  struct Cas {
    const char* id;
    std::string definitions, message;  // message empty: none
  } const table[] = {
      {"aucune", "", barre1},
      {"2", definition(2), barre2},
      {"1 et 2", definition(1) + definition(2), barre2},
      {"2 et 3", definition(2) + definition(3), ""},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.id);
    DONNEES("f.qor", pile + c.definitions + fin);
    EXPECT_EQ(EXECUTER({"f.qor"}), c.message.empty() ? 0 : 1) << sortie_;
    EXPECT_EQ(sortie_.find("nomme l amortissement") != std::string::npos, !c.message.empty()) << sortie_;
    if (!c.message.empty()) {
      EXPECT_NE(sortie_.find("erreur, analyse spectrale : " + c.message), std::string::npos) << sortie_;
    }
  }
}

// A case without its rule word combines nothing: its combined moment at the
// foot is 0 (with the warning above); the same case with LINEAIRE gives the
// 4800 kN.m of the single mode.
TEST_F(SpectreProgramme, CasSansRegleDonneZeroAvecAvertissement) {
  DONNEES("f.qor", fixture("spectre_pile.qor") +
                       "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 10.\nPERIODE 10. AX 10.\n"
                       "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1.\nSPECTRE 6 CQC SPECTRE 1 VALEUR X 1. LINEAIRE\n"
                       "EXECUTER SPECT\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_NE(sortie_.find("cas spectral :         5 sans regle"), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("cas spectral :         6 sans regle"), std::string::npos) << sortie_;
  ouvrir_base();
  EXPECT_EQ(combine(5, S::SPEC_EFFORTS_BARRES)(1, 3, 1), 0.0);
  EXPECT_NEAR(combine(6, S::SPEC_EFFORTS_BARRES)(1, 3, 1), 4800.0, 1e-6 * 4800);
}

// Nodes named after the spectral cases are listed from the cases' results
// records like the nodes of any case (every computed case with no number),
// and the node request is no longer read as the node command that would
// redefine node 2: the top of the pier moves 400 x 12^3 / (3 x 3E7 x 0.5) =
// 0.01536 m, and node 2 stays at (0, 12).
TEST_F(SpectreProgramme, NoeudsNommesApresLesCas) {
  std::string donnees = fixture("spectre_signe_plan.qor");
  donnees.resize(donnees.rfind("FINIR"));
  DONNEES("f.qor", donnees + "LISTING 'g.lis'\nRESULTATS SPECT NOEUD TOUT\nRESULTATS SPECT 5 NOEUD 2 APPUI\n"
                             "LISTER NOEUD\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  EXPECT_EQ(sortie_.find("redefinition du noeud"), std::string::npos) << sortie_;
  const std::string g = essai_qor::LIRE(dir_ / "g.lis");
  const std::string titre = " --- RESULTATS REPONSE SPECTRALE :        5 ---\n  \n";
  const std::string tous = titre + "    Noeud        Dx          Dy          Rz\n"
                                   "          1      0.0000      0.0000      0.0000    \n"
                                   "          2     0.15360E-01  0.0000     -.19200E-02\n";
  const auto k = g.find(tous);
  ASSERT_NE(k, std::string::npos) << g;
  const std::string un = titre + "    Noeud        Dx          Dy          Rz\n"
                                 "          2     0.15360E-01  0.0000     -.19200E-02\n\n"
                                 "    Appui    Noeud        Fx          Fy          Mz\n"
                                 "          1          1     -400.00      0.0000      4800.0    \n";
  EXPECT_NE(g.find(un, k + 1), std::string::npos) << g;
  EXPECT_NE(g.find("          2   0.00000000       12.0000000"), std::string::npos) << g;
}

// Three masses m at 4, 8 and 12 m up a clamped column, free in x only: its
// three modes hold the whole mass, so under a flat spectrum Sa the modes'
// base shears add up to 3 m Sa (sum of the modal masses) and their base
// moments to m Sa (4 + 8 + 12) (sum over the modes of Gamma_i phi_i = 1 at
// every mass), whatever the shapes. Modes 2 and 3 are solved together
// after mode 1: each mode's reactions must be its own.
TEST_F(SpectreProgramme, TroisModesSommentLaMasseEtLeMomentStatique) {
  DONNEES("f.qor", TROIS_MASSES + "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1. REGLE3\nEXECUTER SPECT 5\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  std::vector<S::EffetsSpectre> modes;
  bool trouve = false;
  int ier = 0;
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(modes, 5, S::SPEC_REACTIONS, trouve, ier);
  ASSERT_TRUE(trouve);
  ASSERT_EQ(ier, 0);
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(modes, 5, S::SPEC_FORCES_NOEUDS, trouve, ier);
  ASSERT_TRUE(trouve);
  ASSERT_EQ(modes.size(), 3u);
  const double effort = 3 * MASSE * SA, moment = MASSE * SA * (4.0 + 8.0 + 12.0);
  double tranchant = 0, flexion = 0;
  for (std::size_t i = 0; i < modes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const S::Tableau& r = modes[i][S::SPEC_REACTIONS - 1];
    const S::Tableau& f = modes[i][S::SPEC_FORCES_NOEUDS - 1];
    ASSERT_EQ(r.n1, 1);
    ASSERT_EQ(f.n1, 4);
    tranchant += r(1, 1);
    flexion += r(1, 3);
    // The support holds each mode's inertia forces: shear and moment at the foot.
    double fx = 0, mz = 0;
    for (int n = 2; n <= 4; ++n) fx += f(n, 1), mz += f(n, 1) * 4.0 * (n - 1);
    EXPECT_GT(std::abs(fx), 1e-3 * effort);
    EXPECT_NEAR(std::abs(r(1, 1)), std::abs(fx), 1e-6 * effort);
    EXPECT_NEAR(std::abs(r(1, 3)), std::abs(mz), 1e-6 * moment);
  }
  EXPECT_NEAR(std::abs(tranchant), effort, 1e-6 * effort);
  EXPECT_NEAR(std::abs(flexion), moment, 1e-6 * moment);
}

// The same cantilever under two cases run together, the second at half the
// first's spectrum: every mode's stored node tables are those of a harmonic
// motion (accelerations w^2 u, velocities w u, inertia forces m w^2 u on the
// 10 t masses), and every table of every family of the second case is half
// the first's (a linear run). The node families are stored while the later
// modes are run, the others after: each record must hold its own case's
// finished tables.
TEST_F(SpectreProgramme, TablesParModeStockeesDeChaqueCas) {
  DONNEES("f.qor", TROIS_MASSES +
                       "SPECTRE 5 CQC SPECTRE 1 VALEUR X 1. REGLE3\nSPECTRE 6 CQC SPECTRE 1 VALEUR X 0.5 REGLE3\n"
                       "EXECUTER SPECT 5, 6\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  ouvrir_base();
  const auto periodes = modes_stockes().MODES;
  ASSERT_EQ(periodes.size(), 3u);
  std::array<std::vector<S::EffetsSpectre>, 2> cas;
  for (std::size_t c = 0; c < 2; ++c)
    for (int k = 1; k <= S::SPEC_NB_FAMILLES; ++k) {
      bool trouve = false;
      int ier = 0;
      S::SPEC_TABSPEC_MODE_LIRE_EN_BD(cas[c], std::int32_t(5 + c), k, trouve, ier);
      EXPECT_EQ(ier, 0);
      EXPECT_TRUE(trouve || k == S::SPEC_CONTR_GEN) << "case " << 5 + c << " family " << k;
    }
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    const double w = 2.0 * std::numbers::pi / periodes[i].PERIODE;
    const S::EffetsSpectre& e = cas[0][i];
    const S::Tableau &u = e[S::SPEC_DEPLA_NOEUDS - 1], &a = e[S::SPEC_ACCEL_NOEUDS - 1],
                     &v = e[S::SPEC_VITES_NOEUDS - 1], &f = e[S::SPEC_FORCES_NOEUDS - 1];
    ASSERT_EQ(u.n1, 4);
    ASSERT_EQ(a.v.size(), u.v.size());
    ASSERT_EQ(v.v.size(), u.v.size());
    EXPECT_GT(std::abs(u(4, 1)), 1e-9);
    for (int n = 1; n <= 4; ++n) {
      const double x = u(n, 1);
      EXPECT_NEAR(a(n, 1), w * w * x, 1e-9 * std::abs(w * w * x) + 1e-15);
      EXPECT_NEAR(v(n, 1), w * x, 1e-9 * std::abs(w * x) + 1e-15);
      if (n > 1) {
        EXPECT_NEAR(f(n, 1), MASSE * w * w * x, 1e-9 * std::abs(MASSE * w * w * x) + 1e-15);
      }
    }
    for (int k = 1; k <= S::SPEC_NB_FAMILLES; ++k) {
      const S::Tableau &t5 = cas[0][i][std::size_t(k - 1)], &t6 = cas[1][i][std::size_t(k - 1)];
      ASSERT_EQ(t5.v.size(), t6.v.size()) << "family " << k;
      // Every family but the pressures (no foundation) and the generalised
      // stresses (none defined) holds the mode's effects, not zeros.
      if (k != S::SPEC_PRESSIONS && k != S::SPEC_CONTR_GEN) {
        EXPECT_TRUE(std::any_of(t5.v.begin(), t5.v.end(), [](double x) { return x != 0.0; })) << "family " << k;
      }
      for (std::size_t j = 0; j < t5.v.size(); ++j)
        EXPECT_NEAR(t6.v[j], 0.5 * t5.v[j], 1e-12 * std::abs(t5.v[j])) << "family " << k << " value " << j;
    }
  }
}

// A cantilever of 4,200 bars (enough for each mode's per-bar passes to share
// slices of bars among threads), two modes under the flat spectrum: the
// run on one processor and on four stores the same bits in every mode's
// tables and in the combined ones.
TEST_F(SpectreProgramme, ManyBarsGiveTheSameBitsOnOneAndOnFourProcessors) {
  const std::vector<int> cpus = essai_calcul::PROCESSEURS(4);
  if (cpus.size() < 2) GTEST_SKIP() << "one processor only";
  DONNEES("f.qor", essai_calcul::CONSOLE_BARRES(4200, true) + "EXECUTER MODE 2\n" + SPECTRE_PLAT(5) +
                       "EXECUTER SPECT 5\nFINIR\n");
  const std::vector<int> familles = {S::SPEC_DEPLA_NOEUDS, S::SPEC_FORCES_NOEUDS, S::SPEC_REACTIONS,
                                     S::SPEC_EFFORTS_BARRES, S::SPEC_DEPLA_BARRES, S::SPEC_CONTRAINTES};
  const auto executer = [&](std::size_t n) {
    const int r = essai_calcul::SUR_PROCESSEURS(cpus, n, [&] { return EXECUTER({"f.qor"}); });
    EXPECT_EQ(r, 0) << sortie_;
    ouvrir_base();
    std::vector<std::vector<double>> tables;
    for (const int k : familles) {
      std::vector<S::EffetsSpectre> modes;
      bool trouve = false;
      int ier = 0;
      S::SPEC_TABSPEC_MODE_LIRE_EN_BD(modes, 5, k, trouve, ier);
      EXPECT_TRUE(trouve && ier == 0) << "family " << k;
      EXPECT_EQ(modes.size(), 2u);
      for (const S::EffetsSpectre& m : modes) tables.push_back(m[std::size_t(k - 1)].v);
      tables.push_back(combine(5, k).v);
    }
    fermer_base();
    return tables;
  };
  const auto un = executer(1), plusieurs = executer(cpus.size());
  ASSERT_EQ(un.size(), plusieurs.size());
  for (std::size_t t = 0; t < un.size(); ++t) {
    SCOPED_TRACE(t);
    ASSERT_FALSE(un[t].empty());
    ASSERT_EQ(un[t].size(), plusieurs[t].size());
    EXPECT_EQ(std::memcmp(un[t].data(), plusieurs[t].data(), un[t].size() * sizeof(double)), 0);
  }
  // The bar passes ran: the combined bar efforts (the 4th family of the
  // list, after its two modes) are not all zero.
  const auto& efforts = un[3 * 3 + 2];
  EXPECT_GT(*std::max_element(efforts.begin(), efforts.end()), 0.0);
}

// The combined listing's bar displacements are read at the bars' end study
// sections, in global axes: the massed column (w^2 = 3 EI / (m H^3) = 78.75
// s^-2) under the flat spectrum of 2 m/s2 along x moves its top along x by
// Sa / w^2 = 0.025397 m (the mode's sign), not along the bar, and turns it by
// 1.5 u / H = 0.0095238 rad. A column whose sections keep only their efforts,
// at both ends or at one, has no displacement there to list: its rows are
// not written as zeros (or as the one end's) but the bar is named.
TEST_F(SpectreProgramme, DeplacementsDesBarresAuxSeulesSectionsQuiLesGardent) {
  struct Cas {
    const char* sections;
    bool etudies;
  };
  // The bar's sections: both ends with displacements, neither, only one.
  for (const Cas& c : {Cas{"EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n", true},
                       Cas{"EFFORT 1\n  SECTION RELATIF 0, 1\n", false},
                       Cas{"EFFORT DEPLA 1\n  SECTION RELATIF 0\n  EFFORT 1\n  SECTION RELATIF 1\n", false},
                       Cas{"EFFORT 1\n  SECTION RELATIF 0\n  EFFORT DEPLA 1\n  SECTION RELATIF 1\n", false}}) {
    SCOPED_TRACE(c.sections);
    std::string donnees = COLONNE;
    const std::string bloc = "EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n";
    donnees.replace(donnees.find(bloc), bloc.size(), c.sections);
    DONNEES("f.qor", donnees + "MASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\nEXECUTER MODE\n" + SPECTRE_PLAT(5) +
                         "EXECUTER SPECT 5\nLISTING 'g.lis'\nRESULTATS SPECT 5 DEPLA\nFINIR\n");
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    const std::string g = essai_qor::LIRE(dir_ / "g.lis");
    const std::string entete = "   Barre  Abscisse      Dx           Dy           Rz\n";
    const std::string nomme = " Deplacements non etudies aux extremites des barres (SECTIONS ... DEPLA) : 1\n";
    if (c.etudies) {
      const auto k = g.find(entete);
      ASSERT_NE(k, std::string::npos) << g;
      const auto haut = g.find("\n         1   4.000   ", k);
      ASSERT_NE(haut, std::string::npos) << g;
      const std::string ligne = g.substr(haut + 1, g.find('\n', haut + 1) - haut - 1);
      EXPECT_NE(ligne.find("0.2540E-01    0.000       0.9524E-02"), std::string::npos) << ligne;
      EXPECT_EQ(g.find("non etudies"), std::string::npos) << g;
    } else {
      EXPECT_EQ(g.find(entete), std::string::npos) << g;
      EXPECT_NE(g.find(nomme), std::string::npos) << g;
    }
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}

// Output words of the spectral listing given before the node request
// (RESULTATS SPECT 5 APPUI NOEUD 2): the request lists the node from the
// case's records, the objects that follow it; the words before it list
// nothing, which is said with the way to write them, never passed over
// without a word. Written after NOEUD, the supports are listed.
TEST_F(SpectreProgramme, MotsAvantLesNoeudsDitsSansEffet) {
  const std::string donnees = fixture("spectre_signe_plan.qor");
  DONNEES("f.qor", donnees.substr(0, donnees.rfind("FINIR")) +
                       "LISTING 'g.lis'\nRESULTATS SPECT 5 APPUI EFFORT NOEUD 2\nFIN\n"
                       "RESULTATS SPECT 5 NOEUD 2 APPUI\nFINIR\n");
  ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
  const std::string dit = " attention : valeur sans effet : RESULTATS SPECT, EFFORT APPUI avant NOEUD (rien n'en est liste";
  EXPECT_NE(sortie_.find(dit), std::string::npos) << sortie_;
  EXPECT_EQ(sortie_.find("valeur sans effet", sortie_.find("valeur sans effet") + 1), std::string::npos) << sortie_;
  const std::string g = essai_qor::LIRE(dir_ / "g.lis");
  const std::string noeud = "          2     0.15360E-01  0.0000     -.19200E-02\n";
  const auto k = g.find(noeud);
  ASSERT_NE(k, std::string::npos) << g;
  EXPECT_NE(g.find("          1          1     -400.00      0.0000      4800.0    \n", k), std::string::npos) << g;
}

// A combined spectral value is a magnitude per direction: the bar table's
// displacements at a bar's ends are, in each global direction, those of the
// node table at its end nodes, positive, whatever the bar's angle (a bar
// along x, up y, at 45, 135 and 200 degrees: combined magnitudes turned by
// the bar's angle would give -0.9102E-02 for 0.91023E-02 up y, and
// 0.4498E-02 / 0.4604E-02 for 0.45515E-02 twice at 45 degrees). A
// cantilever of 8 m (EI 1.5E7), 800 t free in x and y at its head, a flat
// spectrum of 1 m/s2 along x and 0.3 along y, both modes.
TEST_F(SpectreProgramme, DeplacementsDesBarresCombinesCommeCeuxDesNoeuds) {
  for (const double angle : {0.0, 90.0, 45.0, 135.0, 200.0}) {
    SCOPED_TRACE(angle);
    const double a = angle * std::numbers::pi / 180.0;
    std::ostringstream d;
    d.precision(12);
    d << "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 " << 8 * std::cos(a) << ' ' << 8 * std::sin(a)
      << "\nBARRE\n1 1 2\nCARAC\n1 SX 2. IZ 0.5\nMATERIAU 1 'BETON'\nYOUNG 3E7 POISSON 0.2\nMATERIAUX\n"
         "TOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\n"
         "MASSES\nNOEUD 2 DIAGONALE 800. 800. 0.\nAMORTISSEMENT 1 MODE TOUT TAUX 0.05\nEXECUTER MODE 2\n"
         "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 1. AY 1.\nPERIODE 10. AX 1. AY 1.\n"
         "SPECTRE 10 CQC SPECTRE 1 VALEUR X 1. Y 0.3 QUADRATIQUE\nEXECUTER SPECT\nFINIR\n";
    DONNEES("f.qor", d.str());
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    ouvrir_base();
    const S::Tableau barres = combine(10, S::SPEC_DEPLA_BARRES), noeuds = combine(10, S::SPEC_DEPLA_NOEUDS);
    ASSERT_EQ(barres.n1, 1);
    ASSERT_EQ(barres.n3, 2);
    ASSERT_EQ(noeuds.n1, 2);
    double plus_grand = 0;
    for (int c = 1; c <= 3; ++c) plus_grand = std::max(plus_grand, noeuds(2, c));
    ASSERT_GT(plus_grand, 1e-4);
    for (int c = 1; c <= 3; ++c)
      for (int p = 1; p <= 2; ++p) {
        EXPECT_GE(barres(1, c, p), 0.0) << c << ' ' << p;
        EXPECT_NEAR(barres(1, c, p), noeuds(p, c), 1e-5 * plus_grand) << c << ' ' << p;
      }
    fermer_base();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}
