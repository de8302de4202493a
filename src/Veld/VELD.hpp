// VELD: the primitives of the keyed database engine.
//
// A base is a pair of files: the index file (header, key directory, entity
// dictionary) and the data file (one fixed-length record per stored block).
// The program works on base 1, the pair BASEIND / BASEDAT (units 61 / 62).
// Inside the base, named entities (connections such as "+MATERIAU") hold
// numbered sub-entities, each a run of typed values that its writer transfers
// and its reader transfers back in the same order and types.
//
// Life of a run:
//   VLD_DEPART_A_FROID_0(BD_TAILLE_BASE)   once: capacities and tables
//   VLD_DEPART_A_FROID()                  clears the engine state
//   VLD_OUVERTURE_BASE(...)               opens (or creates) the base
//     VLD_OUVERTURE_CONNEXION(1, slot, name, length, ier)
//       VLD_OUVERTURE_S_ENTITE(slot, number, mode, ier)
//         transfers (here or through VLD_MODULE::GEN_TRANSFERT)
//       VLD_FERMETURE_S_ENTITE(ier)
//     VLD_FERMETURE_CONNEXION(slot, ier)
//   VLD_FERMETURE_BASE(1, ier)
//   VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI()  at the end
//
// Conventions:
//   - Every primitive ends with a status: 0 success, -1 failure. The reason
//     is the last local code, read with VLD_EXT_CODE_ERREUR() and kept until
//     the next primitive starts; VLD_TEXTE_ERREUR gives its text. Nothing is
//     printed unless the automatic report switch is on.
//   - Names are Windows-1252 bytes, taken as their first `lg` characters and
//     padded with blanks to 256; keys order names as unsigned bytes.
//   - Connection slots are 1..15, sub-entity and block numbers start at 1.
//   - One sub-entity is open at a time in the whole engine.
//   - While the base is open the index file is locked (flock) and its header
//     says "not closed"; a second run is refused (code 14), and a base left
//     open by a killed run is refused at its next opening (code 4).
//
// The engine sits below the message layer: it prints only its own texts, to
// the console (TEXTE_MOD::ECRIRE_CONSOLE) or through a line writer the caller
// gives.
#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Veld/VLD_COM_MOD.hpp"

// ---- cold start, errors and statistics ------------------------------------------

// First step of the cold start, once per run: capacities from the database
// size S (megabytes of the parameter file, raised to 1024) and allocation of
// the tables (about 36.5 MiB for S = 1024).
void VLD_DEPART_A_FROID_0(std::int32_t bd_taille_base);
// Clears the engine state: base 1 not open, every slot free, no sub-entity
// open, report switch off, error context cleared. A base left open is
// abandoned: nothing is written back (its header stays "not closed") and its
// files are released. Never fails.
void VLD_DEPART_A_FROID();
// The last local code (0 when the last primitive succeeded).
std::int32_t VLD_EXT_CODE_ERREUR();
// Sets the automatic report switch: when on, every recorded failure prints
// the access-error report at once.
void VLD_APPEL_ERREUR_ACCES(bool rapport_automatique);

// Writes one line of text (Windows-1252, no newline).
using VLD_ECRIVAIN = std::function<void(std::string_view)>;
// The access-error report: primitive name, local code and the 18 fields of the
// error context, 19 lines, to the console or to the writer given.
void VLD_ERREUR_ACCES(int primitive, int code);
void VLD_ERREUR_ACCES(int primitive, int code, const VLD_ECRIVAIN& ecrire);
// The engine's own text for a local code of a primitive, for instance
// (2, 4): the base was not closed by the run that opened it. Empty for an
// unknown pair.
std::string VLD_TEXTE_ERREUR(int primitive, int code);
// The text of the last recorded failure, with its detail (base full,
// dictionary full, system error); empty when the last code is 0.
std::string VLD_TEXTE_DERNIERE_ERREUR();

// The six counters of the base named in the error context: key capacity,
// active keys, erased keys, dictionary capacity, entries in use, freed entries.
void VLDEDT(std::int32_t& nb_cles, std::int32_t& nb_actives, std::int32_t& nb_effacees,
            std::int32_t& nb_dico, std::int32_t& nb_dico_actives, std::int32_t& nb_dico_effacees);
// The two console lines of the statistics command, in free format:
// "nb total cles  , nb activees, nb effacees" and
// "nb entrees dico, nb activees, nb effacees", each followed by its counters.
void VLD_ECRIRE_STATISTIQUES(const VLD_ECRIVAIN& ecrire);

// ---- bases ------------------------------------------------------------------------

