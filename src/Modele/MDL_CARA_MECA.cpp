// Bar mechanical characteristics command (code 44) and the update that
// applies each decoded block to the bars of its list.
//
// The command reads blocks: section constants (constant, linear, parabolic
// law), elastic foundation by zones, fire section, special bar. Each complete
// block is turned into the work area below and applied bar by bar: numbering,
// the bar's current law read back, same-form merge or replacement, fire
// section record, fibre record, definition through the kernel facade.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

using namespace MDL_MODELE_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;
using DEC_MOD::TVD_XX;
using MDL_VOISINS_MOD::VOISINS;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace GM = MDL_GRAMMAIRES_MOD;

namespace {

enum : int {
  MSG_NUMERO_BARRE = 1017,   // error, the number
  MSG_TYPE_REDEFINI = 1018,  // warning, the number
  MSG_CARAS_REDEFINIES = 1019,  // param the bar; status REDEFINIES_LISTE: the bars in the text
  MSG_CARAS = 1020,          // 1 bar max, 2 primary memory, 3 syntax, 4 kernel (by status), 5 fire section, 6 rebar
  MSG_CARA_IGNOREE = 1021,   // warning, 1..17 the item
  MSG_SENS_SANS_SEUIL = 2316,  // warning, the bars and the words in the text
};
constexpr int REDEFINIES_LISTE = 2;
enum Cas : int {
  CAS_CONSTANTES = 1, CAS_LINEAIRE = 2, CAS_PARABOLIQUE = 3, CAS_FONDATION = 4, CAS_FEU = 5, CAS_FIN = 7,
  CAS_SPECIAL_FIN = 22, CAS_SYNTAXE = 23, CAS_SYNTAXE_BIS = 24, CAS_SYNTAXE_SPECIAL = 25,
};
enum : int { STATUT_SYNTAXE_SPECIAL = 10 };
// Positions of the grammar after a block (the continuation sequences).
constexpr std::int32_t POS_APRES_LINEAIRE = 475, POS_APRES_PARABOLE = 835, POS_APRES_FONDATION = 1206;
constexpr std::int32_t POS_RANGEE_SUIVANTE = 1680, POS_TROP_DE_VALEURS = 1892;
// Classes of the descriptor TYPE_CARA.
enum : int { CLASSE_CONSTANTES = 1, CLASSE_FONDATION = 2, CLASSE_SPECIALE = 3 };
// Stations of a class-1 law by form (constant, linear y, linear z, parabolic).
constexpr int LGCAR[5] = {0, 1, 2, 2, 3};
// Foundation zones whose slots stay clear of the threshold slots (111..114).
constexpr int NB_MAX_ZONES_PLAN = 33, NB_MAX_ZONES_ESPACE = 19;

// ---- the command's work area ----------------------------------------------------
std::array<int, 4> TYPE_CARA{};
std::array<double, 27> CARASGEOM1{};
std::array<int, 27> OKGEOM1{};
std::array<double, 506> CARASGEOM2{};
std::array<int, 506> OKGEOM2{};
std::array<double, 12> CARASFIBRE{};
std::array<int, 12> MAJ_FIBRE_VW{};
int NVW = 0;
int NB_ZONES_BLOC = 0;
std::array<double, 4> TAB_SEUIL{};
std::array<bool, 4> SEUIL_DONNE{};  // the block wrote the threshold (TAB_SEUIL its value)
std::array<double, 4 * 7> TAB_CARA_SPECIAL{};  // 4 rows x (NDL + 1) columns, column by column
int NB_VALEURS_SPECIALES = 0;                   // values of the row being collected (in TVD_XX)
bool SPECIAL = false;
bool SPECIAL_TOUS = false;                      // the special block names every bar (item 11)
bool SPECIAL_OUVERT = false;                    // the special block's bars are known
std::vector<double> LISTE_SPECIALE;             // bar numbers of the special block
bool TOUTES_BARRES = false;
// The bars whose characteristics a block gives again, named in one message
// when the block ends, with the block's line.
std::vector<std::int32_t> REDEFINIES;
struct BilanRedefinitions {
  BilanRedefinitions() { REDEFINIES.clear(); }
  ~BilanRedefinitions() {
    if (REDEFINIES.size() == 1) QORERR_MOD::QORERR_SIGNALER(MSG_CARAS_REDEFINIES, REDEFINIES.front());
    if (REDEFINIES.size() > 1) {
      QORERR_MOD::QORERR_SIGNALER(MSG_CARAS_REDEFINIES, 0, REDEFINIES_LISTE, QORERR_MOD::QORERR_LISTE_NUMEROS(REDEFINIES));
    }
    REDEFINIES.clear();
  }
};
void LOC_REDEFINIE(std::int32_t u) {
  if (REDEFINIES.empty() || REDEFINIES.back() != u) REDEFINIES.push_back(u);
}
int DIRECTION_LINEAIRE = 0;

bool ESPACE() { return MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE; }

void CAR_EFFACER_TRAVAIL() {
  TOUTES_BARRES = false;
  TVD_X.effacer();
  TVD_ICLE.effacer();
  MAJ_FIBRE_VW.fill(0);
  CARASFIBRE.fill(0);
  OKGEOM1.fill(0);
  OKGEOM2.fill(0);
  CARASGEOM1.fill(0);
  CARASGEOM2.fill(0);
  TYPE_CARA.fill(0);
}

// Places (1-based) in CARASGEOM2 of a foundation law's thresholds and of its
// two direction flags (items 95 then 96), by problem type: space frames fx
// fmx fy fz at 6..9 and the flags at 10, 11; plane frames fx, fy and grids
// fmx, fz at 3, 4 and the flags at 5, 6. `j` is the threshold's index in
// TAB_SEUIL (1 fx, 2 fmx, 3 fy, 4 fz).
struct PlaceSeuil {
  int j, pos;
};
std::vector<PlaceSeuil> CAR_PLACES_SEUILS() {
  if (ESPACE()) return {{1, 6}, {2, 7}, {3, 8}, {4, 9}};
  if (MDL_TYPE_PB == QOR_TYPE_PB::PB_PLAN) return {{1, 3}, {3, 4}};
  return {{2, 3}, {4, 4}};
}
int CAR_PLACE_SENS() { return ESPACE() ? 10 : 5; }

// ---- the update of the bars of a block --------------------------------------------------

// A direction of the foundation springs (MOINS, PLUS) acts only together
// with a threshold. Given in a block for a bar whose law, once merged, has
// no threshold above 0, it is stored all the same (a later block may give
// the threshold, which then acts in it) and said: one warning per block
// names the bars, the words given and the thresholds that would make them
// act. A negative threshold is not taken (the bar keeps the one it had, or
// none): a warning names it with its value (a value without effect).
struct SensSansSeuil {
  std::vector<std::int32_t> barres, toutes;  // bars with directions and no threshold; all the block's
  ~SensSansSeuil() {
    static constexpr const char* MOTS[4] = {"SEUILS KFX", "SEUILS KMX", "SEUILS KFY", "SEUILS KFZ"};
    const auto nommer = [](const std::vector<std::int32_t>& b) {
      return std::string(b.size() > 1 ? "barres " : "barre ") + QORERR_MOD::QORERR_LISTE_NUMEROS(b);
    };
    bool negatif = false;
    for (const PlaceSeuil& t : CAR_PLACES_SEUILS())
      if (!toutes.empty() && SEUIL_DONNE[std::size_t(t.j - 1)] && TAB_SEUIL[std::size_t(t.j - 1)] < 0) {
        negatif = true;
        DEC_MOD::DEC_SIGNALER_SANS_EFFET(nommer(toutes), MOTS[t.j - 1], TAB_SEUIL[std::size_t(t.j - 1)],
                                         "seuil negatif non pris : chaque barre garde le seuil qu'elle avait, ou aucun");
      }
    if (barres.empty()) return;
    std::string sens;
    for (int q = 0; q < 2; ++q)
      if (OKGEOM2[std::size_t(CAR_PLACE_SENS() - 1 + q)] == 1) sens += q == 0 ? " MOINS" : " PLUS";
    const char* seuils = ESPACE() ? "KFX, KMX, KFY ou KFZ"
                                  : MDL_TYPE_PB == QOR_TYPE_PB::PB_PLAN ? "KFX ou KFY" : "KMX ou KFZ";
    QORERR_MOD::QORERR_SIGNALER(MSG_SENS_SANS_SEUIL, 1, 0,
                                nommer(barres) + ", SEUILS" + sens + " sans seuil " +
                                    (negatif ? std::string("pris") : std::string(seuils)) +
                                    " : sens garde, il agira avec le seuil qu'une definition suivante donnera");
  }
  // Notes bar u of the block, and whether the block gives directions that
  // its merged law has no threshold for.
  void noter(std::int32_t u) {
    if (TYPE_CARA[0] != CLASSE_FONDATION) return;
    toutes.push_back(u);
    const int p = CAR_PLACE_SENS() - 1;
    if (OKGEOM2[std::size_t(p)] != 1 && OKGEOM2[std::size_t(p + 1)] != 1) return;
    for (const PlaceSeuil& t : CAR_PLACES_SEUILS())
      if (CARASGEOM2[std::size_t(t.pos - 1)] > 0) return;
    barres.push_back(u);
  }
};

// Same-form test of the current and the new descriptor (the new one may
// take the torsion flag or the zone count of the bar).
bool CAR_MEME_FORME(const std::array<int, 4>& actuel) {
  if (actuel[0] == 0) return false;
  if (actuel == TYPE_CARA) return true;
  if (actuel[0] == CLASSE_CONSTANTES && TYPE_CARA[0] == CLASSE_CONSTANTES && ESPACE() && actuel[2] == TYPE_CARA[2] &&
      actuel[3] == TYPE_CARA[3]) {
    if (actuel[1] == 0 && TYPE_CARA[1] == 1) return true;
    if (actuel[1] == 1 && TYPE_CARA[1] == 0) {
      TYPE_CARA[1] = 1;
      return true;
    }
    return false;
  }
  if (actuel[0] == CLASSE_FONDATION && TYPE_CARA[0] == CLASSE_FONDATION) {
    TYPE_CARA[3] = std::max(NB_ZONES_BLOC, actuel[3]);
    return true;
  }
  return actuel[0] == CLASSE_SPECIALE;
}

// Undefined fire sections and rebars already reported by the current block:
// a number shared by many bars is said once.
struct FeuSignales {
  std::vector<std::int32_t> sections, armatures;
};

// True the first time `n` is met in `deja`.
bool PREMIERE_FOIS(std::vector<std::int32_t>& deja, std::int32_t n) {
  if (std::find(deja.begin(), deja.end(), n) != deja.end()) return false;
  deja.push_back(n);
  return true;
}

// The fire section of a bar for a block of case `cas`; returns the status of
// the fire-section store. A block without fire data clears the bar's fire
// section (through the owners of per-bar tables).
int CAR_SECTION_FEU(int cas, std::int32_t barre, FeuSignales& signales) {
  int ier = 0;
  if (cas != CAS_FEU) {
    for (const auto& o : MDL_VOISINS_MOD::MDL_ABONNES_BARRES())
      if (ier == 0 && o.CARACTERISTIQUES_SANS_FEU) o.CARACTERISTIQUES_SANS_FEU(barre, ier);
    return ier;
  }
  const auto& v = VOISINS();
  if (!v.FEU_LIRE_BAR_SECTION.installee()) {
    QORERR_MOD::QOR_NON_DISPONIBLE(v.FEU_LIRE_BAR_SECTION.nom(), ier);
    return ier;
  }
  MDL_VOISINS_MOD::EnregFeuBarre e;
  v.FEU_LIRE_BAR_SECTION(barre, e);
  // Values of this bar: a number the block omits keeps the bar's own.
  double section = TVD_X(GM::CARA_X_SECTION_FEU), armature = TVD_X(GM::CARA_X_ARMATURE_FEU);
  if (!e.actif) {
    e.actif = true;
  } else {
    if (section == 0) section = e.num_section;
    if (armature == 0 && !e.armatures.empty()) armature = e.armatures.front();
  }
  std::int32_t S = 0, R = 0;
  if (!DEC_MOD::DEC_ENTIER(section, S, "section") || !DEC_MOD::DEC_ENTIER(armature, R, "armature")) return ier;
  if (S > 0) {
    double p1 = 0, p2 = 0;
    int st = 1;
    v.SEC_TAILLES_SECTION(S, p1, p2, st);
    if (st != 0 && PREMIERE_FOIS(signales.sections, S)) QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 5, S);
    // p1, p2: the section's sizes along the bar's y and z
    if (!ESPACE()) {
      CARASFIBRE[0] = CARASFIBRE[1] = p1 * 0.5;
      MAJ_FIBRE_VW[0] = MAJ_FIBRE_VW[1] = 1;
    } else {
      CARASFIBRE[0] = CARASFIBRE[2] = p1 * 0.5;
      CARASFIBRE[1] = CARASFIBRE[3] = p2 * 0.5;
      std::fill_n(MAJ_FIBRE_VW.begin(), 4, 1);
    }
    e.num_section = S;
  }
  if (R > 0) {
    int st = 1;
    v.ARM_ARMATURE_RECHERCHE(R, st);
    if (st != 0 && PREMIERE_FOIS(signales.armatures, R)) QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 6, R);
    e.armatures.assign(1, R);
  }
  v.FEU_FIXER_BAR_SECTION(e, barre, ier);
  if (ier == 0) v.FEU_TAB_BAR_FIB_ECRIRE_EN_BD(barre, ier);
  return ier;
}

