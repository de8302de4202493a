// The input stack, line reading, the reading command and the prompt.
//
// States of a level's line (words NIV_LG_LIGNE = lg, NIV_POSITION = pos):
//   pos <  lg   characters left to scan
//   pos == lg   line scanned, its end not yet given as a token
//   pos >  lg   end given: the next token needs a new line (QOR_LECTURELIGNECAR)
// A deposited line has pos = 0. A fresh level has lg = 0, pos = 1.
//
// Invariants:
//  1. 1 <= nb_niveaux <= nb_max_niveaux once initialised; level 1 is unit 5;
//  2. the level k > 1 reading a data file has fichiers[k] open on its file;
//  3. every line in a buffer fits lg_ligne (longer lines are refused whole).
#include "Decode/DEC_LECTEUR_MOD.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#ifdef QOR_AVEC_READLINE
#include <readline/history.h>
#include <readline/readline.h>
#endif

#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"

using DEC_MOD::DEC_ETAT_LECTEUR;

namespace DEC_LECTEUR_MOD {

namespace {

VUES::VueV va_lecteur;
VUES::VueK ka_lecteur;
std::vector<std::unique_ptr<std::ifstream>> fichiers;  // by level, [0] unused
std::istream* console_remplacee = nullptr;
std::function<bool(std::string&)> source_fenetre;
std::string ligne_lue;       // reused line buffer of the reads
std::string prompt_suivant;  // prompt of the next console read (empty: the command prompt)
bool prompt_echo = true;
std::string tampon_prompt;   // text of the last line read
std::int32_t ordre_prompt = 0;

// The lines that messages name. A message is about the line of the last
// token taken -- except while that token is the first of a new line and
// still pending: it was read ahead (a block looks at the next line to see
// whether it goes on), and the message is about the line before. A reader
// error or the start of a command pins the line of the token itself.
struct Source {
  bool valide = false;
  int niveau = 0;
  std::int32_t numero = 0;  // line number in its file (0: a line put in by the program)
  std::string fichier;      // name of the level's file ("" at the console)
  std::string texte;        // the line as read (Windows-1252)
};
Source src_courante;            // the line of the last token
Source src_avant;               // the last line before it that gave a token other than its end
bool src_ligne_neuve = false;   // a line was put in since the last token
bool src_premier = false;       // the last token is the first of its line
bool src_significative = false; // src_courante gave a token other than its end
bool src_epinglee = false;      // messages name src_courante whatever is pending

constexpr int UNITE_CONSOLE = UNITES_MOD::UNITE_CONSOLE_ENTREE;
constexpr int UNITE_FENETRE = -1;

// KA index of word w of level k.
std::int64_t LEC_MOT(int k, int w) {
  return std::int64_t(DEC_ETAT_LECTEUR.origine_pile) + std::int64_t(k - 1) * DEC_ETAT_LECTEUR.lg_entree + (w - 1);
}

std::int32_t LEC_LIRE(int k, int w) { return ka_lecteur(LEC_MOT(k, w)); }
void LEC_ECRIRE(int k, int w, std::int32_t v) { ka_lecteur(LEC_MOT(k, w)) = v; }

std::int32_t LEC_DEBUT_TAMPON(int k) { return DEC_ETAT_LECTEUR.debut_tampons + (k - 1) * DEC_ETAT_LECTEUR.lg_ligne; }
std::int32_t LEC_DEBUT_NOM(int k) { return DEC_ETAT_LECTEUR.debut_noms + (k - 1) * DEC_ETAT_LECTEUR.lg_nom; }

void LEC_VIDER_NIVEAU(int k, int unite) {
  for (int w = 1; w <= DEC_ETAT_LECTEUR.lg_entree; ++w) LEC_ECRIRE(k, w, 0);
  LEC_ECRIRE(k, DEC_MOD::NIV_UNITE, unite);
  LEC_ECRIRE(k, DEC_MOD::NIV_LG_TAMPON, DEC_ETAT_LECTEUR.lg_ligne);
  LEC_ECRIRE(k, DEC_MOD::NIV_LG_LIGNE, 0);
  LEC_ECRIRE(k, DEC_MOD::NIV_POSITION, 1);
}

// Closes and pops the top level (never level 1).
void LEC_DEPILER() {
  const int k = DEC_ETAT_LECTEUR.nb_niveaux;
  if (k <= 1) return;
  if (size_t(k) < fichiers.size()) fichiers[size_t(k)].reset();
  CAR_MOD::CAR.effacer(LEC_DEBUT_NOM(k), DEC_ETAT_LECTEUR.lg_nom);
  DEC_ETAT_LECTEUR.nb_niveaux = k - 1;
}

// Level k's line has just been put in its buffer: it becomes the line of
// the next tokens.
void LEC_NOTER_LIGNE(int k, std::string_view texte) {
  if (src_significative) {
    // The line before keeps its copy; the current one takes the old buffers.
    src_avant.valide = true;
    src_avant.niveau = src_courante.niveau;
    src_avant.numero = src_courante.numero;
    src_avant.fichier = src_courante.fichier;
    std::swap(src_avant.texte, src_courante.texte);
  }
  const std::int32_t numero = LEC_LIRE(k, DEC_MOD::NIV_NUM_LIGNE);
  // The name changes with the level, or with a new file on the level.
  if (src_courante.niveau != k || numero <= 1 || !src_courante.valide) {
    const bool fichier = k > 1 && LEC_LIRE(k, DEC_MOD::NIV_UNITE) > 10;
    if (fichier)
      src_courante.fichier.assign(CAR_MOD::CAR.texte(LEC_DEBUT_NOM(k), LEC_LIRE(k, DEC_MOD::NIV_LG_NOM)));
    else
      src_courante.fichier.clear();
  }
  src_courante.valide = true;
  src_courante.niveau = k;
  src_courante.numero = numero;
  src_courante.texte.assign(texte.data(), texte.size());
  src_ligne_neuve = true;
  src_significative = false;
  src_epinglee = false;
  QORERR_MOD::QORERR_REPRENDRE_SOURCE();
}

// A file name as messages show it: relative to the working directory when
// the file lies under it.
std::string LEC_NOM_AFFICHE(const std::string& nom_cp1252) {
  namespace fs = std::filesystem;
  const fs::path p(TEXTE_MOD::CP1252_VERS_UTF8(nom_cp1252));
  if (!p.is_absolute()) return nom_cp1252;
  std::error_code ec;
  const fs::path r = p.lexically_relative(fs::current_path(ec));
  if (ec || r.empty() || *r.begin() == "..") return nom_cp1252;
  return TEXTE_MOD::UTF8_VERS_CP1252(r.generic_string());
}

// The source of the message context (installed at initialisation).
bool LEC_SOURCE_MESSAGE(QORERR_MOD::LigneSource& l) {
  if (!src_courante.valide) return false;
  const bool avant = !src_epinglee && src_premier && DEC_MOD::DEC_NB_MOTS_EN_ATTENTE > 0 && src_avant.valide;
  const Source& s = avant ? src_avant : src_courante;
  l.fichier = s.fichier.empty() ? std::string() : LEC_NOM_AFFICHE(s.fichier);
  l.ligne = s.numero;
  l.texte = s.texte;
  return true;
}

// Signals at the interactive prompt. Ctrl-C (SIGINT) abandons the line
// being typed; SIGHUP and SIGTERM end the input: the session ends as at the
// end of input, and every later console read (a question) takes its safe
// answer at once. The handlers are in place only while the prompt waits at
// a terminal; elsewhere the signals keep their usual effect.
volatile std::sig_atomic_t SIGNAL_INTERRUPTION = 0;
volatile std::sig_atomic_t SIGNAL_FIN = 0;
bool LIGNE_ABANDONNEE = false;

extern "C" void LEC_SIGNAL(int sig) {
  if (sig == SIGINT)
    SIGNAL_INTERRUPTION = 1;
  else
    SIGNAL_FIN = sig;
}

// Installs the prompt's handlers for its lifetime, without SA_RESTART so a
// waiting read returns.
class SignauxPrompt {
 public:
  SignauxPrompt() {
    struct sigaction a {};
    a.sa_handler = LEC_SIGNAL;
    sigemptyset(&a.sa_mask);
    for (size_t i = 0; i < SIGNAUX.size(); ++i) ::sigaction(SIGNAUX[i], &a, &anciens_[i]);
  }
  ~SignauxPrompt() {
    for (size_t i = 0; i < SIGNAUX.size(); ++i) ::sigaction(SIGNAUX[i], &anciens_[i], nullptr);
  }
  SignauxPrompt(const SignauxPrompt&) = delete;
  SignauxPrompt& operator=(const SignauxPrompt&) = delete;

