// SURCH_LISTER_SURCH: the moving-load data listing.
#include "Surch/SURCH_LISTER_SURCH.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_ALG_MOD.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_F;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using DEC_MOD::TVD_ICLE;

// Slots of the listing command's choices.
constexpr int SLOT_TABLIER = 9, SLOT_CONVOIS = 10, SLOT_SURCHARGES = 11, SLOT_REPARTIES = 13;
// The convoy message whose text says that its direction tables belong to
// another problem type.
constexpr int MSG_CONVOI = 1088, SC_DIRECTIONS_AUTRE_TYPE = 9;
// Characters of a title printed.
constexpr std::size_t LG_TITRE = 71;
const std::string NON_DEFINI = std::string(20, ' ') + "Non defini";

std::string G(double x) { return FMT_G(x, 12, 5); }
std::string B(int n) { return std::string(std::size_t(std::max(n, 0)), ' '); }

// The page layer, on the listing unit.
struct Sortie : GST_GESTION_EDITION::PageListing {
  // A header line and the empty line after it.
  void bloc(const std::string& l) const {
    reserver(2);
    ecrire(l);
    ecrire("");
  }
  // The header of an object, kept with the `garde` lines that follow it.
  void objet(int garde, const std::string& l) const {
    garder(garde);
    bloc(l);
    garder(1);
  }
};

// Numbers `par_ligne` to a line, each in 11 columns, after a blank.
void NUMEROS(const Sortie& s, const std::vector<std::int32_t>& n, std::size_t par_ligne) {
  for (std::size_t i = 0; i < n.size(); i += par_ligne) {
    std::string l = " ";
    for (std::size_t j = i; j < std::min(n.size(), i + par_ligne); ++j) l += " " + FMT_I(n[j], 10);
    s.reserver(1);
    s.ecrire(l);
  }
}

// Reals six to a line: [first, G12.5, 5(1X, G12.5)]; each line reserved
// unless the caller has reserved them.
void REELS(const Sortie& s, const std::string& debut, const std::vector<double>& v, bool reserver = true) {
  for (std::size_t i = 0; i < v.size(); i += 6) {
    std::string l = debut + G(v[i]);
    for (std::size_t j = i + 1; j < std::min(v.size(), i + 6); ++j) l += " " + G(v[j]);
    if (reserver) s.reserver(1);
    s.ecrire(l);
  }
}

void TITRE(const Sortie& s, const std::vector<char>& titre) {
  if (titre.empty()) return;
  s.reserver(2);
  s.ecrire(" Titre : " + std::string(titre.begin(), titre.begin() + std::ptrdiff_t(std::min(titre.size(), LG_TITRE))));
  s.ecrire(" ");
}

// The transverse coefficients, with their continued heading.
void COEFFICIENTS(const Sortie& s, const std::vector<double>& c, bool sauter) {
  if (!c.empty()) {
    s.garder(std::min(int(c.size() / 6) + 1, 5));
    s.titre_local(1, ". Coefficients de ponderation transversale : ");
    s.ecrire_titres_locaux();
    s.titre_local(1, ". Coefficients de ponderation transversale (suite) ");
    REELS(s, " ", c);
  }
  s.effacer_titres_locaux();
  if (!c.empty() && sauter) s.sauter(1);
}

// Force labels by problem type (plane frame, grid, space frame).
const std::array<std::array<const char*, 6>, 3> LIB_FORCE = {{
    {"Fx", "Fy", "Mz", "  ", "  ", "  "}, {"Mx", "Fz", "My", "  ", "  ", "  "}, {"Fx", "Fy", "Fz", "Mx", "My", "Mz"}}};
std::string LIBELLE(const std::array<std::array<const char*, 6>, 3>& t, int ligne) {
  const int col = MDL_MODELE_MOD::MDL_IND_PB();
  if (col < 1 || ligne < 1 || ligne > 6) return "  ";
  return t[std::size_t(col - 1)][std::size_t(ligne - 1)];
}

// The weighting by direction, left out for the plain unit downward load.
void PONDERATIONS(const Sortie& s, const std::vector<double>& loc, const std::vector<double>& glo, bool convoi) {
  const int ndl = int(loc.size()), dim = MDL_MODELE_MOD::MDL_NB_COORD;
  double somme = 0;
  for (double v : loc) somme += std::abs(v);
  for (double v : glo) somme += std::abs(v);
  if (somme == 1.0 && dim >= 1 && dim <= int(glo.size()) && glo[std::size_t(dim - 1)] == -1.0) return;
  s.reserver(convoi ? 4 : 3);
  s.ecrire(" . Ponderation des charges selon chaque direction :");
  std::string l = "   Repere" + B(5);
  for (int i = 1; i <= ndl; ++i) l += (i > 1 ? B(10) : "") + FMT_A(LIBELLE(LIB_FORCE, i), 2);
  s.ecrire(l);
  REELS(s, "   " + FMT_A("local ", 6) + " ", loc, false);
  REELS(s, "   " + FMT_A("global", 6) + " ", glo, false);
  if (convoi) s.ecrire(" ");
}

