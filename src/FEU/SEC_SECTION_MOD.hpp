// SEC_SECTION_MOD: the fire section record "+SECTION" and the cell
// temperatures of a section under a fire ("+INCENDIE1" and the fire number).
//
// A fire section is a slab strip (302), a rectangle (637), a polygon given by
// its perimeter (638) or the fourth kind 639; its sizes, concrete material,
// mesh step, the exposure numbers of its faces and, for a perimeter, its
// points. Record, key the section number: L and the L title characters,
// TYPE_SECTION, N and the N exposure numbers, EPAISSEUR, LARGEUR,
// PAS_MAILLAGE, NUM_MATERIAU, NUM_MAILLAGE, PARAM_RESERVE (the principal
// angle the hot section mechanics keep), and for kind 638 P and the 3 x P
// point table column by column (y, z, position of the side's exposure).
//
// Statuses: 0 done, 1 nothing found (search, temperatures), 2 the engine
// failed.
//
// No module data: the constants of the perimeter sections a computation has
// had are its own (SEC_CONSTANTES_CONNUES, passed in).
//
// The command SECTION refuses what no mesh can be made of: a mesh step of 0
// or less, a slab or rectangle smaller than its step, a perimeter of fewer
// than three distinct points, of no area, crossing itself or of more than
// SEC_NB_POINTS_MAX points; and, naming the value and its range (message
// 1145), a size, step or coordinate beyond SEC_TAILLE_MAX or not finite, a
// step that would cut it into more cells than a mesh may have (a perimeter:
// its area over the step squared, and its box likewise), or a perimeter too
// small for its step (a side shorter than the step, an area below one
// cell), the message giving the figures. A section with no exposed face is
// stored with a warning. A redefined section forgets its mesh and the
// principal angle kept for it.
//
// A mesh that cannot be made (SEC_MAILLER) leaves in the message the
// section's kind, sizes or points and area, its step and cells, then the
// generator's reason.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "FEU/FEU_MAILLAGE_CONSTANTES.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace SEC_SECTION_MOD {

enum TypeSection : std::int32_t { SEC_DALLE = 302, SEC_RECTANGLE = 637, SEC_PERIMETRE = 638, SEC_POLYGONE = 639 };
// The most perimeter points a section holds.
inline constexpr std::int32_t SEC_NB_POINTS_MAX = 1000;
// The largest size, step or coordinate of a section (m).
inline constexpr double SEC_TAILLE_MAX = 1000.0;

// The constants of the perimeter sections a computation has had, by section
// number, with the signature of the mesh they came from: every bar of a
// section takes them, its shear and torsion problems solved once while its
// mesh stays the same (a mesh whose signature differs, the section redefined
// or meshed again, has them computed anew). With them, the characteristics
// last given for the section, the problem type and the section's values
// they were had for, and the state of the base then (VLD_GENERATION): while
// the base has not changed, a bar of the same section takes them as they
// are, its mesh neither read nor copied nor signed again. Made by the
// computation and passed to its routines; it serves one computation at a
// time.
struct SEC_CONSTANTES_CONNUES {
  struct Connues {
    std::vector<double> signature;
    FEU_MAILLAGE_MOD::SECTION_STIFFNESS k;
  };
  std::map<std::int32_t, Connues> PAR_SECTION;
  struct Donnees {
    std::uint64_t generation = 0;  // the base's state when they were had
    int type = 0;
    std::int32_t TYPE_SECTION = 0, NUM_MAILLAGE = 0;
    double EPAISSEUR = 0, LARGEUR = 0, PAS_MAILLAGE = 0;
    std::vector<double> POINT_COORD;
    std::array<double, 10> valeurs{};  // A, Sy, Sz, J, Iy, Iz, Ip, ey, ez, alpha
    bool angle = false;                // the call sets the record's PARAM_RESERVE to alpha
  };
  std::map<std::int32_t, Donnees> DONNEES;
  std::int64_t lectures = 0;  // characteristics had by reading the section's mesh
};

struct SEC_SECTION_STR {
  std::vector<char> TITRE;
  std::int32_t TYPE_SECTION = 0;
  std::vector<std::int32_t> NUM_EXPOSITION;
  double EPAISSEUR = 0;
  double LARGEUR = 0;
  double PAS_MAILLAGE = 0;
  std::int32_t NUM_MATERIAU = 0;
  std::int32_t NUM_MAILLAGE = 0;
  double PARAM_RESERVE = 0;
  std::vector<double> POINT_COORD;  // 3 x P, column by column
};

// Optional arguments of the setter and the getter, in their order.
struct ParamSection {
  std::int32_t* type = nullptr;
  double* epaisseur = nullptr;
  double* largeur = nullptr;
  std::int32_t* materiau = nullptr;
  double* pas = nullptr;
  std::vector<std::int32_t>* expositions = nullptr;
  std::int32_t* maillage = nullptr;
  std::vector<double>* perimetre = nullptr;  // 3 x P
  double* reserve = nullptr;                 // getter only
};

