// EFF_2D_LIN: French-rule effects on surfaces of several lines.
#include "Dormel/EFF_2D_LIN.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "Dormel/EFF_1D.hpp"
#include "Dormel/TRQ_BCR_BANDES.hpp"
#include "Dormel/TRQ_CAM.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/UTI_LI.hpp"

namespace EFF_2D_LIN {

namespace ERR = TRQ_ERR_ERREURS;

namespace {

// One lane position of a computation and its extremes.
struct PositionVoie {
  double Y = 0.0;        // its axis
  int ZONE = 0;          // its zone and its rank among the zone's axes
  int VOIE = 0;
  std::array<double, 2> EFFET{0.0, 0.0};  // maximum, minimum
  std::array<int, 2> SENS{1, 1};
  std::array<std::vector<int>, 2> POS;    // grid positions of the placed trucks
  // The loaded zones of the lane line and their density, per extreme.
  std::array<std::vector<std::pair<double, double>>, 2> ZONES;
  std::array<double, 2> DENSITE{0.0, 0.0};
};

// The loaded zones of one extreme of a band, as intervals.
void LOC_ZONES_CHARGEES(const TRQ_BCR_BANDES::TRQ_T_EFFET_BCR& e, std::vector<std::pair<double, double>>& ZONES) {
  ZONES.clear();
  for (int k = 1; k <= e.NB_ZONES_CHARGEES && k <= e.P_ZONES_BCR.TAILLE(); ++k)
    ZONES.emplace_back(e.P_ZONES_BCR(k).X_DEBUT_ZONE, e.P_ZONES_BCR(k).X_FIN_ZONE);
}

// A strip of a zone across the deck: its lateral extent, the distributed
// load's extremes on its line (the surface integrated across it; density of
// the extreme over the zones of its sign), and that line with its running
// area once a vehicle that removes the load needs them (LOC_FENETRES).
struct Bande {
  int ZONE = 0;
  double Y1 = 0.0, Y2 = 0.0;
  std::array<double, 2> E{0.0, 0.0};
  std::array<double, 2> DENSITE{0.0, 0.0};
  std::array<std::vector<std::pair<double, double>>, 2> ZONES;
  std::array<double, 2> COUVERT{0.0, 0.0};  // intensity of the lanes over it less the remaining area's, per extreme
  bool LIGNE_FAITE = false;
  std::vector<double> Z;
  TRQ_CHT::TRQ_T_AIRE_CUM_LI AIRE;
  // The threshold of the strip's line (its zones lie beyond it).
  double SEUIL = 0.0;
  // The strip's load as placed where the surface changes sign across it
  // (LOC_DECOUPER), made once per surface (DECOUPE_FAITE).
  bool DECOUPE_FAITE = false;
  // Per extreme, when the surface's sign changes across the strip (CROISE):
  // the strip's zones off the crossings, the effect of those and of the
  // partial patches (per unit intensity), the partial patches (their
  // intensity: the density) and their points. Otherwise the strip's own.
  struct Decoupe {
    std::array<bool, 2> CROISE{false, false};
    std::array<std::vector<std::pair<double, double>>, 2> ZONES;
    std::array<double, 2> E{0.0, 0.0};
    std::array<std::vector<TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE>, 2> PARTIELLES;
    std::array<std::vector<TRQ_CHT::TRQ_T_POINT_PARTIEL>, 2> POINTS;
  } DECOUPE;
  const std::vector<std::pair<double, double>>& zones_posees(std::size_t s) const {
    return DECOUPE.CROISE[s] ? DECOUPE.ZONES[s] : ZONES[s];
  }
  double effet_pose(std::size_t s) const { return DECOUPE.CROISE[s] ? DECOUPE.E[s] : E[s]; }
};

// What a lane model gives at a lane position, for each extreme.
struct ValeurMV {
  bool POSSIBLE = false;
  std::array<double, 2> Y1{0.0, 0.0}, Y2{0.0, 0.0};  // its lanes (the second: two-lane models)
  std::array<double, 2> CAM{0.0, 0.0};               // its trucks, the load removed around them included
  std::array<double, 2> REP{0.0, 0.0};               // its distributed load
  std::array<double, 2> SOUS{0.0, 0.0};              // the strips' load under it per unit intensity
  std::array<int, 2> SENS{1, 1};
  std::array<std::vector<TRQ_CHT::TRQ_T_CAM_EFFET>, 2> VEHICULES;
};

// Per vehicle that removes the distributed load: for each extreme,
// direction and strip, the strip's line over the vehicle's window at every
// grid position of the vehicle, cut by the strip's loaded zones.
struct FenetresVehicule {
  const TRQ_CHA::TRQ_T_CAMION* CAMION = nullptr;
  std::array<std::array<std::vector<std::vector<double>>, 2>, 2> G;
};

// The strips the patches of a concomitant computation lie on. The patches
// of both extremes share their strips (the same [Y1, Y2]), so each strip's
// line is made once, and only as far along as an interval of its patches
// reads it: an interval's integral reads the running area from the first
// grid point up to its ends, never beyond. Point for point the ordinates and
// running areas are those EFF_2D_LIGNE_BANDE and CHT_PREPARER_AIRE_CUM_LI
// make of the whole line (the same terms summed in the same order), so the
// integrals are the same too.
struct BandeConco {
  double Y1 = 0.0, Y2 = 0.0;
  std::size_t POINTS = 0;                      // grid points read: 1 + the last index read
  std::vector<std::pair<int, double>> TERMES;  // (surface line j, its lateral coefficient), summed in this order
  bool ECHEC = false;                          // the lateral integration failed: 5070 at each use, the line 0
};

// Strips that read the same surface lines are walked along the deck side by
// side, this many at a time: their running areas are independent sums,
// held in registers, so a group costs one pass whatever the latency of a sum.
constexpr std::size_t GROUPE_CONCO = 16;
using LigneGroupe = std::array<double, GROUPE_CONCO>;

// The grid points the running area up to an end of a patch interval reads:
// none, the last, or both ends of the grid interval that holds it.
struct PointsLus {
  std::size_t NB = 0;
  std::array<std::size_t, 2> I{0, 0};
};

// A group of strips walked along the deck together (their ranks in
// BANDES) and the grid points their integrals read, ascending.
struct GroupeConco {
  std::array<int, GROUPE_CONCO> RANGS{};
  std::size_t NB = 0;
  std::vector<std::size_t> LUS;
};

// What the concomitant computations on one grid make of the loads placed:
// the strips the patches lie on, the grid points each patch end reads, the
// groups walked together; and what it was made from (CLE: the grid, the
// lines across, the patches' strips and intervals). The computations that
// follow one computation on a surface (the other components at a section)
// share it; components whose lines have another step have their own.
struct PreparationConco {
  std::vector<double> CLE;                // empty: nothing made
  std::uint64_t USAGE = 0;                // when it served last
  std::vector<BandeConco> BANDES;
  std::vector<int> BANDE_PLAQUE;          // per patch of POSE_MAX then POSE_MIN: its strip, -1 when it adds nothing
  std::vector<std::size_t> DEBUT_PLAQUE;  // per patch: its first interval's rank among all
  std::size_t NB_INTERVALLES = 0;
  std::vector<PointsLus> BOUTS;           // per patch interval: the points its two ends read
  std::vector<std::size_t> RANG_BOUT;     // per end: its first point's rank among its group's points read
  std::vector<GroupeConco> GROUPES;
};
constexpr std::size_t NB_PREPARATIONS_CONCO = 4;

// Line J over [A, B]: its integral on the host's points less the grid's
// (LOC_INTEGRALES_PRES_SAUTS).
struct CorrectionSaut {
  int J = 0;
  double A = 0.0, B = 0.0, D = 0.0;
};

// A single truck's extremes on its own line at one lane position (maximum
// 0, minimum 1): the value, the direction and the trucks' positions.
struct PoseCamion {
  std::array<double, 2> E{0.0, 0.0};
  std::array<int, 2> SENS{1, 1};
  std::array<std::vector<int>, 2> POS;
  std::array<double, 2> Y0{0.0, 0.0};  // its left edge (a truck free in its lane: each extreme's own)
};
using PosesCamions = std::vector<std::vector<PoseCamion>>;  // [truck row][lane position]

// The host's own lines of a surface (their points: the jumps on double
// abscissae, the kinks where its sections stand) when every line of it is
// over one set of abscissae; none (X empty) otherwise. A distributed load
// is integrated on them: exactly, whatever the step of the grid, whose
// cells hold means that cut every kink.
struct LignesPropres {
  std::span<const double> X;
  std::vector<std::span<const double>> Z;  // line j + 1 of the surface
  bool presentes() const { return !X.empty(); }
};

}  // namespace

// The work tables of the computations, rewritten at every call.
struct TRQ_T_TRAVAIL::Tables {
  // French-rule computations (and the lane positions, lines and trucks of all).
  std::vector<PositionVoie> POSITIONS;
  std::vector<double> Z_LI_VOIE;
  std::vector<double> Z_LI_VOIE_PROPRE;  // the same on the host's lines (their abscissae)
  // The host's lines of the surface of the computation, and of the
  // concomitant one, when it holds them over one set of abscissae.
  LignesPropres PROPRES, PROPRES_CONCO;
  std::vector<double> BETA_Y;
  TRQ_BCR_BANDES::TRQ_T_BANDE BANDE_LOCALE;
  EFF_1D::TRQ_T_EFFET_1D STR_CAM;
  // The trucks' sums along the deck on the surface of a computation, for
  // their lines at every lateral position; emptied as each computation starts.
  TRQ_TAB::TRQ_T_SOMMES_LI_CAMION SOMMES_CAM;
  std::array<TRQ_CAM::TRQ_T_CAM_LI, 1> CAM_LI;
  TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION LI_CAMION;
  // Eurocode computations. The distributed load of the last one (its strips
  // and totals, on the loading and surface named), taken again while
  // REPRENDRE_UDL (EFF_2D_LIN_REPRENDRE_REPARTIE).
  std::vector<Bande> BANDES;
  // The pieces of strips the loads as placed were cut into at a lane's
  // edge (LOC_POSER_UDL), made on the surface of BANDES and kept with them.
  std::vector<Bande> PIECES_BANDES;
  // Per strip of BANDES, the grid points where the surface's zero line may
  // cross it (CROISEMENTS_FAITS: made for this surface).
  std::vector<std::vector<std::size_t>> CROISEMENTS;
  bool CROISEMENTS_FAITS = false;
  // LOC_DECOUPER's and the partial patches' work tables.
  std::vector<std::pair<std::size_t, unsigned>> POINTS_CROISES;
  std::vector<std::pair<double, double>> INTERVALLES_DECOUPE;
  std::vector<double> SAUTS_DECOUPE;
  std::vector<double> Z_LI_DECOUPE;  // the strip's line on the host's lines
  TRQ_T_TRAVAIL_PARTIELLE PARTIELLE;
  bool REPRENDRE_UDL = false;
  const TRQ_CHT::TRQ_T_CHARGEMENT* UDL_CHARGEMENT = nullptr;
  const TRQ_INF_SI::TRQ_T_SI* UDL_SI = nullptr;
  double UDL_TOTAL = 0.0, UDL_TOTAL_MIN = 0.0;
  std::vector<std::vector<ValeurMV>> VALEURS_MV;  // [lane model][position]
  // The single trucks' extremes at each lane position, per truck row (its
  // storage kept from computation to computation), and the rows made.
  PosesCamions POSES_CAMIONS;
  std::vector<char> CAMIONS_FAITS;
  std::vector<FenetresVehicule> FENETRES;
  TRQ_MEM::TabR2 Z_FILE_ALLER, Z_FILE_RETOUR;
  EFF_1D::TRQ_T_EFFET_1D STR_FILE;
  std::vector<TRQ_CAM::TRQ_T_CAM_LI> CAM_LI_FILE;
  // Concomitant effects.
  std::array<PreparationConco, NB_PREPARATIONS_CONCO> PREPARATIONS;
  std::uint64_t HORLOGE_CONCO = 0;
  std::vector<double> CLE_NOUVELLE;
  std::vector<double> INTEGRALES_CONCO;  // per patch interval: the strip's line integrated over it
  std::vector<CorrectionSaut> CORRECTIONS_SAUTS;  // the host's lines near a jump, per line and window
  // The preparation and surface the integrals were last made on, taken
  // again for the minimum alone (MINIMUM_SEUL, EFF_2D_LIN_CONCOMITANT_MINIMUM).
  PreparationConco* INTEGRALES_DE = nullptr;
  const TRQ_INF_SI::TRQ_T_SI* INTEGRALES_SI = nullptr;
  bool MINIMUM_SEUL = false;
  std::vector<double> BETA_CONCO;
  std::vector<int> RANGS_CONCO;  // the strips by the points they need (-1: put in a group)
  // A group's points read: marked (a bit per grid point), each one's rank;
  // its lines and coefficients, and at its points read its ordinates and
  // running areas.
  std::vector<std::uint64_t> MARQUE_LU;
  std::vector<std::size_t> RANG_LU;
  std::vector<std::span<const double>> LIGNES_GROUPE;
  std::vector<LigneGroupe> BETA_GROUPE;
  std::vector<LigneGroupe> Z_LUS, AIRE_LUS;
};

TRQ_T_TRAVAIL::TRQ_T_TRAVAIL() : TABLES_(std::make_unique<Tables>()) {}
TRQ_T_TRAVAIL::~TRQ_T_TRAVAIL() = default;
TRQ_T_TRAVAIL::TRQ_T_TRAVAIL(TRQ_T_TRAVAIL&&) noexcept = default;
TRQ_T_TRAVAIL& TRQ_T_TRAVAIL::operator=(TRQ_T_TRAVAIL&&) noexcept = default;

using Tables = TRQ_T_TRAVAIL::Tables;

namespace {

// The positions retained for one extreme: exactly the set of positions of
// the extreme's sign, no two closer across than LARGEUR - 0.001, at most
// NMAX of them, that gives the largest |DELTA(n) x sum|; the sum is 0 and
// nothing is retained when no position has that sign. Positions sorted
// across; for each count, the best sum over the first i positions.
double LOC_CHOISIR(const Tables& TR, bool MAXI, double LARGEUR, int NMAX, const std::function<double(int)>& DELTA,
                   std::vector<int>& CHOISIES) {
  CHOISIES.clear();
  const int s = MAXI ? 0 : 1;
  const double signe = MAXI ? 1.0 : -1.0;
  std::vector<int> c;
  for (int i = 0; i < static_cast<int>(TR.POSITIONS.size()); ++i)
    if (signe * TR.POSITIONS[static_cast<std::size_t>(i)].EFFET[static_cast<std::size_t>(s)] > 0.0) c.push_back(i);
  std::sort(c.begin(), c.end(), [&](int a, int b) {
    return TR.POSITIONS[static_cast<std::size_t>(a)].Y < TR.POSITIONS[static_cast<std::size_t>(b)].Y;
  });
  const int m = static_cast<int>(c.size());
  const int K = std::min(NMAX, m);
  if (K < 1) return 0.0;
  constexpr double AUCUN = -std::numeric_limits<double>::infinity();
  // f[i][k]: best sum of k positions among the first i; prise: position i taken.
  std::vector<std::vector<double>> f(static_cast<std::size_t>(m + 1), std::vector<double>(static_cast<std::size_t>(K + 1), AUCUN));
  std::vector<std::vector<char>> prise(f.size(), std::vector<char>(static_cast<std::size_t>(K + 1), 0));
  std::vector<int> avant(static_cast<std::size_t>(m + 1), 0);  // positions clear of position i
  for (int i = 1, j = 0; i <= m; ++i) {
    const double y = TR.POSITIONS[static_cast<std::size_t>(c[static_cast<std::size_t>(i - 1)])].Y;
    while (j < i - 1 && y - TR.POSITIONS[static_cast<std::size_t>(c[static_cast<std::size_t>(j)])].Y >= LARGEUR - 0.001)
      ++j;
    avant[static_cast<std::size_t>(i)] = j;
  }
  for (std::vector<double>& ligne : f) ligne[0] = 0.0;
  for (int i = 1; i <= m; ++i) {
    const double v =
        signe *
        TR.POSITIONS[static_cast<std::size_t>(c[static_cast<std::size_t>(i - 1)])].EFFET[static_cast<std::size_t>(s)];
    for (int k = 1; k <= K; ++k) {
      double meilleur = f[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k)];
      const double avec = f[static_cast<std::size_t>(avant[static_cast<std::size_t>(i)])][static_cast<std::size_t>(k - 1)];
      if (avec != AUCUN && UTI_LI::UTI_LI_DEPASSE(avec + v, meilleur)) {
        meilleur = avec + v;
        prise[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = 1;
      }
      f[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = meilleur;
    }
  }
  double part = 0.0;
  int n = 0;
  for (int k = 1; k <= K; ++k) {
    const double S = f[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
    if (S == AUCUN) continue;
    if (UTI_LI::UTI_LI_DEPASSE(DELTA(k) * S, part)) {  // ties keep the smaller count
      part = DELTA(k) * S;
      n = k;
    }
  }
  for (int i = m, k = n; i >= 1 && k >= 1;) {
    if (prise[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]) {
      CHOISIES.push_back(c[static_cast<std::size_t>(i - 1)]);
      i = avant[static_cast<std::size_t>(i)];
      --k;
    } else {
      --i;
    }
  }
  // Largest (smallest) first, as ranks of the loaded lanes.
  std::sort(CHOISIES.begin(), CHOISIES.end(), [&](int a, int b) {
    return signe * TR.POSITIONS[static_cast<std::size_t>(a)].EFFET[static_cast<std::size_t>(s)] >
           signe * TR.POSITIONS[static_cast<std::size_t>(b)].EFFET[static_cast<std::size_t>(s)];
  });
  return signe * part;
}

// The lane positions of the computation, zone after zone; the loads as
// placed are emptied, to be written again.
bool LOC_POSITIONS(Tables& TR, TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  TR.POSITIONS.clear();
  for (TRQ_CHT::TRQ_T_POSE* p : {&L.POSE_MAX, &L.POSE_MIN}) {
    // Emptied, its storage kept for the loads placed again.
    p->VEHICULES.clear();
    p->PLAQUES.clear();
    p->PARTIELLES.clear();
    p->POINTS_PARTIELS.clear();
    p->DEFINIE = true;
  }
  return TRQ_MEM::MEM_OBTENIR([&] {
    for (int k = 1; k <= L.NB_ZC && k <= static_cast<int>(L.P_ZC.size()); ++k) {
      const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(k - 1)];
      for (int j = 1; j <= z.NB_VOIES_CALCUL_ZC && j <= z.P_Y_AXE_VOIE.TAILLE(); ++j) {
        PositionVoie p;
        p.Y = z.P_Y_AXE_VOIE(j);
        p.ZONE = k;
        p.VOIE = j;
        TR.POSITIONS.push_back(std::move(p));
      }
    }
  });
}

// Writes the loaded positions of one extreme into the lane-model rows.
void LOC_NOTER_VOIES(const Tables& TR, TRQ_CHT::TRQ_T_CHARGEMENT& L, bool MAXI, const std::vector<int>& CHOISIES,
                     bool CAMIONS, double LARGEUR_CAMION, double PAS) {
  const int s = MAXI ? 0 : 1;
  // One row per loaded position (the table may hold fewer for a French-rule loading).
  if (L.P_TABLE_MV.size() < CHOISIES.size() && !TRQ_MEM::MEM_OBTENIR([&] { L.P_TABLE_MV.resize(CHOISIES.size()); }))
    return;
  for (std::size_t l = 0; l < CHOISIES.size() && l < L.P_TABLE_MV.size(); ++l) {
    const PositionVoie& p = TR.POSITIONS[static_cast<std::size_t>(CHOISIES[l])];
    TRQ_CHT::TRQ_T_EFFET_MV& R = MAXI ? L.P_TABLE_MV[l].EFFET_MAX_MV : L.P_TABLE_MV[l].EFFET_MIN_MV;
    R.Y_EFFET_MV = p.Y;
    R.NUM_MV_EFFET = static_cast<int>(l) + 1;
    R.NUM_ZC_EFFET = p.ZONE;
    R.NUM_VOIE_EFFET = p.VOIE;
    R.EFFET_MV = p.EFFET[static_cast<std::size_t>(s)];
    (CAMIONS ? R.EFFET_CAM_MV : R.EFFET_REP_MV) = R.EFFET_MV;
    if (!CAMIONS) continue;
    const std::vector<int>& pos = p.POS[static_cast<std::size_t>(s)];
    const int d = p.SENS[static_cast<std::size_t>(s)];
    R.SENS_MV = d;
    R.NB_CAM_PLACES = static_cast<int>(pos.size());
    TRQ_CHT::CHT_ALLOUER_TABLE_CAMION_EFFET(R.P_TAB_CAM_EFFET, R.NB_CAM_PLACES);
    const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(d - 1)];
    for (std::size_t t = 0; t < pos.size() && t < R.P_TAB_CAM_EFFET.size(); ++t)
      R.P_TAB_CAM_EFFET[t] = {p.Y - LARGEUR_CAMION / 2, x0 + (pos[t] - 1) * PAS, 1};
  }
}

// Z(i) = 0 + B(0) L(0)(i) + B(1) L(1)(i) + ... summed in this order (from
// Z(i) in place of 0 when SUITE), for the first Z.size() points: two terms
// (the usual surface between two lines) in one pass over the lines, more
// term after term along the deck. Made for the wider vectors too where the
// processor has them: the same operations at each point, so the same bits.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void LOC_SOMMER_LIGNES(
    std::span<const double> B, std::span<const double* const> L, bool SUITE, std::span<double> Z) {
  const std::size_t n = Z.size();
  if (B.size() == 2 && !SUITE) {
    const double b0 = B[0], b1 = B[1];
    const double *l0 = L[0], *l1 = L[1];
    for (std::size_t i = 0; i < n; ++i) {
      double z = 0.0;
      z += b0 * l0[i];
      z += b1 * l1[i];
      Z[i] = z;
    }
    return;
  }
  if (!SUITE) std::fill(Z.begin(), Z.end(), 0.0);
  for (std::size_t t = 0; t < B.size(); ++t) {
    const double b = B[t];
    const double* l = L[t];
    for (std::size_t i = 0; i < n; ++i) Z[i] += b * l[i];
  }
}

// Z = the terms BETA(k) L(i_deb + k - 1), k = 1..nb, of the lines that count
// (1..nl, a coefficient not 0; COLONNE(j) line j's ordinates), summed in
// order by packs of them (LOC_SOMMER_LIGNES).
template <class Colonne>
void LOC_SOMMER_TERMES(std::span<const double> BETA, int i_deb, int nb, int nl, Colonne COLONNE, std::span<double> Z) {
  std::array<double, 16> coefs{};
  std::array<const double*, 16> lignes{};
  std::size_t nt = 0;
  bool suite = false;
  for (int k = 1; k <= nb; ++k) {
    const int j = i_deb + k - 1;
    const double b = BETA[static_cast<std::size_t>(k - 1)];
    if (j < 1 || j > nl || b == 0.0) continue;
    if (nt == lignes.size()) {
      LOC_SOMMER_LIGNES(coefs, lignes, suite, Z);
      nt = 0;
      suite = true;
    }
    coefs[nt] = b;
    lignes[nt++] = COLONNE(j);
  }
  LOC_SOMMER_LIGNES(std::span<const double>(coefs).first(nt), std::span<const double* const>(lignes).first(nt), suite,
                    Z);
}

// EFF_2D_LIGNE_BANDE with the lateral coefficients in BETA_Y.
void LOC_LIGNE_BANDE(std::vector<double>& BETA_Y, const TRQ_INF_SI::TRQ_T_SI& SI, double Y1, double Y2,
                     std::span<double> Z) {
  const int n = std::min({SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES(), static_cast<int>(Z.size())});
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  // Beyond the lines (and without any line) the ordinates are 0.
  std::fill(Z.begin() + std::clamp(n, 0, static_cast<int>(Z.size())), Z.end(), 0.0);
  if (n < 1 || nl < 1 || !(Y2 > Y1)) {
    std::fill(Z.begin(), Z.end(), 0.0);
    return;
  }
  const std::span<double> z = Z.first(static_cast<std::size_t>(n));
  if (!TRQ_MEM::MEM_OBTENIR([&] { BETA_Y.assign(static_cast<std::size_t>(nl + 2), 0.0); })) {
    std::fill(z.begin(), z.end(), 0.0);
    return;
  }
  int i_deb = 0, nb = 0, ierr = 0;
  UTI_LI::UTI_LI_BETA_VAR(Y1, Y2, SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl)), BETA_Y, i_deb, nb, ierr);
  if (ierr != 0) {
    std::fill(z.begin(), z.end(), 0.0);
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
    return;
  }
  LOC_SOMMER_TERMES(BETA_Y, i_deb, nb, std::min(nl, SI.P_Z_LI_CST.COLONNES()),
                    [&](int j) { return SI.P_Z_LI_CST.COLONNE(j).data(); }, z);
}

