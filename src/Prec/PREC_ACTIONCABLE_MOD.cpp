#include "Prec/PREC_ACTIONCABLE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace PREC_ACTIONCABLE_MOD {

namespace {

using MAT_MATERIAU_MOD::AGE_NON_DEFINI;

using Vec3 = std::array<double, 3>;

// Tension taken from a CB3 point for the operation.
double LOC_TENSION(const CBJ_MOD::POINT_CB3& p, int operation, double facteur) {
  return (operation == EFF_TENSIONS ? p[CBJ_MOD::SIGMA_PROB] : p[CBJ_MOD::VAR_SIGMA]) * facteur;
}

}  // namespace

bool PREC_BETON_EXISTE(std::int32_t barre) {
  std::int32_t num_mat = 0;
  double E = 0, nu = 0, rho = 0, dil = 0, date_ref = 0, age_ref = AGE_NON_DEFINI;
  int ier = 0;
  MAT_LECT_MATERIAU_BAR(0, barre, num_mat, E, nu, rho, dil, date_ref, age_ref, ier);
  if (ier != 0) return true;
  if (age_ref >= 0.0 || age_ref == AGE_NON_DEFINI) return true;
  return age_ref + (PHAS_GERE_MOD::PHAS_DATE_COURANTE() - date_ref) - FB0_GESTION_RET_FLUAGE_MOD::FB0_DERNIER_INTERVALLE >= -1e-6;
}

namespace {

// The NDL load values of force F applied at the end of vector V from the support.
void LOC_VALEURS(int type_pb, const Vec3& F, const Vec3& V, std::span<double> val) {
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    val[0] = F[0];
    val[1] = F[1];
    val[2] = V[0] * F[1] - V[1] * F[0];
  } else if (type_pb == QOR_TYPE_PB::PB_GRILLE) {
    val[0] = V[1] * F[2] - V[2] * F[1];
    val[1] = F[2];
    val[2] = V[2] * F[0] - V[0] * F[2];
  } else {
    val[0] = F[0];
    val[1] = F[1];
    val[2] = F[2];
    val[3] = V[1] * F[2] - V[2] * F[1];
    val[4] = V[2] * F[0] - V[0] * F[2];
    val[5] = V[0] * F[1] - V[1] * F[0];
  }
}

}  // namespace

namespace {

// A candidate bar: active, its geometry given by the kernel.
struct Candidat {
  std::int32_t barre = 0;
  int noeud_or = 0, noeud_ex = 0;
  double L = 0;
  Vec3 x_or{}, x_ex{}, dir{};   // eccentric ends, unit direction
  Vec3 n_or{}, n_ex{};          // end nodes (read once for every point)
  std::array<double, 6> exc{};  // DIM x 2, column-major: origin end, then end
  bool j_or = false, j_ex = false;  // continuous junctions with the neighbours in the list
  bool marque = false;          // carries the cable (listed in mode 1)
};

// A support of a point while the candidates are examined.
struct Support {
  std::int32_t id = 0;
  double d = 0, x = 0, lz = 0;
  Vec3 v{};
  int candidat = -1;  // index of the recorded bar
  bool continu = false;
  std::int32_t noeud_bout = 0;  // as the offer's
  double d_bout = 0;
};

// What one candidate offers a cable point: its distance d (axis or nearer end
// node), the support it stands for (bar, or minus the node), the projection t
// on its eccentric axis and the vectors to the point. A projection at an end
// of the bar also gives the node there, the vector from that end of the axis
// to the point with its length, and the unit direction from that end into
// the bar.
struct Offre {
  double d = 0, t = 0;
  std::int32_t id = 0;
  Vec3 v_noeud{}, v_bar{};
  bool continu = false;
  std::int32_t noeud_bout = 0;  // 0: the projection falls inside the bar
  double d_bout = 0;
  Vec3 v_bout{}, w_bout{};
};

// Two end eccentricities meet continuously: parallel (vector product below
// 1e-10) and not opposed; two zero eccentricities are continuous.
bool LOC_CONTINU(int dim, const double* a, const double* b) {
  const Vec3 u = {a[0], a[1], dim == 3 ? a[2] : 0.0}, w = {b[0], b[1], dim == 3 ? b[2] : 0.0};
  const Vec3 pv = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
  for (double c : pv)
    if (std::abs(c) >= 1e-10) return false;
  return u[0] * w[0] + u[1] * w[1] + u[2] * w[2] >= 0.0;
}

double LOC_CARRE(const Vec3& v, std::size_t nd) {
  double r = 0;
  for (std::size_t j = 0; j < nd; ++j) r += v[j] * v[j];
  return r;
}

// The candidates of a search: the active bars of the list whose geometry the
// kernel gives (a bar it cannot give is left out). Mode 2: an inactive listed
// bar ends the search with its user number in `ier`.
std::vector<Candidat> LOC_CANDIDATS(RegleSecondAppui regle, int mode, int dim, std::int32_t nb_barres,
                                    std::span<const std::int32_t> lst_ibar, const std::vector<std::int32_t>& stockee,
                                    VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const std::size_t nd = std::size_t(dim);
  const std::int32_t n = std::abs(nb_barres);
  std::vector<Candidat> cands;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t b = mode == RCH_LISTE_STOCKEE ? stockee[std::size_t(i - 1)]
                           : nb_barres < 1           ? i
                                                     : lst_ibar[std::size_t(i - 1)];
    const bool connue = b >= 1 && std::size_t(b) <= PRS_MOD::PRS_LST_ACTIF_BAR.size();
    if (!connue || !PRS_MOD::PRS_EST_ACTIF_BAR(b)) {
      if (mode == RCH_LISTE_STOCKEE) {
        std::int32_t num = b;
        if (connue && std::size_t(b) <= PRS_MOD::PRS_LST_NUM_EXT_BAR.size()) PRS_MOD::PRS_LIRE_NUM_BAR(b, num);
        ier = num;
        return {};
      }
      continue;
    }
    Candidat c;
    c.barre = b;
    int code = 0;
    Q::QRN_LECT_GEOM_BAR(b, c.noeud_or, c.noeud_ex, c.L, std::span<double>(c.x_or.data(), nd),
                         std::span<double>(c.x_ex.data(), nd), std::span<double>(c.dir.data(), nd), WB, KB, code);
    if (code != 0) continue;
    Q::QRN_DEF_LECT_NOEUDS(0, c.noeud_or, std::span<double>(c.n_or.data(), nd), WB, KB, code);
    Q::QRN_DEF_LECT_NOEUDS(0, c.noeud_ex, std::span<double>(c.n_ex.data(), nd), WB, KB, code);
    if (regle == RegleSecondAppui::JONCTIONS) {
      QRN_NOYAU_COMPATIBILITE::QOR_G4_BAR_LIRE_TAB_EXC(b, std::span<double>(c.exc.data(), 2 * nd), code, KB, WB);
      if (code != 0) c.exc = {};
    }
    cands.push_back(c);
  }
  if (regle == RegleSecondAppui::JONCTIONS) {
    // Junctions of each candidate with its neighbours in the list.
    for (std::size_t k = 0; k < cands.size(); ++k) {
      if (k > 0) cands[k].j_or = LOC_CONTINU(dim, cands[k - 1].exc.data() + nd, cands[k].exc.data());
      if (k + 1 < cands.size()) cands[k].j_ex = LOC_CONTINU(dim, cands[k].exc.data() + nd, cands[k + 1].exc.data());
    }
  }
  return cands;
}

