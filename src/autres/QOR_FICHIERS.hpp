// File helpers of the program: opening files on numbered units, copying a
// file, making a directory, the work files and the run lock.
//
// Names are given as (length, text): the first `lg` characters of `nom` are
// the name (trailing blanks removed); a name longer than 1024 characters is
// refused with status 1. The openers return the opening's status (0 on
// success). Both "/" and "\" are accepted as separators in names.
//
// Callers: the reader (scratch files 66/67, data files), the database and
// project layers (copy, mkdir), the run drivers (scratch units 80, 98), the
// start-up (work files, lock).
#pragma once

#include <string>
#include <string_view>

// Status values of these routines.
enum QOR_FICH_Statut : int {
  QOR_FICH_OK = 0,
  QOR_FICH_NOM_TROP_LONG = 1,   // name length above 1024
  QOR_FICH_ECHEC = 2,           // the file could not be opened / copied / created
  QOR_FICH_GENRE_INCONNU = 3,   // record-length kind not in 1..5
};

constexpr int QOR_FICH_LG_NOM_MAX = 1024;

// ---- openers ----------------------------------------------------------------
// Direct-access unformatted scratch file: record length = nb x 1 (kinds 1, 2),
// x 4 (kinds 3, 4), x 8 (kind 5) bytes. lg < 1 opens the unit's default file
// "fort.N". Status 1 for a long name, 3 for an unknown kind, 2 when the file
// cannot be opened.
void QOR_OUVRIR_FICH_TMPNONFORMATEACCESDIRECT(int unite, int genre, int nb, int lg, std::string_view nom,
                                              int& ier);
// Sequential formatted, read only, at its start.
void QOR_OUVRIR_FICH_LECTSEUL(int unite, int lg, std::string_view nom, int& ier);
// Sequential formatted, read and write, created when missing, at its start.
void QOR_OUVRIR_FICH_LECTECRIT_DEBUT(int unite, int lg, std::string_view nom, int& ier);
// Sequential formatted, read and write, created when missing, at its end.
void QOR_OUVRIR_FICH_LECTECRIT_FIN(int unite, int lg, std::string_view nom, int& ier);
// Sequential formatted, at its end, for appending (same as LECTECRIT_FIN).
void QOR_OUVRIR_FICH_FINFICHIER(int unite, int lg, std::string_view nom, int& ier);

// ---- file system --------------------------------------------------------------
// Copies source onto cible (an existing target is replaced, only once the copy
// is complete); runs of zero blocks are left as holes. Status 0 or 1.
void QOR_COPIE_FICHIER(std::string_view source, std::string_view cible, int& ier);
// A new file beside `nom` (in its folder), named "<nom>.qor-XXXXXX", created
// here with O_EXCL (never a link followed), mode 0644: its descriptor, its
// name in `provisoire`; -1 (errno set) when it cannot be made. The
// descriptor holds an exclusive flock on the file, which marks it in use
// for QOR_BALAYER_PROVISOIRES: a writer keeps it (or a dup of it) open
// until the file is renamed or removed.
int QOR_CREER_FICHIER_PROVISOIRE(const std::string& nom, std::string& provisoire);
// Age (seconds since its last change) past which a temporary file that no
// writer holds is taken as the leftover of a killed run.
constexpr long QOR_AGE_PROVISOIRE_ABANDONNE = 3600;
// Removes from the working directory the leftover temporary files of
// QOR_CREER_FICHIER_PROVISOIRE: names "<name>.qor-XXXXXX" (six letters or
// digits) that are regular files (no link followed, no directory),
// owned by the user, unchanged for `age` seconds or more and held by no
// writer (their flock free). Other folders are never looked at. The count
// removed.
int QOR_BALAYER_PROVISOIRES(long age = QOR_AGE_PROVISOIRE_ABANDONNE);
// Writes `contenu` as the whole file `nom`: into a file made by
// QOR_CREER_FICHIER_PROVISOIRE, renamed onto the name once complete (a link
// under the name is replaced, not followed). False, with errno, when it
// fails: nothing is then changed under the name and nothing left beside it.
bool QOR_PUBLIER_FICHIER(const std::string& nom, std::string_view contenu);
// Creates the directory (and its parents); an existing one is fine. Status 0 or 1.
void QOR_MKDIR(std::string_view chemin, int& ier);
// Name with trailing blanks removed and "\" turned into "/".
std::string QOR_NOM_FICHIER(std::string_view nom);

// ---- work files and run lock ----------------------------------------------------
// The work files a run leaves in its working directory; deleted at the start
// and at the end of every run.
const char* const* QOR_FICHIERS_TRAVAIL(int& nb);
// Deletes every work file of the working directory that exists, the
// private exchange folders of child programs (qor_echange_XXXXXX) and the
// abandoned temporary files (QOR_BALAYER_PROVISOIRES) a killed run left
// there. Called with the run lock held.
void QOR_SUPPRIMER_FICHIERS_TRAVAIL();
// Takes the run lock of the working directory: an exclusive flock on the
// directory itself, which no file deletion can take away, held until
// QOR_LIBERER_VERROU or the end of the process. Status 0, or 1 when another
// run holds it, 2 when the directory cannot be opened or locked.
void QOR_VERROUILLER_REPERTOIRE(int& ier);
void QOR_LIBERER_VERROU();

// ---- files in use -----------------------------------------------------------------
// True when the file is one of the run's own: a work file of the working
// directory or the default base (BASEIND, BASEDAT), whether it exists or not.
bool QOR_FICHIER_DE_TRAVAIL(std::string_view nom);
// True when the file exists and is in use by the run: one of its own files,
// or any file the process holds open (data files being read, the listing,
// the error file, the base files), whatever name leads to it.
bool QOR_FICHIER_EN_USAGE(std::string_view nom);