// The numbers to list: those given, or every stored one.
std::vector<std::int32_t> NUMEROS_A_LISTER(std::int32_t nb, std::span<const double> liste) {
  std::vector<std::int32_t> r;
  for (std::int32_t k = 0; k < nb && std::size_t(k) < liste.size(); ++k) {
    const double v = liste[std::size_t(k)];
    if (std::isfinite(v) && std::abs(v) < 2147483648.0) r.push_back(std::int32_t(std::trunc(v)));
  }
  return r;
}

// ---- the deck ------------------------------------------------------------------------------------
// false when the deck cannot be read (the listing ends).
bool TABLIER(const Sortie& s, int& ier) {
  using namespace SURCH_TABLIER_MOD;
  s.objet(5, B(8) + "--- DEFINITION DU TABLIER ---");
  SURCH_TABLIER t;
  bool existe = false;
  SURCH_TABLIER_LIRE_EN_BD(t, existe, ier);
  if (ier != 0) return false;
  if (!existe) {
    s.bloc(NON_DEFINI);
  } else {
    if (t.CLASSE_PONT >= 1) {
      s.reserver(1);
      s.ecrire(" . Classe du pont   :" + FMT_I(t.CLASSE_PONT, 2) + B(10) + "(cf.Fascicule 61 Titre II)");
    }
    if (t.OPTION_CLASSE >= 1) {
      s.reserver(1);
      s.ecrire(" . Classe de trafic :" + FMT_I(t.OPTION_CLASSE, 2) + B(10) + "(cf.\xa7" "4.3.2.7 - EN 1991-2)");
    }
    s.reserver(1);
    s.ecrire(" . Calcul des lignes d'influence selon un pas de :" + FMT_F(t.PARAM_CALCUL, 7, 3));
    s.sauter(1);
    if (t.NB_ZONES >= 1) {
      s.garder(3);
      s.reserver(1);
      s.ecrire(" . Profil en travers");
      s.garder(1);
      s.titre_local(1, "    Zone     Largeur      Voie ");
      s.ecrire_titres_locaux();
      double total = 0;
      for (std::int32_t i = 0; i < t.NB_ZONES && std::size_t(i) < t.TAB_ZONES.size(); ++i) {
        const SURCH_ZONE_TABLIER& z = t.TAB_ZONES[std::size_t(i)];
        total += z.LARGEUR;
        s.reserver(1);
        s.ecrire(" " + FMT_I(z.NUM_ZONE, 8) + B(6) + G(z.LARGEUR) + (z.NB_VOIE_RF >= 1 ? B(2) + FMT_I(z.NB_VOIE_RF, 3) : ""));
      }
      s.effacer_titres_locaux();
      s.bloc("   Largeur totale :" + G(total));
    } else {
      s.reserver(3);
      s.ecrire(" . Profil en travers non defini");
      s.ecrire("    (etude d'une voie centree sans ponderation transversale)");
      s.ecrire("");
    }
    const std::vector<std::int32_t>& barres = t.NUMS_BARRES_TAB;
    if (barres.empty()) {
      s.reserver(3);
      s.ecrire(" . Definition des barres composant le tablier");
      s.ecrire(NON_DEFINI);
      s.ecrire("");
    } else {
      s.garder(4);
      s.reserver(1);
      s.ecrire(" . Definition des barres composant le tablier");
      s.garder(std::min(int(barres.size() / 13) + 3, 5));
      s.reserver(1);
      s.ecrire("   Nombre de barres :" + FMT_I(std::int64_t(barres.size()), 5));
      s.garder(0);
      s.titre_local(1, "  Liste des barres : ");
      s.ecrire_titres_locaux();
      s.titre_local(1, "  Liste des barres (suite)");
      NUMEROS(s, barres, 12);
      s.effacer_titres_locaux();
    }
  }
  s.effacer_titres_locaux();
  s.sauter(1);
  return true;
}

