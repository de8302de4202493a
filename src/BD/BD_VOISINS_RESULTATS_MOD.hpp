// BD_VOISINS_RESULTATS_MOD: the services of higher subsystems that the
// results writers and the result extraction call.
//
// The static results writer takes values from the phasing state, the
// combined spectral tables, the plastic state of nonlinear springs and the
// hot results of fire cases, and has the generalised stresses of a spectrum
// computed. The time-history writer reads the envelope record of a history
// and the generalised-stress definitions; the extraction reads buckling
// modes, cable tables and time-history envelopes. Those subsystems sit above
// this folder, so they are reached through these entries, which each owner's
// installer fills at start-up (and the tests with their own).
//
// Each entry has the arguments and statuses of the routine it stands for
// (status 0 on success). The records the entries hand over are given here
// with their exact layout, so that the owners fill them as they are. An entry
// whose owner is not in the program answers message 2190 ("... non
// disponible dans cette version") and the status QORERR_NON_DISPONIBLE (a
// found / present flag stays false): the writer or the extraction that needs
// it stops there, nothing is stored or assigned.
//
// The generalised-stress definitions are read by the runs on both sides of
// their owner's folder: what a definition gives at a section is computed
// here, once, for all of them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Base/QOR_ENTREE_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace BD_VOISINS_RESULTATS_MOD {

using VueV = VUES::VueV;
using VueK = VUES::VueK;

// The code of a spectral case's combined reactions in the supports' own
// axes (SPEC_TABSPEC_COMB_LIRE below).
inline constexpr int SPEC_CODE_REACTIONS_LOCALES = 111;

// ---- records handed over ------------------------------------------------------------------------
// A table of reals stored by columns, element (i, j, k) from 1, extents
// n1 x n2 x n3 (a two-dimensional table has n3 = 1).
struct Table3 {
  std::int32_t n1 = 0, n2 = 0, n3 = 1;
  std::vector<double> v;
  double operator()(std::int32_t i, std::int32_t j, std::int32_t k = 1) const {
    return v[std::size_t((i - 1) + std::int64_t(n1) * ((j - 1) + std::int64_t(n2) * (k - 1)))];
  }
  double& operator()(std::int32_t i, std::int32_t j, std::int32_t k = 1) {
    return v[std::size_t((i - 1) + std::int64_t(n1) * ((j - 1) + std::int64_t(n2) * (k - 1)))];
  }
  void dimensionner(std::int32_t e1, std::int32_t e2, std::int32_t e3 = 1) {
    n1 = e1, n2 = e2, n3 = e3;
    v.assign(std::size_t(std::int64_t(e1) * e2 * e3), 0.0);
  }
};

// Plastic state of the nonlinear springs of one case ("+RNL0"): the plastic
// displacements TAB_DEF_PL and the pressures TAB_PRESSN, components x bars.
struct EtatRessorts {
  Table3 TAB_DEF_PL, TAB_PRESSN;
};

// Hot secant results of a fire case: per bar record its user number and the
// concrete stress of each cell of its section mesh, in cell order.
struct BarreChaude {
  std::int32_t num_ext = 0;
  std::vector<double> contraintes_mailles;
};
struct ResultatsChauds {
  std::vector<BarreChaude> barres;
};

// Envelope record of one history ("+TEF0", sub-entity = history number).
// Bar tables (row, study-point rank 1..nb_max_pe, [slot,] extreme): extreme 1
// the maximum over the steps, 2 the minimum; row (i - 1) w + c is component c
// of internal bar i (w = NDL for forces and displacements, 2 DIM - 2 for
// stresses and pressures, the number of generalised stresses for those).
// Displacement slot: 1 displacement, 2 velocity, 3 acceleration.
struct EnveloppeHistoire {
  std::int32_t nb_pas = 0;
  double pas_temps = 0;
  std::int32_t nb_max_pe = 0;
  // nodes, supports, bars: 0 or less for none. The bar pivot numbers the
  // components 1..NDL forces, then stresses, displacements, pressures, and
  // 20 + k the k-th generalised stress in the listing order of "+Cont_Gen".
  std::array<std::int32_t, 3> pivots{};
  std::vector<char> titre;
  Table3 dva_env;      // N NDL x 3 x 2: (row, displacement/velocity/acceleration, 1 maxima 2 minima)
  Table3 reac_env;     // S NDL x 2: column 1 maxima, column 2 minima
  Table3 force_b_env;  // B NDL x W x 2
  Table3 depla_b_env;  // B NDL x W x (3 x 2): k = slot + 3 (extreme - 1)
  Table3 ctr_b_env;    // B (2 DIM - 2) x W x 2
  Table3 press_b_env;  // B (2 DIM - 2) x W x 2
  Table3 ctrg_b_env;   // B max(1, NCG) x W x 2
};

