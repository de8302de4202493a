// The structure drawing saved to PostScript and read back by ghostscript:
// each bar's drawn end points are the hand projections of its nodes for a
// plan, an elevation and an oblique view, at one scale in x and y, inside
// the drawing zone; the box searches find exactly the nodes and bars whose
// hand projections fall inside the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_STRUCTURE_MOD.hpp"
#include "VUES_ESSAI.hpp"

namespace {

namespace A = DS1_X2A_MOD;
namespace B = DS1_X2B_MOD;
using P3 = std::array<double, 3>;
namespace fs = std::filesystem;
constexpr double PT_PAR_M = 72 / 0.0254;

// The cantilever: nodes 1 (0,0,0), 2 (4,0,0), 3 (4,2,3), 4 (0,1,3); bars
// 10 (1-2), 20 (2-3), 30 (1-4); support 1 at node 1.
const P3 NOEUDS[4] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 3}, {0, 1, 3}};
const int BARRES[3][2] = {{0, 1}, {1, 2}, {0, 3}};

class Structure : public essai_vues::Vues {
 protected:
  void SetUp() override {
    essai_vues::Vues::SetUp();
    if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
    executer(
        "STRUCTURE 4 3 1\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0 0 0\n2 4 0 0\n3 4 2 3\n4 0 1 3\n"
        "BARRE\n10 1 2\n20 2 3\n30 1 4\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n");
    ASSERT_EQ(MDL_MODELE_MOD::MDL_NB_BAR, 3);
    // A frame with nothing but its edges and title band.
    seance.cadre.DS1_REPERE_VISIBLE = false;
    seance.cadre.DS1_LEGENDE_VISIBLE = false;
    // Bars in a colour of their own.
    seance.parametres.DS1_STR_ICOUL[3] = 7;
  }
  // Opens the file, sets the view (as the view command does) and draws the
  // structure record.
  fs::path dessiner(const std::string& nom, P3 vue, int type = 15) {
    const fs::path p = ouvrir_fichier(nom, type);
    seance.vue.DS1_VECTEUR_VUE = vue;
    A::DS1_X2_CALCUL_VECTEURROTATIONDESSIN(310, seance.vue.DS1_VECTEUR_VUE[0], seance.vue.DS1_VECTEUR_VUE[1],
                                           seance.vue.DS1_VECTEUR_VUE[2], seance.vue.DS1_AXE_X_DESSIN,
                                           seance.vue.DS1_AXE_Y_DESSIN);
    B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
    redessiner(0);
    return p;
  }
  void redessiner(int mode) {
    const std::array<double, 4> boite{};
    int t = 0, n = 0;
    double x[8] = {};
    DS1_DESSINDONNEESDEJAPROJETEES(seance, mode, boite.data(), t, x, n, WB(), KB(), CAR_MOD::CAR);
  }
};

// Hand projections: plan (x, y); elevation from -Y (x, z); oblique from
// (1, 1, 1): ((y - x) / sqrt 2, (2z - x - y) / sqrt 6).
struct Vue {
  const char* nom;
  P3 direction;
  std::array<double, 2> (*projeter)(const P3&);
};
const Vue VUES_TYPES[] = {
    {"plan", {0, 0, 1}, [](const P3& p) { return std::array<double, 2>{p[0], p[1]}; }},
    {"elevation", {0, -1, 0}, [](const P3& p) { return std::array<double, 2>{p[0], p[2]}; }},
    {"oblique", {1, 1, 1},
     [](const P3& p) {
       return std::array<double, 2>{(p[1] - p[0]) / std::sqrt(2.0), (2 * p[2] - p[0] - p[1]) / std::sqrt(6.0)};
     }},
};

