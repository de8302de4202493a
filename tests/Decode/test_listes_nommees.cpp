// Named number lists of the command language ("$noeud", "$barre", ...) as
// records of the open base: writing, reading back, rewriting, unknown names,
// and lists used in a data-file line.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../BD/BaseTest.hpp"
#include "LECTEUR_ESSAI.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

using namespace DEC_MOD;
using DEC_LISTE_MOD::LISTE_ECHEC;
using DEC_LISTE_MOD::LISTE_ECRIRE;
using DEC_LISTE_MOD::LISTE_LIRE;
using DEC_LISTE_MOD::LISTE_OK;
namespace fs = std::filesystem;

namespace {

// The reader fixture with base 1 open on a fresh BASEIND / BASEDAT pair in a
// scratch working directory.
class ListesNommees : public essai::Lecteur {
 protected:
  fs::path ancien, dossier;

  void SetUp() override {
    essai::Lecteur::SetUp();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
    ancien = fs::current_path();
    dossier = fs::temp_directory_path() / ("qor_listes_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    fs::current_path(dossier);
    if (!VLD_COM_MOD::VLD_COM_TABLES_ALLOUEES()) VLD_DEPART_A_FROID_0(1024);
    VLD_DEPART_A_FROID();
    int ier = 0;
    ouvrir_base(true, ier);
    ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  }
  void TearDown() override {
    VLD_DEPART_A_FROID();
    fs::current_path(ancien);
    std::error_code ec;
    fs::remove_all(dossier, ec);
    essai::Lecteur::TearDown();
  }
  static void ouvrir_base(bool creation, int& ier) {
    VLD_OUVERTURE_BASE(creation, 1, 61, 7, "BASEIND", 62, 7, "BASEDAT", ier);
  }

  static int ecrire(std::string_view nom, std::vector<double> v) {
    std::int32_t nb = std::int32_t(v.size());
    int ier = -1;
    QOR_ECRITURE_LECTURE_LISTE_BD(LISTE_ECRIRE, int(nom.size()), nom, nb, v.data(), ier);
    return ier;
  }
  struct Lue {
    int ier = -1;
    std::int32_t nb = -1;
    std::vector<double> valeurs;  // the values copied
  };
  static Lue lire(std::string_view nom, int lg = -1) {
    constexpr std::int32_t place = 5000;
    std::vector<double> t(place, -7.0);
    Lue r;
    r.nb = place;
    QOR_ECRITURE_LECTURE_LISTE_BD(LISTE_LIRE, lg < 0 ? int(nom.size()) : lg, nom, r.nb, t.data(), r.ier);
    t.resize(std::size_t(std::clamp(r.nb, 0, place)));
    r.valeurs = t;
    return r;
  }
  static std::vector<double> beaucoup(int n, double decalage = 0) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(0.25 * i - 333.125 + 1e-7 * i * i + decalage);
    return v;
  }
  static bool connexion_active(int slot) {
    std::int32_t actif = 0, nbase = 0;
    std::string nom;
    int ier = 0;
    VLD_ETAT_CONNEXION(slot, actif, nbase, nom, ier);
    return actif != 0;
  }
};

// Lists of 0, 1 and many values (several blocks of the base) come back whole,
// with nothing written past their count; the connection slot is freed.
TEST_F(ListesNommees, WrittenListsReadBackWhole) {
  const struct Cas {
    const char* nom;
    std::vector<double> valeurs;
  } cas[] = {
      {"$vide", {}},
      {"$un", {7.5}},
      {"$noeud", beaucoup(3000)},
      {"$btach", {-1e300, 0.0, 1e-300, 42}},
  };
  for (const auto& c : cas) ASSERT_EQ(ecrire(c.nom, c.valeurs), LISTE_OK) << c.nom;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Lue r = lire(c.nom);
    EXPECT_EQ(r.ier, LISTE_OK);
    EXPECT_EQ(r.nb, std::int32_t(c.valeurs.size()));
    EXPECT_EQ(r.valeurs, c.valeurs);
  }
  const int slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1;
  EXPECT_FALSE(connexion_active(slot));

  // A caller's own connection at the current level is left alone.
  int ier = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION, "+k", ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(ecrire("$barre", {1, 2}), LISTE_OK);
  EXPECT_EQ(lire("$barre").valeurs, (std::vector<double>{1, 2}));
  EXPECT_TRUE(connexion_active(QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION));
  VLD_FERMETURE_CONNEXION(QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION, ier);
}

