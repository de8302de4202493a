// The VTK file of a section mesh read back by VTK's own XML reader (Debian's
// python3-vtk9): counts, points placed by the origin and the frame, the
// polygons from the facets' start points, the normals and the fields in the
// same cell data; the number form; the unit search and the opening errors.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../Resu/LIRE_VTK.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_MAILLAGE_VTK.hpp"
#include "autres/UNITES_MOD.hpp"

using namespace FEU_MAILLAGE_MOD;
namespace fs = std::filesystem;

namespace {

std::array<char, 256> message;

std::string TEXTE() {
  std::string t(message.begin(), message.end());
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

fs::path REPERTOIRE() {
  const fs::path d = fs::temp_directory_path() / ("qor_vtp_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

using lire_vtk::LIRE;
using lire_vtk::TOUS;

Maillage GRILLE() {
  // Two cells of 0.1 m side beside each other along y, centred: six points.
  Maillage m;
  int ier = -1;
  FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_POUTRE3D(*m, 0.1, 0.2, 0.1, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}

// A working directory, the two-cell mesh, the origin and the identity frame.
class FeuVtp : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(d); }
  const fs::path d = REPERTOIRE();
  Maillage m = GRILLE();
  const std::array<double, 3> O{0, 0, 0};
  const std::array<double, 9> I{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

TEST_F(FeuVtp, ReluParVtk) {
  // The section 100 m and 200 m from the origin, its y along x, its z along
  // y, its normal along z.
  const std::array<double, 3> loin{100, 200, 0};
  const std::array<double, 9> F{0, 0, 1, 1, 0, 0, 0, 1, 0};
  const std::vector<double> T{20.5, 830.25}, S{-1.5, 3.125};
  const fs::path f = d / "poutre.vtp";
  int ier = -1;
  FEU_MAILLAGE_PRINTVTP(*m, loin, F, f.string() + "   ", ier, message, T, std::nullopt, S);
  ASSERT_EQ(ier, 0) << TEXTE();
  const auto lu = LIRE(f);
  ASSERT_EQ(TOUS(lu, "points").at(0).at(0), "6");
  ASSERT_EQ(TOUS(lu, "polys").at(0).at(0), "2");
  const auto points = TOUS(lu, "point");
  ASSERT_EQ(points.size(), 6u);
  for (std::int32_t p = 1; p <= 6; ++p) {
    EXPECT_NEAR(std::stod(points[size_t(p - 1)][0]), 100 + m->sommet(1, p), 1e-5) << p;
    EXPECT_NEAR(std::stod(points[size_t(p - 1)][1]), 200 + m->sommet(2, p), 1e-5) << p;
    EXPECT_EQ(std::stod(points[size_t(p - 1)][2]), 0.0) << p;
  }
  // Each polygon: the start points of its facets, counted from 0.
  const auto polys = TOUS(lu, "poly");
  ASSERT_EQ(polys.size(), 2u);
  for (std::int32_t c = 1; c <= 2; ++c) {
    std::vector<std::string> attendu;
    for (int j = 1; j <= 4; ++j) {
      const std::int32_t e = m->facette(j, c);
      attendu.push_back(std::to_string((e > 0 ? m->extremite(1, e) : m->extremite(2, -e)) - 1));
    }
    EXPECT_EQ(polys[size_t(c - 1)], attendu) << c;
  }
  // The normals and the fields held together.
  EXPECT_EQ(TOUS(lu, "normals").at(0).at(0), "cell_normals");
  EXPECT_EQ(TOUS(lu, "scalars").at(0).at(0), "temperature");
  std::map<std::string, std::vector<std::string>> tableaux;
  for (const auto& a : TOUS(lu, "array")) tableaux[a.at(0)] = {a.begin() + 1, a.end()};
  EXPECT_EQ(tableaux.size(), 3u);
  EXPECT_EQ(tableaux["cell_normals"], (std::vector<std::string>{"3", "0", "0", "1", "0", "0", "1"}));
  EXPECT_EQ(tableaux["temperature"], (std::vector<std::string>{"1", "20.5", "830.25"}));
  EXPECT_EQ(tableaux["sigma_axial"], (std::vector<std::string>{"1", "-1.5", "3.125"}));
  // Ten significant digits and the exponent letter; no field name padded.
  std::ifstream fichier(f);
  const std::string texte((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  // Point 1, the corner (-0.1, -0.05): 99.9 and 199.95 apart from 99.95 and 200.
  EXPECT_NE(texte.find(" 9.990000000E+01 1.999500000E+02 0.000000000E+00"), std::string::npos);
  EXPECT_NE(texte.find(" <Piece NumberOfPoints=\"     6\" NumberOfVerts=\"0\""), std::string::npos);
  EXPECT_EQ(texte.find("Name=\"temperature \""), std::string::npos);
}

TEST_F(FeuVtp, ChampsChoisisEtFichierRemplace) {
  const fs::path f = d / "section.vtp";
  const std::vector<double> Tx{500, 600};
  int ier = -1;
  // A larger file first: the second one replaces it.
  FEU_MAILLAGE_PRINTVTP(*m, O, I, f.string(), ier, message, Tx, Tx, Tx);
  ASSERT_EQ(ier, 0);
  FEU_MAILLAGE_PRINTVTP(*m, O, I, f.string(), ier, message, std::nullopt, Tx);
  ASSERT_EQ(ier, 0);
  auto lu = LIRE(f);
  EXPECT_EQ(TOUS(lu, "scalars").at(0).at(0), "temperature_max");
  EXPECT_EQ(TOUS(lu, "array").size(), 2u);
  // Without a field: the normals alone.
  FEU_MAILLAGE_PRINTVTP(*m, O, I, f.string(), ier, message);
  lu = LIRE(f);
  EXPECT_EQ(TOUS(lu, "scalars").at(0).at(0), "-");
  EXPECT_EQ(TOUS(lu, "array").size(), 1u);
  std::ifstream lignes(f);
  int n = 0;
  for (std::string l; std::getline(lignes, l);) ++n;
  EXPECT_EQ(n, 25);
  // A field shorter than the cells: refused before any file.
  fs::remove(f);
  FEU_MAILLAGE_PRINTVTP(*m, O, I, f.string(), ier, message, std::vector<double>{1.0});
  EXPECT_EQ(ier, 1);
  EXPECT_FALSE(fs::exists(f));
}

TEST_F(FeuVtp, UnitesEtOuverture) {
  int ier = -1;
  FEU_MAILLAGE_PRINTVTP(*m, O, I, (d / "absent" / "x.vtp").string(), ier, message);
  EXPECT_EQ(ier, ENOENT);
  // Every unit from 10 to 42 taken.
  for (int u = 10; u <= 42; ++u) {
    int st = -1;
    UNITES_MOD::OUVRIR_SEQUENTIEL(u, (d / ("u" + std::to_string(u))).string(), UNITES_MOD::ACCES_ECRITURE_NEUVE, st);
    ASSERT_EQ(st, 0);
  }
  const fs::path f = d / "aucune.vtp";
  FEU_MAILLAGE_PRINTVTP(*m, O, I, f.string(), ier, message);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "all file unit opened");
  EXPECT_FALSE(fs::exists(f));
  // One free unit is enough, and it is free again afterwards.
  UNITES_MOD::FERMER(17);
  FEU_MAILLAGE_PRINTVTP(*m, O, I, f.string(), ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(UNITES_MOD::EST_OUVERTE(17));
  for (int u = 10; u <= 42; ++u) UNITES_MOD::FERMER(u);
}

}  // namespace
