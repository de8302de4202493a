// Data files a newcomer writes from the command reference alone (one per
// structure, in tests/Exemples/debutant/), run by the program as a user runs
// them; the values of each listing are checked against the hand values
// written in the file's header.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"
#include "ListingResultats.hpp"

namespace fs = std::filesystem;

namespace {

struct Passage {
  int code = -1;
  std::string listing, erreurs, console;
};

std::string lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The directory of one test's runs, made empty.
fs::path dossier(const std::string& nom) {
  const fs::path d = fs::temp_directory_path() / ("qor_debutant_" + std::to_string(::getpid())) / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  fs::copy_file(std::string(QOR_RUNTIME_DIR) + "/qor.par", d / "qor.par");
  return d;
}
void effacer(const fs::path& d) {
  fs::remove_all(d);
  std::error_code ec;
  fs::remove(d.parent_path(), ec);  // once empty
}

// Runs tests/Exemples/debutant/<nom>.qor in directory d, each (text,
// replacement) pair of `changes` made first in the data, the console's
// questions answered by the lines of `reponses`.
Passage lancer(const fs::path& d, const std::string& nom, const std::string& reponses,
               const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  std::string donnees = lire(fs::path(QOR_SOURCE_DIR) / "tests/Exemples/debutant" / (nom + ".qor"));
  for (const auto& [texte, par] : changes) {
    const auto p = donnees.find(texte);
    EXPECT_NE(p, std::string::npos) << texte;
    if (p != std::string::npos) donnees.replace(p, texte.size(), par);
  }
  std::ofstream(d / (nom + ".qor")) << donnees;
  std::ofstream(d / "reponses.txt") << reponses;
  Passage r;
  r.code = essai_qor::LANCER_QOR(d, {nom + ".qor"}, (d / "reponses.txt").string(), d / "console.txt", 300);
  r.listing = lire(d / (nom + ".lis"));
  r.erreurs = lire(d / (nom + ".err"));
  r.console = lire(d / "console.txt");
  return r;
}

// One run in a directory of its own; the FINIR question answered by an
// empty line (nothing saved).
Passage executer(const std::string& nom, const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  const fs::path d = dossier(nom);
  Passage r = lancer(d, nom, "\n", changes);
  effacer(d);
  return r;
}

// The numbers of the first line after `titre` in the listing whose words
// begin with `tete` (words compared one by one), `tete` left out.
std::vector<double> ligne(const std::string& texte, const std::string& titre, const std::vector<std::string>& tete) {
  const auto debut = texte.find(titre);
  if (debut == std::string::npos) return {};
  std::istringstream in(texte.substr(debut));
  for (std::string l; std::getline(in, l);) {
    std::istringstream mots(l);
    bool ok = true;
    for (const std::string& t : tete) {
      std::string m;
      if (!(mots >> m) || m != t) {
        ok = false;
        break;
      }
    }
    if (ok) return listing_resultats::nombres(mots);
  }
  return {};
}

void sans_message(const Passage& r) {
  ASSERT_EQ(r.code, 0) << r.console;
  EXPECT_EQ(r.erreurs.find(" erreur :"), std::string::npos) << r.erreurs;
  EXPECT_EQ(r.erreurs.find(" attention :"), std::string::npos) << r.erreurs;
}

// Relative closeness to a hand value.
#define PRES(a, b, rel) EXPECT_NEAR(a, b, std::abs(b) * (rel))

}  // namespace

// A pier with a deck mass under the EN 1998-1 elastic spectrum: a one-degree
// oscillator on the plateau's descending branch (TC <= T <= TD).
TEST(Debutant, PileSousSpectreEurocode) {
  const Passage r = executer("pile_spectre");
  sans_message(r);
  const std::string t = "RESULTATS REPONSE SPECTRALE :       10";
  // Bar 1 at its foot: N, Ty, Mz; at its head: Dx.
  const std::vector<double> pied = ligne(r.listing, t, {"1", "0.000"});
  ASSERT_EQ(pied.size(), 3u) << r.listing;
  PRES(pied[1], 4904.2, 1e-3);
  PRES(pied[2], 39233., 1e-3);
  const auto depla = r.listing.find("Dx", r.listing.find(t));
  const std::vector<double> tete = ligne(r.listing.substr(depla), "Dx", {"1", "8.000"});
  ASSERT_EQ(tete.size(), 3u) << r.listing;
  PRES(std::abs(tete[0]), 0.055798, 1e-3);
  const std::vector<double> appui = ligne(r.listing, "Appui      Rx", {"1"});
  ASSERT_EQ(appui.size(), 3u) << r.listing;
  PRES(appui[0], 4904.2, 1e-3);
  PRES(appui[2], 39233., 1e-3);
}