// The stored record of a list, read slot by slot: its count, then its reals;
// nothing else. The entity is "+" and the folded name.
TEST_F(ListesNommees, TheStoredListIsItsCountThenItsValues) {
  const std::vector<double> v{-1e300, 0.0, 1e-300, 42};
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { ASSERT_EQ(ecrire("$btach", v), LISTE_OK); });
  qor_test_bd::LectureBrute r("+$BTACH", 1);
  EXPECT_EQ(r.I(), 4);
  EXPECT_EQ(r.Ds(4), v);
  EXPECT_EQ(r.mots(), mots);
}

// Names match after folding case and accents; the name is its first lg
// characters, trailing blanks dropped.
TEST_F(ListesNommees, NamesFoldCaseAndAccentsAndTakeTheGivenLength) {
  ASSERT_EQ(ecrire("$\xE9l\xE9ment", {4, 5, 6}), LISTE_OK);  // "$élément" in Windows-1252
  ASSERT_EQ(ecrire("$barre", {9}), LISTE_OK);
  const struct Cas {
    const char* nom;
    int lg;
    std::vector<double> attendu;
  } cas[] = {
      {"$\xE9l\xE9ment", -1, {4, 5, 6}},
      {"$ELEMENT", -1, {4, 5, 6}},
      {"$\xC9L\xC9MENT", -1, {4, 5, 6}},  // "$ÉLÉMENT"
      {"$Element", -1, {4, 5, 6}},
      {"$BaRRe", -1, {9}},
      {"$barres", 6, {9}},
      {"$barre    ", 10, {9}},
      {"$barre", 99, {9}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const Lue r = lire(c.nom, c.lg);
    EXPECT_EQ(r.ier, LISTE_OK);
    EXPECT_EQ(r.valeurs, c.attendu);
  }
}

// A list written again is replaced whole, shorter or longer than before.
TEST_F(ListesNommees, RewritingReplacesTheWholeList) {
  ASSERT_EQ(ecrire("$noeud", beaucoup(3000)), LISTE_OK);
  ASSERT_EQ(ecrire("$NOEUD", {11, 12}), LISTE_OK);
  Lue r = lire("$noeud");
  EXPECT_EQ(r.ier, LISTE_OK);
  EXPECT_EQ(r.nb, 2);
  EXPECT_EQ(r.valeurs, (std::vector<double>{11, 12}));

  ASSERT_EQ(ecrire("$noeud", beaucoup(2500, 1.0)), LISTE_OK);
  r = lire("$noeud");
  EXPECT_EQ(r.nb, 2500);
  EXPECT_EQ(r.valeurs, beaucoup(2500, 1.0));

  ASSERT_EQ(ecrire("$noeud", {}), LISTE_OK);
  r = lire("$noeud");
  EXPECT_EQ(r.ier, LISTE_OK);
  EXPECT_EQ(r.nb, 0);

  // A negative count writes an empty list.
  ASSERT_EQ(ecrire("$appui", {1, 2, 3}), LISTE_OK);
  std::vector<double> v{1, 2, 3};
  std::int32_t nb = -5;
  int ier = -1;
  QOR_ECRITURE_LECTURE_LISTE_BD(LISTE_ECRIRE, 6, "$appui", nb, v.data(), ier);
  EXPECT_EQ(ier, LISTE_OK);
  EXPECT_EQ(lire("$appui").nb, 0);
}

// Reading gives the stored count and copies no more values than the room.
TEST_F(ListesNommees, ReadingCopiesNoMoreThanTheRoom) {
  ASSERT_EQ(ecrire("$btbar", {1, 2, 3, 4, 5}), LISTE_OK);
  std::vector<double> t(4, -7.0);
  std::int32_t nb = 2;
  int ier = -1;
  QOR_ECRITURE_LECTURE_LISTE_BD(LISTE_LIRE, 6, "$btbar", nb, t.data(), ier);
  EXPECT_EQ(ier, LISTE_OK);
  EXPECT_EQ(nb, 5);
  EXPECT_EQ(t, (std::vector<double>{1, 2, -7, -7}));
  nb = 0;
  QOR_ECRITURE_LECTURE_LISTE_BD(LISTE_LIRE, 6, "$btbar", nb, nullptr, ier);
  EXPECT_EQ(ier, LISTE_OK);
  EXPECT_EQ(nb, 5);
}

// Unknown, blank and too long names fail with status 1 and an empty list;
// an unknown name is no engine failure, so the engine's report stays silent.
TEST_F(ListesNommees, UnknownAndInvalidNamesFail) {
  ASSERT_EQ(ecrire("$noeud", {1}), LISTE_OK);
  const std::string long_nom = "$" + std::string(300, 'x');
  const struct Cas {
    std::string nom;
    int lg;
  } cas[] = {{"$inconnue", -1}, {"$noeu", -1}, {"$noeud", 0}, {"   ", -1}, {long_nom, -1}};
  VLD_APPEL_ERREUR_ACCES(true);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom.substr(0, 12));
    testing::internal::CaptureStdout();
    const Lue r = lire(c.nom, c.lg);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(r.ier, LISTE_ECHEC);
    EXPECT_EQ(r.nb, 0);
  }
  VLD_APPEL_ERREUR_ACCES(false);
  EXPECT_EQ(ecrire(long_nom, {1}), LISTE_ECHEC);
  EXPECT_EQ(ecrire("", {1}), LISTE_ECHEC);
  std::int32_t nb = 3;
  int ier = -1;
  QOR_ECRITURE_LECTURE_LISTE_BD(LISTE_ECRIRE, 6, "$barre", nb, nullptr, ier);
  EXPECT_EQ(ier, LISTE_ECHEC) << "three values asked to be written from nowhere";
  EXPECT_EQ(lire("$barre").ier, LISTE_ECHEC);
}

