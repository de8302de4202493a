// MDL_LISTER_MASSE: the mass listing (see the header).
#include "Dynamique/MDL_LISTER_MASSE.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace S = MP_MASSE_P_MOD;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;


using Liste = GST_GESTION_EDITION::PageListing;

std::string LM_G(double x) { return FMT_G(x, 12, 5) + FMT_X(1); }

// The heading: the text at column 1, the labels at 25, 38, ... 90.
std::string LM_ENTETE(const std::string& texte, int type) {
  static constexpr std::array<const char*, 6> PLAN{"M11", "M12", "M13", "M22", "M23", "M33"},
      ESPACE{"M1 ", "M2 ", "M3 ", "M4 ", "M5 ", "M6 "};
  if (type != QOR_TYPE_PB::PB_PLAN && type != QOR_TYPE_PB::PB_ESPACE) return (texte + std::string(15, ' ')).substr(0, 15);
  std::string l(93, ' ');
  l.replace(0, texte.size(), texte);
  for (std::size_t k = 0; k < 6; ++k) l.replace(24 + 13 * k, 3, type == QOR_TYPE_PB::PB_PLAN ? PLAN[k] : ESPACE[k]);
  return l;
}

void LM_TITRE_LOCAL(int k, const std::string& t, const Liste& L) {
  int lg = int(t.size());
  std::string texte = t;
  GST_DEF_1LIGNE_TITRELOCAL(1, k, lg, texte, L.KA, L.CAR);
}

// The selected internal numbers: all 1..n, or the user numbers of the list.
std::vector<int> LM_SELECTION(std::span<const double> liste, int n, bool noeuds) {
  std::vector<int> r;
  if (liste.empty()) {
    for (int i = 1; i <= n; ++i) r.push_back(i);
    return r;
  }
  for (double v : liste) {
    std::int32_t u = 0, i = 0;
    if (!DEC_MOD::DEC_ENTIER(v, u, noeuds ? "noeud" : "barre")) continue;
    if (noeuds)
      MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
    else
      MDL_BARRE_RECHERCHE_NUM_INT(u, i);
    // A negative entry: a number the model lacks (its sign dropped first, so
    // that the smallest integer is no negation to overflow).
    r.push_back(i == 0 ? -std::max(u, -std::numeric_limits<std::int32_t>::max()) : i);
  }
  return r;
}

void LM_NOEUDS(const Liste& L, const S::MASSE_P& s, std::span<const double> liste, std::array<double, 3>& cumul) {
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB, n = MDL_MODELE_MOD::MDL_NB_DDL;
  const int dim = type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  int six = 6;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, six);
  L.reserver(4);
  L.ecrire(" --- MASSES DYNAMIQUES NOEUDS ---");
  const int c = S::MP_MASSE_P_NB_NOEUD_MP(s);
  L.ecrire(" Nombre total de masses aux noeuds:" + FMT_I(c, 5));
  L.ecrire(" ");
  if (c <= 0) return;
  LM_TITRE_LOCAL(1, LM_ENTETE("   Noeud", type), L);
  int un = 1;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, un);
  if (MDL_MODELE_MOD::MDL_NB_NOEUD > 0) GST_ECRITURE_TITRELOCAL(1, L.KA, L.CAR);
  for (int i : LM_SELECTION(liste, MDL_MODELE_MOD::MDL_NB_NOEUD, true)) {
    if (i < 1) continue;
    const int rang = S::MP_RECHERCH_NUM_NOEUD_MP(s, i);
    if (rang == 0) continue;
    std::array<double, 36> m{};
    int e = 0;
    S::MP_MASSE_P_LIRE_NOEUD_MAT_MP(s, rang, e, n, m);
    const auto M = [&](int a, int b) { return m[std::size_t((b - 1) * n + a - 1)]; };
    const int u = PRS_MOD::PRS_NUM_EXT_NOEUD(i);
    if (u >= 1) {
      if (type == QOR_TYPE_PB::PB_PLAN)
        L.ligne(FMT_X(1) + FMT_I(u, 10) + FMT_X(6) + LM_G(M(1, 1)) + LM_G(M(1, 2)) + LM_G(M(1, 3)) + LM_G(M(2, 2)) +
                LM_G(M(2, 3)) + LM_G(M(3, 3)));
      else if (type == QOR_TYPE_PB::PB_ESPACE)
        for (int r = 1; r <= 6; ++r) {
          std::string l = FMT_X(1) + FMT_I(u, 10) + FMT_X(6) + "M" + std::to_string(r) + FMT_X(1);
          for (int k = 1; k <= 6; ++k) l += LM_G(M(r, k));
          L.ligne(l);
        }
      for (int d = 1; d <= dim; ++d)
        for (int k = 1; k <= n; ++k) cumul[std::size_t(d - 1)] += M(d, k);
    }
    L.ligne(" ");
  }
  GST_INIT_0_TITRE_LOCAL(L.KA);
  GST_SAUTER_N_LIGNES(1);
}

