// The message routine: text lookup, formatting, channels, context, counters.
//
// Text formats of the catalogue (see QORERR_CATALOGUE.hpp): literal
// characters, "\n" between lines, and fields in braces:
//   {P10} {S10} ...  the parameter / the status value as an integer of that width
//   {K11} {K12}      the kind word chosen by the parameter (1..15), A11 / A12
//   {T}              the caller's text
//   {V5}             the last code of the database engine
// Every printed line starts with one blank.
#include "Edition/QORERR_MOD.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Base/TEXTE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_CATALOGUE.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QORERR_MOD {

int FCB_IERR[3] = {0, UNITES_MOD::UNITE_CONSOLE, UNITES_MOD::UNITE_ERREUR};

namespace {

using FMT_FORTRAN_MOD::FMT_I;

// Context of the messages: the setters' values, used while EXPLICITE or
// when no source is installed.
int LIGNE = 0;
int ACTION = 0;
std::string COMMANDE;
std::string FICHIER;
int NUM_CONTEXTE = 0;
SourceLigne SOURCE = nullptr;
bool EXPLICITE = false;

// Messages copied into the error file since it was opened, and those left out.
int NB_COPIES_FICHIER = 0;
int NB_OMIS_FICHIER = 0;

int MODE = MODE_NORMAL;
thread_local bool SILENCE_FIL = false;  // QORERR_SILENCE_FIL on this thread
bool ATTENTIONS_SUPPRIMEES[3] = {false, false, false};

int NB_ATT_PASSE = 0, NB_ERR_PASSE = 0, NB_ATT = 0, NB_ERR = 0;

// Calls whose values selected no text of their number (they printed and
// counted nothing): how many, and the last one.
std::uint64_t NB_SANS_TEXTE = 0;
AppelSansTexte DERNIER_SANS_TEXTE;

int ETAT_FICHIER = FICH_ERREUR_FERME;
std::string NOM_FICHIER;

LireCodeVeld SOURCE_CODE_VELD = nullptr;
LireTexteVeld SOURCE_TEXTE_VELD = nullptr;

int QORERR_CODE_VELD() { return SOURCE_CODE_VELD ? SOURCE_CODE_VELD() : 0; }

// The kind words of the result families, indexed 1 to 15, 11 characters
// but for "mode critique", printed whole in its field.
constexpr std::array<const char*, 16> MOTS_GENRE = {
    "",          "chargement ", "combinaison", "etat       ", "phasage    ", "enveloppe  ",
    "surcharge  ", "noeuds     ", "appuis     ", "barres     ", "cables     ", "mode propre",
    "spectre    ", "mode critique", "historique ", "incendie   "};

// An integer field: right-aligned in its width, or whole when it is wider
// (a count never shows as asterisks).
std::string QORERR_ENTIER(std::int64_t v, int largeur) {
  std::string t = FMT_I(v, largeur);
  return t.find('*') == std::string::npos ? t : std::to_string(v);
}

std::string QORERR_NON_REPERTORIE(int numero, int param, int statut) {
  return "erreur : message non repertorie ier1,ier2,ier,icode" + QORERR_ENTIER(numero, 5) + QORERR_ENTIER(param, 5) +
         QORERR_ENTIER(statut, 3) + QORERR_ENTIER(QORERR_CODE_VELD(), 3);
}

// Replaces the fields of a catalogue format (Windows-1252, as every text
// inside the program) by their values.
std::string QORERR_REMPLIR(std::string_view f, int numero, int param, int statut, std::string_view texte) {
  std::string r;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '{') {
      r += f[i];
      continue;
    }
    const size_t fin = f.find('}', i);
    if (fin == std::string_view::npos) {  // cannot happen in a checked catalogue
      r += f.substr(i);
      break;
    }
    const std::string_view champ = f.substr(i + 1, fin - i - 1);
    const int largeur = champ.size() > 1 ? std::atoi(std::string(champ.substr(1)).c_str()) : 0;
    switch (champ.empty() ? ' ' : champ[0]) {
      case 'P': r += QORERR_ENTIER(param, largeur); break;
      case 'S': r += QORERR_ENTIER(statut, largeur); break;
      case 'N': r += QORERR_ENTIER(-std::int64_t(statut), largeur); break;
      case 'R': r += QORERR_NON_REPERTORIE(numero, param, statut); break;
      case 'V': r += QORERR_ENTIER(QORERR_CODE_VELD(), largeur); break;
      case 'T': r += texte; break;
      case 'K': {
        const std::string_view mot = param >= 1 && param <= 15 ? MOTS_GENRE[size_t(param)] : "";
        r += mot.size() > size_t(largeur) ? std::string(mot) : FMT_FORTRAN_MOD::FMT_A(mot, largeur);
        break;
      }
      default: r += f.substr(i, fin - i + 1); break;
    }
    i = fin;
  }
  return r;
}

