// FEU_RESU_LISTE_MOD: the fire listings and their VTK files.
//
// Number fields of the lines:
//   G  12 characters, five significant digits (Fortran G12.5)
//   F  10 characters, 3 decimals (F10.3); the section temperatures F10.5
//   I  8 characters
// A quoted text followed by /w stands right-aligned in w characters.
#include "FEU/FEU_RESU_LISTE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_VTK.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/INC_FEU_MOD.hpp"
#include "FEU/INC_INCENDIE_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Resu/QOR_RESU_VTK_ECRITURE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace FEU_RESU_LISTE_MOD {

namespace {

using namespace FEU_MAJ_CARA_SECANTE_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_F;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;
using Sortie = GST_GESTION_EDITION::PageListing;
namespace VTK = QOR_RESU_VTK_ECRITURE_MOD;

// Messages of the section temperature listing.
constexpr int MSG_FEU_RECHERCHE = 2058, MSG_BASE = 2158, MSG_TEMPERATURES_ABSENTES = 2159;
constexpr int MSG_FEU_ABSENT = 2245;
constexpr char DEGRE = '\xB0';  // the degree sign, one byte of Windows-1252

std::string G(double x) { return FMT_G(x, 12, 5); }
// F10.3, widened as far as the value needs (a stress in kN/m2 beyond
// -100 MPa takes 11 characters): never a field of stars.
std::string F3(double x) {
  std::string s = FMT_F(x, 10, 3);
  for (int w = 11; s.find('*') != std::string::npos && w <= 60; ++w) s = FMT_F(x, w, 3);
  return s;
}
// A text right-aligned in w characters.
std::string A(std::string_view t, int w) { return FMT_A(t, w); }
// A text blank-padded (or cut) to w characters.
std::string PAD(std::string t, std::size_t w) {
  t.resize(w, ' ');
  return t;
}
// Values that single-precision thresholds turn into zero.
double ZERO_SOUS(double v, float seuil) { return std::abs(v) < double(seuil) ? 0.0 : v; }

// The results table of the case, message 2057 when it cannot be had.
bool LOC_LIRE_TABLE(std::int32_t cas, FEU_RESU_CARA_SECANTE& t) {
  bool existe = false;
  int ier = 0;
  FEU_CARA_SECAN_LIRE_EN_BD(t, cas, existe, ier);
  if (existe && ier == 0) return true;
  FEU_TAB_BAR_CARA_VIDER(t);
  QORERR_MOD::QORERR_SIGNALER(MSG_RESULTATS_ABSENTS, cas);
  return false;
}

// The walk of the bars asked for: every record in table order (none asked),
// or for each number asked every record of that user number; `lister(b,
// rang)` gets each record and the slot it takes (its position in the table,
// or in the list). A number no record carries: warning 2157, with the
// number asked (0 when every bar was asked of an empty table).
template <class F>
void LOC_PARCOURIR(const FEU_RESU_CARA_SECANTE& t, std::span<const std::int32_t> barres, F lister) {
  const std::int32_t nb = FEU_NB_BAR_FEU(t);
  const auto balayer = [&](std::optional<std::int32_t> numero, std::int32_t rang) {
    bool vu = false;
    for (std::int32_t i = 1; i <= nb; ++i) {
      F_BAR_RESU_STR b;
      FEU_LIRE_F_CARA_BAR_I(t, b, i);
      if (!numero || b.NUM_EXT_BAR == *numero) {
        lister(b, numero ? rang : i);
        vu = true;
      }
    }
    if (!vu) QORERR_MOD::QORERR_SIGNALER(MSG_LISTE_FEU, numero.value_or(0), VAR_BARRE_ABSENTE);
  };
  if (barres.empty())
    balayer(std::nullopt, 0);
  else
    for (std::size_t k = 0; k < barres.size(); ++k) balayer(barres[k], std::int32_t(k + 1));
}

// "--- BARRE :" and the user number in 9 columns, then " ---".
std::string LOC_ENTETE_BARRE(std::int32_t numero) {
  std::string l = "--- BARRE :          ---";
  int nb = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(numero, 9, nb, l.data() + 11);
  return l;
}

// The bar's heading as lines 2 and 3 of the local title, written from line 2
// for the first bar of the listing, from line 1 (the caller's) for the others.
void LOC_TITRE_BARRE(const Sortie& s, const std::string& entete, bool& premier) {
  s.titre_local(2, entete);
  s.titre_local(3, " ");
  GST_ECRITURE_TITRELOCAL(premier ? 2 : 1, s.KA, s.CAR);
  premier = false;
}

// The folder of the files, made; "" when it cannot take them (said once a
// listing, `dit`): the listing's files are then not tried.
std::string LOC_DOSSIER(bool& dit) {
  if (dit) return {};
  std::string d = VTK::QOR_RESU_VTK_DOSSIER();
  if (VTK::QOR_RESU_VTK_CREER_DOSSIER(d)) return d;
  dit = true;
  return {};
}

// ---- hot characteristics ----------------------------------------------------------------------

// The lines of a plane frame's or grid's bar: its forces, secant
// stiffnesses, their ratios to the cold modulus E0 and the distances of its
// fibres to the thermal centre.
void LOC_LISTER_RIGIDITES_PLAN(const Sortie& s, const F_BAR_RESU_STR& b, double N, double M) {
  const auto& kr = b.KR;
  const auto& rkr = b.RKR;
  s.ecrire(FMT_X(3) + A("Effort                              : N     = ", 46) + G(N) + A(" M    = ", 13) + G(M));
  s.ecrire("  ");
  s.ecrire(FMT_X(2) + A("Rigidite secante  a chaud           : E1.S  =", 46) + G(kr[0]) + A("-      E2.I =", 13) +
           G(kr[1]));
  s.ecrire(FMT_X(2) + A("Ratio Module Secant/ Module initial : E1/E0 =", 46) + G(100 * rkr[0]) +
           A("% -    E2/E0 =", 14) + G(100 * rkr[1]) + A("% - Module a froid E0 ", 22) + G(b.E0));
  s.ecrire(FMT_X(2) + A("Distance CDG/ fibre                 :   SUP =", 46) + G(b.HAUTEUR * 0.5 - b.EXC_Y_THERM) +
           A("-       INF =", 13) + G(b.HAUTEUR * 0.5 + b.EXC_Y_THERM));
}

// The lines of a space frame's bar: its forces, cold constants and
// eccentricities, secant stiffnesses, their ratios to the cold modulus E0
// and the offset of the hot neutral axis from the cold one.
void LOC_LISTER_RIGIDITES_ESPACE(const Sortie& s, const F_BAR_RESU_STR& b, double N, double M, double My) {
  const auto& kr = b.KR;
  const auto& rkr = b.RKR;
  const auto constante = [&](std::string_view nom, double v) { s.ecrire(FMT_X(4) + PAD(std::string(nom), 53) + G(v)); };
  const auto xyz = [&](int i) {
    s.ecrire(FMT_X(6) + "X=" + G(b.TAB_CARA0[i]) + "   Y=" + G(b.TAB_CARA0[i + 1]) + "   Z=" + G(b.TAB_CARA0[i + 2]));
  };
  s.ecrire(FMT_X(3) + A("Effort                              : N     = ", 46) + G(N) + A(" Mz   = ", 13) + G(M) +
           A(" My   = ", 13) + G(My));
  s.ecrire("  ");
  constante("module a froid E0", b.E0);
  constante("surface brute Sx", b.TAB_CARA0[0]);
  s.ecrire(FMT_X(4) + "excentrement du debut de poutre dans le repere global");
  xyz(7);
  s.ecrire(FMT_X(4) + "excentrement de fin de poutre dans le repere global" + FMT_X(2));
  xyz(10);
  s.ecrire(FMT_X(11) + "position du centre de gravite dans le dessin" + FMT_X(2));
  s.ecrire(FMT_X(8) + "Y=" + G(b.CDG_DESSIN[0]) + "   Z=" + G(b.CDG_DESSIN[1]));
  constante("angle du repere d inerties propre, rad", b.TAB_CARA0[13]);
  constante("inertie principale Iy brute", b.TAB_CARA0[4]);
  constante("inertie principale Iz brute", b.TAB_CARA0[5]);
  constante("section reduite tranchant Sy", b.TAB_CARA0[1]);
  constante("section reduite tranchant Sz", b.TAB_CARA0[2]);
  constante("inertie de torsion J=Ix", b.TAB_CARA0[3]);
  s.ecrire(FMT_X(7) + "excentrements du centre de torsion dans le repere des inerties propres");
  s.ecrire(FMT_X(5) + "exty=" + G(b.TAB_CARA0[14]) + "   extz=" + G(b.TAB_CARA0[15]));
  constante("inertie polaire autour du centre de torsion", b.TAB_CARA0[6]);
  s.ecrire("  ");
  s.ecrire(FMT_X(2) + A("Rigidite secante a chaud      : E1.S  =", 46) + G(kr[0]) + A("-      E2.Iy =", 20) +
           G(kr[1]) + A("-      E2.Iz =", 20) + G(kr[2]));
  s.ecrire(FMT_X(2) + A("Ratio Module Secant/ Module initial : E1/E0 =", 46) + G(100 * rkr[0]) +
           A("% - E2/E0 =", 13) + G(100 * rkr[1]) + A("% - E3/E0 =", 22) + G(100 * rkr[2]) +
           A("% - Module a froid E0 ", 22) + G(b.E0));
  s.ecrire(FMT_X(2) + A("Excentrement de fibre neutre chaud/froid  Y =", 46) + G(b.EXC_Y_THERM) + A("  Z =", 13) +
           G(b.EXC_Z_THERM) + A(" angle rotation :", 17) + G(b.ROT_THERM));
}

// The lines of the bar's equivalent geometry (cold constants times the
// ratios), its thermal and total strains (each rotation the rate times the
// length, in mrd) and, when the material expands, the temperatures they
// stand for (strain / alpha; in a plane the difference over the height H).
void LOC_LISTER_DEFORMATIONS(const Sortie& s, bool espace, const F_BAR_RESU_STR& b) {
  const auto& rkr = b.RKR;
  const double epst = b.TAB_DEF_BAR[0], gmty = b.TAB_DEF_BAR[1], gmtz = b.TAB_DEF_BAR[2];
  const double eps = b.TAB_DEF_TOT[0], gmy = b.TAB_DEF_TOT[1], gmz = b.TAB_DEF_TOT[2];
  if (!espace)
    s.ecrire(FMT_X(2) + A("Geometrie equivalente               Aire eq =", 46) + G(b.S0 * rkr[0]) +
             A(" Inertie eq =", 13) + G(b.IZ0 * rkr[1]));
  else
    s.ecrire(FMT_X(2) + A("Geometrie equivalente               Aire eq =", 46) + G(b.S0 * rkr[0]) +
             A(" Inertie Y eq =", 15) + G(b.IY0 * rkr[1]) + A(" Inertie Z eq =", 15) + G(b.IZ0 * rkr[2]));
  s.ecrire("");
  const auto rotation = [&](std::string_view taux, std::string_view rot, double g) {
    s.ecrire(FMT_X(10) + A(taux, 38) + G(g) + A(rot, 18) + G(1000 * g * b.XL) + A(" mrd", 5));
  };
  s.ecrire(FMT_X(2) + A("Deformation Thermique :", 38));
  s.ecrire(FMT_X(10) + A("axiale  Epst=", 38) + G(epst));
  rotation("taux de rotation Gmty=", " Rotation=Gmty*xl ", gmty);
  if (espace) rotation("taux de rotation Gmtz=", " Rotation=Gmtz*xl ", gmtz);
  s.ecrire(FMT_X(2) + A("Deformation Totale :", 38));
  s.ecrire(FMT_X(10) + A("axiale  Eps=", 38) + G(eps));
  rotation("taux de rotation Gmy=", " Rotation=Gmy*xl ", gmy);
  if (espace) rotation("taux de rotation Gmz=", " Rotation=Gmz*xl ", gmz);
  s.ecrire("  ");
  if (b.ALPHA != 0.0) {  // a value that is not a number is not 0 either
    s.reserver(2);
    // The strains over the material's expansion coefficient: temperatures.
    const std::string degres = std::string(" (") + DEGRE + "C)";
    s.ecrire(FMT_X(2) + A("Temperature Thermique" + degres + " :", 38));
    s.ecrire(FMT_X(10) + A("uniforme  Tt = Epst/alpha", 38) + G(epst / b.ALPHA));
    if (!espace) s.ecrire(FMT_X(10) + A("ecart sur H  dTt = Gmt.H/alpha", 38) + G(gmty * b.HAUTEUR / b.ALPHA));
    s.ecrire(FMT_X(2) + A("Temperature Totale" + degres + " :", 38));
    s.ecrire(FMT_X(10) + A("uniforme  T = Eps /alpha", 38) + G(eps / b.ALPHA));
    if (!espace) s.ecrire(FMT_X(10) + A("ecart sur H  dT = Gmy .H/alpha", 38) + G(gmy * b.HAUTEUR / b.ALPHA));
    s.ecrire("  ");
  }
}

// The lines of one bar's hot characteristics; the six field values of its
// segment into `champs`. The forces below 1e-9, the strains below 1e-10 and
// the stiffness ratios below 1e-8 (a negative ratio too) are listed as 0:
// the single-precision thresholds of the listing.
void LOC_LISTER_CARA(const Sortie& s, int type, F_BAR_RESU_STR b, std::span<double> champs) {
  std::array<double, 6> eff = b.EFF;
  for (double& e : eff) e = ZERO_SOUS(e, 1e-9f);
  double N = 0, M = 0, My = 0;
  if (type == QOR_TYPE_PB::PB_PLAN) N = eff[0], M = eff[2];
  if (type == QOR_TYPE_PB::PB_GRILLE) M = eff[2];
  if (type == QOR_TYPE_PB::PB_ESPACE) N = eff[0], M = eff[5], My = eff[4];
  for (double& e : b.TAB_DEF_BAR) e = ZERO_SOUS(e, 1e-10f);
  for (double& e : b.TAB_DEF_TOT) e = ZERO_SOUS(e, 1e-10f);
  for (double& r : b.RKR)
    if (r < double(1e-8f)) r = 0.0;  // signed: a negative ratio too
  s.reserver(10);
  const bool espace = type == QOR_TYPE_PB::PB_ESPACE;
  if (!espace) LOC_LISTER_RIGIDITES_PLAN(s, b, N, M);
  else LOC_LISTER_RIGIDITES_ESPACE(s, b, N, M, My);
  LOC_LISTER_DEFORMATIONS(s, espace, b);
  s.reserver(1);
  s.ecrire("  ");
  const auto& kr = b.KR;
  if (espace)
    std::copy_n(std::array<double, 6>{kr[0], kr[1], kr[2], N, M, My}.begin(), 6, champs.begin());
  else
    std::copy_n(std::array<double, 6>{kr[0], kr[1], 0.0, N, M, 0.0}.begin(), 6, champs.begin());
}

// ---- temperatures and stresses ------------------------------------------------------------------

// The record numbers 1..n by increasing y, then z (record order kept
// between equals).
std::vector<std::int32_t> LOC_ORDRE(std::span<const double> y, std::span<const double> z) {
  std::vector<std::int32_t> ordre(y.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = std::int32_t(i + 1);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::int32_t a, std::int32_t b) {
    const double ya = y[std::size_t(a - 1)], yb = y[std::size_t(b - 1)];
    return ya < yb || (ya == yb && z[std::size_t(a - 1)] < z[std::size_t(b - 1)]);
  });
  return ordre;
}

