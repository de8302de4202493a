// What the decoding state keeps of the drawing mode: every value of the
// drawing rows written by one session and read back by a session made
// after it ends, the names of the output files through CAR; the page
// proportions stay the reading session's own; a state saved before the
// drawing mode held its rows changes nothing; the session alive is the one
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "../BD/BaseTest.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace {

namespace C = QOR_SAV_COMMONS_MOD;
using DS1_SEANCE::Seance;

constexpr int RANGEES_DESSIN[] = {C::RJ_SORTIE_DESSIN,   C::RJ_MODE_DESSIN,  C::RJ_ENVIRONNEMENT_DESSIN,
                                  C::RJ_COULEURS_DESSIN, C::RJ_REGLAGES_DESSIN, C::RJ_CADRE_DESSIN,
                                  C::RJ_VUE_DESSIN,      C::RJ_MENUS_DESSIN, C::RJ_MENUS_DESSIN_TAILLES};

class SauvegardeDessin : public qor_test_bd::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    CAR_MOD::CAR.dimensionner(20000);
    CAR_MOD::CAR.sommet = 100;  // what came before in CAR
  }
  void TearDown() override {
    C::QOR_SAV_RANGEES_PAR_DEFAUT();
    BaseTest::TearDown();
  }
  // The drawing rows through sub-entity 1 of "+j", in their order (sens 0
  // writes, 1 reads); the names to CAR before a write, from it after a read.
  static void TRANSFERER(int sens) {
    int ier = 0;
    if (sens == 0) {
      C::QOR_SAV_TEXTES_VERS_CAR(CAR_MOD::CAR, ier);
      ASSERT_EQ(ier, 0);
    }
    VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
    ASSERT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(2, 1, sens == 0 ? 4 : 3, ier);
    ASSERT_EQ(ier, 0);
    for (const auto& r : C::QOR_SAV_RANGEES())
      if (std::count(std::begin(RANGEES_DESSIN), std::end(RANGEES_DESSIN), r.numero)) {
        ASSERT_TRUE(r.transfert(sens, ier)) << r.numero;
      }
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
    if (sens == 1) C::QOR_SAV_TEXTES_DEPUIS_CAR(CAR_MOD::CAR);
  }
  // Every value the rows keep, none at its start value.
  static void REMPLIR(Seance& s) {
    auto& p = s.postes;
    for (int i = 1; i <= 12; ++i) p.DS1_IWD_IWTRA[std::size_t(i)] *= i % 2 ? -1 : 1;  // rows to rewrite
    p.DS1_IWD_NOM[0] = "lp7";
    p.DS1_IWD_NOM[1] = "impression.ps";
    p.DS1_IWD_NOM[8] = "dessins/pont.ps";
    p.DS1_IWD_NOM[12] = std::string(1024, 'x');
    p.DS1_IPLT = {3, 15};
    p.DS1_ICOUL = {0, 2};
    p.DS1_PRM_IDEV = 2;
    p.DR1_XFENET = {0.25, 0.125};
    s.DESSIN_ACTIF = true;
    s.etendue.MENU = true;
    s.etendue.CLAVIER = true;
    auto& q = s.parametres;
    q.DR1_XMGEXT = {1.5, 2.5};
    q.DR1_XMGINT = {0.75, 0.5};
    q.DR1_XCRTR = {0.25, 0.3};
    q.DR1_YCRTR = {0.35, 0.45};
    q.DS3_XCARMN = {0.15, 0.16};
    q.DS3_YCARMN = {0.2, 0.21};
    q.DS3_XCARMX = {0.3, 0.31};
    q.DS3_YCARMX = {0.4, 0.41};
    q.DS1_MRQ_XTLART = {0.22, 0.23};
    q.DS1_MRQ_XTLNED = {0.17, 0.18};
    q.DS1_MRQ_XTLAPP = {0.42, 0.43};
    q.DS1_MRQ_IMQNED = {2, 3};
    q.DS1_MRQ_IMQAPP = {4, 5};
    q.DS1_MRQ_IMQART = {6, 7};
    q.DS1_CFF_TLEDEF = 1.75;
    for (int i = 1; i <= 256; ++i) {
      q.CHR_IEPCL[std::size_t(i)] = 1 + i % 3;
      q.CHR_ITYCL[std::size_t(i)] = 2 + i % 4;
    }
    q.DR1_ICOUL_CADRE = 9;
    for (int i = 1; i <= 8; ++i) q.DS1_STR_ICOUL[std::size_t(i)] = 20 + i;
    for (int i = 1; i <= 5; ++i) q.DS1_RES_ICOUL[std::size_t(i)] = 30 + i;
    s.barre.DERNIER = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    s.barre.DS1_BOUTONCOULEUR_ACTIF = 13;
    q.DR1_ICOULFOND = 4;
    q.DS1_MNU_HTEXTE = {0, 0.003, 0.0035};
    q.DS1_MNU_IPOLICE = {0, 3, 2};
    q.DS1_MNU_HBOUTON = 0.008;
  }
  static void COMPARER(const Seance& a, const Seance& b) {
    const auto &p = a.postes, &r = b.postes;
    EXPECT_EQ(r.DS1_IWD_IWTRA, p.DS1_IWD_IWTRA);
    EXPECT_EQ(r.DS1_IWD_NOM, p.DS1_IWD_NOM);
    EXPECT_EQ(r.DS1_IPLT, p.DS1_IPLT);
    EXPECT_EQ(r.DS1_ICOUL, p.DS1_ICOUL);
    EXPECT_EQ(r.DS1_PRM_IDEV, p.DS1_PRM_IDEV);
    EXPECT_EQ(r.DR1_XFENET, p.DR1_XFENET);
    EXPECT_EQ(b.DESSIN_ACTIF_RESTAURE, std::optional<bool>(a.DESSIN_ACTIF));
    EXPECT_EQ(b.etendue.MENU, a.etendue.MENU);
    EXPECT_EQ(b.etendue.CLAVIER, a.etendue.CLAVIER);
    const auto &q = a.parametres, &t = b.parametres;
    EXPECT_EQ(t.DR1_XMGEXT, q.DR1_XMGEXT);
    EXPECT_EQ(t.DR1_XMGINT, q.DR1_XMGINT);
    EXPECT_EQ(t.DR1_XCRTR, q.DR1_XCRTR);
    EXPECT_EQ(t.DR1_YCRTR, q.DR1_YCRTR);
    EXPECT_EQ(t.DS3_XCARMN, q.DS3_XCARMN);
    EXPECT_EQ(t.DS3_YCARMN, q.DS3_YCARMN);
    EXPECT_EQ(t.DS3_XCARMX, q.DS3_XCARMX);
    EXPECT_EQ(t.DS3_YCARMX, q.DS3_YCARMX);
    EXPECT_EQ(t.DS1_MRQ_XTLART, q.DS1_MRQ_XTLART);
    EXPECT_EQ(t.DS1_MRQ_XTLNED, q.DS1_MRQ_XTLNED);
    EXPECT_EQ(t.DS1_MRQ_XTLAPP, q.DS1_MRQ_XTLAPP);
    EXPECT_EQ(t.DS1_MRQ_IMQNED, q.DS1_MRQ_IMQNED);
    EXPECT_EQ(t.DS1_MRQ_IMQAPP, q.DS1_MRQ_IMQAPP);
    EXPECT_EQ(t.DS1_MRQ_IMQART, q.DS1_MRQ_IMQART);
    EXPECT_EQ(t.DS1_CFF_TLEDEF, q.DS1_CFF_TLEDEF);
    EXPECT_EQ(t.CHR_IEPCL, q.CHR_IEPCL);
    EXPECT_EQ(t.CHR_ITYCL, q.CHR_ITYCL);
    EXPECT_EQ(t.DR1_ICOUL_CADRE, q.DR1_ICOUL_CADRE);
    EXPECT_EQ(t.DS1_STR_ICOUL, q.DS1_STR_ICOUL);
    EXPECT_EQ(t.DS1_RES_ICOUL, q.DS1_RES_ICOUL);
    const auto &m = a.barre.DERNIER, &n = b.barre.DERNIER;
    EXPECT_EQ((std::array{n.fichier, n.numeros, n.zoom, n.affichage, n.immediat, n.differe, n.outils, n.cable,
                          n.phasage, n.aide, n.cas, n.contrg}),
              (std::array{m.fichier, m.numeros, m.zoom, m.affichage, m.immediat, m.differe, m.outils, m.cable,
                          m.phasage, m.aide, m.cas, m.contrg}));
    EXPECT_EQ(b.barre.DS1_BOUTONCOULEUR_ACTIF, a.barre.DS1_BOUTONCOULEUR_ACTIF);
    EXPECT_EQ(t.DR1_ICOULFOND, q.DR1_ICOULFOND);
    EXPECT_EQ(t.DS1_MNU_HTEXTE, q.DS1_MNU_HTEXTE);
    EXPECT_EQ(t.DS1_MNU_IPOLICE, q.DS1_MNU_IPOLICE);
    EXPECT_EQ(t.DS1_MNU_HBOUTON, q.DS1_MNU_HBOUTON);
  }
};

