// FMT_FORTRAN_MOD: numbers and texts in the fixed-width edit forms of the
// listings (I, F, E, ES, G, A, X), exactly as a Fortran formatted write puts
// them: right-justified in their field, rounded to nearest on the exact binary
// value, the optional leading zero of "0.5" dropped when the field is too
// narrow for it, and the whole field filled with asterisks when the number
// still does not fit. Every listing, message and progress line of the program
// builds its numbers here, so column widths are the same everywhere.
//
// No module data. Texts are Windows-1252 (one character per byte).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace FMT_FORTRAN_MOD {

// Iw, Iw.m (at least m digits; m = 0 and a zero value give blanks). w = 0: as
// narrow as the value allows.
std::string FMT_I(std::int64_t v, int w, int m = -1);
// Fw.d.
std::string FMT_F(double x, int w, int d);
// Ew.d and Ew.dEe: 0.ddddE+xx (e = 0: two exponent digits, three without the
// letter E above 99).
std::string FMT_E(double x, int w, int d, int e = 0);
// ESw.d and ESw.dEe: d.dddE+xx.
std::string FMT_ES(double x, int w, int d, int e = 0);
// Gw.d and Gw.dEe: F form followed by blanks when 0.1 <= |x| < 10**d after
// rounding to d digits, else the E form.
std::string FMT_G(double x, int w, int d, int e = 0);
// Aw: the text cut to w characters, or right-justified in w. w <= 0: as is.
std::string FMT_A(std::string_view s, int w = 0);
// nX: n blanks.
std::string FMT_X(int n);
// A real in free form (lines whose numbers have no fixed columns: traces,
// result lines): G15.7 without its surrounding blanks.
std::string FMT_LIBRE(double x);

// The same forms appended to a line being built, without a text of their
// own (the listings of a large structure write millions of fields).
void FMT_AJOUTER_I(std::string& ligne, std::int64_t v, int w, int m = -1);
void FMT_AJOUTER_F(std::string& ligne, double x, int w, int d);
void FMT_AJOUTER_E(std::string& ligne, double x, int w, int d, int e = 0);
void FMT_AJOUTER_ES(std::string& ligne, double x, int w, int d, int e = 0);
void FMT_AJOUTER_G(std::string& ligne, double x, int w, int d, int e = 0);
void FMT_AJOUTER_A(std::string& ligne, std::string_view s, int w = 0);

// A line built field by field: LigneFmt().X(1).A("Noeud").I(n, 6).F(x, 12, 4).
// vider() starts a new line in the same storage.
class LigneFmt {
 public:
  LigneFmt& I(std::int64_t v, int w, int m = -1) { return FMT_AJOUTER_I(t_, v, w, m), *this; }
  LigneFmt& F(double x, int w, int d) { return FMT_AJOUTER_F(t_, x, w, d), *this; }
  LigneFmt& E(double x, int w, int d, int e = 0) { return FMT_AJOUTER_E(t_, x, w, d, e), *this; }
  LigneFmt& ES(double x, int w, int d, int e = 0) { return FMT_AJOUTER_ES(t_, x, w, d, e), *this; }
  LigneFmt& G(double x, int w, int d, int e = 0) { return FMT_AJOUTER_G(t_, x, w, d, e), *this; }
  LigneFmt& A(std::string_view s, int w = 0) { return FMT_AJOUTER_A(t_, s, w), *this; }
  LigneFmt& X(int n) {
    if (n > 0) t_.append(std::size_t(n), ' ');
    return *this;
  }
  LigneFmt& vider() {
    t_.clear();
    return *this;
  }
  const std::string& texte() const { return t_; }
  operator const std::string&() const { return t_; }

 private:
  std::string t_;
};

}  // namespace FMT_FORTRAN_MOD
