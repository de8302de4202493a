// CBL_MOD: the prestressing cable record, its trace points, its result
// abscissae and its storage under "+cab".
//
// A cable is defined by the cable command and then read, completed and listed
// by the tensioning, the listings, the fire analysis and the drawing. A record
// is a working copy: its holder reads it (CBL_LIRE_EN_BD) or builds it, then
// empties it (CBL_VIDER); the database copy is the lasting one.
//
// Lists are optional: absent in a new or emptied record, and an absent list
// differs from a present, empty one. The point table and the abscissa list
// are held with a capacity (the size of the vector): a table grown by
// appending has a capacity that is a multiple of 20, one read from the
// database exactly its count.
//
// Storage: sub-entity NUM_CABLE of "+cab", in this order: title length and
// characters; NB_BAR; NB_PT; PAS_DECOUPAGE; NUM_DISPO_PREC; NB_CAB_SIMUL;
// TYP_MISE_TENSION; LG_CABLE; LG_GAINE_OR; LG_GAINE_EX; the NB_BAR bar
// numbers (reals, one array); NB_ABSC; ABSC_ABS; the NB_ABSC abscissae (one
// array); then per point its seven stored reals (TYP_POINT, TYP_INT_EXT, X,
// Y, Z, GIS_RAY, PENTE). XYZP and the capacities are not stored.
//
// Statuses of the database routines: 0 done, 1 no answer (searches), 2 the
// engine failed. Nothing here prints a message.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace CBL_MOD {

inline constexpr int CBL_OK = 0;
inline constexpr int CBL_AUCUN = 1;
inline constexpr int CBL_ECHEC_BD = 2;
// Growth step of the point table and of the abscissa list.
inline constexpr std::size_t CBL_BLOC = 20;

// Point codes of a trace.
enum TypePoint : int {
  PT_SIMPLE = 0,     // position only
  PT_GISEMENT = 1,   // tangent bearing in plan (GIS_RAY)
  PT_PENTE = 2,      // tangent slope (PENTE)
  PT_TANGENTE = 3,   // bearing and slope
  PT_ALIGNE = 4,     // the trace is straight at the point
  PT_CERCLE = 6,     // circular arc of radius GIS_RAY
  PT_AUX_CERCLE = 7  // the three points that follow a circle point
};

struct CBL_POINT {
  double TYP_POINT = 0;
  double TYP_INT_EXT = 0;  // 0 interior trace, otherwise exterior
  std::array<double, 3> XYZ{};
  double GIS_RAY = 0;  // bearing (codes 1, 3) or radius (code 6)
  double PENTE = 0;    // slope (codes 2, 3)
  std::array<double, 3> XYZP{};  // in memory only: room for the trace's tangents
};

struct CBL_CABLE {
  std::int32_t NUM_CABLE = 0;
  std::optional<std::vector<char>> NOM_CABLE;
  double PAS_DECOUPAGE = 0;
  std::int32_t NUM_DISPO_PREC = 0;
  std::int32_t NB_CAB_SIMUL = 0;  // > 0 tensioned together, < 0 one after another
  std::int32_t TYP_MISE_TENSION = 0;
  double LG_CABLE = 0;
  double LG_GAINE_OR = 0;
  double LG_GAINE_EX = 0;
  std::int32_t NB_BAR = 0;
  std::optional<std::vector<double>> NUM_BAR;  // user bar numbers held as reals
  std::int32_t NB_ABSC = 0;
  bool ABSC_ABS = true;  // true: absolute abscissae; false: fractions of LG_CABLE
  std::optional<std::vector<double>> TB_ABSC_S;  // size = capacity
  std::int32_t NB_PT = 0;
  std::optional<std::vector<CBL_POINT>> TAB_POINT;  // size = capacity
};

// ---- life cycle -------------------------------------------------------------------------
void CBL_VIDER(CBL_CABLE& c);
// Bar count first (status 1 when the bar list is present already), then the
// point count (a new table of that many zero points).
void CBL_ALLOUER(CBL_CABLE& c, const std::int32_t* nb_pt, const std::int32_t* nb_bar, int& ier);
// The target gets the source's characteristics, bars, abscissae and points;
// it keeps NUM_CABLE 0 and no title.
void CBL_COPIER_CABVIDE(const CBL_CABLE& source, CBL_CABLE& cible, int& ier);

