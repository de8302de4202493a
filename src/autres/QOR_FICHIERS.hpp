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

#include <functional>
#include <string>
#include <string_view>

struct stat;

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
// Copies source onto cible as QOR_FICHIER_ECRIT writes it (a link, a folder
// or a special file under cible: refused, left as it is; a regular file
// replaced only once the copy is complete, keeping its mode); runs of zero
// blocks are left as holes. Status 0 or 1.
void QOR_COPIE_FICHIER(std::string_view source, std::string_view cible, int& ier);
// A new file beside `nom` (in its folder), named "<nom>.~qorXXXXXX", created
// here with O_EXCL (never a link followed), with the mode the umask gives a
// new file: its descriptor, its name in `provisoire`; -1 (errno set) when it
// cannot be made. A file name that leaves no room for the 11 characters of
// the mark is shortened in the temporary name (never in `nom`), so every
// name the file system takes can be written. The descriptor holds an
// exclusive flock on the file, which marks it in use for
// QOR_BALAYER_PROVISOIRES: a writer keeps it (or a dup of it) open until
// the file is renamed or removed.
int QOR_CREER_FICHIER_PROVISOIRE(const std::string& nom, std::string& provisoire);
// `nom` with its last part cut (at a character's start) so that `ajout`
// more bytes fit the longest name its folder's file system takes; `nom`
// itself when they fit (or when the limit leaves no room for them at all).
std::string QOR_NOM_POUR_AJOUT(const std::string& nom, std::size_t ajout);
// Age (seconds since its last change) past which a temporary file that no
// writer holds is taken as the leftover of a killed run.
constexpr long QOR_AGE_PROVISOIRE_ABANDONNE = 3600;
// Removes from folder `dossier` (the working directory by default) the
// leftover temporary files of QOR_CREER_FICHIER_PROVISOIRE: names
// "<name>.~qorXXXXXX" (six letters or digits) that are regular files (no
// link followed, no directory), owned by the user, unchanged for `age`
// seconds or more and held by no writer (their flock free). A folder that is
// a link is not entered. The count removed.
int QOR_BALAYER_PROVISOIRES(long age = QOR_AGE_PROVISOIRE_ABANDONNE, const std::string& dossier = ".");
// The same sweep for the leftovers of another writer: the files of folder
// `dossier` whose entry name `candidat` accepts, each removed only on the
// same conditions (a regular file of the user's, unchanged for `age`
// seconds, held by no process: its flock free). The count removed.
int QOR_BALAYER_FICHIERS(const std::string& dossier, const std::function<bool(const std::string&)>& candidat,
                         long age = QOR_AGE_PROVISOIRE_ABANDONNE);
// The sweep of the folders the program writes into: every folder this
// process has written into through QOR_FICHIER_ECRIT (the VTK folder, a
// drawing folder), and the working directory; not their sub-folders, which
// hold the user's own files. The count removed.
int QOR_BALAYER_DOSSIERS_ECRITS(long age = QOR_AGE_PROVISOIRE_ABANDONNE);
// Writes `contenu` as the whole file `nom`, through QOR_FICHIER_ECRIT. False,
// with errno, when it fails or is refused (EPERM for a name that is no
// regular file, device or FIFO; ENXIO for a FIFO without reader), `raison`
// then saying why in the user's terms: nothing is changed under the name
// and nothing left beside it. `en_place`, when given, tells whether it was
// written through a device or a FIFO (its reader has it: nothing is kept);
// `refuse` whether the name was refused for what stands there (a link, a
// folder, a read-only file, ...: `raison` then names it, as
// QOR_FICHIER_ECRIT::refus does) rather than failed.
bool QOR_PUBLIER_FICHIER(const std::string& nom, std::string_view contenu, std::string* raison = nullptr,
                         bool* en_place = nullptr, bool* refuse = nullptr);
// Creates the directory (and its parents); an existing one is fine. Status 0
// or 1, `raison` then saying why in the user's terms when it is given.
void QOR_MKDIR(std::string_view chemin, int& ier, std::string* raison = nullptr);
// Name with trailing blanks removed and "\" turned into "/".
std::string QOR_NOM_FICHIER(std::string_view nom);

// ---- writing a file under its name ------------------------------------------------
// Every file the program writes for its user or a reader (drawings of every
// plotter language, VTK files, the printer's document, listings, error
// files, copies) reaches its name by one rule, after what stands there now
// (its own entry: a link is never followed):
//   nothing, or a regular file   written under a temporary name beside it
//                                (QOR_CREER_FICHIER_PROVISOIRE) and renamed
//                                onto the name when complete; a new file
//                                takes the mode the umask gives, a replaced
//                                file keeps its own permissions; a file the
//                                user may not write is refused;
//   a character device, a FIFO   written through, in place: no temporary,
//                                no rename (a FIFO needs its reader);
//   a link, a folder, any other  refused: left as it is, nothing replaced.
enum QOR_FICH_Genre : int {
  QOR_GENRE_ABSENT = 0,     // no file under the name
  QOR_GENRE_ORDINAIRE = 1,  // a regular file
  QOR_GENRE_SPECIAL = 2,    // a character device or a FIFO
  QOR_GENRE_REFUSE = 3,     // a symbolic link, a directory, a socket, a block device
};
// What stands under `nom`; for anything but nothing, `quoi` names it in the
// user's terms ("un fichier ordinaire", "un lien symbolique", "un
// repertoire", "un peripherique", "un tube", ...). An entry that cannot be
// looked at (a folder that cannot be searched) is refused, `quoi` saying why.
QOR_FICH_Genre QOR_GENRE_FICHIER(const std::string& nom, std::string* quoi = nullptr);

