// The extremes of a convoy on an influence line: truck lines, the search of
// the trucks of one file, candidate files across the width, files packed
// from an edge, and the concomitant value of placed trucks.
#include "Surch/SURCH_CALCUL_EFFETS_CONVOI_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Dormel/TRQ_CAM.hpp"
#include "Dormel/UTI_LI.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace SURCH_CALCUL_EFFETS_CONVOI_MOD {

namespace {

constexpr int MSG_CONVOI = 1206;
// Lines below this magnitude carry no effect.
constexpr double LIGNE_NULLE = 1e-8;
// The single-precision constants of the position sampling.
constexpr double FACTEUR_PAS = double(0.9999f);
constexpr double TOLERANCE_PAS = double(0.4f);

// The load of one axle on a line: the line integrated over its patch (or
// read at the axle for a point load, on the side of a jump asked for),
// times its load. `curseur`: where the last reading of this axle's walk
// along the line stood (nullptr: a plain search).
double LOC_ESSIEU(std::span<const double> S, std::span<const double> LI, double xa, double p, double w,
                  std::size_t* curseur, bool droite, double tol) {
  if (w > 0) return p / w * UTI_LI::UTI_LI_INTEGRALE(S, LI, xa - 0.5 * w, xa + 0.5 * w, curseur);
  return p * UTI_LI::UTI_LI_VALEUR_COTE(S, LI, xa, droite, tol, curseur);
}

// The jumps of the lines, ascending (LI_MX with torsion).
std::vector<double> LOC_SAUTS(std::span<const double> S, std::span<const double> LI_FZ,
                              std::span<const double> LI_MX, bool torsion) {
  const std::span<const double> lignes[2] = {LI_FZ, LI_MX};
  return UTI_LI::UTI_LI_SAUTS(S, std::span(lignes, torsion ? 2 : 1));
}

}  // namespace

void LOC_LI_CAMION(int sens, std::span<const double> S, std::span<const double> LI, double pas, const Camion& c,
                   int& nb_pos, double& pas_eff, int& nb_pas_camion, double& sc0, std::vector<double>* ligne,
                   int& ier, bool droite, double decalage) {
  ier = CNV_OK;
  nb_pos = 0;
  if (pas <= 0) {
    ier = CNV_PAS;
    return;
  }
  if (c.longueur < 0) {
    ier = CNV_LONGUEUR;
    return;
  }
  pas_eff = pas;
  nb_pas_camion = 0;
  if (c.longueur > 0) {
    nb_pas_camion = int(FACTEUR_PAS * c.longueur / pas) + 1;
    pas_eff = c.longueur / nb_pas_camion;
  }
  const std::size_t n = std::min(S.size(), LI.size());
  if (n == 0 || c.X.empty()) return;
  double avant = 1e300, arriere = -1e300;  // min of x - w/2, max of x + w/2
  for (std::size_t i = 0; i < c.X.size(); ++i) {
    const double w = std::max(0.0, c.W[i]);
    avant = std::min(avant, c.X[i] - 0.5 * w);
    arriere = std::max(arriere, c.X[i] + 0.5 * w);
  }
  const double s1 = S[0], sn = S[n - 1];
  sc0 = sens == 2 ? s1 - arriere : s1 + avant;
  const double R = sn - s1 + arriere - avant;
  if (R < 0) return;
  const int k = int(R / pas_eff);
  nb_pos = k + 1;
  if (std::abs((k + 1) * pas_eff - R) < TOLERANCE_PAS * pas_eff) ++nb_pos;
  // A shifted grid (decalage in (-pas_eff, 0)) starts earlier by that much
  // and takes one position more: it still covers the whole run.
  if (decalage != 0) {
    sc0 += decalage;
    ++nb_pos;
  }
  if (!ligne) return;
  const double tol = UTI_LI::UTI_LI_TOLERANCE_SAUT(S.first(n));
  ligne->assign(std::size_t(nb_pos), 0.0);
  const double signe = sens == 2 ? 1.0 : -1.0;
  // Each axle moves forward along the line from position to position: its
  // search starts where its last one ended (on ascending abscissae, where
  // that search finds what a plain one does).
  const bool croissant = std::is_sorted(S.begin(), S.begin() + std::ptrdiff_t(n));
  std::vector<std::size_t> curseurs(c.X.size(), 0);
  for (int j = 0; j < nb_pos; ++j) {
    const double X = sc0 + pas_eff * j;
    double v = 0;
    for (std::size_t i = 0; i < c.X.size(); ++i)
      v += LOC_ESSIEU(S, LI, X + signe * c.X[i], c.P[i], c.W[i], croissant ? &curseurs[i] : nullptr, droite, tol);
    (*ligne)[std::size_t(j)] = v;
  }
}

