// Vehicles free in their lane, through the program as an engineer runs it:
// LM2's axle (which may stand anywhere across its lane), LM1's tandem placed
// LIBRE2 and a special vehicle placed LIBRE2 take across their lane the
// place that gives the extreme, as they do along the deck; a symmetric deck
// gets symmetric values. Checked against a brute force written below over
// every place across the lanes the rules allow and along the deck, on
// decks whose influence surfaces are known in closed form: a grid beam
// twisted by the loads' eccentricity (a load at y acts on the deck's line
// by its torque y FZ, the surface of the torsion y times its line under a
// unit torque), and a simple span under transverse distributions (the
// surface c(y) times the span's line).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;
using essai_surch::memes_chiffres;
using essai_surch::maximum_affine;
using essai_surch::proches;

// ---- the brute force -------------------------------------------------------------------------

// A wheel of a vehicle: its place along from the vehicle's centre, across
// from its left edge (the centre of its contact), its load and its contact
// along the deck, the load spread evenly over it.
struct Roue {
  double x, y, P, l;
};
using Vehicule = std::vector<Roue>;

// LM2 at beta = 1: one axle of 400 kN, wheels 2 m apart, contacts 0.35 m
// along by 0.6 m across (2.6 m wide); LM1's tandem of lane 1 at alpha = 1:
// two axles of 300 kN 1.2 m apart, wheels 2 m apart, contacts 0.4 m square
// (2.4 m wide).
const Vehicule ESSIEU_LM2{{0.0, 0.3, 200, 0.35}, {0.0, 2.3, 200, 0.35}};
constexpr double LARGEUR_LM2 = 2.6;
// The user convoy of the cases below: one axle of 400 kN, its wheels at -1
// and 1 m from its axis, contacts 0.35 m along by 0.6 m across: 2.6 m wide.
const Vehicule ESSIEU_CONVOI{{0.0, 0.3, 200, 0.35}, {0.0, 2.3, 200, 0.35}};
constexpr double LARGEUR_CONVOI = 2.6;

// The mean over [a, b] of f, piecewise linear between the points `plis`:
// two Gauss points on each piece (exact there). Along the deck f is 0 off
// [0, L] (its ends among the points): a contact partly off the deck
// carries its load on its part on the deck only.
double moyenne(const std::function<double(double)>& f, double a, double b, const std::vector<double>& plis) {
  std::vector<double> p{a};
  for (const double x : plis)
    if (x > a && x < b) p.push_back(x);
  p.push_back(b);
  std::sort(p.begin(), p.end());
  const double g = 0.5 / std::sqrt(3.0);
  double s = 0.0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double m = 0.5 * (p[i] + p[i + 1]), h = p[i + 1] - p[i];
    s += 0.5 * h * (f(m - g * h) + f(m + g * h));
  }
  return s / (b - a);
}

// The largest value of e(c), c the vehicle's centre along the deck in
// [c1, c2]: swept every centimetre, each best of the sweep sought every
// millimetre around it, then by golden sections to 1e-9 m.
double meilleur_le_long(const std::function<double(double)>& e, double c1, double c2) {
  std::vector<double> v;
  for (double c = c1; c <= c2; c += 0.01) v.push_back(e(c));
  double meilleur = -1e300;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if ((i > 0 && v[i] < v[i - 1]) || (i + 1 < v.size() && v[i] < v[i + 1])) continue;
    meilleur = std::max(meilleur, maximum_affine(e, c1 + 0.01 * double(i), v[i]).first);
  }
  return meilleur;
}

