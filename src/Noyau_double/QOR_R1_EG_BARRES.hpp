// QOR_R1_EG_BARRES: the base state of a bar clamped at its origin and free at
// its end, under one bar action.
//
// For a point at abscissa x it gives the internal forces (by statics) and the
// displacements (Bresse integrals of the section forces over the bar's section
// law) of that statically determinate state, for the four kinds of bar action:
// 1001 concentrated load, 1002 linearly distributed load, 1003 concentrated
// deformation (jumps of the displacement components), 1004 linearly
// distributed deformation (imposed strains per unit length).
//
// Vectors have NDL components in the bar's local axes: 210 (Fx, Fy, Mz) and
// (u, v, rz); 220 (Mx, Fz, My) and (rx, w, ry); 310 (Fx, Fy, Fz, Mx, My, Mz)
// and (u, v, w, rx, ry, rz). Forces at x are the action of the part between
// the origin and x on the part beyond (a tension gives a negative first
// component); an action located exactly at x counts only for abscissae
// strictly below it. Abscissae are absolute lengths from the origin, checked
// and clamped by the callers. Values of a distributed action are a table
// (NDL, 2), column 1 at XC(1), column 2 at XC(2), Fortran layout.
//
// Used by the ordinary bar element (QOR_R2_BARRES) and the special bars.
// Nothing is kept between calls; no status.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Noyau_double/POL_POLYNOMES_5.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"

#include "Memoire/VUES.hpp"

namespace QOR_R1_EG_BARRES {

// Kinds of bar action.
enum CodeCharge : int {
  CHG_CONCENTREE = 1001,
  CHG_LINEAIRE = 1002,
  DEF_CONCENTREE = 1003,
  DEF_LINEAIRE = 1004,
};

// Forces F(NDL) at x under the action (CODE, XC, CH); zero for the
// deformation kinds and any other code.
void R1_EG_EFFORT_POINT(std::span<double> F, int CODE, std::span<const double> XC,
                        std::span<const double> CH, double x, VUES::VueK KB);
// Forces at x under the concentrated load FC(NDL) at abscissa a (zero for x >= a).
void R1_EG_EFFORT_POINT_CHG_CON(std::span<double> F, double a, std::span<const double> FC, double x,
                                VUES::VueK KB);
// Displacements D(NDL) at x of bar IB under the action.
void R1_EG_DEPLA_POINT(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                       std::span<const double> CH, double x, VUES::VueK KB, VUES::VueV WB);
// Displacements at x of bar IB under the concentrated load FC at abscissa a.
// OPT_SANS_TRANSPORT keeps, in the transverse displacements, the shear
// deformation alone (the bending rotations are not carried to x).
void R1_EG_DEPLA_POINT_CHG_CON(std::span<double> D, int IB, double a, std::span<const double> FC,
                               double x, VUES::VueK KB, VUES::VueV WB,
                               bool OPT_SANS_TRANSPORT = false);
// The same at the abscissae X (n of them): D(NDL, n) column by column, NDL =
// FC's size, the force polynomials built once. With LOI, bar IB's constant
// law as QOR_C1_CONST::C1_CONST_LOI reads it, and MOMENTS, one per abscissa
// (C1_CONST_MOMENTS_BRESSE of LOI, a and that abscissa), the Bresse
// integrals read the moments; LOI alone spares reading the law. The same
// bits as one call per abscissa.
void R1_EG_DEPLA_POINTS_CHG_CON(std::span<double> D, int IB, double a, std::span<const double> FC,
                                std::span<const double> X, VUES::VueK KB, VUES::VueV WB,
                                bool OPT_SANS_TRANSPORT = false,
                                const QOR_C1_CONST::LOI_BARRE* LOI = nullptr,
                                std::span<const QOR_C1_CONST::C1_MOMENTS_BRESSE> MOMENTS = {});

// The displacements of one load (CODE, XC, CH) of bar IB at several
// abscissae, NDL values each: a call gives what R1_EG_DEPLA_POINT gives, the
// force polynomials, which do not depend on the abscissa, built on the first
// call that needs them, and a constant law read once. CH must outlive the
// object.
class R1_DeplaAction {
 public:
  R1_DeplaAction(int IB, int CODE, std::span<const double> XC, std::span<const double> CH, int ndl,
                 VUES::VueK KB, VUES::VueV WB);
  void operator()(std::span<double> D, double x);

 private:
  using Pols = std::array<POL_POLYNOMES_5::POLYNOME_5, 6>;
  int IB_, CODE_, ndl_, type_pb_;
  std::array<double, 2> XC_{};
  std::span<const double> CH_;
  VUES::VueK KB_;
  VUES::VueV WB_;
  // the load as a resultant beyond x; the load line from the origin to its
  // end and to its start: made at their first use (many actions are built
  // for end forces found in a memo, their points' displacements never asked)
  struct Apres {
    Pols fin{}, debut{};
  };
  std::optional<Pols> avant_;
  std::optional<Apres> apres_;
  // the bar's constant law, read once
  std::optional<QOR_C1_CONST::LOI_BARRE> loi_;
};

}  // namespace QOR_R1_EG_BARRES