double LOC_POSITION_EXT_N_CAMIONS(bool maximum, std::span<const double> v, int ecart, int nb,
                                  std::vector<int>& indices) {
  indices.clear();
  if (nb < 1 || v.empty()) return 0.0;
  // The traffic engine's placement of a file of identical trucks, on one
  // line of one direction.
  const TRQ_CAM::TRQ_T_CAM_LI ligne{std::max(ecart, 0), v, {}};
  std::vector<int> positions(std::size_t(nb), 0);
  int nb_places = 0;
  double effet = 0;
  TRQ_CAM::TRQ_T_TRAVAIL travail;
  TRQ_CAM::CAM_EV1BC1(travail, maximum, 1, nb, std::span(&ligne, 1), nb_places, effet, positions);
  // A file that does not beat 0 on the extreme's side stands nowhere.
  if (maximum ? !(effet > 0) : !(effet < 0)) return 0.0;
  for (int k = 0; k < nb_places; ++k) indices.push_back(positions[std::size_t(k)] - 1);
  std::sort(indices.begin(), indices.end());
  return effet;
}

namespace {

// One direction slot: its code, its first position, its truck lines, and
// the lines of an axle standing just after a jump (the same lines without
// a point axle on a line with a jump).
struct Sens {
  int code = 1;
  double sc0 = 0;
  std::vector<double> fz, mx, fz_d, mx_d;
  // The file's value at position j and transverse position y for the
  // extreme of sign sg: a point axle on a jump takes the side of the extreme.
  double valeur(std::size_t j, double y, double sg, bool torsion) const {
    const double g = fz[j] + (torsion ? y * mx[j] : 0.0);
    const double d = fz_d[j] + (torsion ? y * mx_d[j] : 0.0);
    return sg * std::max(sg * g, sg * d);
  }
  // The side valeur took: after the jump.
  bool apres(std::size_t j, double y, double sg, bool torsion) const {
    const double g = fz[j] + (torsion ? y * mx[j] : 0.0);
    const double d = fz_d[j] + (torsion ? y * mx_d[j] : 0.0);
    return sg * d > sg * g;
  }
};

// The extreme of one line of one slot (trucks of one file): value and the
// abscissae of its trucks.
struct File {
  double valeur = 0;
  int sens = 1;
  std::vector<double> x;
  std::vector<char> apres;  // each truck read just after a jump
};

// The work of one call: the transverse data, the direction slots with their
// truck lines, the sampling of the positions, and the line searched.
struct Calcul {
  Calcul(std::span<const double> y, std::span<const double> c, int files, int mode)
      : y_trans(y), c_trans(c), nb_y(int(y.size())), nb_files(files), mode_trans(mode), torsion(!y.empty()) {}
  std::span<const double> y_trans, c_trans;
  int nb_y = 0, nb_files = 0, mode_trans = 0;
  bool torsion = false;
  std::vector<Sens> sens;
  int nb_pos = 0, npc = 0, nc = 1;
  double pas_eff = 0;
  std::vector<double> ligne;