// The bar's frame and the mesh centroid, placing section points in space
// as the concrete cells are placed: the middle of the bar plus
// (Y - yG) ey + (Z - zG) ez, in plane frames too (ez is then the normal to
// the frame's plane), so that every steel item stands at its own (y, z).
struct Placement {
  std::array<double, 3> milieu{};
  std::array<double, 9> repere{};
  double yG = 0, zG = 0;
  void placer(double Y, double Z, std::vector<double>& pos) const {
    for (int k = 0; k < 3; ++k)
      pos.push_back(milieu[std::size_t(k)] + (Y - yG) * repere[std::size_t(3 + k)] +
                    (Z - zG) * repere[std::size_t(6 + k)]);
  }
};

std::string LOC_NOM_FICHIER(const std::string& dossier, std::string_view partie, std::int32_t barre, std::int32_t cas) {
  return dossier + std::string(partie) + VTK::QOR_RESU_VTK_NUMERO8(barre) + "chargeincendie" +
         VTK::QOR_RESU_VTK_NUMERO8(cas) + ".vtp";
}

struct ContexteTemp {
  const Sortie& s;
  std::int32_t cas;
  double seuil;
  bool minimum, maximum;
  bool dossier_dit = false;
  std::vector<std::string> pieces{};  // the concrete mesh files written, in order (a bar listed twice: twice)
};

