// The results record: construction, views, study-section coding and the
// stored format.
//
// States of a record: empty (RESU_VIDER, or new) -> built (RESU_NOUVEAU or a
// full read) -> filled (setters, views) -> written / read -> emptied.
// Invariants kept by the routines here:
//   1. the numbers, flags and value columns of a family have one count
//      (|P2| nodes, P4 supports, P3 bars);
//   2. NBRE_SE of a bar never exceeds its number of section entries;
//   3. N_POS_BD of a section never exceeds the size of its values;
//   4. a case is stored whole ("-" and "+" written) or not at all: a write
//      that fails after it has begun erases both sub-entities of the case.
// Stored counts are checked before they size anything: a negative or
// inconsistent count read back makes the read fail (status RESU_ECHEC_BD)
// instead of reaching past an array.
#include "Resu/QOR_RESU_RESULTATS.hpp"

#include <algorithm>
#include <cmath>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Base/QOR_TYPE_PB.hpp"


namespace QOR_RESU_RESULTATS {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

struct Genre {
  int code;
  char lettre;
  int classe;
};
constexpr Genre RESU_GENRES[] = {
    {RES_CHARGEMENT, 'r', 1}, {RES_COMBINAISON, 'b', 1}, {RES_ETAT, 'h', 1},     {RES_PHASAGE, 'l', 1},
    {RES_ENVELOPPE, 'e', 2},  {RES_SURCHARGE, 'x', 2},   {RES_SPECTRE, 's', 1},  {RES_HISTOIRE, 'm', 2},
    {RES_FEU, 'i', 1},        {RES_RESSORTS, 'n', 1},    {RES_ETAT_FEU, 'q', 1}};

const Genre* RESU_CHERCHER_GENRE(int code) {
  for (const Genre& g : RESU_GENRES)
    if (g.code == code) return &g;
  return nullptr;
}

RESU_SE_STR& RESU_SE_COURANTE(RESU_STR& r) {
  assert(r.PT_BAR_EN_COURS >= 1 && r.PT_BAR_EN_COURS <= std::int32_t(r.TAB_RESULTATS_BARS.size()));
  auto& b = r.TAB_RESULTATS_BARS[std::size_t(r.PT_BAR_EN_COURS - 1)];
  assert(r.PT_SE_EN_COURS >= 1 && r.PT_SE_EN_COURS <= std::int32_t(b.TAB_RESULTATS_SE.size()));
  return b.TAB_RESULTATS_SE[std::size_t(r.PT_SE_EN_COURS - 1)];
}

std::int32_t RESU_LG_TITRE(const CONTR_G_STR& c) {
  return c.TITRE_CONTR_G ? std::int32_t(c.TITRE_CONTR_G->size()) : 0;
}

// ---- the writer's two sub-entities -------------------------------------------------------------------
// Items 1 to 9 of the "-" sub-entity.
void RESU_DECRIRE_DESCRIPTION(RESU_STR& r, TablesSE& t, ENR::Transferts& tr) {
  const std::int32_t ncg = std::int32_t(r.TAB_CONTR_G.size());
  std::vector<std::int32_t> prologue(r.PROLOGUE.begin(), r.PROLOGUE.end());
  std::vector<std::int32_t> nums(static_cast<std::size_t>(ncg)), lg_titres(static_cast<std::size_t>(ncg));
  for (std::int32_t i = 0; i < ncg; ++i) {
    nums[std::size_t(i)] = r.TAB_CONTR_G[std::size_t(i)].NUM_EXT_CONTR_G;
    lg_titres[std::size_t(i)] = RESU_LG_TITRE(r.TAB_CONTR_G[std::size_t(i)]);
  }
  std::int32_t lg_titre = std::int32_t(r.TITRE_GENERAL.size());
  tr.entiers(prologue).entiers(nums).entier(lg_titre).entiers(lg_titres).caracteres(r.TITRE_GENERAL);
  for (auto& c : r.TAB_CONTR_G)
    if (c.TITRE_CONTR_G) tr.caracteres(*c.TITRE_CONTR_G);
  const std::size_t n30 = std::size_t(std::max(r.PROLOGUE[5], 0));
  tr.entiers(t.rangs).entiers(t.debuts).entiers(std::span<std::int32_t>(t.codages.data(), n30 * t.longueurs.size()));
}

// Items 1 to 10 of the "+" sub-entity.
void RESU_DECRIRE_VALEURS(RESU_STR& r, const TablesSE& t, ENR::Transferts& tr) {
  // NC values a node or a support, one column each.
  auto colonnes = [nc = std::size_t(std::max<std::int64_t>(RESU_NC(r), 0))](std::vector<double>& v, std::size_t n) {
    return std::span<double>(v.data(), nc * n);
  };
  tr.entiers(r.NUMS_EXT_NEDS).logiques(r.ACTIF_NEDS).reels(colonnes(r.DEPLA_NEDS, r.NUMS_EXT_NEDS.size()));
  tr.entiers(r.NUMS_EXT_APPS).logiques(r.ACTIF_APPS).entiers(r.NEDS_INT_APPS);
  tr.reels(colonnes(r.REACS_APPS, r.NUMS_EXT_APPS.size()));
  tr.entiers(r.NUMS_EXT_BARS).logiques(r.ACTIF_BARS);
  for (std::size_t i = 0; i < r.TAB_RESULTATS_BARS.size() && tr; ++i) {
    auto& b = r.TAB_RESULTATS_BARS[i];
    if (t.rangs[i] <= 0 || b.NBRE_SE <= 0) continue;
    for (std::int32_t k = 0; k < b.NBRE_SE; ++k) {
      auto& s = b.TAB_RESULTATS_SE[std::size_t(k)];
      tr.reel(s.XE).reels(std::span<double>(s.VALS_BD_SE.data(), std::size_t(std::max<std::int32_t>(s.N_POS_BD, 0))));
    }
  }
}

// ---- the readers' checks -------------------------------------------------------------------------------
// A prologue whose counts can size the record.
// Each count is also bounded by what one record can hold of its tables (in
// 4-byte words: a node its number, flag and NDL reals of displacement, a
// support one more integer, a bar its number and flag or its rank, a
// generalised stress its number and title length, a section its start and
// N30 coding words), so a damaged prologue never sizes a table.
bool RESU_PROLOGUE_VALIDE(const std::array<std::int32_t, 9>& p) {
  using VLD_MODULE::COMPTE_VALIDE;
  if (p[1] == INT32_MIN || p[2] < 0 || p[3] < 0 || p[4] < 0 || p[5] < 0 || p[6] < 0) return false;
  const std::int64_t ndl = RESU_NDL_TYPE_PB(p[0]);
  return COMPTE_VALIDE(std::abs(p[1]), 2 + 2 * ndl) && COMPTE_VALIDE(p[2], 2) && COMPTE_VALIDE(p[3], 3 + 2 * ndl) &&
         COMPTE_VALIDE(p[4], 2) && COMPTE_VALIDE(p[5], 1) && COMPTE_VALIDE(p[6], 1 + std::int64_t(p[5]));
}

// Study-section tables read back that agree with the prologue: ranks within
// 1..NST + 1 and consecutive over the bars, lengths of at least 1.
// The values of all sections (abscissa and values, two words each) fit in one record.
bool RESU_TABLES_VALIDES(const TablesSE& t, std::int32_t nb, std::int32_t nst) {
  if (std::int32_t(t.rangs.size()) != nb + 1 || t.debuts.empty() || t.debuts[0] != 1) return false;
  std::int64_t total = 0;
  for (std::int32_t j = 0; j < nst; ++j) {
    if (t.longueurs[std::size_t(j)] < 1) return false;
    total += t.longueurs[std::size_t(j)];
  }
  if (!VLD_MODULE::COMPTE_VALIDE(std::int32_t(std::min<std::int64_t>(total, INT32_MAX)), 2)) return false;
  std::int32_t suivant = 1;
  for (std::int32_t i = 0; i < nb; ++i) {
    const std::int32_t r = t.rangs[std::size_t(i)];
    if (std::abs(r) != suivant) return false;
    if (r > 0) {
      const std::int32_t n = std::abs(t.rangs[std::size_t(i) + 1]) - r;
      if (n < 0 || r + n - 1 > nst) return false;
      suivant = r + n;
    }
  }
  return t.rangs[std::size_t(nb)] == suivant && suivant == nst + 1;
}

}  // namespace

