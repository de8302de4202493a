// GKSCAL_MOD: the Calcomp plotter driver (see the header).
#include "Gkspro/GKSCAL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSCAL_MOD {

TableCAL GKSX_CAL_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::NINT;
using GKSMODS_MOD::REEL;
namespace C = GKSCOORD_MOD;
TableCAL& G = GKSX_CAL_G;

const Capacites CAPA_DEPART = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 3, 4, 5, 6, 7, 8, 12, 20, 21});

// The move codes by (x digits x sign, y digits x sign), both -3..3.
constexpr int TAB[7][7] = {
    // y = -3 .. 3 (rows), x = -3 .. 3 (columns)
    {19, 43, 47, 31, 46, 42, 18}, {51, 23, 59, 35, 58, 22, 50}, {55, 63, 27, 39, 26, 62, 54},
    {29, 33, 37, -1, 38, 34, 30}, {53, 61, 25, 36, 24, 60, 52}, {49, 21, 57, 32, 56, 20, 48},
    {17, 41, 45, 28, 44, 40, 16},
};

const std::array<int, 37> HEADER = {1, 0,  0, 1, 7, 94, 8, 10, 8,  2, 5, 8, 3, 0,  8, 4, 2, 3, 0,
                                    0, 13, 8, 5, 2, 3,  1, 0,  13, 8, 6, 1, 3, 14, 4, 1, 9, 1};

int FENTE() { return G.POSTES.FENTE_COURANTE(); }
PosteCAL& P() { return G.POSTE[std::size_t(FENTE())]; }

int CHIFFRES(int n) { return n / 9025 != 0 ? 3 : (n % 9025) / 95 != 0 ? 2 : n % 95 != 0 ? 1 : 0; }

// ---- the record buffer -------------------------------------------------------------------

void FIN_ENREG() {
  PosteCAL& p = P();
  const int pos = std::clamp(p.POS_BUFFER, 3, LONG_ENREG);
  p.BUFFER[std::size_t(pos)] = 0x03;
  for (int k = pos + 1; k <= LONG_ENREG; ++k) p.BUFFER[std::size_t(k)] = 0x20;
  GKSMODS_MOD::ECRIRE_LIGNE(std::string_view(reinterpret_cast<const char*>(&p.BUFFER[1]), LONG_ENREG));
  p.POS_BUFFER = 3;
}

void RESERVER(int n) {
  if (P().POS_BUFFER + n > LONG_ENREG) FIN_ENREG();
}

void STOCKER(int octet) {
  PosteCAL& p = P();
  if (p.POS_BUFFER >= LONG_ENREG) FIN_ENREG();  // never beyond the record: a command cut rather than lost
  p.BUFFER[std::size_t(p.POS_BUFFER++)] = static_cast<unsigned char>(octet & 0xff);
}

// A whole command: reserved, then stored.
void COMMANDE(std::string_view octets) {
  RESERVER(int(octets.size()));
  for (char c : octets) STOCKER(static_cast<unsigned char>(c));
}

int PAS(float x) {
  const float s = x < 0 ? -1.0f : 1.0f;
  const float a = s * x * float(ENTIER(5)) * 100.0f;
  const int n = int(a / 32767.0f + 1.0f);
  const float b = std::round(a / float(n));
  const int q = int(b) * n;
  const float c = std::round(a - float(q));
  return (int(c) + q) * int(s);
}

// The move to the device point (x, y) (absolute), or by the displacement.
void DEPLACE_PLUME(float x, float y, bool absolu = true) {
  int dx = PAS(x), dy = PAS(y);
  if (absolu) {
    const int ix = dx, iy = dy;
    dx -= G.X_PAS, dy -= G.Y_PAS;
    G.X_PAS = ix, G.Y_PAS = iy;
  }
  for (const std::string& m : GKSX_CAL_F_DEPLACEMENT(dx, dy, G.PAS_MAX)) COMMANDE(m);
}

void LEVE_PLUME() {
  COMMANDE("#");
  G.PLUME_BAISSEE = false;
}
void BAISSE_PLUME() {
  COMMANDE("\x22");
  G.PLUME_BAISSEE = true;
}
void LEVER_SI_BAISSEE() {
  if (G.PLUME_BAISSEE) LEVE_PLUME();
}
void BAISSER_SI_LEVEE() {
  if (!G.PLUME_BAISSEE) BAISSE_PLUME();
}

// ---- commands --------------------------------------------------------------------------------

