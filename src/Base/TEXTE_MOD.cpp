// Conversions between UTF-8 and Windows-1252, accent folding, console output.
#include "Base/TEXTE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <istream>
#include <string>
#include <cstdint>
#include <cstdio>
#include <unistd.h>

namespace TEXTE_MOD {
namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 = undefined byte).
constexpr std::array<char32_t, 32> CP1252_80_9F = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t TEXTE_CODE_CP1252(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) {
    char32_t u = CP1252_80_9F[c - 0x80];
    return u ? u : 0xFFFD;
  }
  return c;
}

int TEXTE_OCTET_CP1252(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
  for (int i = 0; i < 32; ++i)
    if (CP1252_80_9F[i] == u) return 0x80 + i;
  return -1;
}

void TEXTE_AJOUTER_UTF8(std::string& s, char32_t u) {
  if (u < 0x80) {
    s += char(u);
  } else if (u < 0x800) {
    s += char(0xC0 | (u >> 6));
    s += char(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    s += char(0xE0 | (u >> 12));
    s += char(0x80 | ((u >> 6) & 0x3F));
    s += char(0x80 | (u & 0x3F));
  } else {
    s += char(0xF0 | (u >> 18));
    s += char(0x80 | ((u >> 12) & 0x3F));
    s += char(0x80 | ((u >> 6) & 0x3F));
    s += char(0x80 | (u & 0x3F));
  }
}

}  // namespace

std::string TEXTE_REEL(double x) {
  char t[32];
  std::snprintf(t, sizeof t, "%g", x);
  return t;
}

std::string TEXTE_COMPTE(double n, double au_plus, int chiffres) {
  char t[48];
  if (std::isfinite(n)) {
    std::snprintf(t, sizeof t, "%.*g", chiffres, n);
    return t;
  }
  std::snprintf(t, sizeof t, "plus de %.*g", chiffres, au_plus);
  return t;
}

bool TEXTE_ASCII(std::string_view t) {
  // One pass without a branch a character (the listings' lines, millions).
  unsigned char ou = 0;
  for (char c : t) ou |= static_cast<unsigned char>(c);
  return ou < 0x80;
}

std::string UTF8_VERS_CP1252(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) {
      r += char(c);
      ++i;
      continue;
    }
    int n = (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : -1;
    if (n < 0 || i + size_t(n) >= t.size()) return std::string(t);
    char32_t u = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      unsigned char d = static_cast<unsigned char>(t[i + k]);
      if ((d & 0xC0) != 0x80) return std::string(t);
      u = (u << 6) | (d & 0x3F);
    }
    // Overlong forms and surrogates are not valid UTF-8.
    if ((n == 2 && u < 0x800) || (n == 3 && (u < 0x10000 || u > 0x10FFFF)) || (u >= 0xD800 && u <= 0xDFFF))
      return std::string(t);
    int b = TEXTE_OCTET_CP1252(u);
    r += b < 0 ? '?' : char(b);
    i += n + 1;
  }
  return r;
}

std::string CP1252_VERS_UTF8(std::string_view t) {
  std::string r;
  r.reserve(t.size() + t.size() / 8);
  for (char c : t) TEXTE_AJOUTER_UTF8(r, TEXTE_CODE_CP1252(static_cast<unsigned char>(c)));
  return r;
}

char MAJUSCULE_SANS_ACCENT(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return char(u - 32);
  if (u < 0x80) return c;
  // Latin-1 letters 0xC0..0xFF, folded to their base letter.
  static constexpr char BASE[65] =
      "AAAAAAACEEEEIIII" "DNOOOOO*OUUUUYTS"   // C0..DF
      "AAAAAAACEEEEIIII" "DNOOOOO/OUUUUYTY";  // E0..FF
  if (u >= 0xC0) {
    char b = BASE[u - 0xC0];
    return (b == '*' || b == '/') ? c : b;
  }
  switch (u) {
    case 0x8A: case 0x9A: return 'S';  // Š š
    case 0x8C: case 0x9C: return 'O';  // Œ œ (first letter)
    case 0x8E: case 0x9E: return 'Z';  // Ž ž
    case 0x9F: return 'Y';             // Ÿ
    default: return c;
  }
}

std::string MAJUSCULES_SANS_ACCENTS(std::string_view t) {
  std::string r(t);
  for (char& c : r) c = MAJUSCULE_SANS_ACCENT(c);
  return r;
}

std::string TEXTE_AFFICHABLE(std::string_view t) {
  auto controle = [](char c) { return (std::uint8_t(c) < 32 && c != '\t') || c == 127; };
  if (std::none_of(t.begin(), t.end(), controle)) return std::string(t);
  std::string r;
  r.reserve(t.size() + 8);
  for (char c : t) {
    if (!controle(c)) {
      r += c;
      continue;
    }
    r += '^';
    r += c == 127 ? '?' : char(c + 64);
  }
  return r;
}

bool LIRE_LIGNE_TEXTE(std::istream& f, std::string& ligne) {
  // Lines ending in LF or CR LF are read at getline's speed. A CR inside a
  // line tells a file whose lines end with lone CRs: the stream goes back to
  // just after that CR and is read from then on character by character (a
  // mark kept in the stream's own word). The console is always read so.
  static const int MODE_CR = std::ios_base::xalloc();
  if (f.iword(MODE_CR) == 0 && &f != &std::cin) {
    if (!std::getline(f, ligne)) return false;
    const size_t p = ligne.find('\r');
    if (p == std::string::npos) return true;
    if (p + 1 == ligne.size()) {
      ligne.pop_back();
      return true;
    }
    const std::streamoff recul = std::streamoff(ligne.size() - (p + 1)) + (f.eof() ? 0 : 1);
    f.clear();
    f.iword(MODE_CR) = 1;
    f.rdbuf()->pubseekoff(-recul, std::ios::cur, std::ios::in);
    ligne.resize(p);
    return true;
  }
  ligne.clear();
  std::streambuf* b = f.rdbuf();
  if (!b || !f.good()) {
    f.setstate(std::ios::failbit);
    return false;
  }
  bool lu = false;
  for (;;) {
    const int c = b->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      f.setstate(lu ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
      return lu;
    }
    lu = true;
    if (c == '\n') return true;
    if (c == '\r') {
      if (b->sgetc() == '\n') b->sbumpc();
      return true;
    }
    ligne += char(c);
  }
}

void SAUTER_MARQUE_UTF8(std::istream& f) {
  std::streambuf* b = f.rdbuf();
  if (!b || !f.good() || b->sgetc() != 0xEF) return;
  char m[3];
  const std::streamsize n = b->sgetn(m, 3);
  if (n == 3 && m[1] == '\xBB' && m[2] == '\xBF') return;
  // Not a mark: back to the start.
  b->pubseekpos(0, std::ios::in);
}

void ECRIRE_CONSOLE(std::string_view ligne) {
  std::string u = CP1252_VERS_UTF8(TEXTE_AFFICHABLE(ligne));
  u += '\n';
  std::fwrite(u.data(), 1, u.size(), stdout);
  std::fflush(stdout);
}

bool CONSOLE_INTERACTIVE() { return ::isatty(STDIN_FILENO) == 1; }

}  // namespace TEXTE_MOD
