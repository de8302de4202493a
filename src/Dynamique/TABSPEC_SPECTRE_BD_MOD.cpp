// TABSPEC_SPECTRE_BD_MOD: the spectral result tables (see the header).
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"

#include <algorithm>
#include <cstdio>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace TABSPEC_SPECTRE_BD_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr const char* ENTITE_CAS = "+SR00";

// The prefix padded to 10 characters, then the number right-aligned in 10.
std::string LOC_NOM(const char* prefixe, std::int32_t n) {
  char s[32];
  std::snprintf(s, sizeof s, "%-10s%10d", prefixe, int(n));
  return s;
}

// A table: its three extents, then its values by columns.
void LOC_DECRIRE_TABLE(Tableau& t, ENR::Transferts& tr) {
  std::int32_t n1 = t.n1, n2 = t.n2, n3 = t.n3;
  if (!tr.entier(n1).entier(n2).entier(n3).bornes({n1, n2, n3}, 2)) return;
  if (tr.lecture()) t.dimensionner(std::max(n1, 0), std::max(n2, 0), std::max(n3, 0));
  tr.reels(std::span<double>(t.v));
}

static_assert(SPEC_CODE_COMB + SPEC_REACTIONS_LOCALES == BD_VOISINS_RESULTATS_MOD::SPEC_CODE_REACTIONS_LOCALES);

int LOC_STATUT(ENR::Statut s) { return s == ENR::ENR_OK ? SPEC_OK : SPEC_ECHEC_BD; }

// A read that found nothing to open is no failure: nothing is stored.
int LOC_STATUT_LECTURE(ENR::Statut s) {
  return s == ENR::ENR_OK || s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION ? SPEC_OK : SPEC_ECHEC_BD;
}

}  // namespace

std::string SPEC_NOM_MODES(std::int32_t n) { return LOC_NOM("+SP00", n); }
std::string SPEC_NOM_COMB(std::int32_t n) { return LOC_NOM("+SPC0", n); }

void SPEC_TABSPEC_MODE_ECRIRE_EN_BD(const std::vector<EffetsSpectre>& modes, std::int32_t n, int k, int& ier) {
  // The walk takes its values by reference; in writing it only reads them:
  // the modes' tables are written from where they are, not from a copy.
  auto& m = const_cast<std::vector<EffetsSpectre>&>(modes);
  auto nb = std::int32_t(m.size());
  ier = LOC_STATUT(ENR::ENR_ECRIRE(SPEC_NOM_MODES(n), k, [&](ENR::Transferts& t) {
    t.entier(nb);
    for (EffetsSpectre& e : m) LOC_DECRIRE_TABLE(e[std::size_t(k - 1)], t);
  }));
}

void SPEC_TABSPEC_MODE_LIRE_EN_BD(std::vector<EffetsSpectre>& modes, std::int32_t n, int k, bool& trouve, int& ier) {
  trouve = false;
  std::vector<Tableau> tables;
  const auto s = ENR::ENR_LIRE(
      SPEC_NOM_MODES(n), k,
      [&](ENR::Transferts& t) {
        std::int32_t nb = 0;
        if (!t.compte(nb, 3)) return;
        tables.assign(std::size_t(nb), Tableau{});
        for (Tableau& x : tables) LOC_DECRIRE_TABLE(x, t);
      },
      trouve);
  ier = LOC_STATUT_LECTURE(s);
  if (ier != SPEC_OK || !trouve) return void(trouve = false);
  if (modes.size() < tables.size()) modes.resize(tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) modes[i][std::size_t(k - 1)] = std::move(tables[i]);
}

void SPEC_TABSPEC_COMB_ECRIRE_EN_BD(const Tableau& t, std::int32_t n, int k, int& ier) {
  auto& copie = const_cast<Tableau&>(t);  // only read by the walk in writing
  ier = LOC_STATUT(ENR::ENR_ECRIRE(SPEC_NOM_COMB(n), SPEC_CODE_COMB + k,
                                   [&](ENR::Transferts& tr) { LOC_DECRIRE_TABLE(copie, tr); }));
}

void SPEC_TABSPEC_COMB_LIRE_EN_BD(Tableau& t, std::int32_t n, int k, bool& trouve, int& ier) {
  t = Tableau{};
  trouve = false;
  const auto s = ENR::ENR_LIRE(SPEC_NOM_COMB(n), SPEC_CODE_COMB + k,
                               [&](ENR::Transferts& tr) { LOC_DECRIRE_TABLE(t, tr); }, trouve);
  ier = LOC_STATUT_LECTURE(s);
  if (ier != SPEC_OK || !trouve) t = Tableau{}, trouve = false;
}