void CHANGE_NIVEAU() {
  if (ENTIER(8) <= 0 || G.NIVEAU >= 254) return;
  ++G.NIVEAU;
  COMMANDE(".I" + GKSX_CAL_F_HL(G.NIVEAU) + "\x22");
  COMMANDE(".F" + GKSX_CAL_F_HL(G.NIVEAU));
}

int COULEUR_PRIM() { return GKSMODS_MOD::GKSX_MODS_F_COULEUR_PRIM(); }

int INDICE_EPAISSEUR(float largeur) {
  const float r7 = REEL(7) > 0 ? REEL(7) : 0.001f;
  return int(largeur / r7 * float(ENTIER(3)));
}

void FX_CLIPPING() {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  C::GKSX_COORD_P_QUEL_RECTANGLE_DECOUPAGE(xmin, xmax, ymin, ymax);
  const std::array<float, 4> clip{xmin, ymin, xmax, ymax};
  PosteCAL& p = P();
  if (clip == p.DECOUPE_OLD) return;
  p.DECOUPE_OLD = clip;
  LEVER_SI_BAISSEE();
  DEPLACE_PLUME(xmin, ymin);
  COMMANDE(".>  ");
  DEPLACE_PLUME(xmax, ymax);
  COMMANDE(".> !");
  G.X_PLUME = xmax, G.Y_PLUME = ymax;
}

void FX_ATTRIBUTS_LIGNE() {
  PosteCAL& p = P();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  const int c = COULEUR_PRIM();
  const float f = a.FACTEUR_LIGNE, w = a.EPAISSEUR_NOMINALE;
  const bool facteur_change = f != p.FACTEUR_LIGNE_OLD;
  if (c != p.COULEUR_LIGNE_OLD || facteur_change) {
    if (c != p.COULEUR_LIGNE_OLD) {
      p.COULEUR_LIGNE_OLD = c;
      CHANGE_NIVEAU();
    }
    p.FACTEUR_LIGNE_OLD = f;
    G.PLUME_BAISSEE = false;
    COMMANDE(".@" + GKSX_CAL_F_HML(std::max(0, ENTIER(7) * c + INDICE_EPAISSEUR(f * w))));
  }
  if (a.TYPE_LIGNE == p.TYPE_LIGNE_OLD && !facteur_change) return;
  p.TYPE_LIGNE_OLD = a.TYPE_LIGNE;
  const int n = std::clamp(a.NB_ELEMENT, 0, 10);
  if (n <= 1) return COMMANDE("-!");
  std::string d = "-";
  d += char(32 + n);
  for (int k = 1; k <= n; k += 2) {
    const float ex = -float(a.LG_ELEMENT_TRAIT[std::size_t(k)]) * f * w;
    const float ey = k == n ? 0.0f : float(a.LG_ELEMENT_TRAIT[std::size_t(k + 1)]) * f * w;
    for (const std::string& m : GKSX_CAL_F_DEPLACEMENT(PAS(ex), PAS(ey), G.PAS_MAX)) d += m;
  }
  d += "- ";
  // A definition longer than a record (dashes of more than 32767 steps)
  // goes out in pieces rather than beyond the buffer.
  if (int(d.size()) <= LONG_ENREG - 3)
    COMMANDE(d);
  else
    for (char ch : d) COMMANDE(std::string(1, ch));
}

void FX_ATTRIBUTS_CONTOUR() {
  PosteCAL& p = P();
  const int c = COULEUR_PRIM();
  if (c != p.COULEUR_REMPL_OLD) {
    CHANGE_NIVEAU();
    p.COULEUR_REMPL_OLD = c;
  }
  COMMANDE(".L" + GKSX_CAL_F_HML(c + 1));
}

void INIT_ATTRIBUTS_SORTIE_CAL() {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  if (a.STYLE == GKSDETA_MOD::STYLE_CREUX) {
    const bool une_plume = INDICE_EPAISSEUR(a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE) <= ENTIER(7);
    G.CAPA[4] = G.CAPA[6] = G.CAPA[8] = une_plume;
  }
  FX_CLIPPING();
}

// ---- primitives -------------------------------------------------------------------------------

void SEGMENT_CAL() {
  FX_ATTRIBUTS_LIGNE();
  float x[2], y[2];
  GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(x, y);
  float cx = x[1], cy = y[1];
  if (G.X_PLUME == x[1] && G.Y_PLUME == y[1]) {
    cx = x[0], cy = y[0];
  } else if (G.X_PLUME != x[0] || G.Y_PLUME != y[0]) {
    LEVER_SI_BAISSEE();
    DEPLACE_PLUME(x[0], y[0]);
  }
  G.X_PLUME = cx, G.Y_PLUME = cy;
  BAISSER_SI_LEVEE();
  DEPLACE_PLUME(cx, cy);
}

