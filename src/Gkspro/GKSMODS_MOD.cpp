// GKSMODS_MOD: what the file and plotter drivers share (see the header).
#include "Gkspro/GKSMODS_MOD.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSOUTIT_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace GKSMODS_MOD {

using GKSNCOOR_MOD::GKSX_NCOOR_G;

void GKSX_MODS_P_SELECTE(Postes& p) {
  if (GKSX_NCOOR_G.CODE_FONCTION <= 0) return;
  const int id = GKSX_NCOOR_G.POSTE_COURANT;
  if (p.POSTE_COURANT == id) return;
  for (int k = 1; k <= p.NB_FENTES(); ++k)
    if (p.LISTE_POSTE[std::size_t(k)] == id) {
      p.INDICE_POSTE = k;
      break;
    }
  p.POSTE_COURANT = id;
}

int GKSX_MODS_F_PRENDRE_FENTE(Postes& p, bool& premier) {
  premier = p.PREMIER_APPEL;
  if (p.PREMIER_APPEL) {
    std::fill(p.LISTE_POSTE.begin(), p.LISTE_POSTE.end(), 0);
    p.POSTE_COURANT = 0;
    p.NB_POSTES = 0;
    p.PREMIER_APPEL = false;
  }
  if (p.NB_POSTES >= p.NB_FENTES()) {
    GKSMSG_MOD::P_ERREUR_GKS(42);
    return 0;
  }
  for (int k = 1; k <= p.NB_FENTES(); ++k)
    if (p.LISTE_POSTE[std::size_t(k)] == 0) {
      p.LISTE_POSTE[std::size_t(k)] = GKSX_NCOOR_G.POSTE_COURANT;
      p.INDICE_POSTE = k;
      ++p.NB_POSTES;
      return k;
    }
  return 0;
}

void GKSX_MODS_P_LIBERER_FENTE(Postes& p) {
  p.LISTE_POSTE[std::size_t(p.FENTE_COURANTE())] = 0;
  p.NB_POSTES = std::max(0, p.NB_POSTES - 1);
  p.POSTE_COURANT = 0;
}

void GKSX_MODS_P_MODULE_SORTIE(const Pilote& p) {
  using namespace GKSNCOOR_MOD;
  if (p.POSTES) GKSX_MODS_P_SELECTE(*p.POSTES);
  auto appeler = [](void (*r)()) {
    if (r) r();
  };
  switch (const int code = GKSX_NCOOR_G.CODE_FONCTION) {
    case FC_PRESENCE: GKSX_NCOOR_G.PARAM_ENTREE = 1; break;
    case FC_CLASSE: GKSX_NCOOR_G.PARAM_ENTREE = p.CLASSE; break;
    case FC_CATEGORIE: GKSX_NCOOR_G.PARAM_ENTREE = 2; break;
    case FC_COULEUR_PREDEFINIE: appeler(p.QL_COULEUR_PRED); break;
    case FC_OUVRIR: {
      const int ouverts = p.POSTES ? p.POSTES->NB_POSTES : 0;
      appeler(p.OUVRIR);
      const int e = GKSMSG_MOD::F_ERREUR_GKS();
      if (e != 0 && e != GKSMSG_MOD::ERR_AVERTISSEMENT_PILOTE) {
        if (p.POSTES && p.POSTES->NB_POSTES > ouverts) GKSX_MODS_P_LIBERER_FENTE(*p.POSTES);
        if (e != 42) appeler(p.ABANDONNER);
      }
      break;
    }
    case FC_FERMER: appeler(p.FERMER); break;
    case FC_EFFACER: appeler(p.EFFACER); break;
    case FC_QL_COULEUR: appeler(p.QL_COULEUR); break;
    case FC_FX_COULEUR: appeler(p.FX_COULEUR); break;
    default: GKSOUTIT_MOD::GKSX_OUTIS_P_PRIMITIVE_SOFT(code, p.PRIMITIVE, *p.CAPA); break;  // 4 to 9, 11
  }
}

