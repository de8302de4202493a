// Material listing: the stored materials, one block each, on the listing unit.
//
// Line layouts (bn: n blanks first; G: G12.5; Fi: FC28 truncated, I3):
//   U  " --- MATERIAU :" I5 " Non defini ---", then an empty line
//   Y  b2, the law text, Fi, the texts that follow
//   V  b2, a text, G          W  b5, a text, G
//   T  b2, a text, the per-fibre values (G each, one blank between; only the
//      first when all are equal)
//   K  b2, ". Fck : ", Fi, "      ciment : ", the cement label
// A line ends after its last item. Every text carries its length, checked
// when the program is compiled.
#include "Materiau/MAT_LISTER_MATERIAU.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using namespace MAT_MATERIAU_MOD;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;

// A text of the listing with its length, checked at compile time.
struct Libelle {
  std::string_view t;
  consteval Libelle(std::string_view s, std::size_t n) : t(s) {
    if (s.size() != n) throw "longueur du libelle";
  }
  operator std::string_view() const { return t; }
};

constexpr int RECHERCHE_SUIVANT = VLD_ENREGISTREMENT_MOD::ENR_SUIVANT;
constexpr int LG_TITRE_MAX = 50;

// Cement labels by law family, and the equivalent-time suffix.
constexpr std::string_view CMTCEB[4] = {"N ", "SL", "R ", "RS"};
constexpr std::string_view CMTEC2[4] = {"N ", "S ", "R ", "R "};
constexpr std::string_view CMTACIB3[4] = {"    ", "I   ", "II  ", "III "};
constexpr Libelle C_EQUIV[2] = {{"                  ", 18}, {"(temps equivalent)", 18}};

MAT_MATERIAU_STR LST_TRAVAIL;

// ---- the lines ----------------------------------------------------------------------------------
struct Sortie : GST_GESTION_EDITION::PageListing {
  int F;  // extreme fibres of the structure

  static std::string G(double x) { return FMT_G(x, 12, 5); }
  static std::string Fi(double fc) { return FMT_I(std::isfinite(fc) ? std::int64_t(std::trunc(fc)) : 0, 3); }
  void V(std::string_view t, double x) const { ecrire("  " + std::string(t) + G(x)); }
  void W(std::string_view t, double x) const { ecrire("     " + std::string(t) + G(x)); }
  void b2(std::string_view t) const { ecrire("  " + std::string(t)); }
  void b5(std::string_view t) const { ecrire("     " + std::string(t)); }
  // Per-fibre values: only the first when all are equal (a NaN counts as
  // different). A NaN is a value refused in a new material: "non donnee",
  // in the width of a number.
  std::string valeurs(const std::vector<double>& v) const {
    bool egaux = true;
    for (double x : v) egaux = egaux && x == v.front();
    std::string l;
    for (std::size_t i = 0; i < (egaux ? std::min<std::size_t>(1, v.size()) : v.size()); ++i) {
      std::string x = G(v[i]);
      if (std::isnan(v[i])) x = std::string(x.size() > 10 ? x.size() - 10 : 0, ' ') + "non donnee";
      l += (i ? " " : "") + x;
    }
    return l;
  }
  void T(std::string_view t, const std::vector<double>& v) const { ecrire("  " + std::string(t) + valeurs(v)); }
  void K(double fc, std::string_view ciment) const {
    ecrire("  " + std::string(Libelle(". Fck : ", 8)) + Fi(fc) + std::string(Libelle("      ciment : ", 15)) +
           std::string(ciment));
  }
};

std::string_view LST_CIMENT(const std::string_view* t, std::int32_t c, std::int32_t premier) {
  // A class outside the table has no label: blanks of the label's width.
  return c >= premier && c <= 3 ? t[c] : std::string_view("    ").substr(0, t[3].size());
}