// One bar mass definition: each end's own block, and on space frames the
// origin-end coupling.
void LM_DEFINITION(const Liste& L, int u, const std::array<double, 144>& m, int n, int type) {
  const auto M = [&](int a, int b) { return m[std::size_t((b - 1) * 2 * n + a - 1)]; };
  LM_TITRE_LOCAL(1, " ", L);
  LM_TITRE_LOCAL(2, LM_ENTETE("  Barre  Section", type), L);
  int un = 1;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, un);
  GST_ECRITURE_TITRELOCAL(1, L.KA, L.CAR);
  for (int s = 1; s <= 2; ++s) {
    const int o = (s - 1) * n;
    const std::string tete = FMT_X(1) + FMT_I(u, 10) + FMT_X(1) + FMT_I(s - 1, 4);
    if (type == QOR_TYPE_PB::PB_PLAN)
      L.ligne(tete + FMT_X(6) + LM_G(M(o + 1, o + 1)) + LM_G(M(o + 1, o + 2)) + LM_G(M(o + 1, o + 3)) +
              LM_G(M(o + 2, o + 2)) + LM_G(M(o + 2, o + 3)) + LM_G(M(o + 3, o + 3)));
    else if (type == QOR_TYPE_PB::PB_ESPACE)
      for (int r = 1; r <= 6; ++r) {
        std::string l = tete + FMT_X(1) + "M" + std::to_string(r) + FMT_X(3);
        for (int k = 1; k <= 6; ++k) l += LM_G(M(o + r, o + k));
        L.ligne(l);
      }
    L.ligne(" ");
  }
  if (type != QOR_TYPE_PB::PB_ESPACE) return;
  for (int r = 1; r <= 6; ++r) {
    std::string l = FMT_X(1) + FMT_I(u, 10) + FMT_X(1) + FMT_FORTRAN_MOD::FMT_A("0-1", 4) + FMT_X(1) + "M" +
                    std::to_string(r) + FMT_X(3);
    for (int k = 7; k <= 12; ++k) l += LM_G(M(r, k));
    L.ligne(l);
  }
  L.ligne(" ");
}