// ==== kinds ===============================================================================================

char RESU_LETTRE_TYPE(int type) {
  const Genre* g = RESU_CHERCHER_GENRE(type);
  return g ? g->lettre : ' ';
}
int RESU_CLASSE_TYPE(int type) {
  const Genre* g = RESU_CHERCHER_GENRE(type);
  return g ? g->classe : 0;
}
std::string RESU_NOM_DESCRIPTION(int type) { return std::string{'-', RESU_LETTRE_TYPE(type)}; }
std::string RESU_NOM_VALEURS(int type) { return std::string{'+', RESU_LETTRE_TYPE(type)}; }
int RESU_NDL_TYPE_PB(int type_pb) { return QOR_TYPE_PB::PB_NB_DDL(type_pb); }

int RESU_NC(const RESU_STR& r) { return RESU_NDL_TYPE_PB(r.PROLOGUE[0]) * r.N_MIN_MAX; }

namespace {
// The first column of `v` (columns of nc values, numbered by `nums`) that
// holds a value that is not finite: its user number, or nothing.
std::optional<std::int32_t> RESU_COLONNE_NON_FINIE(const std::vector<double>& v, int nc,
                                                   const std::vector<std::int32_t>& nums) {
  for (std::size_t k = 0; k < v.size(); ++k)
    if (!std::isfinite(v[k])) {
      const std::size_t j = nc > 0 ? k / std::size_t(nc) : 0;
      return j < nums.size() ? nums[j] : std::int32_t(j + 1);
    }
  return std::nullopt;
}
}  // namespace

std::string RESU_VALEUR_NON_FINIE(const RESU_STR& r) {
  const int nc = RESU_NC(r);
  if (const auto n = RESU_COLONNE_NON_FINIE(r.DEPLA_NEDS, nc, r.NUMS_EXT_NEDS)) return "noeud " + std::to_string(*n);
  if (const auto a = RESU_COLONNE_NON_FINIE(r.REACS_APPS, nc, r.NUMS_EXT_APPS)) return "appui " + std::to_string(*a);
  for (std::size_t b = 0; b < r.TAB_RESULTATS_BARS.size(); ++b)
    for (const auto& se : r.TAB_RESULTATS_BARS[b].TAB_RESULTATS_SE)
      if (!std::isfinite(se.XE) ||
          std::any_of(se.VALS_BD_SE.begin(),
                      se.VALS_BD_SE.begin() + std::clamp<std::ptrdiff_t>(se.N_POS_BD, 0, std::ptrdiff_t(se.VALS_BD_SE.size())),
                      [](double x) { return !std::isfinite(x); }))
        return "barre " + std::to_string(b < r.NUMS_EXT_BARS.size() ? r.NUMS_EXT_BARS[b] : std::int32_t(b + 1));
  return {};
}

// ==== construction and emptying ======================================================================================

