// Projects: the commands, their file helpers, resuming decoding after a run
// and the project listing.
//
// File moves of a save (project P, index extension I, data extension D):
//   BASEIND, BASEDAT sealed with generation g + 1 (g: the highest generation
//     P's files and the copies of an unfinished save carry)
//   BASEIND -> P.I.nouveau, BASEDAT -> P.D.nouveau   (copies, synchronised)
//   P.I.nouveau, P.D.nouveau read back against BASEIND, BASEDAT
//   P.D.nouveau -> P.D, then P.I.nouveau -> P.I      (renames, index last)
// A failed or differing copy removes the new files: P.I and P.D are the
// previous project. A save stopped between the renames leaves P.D of
// generation g + 1, P.I of generation g and P.I.nouveau of generation g + 1.
//
// File moves of an opening:
//   the pair to take: P.I and P.D when their seals agree (or when neither
//     carries one: a pair written before the seals); else the pair of an
//     unfinished save, P.I.nouveau with P.D (or P.I with P.D.nouveau, or
//     both new files), whose seals agree; else refused
//   that pair -> BASEIND.nouveau, BASEDAT.nouveau    (copies; base still open)
//   the copies checked against their seal; the unfinished save completed
//     (its new files renamed into place, data first)
//   current state saved into the base, base closed
//   BASEIND/BASEDAT -> .ancien, .nouveau -> BASEIND/BASEDAT, base reopened,
//   state restored from it; on any failure the .ancien pair is put back,
//   reopened and its state restored, so work goes on where it was.
// Either way the input stack is the one the opening command was read from.
#include "BD/PRJ_PROJET_MOD.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"

namespace PRJ_PROJET_MOD {

namespace {

namespace fs = std::filesystem;
namespace P = QOR_PARAMETRES_MOD;
using TEXTE_MOD::ECRIRE_CONSOLE;

constexpr const char* SUFFIXE_NOUVEAU = ".nouveau";
constexpr const char* SUFFIXE_ANCIEN = ".ancien";

// The name of the copy kept beside `fichier` during a save or an opening:
// its name + `suffixe`. Where that passes the longest name its folder
// takes, the copy's own part is shortened and a digest of the whole name
// added, so that any project name the file system takes can be saved, and
// an unfinished save is found again from the project's name.
std::string PRJ_A_COTE(const std::string& fichier, const char* suffixe) {
  const std::size_t ajout = std::strlen(suffixe);
  if (QOR_NOM_POUR_AJOUT(fichier, ajout) == fichier) return fichier + suffixe;
  std::uint32_t h = 2166136261u;  // FNV-1a of the whole entry name
  for (const unsigned char c : std::string_view(fichier).substr(fichier.rfind('/') + 1)) h = (h ^ c) * 16777619u;
  char empreinte[10];
  std::snprintf(empreinte, sizeof empreinte, "~%08x", h);
  return QOR_NOM_POUR_AJOUT(fichier, ajout + sizeof empreinte - 1) + empreinte + suffixe;
}

// ---- grammar tables -------------------------------------------------------------------------
const std::int16_t PT_OUVRIR[] = {1, 12, 28, 36};
const std::int16_t TAB_OUVRIR[] = {-8, 2,  3,   -4, -6, 12, -10, -9, 2,  -15, 3,  -1, 1,  0,  -4, -8, 1,  6,
                                   285, -1, 1, 1,  -6, 28, -13, -6, 28, -8,  1,  3,  -10, -9, 1, -15, 3};
const std::int16_t PT_DETRUIRE[] = {1, 18, 26, 35};
const std::int16_t TAB_DETRUIRE[] = {-8,  2,  6,  284, -1, 1,   284, -6, 18, 150, -1, 1,  150, -6, 18, -15, 2,
                                     -8,  1,  3,  -4,  -6, 26,  -15, 2,  -4, -8,  1,  3,  -10, -9, 1,  -15, 2};
const std::int16_t PT_FERMER[] = {1, 24, 32, 46, 55, 69, 81, 98};
const std::int16_t TAB_FERMER[] = {
    -8, 3, 6, 329, -1, 1, 329, -6, 24, 282, -1, 1, 282, -6, 24, 152, -1, 1, 152, -6, 32, -9, 5,  // 1
    -8, 1, 3, 284, -6, 32, -6, 32,                                                                 // 24
    -8, 3, 3, -10, -9, 1, -4, -6, 46, 317, -9, 5, -15, 7,                                          // 32
    -4, -8, 1, 3, -10, -9, 1, -15, 7,                                                              // 46
    -8, 3, 3, -4, -6, 69, -10, -9, 6, 317, -9, 5, -15, 8,                                          // 55
    -4, -8, 2, 3, 317, -9, 5, -10, -9, 2, -15, 7,                                                  // 69
    -8, 2, 6, 283, -8, 0, 1, -9, 3, 1011, -8, 0, 1, -9, 4, -9, 3};                                 // 81
constexpr int POS_NOM = 55, POS_OUI_NON = 81;
// Last code of the yes-or-no answer: its case when neither keyword came.
constexpr int INDICE_AUTRE_REPONSE = 96;
constexpr int CAS_AUTRE_REPONSE = 9;

// The integer slot of the close and destroy tables: the command's word
// (FERMER, ENREGISTRER or FIN; PROJET or the base's word).
enum SlotsProjet : int { FERMER_ICLE_MOT = 1, DETRUIRE_ICLE_MOT = 1 };

// Cases of the close table.
enum CasFermer : int {
  CF_COMMANDE = 1, CF_NOM = 2, CF_OUI = 3, CF_NON = 4, CF_ABANDON = 5, CF_VIDE = 6, CF_SYNTAXE = 7, CF_AUTRE = 8
};

// Runs a grammar table from `position`; returns the case (0 after a reader
// failure).
template <std::size_t NP, std::size_t NT>
int PRJ_DECODER(const std::int16_t (&pt)[NP], std::int16_t (&tab)[NT], std::int32_t position, CAR_MOD::TabCar& CAR,
                VUES::VueV VA, VUES::VueK KA) {
  std::int32_t nb_icle = 0, nb_x = 0, nb_msg = 0, cas = 0;
  int ier = 0;
  DEC_DECODAGE_GLOBAL_LIGNES(position, int(NP) - 1, pt, tab, nb_icle, DEC_MOD::TVD_ICLE.span(), nb_x,
                             DEC_MOD::TVD_X.span(), nb_msg, DEC_MOD::TVD_IMSG.span(), cas, CAR, VA, KA, ier);
  return ier == 0 ? cas : 0;
}

// The last quoted text read by a grammar ("" when none).
std::string PRJ_CHAINE(const CAR_MOD::TabCar& CAR) {
  if (DEC_MOD::DEC_LG_CHAINE < 1) return {};
  return std::string(CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE));
}

void PRJ_MESSAGE(int numero, int statut) {
  QORERR_MOD::QORERR_SIGNALER(numero, 1, statut);
}

// A project name as given, without the white space of any kind at its
// ends (blanks, tabs, the other control spaces, the no-break space of
// Windows-1252), which no user means as part of a file name.
std::string PRJ_NOM_EPURE(std::string_view nom) {
  const auto blanc = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0'; };
  while (!nom.empty() && blanc(nom.front())) nom.remove_prefix(1);
  while (!nom.empty() && blanc(nom.back())) nom.remove_suffix(1);
  return std::string(nom);
}

// The project name a close, save or end command read, its white space
// dropped at both ends: a name of white space alone names no file but a
// hidden one: warned (1107, "nom de projet vide") and taken as no name.
std::string PRJ_NOM_LU(const CAR_MOD::TabCar& CAR) {
  const std::string lu = PRJ_CHAINE(CAR), nom = PRJ_NOM_EPURE(lu);
  if (lu.empty() || !nom.empty()) return nom;
  PRJ_MESSAGE(1107, 5);
  return {};
}

// Why project `p` is refused for its name alone ("" when it is not): a
// name whose last part is empty, "." or ".." names a folder, not the files
// of a project.
std::string PRJ_NOM_REFUSE(const std::string& p) {
  const std::string f = QOR_NOM_FICHIER(p);
  const std::string dernier = f.substr(f.rfind('/') + 1);
  if (!dernier.empty() && dernier != "." && dernier != "..") return {};
  return "nom refuse : un nom de projet nomme ses fichiers, pas un dossier ('.', '..' ou un nom fini par /)";
}

// A project name taken as typed whose files are hidden ones (its last part
// starts with a dot) is said so (1156).
void PRJ_SIGNALER_NOM_CACHE(const std::string& p) {
  const std::string i = PRJ_NOM_INDEX(p), d = PRJ_NOM_DONNEES(p);
  if (i[i.rfind('/') + 1] != '.') return;
  QORERR_MOD::QORERR_SIGNALER(1156, 2, 0,
                              "projet " + p + " : ses fichiers " + i + " et " + d +
                                  " sont caches (nom de fichier commencant par un point)");
}

std::string PRJ_NOM(int n, std::string_view nom) {
  return QOR_NOM_FICHIER(nom.substr(0, std::min<std::size_t>(std::size_t(std::max(n, 0)), nom.size())));
}

bool PRJ_RENOMMER(const std::string& de, const std::string& vers) { return VLD_REMPLACER_FICHIER(de, vers) == 0; }
void PRJ_SUPPRIMER(const std::string& nom) { (void)VLD_EFFACER_FICHIER(nom); }

// How long a copy refused for want of room waits for the freeing of the
// files removed before it.
constexpr int ATTENTE_LIBERATIONS_MS = 30000;

// Copies a file onto a new file beside `cible` (its name + ".nouveau"),
// synchronised (`synchroniser`). "" when the copy is whole, else what went
// wrong in the user's terms (the new file is then removed).
std::string PRJ_COPIER_A_COTE(const std::string& source, const std::string& cible, bool synchroniser = true) {
  int ier = 0;
  VLD_COPIE_FICHIER_CREUX(source, PRJ_A_COTE(cible, SUFFIXE_NOUVEAU), ier, synchroniser);
  const bool plein = ier == ENOSPC || ier == EDQUOT;
  // A disk filled by the base replaced just before gets its room back as
  // its blocks are freed apart: once they are, the copy is made again.
  if (plein && VLD_ATTENDRE_LIBERATIONS(ATTENTE_LIBERATIONS_MS)) {
    PRJ_SUPPRIMER(PRJ_A_COTE(cible, SUFFIXE_NOUVEAU));
    VLD_COPIE_FICHIER_CREUX(source, PRJ_A_COTE(cible, SUFFIXE_NOUVEAU), ier, synchroniser);
  }
  // The copy replaces the file under its name: it keeps that file's mode.
  if (ier == 0) QOR_GARDER_DROITS(PRJ_A_COTE(cible, SUFFIXE_NOUVEAU), cible);
  if (ier == 0) return {};
  PRJ_SUPPRIMER(PRJ_A_COTE(cible, SUFFIXE_NOUVEAU));
  return "copie de " + source + " sur " + cible + " (" + (plein ? "disque plein : " : "") + std::strerror(ier) + ")";
}

// The copy beside `cible` read back against its source: "" when they hold
// the same bytes, else what is wrong.
std::string PRJ_VERIFIER_COPIE(const std::string& source, const std::string& cible) {
  const int r = VLD_COMPARER_FICHIERS_CREUX(source, PRJ_A_COTE(cible, SUFFIXE_NOUVEAU));
  if (r == 0) return {};
  return "relecture de " + cible + " : " + (r == 1 ? std::string("copie differente de ") + source : std::strerror(r));
}

// Copies a pair of files onto another pair: both copies are made beside
// their targets, read back against their sources, and renamed into place
// only when both are whole and the same, the data file first and the index
// file last. "" when done, else what went wrong, the targets untouched.
// A copy held from its making to its rename (a shared flock on it): the
// sweep of another run leaves a copy that a save holds.
class CopieTenue {
 public:
  explicit CopieTenue(const std::string& copie) : fd_(::open(copie.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)) {
    if (fd_ >= 0) (void)::flock(fd_, LOCK_SH);
  }
  ~CopieTenue() {
    if (fd_ >= 0) ::close(fd_);
  }
  CopieTenue(const CopieTenue&) = delete;
  CopieTenue& operator=(const CopieTenue&) = delete;

