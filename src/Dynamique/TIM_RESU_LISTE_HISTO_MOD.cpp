// TIM_RESU_LISTE_HISTO_MOD: a stored time history in the listing (see the
// header).
#include "Dynamique/TIM_RESU_LISTE_HISTO_MOD.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <vector>
#include <string>

#include "Base/QOR_TYPE_PB.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_ROT_APPUI_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace TIM_RESU_LISTE_HISTO_MOD {

namespace {

namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

constexpr int CODE_NOEUDS = 7, CODE_BARRES = 8, CODE_APPUIS = 9;
// The turning's answer for a rigid support (no axes of its own).
constexpr int APPUI_RIGIDE = 43040;
// Node values below this magnitude are printed as 0 (the single-precision 1e-10).
constexpr double PETIT = double(1e-10f);

void LH_LIGNE(int unite, const std::string& l, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, l);
}

std::string LH_G(double x) { return FMT_G(x, 12, 5); }

bool LH_ESPACE() { return MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE; }
bool LH_GRILLE() { return MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_GRILLE; }

// The space components a structure keeps (0-based among x, y, z, rx, ry,
// rz): all six in space, x, y, rz in a plane frame, rx, z, ry in a grid.
std::vector<int> LH_COMPOSANTES() {
  if (LH_ESPACE()) return {0, 1, 2, 3, 4, 5};
  if (LH_GRILLE()) return {3, 2, 4};
  return {0, 1, 5};
}

// The reactions of support `appui` (internal number) turned in place into
// the support's own axes; a rigid support keeps the global ones. Status of
// the turning otherwise.
void LH_AXES_APPUI(std::int32_t appui, std::span<double> R, VUES::VueK KB, VUES::VueV WB, int& ier) {
  MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(MDL_MODELE_MOD::MDL_TYPE_PB, appui, R, KB, WB, ier);
  if (ier == APPUI_RIGIDE) ier = 0;
}

// The progress line of a block, on the console and the error file.
void LOC_AFFICHAGE(std::int32_t numero, const std::string& titre) {
  QORERR_MOD::QORERR_ECRIRE_CANAUX(FMT_X(5) + titre + FMT_I(numero, 9));
}

// The object line and its reservation.
void LH_OBJET(int unite, const char* quoi, std::int32_t numero, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  LH_LIGNE(unite, FMT_X(2) + FMT_A(quoi, 7) + FMT_X(1) + FMT_I(numero, 9), KA, CAR);
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
}

// The run description and the stored step count; false when either is
// missing or unreadable (ier then the status).
bool LH_DESCRIPTION(std::int32_t num_histo, TG::TIM_GEN_RESU_STR& r, std::int32_t& nb_pas, int& ier) {
  bool existe = false;
  TG::TIM_GEN_RESU_LIRE_EN_BD(r, num_histo, existe, ier);
  if (ier != 0 || !existe) return false;
  TG::TIM_GEN_RECHERCHE_EN_BD(num_histo, existe, nb_pas, ier);
  return ier == 0 && existe;
}

// Component labels by space component (x, y, z, rx, ry, rz).
const std::array<std::array<const char*, 6>, 3> NOMS_NOEUDS{{
    {"DX", "DY", "DZ", "RX", "RY", "RZ"},
    {"VDX", "VDY", "VDZ", "VRX", "VRY", "VRZ"},
    {"ADX", "ADY", "ADZ", "ARX", "ARY", "ARZ"},
}};
const std::array<const char*, 6> NOMS_REACTIONS{"FX", "FY", "FZ", "MX", "MY", "MZ"};
const std::array<const char*, 6> NOMS_EFFORTS{"   N    ", "   Ty   ", "   Tz   ", "   Mx   ", "   My   ", "   Mz   "};

// Walks the stored steps 1..N of one kind; a step that is missing or
// unreadable is passed over.
template <class F>
void LH_PAS(std::int32_t num_histo, int type, std::int32_t nb_pas, F&& f) {
  TG::TIM_GEN_T_EFFET_STR pas;
  for (std::int32_t s = 1; s <= nb_pas; ++s) {
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_T_VIDER(pas);
    TG::TIM_GEN_T_LIRE_EN_BD(pas, num_histo, type, existe, ier, s);
    if (ier == 0 && existe) f(pas);
  }
}

}  // namespace

