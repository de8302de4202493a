// MOD_RESU_LISTE_CQC: the combined results of a spectral case (see the header).
#include "Dynamique/MOD_RESU_LISTE_CQC.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "Dynamique/SP4_ECRIT_SPECTRE_BD_MOD.hpp"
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

// What one listing works with: the case, the unit, the page's arrays, the
// selection read from the base and the bars it lists (internal numbers, in
// listing order; 0 for a selected number that is no bar of the model).
struct Contexte {
  std::int32_t cas = 0;
  L::Page page;
  int ndl = 3;
  bool espace = false, local = false;
  VUES::VueK KB;
  VUES::VueV WB;
  S::SPEC_RESU_STR selection;
  std::vector<std::int32_t> barres;
};

// G11.4.
std::string LC_G(double x) { return FMT_G(x, 11, 4); }
std::string LC_ENTETE_BARRE(const Titres& t, int n, int w) { return L::SPEC_LISTE_ENTETE_BARRE(t, n, w, 13 - w); }

// The combined table of a family; false when it is not stored or cannot be
// read (ier the reader's status), which ends the listing.
bool LC_LIRE(const Contexte& c, int famille, S::Tableau& t, int& ier) {
  bool trouve = false;
  S::SPEC_TABSPEC_COMB_LIRE_EN_BD(t, c.cas, famille, trouve, ier);
  return trouve && ier == 0;
}

// The abscissa of bar b's point j (1 the origin, 2 the end) as the selection
// tabulates it.
double LC_ABSCISSE(const Contexte& c, std::int32_t b, int j) {
  const S::SPEC_RESU_STR& r = c.selection;
  return b <= r.N1 && r.N2 >= 1 ? r.XS(b, j == 1 ? 1 : r.N2) : 0.0;
}

// Sections 1, 2, 6, 7: the bar table's values at each listed bar's two ends;
// sections 3, 4 (par_noeuds): the node table's values at the bar's origin
// and end nodes.
void LC_SECTION_BARRES(const Contexte& c, const std::vector<std::int32_t>& barres, const S::Tableau& t,
                       const std::string& entete, bool par_noeuds) {
  L::SPEC_LISTE_LIGNE(c.page, entete);
  for (const std::int32_t b : barres) {
    if (b < 1) continue;  // a selected number that is no bar: no trace
    std::array<int, 2> noeuds{};
    int e = 0;
    if (par_noeuds) Q::QOR_G4_BAR_LIRE_NOEUDS(b, noeuds, e, c.KB);
    for (int j = 1; j <= 2; ++j) {
      std::string l = FMT_X(1) + FMT_I(PRS_MOD::PRS_NUM_EXT_BAR(b), 9) + FMT_X(1) + LC_G(LC_ABSCISSE(c, b, j));
      if (!par_noeuds && b <= t.n1) {
        for (int k = 1; k <= t.n2; ++k) l += FMT_X(2) + LC_G(t(b, k, j == 1 ? 1 : t.n3));
      } else if (par_noeuds && e == 0) {
        const int n = noeuds[std::size_t(j - 1)];
        if (n >= 1 && n <= t.n1)
          for (int k = 1; k <= t.n2; ++k) l += FMT_X(2) + LC_G(t(n, k));
      }
      L::SPEC_LISTE_LIGNE(c.page, l);
    }
    L::SPEC_LISTE_SEPARATEUR(c.page);
  }
}

// The bars to list: the selection's user numbers (internal 0 for a number
// that is no bar), else every bar of the selection's study-point table.
std::vector<std::int32_t> LC_BARRES(const S::SPEC_RESU_STR& r) {
  std::vector<std::int32_t> v;
  const std::int32_t nbar = std::int32_t(r.TAB_NB_PE_BAR.size());
  if (r.TAB_NUM_BAR_RESU.empty()) {
    for (std::int32_t b = 1; b <= nbar; ++b) v.push_back(b);
    return v;
  }
  for (std::size_t p = 0; p < r.TAB_NUM_BAR_RESU.size() && std::int32_t(p) < nbar; ++p) {
    std::int32_t b = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(r.TAB_NUM_BAR_RESU[p], b);
    v.push_back(b);
  }
  return v;
}

}  // namespace

