// Static solution with support uplift.
//
// States of a unilateral support in the kernel: in contact (active) or lifted
// off (inactive). Each pass of the iteration:
//   1. recall the right-hand side and support results of the first pass
//      (saved at the first pass);
//   2. put the reaction of each lifted support (plus its cumulated reaction
//      in the phasing mode) on its node with the opposite sign; in the phasing
//      mode, a support back in contact after a lifted phase takes its node
//      back to its imposed position;
//   3. solve;
//   4. test each support, change those that fail, rebuild K.
// The iteration stops when nothing changes. A failed solution, a failed save
// or recall of the right-hand side, a failed rebuild of K and more than 100
// passes end it with a non-zero status (the passes are not taken as a
// converged solution).
#include "Modele/MDL_RESOL_MOD.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace MDL_RESOL_MOD {

namespace {

using namespace MDL_MODELE_MOD;
using MDL_VOISINS_MOD::VOISINS;
namespace QRN = QRN_NOYAU_COMPATIBILITE;
using VUES::VueK;
using VUES::VueV;

enum : int {
  MSG_NON_CONVERGENCE = 1045,
  MSG_RESOLUTION_IMPOSSIBLE = 1122,
  MSG_PIVOT_PETIT = 1994,
  MSG_INSTABLE = 1995,
  MSG_EQUILIBRE = 2315,
};
// Sub-numbers of message 2315: the imbalance, or sums past the reals.
enum : int { EQUILIBRE_ECART = 1, EQUILIBRE_HORS_REELS = 2 };
// Out-of-balance of a solve, relative to its loads, above which it is said.
// A sound solve leaves rounding, some NEQ x 1e-16 (1e-11 for 60,000
// equations); the listings give five digits, which 1e-6 cannot move. Above
// it the factorisation lost digits (a structure whose condition, which grows
// as the fourth power of a beam's bar count, takes them), and the listed
// reactions no longer balance the loads.
constexpr double TOLERANCE_EQUILIBRE = 1e-6;
constexpr int NB_MAX_PASSES = 100;
// Single-precision constants of the tests, widened to double.
const double SEUIL_REACTION = double(-1e-6f);
const double GARDE_DIVISION = double(1e-15f);
const double TOLERANCE_RAPPORT = double(1e-6f);
// Result vectors of a support.
enum : int { VEC_REACTIONS = 0, VEC_DEPLACEMENTS = 1, VEC_IMPOSES = 2 };
enum : int { SAUVER = 1, RAPPELER = 0, RAPPELER_IMPOSES = 2 };

struct Unilateral {
  std::int32_t appui;
  int D;  // uplift code as stored
  int s;  // signed direction
  int k;  // degree-of-freedom position
};

// The unilateral supports: active in the model with a non-zero uplift code.
std::vector<Unilateral> RES_UNILATERAUX(VueK KA) {
  std::vector<Unilateral> r;
  if (!QOR_TGA_MOD::TGA_OK_DCOL()) return r;
  const std::int32_t l0 = QOR_TGA_MOD::TGA_L0DCOL();
  for (std::int32_t i = 1; i <= MDL_NB_APPUI; ++i) {
    const int D = KA(l0 + i);
    if (D == 0 || !PRS_MOD::PRS_EST_ACTIF_APPUI(i)) continue;
    const int a = std::abs(D);
    const int s = a <= 10 ? a : 10 - a;
    r.push_back({i, D, s, std::abs(s)});
  }
  return r;
}

// Message 1995 (error) or 1994 (warning) for the pivot of equation e: the
// node's user number and the degree of freedom.
void RES_PIVOT(int numero, int e) {
  const int ndl = std::max(MDL_NB_DDL, 1);
  const int q = (e - 1) / ndl + 1;
  const int j = e - ndl * (q - 1);
  int noeud = q;
  if (q >= 1 && q <= int(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size())) noeud = PRS_MOD::PRS_LST_NUM_EXT_NOEUD[std::size_t(q - 1)];
  QORERR_MOD::QORERR_SIGNALER(numero, j, noeud);
}

}  // namespace

void MDL_SIGNALER_ECHEC_RESOLUTION(int code, int equation) {
  if (code == QRN::RES_SINGULIERE && equation > 0)
    RES_PIVOT(MSG_INSTABLE, equation);
  else
    QORERR_MOD::QORERR_SIGNALER(MSG_RESOLUTION_IMPOSSIBLE, code);
}