// Opens base nbase (only 1) on its index and data files, after writing a new
// empty base into the index file when `creation` is true (the former data file
// is then deleted). Units are the program's numbers for the two files (61, 62).
// Local codes: 13 base not 1, 12 already open, 11 / 10 negative unit, 9 equal
// units, 6 index file cannot be opened or written, 14 the base is locked by
// another run, 5 header unreadable or inconsistent, 4 base not closed by the
// run that opened it, 15 base larger than this run's tables (raise the
// database size of the parameter file), 3 key record unreadable or holding
// slot or entry numbers outside the base, 2 header not rewritten, 1 data file
// cannot be opened.
void VLD_OUVERTURE_BASE(bool creation, int nbase, int unite_index, int lg_index,
                        std::string_view nom_index, int unite_data, int lg_data,
                        std::string_view nom_data, int& ier);
// Writes the changed part of the directory and dictionary, then the header
// with the closed flag, and closes both files. Codes: 6 base not 1, 5 base not
// in state 1 (not open, or a connection active), 4 key record not written,
// 3 header not written, 2 / 1 index / data file not closed.
void VLD_FERMETURE_BASE(int nbase, int& ier);
// Writes base 1 back and closes it whatever connections are active; does
// nothing when no base is open. A write failure stops the program.
void VLD_SAUVEGARDE_BASES();
// Copies a file keeping its holes: only the data regions are read and written
// (SEEK_DATA / SEEK_HOLE, and all-zero blocks are left as holes), so copying a
// base costs in proportion to what it holds. An existing target is replaced
// (a link under its name is not followed: ELOOP);
// with `synchroniser` the target is flushed to disk before returning.
// ier = 0, or the system's error number.
// Compares two files byte for byte, holes reading as zeros, reading only the
// data regions of each (so a sparse base costs what it holds): 0 the same
// bytes, 1 they differ (in size or in a byte), or the system's error number.
int VLD_COMPARER_FICHIERS_CREUX(const std::string& a, const std::string& b);
void VLD_COPIE_FICHIER_CREUX(const std::string& source, const std::string& cible, int& ier,
                             bool synchroniser = true);
// Removes a file: 0, or the system's error number (ENOENT when there is
// none). The name goes before the return; a large file (256 KiB or more
// allocated, one name) is first renamed to a hidden name beside it,
// ".<name>.a-effacer.<process>.<n>", and its blocks are freed by a process
// detached from the run, which also removes such names left by a removal
// that did not end. Freeing a sparse base's records is slow on some disks
// (seconds), and nothing the run does waits for it.
int VLD_EFFACER_FICHIER(const std::string& chemin);
// Waits at most attente_ms for the freeings apart this run started to end
// (a disk filled by the previous base gets its room back): whether any was
// still under way.
bool VLD_ATTENDRE_LIBERATIONS(int attente_ms);
// Renames `de` to `vers`, replacing the file `vers` names: 0, or the
// system's error number (nothing changed). A large file replaced is freed
// as VLD_EFFACER_FICHIER frees it; `vers` names the old file or the new one
// at every instant.
int VLD_REMPLACER_FICHIER(const std::string& de, const std::string& vers);

// Whether the regular file `chemin` (no link followed) begins with an index
// header this engine can have written (closed or not, whatever its size):
// the index file of a base or a project, not some other file.
bool VLD_EST_INDEX(const std::string& chemin);

// ---- seal of a closed pair ----------------------------------------------------------
// A pair saved as one unit carries a seal in bytes its formats leave empty
// (never read by the engine): the data file, past the words of its first
// record, its save generation; the index file, past its header, the same
// generation, the size and print of the data file and the size and print of
// the index file itself (its seal left out). The prints are taken over the
// content, holes read as zeros, so a sparse copy keeps them. A pair whose
// seals agree and whose content gives the prints back is exactly the pair
// that was sealed together; one changed byte in either file, or files of two
// saves, are told.
enum VLD_EtatSceau : int {
  SCEAU_VALIDE = 0,           // sealed together, content as sealed
  SCEAU_ABSENT = 1,           // neither file sealed (a pair written before the seals)
  SCEAU_INDEX_ABSENT = 2,     // the data file sealed, the index file not
  SCEAU_DONNEES_ABSENT = 3,   // the index file sealed, the data file not
  SCEAU_GENERATIONS = 4,      // the files of two different saves
  SCEAU_INDEX_ALTERE = 5,     // the index file (or its seal) differs from its print
  SCEAU_DONNEES_ALTEREES = 6, // the data file differs from the print of the index seal
  SCEAU_ILLISIBLE = 7,        // a file cannot be read (erreur: the system's error number)
};
struct VLD_SCEAU {
  int etat = SCEAU_ABSENT;
  std::uint64_t generation_index = 0;    // 0: no seal in that file
  std::uint64_t generation_donnees = 0;
  int erreur = 0;
};
// Seals the closed pair with generation g (> 0). ier = 0, or the system's
// error number (EINVAL when the index header is not one of this engine's
// with records long enough for the seal).
void VLD_SCELLER_PAIRE(const std::string& index, const std::string& donnees, std::uint64_t generation, int& ier);
// The seals of a pair read, without the prints: SCEAU_VALIDE there means
// only that both files carry the same generation.
VLD_SCEAU VLD_LIRE_SCEAUX(const std::string& index, const std::string& donnees);
// The seals read and the whole content of both files checked against them.
VLD_SCEAU VLD_VERIFIER_SCEAUX(const std::string& index, const std::string& donnees);

