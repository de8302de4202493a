// Module data saved with the decoding state, and the preparation of a run.
//
// Sub-entity 1 of "+j" is the run of the rows of QOR_SAV_RANGEES, in their
// order. A row's transfer reads or writes its owner's variables directly
// (both directions through the same code); in reading, a row takes its values
// once its own transfers have succeeded.
#include "BD/QOR_SAV_COMMONS_MOD.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/PRJ_PROJET_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_SAV_COMMONS_MOD {

namespace {

namespace M = MDL_MODELE_MOD;
using DEC_MOD::DEC_ETAT_LECTEUR;
using VLD_MODULE::Tableau1;

// A transfer with the engine's status: false at the first failure.
template <class T>
bool SAV_T(T&& v, int& ier) {
  return BD_NUM_MOD::BD_TRANSFERER(std::forward<T>(v), ier, SAV_ECHEC_TRANSFERT);
}
template <class T, std::size_t N>
bool SAV_TAB(std::array<T, N>& t, int& ier) {
  return SAV_T(Tableau1<T>(t.data(), std::int64_t(N)), ier);
}
bool SAV_NOM_T(NomDansCar& n, int& ier) {
  std::array<std::int32_t, 3> v{n.lg_max, n.lg, n.debut};
  if (!SAV_TAB(v, ier)) return false;
  n = {v[0], v[1], v[2]};
  return true;
}
// One integer variable of an owner.
bool SAV_ENTIER(std::int32_t& v, int& ier) { return SAV_T(v, ier); }

// ---- first group ------------------------------------------------------------------------
bool RANGEE_DIMENSIONS(int sens, int& ier) {
  auto& d = M::MDL_DIMENSIONS_STRUCTURE;
  std::array<std::int32_t, 11> v{d.nmax_noeuds, d.nmax_barres, d.nmax_appuis, d.nb_noeuds, d.nb_barres,
                                 d.nb_appuis,   d.nb_autre,    d.type_pb,     d.dim,       d.ndl,
                                 d.ndl2};
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1) d = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
  return true;
}

bool RANGEE_UNITES(int sens, int& ier) {
  std::array<std::int32_t, 4> v{SAV_UNITES[0], SAV_UNITES[1], SAV_UNITES[2], SAV_UNITES[3]};
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1)
    for (int i = 0; i < 4; ++i) SAV_UNITES[i] = v[std::size_t(i)];
  return true;
}

bool RANGEE_ETAT_FICH_ERREUR(int sens, int& ier) {
  std::int32_t etat = sens == 0 ? QORERR_MOD::QORERR_ETAT_FICH_ERREUR() : SAV_ETAT_FICH_ERREUR;
  if (!SAV_T(etat, ier)) return false;
  if (sens == 1) SAV_ETAT_FICH_ERREUR = etat;
  return true;
}

bool RANGEE_CANAUX(int sens, int& ier) {
  std::array<std::int32_t, 2> v{QORERR_MOD::FCB_IERR[1], QORERR_MOD::FCB_IERR[2]};
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1) QORERR_MOD::FCB_IERR[1] = v[0], QORERR_MOD::FCB_IERR[2] = v[1];
  return true;
}

bool RANGEE_MESSAGES(int sens, int& ier) {
  std::array<std::int32_t, 2> v{QORERR_MOD::QORERR_MODE(), 0};
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1) QORERR_MOD::QORERR_FIXER_MODE(v[0]);
  return true;
}

// The prompt: its writing flag, two positions and its text (the positions
// and the text are not read back).
bool RANGEE_PROMPT(int sens, int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  bool actif = e.echo_prompt != 0;
  std::array<std::int32_t, 2> pos{QOR_NUMORDREMODIFICATIONPROMPT(), 0};
  std::string texte(1024, ' ');
  if (sens == 0) QOR_RECUPPROMPTCOURANT(1024, pos[1], texte.data());
  if (!SAV_T(actif, ier) || !SAV_TAB(pos, ier) || !SAV_T(texte, ier)) return false;
  if (sens == 1) {
    e.echo_prompt = actif ? 1 : 0;
    QOR_ACTIVATION_ECRITURE_PROMPT(actif);
  }
  return true;
}