// ---- the convoys -----------------------------------------------------------------------------------
// One convoy; false when its read failed (the convoy section stops).
bool CONVOI(const Sortie& s, std::int32_t num, int& ier) {
  using namespace SURCH_CONV_MOD;
  s.objet(7, " --- DEFINITION DU CONVOI :" + FMT_I(num, 10) + " ---");
  SURCH_CONVOI c;
  bool existe = false;
  SURCH_CONV_LIRE_EN_BD(c, num, existe, ier);
  if (!existe) {
    s.bloc(NON_DEFINI);
    return true;
  }
  TITRE(s, c.TITRE);
  s.reserver(3);
  s.ecrire(" . Nombre maximum de camions par file  :" + FMT_I(c.NB_CAMIONS_FILE, 4));
  if (c.NB_VOIES_CHARGEES_MAX < 1) s.ecrire(" . Toutes les voies de circulation sont chargeables");
  else s.ecrire(" . Nombre maximum de voies chargeables :" + FMT_I(c.NB_VOIES_CHARGEES_MAX, 4));
  s.ecrire(" . Longueur d'encombrement d'un camion :" + G(c.LONG_ENCOMBREMENT));
  if (c.LARG_ENCOMBREMENT != 0) {
    s.reserver(1);
    s.ecrire(" . Largeur  d'encombrement d'un camion :" + G(c.LARG_ENCOMBREMENT));
  }
  s.sauter(1);
  COEFFICIENTS(s, c.COEFFS_TRANS_RF, true);
  const std::size_t ndl = std::size_t(std::max(MDL_MODELE_MOD::MDL_NB_DDL, 0));
  std::vector<double> loc(ndl), glo(ndl);
  bool est = false;
  int st_loc = 0, st_glo = 0;
  SURCH_CONV_LIRE_TABCOEF_DIR_LOC(c, est, loc, st_loc);
  SURCH_CONV_LIRE_TABCOEF_DIR_GLO(c, est, glo, st_glo);
  // Tables given under another problem type: not listed, and said.
  if (st_loc == 0 && st_glo == 0) {
    PONDERATIONS(s, loc, glo, true);
  } else {
    QORERR_MOD::QORERR_SIGNALER(MSG_CONVOI, SC_DIRECTIONS_AUTRE_TYPE, num);
  }
  if (c.NB_ESSIEU >= 1) {
    s.garder(1);
    s.titre_local(1, ". Essieu    Abscisse     Poids      ImpactL     ImpactT       YL ");
    s.ecrire_titres_locaux();
    for (std::int32_t k = 1; k <= c.NB_ESSIEU; ++k) {
      SURCH_ESSIEU e;
      SURCH_CONV_LIRE_ESSIEU(c, e, k);
      s.reserver(1);
      s.ecrire(" " + FMT_I(e.NUM_ESSIEU, 8) + B(4) + G(e.ABSCISSE) + " " + G(e.POIDS) + " " + G(e.IMPACT_L) + " " +
               G(e.IMPACT_T));
      for (double y : e.TAB_YL_ROUE) {
        s.reserver(1);
        s.ecrire(B(61) + G(y));
      }
    }
  }
  if (ier != 0) return false;
  s.effacer_titres_locaux();
  s.sauter(1);
  return true;
}

// ---- the distributed loads ---------------------------------------------------------------------------
void REPARTIE(const Sortie& s, std::int32_t num, int& ier) {
  using namespace SURCH_ALG_MOD;
  s.objet(5, " --- DEFINITION DE LA CHARGE DE TYPE AL : " + FMT_I(num, 10) + " ---");
  SURCH_ALG a;
  bool existe = false;
  SURCH_ALG_LIRE_EN_BD(a, num, existe, ier);
  if (!existe) {
    s.bloc(NON_DEFINI);
    return;
  }
  TITRE(s, a.TITRE);
  s.reserver(1);
  if (a.V0 > 0) s.ecrire(" . Largeur nominale d'une voie :" + G(a.V0));
  else s.ecrire(" . Largeur nominale d'une voie non definie");
  COEFFICIENTS(s, a.TAB_COEFF_TRANS_RF, false);
  const std::size_t ndl = std::size_t(std::max(MDL_MODELE_MOD::MDL_NB_DDL, 0));
  std::vector<double> loc(ndl), glo(ndl);
  bool est = false;
  SURCH_ALG_LIRE_TAB_COEF_DIR_LOC(a, est, loc);
  SURCH_ALG_LIRE_TAB_COEF_DIR_GLO(a, est, glo);
  PONDERATIONS(s, loc, glo, false);
  s.garder(5);
  s.reserver(3);
  s.ecrire(" ");
  s.ecrire(" . Densite de la charge en fonction de la longueur chargee");
  s.ecrire("");
  s.garder(1);
  s.titre_local(1, "         Longueur    Densite ");
  s.ecrire_titres_locaux();
  for (std::int32_t k = 1; k <= a.NB_COUPLE_XD; ++k) {
    const SURCH_COUPLE_XD c = SURCH_ALG_COUPLE_XD_DE_RANG(a, k);
    s.reserver(1);
    s.ecrire("   " + FMT_A(" ", 6) + " " + G(c.X) + " " + G(c.D));
  }
  s.effacer_titres_locaux();
  s.sauter(1);
}