// ---- title lines --------------------------------------------------------------------------------
void LST_TITRE(const Sortie& s, std::int32_t numero, const std::string& titre) {
  std::string l = std::string(Libelle("--- MATERIAU :       ---", 24));
  int nb = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(numero, 5, nb, &l[14]);
  if (!titre.empty()) {
    const std::string t = titre.substr(0, LG_TITRE_MAX);
    l.resize(23);
    l += " " + t + " ---";
  }
  int lg = int(l.size());
  GST_DEF_1LIGNE_TITRELOCAL(1, 1, lg, l, s.KA, s.CAR);
  std::string blanc = " ";
  int lg2 = 1;
  GST_DEF_1LIGNE_TITRELOCAL(1, 2, lg2, blanc, s.KA, s.CAR);
  GST_ECRITURE_TITRELOCAL(1, s.KA, s.CAR);
  // The continuation form, repeated under the page header after a break.
  std::string suite;
  int lgs = 0;
  GST_DEF_1LIGNE_TITRELOCAL(0, 1, lgs, suite, s.KA, s.CAR);
  suite = suite.substr(0, std::size_t(lgs - 3)) + "(suite) --- ";
  lgs = int(suite.size());
  GST_DEF_1LIGNE_TITRELOCAL(1, 1, lgs, suite, s.KA, s.CAR);
}

// ---- Young's modulus ------------------------------------------------------------------------------
struct LoiYoung {
  std::int32_t premier;
  int annonce;
  Libelle texte;
  const std::string_view* ciment;  // labels of the law's cement, or none
};
const LoiYoung LOIS_YOUNG[] = {
    {LOI_BPEL, 5, {". Module d'Young - loi BPEL 91 - Fc28 : ", 40}, nullptr},
    {LOI_BPEL_LEGER, 6, {". Module d'Young - loi BPEL 91 (beton leger) - Fc28 : ", 54}, nullptr},
    {LOI_CEB90, 6, {". Module d'Young - loi CEB90 - Fck : ", 37}, CMTCEB},
    {LOI_AFREM, 5, {". Module d'Young - AFREM/BHP/15 Mai 95 - sans fumees silice - Fc28 : ", 69}, nullptr},
    {LOI_AFREM_FUMEE, 5, {". Module d'Young - AFREM/BHP/15 Mai 95 - avec fumees silice - Fc28 : ", 69}, nullptr},
    {LOI_EC2, 6, {". Module d'Young - loi EC2  - Fck : ", 36}, CMTEC2},
    {LOI_EC2_BHP1, 6, {". Module d'Young - loi EC2 BHP1 - Fck : ", 40}, CMTEC2},
    {LOI_EC2_BHP2, 6, {". Module d'Young - loi EC2 BHP2 - Fck : ", 40}, CMTEC2},
    {LOI_FIB2010, 6, {". Module d'Young - loi FIB 2010  - Fck : ", 41}, CMTEC2},
    {LOI_ACI_B3, 6, {". Module d'Young - loi ACI B3  - Fck : ", 39}, CMTACIB3},
    {LOI_EC2_FEU, 6, {". Module d'Young - loi EN 1992-1-2 FEU - Fck : ", 47}, nullptr},
};

// A modulus line with the unit its law code gives it (a law without a unit
// word: MPa), none for a modulus in the data's units.
std::string LST_AVEC_UNITE(std::string ligne, std::int32_t loi) {
  const std::string unite = MAT_NOM_UNITE(MAT_UNITE_LOI(loi));
  if (unite.empty()) return ligne;
  while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
  return ligne + " " + unite;
}

// A modulus given as a number is the number in the data's units: when the
// model's other materials state another unit than its word, that unit, with
// the word given beside it.
std::string LST_MODULE_NOMBRE(const ParamMateriau& p, std::int32_t numero) {
  std::string ligne = "  " + std::string(Libelle(". Module d'Young : ", 19)) + Sortie::G(p.MODULE_YOUNG);
  std::int32_t autre = 0;
  const std::int32_t donnees = p.LOI_YOUNG == LOI_AUCUNE ? 0 : MAT_UNITE_DES_DONNEES(numero, autre);
  if (donnees == 0 || donnees == p.LOI_YOUNG) return LST_AVEC_UNITE(ligne, p.LOI_YOUNG);
  return LST_AVEC_UNITE(ligne, donnees) + " (donne en " + MAT_NOM_UNITE(p.LOI_YOUNG) + ")";
}

