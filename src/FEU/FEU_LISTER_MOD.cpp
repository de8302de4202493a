// FEU_LISTER_MOD: the fire data listings.
#include "FEU/FEU_LISTER_MOD.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "FEU/ACIER_MOD.hpp"
#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_EXPOSITION_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using DEC_MOD::TVD_ICLE;
namespace GM = MDL_GRAMMAIRES_MOD;

std::string G(double x) { return FMT_G(x, 12, 5); }
std::string I7(std::int32_t n) { return FMT_I(n, 7); }

using Sortie = GST_GESTION_EDITION::PageListing;

// The heading of a block: the 23-column template, the number in five
// columns from `colonne`; a title (its first 50 characters) from column
// 23, then two blanks and the closing dashes.
std::string LOC_TITRE_BLOC(std::string modele, std::int32_t numero, const std::vector<char>& titre, int colonne = 14) {
  char champ[5];
  int nb = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(numero, 5, nb, champ);
  std::copy(champ, champ + 5, modele.begin() + (colonne - 1));
  if (titre.empty()) return modele;
  modele.resize(22);
  modele.append(titre.begin(), titre.begin() + std::ptrdiff_t(std::min<std::size_t>(titre.size(), 50)));
  return modele + "  ---";
}

// Prints the heading and a blank line, kept as the local title with
// "(suite)" for a page break inside the block.
void LOC_DEBUT_BLOC(const Sortie& s, const std::string& ligne) {
  s.titre_local(1, ligne);
  s.titre_local(2, " ");
  GST_ECRITURE_TITRELOCAL(1, s.KA, s.CAR);
  s.titre_local(1, ligne.substr(0, ligne.size() - 3) + "(suite) --- ");
}

void LOC_FIN_BLOC(VUES::VueK KA) {
  GST_INIT_0_TITRE_LOCAL(KA);
  GST_SAUTER_N_LIGNES(1);
}

// The walk of one part: the listed numbers in their order, or every stored
// one. `chercher(trouve, depuis, st)` finds the first stored number at or
// above `depuis`; `bloc(num, st)` lists one number.
void LOC_PARCOURIR(std::int32_t nb, std::span<const double> numeros,
                   const std::function<void(std::int32_t&, std::int32_t, int&)>& chercher,
                   const std::function<void(std::int32_t, int&)>& bloc, int& ier) {
  ier = 0;
  int lignes = 5;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, lignes);
  if (nb < 1) {
    for (std::int32_t depuis = 1;;) {
      std::int32_t trouve = 0;
      int st = 0;
      chercher(trouve, depuis, st);
      if (st == 1) return;
      if (st != 0) {
        ier = 2;
        return;
      }
      bloc(trouve, ier);
      if (ier != 0) return;
      depuis = trouve + 1;
    }
  }
  for (std::int32_t k = 0; k < nb && std::size_t(k) < numeros.size(); ++k) {
    std::int32_t num = 0;
    if (!DEC_MOD::DEC_ENTIER(numeros[std::size_t(k)], num)) continue;
    bloc(num, ier);
    if (ier != 0) return;
  }
}

// Record `num` read by its owner's `lire` into r: true when it is stored;
// for a number not stored, the line `debut` num (in `largeur` columns)
// `fin`, then an empty line, and false. ier: the read's (false when not 0).
template <class R, class Lire>
bool LOC_LIRE_DEFINI(const Sortie& s, Lire lire, R& r, std::int32_t num, std::string_view debut, std::string_view fin,
                     int largeur, int& ier) {
  bool existe = false;
  lire(r, num, existe, ier);
  if (ier != 0) return false;
  if (existe) return true;
  s.reserver(2);
  s.ecrire(std::string(debut) + FMT_I(num, largeur) + std::string(fin));
  s.ecrire("");
  return false;
}

// ---- sections and exposures -----------------------------------------------------------------

