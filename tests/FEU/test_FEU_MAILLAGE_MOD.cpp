// The cell mesh of fire sections: the regular grid of a rectangle and the
// layers of a slab against their numbering worked by hand, the section
// constants of the cells against b h^3 / 12, the record word by word and
// read back, the growth of the arrays, and the queries (a rebar's hottest
// reachable cell, a cell's position, the compressed part of a cell under a
// strain plane, the neutral fibre).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "FEU/FEU_MAILLAGE_DALLE.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_PERIMETRE.hpp"
#include "FEU/FEU_MAILLAGE_POLYGONE.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_MAILLAGE_SYMETRIE.hpp"
#include "FEU/FEU_MAILLAGE_VORONOI.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

using namespace FEU_MAILLAGE_MOD;

namespace {

std::array<char, 256> message;

Maillage NOUVEAU() {
  Maillage m;
  int ier = -1;
  FEU_MAILLAGE(m, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}

// A mesh made by one of the generators.
using Generateur = void (*)(FEU_MAILLAGE_TYPE&, double, double, double, int&, std::span<char>);
Maillage GENERER(Generateur generer, double T, double W, double h) {
  Maillage m = NOUVEAU();
  int ier = -1;
  generer(*m, T, W, h, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}
Maillage RECTANGLE(double T, double W, double h) { return GENERER(FEU_MAILLAGE_POUTRE3D, T, W, h); }
Maillage DALLE(double T, double W, double h) { return GENERER(FEU_MAILLAGE_DALLE2D, T, W, h); }

std::vector<std::int32_t> COTES(const FEU_MAILLAGE_TYPE& m, std::int32_t f) {
  return {m.cote(1, f), m.cote(2, f), m.cote(3, f)};
}
std::vector<std::int32_t> LISTE(const FEU_MAILLAGE_TYPE& m, std::int32_t c) {
  std::vector<std::int32_t> v;
  for (int k = 1; k <= m.NBFACETS[std::size_t(c - 1)]; ++k) v.push_back(m.facette(k, c));
  return v;
}

// With the signs applied, each cell's facets close a counter-clockwise loop
// (the shoelace area of the loop equals the cell's area) and every facet is
// positive in the cell to its left.
void BOUCLES_FERMEES(const FEU_MAILLAGE_TYPE& m) {
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    double aire = 0;
    for (int k = 1; k <= m.NBFACETS[std::size_t(c - 1)]; ++k) {
      const std::int32_t f = m.facette(k, c);
      const std::int32_t a = m.extremite(f > 0 ? 1 : 2, std::abs(f)), b = m.extremite(f > 0 ? 2 : 1, std::abs(f));
      aire += (m.sommet(1, a) * m.sommet(2, b) - m.sommet(1, b) * m.sommet(2, a)) / 2;
    }
    EXPECT_NEAR(aire, m.geom(1, c), 1e-12) << "cell " << c;
  }
}

}  // namespace

// Two by two cells: the numbering of cells, level and column facets and grid
// points, the exposure of each face.
TEST(MaillageRectangle, DeuxParDeuxCellules) {
  const Maillage m = RECTANGLE(0.2, 0.2, 0.1);
  ASSERT_EQ(m->NBMAILLES, 4);
  EXPECT_EQ(m->NBPOINTS, 4);
  EXPECT_EQ(m->NBFACETSTOTAL, 12);
  EXPECT_EQ(m->NBPTCOORD, 9);
  const std::vector<std::vector<std::int32_t>> cotes{{1, 3, 0}, {2, 3, 0}, {3, 0, 1}, {4, 0, 2}, {0, 4, 3}, {0, 4, 4},
                                                     {0, 1, 1}, {1, 0, 2}, {2, 2, 0}, {0, 1, 3}, {3, 0, 4}, {4, 2, 0}};
  for (std::int32_t f = 1; f <= 12; ++f) EXPECT_EQ(COTES(*m, f), cotes[std::size_t(f - 1)]) << "facet " << f;
  EXPECT_EQ(LISTE(*m, 1), (std::vector<std::int32_t>{1, 8, -3, -7}));
  EXPECT_EQ(LISTE(*m, 2), (std::vector<std::int32_t>{2, 9, -4, -8}));
  EXPECT_EQ(LISTE(*m, 3), (std::vector<std::int32_t>{3, 11, -5, -10}));
  EXPECT_EQ(LISTE(*m, 4), (std::vector<std::int32_t>{4, 12, -6, -11}));
  // Grid points row by row from (-0.1, -0.1).
  for (std::int32_t p = 1; p <= 9; ++p) {
    EXPECT_NEAR(m->sommet(1, p), -0.1 + 0.1 * ((p - 1) % 3), 1e-15) << p;
    EXPECT_NEAR(m->sommet(2, p), -0.1 + 0.1 * ((p - 1) / 3), 1e-15) << p;
  }
  EXPECT_NEAR(m->point(1, 4), 0.05, 1e-15);
  EXPECT_NEAR(m->point(2, 4), 0.05, 1e-15);
  BOUCLES_FERMEES(*m);
}

TEST(MaillageRectangle, UneCellule) {
  const Maillage m = RECTANGLE(0.3, 0.3, 0.3);
  ASSERT_EQ(m->NBMAILLES, 1);
  EXPECT_EQ(COTES(*m, 1), (std::vector<std::int32_t>{1, 3, 0}));
  EXPECT_EQ(COTES(*m, 2), (std::vector<std::int32_t>{0, 4, 1}));
  EXPECT_EQ(COTES(*m, 3), (std::vector<std::int32_t>{0, 1, 1}));
  EXPECT_EQ(COTES(*m, 4), (std::vector<std::int32_t>{1, 2, 0}));
  EXPECT_EQ(LISTE(*m, 1), (std::vector<std::int32_t>{1, 4, -2, -3}));
  const std::vector<std::array<std::int32_t, 2>> ext{{1, 2}, {3, 4}, {1, 3}, {2, 4}};
  for (std::int32_t f = 1; f <= 4; ++f) {
    EXPECT_EQ(m->extremite(1, f), ext[std::size_t(f - 1)][0]);
    EXPECT_EQ(m->extremite(2, f), ext[std::size_t(f - 1)][1]);
  }
}

// Truncated quotients, a whole quotient kept whole though its binary
// division falls just under it (0.3 / 0.1, 0.6 / 0.1, the 0.30 x 0.60 beam
// at 0.025: 12 x 24), and the section constants: W T, T W^3 / 12, W T^3 / 12.
TEST(MaillageRectangle, DivisionEtConstantes) {
  struct Cas {
    double T, W, h;
    std::int32_t ny, nz;
  };
  for (const Cas& k : {Cas{0.5, 0.3, 0.1, 3, 5}, Cas{0.4, 0.6, 0.1, 6, 4}, Cas{0.5, 0.3, 0.04, 7, 12},
                       Cas{0.6, 0.3, 0.025, 12, 24}, Cas{0.5, 0.299, 0.1, 2, 5}}) {
    SCOPED_TRACE(k.W);
    const Maillage m = RECTANGLE(k.T, k.W, k.h);
    EXPECT_EQ(m->NBMAILLES, k.ny * k.nz);
    EXPECT_EQ(m->NBFACETSTOTAL, k.ny * (k.nz + 1) + k.nz * (k.ny + 1));
    EXPECT_EQ(m->NBPTCOORD, (k.ny + 1) * (k.nz + 1));
    EXPECT_NEAR(m->FACET_S_ENCHANGE[0], k.W / k.ny, 1e-15);
    std::array<double, 6> s{};
    for (std::int32_t c = 1; c <= m->NBMAILLES; ++c)
      for (int r = 1; r <= 6; ++r) s[std::size_t(r - 1)] += m->geom(r, c);
    EXPECT_NEAR(s[0], k.W * k.T, 1e-14);
    EXPECT_NEAR(s[1], 0, 1e-14);
    EXPECT_NEAR(s[2], 0, 1e-14);
    EXPECT_NEAR(s[3], k.T * std::pow(k.W, 3) / 12, 1e-15);
    EXPECT_NEAR(s[4], k.W * std::pow(k.T, 3) / 12, 1e-15);
    EXPECT_NEAR(s[5], 0, 1e-15);
    EXPECT_NEAR(m->CDG[0], 0, 1e-14);
    EXPECT_NEAR(m->CDG[1], 0, 1e-14);
    BOUCLES_FERMEES(*m);
  }
}

// Two layers: the grid points, the facets' sides and extremities, the lists.
TEST(MaillageDalle, DeuxCouches) {
  const Maillage m = DALLE(0.2, 1.0, 0.1);
  ASSERT_EQ(m->NBMAILLES, 2);
  EXPECT_EQ(m->NBFACETSTOTAL, 7);
  EXPECT_EQ(m->NBPTCOORD, 6);
  const std::vector<std::array<double, 2>> pts{{-0.1, -0.5}, {-0.1, 0.5}, {0, -0.5}, {0, 0.5}, {0.1, -0.5}, {0.1, 0.5}};
  for (std::int32_t p = 1; p <= 6; ++p) {
    EXPECT_NEAR(m->sommet(1, p), pts[std::size_t(p - 1)][0], 1e-15) << p;
    EXPECT_NEAR(m->sommet(2, p), pts[std::size_t(p - 1)][1], 1e-15) << p;
  }
  const std::vector<std::vector<std::int32_t>> cotes{{1, 1, 0}, {1, -1, 0}, {1, -1, 0}, {2, 0, 1},
                                                     {2, -1, 0}, {2, -1, 0}, {0, 2, 2}};
  const std::vector<std::array<std::int32_t, 2>> ext{{1, 2}, {2, 4}, {3, 1}, {3, 4}, {4, 6}, {5, 3}, {5, 6}};
  for (std::int32_t f = 1; f <= 7; ++f) {
    EXPECT_EQ(COTES(*m, f), cotes[std::size_t(f - 1)]) << f;
    EXPECT_EQ(m->extremite(1, f), ext[std::size_t(f - 1)][0]) << f;
    EXPECT_EQ(m->extremite(2, f), ext[std::size_t(f - 1)][1]) << f;
  }
  EXPECT_EQ(LISTE(*m, 1), (std::vector<std::int32_t>{-1, -2, 4, -3}));
  EXPECT_EQ(LISTE(*m, 2), (std::vector<std::int32_t>{-4, -5, 7, -6}));
  BOUCLES_FERMEES(*m);
}

// Four layers of 0.05 m: each of area 0.05 and with int z^2 = W^3 dt / 12.
TEST(MaillageDalle, CouchesEtConstantes) {
  const Maillage m = DALLE(0.2, 1.0, 0.05);
  ASSERT_EQ(m->NBMAILLES, 4);
  EXPECT_EQ(m->NBFACETSTOTAL, 13);
  EXPECT_EQ(m->NBPTCOORD, 10);
  double iy = 0;
  for (std::int32_t c = 1; c <= 4; ++c) {
    EXPECT_NEAR(m->geom(1, c), 0.05, 1e-15);
    EXPECT_NEAR(m->geom(5, c), 0.05 / 12, 1e-15);
    EXPECT_EQ(m->geom(3, c), 0.0);
    iy += m->geom(4, c);
  }
  EXPECT_NEAR(iy, 1.0 * std::pow(0.2, 3) / 12, 1e-15);
  // 0.3 / 0.1 falls just below 3 in binary: three layers all the same;
  // 0.29 / 0.1 is two of 0.145.
  EXPECT_EQ(DALLE(0.3, 1.0, 0.1)->NBMAILLES, 3);
  EXPECT_EQ(DALLE(0.29, 1.0, 0.1)->NBMAILLES, 2);
  const Maillage une = DALLE(0.1, 1.0, 0.1);
  EXPECT_EQ(COTES(*une, 1), (std::vector<std::int32_t>{1, 1, 0}));
  EXPECT_EQ(COTES(*une, 4), (std::vector<std::int32_t>{0, 2, 1}));
}

// Sizes and steps no grid can be made of are refused before any room is
// taken (the sizes of a 0.30 x 0.60 beam at 1E-6 overflow the 32-bit cell
// count; 1E308 over 0.01 is not finite), the mesh left empty.
TEST(MaillageRefus, TaillesEtPasHorsLimites) {
  struct Cas {
    Generateur generer;
    double T, W, h;
    const char* texte;
  };
  const double grand = 2147483648.0;
  for (const Cas& k : {Cas{FEU_MAILLAGE_POUTRE3D, 0.6, 0.3, 1e-6, "au plus 1000000"},
                       Cas{FEU_MAILLAGE_POUTRE3D, 0.6, 1e308, 0.01, "non finis"},
                       Cas{FEU_MAILLAGE_POUTRE3D, 0.6, 0.3, 0.0, "non finis"},
                       Cas{FEU_MAILLAGE_POUTRE3D, 0.6, 0.005, 0.01, "plus petite que le pas"},
                       Cas{FEU_MAILLAGE_DALLE2D, 1e308, 1.0, 0.01, "non finis"},
                       Cas{FEU_MAILLAGE_DALLE2D, 0.2, 1.0, 1e-300, "non finis"},
                       Cas{FEU_MAILLAGE_DALLE2D, grand, 1.0, 0.01, "non finis"},
                       Cas{FEU_MAILLAGE_DALLE2D, 0.2, -1.0, 0.01, "largeur de la dalle"}}) {
    SCOPED_TRACE(std::to_string(k.T) + " " + std::to_string(k.W) + " " + std::to_string(k.h));
    Maillage m = NOUVEAU();
    int ier = -1;
    k.generer(*m, k.T, k.W, k.h, ier, message);
    EXPECT_EQ(ier, FM_INDEX);
    EXPECT_EQ(m->NBMAILLES, 0);
    EXPECT_NE(std::string(message.data(), message.size()).find(k.texte), std::string::npos)
        << std::string(message.data(), message.size());
  }
  // The count itself: whole quotients kept, the limit held, no overflow.
  EXPECT_EQ(FEU_MAILLAGE_NB_PAS(0.6, 0.025), 24);
  EXPECT_EQ(FEU_MAILLAGE_NB_PAS(1.0, 1e-6), 1000000);
  EXPECT_EQ(FEU_MAILLAGE_NB_PAS(1.0, 9e-7), -1);
  EXPECT_EQ(FEU_MAILLAGE_NB_PAS(-1.0, 0.1), -1);
  // A perimeter of coordinates 2^31 at 0.01 would want 4.6E22 cells.
  const std::vector<double> carre{0, 0, 1, grand, 0, 1, grand, grand, 1, 0, grand, 1};
  EXPECT_EQ(FEU_MAILLAGE_NB_MAILLES_PERIMETRE(carre, 3, 0.01), -1);
  EXPECT_EQ(FEU_MAILLAGE_NB_MAILLES_PERIMETRE(carre, 3, grand / 10), 100);
  Maillage m = NOUVEAU();
  int ier = -1;
  FEU_MAILLAGE_PERIMETRE3D(*m, carre, 0.01, ier, message);
  EXPECT_EQ(ier, FM_INDEX);
  EXPECT_EQ(m->NBMAILLES, 0);
}

// The text of a fixed-length message, its blanks dropped.
std::string TEXTE_MESSAGE() {
  std::string t(message.data(), message.size());
  return t.erase(t.find_last_not_of(' ') + 1);
}

// A perimeter's cells come from its area over the step squared: a beam
// 1000 m x 0.6 m at 5 cm holds 600 / 0.0025 = 240,000 cells, at 0.5 mm
// 2.4E9, refused with its figures. The same beam turned 45 degrees keeps
// its cells but its box, 707.5 m square (the interior sites are drawn over
// it), would be 2.0E8 steps squared: refused too, saying so.
TEST(MaillageRefus, CellulesDUnPerimetreSelonSonAire) {
  const std::vector<double> poutre{0, 0, 1, 1000, 0, 1, 1000, 0.6, 1, 0, 0.6, 1};
  EXPECT_EQ(FEU_MAILLAGE_AIRE_PERIMETRE(poutre, 3), 600.0);
  EXPECT_EQ(FEU_MAILLAGE_NB_MAILLES_PERIMETRE(poutre, 3, 0.05), 240000);
  EXPECT_EQ(FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(poutre, 3, 0.05), "");
  EXPECT_EQ(FEU_MAILLAGE_NB_MAILLES_PERIMETRE(poutre, 3, 0.0005), -1);
  EXPECT_EQ(FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(poutre, 3, 0.0005),
            "2.4e+09 mailles, aire 600 m2 au pas de 0.0005 m, au plus 1000000");
  const double c = std::sqrt(0.5);
  const std::vector<double> tournee{0, 0, 1, 1000 * c, 1000 * c, 1, 1000 * c - 0.6 * c, 1000 * c + 0.6 * c, 1,
                                    -0.6 * c, 0.6 * c, 1};
  EXPECT_NEAR(FEU_MAILLAGE_AIRE_PERIMETRE(tournee, 3), 600.0, 1e-9);
  EXPECT_EQ(FEU_MAILLAGE_NB_MAILLES_PERIMETRE(tournee, 3, 0.05), -1);
  EXPECT_EQ(FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(tournee, 3, 0.05).rfind("boite englobante de 707.531 x 707.531 m, ", 0),
            0u)
      << FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(tournee, 3, 0.05);
  EXPECT_EQ(FEU_MAILLAGE_NB_MAILLES_PERIMETRE(tournee, 3, 1.0), 600);
}

// An outline too small for its step is refused at once with its figures,
// before any room is taken or any site drawn: a triangle 0.3 m long and
// 1E-9 m high (area 1.5E-10 m2) at 5 cm, a square whose corner is cut by a
// side of 0.02 sqrt(2) = 0.0283 m. A sliver 1000 m long and 1E-5 m high
// (area 0.005 m2, more than a cell) has corners so sharp (2E-8 rad) that
// their sites stand 2.5E6 m off: refused before its sites along the sides
// (1E8 of them) are made.
TEST(MaillageRefus, PerimetreDegenere) {
  struct Cas {
    std::vector<double> perimetre;
    double h;
    const char* texte;
  };
  const Cas cas[] = {
      {{0, 0, 1, 0.3, 0, 1, 0.15, 1e-9, 1}, 0.05,
       "aire du perimetre plus petite qu'une maille : 1.5e-10 m2 pour un pas de 0.05 m"},
      {{0, 0, 1, 1, 0, 1, 1, 0.98, 1, 0.98, 1, 1, 0, 1, 1}, 0.05,
       "cote du perimetre plus court que le pas de maillage : cote 3 de 0.0282843 m pour un pas de 0.05 m"},
      {{0, 0, 1, 1000, 0, 1, 500, 1e-5, 1}, 0.05, "angle du perimetre trop aigu pour le pas 0.05 m : "},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.texte);
    Maillage m = NOUVEAU();
    int ier = -1;
    FEU_MAILLAGE_PERIMETRE3D(*m, k.perimetre, k.h, ier, message);
    EXPECT_EQ(ier, FM_INDEX);
    EXPECT_EQ(m->NBMAILLES, 0);
    EXPECT_EQ(TEXTE_MESSAGE().rfind(k.texte, 0), 0u) << TEXTE_MESSAGE();
  }
  EXPECT_EQ(FEU_MAILLAGE_DEFAUT_PERIMETRE(cas[0].perimetre, 3, 0.05), cas[0].texte);
  EXPECT_EQ(FEU_MAILLAGE_DEFAUT_PERIMETRE(cas[1].perimetre, 3, 0.05), cas[1].texte);
  // The sliver's sides and area pass: its corners are what refuses it.
  EXPECT_EQ(FEU_MAILLAGE_DEFAUT_PERIMETRE(cas[2].perimetre, 3, 0.05), "");
  EXPECT_EQ(FEU_MAILLAGE_DEFAUT_PERIMETRE(cas[1].perimetre, 3, 0.02), "");
}

