// The data records of the input devices: packing and unpacking over
// 80-character lines, the limits of the lines and of the caller's room, the
// signature, the string positions; and the record files of the state table
// (created exclusively, removed with their workstation).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace GKSPUP_MOD;
using qor_test_gks::ERREURS;
using qor_test_gks::Noyau;

struct Contenu {
  std::vector<int> ia;
  std::vector<float> ra;
  std::vector<std::string> s;
};

int PACK(const Contenu& c, std::vector<Ligne>& lignes, int& ldr) {
  std::vector<int> l;
  for (const auto& x : c.s) l.push_back(int(x.size()));
  int erreur = -1;
  GKSX_PUP_P_COMPACTER_ENREGISTREMENT(int(c.ia.size()), c.ia.data(), int(c.ra.size()), c.ra.data(), int(c.s.size()),
                                      l.data(), c.s.data(), int(lignes.size()), erreur, ldr, lignes.data());
  return erreur;
}

class Enregistrements : public Noyau {};

TEST_F(Enregistrements, CompacteEtDeveloppeRendentLeMeme) {
  const std::vector<Contenu> cas = {
      {{}, {}, {}},
      {{0x7FFFFFFF, -1, 42}, {0.5f, -3.25e-7f, 1e30f}, {"Oui", "", "Non"}},
      // A string across a line end, integers straddling columns 80 and 1.
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -18}, {2.5f}, {std::string(150, 'x') + "fin", "é"}},
  };
  for (std::size_t k = 0; k < cas.size(); ++k) {
    std::vector<Ligne> lignes = GKSX_PUP_LIGNES(5);
    int ldr = 0;
    ASSERT_EQ(PACK(cas[k], lignes, ldr), 0) << k;
    int il, rl, sl, erreur;
    std::vector<int> ia(30), lstr(5);
    std::vector<float> ra(5);
    std::vector<std::string> s(5);
    GKS_EXPANSER_ENREGISTREMENT(ldr, lignes.data(), 30, 5, 5, 256, erreur, il, ia.data(), rl, ra.data(), sl, lstr.data(),
                                s.data());
    EXPECT_EQ(erreur, 0) << k;
    ASSERT_EQ(il, int(cas[k].ia.size())) << k;
    ASSERT_EQ(rl, int(cas[k].ra.size())) << k;
    ASSERT_EQ(sl, int(cas[k].s.size())) << k;
    EXPECT_EQ(std::vector<int>(ia.begin(), ia.begin() + il), cas[k].ia) << k;
    EXPECT_EQ(std::vector<float>(ra.begin(), ra.begin() + rl), cas[k].ra) << k;
    EXPECT_EQ(std::vector<std::string>(s.begin(), s.begin() + sl), cas[k].s) << k;
  }
  // The empty record: signature and three zero counts, 16 bytes on line 1.
  std::vector<Ligne> l = GKSX_PUP_LIGNES(1);
  int ldr = 0;
  ASSERT_EQ(PACK({}, l, ldr), 0);
  EXPECT_EQ(ldr, 1);
  const char attendu[16] = {9, 8, 7, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(l[0].data(), attendu, 16), 0);
  EXPECT_EQ(l[0][16], ' ');  // the rest of the line untouched
}