// Applies the block to n bars: the list's values (user numbers), or internal
// numbers 1..n for every bar.
void LOC_MAJ_CARA_BAR(int cas, std::int32_t n, const std::vector<double>& liste, VueV WB, VueK KB) {
  using namespace MDL_BAR_FIBRE_MOD;
  const bool fibres = std::any_of(MAJ_FIBRE_VW.begin(), MAJ_FIBRE_VW.begin() + NVW, [](int m) { return m == 1; });
  // One law and one fibre record serve every bar: each is set whole for
  // each bar (a new bar's law is the empty one).
  LoiBarre actuelle;
  BAR_FIB fib;
  FeuSignales signales;
  BilanRedefinitions redefinitions;
  SensSansSeuil sens_seuls;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t i = 0, u = 0;
    if (TOUTES_BARRES) {
      i = k;
      PRS_MOD::PRS_LIRE_NUM_BAR(k, u);
    } else {
      if (k <= std::int32_t(liste.size()) && !DEC_MOD::DEC_ENTIER(liste[std::size_t(k - 1)], u, "barre")) continue;
      if (u <= 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_NUMERO_BARRE, u);
        continue;
      }
      MDL_BARRE_RECHERCHE_NUM_INT(u, i);
    }
    if (i == 0) {
      actuelle = LoiBarre{};
      if (!MDL_CREER_BARRE(u, i)) {
        QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 1);
        return;
      }
    } else {
      MDL_LIRE_LOI_BARRE(i, WB, KB, actuelle);
    }
    const bool meme_forme = CAR_MEME_FORME(actuelle.type);
    int st = CAR_SECTION_FEU(cas, i, signales);

    int st_fib = 0;
    MDL_LIRE_BAR_FIBRE(MDL_TAB_BAR_FIB, fib, i, st_fib);
    if (st == 0) st = st_fib;
    if (!meme_forme) {
      if (TOUTES_BARRES && actuelle.type[0] != 0) continue;  // a law of another kind stays
      MDL_BAR_FIB_FIXER_ACTIF(fib, false);
      MDL_FIXER_BAR_FIBRE(MDL_TAB_BAR_FIB, fib, i, st_fib);
      if (actuelle.type[0] != 0) QORERR_MOD::QORERR_SIGNALER(MSG_TYPE_REDEFINI, u);
    }
    if (fibres) {
      std::array<double, 12> VW{};
      if (!MDL_BAR_FIB_LIRE_ACTIF(fib)) {
        MDL_BAR_FIB_FIXER_ACTIF(fib, true);
        if (st != 0) {
          QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 2);
          return;
        }
      } else {
        LOC_REDEFINIE(u);
      }
      int L = 2 * MDL_NB_COORD - 2;
      if (TYPE_CARA[0] == CLASSE_CONSTANTES && TYPE_CARA[2] >= 1 && TYPE_CARA[2] <= 4) L *= LGCAR[TYPE_CARA[2]];
      for (int m = 0; m < NVW; ++m)
        if (MAJ_FIBRE_VW[std::size_t(m)] == 1) VW[std::size_t(m)] = CARASFIBRE[std::size_t(m)];
      MDL_BAR_FIB_FIXER_VW(fib, std::span<const double>(VW.data(), std::size_t(std::clamp(L, 0, 12))));
      MDL_FIXER_BAR_FIBRE(MDL_TAB_BAR_FIB, fib, i, st_fib);
    }
    if (meme_forme) {
      for (std::size_t m = 0; m < CARASGEOM1.size(); ++m)
        if (OKGEOM1[m] == 0) CARASGEOM1[m] = actuelle.g1[m];
      // The foundation record is read only for a foundation law.
      if (actuelle.type[0] == CLASSE_FONDATION)
        for (std::size_t m = 0; m < CARASGEOM2.size(); ++m)
          if (OKGEOM2[m] == 0) CARASGEOM2[m] = actuelle.g2[m];
      LOC_REDEFINIE(u);
    }
    std::array<double, 2> modules{0, 0};
    bool special = SPECIAL;
    int ier = 0;
    sens_seuls.noter(u);
    QRN::QRN_CARA_RDM_BAR(1, i, TYPE_CARA, modules, CARASGEOM1, CARASGEOM2, special,
                          TAB_CARA_SPECIAL, WB, KB, ier);
    if (ier != 0) QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 4, ier);
  }
}