// The bars among the strokes of a saved drawing: the 2-point strokes of the
// colour that has exactly 3 of them and no other stroke. Each is turned the
// way of its bar's hand projection, then the similarity x_page = s x + tx,
// y_page = s y + ty is fitted by least squares on the six ends, and every
// end must lie within `res` of it.
struct Similitude {
  double s = 0, mx = 0, my = 0, px = 0, py = 0;
  std::array<double, 2> page(const std::array<double, 2>& q) const {
    return {px + s * (q[0] - mx), py + s * (q[1] - my)};
  }
};
void VERIFIER_BARRES(const std::vector<essai_vues::Trait>& lus, const Vue& v, double res, Similitude* sim = nullptr) {
  std::map<std::array<double, 3>, std::vector<essai_vues::Trait>> par_couleur;
  for (const auto& t : lus) par_couleur[t.rgb].push_back(t);
  std::vector<essai_vues::Trait> barres;
  for (const auto& [rgb, ts] : par_couleur)
    if (ts.size() == 3 && std::all_of(ts.begin(), ts.end(), [](const auto& t) { return t.pts.size() == 2; }))
      barres = ts;
  ASSERT_EQ(barres.size(), 3u) << v.nom;
  std::vector<std::array<double, 2>> mains, pages;
  for (int b = 0; b < 3; ++b) {
    const auto qa = v.projeter(NOEUDS[BARRES[b][0]]), qb = v.projeter(NOEUDS[BARRES[b][1]]);
    auto t = barres[std::size_t(b)].pts;
    if ((t[1][0] - t[0][0]) * (qb[0] - qa[0]) + (t[1][1] - t[0][1]) * (qb[1] - qa[1]) < 0) std::swap(t[0], t[1]);
    mains.push_back(qa);
    mains.push_back(qb);
    pages.push_back(t[0]);
    pages.push_back(t[1]);
  }
  double mx = 0, my = 0, px = 0, py = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    mx += mains[k][0] / 6;
    my += mains[k][1] / 6;
    px += pages[k][0] / 6;
    py += pages[k][1] / 6;
  }
  double num = 0, den = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    num += (mains[k][0] - mx) * (pages[k][0] - px) + (mains[k][1] - my) * (pages[k][1] - py);
    den += (mains[k][0] - mx) * (mains[k][0] - mx) + (mains[k][1] - my) * (mains[k][1] - my);
  }
  const double s = num / den;
  ASSERT_GT(s, 0) << v.nom;
  if (sim) *sim = {s, mx, my, px, py};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(pages[k][0], px + s * (mains[k][0] - mx), res) << v.nom << " bout " << k;
    EXPECT_NEAR(pages[k][1], py + s * (mains[k][1] - my), res) << v.nom << " bout " << k;
  }
}

// PostScript, read by ghostscript: within a tenth of a point, the file's
// resolution.
TEST_F(Structure, LesExtremitesDesBarresSontLesProjectionsALaMain) {
  for (const Vue& v : VUES_TYPES) {
    const fs::path p = dessiner(std::string(v.nom) + ".ps", v.direction);
    fermer_fichier();
    VERIFIER_BARRES(traits(p), v, 0.1);
  }
}

// A black-only plotter draws everything in the ink (black), nothing in
// the paper's colour.
TEST_F(Structure, UnTraceurNoirEtBlancDessineALEncre) {
  const fs::path p = ouvrir_fichier("noir.ps");
  seance.postes.DS1_ICOUL[1] = 0;
  DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                 seance.etendue, seance.fenetre, 1, CAR_MOD::CAR);
  B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
  redessiner(0);
  fermer_fichier();
  const auto lus = traits(p);
  ASSERT_GT(lus.size(), 3u);
  for (const auto& t : lus) EXPECT_EQ(t.rgb, (std::array<double, 3>{0, 0, 0}));
}

// DXF, read by ezdxf: the same within the plotter's resolution (a
// thousandth of the drawing's extent bounds it).
TEST_F(Structure, LeDessinDXFDonneLesMemesProjections) {
  const std::string py = essai_vues::programme("python3");
  if (py.empty()) GTEST_SKIP() << "python3 absent";
  const std::string lecteur = std::string(QOR_SOURCE_DIR) + "/tests/Gkspro/lecteurs/lire_dxf.py";
  for (const Vue& v : VUES_TYPES) {
    const fs::path p = dessiner(std::string(v.nom) + ".dxf", v.direction, 12);
    fermer_fichier();
    const fs::path sortie = p.string() + ".lu";
    int etat = -1;
    QOR_LANCER_PROGRAMME(py, {lecteur, p.string()}, sortie.string(), etat);
    ASSERT_EQ(etat, 0) << v.nom;
    std::ifstream f(sortie);
    std::vector<essai_vues::Trait> lus;
    double xmin = 1e30, xmax = -1e30;
    for (std::string ligne; std::getline(f, ligne);) {
      std::istringstream l(ligne);
      std::string type, calque, type_trait;
      int ferme = 0, couleur = 0;
      l >> type;
      if (type == "audit") {
        int erreurs = -1;
        l >> erreurs;
        EXPECT_EQ(erreurs, 0) << v.nom;
      }
      if (type != "POLYLINE" && type != "LINE") continue;
      l >> calque >> ferme >> type_trait >> couleur;
      essai_vues::Trait t;
      t.rgb = {double(couleur), 0, 0};
      for (double x = 0, y = 0; l >> x >> y;) {
        t.pts.push_back({x, y});
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
      }
      lus.push_back(t);
    }
    ASSERT_GT(xmax, xmin) << v.nom;
    VERIFIER_BARRES(lus, v, 1e-3 * (xmax - xmin));
  }
}

