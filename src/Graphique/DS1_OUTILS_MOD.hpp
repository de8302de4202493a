// DS1_OUTILS_MOD: small text and size routines of the drawing mode: the
// character heights, fonts and button height of the drawing parameters,
// the length of a text without its trailing blanks, a table of equal
// strings reserved in the character table, an integer written in a field.
//
// Module data: none (the drawing parameters' module holds the values).
#pragma once

#include <string>
#include <string_view>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"

namespace DS1_OUTILS_MOD {

// The two character heights of the menus (metres): the first for the
// buttons' labels, the second for the titles and the command line.
void DS1_RAPPELHAUTEURPOLICE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double& h1, double& h2);
// The two font numbers of the menus.
void DS1_RAPPELTYPPOLICE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int& police1, int& police2);
// The text font of the menus (the first font number, precision 2) and their
// height (the second character height).
void DS1_FX_TEXTE_MENUS(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);

// The height of a button of the left bar (metres).
void DS1_RAPPELHAUTEURBOUTON(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double& hauteur);

// Position of the last non-blank among the first n characters of the text,
// n itself when they are all blank. n = 0 is first set to the text's length.
void DS1_CALCULLONGUEURCHAINSANSBLANC(int& n, int& longueur, std::string_view texte);

// Reserves n strings of e characters in the character table, the first one
// aligned on a multiple of e: debut is the position of its first character.
// Option 1 keeps them reserved (the top moves past them), any other option
// only tries. statut 1 when they do not fit (nothing changes).
void ALLOCATION_1TABCAR_DANS_TAB_CAR(CAR_MOD::TabCar& CAR, int option, int e, int n, int& debut, int& statut);

// The decimal text of the value right-aligned in a field of f characters
// (the positions before it left as they were); a value that does not fit
// fills the field with "*". longueur: the characters written.
void TRANSFORMATION_ENTIER_CHAINCAR(int valeur, int f, int& longueur, std::string& champ);

}  // namespace DS1_OUTILS_MOD