void TRACE_SEGMENT(float x1, float y1, float x2, float y2) {
  bool visible = false;
  C::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
  if (!visible) return;
  if (x1 != G.X_PLUME || y1 != G.Y_PLUME) {
    LEVER_SI_BAISSEE();
    DEPLACE_PLUME(x1, y1);
  }
  BAISSER_SI_LEVEE();
  G.X_PLUME = x2, G.Y_PLUME = y2;
  DEPLACE_PLUME(x2, y2);
}

void POLYLIGNE_POSTE(int ferme) { GKSMODS_MOD::GKSX_MODS_P_SEGMENTS_LIGNE(TRACE_SEGMENT, ferme != 0); }

void POLYLIGNE_CAL() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
  POLYLIGNE_POSTE(0);
}

void POLYGONE_CREUX_CAL() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_MARGE_TRAIT();
  GKSMODS_MOD::GKSX_MODS_P_CHAQUE_LIGNE(POLYLIGNE_POSTE, 1);
}

// A surface the plotter fills: the pen lifted at the start, each contour
// closed back to the surface's first vertex, ".L" with the colour after the
// first move and ".L" 0 at the end.
const GKSMODS_MOD::ActionsSommets SOMMETS_CAL = {
    LEVER_SI_BAISSEE,
    [](bool premier, float x, float y) {
      DEPLACE_PLUME(x, y);
      if (premier) {
        FX_ATTRIBUTS_CONTOUR();
        G.DEBUT_SURFACE = {x, y};
      }
    },
    [](float x, float y) { DEPLACE_PLUME(x, y); },
    [](bool, float x, float y) {
      const auto& S = G.DEBUT_SURFACE;
      if (x != S[0] || y != S[1]) DEPLACE_PLUME(S[0], S[1]);
    },
    [] {
      COMMANDE(".L" + GKSX_CAL_F_HML(0));
      G.X_PLUME = G.DEBUT_SURFACE[0], G.Y_PLUME = G.DEBUT_SURFACE[1];
    }};

void POLYGONE_DECOUPE_CAL() { GKSMODS_MOD::GKSX_MODS_P_SOMMETS(G.SOMMETS, SOMMETS_CAL); }

void MARQUE_POINT_CAL() {
  FX_ATTRIBUTS_LIGNE();
  GKSMODS_MOD::GKSX_MODS_P_CHAQUE_POINT([](float x, float y) {
    LEVER_SI_BAISSEE();
    if (x != G.X_PLUME || y != G.Y_PLUME) {
      G.X_PLUME = x, G.Y_PLUME = y;
      DEPLACE_PLUME(x, y);
    }
    BAISSE_PLUME();
    LEVE_PLUME();
  });
}

// ---- workstation ---------------------------------------------------------------------------------

// Reads one sub-file: count entries of `valeurs` integers each, handed to
// `definir` with their index (from `premier`).
void LIRE_SOUS_FICHIER(int k, int premier, int valeurs, void (*definir)(int, const std::array<int, 8>&)) {
  const GKSMODS_MOD::SousFichier f(k);
  if (!f.OUVERT()) return GKSMSG_MOD::P_ERREUR_GKS(-101);
  const int u = f.UNITE();
  for (int i = premier; i < premier + ENTIER(2); ++i) {
    std::array<int, 8> v{};
    GKSLIRP_MOD::Liste l(u);
    for (int j = 0; j < valeurs; ++j) l.entier(v[std::size_t(j)]);
    if (!l.ok()) {
      GKSMSG_MOD::P_ERREUR_GKS(-106);
      break;
    }
    definir(i, v);
  }
}