void LST_YOUNG(const Sortie& s, const ParamMateriau& p, std::int32_t numero) {
  const std::int32_t loi = p.LOI_YOUNG;
  if (loi == -1 || loi == -2) {
    s.reserver(5);
    s.b2(std::string(Libelle(". Module d'Young - loi numero : ", 32)) + FMT_I(-loi, 3));
  } else if (loi == LOI_AUCUNE || (loi >= UNITE_MPA && loi <= UNITE_KNM2)) {
    s.reserver(4);
    s.ecrire(LST_MODULE_NOMBRE(p, numero));
    return;  // no modulus at 28 days
  } else {
    const auto l = std::find_if(std::begin(LOIS_YOUNG), std::end(LOIS_YOUNG),
                                [&](const LoiYoung& y) { return MAT_FAMILLE_LOI(loi) == y.premier; });
    if (l == std::end(LOIS_YOUNG)) {
      s.reserver(5);
      s.b2(Libelle(". Module d'Young (loi non definie)", 34));
    } else {
      s.reserver(l->annonce);
      std::string ligne = "  " + std::string(l->texte) + Sortie::Fi(p.FC28);
      if (l->ciment)
        ligne += std::string(Libelle(" (ciment : ", 11)) +
                 std::string(LST_CIMENT(l->ciment, p.CIMENT, l->ciment == CMTACIB3 ? 1 : 0)) + ")";
      if (l->premier == LOI_EC2_FEU && p.FEU_TRACTION) ligne += Libelle(" Prise en compte de la traction du beton", 40);
      s.ecrire(ligne);
      if (l->premier == LOI_BPEL_LEGER) s.V(Libelle(". Poids vol. sec  (t/m3) : ", 27), p.POIDS_VOLUMIQUE_SEC);
    }
  }
  // The modulus the law gives at 28 days (display only).
  double E = 0;
  int st = 0;
  MAT_CALCUL_MODULE_YOUNG_MOD::MAT_CALCUL_MODULE_YOUNG(28, loi, p.MODULE_YOUNG, p.FC28, p.FCP, p.CIMENT,
                                                       p.POIDS_VOLUMIQUE_SEC, LST_TRAVAIL, 28, E, st);
  if (st == 0)
    s.ecrire(LST_AVEC_UNITE("     " + std::string(Libelle(" => Valeur obtenue a 28 jours - Ei28 : ", 39)) +
                                Sortie::G(E),
                            loi));
  else
    s.b5(Libelle(" => Parametres incorrects - module non defini -", 47));
}

