// The record store: one walk serves the writer and the reader, in the order
// it names; counts read back are bounded before they size anything; the
// entity and the sub-entity are closed on every path; a write that stops
// half-way leaves nothing; each step that can fail has its own status.
#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "VELD_ESSAI.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

using namespace essai;
using namespace VLD_ENREGISTREMENT_MOD;
namespace ENR = VLD_ENREGISTREMENT_MOD;

namespace {

// A record of each kind of member: a title, a flag, a table, a pair table,
// an integer table, a fixed run, a string, a real.
struct Fiche {
  std::string titre;
  bool actif = false;
  std::vector<double> table;
  std::vector<double> paires;
  std::vector<std::int32_t> numeros;
  std::array<std::int32_t, 3> fixe{};
  std::string code = "    ";
  double x = 0;
};

void DECRIRE(Fiche& f, Transferts& t) {
  t.texte(f.titre).logique(f.actif).table(f.table).table(f.paires, 2).table(f.numeros).entiers(f.fixe);
  t.chaine(f.code).reel(f.x);
}

Fiche EXEMPLE() {
  Fiche f;
  f.titre = "PILE P1";
  f.actif = true;
  f.table = {1.5, -2.5};
  f.paires = {0, 20, 7, 60};
  f.numeros = {4, 5, 6};
  f.fixe = {7, 8, 9};
  f.code = "AB  ";
  f.x = 1e-300;
  return f;
}

bool EGALES(const Fiche& a, const Fiche& b) {
  return a.titre == b.titre && a.actif == b.actif && a.table == b.table && a.paires == b.paires &&
         a.numeros == b.numeros && a.fixe == b.fixe && a.code == b.code && a.x == b.x;
}

class Enregistrement : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
    QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;  // the store works in slot 2
  }
  static ENR::Statut ecrire_fiche(const std::string& nom, std::int32_t cle, Fiche f) {
    return ENR_ECRIRE(nom, cle, [&](Transferts& t) { DECRIRE(f, t); });
  }
  static ENR::Statut lire_fiche(const std::string& nom, std::int32_t cle, Fiche& f, bool& existe) {
    f = Fiche{};
    return ENR_LIRE(
        nom, cle, [&](Transferts& t) { DECRIRE(f, t); }, existe);
  }
  // Every slot free and no sub-entity open: what every call leaves behind.
  static void tout_ferme() {
    EXPECT_EQ(VLD_SE_ACCES, ACCES_AUCUN);
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(VLD904_CONACT[std::size_t(s)], 0) << "slot " << s;
  }
};

}  // namespace

// The words stored are the walk's, in its order: counts before their tables,
// a pair table counted in pairs, a string without count.
TEST_F(Enregistrement, TheStoredWordsAreTheWalksInItsOrder) {
  ASSERT_EQ(ecrire_fiche("+F", 3, EXEMPLE()), ENR_OK);
  tout_ferme();
  ASSERT_EQ(connecter(2, "+F"), 0);
  const auto m = lire(2, 3, 33);
  const std::vector<std::int32_t> titre(m.begin(), m.begin() + 8);
  EXPECT_EQ(titre, (std::vector<std::int32_t>{7, 'P', 'I', 'L', 'E', ' ', 'P', '1'}));
  EXPECT_EQ(m[8], -1);  // the flag
  EXPECT_EQ(m[9], 2);   // two reals of two words each
  EXPECT_EQ(m[14], 2);  // two pairs, four reals
  EXPECT_EQ(m[23], 3);
  EXPECT_EQ((std::vector<std::int32_t>(m.begin() + 24, m.begin() + 30)), (std::vector<std::int32_t>{4, 5, 6, 7, 8, 9}));
  EXPECT_EQ((std::vector<std::int32_t>(m.begin() + 30, m.begin() + 33)), (std::vector<std::int32_t>{'A', 'B', ' '}));
  ASSERT_EQ(deconnecter(2), 0);

  Fiche f;
  bool existe = false;
  EXPECT_EQ(lire_fiche("+F", 3, f, existe), ENR_OK);
  EXPECT_TRUE(existe);
  EXPECT_TRUE(EGALES(f, EXEMPLE()));
  tout_ferme();
}

TEST_F(Enregistrement, AnAbsentNumberIsNotAFailureAndTheWalkDoesNotRun) {
  bool existe = true, parcouru = false;
  EXPECT_EQ(ENR_LIRE(
                "+F", 8, [&](Transferts&) { parcouru = true; }, existe),
            ENR_OK);
  EXPECT_FALSE(existe);
  EXPECT_FALSE(parcouru);
  tout_ferme();
  // Read without the question, a number not stored cannot be opened.
  EXPECT_EQ(ENR_LIRE_STOCKE("+F", 8, [&](Transferts&) { parcouru = true; }), ENR_OUVERTURE);
  EXPECT_FALSE(parcouru);
  tout_ferme();
}