bool RANGEE_DECOLLEMENT(int sens, int& ier) {
  bool ok = QOR_TGA_MOD::TGA_OK_DCOL();
  std::int32_t l0 = QOR_TGA_MOD::TGA_L0DCOL();
  if (!SAV_T(ok, ier) || !SAV_T(l0, ier)) return false;
  if (sens == 1) {
    QOR_TGA_MOD::TGA_FIXER_OK_DCOL(ok);
    QOR_TGA_MOD::TGA_FIXER_L0DCOL(l0);
  }
  return true;
}

// The reader's token state: the last number, then ten integers.
bool RANGEE_JETON(int sens, int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  std::array<std::int32_t, 10> j{e.compteur_jetons, e.type,   e.code,     e.position,      e.debut_zone_mot,
                                 e.taille_zone_mot, e.lg_mot, e.nb_liste, e.origine_liste, e.capacite_liste};
  double nombre = e.dernier_nombre;
  if (!SAV_T(nombre, ier) || !SAV_TAB(j, ier)) return false;
  if (sens == 1) {
    e.dernier_nombre = nombre;
    e.compteur_jetons = j[0], e.type = j[1], e.code = j[2], e.position = j[3];
    e.debut_zone_mot = j[4], e.taille_zone_mot = j[5], e.lg_mot = j[6];
    e.nb_liste = j[7], e.origine_liste = j[8], e.capacite_liste = j[9];
  }
  return true;
}

// ---- other groups -------------------------------------------------------------------------
bool RANGEE_ORIGINES(int sens, int& ier) {
  auto& o = QOR_ORIGINES_CALCUL;
  std::array<std::int32_t, 4> v{o.reel, o.reel_noyau, o.entier_noyau, o.octet_noyau};
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1) o = {v[0], v[1], v[2], v[3]};
  return true;
}

// Rows 22 to 32: the reader's tables, 96 integers in row order; spare words
// (nullptr) are written as 0 and skipped in reading.
bool RANGEES_LECTEUR(int sens, int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  std::int32_t nb_mots = DEC_DICTIONNAIRE_MOD::DEC_NB_MOTS();
  std::int32_t car_taille = CAR_MOD::CAR.taille();
  std::array<std::int32_t*, 96> p{};
  std::size_t k = 0;
  auto rangee = [&](int n, std::initializer_list<std::int32_t*> l) {
    const std::size_t debut = k;
    for (std::int32_t* x : l) p[k++] = x;
    k = debut + std::size_t(n);
  };
  rangee(9, {&nb_mots});                                                                  // 22 dictionary
  rangee(6, {&e.nb_en_attente, &e.pos_chaine, &e.lg_chaine, &e.lg_max_texte, &e.lg_max_mot,
             &e.debut_zone_texte});                                                       // 23 tokenizer
  rangee(21, {&e.origine_pile, &e.lg_entree, &e.nb_niveaux, &e.nb_max_niveaux, &e.debut_tampons, &e.lg_ligne,
              &e.debut_noms, &e.lg_nom});                                                 // 24 input stack
  rangee(7, {&SAV_UNITE_TOLMBCL, &SAV_LGREC_TOLMBCL, &e.init});                           // 25 line buffer, tolmbcl
  rangee(15, {&SAV_UNITE_TOLMLST, &SAV_LGREC_TOLMLST, &e.origine_liste_ext, &e.lg_liste_ext});  // 26 tolmlst
  rangee(7, {});                                                                          // 27 character buffer
  rangee(15, {&e.origine_var_k, &e.origine_var_v, &e.nb_var, &e.nb_max_var, &e.debut_noms_var});  // 28 variables
  rangee(3, {&car_taille, &CAR_MOD::CAR.sommet, &CAR_MOD::CAR.max_atteint});            // 29 CAR
  rangee(2, {});                                                                          // 30 conversion
  rangee(8, {});                                                                          // 31 tokenizer
  rangee(3, {});                                                                          // 32 logical expressions
  std::array<std::int32_t, 96> v{};
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = p[i] ? *p[i] : 0;
  if (!SAV_TAB(v, ier)) return false;
  if (sens == 1)
    for (std::size_t i = 0; i < v.size(); ++i)
      if (p[i] && p[i] != &nb_mots && p[i] != &car_taille) *p[i] = v[i];
  return true;
}