TEST_F(Enregistrements, LesLignesEtLaPlaceManquantes) {
  // 36 integers: a stream of 16 + 4 x 36 = 160 bytes, two whole lines.
  Contenu c;
  for (int i = 0; i < 36; ++i) c.ia.push_back(i * 1000 - 7);
  std::vector<Ligne> deux = GKSX_PUP_LIGNES(2), trois = GKSX_PUP_LIGNES(3);
  int ldr = 0;
  EXPECT_EQ(PACK(c, deux, ldr), ERR_TROP_COURT);  // ends exactly on the last column: no room after it
  EXPECT_EQ(std::string(deux[0].data(), 4), "eeee");
  EXPECT_EQ(PACK(c, trois, ldr), 0);
  EXPECT_EQ(ldr, 3);
  std::vector<Ligne> rien;
  EXPECT_EQ(PACK(c, rien, ldr), ERR_TROP_COURT);

  // Less room than integers: the first ones, the counts after them 0.
  int il, rl, sl, erreur, ia[1];
  GKSX_PUP_P_EXPANSER_ENREGISTREMENT(3, trois.data(), 1, 0, 0, 0, erreur, il, ia, rl, nullptr, sl, nullptr, nullptr);
  EXPECT_EQ(erreur, ERR_TROP_COURT);
  EXPECT_EQ(il, 36);
  EXPECT_EQ(ia[0], -7);
  EXPECT_EQ(rl, 0);
  EXPECT_EQ(sl, 0);
  // A failed packing and blank lines are refused by their signature.
  for (const auto& l : {deux, GKSX_PUP_LIGNES(2)}) {
    GKSX_PUP_P_EXPANSER_ENREGISTREMENT(2, l.data(), 1, 0, 0, 0, erreur, il, ia, rl, nullptr, sl, nullptr, nullptr);
    EXPECT_EQ(erreur, ERR_SIGNATURE);
    EXPECT_EQ(il + rl + sl, 0);
  }
  // A string longer than the receiving element: not copied, 2001.
  std::vector<Ligne> l = GKSX_PUP_LIGNES(2);
  ASSERT_EQ(PACK({{}, {}, {"poutre"}}, l, ldr), 0);
  int lstr[1];
  std::string s[1];
  GKSX_PUP_P_EXPANSER_ENREGISTREMENT(2, l.data(), 0, 0, 1, 3, erreur, il, nullptr, rl, nullptr, sl, lstr, s);
  EXPECT_EQ(erreur, ERR_TROP_COURT);
  EXPECT_EQ(lstr[0], 3);
  EXPECT_TRUE(s[0].empty());
}

TEST_F(Enregistrements, LesPositionsDesChaines) {
  // Integers up to column 62, a length of 4 bytes: the first string starts
  // at column 67 ... the second, empty, then the third across the line end.
  std::vector<Ligne> l = GKSX_PUP_LIGNES(2);
  int ldr = 0;
  ASSERT_EQ(PACK({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, {"abc", "", "portique"}}, l, ldr), 0);
  // 4 sig + 4 IL + 44 + 4 RL + 4 SL = 60 bytes; then 4 length bytes.
  int ns = 0, erreur = 0, deb[3], fin[3];
  GKSX_PUP_P_EXPANSER_CHAINES(2, l.data(), 3, ns, deb, fin, erreur);
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(ns, 3);
  EXPECT_EQ(deb[0], 65);
  EXPECT_EQ(fin[0], 67);
  EXPECT_EQ(deb[1], 72);
  EXPECT_EQ(fin[1], 71);
  EXPECT_EQ(deb[2], 76);
  EXPECT_EQ(fin[2], 83);
  EXPECT_EQ(std::string(l[0].data() + 75, 5) + std::string(l[1].data(), 3), "portique");
}

TEST_F(Enregistrements, LesFichiersDEnregistrementSontLesNotres) {
  namespace EN = GKSENINI_MOD;
  EN::GKSX_ENINI_P_INIT_ENTREE();
  std::string nom;
  EN::GKSX_ENINI_P_QL_FICHIER_TEMP(4, 7, nom);
  EXPECT_EQ(nom, "./GKS_4007.TMP");
  EN::GKSX_ENINI_P_QL_FICHIER_TEMP(4, 0, nom);
  EXPECT_EQ(nom, "./GKS_4000.TMP");

  // A long record goes to its file and comes back whole.
  Contenu c;
  for (int i = 0; i < 30; ++i) c.s.push_back("article " + std::to_string(i) + std::string(40, '-'));
  std::vector<Ligne> l = GKSX_PUP_LIGNES(40);
  int ldr = 0;
  ASSERT_EQ(PACK(c, l, ldr), 0);
  ASSERT_GT(ldr, EN::LIGNES_MEMOIRE[EN::CHOIX]);
  int e = 0;
  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::CHOIX, 1, 1, e);
  ASSERT_EQ(e, 1);
  std::string fichier;
  EN::GKSX_ENINI_P_QL_FICHIER_TEMP(EN::CHOIX, e, fichier);
  std::filesystem::remove(fichier);
  EN::GKSX_ENINI_P_FX_ENREG(EN::CHOIX, e, ldr, l.data());
  EXPECT_TRUE(EN::GKSX_ENINI_ENTREE(EN::CHOIX, e)->SUR_FICHIER);
  EXPECT_EQ(std::filesystem::file_size(fichier), std::uintmax_t(80 * ldr));
  const auto relu = EN::GKSX_ENINI_ENREG(EN::CHOIX, e);
  ASSERT_EQ(relu.size(), std::size_t(ldr));
  EXPECT_TRUE(std::equal(relu.begin(), relu.end(), l.begin()));
  EN::GKSX_ENINI_P_FX_ENREG(EN::CHOIX, e, ldr, l.data());  // ours: rewritten
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  // Freed with its workstation, the file goes.
  EN::GKSX_ENINI_P_LIBERE_ENTREE(1);
  EXPECT_FALSE(std::filesystem::exists(fichier));

  // A file of that name the program did not make is left alone: error 302,
  // the record kept in memory.
  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::CHOIX, 1, 1, e);
  std::ofstream(fichier) << "a moi";
  EN::GKSX_ENINI_P_FX_ENREG(EN::CHOIX, e, ldr, l.data());
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), EN::ERR_FICHIER_TEMP);
  EXPECT_FALSE(EN::GKSX_ENINI_ENTREE(EN::CHOIX, e)->SUR_FICHIER);
  EXPECT_EQ(EN::GKSX_ENINI_ENREG(EN::CHOIX, e).size(), std::size_t(ldr));
  EN::GKSX_ENINI_P_LIBERE_ENTREE(1);
  std::string lu;
  std::getline(std::ifstream(fichier), lu);
  EXPECT_EQ(lu, "a moi");
  std::filesystem::remove(fichier);
}