// Rebars (tendons with `cables`): heading, lines, point set.
void LOC_LISTER_ACIERS(ContexteTemp& c, const F_BAR_RESU_STR& b, const Placement& p, bool cables) {
  const std::int32_t n = cables ? FEU_NPREC_CARA_BAR(b) : FEU_NACIER_CARA_BAR(b);
  if (n < 1) return;
  // Every entry at its point (y, z), its bars lumped there.
  std::string entete;
  if (!cables)
    entete = PAD(std::string(" Acier       : y(m)                z(m)      Contrainte(kN/m2) Temperature(") + DEGRE + "C)", 81);
  else
    entete = PAD(std::string(" Precontrainte  y(m)       z(m)     Contrainte(kN/m2) Temperature(") + DEGRE +
                     "C)          Rayon(m)", 101);
  c.s.ligne(entete);
  std::vector<double> Y(static_cast<std::size_t>(n)), Z(static_cast<std::size_t>(n));
  for (std::int32_t i = 1; i <= n; ++i) {
    if (cables) {
      F_PREC_STR t;
      FEU_LIRE_PREC_BAR_I(b, t, i);
      Y[std::size_t(i - 1)] = t.Y, Z[std::size_t(i - 1)] = t.Z;
    } else {
      F_ACIER_STR a;
      FEU_LIRE_ACIER_BAR_I(b, a, i);
      Y[std::size_t(i - 1)] = a.Y, Z[std::size_t(i - 1)] = a.Z;
    }
  }
  const std::vector<std::int32_t> ordre = LOC_ORDRE(Y, Z);
  std::vector<double> pos, champs;
  std::vector<std::int32_t> numeros;
  for (const std::int32_t i : ordre) {
    double y = 0, z = 0, sig = 0, T = 0;
    std::string l;
    if (cables) {
      F_PREC_STR t;
      FEU_LIRE_PREC_BAR_I(b, t, i);
      y = t.Y, z = t.Z, sig = t.SIG, T = t.T;
      l = FMT_X(1) + FMT_I(t.ICAB, 8) + FMT_X(1) + F3(y) + FMT_X(1) + F3(z) + FMT_X(5) + F3(sig) + FMT_X(12) +
          F3(T) + FMT_X(10) + F3(t.RAY_CAB);
      numeros.push_back(t.ICAB);
    } else {
      F_ACIER_STR a;
      FEU_LIRE_ACIER_BAR_I(b, a, i);
      y = a.Y, z = a.Z, sig = a.SIG, T = a.T;
      l = FMT_X(10) + F3(y) + FMT_X(10) + F3(z) + FMT_X(5) + F3(sig) + FMT_X(12) + F3(T);
    }
    c.s.ligne(l);
    p.placer(y, z, pos);
    champs.push_back(T), champs.push_back(sig);
  }
  const std::string dossier = LOC_DOSSIER(c.dossier_dit);
  if (dossier.empty()) return;
  const std::string nom =
      LOC_NOM_FICHIER(dossier, cables ? "/precontrainte_barre" : "/armature_barre", b.NUM_EXT_BAR, c.cas);
  VTK::CHAMPS_CELLULES ch{.FLOATFIELDNAMES = std::vector<std::string>{"temperature", "sigma_axial"},
                          .FLOATFIELDVALUES = VTK::TABLEAU_REEL{champs, 2, n}};
  if (cables) {
    ch.INTFIELDNAMES = std::vector<std::string>{"num_cable"};
    ch.INTFIELDVALUES = VTK::TABLEAU_ENTIER{numeros, 1, n};
  }
  std::array<char, 1024> message{};
  int ier = 0;
  VTK::QOR_RESU_VTK_ECRIREPOINT({pos, 3, n}, nom, ier, message, ch);
}