// ---- connections and sub-entities ---------------------------------------------------

// Opens entity `nom` (first lg characters, 1..256) on slot 1..15 of the base.
// Codes: 6 base not 1, 5 base not open, 4 slot outside 1..15, 3 slot active,
// 2 bad length, 1 name already open on another slot.
void VLD_OUVERTURE_CONNEXION(int nbase, int connexion, std::string_view nom, int lg, int& ier);
// Opens sub-entity `numero` of the connection in access mode 1 writing new,
// 2 erasing, 3 reading or 4 updating. Codes: 6 a sub-entity is open,
// 5 slot outside 1..15, 4 slot not active, 3 number out of range, 2 bad mode,
// 1 block 1 missing (mode 3: nothing is opened) or nothing to erase (mode 2:
// the sub-entity stays open).
void VLD_OUVERTURE_S_ENTITE(int connexion, int numero, int acces, int& ier);
// Closes the open sub-entity. Writing modes store the last block; mode 4 then
// erases the blocks left over from a longer earlier version. After a failed
// transfer in a writing mode the record is not kept: what this opening wrote
// is withdrawn (mode 4: the whole sub-entity, as its old version is no longer
// whole) and the status is -1. Codes: 3 nothing open, 2 block limit, 1 block
// write failed or an earlier transfer failed. The sub-entity is closed on
// every path.
void VLD_FERMETURE_S_ENTITE(int& ier);
// Closes a sub-entity opened in updating mode 4 as VLD_FERMETURE_S_ENTITE
// does, but keeping the stored words after those written: the block where
// the writing stopped keeps its stored words past that point (zeros when
// the stored version has no such block) and no later block is erased. Other
// modes close as VLD_FERMETURE_S_ENTITE. Codes the same (1 also when the
// stored block cannot be read, the write then withdrawn as a failed one is).
void VLD_FERMETURE_S_ENTITE_PARTIELLE(int& ier);
// Closes the open sub-entity discarding a write in progress: mode 1 erases
// the blocks it wrote; mode 4 erases the whole sub-entity once a block of it
// has been rewritten (before that the old version is intact and kept).
// Reading and erasing modes just close. Code: 3 nothing open.
void VLD_ABANDON_S_ENTITE(int& ier);
// Frees a connection slot. Codes: 3 a sub-entity is open, 2 slot outside
// 1..15, 1 slot not active.
void VLD_FERMETURE_CONNEXION(int connexion, int& ier);
// State of the base (0 closed, 1 open, 2 with connections) and, when open,
// its description: title length, index unit, data unit, record length in
// words, key capacity, active keys, erased keys, dictionary capacity, entries
// in use, freed entries. Code 1: base not 1.
void VLD_ETAT_BASE(int nbase, std::int32_t& etat, std::array<std::int32_t, 10>& description,
                   int& ier);
// Active flag of a slot and, when active, its base and its 256-character name.
// Code 1: slot outside 1..15.
void VLD_ETAT_CONNEXION(int connexion, std::int32_t& actif, std::int32_t& nbase, std::string& nom,
                        int& ier);
// Access mode of the open sub-entity (0 none) and, when one is open, its
// base, slot and number. Leaves the last local code alone.
void VLD_ETAT_S_ENTITE(std::int32_t& acces, std::int32_t& nbase, std::int32_t& connexion,
                       std::int32_t& numero);

