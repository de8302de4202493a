// The table of the model's commands.
#include "Modele/MDL_COMMANDES.hpp"

#include <array>

#include "Base/QOR_MOTS_CLES.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> MDL_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 14> TABLE = {{
      {MOT_STRUCTURE, MDL_DEF_PARAM_STRUCTURE},            // structure size
      {MOT_NOEUD, MDL_DEF_NOEUD},                          // nodes
      {MOT_OPTIONS, MDL_DECODAGE_OPTION_CALCUL},           // computation options (problem type)
      {MOT_GENERER, MDL_DEF_GENERATION},                   // generation of nodes or bars
      {MOT_BARRE, MDL_DEF_BARRE},                          // bars
      {MOT_APPUI, MDL_APPUI_DEF_GEN},                      // supports
      {MOT_CARAC, MDL_DEF_CARA_MECA_BARRE},                // bar characteristics
      {MOT_EXCENTREMENT, MDL_DEF_EXCENTREMENT_BARRE},      // eccentricities
      {MOT_ARTICULATION, MDL_DEF_ARTICULATION_BARRE},      // hinges
      {MOT_BETA, MDL_DEF_ANGLE_BETA_BARRE},                // orientation angle
      {MOT_ACTIVER, MDL_DEF_APPUI_BARRE_ACTIVATION},       // activation
      {MOT_DESACTIVER, MDL_DEF_APPUI_BARRE_ACTIVATION},    // deactivation
      {MOT_ACTIVATION, MDL_DEF_APPUI_BARRE_ACTIVATION},    // activation of what follows
      {MOT_SECTIONS, QOR_DEF_SECTIONS_ETUDE},              // study sections
  }};
  return TABLE;
}
