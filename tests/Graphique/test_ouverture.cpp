// Opening and closing the drawing mode: the layer and the screen
// workstation of the current screen driver with its two transformations, in
// memory without a display and as a real X11 window under Xvfb; the keyboard
// layout; every failure of the screen driver said by message 1063 with the
// layer closed again, so that the next opening starts afresh.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../Gksfen/xvfb_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace {

namespace fs = std::filesystem;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

constexpr int ACTIVE = 1;  // state of an active transformation of the layer

int ETAT_NOYAU() {
  int e = 0;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  return e;
}

int COMPTER(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

class ModeDessin : public ::testing::Test {
 protected:
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for each case
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    PROGRAMME_DANS(QOR_RUNTIME_DIR);
    bool menu = false, clavier = false;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
    // The drawing parameters given, as PARAMDESSIN gives them.
    std::ifstream f(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
    int statut = -1;
    DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
    ASSERT_EQ(statut, 0);
  }
  void TearDown() override {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_PARAM);
    DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    serveur_.arreter();
    if (!temp_.empty()) fs::remove_all(temp_);
  }
  static void PROGRAMME_DANS(const fs::path& rep) {
    QOR_CHN_MOD::QOR_CHN_INITIALISER((rep / "qor").string(), 0, "");
  }
  // Opens the drawing mode; the console output in `sortie`.
  bool ouvrir(std::string& sortie) {
    bool actif = true;
    CaptureStdout();
    DS1_INIT_MOD::DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(seance, true, true, CAR_MOD::CAR, {}, {}, {}, actif);
    sortie = GetCapturedStdout();
    return actif;
  }
  // A program directory of the test's own: a copy of the graphics
  // resources, a connection file of its own making.
  fs::path programme_de_test() {
    temp_ = fs::temp_directory_path() / ("qor_dessin_" + std::to_string(::getpid()));
    fs::remove_all(temp_);
    fs::create_directories(temp_ / "ressources" / "bekgks");
    fs::copy(fs::path(QOR_RUNTIME_DIR) / "ressources" / "gks", temp_ / "ressources" / "gks");
    PROGRAMME_DANS(temp_);
    return temp_ / "ressources" / "bekgks" / "win.cnx";
  }
  // The screen driver's description in the copy named `pil`.
  void description_ecran(const std::string& pil) {
    const fs::path p = temp_ / "ressources" / "gks" / "param.gks";
    std::ifstream in(p);
    std::string texte, l;
    while (std::getline(in, l)) texte += (l.rfind("1 '", 0) == 0 ? "1 '" + pil + "'" : l) + "\n";
    in.close();
    std::ofstream(p) << texte;
  }
  bool xvfb() {
    if (qor_test_x11::PROGRAMME("xdotool").empty() || !serveur_.demarrer()) return false;
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    return true;
  }
  // The name of the X window, "" when it does not exist.
  static std::string nom_fenetre(unsigned long f) {
    const fs::path t = fs::temp_directory_path() / ("qor_dessin_nom_" + std::to_string(::getpid()));
    int etat = 0;
    QOR_LANCER_PROGRAMME(qor_test_x11::PROGRAMME("xdotool"), {"getwindowname", std::to_string(f)}, t.string(), etat);
    std::ifstream in(t);
    std::string nom;
    std::getline(in, nom);
    fs::remove(t);
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0 ? nom : std::string();
  }
  qor_test_x11::Xvfb serveur_;
  fs::path temp_;
};