// The host's own lines of SI into P (none when its lines are not all over
// one set of abscissae); false when storage ran out.
bool LOC_LIGNES_PROPRES(const TRQ_INF_SI::TRQ_T_SI& SI, LignesPropres& P) {
  P.X = {};
  P.Z.clear();
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  if (nl < 1 || !SI.LI_VAR_MEMES_X || !SI.P_TAB_LI_VAR.PRESENT() || SI.P_TAB_LI_VAR.TAILLE() < nl) return true;
  const TRQ_INF_SI::TRQ_T_LI_VAR& v1 = SI.P_TAB_LI_VAR(1);
  const std::span<const double> x = v1.P_X_LI_VAR.VALEURS().first(
      std::min<std::size_t>(static_cast<std::size_t>(std::max(v1.NB_PTS_LI_VAR, 0)), v1.P_X_LI_VAR.VALEURS().size()));
  if (x.size() < 2) return true;
  for (int j = 1; j <= nl; ++j) {
    const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI.P_TAB_LI_VAR(j);
    if (v.NB_PTS_LI_VAR != static_cast<int>(x.size()) || v.P_Z_LI_VAR.VALEURS().size() < x.size()) return true;
  }
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        for (int j = 1; j <= nl; ++j) P.Z.push_back(SI.P_TAB_LI_VAR(j).P_Z_LI_VAR.VALEURS().first(x.size()));
      })) {
    P.Z.clear();
    return false;
  }
  P.X = x;
  return true;
}

// The line of the strip [Y1, Y2] on the host's lines P (the lines across
// weighted by their lateral coefficients) into Z, one value per point of
// P; false when the request stops (5070, or no storage).
bool LOC_LIGNE_BANDE_PROPRE(std::vector<double>& BETA_Y, const TRQ_INF_SI::TRQ_T_SI& SI, const LignesPropres& P,
                            double Y1, double Y2, std::vector<double>& Z) {
  const int nl = static_cast<int>(P.Z.size());
  // Every value is written below: a table of that size keeps its storage.
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        Z.resize(P.X.size());
        if (BETA_Y.size() < static_cast<std::size_t>(nl + 2)) BETA_Y.resize(static_cast<std::size_t>(nl + 2));
      }))
    return false;
  int i_deb = 0, nb = 0, ierr = 0;
  if (Y2 > Y1)
    UTI_LI::UTI_LI_BETA_VAR(Y1, Y2, SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl)), BETA_Y, i_deb, nb, ierr);
  if (ierr != 0) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
    return false;
  }
  LOC_SOMMER_TERMES(BETA_Y, i_deb, nb, nl, [&](int j) { return P.Z[static_cast<std::size_t>(j - 1)].data(); }, Z);
  return true;
}

// The zero tolerance of a strip's line: the engine's relative threshold
// times the line's own largest |ordinate|, as for any line (the surface's
// tolerance is that of its lines per unit width, not of a strip across them).
double LOC_SEUIL_LIGNE(std::span<const double> Z) {
  return TRQ_STD_STANDARD::TRQ_STD_SEUIL() * UTI_LI::UTI_LI_MAX_ABS(Z);
}

// The zones of the strip [Y1, Y2] (its line: the lines across weighted by
// their lateral coefficients): on the host's lines of the computation's
// surface when it holds them (TR.PROPRES: the zones end exactly on their
// jumps, and their areas are exact whatever the grid's step), else on the
// grid X.
void LOC_ZONES_BANDE(Tables& TR, const TRQ_INF_SI::TRQ_T_SI& SI, double Y1, double Y2, std::span<const double> X,
                     std::array<int, 2>& nb_zones, std::span<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT> zones,
                     double* seuil = nullptr) {
  if (TR.PROPRES.presentes()) {
    std::vector<double>& z = TR.Z_LI_VOIE_PROPRE;
    nb_zones = {0, 0};
    if (!LOC_LIGNE_BANDE_PROPRE(TR.BETA_Y, SI, TR.PROPRES, Y1, Y2, z)) return;
    const double s = LOC_SEUIL_LIGNE(z);
    if (seuil != nullptr) *seuil = s;
    TRQ_BCR_BANDES::BCR_NEV1AL(static_cast<int>(z.size()), s, TR.PROPRES.X, z, nb_zones, zones);
    return;
  }
  LOC_LIGNE_BANDE(TR.BETA_Y, SI, Y1, Y2, TR.Z_LI_VOIE);
  const double s = LOC_SEUIL_LIGNE(std::span<const double>(TR.Z_LI_VOIE).first(X.size()));
  if (seuil != nullptr) *seuil = s;
  TRQ_BCR_BANDES::BCR_NEV1AL(static_cast<int>(X.size()), s, X, TR.Z_LI_VOIE, nb_zones, zones);
}

}  // namespace

void EFF_2D_LIGNE_BANDE(const TRQ_INF_SI::TRQ_T_SI& SI, double Y1, double Y2, std::span<double> Z) {
  std::vector<double> beta;
  LOC_LIGNE_BANDE(beta, SI, Y1, Y2, Z);
}

void EFF_CAL_EFFET_2D_LIN_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  Tables& TR = TRAVAIL.TABLES();
  if (L.P_SI == nullptr || L.PTR_REPARTIE_F61 == nullptr) return;
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  if (!LOC_POSITIONS(TR, L) || !LOC_LIGNES_PROPRES(SI, TR.PROPRES) || !TRQ_MEM::MEM_OBTENIR([&] {
        TR.Z_LI_VOIE.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
      }))
    return;
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  double largeur = 0.0;
  for (PositionVoie& p : TR.POSITIONS) {
    TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(p.ZONE - 1)];
    const double W = z.LARGEUR_VOIE;
    largeur = std::max(largeur, W);
    std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
    std::array<int, 2> nb_zones{0, 0};
    LOC_ZONES_BANDE(TR, SI, p.Y - W / 2, p.Y + W / 2, X, nb_zones, zones);
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    std::array<double, 2> effet{0.0, 0.0}, densite{0.0, 0.0}, longueur{0.0, 0.0};
    TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(L.PTR_REPARTIE_F61->P_F_DENSITE, zones, nb_zones, effet, densite, longueur);
    TRQ_BCR_BANDES::TRQ_T_BANDE& bande =
        p.VOIE <= z.P_TAB_EFFETS_BCR.TAILLE() ? z.P_TAB_EFFETS_BCR(p.VOIE) : TR.BANDE_LOCALE;
    TRQ_BCR_BANDES::BCR_MEMO_ZONE(bande, zones, nb_zones);
    TRQ_BCR_BANDES::BCR_MEMO_EFFET(bande, densite, longueur, effet);
    p.EFFET = {effet[0] * z.COEF_VOIE, effet[1] * z.COEF_VOIE};
    LOC_ZONES_CHARGEES(bande.EFFET_MAX, p.ZONES[0]);
    LOC_ZONES_CHARGEES(bande.EFFET_MIN, p.ZONES[1]);
    p.DENSITE = {densite[0] * z.COEF_VOIE, densite[1] * z.COEF_VOIE};
  }
  const TRQ_CHA::TRQ_T_REPARTIE& R = *L.PTR_REPARTIE_F61;
  const auto delta = [&](int k) { return TRQ_CHA::CHA_DONNER_DEGRESSIVITE_REPARTIE(R, k); };
  std::vector<int> choisies;
  for (const bool maxi : {true, false}) {
    (maxi ? L.EFFET_MAX : L.EFFET_MIN)[1] = LOC_CHOISIR(TR, maxi, largeur, L.NB_VOIES_CHARGEES, delta, choisies);
    (maxi ? L.NB_MV_MAX : L.NB_MV_MIN) = static_cast<int>(choisies.size());
    LOC_NOTER_VOIES(TR, L, maxi, choisies, false, 0.0, 0.0);
    // The loads as placed: each loaded lane's density over its zones.
    TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
    const double d = choisies.empty() ? 0.0 : delta(static_cast<int>(choisies.size()));
    const std::size_t s = maxi ? 0 : 1;
    for (const int i : choisies) {
      const PositionVoie& p = TR.POSITIONS[static_cast<std::size_t>(i)];
      const double W = L.P_ZC[static_cast<std::size_t>(p.ZONE - 1)].LARGEUR_VOIE;
      pose.PLAQUES.push_back({p.Y - W / 2, p.Y + W / 2, d * p.DENSITE[s], p.ZONES[s]});
    }
  }
}

