// Result diagrams whole inside the drawing's frame, in every file language,
// each read back by its own reader: the DXF by ezdxf, the encapsulated
// PostScript by ghostscript, the HP-GL by hp2xx (turned into PostScript that
// ghostscript reads). The structure is a statically determinate portal: two
// 6 m posts, a 10 m beam, node 1 pinned, node 2 on a roller, a horizontal
// force of 40 kN pulling node 4 to the left. By hand: the left post's moment
// grows from 0 at its foot to 40 x 6 = 240 kN.m at its head, the beam's falls
// from 240 at node 3 to 0 at node 4, the right post has none; the beam
// carries N = 40 kN, the posts +24 and -24 kN (40 x 6 / 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../Graphique/VUES_ESSAI.hpp"
#include "LectureEssai.hpp"

namespace {

namespace fs = std::filesystem;
using Point = std::array<double, 2>;
using essai_vues::Trait;

const char* const PORTIQUE =
    "ERREUR 'p.err'\nLISTING 'p.lis'\nTITRE 'Portique isostatique'\n"
    "STRUCTURE 4 3 2\nOPTIONS PLAN\nNBPTE 20\n"
    "NOEUD\n1 0. 0.\n2 10. 0.\n3 0. 6.\n4 10. 6.\n"
    "BARRE\n1 1 3\n2 3 4\n3 2 4\n"
    "CARAC\n1 A 3 SX 0.24 SY 0.20 IZ 0.0072 VY 0.30 WY 0.30\n"
    "MATERIAU 1 'beton'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
    "CHARG 1 'force horizontale'\nNOEUD 4 FX -40\n"
    "EXECUTER\n";

// A 20 m simply supported beam and two cables of three points each, the
// middle one at mid-span: cable 1 from 0 down to -1 m and back, cable 2
// from +0.2 m down to -0.8 m and back (each drawn symmetric about
// mid-span, its lowest point there).
const char* const POUTRE_CABLES =
    "ERREUR 'p.err'\nLISTING 'p.lis'\nTITRE 'Poutre a deux cables'\n"
    "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 20. 0.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 6. IZ 4. VY 1. WY 1.\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
    "MATERIAU 1 'beton'\nYOUNG 36000 POISSON 0.2 POIDSVOL 0.\nMATERIAUX\nTOUT MATERIAU 1\n"
    "PRECONTRAINTE 1 'P'\nSECTION 0.0015 TENSION 1400 YOUNG 190000 FPRG 1860 RHO1000 2.5\n"
    "RENTREE 0.\nFROTTEMENT PHI 0. PSI 0.\n"
    "CABLE 1 'C1'\nBARRE 1\nPRECONTRAINTE 1 TENDONS 1\nTENSION ORIGINE\nPASTRACE 0.05\n"
    "TRACE\n0 0.\n10 -1.0\n20 0.\n"
    "CABLE 2 'C2'\nBARRE 1\nPRECONTRAINTE 1 TENDONS 1\nTENSION ORIGINE\nPASTRACE 0.05\n"
    "TRACE\n0 0.2\n10 -0.8\n20 0.2\n";

// Every entity of a DXF file as ezdxf reads it (its kind, layer and DXF
// colour number, its points in metres of the sheet), texts included.
struct PolyligneDxf {
  std::string genre, couche;
  int couleur = 0;
  std::vector<Point> pts;
};
std::vector<PolyligneDxf> ENTITES_DXF(const fs::path& f) {
  const fs::path sortie = f.string() + ".txt";
  const std::string c = "/usr/bin/python3 '" + std::string(QOR_SOURCE_DIR) + "/tests/Gkspro/lecteurs/lire_dxf.py' '" +
                        f.string() + "' > '" + sortie.string() + "' 2>&1";
  EXPECT_EQ(std::system(c.c_str()), 0) << essai_qor::LIRE(sortie);
  std::vector<PolyligneDxf> r;
  std::ifstream in(sortie);
  for (std::string ligne; std::getline(in, ligne);) {
    std::istringstream e(ligne);
    std::string type;
    int ferme = 0;
    PolyligneDxf p;
    if (!(e >> p.genre >> p.couche >> ferme >> type >> p.couleur)) continue;
    for (double x = 0, y = 0; e >> x >> y;) p.pts.push_back({x, y});
    r.push_back(std::move(p));
  }
  return r;
}
// Its POLYLINEs only.
std::vector<PolyligneDxf> POLYLIGNES_DXF(const fs::path& f) {
  auto r = ENTITES_DXF(f);
  std::erase_if(r, [](const PolyligneDxf& p) { return p.genre != "POLYLINE"; });
  return r;
}

// The strokes of a DXF file as ezdxf reads them (lines and polylines of the
// drawing's layers), the entity's colour index in the colour's first place.
std::vector<Trait> lire_dxf(const fs::path& f) {
  std::vector<Trait> t;
  for (const auto& e : ENTITES_DXF(f)) {
    // Every stroke is a POLYLINE with its pen's width, two points included.
    EXPECT_NE(e.genre, "LINE") << e.couche;
    if (e.genre != "POLYLINE" || e.couche.rfind("TEXTE", 0) == 0) continue;
    Trait tr;
    tr.rgb = {double(e.couleur), 0, 0};
    tr.pts = e.pts;
    t.push_back(tr);
  }
  return t;
}

// The strokes of an HP-GL file: hp2xx writes it as PostScript, which
// ghostscript paints, each pen in a colour of its own.
std::vector<Trait> lire_hpgl(const fs::path& f) {
  const fs::path eps = f.string() + ".eps";
  int etat = -1;
  QOR_LANCER_PROGRAMME(essai_vues::programme("hp2xx"), {"-q", "-c", "12345671", "-m", "eps", "-f", eps.string(), f.string()},
                       (f.string() + ".hp2xx.txt"), etat);
  EXPECT_EQ(etat, 0) << essai_qor::LIRE(f.string() + ".hp2xx.txt");
  return essai_vues::lire_traits(eps);
}

// What a drawing of the portal shows, read from its strokes: the frame (the
// stroke of the largest extent), the structure's box (the strokes of the
// bars' colour, the first colour after the frame's), the diagram's points
// (the last colour drawn but the frame's; the legend's sample, below the
// structure, left out).
struct Lecture {
  double fx0 = 0, fx1 = 0, fy0 = 0, fy1 = 0;  // frame
  double X0 = 1e30, X1 = -1e30, Y0 = 1e30, Y1 = -1e30;  // structure
  std::vector<Point> diagramme;
  std::vector<Point> dernier;  // every point of the colour drawn last
  std::vector<double> filets;  // heights of the level lines from the frame's right side
  double echelle() const { return (X1 - X0) / 10.0; }  // page units a metre
  double tol() const { return 1e-3 * (fx1 - fx0); }
  // The page units a unit of value, read from the left post's ordinate v
  // (the diagram's leftmost point stands v to the left of the post).
  double par_unite(double v) const {
    double gauche = X0;
    for (const auto& p : diagramme) gauche = std::min(gauche, p[0]);
    return (X0 - gauche) / v;
  }
  // The diagram's point nearest p, and its distance.
  double distance(Point p) const {
    double d = 1e30;
    for (const auto& q : diagramme) d = std::min(d, std::hypot(q[0] - p[0], q[1] - p[1]));
    return d;
  }
};

Lecture analyser(std::vector<Trait> t) {
  Lecture r;
  // A lone move (hp2xx strokes one where it changes pens) draws nothing.
  std::erase_if(t, [](const Trait& tr) { return tr.pts.size() < 2; });
  if (t.empty()) return r;
  auto boite = [](const Trait& tr) {
    std::array<double, 4> b{0, 0, 0, 0};
    if (tr.pts.empty()) return b;
    b = {1e30, -1e30, 1e30, -1e30};
    for (const auto& p : tr.pts)
      b = {std::min(b[0], p[0]), std::max(b[1], p[0]), std::min(b[2], p[1]), std::max(b[3], p[1])};
    return b;
  };
  const auto cadre = std::max_element(t.begin(), t.end(), [&](const Trait& a, const Trait& b) {
    const auto ba = boite(a), bb = boite(b);
    return (ba[1] - ba[0]) * (ba[3] - ba[2]) < (bb[1] - bb[0]) * (bb[3] - bb[2]);
  });
  const auto bc = boite(*cadre);
  r.fx0 = bc[0], r.fx1 = bc[1], r.fy0 = bc[2], r.fy1 = bc[3];
  for (const auto& tr : t)
    if (tr.pts.size() == 2 && std::abs(tr.pts[0][1] - tr.pts[1][1]) < r.tol() &&
        std::abs(std::max(tr.pts[0][0], tr.pts[1][0]) - r.fx1) < r.tol())
      r.filets.push_back(tr.pts[0][1]);
  const auto barres =
      std::find_if(cadre, t.end(), [&](const Trait& tr) { return !tr.pts.empty() && tr.rgb != cadre->rgb; });
  // The legend, laid out once the picture is drawn, comes last but for its
  // samples in the frame's colour.
  const auto derniere = std::find_if(t.rbegin(), t.rend(),
                                     [&](const Trait& tr) { return !tr.pts.empty() && tr.rgb != cadre->rgb; });
  if (derniere == t.rend()) return r;
  const auto courbe = derniere->rgb;
  if (barres == t.end() || barres->rgb == courbe) return r;
  for (const auto& tr : t)
    if (tr.rgb == barres->rgb)
      for (const auto& p : tr.pts)
        r.X0 = std::min(r.X0, p[0]), r.X1 = std::max(r.X1, p[0]), r.Y0 = std::min(r.Y0, p[1]),
        r.Y1 = std::max(r.Y1, p[1]);
  for (const auto& tr : t)
    if (tr.rgb == courbe)
      for (const auto& p : tr.pts) {
        r.dernier.push_back(p);
        if (p[1] > r.Y0 - r.tol()) r.diagramme.push_back(p);
      }
  return r;
}

// A 10 m simply supported beam under q = 10 kN/m with 81 study sections,
// one every 12.5 cm: its moment diagram is one line of 81 points, the
// parabola M(x) = q x (L - x) / 2.
std::string POUTRE_81_POINTS() {
  std::string s = "0";
  for (int k = 1; k <= 80; ++k) s += ", " + std::to_string(k / 80.0);
  return "ERREUR 'p.err'\nLISTING 'p.lis'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 100\nNOEUD\n1 0. 0.\n2 10. 0.\n"
         "BARRE\n1 1 2\nCARAC\nTOUT SX 1. IZ 1. VY 1. WY 1.\nMATERIAU 1 'B'\nYOUNG 3E7 POISSON 0.2\n"
         "MATERIAUX\nTOUT MATERIAU 1\nSECTIONS EFFORT TOUT SECTION RELATIF " + s +
         "\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\nCHARG 1 'q = 10'\nBARRE 1 UNIFORME FY -10\nEXECUTER\n";
}

class Cadre : public essai_lecture::LectureResultats {
 protected:
  // The portal run, then the drawing lines, saved in the three languages.
  bool dessiner(const std::string& lignes, const char* structure = PORTIQUE) {
    ::setenv("DISPLAY", "", 1);
    DONNEES("p.qor", std::string(structure) + "PARAMDESSIN\nTRACEUR 12 'p.dxf' COULEUR\nDESSIN\nGEOMETRIE\n" + lignes +
                         "SAUVER\nTRACEUR 30 'p.eps' COULEUR\nSAUVER\nTRACEUR 6 'p.hpgl' COULEUR\nSAUVER\nFINIR\n");
    EXPECT_EQ(EXECUTER({"p.qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "erreur :"), 0u) << sortie_;
    return !HasFailure();
  }
  // Each language's reading, those whose reader is installed.
  std::vector<std::pair<std::string, Lecture>> lectures() {
    std::vector<std::pair<std::string, Lecture>> r;
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0)
      r.emplace_back("DXF", analyser(lire_dxf(dir_ / "p.dxf")));
    if (!essai_vues::programme("gs").empty()) {
      r.emplace_back("EPS", analyser(essai_vues::lire_traits(dir_ / "p.eps")));
      if (!essai_vues::programme("hp2xx").empty()) r.emplace_back("HP-GL", analyser(lire_hpgl(dir_ / "p.hpgl")));
    }
    return r;
  }
  // The structure found at its proportions (10 m by 6 m), every point of
  // the diagram inside the frame.
  static void dans_le_cadre(const Lecture& l) {
    ASSERT_GT(l.X1, l.X0);
    EXPECT_NEAR((l.Y1 - l.Y0) / 6.0, l.echelle(), 2 * l.tol());
    ASSERT_FALSE(l.diagramme.empty());
    for (const auto& p : l.diagramme) {
      EXPECT_GT(p[0], l.fx0);
      EXPECT_LT(p[0], l.fx1);
      EXPECT_GT(p[1], l.fy0);
      EXPECT_LT(p[1], l.fy1);
    }
  }
};

}  // namespace

// The moment diagram at the default size and at a given coefficient: the
// left post's head stands k x 240 left of node 3, the beam's start k x 240
// above it (the same moment turns the corner), the beam's end on node 4;
// with COEF 0.01 the ordinate is 0.01 x 240 = 2.4 m at the page's scale,
// taller than a third of the portal. Nothing cut, also after a new view.
TEST_F(Cadre, MomentDiagramWholeInEveryLanguage) {
  struct Cas {
    const char* ligne;
    double coef;  // 0: the default size, k read from the post
  };
  // The last case redrawn in a view framed anew, which frames on the
  // structure first.
  for (const Cas& c : {Cas{"EFFORT MZ CHARG 1\n", 0.0}, Cas{"EFFORT MZ COEF 0.01 CHARG 1\n", 0.01},
                       Cas{"EFFORT MZ COEF 0.01 CHARG 1\nVUE 0 0 1\n", 0.01}}) {
    SCOPED_TRACE(c.ligne);
    if (!dessiner(c.ligne)) continue;
    for (const auto& [langage, l] : lectures()) {
      SCOPED_TRACE(langage);
      dans_le_cadre(l);
      const double k = c.coef > 0 ? c.coef * l.echelle() : l.par_unite(240.0);
      EXPECT_GT(240 * k, 0.03 * (l.fx1 - l.fx0));  // a diagram to be seen
      EXPECT_LT(l.distance({l.X0 - 240 * k, l.Y1}), l.tol());
      EXPECT_LT(l.distance({l.X0, l.Y1 + 240 * k}), l.tol());
      EXPECT_LT(l.distance({l.X1, l.Y1}), l.tol());
      EXPECT_LT(l.distance({l.X0, l.Y0}), l.tol());
    }
  }
}

// The normal force at the default size: the posts' +24 and -24 kN on either
// side of them, the beam's 40 kN, the largest, at both its ends 40/24 times
// the posts' ordinate above it.
TEST_F(Cadre, NormalForceDiagramKeepsTheBeam) {
  if (!dessiner("EFFORT NX CHARG 1\n")) return;
  for (const auto& [langage, l] : lectures()) {
    SCOPED_TRACE(langage);
    dans_le_cadre(l);
    const double k = l.par_unite(24.0);
    EXPECT_GT(24 * k, 0.01 * (l.fx1 - l.fx0));
    for (const Point p : {Point{l.X0 - 24 * k, l.Y0}, Point{l.X1 + 24 * k, l.Y0}, Point{l.X1 + 24 * k, l.Y1},
                          Point{l.X0, l.Y1 + 40 * k}, Point{l.X1, l.Y1 + 40 * k}})
      EXPECT_LT(l.distance(p), l.tol()) << p[0] << " " << p[1];
  }
}

// Under a zoom the user chose the framing stays his: the diagram that passes
// it is cut at the frame (no stroke outside it, in any language) and the
// console says once that part of the drawing was left out; at the automatic
// framing nothing is said.
TEST_F(Cadre, AZoomChosenCutsAtTheFrameAndSaysIt) {
  const char* const dit = "attention : zoom choisi : dessin coupe au cadre, une partie n'est pas dessinee : diagramme";
  if (!dessiner("ZOOM 2\nEFFORT MZ COEF 0.01 CHARG 1\n")) return;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, dit), 1u) << sortie_;
  for (const auto& [langage, l] : lectures()) {
    SCOPED_TRACE(langage);
    ASSERT_FALSE(l.diagramme.empty());
    for (const auto& p : l.diagramme) {
      EXPECT_GT(p[0], l.fx0 - l.tol());
      EXPECT_LT(p[0], l.fx1 + l.tol());
      EXPECT_GT(p[1], l.fy0 - l.tol());
      EXPECT_LT(p[1], l.fy1 + l.tol());
    }
  }
  if (!dessiner("EFFORT MZ COEF 0.01 CHARG 1\n")) return;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention : zoom choisi"), 0u) << sortie_;
}