  // The transverse coefficient of rank k (the last one beyond; 1 without).
  double coeff(int k) const {
    if (c_trans.empty()) return 1.0;
    return c_trans[std::size_t(std::min<std::size_t>(std::size_t(k), c_trans.size()) - 1)];
  }
  // The rang-th transverse position from the left edge, from the right edge.
  double yL(int rang) const { return y_trans[std::size_t(std::min(rang, nb_y) - 1)]; }
  double yR(int rang) const { return y_trans[std::size_t(std::max(nb_y - rang, 0))]; }
};

// A line without effect: the vertical line and the torsion line at the
// farthest transverse position both below LIGNE_NULLE.
bool LOC_SANS_EFFET(std::span<const double> y_trans, std::span<const double> LI_FZ, std::span<const double> LI_MX) {
  double A = 0, B = 0, ymax = 0;
  for (const double v : LI_FZ) A = std::max(A, std::abs(v));
  if (!y_trans.empty()) {
    for (const double v : LI_MX) B = std::max(B, std::abs(v));
    for (const double y : y_trans) ymax = std::max(ymax, std::abs(y));
    B *= ymax;
  }
  return A < LIGNE_NULLE && B < LIGNE_NULLE;
}

// The sampling of the positions (sized on direction 1), the direction slots
// of the direction codes `codes` (in the order a tie keeps) and their truck
// lines. False with ier set: CNV_PAS or
// CNV_LONGUEUR refused by the sizing, CNV_LIGNE_CAMION (message 1206 given).
// `decalages`: the shift of each slot's grid, in [-step, 0) (empty: the
// plain grids); `sauts_lignes`: the lines jump.
bool LOC_LIGNES_SENS(Calcul& k, std::span<const int> codes, std::span<const double> S, std::span<const double> LI_FZ,
                     std::span<const double> LI_MX, double pas, const Camion& camion,
                     std::span<const double> decalages, bool sauts_lignes, int& ier) {
  const auto decalage = [&](std::size_t i) { return i < decalages.size() ? decalages[i] : 0.0; };
  double sc0 = 0;
  LOC_LI_CAMION(1, S, LI_FZ, pas, camion, k.nb_pos, k.pas_eff, k.npc, sc0, nullptr, ier, false, decalage(0));
  if (ier != CNV_OK) return false;
  k.sens.assign(codes.size(), Sens{});
  for (std::size_t i = 0; i < codes.size(); ++i) k.sens[i].code = codes[i];
  // A point axle on a line's jump reads the value before it; the value
  // after it is the limit of the truck moved on by any small amount.
  const bool ponctuel = std::any_of(camion.W.begin(), camion.W.end(), [](double w) { return !(w > 0); });
  const bool sauts = ponctuel && sauts_lignes;
  for (std::size_t i = 0; i < k.sens.size(); ++i) {
    Sens& s = k.sens[i];
    const double d = decalage(i);
    int n = 0, np = 0;
    double p = 0;
    LOC_LI_CAMION(s.code, S, LI_FZ, pas, camion, n, p, np, s.sc0, &s.fz, ier, false, d);
    if (ier == CNV_OK && k.torsion) LOC_LI_CAMION(s.code, S, LI_MX, pas, camion, n, p, np, s.sc0, &s.mx, ier, false, d);
    s.fz_d = s.fz;
    s.mx_d = s.mx;
    if (ier == CNV_OK && sauts) LOC_LI_CAMION(s.code, S, LI_FZ, pas, camion, n, p, np, s.sc0, &s.fz_d, ier, true, d);
    if (ier == CNV_OK && sauts && k.torsion)
      LOC_LI_CAMION(s.code, S, LI_MX, pas, camion, n, p, np, s.sc0, &s.mx_d, ier, true, d);
    if (ier != CNV_OK) {
      int v = CNV_LIGNE_CAMION;
      QORERR_MOD::QORERR(MSG_CONVOI, CNV_LIGNE_CAMION, v);
      ier = CNV_LIGNE_CAMION;
      return false;
    }
  }
  k.nc = camion.nb_cam_file;
  k.ligne.assign(std::size_t(k.nb_pos), 0.0);
  return true;
}

// The best file of slot s on the line `ligne` for one extreme.
File LOC_CHERCHER(bool maximum, std::span<const double> ligne, const Sens& s, int nb_pas_camion, int nb_cam,
                  double pas_eff, double y, bool torsion) {
  File f;
  std::vector<int> idx;
  f.valeur = LOC_POSITION_EXT_N_CAMIONS(maximum, ligne, nb_pas_camion, nb_cam, idx);
  f.sens = s.code;
  for (const int p : idx) {
    f.x.push_back(s.sc0 + pas_eff * p);
    f.apres.push_back(s.apres(std::size_t(p), y, maximum ? 1.0 : -1.0, torsion));
  }
  return f;
}

// The best file at one transverse position over the direction slots, for
// each extreme (a later slot only when better beyond rounding).
void LOC_CANDIDAT(Calcul& k, double y, File& fmax, File& fmin) {
  fmax = File{};
  fmin = File{};
  for (const Sens& s : k.sens) {
    for (int j = 0; j < k.nb_pos; ++j) k.ligne[std::size_t(j)] = s.valeur(std::size_t(j), y, 1.0, k.torsion);
    const File a = LOC_CHERCHER(true, k.ligne, s, k.npc, k.nc, k.pas_eff, y, k.torsion);
    for (int j = 0; j < k.nb_pos; ++j) k.ligne[std::size_t(j)] = s.valeur(std::size_t(j), y, -1.0, k.torsion);
    const File b = LOC_CHERCHER(false, k.ligne, s, k.npc, k.nc, k.pas_eff, y, k.torsion);
    if (UTI_LI::UTI_LI_DEPASSE(a.valeur, fmax.valeur)) fmax = a;
    if (UTI_LI::UTI_LI_DEPASSE(-b.valeur, -fmin.valeur)) fmin = b;
  }
}

// Without transverse positions: one file on the deck axis.
void LOC_FILE_AXE(Calcul& k, bool avec_positions, Extremes& r) {
  File fmax, fmin;
  LOC_CANDIDAT(k, 0.0, fmax, fmin);
  r.effet_max = fmax.valeur;
  r.effet_min = fmin.valeur;
  if (!avec_positions) return;
  for (std::size_t t = 0; t < fmax.x.size(); ++t)
    r.pos_max.push_back({fmax.sens, fmax.x[t], 0.0, 1.0, fmax.apres[t] != 0, 1});
  for (std::size_t t = 0; t < fmin.x.size(); ++t)
    r.pos_min.push_back({fmin.sens, fmin.x[t], 0.0, 1.0, fmin.apres[t] != 0, 1});
}

// Several files: the candidate files, from the left edge and from the right
// edge in turn, then placed one after the other, each at the best candidate
// still free, keeping the best total over the number of files placed.
void LOC_COMBINER_FILES(Calcul& k, bool avec_positions, Extremes& r) {
  const int K = 2 * k.nb_files;
  std::vector<File> cmax(static_cast<std::size_t>(K)), cmin(static_cast<std::size_t>(K));
  std::vector<double> yk(static_cast<std::size_t>(K));
  for (int c = 0; c < K; ++c) {
    const int rang = c / 2;
    const int i = c % 2 == 0 ? std::min(rang, k.nb_y - 1) : std::max(k.nb_y - 1 - rang, 0);
    yk[std::size_t(c)] = k.y_trans[std::size_t(i)];
    LOC_CANDIDAT(k, yk[std::size_t(c)], cmax[std::size_t(c)], cmin[std::size_t(c)]);
  }
  const double largeur = k.nb_y >= 2 ? std::abs(k.y_trans[0] - k.y_trans[1]) * 0.99999 : 0.0;
  for (const bool maximum : {true, false}) {
    auto& c = maximum ? cmax : cmin;
    std::vector<double> val(static_cast<std::size_t>(K));
    for (int i = 0; i < K; ++i) val[std::size_t(i)] = c[std::size_t(i)].valeur;
    const double sg = maximum ? 1.0 : -1.0;
    double somme = 0, meilleur = 0, h_retenu = 1.0;
    std::vector<PositionCamion> pos, pos_retenues;
    int choisi = -1, rang_file = 0;
    for (int n = 1; n <= k.nb_files; ++n) {
      const double g = k.mode_trans == 1 ? k.coeff(n) : 1.0;
      const double h = k.mode_trans == 2 ? k.coeff(n) : 1.0;
      double best = 0;
      for (int i = 0; i < K; ++i)
        if (UTI_LI::UTI_LI_DEPASSE(sg * val[std::size_t(i)], sg * best)) best = val[std::size_t(i)], choisi = i;
      somme += best * g;
      const double valeur = h * somme;
      // A file added to the sum is placed whether or not its total beats the
      // best so far: it leaves the candidates, so no later step counts it again.
      if (sg * best > 0 && choisi >= 0) {
        for (int i = 0; i < K; ++i)
          if (std::abs(yk[std::size_t(choisi)] - yk[std::size_t(i)]) < largeur || i == choisi) val[std::size_t(i)] = 0.0;
        const File& f = c[std::size_t(choisi)];
        ++rang_file;
        for (std::size_t t = 0; t < f.x.size(); ++t)
          pos.push_back({f.sens, f.x[t], yk[std::size_t(choisi)], g, f.apres[t] != 0, rang_file});
      }
      if (UTI_LI::UTI_LI_DEPASSE(sg * valeur, sg * meilleur) && choisi >= 0) {
        meilleur = valeur;
        h_retenu = h;
        pos_retenues = pos;
      }
    }
    if (k.mode_trans == 2)
      for (auto& p : pos_retenues) p.coeff = h_retenu;
    (maximum ? r.effet_max : r.effet_min) = meilleur;
    if (avec_positions) (maximum ? r.pos_max : r.pos_min) = pos_retenues;
  }
}

// The best total at position j of slot s of the files packed from one edge
// (the left one with `gauche`), and their count nb.
double LOC_BORD(const Calcul& k, bool maximum, const Sens& s, std::size_t j, bool gauche, int& nb) {
  const double sg = maximum ? 1.0 : -1.0;
  const double c1 = k.mode_trans != 0 ? k.coeff(1) : 1.0;
  double brut = s.valeur(j, gauche ? k.yL(1) : k.yR(1), sg, true);
  double best = c1 * brut, cumul = best;
  nb = 1;
  for (int rr = 2; rr <= k.nb_files; ++rr) {
    const double v = s.valeur(j, gauche ? k.yL(rr) : k.yR(rr), sg, true);
    double total;
    if (k.mode_trans == 2) {
      brut += v;
      total = brut * k.coeff(rr);
    } else {
      total = cumul + v * (k.mode_trans == 1 ? k.coeff(rr) : 1.0);
    }
    if (UTI_LI::UTI_LI_DEPASSE(sg * total, sg * best)) {
      best = total;
      nb = rr;
      if (k.mode_trans != 2) cumul = total;
    }
  }
  return best;
}

// Files packed side by side from one edge, at the same positions: the
// envelope over the edges searched like one file, replacing an extreme it
// beats; the arrangement worked out again at each truck found.
void LOC_FILES_BORD(Calcul& k, bool avec_positions, Extremes& r) {
  for (const Sens& s : k.sens) {
    for (const bool maximum : {true, false}) {
      const double sg = maximum ? 1.0 : -1.0;
      for (int j = 0; j < k.nb_pos; ++j) {
        int ng = 0, nd = 0;
        const double G = LOC_BORD(k, maximum, s, std::size_t(j), true, ng);
        const double D = LOC_BORD(k, maximum, s, std::size_t(j), false, nd);
        k.ligne[std::size_t(j)] = sg * std::max(sg * G, sg * D);
      }
      std::vector<int> idx;
      const double v = LOC_POSITION_EXT_N_CAMIONS(maximum, k.ligne, k.npc, k.nc, idx);
      double& effet = maximum ? r.effet_max : r.effet_min;
      if (!UTI_LI::UTI_LI_DEPASSE(sg * v, sg * effet)) continue;
      effet = v;
      auto& pos = maximum ? r.pos_max : r.pos_min;
      pos.clear();
      if (!avec_positions) continue;
      for (const int p : idx) {
        const double X = s.sc0 + k.pas_eff * p;
        int ng = 0, nd = 0;
        const double G = LOC_BORD(k, maximum, s, std::size_t(p), true, ng);
        const double D = LOC_BORD(k, maximum, s, std::size_t(p), false, nd);
        const bool gauche = sg * D < sg * G;
        const int n = gauche ? ng : nd;
        for (int i = 1; i <= n; ++i) {
          const double c = k.mode_trans == 2 ? k.coeff(n) : k.mode_trans == 1 ? k.coeff(i) : 1.0;
          const double y = gauche ? k.yL(i) : k.yR(i);
          pos.push_back({s.code, X, y, c, s.apres(std::size_t(p), y, sg, true), i});
        }
      }
    }
  }
}

}  // namespace