// Concrete cells: heading, the cells from the threshold on (or the extreme
// lines), the closing line, the mesh file.
void LOC_LISTER_BETON(ContexteTemp& c, const F_BAR_RESU_STR& b, const Placement& p,
                      const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& maillage) {
  const bool d3 = b.NDIM == 3;
  c.s.ligne(d3 ? PAD(std::string(" Beton       : y(m)                z(m)      Contrainte(kN/m2) Temperature(") + DEGRE +
                         "C)    Temperature Max(" + DEGRE + "C)",
                     101)
               : PAD(std::string(" Beton       : y(m)     Contrainte(kN/m2) Temperature(") + DEGRE +
                         "C)    Temperature Max(" + DEGRE + "C)",
                     101));
  const bool valeurs = !c.minimum && !c.maximum;
  const std::int32_t n = std::max(FEU_NMAILLE_CARA_BAR(b), 0);
  std::vector<double> sig(static_cast<std::size_t>(n)), T(static_cast<std::size_t>(n)), tmax(static_cast<std::size_t>(n));
  // The extremes start from the first cell: only values that cells hold.
  std::array<double, 3> mini{}, maxi{};
  for (std::int32_t i = 1; i <= n; ++i) {
    MAILLE_STR m;
    FEU_LIRE_MAILLE_BAR_I(b, m, i);
    const std::array<double, 3> v{m.SIG, m.T, m.TMAX};
    for (std::size_t k = 0; k < 3; ++k) {
      mini[k] = i == 1 ? v[k] : std::min(mini[k], v[k]);
      maxi[k] = i == 1 ? v[k] : std::max(maxi[k], v[k]);
    }
    sig[std::size_t(i - 1)] = m.SIG, T[std::size_t(i - 1)] = m.T, tmax[std::size_t(i - 1)] = m.TMAX;
    if (valeurs && m.T >= c.seuil)
      c.s.ligne(FMT_X(10) + F3(m.Y) + (d3 ? FMT_X(10) + F3(m.Z) : "") + FMT_X(5) + F3(m.SIG) + FMT_X(12) + F3(m.T) +
                FMT_X(12) + F3(m.TMAX));
  }
  const auto extremes = [&](std::string_view nom, const std::array<double, 3>& v) {
    c.s.ligne(FMT_X(10) + A(nom, 10) + FMT_X(5) + F3(v[0]) + FMT_X(12) + F3(v[1]) + FMT_X(12) + F3(v[2]));
  };
  if (c.minimum) extremes("Val Min", mini);
  if (c.maximum) extremes("Val Max", maxi);
  c.s.ligne("  ");
  const std::string dossier = LOC_DOSSIER(c.dossier_dit);
  if (dossier.empty()) return;
  const std::string nom = LOC_NOM_FICHIER(dossier, "/beton_barre", b.NUM_EXT_BAR, c.cas);
  std::array<char, 1024> message{};
  int ier = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_PRINTVTP(maillage, p.milieu, p.repere, nom, ier, message, T, tmax, sig);
  if (ier == 0) c.pieces.push_back(nom.substr(nom.rfind('/') + 1));
}

