// GKSDXF_MOD: the DXF driver (see the header).
#include "Gkspro/GKSDXF_MOD.hpp"

#include <algorithm>
#include <iostream>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMODUL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPRED1_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSDXF_MOD {

TableDXF GKSX_DXF_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSMODS_MOD::CHAINE;
using GKSMODS_MOD::ENTIER;
using GKSMODS_MOD::REEL;
namespace C = GKSCOORD_MOD;
TableDXF& G = GKSX_DXF_G;

const Capacites CAPA = GKSMODS_MOD::GKSX_MODS_F_CAPACITES({1, 3, 4, 5, 6, 7, 8, 12, 13, 20, 21});

constexpr std::array<const char*, 9> NOM_DEFAUT = {"",          "LIGNE-x-x", "CONTO-x-x", "PLEIN-x-x", "MOTIF-x-x",
                                                   "HACHU-x-x", "TEXTE-x-x", "MARQU-x-x", "TOUT--x-x"};
constexpr std::array<const char*, 9> CODE_TYPE = {"", "LI", "CO", "PL", "MO", "HA", "TE", "MA", "TO"};

int UNITE_SOUS_FIC() {
  int u = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_SOUS_FIC_PILOTE, u);
  return u;
}

// The header and tables go to the file; the entities to the spool when there is one.
void SORTIE(std::string_view l) { GKSMODS_MOD::ECRIRE_LIGNE(l); }
void ENTITE(std::string_view l) {
  if (G.SPOOL) {
    GKSMODS_MOD::GKSX_MODS_P_ECRIRE_SPOOL(G.SPOOL, l);
  } else {
    GKSMODS_MOD::ECRIRE_LIGNE(l);
  }
}
using Ecrire = void (*)(std::string_view);

void LIGNES(Ecrire e, std::initializer_list<std::string_view> l) {
  for (std::string_view s : l) e(s);
}

// The driver's integer layout: 1 to 4 digits, asterisks beyond.
std::string ENTIER_DXF(int v) { return v < 0 || v >= 10000 ? std::string("****") : std::to_string(v); }

std::string NOM_TYPE_LIGNE(int t) { return "LT" + std::to_string(t); }

// ---- layers -------------------------------------------------------------------------

void INIT_CALQUE(int k) {
  const int n = G.NB_CALQ;
  if (G.CALQ_DEBUT[std::size_t(k)] == 0) G.CALQ_DEBUT[std::size_t(k)] = n;
  const Calque& c = G.CALQUES[std::size_t(n)];
  if (c.COUL == -1 && c.PARAM == -1) G.CALQ_FIN[std::size_t(k)] = n;
}

bool AJOUTER_CALQUE(std::string nom, int type, int coul, int param) {
  if (G.NB_CALQ >= MAX_CALQUES) return false;
  Calque& c = G.CALQUES[std::size_t(++G.NB_CALQ)];
  if (nom.size() > 15) nom.resize(15);
  const std::size_t fin = nom.find_last_not_of(' ');
  nom.resize(fin == std::string::npos ? 0 : fin + 1);
  c = Calque{nom, type, coul, param};
  return true;
}

void CHARGER_CALQUES() {
  G.CALQ_DEBUT.fill(0);
  G.CALQ_FIN.fill(0);
  G.NB_CALQ = 0;
  const int u = UNITE_SOUS_FIC();
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, CHAINE(2), "", statut);
  if (statut != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-103);
    for (int k = 1; k <= 7; ++k)
      if (AJOUTER_CALQUE(NOM_DEFAUT[std::size_t(k)], k, -1, -1)) INIT_CALQUE(k);
    return;
  }
  for (;;) {
    std::string nom, genre;
    int coul = 0, param = 0;
    GKSLIRP_MOD::Liste l(u);
    l.texte(nom, 15).texte(genre, 15).entier(coul).entier(param);
    if (!l.ok()) break;
    int type = 0;
    for (int k = 1; k <= 8; ++k)
      if (genre.compare(0, 2, CODE_TYPE[std::size_t(k)]) == 0) type = k;
    if (type == 0) {
      GKSMSG_MOD::P_ERREUR_GKS(-108);
      continue;
    }
    if (AJOUTER_CALQUE(nom, type, coul, param)) INIT_CALQUE(type);
  }
  UNITES_MOD::FERMER(u);
  // The catch-all of every kind, last of the table (an entry kept for it).
  if (G.CALQ_FIN[8] == 0) {
    G.NB_CALQ = std::min(G.NB_CALQ, MAX_CALQUES - 1);
    if (AJOUTER_CALQUE(NOM_DEFAUT[8], 8, -1, -1)) INIT_CALQUE(8);
  }
  for (int k = 1; k <= 7; ++k)
    if (G.CALQ_FIN[std::size_t(k)] == 0) G.CALQ_FIN[std::size_t(k)] = G.CALQ_FIN[8];
}

