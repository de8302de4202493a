// The kernel's echo-attribute query of an input request: the options word,
// the colours of the echo components, the digital display's position, the
// locator's fixed rectangle, the valuator's bar and reference, the frame
// margin and the record's strings in the echo layout record, from the
// entry's record and the prompt and echo type, by the rules of each class.
#include <array>
#include <string>
#include <vector>

#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace GKSENINI_MOD;
using qor_test_gks::Noyau;

struct Enreg {
  std::vector<int> ia;
  std::vector<float> ra;
  std::vector<std::string> s;
};

std::vector<GKSPUP_MOD::Ligne> LIGNES(const Enreg& c, int& ldr) {
  std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(10);
  std::vector<int> lg;
  for (const auto& x : c.s) lg.push_back(int(x.size()));
  int erreur = 0;
  ldr = 0;
  if (c.ia.empty() && c.ra.empty() && c.s.empty()) return l;
  GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(int(c.ia.size()), c.ia.data(), int(c.ra.size()), c.ra.data(),
                                           int(c.s.size()), lg.data(), c.s.data(), 10, erreur, ldr, l.data());
  EXPECT_EQ(erreur, 0);
  return l;
}

// Workstation 1 on the raster journal, viewport 0..0.2 x 0..0.15 m.
class AttributsEchoEntree : public Noyau {
 protected:
  void SetUp() override {
    Noyau::SetUp();
    ouvrir(1, qor_test_gks::TRAME, false);
    poste_ = GKSPOST_MOD::GKSX_POST_F_NUM_POSTE(1);
    GKSNCOOR_MOD::GKSX_NCOOR_G.POSTE_COURANT = poste_;
    GKSX_ENINI_P_INSTALLER();
  }
  // The kernel's query for an entry of the class carrying the record.
  AttributsEcho demander(int classe, int type, const Enreg& r, std::array<int, 13>& couleurs) {
    int entree = 0;
    GKSX_ENINI_P_RESERVE_ENTREE(classe, poste_, 1, entree);
    EXPECT_GT(entree, 0);
    int ldr = 0;
    const auto l = LIGNES(r, ldr);
    const GKSPUP_MOD::Ligne* d = ldr > 0 ? l.data() : nullptr;
    switch (classe) {
      case POINT: GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_POINT(entree, 1, 0, 0, ldr, d); break;
      case LIGNE: {
        const float x0 = 0, y0 = 0;
        GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_LIGNE(entree, 1, 1, &x0, &y0, 64, ldr, d);
        break;
      }
      case VALEUR: GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_VALEUR(entree, 5, 2, 9, ldr, d); break;
      case CHOIX: GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(entree, 1, 1, 1042, ldr, d); break;
      case TEXTE: GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_TEXTE(entree, 3, "Arc", 80, 1, 1042, ldr, d); break;
      default: break;
    }
    auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
    a.NUM_ENTREE = entree;
    a.CLASSE = classe;
    a.TYPE_ECHO = type;
    a.ZONE_ECHO = {0.01f, 0.05f, 0.02f, 0.04f};
    GKSENTREE_MOD::GKSX_ENINI_P_QL_ATTRIBUT_ENTREE(classe, a, couleurs);
    return GKSX_ENINI_G_ECHO;
  }
  // The query from colours all 99, checked for the options word, the colours
  // (entry 0 and 12 keep the 99), the digital display's position when on
  // and the frame margin.
  AttributsEcho verifier(int classe, const char* quoi, int type, const Enreg& r, int options,
                         std::array<int, 13> attendu, std::array<float, 2> position) {
    std::array<int, 13> couleurs;
    couleurs.fill(99);
    const AttributsEcho e = demander(classe, type, r, couleurs);
    attendu[12] = 99;
    EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_G.OPTIONS, options) << quoi;
    EXPECT_EQ(couleurs, attendu) << quoi;
    if (couleurs[6] >= 0) {
      EXPECT_FLOAT_EQ(e.POSITION_DIGITAL[0], position[0]) << quoi;
      EXPECT_FLOAT_EQ(e.POSITION_DIGITAL[1], position[1]) << quoi;
    }
    EXPECT_FLOAT_EQ(GKSATREN_MOD::GKSX_ATREN_G.MARGE_CADRE, 0.0024f) << quoi;
    return e;
  }
  int poste_ = 0;
};