namespace {

// One solution: option 0 (with the study points), 1 (without), 2 (study
// points only). Returns RES_OK, or the failure (reported): a zero pivot
// RES_ECHEC_RESOLUTION, any other RES_ECHEC_NOYAU.
int RES_RESOUDRE(int option, VueV WB, VueV VB, VueK KB, QRN::G6_BILAN_EQUILIBRE* bilan = nullptr) {
  int cond = 1, st = 0, eq = 0;
  QRN::QRN_RESOLUTION(option, cond, WB, VB, KB, st, eq, bilan);
  if (st != 0) MDL_SIGNALER_ECHEC_RESOLUTION(st, eq);
  else if (cond == 0) RES_PIVOT(MSG_PIVOT_PETIT, eq);
  if (st == 0) return RES_OK;
  return st == QRN::RES_SINGULIERE && eq > 0 ? RES_ECHEC_RESOLUTION : RES_ECHEC_NOYAU;
}

// The holder of the equilibrium warnings, while one lives.
MDL_BILAN_DERNIER* BILAN_DERNIER = nullptr;

// Message 2315 when the solve that gave the results leaves its loads out
// of balance with its reactions by more than the tolerance.
// Loads or reactions past the largest real (about 1.8E308) leave nothing
// to compare: said as such (sub-number 2), not as a matrix that lost digits.
void RES_EQUILIBRE(const QRN::G6_BILAN_EQUILIBRE& b) {
  if (BILAN_DERNIER != nullptr) BILAN_DERNIER->oublier();
  if (!b.verifie) return;
  int sous = EQUILIBRE_ECART;
  std::string texte;
  if (b.hors_reels) {
    sous = EQUILIBRE_HORS_REELS;
  } else {
    if (b.rapport() <= TOLERANCE_EQUILIBRE) return;
    const auto e = [](double v) { return FMT_FORTRAN_MOD::FMT_ES(v, 11, 4); };
    texte = "force" + e(b.ecart_force) + ", moment" + e(b.ecart_moment) + ", soit" +
            FMT_FORTRAN_MOD::FMT_ES(b.rapport(), 9, 1) + " de la somme des charges et des reactions (tolerance" +
            FMT_FORTRAN_MOD::FMT_ES(TOLERANCE_EQUILIBRE, 8, 1) + ")";
  }
  if (BILAN_DERNIER != nullptr) {
    BILAN_DERNIER->sous = sous;
    BILAN_DERNIER->texte = texte;
  } else {
    QORERR_MOD::QORERR_SIGNALER(MSG_EQUILIBRE, sous, 0, texte);
  }
}

// A state line of the iteration: screen (unless display level 470) and
// error file, list-directed (a blank, the text, the number in 12 columns).
void RES_LIGNE(const char* texte, std::int32_t appui) {
  std::int32_t num = 0;
  PRS_MOD::PRS_LIRE_NUM_APPUI(appui, num);
  const std::string ligne = std::string(" ") + texte + FMT_FORTRAN_MOD::FMT_I(num, 12);
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_CONSOLE, ligne);
  UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_ERREUR, ligne);
}

int RES_NOEUD_APPUI(std::int32_t appui, VueK KB) {
  int noeud = 0, st = 0;
  std::array<int, 6> dirs{};
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, appui, noeud, std::span<int>(dirs.data(), std::size_t(MDL_NB_DDL)), KB, st);
  return noeud;
}

bool RES_EN_CONTACT(std::int32_t appui, VueK KB) {
  int etat = 0, st = 0;
  QRN::QRN_ACTIVATION_APPUI(0, appui, etat, KB, st);
  return etat == 1;
}

void RES_FIXER_CONTACT(std::int32_t appui, bool contact, VueK KB) {
  int etat = contact ? 1 : 0, st = 0;
  QRN::QRN_ACTIVATION_APPUI(1, appui, etat, KB, st);
}

using Vecteur = std::array<double, 6>;
std::span<double> PREMIERS(Vecteur& v) { return std::span<double>(v.data(), std::size_t(MDL_NB_DDL)); }

Vecteur RES_VECTEUR_APPUI(int vecteur, std::int32_t appui, VueV VB, VueK KB) {
  Vecteur v{};
  int st = 0;
  QRN::QRN_LECT_EFFETS_APPUI(vecteur, appui, PREMIERS(v), VB, KB, st);
  return v;
}
Vecteur RES_DEPLA_NOEUD(int noeud, VueV WB, VueK KB) {
  Vecteur v{};
  int st = 0;
  QRN::QRN_LECT_DEPLA_NOEUD(noeud, PREMIERS(v), WB, KB, st);
  return v;
}
// Phasing state of a node or a support (checked to be there before the
// iteration starts).
template <class Entree>
Vecteur RES_PHASAGE(const Entree& entree, std::int32_t numero, VueV VB) {
  Vecteur v{};
  int st = 0;
  entree(0, numero, PREMIERS(v), VB, st);
  return v;
}
// The phasing mode needs the phasing state: its absence is said once.
bool RES_PHASAGE_PRET() {
  const auto& v = VOISINS();
  if (v.PHAS_GERE_REACTIONS_APPUI.installee() && v.PHAS_GERE_DEPLAS_IMPOSES_APPUI.installee() &&
      v.PHAS_GERE_DEPLA_NOEUD.installee())
    return true;
  int ier = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(v.PHAS_GERE_DEPLA_NOEUD.nom(), ier);
  return false;
}

