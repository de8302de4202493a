// UTI_MOD: text utilities (see the header).
#include "utipro/UTI_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Edition/FMT_FORTRAN_MOD.hpp"

namespace UTI_MOD {

namespace {

constexpr char CHIFRE[] = "0123456789";

bool UTI_CHIFFRE(char c) { return c >= '0' && c <= '9'; }

// The decimal digits of |N| from the last to the first (the magnitude of the
// most negative integer is formed in 64 bits).
int UTI_CHIFFRES_INVERSES(int N, char (&inv)[12]) {
  std::int64_t m = N < 0 ? -std::int64_t(N) : std::int64_t(N);
  int k = 0;
  do {
    inv[k++] = CHIFRE[m % 10];
    m /= 10;
  } while (m > 0);
  return k;
}

// Position p (1-based) of a span, written only when it lies inside.
void UTI_POSER(std::span<char> t, int p, char c) {
  if (p >= 1 && p <= int(t.size())) t[std::size_t(p - 1)] = c;
}

// The integer reader shared by the text and the character-array forms.
int UTI_LIRE_ENTIER(std::string_view t, int& N) {
  N = 0;
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i == t.size()) return 0;
  int signe = 1;
  if (t[i] == '-') {
    signe = -1;
    ++i;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i == t.size()) return 0;
  }
  // 32-bit arithmetic that wraps, as the values beyond its range are not detected.
  int n = 0;
  std::uint32_t v = 0;
  for (; i < t.size() && UTI_CHIFFRE(t[i]); ++i, ++n) v = 10u * v + std::uint32_t(signe * (t[i] - '0'));
  N = std::int32_t(v);
  return n;
}

void UTI_COPIER_CHAMP(std::span<char> champ, const std::string& texte) {
  for (std::size_t i = 0; i < champ.size(); ++i) champ[i] = i < texte.size() ? texte[i] : ' ';
}

}  // namespace

int UTI_F_TAILLE_CHAINE_SANS_ESPACE(std::string_view CHAINE, int m) {
  const int L = int(CHAINE.size());
  if (L <= m) return L;
  for (int p = L; p > m; --p)
    if (CHAINE[std::size_t(p - 1)] != ' ') return p;
  return m;
}

void UTI_QL_DEBUT_NOM_FIC(std::string_view NOMFIC, int& p) {
  if (p <= 0) p = int(NOMFIC.size());
  if (p > int(NOMFIC.size()) + 1) p = int(NOMFIC.size()) + 1;
  do {
    --p;
  } while (p > 0 && !UTI_SEPARATEUR(NOMFIC[std::size_t(p - 1)]));
  ++p;
}

bool UTI_SEPARATEUR(char c) { return c == '\\' || c == '/'; }

