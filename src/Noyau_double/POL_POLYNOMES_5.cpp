// Polynomials of degree at most five: arithmetic, calculus and the check that
// the integrators make before using one.
#include "Noyau_double/POL_POLYNOMES_5.hpp"

#include <cmath>
#include <string>

#include "Base/TEXTE_MOD.hpp"

namespace POL_POLYNOMES_5 {

namespace {

// Value of the error polynomial at any abscissa (2^54), recognisable in print.
constexpr double POL_VALEUR_ERREUR = 18014398509481984.0;

// Lowers DEGRE from n past trailing coefficients that are exactly zero; the
// zeros are written as +0.0. All zero gives the zero polynomial.
void POL_CALC_ROGNER(POLYNOME_5& R, int n) {
  int d = n;
  while (d > 0 && R.COEFF[d] == 0.0) {
    R.COEFF[d] = 0.0;
    --d;
  }
  if (d == 0 && R.COEFF[0] == 0.0) R.COEFF[0] = 0.0;
  R.DEGRE = d;
}

// P with X added to its constant term; the degree is kept, so an operand in
// error stays in error.
POLYNOME_5 POL_CALC_PLUS_SCALAIRE(const POLYNOME_5& P, double X) {
  if (P.DEGRE < 0) return POL_ERREUR;
  POLYNOME_5 R = P;
  R.COEFF[0] = P.COEFF[0] + X;
  return R;
}

// X times P: the zero polynomial for X exactly 0.
POLYNOME_5 POL_CALC_PAR_SCALAIRE(const POLYNOME_5& P, double X) {
  if (P.DEGRE < 0) return POL_ERREUR;
  POLYNOME_5 R;
  if (X == 0.0) return R;
  for (int i = 0; i <= P.DEGRE; ++i) R.COEFF[i] = P.COEFF[i] * X;
  R.DEGRE = P.DEGRE;
  return R;
}

}  // namespace

double POL_COEFF(const POLYNOME_5& P, int I) {
  return (I >= 0 && I <= P.DEGRE) ? P.COEFF[I] : 0.0;
}

double POL_VALEUR(const POLYNOME_5& P, double X) {
  if (P.DEGRE < 0) return POL_VALEUR_ERREUR;
  double v = P.COEFF[P.DEGRE];
  for (int i = P.DEGRE - 1; i >= 0; --i) v = v * X + P.COEFF[i];
  return v;
}

void POL_NETTOYER(POLYNOME_5& P, double EPS) {
  if (P.DEGRE < 0) return;
  int d = P.DEGRE;
  while (d >= 0 && std::fabs(P.COEFF[d]) <= EPS) {
    P.COEFF[d] = 0.0;
    --d;
  }
  P.DEGRE = d < 0 ? 0 : d;
}

POLYNOME_5 POL_DERIVEE(const POLYNOME_5& P) {
  if (P.DEGRE < 0) return POL_ERREUR;
  POLYNOME_5 R;
  if (P.DEGRE == 0) return R;
  for (int i = 1; i <= P.DEGRE; ++i) R.COEFF[i - 1] = i * P.COEFF[i];
  R.DEGRE = P.DEGRE - 1;
  return R;
}

POLYNOME_5 POL_PRIMITIVE(const POLYNOME_5& P) {
  if (P.DEGRE < 0 || P.DEGRE == POL_DEGRE_MAX) return POL_ERREUR;
  POLYNOME_5 R;
  if (P.DEGRE == 0 && P.COEFF[0] == 0.0) return R;
  for (int i = 1; i <= P.DEGRE + 1; ++i) R.COEFF[i] = P.COEFF[i - 1] / i;
  R.DEGRE = P.DEGRE + 1;
  return R;
}

bool POL_EN_ERREUR(const POLYNOME_5& P) { return P.DEGRE < 0; }

void POL_ARRETER_DEGRE(const char* routine) {
  throw TEXTE_MOD::ArretProgramme(
      2, std::string("Erreur interne : polynome de degre superieur a 5 dans ") + routine);
}

void GEN_COPIER_DOUBLE(POLYNOME_5& P, double X) {
  P = POLYNOME_5{};
  P.COEFF[0] = X;
}

void GEN_COPIER_ENTIER(POLYNOME_5& P, int N) { GEN_COPIER_DOUBLE(P, double(N)); }

void GEN_COPIER_TABLEAU(POLYNOME_5& P, std::span<const double> TABLEAU) {
  const int n = int(TABLEAU.size());
  if (n > POL_DEGRE_MAX + 1) {
    P = POL_ERREUR;
    return;
  }
  P = POLYNOME_5{};
  if (n == 0) return;
  for (int i = 0; i < n; ++i) P.COEFF[i] = TABLEAU[i];
  POL_CALC_ROGNER(P, n - 1);
}

bool GEN_POL_EGAL_POL(const POLYNOME_5& P, const POLYNOME_5& Q) {
  if (P.DEGRE != Q.DEGRE) return false;
  for (int i = 0; i <= P.DEGRE; ++i)
    if (P.COEFF[i] != Q.COEFF[i]) return false;
  return true;
}

bool GEN_POL_EGAL_DOUBLE(const POLYNOME_5& P, double X) { return P.DEGRE == 0 && P.COEFF[0] == X; }

bool GEN_POL_EGAL_ENTIER(const POLYNOME_5& P, int N) { return GEN_POL_EGAL_DOUBLE(P, double(N)); }

POLYNOME_5 GEN_PLUS_POL(const POLYNOME_5& P) { return P; }

POLYNOME_5 GEN_MOINS_POL(const POLYNOME_5& P) {
  POLYNOME_5 R = P;
  for (int i = 0; i <= P.DEGRE; ++i) R.COEFF[i] = -P.COEFF[i];
  return R;
}

POLYNOME_5 GEN_POL_PLUS_DOUBLE(const POLYNOME_5& P, double X) { return POL_CALC_PLUS_SCALAIRE(P, X); }
POLYNOME_5 GEN_DOUBLE_PLUS_POL(double X, const POLYNOME_5& P) { return POL_CALC_PLUS_SCALAIRE(P, X); }
POLYNOME_5 GEN_POL_PLUS_ENTIER(const POLYNOME_5& P, int N) { return POL_CALC_PLUS_SCALAIRE(P, N); }
POLYNOME_5 GEN_ENTIER_PLUS_POL(int N, const POLYNOME_5& P) { return POL_CALC_PLUS_SCALAIRE(P, N); }
POLYNOME_5 GEN_POL_MOINS_DOUBLE(const POLYNOME_5& P, double X) { return POL_CALC_PLUS_SCALAIRE(P, -X); }
POLYNOME_5 GEN_POL_MOINS_ENTIER(const POLYNOME_5& P, int N) {
  return POL_CALC_PLUS_SCALAIRE(P, -double(N));
}
POLYNOME_5 GEN_DOUBLE_MOINS_POL(double X, const POLYNOME_5& P) {
  return POL_CALC_PLUS_SCALAIRE(GEN_MOINS_POL(P), X);
}
POLYNOME_5 GEN_ENTIER_MOINS_POL(int N, const POLYNOME_5& P) {
  return POL_CALC_PLUS_SCALAIRE(GEN_MOINS_POL(P), N);
}

// Sum: operands of different degrees keep the higher degree untrimmed; equal
// degrees are trimmed of the leading coefficients that cancel exactly.
POLYNOME_5 GEN_POL_PLUS_POL(const POLYNOME_5& P, const POLYNOME_5& Q) {
  if (P.DEGRE < 0 || Q.DEGRE < 0) return POL_ERREUR;
  const POLYNOME_5& haut = P.DEGRE >= Q.DEGRE ? P : Q;
  const POLYNOME_5& bas = P.DEGRE >= Q.DEGRE ? Q : P;
  POLYNOME_5 R = haut;
  for (int i = 0; i <= bas.DEGRE; ++i) R.COEFF[i] = P.COEFF[i] + Q.COEFF[i];
  if (P.DEGRE == Q.DEGRE) POL_CALC_ROGNER(R, P.DEGRE);
  return R;
}

POLYNOME_5 GEN_POL_MOINS_POL(const POLYNOME_5& P, const POLYNOME_5& Q) {
  return GEN_POL_PLUS_POL(P, GEN_MOINS_POL(Q));
}

POLYNOME_5 GEN_DOUBLE_PAR_POL(double X, const POLYNOME_5& P) { return POL_CALC_PAR_SCALAIRE(P, X); }
POLYNOME_5 GEN_POL_PAR_DOUBLE(const POLYNOME_5& P, double X) { return POL_CALC_PAR_SCALAIRE(P, X); }
POLYNOME_5 GEN_POL_PAR_ENTIER(const POLYNOME_5& P, int N) { return POL_CALC_PAR_SCALAIRE(P, N); }
POLYNOME_5 GEN_ENTIER_PAR_POL(int N, const POLYNOME_5& P) { return POL_CALC_PAR_SCALAIRE(P, N); }

// Product: no trimming (zero times a polynomial of degree n has degree n);
// the walk runs over the operand of lower degree, skipping its exact zeros.
POLYNOME_5 GEN_POL_PAR_POL(const POLYNOME_5& P, const POLYNOME_5& Q) {
  if (P.DEGRE < 0 || Q.DEGRE < 0 || P.DEGRE + Q.DEGRE > POL_DEGRE_MAX) return POL_ERREUR;
  const POLYNOME_5& a = P.DEGRE <= Q.DEGRE ? P : Q;
  const POLYNOME_5& b = P.DEGRE <= Q.DEGRE ? Q : P;
  POLYNOME_5 R;
  R.DEGRE = P.DEGRE + Q.DEGRE;
  for (int i = 0; i <= a.DEGRE; ++i) {
    if (a.COEFF[i] == 0.0) continue;
    for (int j = 0; j <= b.DEGRE; ++j) R.COEFF[i + j] = b.COEFF[j] * a.COEFF[i] + R.COEFF[i + j];
  }
  return R;
}

POLYNOME_5 GEN_PUISSANCE(const POLYNOME_5& P, int N) {
  if (N < 0 || P.DEGRE < 0 || N * P.DEGRE > POL_DEGRE_MAX) return POL_ERREUR;
  POLYNOME_5 R;
  if (N == 0) {
    R.COEFF[0] = 1.0;
    return R;
  }
  R = P;
  for (int k = 1; k < N; ++k) R = GEN_POL_PAR_POL(R, P);
  return R;
}

}  // namespace POL_POLYNOMES_5