// Row 33: the listing state.
bool RANGEE_PAGES(int sens, int& ier) {
  std::array<std::int32_t, 15> etat = GST_GESTION_EDITION::GST_ETAT();
  if (!SAV_TAB(etat, ier)) return false;
  if (sens == 1) GST_GESTION_EDITION::GST_FIXER_ETAT(etat);
  return true;
}

// Rows 35 and 36: project flags and the current project's name.
bool RANGEE_DRAPEAUX_PROJET(int, int& ier) {
  namespace P = PRJ_PROJET_MOD;
  return SAV_T(P::PRJ_DONNEES_MODIFIEES, ier) && SAV_T(P::PRJ_FIN_AUTORISEE, ier);
}
bool RANGEE_NOM_PROJET(int sens, int& ier) {
  namespace P = PRJ_PROJET_MOD;
  std::array<std::int32_t, 3> nom{QOR_PARAMETRES_MOD::PRJ_LG_ZONE_NOM, P::PRJ_LG_NOM_COURANT,
                                  P::PRJ_POS_NOM_COURANT};
  if (!SAV_TAB(nom, ier)) return false;
  if (sens == 1) P::PRJ_LG_NOM_COURANT = nom[1], P::PRJ_POS_NOM_COURANT = nom[2];
  return true;
}

// ---- placeholders of the owners above this folder, in a program without them -----------------
// Each writes what its owner holds in a program just started; reading goes
// into locals that are dropped. The program's owners replace every one.
template <class T, std::size_t N>
bool SAV_DEFAUT(int& ier) {
  std::array<T, N> t{};
  return SAV_TAB(t, ier);
}
template <class T, std::size_t... N>
bool SAV_DEFAUTS(int& ier) {
  return (SAV_DEFAUT<T, N>(ier) && ...);
}
bool DEFAUT_SORTIE_DESSIN(int, int& ier) {
  std::array<std::int32_t, 2> sortie{};
  std::array<std::int32_t, 12> iwd{69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 0};
  return SAV_TAB(sortie, ier) && SAV_TAB(iwd, ier) && SAV_DEFAUTS<std::int32_t, 13, 13>(ier);
}
bool DEFAUT_VUE_DESSIN(int, int& ier) {
  return SAV_DEFAUTS<std::int32_t, 1, 2>(ier) && SAV_DEFAUTS<double, 1, 14>(ier) &&
         SAV_DEFAUTS<std::int32_t, 6>(ier);
}
bool DEFAUT_MODES(int, int& ier) {
  return SAV_DEFAUTS<std::int32_t, 1>(ier) && SAV_DEFAUTS<double, 2>(ier) && SAV_DEFAUTS<std::int32_t, 1>(ier);
}
bool DEFAUT_FEU_ANALYSE(int, int& ier) {
  return SAV_DEFAUTS<bool, 1>(ier) && SAV_DEFAUTS<std::int32_t, 2>(ier) && SAV_DEFAUTS<bool, 3>(ier);
}

// ---- the table ------------------------------------------------------------------------------
const char* const LECTEUR = "lecteur";
const char* const BASE = "base de donnees";
const char* const MODELE = "modele";
const char* const MESSAGES = "messages";
const char* const DESSIN = "dessin";