// ---- the moving-load cases -----------------------------------------------------------------------------
const std::array<std::array<const char*, 6>, 3> LIB_CONTRAINTE = {{
    {"Vy  ", "Wy  ", "", "", "", ""}, {"Vz  ", "Wz  ", "", "", "", ""}, {"VyVz", "WyVz", "VyWz", "WyWz", "", ""}}};
const std::array<std::array<const char*, 6>, 3> LIB_DEPLACEMENT = {{
    {"Dx", "Dy", "Rz", "", "", ""}, {"Rx", "Dz", "Ry", "", "", ""}, {"Dx", "Dy", "Dz", "Rx", "Ry", "Rz"}}};
const std::array<std::array<const char*, 6>, 3> LIB_PRESSION = {{
    {"Px", "Py", "", "", "", ""}, {"Mx", "Pz", "", "", "", ""}, {"Px", "Py", "Pz", "Mx", "", ""}}};

// The bar efforts, named as in the results tables (N, not the force Fx).
const std::array<std::array<const char*, 6>, 3> LIB_EFFORT = {{
    {"N ", "Ty", "Mz", "  ", "  ", "  "}, {"Mx", "Tz", "My", "  ", "  ", "  "}, {"N ", "Ty", "Tz", "Mx", "My", "Mz"}}};

// The bar line of a bar effect code and the support line of a reaction code.
void EFFETS(const Sortie& s, std::int32_t c, std::int32_t appui) {
  const int D = MDL_MODELE_MOD::MDL_NB_COORD, N = MDL_MODELE_MOD::MDL_NB_DDL;
  const std::string e = " . Etude des barres : ";
  s.reserver(3);
  if (c == 0) s.ecrire(e + "Extrema de toutes les composantes etudiees");
  else if (c >= 1 && c <= N) s.ecrire(e + "Extrema de l'effort : " + FMT_A(LIBELLE(LIB_EFFORT, c), 2));
  else if (c > N && c <= 2 * D + 4) s.ecrire(e + "Extrema de la contrainte : " + FMT_A(LIBELLE(LIB_CONTRAINTE, c - 6), 4));
  else if (c > 2 * D + 4 && c <= N + 10) s.ecrire(e + "Extrema du deplacement : " + FMT_A(LIBELLE(LIB_DEPLACEMENT, c - 10), 2));
  else if (c > N + 10 && c <= 2 * D + 14) s.ecrire(e + "Extrema de la pression : " + FMT_A(LIBELLE(LIB_PRESSION, c - 16), 2));
  else if (c > 2 * D + 14) s.ecrire(e + "Extrema de la combinaison d'effort :" + FMT_I(c - 20, 5));
  if (appui == 0) s.ecrire(" . Etude des appuis : Extrema de toutes les composantes des reactions");
  else s.ecrire(" . Etude des appuis : Extrema de la reaction : " + FMT_A(LIBELLE(LIB_FORCE, appui), 2));
  s.ecrire("");
}

// The label of a code in its family table.
std::string ETIQUETTE(std::int32_t code, std::int32_t premier, std::initializer_list<const char*> t) {
  const std::int32_t i = code - premier;
  return i >= 0 && std::size_t(i) < t.size() ? t.begin()[i] : "";
}

bool CODE_FASCICULE_61(std::int32_t c) { return (c >= 1 && c <= 8) || c == 29 || c == 30 || (c >= 34 && c <= 40); }

// The lines of an exceptional load: its rules, then its label.
void EXCEPTIONNELLE(const Sortie& s, const std::string& regle, const std::string& etiquette) {
  s.ecrire(" . " + regle);
  s.ecrire(B(5) + "Charge exceptionnelle (non ponderee par 1.1) : " + etiquette);
}

