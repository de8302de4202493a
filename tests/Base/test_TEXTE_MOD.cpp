#include "Base/TEXTE_MOD.hpp"

#include <gtest/gtest.h>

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