void EFF_CAL_EFFET_2D_LIN_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  Tables& TR = TRAVAIL.TABLES();
  EFF_1D::TRQ_T_EFFET_1D& W = TR.STR_CAM;
  EFF_1D::EFF_1D_VIDER_STR(W);
  TRQ_TAB::TAB_VIDER_SOMMES_LI_CAMION(TR.SOMMES_CAM);
  if (L.P_SI == nullptr || L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr) return;
  TRQ_CHT::TRQ_T_CAM_CHT& r = L.P_CAM_CHT[0];
  const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
  const int NB = T.NB_VEHICULES_FILE;
  const double pas = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  if (!LOC_POSITIONS(TR, L) || !TRQ_MEM::MEM_OBTENIR([&] {
        for (std::vector<int>* t : {&W.TYPE_CAM_FILE, &W.POS_CAM, &W.RANG_CAM, &W.POS_CAM_RETOUR, &W.RANG_CAM_RETOUR})
          t->assign(static_cast<std::size_t>(std::max(NB, 0)), 0);
      }))
    return;
  std::fill(W.TYPE_CAM_FILE.begin(), W.TYPE_CAM_FILE.end(), 1);
  TR.CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
  TR.CAM_LI[0].P_Z_LI_ALLER = r.P_Z_LI_CAM_ALLER.VALEURS().first(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[0], 0)), r.P_Z_LI_CAM_ALLER.VALEURS().size()));
  TR.CAM_LI[0].P_Z_LI_RETOUR = r.P_Z_LI_CAM_RETOUR.VALEURS().first(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[1], 0)), r.P_Z_LI_CAM_RETOUR.VALEURS().size()));
  W.P_TAB_CAM_LI = TR.CAM_LI;
  for (PositionVoie& p : TR.POSITIONS) {
    // The truck's lines with its left edge at y - w/2.
    TRQ_CHT::CHT_GENERER_LI_LONG_CAMION(TR.LI_CAMION, T, p.Y - T.LARGEUR / 2, r.P_Z_LI_CAM_ALLER.VALEURS(),
                                        r.P_Z_LI_CAM_RETOUR.VALEURS(), &TR.SOMMES_CAM);
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    for (const bool maxi : {true, false}) {
      const std::size_t s = maxi ? 0 : 1;
      double e = 0.0;
      int m = 0, d = 1;
      EFF_1D::EFF_1D_PLACER_FILE(
          L, maxi, T.SYMETRIQUE, W,
          [&](int SENS, int& N, double& E, std::span<int> POS, std::span<int> RANG) {
            TRQ_CAM::CAM_EV1BC1NLID(W.CAM, maxi, SENS, NB, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, N, E, POS, RANG);
          },
          e, m, d);
      p.EFFET[s] = e;
      p.SENS[s] = d;
      p.POS[s].assign(W.POS_CAM.begin(), W.POS_CAM.begin() + std::clamp(m, 0, static_cast<int>(W.POS_CAM.size())));
    }
  }
  const auto delta = [&](int k) { return TRQ_CHA::CHA_DONNER_DEGRESSIVITE_CAMION(T, k); };
  std::vector<int> choisies;
  for (const bool maxi : {true, false}) {
    (maxi ? L.EFFET_MAX : L.EFFET_MIN)[0] = LOC_CHOISIR(TR, maxi, T.LARGEUR, L.NB_VOIES_CHARGEES, delta, choisies);
    (maxi ? L.NB_MV_MAX : L.NB_MV_MIN) = static_cast<int>(choisies.size());
    LOC_NOTER_VOIES(TR, L, maxi, choisies, true, T.LARGEUR, pas);
    TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
    const double d = choisies.empty() ? 0.0 : delta(static_cast<int>(choisies.size()));
    const std::size_t s = maxi ? 0 : 1;
    for (const int i : choisies) {
      const PositionVoie& p = TR.POSITIONS[static_cast<std::size_t>(i)];
      const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(p.SENS[s] - 1)];
      for (const int q : p.POS[s])
        pose.VEHICULES.push_back({r.PTR_CAMION, d, p.SENS[s], x0 + (q - 1) * pas, p.Y - T.LARGEUR / 2});
    }
  }
}

// ---- Eurocode loadings ---------------------------------------------------------------------------

namespace {

double LOC_FRACTION(double a1, double a2, double b1, double b2) {
  return b2 > b1 ? std::clamp((std::min(a2, b2) - std::max(a1, b1)) / (b2 - b1), 0.0, 1.0) : 0.0;
}

// The lane intensity of strip B under the vehicle [Y1, Y2]: each lane of
// the lane model V by the fraction of the strip's width that both the
// vehicle and the lane cover.
double LOC_INTENSITE_EXCLUE(const TRQ_CHT::TRQ_T_MODELE_VOIE& M, const ValeurMV& V, double Y1, double Y2,
                            double B1, double B2) {
  double q = 0.0;
  for (int l = 0; l < (M.DEUX_VOIES ? 2 : 1); ++l)
    q += M.COEF_REP[static_cast<std::size_t>(l)] *
         LOC_FRACTION(std::max(Y1, V.Y1[static_cast<std::size_t>(l)]), std::min(Y2, V.Y2[static_cast<std::size_t>(l)]),
                      B1, B2);
  return q;
}

// The distributed load of the strips of zone K under [Y1, Y2], each strip
// by the fraction of its width covered.
std::array<double, 2> LOC_SOUS_VOIE(const Tables& TR, int K, double Y1, double Y2) {
  std::array<double, 2> u{0.0, 0.0};
  for (const Bande& b : TR.BANDES) {
    if (b.ZONE != K) continue;
    const double f = LOC_FRACTION(Y1, Y2, b.Y1, b.Y2);
    u[0] += f * b.E[0];
    u[1] += f * b.E[1];
  }
  return u;
}

// The windows of vehicle T (built once per request); the strips' lines and
// their running areas are made for the first.
const FenetresVehicule* LOC_FENETRES(Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_CHA::TRQ_T_CAMION& T) {
  for (const FenetresVehicule& f : TR.FENETRES)
    if (f.CAMION == &T) return &f;
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const int n = std::max(std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size())), 0);
  for (Bande& b : TR.BANDES) {
    if (b.LIGNE_FAITE) continue;
    // The strip's line where its zones were chosen: the host's lines, else the grid.
    if (TR.PROPRES.presentes()) {
      if (!LOC_LIGNE_BANDE_PROPRE(TR.BETA_Y, SI, TR.PROPRES, b.Y1, b.Y2, b.Z)) return nullptr;
      TRQ_CHT::CHT_PREPARER_AIRE_CUM_LI(b.AIRE, TR.PROPRES.X, b.Z);
    } else {
      if (!TRQ_MEM::MEM_OBTENIR([&] { b.Z.assign(static_cast<std::size_t>(n), 0.0); })) return nullptr;
      LOC_LIGNE_BANDE(TR.BETA_Y, SI, b.Y1, b.Y2, b.Z);
      TRQ_CHT::CHT_PREPARER_AIRE_CUM_LI(b.AIRE, SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(n)), b.Z);
    }
    b.LIGNE_FAITE = true;
  }
  const double c = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  const double longueur = T.LONGUEUR + 2.0 * L.VS.DEMI_LONGUEUR_EXCLUE;
  FenetresVehicule f;
  f.CAMION = &T;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        for (int s = 0; s < 2; ++s)
          for (int d = 0; d < 2; ++d) {
            std::vector<std::vector<double>>& g = f.G[static_cast<std::size_t>(s)][static_cast<std::size_t>(d)];
            g.assign(TR.BANDES.size(),
                     std::vector<double>(
                         static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[static_cast<std::size_t>(d)], 0)), 0.0));
            for (std::size_t b = 0; b < TR.BANDES.size(); ++b)
              for (std::size_t i = 0; i < g[b].size(); ++i) {
                const double xb = L.X_DEB_LI_CAM[static_cast<std::size_t>(d)] + static_cast<double>(i) * c,
                             xa = xb - longueur;
                double r = 0.0;
                for (const auto& [za, zb] : TR.BANDES[b].ZONES[static_cast<std::size_t>(s)])
                  r += TRQ_CHT::CHT_INTEGRALE_LI(TR.BANDES[b].AIRE, std::max(za, xa), std::min(zb, xb));
                g[b][i] = r;
              }
          }
        TR.FENETRES.push_back(std::move(f));
      }))
    return nullptr;
  return &TR.FENETRES.back();
}

// The trucks of lane model M at position p as one file (several trucks, a
// vehicle that removes the distributed load, or two lanes): their lines at
// their lateral places, less the load removed around each vehicle that
// carries the flag, placed over the orders of the file.
bool LOC_FILE_MV(Tables& TR, TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_CHT::TRQ_T_MODELE_VOIE& M,
                 const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& Z, double Y_AXE, ValeurMV& V) {
  const int e = M.NB_CAM_MV;
  const int n1 = std::max(L.NB_PTS_LI_CAM[0], 0), n2 = std::max(L.NB_PTS_LI_CAM[1], 0);
  const double c = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  EFF_1D::TRQ_T_EFFET_1D& W = TR.STR_FILE;
  std::vector<double> y_oi(static_cast<std::size_t>(e), 0.0);
  // Each truck's places across; trucks free in their lane move together,
  // each at the same fraction of its own range (of places within rounding,
  // the lowest).
  std::vector<TRQ_CHT::TRQ_T_PLAGE_Y> plages(static_cast<std::size_t>(e));
  std::vector<double> fractions{0.0};
  for (int k = 1; k <= e; ++k) {
    const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(k - 1)];
    if (cm.PTR_CAMION == nullptr || cm.INDICE_CAM_CHT < 1 || cm.INDICE_CAM_CHT > L.NB_CAM_CHT) return false;
    const double y_a = cm.SECONDE_VOIE ? Y_AXE + Z.LARGEUR_VOIE : Y_AXE;
    plages[static_cast<std::size_t>(k - 1)] = TRQ_CHT::CHT_PLAGE_Y_CAMION(
        *cm.PTR_CAMION, Z, y_a, L.P_CAM_CHT[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)]);
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return false;
    std::vector<double> f = TRQ_CHT::CHT_FRACTIONS_Y(plages[static_cast<std::size_t>(k - 1)], *L.P_SI);
    if (f.size() > fractions.size()) fractions = std::move(f);
  }
  for (const bool maxi : {true, false}) {
    const std::size_t s = maxi ? 0 : 1;
    for (std::size_t f = 0; f < fractions.size(); ++f) {
      TRQ_MEM::MEM_ALLOUER_R2(TR.Z_FILE_ALLER, n1, e);
      TRQ_MEM::MEM_ALLOUER_R2(TR.Z_FILE_RETOUR, n2, e);
      if (!TR.Z_FILE_ALLER.PRESENT() || !TR.Z_FILE_RETOUR.PRESENT()) return false;
      int nb = 0;
      for (int k = 1; k <= e; ++k) {
        const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(k - 1)];
        const TRQ_CHA::TRQ_T_CAMION& T = *cm.PTR_CAMION;
        TRQ_CHT::TRQ_T_CAM_CHT& R = L.P_CAM_CHT[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)];
        const TRQ_CHT::TRQ_T_PLAGE_Y& plage = plages[static_cast<std::size_t>(k - 1)];
        const double y0 = plage.Y0_MIN + fractions[f] * (plage.Y0_MAX - plage.Y0_MIN);
        y_oi[static_cast<std::size_t>(k - 1)] = y0;
        for (int j = nb + 1; j <= nb + T.NB_VEHICULES_FILE && j <= static_cast<int>(W.TYPE_CAM_FILE.size()); ++j)
          W.TYPE_CAM_FILE[static_cast<std::size_t>(j - 1)] = k;
        nb += T.NB_VEHICULES_FILE;
        TRQ_CHT::CHT_GENERER_LI_LONG_CAMION(TR.LI_CAMION, T, y0, R.P_Z_LI_CAM_ALLER.VALEURS(),
                                            R.P_Z_LI_CAM_RETOUR.VALEURS(), &TR.SOMMES_CAM);
        if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return false;
        const std::span<double> aller = TR.Z_FILE_ALLER.COLONNE(k), retour = TR.Z_FILE_RETOUR.COLONNE(k);
        const std::span<const double> la = R.P_Z_LI_CAM_ALLER.VALEURS(), lr = R.P_Z_LI_CAM_RETOUR.VALEURS();
        for (int i = 0; i < n1 && i < static_cast<int>(la.size()); ++i)
          aller[static_cast<std::size_t>(i)] = cm.COEF_CAM * la[static_cast<std::size_t>(i)];
        // A symmetric truck's direction-2 line is its direction-1 line (made
        // alone when both directions are tried).
        const std::span<const double> l2 = T.SYMETRIQUE && L.MODE_CAMION == 0 ? la : lr;
        for (int i = 0; i < n2 && i < static_cast<int>(l2.size()); ++i)
          retour[static_cast<std::size_t>(i)] = cm.COEF_CAM * l2[static_cast<std::size_t>(i)];
        if (T.EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr) {
          const FenetresVehicule* fen = LOC_FENETRES(TR, L, T);
          if (fen == nullptr) return false;
          for (std::size_t b = 0; b < TR.BANDES.size(); ++b) {
            const Bande& B = TR.BANDES[b];
            if (&L.P_ZC[static_cast<std::size_t>(B.ZONE - 1)] != &Z) continue;
            const double a = LOC_INTENSITE_EXCLUE(M, V, y0, y0 + T.LARGEUR, B.Y1, B.Y2) * B.DENSITE[s];
            if (a == 0.0) continue;
            for (int d = 0; d < 2; ++d) {
              const std::vector<double>& g = fen->G[s][static_cast<std::size_t>(d)][b];
              const std::span<double> col = d == 0 ? aller : retour;
              for (std::size_t i = 0; i < g.size() && i < col.size(); ++i) col[i] -= a * g[i];
            }
          }
        }
      }
      nb = std::min(nb, static_cast<int>(W.TYPE_CAM_FILE.size()));
      if (!TRQ_MEM::MEM_OBTENIR([&] { TR.CAM_LI_FILE.assign(static_cast<std::size_t>(e), {}); })) return false;
      for (int k = 1; k <= e; ++k) {
        TRQ_CAM::TRQ_T_CAM_LI& cl = TR.CAM_LI_FILE[static_cast<std::size_t>(k - 1)];
        cl.NB_PAS_LONG = M.P_CAM_MV[static_cast<std::size_t>(k - 1)].PTR_CAMION->NB_PAS_LONG;
        cl.P_Z_LI_ALLER = TR.Z_FILE_ALLER.COLONNE(k);
        cl.P_Z_LI_RETOUR = TR.Z_FILE_RETOUR.COLONNE(k);
      }
      const bool arranger = e >= 2;
      double E = 0.0;
      int n = 0, d = 1;
      EFF_1D::EFF_1D_PLACER_FILE(
          L, maxi, M.CAMIONS_SYMETRIQUES, W,
          [&](int SENS, int& N, double& EFFET, std::span<int> POS, std::span<int> RANG) {
            TRQ_CAM::CAM_EV1BC2NLID_EC(W.CAM, arranger, maxi, SENS, nb, TR.CAM_LI_FILE, W.TYPE_CAM_FILE, N, EFFET, POS,
                                       RANG, M.DEUX_VOIES);
          },
          E, n, d);
      if (f == 0 || UTI_LI::UTI_LI_DEPASSE(maxi ? E : -E, maxi ? V.CAM[s] : -V.CAM[s])) {
        V.CAM[s] = E;
        V.SENS[s] = d;
        V.VEHICULES[s].clear();
        const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(d - 1)];
        for (int i = 1; i <= n && i <= static_cast<int>(W.RANG_CAM.size()); ++i) {
          const int k = W.TYPE_CAM_FILE[static_cast<std::size_t>(W.RANG_CAM[static_cast<std::size_t>(i - 1)] - 1)];
          V.VEHICULES[s].push_back({y_oi[static_cast<std::size_t>(k - 1)],
                                    x0 + (W.POS_CAM[static_cast<std::size_t>(i - 1)] - 1) * c, k});
        }
      }
      // Each placement sets its own order of the file; the next starts from the lane model's.
      for (int r = 0, j = 0; r < e; ++r)
        for (int v = 0; v < M.P_CAM_MV[static_cast<std::size_t>(r)].PTR_CAMION->NB_VEHICULES_FILE &&
                        j < static_cast<int>(W.TYPE_CAM_FILE.size());
             ++v)
          W.TYPE_CAM_FILE[static_cast<std::size_t>(j++)] = r + 1;
    }
  }
  return true;
}

