// The layer's life and its workstations: numbering, the fifth workstation
// refused, the state checks, a kernel that cannot open, and the normalised
// window of a display.
#include <filesystem>
#include <fstream>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"
#include "couche_essai.hpp"

namespace {

using namespace qor_test_bek;
using namespace BEK_TRNS_MOD;

TEST_F(Couche, LesPostesPrennentLePlusPetitNumeroLibre) {
  EXPECT_EQ(poste(), 1);
  EXPECT_EQ(BEK_TRNS_G.TRANSF_COURANTE, 1);
  EXPECT_EQ(poste(), 2);
  BEK_FERMER_POSTE(1);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_EQ(BEK_POST_G.NOMBRE_POSTES, 1);
  EXPECT_EQ(BEK_TRNS_G.TRANSF_COURANTE, 2);  // the head of what remains
  EXPECT_EQ(poste(), 1);
  EXPECT_EQ(BEK_POST_G.NOMBRE_POSTES, 2);
  EXPECT_EQ(etat_noyau(), 2);  // every kernel workstation inactive
  EXPECT_TRUE(messages().empty());
}

TEST_F(Couche, UnCinquiemePosteEstRefuseAvecUneErreur) {
  for (int w = 1; w <= 4; ++w) ASSERT_EQ(poste(), w);
  int w = 77;
  BEK_OUVRIR_POSTE(JOURNAL, 15, w);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(RESULTAT().erreur, 4);
  EXPECT_EQ(RESULTAT().procedure, -3002);
  EXPECT_EQ(BEK_POST_G.NOMBRE_POSTES, 4);
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u) << m[0];
  EXPECT_EQ(m[0], " BEK erreur :    4 quatre postes sont deja ouverts");
  EXPECT_EQ(m[1], " dans : 3002 BEK_OUVRIR_POSTE (OPWK  )");
}

TEST_F(Couche, LesControlesDEtatEtDeNumero) {
  struct Cas {
    const char* quoi;
    void (*appel)();
    int erreur, procedure;
  };
  const std::vector<Cas> sans_poste = {
      {"effacer sans poste", [] { BEK_EFFACER_POSTE(1); }, 6, -3004},
      {"fermer un poste sans poste", [] { BEK_FERMER_POSTE(1); }, 7, -3003},
      {"ouvrir la couche deux fois", [] { BEK_OUVRIR_BEK(UNITE, -1); }, 1, -3000},
      {"une transformation sans poste", [] { int t = 0; BEK_OUVRIR_TRANSFORMATION(1, t); }, 6, -4000},
  };
  for (const Cas& c : sans_poste) {
    c.appel();
    EXPECT_EQ(RESULTAT().erreur, c.erreur) << c.quoi;
    EXPECT_EQ(RESULTAT().procedure, c.procedure) << c.quoi;
  }
  ASSERT_EQ(poste(), 1);
  const std::vector<Cas> avec_poste = {
      {"fermer le poste 5", [] { BEK_FERMER_POSTE(5); }, 3, -3003},
      {"fermer le poste 2 non ouvert", [] { BEK_FERMER_POSTE(2); }, 2, -3003},
      {"effacer le poste 0", [] { BEK_EFFACER_POSTE(0); }, 3, -3004},
      {"fermer la couche avec un poste", [] { BEK_FERMER_BEK(); }, 2, -3001},
  };
  for (const Cas& c : avec_poste) {
    c.appel();
    EXPECT_EQ(RESULTAT().erreur, c.erreur) << c.quoi;
    EXPECT_EQ(RESULTAT().procedure, c.procedure) << c.quoi;
  }
  EXPECT_EQ(etat_noyau(), 2);  // the kernel stays open
  // A passing routine after the failures: 0 and its own procedure.
  BEK_EFFACER_POSTE(1);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_EQ(RESULTAT().procedure, 3004);
  BEK_FERMER_POSTE(1);
  BEK_FERMER_BEK();
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_EQ(etat_noyau(), 0);
}

TEST_F(Couche, LaFenetreNormaliseeDonneUnAuPlusGrandCote) {
  ASSERT_EQ(poste(), 1);
  float l = 0, h = 0;
  int lt = 0, ht = 0;
  BEK_QL_TAILLE_AFFICHAGE(JOURNAL, l, h, lt, ht);
  ASSERT_EQ(RESULTAT().erreur, 0);
  EXPECT_FLOAT_EQ(BEK_POST_G.LARGEUR_EN_METRES[1], l);
  EXPECT_FLOAT_EQ(BEK_POST_G.HAUTEUR_EN_METRES[1], h);
  EXPECT_GT(l, h);
  EXPECT_FLOAT_EQ(BEK_POST_G.LARGEUR_FENETRE_NDC[1], 1.0f);
  EXPECT_FLOAT_EQ(BEK_POST_G.HAUTEUR_FENETRE_NDC[1], h / l);
  // The point at the middle of the display is (0.5, h / 2l) in NDC and
  // comes back to itself.
  float xn = 0, yn = 0, x = 0, y = 0;
  BEK_TRNS_P_TRANSF_DC_NDC(l / 2, h / 2, xn, yn);
  EXPECT_FLOAT_EQ(xn, 0.5f);
  EXPECT_FLOAT_EQ(yn, h / (2 * l));
  BEK_TRNS_P_TRANSF_NDC_DC(xn, yn, x, y);
  EXPECT_FLOAT_EQ(x, l / 2);
  EXPECT_FLOAT_EQ(y, h / 2);
}