// ---- fire -----------------------------------------------------------------------------------------
void LST_FEU(const Sortie& s, const ParamMateriau& p) {
  s.reserver(6);
  const std::int32_t loi = p.FEU_LOI_CONDUCTIVITE;
  if (loi == COND_EC2) s.b2(Libelle(". Loi conductivite       : EC2", 30));
  if (loi == COND_EC2_AN) s.b2(Libelle(". Loi conductivite       : EC2 AN", 33));
  if (loi == COND_EC2_AN_BHP) s.b2(Libelle(". Loi conductivite       : EC2 AN BHP", 37));
  if (loi == COND_EC2) {
    s.b2(std::string(Libelle(". Conductivite EC2  ", 20)) + Sortie::G(1 - p.FEU_PONDERATION_EC2) + " " +
         std::string(Libelle("loi[1]+", 7)) + Sortie::G(p.FEU_PONDERATION_EC2) + " " +
         std::string(Libelle("loi[2]", 6)));
  } else if (loi == COND_EC2_AN) {
    s.b2(Libelle(". Conductivite EC2 Annexe Nationale ", 36));
  } else if (loi > 0) {
    s.b2(std::string(Libelle(". Conductivite :", 16)) + Sortie::G(p.FEU_PONDERATION_EC2));
  } else if (p.FEU_CONDUCTIVITE > 0) {
    s.b2(Libelle(". Loi conductivite utilisateur", 30));
    s.V(Libelle(". Conductivite     : ", 21), p.FEU_CONDUCTIVITE);
  }
  if (p.FEU_GRANULAT == 0) s.b2(Libelle(". Type granulat          : CALCAIRE", 35));
  if (p.FEU_GRANULAT == 1) s.b2(Libelle(". Type granulat          : SILICE  ", 35));
  s.V(Libelle(". Teneur en eau          : ", 27), p.FEU_TENEUR_EAU);
  s.V(Libelle(". Emissivite             : ", 27), p.FEU_EMISSIVITE);
  s.b2(std::string(Libelle(". Masse volumique (feu)  : ", 27)) + Sortie::G(p.FEU_MASSE_VOLUMIQUE) + " " +
       std::string(p.FEU_MASSE_VOLUMIQUE_CSTE ? std::string_view(Libelle(" kg/m3 - invariant avec la temperature", 38))
                                              : std::string_view(Libelle(" kg/m3", 6))));
  if (p.FEU_CHALEUR_SPECIFIQUE > 0)
    s.b2(std::string(Libelle(". Chaleur specifique massique constante : ", 42)) + Sortie::G(p.FEU_CHALEUR_SPECIFIQUE) +
         " " + std::string(Libelle("J.kg-1.K-1", 10)));
}

// ---- shrinkage and creep ---------------------------------------------------------------------------
struct LoiRetrait {
  std::int32_t base;
  Libelle texte;
};
const LoiRetrait LOIS_RETRAIT[] = {
    {LOI_BPEL, {". Retrait - loi BPEL 91", 23}},
    {LOI_BPEL_LEGER, {". Retrait - loi BPEL 91 (beton leger)", 37}},
    {LOI_CEB90, {". Retrait - loi CEB90", 21}},
    {LOI_AFREM, {". Retrait - prop. AFREM/BHP/15 Mai 95 - sans fumees de silice", 61}},
    {LOI_AFREM_FUMEE, {". Retrait - prop. AFREM/BHP/15 Mai 95 - avec fumees de silice", 61}},
    {LOI_EC2, {". Retrait - loi EC2 - dessication", 33}},
    {LOI_EC2_BHP1, {". Retrait - loi EC2 BHP1 - dessication", 38}},
    {LOI_EC2_BHP2, {". Retrait - loi EC2 BHP2 - dessication", 38}},
    {LOI_FIB2010, {". Retrait - loi FIB 2010 - dessication", 38}},
    {LOI_ACI_B3, {". Retrait - loi ACI B3", 22}},
};

// The tables of the material, F values each.
struct Fibres {
  std::vector<double> PR1, ROS, ROH, RM, H, EA;
};

// kh of the EN drying shrinkage of each fibre (EN 1992-1-1 Table 3.3, taken
// by steps of H0, not interpolated), one value when all fibres share it.
void LST_KH(const Sortie& s, const Fibres& f) {
  std::vector<double> kh(f.H.size(), 0.0);
  for (std::size_t k = 0; k < kh.size(); ++k) MAT_VOISINS_MOD::VOISINS().FB1_KH(f.H[k], kh[k]);
  if (kh.empty() || std::any_of(kh.begin(), kh.end(), [](double x) { return x <= 0; })) return;
  s.b5(std::string(Libelle(" => kh par paliers de H0 (sans interpolation) : ", 48)) + s.valeurs(kh));
}

