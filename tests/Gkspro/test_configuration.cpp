// The graphics configuration: the unit list of the parameter file, the
// free-format lists, the driver slots and the buffered files.
#include <filesystem>
#include <fstream>

#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSLIRP_MOD.hpp"
#include "Gkspro/GKSPRED2_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;
namespace fs = std::filesystem;

fs::path DOSSIER() {
  const fs::path d = fs::path(::testing::TempDir()) / ("gks_" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

fs::path ECRIRE(const std::string& nom, const std::string& texte) {
  const fs::path p = DOSSIER() / nom;
  std::ofstream(p) << texte;
  return p;
}

std::string RESSOURCES() { return std::string(QOR_RUNTIME_DIR) + "/ressources/gks/"; }

// A parameter file with the given unit list and the raster journal (each
// list on a line of its own).
std::string PARAM_UNITES(const std::string& ligne) {
  return ECRIRE("param_unites.gks", ligne + "\n1\n90 '" + RESSOURCES() + "journal_trame.pil'\n" +
                                        "'l'\n'm'\n'p'\n'q'\n'./'\n' '\n' '\n' '\n' '\n' '\n' '\n' '\n")
      .string();
}

TEST_F(Noyau, LaListeDesUnitesLitNombresEtIntervalles) {
  struct Cas {
    const char* ligne;
    std::vector<int> unites;  // entries 0.. ; empty: error -2
  };
  auto suite = [](int a, int b) {
    std::vector<int> v;
    for (int u = a; u <= b; ++u) v.push_back(u);
    return v;
  };
  auto joindre = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Cas> cas = {
      {"20..30 40", joindre(suite(20, 30), {40})},
      {"20 .. 25, 30,31,32,33,34", joindre(suite(20, 25), suite(30, 34))},
      // One dot is no range: 20 and 25 are two numbers.
      {"20.25 26..34", joindre({20, 25}, suite(26, 34))},
      // The list stops at entry 30.
      {"20..60", suite(20, 50)},
      // A letter ends the scan.
      {"20..40 ! 50", suite(20, 40)},
      // A range end not above the last entry appends nothing.
      {"20..30 25..22", joindre(suite(20, 30), {25})},
      {"20 21 22", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    GKSETAT_MOD::GKS_ARRETER_GKS();
    GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM_UNITES(c.ligne));
    GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
    const auto& g = GKSPRED_MOD::GKSX_PRED_G;
    if (c.unites.empty()) {
      EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), -2);
      continue;
    }
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    ASSERT_EQ(g.DERNIERE_UNITE_FIC, int(c.unites.size()) - 1);
    for (std::size_t k = 0; k < c.unites.size(); ++k) EXPECT_EQ(g.UNITE_FIC[k], c.unites[k]) << k;
  }
  GKSETAT_MOD::GKS_ARRETER_GKS();
  GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM());
}

TEST(ListeLibre, LitValeursRepetitionsTextesEtBarre) {
  const fs::path p = ECRIRE("liste.txt",
                            "3*7 'a,b'\n"
                            "1, ,3\n"
                            "\n"
                            "5 /\n"
                            "'l''ami' x  reste ignore\n"
                            "abc\n");
  constexpr int U = 61;
  int ier = 0;
  UNITES_MOD::OUVRIR_SEQUENTIEL(U, p.string(), UNITES_MOD::ACCES_LECTURE, ier);
  ASSERT_EQ(ier, 0);
  int a = 0, b = 0, c = 0;
  std::string t;
  EXPECT_TRUE(GKSLIRP_MOD::Liste(U).entier(a).entier(b).entier(c).texte(t).ok());
  EXPECT_EQ(a + b + c, 21);
  EXPECT_EQ(t, "a,b");
  a = b = c = -1;
  EXPECT_TRUE(GKSLIRP_MOD::Liste(U).entier(a).entier(b).entier(c).ok());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -1);  // an empty value leaves its item
  EXPECT_EQ(c, 3);
  a = b = -1;
  EXPECT_TRUE(GKSLIRP_MOD::Liste(U).entier(a).entier(b).ok());  // the blank line is passed over
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, -1);  // the slash ends the list
  std::string u, v;
  EXPECT_TRUE(GKSLIRP_MOD::Liste(U).texte(u).texte(v).ok());
  EXPECT_EQ(u, "l'ami");
  EXPECT_EQ(v, "x");
  EXPECT_FALSE(GKSLIRP_MOD::Liste(U).entier(a).ok());
  UNITES_MOD::FERMER(U);
}

TEST_F(Noyau, LesPostesDUnMemeTypePartagentUneFenteDePilote) {
  const auto& g = GKSPRED_MOD::GKSX_PRED_G;
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, 1, TRAME);
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(2, 2, TRAME);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  EXPECT_EQ(g.NB_PILOTE, 1);
  EXPECT_EQ(g.FENTE[1].NOM_PILOTE, TRAME);
  EXPECT_EQ(g.FENTE[1].POSTE_PAR_PILOTE, 2);
  GKSPOST_MOD::GKS_FERMER_POSTE(2);
  EXPECT_EQ(g.FENTE[1].POSTE_PAR_PILOTE, 1);
  // An enquiry about a type no workstation uses loads the enquiry slot.
  int e = -1, categorie = -1;
  GKSPRED2_MOD::GKS_QL_CATEGORIE_POSTE(VECTEUR, e, categorie);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(categorie, 0);
  EXPECT_EQ(g.FENTE[4].NOM_PILOTE, VECTEUR);
  EXPECT_EQ(g.NB_PILOTE, 1);
  // A type missing from the driver list.
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(3, 3, 77);
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 23);
}