 private:
  int fd_;
};

std::string PRJ_COPIER_PAIRE(const std::string& src_ind, const std::string& src_dat, const std::string& dst_ind,
                             const std::string& dst_dat) {
  std::string r = PRJ_COPIER_A_COTE(src_dat, dst_dat);
  const CopieTenue donnees(PRJ_A_COTE(dst_dat, SUFFIXE_NOUVEAU));
  if (r.empty()) r = PRJ_COPIER_A_COTE(src_ind, dst_ind);
  const CopieTenue index(PRJ_A_COTE(dst_ind, SUFFIXE_NOUVEAU));
  const auto balayer = [&] {
    PRJ_SUPPRIMER(PRJ_A_COTE(dst_dat, SUFFIXE_NOUVEAU));
    PRJ_SUPPRIMER(PRJ_A_COTE(dst_ind, SUFFIXE_NOUVEAU));
  };
  // What was written is read back and compared before anything is replaced.
  if (r.empty()) r = PRJ_VERIFIER_COPIE(src_dat, dst_dat);
  if (r.empty()) r = PRJ_VERIFIER_COPIE(src_ind, dst_ind);
  if (!r.empty()) {
    balayer();
    return r;
  }
  if (PRJ_ESSAI_AVANT_RENOMMAGES) PRJ_ESSAI_AVANT_RENOMMAGES();
  // A rename refused says why. Before the data file is in place the copies
  // go: the targets are as they were. After, the new index stays beside its
  // file, as a save stopped there leaves it: the opening completes it.
  if (const int e = VLD_REMPLACER_FICHIER(PRJ_A_COTE(dst_dat, SUFFIXE_NOUVEAU), dst_dat); e != 0) {
    balayer();  // the targets as they were
    return "renommage de la copie en " + dst_dat + " (" + QOR_TEXTE_ERREUR_FICHIER(e) + ")";
  }
  if (PRJ_ESSAI_ENTRE_RENOMMAGES) PRJ_ESSAI_ENTRE_RENOMMAGES();
  if (const int e = VLD_REMPLACER_FICHIER(PRJ_A_COTE(dst_ind, SUFFIXE_NOUVEAU), dst_ind); e != 0)
    return "renommage de la copie en " + dst_ind + " (" + QOR_TEXTE_ERREUR_FICHIER(e) + ") : " +
           PRJ_A_COTE(dst_ind, SUFFIXE_NOUVEAU) + " garde, l'ouverture du projet acheve l'enregistrement";
  return {};
}

// ---- the seal of a project's pair ---------------------------------------------------------

// The generation of a new save of project `p`: one more than any its files,
// or the copies an unfinished save left beside them, carry.
std::uint64_t PRJ_GENERATION_SUIVANTE(const std::string& p) {
  const std::string i = PRJ_NOM_INDEX(p), d = PRJ_NOM_DONNEES(p);
  const std::string in = PRJ_A_COTE(i, SUFFIXE_NOUVEAU), dn = PRJ_A_COTE(d, SUFFIXE_NOUVEAU);
  std::uint64_t g = 0;
  for (const auto& [a, b] : {std::pair{i, d}, std::pair{in, dn}, std::pair{in, d}, std::pair{i, dn}}) {
    const VLD_SCEAU s = VLD_LIRE_SCEAUX(a, b);
    g = std::max({g, s.generation_index, s.generation_donnees});
  }
  return g + 1;
}

// What is wrong with a pair whose seals do not agree, in the user's terms,
// naming the project's files `i` and `d`.
std::string PRJ_TEXTE_SCEAU(const VLD_SCEAU& s, const std::string& i, const std::string& d) {
  const auto g = [](std::uint64_t n) { return "enregistrement " + std::to_string(n); };
  switch (s.etat) {
    case SCEAU_INDEX_ABSENT: return i + " sans sceau, " + d + " scelle (" + g(s.generation_donnees) + ")";
    case SCEAU_DONNEES_ABSENT: return d + " sans sceau, " + i + " scelle (" + g(s.generation_index) + ")";
    case SCEAU_GENERATIONS:
      return i + " (" + g(s.generation_index) + ") et " + d + " (" + g(s.generation_donnees) +
             ") de deux enregistrements differents";
    case SCEAU_INDEX_ALTERE: return "contenu de " + i + " altere (somme de controle differente)";
    case SCEAU_DONNEES_ALTEREES: return "contenu de " + d + " altere (somme de controle differente)";
    default: return i + " et " + d + " : " + std::strerror(s.erreur);
  }
}

// The pair of files an opening of project `nom` takes (see the file's head).
struct PaireProjet {
  std::string index, donnees;
  bool scellee = false;
  // The renames that complete an unfinished save, in order: (from, to).
  std::vector<std::pair<std::string, std::string>> achever;
};

// Chooses the pair to open. "" when one is chosen; else what is wrong, and
// `endommage` tells a damaged pair (message 1123) from a missing file (1127).
std::string PRJ_CHOISIR_PAIRE(const std::string& nom, PaireProjet& p, bool& endommage) {
  const std::string i = PRJ_NOM_INDEX(nom), d = PRJ_NOM_DONNEES(nom);
  const std::string in = PRJ_A_COTE(i, SUFFIXE_NOUVEAU), dn = PRJ_A_COTE(d, SUFFIXE_NOUVEAU);
  std::error_code ec;
  const auto existe = [&ec](const std::string& f) { return fs::is_regular_file(f, ec); };
  const VLD_SCEAU s = VLD_LIRE_SCEAUX(i, d);
  if (s.etat == SCEAU_VALIDE) {
    p = {i, d, true, {}};
    return {};
  }
  if (s.etat == SCEAU_ABSENT) {
    // Written before the seals. A save of that time stopped between its
    // renames left the new index beside the new data file (it had been read
    // back whole before the renames began): it is the index to take.
    if (existe(in) && !existe(dn) && VLD_LIRE_SCEAUX(in, d).etat == SCEAU_ABSENT)
      p = {in, d, false, {{in, i}}};
    else
      p = {i, d, false, {}};
    return {};
  }
  // The files of an unfinished save, completed: the data file's first.
  for (const auto& [ci, cd] : {std::pair{in, d}, std::pair{i, dn}, std::pair{in, dn}}) {
    if (!existe(ci) || !existe(cd) || VLD_LIRE_SCEAUX(ci, cd).etat != SCEAU_VALIDE) continue;
    p = {ci, cd, true, {}};
    if (cd != d) p.achever.push_back({cd, d});
    if (ci != i) p.achever.push_back({ci, i});
    return {};
  }
  endommage = s.etat != SCEAU_ILLISIBLE;
  if (endommage) return PRJ_TEXTE_SCEAU(s, i, d);
  for (const std::string& f : {i, d})
    if (!existe(f)) return "fichier " + f + " introuvable";
  return PRJ_TEXTE_SCEAU(s, i, d);
}

// Opens base 1 on the default pair, without creation.
bool PRJ_OUVRIR_BASE(int nbase, int ui, const std::string& ind, int ud, const std::string& dat) {
  int ier = 0;
  VLD_DEPART_A_FROID();
  VLD_OUVERTURE_BASE(false, nbase, ui, int(ind.size()), ind, ud, int(dat.size()), dat, ier);
  return ier == 0;
}

// The work block's size and user value (header at KA(1)).
void PRJ_BLOC(VUES::VueK KA, std::int32_t& taille, std::int32_t& util) {
  std::int32_t top = 0, haut = 0;
  int st = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, top, haut, util, KA, st);
}