// Why the user may not write or replace the regular file `nom` ("" when he
// may, or when it is no regular file): its mode and owner as an opening for
// writing judges them (root may write any file), and a sticky folder's rule
// (another user's file there cannot be renamed over). Such a file is refused
// like a name of a refused kind, never replaced: "c.lis est protege en
// ecriture".
std::string QOR_ECRITURE_INTERDITE(const std::string& nom);
// Gives the new file open on `fd` the permissions (and, where the process
// may give them, the owner and group) of the regular file described by
// `remplace` (its lstat), which it is to replace; through the descriptor,
// so that what is changed is the file written, whatever its name leads to.
void QOR_GARDER_DROITS(int fd, const struct stat& remplace);
// The same by names: the regular file `nouveau` (its own entry, no link
// followed) takes those of the regular file `remplace`; nothing when either
// is no regular file.
void QOR_GARDER_DROITS(const std::string& nouveau, const std::string& remplace);

// A file being written for its name by the rule above. States:
//   closed --ouvrir--> open --achever--> closed (the file under its name)
//                           --abandonner / destruction--> closed (the name as it was)
class QOR_FICHIER_ECRIT {
 public:
  QOR_FICHIER_ECRIT() = default;
  ~QOR_FICHIER_ECRIT() { abandonner(); }
  QOR_FICHIER_ECRIT(QOR_FICHIER_ECRIT&& autre) noexcept;
  QOR_FICHIER_ECRIT& operator=(QOR_FICHIER_ECRIT&& autre) noexcept;
  QOR_FICHIER_ECRIT(const QOR_FICHIER_ECRIT&) = delete;
  QOR_FICHIER_ECRIT& operator=(const QOR_FICHIER_ECRIT&) = delete;

  // Opens `nom` for writing. ajout: a regular file's present content is
  // copied first and the writing goes on at its end (a special file is
  // written through as it is). speciaux false refuses devices and FIFOs too
  // (a file that must be read back, as a project's). False when it cannot
  // be written: errno the system's error (EPERM for a refused kind, ENXIO
  // for a FIFO that no reader opened within a second) and refus() the
  // user's words for a refused kind ("c.ps est un lien symbolique").
  bool ouvrir(const std::string& nom, bool ajout = false, bool speciaux = true);
  // The descriptor written (-1 when not open).
  int fd() const { return fd_; }
  // Whether the file is written in place (a device or a FIFO).
  bool en_place() const { return en_place_; }
  const std::string& nom() const { return nom_; }
  // Why the last opening was refused ("" when it was not a refusal).
  const std::string& refus() const { return refus_; }
  // Puts the written file under its name (a temporary renamed, a special
  // file closed). False, with errno, when closing or renaming failed: the
  // name then keeps what it had and no temporary is left.
  bool achever();
  // After an achever() that failed with the file written whole: why it did
  // not take its name, with the name ("c.lis (Permission denied)": the
  // rename refused; "c.ps est un lien symbolique": planted meanwhile); ""
  // when the failure was in the writing itself.
  const std::string& non_remplace() const { return non_remplace_; }
  // Drops what was written: the temporary removed, the name as it was.
  void abandonner();

 private:
  std::string nom_, provisoire_, refus_, non_remplace_;
  int fd_ = -1;
  bool en_place_ = false;
};

// The cause of a failed write or opening, in the user's terms: the disk
// full, the quota spent, the process's file-size limit with its value
// (ulimit -f), else the system's text.
std::string QOR_TEXTE_ERREUR_FICHIER(int erreur);

// ---- work files and run lock ----------------------------------------------------
// The work files a run leaves in its working directory; deleted at the start
// and at the end of every run.
const char* const* QOR_FICHIERS_TRAVAIL(int& nb);
// Deletes every work file of the working directory that exists, the
// private exchange folders of child programs (qor_echange_XXXXXX) and the
// abandoned temporary files a killed run left in every folder the program
// writes into (QOR_BALAYER_DOSSIERS_ECRITS). Called with the run lock held.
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
// True when the file is in use by the run: a name being written through
// QOR_FICHIER_ECRIT (the listing, the error file, a drawing: its temporary
// file holds what goes under the name), or an existing file that is one of
// the run's own or that the process holds open (data files being read, the
// base files), whatever name leads to it.
bool QOR_FICHIER_EN_USAGE(std::string_view nom);
