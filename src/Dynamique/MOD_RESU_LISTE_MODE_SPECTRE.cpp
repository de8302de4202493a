// MOD_RESU_LISTE_MODE_SPECTRE: one mode of a spectral case (see the header).
#include "Dynamique/MOD_RESU_LISTE_MODE_SPECTRE.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "Dynamique/SPECTRE_LISTE_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

namespace S = TABSPEC_SPECTRE_BD_MOD;
namespace Q = QRN_NOYAU_COMPATIBILITE;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

namespace L = SPECTRE_LISTE_MOD;
using L::Titres;

struct Contexte {
  std::int32_t cas = 0;
  int mode = 0, ndl = 3;
  std::vector<std::int32_t> barres;  // internal numbers, in listing order
  L::Page page;
  VUES::VueK KB;
  VUES::VueV WB;
};

std::string LM_G(double x) { return FMT_G(x, 12, 5); }

std::string LM_ENTETE_BARRE(const Titres& t, int n, int w, int blancs) {
  return L::SPEC_LISTE_ENTETE_BARRE(t, n, w, blancs);
}

// The table of kind k of the mode; false when it is not stored (ier 1) or
// cannot be read (ier 2).
bool LM_LIRE(const Contexte& c, int k, S::Tableau& t, int& ier) {
  std::vector<S::EffetsSpectre> modes;
  bool trouve = false;
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(modes, c.cas, k, trouve, ier);
  if (ier != 0) return false;
  if (!trouve || c.mode < 1 || std::size_t(c.mode) > modes.size()) return void(ier = 1), false;
  t = std::move(modes[std::size_t(c.mode - 1)][std::size_t(k - 1)]);
  return true;
}

double LM_LONGUEUR(const Contexte& c, int b) {
  double L = 0.0;
  int e = 0;
  Q::QRN_LECT_LONGUEUR_BAR(b, L, c.WB, c.KB, e);
  return e == 0 ? L : 0.0;
}

// Bar sections 1, 6, 7: the values of each listed bar at its two ends.
void LM_SECTION_BARRES(const Contexte& c, const std::vector<std::int32_t>& barres, const S::Tableau& t,
                       const std::string& entete) {
  L::SPEC_LISTE_LIGNE(c.page, entete);
  for (const std::int32_t b : barres) {
    if (b > t.n1) continue;
    const std::array<double, 2> x{0.0, LM_LONGUEUR(c, b)};
    for (int p = 1; p <= 2; ++p) {
      std::string l = FMT_X(1) + FMT_I(PRS_MOD::PRS_NUM_EXT_BAR(b), 9) + FMT_X(1) + LM_G(x[std::size_t(p - 1)]);
      for (int k = 1; k <= t.n2; ++k) l += FMT_X(1) + LM_G(t(b, k, std::min(p, t.n3)));
      L::SPEC_LISTE_LIGNE(c.page, l);
    }
    L::SPEC_LISTE_SEPARATEUR(c.page);
  }
}

// Node sections 2 to 4: the values at each listed bar's origin and end nodes.
void LM_SECTION_NOEUDS(const Contexte& c, const S::Tableau& t, const std::string& entete) {
  L::SPEC_LISTE_LIGNE(c.page, entete);
  for (const std::int32_t b : c.barres) {
    std::array<int, 2> noeuds{};
    int e = 0;
    Q::QOR_G4_BAR_LIRE_NOEUDS(b, noeuds, e, c.KB);
    const std::array<double, 2> x{0.0, LM_LONGUEUR(c, b)};
    for (int p = 1; p <= 2; ++p) {
      const int n = noeuds[std::size_t(p - 1)];
      std::string l = FMT_X(1) + FMT_I(PRS_MOD::PRS_NUM_EXT_BAR(b), 9) + FMT_X(1) + LM_G(x[std::size_t(p - 1)]);
      if (e == 0 && n >= 1 && n <= t.n1)
        for (int k = 1; k <= t.n2; ++k) l += FMT_X(1) + LM_G(t(n, k));
      L::SPEC_LISTE_LIGNE(c.page, l);
    }
    L::SPEC_LISTE_SEPARATEUR(c.page);
  }
}

}  // namespace

void MOD_RESU_NB_MODES_SPECTRE(std::int32_t cas, int& nb_modes, int& ier) {
  std::vector<S::EffetsSpectre> modes;
  bool trouve = false;
  S::SPEC_TABSPEC_MODE_LIRE_EN_BD(modes, cas, S::SPEC_DEPLA_NOEUDS, trouve, ier);
  nb_modes = ier == 0 && trouve ? int(modes.size()) : 0;
}