std::array<int, 13> COULEURS(std::vector<std::pair<int, int>> allumees, int reste = -1) {
  std::array<int, 13> c{};
  c.fill(reste);
  c[0] = 99;
  for (auto [k, v] : allumees) c[std::size_t(k)] = v;
  return c;
}

TEST_F(AttributsEchoEntree, LeLocalisateurSuitSonTypeDEcho) {
  struct Cas {
    const char* quoi;
    int type;
    Enreg r;
    int options;
    std::array<int, 13> couleurs;  // entry 0 and 12 keep the 99 put in
    std::array<float, 2> position, rectangle;
  };
  const std::vector<Cas> cas = {
      {"-100: tout l'enregistrement",
       -100,
       {{0x21, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0.05f, 0.1f, 0.02f, 0.03f}, {}},
       0x21,
       COULEURS({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}),
       {0.05f, 0.1f},
       {0.02f, 0.03f}},
      {"-4: la composante 4 de la couleur de l'enregistrement", -4, {{5, 9}, {}, {}}, 5, COULEURS({{4, 9}}), {},
       {0.01f, 0.006f}},
      {"-8 sans couleur: 12", -8, {{3}, {0.07f, 0.08f}, {}}, 3, COULEURS({{8, 12}}), {}, {0.07f, 0.08f}},
      {"6: l'affichage numerique au coin haut gauche de la cloture", 6, {}, 0, COULEURS({{6, 0}}), {0, 0.15f},
       {0.01f, 0.006f}},
  };
  for (const Cas& c : cas) {
    const AttributsEcho e = verifier(POINT, c.quoi, c.type, c.r, c.options, c.couleurs, c.position);
    EXPECT_FLOAT_EQ(e.TAILLE_RECTANGLE[0], c.rectangle[0]) << c.quoi;
    EXPECT_FLOAT_EQ(e.TAILLE_RECTANGLE[1], c.rectangle[1]) << c.quoi;
  }
  // -90: the options word alone, the rest as it was.
  GKSATREN_MOD::GKSX_ATREN_G.MARGE_CADRE = 0.5f;
  std::array<int, 13> couleurs;
  couleurs.fill(99);
  demander(POINT, -90, {{7, 1, 2}, {}, {}}, couleurs);
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_G.OPTIONS, 0);
  EXPECT_EQ(couleurs[1], 99);
  EXPECT_FLOAT_EQ(GKSATREN_MOD::GKSX_ATREN_G.MARGE_CADRE, 0.5f);
}

// Stroke: components 1..4 on in colours 7, 8, 4, 9, the rest off, then by
// echo type: 3 adds component 5 in 11, 2 the digital display (colour 0, at
// the viewport's left and top edges, 0 and 0.15 m). Type -1 with integers
// (3, 1, 2, 3, 4, 5, 6): options 3, COUL(1..6) := 1..6, then COUL(5) :=
// TI(7) = 6, COUL(4) := TI(6) = 5, COUL(3) := TI(5) = 4, COUL(2) := TI(4)
// = 3, COUL(1) := TI(3) = 2, so (2, 3, 4, 5, 6, 6), and the display on.
// The first integer is the edit position in every case.
TEST_F(AttributsEchoEntree, LaLigneColoreSesComposantesParTypeDEcho) {
  struct Cas {
    const char* quoi;
    int type;
    Enreg r;
    int options, edition;
    std::array<int, 13> couleurs;  // entry 0 and 12 keep the 99 put in
  };
  const std::vector<Cas> cas = {
      {"2: l'affichage numerique", 2, {{5}, {}, {}}, 0, 5, COULEURS({{1, 7}, {2, 8}, {3, 4}, {4, 9}, {6, 0}})},
      {"3: la composante 5", 3, {{4}, {}, {}}, 0, 4, COULEURS({{1, 7}, {2, 8}, {3, 4}, {4, 9}, {5, 11}})},
      {"-1: les couleurs de l'enregistrement",
       -1,
       {{3, 1, 2, 3, 4, 5, 6}, {}, {}},
       3,
       3,
       COULEURS({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 6}})},
  };
  for (const Cas& c : cas) {
    const AttributsEcho e = verifier(LIGNE, c.quoi, c.type, c.r, c.options, c.couleurs, {0.0f, 0.15f});
    EXPECT_EQ(e.POSITION_EDITION, c.edition) << c.quoi;
  }
}