// The load line or lines of a code; `pondere` when the case loads zones.
void CHARGE(const Sortie& s, std::int32_t c, std::int32_t num, bool pondere) {
  const std::string b5 = B(5);
  const auto deux = [&](const std::string& p, const std::string& np) { s.ecrire(b5 + (pondere ? p : np)); };
  switch (c) {
    case 1: return deux("Camions Bc ponderes par les coefficient bc", "Camions Bc non ponderes par les coefficient bc");
    case 2: return deux("Camions Bc 1960", "Camions Bc 1960 non ponderes");
    case 3: return s.ecrire(b5 + "Freinage d'un camion Bc");
    case 4: return deux("Camions Bt ponderes par le coefficient bt", "Camions Bt non ponderes par le coefficient bt");
    case 33:
      if (pondere) return s.ecrire(" . Etude de l'effet du convoi :" + FMT_I(num, 10));
      return s.ecrire(" . Etude de l'effet du convoi :" + FMT_I(num, 5) + " sans ponderation transversale");
    case 34: return deux("Charge de trottoir : 0.150 t/m2", "Charge de trottoir : 0.150 t/ml");
    case 35: return deux("Charge routiere A(L) : a1*a2*(0.230+36.000/(L+12)) t/m2",
                         "Charge routiere A(L) : 0.230+36.000/(L+12) t/ml");
    case 36: return deux("Charge routiere A(L) 1960 : (0.35 + 320000/(L^3+60.L^2+225000)) t/m2",
                         "Charge routiere A(L) 1960 : (0.35 + 320000/(L^3+60.L^2+225000))  t/ml");
    case 37: return deux("Charge routiere A(L) plancher : a2*(0.400-0.0002*L) t/m2",
                         "Charge routiere A(L) plancher : 0.400-0.0002*L t/ml");
    case 38: return deux("Freinage de A(L) : a1*a2*(0.230+36.000/(L+12))/(20+0.0035*S) t/m2",
                         "Freinage de A(L) : (0.230+36.000/(L+12))/(20+0.0035*L) t/ml");
    case 39: return deux("Freinage de A(L) plancher : a2*(0.400-0.0002*L)/(20+0.0035*S)  t/m2",
                         "Freinage de A(L) plancher : (0.400-0.0002*L)/(20+0.0035*L)  t/ml");
    case 40: return s.ecrire(b5 + "Charge due a la circulation des pietons et cycles a(L) : 0.200+15.000/(L+50) t/m2");
    case 47: return deux(" Charge de trottoir EN: 5 kN/m2", " Charge de trottoir EN: 5 kN/ml");
    case 48: return deux(" Charge de trottoir EN: 3 kN/m2", " Charge de trottoir EN: 3 kN/ml");
    case 49: return deux(" Charge de foule LM4 EN: 5 kN/m2", " Charge de foule LM4 EN: 5 kN/ml");
    case 50: return deux(" Charge de foule LM4 EN: 2.5 kN/m2 < 2.0+120/(L+30) < 5kN/m2",
                         " Charge de foule LM4 EN: 2.5 kN/ml < 2.0+120/(L+30) < 5kN/ml");
    case 55:
      if (pondere) return s.ecrire(" . Etude de l'effet de la charge de type A(l) :" + FMT_I(num, 10));
      return s.ecrire(" . Etude de l'effet de la charge de type A(l) :" + FMT_I(num, 5) + " sans ponderation transversale");
    default: break;
  }
  if (c >= 5 && c <= 8)
    s.ecrire(b5 + "Convoi militaire : " + FMT_A(ETIQUETTE(c, 5, {"Mc80 ", "Mc120", "Me80 ", "Me120"}), 5));
  else if (c >= 9 && c <= 16)
    EXCEPTIONNELLE(s, "Circulaire R/EG.3 du 20 Juillet 1983",
                   ETIQUETTE(c, 9, {"C1  ", "C2  ", "D2F1", "D3F1", "D3F2", "E2F1", "E3F1", "E3F2"}));
  else if (c >= 17 && c <= 18)
    s.ecrire(" . Charge Chantier EC1.2       : " + FMT_A(ETIQUETTE(c, 17, {"23M3 ", "34M3 "}), 10));
  else if (c >= 19 && c <= 28)
    EXCEPTIONNELLE(s, "Guide TE Virmat 2022",
                   ETIQUETTE(c, 19, {" 48t    ", " 72tOAN ", " 72tGRUE", " 72tOAE ", " 94tOAN ", " 94tGRUE", " 94tOAE ",
                                     "120tOAN ", "108tGRUE", "120tOAE "}));
  else if (c >= 29 && c <= 30)
    EXCEPTIONNELLE(s, "Fascicule 61 T2", ETIQUETTE(c, 29, {"CV D F61", "CV E F61"}));
  else if (c >= 31 && c <= 32)
    EXCEPTIONNELLE(s, "Regle 1946", ETIQUETTE(c, 31, {"Char 1946 3CL", "Char 1946 4CL"}));
  else if (c >= 41 && c <= 46)
    s.ecrire(" . Charge fatigue EN 1991.2    : " +
             FMT_A(ETIQUETTE(c, 41, {"LM fatigue 1 ", "LM fatigue 2 ", "LM fatigue 3 ", "LM fatigue 3B", "LM fatigue 4 ",
                                     "LM fatigue 5 "}),
                   19));
  else if (c >= 51 && c <= 54)
    s.ecrire(" . Charge EN 1991.2            : " + FMT_A(ETIQUETTE(c, 51, {"LM1 ", "LM2 ", "LM3 ", "LM3 "}), 5));
}

