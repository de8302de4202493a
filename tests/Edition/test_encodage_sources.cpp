// The program's texts are single-byte inside (Windows-1252) and converted
// to UTF-8 at the edges: a text written in the sources as UTF-8 (raw, or as
// the escapes "\xc3\xa9") reaches a listing, the console or an error file
// twice encoded ("Ã©" for "é"). No literal of the sources, the message
// catalogue's included, holds UTF-8; and no text of the catalogue, as the
// program holds it, is a UTF-8 sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Edition/QORERR_CATALOGUE.hpp"

namespace fs = std::filesystem;

namespace {

// True when the bytes hold a UTF-8 sequence of two to four bytes: a lead
// byte C2..F4 and its continuation bytes 80..BF. French in Windows-1252
// never does ("é" is E9 alone; "Ã©" is the sequence).
bool SEQUENCE_UTF8(std::string_view o) {
  for (std::size_t i = 0; i < o.size(); ++i) {
    const auto c = static_cast<unsigned char>(o[i]);
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (n == 0 || i + n >= o.size()) continue;
    bool suite = true;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(o[i + k]);
      suite = suite && d >= 0x80 && d <= 0xBF;
    }
    if (suite) return true;
  }
  return false;
}

// The lines of `chemin` whose string or character literals hold UTF-8, as
// "file:line": a byte above 127 written as such (the sources are UTF-8), or
// escapes (\xNN, octal) that make a UTF-8 sequence. Comments are left out
// (from "//" outside a literal).
std::vector<std::string> LITTERAUX_NON_ASCII(const fs::path& chemin, const std::string& nom) {
  std::vector<std::string> r;
  std::ifstream f(chemin, std::ios::binary);
  std::string l;
  for (int numero = 1; std::getline(f, l); ++numero) {
    bool dans = false, trouve = false;
    char guillemet = 0;
    std::string octets;  // the escaped bytes of the literals of the line
    for (std::size_t i = 0; i < l.size() && !trouve; ++i) {
      const char c = l[i];
      if (!dans) {
        if (c == '/' && i + 1 < l.size() && l[i + 1] == '/') break;
        if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(l[i - 1]))))) {
          dans = true;
          guillemet = c;
        }
      } else if (c == '\\') {
        std::size_t j = i + 1;
        if (j < l.size() && l[j] == 'x') {
          std::size_t k = j + 1;
          while (k < l.size() && std::isxdigit(static_cast<unsigned char>(l[k]))) ++k;
          if (k > j + 1) octets += char(std::strtoul(l.substr(j + 1, k - j - 1).c_str(), nullptr, 16));
          i = k - 1;
        } else if (j < l.size() && l[j] >= '0' && l[j] <= '7') {
          std::size_t k = j;
          while (k < l.size() && k < j + 3 && l[k] >= '0' && l[k] <= '7') ++k;
          octets += char(std::strtoul(l.substr(j, k - j).c_str(), nullptr, 8));
          i = k - 1;
        } else {
          ++i;
        }
      } else if (c == guillemet) {
        dans = false;
      } else if (static_cast<unsigned char>(c) > 127) {
        trouve = true;
      } else {
        octets += c;
      }
    }
    if (trouve || SEQUENCE_UTF8(octets)) r.push_back(nom + ":" + std::to_string(numero));
  }
  return r;
}

TEST(EncodageSources, NoUtf8Literal) {
  const fs::path src = fs::path(QOR_SOURCE_DIR) / "src";
  std::vector<std::string> fautes;
  std::size_t lus = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".inc")) continue;
    const std::string nom = fs::relative(e.path(), src).generic_string();
    ++lus;
    for (const auto& f : LITTERAUX_NON_ASCII(e.path(), nom)) fautes.push_back(f);
  }
  EXPECT_GT(lus, 100u) << "the sources were not found under " << src;
  std::string liste;
  for (const auto& f : fautes) liste += f + "\n";
  EXPECT_TRUE(fautes.empty()) << "UTF-8 in a literal (write it in Windows-1252 escapes, or without accent):\n"
                              << liste;
}

// The scan itself: a literal with an accent, raw or escaped as UTF-8, is
// found; one in a comment, an accent escaped in Windows-1252 or a character
// literal of ASCII is not.
TEST(EncodageSources, TheScanFindsAnAccentInALiteral) {
  const fs::path f = fs::temp_directory_path() / ("qor_encodage_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cpp");
  std::ofstream(f) << "int a = 0;  // d\xc3\xa9j\xc3\xa0 dit\n"
                   << "const char* t = \"d\xc3\xa9j\xc3\xa0\";\n"
                   << "const char c = 'x', d = '\\'';\n"
                   << "const char* u = \"a\\\"b\"; // \"\xc3\xa9\"\n"
                   << "const char* v = \"d\\xe9j\\xe0\" \"es\";\n"
                   << "const char* w = \"d\\xc3\\xa9j\\303\\240\";\n"
                   << "const char* x = \"cumul\\xe9\" \"\\xa9\";\n";
  const auto r = LITTERAUX_NON_ASCII(f, "essai.cpp");
  fs::remove(f);
  EXPECT_EQ(r, (std::vector<std::string>{"essai.cpp:2", "essai.cpp:6"}));
}

// The catalogue as the program holds it: Windows-1252, so no UTF-8
// sequence; its accents print once each ("é" is the two bytes C3 A9 of
// UTF-8 on the console and in the error file, see test_QORERR_MOD.cpp).
TEST(EncodageSources, TheCatalogueHoldsNoUtf8) {
  std::size_t accents = 0;
  for (const auto& e : QORERR_CATALOGUE::TOUTES()) {
    const std::string_view f = e.format;
    SCOPED_TRACE(std::to_string(e.numero) + ": " + std::string(f));
    EXPECT_FALSE(SEQUENCE_UTF8(f));
    for (const char c : f) accents += static_cast<unsigned char>(c) > 127;
  }
  EXPECT_GT(accents, 0u);  // the scan saw the accented texts
}

}  // namespace