namespace {

// The extremes of the sampled positions of k.
void LOC_EXTREMES(Calcul& k, int nb_files, bool avec_positions, Extremes& r) {
  if (!k.torsion) {
    LOC_FILE_AXE(k, avec_positions, r);
    return;
  }
  if (nb_files >= 2) LOC_COMBINER_FILES(k, avec_positions, r);
  LOC_FILES_BORD(k, avec_positions, r);
}

// The shifts of the grids that stand an axle of the truck exactly on a jump
// of the line (a point axle, or either end of a patch), for each direction
// slot (its code in `codes`): the grid's first position moved back by less
// than a step, so that the axle's abscissa is a position of it. Each list
// ascending, without the plain grid's own alignment.
std::vector<std::vector<double>> LOC_DECALAGES(std::span<const int> codes, std::span<const double> S,
                                               std::span<const double> LI_FZ, double pas, const Camion& c,
                                               std::span<const double> sauts) {
  std::vector<std::vector<double>> r(codes.size());
  for (std::size_t s = 0; s < codes.size(); ++s) {
    int n = 0, np = 0, ier = CNV_OK;
    double pe = 0, sc0 = 0;
    LOC_LI_CAMION(codes[s], S, LI_FZ, pas, c, n, pe, np, sc0, nullptr, ier);
    if (ier != CNV_OK || !(pe > 0)) continue;
    const double signe = codes[s] == 2 ? 1.0 : -1.0;
    // Each point axle, and each end of each patch, at the first position.
    std::vector<double> points;
    for (std::size_t i = 0; i < c.X.size(); ++i) {
      const double w = std::max(c.W[i], 0.0);
      points.push_back(sc0 + signe * c.X[i] - 0.5 * w);
      if (w > 0) points.push_back(sc0 + signe * c.X[i] + 0.5 * w);
    }
    // Both sides of a jump are read at every position (Sens): the grids of
    // the edges, read before, serve for the point axles' sides too.
    for (const UTI_LI::UTI_T_GRILLE& g : UTI_LI::UTI_LI_GRILLES_SAUTS(points, {}, sauts, pe))
      r[s].push_back(g.DECALAGE);
  }
  return r;
}

// The trucks of one extreme (sign sg: 1 the maximum, -1 the minimum) at
// their best between the grid's positions, and its value: first all of
// them moved together (the arrangement the search chose kept: a file's
// spacing, the files side by side), then, on the deck axis, each truck
// alone, kept one truck length from the others of its file. Each move is
// sought within a step of where it stands, to a millionth of the step, then
// to the middle of the flat top it may stand on (UTI_LI_AFFINER_AU_MILIEU),
// inside the positions of its direction's grids
// (`plages`, by direction code); each truck valued as its concomitant
// values read it (SURCH_CALCUL_EFFORTS_CONCO_B).
double LOC_AFFINER(double sg, std::vector<PositionCamion>& pos, std::span<const double> S,
                   std::span<const double> LI_FZ, std::span<const double> LI_MX, bool torsion, const Camion& c,
                   double pas, const double (&plages)[2][2]) {
  const auto valeur = [&](const PositionCamion& t, double x) {
    PositionCamion u = t;
    u.x = x;
    return sg * SURCH_CALCUL_EFFORTS_CONCO_B(S, LI_FZ, LI_MX, torsion, std::span(&u, 1), c);
  };
  const auto plage = [&](const PositionCamion& t, int bout) { return plages[t.sens == 2 ? 1 : 0][bout]; };
  const double tol = 1e-6 * pas;
  if (pos.empty() || !(pas > 0)) return 0.0;
  // All together.
  double dmin = -1e300, dmax = 1e300;
  for (const PositionCamion& t : pos) dmin = std::max(dmin, plage(t, 0) - t.x), dmax = std::min(dmax, plage(t, 1) - t.x);
  const auto ensemble = [&](double d) {
    double v = 0;
    for (const PositionCamion& t : pos) v += valeur(t, t.x + d);
    return v;
  };
  if (dmin <= 0 && dmax >= 0) {
    const double d = UTI_LI::UTI_LI_AFFINER_AU_MILIEU(ensemble, dmin, dmax, 0.0, ensemble(0.0), pas, tol).X;
    for (PositionCamion& t : pos) t.x += d;
  }
  // Each truck alone, on the deck axis.
  if (!torsion) {
    for (std::size_t i = 0; i < pos.size(); ++i) {
      PositionCamion& t = pos[i];
      double lo = plage(t, 0), hi = plage(t, 1);
      for (std::size_t j = 0; j < pos.size(); ++j) {
        const PositionCamion& u = pos[j];
        if (j == i || u.sens != t.sens || u.file != t.file) continue;
        if (u.x <= t.x) lo = std::max(lo, u.x + c.longueur);
        else hi = std::min(hi, u.x - c.longueur);
      }
      if (!(lo <= t.x && t.x <= hi)) continue;
      const auto seul = [&](double x) { return valeur(t, x); };
      t.x = UTI_LI::UTI_LI_AFFINER_AU_MILIEU(seul, lo, hi, t.x, seul(t.x), pas, tol).X;
    }
  }
  return sg * ensemble(0.0);
}

}  // namespace

