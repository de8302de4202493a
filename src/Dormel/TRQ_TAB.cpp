// TRQ_TAB: decks, surface valuation, validation, transverse weights, truck lines.
#include "Dormel/TRQ_TAB.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <utility>

#include "Dormel/TRQ_ERR_ERREURS.hpp"
#include "Dormel/UTI_LI.hpp"
#include "Memoire/FILS_MOD.hpp"

namespace TRQ_TAB {

using TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR;
using TRQ_INF_SI::TRQ_T_SI;
using TRQ_REP_TRANS::TRQ_T_REP_TRANS;
namespace ERR = TRQ_ERR_ERREURS;

namespace {

// The run's decks, else the thread's own.
TRQ_T_ETAT_TABLIERS GLB_ETAT;
thread_local TRQ_T_ETAT_TABLIERS* GLB_LIE = nullptr;

TRQ_T_TABLIER* TAB_CHERCHER(int NUM) {
  for (TRQ_T_TABLIER& t : TAB_ETAT().TABLIERS)
    if (t.NUM_TABLIER == NUM) return &t;
  return nullptr;
}

// The deck NUM, or null with 1010.
TRQ_T_TABLIER* TAB_EXIGER(int NUM) {
  TRQ_T_TABLIER* t = TAB_CHERCHER(NUM);
  if (t == nullptr) ERR_STOCKER_ERREUR(ERR::ERR_TABLIER_NON_DEFINI);
  return t;
}

// Empties the deck's functions and its copies of their counts.
void TAB_VIDER_REP_TRANS(TRQ_T_TABLIER& T) {
  TRQ_REP_TRANS::REP_VIDER_LISTE_REP_TRANS(T.REP_TRANS);
  T.NB_REP_TRANS = T.NB_COEF_MAX = 0;
}

void TAB_VIDER(TRQ_T_TABLIER& T) {
  TRQ_INF_SI::INF_VIDER_LISTE_SI(T.SURFACES);
  TAB_VIDER_REP_TRANS(T);
}

const TRQ_T_REP_TRANS* TAB_PREMIERE_FONCTION(const TRQ_T_TABLIER& T) {
  return T.REP_TRANS.FONCTIONS.empty() ? nullptr : &T.REP_TRANS.FONCTIONS.front();
}

// Stores constant-step lines with the deck's origin and lateral limits, no
// positions and no step; several lines drop the deck's functions first.
void LOC_LI_CST_VALUER(TRQ_T_TABLIER& T, TRQ_T_SI& SI, const TRQ_MEM::TabR2& Z) {
  if (Z.COLONNES() > 1) TAB_VIDER_REP_TRANS(T);
  TRQ_INF_SI::INF_LI_CST_VALUER(SI, Z, T.X_ORIGINE, T.Y_MIN, T.Y_MAX);
}

// Sizes a variable-step line to n points, every one of them to be written:
// a line of that size keeps its storage (10 on exhaustion: false).
bool TAB_DIMENSIONNER_LIGNE(TRQ_INF_SI::TRQ_T_LI_VAR& l, int n) {
  for (TRQ_MEM::TabR1* t : {&l.P_X_LI_VAR, &l.P_Z_LI_VAR})
    if (!t->PRESENT() || t->TAILLE() != n) TRQ_MEM::MEM_ALLOUER_R1_A_ECRIRE(*t, n);
  if (!l.P_X_LI_VAR.PRESENT() || !l.P_Z_LI_VAR.PRESENT()) return false;
  l.NB_PTS_LI_VAR = n;
  return true;
}

// Rank (1-based) of the grid point of abscissa X on a grid of N points from
// X_ORIGINE by step h, truncated toward zero.
int TAB_RANG_GRILLE(double X, double X_ORIGINE, double h) {
  const double r = (X - X_ORIGINE) / h + 1.0;
  if (!(r > -1e9)) return -1000000000;
  if (r > 1e9) return 1000000000;
  return static_cast<int>(r);
}

// Retabulations kept, the latest first. A host values its surfaces again
// and again from the same lines (a studied object's line for each of its
// moving-load cases, two components of an object with one line), and the
// retabulation is the costly part of a valuation. A retabulation is a
// function of its abscissae, ordinates, points, step and origin alone: lines
// equal bit for bit to kept ones take the kept constant-step lines, which
// are the ones the retabulation would make.
struct Retabulation {
  std::vector<double> X;  // abscissae of the variable-step lines
  std::vector<double> Z;  // their ordinates, line after line
  int POINTS = 0;         // 0: a record being made (matches nothing)
  double PAS = 0.0;
  double X0 = 0.0;
  TRQ_MEM::TabR2 Z_CST;   // POINTS x lines
};
constexpr std::size_t NB_RETABULATIONS = 8;
// Each thread's own: work storage, the same values whoever kept them.
FILS_MOD::FILS_PROPRE<std::list<Retabulation>> GLB_RETABULATIONS_FIL;
// The cuts of the last retabulations' cells (UTI_LI), the latest first: the
// lines a host values one after the other mostly share their abscissae,
// step and origin (a study's components and cases), and the cut is what
// their retabulations have in common.
constexpr std::size_t NB_DECOUPES = 4;
FILS_MOD::FILS_PROPRE<std::list<UTI_LI::UTI_T_DECOUPE_PV_PC>> GLB_DECOUPES_FIL;

bool TAB_MEMES_BITS(std::span<const double> a, std::span<const double> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// The cut of POINTS cells of step PAS from X0 for the abscissae X, kept or
// made now as the latest (the oldest kept gives its place); null when
// storage ran out (10).
const UTI_LI::UTI_T_DECOUPE_PV_PC* TAB_DECOUPE(std::span<const double> X, int POINTS, double PAS, double X0) {
  auto* const decoupes = TRQ_MEM::MEM_PROPRE(GLB_DECOUPES_FIL);
  if (decoupes == nullptr) return nullptr;
  auto& GLB_DECOUPES = *decoupes;
  for (auto d = GLB_DECOUPES.begin(); d != GLB_DECOUPES.end(); ++d) {
    if (d->NC != POINTS || !TAB_MEMES_BITS(std::span(&d->PAS, 1), std::span(&PAS, 1)) ||
        !TAB_MEMES_BITS(std::span(&d->X_ORIG, 1), std::span(&X0, 1)) || !TAB_MEMES_BITS(d->X, X))
      continue;
    GLB_DECOUPES.splice(GLB_DECOUPES.begin(), GLB_DECOUPES, d);
    return &GLB_DECOUPES.front();
  }
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        if (GLB_DECOUPES.size() < NB_DECOUPES)
          GLB_DECOUPES.emplace_front();
        else
          GLB_DECOUPES.splice(GLB_DECOUPES.begin(), GLB_DECOUPES, std::prev(GLB_DECOUPES.end()));
        UTI_LI::UTI_LI_DECOUPER_PV_PC(X, PAS, X0, POINTS, GLB_DECOUPES.front());
      })) {
    GLB_DECOUPES.clear();
    return nullptr;
  }
  return &GLB_DECOUPES.front();
}

// The kept retabulation of the first N rows of Z (over X), or null; a match
// becomes the latest.
const Retabulation* TAB_RETABULATION_GARDEE(std::span<const double> X, const TRQ_MEM::TabR2& Z, int POINTS,
                                            double PAS, double X0) {
  const std::size_t n = X.size();
  const std::size_t m = static_cast<std::size_t>(Z.COLONNES());
  auto* const retabulations = TRQ_MEM::MEM_PROPRE(GLB_RETABULATIONS_FIL);
  if (retabulations == nullptr) return nullptr;
  auto& GLB_RETABULATIONS = *retabulations;
  for (auto r = GLB_RETABULATIONS.begin(); r != GLB_RETABULATIONS.end(); ++r) {
    if (r->POINTS != POINTS || !TAB_MEMES_BITS(std::span(&r->PAS, 1), std::span(&PAS, 1)) ||
        !TAB_MEMES_BITS(std::span(&r->X0, 1), std::span(&X0, 1)) || r->Z.size() != n * m)
      continue;
    bool memes = true;
    for (std::size_t j = 1; j <= m && memes; ++j)
      memes = TAB_MEMES_BITS(std::span<const double>(r->Z).subspan((j - 1) * n, n),
                             Z.COLONNE(static_cast<int>(j)).first(n));
    if (!memes || !TAB_MEMES_BITS(r->X, X)) continue;
    GLB_RETABULATIONS.splice(GLB_RETABULATIONS.begin(), GLB_RETABULATIONS, r);
    return &GLB_RETABULATIONS.front();
  }
  return nullptr;
}