// The lists are in the base: they survive its closing, and without an open
// base writing and reading fail instead of reporting success.
TEST_F(ListesNommees, ListsLiveInTheBase) {
  ASSERT_EQ(ecrire("$barre", beaucoup(1200)), LISTE_OK);
  int ier = 0;
  VLD_FERMETURE_BASE(1, ier);
  ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();

  EXPECT_EQ(ecrire("$noeud", {1, 2}), LISTE_ECHEC);
  EXPECT_EQ(lire("$barre").ier, LISTE_ECHEC);

  ouvrir_base(false, ier);
  ASSERT_EQ(ier, 0) << VLD_TEXTE_DERNIERE_ERREUR();
  const Lue r = lire("$barre");
  EXPECT_EQ(r.ier, LISTE_OK);
  EXPECT_EQ(r.valeurs, beaucoup(1200));
  EXPECT_EQ(lire("$noeud").ier, LISTE_ECHEC);
}

// Stored lists used in the lines of a data file (UTF-8), decoded by a
// grammar that reads a list and the end of the line.
TEST_F(ListesNommees, ADataFileLineUsesStoredLists) {
  ASSERT_EQ(ecrire("$noeud", {3, 5, 8}), LISTE_OK);
  ASSERT_EQ(ecrire("$\xE9l\xE9ment", {40, 41}), LISTE_OK);
  ASSERT_EQ(ecrire("$vide", {}), LISTE_OK);
  const fs::path donnees = dossier / "donnees.qor";
  std::ofstream(donnees, std::ios::binary) << "1, $noeud, 12\n"
                                              "2 a 4, $\xC3\x89l\xC3\xA9ment\n"  // "$Élément"
                                              "$NOEUD,$vide, 7\n";
  entree("");
  int ier = 0;
  DEC_LECTEUR_MOD::DEC_EMPILER_FICHIER(donnees.string(), ier);
  ASSERT_EQ(ier, 0);
  const std::vector<std::int16_t> base = {-3, -8, 1, 3, -10, -9, 1, -15, 2};
  const std::vector<std::int16_t> pt = {1, 10};
  const std::vector<double> attendus[] = {{1, 3, 5, 8, 12}, {2, 3, 4, 40, 41}, {3, 5, 8, 7}};
  for (const auto& attendu : attendus) {
    std::vector<std::int16_t> t = base;
    DEC_NB_MOTS_EN_ATTENTE = 0;
    const auto r = decoder(t, pt);
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.cas, 1);
    EXPECT_EQ(liste(), attendu);
  }
}

// A stored list larger than the room left in the list area is refused.
TEST_F(ListesNommees, AStoredListLargerThanTheListAreaIsRefused) {
  ASSERT_EQ(ecrire("$grand", beaucoup(45)), LISTE_OK);  // the area holds 50
  const struct Cas {
    const char* texte;
    int erreur;
    std::size_t nb;
  } cas[] = {{"$grand\n", 0, 45}, {"1 a 5, $grand\n", 0, 50}, {"1 a 6, $grand\n", ERR_LISTE_PLEINE, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    std::int32_t nb = -1;
    EXPECT_EQ(lire_liste(c.texte, nb), c.erreur);
    EXPECT_EQ(std::size_t(nb), c.nb);
  }
}

}  // namespace
