// A short mouse session in the real drawing window: a pull-down chosen, a
// zoom box dragged, a box dragged in the drawing that opens user menu 6. The operator's events come
// from the window driver's event source without a display, then from
// xdotool on a real X11 window under Xvfb: both give the same command
// lines, read back from the decoder's buffer and the command history.
#include <sys/wait.h>

#include <functional>

#include "../Decode/LECTEUR_ESSAI.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Graphique/DS1_ANALYSE_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_ZOOM_MOD.hpp"
#include "Graphique/XXDMN_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "fenetre_essai.hpp"

namespace {

using namespace qor_test_fenetre;
namespace A = DS1_ANALYSE_MOD;
namespace F = GKSC_FENETRE_MOD;

class Session : public Fenetre {
 protected:
  VUES::BlocTravail bloc{1 << 16};
  bool x11 = false;

  void SetUp() override {
    Fenetre::SetUp();
    essai::charger_dictionnaire();
    DEC_LECTEUR_MOD::ParamLecteur p;
    p.lg_ligne = 200;
    p.nb_max_niveaux = 4;
    CAR_MOD::CAR.dimensionner(200000);
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, bloc.VA(), bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    int st = 0;
    XXDMN_MOD::DS1_INITIALISATION_GESTION_MENU(seance.menus, 14, st);
    XXDMN_MOD::DS1_DEFINITIONMENU_INITIALISATION(seance.menus, 6, false, "", st);
    for (const auto& [l, a] : std::vector<std::pair<std::string, std::string>>{{"Zoom x2", "zoom 2 0.5 0.5"},
                                                                            {"Effacer", "cls"}}) {
      XXDMN_MOD::DS1_DEFINITIONMENU_LIGNECOURANTE(seance.menus, l, st);
      XXDMN_MOD::DS1_DEFINITIONMENU_ACTIONCOURANTE(seance.menus, a, st);
    }
    XXDMN_MOD::DS1_DEFINITIONMENU_FIN(seance.menus, st);
  }
  void TearDown() override {
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    DEC_MOD::DEC_ETAT_LECTEUR.init = 0;
    Fenetre::TearDown();
  }
  // ---- the operator ----
  bool xdotool(std::vector<std::string> a) {
    const std::string f = std::to_string(F::GKSC_FENETRE_X11(numero()));
    for (std::string& s : a)
      if (s == "W") s = f;
    int etat = 0;
    return QOR_LANCER_PROGRAMME(qor_test_x11::PROGRAMME("xdotool"), a, "", etat) == 0 && WIFEXITED(etat) &&
           WEXITSTATUS(etat) == 0;
  }
  void bas() {
    if (x11)
      EXPECT_TRUE(xdotool({"key", "--window", "W", "Down"}));
    else
      F::GKSC_POSTER_TOUCHE(numero(), 40, 0);
  }
  void entree() {
    if (x11)
      EXPECT_TRUE(xdotool({"key", "--window", "W", "Return"}));
    else
      F::GKSC_POSTER_TOUCHE(numero(), 0, 13);
  }
  // The left button pressed at a point of the window (metres, as
  // fractions of its width and height), or moved there and released.
  void appui(double x, double y) { bouton(x, y, 1); }
  void relache(double x, double y) { bouton(x, y, -1); }
  void bouton(double fx, double fy, int code) {
    const double x = fx * largeur_, y = fy * hauteur_;
    if (x11) {
      EXPECT_TRUE(xdotool({"mousemove", "--sync", "--window", "W", std::to_string(u(x)), std::to_string(v(y)),
                           code > 0 ? "mousedown" : "mouseup", "1"}));
    } else {
      F::GKSC_RANGER_EVENEMENT(numero(), u(x), v(y), 0);
      F::GKSC_RANGER_EVENEMENT(numero(), u(x), v(y), code);
    }
  }
  // The window's point (metres) of the raster pixel where a click at the
  // fractions (fx, fy) of the window lands.
  double mx(double fx) const { return u(fx * largeur_) * largeur_ / (lt_ - 1); }
  double my(double fy) const { return (ht_ - 1 - v(fy * hauteur_)) * hauteur_ / (ht_ - 1); }

