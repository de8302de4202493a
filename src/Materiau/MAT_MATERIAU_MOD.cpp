// The material record, its "+MATERIAU" storage and the material table.
#include "Materiau/MAT_MATERIAU_MOD.hpp"

#include <cstdint>

#include <algorithm>
#include <new>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MAT_MATERIAU_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_MATERIAU = "+MATERIAU";

// Applies f(field of the record, field of the parameters) to the 44 scalars,
// in the order of the accessors' arguments.
template <class R, class P, class F>
void MAT_CHAMPS(R& r, P& p, F f) {
  f(r.UNITE, p.UNITE);
  f(r.LOI_YOUNG, p.LOI_YOUNG);
  f(r.LOI_RETRAIT, p.LOI_RETRAIT);
  f(r.LOI_FLUAGE, p.LOI_FLUAGE);
  f(r.FC28, p.FC28);
  f(r.FCP, p.FCP);
  f(r.LAMBDA_THERMIQUE, p.LAMBDA_THERMIQUE);
  f(r.TPA, p.TPA);
  f(r.DELTA_THETA, p.DELTA_THETA);
  f(r.TRAITEMENT_THERMIQUE, p.TRAITEMENT_THERMIQUE);
  f(r.FLUAGE_NON_LINEAIRE, p.FLUAGE_NON_LINEAIRE);
  f(r.POIDS_VOLUMIQUE, p.POIDS_VOLUMIQUE);
  f(r.POIDS_VOLUMIQUE_SEC, p.POIDS_VOLUMIQUE_SEC);
  f(r.POISSON, p.POISSON);
  f(r.DILATATION, p.DILATATION);
  f(r.CIMENT, p.CIMENT);
  f(r.MODULE_YOUNG, p.MODULE_YOUNG);
  f(r.TEMPS_EQUIVALENT, p.TEMPS_EQUIVALENT);
  f(r.SIGNE_FLUAGE, p.SIGNE_FLUAGE);
  f(r.COEF_MODULE_YOUNG, p.COEF_MODULE_YOUNG);
  f(r.COEF_RETRAIT_ENDOGENE, p.COEF_RETRAIT_ENDOGENE);
  f(r.COEF_RETRAIT_DESSICATION, p.COEF_RETRAIT_DESSICATION);
  f(r.COEF_FLUAGE_PROPRE, p.COEF_FLUAGE_PROPRE);
  f(r.COEF_FLUAGE_DESSICATION, p.COEF_FLUAGE_DESSICATION);
  f(r.COEF_FLUAGE_CINETIQUE, p.COEF_FLUAGE_CINETIQUE);
  f(r.ACCELERATION, p.ACCELERATION);
  f(r.NUM_AMORTISSEMENT, p.NUM_AMORTISSEMENT);
  f(r.B3_COEF_FORME, p.B3_COEF_FORME);
  f(r.B3_PARAM_CURE, p.B3_PARAM_CURE);
  f(r.B3_TEMPS_CURE, p.B3_TEMPS_CURE);
  f(r.B3_EAU, p.B3_EAU);
  f(r.B3_CIMENT, p.B3_CIMENT);
  f(r.B3_AGREGATS, p.B3_AGREGATS);
  f(r.FEU_DEFINI, p.FEU_DEFINI);
  f(r.FEU_LOI_CONDUCTIVITE, p.FEU_LOI_CONDUCTIVITE);
  f(r.FEU_GRANULAT, p.FEU_GRANULAT);
  f(r.FEU_CONDUCTIVITE, p.FEU_CONDUCTIVITE);
  f(r.FEU_PONDERATION_EC2, p.FEU_PONDERATION_EC2);
  f(r.FEU_TENEUR_EAU, p.FEU_TENEUR_EAU);
  f(r.FEU_EMISSIVITE, p.FEU_EMISSIVITE);
  f(r.FEU_CHALEUR_SPECIFIQUE, p.FEU_CHALEUR_SPECIFIQUE);
  f(r.FEU_MASSE_VOLUMIQUE, p.FEU_MASSE_VOLUMIQUE);
  f(r.FEU_MASSE_VOLUMIQUE_CSTE, p.FEU_MASSE_VOLUMIQUE_CSTE);
  f(r.FEU_TRACTION, p.FEU_TRACTION);
}

