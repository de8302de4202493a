// GKSLIRP_MOD: free-format reading of the graphics configuration files.
#include "Gkspro/GKSLIRP_MOD.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "utipro/UTI_MOD.hpp"

namespace GKSLIRP_MOD {

namespace {

bool LIRP_SEPARATEUR(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
bool LIRP_CHIFFRE(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- one list --------------------------------------------------------------------

// The next item of the list: a value (its text in jeton_), an empty value, the
// slash, or an error (end of the file). A comma right after a value is that
// value's separator; a comma anywhere else stands for an empty value.
Liste::Jeton Liste::suivant() {
  if (!ok_) return ERREUR;
  if (barre_) return BARRE;
  if (repetitions_ > 0) {
    --repetitions_;
    return repete_nul_ ? NUL : VALEUR;
  }
  for (;;) {
    if (!charge_) {
      int ier = 0;
      UNITES_MOD::LIRE_LIGNE(unite_, ligne_, ier);
      if (ier != 0) {
        ok_ = false;
        return ERREUR;
      }
      charge_ = true;
      pos_ = 0;
    }
    while (pos_ < ligne_.size() && (ligne_[pos_] == ' ' || ligne_[pos_] == '\t')) ++pos_;
    if (pos_ >= ligne_.size()) {
      charge_ = false;  // the end of a line separates like a blank
      continue;
    }
    const char c = ligne_[pos_];
    if (c == ',') {
      ++pos_;
      if (apres_valeur_) {
        apres_valeur_ = false;
        continue;
      }
      return NUL;
    }
    if (c == '/') {
      barre_ = true;
      return BARRE;
    }
    apres_valeur_ = true;
    // A repeat count r* first.
    std::size_t p = pos_;
    while (p < ligne_.size() && LIRP_CHIFFRE(ligne_[p])) ++p;
    int r = 1;
    if (p > pos_ && p < ligne_.size() && ligne_[p] == '*') {
      r = std::max(1, std::atoi(ligne_.substr(pos_, p - pos_).c_str()));
      pos_ = p + 1;
      if (pos_ >= ligne_.size() || LIRP_SEPARATEUR(ligne_[pos_])) {
        repetitions_ = r - 1;
        repete_nul_ = true;
        return NUL;
      }
    }
    if (!lire_valeur()) return ERREUR;
    repetitions_ = r - 1;
    repete_nul_ = false;
    return VALEUR;
  }
}

// The value at pos_: quoted (a doubled delimiter is one; the end of the line
// ends it) or plain up to the first blank, comma or slash.
bool Liste::lire_valeur() {
  jeton_.clear();
  const char c = ligne_[pos_];
  cite_ = c == '\'' || c == '"';
  if (cite_) {
    ++pos_;
    while (pos_ < ligne_.size()) {
      if (ligne_[pos_] == c) {
        if (pos_ + 1 < ligne_.size() && ligne_[pos_ + 1] == c) {
          jeton_ += c;
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      jeton_ += ligne_[pos_++];
    }
    return true;
  }
  while (pos_ < ligne_.size() && !LIRP_SEPARATEUR(ligne_[pos_])) jeton_ += ligne_[pos_++];
  return true;
}

Liste& Liste::entier(int& v) {
  const Jeton j = suivant();
  if (j != VALEUR) return *this;
  const std::string& t = jeton_;
  std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
  const bool chiffres = !cite_ && i < t.size() && std::all_of(t.begin() + long(i), t.end(), LIRP_CHIFFRE);
  if (!chiffres) {
    ok_ = false;
    return *this;
  }
  errno = 0;
  const long long x = std::strtoll(t.c_str(), nullptr, 10);
  if (errno != 0 || x < -2147483648LL || x > 2147483647LL) {
    ok_ = false;
    return *this;
  }
  v = int(x);
  return *this;
}

Liste& Liste::reel(float& v) {
  const Jeton j = suivant();
  if (j != VALEUR) return *this;
  std::string t = jeton_;
  const bool forme = !cite_ && !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
    return LIRP_CHIFFRE(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D';
  });
  if (!forme) {
    ok_ = false;
    return *this;
  }
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'E';
  char* fin = nullptr;
  const double x = std::strtod(t.c_str(), &fin);
  if (fin != t.c_str() + t.size() || !(x >= -3.4e38 && x <= 3.4e38)) {
    ok_ = false;
    return *this;
  }
  v = float(x);
  return *this;
}

Liste& Liste::texte(std::string& v, std::size_t longueur_max) {
  const Jeton j = suivant();
  if (j != VALEUR) return *this;
  v = jeton_.substr(0, longueur_max);
  v.resize(std::size_t(UTI_MOD::UTI_F_TAILLE_CHAINE_SANS_ESPACE(v, 0)));
  return *this;
}

bool GKSX_LIRP_LIRE_LIGNE_80(int unite, std::string& ligne) {
  int ier = 0;
  UNITES_MOD::LIRE_LIGNE(unite, ligne, ier);
  if (ier != 0) return false;
  ligne.resize(80, ' ');
  return true;
}

// ---- the parameter file -------------------------------------------------------------

namespace {

using GKSPRED_MOD::GKSX_PRED_G;

// Appends a unit to the list; false once entry 30 is filled.
bool LIRP_AJOUTER_UNITE(int valeur) {
  auto& g = GKSX_PRED_G;
  if (g.DERNIERE_UNITE_FIC >= 30) return false;
  g.UNITE_FIC[std::size_t(++g.DERNIERE_UNITE_FIC)] = valeur;
  return g.DERNIERE_UNITE_FIC < 30;
}

// A number ended on the first line: after exactly two dots it closes a range
// from the last entry; otherwise it is appended. False once the list is full.
bool LIRP_FIN_NOMBRE(int valeur, int points) {
  auto& g = GKSX_PRED_G;
  if (points == 2 && g.DERNIERE_UNITE_FIC >= 0) {
    while (g.UNITE_FIC[std::size_t(g.DERNIERE_UNITE_FIC)] < valeur) {
      const int suivante = g.UNITE_FIC[std::size_t(g.DERNIERE_UNITE_FIC)] + 1;
      if (!LIRP_AJOUTER_UNITE(suivante)) return false;
      if (suivante == valeur) break;
    }
    return true;
  }
  return LIRP_AJOUTER_UNITE(valeur);
}

// The unit list of the first line: numbers and ranges a..b, separated by
// blanks or commas; any other character ends it.
void LIRP_LISTE_UNITES(const std::string& ligne) {
  bool nombre = false;
  long long valeur = 0;
  int points = 0;
  for (std::size_t col = 0; col < 80; ++col) {
    const char c = ligne[col];
    if (LIRP_CHIFFRE(c)) {
      if (!nombre) valeur = 0;
      nombre = true;
      valeur = std::min(10 * valeur + (c - '0'), 2147483647LL);
      continue;
    }
    if (nombre) {
      nombre = false;
      if (!LIRP_FIN_NOMBRE(int(valeur), points)) return;
      points = 0;
    }
    if (c == ' ' || c == ',') continue;
    if (c == '.') {
      ++points;
      continue;
    }
    return;
  }
  if (nombre) LIRP_FIN_NOMBRE(int(valeur), points);
}

}  // namespace

void GKSX_LIRP_P_LIRE_LISTE_PILOTE(int unite, int& erreur, int max_pilotes) {
  auto& g = GKSX_PRED_G;
  erreur = -2;
  std::string ligne;
  if (!GKSX_LIRP_LIRE_LIGNE_80(unite, ligne)) return;
  g.DERNIERE_UNITE_FIC = -1;
  LIRP_LISTE_UNITES(ligne);
  if (g.DERNIERE_UNITE_FIC < GKSPRED_MOD::UNITE_POOL) return;
  erreur = -3;
  int n = 0;
  if (!Liste(unite).entier(n).ok()) return;
  g.NB_L_PILOTE = n;
  for (int k = 1; k <= n; ++k) {
    if (k <= max_pilotes && k <= GKSPRED_MOD::MAX_L_PILOTE) {
      if (!Liste(unite).entier(g.L_NOM_PILOTE[std::size_t(k)]).texte(g.L_FIC_PILOTE[std::size_t(k)]).ok())
        return;
    } else if (!GKSX_LIRP_LIRE_LIGNE_80(unite, ligne)) {
      return;
    }
  }
  erreur = -4;
  for (int i = 1; i <= 4; ++i)
    if (!Liste(unite).texte(g.NOM_FIC_PRIM[std::size_t(i)]).ok()) return;
  erreur = n > max_pilotes ? 300 : 0;
  for (int i = 1; i <= 8; ++i) {
    if (!Liste(unite).texte(g.CHEMIN[std::size_t(i)]).ok()) {
      for (int j = i; j <= 8; ++j) g.CHEMIN[std::size_t(j)].clear();
      return;
    }
  }
}

// ---- the driver description files ----------------------------------------------------

void GKSX_LIRP_P_LIRE_PILOTE(int unite, int& erreur, int s) {
  auto& f = GKSX_PRED_G.FENTE[std::size_t(s)];
  int ier = 0;
  UNITES_MOD::REMBOBINER(unite, ier);
  erreur = -12;
  if (!Liste(unite).entier(f.MODULE_SORTIE).ok()) return;
  erreur = -13;
  if (!Liste(unite).entier(f.CATEGORIE_PILOTE).ok()) return;
  if (f.CATEGORIE_PILOTE < 0 || f.CATEGORIE_PILOTE > 5) return;
  erreur = 0;
  GKSX_LIRP_P_LIRE_TABLE_GROUPAGE(unite, erreur, s);
  if (erreur != 0) return;
  GKSX_LIRP_P_LIRE_DIVERS_PARAMETRES(unite, erreur, s);
}

// Bundles of the four kinds: polyline (line type, colour, width factor),
// polymarker (type, colour, size factor), text (font, precision, colour,
// expansion, spacing), fill area (interior style, colour, style index).
void GKSX_LIRP_P_LIRE_TABLE_GROUPAGE(int unite, int& erreur, int s) {
  auto& f = GKSX_PRED_G.FENTE[std::size_t(s)];
  for (int genre = 1; genre <= 4; ++genre) {
    erreur = -13 - genre;
    int& n = f.NB_GROUPAGE[std::size_t(genre)];
    if (!Liste(unite).entier(n).ok() || n > 5) return;
    for (int b = 1; b <= n; ++b) {
      auto& e = f.ENTIER_GROUPAGE[std::size_t(b)];
      auto& r = f.REEL_GROUPAGE[std::size_t(b)];
      Liste l(unite);
      switch (genre) {
        case 1: l.entier(e[1]).entier(e[2]).reel(r[1]); break;
        case 2: l.entier(e[3]).entier(e[4]).reel(r[2]); break;
        case 3: l.entier(e[5]).entier(e[6]).entier(e[7]).reel(r[3]).reel(r[4]); break;
        default: l.entier(e[8]).entier(e[9]).entier(e[10]); break;
      }
      if (!l.ok()) return;
    }
  }
  erreur = 0;
}

void GKSX_LIRP_P_LIRE_DIVERS_PARAMETRES(int unite, int& erreur, int s) {
  auto& f = GKSX_PRED_G.FENTE[std::size_t(s)];
  erreur = -18;
  if (!Liste(unite).entier(f.NB_DIVERS_ENTIER).ok() || f.NB_DIVERS_ENTIER > 15) return;
  for (int k = 1; k <= f.NB_DIVERS_ENTIER; ++k)
    if (!Liste(unite).entier(f.DIVERS_ENTIER[std::size_t(k)]).ok()) return;
  erreur = -19;
  if (!Liste(unite).entier(f.NB_DIVERS_REEL).ok() || f.NB_DIVERS_REEL > 10) return;
  for (int k = 1; k <= f.NB_DIVERS_REEL; ++k)
    if (!Liste(unite).reel(f.DIVERS_REEL[std::size_t(k)]).ok()) return;
  erreur = -20;
  if (!Liste(unite).entier(f.NB_DIVERS_CHAINE).ok() || f.NB_DIVERS_CHAINE > 4) return;
  for (int k = 1; k <= f.NB_DIVERS_CHAINE; ++k)
    if (!Liste(unite).texte(f.DIVERS_CHAINE[std::size_t(k)], GKSPRED_MOD::LONG_NOM).ok()) return;
  erreur = 0;
}

void GKSX_LIRP_P_LIRE_ENTREE(int unite, int& erreur, int s) {
  auto& f = GKSX_PRED_G.FENTE[std::size_t(s)];
  erreur = -21;
  if (!Liste(unite).entier(f.NB_A_LOGIQUE).ok() || f.NB_A_LOGIQUE > 3) return;
  for (int i = 1; i <= f.NB_A_LOGIQUE; ++i) {
    int& p = f.NB_A_PHYSIQUE[std::size_t(i)];
    if (!Liste(unite).entier(f.NOM_A_LOGIQUE[std::size_t(i)]).entier(p).ok() || p > 2) return;
    for (int j = 1; j <= p; ++j)
      if (!Liste(unite).entier(f.MODULE_ENTREE[std::size_t(i)][std::size_t(j)]).ok()) return;
  }
  erreur = 0;
}

}  // namespace GKSLIRP_MOD