  int analyser(double x, double y, int touche = 1) {
    int cont = -1;
    auto& e = seance.echo_fenetre;
    A::DS1_ANALYSEPOSITIONSOURISBARREMENU(seance, x, y, touche, e.COORDM, e.COORDB, seance.fenetre.DS1_ENV_DEFIL,
                                          bloc.VA(), bloc.KA(), bloc.VA(), bloc.KA(), CAR_MOD::CAR, cont);
    return cont;
  }
  static std::string ligne() {
    std::int32_t debut = 0, lg = 0, pos = 0;
    DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
    return std::string(CAR_MOD::CAR.texte(debut, lg));
  }
  static std::vector<double> nombres(const std::string& l) {
    std::vector<double> r;
    std::istringstream s(l);
    std::string mot;
    while (s >> mot)
      if (mot.find_first_of("0123456789") == 0 || mot[0] == '-') r.push_back(std::stod(mot));
    return r;
  }

  // The session; the lines it hands over.
  std::vector<std::string> session() {
    std::vector<std::string> lignes;
    // 1. "Num", third item: two steps down and Enter.
    bas();
    bas();
    entree();
    const auto& M = seance.echo_fenetre.COORDM;
    EXPECT_EQ(analyser((M[2] + M[3]) / 2, (M[11] + M[12]) / 2), 0);
    lignes.push_back(ligne());
    // 2. The "Zoom" button, then a box dragged from (0.3, 0.45) to (0.6,
    // 0.75) of the window (inside the frame).
    appui(0.3, 0.45);
    relache(0.6, 0.75);
    const auto& C = seance.echo_fenetre.COORDB;
    EXPECT_EQ(analyser(C[53] + C[51] / 2, C[7] - C[52] / 2), 0);
    lignes.push_back(ligne());
    // 3. A box dragged in the drawing from (0.4, 0.5) to (0.7, 0.8): the
    // press read as the mouse loop reads a position, then analysed; menu 6
    // opens at the second corner; its second line chosen.
    appui(0.4, 0.5);
    relache(0.7, 0.8);
    bas();
    entree();
    double x = 0, y = 0;
    int statut = 0;
    seance.relais.point(E::ECHO_POINT, E::MODE_POINT, x, y, statut);
    EXPECT_EQ(statut, 1);
    EXPECT_NEAR(x, mx(0.4), 1e-9);
    EXPECT_EQ(analyser(x, y), 0);
    lignes.push_back(ligne());
    return lignes;
  }
  void verifier(const std::vector<std::string>& l) {
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "num appui; ");
    // The zoom box: factor the drawing zone's width over the box's, centre
    // relative to the drawing zone (the frame's, where the views draw), by
    // hand.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    seance.relais.zone_dessin(x0, x1, y0, y1);
    EXPECT_GT(x1 - x0, 0.05);
    EXPECT_GT(y1 - y0, 0.05);
    const double xa = mx(0.3), xb = mx(0.6), ya = my(0.45), yb = my(0.75);
    const std::vector<double> z = nombres(l[1]);
    EXPECT_EQ(l[1].substr(0, 5), "zoom ");
    ASSERT_EQ(z.size(), 3u) << l[1];
    EXPECT_NEAR(z[0], (x1 - x0) / (xb - xa), 2e-5) << l[1];
    EXPECT_NEAR(z[1], ((xa + xb) / 2 - x0) / (x1 - x0), 2e-5) << l[1];
    EXPECT_NEAR(z[2], ((ya + yb) / 2 - y0) / (y1 - y0), 2e-5) << l[1];
    EXPECT_EQ(seance.zooms.UND_NBZOOM, 1);
    EXPECT_EQ(l[2], "cls; ");
    // The box's limits in variables 345 to 348.
    const double attendu[4] = {mx(0.4), my(0.5), mx(0.7), my(0.8)};
    for (int i = 0; i < 4; ++i) {
      double val = 0;
      bool trouve = false, definie = false;
      DEC_LISTE_MOD::DEC_VALEUR_VARIABLE_CODE(345 + i, val, trouve, definie);
      EXPECT_TRUE(definie) << 345 + i;
      EXPECT_NEAR(val, attendu[i], 3e-4) << 345 + i;  // a pixel
    }
    // The echoed lines in the command history; menu 6's action is not echoed.
    const auto& H = seance.historique;
    ASSERT_EQ(H.DS1_TMD_NBCMD, 2);
    EXPECT_EQ(H.DS1_TMD_TABCMD[0].substr(0, 10), "num appui ");
    EXPECT_EQ(H.DS1_TMD_TABCMD[1].substr(0, 31), l[1].substr(0, 31));
  }
};

