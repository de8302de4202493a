// MDL_LISTER_SPECTRE: the spectrum and accelerogram listings (see the header).
#include "Dynamique/MDL_LISTER_SPECTRE.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

using FMT_FORTRAN_MOD::FMT_A;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;
using FMT_FORTRAN_MOD::FMT_X;

// At most this many numbers are taken from a store.
constexpr std::int32_t LST_CAPACITE = 1000;

struct Page : GST_GESTION_EDITION::PageListing {
  // (2X, A15, 1X, G12.5 [, 1X, A3])
  void parametre(const char* texte, double v, const char* u = nullptr) const {
    ecrire(FMT_X(2) + FMT_A(texte, 15) + FMT_X(1) + FMT_G(v, 12, 5) + (u ? FMT_X(1) + FMT_A(u, 3) : std::string{}));
  }
  // (2X, A10, 1X, G12.5, 1X, A15, 1X, D G12.5)
  void ligne(const char* texte, double x, const std::array<double, 3>& acc) const {
    std::string l = FMT_X(2) + FMT_A(texte, 10) + FMT_X(1) + FMT_G(x, 12, 5) + FMT_X(1) + FMT_A("acceleration", 15) +
                    FMT_X(1);
    const int d = MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
    for (int k = 0; k < d; ++k) l += FMT_G(acc[std::size_t(k)], 12, 5);
    reserver(1);
    ecrire(l);
  }
  void entete(const char* texte, std::int32_t numero) const {
    reserver(1);
    ecrire(FMT_X(1) + FMT_A(texte, 25) + FMT_X(1) + FMT_I(numero, 5));
  }
};

// The frame of both listings: title, the stored numbers, the ones to list,
// each object printed by `objet` (false: not stored).
void LST_CADRE(const Page& P, const char* titre, std::span<const double> liste,
               const std::function<void(std::vector<std::int32_t>&, int&)>& chercher,
               const std::function<void(std::int32_t, int&)>& objet, int& ier) {
  ier = 0;
  int six = 6;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, six);
  P.reserver(2);
  P.ecrire(FMT_X(1) + titre);
  P.blanc();
  std::vector<std::int32_t> numeros;
  chercher(numeros, ier);
  if (ier != 0 || numeros.empty()) return;
  if (!liste.empty()) {
    numeros.clear();
    for (double v : liste) {
      std::int32_t n = 0;
      if (DEC_MOD::DEC_ENTIER(v, n, "spectre")) numeros.push_back(n);
    }
  }
  for (std::int32_t n : numeros) {
    objet(n, ier);
    if (ier != 0) return;
  }
}

}  // namespace

void MDL_LISTER_SPECTRE(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  namespace S = SP1_SPECTRE_MOD;
  const Page P{unite, KA, CAR};
  LST_CADRE(
      P, "--- SPECTRE ACCELERATION ---", liste,
      [](std::vector<std::int32_t>& n, int& e) {
        std::int32_t nb = 0;
        S::SP1_RECHERCHE_EN_BD(LST_CAPACITE, nb, n, e);
      },
      [&P](std::int32_t n, int& e) {
        S::SPECTRE_STR s;
        bool trouve = false;
        S::SP1_SPECTRE_LIRE_EN_BD(s, n, trouve, e);
        if (e != 0 || !trouve) return;
        const S::ParamSpectre p = S::SP1_SPECTRE_LIRE_PARAM(s);
        P.entete("* Numero Spectre :", n);
        P.reserver(5);
        P.blanc();
        P.parametre(".ponderation :", p.PONDERATION.value_or(1.0));
        P.parametre(".angle beta  :", p.ANGLE_BETA.value_or(0.0), "rad");
        P.blanc();
        P.blanc();
        for (std::int32_t i = 1; i <= S::SP1_SPECTRE_NB_PERIODE(s); ++i) {
          std::array<double, 3> acc{};
          double t = 0.0;
          S::SP1_SPECTRE_LIRE_PARAM_T_ACC(s, i, acc, t);
          P.ligne(".periode :", t, acc);
        }
        P.reserver(1);
        P.blanc();
      },
      ier);
}

void MDL_LISTER_HISTO(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier) {
  namespace M = MP3_ACCELEROGRAM_MOD;
  const Page P{unite, KA, CAR};
  LST_CADRE(
      P, "--- HISTOGRAMME ---", liste,
      [](std::vector<std::int32_t>& n, int& e) {
        std::int32_t nb = 0;
        n.assign(std::size_t(LST_CAPACITE), 0);
        M::MP3_RECHERCHE_EN_BD(nb, n, e);
        n.resize(std::size_t(std::clamp(nb, 0, LST_CAPACITE)));
      },
      [&P](std::int32_t n, int& e) {
        M::ACCELEROGRAM_STR a;
        bool existe = false;
        M::MP3_ACCELEROGRAM_LIRE_EN_BD(a, n, existe, e);
        if (e != 0 || !existe) return;
        P.entete("* Numero Historique :", n);
        P.reserver(5);
        P.blanc();
        P.parametre(".ponderation :", a.PONDERATION);
        P.parametre(".angle beta  :", a.ANGLE_BETA, "rad");
        P.parametre(".pas temps   :", M::MP3_ACCELEROGRAM_PAS_TEMPS(a), "sec");
        P.blanc();
        P.blanc();
        for (int i = 1; i <= M::MP3_ACCELEROGRAM_NB_PAS_TEMPS(a); ++i) {
          double t = 0.0;
          std::array<double, 3> acc{};
          M::MP3_ACCELEROGRAM_LIRE_TAB_T_ACC(a, i, t, acc);
          P.ligne("temps :", t, acc);
        }
        P.reserver(1);
        P.blanc();
      },
      ier);
}
