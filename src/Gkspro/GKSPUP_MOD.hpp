// GKSPUP_MOD: the data records of the logical input devices.
//
// A data record is an array of 80-character lines over which a byte stream
// is laid line after line: the signature bytes 9, 8, 7, 6, then the count
// of integers and the integers, the count of reals and the reals (IEEE
// single), the count of strings and each string as its length and its
// bytes; every number four bytes, least significant first. A record whose
// packing failed carries "eeee" in place of the signature.
//
// Errors: 2001 (no line, stream longer than the lines, more items than the
// caller's room), 2003 (bad signature). The packer passes its error to the
// kernel's error routine; the unpackers leave that to their caller.
//
// Module data: the packing cursor (line limit, line, column, error), reset
// by each operation.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace GKSPUP_MOD {

constexpr int LONG_LIGNE = 80;
using Ligne = std::array<char, LONG_LIGNE>;

constexpr int ERR_TROP_COURT = 2001;
constexpr int ERR_SIGNATURE = 2003;

struct Curseur {
  int LIMITE = 0, LIGNE = 1, COLONNE = 5, ERREUR = 0;
};
extern Curseur GKSX_PUP_G;

// PACK DATA RECORD (function identifier 107), then as the internal packer.
void GKS_COMPACTER_ENREGISTREMENT(int IL, const int* IA, int RL, const float* RA, int SL, const int* LSTR,
                                  const std::string* STR, int MLDR, int& ERRIND, int& LDR, Ligne* DATREC);
// The packer used inside the library (identifier left as it is). LDR: the
// line of the cursor after the last byte (set when MLDR > 0).
void GKSX_PUP_P_COMPACTER_ENREGISTREMENT(int IL, const int* IA, int RL, const float* RA, int SL, const int* LSTR,
                                         const std::string* STR, int MLDR, int& ERRIND, int& LDR, Ligne* DATREC);
// UNPACK DATA RECORD (identifier 108). IIL, IRL, ISL the room of IA, RA and
// LSTR/STR; LONG_ELEM the longest string STR may receive.
void GKS_EXPANSER_ENREGISTREMENT(int LDR, const Ligne* DATREC, int IIL, int IRL, int ISL, int LONG_ELEM, int& ERRIND,
                                 int& IL, int* IA, int& RL, float* RA, int& SL, int* LSTR, std::string* STR);
void GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int LDR, const Ligne* DATREC, int IIL, int IRL, int ISL, int LONG_ELEM,
                                        int& ERRIND, int& IL, int* IA, int& RL, float* RA, int& SL, int* LSTR,
                                        std::string* STR);
// The number of strings and, for the first MAXS, the stream positions
// (from 1) of their first and last characters.
void GKSX_PUP_P_EXPANSER_CHAINES(int LDR, const Ligne* DATREC, int MAXS, int& NS, int* DEB, int* FIN, int& ERRIND);

// The same for a record of LDR lines lying in a buffered file (GKSESF_MOD
// slot H1), DATREC its first line (the signature): NS the number of strings
// and, in the file of slot H2, for string i the 4-byte stream position of
// its first character and its length at bytes 8i - 7 and 8i - 3. A count or
// a length that runs past the LDR lines, or a read that fails, stops it with
// 2001, NS the strings indexed before.
void GKSX_PUP_P_EXPANSER_CHAINES_FIC(int LDR, const Ligne* DATREC, int H1, int H2, int& NS, int& ERRIND);

// Convenience for callers holding a record as a vector of lines.
std::vector<Ligne> GKSX_PUP_LIGNES(int n);

}  // namespace GKSPUP_MOD
