// Projects: save, restart and open; interrupted saves; the overwrite
// question; resuming a nested data file after a run; the project listing.
#include "BD/PRJ_PROJET_MOD.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "BaseTest.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "NoyauEssai.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace P = PRJ_PROJET_MOD;
namespace M = MDL_MODELE_MOD;
namespace C = QOR_SAV_COMMONS_MOD;
namespace fs = std::filesystem;

namespace {

std::string LIRE_FICHIER(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
void ECRIRE_FICHIER(const std::string& nom, const std::string& texte) { std::ofstream(nom, std::ios::binary) << texte; }

// A copy of a base file that keeps its holes (its index is mostly holes).
void COPIER(const std::string& de, const std::string& vers) {
  int ier = -1;
  VLD_COPIE_FICHIER_CREUX(de, vers, ier, false);
  ASSERT_EQ(ier, 0) << de;
}

// A 4-byte word written into a file at an offset.
void POSER_MOT(const std::string& f, std::int64_t pos, std::int32_t v) {
  std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(pos);
  io.write(reinterpret_cast<const char*>(&v), 4);
  ASSERT_TRUE(io.good()) << f;
}
std::int32_t LIRE_MOT(const std::string& f, std::int64_t pos) {
  std::int32_t v = 0;
  std::ifstream io(f, std::ios::binary);
  io.seekg(pos);
  io.read(reinterpret_cast<char*>(&v), 4);
  return v;
}

// Where a key of the open base lies in its files: its slot is its data
// record (at (slot - 1) * 16 W bytes); its sub-entity number is the third
// word of its group in the key records (records of 280,576 bytes, the first
// the header, 256 groups of four words each).
struct Cle {
  std::int32_t slot = 0;
  std::int64_t donnees() const { return std::int64_t(slot - 1) * 16 * VLD_COM_MOD::VLD902_NB_POS_1_ENREG; }
  std::int64_t sous_entite() const {
    return (1 + std::int64_t(slot - 1) / 256) * 280576 + std::int64_t((slot - 1) % 256) * 16 + 8;
  }
};
Cle CHERCHER_CLE(const std::string& nom, int se, int bloc) {
  using namespace VLD_COM_MOD;
  for (std::int32_t p = 1; p <= VLD902_NB_ENREGIST_DATA_ACTIF; ++p) {
    const std::int32_t s = VLD903_VPOINT[p];
    const Nom& n = VLD908_DICTIO[VLD903_VNEDIC[s]];
    if (std::string(n.data(), nom.size()) == nom && n[nom.size()] == ' ' && VLD903_VNSENT[s] == se &&
        VLD903_VNBLOC[s] == bloc)
      return {s};
  }
  ADD_FAILURE() << "no key " << nom << " " << se << "/" << bloc;
  return {};
}

// The seals of a project's pair: in the index header record and in the
// first data record, past what the engine writes, each starting with its
// 8-byte mark.
constexpr std::int64_t POS_SCEAU = 4096;

class Projets : public qor_test_bd::BaseTest {
 protected:
  VUES::BlocTravail bloc{1 << 16};
  std::istringstream console;

  void SetUp() override {
    BaseTest::SetUp();
    static bool dico = false;
    if (!dico) {
      std::ifstream f(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dictionnaire");
      int ier = -1;
      DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE(f, ier);
      ASSERT_EQ(ier, 0);
      dico = true;
    }
    QOR_PARAMETRES_MOD::QOR_PARAMETRES_DEFAUTS();
    C::SAV_NOM_ERREUR = {};
    C::SAV_NOM_LISTING = {};
    GST_GESTION_EDITION::GST_INITIALISER();
    DEMARRER();
    const auto n = NOYAU(true);
    qor_test_bd::STRUCTURE_EXEMPLE(n.WB, n.KB, 210);
  }
  void TearDown() override {
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
    QORERR_MOD::QOR_FERMER_FICH_ERREUR();
    UNITES_MOD::FERMER_TOUT();
    M::MDL_MODELE_REINITIALISER();
    BaseTest::TearDown();
  }
  // The kernel at the computation origins of the block (vider: a fresh one).
  qor_test_bd::VuesNoyau NOYAU(bool vider = false) { return qor_test_bd::NOYAU_DANS_BLOC(bloc, vider); }
  qor_test_bd::Image IMAGE() {
    const auto n = NOYAU();
    return qor_test_bd::LIRE_NOYAU(n.WB, n.KB);
  }
  // Node i of the kernel moved to (x, x).
  void DEPLACER_NOEUD(int i, double x) {
    const auto n = NOYAU();
    std::array<double, 2> c = {x, x};
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(1, i, c, n.WB, n.KB, ier);
    ASSERT_EQ(ier, 0);
  }
  // What the start-up does: the block, CAR with the project-name zones, the
  // reader, the kernel zone at the top.
  void DEMARRER() {
    CAR_MOD::CAR.dimensionner(100000);
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 2, bloc.KA(), ier);
    std::int32_t debut = 0;
    QOR_ALLOCATION_TAB_CAR(1, 4 * 256, debut, ier);
    QOR_PARAMETRES_MOD::PRJ_LG_ZONE_NOM = 256;
    P::PRJ_POS_NOM_COURANT = debut + 3 * 256;
    P::PRJ_LG_NOM_COURANT = 0;
    DEC_LECTEUR_MOD::ParamLecteur p;
    p.lg_ligne = 200;
    p.nb_max_niveaux = 4;
    p.capacite_liste = 20;
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, bloc.VA(), bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
    auto& o = C::QOR_ORIGINES_CALCUL;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_REEL, o.reel, bloc.VA(), bloc.KA(), ier);
    o.reel_noyau = o.reel;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_ENTIER, o.entier_noyau, bloc.VA(), bloc.KA(),
                              ier);
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_OCTET, o.octet_noyau, bloc.VA(), bloc.KA(),
                              ier);
  }
  // A new program in the same directory: every module value forgotten, the
  // base created empty.
  void REDEMARRER() {
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    VLD_DEPART_A_FROID();
    int ier = 0;
    qor_test_bd::OUVRIR_BASE(true, ier);
    ASSERT_EQ(ier, 0);
    M::MDL_MODELE_REINITIALISER();
    QOR_PARAMETRES_MOD::QOR_PARAMETRES_DEFAUTS();
    P::PRJ_DONNEES_MODIFIEES = false;
    P::PRJ_FIN_AUTORISEE = true;
    DEC_MOD::DEC_ETAT_LECTEUR = {};
    bloc = VUES::BlocTravail{1 << 16};
    DEMARRER();
    NOYAU(true);
  }
  // The principal decoder's part: the command's keyword left pending.
  void MOT_COMMANDE(const std::string& lignes) {
    console.clear();
    console.str(lignes);
    int ier = 0;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
    ASSERT_EQ(ier, 0);
  }
  int FERMER(const std::string& lignes) {
    MOT_COMMANDE(lignes);
    int action = -1;
    P::PRJ_FERMER_ENREGISTRER_PROJET(1, 7, "BASEIND", 7, "BASEDAT", action, CAR_MOD::CAR, bloc.VA(), bloc.KA());
    if (action == P::ACTION_ROUVRIR_BASE || action == P::ACTION_CONTINUER) {
      std::int32_t etat = 0;
      std::array<std::int32_t, 10> d{};
      int ier = 0;
      VLD_ETAT_BASE(1, etat, d, ier);
      if (etat == 0) qor_test_bd::OUVRIR_BASE(false, ier);
    }
    return action;
  }
  // A save that stops the program between its two renames (run in a child
  // process that ends there).
  void ENREGISTRER_ARRETE(const std::string& lignes) {
    EXPECT_EXIT(
        {
          P::PRJ_ESSAI_ENTRE_RENOMMAGES = [] { std::_Exit(9); };
          FERMER(lignes);
        },
        ::testing::ExitedWithCode(9), "");
  }
  void OUVRIR(const std::string& lignes) {
    MOT_COMMANDE(lignes);
    P::PRJ_OUVERTURE_PROJET(1, 61, 7, "BASEIND", 62, 7, "BASEDAT", CAR_MOD::CAR, bloc.VA(), bloc.KA());
  }
  bool BASE_OUVERTE() {
    std::int32_t etat = 0;
    std::array<std::int32_t, 10> d{};
    int ier = 0;
    VLD_ETAT_BASE(1, etat, d, ier);
    return etat != 0;
  }
};

}  // namespace

