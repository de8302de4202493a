// TIM_RESU_LISTE_HISTO_MOD: a stored time history in the listing (see the
// header).
#include "Dynamique/TIM_RESU_LISTE_HISTO_MOD.hpp"

#include <array>
#include <cmath>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace TIM_RESU_LISTE_HISTO_MOD {

namespace {

namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

constexpr int TYPE_ESPACE = 310;
constexpr int MSG_NON_STOCKE = 1049;
constexpr int CODE_NOEUDS = 7, CODE_APPUIS = 9;
// Node values below this magnitude are printed as 0 (the single-precision 1e-10).
constexpr double PETIT = double(1e-10f);

void LH_LIGNE(int unite, const std::string& l, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, l);
}

std::string LH_G(double x) { return FMT_G(x, 12, 5); }

bool LH_ESPACE() { return MDL_MODELE_MOD::MDL_TYPE_PB == TYPE_ESPACE; }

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
  const bool espace = LH_ESPACE();
  const int ndl = espace ? 6 : 3;
  static const std::array<std::array<const char*, 6>, 3> NOMS{{
      {"DX", "DY", "DZ", "RX", "RY", "RZ"},
      {"VDX", "VDY", "VDZ", "VRX", "VRY", "VRZ"},
      {"ADX", "ADY", "ADZ", "ARX", "ARY", "ARZ"},
  }};
  static const std::array<int, 6> PLAN{0, 1, 5};
  static const std::array<const char*, 3> TITRES{"- Deplacement histogramme noeud ---",
                                                 "- Vitesse histogramme noeud ---",
                                                 "- Acceleration histogramme noeud ---"};
  for (int col = 1; col <= 3; ++col) {
    if (!r.OK_RESU[std::size_t(col - 1)]) continue;
    LOC_AFFICHAGE(u, TITRES[std::size_t(col - 1)]);
    std::string h = FMT_X(2) + FMT_A("Temps", 8) + FMT_X(25);
    for (int j = 0; j < ndl; ++j) {
      const char* nom = NOMS[std::size_t(col - 1)][std::size_t(espace ? j : PLAN[std::size_t(j)])];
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

void TIM_RESU_LISTE_HISTORIQUE_APPUI(std::int32_t num_histo, std::int32_t appui, int unite, VUES::VueK KA,
                                     CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  if (!PRS_MOD::PRS_EST_ACTIF_APPUI(appui)) return;
  const std::int32_t u = PRS_MOD::PRS_LST_NUM_EXT_APPUI[std::size_t(appui - 1)];
  LH_OBJET(unite, "Appui :", u, KA, CAR);
  TG::TIM_GEN_RESU_STR r;
  std::int32_t nb_pas = 0;
  if (!LH_DESCRIPTION(num_histo, r, nb_pas, ier) || !r.OK_RESU[4]) return;
  const bool espace = LH_ESPACE();
  const int ndl = espace ? 6 : 3;
  LOC_AFFICHAGE(u, "- Reaction histogramme appui ------");
  static const std::array<const char*, 6> ESPACE{"FX", "FY", "FZ", "MX", "MY", "MZ"};
  static const std::array<const char*, 3> PLAN{"FX", "FY", "MZ"};
  std::string h = FMT_X(2) + FMT_A("Temps", 8) + FMT_X(25);
  for (int j = 0; j < ndl; ++j) h += FMT_A(espace ? ESPACE[std::size_t(j)] : PLAN[std::size_t(j)], 2) + FMT_X(11);
  LH_LIGNE(unite, h, KA, CAR);
  LH_PAS(num_histo, TG::EFF_REAC, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
    if (!pas.TAB_REAC) return;
    const TG::Table3& t = *pas.TAB_REAC;
    std::string l = FMT_X(2) + LH_G(pas.TEMPS) + FMT_X(16);
    for (int j = 1; j <= ndl; ++j) {
      const std::int32_t ligne = (appui - 1) * ndl + j;
      l += FMT_X(1) + LH_G(ligne <= t.n1 ? t(ligne, 1) : 0.0);
    }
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
  if (!LH_DESCRIPTION(num_histo, r, nb_pas, ier) || !r.OK_RESU[3]) return;
  const bool espace = LH_ESPACE();
  const int ndl = espace ? 6 : 3;
  LOC_AFFICHAGE(u, "- Effort histogramme barre --------");
  static const std::array<const char*, 6> ESPACE{"   N    ", "   Ty   ", "   Tz   ",
                                                 "   Mx   ", "   My   ", "   Mz   "};
  static const std::array<const char*, 3> PLAN{"   N    ", "   Ty   ", "   Mz   "};
  std::string h = FMT_X(6) + FMT_A("Temps", 8) + FMT_X(3) + FMT_A("Abscisse", 8) + FMT_X(7);
  for (int j = 0; j < ndl; ++j) h += FMT_A(espace ? ESPACE[std::size_t(j)] : PLAN[std::size_t(j)], 8) + FMT_X(5);
  const std::size_t ib = std::size_t(barre - 1);
  const std::int32_t npt = ib < r.TAB_NB_PE_BAR.size() ? r.TAB_NB_PE_BAR[ib] : 0;
  // Pass 1 the bar's first study point, pass 2 its last one (end 2 of the
  // stored bar tables), each with its own abscissa.
  for (int passe = 1; passe <= 2; ++passe) {
    const std::int32_t point = passe == 1 ? 1 : npt;
    const double x = point >= 1 && barre <= r.TAB_XS_BAR.n1 && point <= r.TAB_XS_BAR.n2 ? r.TAB_XS_BAR(barre, point)
                                                                                          : 0.0;
    LH_LIGNE(unite, h, KA, CAR);
    LH_PAS(num_histo, TG::EFF_FORCE_B, nb_pas, [&](const TG::TIM_GEN_T_EFFET_STR& pas) {
      if (!pas.TAB_FORCE_B) return;
      const TG::Table3& t = *pas.TAB_FORCE_B;
      const int k = std::min(charge, t.n3);
      std::string l = FMT_X(2) + LH_G(pas.TEMPS) + FMT_X(2) + LH_G(x) + FMT_X(7);
      for (int j = 1; j <= ndl; ++j) {
        const std::int32_t ligne = (barre - 1) * ndl + j;
        l += LH_G(ligne <= t.n1 && passe <= t.n2 ? t(ligne, passe, k) : 0.0) + FMT_X(1);
      }
      LH_LIGNE(unite, l, KA, CAR);
    });
    UNITES_MOD::ECRIRE_LIGNE(unite, FMT_X(2));
  }
}

void TIM_RESU_LISTE_OBJETS(int unite, std::int32_t num_histo, int code_objet, const std::vector<std::int32_t>& noeuds,
                           VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  TG::TIM_GEN_RESU_STR r;
  bool existe = false;
  TG::TIM_GEN_RESU_LIRE_EN_BD(r, num_histo, existe, ier);
  if (ier != 0 || !existe) return;
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  const auto erreur = [&](const char* quoi) {
    TEXTE_MOD::ECRIRE_CONSOLE(std::string(quoi) + " " + std::to_string(num_histo));
  };
  if (code_objet != CODE_APPUIS) {
    std::vector<std::int32_t> internes;
    if (code_objet == CODE_NOEUDS && !noeuds.empty()) {
      for (const std::int32_t n : noeuds) {
        std::int32_t i = 0;
        for (std::size_t k = 0; k < PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size() && i == 0; ++k)
          if (PRS_MOD::PRS_LST_NUM_EXT_NOEUD[k] == n) i = std::int32_t(k + 1);
        if (i == 0)
          QORERR_MOD::QORERR_SIGNALER(MSG_NON_STOCKE, CODE_NOEUDS, n);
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
      TIM_RESU_LISTE_HISTORIQUE_APPUI(num_histo, s, unite, KA, CAR, ier);
      if (ier != 0) return erreur("erreur liste appui historique");
    }
  }
  if (r.OK_RESU[3]) {
    LH_LIGNE(unite, FMT_X(2) + FMT_A("Sollicitation  :", 25) + FMT_X(2) + FMT_A("K*DU+C*VU+M*AU ", 15), KA, CAR);
    std::vector<std::int32_t> barres;
    if (r.TAB_NUM_BAR_RESU.empty()) {
      for (std::int32_t b = 1; b <= d.nb_barres; ++b) barres.push_back(b);
    } else {
      for (const std::int32_t n : r.TAB_NUM_BAR_RESU) {
        std::int32_t i = 0;
        for (std::size_t k = 0; k < PRS_MOD::PRS_LST_NUM_EXT_BAR.size() && i == 0; ++k)
          if (std::abs(PRS_MOD::PRS_LST_NUM_EXT_BAR[k]) == n) i = std::int32_t(k + 1);
        if (i == 0)
          QORERR_MOD::QORERR_SIGNALER(MSG_NON_STOCKE, 9, n);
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