void LOC_LISTER_TEMP(ContexteTemp& c, const F_BAR_RESU_STR& b, bool& premier) {
  // The section and its mesh (their reads are not checked: a bar is listed
  // with what could be read).
  SEC_SECTION_MOD::SEC_SECTION_STR section;
  bool existe = false;
  int ier = 0;
  std::array<char, 1024> message{};
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD(section, b.NUM_SEC, existe, ier);
  // Every point of the lines below is given from the centre of the section:
  // its lower and upper faces at -H/2 and H/2 along its height (y in a
  // plane frame and for a slab, z for the other kinds in space).
  const char axe = b.NDIM == 3 && section.TYPE_SECTION != SEC_SECTION_MOD::SEC_DALLE ? 'z' : 'y';
  const std::string entete = LOC_ENTETE_BARRE(b.NUM_EXT_BAR) + " Cotes depuis le centre (m) : INF-WY " + axe + "=" +
                             F3(-b.HAUTEUR / 2) + "  SUP-VY " + axe + "=" + F3(b.HAUTEUR / 2);
  LOC_TITRE_BARRE(c.s, entete, premier);
  std::int32_t num_maillage = 0;
  SEC_SECTION_MOD::SEC_LIRE_PARAM(section, {.maillage = &num_maillage});
  FEU_MAILLAGE_MOD::Maillage maillage;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(maillage, ier, message);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(*maillage, num_maillage, existe, ier, message);
  // in the frame of the bar's stored results
  const int type = b.NDIM == 3 ? QOR_TYPE_PB::PB_ESPACE : QOR_TYPE_PB::PB_PLAN;
  SEC_SECTION_MOD::SEC_ORIENTER_MAILLAGE(section, type, *maillage);
  Placement p;
  for (std::size_t k = 0; k < 3; ++k) p.milieu[k] = (b.TAB_XYZ_EXTR[k] + b.TAB_XYZ_EXTR[3 + k]) / 2;
  p.repere = b.REPERE0;
  double G[2] = {0, 0};
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_NEUTRALFIBER(*maillage, std::vector<double>{1.0}, G, ier, message);
  p.yG = G[0], p.zG = G[1];
  LOC_LISTER_ACIERS(c, b, p, false);
  LOC_LISTER_ACIERS(c, b, p, true);
  LOC_LISTER_BETON(c, b, p, *maillage);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_DELETE(maillage);
}

