// GKSJNL_MOD: the journal driver (see the header).
#include "Gkspro/GKSJNL_MOD.hpp"

#include <algorithm>
#include <cstdlib>

#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSJNL_MOD {

Journal GKSX_JNL_G = [] {
  Journal j;
  for (auto& c : j.CAPA) c[1] = true;
  return j;
}();

namespace {

using GKSNCOOR_MOD::GKSX_NCOOR_G;
Journal& G = GKSX_JNL_G;

int COULEUR() {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  return a.TAB_COULEUR_PRIM[std::size_t(std::clamp(a.NUM_COULEUR_PRIM, 0, 12))] & 0xFF;
}

void NOTER(int primitive) {
  if (!G.ENREGISTRER) return;
  Appel a;
  a.FONCTION = GKSX_NCOOR_G.CODE_FONCTION;
  a.PRIMITIVE = primitive;
  a.PARAM = GKSX_NCOOR_G.PARAM_ENTREE;
  a.MODE = GKSX_NCOOR_G.MODE_AFFICHAGE;
  a.COULEUR = COULEUR();
  a.POSTE = GKSX_NCOOR_G.POSTE_COURANT;
  if (primitive == 1 || primitive == 2) {
    float x[2], y[2];
    int i[2], j[2];
    GKSNCOOR_MOD::GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(x, y);
    GKSNCOOR_MOD::GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
    a.X = {x[0], x[1]};
    a.Y = {y[0], y[1]};
    a.I = {i[0], i[1]};
    a.J = {j[0], j[1]};
  } else if (primitive >= 12 && primitive <= 14) {
    GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COORD_PRIM_DC(a.X[0], a.Y[0]);
  }
  G.APPELS.push_back(a);
}

void POINT(int i, int j, int c) {
  const int u = i - G.I0, v = j - G.J0;
  if (u < 0 || v < 0 || u >= G.LARGEUR || v >= G.HAUTEUR) return;
  std::uint8_t& p = G.PIXELS[std::size_t(v) * std::size_t(G.LARGEUR) + std::size_t(u)];
  p = GKSX_NCOOR_G.MODE_AFFICHAGE == GKSNCOOR_MOD::MODE_XOR ? std::uint8_t(p ^ c) : std::uint8_t(c);
}

// From (i0, j0) up to, not including, (i1, j1) (a zero-length segment one pixel).
void SEGMENT(int i0, int j0, int i1, int j1, int c) {
  if (i0 == i1 && j0 == j1) {
    POINT(i0, j0, c);
    return;
  }
  GKSC_TRAME_MOD::GKSC_PIXELS_SEGMENT(i0, j0, i1, j1, [c](int i, int j) { POINT(i, j, c); });
}

void DESSINER(int primitive) {
  if (G.PIXELS.empty()) return;
  int i[2], j[2];
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
  const int c = COULEUR();
  if (primitive == 1) {
    SEGMENT(i[0], j[0], i[1], j[1], c);
  } else if (primitive == 2) {
    const int ia = std::min(i[0], i[1]), ib = std::max(i[0], i[1]);
    for (int y = std::min(j[0], j[1]); y <= std::max(j[0], j[1]); ++y)
      for (int x = ia; x < ib; ++x) POINT(x, y, c);
  }
}

void PRIMITIVE_TRAME(int& code) {
  NOTER(code);
  if (code == GKSNCOOR_MOD::PR_MODE_AFFICHAGE) GKSX_NCOOR_G.MODE_AFFICHAGE = GKSX_NCOOR_G.PARAM_ENTREE;
  if (code == 1 || code == 2) DESSINER(code);
}

void PRIMITIVE_VECTEUR(int& code) {
  NOTER(code);
  if (code == GKSNCOOR_MOD::PR_MODE_AFFICHAGE) GKSX_NCOOR_G.MODE_AFFICHAGE = GKSX_NCOOR_G.PARAM_ENTREE;
}

// Function code 10 on the raster: 0 draws the used cells into the pixels of
// P..Q (each pixel takes the cell it falls in, rows upwards from P), 1 reads
// pixels back from P (status 1 when one lies outside the raster), 2 counts
// the pixel columns and rows of P..Q.
void CELLULES(std::int16_t* m) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const auto& d = a.DIM_CELLULES;
  int ip = 0, jp = 0, iq = 0, jq = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.COIN_P[0], a.COIN_P[1], ip, jp);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.COIN_Q[0], a.COIN_Q[1], iq, jq);
  const int dimx = d[1], isc = d[3], isr = d[4], dx = d[5], dy = d[6];
  auto cellule = [&](int c, int r) -> std::int16_t& { return m[std::size_t((isr + r - 1) * dimx + (isc + c - 1))]; };
  if (a.OPERATION_CELLULES == 2) {
    a.DIM_CELLULES[5] = std::abs(iq - ip) + 1;
    a.DIM_CELLULES[6] = std::abs(jq - jp) + 1;
  } else if (a.OPERATION_CELLULES == 1) {
    a.STATUT_CELLULES = 0;
    for (int r = 0; r < dy; ++r)
      for (int c = 0; c < dx; ++c) {
        const int u = ip + c - G.I0, v = jp + r - G.J0;
        if (u < 0 || v < 0 || u >= G.LARGEUR || v >= G.HAUTEUR) a.STATUT_CELLULES = 1;
        cellule(c, r) = std::int16_t(GKSJNL_PIXEL(ip + c, jp + r));
      }
  } else {
    const int i0 = std::min(ip, iq), j0 = std::min(jp, jq);
    const int ni = std::abs(iq - ip) + 1, nj = std::abs(jq - jp) + 1;
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) POINT(i0 + i, j0 + j, cellule(i * dx / ni, j * dy / nj) & 0xFF);
  }
}