// ---- the lane models of a Eurocode loading: strips, trucks, placement -------------------------


// One lane or two side by side of a lane position, as a transverse extent.
struct Etendue {
  double Y1, Y2;
  std::size_t P;
  int LARGEUR;
};

// A lane model of one truck on one lane, without removed load: placed on
// its own line (one line per truck row and lane position).
bool LOC_CAMION_SEUL(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_CHT::TRQ_T_MODELE_VOIE& M) {
  return M.NB_CAM_MV == 1 && !M.DEUX_VOIES && M.P_CAM_MV[0].PTR_CAMION != nullptr &&
         !(M.P_CAM_MV[0].PTR_CAMION->EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr) &&
         M.P_CAM_MV[0].INDICE_CAM_CHT >= 1 && M.P_CAM_MV[0].INDICE_CAM_CHT <= L.NB_CAM_CHT;
}

// The distributed load's extremes on strip b ([b.Y1, b.Y2] set): its loaded
// zones chosen on the strip's line, their effect and density per extreme.
// False when the request stops.
bool LOC_BANDE_UDL(Tables& TR, const TRQ_INF_SI::TRQ_T_SI& SI, const TRQ_CHA::TRQ_T_REPARTIE& udl,
                   std::span<const double> X, Bande& b) {
  std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
  std::array<int, 2> nb_zones{0, 0};
  LOC_ZONES_BANDE(TR, SI, b.Y1, b.Y2, X, nb_zones, zones, &b.SEUIL);
  if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return false;
  std::array<double, 2> densite{0.0, 0.0}, longueur{0.0, 0.0};
  TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(udl.P_F_DENSITE, zones, nb_zones, b.E, densite, longueur);
  TRQ_BCR_BANDES::BCR_MEMO_ZONE(TR.BANDE_LOCALE, zones, nb_zones);
  TRQ_BCR_BANDES::BCR_MEMO_EFFET(TR.BANDE_LOCALE, densite, longueur, b.E);
  LOC_ZONES_CHARGEES(TR.BANDE_LOCALE.EFFET_MAX, b.ZONES[0]);
  LOC_ZONES_CHARGEES(TR.BANDE_LOCALE.EFFET_MIN, b.ZONES[1]);
  b.DENSITE = densite;
  return ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() == 0;
}

// The strips of every zone and the distributed load's extremes on each
// (their loaded zones chosen on the strip's line); total and total_min the
// distributed load over every strip. False when the request stops (an
// error stored, or no memory).
bool LOC_BANDES_UDL(Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, std::span<const double> X, double& total,
                    double& total_min) {
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const TRQ_CHA::TRQ_T_REPARTIE* udl = L.UDL.PTR_UDL;
  total = total_min = 0.0;
  for (int k = 1; k <= L.NB_ZC && udl != nullptr; ++k) {
    const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(k - 1)];
    for (int i = 1; i <= z.NB_BANDES_ZC; ++i) {
      Bande b;
      b.ZONE = k;
      b.Y1 = z.Y_MIN + (i - 1) * z.LARGEUR_BANDE;
      b.Y2 = (i == z.NB_BANDES_ZC && z.LARGEUR_BANDE_FIN > 0.0) ? b.Y1 + z.LARGEUR_BANDE_FIN : b.Y1 + z.LARGEUR_BANDE;
      if (!LOC_BANDE_UDL(TR, SI, *udl, X, b)) return false;
      total += b.E[0];
      total_min += b.E[1];
      if (!TRQ_MEM::MEM_OBTENIR([&] { TR.BANDES.push_back(std::move(b)); })) return false;
    }
  }
  return true;
}

// The files of trucks' work tables, one slot per truck of a file. False
// when there is no memory.
bool LOC_PREPARER_FILES(Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  const int F = std::max(L.NB_CAMIONS_FILE, 1);
  EFF_1D::TRQ_T_EFFET_1D& W = TR.STR_CAM;
  EFF_1D::EFF_1D_VIDER_STR(W);
  EFF_1D::EFF_1D_VIDER_STR(TR.STR_FILE);
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        for (EFF_1D::TRQ_T_EFFET_1D* w : {&W, &TR.STR_FILE})
          for (std::vector<int>* t : {&w->TYPE_CAM_FILE, &w->POS_CAM, &w->RANG_CAM, &w->POS_CAM_RETOUR, &w->RANG_CAM_RETOUR})
            t->assign(static_cast<std::size_t>(F), 1);
      }))
    return false;
  W.P_TAB_CAM_LI = TR.CAM_LI;
  return true;
}

// Single trucks without removed load: each row's own extreme at every lane
// position, on its line there. False when the request stops.
bool LOC_CAMIONS_SEULS(Tables& TR, TRQ_CHT::TRQ_T_CHARGEMENT& L, int NMV, PosesCamions& camions) {
  EFF_1D::TRQ_T_EFFET_1D& W = TR.STR_CAM;
  // Every pose of a row made is written below: a row keeps its storage.
  camions.resize(static_cast<std::size_t>(L.NB_CAM_CHT));
  TR.CAMIONS_FAITS.assign(camions.size(), 0);
  for (int m = 0; m < NMV; ++m) {
    const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
    if (!LOC_CAMION_SEUL(L, M)) continue;
    const int r = M.P_CAM_MV[0].INDICE_CAM_CHT;
    if (TR.CAMIONS_FAITS[static_cast<std::size_t>(r - 1)] != 0) continue;
    TR.CAMIONS_FAITS[static_cast<std::size_t>(r - 1)] = 1;
    TRQ_CHT::TRQ_T_CAM_CHT& R = L.P_CAM_CHT[static_cast<std::size_t>(r - 1)];
    const TRQ_CHA::TRQ_T_CAMION& T = *R.PTR_CAMION;
    camions[static_cast<std::size_t>(r - 1)].resize(TR.POSITIONS.size());
    TR.CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
    TR.CAM_LI[0].P_Z_LI_ALLER = R.P_Z_LI_CAM_ALLER.VALEURS().first(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[0], 0)), R.P_Z_LI_CAM_ALLER.VALEURS().size()));
    TR.CAM_LI[0].P_Z_LI_RETOUR = R.P_Z_LI_CAM_RETOUR.VALEURS().first(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[1], 0)), R.P_Z_LI_CAM_RETOUR.VALEURS().size()));
    for (std::size_t p = 0; p < TR.POSITIONS.size(); ++p) {
      const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(TR.POSITIONS[p].ZONE - 1)];
      const TRQ_CHT::TRQ_T_PLAGE_Y plage = TRQ_CHT::CHT_PLAGE_Y_CAMION(T, z, TR.POSITIONS[p].Y, R);
      if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return false;
      PoseCamion& pose = camions[static_cast<std::size_t>(r - 1)][p];
      // A truck free in its lane: each extreme at its best place across
      // (of places within rounding, the lowest).
      const std::vector<double> fractions = TRQ_CHT::CHT_FRACTIONS_Y(plage, *L.P_SI);
      for (std::size_t f = 0; f < fractions.size(); ++f) {
        const double y0 = plage.Y0_MIN + fractions[f] * (plage.Y0_MAX - plage.Y0_MIN);
        TRQ_CHT::CHT_GENERER_LI_LONG_CAMION(TR.LI_CAMION, T, y0, R.P_Z_LI_CAM_ALLER.VALEURS(),
                                            R.P_Z_LI_CAM_RETOUR.VALEURS(), &TR.SOMMES_CAM);
        if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return false;
        for (const bool maxi : {true, false}) {
          const std::size_t s = maxi ? 0 : 1;
          int k = 0, d = 1;
          double e = 0.0;
          EFF_1D::EFF_1D_PLACER_FILE(
              L, maxi, T.SYMETRIQUE, W,
              [&](int SENS, int& N, double& E, std::span<int> POS, std::span<int> RANG) {
                TRQ_CAM::CAM_EV1BC1NLID(W.CAM, maxi, SENS, T.NB_VEHICULES_FILE, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, N, E,
                                        POS, RANG);
              },
              e, k, d);
          if (f > 0 && !UTI_LI::UTI_LI_DEPASSE(maxi ? e : -e, maxi ? pose.E[s] : -pose.E[s])) continue;
          pose.E[s] = e;
          pose.SENS[s] = d;
          pose.Y0[s] = y0;
          pose.POS[s].assign(W.POS_CAM.begin(),
                             W.POS_CAM.begin() + std::clamp(k, 0, static_cast<int>(W.POS_CAM.size())));
        }
      }
    }
  }
  return true;
}

// Every lane model at every lane position: whether it fits there, its
// distributed load over its lanes, its trucks (a single truck from its own
// line, a file or several trucks placed on the lanes' lines). False when
// the request stops.
bool LOC_VALEURS_MODELES(Tables& TR, TRQ_CHT::TRQ_T_CHARGEMENT& L, int NMV, const PosesCamions& camions) {
  const TRQ_CHA::TRQ_T_REPARTIE* udl = L.UDL.PTR_UDL;
  const double pas = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  for (int m = 0; m < NMV; ++m) {
    const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
    for (std::size_t p = 0; p < TR.POSITIONS.size(); ++p) {
      ValeurMV& V = TR.VALEURS_MV[static_cast<std::size_t>(m)][p];
      const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(TR.POSITIONS[p].ZONE - 1)];
      const double w = z.LARGEUR_VOIE, y = TR.POSITIONS[p].Y;
      const int t = M.DEUX_VOIES ? 2 : 1;
      // A two-lane model takes the lane of the position and the next one up.
      V.Y1 = {y - w / 2, M.DEUX_VOIES ? y + w / 2 : 0.0};
      V.Y2 = {y + w / 2, M.DEUX_VOIES ? y + 3 * w / 2 : 0.0};
      V.POSSIBLE = M.LARGEUR_NECESSAIRE <= t * w + 0.001 && (M.NUM_ZC_MV < 1 || M.NUM_ZC_MV == TR.POSITIONS[p].ZONE) &&
                   (!M.DEUX_VOIES || V.Y2[1] <= z.Y_MAX + 0.001) &&
                   (L.VS.NUM_ZC_VS < 1 || !M.AVEC_VS || TR.POSITIONS[p].ZONE == L.VS.NUM_ZC_VS);
      if (!V.POSSIBLE) continue;
      if (udl != nullptr && M.PTR_REPARTIE != nullptr) {
        for (int l = 0; l < t; ++l) {
          const std::array<double, 2> u = LOC_SOUS_VOIE(TR, TR.POSITIONS[p].ZONE, V.Y1[static_cast<std::size_t>(l)],
                                                        V.Y2[static_cast<std::size_t>(l)]);
          for (std::size_t s = 0; s < 2; ++s) {
            V.REP[s] += M.COEF_REP[static_cast<std::size_t>(l)] * u[s];
            V.SOUS[s] += u[s];
          }
        }
      }
      if (M.NB_CAM_MV < 1) continue;
      if (LOC_CAMION_SEUL(L, M)) {
        const PoseCamion& pose = camions[static_cast<std::size_t>(M.P_CAM_MV[0].INDICE_CAM_CHT - 1)][p];
        for (std::size_t s = 0; s < 2; ++s) {
          V.CAM[s] = M.P_CAM_MV[0].COEF_CAM * pose.E[s];
          V.SENS[s] = pose.SENS[s];
          const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(pose.SENS[s] - 1)];
          for (const int q : pose.POS[s]) V.VEHICULES[s].push_back({pose.Y0[s], x0 + (q - 1) * pas, 1});
        }
      } else if (!LOC_FILE_MV(TR, L, M, z, y, V)) {
        V.POSSIBLE = false;
        if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return false;
      }
    }
  }
  return true;
}

// The extents of the lane positions a lane model can take (one per width:
// one lane, or two for a two-lane model), sorted by their upper edge.
std::vector<Etendue> LOC_ETENDUES(const Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, int NMV) {
  std::vector<Etendue> etendues;
  for (std::size_t p = 0; p < TR.POSITIONS.size(); ++p)
    for (int t = 1; t <= 2; ++t) {
      bool utile = false;
      for (int m = 0; m < NMV; ++m)
        utile = utile || ((L.P_TABLE_MV[static_cast<std::size_t>(m)].DEUX_VOIES ? 2 : 1) == t &&
                          TR.VALEURS_MV[static_cast<std::size_t>(m)][p].POSSIBLE);
      if (!utile) continue;
      const double w = L.P_ZC[static_cast<std::size_t>(TR.POSITIONS[p].ZONE - 1)].LARGEUR_VOIE;
      etendues.push_back({TR.POSITIONS[p].Y - w / 2, TR.POSITIONS[p].Y - w / 2 + t * w, p, t});
    }
  std::sort(etendues.begin(), etendues.end(), [](const Etendue& a, const Etendue& b) { return a.Y2 < b.Y2; });
  return etendues;
}

// Lane models to lane positions: f[i][mask] the best value of the lane
// models of mask on the first i extents, none overlapping another (by more
// than 0.001); choix[i][mask] the lane model placed on extent i (1-based),
// 0 none; avant[i] the extents below extent i's.
struct Affectation {
  const std::vector<Etendue>& etendues;
  int P = 0;
  std::size_t masques = 0;
  std::vector<int> avant;
  std::vector<double> f;
  std::vector<int> choix;
  Affectation(const std::vector<Etendue>& e, int NMV)
      : etendues(e), P(static_cast<int>(e.size())), masques(std::size_t{1} << NMV),
        avant(static_cast<std::size_t>(P + 1), 0), f(static_cast<std::size_t>(P + 1) * masques), choix(f.size()) {
    for (int i = 1; i <= P; ++i) {
      const double a = etendues[static_cast<std::size_t>(i - 1)].Y1;
      int j = 0;
      while (j < i - 1 && etendues[static_cast<std::size_t>(j)].Y2 <= a + 0.001) ++j;
      avant[static_cast<std::size_t>(i)] = j;
    }
  }
  double& F_(int i, std::size_t mask) { return f[static_cast<std::size_t>(i) * masques + mask]; }
  int& C_(int i, std::size_t mask) { return choix[static_cast<std::size_t>(i) * masques + mask]; }
};

// The best set of lane models for the maximum or the minimum (a lane model
// at most once, extents not overlapping): the mask of the lane models
// retained, 0 none. A value within rounding of the one kept does not
// replace it: extents are met from the lower edge up, and on one extent the
// lane models from the last, so of placements that mirror each other on a
// symmetric deck the one with the first lane models nearer the lower edge
// is kept, whatever the last bits of the lines.
std::size_t LOC_MEILLEURE_AFFECTATION(Affectation& A, const Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, int NMV,
                                      double q_ar, bool maxi) {
  constexpr double AUCUN = -std::numeric_limits<double>::infinity();
  const std::size_t s = maxi ? 0 : 1;
  const double signe = maxi ? 1.0 : -1.0;
  std::fill(A.f.begin(), A.f.end(), AUCUN);
  std::fill(A.choix.begin(), A.choix.end(), 0);
  for (int i = 0; i <= A.P; ++i) A.F_(i, 0) = 0.0;
  for (int i = 1; i <= A.P; ++i) {
    const Etendue& x = A.etendues[static_cast<std::size_t>(i - 1)];
    for (std::size_t mask = 1; mask < A.masques; ++mask) {
      A.F_(i, mask) = A.F_(i - 1, mask);
      for (int m = NMV - 1; m >= 0; --m) {
        if (!(mask & (std::size_t{1} << m))) continue;
        const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
        const ValeurMV& V = TR.VALEURS_MV[static_cast<std::size_t>(m)][x.P];
        if (!V.POSSIBLE || (M.DEUX_VOIES ? 2 : 1) != x.LARGEUR) continue;
        const double avant_v = A.F_(A.avant[static_cast<std::size_t>(i)], mask & ~(std::size_t{1} << m));
        if (avant_v == AUCUN) continue;
        const double v = avant_v + signe * (V.CAM[s] + V.REP[s] - q_ar * V.SOUS[s]);
        if (UTI_LI::UTI_LI_DEPASSE(v, A.F_(i, mask))) {
          A.F_(i, mask) = v;
          A.C_(i, mask) = m + 1;
        }
      }
    }
  }
  std::size_t meilleur = 0;
  for (std::size_t mask = 1; mask < A.masques; ++mask)
    if (UTI_LI::UTI_LI_DEPASSE(A.F_(A.P, mask), A.F_(A.P, meilleur))) meilleur = mask;
  return meilleur;
}