void TIM_RESU_LISTE_HISTORIQUE_NOEUD(std::int32_t num_histo, std::int32_t noeud, int unite, VUES::VueK KA,
                                     CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  const std::int32_t u = PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(noeud - 1)];
  LH_OBJET(unite, "Noeud :", u, KA, CAR);
  TG::TIM_GEN_RESU_STR r;
  std::int32_t nb_pas = 0;
  if (!LH_DESCRIPTION(num_histo, r, nb_pas, ier)) return;
  const std::vector<int> comp = LH_COMPOSANTES();
  const int ndl = int(comp.size());
  static const std::array<const char*, 3> TITRES{"- Deplacement histogramme noeud ---",
                                                 "- Vitesse histogramme noeud ---",
                                                 "- Acceleration histogramme noeud ---"};
  for (int col = 1; col <= 3; ++col) {
    if (!r.OK_RESU[std::size_t(col - 1)]) continue;
    LOC_AFFICHAGE(u, TITRES[std::size_t(col - 1)]);
    std::string h = FMT_X(2) + FMT_A("Temps", 8) + FMT_X(25);
    for (int j = 0; j < ndl; ++j) {
      const char* nom = NOMS_NOEUDS[std::size_t(col - 1)][std::size_t(comp[std::size_t(j)])];
      h += col == 1 ? FMT_A(nom, 2) + FMT_X(11) : FMT_A(nom, 3) + FMT_X(10);
    }
    LH_LIGNE(unite, h, KA, CAR);
    LH_PAS(num_histo, TG::EFF_DVA, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
      if (!pas.TAB_DVA) return;
      const TG::Table3& t = *pas.TAB_DVA;
      std::string l = FMT_X(2) + LH_G(pas.TEMPS) + FMT_X(16);
      for (int j = 1; j <= ndl; ++j) {
        const std::int32_t ligne = (noeud - 1) * ndl + j;
        double v = ligne <= t.n1 ? t(ligne, col) : 0.0;
        if (std::abs(v) < PETIT) v = 0.0;
        l += LH_G(v) + FMT_X(1);
      }
      LH_LIGNE(unite, l, KA, CAR);
    });
    UNITES_MOD::ECRIRE_LIGNE(unite, FMT_X(2));
  }
}

void TIM_RESU_LISTE_HISTORIQUE_APPUI(std::int32_t num_histo, std::int32_t appui, int unite, bool local,
                                     VUES::VueK KA, VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  if (!PRS_MOD::PRS_EST_ACTIF_APPUI(appui)) return;
  const std::int32_t u = PRS_MOD::PRS_LST_NUM_EXT_APPUI[std::size_t(appui - 1)];
  LH_OBJET(unite, "Appui :", u, KA, CAR);
  TG::TIM_GEN_RESU_STR r;
  std::int32_t nb_pas = 0;
  if (!LH_DESCRIPTION(num_histo, r, nb_pas, ier) || !r.OK_RESU[4]) return;
  const std::vector<int> comp = LH_COMPOSANTES();
  const int ndl = int(comp.size());
  LOC_AFFICHAGE(u, "- Reaction histogramme appui ------");
  std::string h = FMT_X(2) + FMT_A("Temps", 8) + FMT_X(25);
  for (int j = 0; j < ndl; ++j) h += FMT_A(NOMS_REACTIONS[std::size_t(comp[std::size_t(j)])], 2) + FMT_X(11);
  LH_LIGNE(unite, h, KA, CAR);
  std::vector<double> R(static_cast<std::size_t>(ndl));
  LH_PAS(num_histo, TG::EFF_REAC, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
    if (!pas.TAB_REAC || ier != 0) return;
    const TG::Table3& t = *pas.TAB_REAC;
    for (int j = 1; j <= ndl; ++j) {
      const std::int32_t ligne = (appui - 1) * ndl + j;
      R[std::size_t(j - 1)] = ligne <= t.n1 ? t(ligne, 1) : 0.0;
    }
    // A support that cannot be turned ends the block after the rows written.
    if (local) LH_AXES_APPUI(appui, R, KB, WB, ier);
    if (ier != 0) return;
    std::string l = FMT_X(2) + LH_G(pas.TEMPS) + FMT_X(16);
    for (const double v : R) l += FMT_X(1) + LH_G(v);
    LH_LIGNE(unite, l, KA, CAR);
  });
  UNITES_MOD::ECRIRE_LIGNE(unite, FMT_X(2));
}