// The kept retabulation of lines opposite to the first N rows of Z (each
// ordinate the other's negative) made theirs, as the latest; null when none
// or when the cells cannot all be told. Each step of a retabulation adds
// two values of the lines or multiplies one by a constant of the cut, and
// rounding is symmetric: a cell that is not 0 is, bit for bit, the opposite
// of the kept one. The cells of the first and last values are the lines'
// own, those the cut leaves out are 0; a kept cell 0 elsewhere (of either
// sign) or not finite is not told, and the lines are retabulated.
const Retabulation* TAB_RETABULATION_OPPOSEE(std::span<const double> X, const TRQ_MEM::TabR2& Z, int POINTS,
                                             double PAS, double X0) {
  const std::size_t n = X.size();
  const std::size_t m = static_cast<std::size_t>(Z.COLONNES());
  if (n < 2) return nullptr;
  auto* const retabulations = TRQ_MEM::MEM_PROPRE(GLB_RETABULATIONS_FIL);
  if (retabulations == nullptr) return nullptr;
  auto& GLB_RETABULATIONS = *retabulations;
  for (auto r = GLB_RETABULATIONS.begin(); r != GLB_RETABULATIONS.end(); ++r) {
    if (r->POINTS != POINTS || !TAB_MEMES_BITS(std::span(&r->PAS, 1), std::span(&PAS, 1)) ||
        !TAB_MEMES_BITS(std::span(&r->X0, 1), std::span(&X0, 1)) || r->Z.size() != n * m ||
        r->Z_CST.LIGNES() != POINTS || r->Z_CST.COLONNES() != static_cast<int>(m))
      continue;
    bool opposees = true;
    for (std::size_t j = 1; j <= m && opposees; ++j) {
      const std::span<const double> z = Z.COLONNE(static_cast<int>(j)).first(n);
      const double* k = r->Z.data() + (j - 1) * n;
      for (std::size_t i = 0; i < n && opposees; ++i) opposees = z[i] == -k[i];
    }
    if (!opposees || !TAB_MEMES_BITS(r->X, X)) continue;
    const UTI_LI::UTI_T_DECOUPE_PV_PC* d = TAB_DECOUPE(X, POINTS, PAS, X0);
    if (d == nullptr) return nullptr;
    const std::size_t nc = static_cast<std::size_t>(POINTS);
    const bool bornes = d->ECRITES_DEBUT < d->ECRITES_FIN;
    const auto hors = [&](std::size_t c) { return bornes && (c < d->ECRITES_DEBUT || c >= d->ECRITES_FIN); };
    const auto premiere = [&](std::size_t c) {
      return std::find(d->PREMIERES.begin(), d->PREMIERES.end(), static_cast<std::uint32_t>(c)) != d->PREMIERES.end();
    };
    const auto derniere = [&](std::size_t c) { return d->DERNIERE >= 0 && static_cast<std::size_t>(d->DERNIERE) == c; };
    for (std::size_t j = 1; j <= m; ++j) {
      const std::span<const double> cellules = r->Z_CST.COLONNE(static_cast<int>(j));
      for (std::size_t c = 0; c < nc; ++c) {
        const double v = cellules[c];
        if (!(std::isfinite(v) && v != 0.0) && !hors(c) && !premiere(c) && !derniere(c)) return nullptr;
      }
    }
    for (std::size_t j = 1; j <= m; ++j) {
      const std::span<const double> z = Z.COLONNE(static_cast<int>(j)).first(n);
      const std::span<double> cellules = r->Z_CST.COLONNE(static_cast<int>(j));
      for (std::size_t c = 0; c < nc; ++c) cellules[c] = -cellules[c];
      if (bornes) {
        std::fill(cellules.begin(), cellules.begin() + static_cast<std::ptrdiff_t>(d->ECRITES_DEBUT), 0.0);
        std::fill(cellules.begin() + static_cast<std::ptrdiff_t>(d->ECRITES_FIN), cellules.end(), 0.0);
      }
      for (const std::uint32_t c : d->PREMIERES) cellules[c] = z[0];
      if (d->DERNIERE >= 0) cellules[static_cast<std::size_t>(d->DERNIERE)] = z[n - 1];
      std::ranges::copy(z, r->Z.begin() + static_cast<std::ptrdiff_t>((j - 1) * n));
    }
    GLB_RETABULATIONS.splice(GLB_RETABULATIONS.begin(), GLB_RETABULATIONS, r);
    return &GLB_RETABULATIONS.front();
  }
  return nullptr;
}

// The first N rows of Z (over X) retabulated onto POINTS points of step PAS
// from X0, kept as the latest (the oldest kept one gives its place); null
// when storage ran out (10).
const Retabulation* TAB_RETABULER(std::span<const double> X, const TRQ_MEM::TabR2& Z, int POINTS, double PAS,
                                  double X0) {
  const std::size_t n = X.size();
  const int m = Z.COLONNES();
  auto* const retabulations = TRQ_MEM::MEM_PROPRE(GLB_RETABULATIONS_FIL);
  if (retabulations == nullptr) return nullptr;
  auto& GLB_RETABULATIONS = *retabulations;
  if (GLB_RETABULATIONS.size() < NB_RETABULATIONS) {
    if (!TRQ_MEM::MEM_OBTENIR([&] { GLB_RETABULATIONS.emplace_front(); })) return nullptr;
  } else {
    GLB_RETABULATIONS.splice(GLB_RETABULATIONS.begin(), GLB_RETABULATIONS, std::prev(GLB_RETABULATIONS.end()));
  }
  Retabulation& r = GLB_RETABULATIONS.front();
  r.POINTS = 0;
  // Every cell is written by the retabulation: a table of that size keeps its storage.
  if (!r.Z_CST.PRESENT() || r.Z_CST.LIGNES() != POINTS || r.Z_CST.COLONNES() != m)
    TRQ_MEM::MEM_ALLOUER_R2_A_ECRIRE(r.Z_CST, POINTS, m);
  if (!r.Z_CST.PRESENT() || !TRQ_MEM::MEM_OBTENIR([&] {
        r.X.assign(X.begin(), X.end());
        r.Z.resize(n * static_cast<std::size_t>(m));
      })) {
    GLB_RETABULATIONS.pop_front();
    return nullptr;
  }
  std::vector<std::span<const double>> lignes;
  std::vector<std::span<double>> cellules;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        for (int j = 1; j <= m; ++j) {
          lignes.push_back(Z.COLONNE(j).first(n));
          cellules.push_back(r.Z_CST.COLONNE(j));
        }
      })) {
    GLB_RETABULATIONS.pop_front();
    return nullptr;
  }
  for (int j = 1; j <= m; ++j)
    std::ranges::copy(lignes[static_cast<std::size_t>(j - 1)],
                      r.Z.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(j - 1) * n));
  const UTI_LI::UTI_T_DECOUPE_PV_PC* decoupe = TAB_DECOUPE(X, POINTS, PAS, X0);
  if (decoupe == nullptr) {
    GLB_RETABULATIONS.pop_front();
    return nullptr;
  }
  UTI_LI::UTI_LI_PV_PC_LIGNES(*decoupe, lignes, cellules);
  r.POINTS = POINTS;
  r.PAS = PAS;
  r.X0 = X0;
  return &r;
}

}  // namespace

// ---- decks -----------------------------------------------------------------------------------

TRQ_T_ETAT_TABLIERS* TAB_LIER(TRQ_T_ETAT_TABLIERS* E) { return std::exchange(GLB_LIE, E); }
TRQ_T_ETAT_TABLIERS& TAB_ETAT() { return GLB_LIE ? *GLB_LIE : GLB_ETAT; }

void TRQ_TAB_DEFINIR_TABLIER(double X_ORIGINE, double PARAM_2, double Y_MIN, double Y_MAX, int NUM) {
  TRQ_T_TABLIER* t = TAB_CHERCHER(NUM);
  if (t != nullptr) {
    TAB_VIDER(*t);
  } else if (!TRQ_MEM::MEM_OBTENIR([&] { t = &TAB_ETAT().TABLIERS.emplace_back(); })) {
    return;
  }
  t->NUM_TABLIER = NUM;
  t->X_ORIGINE = X_ORIGINE;
  t->PARAM_2 = PARAM_2;
  t->Y_MIN = Y_MIN;
  t->Y_MAX = Y_MAX;
}

void TRQ_TAB_VIDER_TABLIER(int NUM) {
  if (TRQ_T_TABLIER* t = TAB_CHERCHER(NUM)) TAB_VIDER(*t);
}

void TAB_INITIALISER() {
  TAB_ETAT().TABLIERS.clear();
  if (auto* r = GLB_RETABULATIONS_FIL.existant()) r->clear();
  if (auto* d = GLB_DECOUPES_FIL.existant()) d->clear();
}

void TAB_DONNER_TABLIER(int NUM, TRQ_T_TABLIER*& TABLIER, bool* ABSENT) {
  TABLIER = TAB_CHERCHER(NUM);
  if (ABSENT == nullptr) return;
  *ABSENT = TABLIER == nullptr;
  if (*ABSENT) ERR_STOCKER_ERREUR(ERR::ERR_TABLIER_NON_DEFINI);
}

// ---- surfaces ---------------------------------------------------------------------------------

void TRQ_TAB_AJOUTER_SI(int NUM_SI, int NUM) {
  if (TRQ_T_TABLIER* t = TAB_EXIGER(NUM)) TRQ_INF_SI::INF_RESERVER_SI_VIDE(t->SURFACES, NUM_SI);
}

void TRQ_TAB_SUPPRIMER_SI(int NUM_SI, int NUM) {
  if (TRQ_T_TABLIER* t = TAB_EXIGER(NUM)) TRQ_INF_SI::INF_SUPPRIMER_SI(t->SURFACES, NUM_SI);
}

void TAB_DONNER_SI(TRQ_T_TABLIER& TABLIER, int NUM_SI, TRQ_T_SI*& SI, bool* ABSENT) {
  TRQ_INF_SI::INF_DONNER_P_SI(TABLIER.SURFACES, NUM_SI, SI);
  if (ABSENT == nullptr) return;
  *ABSENT = SI == nullptr;
  if (*ABSENT) ERR_STOCKER_ERREUR(ERR::ERR_NUM_SI);
}