// Written by one session, read by a session made after it ended: every
// value equal, the longest name whole; the page proportions are the
// reader's own; the reader's drawing mode stays closed (the flag read back
// is only noted).
TEST_F(SauvegardeDessin, ChaqueValeurRevientDansUneSeanceNouvelle) {
  Seance attendu;  // the values written, to compare with
  REMPLIR(attendu);
  {
    Seance ecrivain;
    REMPLIR(ecrivain);
    TRANSFERER(0);
  }
  Seance lecteur;  // made after the writer ended, as in a program that reopens the project
  lecteur.postes.DS1_PRM_IPAGE = 2;
  TRANSFERER(1);
  COMPARER(attendu, lecteur);
  EXPECT_EQ(lecteur.postes.DS1_PRM_IPAGE, 2);
  EXPECT_FALSE(lecteur.DESSIN_ACTIF);
  // The names lie where the save put them in CAR, above what was there.
  EXPECT_GT(lecteur.postes.DS1_IWD_L1DSC[8], 100);
}

// A state saved by a program without the drawing rows (a version before
// them: the slot size stored as 0) leaves the session as it is, and brings
// no open flag.
TEST_F(SauvegardeDessin, UnEtatSansLesRangeesDuDessinLaisseLaSeance) {
  TRANSFERER(0);  // no session: the rows of a program without the drawing mode
  Seance s, avant;
  REMPLIR(s);
  REMPLIR(avant);
  TRANSFERER(1);
  EXPECT_FALSE(s.DESSIN_ACTIF_RESTAURE.has_value());
  s.DESSIN_ACTIF_RESTAURE = avant.DESSIN_ACTIF;
  COMPARER(avant, s);
}

