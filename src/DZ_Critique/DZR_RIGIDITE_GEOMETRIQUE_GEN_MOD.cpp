// DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD: the bars' geometric stiffness (see the
// header).
#include "DZ_Critique/DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD.hpp"

#include <array>
#include <cmath>

#include "Base/QOR_TYPE_PB.hpp"
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD {

namespace {

// Polynomials in ξ = x/L by increasing power.
using Poly4 = std::array<double, 4>;

// ψ′ (derivative in x) of the Hermite function of space index I (1..12) for
// the bending families; zero for u and θx.
//   translation at the origin  (6/L)(ξ² − ξ)     rotation at the origin  3ξ² − 4ξ + 1
//   translation at the end     (6/L)(ξ − ξ²)     rotation at the end     3ξ² − 2ξ
Poly4 DZR_PSI_PRIME(int I, double L) {
  switch (I) {
    case 2: case 3: return {0.0, -6.0 / L, 6.0 / L, 0.0};
    case 5: case 6: return {1.0, -4.0, 3.0, 0.0};
    case 8: case 9: return {0.0, 6.0 / L, -6.0 / L, 0.0};
    case 11: case 12: return {0.0, -2.0, 3.0, 0.0};
    default: return {0.0, 0.0, 0.0, 0.0};
  }
}

// Family of a space index: 0 axial/torsion, 1 bending x-y, 2 bending x-z.
int DZR_FAMILLE(int I) {
  switch (I) {
    case 2: case 6: case 8: case 12: return 1;
    case 3: case 5: case 9: case 11: return 2;
    default: return 0;
  }
}

// The squared polar radius of gyration r² = Ip / A of bar I's section at
// its origin, middle and end, Ip the section's polar inertia as the masses
// take it or, where the section gives none, Iy + Iz (the polar moment of
// area about the centroid: leaving the term out would hide the torsional
// modes). 0 where the area is not positive, and for a bar without law.
std::array<double, 3> DZR_RAYON_GIRATION_POLAIRE(int I, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 3> r2{};
  MP_DEF_MASSE_MODALE::ProfilsSection p;
  if (!MP_DEF_MASSE_MODALE::MP_PROFILS_SECTION(I, p, KB, WB)) return r2;
  for (std::size_t k = 0; k < 3; ++k) {
    const double ip = p.polaire[k] != 0.0 ? p.polaire[k] : p.flexion[k];
    r2[k] = p.aire[k] > 0.0 ? ip / p.aire[k] : 0.0;
  }
  return r2;
}

// Local degree of freedom a (1..2 NDL) to space index, per problem type.
int DZR_INDICE_ESPACE(int a, int ndl, int type_pb) {
  if (type_pb == QOR_TYPE_PB::PB_PLAN) {
    static constexpr int plan[7] = {0, 1, 3, 5, 7, 9, 11};
    return plan[a];
  }
  return a <= ndl ? a : 6 + (a - ndl);
}

}  // namespace

double LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(int I, int J, double L, double Ns, double Nm, double Ne, int type_pb) {
  if (L == 0.0) return 0.0;
  const int fi = DZR_FAMILLE(I);
  if (fi == 0 || fi != DZR_FAMILLE(J)) return 0.0;
  const Poly4 a = DZR_PSI_PRIME(I, L), b = DZR_PSI_PRIME(J, L);
  // n(ξ) = Ns + (4Nm − 3Ns − Ne) ξ + 2 (Ns + Ne − 2Nm) ξ².
  const std::array<double, 3> nx{Ns, 4.0 * Nm - 3.0 * Ns - Ne, 2.0 * (Ns + Ne - 2.0 * Nm)};
  std::array<double, 9> r{};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j)
      for (std::size_t k = 0; k < 3; ++k) r[i + j + k] += a[i] * b[j] * nx[k];
  // L ∫₀¹ R(ξ) dξ = L Σ r_k / (k + 1).
  double somme = 0.0;
  for (std::size_t k = 0; k < r.size(); ++k) somme += r[k] / double(k + 1);
  double terme = L * somme;
  // Space frames: the w-θy couplings change sign (θy = −dw/dx).
  const auto w = [](int k) { return k == 3 || k == 9; };
  const auto ty = [](int k) { return k == 5 || k == 11; };
  if (type_pb == QOR_TYPE_PB::PB_ESPACE && ((w(I) && ty(J)) || (ty(I) && w(J)))) terme = -terme;
  return terme;
}