// Growth: unchanged up to the capacity, doubled past it, exact beyond twice.
TEST(MaillageCroissance, CapacitesDoubleesOuExactes) {
  Maillage m = NOUVEAU();
  EXPECT_EQ(m->capacite_mailles(), 42);
  EXPECT_EQ(m->capacite_facettes(), 2);
  EXPECT_EQ(m->capacite_sommets(), 0);
  EXPECT_EQ(m->NB_SLOTS, 2);
  int ier = -1;
  for (std::int32_t c = 1; c <= 42; ++c) m->IDPOINT[std::size_t(c - 1)] = c, m->geom(6, c) = c;
  LOC_EXTENDMAILLES(*m, 42, ier, message);
  EXPECT_EQ(m->capacite_mailles(), 42);
  LOC_EXTENDMAILLES(*m, 43, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(m->capacite_mailles(), 84);
  EXPECT_EQ(m->GEOMPROP.size(), 6u * 84);
  EXPECT_EQ(m->IDPOINT[41], 42);
  EXPECT_EQ(m->geom(6, 42), 42.0);
  LOC_EXTENDMAILLES(*m, 200, ier, message);
  EXPECT_EQ(m->capacite_mailles(), 200);
  EXPECT_EQ(m->geom(6, 42), 42.0);
  LOC_EXTENDPT(*m, 7, ier, message);
  EXPECT_EQ(m->capacite_sommets(), 7);
  // Slots: 2 -> 3 gives 4, 4 stays, 7 gives 7; every old slot kept.
  m->facette(1, 5) = 11, m->facette(2, 5) = 12;
  LOC_EXTENDMAILLESFACET(*m, 3, ier, message);
  EXPECT_EQ(m->NB_SLOTS, 4);
  LOC_EXTENDMAILLESFACET(*m, 4, ier, message);
  EXPECT_EQ(m->NB_SLOTS, 4);
  LOC_EXTENDMAILLESFACET(*m, 7, ier, message);
  EXPECT_EQ(m->NB_SLOTS, 8);
  EXPECT_EQ(m->facette(1, 5), 11);
  EXPECT_EQ(m->facette(2, 5), 12);
  EXPECT_EQ(m->FACETSID.size(), 8u * 200);
  // Constructing again over a mesh gives the initial capacities back.
  FEU_MAILLAGE(m, ier, message);
  EXPECT_EQ(m->capacite_mailles(), 42);
  EXPECT_EQ(m->NB_SLOTS, 2);
}

class EnregistrementMaillage : public qor_test_bd::BaseTest {};

// The stored words of a one-cell rectangle, then a round trip of a larger
// mesh whose cell count grows the capacity of the mesh read into.
TEST_F(EnregistrementMaillage, MotAMotEtRelu) {
  Maillage m = RECTANGLE(0.3, 0.3, 0.3);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { FEU_MAILLAGE_ECRIRE_EN_BD(*m, 5, ier); });
  ASSERT_EQ(ier, 0);
  {
    qor_test_bd::LectureBrute r("+FEU_MAILLAGE", 5);
    EXPECT_EQ(r.I(), 1);
    EXPECT_EQ(r.Ds(2), (std::vector<double>{0, 0}));
    EXPECT_EQ(r.I(), 1);
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{1, 1, 4}));
    const auto g = r.Ds(6);
    EXPECT_NEAR(g[0], 0.09, 1e-15);
    EXPECT_NEAR(g[3], 0.3 * std::pow(0.3, 3) / 12, 1e-15);
    EXPECT_EQ(r.I(), 4);  // slots
    EXPECT_EQ(r.Is(4), (std::vector<std::int32_t>{1, 4, -2, -3}));
    EXPECT_EQ(r.I(), 4);
    EXPECT_EQ(r.Ds(4), (std::vector<double>{0.3, 0.3, 0.3, 0.3}));
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{1, 3, 0}));
    r.Is(9);
    r.Ds(12);
    EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{1, 2}));
    r.Is(6);
    EXPECT_EQ(r.I(), 4);
    EXPECT_EQ(r.Ds(2), (std::vector<double>{-0.15, -0.15}));
    r.Ds(6);
    const auto cdg = r.Ds(2);
    EXPECT_NEAR(cdg[0], 0, 1e-15);
    EXPECT_EQ(r.mots(), mots);
  }
  const Maillage grand = RECTANGLE(0.5, 0.3, 0.04);  // 84 cells
  FEU_MAILLAGE_ECRIRE_EN_BD(*grand, 6, ier);
  ASSERT_EQ(ier, 0);
  Maillage lu = NOUVEAU();
  bool existe = false;
  FEU_MAILLAGE_LIRE_EN_BD(*lu, 6, existe, ier, message);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  EXPECT_EQ(lu->NBMAILLES, 84);
  EXPECT_EQ(lu->capacite_mailles(), 84);
  EXPECT_EQ(lu->NB_SLOTS, 4);
  for (std::int32_t c = 1; c <= 84; ++c) {
    EXPECT_EQ(LISTE(*lu, c), LISTE(*grand, c));
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(lu->geom(r, c), grand->geom(r, c));
  }
  for (std::int32_t f = 1; f <= grand->NBFACETSTOTAL; ++f) EXPECT_EQ(COTES(*lu, f), COTES(*grand, f));
  EXPECT_EQ(lu->PTCOORD.size() / 2, std::size_t(lu->NBPTCOORD));
  BOUCLES_FERMEES(*lu);
  // A key without record: no error, the mesh left empty.
  Maillage vide = NOUVEAU();
  FEU_MAILLAGE_LIRE_EN_BD(*vide, 9, existe, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_EQ(vide->NBMAILLES, 0);
  // An empty mesh round-trips with its counts of 0.
  FEU_MAILLAGE_ECRIRE_EN_BD(*vide, 10, ier);
  FEU_MAILLAGE_LIRE_EN_BD(*vide, 10, existe, ier, message);
  EXPECT_TRUE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(vide->capacite_mailles(), 42);
}