TEST_F(Projets, SaveRestartOpenGivesTheSameStructure) {
  const auto reference = IMAGE();
  P::PRJ_DONNEES_MODIFIEES = true;
  EXPECT_EQ(FERMER("ENREGISTRER 'pont'\n"), P::ACTION_ROUVRIR_BASE);
  EXPECT_TRUE(fs::exists("pont.qoi"));
  EXPECT_TRUE(fs::exists("pont.qod"));
  EXPECT_FALSE(fs::exists("pont.qoi.nouveau"));
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  EXPECT_FALSE(P::PRJ_DONNEES_MODIFIEES);

  REDEMARRER();
  EXPECT_TRUE(IMAGE().noeuds.empty());
  OUVRIR("PROJET 'pont'\n");
  EXPECT_TRUE(BASE_OUVERTE());
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  EXPECT_FALSE(P::PRJ_DONNEES_MODIFIEES);
  EXPECT_EQ(M::MDL_DIMENSIONS_STRUCTURE.nb_noeuds, 3);
  const auto image = IMAGE();
  EXPECT_EQ(image.noeuds, reference.noeuds);
  EXPECT_EQ(image.appuis, reference.appuis);
  EXPECT_EQ(image.barres, reference.barres);
  EXPECT_EQ(image.caras, reference.caras);
  EXPECT_FALSE(fs::exists("BASEIND.ancien"));
  // A name given with a final dot names the same project; it is refused
  // while a project is current.
  OUVRIR("PROJET 'pont.'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
}

// A project name loses the white space at both of its ends (blanks, tabs,
// the other control spaces, the no-break space of Windows-1252), whichever
// command reads it: the save names its files without it, the opening of
// that project under the name with other white space around it finds them,
// and the opening of a project to come names it without it too.
TEST_F(Projets, AProjectNameIsReadWithoutTheWhiteSpaceAtItsEnds) {
  struct Cas {
    const char *sauve, *ouvert, *neuf;
  };
  for (const Cas& c : {Cas{" \tpont", "pont\t ", "\tneuf "}, Cas{"pont\xA0", "\xA0pont", " neuf\xA0"},
                       Cas{"\v pont \f", "  pont", "\fneuf\v"}}) {
    SCOPED_TRACE(testing::Message() << '[' << c.sauve << "] [" << c.ouvert << "] [" << c.neuf << ']');
    const auto n = NOYAU(true);
    qor_test_bd::STRUCTURE_EXEMPLE(n.WB, n.KB, 210);
    const auto reference = IMAGE();
    P::PRJ_DONNEES_MODIFIEES = true;
    EXPECT_EQ(FERMER("ENREGISTRER '" + std::string(c.sauve) + "'\n"), P::ACTION_ROUVRIR_BASE);
    EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
    std::vector<std::string> fichiers;
    for (const auto& e : fs::directory_iterator("."))
      if (e.path().extension() == ".qoi" || e.path().extension() == ".qod")
        fichiers.push_back(e.path().filename().string());
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"pont.qod", "pont.qoi"}));
    REDEMARRER();
    OUVRIR("PROJET '" + std::string(c.ouvert) + "'\n");
    EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
    EXPECT_EQ(IMAGE().noeuds, reference.noeuds);  // the project saved, opened
    REDEMARRER();
    OUVRIR("PROJET '" + std::string(c.neuf) + "'\n");
    EXPECT_EQ(P::PRJ_NOM_COURANT(), "neuf");
    fs::remove("pont.qoi"), fs::remove("pont.qod");
    REDEMARRER();
  }
}

