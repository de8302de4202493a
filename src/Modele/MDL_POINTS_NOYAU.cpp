// Study-point entries over the kernel's point layer.
#include "Modele/MDL_POINTS_NOYAU.hpp"

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"

namespace MDL_POINTS_NOYAU {

namespace {
using namespace QOR_CODES_NOYAU;

int PTE_CODE_MAX(int ier) {
  switch (ier) {
    case NOY_MEMOIRE: return 1;
    case NOY_OPTION_INCONNUE: return 2;
    default: return ier;
  }
}
int PTE_CODE_POINT(int ier) {
  switch (ier) {
    case NOY_MEMOIRE: return 1;
    case NOY_PAS_DE_POINTS: return 2;
    case NOY_OPTION_INCONNUE: return 3;
    case NOY_POINT_HORS_BORNES: return 4;
    case NOY_PAS_DE_STRUCTURE:
    case NOY_BARRE_HORS_BORNES: return 5;
    case NOY_TYPE_ABSCISSE: return 6;
    case NOY_TYPE_POINT: return 7;
    case NOY_ABSCISSE_POINT: return 8;
    default: return ier;
  }
}
}  // namespace

void QRN_DEF_LECT_NB_MAX_PTE(int option, int& nb_max, VUES::VueK KB, int& ier) {
  ier = 0;
  if (option == 1)
    QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(nb_max, ier, KB);
  else if (option == 0)
    QOR_G5_POINTS::QOR_G5_LIRE_MAX_POINTS(nb_max, KB);
  else
    ier = NOY_OPTION_INCONNUE;
  ier = PTE_CODE_MAX(ier);
}

void QRN_DEF_LECT_PTETUD_BAR(int option, int point, int& barre, int& genre_abscisse, double& abscisse,
                             int& code, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  if (option == 1 || option == 2) {
    const int genre = genre_abscisse == 0 ? 100 : genre_abscisse == 1 ? 101 : 0;
    const int type = code == 1 ? 400 : code == 2 ? 401 : (code >= 3 && code <= 6) ? 402 : 0;
    if (genre == 0)
      ier = NOY_TYPE_ABSCISSE;
    else if (type == 0)
      ier = NOY_TYPE_POINT;
    else
      QOR_G5_POINTS::QOR_G5_CREER_POINT(point, barre, genre, abscisse, type, ier, KB, WB, option == 1);
    if (ier == 0) QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(point, code, KB);
  } else if (option == 0) {
    int genre = 0, type = 0;
    QOR_G5_POINTS::QOR_G5_LIRE_POINT(point, barre, genre, abscisse, type, ier, KB, WB);
    genre_abscisse = genre == 101 ? 1 : 0;
    code = ier == 0 ? QOR_G5_POINTS::QOR_G5_TYPE_V0_POINT(point, KB) : 0;
  } else {
    ier = NOY_OPTION_INCONNUE;
  }
  ier = PTE_CODE_POINT(ier);
}

}  // namespace MDL_POINTS_NOYAU
