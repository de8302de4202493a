// Cables and loads drawn on the drawing views, saved to PostScript and read
// back by ghostscript: the cable's drawn polylines lie on the natural spline
// through its trace points (Hermite spans, ten samples each, slopes derived
// by hand) to a tenth of a point; a uniform load's two arrows stand on the
// bar's ends, joined at their tips, drawn the target length of their scale
// class in drawing-zone units. Page and structure coordinates are matched
// by the similarity fitted on the bars' ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "../Prec/CABLES_ESSAI.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "Graphique/DS1_CHARGES_VUES_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "LECTEUR_ESSAI.hpp"
#include "VUES_ESSAI.hpp"

namespace {

namespace B = DS1_X2B_MOD;
namespace fs = std::filesystem;
using essai_vues::Trait;

double HERMITE(double u, double h, double y0, double p0, double y1, double p1) {
  const double u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * y0 + (u3 - 2 * u2 + u) * h * p0 + (-2 * u3 + 3 * u2) * y1 + (u3 - u2) * h * p1;
}

void COMMANDE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  DS1_CHARGES_VUES_MOD::DS1_COMMANDE_DESSIN_CHARGES(*essai_vues::SEANCE_COURANTE, true, DEC_MOD::DEC_CODE_COMMANDE, CAR,
                                                    VA, KA, WB, KB, ier);
}

// Two 10 m bars along x, in colour 7; the page similarity fitted on their ends.
class DessinVues : public essai_vues::Vues {
 protected:
  void SetUp() override {
    preparer("STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 10 0\n3 20 0\nBARRE\n1 1 2\n2 2 3\n"
             "CARAC\nTOUT SX 1 IZ 1 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n");
  }
  // The views, the load-case, phasing, VISU and CABLE commands, the
  // structure, a frame without mark or legend, the drawings installed.
  void preparer(const std::string& structure) {
    essai_vues::Vues::SetUp();
    if (essai_vues::programme("gs").empty()) GTEST_SKIP() << "ghostscript absent (paquet ghostscript)";
    for (const auto& c : CHGPHAS_DEF_MOD::CHG_TABLE_COMMANDES()) autres.push_back(c);
    autres.push_back({QOR_MOTS_CLES::MOT_VISU, COMMANDE});
    autres.push_back({QOR_MOTS_CLES::MOT_CABLE, COMMANDE});
    executer(structure);
    seance.cadre.DS1_REPERE_VISIBLE = false;
    seance.cadre.DS1_LEGENDE_VISIBLE = false;
    seance.parametres.DS1_STR_ICOUL[3] = 7;
    DS1_CHARGES_VUES_MOD::DS1_INSTALLER_DESSINS_CHARGES(seance);
  }
  void TearDown() override {
    essai_vues::Vues::TearDown();
    essai_lecteur::LECTEUR_SUR_BLOC_DURABLE();
  }
  // The structure drawn in the file, then `lignes` executed as commands.
  std::vector<Trait> dessiner(const std::string& nom, const std::string& lignes) {
    const fs::path p = ouvrir_fichier(nom);
    B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
    const std::array<double, 4> boite{};
    int t = 0, n = 0;
    double x[8] = {};
    DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, boite.data(), t, x, n, WB(), KB(), CAR_MOD::CAR);
    sortie = executer(lignes);
    fermer_fichier();
    auto lus = traits(p);
    // The bars: the 2-point strokes whose ends are on y = the same line.
    std::vector<Trait> barres;
    for (const auto& tr : lus)
      if (tr.pts.size() == 2 && std::fabs(tr.pts[0][1] - tr.pts[1][1]) < 1e-6 && tr.rgb == couleur_barres(lus))
        barres.push_back(tr);
    EXPECT_EQ(barres.size(), 2u);
    if (barres.size() == 2) {
      // x_page = s x + tx, y_page = s y + ty: bars from x = 0 and x = 10.
      std::sort(barres.begin(), barres.end(), [](const Trait& a, const Trait& b) {
        return std::min(a.pts[0][0], a.pts[1][0]) < std::min(b.pts[0][0], b.pts[1][0]);
      });
      const double x0 = std::min(barres[0].pts[0][0], barres[0].pts[1][0]);
      const double x2 = std::max(barres[1].pts[0][0], barres[1].pts[1][0]);
      s = (x2 - x0) / 20;
      tx = x0;
      ty = barres[0].pts[0][1];
    }
    return lus;
  }
  // The colour of the bars: that of the longest horizontal 2-point strokes.
  static std::array<double, 3> couleur_barres(const std::vector<Trait>& lus) {
    std::map<std::array<double, 3>, int> n;
    for (const auto& t : lus)
      if (t.pts.size() == 2 && std::fabs(t.pts[0][1] - t.pts[1][1]) < 1e-6 && std::fabs(t.pts[0][0] - t.pts[1][0]) > 50)
        ++n[t.rgb];
    std::array<double, 3> c{};
    int m = 0;
    for (auto [rgb, k] : n)
      if (k > m) c = rgb, m = k;
    return c;
  }
  std::array<double, 2> page(double x, double y) const { return {s * x + tx, s * y + ty}; }
  double s = 0, tx = 0, ty = 0;
  std::string sortie;
};

