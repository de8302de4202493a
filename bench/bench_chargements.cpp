// Load cases through the phase executor on a large structure: the space
// tower of bench_statique (1000 levels of 4 x 5 nodes: 20,000 nodes, 51,000
// bars, 120,000 equations), defined by the model's commands, with a load
// case of 10,000 instructions each loading one bar uniformly (CHARG 1), one
// instruction loading every bar (CHARG 2) and one node load (CHARG 3).
// Reports:
//   - the first load case of a run (stiffness built and factorised, 10,000
//     bar loads applied, solved, results written);
//   - a later load case with the 10,000 bar loads (loads applied on the same
//     factors, substitution, results written), with every bar loaded by one
//     instruction, and with one node load (the same work without the loads);
//   - the 10,000 bar loads alone through the kernel facade, the executor's
//     reading and dispatch left out;
//   - one build of the stiffness by the kernel, one factorisation, and one
//     substitution on the factors;
//   - the structure written to the base, and read back as a run does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/CHG_INSTALLER_MOD.hpp"
#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Veld/VELD.hpp"
#include "banc_decodage.hpp"
#include "tour_geometrie.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tour_geometrie;
constexpr int NB_CHARGES = 10000;

struct Banc : banc_decodage::BancDecodage {
  int nb_barres = 0;
  std::vector<int> charges;  // the bars of CHARG 1

  Banc() : BancDecodage("qor_bench_chargements") { definir(); }

  void definir() {
    executer("STRUCTURE " + std::to_string(NB_NOEUDS) + " " + std::to_string(NB_BARRES) + " " +
             std::to_string(NA * NB) + "\nOPTIONS ESPACE\n");
    int ier = 0, points = 2 * NB_BARRES + 10;  // two study sections a bar
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, points, KB(), ier);
    std::ostringstream t;
    t << "NOEUD\n";
    pour_chaque_noeud([&](int n, double x, double y, double z) { t << n << " " << x << " " << y << " " << z << "\n"; });
    t << "BARRE\n";
    pour_chaque_barre([&](int o, int e) { t << ++nb_barres << " " << o << " " << e << "\n"; });
    t << "CARAC\nTOUT SX 0.16 IX 3.6E-3 IY 2.1E-3 IZ 2.1E-3\nAPPUI\n";
    for (int j = 1; j <= NA * NB; ++j) t << j << " NOEUD " << j << " DX DY DZ RX RY RZ\n";
    QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE = QOR_AFFICHAGE_MOD::AFFICHAGE_SANS_CONSOLE;
    executer(t.str());
    // CHARG 1: 10,000 bars, one instruction each, spread over the tower
    std::ostringstream c;
    c << "CHARG 1\n";
    for (int k = 0; k < NB_CHARGES; ++k) {
      charges.push_back(1 + 5 * k);
      c << "BARRE " << charges.back() << " UNIFORME FZ -10\n";
    }
    executer(c.str());
    executer("CHARG 2\nBARRE TOUT UNIFORME FZ -10\n");
    executer("CHARG 3\nNOEUD " + std::to_string(NB_NOEUDS) + " FX 10\n");
  }

  // As a run does before its first case: the structure saved and read back.
  void preparer() {
    namespace S = BD_ECRIRE_LIRE_STR_BD_MOD;
    int ier = 0;
    S::QOR_ECRIRELIRE_STRUCTURE_BD(0, VA(), KA(), WB(), KB(), ier);
    if (ier != 0) throw std::runtime_error("sauvegarde de la structure");
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets() - 8), 1, KB(), ier);
    S::QOR_ECRIRELIRE_STRUCTURE_BD(17, VA(), KA(), WB(), KB(), ier);
    if (ier != 0) throw std::runtime_error("lecture de la structure");
  }
  // A new load: one horizontal force at the top.
  void charge_noeud() {
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_CHARGE(1, WB(), WB(), KB(), ier);
    const double f[6] = {10.0, 0, 0, 0, 0, 0};
    std::int32_t i = 0;
    MDL_NOEUD_RECHERCHE_NUM_INT(NA * NB * NIV, i);
    QRN_NOYAU_COMPATIBILITE::QRN_CHARGE_NOEUD(i, f, WB(), KB(), ier);
  }
  // Runs load case n; etat as the executor's.
  void cas(int n, int& etat) {
    bool modifiee = false;
    std::string titre;
    int ier = 0;
    CHGPHAS_EXECUTE_MOD::CHGPHAS_EXECUTER_CHARGE_PHASAGE(n, false, etat, modifiee, titre, CAR_MOD::CAR, VA(), KA(),
                                                        WB(), WB(), KB(), ier);
    if (ier != 0) throw std::runtime_error("cas " + std::to_string(n) + " : statut " + std::to_string(ier));
  }
};

Banc& banc() {
  static std::unique_ptr<Banc> b = std::make_unique<Banc>();
  return *b;
}

