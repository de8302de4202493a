// The keyword dictionary: an open-addressing hash table on folded words.
//
// Invariants:
//  1. every entry's key is the folded word (DIC_PLIER), unique;
//  2. the slot table has a power-of-two size at least twice the entries,
//     each slot -1 (empty) or an entry index; linear probing.
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"

#include <charconv>
#include <cstring>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace DEC_DICTIONNAIRE_MOD {

int ligne_erreur = 0;

namespace {

struct Entree {
  std::string cle;  // folded word
  std::string mot;  // word as loaded
  int code;
  bool variable;
};

std::vector<Entree> entrees;
std::vector<std::int32_t> alveoles;       // -1 empty, else index in entrees
std::unordered_map<int, int> premier_mot;  // code -> first entry
std::unordered_map<int, bool> code_variable;

// FNV-1a on the folded bytes.
std::uint32_t DIC_HACHER(std::string_view cle) {
  std::uint32_t h = 2166136261u;
  for (char c : cle) {
    h ^= std::uint8_t(c);
    h *= 16777619u;
  }
  return h;
}

void DIC_RECONSTRUIRE(size_t taille) {
  alveoles.assign(taille, -1);
  const size_t masque = taille - 1;
  for (size_t i = 0; i < entrees.size(); ++i) {
    size_t a = DIC_HACHER(entrees[i].cle) & masque;
    while (alveoles[a] >= 0) a = (a + 1) & masque;
    alveoles[a] = std::int32_t(i);
  }
}

// Index of the entry of a folded key, -1 when absent.
int DIC_CHERCHER(std::string_view cle) {
  if (alveoles.empty()) return -1;
  const size_t masque = alveoles.size() - 1;
  size_t a = DIC_HACHER(cle) & masque;
  while (alveoles[a] >= 0) {
    const Entree& e = entrees[size_t(alveoles[a])];
    if (e.cle == cle) return alveoles[a];
    a = (a + 1) & masque;
  }
  return -1;
}

// Folded key of a word: upper case without accents, the ligature "oe"
// written as its two letters (so that "Nœud" is the word NOEUD). Returns the
// key's length, 0 when it does not fit in cap characters.
size_t DIC_PLIER(std::string_view mot, char* cle, size_t cap) {
  size_t n = 0;
  for (char c : mot) {
    const auto u = std::uint8_t(c);
    const bool oe = u == 0x8C || u == 0x9C;
    if (n + (oe ? 2 : 1) > cap) return 0;
    if (oe) {
      cle[n++] = 'O';
      cle[n++] = 'E';
    } else {
      cle[n++] = TEXTE_MOD::MAJUSCULE_SANS_ACCENT(c);
    }
  }
  return n;
}

// A word must be what the tokenizer scans as one word: a letter first, then
// letters, digits or "_".
bool DIC_MOT_VALIDE(std::string_view mot) {
  if (mot.empty()) return false;
  auto lettre = [](unsigned char c) { return std::isalpha(c) || c >= 0xC0 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F; };
  if (!lettre(std::uint8_t(mot[0]))) return false;
  for (unsigned char c : mot)
    if (!(lettre(c) || std::isdigit(c) || c == '_')) return false;
  return true;
}

// Splits a record into blank-separated fields.
std::vector<std::string_view> DIC_CHAMPS(std::string_view l) {
  std::vector<std::string_view> ch;
  size_t i = 0;
  while (i < l.size()) {
    while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
    size_t d = i;
    while (i < l.size() && l[i] != ' ' && l[i] != '\t') ++i;
    if (i > d) ch.push_back(l.substr(d, i - d));
  }
  return ch;
}

// The next record; false at the end of the file, or for a record too long
// (`trop_long`), which is refused whole.
bool DIC_LIRE_ENREG(std::istream& f, std::string& l, bool& trop_long) {
  return QOR_PARAMETRES_MOD::LIRE_ENREG_PARAM(f, l, trop_long) && !trop_long;
}

bool DIC_ENTIER(std::string_view t, int& v) {
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

}  // namespace

void DEC_VIDER_DICTIONNAIRE() {
  entrees.clear();
  alveoles.clear();
  premier_mot.clear();
  code_variable.clear();
}

void DEC_AJOUTER_MOT(std::string_view mot, int code, bool variable, int& ier) {
  if (code < 1 || code > 32767) {
    ier = DICO_CODE;
    return;
  }
  if (!DIC_MOT_VALIDE(mot)) {
    ier = DICO_ENREG;
    return;
  }
  char tampon[2 * 128];
  const size_t n = DIC_PLIER(mot, tampon, sizeof tampon);
  if (n == 0) {
    ier = DICO_ENREG;
    return;
  }
  std::string cle(tampon, n);
  if (DIC_CHERCHER(cle) >= 0) {
    ier = DICO_DOUBLON;
    return;
  }
  entrees.push_back({std::move(cle), std::string(mot), code, variable});
  premier_mot.try_emplace(code, int(entrees.size() - 1));
  if (variable) code_variable[code] = true;
  if (entrees.size() * 2 > alveoles.size()) {
    size_t t = 64;
    while (t < entrees.size() * 2) t *= 2;
    DIC_RECONSTRUIRE(t * 2);
  } else {
    const size_t masque = alveoles.size() - 1;
    size_t a = DIC_HACHER(entrees.back().cle) & masque;
    while (alveoles[a] >= 0) a = (a + 1) & masque;
    alveoles[a] = std::int32_t(entrees.size() - 1);
  }
  ier = DICO_OK;
}

void DEC_CHARGER_DICTIONNAIRE(std::istream& fich, int& ier) {
  DEC_VIDER_DICTIONNAIRE();
  ligne_erreur = 1;
  std::string l;
  int n = -1;
  bool trop_long = false;
  if (!DIC_LIRE_ENREG(fich, l, trop_long)) {
    ier = trop_long ? DICO_LONGUE : DICO_COMPTE;
    return;
  }
  auto ch = DIC_CHAMPS(l);
  if (ch.empty() || !DIC_ENTIER(ch[0], n) || n < 0) {
    ier = DICO_COMPTE;
    return;
  }
  for (int i = 1; i <= n; ++i) {
    ligne_erreur = i + 1;
    if (!DIC_LIRE_ENREG(fich, l, trop_long)) {
      DEC_VIDER_DICTIONNAIRE();
      ier = trop_long ? DICO_LONGUE : DICO_ENREG;
      return;
    }
    ch = DIC_CHAMPS(l);
    int code = 0;
    if (ch.size() < 2 || !DIC_ENTIER(ch[0], code)) {
      DEC_VIDER_DICTIONNAIRE();
      ier = DICO_ENREG;
      return;
    }
    const bool variable = ch.size() >= 3 && ch[2] == "V";
    DEC_AJOUTER_MOT(ch[1], code, variable, ier);
    if (ier != DICO_OK) {
      DEC_VIDER_DICTIONNAIRE();
      return;
    }
  }
  ligne_erreur = 0;
  ier = DICO_OK;
}

void DEC_CHARGER_DICTIONNAIRE_TEXTE(std::string_view texte, int& ier) {
  std::istringstream f{std::string(texte)};
  DEC_CHARGER_DICTIONNAIRE(f, ier);
}

int DEC_CODE_MOT(std::string_view mot, bool& variable) {
  variable = false;
  char cle[2 * 128];
  const size_t n = DIC_PLIER(mot, cle, sizeof cle);
  if (n == 0) return 0;
  const int i = DIC_CHERCHER(std::string_view(cle, n));
  if (i < 0) return 0;
  variable = entrees[size_t(i)].variable;
  return entrees[size_t(i)].code;
}

std::string_view DEC_MOT_CODE(int code) {
  auto it = premier_mot.find(code);
  if (it == premier_mot.end()) return {};
  return entrees[size_t(it->second)].mot;
}

bool DEC_CODE_VARIABLE(int code) { return code_variable.count(code) > 0; }

int DEC_NB_MOTS() { return int(entrees.size()); }

}  // namespace DEC_DICTIONNAIRE_MOD
