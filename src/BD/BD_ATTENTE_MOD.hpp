// BD_ATTENTE_MOD: module data of subsystems that are not written yet, held
// here so that the decoding state "+j" and the structure "+k" have their
// exact stored layout from the start.
//
// Each group names its owner. When the owner is written, it takes its data
// over (its own module variables), and the transfers of QOR_SAV_COMMONS_MOD
// and BD_ECRIRE_LIRE_STR_BD_MOD are pointed at them; the counts and types
// stay as they are here, since they are the stored format.
//
// Indices of the lists are 1-based through the accessors (element 0 of each
// vector is internal number 1).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace BD_ATTENTE_MOD {

// ---- structure model (owner: the model definition commands) ---------------------
// The structure sizes kept by the structure command, in their stored order.
struct DimensionsStructure {
  std::int32_t nmax_noeuds = 0, nmax_barres = 0, nmax_appuis = 0;  // maxima of the structure command
  std::int32_t nb_noeuds = 0, nb_barres = 0, nb_appuis = 0;        // N, B, S defined so far
  std::int32_t nb_autre = 0;   // a further count read by the data listings
  std::int32_t type_pb = 0;    // 210 plane frame, 220 grid, 310 space frame
  std::int32_t dim = 0;        // coordinates: 2 or 3
  std::int32_t ndl = 0;        // degrees of freedom per node: 3 or 6
  std::int32_t ndl2 = 0;       // NDL (NDL + 1) / 2
};
inline DimensionsStructure MDL_DIMENSIONS_STRUCTURE;

// Support-uplift treatment: flag and origin minus one of the S uplift words
// in the integer work block.
inline bool TGA_OK_DCOL = false;
inline std::int32_t TGA_L0DCOL = 0;
// Calculation options of the structure command.
inline std::array<std::int32_t, 16> MDL_OPTIONS_CALCUL{};
// Number of study points P defined on the structure.
inline std::int32_t MDL_NB_POINTS_ETUDE = 0;
// A setting of the model definition commands.
inline std::int32_t MDL_REGLAGE_DEFINITION = 0;

// Numbering and activity lists, by internal number.
inline std::vector<std::int32_t> PRS_LST_NUM_EXT_NOEUD, PRS_LST_NUM_EXT_APPUI, PRS_LST_NUM_EXT_BAR;
inline std::vector<bool> PRS_LST_ACTIF_NOEUD, PRS_LST_ACTIF_APPUI, PRS_LST_ACTIF_BAR;
// Study points per bar.
inline std::vector<std::int32_t> PRS_NB_PE;

// The bar-fibre table (the model's fibre module names these types BAR_FIB and
// TAB_BAR_FIB). A record: the active flag and the fibre array VW of the bar
// (absent: not allocated), NB_VW its length. The table: records 1..NB_BAR in
// use, element i - 1 for internal bar i, out of a capacity NB_BAR_MAX.
struct FibreBarre {
  bool ACTIF = false;
  std::int32_t NB_VW = 0;
  std::optional<std::vector<double>> VW;
};
struct TableFibresBarres {
  std::int32_t NB_BAR = 0;
  std::int32_t NB_BAR_MAX = 0;
  std::vector<FibreBarre> LST_BAR_FIB;
};
inline TableFibresBarres MDL_TAB_BAR_FIBRE;
// Record i of bar i when the table holds it, else nullptr.
inline const FibreBarre* MDL_FIBRE_BARRE(std::int32_t i) {
  const auto& t = MDL_TAB_BAR_FIBRE;
  return i >= 1 && i <= t.NB_BAR && i <= std::int32_t(t.LST_BAR_FIB.size()) ? &t.LST_BAR_FIB[std::size_t(i - 1)]
                                                                            : nullptr;
}
// Records 1..n exist (those added inactive and empty), capacity at least n.
void MDL_TAB_BAR_FIBRE_ETENDRE(std::int32_t n);

// Sizes every list for the structure maxima (kept values stay).
void PRS_DIMENSIONNER();

// ---- other owners: values of "+j" rows that only travel with the state -------------
// Drawing output (row 34): plotter driver, output file, and three tables of
// the drawing drivers and their files.
inline std::array<std::int32_t, 2> DS1_SORTIE{};
inline std::array<std::int32_t, 12> DS1_IWD_IWTRA{69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 0};
inline std::array<std::int32_t, 13> DS1_TAB_PILOTES_1{}, DS1_TAB_PILOTES_2{};
// Drawing mode open (row 37) and the two drawing-environment flags (row 38):
// drawing mode active, interactive-menu mode.
inline bool DS1_MODE_GRAPHIQUE_OUVERT = false;
inline std::array<bool, 2> DS1_X2_ENVIRONNEMENT{};
// Drawing driver pair, colours and line types (row 39).
inline std::array<std::int32_t, 2> DS1_PILOTES{};
inline std::array<std::int32_t, 256> DS1_COULEURS{}, DS1_TYPES_TRAIT{};
// Drawing settings of the structure, of deformed shapes, of the frame (row 40).
inline std::array<std::int32_t, 8> DS1_REGLAGES_STRUCTURE{};
inline std::array<std::int32_t, 5> DS1_REGLAGES_DEFORMEE{};
inline std::int32_t DS1_REGLAGE_CADRE = 0;
// Frame and title sizes (row 41).
inline std::array<double, 10> DS1_TAILLES_CADRE{};
// Current view and text sizes (row 42).
inline std::int32_t DS1_VUE = 0;
inline std::array<std::int32_t, 2> DS1_VUE_ENTIERS{};
inline double DS1_VUE_REEL = 0;
inline std::array<double, 14> DS1_TAILLES_TEXTE{};
inline std::array<std::int32_t, 6> DS1_VUE_ENTIERS_2{};
// Drawing menus (row 43).
inline std::array<std::int32_t, 18> DS1_MENUS{};
// Number of cables of the structure (row 44).
inline std::int32_t CB0_NB_CABLES = 0;
// Eigenmode run settings (row 45): modes, cut-off, mass ratio, method.
inline std::int32_t MPP_NB_MODES = 0;
inline std::array<double, 2> MPP_REELS{};
inline std::int32_t MPP_METHODE = 0;
// Critical-load run settings (row 46).
inline std::array<std::int32_t, 6> DZZ_REGLAGES{};
// Time-history settings (row 47).
inline std::array<bool, 4> TIM_REGLAGES{};
// Fire run settings (row 48) and fire analysis settings (row 49).
inline bool FEU_EXEC_DRAPEAU = false;
inline std::int32_t FEU_EXEC_ENTIER = 0;
inline bool FEU_ANALYSE_DRAPEAU = false;
inline std::array<std::int32_t, 2> FEU_ANALYSE_ENTIERS{};
inline std::array<bool, 3> FEU_ANALYSE_DRAPEAUX{};
// A parameter of the hot secant characteristics (row 50).
inline double FEU_PARAM_SECANTE = 0;

// Back to the values of a fresh start.
void BD_ATTENTE_REINITIALISER();

}  // namespace BD_ATTENTE_MOD

namespace BD_ATTENTE_MOD {
// Widths used when numbers are turned into text (row 14; owner: the reader's
// conversions).
inline std::array<std::int32_t, 3> QOR_TRANSFORM_LARGEURS{};
}  // namespace BD_ATTENTE_MOD
