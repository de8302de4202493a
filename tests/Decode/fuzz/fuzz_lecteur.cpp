// libFuzzer target of the tokenizer and the grammar interpreter. Built with
// clang only (option QOR_FUZZ): the first bytes give a grammar table of up to
// 48 codes, the rest is the input text.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "FUZZ_LECTEUR.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  static bool dico = [] {
    std::ifstream f(QOR_SOURCE_DIR "/share/qor.par.dictionnaire");
    int ier = 0;
    DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE(f, ier);
    return ier == 0;
  }();
  (void)dico;
  if (n < 2) return 0;
  const std::size_t nb = std::min<std::size_t>(d[0] % 48, (n - 1) / 2);
  std::vector<std::int16_t> table;
  for (std::size_t i = 0; i < nb; ++i) {
    // Small codes mostly: control codes -17..-1 and keyword codes.
    const std::int16_t v = std::int16_t(d[1 + 2 * i] | (d[2 + 2 * i] << 8));
    table.push_back(std::int16_t(v % 40 - 20));
  }
  const std::string texte(reinterpret_cast<const char*>(d + 1 + 2 * nb), n - 1 - 2 * nb);
  fuzz_lecteur::executer(table, texte);
  return 0;
}