// A pier whose principal axes are turned: each mode answers both horizontal
// directions. A spectral case's direction coefficients weight the
// accelerations inside each mode before the modes are combined; the EN
// 1998-1 combination of the directions' maxima is a combination of one
// case per direction (the hand values of the file's header).
TEST(Debutant, PileAuxAxesTournesDirectionsDansLesModesOuCombinees) {
  const Passage r = executer("pile_directions");
  sans_message(r);
  const struct {
    const char* titre;
    double dx, dy;
  } cas[] = {
      {"RESULTATS REPONSE SPECTRALE :       10", 8.0188e-3, 4.6395e-3},
      {"RESULTATS REPONSE SPECTRALE :       11", 6.8608e-3, 4.0450e-3},
      {"RESULTATS REPONSE SPECTRALE :       12", 4.0450e-3, 2.8696e-3},
      {"RESULTATS DE LA COMBINAISON :        1", 6.8608e-3 + 0.3 * 4.0450e-3, 4.0450e-3 + 0.3 * 2.8696e-3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    const std::vector<double> tete = ligne(r.listing, c.titre, {"2"});
    ASSERT_EQ(tete.size(), 6u) << r.listing;
    PRES(tete[0], c.dx, 2e-4);
    PRES(tete[1], c.dy, 2e-4);
  }
}

// A cable tensioned from both ends whose draw-in passes what the reversed
// friction can take from the first end: the whole cable is lowered as if
// the far end held, then the far end's draw-in is made on that profile (the
// hand values of the file's header).
TEST(Debutant, CableRentreeAuDelaDuFrottementInverse) {
  const Passage r = executer("cable_rentree");
  sans_message(r);
  const auto debut = r.listing.find("Cable       X");
  ASSERT_NE(debut, std::string::npos) << r.listing;
  std::istringstream in(r.listing.substr(debut));
  std::string l;
  std::getline(in, l);
  // Ep g = 190000 MPa x 3 mm = 570 MPa.m between the old profile and the new.
  const double psi = 0.002;
  const double b = (2 * 1488. * (1 - std::exp(-psi * 10.)) / psi - 570.) / ((std::exp(psi * 20.) - 1) / psi);
  const double s_fin = b * std::exp(psi * 20.), d = -std::log(1 - std::sqrt(570. * psi / s_fin)) / psi;
  ASSERT_NEAR(20. - d, 5.897, 1e-3);  // where the far end's draw-in ends
  for (const double attendu : {b, b * std::exp(psi * (20. - d)), s_fin * std::exp(-2 * psi * d)}) {
    ASSERT_TRUE(std::getline(in, l));
    std::istringstream mots(l);
    const std::vector<double> v = listing_resultats::nombres(mots);
    ASSERT_EQ(v.size(), 5u) << l;
    PRES(v[4], attendu, 2e-4);
  }
}

// A symmetric cable over a pier, tensioned from one end: its tension follows
// P0 e^(-(mu theta + psi s)) from point to point of its cutting, and the
// point over the pier acts as on an undivided beam, spread over half a piece
// each side of the pier's node, each bar taking its own side: N does not
// step at the node, and is there, on both bars, the mean of the forces of
// the point's two pieces along their chords, P (1 + ch e) / 2 cos a (e = mu
// beta + psi l the friction exponent of a piece), whatever the step (the
// hand values of the file's header).
TEST(Debutant, CableSurPileNContinuAuNoeudQuelQueSoitLePas) {
  const double P0 = 1488. * 0.0018, mu = 0.18, psi = 0.002, a = std::atan(0.05);
  const double corde = std::sqrt(1 + 0.025 * 0.025);  // the half curve over the pier
  const double s = 11. * std::sqrt(1 + 0.05 * 0.05) + corde;
  const double P = P0 * std::exp(-mu * a - psi * s);
  const struct {
    const char* pas;
    int morceaux;  // pieces of the half curve
    double cosinus;  // of the chords of the pieces beside the pier
  } cas[] = {{"PASTRACE 0.25\n", 1, 1 / corde}, {"PASTRACE 0.05\n", 5, 1.0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pas);
    const Passage r = executer("cable_pastrace", {{"PASTRACE 0.25\n", c.pas}});
    sans_message(r);
    const auto blocs = listing_resultats::lire(r.listing);
    ASSERT_TRUE(blocs.count("C1")) << r.listing;
    const auto* gauche = blocs.at("C1").section(1, 20.0);
    const auto* droite = blocs.at("C1").section(2, 0.0);
    ASSERT_TRUE(gauche && droite) << r.listing;
    EXPECT_EQ(gauche->v[0], droite->v[0]) << "N steps at the pier's node";
    const double e = mu * a / c.morceaux + psi * corde / c.morceaux;
    PRES(droite->v[0], P * (1 + std::cosh(e)) / 2 * c.cosinus, 1e-4);
    // The tension at the pier point, by the friction law.
    const std::vector<double> t = ligne(r.listing, "Cable       X", {"1"});
    ASSERT_EQ(t.size(), 4u) << r.listing;
    PRES(t[3], P / 0.0018, 1e-4);
  }
}

// A cable whose legs meet over the pier, joined by an arc of radius 10 m:
// along the arc the deviation grows by its length over R, so the whole cable
// turns by 2 atan(0.08) and the pier's tension is P0 e^(-(mu a + psi s))
// whatever the cutting step (the hand values of the file's header). The
// tolerances: half a unit of the listing's last digit, plus what the cut
// itself moves. The chords of a half arc cut in a single piece fall short of
// its length by R (a - 2 sin(a/2)) = 0.21 mm, so the abscissa asked lies up
// to 0.21 mm past the pier's point, where the listing interpolates linearly:
// 0.006 MPa of tension (slope sigma (mu/R + psi) = 29 MPa/m), 8e-6 m of
// height (a chord of slope 0.04), 0.42 mm of the whole length and 1e-6 of
// the transmission.
TEST(Debutant, CableEnArcDeCercleIndependantDuPas) {
  const double P0 = 1488. * 0.0018, mu = 0.18, psi = 0.002, R = 10., a = std::atan(0.08);
  const double jambe = 12. * std::sqrt(1 + 0.08 * 0.08) - R * 0.08, s = jambe + R * a;
  for (const char* pas : {"PASTRACE 0.25\n", "PASTRACE 0.05\n", "PASTRACE 0.01\n"}) {
    SCOPED_TRACE(pas);
    const Passage r = executer("cable_rayon", {{"PASTRACE 0.25\n", pas}});
    sans_message(r);
    const std::vector<double> lg = ligne(r.listing, " . Longueur :", {".", "Longueur", ":"});
    const std::vector<double> dev =
        ligne(r.listing, " . Deviation", {".", "Deviation", "angulaire", "totale", ":"});
    const std::vector<double> tr =
        ligne(r.listing, " . Coefficient", {".", "Coefficient", "de", "transmission", ":"});
    ASSERT_TRUE(lg.size() == 1 && dev.size() == 1 && tr.size() == 1) << r.listing;
    EXPECT_NEAR(lg[0], 2 * s, 5e-4 + 4.2e-4);
    EXPECT_NEAR(dev[0], 2 * a, 5e-6);
    EXPECT_NEAR(tr[0], std::exp(-2 * (mu * a + psi * s)), 5e-6 + 1e-6);
    const std::vector<double> t = ligne(r.listing, "Cable       X", {"1"});
    ASSERT_EQ(t.size(), 4u) << r.listing;
    EXPECT_NEAR(t[0], 20., 1e-3);
    EXPECT_NEAR(t[1], 0.71 - R * (1 / std::cos(a) - 1), 5e-6 + 8e-6);
    EXPECT_NEAR(t[3], P0 * std::exp(-(mu * a + psi * s)) / 0.0018, 0.05 + 0.006);
  }
}

// The relaxation of tendons: in a load case the final loss 6/100 rho1000
// (mu - mu0) sigma, none below mu0 (a tendon does not gain by relaxing);
// in a phasing the loss over the date's hours by the law of the bar's
// concrete (the hand values of the file's header).
TEST(Debutant, RelaxationDesCablesCasDeChargeEtPhasage) {
  const Passage r = executer("cable_relaxation");
  sans_message(r);
  const double fprg = 1860., rho = 2.5, s0 = 1395., mu = s0 / fprg;
  const std::string cas = "Titre : relaxation finale", phase = "Titre : mise en tension puis 1000 heures";
  const std::vector<double> c1 = ligne(r.listing, cas, {"1"}), c3 = ligne(r.listing, cas, {"3"});
  ASSERT_EQ(c1.size(), 4u) << r.listing;
  ASSERT_EQ(c3.size(), 4u) << r.listing;
  EXPECT_NEAR(c1[3], s0 - 0.06 * rho * (mu - 0.43) * s0, 0.06);
  EXPECT_NEAR(c3[3], 700., 1e-9);
  // 1000 hours: the constant-modulus concrete's law, c = 0.006 (its
  // exponential is 1 at mu = 0.75), and EN 1992-1-1 (3.29) for the
  // Eurocode concrete; the beam gives back Ep Ap / (E Ac) of the loss.
  const double gain1 = 190000. * 0.0018 / (36000. * 6.), gain2 = 190000. * 0.0018 / (34077. * 6.);
  const double autre = 0.006 * rho * s0, en = 0.66 * rho * std::exp(9.1 * mu) * 1e-5 * s0;
  const std::vector<double> p1 = ligne(r.listing, phase, {"1"}), p2 = ligne(r.listing, phase, {"2"});
  ASSERT_EQ(p1.size(), 5u) << r.listing;
  ASSERT_EQ(p2.size(), 5u) << r.listing;
  EXPECT_NEAR(p1[4], -autre * (1 - gain1), 0.002);
  EXPECT_NEAR(p2[4], -en * (1 - gain2), 0.005);
}

// The same pier's participation ratios: a mode's own ratio weighs G = Gx +
// Gy + Gz against the whole free mass, so it depends on the signs of its
// shape and is neither the sum nor the mean of its directions' ratios.
TEST(Debutant, PileAuxAxesTournesTauxDuModeEtDesDirections) {
  const Passage r = executer("pile_directions");
  sans_message(r);
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), racine_m = std::sqrt(800.);
  const struct {
    const char* titre;
    double facteur, taux, x, y, z;  // G, the mode's ratio, then each direction's (%)
  } modes[] = {
      {"RESULTATS DU MODE PROPRE :        1", racine_m * (c + s), 100. * (c + s) * (c + s) / 3, 75., 25., 0.},
      {"RESULTATS DU MODE PROPRE :        2", racine_m * (c - s), 100. * (c - s) * (c - s) / 3, 25., 75., 0.},
      {"RESULTATS DU MODE PROPRE :        3", racine_m, 100. / 3, 0., 0., 100.},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.titre);
    const auto debut = r.listing.find(m.titre);
    ASSERT_NE(debut, std::string::npos) << r.listing;
    const std::string bloc = r.listing.substr(debut);
    const std::vector<double> g = ligne(bloc, m.titre, {"Facteur", "Participation", "Mod"});
    ASSERT_FALSE(g.empty()) << bloc;
    PRES(std::abs(g[0]), m.facteur, 1e-4);
    const std::vector<double> taux = ligne(bloc, m.titre, {"Taux", "Participation", "Modale"});
    ASSERT_FALSE(taux.empty()) << bloc;
    PRES(taux[0], m.taux, 1e-4);
    const std::pair<const char*, double> directions[] = {{"X", m.x}, {"Y", m.y}, {"Z", m.z}};
    for (const auto& [d, attendu] : directions) {
      const std::vector<double> t =
          ligne(bloc, std::string("---> Direction :  ") + d, {"Taux", "Participation", "Modale"});
      ASSERT_FALSE(t.empty()) << d << "\n" << bloc;
      EXPECT_NEAR(t[0], attendu, 1e-3) << d;
    }
  }
}

