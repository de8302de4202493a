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

// A line built field by field: LigneFmt().X(1).A("Noeud").I(n, 6).F(x, 12, 4).
class LigneFmt {
 public:
  LigneFmt& I(std::int64_t v, int w, int m = -1) { return ajouter(FMT_I(v, w, m)); }
  LigneFmt& F(double x, int w, int d) { return ajouter(FMT_F(x, w, d)); }
  LigneFmt& E(double x, int w, int d, int e = 0) { return ajouter(FMT_E(x, w, d, e)); }
  LigneFmt& ES(double x, int w, int d, int e = 0) { return ajouter(FMT_ES(x, w, d, e)); }
  LigneFmt& G(double x, int w, int d, int e = 0) { return ajouter(FMT_G(x, w, d, e)); }
  LigneFmt& A(std::string_view s, int w = 0) { return ajouter(FMT_A(s, w)); }
  LigneFmt& X(int n) { return ajouter(FMT_X(n)); }
  const std::string& texte() const { return t_; }
  operator const std::string&() const { return t_; }

 private:
  LigneFmt& ajouter(const std::string& s) {
    t_ += s;
    return *this;
  }
  std::string t_;
};

}  // namespace FMT_FORTRAN_MOD
