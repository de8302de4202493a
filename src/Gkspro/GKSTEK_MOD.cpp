// GKSTEK_MOD: the Tektronix terminal driver (see the header).
#include "Gkspro/GKSTEK_MOD.hpp"

#include "Gkspro/GKSMODUL_MOD.hpp"

namespace GKSTEK_MOD {

TableTEK GKSX_TEK_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::ENTIER;
TableTEK& G = GKSX_TEK_G;

const Capacites CAPA = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1});

const std::string CODEMU = "\x1b[?38h", CODRET = "\x1b[?38l",
                  CODGRA =
                      "\x1d\x1b"
                      "1";
const std::string CODFIN(2, '\0'), CDINTL = "\x1b;", CODEFF = "\x1b\x0c";

void ENVOI_CODE(std::string_view octets) { G.OCTETS += octets; }

std::string ADRESSE(int ix, int iy) {
  const auto a = GKSX_TEK_F_CODE_POSITION(ix, iy, ENTIER(5), ENTIER(7));
  return std::string(a.begin(), a.end());
}

void OUVRIR_POSTE_TEK() {
  G.OCTETS.clear();
  ENVOI_CODE(CODEMU);
  ENVOI_CODE(std::string(6, '\x16'));
  ENVOI_CODE(CODGRA);
  ENVOI_CODE(CODEFF);
  ENVOI_CODE(CDINTL);
  G.IX_COURANT = G.IY_COURANT = 0;
}

// The stream ends and goes to the workstation's file, whole, as one record
// (a terminal, or a file that is later sent to one).
void FERMER_POSTE_TEK() {
  ENVOI_CODE(CODFIN + CODRET);
  GKSMODS_MOD::ECRIRE_LIGNE(G.OCTETS);
}

void QL_COULEUR_TEK(bool nombre) {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  const float c = i == 0 ? 0.0f : 1.0f;  // a green or white beam on a dark screen
  GKSX_NCOOR_P_FX_COULEUR_RVB(c, c, c);
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(ENTIER(2));
  if (nombre) GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(ENTIER(2) >= 3 ? 1 : 0);
}

void SEGMENT_TEK() {
  int i[2], j[2];
  GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
  if (G.IX_COURANT == i[1] && G.IY_COURANT == j[1]) {
    G.IX_COURANT = i[0], G.IY_COURANT = j[0];
  } else {
    if (G.IX_COURANT != i[0] || G.IY_COURANT != j[0]) ENVOI_CODE("\x1d" + ADRESSE(i[0], j[0]));
    G.IX_COURANT = i[1], G.IY_COURANT = j[1];
  }
  ENVOI_CODE(ADRESSE(G.IX_COURANT, G.IY_COURANT));
}

const GKSMODS_MOD::Routines ROUTINES = GKSMODS_MOD::GKSX_MODS_F_ROUTINES({{PR_SEGMENT, SEGMENT_TEK}});
const GKSMODS_MOD::Pilote PILOTE = {nullptr,
                                    1,
                                    [] { QL_COULEUR_TEK(false); },
                                    OUVRIR_POSTE_TEK,
                                    FERMER_POSTE_TEK,
                                    [] { ENVOI_CODE(CODEFF); },
                                    [] { QL_COULEUR_TEK(true); },
                                    nullptr,
                                    GKSX_TEK_P_PRIMITIVE,
                                    &CAPA};

}  // namespace

std::array<unsigned char, 4> GKSX_TEK_F_CODE_POSITION(int ix, int iy, int dx, int dy) {
  const unsigned x = unsigned(ix + dx) & 4095u, y = unsigned(iy + dy) & 4095u;
  return {static_cast<unsigned char>(32 + y / 128), static_cast<unsigned char>(96 + (y / 4) % 32),
          static_cast<unsigned char>(32 + x / 128), static_cast<unsigned char>(64 + (x / 4) % 32)};
}

void GKSX_MODS_P_MODULE_SORTIE_TEK(std::int16_t*) { GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE); }

void GKSX_TEK_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSTEK_MOD
