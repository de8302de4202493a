// The record store: the walk of a record's transfers and the frame that
// opens, runs and closes it.
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

#include <algorithm>
#include <new>

#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace VLD_ENREGISTREMENT_MOD {

using namespace VLD_MODULE;

// ---- the walk ---------------------------------------------------------------------------------

Transferts& Transferts::moteur(int iv) {
  if (iv != 0 && statut_ == ENR_OK) statut_ = ENR_ECHEC;
  return *this;
}

Transferts& Transferts::verifier(bool condition) {
  if (!condition && statut_ == ENR_OK) statut_ = ENR_REFUS;
  return *this;
}

// One transfer of the engine, unless the walk has failed already.
template <class F>
Transferts& Transferts::pas(F transfert) {
  if (!ok()) return *this;
  int iv = 0;
  transfert(iv);
  return moteur(iv);
}

Transferts& Transferts::entier(std::int32_t& v) {
  return pas([&](int& iv) { GEN_TRANSFERT_INT_1(v, iv); });
}
Transferts& Transferts::reel(double& v) {
  return pas([&](int& iv) { GEN_TRANSFERT_REELD_1(v, iv); });
}
Transferts& Transferts::logique(bool& v) {
  return pas([&](int& iv) { GEN_TRANSFERT_LOGIC_1(v, iv); });
}
Transferts& Transferts::entiers(std::span<std::int32_t> v) {
  return pas([&](int& iv) { GEN_TRANSFERT_INT_TAB(Tableau1<std::int32_t>(v), iv); });
}
Transferts& Transferts::reels(std::span<double> v) {
  return pas([&](int& iv) { GEN_TRANSFERT_REELD_TAB(Tableau1<double>(v), iv); });
}
Transferts& Transferts::logiques(std::vector<bool>& v) {
  return pas([&](int& iv) { GEN_TRANSFERT_LOGIC_TAB(v, iv); });
}
Transferts& Transferts::caracteres(std::span<char> v) {
  return pas([&](int& iv) { GEN_TRANSFERT_CARA_TAB(Tableau1<char>(v), iv); });
}
Transferts& Transferts::chaine(std::string& s) {
  return pas([&](int& iv) { GEN_TRANSFERT_CHAINE(s, iv); });
}
Transferts& Transferts::reels_section(Tableau1<double> v) {
  return pas([&](int& iv) { GEN_TRANSFERT_REELD_TAB(v, iv); });
}
Transferts& Transferts::reels_section(Tableau2<double> v) {
  return pas([&](int& iv) { GEN_TRANSFERT_REELD_TAB_2(v, iv); });
}
Transferts& Transferts::entiers(VUES::VueK vue, std::int64_t i, std::int32_t n) {
  return pas([&](int& iv) { GEN_TRANSFERT_INT_TAB(vue, i, n, iv); });
}
Transferts& Transferts::reels(VUES::VueV vue, std::int64_t i, std::int32_t n) {
  return pas([&](int& iv) { GEN_TRANSFERT_REELD_TAB(vue, i, n, iv); });
}
Transferts& Transferts::sauter(int type, std::int32_t n) {
  return pas([&](int& iv) { VELD_SAUT_LECTURE(type, n, iv); });
}

Transferts& Transferts::borne(std::int32_t n, std::int64_t mots) {
  return verifier(!lecture_ || COMPTE_VALIDE(n, mots));
}

Transferts& Transferts::bornes(std::initializer_list<std::int32_t> etendues, std::int64_t mots) {
  return verifier(!lecture_ || ETENDUES_VALIDES(etendues, mots));
}

Transferts& Transferts::compte(std::int32_t& n, std::int64_t mots) {
  if (!entier(n).borne(n, mots) && lecture_) n = 0;
  return *this;
}

namespace {

// A count of groups of `par` values of `mots` words each, then the values;
// in reading the table is made to the count read.
template <class T, class Transfert>
Transferts& ENR_TABLE(Transferts& t, std::vector<T>& v, std::int32_t par, std::int64_t mots, Transfert transfert) {
  par = std::max(par, 1);
  std::int32_t n = std::int32_t(v.size() / std::size_t(par));
  if (!t.compte(n, mots * par)) return t;
  if (t.lecture()) v.assign(std::size_t(std::max(n, 0)) * std::size_t(par), T{});
  return transfert(v);
}

}  // namespace

Transferts& Transferts::table(std::vector<double>& v, std::int32_t par_element) {
  return ENR_TABLE(*this, v, par_element, 2, [this](std::vector<double>& w) -> Transferts& { return reels(w); });
}
Transferts& Transferts::table(std::vector<std::int32_t>& v) {
  return ENR_TABLE(*this, v, 1, 1, [this](std::vector<std::int32_t>& w) -> Transferts& { return entiers(w); });
}
Transferts& Transferts::texte(std::vector<char>& s) {
  return ENR_TABLE(*this, s, 1, 1, [this](std::vector<char>& w) -> Transferts& { return caracteres(w); });
}
Transferts& Transferts::texte(std::string& s) {
  std::int32_t n = std::int32_t(s.size());
  if (!compte(n, 1)) return *this;
  if (lecture_) s.assign(std::size_t(std::max(n, 0)), ' ');
  return caracteres(s);
}