std::string UTI_CHEMIN_SYSTEME(std::string_view nom) {
  std::string s(nom);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

void UTI_CV_TEXTE_MIN_MAJ(std::span<char> CHAINE) {
  for (char& c : CHAINE)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
}

int UTI_CV_TEXTE_ENTIER(std::string_view CHAINE, int& N) { return UTI_LIRE_ENTIER(CHAINE, N); }

int UTI_CV_CAR_ENTIER(std::span<const char> CAR, int P, int& N) {
  const std::size_t n = P <= 0 ? 0 : std::min(std::size_t(P), CAR.size());
  return UTI_LIRE_ENTIER(std::string_view(CAR.data(), n), N);
}

int UTI_CV_ENTIER_TEXTE(int N, std::span<char> CHAINE, int LG) {
  char inv[12];
  int nc = UTI_CHIFFRES_INVERSES(N, inv);
  if (N < 0) inv[nc++] = '-';
  const int a = LG < 0 ? -LG : LG;
  if (nc > a) {
    for (int p = 1; p <= a; ++p) UTI_POSER(CHAINE, p, '*');
    return -nc;
  }
  if (LG > 0) {
    for (int p = 1; p <= LG - nc; ++p) UTI_POSER(CHAINE, p, ' ');
    for (int k = 0; k < nc; ++k) UTI_POSER(CHAINE, LG - k, inv[k]);
  } else {
    for (int k = 0; k < nc; ++k) UTI_POSER(CHAINE, k + 1, inv[nc - 1 - k]);
    for (int p = nc + 1; p <= a; ++p) UTI_POSER(CHAINE, p, ' ');
  }
  return nc;
}

void UTI_CV_ENTIER_TEXTE_POS(int N, int& p, std::span<char> CHAINE) {
  if (N < 0) UTI_POSER(CHAINE, p++, '-');
  char inv[12];
  const int k = UTI_CHIFFRES_INVERSES(N, inv);
  for (int i = 0; i < k; ++i) UTI_POSER(CHAINE, p + i, inv[k - 1 - i]);
  p += k;
  UTI_POSER(CHAINE, p, ' ');
}

void UTI_CV_ENTIER_TEXTE_POS_ARRIERE(int N, int& p, std::span<char> CHAINE) {
  char inv[12];
  const int k = UTI_CHIFFRES_INVERSES(N, inv);
  for (int i = 0; i < k; ++i) UTI_POSER(CHAINE, p--, inv[i]);
  if (N < 0) UTI_POSER(CHAINE, p--, '-');
}

// [sign] mantissa [exponent]: the mantissa's digits accumulate as an integer S
// with F digits after the point; X = sign * S * 10**(t*v - F), in double
// precision, rounded to single precision.
int UTI_CV_TEXTE_REEL_S(std::string_view CHAINE, float& X) {
  const std::size_t n = CHAINE.size();
  if (n < 1 || n > 20) return REEL_LONGUEUR;
  std::size_t i = 0;
  double signe = 1;
  if (CHAINE[0] == '-' || CHAINE[0] == '+') {
    signe = CHAINE[0] == '-' ? -1 : 1;
    if (++i == n) return REEL_VIDE;
  }
  double S = 0;
  int F = 0, chiffres = 0;
  bool point = false;
  for (; i < n; ++i) {
    const char c = CHAINE[i];
    if (UTI_CHIFFRE(c)) {
      S = 10 * S + (c - '0');
      ++chiffres;
      if (point) ++F;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  auto valeur = [&](int exposant) {
    X = float(signe * S * std::pow(10.0, exposant - F));
    return int(REEL_LU);
  };
  if (i == n) return chiffres == 0 ? int(REEL_VIDE) : valeur(0);
  if (chiffres == 0) return REEL_SANS_MANTISSE;
  const char lettre = CHAINE[i];
  if (lettre != 'E' && lettre != 'D' && lettre != 'e' && lettre != 'd') return REEL_CARACTERE;
  if (++i == n) return REEL_EXPOSANT_VIDE;
  int t = 1;
  if (CHAINE[i] == '-' || CHAINE[i] == '+') {
    t = CHAINE[i] == '-' ? -1 : 1;
    if (++i == n) return REEL_EXPOSANT_VIDE;
  }
  int v = 0;
  for (; i < n; ++i) {
    if (!UTI_CHIFFRE(CHAINE[i])) return REEL_CARACTERE;
    const int h = CHAINE[i] - '0';
    if (v > (64 - h) / 10) return REEL_EXPOSANT_GRAND;
    v = 10 * v + h;
  }
  return valeur(t * v);
}

int UTI_CV_CAR_REEL_S(std::span<const char> CAR, int N, float& X) {
  const std::size_t n = N <= 0 ? 0 : std::min({std::size_t(N), std::size_t(20), CAR.size()});
  return UTI_CV_TEXTE_REEL_S(std::string_view(CAR.data(), n), X);
}

std::string FORMAT_REEL(int w, int d, int e) {
  std::string f = "(";
  f += e == 0 ? "F" : e > 0 ? "1PE" : "1PG";
  f += std::to_string(w) + "." + std::to_string(d);
  const int a = e < 0 ? -e : e;
  if (e != 0 && a != 2) f += "E" + std::to_string(a);
  return f + ")";
}

void TRAITE_REEL_0(std::span<char> CHAINE, int W, int D, int E) {
  const int w = std::min(W, int(CHAINE.size()));
  if (w < 1) return;
  const int d = std::max(D, 0);
  const int c = E != 0 ? (E < 0 ? -E : E) + 2 : 0;
  std::span<char> champ = CHAINE.first(std::size_t(w));
  if (w < c + std::max(d, 1) + 1) {
    for (char& x : champ) x = '*';
    return;
  }
  for (char& x : champ) x = ' ';
  const int p = w - c - d;
  UTI_POSER(champ, p - 1, '0');
  UTI_POSER(champ, p, '.');
  if (d >= 1) UTI_POSER(champ, p + 1, '0');
}

int UTI_CV_REEL_TEXTE(float X, std::span<char> CHAINE, int W, int D, int E) {
  if (W <= 0) return 0;
  W = std::min(W, int(CHAINE.size()));
  int w = W;
  std::span<char> champ = CHAINE.first(std::size_t(W));
  if (W > 24) {
    for (int p = 1; p <= W - 24; ++p) UTI_POSER(champ, p, ' ');
    champ = champ.last(24);
    w = 24;
  }
  D = std::clamp(D, 0, 99);
  E = std::clamp(E, -9, 9);
  if (X == 0) {
    TRAITE_REEL_0(champ, w, D, E);
    return W;
  }
  using namespace FMT_FORTRAN_MOD;
  const int e = (E == 2 || E == -2) ? 0 : (E < 0 ? -E : E);
  std::string texte;
  if (E == 0) {
    texte = FMT_F(X, w, D);
  } else if (E > 0) {
    texte = FMT_ES(X, w, D, e);
  } else {
    texte = FMT_G(X, w, D, e);
    if (texte.find('E') != std::string::npos) texte = FMT_ES(X, w, D, e);
  }
  UTI_COPIER_CHAMP(champ, texte);
  return W;
}

}  // namespace UTI_MOD
