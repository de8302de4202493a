// A full kernel zone: every object kind that needs a new area reports 40010,
// keeps its former state and writes nothing past the top of the zone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "ZoneNoyau.hpp"

namespace {

// A plane frame with nodes 1 (0, 0) and 2 (4, 0); support 1 elastic with a
// rotation; bar 1 defined with its nodes; two study points.
struct ZonePleine : ZoneNoyau {
  std::int32_t bouchon = 0, nb_bouchon = 0;

  ZonePleine() : ZoneNoyau(1 << 12) {
    creer(210, 2, 2, 2);
    int ier = -1;
    QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(2, std::vector<double>{4, 0}, ier, KB, WB);
    QOR_G3_APPUIS::QOR_G3_APPUI_CREER_ELASTIQUE(1, 1, std::vector<double>(6, 1.0), ier, KB, WB,
                                               std::vector<double>{0.5, 0.25});
    EXPECT_EQ(ier, 0);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(1, std::vector<int>{1, 2}, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    QOR_G5_POINTS::QOR_G5_FIXER_MAX_POINTS(2, ier, KB);
    EXPECT_EQ(ier, 0);
  }

  // Takes every byte left above the top, zeroed: a write outside its table
  // would show there.
  void remplir() {
    nb_bouchon = (KB.lire(1) - KB.lire(2)) / 4;
    int ier = -1;
    QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(nb_bouchon, bouchon, KB, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(KB.lire(2), KB.lire(1));
  }

  bool bouchon_intact() const {
    for (std::int32_t i = 0; i < nb_bouchon; ++i)
      if (KB.lire(bouchon + i) != 0) return false;
    return true;
  }
};

}  // namespace

TEST(QOR_ZONE_PLEINE, EveryObjectKindReportsTheFullZoneAndKeepsItsState) {
  using namespace QOR_G3_APPUIS;
  using namespace QOR_G4_BARRES;
  using namespace QOR_G5_POINTS;
  struct Cas {
    const char* nom;
    std::function<void(ZonePleine&, int&)> operation;
    std::function<void(ZonePleine&)> etat;
  } cas[] = {
      {"appui rigide neuf",
       [](ZonePleine& z, int& ier) {
         const bool dirs[3] = {true, true, false};
         QOR_G3_APPUI_CREER_RIGIDE(2, 1, dirs, ier, z.KB);
       },
       [](ZonePleine& z) {
         int type = -1, noeud = -1, ier = 0;
         QOR_G3_APPUI_LIRE(2, type, noeud, ier, z.KB);
         EXPECT_EQ(ier, 43030) << "the support stays undefined";
       }},
      {"appui elastique devenu rigide",
       [](ZonePleine& z, int& ier) {
         const bool dirs[3] = {true, true, true};
         QOR_G3_APPUI_CREER_RIGIDE(1, 2, dirs, ier, z.KB);
       },
       [](ZonePleine& z) {
         int type = 0, noeud = 0, ier = -1;
         QOR_G3_APPUI_LIRE(1, type, noeud, ier, z.KB);
         EXPECT_EQ(type, 2000);
         EXPECT_EQ(noeud, 1);
       }},
      {"rotation d'un appui elastique",
       [](ZonePleine& z, int& ier) {
         QOR_G3_APPUI_CREER_ELASTIQUE(1, 1, std::vector<double>(6, 2.0), ier, z.KB, z.WB,
                                      std::vector<double>{9, 9});
       },
       [](ZonePleine& z) {
         std::vector<double> rot(2), demi(6);
         int ier = -1;
         QOR_G3_APPUI_LIRE_ROT(1, rot, ier, z.KB, z.WB);
         EXPECT_EQ(rot, (std::vector<double>{0.5, 0.25})) << "the former rotation is kept";
         QOR_G3_APPUI_LIRE_DEMI_MR(1, demi, ier, z.KB, z.WB);
         EXPECT_EQ(demi, std::vector<double>(6, 2.0)) << "its own area was reused";
       }},
      {"barre neuve",
       [](ZonePleine& z, int& ier) { QOR_G4_BAR_FIXER_MODULES(2, 3e7, 1.2e7, ier, z.KB, z.WB); },
       [](ZonePleine& z) {
         bool actif = true;
         int ier = 0;
         QOR_G4_BAR_ETAT_ACTIVATION(2, actif, ier, z.KB);
         EXPECT_EQ(ier, 44030) << "no record was made";
       }},
      {"excentrement",
       [](ZonePleine& z, int& ier) {
         QOR_G4_BAR_FIXER_TAB_EXC(1, std::vector<double>{0, 0.5, 0, 0}, ier, z.KB, z.WB);
       },
       [](ZonePleine& z) {
         std::vector<double> exc(4, -1.0);
         int ier = -1;
         QOR_G4_BAR_LIRE_TAB_EXC(1, exc, ier, z.KB, z.WB);
         EXPECT_EQ(ier, 0);
         EXPECT_EQ(exc, std::vector<double>(4, 0.0));
       }},
      {"loi de section",
       [](ZonePleine& z, int& ier) {
         QOR_G4_CAR_CONST_FIXER(1, 0.1, 0.08, 0, 0, 0, 1e-3, 0, 0, 0, ier, z.KB, z.WB);
       },
       [](ZonePleine& z) {
         int forme = -1, ier = 0;
         QOR_G4_BAR_FORME(1, forme, ier, z.KB);
         EXPECT_EQ(ier, 44080) << "the bar still has no law";
       }},
      {"tables de points",
       [](ZonePleine& z, int& ier) { QOR_G5_FIXER_MAX_POINTS(50, ier, z.KB); },
       [](ZonePleine& z) {
         int max = -1;
         QOR_G5_LIRE_MAX_POINTS(max, z.KB);
         EXPECT_EQ(max, 2) << "the former tables stay";
       }},
      {"point",
       [](ZonePleine& z, int& ier) { QOR_G5_CREER_POINT(1, 1, 100, 0.5, 402, ier, z.KB, z.WB); },
       [](ZonePleine& z) {
         int barre = -1, type_x = -1, type = -1, ier = -1;
         double x = -1.0;
         QOR_G5_LIRE_POINT(1, barre, type_x, x, type, ier, z.KB, z.WB);
         EXPECT_EQ(ier, 0);
         EXPECT_EQ(type, 0) << "the point stays undefined";
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ZonePleine z;
    z.remplir();
    const std::int32_t sommet = z.sommet();
    int ier = 0;
    c.operation(z, ier);
    EXPECT_EQ(ier, 40010);
    EXPECT_EQ(z.sommet(), sommet);
    EXPECT_TRUE(z.bouchon_intact());
    c.etat(z);
  }
}