std::vector<RangeeEtat> LOC_RANGEES_INITIALES() {
  namespace P = QOR_PARAMETRES_MOD;
  auto& e = DEC_ETAT_LECTEUR;
  auto entier = [](std::int32_t& v) { return [&v](int, int& ier) { return SAV_ENTIER(v, ier); }; };
  return {
      {RJ_BASE, 1, BASE, entier(P::BD_NUM_BASE)},
      {RJ_NIVEAU_CONNEXION, 1, BASE, entier(P::BD_NIVEAU_CONNEXION)},
      {RJ_LG_LIGNE, 1, LECTEUR, entier(e.lg_ligne)},
      // The largest record number is the engine's of the run (its database
      // size): a state read back keeps it, so that what a run of a smaller
      // base saved does not hide the cases above its keys.
      {RJ_NUM_MAX, 1, BASE,
       [](int, int& ier) {
         std::int32_t n = BD_NUM_MOD::BD_NUM_MAX;
         return SAV_ENTIER(n, ier);
       }},
      {RJ_VARIANTE_EXEC, 1, BASE, entier(QOR_SAV_VARIANTE_EXEC)},
      {RJ_GENRE_EXEC, 1, BASE, entier(QOR_SAV_GENRE_EXEC)},
      {RJ_DIMENSIONS, 11, MODELE, RANGEE_DIMENSIONS},
      {RJ_NOM_ERREUR, 3, MESSAGES, [](int, int& ier) { return SAV_NOM_T(SAV_NOM_ERREUR, ier); }},
      {RJ_UNITES, 4, BASE, RANGEE_UNITES},
      {RJ_ETAT_FICH_ERREUR, 1, MESSAGES, RANGEE_ETAT_FICH_ERREUR},
      {RJ_CANAUX, 2, MESSAGES, RANGEE_CANAUX},
      {RJ_MESSAGES, 2, MESSAGES, RANGEE_MESSAGES},
      {RJ_PROMPT, 1 + 2 + 1024, LECTEUR, RANGEE_PROMPT},
      {RJ_LARGEURS, 3, LECTEUR, [](int, int& ier) { return SAV_TAB(QOR_TRANSFORM_MOD::QOR_TRANSFORM_LARGEURS, ier); }},
      {RJ_DECOLLEMENT, 2, MODELE, RANGEE_DECOLLEMENT},
      {RJ_JETON, 2 + 10, LECTEUR, RANGEE_JETON},
      {RJ_OPTIONS_CALCUL, 16, MODELE, [](int, int& ier) { return SAV_TAB(M::MDL_OPTIONS_CALCUL, ier); }},
      {RJ_POINTS_ETUDE, 1, MODELE, entier(M::MDL_NB_POINTS_ETUDE)},
      {RJ_ORIGINES, 4, BASE, RANGEE_ORIGINES},
      {RJ_NOM_LISTING, 3, "listing", [](int, int& ier) { return SAV_NOM_T(SAV_NOM_LISTING, ier); }},
      {RJ_ACTIVATION, 1, MODELE, entier(M::MDL_MODE_ACTIVATION)},
      // rows 22 to 32: one transfer of the reader's 96 words
      {RJ_LECTEUR, 96, LECTEUR, RANGEES_LECTEUR},
      {RJ_PAGES, 15, "listing", RANGEE_PAGES},
      {RJ_SORTIE_DESSIN, 2 + 12 + 13 + 13, DESSIN, DEFAUT_SORTIE_DESSIN},
      {RJ_DRAPEAUX_PROJET, 2, "projets", RANGEE_DRAPEAUX_PROJET},
      {RJ_NOM_PROJET, 3, "projets", RANGEE_NOM_PROJET},
      {RJ_MODE_DESSIN, 1, DESSIN, [](int, int& ier) { return SAV_DEFAUTS<bool, 1>(ier); }},
      {RJ_ENVIRONNEMENT_DESSIN, 2, DESSIN, [](int, int& ier) { return SAV_DEFAUTS<bool, 2>(ier); }},
      {RJ_COULEURS_DESSIN, 2 + 256 + 256, DESSIN, [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 2, 256, 256>(ier); }},
      {RJ_REGLAGES_DESSIN, 8 + 5 + 1, DESSIN, [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 8, 5, 1>(ier); }},
      {RJ_CADRE_DESSIN, 2 * 10, DESSIN, [](int, int& ier) { return SAV_DEFAUTS<double, 10>(ier); }},
      {RJ_VUE_DESSIN, 1 + 2 + 2 + 2 * 14 + 6, DESSIN, DEFAUT_VUE_DESSIN},
      {RJ_MENUS_DESSIN, 18, DESSIN, [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 18>(ier); }},
      {RJ_CABLES, 1, "cables", [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 1>(ier); }},
      {RJ_MODES, 1 + 4 + 1, "modes propres", DEFAUT_MODES},
      {RJ_FLAMBEMENT, 6, "flambement", [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 6>(ier); }},
      {RJ_HISTOIRES, 4, "histoires temporelles", [](int, int& ier) { return SAV_DEFAUTS<bool, 4>(ier); }},
      // The fire run command takes nothing but its cases (the run list) and
      // the fire resolution keeps its work state in its own context: no
      // variable of the program is the row's; it keeps its place, empty.
      {RJ_FEU, 2, "incendie",
       [](int, int& ier) { return SAV_DEFAUTS<bool, 1>(ier) && SAV_DEFAUTS<std::int32_t, 1>(ier); }},
      {RJ_FEU_ANALYSE, 1 + 2 + 3, "incendie", DEFAUT_FEU_ANALYSE},
      // The relative tolerance of qor.par that the fire's hot secant
      // characteristics read; a state saved before it held it has 0 there
      // and leaves the parameter file's value.
      {RJ_FEU_SECANTE, 2, "parametres",
       [](int sens, int& ier) {
         double t = P::PRECISION_RELATIVE;
         if (!SAV_T(t, ier)) return false;
         if (sens == 1 && t != 0) P::PRECISION_RELATIVE = t;
         return true;
       }},
      // Added: the moving loads' deck tables, case options and surface
      // definitions for the traffic engine, empty.
      {RJ_SURCHARGES, 15, "surcharges mobiles", [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 15>(ier); }},
      // Added: relaxation of tendons in equivalent time, off.
      {RJ_RELAX_TEMPS_EQUIVALENT, 1, "cables", [](int, int& ier) { return SAV_DEFAUTS<bool, 1>(ier); }},
      // Added: the frame's background and the menus' text heights, fonts and
      // button height, none read.
      {RJ_MENUS_DESSIN_TAILLES, 1 + 2 * 2 + 2 + 2, DESSIN,
       [](int, int& ier) { return SAV_DEFAUTS<std::int32_t, 1>(ier) && SAV_DEFAUTS<double, 2>(ier) &&
                                  SAV_DEFAUTS<std::int32_t, 2>(ier) && SAV_DEFAUTS<double, 1>(ier); }},
  };
}

