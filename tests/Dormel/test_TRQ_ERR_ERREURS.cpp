// The engine's register: count, level, the 20-code limit, the texts and prefixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outils_dormel.hpp"

using namespace TRQ_ERR_ERREURS;
using outils_dormel::Codes;

namespace {

std::string Texte(int code, std::size_t longueur = TRQ_ERR_LONGUEUR_TEXTE) {
  std::string t;
  TRQ_ERR_LIRE_MSG_ERREUR(code, t, longueur);
  return t;
}

std::string SansBlancs(std::string t) { return t.erase(t.find_last_not_of(' ') + 1); }

}  // namespace

using TRQ_ERR = outils_dormel::MoteurDormel;

TEST_F(TRQ_ERR, VideApresDemarrage) {
  EXPECT_EQ(TRQ_ERR_DONNER_NOMBRE_ERREURS(), 0);
  EXPECT_EQ(TRQ_ERR_DONNER_NIVEAU_ERREURS(), NIVEAU_AUCUN);
  EXPECT_EQ(TRQ_ERR_DONNER_ERREUR_INDICE(1), ERR_INDICE_HORS_LIMITES);
  EXPECT_EQ(TRQ_ERR_DONNER_ERREUR_INDICE(0), ERR_INDICE_HORS_LIMITES);
  EXPECT_EQ(SansBlancs(Texte(TRQ_ERR_DONNER_ERREUR_INDICE(1))), "ERREUR : indice d'erreur hors limites");
}

TEST_F(TRQ_ERR, NombreNiveauEtLimiteDeVingt) {
  struct Cas {
    const char* nom;
    std::vector<int> stockes;
    int nombre, niveau;
    std::vector<int> gardes;
  };
  std::vector<int> vingt_cinq(24, 7010);
  vingt_cinq.push_back(1010);  // only the 25th is an error, and it is not kept
  const Cas cas[] = {
      {"avertissement puis erreur", {7010, 1010}, 2, NIVEAU_ERREUR, {7010, 1010}},
      {"deux avertissements", {7020, 7020}, 2, NIVEAU_AVERTISSEMENT, {7020, 7020}},
      {"bornes des avertissements", {7000, 7999}, 2, NIVEAU_AVERTISSEMENT, {7000, 7999}},
      {"juste hors bornes", {6999}, 1, NIVEAU_ERREUR, {6999}},
      {"vingt-cinq codes", vingt_cinq, 20, NIVEAU_ERREUR, std::vector<int>(20, 7010)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TRQ_ERR_INITIALISER();
    for (int code : c.stockes) ERR_STOCKER_ERREUR(code);
    EXPECT_EQ(TRQ_ERR_DONNER_NOMBRE_ERREURS(), c.nombre);
    EXPECT_EQ(TRQ_ERR_DONNER_NIVEAU_ERREURS(), c.niveau);
    EXPECT_EQ(Codes(), c.gardes);
    EXPECT_EQ(TRQ_ERR_DONNER_ERREUR_INDICE(c.nombre + 1), ERR_INDICE_HORS_LIMITES);
  }
  TRQ_ERR_INITIALISER();
  EXPECT_EQ(TRQ_ERR_DONNER_NOMBRE_ERREURS(), 0);
  EXPECT_EQ(TRQ_ERR_DONNER_NIVEAU_ERREURS(), NIVEAU_AUCUN);
}

TEST_F(TRQ_ERR, TextesEtPrefixes) {
  struct Cas {
    int code;
    const char* texte;
  };
  const Cas cas[] = {
      {10, "ERREUR : allocation memoire"},
      {1010, "ERREUR : tablier : numero non defini"},
      {1040, "ERREUR : tablier : incoherence sur nb de LI unitaires"},
      {1070, "ERREUR : tablier : nb de coefficients de rep trans incorrect"},
      {2020, "ERREUR : numero de surface d'influence"},
      {3020, "ERREUR : id Utilisateur camion non defini"},
      {4070, "ERREUR : Largeur pour calcul de S : charge non recupere"},
      {5060, "ERREUR : calcul coefficients integration fonction tabulee"},
      {5070, "ERREUR : calcul coefficients integration fonction tabulee"},
      {5110, "ERREUR : valeurs incorrectes Y lim VS (hors ZC)"},
      {7010, "AVERTISSEMENT : largeur chargeable insuffisante"},
      {7020, "AVERTISSEMENT : deport excessif"},
      {9999, "ERREUR : erreur non definie"},
      {7500, "AVERTISSEMENT : erreur non definie"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    const std::string t = Texte(c.code);
    EXPECT_EQ(t.size(), TRQ_ERR_LONGUEUR_TEXTE);
    EXPECT_EQ(SansBlancs(t), c.texte);
  }
  // A short variable cuts the prefixed text; the longest text (61) fits in 120.
  EXPECT_EQ(Texte(1060, 12), "ERREUR : tab");
  EXPECT_EQ(SansBlancs(Texte(2040)).size(), 61u);
}
