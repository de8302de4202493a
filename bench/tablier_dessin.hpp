// The drawing benches' deck: the drawing layer on the raster journal with
// the screen's two transformations, and the generated grillage of five
// girders and cross beams read through the model commands into a fresh
// kernel zone, the drawing mode's state opened on it (plan view). One at a
// time in a process (the program's state is global).
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "banc_decodage.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"
#include "structures_generees.hpp"

namespace tablier_dessin {

struct Tablier : banc_decodage::BancDecodage {
  DS1_SEANCE::Seance seance;  // the drawing mode's state
  int barres = 0, stations = 0;
  explicit Tablier(const std::string& nom) : BancDecodage(nom, 5 * 13334 + 1000) {
    std::ifstream d(std::string(QOR_SOURCE_DIR) + "/share/qor.par.dessin");
    int statut = 0;
    DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN(seance.parametres, d, statut);
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSETAT_MOD::GKS_PARAMETRER_GKS(std::string(QOR_SOURCE_DIR) + "/share/ressources/gks/param.gks");
    BEK_TRNS_MOD::BEK_OUVRIR_BEK(0, -1);
    seance.postes.DS1_IPLT[0] = 90;
    BEK_TRNS_MOD::BEK_OUVRIR_POSTE(90, 1, seance.postes.DS1_PRM_IPOSTE[0]);
    BEK_TRNS_MOD::BEK_OUVRIR_TRANSFORMATION(seance.postes.DS1_PRM_IPOSTE[0], seance.postes.DS1_PRM_ITRN[0][0]);
    BEK_TRNS_MOD::BEK_OUVRIR_TRANSFORMATION(seance.postes.DS1_PRM_IPOSTE[0], seance.postes.DS1_PRM_ITRN[0][1]);
    BEK_TRNS_MOD::BEK_DESACTIVER_TRANSFORMATION(seance.postes.DS1_PRM_IPOSTE[0]);
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = false;
  }
  ~Tablier() {
    BEK_TRNS_MOD::BEK_FERMER_BEK();
    GKSETAT_MOD::GKS_ARRETER_GKS();
  }
  // The grillage of n stations (false: already loaded).
  bool charger(int n) {
    namespace A = DS1_X2A_MOD;
    if (n == stations) return false;
    stations = n;
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    PRS_MOD::PRS_INDEX_INVALIDER();
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets() - 8), 1, KB(), ier);
    seance.format.DS1_FMT_SOMMET = 0;
    const auto chemin = rep / "grillage.qor";
    {
      std::ofstream f(chemin);
      structures_generees::grillage_geometrie(f, n);
    }
    std::ifstream f(chemin);
    std::ostringstream texte;
    for (std::string l; std::getline(f, l);) {
      if (l.rfind("ERREUR", 0) == 0 || l.rfind("LISTING", 0) == 0 || l.rfind("TITRE", 0) == 0) continue;
      // Every size in the maxima of the largest: the structure is never
      // enlarged (that belongs to the base's rebuild, not in these benches).
      if (l.rfind("STRUCTURE", 0) == 0) l = "STRUCTURE 66670 80001 1335";
      if (l.rfind("NBPTE", 0) != 0) {
        texte << l << '\n';
        continue;
      }
      executer(texte.str());
      texte.str({});
      int points = std::stoi(l.substr(5));
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, points, KB(), ier);
    }
    executer(texte.str());
    barres = MDL_MODELE_MOD::MDL_NB_BAR;
    DS1_X2D_MOD::DS1_X2D_OUVERTURE_VUES(seance, CAR_MOD::CAR, WB(), KB());
    auto& V = seance.vue;
    V.DS1_VECTEUR_VUE = {0, 0, 1};
    A::DS1_X2_CALCUL_VECTEURROTATIONDESSIN(310, V.DS1_VECTEUR_VUE[0], V.DS1_VECTEUR_VUE[1], V.DS1_VECTEUR_VUE[2],
                                           V.DS1_AXE_X_DESSIN, V.DS1_AXE_Y_DESSIN);
    return true;
  }
};

// Stations for about 5,000, 20,000 and 80,000 bars (six bars a station).
inline void Tailles(benchmark::internal::Benchmark* b) {
  for (int s : {834, 3334, 13334}) b->Arg(s);
}

}  // namespace tablier_dessin
