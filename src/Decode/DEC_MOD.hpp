// DEC_MOD: the command-language reader's shared data.
//
// Every command handler talks to the reader through these values: the pending
// token count, the current token, the value slots that the grammar interpreter
// fills (TVD_X, TVD_XX, TVD_ICLE, TVD_IMSG), the problem-type map TDM_ITDIM,
// the last text read (DEC_POS_CHAINE, DEC_LG_CHAINE) and the last list read
// (DEC_LISTE_LUE). The state that must survive a run (token state, list area,
// input-stack layout) is grouped in DEC_ETAT_LECTEUR, a plain record that the
// decoding-state save copies as it is.
//
// Owned by the reader (Decode); read and written by every command decoder.
// Indices of the slot tables are 1-based; a write outside a table is refused
// (TVD_* writes through ecrire() return false) so a grammar can never reach
// past its slots.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace DEC_MOD {

// ---- token kinds ----------------------------------------------------------
enum TypeJeton : std::int32_t {
  JETON_AUCUN = 0,
  JETON_NOMBRE = 1,      // a number (or a parenthesised expression)
  JETON_MOT = 2,         // a keyword of the dictionary: code in code
  JETON_TEXTE = 3,       // a quoted text: characters in CAR at position, length in code
  JETON_LISTE = 4,       // a token that opens a list ("$name", a named list)
  JETON_FIN_LIGNE = 6,   // end of a line, or ";"
  JETON_FIN_ENTREE = 7,  // end of the console input
  JETON_ERREUR = 8,      // invalid token: reader error number in code
  JETON_SEPARATEUR = 9,  // "," or another separator character
};

// ---- reader error numbers -------------------------------------------------
// Status values of the reader and the text selector of message 1096 (its
// parameter 11). 0 is success. DEC_TEXTE_ERREUR gives each one's French text.
enum ErreurLecteur : std::int32_t {
  ERR_LECT_OK = 0,
  ERR_MOT_INCONNU = 1,           // word not in the dictionary
  ERR_GUILLEMET = 2,             // quote not closed on its line
  ERR_NOMBRE = 3,                // malformed number ("1.2.3", "5e")
  ERR_LIGNE_LONGUE = 4,          // line longer than the line buffer
  ERR_FICHIER_ABSENT = 5,        // file of a reading command not found
  ERR_PILE_PLEINE = 6,           // too many nested data files
  ERR_CARACTERE = 7,             // character that starts no token
  ERR_EXPRESSION = 8,            // malformed expression
  ERR_DIVISION_ZERO = 9,         // division by zero or invalid operation in an expression
  ERR_VARIABLE_INDEFINIE = 10,   // variable without a value
  ERR_PARENTHESE = 11,           // parenthesis not closed on its line
  ERR_LISTE_PLEINE = 12,         // list longer than the list area
  ERR_LISTE_NOMMEE = 13,         // named list unknown
  ERR_TEXTE_LONG = 14,           // text longer than the longest text
  ERR_CAR_PLEIN = 15,            // no room left in the character table
  ERR_LECTURE = 16,              // a line could not be read (input failure)
  ERR_SLOT = 17,                 // a grammar names a slot outside its table
  ERR_MOT_LONG = 18,             // word longer than the longest word
  ERR_MOT_INATTENDU = 19,        // a token that the command does not accept there
  ERR_GRAMMAIRE = 20,            // a grammar table is malformed (position outside it)
  ERR_LISTE = 21,                // malformed list ("1 A", step 0)
  ERR_FICHIER_OUVERTURE = 22,    // file of a reading command cannot be opened
  ERR_VARIABLES_PLEINES = 23,    // variable table full
  ERR_EXTRACTION = 24,           // result extraction not available
  ERR_NON_INITIALISE = 25,       // the reader was not initialised
  ERR_NB_ERREURS = 26
};
// French text of a reader error (Windows-1252, no prefix).
const char* DEC_TEXTE_ERREUR(int numero);

// The integer a command takes from a number it read: truncated toward zero.
// A number that is not finite or lies outside the 32-bit range answers
// message 1116 with the number (and `quoi`, what the number was for, when
// given) and returns false, n left 0. Every command that turns a number read
// into a count, a number of an object or a level goes through it.
bool DEC_ENTIER(double x, std::int32_t& n, std::string_view quoi = {});
// The same, as a value: 0 for a number refused (after message 1116).
std::int32_t DEC_ENTIER_LU(double x, std::string_view quoi = {});

// A value a command refuses: message 1145 names the object (`objet`,
// "dispositif 2"), the word that gave it, the value and the rule it breaks.
void DEC_REFUSER_VALEUR(std::string_view objet, std::string_view mot, double x, std::string_view regle);

