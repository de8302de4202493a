// PRJ_PROJET_MOD: projects, named copies of the base's file pair.
//
// The program always works on base 1, BASEIND / BASEDAT in the working
// directory. A project P is the pair P.<index ext> / P.<data ext>
// (PRJ0_EXTENSION_MOD); it exists when its index file exists. Saving writes
// the decoding state into the base, closes it and copies it onto the
// project's files; opening copies the project's files over the base, reopens
// it and restores the decoding state (PRJ_LECTURE_PROJET_BD).
//
// Commands (the principal decoder dispatches them with their keyword pending;
// none returns a status: failures go through messages 1107, 1108, 1114 and
// 1123 to 1128):
//   284  PRJ_OUVERTURE_PROJET            show, name or open a project
//   329  PRJ_FERMER_ENREGISTRER_PROJET   save (action 3: reopen the base)
//   282  PRJ_FERMER_ENREGISTRER_PROJET   close, saving when asked (action 1)
//   152  PRJ_FERMER_ENREGISTRER_PROJET   end, saving when asked (action 2)
//   352  PRJ_DESTRUCTION_PROJET          erase a project or a file
//
// Safety of the files:
//   - a save seals the closed base (VLD_SCELLER_PAIRE: both files carry the
//     save's generation, the index file the prints of both), copies it onto
//     new files beside the project's (".nouveau"), synchronised, reads them
//     back against the base, then renames them into place, data first and
//     index last; a failed or differing copy leaves the previous project
//     whole and says so (message 1126), and the work stays as it was, unsaved;
//   - an opening takes the project's pair only when its seals agree; a save
//     stopped between its renames (the new data file in place, the new index
//     beside it) is completed from the file left beside, once that pair's
//     seals agree, and said (message 1136); a pair that is neither whole nor
//     completable is refused (message 1123); the copies are checked against
//     the seal in full before they replace the base. A pair written before
//     the seals opens unchecked, said once (message 1137), unless its state
//     says it was written by this version (then it is refused as damaged);
//   - the names of the listing and error files read back with a project are
//     confined to the run directory: a name that leads elsewhere is replaced
//     by its own file name there, and said (message 1138); the user gives the
//     path again in a command to write there;
//   - an opening copies the project onto new files beside the base, and only
//     then replaces the base; a failure before that leaves the base open and
//     unchanged; a failed restore of the state leaves a valid open base, does
//     not make the project current and marks the data as modified, so that
//     nothing saves the broken state over the project unasked;
//   - the question "> Projet deja existant, il va etre ecrase (O/N)" takes
//     only the yes keyword as yes: an empty or other answer is no.
//
// Module data: the flags PRJ_DONNEES_MODIFIEES and PRJ_FIN_AUTORISEE, the
// current project's name in CAR (PRJ_POS_NOM_COURANT, PRJ_LG_NOM_COURANT;
// length 0: no project); the flags and the name travel with the decoding
// state (rows 35 and 36 of "+j"). The extensions PRJ0_* and the size of the
// name zones are parameters of qor.par (QOR_PARAMETRES_MOD).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace PRJ_PROJET_MOD {

// ---- module data -------------------------------------------------------------------
constexpr std::int32_t PRJ_LG_MAX_NOM = 1024;
inline bool PRJ_DONNEES_MODIFIEES = false;  // changes not saved in a project
inline bool PRJ_FIN_AUTORISEE = true;       // the end command may end the run
inline bool PRJ_ECHEC_EN_COURS = false;     // the last save failed (the work kept, unsaved)
inline std::int32_t PRJ_LG_NOM_COURANT = 0;   // current project name: length (0: none)
inline std::int32_t PRJ_POS_NOM_COURANT = 0;  //   and start of its zone in CAR

// Called between the two renames of a save (data file in place, index file
// not yet), and before the first (both copies whole): tests stop the
// program there, or change what stands under the names.
inline std::function<void()> PRJ_ESSAI_ENTRE_RENOMMAGES;
inline std::function<void()> PRJ_ESSAI_AVANT_RENOMMAGES;

// The drawing mode's part in the project commands, filled by the drawing
// mode's installer; left empty, the program has no drawing mode: no save of
// the drawing environment, nothing to flag or reopen.
struct DessinProjet {
  std::function<bool()> MODE_ACTIF;           // the drawing environment is active (save mode -2)
  std::function<void()> QUESTION_EN_ATTENTE;  // a question of the close command waits
  std::function<void()> APRES_RESTAURATION;   // the state was restored: drawing outputs to reopen
};
inline DessinProjet PRJ_DESSIN;