TEST_F(DessinVues, LeCableDessineSuitLaSplineALaResolutionDuTraceur) {
  qor_test_cables::STOCKER_CABLE(1, {{0, 0, 0}, {10, -1, 0}, {20, 0, 0}});
  const auto lus = dessiner("cable.ps", "CABLE\n");
  EXPECT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  std::vector<Trait> cable;
  for (const auto& t : lus)
    if (t.pts.size() == 11) cable.push_back(t);
  ASSERT_EQ(cable.size(), 2u);
  const double L = std::sqrt(101.0);
  std::sort(cable.begin(), cable.end(), [](const Trait& a, const Trait& b) {
    return std::min(a.pts[0][0], a.pts[10][0]) < std::min(b.pts[0][0], b.pts[10][0]);
  });
  for (int tr = 0; tr < 2; ++tr) {
    auto pts = cable[std::size_t(tr)].pts;
    if (pts[0][0] > pts[10][0]) std::reverse(pts.begin(), pts.end());
    for (std::size_t q = 0; q <= 10; ++q) {
      const double u = double(q) / 10;
      const double y = tr == 0 ? HERMITE(u, L, 0, -1.5 / L, -1, 0) : HERMITE(u, L, -1, 0, 0, 1.5 / L);
      const auto attendu = page(10 * tr + 10 * u, y);
      EXPECT_NEAR(pts[q][0], attendu[0], 0.1) << "travee " << tr + 1 << " echantillon " << q;
      EXPECT_NEAR(pts[q][1], attendu[1], 0.1) << "travee " << tr + 1 << " echantillon " << q;
    }
  }
  // Nothing to draw is said.
  ::testing::internal::CaptureStdout();
  seance.format.DS1_GES_NBCABLE = 0;
  DS1_DESSIN_CABLESPRECONTRAINTE(seance, WB(), KB());
  const std::string m = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(m.find("attention : dessin des cables : aucun cable a dessiner"), std::string::npos) << m;
}