void SEC_VIDER(SEC_SECTION_STR& s);
void SEC_FIXER_TITRE(SEC_SECTION_STR& s, std::span<const char> texte);
// lg := the title's length; `texte` receives as many characters as both
// hold, blanks when there is no title.
void SEC_LIRE_TITRE(const SEC_SECTION_STR& s, std::int32_t& lg, std::span<char> texte = {});
void SEC_FIXER_PARAM(SEC_SECTION_STR& s, const ParamSection& p);
void SEC_LIRE_PARAM(const SEC_SECTION_STR& s, const ParamSection& p);
// Number of perimeter points.
std::int32_t SEC_NB_POINTS(const SEC_SECTION_STR& s);

void SEC_ECRIRE_EN_BD(const SEC_SECTION_STR& s, std::int32_t num, int& ier);
void SEC_LECTURE_EN_BD(SEC_SECTION_STR& s, std::int32_t num, bool& trouve, int& ier);
// Mode 1 the number, 2 the first at or above, 3 the first above.
void SEC_RECHERCH_NUM_BD(std::int32_t num, int mode, std::int32_t& trouve, int& ier);

// The 20-character name of the temperatures of fire `feu`.
std::string SEC_NOM_TEMPERATURE(std::int32_t feu);
void SEC_ECRIRE_EN_BD_TEMPERATURE(std::int32_t feu, std::int32_t section, std::span<const double> TMAILLE,
                                  std::span<const double> TMAILLEX, int& ier);
// n := 0, then the stored count and the tables asked for (status 1 when
// nothing is stored).
void SEC_LECTURE_EN_BD_TEMPERATURE(std::int32_t feu, std::int32_t section, std::int32_t& n, int& ier,
                                   std::vector<double>* TMAILLE = nullptr, std::vector<double>* TMAILLEX = nullptr);

// What is wrong with a perimeter (3 x P, column by column): 0 nothing, or
// the sub-message of 2137 that says it.
int SEC_DEFAUT_PERIMETRE(const std::vector<double>& points);

// The cell mesh of section `s` built by its kind's generator (slab,
// rectangle, perimeter; status 1 for any other kind, else the generator's)
// in the frame of the bar mechanics of problem type `type`: in plane frames
// and grids (210, 220) a rectangle is turned so that its thickness, the
// section's height, runs along y like a slab's, the lower face at -y; in
// space frames (310) the generators' frames stand (a rectangle's height
// along z, a slab's thickness along y).
void SEC_MAILLER(const SEC_SECTION_STR& s, int type, FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE, int& ier,
                 std::span<char> message);
// A mesh of section `s` read back, brought to that frame whatever the
// problem type it was stored under: a rectangle's lower face (exposure 3)
// along y in plane frames and grids, along z in space frames.
void SEC_ORIENTER_MAILLAGE(const SEC_SECTION_STR& s, int type, FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE);
// The section's sizes along the y and z axes of that frame: (thickness,
// width) in plane frames and grids and for a slab, (width, thickness) for a
// rectangle in a space frame.
void SEC_TAILLES_REPERE(const SEC_SECTION_STR& s, int type, double& ty, double& tz);

// The cold elastic characteristics of a bar with the fire section `s`
// (number `num`) for the problem type (210, 220, 310): the section's cell
// mesh is read when it has one stored, else built and stored, and the record
// rewritten with its number; slabs and rectangles take the closed forms of a
// rectangle, perimeter sections the constants of the mesh with unit moduli
// (in a space frame the record keeps their principal angle), taken from
// `connues` when the computation has had them for the same mesh, else
// computed and kept there. Statuses: 0;
// 1 a negative size; 9 a mesh that cannot be made, read or stored, or a
// record not rewritten (message 2139), or no sparse solver program or a
// failed solve (message 2260); 10 a stored mesh that is missing; 15 no
// Voronoi program for a perimeter (message 2260). Every output 0 on a
// failure. Only a negative size has no message of its own.
inline constexpr int SEC_CARA_TAILLE_NEGATIVE = 1;
void SEC_SECTION_CARA_ELASTIQUE(SEC_CONSTANTES_CONNUES& connues, int type, SEC_SECTION_STR& s, std::int32_t num,
                                double& A, double& Sy, double& Sz, double& J, double& Iy, double& Iz, double& Ip,
                                double& ey, double& ez, double& alpha, int& ier);

}  // namespace SEC_SECTION_MOD

// SECTION: defines or redefines one fire section, written at once.
void VEZO_SEC_DEF_SECTION(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                          int& ier);