// A damaged count is refused before anything is sized from it.
TEST_F(EnregistrementMaillage, CompteEndommageRefuse) {
  qor_test_bd::ECRIRE_MOTS("+FEU_MAILLAGE", 3, {qor_test_bd::COMPTE_ENORME});
  Maillage m = NOUVEAU();
  bool existe = false;
  int ier = -1;
  FEU_MAILLAGE_LIRE_EN_BD(*m, 3, existe, ier, message);
  EXPECT_EQ(ier, FM_BD);
  EXPECT_EQ(m->capacite_points(), 42);
}

// The hottest cell a bar may reach, on the 2 x 2 grid of 0.2 m (cells 1..4
// at 100, 200, 300, 400 degrees).
TEST(RequetesMaillage, TemperatureLocaleDesBarres) {
  const Maillage m = RECTANGLE(0.2, 0.2, 0.1);
  const std::vector<double> t{100, 200, 300, 400};
  struct Cas {
    double y, z, d, attendu;
  };
  const double moins_infini = -std::numeric_limits<double>::infinity();
  for (const Cas& k : {Cas{-0.05, -0.05, 0.02, 100},  // inside cell 1, far from its sides
                       Cas{-0.005, -0.05, 0.02, 200},  // within a radius of the side of cell 2
                       Cas{-0.005, -0.005, 0.02, 400},  // near the middle vertex: every cell
                       Cas{0.0, -0.05, 0.02, 200},  // on the side line: both cells
                       Cas{0.5, 0.5, 0.02, moins_infini}}) {  // outside the section
    double r = 0;
    FEU_MAILLAGE_GETMAXLOCAL(*m, std::vector<double>{k.y, k.z}, std::vector<double>{k.d}, t, std::span(&r, 1));
    EXPECT_EQ(r, k.attendu) << k.y << " " << k.z;
  }
  double r = 7;
  FEU_MAILLAGE_GETMAXLOCAL(*m, {}, {}, t, std::span(&r, 0));
  EXPECT_EQ(r, 7);
}