// Keyword codes of the commands and their answers.
enum Code : int {
  CODE_FIN = QOR_MOTS_CLES::MOT_FINIR, CODE_FICHIER = QOR_MOTS_CLES::MOT_FICHIER,
  CODE_FERMER = QOR_MOTS_CLES::MOT_FERMER, CODE_OUI = QOR_MOTS_CLES::MOT_OUI,
  CODE_PROJET = QOR_MOTS_CLES::MOT_PROJET, CODE_MOT_285 = QOR_MOTS_CLES::MOT_CREER,
  CODE_ABANDON = QOR_MOTS_CLES::MOT_SOURIS, CODE_ENREGISTRER = QOR_MOTS_CLES::MOT_ENREGISTRER,
  CODE_DETRUIRE = QOR_MOTS_CLES::MOT_DETRUIRE, CODE_NON = QOR_MOTS_CLES::MOT_NON
};
// Actions returned to the principal decoder.
enum Action : int {
  ACTION_CONTINUER = 0,     // go on decoding
  ACTION_BASE_NEUVE = 1,    // open the default pair anew (empty), re-read the parameter file
  ACTION_FIN = 2,           // end the run
  ACTION_ROUVRIR_BASE = 3,  // reopen the default pair without creation
};
// Status of the helpers.
enum Statut : int {
  PRJ_OK = 0,
  PRJ_EXISTE_DEJA = 1,      // LOC_DEFINITION_RELECTURE_PROJET mode 1; LOC_COPIE_FICHIER: source missing
  PRJ_ABSENT = 2,           // the project does not exist
  PRJ_FICHIER_BASE_ABSENT = 3,
  PRJ_ECHEC_COPIE = 5,
};
// Status of PRJ_LECTURE_PROJET_BD beyond those of the state restore.
enum StatutRelecture : int { REL_PILE = 4, REL_FICHIER_ERREUR = 5, REL_LISTING = 6 };

// The current project's name ("" when none).
std::string PRJ_NOM_COURANT();
// Makes `nom` the current project (empty: none), cut to the zone's size;
// reserves the zone in CAR when the start-up has not. Status 0, or 1 when CAR
// has no room.
void PRJ_FIXER_NOM_COURANT(std::string_view nom, int& ier);

// ---- file helpers (names: their first n characters, trailing blanks ignored) ---
bool LOC_EXISTENCE_FICHIER(int n, std::string_view nom);
bool LOC_EXISTENCE_PROJET(int n, std::string_view nom);
// Project file names.
std::string PRJ_NOM_INDEX(std::string_view projet);
std::string PRJ_NOM_DONNEES(std::string_view projet);
// 0 erased; 1 missing, or open on a unit of the program (message 1117), or
// not erasable. `raison`, when given, says why in the user's terms (empty
// after message 1117).
int LOC_EFFACE_FICHIER(int n, std::string_view nom, std::string* raison = nullptr);
// Index file first (its failure leaves the data file alone), then data file.
int LOC_EFFACE_PROJET(int n, std::string_view nom, std::string* raison = nullptr);
// 0 copied (an existing target replaced once the copy is whole); 1 source
// missing; 3 copy failed.
int LOC_COPIE_FICHIER(int ns, std::string_view source, int nc, std::string_view cible);
// The copies that a killed save or opening left beside the files they were
// made for ("<file>.nouveau", "<file>.ancien"), removed from the run folder:
// those of the work base `cndex`, `cdata` (the run's own, under its lock) at
// once, and the projects' as PRJ_BALAYER_COPIES_PROJETS removes them. The
// count removed. Called at the start of a run.
int PRJ_BALAYER_COPIES(const std::string& cndex, const std::string& cdata);
// The copies beside the projects of folder `dossier` that no unfinished save
// needs to be completed (a save stopped between its renames keeps the file
// its opening completes it from), removed when they are the user's, regular
// files, unchanged for `age` seconds and held by no save (a save holds its
// copies from their making to their renames). A file of another name is
// left, whatever it ends with. The count removed.
int PRJ_BALAYER_COPIES_PROJETS(const std::string& dossier = ".", long age = QOR_AGE_PROVISOIRE_ABANDONNE);
// Mode 1: the base's files onto a new project (1 project exists, 3 a base
// file missing, 5 a copy failed). Other modes: the project's files onto the
// base's files (2 project missing, 5 a copy failed). Every copy goes to a new
// file beside its target and is renamed into place only when both copies are
// whole (data first, index last); a failure removes the new files and leaves
// the targets as they were.
int LOC_DEFINITION_RELECTURE_PROJET(int mode, int ni, std::string_view base_index, int nd,
                                    std::string_view base_donnees, int np, std::string_view projet);

// ---- commands ---------------------------------------------------------------------------
void PRJ_OUVERTURE_PROJET(int nbase, int unite_index, int lg_index, std::string_view cndex, int unite_donnees,
                          int lg_donnees, std::string_view cdata, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                          VUES::VueK KA);
void PRJ_FERMER_ENREGISTRER_PROJET(int nbase, int lg_index, std::string_view cndex, int lg_donnees,
                                   std::string_view cdata, int& action, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                   VUES::VueK KA);
void PRJ_DESTRUCTION_PROJET(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA);

// ---- resuming decoding after a run ----------------------------------------------------------
// Resets the whole block (taille bytes, user value) as one work-memory stack,
// restores the complete decoding state (mode 3), reopens the input stack
// (status 4), the error file (5) and the listing file (6) for appending, and
// marks the drawing workstations closed. Each step is tried even after an
// earlier one of the three reopenings failed; the first failure is returned.
void PRJ_LECTURE_PROJET_BD(std::int32_t taille, std::int32_t valeur_util, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                           VUES::VueV VA2, VUES::VueK KA, int& ier);
// Reopens the data files of the input stack at the line that follows the last
// one read. Status 0 or 1.
void PRJ_OUVRIR_PILE_FICHDONNEES(CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);

// ---- project listing -------------------------------------------------------------------------
// Lists on the listing unit the projects of the directory (lg 0: the working
// directory) under the title "--- LISTE DES PROJETS ---": one line per file
// whose name ends with "." and the index extension (case kept), five blanks
// and the name without its extension, in name order. The directory is read
// by the program itself. Status 0; 2 when the directory cannot be read.
void PRJ_LISTER_PROJETS(int unite, int lg, std::string_view chmn, CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);

}  // namespace PRJ_PROJET_MOD