void MOD_RESU_LISTE_MODE_SPECTRE(std::int32_t cas, int mode, int unite, const std::vector<std::int32_t>& barres,
                                 bool local, VUES::VueK KA, VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR,
                                 int& ier) {
  ier = 0;
  Contexte c{cas, mode, Q::QRN_NB_DDL(KB) == 6 ? 6 : 3, {}, {unite, KA, &CAR}, KB, WB};
  if (barres.empty()) {
    for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b)
      if (PRS_MOD::PRS_EST_ACTIF_BAR(b)) c.barres.push_back(b);
  } else {
    for (const std::int32_t n : barres) {
      std::int32_t b = 0;
      MDL_BARRE_RECHERCHE_NUM_INT(n, b);
      if (b >= 1) c.barres.push_back(b);
    }
  }
  const bool espace = c.ndl == 6;
  // The sections the request named (all when none).
  S::SPEC_RESU_STR selection;
  bool trouve = false;
  S::SPEC_TABSPEC_LIRE_RESU_BD(selection, trouve, ier);
  if (ier != 0) return;
  const auto sorties = L::SPEC_LISTE_SORTIES(selection);
  const auto voulu = [&](int s) { return sorties[std::size_t(s - 1)]; };
  S::Tableau t;
  // 1: bar efforts.
  if (!LM_LIRE(c, S::SPEC_EFFORTS_BARRES, t, ier)) return;
  const Titres efforts = espace ? Titres{"   N    ", "   Ty   ", "   Tz   ", "   Mx   ", "   My   ", "   Mz   "}
                                : Titres{"   N    ", "   Ty   ", "   Mz   "};
  if (voulu(S::SORTIE_EFFORTS)) LM_SECTION_BARRES(c, c.barres, t, LM_ENTETE_BARRE(efforts, c.ndl, 8, 5));
  // 2 to 4: displacements, accelerations, velocities at the bars' nodes.
  struct Noeuds {
    int famille, sortie;
    Titres titres;
    int w;
  };
  const std::array<Noeuds, 3> noeuds{
      Noeuds{S::SPEC_DEPLA_NOEUDS, S::SORTIE_DEPLACEMENTS,
             espace ? Titres{"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"} : Titres{"Dx", "Dy", "Rz"}, 2},
      Noeuds{S::SPEC_ACCEL_NOEUDS, S::SORTIE_ACCELERATIONS,
             espace ? Titres{"ADx", "ADy", "ADz", "ARx", "ARy", "ARz"} : Titres{"ADx", "ADy", "ARz"}, 3},
      Noeuds{S::SPEC_VITES_NOEUDS, S::SORTIE_VITESSES,
             espace ? Titres{"VDx", "VDy", "VDz", "VRx", "VRy", "VRz"} : Titres{"VDx", "VDy", "VRz"}, 3}};
  for (const Noeuds& n : noeuds) {
    if (!LM_LIRE(c, n.famille, t, ier)) return;
    if (!voulu(n.sortie)) continue;
    L::SPEC_LISTE_SEPARATEUR(c.page);
    LM_SECTION_NOEUDS(c, t, LM_ENTETE_BARRE(n.titres, c.ndl, n.w, 13 - n.w));
  }
  // 5: support reactions.
  if (!LM_LIRE(c, S::SPEC_REACTIONS, t, ier)) return;
  if (voulu(S::SORTIE_REACTIONS)) {
    L::SPEC_LISTE_SEPARATEUR(c.page);
    L::SPEC_LISTE_APPUIS(c.page, t, local, espace, {12, 5, 1}, c.KB, c.WB, ier);
  }
  const int st_appuis = ier;
  // 6, 7: stresses; pressures when a bar has some.
  const int s = espace ? 4 : 2;
  if (!LM_LIRE(c, S::SPEC_CONTRAINTES, t, ier)) return;
  const Titres ctr = espace ? Titres{"Ctr VyVz", "Ctr WyVz", "Ctr VyWz", "Ctr WyWz"} : Titres{" Ctr Vy ", " Ctr Wy "};
  const std::vector<std::int32_t> fibres = L::SPEC_LISTE_BARRES_FIBRES(c.barres);
  if (voulu(S::SORTIE_CONTRAINTES) && !fibres.empty()) {
    L::SPEC_LISTE_SEPARATEUR(c.page);
    LM_SECTION_BARRES(c, fibres, t, LM_ENTETE_BARRE(ctr, std::min(s, t.n2), 8, 5));
  }
  if (!LM_LIRE(c, S::SPEC_PRESSIONS, t, ier)) return;
  if (voulu(S::SORTIE_PRESSIONS) && std::any_of(t.v.begin(), t.v.end(), [](double v) { return v != 0.0; })) {
    L::SPEC_LISTE_SEPARATEUR(c.page);
    const Titres press = espace ? Titres{"   Px   ", "   Py   ", "   Pz   ", "   Mx   "} : Titres{"   Px   ", "   Py   "};
    LM_SECTION_BARRES(c, c.barres, t, LM_ENTETE_BARRE(press, std::min(s, t.n2), 8, 5));
  }
  // 8: generalised stresses (a table stored empty when no definition was).
  if (!LM_LIRE(c, S::SPEC_CONTR_GEN, t, ier)) return;
  if (voulu(S::SORTIE_CONTR_GEN) && t.n2 > 0) {
    L::SPEC_LISTE_SEPARATEUR(c.page);
    int e = 0;
    const auto abscisse = [&](std::int32_t b, int j) { return j == 1 ? 0.0 : LM_LONGUEUR(c, b); };
    L::SPEC_LISTE_CTRG(c.page, t, c.barres, abscisse, true, e);
  }
  ier = st_appuis;
}