void TRQ_TAB_SI_DONNER_TYPE(int& TYPE_SI, std::string& TEXTE, int NUM_SI, int NUM) {
  TYPE_SI = TRQ_INF_SI::SI_NON_DEFINIE;
  TRQ_T_TABLIER* t = nullptr;
  bool absent = false;
  TAB_DONNER_TABLIER(NUM, t, &absent);
  TRQ_T_SI* si = nullptr;
  if (t != nullptr) TAB_DONNER_SI(*t, NUM_SI, si, &absent);
  if (si != nullptr) TYPE_SI = si->TYPE_SI;
  TEXTE = TRQ_INF_SI::INF_TEXTE_TYPE_SI(TYPE_SI);
}

void TRQ_TAB_SI_VAR_VALUER(std::span<const double> X_SI_VAR, const TRQ_MEM::TabR2& Z_SI_VAR, int POINTS,
                           std::optional<double> PAS, std::optional<double> X0, const std::vector<double>* Y_LI,
                           int NUM, int NUM_SI) {
  TRQ_T_TABLIER* t = TAB_EXIGER(NUM);
  if (t == nullptr) return;
  TRQ_T_SI* si = nullptr;
  bool absent = false;
  TAB_DONNER_SI(*t, NUM_SI, si, &absent);
  if (si == nullptr) return;
  const int n = static_cast<int>(X_SI_VAR.size());
  const int m = Z_SI_VAR.COLONNES();
  // There must be lines, with points (a deck without bars has none), and the
  // step of the retabulation must be positive: refused before anything changes.
  if (m < 1 || n < 1 || POINTS < 1 || Z_SI_VAR.LIGNES() < n || (!PAS && POINTS < 2)) {
    ERR_STOCKER_ERREUR(ERR::ERR_LI_UNITAIRES);
    return;
  }
  const double h = PAS ? *PAS : (X_SI_VAR[static_cast<std::size_t>(n - 1)] - X_SI_VAR[0]) / (POINTS - 1);
  if (!(h > 0.0)) {
    ERR_STOCKER_ERREUR(ERR::ERR_LI_UNITAIRES);
    return;
  }
  const double x0 = X0.value_or(X_SI_VAR[0]);
  const Retabulation* r = TAB_RETABULATION_GARDEE(X_SI_VAR, Z_SI_VAR, POINTS, h, x0);
  if (r == nullptr) r = TAB_RETABULATION_OPPOSEE(X_SI_VAR, Z_SI_VAR, POINTS, h, x0);
  if (r == nullptr) r = TAB_RETABULER(X_SI_VAR, Z_SI_VAR, POINTS, h, x0);
  if (r == nullptr) return;
  const TRQ_MEM::TabR2& z_cst = r->Z_CST;
  // Several influence lines and a transverse distribution exclude each other.
  if (m > 1) TAB_VIDER_REP_TRANS(*t);
  const int codes_avant = ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS();
  TRQ_INF_SI::INF_LI_CST_VALUER(*si, z_cst, t->X_ORIGINE, t->Y_MIN, t->Y_MAX, Y_LI, h);
  if (ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() != codes_avant || si->NB_LI != m) return;  // lines refused
  TRQ_INF_SI::INF_LI_VAR_VALUER(*si, X_SI_VAR, Z_SI_VAR);
}

// ---- transverse functions and validation -----------------------------------------------

void TRQ_TAB_AJOUTER_REP_TRANS(int NUM_FONCTION, std::span<const double> COEF, int NUM,
                               const TRQ_MEM::TabR2* INTERVALLES) {
  TRQ_T_TABLIER* t = TAB_EXIGER(NUM);
  if (t == nullptr) return;
  TRQ_REP_TRANS::REP_AJOUTER_REP_TRANS(t->REP_TRANS, NUM_FONCTION, COEF, t->Y_MIN, t->Y_MAX, INTERVALLES);
  t->NB_REP_TRANS = TRQ_REP_TRANS::REP_LONGUEUR_LISTE_REP_TRANS(t->REP_TRANS);
  t->NB_COEF_MAX = TRQ_REP_TRANS::REP_MAX_Y_REP_TRANS(t->REP_TRANS);
}

void TAB_VALIDER_TABLIER(int NUM, int NUM_SI, bool& VALIDE) {
  TRQ_T_TABLIER* t = TAB_EXIGER(NUM);
  if (t == nullptr) return;
  TRQ_T_SI* si = nullptr;
  TRQ_INF_SI::INF_DONNER_P_SI(t->SURFACES, NUM_SI, si);
  if (si == nullptr) {
    VALIDE = false;
    ERR_STOCKER_ERREUR(ERR::ERR_SI_NON_VALIDE);
    return;
  }
  si->TYPE_SI = TRQ_INF_SI::SI_NON_DEFINIE;
  if (si->NB_LI == 0) {
    ERR_STOCKER_ERREUR(ERR::ERR_AUCUNE_LI);
  } else if (si->NB_LI == 1 && t->NB_REP_TRANS == 0) {
    si->TYPE_SI = TRQ_INF_SI::SI_1D;
  } else if (si->NB_LI == 1 && t->NB_REP_TRANS == 1) {
    switch (TAB_PREMIERE_FONCTION(*t)->TYPE_VARIATION) {
      case TRQ_REP_TRANS::VAR_CONSTANTE: si->TYPE_SI = TRQ_INF_SI::SI_1D; break;
      case TRQ_REP_TRANS::VAR_LINEAIRE: si->TYPE_SI = TRQ_INF_SI::SI_15D_LINEAIRE; break;
      case TRQ_REP_TRANS::VAR_MONOTONE: si->TYPE_SI = TRQ_INF_SI::SI_15D_MONOTONE; break;
      default: si->TYPE_SI = TRQ_INF_SI::SI_15D_QUELCONQUE; break;
    }
  } else if (si->NB_LI == 1) {
    LOC_REP_TRANS_VERS_SI(*t, *si);
  } else {
    si->TYPE_SI = si->NB_LI == 2 ? TRQ_INF_SI::SI_2D_LINEAIRE : TRQ_INF_SI::SI_2D_QUELCONQUE;
  }
  // Any code in the register (warnings and earlier codes included) fails the validation.
  VALIDE = ERR::TRQ_ERR_DONNER_NOMBRE_ERREURS() == 0;
  if (!VALIDE) ERR_STOCKER_ERREUR(ERR::ERR_SI_NON_VALIDE);
}

void LOC_REP_TRANS_VERS_SI(TRQ_T_TABLIER& TABLIER, TRQ_T_SI& SI) {
  const int N = SI.NB_X_LI_CST;
  const double h = SI.PAS_X_LI_CST;
  const int M = TABLIER.NB_COEF_MAX;
  const int K = static_cast<int>(TABLIER.REP_TRANS.FONCTIONS.size());
  if (M < 1 || K < 1) return;
  // The intervals are placed on the grid: a grid without step cannot hold them.
  if (!(h > 0.0) || N < 1 || !SI.P_Z_LI_CST.PRESENT()) {
    ERR_STOCKER_ERREUR(ERR::ERR_LI_UNITAIRES);
    return;
  }
  TRQ_MEM::MEM_ALLOUER_I1(SI.P_NUM_REP_TRANS, N);
  TRQ_MEM::TabR2 coef;  // column k: the M coefficients of function k
  TRQ_MEM::MEM_ALLOUER_R2(coef, M, K);
  TRQ_MEM::TabR2 z_li;  // N x M: the new lines
  TRQ_MEM::MEM_ALLOUER_R2(z_li, N, M);
  if (!SI.P_NUM_REP_TRANS.PRESENT() || !coef.PRESENT() || !z_li.PRESENT()) return;
  int k = 0;
  for (TRQ_T_REP_TRANS& f : TABLIER.REP_TRANS.FONCTIONS) {
    ++k;
    if (f.NB_COEF_TRANS < M) {  // resampled in place to M coefficients
      TRQ_MEM::TabR1 nouveaux;
      TRQ_MEM::MEM_ALLOUER_R1(nouveaux, M);
      if (!nouveaux.PRESENT()) return;
      TRQ_REP_TRANS::LOC_RETABULER_FONCTION(f.P_COEF_TRANS.VALEURS(), nouveaux.VALEURS());
      f.P_COEF_TRANS = std::move(nouveaux);
      f.NB_COEF_TRANS = M;
    }
    std::ranges::copy(f.P_COEF_TRANS.VALEURS().first(static_cast<std::size_t>(M)), coef.COLONNE(k).begin());
    for (int a = 1; a <= f.NB_ABSCISSES; ++a) {  // a later function or interval overwrites
      const int premier = std::max(TAB_RANG_GRILLE(f.P_ABSCISSES(1, a), TABLIER.X_ORIGINE, h), 1);
      const int dernier = std::min(TAB_RANG_GRILLE(f.P_ABSCISSES(2, a), TABLIER.X_ORIGINE, h), N);
      for (int i = premier; i <= dernier; ++i) SI.P_NUM_REP_TRANS(i) = k;
    }
  }
  for (int i = 1; i <= N; ++i) {
    const int f = SI.P_NUM_REP_TRANS(i);
    for (int j = 1; j <= M; ++j) z_li(i, j) = SI.P_Z_LI_CST(i, 1) * (f == 0 ? 1.0 : coef(j, f));
  }
  // The single variable-step line is turned the same way, point by point.
  std::vector<TRQ_INF_SI::TRQ_T_LI_VAR> lignes;
  const bool var = SI.P_TAB_LI_VAR.PRESENT() && SI.P_TAB_LI_VAR.TAILLE() >= 1;
  if (var) {
    const TRQ_INF_SI::TRQ_T_LI_VAR& l0 = SI.P_TAB_LI_VAR(1);
    const int np = std::min({l0.NB_PTS_LI_VAR, l0.P_X_LI_VAR.TAILLE(), l0.P_Z_LI_VAR.TAILLE()});
    if (!TRQ_MEM::MEM_OBTENIR([&] { lignes.resize(static_cast<std::size_t>(M)); })) return;
    for (int j = 1; j <= M; ++j) {
      TRQ_INF_SI::TRQ_T_LI_VAR& l = lignes[static_cast<std::size_t>(j - 1)];
      if (!TAB_DIMENSIONNER_LIGNE(l, np)) return;
      for (int q = 1; q <= np; ++q) {
        const double x = l0.P_X_LI_VAR(q);
        const int g = TAB_RANG_GRILLE(x, TABLIER.X_ORIGINE, h);
        const int f = (g >= 1 && g <= N) ? SI.P_NUM_REP_TRANS(g) : 0;  // off the grid: no function
        l.P_X_LI_VAR(q) = x;
        l.P_Z_LI_VAR(q) = l0.P_Z_LI_VAR(q) * (f == 0 ? 1.0 : coef(j, f));
      }
    }
  }
  LOC_LI_CST_VALUER(TABLIER, SI, z_li);
  if (var) TRQ_INF_SI::INF_LI_VAR_VALUER(SI, lignes);
  SI.TYPE_SI = M == 1 ? TRQ_INF_SI::SI_1D : TRQ_INF_SI::SI_2D_QUELCONQUE;
}

