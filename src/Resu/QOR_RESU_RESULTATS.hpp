// QOR_RESU_RESULTATS: the results record of one computed case, its
// study-section coding and its database format.
//
// Every computed case (load case, combination, state, phase, envelope,
// moving-load case, spectrum, time history, fire case, nonlinear-spring case)
// keeps its results in one record RESU_STR: node displacements, support
// reactions, and at the study sections of each bar the values present there,
// with a general title and the table of generalised stresses computed for it.
// Writers build the record in memory (RESU_NOUVEAU, the setters and views),
// store it (RESU_ECRIRE_BD) and empty it (RESU_VIDER); listings, drawings,
// combinations and readers read it back (RESU_LIRE_BD and its two halves).
//
// Result kinds and values per component (N_MIN_MAX):
//   1 r  2 b  3 h  4 l  5 e(2)  6 x(2)  12 s  14 m(2)  15 i  20 n  21 q
// any other code: letter blank, N_MIN_MAX 0. With N_MIN_MAX 2 the minima and
// the maxima are stored by blocks, never interleaved: rows 1..NDL of a node or
// support column are the minima, NDL+1..2 NDL the maxima; the values of a
// section are NPOS minima then NPOS maxima.
//
// Prologue P1..P9 (PROLOGUE[0..8]):
//   P1 structure code 210 / 220 / 310      P6 N30, coding words per section
//   P2 +-NN, the sign a flag of the writer  P7 NST, study sections in all
//   P3 NB bars                              P8 title characters in all
//   P4 NA supports                          P9 units + 10 tens + 100 hundreds
//   P5 NCG generalised stresses
//
// Study-section coding: position p of a section is present when bit
// (p - 1) mod 30 of coding word (p - 1)/30 + 1 is set; the values of the
// present positions follow in position order. Bits 30 and 31 stay 0.
//
// Database: connection "-c" (description: prologue, generalised-stress
// numbers, title lengths, titles, study-section tables) and "+c" (values:
// nodes, supports, bars, then per section its abscissa and its values), c the
// kind's letter, sub-entity = case number. A write that fails erases what it
// stored under the case number, so a case is either whole in the base or
// absent from it.
//
// Indices are 1-based: bar i of the record, section j of a bar. The module
// keeps no data between calls; it is not reentrant (one sub-entity open at a
// time in the engine). Used by the results writers, readers, listings,
// combinations and the generalised-stress computation.
#pragma once

#include <algorithm>
#include <string_view>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Memoire/VECTEUR_COURT.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_RESU_RESULTATS {

// ---- statuses ----------------------------------------------------------------------------
enum Statut : int {
  RESU_OK = 0,
  RESU_MEMOIRE = 1,        // an allocation failed, or the record cannot be stored as it stands
  RESU_ECHEC_BD = 2,       // a database operation failed (also: the case is not stored)
  RESU_REFUS_ECRITURE = 4, // the "-" sub-entity of the case cannot be opened for writing
  RESU_NON_FINI = 5,       // a value is infinite or not a number: refused (message 1147 given)
};

// ---- kinds ---------------------------------------------------------------------------------
// The result kinds (the code names the connections "-c", "+c", "*c"; any
// other code names none).
enum GenreResultat : int {
  RES_CHARGEMENT = 1,   // r  load case
  RES_COMBINAISON = 2,  // b  load combination
  RES_ETAT = 3,         // h  state
  RES_PHASAGE = 4,      // l  construction phasing
  RES_ENVELOPPE = 5,    // e  envelope (minima and maxima)
  RES_SURCHARGE = 6,    // x  moving-load case (minima and maxima)
  RES_SPECTRE = 12,     // s  response spectrum
  RES_HISTOIRE = 14,    // m  time history (minima and maxima)
  RES_FEU = 15,         // i  fire load case
  RES_RESSORTS = 20,    // n  nonlinear-spring load case
  RES_ETAT_FEU = 21,    // q  state of a phasing under fire
};
// Warning of a requested result that is not stored: parameter the kind (or
// the request code of the listing), value the number.
inline constexpr int RESU_MSG_NON_STOCKE = 1049;
// Letter of a result kind (' ' outside the table) and its values per component.
char RESU_LETTRE_TYPE(int type);
int RESU_CLASSE_TYPE(int type);
// The two-character names "-c" and "+c" of the kind's connections.
std::string RESU_NOM_DESCRIPTION(int type);
std::string RESU_NOM_VALEURS(int type);
// Degrees of freedom per node of a structure code: 3 for 210 and 220, 6 for
// 310, 0 otherwise.
int RESU_NDL_TYPE_PB(int type_pb);