// Each step that can fail answers its own status, and leaves every slot free.
TEST_F(Enregistrement, EachFailingStepHasItsStatus) {
  Fiche f = EXEMPLE();
  bool existe = false;
  ASSERT_EQ(connecter(2, "+F"), 0);  // the store's own slot taken
  EXPECT_EQ(ecrire_fiche("+F", 1, f), ENR_CONNEXION);
  EXPECT_EQ(lire_fiche("+F", 1, f, existe), ENR_CONNEXION);
  ASSERT_EQ(deconnecter(2), 0);
  ASSERT_EQ(connecter(5, "+F"), 0);  // the entity open elsewhere
  EXPECT_EQ(ecrire_fiche("+F", 1, f), ENR_CONNEXION);
  ASSERT_EQ(deconnecter(5), 0);
  EXPECT_EQ(ecrire_fiche("+F", 0, f), ENR_OUVERTURE);  // a number out of range
  // No record can have such a number: read, it is absent, not a failure.
  for (std::int32_t n : {0, -1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE + 1}) {
    existe = true;
    EXPECT_EQ(lire_fiche("+F", n, f, existe), ENR_OK) << n;
    EXPECT_FALSE(existe) << n;
    existe = true;
    EXPECT_EQ(ENR_EXISTE("+F", n, existe), ENR_OK) << n;
    EXPECT_FALSE(existe) << n;
  }
  // Read past the stored words: the engine fails on the missing block.
  ASSERT_EQ(ENR_ECRIRE("+G", 1,
                       [](Transferts& t) {
                         std::int32_t n = 3;
                         t.entier(n);
                       }),
            ENR_OK);
  std::vector<std::int32_t> trop(2000);
  EXPECT_EQ(ENR_LIRE(
                "+G", 1, [&](Transferts& t) { t.entiers(trop); }, existe),
            ENR_ECHEC);
  EXPECT_TRUE(existe);  // stored, but not readable as asked
  EXPECT_EQ(ENR_LIRE(
                "+G", 1, [](Transferts&) { throw std::bad_alloc(); }, existe),
            ENR_MEMOIRE);
  tout_ferme();
}

// After a failure the walk does nothing more: no value is read into, no
// table sized, and the walk says so to a walk that tests it.
TEST_F(Enregistrement, TheWalkStopsAtItsFirstFailure) {
  ASSERT_EQ(ENR_ECRIRE("+G", 1,
                       [](Transferts& t) {
                         std::int32_t a = 1, b = 2;
                         t.entier(a).entier(b);
                       }),
            ENR_OK);
  bool existe = false;
  std::int32_t a = 0, b = 0, c = 77;
  bool suite = true;
  EXPECT_EQ(ENR_LIRE(
                "+G", 1,
                [&](Transferts& t) {
                  t.entier(a).verifier(a == 5).entier(b);
                  suite = bool(t);
                  t.entier(c);
                },
                existe),
            ENR_REFUS);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 77);
  EXPECT_FALSE(suite);
  tout_ferme();
}

// A count no sub-entity could hold is refused before anything is sized from
// it, and reads as 0; a negative count reads as an empty table.
TEST_F(Enregistrement, ACountReadBackIsBoundedBeforeItSizesATable) {
  const std::int32_t enorme = 2147483647;
  struct Cas {
    const char* quoi;
    std::vector<std::int32_t> mots;
    ENR::Statut statut;
  };
  for (const Cas& c :
       {Cas{"title", {enorme}, ENR_REFUS}, Cas{"negative title", {-4, 0}, ENR_OK},
        Cas{"table", {0, 0, enorme / 2 + 1}, ENR_REFUS}, Cas{"pair table", {0, 0, 0, enorme / 4 + 1}, ENR_REFUS}}) {
    SCOPED_TRACE(c.quoi);
    ASSERT_EQ(connecter(2, "+D"), 0);
    ASSERT_EQ(ecrire(2, 1, c.mots), 0);
    ASSERT_EQ(deconnecter(2), 0);
    Fiche f;
    f.table = {9.0};
    bool existe = false;
    const ENR::Statut s = ENR_LIRE(
        "+D", 1, [&](Transferts& t) { t.texte(f.titre).logique(f.actif).table(f.table).table(f.paires, 2); }, existe);
    EXPECT_EQ(s, c.statut);
    EXPECT_TRUE(f.titre.empty());
    EXPECT_TRUE(f.paires.empty());
    tout_ferme();
  }
  // compte() itself: the count refused reads as 0.
  ASSERT_EQ(connecter(2, "+D"), 0);
  ASSERT_EQ(ecrire(2, 2, {enorme}), 0);
  ASSERT_EQ(deconnecter(2), 0);
  std::int32_t n = -1;
  bool existe = false;
  EXPECT_EQ(ENR_LIRE(
                "+D", 2, [&](Transferts& t) { t.compte(n, 1); }, existe),
            ENR_REFUS);
  EXPECT_EQ(n, 0);
}