void TIM_RESU_LISTE_HISTORIQUE_BAR(std::int32_t num_histo, std::int32_t barre, int charge, int unite,
                                   VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  if (!PRS_MOD::PRS_EST_ACTIF_BAR(barre)) return;
  std::int32_t u = 0;
  PRS_MOD::PRS_LIRE_NUM_BAR(barre, u);
  LH_OBJET(unite, "Barre :", u, KA, CAR);
  TG::TIM_GEN_RESU_STR r;
  std::int32_t nb_pas = 0;
  if (!LH_DESCRIPTION(num_histo, r, nb_pas, ier)) return;
  const std::size_t ib = std::size_t(barre - 1);
  const std::int32_t npt = ib < r.TAB_NB_PE_BAR.size() ? r.TAB_NB_PE_BAR[ib] : 0;
  // Pass 1 the bar's first study point, pass 2 its last one (columns 1 and
  // 2 of the stored bar tables), each with its own abscissa.
  const auto abscisse = [&](int passe) {
    const std::int32_t point = passe == 1 ? 1 : npt;
    return point >= 1 && barre <= r.TAB_XS_BAR.n1 && point <= r.TAB_XS_BAR.n2 ? r.TAB_XS_BAR(barre, point) : 0.0;
  };
  // One block: its rows of m values of the bar's rows (b - 1) m + 1..b m.
  const auto bloc = [&](int type, const std::optional<TG::Table3> TG::TIM_GEN_T_EFFET_STR::*table,
                        const std::string& entete, int m, int x_blancs, const char* titre) {
    LOC_AFFICHAGE(u, titre);
    for (int passe = 1; passe <= 2; ++passe) {
      const double x = abscisse(passe);
      LH_LIGNE(unite, entete, KA, CAR);
      LH_PAS(num_histo, type, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
        if (!(pas.*table)) return;
        const TG::Table3& t = *(pas.*table);
        const int k = std::min(charge, t.n3);
        std::string l = FMT_X(2) + LH_G(pas.TEMPS) + FMT_X(2) + LH_G(x) + FMT_X(x_blancs);
        for (int j = 1; j <= m; ++j) {
          const std::int32_t ligne = (barre - 1) * m + j;
          l += LH_G(ligne <= t.n1 && passe <= t.n2 ? t(ligne, passe, k) : 0.0) + FMT_X(1);
        }
        LH_LIGNE(unite, l, KA, CAR);
      });
      UNITES_MOD::ECRIRE_LIGNE(unite, FMT_X(2));
    }
  };
  const std::vector<int> comp = LH_COMPOSANTES();
  const int ndl = int(comp.size()), nc = LH_ESPACE() ? 4 : 2;
  if (r.OK_RESU[3]) {
    std::string h = FMT_X(6) + FMT_A("Temps", 8) + FMT_X(3) + FMT_A("Abscisse", 8) + FMT_X(7);
    for (int c : comp) h += FMT_A(NOMS_EFFORTS[std::size_t(c)], 8) + FMT_X(5);
    bloc(TG::EFF_FORCE_B, &TG::TIM_GEN_T_EFFET_STR::TAB_FORCE_B, h, ndl, 7, "- Effort histogramme barre --------");
  }
  // Stresses at the extreme fibres and foundation pressures, by structure.
  static const std::array<const char*, 4> CTR_ESPACE{"Ctr VyVz", "Ctr WyVz", "Ctr VyWz", "Ctr WyWz"},
      CTR_PLAN{" Ctr Vy ", " Ctr Wy "}, CTR_GRILLE{" Ctr Vz ", " Ctr Wz "},
      PRESS_ESPACE{"   Px   ", "   Py   ", "   Pz   ", "   Mx   "}, PRESS_PLAN{"   Px   ", "   Py   "},
      PRESS_GRILLE{"   Mx   ", "   Pz   "};
  const auto& ctr = LH_ESPACE() ? CTR_ESPACE : LH_GRILLE() ? CTR_GRILLE : CTR_PLAN;
  const auto& press = LH_ESPACE() ? PRESS_ESPACE : LH_GRILLE() ? PRESS_GRILLE : PRESS_PLAN;
  for (const auto& [drapeau, type, table, noms, titre] :
       {std::tuple{5, int(TG::EFF_CTR_B), &TG::TIM_GEN_T_EFFET_STR::TAB_CTR_B, &ctr,
                   "- Contrainte histogramme barre ----"},
        std::tuple{6, int(TG::EFF_PRESS_B), &TG::TIM_GEN_T_EFFET_STR::TAB_PRESS_B, &press,
                   "- Pression histogramme barre ------"}}) {
    if (!r.OK_RESU[std::size_t(drapeau)]) continue;
    std::string h = FMT_X(6) + FMT_A("Temps", 8) + FMT_X(6) + FMT_A("Abscisse", 8) + FMT_X(7);
    for (int c = 0; c < nc; ++c) h += FMT_A((*noms)[std::size_t(c)], 8) + FMT_X(5);
    bloc(type, table, h, nc, 7, titre);
  }
  if (!r.OK_RESU[7]) return;
  // Generalised stresses, five to a block, headed by their numbers.
  LOC_AFFICHAGE(u, "- Contrainte Generalise histogramme barre ----");
  std::vector<std::int32_t> numeros;
  BD_VOISINS_RESULTATS_MOD::VOISINS().QOR_CTRG_RECHERCHE_EN_BD(numeros, ier);
  if (ier != 0) return;
  const std::int32_t ng = std::int32_t(numeros.size());
  for (std::int32_t g = 1; 5 * (g - 1) < ng; ++g) {
    const std::int32_t q0 = 5 * g - 4, q1 = std::min(5 * g, ng);
    for (int passe = 1; passe <= 2; ++passe) {
      const double x = abscisse(passe);
      std::string h = FMT_X(2) + FMT_A("Temps", 6) + FMT_X(2) + FMT_A("Abscisse", 8) + FMT_X(2) +
                      FMT_A("contrainte gen", 15) + FMT_X(2);
      for (std::int32_t q = q0; q <= q1; ++q) h += FMT_I(numeros[std::size_t(q - 1)], 10) + FMT_X(3);
      LH_LIGNE(unite, h, KA, CAR);
      LH_PAS(num_histo, TG::EFF_CTRG_B, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
        if (!pas.TAB_CTRG_B) return;
        const TG::Table3& t = *pas.TAB_CTRG_B;
        const int k = std::min(charge, t.n3);
        std::string l = FMT_X(2) + LH_G(pas.TEMPS) + FMT_X(2) + LH_G(x) + FMT_X(12);
        for (std::int32_t q = q0; q <= q1; ++q) {
          const std::int32_t ligne = (barre - 1) * ng + q;
          l += LH_G(ligne <= t.n1 && passe <= t.n2 ? t(ligne, passe, k) : 0.0) + FMT_X(1);
        }
        LH_LIGNE(unite, l, KA, CAR);
      });
      UNITES_MOD::ECRIRE_LIGNE(unite, FMT_X(2));
    }
  }
}