// The deformed shape that passes the structure's box: at COEF 100 the beam
// moves left by 100 x 0.0356 m = 3.56 m, past the left post (by hand, virtual
// work with the unit load at node 3 or 4: the bending term (240^2 x 6/3 +
// 240^2 x 10/3) / (40 EI), EI = 3e7 x 0.0072, the axial and shear terms
// below 1 %). Nodes 3 and 4 drawn there, node 1 on its pin, all inside the
// frame.
TEST_F(Cadre, DeformedShapeWholeInEveryLanguage) {
  if (!dessiner("DEPLA COEF 100 CHARG 1\n")) return;
  const double u = 100 * (240.0 * 240 * 6 / 3 + 240.0 * 240 * 10 / 3) / (40 * 3e7 * 0.0072);
  for (const auto& [langage, l] : lectures()) {
    SCOPED_TRACE(langage);
    dans_le_cadre(l);
    const double s = l.echelle(), tol = std::max(l.tol(), 0.03 * s);  // 3 cm of the structure: the terms left out
    for (const Point p : {Point{l.X0, l.Y0}, Point{l.X0 - u * s, l.Y1}, Point{l.X1 - u * s, l.Y1}})
      EXPECT_LT(l.distance(p), tol) << p[0] << " " << p[1];
  }
}

