// The tokenizer: one scan of the current line per token, driven by a
// character-class table, with no allocation (words and texts go to the
// current-word area of CAR; numbers are converted from a stack buffer).
#include "Decode/DEC_JETON_MOD.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

using DEC_MOD::DEC_ETAT_LECTEUR;

namespace DEC_JETON_MOD {

namespace {

// The watch in place over the tokens read (none: empty).
FonctionJeton observateur_jetons;

enum Classe : std::uint8_t {
  C_AUTRE = 0,
  C_BLANC,
  C_LETTRE,
  C_CHIFFRE,
  C_SIGNE,
  C_POINT,
  C_QUOTE,
  C_PAR_OUV,
  C_DOLLAR,
  C_FIN_CMD,
  C_VIRGULE,
  C_COMMENTAIRE,
};

constexpr std::array<std::uint8_t, 256> DEC_CLASSES = [] {
  std::array<std::uint8_t, 256> t{};
  t[' '] = t['\t'] = t['\f'] = t['\v'] = C_BLANC;
  for (int c = 'A'; c <= 'Z'; ++c) t[size_t(c)] = t[size_t(c + 32)] = C_LETTRE;
  t['_'] = C_LETTRE;
  // Windows-1252 letters: S, OE, Z with caron, y diaeresis, and 0xC0..0xFF
  // except the multiplication and division signs.
  for (int c : {0x8A, 0x8C, 0x8E, 0x9A, 0x9C, 0x9E, 0x9F}) t[size_t(c)] = C_LETTRE;
  for (int c = 0xC0; c <= 0xFF; ++c) t[size_t(c)] = C_LETTRE;
  t[0xD7] = t[0xF7] = C_AUTRE;
  for (int c = '0'; c <= '9'; ++c) t[size_t(c)] = C_CHIFFRE;
  t['+'] = t['-'] = C_SIGNE;
  t['.'] = C_POINT;
  t['\''] = t['"'] = C_QUOTE;
  t['('] = C_PAR_OUV;
  t['$'] = C_DOLLAR;
  t[';'] = C_FIN_CMD;
  t[','] = C_VIRGULE;
  t['!'] = C_COMMENTAIRE;
  return t;
}();

FonctionExtraction extraction;

inline int JET_CLASSE(char c) { return DEC_CLASSES[std::uint8_t(c)]; }
inline bool JET_MOT(char c) {
  const int k = JET_CLASSE(c);
  return k == C_LETTRE || k == C_CHIFFRE;
}

void JET_FIXER(int type, int code, std::int32_t position, std::int32_t lg) {
  auto& e = DEC_ETAT_LECTEUR;
  e.type = type;
  e.code = code;
  e.position = position;
  e.lg_mot = lg;
}

void JET_ERREUR(int erreur, std::int32_t position, std::int32_t lg) { JET_FIXER(DEC_MOD::JETON_ERREUR, erreur, position, lg); }

// Copies the characters of a token (taken from the line's view) into the
// current-word area; returns the number copied.
std::int32_t JET_COPIER_MOT(std::string_view mot) {
  const std::int32_t lg = std::min(std::int32_t(mot.size()), DEC_ETAT_LECTEUR.taille_zone_mot);
  // The word area lies apart from the line.
  if (lg > 0) CAR_MOD::CAR.ecrire(DEC_ETAT_LECTEUR.debut_zone_mot, mot.substr(0, std::size_t(lg)));
  return lg;
}

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> JET_PUISSANCES_10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Number at ligne[i]. Returns the characters scanned; ok false for a
// malformed number. A number of at most 15 significant digits and a power of
// ten up to 22 is one exact integer times or divided by one exact power of
// ten: a single rounding, the value the full conversion gives; any other
// goes through the full conversion.
std::int32_t JET_NOMBRE(std::string_view ligne, std::int32_t i, double& v, bool& ok) {
  const std::int32_t lg = std::int32_t(ligne.size());
  const std::int32_t i0 = i;
  char tampon[64];
  int n = 0;
  auto pousser = [&](char c) {
    if (n < int(sizeof tampon) - 1) tampon[n] = c;
    ++n;
  };
  auto c_at = [&](std::int32_t j) { return j < lg ? ligne[std::size_t(j)] : '\0'; };
  std::uint64_t m = 0;  // significant digits
  int significatifs = 0, decimales = 0;
  auto chiffre = [&](bool apres_point) {
    const char c = ligne[std::size_t(i++)];
    pousser(c);
    if (c != '0' || significatifs > 0) {
      if (++significatifs <= 19) m = m * 10 + std::uint64_t(c - '0');
    }
    if (apres_point) ++decimales;
  };
  bool negatif = false;
  if (JET_CLASSE(c_at(i)) == C_SIGNE) {
    negatif = c_at(i) == '-';
    pousser(ligne[std::size_t(i++)]);
  }
  int chiffres = 0;
  while (JET_CLASSE(c_at(i)) == C_CHIFFRE) chiffre(false), ++chiffres;
  if (c_at(i) == '.') {
    pousser(ligne[std::size_t(i++)]);
    while (JET_CLASSE(c_at(i)) == C_CHIFFRE) chiffre(true), ++chiffres;
  }
  ok = chiffres > 0;
  int exposant = 0;
  const char ce = c_at(i);
  if (ok && (ce == 'E' || ce == 'e' || ce == 'D' || ce == 'd')) {
    // An exponent only when digits follow (with an optional sign).
    std::int32_t j = i + 1;
    if (JET_CLASSE(c_at(j)) == C_SIGNE) ++j;
    if (JET_CLASSE(c_at(j)) == C_CHIFFRE) {
      pousser('E');
      ++i;
      bool moins = false;
      if (JET_CLASSE(c_at(i)) == C_SIGNE) moins = c_at(i) == '-', pousser(ligne[std::size_t(i++)]);
      while (JET_CLASSE(c_at(i)) == C_CHIFFRE) {
        exposant = std::min(exposant * 10 + (c_at(i) - '0'), 100000);
        pousser(ligne[std::size_t(i++)]);
      }
      if (moins) exposant = -exposant;
    } else {
      ok = false;
    }
  }
  // The number must end at a delimiter: "12abc", "1.2.3" are malformed.
  if (i < lg && (JET_MOT(c_at(i)) || c_at(i) == '.')) {
    ok = false;
    while (i < lg && (JET_MOT(c_at(i)) || c_at(i) == '.' || JET_CLASSE(c_at(i)) == C_SIGNE)) ++i;
  }
  if (ok) {
    const int p10 = exposant - decimales;
    if (n >= int(sizeof tampon)) {
      ok = false;
    } else if (significatifs <= 15 && p10 >= -22 && p10 <= 22) {
      const double d = double(m);
      v = p10 >= 0 ? d * JET_PUISSANCES_10[std::size_t(p10)] : d / JET_PUISSANCES_10[std::size_t(-p10)];
      if (negatif) v = -v;
    } else {
      const char* d = tampon[0] == '+' ? tampon + 1 : tampon;
      auto r = std::from_chars(d, tampon + n, v);
      ok = r.ec == std::errc() && r.ptr == tampon + n && std::isfinite(v);
    }
  }
  return i - i0;
}

// Scans the token that starts at position i (0-based) of the line, seen
// through a view: no call per character.
void JET_BALAYER(std::string_view ligne, std::int32_t i) {
  auto& car = CAR_MOD::CAR;
  auto& e = DEC_ETAT_LECTEUR;
  const std::int32_t lg = std::int32_t(ligne.size());
  const auto at = [&](std::int32_t j) { return ligne[std::size_t(j)]; };
  const char c = at(i);
  const int cl = JET_CLASSE(c);
  const int suivant = i + 1 < lg ? JET_CLASSE(at(i + 1)) : C_AUTRE;
  const int apres = i + 2 < lg ? JET_CLASSE(at(i + 2)) : C_AUTRE;
  if (cl == C_CHIFFRE || (cl == C_POINT && suivant == C_CHIFFRE) ||
      (cl == C_SIGNE && (suivant == C_CHIFFRE || (suivant == C_POINT && apres == C_CHIFFRE)))) {
    double v = 0;
    bool ok = false;
    const std::int32_t n = JET_NOMBRE(ligne, i, v, ok);
    DEC_LECTEUR_MOD::DEC_FIXER_POSITION(i + n);
    const std::int32_t l = JET_COPIER_MOT(ligne.substr(std::size_t(i), std::size_t(n)));
    if (!ok) return JET_ERREUR(DEC_MOD::ERR_NOMBRE, e.debut_zone_mot, l);
    e.dernier_nombre = v;
    return JET_FIXER(DEC_MOD::JETON_NOMBRE, 0, e.debut_zone_mot, l);
  }
  switch (cl) {
    case C_LETTRE: {
      std::int32_t j = i;
      while (j < lg && JET_MOT(at(j))) ++j;
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(j);
      const std::int32_t l = JET_COPIER_MOT(ligne.substr(std::size_t(i), std::size_t(j - i)));
      if (l > e.lg_max_mot) return JET_ERREUR(DEC_MOD::ERR_MOT_LONG, e.debut_zone_mot, l);
      const int code = DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT(car.texte(e.debut_zone_mot, l));
      if (code == 0) return JET_ERREUR(DEC_MOD::ERR_MOT_INCONNU, e.debut_zone_mot, l);
      return JET_FIXER(DEC_MOD::JETON_MOT, code, e.debut_zone_mot, l);
    }
    case C_QUOTE: {
      // Quoted text; the quote doubled stands for itself.
      const std::int32_t z = e.debut_zone_mot;
      std::int32_t l = 0;
      std::int32_t j = i + 1;
      bool ferme = false;
      while (j < lg) {
        const char d = at(j);
        if (d == c) {
          if (j + 1 < lg && at(j + 1) == c) {
            j += 2;
          } else {
            ++j;
            ferme = true;
            break;
          }
        } else {
          ++j;
        }
        if (l < e.taille_zone_mot) car(z + l) = d;
        ++l;
      }
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(j);
      if (!ferme) return JET_ERREUR(DEC_MOD::ERR_GUILLEMET, z, std::min(l, e.taille_zone_mot));
      if (l > e.lg_max_texte) return JET_ERREUR(DEC_MOD::ERR_TEXTE_LONG, z, std::min(l, e.taille_zone_mot));
      return JET_FIXER(DEC_MOD::JETON_TEXTE, l, z, l);
    }
    case C_PAR_OUV: {
      std::int32_t j = i + 1;
      int prof = 1;
      while (j < lg && prof > 0) {
        const char d = at(j++);
        if (d == '(') ++prof;
        if (d == ')') --prof;
      }
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(j);
      const std::int32_t l = JET_COPIER_MOT(ligne.substr(std::size_t(i), std::size_t(j - i)));
      if (prof > 0) return JET_ERREUR(DEC_MOD::ERR_PARENTHESE, e.debut_zone_mot, l);
      double v = 0;
      int ier = 0;
      DEC_LISTE_MOD::DEC_EVALUER_EXPRESSION(ligne.substr(std::size_t(i + 1), std::size_t(j - i - 2)), v, ier);
      if (ier != 0) return JET_ERREUR(ier, e.debut_zone_mot, l);
      e.dernier_nombre = v;
      return JET_FIXER(DEC_MOD::JETON_NOMBRE, 0, e.debut_zone_mot, l);
    }
    case C_DOLLAR: {
      std::int32_t j = i + 1;
      while (j < lg && JET_MOT(at(j))) ++j;
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(j);
      const std::int32_t l = JET_COPIER_MOT(ligne.substr(std::size_t(i), std::size_t(j - i)));
      if (l < 2) return JET_ERREUR(DEC_MOD::ERR_LISTE_NOMMEE, e.debut_zone_mot, l);
      return JET_FIXER(DEC_MOD::JETON_LISTE, l, e.debut_zone_mot, l);
    }
    case C_FIN_CMD:
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(i + 1);
      return JET_FIXER(DEC_MOD::JETON_FIN_LIGNE, 0, 0, 0);
    case C_VIRGULE:
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(i + 1);
      return JET_FIXER(DEC_MOD::JETON_SEPARATEUR, 0, 0, 0);
    default: {
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(i + 1);
      const std::int32_t l = JET_COPIER_MOT(ligne.substr(std::size_t(i), 1));
      return JET_ERREUR(DEC_MOD::ERR_CARACTERE, e.debut_zone_mot, l);
    }
  }
}

// Rest of the current line (after the read position), blanks trimmed.
std::string_view JET_RESTE_LIGNE() {
  std::int32_t debut, lg, pos;
  DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
  std::string_view r = pos < lg ? CAR_MOD::CAR.texte(debut + pos, lg - pos) : std::string_view();
  while (!r.empty() && (r.front() == ' ' || r.front() == '\t')) r.remove_prefix(1);
  while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) r.remove_suffix(1);
  return r;
}

// To the end of the current line: the next token is its end.
void JET_FIN_DE_LIGNE() {
  std::int32_t debut, lg, pos;
  DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
  if (pos < lg) DEC_LECTEUR_MOD::DEC_FIXER_POSITION(lg);
}

// Inline item 2002: SOIT <name> [=] <number or expression>.
void JET_AFFECTATION() {
  std::int32_t debut, lg, pos;
  DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
  auto& car = CAR_MOD::CAR;
  std::int32_t i = pos;
  while (i < lg && JET_CLASSE(car(debut + i)) == C_BLANC) ++i;
  const std::int32_t d = i;
  while (i < lg && JET_MOT(car(debut + i))) ++i;
  const std::string nom(car.texte(debut + d, i - d));
  if (nom.empty() || JET_CLASSE(nom[0]) != C_LETTRE || std::int32_t(nom.size()) > DEC_ETAT_LECTEUR.lg_max_mot) {
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_EXPRESSION, JET_RESTE_LIGNE());
    return JET_FIN_DE_LIGNE();
  }
  while (i < lg && JET_CLASSE(car(debut + i)) == C_BLANC) ++i;
  if (i < lg && car(debut + i) == '=') ++i;
  while (i < lg && JET_CLASSE(car(debut + i)) == C_BLANC) ++i;
  if (i >= lg) {
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_EXPRESSION, nom);
    return JET_FIN_DE_LIGNE();
  }
  // The value: a number or a parenthesised expression, or the rest of the
  // line taken as an expression.
  double v = 0;
  int ier = 0;
  const char c0 = car(debut + i);
  if (c0 == '(') {
    JET_BALAYER(car.texte(debut, lg), i);
    if (DEC_ETAT_LECTEUR.type != DEC_MOD::JETON_NOMBRE) ier = DEC_ETAT_LECTEUR.code;
    v = DEC_ETAT_LECTEUR.dernier_nombre;
  } else {
    std::int32_t j = lg;
    for (std::int32_t k = i; k < lg; ++k)
      if (car(debut + k) == ';' || car(debut + k) == '!') {
        j = k;
        break;
      }
    DEC_LISTE_MOD::DEC_EVALUER_EXPRESSION(car.texte(debut + i, j - i), v, ier);
    DEC_LECTEUR_MOD::DEC_FIXER_POSITION(j);
  }
  if (ier != 0) {
    DEC_LECTEUR_MOD::DEC_SIGNALER(ier, nom);
    return JET_FIN_DE_LIGNE();
  }
  bool variable = false;
  const int code = DEC_DICTIONNAIRE_MOD::DEC_CODE_MOT(nom, variable);
  if (code != 0 && !variable) {
    // A keyword that is not a variable word cannot be given a value.
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_MOT_INATTENDU, nom);
    return JET_FIN_DE_LIGNE();
  }
  if (code != 0) {
    QOR_AFFECTATIONVAL_VARBD(code, v, DEC_LECTEUR_MOD::DEC_VA(), DEC_LECTEUR_MOD::DEC_KA(), ier);
  } else {
    DEC_LISTE_MOD::DEC_AFFECTER_VARIABLE_NOM(nom, v, ier);
  }
  if (ier != 0) {
    DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_VARIABLES_PLEINES, nom);
    return JET_FIN_DE_LIGNE();
  }
}

}  // namespace

