// DEC_LISTE_MOD: lists, expressions and variables of the command language.
//
// List:   element {, element}
//         element = number | (expression) | n1 A n2 [PAS k] | $name
//         (A is the keyword "to" (code 1002), PAS the step word (code 1003);
//         $name a named list stored in the open base by
//         QOR_ECRITURE_LECTURE_LISTE_BD).
//         Elements are joined by commas: after an element, any other token
//         (a number too) ends the list and stays pending, so a list can be
//         followed by numbers ("1 A 3 5 6": nodes 1 to 3 at 5, 6).
//         Values go as reals into the list area of VA (DEC_ETAT_LECTEUR:
//         nb_liste, origine_liste, capacite_liste).
// Expression: ( ... ) with + - * / ** (or ^), unary minus, parentheses,
//         functions SQRT SIN COS TAN ASIN ACOS ATAN ABS EXP LOG LOG10 INT
//         (angles in degrees), the constant PI; a variable word gives its
//         value. Evaluated on one line by the tokenizer.
// Variables: a table in the reader zone; database variables are known by
//         their keyword code (words flagged V in the dictionary), user
//         variables by their name (inline item 2002, "SOIT name expr").
//         Each has a type word (0 defined, 1 undefined) and a real value.
//
// Named lists ("$noeud", "$barre", "$appui", "$btbar", ...) are records of
// base 1, one connection per list, opened in slot BD_NIVEAU_CONNEXION + 1:
//   connection "+" then the name folded to upper case without accents
//              ("$noeud" and "$NOEUD" -> "+$NOEUD"; names up to 255 chars)
//   sub-entity 1: the count n (integer), then n reals when n > 0.
// They live as long as the base, so they outlast the runs.
//
// Used by the grammar interpreter (-3), the tokenizer (expressions), the
// result extraction (database variables), the drawing (selection and search
// lists) and the drivers (the run list).
#pragma once

#include <cstdint>
#include <string_view>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DEC_LISTE_MOD {
constexpr int DEC_CODE_A = 1002;    // "n1 A n2": range
constexpr int DEC_CODE_PAS = 1003;  // "PAS k": step of a range

// Options and status of QOR_ECRITURE_LECTURE_LISTE_BD (any option other
// than LISTE_ECRIRE reads), and of the database-variable routines.
enum OptionListe : int { LISTE_LIRE = 1, LISTE_ECRIRE = 2 };
enum StatutListe : int { LISTE_OK = 0, LISTE_ECHEC = 1 };

// Evaluates the expression text between the parentheses (Windows-1252);
// ier a reader error number.
void DEC_EVALUER_EXPRESSION(std::string_view texte, double& valeur, int& ier);

// Value of a user variable by name (found false when unknown).
void DEC_VALEUR_VARIABLE_NOM(std::string_view nom, double& valeur, bool& trouve, bool& definie);
// Assigns a user variable by name, creating it; ier ERR_VARIABLES_PLEINES.
void DEC_AFFECTER_VARIABLE_NOM(std::string_view nom, double valeur, int& ier);
// Value of a database variable by code.
void DEC_VALEUR_VARIABLE_CODE(int code, double& valeur, bool& trouve, bool& definie);
}  // namespace DEC_LISTE_MOD

// Reads a list at the current token into the list area: numbers, ranges,
// expressions, named lists. nb = count read (also nb_liste). ier a reader
// error number (the list count is then 0).
void QOR_DECODAGELISTEEXTERNE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, std::int32_t& nb, int& ier);

// Named number list of the command language, name = the first lg
// characters of nom (Windows-1252, "$" included).
// Option 2 (LISTE_ECRIRE) writes the list with its count nb and, when nb > 0,
// valeurs(1..nb); a list of that name is replaced whole; nb < 0 counts as 0.
// Another option reads: nb in = room in valeurs, out = the stored count; the
// first min(room, count) values are copied (a count above the room tells the
// caller the list does not fit); an unknown name gives nb = 0.
// Status 0 (LISTE_OK), or 1 (LISTE_ECHEC) for an unknown name, an empty or too
// long name, no open base or a database failure (a half-written list is
// never kept: the former one stays or the name becomes unknown).
void QOR_ECRITURE_LECTURE_LISTE_BD(int option, int lg, std::string_view nom, std::int32_t& nb, double* valeurs,
                                   int& ier);

// Gives the database variable of keyword code `code` the value and marks it
// defined; status 1 when no variable has that code (no message).
void QOR_AFFECTATIONVAL_VARBD(int code, double valeur, VUES::VueV VA, VUES::VueK KA, int& ier);
// Marks the database variable of that code undefined; status 1 when none.
void QOR_INVALIDATION_VARBD(int code, VUES::VueK KA, int& ier);