// The vertical part of the same spectrum: its AX is a_vg itself, with the
// plateau 3.0 and S 1; the deck mass on the pier's axial mode (EA/H =
// 7.5e6 kN/m, T = 0.0649 s, between TB 0.05 and TC 0.15): 800 x 2.2 x 3.0.
TEST(Debutant, PileSousSpectreVertical) {
  const Passage r = executer("pile_spectre", {{"VALEUR X 1. Y 0.", "VALEUR X 0. Y 1."}});
  sans_message(r);
  const std::vector<double> appui = ligne(r.listing, "Appui      Rx", {"1"});
  ASSERT_EQ(appui.size(), 3u) << r.listing;
  PRES(appui[1], 5280., 1e-3);
  EXPECT_LT(std::abs(appui[0]), 1e-6);
}

// The same pier under a step of ground acceleration: the peak of the
// undamped response is twice the static one, and the envelope of the history
// governed by the support's FX gives the moment of that same instant.
TEST(Debutant, PileSousEchelonPicsEtConcomitants) {
  const Passage r = executer("pile_echelon");
  sans_message(r);
  const std::string t = "RESULTATS DE L'ENVELOPPE :        5";
  const std::vector<double> noeud_min = ligne(r.listing, t, {"2", "Min"});
  ASSERT_EQ(noeud_min.size(), 3u) << r.listing;
  PRES(noeud_min[0], -0.018204, 1e-3);
  const std::vector<double> noeud_max = ligne(r.listing, t, {"Max"});
  ASSERT_EQ(noeud_max.size(), 3u) << r.listing;
  PRES(noeud_max[2], 1.5 * 0.018204 / 8., 1e-3);  // cantilever tip rotation 3u / 2H
  EXPECT_NE(r.listing.find("Resultats concomitants des extrema de la reaction Fx"), std::string::npos) << r.listing;
  const std::string a = "Appui    Noeud        Fx";
  const std::vector<double> fx_max = ligne(r.listing.substr(r.listing.find(t)), a, {"Max"});
  ASSERT_EQ(fx_max.size(), 3u) << r.listing;
  PRES(fx_max[0], 1600., 1e-3);
  PRES(fx_max[2], -12800., 1e-3);  // concomitant: FX x H at the same instant
}

// The history starts at rest with the acceleration of the whole load at
// t = 0: average acceleration's first step gives u = (dt2/4)(a(0) + a(dt)),
// so u(dt) = -(dt2/2) a0 / (1 + w2 dt2/4) and the support's FX = k |u|
// (from half the initial acceleration it would be 3/4 of that).
TEST(Debutant, PileSousEchelonPremierPasDeLAccelerationEntiere) {
  const Passage r = executer("pile_echelon", {{"FINIR", "RESULTATS HISTO 1 APPUI\nFIN\nFINIR"}});
  sans_message(r);
  const double k = 87890.6, m = 800., dt = 0.005;
  const double u = dt * dt / 2 / (1 + k / m * dt * dt / 4);
  const std::vector<double> fx = ligne(r.listing, "Appui :         1", {"0.50000E-02"});
  ASSERT_EQ(fx.size(), 3u) << r.listing;
  PRES(fx[0], k * u, 1e-4);
}

// An envelope given no governing component takes the pivots of the first
// history it names: REACTIONS FX of the accelerogram gives the moment of
// the instant of the peak FX. A family the pivots leave out keeps each
// component's own extreme: with the bar pivot TY, the support's peak FX
// and MZ, 2 m a0 and 2 m a0 H.
TEST(Debutant, EnveloppeNueDUneHistoirePrendSesPivots) {
  const std::string t = "RESULTATS DE L'ENVELOPPE :        5", a = "Appui    Noeud        Fx";
  const Passage nue = executer("pile_echelon", {{"ENV 5 'pics' REACTIONS FX", "ENV 5 'pics'"}});
  sans_message(nue);
  EXPECT_NE(nue.listing.find("Resultats concomitants des extrema de la reaction Fx"), std::string::npos)
      << nue.listing;
  const std::vector<double> fx_max = ligne(nue.listing.substr(nue.listing.find(t)), a, {"Max"});
  ASSERT_EQ(fx_max.size(), 3u) << nue.listing;
  PRES(fx_max[0], 1600., 1e-3);
  PRES(fx_max[2], -12800., 1e-3);

  const Passage ty = executer("pile_echelon", {{"'echelon' REACTIONS FX", "'echelon' EFFORT TY"},
                                               {"ENV 5 'pics' REACTIONS FX", "ENV 5 'pics'"},
                                               {"APPUI 1\n", "APPUI 1 BARRE 1 EFFORT\n"}});
  sans_message(ty);
  EXPECT_NE(ty.listing.find("Resultats concomitants des extrema de l'effort Ty"), std::string::npos) << ty.listing;
  EXPECT_EQ(ty.listing.find("E+21"), std::string::npos) << ty.listing;
  const std::vector<double> min = ligne(ty.listing.substr(ty.listing.find(t)), a, {"1", "1", "Min"});
  const std::vector<double> max = ligne(ty.listing.substr(ty.listing.find(t)), a, {"Max"});
  ASSERT_EQ(min.size(), 3u) << ty.listing;
  ASSERT_EQ(max.size(), 3u) << ty.listing;
  PRES(max[0], 1600., 1e-3);
  PRES(min[2], -12800., 1e-3);

  // A history without pivots gives the envelope none: each component's own
  // extremes, no concomitant heading.
  const Passage sans = executer("pile_echelon", {{"'echelon' REACTIONS FX", "'echelon'"},
                                                 {"ENV 5 'pics' REACTIONS FX", "ENV 5 'pics'"}});
  sans_message(sans);
  EXPECT_EQ(sans.listing.find("Resultats concomitants"), std::string::npos) << sans.listing;
  const std::vector<double> a_min = ligne(sans.listing.substr(sans.listing.find(t)), a, {"1", "1", "Min"});
  const std::vector<double> a_max = ligne(sans.listing.substr(sans.listing.find(t)), a, {"Max"});
  ASSERT_EQ(a_min.size(), 3u) << sans.listing;
  ASSERT_EQ(a_max.size(), 3u) << sans.listing;
  PRES(a_max[0], 1600., 1e-3);
  PRES(a_min[2], -12800., 1e-3);
}