// The traffic class of the stored deck (the deck command's default 2 when
// none is stored), as the traffic engine takes it (1 to 3).
std::int32_t CLASSE_TRAFIC() {
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  bool existe = false;
  int ier = 0;
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_EN_BD(t, existe, ier);
  const std::int32_t c = existe && ier == 0 && t.OPTION_CLASSE != 0 ? t.OPTION_CLASSE : 2;
  return std::clamp<std::int32_t>(c, 1, 3);
}

// The coefficients the traffic engine loads LM1 with: the traffic class of
// the deck, per lane the tandem's alpha_Q and axle load Q and the
// distributed load's alpha_q and density q (lanes 3 and beyond, and the
// remaining area, as the engine has them), and the combination factors of
// the frequent or infrequent values (genre 2 or 1).
void COEFFICIENTS_LM1(const Sortie& s, int genre) {
  namespace STD = TRQ_STD_STANDARD;
  // Those of the base, as the run loads them.
  int ier = 0;
  SURCH_EU_MOD::SURCH_EU_CHARGER_MOTEUR(ier);
  const std::int32_t classe = CLASSE_TRAFIC();
  s.ecrire("     Classe de trafic : " + FMT_I(classe, 1));
  for (int v = 1; v <= 4; ++v) {
    double aQ = 0, Q = 0, aq = 0, q = 0;
    STD::TRQ_STD_LIRE_CARAS_LM1(v, classe, aQ, Q, aq, q);
    const std::string tandem = v < 4 ? "alpha_Q =" + FMT_F(aQ, 5, 2) + "  Q =" + FMT_F(Q, 7, 1) + " kN  " : B(31);
    const std::string voie = v < 4 ? "Voie " + FMT_I(v, 1) : "Voies 4.., aire restante";
    s.ecrire("     " + voie + B(24 - int(voie.size())) + ": " + tandem + "alpha_q =" + FMT_F(aq, 5, 2) +
             "  q =" + FMT_F(q, 6, 2) + " kN/m2");
  }
  // The engine's loads are in kN and m whatever the data's units: said, with
  // the tandem's geometry, so that a model in other units scales the case.
  s.ecrire("     Charges en kN et m (tandem : 2 essieux a 1.20 m, roues a 2.00 m, contact 0.40 x 0.40 m) ;"
           " donnees en MN : VALEUR 0.001");
  if (genre != 1 && genre != 2) return;
  double psi_ts = 1, psi_udl = 1;
  STD::TRQ_STD_LIRE_COEF_COMBI_EC1(genre, psi_ts, psi_udl);
  s.ecrire(std::string("     Valeurs ") + (genre == 2 ? "frequentes" : "non frequentes") + " : psi tandem =" +
           FMT_F(psi_ts, 5, 2) + "  psi charge uniforme =" + FMT_F(psi_udl, 5, 2));
}