// Severity of a text from its first word.
int QORERR_SEVERITE_TEXTE(std::string_view t) {
  const size_t p = t.find_first_not_of(' ');
  if (p == std::string_view::npos) return SEV_AUCUNE;
  t.remove_prefix(p);
  if (t.substr(0, 9) == "attention") return SEV_ATTENTION;
  return SEV_ERREUR;
}

// Writes each line of `lignes` after one blank on the channel.
void QORERR_ECRIRE_LIGNES(int canal, std::string_view lignes) {
  size_t debut = 0;
  for (;;) {
    const size_t nl = lignes.find('\n', debut);
    const std::string_view l = lignes.substr(debut, nl == std::string_view::npos ? nl : nl - debut);
    std::string ligne(1, ' ');
    ligne += TEXTE_MOD::TEXTE_AFFICHABLE(l);
    UNITES_MOD::ECRIRE_LIGNE(FCB_IERR[canal], ligne);
    if (nl == std::string_view::npos) break;
    debut = nl + 1;
  }
}

bool QORERR_CANAL_ACTIF(int canal) {
  return canal == CANAL_CONSOLE || ETAT_FICHIER == FICH_ERREUR_OUVERT;
}

// Texts of a database failure: the engine's last code follows them.
bool QORERR_ECHEC_BASE(std::string_view lignes) {
  static constexpr std::string_view TEXTES[] = {
      "erreur : lecture dans la base de donnees", "erreur : lecture/ecriture en base de donnees",
      "erreur : ecriture/lecture dans la base de donnees", "erreur : ecriture dans la base de donnees",
      "erreur : ouverture de la base de donnees"};
  const std::string_view premiere = lignes.substr(0, lignes.find('\n'));
  for (std::string_view t : TEXTES)
    if (premiere.substr(0, t.size()) == t) return true;  // the text, then what the caller added
  return false;
}

// The context lines: the line at fault as read, then the file and its
// number. Empty when there is no line.
std::string QORERR_LIGNES_CONTEXTE() {
  LigneSource l;
  if (EXPLICITE || !SOURCE || !SOURCE(l)) l = LigneSource{FICHIER, LIGNE, COMMANDE};
  std::string r;
  if (!l.texte.empty()) r += l.texte;
  if (l.ligne > 0) {
    if (!r.empty()) r += "\n";
    r += "---";
    if (!l.fichier.empty()) r += " Fichier : " + l.fichier + " ---";
    r += " Ligne :" + FMT_I(l.ligne, 6) + " action :" + FMT_I(ACTION, 5) + " ---";
  }
  return r;
}

// The count of messages left out of the error file, once, on the file.
void QORERR_ECRIRE_OMIS() {
  if (NB_OMIS_FICHIER == 0 || ETAT_FICHIER != FICH_ERREUR_OUVERT) return;
  std::string t;
  int sev = 0;
  if (QORERR_TEXTE(1119, NB_OMIS_FICHIER, 0, {}, t, sev)) QORERR_ECRIRE_LIGNES(CANAL_FICHIER, t);
  NB_OMIS_FICHIER = 0;
}

}  // namespace

std::string QORERR_MOT_GENRE(int genre) {
  std::string mot = genre >= 1 && genre <= 15 ? MOTS_GENRE[size_t(genre)] : "";
  mot.erase(mot.find_last_not_of(' ') + 1);
  return mot;
}


bool QORERR_TEXTE(int numero, int param, int statut, std::string_view texte, std::string& lignes,
                  int& severite) {
  lignes.clear();
  severite = SEV_AUCUNE;
  const auto entrees = QORERR_CATALOGUE::ENTREES(numero);
  if (entrees.empty()) {
    lignes = QORERR_NON_REPERTORIE(numero, param, statut);
    severite = SEV_ERREUR;
    return true;
  }
  for (const auto& e : entrees) {
    if (param < e.pmin || param > e.pmax || statut < e.smin || statut > e.smax) continue;
    lignes = QORERR_REMPLIR(e.format, numero, param, statut, texte);
    severite = e.severite != SEV_AUCUNE ? e.severite : lignes.empty() ? SEV_AUCUNE : QORERR_SEVERITE_TEXTE(lignes);
    return !lignes.empty();
  }
  return false;
}

