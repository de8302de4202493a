// The entries of the materials, with the answers they give while their
// owners are not in the program.
#include "Materiau/MAT_VOISINS_MOD.hpp"

#include <tuple>

#include "Edition/QORERR_MOD.hpp"

namespace MAT_VOISINS_MOD {

namespace {

constexpr const char* RETRAIT = "calcul du retrait final";
constexpr const char* RELAXATION = "relaxation des armatures en temps equivalent";
constexpr const char* ETUVAGE = "traitement thermique du beton";

void LOC_ETUVAGE_ABSENT(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR&, double& resultat) {
  int ier = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE(ETUVAGE, ier, true);
  resultat = 0.0;
}

Voisins LOC_ABSENTS() {
  return Voisins{
      {RETRAIT,
       [](const MAT_MATERIAU_MOD::MAT_MATERIAU_STR&, std::int32_t, double, double, double, double, std::int32_t,
          double&, double, double, double, double, double, double&, int& ier) {
         QORERR_MOD::QOR_NON_DISPONIBLE(RETRAIT, ier, true);
       }},
      {RETRAIT,
       [](double, double& kh) {
         int ier = 0;
         QORERR_MOD::QOR_NON_DISPONIBLE(RETRAIT, ier, true);
         kh = 0.0;
       }},
      {RELAXATION,
       [] {
         int ier = 0;
         QORERR_MOD::QOR_NON_DISPONIBLE(RELAXATION, ier, true);
       }},
      {ETUVAGE, LOC_ETUVAGE_ABSENT},
      {ETUVAGE, LOC_ETUVAGE_ABSENT},
  };
}

auto LOC_ENTREES(Voisins& v) {
  return std::tie(v.FB1_CALCUL_DEFORMRETRAIT, v.FB1_KH, v.PREC_FIXER_RELAX_TPS_EQ, v.FB2_D_THETAMAX_M_THETA0,
                  v.FB2_TPA_EQ_THERM);
}

}  // namespace

Voisins& VOISINS() {
  static Voisins v = LOC_ABSENTS();
  return v;
}

void MAT_VOISINS_DESINSTALLER() { QOR_ENTREE_MOD::DESINSTALLER_TOUT(LOC_ENTREES(VOISINS())); }

// A record without a heat-treatment cycle needs no owner: no rise, no plateau.
double MAT_D_THETAMAX(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r) {
  double d = 0.0;
  if (!r.TAB_TPI_THETAI || r.TAB_TPI_THETAI->size() < 2) return d;
  VOISINS().FB2_D_THETAMAX_M_THETA0(r, d);
  return d;
}

double MAT_TPA(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r) {
  double d = 0.0;
  if (!r.TAB_TPI_THETAI || r.TAB_TPI_THETAI->size() < 2) return d;
  VOISINS().FB2_TPA_EQ_THERM(r, d);
  return d;
}

std::vector<const char*> MAT_VOISINS_ABSENTS() { return QOR_ENTREE_MOD::ENTREES_ABSENTES(LOC_ENTREES(VOISINS())); }

}  // namespace MAT_VOISINS_MOD
