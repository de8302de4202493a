// TRQ_REP_TRANS: definition, classification and retabulation of transverse functions.
#include "Dormel/TRQ_REP_TRANS.hpp"

#include <algorithm>
#include <cmath>

#include "Dormel/TRQ_ERR_ERREURS.hpp"

namespace TRQ_REP_TRANS {

namespace {

std::list<TRQ_T_REP_TRANS>::iterator REP_CHERCHER(TRQ_T_LISTE_REP_TRANS& L, int NUM) {
  return std::find_if(L.FONCTIONS.begin(), L.FONCTIONS.end(),
                      [&](const TRQ_T_REP_TRANS& f) { return f.NUM_REP_TRANS == NUM; });
}

// Definition of one function (the list has been searched or extended).
void LOC_DEFINIR_REP_TRANS(TRQ_T_REP_TRANS& F, std::span<const double> VALEURS, double Y_MIN, double Y_MAX,
                           const TRQ_MEM::TabR2* OPT_ABSCISSES) {
  const int n = static_cast<int>(VALEURS.size());
  TRQ_MEM::MEM_ALLOUER_R1(F.P_COEF_TRANS, n);
  if (!F.P_COEF_TRANS.PRESENT()) {
    F.NB_COEF_TRANS = 0;
    return;
  }
  std::ranges::copy(VALEURS, F.P_COEF_TRANS.VALEURS().begin());
  F.NB_COEF_TRANS = n;
  F.TYPE_VARIATION = LOC_DONNER_TYPE_VARIATION(VALEURS);
  if (F.TYPE_VARIATION == VAR_LINEAIRE || F.TYPE_VARIATION == VAR_MONOTONE)
    LOC_CHERCHER_Y0_MONOTONE(Y_MIN, Y_MAX, VALEURS, F.CHANGE_SIGNE, F.Y0);
  F.NB_ABSCISSES = 0;
  F.OPT_ABSCISSES = false;
  if (OPT_ABSCISSES == nullptr) return;  // an earlier table stays, out of force
  const int m = OPT_ABSCISSES->COLONNES();
  TRQ_MEM::MEM_ALLOUER_R2(F.P_ABSCISSES, 2, m);
  if (!F.P_ABSCISSES.PRESENT()) return;
  for (int j = 1; j <= m; ++j)
    for (int i = 1; i <= 2 && i <= OPT_ABSCISSES->LIGNES(); ++i) F.P_ABSCISSES(i, j) = (*OPT_ABSCISSES)(i, j);
  F.OPT_ABSCISSES = true;
  F.NB_ABSCISSES = m;
}

}  // namespace

// ---- definition --------------------------------------------------------------------------

void REP_AJOUTER_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, int NUM, std::span<const double> VALEURS, double Y_MIN,
                           double Y_MAX, const TRQ_MEM::TabR2* OPT_ABSCISSES) {
  // Refused before anything changes: no coefficient, or several coefficients
  // spread over a deck of no width (their positions would coincide).
  if (VALEURS.empty() || (VALEURS.size() >= 2 && !(Y_MAX > Y_MIN))) {
    TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_NB_COEF_REP);
    return;
  }
  auto it = REP_CHERCHER(LISTE, NUM);
  if (it == LISTE.FONCTIONS.end()) {
    if (!TRQ_MEM::MEM_OBTENIR([&] {
          LISTE.FONCTIONS.emplace_back().NUM_REP_TRANS = NUM;
          it = LISTE.COURANTE = std::prev(LISTE.FONCTIONS.end());
        }))
      return;
  }
  LOC_DEFINIR_REP_TRANS(*it, VALEURS, Y_MIN, Y_MAX, OPT_ABSCISSES);
  LISTE.NB_COEF_MAX = std::max<std::int32_t>(LISTE.NB_COEF_MAX, it->NB_COEF_TRANS);
}

