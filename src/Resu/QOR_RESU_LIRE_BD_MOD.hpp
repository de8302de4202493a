// QOR_RESU_LIRE_BD_MOD: readers of one object of a stored results record.
//
// Each reader takes a result kind and a case number (together they name a
// stored record), reads from the base only as much of the record as it needs
// into a record of its own, picks out what was asked for, and empties its
// record again; every call stands alone.
//   QOR_RESU_LIRE_PARAM_GEN      the prologue's counts and option digits
//   QOR_RESU_LIRE_NUMS_CONTRG    the numbers of the generalised stresses
//   QOR_RESU_LIRE_RESU_1NOEUD    the values of a node (stops after the nodes)
//   QOR_RESU_LIRE_RESU_1APPUI    the values and node of a support
//   QOR_RESU_LIRE_RESU_1BAR      one study section of a bar
//
// Possible positions of a study section, d = P1 / 100, NDL = 3 d - 3,
// s = 2 d - 2, NPOS_FIX = 2 (NDL + s):
//   efforts 1..NDL, stresses NDL+1..NDL+s, displacements NDL+s+1..2 NDL+s,
//   pressures 2 NDL+s+1..NPOS_FIX, generalised stresses NPOS_FIX+1..NPOS_FIX+NCG
// (NTOT positions). A section stores the present ones only; the bar reader
// spreads them back over the positions (0 where absent), minima (or plain
// values) in RESUN, maxima in RESUX.
//
// Statuses: 0; 1 (bar reader) any failure after its first read: bar not
// found, bar without study sections, section out of range, a failed read;
// 2 the record cannot be read (for instance, not stored); 3 a case number of
// 0 or less; 5 (node and support readers) no such object, 6 object inactive.
//
// Used by the result extraction, the secant update of nonlinear springs (on
// a record read once, below) and the hot secant characteristics of fire
// cases.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_RESU_LIRE_BD_MOD {

enum Statut : int {
  LIR_OK = 0,
  LIR_ECHEC = 1,
  LIR_NON_LU = 2,
  LIR_CAS_INVALIDE = 3,
  LIR_OBJET_ABSENT = 5,
  LIR_OBJET_INACTIF = 6,
};

// The search modes of the object readers.
enum Mode : int { PAR_RANG = 0, PAR_NUMERO = 1 };

// Counts of the prologue: P1, NN (|P2|), NB, NA, NCG and the three option
// digits of P9; all 0 first, and left 0 when the prologue cannot be read.
void QOR_RESU_LIRE_PARAM_GEN(std::int32_t numero_cas, int type, std::int32_t& type_pb, std::int32_t& nn,
                             std::int32_t& nb, std::int32_t& na, std::int32_t& ncg, std::int32_t& unites,
                             std::int32_t& dizaines, std::int32_t& centaines, int& ier);

// NCG and the numbers of the record's generalised stresses, in its order;
// numeros is set to 0 first and receives the first min(NCG, size) numbers.
void QOR_RESU_LIRE_NUMS_CONTRG(std::int32_t numero_cas, int type, std::int32_t& ncg,
                               std::span<std::int32_t> numeros, int& ier);

// Node (support) of user number `numero` (mode 1, compared by absolute value,
// the last match wins, its rank returned) or of rank `rang` (mode 0, its
// stored number returned in `numero` with its sign). resun(1..NDL) receives
// its values (minima with two values per component), resux(1..NDL) its
// maxima; both are set to 0 first and must hold NDL values. The support
// reader gives the support's internal node as soon as it is found, also
// when it is inactive.
void QOR_RESU_LIRE_RESU_1NOEUD(int mode, std::int32_t& numero, std::int32_t& rang, std::int32_t numero_cas, int type,
                               std::span<double> resun, std::span<double> resux, int& ier);
void QOR_RESU_LIRE_RESU_1APPUI(int mode, std::int32_t& numero, std::int32_t& rang, std::int32_t numero_cas, int type,
                               std::int32_t& noeud, std::span<double> resun, std::span<double> resux, int& ier);

// A family table: at least as many rows as components, 2 columns (minimum or
// plain value, maximum), stored by columns.
struct TableFamille {
  std::span<double> v;
  std::int32_t lignes = 0;
  double& operator()(std::int32_t i, std::int32_t j) const { return v[std::size_t((i - 1) + (j - 1) * lignes)]; }
};

// What the bar reader returns besides the number of sections; every member
// is optional. The family tables select their rows through the component map
// `itdim` (16 entries, the reader's TDM_ITDIM of the structure), which they
// need; rows follow the component codes 7 to 12, not the ranks.
struct SortiesBarre {
  double* xe = nullptr;                 // abscissa of the section
  std::span<std::int32_t> iok;          // flags of positions 1..length (length <= NTOT)
  std::span<double> resun, resux;       // values by position (length <= NTOT)
  TableFamille* eff = nullptr;          // efforts, NDL rows
  TableFamille* ctr = nullptr;          // stresses, s rows
  TableFamille* depla = nullptr;        // displacements, NDL rows
  TableFamille* press = nullptr;        // pressures, s rows
  std::optional<std::int32_t> premiere_ctrg;  // first generalised stress of ctrg (1 = the first of the record)
  TableFamille* ctrg = nullptr;         // generalised stresses from that one on, one row each
  std::span<const std::int32_t> itdim;
  bool compte_seul = false;             // return after the number of sections
};

// Study section `section` (1..n) of a bar found by its user number (mode 1,
// absolute values, the last match wins; its rank returned in `rang`, 0 when
// not found) or taken by its rank (any other mode). nb_sections receives the
// bar's number of sections.
void QOR_RESU_LIRE_RESU_1BAR(int mode, std::int32_t numero, std::int32_t& rang, std::int32_t numero_cas, int type,
                             std::int32_t section, std::int32_t& nb_sections, int& ier, const SortiesBarre& s = {});

// Whether the record of (kind, case) is marked INCOMPLET (a combination or
// an envelope made without some of its cases, RESU_INCOMPLET); false when it
// cannot be read. Only its prologue and titles are read.
bool QOR_RESU_LIRE_INCOMPLET(std::int32_t numero_cas, int type);

// ---- a record read once for many sections ---------------------------------------------------------
// A caller that reads every section of many bars (the secant update of the
// nonlinear springs, after each solve) reads the record once and then each
// section from it, instead of the record twice per section.
// The whole record of (kind, case) into r: status LIR_CAS_INVALIDE for a case
// number of 0 or less, else RESU_LIRE_BD's (r empty after a failure).
void QOR_RESU_LIRE_RESULTAT(std::int32_t numero_cas, int type, QOR_RESU_RESULTATS::RESU_STR& r, int& ier);
// QOR_RESU_LIRE_RESU_1BAR on such a record: the same search, outputs and
// statuses (LIR_ECHEC for a bar not found or without sections, a section out
// of range).
void QOR_RESU_LIRE_RESU_1BAR_LU(QOR_RESU_RESULTATS::RESU_STR& r, int mode, std::int32_t numero, std::int32_t& rang,
                                std::int32_t section, std::int32_t& nb_sections, int& ier,
                                const SortiesBarre& s = {});

}  // namespace QOR_RESU_LIRE_BD_MOD