// The cancel word was read: it and the rest of its line are taken.
void PRJ_ABANDON() {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
}

// Writes a line of a question on the console and, when it is another unit,
// in the listing.
void PRJ_MONTRER(const std::string& ligne, bool console) {
  if (console) ECRIRE_CONSOLE(ligne);
  const int unite = GST_UNITE_COURANTE();
  if (unite == UNITES_MOD::UNITE_CONSOLE) return;
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, {}, CAR_MOD::CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, ligne);
}

// The question of the close command, answered on a new line from `position`.
// Every question is shown, on the console and in the listing, with the
// answer taken. Read from a data file, the next line answers only when it is
// a valid answer (OUI or NON; a quoted name, an empty line or the cancel
// word); otherwise it is left to be decoded as a command and the question
// takes its safe answer: no save, no overwrite (after a refused save, the
// work kept: `garde`).
int PRJ_QUESTION(std::string_view question, int position, std::int16_t (&tab)[std::size(TAB_FERMER)],
                 CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, bool garde = false) {
  // Drawing environment: the interactive-menu flag is set while a question waits.
  const bool dessin = PRJ_DESSIN.MODE_ACTIF && PRJ_DESSIN.MODE_ACTIF();
  if ((position == POS_OUI_NON || dessin) && PRJ_DESSIN.QUESTION_EN_ATTENTE) PRJ_DESSIN.QUESTION_EN_ATTENTE();
  const bool fichier = DEC_LECTEUR_MOD::DEC_NB_NIVEAUX() > 1;
  // The drawing mode keeps the console's prompts for its window: a question
  // read from the console is still asked there.
  const bool echo = DEC_MOD::DEC_ETAT_LECTEUR.echo_prompt != 0;
  if (!echo) QOR_ACTIVATION_ECRITURE_PROMPT(true);
  QOR_ECRITURE_PROMPT(question);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  // A data file's line that is neither yes nor no is told apart from yes.
  const std::int16_t autre = tab[INDICE_AUTRE_REPONSE];
  if (fichier && position == POS_OUI_NON) tab[INDICE_AUTRE_REPONSE] = CAS_AUTRE_REPONSE;
  int cas = PRJ_DECODER(PT_FERMER, tab, position, CAR, VA, KA);
  if (!echo) QOR_ACTIVATION_ECRITURE_PROMPT(false);
  tab[INDICE_AUTRE_REPONSE] = autre;
  const bool valide = position == POS_OUI_NON ? cas == CF_OUI || cas == CF_NON || cas == CF_ABANDON
                                              : cas == CF_NOM || cas == CF_VIDE || cas == CF_ABANDON;
  std::string reponse;
  if (fichier && !valide) {
    // Not an answer: the line goes back to the reader, whole.
    DEC_LECTEUR_MOD::DEC_FIXER_POSITION(0);
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    cas = position == POS_OUI_NON ? CF_NON : CF_VIDE;
    reponse = " (sans reponse : ";
    reponse += position == POS_OUI_NON ? "NON)" : garde ? "travail garde, non enregistre)" : "pas d'enregistrement)";
  } else {
    switch (cas) {
      case CF_OUI: reponse = " OUI"; break;
      case CF_NON: reponse = " NON"; break;
      case CF_NOM: reponse = " '" + PRJ_CHAINE(CAR) + "'"; break;
      case CF_VIDE: reponse = " (valider)"; break;
      case CF_ABANDON: reponse = " (abandon)"; break;
      default: reponse = " ?"; break;
    }
  }
  // Answered at the console (also when the data file ended under the
  // question), the question was the prompt and the answer typed.
  PRJ_MONTRER(std::string(question) + reponse, DEC_LECTEUR_MOD::DEC_NB_NIVEAUX() > 1);
  return cas;
}

// Message 1123: the project's files hold what this program cannot have
// written; `quoi` says what.
void PRJ_ENDOMMAGE(const std::string& quoi) {
  QORERR_MOD::QORERR_SIGNALER(1123, 0, 0, quoi);
}

// Message 1127: the project cannot be opened for a reason other than its
// content (a file missing, the disk full); the work stays as it was.
void PRJ_OUVERTURE_IMPOSSIBLE(const std::string& raison) {
  QORERR_MOD::QORERR_SIGNALER(1127, 0, 0, raison);
}

// Why a project's state could not be restored, for a status other than a
// damaged content.
std::string PRJ_RAISON_RESTAURATION(int ier) {
  switch (ier) {
    case QOR_SAV_COMMONS_MOD::SAV_BLOC_INSUFFISANT:
      return "memoire de travail trop petite pour ce projet (memoire de qor.par)";
    case QOR_SAV_COMMONS_MOD::SAV_FICHIERS_CAR:
      return "table des caracteres trop petite ou fichiers de travail du lecteur non rouverts";
    case REL_FICHIER_ERREUR: return "fichier erreur du projet non rouvert";
    case REL_LISTING: return "fichier listing du projet non rouvert";
    default: return "etat du projet non relu (code " + std::to_string(ier) + ")";
  }
}

// The project's base was refused by the engine as damaged or foreign: its
// index header or key records do not hold together, it was left open by a
// run that stopped, or it is larger than this run's tables.
bool PRJ_BASE_ENDOMMAGEE() {
  if (VLD_COM_MOD::VLD_PRIMITIVE_ERREUR != VLD_COM_MOD::PRIM_OUVERTURE_BASE) return false;
  const int code = VLD_EXT_CODE_ERREUR();
  return code == 5 || code == 4 || code == 3 || code == VLD_COM_MOD::OUV_BASE_TROP_GRANDE;
}

