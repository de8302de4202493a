// The steel items of a fire section (part of FEU_CARA_SECANTE_MOD): the
// entries of a rebar layout and the tendons of the cables crossing a bar,
// placed in the section's mesh axes with their properties and temperatures.
#pragma once

#include <cstdint>
#include <span>

#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FEU_CARA_SECANTE_MOD {

// Statuses of the placing of the steel items.
inline constexpr int PA_ACIER_ABSENT = 9;     // steel type not defined
inline constexpr int PA_ACIER_ILLISIBLE = 10;  // steel type unreadable
inline constexpr int PA_ENROBAGE = 16;         // cover beyond the section size B
inline constexpr int PA_DIAMETRE = 17;         // bar wider than twice its cover
inline constexpr int PA_HORS_SECTION = 19;     // message 2156 wording: a steel item outside the mesh
inline constexpr int PA_RESISTANCE = 26;       // modulus negative or no yield strength

// Each entry i of the layout ARM lumped at one point TAB_PAS(:, i) (2 x n) of
// the mesh axes: its own coordinates when its cover is negative, else from
// its face code and cover in the section of kind `genre` (slab, rectangle,
// perimeter), height B (its thickness) and width H. The height runs along y
// in plane frames and grids and for a slab, along z for the other kinds in
// a space frame (the frame of SEC_SECTION_MOD::SEC_MAILLER); WY and
// INFERIEURE are the lower face (-B/2), VY and CUMULER the upper (+B/2), WZ
// and VZ the sides (-H/2, +H/2). A cover above B stops at that entry
// (status 16, message 2156).
void LOC_POSITION_ARMATURES(int type, std::int32_t genre, double B, double H, const ARM_ARMATURE_MOD::ARM_STR& ARM,
                            std::int32_t n, std::span<double> TAB_PAS, int& ier);

// The properties of each entry from its steel type (area q A, modulus, fyk,
// class and rolling codes, no initial strain) and its temperature: the
// hottest cell its bar's disc reaches. `barre` is the kernel bar number
// (messages name its user number). Statuses 9, 10, 17, 26 with their
// messages, 16 when a bar reaches no cell of the mesh (2156, wording 19);
// entries before the failing one keep their values.
void LOC_PARAM_ARMATURES(std::int32_t barre, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                         std::span<const double> TEMPERATURES, const ARM_ARMATURE_MOD::ARM_STR& ARM,
                         std::span<std::int32_t> CLASSES, std::int32_t n, std::span<const double> TAB_PAS,
                         std::span<double> TAB_AS, std::span<double> EPS0AS, std::span<double> FSYKAS,
                         std::span<double> TAB_TEMPAS, std::span<std::int32_t> BAR_TORON,
                         std::span<std::int32_t> CHAUD_FROID, std::span<double> TAB_ES, int& ier);

// Where each cable TAB_ICAB(i) crosses the section of bar `barre` at the
// point t P1 + (1 - t) P2 of its axis (ends with their eccentricities EXC;
// the driver passes t = 0.5): TAB_PAP(:, i) in the mesh axes, cdg the mesh's
// centre of gravity in them. Plane problems: the global Y offset of the
// passing point plus yc, z 0; space frames: its offsets along the bar's
// local y and z (cold frame with beta) plus yc, zc. Status 26 after message
// 2166 when a cable does not cross the section exactly once; the frame's
// status when the bar's nodes cannot be read.
void LOC_POSITION_CABLES(int type, std::int32_t barre, std::span<const double> EXC, int code_orientation,
                         double beta, double t, const double (&cdg)[2], std::span<const std::int32_t> TAB_ICAB,
                         std::int32_t n, std::span<double> TAB_PAP, VUES::VueV WB, VUES::VueK KB, int& ier);

// The properties of each tendon i from its cable TAB_ICAB(i) and the cable's
// prestressing device: area m Ap with m the cable's unit count (its sign
// only tells the tensioning order), modulus Ep, fpk, initial strain
// sigma_t / Ep, radius of the equivalent disc of area Ap, cold-worked wires
// and strands; its temperature is the hottest cell that disc reaches. An
// entry whose cable number is not positive, or whose device is absent, is
// skipped. Statuses 9 (cable absent, 2164), 10 (cable unreadable, 2165), 26
// (no modulus or strength, 2163; a tendon that reaches no cell of the mesh,
// 2166), the device reader's on its failure.
void LOC_PARAM_PREC(std::int32_t barre, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                    std::span<const double> TEMPERATURES, std::span<std::int32_t> TAB_ICAB,
                    std::span<double> TAB_RAY_CAB, std::int32_t n, std::span<const double> TAB_PAP,
                    std::span<double> TAB_AP, std::span<double> EPS0AP, std::span<double> FSYKAP,
                    std::span<double> TAB_TEMPAP, std::span<std::int32_t> BAR_TORON_P,
                    std::span<std::int32_t> CHAUD_FROID_P, std::span<double> TAB_EP, int& ier);

}  // namespace FEU_CARA_SECANTE_MOD
