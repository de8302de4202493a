// The decoding state "+j": complete save and restore, and the preparation of
// a run from its first group.
#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"

#include <gtest/gtest.h>

#include "BD/BD_NUM_MOD.hpp"
#include "BD/PRJ_PROJET_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "BaseTest.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "NoyauEssai.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

using namespace QOR_SAV_BD_COMPLET_MOD;
namespace M = MDL_MODELE_MOD;
namespace C = QOR_SAV_COMMONS_MOD;

namespace {

constexpr std::int64_t MOTS = 1 << 15;

class EtatDecodage : public qor_test_bd::BaseTest {
 protected:
  VUES::BlocTravail bloc{MOTS};

  void SetUp() override {
    BaseTest::SetUp();
    QOR_PARAMETRES_MOD::QOR_PARAMETRES_DEFAUTS();
    PRJ_PROJET_MOD::PRJ_POS_NOM_COURANT = 0;
    PRJ_PROJET_MOD::PRJ_LG_NOM_COURANT = 0;
    C::SAV_NOM_ERREUR = {};
    C::SAV_NOM_LISTING = {};
    CAR_MOD::CAR.dimensionner(20000);
    GST_GESTION_EDITION::GST_INITIALISER();  // no titles left by other tests
    PREPARER_BLOC(bloc, 999);
    const auto n = qor_test_bd::NOYAU_DANS_BLOC(bloc, true);
    qor_test_bd::STRUCTURE_EXEMPLE(n.WB, n.KB, 210);
  }
  void TearDown() override {
    M::MDL_MODELE_REINITIALISER();
    QOR_SAV_COMMONS_MOD::QOR_SAV_RANGEES_PAR_DEFAUT();
    BaseTest::TearDown();
  }
  // The kernel held in a block, read back through its facade.
  static qor_test_bd::Image IMAGE(VUES::BlocTravail& b) {
    const auto n = qor_test_bd::NOYAU_DANS_BLOC(b, false);
    return qor_test_bd::LIRE_NOYAU(n.WB, n.KB);
  }
  // The whole block as one stack at KA(1), the reader's tables, a zone of
  // 1001 integers holding a pattern (an odd top), the computation origins at
  // the top.
  // Returns the index in KA of the pattern.
  static std::int32_t PREPARER_BLOC(VUES::BlocTravail& b, int graine) {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(b.nb_octets()), 2, b.KA(), ier);
    DEC_LECTEUR_MOD::ParamLecteur p;
    p.lg_ligne = 100;
    p.nb_max_niveaux = 4;
    p.capacite_liste = 10;
    p.lg_liste_externe = 10;
    p.nb_max_variables = 8;
    p.lg_max_texte = 50;
    p.lg_max_mot = 16;
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, b.VA(), b.KA(), ier);
    EXPECT_EQ(ier, 0);
    std::int32_t i0 = 0;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_RESERVE, 1001, VAKA_MOD::GENRE_ENTIER, i0, b.VA(), b.KA(), ier);
    for (int i = 0; i < 1001; ++i) b.KA()(i0 + i) = graine + i;
    auto& o = C::QOR_ORIGINES_CALCUL;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_REEL, o.reel, b.VA(), b.KA(), ier);
    o.reel_noyau = o.reel;
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_ENTIER, o.entier_noyau, b.VA(), b.KA(), ier);
    VAKA_MOD::VAKA_ALLOCATION(VAKA_MOD::MODE_INDICE, 0, VAKA_MOD::GENRE_OCTET, o.octet_noyau, b.VA(), b.KA(), ier);
    return i0;
  }
  // Module data of several owners, with recognisable values.
  void DONNEES_MODULE() {
    auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
    e.dernier_nombre = 2.5;
    e.compteur_jetons = 77;
    e.type = DEC_MOD::JETON_MOT;
    e.code = 97;
    e.nb_liste = 3;
    e.nb_niveaux = 3;
    e.nb_var = 5;
    C::QOR_SAV_VARIANTE_EXEC = 2;
    C::QOR_SAV_GENRE_EXEC = 4;
    M::MDL_OPTIONS_CALCUL[5] = 16;
    M::MDL_MODE_ACTIVATION = 1;
    PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = true;
    PRJ_PROJET_MOD::PRJ_FIN_AUTORISEE = false;
    int ier = 0;
    PRJ_PROJET_MOD::PRJ_FIXER_NOM_COURANT("pont", ier);
    CAR_MOD::CAR.ecrire(CAR_MOD::CAR.sommet + 1, "xyz");
    CAR_MOD::CAR.sommet += 3;
  }
  void OUBLIER() {
    DEC_MOD::DEC_ETAT_LECTEUR = {};
    C::QOR_SAV_VARIANTE_EXEC = 0;
    C::QOR_SAV_GENRE_EXEC = 0;
    C::QOR_ORIGINES_CALCUL = {};
    M::MDL_MODELE_REINITIALISER();
    PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = false;
    PRJ_PROJET_MOD::PRJ_FIN_AUTORISEE = true;
    PRJ_PROJET_MOD::PRJ_LG_NOM_COURANT = 0;
    PRJ_PROJET_MOD::PRJ_POS_NOM_COURANT = 0;
    CAR_MOD::CAR.dimensionner(20000);
  }
};

}  // namespace

