#include "Base/TEXTE_MOD.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace TEXTE_MOD;

TEST(TEXTE_MOD, ConversionsRoundTrip) {
  struct Cas {
    const char* utf8;
    const char* cp1252;
  } cas[] = {
      {"Barre", "Barre"},
      {"d\xC3\xA9""formation", "d\xE9""formation"},          // é
      {"\xC5\x93uvre \xE2\x82\xAC", "\x9Cuvre \x80"},       // œuvre €
      {"\xC3\x80 \xC3\xBF", "\xC0 \xFF"},                    // À ÿ
      {"", ""},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(UTF8_VERS_CP1252(c.utf8), c.cp1252);
    EXPECT_EQ(CP1252_VERS_UTF8(c.cp1252), c.utf8);
  }
}

TEST(TEXTE_MOD, InvalidUtf8IsTakenAsCp1252) {
  // A lone Latin-1 byte, a truncated sequence, an overlong form.
  for (const char* s : {"caract\xE8re", "fin\xC3", "\xC0\xAF"}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(UTF8_VERS_CP1252(s), s);
  }
}

TEST(TEXTE_MOD, UnmappableCharacterBecomesQuestionMark) {
  EXPECT_EQ(UTF8_VERS_CP1252("\xE2\x88\x9E"), "?");  // ∞
}

TEST(TEXTE_MOD, UndefinedCp1252BytesBecomeReplacementCharacter) {
  EXPECT_EQ(CP1252_VERS_UTF8("\x81"), "\xEF\xBF\xBD");
}

TEST(TEXTE_MOD, FoldsCaseAndAccents) {
  EXPECT_EQ(MAJUSCULES_SANS_ACCENTS("\xE9l\xE9ment \xC7""a \xDF"), "ELEMENT CA S");
  EXPECT_EQ(MAJUSCULES_SANS_ACCENTS("x\xD7y\xF7z"), "X\xD7Y\xF7Z");  // × ÷ kept
}

// Lines of a text file whatever their ends; a CR inside a line is a line end
// too (a file with lone CRs), and a byte-order mark at the start is skipped.
TEST(TEXTE_MOD, LinesEndAtLfCrLfOrALoneCr) {
  struct Cas {
    std::string texte;
    std::vector<std::string> lignes;
  } cas[] = {
      {"a\nbb\n", {"a", "bb"}},
      {"a\r\nbb\r\n", {"a", "bb"}},
      {"a\rbb\r", {"a", "bb"}},
      {"a\rbb", {"a", "bb"}},
      {"a\n\nc", {"a", "", "c"}},
      {"a\r\rc\r", {"a", "", "c"}},
      {"a\nb\rc\nd\r\ne\n", {"a", "b", "c", "d", "e"}},
      {"\xEF\xBB\xBF" "a\nb\n", {"a", "b"}},
      {"\xEF\xBB" "a\n", {"\xEF\xBB" "a"}},
      {"", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.texte));
    std::istringstream f(c.texte);
    TEXTE_MOD::SAUTER_MARQUE_UTF8(f);
    std::vector<std::string> lues;
    std::string l;
    while (TEXTE_MOD::LIRE_LIGNE_TEXTE(f, l)) lues.push_back(l);
    EXPECT_EQ(lues, c.lignes);
  }
}

TEST(TEXTE_MOD, ControlCharactersAreShownInCaretForm) {
  EXPECT_EQ(TEXTE_MOD::TEXTE_AFFICHABLE("a\tb"), "a\tb");
  EXPECT_EQ(TEXTE_MOD::TEXTE_AFFICHABLE(std::string("\x1b[2J\x07\x7f\0z", 8)), "^[[2J^G^?^@z");
  EXPECT_EQ(TEXTE_MOD::TEXTE_AFFICHABLE("\xe9t\xe9"), "\xe9t\xe9") << "Windows-1252 letters stay";
}