// ZOOM Y 10 stretches the heights of the cables tenfold (the view keeps its
// width, a zoom the user chose): cable 1 goes down to 10 m below the beam at
// mid-span, cable 2 to 8 m, cable 2 starts and ends 2 m above it. The
// screen's view holds only part of it and says so once; each file shows
// them inside its frame, on the trace, at the page's scale (k page units a
// metre, read from the 20 m beam), and whole where the page has the room
// (a page of the screen's shape is not a box that cuts them): every file's
// drawing reaches the hand-worked lowest point, or, cut, the bottom of its
// frame, never an edge between the two.
TEST_F(Cadre, CablesStretchedByAVerticalRatioCutOnlyAtTheFrame) {
  if (!dessiner("CABLE\nZOOM Y 10\n", POUTRE_CABLES)) return;
  EXPECT_GE(essai_qor::COMPTER(sortie_, "attention : zoom choisi : dessin coupe au cadre, une partie n'est pas "
                                        "dessinee : cables"),
            1u)
      << sortie_;
  for (const auto& [langage, l] : lectures()) {
    SCOPED_TRACE(langage);
    ASSERT_GT(l.X1, l.X0);
    ASSERT_FALSE(l.dernier.empty());
    const double k = (l.X1 - l.X0) / 20.0, yb = l.Y0, tol = l.tol();
    EXPECT_NEAR(l.Y1, yb, tol);  // the beam is level
    double bas = 1e30;
    for (const auto& p : l.dernier) {
      EXPECT_GT(p[0], l.fx0 - tol);
      EXPECT_LT(p[0], l.fx1 + tol);
      EXPECT_GT(p[1], l.fy0 - tol);
      EXPECT_LT(p[1], l.fy1 + tol);
      bas = std::min(bas, p[1]);
    }
    auto proche = [&](Point q) {
      double d = 1e30;
      for (const auto& p : l.dernier) d = std::min(d, std::hypot(p[0] - q[0], p[1] - q[1]));
      return d;
    };
    EXPECT_LT(proche({l.X0, yb + 2 * k}), tol);
    EXPECT_LT(proche({l.X1, yb + 2 * k}), tol);
    // Whole: cable 1's mid-span point, 10 m down. Cut: at the bottom of the
    // drawing zone, a margin of a few millimetres (2 % of the frame's
    // height) above the legend's box (its top, a level line from the
    // frame's right side, the highest below the cut).
    const bool entier = proche({0.5 * (l.X0 + l.X1), yb - 10 * k}) < tol;
    double legende = l.fy0;
    for (const double y : l.filets)
      if (y < bas) legende = std::max(legende, y);
    EXPECT_TRUE(entier || (bas > legende && bas - legende < 0.02 * (l.fy1 - l.fy0)))
        << "lowest " << bas << " legend " << legende << " frame " << l.fy0 << ".." << l.fy1 << " beam " << yb
        << " scale " << k;
    if (entier) {
      EXPECT_NEAR(bas, yb - 10 * k, tol);
    }
  }
}