// The session alive is the one written: a session made and ended inside
// another gives the rows back to it; the names saved again keep their
// places in CAR (a second save takes no more room).
TEST_F(SauvegardeDessin, LaSeanceVivanteEstCelleQuiEstEcrite) {
  Seance s;
  REMPLIR(s);
  { Seance autre; }
  TRANSFERER(0);
  const std::int32_t sommet = CAR_MOD::CAR.sommet;
  TRANSFERER(0);
  EXPECT_EQ(CAR_MOD::CAR.sommet, sommet);
  Seance lue;
  TRANSFERER(1);
  COMPARER(s, lue);
}

}  // namespace

// The units of a stored table are not taken: a state that names others (a
// damaged file) leaves the program's units, with their rewrite marks.
TEST_F(SauvegardeDessin, LesUnitesRestentCellesDuProgramme) {
  {
    Seance s;
    REMPLIR(s);
    s.postes.DS1_IWD_IWCNX = 61;
    for (int i = 1; i <= 12; ++i) s.postes.DS1_IWD_IWTRA[std::size_t(i)] = i % 2 ? -5 : 62;
    TRANSFERER(0);
  }
  Seance lue;
  lue.postes.DS1_IWD_IWTRA[12] = 80;  // an own unit for row 12
  TRANSFERER(1);
  EXPECT_EQ(lue.postes.DS1_IWD_IWCNX, 68);
  EXPECT_EQ(lue.postes.DS1_IWD_IWTRA, (std::array<int, 13>{0, -69, 70, -71, 72, -73, 74, -75, 76, -77, 78, -79, 80}));
}