// The offer of candidate c for the point P. `extremite`: first or last point
// of the cable (no junction, projections within a tenth of the axis distance
// of a bar end moved onto it). `hauteur`: the point's height above the plane
// of a grid's bars (0 otherwise), part of its distance to their axes.
Offre LOC_OFFRE(const Candidat& c, const Vec3& P, std::size_t nd, bool extremite, double hauteur) {
  Offre o;
  Vec3 v_or{}, v_ex{};
  for (std::size_t j = 0; j < nd; ++j) {
    v_or[j] = P[j] - c.n_or[j];
    v_ex[j] = P[j] - c.n_ex[j];
  }
  // The origin node wins a tie.
  const bool noeud_ex = LOC_CARRE(v_ex, nd) < LOC_CARRE(v_or, nd);
  o.v_noeud = noeud_ex ? v_ex : v_or;
  const double dn = std::sqrt(LOC_CARRE(o.v_noeud, nd));
  double t = 0;
  for (std::size_t j = 0; j < nd; ++j) {
    o.v_bar[j] = P[j] - c.x_or[j];
    t += o.v_bar[j] * c.dir[j];
  }
  const double r2 = LOC_CARRE(o.v_bar, nd);
  if (t > -1e-10) t = std::max(t, 0.0);
  if (t < c.L + 1e-10) t = std::min(t, c.L);
  // A point on a bar end but for the round-off of its computed trace stands
  // at that end.
  if (std::abs(t) <= 1e-9 * c.L) t = 0.0;
  if (std::abs(t - c.L) <= 1e-9 * c.L) t = c.L;
  if (extremite) {
    const double h = std::sqrt(std::abs(r2 - t * t) + hauteur * hauteur);
    if (std::abs(t) < h / 10) t = 0.0;
    if (std::abs(t - c.L) < h / 10) t = c.L;
  }
  if (t == 0.0 || t == c.L) {
    const bool fin = t == c.L;
    o.noeud_bout = fin ? c.noeud_ex : c.noeud_or;
    for (std::size_t j = 0; j < nd; ++j) {
      o.v_bout[j] = P[j] - (fin ? c.x_ex[j] : c.x_or[j]);
      o.w_bout[j] = fin ? -c.dir[j] : c.dir[j];
    }
    o.d_bout = std::sqrt(LOC_CARRE(o.v_bout, nd));
  }
  const bool jo = !extremite && c.j_or, je = !extremite && c.j_ex;
  o.continu = (jo && je) || (jo && !noeud_ex) || (je && noeud_ex);
  o.d = dn;
  o.id = noeud_ex ? -c.noeud_ex : -c.noeud_or;
  // A projection at t = L leaves the candidate on its node.
  if (t >= 0.0 && t < c.L) {
    const double h = std::sqrt(std::abs(r2 - t * t));
    if (h <= dn) {
      o.d = h;
      o.id = c.barre;
    }
  }
  o.t = t;
  return o;
}