// The stresses of a spectral case are those of the extreme fibres: a bar
// without fibre distances has none computed, and its table of zeros is left
// out, in the combined listing and in each mode's; with them, sigma = M v / I
// at the foot (39233 x 0.5 / 0.5).
TEST(Debutant, ContraintesSpectralesSelonLesFibres) {
  const std::pair<std::string, std::string> tout = {"RESULTATS SPECT 10 BARRE 1 EFFORT DEPLA APPUI",
                                                    "RESULTATS SPECT 10\nFIN\nRESULTATS SPECT 10 MODE 1"};
  const Passage sans = executer("pile_spectre", {tout});
  sans_message(sans);
  EXPECT_NE(sans.listing.find("Appui      Rx"), std::string::npos) << sans.listing;
  EXPECT_EQ(sans.listing.find("Ctr Vy"), std::string::npos) << sans.listing;
  const Passage avec = executer("pile_spectre", {tout, {"IZ 0.5\n", "IZ 0.5 VY 0.5 WY 0.5\n"}});
  sans_message(avec);
  const auto combine = avec.listing.find("Ctr Vy");
  ASSERT_NE(combine, std::string::npos) << avec.listing;
  const std::vector<double> pied = ligne(avec.listing.substr(combine), "Ctr Vy", {"1", "0.000"});
  ASSERT_EQ(pied.size(), 2u) << avec.listing;
  PRES(pied[0], 39233., 1e-3);
  PRES(pied[1], 39233., 1e-3);
  EXPECT_NE(avec.listing.find("Ctr Vy", combine + 1), std::string::npos) << "the mode's listing has its table too";
}

// A time history lists the reactions of every support: numbers after APPUI
// are refused, as the reference says.
TEST(Debutant, HistoireAppuiSansNumeros) {
  const Passage r = executer("pile_echelon", {{"RESULTATS ENV 5 NOEUD 2 APPUI 1", "RESULTATS HISTO 1 APPUI 1"}});
  EXPECT_NE(r.erreurs.find("mot non attendu : 1"), std::string::npos) << r.erreurs;
  const Passage tous = executer("pile_echelon", {{"RESULTATS ENV 5 NOEUD 2 APPUI 1", "RESULTATS HISTO 1 APPUI"}});
  sans_message(tous);
  EXPECT_NE(tous.listing.find("Appui :         1"), std::string::npos) << tous.listing;
}

// A file of trucks: LONGUEUR is the pitch of the trucks in the file, so two
// one-axle trucks 10 m apart stand at 5 m on each side of midspan; one truck
// alone gives the peak ordinate L / 4.
TEST(Debutant, TraveeSousUneFileDeCamions) {
  const struct {
    const char* file;
    double moment, rel;
  } cas[] = {{"\nFILE 2\n", -1500., 1e-4}, {"\nFILE 1\n", -1000., 5e-3}};
  for (const auto& c : cas) {
    const Passage r = executer("travee_file", {{"\nFILE 2\n", c.file}});
    sans_message(r);
    // Bar 2 ends at midspan.
    const std::vector<double> mi = ligne(r.listing, "RESULTATS DE LA SURCHARGE :        1", {"2", "10.000", "Min"});
    ASSERT_EQ(mi.size(), 3u) << c.file << "\n" << r.listing;
    PRES(mi[2], c.moment, c.rel) << c.file;
    EXPECT_LE(mi[2], -995.) << c.file;
  }
}

// A footbridge walked at its first frequency, the load taking the mode's
// signs, under modal damping of 2 %: the midspan amplitude grows to the
// static modal deflection over 2 xi; the envelope of the history governed
// by DY gives the peak on both sides.
TEST(Debutant, PasserelleALaResonance) {
  const Passage r = executer("passerelle_resonance");
  sans_message(r);
  const std::string t = "RESULTATS DE L'ENVELOPPE :        3";
  const std::vector<double> bas = ligne(r.listing, t, {"11", "Min"});
  const std::vector<double> haut = ligne(r.listing, t, {"Max"});
  ASSERT_EQ(bas.size(), 3u) << r.listing;
  ASSERT_EQ(haut.size(), 3u) << r.listing;
  PRES(bas[1], -5.633e-3, 2e-3);
  PRES(haut[1], 5.633e-3, 2e-3);
}

// A project saved by one run and continued by the next: the second reopens
// it, adds a load case and lists both, in a listing of its own under its own
// title (the cantilever's tip under a force and under a moment).
TEST(Debutant, ProjetEnregistrePuisRepris) {
  const fs::path d = dossier("projet");
  const Passage a = lancer(d, "projet_console", "'console'\n");
  sans_message(a);
  EXPECT_TRUE(fs::exists(d / "console.qoi")) << a.console;
  const Passage b = lancer(d, "projet_suite", "NON\n\n");
  effacer(d);
  sans_message(b);
  EXPECT_NE(b.listing.find("Console reprise"), std::string::npos) << b.listing;
  const struct {
    const char* titre;
    double dy, rz;
  } cas[] = {{"RESULTATS DU CHARGEMENT :        1", -3.3333e-4, -5e-5}, {"RESULTATS DU CHARGEMENT :        2", 1e-4, 2e-5}};
  for (const auto& c : cas) {
    const std::vector<double> n = ligne(b.listing, c.titre, {"2"});
    ASSERT_EQ(n.size(), 3u) << c.titre << "\n" << b.listing;
    PRES(n[1], c.dy, 1e-4) << c.titre;
    PRES(n[2], c.rz, 1e-4) << c.titre;
  }
}

// A 30-40-30 m continuous deck under LM1 at the recommended values (alpha 1):
// the sagging moment at the middle of the central span and the hogging one
// over the first inner support, against the three-moment equation (tandem
// at its worst place, the uniform load on the spans of the line's sign).
TEST(Debutant, TablierContinuSousLM1) {
  const Passage r = executer("continu_lm1");
  sans_message(r);
  const std::string t = "RESULTATS DE LA SURCHARGE :        1";
  // Bar 2 ends on support B (30 m), bar 3 at the central midspan (50 m).
  const std::vector<double> appui = ligne(r.listing, t, {"2", "15.000", "Min"});
  const auto b = r.listing.find("15.000 Min", r.listing.find(t));
  const std::vector<double> appui_max = ligne(r.listing.substr(b), "15.000 Min", {"Max"});
  ASSERT_EQ(appui.size(), 3u) << r.listing;
  ASSERT_EQ(appui_max.size(), 3u) << r.listing;
  PRES(appui_max[2], 5971.2, 1e-3);  // hogging, listed positive at a bar's end
  const std::vector<double> milieu = ligne(r.listing, t, {"3", "20.000", "Min"});
  ASSERT_EQ(milieu.size(), 3u) << r.listing;
  PRES(milieu[2], -6821.8, 1e-3);  // sagging, listed negative
}

// Two girders of a grillage under two Eurocode lanes carried by the deck
// line in the axis: each girder takes a load at ordinate e by the lever
// rule of the cross-beams, (3 + e) / 6, lane 1 on its side; both girders
// get the same midspan moment. The uniform load comes about 1 % under its
// hand value (1095.6 for 1106.25), hence the looser closeness of the total.
TEST(Debutant, GrillageADeuxPoutresEtDeuxVoies) {
  const Passage r = executer("grillage_deux_voies");
  sans_message(r);
  const std::string t = "RESULTATS DE LA SURCHARGE :        1";
  // Bar 6 ends at the midspan of girder Y = -3, bar 10 at that of Y = +3.
  for (const char* barre : {"6", "10"}) {
    const auto p = r.listing.find(std::string(barre) + "      5.000 Min", r.listing.find(t));
    ASSERT_NE(p, std::string::npos) << barre << "\n" << r.listing;
    const std::vector<double> m = ligne(r.listing.substr(p), "5.000 Min", {"Max"});
    ASSERT_EQ(m.size(), 3u) << barre << "\n" << r.listing;
    PRES(m[2], 3691.25, 5e-3) << barre;
  }
}