void DEC_LIRE_JETON(int& ier) {
  auto& e = DEC_ETAT_LECTEUR;
  ier = 0;
  if (!e.init) {
    ier = DEC_MOD::ERR_NON_INITIALISE;
    return;
  }
  for (;;) {
    std::int32_t debut, lg, pos;
    DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
    if (pos > lg) {
      bool fin = false;
      DEC_LECTEUR_MOD::QOR_LECTURELIGNECAR(fin, ier);
      if (ier != 0) return;
      if (fin) {
        JET_FIXER(DEC_MOD::JETON_FIN_ENTREE, 0, 0, 0);
        break;
      }
      continue;
    }
    const std::string_view ligne = CAR_MOD::CAR.texte(debut, lg);
    const std::int32_t n = std::int32_t(ligne.size());
    while (pos < n && JET_CLASSE(ligne[std::size_t(pos)]) == C_BLANC) ++pos;
    if (pos < n && JET_CLASSE(ligne[std::size_t(pos)]) == C_COMMENTAIRE) pos = n;
    if (pos >= n) {
      DEC_LECTEUR_MOD::DEC_FIXER_POSITION(lg + 1);
      JET_FIXER(DEC_MOD::JETON_FIN_LIGNE, 0, 0, 0);
      break;
    }
    JET_BALAYER(ligne, pos);
    break;
  }
  ++e.compteur_jetons;
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 1;
  DEC_NOTER_JETON(e.type);
  if (observateur_jetons) observateur_jetons();
}