// A generalised-stress definition ("+Cont_Gen"): its number, its title and
// its type for each internal bar (0: not applied to the bar; 2, 3, 4: linear
// forms in 1, 2 or 3 variables). The second count of the definition is the
// length of the type list. Per bar, its stored coefficients: (type - 1) sets
// of NDL effort factors and a constant, at the origin, [mid-length,] end.
struct DefinitionContrG {
  std::int32_t numero = 0;
  std::vector<char> titre;
  std::vector<std::int32_t> types;
  std::vector<std::vector<double>> coefficients;
};

// What every reader computes from a definition, whichever record it holds it
// in (the definitions' owner, the moving-load run and the dynamic runs).
// The n + 1 coefficients C (n effort factors, then the constant) of a bar of
// type t at s = x / L (0 at the origin, 1 at the end) from its stored sets T
// of n + 1 each: type 2 the one set A; type 3 A + (E - A) s between the
// origin and end sets; type 4 A + b s + a s^2 with a = 2 (E - 2 M + A),
// b = E - A - a, the parabola through A, M, E at s = 0, 0.5, 1. For another
// type, or T shorter than the type's sets, C is left as it was.
void CTRG_COEFFS_ABSCISSE(std::int32_t t, std::int32_t n, std::span<const double> T, double s, std::span<double> C);
// The generalised stress of a section: sum of C(m) x efforts(m) over the n
// effort components, plus the constant C(n + 1) (n = size(C) - 1).
double CTRG_VALEUR(std::span<const double> C, std::span<const double> efforts);

// Buckling-mode table ("+DZZ0"): per mode its critical-load factor and its
// node displacements, N x NDL by columns (node, component).
struct ModeCritique {
  double facteur = 0;
  Table3 depla;
};
struct TableModesCritiques {
  std::vector<ModeCritique> modes;
  bool sortie_frequence = false, sortie_deplacement = false;  // what the listing prints
};

// Cable tables of a case: table 1 the points of the cable (coordinates and
// the length of the segment ending at each point), table 3 the stress at each
// point and the reference stress.
struct PointCable {
  std::array<double, 3> x{};
  double longueur_segment = 0;
};
struct TableCable1 {
  std::vector<PointCable> points;
};
struct TableCable3 {
  double sigma_reference = 0;
  std::vector<double> contraintes;
};

// ---- the entries -----------------------------------------------------------------------------------
template <class S>
using Entree = QOR_ENTREE_MOD::Entree<S>;

struct Voisins {
  // Phasing state (option 0 reads): activation count of a node; cumulated
  // displacements of a node, reactions of a support (NDL reals); cumulated
  // values of a study point (NDL forces then NDL displacements).
  Entree<void(int option, int noeud, std::int32_t& activation, VueK KB, int& ier)> PHAS_GERE_ACTIVATION_NOEUD;
  Entree<void(int option, int noeud, std::span<double> depla, VueV WB, int& ier)> PHAS_GERE_DEPLA_NOEUD;
  Entree<void(int option, int appui, std::span<double> reac, VueV WB, int& ier)> PHAS_GERE_REACTIONS_APPUI;
  Entree<void(int option, int point, std::span<double> valeurs, VueV WB, int& ier)> PHAS_GERE_RESULTATS_SE;
  // Continuation number of a case or phase (0: none).
  Entree<void(bool phase, std::int32_t numero, std::int32_t& suite, int& ier)> CHGPHS_CHERCHE_NUM_SUITE_PHASAGE;

  // Plastic state of the nonlinear springs of that number.
  Entree<void(std::int32_t numero, EtatRessorts& etat, bool& trouve, int& ier)> RNL_LIRE_EN_BD;

  // Combined spectral table of a spectrum by its code (101 reactions S x NDL,
  // 102 bar displacements B x NDL x P, 103 bar forces B x NDL x P, 107 node
  // displacements N x NDL, SPEC_CODE_REACTIONS_LOCALES the reactions in the
  // supports' own axes S x NDL); trouve false when the spectrum has no such
  // combined table.
  Entree<void(std::int32_t spectre, int code, Table3& table, bool& trouve, int& ier)> SPEC_TABSPEC_COMB_LIRE;

  // Fire: whether the bar has an active fire section; the hot results of a
  // fire case.
  Entree<void(std::int32_t barre, bool& actif, int& ier)> FEU_BAR_SECTION_ACTIVE;
  Entree<void(std::int32_t numero, ResultatsChauds& r, bool& trouve, int& ier)> FEU_CARA_SECAN_LIRE_EN_BD;

  // Generalised stresses of stored results: kind, the case numbers, the
  // definitions (a negative count: every stored definition). No status: the
  // absent answer is its message alone.
  Entree<void(int type, std::span<const std::int32_t> cas, int nb_contr_g, std::span<const std::int32_t> contr_g,
              CAR_MOD::TabCar& CAR, VueV WB, VueK KB)>
      QOR_BD_CALCUL_CTRG;
  // Generalised-stress definitions: the stored numbers in listing order; one
  // definition.
  Entree<void(std::vector<std::int32_t>& numeros, int& ier)> QOR_CTRG_RECHERCHE_EN_BD;
  Entree<void(std::int32_t numero, DefinitionContrG& d, bool& trouve, int& ier)> QOR_CTRG_LIRE_EN_BD;

