// UNITES_MOD: the numbered file units of the program.
//
// Every file the program reads or writes is opened on a unit number, as the
// whole program speaks of units: 5 console input, 6 console output, 60 the
// parameter file, 61/62 the database files, 65 the error file, 66/67 the
// reader's scratch files, 80 and 98 run scratch files, 81 the listing, 10 +
// level the stacked data files. This module keeps the table unit -> open file.
//
// Two kinds of unit:
//   sequential  text lines; read lines arrive as Windows-1252 (UTF-8 input is
//               converted, a line that is not UTF-8 is taken as it is, a CR
//               before the LF is dropped); written lines leave as UTF-8.
//   direct      fixed-length unformatted records numbered from 1, read and
//               written with pread/pwrite.
// Units 5 and 6 are the console and are always there. Writing on a sequential
// unit that is not open opens "fort.N" in the working directory, as a Fortran
// unit would -- except the error-file unit 65, whose lines are dropped while
// no error file is open (no stray file appears).
//
// Module data: the table of open units. Callers: every subsystem that writes
// a listing or a scratch file, the reader, the database engine.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace UNITES_MOD {

// Units with a fixed role.
enum Unite : int {
  UNITE_CONSOLE_ENTREE = 5,
  UNITE_CONSOLE = 6,
  UNITE_PARAM = 60,
  UNITE_BASEIND = 61,
  UNITE_BASEDAT = 62,
  UNITE_ERREUR = 65,
  UNITE_TOLMBCL = 66,
  UNITE_TOLMLST = 67,
  UNITE_SCRATCH_80 = 80,
  UNITE_LISTING = 81,
  UNITE_SCRATCH_98 = 98,
};

// How a sequential unit is opened.
enum Acces : int {
  ACCES_LECTURE = 1,            // read only, the file must exist, at its start
  ACCES_LECTURE_ECRITURE = 2,   // read and write, created when missing, at its start
  ACCES_AJOUT = 3,              // read and write, created when missing, at its end
  ACCES_ECRITURE_NEUVE = 4,     // written from empty (an existing file is emptied)
  // Files written for the user or a reader (drawings, VTK files, listings,
  // error files), by the rule of QOR_FICHIER_ECRIT: a regular file or a new
  // name written under a temporary name beside it and renamed onto the name
  // when the unit is closed with every line written (a write that failed,
  // or a closing with deletion, removes the temporary file and leaves what
  // was under the name as it was); a device or a FIFO written through in
  // place; a link, a folder or another kind of file refused (the opening
  // fails, REFUS_OUVERTURE says why). A unit open for appending, opened
  // again for appending under the same name, goes on as it is.
  ACCES_PUBLICATION = 5,        // written from empty
  ACCES_PUBLICATION_AJOUT = 6,  // from a copy of the present file (a regular file; none: empty), at its end
};

// Status values.
enum Statut : int {
  UNITES_OK = 0,
  UNITES_FIN_FICHIER = -1,      // end of file on a read
  UNITES_ECHEC_OUVERTURE = 1,   // the file could not be opened
  UNITES_NON_OUVERTE = 2,       // the unit is not open (or not of the right kind)
  UNITES_ECHEC_ES = 3,          // a read or write failed
  UNITES_UNITE_INVALIDE = 4,    // unit number out of range or reserved (5, 6)
};

// Name of the file a unit without a name opens: "fort.N".
std::string NOM_DEFAUT(int unite);

// ---- open / close ---------------------------------------------------------
// Opens a sequential text file on the unit; a unit already open is closed
// first. An empty name opens "fort.N".
void OUVRIR_SEQUENTIEL(int unite, std::string_view nom, Acces acces, int& ier);
// Opens a direct-access file of records of lgrec bytes (created when missing;
// lecture_seule: an existing file, for reading only; nouveau: a file created
// here, never one already there nor a link, else UNITES_ECHEC_OUVERTURE).
void OUVRIR_DIRECT(int unite, std::string_view nom, std::int64_t lgrec, int& ier, bool lecture_seule = false,
                   bool nouveau = false);
// Closes the unit (nothing when it is not open); supprimer deletes its file.
// A unit opened for publication puts its file under its name here. False
// when the unit's writing failed (the failure is recorded as below) or its
// file could not be put under its name.
bool FERMER(int unite, bool supprimer = false);
// Closes every unit open for publication but `garder`, each file put
// under its name as FERMER does; false when one failed (recorded as below).
bool FERMER_PUBLICATIONS(int garder);
// Closes every unit (the console stays).
void FERMER_TOUT();

// ---- query ------------------------------------------------------------------
bool EST_OUVERTE(int unite);
// The system's error number of the last opening that failed (0: none).
int ERREUR_OUVERTURE();
// Why the last opening for publication was refused by the kind of file at
// its name ("c.ps est un lien symbolique"; "" when it was not refused).
std::string REFUS_OUVERTURE();
// Name of the file open on the unit ("" when not open).
std::string NOM(int unite);
// The stream of an open sequential unit (nullptr otherwise), for readers
// that parse a section of the file themselves (the dictionary of qor.par).
std::iostream* FLUX(int unite);
// Record length of a direct unit (0 when not a direct unit).
std::int64_t LONGUEUR_ENREG(int unite);

// ---- sequential I/O -----------------------------------------------------------
// Reads the next line (Windows-1252, without its end). ier: 0, UNITES_FIN_FICHIER
// at the end, UNITES_NON_OUVERTE. Unit 5 reads standard input.
void LIRE_LIGNE(int unite, std::string& ligne, int& ier);
// Writes one Windows-1252 line on the unit (a newline is added). Unit 6 is the
// console; a closed unit 65 drops the line; another closed unit opens fort.N.
void ECRIRE_LIGNE(int unite, std::string_view ligne);
// Goes back to the start of a sequential unit.
void REMBOBINER(int unite, int& ier);
// Flushes what is buffered on the unit (all units when unite <= 0).
void VIDER(int unite = 0);
// A sequential unit whose writing failed (a full disk, /dev/full) while
// writing, flushing or closing: its number, its file and the system's
// error number. Each unit's failure is kept once, until taken; false when
// none is waiting. The message layer reports them (the files above the
// units do not check each line they write). `non_remplace`, when given,
// tells a file written whole that could not take its name at its closing
// (what stood there is kept): its name and why, in the user's terms (see
// QOR_FICHIER_ECRIT::non_remplace); "" for a write that failed.
bool PRENDRE_ECHEC_ECRITURE(int& unite, std::string& nom, int& erreur, std::string* non_remplace = nullptr);

// ---- direct I/O ---------------------------------------------------------------
// Record irec (1-based) of n bytes at most lgrec. A record never written reads
// as zeros.
void LIRE_ENREG(int unite, std::int64_t irec, void* tampon, std::int64_t n, int& ier);
void ECRIRE_ENREG(int unite, std::int64_t irec, const void* tampon, std::int64_t n, int& ier);

}  // namespace UNITES_MOD