TEST_F(Projets, InterruptedSaveKeepsThePreviousProject) {
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'pont'\n");
  const std::string avant = LIRE_FICHIER("pont.qod");
  DEPLACER_NOEUD(2, 77);
  P::PRJ_DONNEES_MODIFIEES = true;
  fs::create_directory("pont.qoi.nouveau");  // the new index cannot be written
  EXPECT_EQ(FERMER("ENREGISTRER\n"), P::ACTION_ROUVRIR_BASE);
  EXPECT_EQ(LIRE_FICHIER("pont.qod"), avant);
  EXPECT_FALSE(fs::exists("pont.qod.nouveau"));
  // The work is not saved: still modified, still the current project's.
  EXPECT_TRUE(P::PRJ_DONNEES_MODIFIEES);
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  fs::remove("pont.qoi.nouveau");

  REDEMARRER();
  OUVRIR("PROJET 'pont'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  EXPECT_EQ(IMAGE().noeuds.at(2)[0], 10.0);  // the structure of the first save
}

// A rename of a save that fails says what stopped it, with the system's
// reason. Before the data file is in place, both copies go and the project
// is as it was; once it is, the new index is kept beside its file, as a
// save stopped there leaves it, so that the next opening completes it.
TEST_F(Projets, ARenameThatFailsSaysWhyAndSweepsTheCopies) {
  struct Cas {
    const char* nom;
    bool entre;            // the index's rename fails (the data file in place)
    const char* fichier;   // the file that becomes a folder, so that the rename fails
    const char* dit;
  };
  const Cas cas[] = {
      {"avant", false, "pont.qod", "pont : renommage de la copie en pont.qod (Is a directory)\n"},
      {"entre", true, "pont.qoi",
       "pont : renommage de la copie en pont.qoi (Is a directory) : pont.qoi.nouveau garde, l'ouverture du projet "
       "acheve l'enregistrement\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"pont.qoi", "pont.qod", "pont.qoi.nouveau", "pont.qod.nouveau"}) fs::remove_all(f);
    P::PRJ_LG_NOM_COURANT = 0;
    P::PRJ_DONNEES_MODIFIEES = true;
    FERMER("ENREGISTRER 'pont'\n");
    const std::string index = LIRE_FICHIER("pont.qoi"), donnees = LIRE_FICHIER("pont.qod");
    const auto dossier = [f = std::string(c.fichier)] {
      fs::remove(f);
      fs::create_directory(f);
    };
    (c.entre ? P::PRJ_ESSAI_ENTRE_RENOMMAGES : P::PRJ_ESSAI_AVANT_RENOMMAGES) = dossier;
    P::PRJ_DONNEES_MODIFIEES = true;
    ::testing::internal::CaptureStdout();
    FERMER("ENREGISTRER\n");
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    P::PRJ_ESSAI_AVANT_RENOMMAGES = nullptr;
    P::PRJ_ESSAI_ENTRE_RENOMMAGES = nullptr;
    EXPECT_NE(sortie.find(std::string(" erreur : projet non enregistre, le travail en cours est garde : ") + c.dit),
              std::string::npos)
        << sortie;
    EXPECT_TRUE(P::PRJ_DONNEES_MODIFIEES);
    EXPECT_FALSE(fs::exists("pont.qod.nouveau"));
    EXPECT_EQ(fs::exists("pont.qoi.nouveau"), c.entre);
    // The data file in place is the new save's; else the index is the
    // previous one (the data file is the folder the test put there).
    if (c.entre)
      EXPECT_TRUE(LIRE_FICHIER("pont.qod") != donnees);
    else
      EXPECT_TRUE(LIRE_FICHIER("pont.qoi") == index);
    fs::remove_all(c.fichier);
  }
}

// A first save that fails names no project: the work stays unsaved.
TEST_F(Projets, AFailedFirstSaveNamesNoProject) {
  P::PRJ_DONNEES_MODIFIEES = true;
  fs::create_directory("neuf.qod.nouveau");  // the new data file cannot be written
  EXPECT_EQ(FERMER("ENREGISTRER 'neuf'\n"), P::ACTION_ROUVRIR_BASE);
  EXPECT_FALSE(fs::exists("neuf.qoi"));
  EXPECT_TRUE(P::PRJ_DONNEES_MODIFIEES);
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "");
  fs::remove("neuf.qod.nouveau");
  EXPECT_EQ(FERMER("ENREGISTRER 'neuf'\n"), P::ACTION_ROUVRIR_BASE);
  EXPECT_TRUE(fs::exists("neuf.qoi"));
  EXPECT_FALSE(P::PRJ_DONNEES_MODIFIEES);
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "neuf");
}