void GKSX_MODS_P_CHAQUE_LIGNE(void (*tracer)(int), int argument) {
  int lignes = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_LIGNES(lignes);
  for (int l = 1; l <= lignes; ++l) {
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(l);
    tracer(argument);
  }
}

void GKSX_MODS_P_CHAQUE_POINT(void (*point)(float x, float y)) {
  int n = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  for (int i = 1; i <= n; ++i) {
    float x = 0, y = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, x, y);
    point(x, y);
  }
}

void GKSX_MODS_P_SEGMENTS_LIGNE(void (*tracer)(float x1, float y1, float x2, float y2), bool fermee) {
  int n = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  if (n < 1) return;
  float x0 = 0, y0 = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(1, x0, y0);
  float px = x0, py = y0;
  for (int i = 2; i <= n; ++i) {
    float qx = 0, qy = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, qx, qy);
    tracer(px, py, qx, qy);
    px = qx, py = qy;
  }
  if (fermee) tracer(px, py, x0, y0);
}

void GKSX_MODS_P_SOMMETS(Sommets& s, const ActionsSommets& a) {
  using namespace GKSNCOOR_MOD;
  int etape = 0;
  GKSX_NCOOR_P_QL_PARAM_ENTREE(etape);
  float x = 0, y = 0;
  if (etape >= SOMMETS_PREMIER && etape <= SOMMETS_FIN) GKSX_NCOOR_P_QL_COORD_PRIM_DC(x, y);
  auto& D = s.DERNIER_POINT;
  switch (etape) {
    case SOMMETS_DEBUT:
      if (a.DEBUT) a.DEBUT();
      break;
    case SOMMETS_PREMIER:
      if (s.NB_ARETES > 0) {
        a.FIN_CONTOUR(false, D[0], D[1]);
        s.NB_ARETES = 0;
        ++s.NB_CONTOURS;
      }
      D = {x, y};
      break;
    case SOMMETS_SUIVANT:
      if (x == D[0] && y == D[1]) break;
      if (s.NB_ARETES == 0) {
        a.PREMIERE_ARETE(s.NB_CONTOURS == -1, D[0], D[1]);
        if (s.NB_CONTOURS == -1) s.NB_CONTOURS = 0;
      }
      a.SOMMET(x, y);
      ++s.NB_ARETES;
      D = {x, y};
      break;
    case SOMMETS_FIN:
      if (s.NB_ARETES > 0) {
        if (x != D[0] || y != D[1]) a.SOMMET(x, y);
        a.FIN_CONTOUR(true, x, y);
        ++s.NB_CONTOURS;
      }
      if (s.NB_CONTOURS > 0) a.FIN_SURFACE();
      s.NB_ARETES = 0;
      s.NB_CONTOURS = -1;
      break;
    default: break;
  }
}

void GKSX_MODS_P_MARGE_TRAIT() {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  GKSCOORD_MOD::GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE,
                                                         a.FACTEUR_LIGNE * a.EPAISSEUR_NOMINALE);
}

GKSNCOOR_MOD::Capacites GKSX_MODS_F_CAPACITES(std::initializer_list<int> codes) {
  GKSNCOOR_MOD::Capacites c{};
  for (int k : codes) c[std::size_t(std::clamp(k, 0, 36))] = true;
  return c;
}

Routines GKSX_MODS_F_ROUTINES(std::initializer_list<std::pair<int, void (*)()>> r) {
  Routines t{};
  for (const auto& [code, routine] : r) t[std::size_t(std::clamp(code, 0, 36))] = routine;
  return t;
}