// Numbers: each node's number starts at its node, each bar's at its
// middle (hand projections of the plan mapped to the page by the bars'
// fit); every stroke of the numbers belongs to one of them. Bar numbers
// shown once, and their digit cleared after.
TEST_F(Structure, LesNumerosSontALeurPlace) {
  const Vue& v = VUES_TYPES[0];
  const fs::path p = ouvrir_fichier("numeros.ps");
  seance.vue.DS1_VECTEUR_VUE = v.direction;
  A::DS1_X2_CALCUL_VECTEURROTATIONDESSIN(310, seance.vue.DS1_VECTEUR_VUE[0], seance.vue.DS1_VECTEUR_VUE[1],
                                         seance.vue.DS1_VECTEUR_VUE[2], seance.vue.DS1_AXE_X_DESSIN,
                                         seance.vue.DS1_AXE_Y_DESSIN);
  B::DS1_MAJ_TABGESTION_DESSINNOEUD(seance.format, -1, 0, nullptr, KB());
  // The support not drawn: its marker is in the frame's colour.
  B::DS1_MAJ_TABGESTION_DESSINAPPUI(seance.format, -8, 0, nullptr, KB());
  // Digit 5 of every bar to 2: shown once.
  B::DS1_MAJ_TABGESTION_DESSINBARRE(seance.format, -1, 0, nullptr, KB());
  B::DS1_MAJ_TABGESTION_DESSINBARRE(seance.format, -2, 0, nullptr, KB());
  B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
  redessiner(0);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(B::CHIFFRE(B::MOT_BARRE(seance.format, KB(), b), 5), 0) << b;
  const double z[4] = {seance.vue.DSC_XC0[1], seance.vue.DSC_YC0[1], seance.vue.DSC_XC1[1], seance.vue.DSC_YC1[1]};
  fermer_fichier();
  const auto lus = traits(p);
  Similitude sim;
  VERIFIER_BARRES(lus, v, 0.1, &sim);
  std::array<double, 3> barres{};
  std::map<std::array<double, 3>, int> n;
  for (const auto& t : lus) ++n[t.rgb];
  for (const auto& [rgb, c] : n)
    if (c == 3) barres = rgb;
  // Start of a number: at most a character from its point.
  const double car = 0.004 * PT_PAR_M;
  auto depart = [&](const essai_vues::Trait& t) {
    std::array<double, 2> m{1e9, 1e9};
    for (const auto& q : t.pts) m = {std::min(m[0], q[0]), std::min(m[1], q[1])};
    return m;
  };
  auto proche = [&](const std::array<double, 2>& m, const std::array<double, 2>& a) {
    return m[0] >= a[0] - 1 && m[0] <= a[0] + car && m[1] >= a[1] - 1 && m[1] <= a[1] + car;
  };
  // Zone of the drawing on the page: its metres to points.
  auto dans_zone = [&](const essai_vues::Trait& t) {
    return std::all_of(t.pts.begin(), t.pts.end(), [&](const auto& q) {
      return q[0] > z[0] * PT_PAR_M && q[0] < z[2] * PT_PAR_M && q[1] > z[1] * PT_PAR_M && q[1] < z[3] * PT_PAR_M;
    });
  };
  std::array<int, 4> par_noeud{};
  std::array<int, 3> par_barre{};
  auto milieu = [&](int i) {
    const auto a = v.projeter(NOEUDS[BARRES[i][0]]), c = v.projeter(NOEUDS[BARRES[i][1]]);
    return sim.page({0.5 * (a[0] + c[0]), 0.5 * (a[1] + c[1])});
  };
  // The file's palette may give the numbers the frame's colour: every
  // stroke inside the drawing zone but the bars' is a number's.
  for (const auto& t : lus) {
    if (t.rgb == barres || !dans_zone(t)) continue;
    const auto m = depart(t);
    int k = 0;
    while (k < 4 && !proche(m, sim.page(v.projeter(NOEUDS[k])))) ++k;
    if (k < 4) {
      ++par_noeud[std::size_t(k)];
      continue;
    }
    int b = 0;
    while (b < 3 && !proche(m, milieu(b))) ++b;
    ASSERT_LT(b, 3) << "trait loin de tout noeud et de tout milieu de barre " << m[0] << " " << m[1];
    ++par_barre[std::size_t(b)];
  }
  for (int k = 0; k < 4; ++k) EXPECT_GE(par_noeud[std::size_t(k)], 1) << "noeud " << k + 1;
  // "10", "20", "30": two glyphs each.
  for (int b = 0; b < 3; ++b) EXPECT_GE(par_barre[std::size_t(b)], 2) << "barre " << b;
}