// Whether a file is open on one of the program's units.
bool PRJ_FICHIER_OUVERT(const std::string& nom) {
  if (!QOR_FICHIER_EN_USAGE(nom)) return false;
  QORERR_MOD::QORERR_SIGNALER(1117, 1, 0, nom);  // a work file, the base or a file open: not deleted
  return true;
}

// Outcome of a save.
enum Enregistrement : int {
  ENR_FAIT = 0,          // the project holds the work
  ENR_BASE_OUVERTE = 1,  // failed with the base still open (writing the state or closing it)
  ENR_BASE_FERMEE = 2,   // failed once the base was closed (the copy): it is to be reopened
};

// Message 1126: the save failed, the work stays as it was, unsaved; a
// previous project under the name is said to be kept (`precedent`: the
// files there may be a project's).
void PRJ_ECHEC_ENREGISTREMENT(const std::string& cible, const std::string& raison, bool precedent = true) {
  QORERR_MOD::QORERR_SIGNALER(1126, 0, 0, cible + " : " + raison);
  PRJ_ECHEC_EN_COURS = true;
  if (precedent && LOC_EXISTENCE_PROJET(int(cible.size()), cible))
    ECRIRE_CONSOLE("=> Projet precedent conserve : " + cible);
}

// Why project `p` cannot be written ("" when it can): its index and data
// files must each be a regular file or no file at all (a link, a folder, a
// device or a FIFO there is left as it is: a project is read back), one the
// user may write, and an index file there must be a project's (a file of
// the user's under that name is not overwritten).
std::string PRJ_CIBLE_REFUSEE(const std::string& p) {
  if (std::string refus = PRJ_NOM_REFUSE(p); !refus.empty()) return refus;
  const std::string i = PRJ_NOM_INDEX(p);
  for (const std::string& f : {i, PRJ_NOM_DONNEES(p)}) {
    std::string quoi;
    const QOR_FICH_Genre g = QOR_GENRE_FICHIER(f, &quoi);
    if (g != QOR_GENRE_ABSENT && g != QOR_GENRE_ORDINAIRE) return f + " est " + quoi + ", laisse tel quel";
    if (const std::string interdit = QOR_ECRITURE_INTERDITE(f); !interdit.empty()) return interdit + ", laisse tel quel";
  }
  if (QOR_GENRE_FICHIER(i) == QOR_GENRE_ORDINAIRE && !VLD_EST_INDEX(i))
    return i + " n'est pas un fichier de projet, laisse tel quel";
  return {};
}

// Saving onto project `cible`: state written, base closed, copied.
Enregistrement PRJ_ENREGISTRER(int nbase, const std::string& cndex, const std::string& cdata,
                               const std::string& cible, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA) {
  // Files that cannot be the project's: nothing written, the base left open.
  if (const std::string refus = PRJ_CIBLE_REFUSEE(cible); !refus.empty()) {
    PRJ_ECHEC_ENREGISTREMENT(cible, refus, false);
    return ENR_BASE_OUVERTE;
  }
  int ier = 0;
  const int mode = PRJ_DESSIN.MODE_ACTIF && PRJ_DESSIN.MODE_ACTIF() ? -2 : -1;
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(mode, CAR, VA, VA, KA, ier);
  if (ier == 0) VLD_FERMETURE_BASE(nbase, ier);
  if (ier != 0) {
    const std::string veld = VLD_TEXTE_DERNIERE_ERREUR();
    PRJ_ECHEC_ENREGISTREMENT(cible, "ecriture dans la base de travail" + (veld.empty() ? "" : " : " + veld));
    std::int32_t etat = 0;
    std::array<std::int32_t, 10> desc{};
    int e = 0;
    VLD_ETAT_BASE(nbase, etat, desc, e);
    return etat != 0 ? ENR_BASE_OUVERTE : ENR_BASE_FERMEE;
  }
  PRJ_SIGNALER_NOM_CACHE(cible);
  ECRIRE_CONSOLE("=> Enregistrement projet : " + cible);
  // The project's folder is written into: the copies killed saves left
  // there go first, as the leftovers of every folder written into do.
  const fs::path dossier = fs::path(PRJ_NOM_INDEX(cible)).parent_path();
  (void)PRJ_BALAYER_COPIES_PROJETS(dossier.empty() ? std::string(".") : dossier.string());
  // Both files of the save carry its generation and the prints of both.
  VLD_SCELLER_PAIRE(cndex, cdata, PRJ_GENERATION_SUIVANTE(cible), ier);
  if (ier != 0) {
    PRJ_ECHEC_ENREGISTREMENT(cible, "scellement de " + cndex + " et " + cdata + " (" + std::strerror(ier) + ")");
    return ENR_BASE_FERMEE;
  }
  const std::string raison = PRJ_COPIER_PAIRE(cndex, cdata, PRJ_NOM_INDEX(cible), PRJ_NOM_DONNEES(cible));
  if (raison.empty()) {
    PRJ_ECHEC_EN_COURS = false;
    return ENR_FAIT;
  }
  PRJ_ECHEC_ENREGISTREMENT(cible, raison);
  return ENR_BASE_FERMEE;
}

// The decoding state restored from the open base (see PRJ_LECTURE_PROJET_BD);
// the input stack is reopened only when the saved stack is the one to go on
// with (after a run); the names of the listing and error files are confined
// to the run directory when they come from a project (`confiner`).
void PRJ_RESTAURER_ETAT(std::int32_t taille, std::int32_t valeur_util, bool rouvrir_pile, bool confiner,
                        CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueV VA2, VUES::VueK KA, int& ier);

// The renames that complete an unfinished save, said (message 1136).
void PRJ_ACHEVER_ENREGISTREMENT(const PaireProjet& p) {
  for (const auto& [de, vers] : p.achever) {
    if (PRJ_RENOMMER(de, vers))
      QORERR_MOD::QORERR_SIGNALER(1136, 0, 0, de + " devient " + vers);
    else
      ECRIRE_CONSOLE("=> " + de + " non renomme en " + vers + " : le projet est ouvert de ses copies");
  }
}

// Puts the previous base back after a failed opening and restores its state.
void PRJ_RETABLIR_BASE(int nbase, int ui, const std::string& cndex, int ud, const std::string& cdata,
                       CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA) {
  VLD_DEPART_A_FROID();
  PRJ_RENOMMER(PRJ_A_COTE(cndex, SUFFIXE_ANCIEN), cndex);
  PRJ_RENOMMER(PRJ_A_COTE(cdata, SUFFIXE_ANCIEN), cdata);
  if (!PRJ_OUVRIR_BASE(nbase, ui, cndex, ud, cdata)) {
    // Last resort: an empty base, so that work can go on.
    int ier = 0;
    VLD_DEPART_A_FROID();
    VLD_OUVERTURE_BASE(true, nbase, ui, int(cndex.size()), cndex, ud, int(cdata.size()), cdata, ier);
    ECRIRE_CONSOLE("=> Base de travail recreee vide");
    return;
  }
  std::int32_t taille = 0, util = 0;
  PRJ_BLOC(KA, taille, util);
  int ier = 0;
  PRJ_RESTAURER_ETAT(taille, util, false, false, CAR, VA, VA, KA, ier);
  ECRIRE_CONSOLE(ier == 0 ? "=> Travail en cours retabli" : "=> Travail en cours retabli partiellement");
}

