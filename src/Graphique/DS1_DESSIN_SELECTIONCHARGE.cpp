// The load drawing: node loads, support displacements, bar loads, labels
// and prestress.
#include "Graphique/DS1_DESSIN_SELECTIONCHARGE.hpp"
#include "Base/QOR_TYPE_PB.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Graphique/DS1_DESSIN_FLECHEVECTEUR.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace {

enum class Genre { NOEUD, APPUI, BARRE };

const double DECAL_LABEL_Y = double(1.1f);
const double IDENTITE[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// State of one call.
struct Appel {
  DS1_CONTEXTE_CHARGES& ctx;
  DS1_SORTIE_DESSIN& s;
  int IMODE, ICOMP, IVAL;
  double XMIN = 0, YMIN = 0, XMAX = 0, YMAX = 0;
  double LTETE = 0, WCAR = 0, HCAR = 0;
  int d = 2;     // coordinates of a point and components of a vector
  int NDL = 3;
  int IRES = 0;
  // The pass in value-text mode after a drawing pass.
  bool valeurs() const { return IVAL != 0 && IMODE == 0; }
};

double NORME(const double* v, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

// Raises slot s (1-based) by m and fixes its coefficient when still 0.
double ECHELLE(Appel& a, int s, double m, bool fixer) {
  double& rmx = a.ctx.RMX[s - 1];
  rmx = std::max(rmx, m);
  double& cf = a.ctx.CFP[s - 1];
  if (cf == 0 && fixer) cf = a.s.COEFFICIENT_ECHELLE(rmx, a.ctx.TLE[s - 1]);
  return cf;
}

// Internal numbers of the objects of the instruction, in order, those
// outside the drawn selection left out.
std::vector<int> OBJETS(const Appel& a, Genre g, int NLIST, const double* XLIST) {
  const DS1_CONTEXTE_CHARGES& c = a.ctx;
  const std::span<const std::int32_t> mots = g == Genre::NOEUD ? c.NOEUDS : g == Genre::APPUI ? c.APPUIS : c.BARRES;
  auto retenu = [&](int i) {
    if (i < 1 || std::size_t(i) > mots.size() || mots[std::size_t(i - 1)] < 0) return false;
    if (g != Genre::APPUI) return true;
    if (std::size_t(i) > c.NOEUD_APPUI.size()) return false;
    const int n = c.NOEUD_APPUI[std::size_t(i - 1)];
    return n > 0 && std::size_t(n) <= c.NOEUDS.size() && c.NOEUDS[std::size_t(n - 1)] >= 0;
  };
  std::vector<int> objets;
  if (NLIST == -1) {
    for (int i = 1; i <= int(mots.size()); ++i)
      if (retenu(i)) objets.push_back(i);
    return objets;
  }
  for (int k = 0; k < NLIST; ++k) {
    const auto ext = std::int32_t(XLIST[k]);
    std::int32_t i = 0;
    if (g == Genre::NOEUD)
      MDL_NOEUD_RECHERCHE_NUM_INT(ext, i);
    else if (g == Genre::APPUI)
      MDL_APPUI_RECHERCHE_NUM_INT(ext, i);
    else
      MDL_BARRE_RECHERCHE_NUM_INT(ext, i);
    if (i != 0 && retenu(i)) objets.push_back(i);
  }
  return objets;
}

// Coordinates of internal node n, d values (a grid's third 0).
std::array<double, 3> COORD_NOEUD(Appel& a, int n) {
  std::array<double, 3> x{};
  int ier = 0;
  const std::size_t nc = a.ctx.ITYPE == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(0, n, std::span(x).first(nc), a.ctx.WB, a.ctx.KB, ier);
  return x;
}

// An arrow call and its value pass; true on a search hit.
bool FLECHE(Appel& a, int genre, int decomp, int repere, double coef, int npt, const double* X,
            const double* V, const double* RE, bool valeurs = true) {
  int ires = 0;
  DS1_DESSIN_FLECHEVECTEUR(a.s, a.IMODE, a.ctx.ITYPE, genre, decomp, repere, coef, npt, X, V, RE, a.XMIN, a.YMIN,
                           a.XMAX, a.YMAX, a.HCAR, ires);
  if (ires == 1) return a.IRES = 1, true;
  if (valeurs && a.valeurs())
    DS1_DESSIN_FLECHEVECTEUR(a.s, 3, a.ctx.ITYPE, genre, decomp, repere, coef, npt, X, V, RE, a.XMIN, a.YMIN,
                             a.XMAX, a.YMAX, a.HCAR, ires);
  return false;
}

// A plane-frame couple at a structure point; true on a search hit.
bool COUPLE(Appel& a, const double* X, double valeur) {
  double pc[2];
  a.s.PROJETER(QOR_TYPE_PB::PB_PLAN, X, true, pc[0], pc[1]);
  int ires = 0;
  DS1_DESSIN_MARQUECOUPLE(a.s, a.IMODE, 4 * a.LTETE, pc, valeur, a.XMIN, a.YMIN, a.XMAX, a.YMAX, ires);
  if (ires == 1) return a.IRES = 1, true;
  if (a.valeurs()) DS1_DESSIN_MARQUECOUPLE(a.s, 3, 4 * a.LTETE, pc, valeur, a.XMIN, a.YMIN, a.XMAX, a.YMAX, ires);
  return false;
}

// The split of an NDL block into its force (translation) vector and its
// moment (rotation) vector, as the arrows draw them, with their magnitudes.
struct Parties {
  double F[3] = {0, 0, 0}, M[3] = {0, 0, 0};
  double mF = 0, mM = 0;
};
Parties PARTIES(int ITYPE, const double* v) {
  Parties p;
  if (ITYPE == QOR_TYPE_PB::PB_PLAN) {
    p.F[0] = v[0], p.F[1] = v[1];
    p.M[1] = v[2];  // (0, Mz): a moment vector drawn in the plane
    p.mF = NORME(v, 2), p.mM = std::fabs(v[2]);
  } else if (ITYPE == QOR_TYPE_PB::PB_GRILLE) {
    p.F[2] = v[1];
    p.M[0] = v[0], p.M[1] = v[2];
    p.mF = std::fabs(v[1]);
    const double m[2] = {v[0], v[2]};
    p.mM = NORME(m, 2);
  } else {
    for (int r = 0; r < 3; ++r) p.F[r] = v[r], p.M[r] = v[3 + r];
    p.mF = NORME(v, 3), p.mM = NORME(v + 3, 3);
  }
  return p;
}

// Columns of a 3 x 3 column-major matrix scaled to unit length.
void NORMER_COLONNES(double* M) {
  for (int c = 0; c < 3; ++c) {
    const double n = NORME(M + 3 * c, 3);
    if (n > 0)
      for (int r = 0; r < 3; ++r) M[3 * c + r] /= n;
  }
}

// I + [w]x, column-major.
void ROTATION_INFINITESIMALE(const double* w, double* M) {
  const double R[9] = {1, w[2], -w[1], -w[2], 1, w[0], w[1], -w[0], 1};
  std::copy(R, R + 9, M);
}

// The reference and the turned tripods at P: arms of `bras`, the reference
// along RE (decomposition dref, frame 0 with RE, or global when RE is null),
// the turned one along CX with single heads; true on a search hit.
bool TREPIEDS(Appel& a, const double* P, double bras, const double* RE, const double* CX) {
  const double V[3] = {bras, bras, bras};
  if (RE == nullptr) {
    if (FLECHE(a, 0, 1, 1, 1.0, 1, P, V, IDENTITE, false)) return true;
  } else if (FLECHE(a, 0, 2, 0, 1.0, 1, P, V, RE, false)) {
    return true;
  }
  return FLECHE(a, 1, 2, 0, 1.0, 1, P, V, CX, false);
}

// Code 1: node loads.
void NOEUDS(Appel& a, const double* PRS, int NLIST, const double* XLIST) {
  const Parties p = PARTIES(a.ctx.ITYPE, PRS);
  const double cf = ECHELLE(a, DS1_ECH_FORCES, p.mF, p.mF != 0);
  const double cm = ECHELLE(a, DS1_ECH_MOMENTS, p.mM, p.mM != 0);
  const int decomp = a.ICOMP != 0 ? 1 : 0;
  for (int n : OBJETS(a, Genre::NOEUD, NLIST, XLIST)) {
    const auto X = COORD_NOEUD(a, n);
    if (p.mF != 0 && FLECHE(a, 1, decomp, 1, cf, 1, X.data(), p.F, IDENTITE)) return;
    if (p.mM == 0) continue;
    if (a.ctx.ITYPE == QOR_TYPE_PB::PB_PLAN) {
      if (COUPLE(a, X.data(), PRS[2])) return;
    } else if (FLECHE(a, 2, decomp, 1, cm, 1, X.data(), p.M, IDENTITE)) {
      return;
    }
  }
}

// Code 2: support displacements.
void APPUIS(Appel& a, const double* PRS, int NLIST, const double* XLIST) {
  const Parties p = PARTIES(a.ctx.ITYPE, PRS);
  ECHELLE(a, DS1_ECH_DEPLACEMENTS, p.mF, false);
  const double cd = ECHELLE(a, DS1_ECH_DEPLACEMENTS, 2 * p.mM, p.mF != 0 || p.mM != 0);
  const int decomp = a.ICOMP != 0 ? 1 : 0;
  for (int ap : OBJETS(a, Genre::APPUI, NLIST, XLIST)) {
    auto X = COORD_NOEUD(a, a.ctx.NOEUD_APPUI[std::size_t(ap - 1)]);
    if (p.mF != 0) {
      int ires = 0;
      DS1_DESSIN_FLECHEVECTEUR(a.s, a.IMODE, a.ctx.ITYPE, p.mM == 0 ? 3 : 0, decomp, 1, cd, 1, X.data(), p.F,
                               IDENTITE, a.XMIN, a.YMIN, a.XMAX, a.YMAX, a.HCAR, ires);
      if (ires == 1) return void(a.IRES = 1);
      for (int r = 0; r < a.d; ++r) X[std::size_t(r)] += p.F[r];
    }
    if (p.mM == 0) continue;
    // The rotated frame of w = coefficient x imposed rotation.
    double CX[9];
    if (a.ctx.ITYPE == QOR_TYPE_PB::PB_PLAN) {
      const double wz = cd * PRS[2], n = std::hypot(1.0, wz);
      const double c[9] = {1 / n, wz / n, 0, -wz / n, 1 / n, 0, 0, 0, 1};
      std::copy(c, c + 9, CX);
    } else {
      const double w[3] = {cd * p.M[0], cd * p.M[1], cd * p.M[2]};
      ROTATION_INFINITESIMALE(w, CX);
      NORMER_COLONNES(CX);
    }
    if (TREPIEDS(a, X.data(), 3 * a.LTETE, nullptr, CX)) return;
  }
}

// The bar's length, complete frame (column-major) and origin; false when
// the kernel cannot read it.
bool REPERE_BARRE(Appel& a, int b, int option, double& L, double* RE, double* X) {
  std::fill(RE, RE + 9, 0.0);
  std::fill(X, X + 3, 0.0);
  int ier = 0;
  const std::size_t nc = a.ctx.ITYPE == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  const std::size_t nre = a.ctx.ITYPE == QOR_TYPE_PB::PB_ESPACE && option == 6 ? 9 : nc;
  QRN_NOYAU_COMPATIBILITE::QRN_LECT_MATRICE_K_BAR(option, b, L, std::span(RE, nre), std::span(X, nc), a.ctx.WB,
                                                  a.ctx.KB, ier);
  if (ier != 0) return false;
  if (a.ctx.ITYPE != QOR_TYPE_PB::PB_ESPACE) {
    RE[3] = -RE[1], RE[4] = RE[0], RE[5] = 0;
    RE[6] = 0, RE[7] = 0, RE[8] = 1;
  }
  return true;
}

// The frame turned by an imposed rotation coefficient x M at a bar of frame
// RE (column-major); IREP 0: the rotation in the bar's frame.
void REPERE_TOURNE(int ITYPE, int IREP, double cf, const double* M, const double* RE, double* CX) {
  if (ITYPE == QOR_TYPE_PB::PB_PLAN) {
    const double wz = cf * M[1];
    double c = RE[0] - wz * RE[1], s = RE[1] + wz * RE[0];
    const double n = std::hypot(c, s);
    c /= n, s /= n;
    const double m[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    std::copy(m, m + 9, CX);
    return;
  }
  const double w[3] = {cf * M[0], cf * M[1], cf * M[2]};
  double W[9];
  ROTATION_INFINITESIMALE(w, W);
  const double* A = IREP == 0 ? RE : W;
  const double* B = IREP == 0 ? W : RE;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      CX[3 * c + r] = 0;
      for (int k = 0; k < 3; ++k) CX[3 * c + r] += A[3 * k + r] * B[3 * c + k];
    }
  NORMER_COLONNES(CX);
}

// Code 4 with rotations: the tripods at bar point x of frame RE, moved by
// the imposed translation q.F when there is one (mF); true on a search hit.
bool TREPIEDS_BARRE(Appel& a, int IREP, double cf, double mF, const Parties& q, const double* x, const double* RE) {
  double P[3] = {x[0], x[1], a.d == 3 ? x[2] : 0};
  if (mF != 0) {
    double Vt[3];
    if (IREP == 0) {
      for (int r = 0; r < 3; ++r) Vt[r] = RE[r] * q.F[0] + RE[3 + r] * q.F[1] + RE[6 + r] * q.F[2];
    } else {
      for (int r = 0; r < 3; ++r) Vt[r] = q.F[r];
    }
    for (int r = 0; r < a.d; ++r) P[r] += Vt[r];
  }
  double CX[9];
  REPERE_TOURNE(a.ctx.ITYPE, IREP, cf, q.M, RE, CX);
  return TREPIEDS(a, P, 5 * a.LTETE, RE, CX);
}

// Codes 3 to 8: concentrated and distributed loads and deformations.
void BARRES(Appel& a, int code, const double* PRS, int NLIST, const double* XLIST) {
  const int ITYPE = a.ctx.ITYPE;
  const int NPT = code <= 4 ? 1 : 2;
  const int IABS = int(PRS[1]), IREP = int(PRS[2]);
  const int dec1 = a.ICOMP == 0 ? 0 : 2 - IREP;
  const int dec2 = (code == 5 || code == 6) && ITYPE == QOR_TYPE_PB::PB_PLAN && dec1 != 0 ? 3 : dec1;
  struct Ligne {
    int s1, s2;
    double facteur;
    int genre1, genre2;
  };
  const Ligne t = code == 3   ? Ligne{DS1_ECH_FORCES, DS1_ECH_MOMENTS, 1.0, 1, 2}
                  : code == 4 ? Ligne{DS1_ECH_DEPLACEMENTS, DS1_ECH_DEPLACEMENTS, 2.0, 4, 1}
                  : code <= 6 ? Ligne{DS1_ECH_FORCES_REP, DS1_ECH_MOMENTS_REP, 1.0, 1, 2}
                              : Ligne{DS1_ECH_DEFORM_TRANS, DS1_ECH_DEFORM_ROT, 1.0, 4, 4};
  const double* blocs = PRS + 3 + NPT;
  std::array<Parties, 2> pp{};
  double mF = 0, mM = 0;
  for (int p = 0; p < NPT; ++p) {
    pp[std::size_t(p)] = PARTIES(ITYPE, blocs + p * a.NDL);
    mF = std::max(mF, pp[std::size_t(p)].mF);
    mM = std::max(mM, pp[std::size_t(p)].mM);
  }
  const double cf = ECHELLE(a, t.s1, mF, mF != 0);
  const double cm = ECHELLE(a, t.s2, t.facteur * mM, mM != 0);
  for (int b : OBJETS(a, Genre::BARRE, NLIST, XLIST)) {
    double L = 0, RE[9], X0[3];
    if (!REPERE_BARRE(a, b, 6, L, RE, X0)) continue;
    double XX[6] = {0, 0, 0, 0, 0, 0}, V[6] = {0, 0, 0, 0, 0, 0}, VV[6] = {0, 0, 0, 0, 0, 0};
    for (int p = 0; p < NPT; ++p) {
      const double ab = PRS[3 + p] * (IABS == 0 ? L : 1.0);
      double* x = XX + p * a.d;
      for (int r = 0; r < a.d; ++r) x[r] = r < 3 ? X0[r] + ab * RE[r] : 0;
      if (ITYPE == QOR_TYPE_PB::PB_GRILLE) x[2] = 0;
      const Parties& q = pp[std::size_t(p)];
      for (int r = 0; r < a.d; ++r) V[p * a.d + r] = q.F[r], VV[p * a.d + r] = q.M[r];
      // The tripods stand on the point moved by the imposed translation.
      if (code == 4 && mM != 0 && TREPIEDS_BARRE(a, IREP, cf, mF, q, x, RE)) return;
    }
    if (mF != 0 && FLECHE(a, t.genre1, dec1, IREP, cf, NPT, XX, V, RE)) return;
    if (mM == 0 || code == 4) continue;
    if (code == 3 && ITYPE == QOR_TYPE_PB::PB_PLAN) {
      if (COUPLE(a, XX, blocs[2])) return;
    } else if (FLECHE(a, t.genre2, dec2, IREP, cm, NPT, XX, VV, RE)) {
      return;
    }
  }
}

// Codes 9 to 11: a label at the bar's middle, drawn mode only.
void LABELS(Appel& a, int code, int NLIST, const double* XLIST) {
  if (a.IMODE != 0) return;
  const char* texte = code == 9 ? "t      " : code == 10 ? "     gr" : "  pp   ";
  for (int b : OBJETS(a, Genre::BARRE, NLIST, XLIST)) {
    double L = 0, RE[9], X0[3];
    if (!REPERE_BARRE(a, b, 5, L, RE, X0)) continue;
    const double M[3] = {X0[0] + 0.5 * L * RE[0], X0[1] + 0.5 * L * RE[1], X0[2] + 0.5 * L * RE[2]};
    double x = 0, y = 0;
    a.s.PROJETER(a.ctx.ITYPE, M, true, x, y);
    a.s.TEXTE(x - 3 * a.WCAR, y - DECAL_LABEL_Y * a.HCAR, texte);
  }
}

}  // namespace

void DS1_DESSIN_SELECTIONCHARGE(DS1_CONTEXTE_CHARGES& ctx, int IMODE, int ICOUL, int ICODE, int ICOMP,
                                int IVAL, const double* PRS, int NLIST, const double* XLIST,
                                const double* BOX, int& IRES) {
  DS1_SORTIE_DESSIN& s = *ctx.sortie;
  // Decompositions beyond 1 name a frame a node has not: taken as 1.
  Appel a{ctx, s, IMODE, std::min(ICOMP, 1), IVAL};
  if (ICOMP < 0) a.ICOMP = 1;
  a.LTETE = DS1_LONGUEUR_TETE(s);
  a.d = ctx.ITYPE == QOR_TYPE_PB::PB_PLAN ? 2 : 3;
  a.NDL = ctx.ITYPE == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  if (IMODE != 0) {
    s.ZONE_VERS_UTILISATEUR(BOX, a.XMIN, a.YMIN, a.XMAX, a.YMAX);
    IRES = 0;
  }
  const int couleur = std::max(1, ICOUL);
  s.COULEUR_TRAIT(couleur, 1);
  s.ATTRIBUTS_TEXTE_CHARGES(couleur, a.WCAR, a.HCAR);
  s.FIXER_FENETRE();
  if (ICODE < 1 || ICODE > 12) return;
  if (ICODE == 1)
    NOEUDS(a, PRS, NLIST, XLIST);
  else if (ICODE == 2)
    APPUIS(a, PRS, NLIST, XLIST);
  else if (ICODE <= 8)
    BARRES(a, ICODE, PRS, NLIST, XLIST);
  else if (ICODE <= 11)
    LABELS(a, ICODE, NLIST, XLIST);
  else if (ctx.cables != nullptr) {
    // Every cable (-1) is the cable drawing's count 0; its result is its own.
    int ntrouv = 0, statut = 0;
    std::vector<double> trouves(ctx.cables->TABLE.size() / DS1_CAB_LG_ENTREE + 1, 0.0);
    const double zero[4] = {0, 0, 0, 0};
    DS1_DESSIN_LISTECABLEPRECONTRAINTE(*ctx.cables, IMODE, couleur, NLIST < 0 ? 0 : NLIST, XLIST,
                                       BOX != nullptr ? BOX : zero, ntrouv, trouves.data(), statut);
  }
  if (IMODE != 0) IRES = a.IRES;
}