void LST_RETRAIT(const Sortie& s, const ParamMateriau& p, Fibres& f) {
  s.reserver(p.LOI_RETRAIT == LOI_EC2 ? 4 : 3);
  const std::int32_t loi = p.LOI_RETRAIT;
  int st = 0;
  if (loi == -1 || loi == -2) {
    s.b2(std::string(Libelle(". Retrait - loi numero : ", 25)) + FMT_I(-loi, 3));
  } else {
    const auto l = std::find_if(std::begin(LOIS_RETRAIT), std::end(LOIS_RETRAIT),
                                [&](const LoiRetrait& r) { return loi == r.base || loi == r.base + LOI_RETRAIT_DONNE; });
    if (l == std::end(LOIS_RETRAIT)) {
      s.b2(Libelle(". Retrait (loi non definie)", 27));
      st = 1;
    } else {
      s.b2(l->texte);
      // The base code computes the final shrinkage of each fibre; the other shows the stored one.
      for (int i = 0; loi == l->base && st == 0 && i < s.F; ++i) {
        const std::size_t k = std::size_t(i);
        double deformation = 0;
        MAT_VOISINS_MOD::VOISINS().FB1_CALCUL_DEFORMRETRAIT(LST_TRAVAIL, loi, 0.0, 0.0, p.FC28, p.FC28, p.CIMENT,
                                                             f.PR1[k], f.ROH[k], f.RM[k], f.H[k], f.ROS[k], f.EA[k],
                                                             deformation, st);
      }
    }
  }
  if (st == 0) {
    const bool egaux = std::all_of(f.PR1.begin(), f.PR1.end(), [&](double x) { return x == f.PR1.front(); });
    s.b5(std::string(egaux ? std::string_view(Libelle(" => Valeur finale : ", 20))
                           : std::string_view(Libelle(" => Valeurs finales : ", 22))) +
         s.valeurs(f.PR1));
    // The EN law's final value holds kh of each fibre's H0, by steps.
    if (loi == LOI_EC2) LST_KH(s, f);
  } else {
    s.b5(Libelle(" => Parametres incorrects - retrait final non defini -", 54));
  }
  s.ecrire("");
}

struct LoiFluage {
  std::int32_t code;
  Libelle texte;
  bool equivalent;  // followed by the equivalent-time suffix
};
const LoiFluage LOIS_FLUAGE[] = {
    {LOI_BPEL, {". Fluage - loi BPEL 91 ", 23}, true},
    {LOI_BPEL_LEGER, {". Fluage - loi BPEL 91 (beton leger) ", 37}, true},
    {LOI_CEB90, {". Fluage - loi CEB90 ", 21}, true},
    {LOI_AFREM, {". Fluage - prop. AFREM/BHP/15 Mai 95 - sans fumees de silice", 60}, false},
    {LOI_AFREM_FUMEE, {". Fluage - prop. AFREM/BHP/15 Mai 95 - avec fumees de silice", 60}, false},
    {LOI_EC2, {". Fluage - loi EC2 ", 19}, true},
    {LOI_EC2_BHP1, {". Fluage - loi EC2 BHP1 ", 24}, true},
    {LOI_EC2_BHP2, {". Fluage - loi EC2 BHP2", 23}, true},
    {LOI_FIB2010, {". Fluage - loi FIB 2010 ", 24}, true},
    {LOI_ACI_B3, {". Fluage - loi ACI B3 ", 22}, true},
};

void LST_FLUAGE(const Sortie& s, const ParamMateriau& p) {
  s.reserver(2);
  const std::int32_t loi = p.LOI_FLUAGE;
  // The suffix by the equivalent time; a value other than 0 or 1 has none.
  const double te = std::trunc(p.TEMPS_EQUIVALENT);
  const std::string equivalent = te == 1 ? std::string(C_EQUIV[1]) : std::string(C_EQUIV[0]);
  if (loi == -1 || loi == -2) {
    s.b2(std::string(Libelle(". Fluage - loi numero : ", 24)) + FMT_I(-loi, 3) + equivalent);
  } else {
    const auto l = std::find_if(std::begin(LOIS_FLUAGE), std::end(LOIS_FLUAGE),
                                [&](const LoiFluage& f) { return loi == f.code; });
    if (l == std::end(LOIS_FLUAGE))
      s.b2(Libelle(". Fluage (loi non definie)", 26));
    else
      s.b2(std::string(l->texte) + (l->equivalent ? equivalent : ""));
  }
  s.ecrire("");
}