// The diagram of 81 points goes to the drivers in pieces (a polyline of at
// most 40 points a call): in the DXF file, read by ezdxf, the pieces of the
// diagram's colour follow one another, each starting where the
// one before ended (the colour 8 of efforts is DXF colour 7: see
// LesCouleursDxfSontLaCouleurMoinsUn), and make the 81 points of the
// parabola, evenly spaced, each at q x (L - x) / 2 over the beam's line, to
// the file's five decimals.
TEST_F(Cadre, UnDiagrammeDe81PointsResteUneLigneDansLeDxf) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3-ezdxf absent";
  const std::string structure = POUTRE_81_POINTS();
  if (!dessiner("EFFORT MZ CHARG 1\n", structure.c_str())) return;
  std::vector<std::vector<Point>> morceaux;
  for (const auto& t : lire_dxf(dir_ / "p.dxf"))
    if (t.rgb[0] == 7 && t.pts.size() > 2) morceaux.push_back(t.pts);  // not the legend's sample
  ASSERT_FALSE(morceaux.empty());
  std::vector<Point> ligne = morceaux[0];
  for (std::size_t k = 1; k < morceaux.size(); ++k) {
    SCOPED_TRACE("morceau " + std::to_string(k));
    EXPECT_NEAR(morceaux[k].front()[0], ligne.back()[0], 1e-6);
    EXPECT_NEAR(morceaux[k].front()[1], ligne.back()[1], 1e-6);
    ligne.insert(ligne.end(), morceaux[k].begin() + 1, morceaux[k].end());
  }
  ASSERT_EQ(ligne.size(), 81u);
  const double L = 10, q = 10, pas = (ligne.back()[0] - ligne.front()[0]) / 80;
  const double mmax = q * L * L / 8, hmax = ligne[40][1] - ligne[0][1];
  ASSERT_GT(std::abs(pas), 0.0);
  ASSERT_GT(std::abs(hmax), 0.0);
  // The file's coordinates have five decimals (metres of the sheet): two
  // roundings apart at most.
  const double d = 2e-5;
  for (int i = 0; i <= 80; ++i) {
    SCOPED_TRACE(i);
    const double x = L * i / 80;
    EXPECT_NEAR(ligne[std::size_t(i)][0] - ligne[0][0], i * pas, d);
    EXPECT_NEAR((ligne[std::size_t(i)][1] - ligne[0][1]) / hmax, q * x * (L - x) / 2 / mmax, d / std::abs(hmax));
  }
}

