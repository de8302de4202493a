// A long randomized run of the tokenizer and the interpreter: random grammar
// tables over random command lines (valid words, numbers, broken numbers,
// quotes, expressions, lists, separators, control characters, long lines).
// Under the sanitizers any out-of-bounds access or undefined behaviour stops
// the test; the loop guards keep every call bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "LECTEUR_ESSAI.hpp"
#include "fuzz/FUZZ_LECTEUR.hpp"

namespace {

TEST(Aleatoire, RandomTablesOverRandomInputNeverFail) {
  essai::charger_dictionnaire();
  std::mt19937 g(20261216);
  const char* morceaux[] = {"noeud", "barre", "appui", "x", "y", "z", "fin", "tout", "a", "pas", "visu",
                            "avancer", "soit", "rem", "echo", "extraire", "lire", "oui", "non", "12", "-3.5",
                            "1e3", ".5", "1.2.3", "5e", "'texte'", "'l''a'", "'ouvert", "(1+2)", "(2*", "(1/0)",
                            "$barre", "$", ";", ",", "!", "#", "\xE9tat", "\xC3\xA9tat", "\x01", "(v+1)",
                            "inconnu", "1 a 5", "10 a 1 pas -2", "1 a 1e9"};
  auto alea = [&](int n) { return int(g() % unsigned(n)); };
  const auto debut = std::chrono::steady_clock::now();
  int appels = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    std::vector<std::int16_t> table(size_t(1 + alea(40)));
    for (auto& c : table) {
      const int r = alea(10);
      c = std::int16_t(r < 6 ? -1 - alea(17) : r < 8 ? alea(30) : alea(700) - 100);
    }
    std::string texte;
    const int lignes = alea(6);
    for (int l = 0; l < lignes; ++l) {
      const int mots = alea(12);
      for (int m = 0; m < mots; ++m) {
        texte += morceaux[alea(int(std::size(morceaux)))];
        texte += alea(4) == 0 ? "" : " ";
      }
      if (alea(20) == 0) texte += std::string(size_t(100 + alea(100)), 'x');
      texte += alea(8) == 0 ? "\r\n" : "\n";
    }
    testing::internal::CaptureStdout();
    appels += fuzz_lecteur::executer(table, texte);
    testing::internal::GetCapturedStdout();
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  EXPECT_GT(appels, 3000);
  EXPECT_LT(s, 60.0);
  DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
}

}  // namespace