// Opening an existing project (see the file's head).
void PRJ_CHARGER(int nbase, int ui, const std::string& cndex, int ud, const std::string& cdata,
                 const std::string& nom, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA) {
  ECRIRE_CONSOLE("=> Chargement du projet : " + nom);
  // The project brings its model and definitions, not its input stack:
  // reading goes on after the opening command, whatever the outcome.
  struct GardePile {
    DEC_LECTEUR_MOD::PileLecture pile = DEC_LECTEUR_MOD::DEC_PRENDRE_PILE();
    ~GardePile() { DEC_LECTEUR_MOD::DEC_REMETTRE_PILE(std::move(pile)); }
  } garde;
  // The pair to take, copied beside the base (the base still open), and
  // the copies checked against their seal before anything else is done.
  PaireProjet paire;
  bool endommage = false;
  std::string raison = PRJ_CHOISIR_PAIRE(nom, paire, endommage);
  if (!raison.empty()) return endommage ? PRJ_ENDOMMAGE(raison) : PRJ_OUVERTURE_IMPOSSIBLE(raison);
  for (const auto& [source, cible] : {std::pair{paire.donnees, cdata}, std::pair{paire.index, cndex}}) {
    raison = PRJ_COPIER_A_COTE(source, cible, false);
    if (!raison.empty()) {
      PRJ_SUPPRIMER(PRJ_A_COTE(cdata, SUFFIXE_NOUVEAU));
      return PRJ_OUVERTURE_IMPOSSIBLE(raison);
    }
  }
  if (paire.scellee) {
    const VLD_SCEAU s = VLD_VERIFIER_SCEAUX(PRJ_A_COTE(cndex, SUFFIXE_NOUVEAU), PRJ_A_COTE(cdata, SUFFIXE_NOUVEAU));
    if (s.etat != SCEAU_VALIDE) {
      PRJ_SUPPRIMER(PRJ_A_COTE(cndex, SUFFIXE_NOUVEAU));
      PRJ_SUPPRIMER(PRJ_A_COTE(cdata, SUFFIXE_NOUVEAU));
      const std::string quoi = PRJ_TEXTE_SCEAU(s, paire.index, paire.donnees);
      return s.etat == SCEAU_ILLISIBLE ? PRJ_OUVERTURE_IMPOSSIBLE(quoi) : PRJ_ENDOMMAGE(quoi);
    }
  }
  PRJ_ACHEVER_ENREGISTREMENT(paire);
  int ier = 0;
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR, VA, VA, KA, ier);
  if (ier == 0) VLD_FERMETURE_BASE(nbase, ier);
  if (ier != 0) {
    const std::string veld = VLD_TEXTE_DERNIERE_ERREUR();
    PRJ_SUPPRIMER(PRJ_A_COTE(cndex, SUFFIXE_NOUVEAU));
    PRJ_SUPPRIMER(PRJ_A_COTE(cdata, SUFFIXE_NOUVEAU));
    std::int32_t etat = 0;
    std::array<std::int32_t, 10> desc{};
    int e = 0;
    VLD_ETAT_BASE(nbase, etat, desc, e);
    if (etat == 0 && !PRJ_OUVRIR_BASE(nbase, ui, cndex, ud, cdata)) PRJ_RETABLIR_BASE(nbase, ui, cndex, ud, cdata, CAR, VA, KA);
    return PRJ_OUVERTURE_IMPOSSIBLE("ecriture du travail en cours dans la base de travail" +
                                    (veld.empty() ? std::string() : " : " + veld));
  }
  const bool deplace = PRJ_RENOMMER(cndex, PRJ_A_COTE(cndex, SUFFIXE_ANCIEN)) && PRJ_RENOMMER(cdata, PRJ_A_COTE(cdata, SUFFIXE_ANCIEN)) &&
                       PRJ_RENOMMER(PRJ_A_COTE(cdata, SUFFIXE_NOUVEAU), cdata) && PRJ_RENOMMER(PRJ_A_COTE(cndex, SUFFIXE_NOUVEAU), cndex);
  if (!deplace || !PRJ_OUVRIR_BASE(nbase, ui, cndex, ud, cdata)) {
    if (!deplace)
      PRJ_OUVERTURE_IMPOSSIBLE("remplacement de " + cndex + " et " + cdata + " par les fichiers du projet");
    else if (PRJ_BASE_ENDOMMAGEE())
      PRJ_ENDOMMAGE(VLD_TEXTE_DERNIERE_ERREUR());
    else
      PRJ_OUVERTURE_IMPOSSIBLE(VLD_TEXTE_DERNIERE_ERREUR());
    return PRJ_RETABLIR_BASE(nbase, ui, cndex, ud, cdata, CAR, VA, KA);
  }
  std::int32_t taille = 0, util = 0;
  PRJ_BLOC(KA, taille, util);
  BD_NUM_MOD::BD_INCOHERENCE.clear();
  PRJ_RESTAURER_ETAT(taille, util, false, true, CAR, VA, VA, KA, ier);
  // A pair without seals is of an earlier version only when its state says
  // so too: this version's state with its print, or a print switched off,
  // in files without seals are files damaged.
  namespace B = QOR_SAV_BD_COMPLET_MOD;
  if (ier == 0 && !paire.scellee && (B::SAV_MARQUE_LUE == B::MARQUE_EMPREINTE_SCELLEE || B::SAV_MARQUE_LUE == 0)) {
    BD_NUM_MOD::BD_INCOHERENCE = B::SAV_MARQUE_LUE == 0 ? "somme de controle desactivee (mot de marque nul)"
                                                        : "fichiers sans sceau d'un projet de cette version";
    ier = BD_NUM_MOD::BD_INCOHERENT;
  }
  if (ier != 0) {
    // The project's state cannot be used: back to the work as it was.
    if (ier == BD_NUM_MOD::BD_INCOHERENT)
      PRJ_ENDOMMAGE(BD_NUM_MOD::BD_INCOHERENCE);
    else if (ier == QOR_SAV_COMMONS_MOD::SAV_ECHEC_BD && !VLD_TEXTE_DERNIERE_ERREUR().empty())
      PRJ_ENDOMMAGE("lecture des donnees : " + VLD_TEXTE_DERNIERE_ERREUR());
    else
      PRJ_OUVERTURE_IMPOSSIBLE(PRJ_RAISON_RESTAURATION(ier));
    return PRJ_RETABLIR_BASE(nbase, ui, cndex, ud, cdata, CAR, VA, KA);
  }
  PRJ_SUPPRIMER(PRJ_A_COTE(cndex, SUFFIXE_ANCIEN));
  PRJ_SUPPRIMER(PRJ_A_COTE(cdata, SUFFIXE_ANCIEN));
  PRJ_DONNEES_MODIFIEES = false;
  int e = 0;
  PRJ_FIXER_NOM_COURANT(nom, e);
  if (!paire.scellee) QORERR_MOD::QORERR_SIGNALER(1137, 0, 0, nom + " (scelle a son prochain enregistrement)");
}

}  // namespace

// ---- current project -----------------------------------------------------------------------------

std::string PRJ_NOM_COURANT() {
  if (PRJ_LG_NOM_COURANT < 1 || PRJ_POS_NOM_COURANT < 1) return {};
  return std::string(CAR_MOD::CAR.texte(PRJ_POS_NOM_COURANT, PRJ_LG_NOM_COURANT));
}

void PRJ_FIXER_NOM_COURANT(std::string_view nom, int& ier) {
  ier = 0;
  const std::int32_t zone = P::PRJ_LG_ZONE_NOM > 0 ? P::PRJ_LG_ZONE_NOM : PRJ_LG_MAX_NOM;
  if (PRJ_POS_NOM_COURANT < 1) {
    std::int32_t debut = 0;
    QOR_ALLOCATION_TAB_CAR(1, zone, debut, ier);
    if (ier != 0) return;
    PRJ_POS_NOM_COURANT = debut;
  }
  const std::string_view t = nom.substr(0, std::size_t(zone));
  CAR_MOD::CAR.effacer(PRJ_POS_NOM_COURANT, zone);
  CAR_MOD::CAR.ecrire(PRJ_POS_NOM_COURANT, t);
  PRJ_LG_NOM_COURANT = std::int32_t(t.size());
}

// ---- file helpers ------------------------------------------------------------------------------------

bool LOC_EXISTENCE_FICHIER(int n, std::string_view nom) {
  const std::string f = PRJ_NOM(n, nom);
  std::error_code ec;
  return !f.empty() && fs::exists(f, ec);
}

std::string PRJ_NOM_INDEX(std::string_view projet) {
  return QOR_NOM_FICHIER(projet) + "." + P::PRJ0_NOM_EXT_IND.substr(0, std::size_t(P::PRJ0_LG_NOM_EXT_IND));
}
std::string PRJ_NOM_DONNEES(std::string_view projet) {
  return QOR_NOM_FICHIER(projet) + "." + P::PRJ0_NOM_EXT_DAT.substr(0, std::size_t(P::PRJ0_LG_NOM_EXT_DAT));
}

bool LOC_EXISTENCE_PROJET(int n, std::string_view nom) {
  const std::string f = PRJ_NOM_INDEX(PRJ_NOM(n, nom));
  return LOC_EXISTENCE_FICHIER(int(f.size()), f);
}