// Opened before the drawing parameters were given, the drawing mode reads
// them from the parameter file's drawing section (unit 60, at the section)
// as PARAMDESSIN does, and says so; opened again it reads nothing more.
// A section that does not read (a word for the first margin, a value no
// double holds in its last records, the file cut in the middle of the
// section) leaves the mode closed, said, and names PARAMDESSIN; none of
// its values is taken, so that opening again reads it again, and fails
// again, said.
TEST_F(ModeDessin, SansParamdessinLaSectionDuFichierEstLue) {
  const fs::path d = fs::temp_directory_path() / ("qor_dessin_par_" + std::to_string(::getpid()));
  fs::create_directories(d);
  std::ifstream in(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
  const std::string section((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first 40 of its 65 records; the section with its last record 1E999.
  std::string moitie, fin_illisible;
  {
    std::istringstream lignes(section);
    std::string l;
    for (int n = 1; std::getline(lignes, l); ++n) {
      if (n <= 40) moitie += l + "\n";
      fin_illisible += (n == 65 ? "1E999" : l) + "\n";
    }
  }
  const struct {
    const char* nom;
    std::string texte;
    bool ouvert;
    const char* dit;
  } cas[] = {
      {"lue", "ligne avant la section\n" + section, true,
       "attention : DESSIN sans PARAMDESSIN : parametres de dessin de qor.par pris, comme par PARAMDESSIN"},
      {"illisible", "ligne avant la section\nmarge\n" + section, false,
       "erreur : DESSIN sans PARAMDESSIN : parametres de dessin de qor.par illisibles, mode dessin non ouvert"},
      {"illisible a la fin", "ligne avant la section\n" + fin_illisible, false,
       "erreur : DESSIN sans PARAMDESSIN : parametres de dessin de qor.par illisibles, mode dessin non ouvert"},
      {"coupee", "ligne avant la section\n" + moitie, false,
       "erreur : DESSIN sans PARAMDESSIN : parametres de dessin de qor.par illisibles, mode dessin non ouvert"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    seance.parametres = {};
    ASSERT_TRUE(DS1_LEC_FICHPARAM_MOD::DS1_PARAMETRES_VIDES(seance.parametres));
    std::ofstream(d / c.nom) << c.texte;
    int ier = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(UNITES_MOD::UNITE_PARAM, (d / c.nom).string(), UNITES_MOD::ACCES_LECTURE, ier);
    ASSERT_EQ(ier, 0);
    std::string ligne;
    UNITES_MOD::LIRE_LIGNE(UNITES_MOD::UNITE_PARAM, ligne, ier);  // the dictionary's place
    std::string sortie;
    EXPECT_EQ(ouvrir(sortie), c.ouvert) << sortie;
    EXPECT_EQ(COMPTER(sortie, c.dit), 1) << sortie;
    if (c.ouvert) {
      // The values of the section: the frame in colour 2, a 1 cm outer margin.
      EXPECT_EQ(seance.parametres.DR1_ICOUL_CADRE, 2);
      EXPECT_GT(seance.parametres.DR1_XMGEXT[0], 0.0);
      DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
      EXPECT_TRUE(ouvrir(sortie)) << sortie;
      EXPECT_EQ(COMPTER(sortie, "PARAMDESSIN"), 0) << sortie;
      DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
    } else {
      EXPECT_EQ(ETAT_NOYAU(), 0);
      EXPECT_EQ(COMPTER(sortie, "attention"), 0) << sortie;
      EXPECT_TRUE(DS1_LEC_FICHPARAM_MOD::DS1_PARAMETRES_VIDES(seance.parametres));
      EXPECT_FALSE(ouvrir(sortie)) << sortie;
      EXPECT_EQ(COMPTER(sortie, c.dit), 1) << sortie;
    }
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_PARAM);
  }
  fs::remove_all(d);
}

// Without a display the drawing mode opens on the window's raster alone,
// says so once over two openings, and closes the layer each time.
TEST_F(ModeDessin, SansEcranSOuvreEnMemoireEtSeFermeDeuxFois) {
  std::string sortie, tout;
  for (int fois = 0; fois < 2; ++fois) {
    ASSERT_TRUE(ouvrir(sortie)) << sortie;
    tout += sortie;
    EXPECT_EQ(seance.postes.DS1_PRM_IPOSTE[0], 1) << fois;
    // The workstation's own transformation is 1; the frame and the drawing
    // take the first two numbered ones after the four workstations'.
    EXPECT_EQ(seance.postes.DS1_PRM_ITRN[0][0], 5) << fois;
    EXPECT_EQ(seance.postes.DS1_PRM_ITRN[0][1], 6) << fois;
    EXPECT_EQ(seance.postes.DR1_XFENET[0], 0.14000000059604645) << fois;
    EXPECT_NE(ETAT_NOYAU(), 0) << fois;
    // The keyboard layout leaves the drawing transformation alone active.
    EXPECT_EQ(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[6], ACTIVE) << fois;
    EXPECT_NE(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[1], ACTIVE) << fois;
    EXPECT_NE(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[5], ACTIVE) << fois;
    DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
    EXPECT_EQ(seance.postes.DS1_PRM_IPOSTE[0], 0) << fois;
    EXPECT_EQ(ETAT_NOYAU(), 0) << fois;
  }
  EXPECT_EQ(COMPTER(tout, "pas d'ecran X11"), 1) << tout;
  EXPECT_EQ(COMPTER(tout, "erreur"), 0) << tout;
}

// Read from a data file (no console level), the window is in the keyboard
// mode; the menu flag is left as it was.
TEST_F(ModeDessin, LaLectureHorsConsoleMetLeModeClavier) {
  bool menu = true, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
  std::string sortie;
  ASSERT_TRUE(ouvrir(sortie)) << sortie;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
  EXPECT_TRUE(menu);
  EXPECT_TRUE(clavier);
}

// Every way the screen driver can fail leaves the drawing mode closed with
// message 1063 (screen driver), the layer and the kernel closed again, and a
// later opening with a sound driver goes through.
TEST_F(ModeDessin, UnPiloteEcranQuiEchoueLaisseToutFerme) {
  struct Cas {
    const char* quoi;
    int type;          // screen driver type
    const char* pil;   // its description file
    bool cnx_bloque;   // its folder is a plain file: no connection file there
    const char* dit;   // what the console says besides the message
  };
  const Cas cas[] = {
      {"type hors de la liste des ecrans", 19, "ecran.pil", false, ""},
      {"description du pilote absente", 1, "absent.pil", false, "ierr, iproc"},
      {"fichier de connexion illisible", 1, "ecran.pil", true, "Probleme d'ouverture du fichier : "},
  };
  const fs::path cnx = programme_de_test(), dossier = cnx.parent_path();
  for (const Cas& c : cas) {
    fs::remove_all(dossier);
    if (c.cnx_bloque)
      std::ofstream(dossier) << "pas un dossier\n";
    else
      fs::create_directory(dossier);
    description_ecran(c.pil);
    seance.postes.DS1_IPLT[0] = c.type;
    std::string sortie;
    EXPECT_FALSE(ouvrir(sortie)) << c.quoi;
    EXPECT_EQ(COMPTER(sortie, "erreur : erreur ouverture pilote graphique ecran"), 1) << c.quoi << "\n" << sortie;
    if (*c.dit) {
      EXPECT_EQ(COMPTER(sortie, c.dit), 1) << c.quoi << "\n" << sortie;
    }
    EXPECT_EQ(seance.postes.DS1_PRM_IPOSTE[0], 0) << c.quoi;
    EXPECT_EQ(ETAT_NOYAU(), 0) << c.quoi;
  }
  // A missing connection file is made, and the window takes the driver's
  // default name.
  fs::remove_all(dossier);
  fs::create_directory(dossier);
  description_ecran("ecran.pil");
  seance.postes.DS1_IPLT[0] = 1;
  std::string sortie;
  EXPECT_TRUE(ouvrir(sortie)) << sortie;
  EXPECT_TRUE(fs::is_regular_file(cnx));
}

// On a display the screen workstation is a real window named by the
// connection file; closing destroys it, reopening makes a new one.
TEST_F(ModeDessin, SurUnEcranXLaFenetreVitEtMeurtAvecLeMode) {
  if (!xvfb()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  for (int fois = 0; fois < 2; ++fois) {
    std::string sortie;
    ASSERT_TRUE(ouvrir(sortie)) << sortie;
    EXPECT_EQ(COMPTER(sortie, "pas d'ecran"), 0) << sortie;
    ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
    const unsigned long f = GKSC_FENETRE_MOD::GKSC_FENETRE_X11(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
    ASSERT_NE(f, 0u);
    EXPECT_EQ(nom_fenetre(f), "QOR") << fois;
    DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
    EXPECT_EQ(nom_fenetre(f), "") << fois;
    EXPECT_EQ(ETAT_NOYAU(), 0);
  }
}

// The layout of a window 0.40 m wide and 0.30 m high, by hand: u = W/150,
// e = 2.1f W/100, t = 3H/100, g = W/10, the bottom band 3.3f e.
TEST(DispositionFenetre, LesGrandeursDeLaFenetreParLesFormules) {
  namespace E = DS1_INIT_ENV_MOD;
  DS1_SEANCE::Seance seance;
  E::DS1_CALCUL_DISPOSITION(seance.fenetre, 0.40, 0.30);
  const double e = 2.0999999046325684 * 0.40 / 100;
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_PAS, 0.40 / 150);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_EPDEFIL, e);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_XDEFIL, 0.40 - e);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_HBAS, 3.299999952316284 * e);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_HBARRE, 0.009);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_YBARRE, 0.291);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_LGAUCHE, 0.04);
}

}  // namespace