void MOD_RESU_LISTE_CQC(std::int32_t cas, int unite, bool local, VUES::VueK KA, VUES::VueK KB, VUES::VueV WB,
                        CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  Contexte c;
  c.cas = cas, c.page = {unite, KA, &CAR}, c.local = local, c.KB = KB, c.WB = WB;
  bool trouve = false;
  S::SPEC_TABSPEC_LIRE_RESU_BD(c.selection, trouve, ier);
  if (ier != 0 || !trouve) return;
  if (c.selection.TAB_NB_PE_BAR.empty()) {
    // A selection of the earlier layout (a project saved before it held the
    // study points): those of the structure as it stands.
    S::SPEC_RESU_STR points;
    SP4_ECRIT_SPECTRE_BD_MOD::SP4_ECRIT_RESU_TAB_XS_BD(points, KB, WB, ier);
    if (ier != 0) return;
    c.selection.TAB_NB_PE_BAR = std::move(points.TAB_NB_PE_BAR);
    c.selection.N1 = points.N1, c.selection.N2 = points.N2;
    c.selection.TAB_XS_BAR = std::move(points.TAB_XS_BAR);
  }
  c.espace = MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE;
  c.ndl = c.espace ? 6 : 3;
  c.barres = LC_BARRES(c.selection);
  const auto sorties = L::SPEC_LISTE_SORTIES(c.selection);
  const auto voulu = [&](int s) { return sorties[std::size_t(s - 1)]; };
  const int nc = c.espace ? 4 : 2;
  struct Section {
    int sortie, famille;
    Titres titres;
    int w;
    bool barre, par_noeuds;
  };
  const std::array<Section, 6> sections{
      Section{S::SORTIE_EFFORTS, S::SPEC_EFFORTS_BARRES,
              c.espace ? Titres{"N", "Ty", "Tz", "Mx", "My", "Mz"} : Titres{"N", "Ty", "Mz"}, 2, true, false},
      Section{S::SORTIE_DEPLACEMENTS, S::SPEC_DEPLA_BARRES,
              c.espace ? Titres{"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"} : Titres{"Dx", "Dy", "Rz"}, 2, true, false},
      Section{S::SORTIE_ACCELERATIONS, S::SPEC_ACCEL_NOEUDS,
              c.espace ? Titres{"ADx", "ADy", "ADz", "ARx", "ARy", "ARz"} : Titres{"ADx", "ADy", "ARz"}, 3, false,
              true},
      Section{S::SORTIE_VITESSES, S::SPEC_VITES_NOEUDS,
              c.espace ? Titres{"VDx", "VDy", "VDz", "VRx", "VRy", "VRz"} : Titres{"VDx", "VDy", "VRz"}, 3, false,
              true},
      Section{S::SORTIE_CONTRAINTES, S::SPEC_CONTRAINTES,
              c.espace ? Titres{"Ctr VyVz", "Ctr WyVz", "Ctr VyWz", "Ctr WyWz"} : Titres{" Ctr Vy ", " Ctr Wy "}, 8,
              true, false},
      Section{S::SORTIE_PRESSIONS, S::SPEC_PRESSIONS,
              c.espace ? Titres{"   Px   ", "   Py   ", "   Pz   ", "   Mx   "} : Titres{"   Px   ", "   Py   "}, 8,
              true, false}};
  S::Tableau t;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Section& s = sections[i];
    // The reactions come after the four sections of bars and nodes.
    if (i == 4 && voulu(S::SORTIE_REACTIONS)) {
      // In the supports' axes, their own combination; a project saved
      // before it was stored has the global table hold that combination
      // turned back: turned again, it gives it.
      bool dans_leurs_axes = false;
      if (c.local) S::SPEC_TABSPEC_COMB_LIRE_EN_BD(t, c.cas, S::SPEC_REACTIONS_LOCALES, dans_leurs_axes, ier);
      if (ier != 0) return;
      if (!dans_leurs_axes && !LC_LIRE(c, S::SPEC_REACTIONS, t, ier)) return;
      L::SPEC_LISTE_APPUIS(c.page, t, c.local && !dans_leurs_axes, c.espace, {11, 4, 2}, c.KB, c.WB, ier);
    }
    if (!voulu(s.sortie)) continue;
    if (!LC_LIRE(c, s.famille, t, ier)) return;
    if (s.barre && t.n3 < 2) return;
    const int n = s.w == 8 ? nc : c.ndl;
    if (s.sortie == S::SORTIE_CONTRAINTES) {
      const std::vector<std::int32_t> fibres = L::SPEC_LISTE_BARRES_FIBRES(c.barres);
      if (!fibres.empty()) LC_SECTION_BARRES(c, fibres, t, LC_ENTETE_BARRE(s.titres, n, s.w), false);
      continue;
    }
    if (s.sortie == S::SORTIE_DEPLACEMENTS) {
      const L::BarresDepla depla = L::SPEC_LISTE_BARRES_DEPLA(c.barres, c.KB, c.WB);
      if (!depla.etudiees.empty()) LC_SECTION_BARRES(c, depla.etudiees, t, LC_ENTETE_BARRE(s.titres, n, s.w), false);
      const std::string sans = L::SPEC_LISTE_SANS_DEPLA(depla.sans);
      if (!sans.empty()) L::SPEC_LISTE_LIGNE(c.page, sans);
      continue;
    }
    LC_SECTION_BARRES(c, c.barres, t, LC_ENTETE_BARRE(s.titres, n, s.w), s.par_noeuds);
  }
  if (voulu(S::SORTIE_CONTR_GEN)) {
    if (!LC_LIRE(c, S::SPEC_CONTR_GEN, t, ier)) return;
    const auto abscisse = [&](std::int32_t b, int j) { return LC_ABSCISSE(c, b, j); };
    if (t.n3 >= 2) L::SPEC_LISTE_CTRG(c.page, t, c.barres, abscisse, false, ier);
  }
}

void MOD_RESU_LISTE_SPECTRES(const std::vector<std::int32_t>& cas, int unite, bool local, VUES::VueK KA,
                             VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  std::vector<std::int32_t> liste = cas;
  if (liste.empty()) S::SPEC_TABSPEC_LIRE_CAS(liste, ier);
  if (ier != 0) return;  // the computed cases unread: reported by the caller
  for (const std::int32_t n : liste) {
    int e = 0;
    MOD_RESU_LISTE_CQC(n, unite, local, KA, KB, WB, CAR, e);
    if (e != 0) ier = e;
  }
}