int LOC_EFFACE_FICHIER(int n, std::string_view nom, std::string* raison) {
  const std::string f = PRJ_NOM(n, nom);
  std::error_code ec;
  if (raison) raison->clear();
  if (f.empty() || !fs::exists(f, ec)) {
    if (raison) *raison = "fichier " + f + " introuvable";
    return 1;
  }
  if (PRJ_FICHIER_OUVERT(f)) return 1;  // message 1117 said why
  const int e = VLD_EFFACER_FICHIER(f);
  if (e == 0) return 0;
  if (raison) *raison = f + " (" + std::strerror(e) + ")";
  return 1;
}

int LOC_EFFACE_PROJET(int n, std::string_view nom, std::string* raison) {
  const std::string p = PRJ_NOM(n, nom);
  const std::string ind = PRJ_NOM_INDEX(p), dat = PRJ_NOM_DONNEES(p);
  const int ier = LOC_EFFACE_FICHIER(int(ind.size()), ind, raison);
  if (ier != 0) return ier;
  return LOC_EFFACE_FICHIER(int(dat.size()), dat, raison);
}

int PRJ_BALAYER_COPIES(const std::string& cndex, const std::string& cdata) {
  int nb = 0;
  for (const std::string& f : {cndex, cdata})
    for (const char* suffixe : {SUFFIXE_NOUVEAU, SUFFIXE_ANCIEN}) {
      const std::string copie = PRJ_A_COTE(f, suffixe);
      std::error_code ec;
      if (fs::is_regular_file(fs::symlink_status(copie, ec)) && VLD_EFFACER_FICHIER(copie) == 0) ++nb;
    }
  return nb + PRJ_BALAYER_COPIES_PROJETS(".");
}

int PRJ_BALAYER_COPIES_PROJETS(const std::string& dossier, long age) {
  // The extensions as the project's file names end ("." and each).
  const std::string ei = PRJ_NOM_INDEX(""), ed = PRJ_NOM_DONNEES("");
  const std::string_view nouveau = SUFFIXE_NOUVEAU;
  const auto fin = [](std::string_view nom, std::string_view suffixe) {
    return nom.size() > suffixe.size() && nom.substr(nom.size() - suffixe.size()) == suffixe;
  };
  // The projects of the folder: the names of its project files, and of the
  // copies of a project's file (a first save killed leaves no other).
  std::set<std::string> projets;
  bool copies = false;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), f; !ec && it != f; it.increment(ec)) {
    const std::string nom_entree = it->path().filename().string();
    std::string_view nom = nom_entree;
    if (fin(nom, nouveau)) copies = true, nom.remove_suffix(nouveau.size());
    for (const std::string& e : {ei, ed})
      if (fin(nom, e)) projets.insert(std::string(nom.substr(0, nom.size() - e.size())));
  }
  if (!copies) return 0;
  // The copies each project may leave, and those its opening takes.
  std::set<std::string> siennes, utiles;
  const auto entree = [](const std::string& chemin) { return fs::path(chemin).filename().string(); };
  for (const std::string& p : projets) {
    const std::string chemin = dossier == "." ? p : (fs::path(dossier) / p).string();
    for (const std::string& f : {PRJ_NOM_INDEX(chemin), PRJ_NOM_DONNEES(chemin)})
      siennes.insert(entree(PRJ_A_COTE(f, SUFFIXE_NOUVEAU)));
    PaireProjet paire;
    bool endommage = false;
    if (PRJ_CHOISIR_PAIRE(chemin, paire, endommage).empty()) utiles.insert({entree(paire.index), entree(paire.donnees)});
  }
  return QOR_BALAYER_FICHIERS(
      dossier, [&](const std::string& nom) { return siennes.count(nom) != 0 && utiles.count(nom) == 0; }, age);
}

int LOC_COPIE_FICHIER(int ns, std::string_view source, int nc, std::string_view cible) {
  if (!LOC_EXISTENCE_FICHIER(ns, source)) return 1;
  int ier = 0;
  QOR_COPIE_FICHIER(source.substr(0, std::size_t(ns)), cible.substr(0, std::size_t(nc)), ier);
  return ier == 0 ? 0 : 3;
}

int LOC_DEFINITION_RELECTURE_PROJET(int mode, int ni, std::string_view base_index, int nd,
                                    std::string_view base_donnees, int np, std::string_view projet) {
  const std::string p = PRJ_NOM(np, projet);
  const std::string bi = PRJ_NOM(ni, base_index), bd = PRJ_NOM(nd, base_donnees);
  if (mode == 1) {
    if (LOC_EXISTENCE_PROJET(int(p.size()), p)) return PRJ_EXISTE_DEJA;
    if (!LOC_EXISTENCE_FICHIER(int(bi.size()), bi) || !LOC_EXISTENCE_FICHIER(int(bd.size()), bd))
      return PRJ_FICHIER_BASE_ABSENT;
    return PRJ_COPIER_PAIRE(bi, bd, PRJ_NOM_INDEX(p), PRJ_NOM_DONNEES(p)).empty() ? PRJ_OK : PRJ_ECHEC_COPIE;
  }
  if (!LOC_EXISTENCE_PROJET(int(p.size()), p)) return PRJ_ABSENT;
  return PRJ_COPIER_PAIRE(PRJ_NOM_INDEX(p), PRJ_NOM_DONNEES(p), bi, bd).empty() ? PRJ_OK : PRJ_ECHEC_COPIE;
}

// ---- commands -------------------------------------------------------------------------------------------

void PRJ_OUVERTURE_PROJET(int nbase, int unite_index, int lg_index, std::string_view cndex, int unite_donnees,
                          int lg_donnees, std::string_view cdata, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                          VUES::VueK KA) {
  // The end command is not taken while the command runs; whatever its
  // outcome, the next end command ends the run.
  struct GardeFin {
    GardeFin() { PRJ_FIN_AUTORISEE = false; }
    ~GardeFin() { PRJ_FIN_AUTORISEE = true; }
  } garde_fin;
  DEC_MOD::DEC_LG_CHAINE = 0;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  std::int16_t tab[std::size(TAB_OUVRIR)];
  std::copy(std::begin(TAB_OUVRIR), std::end(TAB_OUVRIR), tab);
  const int cas = PRJ_DECODER(PT_OUVRIR, tab, 1, CAR, VA, KA);
  if (cas == 2) {
    const int unite = GST_UNITE_COURANTE();
    GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(3, KA, CAR);
    UNITES_MOD::ECRIRE_LIGNE(unite, " ");
    const std::string nom = PRJ_NOM_COURANT();
    UNITES_MOD::ECRIRE_LIGNE(unite, nom.empty() ? "     --- PROJET : non defini ---" : "     --- PROJET : " + nom + " ---");
    UNITES_MOD::ECRIRE_LIGNE(unite, " ");
    return;
  }
  if (cas != 1) return PRJ_MESSAGE(1108, 4);
  if (PRJ_LG_NOM_COURANT > 0 || PRJ_DONNEES_MODIFIEES) return PRJ_MESSAGE(1108, 5);
  // The name as typed, its white space dropped at both ends: empty (white
  // space alone) or a folder's, it names no project.
  const std::string nom = PRJ_NOM_EPURE(PRJ_CHAINE(CAR));
  if (QOR_NOM_FICHIER(nom).empty()) return PRJ_OUVERTURE_IMPOSSIBLE("nom de projet vide");
  if (const std::string refus = PRJ_NOM_REFUSE(nom); !refus.empty())
    return PRJ_OUVERTURE_IMPOSSIBLE(nom + " : " + refus);
  PRJ_SIGNALER_NOM_CACHE(nom);
  // A first save stopped between its renames left the index beside the
  // data file: the project exists, to be completed when opened.
  std::error_code ec;
  if (!LOC_EXISTENCE_PROJET(int(nom.size()), nom) && !fs::is_regular_file(PRJ_A_COTE(PRJ_NOM_INDEX(nom), SUFFIXE_NOUVEAU), ec)) {
    // No index file of that name: the name is taken for a project to come.
    const std::string ind = PRJ_NOM_INDEX(nom), dat = PRJ_NOM_DONNEES(nom);
    ECRIRE_CONSOLE("=> Nouveau projet : " + nom + " (fichier " + ind + " non trouve" +
                   (fs::exists(dat, ec) ? ", " + dat + " existe et sera remplace a l'enregistrement" : "") + ")");
    int ier = 0;
    PRJ_FIXER_NOM_COURANT(nom, ier);
    return;
  }
  PRJ_CHARGER(nbase, unite_index, PRJ_NOM(lg_index, cndex), unite_donnees, PRJ_NOM(lg_donnees, cdata), nom, CAR, VA,
              KA);
}