void RESU_NOUVEAU(int type_pb, int n_min_max, int nn, int na, int nb, RESU_STR& r, int& ier) {
  RESU_VIDER(r);
  ier = RESU_OK;
  nn = std::max(nn, 0);
  na = std::max(na, 0);
  nb = std::max(nb, 0);
  try {
    r.N_MIN_MAX = n_min_max;
    r.PROLOGUE[0] = type_pb;
    r.PROLOGUE[1] = nn;
    r.PROLOGUE[2] = nb;
    r.PROLOGUE[3] = na;
    const std::size_t nc = std::size_t(std::max(RESU_NC(r), 0));
    r.NUMS_EXT_NEDS.assign(std::size_t(nn), 0);
    r.ACTIF_NEDS.assign(std::size_t(nn), false);
    r.DEPLA_NEDS.assign(nc * std::size_t(nn), 0.0);
    r.NUMS_EXT_APPS.assign(std::size_t(na), 0);
    r.ACTIF_APPS.assign(std::size_t(na), false);
    r.NEDS_INT_APPS.assign(std::size_t(na), 0);
    r.REACS_APPS.assign(nc * std::size_t(na), 0.0);
    r.NUMS_EXT_BARS.assign(std::size_t(nb), 0);
    r.ACTIF_BARS.assign(std::size_t(nb), false);
    r.TAB_RESULTATS_BARS.assign(std::size_t(nb), RESU_BAR_STR{});
  } catch (const std::bad_alloc&) {
    RESU_VIDER(r);
    ier = RESU_MEMOIRE;
  }
}

void RESU_VIDER(RESU_STR& r) {
  // Assigning fresh values frees the storage, not just the elements.
  r = RESU_STR{};
}

void RESU_VIDER_BD2(RESU_STR& r) {
  decltype(r.TAB_RESULTATS_BARS)().swap(r.TAB_RESULTATS_BARS);
  r.PT_BAR_EN_COURS = 0;
  r.PT_SE_EN_COURS = 0;
}

void RESU_VIDER_BD2_BAR(RESU_BAR_STR& b) { b = RESU_BAR_STR{}; }

void LOC_VIDER_CONTR_G(CONTR_G_STR& c) { c = CONTR_G_STR{}; }

void LOC_VIDER_TAB_CONTR_G(RESU_STR& r) { std::vector<CONTR_G_STR>().swap(r.TAB_CONTR_G); }

// ==== title and generalised stresses ===================================================================================

void RESU_FIXER_TITRE(std::span<const char> titre, RESU_STR& r) { r.TITRE_GENERAL.assign(titre.begin(), titre.end()); }

namespace {
bool LOC_TITRE_COMMENCE(const RESU_STR& r, std::string_view mention) {
  const auto& t = r.TITRE_GENERAL;
  return t.size() >= mention.size() && std::equal(mention.begin(), mention.end(), t.begin());
}
}  // namespace

bool RESU_NON_CONVERGE(const RESU_STR& r) { return LOC_TITRE_COMMENCE(r, RESU_MENTION_NON_CONVERGE); }

bool RESU_INCOMPLET(const RESU_STR& r) { return LOC_TITRE_COMMENCE(r, RESU_MENTION_INCOMPLET); }

std::string RESU_MENTION_RUINE_BARRE(std::int32_t barre, std::string_view raison) {
  return std::string(RESU_MENTION_RUINE) + " barre " + std::to_string(barre) + " : " + std::string(raison);
}

std::string RESU_MENTION_TITRE(std::string_view titre) {
  if (titre.starts_with(RESU_MENTION_NON_CONVERGE)) return std::string(RESU_MENTION_NON_CONVERGE);
  if (titre.starts_with(RESU_MENTION_INCOMPLET)) return std::string(RESU_MENTION_INCOMPLET);
  if (!titre.starts_with(RESU_MENTION_RUINE) && !titre.starts_with(RESU_MENTION_LIGNES_REFUSEES)) return {};
  return std::string(titre.substr(0, titre.find(RESU_SEPARATEUR_MENTION)));
}

std::string RESU_MENTION(const RESU_STR& r) {
  return RESU_MENTION_TITRE(std::string_view(r.TITRE_GENERAL.data(), r.TITRE_GENERAL.size()));
}

int RESU_LIRE_TITRE(const RESU_STR& r, std::span<char> titre) {
  const std::size_t n = std::min(titre.size(), r.TITRE_GENERAL.size());
  std::copy_n(r.TITRE_GENERAL.begin(), n, titre.begin());
  return int(r.TITRE_GENERAL.size());
}

void RESU_FIXER_CONTR_G(std::int32_t numero, std::span<const char> titre, CONTR_G_STR& c) {
  LOC_VIDER_CONTR_G(c);
  c.NUM_EXT_CONTR_G = numero;
  c.TITRE_CONTR_G = Titre(titre.begin(), titre.end());
}

std::span<const char> RESU_PT_TITRE_CONTR_G(const CONTR_G_STR& c) {
  return c.TITRE_CONTR_G ? std::span<const char>(*c.TITRE_CONTR_G) : std::span<const char>();
}

void GEN_COPIER_CONTR_G(CONTR_G_STR& cible, const CONTR_G_STR& source) {
  if (&cible == &source) return;
  cible.TITRE_CONTR_G.reset();
  cible.NUM_EXT_CONTR_G = source.NUM_EXT_CONTR_G;
  if (source.TITRE_CONTR_G) cible.TITRE_CONTR_G = *source.TITRE_CONTR_G;
}

void RESU_FIXER_TAB_CONTR_G(std::span<const CONTR_G_STR> table, RESU_STR& r) {
  std::vector<CONTR_G_STR> t(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) GEN_COPIER_CONTR_G(t[i], table[i]);
  r.TAB_CONTR_G = std::move(t);
}

void RESU_LIRE_TAB_CONTR_G(const RESU_STR& r, std::span<CONTR_G_STR> table) {
  for (auto& c : table) LOC_VIDER_CONTR_G(c);
  const std::size_t n = std::min(table.size(), r.TAB_CONTR_G.size());
  for (std::size_t i = 0; i < n; ++i) GEN_COPIER_CONTR_G(table[i], r.TAB_CONTR_G[i]);
}

void RESU_NUMS_EXT_CONTR_G(const RESU_STR& r, std::span<std::int32_t> numeros) {
  const std::size_t n = std::min(numeros.size(), r.TAB_CONTR_G.size());
  for (std::size_t i = 0; i < n; ++i) numeros[i] = r.TAB_CONTR_G[i].NUM_EXT_CONTR_G;
}

// ==== views and prologue ===============================================================================================