double LOC_RIGIDITE_GEOMETRIQUE_TORSION(double L, const std::array<double, 3>& r2, double Ns, double Nm, double Ne) {
  if (L == 0.0) return 0.0;
  // n and r² are the parabolas through their origin, middle and end values;
  // their product, of degree 4, is integrated exactly by 3-point Gauss.
  const auto parabole = [](const std::array<double, 3>& v, double x) {
    return v[0] * (1 - x) * (1 - 2 * x) + 4 * v[1] * x * (1 - x) + v[2] * x * (2 * x - 1);
  };
  const double h = std::sqrt(0.6) / 2;
  const double xg[3] = {0.5 - h, 0.5, 0.5 + h}, wg[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
  double somme = 0.0;
  for (int g = 0; g < 3; ++g) somme += wg[g] * parabole({Ns, Nm, Ne}, xg[g]) * parabole(r2, xg[g]);
  return somme / L;
}

double LOC_CALCULER_L(int I, int& ier, VUES::VueK KB, VUES::VueV WB) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  ier = 0;
  std::array<int, 2> g{0, 0};
  int e = 0;
  Q::QOR_G4_BAR_LIRE_NOEUDS(I, g, e, KB);
  if (e != 0 || g[0] == 0 || g[1] == 0) {
    ier = Q::NOY_BARRE_SANS_NOEUD;
    return 0.0;
  }
  const std::size_t dim = std::size_t(Q::QRN_DIM_PB(KB));
  std::array<double, 6> exc{};
  std::array<double, 3> x1{}, x2{};
  Q::QOR_G4_BAR_LIRE_TAB_EXC(I, std::span<double>(exc.data(), 2 * dim), e, KB, WB);
  Q::QRN_DEF_LECT_NOEUDS(0, g[0], std::span<double>(x1.data(), dim), WB, KB, e);
  Q::QRN_DEF_LECT_NOEUDS(0, g[1], std::span<double>(x2.data(), dim), WB, KB, e);
  double L2 = 0.0;
  for (std::size_t d = 0; d < dim; ++d) {
    const double v = x2[d] + exc[dim + d] - x1[d] - exc[d];
    L2 += v * v;
  }
  const double L = std::sqrt(L2);
  if (L < 1e-14) ier = Q::NOY_BARRE_LONGUEUR_NULLE;
  return L;
}

void DZR_CALCUL_RIGIDITE_GEOMETRIQUE(std::span<const int> LST_NUM_EXT_BAR, DZC_RIGIDITE_GEOM_MOD::RIGIDITE_G& store,
                                     const VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR* LST_BAR_MAT, bool& OK,
                                     VUES::VueV WB, VUES::VueK KB, int& CODE) {
  OK = true;
  CODE = 0;
  const int type = QRN_NOYAU_COMPATIBILITE::QRN_TYPE_PB(KB), ndl = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB);
  const int n2 = 2 * ndl;
  std::array<double, 144> mat{};
  DZC_RIGIDITE_GEOM_MOD::BAR_KG travail;
  for (int I = 1; I <= QRN_NOYAU_COMPATIBILITE::QRN_NB_BARRES_MAX(KB); ++I) {
    if (!QRN_NOYAU_COMPATIBILITE::QRN_BARRE_EST_ACTIVE(I, KB)) continue;
    if (LST_BAR_MAT != nullptr) {
      VEG_BAR_MAT_MOD::ParamBarMat p;
      VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_LIRE_PARAM(*LST_BAR_MAT, I, p, CODE);
      if (CODE != 0) return;
      if (!p.DEFINI) {
        OK = false;
        CODE = std::size_t(I) <= LST_NUM_EXT_BAR.size() ? LST_NUM_EXT_BAR[std::size_t(I - 1)] : I;
        return;
      }
    }
    const double L = LOC_CALCULER_L(I, CODE, KB, WB);
    if (CODE != 0) return;
    for (int a = 1; a <= n2; ++a)
      for (int b = a; b <= n2; ++b) {
        const double t = LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(DZR_INDICE_ESPACE(a, ndl, type),
                                                         DZR_INDICE_ESPACE(b, ndl, type), L, 1.0, 1.0, 1.0, type);
        mat[std::size_t((b - 1) * n2 + a - 1)] = mat[std::size_t((a - 1) * n2 + b - 1)] = t;
      }
    if (type == QOR_TYPE_PB::PB_ESPACE) {
      // The twist: θx at the origin (4) and at the end (10).
      const double t = LOC_RIGIDITE_GEOMETRIQUE_TORSION(L, DZR_RAYON_GIRATION_POLAIRE(I, KB, WB), 1.0, 1.0, 1.0);
      mat[3 * 12 + 3] = mat[9 * 12 + 9] = t;
      mat[9 * 12 + 3] = mat[3 * 12 + 9] = -t;
    }
    DZC_RIGIDITE_GEOM_MOD::DZC_RIGIDITE_GEOM_FIXER_BAR_KG(travail, I, std::span<const double>(mat.data(), std::size_t(n2 * n2)), n2);
    if (DZC_RIGIDITE_GEOM_MOD::DZC_RECHERCH_NUM_BAR_KG(store, I) != 0)
      DZC_RIGIDITE_GEOM_MOD::DZC_RIGIDITE_GEOM_MODIFIER_BAR_KG_AU_RIGIDITE_G(store, travail, I);
    else if (!DZC_RIGIDITE_GEOM_MOD::DZC_RIGIDITE_GEOM_AJOUTER_BAR_KG_AU_RIGIDITE_G(store, travail))
      CODE = QRN_NOYAU_COMPATIBILITE::NOY_MEMOIRE;  // a bar left out would buckle unseen: stop
    if (CODE != 0) return;
  }
}

void SourceRigiditeGeomDZ::calculer(std::span<const int> LST_NUM_EXT_BAR, bool& ok, int& ier, VUES::VueK KB,
                                    VUES::VueV WB) {
  DZR_CALCUL_RIGIDITE_GEOMETRIQUE(LST_NUM_EXT_BAR, store_, lst_bar_mat_, ok, WB, KB, ier);
}

int SourceRigiditeGeomDZ::lire(int barre, int n, std::span<double> mat) const {
  int absent = 0;
  DZC_RIGIDITE_GEOM_MOD::DZC_RIGIDITE_GEOM_LIRE_PARAM_BAR_KG(store_, barre, absent, mat, n);
  return absent;
}

}  // namespace DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD
