// Geometry data listing: frame, nodes, supports, bar geometry, mechanical
// characteristics, fibre distances, material constants and activation.
//
// Line layouts follow the listing's edit descriptors (I, G, ES, F, A, nX);
// a line ends after its last value (the blanks that would follow it are not
// written).
#include "Modele/MDL_LISTER_GEOMETRIE.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace MDL_MODELE_MOD;
using namespace FMT_FORTRAN_MOD;
using DEC_MOD::TVD_ICLE;
using MDL_VOISINS_MOD::VOISINS;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
using VUES::VueK;
using VUES::VueV;

// ---- label tables by problem type (index T - 1) ------------------------------------------
const char* const LIB_AXE[3][3] = {{"X", "Y", " "}, {"X", "Y", " "}, {"X", "Y", "Z"}};
const char* const LIB_DEPLACEMENT[3][6] = {
    {"Dx", "Dy", "Rz", "  ", "  ", "  "}, {"Rx", "Dz", "Ry", "  ", "  ", "  "}, {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"}};
const char* const L_ART2[2][2] = {{"  ", "Rz"}, {"  ", "Ry"}};  // (T, code)
const char* const L_ART3[4] = {"     ", "Ry Rz", "Ry   ", "   Rz"};
const char* const LIB_CARAS[4] = {"- Caracteristiques constantes -", "- Caracteristiques de type : variation lineaire en Y -",
                                  "- Caracteristiques de type : variation lineaire en Z -",
                                  "- Caracteristiques interpolees en 3 points -"};
const char* const LIB_MECA[3][7] = {
    {"Sx", "Sy", "Iz"}, {"Ix", "Sz", "Iy"}, {"Sx", "Sy", "Sz", "Ix", "Iy", "Iz", "Ip"}};
const char* const L_SEC[4] = {"  ", "Or", "Mi", "Ex"};
const int PLACE_SEC[3][3] = {{0, 0, 0}, {1, 3, 0}, {1, 2, 3}};  // (S - 1, line)
const char* const LIB_MECA_PSE[3][5] = {{"Sx", "Iz"}, {"Ix", "Iy"}, {"Sx", "Ix", "Iy", "Iz", "Ip"}};
const char* const LIB_K_PSE[3][4] = {{"Kfx", "Kfy"}, {"Kmx", "Kfz"}, {"Kfx", "Kfy", "Kfz", "Kmx"}};
const char* const LIB_FIBRES[3][4] = {{"Vy", "Wy"}, {"Vz", "Wz"}, {"Vy", "Vz", "Wy", "Wz"}};
// Stations of a law of section values by form.
const int NB_SECTIONS[5] = {1, 1, 2, 2, 3};

// ---- the listing's output -----------------------------------------------------------------
struct Sortie : GST_GESTION_EDITION::PageListing {
  void fin_section() const {
    effacer_titres_locaux();
    sauter(1);
  }
};

// A heading of `lg` characters with texts at given columns (the first is 1).
struct EnTete {
  std::string t;
  explicit EnTete(int lg) : t(std::size_t(lg), ' ') {}
  EnTete& a(int col, std::string_view s) {
    for (std::size_t i = 0; i < s.size() && std::size_t(col - 1) + i < t.size(); ++i) t[std::size_t(col - 1) + i] = s[i];
    return *this;
  }
};

std::string blancs(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

// Values joined by one blank, each in the edit form f.
template <class F>
std::string joindre(std::span<const double> v, F f) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) r += (i ? " " : "") + f(v[i]);
  return r;
}
std::string G12(double x) { return FMT_G(x, 12, 5); }

// The objects of a section: (internal number or 0, user number).
struct Objet {
  std::int32_t interne, num;
};
std::vector<Objet> GEO_OBJETS(std::int32_t nb_liste, std::span<const double> liste, std::int32_t compteur,
                              const std::vector<std::int32_t>& numeros,
                              void (*recherche)(std::int32_t, std::int32_t&)) {
  std::vector<Objet> r;
  if (nb_liste < 1) {
    for (std::int32_t i = 1; i <= compteur; ++i) r.push_back({i, numeros[std::size_t(i - 1)]});
  } else {
    for (std::int32_t k = 0; k < nb_liste; ++k) {
      // A number beyond the integer range is reported and not listed.
      std::int32_t u = 0;
      if (!DEC_MOD::DEC_ENTIER(liste[std::size_t(k)], u)) continue;
      std::int32_t i = 0;
      recherche(u, i);
      r.push_back({i, u});
    }
  }
  return r;
}

std::int32_t NUM_NOEUD(int interne) {
  return interne >= 1 && interne <= int(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size())
             ? PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(interne - 1)]
             : 0;
}

// ---- section 1: node coordinates ----------------------------------------------------------
void GEO_NOEUDS(const Sortie& s, const std::vector<Objet>& objets, VueV WB, VueK KB) {
  const int T = MDL_IND_PB(), dim = MDL_NB_COORD;
  s.garder(6);
  s.reserver(4);
  s.ecrire(blancs(20) + "--- COORDONNEEES DES NOEUDS ---");
  s.ecrire("");
  s.ecrire(LigneFmt().X(1).A("Nombre total de noeuds :").I(MDL_NB_NOEUD, 5).texte());
  s.ecrire("");
  EnTete h(dim == 3 ? 53 : 36);
  h.a(1, "   Noeud");
  for (int i = 0; i < dim && T > 0; ++i) h.a(19 + 17 * i, LIB_AXE[T - 1][i]);
  s.titre_local(1, h.t);
  s.garder(1);
  if (MDL_NB_NOEUD >= 1) s.ecrire_titres_locaux();
  for (const auto& o : objets) {
    std::array<double, 3> x{};
    if (o.interne > 0) {
      int ier = 0;
      QRN::QRN_DEF_LECT_NOEUDS(0, o.interne, std::span<double>(x.data(), std::size_t(dim)), WB, KB, ier);
    }
    s.reserver(1);
    if (o.interne == 0 || o.num < 1)
      s.ecrire(" " + FMT_I(std::abs(o.num), 10) + "   non defini");
    else
      s.ecrire(" " + FMT_I(o.num, 10) + " " +
               joindre(std::span<const double>(x.data(), std::size_t(dim)), [](double v) { return FMT_G(v, 16, 9); }));
  }
  s.fin_section();
}

// ---- section 2: supports ----------------------------------------------------------------------
void GEO_APPUIS(const Sortie& s, const std::vector<Objet>& objets, VueV WB, VueK KB) {
  const int T = MDL_IND_PB(), ndl = MDL_NB_DDL;
  s.garder(6);
  s.reserver(3);
  s.ecrire(blancs(18) + "--- CARACTERISTIQUES DES APPUIS ---");
  s.ecrire("");
  s.ecrire(LigneFmt().X(1).A("Nombre total d'appuis :").I(MDL_NB_APPUI, 5).texte());
  GST_INIT_0_TITRE_LOCAL(s.KA);
  s.titre_local(1, " ");
  enum { AUCUN, RIGIDE, ELASTIQUE } genre = AUCUN;
  for (const auto& o : objets) {
    if (o.interne == 0) {
      s.reserver(1);
      s.ecrire(" " + FMT_I(o.num, 10) + "   non defini");
      continue;
    }
    int noeud = 0, ier = 0;
    std::array<int, 6> dirs{};
    QRN::QRN_DEF_LECT_APPUI_RIGID(0, o.interne, noeud, std::span<int>(dirs.data(), std::size_t(ndl)), KB, ier);
    const std::string tete = " " + FMT_I(o.num, 10) + " " + FMT_I(NUM_NOEUD(noeud), 10);
    if (ier == 0) {
      if (genre != RIGIDE) {
        s.titre_local(2, EnTete(47).a(1, "Appui         Noeud         Directions d'appui").t);
        s.garder(1);
        s.ecrire_titres_locaux();
        genre = RIGIDE;
      }
      s.reserver(1);
      std::string l = tete + blancs(12);
      for (int d = 0; d < ndl; ++d)
        l += std::string(d ? blancs(5) : "") + (T > 0 && dirs[std::size_t(d)] != 0 ? LIB_DEPLACEMENT[T - 1][d] : "  ");
      s.ecrire(l);
      continue;
    }
    if (genre != ELASTIQUE) {
      s.titre_local(2, EnTete(58).a(1, "Appui         Noeud         Matrice de rigidite de l'appui").t);
      s.garder(MDL_NB_COORD + 1);
      s.ecrire_titres_locaux();
      genre = ELASTIQUE;
    }
    std::array<double, 21> demi{};
    ier = 0;
    QRN::QRN_DEF_LECT_APPUI_ELAST(0, o.interne, noeud, std::span<double>(demi.data(), std::size_t(MDL_NB_DDL_SYM)), WB,
                                  KB, ier);
    s.reserver(ndl + 1);
    s.ecrire("");
    // row i: terms (i, i) .. (i, NDL) of the upper triangle, term (i, j) at j(j-1)/2 + i
    const int marge[6] = {0, 32, 44, 56, 68, 81};
    for (int i = 1; i <= ndl; ++i) {
      std::vector<double> v;
      for (int j = i; j <= ndl; ++j) v.push_back(demi[std::size_t(j * (j - 1) / 2 + i - 1)]);
      std::string l = i == 1 ? tete + blancs(7) : blancs(marge[i - 1]);
      for (std::size_t k = 0; k < v.size(); ++k) l += (i == 6 ? "" : " ") + G12(v[k]);
      s.ecrire(l);
    }
  }
  s.fin_section();
}

