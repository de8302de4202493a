// EFF_2D_LIN: French-rule effects on surfaces of several lines.
#include "Dormel/EFF_2D_LIN.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "Dormel/EFF_1D.hpp"
#include "Dormel/TRQ_BCR_BANDES.hpp"
#include "Dormel/TRQ_CAM.hpp"
#include "Dormel/TRQ_ERR_ERREURS.hpp"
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

std::vector<PositionVoie> POSITIONS;
std::vector<double> Z_LI_VOIE;
std::vector<double> BETA_Y;
std::vector<TRQ_MEM::TRQ_T_REEL_STR> AIRE_CUM;
TRQ_BCR_BANDES::TRQ_T_BANDE BANDE_LOCALE;
EFF_1D::TRQ_T_EFFET_1D STR_CAM;
std::array<TRQ_CAM::TRQ_T_CAM_LI, 1> CAM_LI;

// The positions retained for one extreme: exactly the set of positions of
// the extreme's sign, no two closer across than LARGEUR - 0.001, at most
// NMAX of them, that gives the largest |DELTA(n) x sum|; the sum is 0 and
// nothing is retained when no position has that sign. Positions sorted
// across; for each count, the best sum over the first i positions.
double LOC_CHOISIR(bool MAXI, double LARGEUR, int NMAX, const std::function<double(int)>& DELTA,
                   std::vector<int>& CHOISIES) {
  CHOISIES.clear();
  const int s = MAXI ? 0 : 1;
  const double signe = MAXI ? 1.0 : -1.0;
  std::vector<int> c;
  for (int i = 0; i < static_cast<int>(POSITIONS.size()); ++i)
    if (signe * POSITIONS[static_cast<std::size_t>(i)].EFFET[static_cast<std::size_t>(s)] > 0.0) c.push_back(i);
  std::sort(c.begin(), c.end(), [](int a, int b) {
    return POSITIONS[static_cast<std::size_t>(a)].Y < POSITIONS[static_cast<std::size_t>(b)].Y;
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
    const double y = POSITIONS[static_cast<std::size_t>(c[static_cast<std::size_t>(i - 1)])].Y;
    while (j < i - 1 && y - POSITIONS[static_cast<std::size_t>(c[static_cast<std::size_t>(j)])].Y >= LARGEUR - 0.001) ++j;
    avant[static_cast<std::size_t>(i)] = j;
  }
  for (std::vector<double>& ligne : f) ligne[0] = 0.0;
  for (int i = 1; i <= m; ++i) {
    const double v = signe * POSITIONS[static_cast<std::size_t>(c[static_cast<std::size_t>(i - 1)])].EFFET[static_cast<std::size_t>(s)];
    for (int k = 1; k <= K; ++k) {
      double meilleur = f[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k)];
      const double avec = f[static_cast<std::size_t>(avant[static_cast<std::size_t>(i)])][static_cast<std::size_t>(k - 1)];
      if (avec != AUCUN && avec + v > meilleur) {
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
    if (DELTA(k) * S > part) {  // ties keep the smaller count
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
    return signe * POSITIONS[static_cast<std::size_t>(a)].EFFET[static_cast<std::size_t>(s)] >
           signe * POSITIONS[static_cast<std::size_t>(b)].EFFET[static_cast<std::size_t>(s)];
  });
  return signe * part;
}

// The lane positions of the computation, zone after zone; the loads as
// placed are emptied, to be written again.
bool LOC_POSITIONS(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  POSITIONS.clear();
  for (TRQ_CHT::TRQ_T_POSE* p : {&L.POSE_MAX, &L.POSE_MIN}) *p = TRQ_CHT::TRQ_T_POSE{.DEFINIE = true};
  return TRQ_MEM::MEM_OBTENIR([&] {
    for (int k = 1; k <= L.NB_ZC && k <= static_cast<int>(L.P_ZC.size()); ++k) {
      const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(k - 1)];
      for (int j = 1; j <= z.NB_VOIES_CALCUL_ZC && j <= z.P_Y_AXE_VOIE.TAILLE(); ++j) {
        PositionVoie p;
        p.Y = z.P_Y_AXE_VOIE(j);
        p.ZONE = k;
        p.VOIE = j;
        POSITIONS.push_back(std::move(p));
      }
    }
  });
}

// Writes the loaded positions of one extreme into the lane-model rows.
void LOC_NOTER_VOIES(TRQ_CHT::TRQ_T_CHARGEMENT& L, bool MAXI, const std::vector<int>& CHOISIES, bool CAMIONS,
                     double LARGEUR_CAMION, double PAS) {
  const int s = MAXI ? 0 : 1;
  // One row per loaded position (the table may hold fewer for a French-rule loading).
  if (L.P_TABLE_MV.size() < CHOISIES.size() && !TRQ_MEM::MEM_OBTENIR([&] { L.P_TABLE_MV.resize(CHOISIES.size()); }))
    return;
  for (std::size_t l = 0; l < CHOISIES.size() && l < L.P_TABLE_MV.size(); ++l) {
    const PositionVoie& p = POSITIONS[static_cast<std::size_t>(CHOISIES[l])];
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

}  // namespace

void EFF_2D_LIGNE_BANDE(const TRQ_INF_SI::TRQ_T_SI& SI, double Y1, double Y2, std::span<double> Z) {
  const int n = std::min({SI.NB_X_LI_CST, SI.P_Z_LI_CST.LIGNES(), static_cast<int>(Z.size())});
  std::fill(Z.begin(), Z.end(), 0.0);
  const int nl = std::min(SI.NB_LI, SI.P_Y_LI.TAILLE());
  if (n < 1 || nl < 1 || !(Y2 > Y1)) return;
  if (!TRQ_MEM::MEM_OBTENIR([&] { BETA_Y.assign(static_cast<std::size_t>(nl + 2), 0.0); })) return;
  int i_deb = 0, nb = 0, ierr = 0;
  UTI_LI::UTI_LI_BETA_VAR(Y1, Y2, SI.P_Y_LI.VALEURS().first(static_cast<std::size_t>(nl)), BETA_Y, i_deb, nb, ierr);
  if (ierr != 0) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
    return;
  }
  for (int k = 1; k <= nb; ++k) {
    const int j = i_deb + k - 1;
    const double b = BETA_Y[static_cast<std::size_t>(k - 1)];
    if (j < 1 || j > nl || j > SI.P_Z_LI_CST.COLONNES() || b == 0.0) continue;
    const std::span<const double> ligne = SI.P_Z_LI_CST.COLONNE(j);
    for (int i = 0; i < n; ++i) Z[static_cast<std::size_t>(i)] += b * ligne[static_cast<std::size_t>(i)];
  }
}

void EFF_CAL_EFFET_2D_LIN_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  if (L.P_SI == nullptr || L.PTR_REPARTIE_F61 == nullptr) return;
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  if (!LOC_POSITIONS(L) || !TRQ_MEM::MEM_OBTENIR([&] {
        Z_LI_VOIE.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
        AIRE_CUM.assign(static_cast<std::size_t>(std::max(n, 0)), {});
      }))
    return;
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  double largeur = 0.0;
  for (PositionVoie& p : POSITIONS) {
    TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(p.ZONE - 1)];
    const double W = z.LARGEUR_VOIE;
    largeur = std::max(largeur, W);
    EFF_2D_LIGNE_BANDE(SI, p.Y - W / 2, p.Y + W / 2, Z_LI_VOIE);
    std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
    std::array<int, 2> nb_zones{0, 0};
    TRQ_BCR_BANDES::BCR_NEV1AL(n, SI.SEUIL_LI_CST, X, Z_LI_VOIE, nb_zones, zones, AIRE_CUM);
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    std::array<double, 2> effet{0.0, 0.0}, densite{0.0, 0.0}, longueur{0.0, 0.0};
    TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(L.PTR_REPARTIE_F61->P_F_DENSITE, zones, nb_zones, effet, densite, longueur);
    TRQ_BCR_BANDES::TRQ_T_BANDE& bande =
        p.VOIE <= z.P_TAB_EFFETS_BCR.TAILLE() ? z.P_TAB_EFFETS_BCR(p.VOIE) : BANDE_LOCALE;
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
    (maxi ? L.EFFET_MAX : L.EFFET_MIN)[1] = LOC_CHOISIR(maxi, largeur, L.NB_VOIES_CHARGEES, delta, choisies);
    (maxi ? L.NB_MV_MAX : L.NB_MV_MIN) = static_cast<int>(choisies.size());
    LOC_NOTER_VOIES(L, maxi, choisies, false, 0.0, 0.0);
    // The loads as placed: each loaded lane's density over its zones.
    TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
    const double d = choisies.empty() ? 0.0 : delta(static_cast<int>(choisies.size()));
    const std::size_t s = maxi ? 0 : 1;
    for (const int i : choisies) {
      const PositionVoie& p = POSITIONS[static_cast<std::size_t>(i)];
      const double W = L.P_ZC[static_cast<std::size_t>(p.ZONE - 1)].LARGEUR_VOIE;
      pose.PLAQUES.push_back({p.Y - W / 2, p.Y + W / 2, d * p.DENSITE[s], p.ZONES[s]});
    }
  }
}