// A dynamic convoy entering the deck: its head (the front of the first
// axle's contact) at v t from the deck's start, the zero contact raised to
// 0.1 m about the same centre, the part off the deck lost; DUREE / PASTEMPS
// rows from the state at rest (0.3 / 0.1 is three rows, whatever its
// rounding); without DUREE until the head has gone the deck's length.
TEST(Debutant, ConvoiDynamiqueEntrantSurLeTablier) {
  // The rows of support n's history: time, FX, FY, MZ.
  const auto histoire = [](const std::string& listing, const std::string& appui) {
    std::vector<std::vector<double>> rows;
    const auto p = listing.find("Appui :         " + appui);
    if (p == std::string::npos) return rows;
    std::istringstream in(listing.substr(listing.find('\n', listing.find("Temps", p)) + 1));
    for (std::string l; std::getline(in, l);) {
      std::istringstream mots(l);
      std::vector<double> v = listing_resultats::nombres(mots);
      if (v.size() != 4) break;
      rows.push_back(v);
    }
    return rows;
  };
  const Passage r = executer("convoi_entree");
  sans_message(r);
  const auto a1 = histoire(r.listing, "1"), a2 = histoire(r.listing, "2");
  ASSERT_EQ(a1.size(), 3u) << r.listing;
  ASSERT_EQ(a2.size(), 3u) << r.listing;
  EXPECT_EQ(a1[0][2], 0.0);  // at rest
  EXPECT_NEAR(a1[1][0], 0.1, 1e-9);
  PRES(a1[1][2] + a2[1][2], 70., 1e-2);  // 70 % of the axle on the deck at 0.1 s
  const Passage traverse = executer("convoi_entree", {{"VITESSES 0.2 PASTEMPS 0.1 DUREE 0.3", "VITESSES 10. PASTEMPS 0.1"}});
  sans_message(traverse);
  const auto t1 = histoire(traverse.listing, "1");
  ASSERT_EQ(t1.size(), 11u) << traverse.listing;
  EXPECT_NEAR(t1.back()[0], 1.0, 1e-9);
  PRES(t1[1][2], 90., 1e-2);  // the axle 1 m onto the 10 m span
}

// ---------------------------------------------------------------------------------------------
// A 300 x 600 mm reinforced-concrete beam on two simple supports, 6 m span,
// 20 kN/m in the fire situation, under ISO 834 on both sides and the soffit
// (the top under a slab exchanges nothing), 30 to 120 minutes
// (tests/Exemples/debutant/poutre_feu.qor): three HA20, class N hot rolled,
// fyk 500 MPa, axes 45 mm above the soffit, the corner ones 45 mm from the
// sides, each placed at its point; a 30 mm mesh that centres a cell on each
// corner bar, whose disc of 20 mm stays inside it.
//
// Rebar temperatures, against the explicit finite-difference field below,
// solved here from EN 1992-1-2 3.3 and EN 1991-1-2 alone (half the section
// by symmetry, nodes every 7.5 mm, steps of 2 s; within 0.5 degree of 2.5
// mm and 0.25 s):
//   rho(th) = 2400 to 115, x (1 - 0.02 (th - 115)/85) to 200,
//             x (0.98 - 0.03 (th - 200)/200) to 400, x (0.95 - 0.07 (th - 400)/800);
//   cp(th) = 900 to 100, 1470 (u = 1.5 %) to 115, down to 1000 at 200,
//            1000 + (th - 200)/2 to 400, 1100 beyond;
//   lambda(th) = 1.36 - 0.136 (th/100) + 0.0057 (th/100)^2 (lower limit);
//   exposed faces: 25 (thg - ths) + 0.7 x 5.67E-8 ((thg + 273)^4 - (ths + 273)^4),
//   thg = 20 + 345 log10(8 t + 1), t in minutes.
// Its values at 30/60/90/120 min: corner bar centre (45, 45) 204 / 417 /
// 556 / 656; the middle bar, read on the two cells astride the plane of
// symmetry, at 15 mm from it (135, 45): 122 / 259 / 364 / 451. The program's
// 30 mm cells (its first unknown 15 mm inside a face) stand within 4 % or 8
// degrees of them; the upper conductivity limit would be 31 to 47 degrees
// hotter at the corner, no moisture peak 22 degrees at 30 min, emissivity 1
// instead of 0.7 13 degrees at 30 min. The EN 1992-1-2 Annex A charts are
// not read here (no chart at hand).
//
// Bending resistance by the 500 degree isotherm (EN 1992-1-2 Annex B.1),
// from the same field: the isotherm's depth from the sides at the top,
// a500 = 10.4 / 20.9 / 29.0 / 36.1 mm, leaves b_fi = 0.3 - 2 a500; the bars
// at ks(th) fyk (Table 3.2a, class N hot rolled: 1.00 to 400 degrees, 0.78
// at 500, 0.47 at 600, 0.23 at 700, linear between), As = pi/4 0.02^2 each:
// Fs = 471.2 / 459.4 / 347.7 / 245.8 kN; the cold top in compression at
// fck = 30 MPa (rectangular block, lambda 0.8, eta 1): x = Fs / (0.8 b_fi
// fck), MRd,fi = Fs (0.555 - 0.4 x) = 248.3 / 241.4 / 184.7 / 132.0 kN.m,
// above MEd,fi = q L^2 / 8 = 20 x 36 / 8 = 90 kN.m at every time: the beam
// is R120, and every case converges. Under 35 kN/m (MEd,fi = 157.5 kN.m)
// the method gives failure between 90 and 120 minutes: the program
// carries the 90-minute case and stops in the 120-minute one. The program
// lists no resistance nor failure time of its own: its listed steel
// stresses (compression positive) are tensions within ks(th) fyk.
//
// Statics, closed forms: reactions q L / 2 = 60 kN; Mz = q x (L - x) / 2,
// 90 at mid-span, 89.375 at 2.75 m; N = 0 (one support free along x).
// Cold mid-span deflection 5 q L^4 / (384 E0 I) + q L^2 / (8 G A'): E0 =
// 1.5 fck / 0.0025 = 1.8E7 kPa, I = 0.3 x 0.6^3 / 12 = 0.0054, G = E0 / 2.4,
// A' = 5/6 x 0.18: 3.4722E-3 + 0.0800E-3 = 3.5522E-3 m. Hot mid-span
// deflection: each bar an elastic bar of its listed E2.I under its listed
// thermal curvature Gmty, by unit-load virtual work, sum over the bars of
// the integral of (M / E2.I + Gmty) x m (m = x / 2 up to mid-span), plus
// the cold shear term: the listed deflection to 5 digits; it grows with
// the fire.
// ---------------------------------------------------------------------------------------------
namespace {

// The temperature field of half the beam (x across the width from a heated
// side to the plane of symmetry, z up from the soffit), explicit finite
// differences on the nodes of a grid of step h.
struct ChampPoutre {
  static constexpr double h = 0.0075, dt = 2.0;
  static constexpr int nx = 21, nz = 81;  // 0.15 / h + 1, 0.6 / h + 1
  std::vector<double> T = std::vector<double>(nx * nz, 20.0);
  double temps = 0;  // seconds
  double& at(int i, int k) { return T[std::size_t(i + nx * k)]; }
  double au_point(double x, double z) { return at(int(std::lround(x / h)), int(std::lround(z / h))); }
  // Between the nodes, bilinear.
  double entre_noeuds(double x, double z) {
    const int i = std::min(int(x / h), nx - 2), k = std::min(int(z / h), nz - 2);
    const double u = x / h - i, w = z / h - k;
    return (1 - u) * (1 - w) * at(i, k) + u * (1 - w) * at(i + 1, k) + (1 - u) * w * at(i, k + 1) +
           u * w * at(i + 1, k + 1);
  }

  static double rho(double t) {
    if (t <= 115) return 2400;
    if (t <= 200) return 2400 * (1 - 0.02 * (t - 115) / 85);
    if (t <= 400) return 2400 * (0.98 - 0.03 * (t - 200) / 200);
    return 2400 * (0.95 - 0.07 * (t - 400) / 800);
  }
  static double cp(double t) {
    if (t <= 100) return 900;
    if (t <= 115) return 1470;
    if (t <= 200) return 1470 - (t - 115) * 470 / 85;
    if (t <= 400) return 1000 + (t - 200) / 2;
    return 1100;
  }
  static double lambda(double t) { return 1.36 - 0.136 * (t / 100) + 0.0057 * (t / 100) * (t / 100); }