void LOC_SECTION(const Sortie& s, std::int32_t num, int& ier) {
  using namespace SEC_SECTION_MOD;
  SEC_SECTION_STR sec;
  if (!LOC_LIRE_DEFINI(s, SEC_LECTURE_EN_BD, sec, num, " --- SECTION :", " Non definie ---", 5, ier)) return;
  LOC_DEBUT_BLOC(s, LOC_TITRE_BLOC("--- SECTION :       ---", num, sec.TITRE));
  const auto& ex = sec.NUM_EXPOSITION;
  auto expo = [&](std::size_t k) { return I7(k < ex.size() ? ex[k] : 0); };
  switch (sec.TYPE_SECTION) {
    case SEC_DALLE:
      s.reserver(6);
      s.ecrire("  . Dalle");
      s.ecrire("  . Epaisseur                  :" + G(sec.EPAISSEUR));
      s.ecrire("  . Largeur                    :" + G(sec.LARGEUR));
      s.ecrire("  . Materiau                   :" + I7(sec.NUM_MATERIAU));
      s.ecrire("  . Numero d'exposition inf    :" + expo(0));
      s.ecrire("  . Numero d'exposition sup    :" + expo(1));
      break;
    case SEC_RECTANGLE:
      s.reserver(8);
      s.ecrire("  . Rectangle");
      s.ecrire("  . Epaisseur                      :" + G(sec.EPAISSEUR));
      s.ecrire("  . Largeur                        :" + G(sec.LARGEUR));
      s.ecrire("  . Materiau                       :" + I7(sec.NUM_MATERIAU));
      s.ecrire("  . Numero d'exposition gauche(y-) :" + expo(0));
      s.ecrire("  . Numero d'exposition droite(y+) :" + expo(1));
      s.ecrire("  . Numero d'exposition inf(z-)    :" + expo(2));
      s.ecrire("  . Numero d'exposition sup(z+)    :" + expo(3));
      break;
    case SEC_PERIMETRE: {
      s.reserver(2);
      s.ecrire("  . Par perimetre");
      s.ecrire("  . Materiau                       :" + I7(sec.NUM_MATERIAU));
      const auto& p = sec.POINT_COORD;
      const std::size_t n = p.size() / 3;
      for (std::size_t j = 0; j < n; ++j) {
        const std::size_t k = (j + 1) % n;
        const std::size_t pos = std::size_t(std::max(p[3 * j + 2], 1.0)) - 1;
        s.ecrire("  . De (" + G(p[3 * j]) + ";" + G(p[3 * j + 1]) + ") \xe0 (" + G(p[3 * k]) + ";" + G(p[3 * k + 1]) +
                 ") exposition " + expo(pos));
      }
      break;
    }
    default: break;
  }
  LOC_FIN_BLOC(s.KA);
}

void LOC_EXPOSITION(const Sortie& s, std::int32_t num, int& ier) {
  using namespace FEU_EXPOSITION_MOD;
  FEU_EXPO_STR e;
  if (!LOC_LIRE_DEFINI(s, FEU_EXPO_LIRE_EN_BD, e, num, " --- EXPOSITION :", " Non definie ---", 5, ier)) return;
  s.reserver(8);
  s.ecrire("  --- EXPOSITION : " + FMT_I(num, 5) + " ---");
  s.ecrire("");
  auto doublets = [&] {
    s.reserver(e.NB_TT + 1);
    for (std::int32_t i = 1; i <= e.NB_TT; ++i) {
      FEU_EXPO_TP_TEMP_STR d;
      FEU_EXPO_COPIER_EXPO_DANS_TT(e, d, i);
      s.ecrire("        " + G(d.TEMPS_TT) + " " + G(d.TEMPERATURE_TT));
    }
  };
  switch (e.TYPE_EXPO) {
    case EXPO_CONSTANTE:
      s.ecrire("  . Type d'exposition  : Temperature constante");
      s.ecrire("  . Valeur temperature :" + G(e.TEMP_CONSTANTE));
      break;
    case EXPO_ISO834: s.ecrire("  . Type d'exposition : CN"); break;
    case EXPO_HCM: s.ecrire("  . Type d'exposition : HCM"); break;
    case EXPO_HC: s.ecrire("  . Type d'exposition : HC"); break;
    case EXPO_ADIABATIQUE: s.ecrire("  . Type d'exposition : ADIABATIQUE"); break;
    case EXPO_LOI_GAZ:
      s.ecrire("  . Type d'exposition : LOI (temps,temperature) des gaz");
      doublets();
      break;
    case EXPO_LOI_PAROI:
      s.ecrire("  . Type d'exposition : LOI (temps,temperature) de la paroi");
      doublets();
      break;
    default: break;
  }
  if (e.PROTECTION == 0) {
    s.ecrire("  . Protection : Non");
  } else {
    s.ecrire("  . Protection : Oui");
    s.ecrire("  . Resistance thermique equivalente de la protection  :" +
             G(FEU_EXPO_PROTECTION_VAL(e, FEU_EXPO_PROTECTION_NB(e))));
  }
  if (e.MODE_CONVECTION == CONVECTION_EC1) {
    s.ecrire("  . Coefficient thermique de convection EC1 (voir EXPOSITION, CONVLOI, dans doc/commandes.md)");
  } else {
    s.ecrire("  . Coefficient thermique de convection :" + G(e.COEF_CONVECTION));
  }
  s.ecrire("");
}

// ---- steel types and rebar layouts ----------------------------------------------------------