// The parallel index of the case's concrete meshes.
void LOC_ECRIRE_INDEX(ContexteTemp& c) {
  const std::string dossier = LOC_DOSSIER(c.dossier_dit);
  if (dossier.empty()) return;
  const std::string nom = dossier + "/chargeincendie" + VTK::QOR_RESU_VTK_NUMERO8(c.cas) + ".pvtp";
  std::array<char, 1024> message{};
  int ier = 0;
  const int u = VTK::QOR_RESU_VTK_OUVRIR(nom, ier, message);
  if (u == 0) return;
  const auto e = [u](std::string_view l) { UNITES_MOD::ECRIRE_LIGNE(u, l); };
  e("<?xml version=\"1.0\"?>");
  e("<VTKFile type=\"PPolyData\" version=\"0.1\" byte_order=\"LittleEndian\">");
  e("<PPolyData GhostLevel=\"0\">");
  e("<PPoints>");
  e("<PDataArray type=\"Float64\" NumberOfComponents=\"3\" format=\"ascii\"/>");
  e("</PPoints>");
  // One cell-data block, as in the pieces, so that readers keep the normals.
  e("<PCellData Normals=\"cell_normals\" Scalars=\"temperature\">");
  e("<PDataArray type=\"Float64\" Name=\"cell_normals\" NumberOfComponents=\"3\" format=\"ascii\"/>");
  e("<PDataArray type=\"Float64\" Name=\"temperature\" format=\"ascii\"/>");
  e("<PDataArray type=\"Float64\" Name=\"temperature_max\" format=\"ascii\"/>");
  e("<PDataArray type=\"Float64\" Name=\"sigma_axial\" format=\"ascii\"/>");
  e("</PCellData>");
  for (const std::string& p : c.pieces) e(" <Piece Source=\"" + VTK::QOR_RESU_VTK_NOM(p) + "\"/>");
  e("</PPolyData>");
  e("</VTKFile>");
  UNITES_MOD::FERMER(u);
}

// ---- section temperatures ------------------------------------------------------------------------

// The walk of listed numbers, or of every stored one from `premier` up.
// `chercher(depuis, trouve, st)`: status 1 none left; another non-zero one
// stops the walk with `echec()`. false when the walk failed.
template <class Chercher, class Echec>
bool LOC_NUMEROS(std::span<const std::int32_t> listes, std::int32_t premier, Chercher chercher, Echec echec,
                 std::vector<std::int32_t>& numeros) {
  numeros.assign(listes.begin(), listes.end());
  if (!listes.empty()) return true;
  for (std::int32_t depuis = premier;;) {
    std::int32_t trouve = 0;
    int st = 0;
    chercher(depuis, trouve, st);
    if (st == 1) return true;
    if (st != 0) {
      echec();
      return false;
    }
    numeros.push_back(trouve);
    if (trouve == std::numeric_limits<std::int32_t>::max()) return true;
    depuis = trouve + 1;
  }
}

// "--- FEU :" or "--- SECTION  :" with the number in columns 15 to 19, then
// the title (its first 50 characters) between a blank and " ---".
std::string LOC_LIGNE_TITRE(std::string modele, std::int32_t numero, const std::vector<char>& titre) {
  int nb = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(numero, 5, nb, modele.data() + 14);
  modele.resize(24, ' ');
  if (titre.empty()) return modele;
  return modele + " " + std::string(titre.begin(), titre.begin() + std::ptrdiff_t(std::min<std::size_t>(titre.size(), 50))) +
         " ---";
}

// The file of one fire, section and duration: feuFFFFFFFFsectionSSSSSSSSdureeMMMM.dd.vtp.
std::string LOC_NOM_SECTION(const std::string& dossier, std::int32_t feu, std::int32_t section, double duree) {
  const double t = std::trunc(duree);
  char minutes[32];
  // Four digits at least, 0 included ("duree0000.00"): never a blank in the name.
  if (t >= 0)
    std::snprintf(minutes, sizeof minutes, "%04d", int(std::min(t, 2e9)));
  else
    std::snprintf(minutes, sizeof minutes, "%4s", FMT_I(std::int64_t(std::max(t, -2e9)), 0, 3).c_str());
  const int centiemes = std::min(int(std::lround(std::abs(duree - t) * 100)), 99);
  char fraction[16];
  std::snprintf(fraction, sizeof fraction, ".%02d", centiemes);
  return dossier + "/feu" + VTK::QOR_RESU_VTK_NUMERO8(feu) + "section" + VTK::QOR_RESU_VTK_NUMERO8(section) + "duree" +
         minutes + fraction + ".vtp";
}

// The temperatures of the listed sections under one fire at one duration,
// read after the computation: per section its status (0, 1 none, 2 base) and
// cell temperatures.
struct Champ {
  int statut = 1;
  std::vector<double> T;
};