TEST_F(Projets, OverwritingAnotherProjectNeedsTheYesWord) {
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'autre'\n");
  const std::string ancien = LIRE_FICHIER("autre.qoi");
  ASSERT_FALSE(ancien.empty());
  struct Cas {
    const char* reponse;
    bool ecrase;
  };
  const Cas cas[] = {{"\n\n", false}, {"PEUT-ETRE\n\n", false}, {"NON\n\n", false}, {"OUI\n", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    P::PRJ_LG_NOM_COURANT = 0;
    P::PRJ_DONNEES_MODIFIEES = true;
    FERMER(std::string("ENREGISTRER 'autre'\n") + c.reponse);
    EXPECT_EQ(LIRE_FICHIER("autre.qoi") != ancien, c.ecrase);  // a new save: a new seal
    EXPECT_TRUE(BASE_OUVERTE());
  }
}

// Files under a project's names that are not a project's cannot be saved
// over: a user's file under the index's name (not one of the engine's
// index files), a link, a folder, a device or a FIFO. No question is
// asked, message 1126 names the file and what it is, nothing there is
// touched, the work stays unsaved under no project name, and the session
// goes on; the same save under a free name is then made.
TEST_F(Projets, FilesThatAreNoProjectsAreNotSavedOver) {
  ECRIRE_FICHIER("cible", "a garder");
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
    const char* dit;
  };
  const Cas cas[] = {
      {"notes", [] { ECRIRE_FICHIER("notes.qoi", "mes notes"); }, "notes : notes.qoi n'est pas un fichier de projet"},
      {"lien", [] { fs::create_symlink("cible", "lien.qoi"); }, "lien : lien.qoi est un lien symbolique"},
      {"lien_donnees", [] { fs::create_symlink("cible", "lien_donnees.qod"); },
       "lien_donnees : lien_donnees.qod est un lien symbolique"},
      {"dossier", [] { fs::create_directory("dossier.qoi"); }, "dossier : dossier.qoi est un repertoire"},
      {"tube", [] { ASSERT_EQ(::mkfifo("tube.qoi", 0644), 0); }, "tube : tube.qoi est un tube (fifo)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    c.preparer();
    P::PRJ_LG_NOM_COURANT = 0;
    P::PRJ_DONNEES_MODIFIEES = true;
    ::testing::internal::CaptureStdout();
    const int action = FERMER("FINIR '" + std::string(c.nom) + "'\nOUI\n");
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(action, P::ACTION_CONTINUER);
    EXPECT_NE(sortie.find(" erreur : projet non enregistre, le travail en cours est garde : " + std::string(c.dit) +
                          ", laisse tel quel"),
              std::string::npos)
        << sortie;
    EXPECT_EQ(sortie.find("Projet deja existant"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("Projet precedent conserve"), std::string::npos) << sortie;
    EXPECT_TRUE(P::PRJ_DONNEES_MODIFIEES);
    EXPECT_EQ(P::PRJ_NOM_COURANT(), "");
    EXPECT_TRUE(BASE_OUVERTE());
  }
  EXPECT_EQ(LIRE_FICHIER("notes.qoi"), "mes notes");
  EXPECT_EQ(LIRE_FICHIER("cible"), "a garder");
  EXPECT_TRUE(fs::is_symlink("lien.qoi"));
  EXPECT_TRUE(fs::is_directory("dossier.qoi"));
  EXPECT_EQ(fs::symlink_status("tube.qoi").type(), fs::file_type::fifo);
  EXPECT_FALSE(fs::exists("notes.qod"));
  FERMER("ENREGISTRER 'libre'\n");
  EXPECT_TRUE(fs::is_regular_file("libre.qoi"));
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "libre");
}

TEST_F(Projets, FailedOpeningKeepsTheWorkAndNamesNoProject) {
  ECRIRE_FICHIER("casse.qoi", std::string(4096, 'z'));
  ECRIRE_FICHIER("casse.qod", "zz");
  const auto reference = IMAGE();
  OUVRIR("PROJET 'casse'\n");
  EXPECT_TRUE(BASE_OUVERTE());
  EXPECT_EQ(P::PRJ_LG_NOM_COURANT, 0);
  EXPECT_EQ(IMAGE().noeuds, reference.noeuds);  // the work as it was
  EXPECT_FALSE(fs::exists("BASEIND.ancien"));
  EXPECT_FALSE(fs::exists("BASEIND.nouveau"));
  EXPECT_EQ(LIRE_FICHIER("casse.qod"), "zz");
}

TEST_F(Projets, NewNameOnlyRecordsTheProjectAndDestroyProtectsIt) {
  OUVRIR("PROJET 'neuf' CREER\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "neuf");
  EXPECT_FALSE(fs::exists("neuf.qoi"));
  ECRIRE_FICHIER("vieux.qoi", "i");
  ECRIRE_FICHIER("vieux.qod", "d");
  ECRIRE_FICHIER("neuf.qoi", "i");
  MOT_COMMANDE("DETRUIRE PROJET 'neuf'\n");
  P::PRJ_DESTRUCTION_PROJET(CAR_MOD::CAR, bloc.VA(), bloc.KA());
  EXPECT_TRUE(fs::exists("neuf.qoi"));  // the current project is kept
  MOT_COMMANDE("DETRUIRE PROJET 'vieux'\n");
  P::PRJ_DESTRUCTION_PROJET(CAR_MOD::CAR, bloc.VA(), bloc.KA());
  EXPECT_FALSE(fs::exists("vieux.qoi"));
  EXPECT_FALSE(fs::exists("vieux.qod"));
}

TEST_F(Projets, ResumeAfterARunContinuesInTheNestedFile) {
  ECRIRE_FICHIER("a.dat", "1\nLIRE 'b.dat'\n5\n");
  ECRIRE_FICHIER("b.dat", "2 EXECUTER\n3\n4\n");
  int ier = 0;
  QORERR_MOD::QOR_OUVRIR_FICH_ERREUR("erreurs.txt", false, ier);
  DEC_LECTEUR_MOD::DEC_EMPILER_FICHIER("a.dat", ier);
  ASSERT_EQ(ier, 0);
  auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  auto jeton = [&] {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    int st = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, bloc.VA(), bloc.KA(), st);
    EXPECT_EQ(st, 0);
  };
  const int lire = DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT("LIRE");
  const int executer = DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT("EXECUTER");
  for (int n = 0; n < 20; ++n) {
    jeton();
    if (e.type == DEC_MOD::JETON_MOT && e.code == lire) {
      DEC_LECTEUR_MOD::DEC_COMMANDE_LIRE(CAR_MOD::CAR, bloc.VA(), bloc.KA(), ier);
      ASSERT_EQ(ier, 0);
    }
    if (e.type == DEC_MOD::JETON_MOT && e.code == executer) break;
  }
  ASSERT_EQ(e.code, executer);
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  // The run: the whole block and CAR are used; the files are closed.
  QORERR_MOD::QOR_FERMER_FICH_ERREUR();
  DEC_LECTEUR_MOD::DEC_VIDER_PILE();
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
  for (int i = 1; i <= 1000; ++i) bloc.VA()(i) = -1.0;
  CAR_MOD::CAR.dimensionner(100000);

  P::PRJ_LECTURE_PROJET_BD(std::int32_t(bloc.nb_octets()), 2, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(IMAGE().noeuds.size(), 3u);
  std::vector<double> nombres;
  for (int n = 0; n < 12 && nombres.size() < 3; ++n) {
    jeton();
    if (e.type == DEC_MOD::JETON_NOMBRE) nombres.push_back(e.dernier_nombre);
  }
  EXPECT_EQ(nombres, (std::vector<double>{3, 4, 5}));
  // The error file was reopened for appending.
  int s = 0;
  QORERR_MOD::QORERR(1114, 1, s);
  QORERR_MOD::QOR_FERMER_FICH_ERREUR();
  const std::string erreurs = LIRE_FICHIER("erreurs.txt");
  EXPECT_NE(erreurs.find("RAPPEL DES MESSAGES D'ERREUR"), std::string::npos);
  EXPECT_NE(erreurs.find("destruction impossible du projet courant"), std::string::npos);
}

TEST_F(Projets, ListingNamesTheProjectsOfADirectory) {
  fs::create_directory("projets");
  fs::create_directory("projets/d.qoi");
  for (const char* f : {"projets/abcd.qoi", "projets/ABCD.QOI", "projets/x.qoi.bak", "projets/un_nom_de_projet_long.qoi",
                        "projets/abcd.qod"})
    ECRIRE_FICHIER(f, "x");
  int ier = 0;
  GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, 81, 9, "liste.txt", CAR_MOD::CAR, ier);
  ASSERT_EQ(ier, 0);
  P::PRJ_LISTER_PROJETS(81, 7, "projets", CAR_MOD::CAR, bloc.KA(), ier);
  EXPECT_EQ(ier, 0);
  P::PRJ_LISTER_PROJETS(81, 7, "absents", CAR_MOD::CAR, bloc.KA(), ier);
  EXPECT_EQ(ier, 0);
  UNITES_MOD::FERMER(81);
  const std::string l = LIRE_FICHIER("liste.txt");
  const std::size_t t = l.find("--- LISTE DES PROJETS ---");
  ASSERT_NE(t, std::string::npos);
  // Columns 24 to 48 of the title, after the listing's leading blank.
  EXPECT_EQ(t - l.rfind('\n', t), 25u);
  EXPECT_NE(l.find("\n     abcd\n"), std::string::npos);
  EXPECT_NE(l.find("\n     un_nom_de_projet_long\n"), std::string::npos);
  EXPECT_EQ(l.find("ABCD"), std::string::npos);
  EXPECT_EQ(l.find("x.qoi"), std::string::npos);
  EXPECT_EQ(l.find("     d\n"), std::string::npos);
  EXPECT_FALSE(fs::exists("tmp.qor"));
}

// A save stopped between its two renames (the program ends there: the new
// data file is in place, the new index beside the old one) is completed at
// the next opening from the index left beside, which carries the same save
// generation: the project opens as the second save, whole, and says so. A
// pair of the two saves with nothing left beside is refused, the work kept.
TEST_F(Projets, ASaveStoppedBetweenItsRenamesIsCompletedAtOpening) {
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'pont'\n");
  COPIER("pont.qoi", "premier.qoi");
  DEPLACER_NOEUD(2, 77);
  P::PRJ_DONNEES_MODIFIEES = true;
  ENREGISTRER_ARRETE("ENREGISTRER\n");
  ASSERT_TRUE(fs::exists("pont.qoi.nouveau"));
  EXPECT_FALSE(fs::exists("pont.qod.nouveau"));
  EXPECT_EQ(VLD_LIRE_SCEAUX("pont.qoi", "pont.qod").etat, SCEAU_GENERATIONS);
  COPIER("pont.qoi.nouveau", "index_neuf");
  COPIER("pont.qod", "melange.qod");
  COPIER("premier.qoi", "melange.qoi");

  REDEMARRER();
  QORERR_MOD::QORERR_RAZ_COMPTEURS();
  const auto vide = IMAGE();
  OUVRIR("PROJET 'melange'\n");
  EXPECT_EQ(P::PRJ_LG_NOM_COURANT, 0);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 1);  // 1123: two saves
  EXPECT_EQ(IMAGE().noeuds, vide.noeuds);
  OUVRIR("PROJET 'pont'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  EXPECT_EQ(IMAGE().noeuds.at(2)[0], 77.0);  // the second save
  EXPECT_FALSE(fs::exists("pont.qoi.nouveau"));
  EXPECT_EQ(VLD_COMPARER_FICHIERS_CREUX("pont.qoi", "index_neuf"), 0);
  EXPECT_EQ(VLD_VERIFIER_SCEAUX("pont.qoi", "pont.qod").etat, SCEAU_VALIDE);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 1);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), 1);  // 1136: completed
}