// On the screen (its raster, no display), ZOOM Y 15 stretches the cable's
// heights fifteenfold while the view keeps its width (the stretched
// drawing, 15 m by 20 m, is taller than the zone's shape): its lowest
// point, 1 m below the bars at mid-span, goes 15 m down, past the view's
// bottom, the bars still in the view. The
// cable is then cut at the drawing zone's bottom edge: drawn down to that
// row, nothing drawn between it and the frame's bottom line; and the
// console says so.
TEST_F(DessinVues, ZoomYCoupeLeCableAuCadreDeLEcranEtLeDit) {
  qor_test_cables::STOCKER_CABLE(1, {{0, 0, 0}, {10, -1, 0}, {20, 0, 0}});
  ouvrir_ecran();
  sortie = executer("GEOMETRIE\nCABLE\nZOOM Y 15\n");
  EXPECT_EQ(sortie.find("erreur"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("attention : zoom choisi : dessin coupe au cadre, une partie n'est pas dessinee : cables"),
            std::string::npos)
      << sortie;
  ASSERT_GT(seance.vue.DS1_YUSER_MIN, -15.0) << "the stretched cable must pass the view's bottom";
  ASSERT_LT(seance.vue.DS1_YUSER_MIN, 0.0) << "the bars must stay in the view";
  double l = 0, h = 0;
  int lt = 0, ht = 0;
  QOR_BEKGKS_IHM::BEK_QL_TAILLE_AFFICHAGE0(seance.postes.DS1_IPLT[0], l, h, lt, ht);
  ASSERT_GT(lt, 1);
  auto u = [&](double x) { return int(std::lround(x / l * (lt - 1))); };
  auto v = [&](double y) { return ht - 1 - int(std::lround(y / h * (ht - 1))); };
  const int u0 = u(seance.vue.DSC_XC0[0]), u1 = u(seance.vue.DSC_XC1[0]), v1 = v(seance.vue.DSC_YC0[0]);
  const int n = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  const auto& surface = GKSC_TRAME_MOD::GKSC_SURFACES[std::size_t(n)];
  // Ink of each row between the zone's sides (the background is 0).
  std::vector<int> encre(std::size_t(surface.HAUTEUR), 0);
  for (int y = 0; y < surface.HAUTEUR; ++y)
    for (int x = u0 + 2; x <= u1 - 2; ++x)
      if (GKSC_TRAME_MOD::GKSC_PIXEL(n, x, y) != 0) ++encre[std::size_t(y)];
  // The frame's bottom line: the lowest row inked across most of the zone.
  int cadre = -1;
  for (int y = 0; y < surface.HAUTEUR; ++y)
    if (encre[std::size_t(y)] > (u1 - u0) / 2) cadre = y;
  ASSERT_GT(cadre, v1) << "zone bottom row " << v1;
  int bas = -1;
  for (int y = v1 - 2; y <= v1; ++y)
    if (encre[std::size_t(y)] > 0) bas = y;
  EXPECT_GE(bas, v1 - 2) << "the cable reaches the zone's bottom row " << v1;
  for (int y = v1 + 2; y < cadre - 1; ++y) EXPECT_EQ(encre[std::size_t(y)], 0) << "row " << y << ", zone " << v1;
}

TEST_F(DessinVues, LaChargeUniformeALaLongueurDeSaClasse) {
  executer("CHARG 1 'vent'\nBARRE 1 UNIFORME FY -10\n");
  // The screen's drawing zone, on which the scales are fixed, as the file's.
  ouvrir_fichier("zones.ps");
  fermer_fichier();
  seance.vue.DSC_XC0[0] = seance.vue.DSC_XC0[1], seance.vue.DSC_XC1[0] = seance.vue.DSC_XC1[1];
  seance.vue.DSC_YC0[0] = seance.vue.DSC_YC0[1], seance.vue.DSC_YC1[0] = seance.vue.DSC_YC1[1];
  const auto lus = dessiner("charge.ps", "VISU CHARG 1\n");
  // The two vertical shafts from (0, 0) and (10, 0), the join of the tips.
  std::vector<Trait> futs;
  for (const auto& t : lus)
    if (t.pts.size() == 2 && std::fabs(t.pts[0][0] - t.pts[1][0]) < 1e-6 && std::fabs(t.pts[0][1] - t.pts[1][1]) > 1)
      futs.push_back(t);
  ASSERT_GE(futs.size(), 2u) << sortie;
  // The scale is fixed on the screen's zone: a load as large as the largest
  // is drawn the target length of class 16 (centimetres) over 100 in units
  // of the screen's drawing zone.
  const double ratio =
      (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN) / (seance.vue.DSC_XC1[0] - seance.vue.DSC_XC0[0]);
  const double zone = seance.vue.DS1_CFF_TLEDSS[16] / 100;
  int trouves = 0;
  for (const auto& f : futs) {
    const double x = (f.pts[0][0] - tx) / s;
    for (double x0 : {0.0, 10.0}) {
      if (std::fabs(x - x0) > 1e-2) continue;
      ++trouves;
      const double lg = std::fabs(f.pts[1][1] - f.pts[0][1]) / s / ratio;
      EXPECT_NEAR(lg, zone, 1e-3 * zone) << "fleche en x = " << x0;
      EXPECT_NEAR(std::max(f.pts[0][1], f.pts[1][1]), ty, 0.1) << "pied sur la barre";
    }
  }
  EXPECT_EQ(trouves, 2);
  EXPECT_GT(seance.vue.DS1_CFF_CFPDSS[16], 0);
}

}  // namespace