// The bars that carry one another straight on: at a node, a bar whose
// eccentric end meets the other's and whose direction from it continues the
// other's. A point's stretch runs over them where its own bar is shorter
// than it, so that how a member is cut into bars does not move its action.
class Prolongements {
 public:
  struct Morceau {
    int k;        // candidate
    double a, b;  // stretch on it
  };
  Prolongements(const std::vector<Candidat>& cands, std::size_t nd) : cands_(cands), nd_(nd) {
    for (int k = 0; k < int(cands.size()); ++k) {
      par_noeud_[cands[std::size_t(k)].noeud_or].push_back(k);
      if (cands[std::size_t(k)].noeud_ex != cands[std::size_t(k)].noeud_or)
        par_noeud_[cands[std::size_t(k)].noeud_ex].push_back(k);
    }
  }
  // The pieces of the bars beyond the end (`fin`) or the origin of candidate
  // k over the length `reste`, as far as they carry on; their total length.
  double morceaux(int k, bool fin, double reste, std::vector<Morceau>* sortie) const {
    double total = 0.0;
    for (std::size_t pas = 0; reste > 0.0 && pas < cands_.size(); ++pas) {
      bool origine = false;
      const int c = suite(k, fin, origine);
      if (c < 0) break;
      const double L = cands_[std::size_t(c)].L, l = std::min(L, reste);
      if (sortie != nullptr) sortie->push_back({c, origine ? 0.0 : L - l, origine ? l : L});
      total += l;
      reste -= l;
      k = c;
      fin = origine;
    }
    return total;
  }

 private:
  int suite(int k, bool fin, bool& origine) const {
    const Candidat& a = cands_[std::size_t(k)];
    const int n = fin ? a.noeud_ex : a.noeud_or;
    const auto it = par_noeud_.find(n);
    if (it == par_noeud_.end()) return -1;
    const Vec3& bout = fin ? a.x_ex : a.x_or;
    for (const int c : it->second) {
      if (c == k) continue;
      const Candidat& b = cands_[std::size_t(c)];
      const bool o = b.noeud_or == n;
      double cos = 0.0, d2 = 0.0;
      for (std::size_t j = 0; j < nd_; ++j) {
        cos += (fin ? a.dir[j] : -a.dir[j]) * (o ? b.dir[j] : -b.dir[j]);
        const double e = (o ? b.x_or[j] : b.x_ex[j]) - bout[j];
        d2 += e * e;
      }
      const double tol = 1e-9 * (a.L + b.L);
      if (cos >= 1.0 - 1e-9 && d2 <= tol * tol) {
        origine = o;
        return c;
      }
    }
    return -1;
  }
  const std::vector<Candidat>& cands_;
  std::size_t nd_;
  std::unordered_map<int, std::vector<int>> par_noeud_;
};

// Ranks the offer of candidate k (candidates taken in list order): a nearer
// offer becomes the first support and the first moves to second; otherwise a
// nearer second. Ties keep the earlier candidate. The first support's stretch
// is recentred on the projection, the second's clipped to the bar.
void LOC_CLASSER(const Offre& o, const Candidat& c, int k, std::size_t nd, double tol, Support& s1, Support& s2) {
  auto vecteur = [&](double x) {
    Vec3 v{};
    for (std::size_t j = 0; j < nd; ++j) v[j] = o.v_bar[j] - x * c.dir[j];
    return v;
  };
  const double t = o.t;
  if (s1.id == 0 || o.d < s1.d) {
    s2 = s1;
    s1.id = o.id;
    s1.d = o.d;
    s1.candidat = k;
    s1.continu = o.continu;
    s1.noeud_bout = o.noeud_bout;
    s1.d_bout = o.d_bout;
    if (o.id < 0) {
      s1.v = o.v_noeud;
    } else {
      const double m = std::min(t - std::max(0.0, t - tol), std::min(c.L, t + tol) - t);
      const double a = std::max(0.0, t - m), b = std::min(c.L, t + m);
      s1.x = 0.5 * (a + b);
      s1.lz = b - a;
      s1.v = vecteur(s1.x);
    }
  } else if (s2.id == 0 || o.d < s2.d) {
    s2.id = o.id;
    s2.d = o.d;
    s2.candidat = s1.candidat;
    s2.continu = o.continu;
    s2.noeud_bout = o.noeud_bout;
    s2.d_bout = o.d_bout;
    if (o.id < 0) {
      s2.v = o.v_noeud;
    } else {
      const double a = std::max(0.0, t - tol), b = std::min(c.L, t + tol);
      s2.x = 0.5 * (a + b);
      s2.lz = b - a;
      s2.v = vecteur(s2.x);
    }
  }
}

// The second support that stays: never a node behind a bar; a farther one
// only across a continuous junction (eccentric search) or within 2 % of the
// first's distance (search without eccentricities).
bool LOC_GARDER_SECOND(RegleSecondAppui regle, const Support& s1, const Support& s2) {
  if (s2.id == 0 || (s1.id > 0 && s2.id < 0)) return false;
  if (regle == RegleSecondAppui::JONCTIONS) return !(s2.d > s1.d) || s2.continu;
  return !(s2.d > 1.02 * s1.d);
}

// The bar list of mode 1: the marked candidates, in list order.
void LOC_ECRIRE_LISTE(const std::vector<Candidat>& cands, std::int32_t cable, int type, std::int32_t cas, int& ier) {
  CBJ_MOD::NUMS_I_BR liste;
  for (const Candidat& c : cands) {
    if (!c.marque) continue;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(liste, c.barre, ok);
    if (!ok) return void(ier = 1);
  }
  CBJ_MOD::CBJ_ECRIRE_NUMS_I_BR_EN_BD(liste, cable, type, cas, ier);
}

