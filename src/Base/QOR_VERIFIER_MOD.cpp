// QOR_VERIFIER_MOD: the named check of what cannot happen (see the header).
#include "Base/QOR_VERIFIER_MOD.hpp"

#include <atomic>
#include <cstdio>
#include <string>

namespace QOR_VERIFIER_MOD {

namespace {
std::atomic<Rapporteur> rapporteur{nullptr};
std::atomic<int> echecs{0};
}  // namespace

void QOR_VERIFIER_RAPPORTEUR(Rapporteur r) { rapporteur = r; }

bool QOR_VERIFIER_ECHEC(const char* condition, std::string_view texte, const char* fichier, int ligne) {
  ++echecs;
  std::string_view nom(fichier);
  if (const auto p = nom.find("src/"); p != std::string_view::npos) nom.remove_prefix(p + 4);
  const std::string rapport =
      std::string(texte) + " (" + condition + ", " + std::string(nom) + ":" + std::to_string(ligne) + ")";
  if (const Rapporteur r = rapporteur.load())
    r(rapport);
  else
    std::fprintf(stderr, " erreur interne : %s\n", rapport.c_str());
  return false;
}

int QOR_VERIFIER_NB_ECHECS() { return echecs.load(); }

}  // namespace QOR_VERIFIER_MOD
