// An in-process bench of the decoder: a fresh base in a directory of its
// own, the dictionary, the reader on a console made of a string, a kernel
// zone of 28 MiB and one constant steel for every bar in place of the
// materials' subsystem; commands run as the principal decoder dispatches
// them. One at a time in a process (the program's state is global).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/CHG_INSTALLER_MOD.hpp"
#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Veld/VELD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace banc_decodage {

namespace fs = std::filesystem;

class BancDecodage {
 public:
  VUES::BlocTravail bloc{1 << 20};
  VUES::BlocTravail noyau{std::int64_t(28) << 20};
  std::istringstream console;
  fs::path ancien, rep;
  std::map<std::int32_t, MDL_VOISINS_MOD::MateriauBarre> materiaux;

  VUES::VueV VA() { return bloc.VA(); }
  VUES::VueK KA() { return bloc.KA(); }
  VUES::VueV WB() { return noyau.VA(); }
  VUES::VueK KB() { return noyau.KA(); }

  // `liste`: the reader's list capacity (a range "1 A n" takes n places).
  explicit BancDecodage(const std::string& nom, int liste = 2000) {
    ouvrir_base(nom);
    int ier = 0;
    std::ifstream d(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dictionnaire");
    DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE(d, ier);
    if (ier != 0) throw std::runtime_error("dictionnaire");
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    PRS_MOD::PRS_INDEX_INVALIDER();
    CAR_MOD::CAR.dimensionner(200000);
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KA(), ier);
    DEC_LECTEUR_MOD::ParamLecteur p;
    p.lg_ligne = 400;
    p.capacite_liste = liste;
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, VA(), KA(), ier);
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets() - 8), 1, KB(), ier);
    GST_GESTION_EDITION::GST_INITIALISER();
    CHG_INSTALLER_MOD::CHG_INSTALLER();
    installer_materiaux();
  }
  BancDecodage(const BancDecodage&) = delete;
  BancDecodage& operator=(const BancDecodage&) = delete;
  ~BancDecodage() {
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
    VLD_DEPART_A_FROID();
    fs::current_path(ancien);
    std::error_code ec;
    fs::remove_all(rep, ec);
  }

  // A fresh base in a directory of its own, named after the benchmark.
  void ouvrir_base(const std::string& nom) {
    ancien = fs::current_path();
    rep = fs::temp_directory_path() / (nom + "_" + std::to_string(::getpid()));
    fs::create_directories(rep);
    fs::current_path(rep);
    VLD_DEPART_A_FROID_0(8192);
    VLD_DEPART_A_FROID();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
    int ier = 0;
    VLD_OUVERTURE_BASE(true, 1, 61, 7, "BASEIND", 62, 7, "BASEDAT", ier);
    if (ier != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
  }

  // One constant steel for every bar, in place of the materials' subsystem.
  void installer_materiaux() {
    auto& v = MDL_VOISINS_MOD::VOISINS();
    v.MAT_LECT_MATERIAU_BAR.installer([this](int mode, std::int32_t b, MDL_VOISINS_MOD::MateriauBarre& m, int& ier) {
      ier = 0;
      if (mode == 0) {
        m = {0, 2.1e8, 0.3, 78.5, 1.2e-5, 0.0, CHG_ACTIVATION_MOD::AGE_INDEFINI};
        return;
      }
      materiaux[b] = m;
    });
    v.MAT_TAB_PHASAGE_CHARGER.installer([](int& ier) { ier = 0; });
    v.MAT_TAB_PHASAGE_VIDER.installer([] {});
  }

  // The commands of a text, dispatched as the principal decoder does.
  void executer(const std::string& texte) {
    console.clear();
    console.str(texte);
    const auto t = CHGPHAS_DEF_MOD::CHG_TABLE_COMMANDES();
    for (;;) {
      int ier = 0;
      if (!DEC_JETON_MOD::DEC_COMMANDE_SUIVANTE(CAR_MOD::CAR, VA(), KA(), {}, {}, ier)) {
        if (ier != 0) throw std::runtime_error("lecture");
        break;
      }
      const auto& j = DEC_MOD::DEC_ETAT_LECTEUR;
      DEC_MOD::DEC_CODE_COMMANDE = j.code;
      const auto* c = DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(MDL_TABLE_COMMANDES(), j.code);
      if (!c) c = DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(t, j.code);
      if (!c) throw std::runtime_error("commande " + std::to_string(j.code));
      c->executer(CAR_MOD::CAR, VA(), KA(), WB(), KB(), ier);
      if (ier != 0 && ier != 100) throw std::runtime_error("commande " + std::to_string(j.code));
    }
  }
};

}  // namespace banc_decodage