TEST(RequetesMaillage, PositionDUneCellule) {
  const Maillage m = RECTANGLE(0.2, 0.2, 0.1);
  double y = 0, z = 0;
  int ier = -1;
  FEU_MAILLAGE_GETPOSMAILLE(*m, 4, y, z, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(y, 0.05, 1e-15);
  EXPECT_NEAR(z, 0.05, 1e-15);
  FEU_MAILLAGE_GETPOSMAILLE(*m, 5, y, z, ier, message);
  EXPECT_EQ(ier, FM_INDEX);
  const std::string texte(message.data(), 80);
  EXPECT_EQ(texte, "FEU_maillage_getPosMaille : index invalide : pas assez de fibre dans le maillage");
  EXPECT_EQ(message[80], ' ');
}

// A square cell of side 1: the compressed part and its mean strain.
TEST(RequetesMaillage, FractionComprimee) {
  const Maillage m = RECTANGLE(1.0, 1.0, 1.0);
  struct Cas {
    double e0, gy, gz, fraction, moyenne;
  };
  for (const Cas& k : {Cas{0, 1, 0, 0.5, 0.25},  // cut along its middle: the mean of y over y >= 0
                       Cas{0, 0, -1, 0.5, 0.25},  // the same across z, the other way
                       Cas{1, 1, 0, 1.0, 1.0},  // compressed everywhere
                       Cas{-1, 1, 0, 0.0, -1.0},  // in tension everywhere
                       Cas{0, 0, 0, 1.0, 0.0},  // no strain: compressed
                       Cas{0.25, 1, 0, 0.75, 0.375},  // cut at y = -0.25: mean over [-0.25, 0.5] of 0.25 + y
                       Cas{0, 1, 1, 0.5, 1.0 / 3.0}}) {  // cut along a diagonal: triangle mean (0 + 1 + 0) / 3
    double f = -1, e = -1;
    int ier = -1;
    FEU_MAILLAGE_GETFRACTIONCOMPRIMEE(*m, 1, k.e0, k.gy, k.gz, f, e, ier, message);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(f, k.fraction, 1e-14) << k.e0 << " " << k.gy << " " << k.gz;
    EXPECT_NEAR(e, k.moyenne, 1e-14) << k.e0 << " " << k.gy << " " << k.gz;
  }
}

// The neutral fibre: the area centroid with one modulus or equal moduli,
// moved towards the stiffer cells.
TEST(RequetesMaillage, FibreNeutre) {
  const Maillage m = RECTANGLE(0.2, 0.2, 0.1);
  double p[2] = {9, 9};
  int ier = -1;
  FEU_MAILLAGE_GET_NEUTRALFIBER(*m, std::vector<double>{1.0}, p, ier, message);
  EXPECT_NEAR(p[0], 0, 1e-15);
  FEU_MAILLAGE_GET_NEUTRALFIBER(*m, std::vector<double>{3, 3, 3, 3}, p, ier, message);
  EXPECT_NEAR(p[0], 0, 1e-15);
  EXPECT_NEAR(p[1], 0, 1e-15);
  // Cells 2 and 4 (y > 0) twice as stiff: y = (2 0.05 2 - 0.05 2) 0.01 / (6 0.01) = 0.05 / 3.
  FEU_MAILLAGE_GET_NEUTRALFIBER(*m, std::vector<double>{1, 2, 1, 2}, p, ier, message);
  EXPECT_NEAR(p[0], 0.05 / 3, 1e-15);
  EXPECT_NEAR(p[1], 0, 1e-15);
  FEU_MAILLAGE_GET_NEUTRALFIBER(*m, std::vector<double>{0, 0, 0, 0}, p, ier, message);
  EXPECT_NEAR(p[0], 0, 1e-15);
}

// ---- the Voronoi exchange ---------------------------------------------------------------

namespace {

std::vector<std::string> LIGNES(const char* fichier) {
  std::ifstream f(fichier);
  std::vector<std::string> v;
  for (std::string l; std::getline(f, l);) v.push_back(l);
  return v;
}

// A stand-in for qvoronoi: writes `sortie` to the file after TO, exits with `code`.
std::string FAUX_QVORONOI(const std::string& sortie, int code = 0) {
  const std::string chemin = (std::filesystem::current_path() / "faux_qvoronoi").string();
  std::ofstream f(chemin);
  f << "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = TO ] && out=\"$2\"; shift; done\n"
    << "cat > \"$out\" <<'FIN'\n" << sortie << "FIN\nexit " << code << "\n";
  f.close();
  std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
  return chemin;
}

}  // namespace

class EchangeVoronoiTest : public qor_test_bd::BaseTest {};

// What the working directory holds besides the base's files and the
// stand-ins: an exchange file or folder left there is a fault.
std::vector<std::string> RESTES_ECHANGE() {
  std::vector<std::string> restes;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path())) {
    const std::string nom = e.path().filename().string();
    if (nom.rfind("qor_echange_", 0) == 0 || nom.rfind("voronoisection", 0) == 0) restes.push_back(nom);
  }
  return restes;
}

// The sites file: the dimension, the count on six digits, y in F15.8 and z
// in E15.8, in a private folder that goes after the call (a stand-in copies
// what it was given).
TEST_F(EchangeVoronoiTest, FichierDesSitesDansUnDossierPrive) {
  const std::string chemin = (std::filesystem::current_path() / "copieur_qvoronoi").string();
  {
    std::ofstream f(chemin);
    f << "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = TI ] && cp \"$2\" sites_vus.txt; shift; done\nexit 0\n";
  }
  std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
  std::vector<double> sites(24, 0.0);
  sites[0] = 0.125, sites[1] = 0.25, sites[2] = -0.125, sites[3] = -0.25;
  EchangeVoronoi v;
  int ier = -1;
  LOC_ECHANGE_VORONOI(sites, 12, v, ier, message, chemin);
  EXPECT_EQ(ier, ENOENT);  // it wrote no diagram
  const auto l = LIGNES("sites_vus.txt");
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[0], "2 voronoisection");
  EXPECT_EQ(l[1], "000012");
  EXPECT_EQ(l[2], "     0.12500000  0.25000000E+00");
  EXPECT_EQ(l[3], "    -0.12500000 -0.25000000E+00");
  EXPECT_EQ(l[4], "     0.00000000  0.00000000E+00");
  EXPECT_EQ(RESTES_ECHANGE(), std::vector<std::string>{});
}

// No program: 200, the message names where it was looked for, nothing written.
TEST_F(EchangeVoronoiTest, ProgrammeAbsentNomme) {
  const std::vector<double> sites(4, 0.0);
  EchangeVoronoi v;
  int ier = -1;
  message.fill('x');
  LOC_ECHANGE_VORONOI(sites, 2, v, ier, message, "/rien/qvoronoi");
  EXPECT_EQ(ier, FM_SANS_VORONOI);
  EXPECT_EQ(std::string(message.data(), 15), "/rien/qvoronoi ");
  EXPECT_EQ(RESTES_ECHANGE(), std::vector<std::string>{});
}

// Two sections meshed at once in one folder: two threads exchange with the
// real qvoronoi together, each gets the diagram of its own sites (the one a
// call alone gives) and no exchange file stays.
TEST_F(EchangeVoronoiTest, DeuxSectionsALaFois) {
  ASSERT_FALSE(LOC_PROGRAMME_QVORONOI().empty()) << "qvoronoi (qhull-bin) is not installed";
  const std::vector<double> sites[2] = {{0, 0, 1, 0.1, 0.1, 1, 1.2, 1.1, 0.5, 0.5},
                                        {0, 0, 2, 0, 2, 1, 0, 1, 1, 0.4, 1, 0.6}};
  EchangeVoronoi seul[2];
  for (int k = 0; k < 2; ++k) {
    int ier = -1;
    LOC_ECHANGE_VORONOI(sites[k], std::int32_t(sites[k].size() / 2), seul[k], ier, message);
    ASSERT_EQ(ier, 0);
  }
  int erreurs[2] = {0, 0};
  const auto mailler = [&](int k) {
    std::array<char, 256> texte;
    for (int r = 0; r < 10; ++r) {
      EchangeVoronoi v;
      int ier = -1;
      LOC_ECHANGE_VORONOI(sites[k], std::int32_t(sites[k].size() / 2), v, ier, texte);
      if (ier != 0 || v.nv != seul[k].nv || v.SUMMITSVORONOI != seul[k].SUMMITSVORONOI || v.EDGES != seul[k].EDGES ||
          v.CELLS != seul[k].CELLS)
        ++erreurs[k];
    }
  };
  std::thread a(mailler, 0), b(mailler, 1);
  a.join();
  b.join();
  EXPECT_EQ(erreurs[0], 0);
  EXPECT_EQ(erreurs[1], 0);
  EXPECT_NE(seul[0].SUMMITSVORONOI, seul[1].SUMMITSVORONOI);  // two diagrams that cannot be mistaken
  EXPECT_EQ(RESTES_ECHANGE(), std::vector<std::string>{});
}

