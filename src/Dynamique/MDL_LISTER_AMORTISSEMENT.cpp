// MDL_LISTER_AMORTISSEMENT: the damping listing (see the header).
#include "Dynamique/MDL_LISTER_AMORTISSEMENT.hpp"

#include <string>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
namespace E = MD1_AMORT_NRJ_MOD;
using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

struct Page : GST_GESTION_EDITION::PageListing {
  // (5X, A40, 1X, I3) and (5X, A40, 1X, G12.5, 1X, A) lines.
  void entier(const char* texte, int v) const { ecrire(FMT_X(5) + FMT_A(texte, 40) + FMT_X(1) + FMT_I(v, 3)); }
  void reel(const char* texte, int w, double v, const char* unite_v) const {
    ecrire(FMT_X(5) + FMT_A(texte, w) + FMT_X(1) + FMT_G(v, 12, 5) + FMT_X(1) + FMT_A(unite_v, 2));
  }
};

// One definition, read and found.
void LOC_DEFINITION(const Page& P, std::int32_t numero, const A::AMORTISSEMENT_STR& a) {
  const A::ParamAmort p = A::MP1_AMORTISSEMENT_LIRE_PARAM(a);
  const double pond = *p.PONDERATION, taux = *p.KSI_TOUS_MODES * pond * 100.0;
  P.reserver(2);
  P.ecrire(FMT_X(1) + FMT_A("* Numero Amortissement :", 25) + FMT_X(1) + FMT_I(numero, 5));
  P.blanc();
  P.reserver(3);
  P.ecrire(FMT_X(5) + FMT_A(".ponderation :", 15) + FMT_X(1) + FMT_G(pond, 12, 5));
  P.blanc();
  if (*p.OK_NRJ) {
    P.reserver(2);
    P.ecrire(FMT_X(5) + ".fraction d amortissement (calcul energie) :" + FMT_X(1) + FMT_G(taux, 12, 5) + FMT_X(1) +
             FMT_A("%", 2));
    P.blanc();
  } else {
    P.reserver(5);
    P.ecrire(FMT_X(5) + FMT_A(".alpha * [M] :", 15) + FMT_X(1) + FMT_G(*p.ALPHA_M, 12, 5));
    P.ecrire(FMT_X(5) + FMT_A(".beta  * [K] :", 15) + FMT_X(1) + FMT_G(*p.BETA_K, 12, 5));
    P.blanc();
    P.ecrire(FMT_X(5) + ".fraction d amortissement tous modes       :" + FMT_X(1) + FMT_G(taux, 12, 5) + FMT_X(1) +
             FMT_A("%", 2));
    P.blanc();
  }
  const auto lignes = A::MP1_AMORTISSEMENT_LIRE_TAB_T_KSI(a);
  P.reserver(3);
  P.entier("Nombre de modes amortis directement   :", int(lignes.size()));
  P.blanc();
  for (const A::T_KSI_STR& r : lignes) {
    P.reserver(3);
    P.entier(".numero mode amorti                :", r.NUM_MODE);
    P.reel(".fraction d amortissement du mode  :", 40, r.KSI * 100.0, "%");
    P.blanc();
  }
  P.reserver(1);
  P.blanc();
}

}  // namespace

void MDL_LISTER_AMORTISSEMENT(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA,
                              int& ier) {
  const Page P{unite, KA, CAR};
  int six = 6;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, six);
  P.reserver(4);
  P.ecrire(FMT_X(1) + "--- AMORTISSEMENTS DYNAMIQUES ---");
  std::vector<std::int32_t> numeros;
  A::MP1_LISTER_EN_BD(numeros, ier);
  if (ier != 0) return;
  P.blanc();
  P.ecrire(FMT_X(1) + "Nombre de definition d amortissement :" + FMT_I(std::int64_t(numeros.size()), 5));
  P.blanc();
  if (numeros.empty()) return;
  if (!liste.empty()) {
    numeros.clear();
    for (double v : liste) {
      std::int32_t n = 0;
      if (DEC_MOD::DEC_ENTIER(v, n, "amortissement")) numeros.push_back(n);
    }
  }
  for (std::int32_t n : numeros) {
    A::AMORTISSEMENT_STR a;
    bool trouve = false;
    A::MP1_AMORTISSEMENT_LIRE_EN_BD(a, n, trouve, ier);
    if (ier != 0) return;
    if (trouve) LOC_DEFINITION(P, n, a);
  }
  E::AMORT_NRJ_STR e;
  bool existe = false;
  E::MD1_AMORT_NRJ_LIRE_EN_BD(e, existe, ier);
  if (ier != 0 || !existe || !E::MD1_AMORT_NRJ_LIRE_PARAM(e)) return;
  P.reserver(2);
  P.ecrire(FMT_X(1) +
           "* Amortissement modal moyen calcule a partir de l energie de deformation des structures amorties");
  P.blanc();
  for (std::int32_t m = 1; m <= E::MD1_AMORT_NRJ_NB_MODE(e); ++m) {
    P.reserver(3);
    P.entier(".numero                    du mode :", m);
    P.ecrire(FMT_X(5) + FMT_A(".periode                   du mode :", 40) + FMT_X(1) + FMT_G(E::MD1_T_MODE(e, m), 12, 5) +
             FMT_X(1) + FMT_A("sec", 3));
    P.reel(".fraction d amortissement  du mode :", 40, E::MD1_KSI_NRJ_MODE(e, m) * 100.0, "%");
    P.blanc();
  }
}
