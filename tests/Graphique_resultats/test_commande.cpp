// The result drawing command's rules: the drawing item code of each drawing
// kind, the scale classes, and the message and remembered status of each
// reading failure.
#include <gtest/gtest.h>

#include <string>

#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_DESSIN_RESULTATS_MOD.hpp"
#include "Graphique/DS1_LECTURE_RESULTATS_MOD.hpp"

namespace {

namespace D = DS1_DESSIN_RESULTATS_MOD;
namespace LR = DS1_LECTURE_RESULTATS_MOD;

}  // namespace

// Plane frame (NDIM 2, NDL 3): 0, efforts 1-3, stresses 4-5, displacements
// 6-8, pressures 9-10; space frame 0, 1-6, 7-10, 11-16, 17-20; generalised
// stress n at 20 + n, its number truncated, at least 1 and at most 262144.
TEST(CommandeDessin, DrawingItemCodes) {
  const struct {
    int genre, c3, c4, c7;
    double x2;
    int ndim, code;
    bool ok;
  } cas[] = {
      {D::GENRE_DEFORMEE, 0, 0, 0, 0, 2, 0, true},     {D::GENRE_DEFORMEE, 2, 0, 0, 0, 2, 7, true},
      {D::GENRE_DEFORMEE, 3, 0, 0, 0, 2, 8, true},     {D::GENRE_DEFORMEE, 6, 0, 0, 0, 3, 16, true},
      {D::GENRE_EFFORT, 3, 0, 0, 0, 2, 3, true},       {D::GENRE_EFFORT, 6, 0, 0, 0, 3, 6, true},
      {D::GENRE_CONTRAINTE, 2, 0, 0, 0, 2, 4, true},   {D::GENRE_CONTRAINTE, 0, 2, 0, 0, 2, 5, true},
      {D::GENRE_CONTRAINTE, 0, 0, 1, 0, 3, 7, true},   {D::GENRE_CONTRAINTE, 0, 0, 4, 0, 3, 10, true},
      {D::GENRE_CONTRAINTE, 2, 0, 0, 0, 3, 8, false},  {D::GENRE_PRESSION, 1, 0, 0, 0, 2, 9, true},
      {D::GENRE_PRESSION, 4, 0, 0, 0, 3, 20, true},    {D::GENRE_CONTR_G, 0, 0, 0, 2.9, 2, 22, true},
      {D::GENRE_CONTR_G, 0, 0, 0, 0.0, 3, 21, true},   {D::GENRE_CONTR_G, 0, 0, 0, -4.0, 2, 21, true},
      // Beyond the largest definition number (262144, refused by the command
      // before) the code stays an integer, never 2^31 - 1 + 20.
      {D::GENRE_CONTR_G, 0, 0, 0, 2147483647.0, 2, 262164, true},
      {D::GENRE_CONTR_G, 0, 0, 0, 1e300, 3, 262164, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << "kind " << c.genre << " c3 " << c.c3 << " ndim " << c.ndim);
    int code = -1;
    EXPECT_EQ(D::DS1_CODE_DESSIN(c.genre, {c.c3, c.c4, c.c7, c.x2}, c.ndim, 3 * c.ndim - 3, code), c.ok);
    if (c.ok) {
      EXPECT_EQ(code, c.code);
    }
  }
}

// The classes by quantity: deformed shape and translations 1, normal force
// 2, shears 3, torsion 4, moments 5, stresses 6, rotations 7, pressures 8 to
// 10, generalised stresses 11; plane codes 11-20 do not occur (0).
TEST(CommandeDessin, ScaleClassesGroupTheQuantities) {
  const int plan[] = {1, 2, 3, 5, 6, 6, 1, 1, 7, 8, 9};
  for (int code = 0; code <= 10; ++code) EXPECT_EQ(D::DS1_CLASSE_COEFF(code, 2), plan[code]) << code;
  for (int code = 11; code <= 20; ++code) EXPECT_EQ(D::DS1_CLASSE_COEFF(code, 2), 0) << code;
  // Space frame: N, Ty, Tz, Mx, My, Mz; four stresses; ux, uy, uz, rx, ry,
  // rz; three pressure classes.
  const int espace[] = {1, 2, 3, 3, 4, 5, 5, 6, 6, 6, 6, 1, 1, 1, 7, 7, 7, 8, 9, 9, 10};
  for (int code = 0; code <= 20; ++code) EXPECT_EQ(D::DS1_CLASSE_COEFF(code, 3), espace[code]) << code;
  for (int ndim : {2, 3}) {
    EXPECT_EQ(D::DS1_CLASSE_COEFF(21, ndim), 11);
    EXPECT_EQ(D::DS1_CLASSE_COEFF(57, ndim), 11);
  }
}

// Each failure's message: its first line, whether it is an error, and the
// status the command remembers.
TEST(CommandeDessin, ReadingFailuresAreReported) {
  const struct {
    int statut, famille;
    std::int32_t num;
    const char* texte;
    bool erreur;
    int retenu;
  } cas[] = {
      {LR::LEC_NON_STOCKE, 1, 7, "erreur : graphique, verifier les donnees demandees", true, 0},
      {LR::LEC_MEMOIRE, 1, 1, "erreur : espace memoire insuffisant (zone : secondaire)", true, 1},
      {LR::LEC_ECHEC_BD, 11, 1, "erreur : lecture dans la base de donnees", true, 2},
      {LR::LEC_TYPE_PB, 1, 1, "erreur : incompatibilite entre la geometrie et les resultats en base de donnees", true,
       5},
      {LR::LEC_NUMS_BARRES, 1, 1, "erreur : incompatibilite entre la geometrie et les resultats", true, 10},
      {LR::LEC_HORS_TABLE, 11, 9, "erreur : graphique, verifier les donnees demandees", true, 15},
      {LR::LEC_ABSENT, 11, 3, "attention : les resultats mode propre :         3 ne sont pas en base de donnees", false,
       16},
      {LR::LEC_EXISTENCE, 2, 4, "attention : les resultats combinaison :         4 ne sont pas en base de donnees",
       false, 12},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.statut);
    QORERR_MOD::QORERR_RAZ_COMPTEURS();
    ::testing::internal::CaptureStdout();
    const int retenu = D::DS1_SIGNALER_LECTURE(c.statut, c.famille, c.num);
    const std::string sortie = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(retenu, c.retenu);
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS_PASSE(), c.erreur ? 1 : 0) << sortie;
  }
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(D::DS1_SIGNALER_LECTURE(0, 1, 1), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}