void MAT_LIRE_TABLE(const std::optional<std::vector<double>>& t, std::int32_t& nb, std::span<double> opt) {
  nb = t ? std::int32_t(t->size()) : 0;
  std::fill(opt.begin(), opt.end(), 0.0);
  if (t) std::copy_n(t->begin(), std::min(t->size(), opt.size()), opt.begin());
}

void MAT_FIXER_TABLE(std::optional<std::vector<double>>& t, std::span<const double> v) {
  t = std::vector<double>(v.begin(), v.end());
}

// ---- the record: 60 transfers, one walk for both directions ------------------------------
// A title or a table absent is stored empty (its count 0) and comes back empty.
void MAT_DECRIRE(MAT_MATERIAU_STR& r, ENR::Transferts& t) {
  auto table = [&](std::optional<std::vector<double>>& v, std::int32_t par_colonne = 1) -> ENR::Transferts& {
    return t.table(v ? *v : v.emplace(), par_colonne);
  };
  t.texte(r.TITRE ? *r.TITRE : r.TITRE.emplace());                                                // 1-2
  t.entier(r.UNITE).entier(r.LOI_YOUNG).entier(r.LOI_RETRAIT).entier(r.LOI_FLUAGE);               // 3-6
  t.reel(r.FC28).reel(r.FCP).reel(r.LAMBDA_THERMIQUE).reel(r.TPA).reel(r.DELTA_THETA);            // 7-11
  t.logique(r.TRAITEMENT_THERMIQUE).logique(r.FLUAGE_NON_LINEAIRE);                               // 12-13
  t.reel(r.POIDS_VOLUMIQUE).reel(r.POIDS_VOLUMIQUE_SEC).reel(r.POISSON).reel(r.DILATATION);       // 14-17
  t.entier(r.CIMENT);                                                                              // 18
  t.reel(r.MODULE_YOUNG).reel(r.TEMPS_EQUIVALENT);                                                 // 19-20
  t.entier(r.SIGNE_FLUAGE);                                                                        // 21
  table(r.TAB_PARAM_RETRAIT);                                                                      // 22-23
  table(r.TAB_RATIO_AS_SUR_ABETON);                                                                // 24-25
  table(r.TAB_HYGROMETRIE);                                                                        // 26-27
  table(r.TAB_RAYON_MOYEN_BPEL);                                                                   // 28-29
  table(r.TAB_RAYON_MOYEN_EN);                                                                     // 30-31
  table(r.TAB_EAU_ABSORBE_BET_LEGER);                                                              // 32-33
  table(r.TAB_TPI_THETAI, 2);                                                                      // 34-35
  t.reel(r.COEF_MODULE_YOUNG).reel(r.COEF_RETRAIT_ENDOGENE).reel(r.COEF_RETRAIT_DESSICATION);     // 36-41
  t.reel(r.COEF_FLUAGE_PROPRE).reel(r.COEF_FLUAGE_DESSICATION).reel(r.COEF_FLUAGE_CINETIQUE);
  t.entier(r.NUM_AMORTISSEMENT);                                                                   // 42
  t.reel(r.ACCELERATION).reel(r.B3_COEF_FORME).reel(r.B3_PARAM_CURE).reel(r.B3_TEMPS_CURE);       // 43-49
  t.reel(r.B3_EAU).reel(r.B3_CIMENT).reel(r.B3_AGREGATS);
  t.logique(r.FEU_DEFINI);                                                                         // 50
  t.entier(r.FEU_LOI_CONDUCTIVITE);                                                                // 51
  t.reel(r.FEU_CONDUCTIVITE).reel(r.FEU_PONDERATION_EC2);                                          // 52-53
  t.entier(r.FEU_GRANULAT);                                                                        // 54
  t.reel(r.FEU_TENEUR_EAU).reel(r.FEU_EMISSIVITE).reel(r.FEU_CHALEUR_SPECIFIQUE);                  // 55-58
  t.reel(r.FEU_MASSE_VOLUMIQUE);
  t.logique(r.FEU_MASSE_VOLUMIQUE_CSTE).logique(r.FEU_TRACTION);                                   // 59-60
}