int LOC_DONNER_TYPE_VARIATION(std::span<const double> V) {
  const std::size_t n = V.size();
  if (n <= 1) return VAR_CONSTANTE;
  if (n == 2) return V[0] == V[1] ? VAR_CONSTANTE : VAR_LINEAIRE;
  const bool monte = V[0] < V[1];
  for (std::size_t k = 1; k + 1 < n; ++k)
    if ((V[k] < V[k + 1]) != monte) return VAR_GENERALE;
  return VAR_MONOTONE;
}

void LOC_CHERCHER_Y0_MONOTONE(double Y_MIN, double Y_MAX, std::span<const double> V, bool& CHANGE_SIGNE,
                              double& Y0) {
  const std::size_t n = V.size();
  CHANGE_SIGNE = n >= 2 && V[0] * V[n - 1] < 0.0;
  Y0 = 0.0;
  if (!CHANGE_SIGNE) return;
  const double h = (Y_MAX - Y_MIN) / static_cast<double>(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const double produit = V[k] * V[k + 1];
    if (produit > 0.0) continue;
    double f = 1.0;  // V(k) /= 0 and V(k+1) = 0
    if (produit < 0.0)
      f = std::abs(V[k]) / (std::abs(V[k]) + std::abs(V[k + 1]));
    else if (V[k] == 0.0)
      f = 0.0;
    Y0 = Y_MIN + (static_cast<double>(k) + f) * h;
    return;
  }
}

void LOC_RETABULER_FONCTION(std::span<const double> T1, std::span<double> T2) {
  const std::size_t a = T1.size();
  const std::size_t b = T2.size();
  if (a == 0 || b == 0) return;
  if (a == 1) {
    std::fill(T2.begin(), T2.end(), T1[0]);
    return;
  }
  const double hA = 1.0 / static_cast<double>(a - 1);
  std::size_t q = 2;  // source interval [q - 1, q], 1-based; only moves forward
  for (std::size_t i = 2; i + 1 <= b; ++i) {
    const double p = static_cast<double>(i - 1) / static_cast<double>(b - 1);
    while (q < a && p > static_cast<double>(q - 1) * hA) ++q;
    const double t1 = T1[q - 2];
    const double t2 = T1[q - 1];
    T2[i - 1] = t1 + (t2 - t1) * (p - static_cast<double>(q - 2) * hA) / hA;
  }
  T2[0] = T1[0];
  T2[b - 1] = T1[a - 1];
}

// ---- list --------------------------------------------------------------------------------

void LOC_DONNER_P_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, int NUM, TRQ_T_REP_TRANS*& FONCTION) {
  const auto it = REP_CHERCHER(LISTE, NUM);
  FONCTION = it == LISTE.FONCTIONS.end() ? nullptr : &*it;
}

void REP_VIDER_LISTE_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE) {
  LISTE.FONCTIONS.clear();
  LISTE.COURANTE = LISTE.FONCTIONS.end();
  LISTE.NB_COEF_MAX = 0;
}

void LOC_VIDER_REP_TRANS(TRQ_T_REP_TRANS& FONCTION) {
  FONCTION.P_COEF_TRANS.LIBERER();
  FONCTION.P_ABSCISSES.LIBERER();
}

int REP_LONGUEUR_LISTE_REP_TRANS(const TRQ_T_LISTE_REP_TRANS& LISTE) {
  return static_cast<int>(LISTE.FONCTIONS.size());
}

int REP_MAX_Y_REP_TRANS(const TRQ_T_LISTE_REP_TRANS& LISTE) { return LISTE.NB_COEF_MAX; }

void REP_DEBUT_LISTE_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, TRQ_T_REP_TRANS*& FONCTION) {
  LISTE.COURANTE = LISTE.FONCTIONS.begin();
  FONCTION = LISTE.FONCTIONS.empty() ? nullptr : &LISTE.FONCTIONS.front();
}

bool REP_SUIVANT_LISTE_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, TRQ_T_REP_TRANS*& FONCTION) {
  FONCTION = nullptr;
  if (LISTE.COURANTE == LISTE.FONCTIONS.end()) return false;
  ++LISTE.COURANTE;
  if (LISTE.COURANTE == LISTE.FONCTIONS.end()) return false;
  FONCTION = &*LISTE.COURANTE;
  return true;
}

}  // namespace TRQ_REP_TRANS