void QORERR(int numero, int param, int& ier, std::string_view texte, int lg) {
  const int statut = ier;
  ier = QORERR_OK;
  if (MODE <= MODE_SILENCIEUX || SILENCE_FIL) return;
  if (lg >= 0) texte = texte.substr(0, std::min(texte.size(), size_t(lg)));

  std::string lignes;
  int severite = SEV_AUCUNE;
  const bool a_texte = QORERR_TEXTE(numero, param, statut, texte, lignes, severite);
  // An empty entry with a severity prints nothing but still counts.
  if (!a_texte && severite == SEV_AUCUNE) {
    ++NB_SANS_TEXTE;
    DERNIER_SANS_TEXTE = {numero, param, statut};
    return;
  }
  // The load case or phasing being defined heads its first syntax message.
  if (numero == 1043 && param != 4 && param != 40 && NUM_CONTEXTE != 0) {
    const std::string tete = NUM_CONTEXTE > 0
                                 ? "erreur : definition du chargement :" + FMT_I(NUM_CONTEXTE, 10)
                                 : "erreur : definition du phasage :" + FMT_I(-std::int64_t(NUM_CONTEXTE), 10);
    lignes = a_texte ? tete + "\n" + lignes : tete;
    NUM_CONTEXTE = 0;
  }
  if (severite == SEV_ERREUR) ++NB_ERR_PASSE, ++NB_ERR;
  if (severite == SEV_ATTENTION) ++NB_ATT_PASSE, ++NB_ATT;
  if (lignes.empty()) return;
  if (QORERR_ECHEC_BASE(lignes)) {
    lignes += "\nerreur : code retour de VELD :" + FMT_I(QORERR_CODE_VELD(), 5);
    // What the code means, in the engine's words.
    const std::string t = SOURCE_TEXTE_VELD ? SOURCE_TEXTE_VELD() : std::string();
    if (!t.empty()) lignes += "\n" + t;
  }

  const std::string contexte = QORERR_LIGNES_CONTEXTE();
  for (int canal : {CANAL_CONSOLE, CANAL_FICHIER}) {
    if (!QORERR_CANAL_ACTIF(canal)) continue;
    if (severite == SEV_ATTENTION && ATTENTIONS_SUPPRIMEES[canal]) continue;
    if (canal == CANAL_FICHIER && NB_COPIES_FICHIER >= QORERR_MAX_MESSAGES_FICHIER) {
      ++NB_OMIS_FICHIER;
      continue;
    }
    if (canal == CANAL_FICHIER) ++NB_COPIES_FICHIER;
    QORERR_ECRIRE_LIGNES(canal, lignes);
    if (!contexte.empty()) QORERR_ECRIRE_LIGNES(canal, contexte);
  }
}

void QORERR_SIGNALER(int numero, int param, int code, std::string_view texte, int lg) {
  QORERR(numero, param, code, texte, lg);
}

bool QORERR_A_TEXTE(int numero, int param, int code) {
  std::string lignes;
  int severite = SEV_AUCUNE;
  return QORERR_TEXTE(numero, param, code, "-", lignes, severite) && severite != SEV_AUCUNE;
}

std::uint64_t QORERR_NB_SANS_TEXTE() { return NB_SANS_TEXTE; }
AppelSansTexte QORERR_DERNIER_SANS_TEXTE() { return DERNIER_SANS_TEXTE; }

void QOR_ECRITURE_MSGERREUR_DORMEL(std::string_view texte, int lg) {
  if (MODE <= MODE_SILENCIEUX || SILENCE_FIL) return;
  if (lg >= 0) texte = texte.substr(0, std::min(texte.size(), size_t(lg)));
  QORERR_ECRIRE_CANAUX(texte);
}

void QORERR_ECRIRE_CANAUX(std::string_view ligne) {
  for (int canal : {CANAL_CONSOLE, CANAL_FICHIER})
    if (QORERR_CANAL_ACTIF(canal)) UNITES_MOD::ECRIRE_LIGNE(FCB_IERR[canal], ligne);
}