// A uniform grid over the candidates, so that a point examines only the
// candidates near it. Each candidate is entered in every cell its box
// (eccentric ends and end nodes) overlaps. Cells are visited in rings of
// growing Chebyshev distance around the point's cell; a candidate not yet
// met lies beyond the ring's block, at least r x `pas` away, and none of the
// candidates offers a distance below that of its box. The search stops when
// two offers are nearer than any candidate not met (or every candidate is
// met), so the two supports and their ranking are those of the full scan.
class GrilleCandidats {
 public:
  GrilleCandidats(const std::vector<Candidat>& cands, std::size_t nd) : nd_(nd) {
    Vec3 bas{}, haut{};
    double somme = 0;
    boites_.resize(cands.size());
    for (std::size_t k = 0; k < cands.size(); ++k) {
      Boite& b = boites_[k];
      for (std::size_t j = 0; j < nd; ++j) {
        const Candidat& c = cands[k];
        b.bas[j] = std::min({c.x_or[j], c.x_ex[j], c.n_or[j], c.n_ex[j]});
        b.haut[j] = std::max({c.x_or[j], c.x_ex[j], c.n_or[j], c.n_ex[j]});
        bas[j] = k == 0 ? b.bas[j] : std::min(bas[j], b.bas[j]);
        haut[j] = k == 0 ? b.haut[j] : std::max(haut[j], b.haut[j]);
      }
      double d = 0;
      for (std::size_t j = 0; j < nd; ++j) d = std::max(d, b.haut[j] - b.bas[j]);
      somme += d;
    }
    // Cells about the mean size of a candidate's box, at most 4 per candidate.
    double pas = std::max(somme / double(cands.size()), 1e-6);
    for (;;) {
      std::size_t total = 1;
      for (std::size_t j = 0; j < nd; ++j) {
        n_[j] = std::int64_t((haut[j] - bas[j]) / pas) + 1;
        total *= std::size_t(n_[j]);
      }
      if (total <= 4 * cands.size() + 16) break;
      pas *= 1.5;
    }
    pas_ = pas;
    origine_ = bas;
    debut_.assign(std::size_t(n_[0] * n_[1] * n_[2]) + 1, 0);
    // Two passes: counts, then the candidates of each cell in list order.
    for (int passe = 0; passe < 2; ++passe) {
      std::vector<std::uint32_t> place;
      if (passe == 1) {
        for (std::size_t i = 1; i < debut_.size(); ++i) debut_[i] += debut_[i - 1];
        place.assign(debut_.begin(), debut_.end() - 1);
        liste_.resize(debut_.back());
      }
      for (std::size_t k = 0; k < boites_.size(); ++k) {
        std::array<std::int64_t, 3> a{}, b{};
        for (std::size_t j = 0; j < nd; ++j) {
          a[j] = cellule(boites_[k].bas[j], j);
          b[j] = cellule(boites_[k].haut[j], j);
        }
        for (std::int64_t i = a[0]; i <= b[0]; ++i)
          for (std::int64_t m = a[1]; m <= b[1]; ++m)
            for (std::int64_t q = a[2]; q <= b[2]; ++q) {
              const std::size_t c = indice(i, m, q);
              if (passe == 0)
                ++debut_[c + 1];
              else
                liste_[place[c]++] = std::uint32_t(k);
            }
      }
    }
    vu_.assign(cands.size(), 0);
  }

  // Calls offre(k) for candidates k around P, nearest rings first, until
  // offre has found two offers nearer than the rings cover; `deux` returns
  // the second-best distance found so far (infinity when fewer than two).
  template <class FnOffre, class FnDeux>
  void parcourir(const Vec3& P, FnOffre offre, FnDeux deux) {
    ++marque_;
    if (marque_ == 0) {
      std::fill(vu_.begin(), vu_.end(), 0u);
      marque_ = 1;
    }
    std::array<std::int64_t, 3> c{};
    std::int64_t rmax = 0;
    for (std::size_t j = 0; j < nd_; ++j) {
      c[j] = cellule(P[j], j);
      rmax = std::max({rmax, c[j], n_[j] - 1 - c[j]});
    }
    // Distance from P beyond which a candidate not met lies, for ring r:
    // P may stand outside the grid, so the bound is taken from its cell.
    for (std::int64_t r = 0; r <= rmax; ++r) {
      for (std::int64_t i = c[0] - r; i <= c[0] + r; ++i)
        for (std::int64_t m = c[1] - r; m <= c[1] + r; ++m)
          for (std::int64_t q = c[2] - r; q <= c[2] + r; ++q) {
            if (std::max({std::abs(i - c[0]), std::abs(m - c[1]), std::abs(q - c[2])}) != r) continue;
            if (i < 0 || m < 0 || q < 0 || i >= n_[0] || m >= n_[1] || q >= n_[2]) continue;
            const std::size_t cel = indice(i, m, q);
            for (std::uint32_t e = debut_[cel]; e < debut_[cel + 1]; ++e) {
              const std::uint32_t k = liste_[e];
              if (vu_[k] == marque_) continue;
              vu_[k] = marque_;
              offre(int(k));
            }
          }
      if (deux() < borne(P, c, r)) return;
    }
  }

 private:
  struct Boite {
    Vec3 bas{}, haut{};
  };
  std::int64_t cellule(double x, std::size_t j) const {
    // Clamped while still a double: a huge or NaN coordinate must not reach
    // the integer conversion.
    const double u = std::floor((x - origine_[j]) / pas_);
    if (!(u > 0.0)) return 0;
    return std::min(std::int64_t(std::min(u, double(n_[j] - 1))), n_[j] - 1);
  }
  std::size_t indice(std::int64_t i, std::int64_t m, std::int64_t q) const {
    return std::size_t((i * n_[1] + m) * n_[2] + q);
  }
  // Least distance from P to any point outside the block of cells within
  // ring r of cell c (0 when P itself lies outside that block's span).
  double borne(const Vec3& P, const std::array<std::int64_t, 3>& c, std::int64_t r) const {
    double b = std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < nd_; ++j) {
      const double lo = origine_[j] + double(c[j] - r) * pas_, hi = origine_[j] + double(c[j] + r + 1) * pas_;
      // A side of the block at the grid's edge still bounds nothing beyond it.
      b = std::min({b, c[j] - r <= 0 ? std::numeric_limits<double>::infinity() : P[j] - lo,
                    c[j] + r >= n_[j] - 1 ? std::numeric_limits<double>::infinity() : hi - P[j]});
    }
    return std::max(b, 0.0);
  }
  std::size_t nd_;
  double pas_ = 1;
  Vec3 origine_{};
  std::array<std::int64_t, 3> n_{1, 1, 1};
  std::vector<Boite> boites_;
  std::vector<std::uint32_t> debut_, liste_;
  std::vector<std::uint32_t> vu_;
  std::uint32_t marque_ = 0;
};