TEST_F(Couche, UneEnqueteSurUnTypeInconnuDonneUneErreurDUneLigne) {
  float l = -1, h = -1;
  int lt = 0, ht = 0;
  BEK_QL_TAILLE_AFFICHAGE(4321, l, h, lt, ht);
  const Resultat r = RESULTAT();
  EXPECT_NE(r.erreur, 0);
  EXPECT_EQ(r.procedure, -4004);
  // A kernel number the layer's error file does not have: the one-line form.
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], " BEK erreur : " + FMT_FORTRAN_MOD::FMT_I(r.erreur, 4) + " dans : 4004");
}

TEST_F(Couche, UnNoyauQuiNePeutSOuvrirEstUnEchecDeLaCouche) {
  BEK_FERMER_BEK();
  ASSERT_EQ(etat_noyau(), 0);
  const std::filesystem::path abime = fichier_.string() + ".gks";
  std::ofstream(abime) << "ceci n'est pas un fichier de parametres\n";
  for (const std::string& nom : {std::string("/nulle/part/param.gks"), abime.string()}) {
    SCOPED_TRACE(nom);
    messages();
    GKSETAT_MOD::GKS_PARAMETRER_GKS(nom);
    BEK_OUVRIR_BEK(UNITE, -1);
    EXPECT_EQ(etat_noyau(), 0);
    EXPECT_EQ(RESULTAT().erreur, 8);
    EXPECT_EQ(RESULTAT().procedure, -3000);
    // The kernel's reason (from its opening, procedure 0, under the layer's
    // 3000), then the layer's; no message file is known without the
    // parameter file: the one-line forms.
    const auto m = messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].substr(0, 14), " GKS erreur : ");
    EXPECT_EQ(m[0].substr(18), " dans :    0 de   : 3000");
    EXPECT_EQ(m[1], " BEK erreur :    8 dans : 3000");
    // Nothing can be opened on it: a workstation is refused, not left dead.
    int w = 9;
    BEK_OUVRIR_POSTE(JOURNAL, 1, w);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(RESULTAT().erreur, 8);
  }
  std::filesystem::remove(abime);
}

}  // namespace

namespace {

using namespace qor_test_bek;
using namespace BEK_TRNS_MOD;

// The message writer's fallbacks, on a copy of the graphics configuration
// whose message files lack some entries: the layer's error file has no 15
// and gives 13 a blank text, the kernel's routine file has no 12
// (GKS_POLYLIGNE), the layer's routine file has no 4104 (BEK_POLYGONE).
class Messages : public Couche {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dossier_ = fs::temp_directory_path() / ("bek_gks_" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
    fs::copy(fs::path(PARAM()).parent_path(), dossier_);
    auto filtrer = [&](const char* nom, auto garder) {
      std::ifstream f(dossier_ / nom);
      std::string l, r;
      while (std::getline(f, l))
        if (garder(l)) r += l + "\n";
      f.close();
      std::ofstream(dossier_ / nom) << r;
    };
    filtrer("erreurs_bek.txt", [](const std::string& l) { return l.rfind("15 ", 0) != 0 && l.rfind("13 ", 0) != 0; });
    std::ofstream(dossier_ / "erreurs_bek.txt", std::ios::app) << "13 '   '\n";
    filtrer("routines_gks.txt", [](const std::string& l) { return l.rfind("12 ", 0) != 0; });
    filtrer("routines_bek.txt", [](const std::string& l) { return l.rfind("4104 ", 0) != 0; });
    Couche::SetUp();
    BEK_FERMER_BEK();
    GKSETAT_MOD::GKS_PARAMETRER_GKS((dossier_ / "param.gks").string());
    BEK_OUVRIR_BEK(UNITE, -1);
    ASSERT_EQ(RESULTAT().erreur, 0);
    ASSERT_EQ(poste(), 1);
    messages();
  }
  void TearDown() override {
    Couche::TearDown();
    std::filesystem::remove_all(dossier_);
  }
  std::filesystem::path dossier_;
};

TEST_F(Messages, LesFormesCourtesQuandUneEntreeManque) {
  struct Cas {
    const char* quoi;
    void (*appel)();
    std::vector<std::string> lignes;
  };
  const float x[] = {0.1f}, y[] = {0.1f};
  static const float* px = x;
  static const float* py = y;
  const std::vector<Cas> cas = {
      {"erreur 15 sans texte: une ligne",
       [] {
         int choix = 1, statut = 0;
         BEK_INP_MOD::BEK_SAISIR_MENU(std::vector<std::string>{"a"}, 3, choix, statut);
       },
       {" BEK erreur :   15 dans : 4402"}},
      {"texte blanc: le numero et un blanc", [] { BEK_FX_FENETRE(1, 1, 0, 1); },
       {" BEK erreur :   13 ", " dans : 4006 BEK_FX_FENETRE (SWN   )"}},
      {"routine du noyau absente", [] { BEK_SORT_MOD::BEK_POLYLIGNE(1, px, py); },
       {" GKS erreur :  100 nombre de points incorrect", " de   :   12",
        " dans : 4102 BEK_POLYLIGNE (PL    )"}},
      {"routine de la couche absente", [] { BEK_SORT_MOD::BEK_POLYGONE(2, px, py); },
       {" GKS erreur :  100 nombre de points incorrect", " de   :   15 GKS_POLYGONE (FA    )",
        " dans :   15 de   : 4104"}},
  };
  for (const Cas& c : cas) {
    c.appel();
    auto m = messages();  // the menu on a journal goes on to the kernel's refusals: its first line
    if (m.size() > c.lignes.size()) m.resize(c.lignes.size());
    EXPECT_EQ(m, c.lignes) << c.quoi;
  }
}

}  // namespace