Routines GKSX_MODS_F_ROUTINES_TRACEUR(void (*segment)(), void (*ligne)(), void (*contours)(), void (*sommets)(),
                                      void (*points)(), void (*attributs)()) {
  using namespace GKSNCOOR_MOD;
  return GKSX_MODS_F_ROUTINES({{PR_SEGMENT, segment},
                               {PR_LIGNE, ligne},
                               {PR_LIGNE_EPAISSE, ligne},
                               {PR_LIGNE_STYLE, ligne},
                               {PR_LIGNE_STYLE_EPAISSE, ligne},
                               {PR_CONTOURS, contours},
                               {PR_CONTOURS_EPAIS, contours},
                               {PR_SOMMETS_PLEIN, sommets},
                               {PR_SOMMETS_MOTIF, sommets},
                               {PR_SOMMETS_HACHURE, sommets},
                               {PR_POINTS, points},
                               {PR_ATTRIBUTS, attributs}});
}

void GKSX_MODS_P_PRIMITIVE(const Routines& r, int code) {
  if (code >= 1 && code <= 36 && r[std::size_t(code)]) r[std::size_t(code)]();
}

int ENTIER(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.ENTIER_PILOTE[std::size_t(std::clamp(k, 0, 15))]; }
float REEL(int k) { return GKSPRED_MOD::GKSX_ATRPI_G.REEL_PILOTE[std::size_t(std::clamp(k, 0, 10))]; }

std::string CHAINE(int k) {
  std::string s = GKSPRED_MOD::GKSX_ATRPI_G.CHAINE_PILOTE[std::size_t(std::clamp(k, 0, 4))];
  const std::size_t fin = s.find_last_not_of(' ');
  s.resize(fin == std::string::npos ? 0 : fin + 1);
  return s;
}

int NINT(float v) { return GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(v); }

std::string FORMAT_LIGNE(const char* format, ...) {
  char b[64];
  std::va_list v;
  va_start(v, format);
  std::vsnprintf(b, sizeof b, format, v);
  va_end(v);
  return b;
}

int GKSX_MODS_F_COULEUR_PRIM() {
  const auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  return a.TAB_COULEUR_PRIM[std::size_t(std::clamp(a.NUM_COULEUR_PRIM, 0, 12))];
}

void ECRIRE_LIGNE(std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(GKSX_NCOOR_G.CONNEXION, ligne); }

}  // namespace GKSMODS_MOD

namespace GKSMODS_MOD {

std::FILE* GKSX_MODS_F_CREER_SPOOL(std::string_view prefixe, std::string& nom) {
  std::string rep;
  int lg = 0;
  GKSPRED_MOD::GKS_QL_REPERTOIRE_TEMP(rep, lg);
  rep.resize(std::size_t(std::clamp(lg - 1, 0, int(rep.size()))));
  std::string modele = rep + std::string(prefixe) + "XXXXXX";
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "w+");
  if (!f) {
    ::close(fd);
    ::unlink(modele.c_str());
    return nullptr;
  }
  nom = modele;
  return f;
}

void GKSX_MODS_P_ECRIRE_SPOOL(std::FILE* spool, std::string_view ligne) {
  std::fwrite(ligne.data(), 1, ligne.size(), spool);
  std::fputc('\n', spool);
}

void GKSX_MODS_P_FERMER_SPOOL(std::FILE*& spool, std::string& nom, bool copier) {
  if (!spool) return;
  if (copier) {
    std::rewind(spool);
    std::string l;
    for (int c; (c = std::fgetc(spool)) != EOF;) {
      if (c != '\n') {
        l += char(c);
        continue;
      }
      while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
      if (!l.empty()) ECRIRE_LIGNE(l);
      l.clear();
    }
  }
  std::fclose(spool);
  spool = nullptr;
  ::unlink(nom.c_str());
  nom.clear();
}

int GKSX_MODS_F_ARONDI_PLUME(float x, float s) {
  const float signe = x >= 0 ? 1.0f : -1.0f;
  // A point off any sheet (the infinite or undefined coordinates of a
  // structure of unbounded size) is held at the plotter's range.
  constexpr float LIMITE = 1.0e9f;
  float v = signe * x * s;
  if (!(std::fabs(v) <= LIMITE)) v = std::isnan(v) ? 0.0f : std::copysign(LIMITE, v);
  const int n = int(v / 32767.0f + 1.0f);
  const int r = n * NINT(v / float(n));
  const int w = NINT(v - float(r));
  return int(signe) * (w + r);
}