// Rows waiting for an owner above this folder.
bool LOC_RANGEE_EN_ATTENTE(int numero) {
  return numero == RJ_SORTIE_DESSIN || (numero >= RJ_MODE_DESSIN && numero <= DERNIERE_RANGEE_AJOUTEE &&
                                        numero != RJ_FEU_SECANTE);
}

std::vector<RangeeEtat>& LOC_RANGEES() {
  static std::vector<RangeeEtat> rangees = LOC_RANGEES_INITIALES();
  return rangees;
}

// The texts in CAR of the rows that have some, by row number.
std::vector<std::pair<int, TextesCar>>& LOC_TEXTES() {
  static std::vector<std::pair<int, TextesCar>> textes;
  return textes;
}

// Transfers the rows first..last (by position in the table).
bool LOC_TRANSFERER(int sens, int premier, int dernier, int& ier) {
  for (const auto& r : LOC_RANGEES())
    if (r.numero >= premier && r.numero <= dernier && !r.transfert(sens, ier)) return false;
  return true;
}

// Records the reader's work files (unit, record length) before a save.
void SAV_NOTER_FICHIERS_TRAVAIL() {
  SAV_LGREC_TOLMBCL = std::int32_t(UNITES_MOD::LONGUEUR_ENREG(SAV_UNITE_TOLMBCL));
  SAV_LGREC_TOLMLST = std::int32_t(UNITES_MOD::LONGUEUR_ENREG(SAV_UNITE_TOLMLST));
}

}  // namespace

const std::vector<RangeeEtat>& QOR_SAV_RANGEES() { return LOC_RANGEES(); }

bool QOR_SAV_INSTALLER_RANGEE(int numero, TransfertRangee transfert, std::function<void()> fraiche) {
  if (!LOC_RANGEE_EN_ATTENTE(numero) || !transfert) return false;
  for (auto& r : LOC_RANGEES())
    if (r.numero == numero) r.transfert = std::move(transfert), r.fraiche = std::move(fraiche);
  return true;
}

void QOR_SAV_RANGEES_PAR_DEFAUT() {
  LOC_RANGEES() = LOC_RANGEES_INITIALES();
  LOC_TEXTES().clear();
}