void EFF_CAL_EFFET_2D_LIN_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  EFF_1D::TRQ_T_EFFET_1D& W = STR_CAM;
  EFF_1D::EFF_1D_VIDER_STR(W);
  if (L.P_SI == nullptr || L.NB_CAM_CHT < 1 || L.P_CAM_CHT[0].PTR_CAMION == nullptr) return;
  TRQ_CHT::TRQ_T_CAM_CHT& r = L.P_CAM_CHT[0];
  const TRQ_CHA::TRQ_T_CAMION& T = *r.PTR_CAMION;
  const int NB = T.NB_VEHICULES_FILE;
  const double pas = L.NB_PAS_SI * L.P_SI->PAS_X_LI_CST;
  if (!LOC_POSITIONS(L) || !TRQ_MEM::MEM_OBTENIR([&] {
        for (std::vector<int>* t : {&W.TYPE_CAM_FILE, &W.POS_CAM, &W.RANG_CAM, &W.POS_CAM_RETOUR, &W.RANG_CAM_RETOUR})
          t->assign(static_cast<std::size_t>(std::max(NB, 0)), 0);
      }))
    return;
  std::fill(W.TYPE_CAM_FILE.begin(), W.TYPE_CAM_FILE.end(), 1);
  CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
  CAM_LI[0].P_Z_LI_ALLER = r.P_Z_LI_CAM_ALLER.VALEURS().first(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[0], 0)), r.P_Z_LI_CAM_ALLER.VALEURS().size()));
  CAM_LI[0].P_Z_LI_RETOUR = r.P_Z_LI_CAM_RETOUR.VALEURS().first(std::min<std::size_t>(
      static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[1], 0)), r.P_Z_LI_CAM_RETOUR.VALEURS().size()));
  W.P_TAB_CAM_LI = CAM_LI;
  for (PositionVoie& p : POSITIONS) {
    // The truck's lines with its left edge at y - w/2.
    TRQ_CHT::CHT_GENERER_LI_LONG_CAMION(T, p.Y - T.LARGEUR / 2, r.P_Z_LI_CAM_ALLER.VALEURS(),
                                        r.P_Z_LI_CAM_RETOUR.VALEURS());
    if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
    for (const bool maxi : {true, false}) {
      const std::size_t s = maxi ? 0 : 1;
      double e = 0.0;
      int m = 0, d = 1;
      EFF_1D::EFF_1D_PLACER_FILE(
          L, maxi, T.SYMETRIQUE, W,
          [&](int SENS, int& N, double& E, std::span<int> POS, std::span<int> RANG) {
            TRQ_CAM::CAM_EV1BC1NLID(maxi, SENS, NB, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, N, E, POS, RANG);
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
    (maxi ? L.EFFET_MAX : L.EFFET_MIN)[0] = LOC_CHOISIR(maxi, T.LARGEUR, L.NB_VOIES_CHARGEES, delta, choisies);
    (maxi ? L.NB_MV_MAX : L.NB_MV_MIN) = static_cast<int>(choisies.size());
    LOC_NOTER_VOIES(L, maxi, choisies, true, T.LARGEUR, pas);
    TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
    const double d = choisies.empty() ? 0.0 : delta(static_cast<int>(choisies.size()));
    const std::size_t s = maxi ? 0 : 1;
    for (const int i : choisies) {
      const PositionVoie& p = POSITIONS[static_cast<std::size_t>(i)];
      const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(p.SENS[s] - 1)];
      for (const int q : p.POS[s])
        pose.VEHICULES.push_back({r.PTR_CAMION, d, p.SENS[s], x0 + (q - 1) * pas, p.Y - T.LARGEUR / 2});
    }
  }
}

// ---- Eurocode loadings ---------------------------------------------------------------------------

namespace {

// A strip of a zone across the deck: its lateral extent and the distributed
// load's extremes on its line (density of the extreme over the zones of its
// line; the line is the surface integrated across the strip).
struct Bande {
  double Y1 = 0.0, Y2 = 0.0;
  std::array<double, 2> E{0.0, 0.0};
  std::array<double, 2> DENSITE{0.0, 0.0};
  std::array<std::vector<std::pair<double, double>>, 2> ZONES;
  std::array<double, 2> COUVERT{0.0, 0.0};  // lane intensity times fraction covered, per extreme
};
std::vector<std::vector<Bande>> BANDES;  // per zone
// Per lane position: the strips' effect under the lane, and per truck row
// of the loading the truck's extremes and their placements.
struct Candidat {
  double Y1 = 0.0, Y2 = 0.0;          // lane extent
  std::array<double, 2> U{0.0, 0.0};  // distributed load under the lane, per unit intensity
};
std::vector<Candidat> CANDIDATS;

// The distributed load of the strips of zone K under [Y1, Y2], each strip
// by the fraction of its width covered.
std::array<double, 2> LOC_SOUS_VOIE(int K, double Y1, double Y2) {
  std::array<double, 2> u{0.0, 0.0};
  for (const Bande& b : BANDES[static_cast<std::size_t>(K - 1)]) {
    const double f = std::clamp((std::min(b.Y2, Y2) - std::max(b.Y1, Y1)) / (b.Y2 - b.Y1), 0.0, 1.0);
    u[0] += f * b.E[0];
    u[1] += f * b.E[1];
  }
  return u;
}

}  // namespace

void EFF_CAL_EFFET_2D_LIN_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L) {
  if (L.P_SI == nullptr || L.P_TABLIER == nullptr) return;
  const TRQ_INF_SI::TRQ_T_SI& SI = *L.P_SI;
  const int NMV = std::min(L.NB_MV, static_cast<int>(L.P_TABLE_MV.size()));
  // Lane models of one lane with one truck at most and no removed load.
  for (int m = 0; m < NMV; ++m) {
    const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
    bool exclusion = false;
    for (int k = 0; k < M.NB_CAM_MV && k < static_cast<int>(M.P_CAM_MV.size()); ++k)
      exclusion = exclusion || (M.P_CAM_MV[static_cast<std::size_t>(k)].PTR_CAMION != nullptr &&
                                M.P_CAM_MV[static_cast<std::size_t>(k)].PTR_CAMION->EXCLUSION_ACTIVE &&
                                M.PTR_REPARTIE != nullptr);
    if (M.DEUX_VOIES || M.NB_CAM_MV > 1 || exclusion || NMV > 12) {
      ERR::ERR_STOCKER_ERREUR(ERR::ERR_EFFET);
      return;
    }
  }
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  if (!LOC_POSITIONS(L) || !TRQ_MEM::MEM_OBTENIR([&] {
        Z_LI_VOIE.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
        AIRE_CUM.assign(static_cast<std::size_t>(std::max(n, 0)), {});
        BANDES.assign(static_cast<std::size_t>(L.NB_ZC), {});
        CANDIDATS.assign(POSITIONS.size(), {});
      }))
    return;
  // The strips of every zone and the distributed load on each.
  const TRQ_CHA::TRQ_T_REPARTIE* udl = L.UDL.PTR_UDL;
  double total = 0.0, total_min = 0.0;  // the distributed load over every strip
  for (int k = 1; k <= L.NB_ZC && udl != nullptr; ++k) {
    const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(k - 1)];
    for (int i = 1; i <= z.NB_BANDES_ZC; ++i) {
      Bande b;
      b.Y1 = z.Y_MIN + (i - 1) * z.LARGEUR_BANDE;
      b.Y2 = (i == z.NB_BANDES_ZC && z.LARGEUR_BANDE_FIN > 0.0) ? b.Y1 + z.LARGEUR_BANDE_FIN : b.Y1 + z.LARGEUR_BANDE;
      EFF_2D_LIGNE_BANDE(SI, b.Y1, b.Y2, Z_LI_VOIE);
      std::array<TRQ_BCR_BANDES::TRQ_T_ZONE_EXT, TRQ_BCR_BANDES::BCR_NB_ZONES_EXT> zones{};
      std::array<int, 2> nb_zones{0, 0};
      TRQ_BCR_BANDES::BCR_NEV1AL(n, SI.SEUIL_LI_CST, X, Z_LI_VOIE, nb_zones, zones, AIRE_CUM);
      if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
      std::array<double, 2> densite{0.0, 0.0}, longueur{0.0, 0.0};
      TRQ_BCR_BANDES::BCR_EFFETS_EXTREMES(udl->P_F_DENSITE, zones, nb_zones, b.E, densite, longueur);
      TRQ_BCR_BANDES::BCR_MEMO_ZONE(BANDE_LOCALE, zones, nb_zones);
      TRQ_BCR_BANDES::BCR_MEMO_EFFET(BANDE_LOCALE, densite, longueur, b.E);
      LOC_ZONES_CHARGEES(BANDE_LOCALE.EFFET_MAX, b.ZONES[0]);
      LOC_ZONES_CHARGEES(BANDE_LOCALE.EFFET_MIN, b.ZONES[1]);
      b.DENSITE = densite;
      total += b.E[0];
      total_min += b.E[1];
      if (!TRQ_MEM::MEM_OBTENIR([&] { BANDES[static_cast<std::size_t>(k - 1)].push_back(b); })) return;
    }
  }
  const double q_ar = (udl != nullptr && L.AR.PTR_AR != nullptr) ? L.AR.Q_AR : 0.0;
  for (std::size_t p = 0; p < POSITIONS.size(); ++p) {
    const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(POSITIONS[p].ZONE - 1)];
    Candidat& c = CANDIDATS[p];
    c.Y1 = POSITIONS[p].Y - z.LARGEUR_VOIE / 2;
    c.Y2 = POSITIONS[p].Y + z.LARGEUR_VOIE / 2;
    if (udl != nullptr) c.U = LOC_SOUS_VOIE(POSITIONS[p].ZONE, c.Y1, c.Y2);
  }
  // The trucks of each row at every lane position: their lines at the
  // position and their own extremes (one truck per lane model).
  const int F = std::max(L.NB_CAMIONS_FILE, 1);
  EFF_1D::TRQ_T_EFFET_1D& W = STR_CAM;
  EFF_1D::EFF_1D_VIDER_STR(W);
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        for (std::vector<int>* t : {&W.TYPE_CAM_FILE, &W.POS_CAM, &W.RANG_CAM, &W.POS_CAM_RETOUR, &W.RANG_CAM_RETOUR})
          t->assign(static_cast<std::size_t>(F), 1);
      }))
    return;
  W.P_TAB_CAM_LI = CAM_LI;
  // CAMIONS[row][position]: effect, direction and positions of each extreme.
  struct Pose {
    std::array<double, 2> E{0.0, 0.0};
    std::array<int, 2> SENS{1, 1};
    std::array<std::vector<int>, 2> POS;
  };
  std::vector<std::vector<Pose>> camions(static_cast<std::size_t>(L.NB_CAM_CHT));
  for (int r = 1; r <= L.NB_CAM_CHT; ++r) {
    TRQ_CHT::TRQ_T_CAM_CHT& R = L.P_CAM_CHT[static_cast<std::size_t>(r - 1)];
    if (R.PTR_CAMION == nullptr) continue;
    const TRQ_CHA::TRQ_T_CAMION& T = *R.PTR_CAMION;
    camions[static_cast<std::size_t>(r - 1)].resize(POSITIONS.size());
    CAM_LI[0].NB_PAS_LONG = T.NB_PAS_LONG;
    CAM_LI[0].P_Z_LI_ALLER = R.P_Z_LI_CAM_ALLER.VALEURS().first(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[0], 0)), R.P_Z_LI_CAM_ALLER.VALEURS().size()));
    CAM_LI[0].P_Z_LI_RETOUR = R.P_Z_LI_CAM_RETOUR.VALEURS().first(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(L.NB_PTS_LI_CAM[1], 0)), R.P_Z_LI_CAM_RETOUR.VALEURS().size()));
    for (std::size_t p = 0; p < POSITIONS.size(); ++p) {
      const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(POSITIONS[p].ZONE - 1)];
      const double y_m =
          TRQ_CHT::CHT_DONNER_Y_MEDIAN_CAMION(T, z, POSITIONS[p].Y, R.DEPORT_CAM, R.MODE_POSITION_CAM, false);
      if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
      TRQ_CHT::CHT_GENERER_LI_LONG_CAMION(T, y_m - T.LARGEUR / 2, R.P_Z_LI_CAM_ALLER.VALEURS(),
                                          R.P_Z_LI_CAM_RETOUR.VALEURS());
      if (ERR::TRQ_ERR_DONNER_NIVEAU_ERREURS() > 0) return;
      Pose& pose = camions[static_cast<std::size_t>(r - 1)][p];
      for (const bool maxi : {true, false}) {
        const std::size_t s = maxi ? 0 : 1;
        int m = 0, d = 1;
        EFF_1D::EFF_1D_PLACER_FILE(
            L, maxi, T.SYMETRIQUE, W,
            [&](int SENS, int& N, double& E, std::span<int> POS, std::span<int> RANG) {
              TRQ_CAM::CAM_EV1BC1NLID(maxi, SENS, T.NB_VEHICULES_FILE, W.P_TAB_CAM_LI, W.TYPE_CAM_FILE, N, E, POS,
                                      RANG);
            },
            pose.E[s], m, d);
        pose.SENS[s] = d;
        pose.POS[s].assign(W.POS_CAM.begin(), W.POS_CAM.begin() + std::clamp(m, 0, static_cast<int>(W.POS_CAM.size())));
      }
    }
  }
  // The value of lane model M at position p for one extreme: its truck, its
  // distributed load, less the remaining area it takes.
  auto valeur = [&](int m, std::size_t p, std::size_t s) {
    const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
    double v = 0.0;
    if (M.NB_CAM_MV == 1) {
      const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[0];
      if (cm.INDICE_CAM_CHT >= 1 && cm.INDICE_CAM_CHT <= L.NB_CAM_CHT &&
          !camions[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)].empty())
        v += cm.COEF_CAM * camions[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)][p].E[s];
    }
    if (M.PTR_REPARTIE != nullptr) v += (M.COEF_REP[0] - q_ar) * CANDIDATS[p].U[s];
    return v;
  };
  // Lane models to lane positions: positions sorted by their right edge,
  // f[i][mask] the best value of the lane models of mask on the first i
  // positions, none overlapping another (by more than 0.001).
  std::vector<int> ordre(POSITIONS.size());
  for (std::size_t p = 0; p < ordre.size(); ++p) ordre[p] = static_cast<int>(p);
  std::sort(ordre.begin(), ordre.end(), [](int a, int b) {
    return CANDIDATS[static_cast<std::size_t>(a)].Y2 < CANDIDATS[static_cast<std::size_t>(b)].Y2;
  });
  const int P = static_cast<int>(ordre.size());
  const std::size_t masques = std::size_t{1} << NMV;
  std::vector<int> avant(static_cast<std::size_t>(P + 1), 0);
  for (int i = 1; i <= P; ++i) {
    const double a = CANDIDATS[static_cast<std::size_t>(ordre[static_cast<std::size_t>(i - 1)])].Y1;
    int j = 0;
    while (j < i - 1 && CANDIDATS[static_cast<std::size_t>(ordre[static_cast<std::size_t>(j)])].Y2 <= a + 0.001) ++j;
    avant[static_cast<std::size_t>(i)] = j;
  }
  std::vector<double> f(static_cast<std::size_t>(P + 1) * masques);
  std::vector<int> choix(f.size());  // lane model placed at position i (1-based), 0 none
  auto F_ = [&](int i, std::size_t mask) -> double& { return f[static_cast<std::size_t>(i) * masques + mask]; };
  auto C_ = [&](int i, std::size_t mask) -> int& { return choix[static_cast<std::size_t>(i) * masques + mask]; };
  constexpr double AUCUN = -std::numeric_limits<double>::infinity();
  for (const bool maxi : {true, false}) {
    const std::size_t s = maxi ? 0 : 1;
    const double signe = maxi ? 1.0 : -1.0;
    std::fill(f.begin(), f.end(), AUCUN);
    std::fill(choix.begin(), choix.end(), 0);
    for (int i = 0; i <= P; ++i) F_(i, 0) = 0.0;
    for (int i = 1; i <= P; ++i) {
      const std::size_t p = static_cast<std::size_t>(ordre[static_cast<std::size_t>(i - 1)]);
      const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(POSITIONS[p].ZONE - 1)];
      for (std::size_t mask = 1; mask < masques; ++mask) {
        F_(i, mask) = F_(i - 1, mask);
        for (int m = 0; m < NMV; ++m) {
          if (!(mask & (std::size_t{1} << m))) continue;
          const TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m)];
          if (M.LARGEUR_NECESSAIRE > z.LARGEUR_VOIE + 0.001 || (M.NUM_ZC_MV >= 1 && M.NUM_ZC_MV != POSITIONS[p].ZONE))
            continue;
          const double avant_v = F_(avant[static_cast<std::size_t>(i)], mask & ~(std::size_t{1} << m));
          if (avant_v == AUCUN) continue;
          const double v = avant_v + signe * valeur(m, p, s);
          if (v > F_(i, mask)) {
            F_(i, mask) = v;
            C_(i, mask) = m + 1;
          }
        }
      }
    }
    std::size_t meilleur = 0;
    for (std::size_t mask = 1; mask < masques; ++mask)
      if (F_(P, mask) > F_(P, meilleur) + 1e-12 * std::abs(F_(P, meilleur))) meilleur = mask;
    // The lane models retained, from the last position back.
    std::array<double, 3> parts{0.0, 0.0, q_ar * (maxi ? total : total_min)};
    int compte = 0;
    for (int i = P; i >= 1 && meilleur != 0;) {
      const int m = C_(i, meilleur);
      if (m == 0) {
        --i;
        continue;
      }
      const std::size_t p = static_cast<std::size_t>(ordre[static_cast<std::size_t>(i - 1)]);
      TRQ_CHT::TRQ_T_MODELE_VOIE& M = L.P_TABLE_MV[static_cast<std::size_t>(m - 1)];
      TRQ_CHT::TRQ_T_EFFET_MV& R = maxi ? M.EFFET_MAX_MV : M.EFFET_MIN_MV;
      R = TRQ_CHT::TRQ_T_EFFET_MV{};
      R.NUM_MV_EFFET = m;
      R.NUM_ZC_EFFET = POSITIONS[p].ZONE;
      R.NUM_VOIE_EFFET = POSITIONS[p].VOIE;
      R.Y_EFFET_MV = POSITIONS[p].Y;
      if (M.PTR_REPARTIE != nullptr) {
        R.EFFET_REP_MV = M.COEF_REP[0] * CANDIDATS[p].U[s];
        parts[1] += R.EFFET_REP_MV;
        parts[2] -= q_ar * CANDIDATS[p].U[s];
        for (Bande& b : BANDES[static_cast<std::size_t>(POSITIONS[p].ZONE - 1)])
          b.COUVERT[s] += (M.COEF_REP[0] - q_ar) *
                          std::clamp((std::min(b.Y2, CANDIDATS[p].Y2) - std::max(b.Y1, CANDIDATS[p].Y1)) / (b.Y2 - b.Y1), 0.0, 1.0);
      }
      if (M.NB_CAM_MV == 1 && M.P_CAM_MV[0].INDICE_CAM_CHT >= 1 &&
          !camions[static_cast<std::size_t>(M.P_CAM_MV[0].INDICE_CAM_CHT - 1)].empty()) {
        const TRQ_CHT::TRQ_T_CAM_MV& cm = M.P_CAM_MV[0];
        const Pose& pose = camions[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)][p];
        R.EFFET_CAM_MV = cm.COEF_CAM * pose.E[s];
        parts[0] += R.EFFET_CAM_MV;
        R.SENS_MV = pose.SENS[s];
        R.NB_CAM_PLACES = static_cast<int>(pose.POS[s].size());
        TRQ_CHT::CHT_ALLOUER_TABLE_CAMION_EFFET(R.P_TAB_CAM_EFFET, R.NB_CAM_PLACES);
        const double x0 = L.X_DEB_LI_CAM[static_cast<std::size_t>(R.SENS_MV - 1)];
        const double pas = L.NB_PAS_SI * SI.PAS_X_LI_CST;
        const TRQ_CHT::TRQ_T_ZONE_CHARGEABLE& z = L.P_ZC[static_cast<std::size_t>(POSITIONS[p].ZONE - 1)];
        const TRQ_CHT::TRQ_T_CAM_CHT& Rc = L.P_CAM_CHT[static_cast<std::size_t>(cm.INDICE_CAM_CHT - 1)];
        const double y_m = TRQ_CHT::CHT_DONNER_Y_MEDIAN_CAMION(*cm.PTR_CAMION, z, POSITIONS[p].Y, Rc.DEPORT_CAM,
                                                                Rc.MODE_POSITION_CAM, false);
        for (std::size_t t = 0; t < pose.POS[s].size() && t < R.P_TAB_CAM_EFFET.size(); ++t) {
          R.P_TAB_CAM_EFFET[t] = {y_m - cm.PTR_CAMION->LARGEUR / 2, x0 + (pose.POS[s][t] - 1) * pas, 1};
          (maxi ? L.POSE_MAX : L.POSE_MIN)
              .VEHICULES.push_back({cm.PTR_CAMION, cm.COEF_CAM, R.SENS_MV, R.P_TAB_CAM_EFFET[t].X_CAM_EFFET,
                                    R.P_TAB_CAM_EFFET[t].Y_CAM_EFFET});
        }
      }
      R.EFFET_MV = R.EFFET_CAM_MV + R.EFFET_REP_MV;
      ++compte;
      meilleur &= ~(std::size_t{1} << (m - 1));
      i = avant[static_cast<std::size_t>(i)];
    }
    (maxi ? L.EFFET_MAX : L.EFFET_MIN) = parts;
    (maxi ? L.NB_MV_MAX : L.NB_MV_MIN) = compte;
    // The distributed loads as placed: every strip at the remaining area's
    // intensity and, under the lanes, at the lanes' intensity.
    for (const std::vector<Bande>& zone : BANDES)
      for (const Bande& b : zone)
        (maxi ? L.POSE_MAX : L.POSE_MIN)
            .PLAQUES.push_back({b.Y1, b.Y2, b.DENSITE[s] * (q_ar + b.COUVERT[s]), b.ZONES[s]});
  }
}

