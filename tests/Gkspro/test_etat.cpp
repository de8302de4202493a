// The operating state and the state rules of the public routines.
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;

// Brings the kernel into state 0, 1, 2, 3 or 5 (workstation 1 of the raster
// journal open, then active, then a polygon group open).
void AMENER_ETAT(int etat) {
  if (etat == 0) {
    GKSETAT_MOD::GKS_ARRETER_GKS();
    return;
  }
  if (etat >= 2) GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, 1, TRAME);
  if (etat >= 3) GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
  if (etat == 5) GKSSORT_MOD::GKS_DEBUT_POLYGONES();
  int e = -1;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  ASSERT_EQ(e, etat);
}

struct Regle {
  const char* routine;
  std::function<int()> appel;  // the error the routine leaves
  std::array<int, 5> erreur;   // in states 0, 1, 2, 3, 5
  bool enquete = false;
};

int COURANTE() { return GKSMSG_MOD::F_ERREUR_GKS(); }

const float X[] = {10, 20, 30}, Y[] = {10, 20, 10};

TEST_F(Noyau, ChaqueRoutinePubliqueAppliqueSaRegleDansChaqueEtat) {
  const std::vector<Regle> regles = {
      {"GKS_OUVRIR_GKS", [] { GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0); return COURANTE(); }, {0, 1, 1, 1, 1}},
      {"GKS_FERMER_GKS", [] { GKSETAT_MOD::GKS_FERMER_GKS(); return COURANTE(); }, {2, 0, 2, 2, 2}},
      {"GKS_OUVRIR_POSTE", [] { GKSPOST2_MOD::GKS_OUVRIR_POSTE(2, 2, TRAME); return COURANTE(); }, {8, 0, 0, 0, 0}},
      {"GKS_ACTIVER_POSTE", [] { GKSPOST_MOD::GKS_ACTIVER_POSTE(1); return COURANTE(); }, {6, 6, 0, 29, 6}},
      {"GKS_DESACTIVER_POSTE", [] { GKSPOST_MOD::GKS_DESACTIVER_POSTE(1); return COURANTE(); }, {3, 3, 3, 0, 3}},
      {"GKS_FERMER_POSTE", [] { GKSPOST_MOD::GKS_FERMER_POSTE(1); return COURANTE(); }, {7, 7, 0, 29, 7}},
      {"GKS_EFFACER_POSTE", [] { GKSPOST_MOD::GKS_EFFACER_POSTE(1, 0); return COURANTE(); }, {6, 6, 0, 0, 6}},
      {"GKS_FX_FENETRE_POSTE", [] { GKSPOST_MOD::GKS_FX_FENETRE_POSTE(1, 0, 1, 0, 1); return COURANTE(); },
       {7, 7, 0, 0, 7}},
      {"GKS_POLYLIGNE", [] { GKSSORT_MOD::GKS_POLYLIGNE(3, X, Y); return COURANTE(); }, {5, 5, 5, 0, 5}},
      {"GKS_POLYMARQUE", [] { GKSSORT_MOD::GKS_POLYMARQUE(3, X, Y); return COURANTE(); }, {5, 5, 5, 0, 5}},
      {"GKS_GDP", [] { GKSSORT_MOD::GKS_GDP(3, X, Y, 1); return COURANTE(); }, {5, 5, 5, 0, 5}},
      {"GKS_TEXTE", [] { GKSSORT_MOD::GKS_TEXTE(10, 10, "A"); return COURANTE(); }, {5, 5, 5, 0, 5}},
      {"GKS_DEBUT_POLYGONES", [] { GKSSORT_MOD::GKS_DEBUT_POLYGONES(); return COURANTE(); }, {5, 5, 5, 0, 5}},
      {"GKS_FIN_POLYGONES", [] { GKSSORT_MOD::GKS_FIN_POLYGONES(); return COURANTE(); }, {9, 9, 9, 9, 0}},
      {"GKS_ECHAPPER", [] { GKSSORT_MOD::GKS_ECHAPPER(1); return COURANTE(); }, {8, 180, 180, 180, 180}},
      {"GKS_FX_TYPE_LIGNE", [] { GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(2); return COURANTE(); }, {8, 0, 0, 0, 0}},
      {"GKS_FX_TRANSFORMATION", [] { GKSTRANS_MOD::GKS_FX_TRANSFORMATION(1); return COURANTE(); },
       {8, 0, 0, 0, 0}},
      {"GKS_QL_NIVEAU_GKS", [] { int e = -1, n = 0; GKSETAT_MOD::GKS_QL_NIVEAU_GKS(e, n); return e; },
       {8, 0, 0, 0, 0}, true},
      {"GKS_QL_ETAT_POSTE", [] { int e = -1, s = 0; GKSPOST_MOD::GKS_QL_ETAT_POSTE(1, e, s); return e; },
       {7, 7, 0, 0, 7}, true},
  };
  const std::array<int, 5> etats = {0, 1, 2, 3, 5};
  for (const Regle& r : regles) {
    for (std::size_t k = 0; k < etats.size(); ++k) {
      SCOPED_TRACE(std::string(r.routine) + " dans l'etat " + std::to_string(etats[k]));
      GKSETAT_MOD::GKS_ARRETER_GKS();
      GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
      ASSERT_NO_FATAL_FAILURE(AMENER_ETAT(etats[k]));
      ERREURS().clear();
      EXPECT_EQ(r.appel(), r.erreur[k]);
      // Enquiries return their error; the others hand it to the hook.
      if (r.enquete || r.erreur[k] == 0)
        EXPECT_TRUE(ERREURS().empty());
      else
        EXPECT_EQ(ERREURS().size(), 1u);
    }
  }
}

