// QOR_TRANSFORM_MOD: numbers and characters turned into text and back.
//
// Fixed-width writers used by every listing and drawing label: integers
// right- or left-aligned with asterisks on overflow, reals in a truncating
// fixed or exponent form, and the character <-> code conversions with the
// reader's case folding. No module data apart from the folding switch.
#pragma once

#include <array>
#include <cstdint>

namespace QOR_TRANSFORM_MOD {
// Widths used when numbers are turned into text, kept with the decoding
// state (three words, 0 when unset).
inline std::array<std::int32_t, 3> QOR_TRANSFORM_LARGEURS{};
}  // namespace QOR_TRANSFORM_MOD

// Writes v in decimal into texte[0 .. |w|-1]: right-aligned after blanks when
// w > 0, left-aligned followed by blanks when w < 0, "-" before a negative
// value. nb = characters of the number. A number that does not fit fills the
// |w| characters with "*". The rest of texte is untouched.
void QOR_TRANSFORM_ENTIER_CHAINCAR(std::int32_t v, int w, int& nb, char* texte);

// Writes a real into texte[0 .. w-1] (blank-filled, "-" first for a negative
// value). mode 2: always the exponent form; otherwise the fixed form when the
// integer part fits (h + 3 <= w; for magnitudes below 0.1 with mode 0 and
// w > 7 the exponent form). Digits are truncated after adding a tenth of the
// last written unit. Exponent form: d.ddd...E+hh in the last four positions;
// a field below 7 characters or an exponent above 99 gives asterisks.
void QOR_TRANSFORM_REEL_CHAINCAR(int mode, double valeur, int w, char* texte);

// Character of a code (lg = 1), folded to upper case when folding is on.
void QOR_TRANSFORM_CODASCII_CAR(char& c, int lg, int code);
namespace QOR_TRANSFORM_CAR_CODASCII_MOD {
// Code (0..255) of a character, folded to upper case when folding is on.
int QOR_TRANSFORM_CAR_CODASCII(char c, int lg);
}  // namespace QOR_TRANSFORM_CAR_CODASCII_MOD
// Case folding of the two conversions above (on by default).
void QOR_FIXER_MAJUSCULES(bool actif);