// ---- transverse weights -----------------------------------------------------------------------

double TAB_DONNER_POND_REP_TRANS(TRQ_T_TABLIER& TABLIER, double Y, double W) {
  const TRQ_T_REP_TRANS* f = TAB_PREMIERE_FONCTION(TABLIER);
  if (TABLIER.NB_REP_TRANS == 0 || TABLIER.NB_COEF_MAX == 0 || f == nullptr) return W;
  if (TABLIER.NB_COEF_MAX == 1) return TABLIER.NB_REP_TRANS > 1 ? 1.0 : W * f->P_COEF_TRANS(1);
  if (TABLIER.NB_REP_TRANS >= 2) {
    ERR_STOCKER_ERREUR(ERR::ERR_NB_FONCTIONS_REP);
    return 0.0;
  }
  const int n = f->NB_COEF_TRANS;
  if (n == 1) return W * f->P_COEF_TRANS(1);  // redefined with one coefficient
  std::vector<double> beta(static_cast<std::size_t>(TABLIER.NB_COEF_MAX + 1));
  int i_deb = 0, nb = 0, ierr = 0;
  const double pas = (TABLIER.Y_MAX - TABLIER.Y_MIN) / (n - 1);
  UTI_LI::UTI_LI_BETA_CST(W, Y, TABLIER.Y_MIN, pas, beta, i_deb, nb, ierr);
  if (ierr != 0) {
    ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_CST);
    return 0.0;
  }
  double poids = 0.0;
  for (int k = std::max(i_deb, 1); k <= std::min(i_deb + nb - 1, n); ++k)
    poids += beta[static_cast<std::size_t>(k - i_deb)] * f->P_COEF_TRANS(k);
  return poids;
}

double TAB_EFFET_PONDERE_TRANS(TRQ_T_TABLIER& TABLIER, bool SENS, double Y1, double Y2, double A, double B) {
  auto facteur = [&](double p) { return (p > 0.0) == SENS ? B : A; };
  const TRQ_T_REP_TRANS* f = TAB_PREMIERE_FONCTION(TABLIER);
  if (f != nullptr && f->CHANGE_SIGNE && Y1 <= f->Y0 && f->Y0 <= Y2) {
    const double p1 = TAB_DONNER_POND_REP_TRANS(TABLIER, Y1, f->Y0 - Y1);
    const double p2 = TAB_DONNER_POND_REP_TRANS(TABLIER, f->Y0, Y2 - f->Y0);
    return p1 * facteur(p1) + p2 * facteur(p2);
  }
  const double p = TAB_DONNER_POND_REP_TRANS(TABLIER, Y1, Y2 - Y1);
  return p * facteur(p);
}

double TAB_DONNER_POND_TRANS_CAMION(TRQ_T_TABLIER& TABLIER, TRQ_CHA::TRQ_T_CAMION& CAMION, double DEPORT,
                                    double DIFFUSION, int DECALAGE, double Y) {
  const TRQ_T_REP_TRANS* f = TAB_PREMIERE_FONCTION(TABLIER);
  if (TABLIER.NB_REP_TRANS == 0 || TABLIER.NB_COEF_MAX <= 1 || f == nullptr) return 1.0;
  if (TABLIER.NB_REP_TRANS >= 2) {
    ERR_STOCKER_ERREUR(ERR::ERR_NB_FONCTIONS_REP);
    return 0.0;
  }
  if (f->NB_COEF_TRANS == 1) return 1.0;  // redefined constant
  if (TABLIER.NB_COEF_MAX == 2) {
    const double t = (Y - TABLIER.Y_MIN) / (TABLIER.Y_MAX - TABLIER.Y_MIN);
    return f->P_COEF_TRANS(2) * t + (1.0 - t) * f->P_COEF_TRANS(1);
  }
  // A weightless truck has no effect whatever its weight: the neutral 1.0.
  if (!(CAMION.POIDS_TOTAL != 0.0)) return 1.0;
  double z[2] = {0.0, 0.0};
  TRQ_T_TRAVAIL_LI_CAMION travail;
  TAB_CALCULER_LI_CAMION(travail, TABLIER, CAMION, DIFFUSION, DECALAGE, 1, CAMION.LONGUEUR + DEPORT + DIFFUSION,
                         Y - CAMION.LARGEUR / 2.0, TABLIER.NB_COEF_MAX + 1, 2, z, nullptr, f);
  return z[0] / CAMION.POIDS_TOTAL;
}

// ---- truck influence line ---------------------------------------------------------------------

namespace {

// The grid the truck runs over: N points from an origin by step h, L lateral
// positions, the value at point i of line k in (*z)(i, k) (in the transverse
// mode, the function's coefficient k on both points).
struct GrilleCamion {
  int N = 0;
  int L = 0;
  double origine = 0.0;
  double h = 0.0;
  std::span<const double> y;          // lateral positions
  const TRQ_MEM::TabR2* z = nullptr;
  std::vector<double> y_fonction;     // transverse mode
  TRQ_MEM::TabR2 z_fonction;
};

// Coefficients of one wheel, computed once for every position.
struct CoefRoue {
  double poids_surface = 0.0;  // load per unit area
  int j_x = 0, nb_x = 0;       // first grid point and count along the deck
  int j_y = 0, nb_y = 0;       // first lateral position and count across
};

// The wheels of one axle line (same place and contact along the deck, so the
// same longitudinal coefficients): their transverse weights are summed per
// line once, and each position walks the deck once for the whole line.
struct GroupeX {
  int roue = 0;           // wheel whose longitudinal coefficients serve (0-based)
  double dx = 0.0, lx = 0.0;
  int k_bas = 0, k_haut = -1;
  std::vector<double> poids;  // per line k: sum of load per area x transverse coefficient
};

// One surface line of one axle line, as its contacts add to the truck
// line: the weight, the kept sums at every position (0 where the contact is
// off the grid), and the positions near the host's jumps with their exact
// integrals.
struct TermeContact {
  double poids = 0.0;
  const double* T = nullptr;
  std::span<const std::pair<int, int>> exactes;
  std::span<const double> integrales;
};

// Where the walk of a term's exact ranges stands: the range, and the rank of
// its first integral.
struct CurseurExactes {
  std::size_t plage = 0, rang = 0;
};

}  // namespace

struct TRQ_T_TRAVAIL_LI_CAMION::Tables {
  std::vector<CoefRoue> ROUES;
  std::vector<double> BETA_X, BETA_Y, TOTAL;
  // The positions whose contact meets a jump of the line: ranges [first,
  // last], ascending and apart.
  std::vector<std::pair<int, int>> EXACTES;
  std::vector<double> INTEGRALES;  // the exact integrals at the positions of EXACTES
  std::vector<GroupeX> GROUPES;  // the first of them in use
  std::vector<TermeContact> TERMES;  // the terms of an axle line summed at once
  std::vector<CurseurExactes> CURSEURS;
};

TRQ_T_TRAVAIL_LI_CAMION::TRQ_T_TRAVAIL_LI_CAMION() : TABLES_(std::make_unique<Tables>()) {}
TRQ_T_TRAVAIL_LI_CAMION::~TRQ_T_TRAVAIL_LI_CAMION() = default;
TRQ_T_TRAVAIL_LI_CAMION::TRQ_T_TRAVAIL_LI_CAMION(TRQ_T_TRAVAIL_LI_CAMION&&) noexcept = default;
TRQ_T_TRAVAIL_LI_CAMION& TRQ_T_TRAVAIL_LI_CAMION::operator=(TRQ_T_TRAVAIL_LI_CAMION&&) noexcept = default;