int PARAM_TYPE(int k) {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  switch (k) {
    case 1:
    case 2: return a.TYPE_LIGNE;
    case 4:
    case 5: return a.INDEX_STYLE;
    case 6: return a.POLICE;
    case 7: return a.TYPE_MARQUE;
    default: return -1;
  }
}

int COULEUR_PRIM() { return GKSMODS_MOD::GKSX_MODS_F_COULEUR_PRIM(); }

void FX_CALQUE() {
  const int k = G.TYPE_PRIM, c = COULEUR_PRIM(), p = PARAM_TYPE(k);
  const int d = G.CALQ_DEBUT[std::size_t(k)], f = G.CALQ_FIN[std::size_t(k)];
  if (d > 0)
    for (int j = d; j <= f; ++j) {
      const Calque& l = G.CALQUES[std::size_t(j)];
      if (l.TYPE == k && (l.COUL == c || l.COUL == -1) && (l.PARAM == p || l.PARAM == -1)) {
        G.CALQ_COURANT = j;
        return;
      }
    }
  G.CALQ_COURANT = std::max(G.NB_CALQ, 1);
}

const std::string& NOM_CALQUE() { return G.CALQUES[std::size_t(std::clamp(G.CALQ_COURANT, 1, MAX_CALQUES))].NOM; }

// ---- entities -----------------------------------------------------------------------

void FX_CLIPPING() {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  C::GKSX_COORD_P_QUEL_DECOUPAGE_DC(xmin, xmax, ymin, ymax);
  G.X_MIN_CLIP = std::min(G.X_MIN_CLIP, xmin);
  G.Y_MIN_CLIP = std::min(G.Y_MIN_CLIP, ymin);
  G.X_MAX_CLIP = std::max(G.X_MAX_CLIP, xmax);
  G.Y_MAX_CLIP = std::max(G.Y_MAX_CLIP, ymax);
}

void FX_ATTRIBUTS_LIGNE() {
  FX_CLIPPING();
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  ENTITE("62");
  ENTITE(ENTIER_DXF(COULEUR_PRIM()));
  const std::string e = GKSX_DXF_F_REEL(a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE);
  LIGNES(ENTITE, {"40", e, "41", e, "6"});
  ENTITE(NOM_TYPE_LIGNE(a.TYPE_LIGNE));
}

void FX_ATTRIBUTS_CONTOUR() {
  if (GKSDETA_MOD::GKSX_ATRES_G.STYLE == GKSDETA_MOD::STYLE_CREUX) return FX_ATTRIBUTS_LIGNE();
  FX_CLIPPING();
  ENTITE("62");
  ENTITE(ENTIER_DXF(COULEUR_PRIM()));
}

void DEBUT_POLYLIGNE(int ferme) {
  FX_CALQUE();
  LIGNES(ENTITE, {"0", "POLYLINE", "8", NOM_CALQUE(), "66", "1", "70", ferme ? "1" : "0"});
  if (ferme)
    FX_ATTRIBUTS_CONTOUR();
  else
    FX_ATTRIBUTS_LIGNE();
}

void POINT_DXF(float x, float y) {
  LIGNES(ENTITE,
         {"0", "VERTEX", "8", NOM_CALQUE(), "10", GKSX_DXF_F_REEL(x + REEL(3)), "20", GKSX_DXF_F_REEL(y + REEL(5))});
}

void FIN_POLYLIGNE() { LIGNES(ENTITE, {"0", "SEQEND"}); }

