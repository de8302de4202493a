// DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD: the geometric stiffness of the bars for a
// unit axial force.
//
// For every active bar of the kernel structure, the consistent geometric
// stiffness in local axes: KG(I, J) = ∫₀ᴸ n(x) ψ′_I(x) ψ′_J(x) dx, with ψ the
// cubic Hermite functions of the bending degrees of freedom and n the axial
// force (positive in compression), integrated exactly. With n = 1 the x-y
// block (v, θz at both ends) is the classical
//     [ 6/5L  1/10  -6/5L  1/10 ; 1/10 2L/15 -1/10 -L/30 ; ... ]
// (Przemieniecki, Theory of Matrix Structural Analysis, 1968, eq. 15.13);
// the x-z block of a space frame has its w-θy couplings negated. Axial rows
// are zero. A space frame's twist carries the Wagner term of a compressed
// bar, KG(θx) = (1/L) ∫₀¹ n r² dξ [[1, -1], [-1, 1]], r² = Ip / A the squared
// polar radius of gyration of the section (Trahair, Flexural-Torsional
// Buckling of Structures, 1993, §7.2): with GJ/L [[1, -1], [-1, 1]] it gives
// the torsional critical load GJ A / Ip of a section whose shear centre is
// its centroid (Timoshenko & Gere, Theory of Elastic Stability, 1961, §5.3,
// without warping), which a cruciform column reaches long before Euler's.
// No material or hinge enters: the kernel condenses a bar's matrix with the
// end rotations its hinges release when it reads it (QOR_T2_BARRES). L is
// the distance between the bar's eccentric ends.
//
// SourceRigiditeGeomDZ is the store handed to the kernel's KG assembly
// (QOR_I6_MATRICE), which recomputes it at every build.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "DZ_Critique/DZC_RIGIDITE_GEOM_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD {

// Term KG(I, J), I and J space indices 1..12 (1 u, 2 v, 3 w, 4 θx, 5 θy,
// 6 θz at the origin, 7..12 at the end), for a bar of length L whose axial
// force takes Ns, Nm, Ne at its origin, middle and end (quadratic law).
// type_pb 310 applies the sign rule of the x-z plane; 0 when L is 0.
double LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(int I, int J, double L, double Ns, double Nm, double Ne, int type_pb);

// The twist term KG(θx, θx) = (1/L) ∫₀¹ n r² dξ for a bar whose axial force
// and squared polar radius of gyration r² take Ns, Nm, Ne and r2 at its
// origin, middle and end (parabolas); 0 when L is 0.
double LOC_RIGIDITE_GEOMETRIQUE_TORSION(double L, const std::array<double, 3>& r2, double Ns, double Nm, double Ne);

// Length between the eccentric ends of bar I; ier 0, 44040 (an end node
// missing) or 44050 (ends closer than 1e-14).
double LOC_CALCULER_L(int I, int& ier, VUES::VueK KB, VUES::VueV WB);

// Fills the store with every active bar's unit-force matrix (replacing a
// bar's entry when present). LST_BAR_MAT, when given, must say that each
// active bar has a material: otherwise OK false and CODE the bar's user
// number (LST_NUM_EXT_BAR: element b - 1 for kernel bar b). CODE 0, a code of
// the material list, 44040 or 44050; the bars done stay in the store.
void DZR_CALCUL_RIGIDITE_GEOMETRIQUE(std::span<const int> LST_NUM_EXT_BAR, DZC_RIGIDITE_GEOM_MOD::RIGIDITE_G& store,
                                     const VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR* LST_BAR_MAT, bool& OK,
                                     VUES::VueV WB, VUES::VueK KB, int& CODE);

// The store as the kernel's KG assembly sees it.
class SourceRigiditeGeomDZ final : public QRN_NOYAU_COMPATIBILITE::SourceRigiditeGeom {
 public:
  explicit SourceRigiditeGeomDZ(const VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR* lst_bar_mat = nullptr)
      : lst_bar_mat_(lst_bar_mat) {}
  void calculer(std::span<const int> LST_NUM_EXT_BAR, bool& ok, int& ier, VUES::VueK KB, VUES::VueV WB) override;
  int nb_barres() const override { return store_.NB_BAR(); }
  int lire(int barre, int n, std::span<double> mat) const override;
  const DZC_RIGIDITE_GEOM_MOD::RIGIDITE_G& store() const { return store_; }

 private:
  const VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR* lst_bar_mat_;
  DZC_RIGIDITE_GEOM_MOD::RIGIDITE_G store_;
};

}  // namespace DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD
