// The reader's shared data and the texts of its error numbers.
#include "Decode/DEC_MOD.hpp"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "Edition/QORERR_MOD.hpp"

namespace DEC_MOD {

Tab1<double, DEC_NB_X> TVD_X;
Tab1<double, DEC_NB_X> TVD_XX;
Tab1<std::int32_t, DEC_NB_ICLE> TVD_ICLE;
Tab1<std::int32_t, DEC_NB_IMSG> TVD_IMSG;
Tab1<std::int32_t, DEC_NB_ITDIM> TDM_ITDIM;

std::int32_t DEC_NB_MOTS_EN_ATTENTE = 0;
std::int32_t DEC_POS_CHAINE = 0;
std::int32_t DEC_LG_CHAINE = 0;
std::int32_t DEC_CODE_COMMANDE = 0;

EtatLecteur DEC_ETAT_LECTEUR;

const char* DEC_TEXTE_ERREUR(int numero) {
  // One text per ErreurLecteur value, in its order.
  static const char* const textes[ERR_NB_ERREURS] = {
      "lecture correcte",
      "mot inconnu",
      "chaine de caracteres sans quote finale",
      "nombre mal forme",
      "ligne trop longue",
      "fichier non trouve",
      "hauteur de la pile des fichier insuffisante",
      "caractere non autorise",
      "expression mal formee",
      "division par zero ou operation invalide",
      "variable non definie",
      "parenthese non fermee",
      "liste trop longue",
      "liste nommee inconnue",
      "texte trop long",
      "table des caracteres pleine",
      "erreur de lecture du fichier",
      "numero de valeur hors limites dans la grammaire",
      "mot trop long",
      "mot non attendu",
      "table de grammaire incorrecte",
      "liste mal formee",
      "ouverture du fichier impossible",
      "nombre maximum de variables atteint",
      "extraction de resultats non disponible",
      "lecteur non initialise",
  };
  if (numero < 0 || numero >= ERR_NB_ERREURS) return "erreur de lecture";
  return textes[numero];
}

bool DEC_ENTIER(double x, std::int32_t& n, std::string_view quoi) {
  n = 0;
  // The bounds are exact doubles: any x strictly between them truncates to
  // a value that fits.
  constexpr double BAS = double(std::numeric_limits<std::int32_t>::min()) - 1.0;
  constexpr double HAUT = double(std::numeric_limits<std::int32_t>::max()) + 1.0;
  if (std::isfinite(x) && x > BAS && x < HAUT) {
    n = std::int32_t(std::trunc(x));
    return true;
  }
  char t[40];
  std::snprintf(t, sizeof t, "%.17g", x);
  std::string texte = t;
  if (!quoi.empty()) texte = std::string(quoi) + " " + texte;
  QORERR_MOD::QORERR_SIGNALER(1116, 0, 0, texte);
  return false;
}

std::int32_t DEC_ENTIER_LU(double x, std::string_view quoi) {
  std::int32_t n = 0;
  DEC_ENTIER(x, n, quoi);
  return n;
}

namespace {
// "objet, mot x (suite)": how a message names a value read. A slot marked
// not given (NaN, see MarquesNonDonne) is said so, and a value no double
// holds is said not finite: never "nan" or "inf".
std::string LOC_VALEUR_NOMMEE(std::string_view objet, std::string_view mot, double x, std::string_view suite) {
  char t[40];
  if (std::isnan(x))
    std::snprintf(t, sizeof t, "non donne");
  else if (std::isinf(x))
    std::snprintf(t, sizeof t, "non fini");
  else
    std::snprintf(t, sizeof t, "%.10g", x);
  return std::string(objet) + ", " + std::string(mot) + " " + t + " (" + std::string(suite) + ")";
}
constexpr int MSG_VALEUR_ADMISE = 1156, SANS_EFFET = 1, PRISE_AINSI = 2;
}  // namespace

void DEC_REFUSER_VALEUR(std::string_view objet, std::string_view mot, double x, std::string_view regle) {
  QORERR_MOD::QORERR_SIGNALER(1145, 0, 0, LOC_VALEUR_NOMMEE(objet, mot, x, regle));
}

void DEC_SIGNALER_SANS_EFFET(std::string_view objet, std::string_view mot, double x, std::string_view effet) {
  QORERR_MOD::QORERR_SIGNALER(MSG_VALEUR_ADMISE, SANS_EFFET, 0, LOC_VALEUR_NOMMEE(objet, mot, x, effet));
}

void DEC_SIGNALER_SANS_EFFET(std::string_view quoi, std::string_view effet) {
  QORERR_MOD::QORERR_SIGNALER(MSG_VALEUR_ADMISE, SANS_EFFET, 0,
                              std::string(quoi) + " (" + std::string(effet) + ")");
}

void DEC_SIGNALER_VALEUR_PRISE(std::string_view objet, std::string_view mot, double x, std::string_view prise) {
  QORERR_MOD::QORERR_SIGNALER(MSG_VALEUR_ADMISE, PRISE_AINSI, 0, LOC_VALEUR_NOMMEE(objet, mot, x, prise));
}

MarquesNonDonne::~MarquesNonDonne() {
  for (const int k : slots_)
    if (std::isnan(TVD_X(k))) TVD_X(k) = 0;
}

void DEC_ETAT_VERS_SAUVEGARDE() {
  DEC_ETAT_LECTEUR.nb_en_attente = DEC_NB_MOTS_EN_ATTENTE;
  DEC_ETAT_LECTEUR.pos_chaine = DEC_POS_CHAINE;
  DEC_ETAT_LECTEUR.lg_chaine = DEC_LG_CHAINE;
}

void DEC_CONSOMMER_NOMBRE() {
  if (DEC_ETAT_LECTEUR.type == JETON_NOMBRE) DEC_NB_MOTS_EN_ATTENTE = 0;
}

void DEC_ETAT_DEPUIS_SAUVEGARDE() {
  DEC_NB_MOTS_EN_ATTENTE = DEC_ETAT_LECTEUR.nb_en_attente;
  DEC_POS_CHAINE = DEC_ETAT_LECTEUR.pos_chaine;
  DEC_LG_CHAINE = DEC_ETAT_LECTEUR.lg_chaine;
}

}  // namespace DEC_MOD