void POLYLIGNE_POSTE(int ferme) {
  int n = 0;
  C::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  if (n < 2) return;
  float px = 0, py = 0, lx = 0, ly = 0;
  C::GKSX_COORD_P_QUEL_POINT(1, px, py);
  bool ecrit = false;
  for (int i = 2; i <= n; ++i) {
    float qx = 0, qy = 0;
    C::GKSX_COORD_P_QUEL_POINT(i, qx, qy);
    float x1 = px, y1 = py, x2 = qx, y2 = qy;
    bool visible = false;
    C::GKSX_COORD_P_DECOUPER_SEGMENT(x1, y1, x2, y2, visible);
    if (visible) {
      if (!G.POLYLIGNE_OUVERTE) {
        DEBUT_POLYLIGNE(ferme);
        G.POLYLIGNE_OUVERTE = true;
        POINT_DXF(x1, y1);
      } else if (x1 != lx || y1 != ly) {
        FIN_POLYLIGNE();
        DEBUT_POLYLIGNE(ferme);
        POINT_DXF(x1, y1);
      }
      POINT_DXF(x2, y2);
      lx = x2, ly = y2;
      ecrit = true;
    }
    px = qx, py = qy;
  }
  if (ecrit) {
    FIN_POLYLIGNE();
    G.POLYLIGNE_OUVERTE = false;
  }
}

void SEGMENT_DXF() {
  float x[2], y[2];
  GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(x, y);
  DEBUT_POLYLIGNE(0);
  POINT_DXF(x[0], y[0]);
  POINT_DXF(x[1], y[1]);
  FIN_POLYLIGNE();
}

void POLYGONE_CREUX_DXF() { GKSMODS_MOD::GKSX_MODS_P_CHAQUE_LIGNE(POLYLIGNE_POSTE, 1); }

void POLYGONE_DECOUPE_DXF() {
  int etape = 0;
  GKSX_NCOOR_P_QL_PARAM_ENTREE(etape);
  float x = 0, y = 0;
  int& N = G.NB_POINTS_DECOUPE;
  auto& Q = G.POINT_DECOUPE;
  switch (etape) {
    case SOMMETS_PREMIER:
      GKSX_NCOOR_P_QL_COORD_PRIM_DC(x, y);
      if (N > 0) {
        POINT_DXF(Q[0], Q[1]);
        FIN_POLYLIGNE();
        N = -1;
      }
      Q = {x, y};
      break;
    case SOMMETS_SUIVANT:
      GKSX_NCOOR_P_QL_COORD_PRIM_DC(x, y);
      if (x == Q[0] && y == Q[1]) break;
      if (N < 0) {
        DEBUT_POLYLIGNE(1);
        N = 0;
      }
      POINT_DXF(Q[0], Q[1]);
      ++N;
      Q = {x, y};
      break;
    case SOMMETS_FIN:
      if (N > 0) {
        POINT_DXF(Q[0], Q[1]);
        FIN_POLYLIGNE();
      }
      N = -2;
      break;
    default: break;
  }
}

void MARQUE_POINT_DXF() {
  FX_CLIPPING();
  FX_CALQUE();
  GKSMODS_MOD::GKSX_MODS_P_CHAQUE_POINT([](float x, float y) {
    LIGNES(ENTITE,
           {"0", "POINT", "8", NOM_CALQUE(), "10", GKSX_DXF_F_REEL(x + REEL(3)), "20", GKSX_DXF_F_REEL(y + REEL(5))});
  });
}

void INIT_ATTRIBUTS_SORTIE_DXF() {
  switch (GKSX_NCOOR_G.CODE_FONCTION) {
    case FC_TEXTE: G.TYPE_PRIM = 6; return;
    case FC_POLYMARQUE: G.TYPE_PRIM = 7; return;
    case FC_POLYLIGNE: G.TYPE_PRIM = 1; return;
    default: break;
  }
  const int s = GKSDETA_MOD::GKSX_ATRES_G.STYLE;
  if (s >= 0 && s <= 3)
    G.TYPE_PRIM = s + 2;
  else
    std::cout << " Erreur: P_INIT_ATTRIBUTS_SORTIE_DXF\n";
}

// ---- header and tables ----------------------------------------------------------------

void ECRIRE_TYPE_LIGNE(int t, int n, const std::array<int, 11>& pas) {
  const std::string nom = NOM_TYPE_LIGNE(t);
  LIGNES(SORTIE, {"0", "LTYPE", "2", nom, "70", "64", "3", nom, "72", "65", "73"});
  if (n < 2) return LIGNES(SORTIE, {"0", "40", "0.0"});
  SORTIE(ENTIER_DXF(n));
  float total = 0;
  for (int i = 1; i <= n; ++i) total += float(pas[std::size_t(i)]) * 0.001f;
  SORTIE("40");
  SORTIE(GKSX_DXF_F_REEL(total));
  for (int i = 1; i <= n; ++i) {
    SORTIE("49");
    SORTIE(GKSX_DXF_F_REEL(float(pas[std::size_t(i)]) * 0.001f * (i % 2 == 1 ? 1.0f : -1.0f)));
  }
}