// A value a command takes although it does nothing (message 1156, parameter
// 1: "valeur sans effet"), or takes otherwise than it reads (parameter 2:
// "valeur prise ainsi", a number truncated, a count taken as a factor): the
// object, the word, the value and what is done with it. A warning; the
// command goes on with the value as the reference says.
void DEC_SIGNALER_SANS_EFFET(std::string_view objet, std::string_view mot, double x, std::string_view effet);
// The same for what is not a number: `quoi` names it ("dessin, CHARG sans
// numero").
void DEC_SIGNALER_SANS_EFFET(std::string_view quoi, std::string_view effet);
void DEC_SIGNALER_VALEUR_PRISE(std::string_view objet, std::string_view mot, double x, std::string_view prise);

// The real slots a handler marks "not given" with NaN (so that a word its
// grammar reads without a number is told apart): set back to 0 when the
// handler ends, whatever its way out, so that no mark is left in the shared
// slots for the next command.
class MarquesNonDonne {
 public:
  explicit MarquesNonDonne(std::initializer_list<int> slots) : slots_(slots.begin(), slots.end()) {}
  ~MarquesNonDonne();
  MarquesNonDonne(const MarquesNonDonne&) = delete;
  MarquesNonDonne& operator=(const MarquesNonDonne&) = delete;

 private:
  std::vector<int> slots_;
};

// Status returned by the interpreter after message 1096.
constexpr int DEC_STATUT_SYNTAXE = 100;

// ---- slot tables ----------------------------------------------------------
constexpr int DEC_NB_X = 120;     // TVD_X, TVD_XX
constexpr int DEC_NB_ICLE = 128;  // TVD_ICLE
constexpr int DEC_NB_IMSG = 17;   // TVD_IMSG
constexpr int DEC_NB_ITDIM = 16;  // TDM_ITDIM

// 1-based table of N values. TVD_X(3) reads and writes slot 3; span() hands
// the table to the interpreter.
template <class T, int N>
struct Tab1 {
  std::array<T, N> v{};
  T& operator()(int i) {
    assert(i >= 1 && i <= N);
    return v[size_t(i - 1)];
  }
  T operator()(int i) const {
    assert(i >= 1 && i <= N);
    return v[size_t(i - 1)];
  }
  static constexpr int taille() { return N; }
  std::span<T> span() { return std::span<T>(v); }
  operator std::span<T>() { return std::span<T>(v); }
  void effacer() { v.fill(T{}); }
};

extern Tab1<double, DEC_NB_X> TVD_X;             // numbers read by the grammar
extern Tab1<double, DEC_NB_X> TVD_XX;            // second real table, not touched by the interpreter
extern Tab1<std::int32_t, DEC_NB_ICLE> TVD_ICLE; // integer option slots
extern Tab1<std::int32_t, DEC_NB_IMSG> TVD_IMSG; // message flags
// Component map of the problem type, set by the computation-options command:
// entry k gives the position of direction k among the type's components, 0
// when the type lacks it.
extern Tab1<std::int32_t, DEC_NB_ITDIM> TDM_ITDIM;

// ---- pending token, text and list results ---------------------------------
// Tokens read and not yet consumed (0 or 1). The principal decoder leaves the
// command keyword pending; a handler lowers the count by one to consume it;
// 0 makes the next read take a new token.
extern std::int32_t DEC_NB_MOTS_EN_ATTENTE;
inline std::int32_t& DEC_NB_JETONS_EN_ATTENTE = DEC_NB_MOTS_EN_ATTENTE;

// Last text read by the grammar (-4 / -5): start in CAR and length. Decoders
// set the length to 0 before decoding.
extern std::int32_t DEC_POS_CHAINE;
extern std::int32_t DEC_LG_CHAINE;

// The command currently decoded (its keyword code), set by the principal
// decoder; the activation handler reads 68, 69 or 70 there.
extern std::int32_t DEC_CODE_COMMANDE;

// ---- state that travels with the decoding state ----------------------------
// Input-stack level words (entry of lg_entree integers in KA, from origine).
enum MotNiveau : int {
  NIV_UNITE = 1,           // 5 console, -1 drawing window, 10 + level a data file
  NIV_LG_NOM = 2,          // length of the file name (slot k of the names area)
  NIV_LG_TAMPON = 3,       // line-buffer length
  NIV_NUM_LIGNE = 4,       // lines read from the unit so far
  NIV_LIGNES_ENREG = 5,    // lines recorded when the level was left
  NIV_SAUV_LIGNE = 6,      // saved line number of the recorded level
  NIV_SAUV_POSITION = 7,   // saved read position of the recorded level
  NIV_BLOC1 = 8,           // block counters
  NIV_BLOC2 = 9,
  NIV_MACRO = 10,          // macro depth
  NIV_LG_LIGNE = 11,       // current-line length
  NIV_POSITION = 12,       // read position in the current line (0: nothing read)
  NIV_LG_ENTREE = 12
};