TEST_F(Session, RejoueeParLaSourceDEvenementsDuPilote) {
  ASSERT_TRUE(ouvrir(true));
  F::GKSC_DELAI_ATTENTE_MS = -1;
  verifier(session());
}

TEST_F(Session, JoueeAvecXdotoolDansUneVraieFenetre) {
  if (!xvfb()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  ASSERT_TRUE(ouvrir(true));
  ASSERT_TRUE(F::GKSC_AFFICHAGE());
  x11 = true;
  verifier(session());
}

}  // namespace

#include <filesystem>

#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/XXDS11_SAV_MOD.hpp"

namespace {

using namespace qor_test_fenetre;
namespace F = GKSC_FENETRE_MOD;

// A save from the mouse-menu window: the screen's frame is laid out again
// (the frame, the drawing zone and the size set the views' next drawing
// reads are the screen's, not the file's) while the screen itself shows
// exactly what it showed, a mark made on the picture included (the picture
// is not erased or drawn again, the frame's outline does not cross the
// bars, the echo lines keep their lines and the histories theirs).
TEST_F(Session, LaSauvegardeRemetLeCadreDeLEcranSansRedessiner) {
  ASSERT_TRUE(ouvrir(true));
  namespace A = DS1_X2A_MOD;
  const std::filesystem::path f =
      std::filesystem::temp_directory_path() / ("qor_cadre_" + std::to_string(::getpid()) + ".ps");
  std::filesystem::remove(f);
  int st = -1;
  P::DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(seance.postes, 15, f.string(), st);
  ASSERT_EQ(st, 0);
  seance.postes.DS1_IPLT[1] = 15;
  // A message and a command line in the echo lines, and a mark on the
  // picture in the middle of the window.
  E::ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 12, "un message !");
  E::DS1_ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 6, "sauver");
  const auto commandes = seance.historique.DS1_TMD_TABCMD;
  const auto messages = seance.historique.DS1_TMD_TABMSG;
  const int nc = seance.historique.DS1_TMD_NBCMD, nm = seance.historique.DS1_TMD_NBMSG;
  ASSERT_GE(nc, 1);
  ASSERT_GE(nm, 1);
  auto& trame = GKSC_TRAME_MOD::GKSC_SURFACES[std::size_t(numero())];
  const std::size_t centre = std::size_t(ht_ / 2) * std::size_t(lt_) + std::size_t(lt_ / 2);
  trame.PIXELS[centre] = std::uint8_t(trame.PIXELS[centre] == 4 ? 5 : 4);
  const std::vector<std::uint8_t> avant = trame.PIXELS;
  const std::array<double, 8> cadre = {seance.cadre.DS1_CADRE_XMIN, seance.cadre.DS1_CADRE_XMAX,
                                       seance.cadre.DS1_CADRE_YMIN, seance.cadre.DS1_CADRE_YMAX,
                                       seance.vue.DSC_XC0[0],       seance.vue.DSC_XC1[0],
                                       seance.vue.DSC_YC0[0],       seance.vue.DSC_YC1[0]};
  const int jeu = seance.vue.DS1_JEU_PARAMETRES;
  ASSERT_EQ(jeu, 1);
  int ier = 0;
  DEC_LECTEUR_MOD::DEC_DEPOSER_LIGNE("SAUVER", ier);
  ASSERT_EQ(ier, 0);
  DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  ::testing::internal::CaptureStdout();
  XXDS11_SAV_MOD::DS1_SAUV_DESSINECRAN_SURFICHIER(seance, true, CAR_MOD::CAR, bloc.VA(), bloc.KA(), {}, {}, ier);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(console.find("erreur"), std::string::npos) << console;
  EXPECT_TRUE(std::filesystem::exists(f));
  EXPECT_EQ(seance.postes.DS1_PRM_IDEV, 1);
  EXPECT_EQ(seance.vue.DS1_JEU_PARAMETRES, jeu);
  const std::array<double, 8> apres = {seance.cadre.DS1_CADRE_XMIN, seance.cadre.DS1_CADRE_XMAX,
                                       seance.cadre.DS1_CADRE_YMIN, seance.cadre.DS1_CADRE_YMAX,
                                       seance.vue.DSC_XC0[0],       seance.vue.DSC_XC1[0],
                                       seance.vue.DSC_YC0[0],       seance.vue.DSC_YC1[0]};
  for (std::size_t i = 0; i < cadre.size(); ++i) EXPECT_DOUBLE_EQ(apres[i], cadre[i]) << i;
  std::size_t differents = 0;
  for (std::size_t i = 0; i < avant.size(); ++i) differents += trame.PIXELS[i] != avant[i];
  EXPECT_EQ(differents, 0u);
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, nc);
  EXPECT_EQ(seance.historique.DS1_TMD_NBMSG, nm);
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD, commandes);
  EXPECT_EQ(seance.historique.DS1_TMD_TABMSG, messages);
  // Drawing goes to the screen's drawing transformation again.
  EXPECT_EQ(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_ITRN[0][1])], 1);
  EXPECT_NE(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_IPOSTE[0])], 1);
  std::filesystem::remove(f);
}

}  // namespace