// Where a record lives by class and size, and what the getters give back:
// lines of their own numbers so a line out of place shows.
std::vector<Ligne> NUMEROTEES(int n) {
  std::vector<Ligne> l = GKSX_PUP_LIGNES(n);
  for (int i = 0; i < n; ++i) std::snprintf(l[std::size_t(i)].data(), LONG_LIGNE, "ligne %d", i + 1);
  return l;
}

std::string FICHIER(int classe, int e) {
  std::string nom;
  GKSENINI_MOD::GKSX_ENINI_P_QL_FICHIER_TEMP(classe, e, nom);
  return nom;
}

TEST_F(Enregistrements, LesAccesseursDesClassesRendentLEnregistrement) {
  namespace EN = GKSENINI_MOD;
  EN::GKSX_ENINI_P_INIT_ENTREE();
  int e = 0;
  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::POINT, 1, 1, e);
  std::filesystem::remove(FICHIER(EN::POINT, e));
  // locator: 2 lines stay in memory, 3 go to the file; each comes back whole.
  for (int n : {2, 3}) {
    const auto l = NUMEROTEES(n);
    EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_POINT(e, 4, 1.5f, 2.5f, n, l.data());
    EXPECT_EQ(EN::GKSX_ENINI_ENTREE(EN::POINT, e)->SUR_FICHIER, n == 3) << n;
    EXPECT_EQ(std::filesystem::exists(FICHIER(EN::POINT, e)), n == 3) << n;
    std::vector<Ligne> r = GKSX_PUP_LIGNES(3);
    int tnr = 0, ldr = 0;
    float x = 0, y = 0;
    GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
    EN::GKSX_ENINI_P_QL_ENREGISTREMENT_POINT(e, 3, tnr, x, y, ldr, r.data());
    EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0) << n;
    EXPECT_EQ(tnr, 4);
    EXPECT_EQ(y, 2.5f);
    ASSERT_EQ(ldr, n);
    EXPECT_TRUE(std::equal(l.begin(), l.end(), r.begin())) << n;
    // Room for one line: the first, and -80.
    r = GKSX_PUP_LIGNES(1);
    EN::GKSX_ENINI_P_QL_ENREGISTREMENT_POINT(e, 1, tnr, x, y, ldr, r.data());
    EXPECT_EQ(ldr, 1);
    EXPECT_EQ(std::string(r[0].data()), "ligne 1");
    EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), EN::ERR_ENREG_LONG);
  }
  // The file gone from under the table: 302, the lines not filled.
  std::filesystem::remove(FICHIER(EN::POINT, e));
  std::vector<Ligne> r = GKSX_PUP_LIGNES(3);
  int tnr = 0, ldr = 0;
  float x = 0, y = 0;
  GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
  EN::GKSX_ENINI_P_QL_ENREGISTREMENT_POINT(e, 3, tnr, x, y, ldr, r.data());
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), EN::ERR_FICHIER_TEMP);
  EXPECT_EQ(r[0][0], ' ');

  // Choice: by lines (10 in memory, 11 whole from the file, 51 string by
  // string) and by strings (401 empty strings: 21 lines, but string by
  // string). k strings of b bytes take 16 + k (4 + b) bytes.
  struct Cas {
    int chaines, octets, lignes, type;
  };
  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::CHOIX, 1, 1, e);
  for (const Cas& c : std::vector<Cas>{{7, 100, 10, EN::ENREG_MEMOIRE},
                                       {8, 100, 11, EN::ENREG_FICHIER},
                                       {39, 100, 51, EN::ENREG_FICHIER_CHAINES},
                                       {401, 0, 21, EN::ENREG_FICHIER_CHAINES}}) {
    Contenu m;
    for (int k = 0; k < c.chaines; ++k) m.s.push_back(std::string(std::size_t(c.octets), char('a' + k % 26)));
    std::vector<Ligne> l = GKSX_PUP_LIGNES(60);
    int n = 0;
    ASSERT_EQ(PACK(m, l, n), 0);
    ASSERT_EQ(n, c.lignes) << c.chaines;
    EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(e, 1, 3, 0x40000, n, l.data());
    const EN::Entree& x = *EN::GKSX_ENINI_ENTREE(EN::CHOIX, e);
    EXPECT_EQ(x.TYPE_ENREG, c.type) << c.chaines;
    EXPECT_EQ(x.ENREG[0], l[0]) << c.chaines;  // the head line at hand
    std::vector<Ligne> relu = GKSX_PUP_LIGNES(60);
    int statut = 0, choix = 0, mode = 0, ldr2 = 0;
    GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
    EN::GKSX_ENINI_P_QL_ENREGISTREMENT_CHOIX(e, 60, false, statut, choix, mode, ldr2, relu.data());
    EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    EXPECT_EQ(choix, 3);
    EXPECT_EQ(mode, 0x40000);
    ASSERT_EQ(ldr2, n);
    EXPECT_TRUE(std::equal(l.begin(), l.begin() + n, relu.begin())) << c.chaines;
  }
  EN::GKSX_ENINI_P_LIBERE_ENTREE(1);
  EXPECT_FALSE(std::filesystem::exists(FICHIER(EN::CHOIX, e)));
}