// False when the bar part ends the listing (no bar mass).
bool LM_BARRES(const Liste& L, const S::MASSE_P& s, std::span<const double> liste, VUES::VueK KB, VUES::VueV WB) {
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB, n = MDL_MODELE_MOD::MDL_NB_DDL;
  const int dim = type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  int quatre = 4;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, quatre);
  L.reserver(3);
  L.ecrire("--- MASSES DYNAMIQUES DES BARRES ---");
  const int c = S::MP_MASSE_P_NB_BAR_MP(s);
  L.ecrire(" Nombre total de masses aux barres:" + FMT_I(c, 5));
  L.ecrire(" ");
  if (c < 1) return false;
  for (int i : LM_SELECTION(liste, MDL_MODELE_MOD::MDL_NB_BAR, false)) {
    if (i < 1) {
      L.ligne(FMT_X(1) + FMT_I(-i, 10) + FMT_X(3) + "element non defini");
      continue;
    }
    const int rang = S::MP_RECHERCH_NUM_BAR_MP(s, i);
    if (rang == 0) continue;
    const int u = PRS_MOD::PRS_NUM_EXT_BAR(i);
    for (int k = 1; k <= S::MP_NB_MASS(s, i); ++k) {
      std::array<double, 144> m{};
      std::array<double, 6> exc{};
      int e = 0;
      S::MP_MASSE_P_LIRE_BAR_MAT_MP(s, rang, k, 2 * n, std::span<double>(m.data(), std::size_t(4 * n * n)), dim,
                                    std::span<double>(exc.data(), std::size_t(2 * dim)), e);
      bool nul = true;
      for (double v : m) nul = nul && v == 0.0;
      for (double v : exc) nul = nul && v == 0.0;
      if (nul) continue;
      std::array<int, QRN_NOYAU_COMPATIBILITE::NB_ENTETE_CARAS> entete{};
      std::array<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM1> c1{};
      std::vector<double> c2(QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM2, 0.0), spe(std::size_t(4 * (n + 1)), 0.0);
      std::array<double, 2> modules{};
      bool opt = false;
      QRN_NOYAU_COMPATIBILITE::QRN_CARA_RDM_BAR(0, i, entete, modules, c1,
                                                std::span<double, QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM2>(c2.data(), c2.size()),
                                                opt, spe, WB, KB, e);
      if (e != 0) {
        QORERR_MOD::QORERR_SIGNALER(1207, 1, u);
        continue;
      }
      LM_DEFINITION(L, u, m, n, type);
    }
  }
  return true;
}

void LM_CUMUL(const Liste& L, const char* texte, const std::array<double, 3>& c, int dim) {
  static constexpr std::array<const char*, 3> AXES{"Dx", "Dy", "Dz"};
  std::string l = FMT_X(1) + texte;
  for (int d = 0; d < dim; ++d) l += std::string(AXES[std::size_t(d)]) + FMT_X(1) + LM_G(c[std::size_t(d)]);
  L.reserver(2);
  L.ecrire(l);
  L.ecrire(" ");
}

}  // namespace

void MDL_LISTER_MASSE(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA, VUES::VueV WB,
                      VUES::VueK KB, const std::function<void(int&)>& activer, int& ier) {
  ier = 0;
  const Liste L{unite, KA, CAR};
  S::MASSE_P s;
  bool existe = false;
  S::MP_MASSE_P_LIRE_EN_BD(s, existe, ier);
  if (ier != 0) return;
  std::array<double, 3> cumul_n{}, cumul_b{};
  LM_NOEUDS(L, s, liste, cumul_n);
  if (!LM_BARRES(L, s, liste, KB, WB)) return;

  // The sums of the active bars: the kernel's work memory is given back.
  activer(ier);
  if (ier != 0) return;
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, ier);
  if (ier != 0) return;
  S::SourceMassesMP source(s);
  bool ok = false;
  int barre = 0;
  QRN_NOYAU_COMPATIBILITE::QOR_H6_MAT_M_LISTER(&source, ok, ier, barre, cumul_b, KB, WB);
  int e = 0;
  VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, e);
  if (ier != 0) return;
  const int dim = MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  LM_CUMUL(L, "Masses translationnelles cumul\xe9" "es aux noeuds          par direction :", cumul_n, dim);
  LM_CUMUL(L, "Masses translationnelles cumul\xe9" "es aux barres actives  par direction :", cumul_b, dim);
  int lg = 25;
  std::string blancs(25, ' ');
  GST_DEF_1LIGNE_TITRELOCAL(1, 2, lg, blancs, KA, CAR);
  int un = 1;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, un);
}