void QORERR_FIXER_SOURCE_LIGNE(SourceLigne f) { SOURCE = f; }
void QORERR_REPRENDRE_SOURCE() { EXPLICITE = false; }
void QORERR_FIXER_LIGNE(int ligne) {
  LIGNE = ligne;
  EXPLICITE = true;
}
void QORERR_FIXER_ACTION(int action) { ACTION = action; }
void QORERR_FIXER_COMMANDE(std::string_view texte) {
  COMMANDE = std::string(texte);
  EXPLICITE = true;
}
void QORERR_FIXER_FICHIER(std::string_view nom) {
  FICHIER = std::string(nom);
  EXPLICITE = true;
}
void QORERR_FIXER_NUM_CONTEXTE(int numero) { NUM_CONTEXTE = numero; }
void QORERR_EFFACER_CONTEXTE() {
  LIGNE = 0;
  ACTION = 0;
  COMMANDE.clear();
  FICHIER.clear();
  NUM_CONTEXTE = 0;
  EXPLICITE = false;
}

void QORERR_FIXER_MODE(int mode) { MODE = mode; }
QORERR_SILENCE_FIL::QORERR_SILENCE_FIL() : avant_(std::exchange(SILENCE_FIL, true)) {}
QORERR_SILENCE_FIL::~QORERR_SILENCE_FIL() { SILENCE_FIL = avant_; }
int QORERR_MODE() { return MODE; }
void QORERR_SUPPRIMER_ATTENTIONS(int canal, bool supprimer) {
  if (canal == CANAL_CONSOLE || canal == CANAL_FICHIER) ATTENTIONS_SUPPRIMEES[canal] = supprimer;
}

int QORERR_NB_ATTENTIONS_PASSE() { return NB_ATT_PASSE; }
int QORERR_NB_ERREURS_PASSE() { return NB_ERR_PASSE; }
int QORERR_NB_ATTENTIONS() { return NB_ATT; }
int QORERR_NB_ERREURS() { return NB_ERR; }
void QORERR_RAZ_COMPTEURS_PASSE() { NB_ATT_PASSE = NB_ERR_PASSE = 0; }
void QORERR_RAZ_COMPTEURS() { NB_ATT_PASSE = NB_ERR_PASSE = NB_ATT = NB_ERR = 0; }

void QORERR_OUVERTURE_IMPOSSIBLE(std::string_view nom) {
  const std::string refus = UNITES_MOD::REFUS_OUVERTURE();
  if (!refus.empty()) return QORERR_ECRITURE_REFUSEE(refus);
  const int e = UNITES_MOD::ERREUR_OUVERTURE();
  int s = 0;
  QORERR(1120, 0, s, TEXTE_MOD::UTF8_VERS_CP1252(nom) + (e != 0 ? " (" + QOR_TEXTE_ERREUR_FICHIER(e) + ")" : ""));
}

void QORERR_ECRITURE_REFUSEE(std::string_view refus) {
  QORERR_SIGNALER(1165, 0, 0, TEXTE_MOD::UTF8_VERS_CP1252(refus));
}

void QORERR_VERIFIER_ECRITURES() {
  UNITES_MOD::VIDER();
  int unite = 0, erreur = 0;
  std::string nom, non_remplace;
  while (UNITES_MOD::PRENDRE_ECHEC_ECRITURE(unite, nom, erreur, &non_remplace)) {
    int s = 0;
    if (!non_remplace.empty())
      QORERR(MSG_FICHIER_NON_REMPLACE, 0, s, TEXTE_MOD::UTF8_VERS_CP1252(non_remplace));
    else
      QORERR(1118, unite, s, TEXTE_MOD::UTF8_VERS_CP1252(nom) + " (" + QOR_TEXTE_ERREUR_FICHIER(erreur) + ")");
  }
}

void QORERR_BILAN_PASSE(int unite_listing) {
  QORERR_VERIFIER_ECRITURES();
  const std::string l1 = " Nombre de messages d'attention :" + FMT_I(NB_ATT_PASSE, 6);
  const std::string l2 = " Nombre de messages d'erreur    :" + FMT_I(NB_ERR_PASSE, 6);
  QORERR_ECRIRE_OMIS();
  const bool listing = unite_listing > 0 && unite_listing != FCB_IERR[CANAL_CONSOLE];
  if (listing && unite_listing == GST_UNITE_COURANTE()) GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(2, {}, CAR_MOD::CAR);
  for (const std::string& l : {l1, l2}) {
    QORERR_ECRIRE_CANAUX(l);
    if (listing) UNITES_MOD::ECRIRE_LIGNE(unite_listing, l);
  }
  QORERR_RAZ_COMPTEURS_PASSE();
}

