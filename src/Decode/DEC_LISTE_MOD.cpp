// Lists, expressions and variables of the command language.
//
// Variable table (reader zone), entry i = 1..nb_var:
//   KA(origine_var_k + 4(i-1) + 0)  keyword code (0 for a user variable)
//   KA(origine_var_k + 4(i-1) + 1)  type word: 0 defined, 1 undefined
//   KA(origine_var_k + 4(i-1) + 2)  name start in CAR (user variable)
//   KA(origine_var_k + 4(i-1) + 3)  name length
//   VA(origine_var_v + i - 1)       value
// A database variable gets its entry the first time it is given a value or
// made undefined, provided the dictionary flags its code as a variable.
//
// Named lists are records of base 1 (layout in the header). A writer opens
// the list's connection, rewrites sub-entity 1 in updating mode (a shorter
// list drops the blocks of a longer former one) and validates it; a failed
// transfer abandons the record, so a half-written list is never read back.
// A reader tests the sub-entity's existence first, so an unknown name is a
// plain status 1 and no engine failure (nor its automatic report).
#include "Decode/DEC_LISTE_MOD.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

using DEC_MOD::DEC_ETAT_LECTEUR;

namespace DEC_LISTE_MOD {

namespace {

// ---- variable table -------------------------------------------------------
std::int64_t LST_K(int i, int w) { return std::int64_t(DEC_ETAT_LECTEUR.origine_var_k) + 4 * std::int64_t(i - 1) + w; }
std::int64_t LST_V(int i) { return std::int64_t(DEC_ETAT_LECTEUR.origine_var_v) + i - 1; }

int LST_CHERCHER_CODE(VUES::VueK KA, int code) {
  for (int i = 1; i <= DEC_ETAT_LECTEUR.nb_var; ++i)
    if (KA(LST_K(i, 0)) == code) return i;
  return 0;
}

int LST_CHERCHER_NOM(VUES::VueK KA, std::string_view nom) {
  const std::string cle = TEXTE_MOD::MAJUSCULES_SANS_ACCENTS(nom);
  for (int i = 1; i <= DEC_ETAT_LECTEUR.nb_var; ++i)
    if (KA(LST_K(i, 0)) == 0 && CAR_MOD::CAR.texte(KA(LST_K(i, 2)), KA(LST_K(i, 3))) == cle) return i;
  return 0;
}

// New entry; 0 when the table is full.
int LST_CREER(VUES::VueK KA, int code) {
  auto& e = DEC_ETAT_LECTEUR;
  if (!e.init || e.nb_var >= e.nb_max_var) return 0;
  const int i = ++e.nb_var;
  KA(LST_K(i, 0)) = code;
  KA(LST_K(i, 1)) = 1;
  KA(LST_K(i, 2)) = 0;
  KA(LST_K(i, 3)) = 0;
  return i;
}

// ---- expression evaluator (recursive descent on one line) ------------------
struct Analyse {
  std::string_view t;
  size_t i = 0;
  int ier = 0;