namespace {

// The grid of the surface mode, or of the transverse mode; false with its code.
bool TAB_GRILLE_CAMION(const TRQ_T_TABLIER& T, const TRQ_CHA::TRQ_T_CAMION& C, double DIFFUSION, const TRQ_T_SI* SI,
                       const TRQ_T_REP_TRANS* F, GrilleCamion& g) {
  if (F != nullptr) {
    if (F->NB_COEF_TRANS < 2 || F->P_COEF_TRANS.TAILLE() < F->NB_COEF_TRANS) {
      ERR_STOCKER_ERREUR(ERR::ERR_NB_COEF_REP);
      return false;
    }
    g.L = F->NB_COEF_TRANS;
    g.y_fonction.resize(static_cast<std::size_t>(g.L));
    for (int k = 1; k <= g.L; ++k)
      g.y_fonction[static_cast<std::size_t>(k - 1)] = T.Y_MIN + (k - 1) * (T.Y_MAX - T.Y_MIN) / (g.L - 1);
    g.y = g.y_fonction;
    g.z_fonction.DIMENSIONNER(2, g.L);
    for (int k = 1; k <= g.L; ++k) g.z_fonction(1, k) = g.z_fonction(2, k) = F->P_COEF_TRANS(k);
    g.z = &g.z_fonction;
    g.N = 2;
    g.origine = 0.0;
    g.h = 2.0 * DIFFUSION + C.LONGUEUR;
    if (!(g.h > 0.0)) {  // a truck of no length without diffusion has no grid
      ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_CST);
      return false;
    }
    return true;
  }
  if (SI == nullptr) {
    ERR_STOCKER_ERREUR(ERR::ERR_NB_COEF_REP);
    return false;
  }
  g.L = SI->NB_LI;
  g.N = SI->NB_X_LI_CST;
  g.h = SI->PAS_X_LI_CST;
  g.origine = T.X_ORIGINE;
  if (g.L < 1 || g.N < 1 || !(g.h > 0.0) || SI->P_Y_LI.TAILLE() < g.L || SI->P_Z_LI_CST.LIGNES() < g.N ||
      SI->P_Z_LI_CST.COLONNES() < g.L) {
    ERR_STOCKER_ERREUR(ERR::ERR_LI_UNITAIRES);
    return false;
  }
  g.y = SI->P_Y_LI.VALEURS();
  g.z = &SI->P_Z_LI_CST;
  return true;
}

// The positions p (0-based, below P) where a contact of NB coefficients from
// grid point J + p·D meets the grid 1..N, a range (empty: first > last).
std::pair<int, int> TAB_POSITIONS_SUR_GRILLE(int J, int NB, int D, int N, int P) {
  const auto sur_grille = [&](long p) { return std::max(J + p * D, 1L) <= std::min(J + p * D + NB - 1, long{N}); };
  if (NB < 1 || N < 1 || P < 1) return {0, -1};
  if (D == 0) return sur_grille(0) ? std::pair{0, P - 1} : std::pair{0, -1};
  // J + p·D <= N and J + p·D + NB - 1 >= 1, by floor divisions.
  const auto plancher = [](long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); };
  long bas = 0, haut = P - 1;
  if (D > 0) {
    bas = std::max(bas, -plancher(-(2L - NB - J), D));
    haut = std::min(haut, plancher(long{N} - J, D));
  } else {
    bas = std::max(bas, -plancher(-(long{N} - J), D));
    haut = std::min(haut, plancher(2L - NB - J, D));
  }
  if (bas > haut) return {0, -1};
  return {static_cast<int>(bas), static_cast<int>(haut)};
}

// T(p) = sum over u < NB of BX(u)·L(p + u), p = 0..P - 1 (P a multiple of
// 4), into T: four positions side by side, each lane adding its terms in
// the order of the one-position sum (packed products and sums round lane by
// lane as the scalar ones do: the same bits).
using TAB_QUATRE = double __attribute__((vector_size(32)));
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TAB_SOMMES_QUATRE(const double* BX, int NB,
                                                                                  const double* L, int P, double* T) {
  for (int p = 0; p + 4 <= P; p += 4) {
    TAB_QUATRE s = {0.0, 0.0, 0.0, 0.0};
    for (int u = 0; u < NB; ++u) {
      TAB_QUATRE l;
      std::memcpy(&l, L + p + u, sizeof l);
      const TAB_QUATRE b = {BX[u], BX[u], BX[u], BX[u]};
      s += b * l;
    }
    std::memcpy(T + p, &s, sizeof s);
  }
}

// SORTIE(p, T(p)), p = P_BAS..P_HAUT: the sum along the deck of the
// contact's coefficients BX (from grid point J + p·D) by the surface line
// LIGNE (grid points 1..its size), where the contact meets the grid.
// The blocks of four positions go straight into DIRECT(p) when given.
template <class Sortie>
void TAB_SOMMES_LONGITUDINALES(std::span<const double> BX, int J, int D, std::span<const double> LIGNE, int P_BAS,
                               int P_HAUT, Sortie SORTIE, double* DIRECT = nullptr) {
  const int N = static_cast<int>(LIGNE.size()), nb = static_cast<int>(BX.size());
  const auto une = [&](int p) {
    const int j_x = J + p * D;
    const int i_bas = std::max(j_x, 1);
    const int i_haut = std::min(j_x + nb - 1, N);
    double s = 0.0;
    for (int i = i_bas; i <= i_haut; ++i)
      s += BX[static_cast<std::size_t>(i - j_x)] * LIGNE[static_cast<std::size_t>(i - 1)];
    SORTIE(static_cast<std::size_t>(p), s);
  };
  int p = P_BAS;
  if (D == 1 && nb >= 1) {
    // The positions whose whole contact lies on the grid (J + p >= 1 and
    // J + p + nb - 1 <= N) by blocks of four, the others one by one.
    const int bas = std::max(P_BAS, 1 - J);
    const int haut = std::min(P_HAUT, N - nb + 1 - J);
    for (; p < bas && p <= P_HAUT; ++p) une(p);
    std::array<double, 64> bloc;
    while (p + 3 <= haut) {
      const int k = std::min(64, (haut - p + 1) / 4 * 4);
      if (DIRECT != nullptr) {
        TAB_SOMMES_QUATRE(BX.data(), nb, LIGNE.data() + (J + p - 1), k, DIRECT + p);
      } else {
        TAB_SOMMES_QUATRE(BX.data(), nb, LIGNE.data() + (J + p - 1), k, bloc.data());
        for (int r = 0; r < k; ++r) SORTIE(static_cast<std::size_t>(p + r), bloc[static_cast<std::size_t>(r)]);
      }
      p += k;
    }
  }
  for (; p <= P_HAUT; ++p) une(p);
}

// The kept sums of the contact BX from grid point J by LIGNE at the
// positions 0..P - 1 of step D, made now when not kept (0 off the grid);
// null when storage ran out (10).
const double* TAB_SOMMES_GARDEES(TRQ_T_SOMMES_LI_CAMION& SOMMES, std::span<const double> BX, int J, int D,
                                 std::span<const double> LIGNE, int P) {
  const int N = static_cast<int>(LIGNE.size());
  const auto fin = SOMMES.SOMMES.begin() + static_cast<std::ptrdiff_t>(SOMMES.NB);
  const auto s = std::find_if(SOMMES.SOMMES.begin(), fin, [&](const TRQ_T_SOMMES_LI_CAMION::Somme& s) {
    return s.LIGNE == LIGNE.data() && s.N == N && s.J_X == J && s.DECALAGE == D &&
           static_cast<int>(s.T.size()) == P && TAB_MEMES_BITS(s.BETA_X, BX);
  });
  if (s != fin) return s->T.data();
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        if (SOMMES.NB == SOMMES.SOMMES.size()) SOMMES.SOMMES.emplace_back();
        TRQ_T_SOMMES_LI_CAMION::Somme& n = SOMMES.SOMMES[SOMMES.NB];
        n.BETA_X.assign(BX.begin(), BX.end());
        n.T.resize(static_cast<std::size_t>(P));
      }))
    return nullptr;
  TRQ_T_SOMMES_LI_CAMION::Somme& n = SOMMES.SOMMES[SOMMES.NB++];
  n.LIGNE = LIGNE.data();
  n.N = N;
  n.J_X = J;
  n.DECALAGE = D;
  // The sums write every position where the contact meets the grid; the others are 0.
  const auto [p_bas, p_haut] = TAB_POSITIONS_SUR_GRILLE(J, static_cast<int>(BX.size()), D, N, P);
  const std::size_t de = static_cast<std::size_t>(std::clamp(p_bas, 0, P));
  const std::size_t a = p_haut >= p_bas ? static_cast<std::size_t>(std::clamp(p_haut + 1, 0, P)) : de;
  std::fill(n.T.begin(), n.T.begin() + static_cast<std::ptrdiff_t>(de), 0.0);
  std::fill(n.T.begin() + static_cast<std::ptrdiff_t>(std::max(a, de)), n.T.end(), 0.0);
  TAB_SOMMES_LONGITUDINALES(BX, J, D, LIGNE, p_bas, p_haut, [&](std::size_t p, double t) { n.T[p] = t; }, n.T.data());
  return n.T.data();
}

}  // namespace

void TAB_VIDER_SOMMES_LI_CAMION(TRQ_T_SOMMES_LI_CAMION& SOMMES) { SOMMES.NB = SOMMES.NB_EXACTES = 0; }