  void avancer_jusqu_a(double minutes) {
    std::vector<double> L(T.size()), N(T.size());
    while (temps < 60 * minutes - 1e-9) {
      const double t = (temps + dt / 2) / 60;
      const double g = 20 + 345 * std::log10(8 * t + 1);
      for (std::size_t n = 0; n < T.size(); ++n) L[n] = lambda(T[n]);
      for (int k = 0; k < nz; ++k)
        for (int i = 0; i < nx; ++i) {
          const std::size_t n = std::size_t(i + nx * k);
          const double Ti = T[n];
          // The node's share of the section: halves on the faces.
          const double wx = (i == 0 || i == nx - 1) ? h / 2 : h, wz = (k == 0 || k == nz - 1) ? h / 2 : h;
          double q = 0;
          const auto conduction = [&](std::size_t m, double longueur) {
            q += 0.5 * (L[n] + L[m]) * (T[m] - Ti) / h * longueur;
          };
          if (i > 0) conduction(n - 1, wz);
          if (i < nx - 1) conduction(n + 1, wz);
          if (k > 0) conduction(n - std::size_t(nx), wx);
          if (k < nz - 1) conduction(n + std::size_t(nx), wx);
          const auto echange = [&](double longueur) {
            q += longueur * (25 * (g - Ti) + 0.7 * 5.67e-8 * (std::pow(g + 273, 4) - std::pow(Ti + 273, 4)));
          };
          if (i == 0) echange(wz);  // the heated side
          if (k == 0) echange(wx);  // the soffit
          N[n] = Ti + dt * q / (rho(Ti) * cp(Ti) * wx * wz);
        }
      std::swap(T, N);
      temps += dt;
    }
  }
  // Depth of the 500 degree isotherm from the side along the top face.
  double a500_dessus() {
    for (int i = 0; i + 1 < nx; ++i) {
      const double t1 = at(i, nz - 1), t2 = at(i + 1, nz - 1);
      if (t1 >= 500 && t2 < 500) return (i + (t1 - 500) / (t1 - t2)) * h;
    }
    return at(0, nz - 1) < 500 ? 0.0 : 0.15;
  }
};

// EN 1992-1-2 Table 3.2a, class N hot rolled: fsy,th / fyk every 100 degrees.
double ks_lamine_chaud(double t) {
  static const double k[] = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
  if (t <= 100) return 1;
  if (t >= 1200) return 0;
  const int i = int(t / 100);
  return k[i] + (k[i + 1] - k[i]) * (t - 100 * i) / 100;
}

// 500 degree isotherm resistance (kN.m) of the beam's section: bars at
// t_angle (two) and t_milieu (one), the isotherm a500 deep from the sides,
// the bars' axes at d from the top.
double mrd_isotherme_500(double t_angle, double t_milieu, double a500, double d = 0.555) {
  const double As = 3.14159265358979 / 4 * 0.02 * 0.02, fyk = 500e3, fck = 30e3;
  const double Fs = As * fyk * (2 * ks_lamine_chaud(t_angle) + ks_lamine_chaud(t_milieu));
  const double x = Fs / (0.8 * (0.3 - 2 * a500) * fck);
  return Fs * (d - 0.4 * x);
}

// What the fire listings give of each case: the hot stiffness and thermal
// curvature of each bar, the rebars (y, z, stress, temperature) of the bar
// listed with TEMPERATURE.
struct ListesFeu {
  std::map<int, std::map<int, double>> E2I, Gmty;
  std::map<int, std::vector<std::vector<double>>> aciers;
};
ListesFeu lire_listes_feu(const std::string& texte) {
  ListesFeu r;
  const std::regex cas_re(R"(RESULTATS CHARGE INCENDIE :\s+(\d+))"), barre_re(R"(--- BARRE :\s+(\d+) ---)");
  int cas = 0, barre = 0;
  bool aciers = false;
  std::istringstream in(texte);
  const auto apres = [](const std::string& l, const std::string& cle) {
    return std::strtod(l.c_str() + l.find(cle) + cle.size(), nullptr);
  };
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, cas_re)) cas = std::stoi(m[1]);
    if (std::regex_search(l, m, barre_re)) barre = std::stoi(m[1]);
    if (l.find("E2.I =") != std::string::npos) r.E2I[cas][barre] = apres(l, "E2.I =");
    if (l.find("Gmty=") != std::string::npos) r.Gmty[cas][barre] = apres(l, "Gmty=");
    if (l.find(" Acier       : y(m)") != std::string::npos) {
      aciers = true;
      continue;
    }
    if (!aciers) continue;
    std::istringstream mots(l);
    const std::vector<double> v = listing_resultats::nombres(mots);
    if (v.size() == 4)
      r.aciers[cas].push_back(v);
    else
      aciers = false;
  }
  return r;
}

}  // namespace