// The two supports of point P among the candidates, in list order: all of
// them, or through the grid only those near P (the same supports). `offres`
// receives the offers examined, in list order (through the grid, every
// candidate at least as near as the second support is among them).
void LOC_SUPPORTS(const std::vector<Candidat>& cands, GrilleCandidats* grille, const Vec3& P, std::size_t nd,
                  bool extremite, double hauteur, double tol, Support& s1, Support& s2,
                  std::vector<std::pair<int, Offre>>& offres) {
  offres.clear();
  if (grille == nullptr) {
    for (int k = 0; k < int(cands.size()); ++k) {
      const Candidat& c = cands[std::size_t(k)];
      offres.emplace_back(k, LOC_OFFRE(c, P, nd, extremite, hauteur));
      LOC_CLASSER(offres.back().second, c, k, nd, tol, s1, s2);
    }
    return;
  }
  constexpr double INFINI = std::numeric_limits<double>::infinity();
  double d1 = INFINI, d2 = INFINI;
  grille->parcourir(
      P,
      [&](int k) {
        const Offre o = LOC_OFFRE(cands[std::size_t(k)], P, nd, extremite, hauteur);
        if (o.d < d1) {
          d2 = d1;
          d1 = o.d;
        } else if (o.d < d2) {
          d2 = o.d;
        }
        offres.emplace_back(k, o);
      },
      // A margin for the rounding of the offers' distances.
      [&] { return d2 + 1e-9 * (1.0 + d2); });
  std::sort(offres.begin(), offres.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [k, o] : offres) LOC_CLASSER(o, cands[std::size_t(k)], k, nd, tol, s1, s2);
}

// A point standing on the node where bars meet: the first support lies at
// an end of its bar, and other candidates end at the same node at the same
// distance from the point. Which bar takes what cannot hang on the order of
// the list or the direction of the bars: the node's bars are told apart by
// the cable's direction `u` at the point (into the cable at an anchorage).
// An interior point between the bar it comes from and the bar it goes to
// acts over the stretch of `tol` each side of the node (at most the shorter
// bar), each bar taking its own side with half the point's action, as the
// same point of an undivided bar does; the bar it comes from is the
// reference. Otherwise (an anchorage, or no such pair) the point acts on
// the node alone, the reference being the bar the cable runs along. Returns
// false, the supports as found, when the point does not stand on such a
// node; else true with the supports and the index of the reference bar.
bool LOC_JONCTION(const std::vector<Candidat>& cands, const Prolongements& suites,
                  const std::vector<std::pair<int, Offre>>& offres, const Vec3& P, const Vec3& u, bool extremite,
                  double tol, std::size_t nd, Support& s1, Support& s2, int& reference) {
  if (s1.noeud_bout == 0) return false;
  struct Membre {
    int k;
    const Offre* o;
    double c;  // cosine of the bar's direction from the node with the cable's
  };
  std::vector<Membre> membres;
  for (const auto& [k, o] : offres) {
    if (o.noeud_bout != s1.noeud_bout) continue;
    if (std::abs(o.d_bout - s1.d_bout) > 1e-9 * (s1.d_bout + cands[std::size_t(k)].L)) continue;
    double c = 0;
    for (std::size_t j = 0; j < nd; ++j) c += o.w_bout[j] * u[j];
    membres.push_back({k, &o, c});
  }
  if (membres.size() < 2) return false;
  const auto [a, b] = std::minmax_element(membres.begin(), membres.end(),
                                          [](const Membre& x, const Membre& y) { return x.c < y.c; });
  auto poser = [&](Support& s, const Membre& m, double lz) {
    const Candidat& c = cands[std::size_t(m.k)];
    s.id = c.barre;
    s.d = m.o->d_bout;
    s.x = m.o->t;
    s.lz = lz;
    s.v = m.o->v_bout;
    s.candidat = m.k;
    s.continu = false;
  };
  if (!extremite && a->c < 0.0 && b->c > 0.0) {
    // Each side as far as its bar and those carrying it on reach.
    auto cote = [&](const Membre& x) {
      const Candidat& c = cands[std::size_t(x.k)];
      const bool vers_fin = x.o->t == 0.0;
      return c.L + suites.morceaux(x.k, vers_fin, tol - c.L, nullptr);
    };
    const double m = std::min({tol, cote(*a), cote(*b)});
    poser(s1, *a, 2.0 * m);
    poser(s2, *b, 2.0 * m);
    reference = a->k;
    return true;
  }
  const Membre& r = *std::max_element(membres.begin(), membres.end(), [&](const Membre& x, const Membre& y) {
    return (extremite ? x.c : std::abs(x.c)) < (extremite ? y.c : std::abs(y.c));
  });
  const Candidat& c = cands[std::size_t(r.k)];
  const Vec3& n = s1.noeud_bout == c.noeud_ex ? c.n_ex : c.n_or;
  s1.id = -s1.noeud_bout;
  s1.candidat = r.k;
  s1.x = s1.lz = 0.0;
  s1.v = {};
  for (std::size_t j = 0; j < nd; ++j) s1.v[j] = P[j] - n[j];
  s1.d = std::sqrt(LOC_CARRE(s1.v, nd));
  s2 = Support{};
  reference = r.k;
  return true;
}

}  // namespace