// A long menu read through its index: the record file left open, the index
// written beside it, each string read back through the index equal to the
// one packed, at the stream positions the in-memory locator gives.
TEST_F(Enregistrements, UnLongMenuSeLitParSonIndex) {
  namespace EN = GKSENINI_MOD;
  namespace ESF = GKSESF_MOD;
  EN::GKSX_ENINI_P_INIT_ENTREE();
  // 450 strings (more than 400: read string by string): an empty one, one
  // across several lines, the rest of varying length.
  Contenu c{{7, 8}, {1.5f}, {}};
  for (int i = 1; i <= 450; ++i) c.s.push_back("article " + std::to_string(i) + std::string(std::size_t(i % 13), '.'));
  c.s[4].clear();
  c.s[9] = std::string(200, 'L') + "fin";
  std::vector<Ligne> l = GKSX_PUP_LIGNES(120);
  int ldr = 0;
  ASSERT_EQ(PACK(c, l, ldr), 0);
  std::vector<int> deb(450), fin(450);
  int ns = 0, erreur = 0;
  GKSX_PUP_P_EXPANSER_CHAINES(ldr, l.data(), 450, ns, deb.data(), fin.data(), erreur);
  ASSERT_EQ(ns, 450);
  int e = 0;
  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::CHOIX, 1, 1, e);
  std::filesystem::remove(FICHIER(EN::CHOIX, e));
  std::filesystem::remove(FICHIER(EN::CHOIX, 0));
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(e, 1, 1, 0, ldr, l.data());
  ASSERT_EQ(EN::GKSX_ENINI_ENTREE(EN::CHOIX, e)->TYPE_ENREG, EN::ENREG_FICHIER_CHAINES);

  auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  GKSATREN_MOD::GKSX_ATREN_P_INIT();
  GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
  ASSERT_EQ(EN::GKSX_ENINI_F_INDEXER_CHAINES(e), 450);
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  ASSERT_GT(a.FIC_TEXTE, 0);
  ASSERT_GT(a.FIC_INDEX, 0);
  EXPECT_EQ(GKSENTREE_MOD::FIC_ENREG_ENTREE, a.FIC_TEXTE);
  EXPECT_EQ(GKSENTREE_MOD::FIC_ENREG_SCRATCH, a.FIC_INDEX);
  EXPECT_FALSE(std::filesystem::exists(FICHIER(EN::CHOIX, 0)));  // nameless once open
  for (int i = 1; i <= 450; ++i) {
    std::int32_t paire[2] = {0, 0};
    int statut = 0;
    ESF::ESF_NOM_ESF_LIRE_FIC_ENTIER4(a.FIC_INDEX, paire, 8 * i - 7, 2, statut);
    ASSERT_EQ(statut, 0) << i;
    EXPECT_EQ(paire[0], deb[std::size_t(i - 1)]) << i;
    EXPECT_EQ(paire[1], fin[std::size_t(i - 1)] - deb[std::size_t(i - 1)] + 1) << i;
    EXPECT_EQ(std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(i)), c.s[std::size_t(i - 1)]) << i;
  }
  // A field shortened for the request keeps its start; the record file is
  // not written.
  GKSATREN_MOD::GKSX_ATREN_FX_FIN_CHAMP(10, 3);
  EXPECT_EQ(std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(10)), "LLL");
  ESF::ESF_NOM_ESF_FERMER_FIC(GKSENTREE_MOD::FIC_ENREG_ENTREE, ESF::ESF_GARDER);
  ESF::ESF_NOM_ESF_FERMER_FIC(GKSENTREE_MOD::FIC_ENREG_SCRATCH, ESF::ESF_GARDER);
  GKSATREN_MOD::GKSX_ATREN_P_INIT();
  EXPECT_TRUE(EN::GKSX_ENINI_ENREG(EN::CHOIX, e) == std::vector<Ligne>(l.begin(), l.begin() + ldr));

  // A file of the index's name that the program did not make: left alone,
  // 302, nothing open; the menu is then read from the record in memory.
  std::ofstream(FICHIER(EN::CHOIX, 0)) << "a moi";
  int libre = 0;
  ESF::ESF_NOM_ESF_POSSIBLE_OUVRIR_FIC(FICHIER(EN::CHOIX, e), libre);
  GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
  EXPECT_EQ(EN::GKSX_ENINI_F_INDEXER_CHAINES(e), -1);
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), EN::ERR_FICHIER_TEMP);
  EXPECT_EQ(GKSENTREE_MOD::FIC_ENREG_ENTREE, 0);
  EXPECT_EQ(GKSENTREE_MOD::FIC_ENREG_SCRATCH, 0);
  int fente = 0;
  ESF::ESF_NOM_ESF_POSSIBLE_OUVRIR_FIC(FICHIER(EN::CHOIX, e), fente);
  EXPECT_EQ(fente, libre);  // the record file closed again
  std::string lu;
  std::getline(std::ifstream(FICHIER(EN::CHOIX, 0)), lu);
  EXPECT_EQ(lu, "a moi");
  std::filesystem::remove(FICHIER(EN::CHOIX, 0));
  // A record of another kind has no index.
  std::vector<Ligne> court = GKSX_PUP_LIGNES(1);
  ASSERT_EQ(PACK({{}, {}, {"a", "b"}}, court, ldr), 0);
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(e, 1, 1, 0, ldr, court.data());
  EXPECT_EQ(EN::GKSX_ENINI_F_INDEXER_CHAINES(e), -1);
  EN::GKSX_ENINI_P_LIBERE_ENTREE(1);
  EXPECT_FALSE(std::filesystem::exists(FICHIER(EN::CHOIX, e)));
}

