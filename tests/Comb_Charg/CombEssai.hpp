// Fixtures of the combination tests: a base open in a private directory,
// results records built by hand and stored, term lists built as the command
// builds them, and the records read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../Resu/ResuBase.hpp"
#include "Comb_Charg/QOR_COMB_CHARG_MAIN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace essai_comb {

namespace R = QOR_RESU_RESULTATS;

// One study section: its abscissa, the positions it stores (value codes,
// increasing) and its values (one per position, or the minima then the
// maxima for a record with two values per component).
struct SectionEssai {
  double xe = 0;
  std::vector<int> positions;
  std::vector<double> valeurs;
};
struct BarreEssai {
  std::int32_t num = 0;
  bool actif = true;
  bool avec_res = true;
  std::vector<SectionEssai> sections;
};
// A results record by hand: nodes and supports with their value columns
// (NDL or 2 NDL values each, one after the other), bars, generalised
// stresses (number, title), the ninth prologue word.
struct CasEssai {
  int type_pb = 210;
  int n_min_max = 1;
  std::vector<std::int32_t> noeuds;
  std::vector<double> depla;
  std::vector<std::int32_t> appuis;
  std::vector<double> reacs;
  std::vector<std::int32_t> neds_int;
  std::vector<BarreEssai> barres;
  std::vector<std::pair<std::int32_t, std::string>> contr_g;
  std::int32_t p9 = 0;
  bool depla_noeuds = true;
};

inline R::RESU_STR construire(const CasEssai& c) {
  R::RESU_STR r;
  int ier = -1;
  R::RESU_NOUVEAU(c.type_pb, c.n_min_max, int(c.noeuds.size()), int(c.appuis.size()), int(c.barres.size()), r, ier);
  EXPECT_EQ(ier, 0);
  r.NUMS_EXT_NEDS = c.noeuds;
  for (std::size_t i = 0; i < c.noeuds.size(); ++i) r.ACTIF_NEDS[i] = c.noeuds[i] > 0;
  r.DEPLA_NEDS = c.depla;
  r.NUMS_EXT_APPS = c.appuis;
  for (std::size_t i = 0; i < c.appuis.size(); ++i) r.ACTIF_APPS[i] = c.appuis[i] > 0;
  r.REACS_APPS = c.reacs;
  if (!c.neds_int.empty()) r.NEDS_INT_APPS = c.neds_int;
  std::vector<R::CONTR_G_STR> table(c.contr_g.size());
  for (std::size_t k = 0; k < c.contr_g.size(); ++k)
    R::RESU_FIXER_CONTR_G(c.contr_g[k].first, c.contr_g[k].second, table[k]);
  R::RESU_FIXER_TAB_CONTR_G(table, r);
  const int nb_codes = c.type_pb == 310 ? 20 : 10;
  const std::int32_t n30 = R::RESU_NBRE_TABS_30(nb_codes + std::int32_t(c.contr_g.size()));
  for (std::size_t i = 0; i < c.barres.size(); ++i) {
    const BarreEssai& b = c.barres[i];
    r.NUMS_EXT_BARS[i] = b.num;
    r.ACTIF_BARS[i] = b.actif;
    if (!b.avec_res) continue;
    R::RESU_ALLOC_RES_BAR(r, std::int32_t(i + 1), std::int32_t(b.sections.size()));
    r.NUMS_EXT_BARS[i] = b.num;
    for (std::size_t k = 0; k < b.sections.size(); ++k) {
      const SectionEssai& s = b.sections[k];
      R::RESU_POINTER_SE(r, std::int32_t(k + 1));
      R::RESU_ALLOC_RES_SE(r, s.xe, std::int32_t(s.positions.size()), n30);
      std::vector<bool> ok(std::size_t(nb_codes) + c.contr_g.size(), false);
      for (int p : s.positions) ok[std::size_t(p - 1)] = true;
      R::VuesSection v = R::RESU_POINTEURS_RES_SE(r);
      R::RESU_CODAGE_SE(ok, v.codage);
      EXPECT_EQ(s.valeurs.size(), v.toutes.size());
      std::copy(s.valeurs.begin(), s.valeurs.end(), v.toutes.begin());
    }
  }
  R::RESU_MAJ_PROLOGUE(r, n30, c.depla_noeuds);
  r.PROLOGUE[8] = c.p9;
  return r;
}

