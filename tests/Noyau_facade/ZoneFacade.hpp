// A kernel zone for the facade tests: a work block set up as a work-memory
// stack, seen as KB and WB, with a structure built through the facade's own
// entries only (nodes, supports, bars of constant section).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace Q = QRN_NOYAU_COMPATIBILITE;

// Section constants of a constant bar: plane frame (SX, SY, IZ), grid (IX,
// SZ, IY), space frame (SX, SY, SZ, IX, IY, IZ, IP).
using Constantes = std::vector<double>;

struct ZoneFacade {
  VUES::BlocTravail bloc;
  VUES::VueK KB;
  VUES::VueV WB;
  int type_pb = 0;

  explicit ZoneFacade(std::int64_t mots = 1 << 16) : bloc(mots), KB(bloc.KA()), WB(bloc.VA()) {
    for (std::int64_t i = 1; i <= WB.taille(); ++i) WB(i) = -7.25;  // allocations must zero
    int ier = -1;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, KB, ier);
    EXPECT_EQ(ier, 0);
  }

  // Creates the structure through the facade; returns its code.
  int creer(int type, int max_noeuds, int max_barres, int max_appuis) {
    int ier = -1;
    type_pb = type;
    Q::QRN_DEF_STRUCTURE(1, type, max_noeuds, max_barres, max_appuis, WB, KB, ier);
    return ier;
  }

  void noeud(int n, std::vector<double> x) {
    int ier = -1;
    Q::QRN_DEF_LECT_NOEUDS(1, n, x, WB, KB, ier);
    ASSERT_EQ(ier, 0);
  }

  // End nodes, moduli and a constant section through the facade; the bar is
  // left inactive.
  void barre_inactive(int num, int o, int e, double E, double G, const Constantes& c) {
    int ier = -1, nb = 0;
    std::array<int, 2> nn = {o, e};
    Q::QRN_DEF_LECT_NOEUDS_BAR(1, num, nb, nn, WB, KB, ier);
    ASSERT_EQ(ier, 0);
    std::array<int, 4> entete = {1, 0, 1, 0};
    std::array<double, 2> modules = {E, G};
    std::array<double, 27> c1{};
    std::array<double, 506> c2{};
    std::vector<double> special(28, 0.0);
    bool opt = false;
    std::copy(c.begin(), c.end(), c1.begin());
    Q::QRN_CARA_RDM_BAR(1, num, entete, modules, c1, c2, opt, special, WB, KB, ier);
    ASSERT_EQ(ier, 0);
  }

  // End nodes, moduli and a foundation law of n zones whose record
  // CARASGEOM2 begins with `mots`; returns the code of the definition.
  int barre_fondation(int num, int o, int e, double E, double G, int n, std::vector<double> mots) {
    int ier = -1, nb = 0;
    std::array<int, 2> nn = {o, e};
    Q::QRN_DEF_LECT_NOEUDS_BAR(1, num, nb, nn, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    std::array<int, 4> entete = {2, 0, 0, n};
    std::array<double, 2> modules = {E, G};
    std::array<double, 27> c1{};
    std::array<double, 506> c2{};
    std::copy(mots.begin(), mots.end(), c2.begin());
    std::vector<double> special(28, 0.0);
    bool opt = false;
    Q::QRN_CARA_RDM_BAR(1, num, entete, modules, c1, c2, opt, special, WB, KB, ier);
    return ier;
  }

  int activer(int num) {
    int ier = -1, etat = 1;
    Q::QRN_ACTIVATION_BAR(1, num, etat, WB, KB, ier);
    return ier;
  }

  void barre(int num, int o, int e, double E, double G, const Constantes& c) {
    barre_inactive(num, o, e, E, G, c);
    ASSERT_EQ(activer(num), 0);
  }

  // Rigid support j on node n, direction i blocked when dirs[i] != 0, active.
  void appui_rigide(int j, int n, std::vector<int> dirs) {
    int ier = -1;
    Q::QRN_DEF_LECT_APPUI_RIGID(1, j, n, dirs, KB, ier);
    ASSERT_EQ(ier, 0);
    int etat = 1;
    Q::QRN_ACTIVATION_APPUI(1, j, etat, KB, ier);
    ASSERT_EQ(ier, 0);
  }

  bool barre_active(int num) {
    int ier = -1, etat = -1;
    Q::QRN_ACTIVATION_BAR(0, num, etat, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    return etat == 1;
  }
};
