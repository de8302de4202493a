// Kernel matrix dump: the bar's three blocks as text records.
#include "Noyau_double/SMX_MOD.hpp"

#include <array>
#include <cassert>
#include <string>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace SMX_MOD {
namespace {

// Width of an integer in a free-format record.
constexpr int SMX_LARGEUR_ENTIER = 12;
// Values per row line.
constexpr int SMX_VALEURS_PAR_LIGNE = 6;

constexpr std::string_view SMX_LIBELLES[3] = {"superieur diagonal", "superieur croise",
                                              "inferieur diagonal"};

}  // namespace

void SMX_ECRIRE_TITRE(int unite, std::string_view titre) {
  UNITES_MOD::ECRIRE_LIGNE(unite, " " + std::string(titre));
}

void SMX_ECRIRE_MAT(int unite, int num_barre, std::span<const int> LST_NUM_EXT_BAR, int NDL,
                    std::span<const double> MR_LOC) {
  using FMT_FORTRAN_MOD::FMT_E;
  using FMT_FORTRAN_MOD::FMT_I;
  assert(num_barre >= 1 && std::size_t(num_barre) <= LST_NUM_EXT_BAR.size());
  assert(MR_LOC.size() >= std::size_t(3 * NDL * NDL));
  UNITES_MOD::ECRIRE_LIGNE(unite, " numero barre" +
                                      FMT_I(LST_NUM_EXT_BAR[std::size_t(num_barre - 1)],
                                            SMX_LARGEUR_ENTIER) +
                                      " ----------------------------------------");
  for (int k = 1; k <= 3; ++k) {
    UNITES_MOD::ECRIRE_LIGNE(unite, " bloc " + FMT_I(k, SMX_LARGEUR_ENTIER) + " " +
                                        std::string(SMX_LIBELLES[k - 1]));
    for (int i = 1; i <= NDL; ++i) {
      std::string ligne;
      for (int j = 1; j <= NDL; ++j) {
        // A new line after every sixth value; two blanks between values.
        if (j > 1 && (j - 1) % SMX_VALEURS_PAR_LIGNE == 0) {
          UNITES_MOD::ECRIRE_LIGNE(unite, ligne);
          ligne.clear();
        } else if (j > 1) {
          ligne += "  ";
        }
        ligne += FMT_E(MR_LOC[std::size_t((i - 1) + NDL * (j - 1) + NDL * NDL * (k - 1))], 11, 4);
      }
      UNITES_MOD::ECRIRE_LIGNE(unite, ligne);
    }
    UNITES_MOD::ECRIRE_LIGNE(unite, "  ---------");
  }
}

void SMX_ECRIRE_BLOCS_ASSEMBLES(int unite, std::string_view titre, LectureBlocs lire,
                                std::span<const int> LST_NUM_EXT_BAR, VUES::VueK KB, VUES::VueV WB) {
  using namespace QOR_M1_STRUCTURE;
  const int type = QOR_M1_TYPE_PB(KB), ndl = QOR_M1_NDL(KB);
  if (type != PB_PLAN && type != PB_ESPACE) return;
  std::array<double, 6 * 6 * 3> mr{};
  const std::span<double> MR_LOC(mr.data(), std::size_t(3 * ndl * ndl));
  for (int b = 1; b <= QOR_M5_BARRES::QOR_M5_BAR_MAX(KB); ++b) {
    if (!QOR_M5_BARRES::QOR_M5_BAR_EST_ACTIVE(b, KB)) continue;
    lire(b, MR_LOC, KB, WB);
    SMX_ECRIRE_TITRE(unite, titre);
    if (std::size_t(b) <= LST_NUM_EXT_BAR.size()) {
      SMX_ECRIRE_MAT(unite, b, LST_NUM_EXT_BAR, ndl, MR_LOC);
      continue;
    }
    // No user number for this bar: headed with its internal one.
    SMX_ECRIRE_MAT(unite, 1, std::span<const int>(&b, 1), ndl, MR_LOC);
  }
}

}  // namespace SMX_MOD