void TIM_RESU_LISTE_HISTORIQUE(std::int32_t num_histo, int unite, bool local, VUES::VueK KA, VUES::VueK KB,
                               VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  TG::TIM_GEN_RESU_STR r;
  std::int32_t nb_pas = 0;
  if (!LH_DESCRIPTION(num_histo, r, nb_pas, ier)) return;
  const std::vector<int> comp = LH_COMPOSANTES();
  const int ndl = int(comp.size());
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  static const std::array<const char*, 3> TITRES{"- Deplacement histogramme ----", "- Vitesse histogramme ----",
                                                 "- Acceleration histogramme ----"};
  // Per table (displacements, velocities, accelerations, reactions): at
  // every step its time, the labels and one line per node or active support.
  for (int col = 1; col <= 4; ++col) {
    const bool reactions = col == 4;
    if (!r.OK_RESU[std::size_t(reactions ? 4 : col - 1)]) continue;
    LOC_AFFICHAGE(num_histo, reactions ? "- Reaction histogramme ------------" : TITRES[std::size_t(col - 1)]);
    std::string h = FMT_X(2) + FMT_A(reactions ? "Appui" : "Noeud", 5) + FMT_X(26);
    for (int c : comp) {
      const char* nom = reactions ? NOMS_REACTIONS[std::size_t(c)] : NOMS_NOEUDS[std::size_t(col - 1)][std::size_t(c)];
      h += col == 1 || reactions ? FMT_A(nom, 2) + FMT_X(11) : FMT_A(nom, 3) + FMT_X(10);
    }
    std::vector<double> R(static_cast<std::size_t>(ndl));
    LH_PAS(num_histo, reactions ? TG::EFF_REAC : TG::EFF_DVA, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
      const std::optional<TG::Table3>& t = reactions ? pas.TAB_REAC : pas.TAB_DVA;
      if (!t || ier != 0) return;
      LH_LIGNE(unite, FMT_X(2) + FMT_A("Temps :", 7) + FMT_X(2) + LH_G(pas.TEMPS), KA, CAR);
      LH_LIGNE(unite, h, KA, CAR);
      const std::int32_t nobj = reactions ? d.nb_appuis : d.nb_noeuds;
      for (std::int32_t i = 1; i <= nobj; ++i) {
        if (reactions && !PRS_MOD::PRS_EST_ACTIF_APPUI(i)) continue;
        const std::int32_t num = reactions ? PRS_MOD::PRS_LST_NUM_EXT_APPUI[std::size_t(i - 1)]
                                           : PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(i - 1)];
        for (int j = 1; j <= ndl; ++j) {
          const std::int32_t ligne = (i - 1) * ndl + j;
          R[std::size_t(j - 1)] = ligne <= t->n1 ? (*t)(ligne, reactions ? 1 : col) : 0.0;
        }
        if (reactions && local) LH_AXES_APPUI(i, R, KB, WB, ier);
        if (ier != 0) return;
        std::string l = FMT_X(1) + FMT_I(num, reactions ? 9 : 10) + FMT_X(20);
        for (const double v : R) l += LH_G(v) + FMT_X(1);
        LH_LIGNE(unite, l, KA, CAR);
      }
    });
  }
}