// The options of LM1 (its tandem placement, kept with the case's options for
// the traffic engine; centred when the case has none) and of LM3, and the
// coefficients of LM1 (also when it comes with LM3) and LM2.
void OPTIONS_EUROCODE(const Sortie& s, std::int32_t num, const SURCH_0_MOD::SURCH_0_STR& r) {
  using namespace QOR_MOTS_CLES;
  const std::int32_t c = r.CODE_SURCHARGE;
  if (c == SURCH_0_MOD::CODE_LM1) {
    const auto* lm = SURCH_DORMEL_QORLM_MOD::QORLM_LIREMODELE(num);
    const bool libre = lm && lm->TS_LIBRE_VOIE;
    s.ecrire("    " + std::string(libre ? "TS libre dans sa voie" : "TS centr\xe9 dans sa voie"));
    // The engine places each lane's tandem where it is worst along its own
    // lane, not beside the others: said, a hand check side by side is lower.
    s.ecrire("     Tandems : chacun a sa position la plus defavorable le long de sa voie (non cote a cote)");
    return COEFFICIENTS_LM1(s, lm ? lm->LM_COMB : 0);
  }
  if (c == SURCH_0_MOD::CODE_LM2) {
    const std::int32_t classe = CLASSE_TRAFIC();
    double beta = 0, Q = 0;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM2(TRQ_STD_STANDARD::CHG_LM2, classe, beta, Q);
    return s.ecrire("     Classe de trafic : " + FMT_I(classe, 1) + "  beta_Q =" + FMT_F(beta, 5, 2) +
                    "  Q =" + FMT_F(Q, 7, 1) + " kN");
  }
  if (c != SURCH_0_MOD::CODE_LM3 && c != SURCH_0_MOD::CODE_LM3_CONVOI) return;
  const std::int32_t comb = r.COMBINAISON_LM1_LM3;
  const char* libelle = comb == MOT_CARAC ? "Caracteristique" : comb == MOT_OPTION2 ? "Frequent"
                        : comb == MOT_OPTION1 ? "Non Frequent" : comb == MOT_OPTION3 ? "Pas de LM1" : nullptr;
  if (libelle) s.ecrire(B(32) + libelle);
  if (r.NUM_VS_STANDARD >= 1) s.ecrire("     Numero du VS type         : vs" + FMT_I(r.NUM_VS_STANDARD, 3));
  if (r.OPTION_VS_UTILISATEUR == 1) s.ecrire("     Numero du convoi          : " + FMT_I(r.NUM_VS_UTILISATEUR, 5));
  s.ecrire(" .   Ponderation VS seul       : " + FMT_G(r.PONDERATION_VS_SEUL, 11, 4));
  s.ecrire(" .   Longueur exclusion LM1/VS : " + FMT_G(r.LONGUEUR_EXCLUSION, 11, 4));
  if (r.OPTION_ZONE_VS == MOT_VSOPT1) s.ecrire("     Numero de zone pour VS    : " + FMT_I(r.NUM_ZONE_VS, 3));
  if (r.OPTION_LIMITES_VS == MOT_VSOPT2)
    s.ecrire("     Limitation transversale du VS dans zone : " + FMT_G(r.Y1_VS, 11, 4) + " " + FMT_G(r.Y2_VS, 11, 4) +
             (r.LIMITES_VS_ABSOLUES ? " Absolu" : " Relatif"));
  if (r.PLACEMENT_VS == MOT_LIBRE2) s.ecrire("    VS libre dans sa voie");
  else if (r.PLACEMENT_VS == MOT_EXCENTREMENT)
    s.ecrire("     Position du VS par rapport \xe0 l'axe de voie(s): " + FMT_G(r.POSITION_VS_AXE, 11, 4));
  else if (r.PLACEMENT_VS == MOT_POSVS)
    s.ecrire("     Position du VS par rapport au bord de la voie 1 du LM1: " + FMT_G(r.POSITION_VS_BORD, 11, 4));
  if (comb == MOT_OPTION3) return;
  if (r.PLACEMENT_TS_LM3 == MOT_CENTRER) s.ecrire("    TS Centre dans sa voie");
  else if (r.PLACEMENT_TS_LM3 == MOT_LIBRE2) s.ecrire("    TS Libre dans sa voie");
  const auto* lm = SURCH_DORMEL_QORLM_MOD::QORLM_LIREMODELE(num);
  COEFFICIENTS_LM1(s, lm ? lm->LM_COMB : 0);
}