// ---- the frame ----------------------------------------------------------------------------------

namespace {

int ENR_SLOT(int connexion) { return connexion > 0 ? connexion : QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1; }

bool ENR_OUVRIR(std::string_view entite, int slot) {
  int iv = 0;
  VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, entite, iv);
  return iv == 0;
}

Statut ENR_FERMER(GardeConnexion& gc) {
  int iv = 0;
  gc.fermer(iv);
  return iv == 0 ? ENR_OK : ENR_FERMETURE;
}

// Whether record `numero` is stored, on the connection `slot` just opened.
Statut ENR_STOCKE(int slot, std::int32_t numero, bool& stocke) {
  int iv = 0;
  stocke = false;
  VLD_EXISTENCE_S_ENTITE(slot, numero, stocke, iv);
  return iv == 0 ? ENR_OK : ENR_QUESTION;
}

// Opens the sub-entity in `acces`, runs the walk and closes the sub-entity
// and the connection; the guards close them on every other path (a write
// abandoned is withdrawn by the engine).
Statut ENR_PARCOURIR(int slot, std::int32_t numero, int acces, const Description& decrire, GardeConnexion& gc,
                     bool garder_suite = false) {
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(slot, numero, acces, iv);
  if (iv != 0) return ENR_OUVERTURE;
  GardeSousEntite gs;
  Transferts t(acces == VLD_COM_MOD::ACCES_LECTURE);
  try {
    decrire(t);
  } catch (const std::bad_alloc&) {
    return ENR_MEMOIRE;
  }
  if (!t.ok()) return t.statut();
  if (garder_suite)
    gs.valider_en_gardant_la_suite(iv);
  else
    gs.valider(iv);
  if (iv != 0) return ENR_FERMETURE;
  return ENR_FERMER(gc);
}

}  // namespace

Statut ENR_ECRIRE(std::string_view entite, std::int32_t numero, Description decrire, int connexion) {
  const int slot = ENR_SLOT(connexion);
  if (!ENR_OUVRIR(entite, slot)) return ENR_CONNEXION;
  GardeConnexion gc(slot);
  return ENR_PARCOURIR(slot, numero, VLD_COM_MOD::ACCES_MISE_A_JOUR, decrire, gc);
}

Statut ENR_MODIFIER_DEBUT(std::string_view entite, std::int32_t numero, Description decrire, int connexion) {
  if (!VLD_MODULE::NUMERO_POSSIBLE(numero)) return ENR_OUVERTURE;
  const int slot = ENR_SLOT(connexion);
  if (!ENR_OUVRIR(entite, slot)) return ENR_CONNEXION;
  GardeConnexion gc(slot);
  bool stocke = false;
  if (ENR_STOCKE(slot, numero, stocke) != ENR_OK) return ENR_QUESTION;
  if (!stocke) return ENR_FERMER(gc) == ENR_OK ? ENR_OUVERTURE : ENR_FERMETURE;
  return ENR_PARCOURIR(slot, numero, VLD_COM_MOD::ACCES_MISE_A_JOUR, decrire, gc, true);
}

Statut ENR_LIRE(std::string_view entite, std::int32_t numero, Description decrire, bool& existe, int connexion) {
  existe = false;
  if (!VLD_MODULE::NUMERO_POSSIBLE(numero)) return ENR_OK;  // no record can have it
  const int slot = ENR_SLOT(connexion);
  if (!ENR_OUVRIR(entite, slot)) return ENR_CONNEXION;
  GardeConnexion gc(slot);
  bool stocke = false;
  if (ENR_STOCKE(slot, numero, stocke) != ENR_OK) return ENR_QUESTION;
  if (!stocke) return ENR_FERMER(gc);
  existe = true;
  return ENR_PARCOURIR(slot, numero, VLD_COM_MOD::ACCES_LECTURE, decrire, gc);
}

Statut ENR_LIRE_STOCKE(std::string_view entite, std::int32_t numero, Description decrire, int connexion) {
  const int slot = ENR_SLOT(connexion);
  if (!ENR_OUVRIR(entite, slot)) return ENR_CONNEXION;
  GardeConnexion gc(slot);
  return ENR_PARCOURIR(slot, numero, VLD_COM_MOD::ACCES_LECTURE, decrire, gc);
}