void PREC_ACTIONCABLE_CHERCHER(RegleSecondAppui regle, int mode, std::int32_t cas, int type, std::int32_t cable,
                               int dim, std::int32_t& nb_barres, std::span<const std::int32_t> lst_ibar,
                               std::int32_t nb_pt, CBJ_MOD::CB1& cb1, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  const std::size_t nd = std::size_t(dim);
  std::vector<std::int32_t> stockee;
  if (mode == RCH_LISTE_STOCKEE) {
    CBJ_MOD::NUMS_I_BR liste;
    bool existe = false;
    CBJ_MOD::CBJ_LIRE_NUMS_I_BR_EN_BD(liste, cable, type, cas, existe, ier);
    if (ier != 0) return;
    if (!existe) return void(ier = 1);
    nb_barres = CBJ_MOD::CBJ_NB_BAR_NUMS_I_BR(liste);
    stockee.resize(std::size_t(std::max(nb_barres, 0)));
    CBJ_MOD::CBJ_LIRE_TB_NUM_INT_BAR_NUMS_I_BR(liste, stockee, ier);
    if (ier != 0) return;
  }
  std::vector<Candidat> cands = LOC_CANDIDATS(regle, mode, dim, nb_barres, lst_ibar, stockee, WB, KB, ier);
  if (ier != 0) return;
  if (cands.empty()) {
    QORERR_MOD::QORERR_SIGNALER(1989, cable, 0);
    return void(ier = 0);
  }

  std::optional<GrilleCandidats> grille_cands;
  if (cands.size() >= PREC_SEUIL_GRILLE) grille_cands.emplace(cands, nd);
  const Prolongements suites(cands, nd);
  const bool grille = dim == 2 && QRN_NOYAU_COMPATIBILITE::QRN_TYPE_PB(KB) == QOR_TYPE_PB::PB_GRILLE;
  // The points' places, for the cable's direction at each.
  std::vector<Vec3> places(std::size_t(std::max(nb_pt, 0)));
  for (std::int32_t p = 1; p <= nb_pt; ++p) {
    CBJ_MOD::POINT_CB1 pt{};
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, pt, p, ier);
    if (ier != 0) return;
    places[std::size_t(p - 1)] = pt.XYZ_POINT;
  }
  std::vector<std::pair<int, Offre>> offres;
  double lg_prec = 0.0, demi = 0.0;
  for (std::int32_t p = 1; p <= nb_pt; ++p) {
    CBJ_MOD::POINT_CB1 pt{};
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, pt, p, ier);
    if (ier != 0) return;
    const bool extremite = p == 1 || p == nb_pt;
    if (p < nb_pt) {
      demi = 0.5 * std::min(pt.LONG_TRONC, lg_prec);
      lg_prec = pt.LONG_TRONC;
    }
    const double tol = extremite ? 0.0 : demi;
    Support s1, s2;
    LOC_SUPPORTS(cands, grille_cands ? &*grille_cands : nullptr, pt.XYZ_POINT, nd, extremite,
                 grille ? pt.XYZ_POINT[2] : 0.0, tol, s1, s2, offres);
    // The cable's direction at the point in the plan of the search: through
    // its neighbours, into the cable at an anchorage.
    Vec3 u{};
    if (nb_pt > 1) {
      const std::int32_t de = p == 1 ? 1 : p == nb_pt ? p : p - 1, vers = p == 1 ? 2 : p == nb_pt ? p - 1 : p + 1;
      for (std::size_t j = 0; j < nd; ++j)
        u[j] = places[std::size_t(vers - 1)][j] - places[std::size_t(de - 1)][j];
      const double l = std::sqrt(LOC_CARRE(u, nd));
      if (l > 0.0)
        for (double& x : u) x /= l;
    }
    int reference_noeud = -1;
    const bool noeud =
        LOC_JONCTION(cands, suites, offres, pt.XYZ_POINT, u, extremite, tol, nd, s1, s2, reference_noeud);
    if (!noeud && !LOC_GARDER_SECOND(regle, s1, s2)) s2.id = 0;
    if (!noeud && !extremite && s1.id > 0 && s2.id == 0) {
      // A point alone on its bar: its stretch about it, over the bars that
      // carry that one on where the point stands nearer an end than `tol`.
      const Candidat& c = cands[std::size_t(s1.candidat)];
      const double t = s1.x, avant = t + suites.morceaux(s1.candidat, false, tol - t, nullptr),
                   apres = c.L - t + suites.morceaux(s1.candidat, true, tol - (c.L - t), nullptr);
      s1.lz = 2.0 * std::max(0.0, std::min({tol, avant, apres}));
    }
    // Marks: the recorded bar of the first support, then that of a second
    // support on a bar, which is then the reference bar (at a node, the one
    // told by the cable's direction).
    if (s1.candidat >= 0) cands[std::size_t(s1.candidat)].marque = true;
    int reference = s1.candidat;
    if (s2.id > 0 && s2.candidat >= 0) {
      cands[std::size_t(s2.candidat)].marque = true;
      reference = s2.candidat;
    }
    if (noeud) reference = reference_noeud;
    pt.NUM_BAR_1 = s1.id;
    pt.ABSC_BAR_1 = s1.id > 0 ? s1.x : 0.0;
    pt.LONG_ZONE_1 = s1.id > 0 ? s1.lz : 0.0;
    pt.NUM_BAR_2 = s2.id;
    pt.ABSC_BAR_2 = s2.id > 0 ? s2.x : 0.0;
    pt.LONG_ZONE_2 = s2.id > 0 ? s2.lz : 0.0;
    Vec3 v2 = s2.id != 0 ? s2.v : Vec3{};
    if (regle == RegleSecondAppui::JONCTIONS) {
      if (grille) {
        // A grid's bars lie in its plane Z = 0: the cable's Z is its height
        // above their axes, the arm of its anchorage and deviation forces
        // about the bars (a cable below the axis cambers the beam up).
        if (s1.id != 0) s1.v[2] = pt.XYZ_POINT[2];
        if (s2.id != 0) v2[2] = pt.XYZ_POINT[2];
      }
      pt.EXC_BAR_1 = s1.v;
      pt.EXC_BAR_2 = v2;
    } else {
      // Without eccentricities only the first DIM components are written.
      std::copy_n(s1.v.begin(), nd, pt.EXC_BAR_1.begin());
      std::copy_n(v2.begin(), nd, pt.EXC_BAR_2.begin());
    }
    pt.NUM_BAR_MAT = reference >= 0 ? cands[std::size_t(reference)].barre : 0;
    CBJ_MOD::CBJ_COPIER_POINT_DANS_CB1(cb1, pt, p);
  }
  if (mode == RCH_STOCKER_LISTE) LOC_ECRIRE_LISTE(cands, cable, type, cas, ier);
}