void TIM_RESU_LISTE_OBJETS(int unite, std::int32_t num_histo, int code_objet, const std::vector<std::int32_t>& objets,
                           bool local, VUES::VueK KA, VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  TG::TIM_GEN_RESU_STR r;
  bool existe = false;
  TG::TIM_GEN_RESU_LIRE_EN_BD(r, num_histo, existe, ier);
  if (ier != 0 || !existe) return;
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  const auto erreur = [&](const char* quoi) {
    TEXTE_MOD::ECRIRE_CONSOLE(std::string(quoi) + " " + std::to_string(num_histo));
  };
  // The reactions switch names the supports as objects (code 9 when no node
  // or bar is named): the node results asked with it still come, by step.
  const bool noeuds_demandes = r.OK_RESU[0] || r.OK_RESU[1] || r.OK_RESU[2];
  if (code_objet != CODE_NOEUDS && (code_objet != CODE_APPUIS || noeuds_demandes)) {
    // No node named: the node tables and reactions by time step.
    TIM_RESU_LISTE_HISTORIQUE(num_histo, unite, local, KA, KB, WB, CAR, ier);
    if (ier != 0) return erreur("erreur liste historique");
  } else if (code_objet == CODE_NOEUDS) {
    std::vector<std::int32_t> internes;
    if (!objets.empty()) {
      for (const std::int32_t n : objets) {
        std::int32_t i = 0;
        for (std::size_t k = 0; k < PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size() && i == 0; ++k)
          if (PRS_MOD::PRS_LST_NUM_EXT_NOEUD[k] == n) i = std::int32_t(k + 1);
        if (i == 0)
          QORERR_MOD::QORERR_SIGNALER(QOR_RESU_RESULTATS::RESU_MSG_NON_STOCKE, CODE_NOEUDS, n);
        else
          internes.push_back(i);
      }
    } else {
      for (std::int32_t i = 1; i <= d.nb_noeuds; ++i) internes.push_back(i);
    }
    for (const std::int32_t i : internes) {
      TIM_RESU_LISTE_HISTORIQUE_NOEUD(num_histo, i, unite, KA, CAR, ier);
      if (ier != 0) return erreur("erreur liste historique");
    }
  }
  if (r.OK_RESU[4]) {
    for (std::int32_t s = 1; s <= d.nb_appuis; ++s) {
      TIM_RESU_LISTE_HISTORIQUE_APPUI(num_histo, s, unite, local, KA, KB, WB, CAR, ier);
      if (ier != 0) return erreur("erreur liste appui historique");
    }
  }
  if (r.OK_RESU[3] || r.OK_RESU[5] || r.OK_RESU[6]) {
    // The bar effects stored by the runs are the elastic ones of the step's
    // displacements (with the loads a bar carries between its nodes, a
    // convoy's axles): the load term "K*U", without inertia or damping.
    LH_LIGNE(unite, FMT_X(2) + FMT_A("Sollicitation  :", 25) + FMT_X(2) + FMT_A("K*U            ", 15), KA, CAR);
    // The bars named by the request, else those of the run description,
    // else every bar.
    const std::vector<std::int32_t>& choisies =
        code_objet == CODE_BARRES && !objets.empty() ? objets : r.TAB_NUM_BAR_RESU;
    std::vector<std::int32_t> barres;
    if (choisies.empty()) {
      for (std::int32_t b = 1; b <= d.nb_barres; ++b) barres.push_back(b);
    } else {
      for (const std::int32_t n : choisies) {
        std::int32_t i = 0;
        for (std::size_t k = 0; k < PRS_MOD::PRS_LST_NUM_EXT_BAR.size() && i == 0; ++k)
          if (std::abs(PRS_MOD::PRS_LST_NUM_EXT_BAR[k]) == n) i = std::int32_t(k + 1);
        if (i == 0)
          QORERR_MOD::QORERR_SIGNALER(QOR_RESU_RESULTATS::RESU_MSG_NON_STOCKE, 9, n);
        else
          barres.push_back(i);
      }
    }
    for (const std::int32_t b : barres) {
      TIM_RESU_LISTE_HISTORIQUE_BAR(num_histo, b, 1, unite, KA, CAR, ier);
      if (ier != 0) return erreur("erreur liste barre historique");
    }
  }
  GST_SAUTER_N_LIGNES(1);
}