namespace {

// The phasing display drawn: three phasings (3 continues 2, which continues
// 1) on a sloped three-bar beam; each state reached is saved in a file of
// its own, and the bars drawn there (the sloped strokes, every frame line
// being horizontal or vertical) are exactly those the phasing records have
// activated.
class PhasageVues : public DessinVues {
 protected:
  void SetUp() override {
    preparer("STRUCTURE 4 3 4\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 10 5\n3 20 10\n4 30 15\nBARRE\n1 1 2\n"
             "2 2 3\n3 3 4\nCARAC\nTOUT SX 1 IZ 1 VY 0.5 WY 0.5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
             "4 NOEUD 4 DY\n");
    if (IsSkipped()) return;
    executer("PHASAGE 1\nACTIVER BARRE 1\nET ACTIVER APPUI 1, 2\nDATE 10\nETAT 1 SAUVER\nFIN PHASAGE\n"
             "PHASAGE 2\nSUITE PHASAGE 1\nACTIVER BARRE 2\nET ACTIVER APPUI 3\nDATE 20\nETAT 2 SAUVER\nFIN PHASAGE\n"
             "PHASAGE 3\nSUITE PHASAGE 2\nACTIVER BARRE 3\nET ACTIVER APPUI 4\nDATE 30\nFIN PHASAGE\n");
  }
  // A new PostScript file as the output, the drawing state kept.
  fs::path fichier(const std::string& nom) {
    fermer_fichier();
    const fs::path p = dossier / nom;
    seance.postes.DS1_IWD_NOM[2] = p.string();
    seance.postes.DS1_IWD_IWTRA[2] = -std::abs(seance.postes.DS1_IWD_IWTRA[2]);
    int ligne = 0, statut = -1;
    XXDS7_PIL_MOD::DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(seance.postes, 5, 15, ligne, statut);
    EXPECT_EQ(statut, 0);
    seance.postes.DS1_PRM_IDEV = 2;
    return p;
  }
  // The bars drawn in a file: sloped 2-point strokes, by their left end's
  // x in units of the first bar's horizontal extent.
  static std::vector<int> barres(const fs::path& p) {
    std::vector<std::array<double, 4>> s;
    for (const auto& t : traits(p)) {
      if (t.pts.size() != 2) continue;
      const double dx = t.pts[1][0] - t.pts[0][0], dy = t.pts[1][1] - t.pts[0][1];
      if (std::fabs(dx) < 1 || std::fabs(dy) < 1 || std::fabs(dy / dx - 0.5) > 1e-3) continue;
      s.push_back({std::min(t.pts[0][0], t.pts[1][0]), std::fabs(dx), 0, 0});

    }
    std::vector<int> n;
    if (s.empty()) return n;
    double x0 = s[0][0];
    for (const auto& b : s) x0 = std::min(x0, b[0]);
    for (const auto& b : s) n.push_back(1 + int(std::lround((b[0] - x0) / b[1])));
    std::sort(n.begin(), n.end());
    return n;
  }
};

TEST_F(PhasageVues, ChaqueEtatSauveMontreLesBarresActiveesJusqueLa) {
  // The whole structure drawn first: the drawing is framed on it.
  ouvrir_fichier("depart.ps");
  B::DS1_X2B_AJOUTER_ENREGISTREMENT(seance.format, B::ENR_STRUCTURE, 4, WB(), KB());
  const std::array<double, 4> boite{};
  int t = 0, n = 0;
  double x[8] = {};
  DS1_DESSINDONNEESDEJAPROJETEES(seance, 0, boite.data(), t, x, n, WB(), KB(), CAR_MOD::CAR);
  // State 1: phasing 1 up to its saved state; state 2: phasing 2 (which
  // continues 1) up to its own; then phasing 3 to the step that activates
  // bar 3 (its instruction after SUITE: rank from the record).
  struct Pas {
    const char* fichier;
    const char* lignes;
    std::vector<int> attendues;
  };
  const Pas pas[] = {
      {"etat1.ps", "VISU ETAT 1\n", {1}},
      {"etat2.ps", "VISU ETAT 2\n", {1, 2}},
      {"phase3.ps", "VISU PHASAGE 3\nVISU AVANCER 11\n", {1, 2, 3}},
  };
  for (const Pas& q : pas) {
    const fs::path p = fichier(q.fichier);
    const std::string s = executer(q.lignes);
    EXPECT_EQ(s.find("erreur"), std::string::npos) << s;
    fermer_fichier();
    EXPECT_EQ(barres(p), q.attendues) << q.fichier << "\n" << s;

  }
}

}  // namespace