void ECRIRE_HEADER() {
  const int u = UNITE_SOUS_FIC();
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, CHAINE(1), "", statut);
  if (statut != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(-100);
    return;
  }
  const bool direct = G.SPOOL == nullptr;
  std::string l;
  int ier = 0;
  for (;;) {
    UNITES_MOD::LIRE_LIGNE(u, l, ier);
    if (ier != 0) break;
    if (l.size() > 20) l.resize(20);
    if (!l.empty() && l[0] == '?') {
      if (l.size() < 2 || (l[1] != 'X' && l[1] != 'Y')) continue;
      const bool mini = l.size() >= 3 && l[2] == 'm';
      float v = 0;
      if (l[1] == 'X')
        v = direct ? (mini ? REEL(3) : REEL(4)) : (mini ? G.X_MIN_CLIP : G.X_MAX_CLIP);
      else
        v = direct ? (mini ? REEL(5) : REEL(6)) : (mini ? G.Y_MIN_CLIP : G.Y_MAX_CLIP);
      SORTIE(GKSX_DXF_F_REEL(v));
      continue;
    }
    const std::size_t fin = l.find_last_not_of(' ');
    l.resize(fin == std::string::npos ? 0 : fin + 1);
    SORTIE(l);
  }
  UNITES_MOD::FERMER(u);
  // Line types: the four predefined ones, then the user types of the line-style file.
  int type = 1, nb_types = 4, n = 0;
  std::array<int, 11> pas{};
  GKSPRED1_MOD::GKSX_PRED_P_QL_REPRESENTATION_LIGNE(type, nb_types, n, pas);
  const int nb = std::max(nb_types, 4);
  SORTIE(ENTIER_DXF(nb));
  ECRIRE_TYPE_LIGNE(1, n, pas);
  for (int t = 2; t <= 4; ++t) {
    type = t;
    GKSPRED1_MOD::GKSX_PRED_P_QL_REPRESENTATION_LIGNE(type, nb_types, n, pas);
    ECRIRE_TYPE_LIGNE(t, n, pas);
  }
  for (int t = -1; t >= 4 - nb; --t) {
    type = t;
    GKSPRED1_MOD::GKSX_PRED_P_QL_REPRESENTATION_LIGNE(type, nb_types, n, pas);
    ECRIRE_TYPE_LIGNE(t, type == t ? n : 1, pas);
  }
  // Layers: every one the table holds, counted.
  LIGNES(SORTIE, {"0", "ENDTAB", "0", "TABLE", "2", "LAYER", "70"});
  SORTIE(ENTIER_DXF(G.NB_CALQ));
  for (int j = 1; j <= G.NB_CALQ; ++j) {
    LIGNES(SORTIE, {"0", "LAYER", "2"});
    SORTIE(G.CALQUES[std::size_t(j)].NOM);
    LIGNES(SORTIE, {"70", "0", "62", "1", "6", "LT1"});
  }
  LIGNES(SORTIE, {"0",  "ENDTAB",   "0",  "TABLE", "2",  "STYLE", "70", "1",   "0",  "STYLE",
                  "2",  "STANDARD", "70", "0",     "40", "0.0",   "41", "1.0", "50", "0.0",
                  "71", "0",        "42", "3.5",   "3",  "txt",   "4",  "txt", "0",  "ENDTAB"});
  for (const char* t : {"VIEW", "UCS"}) LIGNES(SORTIE, {"0", "TABLE", "2", t, "70", "0", "0", "ENDTAB"});
  LIGNES(SORTIE, {"0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
}

void FERMER_SPOOL(bool copier) { GKSMODS_MOD::GKSX_MODS_P_FERMER_SPOOL(G.SPOOL, G.NOM_SPOOL, copier); }

bool CREER_SPOOL() {
  G.SPOOL = GKSMODS_MOD::GKSX_MODS_F_CREER_SPOOL("GKS_dxf" + std::to_string(G.POSTES.INDICE_POSTE) + "_", G.NOM_SPOOL);
  return G.SPOOL != nullptr;
}

void OUVRIR_POSTE_DXF() {
  if (G.PREMIER_APPEL) {
    G.PREMIER_APPEL = false;
    G.FORMAT_REEL = {std::clamp(ENTIER(5), 1, 20), std::clamp(ENTIER(6), 0, 9)};
    CHARGER_CALQUES();
  }
  bool premier = false;
  if (GKSMODS_MOD::GKSX_MODS_F_PRENDRE_FENTE(G.POSTES, premier) == 0) return;
  FERMER_SPOOL(false);
  if (CREER_SPOOL()) {
    const int u = UNITE_SOUS_FIC();
    int statut = 0;
    GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(u, CHAINE(1), "", statut);
    if (statut != 0)
      GKSMSG_MOD::P_ERREUR_GKS(-100);
    else
      UNITES_MOD::FERMER(u);
  } else {
    ECRIRE_HEADER();
  }
  G.POLYLIGNE_OUVERTE = false;
  G.X_MIN_CLIP = REEL(4), G.X_MAX_CLIP = REEL(3), G.Y_MIN_CLIP = REEL(6), G.Y_MAX_CLIP = REEL(5);
}

void FERMER_POSTE_DXF() {
  GKSMODS_MOD::GKSX_MODS_P_LIBERER_FENTE(G.POSTES);
  if (G.SPOOL) {
    ECRIRE_HEADER();
    FERMER_SPOOL(true);
  }
  LIGNES(SORTIE, {"0", "ENDSEC", "0", "EOF"});
}

void QL_COULEUR_DXF(bool nombre) {
  int i = 0, genre = 0;
  GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  // No colour table: the colour numbers are DXF's own; black on white is answered.
  const float c = i == 0 ? 1.0f : 0.0f;
  GKSX_NCOOR_P_FX_COULEUR_RVB(c, c, c);
  GKSX_NCOOR_P_FX_COULEUR_NOMBRE(ENTIER(2));
  if (nombre) GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(ENTIER(2) > 2 ? 1 : 0);
}

}  // namespace