// Step 2 of a pass: the forces of the lifted supports, and the imposed
// position of supports back in contact (phasing mode).
void RES_CHARGES_APPUIS(const std::vector<Unilateral>& u, bool cumulatif, VueV WB, VueV VB, VueK KB) {
  for (const auto& a : u) {
    const bool contact = RES_EN_CONTACT(a.appui, KB);
    if (!contact && a.D > 0) {
      Vecteur R = RES_VECTEUR_APPUI(VEC_REACTIONS, a.appui, VB, KB);
      if (cumulatif) {
        const Vecteur c = RES_PHASAGE(VOISINS().PHAS_GERE_REACTIONS_APPUI, a.appui, VB);
        for (int j = 0; j < MDL_NB_DDL; ++j) R[std::size_t(j)] += c[std::size_t(j)];
      }
      for (auto& r : R) r = -r;
      int st = 0;
      QRN::QRN_CHARGE_NOEUD(RES_NOEUD_APPUI(a.appui, KB), PREMIERS(R), WB, KB, st);
    } else if (contact && a.D < 0 && cumulatif) {
      Vecteur R = RES_PHASAGE(VOISINS().PHAS_GERE_DEPLAS_IMPOSES_APPUI, a.appui, VB);
      const Vecteur d = RES_PHASAGE(VOISINS().PHAS_GERE_DEPLA_NOEUD, RES_NOEUD_APPUI(a.appui, KB), VB);
      for (int j = 0; j < MDL_NB_DDL; ++j) R[std::size_t(j)] -= d[std::size_t(j)];
      int st = 0;
      QRN::QRN_DEF_DEPLA_APPUI(a.appui, PREMIERS(R), VB, KB, st);
    }
  }
}

// The test of one support after a solution: does it fail (must change), and
// its increment ratio r (phasing mode).
struct Test {
  bool change = false;
  double r = 1.0;
};
Test RES_TESTER(const Unilateral& a, bool contact, bool cumulatif, VueV WB, VueV VB, VueK KB) {
  Test t;
  const std::size_t k = std::size_t(a.k - 1);
  const double s = a.s;
  if (contact) {
    const double Rinc = RES_VECTEUR_APPUI(VEC_REACTIONS, a.appui, VB, KB)[k];
    if (!cumulatif) {
      t.change = s * Rinc < SEUIL_REACTION;
    } else {
      const double Rcum = RES_PHASAGE(VOISINS().PHAS_GERE_REACTIONS_APPUI, a.appui, VB)[k];
      if (std::abs(Rinc) > GARDE_DIVISION) t.r = std::abs(Rcum / Rinc);
      t.change = s * (Rinc + Rcum) < SEUIL_REACTION;
    }
  } else {
    const double V = RES_VECTEUR_APPUI(VEC_IMPOSES, a.appui, VB, KB)[k];
    const int noeud = RES_NOEUD_APPUI(a.appui, KB);
    const double d = RES_DEPLA_NOEUD(noeud, WB, KB)[k] - V;
    if (!cumulatif) {
      t.change = s * d < 0;
    } else {
      const double I = RES_PHASAGE(VOISINS().PHAS_GERE_DEPLAS_IMPOSES_APPUI, a.appui, VB)[k];
      const double c = RES_PHASAGE(VOISINS().PHAS_GERE_DEPLA_NOEUD, noeud, VB)[k] - I;
      if (std::abs(d) > GARDE_DIVISION) t.r = std::abs(c / d);
      t.change = s * (d + c) < 0;
    }
  }
  return t;
}

// Steps 4 to 6 of a pass: returns true when a support changed.
bool RES_CHANGER(const std::vector<Unilateral>& u, bool cumulatif, VueV WB, VueV VB, VueK KB) {
  bool change = false;
  double m = 1.0;
  for (const auto& a : u) {
    const bool contact = RES_EN_CONTACT(a.appui, KB);
    const Test t = RES_TESTER(a, contact, cumulatif, WB, VB, KB);
    if (!t.change) continue;
    change = true;
    if (cumulatif) {
      m = std::min(m, t.r);
    } else {
      RES_FIXER_CONTACT(a.appui, !contact, KB);
      RES_LIGNE(contact ? " + decollement appui : " : " + recollement appui : ", a.appui);
    }
  }
  if (!change || !cumulatif) return change;
  // phasing mode: only the supports that change at the smallest ratio
  for (const auto& a : u) {
    const bool contact = RES_EN_CONTACT(a.appui, KB);
    const Test t = RES_TESTER(a, contact, cumulatif, WB, VB, KB);
    if (!t.change || std::abs(m - t.r) >= TOLERANCE_RAPPORT) continue;
    RES_FIXER_CONTACT(a.appui, !contact, KB);
    RES_LIGNE(contact ? " - decollement appui : " : " + recollement appui : ", a.appui);
  }
  return true;
}