void LOC_ACIER(const Sortie& s, std::int32_t num, int& ier) {
  using namespace ACIER_MOD;
  ACIER_STR a;
  if (!LOC_LIRE_DEFINI(s, ACIER_LIRE_EN_BD, a, num, "    --- ACIER : ", " Non defini  ---", 9, ier)) return;
  LOC_DEBUT_BLOC(s, LOC_TITRE_BLOC("--- ACIER :         ---", num, a.TITRE));
  s.reserver(6);
  s.ecrire("  . Diametre                 :" + G(a.DIAMETRE));
  s.ecrire("  . Section                  :" + G(a.SECTION));
  s.ecrire("  . Module \xe9lastique \xe0 froid :" + G(a.MODULE_FROID));
  s.ecrire("  . Limite \xe9lastique         :" + G(a.LIMITE_ELASTIQUE));
  s.ecrire(a.CLASSE == CLASSE_X ? "  . Classe X" : "  . Classe N");
  s.ecrire(a.LAMINAGE == LAMINE_CHAUD ? "  . Lamin\xe9 \xe0 chaud" : "  . Lamin\xe9 \xe0 froid");
  LOC_FIN_BLOC(s.KA);
}

void LOC_ARMATURE(const Sortie& s, std::int32_t num, int& ier) {
  using namespace ARM_ARMATURE_MOD;
  ARM_STR a;
  if (!LOC_LIRE_DEFINI(s, ARM_ARMATURE_LECTURE_EN_BD, a, num, " --- ARMATURE : ", " Non definie ---", 9, ier)) return;
  // The number after the colon of "--- ARMATURE :", in columns 15 to 19.
  LOC_DEBUT_BLOC(s, LOC_TITRE_BLOC("--- ARMATURE :      ---", num, a.TITRE, 15));
  for (std::int32_t i = 1; i <= ARM_ARMATURE_NT_ACIER(a); ++i) {
    std::int32_t acier = 0, face = 0;
    double quantite = 0, enrobage = 0;
    ARM_ARMATURE_LIRE_PARAM_STR(a, i, {&acier, &quantite, &face, &enrobage, nullptr});
    s.reserver(2);
    s.ecrire("  . aciers :" + FMT_I(acier, 12) + ", quantit\xe9 :" + G(quantite));
    if (face == 56) s.ecrire("  . avec un enrobage sup\xe9rieur de :" + G(enrobage));
    if (face == 58) s.ecrire("  . avec un enrobage inf\xe9rieur de :" + G(enrobage));
  }
  LOC_FIN_BLOC(s.KA);
}

}  // namespace

void VEZO_LISTER_DONNEESFEU(int unite, std::int32_t nb, std::span<const double> numeros, CAR_MOD::TabCar& CAR,
                            VUES::VueK KA, int& ier) {
  const Sortie s{unite, KA, CAR};
  ier = 0;
  GST_INIT_0_TITRE_LOCAL(KA);
  if (TVD_ICLE(GM::ART_SECTIONS_FEU) == 1) {
    LOC_PARCOURIR(nb, numeros,
                  [](std::int32_t& t, std::int32_t d, int& st) { SEC_SECTION_MOD::SEC_RECHERCH_NUM_BD(d, 2, t, st); },
                  [&](std::int32_t n, int& st) { LOC_SECTION(s, n, st); }, ier);
    if (ier != 0) return;
  }
  if (TVD_ICLE(GM::ART_EXPOSITIONS_FEU) == 1)
    LOC_PARCOURIR(
        nb, numeros,
        [](std::int32_t& t, std::int32_t d, int& st) { FEU_EXPOSITION_MOD::FEU_EXPO_RECHERCH_NUM_BD(t, 2, d, st); },
        [&](std::int32_t n, int& st) { LOC_EXPOSITION(s, n, st); }, ier);
}

void VEZO_LISTER_ARMATURE(int unite, std::int32_t nb, std::span<const double> numeros, CAR_MOD::TabCar& CAR,
                          VUES::VueK KA, int& ier) {
  const Sortie s{unite, KA, CAR};
  ier = 0;
  GST_INIT_0_TITRE_LOCAL(KA);
  if (TVD_ICLE(GM::ART_ACIERS_FEU) == 1) {
    LOC_PARCOURIR(nb, numeros,
                  [](std::int32_t& t, std::int32_t d, int& st) { ACIER_MOD::ACIER_RECHERCH_NUM_BD(t, 2, d, st); },
                  [&](std::int32_t n, int& st) { LOC_ACIER(s, n, st); }, ier);
    TVD_ICLE(GM::ART_ACIERS_FEU) = 0;
  }
  if (TVD_ICLE(GM::ART_ARMATURES_FEU) == 1) {
    LOC_PARCOURIR(
        nb, numeros,
        [](std::int32_t& t, std::int32_t d, int& st) { ARM_ARMATURE_MOD::ARM_ARMATURE_RECHERCH_NUM_BD(t, 2, d, st); },
        [&](std::int32_t n, int& st) { LOC_ARMATURE(s, n, st); }, ier);
    TVD_ICLE(GM::ART_ARMATURES_FEU) = 0;
  }
}