void TIM_RESU_NUMEROS(std::vector<std::int32_t>& numeros, int& ier) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  ier = 0;
  numeros.clear();
  // Each stored envelope from the first on, in increasing number.
  for (std::int32_t n = 1;;) {
    std::int32_t trouve = 0;
    const auto s = ENR::ENR_RECHERCHER("+TEF0", n, ENR::ENR_SUIVANT, trouve);
    if (s != ENR::ENR_OK) {
      ier = s == ENR::ENR_QUESTION || s == ENR::ENR_CONNEXION ? 0 : 2;
      return;
    }
    numeros.push_back(trouve);
    if (trouve == 2147483647) return;
    n = trouve + 1;
  }
}

void TIM_RESU_RECHERCHER(std::int32_t num_histo, bool& existe, std::int32_t& nb_pas, std::string& titre, int& ier) {
  TG::TIM_GEN_ENV_STR e;
  TG::TIM_GEN_ENV_LIRE_EN_BD(e, num_histo, existe, ier);
  nb_pas = existe ? e.NB_PAS : 0;
  titre.assign(e.TITRE.begin(), e.TITRE.end());
  while (!titre.empty() && titre.back() == ' ') titre.pop_back();
}

void TIM_RESU_FIXER_SORTIE(std::int32_t num_histo, const std::array<int, 8>& drapeaux, bool& existe, int& ier) {
  TG::TIM_GEN_RESU_STR r;
  TG::TIM_GEN_RESU_LIRE_EN_BD(r, num_histo, existe, ier);
  if (ier != 0 || !existe) return;
  for (std::size_t k = 0; k < 8; ++k)
    if (drapeaux[k] >= 0) r.OK_RESU[k] = drapeaux[k] != 0;
  TG::TIM_GEN_RESU_ECRIRE_EN_BD(r, num_histo, ier);
}

}  // namespace TIM_RESU_LISTE_HISTO_MOD