// ---- turning the slots of a block into the work area --------------------------------------

// Section constants of one station from slot base c (values at c + 3 ...).
void CAR_STATION(int c, int& pos1, int& posf) {
  const int ndl = MDL_NB_DDL;
  for (int k = 0; k <= ndl; ++k, ++pos1) {
    CARASGEOM1[std::size_t(pos1)] = TVD_X(c + GM::CARA_STATION_CONSTANTES + k);
    OKGEOM1[std::size_t(pos1)] = TVD_ICLE(c + GM::CARA_STATION_CONSTANTES + k);
  }
  if (ESPACE() && TYPE_CARA[1] == 1)
    for (int s : {int(GM::CARA_STATION_ESPACE), GM::CARA_STATION_ESPACE + 1}) {
      CARASGEOM1[std::size_t(pos1)] = TVD_X(c + s);
      OKGEOM1[std::size_t(pos1++)] = TVD_ICLE(c + s);
    }
  constexpr int F = GM::CARA_STATION_FIBRES;
  const auto slots = ESPACE() ? std::vector<int>{F, F + 1, F + 2, F + 3} : std::vector<int>{F, F + 2};
  for (int s : slots) {
    CARASFIBRE[std::size_t(posf)] = TVD_X(c + s);
    MAJ_FIBRE_VW[std::size_t(posf++)] = TVD_ICLE(c + s);
  }
}