// ---- the per-fibre blocks -------------------------------------------------------------------------
bool DANS(std::int32_t v, std::initializer_list<std::int32_t> l) { return std::find(l.begin(), l.end(), v) != l.end(); }
bool LOI_YOUNG_EUROPEENNE(std::int32_t y) {
  return DANS(MAT_FAMILLE_LOI(y), {LOI_EC2, LOI_EC2_BHP1, LOI_EC2_BHP2, LOI_FIB2010, LOI_ACI_B3});
}
// A shrinkage law of one of the families.
bool RETRAIT_DE(std::int32_t r, std::initializer_list<std::int32_t> bases) {
  return std::any_of(bases.begin(), bases.end(), [r](std::int32_t b) { return r == b || r == b + LOI_RETRAIT_DONNE; });
}

void LST_FIBRES(const Sortie& s, const ParamMateriau& p, const Fibres& f) {
  const std::int32_t y = p.LOI_YOUNG, r = p.LOI_RETRAIT, fl = p.LOI_FLUAGE;
  if (r != 0 || fl != 0) {
    s.reserver(1);
    s.T(Libelle(". Hygrometrie ambiante moyenne : ", 33), f.ROH);
  }
  if (RETRAIT_DE(r, {LOI_BPEL, LOI_BPEL_LEGER, LOI_AFREM, LOI_AFREM_FUMEE}) ||
      DANS(fl, {LOI_BPEL, LOI_BPEL_LEGER, LOI_AFREM, LOI_AFREM_FUMEE})) {
    s.reserver(2);
    s.T(Libelle(". Rayon moyen (en cm)          : ", 33), f.RM);
    s.T(Libelle(". Rapport acier passif/beton   : ", 33), f.ROS);
  }
  const bool ceb = MAT_FAMILLE_LOI(y) == LOI_CEB90;
  if (RETRAIT_DE(r, {LOI_CEB90}) || ceb || fl == LOI_CEB90) {
    s.reserver(1);
    s.T(Libelle(". Rapport 2Ac/u (en mm)         : ", 34), f.H);
    if (ceb) {
      s.reserver(1);
      s.K(p.FC28, LST_CIMENT(CMTCEB, p.CIMENT, 0));
    }
  }
  const std::initializer_list<std::int32_t> EUROPEENNES = {LOI_EC2, LOI_EC2_BHP1, LOI_EC2_BHP2, LOI_FIB2010,
                                                            LOI_ACI_B3};
  if (RETRAIT_DE(r, EUROPEENNES) || DANS(fl, EUROPEENNES) || LOI_YOUNG_EUROPEENNE(y)) {
    s.reserver(1);
    s.T(Libelle(". Rapport 2Ac/u (en mm)  : ", 27), f.H);
    if (LOI_YOUNG_EUROPEENNE(y)) {
      s.reserver(1);
      s.K(p.FC28, MAT_FAMILLE_LOI(y) == LOI_ACI_B3 ? LST_CIMENT(CMTACIB3, p.CIMENT, 1) : LST_CIMENT(CMTEC2, p.CIMENT, 0));
    }
  }
  if (r == LOI_BPEL_LEGER) {
    s.reserver(1);
    s.T(Libelle(". Eau absorbee par les granulats legers (l/m3) : ", 49), f.EA);
  }
  if (MAT_FAMILLE_LOI(y) == LOI_ACI_B3) {
    s.V(Libelle(". Coefficient de forme du speciment : ", 38), p.B3_COEF_FORME);
    s.V(Libelle(". Parametre de cure : ", 22), p.B3_PARAM_CURE);
    s.V(Libelle(". Temps de cure : ", 18), p.B3_TEMPS_CURE);
    s.V(Libelle(". Quantite d'eau (kg/m3) : ", 27), p.B3_EAU);
    s.V(Libelle(". Quantite de ciment (kg/m3) : ", 31), p.B3_CIMENT);
    s.V(Libelle(". Quantite d'agregats (kg/m3) : ", 32), p.B3_AGREGATS);
  }
}

