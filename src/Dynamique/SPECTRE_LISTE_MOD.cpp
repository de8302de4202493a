// SPECTRE_LISTE_MOD: the shared pieces of the spectral listings (see the header).
#include "Dynamique/SPECTRE_LISTE_MOD.hpp"

#include <algorithm>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_ROT_APPUI_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace SPECTRE_LISTE_MOD {

namespace {
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

// The kernel's code of a support that has no axes of its own (rigid).
constexpr int APPUI_SANS_AXES = 43040;
}  // namespace

void SPEC_LISTE_LIGNE(const Page& p, const std::string& l) {
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, p.KA, *p.CAR);
  UNITES_MOD::ECRIRE_LIGNE(p.unite, l);
}

void SPEC_LISTE_SEPARATEUR(const Page& p) { UNITES_MOD::ECRIRE_LIGNE(p.unite, " "); }

std::string SPEC_LISTE_TITRES(const Titres& t, int n, int w, int blancs) {
  std::string l;
  for (int i = 0; i < n; ++i) l += FMT_A(t[std::size_t(i)], w) + (i + 1 < n ? FMT_X(blancs) : "");
  return l;
}

std::string SPEC_LISTE_ENTETE_BARRE(const Titres& t, int n, int w, int blancs) {
  return FMT_X(3) + FMT_A("Barre", 5) + FMT_X(2) + FMT_A("Abscisse", 8) + FMT_X(6) + SPEC_LISTE_TITRES(t, n, w, blancs);
}

std::array<bool, TABSPEC_SPECTRE_BD_MOD::SPEC_NB_SORTIES> SPEC_LISTE_SORTIES(
    const TABSPEC_SPECTRE_BD_MOD::SPEC_RESU_STR& selection) {
  auto sorties = selection.SORTIES;
  sorties[TABSPEC_SPECTRE_BD_MOD::SORTIE_MODES - 1] = false;
  if (std::none_of(sorties.begin(), sorties.end(), [](bool b) { return b; })) sorties.fill(true);
  namespace S = TABSPEC_SPECTRE_BD_MOD;
  const auto barre = [](int k) { return k != S::SORTIE_REACTIONS && k != S::SORTIE_MODES; };
  bool famille_barre = false;
  for (int k = 1; k <= S::SPEC_NB_SORTIES; ++k) famille_barre = famille_barre || (barre(k) && sorties[std::size_t(k - 1)]);
  if (!selection.TAB_NUM_BAR_RESU.empty() && !famille_barre)
    for (int k = 1; k <= S::SPEC_NB_SORTIES; ++k)
      if (barre(k)) sorties[std::size_t(k - 1)] = true;
  return sorties;
}

void SPEC_LISTE_APPUIS(const Page& p, const TABSPEC_SPECTRE_BD_MOD::Tableau& t, bool local, bool espace, Forme f,
                       VUES::VueK KB, VUES::VueV WB, int& ier) {
  const Titres forces = espace ? Titres{"Rx", "Ry", "Rz", "Mx", "My", "Mz"} : Titres{"Rx", "Ry", "Mz"};
  SPEC_LISTE_LIGNE(p, FMT_X(3) + FMT_A("Appui", 5) + FMT_X(6) + SPEC_LISTE_TITRES(forces, espace ? 6 : 3, 2, 11));
  std::vector<double> ligne(std::size_t(std::max(t.n2, 0)));
  for (int s = 1; s <= t.n1; ++s) {
    for (int k = 1; k <= t.n2; ++k) ligne[std::size_t(k - 1)] = t(s, k);
    if (local) {
      MDL_ROT_APPUI_MOD::MDL_CALCUL_REAC_APPUI_LOC(MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE.type_pb, s, ligne, KB, WB,
                                                   ier);
      if (ier == APPUI_SANS_AXES) ier = 0;
      if (ier != 0) return;
    }
    std::string l = FMT_X(1) + FMT_I(PRS_MOD::PRS_NUM_EXT_APPUI(s), 9);
    for (const double v : ligne) l += FMT_X(f.blancs) + FMT_G(v, f.w, f.d);
    SPEC_LISTE_LIGNE(p, l);
    SPEC_LISTE_SEPARATEUR(p);
  }
}