TEST_F(Noyau, LEtatSuitLesPostesEtLesGroupesDePolygones) {
  int e = 0;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 1);
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, 1, TRAME);
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(2, 2, VECTEUR);
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 2);
  GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
  GKSPOST_MOD::GKS_ACTIVER_POSTE(2);
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 3);
  GKSSORT_MOD::GKS_DEBUT_POLYGONES();
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 5);
  GKSSORT_MOD::GKS_FIN_POLYGONES();
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 3);
  // Closing with workstations open is refused; the emergency stop closes them
  // through their drivers.
  GKSETAT_MOD::GKS_FERMER_GKS();
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 2);
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  GKSETAT_MOD::GKS_ARRETER_GKS();
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 0);
  int fermetures = 0;
  for (const auto& a : GKSJNL_MOD::GKSX_JNL_G.APPELS)
    if (a.PRIMITIVE == 0 && a.FONCTION == GKSNCOOR_MOD::FC_FERMER) ++fermetures;
  EXPECT_EQ(fermetures, 2);
}

TEST_F(Noyau, UnParametrageManquantLaisseLeNoyauFerme) {
  GKSETAT_MOD::GKS_ARRETER_GKS();
  GKSETAT_MOD::GKS_PARAMETRER_GKS("/nulle/part/param.gks");
  GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), -1);
  int e = -1;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 0);
  // The named file stays in force until named again.
  GKSETAT_MOD::GKS_PARAMETRER_GKS(PARAM());
  GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 1);
}

// With every file unit of the pool (20 to 99) taken, asking for one reports
// error 302 and stops the kernel: its open workstation closed, state 0
// (from 2); the program goes on, and the kernel opens again afterwards.
TEST_F(Noyau, PlusDUniteLibreArreteLeNoyau) {
  AMENER_ETAT(2);
  const std::string nom =
      (std::filesystem::temp_directory_path() / ("gks_unites_" + std::to_string(::getpid()))).string();
  std::vector<int> prises;
  for (int u = 20; u <= 99; ++u) {
    if (UNITES_MOD::EST_OUVERTE(u)) continue;
    int ier = 0;
    UNITES_MOD::OUVRIR_SEQUENTIEL(u, nom + "_" + std::to_string(u), UNITES_MOD::ACCES_ECRITURE_NEUVE, ier);
    ASSERT_EQ(ier, 0) << u;
    prises.push_back(u);
  }
  EXPECT_EQ(GKSPRED_MOD::GKSX_PRED_F_UNITE_LIBRE(), 0);
  const int erreur = GKSMSG_MOD::F_ERREUR_GKS();
  for (int u : prises) {
    UNITES_MOD::FERMER(u);
    std::filesystem::remove(nom + "_" + std::to_string(u));
  }
  EXPECT_EQ(erreur, GKSMSG_MOD::ERR_FICHIER);  // recorded (under the last enquiry: not sent to the hook)
  int e = -1;
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 0);
  GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
  GKSETAT_MOD::GKS_QL_ETAT_OPERATOIRE(e);
  EXPECT_EQ(e, 1);
}

}  // namespace