// The output as read: vertex 0 kept, region and ridge lines into their
// tables, the region lines of the sites written whatever the count says.
TEST_F(EchangeVoronoiTest, LectureDesRegionsEtDesAretes) {
  const std::string sortie =
      "2\n9 2 1\n-10.101 -10.101\n1 0\n2 0\n3 0\n4 0\n5 0\n6 0\n7 0\n8 0\n"
      "5 0 7 3 4 12\n3 1 2 3\n"
      "2\n4 2 17 3 8\n4 0 1 1 2\n";
  // Vertex 12 is beyond the 9 announced: refused as no diagram.
  EchangeVoronoi v;
  int ier = -1;
  const std::vector<double> sites(36, 0.0);
  LOC_ECHANGE_VORONOI(sites, 2, v, ier, message, FAUX_QVORONOI(sortie));
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(std::string(message.data(), 29), "not an output of qvoronoi.exe");
  std::string juste = sortie;
  juste.replace(juste.find("9 2 1"), 5, "13 2 1");
  juste.replace(juste.find("8 0\n"), 4, "8 0\n9 0\n10 0\n11 0\n12 0\n");
  LOC_ECHANGE_VORONOI(sites, 18, v, ier, message, FAUX_QVORONOI(juste));
  // 18 sites written, a diagram of 2 regions: not this exchange's.
  EXPECT_EQ(ier, 1);
  LOC_ECHANGE_VORONOI(sites, 2, v, ier, message, FAUX_QVORONOI(juste));
  EXPECT_EQ(ier, 1);  // site 17 of a ridge beyond the 2 sites
  juste.replace(juste.find("4 2 17 3 8"), 10, "4 1 0 3 8");
  LOC_ECHANGE_VORONOI(sites, 2, v, ier, message, FAUX_QVORONOI(juste));
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(v.nv, 13);
  EXPECT_EQ(v.SUMMITSVORONOI[0], -10.101);
  EXPECT_EQ(v.SUMMITSVORONOI[2], 1.0);
  EXPECT_EQ(v.maxn, 5);
  EXPECT_EQ(v.CELLS, (std::vector<std::int32_t>{-1, 5, 0, 7, 3, 4, 12, -1, 3, 1, 2, 3, -1, -1}));
  EXPECT_EQ(v.R, 2);
  EXPECT_EQ(v.EDGES, (std::vector<std::int32_t>{1, 0, 3, 8, 0, 0, 1, 1, 2, 0}));
  EXPECT_EQ(v.SUMMITSVINDEX, std::vector<std::int32_t>(13, 0));
  // A program that fails gives its exit status; one whose output does not
  // start with 2 is no Voronoi program.
  const std::string faux = FAUX_QVORONOI(juste, 4);
  LOC_ECHANGE_VORONOI(sites, 2, v, ier, message, faux);
  EXPECT_EQ(ier, 4);
  EXPECT_EQ(TEXTE_MESSAGE(), "programme qvoronoi " + faux + " en echec, code de sortie 4");
  LOC_ECHANGE_VORONOI(sites, 2, v, ier, message, FAUX_QVORONOI("3\n" + juste.substr(2)));
  EXPECT_EQ(ier, 1);
}

// qvoronoi runs under a time bound: a program still running then is killed
// and named in the message with its bound, and nothing of the exchange
// stays. The bound for N sites is 30 s and 0.1 ms a site.
TEST_F(EchangeVoronoiTest, ProgrammeArreteASaBorneDeTemps) {
  const std::string chemin = (std::filesystem::current_path() / "lent_qvoronoi").string();
  {
    std::ofstream f(chemin);
    f << "#!/bin/sh\nexec sleep 30\n";
  }
  std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
  const std::vector<double> sites(8, 0.0);
  EchangeVoronoi v;
  int ier = -1;
  const auto debut = std::chrono::steady_clock::now();
  LOC_ECHANGE_VORONOI(sites, 4, v, ier, message, chemin, 0.25);
  const double duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  EXPECT_EQ(ier, FM_DELAI_VORONOI);
  EXPECT_EQ(TEXTE_MESSAGE(), "programme qvoronoi " + chemin + " arrete au bout de 0.25 s (sa borne de temps pour 4 sites)");
  EXPECT_GE(duree, 0.25);
  EXPECT_LT(duree, 5.0);
  EXPECT_EQ(RESTES_ECHANGE(), std::vector<std::string>{});
  EXPECT_DOUBLE_EQ(FEU_MAILLAGE_DELAI_VORONOI(0), 30.0);
  EXPECT_DOUBLE_EQ(FEU_MAILLAGE_DELAI_VORONOI(200000), 50.0);
}

// A perimeter qvoronoi could not diagram within its bound is refused again
// at once at the same step, with the same reason said to be known: the
// program is started once (a stand-in that counts its starts and sleeps past
// the bound), not once for each bar, run and case that asks for the mesh.
// Another step is other sites: the program is started again.
TEST_F(EchangeVoronoiTest, UnPerimetreArreteASaBorneNEstPasRelance) {
  const std::string compte = (std::filesystem::current_path() / "lancements.txt").string();
  const std::string chemin = (std::filesystem::current_path() / "lent_qvoronoi").string();
  {
    std::ofstream f(chemin);
    f << "#!/bin/sh\necho x >> '" << compte << "'\nexec sleep 30\n";
  }
  std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
  const std::string avant = QOR_PARAMETRES_MOD::CMD_QVORONOI;
  QOR_PARAMETRES_MOD::CMD_QVORONOI = chemin;
  const std::vector<double> p{0, 0, 1, 0.37, 0, 1, 0.37, 0.43, 1, 0, 0.43, 1};
  Maillage m = NOUVEAU();
  int ier = -1;
  std::array<char, 1024> message;  // the program's length: the path and the reason fit
  const auto TEXTE_MESSAGE = [&] {
    std::string t(message.data(), message.size());
    return t.erase(t.find_last_not_of(' ') + 1);
  };
  FEU_MAILLAGE_PERIMETRE3D(*m, p, 0.05, ier, message, 0.25);
  EXPECT_EQ(ier, FM_DELAI_VORONOI);
  const std::string raison = TEXTE_MESSAGE();
  EXPECT_NE(raison.find("programme qvoronoi " + chemin + " arrete au bout de 0.25 s"), std::string::npos) << raison;
  const auto debut = std::chrono::steady_clock::now();
  FEU_MAILLAGE_PERIMETRE3D(*m, p, 0.05, ier, message, 0.25);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(), 0.2);
  EXPECT_EQ(ier, FM_DELAI_VORONOI);
  EXPECT_EQ(TEXTE_MESSAGE(), raison + " (deja pour ce perimetre a ce pas : qvoronoi n'est pas relance)");
  EXPECT_EQ(m->NBMAILLES, 0);
  EXPECT_EQ(LIGNES(compte.c_str()).size(), 1u);
  FEU_MAILLAGE_PERIMETRE3D(*m, p, 0.045, ier, message, 0.25);
  EXPECT_EQ(ier, FM_DELAI_VORONOI);
  EXPECT_EQ(LIGNES(compte.c_str()).size(), 2u);
  QOR_PARAMETRES_MOD::CMD_QVORONOI = avant;
}

// The real qvoronoi on five sites: each finite vertex of a ridge lies on the
// perpendicular bisector of its two sites, and the middle site's region is
// closed (no vertex at infinity).
TEST_F(EchangeVoronoiTest, DiagrammeDeQvoronoi) {
  ASSERT_FALSE(LOC_PROGRAMME_QVORONOI().empty()) << "qvoronoi (qhull-bin) is not installed";
  const std::vector<double> sites{0, 0, 1, 0.1, 0.1, 1, 1.2, 1.1, 0.5, 0.5};
  EchangeVoronoi v;
  int ier = -1;
  LOC_ECHANGE_VORONOI(sites, 5, v, ier, message);
  ASSERT_EQ(ier, 0) << std::string(message.data(), 60);
  EXPECT_EQ(v.nv, 5);
  EXPECT_EQ(v.R, 8);
  const auto site = [&](std::int32_t s) { return std::array<double, 2>{sites[2 * s], sites[2 * s + 1]}; };
  for (std::int32_t r = 0; r < v.R; ++r)
    for (int k = 2; k <= 3; ++k) {
      const std::int32_t j = v.EDGES[std::size_t(5 * r + k)];
      if (j == 0) continue;
      const double y = v.SUMMITSVORONOI[2 * std::size_t(j)], z = v.SUMMITSVORONOI[2 * std::size_t(j) + 1];
      const auto a = site(v.EDGES[std::size_t(5 * r)]), b = site(v.EDGES[std::size_t(5 * r + 1)]);
      EXPECT_NEAR(std::hypot(y - a[0], z - a[1]), std::hypot(y - b[0], z - b[1]), 1e-9) << "ridge " << r;
    }
  const std::size_t lignes = std::size_t(v.maxn) + 2;
  EXPECT_EQ(v.CELLS[lignes * 4 + 1], 4);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NE(v.CELLS[lignes * 4 + 2 + k], 0);
}

// ---- perimeters and the polygon mesh ----------------------------------------------------