TextesCar QOR_SAV_INSTALLER_TEXTES(int numero, TextesCar textes) {
  if (!LOC_RANGEE_EN_ATTENTE(numero)) return {};
  auto& t = LOC_TEXTES();
  auto it = std::find_if(t.begin(), t.end(), [numero](const auto& x) { return x.first == numero; });
  if (it == t.end()) {
    t.emplace_back(numero, std::move(textes));
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return {};
  }
  return std::exchange(it->second, std::move(textes));
}

void QOR_SAV_TEXTES_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier) {
  ier = SAV_OK;
  for (const auto& [n, t] : LOC_TEXTES())
    if (t.vers_car && !t.vers_car(CAR)) {
      ier = SAV_FICHIERS_CAR;
      return;
    }
}

void QOR_SAV_TEXTES_DEPUIS_CAR(const CAR_MOD::TabCar& CAR) {
  for (const auto& [n, t] : LOC_TEXTES())
    if (t.depuis_car) t.depuis_car(CAR);
}

void LOC_SAV_TRANSFERT_1ER_COMMON(int sens, int& ier) {
  ier = 0;
  LOC_TRANSFERER(sens, 1, DERNIERE_RANGEE_1ER_GROUPE, ier);
}

void QOR_SAV_ECRILECT_RANGEE_AJOUTEE(int numero, int sens, int& ier) {
  ier = 0;
  if (numero < PREMIERE_RANGEE_AJOUTEE || numero > DERNIERE_RANGEE_AJOUTEE) return;
  LOC_TRANSFERER(sens, numero, numero, ier);
}

void QOR_SAV_RANGEE_AJOUTEE_ABSENTE(int numero) {
  for (const auto& r : LOC_RANGEES())
    if (r.numero == numero && numero >= PREMIERE_RANGEE_AJOUTEE && r.fraiche) r.fraiche();
}

void QOR_SAV_RANGEES_AJOUTEES_ABSENTES() {
  for (int n = PREMIERE_RANGEE_AJOUTEE; n <= DERNIERE_RANGEE_AJOUTEE; ++n) QOR_SAV_RANGEE_AJOUTEE_ABSENTE(n);
}

void QOR_SAV_ECRILECT_COMMONS_SURSSENTITECOURANTE(int sens, int& ier) {
  ier = 0;
  if (sens == 0) {
    SAV_NOTER_FICHIERS_TRAVAIL();
    DEC_MOD::DEC_ETAT_VERS_SAUVEGARDE();
  }
  if (!LOC_TRANSFERER(sens, 1, NB_RANGEES, ier) || sens == 0) return;
  DEC_MOD::DEC_ETAT_DEPUIS_SAUVEGARDE();
}