// ---- number, title, bars ----------------------------------------------------------------
void CBL_FIXER_NUM_CABLE(CBL_CABLE& c, std::int32_t num);
std::int32_t CBL_NUM(const CBL_CABLE& c);
void CBL_FIXER_NOM(CBL_CABLE& c, std::span<const char> nom);
// The title's length; with `nom`, its first nom.size() characters.
void CBL_LIRE_NOM(const CBL_CABLE& c, std::int32_t& lg, std::span<char> nom = {});
void CBL_FIXER_NUMBAR(CBL_CABLE& c, std::span<const std::int32_t> bars);
std::int32_t CBL_NB_BAR(const CBL_CABLE& c);
void CBL_LIRE_NUMBAR(const CBL_CABLE& c, std::span<std::int32_t> bars);

// ---- characteristics (absent arguments: nullptr) ----------------------------------------
void CBL_FIXER_CARA(CBL_CABLE& c, const double* pas, const std::int32_t* dispo, const std::int32_t* nb_simul,
                    const std::int32_t* typ_tension, const double* gaine_or, const double* gaine_ex,
                    const double* lg_cable);
void CBL_LIRE_CARA(const CBL_CABLE& c, double* pas, std::int32_t* dispo, std::int32_t* nb_simul,
                   std::int32_t* typ_tension, double* lg_cable, double* gaine_or, double* gaine_ex);

// ---- trace points -----------------------------------------------------------------------
void CBL_CREER_POINT(CBL_POINT& p, int typ, int int_ext, double gis_ray, double pente, double x, double y, double z);
void CBL_AJOUTER_POINT_AU_CABLE(CBL_CABLE& c, const CBL_POINT& p, bool& ok);
std::int32_t CBL_NB_PT_SPLINE(const CBL_CABLE& c);
// Points 1..NB_PT into the caller's arrays (xyz and xyzp: 3 values a point).
void CBL_LIRE_TAB_POINT(const CBL_CABLE& c, std::span<std::int32_t> typ, std::span<std::int32_t> int_ext,
                        std::span<double> gis_ray, std::span<double> pente, std::span<double> xyz,
                        std::span<double> xyzp);
std::size_t CBL_CAPACITE_POINTS(const CBL_CABLE& c);

// ---- result abscissae -------------------------------------------------------------------
void CBL_INSERER_ABSC_S(CBL_CABLE& c, double s, bool& ok);
void CBL_TESTER_ABSC_S(const CBL_CABLE& c, double s, bool& trouve);
void CBL_AJOUTER_ABSC_S(CBL_CABLE& c, double s, bool& ok);
std::int32_t CBL_NB_ABSC_EXPLOIT(const CBL_CABLE& c);
// Status 1 when the list is absent.
void CBL_LIRE_TB_ABSC_S(const CBL_CABLE& c, std::span<double> absc, int& ier);
void CBL_VIDER_TB_ABSC_S(CBL_CABLE& c);
void CBL_FIXER_ABSC_REL(CBL_CABLE& c, bool absolu);
bool CBL_ABSC_ABS(const CBL_CABLE& c);
void CBL_TESTER_ABSC_ABS(const CBL_CABLE& c, bool absolu, bool& resultat);
double CBL_LG_CABLE(const CBL_CABLE& c);
std::size_t CBL_CAPACITE_ABSC(const CBL_CABLE& c);

// ---- database ---------------------------------------------------------------------------
void CBL_ECRIRE_EN_BD(const CBL_CABLE& c, int& ier);
void CBL_LIRE_EN_BD(CBL_CABLE& c, std::int32_t num, bool& existe, int& ier);
// direction 1 the key, 2 the first at or above, 3 the first above.
void CBL_RECHERCH_NUM_BD(std::int32_t& trouve, int direction, std::int32_t cle, int& ier);
// The count of stored cables and the first min(count, capacity) numbers.
void CBL_RECHERCH_NB_TABNUM_BD(std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> nums, int& ier);

}  // namespace CBL_MOD