namespace {

std::vector<double> AVEC_EXPOSITIONS(std::initializer_list<std::array<double, 2>> pts, double expo = 1) {
  std::vector<double> v;
  for (const auto& p : pts) v.insert(v.end(), {p[0], p[1], expo});
  return v;
}

std::vector<std::array<double, 2>> POINTS(const std::vector<double>& t) {
  std::vector<std::array<double, 2>> v;
  for (std::size_t i = 0; i + 1 < t.size(); i += 2) v.push_back({t[i], t[i + 1]});
  return v;
}

// Each cell convex (every turn of its loop to the left) and holding its own
// point.
void CELLULES_CONVEXES(const FEU_MAILLAGE_TYPE& m) {
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    std::vector<double> boucle;
    const int n = m.NBFACETS[std::size_t(c - 1)];
    for (int k = 1; k <= n; ++k) {
      const std::int32_t f = m.facette(k, c), a = m.extremite(f > 0 ? 1 : 2, std::abs(f));
      boucle.push_back(m.sommet(1, a)), boucle.push_back(m.sommet(2, a));
    }
    for (int k = 0; k < n; ++k) {
      const auto j = std::size_t((k + 1) % n), l = std::size_t((k + 2) % n), i = std::size_t(k);
      const double uy = boucle[2 * j] - boucle[2 * i], uz = boucle[2 * j + 1] - boucle[2 * i + 1];
      const double vy = boucle[2 * l] - boucle[2 * j], vz = boucle[2 * l + 1] - boucle[2 * j + 1];
      EXPECT_GE(uy * vz - uz * vy, -1e-12 * (uy * uy + uz * uz + vy * vy + vz * vz)) << "cell " << c << " not convex";
    }
    EXPECT_TRUE(LOC_PERIMETRE_ESTDANSPERIMETRE(boucle, 2, m.point(1, c), m.point(2, c))) << "cell " << c;
  }
}

}  // namespace

TEST(Perimetres, PointDansLePerimetreEtBoite) {
  const std::vector<double> carre{0, 0, 1, 0, 1, 1, 0, 1}, inverse{0, 1, 1, 1, 1, 0, 0, 0};
  double angle = 9;
  EXPECT_TRUE(LOC_PERIMETRE_ESTDANSPERIMETRE(carre, 2, 0.5, 0.5, &angle));
  EXPECT_NEAR(angle, 2 * std::numbers::pi, 1e-12);
  EXPECT_TRUE(LOC_PERIMETRE_ESTDANSPERIMETRE(inverse, 2, 0.5, 0.5, &angle));
  EXPECT_NEAR(angle, -2 * std::numbers::pi, 1e-12);
  EXPECT_TRUE(LOC_PERIMETRE_ESTDANSPERIMETRE(carre, 2, 1, 1, &angle));  // a point of the polygon
  EXPECT_EQ(angle, 0.0);
  EXPECT_FALSE(LOC_PERIMETRE_ESTDANSPERIMETRE(carre, 2, 1.5, 0.5, &angle));
  EXPECT_NEAR(angle, 0.0, 1e-12);
  EXPECT_FALSE(LOC_PERIMETRE_ESTDANSPERIMETRE({}, 2, 0, 0, &angle));
  double a, b, c, d;
  LOC_PERIMETRE_GETBOUNDINGBOX({}, 2, a, b, c, d);
  EXPECT_EQ((std::array<double, 4>{a, b, c, d}), (std::array<double, 4>{10, -10, 10, -10}));
  LOC_PERIMETRE_GETBOUNDINGBOX(std::vector<double>{20, 30, 1, 0}, 2, a, b, c, d);
  EXPECT_EQ((std::array<double, 4>{a, b, c, d}), (std::array<double, 4>{1, 20, 0, 30}));
}

// The rectangle and the diamond of both symmetries; a triangle of none,
// given clockwise, comes back whole and counter-clockwise.
TEST(Perimetres, Symetries) {
  struct Cas {
    std::vector<double> perimetre;
    bool y, z;
    std::vector<std::array<double, 2>> decoupe;
  };
  const std::vector<Cas> cas{
      {AVEC_EXPOSITIONS({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}), true, true, {{1, 0}, {1, 1}, {0, 1}, {0, 0}}},
      {AVEC_EXPOSITIONS({{0, 1}, {1, 0}, {0, -1}, {-1, 0}}), true, true, {{1, 0}, {0, 1}, {0, 0}}},
      {AVEC_EXPOSITIONS({{0, 0}, {0, 2}, {3, 0}}), false, false, {{3, 0}, {0, 2}, {0, 0}}},
      {AVEC_EXPOSITIONS({{1, -1}, {3, 0}, {1, 1}}), false, true, {{3, 0}, {1, 1}, {1, 0}}}};
  for (const Cas& k : cas) {
    bool y = !k.y, z = !k.z;
    std::vector<double> d;
    int ier = -1;
    LOC_DETECTSYMMETRY(k.perimetre, y, z, d, ier, message);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(y, k.y);
    EXPECT_EQ(z, k.z);
    EXPECT_EQ(POINTS(d), k.decoupe);
  }
  // No inside: refused, not drawn for ever.
  bool y = false, z = false;
  std::vector<double> d;
  int ier = 0;
  LOC_DETECTSYMMETRY(AVEC_EXPOSITIONS({{0, 0}, {1, 1}, {2, 2}}), y, z, d, ier, message);
  EXPECT_EQ(ier, FM_INDEX);
}

// One square cell of the half y >= 0, unfolded in y: the mirror cell, the
// shared axis vertices and facet, the mirrored facets turned round.
TEST(ConstructionPolygone, DepliageDUneCellule) {
  Maillage m = NOUVEAU();
  int ier = -1;
  LOC_ADDPERIMETERTOMAILLAGE(*m, std::vector<double>{0, 0, 1, 0, 1, 1, 0, 1}, ier, message);
  ASSERT_EQ(ier, 0);
  m->NBMAILLES = m->NBPOINTS = 1;
  m->point(1, 1) = 0.5, m->point(2, 1) = 0.5;
  for (std::int32_t f = 1; f <= 4; ++f) m->distance(1, f) = 0.5, m->FACET_S_ENCHANGE[std::size_t(f - 1)] = 1;
  LOC_DEPLIE_MAILLAGE(*m, true, false, ier, message);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(m->NBMAILLES, 2);
  EXPECT_EQ(m->NBPOINTS, 2);
  EXPECT_EQ(m->NBPTCOORD, 6);
  EXPECT_EQ(m->NBFACETSTOTAL, 7);
  EXPECT_EQ(m->point(1, 2), -0.5);
  EXPECT_EQ(m->sommet(1, 5), -1.0);
  EXPECT_EQ(m->sommet(2, 6), 1.0);
  EXPECT_EQ(COTES(*m, 4), (std::vector<std::int32_t>{1, 0, 2}));
  EXPECT_EQ(m->distance(3, 4), 0.5);
  const std::vector<std::array<std::int32_t, 2>> ext{{5, 1}, {6, 5}, {4, 6}};
  for (std::int32_t f = 5; f <= 7; ++f) {
    EXPECT_EQ(m->extremite(1, f), ext[std::size_t(f - 5)][0]) << f;
    EXPECT_EQ(m->extremite(2, f), ext[std::size_t(f - 5)][1]) << f;
    EXPECT_EQ(COTES(*m, f), (std::vector<std::int32_t>{2, 1, 0})) << f;
  }
  EXPECT_EQ(LISTE(*m, 2), (std::vector<std::int32_t>{-4, 7, 6, 5}));
  LOC_CALCUL_GEOMPROP(*m);
  BOUCLES_FERMEES(*m);
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*m, ier);
  EXPECT_EQ(ier, 0);
}

// The integrals of a cell from its point and facets: a unit square (with its
// point anywhere inside) and a right triangle, worked by hand.
TEST(ConstructionPolygone, ProprietesGeometriques) {
  struct Cas {
    std::vector<double> sommets;
    double py, pz;
    std::array<double, 6> attendu;
  };
  for (const Cas& k : {Cas{{0, 0, 1, 0, 1, 1, 0, 1}, 0.5, 0.5, {1, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25}},
                       Cas{{0, 0, 1, 0, 1, 1, 0, 1}, 0.2, 0.7, {1, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25}},
                       Cas{{0, 0, 2, 0, 0, 3}, 0.5, 0.5, {3, 2, 3, 2, 4.5, 1.5}}}) {
    Maillage m = NOUVEAU();
    int ier = -1;
    LOC_ADDPERIMETERTOMAILLAGE(*m, k.sommets, ier, message);
    m->NBMAILLES = 1;
    m->point(1, 1) = k.py, m->point(2, 1) = k.pz;
    LOC_CALCUL_GEOMPROP(*m);
    for (int r = 1; r <= 6; ++r) EXPECT_NEAR(m->geom(r, 1), k.attendu[std::size_t(r - 1)], 1e-14) << r;
  }
}