// One case; false when its read failed (the case section stops).
bool SURCHARGE(const Sortie& s, std::int32_t num, int& ier) {
  using namespace SURCH_0_MOD;
  s.objet(7, " --- DEFINITION DE LA SURCHARGE : " + FMT_I(num, 10) + " ---");
  SURCH_0_STR r;
  bool existe = false;
  SURCH_0_LIRE_EN_BD(r, num, existe, ier);
  if (ier != 0) return false;
  if (!existe) {
    s.bloc(NON_DEFINI);
    return true;
  }
  TITRE(s, r.TITRE);
  EFFETS(s, r.CODE_EFFET_BARRE, r.COMPOSANTE_REACTION);
  if (!r.TAB_ZONE.empty()) {
    s.titre_local(1, ". Liste des zones transversales chargees : ");
    s.ecrire_titres_locaux();
    s.titre_local(1, ". Liste des zones transversales chargees (suite)");
    NUMEROS(s, r.TAB_ZONE, 12);
    s.effacer_titres_locaux();
  }
  const std::int32_t c = r.CODE_SURCHARGE;
  if (CODE_FASCICULE_61(c)) {
    s.reserver(1);
    s.ecrire(" . Charge du Fascicule 61 Titre II : ");
  }
  s.reserver(1);
  CHARGE(s, c, r.NUM_CHARGE_UTILISATEUR, !r.TAB_ZONE.empty());
  OPTIONS_EUROCODE(s, num, r);
  const std::int32_t sens = r.SENS_DEPLACEMENT;
  if (sens == 1 || sens == 2) {
    s.reserver(1);
    s.ecrire(B(5) + "(Deplacement suivant un pas de :" + FMT_F(r.PAS_DEPLACEMENT, 7, 3) + " dans le sens des abscisses " +
             FMT_A(sens == 1 ? "croissantes  " : "decroissantes", 13) + ")");
  } else if (sens == 3) {
    s.reserver(1);
    s.ecrire(B(5) + "(Deplacement suivant un pas de :" + FMT_F(r.PAS_DEPLACEMENT, 7, 3) + " dans les deux sens)");
  } else if (sens == 4) {
    s.reserver(1);
    s.ecrire(B(5) + "(Seuil de prise en compte des zones positives ou negatives :" + FMT_G(r.SEUIL_ZONES, 12, 5) + ")");
  }
  s.bloc(" . Ponderation :" + G(r.PONDERATION));
  return true;
}

// The numbers a section lists: those given, or those its store holds.
template <class Recherche>
bool NUMEROS_SECTION(std::int32_t nb, std::span<const double> liste, std::int32_t capacite, Recherche rechercher,
                     std::vector<std::int32_t>& numeros, int& ier) {
  if (nb >= 1) {
    numeros = NUMEROS_A_LISTER(nb, liste);
    return true;
  }
  std::int32_t n = 0;
  rechercher(std::span<std::int32_t>{}, n, ier);
  if (ier != 0) return false;
  numeros.assign(std::size_t(std::clamp(n, 0, std::max(capacite, 0))), 0);
  std::int32_t lus = 0;
  rechercher(std::span<std::int32_t>(numeros), lus, ier);
  numeros.resize(std::size_t(std::clamp<std::int32_t>(lus, 0, std::int32_t(numeros.size()))));
  return ier == 0;
}

}  // namespace

void SURCH_LISTER_SURCH(int unite, std::int32_t nb, std::span<const double> liste, std::int32_t capacite,
                        CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  ier = 0;
  const Sortie s{unite, KA, CAR};
  if (TVD_ICLE(SLOT_TABLIER) == 1 && !TABLIER(s, ier)) return;
  std::vector<std::int32_t> numeros;
  if (TVD_ICLE(SLOT_CONVOIS) == 1 &&
      NUMEROS_SECTION(nb, liste, capacite, [](std::span<std::int32_t> t, std::int32_t& n, int& e) {
        SURCH_CONV_MOD::SURCH_CONV_RECHERCHE_EN_BD(std::int32_t(t.size()), n, t, e);
      }, numeros, ier)) {
    for (std::int32_t num : numeros)
      if (!CONVOI(s, num, ier)) break;
  }
  if (TVD_ICLE(SLOT_SURCHARGES) == 1) {
    // Every stored case, whatever the capacity.
    if (!NUMEROS_SECTION(nb, liste, std::numeric_limits<std::int32_t>::max(), [](std::span<std::int32_t> t, std::int32_t& n, int& e) {
          SURCH_0_MOD::SURCH_0_RECHERCHE_EN_BD(n, t, e);
        }, numeros, ier))
      return;
    for (std::int32_t num : numeros)
      if (!SURCHARGE(s, num, ier)) break;
  }
  if (TVD_ICLE(SLOT_REPARTIES) == 1 &&
      NUMEROS_SECTION(nb, liste, capacite, [](std::span<std::int32_t> t, std::int32_t& n, int& e) {
        SURCH_ALG_MOD::SURCH_ALG_RECHERCHE_EN_BD(std::int32_t(t.size()), n, t, e);
      }, numeros, ier)) {
    for (std::int32_t num : numeros) REPARTIE(s, num, ier);
  }
  if (ier != 0) {
    s.effacer_titres_locaux();
    s.sauter(1);
  }
}