int MAT_STATUT(ENR::Statut s) { return s == ENR::ENR_OK ? MAT_OK : MAT_ECHEC_BD; }

}  // namespace

// ---- record operations ---------------------------------------------------------------------

void MAT_MATERIAU_VIDER(MAT_MATERIAU_STR& r) { r = MAT_MATERIAU_STR{}; }

void MAT_MATERIAU_COPIER(const MAT_MATERIAU_STR& r, MAT_MATERIAU_STR& dest) {
  MAT_MATERIAU_STR d;
  std::int32_t lg = 0;
  MAT_MATERIAU_LIRE_TITRE(r, lg);
  std::string titre(std::size_t(lg), ' ');
  MAT_MATERIAU_LIRE_TITRE(r, lg, titre);
  MAT_MATERIAU_FIXER_TITRE(d, titre);
  MAT_CHAMPS(d, r, [](auto& c, const auto& v) { c = v; });
  for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k) {
    const auto& t = MAT_TABLE_FIBRE(r, k);
    MAT_TABLE_FIBRE(d, k) = t ? *t : std::vector<double>{};
  }
  d.TAB_TPI_THETAI = r.TAB_TPI_THETAI ? *r.TAB_TPI_THETAI : std::vector<double>{};
  dest = std::move(d);
}

void MAT_MATERIAU_LIRE_TITRE(const MAT_MATERIAU_STR& r, std::int32_t& lg, std::span<char> opt_titre) {
  lg = r.TITRE ? std::int32_t(r.TITRE->size()) : 0;
  std::fill(opt_titre.begin(), opt_titre.end(), ' ');
  if (r.TITRE) std::copy_n(r.TITRE->begin(), std::min(r.TITRE->size(), opt_titre.size()), opt_titre.begin());
}

void MAT_MATERIAU_FIXER_TITRE(MAT_MATERIAU_STR& r, std::string_view titre) { r.TITRE = std::string(titre); }

void MAT_MATERIAU_LIRE_PARAM(const MAT_MATERIAU_STR& r, ParamMateriau& p) {
  MAT_CHAMPS(r, p, [](const auto& c, auto& v) { v = c; });
}

ParamMateriau MAT_MATERIAU_PARAM(const MAT_MATERIAU_STR& r) {
  ParamMateriau p;
  MAT_MATERIAU_LIRE_PARAM(r, p);
  return p;
}

void MAT_MATERIAU_FIXER_PARAM(MAT_MATERIAU_STR& r, const ParamMateriauOpt& p) {
  MAT_CHAMPS(r, p, [](auto& c, const auto& v) {
    if (v) c = *v;
  });
}

void MAT_MATERIAU_FIXER_PARAM_TOUS(MAT_MATERIAU_STR& r, const ParamMateriau& p) {
  MAT_CHAMPS(r, p, [](auto& c, const auto& v) { c = v; });
}

std::optional<std::vector<double>>& MAT_TABLE_FIBRE(MAT_MATERIAU_STR& r, int k) {
  switch (k) {
    case 0: return r.TAB_PARAM_RETRAIT;
    case 1: return r.TAB_RATIO_AS_SUR_ABETON;
    case 2: return r.TAB_HYGROMETRIE;
    case 3: return r.TAB_RAYON_MOYEN_BPEL;
    case 4: return r.TAB_RAYON_MOYEN_EN;
    default: return r.TAB_EAU_ABSORBE_BET_LEGER;
  }
}
const std::optional<std::vector<double>>& MAT_TABLE_FIBRE(const MAT_MATERIAU_STR& r, int k) {
  return MAT_TABLE_FIBRE(const_cast<MAT_MATERIAU_STR&>(r), k);
}

