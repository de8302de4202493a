// TRQ_ERR_ERREURS: the engine's register of codes and their French texts.
#include "Dormel/TRQ_ERR_ERREURS.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace TRQ_ERR_ERREURS {

namespace {

TRQ_T_REGISTRE GLB_REGISTRE;
thread_local TRQ_T_REGISTRE* GLB_LIE = nullptr;

TRQ_T_REGISTRE& ERR_REGISTRE() { return GLB_LIE ? *GLB_LIE : GLB_REGISTRE; }

bool ERR_EST_AVERTISSEMENT(int code) { return code >= 7000 && code <= 7999; }

struct TexteCode {
  int code;
  std::string_view texte;
};

// The engine's texts; 5060 and 5070 share theirs.
constexpr TexteCode TEXTES[] = {
    {10, "allocation memoire"},
    {20, "indice d'erreur hors limites"},
    {1010, "tablier : numero non defini"},
    {1020, "tablier : numero tablier deja utilise"},
    {1030, "tablier : LI unitaires non definies"},
    {1040, "tablier : incoherence sur nb de LI unitaires"},
    {1050, "tablier : incoherence sur nb de ZC"},
    {1060, "tablier : nb de fonctions de rep trans incorrect"},
    {1070, "tablier : nb de coefficients de rep trans incorrect"},
    {1080, "tablier : SI non valide"},
    {1090, "tablier : largeur voie ZC non definie"},
    {1100, "tablier : LI a pas constant non definie"},
    {2010, "numero de fonction de repartition transversale"},
    {2020, "numero de surface d'influence"},
    {2030, "aucune ligne d'influence definie"},
    {2040, "repartition transversale interdite avec plusieurs LI"},
    {3010, "id camion non defini"},
    {3020, "id Utilisateur camion non defini"},
    {3030, "id charge repartie non defini"},
    {3040, "id Utilisateur charge repartie non defini"},
    {3050, "definition de camion non standard absente"},
    {3060, "definition de charge repartie non standard absente"},
    {4010, "dimension insuffisante table coef degressivite"},
    {4020, "dimension Alpha TS"},
    {4030, "dimension Alpha UDL"},
    {4040, "dimension Qi TS"},
    {4050, "dimension Qi UDL"},
    {4060, "dimension Beta LM2"},
    {4070, "Largeur pour calcul de S : charge non recupere"},
    {5010, "chargement de numero non defini"},
    {5020, "chargement de type non defini"},
    {5030, "verification du chargement impossible"},
    {5040, "nombre de zones negatives trop grand"},
    {5050, "nombre de zones positives trop grand"},
    {5060, "calcul coefficients integration fonction tabulee"},
    {5070, "calcul coefficients integration fonction tabulee"},
    {5080, "dimension coefficients camions incorrecte"},
    {5090, "ZC non definies"},
    {5100, "dimension incorrecte Y lim VS"},
    {5110, "valeurs incorrectes Y lim VS (hors ZC)"},
    {5120, "numero de MV incorrect"},
    {5130, "effet non calculable"},
    {5140, "effet concomitant non calculable"},
    {5150, "indice camion dans le chargement non defini"},
    {5160, "numeros de voies VS incorrects"},
    {5170, "modele de voie sans place dans les zones chargeables"},
    {5180, "vehicule special plus large que ses limites laterales"},
    {5190, "modele de charge non calcule par le moteur"},
    {5200, "trop de zones pour le choix des zones chargees"},
    {6010, "type de charge repartie non traite"},
    {7010, "largeur chargeable insuffisante"},
    {7020, "deport excessif"},
};

std::string_view ERR_TEXTE(int code) {
  for (const TexteCode& t : TEXTES)
    if (t.code == code) return t.texte;
  return "erreur non definie";
}

}  // namespace

TRQ_T_REGISTRE* TRQ_ERR_LIER(TRQ_T_REGISTRE* R) { return std::exchange(GLB_LIE, R); }

const TRQ_T_REGISTRE& TRQ_ERR_REGISTRE() { return ERR_REGISTRE(); }

void TRQ_ERR_INITIALISER() { ERR_REGISTRE() = TRQ_T_REGISTRE{}; }

void ERR_STOCKER_ERREUR(int CODE) {
  TRQ_T_REGISTRE& r = ERR_REGISTRE();
  if (r.NB < TRQ_ERR_NB_MAX) r.LISTE[std::size_t(r.NB++)] = CODE;
  // The level follows every code offered, kept or not.
  const int niveau = ERR_EST_AVERTISSEMENT(CODE) ? NIVEAU_AVERTISSEMENT : NIVEAU_ERREUR;
  r.NIVEAU = std::max(r.NIVEAU, niveau);
}

int TRQ_ERR_DONNER_NOMBRE_ERREURS() { return ERR_REGISTRE().NB; }

int TRQ_ERR_DONNER_NIVEAU_ERREURS() { return ERR_REGISTRE().NIVEAU; }

int TRQ_ERR_DONNER_ERREUR_INDICE(int i) {
  const TRQ_T_REGISTRE& r = ERR_REGISTRE();
  if (i < 1 || i > r.NB) return ERR_INDICE_HORS_LIMITES;
  return r.LISTE[std::size_t(i - 1)];
}

void TRQ_ERR_LIRE_MSG_ERREUR(int CODE, std::string& TEXTE, std::size_t LONGUEUR) {
  // The text is first padded to the variable's length, then the prefix is put
  // in front and the whole cut back to that length.
  std::string texte(ERR_TEXTE(CODE));
  texte.resize(std::max(LONGUEUR, texte.size()), ' ');
  TEXTE = std::string(ERR_EST_AVERTISSEMENT(CODE) ? "AVERTISSEMENT : " : "ERREUR : ") + texte;
  TEXTE.resize(LONGUEUR, ' ');
}

}  // namespace TRQ_ERR_ERREURS