std::string SAV_ETAT_INCOHERENCE(std::int64_t octets_bloc, std::int64_t sommet, std::int64_t sommet_car) {
  namespace P = QOR_PARAMETRES_MOD;
  using BD_NUM_MOD::BD_HORS_BORNES;
  if (P::BD_NUM_BASE != 1) return BD_HORS_BORNES("numero de base", P::BD_NUM_BASE, "1");
  if (P::BD_NIVEAU_CONNEXION < 1 || P::BD_NIVEAU_CONNEXION > 14)
    return BD_HORS_BORNES("niveau de connexion", P::BD_NIVEAU_CONNEXION, "1 a 14");
  if (SAV_UNITE_TOLMBCL != UNITES_MOD::UNITE_TOLMBCL || SAV_UNITE_TOLMLST != UNITES_MOD::UNITE_TOLMLST ||
      SAV_LGREC_TOLMBCL < 0 || SAV_LGREC_TOLMLST < 0)
    return "fichiers de travail du lecteur (unites " + std::to_string(SAV_UNITE_TOLMBCL) + ", " +
           std::to_string(SAV_UNITE_TOLMLST) + ")";
  // The kernel zone starts at an 8-byte boundary above the restored memory
  // and leaves room for its header in the block; its three origins agree.
  const auto& o = QOR_ORIGINES_CALCUL;
  const std::int64_t octet = o.octet_noyau;
  if (octet < 1 || (octet - 1) % 8 != 0 || octet - 1 < sommet || octet + 2 * VAKA_MOD::VAKA_TAILLE_ENTETE > octets_bloc ||
      o.entier_noyau != (octet - 1) / 4 + 1 || o.reel_noyau != (octet - 1) / 8 + 1 || o.reel < 1 ||
      o.reel > o.reel_noyau)
    return BD_HORS_BORNES("debut de la memoire de calcul", octet,
                          "apres l'octet " + std::to_string(sommet) + ", bloc de " + std::to_string(octets_bloc));
  if (QOR_TGA_MOD::TGA_OK_DCOL()) {
    const std::int64_t l0 = QOR_TGA_MOD::TGA_L0DCOL();
    const std::int64_t n = std::max({M::MDL_NB_MAX_APPUI, M::MDL_NB_APPUI, 0});
    if (l0 < 6 || l0 + n > sommet / 4) return BD_HORS_BORNES("table des decollements", l0, "memoire restauree");
  }
  // A name lies in the restored characters; its zone, rewritten by a later
  // save, inside the table.
  auto nom = [&](const char* quoi, const NomDansCar& n, std::int32_t lg_max) -> std::string {
    if (n.lg < 0 || n.lg > n.lg_max || n.lg_max < 0 || n.lg_max > lg_max || n.debut < 0 ||
        (n.lg > 0 && (n.debut < 1 || std::int64_t(n.debut) + n.lg - 1 > sommet_car)) ||
        (n.debut > 0 && std::int64_t(n.debut) + n.lg_max - 1 > CAR_MOD::CAR.taille()))
      return std::string(quoi) + " (" + std::to_string(n.debut) + ", longueur " + std::to_string(n.lg) + ")";
    return {};
  };
  namespace PR = PRJ_PROJET_MOD;
  const std::int32_t zone_projet = P::PRJ_LG_ZONE_NOM > 0 ? P::PRJ_LG_ZONE_NOM : PR::PRJ_LG_MAX_NOM;
  for (const std::string& r :
       {nom("nom du fichier erreur", SAV_NOM_ERREUR, 1024), nom("nom du fichier listing", SAV_NOM_LISTING, 1024),
        nom("nom du projet", NomDansCar{zone_projet, PR::PRJ_LG_NOM_COURANT, PR::PRJ_POS_NOM_COURANT}, zone_projet)})
    if (!r.empty()) return r;
  if (CAR_MOD::CAR.max_atteint > CAR_MOD::CAR.taille() || CAR_MOD::CAR.max_atteint < 0)
    return BD_HORS_BORNES("table des caracteres", CAR_MOD::CAR.max_atteint, "taille " + std::to_string(CAR_MOD::CAR.taille()));
  std::string r = M::MDL_ETAT_INCOHERENCE(octets_bloc - octet + 1);
  if (r.empty()) r = DEC_LECTEUR_MOD::DEC_ETAT_INCOHERENCE(sommet / 4, sommet / 8, sommet_car);
  return r;
}

void SAV_NOMS_VERS_CAR(CAR_MOD::TabCar& CAR, int& ier) {
  ier = SAV_OK;
  auto copier = [&](NomDansCar& n, const std::string& nom) {
    n.lg = 0;
    if (nom.empty()) return;
    if (n.debut < 1 || n.debut + n.lg_max - 1 > CAR.sommet) {
      std::int32_t debut = 0;
      int st = 0;
      QOR_ALLOCATION_TAB_CAR(1, n.lg_max, debut, st);
      if (st != 0) {
        ier = SAV_FICHIERS_CAR;
        return;
      }
      n.debut = debut;
    }
    const std::string t = nom.substr(0, std::size_t(n.lg_max));
    CAR.effacer(n.debut, n.lg_max);
    CAR.ecrire(n.debut, t);
    n.lg = std::int32_t(t.size());
  };
  const bool erreur_ouverte = QORERR_MOD::QORERR_ETAT_FICH_ERREUR() == QORERR_MOD::FICH_ERREUR_OUVERT;
  copier(SAV_NOM_ERREUR, erreur_ouverte ? QORERR_MOD::QORERR_NOM_FICH_ERREUR() : std::string());
  if (ier == 0) copier(SAV_NOM_LISTING, UNITES_MOD::NOM(UNITES_MOD::UNITE_LISTING));
}