void CAR_CONSTANTES() {
  TYPE_CARA = {CLASSE_CONSTANTES, 0, 1, 0};
  NVW = 4;
  if (ESPACE() && (TVD_ICLE(GM::CARA_STATION_ESPACE) == 1 || TVD_ICLE(GM::CARA_STATION_ESPACE + 1) == 1))
    TYPE_CARA[1] = 1;
  int pos1 = 0, posf = 0;
  CAR_STATION(0, pos1, posf);
}

void CAR_LOI_VARIABLE(int cas) {
  const int S = cas == CAS_LINEAIRE ? 2 : 3;
  if (cas == CAS_LINEAIRE) {
    if (TVD_ICLE(GM::CARA_ICLE_DIRECTION) != 0) DIRECTION_LINEAIRE = TVD_ICLE(GM::CARA_ICLE_DIRECTION);
    TYPE_CARA = {CLASSE_CONSTANTES, 0, DIRECTION_LINEAIRE, 0};
  } else {
    TYPE_CARA = {CLASSE_CONSTANTES, 0, 4, 0};
  }
  constexpr int N = GM::CARA_NB_SLOTS_STATION, E = GM::CARA_STATION_ESPACE;
  if (ESPACE())
    for (int s = 0; s < S; ++s)
      if (TVD_ICLE(N * s + E) == 1 || TVD_ICLE(N * s + E + 1) == 1) TYPE_CARA[1] = 1;
  int pos1 = 0, posf = 0;
  for (int s = 0; s < S; ++s) CAR_STATION(N * s, pos1, posf);
  NVW = 4 * S;
  TVD_ICLE(GM::CARA_ICLE_DIRECTION) = 0;
  for (int k = GM::CARA_X_TETE; k < GM::CARA_X_TETE + GM::CARA_NB_X_TETE; ++k) TVD_X(k) = 0;
}