// The extreme of sign s (1 maximum, -1 minimum) of a vehicle of width
// `largeur` on the surface S(x, y) = c(y) z(x), c given as its mean across a
// wheel's contact centred at y: its left edge swept every centimetre (and at
// the ends) across each lane [y1, y2] of `voies`, at each place its best
// position along the deck. The surface is a product: with every wheel at
// one place along (an axle), the effect at (x, y0) is T(y0) Z(x), T the
// wheels' loads times their factors across and Z the mean of the line over
// the contact, and its extreme at y0 is T(y0) times the extreme of Z of the
// sign of T, sought once along the deck.
struct Surface {
  std::function<double(double)> c;  // mean across a contact centred at y
  std::function<double(double)> z;  // the line along the deck, 0 off it
  double L;
  std::vector<double> plis;  // the line's kinks and jumps, the deck's ends among them
};
double extreme(const Vehicule& v, double largeur, const std::vector<std::array<double, 2>>& voies, const Surface& S,
               int s) {
  const bool essieu = std::all_of(v.begin(), v.end(), [&](const Roue& w) { return w.x == v[0].x && w.l == v[0].l; });
  const auto le_long = [&](const std::function<double(const Roue&)>& poids, int signe) {
    return signe * meilleur_le_long(
                       [&](double c) {
                         double r = 0.0;
                         for (const Roue& w : v)
                           r += poids(w) * moyenne(S.z, c + w.x - w.l / 2, c + w.x + w.l / 2, S.plis);
                         return signe * r;
                       },
                       -2.0, S.L + 2.0);
  };
  // An axle: the line's extremes under a unit load over its contact.
  const auto unite = [](const Roue&) { return 1.0; };
  const double z_max = essieu ? le_long(unite, 1) / double(v.size()) : 0.0;
  const double z_min = essieu ? le_long(unite, -1) / double(v.size()) : 0.0;
  double meilleur = -1e300;
  for (const auto& [y1, y2] : voies) {
    const double d = y2 - y1 - largeur;
    const int n = std::max(int(std::ceil(d / 0.01 - 1e-9)), 1);
    for (int k = 0; k <= n; ++k) {
      const double y0 = y1 + d * k / n;
      const auto poids = [&](const Roue& w) { return w.P * S.c(y0 + w.y); };
      double e = 0.0;
      if (essieu) {
        double T = 0.0;
        for (const Roue& w : v) T += poids(w);
        e = (T > 0) == (s > 0) ? T * z_max : T * z_min;
      } else {
        e = le_long(poids, s);
      }
      meilleur = std::max(meilleur, s * e);
    }
  }
  return s * meilleur;
}

// The values extracted by a run, in the order asked: each (case, extreme,
// object and component) becomes a node of a last structure, listed with
// nine digits.
struct Lecture {
  int cas;
  const char* extreme;  // MAXIMUM or MINIMUM
  std::string objet;    // "APPUI 1", "BARRE 1 SECTION 2 EFFORT"
  const char* composante;
};
std::string extraire(const std::vector<Lecture>& lectures) {
  std::ostringstream o;
  int v = 0;
  for (const Lecture& l : lectures)
    o << "EXTRAIRE SURCH " << l.cas << " " << l.extreme << " " << l.objet << "\nSOIT V" << ++v << " " << l.composante
      << "\n";
  return o.str() + essai_surch::lister_valeurs(v);
}

// The cases of the decks below: LM2, LM1 with its tandem centred and free
// in its lane, a special vehicle (a user convoy of one axle) free in its
// lane, each on the effect `effet`, after the Eurocode's recommended
// factors.
std::string cas_libres(const char* effet) {
  std::ostringstream o;
  o << "EUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1. LM2 1.\nCONVOI 1 'essieu'\nESSIEUX\n"
       "1 ABSCISSE 0. POIDS 400. CONTACT 0.35 0.6 DECALAGES -1., 1.\n";
  int c = 0;
  for (const char* k : {"LM2", "LM1 CARAC", "LM1 CARAC LIBRE2", "LM3 1 LIBRE2 OPTION3"})
    o << "SURCH " << ++c << " '" << k << "'\nEFFORT " << effet << "\nZONE 1\n" << k << "\n";
  return o.str() + "EXECUTER SURCH\n";
}