namespace {

// Step 1 of a truck line: each wheel's coefficients across (its widened
// contact, at least 1 mm wide as its area, cut to the deck's limits on a
// surface of several lines) and along the deck (its effective contact, from
// the grid's origin and step), into the work tables. False with its code.
bool TAB_COEFS_ROUES(TRQ_T_TRAVAIL_LI_CAMION::Tables& W, const TRQ_T_TABLIER& TABLIER,
                     const TRQ_CHA::TRQ_T_CAMION& CAMION, double DIFFUSION, double X0, double Y0, int room_x,
                     int NW, bool inverse, const GrilleCamion& g) {
  const int room_y = g.L + 1;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        W.ROUES.assign(static_cast<std::size_t>(NW), CoefRoue{});
        W.BETA_X.assign(static_cast<std::size_t>(room_x) * static_cast<std::size_t>(NW), 0.0);
        W.BETA_Y.assign(static_cast<std::size_t>(room_y) * static_cast<std::size_t>(NW), 0.0);
      }))
    return false;
  for (int w = 1; w <= NW; ++w) {
    const TRQ_DEF::TRQ_T_ROUE& r = CAMION.P_ROUE(w);
    const TRQ_CHA::TRQ_T_EXT_ROUE& e = CAMION.P_EXT_ROUE(w);
    const double dx = inverse ? e.DX_AR : e.DX_AV;
    const double dy = inverse ? e.DY_AR : e.DY_AV;
    CoefRoue& c = W.ROUES[static_cast<std::size_t>(w - 1)];
    const double centre = dy + Y0;
    const double demi = std::max(r.IMPACT_Y / 2.0 + DIFFUSION, 0.0005);
    double bas = centre - demi;
    double haut = centre + demi;
    if (g.L >= 2) {
      bas = std::max(bas, TABLIER.Y_MIN);
      haut = std::min(haut, TABLIER.Y_MAX);
    }
    const double lx = std::max(e.IMPACT_X_EFF, LONGUEUR_PONCTUELLE);
    c.poids_surface = r.P / (lx * std::max(haut - bas, 0.001));
    std::span<double> by(W.BETA_Y.data() + static_cast<std::size_t>(w - 1) * static_cast<std::size_t>(room_y),
                         static_cast<std::size_t>(room_y));
    int ierr = 0;
    if (haut > bas) {
      UTI_LI::UTI_LI_BETA_VAR(bas, haut, g.y, by, c.j_y, c.nb_y, ierr);
    } else {
      c.nb_y = 0;  // wholly beyond the deck's limits
    }
    if (ierr != 0) {
      ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_VAR);
      return false;
    }
    std::span<double> bx(W.BETA_X.data() + static_cast<std::size_t>(w - 1) * static_cast<std::size_t>(room_x),
                         static_cast<std::size_t>(room_x));
    UTI_LI::UTI_LI_BETA_CST(lx, dx + X0 - lx / 2.0, g.origine, g.h, bx, c.j_x, c.nb_x, ierr);
    if (ierr != 0) {
      ERR_STOCKER_ERREUR(ERR::ERR_INTEGRATION_CST);
      return false;
    }
  }
  return true;
}

// Step 2: the axle lines, wheels with the same place and contact along the
// deck, their transverse weights summed per surface line; the count of them
// in use, -1 when storage ran out (10).
int TAB_GROUPES_ESSIEUX(TRQ_T_TRAVAIL_LI_CAMION::Tables& W, const TRQ_CHA::TRQ_T_CAMION& CAMION, int NW,
                        bool inverse, const GrilleCamion& g) {
  const int room_y = g.L + 1;
  std::size_t nb_groupes = 0;
  for (int w = 0; w < NW; ++w) {
    const CoefRoue& c = W.ROUES[static_cast<std::size_t>(w)];
    if (c.nb_y < 1) continue;
    const TRQ_CHA::TRQ_T_EXT_ROUE& e = CAMION.P_EXT_ROUE(w + 1);
    const double dx = inverse ? e.DX_AR : e.DX_AV;
    const double lx = std::max(e.IMPACT_X_EFF, LONGUEUR_PONCTUELLE);
    const auto fin = W.GROUPES.begin() + static_cast<std::ptrdiff_t>(nb_groupes);
    auto it = std::find_if(W.GROUPES.begin(), fin, [&](const GroupeX& x) { return x.dx == dx && x.lx == lx; });
    if (it == fin) {
      if (!TRQ_MEM::MEM_OBTENIR([&] {
            if (nb_groupes == W.GROUPES.size()) W.GROUPES.emplace_back();
            GroupeX& n = W.GROUPES[nb_groupes];
            n.roue = w;
            n.dx = dx;
            n.lx = lx;
            n.k_bas = g.L + 1;
            n.k_haut = -1;
            n.poids.assign(static_cast<std::size_t>(g.L), 0.0);
          }))
        return -1;
      it = W.GROUPES.begin() + static_cast<std::ptrdiff_t>(nb_groupes++);
    }
    const double* by = W.BETA_Y.data() + static_cast<std::size_t>(w) * static_cast<std::size_t>(room_y);
    for (int u = 0; u < c.nb_y; ++u) {
      const int k = c.j_y + u;
      it->poids[static_cast<std::size_t>(k - 1)] += c.poids_surface * by[u];
      it->k_bas = std::min(it->k_bas, k);
      it->k_haut = std::max(it->k_haut, k);
    }
  }
  return static_cast<int>(nb_groupes);
}

// The host's own lines of a surface (variable steps), one per lateral line
// of the surface, read for the wheels without contact length and near the
// jumps and kinks; none for a transverse function or a surface without them.
struct LignesPropres {
  const TRQ_T_SI* SI = nullptr;
  bool actives = false;
  LignesPropres(const TRQ_T_SI* si, const TRQ_T_REP_TRANS* fonction, int L)
      : SI(si), actives(fonction == nullptr && si != nullptr && si->P_TAB_LI_VAR.PRESENT() && si->P_TAB_LI_VAR.TAILLE() >= L) {}
  // Line k: its abscissae, ordinates and jumps and kinks (all empty without one).
  void ligne(int k, std::span<const double>& xv, std::span<const double>& zv, std::span<const double>& sauts) const {
    xv = zv = sauts = {};
    if (!actives) return;
    const TRQ_INF_SI::TRQ_T_LI_VAR& v = SI->P_TAB_LI_VAR(k);
    sauts = v.SINGULIERS;
    const std::size_t n = static_cast<std::size_t>(std::max(v.NB_PTS_LI_VAR, 0));
    xv = v.P_X_LI_VAR.VALEURS().first(std::min(n, v.P_X_LI_VAR.VALEURS().size()));
    zv = v.P_Z_LI_VAR.VALEURS().first(std::min(xv.size(), v.P_Z_LI_VAR.VALEURS().size()));
    xv = xv.first(zv.size());
  }
};

// The geometry of one truck line's positions: reference at X0 + p·DECALAGE·h.
struct PositionsCamion {
  double X0 = 0.0;
  int DECALAGE = 0, positions = 0;
  const GrilleCamion* g = nullptr;
  // The centre of an axle line's contact at position p, in the host's abscissae.
  double centre(const GroupeX& gr, int p, std::span<const double> xv) const {
    return gr.dx + X0 + static_cast<double>(p) * DECALAGE * g->h - g->origine + xv[0];
  }
};

// Step 3a: a point load reads the host's line where it stands, not the mean
// of a grid cell (which would cut a peak at the point by a quarter of a
// step times the slope), on the side of a jump asked for.
void TAB_AJOUTER_PONCTUELS(const GroupeX& gr, const LignesPropres& lp, const PositionsCamion& P, bool APRES_SAUT,
                           std::vector<double>& total) {
  for (int k = gr.k_bas; k <= gr.k_haut; ++k) {
    const double poids = gr.poids[static_cast<std::size_t>(k - 1)] * gr.lx;
    if (poids == 0.0) continue;
    std::span<const double> xv, zv, s;
    lp.ligne(k, xv, zv, s);
    if (zv.empty()) continue;
    const double tol = UTI_LI::UTI_LI_TOLERANCE_SAUT(xv);
    std::size_t curseur = 0;  // the positions walk forward along the line
    for (int p = 0; p < P.positions; ++p)
      total[static_cast<std::size_t>(p)] +=
          poids * UTI_LI::UTI_LI_VALEUR_COTE(xv, zv, P.centre(gr, p, xv), APRES_SAUT, tol, &curseur);
  }
}

// Step 3b, near the jumps and kinks: the positions whose contact comes
// within two steps of a jump or a kink of the host's line (the cells the
// jump smears, or that cut the peak) take its exact integral. Those
// positions into PLAGES, as ranges, and their integrals in order into
// INTEGRALES (both emptied first).
void TAB_INTEGRALES_EXACTES(const GroupeX& gr, std::span<const double> xv, std::span<const double> zv,
                            std::span<const double> sauts, const PositionsCamion& P,
                            std::vector<std::pair<int, int>>& PLAGES, std::vector<double>& INTEGRALES) {
  PLAGES.clear();
  INTEGRALES.clear();
  const double marge = 0.5 * gr.lx + 2.0 * P.g->h, d = P.DECALAGE * P.g->h, c0 = P.centre(gr, 0, xv);
  int fin = -1;              // the last position taken so far
  std::size_t curseur = 0;  // the contacts walk forward along the line
  // The first and last positions near x, each nondecreasing in x (the
  // jumps are ascending): the jumps whose last position comes before the
  // first one are passed over by halves, and the walk stops at the first
  // jump whose first position lies past the last one (a few positions, as
  // a concomitant value reads, meet a few of a line's many kinks).
  const auto premiere = [&](double x) { return static_cast<int>(std::ceil((x - marge - c0) / d)); };
  const auto derniere = [&](double x) { return static_cast<int>(std::floor((x + marge - c0) / d)); };
  const auto debut = std::partition_point(sauts.begin(), sauts.end(), [&](double x) { return derniere(x) < 0; });
  for (const double x : sauts.subspan(static_cast<std::size_t>(debut - sauts.begin()))) {
    if (premiere(x) > P.positions - 1) break;
    const int de = std::max({premiere(x), 0, fin + 1});
    const int a = std::min(derniere(x), P.positions - 1);
    if (a < de) continue;
    for (int p = de; p <= a; ++p) {
      const double m = P.centre(gr, p, xv);
      INTEGRALES.push_back(UTI_LI::UTI_LI_INTEGRALE(xv, zv, m - 0.5 * gr.lx, m + 0.5 * gr.lx, &curseur));
    }
    if (!PLAGES.empty() && PLAGES.back().second + 1 == de)
      PLAGES.back().second = a;
    else
      PLAGES.emplace_back(de, a);
    fin = a;
  }
}