// Records in a file that do not index: a length running past the lines
// stops at the strings before it (2001); a bad signature indexes none.
TEST_F(Enregistrements, UnIndexSurUnEnregistrementFaux) {
  namespace ESF = GKSESF_MOD;
  std::vector<Ligne> l = GKSX_PUP_LIGNES(2);
  int ldr = 0;
  ASSERT_EQ(PACK({{}, {}, {"abc", "de", "fgh"}}, l, ldr), 0);
  // 16 bytes of head, then "abc" at 21, "de" at 28, "fgh" at 34.
  struct Cas {
    const char* quoi;
    int octet;         // stream position changed (0 none)
    char valeur;
    int lignes, ns, erreur;
  };
  const std::vector<Cas> cas = {
      {"juste", 0, 0, 1, 3, 0},
      {"la seconde longueur deborde", 24, 100, 1, 1, ERR_TROP_COURT},
      {"le compte des chaines deborde", 13, 50, 1, 3, ERR_TROP_COURT},
      {"la signature", 1, ' ', 1, 0, ERR_SIGNATURE},
  };
  const std::string nom = "essai_index_enreg.tmp", index = "essai_index_index.tmp";
  int u8 = 0, u9 = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(8, u8);
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(9, u9);
  for (const Cas& k : cas) {
    std::vector<Ligne> r = l;
    if (k.octet > 0) r[0][std::size_t(k.octet - 1)] = k.valeur;
    {
      std::ofstream f(nom, std::ios::binary);
      for (int i = 0; i < k.lignes; ++i) f.write(r[std::size_t(i)].data(), LONG_LIGNE);
    }
    std::filesystem::remove(index);
    int statut = 0, h1 = 0, h2 = 0;
    ESF::ESF_NOM_ESF_OUVRIR_FIC(u8, nom, ESF::ESF_ANCIEN, 0, statut, h1);
    ESF::ESF_NOM_ESF_OUVRIR_FIC(u9, index, ESF::ESF_NOUVEAU, 1, statut, h2);
    ASSERT_GT(h1, 0);
    ASSERT_GT(h2, 0);
    int ns = -1, erreur = -1;
    GKSX_PUP_P_EXPANSER_CHAINES_FIC(k.lignes, r.data(), h1, h2, ns, erreur);
    EXPECT_EQ(ns, k.ns) << k.quoi;
    EXPECT_EQ(erreur, k.erreur) << k.quoi;
    if (k.ns == 3) {
      std::int32_t p[6] = {};
      ESF::ESF_NOM_ESF_LIRE_FIC_ENTIER4(h2, p, 1, 6, statut);
      EXPECT_EQ(std::vector<std::int32_t>(p, p + 6), (std::vector<std::int32_t>{21, 3, 28, 2, 34, 3})) << k.quoi;
    }
    ESF::ESF_NOM_ESF_FERMER_FIC(h1, ESF::ESF_GARDER);
    ESF::ESF_NOM_ESF_FERMER_FIC(h2, ESF::ESF_SUPPRIMER);
  }
  std::filesystem::remove(nom);
}