void LOC_LISTER_SECTION(const Sortie& s, std::int32_t feu, std::int32_t numero, double duree, const Champ& champ,
                        bool& marque, bool& dossier_dit) {
  SEC_SECTION_MOD::SEC_SECTION_STR section;
  bool existe = false;
  int ier = 0;
  std::array<char, 1024> message{};
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD(section, numero, existe, ier);
  std::int32_t num_maillage = 0;
  SEC_SECTION_MOD::SEC_LIRE_PARAM(section, {.maillage = &num_maillage});
  FEU_MAILLAGE_MOD::Maillage maillage;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(maillage, ier, message);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(*maillage, num_maillage, existe, ier, message);
  SEC_SECTION_MOD::SEC_ORIENTER_MAILLAGE(section, MDL_MODELE_MOD::MDL_TYPE_PB, *maillage);
  s.titre_local(2, LOC_LIGNE_TITRE("--- SECTION  :       ---", numero, section.TITRE));
  std::string l = "--- DUREE :                ---";
  QOR_TRANSFORM_REEL_CHAINCAR(0, duree, 9, l.data() + 14);
  s.titre_local(3, l);
  std::string colonnes(40, ' ');
  colonnes[6] = 'y', colonnes[19] = 'z';
  colonnes.replace(29, 11, "Temperature");
  s.titre_local(4, colonnes);
  GST_ECRITURE_TITRELOCAL(1, s.KA, s.CAR);
  if (!marque) {
    // Every later writing of the title for this fire carries "(suite)".
    std::string t;
    int lg = 0;
    GST_DEF_1LIGNE_TITRELOCAL(0, 1, lg, t, s.KA, s.CAR);
    if (lg >= 3) s.titre_local(1, t.substr(0, std::size_t(lg - 3)) + "(suite) --- ");
    marque = true;
  }
  const std::int32_t n = std::int32_t(champ.T.size());
  for (std::int32_t i = 1; i <= n; ++i) {
    double y = 0, z = 0;
    int st = 0;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETPOSMAILLE(*maillage, i, y, z, st, message);
    s.ligne(" " + FMT_F(y, 10, 5) + FMT_X(5) + FMT_F(z, 10, 5) + FMT_X(5) + FMT_F(champ.T[std::size_t(i - 1)], 10, 5));
  }
  const std::string dossier = LOC_DOSSIER(dossier_dit);
  const std::array<double, 3> O{0, 0, 0};
  const std::array<double, 9> I{1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (!dossier.empty())
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_PRINTVTP(*maillage, O, I, LOC_NOM_SECTION(dossier, feu, numero, duree), ier,
                                           message, champ.T);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_DELETE(maillage);
  s.sauter(1);
}

// The progress line of one computation: "     Feu", the fire, "   Duree", the duration in G12.5, "min".
void LOC_PROGRES(std::int32_t feu, double duree) {
  if (!QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) return;
  UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_CONSOLE,
                           A("Feu", 8) + " " + FMT_I(feu, 5) + " " + A("Duree", 8) + " " + G(duree) + " min");
}

// One fire: the temperatures computed once per duration, then the sections
// listed duration by duration.
void LOC_LISTER_FEU(const Sortie& s, std::int32_t feu, const INC_FEU_MOD::INC_FEU_STR& f,
                    const std::vector<std::int32_t>& sections, std::span<const double> durees, bool& dossier_dit) {
  const bool donnees = !durees.empty();
  std::vector<double> d(durees.begin(), durees.end());
  if (!donnees) {
    double propre = 0;
    INC_FEU_MOD::INC_LIRE_PARAM(f, &propre, nullptr);
    d.push_back(propre);
  }
  // champs[k][j]: section j at duration k; absent when the computation failed.
  std::vector<std::optional<std::vector<Champ>>> champs(d.size());
  for (std::size_t k = 0; k < d.size(); ++k) {
    LOC_PROGRES(feu, d[k]);
    int ier = 0;
    if (donnees)
      INC_INCENDIE_MOD::INC_CONSTRUIRE_MAILLAGE_FEU(feu, ier, d[k]);
    else
      INC_INCENDIE_MOD::INC_CONSTRUIRE_MAILLAGE_FEU(feu, ier);
    if (ier != 0) {
      // Never the fields an earlier run left: this fire is not listed at this duration.
      QORERR_MOD::QORERR_SIGNALER(MSG_LISTE_FEU, feu, VAR_RECALCUL_ECHOUE);
      continue;
    }
    const std::int32_t cle = INC_INCENDIE_MOD::INC_NUMERO_TEMPERATURES(feu, donnees);
    auto& v = champs[k].emplace(sections.size());
    for (std::size_t j = 0; j < sections.size(); ++j) {
      std::int32_t n = 0;
      std::vector<double> tmax;
      SEC_SECTION_MOD::SEC_LECTURE_EN_BD_TEMPERATURE(cle, sections[j], n, v[j].statut, &v[j].T, &tmax);
      if (v[j].statut == 0 && n == 0) v[j].statut = 1;
    }
  }
  bool marque = false;
  for (std::size_t j = 0; j < sections.size(); ++j) {
    for (std::size_t k = 0; k < d.size(); ++k) {
      if (!champs[k]) continue;
      const Champ& c = (*champs[k])[j];
      if (c.statut == 1) {
        QORERR_MOD::QORERR_SIGNALER(MSG_TEMPERATURES_ABSENTES, feu, sections[j]);
        continue;
      }
      if (c.statut != 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_BASE, feu, 2);
        break;
      }
      LOC_LISTER_SECTION(s, feu, sections[j], d[k], c, marque, dossier_dit);
    }
  }
}

}  // namespace

