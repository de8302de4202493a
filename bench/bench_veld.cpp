// Keyed database engine: writing and reading back 100,000 sub-entities of
// mixed sizes, one record of 2.4 million reals (whole or as a strided
// section, as the mode tables go), a structure's record read twice, a
// record of many single values through the record store, opening and
// closing a base, creating one, copying one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

namespace fs = std::filesystem;
constexpr int NB_SE = 100000;

struct Repertoire {
  fs::path dir;
  std::string ind, dat;
  Repertoire() {
    char modele[] = "/tmp/veld_bench_XXXXXX";
    dir = ::mkdtemp(modele);
    ind = (dir / "BASEIND").string();
    dat = (dir / "BASEDAT").string();
  }
  ~Repertoire() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void initialiser() {
  static bool fait = false;
  if (!fait) VLD_DEPART_A_FROID_0(1024);
  fait = true;
  VLD_DEPART_A_FROID();
}

void ouvrir(const Repertoire& r, bool creation) {
  int ier = 0;
  VLD_OUVERTURE_BASE(creation, 1, 61, int(r.ind.size()), r.ind, 62, int(r.dat.size()), r.dat, ier);
  if (ier != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
}

void fermer() {
  int ier = 0;
  VLD_FERMETURE_BASE(1, ier);
  if (ier != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
}

// Mixed sizes: mostly small records, one in ten of one to four blocks.
int taille(int i) { return i % 10 == 0 ? 1000 + (i * 37) % 3000 : 10 + (i * 13) % 500; }

// Writes the 100,000 sub-entities over 4 connections (integers and reals),
// entity after entity, or going round the four entities (as the writers of
// a result and its titles do), which inserts keys inside the directory.
void ecrire_tout(bool entrelace = false) {
  std::vector<std::int32_t> entiers(4096);
  std::vector<double> reels(2048);
  for (int c = 1; c <= 4; ++c) {
    int ier = 0;
    const std::string nom = "+RESU" + std::to_string(c);
    VLD_OUVERTURE_CONNEXION(1, c, nom, int(nom.size()), ier);
  }
  for (int i = 0; i < NB_SE; ++i) {
    int ier = 0;
    const int n = taille(i);
    const int c = entrelace ? i % 4 + 1 : i * 4 / NB_SE + 1;
    const int num = entrelace ? i / 4 + 1 : i % (NB_SE / 4) + 1;
    VLD_OUVERTURE_S_ENTITE(c, num, 4, ier);
    VLD_TRANSFERT_ENTIER(entiers.data(), n / 2, ier);
    VLD_TRANSFERT_REEL_D(reels.data(), n / 4, ier);
    VLD_FERMETURE_S_ENTITE(ier);
    if (ier != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
  }
  for (int c = 1; c <= 4; ++c) {
    int ier = 0;
    VLD_FERMETURE_CONNEXION(c, ier);
  }
}

void lire_tout() {
  std::vector<std::int32_t> entiers(4096);
  std::vector<double> reels(2048);
  for (int c = 1; c <= 4; ++c) {
    int ier = 0;
    const std::string nom = "+RESU" + std::to_string(c);
    VLD_OUVERTURE_CONNEXION(1, c, nom, int(nom.size()), ier);
  }
  // Each connection in turn, its sub-entities in order, as the readers go.
  for (int c = 1; c <= 4; ++c) {
    for (int i = (c - 1) * (NB_SE / 4); i < c * (NB_SE / 4); ++i) {
      int ier = 0;
      const int n = taille(i);
      const int num = i % (NB_SE / 4) + 1;
      std::int32_t existe = 0;
      VLD_EXISTENCE_S_ENTITE(c, num, existe, ier);
      VLD_OUVERTURE_S_ENTITE(c, num, 3, ier);
      VLD_TRANSFERT_ENTIER(entiers.data(), n / 2, ier);
      VLD_TRANSFERT_REEL_D(reels.data(), n / 4, ier);
      VLD_FERMETURE_S_ENTITE(ier);
      if (ier != 0 || existe != -1) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
    }
  }
  for (int c = 1; c <= 4; ++c) {
    int ier = 0;
    VLD_FERMETURE_CONNEXION(c, ier);
  }
}

Repertoire& base_pleine() {
  static Repertoire r;
  static bool faite = false;
  if (!faite) {
    initialiser();
    ouvrir(r, true);
    ecrire_tout();
    fermer();
    faite = true;
  }
  return r;
}

void BM_Ecrire100000(benchmark::State& state) {
  Repertoire r;
  initialiser();
  for (auto _ : state) {
    ouvrir(r, true);
    ecrire_tout(state.range(0) == 1);
    fermer();
  }
  state.counters["blocs"] = double(VLD_COM_MOD::VLD902_NB_ENREGIST_DATA_ACTIF);
}
BENCHMARK(BM_Ecrire100000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Lire100000(benchmark::State& state) {
  Repertoire& r = base_pleine();
  initialiser();
  for (auto _ : state) {
    ouvrir(r, false);
    lire_tout();
    fermer();
  }
}
BENCHMARK(BM_Lire100000)->Unit(benchmark::kMillisecond);

// ---- one large record -------------------------------------------------------------------

constexpr std::int64_t NB_REELS = 2400000;  // 20 mode tables of 120,000 reals

// Writes (acces 1) or reads (acces 3) sub-entity 1 of "+MODES": a count, then
// the reals, whole (pas = 1) or as the section of every pas-th value of a
// table pas times longer, as a mode table's slices go.
void transferer_grand(int acces, std::vector<double>& v, std::int64_t pas) {
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 5, "+MODES", 6, ier);
  VLD_OUVERTURE_S_ENTITE(5, 1, acces, ier);
  std::int32_t n = std::int32_t(NB_REELS);
  VLD_TRANSFERT_ENTIER(&n, 1, ier);
  if (pas == 1)
    VLD_MODULE::GEN_TRANSFERT_REELD_TAB(VLD_MODULE::Tableau1<double>(v.data(), NB_REELS), ier);
  else
    VLD_MODULE::GEN_TRANSFERT_REELD_TAB_2(
        VLD_MODULE::Tableau2<double>(v.data(), NB_REELS / 1000, 1000, pas, pas * (NB_REELS / 1000)),
        ier);
  int st = 0;
  VLD_FERMETURE_S_ENTITE(st);
  VLD_FERMETURE_CONNEXION(5, st);
  if (ier != 0 || st != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
}

std::vector<double> valeurs(std::int64_t pas) {
  std::vector<double> v(std::size_t(NB_REELS * pas));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = 0.5 + double(i);
  return v;
}

// Arg 0: whole, 1: strided section. Arg 1: 0 empty base, 1 after the 100,000
// sub-entities (the record's keys go in front of theirs). Each pass rewrites
// the record in update mode, as a run saving a result again does.
void BM_GrandEnregistrementEcrire(benchmark::State& state) {
  const std::int64_t pas = state.range(0) == 1 ? 3 : 1;
  Repertoire r;
  initialiser();
  ouvrir(r, true);
  if (state.range(1) == 1) ecrire_tout();
  std::vector<double> v = valeurs(pas);
  transferer_grand(1, v, pas);
  for (auto _ : state) transferer_grand(4, v, pas);
  fermer();
  state.SetBytesProcessed(state.iterations() * NB_REELS * 8);
}
BENCHMARK(BM_GrandEnregistrementEcrire)
    ->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// A new record each pass (write mode), erased after it.
void BM_GrandEnregistrementCreer(benchmark::State& state) {
  Repertoire r;
  initialiser();
  ouvrir(r, true);
  if (state.range(0) == 1) ecrire_tout();
  std::vector<double> v = valeurs(1);
  for (auto _ : state) {
    transferer_grand(1, v, 1);
    state.PauseTiming();
    int ier = 0;
    VLD_EFFACEMENT_MASSIF(1, "+MODES", 6, "+MODES", 6, ier);
    state.ResumeTiming();
  }
  fermer();
  state.SetBytesProcessed(state.iterations() * NB_REELS * 8);
}
BENCHMARK(BM_GrandEnregistrementCreer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_GrandEnregistrementLire(benchmark::State& state) {
  const std::int64_t pas = state.range(0) == 1 ? 3 : 1;
  Repertoire r;
  initialiser();
  ouvrir(r, true);
  std::vector<double> v = valeurs(pas);
  transferer_grand(1, v, pas);
  std::vector<double> lu(v.size());
  for (auto _ : state) transferer_grand(3, lu, pas);
  fermer();
  if (pas == 1 && lu != v) state.SkipWithError("relu different");
  state.SetBytesProcessed(state.iterations() * NB_REELS * 8);
}
BENCHMARK(BM_GrandEnregistrementLire)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A word of the record's head changed (a table's output switch): arg 0, the
// record read whole and written again; arg 1, the head alone rewritten, the
// rest kept (the partial closing).
void BM_GrandEnregistrementTete(benchmark::State& state) {
  Repertoire r;
  initialiser();
  ouvrir(r, true);
  std::vector<double> v = valeurs(1);
  transferer_grand(1, v, 1);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      transferer_grand(3, v, 1);
      transferer_grand(4, v, 1);
      continue;
    }
    int ier = 0, st = 0;
    VLD_OUVERTURE_CONNEXION(1, 5, "+MODES", 6, ier);
    VLD_OUVERTURE_S_ENTITE(5, 1, 4, ier);
    std::int32_t n = std::int32_t(NB_REELS);
    VLD_TRANSFERT_ENTIER(&n, 1, ier);
    VLD_FERMETURE_S_ENTITE_PARTIELLE(st);
    VLD_FERMETURE_CONNEXION(5, st);
    if (ier != 0 || st != 0) state.SkipWithError(VLD_TEXTE_DERNIERE_ERREUR().c_str());
  }
  fermer();
}
BENCHMARK(BM_GrandEnregistrementTete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A record of 7 MB (a 20,000-node structure) read twice after it is written,
// as a static run does (the run reads its structure, then the results
// command reads it again): arg 0, the cache as shipped; arg 1, no cache.
// Each pass starts with an empty cache, as after the base is opened. The
// counter: the cache's frames taken by the two reads (each costs a copy,
// and the first touch of its memory once in a run).
void BM_StructureLueDeuxFois(benchmark::State& state) {
  constexpr std::int64_t MOTS = 1800 * 1024;
  Repertoire r;
  initialiser();
  ouvrir(r, true);
  std::vector<std::int32_t> v(static_cast<std::size_t>(MOTS));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = std::int32_t(i);
  auto transferer = [&](int acces) {
    int ier = 0, st = 0;
    VLD_OUVERTURE_CONNEXION(1, 5, "+k", 2, ier);
    VLD_OUVERTURE_S_ENTITE(5, 4, acces, ier);
    VLD_TRANSFERT_ENTIER(v.data(), std::int32_t(MOTS), ier);
    VLD_FERMETURE_S_ENTITE(st);
    VLD_FERMETURE_CONNEXION(5, st);
    if (ier != 0 || st != 0) throw std::runtime_error(VLD_TEXTE_DERNIERE_ERREUR());
  };
  transferer(4);
  const std::int64_t limite = state.range(0) == 0 ? -1 : 0;
  std::int32_t cadres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    VK_CACHE_LIMITE(limite);
    state.ResumeTiming();
    transferer(3);
    transferer(3);
    cadres = VK_CACHE_TAILLE();
  }
  VK_CACHE_LIMITE(-1);
  fermer();
  state.counters["cadres"] = double(cadres);
  state.SetBytesProcessed(state.iterations() * 2 * MOTS * 4);
}
BENCHMARK(BM_StructureLueDeuxFois)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---- a record of many single values ----------------------------------------------------

// A cable's table of points: 201 points of 17 values each, 14 reals (one run
// of 3, then single ones) and 3 integers, walked one value at a time as the
// prestressing tables are.
struct PointCable {
  std::array<double, 3> xyz{};
  std::int32_t barre1 = 0, barre2 = 0, materiau = 0;
  std::array<double, 11> r{};
};

void DECRIRE_POINTS(std::vector<PointCable>& points, VLD_ENREGISTREMENT_MOD::Transferts& t) {
  std::int32_t n = std::int32_t(points.size());
  t.entier(n);
  for (PointCable& p : points) {
    t.reels(p.xyz).entier(p.barre1).reel(p.r[0]).reel(p.r[1]).reel(p.r[2]).reel(p.r[3]);
    t.entier(p.barre2).reel(p.r[4]).reel(p.r[5]).reel(p.r[6]).reel(p.r[7]);
    t.reel(p.r[8]).reel(p.r[9]).reel(p.r[10]).entier(p.materiau);
  }
}

// Arg 0: the record written again (update mode) each pass; 1: read back.
void BM_EnregistrementValeursSimples(benchmark::State& state) {
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  Repertoire r;
  initialiser();
  ouvrir(r, true);
  QOR_PARAMETRES_MOD::BD_NUM_BASE = 1;
  QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION = 1;
  std::vector<PointCable> points(201);
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].xyz = {double(i), 0.5 * double(i), 1.0};
    points[i].barre1 = std::int32_t(i);
    points[i].r.fill(0.25 * double(i));
  }
  auto decrire = [&](ENR::Transferts& t) { DECRIRE_POINTS(points, t); };
  if (ENR::ENR_ECRIRE("+CABLE", 1, decrire) != ENR::ENR_OK) throw std::runtime_error("ecriture");
  for (auto _ : state) {
    bool existe = false;
    const ENR::Statut s =
        state.range(0) == 0 ? ENR::ENR_ECRIRE("+CABLE", 1, decrire) : ENR::ENR_LIRE("+CABLE", 1, decrire, existe);
    if (s != ENR::ENR_OK) state.SkipWithError("enregistrement");
  }
  fermer();
  state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()) * 17);
}
BENCHMARK(BM_EnregistrementValeursSimples)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening and closing a base that holds the 100,000 sub-entities.
void BM_OuvrirFermer(benchmark::State& state) {
  Repertoire& r = base_pleine();
  initialiser();
  for (auto _ : state) {
    ouvrir(r, false);
    fermer();
  }
}
BENCHMARK(BM_OuvrirFermer)->Unit(benchmark::kMillisecond);

// Creating a new empty base (the start of every run) and closing it.
void BM_CreerFermer(benchmark::State& state) {
  Repertoire r;
  initialiser();
  for (auto _ : state) {
    ouvrir(r, true);
    fermer();
  }
}
BENCHMARK(BM_CreerFermer)->Unit(benchmark::kMillisecond);

// Copying the full base as a project save does (both files, no flush).
void BM_CopieCreuse(benchmark::State& state) {
  Repertoire& r = base_pleine();
  for (auto _ : state) {
    int ier = 0;
    VLD_COPIE_FICHIER_CREUX(r.ind, r.ind + ".qoi", ier, false);
    VLD_COPIE_FICHIER_CREUX(r.dat, r.dat + ".qod", ier, false);
    if (ier != 0) state.SkipWithError("copie");
  }
}
BENCHMARK(BM_CopieCreuse)->Unit(benchmark::kMillisecond);

}  // namespace