class Travers : public essai_surch::Lancement {
 protected:
  std::vector<double> lancer(const std::string& donnees, const std::vector<Lecture>& lectures) {
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    EXPECT_EQ(EXECUTER(donnees + extraire(lectures), b, console), 0)
        << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    std::vector<double> x = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    EXPECT_EQ(x.size(), lectures.size() + 1);
    x.resize(lectures.size(), 0.0);
    return x;
  }
};

// ---- a grid beam in torsion ------------------------------------------------------------------

// A straight grid beam of 20 m along X on y = 0, its twist held at both
// ends (DZ RX), the deck; one zone of 6 m centred on it (two lanes of 3 m,
// [-3, 0] and [0, 3], no remaining area: its strips of the distributed load
// fall evenly on either side). Its torsion MX under a downward load at (x,
// y) is y times its line under a unit torque: at the support at x = 0,
// (L - x)/L; at x = 2 in the span, (L - x)/L beyond the section and -x/L
// before it. The moment of a vehicle pinned to its lane's lower edge is
// the mirror's of the free one's for one extreme only: the program put
// LM2's axle at y = 0.4 for the maximum of the support's torsion (674.05)
// where the rules let it stand at y = 0.4 + 0.4 (872.3 in the lanes of a 7 m
// zone), and LM1's free tandem likewise.
const char* const POUTRE_TORDUE = R"(LISTING 'donnees.lis'
STRUCTURE 5 4 2
OPTIONS GRILLE
NBPTE 20
NOEUD
1 0. 0.
2 5. 0.
3 10. 0.
4 15. 0.
5 20. 0.
BARRE
1 1 2
2 2 3
3 3 4
4 4 5
CARAC
TOUT IX 0.01 IY 0.1 VZ 0.5 WZ 0.5
MATERIAU 1 'BETON'
YOUNG 3.E7 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
SECTIONS CUMULER
EFFORT 1
SECTION ABSOLU 2.
APPUI
1 NOEUD 1 DZ RX
2 NOEUD 5 DZ RX
TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.37
BARRE 1 A 4
ZONES
1 LARG 6.0
)";

TEST_F(Travers, FreeVehiclesOnATwistedBeamAgainstABruteForce) {
  constexpr double L = 20.0, A = 2.0;
  struct Point {
    std::string objet;
    std::function<double(double)> ligne;  // the torsion under a unit torque at x
  };
  const std::vector<Point> points{
      {"APPUI 1", [](double x) { return x < 0 || x > L ? 0.0 : (L - x) / L; }},
      {"BARRE 1 SECTION 2 EFFORT", [](double x) { return x < 0 || x > L ? 0.0 : x > A ? (L - x) / L : -x / L; }},
  };
  std::vector<Lecture> lectures;
  for (const Point& p : points)
    for (const int cas : {1, 2, 3, 4})
      for (const char* e : {"MAXIMUM", "MINIMUM"}) lectures.push_back({cas, e, p.objet, "MX"});
  const std::vector<double> v = lancer(POUTRE_TORDUE + cas_libres("MX"), lectures);
  ASSERT_EQ(v.size(), lectures.size());
  const std::vector<std::array<double, 2>> voies{{-3.0, 0.0}, {0.0, 3.0}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(points[i].objet);
    const double* r = &v[8 * i];  // per case its maximum then its minimum
    const Surface S{[](double y) { return y; }, points[i].ligne, L, {0.0, A, L}};
    // LM2's axle free in its lane: at the lanes' outer edges, each extreme
    // the other's mirror.
    EXPECT_TRUE(proches(r[0], extreme(ESSIEU_LM2, LARGEUR_LM2, voies, S, 1), 1e-6)) << "LM2 maximum";
    EXPECT_TRUE(proches(r[1], extreme(ESSIEU_LM2, LARGEUR_LM2, voies, S, -1), 1e-6)) << "LM2 minimum";
    // LM1's free tandem: the centred one's extremes with each tandem moved
    // 0.3 m out to its lane's outer edge, the tandem of lane 1 (600 kN) on
    // the side whose line is the larger, that of lane 2 (400 kN) on the
    // other when it adds to the extreme; the distributed loads unchanged.
    const auto tandem = [&](int s) {
      const Vehicule t{{-0.6, 0.0, 300, 0.4}, {0.6, 0.0, 300, 0.4}};
      return extreme(t, 0.0, {{0.0, 0.0}}, Surface{[](double) { return 1.0; }, points[i].ligne, L, {0.0, A, L}}, s) / 600;
    };
    const double fort = std::max(tandem(1), -tandem(-1)), faible = std::max(std::min(tandem(1), -tandem(-1)), 0.0);
    const double decalage = 0.3 * (600 * fort + 400 * faible);
    EXPECT_TRUE(proches(r[4], r[2] + decalage, 1e-7)) << "LM1 LIBRE2 maximum " << r[4] << " centred " << r[2];
    EXPECT_TRUE(proches(r[5], r[3] - decalage, 1e-7)) << "LM1 LIBRE2 minimum " << r[5] << " centred " << r[3];
    // The special vehicle, the convoy's axle free in its lane: its wheels at
    // their offsets from its axis, 2.6 m wide (the support's maximum 400 x
    // 1.7 x (1 - 0.175/20) = 674.05), as LM2's axle.
    EXPECT_TRUE(proches(r[6], extreme(ESSIEU_CONVOI, LARGEUR_CONVOI, voies, S, 1), 1e-6)) << "LM3 maximum " << r[6];
    EXPECT_TRUE(proches(r[7], extreme(ESSIEU_CONVOI, LARGEUR_CONVOI, voies, S, -1), 1e-6)) << "LM3 minimum " << r[7];
    // The symmetric deck: every free vehicle's extremes mirror each other.
    for (const int c : {0, 2, 4, 6}) EXPECT_TRUE(memes_chiffres(r[c], -r[c + 1])) << "case " << c / 2 + 1;
  }
}

