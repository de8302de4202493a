// Generalised stresses added to stored results records.
//
// The record is read whole, worked on in memory and written back: every
// definition of the call is computed on it before the one write. A
// section's values follow its present positions in order, so a value for a
// position not yet present is inserted at its rank (the present positions
// before it), the later values moving up, and its bit is set.
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "BD/QOR_LST_CODES_MOD.hpp"
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_BD_CALCUL_CTRG_MOD {

namespace {

namespace G = QOR_CTRG_CONTR_GEN_MOD;
namespace R = QOR_RESU_RESULTATS;

// Sub-codes of message 2023.
enum SousCode : int { MSG_BD = 1, MSG_MEMOIRE = 2, MSG_CTRG_ABSENTE = 3, MSG_CAS_ABSENT = 4, MSG_LONGUEUR = 5 };
// Table of combined generalised stresses of a spectrum: (bar, rank of the
// definition in the call's list, end 1 or 2).
constexpr int SPEC_TAB_CTRG = 106;

void LOC_MESSAGE(int sous_code, std::int32_t numero, int code = 0) {
  QORERR_MOD::QORERR_SIGNALER(2023, sous_code, code != 0 ? code : numero);
}

// A definition of the call: its number and record.
struct Definition {
  std::int32_t numero = 0;
  G::CONT_GEN_STR r;
};

// The definitions to compute. False after message 2023/1 when the stored
// ones cannot be listed or one cannot be read.
bool LOC_DEFINITIONS(std::int32_t nb_comb_eff, std::span<const std::int32_t> lst, std::vector<Definition>& defs) {
  std::vector<std::int32_t> numeros;
  int ier = 0;
  if (nb_comb_eff < 0) {
    std::int32_t nb = 0;
    G::QOR_CTRG_RECHERCHE_EN_BD(nb, {}, ier);
    if (ier == 0 && nb > 0) {
      numeros.assign(std::size_t(nb), 0);
      G::QOR_CTRG_RECHERCHE_EN_BD(nb, numeros, ier);
    }
  } else {
    numeros.assign(lst.begin(), lst.begin() + std::min<std::size_t>(std::size_t(nb_comb_eff), lst.size()));
  }
  if (ier != 0) {
    LOC_MESSAGE(MSG_BD, 0);
    return false;
  }
  for (const std::int32_t n : numeros) {
    Definition d{n, {}};
    bool existe = false;
    G::QOR_CTRG_LIRE_EN_BD(d.r, n, existe, ier);
    if (ier != 0) {
      LOC_MESSAGE(MSG_BD, 0);
      return false;
    }
    if (!existe) {
      LOC_MESSAGE(MSG_CTRG_ABSENTE, n);
      continue;
    }
    defs.push_back(std::move(d));
  }
  return true;
}

// Whether position p (1-based) is present in the coding words.
bool LOC_PRESENTE(std::span<const std::int32_t> codage, std::int32_t p) {
  const std::int32_t w = R::RESU_NBRE_TABS_30(p);
  if (std::size_t(w) > codage.size()) return false;
  return (codage[std::size_t(w - 1)] & R::RESU_IBIN2[std::size_t(p - R::RESU_NBRE_POS_30(w) - 1)]) != 0;
}

// Present positions among 1..p.
std::int32_t LOC_RANG(std::span<const std::int32_t> codage, std::int32_t p) {
  std::int32_t r = 0;
  for (std::int32_t q = 1; q <= p; ++q) r += LOC_PRESENTE(codage, q) ? 1 : 0;
  return r;
}

// Stores value v at position p of a plain section (replaced in place when
// present, inserted at its rank otherwise).
void LOC_STOCKER(R::RESU_SE_STR& se, std::int32_t p, double v) {
  auto& codage = *se.CODAGE_SE;
  if (LOC_PRESENTE(codage, p)) {
    se.VALS_BD_SE[std::size_t(LOC_RANG(codage, p) - 1)] = v;
    return;
  }
  const std::int32_t r = LOC_RANG(codage, p);  // present positions before p
  se.VALS_BD_SE.resize(std::size_t(se.N_POS_BD));
  se.VALS_BD_SE.insert(se.VALS_BD_SE.begin() + r, v);
  ++se.N_POS_BD;
  const std::int32_t w = R::RESU_NBRE_TABS_30(p);
  codage[std::size_t(w - 1)] |= R::RESU_IBIN2[std::size_t(p - R::RESU_NBRE_POS_30(w) - 1)];
}

// The efforts of a section (0 for a component not stored); false when the
// first effort is absent: the section holds no efforts.
bool LOC_EFFORTS(const R::RESU_SE_STR& se, std::int32_t ndl, std::span<double> eff) {
  const auto& codage = *se.CODAGE_SE;
  if (!LOC_PRESENTE(codage, 1)) return false;
  std::int32_t r = 0;
  for (std::int32_t m = 1; m <= ndl; ++m) {
    eff[std::size_t(m - 1)] = 0.0;
    if (LOC_PRESENTE(codage, m)) eff[std::size_t(m - 1)] = se.VALS_BD_SE[std::size_t(r++)];
  }
  return true;
}

// Every section of the record's bars with results gets n30 coding words
// (added words 0).
void LOC_ELARGIR_CODAGE(R::RESU_STR& r, std::int32_t n30) {
  for (auto& b : r.TAB_RESULTATS_BARS) {
    if (!b.AVEC_RES) continue;
    for (auto& se : b.TAB_RESULTATS_SE) {
      if (!se.CODAGE_SE) se.CODAGE_SE.emplace();
      if (se.CODAGE_SE->size() < std::size_t(n30)) se.CODAGE_SE->resize(std::size_t(n30), 0);
    }
  }
}

// The combined table of a spectrum case; false (the call ends) on a failed
// read, trouve false when the spectrum has none.
bool LOC_TABLE_SPECTRE(std::int32_t cas, BD_VOISINS_RESULTATS_MOD::Table3& t, bool& trouve) {
  int ier = 0;
  BD_VOISINS_RESULTATS_MOD::VOISINS().SPEC_TABSPEC_COMB_LIRE(cas, SPEC_TAB_CTRG, t, trouve, ier);
  if (ier != 0 && ier != QORERR_MOD::QORERR_NON_DISPONIBLE) LOC_MESSAGE(MSG_BD, 0);
  return ier == 0;
}

// Context of one case.
struct Cas {
  int type = 0;
  std::int32_t numero = 0;
  std::int32_t ndl = 0, npos_fix = 0;
  const BD_VOISINS_RESULTATS_MOD::Table3* spectre = nullptr;
  VUES::VueV WB;
  VUES::VueK KB;
};

// Definition d (rank i in the call's list) at index j of the record: its
// value at every section of every bar it covers.
void LOC_CALCULER(const Cas& c, const Definition& d, std::int32_t i, std::int32_t j, R::RESU_STR& r) {
  const std::int32_t p = c.npos_fix + j;
  std::int32_t nb_def = 0;
  G::QOR_CTRG_LIRE_PARAM(d.r, nullptr, &nb_def);
  const std::int32_t nb = std::min<std::int32_t>(std::int32_t(r.TAB_RESULTATS_BARS.size()), nb_def);
  std::array<double, 7> C{}, eff{};
  const std::span<double> Cn(C.data(), std::size_t(c.ndl + 1)), effn(eff.data(), std::size_t(c.ndl));
  for (std::int32_t b = 1; b <= nb; ++b) {
    const std::int32_t t = G::QOR_CTRG_TYP_CONTRG(d.r, b);
    auto& bar = r.TAB_RESULTATS_BARS[std::size_t(b - 1)];
    if (t == 0 || !bar.AVEC_RES) continue;
    std::vector<double> coeffs(std::size_t(G::QOR_CTRG_NB_COEFFS(t, c.ndl)));
    G::QOR_CTRG_LIRE_TABCOEF(d.r, b, coeffs);
    double inv_L = 0.0;
    if ((t == 3 || t == 4) && !c.spectre) {
      double L = 0.0;
      int ier = 0;
      QRN_NOYAU_COMPATIBILITE::QRN_LECT_LONGUEUR_BAR(b, L, c.WB, c.KB, ier);
      if (ier != 0 && ier != QRN_NOYAU_COMPATIBILITE::GEO_LONGUEUR_NULLE) {
        LOC_MESSAGE(MSG_LONGUEUR, r.NUMS_EXT_BARS[std::size_t(b - 1)]);
        continue;
      }
      inv_L = L > 0.0 ? 1.0 / L : 0.0;
    }
    // Sections holding efforts, in order (m counts them for the spectrum).
    std::vector<R::RESU_SE_STR*> avec_efforts;
    for (auto& se : bar.TAB_RESULTATS_SE)
      if (se.CODAGE_SE && LOC_PRESENTE(*se.CODAGE_SE, 1)) avec_efforts.push_back(&se);
    const auto ns = std::int32_t(avec_efforts.size());
    for (std::int32_t m = 1; m <= ns; ++m) {
      auto& se = *avec_efforts[std::size_t(m - 1)];
      double v = 0.0;
      if (c.spectre) {
        // Linear between the bar's two ends: c1 at the first section, c2 at
        // the last; a single section takes c1.
        const double c1 = (*c.spectre)(b, i, 1), c2 = (*c.spectre)(b, i, 2);
        v = ns > 1 ? c1 + (c2 - c1) * double(m - 1) / double(ns - 1) : c1;
      } else {
        LOC_EFFORTS(se, c.ndl, effn);
        G::QOR_CTRG_COEFFS_ABSCISSE(t, c.ndl, coeffs, se.XE * inv_L, Cn);
        v = G::QOR_CTRG_VALEUR(Cn, effn);
      }
      LOC_STOCKER(se, p, v);
    }
  }
}

// One case: read, compute every definition made for its structure, write.
// False when the call must end (a failed read).
bool LOC_CAS(Cas c, const std::vector<Definition>& defs) {
  R::RESU_STR r;
  int ier = 0;
  R::RESU_LIRE_BD(c.type, c.numero, r, ier);
  if (ier != 0) {
    LOC_MESSAGE(MSG_BD, 0);
    return false;
  }
  const auto pro = R::LOC_PROLOGUE_2(r);
  if (r.N_MIN_MAX != 1) return true;  // minima and maxima: not handled here
  c.ndl = R::RESU_NDL_TYPE_PB(pro.type_pb);
  c.npos_fix = 2 * (c.ndl + (2 * (pro.type_pb / 100) - 2));
  BD_VOISINS_RESULTATS_MOD::Table3 spectre;
  if (c.type == R::RES_SPECTRE) {
    bool trouve = false;
    if (!LOC_TABLE_SPECTRE(c.numero, spectre, trouve)) return false;
    if (!trouve) return true;
    c.spectre = &spectre;
  }
  // Index of each definition in the record's table: its own when there,
  // else the next new one. A definition made for another structure is
  // skipped with a warning.
  auto& table = r.TAB_CONTR_G;
  std::vector<std::pair<std::int32_t, std::int32_t>> a_calculer;  // (rank in defs, index j)
  for (std::size_t i = 0; i < defs.size(); ++i) {
    std::int32_t type_pb = 0;
    G::QOR_CTRG_LIRE_PARAM(defs[i].r, &type_pb, nullptr);
    if (type_pb != pro.type_pb) {
      QORERR_MOD::QORERR_SIGNALER(1132, defs[i].numero);
      continue;
    }
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const R::CONTR_G_STR& e) { return e.NUM_EXT_CONTR_G == defs[i].numero; });
    if (it == table.end()) it = table.insert(table.end(), R::CONTR_G_STR{});
    std::int32_t lg = 0;
    G::QOR_CTRG_LIRE_TITRE(defs[i].r, lg);
    std::vector<char> titre(std::size_t(std::max(lg, 0)));
    G::QOR_CTRG_LIRE_TITRE(defs[i].r, lg, titre);
    R::RESU_FIXER_CONTR_G(defs[i].numero, titre, *it);
    a_calculer.emplace_back(std::int32_t(i), std::int32_t(it - table.begin()) + 1);
  }
  if (a_calculer.empty()) return true;
  const std::int32_t n30 = R::RESU_NBRE_TABS_30(c.npos_fix + std::int32_t(table.size()));
  LOC_ELARGIR_CODAGE(r, n30);
  R::RESU_MAJ_PROLOGUE(r, n30);
  r.PROLOGUE[4] = std::int32_t(table.size());
  for (const auto& [i, j] : a_calculer) LOC_CALCULER(c, defs[std::size_t(i)], i + 1, j, r);
  R::RESU_ECRIRE_BD(c.type, c.numero, r, ier);
  if (ier != 0 && ier != R::RESU_NON_FINI) {  // a value not finite is said by the writer
    QORERR_MOD::QORERR_SIGNALER(2012, ier == R::RESU_REFUS_ECRITURE ? c.numero : 1, ier);
  }
  return true;
}

}  // namespace

