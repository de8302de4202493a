// Data files a newcomer writes from the command reference alone (one per
// structure, in tests/Exemples/debutant/), run by the program as a user runs
// them; the values of each listing are checked against the hand values
// written in the file's header.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