// Valuator: the second integer 3842 = 15 x 256 + 2 colours components 5
// (2) and 6 (15) when there is no third; without reals the bar is the echo
// area (0.04 x 0.02) and the reference the low limit.
TEST_F(AttributsEchoEntree, LaValeurTireSesCouleursEtSaBarre) {
  std::array<int, 13> couleurs;
  couleurs.fill(99);
  AttributsEcho e = demander(VALEUR, 1, {{3, 3842}, {}, {}}, couleurs);
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_G.OPTIONS, 3);
  EXPECT_EQ(couleurs[1], 3842);
  EXPECT_EQ(couleurs[5], 2);
  EXPECT_EQ(couleurs[6], 15);
  EXPECT_EQ(couleurs[2], 99);
  EXPECT_NEAR(e.TAILLE_BARRE[0], 0.04f, 1e-7f);
  EXPECT_NEAR(e.TAILLE_BARRE[1], 0.02f, 1e-7f);
  EXPECT_FLOAT_EQ(e.REFERENCE, 2);
  e = demander(VALEUR, 1, {{0, 1, 258}, {0.1f, 0.01f, 4.5f}, {}}, couleurs);
  EXPECT_EQ(couleurs[5], 2);
  EXPECT_EQ(couleurs[6], 1);
  EXPECT_FLOAT_EQ(e.TAILLE_BARRE[0], 0.1f);
  EXPECT_FLOAT_EQ(e.REFERENCE, 4.5f);
}

// Choice: the entry mode as options word once the record has an integer;
// its colour the second; its strings located in the line buffer.
TEST_F(AttributsEchoEntree, LeChoixDonneSonModeEtSesArticles) {
  std::array<int, 13> couleurs;
  couleurs.fill(99);
  demander(CHOIX, 3, {{1042, 3852}, {}, {"Poutre", "Arc"}}, couleurs);
  const auto& r = GKSATREN_MOD::GKSX_ATREN_G;
  EXPECT_EQ(r.OPTIONS, 1042);
  EXPECT_EQ(couleurs[1], 3852);
  ASSERT_EQ(r.NB_CHAMP, 2);
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_CHAMP(1), "Poutre");
  EXPECT_EQ(GKSATREN_MOD::GKSX_ATREN_CHAMP(2), "Arc");
  // Strings only: no integer, options word and colour 0.
  demander(CHOIX, 3, {{}, {}, {"Dalle"}}, couleurs);
  EXPECT_EQ(r.OPTIONS, 0);
  EXPECT_EQ(couleurs[1], 0);
}

// String: the entry mode and the second integer's colour as for the choice;
// with echo type -90 only the buffer size, so options word, colours and
// frame margin keep what the caller put in.
TEST_F(AttributsEchoEntree, LeTexteSansInteractionNeRendQueSonTampon) {
  auto& r = GKSATREN_MOD::GKSX_ATREN_G;
  std::array<int, 13> couleurs;
  couleurs.fill(99);
  demander(TEXTE, 1, {{7, 3852}, {}, {"Titre"}}, couleurs);
  EXPECT_EQ(r.OPTIONS, 1042);
  EXPECT_EQ(couleurs[1], 3852);
  couleurs.fill(99);
  r.OPTIONS = 5;
  r.MARGE_CADRE = 0.5f;
  demander(TEXTE, -90, {{7, 3852}, {}, {"Titre"}}, couleurs);
  EXPECT_EQ(r.OPTIONS, 5);
  EXPECT_EQ(couleurs[1], 99);
  EXPECT_FLOAT_EQ(r.MARGE_CADRE, 0.5f);
}

}  // namespace