TEST_F(EtatDecodage, RoundTripBringsBackModuleDataBlockCharactersAndStructure) {
  DONNEES_MODULE();
  const std::int32_t origine_var_k = DEC_MOD::DEC_ETAT_LECTEUR.origine_var_k;
  const std::string car_avant(CAR_MOD::CAR.texte(1, CAR_MOD::CAR.sommet));
  const std::int32_t sommet_car = CAR_MOD::CAR.sommet;
  std::int32_t taille = 0, T = 0, haut = 0, util = 0;
  int ier = -1;
  VAKA_MOD::VAKA_INFORMATIONS(taille, T, haut, util, bloc.KA(), ier);
  const auto origines = C::QOR_ORIGINES_CALCUL;
  std::vector<double> mots(std::size_t(T / 8 + 1));
  bloc.VA().copier_vers(1, std::int64_t(mots.size()), mots.data());
  const auto reference = IMAGE(bloc);

  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);

  // A run overwrites everything.
  OUBLIER();
  C::QOR_ORIGINES_CALCUL = origines;
  VUES::BlocTravail vierge{MOTS};
  const std::int32_t motif = PREPARER_BLOC(vierge, -50);
  ASSERT_NE(int(vierge.KA()(motif)), int(bloc.KA()(motif)));
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(vierge.nb_octets()), 2, vierge.KA(), ier);

  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(3, CAR_MOD::CAR, vierge.VA(), vierge.VA(), vierge.KA(), ier);
  ASSERT_EQ(ier, 0);
  std::vector<double> relus(mots.size());
  vierge.VA().copier_vers(1, std::int64_t(relus.size()), relus.data());
  // Bytes 1..T come back; the word after them is the new kernel zone's header.
  EXPECT_EQ(0, std::memcmp(relus.data(), mots.data(), std::size_t(T)));
  EXPECT_EQ(CAR_MOD::CAR.sommet, sommet_car);
  EXPECT_EQ(std::string(CAR_MOD::CAR.texte(1, sommet_car)), car_avant);
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  EXPECT_EQ(e.dernier_nombre, 2.5);
  EXPECT_EQ(e.compteur_jetons, 77);
  EXPECT_EQ(e.code, 97);
  EXPECT_EQ(e.nb_niveaux, 3);
  EXPECT_EQ(e.origine_var_k, origine_var_k);
  EXPECT_EQ(C::QOR_SAV_VARIANTE_EXEC, 2);
  EXPECT_EQ(C::QOR_SAV_GENRE_EXEC, 4);
  EXPECT_EQ(M::MDL_DIMENSIONS_STRUCTURE.nb_barres, 3);
  EXPECT_EQ(M::MDL_DIMENSIONS_STRUCTURE.type_pb, 210);
  EXPECT_EQ(M::MDL_OPTIONS_CALCUL[5], 16);
  EXPECT_EQ(M::MDL_MODE_ACTIVATION, 1);
  EXPECT_TRUE(PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES);
  EXPECT_FALSE(PRJ_PROJET_MOD::PRJ_FIN_AUTORISEE);
  EXPECT_EQ(PRJ_PROJET_MOD::PRJ_NOM_COURANT(), "pont");
  EXPECT_EQ(C::QOR_ORIGINES_CALCUL.octet_noyau, origines.octet_noyau);
  // The kernel zone is a stack set up afresh above the saved block, holding
  // the structure read back into a kernel of the maximum sizes.
  std::int32_t tk = 0, sk = 0, hk = 0, uk = 0;
  VAKA_MOD::VAKA_INFORMATIONS(tk, sk, hk, uk, vierge.KA().depuis(origines.entier_noyau), ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(tk, std::int32_t(vierge.nb_octets()) - origines.octet_noyau + 1);
  EXPECT_GT(sk, 24);
  const auto image = IMAGE(vierge);
  EXPECT_EQ(image.nmax_n, 10);
  EXPECT_EQ(image.noeuds, reference.noeuds);
  EXPECT_EQ(image.barres, reference.barres);
  EXPECT_EQ(image.caras, reference.caras);
}

