#include "Graphique/DS1_DESSIN_RESULTATS_MOD.hpp"

#include <algorithm>
#include <array>

#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"

namespace DS1_DESSIN_RESULTATS_MOD {

namespace {

// TB_TYPES_COEFFS(0:21, NDIM): the class of each code.
constexpr std::array<int, 22> CLASSES_PLAN{1, 2, 3, 5, 6, 6, 1, 1, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11};
constexpr std::array<int, 22> CLASSES_ESPACE{1, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 1, 1, 1, 7, 7, 7, 8, 9, 9, 10, 11};

}  // namespace

bool DS1_CODE_DESSIN(int genre, const Composantes& c, int ndim, int ndl, int& code) {
  switch (genre) {
    case GENRE_DEFORMEE: code = c.c3 == 0 ? 0 : (2 * ndim - 2) + ndl + c.c3; return true;
    case GENRE_EFFORT: code = c.c3; return true;
    case GENRE_CONTRAINTE:
      if (ndim == 3) {
        code = c.c7 + 6;
        return c.c3 + c.c4 == 0;
      }
      code = c.c3 >= 1 ? c.c3 + 2 : c.c4 + 3;
      return true;
    case GENRE_PRESSION: code = 2 * (ndim + ndl - 1) + c.c3; return true;
    case GENRE_CONTR_G: code = int(std::max(1.0, c.x2) + 20.0); return true;
    default: return false;
  }
}

int DS1_CLASSE_COEFF(int code, int ndim) {
  const auto& t = ndim == 3 ? CLASSES_ESPACE : CLASSES_PLAN;
  return t[std::size_t(std::clamp(code, 0, 21))];
}

int DS1_SIGNALER_LECTURE(int statut, int famille, std::int32_t num_resu) {
  namespace LR = DS1_LECTURE_RESULTATS_MOD;
  int e = 0;
  switch (statut) {
    case LR::LEC_OK: return 0;
    case LR::LEC_NON_STOCKE: QORERR_MOD::QORERR(1076, 0, e); return 0;
    // The result is not in the base: said with its family and number.
    case LR::LEC_EXISTENCE:
    case LR::LEC_ABSENT: e = num_resu; QORERR_MOD::QORERR(1077, famille, e); return statut;
    default: QORERR_MOD::QORERR(1076, statut, e); return statut;
  }
}

}  // namespace DS1_DESSIN_RESULTATS_MOD