  void blancs() {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  }
  bool voir(char c) {
    blancs();
    if (i < t.size() && t[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  void echec(int e) {
    if (ier == 0) ier = e;
  }
  double verifier(double v) {
    if (!std::isfinite(v)) echec(DEC_MOD::ERR_DIVISION_ZERO);
    return v;
  }

  double somme() {
    double v = produit();
    for (;;) {
      if (ier) return 0;
      if (voir('+'))
        v = verifier(v + produit());
      else if (voir('-'))
        v = verifier(v - produit());
      else
        return v;
    }
  }
  double produit() {
    double v = unaire();
    for (;;) {
      if (ier) return 0;
      blancs();
      if (i + 1 < t.size() && t[i] == '*' && t[i + 1] == '*') return v;  // a power, handled below
      if (voir('*')) {
        v = verifier(v * unaire());
      } else if (voir('/')) {
        const double d = unaire();
        if (d == 0) {
          echec(DEC_MOD::ERR_DIVISION_ZERO);
          return 0;
        }
        v = verifier(v / d);
      } else {
        return v;
      }
    }
  }
  double unaire() {
    if (voir('-')) return -unaire();
    if (voir('+')) return unaire();
    return puissance();
  }
  double puissance() {
    const double b = primaire();
    blancs();
    if (i + 1 < t.size() && t[i] == '*' && t[i + 1] == '*') {
      i += 2;
      return verifier(std::pow(b, unaire()));
    }
    if (voir('^')) return verifier(std::pow(b, unaire()));
    return b;
  }
  double primaire() {
    blancs();
    if (ier) return 0;
    if (i >= t.size()) {
      echec(DEC_MOD::ERR_EXPRESSION);
      return 0;
    }
    const char c = t[i];
    if (c == '(') {
      ++i;
      const double v = somme();
      if (!voir(')')) echec(DEC_MOD::ERR_PARENTHESE);
      return v;
    }
    if ((c >= '0' && c <= '9') || c == '.') return nombre();
    if (std::isalpha(std::uint8_t(c)) || c == '_' || std::uint8_t(c) >= 0xC0) return nom();
    echec(DEC_MOD::ERR_EXPRESSION);
    return 0;
  }
  double nombre() {
    char b[64];
    size_t n = 0;
    auto prendre = [&] {
      if (n < sizeof b - 1) b[n] = t[i];
      ++n, ++i;
    };
    while (i < t.size() && (std::isdigit(std::uint8_t(t[i])) || t[i] == '.')) prendre();
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
      size_t j = i + 1;
      if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
      if (j < t.size() && std::isdigit(std::uint8_t(t[j]))) {
        b[n < sizeof b - 1 ? n : sizeof b - 2] = 'E';
        ++n, ++i;
        if (t[i] == '+' || t[i] == '-') prendre();
        while (i < t.size() && std::isdigit(std::uint8_t(t[i]))) prendre();
      }
    }
    if (n >= sizeof b - 1) {
      echec(DEC_MOD::ERR_NOMBRE);
      return 0;
    }
    // Read as the tokens are: a number no real holds (1E400, 1E-400) is
    // malformed, never an infinity or a zero.
    double v = 0;
    const auto r = std::from_chars(b, b + n, v);
    if (r.ec != std::errc() || r.ptr != b + n || !std::isfinite(v)) echec(DEC_MOD::ERR_NOMBRE);
    return v;
  }
  double nom() {
    const size_t d = i;
    while (i < t.size() && (std::isalnum(std::uint8_t(t[i])) || t[i] == '_' || std::uint8_t(t[i]) >= 0xC0)) ++i;
    const std::string_view brut = t.substr(d, i - d);
    const std::string cle = TEXTE_MOD::MAJUSCULES_SANS_ACCENTS(brut);
    blancs();
    if (i < t.size() && t[i] == '(') {
      static const std::map<std::string, double (*)(double)> fonctions = {
          {"SQRT", [](double x) { return std::sqrt(x); }},
          {"SIN", [](double x) { return std::sin(x * std::numbers::pi / 180); }},
          {"COS", [](double x) { return std::cos(x * std::numbers::pi / 180); }},
          {"TAN", [](double x) { return std::tan(x * std::numbers::pi / 180); }},
          {"ASIN", [](double x) { return std::asin(x) * 180 / std::numbers::pi; }},
          {"ACOS", [](double x) { return std::acos(x) * 180 / std::numbers::pi; }},
          {"ATAN", [](double x) { return std::atan(x) * 180 / std::numbers::pi; }},
          {"ABS", [](double x) { return std::fabs(x); }},
          {"EXP", [](double x) { return std::exp(x); }},
          {"LOG", [](double x) { return std::log(x); }},
          {"LOG10", [](double x) { return std::log10(x); }},
          {"INT", [](double x) { return std::trunc(x); }},
      };
      auto f = fonctions.find(cle);
      if (f == fonctions.end()) {
        echec(DEC_MOD::ERR_EXPRESSION);
        return 0;
      }
      ++i;
      const double x = somme();
      if (!voir(')')) echec(DEC_MOD::ERR_PARENTHESE);
      if (ier) return 0;
      return verifier(f->second(x));
    }
    if (cle == "PI") return std::numbers::pi;
    double v = 0;
    bool trouve = false, definie = false;
    bool variable = false;
    const int code = DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT(brut, variable);
    if (code != 0 && variable)
      DEC_VALEUR_VARIABLE_CODE(code, v, trouve, definie);
    else
      DEC_VALEUR_VARIABLE_NOM(cle, v, trouve, definie);
    if (!trouve || !definie) echec(DEC_MOD::ERR_VARIABLE_INDEFINIE);
    return v;
  }
};

// Entry of a database variable; created on first use when the dictionary
// flags the code as a variable word; 0 when none.
int LST_ENTREE_VARBD(VUES::VueK KA, int code) {
  int i = code > 0 && DEC_ETAT_LECTEUR.init ? LST_CHERCHER_CODE(KA, code) : 0;
  if (i == 0 && code > 0 && DEC_DICTIONNAIRE_MOD::DEC_CODE_VARIABLE(code)) i = LST_CREER(KA, code);
  return i;
}

// ---- named lists in the base ------------------------------------------------
constexpr int LST_SOUS_ENTITE = 1;  // the one record of a list's connection

// Connection name of a named list ("+" then the folded name); false when the
// name is blank or longer than an entity name allows.
bool LST_NOM_CONNEXION(int lg, std::string_view nom, std::string& connexion) {
  if (lg < 1) return false;
  if (std::size_t(lg) < nom.size()) nom = nom.substr(0, std::size_t(lg));
  while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
  if (nom.empty() || nom.size() >= std::size_t(VLD_COM_MOD::VLD_LG_NOM)) return false;
  connexion.assign(1, '+').append(TEXTE_MOD::MAJUSCULES_SANS_ACCENTS(nom));
  return true;
}

// Adds a value to the list area.
bool LST_AJOUTER(VUES::VueV VA, double v) {
  auto& e = DEC_ETAT_LECTEUR;
  if (e.nb_liste >= e.capacite_liste) return false;
  VA(std::int64_t(e.origine_liste) + e.nb_liste) = v;
  ++e.nb_liste;
  return true;
}

}  // namespace

void DEC_EVALUER_EXPRESSION(std::string_view texte, double& valeur, int& ier) {
  Analyse a{texte};
  valeur = a.somme();
  a.blancs();
  if (a.ier == 0 && a.i != texte.size()) a.echec(a.t[a.i] == ')' ? DEC_MOD::ERR_PARENTHESE : DEC_MOD::ERR_EXPRESSION);
  ier = a.ier;
  if (ier != 0) valeur = 0;
}

void DEC_VALEUR_VARIABLE_NOM(std::string_view nom, double& valeur, bool& trouve, bool& definie) {
  VUES::VueK KA = DEC_LECTEUR_MOD::DEC_KA();
  const int i = DEC_ETAT_LECTEUR.init ? LST_CHERCHER_NOM(KA, nom) : 0;
  trouve = i > 0;
  definie = trouve && KA(LST_K(i, 1)) == 0;
  valeur = definie ? double(DEC_LECTEUR_MOD::DEC_VA()(LST_V(i))) : 0.0;
}

void DEC_AFFECTER_VARIABLE_NOM(std::string_view nom, double valeur, int& ier) {
  VUES::VueK KA = DEC_LECTEUR_MOD::DEC_KA();
  auto& e = DEC_ETAT_LECTEUR;
  int i = e.init ? LST_CHERCHER_NOM(KA, nom) : 0;
  if (i == 0) {
    if (std::int64_t(nom.size()) > e.lg_max_mot || (i = LST_CREER(KA, 0)) == 0) {
      ier = DEC_MOD::ERR_VARIABLES_PLEINES;
      return;
    }
    const std::int32_t debut = e.debut_noms_var + (i - 1) * e.lg_max_mot;
    CAR_MOD::CAR.ecrire(debut, TEXTE_MOD::MAJUSCULES_SANS_ACCENTS(nom));
    KA(LST_K(i, 2)) = debut;
    KA(LST_K(i, 3)) = std::int32_t(nom.size());
  }
  KA(LST_K(i, 1)) = 0;
  DEC_LECTEUR_MOD::DEC_VA()(LST_V(i)) = valeur;
  ier = 0;
}

void DEC_VALEUR_VARIABLE_CODE(int code, double& valeur, bool& trouve, bool& definie) {
  VUES::VueK KA = DEC_LECTEUR_MOD::DEC_KA();
  const int i = DEC_ETAT_LECTEUR.init && code > 0 ? LST_CHERCHER_CODE(KA, code) : 0;
  trouve = i > 0 || DEC_DICTIONNAIRE_MOD::DEC_CODE_VARIABLE(code);
  definie = i > 0 && KA(LST_K(i, 1)) == 0;
  valeur = definie ? double(DEC_LECTEUR_MOD::DEC_VA()(LST_V(i))) : 0.0;
}

}  // namespace DEC_LISTE_MOD

void QOR_AFFECTATIONVAL_VARBD(int code, double valeur, VUES::VueV VA, VUES::VueK KA, int& ier) {
  using namespace DEC_LISTE_MOD;
  const int i = LST_ENTREE_VARBD(KA, code);
  if (i == 0) {
    ier = LISTE_ECHEC;
    return;
  }
  KA(LST_K(i, 1)) = 0;
  VA(LST_V(i)) = valeur;
  ier = LISTE_OK;
}

void QOR_INVALIDATION_VARBD(int code, VUES::VueK KA, int& ier) {
  using namespace DEC_LISTE_MOD;
  const int i = LST_ENTREE_VARBD(KA, code);
  if (i == 0) {
    ier = LISTE_ECHEC;
    return;
  }
  KA(LST_K(i, 1)) = 1;
  ier = LISTE_OK;
}

// The record of a list: its count, then its reals. In writing the count is
// what is stored; in reading `nb` is the count stored and at most the room
// given (the entry value of nb) is copied; a list never written fails.
void QOR_ECRITURE_LECTURE_LISTE_BD(int option, int lg, std::string_view nom, std::int32_t& nb, double* valeurs,
                                   int& ier) {
  using namespace DEC_LISTE_MOD;
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  ier = LISTE_ECHEC;
  const bool ecrire = option == LISTE_ECRIRE;
  const std::int32_t n = valeurs ? std::max(nb, 0) : 0;
  if (!ecrire) nb = 0;
  std::string connexion;
  if (!LST_NOM_CONNEXION(lg, nom, connexion) || (ecrire && nb > 0 && !valeurs)) return;
  if (ecrire) {
    std::int32_t compte = n;
    const auto s = ENR::ENR_ECRIRE(connexion, LST_SOUS_ENTITE, [&](ENR::Transferts& t) {
      if (t.entier(compte) && compte > 0) t.reels(std::span<double>(valeurs, std::size_t(compte)));
    });
    if (s == ENR::ENR_OK) ier = LISTE_OK;
    return;
  }
  std::int32_t stocke = 0;
  bool existe = false;
  const auto s = ENR::ENR_LIRE(connexion, LST_SOUS_ENTITE, [&](ENR::Transferts& t) {
    const std::int32_t copie = t.entier(stocke) ? std::min(std::max(stocke, 0), n) : 0;
    if (copie > 0) t.reels(std::span<double>(valeurs, std::size_t(copie)));
  }, existe);
  if (s != ENR::ENR_OK || !existe) return;
  nb = std::max(stocke, 0);
  ier = LISTE_OK;
}

void QOR_DECODAGELISTEEXTERNE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, std::int32_t& nb, int& ier) {
  using namespace DEC_LISTE_MOD;
  auto& e = DEC_ETAT_LECTEUR;
  e.nb_liste = 0;
  nb = 0;
  ier = 0;
  auto suivant = [&]() {
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, ier);
    return ier == 0;
  };
  auto echec = [&](int erreur) {
    e.nb_liste = 0;
    nb = 0;
    ier = erreur;
  };
  if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE <= 0) {
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, ier);
    if (ier != 0) return;
  }
  // element {, element}: a comma joins the next element; after an element
  // anything else (a number included) ends the list and stays pending, so
  // that "1 A 3 5 6" is the list 1 2 3 followed by the numbers 5 and 6.
  for (;;) {
    if (e.type == DEC_MOD::JETON_NOMBRE) {
      const double v1 = e.dernier_nombre;
      if (!suivant()) return;
      if (e.type == DEC_MOD::JETON_MOT && e.code == DEC_CODE_A) {
        if (!suivant()) return;
        if (e.type != DEC_MOD::JETON_NOMBRE) return echec(DEC_MOD::ERR_LISTE);
        const double v2 = e.dernier_nombre;
        double pas = v2 >= v1 ? 1.0 : -1.0;
        if (!suivant()) return;
        if (e.type == DEC_MOD::JETON_MOT && e.code == DEC_CODE_PAS) {
          if (!suivant()) return;
          if (e.type != DEC_MOD::JETON_NOMBRE) return echec(DEC_MOD::ERR_LISTE);
          pas = e.dernier_nombre;
          if (!suivant()) return;
        }
        if (pas == 0 || (v2 - v1) * pas < 0) return echec(DEC_MOD::ERR_LISTE);
        const double n = std::floor((v2 - v1) / pas + 1e-9) + 1;
        if (n > double(e.capacite_liste - e.nb_liste)) return echec(DEC_MOD::ERR_LISTE_PLEINE);
        for (std::int64_t k = 0; k < std::int64_t(n); ++k) LST_AJOUTER(VA, v1 + double(k) * pas);
      } else if (!LST_AJOUTER(VA, v1)) {
        return echec(DEC_MOD::ERR_LISTE_PLEINE);
      }
    } else if (e.type == DEC_MOD::JETON_LISTE) {
      const std::string nom(CAR.texte(e.position, e.code));
      std::int32_t n = e.capacite_liste - e.nb_liste;
      std::vector<double> tampon(size_t(std::max(n, 0)));
      int st = 0;
      QOR_ECRITURE_LECTURE_LISTE_BD(1, int(nom.size()), nom, n, tampon.data(), st);
      if (st != 0) return echec(DEC_MOD::ERR_LISTE_NOMMEE);
      if (n > e.capacite_liste - e.nb_liste) return echec(DEC_MOD::ERR_LISTE_PLEINE);
      for (std::int32_t k = 0; k < n; ++k) LST_AJOUTER(VA, tampon[size_t(k)]);
      if (!suivant()) return;
    } else {
      break;  // not an element: left pending
    }
    if (e.type != DEC_MOD::JETON_SEPARATEUR) break;
    if (!suivant()) return;
    if (e.type != DEC_MOD::JETON_NOMBRE && e.type != DEC_MOD::JETON_LISTE) return echec(DEC_MOD::ERR_LISTE);
  }
  nb = e.nb_liste;
}