// A write that stops half-way, after blocks were written, leaves no record:
// neither the new one nor a half of it over the old one.
TEST_F(Enregistrement, AWriteThatStopsHalfWayLeavesNothing) {
  std::vector<std::int32_t> ancien = suite(3000);
  ASSERT_EQ(ENR_ECRIRE("+H", 1, [&](Transferts& t) { t.entiers(ancien); }), ENR_OK);
  std::vector<std::int32_t> nouveau = suite(2500, 100);
  EXPECT_EQ(ENR_ECRIRE("+H", 1, [&](Transferts& t) { t.entiers(nouveau).refuser(); }), ENR_REFUS);
  tout_ferme();
  bool existe = true;
  EXPECT_EQ(ENR_EXISTE("+H", 1, existe), ENR_OK);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ENR_ECRIRE("+H", 2, [&](Transferts& t) { t.entiers(nouveau).refuser(); }), ENR_REFUS);
  EXPECT_EQ(ENR_EXISTE("+H", 2, existe), ENR_OK);
  EXPECT_FALSE(existe);
  EXPECT_EQ(verifier_repertoire(), "");
  // A writer that refuses before its first transfer touches nothing.
  ASSERT_EQ(ENR_ECRIRE("+H", 3, [&](Transferts& t) { t.entiers(ancien); }), ENR_OK);
  EXPECT_EQ(ENR_ECRIRE("+H", 3, [](Transferts& t) { t.refuser(); }), ENR_REFUS);
  std::vector<std::int32_t> lu(3000);
  EXPECT_EQ(ENR_LIRE(
                "+H", 3, [&](Transferts& t) { t.entiers(lu); }, existe),
            ENR_OK);
  EXPECT_EQ(lu, ancien);
}

// A shorter rewrite keeps nothing of the longer version it replaces.
TEST_F(Enregistrement, ARewriteReplacesTheWholeRecord) {
  std::vector<std::int32_t> long_ = suite(3000), court = suite(10, 50);
  ASSERT_EQ(ENR_ECRIRE("+H", 1, [&](Transferts& t) { t.table(long_); }), ENR_OK);
  ASSERT_EQ(ENR_ECRIRE("+H", 1, [&](Transferts& t) { t.table(court); }), ENR_OK);
  ASSERT_EQ(connecter(2, "+H"), 0);
  EXPECT_EQ(nb_blocs(2, 1), 1);
  ASSERT_EQ(deconnecter(2), 0);
  std::vector<std::int32_t> lu;
  bool existe = false;
  EXPECT_EQ(ENR_LIRE(
                "+H", 1, [&](Transferts& t) { t.table(lu); }, existe),
            ENR_OK);
  EXPECT_EQ(lu, court);
}

TEST_F(Enregistrement, QuestionsOnTheStoredNumbers) {
  for (std::int32_t k : {2, 5, 9}) ASSERT_EQ(ENR_ECRIRE("+Q", k, [&](Transferts& t) { t.entier(k); }), ENR_OK);
  std::int32_t trouve = -1;
  EXPECT_EQ(ENR_RECHERCHER("+Q", 3, 2, trouve), ENR_OK);
  EXPECT_EQ(trouve, 5);
  EXPECT_EQ(ENR_RECHERCHER("+Q", 5, 1, trouve), ENR_OK);
  EXPECT_EQ(ENR_RECHERCHER("+Q", 9, 3, trouve), ENR_QUESTION);
  EXPECT_EQ(trouve, 5);  // unchanged when none
  std::array<std::int32_t, 2> liste{};
  std::int32_t nb = 0;
  EXPECT_EQ(ENR_LISTER("+Q", 1, 262144, 5, nb, liste), ENR_OK);
  EXPECT_EQ(nb, 3);  // the count, the list bounded by its room
  EXPECT_EQ(liste, (std::array<std::int32_t, 2>{2, 5}));
  bool existe = false;
  EXPECT_EQ(ENR_EXISTE("+Q", 9, existe), ENR_OK);
  EXPECT_TRUE(existe);
  EXPECT_EQ(ENR_EFFACER("+Q", 9), ENR_OK);
  EXPECT_EQ(ENR_EXISTE("+Q", 9, existe), ENR_OK);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ENR_EFFACER("+Q", 9), ENR_OK);  // nothing left to erase
  tout_ferme();
  ASSERT_EQ(connecter(2, "+Q"), 0);
  EXPECT_EQ(ENR_RECHERCHER("+Q", 3, 2, trouve), ENR_CONNEXION);
  EXPECT_EQ(ENR_EXISTE("+Q", 2, existe), ENR_CONNEXION);
  ASSERT_EQ(deconnecter(2), 0);
}

// The erasure that withdraws a record spanning several entities keeps the
// engine's record of the failure that made the writer stop.
TEST_F(Enregistrement, AnErasureKeepsTheFailureBeingReported) {
  std::int32_t un = 1;
  ASSERT_EQ(ENR_ECRIRE("+Q", 1, [&](Transferts& t) { t.entier(un); }), ENR_OK);
  std::vector<std::int32_t> trop(2000);
  bool existe = false;
  ASSERT_EQ(ENR_LIRE(
                "+Q", 1, [&](Transferts& t) { t.entiers(trop); }, existe),
            ENR_ECHEC);
  const int code = VLD_EXT_CODE_ERREUR();
  ASSERT_NE(code, 0);
  EXPECT_EQ(ENR_EFFACER("+Q", 1), ENR_OK);
  EXPECT_EQ(VLD_EXT_CODE_ERREUR(), code);
}