std::vector<std::array<int, 2>> GKSX_MODS_F_PAS_PLUME(int dx, int dy) {
  const int ax = std::abs(dx), ay = std::abs(dy);
  const int n = std::max(ax, ay) / 32767 + 1;
  const int qx = ax / n, qy = ay / n;
  int rx = ax - n * qx, ry = ay - n * qy;
  std::vector<std::array<int, 2>> pas;
  for (int i = 1; i <= n; ++i) {
    int px = qx, py = qy;
    if (n - i < 2 * rx && rx > 0) ++px, --rx;
    if (n - i < 2 * ry && ry > 0) ++py, --ry;
    pas.push_back({dx < 0 ? -px : px, dy < 0 ? -py : py});
  }
  return pas;
}

void GKSX_MODS_P_SEGMENT_PLUME(Plume& p, Deplacer deplacer) {
  float x[2], y[2];
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(x, y);
  if (p.X_COURANT == x[1] && p.Y_COURANT == y[1]) {
    p.X_COURANT = x[0], p.Y_COURANT = y[0];
    deplacer(x[0], y[0]);
    return;
  }
  if (p.X_COURANT != x[0] || p.Y_COURANT != y[0]) {
    p.COMMANDE = 'U';
    deplacer(x[0], y[0]);
    p.COMMANDE = 'D';
  }
  p.X_COURANT = x[1], p.Y_COURANT = y[1];
  deplacer(x[1], y[1]);
}

void GKSX_MODS_P_MARQUES_PLUME(Plume& p, Deplacer deplacer) {
  int n = 0;
  GKSCOORD_MOD::GKSX_COORD_P_QUEL_NOMBRE_POINTS(n);
  const float x0 = p.X_COURANT, y0 = p.Y_COURANT;
  float x = x0, y = y0;
  for (int i = 1; i <= n; ++i) {
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(i, x, y);
    if (x == x0 && y == y0) continue;
    p.COMMANDE = 'U';
    deplacer(x, y);
    p.COMMANDE = 'D';
    deplacer(x, y);
  }
  if (n > 0) p.X_COURANT = x, p.Y_COURANT = y;
}

SousFichier::SousFichier(int k) {
  int statut = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(GKSPRED_MOD::UNITE_SOUS_FIC_PILOTE, unite_);
  GKSPRED_MOD::GKSX_PRED_P_OUVRIR_SOUS_FIC_PILOTE(unite_, CHAINE(k), "", statut);
  ouvert_ = statut == 0;
}

SousFichier::~SousFichier() {
  if (ouvert_) UNITES_MOD::FERMER(unite_);
}

int GKSX_MODS_F_CHARGE_COULEUR(CouleursPlumes& c, int fente, int index, int& r, int& v, int& b) {
  const SousFichier f(1);
  if (!f.OUVERT()) return -101;
  const int u = f.UNITE();
  CouleursPlumes::Table& t = c.T[std::size_t(std::clamp(fente, 1, int(c.T.size()) - 1))];
  const int nb = std::clamp(ENTIER(2), 1, 16);
  const int fin = index < 0 ? nb - 1 : index;
  int resultat = 0;
  for (int i = 0; i <= fin; ++i) {
    int e[4] = {};
    float ep = 0;
    GKSLIRP_MOD::Liste l(u);
    l.entier(e[0]).entier(e[1]).entier(e[2]).entier(e[3]).reel(ep);
    if (!l.ok()) {
      resultat = -106;
      break;
    }
    if (index >= 0 && i < index) continue;
    for (int k = 0; k < 4; ++k) {
      const int haut = k < 3 ? 255 : c.PLUME_MAX;
      if (e[k] < 0 || e[k] > haut) resultat = -106;
      e[k] = std::clamp(e[k], 0, haut);
    }
    if (ep < 0) {
      ep = 0.0005f;
      resultat = -106;
    }
    if (index >= 0) {
      r = e[0], v = e[1], b = e[2];
      break;
    }
    const std::size_t s = std::size_t(i);
    t.ROUGE_E[s] = e[0], t.VERT_E[s] = e[1], t.BLEU_E[s] = e[2];
    t.PLUME[s] = e[3];
    t.EPAISSEUR[s] = ep;
    if (i < 16) {
      t.ROUGE[s] = float(e[0]) / 255.0f, t.VERT[s] = float(e[1]) / 255.0f, t.BLEU[s] = float(e[2]) / 255.0f;
      t.ENTREE[s] = i;
    }
  }
  return resultat;
}