// The loads of a retained lane model as placed: its vehicles, and the load
// removed around the vehicles that carry the flag (over the strips of its
// zone); the lanes' intensity it adds over each strip of its zone.
void LOC_POSER_MODELE(Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_CHT::TRQ_T_MODELE_VOIE& M,
                      const ValeurMV& V, std::size_t p, double q_ar, std::size_t s, TRQ_CHT::TRQ_T_POSE& pose) {
  const double h = L.VS.DEMI_LONGUEUR_EXCLUE;
  for (const TRQ_CHT::TRQ_T_CAM_EFFET& v : V.VEHICULES[s]) {
    const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[static_cast<std::size_t>(v.TYPE_CAM_EFFET - 1)];
    pose.VEHICULES.push_back({cm.PTR_CAMION, cm.COEF_CAM, V.SENS[s], v.X_CAM_EFFET, v.Y_CAM_EFFET});
    if (!(cm.PTR_CAMION->EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr)) continue;
    const double xb = v.X_CAM_EFFET, xa = xb - cm.PTR_CAMION->LONGUEUR - 2 * h;
    for (const Bande& b : TR.BANDES) {
      if (b.ZONE != TR.POSITIONS[p].ZONE) continue;
      const double q = LOC_INTENSITE_EXCLUE(M, V, v.Y_CAM_EFFET, v.Y_CAM_EFFET + cm.PTR_CAMION->LARGEUR, b.Y1, b.Y2);
      if (q == 0.0) continue;
      TRQ_CHT::TRQ_T_PLAQUE plaque{b.Y1, b.Y2, -q * b.DENSITE[s], {}};
      for (const auto& [za, zb] : b.ZONES[s])
        if (std::max(za, xa) < std::min(zb, xb)) plaque.X.emplace_back(std::max(za, xa), std::min(zb, xb));
      if (!plaque.X.empty()) pose.PLAQUES.push_back(std::move(plaque));
    }
  }
  if (M.PTR_REPARTIE != nullptr)
    for (Bande& b : TR.BANDES) {
      if (b.ZONE != TR.POSITIONS[p].ZONE) continue;
      for (int l = 0; l < (M.DEUX_VOIES ? 2 : 1); ++l)
        b.COUVERT[s] += (M.COEF_REP[static_cast<std::size_t>(l)] - q_ar) *
                        LOC_FRACTION(V.Y1[static_cast<std::size_t>(l)], V.Y2[static_cast<std::size_t>(l)], b.Y1, b.Y2);
    }
}

// ---- the distributed load as placed, where the surface has its sign ----------------------------
//
// A strip carries its load over the zones of its line (the surface
// integrated across it). Where the zero line of the surface crosses the
// strip (over the abscissae where the surface's sign differs between the
// strip's edges), the rules load only the part of the strip where the
// surface has the extreme's sign: there the loads as placed stand on that
// part (a partial patch, its lateral bounds at each point of the grid),
// the strip's zones keeping the rest. The values read under the loads (the
// concomitant ones) are then those of the loading the rules place, which
// the whole strip gives only to its width; the extreme moves by the square
// of it.

// One lane of a retained lane model over the strips: its zone and extent,
// the intensity of its distributed load, the record its part goes to.
struct VoieRetenue {
  int ZONE = 0;
  double Y1 = 0.0, Y2 = 0.0, COEF = 0.0;
  TRQ_CHT::TRQ_T_EFFET_MV* R = nullptr;
};

// The surface's line at a lateral ordinate: its lines interpolated across
// (one line alone constant), 0 beyond them (as a strip reads it).
struct Bord {
  const double* L1 = nullptr;
  const double* L2 = nullptr;
  double T = 0.0;
  double operator()(std::size_t k) const { return L1 == nullptr ? 0.0 : (1.0 - T) * L1[k] + T * L2[k]; }
};
Bord LOC_BORD(const TRQ_INF_SI::TRQ_T_SI& SI, double y) {
  const int nl = std::min({SI.NB_LI, SI.P_Y_LI.TAILLE(), SI.P_Z_LI_CST.COLONNES()});
  if (nl < 1) return {};
  const std::span<const double> yl = SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl));
  int j = 1;
  double t = 0.0;
  if (nl >= 2) {
    if (y < yl.front() || y > yl.back()) return {};
    while (j + 1 < nl && yl[static_cast<std::size_t>(j)] < y) ++j;  // y in [yl(j), yl(j + 1)], 1-based
    const double a = yl[static_cast<std::size_t>(j - 1)], b = yl[static_cast<std::size_t>(j)];
    t = b > a ? (y - a) / (b - a) : 0.0;
  }
  return {SI.P_Z_LI_CST.COLONNE(j).data(), SI.P_Z_LI_CST.COLONNE(std::min(j + 1, nl)).data(), t};
}

}  // namespace

double EFF_2D_INTEGRALE_PARTIELLE(const TRQ_INF_SI::TRQ_T_SI& SI, const TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE& P,
                                  std::span<const TRQ_CHT::TRQ_T_POINT_PARTIEL> POINTS,
                                  TRQ_T_TRAVAIL_PARTIELLE& TRAVAIL) {
  // A patch whose points are not in the table has no bounds to integrate
  // between: said, as a strip whose lateral integration fails.
  if (P.FIN > POINTS.size() || P.DEBUT > P.FIN) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
    return 0.0;
  }
  if (P.FIN < P.DEBUT + 2) return 0.0;  // a single point: no length
  std::vector<double>& BETA = TRAVAIL.BETA;
  const std::span<const TRQ_CHT::TRQ_T_POINT_PARTIEL> pts = POINTS.subspan(P.DEBUT, P.FIN - P.DEBUT);
  const int nl = std::min({SI.NB_LI, SI.P_Y_LI.TAILLE(), SI.P_Z_LI_CST.COLONNES()});
  if (nl < 1) return 0.0;
  const std::span<const double> yl = SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl));
  // The lines read: the surface's own (their jumps at double abscissae, the
  // deck's end falling to 0 on it) when all are over one set of abscissae,
  // else the grid's.
  std::span<const double> X;
  std::vector<std::span<const double>>& Z = TRAVAIL.LIGNES;
  Z.clear();
  if (!TRQ_MEM::MEM_OBTENIR([&] { Z.reserve(static_cast<std::size_t>(nl)); })) return 0.0;
  if (SI.P_TAB_LI_VAR.PRESENT() && SI.P_TAB_LI_VAR.TAILLE() >= nl) {
    // The first line's points over P's stretch (one more either side), the
    // others' the same there.
    const TRQ_INF_SI::TRQ_T_LI_VAR& v1 = SI.P_TAB_LI_VAR(1);
    const std::span<const double> x1 = v1.P_X_LI_VAR.VALEURS().first(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(v1.NB_PTS_LI_VAR, 0)), v1.P_X_LI_VAR.VALEURS().size()));
    const std::size_t h0 = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(std::lower_bound(x1.begin(), x1.end(), pts.front().X) - x1.begin() - 1, 0));
    const std::size_t h1 = std::min<std::size_t>(
        static_cast<std::size_t>(std::upper_bound(x1.begin(), x1.end(), pts.back().X) - x1.begin()) + 1, x1.size());
    X = h1 > h0 + 1 ? x1.subspan(h0, h1 - h0) : std::span<const double>{};
    for (int j = 1; j <= nl && !X.empty(); ++j) {
      const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI.P_TAB_LI_VAR(j);
      const std::span<const double> xv = v.P_X_LI_VAR.VALEURS(), zv = v.P_Z_LI_VAR.VALEURS();
      if (static_cast<std::size_t>(std::max(v.NB_PTS_LI_VAR, 0)) < h1 || xv.size() < h1 || zv.size() < h1 ||
          !std::equal(X.begin(), X.end(), xv.begin() + static_cast<std::ptrdiff_t>(h0))) {
        X = {};
        Z.clear();
        break;
      }
      Z.push_back(zv.subspan(h0, h1 - h0));
    }
  }
  if (X.empty()) {
    const int n = std::min({SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()), SI.P_Z_LI_CST.LIGNES()});
    if (n < 2) return 0.0;
    X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(n));
    for (int j = 1; j <= nl; ++j) Z.push_back(SI.P_Z_LI_CST.COLONNE(j).first(X.size()));
  }
  const std::size_t n = X.size();
  if (n < 2) return 0.0;
  // The lines across the strip: one interval of them holds it (the common
  // case: across, the surface is their interpolation), else the lateral
  // coefficients at each abscissa.
  int j = 0;
  for (int k = 1; k + 1 <= nl && j == 0; ++k)
    if (yl[static_cast<std::size_t>(k - 1)] <= P.Y1 && P.Y2 <= yl[static_cast<std::size_t>(k)]) j = k;
  if (j == 0 && !TRQ_MEM::MEM_OBTENIR([&] { BETA.assign(static_cast<std::size_t>(nl + 2), 0.0); })) return 0.0;
  const double ya = j > 0 ? yl[static_cast<std::size_t>(j - 1)] : 0.0, yb = j > 0 ? yl[static_cast<std::size_t>(j)] : 0.0;
  // The surface integrated across [bas, haut] from the lines' values z(c)
  // at one abscissa (c = 1..nl).
  const auto travers = [&](double bas, double haut, const auto& z) {
    if (!(haut > bas)) return 0.0;
    if (j > 0) {
      const double t = yb > ya ? (0.5 * (bas + haut) - ya) / (yb - ya) : 0.0;
      return (haut - bas) * ((1.0 - t) * z(j) + t * z(std::min(j + 1, nl)));
    }
    int i_deb = 0, nb = 0, ierr = 0;
    UTI_LI::UTI_LI_BETA_VAR(bas, haut, yl, BETA, i_deb, nb, ierr);
    if (ierr != 0) {
      ERR::ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
      return 0.0;
    }
    double g = 0.0;
    for (int c = 1; c <= nb; ++c)
      if (const int k = i_deb + c - 1; k >= 1 && k <= nl) g += BETA[static_cast<std::size_t>(c - 1)] * z(k);
    return g;
  };
  // At a point of the lines (both sides of a jump are two points).
  const auto au_point = [&](std::size_t h) {
    return [&, h](int c) { return Z[static_cast<std::size_t>(c - 1)][h]; };
  };
  // Between the points h and h + 1 of distinct abscissae.
  const auto entre = [&](std::size_t h, double x) {
    const double d = X[h + 1] - X[h], f = d > 0.0 ? (x - X[h]) / d : 0.0;
    return [&, h, f](int c) {
      const std::span<const double> l = Z[static_cast<std::size_t>(c - 1)];
      return (1.0 - f) * l[h] + f * l[h + 1];
    };
  };
  // P's points and the lines' between them, in order; a line's point on
  // one of P's stands for it (both sides of a jump there).
  double total = 0.0, x_avant = 0.0, v_avant = 0.0;
  bool premier = true;
  const auto ajouter = [&](double x, double v) {
    if (!premier) total += 0.5 * (x - x_avant) * (v + v_avant);
    premier = false;
    x_avant = x, v_avant = v;
  };
  std::size_t h = static_cast<std::size_t>(std::lower_bound(X.begin(), X.end(), pts[0].X) - X.begin());
  for (std::size_t k = 0; k < pts.size(); ++k) {
    const TRQ_CHT::TRQ_T_POINT_PARTIEL& q = pts[k];
    // The lines' points before q, between q's predecessor and q.
    for (; h < n && X[h] < q.X; ++h) {
      if (k == 0) continue;
      const TRQ_CHT::TRQ_T_POINT_PARTIEL& a = pts[k - 1];
      const double t = q.X > a.X ? (X[h] - a.X) / (q.X - a.X) : 0.0;
      ajouter(X[h], travers(a.BAS + t * (q.BAS - a.BAS), a.HAUT + t * (q.HAUT - a.HAUT), au_point(h)));
    }
    if (h < n && X[h] == q.X) {
      for (; h < n && X[h] == q.X; ++h) ajouter(q.X, travers(q.BAS, q.HAUT, au_point(h)));
    } else {
      // Between the lines' points h - 1 and h, or beyond them (0).
      ajouter(q.X, h > 0 && h < n ? travers(q.BAS, q.HAUT, entre(h - 1, q.X)) : 0.0);
    }
  }
  return total;
}

namespace {

// The zones Z less the intervals D (both ascending).
std::vector<std::pair<double, double>> LOC_ZONES_HORS(const std::vector<std::pair<double, double>>& Z,
                                                     const std::vector<std::pair<double, double>>& D) {
  std::vector<std::pair<double, double>> r;
  std::size_t k = 0;
  for (auto [a, b] : Z) {
    while (k < D.size() && D[k].second <= a) ++k;
    for (std::size_t m = k; m < D.size() && D[m].first < b; ++m) {
      if (D[m].first > a) r.emplace_back(a, D[m].first);
      a = std::max(a, D[m].second);
    }
    if (b > a) r.emplace_back(a, b);
  }
  return r;
}

// The grid points where the zero line of the surface may cross each strip
// of BANDES (TR.CROISEMENTS, made once per surface): at each point, where
// the surface changes sign between two neighbouring lines, the strips that
// hold the zero across (with a margin of rounding either side). One walk of
// the grid for all the strips. False when the request stops.
bool LOC_CROISEMENTS(Tables& TR, const TRQ_INF_SI::TRQ_T_SI& SI) {
  TR.CROISEMENTS_FAITS = true;
  const int n = std::min({SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()), SI.P_Z_LI_CST.LIGNES()});
  const int nl = std::min({SI.NB_LI, SI.P_Y_LI.TAILLE(), SI.P_Z_LI_CST.COLONNES()});
  return TRQ_MEM::MEM_OBTENIR([&] {
    TR.CROISEMENTS.assign(TR.BANDES.size(), {});
    if (n < 1 || nl < 2 || TR.BANDES.empty()) return;
    const std::span<const double> yl = SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl));
    // The strips by their lower edge, and the margin of rounding.
    std::vector<std::size_t> ordre(TR.BANDES.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return TR.BANDES[a].Y1 < TR.BANDES[b].Y1; });
    const double marge = 1e-9 * std::max(std::abs(yl.front()) + std::abs(yl.back()), 1.0);
    for (int j = 1; j < nl; ++j) {
      const std::span<const double> l1 = SI.P_Z_LI_CST.COLONNE(j), l2 = SI.P_Z_LI_CST.COLONNE(j + 1);
      const double ya = yl[static_cast<std::size_t>(j - 1)], yb = yl[static_cast<std::size_t>(j)];
      for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const double a = l1[k], b = l2[k];
        if (!((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0))) continue;
        const double y0 = ya + (yb - ya) * a / (a - b);
        // The strips whose extent holds y0, within the margin.
        auto it = std::upper_bound(ordre.begin(), ordre.end(), y0 + marge,
                                   [&](double y, std::size_t i) { return y < TR.BANDES[i].Y1; });
        while (it != ordre.begin()) {
          --it;
          const Bande& bd = TR.BANDES[*it];
          if (bd.Y2 < y0 - marge) break;
          std::vector<std::size_t>& c = TR.CROISEMENTS[*it];
          if (c.empty() || c.back() != k) c.push_back(k);
        }
      }
    }
    for (std::vector<std::size_t>& c : TR.CROISEMENTS) std::sort(c.begin(), c.end());
  });
}