// A list of offsets ends at a number that no comma joins to it: DECALAGES
// -1. 1. gives the axle one wheel of 400 kN at -1 m from the convoy's axis,
// and the 1. that follows is an axle number, axle 1 given again without
// offsets (said, and left as it stands). The convoy keeps its width, 2.6 m;
// free in its lane [0, 3] its left edge goes up to 0.4 m, and turned by a
// half turn (the other direction of travel) the wheel stands 2.3 m from
// it: the support's torsion 400 x 2.7 x (1 - 0.175/20) = 1070.55 where the
// two wheels give 400 x 1.7 x (1 - 0.175/20).
TEST_F(Travers, ConvoyOffsetsWithoutACommaEndTheirList) {
  std::string d = POUTRE_TORDUE + cas_libres("MX");
  const std::string decalages = "DECALAGES -1., 1.";
  d.replace(d.find(decalages), decalages.size(), "DECALAGES -1. 1.");
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  EXPECT_EQ(EXECUTER(d + extraire({{4, "MAXIMUM", "APPUI 1", "MX"}, {4, "MINIMUM", "APPUI 1", "MX"}}), b, console), 0)
      << console;
  EXPECT_NE(console.find("attention : redefinition de l'essieu :         1"), std::string::npos) << console;
  const std::vector<double> x = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  ASSERT_EQ(x.size(), 3u);
  EXPECT_TRUE(proches(x[0], 400 * 2.7 * (1 - 0.175 / 20), 1e-7)) << x[0];
  EXPECT_TRUE(proches(x[1], -400 * 2.7 * (1 - 0.175 / 20), 1e-7)) << x[1];
}

// ---- twin girders ------------------------------------------------------------------------------