TEST(Debutant, PoutreAuFeuSurTroisFaces) {
  const Passage r = executer("poutre_feu");
  // No error; the one warning of each case: its bars, loaded in their spans,
  // are checked under their mean forces (the beam cut in six bars for it).
  ASSERT_EQ(r.code, 0) << r.console;
  EXPECT_EQ(r.erreurs.find(" erreur :"), std::string::npos) << r.erreurs;
  std::size_t avertissements = 0, en_travee = 0;
  for (auto p = r.erreurs.find(" attention :"); p != std::string::npos; p = r.erreurs.find(" attention :", p + 1)) {
    ++avertissements;
    const std::string attendu = " attention : cas d'incendie numero         " + std::to_string(en_travee + 1) +
                                " : barres au feu chargees en travee : 1 A 6 :";
    en_travee += r.erreurs.compare(p, attendu.size(), attendu) == 0;
  }
  EXPECT_EQ(avertissements, 4u) << r.erreurs;
  EXPECT_EQ(en_travee, 4u) << r.erreurs;
  const auto converge = [](const Passage& p, int n) {
    return p.console.find(" -------- CV OK charge incendie      " + std::to_string(n)) != std::string::npos;
  };
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(converge(r, n)) << n << "\n" << r.console;
  const auto blocs = listing_resultats::lire(r.listing);
  const ListesFeu feu = lire_listes_feu(r.listing);

  // The cold run.
  ASSERT_TRUE(blocs.count("C1")) << r.listing;
  ASSERT_EQ(blocs.at("C1").noeuds.at(4).size(), 3u);
  PRES(-blocs.at("C1").noeuds.at(4)[1], 3.5522e-3, 2e-4);

  ChampPoutre champ;
  const double minutes[] = {30, 60, 90, 120};
  const double a500_main[] = {0.0104, 0.0209, 0.0290, 0.0361};
  const double mrd_main[] = {248.3, 241.4, 184.7, 132.0};
  const double x_noeuds[] = {0, 1.5, 2.75, 3, 3.25, 4.5, 6};
  const double q = 20, L = 6, GA = 1.8e7 / 2.4 * 0.15;
  double fleche_avant = 3.5522e-3;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    champ.avancer_jusqu_a(minutes[n - 1]);
    // the middle bar's centre on the plane of symmetry, the cells it reads 15 mm off it
    const double t_angle = champ.au_point(0.045, 0.045), t_milieu = champ.au_point(0.135, 0.045);
    const double a500 = champ.a500_dessus();
    EXPECT_NEAR(a500, a500_main[n - 1], 5e-4);
    const double mrd = mrd_isotherme_500(t_angle, champ.au_point(0.15, 0.045), a500);
    PRES(mrd, mrd_main[n - 1], 5e-3);
    EXPECT_GT(mrd, q * L * L / 8);

    // The three bars of bar 3, in the order given: two corners and the middle.
    const auto& ac = feu.aciers.count(n) ? feu.aciers.at(n) : std::vector<std::vector<double>>{};
    ASSERT_EQ(ac.size(), 3u) << r.listing;
    const double z_attendus[] = {-0.105, 0.0, 0.105};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(ac[k][0], -0.255, 1e-3);
      EXPECT_NEAR(ac[k][1], z_attendus[k], 1e-3);
      const double reference = k == 1 ? t_milieu : t_angle;
      EXPECT_NEAR(ac[k][3], reference, std::max(0.04 * reference, 8.0)) << k;
      // a tension, within the hot yield strength
      EXPECT_LT(ac[k][2], 0.0);
      EXPECT_LE(-ac[k][2], ks_lamine_chaud(ac[k][3]) * 500e3 * 1.005) << k;
    }

    // Statics.
    const std::string cle = "I" + std::to_string(n);
    ASSERT_TRUE(blocs.count(cle)) << r.listing;
    const auto& b = blocs.at(cle);
    PRES(b.appuis.at(1)[1], 60.0, 1e-4);
    PRES(b.appuis.at(2)[1], 60.0, 1e-4);
    ASSERT_NE(b.section(3, 0.25), nullptr);
    PRES(-b.section(3, 0.25)->v[2], 90.0, 1e-4);
    PRES(-b.section(3, 0.0)->v[2], 89.375, 1e-4);
    EXPECT_NEAR(b.section(3, 0.0)->v[0], 0.0, 1e-6);

    // The hot mid-span deflection from the listed bar stiffnesses.
    double fleche = q * L * L / (8 * GA);
    for (int e = 1; e <= 6; ++e) {
      ASSERT_TRUE(feu.E2I.count(n) && feu.E2I.at(n).count(e) && feu.Gmty.at(n).count(e)) << r.listing;
      const double EI = feu.E2I.at(n).at(e), kt = feu.Gmty.at(n).at(e);
      const auto f = [&](double x) { return (q * x * (L - x) / 2 / EI + kt) * std::min(x, L - x) / 2; };
      const double a = x_noeuds[e - 1], c = x_noeuds[e];
      fleche += (c - a) / 6 * (f(a) + 4 * f((a + c) / 2) + f(c));  // Simpson, exact for a cubic
    }
    const double dy = -b.noeuds.at(4)[1];
    PRES(dy, fleche, 2e-4);
    EXPECT_GT(dy, fleche_avant);
    fleche_avant = dy;
  }

  // Under 35 kN/m: MEd,fi = 157.5 kN.m, between the hand resistances at 90
  // (184.7) and 120 minutes (132.0): the 120-minute case fails, a result
  // marked so in its listing, and the run ends in error.
  const Passage lourd = executer("poutre_feu", {{"BARRE TOUT UNIFORME FY -20", "BARRE TOUT UNIFORME FY -35"}});
  EXPECT_NE(lourd.code, 0);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(converge(lourd, n)) << n << "\n" << lourd.console;
  EXPECT_FALSE(converge(lourd, 4)) << lourd.console;
  EXPECT_NE(lourd.console.find(" -------- RUINE charge incendie      4"), std::string::npos) << lourd.console;
  EXPECT_EQ(lourd.console.find("calcul interrompu"), std::string::npos) << lourd.console;
  EXPECT_NE(lourd.listing.find("RESULTATS CHARGE INCENDIE :        4 --- RUINE barre "), std::string::npos)
      << lourd.listing;
}

// ---------------------------------------------------------------------------------------------
// The four structures of a newcomer's trial, each written from the command
// reference alone and checked against the hand values of its header.
// ---------------------------------------------------------------------------------------------

// A post-tensioned continuous deck of 30 + 40 + 30 m saved as a project,
// then reopened: its reactions listed again and its moments drawn to a
// PostScript file. Self weight by the three-moment equation; the
// prestress's hyperstatic reactions by compatibility on the 100 m simple
// beam under the isostatic moment P e(x) of the header's parabolas (the
// trace through the given points and tangents follows them within 0.3 %),
// less, at the cable's points on the pier's node and at mid-length, the
// F l / 8 their force F takes off the moment there, spread over half a
// piece l each side; the tension at mid-length after friction and draw-in.
TEST(Debutant, TablierPrecontraintEnregistreRouvertEtDessine) {
  const fs::path d = dossier("tablier");
  const Passage a = lancer(d, "tablier_precontraint", "");
  ASSERT_EQ(a.code, 0) << a.console;
  EXPECT_EQ(a.erreurs.find(" erreur :"), std::string::npos) << a.erreurs;
  EXPECT_TRUE(fs::exists(d / "tablier.qoi")) << a.console;
  const struct {
    const char* titre;
    double culee, pile, rel;
  } cas[] = {{"RESULTATS DU CHARGEMENT :        1", 1618.06, 5881.94, 1e-4},
             {"RESULTATS DU CHARGEMENT :        2", 87.534, -87.534, 5e-3}};
  const auto reactions = [&](const std::string& listing) {
    for (const auto& c : cas) {
      SCOPED_TRACE(c.titre);
      const std::vector<double> r1 = ligne(listing, c.titre, {"1", "1"}), r2 = ligne(listing, c.titre, {"2", "7"});
      ASSERT_EQ(r1.size(), 3u) << listing;
      ASSERT_EQ(r2.size(), 3u) << listing;
      PRES(r1[1], c.culee, c.rel);
      PRES(r2[1], c.pile, c.rel);
    }
  };
  reactions(a.listing);
  // Moments over the first pier (end of bar 6) and at mid-length (end of bar 10).
  const std::vector<double> g_pile = ligne(a.listing, cas[0].titre, {"6", "5.000"});
  ASSERT_EQ(g_pile.size(), 3u) << a.listing;
  PRES(g_pile[2], 18958.3, 1e-4);
  const std::vector<double> p_pile = ligne(a.listing, cas[1].titre, {"6", "5.000"});
  const std::vector<double> p_milieu = ligne(a.listing, cas[1].titre, {"10", "5.000"});
  ASSERT_EQ(p_pile.size(), 3u) << a.listing;
  ASSERT_EQ(p_milieu.size(), 3u) << a.listing;
  // The default step cuts 26 to 34 m in pieces of 1 m, 34 to 66 m in pieces
  // of 16 / 13 m; F = P (a0 + a1), a0 and a1 the slopes of the point's chords
  // (the parabolas' coefficients times l).
  const double P = 4 * 0.0018 * 1.4e6, l_pile = 1.0, l_milieu = 16.0 / 13.0;
  const double F_pile = P * (0.019444 + 0.0175) * l_pile, F_milieu = 2 * P * 0.004375 * l_milieu;
  PRES(p_pile[2], -8674.0 + F_pile * l_pile / 8, 3e-3);
  PRES(p_milieu[2], 5438.0 - F_milieu * l_milieu / 8, 3e-3);
  const std::vector<double> milieu = ligne(a.listing, "Cable       X", {"1", "50.000"});
  ASSERT_EQ(milieu.size(), 3u) << a.listing;
  PRES(milieu[2], 1.4e6 * std::exp(-(0.18 * (std::atan(2. / 15) + 2 * std::atan(7. / 45) + 2 * std::atan(0.14)) +
                                     0.002 * 50.173)),
       1e-3);

  const Passage b = lancer(d, "tablier_suite", "");
  const std::string ps = lire(d / "moments.ps");
  effacer(d);
  ASSERT_EQ(b.code, 0) << b.console;
  EXPECT_EQ(b.erreurs.find(" erreur :"), std::string::npos) << b.erreurs;
  EXPECT_EQ(b.console.find("aucun dessin"), std::string::npos) << b.console;
  reactions(b.listing);
  EXPECT_NE(ps.find("%!PS"), std::string::npos);
  EXPECT_NE(ps.find("showpage"), std::string::npos);
}