void MAT_MATERIAU_LIRE_TAB_PARAM_RETRAIT(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_PARAM_RETRAIT, nb, opt);
}
void MAT_MATERIAU_LIRE_TAB_RATIO_AS_SUR_ABETON(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_RATIO_AS_SUR_ABETON, nb, opt);
}
void MAT_MATERIAU_LIRE_TAB_HYGROMETRIE(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_HYGROMETRIE, nb, opt);
}
void MAT_MATERIAU_LIRE_TAB_RAYON_MOYEN_BPEL(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_RAYON_MOYEN_BPEL, nb, opt);
}
void MAT_MATERIAU_LIRE_TAB_RAYON_MOYEN_EN(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_RAYON_MOYEN_EN, nb, opt);
}
void MAT_MATERIAU_LIRE_TAB_EAU_ABSORBE_BET_LEGER(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_EAU_ABSORBE_BET_LEGER, nb, opt);
}
void MAT_MATERIAU_LIRE_TAB_TPI_THETAI(const MAT_MATERIAU_STR& r, std::int32_t& nb, std::span<double> opt) {
  MAT_LIRE_TABLE(r.TAB_TPI_THETAI, nb, opt);
  nb /= 2;
}

void MAT_MATERIAU_FIXER_TAB_PARAM_RETRAIT(MAT_MATERIAU_STR& r, std::span<const double> v) {
  MAT_FIXER_TABLE(r.TAB_PARAM_RETRAIT, v);
}
void MAT_MATERIAU_FIXER_TAB_RATIO_AS_SUR_ABETON(MAT_MATERIAU_STR& r, std::span<const double> v) {
  MAT_FIXER_TABLE(r.TAB_RATIO_AS_SUR_ABETON, v);
}
void MAT_MATERIAU_FIXER_TAB_HYGROMETRIE(MAT_MATERIAU_STR& r, std::span<const double> v) {
  MAT_FIXER_TABLE(r.TAB_HYGROMETRIE, v);
}
void MAT_MATERIAU_FIXER_TAB_RAYON_MOYEN_BPEL(MAT_MATERIAU_STR& r, std::span<const double> v) {
  MAT_FIXER_TABLE(r.TAB_RAYON_MOYEN_BPEL, v);
}
void MAT_MATERIAU_FIXER_TAB_RAYON_MOYEN_EN(MAT_MATERIAU_STR& r, std::span<const double> v) {
  MAT_FIXER_TABLE(r.TAB_RAYON_MOYEN_EN, v);
}
void MAT_MATERIAU_FIXER_TAB_EAU_ABSORBE_BET_LEGER(MAT_MATERIAU_STR& r, std::span<const double> v) {
  MAT_FIXER_TABLE(r.TAB_EAU_ABSORBE_BET_LEGER, v);
}
void MAT_MATERIAU_FIXER_TAB_TPI_THETAI(MAT_MATERIAU_STR& r, std::span<const double> v) {
  // Whole columns only: an odd last value has no temperature and is dropped.
  MAT_FIXER_TABLE(r.TAB_TPI_THETAI, v.first(v.size() - v.size() % 2));
}

void MAT_MATERIAU_ALLOUER(MAT_MATERIAU_STR& r, const TaillesMateriau& t, int& ier) {
  ier = MAT_OK;
  auto n = [](std::int32_t v) { return std::size_t(std::max(v, 0)); };
  try {
    if (t.titre && !r.TITRE) r.TITRE = std::string(n(*t.titre), ' ');
    const std::pair<const std::optional<std::int32_t>*, std::optional<std::vector<double>>*> tables[] = {
        {&t.ratio, &r.TAB_RATIO_AS_SUR_ABETON},  {&t.hygrometrie, &r.TAB_HYGROMETRIE},
        {&t.rayon_bpel, &r.TAB_RAYON_MOYEN_BPEL}, {&t.rayon_en, &r.TAB_RAYON_MOYEN_EN},
        {&t.eau, &r.TAB_EAU_ABSORBE_BET_LEGER}};
    for (auto [taille, table] : tables)
      if (*taille && !*table) table->emplace(n(**taille), 0.0);
    if (t.colonnes_tpi && !r.TAB_TPI_THETAI) r.TAB_TPI_THETAI.emplace(2 * n(*t.colonnes_tpi), 0.0);
  } catch (const std::bad_alloc&) {
    ier = MAT_MEMOIRE;
  }
}