// total(p) += the exact integrals of the host's lines over the axle line's
// contact at every position (their transverse weights), whatever the jumps
// and kinks: the value of a contact that no grid cell smooths.
void TAB_AJOUTER_EXACTES_PARTOUT(const GroupeX& gr, const LignesPropres& lp, const PositionsCamion& P,
                                 std::vector<double>& total) {
  for (int k = gr.k_bas; k <= gr.k_haut; ++k) {
    const double poids = gr.poids[static_cast<std::size_t>(k - 1)];
    if (poids == 0.0) continue;
    std::span<const double> xv, zv, s;
    lp.ligne(k, xv, zv, s);
    if (zv.empty()) continue;
    std::size_t curseur = 0;  // the positions walk forward along the line
    for (int p = 0; p < P.positions; ++p) {
      const double m = P.centre(gr, p, xv);
      total[static_cast<std::size_t>(p)] +=
          poids * UTI_LI::UTI_LI_INTEGRALE(xv, zv, m - 0.5 * gr.lx, m + 0.5 * gr.lx, &curseur);
    }
  }
}

// The exact integrals of TAB_INTEGRALES_EXACTES kept in SOMMES, made now
// when not kept; null when storage ran out (10).
const TRQ_T_SOMMES_LI_CAMION::Exactes* TAB_EXACTES_GARDEES(TRQ_T_SOMMES_LI_CAMION& SOMMES, const GroupeX& gr,
                                                           std::span<const double> xv, std::span<const double> zv,
                                                           std::span<const double> sauts, const PositionsCamion& P) {
  const std::array<const double*, 3> ligne{xv.data(), zv.data(), sauts.data()};
  const std::array<std::size_t, 2> n{xv.size(), sauts.size()};
  const std::array<double, 5> contact{gr.dx, gr.lx, P.g->h, P.g->origine, P.X0};
  const auto fin = SOMMES.EXACTES.begin() + static_cast<std::ptrdiff_t>(SOMMES.NB_EXACTES);
  const auto e = std::find_if(SOMMES.EXACTES.begin(), fin, [&](const TRQ_T_SOMMES_LI_CAMION::Exactes& e) {
    return e.LIGNE == ligne && e.N == n && e.DECALAGE == P.DECALAGE && e.POSITIONS == P.positions &&
           TAB_MEMES_BITS(e.CONTACT, contact);
  });
  if (e != fin) return &*e;
  if (!TRQ_MEM::MEM_OBTENIR([&] {
        if (SOMMES.NB_EXACTES == SOMMES.EXACTES.size()) SOMMES.EXACTES.emplace_back();
        TRQ_T_SOMMES_LI_CAMION::Exactes& x = SOMMES.EXACTES[SOMMES.NB_EXACTES];
        TAB_INTEGRALES_EXACTES(gr, xv, zv, sauts, P, x.PLAGES, x.INTEGRALES);
      }))
    return nullptr;
  TRQ_T_SOMMES_LI_CAMION::Exactes& x = SOMMES.EXACTES[SOMMES.NB_EXACTES++];
  x.LIGNE = ligne;
  x.N = n;
  x.CONTACT = contact;
  x.DECALAGE = P.DECALAGE;
  x.POSITIONS = P.positions;
  return &x;
}

// The exact integrals of the host line (xv, zv) near its jumps and kinks
// `sauts`, with the positions they take: kept in SOMMES when given, else
// made in W; none without a jump or a shift. False when storage ran out (10).
bool TAB_EXACTES_LIGNE(TRQ_T_TRAVAIL_LI_CAMION::Tables& W, TRQ_T_SOMMES_LI_CAMION* SOMMES, const GroupeX& gr,
                       std::span<const double> xv, std::span<const double> zv, std::span<const double> sauts,
                       const PositionsCamion& P, std::span<const std::pair<int, int>>& PLAGES,
                       std::span<const double>& INTEGRALES) {
  PLAGES = {};
  INTEGRALES = {};
  if (zv.empty() || P.DECALAGE <= 0 || sauts.empty()) return true;
  if (SOMMES != nullptr) {
    const TRQ_T_SOMMES_LI_CAMION::Exactes* e = TAB_EXACTES_GARDEES(*SOMMES, gr, xv, zv, sauts, P);
    if (e == nullptr) return false;
    PLAGES = e->PLAGES;
    INTEGRALES = e->INTEGRALES;
    return true;
  }
  if (!TRQ_MEM::MEM_OBTENIR([&] { TAB_INTEGRALES_EXACTES(gr, xv, zv, sauts, P, W.EXACTES, W.INTEGRALES); }))
    return false;
  PLAGES = W.EXACTES;
  INTEGRALES = W.INTEGRALES;
  return true;
}

// total(p) += poids I, the integrals I of the positions of PLAGES in order.
void TAB_AJOUTER_EXACTES(double poids, std::span<const std::pair<int, int>> PLAGES,
                         std::span<const double> INTEGRALES, std::vector<double>& total) {
  std::size_t i = 0;
  for (const auto& [de, a] : PLAGES)
    for (int p = de; p <= a; ++p) total[static_cast<std::size_t>(p)] += poids * INTEGRALES[i++];
}

// total(p) += poids T(p), p = BAS..HAUT outside the ranges `hors` (ascending).
// Made for the wider vectors too: the same product and sum at each position.
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TAB_AJOUTER_HORS(std::vector<double>& total, double poids, const double* T, int BAS, int HAUT,
                      std::span<const std::pair<int, int>> hors) {
  double* const t = total.data();
  int p = BAS;
  for (const auto& [de, a] : hors) {
    for (const int fin = std::min(HAUT, de - 1); p <= fin; ++p) t[p] += poids * T[p];
    p = std::max(p, a + 1);
  }
  for (; p <= HAUT; ++p) t[p] += poids * T[p];
}

// Step 3b: an axle line with a contact, surface line by surface line: the
// exact integrals near the host's jumps, the grid's sums at the other
// positions (kept in SOMMES when given). False when storage ran out (10).
bool TAB_AJOUTER_CONTACTS(TRQ_T_TRAVAIL_LI_CAMION::Tables& W, const GroupeX& gr, const CoefRoue& c,
                          std::span<const double> bx, const LignesPropres& lp, const PositionsCamion& P,
                          TRQ_T_SOMMES_LI_CAMION* SOMMES) {
  const GrilleCamion& g = *P.g;
  std::vector<double>& total = W.TOTAL;
  const auto [p_bas, p_haut] = TAB_POSITIONS_SUR_GRILLE(c.j_x, c.nb_x, P.DECALAGE, g.N, P.positions);
  for (int k = gr.k_bas; k <= gr.k_haut; ++k) {
    const double poids = gr.poids[static_cast<std::size_t>(k - 1)];
    if (poids == 0.0) continue;
    std::span<const double> xv, zv, s;
    lp.ligne(k, xv, zv, s);
    // The exact integrals near the line's jumps and kinks, then the
    // positions they take left out of the grid's sums.
    std::span<const std::pair<int, int>> exactes;
    std::span<const double> integrales;
    if (!TAB_EXACTES_LIGNE(W, SOMMES, gr, xv, zv, s, P, exactes, integrales)) return false;
    TAB_AJOUTER_EXACTES(poids, exactes, integrales, total);
    const std::span<const double> ligne = g.z->COLONNE(k).first(static_cast<std::size_t>(g.N));
    if (SOMMES == nullptr) {
      // The grid's sums at the other positions (all of them without a jump),
      // met in ascending order.
      std::size_t r = 0;
      TAB_SOMMES_LONGITUDINALES(bx, c.j_x, P.DECALAGE, ligne, p_bas, p_haut, [&](std::size_t p, double t) {
        while (r < exactes.size() && static_cast<std::size_t>(exactes[r].second) < p) ++r;
        if (r < exactes.size() && static_cast<std::size_t>(exactes[r].first) <= p) return;
        total[p] += poids * t;
      });
      continue;
    }
    const double* T = TAB_SOMMES_GARDEES(*SOMMES, bx, c.j_x, P.DECALAGE, ligne, P.positions);
    if (T == nullptr) return false;
    TAB_AJOUTER_HORS(total, poids, T, p_bas, p_haut, exactes);
  }
  return true;
}