// ---- section 3: bar geometry ---------------------------------------------------------------
void GEO_BARRES(const Sortie& s, const std::vector<Objet>& objets, VueV WB, VueK KB) {
  const int T = MDL_IND_PB(), dim = MDL_NB_COORD;
  const bool espace = dim == 3;
  s.garder(6);
  s.reserver(4);
  s.ecrire(blancs(15) + "--- PROPRIETES GEOMETRIQUES DES BARRES ---");
  s.ecrire("");
  s.ecrire(LigneFmt().X(1).A("Nombre total de barres :").I(MDL_NB_BAR, 5).texte());
  s.ecrire("");
  GST_INIT_0_TITRE_LOCAL(s.KA);
  if (MDL_NB_BAR >= 1 && T > 0) {
    if (!espace) {
      s.titre_local(1, EnTete(89).a(1, "Barre").a(12, "Noeuds").a(32, "Art.").a(38, "Longueur").a(51, "Exctr. Origine")
                           .a(72, "Exctr. Extremite").t);
      EnTete h(87);
      h.a(32, "Or.").a(36, "Ex.");
      for (int i = 0; i < 2; ++i) h.a(54 + 11 * i, LIB_AXE[T - 1][i]).a(76 + 11 * i, LIB_AXE[T - 1][i]);
      s.titre_local(2, h.t);
    } else {
      s.titre_local(1, EnTete(127).a(1, "Barre").a(12, "Noeuds").a(34, "Art.").a(45, "Longueur").a(58, "Beta")
                           .a(76, "Exctr. Origine").a(110, "Exctr. Extremite").t);
      EnTete h(126);
      h.a(34, "Or.").a(41, "Ex.");
      for (int i = 0; i < 3; ++i) h.a(70 + 11 * i, LIB_AXE[2][i]).a(104 + 11 * i, LIB_AXE[2][i]);
      s.titre_local(2, h.t);
    }
    s.garder(1);
    s.ecrire_titres_locaux();
  }
  for (const auto& o : objets) {
    s.reserver(1);
    if (o.interne == 0) {
      s.ecrire(" " + FMT_I(o.num, 10) + "     element non defini");
      continue;
    }
    const std::int32_t e = PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(o.interne - 1)];
    std::vector<int> fins(2, 0);
    int nb = 0, ier = 0;
    QRN::QRN_DEF_LECT_NOEUDS_BAR(0, o.interne, nb, fins, WB, KB, ier);
    const bool D = ier != QRN::DBA_NON_DEFINIE;
    const bool N = D && fins[0] != 0;
    bool A = N;
    std::array<double, 3> x1{}, x2{}, e1{}, e2{};
    int ok1 = 0, ok2 = 0, a1 = 0, a2 = 0;
    double L = 0, beta = 0;
    if (D) {
      QRN::QRN_DEF_LECT_EXC_BAR(0, o.interne, ok1, std::span<double>(e1.data(), std::size_t(dim)), ok2,
                                std::span<double>(e2.data(), std::size_t(dim)), WB, KB, ier);
      QRN::QRN_DEF_LECT_ARTICULATION_BAR(0, o.interne, a1, a2, WB, KB, ier);
      for (int j = 0; j < 2 && A; ++j) {
        const int n = fins[std::size_t(j)];
        if (n < 1 || !PRS_MOD::PRS_EST_ACTIF_NOEUD(n)) {
          A = false;
          break;
        }
        QRN::QRN_DEF_LECT_NOEUDS(0, n, std::span<double>((j ? x2 : x1).data(), std::size_t(dim)), WB, KB, ier);
      }
      if (A) {
        double s2 = 0;
        for (int i = 0; i < dim; ++i) {
          const double d = x2[std::size_t(i)] + e2[std::size_t(i)] - x1[std::size_t(i)] - e1[std::size_t(i)];
          s2 += d * d;
        }
        L = std::sqrt(s2);
      }
      if (espace) {
        int code = 0;
        QRN::QRN_DEF_LECT_ROT_BETA(0, o.interne, code, beta, WB, KB, ier);
      }
    } else {
      a1 = a2 = 0;
    }
    const bool E = ok1 != 0 || ok2 != 0;
    std::string noeuds = FMT_I(NUM_NOEUD(fins[0]), 10) + FMT_I(NUM_NOEUD(fins[1]), 10);
    std::string l = " " + FMT_I(e, 10);
    if (!espace) {
      const char* h1 = T > 0 ? L_ART2[T - 1][a1 == 1] : "  ";
      const char* h2 = T > 0 ? L_ART2[T - 1][a2 == 1] : "  ";
      std::string exc;
      if (E) {
        std::vector<double> v{e1[0], e1[1], e2[0], e2[1]};
        exc = joindre(v, [](double x) { return FMT_ES(x, 10, 3); });
      }
      if (A)
        l += noeuds + " " + h1 + " " + h2 + " " + FMT_G(L, 11, 4) + (E ? " " + exc : "");
      else if (N)
        l += noeuds + " " + h1 + " " + h2 + "  non def." + (E ? "  " + exc : "");
      else
        l += " non def. " + std::string(h1) + " " + h2 + "  non def." + (E ? "  " + exc : "");
    } else {
      auto es = [](double x) { return FMT_ES(x, 10, 3); };
      std::string exc;
      if (E)
        exc = " " + joindre(std::span<const double>(e1.data(), 3), es) + "  " +
              joindre(std::span<const double>(e2.data(), 3), es);
      const char* h1 = L_ART3[std::clamp(a1, 0, 3)];
      const char* h2 = L_ART3[std::clamp(a2, 0, 3)];
      if (A)
        l += noeuds + "  " + h1 + " " + h2 + " " + FMT_G(L, 11, 4) + " " + es(beta) + exc;
      else if (N)
        l += noeuds + "  " + h1 + " " + h2 + "  non def. " + es(beta) + exc;
      else if (D)
        l += " non def.  " + std::string(h1) + "  " + h2 + " non def. " + es(beta) + exc;
      else
        l += " non def." + blancs(16) + "non def.   non def.";
    }
    s.ecrire(l);
  }
  s.fin_section();
}

// ---- section 4: mechanical characteristics ------------------------------------------------------
using Loi = LoiBarre;
Loi GEO_LOI(std::int32_t barre, VueV WB, VueK KB) { return MDL_LIRE_LOI_BARRE(barre, WB, KB); }

// The characteristics the computation gives the bar: a fire bar's those of
// its fire section (its shear area included), as its activation puts them
// in the kernel; a bar whose section cannot give them (said) is listed
// without characteristics.
Loi GEO_LOI_CALCUL(std::int32_t barre, VueV WB, VueK KB) {
  Loi loi = GEO_LOI(barre, WB, KB);
  auto& v = VOISINS();
  if (!v.FEU_LIRE_BAR_SECTION.installee() || !v.FEU_LOI_BARRE.installee()) return loi;
  MDL_VOISINS_MOD::EnregFeuBarre feu;
  v.FEU_LIRE_BAR_SECTION(barre, feu);
  if (!feu.actif) return loi;
  int code = 0;
  v.FEU_LOI_BARRE(barre, WB, KB, loi, code);
  if (code != 0) loi.type[0] = 0;
  return loi;
}

// "- ..." heading of a law of section values (or special bars), columns 8 to 64.
std::string GEO_TITRE_LOI(std::string_view texte) { return EnTete(64).a(8, texte).t; }
std::string GEO_COLONNES_MECA(int T) {
  const int n = T == 3 ? 7 : 3;
  EnTete h(T == 3 ? 96 : 44);
  h.a(1, "Barre");
  for (int j = 0; j < n; ++j) h.a(16 + 13 * j, LIB_MECA[T - 1][j]);
  return h.t;
}

// A foundation value in Fw.3, or with the decimals it has room for, or
// beyond w when its integer digits need it: never a field of stars (a soil
// stiffness of 30000 is 9 characters in F8.3).
std::string GEO_F_FONDATION(double x, int w) {
  for (int d = 3; d >= 0; --d) {
    std::string t = FMT_F(x, w, d);
    if (t.find('*') == std::string::npos) return t;
  }
  // A finite double has at most 309 integer digits.
  std::string t;
  for (int l = w + 1; l <= 320 && (t.empty() || t.find('*') != std::string::npos); ++l) t = FMT_F(x, l, 0);
  return t;
}

// A bar on elastic foundation: one line per zone, then its plastic springs.
void GEO_FONDATION(const Sortie& s, std::int32_t e, const Loi& loi, int& famille, int& forme) {
  const int T = MDL_IND_PB();
  const bool espace = T == 3;
  const int Z = std::max(loi.type[3], 1);
  if (famille != 2) {
    famille = 2, forme = 0;
    s.titre_local(1, EnTete(37).a(9, "- Poutres sur sol elastique -").t);
    EnTete h(espace ? 127 : 76);
    h.a(1, "Barre");
    for (int j = 0; j < (espace ? 5 : 2); ++j) h.a(16 + 13 * j, LIB_MECA_PSE[T - 1][j]);
    h.a(espace ? 80 : 45, "Zone");
    for (int j = 0; j < (espace ? 4 : 2); ++j) h.a((espace ? 100 : 65) + 8 * j, LIB_K_PSE[T - 1][j]);
    s.titre_local(2, h.t);
    s.garder(Z + 1);
    s.ecrire_titres_locaux();
  }
  s.garder(Z);
  s.reserver(Z);
  const std::size_t nz = std::size_t(Z);
  std::vector<double> TX(nz), TKFX(nz), TKMX(nz), TKFY(nz), TKFZ(nz);
  std::array<int, 4> type = loi.type;
  std::array<double, 506> g2 = loi.g2;
  double fx = 0, fmx = 0, fy = 0, fz = 0;
  bool pos = false, neg = false;
  int ier = 0;
  QRN::QRN_CARA_RDM_BAR_PSE(MDL_TYPE_PB, 0, type, g2, TX, TKFX, TKMX, TKFY, TKFZ, ier, &fx, &fmx, &fy, &fz, &pos,
                            &neg);
  // stiffness columns in the order of the headings
  auto K = [&](int z) {
    const std::size_t i = std::size_t(z - 1);
    if (T == 1) return std::vector<double>{TKFX[i], TKFY[i]};
    if (T == 2) return std::vector<double>{TKMX[i], TKFZ[i]};
    return std::vector<double>{TKFX[i], TKFY[i], TKFZ[i], TKMX[i]};
  };
  auto F83 = [](double x) { return GEO_F_FONDATION(x, 8); };
  // the start of a zone, one blank after its number whatever its width
  auto debut = [](double x) { return " " + GEO_F_FONDATION(x, 7); };
  const std::vector<double> C(loi.g2.begin(), loi.g2.begin() + (espace ? 5 : 2));
  const std::string tete = " " + FMT_I(e, 10) + (espace ? "  " : "   ") + joindre(C, G12) + " ";
  const std::string marge = blancs(espace ? 78 : 33);
  for (int z = 1; z <= Z; ++z) {
    std::string l = (z == 1 ? tete : marge) + FMT_I(z, 2) + debut(z == 1 ? 0.0 : TX[std::size_t(z - 2)]);
    if (z == Z)
      l += "<X<   L" + blancs(6);
    else
      l += "<X<" + F83(TX[std::size_t(z - 1)]) + "  ";
    l += joindre(K(z), F83);
    s.ecrire(l);
  }
  if (fx > 0 || fmx > 0 || fy > 0 || fz > 0) {
    s.reserver(3);
    s.ecrire(blancs(15) + "Ressort plastique");
    s.ecrire(blancs(15) + "Seuil plastique");
    std::vector<std::pair<const char*, double>> seuils;
    if (T == 1) seuils = {{"fx", fx}, {"fy", fy}};
    else if (T == 2) seuils = {{"fmx", fmx}, {"fz", fz}};
    else seuils = {{"fx", fx}, {"fy", fy}, {"fz", fz}, {"fmx", fmx}};
    std::string l = blancs(15);
    for (std::size_t k = 0; k < seuils.size(); ++k)
      l += (k ? " " : "") + FMT_A(seuils[k].first, 3) + " " + F83(seuils[k].second);
    s.ecrire(l);
    if (pos) s.reserver(1), s.ecrire(blancs(15) + "actif si pression >0");
    if (neg) s.reserver(1), s.ecrire(blancs(15) + "actif si pression <0");
  }
}

