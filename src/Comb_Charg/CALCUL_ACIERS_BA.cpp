// The reinforced-concrete steel design command: decoding loop, parameters
// kept for the run, the computation in one or two directions, the trace.
#include "Comb_Charg/CALCUL_ACIERS_BA.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <variant>

#include "Base/TEXTE_MOD.hpp"
#include "Comb_Charg/BA_FLEXION_SIMPLE.hpp"
#include "Comb_Charg/CMB_DEC_COMB_CHARG_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace CALCUL_ACIERS_BA_MOD {

namespace BA = BA_FLEXION_SIMPLE;

// ---- module data (kept for the run) -----------------------------------------------------------
namespace {
// FLC_XFLX(i), i = 1..13 (element 0 unused):
//   1 fe   2 eta   3 fcj   4 b   5 d (direction 1)   6 d' (direction 1)
//   7 d (direction 2)   8 d' (direction 2)   9 gama_b   10 gama_s   11 Theta
//   12 orientation of layer 1   13 orientation of layer 2 (radians)
enum Parametre : int {
  P_FE = 1, P_ETA = 2, P_FCJ = 3, P_B = 4, P_D1 = 5, P_DP1 = 6, P_D2 = 7, P_DP2 = 8,
  P_GAMA_B = 9, P_GAMA_S = 10, P_THETA = 11, P_ORIENT1 = 12, P_ORIENT2 = 13,
};
std::array<double, 14> FLC_XFLX{};
int FLC_ifis = 0;                         // cracking class: 0 ELU, 1 and 2 ELS
double FLC_MSER = 0, FLC_MULT = 0;         // one-direction moments
// Two-direction moments as entered, by state (1 ELS, 2 ELU): mx, my, mxy,
// or MXP, MYP, Psi when OKP.
std::array<double, 3> EF1{}, EF2{}, EF3{};
std::array<bool, 3> OKP{};
}  // namespace

void FLC_REINITIALISER() {
  FLC_XFLX = {};
  FLC_ifis = 0;
  FLC_MSER = FLC_MULT = 0;
  EF1 = EF2 = EF3 = {};
  OKP = {};
}