// The law multipliers that differ from 1 (a NaN counts as different), the damping.
void LST_COEFFICIENTS(const Sortie& s, const ParamMateriau& p) {
  const std::pair<double, Libelle> coefs[] = {
      {p.COEF_MODULE_YOUNG, {"=> Coeff module Young        :", 30}},
      {p.COEF_RETRAIT_ENDOGENE, {"=> Coeff deformation retrait endogene    :", 42}},
      {p.COEF_RETRAIT_DESSICATION, {"=> Coeff deformation retrait dessication :", 42}},
      {p.COEF_FLUAGE_PROPRE, {"=> Coeff deformation fluage propre       :", 42}},
      {p.COEF_FLUAGE_DESSICATION, {"=> Coeff deformation fluage dessication  :", 42}},
      {p.COEF_FLUAGE_CINETIQUE, {"=> Coeff deformation fluage cinetique    :", 42}},
  };
  if (std::any_of(std::begin(coefs), std::end(coefs), [](const auto& c) { return !(c.first == 1.0); })) {
    s.b2(Libelle(". Parametres avances modifies", 29));
    for (const auto& [v, t] : coefs)
      if (!(v == 1.0)) s.W(t, v);
  }
  if (p.NUM_AMORTISSEMENT != 0) s.b5(std::string(Libelle(". Numero d amortissement     :", 30)) + FMT_I(p.NUM_AMORTISSEMENT, 12));
  // The acceleration the masses from the unit weight are divided by.
  if (p.NUM_AMORTISSEMENT != 0 || p.POIDS_VOLUMIQUE != 0.0) s.W(Libelle(". acceleration               :", 30), p.ACCELERATION);
}

// ---- one material ---------------------------------------------------------------------------------
std::vector<double> LST_TABLE(const std::optional<std::vector<double>>& t, int F) {
  std::vector<double> v(std::size_t(F), 0.0);
  if (t) std::copy_n(t->begin(), std::min<std::size_t>(t->size(), v.size()), v.begin());
  return v;
}

void LST_MATERIAU(const Sortie& s, std::int32_t numero) {
  const MAT_MATERIAU_STR& r = LST_TRAVAIL;
  std::int32_t lg = 0;
  MAT_MATERIAU_LIRE_TITRE(r, lg);
  std::string titre(std::size_t(lg), ' ');
  MAT_MATERIAU_LIRE_TITRE(r, lg, titre);
  const ParamMateriau p = MAT_MATERIAU_PARAM(r);
  // Tables of another size than the structure's fibres (the problem type
  // changed since the definition): said, and the material listed with the
  // values it has.
  bool autre_taille = false;
  for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k) {
    const auto& t = MAT_TABLE_FIBRE(r, k);
    autre_taille = autre_taille || std::int32_t(t ? t->size() : 0) != s.F;
  }
  if (autre_taille) {
    QORERR_MOD::QORERR_SIGNALER(1102, numero, 17);
  }
  Fibres f{LST_TABLE(r.TAB_PARAM_RETRAIT, s.F),    LST_TABLE(r.TAB_RATIO_AS_SUR_ABETON, s.F),
           LST_TABLE(r.TAB_HYGROMETRIE, s.F),      LST_TABLE(r.TAB_RAYON_MOYEN_BPEL, s.F),
           LST_TABLE(r.TAB_RAYON_MOYEN_EN, s.F),   LST_TABLE(r.TAB_EAU_ABSORBE_BET_LEGER, s.F)};

  LST_TITRE(s, numero, titre);
  LST_YOUNG(s, p, numero);
  s.V(Libelle(". Coefficient de Poisson : ", 27), p.POISSON);
  s.V(Libelle(". Poids volumique        : ", 27), p.POIDS_VOLUMIQUE);
  s.V(Libelle(". Coef. dilat. thermique : ", 27), p.DILATATION);
  if (p.FCP > 0) {
    s.reserver(5);
    s.b2(Libelle(" Traitement thermique ", 22));
    s.W(Libelle(" => Resistance en fin de cure Tpa de fcp    : ", 46), p.FCP);
    s.W(Libelle(" => Coefficient lambda (perte thermique)    : ", 46), p.LAMBDA_THERMIQUE);
    s.W(Libelle(" => Duree Tpa du palier isotherme a Thetamax: ", 46), p.TPA);
    s.W(Libelle(" => Theta_max - Theta_0                     : ", 46), p.DELTA_THETA);
  }
  if (p.FEU_DEFINI) LST_FEU(s, p);
  if (p.LOI_RETRAIT != 0) LST_RETRAIT(s, p, f);
  if (p.LOI_FLUAGE != 0) LST_FLUAGE(s, p);
  if (p.SIGNE_FLUAGE != 0) {
    s.reserver(2);
    if (p.SIGNE_FLUAGE == 1) s.b2(Libelle(". Fluage en traction et compression ", 36));
    if (p.SIGNE_FLUAGE == 2) s.b2(Libelle(". Fluage en compression seulement   ", 36));
    s.ecrire("");
  }
  if (p.FLUAGE_NON_LINEAIRE) {
    s.reserver(2);
    s.b2(Libelle(". Fluage non lineaire pris en compte EN1992-1-1 \xA7 3.1.4(4)  ", 60));
    s.ecrire("");
  }
  LST_FIBRES(s, p, f);
  LST_COEFFICIENTS(s, p);
  GST_INIT_0_TITRE_LOCAL(s.KA);
  GST_SAUTER_N_LIGNES(1);
}