void QOR_BD_CALCUL_CTRG(int type, std::int32_t nb_charg, std::span<const std::int32_t> lst_num_charg,
                        std::int32_t nb_comb_eff, std::span<const std::int32_t> lst_num_comb_eff,
                        CAR_MOD::TabCar& CAR, VUES::VueV WB, VUES::VueK KB) {
  (void)CAR;
  std::vector<Definition> defs;
  if (!LOC_DEFINITIONS(nb_comb_eff, lst_num_comb_eff, defs) || defs.empty()) return;
  const std::string nom = R::RESU_NOM_DESCRIPTION(type);
  Cas c{type, 0, 0, 0, nullptr, WB, KB};
  if (nb_charg >= 0) {
    const std::size_t n = std::min<std::size_t>(std::size_t(nb_charg), lst_num_charg.size());
    for (std::size_t k = 0; k < n; ++k) {
      c.numero = lst_num_charg[k];
      bool existe = false;
      int ier = 0;
      QOR_LST_CODES_MOD::LST_EXIST_NUM_BD(nom, c.numero, existe, ier);
      if (ier != 0) return LOC_MESSAGE(MSG_BD, 0);
      if (!existe) {
        LOC_MESSAGE(MSG_CAS_ABSENT, c.numero);
        continue;
      }
      if (!LOC_CAS(c, defs)) return;
    }
    return;
  }
  // Every stored case of the kind, increasing.
  for (std::int32_t depuis = 1;;) {
    std::int32_t trouve = 0;
    int ier = 0;
    QOR_LST_CODES_MOD::LST_RECHERCH_NUM_BD(nom, trouve, 2, depuis, ier);
    if (ier != 0 || trouve < depuis) return;
    c.numero = trouve;
    if (!LOC_CAS(c, defs)) return;
    depuis = trouve + 1;
  }
}

}  // namespace QOR_BD_CALCUL_CTRG_MOD
