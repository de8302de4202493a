// GKSC_CONSOLE_MOD: the console of the graphics library (see the header).
#include "Gksfen/GKSC_CONSOLE_MOD.hpp"

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "Base/TEXTE_MOD.hpp"

namespace GKSC_CONSOLE_MOD {

namespace {
int COMPORTEMENT_FIN = 2;
std::string MESSAGE_FIN = "Fin du programme";

// The terminal is UTF-8; the texts here, as every text of the program, are
// Windows-1252.
std::string LOC_UTF8(std::string_view cp1252) { return TEXTE_MOD::CP1252_VERS_UTF8(cp1252); }
}  // namespace

void FP_ECRIRE_CHAINE(std::string_view texte) {
  texte = texte.substr(0, std::min(texte.find('\0'), std::size_t(127)));
  if (texte.empty()) return;
  const std::string ligne = LOC_UTF8(" " + std::string(texte) + "\n");
  std::fputs(ligne.c_str(), stdout);
  std::fflush(stdout);
}


bool GKSC_FX_COMPORTEMENT_FIN(int comportement) {
  if (comportement < 1 || comportement > 3) return false;
  COMPORTEMENT_FIN = comportement;
  return true;
}

int GKSC_QL_COMPORTEMENT_FIN() { return COMPORTEMENT_FIN; }

bool GKSC_FX_MESSAGE(int numero, std::string_view texte) {
  if (numero != 1) return false;
  MESSAGE_FIN = std::string(texte.substr(0, texte.find('\0')));
  return true;
}

std::string GKSC_QL_MESSAGE(int numero) { return numero == 1 ? MESSAGE_FIN : std::string(); }

bool GKSC_FIN_PROGRAMME(int code_sortie, std::istream& in, std::ostream& out, bool terminal) {
  std::string reponse;
  switch (COMPORTEMENT_FIN) {
    case 1: {
      out << ' ' << LOC_UTF8(MESSAGE_FIN) << " (code de sortie " << code_sortie << ")\n";
      out << LOC_UTF8(" Fermer les fen\xeatres graphiques ? (O/N)") << std::flush;
      bool fermer = true;
      if (terminal && std::getline(in, reponse)) {
        const auto k = reponse.find_first_not_of(' ');
        fermer = k == std::string::npos || (reponse[k] != 'N' && reponse[k] != 'n');
      }
      out << ' ' << (fermer ? 'O' : 'N') << '\n';
      if (fermer) return true;
      out << LOC_UTF8(" Fen\xeatres graphiques laiss\xe9" "es ouvertes : Entr\xe9" "e pour les fermer") << std::endl;
      std::getline(in, reponse);
      return true;
    }
    case 3:
      if (!terminal) {
        out << LOC_UTF8(" Fen\xeatres graphiques ferm\xe9" "es avec le programme (entr\xe9" "e non interactive)")
            << std::endl;
        return true;
      }
      out << LOC_UTF8(" Fen\xeatres graphiques laiss\xe9" "es ouvertes : Entr\xe9" "e pour les fermer") << std::endl;
      std::getline(in, reponse);
      return true;
    default: return true;
  }
}

}  // namespace GKSC_CONSOLE_MOD