void QORL0R_LST_BARRES_CARA_CHAUD(int unite, std::int32_t cas, std::span<const std::int32_t> barres, VUES::VueK KA,
                                  CAR_MOD::TabCar& CAR) {
  FEU_RESU_CARA_SECANTE t;
  if (!LOC_LIRE_TABLE(cas, t)) return;
  const Sortie s{unite, KA, CAR};
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  const std::int32_t L = barres.empty() ? FEU_NB_BAR_FEU(t) : std::int32_t(barres.size());
  std::vector<double> pos(std::size_t(6) * std::size_t(std::max(L, 0)), 0.0);
  std::vector<double> champs(std::size_t(6) * std::size_t(std::max(L, 0)), 0.0);
  bool premier = true;
  LOC_PARCOURIR(t, barres, [&](F_BAR_RESU_STR& b, std::int32_t rang) {
    b.EXC_Y_THERM = ZERO_SOUS(b.EXC_Y_THERM, 1e-10f);
    b.EXC_Z_THERM = ZERO_SOUS(b.EXC_Z_THERM, 1e-10f);
    // The segment of the slot: the cold ends moved onto the hot neutral fibre.
    for (std::size_t j = 0; j < 2; ++j)
      for (std::size_t i = 0; i < 3; ++i)
        pos[6 * std::size_t(rang - 1) + 3 * j + i] = b.TAB_XYZ_EXTR[3 * j + i] + b.EXC_Y_THERM * b.REPERE0[3 + i] +
                                                     b.EXC_Z_THERM * b.REPERE0[6 + i];
    LOC_TITRE_BARRE(s, LOC_ENTETE_BARRE(b.NUM_EXT_BAR), premier);
    LOC_LISTER_CARA(s, type, b, std::span<double>(champs).subspan(6 * std::size_t(rang - 1), 6));
  });
  bool dit = false;
  const std::string dossier = LOC_DOSSIER(dit);
  std::array<char, 1024> message{};
  int ier = 0;
  if (!dossier.empty())
    VTK::QOR_RESU_VTK_ECRIRELIGNE(
        {pos, 3, 2, L}, dossier + "/barre_chargeincendie" + VTK::QOR_RESU_VTK_NUMERO8(cas) + ".vtp", ier, message,
        {.FLOATFIELDNAMES = std::vector<std::string>{"E1.S", "E2.Iy", "E2.Iz", "N", "Mz", "My"},
         .FLOATFIELDVALUES = VTK::TABLEAU_REEL{champs, 6, L}});
  FEU_TAB_BAR_CARA_VIDER(t);
}

void QORL0R_LST_BARRES_TEMP_CTR(int unite, std::int32_t cas, std::int32_t seuil, bool minimum, bool maximum,
                                std::span<const std::int32_t> barres, VUES::VueK KA, CAR_MOD::TabCar& CAR) {
  FEU_RESU_CARA_SECANTE t;
  if (!LOC_LIRE_TABLE(cas, t)) return;
  const Sortie s{unite, KA, CAR};
  ContexteTemp c{s, cas, double(seuil), minimum, maximum};
  bool premier = true;
  try {
    LOC_PARCOURIR(t, barres, [&](const F_BAR_RESU_STR& b, std::int32_t) { LOC_LISTER_TEMP(c, b, premier); });
  } catch (const std::bad_alloc&) {
    // The cells of a bar could not be held: the listing stops there.
    FEU_TAB_BAR_CARA_VIDER(t);
    return;
  }
  LOC_ECRIRE_INDEX(c);
  FEU_TAB_BAR_CARA_VIDER(t);
}

void QORL0R_LST_SECTION_TEMPERATURE(int unite, std::span<const std::int32_t> feux,
                                    std::span<const std::int32_t> sections, std::span<const double> durees,
                                    VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier) {
  ier = 0;
  const Sortie s{unite, KA, CAR};
  std::vector<std::int32_t> liste_feux, liste_sections;
  if (!LOC_NUMEROS(
          feux, 1, [](std::int32_t d, std::int32_t& t, int& st) { INC_FEU_MOD::INC_RECHERCH_NUM_BD(d, 2, t, st); },
          [] { QORERR_MOD::QORERR_SIGNALER(MSG_FEU_RECHERCHE, 1); }, liste_feux))
    ier = 2;
  bool dossier_dit = false;
  for (const std::int32_t feu : liste_feux) {
    INC_FEU_MOD::INC_FEU_STR f;
    bool existe = false;
    int st = 0;
    INC_FEU_MOD::INC_LIRE_EN_BD(f, feu, existe, st);
    if (st != 0) continue;
    if (!existe) {  // a fire named that does not exist: said, the others listed
      QORERR_MOD::QORERR_SIGNALER(MSG_FEU_ABSENT, feu);
      continue;
    }
    if (liste_sections.empty() &&
        !LOC_NUMEROS(
            sections, 1,
            [](std::int32_t d, std::int32_t& t, int& e) { SEC_SECTION_MOD::SEC_RECHERCH_NUM_BD(d, 2, t, e); },
            [] { QORERR_MOD::QORERR_SIGNALER(MSG_BASE, 1, 1); }, liste_sections)) {
      ier = 2;
      return;
    }
    s.titre_local(1, LOC_LIGNE_TITRE("--- FEU :       ---", feu, f.TITRE));
    LOC_LISTER_FEU(s, feu, f, liste_sections, durees, dossier_dit);
    s.effacer_titres_locaux();
  }
}

}  // namespace FEU_RESU_LISTE_MOD