ObservateurJetons::ObservateurJetons(FonctionJeton f) : avant_(std::move(observateur_jetons)) {
  observateur_jetons = std::move(f);
}
ObservateurJetons::~ObservateurJetons() { observateur_jetons = std::move(avant_); }

void DEC_SAUTER_LIGNE() {
  std::int32_t debut, lg, pos;
  DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
  if (pos <= lg) DEC_LECTEUR_MOD::DEC_FIXER_POSITION(lg + 1);
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
}

int DEC_SIGNALER_JETON_INVALIDE() {
  const auto& e = DEC_ETAT_LECTEUR;
  if (e.type != DEC_MOD::JETON_ERREUR) return 0;
  DEC_LECTEUR_MOD::DEC_SIGNALER(e.code, CAR_MOD::CAR.texte(e.position, e.lg_mot));
  return e.code;
}

void DEC_FIXER_EXTRACTION(FonctionExtraction f) { extraction = std::move(f); }

}  // namespace DEC_JETON_MOD

void DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                                  int& ier) {
  using namespace DEC_JETON_MOD;
  auto& e = DEC_ETAT_LECTEUR;
  ier = 0;
  for (;;) {
    if (DEC_MOD::DEC_NB_MOTS_EN_ATTENTE <= 0) {
      DEC_LIRE_JETON(ier);
      if (ier != 0) return;
    }
    if (e.type != DEC_MOD::JETON_MOT || e.code < DEC_CODE_COMMENTAIRE || e.code > DEC_CODE_EXTRACTION) return;
    const int code = e.code;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    switch (code) {
      case DEC_CODE_COMMENTAIRE:
        JET_FIN_DE_LIGNE();
        break;
      case DEC_CODE_ECHO:
        TEXTE_MOD::ECRIRE_CONSOLE(std::string(1, ' ').append(JET_RESTE_LIGNE()));
        JET_FIN_DE_LIGNE();
        break;
      case DEC_CODE_AFFECTATION:
        JET_AFFECTATION();
        break;
      case DEC_CODE_EXTRACTION:
        // Seam: the result extraction is installed by the structure database.
        if (extraction) {
          extraction(CAR, VA, KA, WB, KB, ier);
          // A failed extraction has given its message: its variables are
          // left as they are and the command goes on.
          if (ier == DEC_EXTRACTION_ECHOUEE) ier = 0;
          if (ier != 0) return;
        } else {
          DEC_LECTEUR_MOD::DEC_SIGNALER(DEC_MOD::ERR_EXTRACTION, JET_RESTE_LIGNE());
          JET_FIN_DE_LIGNE();
        }
        break;
    }
  }
}

void DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, VUES::VueV(), VUES::VueK(), ier);
}

namespace DEC_JETON_MOD {

bool DEC_COMMANDE_SUIVANTE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                           int& ier, const std::function<void()>& hors_commande) {
  for (;;) {
    DEC_DECODAGE_SECONDAIRE_FICH(CAR, VA, KA, WB, KB, ier);
    if (ier != 0) return false;
    const int type = DEC_ETAT_LECTEUR.type;
    if (type == DEC_MOD::JETON_MOT) return true;
    if (type != DEC_MOD::JETON_FIN_LIGNE && type != DEC_MOD::JETON_FIN_ENTREE && hors_commande) hors_commande();
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    if (type == DEC_MOD::JETON_FIN_ENTREE) return false;
  }
}

}  // namespace DEC_JETON_MOD