void OUVRIR_TRAME() {
  const auto& e = GKSPRED_MOD::GKSX_ATRPI_G.ENTIER_PILOTE;
  G.I0 = e[5];
  G.J0 = e[7];
  G.LARGEUR = std::max(e[6] - e[5] + 1, 0);
  G.HAUTEUR = std::max(e[8] - e[7] + 1, 0);
  G.PIXELS.assign(std::size_t(G.LARGEUR) * std::size_t(G.HAUTEUR), 0);
}

void MODULE(int classe, GKSNCOOR_MOD::Primitive primitive, std::int16_t* argument) {
  using namespace GKSNCOOR_MOD;
  const int code = GKSX_NCOOR_G.CODE_FONCTION;
  const Capacites& capa = G.CAPA[std::size_t(classe == 1 ? 0 : 1)];
  if (code > 0) NOTER(0);
  switch (code) {
    case FC_COULEUR_PREDEFINIE: GKSX_NCOOR_P_FX_COULEUR_RVB(0, 0, 0); break;
    case FC_PRESENCE: GKSX_NCOOR_G.PARAM_ENTREE = 1; break;
    case FC_CLASSE: GKSX_NCOOR_G.PARAM_ENTREE = classe; break;
    case FC_CATEGORIE: GKSX_NCOOR_G.PARAM_ENTREE = 0; break;
    case FC_OUVRIR:
      NOTER(0);
      if (classe == 1) OUVRIR_TRAME();
      break;
    case FC_CELLULES:
      if (classe == 1 && !G.PIXELS.empty()) CELLULES(argument);
      break;
    case FC_EFFACER: std::fill(G.PIXELS.begin(), G.PIXELS.end(), std::uint8_t(0)); break;
    case FC_QL_COULEUR:
      GKSX_NCOOR_P_FX_COULEUR_RVB(0, 0, 0);
      GKSX_NCOOR_P_FX_COULEUR_NOMBRE(256);
      GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(1);
      break;
    default: GKSOUTIT_MOD::GKSX_OUTIS_P_PRIMITIVE_SOFT(code, primitive, capa); break;  // 4 to 9, 11
  }
}

}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_JNL_TRAME(std::int16_t* argument) { MODULE(1, PRIMITIVE_TRAME, argument); }
void GKSX_MODS_P_MODULE_SORTIE_JNL_VECTEUR(std::int16_t* argument) { MODULE(0, PRIMITIVE_VECTEUR, argument); }

void GKSJNL_REINITIALISER() {
  G.APPELS.clear();
  std::fill(G.PIXELS.begin(), G.PIXELS.end(), std::uint8_t(0));
  for (auto& c : G.CAPA) {
    c.fill(false);
    c[1] = true;
  }
  G.ENREGISTRER = true;
}

int GKSJNL_PIXEL(int i, int j) {
  const int u = i - G.I0, v = j - G.J0;
  if (u < 0 || v < 0 || u >= G.LARGEUR || v >= G.HAUTEUR) return 0;
  return G.PIXELS[std::size_t(v) * std::size_t(G.LARGEUR) + std::size_t(u)];
}

}  // namespace GKSJNL_MOD