// ---- concomitant effects ---------------------------------------------------------------------

namespace {

TRQ_CHT::TRQ_T_AIRE_CUM_LI AIRE_CONCO;

// Effect on SI of truck T standing at X in direction SENS, left edge Y0.
double LOC_VALEUR_CAMION(const TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI,
                         const TRQ_CHA::TRQ_T_CAMION& T, int SENS, double X, double Y0) {
  if (L.P_TABLIER == nullptr || !(SI.PAS_X_LI_CST > 0.0)) return 0.0;
  int P = 3;
  for (int w = 1; w <= T.NB_ROUES && w <= T.P_ROUE.TAILLE(); ++w)
    P += static_cast<int>((T.P_ROUE(w).IMPACT_X + 2 * L.LONG_DIFFUSION) / SI.PAS_X_LI_CST + 1.0);
  std::array<double, 1> z{0.0};
  TRQ_TAB::TAB_CALCULER_LI_CAMION(*L.P_TABLIER, T, L.LONG_DIFFUSION, 1, SENS, X, Y0, P, 1, z, &SI);
  return z[0];
}

}  // namespace

void EFF_CAL_EFFET_CONCO_2D(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                            double& EFFET_MIN) {
  EFFET_MAX = EFFET_MIN = 0.0;
  if (!L.POSE_MAX.DEFINIE || !L.POSE_MIN.DEFINIE) {
    ERR::ERR_STOCKER_ERREUR(ERR::ERR_EFFET_CONCOMITANT);
    return;
  }
  const int n = std::min(SI.NB_X_LI_CST, static_cast<int>(SI.P_X_LI_CST.VALEURS().size()));
  if (!TRQ_MEM::MEM_OBTENIR([&] { Z_LI_VOIE.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0); })) return;
  const std::span<const double> X = SI.P_X_LI_CST.VALEURS().first(static_cast<std::size_t>(std::max(n, 0)));
  for (const bool maxi : {true, false}) {
    const TRQ_CHT::TRQ_T_POSE& pose = maxi ? L.POSE_MAX : L.POSE_MIN;
    double total = 0.0;
    for (const TRQ_CHT::TRQ_T_VEHICULE_POSE& v : pose.VEHICULES)
      if (v.CAMION != nullptr) total += v.COEF * LOC_VALEUR_CAMION(L, SI, *v.CAMION, v.SENS, v.X, v.Y0);
    for (const TRQ_CHT::TRQ_T_PLAQUE& p : pose.PLAQUES) {
      if (p.INTENSITE == 0.0 || p.X.empty()) continue;
      EFF_2D_LIGNE_BANDE(SI, p.Y1, p.Y2, Z_LI_VOIE);
      TRQ_CHT::CHT_PREPARER_AIRE_CUM_LI(AIRE_CONCO, X, Z_LI_VOIE);
      for (const auto& [a, b] : p.X) total += p.INTENSITE * TRQ_CHT::CHT_INTEGRALE_LI(AIRE_CONCO, a, b);
    }
    (maxi ? EFFET_MAX : EFFET_MIN) = total;
  }
}

}  // namespace EFF_2D_LIN