// Returns false when the block names a zone beyond those the slots hold.
bool CAR_FONDATION() {
  // A zone count beyond the integer range is one beyond the slots too.
  std::int32_t nz = 0;
  if (!DEC_MOD::DEC_ENTIER(TVD_X(GM::CARA_X_NB_ZONES), nz, "zones") || nz > (ESPACE() ? NB_MAX_ZONES_ESPACE : NB_MAX_ZONES_PLAN))
    return false;
  TYPE_CARA = {CLASSE_FONDATION, 0, 0, nz};
  NB_ZONES_BLOC = nz;
  auto constante = [](int slot, int pos) {
    if (TVD_ICLE(slot) == 1) CARASGEOM2[std::size_t(pos - 1)] = TVD_X(slot), OKGEOM2[std::size_t(pos - 1)] = 1;
  };
  auto fibre = [](int slot, int pos) {
    CARASFIBRE[std::size_t(pos - 1)] = TVD_X(slot);
    MAJ_FIBRE_VW[std::size_t(pos - 1)] = TVD_ICLE(slot);
  };
  int T = 3, Z = 6, U = 11;
  const int P = CAR_PLACE_SENS();
  if (ESPACE()) {
    constante(7, 1), constante(10, 2), constante(11, 3), constante(12, 4), constante(13, 5);
    for (int j = 1; j <= 4; ++j) fibre(2 + j, j);
    NVW = 4;
    T = 5, Z = 11, U = 13;
  } else {
    constante(7, 1), constante(9, 2);
    fibre(3, 1), fibre(5, 2);
    NVW = 2;
  }
  for (int m = 1; m <= nz * T; ++m) {
    CARASGEOM2[std::size_t(Z + m - 1)] = TVD_X(U + m);
    OKGEOM2[std::size_t(Z + m - 1)] = TVD_ICLE(U + m);
  }
  TAB_SEUIL.fill(-1.0);
  SEUIL_DONNE.fill(false);
  for (int j = 1; j <= 4; ++j)
    if (TVD_ICLE(GM::CARA_SEUILS + j) != 0) {
      TAB_SEUIL[std::size_t(j - 1)] = TVD_X(MDL_NB_DDL + GM::CARA_SEUILS + j);
      SEUIL_DONNE[std::size_t(j - 1)] = true;
    }
  for (auto [j, pos] : CAR_PLACES_SEUILS())
    if (TAB_SEUIL[std::size_t(j - 1)] >= 0) {
      CARASGEOM2[std::size_t(pos - 1)] = TAB_SEUIL[std::size_t(j - 1)];
      OKGEOM2[std::size_t(pos - 1)] = 1;
    }
  const int slots[2] = {MDL_GRAMMAIRES_MOD::ICLE_PRESSION_POSITIVE, MDL_GRAMMAIRES_MOD::ICLE_PRESSION_NEGATIVE};
  for (int q = 0; q < 2; ++q) {
    CARASGEOM2[std::size_t(P - 1 + q)] = 0.0;
    if (TVD_ICLE(slots[q]) == 1) CARASGEOM2[std::size_t(P - 1 + q)] = 1.0, OKGEOM2[std::size_t(P - 1 + q)] = 1;
  }
  return true;
}