// total(p) = (total(p) when SUITE, else 0) + the terms' poids T(p) in
// order, p < N, at most four terms: each position's sum held while its
// terms are added, in the order TAB_AJOUTER_HORS adds them one term at a
// time. Made for the wider vectors too: the same operations at each position.
template <int NT>
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TAB_SOMMER_TERMES(const std::array<double, 4>& poids,
                                                                                  const std::array<const double*, 4>& T,
                                                                                  int N, bool SUITE, double* total) {
  for (int p = 0; p < N; ++p) {
    double t = SUITE ? total[p] : 0.0;
    for (int j = 0; j < NT; ++j) t += poids[static_cast<std::size_t>(j)] * T[static_cast<std::size_t>(j)][p];
    total[p] = t;
  }
}

// Step 3b for every axle line at once, from the kept sums (no point wheel):
// total(p) the terms' contributions in order, each the term's exact
// integral at its positions near a jump, its grid sum elsewhere, as
// TAB_AJOUTER_EXACTES and TAB_AJOUTER_HORS add them term after term. A term
// adds its weight times 0 where its contact is off the grid (its kept sums
// are 0 there), which leaves every sum that is not 0 as it is, and the
// totals below 1e-12 are written 0 whatever their sign.
void TAB_SOMMER_CONTACTS(std::span<const TermeContact> termes, int N, std::span<CurseurExactes> c,
                         std::vector<double>& total) {
  bool suite = false;
  for (std::size_t j = 0; j < termes.size(); j += 4) {
    const int nt = static_cast<int>(std::min<std::size_t>(4, termes.size() - j));
    std::array<double, 4> poids{};
    std::array<const double*, 4> T{};
    for (int u = 0; u < nt; ++u) {
      poids[static_cast<std::size_t>(u)] = termes[j + static_cast<std::size_t>(u)].poids;
      T[static_cast<std::size_t>(u)] = termes[j + static_cast<std::size_t>(u)].T;
    }
    if (nt == 4) TAB_SOMMER_TERMES<4>(poids, T, N, suite, total.data());
    else if (nt == 3) TAB_SOMMER_TERMES<3>(poids, T, N, suite, total.data());
    else if (nt == 2) TAB_SOMMER_TERMES<2>(poids, T, N, suite, total.data());
    else TAB_SOMMER_TERMES<1>(poids, T, N, suite, total.data());
    suite = true;
  }
  // The positions some term takes from its exact integrals: their sums made
  // again, term by term in order. Each term's ranges ascend, and are walked
  // with the rank of the integral of its current position.
  std::fill(c.begin(), c.end(), CurseurExactes{});
  int p = 0;
  while (true) {
    // The next position at or after p inside some term's ranges.
    int suivante = N;
    for (std::size_t j = 0; j < termes.size(); ++j) {
      const auto& e = termes[j].exactes;
      while (c[j].plage < e.size() && e[c[j].plage].second < p) {
        c[j].rang += static_cast<std::size_t>(e[c[j].plage].second - e[c[j].plage].first + 1);
        ++c[j].plage;
      }
      if (c[j].plage < e.size()) suivante = std::min(suivante, std::max(p, e[c[j].plage].first));
    }
    if (suivante >= N) break;
    p = suivante;
    double t = 0.0;
    for (std::size_t j = 0; j < termes.size(); ++j) {
      const auto& e = termes[j].exactes;
      const bool exacte = c[j].plage < e.size() && e[c[j].plage].first <= p;
      const double v = exacte ? termes[j].integrales[c[j].rang + static_cast<std::size_t>(p - e[c[j].plage].first)]
                              : termes[j].T[p];
      t += termes[j].poids * v;
    }
    total[static_cast<std::size_t>(p)] = t;
    ++p;
  }
}

// The longitudinal coefficients of the group's wheel (room_x a wheel).
std::span<const double> TAB_COEFS_X(const TRQ_T_TRAVAIL_LI_CAMION::Tables& W, const GroupeX& gr, const CoefRoue& c,
                                    int room_x) {
  return {W.BETA_X.data() + static_cast<std::size_t>(gr.roue) * static_cast<std::size_t>(room_x),
          static_cast<std::size_t>(std::clamp(c.nb_x, 0, room_x))};
}

// Z(p) = T(p), p < N, but 0 where |T(p)| < 1e-12 (rounding of sums that cancel).
[[gnu::noinline, gnu::target_clones("avx2", "default")]] void TAB_ECRIRE_TOTAUX(const double* T, int N, double* Z) {
  for (int p = 0; p < N; ++p) Z[p] = std::abs(T[p]) < 1e-12 ? 0.0 : T[p];
}

}  // namespace

void TAB_CALCULER_LI_CAMION(TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, const TRQ_T_TABLIER& TABLIER,
                            const TRQ_CHA::TRQ_T_CAMION& CAMION, double DIFFUSION, int DECALAGE, int DIRECTION,
                            double X0, double Y0, int NB_COEF_X, int NB_POSITIONS, std::span<double> Z_LI_CAM,
                            const TRQ_T_SI* SI, const TRQ_T_REP_TRANS* FONCTION, TRQ_T_SOMMES_LI_CAMION* SOMMES,
                            bool APRES_SAUT, bool EXACTES) {
  TRQ_T_TRAVAIL_LI_CAMION::Tables& W = TRAVAIL.TABLES();
  GrilleCamion g;
  if (!TAB_GRILLE_CAMION(TABLIER, CAMION, DIFFUSION, SI, FONCTION, g)) return;
  const int NW = std::min({CAMION.NB_ROUES, CAMION.P_ROUE.TAILLE(), CAMION.P_EXT_ROUE.TAILLE()});
  const int room_x = std::max(NB_COEF_X, 0);
  const bool inverse = DIRECTION == 2 && !CAMION.SYMETRIQUE;
  if (!TAB_COEFS_ROUES(W, TABLIER, CAMION, DIFFUSION, X0, Y0, room_x, NW, inverse, g)) return;
  const int nb_groupes = TAB_GROUPES_ESSIEUX(W, CAMION, NW, inverse, g);
  if (nb_groupes < 0) return;
  // Every position costs only the weighted sums: the truck moves by whole
  // steps. Each position's total adds its axle lines and surface lines in
  // the same order; the positions are summed side by side, each axle line
  // over the positions where its contact meets the grid.
  const PositionsCamion P{X0, DECALAGE, std::max(std::min(NB_POSITIONS, static_cast<int>(Z_LI_CAM.size())), 0), &g};
  std::vector<double>& total = W.TOTAL;
  const LignesPropres lp(SI, FONCTION, g.L);
  EXACTES = EXACTES && lp.actives;
  if (SOMMES != nullptr && !EXACTES && std::none_of(W.GROUPES.begin(), W.GROUPES.begin() + nb_groupes, [&](const GroupeX& gr) {
        return lp.actives && gr.lx <= LONGUEUR_PONCTUELLE;
      })) {
    // Every axle line from its kept sums: the terms gathered, then summed
    // position by position.
    std::vector<TermeContact>& termes = W.TERMES;
    termes.clear();
    for (int q = 0; q < nb_groupes; ++q) {
      const GroupeX& gr = W.GROUPES[static_cast<std::size_t>(q)];
      const CoefRoue& c = W.ROUES[static_cast<std::size_t>(gr.roue)];
      const std::span<const double> bx = TAB_COEFS_X(W, gr, c, room_x);
      for (int k = gr.k_bas; k <= gr.k_haut; ++k) {
        const double poids = gr.poids[static_cast<std::size_t>(k - 1)];
        if (poids == 0.0) continue;
        TermeContact t;
        t.poids = poids;
        std::span<const double> xv, zv, sauts;
        lp.ligne(k, xv, zv, sauts);
        if (!TAB_EXACTES_LIGNE(W, SOMMES, gr, xv, zv, sauts, P, t.exactes, t.integrales)) return;
        t.T = TAB_SOMMES_GARDEES(*SOMMES, bx, c.j_x, P.DECALAGE, g.z->COLONNE(k).first(static_cast<std::size_t>(g.N)),
                                 P.positions);
        if (t.T == nullptr || !TRQ_MEM::MEM_OBTENIR([&] { termes.push_back(t); })) return;
      }
    }
    // Every total is written by the sums (0 without any term).
    if (!TRQ_MEM::MEM_OBTENIR([&] {
          total.resize(static_cast<std::size_t>(P.positions));
          if (termes.empty()) std::fill(total.begin(), total.end(), 0.0);
          W.CURSEURS.resize(termes.size());
        }))
      return;
    TAB_SOMMER_CONTACTS(termes, P.positions, W.CURSEURS, total);
    TAB_ECRIRE_TOTAUX(total.data(), P.positions, Z_LI_CAM.data());
    return;
  }
  if (!TRQ_MEM::MEM_OBTENIR([&] { total.assign(static_cast<std::size_t>(P.positions), 0.0); })) return;
  for (int q = 0; q < nb_groupes; ++q) {
    const GroupeX& gr = W.GROUPES[static_cast<std::size_t>(q)];
    const CoefRoue& c = W.ROUES[static_cast<std::size_t>(gr.roue)];
    if (lp.actives && gr.lx <= LONGUEUR_PONCTUELLE) {
      TAB_AJOUTER_PONCTUELS(gr, lp, P, APRES_SAUT, total);
      continue;
    }
    if (EXACTES) {
      TAB_AJOUTER_EXACTES_PARTOUT(gr, lp, P, total);
      continue;
    }
    const std::span<const double> bx = TAB_COEFS_X(W, gr, c, room_x);
    if (!TAB_AJOUTER_CONTACTS(W, gr, c, bx, lp, P, SOMMES)) return;
  }
  TAB_ECRIRE_TOTAUX(total.data(), P.positions, Z_LI_CAM.data());
}

}  // namespace TRQ_TAB