void GEO_CARAS(const Sortie& s, const std::vector<Objet>& objets, VueV WB, VueK KB) {
  const int T = MDL_IND_PB(), ndl = MDL_NB_DDL;
  const bool espace = T == 3;
  s.garder(4);
  s.reserver(2);
  s.ecrire(blancs(10) + "--- CARACTERISTIQUES MECANIQUES DES BARRES ---");
  s.ecrire("");
  int famille = 0, forme = 0;
  for (const auto& o : objets) {
    if (o.interne == 0) {
      s.reserver(1);
      s.ecrire(" " + FMT_I(o.num, 10) + "     element non defini");
      continue;
    }
    const std::int32_t e = PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(o.interne - 1)];
    const Loi loi = GEO_LOI_CALCUL(o.interne, WB, KB);
    const int F = loi.type[2];
    if (loi.type[0] == 1 && T > 0 && F >= 1 && F <= 4) {
      const int S = NB_SECTIONS[F];
      const bool torsion = espace && loi.type[1] == 1;
      const int w = ndl + 1 + (torsion ? 2 : 0);
      if (famille != 1 || forme != F) {
        s.titre_local(1, GEO_TITRE_LOI(LIB_CARAS[F - 1]));
        s.titre_local(2, GEO_COLONNES_MECA(T));
        s.garder(S + 1);
        s.ecrire_titres_locaux();
        famille = 1, forme = F;
      }
      s.garder(S);
      s.reserver(S);
      for (int i = 1; i <= S; ++i) {
        const double* v = loi.g1.data() + (i - 1) * w;
        const int n = espace ? ndl + 1 : ndl;
        std::string l = i == 1 ? " " + FMT_I(e, 10) + " " : blancs(12);
        l += std::string(L_SEC[PLACE_SEC[S - 1][i - 1]]) + joindre(std::span<const double>(v, std::size_t(n)), G12);
        if (torsion) l += " Ctr. torsion   Y=" + G12(v[n]) + " Z=" + G12(v[n + 1]);
        s.ecrire(l);
      }
    } else if (loi.type[0] == 2 && T > 0) {
      GEO_FONDATION(s, e, loi, famille, forme);
    } else if (loi.type[0] == 3 && T > 0) {
      if (famille != 3) {
        famille = 3;
        s.titre_local(1, GEO_TITRE_LOI("- Caracteristiques speciales -"));
        s.titre_local(2, GEO_COLONNES_MECA(T));
        s.garder(2);
        s.ecrire_titres_locaux();
      }
      s.garder(1);
      s.reserver(1);
      std::vector<double> r;
      for (int c = 0; c < (espace ? ndl + 1 : ndl); ++c) r.push_back(loi.tab_special[std::size_t(c * 4)]);
      s.ecrire(" " + FMT_I(e, 10) + " Or" + joindre(r, G12));
    } else {
      s.reserver(1);
      s.ecrire(" " + FMT_I(e, 10) + blancs(5) + "  caracteristiques non definies");
    }
  }
  GST_INIT_0_TITRE_LOCAL(s.KA);
  GST_SAUTER_N_LIGNES(1);
}