void SPEC_LISTE_CTRG(const Page& p, const TABSPEC_SPECTRE_BD_MOD::Tableau& t, const std::vector<std::int32_t>& barres,
                     const std::function<double(std::int32_t, int)>& abscisse, bool valeur_puis_blancs, int& ier) {
  std::vector<std::int32_t> numeros;
  BD_VOISINS_RESULTATS_MOD::VOISINS().QOR_CTRG_RECHERCHE_EN_BD(numeros, ier);
  if (ier != 0) return;
  const int nb = std::min(int(numeros.size()), t.n2);
  for (int i = 1; i <= nb; i += 5) {
    const int dernier = std::min(i + 4, nb);
    std::string h = FMT_X(2) + FMT_A("Barre", 6) + FMT_X(2) + FMT_A("Abscisse", 8) + FMT_X(2) +
                    FMT_A("contrainte gen", 15) + FMT_X(2);
    for (int r = i; r <= dernier; ++r) h += FMT_I(numeros[std::size_t(r - 1)], 10) + (r < dernier ? FMT_X(3) : "");
    SPEC_LISTE_LIGNE(p, h);
    for (const std::int32_t b : barres) {
      if (b < 1) continue;
      for (int j = 1; j <= 2; ++j) {
        std::string l =
            FMT_X(1) + FMT_I(PRS_MOD::PRS_NUM_EXT_BAR(b), 9) + FMT_X(1) + FMT_G(abscisse(b, j), 12, 5) + FMT_X(12);
        for (int r = i; b <= t.n1 && r <= dernier; ++r) {
          const std::string v = FMT_G(t(b, r, j == 1 ? 1 : t.n3), 12, 5);
          l += valeur_puis_blancs ? v + (r < dernier ? FMT_X(1) : "") : FMT_X(2) + v;
        }
        SPEC_LISTE_LIGNE(p, l);
      }
      SPEC_LISTE_SEPARATEUR(p);
    }
  }
}

std::vector<std::int32_t> SPEC_LISTE_BARRES_FIBRES(const std::vector<std::int32_t>& barres) {
  std::vector<std::int32_t> v;
  for (const std::int32_t b : barres) {
    const MDL_BAR_FIBRE_MOD::BAR_FIB* f = b >= 1 ? MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(b) : nullptr;
    if (f && f->ACTIF && f->NB_VW > 0) v.push_back(b);
  }
  return v;
}

BarresDepla SPEC_LISTE_BARRES_DEPLA(const std::vector<std::int32_t>& barres, VUES::VueK KB, VUES::VueV WB) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const auto garde = [&](int p) { return Q::QOR_G5_POINT_GARDE_DEPLA(p, KB); };
  BarresDepla v;
  std::vector<int> points;
  Q::QRN_PTS_BAR_ACTUALISER(KB, WB);  // the bars' sections in order, as a run finds them
  for (const std::int32_t b : barres) {
    if (b < 1) continue;
    int nb = 0, e = 0;
    Q::QRN_LECT_NB_PTE_BAR(b, nb, KB, e);
    if (e == 0 && nb >= 1) {
      points.assign(std::size_t(nb), 0);
      Q::QRN_LECT_NUM_PTE_BAR(b, nb, points, KB, e);
    }
    const bool etudiee = e != 0 || nb < 1 || (garde(points.front()) && garde(points[std::size_t(nb - 1)]));
    (etudiee ? v.etudiees : v.sans).push_back(b);
  }
  return v;
}

std::string SPEC_LISTE_SANS_DEPLA(const std::vector<std::int32_t>& sans_depla) {
  std::vector<std::int32_t> sans;
  for (const std::int32_t b : sans_depla) sans.push_back(PRS_MOD::PRS_NUM_EXT_BAR(b));
  if (sans.empty()) return {};
  return " Deplacements non etudies aux extremites des barres (SECTIONS ... DEPLA) : " +
         QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(sans);
}

}  // namespace SPECTRE_LISTE_MOD