TEST_F(EtatDecodage, BlockImageHoldsThePartialLastWord) {
  int ier = 0;
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  // Top: 24 + the reader's tables (504 bytes) + 1001 x 4 rounded to 8 = 4536
  // bytes, a multiple of 8; the image
  // holds T / 8 + 1 reals, then C and the characters.
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 3, "+j", ier);
  VLD_OUVERTURE_S_ENTITE(3, 2, 3, ier);
  std::int32_t T = 0, nc = -1;
  VLD_MODULE::GEN_TRANSFERT(T, ier);
  EXPECT_EQ(T, 4536);
  VLD_MODULE::VELD_SAUT_LECTURE(3, T / 8 + 1, ier);
  VLD_MODULE::GEN_TRANSFERT(nc, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nc, CAR_MOD::CAR.sommet);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(3, ier);
}

TEST_F(EtatDecodage, SmallerBlockIsRefusedAndTheStructureIsNotRead) {
  int ier = 0;
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  PRS_MOD::PRS_LST_NUM_EXT_NOEUD[0] = -5;
  VUES::BlocTravail petit{400};
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(petit.nb_octets()), 2, petit.KA(), ier);
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(3, CAR_MOD::CAR, petit.VA(), petit.VA(), petit.KA(), ier);
  EXPECT_EQ(ier, C::SAV_BLOC_INSUFFISANT);
  EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[0], -5);  // the structure's header is not read
  std::int32_t actif = -1, nb = 0;
  std::string nom;
  VLD_ETAT_CONNEXION(1, actif, nb, nom, ier);
  EXPECT_EQ(actif, 0);  // "+j" closed on the failure path
}