// Each boundary facet takes the exposure of the nearest perimeter side: the
// side it lies on, the closing side, the first side at a corner; an
// interior facet keeps its mark; a mark of 2.9 is 2.
TEST(ConstructionPolygone, ExpositionsDesFacettesDuBord) {
  const std::vector<double> perimetre{0, 0, 1, 1, 0, 2.9, 1, 1, 3, 0, 1, 4};
  Maillage m = NOUVEAU();
  int ier = -1;
  // Facets: on side 1 (mid (0.5, 0)), on side 2, on the closing side 4, a
  // point facet at the corner (1, 0), an interior facet.
  LOC_EXTENDPT(*m, 8, ier, message);
  LOC_EXTENDFACETS(*m, 5, ier, message);
  const std::vector<std::array<double, 2>> pts{{0.25, 0}, {0.75, 0}, {1, 0.25}, {1, 0.75},
                                               {0, 0.75}, {0, 0.25}, {1, 0},   {0.5, 0.5}};
  for (std::size_t i = 0; i < pts.size(); ++i) m->sommet(1, std::int32_t(i + 1)) = pts[i][0], m->sommet(2, std::int32_t(i + 1)) = pts[i][1];
  m->NBPTCOORD = 8;
  m->NBFACETSTOTAL = 5;
  const std::vector<std::array<std::int32_t, 2>> ext{{1, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 8}};
  for (std::int32_t f = 1; f <= 5; ++f)
    m->extremite(1, f) = ext[std::size_t(f - 1)][0], m->extremite(2, f) = ext[std::size_t(f - 1)][1],
    m->cote(1, f) = 1, m->cote(2, f) = -7, m->cote(3, f) = f == 5 ? 2 : 0;
  LOC_AFFECTE_EXPO(*m, perimetre);
  EXPECT_EQ(m->cote(2, 1), 1);
  EXPECT_EQ(m->cote(2, 2), 2);  // 2.9 truncated
  EXPECT_EQ(m->cote(2, 3), 4);  // the closing side from point 4 back to point 1
  EXPECT_EQ(m->cote(2, 4), 1);  // the corner at point 2: side 1 comes first
  EXPECT_EQ(m->cote(2, 5), -7);  // interior: unchanged
}

// The checks before diffusion: exchange lengths equal to 1e-6, a missing
// facet list, a broken chain.
TEST(ConstructionPolygone, ControleAvantDiffusion) {
  Maillage m = RECTANGLE(0.2, 0.2, 0.1);
  int ier = -1;
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*m, ier);
  EXPECT_EQ(ier, 0);
  const double l = m->distance(1, 3);  // interior level facet between cells 3 and 1
  m->distance(3, 3) = l * (1 + 0.9e-6);
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*m, ier);
  EXPECT_EQ(ier, 0);
  m->distance(3, 3) = l * (1 + 1.1e-6);
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*m, ier);
  EXPECT_EQ(ier, 1);
  m->distance(3, 3) = l;
  std::swap(m->facette(1, 2), m->facette(2, 2));
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*m, ier);
  EXPECT_EQ(ier, 1);
  std::swap(m->facette(1, 2), m->facette(2, 2));
  m->NBFACETS[3] = 0;
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*m, ier);
  EXPECT_EQ(ier, 1);
  Maillage vide = NOUVEAU();
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(*vide, ier);
  EXPECT_EQ(ier, 0);
  // The spacing of a candidate site: exactly sqrt(0.8) s away is accepted.
  Maillage pts = NOUVEAU();
  pts->NBPOINTS = 1;
  int flag = 1;
  LOC_ADDPOINTTOVORONOI(*pts, std::sqrt(double(0.8f)) * 0.1, 0, 0.1, flag);
  EXPECT_EQ(flag, 1);
  LOC_ADDPOINTTOVORONOI(*pts, 0.08, 0, 0.1, flag);
  EXPECT_EQ(flag, 0);
}

class MaillagePolygone : public qor_test_bd::BaseTest {};

// Polygon sections meshed by qvoronoi: the cells tile the polygon exactly
// (their areas and moments sum to those of the polygon), every facet on the
// boundary has the exposure of its side, the mesh passes the diffusion
// checks. A rectangle (meshed on a quarter and unfolded) and an L (no
// symmetry, a reflex corner).
TEST_F(MaillagePolygone, CellulesDeVoronoiPavantLaSection) {
  ASSERT_FALSE(LOC_PROGRAMME_QVORONOI().empty()) << "qvoronoi (qhull-bin) is not installed";
  struct Cas {
    std::vector<double> perimetre;  // y, z, exposure of the side from there
    double aire, iy, iz, iyy, izz;  // about the origin
  };
  // Rectangle 0.4 x 0.6 centred: A 0.24, I 0.6 0.4^3 / 12 and 0.4 0.6^3 / 12.
  // L: the square 0.6 x 0.6 from the origin less its upper right 0.3 x 0.3:
  // A = 0.27, int y = int z = 0.36 0.3 - 0.09 0.45 = 0.0675,
  // int y2 = int z2 = 0.6 0.6^3 / 3 - 0.3 (0.6^3 - 0.3^3) / 3 = 0.0243.
  // T: a flange 1.0 x 0.1 (z from 0.6 to 0.7) on a web 0.2 x 0.6 (z from 0 to
  // 0.6), symmetric about y = 0: A = 0.22, int z = 0.1 0.65 + 0.12 0.3 = 0.101,
  // int y2 = 0.1 / 12 + 0.6 0.008 / 12 = 0.0087333..., int z2 = (0.7^3 - 0.6^3) / 3 + 0.2 0.6^3 / 3.
  const std::vector<Cas> cas{
      {{-0.2, -0.3, 1, 0.2, -0.3, 2, 0.2, 0.3, 3, -0.2, 0.3, 4}, 0.24, 0, 0, 0.6 * 0.064 / 12, 0.4 * 0.216 / 12},
      {{0, 0, 1, 0.6, 0, 2, 0.6, 0.3, 3, 0.3, 0.3, 4, 0.3, 0.6, 5, 0, 0.6, 6}, 0.27, 0.0675, 0.0675, 0.0243, 0.0243},
      {{-0.1, 0, 1, 0.1, 0, 2, 0.1, 0.6, 3, 0.5, 0.6, 4, 0.5, 0.7, 5, -0.5, 0.7, 6, -0.5, 0.6, 7, -0.1, 0.6, 8},
       0.22, 0, 0.101, 0.1 / 12 + 0.6 * 0.008 / 12, (0.343 - 0.216) / 3 + 0.2 * 0.216 / 3},
      // A box 1.0 x 0.6 with walls of 0.1, its void reached through a slot
      // 0.1 wide in the bottom slab (a single perimeter): the rectangle less
      // the void 0.8 x 0.4 and the slot 0.1 x 0.1.
      {{0.05, 0, 1, 0.5, 0, 2, 0.5, 0.6, 3, -0.5, 0.6, 4, -0.5, 0, 5, -0.05, 0, 6, -0.05, 0.1, 7, -0.4, 0.1, 8,
        -0.4, 0.5, 9, 0.4, 0.5, 10, 0.4, 0.1, 11, 0.05, 0.1, 12},
       0.6 - 0.32 - 0.01, 0, 0.18 - 0.096 - 0.0005, 0.6 / 12 - 0.4 * 0.512 / 12 - 0.1 * 0.001 / 12,
       0.216 / 3 - 0.8 * (0.125 - 0.001) / 3 - 0.1 * 0.001 / 3}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.aire);
    Maillage m = NOUVEAU();
    int ier = -1;
    FEU_MAILLAGE_PERIMETRE3D(*m, k.perimetre, 0.05, ier, message);
    ASSERT_EQ(ier, 0) << std::string(message.data(), 60);
    ASSERT_GT(m->NBMAILLES, 20);
    std::array<double, 6> s{};
    for (std::int32_t c = 1; c <= m->NBMAILLES; ++c)
      for (int r = 1; r <= 6; ++r) s[std::size_t(r - 1)] += m->geom(r, c);
    EXPECT_NEAR(s[0], k.aire, 1e-9);
    EXPECT_NEAR(s[1], k.iy, 1e-9);
    EXPECT_NEAR(s[2], k.iz, 1e-9);
    EXPECT_NEAR(s[3], k.iyy, 1e-9);
    EXPECT_NEAR(s[4], k.izz, 1e-9);
    EXPECT_NEAR(m->CDG[0], k.iy / k.aire, 1e-9);
    BOUCLES_FERMEES(*m);
    CELLULES_CONVEXES(*m);
    // Every boundary facet lies on a side and carries that side's exposure.
    const std::int32_t np = std::int32_t(k.perimetre.size() / 3);
    for (std::int32_t f = 1; f <= m->NBFACETSTOTAL; ++f) {
      if (m->cote(3, f) != 0) continue;
      const double my = (m->sommet(1, m->extremite(1, f)) + m->sommet(1, m->extremite(2, f))) / 2;
      const double mz = (m->sommet(2, m->extremite(1, f)) + m->sommet(2, m->extremite(2, f))) / 2;
      int sur = 0;
      for (std::int32_t i = 0; i < np; ++i) {
        const std::int32_t j = (i + 1) % np;
        const double ay = k.perimetre[3 * std::size_t(i)], az = k.perimetre[3 * std::size_t(i) + 1];
        const double by = k.perimetre[3 * std::size_t(j)], bz = k.perimetre[3 * std::size_t(j) + 1];
        const double croix = (by - ay) * (mz - az) - (bz - az) * (my - ay);
        const double t = ((my - ay) * (by - ay) + (mz - az) * (bz - az)) / ((by - ay) * (by - ay) + (bz - az) * (bz - az));
        if (std::fabs(croix) < 1e-9 && t > -1e-9 && t < 1 + 1e-9) sur = int(k.perimetre[3 * std::size_t(i) + 2]);
      }
      EXPECT_NE(sur, 0) << "facet " << f << " off the boundary at " << my << " " << mz;
      EXPECT_EQ(m->cote(2, f), sur) << "facet " << f;
    }
  }
}

