// ACIER_MOD: the fire steel type record and its storage.
#include "FEU/ACIER_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "FEU/FEU_GRAMMAIRES_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace ACIER_MOD {

namespace {
namespace ENR = VLD_ENREGISTREMENT_MOD;
constexpr std::string_view NOM = "+ACIER";
void LOC_DECRIRE(ACIER_STR& a, ENR::Transferts& t) {
  t.texte(a.TITRE).reel(a.DIAMETRE).reel(a.SECTION).reel(a.MODULE_FROID).reel(a.LIMITE_ELASTIQUE);
  t.entier(a.CLASSE).entier(a.LAMINAGE);
}
constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<ACIER_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, ACIER_VIDER};
constexpr std::tuple LOC_CHAMPS{std::pair{&ACIER_STR::DIAMETRE, &ParamAcier::diametre},
                                std::pair{&ACIER_STR::SECTION, &ParamAcier::section},
                                std::pair{&ACIER_STR::MODULE_FROID, &ParamAcier::module},
                                std::pair{&ACIER_STR::LIMITE_ELASTIQUE, &ParamAcier::limite},
                                std::pair{&ACIER_STR::CLASSE, &ParamAcier::classe},
                                std::pair{&ACIER_STR::LAMINAGE, &ParamAcier::laminage}};
}  // namespace

void ACIER_VIDER(ACIER_STR& a) { a = ACIER_STR{}; }
void ACIER_FIXER_TITRE(ACIER_STR& a, std::span<const char> titre) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_TITRE(a.TITRE, titre);
}

void ACIER_LIRE_TITRE(const ACIER_STR& a, std::int32_t& n, std::span<char> titre) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_TITRE(a.TITRE, n, titre);
}

void ACIER_FIXER_PARAM(ACIER_STR& a, const ParamAcier& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_FIXER_PARAM(a, p, LOC_CHAMPS);
}
void ACIER_LIRE_PARAM(const ACIER_STR& a, const ParamAcier& p) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE_PARAM(a, p, LOC_CHAMPS);
}

void ACIER_ECRIRE_EN_BD(const ACIER_STR& a, std::int32_t num, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, a, num, ier);
}

void ACIER_LIRE_EN_BD(ACIER_STR& a, std::int32_t num, bool& existe, int& ier) {
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, a, num, existe, ier);
}

void ACIER_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier) {
  VLD_ENREGISTREMENT_MOD::ENR_RECHERCHER_CODE(NOM, trouve, mode, num, ier);
}

}  // namespace ACIER_MOD

// ---- the command ---------------------------------------------------------------------------

namespace {

using namespace FEU_GRAMMAIRES_MOD;
using namespace FEU_COMMANDES;
using namespace ACIER_MOD;
using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

// Sub-messages of 2140.
enum : int { ST_REDEFINITION = 1, ST_SYNTAXE = 2, ST_ECRITURE = 3, ST_NUMERO = 5 };

// What a syntax message adds after CLASSE or ACIERFEU: the words expected
// there (" : apres CLASSE, NX (classe N) ou X").
std::string LOC_MOTS_ATTENDUS(bool classe) {
  namespace D = DEC_DICTIONNAIRE_MOD;
  using namespace QOR_MOTS_CLES;
  const auto mot = [](int code) { return std::string(D::DEC_MOT_CODE(code)); };
  if (classe) return " : apres " + mot(MOT_CLASSE) + ", " + mot(MOT_NX) + " (classe N) ou " + mot(MOT_X);
  return " : apres " + mot(MOT_ACIERFEU) + ", " + mot(MOT_CHAUD) + " ou " + mot(MOT_ECROUI);
}

// What the command builds: the steel type, its number N, its title, and
// whether it was refused.
struct TravailAcier {
  ACIER_STR a;
  std::int32_t N = 0;
  bool refuse = false;
  std::vector<char> titre;
};

// The command's first line: its number (refused, ST_NUMERO, when it is
// none) and its title. A steel type already stored is redefined from its
// values (ST_REDEFINITION): its title when none is typed, its class,
// rolling, diameter, area, modulus and yield strength the defaults of the
// lines to come. Status: the read's when the stored type cannot be read.
void LOC_LIRE_ENTETE(TravailAcier& w, const CAR_MOD::TabCar& CAR, int& ier) {
  if (!FEU_NUMERO(TVD_X(ACIER_X_NUMERO), w.N)) {
    QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, 0, ST_NUMERO);
    w.refuse = true;
    return;
  }
  TVD_X(ACIER_X_NUMERO) = 0;
  w.titre = FEU_TITRE_LU(CAR);
  bool existe = false;
  ACIER_LIRE_EN_BD(w.a, w.N, existe, ier);
  if (ier != 0 || !existe) return;
  QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, w.N, ST_REDEFINITION);
  if (w.titre.empty()) w.titre = w.a.TITRE;
  TVD_ICLE(ACIER_ICLE_CLASSE) = w.a.CLASSE;
  TVD_ICLE(ACIER_ICLE_LAMINAGE) = w.a.LAMINAGE;
  TVD_X(ACIER_X_DIAMETRE) = w.a.DIAMETRE;
  TVD_X(ACIER_X_SECTION) = w.a.SECTION;
  TVD_X(ACIER_X_MODULE) = w.a.MODULE_FROID;
  TVD_X(ACIER_X_LIMITE) = w.a.LIMITE_ELASTIQUE;
}