// The DXF colour number of a stroke is the program's colour k less one (the
// graphics library's index, written without translation into DXF's own
// colour table): the frame, the title band and the texts in colour 2
// (black) are DXF colour 1, the bars in 4 (green) 3, the curves in 3 and 5
// (red, blue) 2 and 4; in NOIRBLANC every stroke is black, 1.
TEST_F(Cadre, LesCouleursDxfSontLaCouleurMoinsUn) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3-ezdxf absent";
  ::setenv("DISPLAY", "", 1);
  DONNEES("c.qor", std::string(PORTIQUE) +
                       "CHARG 2 'moitie'\nNOEUD 4 FX -20\nEXECUTER\nPARAMDESSIN\nDESSIN\n"
                       "TRACEUR 12 'couleur.dxf' COULEUR\nGEOMETRIE\nEFFORT MZ CHARG 1 COULEUR 3\n"
                       "EFFORT MZ CHARG 2 COULEUR 5\nSAUVER\nTRACEUR 12 'noirblanc.dxf' NOIRBLANC\nSAUVER\nFINIR\n");
  ASSERT_EQ(EXECUTER({"c.qor"}), 0) << sortie_;
  // Each colour and its strokes, texts included.
  auto couleurs = [&](const std::string& nom) {
    std::map<int, int> n;
    for (const auto& p : POLYLIGNES_DXF(dir_ / nom)) ++n[p.couleur];
    return n;
  };
  const auto c = couleurs("couleur.dxf");
  for (const auto& [couleur, n] : c) EXPECT_TRUE(couleur == 1 || couleur == 2 || couleur == 3 || couleur == 4) << couleur;
  EXPECT_GT(c.count(1) ? c.at(1) : 0, 20);  // the frame, the band's and the legend's texts
  EXPECT_EQ(c.count(3) ? c.at(3) : 0, 3);   // the three bars
  for (const int k : {3, 5}) EXPECT_GE(c.count(k - 1) ? c.at(k - 1) : 0, 1) << "curve of colour " << k;
  const auto nb = couleurs("noirblanc.dxf");
  ASSERT_EQ(nb.size(), 1u);
  EXPECT_EQ(nb.begin()->first, 1);
}