 private:
  static constexpr std::array<int, 3> SIGNAUX = {SIGINT, SIGHUP, SIGTERM};
  std::array<struct sigaction, 3> anciens_{};
};

#ifdef QOR_AVEC_READLINE
// Readline's key source: a key from the terminal, or what a signal asks
// (an empty line for Ctrl-C, the end of input for SIGHUP/SIGTERM: the line
// being typed is dropped, never run).
// The signals are let in only while ppoll waits, so one that comes between
// the test of the flags and the wait is not lost.
int LEC_RL_GETC(FILE* f) {
  sigset_t bloques, avant;
  sigemptyset(&bloques);
  for (int sig : {SIGINT, SIGHUP, SIGTERM}) sigaddset(&bloques, sig);
  ::sigprocmask(SIG_BLOCK, &bloques, &avant);
  int c = EOF;
  for (;;) {
    if (SIGNAL_FIN) {
      rl_replace_line("", 0);
      break;
    }
    if (SIGNAL_INTERRUPTION) {
      SIGNAL_INTERRUPTION = 0;
      LIGNE_ABANDONNEE = true;
      rl_replace_line("", 0);
      c = '\n';
      break;
    }
    pollfd p{::fileno(f), POLLIN, 0};
    const int n = ::ppoll(&p, 1, nullptr, &avant);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    unsigned char o = 0;
    const ssize_t r = ::read(::fileno(f), &o, 1);
    if (r == 1) c = o;
    if (r == 1 || r == 0 || errno != EINTR) break;
  }
  ::sigprocmask(SIG_SETMASK, &avant, nullptr);
  return c;
}
#endif

// Reads one console line; false at the end of the input.
bool LEC_LIRE_CONSOLE(std::string& l) {
  // A copy: the prompt is used once the next one has been cleared.
  const std::string prompt(prompt_suivant.empty() ? DEC_PROMPT_COMMANDE : std::string_view(prompt_suivant));
  const std::string prompt_utf8 = TEXTE_MOD::CP1252_VERS_UTF8(prompt);
  prompt_suivant.clear();
  if (console_remplacee) return TEXTE_MOD::LIRE_LIGNE_TEXTE(*console_remplacee, l);
  if (SIGNAL_FIN) return false;
  const bool terminal = TEXTE_MOD::CONSOLE_INTERACTIVE();
#ifdef QOR_AVEC_READLINE
  if (terminal) {
    rl_catch_signals = 0;
    rl_getc_function = LEC_RL_GETC;
    SignauxPrompt signaux;
    SIGNAL_INTERRUPTION = 0;
    LIGNE_ABANDONNEE = false;
    char* r = readline(prompt_echo ? (prompt_utf8 + " ").c_str() : "");
    if (!r || SIGNAL_FIN) {
      std::free(r);
      return false;
    }
    l = LIGNE_ABANDONNEE ? std::string() : std::string(r);
    if (!l.empty()) add_history(r);
    std::free(r);
    return true;
  }
#endif
  if (prompt_echo) TEXTE_MOD::ECRIRE_CONSOLE(prompt);
  if (!terminal) return TEXTE_MOD::LIRE_LIGNE_TEXTE(std::cin, l);
  SignauxPrompt signaux;
  SIGNAL_INTERRUPTION = 0;
  const bool lu = TEXTE_MOD::LIRE_LIGNE_TEXTE(std::cin, l);
  if (SIGNAL_FIN) return false;
  if (SIGNAL_INTERRUPTION) {
    // The read was cut by Ctrl-C: the line is dropped, the input goes on.
    std::cin.clear();
    std::clearerr(stdin);
    l.clear();
    return true;
  }
  return lu;
}

// Puts a line (UTF-8 or 1252 on input) into level k's buffer. false, after
// its message, when it does not fit.
bool LEC_DEPOSER(int k, std::string& l) {
  if (!l.empty() && l.back() == '\r') l.pop_back();
  // A plain ASCII line is the same in both codes: used as it is, not copied.
  const bool ascii = TEXTE_MOD::TEXTE_ASCII(l);
  const std::string converti = ascii ? std::string() : TEXTE_MOD::UTF8_VERS_CP1252(l);
  const std::string& t = ascii ? l : converti;
  if (std::int64_t(t.size()) > DEC_ETAT_LECTEUR.lg_ligne) {
    // The message names the long line itself, shown by its start.
    constexpr size_t DEBUT = 60;
    LEC_NOTER_LIGNE(k, t.size() > DEBUT ? t.substr(0, DEBUT) + " ..." : t);
    DEC_SIGNALER(DEC_MOD::ERR_LIGNE_LONGUE, std::to_string(t.size()) + " caracteres pour " +
                                               std::to_string(DEC_ETAT_LECTEUR.lg_ligne));
    return false;
  }
  CAR_MOD::CAR.ecrire(LEC_DEBUT_TAMPON(k), t);
  LEC_ECRIRE(k, DEC_MOD::NIV_LG_LIGNE, std::int32_t(t.size()));
  LEC_ECRIRE(k, DEC_MOD::NIV_POSITION, 0);
  tampon_prompt.assign(t, 0, std::min<size_t>(t.size(), 1024));
  ++ordre_prompt;
  LEC_NOTER_LIGNE(k, t);
  return true;
}

void LEC_OUVRIR(int k, const std::string& chemin, int& ier) {
  if (fichiers.size() <= size_t(k)) fichiers.resize(size_t(k) + 1);
  auto f = std::make_unique<std::ifstream>(chemin, std::ios::binary);
  if (!*f) {
    ier = DEC_MOD::ERR_FICHIER_OUVERTURE;
    return;
  }
  TEXTE_MOD::SAUTER_MARQUE_UTF8(*f);
  fichiers[size_t(k)] = std::move(f);
  ier = 0;
}

// Paths read from data may use "\" as a separator.
std::string LEC_CHEMIN_LOCAL(std::string_view nom_cp1252) {
  std::string c = TEXTE_MOD::CP1252_VERS_UTF8(nom_cp1252);
  std::replace(c.begin(), c.end(), '\\', '/');
  return c;
}


// True when a level can be pushed; otherwise ier tells why (message 1063
// parameter 1 for a full stack, naming the file and the limit: the levels
// less the console's are the data files that may be open one inside the
// other, the data file given to the program and the LIRE below it).
bool LEC_PLACE_NIVEAU(std::string_view nom, int& ier) {
  const auto& e = DEC_ETAT_LECTEUR;
  if (!e.init) {
    ier = DEC_MOD::ERR_NON_INITIALISE;
    return false;
  }
  if (e.nb_niveaux >= e.nb_max_niveaux) {
    const int fichiers = e.nb_max_niveaux - 1;
    QORERR_MOD::QORERR_SIGNALER(1063, 1, 1,
                                (nom.empty() ? std::string() : std::string(nom) + " non lu, ") +
                                    std::to_string(fichiers) + " fichiers de donnees au plus l'un dans l'autre (" +
                                    std::to_string(fichiers - 1) + " LIRE sous le fichier donne au programme, " +
                                    std::to_string(fichiers) + " sous la console)");
    ier = DEC_MOD::ERR_PILE_PLEINE;
    return false;
  }
  return true;
}

// The file a reading command names: as given, or, for a relative name that
// the working directory does not hold, beside the data file being read.
bool LEC_TROUVER_FICHIER(std::string_view chemin, std::string& trouve) {
  const auto& e = DEC_ETAT_LECTEUR;
  bool existe = false;
  trouve = chemin;
  QOR_EXISTENCEFICHIER(int(chemin.size()), chemin, existe);
  if (existe || e.nb_niveaux <= 1 || LEC_LIRE(e.nb_niveaux, DEC_MOD::NIV_UNITE) <= 10 ||
      !std::filesystem::path(LEC_CHEMIN_LOCAL(chemin)).is_relative())
    return existe;
  const std::string parent(CAR_MOD::CAR.texte(LEC_DEBUT_NOM(e.nb_niveaux), LEC_LIRE(e.nb_niveaux, DEC_MOD::NIV_LG_NOM)));
  const std::filesystem::path voisin =
      std::filesystem::path(LEC_CHEMIN_LOCAL(parent)).parent_path() / LEC_CHEMIN_LOCAL(chemin);
  const std::string v = TEXTE_MOD::UTF8_VERS_CP1252(voisin.generic_string());
  QOR_EXISTENCEFICHIER(int(v.size()), v, existe);
  if (existe) trouve = v;
  return existe;
}

}  // namespace

VUES::VueV DEC_VA() { return va_lecteur; }
VUES::VueK DEC_KA() { return ka_lecteur; }

int DEC_ENREG_PARAM_INVALIDE(const ParamLecteur& p) {
  auto dans = [](std::int32_t v, std::int32_t a, std::int32_t b) { return v >= a && v <= b; };
  if (!dans(p.lg_ligne, 16, 1000000)) return 7;
  if (!dans(p.nb_max_niveaux, 1, 89)) return 9;
  if (!dans(p.capacite_liste, 1, 100000000)) return 10;
  if (!dans(p.lg_liste_externe, 0, 100000000)) return 11;
  if (!dans(p.nb_max_variables, 0, 1000000) || !dans(p.lg_max_texte, 1, 1000000) || !dans(p.lg_max_mot, 8, 128))
    return 12;
  return 0;
}

void DEC_INITIALISER_LECTEUR(const ParamLecteur& p, VUES::VueV VA, VUES::VueK KA, int& ier) {
  using namespace VAKA_MOD;
  auto& e = DEC_ETAT_LECTEUR;
  if (DEC_ENREG_PARAM_INVALIDE(p) != 0) {
    ier = LECT_PARAM;
    return;
  }
  DEC_VIDER_PILE();
  fichiers.clear();
  va_lecteur = VA;
  ka_lecteur = KA;
  e = DEC_MOD::EtatLecteur{};
  // Tables in the reader zone (VAKA_ALLOCATION stops the program when the
  // zone is too small: the message tells to enlarge the memory of qor.par).
  std::int32_t i = 0;
  VAKA_ALLOCATION(MODE_RESERVE, p.nb_max_niveaux * DEC_MOD::NIV_LG_ENTREE, GENRE_ENTIER, i, VA, KA, ier);
  if (ier != 0) return;
  e.origine_pile = i;
  // The value list and the variable tables are read only below their counts
  // of entries written, and the external list is kept for the callers that
  // take it: none is cleared (at start-up the shipped parameters would touch
  // 1.2 MB of fresh memory, and a large page beyond it for the variables).
  VAKA_ALLOCATION(MODE_RESERVE_BRUTE, p.capacite_liste, GENRE_REEL, i, VA, KA, ier);
  if (ier != 0) return;
  e.origine_liste = i;
  e.capacite_liste = p.capacite_liste;
  VAKA_ALLOCATION(MODE_RESERVE_BRUTE, std::max(p.lg_liste_externe, 1), GENRE_ENTIER, i, VA, KA, ier);
  if (ier != 0) return;
  e.origine_liste_ext = i;
  e.lg_liste_ext = p.lg_liste_externe;
  VAKA_ALLOCATION(MODE_RESERVE_BRUTE, std::max(p.nb_max_variables, 1) * 4, GENRE_ENTIER, i, VA, KA, ier);
  if (ier != 0) return;
  e.origine_var_k = i;
  VAKA_ALLOCATION(MODE_RESERVE_BRUTE, std::max(p.nb_max_variables, 1), GENRE_REEL, i, VA, KA, ier);
  if (ier != 0) return;
  e.origine_var_v = i;
  e.nb_max_var = p.nb_max_variables;
  // Areas of CAR: line buffers, name slots, current word, text, variable names.
  e.lg_ligne = p.lg_ligne;
  e.lg_nom = 1024;
  e.lg_max_texte = p.lg_max_texte;
  e.lg_max_mot = p.lg_max_mot;
  e.nb_max_niveaux = p.nb_max_niveaux;
  const std::int32_t zone_mot = std::max(p.lg_ligne, p.lg_max_texte);
  struct Zone {
    std::int32_t n;
    std::int32_t* debut;
  } zones[] = {{p.nb_max_niveaux * p.lg_ligne, &e.debut_tampons},
               {p.nb_max_niveaux * e.lg_nom, &e.debut_noms},
               {zone_mot, &e.debut_zone_mot},
               {p.lg_max_texte, &e.debut_zone_texte},
               {p.lg_max_texte, &e.debut_sous_titre},
               {std::max(p.nb_max_variables, 1) * p.lg_max_mot, &e.debut_noms_var}};
  for (auto& z : zones) {
    QOR_ALLOCATION_TAB_CAR(1, z.n, *z.debut, ier);
    if (ier != 0) {
      ier = LECT_MEMOIRE;
      return;
    }
    CAR_MOD::CAR.effacer(*z.debut, z.n);
  }
  e.taille_zone_mot = zone_mot;
  e.capacite_sous_titre = p.lg_max_texte;
  e.lg_entree = DEC_MOD::NIV_LG_ENTREE;
  e.nb_niveaux = 1;
  LEC_VIDER_NIVEAU(1, UNITE_CONSOLE);
  fichiers.resize(size_t(p.nb_max_niveaux) + 1);
  e.echo_prompt = 1;
  e.init = 1;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  DEC_MOD::DEC_POS_CHAINE = e.debut_zone_texte;
  prompt_suivant.clear();
  src_courante = src_avant = Source{};
  src_ligne_neuve = src_premier = src_significative = src_epinglee = false;
  QORERR_MOD::QORERR_FIXER_SOURCE_LIGNE(LEC_SOURCE_MESSAGE);
  ier = LECT_OK;
}

std::string DEC_ETAT_INCOHERENCE(std::int64_t nb_entiers, std::int64_t nb_reels, std::int64_t sommet_car) {
  const auto& e = DEC_ETAT_LECTEUR;
  // The first words of the memory are its header (six integers, three reals).
  constexpr std::int64_t ENTETE_ENTIERS = 6, ENTETE_REELS = 3;
  struct Zone {
    const char* quoi;
    std::int64_t debut, longueur, fin;  // first index, length, last index allowed
    std::int64_t premier;               // first index allowed
  };
  const std::int64_t niveaux = e.nb_max_niveaux;
  const Zone zones[] = {
      {"pile de lecture", e.origine_pile, niveaux * e.lg_entree, nb_entiers, ENTETE_ENTIERS + 1},
      {"liste externe", e.origine_liste_ext, std::max<std::int64_t>(e.lg_liste_ext, 1), nb_entiers, ENTETE_ENTIERS + 1},
      {"table des variables", e.origine_var_k, 4 * std::max<std::int64_t>(e.nb_max_var, 1), nb_entiers,
       ENTETE_ENTIERS + 1},
      {"valeurs des variables", e.origine_var_v, std::max<std::int64_t>(e.nb_max_var, 1), nb_reels, ENTETE_REELS + 1},
      {"lignes lues", e.debut_tampons, niveaux * e.lg_ligne, sommet_car, 1},
      {"noms des fichiers lus", e.debut_noms, niveaux * e.lg_nom, sommet_car, 1},
      {"zone des mots", e.debut_zone_mot, e.taille_zone_mot, sommet_car, 1},
      {"zone des textes", e.debut_zone_texte, e.lg_max_texte, sommet_car, 1},
      {"noms des variables", e.debut_noms_var, std::max<std::int64_t>(e.nb_max_var, 1) * e.lg_max_mot, sommet_car, 1},
  };
  for (const Zone& z : zones)
    if (z.longueur < 1 || z.debut < z.premier || z.debut + z.longueur - 1 > z.fin)
      return std::string(z.quoi) + " " + std::to_string(z.debut) + " a " + std::to_string(z.debut + z.longueur - 1) +
             " (memoire " + std::to_string(z.fin) + ")";
  if (e.lg_entree != DEC_MOD::NIV_LG_ENTREE || e.nb_niveaux < 1 || e.nb_niveaux > e.nb_max_niveaux)
    return "niveaux de lecture " + std::to_string(e.nb_niveaux) + " sur " + std::to_string(e.nb_max_niveaux);
  if (e.nb_var < 0 || e.nb_var > e.nb_max_var)
    return "nombre de variables " + std::to_string(e.nb_var) + " (maximum " + std::to_string(e.nb_max_var) + ")";
  if (e.lg_mot < 0 || e.lg_ligne < 1 || e.lg_max_mot < 1 || e.lg_max_texte < 1 ||
      e.taille_zone_mot < std::max(e.lg_ligne, e.lg_max_texte))
    return "longueurs de ligne, de mot ou de texte du lecteur";
  if (e.lg_chaine < 0 || (e.lg_chaine > 0 && (e.pos_chaine < 1 ||
      std::int64_t(e.pos_chaine) + e.lg_chaine - 1 > sommet_car)))
    return "texte lu " + std::to_string(e.pos_chaine) + " longueur " + std::to_string(e.lg_chaine);
  if (e.nb_en_attente < 0) return "mots en attente " + std::to_string(e.nb_en_attente);
  return {};
}

void DEC_DEPOSER_LIGNE(std::string_view ligne, int& ier) {
  if (!DEC_ETAT_LECTEUR.init) {
    ier = DEC_MOD::ERR_NON_INITIALISE;
    return;
  }
  std::string l(ligne);
  // Taken as Windows-1252 already: make it valid for the conversion.
  l = TEXTE_MOD::CP1252_VERS_UTF8(l);
  ier = LEC_DEPOSER(DEC_ETAT_LECTEUR.nb_niveaux, l) ? 0 : int(DEC_MOD::ERR_LIGNE_LONGUE);
  if (ier == 0) DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
}

std::string DEC_CITER(std::string_view texte) {
  std::string r = "'";
  for (char c : texte) {
    r += c;
    if (c == '\'') r += '\'';
  }
  r += '\'';
  return r;
}

int DEC_NB_NIVEAUX() { return DEC_ETAT_LECTEUR.nb_niveaux; }

bool DEC_ECRITURE_REFUSEE(std::string_view nom) {
  const auto& e = DEC_ETAT_LECTEUR;
  const std::string n = QOR_NOM_FICHIER(nom);
  bool refuse = QOR_FICHIER_DE_TRAVAIL(n);
  for (int k = 2; !refuse && e.init && k <= e.nb_niveaux; ++k) {
    if (LEC_LIRE(k, DEC_MOD::NIV_UNITE) <= 10) continue;
    std::error_code ec;
    const std::string lu = LEC_CHEMIN_LOCAL(CAR_MOD::CAR.texte(LEC_DEBUT_NOM(k), LEC_LIRE(k, DEC_MOD::NIV_LG_NOM)));
    refuse = std::filesystem::equivalent(lu, n, ec) && !ec;
  }
  if (refuse) {
    QORERR_MOD::QORERR_SIGNALER(1117, 2, 0, TEXTE_MOD::UTF8_VERS_CP1252(n));
  }
  return refuse;
}

void DEC_EMPILER_FICHIER(std::string_view chemin, int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  while (!chemin.empty() && chemin.back() == ' ') chemin.remove_suffix(1);
  // A name of blanks alone names no file: said so, not as a file missing.
  if (chemin.empty()) {
    DEC_SIGNALER(DEC_MOD::ERR_FICHIER_ABSENT, "nom de fichier vide");
    ier = DEC_MOD::ERR_FICHIER_ABSENT;
    return;
  }
  if (!LEC_PLACE_NIVEAU(chemin, ier)) return;
  std::string trouve;
  if (!LEC_TROUVER_FICHIER(chemin, trouve)) {
    // Something that is there but is no file (a directory, a device) is
    // told apart from a missing file.
    std::error_code ec;
    if (std::filesystem::exists(LEC_CHEMIN_LOCAL(chemin), ec)) {
      src_epinglee = true;
      QORERR_MOD::QORERR_SIGNALER(1121, 0, 0, chemin);
      ier = DEC_MOD::ERR_FICHIER_OUVERTURE;
      return;
    }
    DEC_SIGNALER(DEC_MOD::ERR_FICHIER_ABSENT, chemin);
    ier = DEC_MOD::ERR_FICHIER_ABSENT;
    return;
  }
  if (std::int64_t(trouve.size()) > e.lg_nom) {
    DEC_SIGNALER(DEC_MOD::ERR_TEXTE_LONG, chemin);
    ier = DEC_MOD::ERR_TEXTE_LONG;
    return;
  }
  const int k = e.nb_niveaux + 1;
  LEC_OUVRIR(k, LEC_CHEMIN_LOCAL(trouve), ier);
  if (ier != 0) {
    DEC_SIGNALER(ier, chemin);
    return;
  }
  e.nb_niveaux = k;
  LEC_VIDER_NIVEAU(k, 10 + k);
  CAR_MOD::CAR.effacer(LEC_DEBUT_NOM(k), e.lg_nom);
  CAR_MOD::CAR.ecrire(LEC_DEBUT_NOM(k), trouve);
  LEC_ECRIRE(k, DEC_MOD::NIV_LG_NOM, std::int32_t(trouve.size()));
  // The level below goes on after the line of the reading command.
  const int b = k - 1;
  LEC_ECRIRE(b, DEC_MOD::NIV_POSITION, LEC_LIRE(b, DEC_MOD::NIV_LG_LIGNE) + 1);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  ier = 0;
}

void DEC_EMPILER_FENETRE(int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  if (!LEC_PLACE_NIVEAU({}, ier)) return;
  e.nb_niveaux += 1;
  LEC_VIDER_NIVEAU(e.nb_niveaux, UNITE_FENETRE);
  CAR_MOD::CAR.effacer(LEC_DEBUT_NOM(e.nb_niveaux), e.lg_nom);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  ier = 0;
}

void DEC_DEPILER_NIVEAU() {
  if (DEC_ETAT_LECTEUR.init) LEC_DEPILER();
}

void DEC_VIDER_PILE() {
  while (DEC_ETAT_LECTEUR.init && DEC_ETAT_LECTEUR.nb_niveaux > 1) LEC_DEPILER();
}

int DEC_SIGNAL_FIN_ENTREE() { return SIGNAL_FIN; }

void DEC_ROUVRIR_PILE_FICHIERS(int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  ier = 0;
  if (!e.init) return;
  fichiers.clear();
  fichiers.resize(size_t(e.nb_max_niveaux) + 1);
  const int unite1 = LEC_LIRE(1, DEC_MOD::NIV_UNITE);
  for (int k = 2; k <= e.nb_niveaux; ++k) {
    const int unite = LEC_LIRE(k, DEC_MOD::NIV_UNITE);
    if (unite == unite1 || unite <= 0) continue;
    const std::string_view nom = CAR_MOD::CAR.texte(LEC_DEBUT_NOM(k), LEC_LIRE(k, DEC_MOD::NIV_LG_NOM));
    bool existe = false;
    QOR_EXISTENCEFICHIER(int(nom.size()), nom, existe);
    int st = 0;
    if (existe) LEC_OUVRIR(k, LEC_CHEMIN_LOCAL(nom), st);
    if (!existe || st != 0) {
      // The levels from k up cannot go on: drop them.
      e.nb_niveaux = k - 1;
      ier = 1;
      return;
    }
    const int n = LEC_LIRE(k, DEC_MOD::NIV_NUM_LIGNE);
    std::string l;
    for (int i = 0; i < n && TEXTE_MOD::LIRE_LIGNE_TEXTE(*fichiers[size_t(k)], l); ++i) {
    }
  }
}

PileLecture DEC_PRENDRE_PILE() {
  const auto& e = DEC_ETAT_LECTEUR;
  PileLecture p;
  if (!e.init) return p;
  const auto& car = CAR_MOD::CAR;
  p.fichiers.resize(size_t(e.nb_niveaux) + 1);
  for (int k = 1; k <= e.nb_niveaux; ++k) {
    auto& w = p.niveaux.emplace_back();
    for (int i = 1; i <= DEC_MOD::NIV_LG_ENTREE; ++i) w[size_t(i - 1)] = LEC_LIRE(k, i);
    p.lignes.emplace_back(car.texte(LEC_DEBUT_TAMPON(k), std::clamp(w[DEC_MOD::NIV_LG_LIGNE - 1], 0, e.lg_ligne)));
    p.noms.emplace_back(car.texte(LEC_DEBUT_NOM(k), std::clamp(w[DEC_MOD::NIV_LG_NOM - 1], 0, e.lg_nom)));
    if (size_t(k) < fichiers.size()) p.fichiers[size_t(k)] = std::move(fichiers[size_t(k)]);
  }
  p.jeton = e;
  p.zone_mot = car.texte(e.debut_zone_mot, e.taille_zone_mot);
  p.zone_texte = car.texte(e.debut_zone_texte, e.lg_max_texte);
  p.en_attente = DEC_MOD::DEC_NB_MOTS_EN_ATTENTE;
  p.pos_chaine = DEC_MOD::DEC_POS_CHAINE;
  p.lg_chaine = DEC_MOD::DEC_LG_CHAINE;
  return p;
}

void DEC_REMETTRE_PILE(PileLecture&& p) {
  auto& e = DEC_ETAT_LECTEUR;
  if (!e.init || p.niveaux.empty()) return;
  auto& car = CAR_MOD::CAR;
  fichiers.clear();
  fichiers.resize(size_t(e.nb_max_niveaux) + 1);
  e.nb_niveaux = std::min(int(p.niveaux.size()), e.nb_max_niveaux);
  for (int k = 1; k <= e.nb_niveaux; ++k) {
    const auto& w = p.niveaux[size_t(k - 1)];
    for (int i = 1; i <= DEC_MOD::NIV_LG_ENTREE; ++i) LEC_ECRIRE(k, i, w[size_t(i - 1)]);
    const std::string_view ligne = std::string_view(p.lignes[size_t(k - 1)]).substr(0, size_t(e.lg_ligne));
    const std::string_view nom = std::string_view(p.noms[size_t(k - 1)]).substr(0, size_t(e.lg_nom));
    car.effacer(LEC_DEBUT_TAMPON(k), e.lg_ligne);
    car.ecrire(LEC_DEBUT_TAMPON(k), ligne);
    car.effacer(LEC_DEBUT_NOM(k), e.lg_nom);
    car.ecrire(LEC_DEBUT_NOM(k), nom);
    LEC_ECRIRE(k, DEC_MOD::NIV_LG_TAMPON, e.lg_ligne);
    LEC_ECRIRE(k, DEC_MOD::NIV_LG_LIGNE, std::int32_t(ligne.size()));
    LEC_ECRIRE(k, DEC_MOD::NIV_LG_NOM, std::int32_t(nom.size()));
    LEC_ECRIRE(k, DEC_MOD::NIV_POSITION, std::min(w[DEC_MOD::NIV_POSITION - 1], std::int32_t(ligne.size()) + 1));
    if (size_t(k) < p.fichiers.size()) fichiers[size_t(k)] = std::move(p.fichiers[size_t(k)]);
  }
  // The current token, as the opening command left it.
  const auto& j = p.jeton;
  e.dernier_nombre = j.dernier_nombre;
  e.compteur_jetons = j.compteur_jetons;
  e.type = j.type;
  e.code = j.code;
  e.position = j.position;
  e.lg_mot = std::min(j.lg_mot, e.taille_zone_mot);
  car.ecrire(e.debut_zone_mot, std::string_view(p.zone_mot).substr(0, size_t(e.taille_zone_mot)));
  car.ecrire(e.debut_zone_texte, std::string_view(p.zone_texte).substr(0, size_t(e.lg_max_texte)));
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = p.en_attente;
  DEC_MOD::DEC_POS_CHAINE = p.pos_chaine;
  DEC_MOD::DEC_LG_CHAINE = std::min(p.lg_chaine, e.lg_max_texte);
}

void DEC_COMMANDE_LIRE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  using namespace DEC_MOD;
  // The command keyword is pending: consume it, then take the path.
  DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, ier);
  if (ier != 0) return;
  auto& e = DEC_ETAT_LECTEUR;
  if (e.type != JETON_TEXTE) {
    if (e.type == JETON_ERREUR) {
      ier = DEC_JETON_MOD::DEC_SIGNALER_JETON_INVALIDE();
    } else {
      DEC_SIGNALER(ERR_MOT_INATTENDU, "nom de fichier entre quotes attendu");
      ier = ERR_MOT_INATTENDU;
    }
    DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    DEC_NB_MOTS_EN_ATTENTE = 0;
    return;
  }
  const std::string chemin(CAR.texte(e.position, e.code));
  DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  DEC_EMPILER_FICHIER(chemin, ier);
}