// The reader's state, plain data (saved and restored as it is).
struct EtatLecteur {
  // token state
  double dernier_nombre = 0;        // value of the last number token
  std::int32_t compteur_jetons = 0; // tokens read since start-up
  std::int32_t type = JETON_AUCUN;  // TypeJeton of the current token
  std::int32_t code = 0;            // keyword code, text length or error number
  std::int32_t position = 0;        // position in CAR of the token's text
  std::int32_t debut_zone_mot = 0;  // current-word area in CAR: start
  std::int32_t taille_zone_mot = 0; //   and size
  std::int32_t lg_mot = 0;          // length of the current word
  // run list / list area: count of the last list, origin in VA, capacity
  std::int32_t nb_liste = 0;
  std::int32_t origine_liste = 0;
  std::int32_t capacite_liste = 0;
  // external list zone (integers in KA)
  std::int32_t origine_liste_ext = 0;
  std::int32_t lg_liste_ext = 0;
  // input stack: entries in KA from origine_pile, NIV_LG_ENTREE words each
  std::int32_t origine_pile = 0;
  std::int32_t lg_entree = NIV_LG_ENTREE;
  std::int32_t nb_niveaux = 0;
  std::int32_t nb_max_niveaux = 0;
  std::int32_t debut_tampons = 0;   // first line buffer in CAR (level k at + (k-1) * lg_ligne)
  std::int32_t lg_ligne = 0;        // line-buffer length
  std::int32_t debut_noms = 0;      // names area in CAR: name of level k in slot k
  std::int32_t lg_nom = 0;          // length of one name slot
  // variables: table in KA (4 words each) and VA (one real each)
  std::int32_t origine_var_k = 0;
  std::int32_t origine_var_v = 0;
  std::int32_t nb_var = 0;
  std::int32_t nb_max_var = 0;
  std::int32_t debut_noms_var = 0;  // user variable names in CAR
  // sizes
  std::int32_t lg_max_texte = 0;    // longest text
  std::int32_t lg_max_mot = 0;      // longest word
  // text area of the grammar (-4, -5) in CAR
  std::int32_t debut_zone_texte = 0;
  // subtitle area in CAR (the run's instruction reader copies each
  // instruction's subtitle there, cut to the capacity)
  std::int32_t debut_sous_titre = 0;
  std::int32_t capacite_sous_titre = 0;
  std::int32_t lg_sous_titre = 0;
  // prompt
  std::int32_t echo_prompt = 1;     // continuation prompt written (1) or not (0)
  std::int32_t init = 0;            // 1 once DEC_INITIALISER_LECTEUR has run
  // pending token and text result, saved with the rest
  std::int32_t nb_en_attente = 0;
  std::int32_t pos_chaine = 0;
  std::int32_t lg_chaine = 0;
};
extern EtatLecteur DEC_ETAT_LECTEUR;

// The last list read (count, first index in VA) lives in DEC_ETAT_LECTEUR;
// these name it as the handlers do.
inline std::int32_t& DEC_LISTE_NB() { return DEC_ETAT_LECTEUR.nb_liste; }
inline std::int32_t& DEC_LISTE_ORIGINE() { return DEC_ETAT_LECTEUR.origine_liste; }

// The text and list results under the names the drawing decoders use:
// DEC_TEXTE_LU.position / .lg are DEC_POS_CHAINE / DEC_LG_CHAINE,
// DEC_LISTE_LUE.nb / .origine the count and first VA index of the last list.
struct TexteLu {
  std::int32_t& position;
  std::int32_t& lg;
};
struct ListeLue {
  std::int32_t& nb;
  std::int32_t& origine;
};
inline const TexteLu DEC_TEXTE_LU{DEC_POS_CHAINE, DEC_LG_CHAINE};
inline const ListeLue DEC_LISTE_LUE{DEC_ETAT_LECTEUR.nb_liste, DEC_ETAT_LECTEUR.origine_liste};

// After a grammar case that used the number it has just read: that number,
// when it is the pending token, is consumed; a word (one that ended a run of
// bare numbers, or that the grammar read ahead) stays pending for the next
// step of the grammar.
void DEC_CONSOMMER_NOMBRE();

// Copies the pending count and text result into DEC_ETAT_LECTEUR before the
// decoding state is saved, and back after it is restored.
void DEC_ETAT_VERS_SAUVEGARDE();
void DEC_ETAT_DEPUIS_SAUVEGARDE();

}  // namespace DEC_MOD