namespace {

// Opens the entity, asks one question, closes: a failed closing outweighs
// the answer.
template <class Question>
Statut ENR_DEMANDER(std::string_view entite, Question question) {
  const int slot = ENR_SLOT(0);
  if (!ENR_OUVRIR(entite, slot)) return ENR_CONNEXION;
  GardeConnexion gc(slot);
  int iv = 0;
  question(slot, iv);
  const Statut s = iv == 0 ? ENR_OK : ENR_QUESTION;
  return ENR_FERMER(gc) == ENR_OK ? s : ENR_FERMETURE;
}

}  // namespace

Statut ENR_EXISTE(std::string_view entite, std::int32_t numero, bool& existe) {
  existe = false;
  if (!VLD_MODULE::NUMERO_POSSIBLE(numero)) return ENR_OK;  // no record can have it
  bool oui = false;
  const Statut s = ENR_DEMANDER(entite, [&](int slot, int& iv) { VLD_EXISTENCE_S_ENTITE(slot, numero, oui, iv); });
  if (s == ENR_OK) existe = oui;
  return s;
}

Statut ENR_RECHERCHER(std::string_view entite, std::int32_t numero, int relation, std::int32_t& trouve) {
  std::int32_t t = 0;
  bool vu = false;
  const Statut s = ENR_DEMANDER(entite, [&](int slot, int& iv) {
    VLD_RECHERCHE_S_ENTITE(slot, numero, relation, t, iv);
    vu = iv == 0;
  });
  if (vu) trouve = t;
  return s;
}

Statut ENR_LISTER(std::string_view entite, std::int32_t premier, std::int32_t dernier, std::int32_t capacite,
                  std::int32_t& nb, std::span<std::int32_t> liste) {
  nb = 0;
  std::int32_t n = 0;
  // The caller's list bounds the room as much as the capacity given.
  const std::int32_t L = std::int32_t(std::clamp<std::int64_t>(capacite, -1, std::int64_t(liste.size())));
  const Statut s = ENR_DEMANDER(entite, [&](int slot, int& iv) {
    VLD_LISTAGE_S_ENTITES(slot, premier, dernier, L, n, liste.first(std::size_t(std::max(L, 0))), iv);
  });
  if (s == ENR_OK || s == ENR_FERMETURE) nb = n;
  return s;
}

bool ENR_NUMEROS(std::string_view entite, std::int32_t capacite, std::int32_t& nb,
                 std::vector<std::int32_t>& numeros) {
  const std::int32_t c = std::max(capacite, 0);
  numeros.assign(std::size_t(c), 0);
  if (ENR_LISTER(entite, 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, capacite, nb, numeros) != ENR_OK) {
    nb = 0;
    numeros.clear();
    return false;
  }
  numeros.resize(std::size_t(std::clamp(nb, 0, c)));
  return true;
}

Statut ENR_EFFACER(std::string_view entite, std::int32_t numero, int connexion) {
  const auto erreur = VLD_COM_MOD::VLD_COM_SAUVER_ERREUR();
  const int slot = ENR_SLOT(connexion);
  Statut s = ENR_CONNEXION;
  if (ENR_OUVRIR(entite, slot)) {
    GardeConnexion gc(slot);
    int iv = 0;
    // Nothing to erase leaves the sub-entity open: it is closed all the same.
    VLD_OUVERTURE_S_ENTITE(slot, numero, VLD_COM_MOD::ACCES_EFFACEMENT, iv);
    std::int32_t acces = 0, nbase = 0, c = 0, num = 0;
    VLD_ETAT_S_ENTITE(acces, nbase, c, num);
    if (acces != VLD_COM_MOD::ACCES_AUCUN) VLD_FERMETURE_S_ENTITE(iv);
    s = ENR_FERMER(gc);
  }
  VLD_COM_MOD::VLD_COM_RESTAURER_ERREUR(erreur);
  return s;
}

// ---- what the owners hand their callers ---------------------------------------

int ENR_CODE_RETOUR(Statut s, bool refus_absent) {
  if (s == ENR_OK) return 0;
  const bool refus = s == ENR_CONNEXION || s == ENR_QUESTION || s == ENR_OUVERTURE;
  return refus && refus_absent ? 0 : 2;
}

int ENR_CODE_RETOUR(Statut s, bool refus_absent, bool& existe) {
  if (s == ENR_OUVERTURE) existe = false;  // stored, but never opened
  return ENR_CODE_RETOUR(s, refus_absent);
}

namespace {
int ENR_CODE_QUESTION(Statut s) { return s == ENR_OK ? 0 : s == ENR_QUESTION ? 1 : 2; }
}  // namespace

void ENR_RECHERCHER_CODE(std::string_view entite, std::int32_t& trouve, int relation, std::int32_t cle, int& ier) {
  ier = ENR_CODE_QUESTION(ENR_RECHERCHER(entite, cle, relation, trouve));
}

void ENR_LISTER_CODE(std::string_view entite, std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> cles,
                     int& ier) {
  ier = ENR_CODE_QUESTION(ENR_LISTER(entite, 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, capacite, nb, cles));
}

}  // namespace VLD_ENREGISTREMENT_MOD
