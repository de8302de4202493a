// The space-frame deck of the dynamics benchmarks, built by the kernel's own
// routines: five girders 3 m apart of `stations` stations 2 m apart, a cross
// beam every 4th station, pinned on the five girders every 50 stations (the
// first station also held along the deck), concrete, masses lumped on the
// translations as the mass command gives them by default (rho S L / 2 at
// each end); K, KC and M built. Nodes numbered station by station, or
// girder by girder as the generated data files number them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace tablier_espace_banc {

struct TablierEspace {
  static constexpr int POUTRES = 5, STATIONS_MAX = 4000, NN_MAX = POUTRES * STATIONS_MAX;
  const int STATIONS, NN = POUTRES * STATIONS;
  const int LONGERONS = POUTRES * (STATIONS - 1), ENTRETOISES = (STATIONS - 1) / 4 * (POUTRES - 1) + 4;
  const int NB = LONGERONS + ENTRETOISES, NA = ((STATIONS - 1) / 50 + 1) * POUTRES;
  static constexpr double E = 3.4e10, G = 1.4e10, RHO = 2500;
  bool par_poutre;
  VUES::BlocTravail bloc{std::int64_t(48) << 20};
  VUES::VueK KB{bloc.KA()};
  VUES::VueV WB{bloc.VA()};
  MP_MASSE_P_MOD::MASSE_P store;  // the bar masses M is built from
  // Each bar's end nodes (ranks) and section (S, Ix, Iy, Iz), for a peer
  // that builds its own bar tables.
  std::vector<std::array<int, 2>> extremites;
  std::vector<std::array<double, 4>> sections;
  int ier = 0;

  int noeud(int p, int i) const { return par_poutre ? p * STATIONS + i + 1 : i * POUTRES + p + 1; }

  bool points;  // a study point (forces and displacements) at both ends of every bar

  TablierEspace(bool poutre, int stations, bool points_ = false)
      : STATIONS(stations), par_poutre(poutre), points(points_) {
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets() - 8), 1, KB, ier);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(310, NN, NB, NA, ier, KB, WB);
    if (points) QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(2 * NB, ier, KB);
    for (int p = 0; p < POUTRES; ++p)
      for (int i = 0; i < STATIONS; ++i)
        QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(noeud(p, i), std::array<double, 3>{2.0 * i, 3.0 * p, 0}, ier, KB, WB);
    store.TAB_BAR_MP.reserve(NB);
    int b = 0;
    auto barre = [&](int o, int e, double S, double Ix, double Iy, double Iz, double L) {
      ++b;
      const int nn[2] = {o, e};
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, nn, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(b, E, G, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_ARTICULATIONS(b, 0, 0, ier, KB, WB);
      QOR_C1_CONST::C1_CONST_FIXER(b, S, 0, 0, Ix, Iy, Iz, Iy + Iz, 0, 0, ier, KB, WB);
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
      extremites.push_back({o, e});
      sections.push_back({S, Ix, Iy, Iz});
      if (points)
        for (int k = 0; k < 2; ++k) QOR_G5_POINTS::QOR_G5_CREER_POINT(2 * b - 1 + k, b, 100, double(k), 402, ier, KB, WB);
      // The mass command's default: rho S L / 2 on each end's translations.
      MP_MASSE_P_MOD::BAR_MP r;
      r.NUM_BAR = b;
      for (int k : {0, 1, 2, 6, 7, 8}) r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t(k * 12 + k)] = RHO * S * L / 2;
      store.TAB_BAR_MP.push_back(r);
    };
    for (int p = 0; p < POUTRES; ++p)
      for (int i = 0; i + 1 < STATIONS; ++i) barre(noeud(p, i), noeud(p, i + 1), 1.2, 0.05, 0.45, 0.3, 2.0);
    for (int i = 0; i < STATIONS; i += 4)
      for (int p = 0; p + 1 < POUTRES; ++p) barre(noeud(p, i), noeud(p + 1, i), 0.48, 0.02, 0.0576, 0.0064, 3.0);
    int a = 0;
    for (int i = 0; i < STATIONS; i += 50)
      for (int p = 0; p < POUTRES; ++p) {
        ++a;
        const bool premier = a == 1;
        const bool flags[6] = {premier, true, true, true, false, false};
        QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(a, noeud(p, i), flags, ier, KB);
        QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(a, ier, KB);
      }
    std::vector<int> lst(NB + 1);
    for (int i = 0; i <= NB; ++i) lst[std::size_t(i)] = i;
    int echec = 0;
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, echec, KB, WB);
    if (ier == 0) QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE(ier, KB, WB);
    if (ier != 0) return;
    MP_MASSE_P_MOD::SourceMassesMP source(store);
    bool ok = false;
    QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, echec, KB, WB);
  }
  // The kernel's operators, K factorised by a first solve (outside any
  // timing).
  QOR_D1_RESOL::Operateurs operateurs_factorises() const {
    auto op = QOR_D1_RESOL::QOR_D1_OPERATEURS_NOYAU(KB, WB);
    std::vector<double> f(std::size_t(op.ndof), 0.0);
    int e = 0;
    bool sains = true;
    op.resoudre_k(f, e, sains);
    return op;
  }
  // Profile length (terms above the diagonal) of the matrix block at `bloc`.
  std::int64_t profil(int bloc) const {
    const std::int64_t neq = std::int64_t(NN) * 6;
    const int pt = KB.lire(bloc + QOR_M1_STRUCTURE::BM_IKA_PT_DEB_COLS);
    return pt > 0 ? KB.lire(pt + std::int32_t(neq)) - 1 : -1;
  }
};

// stations: along each girder (4,000: 20,000 nodes; 1,000: 5,000).
inline TablierEspace* tablier_espace(bool par_poutre, int stations = TablierEspace::STATIONS_MAX, bool points = false) {
  static std::unique_ptr<TablierEspace> t;
  if (!t || t->par_poutre != par_poutre || t->STATIONS != stations || t->points != points) {
    t.reset();
    t = std::make_unique<TablierEspace>(par_poutre, stations, points);
  }
  return t.get();
}

}  // namespace tablier_espace_banc