// The steel type stored from the values read: an area not given is that of
// a round bar of the diameter (none: stored, said); a modulus or a yield
// strength not positive (ST_SYNTAXE, then the value named), or a value out
// of its range, stores nothing; a failed write is ST_ECRITURE.
void LOC_STOCKER(TravailAcier& w) {
  if (!w.titre.empty()) ACIER_FIXER_TITRE(w.a, w.titre);
  double d = TVD_X(ACIER_X_DIAMETRE), A = TVD_X(ACIER_X_SECTION), E = TVD_X(ACIER_X_MODULE), fy = TVD_X(ACIER_X_LIMITE);
  std::int32_t classe = TVD_ICLE(ACIER_ICLE_CLASSE), laminage = TVD_ICLE(ACIER_ICLE_LAMINAGE);
  if (A == 0) A = 0.7853981633974483 * d * d;  // the area of a round bar
  if (E <= 0 || fy <= 0) QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, w.N, ST_SYNTAXE);
  // ... and which value: a modulus or a yield strength of 0 or less (not
  // given) is out of its range below.
  const std::string objet = "acier " + std::to_string(w.N);
  // A diameter of 0 (or none) is a bar of the area given; below a wire's it
  // is a bar of no size.
  if (d != 0 && !(std::isfinite(d) && d >= ACIER_DIAMETRE_MIN && d <= ACIER_TAILLE_MAX)) {
    char t[80];
    std::snprintf(t, sizeof t, "0, ou de %g a %g m", ACIER_DIAMETRE_MIN, ACIER_TAILLE_MAX);
    return DEC_MOD::DEC_REFUSER_VALEUR(objet, "ACIERS2", d, t);
  }
  // The stresses in the model's unit: the range holds kPa, MPa and t/m2.
  const auto contrainte = [&objet](const char* mot, double x, double bas, double haut) {
    if (std::isfinite(x) && x >= bas && x <= haut) return true;
    char t[96];
    std::snprintf(t, sizeof t, "de %g a %g, dans l'unite des contraintes du modele", bas, haut);
    DEC_MOD::DEC_REFUSER_VALEUR(objet, mot, x, t);
    return false;
  };
  if (!contrainte("YOUNG", E, ACIER_MODULE_MIN, ACIER_MODULE_MAX) ||
      !contrainte("BARREAU", fy, ACIER_LIMITE_MIN, ACIER_LIMITE_MAX))
    return;
  // No area (no SECTION, no ACIERS2): a steel type of nothing, as the
  // reference has it, said; a tiny one is no bar.
  if (A == 0)
    DEC_MOD::DEC_SIGNALER_SANS_EFFET(objet, "SECTION", A, "ni SECTION ni ACIERS2 : cet acier ne porte rien");
  else if (!FEU_VALEUR_DANS(objet, "SECTION", A, ACIER_SECTION_MIN, ACIER_TAILLE_MAX * ACIER_TAILLE_MAX, "m2"))
    return;
  ACIER_FIXER_PARAM(w.a, {&d, &A, &E, &fy, &classe, &laminage});
  int st = 0;
  ACIER_ECRIRE_EN_BD(w.a, w.N, st);
  if (st != 0) QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, w.N, ST_ECRITURE);
}

}  // namespace

void VEZO_DEF_ACIER(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  auto& g = GRAM_ACIER();
  g.debut_commande(ier);
  DEC_MOD::DEC_LG_CHAINE = 0;
  for (int i = ACIER_X_NUMERO; i <= ACIER_X_LIMITE; ++i) TVD_X(i) = 0;
  TVD_ICLE(ACIER_ICLE_CLASSE) = CLASSE_N;
  TVD_ICLE(ACIER_ICLE_LAMINAGE) = ECROUI_FROID;
  TravailAcier w;
  std::int32_t position = ACIER_POS_ENTETE;
  for (;;) {
    int e = 0;
    const int cas = g.decoder(position, ACIER_X_LIMITE, 0, CAR, VA, KA, e);
    if (e != 0) {
      ier = e;
      return;
    }
    switch (cas) {
      case ACIER_CAS_ENTETE:
        position = ACIER_POS_ITEMS;
        LOC_LIRE_ENTETE(w, CAR, e);
        if (e != 0) {
          ier = e;
          return;
        }
        break;
      case ACIER_CAS_FIN:
        if (!w.refuse) LOC_STOCKER(w);
        return;
      case ACIER_CAS_SYNTAXE:  // the rest of the line is skipped, what was read stays
        QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, w.N, ST_SYNTAXE);
        position = ACIER_POS_LIGNE;
        break;
      case ACIER_CAS_SYNTAXE_CLASSE:  // the same, the words expected named
      case ACIER_CAS_SYNTAXE_LAMINAGE:
        QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, w.N, ST_SYNTAXE, LOC_MOTS_ATTENDUS(cas == ACIER_CAS_SYNTAXE_CLASSE));
        position = ACIER_POS_LIGNE;
        break;
      default:  // no number: nothing stored
        QORERR_MOD::QORERR_SIGNALER(MSG_ACIER, 0, ST_SYNTAXE);
        return;
    }
  }
}