// Box searches on the oblique view: a box of user coordinates around the
// hand projections, turned into drawing-zone coordinates through the user
// window and the zone, finds exactly the nodes (mode 3) and the bars with
// both ends (mode 2) whose hand projections lie inside; mode 1 gives the
// node inside a box before any bar, else the bar crossing it.
TEST_F(Structure, LesBoitesTrouventCeQueLesProjectionsALaMainContiennent) {
  dessiner("boites.ps", {1, 1, 1});
  const std::size_t k = 1;  // the file's zone
  const double rx =
      (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN) / (seance.vue.DSC_XC1[k] - seance.vue.DSC_XC0[k]);
  const double ry =
      (seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN) / (seance.vue.DSC_YC1[k] - seance.vue.DSC_YC0[k]);
  auto zone = [&](double x0, double y0, double x1, double y1) {
    return std::array<double, 4>{seance.vue.DSC_XC0[k] + (x0 - seance.vue.DS1_XUSER_MIN) / rx,
                                 seance.vue.DSC_YC0[k] + (y0 - seance.vue.DS1_YUSER_MIN) / ry,
                                 seance.vue.DSC_XC0[k] + (x1 - seance.vue.DS1_XUSER_MIN) / rx,
                                 seance.vue.DSC_YC0[k] + (y1 - seance.vue.DS1_YUSER_MIN) / ry};
  };
  auto chercher = [&](int mode, const std::array<double, 4>& b) {
    std::vector<double> t(8, -1);
    int n = -1;
    DS1_GESTION_DESSIN_STRUCTURE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                 seance.rappels, mode, 0, 0, nullptr, false, b.data(), n, t.data(), WB(), KB());
    t.resize(mode == 1 ? 1 : std::size_t(std::max(n, 0)));
    return std::pair{n, t};
  };
  const auto& oblique = VUES_TYPES[2];
  // Which nodes and bars the hand projections put inside a box.
  auto dedans = [&](const std::array<double, 4>& u, int n) {
    const auto q = oblique.projeter(NOEUDS[n]);
    return u[0] <= q[0] && q[0] <= u[2] && u[1] <= q[1] && q[1] <= u[3];
  };
  const std::array<std::array<double, 4>, 3> boites = {{{-3, -1.8, 0.1, 0.1}, {-1.5, -0.1, 1, 2.5}, {-5, -5, 5, 5}}};
  for (const auto& u : boites) {
    std::vector<double> noeuds, barres;
    for (int n = 0; n < 4; ++n)
      if (dedans(u, n)) noeuds.push_back(n + 1);
    for (int b = 0; b < 3; ++b)
      if (dedans(u, BARRES[b][0]) && dedans(u, BARRES[b][1])) barres.push_back(b + 1);
    const auto b = zone(u[0], u[1], u[2], u[3]);
    EXPECT_EQ(chercher(3, b).second, noeuds) << u[0];
    EXPECT_EQ(chercher(2, b).second, barres) << u[0];
  }
  // The first box holds nodes 1, 2 and 3 and bars 10 and 20 (hand values).
  EXPECT_EQ(chercher(3, zone(-3, -1.8, 0.1, 0.1)).second, (std::vector<double>{1, 2, 3}));
  // Mode 1: around node 4 (0.707, 2.041); across bar 30 at its middle
  // (0.354, 1.021), away from its ends; a box holding nothing.
  EXPECT_EQ(chercher(1, zone(0.6, 1.9, 0.8, 2.2)), (std::pair{21, std::vector<double>{4}}));
  EXPECT_EQ(chercher(1, zone(0.30, 0.95, 0.40, 1.10)), (std::pair{23, std::vector<double>{3}}));
  EXPECT_EQ(chercher(1, zone(3, 3, 4, 4)), (std::pair{0, std::vector<double>{0}}));
}

}  // namespace