void PRJ_FERMER_ENREGISTRER_PROJET(int nbase, int lg_index, std::string_view cndex, int lg_donnees,
                                   std::string_view cdata, int& action, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                   VUES::VueK KA) {
  DEC_MOD::DEC_LG_CHAINE = 0;
  action = ACTION_CONTINUER;
  std::int16_t tab[std::size(TAB_FERMER)];
  std::copy(std::begin(TAB_FERMER), std::end(TAB_FERMER), tab);
  int cas = PRJ_DECODER(PT_FERMER, tab, 1, CAR, VA, KA);
  if (cas == CF_ABANDON) {
    // The cancel word ends the command: it is taken, nothing is left pending.
    PRJ_ABANDON();
    return;
  }
  if (cas != CF_COMMANDE) return PRJ_MESSAGE(1107, 4);
  const int code = DEC_MOD::TVD_ICLE(FERMER_ICLE_MOT);
  if (code == CODE_FERMER) action = ACTION_BASE_NEUVE;
  if (code == CODE_ENREGISTRER) action = ACTION_ROUVRIR_BASE;
  if (code == CODE_FIN) {
    if (!PRJ_FIN_AUTORISEE) {
      // Not taken (a project command was under way): said, not silent.
      PRJ_FIN_AUTORISEE = true;
      ECRIRE_CONSOLE("=> FINIR ignore pendant une commande de projet : la commande de fin suivante termine l'execution");
      return;
    }
    action = ACTION_FIN;
  }
  const std::string courant = PRJ_NOM_COURANT();
  std::string cible = PRJ_NOM_LU(CAR);
  enum { INDECIS, OUI, NON } decision = INDECIS;
  bool refusee = false;  // a name refused: asked again, the work kept unless one is given
  if (!courant.empty() && cible.empty()) {
    cible = courant;
    decision = OUI;
    if ((code == CODE_FIN || code == CODE_FERMER) && PRJ_DONNEES_MODIFIEES) {
      cas = PRJ_QUESTION("> Enregistrer modifications ? (OUI/NON)", POS_OUI_NON, tab, CAR, VA, KA);
      decision = cas == CF_NON ? NON : OUI;
    }
  }
  while (decision == INDECIS) {
    while (cible.empty()) {
      DEC_MOD::DEC_LG_CHAINE = 0;
      cas = PRJ_QUESTION("> Nom projet sauvegarde ? (entre quotes) sinon valider", POS_NOM, tab, CAR, VA, KA, refusee);
      if (cas == CF_NOM) {
        cible = PRJ_NOM_LU(CAR);
      } else if (cas == CF_VIDE && refusee) {
        // No other name: the work stays, unsaved, and the session goes on.
        action = ACTION_CONTINUER;
        return;
      } else if (cas == CF_VIDE) {
        decision = NON;
        break;
      } else if (cas == CF_ABANDON) {
        PRJ_ABANDON();
        ECRIRE_CONSOLE(" ");
        action = ACTION_CONTINUER;
        return;
      } else if (cas == CF_AUTRE) {
        ECRIRE_CONSOLE("> Donner le nom du projet entre quotes");
      } else {
        action = ACTION_CONTINUER;
        return PRJ_MESSAGE(1107, 4);
      }
    }
    if (decision != INDECIS) break;
    if (const std::string refus = PRJ_CIBLE_REFUSEE(cible); !refus.empty()) {
      // Said before any question: the work stays, unsaved, and another name
      // is asked.
      PRJ_ECHEC_ENREGISTREMENT(cible, refus, false);
      cible.clear();
      refusee = true;
      continue;
    }
    if (cible == courant || !LOC_EXISTENCE_PROJET(int(cible.size()), cible)) {
      decision = OUI;
    } else {
      // Overwriting another project needs the yes keyword itself.
      tab[INDICE_AUTRE_REPONSE] = CAS_AUTRE_REPONSE;
      cas = PRJ_QUESTION("> Projet deja existant, il va etre ecrase (O/N)", POS_OUI_NON, tab, CAR, VA, KA);
      tab[INDICE_AUTRE_REPONSE] = TAB_FERMER[INDICE_AUTRE_REPONSE];
      if (cas == CF_OUI) {
        decision = OUI;
      } else {
        cible.clear();
      }
    }
  }
  if (!PRJ_DONNEES_MODIFIEES && code != CODE_ENREGISTRER) decision = NON;
  const std::string ci = PRJ_NOM(lg_index, cndex), cd = PRJ_NOM(lg_donnees, cdata);
  if (decision == OUI) {
    // The saved state is that of a project named and not modified since.
    const bool modifiees = PRJ_DONNEES_MODIFIEES;
    if (courant.empty() || cible == courant) PRJ_DONNEES_MODIFIEES = false;
    int ier = 0;
    if (courant.empty()) PRJ_FIXER_NOM_COURANT(cible, ier);
    const Enregistrement r = PRJ_ENREGISTRER(nbase, ci, cd, cible, CAR, VA, KA);
    if (r == ENR_FAIT) return;
    // Not saved: the work stays as it was, unsaved, and the session goes on
    // (the base reopened when the save had closed it).
    PRJ_DONNEES_MODIFIEES = modifiees;
    if (courant.empty()) PRJ_FIXER_NOM_COURANT("", ier);
    action = r == ENR_BASE_FERMEE ? ACTION_ROUVRIR_BASE : ACTION_CONTINUER;
    return;
  }
  int ier = 0;
  VLD_FERMETURE_BASE(nbase, ier);
  if (ier != 0) PRJ_MESSAGE(1107, 2);
}

void PRJ_DESTRUCTION_PROJET(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA) {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_MOD::TVD_ICLE(DETRUIRE_ICLE_MOT) = 0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  std::int16_t tab[std::size(TAB_DETRUIRE)];
  std::copy(std::begin(TAB_DETRUIRE), std::end(TAB_DETRUIRE), tab);
  const int cas = PRJ_DECODER(PT_DETRUIRE, tab, 1, CAR, VA, KA);
  if (cas == 2) {
    return QORERR_MOD::QORERR_SIGNALER(1114, 2, 0);
  }
  if (cas != 1) return;
  const std::string nom = PRJ_CHAINE(CAR);
  int ier = 0;
  std::string raison;
  if (DEC_MOD::TVD_ICLE(DETRUIRE_ICLE_MOT) == CODE_PROJET) {
    auto champ = [](std::string s) {
      s.resize(20, ' ');
      return s.substr(0, s.find_last_not_of(' ') + 1);
    };
    if (PRJ_LG_NOM_COURANT > 0 && champ(nom) == champ(PRJ_NOM_COURANT())) {
      return QORERR_MOD::QORERR_SIGNALER(1114, 1, 0);
    }
    if (!LOC_EXISTENCE_PROJET(int(nom.size()), nom)) return ECRIRE_CONSOLE("Projet non trouve ");
    ier = LOC_EFFACE_PROJET(int(nom.size()), nom, &raison);
    if (ier == 0) ECRIRE_CONSOLE("> Destruction du projet :" + nom + " ");
  } else {
    // A file the run is writing (a listing under its temporary name) is in
    // use before its name holds anything.
    if (PRJ_FICHIER_OUVERT(PRJ_NOM(int(nom.size()), nom))) return;
    if (!LOC_EXISTENCE_FICHIER(int(nom.size()), nom)) return ECRIRE_CONSOLE("Fichier non trouve ");
    ier = LOC_EFFACE_FICHIER(int(nom.size()), nom, &raison);
    if (ier == 0) ECRIRE_CONSOLE("> Destruction du fichier : " + nom + " ");
  }
  // A file in use has had its message (1117); any other failure says why.
  if (ier != 0 && !raison.empty()) QORERR_MOD::QORERR_SIGNALER(1128, 0, 0, raison);
}

// ---- resuming decoding after a run ------------------------------------------------------------------------

void PRJ_OUVRIR_PILE_FICHDONNEES(CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  DEC_LECTEUR_MOD::DEC_ROUVRIR_PILE_FICHIERS(ier);
  if (ier != 0) ier = 1;
}

