// MP_MASSE_P_MOD: the mass store of the mass definitions (bar masses and
// concentrated node masses), kept in the database under "+MP0".
//
// A store is a MASSE_P variable owned by its user. A bar has at most one
// record, with up to two mass entries, each a 12 x 12 mass matrix in the
// bar's degrees of freedom and axes (origin node first), before any
// eccentricity, and the mass eccentricities of the two ends (global axes); only the leading 6 x 6 (plane frames, grids) or 12 x 12 (space
// frames) block and the first DIM rows of the eccentricities are used. A node
// has at most one record with its 6 x 6 mass matrix in global axes. Bar and
// node numbers are the kernel's. Matrices are column-major.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MP_MASSE_P_MOD {

struct MASSE_BAR_MP {
  std::array<double, 144> MAT_MASSES{};
  std::array<double, 6> EXC{};  // 3 x 2: column 1 the origin, column 2 the end
};

struct BAR_MP {
  int NUM_BAR = 0;
  int NB_MP = 2;
  std::array<MASSE_BAR_MP, 2> TAB_MP_BAR_MP{};
};

struct NOEUD_MP {
  int NUM_NOEUD = 0;
  std::array<double, 36> MAT_MASSES{};
};

// The ranks of a table's records by number (the first record of each
// number): the records 1..nb of the table at `table` are indexed. Records
// appended to the table directly are indexed at the next lookup; a table
// moved, emptied or shrunk is indexed anew, and so is one whose hit names
// another number. A record renumbered in place (not through the store's
// routines) is found only after MP_MASSE_P_INDEXER.
struct IndexNumeros {
  std::unordered_map<int, int> rang;
  std::size_t nb = 0;
  const void* table = nullptr;
};

struct MASSE_P {
  std::vector<BAR_MP> TAB_BAR_MP;      // NB_BAR_MP = its size
  std::vector<NOEUD_MP> TAB_NOEUD_MP;  // NB_NOEUD_MP = its size
  // Kept by the lookups (a lookup of a store whose index is complete only
  // reads it); not part of the stored record.
  mutable IndexNumeros INDEX_BAR, INDEX_NOEUD;
};

// Status of the database record operations.
enum Statut : int { MP_OK = 0, MP_ECHEC_BD = 2 };

// Writes the record "+MP0" (one sub-entity, key 1) from the store: the bar
// count, then per bar its number, its entry count and per entry the whole
// 12 x 12 matrix and 3 x 2 eccentricities; the node count, then per node its
// number and its 6 x 6 matrix. Status 0 or 2.
void MP_MASSE_P_ECRIRE_EN_BD(MASSE_P& store, int& ier);
// Empties the store, then fills it from "+MP0" when the record exists
// (existe). Status 0, or 2 (the store is then left empty) on any engine
// failure, the connection and the existence question included: a base that
// cannot be read is not a base without masses, and the mass command, which
// writes its whole store back, must not replace masses it could not read.
void MP_MASSE_P_LIRE_EN_BD(MASSE_P& store, bool& existe, int& ier);
void MP_MASSE_P_VIDER(MASSE_P& store);
int MP_MASSE_P_NB_BAR_MP(const MASSE_P& store);
int MP_MASSE_P_NB_NOEUD_MP(const MASSE_P& store);
// Indexes every record anew (after records were renumbered in place).
void MP_MASSE_P_INDEXER(const MASSE_P& store);
// Rank (1-based) of the bar's or node's record, 0 when it has none: found by
// the index, in constant time.
int MP_RECHERCH_NUM_BAR_MP(const MASSE_P& store, int barre);
int MP_RECHERCH_NUM_NOEUD_MP(const MASSE_P& store, int noeud);
// NB_MP of the bar's record, 0 when it has none.
int MP_NB_MASS(const MASSE_P& store, int barre);
// Entry `entree` of the bar shaped to an n x n matrix (n = 6 or 12) and
// dim x 2 eccentricities (zeros when the entry is not in use). Status 1,
// outputs untouched, when the bar has no record; otherwise left as it came.
void MP_MASSE_P_LIRE_PARAM_BAR_MP(const MASSE_P& store, int barre, int entree, int& ier, int n,
                                  std::span<double> mat, int dim, std::span<double> exc);