VuesGenerales RESU_POINTEURS_GENERAUX(RESU_STR& r) {
  const std::int32_t nc = RESU_NC(r);
  VuesGenerales v;
  v.titre = r.TITRE_GENERAL;
  v.nums_contr_g.t = &r.TAB_CONTR_G;
  v.nums_ext_neds = r.NUMS_EXT_NEDS;
  v.depla_neds = Vue2{r.DEPLA_NEDS.data(), nc, std::int32_t(r.NUMS_EXT_NEDS.size())};
  v.nums_ext_apps = r.NUMS_EXT_APPS;
  v.neds_int_apps = r.NEDS_INT_APPS;
  v.reacs_apps = Vue2{r.REACS_APPS.data(), nc, std::int32_t(r.NUMS_EXT_APPS.size())};
  v.nums_ext_bars = r.NUMS_EXT_BARS;
  v.actif_neds = &r.ACTIF_NEDS;
  v.actif_apps = &r.ACTIF_APPS;
  v.actif_bars = &r.ACTIF_BARS;
  return v;
}

int RESU_N_MIN_MAX(const RESU_STR& r) { return r.N_MIN_MAX; }

std::int32_t RESU_CODE_PILOTE_BARRE(std::int32_t effort, std::int32_t depla, std::int32_t contrainte,
                                    std::int32_t contrg, std::int32_t pression) {
  // Bar displacements follow the 6 efforts and 4 fibre stresses, pressures
  // the 6 displacements; generalised stresses come after the 20 positions.
  constexpr std::int32_t BASE_DEPLA = 10, BASE_PRESSION = 16, BASE_CONTRG = 20;
  std::int32_t code = effort;
  if (depla >= 1) code = depla + BASE_DEPLA;
  if (contrainte >= 1) code = contrainte;
  if (contrg >= 1) code = contrg + BASE_CONTRG;
  if (pression >= 1) code = pression + BASE_PRESSION;
  return code;
}

void RESU_MAJ_PROLOGUE(RESU_STR& r, std::optional<std::int32_t> n30, std::optional<bool> drapeau,
                       std::optional<std::int32_t> unites, std::optional<std::int32_t> dizaines,
                       std::optional<std::int32_t> centaines, std::optional<std::int32_t> nst) {
  if (n30) r.PROLOGUE[5] = *n30;
  if (drapeau) {
    const std::int32_t nn = std::int32_t(r.NUMS_EXT_NEDS.size());
    r.PROLOGUE[1] = *drapeau ? nn : -nn;
  }
  if (unites && dizaines && centaines) r.PROLOGUE[8] = *unites + 10 * *dizaines + 100 * *centaines;
  if (nst) r.PROLOGUE[6] = *nst;
}

PrologueLu LOC_PROLOGUE_1(const std::array<std::int32_t, 9>& p) {
  PrologueLu l;
  l.type_pb = p[0];
  l.nn = std::abs(p[1]);
  l.drapeau = p[1] > 0;
  l.nb = p[2];
  l.na = p[3];
  l.ncg = p[4];
  l.n30 = p[5];
  l.nst = p[6];
  l.nb_car_titres = p[7];
  l.unites = p[8] % 10;
  l.dizaines = (p[8] % 100) / 10;
  l.centaines = p[8] / 100;
  return l;
}

PrologueLu LOC_PROLOGUE_2(const RESU_STR& r) { return LOC_PROLOGUE_1(r.PROLOGUE); }

// ==== bars and study sections ============================================================================================

namespace {

constexpr std::size_t RESU_ALIGNEMENT = alignof(std::max_align_t);
constexpr std::size_t RESU_GRANDE_PAGE = std::size_t(1) << 21;

// The largest block of the last reserve given back, kept for the next
// record of the thread (the next case, the listing's read): its pages are
// already there.
struct RESU_BlocLibre {
  void* p = nullptr;
  std::size_t taille = 0;
  ~RESU_BlocLibre() { std::free(p); }
};
FILS_MOD::FILS_PROPRE<RESU_BlocLibre> RESU_BLOC_LIBRE;

}  // namespace

RESU_ReserveSE::~RESU_ReserveSE() {
  RESU_BlocLibre* libre = nullptr;
  try {
    libre = &*RESU_BLOC_LIBRE;
  } catch (const std::bad_alloc&) {
    // no room to keep one: every block goes back
  }
  for (std::size_t i = 0; i < blocs_.size(); ++i) {
    if (libre && tailles_[i] > libre->taille) {
      std::swap(blocs_[i], libre->p);
      std::swap(tailles_[i], libre->taille);
    }
    std::free(blocs_[i]);
  }
}

void* RESU_ReserveSE::prendre(std::size_t octets) {
  constexpr std::size_t PETIT = std::size_t(1) << 16, MAXI = std::size_t(1) << 26;
  if (octets > SIZE_MAX - RESU_GRANDE_PAGE) throw std::bad_alloc();
  octets = (octets + RESU_ALIGNEMENT - 1) / RESU_ALIGNEMENT * RESU_ALIGNEMENT;
  if (octets > reste_) {
    std::size_t taille = std::max({std::min(prochain_, MAXI), octets, PETIT});
    const bool grande = taille >= RESU_GRANDE_PAGE / 2;
    const std::size_t unite = grande ? RESU_GRANDE_PAGE : RESU_ALIGNEMENT;
    taille = (taille + unite - 1) / unite * unite;
    blocs_.reserve(blocs_.size() + 1);
    tailles_.reserve(tailles_.size() + 1);
    void* p = nullptr;
    if (RESU_BlocLibre& libre = *RESU_BLOC_LIBRE; libre.taille >= taille) {
      p = std::exchange(libre.p, nullptr);
      taille = std::exchange(libre.taille, 0);
    } else {
      p = std::aligned_alloc(unite, taille);
      if (p == nullptr) throw std::bad_alloc();
      if (grande) VUES::VUES_GRANDES_PAGES(p, taille);
    }
    blocs_.push_back(p);
    tailles_.push_back(taille);
    libre_ = static_cast<std::byte*>(p);
    reste_ = taille;
    prochain_ = 2 * taille;
  }
  void* r = libre_;
  libre_ += octets;
  reste_ -= octets;
  return r;
}