// A phasing replayed without GEOMETRIE before it (the structure's data and
// phasing of a two-span beam, 2 x 10 m): each step's page, in DXF read by
// ezdxf, shows what is built, the objects of the step in the highlight
// colour 13 (DXF 12), those built before in their own (supports 2, DXF 1;
// bars 4, DXF 3). Step by step (the supports are the markers' outlines,
// the bars the lines of the drawing zone): SUITE PHASAGE 1 builds nothing;
// ACTIVER APPUI 1, 2 shows supports 1 and 2 before any bar; ET ACTIVER
// BARRE 1 and ACTIVER APPUI 3 show bar 1 and support 3 new; the end bar 2.
TEST_F(Cadre, ChaquePasDuPhasageMontreCeQuIlConstruit) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3-ezdxf absent";
  ::setenv("DISPLAY", "", 1);
  DONNEES("v.qor",
          "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 4\nNOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\nBARRE\n1 1 2\n2 2 3\n"
          "CARAC\nTOUT SX 0.24 IZ 0.0072\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
          "MATERIAU 1 'm'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
          "PHASAGE 1 'travee 1'\nACTIVER APPUI 1, 2\nET ACTIVER BARRE 1\nFIN PHASAGE\n"
          "PHASAGE 2 'travee 2'\nSUITE PHASAGE 1\nACTIVER APPUI 3\nET ACTIVER BARRE 2\nFIN PHASAGE\n"
          "PARAMDESSIN\nDESSIN\nTRACEUR 12 'visu.dxf' COULEUR\nVISU PHASAGE 2\nVISU AVANCER 1\nSAUVER 's1.dxf'\n"
          "VISU AVANCER 1\nSAUVER 's2.dxf'\nVISU AVANCER 2\nSAUVER 's3.dxf'\nVISU ALLER FIN\nSAUVER 's4.dxf'\n"
          "VISU FIN\nFINIR\n");
  ASSERT_EQ(EXECUTER({"v.qor"}), 0) << sortie_;
  EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention"), 0u) << sortie_;
  // Per page: the supports' and the bars' DXF colours, sorted.
  struct Page {
    std::vector<int> appuis, barres;
  };
  auto lire = [&](const std::string& nom) {
    Page p;
    for (const auto& l : POLYLIGNES_DXF(dir_ / nom)) {
      // The drawing zone: above the legend box (0.025 m over the frame's
      // bottom, itself 1 cm above the sheet's).
      if (std::any_of(l.pts.begin(), l.pts.end(), [](const Point& q) { return q[1] < 0.036; })) continue;
      if (l.couche.rfind("MARQU", 0) == 0) p.appuis.push_back(l.couleur);
      if (l.couche.rfind("LIGNE", 0) == 0 && l.pts.size() == 2 && l.couleur != 1) p.barres.push_back(l.couleur);
    }
    std::sort(p.appuis.begin(), p.appuis.end());
    std::sort(p.barres.begin(), p.barres.end());
    return p;
  };
  const struct {
    const char* nom;
    std::vector<int> appuis, barres;
  } pas[] = {{"s1.dxf", {}, {}},
             {"s2.dxf", {12, 12}, {}},
             {"s3.dxf", {1, 1, 12}, {12}},
             {"s4.dxf", {1, 1, 1}, {3, 12}}};
  for (const auto& p : pas) {
    SCOPED_TRACE(p.nom);
    const Page lu = lire(p.nom);
    EXPECT_EQ(lu.appuis, p.appuis);
    EXPECT_EQ(lu.barres, p.barres);
  }
}
