// Numbered transformations: opening, states, the current one, the window and
// viewport setters with their errors, the fit checked by hand against the
// kernel's own normalisation transformation, the input priorities, and the
// erasing of a viewport.
#include <cmath>

#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"
#include "couche_essai.hpp"

namespace {

using namespace qor_test_bek;
using namespace BEK_TRNS_MOD;

std::vector<int> PRIORITES() {
  std::vector<int> r;
  for (int p = 1; p <= BEK_TRNS_G.NOMBRE_TRANSF; ++p) r.push_back(BEK_TRNS_G.PRIORITE[std::size_t(p)]);
  return r;
}

// The kernel's window and viewport (NDC) of transformation t.
struct Noyau {
  GKSTRANS_MOD::Rectangle fenetre{}, cloture{};
};
Noyau NOYAU(int t) {
  Noyau n;
  int e = 0;
  GKSTRANS_MOD::GKS_QL_TRANSFORMATION(t, e, n.fenetre, n.cloture);
  EXPECT_EQ(e, 0);
  return n;
}

class Transformations : public Couche {
 protected:
  void SetUp() override {
    Couche::SetUp();
    ASSERT_EQ(poste(), 1);
    l_ = BEK_POST_G.LARGEUR_EN_METRES[1];
    h_ = BEK_POST_G.HAUTEUR_EN_METRES[1];
  }
  static int ouvrir() {
    int t = 0;
    BEK_OUVRIR_TRANSFORMATION(1, t);
    return t;
  }
  float l_ = 0, h_ = 0;
};

TEST_F(Transformations, LesNouvellesPrennentLaPrioriteEtDeviennentCourantes) {
  EXPECT_EQ(ouvrir(), 5);
  EXPECT_EQ(ouvrir(), 6);
  EXPECT_EQ(PRIORITES(), (std::vector<int>{6, 5, 1}));
  int t = 0;
  BEK_QL_TRANSFORMATION(t);
  EXPECT_EQ(t, 6);
  for (int k : {1, 5, 6}) EXPECT_EQ(BEK_TRNS_G.ETAT[std::size_t(k)], 1) << k;
  // Activation and deactivation that change nothing report nothing.
  BEK_ACTIVER_TRANSFORMATION(5);
  EXPECT_EQ(RESULTAT().erreur, 0);
  BEK_DESACTIVER_TRANSFORMATION(5);
  BEK_DESACTIVER_TRANSFORMATION(5);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_EQ(BEK_TRNS_G.ETAT[5], 0);
  // Right after opening, the viewport is the whole display.
  float x1, x2, y1, y2;
  BEK_QL_CLOTURE(x1, x2, y1, y2);
  EXPECT_NEAR(x1, 0, 1e-7);
  EXPECT_NEAR(x2, l_, 1e-6);
  EXPECT_NEAR(y1, 0, 1e-7);
  EXPECT_NEAR(y2, h_, 1e-6);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Transformations, LesErreursDeNumeroEtDeRectangle) {
  for (int k = 5; k <= 10; ++k) ASSERT_EQ(ouvrir(), k);
  struct Cas {
    const char* quoi;
    void (*appel)();
    int erreur, procedure;
  };
  const std::vector<Cas> cas = {
      {"une onzieme", [] { int t = 3; BEK_OUVRIR_TRANSFORMATION(1, t); }, 12, -4000},
      {"sur un poste non ouvert", [] { int t = 3; BEK_OUVRIR_TRANSFORMATION(2, t); }, 2, -4000},
      {"courante 0", [] { BEK_FX_TRANSFORMATION(0); }, 11, -4002},
      {"courante 11", [] { BEK_FX_TRANSFORMATION(11); }, 11, -4002},
      {"activer 3 non ouverte", [] { BEK_ACTIVER_TRANSFORMATION(3); }, 10, -4050},
      {"fenetre x1 = x2", [] { BEK_FX_FENETRE(1, 1, 0, 2); }, 13, -4006},
      {"fenetre NaN", [] { BEK_FX_FENETRE(0, 1, std::nanf(""), 2); }, 13, -4006},
      {"cloture y1 > y2", [] { BEK_FX_CLOTURE(0, 0.1f, 0.2f, 0.1f); }, 13, -4008},
      {"cloture au-dela de la largeur",
       [] { BEK_FX_CLOTURE(0, BEK_POST_G.LARGEUR_EN_METRES[1] * 1.0001f, 0, 0.1f); }, 54, -4008},
      {"cloture sous zero", [] { BEK_FX_CLOTURE(-0.001f, 0.1f, 0, 0.1f); }, 54, -4008},
      {"priorite mode 4", [] { BEK_CHANGER_PRIORITE(1, 1, 4); }, 14, -4052},
      {"priorite de 12", [] { BEK_CHANGER_PRIORITE(12, 1, 2); }, 11, -4052},
  };
  const Noyau avant = NOYAU(10);
  const auto priorites = PRIORITES();
  for (const Cas& c : cas) {
    c.appel();
    EXPECT_EQ(RESULTAT().erreur, c.erreur) << c.quoi;
    EXPECT_EQ(RESULTAT().procedure, c.procedure) << c.quoi;
    const auto m = messages();
    ASSERT_EQ(m.size(), 2u) << c.quoi;
    const std::string numero = std::string(c.erreur < 10 ? "   " : "  ") + std::to_string(c.erreur);
    EXPECT_EQ(m[0].substr(0, 18), " BEK erreur : " + numero) << c.quoi;
  }
  // The kernel's transformation and the list are as they were.
  const Noyau apres = NOYAU(10);
  EXPECT_EQ(apres.fenetre, avant.fenetre);
  EXPECT_EQ(apres.cloture, avant.cloture);
  EXPECT_EQ(PRIORITES(), priorites);
  // A viewport of exactly the display is accepted.
  BEK_FX_CLOTURE(0, l_, 0, h_);
  EXPECT_EQ(RESULTAT().erreur, 0);
}

// The fit by hand. Display viewport 0.30 x 0.20 m requested, window 40 x 10:
// sx = 40 / 0.3 = 133.3, sy = 10 / 0.2 = 50, one scale k = 0.3 / 40 = 0.0075
// m per unit; width used 0.30, height used 0.075, centred: y from 0.0625 to
// 0.1375. Window 0..100 x 0..50 in a square of 0.2: x 0..0.2, y 0.05..0.15.
// Window 10 x 40 in the 0.30 x 0.20 viewport: k = 0.2 / 40 = 0.005, width
// 0.05 centred: x from 0.125 to 0.175. The kernel's viewport is in NDC,
// metres divided by the longer display side.
TEST_F(Transformations, LAjustementGardeLesProportionsEtCentre) {
  ASSERT_EQ(ouvrir(), 5);
  struct Cas {
    GKSTRANS_MOD::Rectangle fenetre, cloture, attendue;
  };
  const std::vector<Cas> cas = {
      {{0, 40, 0, 10}, {0, 0.3f, 0, 0.2f}, {0, 0.3f, 0.0625f, 0.1375f}},
      {{0, 100, 0, 50}, {0, 0.2f, 0, 0.2f}, {0, 0.2f, 0.05f, 0.15f}},
      {{-5, 5, 0, 40}, {0, 0.3f, 0, 0.2f}, {0.125f, 0.175f, 0, 0.2f}},
      {{0, 3, 0, 2}, {0.05f, 0.35f, 0.05f, 0.25f}, {0.05f, 0.35f, 0.05f, 0.25f}},
  };
  for (const Cas& c : cas) {
    BEK_FX_CLOTURE(c.cloture[0], c.cloture[1], c.cloture[2], c.cloture[3]);
    BEK_FX_FENETRE(c.fenetre[0], c.fenetre[1], c.fenetre[2], c.fenetre[3]);
    ASSERT_EQ(RESULTAT().erreur, 0);
    float r[4];
    BEK_QL_CLOTURE(r[0], r[1], r[2], r[3]);
    const Noyau n = NOYAU(5);
    for (int k = 0; k < 4; ++k) {
      const std::size_t i = std::size_t(k);
      EXPECT_NEAR(r[i], c.attendue[i], 2e-7) << "borne " << k;
      EXPECT_NEAR(n.cloture[i] * l_, c.attendue[i], 2e-7) << "borne " << k;
      EXPECT_EQ(n.fenetre[i], c.fenetre[i]);
    }
    // The window's corners map on the fitted corners: the kernel's mapping
    // of a corner, NDC then metres.
    const float sx = (n.cloture[1] - n.cloture[0]) / (n.fenetre[1] - n.fenetre[0]);
    const float sy = (n.cloture[3] - n.cloture[2]) / (n.fenetre[3] - n.fenetre[2]);
    EXPECT_NEAR(sx, sy, 1e-6f * sx);  // one scale on both axes
  }
  // A later window is fitted into the whole requested viewport again.
  BEK_FX_CLOTURE(0, 0.3f, 0, 0.2f);
  BEK_FX_FENETRE(0, 40, 0, 10);
  BEK_FX_FENETRE(0, 30, 0, 20);
  float r[4];
  BEK_QL_CLOTURE(r[0], r[1], r[2], r[3]);
  EXPECT_NEAR(r[2], 0, 1e-7);
  EXPECT_NEAR(r[3], 0.2f, 2e-7);
}

TEST_F(Transformations, LesDeplacementsDansLaListeDePriorite) {
  ASSERT_EQ(ouvrir(), 5);
  ASSERT_EQ(ouvrir(), 6);
  ASSERT_EQ(PRIORITES(), (std::vector<int>{6, 5, 1}));
  struct Cas {
    int t, r, mode;
    std::vector<int> liste;
  };
  const std::vector<Cas> cas = {
      {1, 1, 2, {1, 6, 5}}, {6, 5, 1, {1, 5, 6}}, {6, 1, 0, {6, 1, 5}},
      {1, 1, 3, {6, 5, 1}}, {5, 5, 0, {6, 5, 1}}, {6, 1, 1, {5, 1, 6}},
  };
  for (const Cas& c : cas) {
    BEK_CHANGER_PRIORITE(c.t, c.r, c.mode);
    EXPECT_EQ(RESULTAT().erreur, 0);
    EXPECT_EQ(PRIORITES(), c.liste) << c.t << " " << c.r << " " << c.mode;
  }
}

TEST_F(Transformations, FermerLePosteFermeSesTransformationsDeLaDerniereALaPremiere) {
  ASSERT_EQ(ouvrir(), 5);
  ASSERT_EQ(ouvrir(), 6);
  ASSERT_EQ(ouvrir(), 7);
  ASSERT_EQ(poste(), 2);
  int t = 0;
  BEK_OUVRIR_TRANSFORMATION(2, t);
  ASSERT_EQ(t, 8);
  BEK_FX_TRANSFORMATION(6);
  // Workstation 1 closes 7, 6, 5 then 1: 6 was current, so its default 1
  // takes over, then the head of what remains.
  BEK_FERMER_POSTE(1);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_EQ(PRIORITES(), (std::vector<int>{8, 2}));
  EXPECT_EQ(BEK_TRNS_G.TRANSF_COURANTE, 8);
  for (int k : {1, 5, 6, 7}) EXPECT_EQ(BEK_TRNS_G.ETAT[std::size_t(k)], -1) << k;
  BEK_FERMER_POSTE(2);
  EXPECT_EQ(BEK_TRNS_G.TRANSF_COURANTE, 0);
  EXPECT_EQ(BEK_TRNS_G.NOMBRE_TRANSF, 0);
  EXPECT_EQ(etat_noyau(), 1);
}

// Before a point request, only the current workstation's transformations go
// above the kernel's transformation 0.
TEST_F(Transformations, LesPrioritesDuNoyauSuiventLePosteCourant) {
  ASSERT_EQ(ouvrir(), 5);
  ASSERT_EQ(poste(), 2);
  int t = 0;
  BEK_OUVRIR_TRANSFORMATION(2, t);
  ASSERT_EQ(t, 6);
  BEK_FX_TRANSFORMATION(5);
  BEK_TRNS_P_ADAPTE_PRIORITE();
  std::vector<int> tete;
  for (int k = 1; k <= 3; ++k) {
    int e = 0, n = 0, x = 0;
    GKSTRANS_MOD::GKS_QL_LISTE_TRANSFORMATION(k, e, n, x);
    tete.push_back(x);
  }
  EXPECT_EQ(tete, (std::vector<int>{5, 1, 0}));
}

TEST_F(Transformations, EffacerUneClotureRendLesReglagesDuNoyau) {
  ASSERT_EQ(ouvrir(), 5);
  BEK_FX_CLOTURE(0.1f, 0.2f, 0.1f, 0.2f);
  BEK_FX_FENETRE(0, 10, 0, 10);
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(3);
  GKSPGON_MOD::GKS_FX_MOTIF_HACHURE(2);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(9);
  GKSTRANS_MOD::GKS_FX_TRANSFORMATION(1);
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  std::fill(GKSJNL_MOD::GKSX_JNL_G.PIXELS.begin(), GKSJNL_MOD::GKSX_JNL_G.PIXELS.end(), std::uint8_t(3));
  BEK_EFFACER_FENETRE(5);
  EXPECT_EQ(RESULTAT().erreur, 0);
  int e = 0, v = 0;
  GKSPGON_MOD::GKS_QL_STYLE_POLYGONE(e, v);
  EXPECT_EQ(v, 3);
  GKSPGON_MOD::GKS_QL_MOTIF_HACHURE(e, v);
  EXPECT_EQ(v, 2);
  GKSPGON_MOD::GKS_QL_COULEUR_POLYGONE(e, v);
  EXPECT_EQ(v, 9);
  GKSTRANS_MOD::GKS_QL_TRANSFORMATION_COURANTE(e, v);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(etat_noyau(), 2);
  // The fitted viewport 0.1..0.2 m is background, the rest untouched: the
  // journal's pixel is 0.25 mm.
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(600, 600), 0);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(380, 380), 3);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(820, 600), 3);
}

}  // namespace