namespace {

// n empty sections cut from the record's reserve, made for `prevu` bytes of
// sections when the record has none yet.
SectionsSE LOC_SECTIONS(RESU_STR& r, std::size_t n, std::size_t prevu) {
  if (!r.RESERVE_SE.p) r.RESERVE_SE.p = std::make_shared<RESU_ReserveSE>(prevu);
  return SectionsSE(n, RESU_SE_STR{}, RESU_AllocSE<RESU_SE_STR>(r.RESERVE_SE.p));
}

}  // namespace

void RESU_ALLOC_RES_BAR(RESU_STR& r, std::int32_t i, std::int32_t n) {
  assert(i >= 1 && i <= std::int32_t(r.TAB_RESULTATS_BARS.size()));
  n = std::max(n, 0);
  auto& b = r.TAB_RESULTATS_BARS[std::size_t(i - 1)];
  RESU_VIDER_BD2_BAR(b);
  b.AVEC_RES = true;
  b.NBRE_SE = n;
  // The first bar's count stands for the others in the reserve's first block.
  b.TAB_RESULTATS_SE = LOC_SECTIONS(r, std::size_t(n), r.TAB_RESULTATS_BARS.size() * std::size_t(n) * sizeof(RESU_SE_STR));
  r.PT_BAR_EN_COURS = i;
  r.PT_SE_EN_COURS = 0;
  auto& num = r.NUMS_EXT_BARS[std::size_t(i - 1)];
  num = std::abs(num);
}

void RESU_POINTER_BAR(RESU_STR& r, std::int32_t i, bool& avec_res, std::int32_t& nbre_se) {
  assert(i >= 1 && i <= std::int32_t(r.TAB_RESULTATS_BARS.size()));
  r.PT_BAR_EN_COURS = i;
  r.PT_SE_EN_COURS = 0;
  const auto& b = r.TAB_RESULTATS_BARS[std::size_t(i - 1)];
  avec_res = b.AVEC_RES;
  nbre_se = b.NBRE_SE;
}

void RESU_FIXER_NBRE_SE_NUL(RESU_STR& r) {
  assert(r.PT_BAR_EN_COURS >= 1);
  r.TAB_RESULTATS_BARS[std::size_t(r.PT_BAR_EN_COURS - 1)].NBRE_SE = 0;
}

void RESU_POINTER_SE(RESU_STR& r, std::int32_t j) { r.PT_SE_EN_COURS = j; }

void RESU_ALLOC_RES_SE(RESU_STR& r, double xe, std::int32_t npos, std::optional<std::int32_t> n30) {
  auto& s = RESU_SE_COURANTE(r);
  s.XE = xe;
  s.N_POS_BD = r.N_MIN_MAX * std::max(npos, 0);
  s.VALS_BD_SE.assign(std::size_t(s.N_POS_BD), 0.0);
  if (n30) s.CODAGE_SE.emplace(std::size_t(std::max(*n30, 0)), 0);
}

void RESU_CHANGER_XE(RESU_STR& r, double xe) { RESU_SE_COURANTE(r).XE = xe; }

void RESU_DIMINUER_N_POS_BD(RESU_STR& r, std::int32_t n) {
  auto& s = RESU_SE_COURANTE(r);
  s.N_POS_BD = std::min(r.N_MIN_MAX * std::max(n, 0), std::int32_t(s.VALS_BD_SE.size()));
}

namespace {
// The views of section s of a record of n_min_max values per component.
template <class Vues, class Section>
Vues RESU_VUES_SECTION(Section& s, std::int32_t n_min_max) {
  Vues v;
  const std::size_t npos = n_min_max > 0 ? std::size_t(s.N_POS_BD / n_min_max) : 0;
  if (s.CODAGE_SE) v.codage = *s.CODAGE_SE;
  const auto vals = std::span(s.VALS_BD_SE.data(), s.VALS_BD_SE.size());
  v.premier = vals.subspan(0, npos);
  v.second = n_min_max == 2 ? vals.subspan(npos, npos) : v.premier;
  v.toutes = vals.subspan(0, std::size_t(std::max(n_min_max, 0)) * npos);
  v.xe = s.XE;
  return v;
}
}  // namespace

VuesSection RESU_POINTEURS_RES_SE(RESU_STR& r) {
  return RESU_VUES_SECTION<VuesSection>(RESU_SE_COURANTE(r), r.N_MIN_MAX);
}

VuesSectionLue RESU_SECTION_LUE(const RESU_STR& r, std::int32_t i, std::int32_t j) {
  assert(i >= 1 && i <= std::int32_t(r.TAB_RESULTATS_BARS.size()));
  const auto& b = r.TAB_RESULTATS_BARS[std::size_t(i - 1)];
  assert(j >= 1 && j <= std::int32_t(b.TAB_RESULTATS_SE.size()));
  return RESU_VUES_SECTION<VuesSectionLue>(b.TAB_RESULTATS_SE[std::size_t(j - 1)], r.N_MIN_MAX);
}

// ==== study-section coding ===================================================================================================

const std::array<std::int32_t, 31> RESU_IBIN2 = [] {
  std::array<std::int32_t, 31> t{};
  for (int k = 0; k < 31; ++k) t[std::size_t(k)] = std::int32_t(std::uint32_t(1) << k);
  return t;
}();

void RESU_CODAGE_SE(const std::vector<bool>& pos_ok, std::span<std::int32_t> codage) {
  std::fill(codage.begin(), codage.end(), 0);
  if (codage.empty()) return;
  std::size_t w = 0;
  int c = 0;
  std::int32_t s = 0;
  const std::size_t n = pos_ok.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (pos_ok[k]) s += RESU_IBIN2[std::size_t(c)];
    ++c;
    if (k + 1 == n) break;
    if (c == 30) {
      if (w < codage.size()) codage[w] = s;
      ++w;
      s = 0;
      c = 0;
    }
  }
  if (w < codage.size()) codage[w] = s;
}