void DEC_FIXER_CONSOLE(std::istream* entree) { console_remplacee = entree; }

void DEC_FIXER_PROMPT_SUIVANT(std::string_view texte) {
  if (texte.empty()) texte = DEC_PROMPT_SUITE;
  prompt_suivant.assign(texte.data(), texte.size());
}

void DEC_FIXER_SOURCE_FENETRE(std::function<bool(std::string&)> source) { source_fenetre = std::move(source); }

void QOR_LECTURELIGNECAR(bool& fin_entree, int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  fin_entree = false;
  ier = 0;
  if (!e.init) {
    ier = DEC_MOD::ERR_NON_INITIALISE;
    return;
  }
  for (;;) {
    const int k = e.nb_niveaux;
    if (LEC_LIRE(k, DEC_MOD::NIV_POSITION) <= LEC_LIRE(k, DEC_MOD::NIV_LG_LIGNE)) return;
    const int unite = LEC_LIRE(k, DEC_MOD::NIV_UNITE);
    bool lu = false;
    if (unite == UNITE_CONSOLE) {
      lu = LEC_LIRE_CONSOLE(ligne_lue);
      if (!lu) {
        fin_entree = true;
        return;
      }
    } else if (unite == UNITE_FENETRE) {
      lu = source_fenetre && source_fenetre(ligne_lue);
    } else {
      auto* f = size_t(k) < fichiers.size() ? fichiers[size_t(k)].get() : nullptr;
      lu = f && TEXTE_MOD::LIRE_LIGNE_TEXTE(*f, ligne_lue);
      if (!lu && f && f->bad()) {
        DEC_SIGNALER(DEC_MOD::ERR_LECTURE, CAR_MOD::CAR.texte(LEC_DEBUT_NOM(k), LEC_LIRE(k, DEC_MOD::NIV_LG_NOM)));
      }
    }
    if (!lu) {
      if (k == 1) {
        fin_entree = true;
        return;
      }
      LEC_DEPILER();
      continue;
    }
    LEC_ECRIRE(k, DEC_MOD::NIV_NUM_LIGNE, LEC_LIRE(k, DEC_MOD::NIV_NUM_LIGNE) + 1);
    if (unite != UNITE_CONSOLE) prompt_suivant.clear();
    // A line too long is refused whole (message given) and the next is read.
    if (LEC_DEPOSER(k, ligne_lue)) return;
  }
}