// ---- the record ----------------------------------------------------------------------------
using Titre = std::vector<char>;  // one character per element, Windows-1252

// One generalised stress: the user's number of its definition and its title.
struct CONTR_G_STR {
  std::int32_t NUM_EXT_CONTR_G = 0;
  std::optional<Titre> TITRE_CONTR_G;  // absent: not allocated
};

// The values or coding words of a section: up to N held in the section
// itself. A record of a large structure has tens of thousands of sections.
template <class T, std::size_t N>
using VecteurSE = VECTEUR_COURT::VecteurCourt<T, N>;

// Results at one study section.
struct RESU_SE_STR {
  double XE = -1.0;                    // abscissa along the bar
  std::int32_t N_POS_BD = 0;           // values stored: N_MIN_MAX x positions present
  VecteurSE<double, 12> VALS_BD_SE;    // the values, at least N_POS_BD
  std::optional<VecteurSE<std::int32_t, 1>> CODAGE_SE;  // N30 coding words; absent: not allocated
};

// Storage of the study sections of one record's bars: blocks cut in turn,
// the large ones on large pages (a deck's record holds megabytes of sections,
// and on small pages their first touch costs as much as the whole write),
// given back together when the last section table cut from them is gone.
class RESU_ReserveSE {
 public:
  // `prevu`: the bytes the record is expected to take (the first block).
  explicit RESU_ReserveSE(std::size_t prevu) : prochain_(prevu) {}
  RESU_ReserveSE(const RESU_ReserveSE&) = delete;
  RESU_ReserveSE& operator=(const RESU_ReserveSE&) = delete;
  ~RESU_ReserveSE();
  // `octets` aligned for any section.
  void* prendre(std::size_t octets);

 private:
  std::vector<void*> blocs_;
  std::vector<std::size_t> tailles_;
  std::byte* libre_ = nullptr;
  std::size_t reste_ = 0, prochain_;
};