// Strip b's load where the surface changes sign across it (its zones, effect
// and density made; the surface linear across it), into b.DECOUPE, from the
// points where the zero line may cross it (CANDIDATS): for each extreme,
// the runs of points where the sign of the surface times the extreme's
// differs between the strip's edges, each with the grid steps either side a
// partial patch loaded from the edge of that sign to the zero line (linear
// across); the strip's zones less those intervals, their effect less what
// the strip's line gives over them. Without a crossing, the strip as it is.
// False when the request stops.
bool LOC_DECOUPER(Tables& TR, const TRQ_INF_SI::TRQ_T_SI& SI, Bande& b, std::span<const std::size_t> CANDIDATS) {
  b.DECOUPE_FAITE = true;
  Bande::Decoupe& d = b.DECOUPE;
  d.CROISE = {false, false};
  const int n = std::min({SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()), SI.P_Z_LI_CST.LIGNES()});
  if (n < 2 || CANDIDATS.empty()) return true;
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(n));
  const std::size_t N = static_cast<std::size_t>(n);
  const Bord bas = LOC_BORD(SI, b.Y1), haut = LOC_BORD(SI, b.Y2);
  // The jumps of the surface's lines and the deck's ends: no crossing run
  // within two grid steps of one is cut (the grid's cells hold means across
  // it: there the strip keeps its zones, taken on the lines themselves).
  const double pres = 2.0 * std::abs(SI.PAS_X_LI_CST);
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  std::vector<double>& sauts = TR.SAUTS_DECOUPE;
  sauts.clear();
  if (SI.P_TAB_LI_VAR.PRESENT())
    for (int j = 1; j <= nl && j <= SI.P_TAB_LI_VAR.TAILLE(); ++j) {
      const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI.P_TAB_LI_VAR(j);
      for (const double x : v.SAUTS) sauts.push_back(x);
      // The deck's ends, where a line that is not 0 there jumps.
      const std::span<const double> xv = v.P_X_LI_VAR.VALEURS();
      const std::size_t m = std::min(xv.size(), static_cast<std::size_t>(std::max(v.NB_PTS_LI_VAR, 0)));
      if (m > 0) sauts.insert(sauts.end(), {xv[0], xv[m - 1]});
    }
  sauts.insert(sauts.end(), {X[0], X[N - 1]});
  std::sort(sauts.begin(), sauts.end());
  const auto pres_saut = [&](double xa, double xb) {
    const auto i = std::lower_bound(sauts.begin(), sauts.end(), xa - pres);
    return i != sauts.end() && *i <= xb + pres;
  };
  // Whether the surface has opposite signs at the edges (a zero between
  // them), for both extremes (bits 0 and 1).
  const auto bits = [&](std::size_t k) {
    const double z1 = bas(k), z2 = haut(k);
    return (z1 > 0.0 && z2 < 0.0) || (z1 < 0.0 && z2 > 0.0) ? 3u : 0u;
  };
  // The level the extreme's zones lie beyond, across: the strip's
  // threshold per unit width.
  const double niveau = b.Y2 > b.Y1 ? b.SEUIL / (b.Y2 - b.Y1) : 0.0;
  // The strip's line (the surface, linear across it, integrated across)
  // over [xa, xb]: where its zones were chosen, on the host's lines (made
  // at the first interval) or on the grid.
  const double w = 0.5 * (b.Y2 - b.Y1);
  const auto ligne = [&](std::size_t k) { return w * (bas(k) + haut(k)); };
  bool propre_faite = false;
  const auto integrale = [&](double xa, double xb) {
    if (TR.PROPRES.presentes()) {
      if (!propre_faite && !LOC_LIGNE_BANDE_PROPRE(TR.BETA_Y, SI, TR.PROPRES, b.Y1, b.Y2, TR.Z_LI_DECOUPE)) return 0.0;
      propre_faite = true;
      return UTI_LI::UTI_LI_INTEGRALE(TR.PROPRES.X, TR.Z_LI_DECOUPE, xa, xb);
    }
    xa = std::max(xa, X[0]), xb = std::min(xb, X[N - 1]);
    if (!(xb > xa)) return 0.0;
    std::size_t i = static_cast<std::size_t>(std::upper_bound(X.begin(), X.end(), xa) - X.begin());
    i = std::clamp<std::size_t>(i, 1, N - 1) - 1;  // [X(i), X(i + 1)] holds xa
    const auto valeur = [&](std::size_t m, double x) {
      const double dx = X[m + 1] - X[m], f = dx > 0.0 ? (x - X[m]) / dx : 0.0;
      return (1.0 - f) * ligne(m) + f * ligne(m + 1);
    };
    double r = 0.0, x0 = xa, z0 = valeur(i, xa);
    for (; i + 1 < N && X[i + 1] < xb; ++i) {
      const double z = ligne(i + 1);
      r += 0.5 * (X[i + 1] - x0) * (z0 + z);
      x0 = X[i + 1], z0 = z;
    }
    return r + 0.5 * (xb - x0) * (z0 + valeur(std::min(i, N - 2), xb));
  };
  return TRQ_MEM::MEM_OBTENIR([&] {
    std::vector<std::pair<std::size_t, unsigned>>& croises = TR.POINTS_CROISES;
    croises.clear();
    unsigned tous = 0;
    for (const std::size_t k : CANDIDATS)
      if (const unsigned v = k < N ? bits(k) : 0u) croises.emplace_back(k, v), tous |= v;
    std::vector<std::pair<double, double>>& intervalles = TR.INTERVALLES_DECOUPE;
    for (std::size_t s = 0; s < 2; ++s) {
      const unsigned bit = 1u << s;
      if (!(tous & bit)) continue;
      const double signe = s == 0 ? 1.0 : -1.0;
      d.CROISE[s] = true;
      d.PARTIELLES[s].clear();
      d.POINTS[s].clear();
      intervalles.clear();
      double e = b.E[s];
      // Each interval: a run of points of a crossing and the grid steps
      // either side of it.
      for (std::size_t r = 0; r < croises.size();) {
        if (!(croises[r].second & bit)) {
          ++r;
          continue;
        }
        const std::size_t debut = croises[r].first;
        std::size_t fin = debut;
        while (r < croises.size() && (croises[r].second & bit) && croises[r].first <= fin + 1) fin = croises[r++].first;
        const std::size_t k1 = debut > 0 ? debut - 1 : 0, k2 = std::min(fin + 1, N - 1);
        if (pres_saut(X[k1], X[k2])) continue;
        TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE p{b.DENSITE[s], b.Y1, b.Y2, d.POINTS[s].size(), 0};
        for (std::size_t m = k1; m <= k2; ++m) {
          const double z1 = signe * bas(m) - niveau, z2 = signe * haut(m) - niveau;
          const bool dedans_bas = z1 > 0.0, dedans_haut = z2 > 0.0;
          // Where the surface passes the level across (out of the strip: at
          // the edge it leaves by, so that the bounds run on from the next
          // point).
          const double y0 = z1 != z2 ? std::clamp(b.Y1 + (b.Y2 - b.Y1) * z1 / (z1 - z2), b.Y1, b.Y2) : b.Y1;
          d.POINTS[s].push_back({X[m], dedans_bas ? b.Y1 : y0, dedans_haut ? b.Y2 : y0});
        }
        p.FIN = d.POINTS[s].size();
        d.PARTIELLES[s].push_back(p);
        e += b.DENSITE[s] * EFF_2D_INTEGRALE_PARTIELLE(SI, p, d.POINTS[s], TR.PARTIELLE);
        // Two intervals that share a grid step: one.
        if (!intervalles.empty() && intervalles.back().second >= X[k1]) intervalles.back().second = X[k2];
        else intervalles.emplace_back(X[k1], X[k2]);
      }
      // What the strip's zones gave over the intervals, taken off.
      for (const auto& [za, zb] : b.ZONES[s])
        for (const auto& [xa, xb] : intervalles)
          if (std::max(za, xa) < std::min(zb, xb)) e -= b.DENSITE[s] * integrale(std::max(za, xa), std::min(zb, xb));
      d.ZONES[s] = LOC_ZONES_HORS(b.ZONES[s], intervalles);
      d.E[s] = e;
    }
  }) && ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() == 0;
}

// The strip B or its piece [Y1, Y2] (its part on one side of a lane's edge or
// of a surface line), with its load where the surface changes sign across
// it; null when the request stops.
const Bande* LOC_PIECE(Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, Bande& B, double Y1, double Y2) {
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  if (!TR.CROISEMENTS_FAITS && !LOC_CROISEMENTS(TR, SI)) return nullptr;
  const std::size_t rang = static_cast<std::size_t>(&B - TR.BANDES.data());
  const std::span<const std::size_t> candidats =
      rang < TR.CROISEMENTS.size() ? std::span<const std::size_t>(TR.CROISEMENTS[rang]) : std::span<const std::size_t>{};
  if (Y1 == B.Y1 && Y2 == B.Y2) return B.DECOUPE_FAITE || LOC_DECOUPER(TR, SI, B, candidats) ? &B : nullptr;
  for (Bande& p : TR.PIECES_BANDES)
    if (p.ZONE == B.ZONE && p.Y1 == Y1 && p.Y2 == Y2) return &p;
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  Bande p;
  p.ZONE = B.ZONE;
  p.Y1 = Y1;
  p.Y2 = Y2;
  if (!LOC_BANDE_UDL(TR, SI, *L.UDL.PTR_UDL, X, p) || !LOC_DECOUPER(TR, SI, p, candidats) ||
      !TRQ_MEM::MEM_OBTENIR([&] { TR.PIECES_BANDES.push_back(std::move(p)); }))
    return nullptr;
  return &TR.PIECES_BANDES.back();
}

// The distributed load of extreme s as placed, strip after strip: each
// strip cut at the edges of the retained lanes (and, where the surface
// changes sign across it, at the surface's lines inside it), each piece at
// its lane's intensity (the remaining area's outside the lanes) over its
// zones and its partial patches; the lanes' parts of the extreme (their
// records' distributed load) and the remaining area's made from the
// pieces'. False when the request stops.
bool LOC_POSER_UDL(Tables& TR, const TRQ_CHT::TRQ_T_CHARGEMENT& L, const std::vector<VoieRetenue>& voies, double q_ar,
                   std::size_t s, TRQ_CHT::TRQ_T_POSE& pose, std::array<double, 3>& parts) {
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  parts[1] = parts[2] = 0.0;
  for (const VoieRetenue& v : voies) v.R->EFFET_REP_MV = 0.0;
  std::vector<double> coupes;
  for (Bande& b : TR.BANDES) {
    coupes = {b.Y1, b.Y2};
    for (const VoieRetenue& v : voies)
      for (const double y : {v.Y1, v.Y2})
        if (v.ZONE == b.ZONE && y > b.Y1 && y < b.Y2) coupes.push_back(y);
    // A surface line inside the strip: the partial patches need the
    // surface linear across each piece.
    for (int j = 1; j <= nl; ++j)
      if (SI.P_Y_LI(j) > b.Y1 && SI.P_Y_LI(j) < b.Y2) coupes.push_back(SI.P_Y_LI(j));
    std::sort(coupes.begin(), coupes.end());
    coupes.erase(std::unique(coupes.begin(), coupes.end()), coupes.end());
    for (std::size_t c = 0; c + 1 < coupes.size(); ++c) {
      const double y1 = coupes[c], y2 = coupes[c + 1];
      const VoieRetenue* sur = nullptr;
      for (const VoieRetenue& v : voies)
        if (v.ZONE == b.ZONE && v.Y1 <= 0.5 * (y1 + y2) && 0.5 * (y1 + y2) <= v.Y2) sur = &v;
      const double coef = sur != nullptr ? sur->COEF : q_ar;
      if (coef == 0.0) continue;
      const Bande* p = LOC_PIECE(TR, L, b, y1, y2);
      if (p == nullptr) return false;
      if (!TRQ_MEM::MEM_OBTENIR([&] {
            pose.PLAQUES.push_back({p->Y1, p->Y2, p->DENSITE[s] * coef, p->zones_posees(s)});
            const std::size_t o = pose.POINTS_PARTIELS.size();
            if (!p->DECOUPE.CROISE[s]) return;
            const auto& points = p->DECOUPE.POINTS[s];
            pose.POINTS_PARTIELS.insert(pose.POINTS_PARTIELS.end(), points.begin(), points.end());
            for (TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE q : p->DECOUPE.PARTIELLES[s]) {
              q.INTENSITE *= coef;
              q.DEBUT += o;
              q.FIN += o;
              pose.PARTIELLES.push_back(q);
            }
          }))
        return false;
      const double e = coef * p->effet_pose(s);
      if (sur != nullptr) {
        sur->R->EFFET_REP_MV += e;
        parts[1] += e;
      } else {
        parts[2] += e;
      }
    }
  }
  for (const VoieRetenue& v : voies) v.R->EFFET_MV = v.R->EFFET_CAM_MV + v.R->EFFET_REP_MV;
  return true;
}

// The lane models retained, from the last extent back: each one's effect
// record, the parts of the loading's extreme (trucks, distributed load,
// load removed) and the loads as placed.
void LOC_RETENIR_MODELES(Affectation& A, Tables& TR, TRQ_CHT::TRQ_T_CHARGEMENT& L, std::size_t meilleur, double q_ar,
                         double total_s, bool maxi) {
  const std::size_t s = maxi ? 0 : 1;
  std::array<double, 3> parts{0.0, 0.0, q_ar * total_s};
  for (Bande& b : TR.BANDES) b.COUVERT[s] = 0.0;
  TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
  int compte = 0;
  // The lanes of the retained lane models that carry a distributed load, and
  // whether one of their vehicles removes it around itself (the load then
  // stays placed strip by strip: the removed load is the strips').
  std::vector<VoieRetenue> voies;
  bool retire = false;
  for (int i = A.P; i >= 1 && meilleur != 0;) {
    const int m = A.C_(i, meilleur);
    if (m == 0) {
      --i;
      continue;
    }
    const std::size_t p = A.etendues[static_cast<std::size_t>(i - 1)].P;
    TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m - 1)];
    const ValeurMV& V = TR.VALEURS_MV[static_cast<std::size_t>(m - 1)][p];
    TRQ_CHT::TRQ_T_EFFET_MV& R = maxi ? M.EFFET_MAX_MV : M.EFFET_MIN_MV;
    R = TRQ_CHT::TRQ_T_EFFET_MV{};
    R.NUM_MV_EFFET = m;
    R.NUM_ZC_EFFET = TR.POSITIONS[p].ZONE;
    R.NUM_VOIE_EFFET = TR.POSITIONS[p].VOIE;
    R.Y_EFFET_MV = TR.POSITIONS[p].Y;
    R.EFFET_REP_MV = V.REP[s];
    R.EFFET_CAM_MV = V.CAM[s];
    R.EFFET_MV = V.CAM[s] + V.REP[s];
    R.SENS_MV = V.SENS[s];
    R.NB_CAM_PLACES = static_cast<int>(V.VEHICULES[s].size());
    R.P_TAB_CAM_EFFET = V.VEHICULES[s];
    parts[0] += V.CAM[s];
    parts[1] += V.REP[s];
    parts[2] -= q_ar * V.SOUS[s];
    LOC_POSER_MODELE(TR, L, M, V, p, q_ar, s, pose);
    if (M.PTR_REPARTIE != nullptr)
      for (int l = 0; l < (M.DEUX_VOIES ? 2 : 1); ++l)
        voies.push_back({TR.POSITIONS[p].ZONE, V.Y1[static_cast<std::size_t>(l)], V.Y2[static_cast<std::size_t>(l)],
                         M.COEF_REP[static_cast<std::size_t>(l)], &R});
    for (const TRQ_CHT::TRQ_T_CAM_EFFET& v : V.VEHICULES[s]) {
      const TRQ_CHA::TRQ_T_CAMION* T = M.P_CAM_MV[static_cast<std::size_t>(v.TYPE_CAM_EFFET - 1)].PTR_CAMION;
      retire = retire || (T != nullptr && T->EXCLUSION_ACTIVE && M.PTR_REPARTIE != nullptr);
    }
    ++compte;
    meilleur &= ~(std::size_t{1} << (m - 1));
    i = A.avant[static_cast<std::size_t>(i)];
  }
  (maxi ? L.NB_MV_MAX : L.NB_MV_MIN) = compte;
  // A density law of the loaded length (not the Eurocode's constant one)
  // chooses a strip's zones together: the strips stay whole.
  const bool constante = L.UDL.PTR_UDL != nullptr && L.UDL.PTR_UDL->P_F_DENSITE.COLONNES() <= 1;
  if (retire || !constante || !LOC_POSER_UDL(TR, L, voies, q_ar, s, pose, parts)) {
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    for (const Bande& b : TR.BANDES)
      pose.PLAQUES.push_back({b.Y1, b.Y2, b.DENSITE[s] * (q_ar + b.COUVERT[s]), b.ZONES[s]});
  }
  (maxi ? L.EFFET_MAX : L.EFFET_MIN) = parts;
}

}  // namespace

void EFF_2D_LIN_REPRENDRE_REPARTIE(TRQ_T_TRAVAIL& TRAVAIL, bool OUI) { TRAVAIL.TABLES().REPRENDRE_UDL = OUI; }

void EFF_2D_LIN_CONCOMITANT_MINIMUM(TRQ_T_TRAVAIL& TRAVAIL, bool OUI) {
  Tables& TR = TRAVAIL.TABLES();
  TR.MINIMUM_SEUL = OUI;
  if (!OUI) TR.INTEGRALES_DE = nullptr;  // the integrals serve only the minimum that follows them
}

