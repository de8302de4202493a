// Test fixture of the drawing views: the model fixture (reader, kernel
// zone, model commands), a base open for the named lists of the selection,
// the shipped drawing parameters, and the drawing layer with a PostScript
// file workstation as the output being drawn. The strokes of a saved file
// are read back by ghostscript: each stroked path with its colour, in
// PostScript points of the page.
#pragma once

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Modele/MODELE_ESSAI.hpp"
#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Graphique/DS1_COMMANDES_MOD.hpp"
#include "Graphique/DS1_INIT_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace essai_vues {

namespace fs = std::filesystem;

// One stroked path: its points in points of the page and its colour.
struct Trait {
  std::vector<std::array<double, 2>> pts;
  std::array<double, 3> rgb{};
  int page = 1;
};

inline std::string programme(const std::string& nom) {
  for (const char* d : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
    if (fs::exists(std::string(d) + nom)) return std::string(d) + nom;
  return {};
}

inline bool couche_ouverte() {
  int e = 0;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  return e != 0;
}

// The strokes of a PostScript file as ghostscript paints them, each with
// its page (from 1).
inline std::vector<Trait> lire_traits(const fs::path& p) {
  const fs::path pro = p.string() + ".espion.ps", sortie = p.string() + ".traits";
  {
    std::ofstream f(pro);
    f << "/qor_pt { transform matrix defaultmatrix itransform exch ( ) print 20 string cvs print ( ) print"
         " 20 string cvs print } bind def\n"
         "/stroke { currentrgbcolor 3 -1 roll (T ) print 20 string cvs print ( ) print exch 20 string cvs "
         "print ( ) print 20 string cvs print { (\\nM) print qor_pt } { (\\nL) print qor_pt } "
         "{ pop pop pop pop pop pop } { } pathforall (\\nF\\n) print newpath } bind def\n"
         "/showpage { (\\nP\\n) print showpage } bind def\n";
  }
  std::vector<std::string> args = {"-q", "-dNOSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", pro.string(),
                                   p.string()};
  int etat = -1;
  QOR_LANCER_PROGRAMME(programme("gs"), args, sortie.string(), etat);
  EXPECT_EQ(etat, 0);
  std::vector<Trait> t;
  std::ifstream f(sortie);
  std::string mot;
  Trait cour;
  int page = 1;
  while (f >> mot) {
    if (mot == "T") {
      cour = Trait{};
      cour.page = page;
      f >> cour.rgb[0] >> cour.rgb[1] >> cour.rgb[2];
    } else if (mot == "M" || mot == "L") {
      std::array<double, 2> q{};
      f >> q[0] >> q[1];
      cour.pts.push_back(q);
    } else if (mot == "F") {
      t.push_back(cour);
    } else if (mot == "P") {
      ++page;
    }
  }
  return t;
}

// The session of the case being run: a test's command handlers of the
// decoder (plain functions) reach it here.
inline DS1_SEANCE::Seance* SEANCE_COURANTE = nullptr;

class Vues : public essai_modele::Modele {
 protected:
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for each case
  fs::path ancien, dossier;
  int base_avant = 0, niveau_avant = 0;

  void SetUp() override {
    essai_modele::Modele::SetUp();
    SEANCE_COURANTE = &seance;
    base_avant = QOR_PARAMETRES_MOD::BD_NUM_BASE;
    niveau_avant = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION;
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
    ancien = fs::current_path();
    dossier = fs::temp_directory_path() / ("qor_vues_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    fs::current_path(dossier);
    if (!VLD_COM_MOD::VLD_COM_TABLES_ALLOUEES()) VLD_DEPART_A_FROID_0(1024);
    VLD_DEPART_A_FROID();
    int ier = 0;
    VLD_OUVERTURE_BASE(true, 1, 61, 7, "BASEIND", 62, 7, "BASEDAT", ier);
    ASSERT_EQ(ier, 0);
    std::ifstream f(essai_modele::chemin_source("share/qor.par.dessin"));
    int statut = -1;
    DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN(seance.parametres, f, statut);
    ASSERT_EQ(statut, 0);
    int non = 0;
    DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 1, non);
  }
  void TearDown() override {
    fermer_fichier();
    DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    if (couche_ouverte()) BEK_TRNS_MOD::BEK_FERMER_BEK();
    GKSETAT_MOD::GKS_ARRETER_GKS();
    VLD_DEPART_A_FROID();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = base_avant;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = niveau_avant;
    fs::current_path(ancien);
    std::error_code ec;
    if (!std::getenv("QOR_GARDER_ESSAI")) fs::remove_all(dossier, ec);
    essai_modele::Modele::TearDown();
    SEANCE_COURANTE = nullptr;
    // The reader's zone goes with the fixture (the drawing format goes with
    // its session): the next fixtures of this program find none, as at start.
    DEC_MOD::DEC_ETAT_LECTEUR.init = false;
  }

  // The drawing state of an opened drawing mode, the format in the kernel
  // zone, without any workstation.
  void ouvrir_vues() { DS1_X2D_MOD::DS1_X2D_OUVERTURE_VUES(seance, CAR_MOD::CAR, WB(), KB()); }

  // The drawing mode opened on the screen driver, by default without a
  // display (the window is a raster), the drawing commands in the
  // fixture's decoder.
  void ouvrir_ecran(const std::string& affichage = "") {
    ::setenv("DISPLAY", affichage.c_str(), 1);
    GKSC_FENETRE_MOD::GKSC_OUBLIER_ECRAN();
    QOR_CHN_MOD::QOR_CHN_INITIALISER((fs::path(QOR_RUNTIME_DIR) / "qor").string(), 0, "");
    bool menu = false, clavier = true;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, menu, clavier);
    bool actif = false;
    ::testing::internal::CaptureStdout();
    DS1_INIT_MOD::DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(seance, false, true, CAR_MOD::CAR, KA(), WB(), KB(), actif);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(actif);
  }
  // The drawing commands, with this case's session, then the others.
  void commande(int code, int& ier) override {
    if (const auto* c = DS1_COMMANDES_MOD::DS1_CHERCHER_COMMANDE(code)) {
      DEC_MOD::DEC_CODE_COMMANDE = code;
      return c->executer(seance, CAR_MOD::CAR, VA(), KA(), WB(), KB(), ier);
    }
    essai_modele::Modele::commande(code, ier);
  }

  // The drawing layer and a PostScript file workstation (type 15) as the
  // output being drawn, then the drawing state of an opened drawing mode.
  fs::path ouvrir_fichier(const std::string& nom, int type = 15) {
    if (!couche_ouverte()) {
      QOR_BEKGKS_IHM::GKS_PARAMETRER_GKS0(std::string(QOR_RUNTIME_DIR) + "/ressources/gks/param.gks");
      QOR_BEKGKS_IHM::BEK_OUVRIR_BEK0(6, -1);
    }
    const fs::path p = dossier / nom;
    seance.postes.DS1_IWD_NOM[2] = p.string();
    seance.postes.DS1_IWD_IWTRA[2] = -std::abs(seance.postes.DS1_IWD_IWTRA[2]);
    int ligne = 0, statut = -1;
    XXDS7_PIL_MOD::DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(seance.postes, 5, type, ligne, statut);
    EXPECT_EQ(statut, 0);
    seance.postes.DS1_IPLT[1] = type;
    seance.postes.DS1_ICOUL[1] = 1;
    seance.postes.DS1_PRM_IDEV = 2;
    ouvrir_vues();
    return p;
  }
  void fermer_fichier() {
    if (seance.postes.DS1_PRM_IPOSTE[1] != 0) {
      BEK_TRNS_MOD::BEK_FERMER_POSTE(seance.postes.DS1_PRM_IPOSTE[1]);
      seance.postes.DS1_PRM_IPOSTE[1] = 0;
      UNITES_MOD::FERMER(std::abs(seance.postes.DS1_IWD_IWTRA[2]));
    }
    seance.postes.DS1_PRM_IDEV = 1;
  }

  // The strokes of a PostScript file as ghostscript paints them.
  static std::vector<Trait> traits(const fs::path& p) { return lire_traits(p); }
};

}  // namespace essai_vues