TEST(FichiersTamponnes, LesEntiersAChevalSurDeuxEnregistrementsSontRelus) {
  GKSESF_MOD::ESF_NOM_ESF_INIT_ESF();
  const fs::path p1 = DOSSIER() / "esf1.bin", p2 = DOSSIER() / "esf2.bin";
  fs::remove(p1);
  fs::remove(p2);
  int st = 0, f1 = 0, f2 = 0;
  GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(62, p1.string(), GKSESF_MOD::ESF_NOUVEAU, 1, st, f1);
  GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(63, p2.string(), GKSESF_MOD::ESF_NOUVEAU, 1, st, f2);
  ASSERT_GT(f1, 0);
  ASSERT_GT(f2, 0);
  // Bytes 1023 to 1026 straddle records 1 and 2; the two files alternate.
  const std::array<std::int32_t, 1> v = {0x01020304};
  const std::array<std::int16_t, 2> w = {-2, 0x0506};
  GKSESF_MOD::ESF_NOM_ESF_ECRIRE_FIC_ENTIER4(f1, v, 1023, 1);
  GKSESF_MOD::ESF_NOM_ESF_ECRIRE_FIC_ENTIER2(f2, w, 2047, 2);
  GKSESF_MOD::ESF_NOM_ESF_ECRIRE_FIC_CARACTERE(f1, std::span<const char>("VEC", 3), 3000, 3);
  std::array<std::int32_t, 1> lv{};
  std::array<std::int16_t, 2> lw{};
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER4(f1, lv, 1023, 1, st);
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER2(f2, lw, 2047, 2, st);
  EXPECT_EQ(lv[0], v[0]);
  EXPECT_EQ(lw[0], -2);
  EXPECT_EQ(lw[1], 0x0506);
  GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(f1, GKSESF_MOD::ESF_GARDER);
  GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(f2, GKSESF_MOD::ESF_SUPPRIMER);
  EXPECT_FALSE(fs::exists(p2));
  // On disk: least significant byte first, at byte positions counted from 1.
  std::ifstream in(p1, std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GE(octets.size(), 3002u);
  EXPECT_EQ(octets[1022], 0x04);
  EXPECT_EQ(octets[1023], 0x03);
  EXPECT_EQ(octets[1024], 0x02);
  EXPECT_EQ(octets[1025], 0x01);
  EXPECT_EQ(octets.substr(2999, 3), "VEC");
}

// A new buffered file is made at its name or not at all: a file already there,
// or a link (even one pointing nowhere), is refused and left as it was.
TEST(FichiersTamponnes, UnNouveauFichierNePassePasParUnLien) {
  GKSESF_MOD::ESF_NOM_ESF_INIT_ESF();
  const fs::path d = DOSSIER() / "esf_lien";
  fs::remove_all(d);
  fs::create_directories(d);
  const fs::path cible = d / "cible.bin", lien = d / "lien.bin", present = d / "present.bin";
  fs::create_symlink(cible, lien);
  std::ofstream(present) << "garde";
  for (const fs::path& p : {lien, present}) {
    int st = 0, f = 0;
    GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(64, p.string(), GKSESF_MOD::ESF_NOUVEAU, 1, st, f);
    EXPECT_NE(st, 0) << p;
    EXPECT_EQ(f, -1) << p;
  }
  EXPECT_FALSE(fs::exists(cible));
  std::ifstream in(present);
  std::string texte;
  in >> texte;
  EXPECT_EQ(texte, "garde");
  // A free name is still made.
  int st = 0, f = 0;
  GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(64, (d / "neuf.bin").string(), GKSESF_MOD::ESF_NOUVEAU, 1, st, f);
  EXPECT_EQ(st, 0);
  ASSERT_GT(f, 0);
  GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(f, GKSESF_MOD::ESF_SUPPRIMER);
  fs::remove_all(d);
}

}  // namespace

// A bare driver file name is looked for in the directory of the calling file,
// including a name whose last character is the separator.
TEST(FichiersPilotes, UnNomNuEstCherchePresDuFichierAppelant) {
  GKSPRED_MOD::GKSX_PRED_G.DEBUT_NOM_PARAM = 1;
  const struct {
    const char* appelant;
    const char* attendu;
  } cas[] = {
      {"a/b/appel.txt", "a/b/pilote.txt"},
      {"rep/", "rep/pilote.txt"},
      {"c:\\x\\appel", "c:\\x\\pilote.txt"},
      {"/appel", "/pilote.txt"},
  };
  for (const auto& c : cas) {
    std::array<std::string, 3> candidats;
    const int n = GKSPRED_MOD::GKSX_PRED_NB_CANDIDATS("pilote.txt", c.appelant, true, candidats);
    ASSERT_EQ(n, 2) << c.appelant;
    EXPECT_EQ(candidats[0], "pilote.txt") << c.appelant;
    EXPECT_EQ(candidats[1], c.attendu) << c.appelant;
  }
}
