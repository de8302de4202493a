// Child programs of qor: started from an argument vector, never through a
// shell, with their input and output redirected by the caller, and waited for.
//
// Used for the sparse solver program, the Voronoi program and the print
// spooler. Only the user's own operating-system command runs a shell, and it
// does not come here.
//
// No module data.
#pragma once

#include <string>
#include <vector>

// Runs `programme` (a path; no PATH search) with `arguments` after it, standard
// input from /dev/null, standard output and error into the file `journal`
// (created or emptied; "" discards them), and waits for its end.
// Returns 0 with the wait status in `etat` (read it with WIFEXITED and
// WEXITSTATUS, WIFSIGNALED and WTERMSIG), or the errno of what failed: the
// program could not be started, or the wait failed.
int QOR_LANCER_PROGRAMME(const std::string& programme, const std::vector<std::string>& arguments,
                         const std::string& journal, int& etat);