void RESU_AJOUTE_PARTIEL_CODAGE_SE(std::int32_t p0, std::span<const double> tab, std::span<double> valeurs,
                                   std::int32_t& nombre, std::int32_t& code) {
  for (std::size_t j = 0; j < tab.size(); ++j) {
    const std::int32_t p = p0 + std::int32_t(j);
    assert(p >= 1 && p <= 31);
    assert(std::size_t(nombre) < valeurs.size());
    ++nombre;
    code += RESU_IBIN2[std::size_t(p - 1)];
    valeurs[std::size_t(nombre - 1)] = tab[j];
  }
}

void RESU_DECODAGE_SE(std::span<const std::int32_t> codage, std::span<std::int32_t> rangs, std::int32_t& nombre,
                      std::optional<std::span<const std::int32_t>> nouvelles_pos, std::span<std::int32_t> tab_iok) {
  std::fill(rangs.begin(), rangs.end(), 0);
  const std::size_t d = nouvelles_pos ? nouvelles_pos->size() : rangs.size();
  std::int32_t r = 0;
  for (std::size_t i = 0; i < d; ++i) {
    const std::size_t w = i / 30;
    const std::int32_t drapeau = w < codage.size() ? (codage[w] >> (i % 30)) & 1 : 0;
    if (i < tab_iok.size()) tab_iok[i] = drapeau;
    if (drapeau == 0) continue;
    ++r;
    const std::int32_t t = nouvelles_pos ? (*nouvelles_pos)[i] : std::int32_t(i + 1);
    if (t > 0 && std::size_t(t) <= rangs.size()) rangs[std::size_t(t - 1)] = r;
  }
  nombre = r;
}

void RESU_DECODAGE_SE_IX(std::span<const std::int32_t> codage, std::int32_t n, std::span<std::int32_t> tab_iok) {
  for (std::int32_t i = 0; i < n && std::size_t(i) < tab_iok.size(); ++i) {
    const std::size_t w = std::size_t(i / 30);
    tab_iok[std::size_t(i)] = w < codage.size() ? (codage[w] >> (i % 30)) & 1 : 0;
  }
}

void RESU_DECODAGE_SE_TAB(const RESU_STR& r, std::int32_t n30, TablesSE& t, int& ier,
                          std::vector<std::int32_t>* tab_cod_se) {
  ier = RESU_OK;
  n30 = std::max(n30, 0);
  const std::size_t nb = r.TAB_RESULTATS_BARS.size();
  std::int32_t nst = 0;
  for (const auto& b : r.TAB_RESULTATS_BARS)
    if (b.AVEC_RES) nst += std::max(b.NBRE_SE, 0);
  try {
    t.rangs.assign(nb + 1, 0);
    t.longueurs.assign(std::size_t(nst), 0);
    t.debuts.assign(std::size_t(nst) + 1, 0);
    t.codages.assign(std::size_t(n30) * std::size_t(nst), 0);
    if (tab_cod_se) tab_cod_se->assign(std::size_t(n30) * std::size_t(nst), 0);
  } catch (const std::bad_alloc&) {
    ier = RESU_MEMOIRE;
    return;
  }
  std::int32_t suivant = 1;
  for (std::size_t i = 0; i < nb; ++i) {
    const auto& b = r.TAB_RESULTATS_BARS[i];
    if (!b.AVEC_RES) {
      t.rangs[i] = -suivant;
      continue;
    }
    t.rangs[i] = suivant;
    if (std::size_t(std::max(b.NBRE_SE, 0)) > b.TAB_RESULTATS_SE.size()) {
      ier = RESU_MEMOIRE;
      return;
    }
    for (std::int32_t k = 0; k < b.NBRE_SE; ++k) {
      const auto& s = b.TAB_RESULTATS_SE[std::size_t(k)];
      const std::size_t j = std::size_t(suivant + k - 1);
      if (!s.CODAGE_SE || std::size_t(std::max(s.N_POS_BD, 0)) > s.VALS_BD_SE.size()) {
        ier = RESU_MEMOIRE;
        return;
      }
      t.longueurs[j] = std::max(s.N_POS_BD, 0) + 1;
      const std::size_t m = std::min(std::size_t(n30), s.CODAGE_SE->size());
      std::copy_n(s.CODAGE_SE->begin(), m, t.codages.begin() + std::ptrdiff_t(j * std::size_t(n30)));
    }
    suivant += std::max(b.NBRE_SE, 0);
  }
  t.rangs[nb] = suivant;
  t.debuts[0] = 1;
  for (std::size_t j = 0; j < std::size_t(nst); ++j) t.debuts[j + 1] = t.debuts[j] + t.longueurs[j];
  if (tab_cod_se) *tab_cod_se = t.codages;
}

void RESU_CODAGE_SE_TAB(RESU_STR& r, std::int32_t n30, std::span<const std::int32_t> rangs,
                        std::span<const std::int32_t> debuts, const std::vector<std::int32_t>* codages,
                        const std::vector<std::int32_t>* tab_cod_se, int& ier) {
  if (debuts.size() < 2) {
    ier = RESU_MEMOIRE;
    return;
  }
  ier = RESU_OK;
  n30 = std::max(n30, 0);
  const std::size_t nb = std::min(rangs.empty() ? 0 : rangs.size() - 1, r.TAB_RESULTATS_BARS.size());
  std::size_t j = 0;
  for (std::size_t i = 0; i < nb; ++i) {
    auto& b = r.TAB_RESULTATS_BARS[i];
    if (!b.AVEC_RES || b.NBRE_SE <= 0) continue;
    for (std::int32_t k = 0; k < b.NBRE_SE && std::size_t(k) < b.TAB_RESULTATS_SE.size(); ++k, ++j) {
      auto& s = b.TAB_RESULTATS_SE[std::size_t(k)];
      if (!s.CODAGE_SE) {
        ier = RESU_MEMOIRE;
        return;
      }
      for (const auto* source : {codages, tab_cod_se}) {
        if (!source) continue;
        for (std::size_t m = 0; m < std::size_t(n30) && m < s.CODAGE_SE->size(); ++m) {
          const std::size_t q = j * std::size_t(n30) + m;
          if (q < source->size()) (*s.CODAGE_SE)[m] = (*source)[q];
        }
      }
    }
  }
}