// A symmetric grillage of 20 m: girders at y = -3 and y = 3, the deck's line
// on the axis, cross beams every 5 m; one zone of 6 m. Under a vehicle free
// in its lane both girders get the same moment at mid-span (the program
// gave the girder at y = 3 1585.0 under LM2 where the other got 1716.2, its
// axle pinned to its lane's lower edge), and a free tandem never less than
// a centred one.
std::string poutres_jumelles() {
  return "LISTING 'donnees.lis'\n" + essai_surch::grillage_deux_poutres(-3.0, 3.0) +
         "1 A 4 IX 0.0005 IY 0.0005 VZ 0.125 WZ 0.125\n5 A 12 IX 0.001 IY 0.27763 VZ 0.6073 WZ 1.8427\n"
         "13 A 22 IX 0.0005 IY 0.02 VZ 0.5 WZ 0.5\nMATERIAU 1 'ACIER'\nYOUNG 210E6 KPA POISSON 0.3 POIDSVOL 77\n"
         "MATERIAUX\nTOUT MATERIAU 1\nSECTIONS CUMULER\nEFFORT 5 A 12\nSECTION RELATIF 0.5\nAPPUI\n1 NOEUD 6 DZ\n"
         "2 NOEUD 10 DZ\n3 NOEUD 11 DZ\n4 NOEUD 15 DZ\nTABLIER CLASSE CLASSEOPT 1\nPARAMETRE 0.25\nBARRE 1 A 4\n"
         "ZONES\n1 LARG 6.0\n" +
         cas_libres("MY");
}

TEST_F(Travers, TwinGirdersOfASymmetricGrillageGetTheSameMoments) {
  // Mid-span: the end of bar 6 (girder at y = -3) and of bar 10 (y = 3).
  std::vector<Lecture> lectures;
  for (const int cas : {1, 2, 3, 4})
    for (const char* barre : {"BARRE 6 SECTION 3 EFFORT", "BARRE 10 SECTION 3 EFFORT"})
      lectures.push_back({cas, "MAXIMUM", barre, "MY"});
  const std::vector<double> v = lancer(poutres_jumelles(), lectures);
  ASSERT_EQ(v.size(), lectures.size());
  for (int cas = 0; cas < 4; ++cas)
    EXPECT_TRUE(memes_chiffres(v[std::size_t(2 * cas)], v[std::size_t(2 * cas + 1)])) << "case " << cas + 1;
  EXPECT_GT(v[4], v[2] * (1 + 1e-3));  // LM1: the free tandem more than the centred one
}

// ---- a simple span under transverse distributions -----------------------------------------

// A simple span of 20 m (a plane frame of one bar), its moment at mid-span,
// one zone of 7 m (the distribution's coefficients equally spaced from its
// edge y = -3.5 to y = 3.5, linear between); LM2 on the engine at a step of
// 0.37 m that misses the moment's peak. The surface is c(y) times the span's
// line: a constant c the line's weight (the vehicle moved between the grid's
// positions adds its move at that weight), a linear c an extreme at a
// lane's edge, a peaked one inside the lane. The lanes the rules allow: any
// 3 m of the zone.
TEST_F(Travers, LM2AcrossTransverseDistributionsAgainstABruteForce) {
  struct Cas {
    const char* coefficients;
    std::vector<double> c;  // the coefficients
  };
  const std::vector<Cas> cas{{"0.5", {0.5}}, {"0., 1.", {0.0, 1.0}}, {"0., 0., 1., 0., 0.", {0, 0, 1, 0, 0}}};
  constexpr double L = 20.0, W = 7.0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.coefficients);
    // c(y), and its mean across a contact 0.6 m wide centred at y.
    const auto c = [&](double y) {
      if (k.c.size() == 1) return k.c[0];
      const double t = std::clamp((y + W / 2) / W * double(k.c.size() - 1), 0.0, double(k.c.size() - 1));
      const std::size_t j = std::min(std::size_t(t), k.c.size() - 2);
      return k.c[j] + (t - double(j)) * (k.c[j + 1] - k.c[j]);
    };
    std::vector<double> noeuds;
    for (std::size_t j = 0; k.c.size() > 1 && j < k.c.size(); ++j) noeuds.push_back(-W / 2 + W * double(j) / double(k.c.size() - 1));
    const auto c_moyen = [&](double y) { return moyenne(c, y - 0.3, y + 0.3, noeuds); };
    std::ostringstream o;
    o << essai_surch::travee_simple(L, 10.0) << "TABLIER CLASSE CLASSEOPT 1\nPARAMETRE 0.37\nBARRE 1\nZONES\n1 LARG "
      << W << "\nDISTRIBUTION BARRESDIST 1 COEFFICIENTS " << k.coefficients
      << "\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1. LM2 1.\nSURCH 1 'LM2'\nEFFORT MZ\nZONE 1\nLM2\n"
         "EXECUTER SURCH\n";
    const std::vector<double> v = lancer(o.str(), {{1, "MINIMUM", "BARRE 1 SECTION 2 EFFORT", "MZ"}});
    ASSERT_EQ(v.size(), 1u);
    // The sagging moment is listed negative: the line -x/2 before the
    // middle, -(L - x)/2 after it.
    const Surface S{c_moyen, [&](double x) { return x < 0 || x > L ? 0.0 : -std::min(x, L - x) / 2; }, L,
                    {0.0, L / 2, L}};
    EXPECT_TRUE(proches(v[0], extreme(ESSIEU_LM2, LARGEUR_LM2, {{-W / 2, W / 2}}, S, -1), 1e-6));
  }
}

}  // namespace

