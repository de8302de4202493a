// The program's texts are single-byte inside (Windows-1252) and converted
// to UTF-8 at the edges: a text literal written in the sources as UTF-8
// reaches a listing or an error file twice encoded ("Ã©" for "é"). Only the
// message catalogue, converted when it is read, and the console of the
// graphics library, which writes its end-of-program question to the
// terminal itself, may hold non-ASCII literals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The lines of `chemin` whose string literals hold a byte above 127, as
// "file:line" (comments left out: from "//" outside a literal).
std::vector<std::string> LITTERAUX_NON_ASCII(const fs::path& chemin, const std::string& nom) {
  std::vector<std::string> r;
  std::ifstream f(chemin, std::ios::binary);
  std::string l;
  for (int numero = 1; std::getline(f, l); ++numero) {
    bool dans = false, trouve = false;
    char guillemet = 0;
    for (std::size_t i = 0; i < l.size() && !trouve; ++i) {
      const char c = l[i];
      if (!dans) {
        if (c == '/' && i + 1 < l.size() && l[i + 1] == '/') break;
        if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(l[i - 1]))))) {
          dans = true;
          guillemet = c;
        }
      } else if (c == '\\') {
        ++i;
      } else if (c == guillemet) {
        dans = false;
      } else if (static_cast<unsigned char>(c) > 127) {
        trouve = true;
      }
    }
    if (trouve) r.push_back(nom + ":" + std::to_string(numero));
  }
  return r;
}

TEST(EncodageSources, NoUtf8LiteralOutsideTheCatalogue) {
  const fs::path src = fs::path(QOR_SOURCE_DIR) / "src";
  const std::set<std::string> admis = {"Edition/QORERR_TEXTES.inc", "Gksfen/GKSC_CONSOLE_MOD.cpp"};
  std::vector<std::string> fautes;
  std::size_t lus = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp" && ext != ".inc")) continue;
    const std::string nom = fs::relative(e.path(), src).generic_string();
    ++lus;
    if (admis.count(nom)) continue;
    for (const auto& f : LITTERAUX_NON_ASCII(e.path(), nom)) fautes.push_back(f);
  }
  EXPECT_GT(lus, 100u) << "the sources were not found under " << src;
  std::string liste;
  for (const auto& f : fautes) liste += f + "\n";
  EXPECT_TRUE(fautes.empty()) << "UTF-8 in a literal (write it in Windows-1252 escapes, or without accent):\n"
                              << liste;
}

// The scan itself: a literal with an accent is found, one in a comment or a
// character literal of ASCII is not.
TEST(EncodageSources, TheScanFindsAnAccentInALiteral) {
  const fs::path f = fs::temp_directory_path() / ("qor_encodage_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".cpp");
  std::ofstream(f) << "int a = 0;  // d\xc3\xa9j\xc3\xa0 dit\n"
                   << "const char* t = \"d\xc3\xa9j\xc3\xa0\";\n"
                   << "const char c = 'x', d = '\\'';\n"
                   << "const char* u = \"a\\\"b\"; // \"\xc3\xa9\"\n";
  const auto r = LITTERAUX_NON_ASCII(f, "essai.cpp");
  fs::remove(f);
  EXPECT_EQ(r, (std::vector<std::string>{"essai.cpp:2"}));
}

}  // namespace