void DEC_SIGNALER(int erreur, std::string_view texte) {
  // About the token just read: its own line.
  src_epinglee = true;
  std::string t = DEC_MOD::DEC_TEXTE_ERREUR(erreur);
  if (!texte.empty()) {
    t += " : ";
    t += texte;
  }
  QORERR_MOD::QORERR_SIGNALER(1096, 11, erreur, t);
}

void DEC_LIGNE_COURANTE(std::int32_t& debut, std::int32_t& lg, std::int32_t& pos) {
  const int k = DEC_ETAT_LECTEUR.nb_niveaux;
  debut = LEC_DEBUT_TAMPON(k);
  lg = LEC_LIRE(k, DEC_MOD::NIV_LG_LIGNE);
  pos = LEC_LIRE(k, DEC_MOD::NIV_POSITION);
}

void DEC_FIXER_POSITION(std::int32_t pos) { LEC_ECRIRE(DEC_ETAT_LECTEUR.nb_niveaux, DEC_MOD::NIV_POSITION, pos); }

bool DEC_JETON_DEBUT_LIGNE() { return src_premier; }

std::string DEC_RESTE_LIGNE() {
  std::int32_t debut = 0, lg = 0, pos = 0;
  DEC_LIGNE_COURANTE(debut, lg, pos);
  if (pos < 0 || pos >= lg) return {};
  return std::string(CAR_MOD::CAR.texte(debut + pos, lg - pos));
}