namespace {

using DEC_MOD::TVD_ICLE;
using DEC_MOD::TVD_X;

enum : int { MSG_BA = 1106, SEL_DIRECTIONS = 10, SEL_SYNTAXE = 11, SEL_UNITES = 12 };
using namespace CMB_DEC_COMB_CHARG_MOD;
// The parameters are read into the decoder slots of their rank.
static_assert(ACIERS_ICLE_FE == P_FE && ACIERS_X_FE == P_FE && ACIERS_ICLE_ORIENT2 == P_ORIENT2 &&
              ACIERS_X_ORIENT2 == P_ORIENT2);
// Database variables written.
enum : int { VAR_SUP1 = 297, VAR_INF1 = 298, VAR_SUP2 = 299, VAR_INF2 = 300, VAR_MT_ELU = 305 };

void LOC_ERREUR(int selecteur) { QORERR_MOD::QORERR_SIGNALER(MSG_BA, 0, selecteur); }

// One line in free form: a blank, then the items separated by blanks.
using Article = std::variant<const char*, double, int>;
void LOC_LIBRE(int unite, std::initializer_list<Article> articles) {
  std::string l;
  for (const Article& a : articles) {
    l += ' ';
    if (const auto* t = std::get_if<const char*>(&a))
      l += *t;
    else if (const auto* x = std::get_if<double>(&a))
      l += FMT_FORTRAN_MOD::FMT_LIBRE(*x);
    else
      l += FMT_FORTRAN_MOD::FMT_I(std::get<int>(a), 0);
  }
  UNITES_MOD::ECRIRE_LIGNE(unite, l);
}

void LOC_AFFECTER(int code, double v, VUES::VueV VA, VUES::VueK KA) {
  int s = 0;
  QOR_AFFECTATIONVAL_VARBD(code, v, VA, KA, s);  // a variable missing from the table is ignored
}

// A moment past what the concrete alone carries is a moment in other units
// than the strengths (kN.m with m and MPa): said once a computation, the
// steel still sized.
void LOC_VERIFIER_UNITES(double d, double Ms, double Mu, bool& dit) {
  const auto& X = FLC_XFLX;
  const bool els = FLC_ifis == 1 || FLC_ifis == 2;
  const double M = std::abs(els ? Ms : Mu);
  const double seul = BA::MOMENT_BETON_SEUL(FLC_ifis, X[P_B], d, X[P_FCJ], X[P_THETA], X[P_GAMA_B]);
  if (dit || !(seul > 0) || !(M > seul)) return;
  dit = true;
  QORERR_MOD::QORERR_SIGNALER(MSG_BA, 0, SEL_UNITES,
                              TEXTE_MOD::TEXTE_REEL(M) + (els ? " au-dela de b d2 sigma_bc = " : " au-dela de b d2 fbu = ") +
                                  TEXTE_MOD::TEXTE_REEL(seul));
}

// Sizes one section; false after message 1106.
bool LOC_DIMENSIONNER(double d, double dp, double Ms, double Mu, double& As, double& Asp, bool& dit) {
  const auto& X = FLC_XFLX;
  LOC_VERIFIER_UNITES(d, Ms, Mu, dit);
  int s = 0;
  BA::DIMENSION_ACIER_FLEXIONSIMPLE(FLC_ifis, X[P_B], d, dp, X[P_FCJ], X[P_FE], X[P_ETA], X[P_THETA], X[P_GAMA_B],
                                    X[P_GAMA_S], Ms, Mu, As, Asp, s);
  if (s != 0) LOC_ERREUR(s);
  return s == 0;
}

void LOC_UNE_DIRECTION(bool imprimer, int unite, VUES::VueV VA, VUES::VueK KA) {
  double ast1 = 0, asc1 = 0;  // tension and compression steel
  bool dit = false;
  if (!LOC_DIMENSIONNER(FLC_XFLX[P_D1], FLC_XFLX[P_DP1], FLC_MSER, FLC_MULT, ast1, asc1, dit)) return;
  LOC_AFFECTER(VAR_SUP1, asc1, VA, KA);
  LOC_AFFECTER(VAR_INF1, ast1, VA, KA);
  if (imprimer) LOC_LIBRE(unite, {" ast1, asc1", ast1, asc1});
}

// One direction of the slab on one pass: the sizing merged into the bottom
// and top areas (tension steel at the bottom for a sagging moment).
bool LOC_DIRECTION_DALLE(double d, double dp, double m_els, double m_elu, double& inf, double& sup, bool& dit) {
  double As = 0, Asp = 0;
  if (!LOC_DIMENSIONNER(d, dp, m_els, m_elu, As, Asp, dit)) return false;
  if (std::max(m_els, m_elu) > 0) {
    inf = std::max(inf, As);
    sup = std::max(sup, Asp);
  } else {
    inf = std::max(inf, Asp);
    sup = std::max(sup, As);
  }
  return true;
}

void LOC_DEUX_DIRECTIONS(bool imprimer, int unite, VUES::VueV VA, VUES::VueK KA) {
  double as_inf1 = 0, as_sup1 = 0, as_inf2 = 0, as_sup2 = 0;  // bottom and top steel of each direction
  std::array<BA::MomentsPlaque, 3> ETATS{};                   // MX .. MT of each state
  bool dit = false;                                           // the units said once
  for (const bool face : {true, false}) {
    int s = 0;
    for (int k = 1; k <= 2 && s == 0; ++k) {
      BA::MomentsPlaque& m = ETATS[std::size_t(k)];
      if (OKP[std::size_t(k)]) {
        m.mxp = EF1[std::size_t(k)], m.myp = EF2[std::size_t(k)], m.psi = EF3[std::size_t(k)];
      } else {
        m.mx = EF1[std::size_t(k)], m.my = EF2[std::size_t(k)], m.mxy = EF3[std::size_t(k)];
      }
      if (k == 1)
        BA::CALCUL_MOMENTS_M1M2MT_NONFISSUREE(face, OKP[1], FLC_XFLX[P_ORIENT1], FLC_XFLX[P_ORIENT2], m, s);
      else
        BA::CALCUL_MOMENTS_M1M2MT_FISSUREE(face, OKP[2], FLC_XFLX[P_ORIENT1], FLC_XFLX[P_ORIENT2], m, s);
    }
    if (s != 0) {
      LOC_ERREUR(SEL_DIRECTIONS);
      continue;
    }
    LOC_AFFECTER(VAR_MT_ELU, ETATS[2].mt, VA, KA);
    if (LOC_DIRECTION_DALLE(FLC_XFLX[P_D1], FLC_XFLX[P_DP1], ETATS[1].m1, ETATS[2].m1, as_inf1, as_sup1, dit) && !face) {
      LOC_AFFECTER(VAR_SUP1, as_sup1, VA, KA);
      LOC_AFFECTER(VAR_INF1, as_inf1, VA, KA);
      if (imprimer) LOC_LIBRE(unite, {" direction 1 as_inf1, as_sup1", as_inf1, as_sup1});
    }
    if (LOC_DIRECTION_DALLE(FLC_XFLX[P_D2], FLC_XFLX[P_DP2], ETATS[1].m2, ETATS[2].m2, as_inf2, as_sup2, dit) && !face) {
      LOC_AFFECTER(VAR_SUP2, as_sup2, VA, KA);
      LOC_AFFECTER(VAR_INF2, as_inf2, VA, KA);
      if (imprimer) LOC_LIBRE(unite, {" direction 2 as_inf2, as_sup2", as_inf2, as_sup2});
    }
  }
}

// Cases 1 and 2.
void LOC_CALCULER(bool imprimer, int unite, VUES::VueV VA, VUES::VueK KA) {
  FLC_ifis = TVD_ICLE(ACIERS_ICLE_CLASSE);
  for (int code : {VAR_SUP1, VAR_INF1, VAR_SUP2, VAR_INF2, VAR_MT_ELU}) {
    int s = 0;
    QOR_INVALIDATION_VARBD(code, KA, s);
  }
  if (TVD_ICLE(ACIERS_ICLE_DEUX_DIRECTIONS) == 1)
    LOC_DEUX_DIRECTIONS(imprimer, unite, VA, KA);
  else
    LOC_UNE_DIRECTION(imprimer, unite, VA, KA);
}

// Case 6: the blocks of the trace chosen by `selection` (5: all).
void LOC_TRACE(int selection, int unite) {
  const auto& X = FLC_XFLX;
  const bool dalle = TVD_ICLE(ACIERS_ICLE_DEUX_DIRECTIONS) == 1;
  auto bloc = [selection](int k) { return selection == k || selection == 5; };
  if (bloc(1)) {
    LOC_LIBRE(unite, {" - materiaux -"});
    LOC_LIBRE(unite, {"  . acier fe  :", X[P_FE], " eta : ", X[P_ETA]});
    LOC_LIBRE(unite, {"  . beton fcj :", X[P_FCJ]});
  }
  if (bloc(2)) {
    LOC_LIBRE(unite, {" - geometrie -"});
    LOC_LIBRE(unite, {"  . largeur :", X[P_B]});
    if (!dalle) {
      LOC_LIBRE(unite, {"  . position aciers  d  :", X[P_D1], " d' :", X[P_DP1]});
    } else {
      LOC_LIBRE(unite, {"  . aciers 1 orientation : ", X[P_ORIENT1]});
      LOC_LIBRE(unite, {"     position d :", X[P_D1], " d' :", X[P_DP1]});
      LOC_LIBRE(unite, {"  . aciers 2 orientation : ", X[P_ORIENT2]});
      LOC_LIBRE(unite, {"     position d :", X[P_D2], " d' :", X[P_DP2]});
    }
  }
  if (bloc(3)) {
    LOC_LIBRE(unite, {" - coefficients reglementaires -"});
    LOC_LIBRE(unite, {"   . FLC_ifis   :", FLC_ifis});
    LOC_LIBRE(unite, {"   . Theta  :", X[P_THETA]});
    LOC_LIBRE(unite, {"   . gama_s :", X[P_GAMA_S]});
    LOC_LIBRE(unite, {"   . gama_b :", X[P_GAMA_B]});
  }
  if (bloc(4)) {
    LOC_LIBRE(unite, {" - sollicitations -"});
    if (!dalle) {
      LOC_LIBRE(unite, {"   . ELS   :", FLC_MSER});
      LOC_LIBRE(unite, {"   . ELU   :", FLC_MULT});
    } else {
      for (std::size_t k = 1; k <= 2; ++k) {
        LOC_LIBRE(unite, {k == 1 ? " . ELS" : " . ELU"});
        if (OKP[k]) {
          LOC_LIBRE(unite, {"    repere principal Psi : ", EF3[k]});
          LOC_LIBRE(unite, {"    mx : ", EF1[k], "  my : ", EF2[k]});
        } else {
          LOC_LIBRE(unite, {"   repere initial"});
          LOC_LIBRE(unite, {"   mx : ", EF1[k], "  my : ", EF2[k], " mxy : ", EF3[k]});
        }
      }
    }
  }
}

}  // namespace

}  // namespace CALCUL_ACIERS_BA_MOD