// Reads material `numero` into the work record and lists it, or writes the
// line of a material not stored. Status of the read.
int LST_NUMERO(const Sortie& s, std::int32_t numero) {
  bool existe = false;
  int ier = 0;
  if (numero >= 1) MAT_MATERIAU_LIRE_EN_BD(LST_TRAVAIL, numero, existe, ier);  // no material under 0 or below
  if (ier != 0) return ier;
  if (existe) {
    LST_MATERIAU(s, numero);
  } else {
    s.reserver(2);
    s.ecrire(" " + std::string(Libelle("--- MATERIAU :", 14)) + FMT_I(numero, 5) +
             std::string(Libelle(" Non defini ---", 15)));
    s.ecrire("");
  }
  MAT_MATERIAU_VIDER(LST_TRAVAIL);
  return 0;
}

}  // namespace

void MAT_LISTER_MATERIAU(int unite, std::int32_t nb, std::span<const double> liste, std::int32_t,
                         CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  ier = 0;
  GST_INIT_0_TITRE_LOCAL(KA);
  int apres_titre = 5;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres_titre);
  if (DEC_MOD::TVD_ICLE(MDL_GRAMMAIRES_MOD::ART_MATERIAU) != 1) return;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres_titre);
  const Sortie s{unite, KA, CAR, std::max(2 * MDL_MODELE_MOD::MDL_NB_COORD - 2, 0)};
  if (nb >= 1) {
    for (std::size_t i = 0; i < std::min<std::size_t>(std::size_t(nb), liste.size()); ++i) {
      std::int32_t numero = 0;
      if (!DEC_MOD::DEC_ENTIER(liste[i], numero, "materiau")) continue;
      if ((ier = LST_NUMERO(s, numero)) != 0) return;
    }
    return;
  }
  for (std::int32_t debut = 1;;) {
    std::int32_t numero = 0;
    int st = 0;
    MAT_RECHERCH_NUM_BD(numero, RECHERCHE_SUIVANT, debut, st);
    if (st == MAT_NON_TROUVE) return;
    if (st != 0) {
      ier = st;
      return;
    }
    if ((ier = LST_NUMERO(s, numero)) != 0) return;
    if (numero == INT32_MAX) return;
    debut = numero + 1;
  }
}