// ==== database ====================================================================================================================

void RESU_ECRIRE_BD(int type, std::int32_t numero, RESU_STR& r, int& ier, std::optional<int> connexion) {
  ier = RESU_OK;
  const int slot = connexion.value_or(0);
  // Everything that can refuse the record is checked before the base is touched.
  if (RESU_CLASSE_TYPE(type) != r.N_MIN_MAX) {
    ier = RESU_MEMOIRE;
    return;
  }
  std::int32_t nst = 0, lg = std::int32_t(r.TITRE_GENERAL.size());
  for (const auto& b : r.TAB_RESULTATS_BARS) nst += std::max(b.NBRE_SE, 0);
  for (const auto& c : r.TAB_CONTR_G) lg += RESU_LG_TITRE(c);
  r.PROLOGUE[4] = std::int32_t(r.TAB_CONTR_G.size());
  r.PROLOGUE[6] = nst;
  r.PROLOGUE[7] = lg;
  TablesSE t;
  RESU_DECODAGE_SE_TAB(r, r.PROLOGUE[5], t, ier);
  if (ier != RESU_OK) return;
  if (const std::string ou = RESU_VALEUR_NON_FINIE(r); !ou.empty()) {
    QORERR_MOD::QORERR_SIGNALER(1147, type, numero, ou);
    ier = RESU_NON_FINI;
    return;
  }

  auto s = ENR::ENR_ECRIRE(RESU_NOM_DESCRIPTION(type), numero,
                           [&](ENR::Transferts& tr) { RESU_DECRIRE_DESCRIPTION(r, t, tr); }, slot);
  if (s == ENR::ENR_CONNEXION) return void(ier = RESU_ECHEC_BD);
  if (s == ENR::ENR_OUVERTURE) return void(ier = RESU_REFUS_ECRITURE);
  if (s == ENR::ENR_OK)
    s = ENR::ENR_ECRIRE(RESU_NOM_VALEURS(type), numero, [&](ENR::Transferts& tr) { RESU_DECRIRE_VALEURS(r, t, tr); },
                        slot);
  if (s == ENR::ENR_OK) return;
  // A case is stored whole or not at all.
  ier = RESU_ECHEC_BD;
  for (const std::string& nom : {RESU_NOM_DESCRIPTION(type), RESU_NOM_VALEURS(type)})
    ENR::ENR_EFFACER(nom, numero, slot);
}

namespace {
// The status of a read: the memory ran short, or anything else failed.
int RESU_STATUT_LECTURE(ENR::Statut s) {
  return s == ENR::ENR_OK ? RESU_OK : s == ENR::ENR_MEMOIRE ? RESU_MEMOIRE : RESU_ECHEC_BD;
}
}  // namespace

void RESU_LIRE_BD_PROLOGUE(int type, std::int32_t numero, std::array<std::int32_t, 9>& prologue, int& ier) {
  prologue.fill(0);
  std::array<std::int32_t, 9> lu{};
  const auto s = ENR::ENR_LIRE_STOCKE(RESU_NOM_DESCRIPTION(type), numero, [&](ENR::Transferts& tr) {
    tr.entiers(lu).verifier(RESU_PROLOGUE_VALIDE(lu));
  });
  ier = s == ENR::ENR_OK ? RESU_OK : RESU_ECHEC_BD;
  if (s == ENR::ENR_OK) prologue = lu;
}

// Items 1 to 9 of the "-" sub-entity, each count checked before it sizes.
void RESU_LIRE_BD_1(int type, std::int32_t numero, RESU_STR& r, TablesSE* tables, int& ier,
                    std::span<std::int32_t> nums_contr_g, std::vector<std::int32_t>* tab_cod_se) {
  r.N_MIN_MAX = RESU_CLASSE_TYPE(type);
  const auto s = ENR::ENR_LIRE_STOCKE(RESU_NOM_DESCRIPTION(type), numero, [&](ENR::Transferts& tr) {
    std::array<std::int32_t, 9> prologue{};
    if (!tr.entiers(prologue).verifier(RESU_PROLOGUE_VALIDE(prologue))) return;
    const std::int32_t ncg = prologue[4];
    // The description of an earlier read gives way to this one.
    LOC_VIDER_TAB_CONTR_G(r);
    r.TITRE_GENERAL.clear();
    r.PROLOGUE = prologue;
    std::vector<std::int32_t> nums(static_cast<std::size_t>(ncg)), lg_titres(static_cast<std::size_t>(ncg));
    std::int32_t lg_titre = 0;
    if (!tr.entiers(nums).entier(lg_titre).entiers(lg_titres).verifier(lg_titre >= 0).borne(lg_titre, 1)) return;
    r.TAB_CONTR_G.assign(std::size_t(ncg), CONTR_G_STR{});
    r.TITRE_GENERAL.assign(std::size_t(lg_titre), ' ');
    if (!tr.caracteres(r.TITRE_GENERAL)) return;
    for (std::int32_t i = 0; i < ncg; ++i) {
      auto& c = r.TAB_CONTR_G[std::size_t(i)];
      c.NUM_EXT_CONTR_G = nums[std::size_t(i)];
      const std::int32_t lg_i = lg_titres[std::size_t(i)];
      if (!tr.verifier(lg_i >= 0).borne(lg_i, 1)) return;
      c.TITRE_CONTR_G = Titre(std::size_t(lg_i), ' ');
      if (!tr.caracteres(*c.TITRE_CONTR_G)) return;
    }
    const std::size_t n = std::min(nums_contr_g.size(), nums.size());
    std::copy_n(nums.begin(), n, nums_contr_g.begin());
    if (!tables) return;
    const std::int32_t nb = prologue[2], n30 = prologue[5], nst = prologue[6];
    tables->rangs.assign(std::size_t(nb) + 1, 0);
    tables->debuts.assign(std::size_t(nst) + 1, 0);
    tables->codages.assign(std::size_t(n30) * std::size_t(nst), 0);
    if (!tr.entiers(tables->rangs).entiers(tables->debuts).entiers(tables->codages)) return;
    tables->longueurs.assign(std::size_t(nst), 0);
    for (std::size_t j = 0; j < std::size_t(nst); ++j) {
      const std::int64_t l = std::int64_t(tables->debuts[j + 1]) - tables->debuts[j];
      tables->longueurs[j] = std::int32_t(std::clamp<std::int64_t>(l, 0, INT32_MAX));
    }
    if (!tr.verifier(RESU_TABLES_VALIDES(*tables, nb, nst))) return;
    if (tab_cod_se) *tab_cod_se = tables->codages;
  });
  ier = RESU_STATUT_LECTURE(s);
}