namespace {

// A word inside a model's line that the model does not take is refused,
// named with the model's options, and its line skipped; the case goes on
// from its next line (its weighting VALEUR 0.5 halves the twisted beam's LM2
// case: 0.5 x 400 x 1.7 x (1 - 0.175/20), the axle against its lane's outer
// edge), never read as another command. LM2's axle is free in its lane
// whatever the line says: LIBRE2, which places LM1's tandem, and CENTRER, a
// command of its own, are both refused after it. An end of command ";"
// starts a line: the command that follows it (TITRE) ends the case.
TEST_F(Travers, AWordAModelDoesNotTakeIsRefusedWithTheModelsOptions) {
  const struct {
    const char* lm2;
    const char* lm1;
    std::vector<std::string> refus;
  } lignes[] = {
      {"LM2 CENTRER\nVALEUR 0.5", "LM1 CARAC", {"CENTRER (LM2 [CARAC|OPTION1|OPTION2])"}},
      {"LM2 CARAC LIBRE2\nVALEUR 0.5", "LM1 CARAC LISTER",
       {"LIBRE2 (LM2 [CARAC|OPTION1|OPTION2])", "LISTER (LM1 [CENTRER|LIBRE2|CARAC|OPTION1|OPTION2])"}},
      {"VALEUR 0.5\nLM2 ; TITRE 'torsion'", "LM1 CARAC", {}},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.lm2);
    std::string d = POUTRE_TORDUE + cas_libres("MX");
    const std::string lm2 = "ZONE 1\nLM2\n", lm1 = "ZONE 1\nLM1 CARAC\n";
    d.replace(d.find(lm2), lm2.size(), "ZONE 1\n" + std::string(l.lm2) + "\n");
    d.replace(d.find(lm1), lm1.size(), "ZONE 1\n" + std::string(l.lm1) + "\n");
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    EXPECT_EQ(EXECUTER(d + extraire({{1, "MAXIMUM", "APPUI 1", "MX"}}), b, console), l.refus.empty() ? 0 : 1)
        << console;
    for (const std::string& r : l.refus)
      EXPECT_NE(console.find("erreur : mot non attendu : " + r + "\n"), std::string::npos) << r << "\n" << console;
    EXPECT_EQ(essai_qor::COMPTER(console, "mot non attendu"), l.refus.size()) << console;
    const std::vector<double> x = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    ASSERT_EQ(x.size(), 2u);
    EXPECT_TRUE(proches(x[0], 0.5 * 400 * 1.7 * (1 - 0.175 / 20), 1e-7)) << x[0];
  }
}

}  // namespace