void PREC_ACTIONCABLE_CHERCH_BAR(int mode, std::int32_t cas, int type, std::int32_t cable, int dim,
                                 std::int32_t& nb_barres, std::span<const std::int32_t> lst_ibar, std::int32_t nb_pt,
                                 CBJ_MOD::CB1& cb1, VUES::VueV WB, VUES::VueK KB, int& ier) {
  PREC_ACTIONCABLE_CHERCHER(RegleSecondAppui::JONCTIONS, mode, cas, type, cable, dim, nb_barres, lst_ibar, nb_pt,
                            cb1, WB, KB, ier);
}

void PREC_ACTIONCABLE_EFFET(bool age, int operation, int type_pb, double facteur, std::int32_t nb_pt,
                            const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA, VUES::VueK KB,
                            int& ier, std::int32_t& appui_echec) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  const int nc = type_pb == QOR_TYPE_PB::PB_PLAN ? 2 : 3;
  const int ndl = type_pb == QOR_TYPE_PB::PB_PLAN || type_pb == QOR_TYPE_PB::PB_GRILLE ? 3 : 6;
  ier = EFF_OK;
  appui_echec = 0;
  Vec3 U0{}, U1{};
  double T_prev = 0.0;
  bool sans_barre_signale = false;
  std::array<double, 12> F{};
  std::int32_t barre_lue = 0;  // the bar whose length was read last
  double longueur_lue = 0.0;
  // The active bars and how they carry one another on, read the first time
  // a stretch runs beyond its bar.
  struct Reseau {
    std::vector<Candidat> cands;
    std::unordered_map<std::int32_t, int> par_barre;
    Prolongements suites;
    Reseau(std::vector<Candidat> c, std::size_t nd) : cands(std::move(c)), suites(cands, nd) {
      for (int k = 0; k < int(cands.size()); ++k) par_barre[cands[std::size_t(k)].barre] = k;
    }
    int indice(std::int32_t b) const {
      const auto it = par_barre.find(b);
      return it == par_barre.end() ? -1 : it->second;
    }
  };
  std::optional<Reseau> reseau;
  std::vector<Prolongements::Morceau> suite;

  for (std::int32_t p = 1; p <= nb_pt; ++p) {
    CBJ_MOD::POINT_CB1 pt{};
    int ier1 = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, pt, p, ier1);
    if (ier1 != 0) continue;
    if (age ? pt.NUM_BAR_MAT <= 0 : pt.NUM_BAR_1 == 0) {
      // The cable is not yet placed on the structure at this point: it cannot act.
      if (!sans_barre_signale) {
        QORERR_MOD::QORERR_SIGNALER(2017, 0, 9);
        sans_barre_signale = true;
      }
      continue;
    }
    if (age && !PREC_BETON_EXISTE(pt.NUM_BAR_MAT)) continue;

    CBJ_MOD::POINT_CB3 s{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, p, trouve);
    if (!trouve) return void(ier = EFF_POINT_CB3);
    const double T = LOC_TENSION(s, operation, facteur);

    double T_next = 0.0;
    U1 = {};
    if (p < nb_pt) {
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, p + 1, trouve);
      if (!trouve) return void(ier = EFF_POINT_CB3);
      T_next = LOC_TENSION(s, operation, facteur);
      CBJ_MOD::POINT_CB1 suivant{};
      CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, suivant, p + 1, ier1);
      // Two points at the same place but for round-off give a piece without
      // direction. The test is relative to the coordinates: a fixed length
      // would take every piece of a finely cut cable (or of a model in
      // kilometres) for a point, and the cable would act on nothing.
      double l2 = 0.0, r2 = 0.0;
      for (int k = 0; k < nc; ++k) {
        const double a = pt.XYZ_POINT[std::size_t(k)], b = suivant.XYZ_POINT[std::size_t(k)];
        U1[std::size_t(k)] = b - a;
        l2 += U1[std::size_t(k)] * U1[std::size_t(k)];
        r2 += a * a + b * b;
      }
      if (l2 <= 1e-24 * r2 || l2 == 0.0) {
        U1 = {};
      } else {
        for (auto& u : U1) u /= std::sqrt(l2);
      }
    }

    struct Appui {
      std::int32_t id;
      double x, lz;
      Vec3 v;
    };
    const std::array<Appui, 2> appuis = {Appui{pt.NUM_BAR_1, pt.ABSC_BAR_1, pt.LONG_ZONE_1, pt.EXC_BAR_1},
                                         Appui{pt.NUM_BAR_2, pt.ABSC_BAR_2, pt.LONG_ZONE_2, pt.EXC_BAR_2}};
    const int nb_appuis = pt.NUM_BAR_2 == 0 ? 1 : 2;
    const double part = nb_appuis == 1 ? 1.0 : 0.5;
    for (int a = 0; a < nb_appuis; ++a) {
      const Appui& ap = appuis[std::size_t(a)];
      const double B = p == nb_pt ? 0.0 : part * (T + T_next) / 2.0;
      const double A = p == 1 ? 0.0 : part * (T_prev + T) / 2.0;
      Vec3 force{};
      for (int k = 0; k < nc; ++k) force[std::size_t(k)] = B * U1[std::size_t(k)] - A * U0[std::size_t(k)];
      std::span<double> debut(F.data(), std::size_t(ndl)), fin(F.data() + ndl, std::size_t(ndl));
      LOC_VALEURS(type_pb, force, ap.v, debut);
      int code = 0;
      if (ap.id < 0) {
        Q::QRN_CHARGE_NOEUD(-ap.id, debut, WB, KB, code);
      } else {
        int type_charge = 1;
        std::array<double, 2> x = {ap.x, ap.x};
        suite.clear();  // nothing carried on from the last support
        if (ap.lz > 1e-7) {
          // The stretch within the bar: a point on a node between two bars
          // gives each the stretch about the node, of which it takes its side.
          if (ap.id != barre_lue) {
            barre_lue = ap.id;
            int e = 0;
            Q::QRN_LECT_LONGUEUR_BAR(ap.id, longueur_lue, WB, KB, e);
            if (e != 0) longueur_lue = std::numeric_limits<double>::infinity();
          }
          const double x0 = ap.x - ap.lz / 2.0, x1 = ap.x + ap.lz / 2.0, L = longueur_lue;
          x = {std::max(0.0, x0), std::min(L, x1)};
          // Beyond an end of the bar (not the side of a node the point stands
          // on: the bar there takes it), the stretch runs on over the bars
          // that carry this one on.
          const bool avant = x0 < -1e-9 * L && ap.x > 0.0, apres = x1 > L * (1.0 + 1e-9) && ap.x < L;
          if (avant || apres) {
            if (!reseau) {
              int e = 0;
              reseau.emplace(LOC_CANDIDATS(RegleSecondAppui::PROXIMITE, RCH_SEULE, Q::QRN_DIM_PB(KB),
                                           -Q::QRN_NB_BARRES_MAX(KB), {}, {}, WB, KB, e),
                             std::size_t(Q::QRN_DIM_PB(KB)));
            }
            const int k = reseau->indice(ap.id);
            if (k >= 0) {
              if (avant) reseau->suites.morceaux(k, false, -x0, &suite);
              if (apres) reseau->suites.morceaux(k, true, x1 - L, &suite);
            }
          }
          double total = std::max(0.0, x[1] - x[0]);
          for (const auto& m : suite) total += m.b - m.a;
          if (total > 1e-7) {
            type_charge = 2;
            for (auto& v : debut) v /= total;
          } else {
            x = {ap.x, ap.x};
            suite = {};
          }
          if (type_charge == 2 && x[1] - x[0] <= 0.0) type_charge = 0;  // all of it on the bars beyond
        }
        std::copy(debut.begin(), debut.end(), fin.begin());
        const std::span<const double> valeurs(F.data(), std::size_t(2 * ndl));
        if (type_charge != 0) Q::QRN_CHARGE_BAR(ap.id, type_charge, 1, x, 1, valeurs, WB, WA, KB, code);
        for (const auto& m : suite) {
          if (code != 0) break;
          const std::array<double, 2> xm = {m.a, m.b};
          Q::QRN_CHARGE_BAR(reseau->cands[std::size_t(m.k)].barre, 2, 1, xm, 1, valeurs, WB, WA, KB, code);
        }
      }
      if (code != 0) {
        ier = code;
        appui_echec = ap.id;
        break;
      }
    }
    T_prev = T;
    U0 = U1;
  }

  if (operation == EFF_VARIATIONS_VIDER) {
    for (std::int32_t p = 1; p <= nb_pt; ++p) {
      CBJ_MOD::POINT_CB3 s{};
      bool trouve = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, p, trouve);
      if (!trouve) return void(ier = EFF_POINT_CB3);
      s[CBJ_MOD::VAR_SIGMA] = 0.0;
      CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, s, p);
    }
  }
}

void PREC_ACTIONCABLE_EFFET_BARNOD(int operation, int type_pb, double facteur, std::int32_t nb_pt,
                                   const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA,
                                   VUES::VueK KB, int& ier, std::int32_t& appui_echec) {
  PREC_ACTIONCABLE_EFFET(true, operation, type_pb, facteur, nb_pt, cb1, cb3, WB, WA, KB, ier, appui_echec);
}

}  // namespace PREC_ACTIONCABLE_MOD