// The copies a killed save or opening left beside their files: those of
// the work base go (the run's own), and a project's when no unfinished save
// needs them, they are the user's, unchanged for an hour and no save holds
// them; the index a save stopped between its renames left beside its
// project completes it at the next opening. A file of the user's that only
// ends as a copy does, a link, a fresh copy and a copy held are left.
TEST_F(Projets, TheCopiesOfAKilledSaveGoWhenNoSaveNeedsThem) {
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'pont'\n");
  DEPLACER_NOEUD(2, 77);
  P::PRJ_DONNEES_MODIFIEES = true;
  ENREGISTRER_ARRETE("ENREGISTRER\n");
  ASSERT_TRUE(fs::exists("pont.qoi.nouveau"));
  // A save of "autre" killed while copying, a first save of "seul" killed
  // before its renames, a save of "tenu" under way.
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("FERMER 'autre'\n");
  const std::vector<std::string> restes = {"autre.qoi.nouveau", "autre.qod.nouveau", "seul.qoi.nouveau",
                                           "seul.qod.nouveau"};
  const std::vector<std::string> gardes = {"notes.nouveau", "tenu.qod.nouveau", "frais.qod.nouveau"};
  for (const auto& f : restes) ECRIRE_FICHIER(f, "copie coupe");
  for (const auto& f : gardes) ECRIRE_FICHIER(f, "a garder");
  fs::create_symlink("pont.qod", "lien.qod.nouveau");
  for (const auto& f : {"BASEIND.nouveau", "BASEDAT.nouveau", "BASEIND.ancien", "BASEDAT.ancien"})
    ECRIRE_FICHIER(f, "base d'une ouverture arretee");
  // Two hours old, but the fresh one.
  const timespec vieux[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
  for (const auto& f : {"pont.qoi.nouveau", "autre.qoi.nouveau", "autre.qod.nouveau", "seul.qoi.nouveau",
                        "seul.qod.nouveau", "notes.nouveau", "tenu.qod.nouveau"})
    ASSERT_EQ(::utimensat(AT_FDCWD, f, vieux, 0), 0) << f;
  const int tenu = ::open("tenu.qod.nouveau", O_RDONLY);
  ASSERT_EQ(::flock(tenu, LOCK_SH), 0);

  EXPECT_EQ(P::PRJ_BALAYER_COPIES("BASEIND", "BASEDAT"), 8);
  ::close(tenu);
  for (const auto& f : restes) EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto& f : {"BASEIND.nouveau", "BASEDAT.nouveau", "BASEIND.ancien", "BASEDAT.ancien"})
    EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto& f : gardes) EXPECT_EQ(LIRE_FICHIER(f), "a garder") << f;
  EXPECT_TRUE(fs::is_symlink("lien.qod.nouveau"));
  for (const auto& f : {"pont.qoi", "pont.qod", "pont.qoi.nouveau", "autre.qoi", "autre.qod"})
    EXPECT_TRUE(fs::exists(f)) << f;
  // A save into another folder sweeps that folder first.
  fs::create_directory("sous");
  ECRIRE_FICHIER("sous/x.qoi.nouveau", "copie coupe");
  ASSERT_EQ(::utimensat(AT_FDCWD, "sous/x.qoi.nouveau", vieux, 0), 0);
  REDEMARRER();
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'sous/p'\n");
  EXPECT_TRUE(fs::exists("sous/p.qoi"));
  EXPECT_FALSE(fs::exists("sous/x.qoi.nouveau"));
  REDEMARRER();
  OUVRIR("PROJET 'pont'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  EXPECT_EQ(IMAGE().noeuds.at(2)[0], 77.0);  // the second save, completed
}