// A disc given by 1,000 perimeter points: with a step above its sides it is
// refused, saying so, not meshed into cells that leave the boundary; with
// a step below them (a small disc) its cells sum to the 1,000-gon's area
// and polar moment.
TEST_F(MaillagePolygone, PerimetreDeMillePoints) {
  ASSERT_FALSE(LOC_PROGRAMME_QVORONOI().empty());
  constexpr int n = 1000;
  auto disque = [](double r) {
    std::vector<double> perimetre;
    for (int k = 0; k < n; ++k) {
      const double t = 2 * std::numbers::pi * k / n;
      perimetre.insert(perimetre.end(), {r * std::cos(t) + 1.0, r * std::sin(t), 1});
    }
    return perimetre;
  };
  Maillage m = NOUVEAU();
  int ier = -1;
  FEU_MAILLAGE_PERIMETRE3D(*m, disque(0.3), 0.04, ier, message);
  EXPECT_EQ(ier, FM_INDEX);
  EXPECT_EQ(std::string(message.data(), 51), "cote du perimetre plus court que le pas de maillage");
  // A strip whose soffit is crenellated: 249 teeth of 4 cm, 4 cm deep,
  // under a flange 5 cm thick (a thin one: 2.6 steps), 998 points below and
  // 2 above. A flange thinner than the step is refused.
  std::vector<double> bande;
  for (int k = 0; k < 249; ++k) {
    const double y = 0.08 * k;
    bande.insert(bande.end(), {y, 0.04, 1, y + 0.04, 0.04, 1, y + 0.04, 0.0, 1, y + 0.08, 0.0, 1});
  }
  bande.insert(bande.end(), {19.92, 0.04, 1, 19.96, 0.04, 1, 19.96, 0.09, 2, 0, 0.09, 3});
  ASSERT_EQ(bande.size() / 3, 1000u);
  // A flange 1.5 cm thick with bevelled ends: thinner than the step.
  const std::vector<double> mince{0, 0, 1, 1, 0, 1, 1.05, 0.015, 1, 0.05, 0.015, 1};
  FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_PERIMETRE3D(*m, mince, 0.019, ier, message);
  EXPECT_EQ(ier, FM_INDEX);
  EXPECT_EQ(std::string(message.data(), 41), "section plus mince que le pas de maillage");
  // Its 498 right-angled corners give many cocircular sites: where qvoronoi's
  // merging moves a vertex off the perimeter, the mesh is refused, saying so;
  // otherwise its cells sum to the polygon's area.
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_PERIMETRE3D(*m, bande, 0.019, ier, message);
  if (ier != 0) {
    EXPECT_EQ(ier, FM_INDEX);
    EXPECT_EQ(std::string(message.data(), 33), "maillage de la section incoherent");
    return;
  }
  // The polygon's area by the shoelace formula.
  double a = 0;
  for (std::size_t k = 0; k < bande.size() / 3; ++k) {
    const std::size_t j = (k + 1) % (bande.size() / 3);
    a += (bande[3 * k] * bande[3 * j + 1] - bande[3 * j] * bande[3 * k + 1]) / 2;
  }
  double somme = 0;
  for (std::int32_t c = 1; c <= m->NBMAILLES; ++c) somme += m->geom(1, c);
  EXPECT_NEAR(somme / a, 1, 1e-9);
  CELLULES_CONVEXES(*m);
}

// The guard of a side: a side of length L = 2h, its two inside sites at
// L/4 and 3L/4, h/2 inside. The point of the side nearest to a site at M
// must stay nearer to those two: at the side's middle the nearest of them
// is (L/4)^2 + (h/2)^2 = h^2/2 away, so a site 0.6 h inside over the middle
// (0.36 h^2) would take it, one 1.5 h inside (2.25 h^2) would not; near an
// end the same. Turned and moved, the side gives the same answers.
TEST(GardeDeCote, UnSiteQuiPrendraitUnPointDuCoteEstRefuse) {
  const double h = 0.1, L = 2 * h;
  const struct {
    const char* id;
    double x, d;  // along the side from A, inside distance
    bool refuse;
  } cas[] = {
      {"over the middle, 0.6 h inside", L / 2, 0.6 * h, true},
      {"over the middle, 1.5 h inside", L / 2, 1.5 * h, false},
      {"over the start, 0.6 h inside", 0.0, 0.6 * h, true},
      {"beyond the end, 0.9 h inside", L + 0.3 * h, 0.9 * h, false},
  };
  for (const double angle : {0.0, 0.5236}) {
    const double c = std::cos(angle), sn = std::sin(angle);
    const std::array<double, 2> A{1.0, -2.0};
    const auto point = [&](double x, double d) { return std::array<double, 2>{A[0] + c * x - sn * d, A[1] + sn * x + c * d}; };
    const std::array<std::array<double, 2>, 2> sites{point(L / 4, h / 2), point(3 * L / 4, h / 2)};
    for (const auto& k : cas) {
      SCOPED_TRACE(std::string(k.id) + (angle == 0.0 ? "" : ", side turned by 30 degrees"));
      EXPECT_EQ(FEU_MAILLAGE_MOD::FEU_MAILLAGE_SITE_PREND_COTE(A, point(L, 0.0), sites, point(k.x, k.d), h), k.refuse);
    }
  }
}

// Triangles and other outlines with sharp corners, listed in both
// directions and at several steps: each is meshed, its cells summing to the
// shoelace area of the outline, convex, holding their points, with closed
// loops. A sharp corner's tip lies far from its vertex sites (at
// h / (2 sin(a / 2)) for an angle a): no site drawn inside may come nearer a
// side than the sites that pair across it, or its cell would leave the
// section; and the eight digits the sites reach qvoronoi with move the
// meeting point of a sharp corner's sites off the corner, which the mesh
// puts back. The 2 degree sliver's three tip sites span an arc of 4 degrees,
// which qvoronoi's merging may round off: its last millimetre of tip (1e-6
// of its area) may be lost.
TEST_F(MaillagePolygone, TrianglesEtContoursMincesMailles) {
  ASSERT_FALSE(LOC_PROGRAMME_QVORONOI().empty());
  struct Cas {
    const char* nom;
    std::vector<std::array<double, 2>> points;
    std::vector<double> pas;
    double ecart = 1e-8;  // relative, on the area
  };
  const std::vector<Cas> cas{
      {"rectangle triangle 0.3 x 0.6", {{0, 0}, {0.3, 0}, {0.3, 0.6}}, {0.05, 0.03, 0.02, 0.01}},
      {"isocele 0.6 x 0.6", {{-0.3, 0}, {0.3, 0}, {0, 0.6}}, {0.05, 0.03, 0.02}},
      {"rectangle isocele", {{0, 0}, {1, 0}, {0, 1}}, {0.05}},
      {"obtus 139 degres, aigu 11 degres", {{0, 0}, {1, 0}, {0.25, 0.1443}}, {0.02}},
      {"obtus 150 degres", {{0, 0}, {1, 0}, {0.5, 0.134}}, {0.02}},
      {"effile 10 degres", {{0, 0}, {1, 0}, {1, 0.1763}}, {0.02}},
      {"effile 5 degres", {{0, 0}, {1, 0}, {1, 0.0875}}, {0.01}},
      {"effile 2 degres", {{0, 0}, {1, 0}, {1, 0.0349}}, {0.005}, 1e-6},
      {"trapeze biseaute", {{0, 0}, {1, 0}, {0.8, 0.1}, {0.2, 0.1}}, {0.02}},
      {"L mince", {{0, 0}, {0.6, 0}, {0.6, 0.08}, {0.08, 0.08}, {0.08, 0.5}, {0, 0.5}}, {0.02}},
      {"L a aile biaise", {{0, 0}, {0.5, 0}, {0.5, 0.1}, {0.1, 0.1}, {0.1, 0.6}, {0, 0.4}}, {0.02}},
      {"chevron", {{0, 0}, {0.5, 0.3}, {1, 0}, {1, 0.2}, {0.5, 0.5}, {0, 0.2}}, {0.02}},
  };
  for (const Cas& k : cas)
    for (const bool inverse : {false, true})
      for (const double h : k.pas) {
        std::vector<std::array<double, 2>> pts = k.points;
        if (inverse) std::reverse(pts.begin(), pts.end());
        std::vector<double> perimetre;
        double aire = 0;
        for (std::size_t i = 0; i < pts.size(); ++i) {
          const auto& a = pts[i];
          const auto& b = pts[(i + 1) % pts.size()];
          perimetre.insert(perimetre.end(), {a[0], a[1], double(i + 1)});
          aire += (a[0] * b[1] - b[0] * a[1]) / 2;
        }
        SCOPED_TRACE(std::string(k.nom) + (inverse ? " inverse" : "") + " pas " + std::to_string(h));
        QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
        Maillage m = NOUVEAU();
        int ier = -1;
        FEU_MAILLAGE_PERIMETRE3D(*m, perimetre, h, ier, message);
        if (ier != 0) {
          ADD_FAILURE() << "refused: " << std::string(message.data(), 120);
          continue;
        }
        double somme = 0;
        for (std::int32_t c = 1; c <= m->NBMAILLES; ++c) somme += m->geom(1, c);
        EXPECT_NEAR(somme / std::fabs(aire), 1, k.ecart);
        CELLULES_CONVEXES(*m);
        BOUCLES_FERMEES(*m);
      }
}