// A small case: one node with the values v, one bar with a section storing
// N = v[0] (plane frame and grid) or nothing (space frame).
inline CasEssai cas_valeur(int type_pb, std::vector<double> v) {
  CasEssai c;
  c.type_pb = type_pb;
  c.noeuds = {1};
  c.depla = v;
  c.barres = {BarreEssai{1, true, true, {SectionEssai{0.0, {1}, {v[0]}}}}};
  return c;
}

inline void stocker(int genre, std::int32_t numero, const CasEssai& c) {
  R::RESU_STR r = construire(c);
  int ier = -1;
  R::RESU_ECRIRE_BD(genre, numero, r, ier);
  ASSERT_EQ(ier, 0) << "kind " << genre << " case " << numero;
}

inline R::RESU_STR relire(int genre, std::int32_t numero) {
  R::RESU_STR r;
  int ier = -1;
  R::RESU_LIRE_BD(genre, numero, r, ier);
  EXPECT_EQ(ier, 0) << "kind " << genre << " case " << numero;
  return r;
}

// A term list as the command lays it out: kind, link, factor position,
// count (-1 every case), the numbers; the factors in their own array.
struct Liste {
  std::vector<std::int32_t> fmt;
  std::vector<double> cf;
  Liste& terme(int genre, std::vector<std::int32_t> cas, std::vector<double> facteurs) {
    const std::int32_t p = std::int32_t(fmt.size()) + 1;
    const std::int32_t n = cas.empty() ? -1 : std::int32_t(cas.size());
    fmt.insert(fmt.end(), {genre, 0, std::int32_t(cf.size()) + 1, n});
    fmt.insert(fmt.end(), cas.begin(), cas.end());
    fmt[std::size_t(p)] = std::int32_t(fmt.size()) + 1;  // word 2: the next term
    cf.insert(cf.end(), facteurs.begin(), facteurs.end());
    return *this;
  }
  Liste& fin() {
    fmt.push_back(QOR_COMB_CHARG_MAIN_MOD::FMT_FIN);
    return *this;
  }
};

// Runs the engine; returns its status.
inline int combiner(int mode, std::int32_t numero, const Liste& l, std::array<std::int32_t, 3> options = {0, 0, 0},
                    const std::string& titre = "") {
  int ier = -1;
  QOR_COMB_CHARG_MAIN_MOD::QOR_COMBINAISONS_CHARGE(mode, numero, options, l.fmt, l.cf, titre, ier);
  return ier;
}

inline int compter(const std::string& texte, const std::string& motif) {
  int n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

class CombBase : public qor_test_resu::ResuBase {
 protected:
  void SetUp() override {
    ResuBase::SetUp();
    QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_NORMAL);
    QORERR_MOD::QORERR_FIXER_LIGNE(0);
  }
};

// Values of section k of bar i (all of them).
inline std::vector<double> valeurs(const R::RESU_STR& r, int i, int k) {
  const auto& s = r.TAB_RESULTATS_BARS.at(std::size_t(i - 1)).TAB_RESULTATS_SE.at(std::size_t(k - 1));
  return std::vector<double>(s.VALS_BD_SE.begin(), s.VALS_BD_SE.begin() + s.N_POS_BD);
}
inline std::int32_t codage(const R::RESU_STR& r, int i, int k) {
  return r.TAB_RESULTATS_BARS.at(std::size_t(i - 1)).TAB_RESULTATS_SE.at(std::size_t(k - 1)).CODAGE_SE->at(0);
}

}  // namespace essai_comb