void SURCH_CALCUL_EFFETS_CONVOI(bool avec_positions, int sens_code, bool a_rebours, std::span<const double> y_trans,
                                std::span<const double> S, std::span<const double> LI_FZ,
                                std::span<const double> LI_MX, double pas, int nb_files, int mode_trans,
                                std::span<const double> c_trans, const Camion& camion, Extremes& r, int& ier) {
  r = Extremes{};
  const int nb_y = int(y_trans.size());
  if (S.empty() || camion.nb_cam_file < 1 || (nb_y >= 1 && nb_files < 1)) return;
  if (LOC_SANS_EFFET(y_trans, LI_FZ, LI_MX)) return;
  // On the deck axis, each direction's extremes apart, each taken between
  // its grid's positions, then the better: the first (along the structure's
  // axes) unless the other beats it beyond rounding. Two directions that
  // mirror each other on a symmetric span reach the same extreme from grids
  // that do not mirror each other: compared on the grids' values, the one
  // kept would be the one whose grid falls nearer its best.
  if (sens_code == 3 && y_trans.empty()) {
    Extremes autre;
    SURCH_CALCUL_EFFETS_CONVOI(avec_positions, a_rebours ? 2 : 1, false, y_trans, S, LI_FZ, LI_MX, pas, nb_files,
                               mode_trans, c_trans, camion, r, ier);
    if (ier == CNV_OK)
      SURCH_CALCUL_EFFETS_CONVOI(avec_positions, a_rebours ? 1 : 2, false, y_trans, S, LI_FZ, LI_MX, pas, nb_files,
                                 mode_trans, c_trans, camion, autre, ier);
    if (ier != CNV_OK) return;
    if (UTI_LI::UTI_LI_DEPASSE(autre.effet_max, r.effet_max)) r.effet_max = autre.effet_max, r.pos_max = autre.pos_max;
    if (UTI_LI::UTI_LI_DEPASSE(-autre.effet_min, -r.effet_min)) r.effet_min = autre.effet_min, r.pos_min = autre.pos_min;
    return;
  }
  // A point axle reads both sides of a jump only standing on it, a patch
  // takes the whole of one side only ending on it: besides the plain grid
  // (g = 0), the grids that stand each axle so on each jump are searched
  // (g >= 1), an extreme they beat replacing the plain grid's.
  const std::vector<double> sauts = LOC_SAUTS(S, LI_FZ, LI_MX, !y_trans.empty());
  // The direction slots in the order a tie keeps: the one along the
  // structure's axes first.
  std::vector<int> codes{sens_code == 2 ? 2 : 1};
  if (sens_code == 3) codes = a_rebours ? std::vector<int>{2, 1} : std::vector<int>{1, 2};
  std::vector<std::vector<double>> decalages;
  double pas_eff = 0;
  std::size_t nb_grilles = 0;
  Extremes e;
  const auto calculer = [&](std::size_t g, double& emax, double& emin) {
    // A slot with fewer shifts keeps its plain grid, one step earlier.
    Calcul kg(y_trans, c_trans, nb_files, mode_trans);
    std::vector<double> d;
    if (g > 0) {
      d.resize(decalages.size());
      for (std::size_t s = 0; s < d.size(); ++s) d[s] = g - 1 < decalages[s].size() ? decalages[s][g - 1] : -pas_eff;
    }
    if (!LOC_LIGNES_SENS(kg, codes, S, LI_FZ, LI_MX, pas, camion, d, !sauts.empty(), ier)) return false;
    e = Extremes{};
    LOC_EXTREMES(kg, nb_files, true, e);
    emax = e.effet_max, emin = e.effet_min;
    if (g == 0 && !sauts.empty()) {
      pas_eff = kg.pas_eff;
      decalages = LOC_DECALAGES(codes, S, LI_FZ, pas, camion, sauts);
      for (const auto& ds : decalages) nb_grilles = std::max(nb_grilles, ds.size());
    }
    return true;
  };
  const auto garder = [&](int extreme, std::size_t) {
    if (extreme == 0) r.pos_max = std::move(e.pos_max);
    else r.pos_min = std::move(e.pos_min);
  };
  if (!UTI_LI::UTI_LI_EXTREMES_GRILLES(nb_grilles, calculer, garder, r.effet_max, r.effet_min)) return;
  // The extremes between the grid's positions: the positions each direction's
  // grids reach (a shifted grid starts up to a step before the plain one).
  double plages[2][2] = {{0, 0}, {0, 0}};
  double pas_plage = 0;
  for (const int code : {1, 2}) {
    int n = 0, np = 0, st = CNV_OK;
    double sc0 = 0;
    LOC_LI_CAMION(code, S, LI_FZ, pas, camion, n, pas_plage, np, sc0, nullptr, st);
    plages[code - 1][0] = sc0 - pas_plage;
    plages[code - 1][1] = sc0 + std::max(n - 1, 0) * pas_plage;
  }
  const bool torsion = !y_trans.empty();
  if (!r.pos_max.empty())
    r.effet_max = LOC_AFFINER(1.0, r.pos_max, S, LI_FZ, LI_MX, torsion, camion, pas_plage, plages);
  if (!r.pos_min.empty())
    r.effet_min = LOC_AFFINER(-1.0, r.pos_min, S, LI_FZ, LI_MX, torsion, camion, pas_plage, plages);
  if (!avec_positions) r.pos_max.clear(), r.pos_min.clear();
}