void GKSX_MODS_P_COULEUR_PROCHE(CouleursPlumes& c, int fente, int index, float r, float v, float b) {
  CouleursPlumes::Table& t = c.T[std::size_t(std::clamp(fente, 1, int(c.T.size()) - 1))];
  const std::size_t i = std::size_t(std::clamp(index, 0, 15));
  auto d = [&](int e) {
    const std::size_t s = std::size_t(e);
    const float dr = r - float(t.ROUGE_E[s]) / 255.0f, dv = v - float(t.VERT_E[s]) / 255.0f,
                db = b - float(t.BLEU_E[s]) / 255.0f;
    return dr * dr + dv * dv + db * db;
  };
  float meilleur = d(0);
  t.ENTREE[i] = 0;
  for (int e = 0; e < std::clamp(ENTIER(2), 1, 16); ++e)
    if (d(e) < meilleur) {
      t.ENTREE[i] = e;
      t.EPAISSEUR[i] = t.EPAISSEUR[std::size_t(e)];
      meilleur = d(e);
    }
}

void GKSX_MODS_P_FX_COULEUR_PLUME(CouleursPlumes& c, int fente) {
  int i = 0, genre = 0;
  float r = 0, v = 0, b = 0;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_RVB(r, v, b);
  if (i < 0 || i > 15) return;
  CouleursPlumes::Table& t = c.T[std::size_t(std::clamp(fente, 1, int(c.T.size()) - 1))];
  t.ROUGE[std::size_t(i)] = r, t.VERT[std::size_t(i)] = v, t.BLEU[std::size_t(i)] = b;
  GKSX_MODS_P_COULEUR_PROCHE(c, fente, i, r, v, b);
}

void GKSX_MODS_P_QL_COULEUR_PLUME(const CouleursPlumes& c, int fente) {
  int i = 0, genre = 0;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  const CouleursPlumes::Table& t = c.T[std::size_t(std::clamp(fente, 1, int(c.T.size()) - 1))];
  const std::size_t k = std::size_t(std::clamp(i, 0, 15));
  if (genre == 0) {
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_RVB(t.ROUGE[k], t.VERT[k], t.BLEU[k]);
  } else {
    const std::size_t e = std::size_t(std::clamp(t.ENTREE[k], 0, 31));
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_RVB(float(t.ROUGE_E[e]) / 255.0f, float(t.VERT_E[e]) / 255.0f,
                                              float(t.BLEU_E[e]) / 255.0f);
  }
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_NOMBRE(ENTIER(2));
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(ENTIER(2) > 2 ? 1 : 0);
}

void GKSX_MODS_P_QL_COULEUR_PRED_PLUME(CouleursPlumes& c, int fente) {
  int i = 0, genre = 0, r = 0, v = 0, b = 0;
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_COULEUR_INDEX(i, genre);
  if (const int e = GKSX_MODS_F_CHARGE_COULEUR(c, fente, std::max(i, 0), r, v, b); e != 0) {
    GKSMSG_MOD::P_ERREUR_GKS(e);
    return;
  }
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_COULEUR_RVB(float(r) / 255.0f, float(v) / 255.0f, float(b) / 255.0f);
}

}  // namespace GKSMODS_MOD