bool DEC_LECTURE_CONSOLE() {
  const int k = DEC_ETAT_LECTEUR.nb_niveaux;
  return DEC_ETAT_LECTEUR.init && k >= 1 && LEC_LIRE(k, DEC_MOD::NIV_UNITE) == UNITE_CONSOLE;
}

LignesNonLues DEC_LIGNES_NON_LUES() {
  LignesNonLues r;
  const auto& e = DEC_ETAT_LECTEUR;
  if (!e.init) return r;
  // A line that holds a command (Windows-1252): counted, the first kept.
  const auto compter = [&r](std::string_view ligne, std::int32_t numero) {
    const std::string t = TEXTE_MOD::MAJUSCULES_SANS_ACCENTS(ligne);
    const std::size_t d = t.find_first_not_of(" \t");
    if (d == std::string::npos || t[d] == '!') return;
    const std::size_t f = t.find_first_of(" \t;!", d);
    if (t.compare(d, f == std::string::npos ? std::string::npos : f - d, "REM") == 0) return;
    if (r.nb++ == 0) r.premiere = numero, r.texte = std::string(ligne.substr(d));
  };
  for (int k = e.nb_niveaux; k >= 2; --k) {
    if (LEC_LIRE(k, DEC_MOD::NIV_UNITE) <= 10 || size_t(k) >= fichiers.size() || !fichiers[size_t(k)]) continue;
    std::int32_t numero = LEC_LIRE(k, DEC_MOD::NIV_NUM_LIGNE);
    // What is left of the current line (all of it when a question gave it
    // back to be read as a command).
    const std::int32_t lg = LEC_LIRE(k, DEC_MOD::NIV_LG_LIGNE), pos = LEC_LIRE(k, DEC_MOD::NIV_POSITION);
    if (pos < lg) compter(CAR_MOD::CAR.texte(LEC_DEBUT_TAMPON(k) + std::max(pos, 0), lg - std::max(pos, 0)), numero);
    std::string l;
    while (TEXTE_MOD::LIRE_LIGNE_TEXTE(*fichiers[size_t(k)], l)) compter(TEXTE_MOD::UTF8_VERS_CP1252(l), ++numero);
  }
  return r;
}

}  // namespace DEC_LECTEUR_MOD