// A first save stopped between its renames left no index at all: the name
// is the project to complete, not a new one.
TEST_F(Projets, AFirstSaveStoppedBetweenItsRenamesIsCompletedToo) {
  DEPLACER_NOEUD(2, 55);
  P::PRJ_DONNEES_MODIFIEES = true;
  ENREGISTRER_ARRETE("ENREGISTRER 'neuf'\n");
  ASSERT_FALSE(fs::exists("neuf.qoi"));
  REDEMARRER();
  OUVRIR("PROJET 'neuf'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "neuf");
  EXPECT_EQ(IMAGE().noeuds.at(2)[0], 55.0);
  EXPECT_TRUE(fs::exists("neuf.qoi"));
}

// Damaged copies of a saved project, each refused (message 1123) with the
// work kept as it was and no project named. Before the seal every one of
// them opened: a key's sub-entity number changed in the index (a record of
// the project vanishes), the fingerprint's key moved away (nothing to
// compare), a stored value changed in a record outside the decoding state,
// the fingerprint's mark word zeroed. Without the seals, a state written by
// this version, or one whose mark word is zeroed, is refused as well.
TEST_F(Projets, DamagedProjectsAreRefused) {
  qor_test_bd::ECRIRE_MOTS("+RES", 1, {10, 20, 30, 40});
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'pont'\n");
  const Cle res = CHERCHER_CLE("+RES", 1, 1), empreinte = CHERCHER_CLE("+j", 3, 1);
  ASSERT_GT(res.slot, 0);
  ASSERT_GT(empreinte.slot, 0);
  ASSERT_NE(LIRE_MOT("pont.qod", empreinte.donnees()), 0);
  // Another work, to be kept as it is by every refused opening.
  REDEMARRER();
  {
    const auto n = NOYAU(true);
    qor_test_bd::STRUCTURE_EXEMPLE(n.WB, n.KB, 210);
  }
  DEPLACER_NOEUD(1, 5);
  const auto travail = IMAGE();
  struct Cas {
    const char* quoi;
    const char* fichier;
    std::vector<std::pair<std::int64_t, std::int32_t>> mots;
  } cas[] = {
      {"index: a record's sub-entity number", ".qoi", {{res.sous_entite(), 2}}},
      {"index: the fingerprint's key", ".qoi", {{empreinte.sous_entite(), 4}}},
      {"data: a value outside the decoding state", ".qod", {{res.donnees() + 8, 31}}},
      {"data: the fingerprint's mark word zeroed", ".qod", {{empreinte.donnees(), 0}}},
  };
  auto essayer = [&](const std::string& quoi, const std::function<void()>& abimer) {
    SCOPED_TRACE(quoi);
    for (const char* e : {".qoi", ".qod"}) COPIER(std::string("pont") + e, std::string("abime") + e);
    abimer();
    QORERR_MOD::QORERR_RAZ_COMPTEURS();
    OUVRIR("PROJET 'abime'\n");
    EXPECT_EQ(P::PRJ_LG_NOM_COURANT, 0);
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 1);
    EXPECT_TRUE(BASE_OUVERTE());
    EXPECT_EQ(IMAGE().noeuds, travail.noeuds);
  };
  for (const Cas& c : cas)
    essayer(c.quoi, [&] {
      for (const auto& [pos, v] : c.mots) POSER_MOT(std::string("abime") + c.fichier, pos, v);
    });
  // Both seals' marks zeroed: the pair looks older than the seals, but its
  // state was written by this version (or its fingerprint is off).
  essayer("seals removed", [&] {
    POSER_MOT("abime.qoi", POS_SCEAU, 0);
    POSER_MOT("abime.qod", POS_SCEAU, 0);
  });
  essayer("seals removed, mark word zeroed", [&] {
    POSER_MOT("abime.qoi", POS_SCEAU, 0);
    POSER_MOT("abime.qod", POS_SCEAU, 0);
    POSER_MOT("abime.qod", empreinte.donnees(), 0);
  });
  P::PRJ_DONNEES_MODIFIEES = false;
  OUVRIR("PROJET 'pont'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "pont");
  EXPECT_NE(IMAGE().noeuds, travail.noeuds);
  EXPECT_EQ(IMAGE().noeuds.size(), 3u);
}

// A project of the earlier layout (no seals, a fingerprint of mark 1) opens
// unchecked and says so once (message 1137); saved again it is sealed.
TEST_F(Projets, AProjectOfTheEarlierLayoutOpensAndIsSealedAtItsNextSave) {
  P::PRJ_DONNEES_MODIFIEES = true;
  FERMER("ENREGISTRER 'ancien'\n");
  const Cle empreinte = CHERCHER_CLE("+j", 3, 1);
  REDEMARRER();
  POSER_MOT("ancien.qoi", POS_SCEAU, 0);
  POSER_MOT("ancien.qod", POS_SCEAU, 0);
  POSER_MOT("ancien.qod", empreinte.donnees(), 1);
  ASSERT_EQ(VLD_LIRE_SCEAUX("ancien.qoi", "ancien.qod").etat, SCEAU_ABSENT);
  QORERR_MOD::QORERR_RAZ_COMPTEURS();
  OUVRIR("PROJET 'ancien'\n");
  EXPECT_EQ(P::PRJ_NOM_COURANT(), "ancien");
  EXPECT_EQ(IMAGE().noeuds.size(), 3u);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ATTENTIONS(), 1);
  EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 0);
  FERMER("ENREGISTRER\n");
  EXPECT_EQ(VLD_VERIFIER_SCEAUX("ancien.qoi", "ancien.qod").etat, SCEAU_VALIDE);
}