void OUVRIR_POSTE_CAL() {
  bool premier = false;
  if (GKSMODS_MOD::GKSX_MODS_F_PRENDRE_FENTE(G.POSTES, premier) == 0) return;
  PosteCAL& p = P();
  p.POS_BUFFER = 1;
  STOCKER(0x02);
  STOCKER(0x20);
  for (int h : HEADER) STOCKER(h + 32);
  STOCKER(0x03);
  for (int k = 0; k < 87; ++k) STOCKER(0x00);
  RESERVER(1);
  COMMANDE(".8");
  LIRE_SOUS_FICHIER(1, 1, 4, [](int i, const std::array<int, 8>& v) {
    COMMANDE(".C" + GKSX_CAL_F_HML(i) + GKSX_CAL_F_HL(v[0]) + GKSX_CAL_F_HL(v[1]) + GKSX_CAL_F_HL(v[2]) +
             GKSX_CAL_F_HL(v[3]));
  });
  LIRE_SOUS_FICHIER(2, 0, 8, [](int i, const std::array<int, 8>& v) {
    for (int j = 1; j <= ENTIER(7); ++j) {
      std::string h = ".H " + GKSX_CAL_F_HML(ENTIER(7) * i + j);
      h += char(32 + j);
      for (int x : v) h += char(32 + x);
      COMMANDE(h + "!!!!");
    }
  });
  if (const int v = ENTIER(6); v != 0) COMMANDE(std::string(".?") + char(32 + v / 16) + char(32 + v % 16));
  G.X_PAS = G.Y_PAS = 0;
  G.PAS_MAX = 32767;
  G.PLUME_BAISSEE = false;
  p.COULEUR_LIGNE_OLD = p.TYPE_LIGNE_OLD = -1;
  p.FACTEUR_LIGNE_OLD = 0;
  p.DECOUPE_OLD = {0, 0, 0, 0};
  G.X_PLUME = REEL(3), G.Y_PLUME = REEL(5);
  DEPLACE_PLUME(G.X_PLUME, G.Y_PLUME);
}

void FERMER_POSTE_CAL() {
  GKSMODS_MOD::GKSX_MODS_P_LIBERER_FENTE(G.POSTES);
  COMMANDE("!" + GKSX_CAL_F_HML(9999));
  COMMANDE("/");
  RESERVER(LONG_ENREG);
}

void QL_COULEUR_CAL(bool nombre) {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  const float c = i == 0 ? 1.0f : 0.0f;  // no colour table: black ink on white paper
  GKSX_NCOOR_P_FX_COULEUR_RVB(c, c, c);
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(ENTIER(2));
  if (nombre) GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(ENTIER(2) > 2 ? 1 : 0);
}

const GKSMODS_MOD::Routines ROUTINES = GKSMODS_MOD::GKSX_MODS_F_ROUTINES_TRACEUR(
    SEGMENT_CAL, POLYLIGNE_CAL, POLYGONE_CREUX_CAL, POLYGONE_DECOUPE_CAL, MARQUE_POINT_CAL, INIT_ATTRIBUTS_SORTIE_CAL);

const GKSMODS_MOD::Pilote PILOTE = {&G.POSTES,
                                    1,
                                    [] { QL_COULEUR_CAL(false); },
                                    OUVRIR_POSTE_CAL,
                                    FERMER_POSTE_CAL,
                                    nullptr,
                                    [] { QL_COULEUR_CAL(true); },
                                    nullptr,
                                    GKSX_CAL_P_PRIMITIVE,
                                    &G.CAPA};

}  // namespace

std::string GKSX_CAL_F_HML(int n) { return {char(32 + n / 9025), char(32 + (n % 9025) / 95), char(32 + n % 95)}; }

std::string GKSX_CAL_F_HL(int n) { return {char(32 + n / 95), char(32 + n % 95)}; }

std::vector<std::string> GKSX_CAL_F_DEPLACEMENT(int dx, int dy, int pas_max) {
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const int ax = std::abs(dx), ay = std::abs(dy);
  const int n = std::max(ax, ay) / std::max(pas_max, 1) + 1;
  const int qx = ax / n, qy = ay / n;
  int rx = ax % n, ry = ay % n;
  std::vector<std::string> m;
  for (int i = 1; i <= n; ++i) {
    int ex = 0, ey = 0;
    if (2 * rx > n - i && rx > 0) ex = 1, --rx;
    if (2 * ry > n - i && ry > 0) ey = 1, --ry;
    const int px = qx + ex, py = qy + ey;
    const int kx = CHIFFRES(px), ky = CHIFFRES(py);
    std::string s(1, char(32 + TAB[ky * sy + 3][kx * sx + 3]));
    s += GKSX_CAL_F_HML(px).substr(std::size_t(3 - kx));
    s += GKSX_CAL_F_HML(py).substr(std::size_t(3 - ky));
    m.push_back(s);
  }
  return m;
}

void GKSX_MODS_P_MODULE_SORTIE_CAL(std::int16_t*) {
  if (!G.CAPA_PRETE) {
    G.CAPA = CAPA_DEPART;
    G.CAPA_PRETE = true;
  }
  GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE);
}

void GKSX_CAL_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSCAL_MOD