#include "Graphique/DS1_SOURIS_MOD.hpp"

namespace {

using namespace qor_test_fenetre;
namespace F = GKSC_FENETRE_MOD;

// With the menus' own click analysis: a click in the command echo line
// hands over the empty line and switches typing on; a line typed there is
// the next command; Up ending a typed line gives the mouse back, whose loop
// then recalls the last commands (the newest chosen and confirmed), the
// recalled line handed over with typing still on.
TEST_F(Session, TaperDansLaLigneDEchoEtRappelerLaDerniere) {
  ASSERT_TRUE(ouvrir(true));
  F::GKSC_DELAI_ATTENTE_MS = -1;
  DS1_ANALYSE_MOD::DS1_INSTALLER_SERVICES(seance);
  seance.souris.DS1_SRS = {};
  int s = 1;
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, s);
  const int n = numero();
  auto taper = [n](const std::string& t) {
    for (const char c : t) F::GKSC_POSTER_TOUCHE(n, 0, static_cast<unsigned char>(c));
  };
  auto boucle = [&] {
    DS1_SOURIS_MOD::DS1_MENUSINTERACTIFS(seance.souris, seance.environnement(), seance.vue, CAR_MOD::CAR, bloc.VA(),
                                         bloc.KA(), bloc.VA(), bloc.KA());
  };
  auto drapeaux = [this] {
    bool menu = false, clavier = false;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
    return std::pair{menu, clavier};
  };
  const auto& SB = seance.fenetre.DS1_ENV_DEFIL;
  const double xe = (SB[4] + SB[1]) / 2 / largeur_, ye = 1.6 * SB[3] / hauteur_;
  appui(xe, ye);
  relache(xe, ye);
  boucle();
  EXPECT_EQ(ligne(), "; ");
  EXPECT_EQ(drapeaux(), std::pair(true, true));
  taper("num appui\r");
  std::string l;
  ASSERT_TRUE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l));
  EXPECT_EQ(l, "num appui");
  const auto& H = seance.historique;
  ASSERT_GE(H.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(H.DS1_TMD_TABCMD[std::size_t(H.DS1_TMD_NBCMD - 1)].substr(0, 10), "num appui ");
  const int avant = H.DS1_TMD_NBCMD;
  taper("x");
  F::GKSC_POSTER_TOUCHE(n, 38, 0);  // Up
  F::GKSC_POSTER_TOUCHE(n, 0, 13);  // the newest line chosen
  F::GKSC_POSTER_TOUCHE(n, 0, 13);  // and confirmed unchanged
  ASSERT_TRUE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l));
  EXPECT_EQ(l, "souris");
  boucle();
  EXPECT_EQ(ligne().substr(0, 9), "num appui");
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, avant + 1);  // the recalled line is the newest again
  EXPECT_EQ(drapeaux(), std::pair(true, true));
}

}  // namespace