std::string GKSX_DXF_F_REEL(float v) {
  const int w = G.FORMAT_REEL[0], d = G.FORMAT_REEL[1];
  char b[64];
  const int n = std::snprintf(b, sizeof b, "%*.*f", w, d, double(v));
  std::string s = n > w || n < 0 ? std::string(std::size_t(w), '*') : std::string(b);
  const std::size_t debut = s.find_first_not_of(' ');
  return debut == std::string::npos ? s : s.substr(debut);
}

namespace {
const GKSMODS_MOD::Routines ROUTINES =
    GKSMODS_MOD::GKSX_MODS_F_ROUTINES({{PR_SEGMENT, SEGMENT_DXF},
                                       {PR_LIGNE, [] { POLYLIGNE_POSTE(0); }},
                                       {PR_LIGNE_EPAISSE, [] { POLYLIGNE_POSTE(0); }},
                                       {PR_LIGNE_STYLE, [] { POLYLIGNE_POSTE(0); }},
                                       {PR_LIGNE_STYLE_EPAISSE, [] { POLYLIGNE_POSTE(0); }},
                                       {PR_CONTOURS, POLYGONE_CREUX_DXF},
                                       {PR_CONTOURS_EPAIS, POLYGONE_CREUX_DXF},
                                       {PR_SOMMETS_PLEIN, POLYGONE_DECOUPE_DXF},
                                       {PR_SOMMETS_MOTIF, POLYGONE_DECOUPE_DXF},
                                       {PR_POINTS, MARQUE_POINT_DXF},
                                       {PR_ATTRIBUTS, INIT_ATTRIBUTS_SORTIE_DXF}});
const GKSMODS_MOD::Pilote PILOTE = {&G.POSTES,
                                    1,
                                    [] { QL_COULEUR_DXF(false); },
                                    OUVRIR_POSTE_DXF,
                                    FERMER_POSTE_DXF,
                                    nullptr,
                                    [] { QL_COULEUR_DXF(true); },
                                    nullptr,
                                    GKSX_DXF_P_PRIMITIVE,
                                    &CAPA,
                                    [] { FERMER_SPOOL(false); }};
}  // namespace

void GKSX_MODS_P_MODULE_SORTIE_DXF(std::int16_t*) { GKSMODS_MOD::GKSX_MODS_P_MODULE_SORTIE(PILOTE); }

void GKSX_DXF_P_PRIMITIVE(int& code) { GKSMODS_MOD::GKSX_MODS_P_PRIMITIVE(ROUTINES, code); }

}  // namespace GKSDXF_MOD