// ---- section 4, second half: fibre distances ------------------------------------------------------
void GEO_FIBRES(const Sortie& s, const std::vector<Objet>& objets, VueV WB, VueK KB) {
  using namespace MDL_BAR_FIBRE_MOD;
  const int T = MDL_IND_PB();
  const int m = 2 * MDL_NB_COORD - 2;
  int famille = 0, forme = 0;
  s.garder(4);
  s.reserver(2);
  s.ecrire(blancs(11) + "--- CARACTERISTIQUES DES BARRES ( FIBRES ) --- ");
  s.ecrire("");
  if (T > 0) {
    EnTete h(T == 3 ? 49 : 25);
    h.a(1, "Barre");
    for (int j = 0; j < m; ++j) h.a(12 + 12 * j, LIB_FIBRES[T - 1][j]);
    s.titre_local(2, h.t);
  }
  for (const auto& o : objets) {
    if (o.interne == 0) continue;
    BAR_FIB fib;
    int ier = 0;
    MDL_LIRE_BAR_FIBRE(MDL_TAB_BAR_FIB, fib, o.interne, ier);
    bool actif = false;
    if (!MDL_BAR_FIB_LIRE_ACTIF(fib, actif)) continue;
    std::int32_t nb = 0;
    MDL_BAR_FIB_LIRE_VW(fib, nb);
    std::vector<double> vw(std::size_t(std::max(nb, 0)));
    MDL_BAR_FIB_LIRE_VW(fib, nb, vw);
    const Loi loi = GEO_LOI(o.interne, WB, KB);
    const std::int32_t e = PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(o.interne - 1)];
    auto valeurs = [&](int station) {
      std::vector<double> v(std::size_t(m), 0.0);
      for (int j = 0; j < m; ++j)
        if (std::size_t(station * m + j) < vw.size()) v[std::size_t(j)] = vw[std::size_t(station * m + j)];
      return joindre(v, G12);
    };
    const int F = loi.type[2];
    if (loi.type[0] == 1 && F >= 1 && F <= 4) {
      const int S = NB_SECTIONS[F];
      if (famille != 1 || forme != F) {
        s.titre_local(1, GEO_TITRE_LOI(LIB_CARAS[F - 1]));
        s.garder(S + 1);
        s.ecrire_titres_locaux();
        famille = 1, forme = F;
      }
      s.garder(S);
      s.reserver(S);
      for (int i = 1; i <= S; ++i)
        s.ecrire((i == 1 ? " " + FMT_I(e, 10) + " " : blancs(12)) + L_SEC[PLACE_SEC[S - 1][i - 1]] + valeurs(i - 1));
    } else if (loi.type[0] == 2) {
      if (famille != 2) {
        famille = 2, forme = 0;
        s.titre_local(1, blancs(8) + "- Poutres sur sol elastique -");
        s.garder(2);
        s.ecrire_titres_locaux();
        s.garder(1);
      }
      s.reserver(1);
      s.ecrire(" " + FMT_I(e, 10) + "   " + valeurs(0));
    }
  }
  s.fin_section();
}

// ---- section 5: material constants ------------------------------------------------------------
void GEO_MATERIAUX(const Sortie& s, const std::vector<Objet>& objets) {
  // Without the materials' owner every bar is listed as not defined, after
  // one warning.
  const bool materiaux = VOISINS().VEG_LST_BAR_MAT_LIRE_PARAM.installee();
  if (!materiaux) {
    int ier = 0;
    QORERR_MOD::QOR_NON_DISPONIBLE(VOISINS().VEG_LST_BAR_MAT_LIRE_PARAM.nom(), ier, true);
  }
  s.garder(4);
  s.reserver(2);
  s.ecrire(blancs(18) + "--- CONSTANTES DES MATERIAUX ---");
  s.ecrire("");
  s.titre_local(1, EnTete(69).a(1, "Barre").a(15, "Materiau").a(28, "E").a(41, "Nu").a(53, "Ro").a(66, "Temp").t);
  s.garder(1);
  if (MDL_NB_BAR >= 1) s.ecrire_titres_locaux();
  auto constantes = [](const MDL_VOISINS_MOD::EntreeMatBarre& m) {
    std::string l;
    for (double v : {m.E, m.Nu, m.Ro, m.Temp}) l += "  " + G12(v);
    return l;
  };
  for (const auto& o : objets) {
    if (o.interne == 0) {
      s.reserver(1);
      s.ecrire(" " + FMT_I(o.num, 10) + "   non defini");
      continue;
    }
    const std::int32_t e = PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(o.interne - 1)];
    MDL_VOISINS_MOD::EntreeMatBarre m;
    int ier = 1;
    if (materiaux) VOISINS().VEG_LST_BAR_MAT_LIRE_PARAM(o.interne, m, ier);
    s.reserver(1);
    // A bar without an entry in the material list is listed as not defined
    // (the listing goes on with the next bar and the next sections).
    if (ier != 0 || !m.definie) {
      s.ecrire(" " + FMT_I(e, 10) + "   non defini");
      continue;
    }
    if (m.materiau == 0) {
      s.ecrire(" " + FMT_I(e, 10) + blancs(12) + constantes(m));
      continue;
    }
    MDL_VOISINS_MOD::EntreeMatBarre r = m;
    int st = 2;
    VOISINS().MAT_MAJ_CONSTANTES_MATERIAU(m.materiau, m.valeur3, m.valeur2, r.E, r.Nu, r.Ro, r.Temp, st);
    if (st != 0) {
      s.ecrire(" " + FMT_I(e, 10) + "   " + FMT_I(m.materiau, 10) + blancs(18) + "non defini");
      continue;
    }
    // The modulus of a material's law is in the law's unit: said beside it.
    std::string l = " " + FMT_I(e, 10) + "   " + FMT_I(m.materiau, 10) + "  " + constantes(r);
    std::string unite;
    VOISINS().MAT_UNITE_MODULE(m.materiau, unite);
    if (!unite.empty()) l += "  (E en " + unite + ")";
    s.ecrire(l);
    VOISINS().VEG_LST_BAR_MAT_FIXER_CONSTANTES(o.interne, r);
  }
  s.fin_section();
}