// A reinforced-concrete beam under 60 minutes of ISO 834 at eleven load
// levels: its failure level against the 500 degree isotherm resistance of
// the same section, from the temperature field solved here (the helpers of
// PoutreAuFeuSurTroisFaces; the bars' axes at 50 mm, the corner ones 50 mm
// from the sides, read between the field's nodes), checked under bar 6's
// mean moment 4.4375 w: every level well under it holds, every level well
// over it is a failure, marked so.
TEST(Debutant, PoutreAuFeuOnzeNiveauxDeCharge) {
  const Passage r = executer("poutre_feu_niveaux");
  EXPECT_EQ(r.code, 1) << r.console;  // the failures are errors
  ChampPoutre champ;
  champ.avancer_jusqu_a(60);
  const double t_angle = champ.entre_noeuds(0.05, 0.05), t_milieu = champ.entre_noeuds(0.15, 0.05);
  const double w_ruine = mrd_isotherme_500(t_angle, t_milieu, champ.a500_dessus(), 0.55) / 4.4375;
  EXPECT_NEAR(w_ruine, 55.1, 0.5);
  const double niveaux[] = {20, 30, 40, 45, 48, 50, 52, 53, 54, 55, 57};
  double premiere = 0;
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const std::string tete = "RESULTATS CHARGE INCENDIE :" + std::string(n < 10 ? "        " : "       ") +
                             std::to_string(n) + " ---";
    const auto p = r.listing.find(tete);
    ASSERT_NE(p, std::string::npos) << r.listing;
    const bool ruine = r.listing.compare(p + tete.size(), 13, " RUINE barre ") == 0;
    if (niveaux[n - 1] < 0.97 * w_ruine) {
      EXPECT_FALSE(ruine);
    }
    if (niveaux[n - 1] > 1.03 * w_ruine) {
      EXPECT_TRUE(ruine);
    }
    if (ruine && premiere == 0) premiere = niveaux[n - 1];
    if (!ruine) {
      EXPECT_EQ(premiere, 0) << "a level that holds above a failure";
    }
  }
  PRES(premiere, w_ruine, 3e-2);
  // The rebars of bar 6 in the first case: the corner ones and the middle
  // one at the field's temperatures.
  const ListesFeu feu = lire_listes_feu(r.listing);
  ASSERT_EQ(feu.aciers.count(1), 1u) << r.listing;
  const auto& ac = feu.aciers.at(1);
  ASSERT_EQ(ac.size(), 3u) << r.listing;
  for (std::size_t k = 0; k < 3; ++k) {
    const double reference = k == 1 ? t_milieu : t_angle;
    EXPECT_NEAR(ac[k][3], reference, std::max(0.04 * reference, 8.0)) << k;
  }
}

// A one-storey space portal under the EN 1998-1 spectrum in both
// horizontal directions, one case per direction, combined by the EN rule
// (the closed forms of the file's header: the columns' k = 3 EI / h^3, the
// branches of the spectrum at the two periods).
TEST(Debutant, PortiqueSpatialSousSpectreDansLesDeuxDirections) {
  const Passage r = executer("portique_spectre");
  sans_message(r);
  const double pi2 = 2 * M_PI, plateau = 2.4525 * 1.15 * 2.5;
  const double tx = pi2 * std::sqrt(80. / (4 * 3 * 3e7 * 0.0032 / 216)), ty = pi2 * std::sqrt(80. / (4 * 3 * 3e7 * 0.0072 / 216));
  const double sx = plateau * 0.6 / tx, sy = plateau;
  const std::vector<double> t1 = ligne(r.listing, "RESULTATS DU MODE PROPRE :        1", {"Periode"});
  const std::vector<double> t2 = ligne(r.listing, "RESULTATS DU MODE PROPRE :        2", {"Periode"});
  ASSERT_FALSE(t1.empty());
  ASSERT_FALSE(t2.empty());
  PRES(t1[0], tx, 1e-4);
  PRES(t2[0], ty, 1e-4);
  const double vx = 80 * sx / 4, vy = 80 * sy / 4;
  const struct {
    const char* titre;
    std::vector<std::string> tete;
    double fx, fy, mx, my;
  } cas[] = {
      {"RESULTATS REPONSE SPECTRALE :       11", {"1"}, vx, 0, 0, 6 * vx},
      {"RESULTATS REPONSE SPECTRALE :       12", {"1"}, 0, vy, 6 * vy, 0},
      {"RESULTATS DE LA COMBINAISON :        1", {"1", "1"}, vx, 0.3 * vy, 0.3 * 6 * vy, 6 * vx},
      {"RESULTATS DE LA COMBINAISON :        2", {"1", "1"}, 0.3 * vx, vy, 6 * vy, 0.3 * 6 * vx},
  };
  // The supports' request comes after the nodes' one.
  const std::string t11 = "RESULTATS REPONSE SPECTRALE :       11";
  const std::string appuis = r.listing.substr(std::min(r.listing.size(), r.listing.find(t11, r.listing.find(t11) + 1)));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    const std::vector<double> a = ligne(appuis, c.titre, c.tete);
    ASSERT_EQ(a.size(), 6u) << r.listing;
    EXPECT_NEAR(std::abs(a[0]), c.fx, 1e-3 * vy);
    EXPECT_NEAR(std::abs(a[1]), c.fy, 1e-3 * vy);
    EXPECT_NEAR(std::abs(a[3]), c.mx, 6e-3 * vy);
    EXPECT_NEAR(std::abs(a[4]), c.my, 6e-3 * vy);
  }
  // The top moves Se / w^2 in each direction.
  const std::vector<double> u11 = ligne(r.listing, "RESULTATS REPONSE SPECTRALE :       11", {"5"});
  const std::vector<double> u12 = ligne(r.listing, "RESULTATS REPONSE SPECTRALE :       12", {"5"});
  ASSERT_EQ(u11.size(), 6u) << r.listing;
  ASSERT_EQ(u12.size(), 6u) << r.listing;
  PRES(u11[0], sx * tx * tx / (pi2 * pi2), 1e-4);
  PRES(u12[1], sy * ty * ty / (pi2 * pi2), 1e-4);
}

// First commands typed at the prompt (qor without a data file, the lines
// through a pipe): the help, a small frame solved against its hand values,
// a mistyped command said and passed over, a listing, the end.
TEST(Debutant, PremieresCommandesALInvite) {
  const fs::path d = dossier("invite");
  const fs::path entree = fs::path(QOR_SOURCE_DIR) / "tests/Exemples/debutant/premieres_commandes.txt";
  const int code = essai_qor::LANCER_QOR(d, {}, entree.string(), d / "console.txt", 120);
  const std::string console = lire(d / "console.txt");
  effacer(d);
  EXPECT_EQ(code, 1) << console;  // the mistyped command is an error
  EXPECT_NE(console.find(" Commandes (decrites dans doc/commandes.md"), std::string::npos) << console;
  EXPECT_NE(console.find(" NOEUD { <noeuds> ( <x> <y> [<z>]"), std::string::npos) << console;
  EXPECT_NE(console.find(" erreur : mot inconnu : RESULTAT\n"), std::string::npos) << console;
  const std::vector<double> n2 = ligne(console, "RESULTATS DU CHARGEMENT :        1", {"2"});
  ASSERT_EQ(n2.size(), 3u) << console;
  PRES(n2[0], 8.1817e-6, 1e-4);
  PRES(n2[2], -1.8445e-6, 1e-4);
  const std::vector<double> a2 = ligne(console, "Appui    Noeud", {"2", "3"});
  ASSERT_EQ(a2.size(), 3u) << console;
  PRES(a2[0], -9.8180, 1e-4);
  EXPECT_NE(console.find("          3   6.00000000       4.00000000"), std::string::npos) << console;
  EXPECT_NE(console.find(" fin d'execution"), std::string::npos) << console;
}