TEST_F(Enregistrements, LesValeursInitialesSontRameneesDansLeursBornes) {
  namespace EN = GKSENINI_MOD;
  EN::GKSX_ENINI_P_INIT_ENTREE();
  int e = 0;
  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::LIGNE, 1, 1, e);
  const EN::Entree& l = *EN::GKSX_ENINI_ENTREE(EN::LIGNE, e);
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_LIGNE(e, 2, -1, nullptr, nullptr, 2000, 0, nullptr);
  ASSERT_EQ(l.XL.size(), 1u);  // one point at the origin
  EXPECT_EQ(l.XL[0], 0.f);
  EXPECT_EQ(l.TAILLE_LIGNE, 1500);
  const std::vector<float> x(1501, 7.f);
  GKSMSG_MOD::GKSX_MSG_P_FX_ERREUR(0);
  EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_LIGNE(e, 5, 1501, x.data(), x.data(), 2000, 0, nullptr);
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 153);
  EXPECT_EQ(l.TNR, 2);  // nothing stored
  float px = -1, py = -1;
  EN::GKSX_ENINI_P_QL_ENTREE_POINT_LIGNE(e, 1, px, py);
  EXPECT_EQ(px, 0.f);

  EN::GKSX_ENINI_P_RESERVE_ENTREE(EN::TEXTE, 1, 1, e);
  const EN::Entree& t = *EN::GKSX_ENINI_ENTREE(EN::TEXTE, e);
  struct Cas {
    int lg, taille, curseur, lg_attendue, taille_attendue, curseur_attendu;
  };
  const std::string long_(300, 'x');
  for (const Cas& c : std::vector<Cas>{{300, 400, 1, 256, 256, 1}, {5, 20, 9, 5, 20, 6}, {5, 20, 0, 5, 20, 1}}) {
    EN::GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_TEXTE(e, c.lg, long_, c.taille, c.curseur, 0, 0, nullptr);
    EXPECT_EQ(int(t.CHAINE.size()), c.lg_attendue) << c.lg;
    EXPECT_EQ(t.TAILLE_TEXTE, c.taille_attendue) << c.lg;
    EXPECT_EQ(t.POSITION_TEXTE, c.curseur_attendu) << c.curseur;
  }
}

}  // namespace