void PRJ_LECTURE_PROJET_BD(std::int32_t taille, std::int32_t valeur_util, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                           VUES::VueV VA2, VUES::VueK KA, int& ier) {
  PRJ_RESTAURER_ETAT(taille, valeur_util, true, false, CAR, VA, VA2, KA, ier);
}

namespace {

// Whether a file name lies in the run directory (a link followed as far as
// it exists).
bool PRJ_DANS_REPERTOIRE(const std::string& nom) {
  std::error_code ec;
  const fs::path rep = fs::weakly_canonical(fs::current_path(ec), ec);
  if (ec) return false;
  const fs::path f = fs::weakly_canonical(fs::absolute(nom, ec), ec);
  if (ec) return false;
  const fs::path r = f.lexically_relative(rep);
  return !r.empty() && *r.begin() != ".." && r != ".";
}

// A listing or error file name read back with a project: kept when it lies
// in the run directory, else its own file name there (message 1138 says
// which); "" when nothing is left of it.
std::string PRJ_CONFINER(const std::string& nom, const char* quoi) {
  if (nom.empty() || PRJ_DANS_REPERTOIRE(nom)) return nom;
  const std::string ici = fs::path(nom).filename().string();
  const bool garde = !ici.empty() && ici != "." && ici != ".." && PRJ_DANS_REPERTOIRE(ici);
  QORERR_MOD::QORERR_SIGNALER(1138, 0, 0,
                     std::string(quoi) + " " + nom + (garde ? " -> " + ici : std::string(" non rouvert")) +
                         " (le redonner dans une commande pour y ecrire)");
  return garde ? ici : std::string();
}

// The listing (its name, "" for the console) and the error file ("" none)
// that output goes to now.
std::string PRJ_LISTING_COURANT() {
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  return unite == UNITES_MOD::UNITE_LISTING ? UNITES_MOD::NOM(UNITES_MOD::UNITE_LISTING) : std::string();
}
std::string PRJ_ERREUR_COURANTE() {
  return QORERR_MOD::QORERR_ETAT_FICH_ERREUR() == QORERR_MOD::FICH_ERREUR_OUVERT ? QORERR_MOD::QORERR_NOM_FICH_ERREUR()
                                                                               : std::string();
}
bool PRJ_MEME_FICHIER(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (a.empty() || b.empty()) return false;
  std::error_code ec1, ec2;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec1), ec1);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec2), ec2);
  return !ec1 && !ec2 && pa == pb;
}
// A listing or error file given before the project was opened, which the
// names saved with the project replace: said (message 1138), since what is
// written goes on in the project's file.
void PRJ_SIGNALER_REMPLACE(const std::string& avant, const std::string& apres, const char* quoi, const char* commande) {
  if (avant.empty() || PRJ_MEME_FICHIER(avant, apres)) return;
  QORERR_MOD::QORERR_SIGNALER(1138, 1, 0,
                              std::string(quoi) + " " + avant + " -> " + (apres.empty() ? "la console" : apres) +
                                  " (le redonner par " + commande + " apres PROJET pour y ecrire)");
}

// The listing of a project opened: its pages go on from this session's
// page when it is the listing this session was writing, else they start at
// page 1 as a fresh listing's would; no local title of the saved listing
// heads them.
void PRJ_PAGES_LISTING_OUVERT(const std::string& listing_avant, int page_avant, VUES::VueK KA) {
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  page = PRJ_MEME_FICHIER(listing_avant, PRJ_LISTING_COURANT()) ? page_avant : 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(1, pagination, page, unite);
  GST_INIT_0_TITRE_LOCAL(KA);
  int garder = 0;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, garder);
}

void PRJ_RESTAURER_ETAT(std::int32_t taille, std::int32_t valeur_util, bool rouvrir_pile, bool confiner,
                        CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueV VA2, VUES::VueK KA, int& ier) {
  namespace C = QOR_SAV_COMMONS_MOD;
  const std::string listing_avant = PRJ_LISTING_COURANT(), erreur_avant = PRJ_ERREUR_COURANTE();
  int pagination_avant = 0, page_avant = 0, unite_avant = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination_avant, page_avant, unite_avant);
  VAKA_MOD::VAKA_INITIALISER(taille, valeur_util, KA, ier);
  // A project opened keeps this block's kernel origins (`confiner`).
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(3, CAR, VA, VA2, KA, ier, confiner);
  if (ier != 0) return;
  // The three reopenings are independent: a missing data file does not
  // leave the error and listing files closed.
  int st = 0;
  if (rouvrir_pile) PRJ_OUVRIR_PILE_FICHDONNEES(CAR, KA, st);
  if (st != 0) ier = REL_PILE;
  const auto nom_rouvert = [&](const C::NomDansCar& n, const char* quoi) {
    const std::string nom = C::SAV_NOM(n, CAR);
    return confiner ? PRJ_CONFINER(nom, quoi) : nom;
  };
  if (C::SAV_ETAT_FICH_ERREUR == QORERR_MOD::FICH_ERREUR_OUVERT) {
    const std::string nom = nom_rouvert(C::SAV_NOM_ERREUR, "fichier erreur");
    if (!nom.empty()) QORERR_MOD::QOR_OUVRIR_FICH_ERREUR(nom, true, st);
    if (st != 0 && ier == 0) ier = REL_FICHIER_ERREUR;
  }
  if (PRJ_DESSIN.APRES_RESTAURATION) PRJ_DESSIN.APRES_RESTAURATION();
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  if (unite == UNITES_MOD::UNITE_LISTING) {
    const std::string nom = nom_rouvert(C::SAV_NOM_LISTING, "listing");
    if (!nom.empty()) {
      GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(1, unite, int(nom.size()), nom, CAR, st);
    } else {
      // Nothing left of the name: the listing goes to the console.
      int pag = 1, pg = 0, console = UNITES_MOD::UNITE_CONSOLE;
      GST_DEF_LECTURE_FORMAT_NUMFICH(1, pag, pg, console);
    }
    if (st != 0 && ier == 0) ier = REL_LISTING;
  }
  if (confiner) {
    PRJ_PAGES_LISTING_OUVERT(listing_avant, page_avant, KA);
    PRJ_SIGNALER_REMPLACE(erreur_avant, PRJ_ERREUR_COURANTE(), "fichier erreur", "ERREUR");
    PRJ_SIGNALER_REMPLACE(listing_avant, PRJ_LISTING_COURANT(), "listing", "LISTING");
  }
}

}  // namespace

// ---- project listing --------------------------------------------------------------------------------------------

void PRJ_LISTER_PROJETS(int unite, int lg, std::string_view chmn, CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  ier = 0;
  GST_INIT_0_TITRE_LOCAL(KA);
  std::string ligne(48, ' ');
  ligne.replace(23, 25, "--- LISTE DES PROJETS ---");
  int n = 48;
  GST_DEF_1LIGNE_TITRELOCAL(1, 1, n, ligne, KA, CAR);
  std::string blanc = " ";
  n = 1;
  GST_DEF_1LIGNE_TITRELOCAL(1, 2, n, blanc, KA, CAR);
  n = 5;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, n);
  GST_ECRITURE_TITRELOCAL(1, KA, CAR);
  // After a page break the title reads "... (suite) ---".
  ligne = ligne.substr(0, 45) + "(suite) ---";
  n = 56;
  GST_DEF_1LIGNE_TITRELOCAL(1, 1, n, ligne, KA, CAR);

  const std::string rep = lg > 0 ? QOR_NOM_FICHIER(chmn.substr(0, std::size_t(lg))) : std::string(".");
  const std::string suffixe = "." + P::PRJ0_NOM_EXT_IND.substr(0, std::size_t(P::PRJ0_LG_NOM_EXT_IND));
  std::error_code ec;
  if (!fs::exists(rep, ec)) return;  // no such directory: the title alone
  std::vector<std::string> noms;
  for (fs::directory_iterator it(rep, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code e2;
    if (!it->is_regular_file(e2)) continue;
    const std::string f = it->path().filename().string();
    if (f.size() > suffixe.size() && f.compare(f.size() - suffixe.size(), suffixe.size(), suffixe) == 0)
      noms.push_back(f.substr(0, f.size() - suffixe.size()));
  }
  if (ec) {
    ier = 2;
    return;
  }
  std::sort(noms.begin(), noms.end());
  for (const std::string& nom : noms) {
    GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
    UNITES_MOD::ECRIRE_LIGNE(unite, "     " + nom);
  }
}

}  // namespace PRJ_PROJET_MOD