std::string SAV_NOM(const NomDansCar& n, const CAR_MOD::TabCar& CAR) {
  if (n.lg < 1 || n.debut < 1) return {};
  return std::string(CAR.texte(n.debut, n.lg));
}

void QOR_SAV_LECTURE_DATA_BD_POUR_EXEC(std::int32_t& origine_liste_entiers, VUES::VueV VA, VUES::VueK KA,
                                       CAR_MOD::TabCar& CAR, int& ier) {
  ier = SAV_OK;
  const int slot = BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_MOD::BD_NUM_BASE, slot, "+j", iv);
  if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
  {
    VLD_MODULE::GardeConnexion gc(slot);
    VLD_OUVERTURE_S_ENTITE(slot, 1, 3, iv);
    if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
    {
      VLD_MODULE::GardeSousEntite gs;
      LOC_SAV_TRANSFERT_1ER_COMMON(1, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      gs.valider(iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
    }
    std::int32_t indice = 0;
    int st = 0;
    if (QOR_TGA_MOD::TGA_OK_DCOL()) {
      VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, M::MDL_NB_APPUI, VAKA_MOD::GENRE_ENTIER, indice, VA, KA,
                                st);
      QOR_TGA_MOD::TGA_FIXER_L0DCOL(indice - 1);
    }
    auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
    QOR_ALLOCATION_TAB_CAR(1, e.taille_zone_mot, indice, st);
    if (st != 0) {
      ier = SAV_FICHIERS_CAR;
      return;
    }
    e.debut_zone_mot = indice;
    // The error file's name, from the saved image of CAR.
    if (SAV_ETAT_FICH_ERREUR == QORERR_MOD::FICH_ERREUR_OUVERT && SAV_NOM_ERREUR.debut >= 1) {
      VLD_OUVERTURE_S_ENTITE(slot, 2, 3, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      VLD_MODULE::GardeSousEntite gs;
      std::int32_t T = 0, C = 0;
      if (!BD_NUM_MOD::BD_TRANSFERER(T, ier, SAV_ECHEC_BD)) return;
      VLD_MODULE::VELD_SAUT_LECTURE(VLD_COM_MOD::TYPE_REEL_D, T / 8 + 1, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      if (!BD_NUM_MOD::BD_TRANSFERER(C, ier, SAV_ECHEC_BD)) return;
      VLD_MODULE::VELD_SAUT_LECTURE(VLD_COM_MOD::TYPE_CARACTERE, SAV_NOM_ERREUR.debut - 1, iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
      QOR_ALLOCATION_TAB_CAR(1, SAV_NOM_ERREUR.lg, indice, st);
      if (st != 0) {
        ier = SAV_FICHIERS_CAR;
        return;
      }
      SAV_NOM_ERREUR.debut = indice;
      std::string nom(std::size_t(SAV_NOM_ERREUR.lg), ' ');
      if (!BD_NUM_MOD::BD_TRANSFERER(nom, ier, SAV_ECHEC_BD)) return;
      CAR.ecrire(indice, nom);
      gs.valider(iv);
      if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
    }
    gc.fermer(iv);
    if (!BD_NUM_MOD::BD_VERIFIER(iv, ier, SAV_ECHEC_BD)) return;
  }
  // The run list, its integer copy and one real; the kernel starts at the top.
  auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  std::int32_t indice = 0;
  int st = 0;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, e.capacite_liste, VAKA_MOD::GENRE_REEL, indice, VA, KA, st);
  e.origine_liste = indice;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, e.capacite_liste, VAKA_MOD::GENRE_ENTIER, origine_liste_entiers,
                            VA, KA, st);
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, 1, VAKA_MOD::GENRE_REEL, indice, VA, KA, st);
  auto& o = QOR_ORIGINES_CALCUL;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_REEL, o.reel, VA, KA, st);
  o.reel_noyau = o.reel;
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_ENTIER, o.entier_noyau, VA, KA, st);
  VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_OCTET, o.octet_noyau, VA, KA, st);
}

}  // namespace QOR_SAV_COMMONS_MOD