void BM_PremierCas_10000Charges(benchmark::State& state) {
  Banc& b = banc();
  for (auto _ : state) {
    state.PauseTiming();
    b.preparer();
    int etat = 0;
    state.ResumeTiming();
    b.cas(1, etat);
  }
  state.counters["barres"] = double(b.nb_barres);
}
BENCHMARK(BM_PremierCas_10000Charges)->Unit(benchmark::kMillisecond)->Iterations(3);

// A later case of the run, on the factors of the first: CHARG 1 (10,000
// instructions), 2 (one instruction on every bar) or 3 (one node load).
void BM_CasSuivant(benchmark::State& state) {
  Banc& b = banc();
  b.preparer();
  int etat = 0;
  b.cas(3, etat);
  const int n = int(state.range(0));
  for (auto _ : state) {
    int e = etat;
    b.cas(n, e);
  }
}
BENCHMARK(BM_CasSuivant)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// The structure (20,000 nodes, 51,000 bars) written to the base from the
// kernel (argument 0), or read back from the base into an emptied kernel as
// a run does (argument 1).
void BM_StructureEnBase(benchmark::State& state) {
  namespace S = BD_ECRIRE_LIRE_STR_BD_MOD;
  Banc& b = banc();
  b.preparer();
  for (auto _ : state) {
    int ier = 0;
    if (state.range(0) == 0) {
      S::QOR_ECRIRELIRE_STRUCTURE_BD(0, b.VA(), b.KA(), b.WB(), b.KB(), ier);
    } else {
      state.PauseTiming();
      VAKA_MOD::VAKA_INITIALISER(std::int32_t(b.noyau.nb_octets() - 8), 1, b.KB(), ier);
      state.ResumeTiming();
      S::QOR_ECRIRELIRE_STRUCTURE_BD(17, b.VA(), b.KA(), b.WB(), b.KB(), ier);
    }
    if (ier != 0) state.SkipWithError("structure");
  }
}
BENCHMARK(BM_StructureEnBase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The 10,000 uniform loads alone, straight to the kernel facade.
void BM_ChargesParLaFacade(benchmark::State& state) {
  Banc& b = banc();
  b.preparer();
  int etat = 0;
  b.cas(3, etat);
  std::vector<double> v(12, 0.0);
  v[2] = v[8] = -10.0;
  for (auto _ : state) {
    int ier = 0;
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_CHARGE(1, b.WB(), b.WB(), b.KB(), ier);
    const double x[2] = {0.0, 1.0};
    for (int num : b.charges) {
      std::int32_t i = 0;
      MDL_BARRE_RECHERCHE_NUM_INT(num, i);
      QRN_NOYAU_COMPATIBILITE::QRN_CHARGE_BAR(i, 2, 0, x, 1, v, b.WB(), b.WB(), b.KB(), ier);
    }
    benchmark::DoNotOptimize(ier);
  }
}
BENCHMARK(BM_ChargesParLaFacade)->Unit(benchmark::kMillisecond)->Iterations(5);

// One build of the stiffness by the kernel (Arg 0), or one factorisation
// with the solution for one node load, no study points (Arg 1, the build
// not timed).
void BM_ConstructionOuFactorisation(benchmark::State& state) {
  Banc& b = banc();
  b.preparer();
  int etat = 0;
  b.cas(3, etat);  // the bars' constants put in the kernel
  std::vector<int> lst(std::size_t(b.nb_barres) + 1);
  for (std::size_t k = 0; k < lst.size(); ++k) lst[k] = int(k);
  const bool factorisation = state.range(0) == 1;
  for (auto _ : state) {
    int ier = 0, cond = 0, eq = 0;
    if (factorisation) state.PauseTiming();
    QRN_NOYAU_COMPATIBILITE::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, lst, b.WB(), b.WB(), b.KB(), ier);
    if (ier != 0) throw std::runtime_error("construction " + std::to_string(ier));
    b.charge_noeud();
    if (!factorisation) continue;
    state.ResumeTiming();
    QRN_NOYAU_COMPATIBILITE::QRN_RESOLUTION(1, cond, b.WB(), b.WB(), b.KB(), ier, eq);
    if (ier != 0) throw std::runtime_error("factorisation " + std::to_string(ier));
  }
  const int neq = QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(b.KB());
  state.counters["equations"] = double(neq);
  state.counters["profil"] = double(b.KB().lire(b.KB().lire(19) + neq) - 1);
}
BENCHMARK(BM_ConstructionOuFactorisation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The solution alone for one node load on the factors (no study points).
void BM_Substitution(benchmark::State& state) {
  Banc& b = banc();
  b.preparer();
  int etat = 0;
  b.cas(3, etat);
  for (auto _ : state) {
    int ier = 0, cond = 0, eq = 0;
    b.charge_noeud();
    QRN_NOYAU_COMPATIBILITE::QRN_RESOLUTION(1, cond, b.WB(), b.WB(), b.KB(), ier, eq);
    if (ier != 0) throw std::runtime_error("resolution " + std::to_string(ier));
  }
}
BENCHMARK(BM_Substitution)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