TEST_F(EtatDecodage, ModeZeroLeavesTheStoredStructureAlone) {
  int ier = 0;
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-2, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  {
    const auto n = qor_test_bd::NOYAU_DANS_BLOC(bloc, false);
    std::array<double, 2> x = {55, 55};
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NOEUDS(1, 2, x, n.WB, n.KB, ier);
    ASSERT_EQ(ier, 0);
  }
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(0, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(IMAGE(bloc).noeuds.at(2)[0], 10.0);
}

TEST_F(EtatDecodage, RunPreparationLaysOutTheComputationStack) {
  auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  e.taille_zone_mot = 64;
  e.capacite_liste = 10;
  e.nb_liste = 2;
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(true);
  int ier = 0;
  QORERR_MOD::QOR_OUVRIR_FICH_ERREUR("erreurs.txt", false, ier);
  ASSERT_EQ(ier, 0);
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  QORERR_MOD::QOR_FERMER_FICH_ERREUR();

  // The run start: whole block reset, CAR emptied.
  e = {};
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(false);
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
  CAR_MOD::CAR.dimensionner(5000);
  std::int32_t origine_entiers = 0;
  C::QOR_SAV_LECTURE_DATA_BD_POUR_EXEC(origine_entiers, bloc.VA(), bloc.KA(), CAR_MOD::CAR, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(e.nb_liste, 2);
  EXPECT_TRUE(QOR_TGA_MOD::TGA_OK_DCOL());
  // 24 header bytes; 2 uplift integers (8 bytes) at KA(7..8); the current
  // word first in CAR; 10 reals at VA(5); 10 integers at KA(29); one real
  // at VA(20); the kernel from byte 161.
  EXPECT_EQ(QOR_TGA_MOD::TGA_L0DCOL(), 6);
  EXPECT_EQ(e.debut_zone_mot, 1);
  EXPECT_EQ(e.origine_liste, 5);
  EXPECT_EQ(origine_entiers, 29);
  const auto& o = C::QOR_ORIGINES_CALCUL;
  EXPECT_EQ(o.reel, 21);
  EXPECT_EQ(o.reel_noyau, 21);
  EXPECT_EQ(o.entier_noyau, 41);
  EXPECT_EQ(o.octet_noyau, 161);
  // The error file's name came back into CAR after the current word.
  EXPECT_EQ(C::SAV_NOM_ERREUR.debut, 65);
  EXPECT_EQ(C::SAV_NOM(C::SAV_NOM_ERREUR, CAR_MOD::CAR), "erreurs.txt");
  EXPECT_EQ(CAR_MOD::CAR.sommet, 64 + 11);
}

// The general title and the local titles of the listing come back with the
// state (they travel in a zone of CAR); a state that names no zone gives no
// titles back.
TEST_F(EtatDecodage, TitlesComeBackWithTheState) {
  namespace G = GST_GESTION_EDITION;
  CAR_MOD::CAR.dimensionner(100000);  // room for the titles' zone
  std::string titre = "Pont sur la Loire - phase 2";
  int lg = int(titre.size());
  QOR_LIREECRIRE_TITRE_GENERAL(1, lg, titre, CAR_MOD::CAR);
  std::string l1 = "  Noeud    X    Y", l2 = "  (m)";
  int lg1 = int(l1.size()), lg2 = int(l2.size());
  GST_DEF_1LIGNE_TITRELOCAL(1, 1, lg1, l1, bloc.KA(), CAR_MOD::CAR);
  GST_DEF_1LIGNE_TITRELOCAL(1, 2, lg2, l2, bloc.KA(), CAR_MOD::CAR);
  int ier = -1;
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  G::GST_INITIALISER();  // another run: no titles
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(3, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  std::string lu(200, ' ');
  int n = 0;
  QOR_LIREECRIRE_TITRE_GENERAL(0, n, lu, CAR_MOD::CAR);
  EXPECT_EQ(lu.substr(0, std::size_t(n)), titre);
  std::string t(1024, ' ');
  int k = 0;
  GST_DEF_1LIGNE_TITRELOCAL(0, 1, k, t, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(t.substr(0, std::size_t(k)), l1);
  GST_DEF_1LIGNE_TITRELOCAL(0, 2, k, t, bloc.KA(), CAR_MOD::CAR);
  EXPECT_EQ(t.substr(0, std::size_t(k)), l2);
  // A state without a titles' zone (word 13 of the listing state 0).
  auto etat = G::GST_ETAT();
  etat[12] = 0;
  G::GST_FIXER_ETAT(etat);
  G::GST_TITRES_DEPUIS_CAR(CAR_MOD::CAR);
  QOR_LIRE_LG_TITRE_GEN(n);
  EXPECT_EQ(n, 0);
  G::GST_INITIALISER();
}

// The rows added after the first layout travel each in its own sub-entity
// (4 for row 51, 5 for row 52) and come back with the state; a state that
// lacks one row gives that row alone its owner's fresh state.
TEST_F(EtatDecodage, AddedRowsComeBackEachFromItsOwnSubEntity) {
  bool relax = true;
  std::int32_t frais51 = 0, frais52 = 0;
  ASSERT_TRUE(C::QOR_SAV_INSTALLER_RANGEE(
      C::RJ_RELAX_TEMPS_EQUIVALENT,
      [&relax](int sens, int& ier) {
        VLD_ENREGISTREMENT_MOD::Transferts t(sens == 1);
        t.logique(relax);
        if (!t.ok()) ier = C::SAV_ECHEC_TRANSFERT;
        return t.ok();
      },
      [&] { relax = false, ++frais52; }));
  std::int32_t tables = 7;
  ASSERT_TRUE(C::QOR_SAV_INSTALLER_RANGEE(
      C::RJ_SURCHARGES,
      [&tables](int sens, int& ier) {
        VLD_ENREGISTREMENT_MOD::Transferts t(sens == 1);
        t.entier(tables);
        if (!t.ok()) ier = C::SAV_ECHEC_TRANSFERT;
        return t.ok();
      },
      [&] { tables = 0, ++frais51; }));
  EXPECT_EQ(C::SAV_SOUS_ENTITE_RANGEE(C::RJ_SURCHARGES), 4);
  EXPECT_EQ(C::SAV_SOUS_ENTITE_RANGEE(C::RJ_RELAX_TEMPS_EQUIVALENT), 5);
  int ier = -1;
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  bool existe = false;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+j", ier);
  VLD_EXISTENCE_S_ENTITE(2, 5, existe, ier);
  VLD_FERMETURE_CONNEXION(2, ier);
  EXPECT_TRUE(existe);
  relax = false;
  tables = -1;
  QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(3, CAR_MOD::CAR, bloc.VA(), bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(relax);
  EXPECT_EQ(tables, 7);
  EXPECT_EQ(frais51 + frais52, 0);
  // A state saved before row 52: its owner's fresh state, row 51 untouched.
  relax = true;
  C::QOR_SAV_RANGEE_AJOUTEE_ABSENTE(C::RJ_RELAX_TEMPS_EQUIVALENT);
  EXPECT_FALSE(relax);
  EXPECT_EQ(frais52, 1);
  EXPECT_EQ(frais51, 0);
  EXPECT_EQ(tables, 7);
}
