// Child programs of qor: started from an argument vector, never through a
// shell, with their input and output redirected by the caller, and waited for.
//
// Used for the sparse solver program, the Voronoi program and the print
// spooler. Only the user's own operating-system command runs a shell, and it
// does not come here.
//
// The exchange files of one call live in a private folder of the working
// directory (QOR_REPERTOIRE_ECHANGE), so that two calls at once, from two
// runs or two threads, never read or overwrite each other's files.
//
// No module data.
#pragma once

#include <string>
#include <vector>

// Runs `programme` (a path; no PATH search) with `arguments` after it, standard
// input from /dev/null, standard output and error into the file `journal`
// (created or emptied; "" discards them), and waits for its end, at most
// `delai` seconds when it is positive: a program still running then is
// killed (SIGKILL), waited for, and ETIMEDOUT returned.
// Returns 0 with the wait status in `etat` (read it with WIFEXITED and
// WEXITSTATUS, WIFSIGNALED and WTERMSIG), or the errno of what failed: the
// program could not be started, or the wait failed.
int QOR_LANCER_PROGRAMME(const std::string& programme, const std::vector<std::string>& arguments,
                         const std::string& journal, int& etat, double delai = 0.0);

// Whether `chemin` names a file this process may execute ("" never does).
bool QOR_PROGRAMME_EXECUTABLE(const std::string& chemin);

// A private folder for the exchange files of one call of a child program:
// made by mkdtemp in the working directory as `qor_echange_XXXXXX` (mode
// 0700), removed with everything in it when the object goes. erreur() is 0,
// or the errno of the creation (chemin() then empty).
class QOR_REPERTOIRE_ECHANGE {
 public:
  QOR_REPERTOIRE_ECHANGE();
  ~QOR_REPERTOIRE_ECHANGE();
  QOR_REPERTOIRE_ECHANGE(const QOR_REPERTOIRE_ECHANGE&) = delete;
  QOR_REPERTOIRE_ECHANGE& operator=(const QOR_REPERTOIRE_ECHANGE&) = delete;

  int erreur() const { return erreur_; }
  const std::string& chemin() const { return chemin_; }
  // The path of the file `nom` in the folder.
  std::string fichier(const std::string& nom) const { return chemin_ + "/" + nom; }

 private:
  std::string chemin_;
  int erreur_ = 0;
};

// The prefix of the private exchange folders (folders left by a run that was
// killed carry it too).
inline constexpr const char* QOR_PREFIXE_ECHANGE = "qor_echange_";
