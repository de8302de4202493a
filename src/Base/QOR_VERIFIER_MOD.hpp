// QOR_VERIFIER_MOD: the named check of what cannot happen while the code's
// invariants hold.
//
//   if (!QOR_VERIFIER(i >= 1, "les options suivent une demande de barres")) return;
//
// True when the condition holds; otherwise the failure is reported (the
// text, the condition, the file and the line) through the reporter the
// message layer installs at start-up, counted as an error, and the caller
// takes its failure path: such a branch never fails in silence. Before a
// reporter is installed (a test of a lower layer) the report goes to the
// error stream.
//
// Module data: the reporter, and the count of failed checks.
#pragma once

#include <string_view>

#define QOR_VERIFIER(condition, texte) \
  ((condition) ? true : QOR_VERIFIER_MOD::QOR_VERIFIER_ECHEC(#condition, (texte), __FILE__, __LINE__))

namespace QOR_VERIFIER_MOD {

// What a failed check says: "<texte> (<condition>, <fichier>:<ligne>)".
using Rapporteur = void (*)(std::string_view rapport);

// Installs the reporter (nullptr: the error stream again).
void QOR_VERIFIER_RAPPORTEUR(Rapporteur r);
// Reports a failed check; always false.
bool QOR_VERIFIER_ECHEC(const char* condition, std::string_view texte, const char* fichier, int ligne);
// The checks failed since the start.
int QOR_VERIFIER_NB_ECHECS();

}  // namespace QOR_VERIFIER_MOD