// Collects one value of a special row; returns the next position.
std::int32_t CAR_VALEUR_SPECIALE(int cas, const std::vector<double>& liste) {
  const int ndl = MDL_NB_DDL;
  int rangee = 0, nb_attendu = ndl;
  std::int32_t position_valeur = 0;
  switch (cas) {
    case 12: case 13: rangee = 1, position_valeur = 1727, nb_attendu = ESPACE() ? ndl + 1 : ndl; break;
    case 18: case 19: rangee = 2, position_valeur = 1824, nb_attendu = ESPACE() ? ndl + 1 : ndl; break;
    case 14: case 15: rangee = 3, position_valeur = 1862; break;
    default: rangee = 4, position_valeur = 1767; break;  // 20, 21
  }
  if (!SPECIAL_OUVERT) {
    // first value of the block's first row: the call that read its bars
    SPECIAL_OUVERT = true;
    SPECIAL_TOUS = TVD_ICLE(GM::CARA_ICLE_TOUT) == 1;
    LISTE_SPECIALE = liste;
  }
  TVD_XX(++NB_VALEURS_SPECIALES) = TVD_X(GM::CARA_X_VALEUR_SPECIALE);
  if (NB_VALEURS_SPECIALES < nb_attendu) return position_valeur;
  for (int c = 1; c <= NB_VALEURS_SPECIALES; ++c) TAB_CARA_SPECIAL[std::size_t((c - 1) * 4 + rangee - 1)] = TVD_XX(c);
  NB_VALEURS_SPECIALES = 0;
  return (cas % 2 == 1) ? POS_RANGEE_SUIVANTE : POS_TROP_DE_VALEURS;
}

void CAR_FIN_SPECIALE() {
  TAB_CARA_SPECIAL.fill(0);
  SPECIAL = false;
  SPECIAL_TOUS = false;
  SPECIAL_OUVERT = false;
  LISTE_SPECIALE.clear();
  NB_VALEURS_SPECIALES = 0;
}

}  // namespace

void MDL_DEF_CARA_MECA_BARRE(CAR_MOD::TabCar& CAR, VueV VA, VueK KA, VueV WB, VueK KB, int& ier) {
  auto& g = MDL_GRAMMAIRES_MOD::GRAM_CARA_MECA();
  g.debut_commande(ier);
  CAR_FIN_SPECIALE();
  DIRECTION_LINEAIRE = 0;
  std::int32_t position = 1;
  for (;;) {
    CAR_EFFACER_TRAVAIL();
    const int cas = g.decoder(position, 120, 17, CAR, VA, KA, ier);
    if (ier != 0) return;
    std::vector<double> liste;
    if (cas >= CAS_CONSTANTES && cas <= CAS_FEU) {
      if (TVD_ICLE(GM::CARA_ICLE_TOUT) == 1) TVD_ICLE(GM::CARA_ICLE_TOUT) = 0, TOUTES_BARRES = true;
      else liste = MDL_LISTE_LUE(VA);
    }
    const std::int32_t nb = TOUTES_BARRES ? MDL_NB_BAR : std::int32_t(liste.size());
    switch (cas) {
      case CAS_CONSTANTES:
        CAR_CONSTANTES();
        position = 1;
        LOC_MAJ_CARA_BAR(cas, nb, liste, WB, KB);
        break;
      case CAS_LINEAIRE:
      case CAS_PARABOLIQUE:
        CAR_LOI_VARIABLE(cas);
        position = cas == CAS_LINEAIRE ? POS_APRES_LINEAIRE : POS_APRES_PARABOLE;
        LOC_MAJ_CARA_BAR(cas, nb, liste, WB, KB);
        break;
      case CAS_FONDATION:
        if (!CAR_FONDATION()) {
          QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 3);
          position = 1;
          break;
        }
        position = POS_APRES_FONDATION;
        LOC_MAJ_CARA_BAR(cas, nb, liste, WB, KB);
        break;
      case CAS_FEU:
        TYPE_CARA = {CLASSE_CONSTANTES, 0, 1, 0};
        NVW = 4;
        for (int m = 0; m < 2 * MDL_NB_COORD - 2; ++m) CARASFIBRE[std::size_t(m)] = 0, MAJ_FIBRE_VW[std::size_t(m)] = 1;
        position = 1;
        LOC_MAJ_CARA_BAR(cas, nb, liste, WB, KB);
        break;
      case 12: case 13: case 14: case 15: case 18: case 19: case 20: case 21:
        position = CAR_VALEUR_SPECIALE(cas, MDL_LISTE_LUE(VA));
        break;
      case CAS_SPECIAL_FIN: {
        SPECIAL = true;
        TYPE_CARA = {CLASSE_SPECIALE, 0, 0, 0};
        TOUTES_BARRES = SPECIAL_TOUS;
        const auto bars = LISTE_SPECIALE;
        LOC_MAJ_CARA_BAR(cas, TOUTES_BARRES ? MDL_NB_BAR : std::int32_t(bars.size()), bars, WB, KB);
        CAR_FIN_SPECIALE();
        return;
      }
      case CAS_SYNTAXE:
      case CAS_SYNTAXE_BIS:
        QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 3);
        position = 1;
        break;
      case CAS_SYNTAXE_SPECIAL:
        QORERR_MOD::QORERR_SIGNALER(MSG_CARAS, 3);
        CAR_FIN_SPECIALE();
        ier = STATUT_SYNTAXE_SPECIAL;
        return;
      case CAS_FIN:
        break;
      default:
        return;  // a case the grammar does not give: calling again would repeat it
    }
    for (int m = 1; m <= 17; ++m)
      if (DEC_MOD::TVD_IMSG(m) > 0) QORERR_MOD::QORERR_SIGNALER(MSG_CARA_IGNOREE, m);
    if (cas == CAS_FIN) return;
  }
}