void QOR_OUVRIR_FICH_ERREUR(std::string_view nom, bool ajout, int& ier) {
  // The file being written, reopened for appending (after a run), goes on
  // as it is: it takes its name when complete.
  const bool meme = ajout && ETAT_FICHIER == FICH_ERREUR_OUVERT && UNITES_MOD::NOM(FCB_IERR[CANAL_FICHIER]) == nom;
  if (!meme) QOR_FERMER_FICH_ERREUR();
  int e = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(FCB_IERR[CANAL_FICHIER], nom,
                                ajout ? UNITES_MOD::ACCES_PUBLICATION_AJOUT : UNITES_MOD::ACCES_PUBLICATION, e);
  if (e != UNITES_MOD::UNITES_OK) {
    ier = QORERR_ECHEC_OUVERTURE;
    return;
  }
  ETAT_FICHIER = FICH_ERREUR_OUVERT;
  NOM_FICHIER = std::string(nom);
  // A new file starts its own count; a file reopened after a run goes on.
  if (!ajout) NB_COPIES_FICHIER = NB_OMIS_FICHIER = 0;
  if (!ajout) UNITES_MOD::ECRIRE_LIGNE(FCB_IERR[CANAL_FICHIER], " RAPPEL DES MESSAGES D'ERREUR");
  ier = QORERR_OK;
}

void QOR_FERMER_FICH_ERREUR() {
  QORERR_ECRIRE_OMIS();
  UNITES_MOD::FERMER(FCB_IERR[CANAL_FICHIER]);
  ETAT_FICHIER = FICH_ERREUR_FERME;
}

int QORERR_ETAT_FICH_ERREUR() { return ETAT_FICHIER; }
std::string QORERR_NOM_FICH_ERREUR() { return NOM_FICHIER; }
void QORERR_FIXER_SOURCE_CODE_VELD(LireCodeVeld f) { SOURCE_CODE_VELD = f; }
void QORERR_FIXER_SOURCE_TEXTE_VELD(LireTexteVeld f) { SOURCE_TEXTE_VELD = f; }

namespace {

// The runs of consecutive numbers of a list, sorted, each number once: the
// first and last number of each run.
std::vector<std::pair<std::int32_t, std::int32_t>> LOC_SUITES(std::vector<std::int32_t> numeros) {
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  std::vector<std::pair<std::int32_t, std::int32_t>> suites;
  for (const std::int32_t n : numeros) {
    if (!suites.empty() && std::int64_t(n) == std::int64_t(suites.back().second) + 1)
      suites.back().second = n;
    else
      suites.emplace_back(n, n);
  }
  return suites;
}

// The first `nb` runs, "a" or "a A b", separated by commas.
std::string LOC_TEXTE_SUITES(const std::vector<std::pair<std::int32_t, std::int32_t>>& suites, std::size_t nb) {
  std::string t;
  for (std::size_t k = 0; k < std::min(nb, suites.size()); ++k) {
    const auto [premier, dernier] = suites[k];
    if (!t.empty()) t += ", ";
    t += std::to_string(premier);
    if (dernier > premier) t += " A " + std::to_string(dernier);
  }
  return t;
}

}  // namespace

std::string QORERR_LISTE_NUMEROS(std::vector<std::int32_t> numeros) {
  const auto suites = LOC_SUITES(std::move(numeros));
  return LOC_TEXTE_SUITES(suites, suites.size());
}

std::string QORERR_LISTE_NUMEROS_COUPEE(std::vector<std::int32_t> numeros, std::size_t montres) {
  const auto suites = LOC_SUITES(std::move(numeros));
  if (suites.size() <= montres) return LOC_TEXTE_SUITES(suites, suites.size());
  std::int64_t nb = 0;
  for (const auto& [premier, dernier] : suites) nb += std::int64_t(dernier) - premier + 1;
  return LOC_TEXTE_SUITES(suites, montres) + " ... (" + std::to_string(nb) + " en tout)";
}

void QOR_NON_DISPONIBLE(std::string_view quoi, int& ier, bool attention) {
  int s = 0;
  QORERR(attention ? QORERR_NON_DISPONIBLE + 1 : QORERR_NON_DISPONIBLE, 0, s, quoi);
  ier = QORERR_NON_DISPONIBLE;
}

void QORERR_ERREUR_INTERNE(std::string_view rapport) { QORERR_SIGNALER(1197, 0, 0, rapport); }

}  // namespace QORERR_MOD