double SURCH_CALCUL_EFFORTS_CONCO_B(std::span<const double> S, std::span<const double> LI_FZ,
                                    std::span<const double> LI_MX, bool avec_torsion,
                                    std::span<const PositionCamion> camions, const Camion& c) {
  double total = 0;
  const double tol = UTI_LI::UTI_LI_TOLERANCE_SAUT(S);
  for (const PositionCamion& t : camions) {
    const double signe = t.sens == 2 ? 1.0 : -1.0;
    double v = 0;
    for (std::size_t i = 0; i < c.X.size(); ++i) {
      const double xa = t.x + signe * c.X[i];
      v += LOC_ESSIEU(S, LI_FZ, xa, c.P[i], c.W[i], nullptr, t.apres, tol);
      if (avec_torsion) v += t.y * LOC_ESSIEU(S, LI_MX, xa, c.P[i], c.W[i], nullptr, t.apres, tol);
    }
    total += t.coeff * v;
  }
  return total;
}

std::vector<std::string> SURCH_LIGNES_POSITIONS(std::span<const double> S, std::span<const double> LI_FZ,
                                                std::span<const double> LI_MX, bool avec_torsion,
                                                std::span<const PositionCamion> camions, const Camion& c,
                                                double facteur) {
  namespace F = FMT_FORTRAN_MOD;
  std::vector<std::string> l;
  if (camions.empty()) {
    l.emplace_back("aucun camion place");
    return l;
  }
  // The files in order of their first truck: one rank, transverse
  // position, direction and coefficient.
  const auto meme_file = [](const PositionCamion& a, const PositionCamion& b) {
    return a.file == b.file && a.y == b.y && a.sens == b.sens && a.coeff == b.coeff;
  };
  std::vector<bool> fait(camions.size(), false);
  for (std::size_t i = 0; i < camions.size(); ++i) {
    if (fait[i]) continue;
    std::vector<PositionCamion> file;
    for (std::size_t j = i; j < camions.size(); ++j)
      if (!fait[j] && meme_file(camions[i], camions[j])) file.push_back(camions[j]), fait[j] = true;
    const PositionCamion& t = file.front();
    std::string e = "convoi : file " + F::FMT_I(t.file, 2);
    if (avec_torsion) e += "  y =" + F::FMT_F(t.y, 9, 3);
    e += "  sens " + F::FMT_I(t.sens, 1) + "  coefficient" + F::FMT_F(facteur * t.coeff, 7, 3) + "  effet camions" +
         F::FMT_F(facteur * SURCH_CALCUL_EFFORTS_CONCO_B(S, LI_FZ, LI_MX, avec_torsion, file, c), 12, 3);
    l.push_back(std::move(e));
    const double signe = t.sens == 2 ? 1.0 : -1.0;
    for (std::size_t k = 0; k < file.size(); ++k) {
      std::string ligne = "    camion " + F::FMT_I(std::int64_t(k + 1), 2) + " : x =" + F::FMT_F(file[k].x, 10, 3) +
                          "  essieux :";
      for (const double xa : c.X) ligne += F::FMT_F(file[k].x + signe * xa, 10, 3);
      if (file[k].apres) ligne += "  (juste apres le saut)";
      l.push_back(std::move(ligne));
    }
  }
  return l;
}

}  // namespace SURCH_CALCUL_EFFETS_CONVOI_MOD