// The non-convergence is shown in the listing as well.
void RES_NON_CONVERGENCE_LISTING() {
  QORERR_MOD::QORERR_SIGNALER(MSG_NON_CONVERGENCE, 1);
  const int unite = GST_UNITE_COURANTE();
  if (unite == UNITES_MOD::UNITE_CONSOLE) return;
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, VueK{}, CAR_MOD::CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, " attention : non convergence : nombre maximum d iteration atteint !");
}

}  // namespace

void MDL_RESOLUTION_SOLLICITATIONS(bool cumulatif, VueK KA, VueV WB, VueV VB, VueK KB, int& ier) {
  ier = RES_OK;
  const auto unilateraux = RES_UNILATERAUX(KA);
  QRN::G6_BILAN_EQUILIBRE bilan;
  if (unilateraux.empty()) {
    ier = RES_RESOUDRE(0, WB, VB, KB, &bilan);
    if (ier == RES_OK) RES_EQUILIBRE(bilan);
    return;
  }
  if (cumulatif && !RES_PHASAGE_PRET()) {
    ier = RES_ECHEC_RESOLUTION;
    return;
  }
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, e);
  int n = 0;
  int option_sauvegarde = SAUVER;
  const std::vector<int> barres(PRS_MOD::PRS_LST_NUM_EXT_BAR.begin(),
                                PRS_MOD::PRS_LST_NUM_EXT_BAR.begin() + std::max(MDL_NB_BAR, 0));
  for (;;) {
    int st = 0;
    QRN::QRN_SAUV_LECT_2ND_MEMBRE(option_sauvegarde, WB, VB, KB, st);
    if (st != 0) {
      ier = RES_ECHEC_SECOND_MEMBRE;
      break;
    }
    ++n;
    option_sauvegarde = RAPPELER;
    RES_CHARGES_APPUIS(unilateraux, cumulatif, WB, VB, KB);
    if ((ier = RES_RESOUDRE(1, WB, VB, KB, &bilan)) != RES_OK) break;
    if (n > NB_MAX_PASSES) {
      RES_NON_CONVERGENCE_LISTING();
      ier = RES_NON_CONVERGENCE;
      break;
    }
    if (!RES_CHANGER(unilateraux, cumulatif, WB, VB, KB)) break;
    QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, barres, WB, VB, KB, st);
    if (st != 0) {
      ier = RES_ECHEC_CONSTRUCTION;
      break;
    }
  }
  // End of the iteration.
  if (cumulatif) {
    int st = 0;
    QRN::QRN_SAUV_LECT_2ND_MEMBRE(RAPPELER_IMPOSES, WB, VB, KB, st);
    if (ier == RES_OK) {
      const std::int32_t l0 = QOR_TGA_MOD::TGA_L0DCOL();
      for (const auto& a : unilateraux) {
        if (RES_EN_CONTACT(a.appui, KB)) {
          KA(l0 + a.appui) = std::abs(a.D);
        } else {
          KA(l0 + a.appui) = -std::abs(a.D);
          Vecteur zero{};
          VOISINS().PHAS_GERE_REACTIONS_APPUI(1, a.appui, PREMIERS(zero), VB, st);
        }
      }
    }
  }
  if (ier == RES_OK) ier = RES_RESOUDRE(2, WB, VB, KB);
  if (ier == RES_OK) RES_EQUILIBRE(bilan);
  // The saved copies and any table rebuilt by the passes go with the memory.
  QRN::QRN_LIBERER_MEMOIRE(sommet, KB, e);
  if (ier == RES_OK) ier = e;
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE())
    UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_CONSOLE, "  nombre d'iterations : " + FMT_FORTRAN_MOD::FMT_I(n, 12));
}

MDL_BILAN_DERNIER::MDL_BILAN_DERNIER() {
  assert(BILAN_DERNIER == nullptr && "one holder of the equilibrium warning at a time");
  BILAN_DERNIER = this;
}

MDL_BILAN_DERNIER::~MDL_BILAN_DERNIER() {
  BILAN_DERNIER = nullptr;
  if (sous != 0) QORERR_MOD::QORERR_SIGNALER(MSG_EQUILIBRE, sous, 0, texte);
}

}  // namespace MDL_RESOL_MOD
