// Support reactions in the axes of an elastic support and back.
#include "Modele/MDL_ROT_APPUI_MOD.hpp"

#include <array>
#include <cmath>

#include "Modele/MDL_MODELE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MDL_ROT_APPUI_MOD {

namespace {


// R' = M R (transposee false) or M^T R, by 3-component blocks.
void ROT_TOURNER(int type_pb, int appui, std::span<double> R, bool transposee, VUES::VueK KB, VUES::VueV WB,
                 int& ier) {
  ier = 0;
  const int ndl = type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  int type = 0, noeud = 0;
  QRN_NOYAU_COMPATIBILITE::QOR_G3_APPUI_LIRE(appui, type, noeud, ier, KB);
  if (ier != 0) return;
  std::array<double, 3> rot{};
  QRN_NOYAU_COMPATIBILITE::QOR_G3_APPUI_LIRE_ROT(appui, std::span<double>(rot.data(), std::size_t(ndl / 3 + 1)), ier, KB, WB);
  if (ier != 0) return;
  const double a = rot[std::size_t(ndl / 3)];
  const double c = std::cos(a), s = std::sin(a);
  double M[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    const double G[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    std::copy(&G[0][0], &G[0][0] + 9, &M[0][0]);
  }
  for (int b = 0; b < ndl; b += 3) {
    double r[3];
    for (int i = 0; i < 3; ++i) {
      r[i] = 0;
      for (int j = 0; j < 3; ++j) r[i] += (transposee ? M[j][i] : M[i][j]) * R[std::size_t(b + j)];
    }
    for (int i = 0; i < 3; ++i) R[std::size_t(b + i)] = r[i];
  }
}

}  // namespace

void MDL_CALCUL_REAC_APPUI_LOC(int type_pb, int appui, std::span<double> REACS_APPS, VUES::VueK KB, VUES::VueV WB,
                               int& ier) {
  ROT_TOURNER(type_pb, appui, REACS_APPS, false, KB, WB, ier);
}

void MDL_CALCUL_REAC_APPUI_GLOB(int type_pb, int appui, std::span<double> REACS_APPS, VUES::VueK KB, VUES::VueV WB,
                                int& ier) {
  ROT_TOURNER(type_pb, appui, REACS_APPS, true, KB, WB, ier);
}

}  // namespace MDL_ROT_APPUI_MOD