namespace {

// The walk of the selection's layout (see the header).
void LOC_DECRIRE_RESU(SPEC_RESU_STR& r, ENR::Transferts& t) {
  t.table(r.LST_NUM_SPEC).entier(r.ENTIER_RESERVE);
  for (std::size_t k = 0; k < r.SORTIES.size(); ++k) {
    bool v = r.SORTIES[k];
    t.logique(v);
    r.SORTIES[k] = v;
  }
  t.table(r.TAB_NUM_BAR_RESU);
  std::int32_t npt = std::int32_t(r.TAB_NB_PE_BAR.size());
  if (!t.compte(npt, 1)) return;
  if (t.lecture()) r.TAB_NB_PE_BAR.assign(std::size_t(std::max(npt, 0)), 0);
  if (npt >= 1) t.entiers(std::span<std::int32_t>(r.TAB_NB_PE_BAR));
  std::int32_t reserve = 0;
  if (!t.entier(r.N1).entier(reserve).entier(r.N2).bornes({r.N1, r.N2}, 2)) return;
  if (t.lecture()) {
    if (r.N1 < 1) r.N1 = r.N2 = 0;
    r.N2 = std::max(r.N2, 0);
    r.TAB_XS_BAR.assign(std::size_t(r.N1) * std::size_t(r.N2), 0.0);
  }
  for (std::int32_t i = 1; i <= r.N1; ++i)
    t.reels(std::span<double>(r.TAB_XS_BAR).subspan(std::size_t((i - 1) * r.N2), std::size_t(r.N2)));
}

}  // namespace

void SPEC_TABSPEC_ECRIRE_RESU_BD(const SPEC_RESU_STR& r, int& ier) {
  SPEC_RESU_STR copie = r;
  ier = LOC_STATUT(ENR::ENR_ECRIRE(ENTITE_CAS, 1, [&](ENR::Transferts& t) { LOC_DECRIRE_RESU(copie, t); }));
}

void SPEC_TABSPEC_LIRE_RESU_BD(SPEC_RESU_STR& r, bool& trouve, int& ier) {
  r = SPEC_RESU_STR{};
  trouve = false;
  const auto s = ENR::ENR_LIRE(ENTITE_CAS, 1, [&](ENR::Transferts& t) { LOC_DECRIRE_RESU(r, t); }, trouve);
  ier = LOC_STATUT_LECTURE(s);
  if (ier == SPEC_OK && trouve) return;
  // A record of the earlier layout holds the case list alone.
  r = SPEC_RESU_STR{};
  SPEC_TABSPEC_LIRE_CAS(r.LST_NUM_SPEC, ier);
  trouve = ier == SPEC_OK && !r.LST_NUM_SPEC.empty();
}

void SPEC_TABSPEC_FIXER_SORTIE(const std::array<bool, SPEC_NB_SORTIES>& sorties,
                               const std::vector<std::int32_t>& barres, int& ier) {
  SPEC_RESU_STR r;
  bool trouve = false;
  SPEC_TABSPEC_LIRE_RESU_BD(r, trouve, ier);
  if (ier != SPEC_OK) return;
  r.SORTIES = sorties;
  r.TAB_NUM_BAR_RESU = barres;
  SPEC_TABSPEC_ECRIRE_RESU_BD(r, ier);
}

void SPEC_TABSPEC_LIRE_CAS(std::vector<std::int32_t>& cas, int& ier) {
  cas.clear();
  bool trouve = false;
  const auto s = ENR::ENR_LIRE(ENTITE_CAS, 1, [&](ENR::Transferts& t) { t.table(cas); }, trouve);
  ier = LOC_STATUT_LECTURE(s);
  if (ier != SPEC_OK || !trouve) cas.clear();
}

void SPEC_TABSPEC_AJOUTER_CAS(const std::vector<std::int32_t>& nouveaux, int& ier, const SPEC_RESU_STR* points) {
  SPEC_RESU_STR r;
  bool trouve = false;
  SPEC_TABSPEC_LIRE_RESU_BD(r, trouve, ier);
  if (ier != SPEC_OK) return;
  std::vector<std::int32_t>& cas = r.LST_NUM_SPEC;
  cas.insert(cas.end(), nouveaux.begin(), nouveaux.end());
  std::sort(cas.begin(), cas.end());
  cas.erase(std::unique(cas.begin(), cas.end()), cas.end());
  r.SORTIES = {};
  r.TAB_NUM_BAR_RESU.clear();
  if (points) {
    r.TAB_NB_PE_BAR = points->TAB_NB_PE_BAR;
    r.N1 = points->N1, r.N2 = points->N2;
    r.TAB_XS_BAR = points->TAB_XS_BAR;
  }
  SPEC_TABSPEC_ECRIRE_RESU_BD(r, ier);
}

void SPEC_TABSPEC_INSTALLER_VOISINS() {
  BD_VOISINS_RESULTATS_MOD::VOISINS().SPEC_TABSPEC_COMB_LIRE.installer(
      [](std::int32_t spectre, int code, Tableau& t, bool& trouve, int& ier) {
        const int k = code - SPEC_CODE_COMB;
        if (k < 1 || k > SPEC_REACTIONS_LOCALES) return void((t = Tableau{}, trouve = false, ier = SPEC_OK));
        SPEC_TABSPEC_COMB_LIRE_EN_BD(t, spectre, k, trouve, ier);
      });
}

}  // namespace TABSPEC_SPECTRE_BD_MOD