// Items 1 to 10 of the "+" sub-entity, sized from the prologue and the
// study-section tables of the same case; `arret` ends the read early.
void RESU_LIRE_BD_2(int type, std::int32_t numero, const TablesSE* tables, RESU_STR& r, int& ier,
                    ArretLecture arret, std::vector<double>* tab_resu_bar) {
  ier = RESU_ECHEC_BD;
  const PrologueLu p = LOC_PROLOGUE_2(r);
  if (!RESU_PROLOGUE_VALIDE(r.PROLOGUE)) return;
  const std::int64_t nc = RESU_NC(r);
  const auto s = ENR::ENR_LIRE_STOCKE(RESU_NOM_VALEURS(type), numero, [&](ENR::Transferts& tr) {
    r.NUMS_EXT_NEDS.assign(std::size_t(p.nn), 0);
    r.ACTIF_NEDS.assign(std::size_t(p.nn), false);
    r.DEPLA_NEDS.assign(std::size_t(nc) * std::size_t(p.nn), 0.0);
    r.NUMS_EXT_APPS.assign(std::size_t(p.na), 0);
    r.ACTIF_APPS.assign(std::size_t(p.na), false);
    r.NEDS_INT_APPS.assign(std::size_t(p.na), 0);
    r.REACS_APPS.assign(std::size_t(nc) * std::size_t(p.na), 0.0);
    r.NUMS_EXT_BARS.assign(std::size_t(p.nb), 0);
    r.ACTIF_BARS.assign(std::size_t(p.nb), false);
    decltype(r.TAB_RESULTATS_BARS)(std::size_t(p.nb)).swap(r.TAB_RESULTATS_BARS);
    r.PT_BAR_EN_COURS = r.PT_SE_EN_COURS = 0;

    if (!tr.entiers(r.NUMS_EXT_NEDS).logiques(r.ACTIF_NEDS).reels(r.DEPLA_NEDS) || arret == ARRET_APRES_NOEUDS) return;
    if (!tr.entiers(r.NUMS_EXT_APPS).logiques(r.ACTIF_APPS).entiers(r.NEDS_INT_APPS).reels(r.REACS_APPS) ||
        arret == ARRET_APRES_APPUIS)
      return;
    if (!tr.entiers(r.NUMS_EXT_BARS).logiques(r.ACTIF_BARS) || arret == ARRET_SANS_SECTIONS) return;

    // The sections need the tables of the same case, consistent with the prologue.
    if (!tr.verifier(tables && std::int32_t(tables->rangs.size()) == p.nb + 1 &&
                     std::int32_t(tables->longueurs.size()) == p.nst &&
                     std::int64_t(tables->codages.size()) == std::int64_t(p.n30) * p.nst))
      return;
    if (tab_resu_bar) {
      std::int64_t total = 0;
      for (auto l : tables->longueurs) total += l;
      tab_resu_bar->assign(std::size_t(total), 0.0);
    }
    std::size_t position = 0;
    for (std::int32_t i = 0; i < p.nb; ++i) {
      const std::int32_t rang = tables->rangs[std::size_t(i)];
      if (rang < 1) continue;
      const std::int32_t n = std::abs(tables->rangs[std::size_t(i) + 1]) - rang;
      auto& b = r.TAB_RESULTATS_BARS[std::size_t(i)];
      b.AVEC_RES = true;
      b.NBRE_SE = n;
      b.TAB_RESULTATS_SE = LOC_SECTIONS(r, std::size_t(n), tables->longueurs.size() * sizeof(RESU_SE_STR));
      for (std::int32_t k = 0; k < n; ++k) {
        const std::size_t j = std::size_t(rang + k - 1);
        auto& s = b.TAB_RESULTATS_SE[std::size_t(k)];
        const std::int32_t m = tables->longueurs[j] - 1;
        s.VALS_BD_SE.assign(std::size_t(m), 0.0);
        const auto debut = tables->codages.begin() + std::ptrdiff_t(j * std::size_t(p.n30));
        s.CODAGE_SE.emplace(debut, debut + p.n30);
        if (!tr.reel(s.XE).reels(s.VALS_BD_SE)) return;
        s.N_POS_BD = m;
        if (tab_resu_bar) {
          (*tab_resu_bar)[position] = s.XE;
          std::copy(s.VALS_BD_SE.begin(), s.VALS_BD_SE.end(), tab_resu_bar->begin() + std::ptrdiff_t(position + 1));
          position += std::size_t(m) + 1;
        }
      }
    }
  });
  ier = RESU_STATUT_LECTURE(s);
}

void RESU_LIRE_BD(int type, std::int32_t numero, RESU_STR& r, int& ier) {
  RESU_VIDER(r);
  TablesSE t;
  RESU_LIRE_BD_1(type, numero, r, &t, ier);
  if (ier == RESU_OK) RESU_LIRE_BD_2(type, numero, &t, r, ier);
  if (ier != RESU_OK) ier = RESU_MEMOIRE;
}

}  // namespace QOR_RESU_RESULTATS
