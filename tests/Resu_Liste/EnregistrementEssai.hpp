// Results records made field by field for the listing tests (envelopes,
// generalised stresses, sections holding some values only), stored in the
// base under their kind and number.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace essai_liste {

namespace RR = QOR_RESU_RESULTATS;

struct NoeudEssai {
  std::int32_t numero;
  bool actif;
  std::vector<double> valeurs;  // NDL values, or NDL minima then NDL maxima
};
struct AppuiEssai {
  std::int32_t numero;
  bool actif;
  std::int32_t noeud;  // index of its node among the record's nodes
  std::vector<double> valeurs;
};
struct SectionEssai {
  double x;
  std::vector<int> codes;     // value codes held, increasing
  std::vector<double> mins;   // one value per code (the plain values)
  std::vector<double> maxs;   // the maxima of an envelope
};
struct BarreEssai {
  std::int32_t numero;
  bool actif;
  bool avec_res;
  std::vector<SectionEssai> sections;
};
struct ContrGEssai {
  std::int32_t numero;
  std::string titre;
};

struct Enregistrement {
  int type_pb = 210;
  std::vector<NoeudEssai> noeuds;
  std::vector<AppuiEssai> appuis;
  std::vector<BarreEssai> barres;
  std::vector<ContrGEssai> contrg;
  std::string titre;
  int concomitance = 0;          // prologue word 9
  bool deplacements = true;      // the node displacements are stored

  // Stores the record as case `numero` of kind `genre`.
  void stocker(int genre, std::int32_t numero) const {
    const int nmm = RR::RESU_CLASSE_TYPE(genre);
    RR::RESU_STR r;
    int ier = -1;
    RR::RESU_NOUVEAU(type_pb, nmm, int(noeuds.size()), int(appuis.size()), int(barres.size()), r, ier);
    ASSERT_EQ(ier, 0);
    const int nc = RR::RESU_NC(r);
    auto v = RR::RESU_POINTEURS_GENERAUX(r);
    for (size_t j = 0; j < noeuds.size(); ++j) {
      v.nums_ext_neds[j] = noeuds[j].numero;
      (*v.actif_neds)[j] = noeuds[j].actif;
      for (int i = 1; i <= nc && size_t(i) <= noeuds[j].valeurs.size(); ++i)
        v.depla_neds(i, int(j + 1)) = noeuds[j].valeurs[size_t(i - 1)];
    }
    for (size_t j = 0; j < appuis.size(); ++j) {
      v.nums_ext_apps[j] = appuis[j].numero;
      (*v.actif_apps)[j] = appuis[j].actif;
      v.neds_int_apps[j] = appuis[j].noeud;
      for (int i = 1; i <= nc && size_t(i) <= appuis[j].valeurs.size(); ++i)
        v.reacs_apps(i, int(j + 1)) = appuis[j].valeurs[size_t(i - 1)];
    }
    std::vector<RR::CONTR_G_STR> cg(contrg.size());
    for (size_t k = 0; k < contrg.size(); ++k)
      RR::RESU_FIXER_CONTR_G(contrg[k].numero, std::vector<char>(contrg[k].titre.begin(), contrg[k].titre.end()), cg[k]);
    RR::RESU_FIXER_TAB_CONTR_G(cg, r);
    const int ncodes = (type_pb == 310 ? 20 : 10) + int(contrg.size());
    const int n30 = RR::RESU_NBRE_TABS_30(ncodes);
    for (size_t j = 0; j < barres.size(); ++j) {
      v.nums_ext_bars[j] = barres[j].numero;
      (*v.actif_bars)[j] = barres[j].actif;
      if (!barres[j].avec_res) continue;
      RR::RESU_ALLOC_RES_BAR(r, int(j + 1), int(barres[j].sections.size()));
      v.nums_ext_bars[j] = barres[j].numero;
      for (size_t k = 0; k < barres[j].sections.size(); ++k) {
        const SectionEssai& s = barres[j].sections[k];
        RR::RESU_POINTER_SE(r, int(k + 1));
        RR::RESU_ALLOC_RES_SE(r, s.x, int(s.codes.size()), n30);
        auto vs = RR::RESU_POINTEURS_RES_SE(r);
        std::vector<bool> presents(size_t(ncodes), false);
        for (int c : s.codes) presents[size_t(c - 1)] = true;
        RR::RESU_CODAGE_SE(presents, vs.codage);
        for (size_t m = 0; m < s.codes.size(); ++m) {
          vs.premier[m] = s.mins[m];
          if (nmm == 2) vs.second[m] = s.maxs[m];
        }
      }
    }
    RR::RESU_FIXER_TITRE(std::vector<char>(titre.begin(), titre.end()), r);
    RR::RESU_MAJ_PROLOGUE(r, n30, deplacements, concomitance % 10, (concomitance / 10) % 10, concomitance / 100);
    RR::RESU_ECRIRE_BD(genre, numero, r, ier);
    ASSERT_EQ(ier, 0);
    RR::RESU_VIDER(r);
  }
};

}  // namespace essai_liste