void QOR_EXISTENCEFICHIER(int lg, std::string_view nom, bool& existe) {
  if (lg >= 0 && size_t(lg) < nom.size()) nom = nom.substr(0, size_t(lg));
  while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
  std::error_code ec;
  std::string c = TEXTE_MOD::CP1252_VERS_UTF8(nom);
  std::replace(c.begin(), c.end(), '\\', '/');
  existe = !c.empty() && std::filesystem::is_regular_file(c, ec);
}

void QOR_NUMLIGNEFICHLECTURE(std::int32_t& num, VUES::VueK KA) {
  using namespace DEC_LECTEUR_MOD;
  num = DEC_ETAT_LECTEUR.init ? LEC_LIRE(DEC_ETAT_LECTEUR.nb_niveaux, DEC_MOD::NIV_NUM_LIGNE) : 0;
}

void QOR_SAUVER_PARAM_ERREUR(VUES::VueK KA) {
  DEC_LECTEUR_MOD::src_epinglee = true;
  QORERR_MOD::QORERR_REPRENDRE_SOURCE();
}

void DEC_NOTER_JETON(int type) {
  using namespace DEC_LECTEUR_MOD;
  src_premier = src_ligne_neuve;
  src_ligne_neuve = false;
  if (type != DEC_MOD::JETON_FIN_LIGNE && type != DEC_MOD::JETON_FIN_ENTREE) src_significative = true;
  // A token read after a pin moves the context again, unless it came from
  // the pinned line.
  if (src_premier) src_epinglee = false;
}

void QOR_ACTIVATION_ECRITURE_PROMPT(bool actif) {
  DEC_LECTEUR_MOD::prompt_echo = actif;
  DEC_ETAT_LECTEUR.echo_prompt = actif ? 1 : 0;
}

void QOR_ECRITURE_PROMPT(std::string_view texte) {
  DEC_LECTEUR_MOD::DEC_FIXER_PROMPT_SUIVANT(texte);
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
}

bool DEC_LIGNE_EN_COURS(std::int32_t& numero, std::string& texte) {
  QORERR_MOD::LigneSource l;
  if (!DEC_LECTEUR_MOD::LEC_SOURCE_MESSAGE(l)) return false;
  numero = l.ligne;
  texte = std::move(l.texte);
  return true;
}

std::int32_t QOR_NUMORDREMODIFICATIONPROMPT() { return DEC_LECTEUR_MOD::ordre_prompt; }

void QOR_RECUPPROMPTCOURANT(int lg_max, int& lg, char* texte) {
  const std::string& t = DEC_LECTEUR_MOD::tampon_prompt;
  lg = int(t.size());
  if (lg_max > 0 && texte) std::copy_n(t.data(), std::min(lg_max, lg), texte);
}