// The leading k x k block of the node's matrix. Status 1, output untouched,
// when the node has no record.
void MP_MASSE_P_LIRE_PARAM_NOEUD_MP(const MASSE_P& store, int noeud, int& ier, int k, std::span<double> mat);

// ---- bar entries ---------------------------------------------------------------------
enum StatutCumul : int { MP_CUMUL_NUMERO = 1, MP_CUMUL_INDICE = 5, MP_INDICE_INVALIDE = 10 };
// Resets a record: number 0, NB_MP 2, both entries zero.
void MP_VIDER_BAR(BAR_MP& r);
// Sets the number and, with an entry index (1 or 2; status 10 otherwise), the
// n x n block of that entry's matrix (mat: n x n column-major, may be empty)
// and rows 1..dim of its eccentricities (exc: dim x 2, may be empty).
void MP_MASSE_P_FIXER_BAR_MP(BAR_MP& r, int barre, int& ier, int entree = 0, int n = 0,
                             std::span<const double> mat = {}, int dim = 0, std::span<const double> exc = {});
// Entry `entree` of the record at rank (1..NB_BAR_MP) shaped as the by-number
// reader does; status 1, outputs untouched, for another rank.
void MP_MASSE_P_LIRE_BAR_MAT_MP(const MASSE_P& store, int rang, int entree, int n, std::span<double> mat, int dim,
                                std::span<double> exc, int& ier);
// The stored record of the number becomes a copy of r (its number included).
void MP_MASSE_P_MODIFIER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, int barre);
// Adds entry i of r onto entry k of the bar's stored record; the
// eccentricities must be those stored, or none be stored yet (1e-6 on each
// value). Status 0, 1 (another number), 5 (an index beyond NB_MP), 10
// (eccentricities differ; nothing changes).
void MP_MASSE_P_CUMULER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, int barre, int i, int k, int& ier);
// Appends a copy of r (the table grows geometrically); ajoute false when
// memory cannot be had.
void MP_MASSE_P_AJOUTER_BAR_MP_AU_MASSE_P(MASSE_P& store, const BAR_MP& r, bool& ajoute);

// ---- node entries --------------------------------------------------------------------
void MP_MASSE_P_VIDER_NOEUD(MASSE_P& store);
void MP_MASSE_P_VIDER_BAR(MASSE_P& store);
// Unpacks a lower triangle given row by row (n (n + 1) / 2 values) into the
// symmetric n x n block of a 6 x 6 matrix; the rest is left as it was.
void MP_MASSE_P_GET_MAT_MASSES(int n, std::span<const double> triangle, std::array<double, 36>& mat);
// Sets the number and, when given, the k x k block of the matrix.
void MP_MASSE_P_FIXER_NOEUD_MP(NOEUD_MP& r, int noeud, int k = 0, std::span<const double> mat = {});
// Matrix of the record at rank, k x k; status 1 for another rank, and no copy
// when the status comes in non-zero.
void MP_MASSE_P_LIRE_NOEUD_MAT_MP(const MASSE_P& store, int rang, int& ier, int k, std::span<double> mat);
void MP_MASSE_P_MODIFIER_NOEUD_MP_AU_MASSE_P(MASSE_P& store, const NOEUD_MP& r, int noeud);
// Adds all 36 values; status 1 (store unchanged) when the node has no record
// or another number.
void MP_MASSE_P_CUMULER_NOEUD_MP_AU_MASSE_P(MASSE_P& store, const NOEUD_MP& r, int noeud, int& ier);
void MP_MASSE_P_AJOUTER_NOEUD_MP_AU_MASSE_P(MASSE_P& store, const NOEUD_MP& r, bool& ajoute);

// The store as the kernel's mass blocks read it.
class SourceMassesMP : public QRN_NOYAU_COMPATIBILITE::SourceMasses {
 public:
  // Indexes the store whole, so that the reads of the build of M only read it.
  explicit SourceMassesMP(const MASSE_P& store) : store_(store) { MP_MASSE_P_INDEXER(store); }
  int nb_masses_barre(int barre) const override { return MP_NB_MASS(store_, barre); }
  int lire_masse_barre(int barre, int entree, int n, std::span<double> a, int dim,
                       std::span<double> exc) const override;
  int lire_masse_noeud(int noeud, int n, std::span<double> m) const override;

 private:
  const MASSE_P& store_;
};