// ---- sections 6 to 8: activation ------------------------------------------------------------------
// The user numbers of the active objects, twelve to a line.
void GEO_ACTIFS(const Sortie& s, const char* titre, std::int32_t nb, const std::vector<std::int32_t>& numeros,
                bool (*actif)(std::int32_t)) {
  s.garder(std::min(nb / 13 + 2, 10));
  s.reserver(2);
  s.ecrire(blancs(17) + titre);
  s.ecrire("");
  s.garder(0);
  std::string l;
  int n = 0;
  for (std::int32_t i = 1; i <= nb; ++i) {
    if (!actif(i)) continue;
    l += " " + FMT_I(std::abs(numeros[std::size_t(i - 1)]), 10);
    if (++n == 12) {
      s.reserver(1);
      s.ecrire(" " + l);
      l.clear(), n = 0;
    }
  }
  if (n > 0) {
    s.reserver(1);
    s.ecrire(" " + l);
  }
  GST_SAUTER_N_LIGNES(1);
}

}  // namespace

namespace G = MDL_GRAMMAIRES_MOD;

void MDL_LISTER_DONNEES_GEOMETRIQUES(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                                     VueK KA, VueV WB, VueK KB) {
  const Sortie s{unite, KA, CAR};
  const bool tout = TVD_ICLE(G::ART_TOUT) == 1;
  const int activation = TVD_ICLE(G::ART_ACTIVATION);
  if (tout || TVD_ICLE(G::ART_NOEUDS) == 1)
    GEO_NOEUDS(s, GEO_OBJETS(nb, liste, MDL_NB_NOEUD, PRS_MOD::PRS_LST_NUM_EXT_NOEUD, MDL_NOEUD_RECHERCHE_NUM_INT), WB,
               KB);
  if (tout || TVD_ICLE(G::ART_APPUIS) == 1)
    GEO_APPUIS(s, GEO_OBJETS(nb, liste, MDL_NB_APPUI, PRS_MOD::PRS_LST_NUM_EXT_APPUI, MDL_APPUI_RECHERCHE_NUM_INT), WB,
               KB);
  const auto barres = [&] {
    return GEO_OBJETS(nb, liste, MDL_NB_BAR, PRS_MOD::PRS_LST_NUM_EXT_BAR, MDL_BARRE_RECHERCHE_NUM_INT);
  };
  if (tout || TVD_ICLE(G::ART_BARRES) == 1) GEO_BARRES(s, barres(), WB, KB);
  if (tout || TVD_ICLE(G::ART_CARACTERISTIQUES) == 1) {
    GEO_CARAS(s, barres(), WB, KB);
    GEO_FIBRES(s, barres(), WB, KB);
  }
  if (tout || TVD_ICLE(G::ART_MATERIAUX_BARRES) == 1) GEO_MATERIAUX(s, barres());
  if (MDL_MODE_ACTIVATION == 1) {
    if (tout || activation == 1 || activation == 2)
      GEO_ACTIFS(s, "--- LISTE DES APPUIS ACTIVES ---", MDL_NB_APPUI, PRS_MOD::PRS_LST_NUM_EXT_APPUI,
                 PRS_MOD::PRS_EST_ACTIF_APPUI);
    if (tout || activation == 1 || activation == 3)
      GEO_ACTIFS(s, "--- LISTE DES BARRES ACTIVEES ---", MDL_NB_BAR, PRS_MOD::PRS_LST_NUM_EXT_BAR,
                 PRS_MOD::PRS_EST_ACTIF_BAR);
  } else if (tout || activation >= 1) {
    s.reserver(2);
    s.ecrire(blancs(5) + "--- ACTIVATION PAR DEFAUT DE TOUT CE QUI A ETE DEFINI ---");
    s.ecrire("");
  }
}
