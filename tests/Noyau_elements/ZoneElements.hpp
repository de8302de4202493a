// A kernel zone with a small structure for the element and static tests:
// nodes, bars of constant section or on elastic foundation, supports and
// study points defined through the kernel's own interfaces.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_C4_PSE.hpp"
#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"

// Section constants of a constant bar (0: absent; a zero shear area leaves out
// shear deformation).
struct Section {
  double Sx = 0, Sy = 0, Sz = 0, Ix = 0, Iy = 0, Iz = 0, Ip = 0, EY = 0, EZ = 0;
};

struct ZoneElements {
  VUES::BlocTravail bloc;
  VUES::VueK KB;
  VUES::VueV WB;
  int ndl = 0;

  ZoneElements(int type_pb, int max_noeuds, int max_barres, int max_appuis, int max_points = 0,
               std::int64_t mots = 1 << 16)
      : bloc(mots), KB(bloc.KA()), WB(bloc.VA()) {
    for (std::int64_t i = 1; i <= WB.taille(); ++i) WB(i) = -7.25;  // allocations must zero
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    EXPECT_EQ(ier, 0);
    QOR_G1_STRUCTURE::QOR_G1_CREER_STRUCTURE(type_pb, max_noeuds, max_barres, max_appuis, ier, KB,
                                             WB);
    EXPECT_EQ(ier, 0);
    ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
    if (max_points > 0) {
      QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(max_points, ier, KB);
      EXPECT_EQ(ier, 0);
    }
  }

  void noeud(int n, std::vector<double> x) {
    int ier = -1;
    QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, x, ier, KB, WB);
    ASSERT_EQ(ier, 0);
  }

  // Bar num from node o to node e, moduli E and G, hinge codes, constant law.
  void barre(int num, int o, int e, double E, double G, const Section& s, int art_o = 0,
             int art_e = 0, bool activer = true) {
    int ier = -1;
    const int nn[2] = {o, e};
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(num, nn, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(num, E, G, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_ARTICULATIONS(num, art_o, art_e, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_C1_CONST::C1_CONST_FIXER(num, s.Sx, s.Sy, s.Sz, s.Ix, s.Iy, s.Iz, s.Ip, s.EY, s.EZ, ier, KB,
                                 WB);
    ASSERT_EQ(ier, 0);
    if (activer) activer_barre(num);
  }

  // Bar on elastic foundation with zones (TX ends, moduli per zone).
  void barre_pse(int num, int o, int e, double E, double G, double Sx, double Ix, double Iy,
                 double Iz, std::vector<double> TX, std::vector<double> TKFX,
                 std::vector<double> TKMX, std::vector<double> TKFY, std::vector<double> TKFZ,
                 int art_o = 0, int art_e = 0) {
    int ier = -1;
    const int nn[2] = {o, e};
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(num, nn, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(num, E, G, ier, KB, WB);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_ARTICULATIONS(num, art_o, art_e, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_C4_PSE::C4_PSE_FIXER(num, Sx, Ix, Iy, Iz, 0.0, TX, TKFX, TKMX, TKFY, TKFZ, 0, 0, 0, 0, 0,
                             0, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    activer_barre(num);
  }

  void activer_barre(int num) {
    int ier = -1;
    QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(num, ier, KB, WB);
    ASSERT_EQ(ier, 0);
  }

  void appui_rigide(int j, int n, std::vector<bool> bloque) {
    int ier = -1;
    bool flags[6] = {};
    for (size_t i = 0; i < bloque.size(); ++i) flags[i] = bloque[i];
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_RIGIDE(j, n, std::span<const bool>(flags, size_t(ndl)), ier,
                                             KB);
    ASSERT_EQ(ier, 0);
    QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(j, ier, KB);
    ASSERT_EQ(ier, 0);
  }

  void appui_elastique(int j, int n, std::vector<double> demi_mr) {
    int ier = -1;
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_ELASTIQUE(j, n, demi_mr, ier, KB, WB);
    ASSERT_EQ(ier, 0);
    QOR_G3_APPUIS::QOR_G3_APPUI_ACTIVER(j, ier, KB);
    ASSERT_EQ(ier, 0);
  }

  // A plane chain of two 1 m steel bars along x (nodes 1, 2, 3; A = 0.01,
  // I = 1e-4), the small frame of the mass-system tests.
  void chaine_deux_barres() {
    for (int n = 1; n <= 3; ++n) noeud(n, {double(n - 1), 0.0});
    Section s;
    s.Sx = 0.01;
    s.Iz = 1e-4;
    barre(1, 1, 2, 2e8, 8e7, s);
    barre(2, 2, 3, 2e8, 8e7, s);
  }

  // Study point p on bar b at absolute (101) or relative (100) abscissa x.
  void point(int p, int b, double x, int type = 402, int type_x = 101) {
    int ier = -1;
    QOR_G5_POINTS::QOR_G5_CREER_POINT(p, b, type_x, x, type, ier, KB, WB);
    ASSERT_EQ(ier, 0);
  }
  void actualiser_points() { QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(KB, WB); }
};