// The stored record "+MP0" in a compact form: per bar the terms of its
// entries that are not zero (a lumped bar's few diagonal terms instead of its
// 2 x 150 reals) and their eccentricities; the nodes as MASSE_P holds them.
// The builds of M read it as SourceMassesMP reads the store read from the
// same record; the mass command fills it as it would fill a MASSE_P (same
// lookups by number, the first record of a number winning) and writes the
// same record, byte for byte, from a few dozen bytes a lumped bar.
class SourceMassesStockees : public QRN_NOYAU_COMPATIBILITE::SourceMasses {
 public:
  // Reads the record: existe and the status as MP_MASSE_P_LIRE_EN_BD (no
  // masses when it is absent or the read fails).
  void lire_en_bd(bool& existe, int& ier);
  // Writes the record "+MP0" as MP_MASSE_P_ECRIRE_EN_BD writes the store
  // holding the same records. Status 0 or 2.
  void ecrire_en_bd(int& ier);
  int nb_masses_barre(int barre) const override;
  int lire_masse_barre(int barre, int entree, int n, std::span<double> a, int dim,
                       std::span<double> exc) const override;
  int lire_masse_noeud(int noeud, int n, std::span<double> m) const override;

  // ---- the bars as records (the mass command) ----
  int nb_barres() const { return int(barres_.size()); }
  // Rank (1-based) of the bar's first record, 0 when it has none.
  int rang_barre(int barre) const;
  // The record at rank (1..nb_barres()) whole.
  BAR_MP barre_rang(int rang) const;
  // Room for nb more records (a list about to be added; the table grows
  // geometrically when it must grow); false when memory cannot be had.
  bool reserver_barres(std::size_t nb);
  // Appends a copy of r; false when memory cannot be had.
  bool ajouter_barre(const BAR_MP& r);
  // The bar's record becomes a copy of r (its number included); nothing when
  // the bar has none (MP_MASSE_P_MODIFIER_BAR_MP_AU_MASSE_P).
  void modifier_barre(const BAR_MP& r, int barre);
  // As MP_MASSE_P_CUMULER_BAR_MP_AU_MASSE_P (the same statuses).
  void cumuler_barre(const BAR_MP& r, int barre, int i, int k, int& ier);
  // The nodes, a MASSE_P without bars.
  MASSE_P& noeuds() { return noeuds_; }

 private:
  struct Terme {
    std::uint8_t position;  // in the 12 x 12 matrix, by columns
    double valeur;
  };
  struct Entree {
    std::size_t premier = 0, fin = 0;  // its terms
    std::array<double, 6> exc{};
  };
  struct Barre {
    int numero = 0;
    int nb_mp = 0;
    std::array<Entree, 2> entrees{};
  };
  void ajouter(int numero, int nb_mp, std::span<const double> reels);
  // The terms of a 12 x 12 matrix that are not zero, appended.
  void garder_termes(const double* m);
  // The two entries of r in compact form (their terms appended).
  Barre compacter(const BAR_MP& r);
  // An entry's terms written into its zeroed 12 x 12 matrix, its
  // eccentricities into exc (6 reals).
  void deplier_entree(const Entree& e, double* matrice, double* exc) const;
  // Entries 1..nb_mp of the bar as the record holds them (150 reals each).
  void deplier(const Barre& b, std::span<double> reels) const;
  const Barre* barre(int numero) const;
  void indexer();
  std::vector<Barre> barres_;
  std::unordered_map<int, std::size_t> rang_;  // the first record of each number
  std::vector<Terme> termes_;
  MASSE_P noeuds_;  // the nodes alone
};

// The mass matrix M of the structure in the kernel from the stored masses
// (none stored: an empty store). ok_masse false when no mass is defined;
// ier and barre those of the build (QOR_H6_MAT_M_CONSTRUIRE), given the
// plastic freedoms of the special bars for their mass check (nonlinear run).
void MP_CONSTRUIRE_M(bool& ok_masse, int& barre, int& ier, VUES::VueK KB, VUES::VueV WB,
                     std::optional<std::span<const int>> ddl_plastiques = std::nullopt);
// The same from masses read beforehand (SourceMassesStockees::lire_en_bd).
void MP_CONSTRUIRE_M(const SourceMassesStockees& source, bool& ok_masse, int& barre, int& ier, VUES::VueK KB,
                     VUES::VueV WB, std::optional<std::span<const int>> ddl_plastiques = std::nullopt);

}  // namespace MP_MASSE_P_MOD
