// Kernel matrix dump: the records of one bar, as a Fortran free-format and
// (6(E11.4,2X)) write lays them out (checked against gfortran's output).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Noyau_double/SMX_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace fs = std::filesystem;

// Runs in a fresh directory and returns the lines of fort.<unite>.
struct Repertoire {
  fs::path ancien = fs::current_path();
  fs::path rep = fs::temp_directory_path() / ("qor_smx_" + std::to_string(::getpid()));
  Repertoire() {
    fs::remove_all(rep);
    fs::create_directories(rep);
    fs::current_path(rep);
  }
  ~Repertoire() {
    UNITES_MOD::FERMER_TOUT();
    fs::current_path(ancien);
    fs::remove_all(rep);
  }
  std::vector<std::string> lignes(int unite) {
    UNITES_MOD::FERMER(unite);
    std::ifstream f(rep / ("fort." + std::to_string(unite)));
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
  }
};

TEST(SmxDump, PlaneBarUnderItsUserNumber) {
  Repertoire r;
  std::vector<double> mr(27, 0.0);
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) mr[std::size_t(i + 3 * j + 9 * k)] = (k + 1) * 100 + (i + 1) * 10 + j + 1;
  mr[0] = -2.5;
  mr[1] = 0.0;
  const std::vector<int> numeros = {5, 17, 9};
  SMX_MOD::SMX_ECRIRE_TITRE(189, "rigidite locale par bloc (sans KG)");
  SMX_MOD::SMX_ECRIRE_MAT(189, 2, numeros, 3, mr);
  const auto l = r.lignes(189);
  ASSERT_EQ(l.size(), 1u + 1u + 3u * 5u);
  EXPECT_EQ(l[0], " rigidite locale par bloc (sans KG)");
  EXPECT_EQ(l[1], " numero barre          17 ----------------------------------------");
  EXPECT_EQ(l[2], " bloc            1 superieur diagonal");
  EXPECT_EQ(l[3], "-0.2500E+01   0.1120E+03   0.1130E+03");
  EXPECT_EQ(l[4], " 0.0000E+00   0.1220E+03   0.1230E+03");
  EXPECT_EQ(l[6], "  ---------");
  EXPECT_EQ(l[7], " bloc            2 superieur croise");
  EXPECT_EQ(l[8], " 0.2110E+03   0.2120E+03   0.2130E+03");
  EXPECT_EQ(l[12], " bloc            3 inferieur diagonal");
  EXPECT_EQ(l[15], " 0.3310E+03   0.3320E+03   0.3330E+03");
  EXPECT_EQ(l[16], "  ---------");
}

TEST(SmxDump, SpaceBarRowsHoldSixValues) {
  Repertoire r;
  std::vector<double> mr(108, 1.0);
  SMX_MOD::SMX_ECRIRE_MAT(188, 1, std::vector<int>{3}, 6, mr);
  const auto l = r.lignes(188);
  ASSERT_EQ(l.size(), 1u + 3u * 8u);
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(l[std::size_t(2 + 8 * k + i)],
                " 0.1000E+01   0.1000E+01   0.1000E+01   0.1000E+01   0.1000E+01   0.1000E+01");
}

}  // namespace