  // Time histories: the envelope record of a history; the number of study
  // sections of a bar in its per-step results.
  Entree<void(std::int32_t numero, EnveloppeHistoire& e, bool& trouve, int& ier)> TIM_GEN_ENV_LIRE_EN_BD;
  Entree<void(std::int32_t numero, std::int32_t barre, std::int32_t& nb_sections, int& ier)>
      TIM_GEN_RESU_NB_SE_BAR;

  // Combination of stored results (the envelopes of a phasing): type 6 the
  // envelope, written as the result of kind 5 and number `numero`, of the
  // results listed in the term table (five integers a term: kind, position
  // of the next term, 1, 1, number; a term of kind 22 ends it) with their
  // factors, the pivots of the nodes, supports and bars, and its title.
  Entree<void(int type, std::int32_t numero, std::span<const std::int32_t, 3> pivots,
              std::span<const std::int32_t> termes, std::span<const double> facteurs, std::span<const char> titre,
              int& ier)>
      QOR_COMBINAISONS_CHARGE;

  // Buckling modes (present false when none are stored); the listing's
  // output flags set (a flag given as 1 becomes true, 0 leaves it); the
  // listing of one buckling mode on a unit (the results-listing command).
  Entree<void(TableModesCritiques& t, bool& present, int& ier)> DZZ_TABMODS_LIRE_EN_BD;
  Entree<void(int frequence, int deplacement, int& ier)> DZZ_TABMODS_FIXER_SORTIE;
  Entree<void(std::int32_t mode, int unite, VueK KA, CAR_MOD::TabCar& CAR, int& ier)> DZL_RESU_LISTE_MODE_CRITIQUE;

  // Cables: user number of the cable of internal number i (non-zero status
  // past the last cable); tables 1 and 3 of a cable for a case of kind code
  // 1, 3 or 4.
  Entree<void(std::int32_t& num_ext, std::int32_t interne, int& ier)> CBL_RECHERCH_NUM_BD;
  Entree<void(std::int32_t cable, int code_type, std::int32_t numero, TableCable1& t, bool& trouve, int& ier)>
      CBJ_LIRE_CB1_EN_BD;
  Entree<void(std::int32_t cable, int code_type, std::int32_t numero, TableCable3& t, bool& trouve, int& ier)>
      CBJ_LIRE_CB3_EN_BD;
  // The cable tensions of a case in a results listing (request code `code`,
  // case `numero`): the cables asked for (`numeros`; every cable when
  // `tous`), under the case heading that ends at local title line rr - 1.
  Entree<void(int code, int unite, int rr, bool tous, std::span<const std::int32_t> numeros, std::int32_t numero,
              VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier)>
      QORL0R_LST_CABLES;
  // The output abscissae of the cables for the listings: with `vider`, every
  // stored cable's abscissae emptied (a command's first cable request);
  // otherwise `abscisses` (relative to the cable's length when `relatif`)
  // merged into the cables named (every stored cable when none).
  Entree<void(bool vider, std::span<const std::int32_t> cables, std::span<const double> abscisses, bool relatif,
              int& ier)>
      CBL_ABSCISSES_SORTIE;

  // Fire cases in a results listing, the bars asked for (user numbers;
  // every bar of the case when none): their hot characteristics; their
  // concrete cells from the threshold temperature on (the line of the cells'
  // minima or maxima instead of the cells when asked), rebars and tendons.
  // Their bar headings go to local title lines 2 and 3.
  Entree<void(int unite, std::int32_t cas, std::span<const std::int32_t> barres, VueK KA, CAR_MOD::TabCar& CAR)>
      FEU_LST_BARRES_CARA_CHAUD;
  Entree<void(int unite, std::int32_t cas, std::int32_t seuil, bool minimum, bool maximum,
              std::span<const std::int32_t> barres, VueK KA, CAR_MOD::TabCar& CAR)>
      FEU_LST_BARRES_TEMP_CTR;
  // The temperatures of fire sections (none given: every stored one) under
  // the fires given (none: every stored one) at the durations given in
  // minutes (none: each fire's own); status 0 or the listing's failure.
  Entree<void(int unite, std::span<const std::int32_t> feux, std::span<const std::int32_t> sections,
              std::span<const double> durees, VueK KA, CAR_MOD::TabCar& CAR, int& ier)>
      FEU_LST_SECTION_TEMPERATURE;
};

// The entries in use.
Voisins& VOISINS();
// Every entry back to its absent answer (tests).
void BD_VOISINS_RESULTATS_DESINSTALLER();
// The names of the entries that no owner has installed.
std::vector<const char*> BD_VOISINS_RESULTATS_ABSENTS();

}  // namespace BD_VOISINS_RESULTATS_MOD