void CALCUL_ACIERS_BA(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier) {
  using namespace CALCUL_ACIERS_BA_MOD;
  int pagination = 0, page = 0, unite = 0;
  GST_DEF_LECTURE_FORMAT_NUMFICH(0, pagination, page, unite);
  auto& g = CMB_DEC_COMB_CHARG_MOD::GRAM_ACIERS();
  g.debut_commande(ier);
  TVD_ICLE(ACIERS_ICLE_DEUX_DIRECTIONS) = 0;
  TVD_ICLE(ACIERS_ICLE_CLASSE) = FLC_ifis;
  std::int32_t position = ACIERS_POS_DEBUT;
  for (;;) {
    for (int s = ACIERS_ICLE_FE; s <= ACIERS_ICLE_MXY; ++s) TVD_ICLE(s) = 0;
    const int cas = g.decoder(position, 0, 0, CAR, VA, KA, ier);
    if (ier != 0) return;
    for (int i = P_FE; i <= P_ORIENT2; ++i)
      if (TVD_ICLE(i) == 1) FLC_XFLX[std::size_t(i)] = TVD_X(i);
    position = ACIERS_POS_DEBUT;
    switch (cas) {
      case ACIERS_CAS_CALCUL:
      case ACIERS_CAS_CALCUL_RESULTATS:
        LOC_CALCULER(cas == ACIERS_CAS_CALCUL_RESULTATS, unite, VA, KA);
        break;
      case ACIERS_CAS_ETAT:
        position = TVD_ICLE(ACIERS_ICLE_DEUX_DIRECTIONS) == 1 ? ACIERS_POS_MOMENTS_PLAQUE : ACIERS_POS_MOMENT;
        break;
      case ACIERS_CAS_MOMENT:
        (TVD_ICLE(ACIERS_ICLE_ETAT) == 1 ? FLC_MSER : FLC_MULT) = TVD_X(ACIERS_X_MOMENT);
        break;
      case ACIERS_CAS_MOMENTS_PLAQUE: {
        const std::size_t k = TVD_ICLE(ACIERS_ICLE_ETAT) == 2 ? 2 : 1;
        if (TVD_ICLE(ACIERS_ICLE_MX) == 1) EF1[k] = TVD_X(ACIERS_X_MX);
        if (TVD_ICLE(ACIERS_ICLE_MY) == 1) EF2[k] = TVD_X(ACIERS_X_MY);
        if (TVD_ICLE(ACIERS_ICLE_MXY) != 0) {
          EF3[k] = TVD_X(ACIERS_X_MXY);
          OKP[k] = TVD_ICLE(ACIERS_ICLE_MXY) == 2;
        }
        break;
      }
      case ACIERS_CAS_TRACE:
        LOC_TRACE(TVD_ICLE(ACIERS_ICLE_TRACE), unite);
        position = ACIERS_POS_TRACE;
        break;
      case ACIERS_CAS_CLASSE_ABSENTE:
        // FISSURATION alone names no class: the class given before stays.
        DEC_MOD::DEC_SIGNALER_SANS_EFFET("ACIERS, FISSURATION sans classe",
                                         "la classe de fissuration reste " +
                                             std::to_string(TVD_ICLE(ACIERS_ICLE_CLASSE)) +
                                             " ; CLASSE0 dimensionne a l'ELU, CLASSE1 ou CLASSE2 a l'ELS");
        break;
      case ACIERS_CAS_FIN:
        // The end word was read by the command's grammar: it is the
        // command's own, not the next command.
        DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
        return;
      case ACIERS_CAS_SYNTAXE:
      default:
        LOC_ERREUR(SEL_SYNTAXE);
        // The end of the input ends the command (nothing more can come).
        if (DEC_MOD::DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_FIN_ENTREE) return;
        break;
    }
  }
}