// ---- database ------------------------------------------------------------------------------

void MAT_MATERIAU_ECRIRE_EN_BD(MAT_MATERIAU_STR& r, std::int32_t numero, int& ier) {
  ier = MAT_STATUT(ENR::ENR_ECRIRE(NOM_MATERIAU, numero, [&](ENR::Transferts& t) { MAT_DECRIRE(r, t); }));
}

void MAT_MATERIAU_LIRE_EN_BD(MAT_MATERIAU_STR& r, std::int32_t numero, bool& existe, int& ier) {
  MAT_MATERIAU_VIDER(r);
  ier = MAT_STATUT(ENR::ENR_LIRE(NOM_MATERIAU, numero, [&](ENR::Transferts& t) { MAT_DECRIRE(r, t); }, existe));
}

void MAT_TAB_MATERIAU_LIRE_EN_BD(MAT_TAB_MATERIAU_STR& t, std::int32_t i, std::int32_t numero, bool& existe,
                                 int& ier) {
  existe = false;
  ier = MAT_OK;
  if (i < 1 || i > t.NB_MAT || i > std::int32_t(t.TAB_MAT.size())) return;
  MAT_MATERIAU_LIRE_EN_BD(t.TAB_MAT[std::size_t(i - 1)], numero, existe, ier);
}

void MAT_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t debut, int& ier) {
  const auto s = ENR::ENR_RECHERCHER(NOM_MATERIAU, debut, mode, trouve);
  ier = s == ENR::ENR_QUESTION ? MAT_NON_TROUVE : MAT_STATUT(s);
}

std::int32_t MAT_UNITE_DES_DONNEES(std::int32_t sauf, std::int32_t& numero) {
  numero = 0;
  MAT_MATERIAU_STR r;
  for (std::int32_t debut = 1;;) {
    std::int32_t n = 0;
    int ier = 0;
    MAT_RECHERCH_NUM_BD(n, 2, debut, ier);
    if (ier != 0) return 0;
    if (n != sauf) {
      bool existe = false;
      MAT_MATERIAU_LIRE_EN_BD(r, n, existe, ier);
      if (ier != 0) return 0;
      const std::int32_t u = existe ? MAT_UNITE_LOI(r.LOI_YOUNG) : 0;
      if (u != 0) {
        numero = n;
        return u;
      }
    }
    if (n == INT32_MAX) return 0;
    debut = n + 1;
  }
}

// ---- table operations -----------------------------------------------------------------------

void MAT_TAB_MATERIAU_VIDER(MAT_TAB_MATERIAU_STR& t) {
  t.TAB_MAT.clear();
  t.TAB_MAT.shrink_to_fit();
  t.NB_MAT = 0;
}

void MAT_TAB_MATERIAU_ALLOUER(MAT_TAB_MATERIAU_STR& t, std::int32_t n, int& ier) {
  MAT_TAB_MATERIAU_VIDER(t);
  if (n <= 0) return;
  try {
    t.TAB_MAT.resize(std::size_t(n));
  } catch (const std::bad_alloc&) {
    ier = MAT_MEMOIRE;
    return;
  }
  t.NB_MAT = n;
  ier = MAT_OK;
}

void MAT_LIRE_TAB_MAT(const MAT_TAB_MATERIAU_STR& t, MAT_MATERIAU_STR& r, std::int32_t i, int& ier) {
  MAT_MATERIAU_VIDER(r);
  if (i < 1 || i > t.NB_MAT || i > std::int32_t(t.TAB_MAT.size())) {
    ier = MAT_MEMOIRE;
    return;
  }
  MAT_MATERIAU_COPIER(t.TAB_MAT[std::size_t(i - 1)], r);
  ier = MAT_OK;
}

}  // namespace MAT_MATERIAU_MOD