void EFF_CAL_EFFET_2D_LIN_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL) {
  Tables& TR = TRAVAIL.TABLES();
  TRQ_TAB::TAB_VIDER_SOMMES_LI_CAMION(TR.SOMMES_CAM);
  if (L.P_SI == nullptr || L.P_TABLIER == nullptr) return;
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const int NMV = std::min(L.NB_MV, static_cast<int>(L.P_TABLE_MV.size()));
  if (NMV > 12) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_EFFET);
    return;
  }
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  // Only the trucks' grid changed since the last computation: its
  // distributed load stands.
  const bool reprise = TR.REPRENDRE_UDL && TR.UDL_CHARGEMENT == &L && TR.UDL_SI == &SI;
  if (!reprise) TR.UDL_CHARGEMENT = nullptr;
  if (!LOC_POSITIONS(TR, L) || !LOC_LIGNES_PROPRES(SI, TR.PROPRES) || !TRQ_MEM::MEM_OBTENIR([&] {
        TR.Z_LI_VOIE.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
        if (!reprise) {
          TR.BANDES.clear();
          TR.PIECES_BANDES.clear();
          TR.CROISEMENTS_FAITS = false;
        }
        TR.FENETRES.clear();
        // Every value as new, the vehicles' lists emptied in place (their
        // storage kept from one computation to the next).
        TR.VALEURS_MV.resize(static_cast<std::size_t>(NMV));
        for (std::vector<ValeurMV>& valeurs : TR.VALEURS_MV) {
          valeurs.resize(TR.POSITIONS.size());
          for (ValeurMV& V : valeurs) {
            std::array<std::vector<TRQ_CHT::TRQ_T_CAM_EFFET>, 2> vehicules = std::move(V.VEHICULES);
            V = ValeurMV{};
            for (auto& v : vehicules) v.clear();
            V.VEHICULES = std::move(vehicules);
          }
        }
      }))
    return;
  double total = TR.UDL_TOTAL, total_min = TR.UDL_TOTAL_MIN;
  if (!reprise) {
    if (!LOC_BANDES_UDL(TR, L, X, total, total_min)) return;
    TR.UDL_CHARGEMENT = &L;
    TR.UDL_SI = &SI;
    TR.UDL_TOTAL = total;
    TR.UDL_TOTAL_MIN = total_min;
  }
  const double q_ar = (L.UDL.PTR_UDL != nullptr && L.AR.PTR_AR != nullptr) ? L.AR.Q_AR : 0.0;
  PosesCamions& camions = TR.POSES_CAMIONS;
  if (!LOC_PREPARER_FILES(TR, L) || !LOC_CAMIONS_SEULS(TR, L, NMV, camions) ||
      !LOC_VALEURS_MODELES(TR, L, NMV, camions))
    return;
  // A lane model that finds no room anywhere: 7010, not zero effects.
  for (int m = 0; m < NMV; ++m) {
    bool place = false;
    for (const ValeurMV& V : TR.VALEURS_MV[static_cast<std::size_t>(m)]) place = place || V.POSSIBLE;
    if (!place) {
      ERR::ERR_STOCKER_ERREUR(ERR::AVERT_LARGEUR_CHARGEABLE);
      return;
    }
  }
  const std::vector<Etendue> etendues = LOC_ETENDUES(TR, L, NMV);
  Affectation A(etendues, NMV);
  for (const bool maxi : {true, false}) {
    const std::size_t meilleur = LOC_MEILLEURE_AFFECTATION(A, TR, L, NMV, q_ar, maxi);
    LOC_RETENIR_MODELES(A, TR, L, meilleur, q_ar, maxi ? total : total_min, maxi);
  }
}

// ---- concomitant effects ---------------------------------------------------------------------

namespace {

// The grid of the surface's lines, with its mean step's inverse (the grid is
// of constant step: the mean step places an abscissa, a walk settles it).
struct GrilleConco {
  std::span<const double> X;
  double INV_PAS = 0.0;
  explicit GrilleConco(std::span<const double> x)
      : X(x), INV_PAS(x.size() >= 2 ? static_cast<double>(x.size() - 1) / (x[x.size() - 1] - x[0]) : 0.0) {}
};

// The interval [X(j), X(j + 1)] of the grid (n >= 2 points, ascending) that
// holds x, X(0) < x < X(n - 1): the last j with X(j) <= x (the walk makes it
// the same whatever the first guess).
std::size_t LOC_INTERVALLE(const GrilleConco& G, double x) {
  const std::span<const double> X = G.X;
  const std::size_t n = X.size();
  const double r = (x - X[0]) * G.INV_PAS;
  std::size_t j = r > 0.0 ? static_cast<std::size_t>(std::min(r, static_cast<double>(n - 2))) : 0;
  // The guess is off by one point at most on a grid of constant step: one
  // step each way without a branch; further off (the host's own points,
  // of uneven steps), a search.
  j += static_cast<std::size_t>(j + 2 < n && X[j + 1] <= x);
  j -= static_cast<std::size_t>(j > 0 && X[j] > x);
  if ((j + 2 < n && X[j + 1] <= x) || (j > 0 && X[j] > x))
    j = static_cast<std::size_t>(std::upper_bound(X.begin() + 1, X.begin() + static_cast<std::ptrdiff_t>(n - 1), x) -
                                 X.begin()) - 1;
  return j;
}

PointsLus LOC_POINTS_LUS(const GrilleConco& G, double x) {
  const std::size_t n = G.X.size();
  if (n < 2 || x <= G.X[0]) return {};
  if (x >= G.X[n - 1]) return {1, {n - 1, 0}};
  const std::size_t j = LOC_INTERVALLE(G, x);
  return {2, {j, j + 1}};
}

// Running area up to x of strip g of the group walked last, x reading the
// points l, the first of rank r among the group's points read (as
// CHT_INTEGRALE_LI reads the running area of a whole line).
double LOC_AIRE_GROUPE(const Tables& TR, std::span<const double> X, std::size_t g, double x, const PointsLus& l,
                       std::size_t r) {
  if (l.NB == 0) return 0.0;
  if (l.NB == 1) return TR.AIRE_LUS[r][g];
  const std::size_t j = l.I[0];
  const double zj = TR.Z_LUS[r][g], zs = TR.Z_LUS[r + 1][g];
  const double d = X[j + 1] - X[j];
  const double zx = d > 0.0 ? zj + (zs - zj) * (x - X[j]) / d : zj;
  return TR.AIRE_LUS[r][g] + (x - X[j]) * 0.5 * (zj + zx);
}

// The strip of each patch of both extremes, the points each strip needs and
// its terms across (as EFF_2D_LIGNE_BANDE takes them), the points each end
// of a patch interval reads; false when storage ran out.
bool LOC_BANDES_CONCO(Tables& TR, PreparationConco& P, const TRQ_CHT::TRQ_T_CHARGEMENT& L,
                      const TRQ_INF_SI::TRQ_T_SI& SI, const GrilleConco& G) {
  const std::span<const double> X = G.X;
  const int nz = std::min(SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES());
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  return TRQ_MEM::MEM_OBTENIR([&] {
    P.BANDES.clear();
    P.BANDE_PLAQUE.clear();
    P.DEBUT_PLAQUE.clear();
    P.BOUTS.clear();
    std::size_t nb_intervalles = 0;
    for (const TRQ_CHT::TRQ_T_POSE* pose : {&L.POSE_MAX, &L.POSE_MIN})
      for (const TRQ_CHT::TRQ_T_PLAQUE& p : pose->PLAQUES) {
        P.DEBUT_PLAQUE.push_back(nb_intervalles);
        nb_intervalles += p.X.size();
        if (p.INTENSITE == 0.0 || p.X.empty()) {
          P.BANDE_PLAQUE.push_back(-1);
          P.BOUTS.resize(2 * nb_intervalles);
          continue;
        }
        auto b = std::find_if(P.BANDES.begin(), P.BANDES.end(),
                              [&](const BandeConco& c) { return c.Y1 == p.Y1 && c.Y2 == p.Y2; });
        if (b == P.BANDES.end()) {
          BandeConco& c = P.BANDES.emplace_back();
          c.Y1 = p.Y1;
          c.Y2 = p.Y2;
          if (nz >= 1 && nl >= 1 && !X.empty() && p.Y2 > p.Y1) {
            TR.BETA_CONCO.assign(static_cast<std::size_t>(nl + 2), 0.0);
            int i_deb = 0, nb = 0, ierr = 0;
            UTI_LI::UTI_LI_BETA_VAR(p.Y1, p.Y2, SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl)), TR.BETA_CONCO,
                                    i_deb, nb, ierr);
            c.ECHEC = ierr != 0;
            for (int k = 1; k <= nb && !c.ECHEC; ++k) {
              const int j = i_deb + k - 1;
              const double beta = TR.BETA_CONCO[static_cast<std::size_t>(k - 1)];
              if (j >= 1 && j <= nl && j <= SI.P_Z_LI_CST.COLONNES() && beta != 0.0) c.TERMES.emplace_back(j, beta);
            }
          }
          b = std::prev(P.BANDES.end());
        }
        P.BANDE_PLAQUE.push_back(static_cast<int>(b - P.BANDES.begin()));
        for (const auto& [xa, xb] : p.X) {
          if (!(xb > xa)) {
            P.BOUTS.resize(P.BOUTS.size() + 2);
            continue;
          }
          for (const double x : {xa, xb}) {
            const PointsLus& l = P.BOUTS.emplace_back(LOC_POINTS_LUS(G, x));
            if (l.NB > 0) b->POINTS = std::max(b->POINTS, l.I[l.NB - 1] + 1);
          }
        }
      }
    P.NB_INTERVALLES = nb_intervalles;
  });
}

// A group's walk along the deck up to the last point of LUS (ascending):
// at each point the ordinate of every strip, its lines by their
// coefficients (BETA(t, g) on LIGNES(t)) as EFF_2D_LIGNE_BANDE sums them,
// and its running area as CHT_PREPARER_AIRE_CUM_LI sums it; both kept at
// each point of LUS (Z_LUS, AIRE_LUS). The lines are read up to point
// NZ - 1, the ordinates are 0 beyond. The usual counts of lines are walked
// with the count known (T), so that the loops across the group vectorise;
// T = NB_LIGNES_VAR takes the count from LIGNES. Only the first W strips of
// the group are walked (a group of fewer strips leaves the others as they
// are: nobody reads them). Kept out of line: within its caller the loops
// are no longer vectorised. Made for the wider vectors too where the
// processor has them: the same operations on each strip, so the same bits.
constexpr std::size_t NB_LIGNES_VAR = 3;
template <std::size_t T, std::size_t W>
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void LOC_PARCOURIR_GROUPE(
    std::span<const double> X, std::span<const std::span<const double>> LIGNES, std::span<const LigneGroupe> BETA,
    std::size_t NZ, std::span<const std::size_t> LUS, std::span<LigneGroupe> Z_LUS, std::span<LigneGroupe> AIRE_LUS) {
  static_assert(W <= GROUPE_CONCO);
  const std::size_t nt = T < NB_LIGNES_VAR ? T : LIGNES.size();
  LigneGroupe z{}, aire{};
  z.fill(0.0);
  aire.fill(0.0);
  if (NZ > 0)
    for (std::size_t t = 0; t < LIGNES.size(); ++t)
      for (std::size_t g = 0; g < GROUPE_CONCO; ++g) z[g] += BETA[t][g] * LIGNES[t][0];
  std::size_t i = 1;  // the next point to walk
  for (std::size_t k = 0; k < LUS.size(); ++k) {
    const std::size_t a = LUS[k] + 1;
    if (a > i) {
      const std::size_t b = std::clamp(NZ, i, a);  // [i, b) on the lines, [b, a) beyond them
      for (; i < b; ++i) {
        const double h = (X[i] - X[i - 1]) * 0.5;
        if constexpr (T < NB_LIGNES_VAR) {
          std::array<double, T + 1> l{};
          for (std::size_t t = 0; t < T; ++t) l[t] = LIGNES[t][i];
          for (std::size_t g = 0; g < W; ++g) {
            // The sum from its first term, not from +0: it differs only by
            // the sign of a 0, which no area takes (an area is a sum from +0,
            // never -0, and adding a 0 of either sign leaves it as it is).
            double zi = BETA[0][g] * l[0];
            for (std::size_t t = 1; t < T; ++t) zi += BETA[t][g] * l[t];
            aire[g] = aire[g] + h * (zi + z[g]);
            z[g] = zi;
          }
        } else {
          for (std::size_t g = 0; g < W; ++g) {
            double zi = 0.0;
            for (std::size_t t = 0; t < nt; ++t) zi += BETA[t][g] * LIGNES[t][i];
            aire[g] = aire[g] + h * (zi + z[g]);
            z[g] = zi;
          }
        }
      }
      for (; i < a; ++i) {
        const double h = (X[i] - X[i - 1]) * 0.5;
        for (std::size_t g = 0; g < W; ++g) {
          const double zi = 0.0;
          aire[g] = aire[g] + h * (zi + z[g]);
          z[g] = zi;
        }
      }
    }
    Z_LUS[k] = z;
    AIRE_LUS[k] = aire;
  }
}

// The walk of a group of W strips at most, by the count of its lines.
template <std::size_t W>
void LOC_PARCOURIR_LARGEUR(Tables& TR, std::span<const double> X, std::span<const std::span<const double>> LIGNES,
                           std::span<const LigneGroupe> BETA, std::size_t NZ, std::span<const std::size_t> LUS) {
  if (LIGNES.size() == 1)
    LOC_PARCOURIR_GROUPE<1, W>(X, LIGNES, BETA, NZ, LUS, TR.Z_LUS, TR.AIRE_LUS);
  else if (LIGNES.size() == 2)
    LOC_PARCOURIR_GROUPE<2, W>(X, LIGNES, BETA, NZ, LUS, TR.Z_LUS, TR.AIRE_LUS);
  else
    LOC_PARCOURIR_GROUPE<NB_LIGNES_VAR, W>(X, LIGNES, BETA, NZ, LUS, TR.Z_LUS, TR.AIRE_LUS);
}

// Do strips a and b read the same surface lines, in the same order?
bool LOC_MEMES_LIGNES(const PreparationConco& P, int a, int b) {
  const auto& ta = P.BANDES[static_cast<std::size_t>(a)].TERMES;
  const auto& tb = P.BANDES[static_cast<std::size_t>(b)].TERMES;
  return std::ranges::equal(ta, tb, [](const auto& u, const auto& v) { return u.first == v.first; });
}

// The strips in groups that read the same lines (at most GROUPE_CONCO of
// them), by the points they need so that a group's strips need alike; each
// group's points read and the rank of each end's first point among them.
// False when storage ran out.
bool LOC_GROUPES_CONCO(Tables& TR, PreparationConco& P, const TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  return TRQ_MEM::MEM_OBTENIR([&] {
    std::vector<int>& rangs = TR.RANGS_CONCO;
    rangs.resize(P.BANDES.size());
    for (std::size_t r = 0; r < rangs.size(); ++r) rangs[r] = static_cast<int>(r);
    std::stable_sort(rangs.begin(), rangs.end(), [&](int a, int b) {
      return P.BANDES[static_cast<std::size_t>(a)].POINTS > P.BANDES[static_cast<std::size_t>(b)].POINTS;
    });
    P.RANG_BOUT.assign(P.BOUTS.size(), 0);
    std::size_t ng = 0;
    for (std::size_t r = 0; r < rangs.size();) {
      if (ng == P.GROUPES.size()) P.GROUPES.emplace_back();
      GroupeConco& G = P.GROUPES[ng++];
      G.RANGS[0] = rangs[r];
      G.NB = 1;
      for (std::size_t s = r + 1; s < rangs.size() && G.NB < GROUPE_CONCO; ++s)
        if (rangs[s] >= 0 && LOC_MEMES_LIGNES(P, G.RANGS[0], rangs[s])) {
          G.RANGS[G.NB++] = rangs[s];
          rangs[s] = -1;
        }
      do ++r;
      while (r < rangs.size() && rangs[r] < 0);
      const std::span<const int> membres = std::span<const int>(G.RANGS).first(G.NB);
      const auto dans = [&](int b) { return b >= 0 && std::find(membres.begin(), membres.end(), b) != membres.end(); };
      // The points its patches' ends read, marked, then in order.
      std::size_t m = 0;
      for (const int b : membres) m = std::max(m, P.BANDES[static_cast<std::size_t>(b)].POINTS);
      TR.MARQUE_LU.assign((m + 63) / 64, 0);
      std::size_t p = 0;
      for (const TRQ_CHT::TRQ_T_POSE* pose : {&L.POSE_MAX, &L.POSE_MIN})
        for (const TRQ_CHT::TRQ_T_PLAQUE& plaque : pose->PLAQUES) {
          if (dans(P.BANDE_PLAQUE[p])) {
            const PointsLus* l = P.BOUTS.data() + 2 * P.DEBUT_PLAQUE[p];
            for (std::size_t e = 0; e < 2 * plaque.X.size(); ++e)
              for (std::size_t k = 0; k < l[e].NB; ++k)
                TR.MARQUE_LU[l[e].I[k] / 64] |= std::uint64_t{1} << (l[e].I[k] % 64);
          }
          ++p;
        }
      G.LUS.clear();
      TR.RANG_LU.resize(m);
      for (std::size_t w = 0; w < TR.MARQUE_LU.size(); ++w)
        for (std::uint64_t bits = TR.MARQUE_LU[w]; bits != 0; bits &= bits - 1) {
          const std::size_t i = 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
          TR.RANG_LU[i] = G.LUS.size();
          G.LUS.push_back(i);
        }
      p = 0;
      for (const TRQ_CHT::TRQ_T_POSE* pose : {&L.POSE_MAX, &L.POSE_MIN})
        for (const TRQ_CHT::TRQ_T_PLAQUE& plaque : pose->PLAQUES) {
          if (dans(P.BANDE_PLAQUE[p]))
            for (std::size_t e = 2 * P.DEBUT_PLAQUE[p]; e < 2 * (P.DEBUT_PLAQUE[p] + plaque.X.size()); ++e)
              if (P.BOUTS[e].NB > 0) P.RANG_BOUT[e] = TR.RANG_LU[P.BOUTS[e].I[0]];
          ++p;
        }
    }
    P.GROUPES.resize(ng);
  });
}