// ---- value transfers ----------------------------------------------------------------
// Each moves n contiguous values between the caller and the open sub-entity:
// into it in modes 1 and 4, out of it in mode 3. A sub-entity is the run of
// its values' 4-byte words cut into blocks of W words; integers, 4-byte reals
// and logicals take one word, 8-byte reals and complexes two (low word
// first), each character one (its byte in the low byte). Logicals are stored
// as -1 / 0 and read back by bit 0. Codes: 4 no sub-entity open (or mode 2),
// 3 n < 0, 2 block limit reached, 1 block write failed or block missing.
void VLD_TRANSFERT_ENTIER(std::int32_t* valeurs, std::int32_t n, int& ier);
void VLD_TRANSFERT_REEL_S(float* valeurs, std::int32_t n, int& ier);
void VLD_TRANSFERT_REEL_D(double* valeurs, std::int32_t n, int& ier);
void VLD_TRANSFERT_COMPLEXE(std::complex<float>* valeurs, std::int32_t n, int& ier);
void VLD_TRANSFERT_LOGIQUE(bool* valeurs, std::int32_t n, int& ier);
void VLD_TRANSFERT_CARACTERE(char* valeurs, std::int32_t n, int& ier);
// Reading mode: passes over n values of a type (1 integer, 2 real, 3 double,
// 4 complex, 5 logical, 6 character); blocks passed over whole are not read.
// Codes: 5 not reading, 4 bad type, 3 n < 0, 2 block limit, 1 block missing.
void VLD_SAUT_EN_LECTURE(int type, std::int32_t n, int& ier);

// ---- fingerprint of the transfers ----------------------------------------------------
// From VLD_EMPREINTE_DEMARRER, every word moved by a transfer (values written
// or read back, not those passed over by a skip) is folded into a 64-bit
// print, in transfer order, until VLD_EMPREINTE_ARRETER gives the print and
// the number of words. A writer and a reader walking the same values get the
// same print; one stored word changed gives another print.
void VLD_EMPREINTE_DEMARRER();
void VLD_EMPREINTE_ARRETER(std::uint64_t& empreinte, std::int64_t& nb_mots);
// Leaves the transfers out of a print being made (true) or takes them again
// (false): for values that one of the two walks does not make. Returns
// whether they were left out before.
bool VLD_EMPREINTE_SUSPENDRE(bool suspendre);

// ---- entity queries and massive erasure -----------------------------------------------
// A name range CLE1..CLE2 runs from CLE1 padded with blanks to CLE2 padded
// with "~": with CLE1 = CLE2 = a prefix it holds every name that continues the
// prefix with characters from the blank to "~". `existe` is -1 for yes, 0 no.

// Erases every sub-entity of every entity of the range. Codes: 6 base not 1,
// 5 base not open, 4 / 3 bad CLE1 / CLE2 length, 2 CLE1 after CLE2, 1 nothing
// erased.
void VLD_EFFACEMENT_MASSIF(int nbase, std::string_view cle1, int lg1, std::string_view cle2,
                           int lg2, int& ier);
// Codes: 3 base not 1, 2 base not open, 1 bad length.
void VLD_EXISTENCE_ENTITE(int nbase, std::string_view nom, int lg, std::int32_t& existe,
                          int& ier);
// Codes: 3 slot outside 1..15, 2 slot not active, 1 number out of range.
void VLD_EXISTENCE_S_ENTITE(int connexion, int numero, std::int32_t& existe, int& ier);
// The same two tests with a logical answer, for callers that hold one; on
// failure `existe` is left as it was.
void VLD_EXISTENCE_ENTITE(int nbase, std::string_view nom, int lg, bool& existe, int& ier);
void VLD_EXISTENCE_S_ENTITE(int connexion, int numero, bool& existe, int& ier);
// The distinct entity names of the range, in key order: `nb` is their count,
// the first min(nb, L, liste.size()) go into `liste` (256 characters each).
// Codes: 6 base not 1, 5 base not open, 4 / 3 bad lengths, 2 CLE1 after CLE2,
// 1 L < 0.
void VLD_LISTAGE_ENTITES(int nbase, std::string_view cle1, int lg1, std::string_view cle2,
                         int lg2, int L, std::int32_t& nb, std::span<std::string> liste,
                         int& ier);
// The sub-entity numbers of the connection between numero1 and numero2, in
// ascending order: `nb` is their count, the first min(nb, L, liste.size()) go
// into `liste`. Codes: 6 slot outside 1..15, 5 slot not active, 4 / 3 number
// out of range, 2 numero2 < numero1, 1 L < 0.
void VLD_LISTAGE_S_ENTITES(int connexion, int numero1, int numero2, int L, std::int32_t& nb,
                           std::span<std::int32_t> liste, int& ier);
// Relation 1 the entity itself, 2 the first at or after the name, 3 the first
// after it; `trouve` gets its 256-character name. Codes: 5 base not 1, 4 base
// not open, 3 bad length, 2 bad relation, 1 empty base or not found.
void VLD_RECHERCHE_ENTITE(int nbase, std::string_view nom, int lg, int relation,
                          std::string& trouve, int& ier);
// Relation 1 sub-entity n itself, 2 the first numbered n or more, 3 the first
// numbered more than n. Codes: 5 slot outside 1..15, 4 slot not active,
// 3 number out of range, 2 bad relation, 1 empty base or not found.
void VLD_RECHERCHE_S_ENTITE(int connexion, int numero, int relation, std::int32_t& trouve,
                            int& ier);