// Allocator of section tables: from a record's reserve, or from the heap
// when it has none (a default-built or copied table).
template <class T>
struct RESU_AllocSE {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  std::shared_ptr<RESU_ReserveSE> reserve;
  RESU_AllocSE() = default;
  explicit RESU_AllocSE(std::shared_ptr<RESU_ReserveSE> r) : reserve(std::move(r)) {}
  template <class U>
  RESU_AllocSE(const RESU_AllocSE<U>& o) : reserve(o.reserve) {}
  T* allocate(std::size_t n) {
    if (!reserve) return std::allocator<T>().allocate(n);
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(reserve->prendre(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (!reserve) std::allocator<T>().deallocate(p, n);
  }
  RESU_AllocSE select_on_container_copy_construction() const { return {}; }
  template <class U>
  bool operator==(const RESU_AllocSE<U>& o) const {
    return reserve == o.reserve;
  }
};
using SectionsSE = std::vector<RESU_SE_STR, RESU_AllocSE<RESU_SE_STR>>;

// Results of one bar.
struct RESU_BAR_STR {
  bool AVEC_RES = false;               // the bar has study-section results
  std::int32_t NBRE_SE = 0;            // sections written and counted
  SectionsSE TAB_RESULTATS_SE;
};

// The section reserve of a record; a copy of a record starts without one.
struct RESU_ReservePartagee {
  std::shared_ptr<RESU_ReserveSE> p;
  RESU_ReservePartagee() = default;
  RESU_ReservePartagee(const RESU_ReservePartagee&) {}
  RESU_ReservePartagee& operator=(const RESU_ReservePartagee&) {
    p.reset();
    return *this;
  }
  RESU_ReservePartagee(RESU_ReservePartagee&&) noexcept = default;
  RESU_ReservePartagee& operator=(RESU_ReservePartagee&&) noexcept = default;
};

struct RESU_STR {
  std::int32_t N_MIN_MAX = 0;
  std::array<std::int32_t, 9> PROLOGUE{};
  std::vector<CONTR_G_STR> TAB_CONTR_G;
  Titre TITRE_GENERAL;
  // nodes: NN numbers, flags, NC x NN displacements (one column per node)
  std::vector<std::int32_t> NUMS_EXT_NEDS;
  std::vector<bool> ACTIF_NEDS;
  std::vector<double> DEPLA_NEDS;
  // supports: NA numbers, flags, internal nodes, NC x NA reactions
  std::vector<std::int32_t> NUMS_EXT_APPS;
  std::vector<bool> ACTIF_APPS;
  std::vector<std::int32_t> NEDS_INT_APPS;
  std::vector<double> REACS_APPS;
  // bars: NB numbers, flags, results
  std::vector<std::int32_t> NUMS_EXT_BARS;
  std::vector<bool> ACTIF_BARS;
  std::vector<RESU_BAR_STR, VUES::AllocGrandesPages<RESU_BAR_STR>> TAB_RESULTATS_BARS;
  // current bar (1..NB) and current section of it (1..), 0: none
  std::int32_t PT_BAR_EN_COURS = 0;
  std::int32_t PT_SE_EN_COURS = 0;
  // storage of the bars' sections
  RESU_ReservePartagee RESERVE_SE;
};

// Rows per node or support column: NDL of the structure code x N_MIN_MAX.
int RESU_NC(const RESU_STR& r);

// Where the record first holds a value that is infinite or not a number
// ("noeud 3", "appui 2", "barre 5" by user number); "" when every value is
// finite.
std::string RESU_VALEUR_NON_FINIE(const RESU_STR& r);

// ---- construction and emptying ----------------------------------------------------------------
// Empties the record, then sets it up for a structure: counts (negative ones
// count as 0; argument order nodes, supports, bars), zeroed numbers, flags,
// displacements and reactions, default bar entries. P5..P9 stay 0.
// Status RESU_MEMOIRE when an allocation fails (the record is then empty).
void RESU_NOUVEAU(int type_pb, int n_min_max, int nn, int na, int nb, RESU_STR& r, int& ier);
// Frees every array and resets every count (safe on an empty record).
void RESU_VIDER(RESU_STR& r);
// The bar half of RESU_VIDER: sections and bar table; titles, generalised
// stresses, nodes and supports stay.
void RESU_VIDER_BD2(RESU_STR& r);
void RESU_VIDER_BD2_BAR(RESU_BAR_STR& b);
void LOC_VIDER_CONTR_G(CONTR_G_STR& c);
void LOC_VIDER_TAB_CONTR_G(RESU_STR& r);

// ---- title ------------------------------------------------------------------------------------
void RESU_FIXER_TITRE(std::span<const char> titre, RESU_STR& r);
// A record whose title begins with a mention holds the last iteration of a
// computation that did not end as computed (a fire case): "NON CONVERGE"
// when its iterations did not settle, or the failure's mention, "RUINE
// barre N : reason", when a member could no longer carry its load. The
// title is the mention, " - ", then the case's own title; its listings and
// drawings show the mention.
inline constexpr std::string_view RESU_MENTION_NON_CONVERGE = "NON CONVERGE";
inline constexpr std::string_view RESU_MENTION_RUINE = "RUINE";
inline constexpr std::string_view RESU_SEPARATEUR_MENTION = " - ";
bool RESU_NON_CONVERGE(const RESU_STR& r);
// A combination or envelope record whose title begins with this mention was
// made without cases it names (no stored results, or themselves made so):
// the title goes on with them, its listings say so and list no value.
inline constexpr std::string_view RESU_MENTION_INCOMPLET = "INCOMPLET";
bool RESU_INCOMPLET(const RESU_STR& r);
// A load case or phasing some of whose load lines were refused when it was
// defined is computed without them: its title begins with this mention and
// the number of lines refused ("CHARGES REFUSEES (2 lignes) - "), which its
// results' listings show.
inline constexpr std::string_view RESU_MENTION_LIGNES_REFUSEES = "CHARGES REFUSEES";
// The failure's mention for bar `barre` (user number) and its reason.
std::string RESU_MENTION_RUINE_BARRE(std::int32_t barre, std::string_view raison);
// The mention the record's title begins with ("INCOMPLET" for a combination
// made without some of its cases), "" for a computed case.
std::string RESU_MENTION(const RESU_STR& r);
// The same read from a stored title (a drawing's legend holds the title).
std::string RESU_MENTION_TITRE(std::string_view titre);
// Length of the general title; copies its characters into `titre` over the
// smaller of both lengths.
int RESU_LIRE_TITRE(const RESU_STR& r, std::span<char> titre = {});

// ---- generalised stresses -----------------------------------------------------------------------
void RESU_FIXER_CONTR_G(std::int32_t numero, std::span<const char> titre, CONTR_G_STR& c);
std::span<const char> RESU_PT_TITRE_CONTR_G(const CONTR_G_STR& c);
void GEN_COPIER_CONTR_G(CONTR_G_STR& cible, const CONTR_G_STR& source);
void RESU_FIXER_TAB_CONTR_G(std::span<const CONTR_G_STR> table, RESU_STR& r);
// Entry i of the record into table(i), i = 1..min(NCG, size of the table).
void RESU_LIRE_TAB_CONTR_G(const RESU_STR& r, std::span<CONTR_G_STR> table);
void RESU_NUMS_EXT_CONTR_G(const RESU_STR& r, std::span<std::int32_t> numeros);

// ---- views --------------------------------------------------------------------------------------
// Column-major two-dimensional view, element (i, j) from 1.
struct Vue2 {
  double* p = nullptr;
  std::int32_t n1 = 0, n2 = 0;
  double& operator()(std::int32_t i, std::int32_t j) const { return p[(i - 1) + std::int64_t(j - 1) * n1]; }
};
// The numbers of the generalised stresses, striding over TAB_CONTR_G.
struct VueNumsContrG {
  std::vector<CONTR_G_STR>* t = nullptr;
  std::int32_t& operator()(std::int32_t i) const { return (*t)[std::size_t(i - 1)].NUM_EXT_CONTR_G; }
  std::int32_t taille() const { return t ? std::int32_t(t->size()) : 0; }
};
// Views on the record's arrays: writing through them fills the record. They
// are valid until the record is emptied or rebuilt.
struct VuesGenerales {
  std::span<char> titre;
  VueNumsContrG nums_contr_g;
  std::span<std::int32_t> nums_ext_neds;
  Vue2 depla_neds;  // NC x NN
  std::span<std::int32_t> nums_ext_apps;
  std::span<std::int32_t> neds_int_apps;
  Vue2 reacs_apps;  // NC x NA
  std::span<std::int32_t> nums_ext_bars;
  std::vector<bool>* actif_neds = nullptr;
  std::vector<bool>* actif_apps = nullptr;
  std::vector<bool>* actif_bars = nullptr;
};
VuesGenerales RESU_POINTEURS_GENERAUX(RESU_STR& r);
int RESU_N_MIN_MAX(const RESU_STR& r);

// ---- prologue -------------------------------------------------------------------------------------
// Each argument given updates the prologue: P6 = n30; P2 = +NN (flag true)
// or -NN; P9 = units + 10 tens + 100 hundreds when all three are given;
// P7 = nst.
void RESU_MAJ_PROLOGUE(RESU_STR& r, std::optional<std::int32_t> n30 = std::nullopt,
                       std::optional<bool> drapeau = std::nullopt, std::optional<std::int32_t> unites = std::nullopt,
                       std::optional<std::int32_t> dizaines = std::nullopt,
                       std::optional<std::int32_t> centaines = std::nullopt,
                       std::optional<std::int32_t> nst = std::nullopt);
// The bar value that governs an envelope (its hundreds option before the
// + 1), from the options of an envelope, a phasing envelope or a moving-load
// case, each given option overriding the ones before it: an effort
// component `effort` (its code as given), a bar displacement `depla` (code
// depla + 10), a fibre stress code `contrainte` (7 to 10), a generalised
// stress numbered `contrg` (code contrg + 20), a foundation pressure
// `pression` (code pression + 16). An option of 0 or less is not given.
std::int32_t RESU_CODE_PILOTE_BARRE(std::int32_t effort, std::int32_t depla, std::int32_t contrainte,
                                    std::int32_t contrg, std::int32_t pression);

// The prologue unpacked.
struct PrologueLu {
  std::int32_t type_pb = 0, nb = 0, nn = 0, na = 0, ncg = 0, n30 = 0;
  bool drapeau = false;
  std::int32_t unites = 0, dizaines = 0, centaines = 0, nst = 0, nb_car_titres = 0;
};
PrologueLu LOC_PROLOGUE_1(const std::array<std::int32_t, 9>& p);
PrologueLu LOC_PROLOGUE_2(const RESU_STR& r);

// ---- bars and study sections (the current-entry protocol) -------------------------------------------
// Bar i (1..NB): its sections are freed, NBRE_SE = n, AVEC_RES true, n
// default sections; it becomes current and its user number positive.
void RESU_ALLOC_RES_BAR(RESU_STR& r, std::int32_t i, std::int32_t n);
// Makes bar i current and returns its two fields.
void RESU_POINTER_BAR(RESU_STR& r, std::int32_t i, bool& avec_res, std::int32_t& nbre_se);
void RESU_FIXER_NBRE_SE_NUL(RESU_STR& r);
void RESU_POINTER_SE(RESU_STR& r, std::int32_t j);
// On the current section: XE, N_POS_BD = N_MIN_MAX x npos, npos values per
// block all 0, and when n30 is given n30 coding words all 0.
void RESU_ALLOC_RES_SE(RESU_STR& r, double xe, std::int32_t npos, std::optional<std::int32_t> n30 = std::nullopt);
void RESU_CHANGER_XE(RESU_STR& r, double xe);
void RESU_DIMINUER_N_POS_BD(RESU_STR& r, std::int32_t n);
// Views on the current section: its coding words, the first block (minima or
// plain values), the second block (maxima; the plain values again when
// N_MIN_MAX is 1), all its values, and its abscissa.
struct VuesSection {
  std::span<std::int32_t> codage;
  std::span<double> premier;
  std::span<double> second;
  std::span<double> toutes;
  double xe = -1.0;
};
VuesSection RESU_POINTEURS_RES_SE(RESU_STR& r);
// The same views, read only, on section j of bar i (both from 1, within the
// bar's entries), the current entries left as they are: the listings read
// the sections of many bars at once.
struct VuesSectionLue {
  std::span<const std::int32_t> codage;
  std::span<const double> premier;
  std::span<const double> second;
  std::span<const double> toutes;
  double xe = -1.0;
};
VuesSectionLue RESU_SECTION_LUE(const RESU_STR& r, std::int32_t i, std::int32_t j);

// ---- study-section coding ------------------------------------------------------------------------------
// Entry k = 2^(k-1), k = 1..31: the weight of position k within a word.
extern const std::array<std::int32_t, 31> RESU_IBIN2;
// Coding words for n positions: (n - 1)/30 + 1 (1 for n = 0).
constexpr std::int32_t RESU_NBRE_TABS_30(std::int32_t n) { return (n - 1) / 30 + 1; }
// Positions held by the words before word w.
constexpr std::int32_t RESU_NBRE_POS_30(std::int32_t w) { return 30 * w - 30; }
// Packs the flags of positions 1..size into the words (all words cleared
// first; RESU_NBRE_TABS_30(size) words written).
void RESU_CODAGE_SE(const std::vector<bool>& pos_ok, std::span<std::int32_t> codage);
// Appends tab to valeurs after the first `nombre` values and adds the
// weights of positions p0 .. p0 + m - 1 (within one word) to `code`.
void RESU_AJOUTE_PARTIEL_CODAGE_SE(std::int32_t p0, std::span<const double> tab, std::span<double> valeurs,
                                   std::int32_t& nombre, std::int32_t& code);
// Rank of each present position in rangs (0 for absent ones), the number
// present in `nombre`; positions examined: the size of nouvelles_pos when
// given (stored position i then goes to position nouvelles_pos(i), dropped
// when <= 0), else the size of rangs; tab_iok receives the flags.
void RESU_DECODAGE_SE(std::span<const std::int32_t> codage, std::span<std::int32_t> rangs, std::int32_t& nombre,
                      std::optional<std::span<const std::int32_t>> nouvelles_pos = std::nullopt,
                      std::span<std::int32_t> tab_iok = {});
// tab_iok(1..n) = flags of positions 1..n as 0 / 1; nothing when n < 1.
void RESU_DECODAGE_SE_IX(std::span<const std::int32_t> codage, std::int32_t n, std::span<std::int32_t> tab_iok);

// ---- study-section tables of the stored format ----------------------------------------------------------
// TAB_RANGS_SE_1 (NB + 1): rank of the first section of each bar with
// results, minus the next rank for a bar without; entry NB + 1 = NST + 1.
// LONGUEURS_SE (NST): N_POS_BD + 1 reals per section. DEB_RES_SE (NST + 1):
// start of each section's abscissa in the flat bar values. CODAGES_SE:
// N30 x NST words, column j those of section j.
struct TablesSE {
  std::vector<std::int32_t> rangs;
  std::vector<std::int32_t> debuts;
  std::vector<std::int32_t> longueurs;
  std::vector<std::int32_t> codages;
};
// Builds the four tables from the record (sized here); with tab_cod_se also
// all coding words in rank order. Status RESU_MEMOIRE when a section of a bar
// with results has no coding words.
void RESU_DECODAGE_SE_TAB(const RESU_STR& r, std::int32_t n30, TablesSE& t, int& ier,
                          std::vector<std::int32_t>* tab_cod_se = nullptr);
// The reverse: the coding words of every section from the words of a table
// (column j of `codages`, or the flat `tab_cod_se`, j the section's rank).
// Status RESU_MEMOIRE when there is no section at all or a section has no
// coding words.
void RESU_CODAGE_SE_TAB(RESU_STR& r, std::int32_t n30, std::span<const std::int32_t> rangs,
                        std::span<const std::int32_t> debuts, const std::vector<std::int32_t>* codages,
                        const std::vector<std::int32_t>* tab_cod_se, int& ier);

// ---- database ---------------------------------------------------------------------------------------------
// Writes the record under kind `type` and case `numero` (P5, P7, P8 are
// recomputed first), on connection slot `connexion` (default
// BD_NIVEAU_CONNEXION + 1). The record's N_MIN_MAX must be the kind's class,
// and every section of a bar with results must have its coding words
// (else RESU_MEMOIRE, nothing written). A record holding a value that is
// not finite (a load near the largest real) is refused before the base is
// touched: message 1147 names the case and where, RESU_NON_FINI. On any
// failure after the writing has begun, what was stored under the case
// number is erased.
void RESU_ECRIRE_BD(int type, std::int32_t numero, RESU_STR& r, int& ier,
                    std::optional<int> connexion = std::nullopt);
// Reads a whole record (status RESU_MEMOIRE for every failure).
void RESU_LIRE_BD(int type, std::int32_t numero, RESU_STR& r, int& ier);
// The "-" sub-entity: prologue, generalised stresses and titles replace those
// of the record; N_MIN_MAX = the kind's class. With `tables`, also the
// study-section tables (sized from the prologue); with `nums_contr_g` the
// generalised-stress numbers over its length; with `tab_cod_se` all coding
// words of the sections in rank order.
void RESU_LIRE_BD_1(int type, std::int32_t numero, RESU_STR& r, TablesSE* tables, int& ier,
                    std::span<std::int32_t> nums_contr_g = {}, std::vector<std::int32_t>* tab_cod_se = nullptr);
// Where RESU_LIRE_BD_2 stops.
enum ArretLecture : int { LIRE_TOUT = 0, ARRET_APRES_NOEUDS = 1, ARRET_APRES_APPUIS = 2, ARRET_SANS_SECTIONS = 3 };
// The "+" sub-entity, after RESU_LIRE_BD_1 on the same record (counts from
// its prologue). The sections need the tables of RESU_LIRE_BD_1; with
// tab_resu_bar the flat bar values as stored (abscissa then values of each
// section in rank order).
void RESU_LIRE_BD_2(int type, std::int32_t numero, const TablesSE* tables, RESU_STR& r, int& ier,
                    ArretLecture arret = LIRE_TOUT, std::vector<double>* tab_resu_bar = nullptr);
// The nine prologue integers alone (all 0 when they cannot be read or hold
// counts no record could, status RESU_ECHEC_BD).
void RESU_LIRE_BD_PROLOGUE(int type, std::int32_t numero, std::array<std::int32_t, 9>& prologue, int& ier);

}  // namespace QOR_RESU_RESULTATS