// The integrals of the patch intervals on the strips of group G; false when
// storage ran out.
bool LOC_INTEGRER_GROUPE(Tables& TR, const PreparationConco& P, const TRQ_CHT::TRQ_T_CHARGEMENT& L,
                         const TRQ_INF_SI::TRQ_T_SI& SI, std::span<const double> X, const GroupeConco& G) {
  const std::span<const int> RANGS = std::span<const int>(G.RANGS).first(G.NB);
  const std::vector<std::pair<int, double>>& termes = P.BANDES[static_cast<std::size_t>(RANGS[0])].TERMES;
  const LignesPropres& propres = TR.PROPRES_CONCO;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        TR.LIGNES_GROUPE.clear();
        for (const auto& [j, b] : termes)
          TR.LIGNES_GROUPE.push_back(propres.presentes() ? propres.Z[static_cast<std::size_t>(j - 1)]
                                                         : SI.P_Z_LI_CST.COLONNE(j));
        TR.BETA_GROUPE.assign(termes.size(), LigneGroupe{});
        TR.Z_LUS.resize(G.LUS.size());
        TR.AIRE_LUS.resize(G.LUS.size());
      }))
    return false;
  for (std::size_t g = 0; g < RANGS.size(); ++g) {
    const BandeConco& b = P.BANDES[static_cast<std::size_t>(RANGS[g])];
    for (std::size_t t = 0; t < termes.size(); ++t) TR.BETA_GROUPE[t][g] = b.TERMES[t].second;
  }
  const std::size_t nz = propres.presentes()
                             ? propres.X.size()
                             : static_cast<std::size_t>(std::max(std::min(SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES()), 0));
  // The walk as wide as the group (its arithmetic per strip the same at any width).
  if (RANGS.size() <= 2)
    LOC_PARCOURIR_LARGEUR<2>(TR, X, TR.LIGNES_GROUPE, TR.BETA_GROUPE, nz, G.LUS);
  else if (RANGS.size() <= 4)
    LOC_PARCOURIR_LARGEUR<4>(TR, X, TR.LIGNES_GROUPE, TR.BETA_GROUPE, nz, G.LUS);
  else if (RANGS.size() <= 8)
    LOC_PARCOURIR_LARGEUR<8>(TR, X, TR.LIGNES_GROUPE, TR.BETA_GROUPE, nz, G.LUS);
  else
    LOC_PARCOURIR_LARGEUR<GROUPE_CONCO>(TR, X, TR.LIGNES_GROUPE, TR.BETA_GROUPE, nz, G.LUS);
  std::size_t p = 0;
  for (const TRQ_CHT::TRQ_T_POSE* pose : {&L.POSE_MAX, &L.POSE_MIN})
    for (const TRQ_CHT::TRQ_T_PLAQUE& plaque : pose->PLAQUES) {
      const int r = P.BANDE_PLAQUE[p];
      const auto g = std::find(RANGS.begin(), RANGS.end(), r);
      if (r >= 0 && g != RANGS.end()) {
        const std::size_t k = static_cast<std::size_t>(g - RANGS.begin());
        double* integrale = TR.INTEGRALES_CONCO.data() + P.DEBUT_PLAQUE[p];
        const PointsLus* l = P.BOUTS.data() + 2 * P.DEBUT_PLAQUE[p];
        const std::size_t* rg = P.RANG_BOUT.data() + 2 * P.DEBUT_PLAQUE[p];
        for (const auto& [xa, xb] : plaque.X) {
          *integrale++ =
              xb > xa ? LOC_AIRE_GROUPE(TR, X, k, xb, l[1], rg[1]) - LOC_AIRE_GROUPE(TR, X, k, xa, l[0], rg[0]) : 0.0;
          l += 2;
          rg += 2;
        }
      }
      ++p;
    }
  return true;
}

// In CLE, all that the strips, the points read and the groups are made
// from: each patch's strip, whether it adds anything, and its intervals (not
// its intensity, read at each computation), then the grid, the lines across
// and their count (last: the grid is the longest part and the most often
// alike). Compared bit for bit.
// The patches' part of the key alone (PLAQUES_SEULES) is the first part of
// the whole key.
void LOC_CLE_CONCO(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, std::span<const double> X,
                   std::vector<double>& CLE, bool PLAQUES_SEULES = false) {
  const int nl = std::max(std::min(SI.NB_LI, SI.P_Y_LI.TAILLE()), 0);
  CLE.clear();
  for (const TRQ_CHT::TRQ_T_POSE* pose : {&L.POSE_MAX, &L.POSE_MIN}) {
    CLE.push_back(static_cast<double>(pose->PLAQUES.size()));
    for (const TRQ_CHT::TRQ_T_PLAQUE& p : pose->PLAQUES) {
      CLE.insert(CLE.end(), {p.Y1, p.Y2, p.INTENSITE == 0.0 ? 0.0 : 1.0, static_cast<double>(p.X.size())});
      for (const auto& [a, b] : p.X) CLE.insert(CLE.end(), {a, b});
    }
  }
  if (PLAQUES_SEULES) return;
  for (const int v : {static_cast<int>(X.size()), SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES(), SI.P_Z_LI_CST.COLONNES(), nl})
    CLE.push_back(v);
  const std::span<const double> y = SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl));
  CLE.insert(CLE.end(), y.begin(), y.end());
  CLE.insert(CLE.end(), X.begin(), X.end());
}

// A patch interval's end near a jump of the host's lines: the grid's
// cells hold means across the jump (at the deck's end, the line's fall to 0
// beyond it), so that the grid's line there reads the patch's load short
// of where it stands. As the extremes take a strip's zones again on the
// host's lines when one ends within two grid steps of a jump
// (LOC_ZONES_BANDE), the integral of such an interval takes the host's
// lines instead of the grid's where the grid's line reads the cell across
// the jump. Each line's change over a window is
// found once per call (the strips of a request share their lines and most
// of their windows: the deck's ends).
void LOC_INTEGRALES_PRES_SAUTS(Tables& TR, const PreparationConco& P, const TRQ_CHT::TRQ_T_CHARGEMENT& L,
                               const TRQ_INF_SI::TRQ_T_SI& SI, std::span<const double> X) {
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  if (nl < 1 || !SI.P_TAB_LI_VAR.PRESENT() || SI.P_TAB_LI_VAR.TAILLE() < nl) return;
  const double d = 2.0 * std::abs(SI.PAS_X_LI_CST);
  const std::size_t nz = static_cast<std::size_t>(std::max(std::min(SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES()), 0));
  const std::size_t m_x = std::min(nz, X.size());
  if (m_x < 2 || !(SI.PAS_X_LI_CST > 0.0)) return;
  std::vector<CorrectionSaut>& faites = TR.CORRECTIONS_SAUTS;
  faites.clear();
  // Each line's readings walk from where the last one stood (the windows of
  // one jump, strip after strip, lie side by side).
  std::array<std::size_t, 2> curseurs{0, 0};
  int ligne_curseurs = 0;
  const auto ecart = [&](int j, double a, double b) {
    for (const CorrectionSaut& c : faites)
      if (c.J == j && c.A == a && c.B == b) return c.D;
    if (j != ligne_curseurs) curseurs = {0, 0}, ligne_curseurs = j;
    const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI.P_TAB_LI_VAR(j);
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(v.NB_PTS_LI_VAR, 0)),
                                    v.P_X_LI_VAR.VALEURS().size(), v.P_Z_LI_VAR.VALEURS().size()});
    const double propre = UTI_LI::UTI_LI_INTEGRALE(v.P_X_LI_VAR.VALEURS().first(n), v.P_Z_LI_VAR.VALEURS().first(n),
                                                   a, b, &curseurs[0]);
    const double grille =
        UTI_LI::UTI_LI_INTEGRALE(X.first(m_x), SI.P_Z_LI_CST.COLONNE(j).first(m_x), a, b, &curseurs[1]);
    faites.push_back({j, a, b, propre - grille});
    return propre - grille;
  };
  std::size_t p = 0;
  std::vector<std::pair<double, double>> fenetres;
  for (const TRQ_CHT::TRQ_T_POSE* pose : {&L.POSE_MAX, &L.POSE_MIN})
    for (const TRQ_CHT::TRQ_T_PLAQUE& plaque : pose->PLAQUES) {
      const int r = P.BANDE_PLAQUE[p];
      double* integrale = TR.INTEGRALES_CONCO.data() + P.DEBUT_PLAQUE[p];
      ++p;
      if (r < 0) continue;
      const BandeConco& bande = P.BANDES[static_cast<std::size_t>(r)];
      for (std::size_t k = 0; k < plaque.X.size(); ++k) {
        const auto [xa, xb] = plaque.X[k];
        if (!(xb > xa)) continue;
        // The windows of the jumps near either end, within the interval: the
        // grid's points either side of the one nearest the jump, the only
        // ones whose line reads the cell across it.
        fenetres.clear();
        for (const auto& [j, beta] : bande.TERMES)
          for (const double s : SI.P_TAB_LI_VAR(j).SAUTS)
            if (std::abs(s - xa) <= d || std::abs(s - xb) <= d) {
              const double r = std::round((s - X[0]) / SI.PAS_X_LI_CST);
              const std::size_t i = static_cast<std::size_t>(std::clamp(r, 0.0, double(m_x - 1)));
              const double a = std::max(xa, X[i > 0 ? i - 1 : 0]), b = std::min(xb, X[std::min(i + 1, m_x - 1)]);
              if (b > a && std::find(fenetres.begin(), fenetres.end(), std::pair{a, b}) == fenetres.end())
                fenetres.emplace_back(a, b);
            }
        if (fenetres.empty()) continue;
        // Windows that overlap made one.
        TRQ_CHT::CHT_FUSIONNER_INTERVALLES(fenetres);
        for (const auto& [a, b] : fenetres)
          for (const auto& [j, beta] : bande.TERMES) integrale[k] += beta * ecart(j, a, b);
      }
    }
}

}  // namespace

void EFF_CAL_EFFET_CONCO_2D(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                            double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL) {
  Tables& TR = TRAVAIL.TABLES();
  EFFET_MAX = EFFET_MIN = 0.0;
  if (!L.POSE_MAX.DEFINIE || !L.POSE_MIN.DEFINIE) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_EFFET_CONCOMITANT);
    return;
  }
  // The patches integrated on the host's lines when the surface holds them
  // (as the extremes chose their zones), else on the grid.
  if (!LOC_LIGNES_PROPRES(SI, TR.PROPRES_CONCO)) return;
  const LignesPropres& propres = TR.PROPRES_CONCO;
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  const std::span<const double> X =
      propres.presentes() ? propres.X : SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  // The minimum of another grid's loading of the same request: the patches
  // on the same strips over the same intervals of the same lines as the
  // call just before take its integrals.
  const bool minimum = TR.MINIMUM_SEUL;
  PreparationConco* reprise = nullptr;
  if (minimum && TR.INTEGRALES_DE != nullptr && TR.INTEGRALES_SI == &SI &&
      TR.INTEGRALES_CONCO.size() == TR.INTEGRALES_DE->NB_INTERVALLES) {
    if (!TRQ_MEM::MEM_OBTENIR([&] { LOC_CLE_CONCO(L, SI, X, TR.CLE_NOUVELLE, true); })) return;
    const std::vector<double>& cle = TR.INTEGRALES_DE->CLE;
    if (cle.size() > TR.CLE_NOUVELLE.size() &&
        std::memcmp(cle.data(), TR.CLE_NOUVELLE.data(), TR.CLE_NOUVELLE.size() * sizeof(double)) == 0)
      reprise = TR.INTEGRALES_DE;
  }
  if (reprise == nullptr) {
    // The strips, the points read and the groups made by an earlier call
    // serve again when made from the same things; else they are made in
    // place of those that served longest ago.
    if (!TRQ_MEM::MEM_OBTENIR([&] { LOC_CLE_CONCO(L, SI, X, TR.CLE_NOUVELLE); })) return;
    const auto meme = [&](const PreparationConco& c) {
      return c.CLE.size() == TR.CLE_NOUVELLE.size() &&
             std::memcmp(c.CLE.data(), TR.CLE_NOUVELLE.data(), c.CLE.size() * sizeof(double)) == 0;
    };
    auto trouvee = std::find_if(TR.PREPARATIONS.begin(), TR.PREPARATIONS.end(), meme);
    if (trouvee == TR.PREPARATIONS.end()) {
      trouvee = std::min_element(
          TR.PREPARATIONS.begin(), TR.PREPARATIONS.end(),
          [](const PreparationConco& a, const PreparationConco& b) { return a.USAGE < b.USAGE; });
      trouvee->CLE.clear();
      if (!LOC_BANDES_CONCO(TR, *trouvee, L, SI, GrilleConco(X)) || !LOC_GROUPES_CONCO(TR, *trouvee, L)) return;
      std::swap(trouvee->CLE, TR.CLE_NOUVELLE);
    }
    TR.INTEGRALES_DE = nullptr;
    PreparationConco& P = *trouvee;
    if (!TRQ_MEM::MEM_OBTENIR([&] { TR.INTEGRALES_CONCO.resize(P.NB_INTERVALLES); })) return;
    for (const GroupeConco& G : P.GROUPES)
      if (!LOC_INTEGRER_GROUPE(TR, P, L, SI, X, G)) return;
    if (!propres.presentes() && !TRQ_MEM::MEM_OBTENIR([&] { LOC_INTEGRALES_PRES_SAUTS(TR, P, L, SI, X); })) return;
    TR.INTEGRALES_DE = &P;
    TR.INTEGRALES_SI = &SI;
    reprise = &P;
  }
  PreparationConco& P = *reprise;
  P.USAGE = ++TR.HORLOGE_CONCO;
  std::size_t p = 0;
  for (const bool maxi : {true, false}) {
    const TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
    if (maxi && minimum) {
      p += pose.PLAQUES.size();
      continue;
    }
    double total = 0.0;
    for (const TRQ_CHT::TRQ_T_VEHICULE_POSE& v : pose.VEHICULES)
      if (v.CAMION != nullptr)
        total += v.COEF * EFF_1D::EFF_1D_VALEUR_CAMION(L, SI, *v.CAMION, v.SENS, v.X, v.Y0, TR.LI_CAMION, v.EXACT);
    for (const TRQ_CHT::TRQ_T_PLAQUE& plaque : pose.PLAQUES) {
      const int r = P.BANDE_PLAQUE[p];
      const double* integrale = TR.INTEGRALES_CONCO.data() + P.DEBUT_PLAQUE[p];
      ++p;
      if (r < 0) continue;
      if (P.BANDES[static_cast<std::size_t>(r)].ECHEC) ERR::ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
      for (std::size_t k = 0; k < plaque.X.size(); ++k) total += plaque.INTENSITE * integrale[k];
    }
    for (const TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE& q : pose.PARTIELLES)
      total += q.INTENSITE * EFF_2D_INTEGRALE_PARTIELLE(SI, q, pose.POINTS_PARTIELS, TR.PARTIELLE);
    (maxi ? EFFET_MAX : EFFET_MIN) = total;
  }
}

}  // namespace EFF_2D_LIN
