// The entries of the model commands, with the answers they give while their
// owners are not in the program, and the owners of per-bar tables.
#include "Modele/MDL_VOISINS_MOD.hpp"

#include "Edition/QORERR_MOD.hpp"

namespace MDL_VOISINS_MOD {

namespace {

using QORERR_MOD::QOR_NON_DISPONIBLE;
constexpr const char* PHASAGE = "activation par le phasage";
constexpr const char* ETAT_PHASAGE = "etat de phasage";
constexpr const char* MATERIAUX = "materiaux des barres";
constexpr const char* FEU = "sections incendie";
constexpr const char* STRUCTURE = "agrandissement de la structure de calcul";

void LOC_ERREUR(const char* quoi, bool& erreur) {
  int ier = 0;
  QOR_NON_DISPONIBLE(quoi, ier);
  erreur = true;
}

Voisins LOC_ABSENTS() {
  auto phasage = [](int, std::int32_t, std::span<double>, VueV, int& ier) { QOR_NON_DISPONIBLE(ETAT_PHASAGE, ier); };
  return Voisins{
      {PHASAGE, [](std::int32_t, VueV, VueK, bool& erreur) { LOC_ERREUR(PHASAGE, erreur); }},
      {PHASAGE, [](std::int32_t, VueK, bool& erreur) { LOC_ERREUR(PHASAGE, erreur); }},
      {PHASAGE, [](bool, std::int32_t, VueV, VueV, VueK, bool& erreur) { LOC_ERREUR(PHASAGE, erreur); }},
      {ETAT_PHASAGE, [](std::int32_t, VueV, VueK, int& ier) { QOR_NON_DISPONIBLE(ETAT_PHASAGE, ier); }},
      {ETAT_PHASAGE, phasage},
      {ETAT_PHASAGE, phasage},
      {ETAT_PHASAGE, phasage},
      {MATERIAUX,
       [](std::int32_t, EntreeMatBarre& e, int& ier) {
         e = {};
         QOR_NON_DISPONIBLE(MATERIAUX, ier);
       }},
      {MATERIAUX,
       [](std::int32_t, const EntreeMatBarre&) {
         int ier = 0;
         QOR_NON_DISPONIBLE(MATERIAUX, ier);
       }},
      {MATERIAUX,
       [](std::int32_t, double, double, double&, double&, double&, double&, int& ier) {
         QOR_NON_DISPONIBLE(MATERIAUX, ier);
       }},
      {MATERIAUX,
       [](std::int32_t, std::string& unite) {
         unite.clear();
         int ier = 0;
         QOR_NON_DISPONIBLE(MATERIAUX, ier);
       }},
      {MATERIAUX, [](int, std::int32_t, MateriauBarre&, int& ier) { QOR_NON_DISPONIBLE(MATERIAUX, ier); }},
      {MATERIAUX, [](int& ier) { QOR_NON_DISPONIBLE(MATERIAUX, ier); }},
      {MATERIAUX, [] {}},
      {MATERIAUX,
       [](std::int32_t, double, double, double&, double&, double&, double&, int&, int&, int& ier) {
         QOR_NON_DISPONIBLE(MATERIAUX, ier);
       }},
      {FEU,
       [](std::int32_t, EnregFeuBarre& e) {
         e = {};
         int ier = 0;
         QOR_NON_DISPONIBLE(FEU, ier);
       }},
      {FEU, [](const EnregFeuBarre&, std::int32_t, int& ier) { QOR_NON_DISPONIBLE(FEU, ier); }},
      {FEU, [](std::int32_t, int& ier) { QOR_NON_DISPONIBLE(FEU, ier); }},
      {FEU, [](std::int32_t, double&, double&, int& ier) { QOR_NON_DISPONIBLE(FEU, ier); }},
      {"armatures incendie", [](std::int32_t, int& ier) { QOR_NON_DISPONIBLE("armatures incendie", ier); }},
      {FEU, [](std::int32_t, VueV, VueK, MateriauBarre&, int& code) { QOR_NON_DISPONIBLE(FEU, code); }},
      {FEU, [](std::int32_t, VueV, VueK, MDL_MODELE_MOD::LoiBarre&, int& code) { QOR_NON_DISPONIBLE(FEU, code); }},
      {STRUCTURE, [](VueV, VueK, VueV, VueK, bool& erreur) { LOC_ERREUR(STRUCTURE, erreur); }},
  };
}

// Every entry of the table.
auto LOC_ENTREES(Voisins& v) {
  return std::tie(v.CHGPHAS_ACTIVER_BARRE, v.CHGPHAS_ACTIVER_APPUI, v.PHAS_DESACTIVER_APPUI,
                  v.INITIALISATION_APPUI_AVVERINAGE, v.PHAS_GERE_REACTIONS_APPUI, v.PHAS_GERE_DEPLAS_IMPOSES_APPUI,
                  v.PHAS_GERE_DEPLA_NOEUD, v.VEG_LST_BAR_MAT_LIRE_PARAM, v.VEG_LST_BAR_MAT_FIXER_CONSTANTES,
                  v.MAT_MAJ_CONSTANTES_MATERIAU, v.MAT_UNITE_MODULE, v.MAT_LECT_MATERIAU_BAR, v.MAT_TAB_PHASAGE_CHARGER,
                  v.MAT_TAB_PHASAGE_VIDER, v.MAT_MODULE_PHASAGE, v.FEU_LIRE_BAR_SECTION, v.FEU_FIXER_BAR_SECTION,
                  v.FEU_TAB_BAR_FIB_ECRIRE_EN_BD, v.SEC_TAILLES_SECTION, v.ARM_ARMATURE_RECHERCHE,
                  v.FEU_ACTIVER_BARRE, v.FEU_LOI_BARRE, v.BD_RECONSTRUIRE_STRUCTURE);
}

std::vector<AbonneBarres>& LOC_ABONNES() {
  static std::vector<AbonneBarres> a;
  return a;
}

}  // namespace

Voisins& VOISINS() {
  static Voisins v = LOC_ABSENTS();
  return v;
}

void MDL_VOISINS_DESINSTALLER() { QOR_ENTREE_MOD::DESINSTALLER_TOUT(LOC_ENTREES(VOISINS())); }

std::vector<const char*> MDL_VOISINS_ABSENTS() { return QOR_ENTREE_MOD::ENTREES_ABSENTES(LOC_ENTREES(VOISINS())); }

void MDL_ABONNER_BARRES(AbonneBarres a) { LOC_ABONNES().push_back(std::move(a)); }
const std::vector<AbonneBarres>& MDL_ABONNES_BARRES() { return LOC_ABONNES(); }
void MDL_ABONNES_BARRES_VIDER() { LOC_ABONNES().clear(); }

}  // namespace MDL_VOISINS_MOD
