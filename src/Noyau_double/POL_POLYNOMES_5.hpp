// POL_POLYNOMES_5: real polynomials of one variable of degree at most five.
//
// The variable is the abscissa x along a bar. The section laws build with it
// the internal-force and lever polynomials of the Bresse integrals and the
// eccentricity polynomials of space-frame bars; the cantilever base state of
// ordinary bars and the special bars build their load polynomials with it.
//
// POLYNOME_5 is a plain value of fixed size (six coefficients and a degree):
// it owns no memory and no operation allocates. COEFF[i] is the coefficient of
// x^i, constant term first; the coefficients above DEGRE are always 0.0.
// DEGRE is 0 to 5; the zero polynomial has DEGRE 0. DEGRE -1 is the error
// value, given instead of any result of degree above five or of an undefined
// operation; it propagates through every operation. The integrators of the
// section laws refuse a polynomial in error as an internal error
// (POL_VERIFIER), so a term beyond degree five is never silently dropped.
#pragma once

#include <array>
#include <span>

namespace POL_POLYNOMES_5 {

constexpr int POL_DEGRE_MAX = 5;
constexpr int POL_DEGRE_ERREUR = -1;

struct POLYNOME_5 {
  std::array<double, 6> COEFF{};  // COEFF[i]: coefficient of x^i
  int DEGRE = 0;                  // 0..5, or -1 for the error value
};

// The polynomial x.
inline constexpr POLYNOME_5 POL_X{{0.0, 1.0, 0.0, 0.0, 0.0, 0.0}, 1};
// The error value: DEGRE -1, every coefficient 0.0.
inline constexpr POLYNOME_5 POL_ERREUR{{}, POL_DEGRE_ERREUR};

// ---- accessors and calculus ------------------------------------------------
// x^N for 0 <= N <= 5; the error value otherwise. The small accessors are
// inline: the bar integrals call them for every term.
inline POLYNOME_5 POL_UNITAIRE(int N) {
  if (N < 0 || N > POL_DEGRE_MAX) return POL_ERREUR;
  POLYNOME_5 R;
  R.COEFF[size_t(N)] = 1.0;
  R.DEGRE = N;
  return R;
}
// DEGRE (-1 for the error value).
inline int POL_DEGRE(const POLYNOME_5& P) { return P.DEGRE; }
// COEFF[I] for 0 <= I <= DEGRE, otherwise 0.0.
double POL_COEFF(const POLYNOME_5& P, int I);
// COEFF[0..DEGRE] as a view into P (empty for the error value).
inline std::span<const double> POL_TAB_COEFFS(const POLYNOME_5& P) {
  if (P.DEGRE < 0) return {};
  return std::span<const double>(P.COEFF.data(), size_t(P.DEGRE + 1));
}
// Value at X by Horner's scheme; the error value gives 2^54.
double POL_VALEUR(const POLYNOME_5& P, double X);
// Clears in place the leading coefficients of magnitude <= EPS, from DEGRE
// down to the first larger one, which sets DEGRE; the error value is kept.
void POL_NETTOYER(POLYNOME_5& P, double EPS);
// Derivative; the error value gives the error value.
POLYNOME_5 POL_DERIVEE(const POLYNOME_5& P);
// Primitive vanishing at x = 0; the error value for DEGRE 5 or in error.
POLYNOME_5 POL_PRIMITIVE(const POLYNOME_5& P);
// True for the error value.
bool POL_EN_ERREUR(const POLYNOME_5& P);
// Internal check of the consumers that integrate polynomials: throws
// TEXTE_MOD::ArretProgramme (exit code 2) naming the routine when P is in
// error, that is when a term of degree above five was asked for.
[[noreturn]] void POL_ARRETER_DEGRE(const char* routine);
inline void POL_VERIFIER(const POLYNOME_5& P, const char* routine) {
  if (P.DEGRE < 0) POL_ARRETER_DEGRE(routine);
}

// ---- assignments (the target is wholly overwritten) -------------------------
void GEN_COPIER_DOUBLE(POLYNOME_5& P, double X);
void GEN_COPIER_ENTIER(POLYNOME_5& P, int N);
// TABLEAU constant term first; more than six values give the error value; the
// degree is trimmed of trailing exact zeros; an empty array gives zero.
void GEN_COPIER_TABLEAU(POLYNOME_5& P, std::span<const double> TABLEAU);

// ---- equality (exact comparison) -------------------------------------------
bool GEN_POL_EGAL_POL(const POLYNOME_5& P, const POLYNOME_5& Q);
bool GEN_POL_EGAL_DOUBLE(const POLYNOME_5& P, double X);
bool GEN_POL_EGAL_ENTIER(const POLYNOME_5& P, int N);

// ---- sums, differences, products -------------------------------------------
POLYNOME_5 GEN_PLUS_POL(const POLYNOME_5& P);
POLYNOME_5 GEN_MOINS_POL(const POLYNOME_5& P);
POLYNOME_5 GEN_POL_PLUS_DOUBLE(const POLYNOME_5& P, double X);
POLYNOME_5 GEN_DOUBLE_PLUS_POL(double X, const POLYNOME_5& P);
POLYNOME_5 GEN_POL_PLUS_ENTIER(const POLYNOME_5& P, int N);
POLYNOME_5 GEN_ENTIER_PLUS_POL(int N, const POLYNOME_5& P);
POLYNOME_5 GEN_POL_MOINS_DOUBLE(const POLYNOME_5& P, double X);
POLYNOME_5 GEN_POL_MOINS_ENTIER(const POLYNOME_5& P, int N);
POLYNOME_5 GEN_DOUBLE_MOINS_POL(double X, const POLYNOME_5& P);
POLYNOME_5 GEN_ENTIER_MOINS_POL(int N, const POLYNOME_5& P);
POLYNOME_5 GEN_POL_PLUS_POL(const POLYNOME_5& P, const POLYNOME_5& Q);
POLYNOME_5 GEN_POL_MOINS_POL(const POLYNOME_5& P, const POLYNOME_5& Q);
POLYNOME_5 GEN_DOUBLE_PAR_POL(double X, const POLYNOME_5& P);
POLYNOME_5 GEN_POL_PAR_DOUBLE(const POLYNOME_5& P, double X);
POLYNOME_5 GEN_POL_PAR_ENTIER(const POLYNOME_5& P, int N);
POLYNOME_5 GEN_ENTIER_PAR_POL(int N, const POLYNOME_5& P);
// Product; the error value when the degrees add up to more than five.
POLYNOME_5 GEN_POL_PAR_POL(const POLYNOME_5& P, const POLYNOME_5& Q);
// P^N; the error value for N < 0 or N * DEGRE > 5; P^0 is 1.
POLYNOME_5 GEN_PUISSANCE(const POLYNOME_5& P, int N);

// ---- operators --------------------------------------------------------------
inline bool operator==(const POLYNOME_5& P, const POLYNOME_5& Q) { return GEN_POL_EGAL_POL(P, Q); }
inline bool operator==(const POLYNOME_5& P, double X) { return GEN_POL_EGAL_DOUBLE(P, X); }
inline bool operator==(const POLYNOME_5& P, int N) { return GEN_POL_EGAL_ENTIER(P, N); }
inline POLYNOME_5 operator+(const POLYNOME_5& P) { return GEN_PLUS_POL(P); }
inline POLYNOME_5 operator-(const POLYNOME_5& P) { return GEN_MOINS_POL(P); }
inline POLYNOME_5 operator+(const POLYNOME_5& P, const POLYNOME_5& Q) { return GEN_POL_PLUS_POL(P, Q); }
inline POLYNOME_5 operator-(const POLYNOME_5& P, const POLYNOME_5& Q) { return GEN_POL_MOINS_POL(P, Q); }
inline POLYNOME_5 operator*(const POLYNOME_5& P, const POLYNOME_5& Q) { return GEN_POL_PAR_POL(P, Q); }
inline POLYNOME_5 operator+(const POLYNOME_5& P, double X) { return GEN_POL_PLUS_DOUBLE(P, X); }
inline POLYNOME_5 operator+(double X, const POLYNOME_5& P) { return GEN_DOUBLE_PLUS_POL(X, P); }
inline POLYNOME_5 operator+(const POLYNOME_5& P, int N) { return GEN_POL_PLUS_ENTIER(P, N); }
inline POLYNOME_5 operator+(int N, const POLYNOME_5& P) { return GEN_ENTIER_PLUS_POL(N, P); }
inline POLYNOME_5 operator-(const POLYNOME_5& P, double X) { return GEN_POL_MOINS_DOUBLE(P, X); }
inline POLYNOME_5 operator-(double X, const POLYNOME_5& P) { return GEN_DOUBLE_MOINS_POL(X, P); }
inline POLYNOME_5 operator-(const POLYNOME_5& P, int N) { return GEN_POL_MOINS_ENTIER(P, N); }
inline POLYNOME_5 operator-(int N, const POLYNOME_5& P) { return GEN_ENTIER_MOINS_POL(N, P); }
inline POLYNOME_5 operator*(double X, const POLYNOME_5& P) { return GEN_DOUBLE_PAR_POL(X, P); }
inline POLYNOME_5 operator*(const POLYNOME_5& P, double X) { return GEN_POL_PAR_DOUBLE(P, X); }
inline POLYNOME_5 operator*(const POLYNOME_5& P, int N) { return GEN_POL_PAR_ENTIER(P, N); }
inline POLYNOME_5 operator*(int N, const POLYNOME_5& P) { return GEN_ENTIER_PAR_POL(N, P); }

}  // namespace POL_POLYNOMES_5
