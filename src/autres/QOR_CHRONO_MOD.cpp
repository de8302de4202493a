// Stage times of a run (see the header).
#include "autres/QOR_CHRONO_MOD.hpp"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <mutex>

#include "Memoire/FILS_MOD.hpp"

namespace QOR_CHRONO_MOD {

namespace {

using Horloge = std::chrono::steady_clock;

std::vector<Duree> durees;
// Open stages, innermost last (only it runs): index into `durees` and time
// of its (re)start.
struct Ouverte {
  std::size_t index;
  Horloge::time_point depuis;
};
// Each thread nests its own stages; the table is shared.
FILS_MOD::FILS_PROPRE<std::vector<Ouverte>> pile_propre;
std::mutex verrou;
bool demande = false;
std::vector<Compte> comptes;

std::size_t index_de(const char* nom) {
  for (std::size_t i = 0; i < durees.size(); ++i)
    if (durees[i].nom == nom) return i;
  durees.push_back({nom, 0.0});
  return durees.size() - 1;
}

double ecoule(Horloge::time_point depuis, Horloge::time_point maintenant) {
  return std::chrono::duration<double>(maintenant - depuis).count();
}

}  // namespace

Etape::Etape(const char* nom) {
  const std::lock_guard<std::mutex> garde(verrou);
  std::vector<Ouverte>& pile = *pile_propre;
  const auto maintenant = Horloge::now();
  if (!pile.empty()) durees[pile.back().index].secondes += ecoule(pile.back().depuis, maintenant);
  pile.push_back({index_de(nom), maintenant});
}

Etape::~Etape() {
  const std::lock_guard<std::mutex> garde(verrou);
  std::vector<Ouverte>& pile = *pile_propre;  // made by the constructor
  const auto maintenant = Horloge::now();
  durees[pile.back().index].secondes += ecoule(pile.back().depuis, maintenant);
  pile.pop_back();
  if (!pile.empty()) pile.back().depuis = maintenant;
}

std::vector<Duree> CHRONO_DUREES() {
  // The open stage of this thread counts up to now.
  const std::lock_guard<std::mutex> garde(verrou);
  std::vector<Duree> d = durees;
  const std::vector<Ouverte>& pile = *pile_propre;
  if (!pile.empty()) d[pile.back().index].secondes += ecoule(pile.back().depuis, Horloge::now());
  return d;
}

void CHRONO_COMPTER(const char* nom, std::int64_t n) {
  if (!demande) return;
  const std::lock_guard<std::mutex> garde(verrou);
  for (Compte& c : comptes)
    if (c.nom == nom) {
      c.valeur += n;
      return;
    }
  comptes.push_back({nom, n});
}

std::vector<Compte> CHRONO_COMPTES() {
  const std::lock_guard<std::mutex> garde(verrou);
  return comptes;
}

void CHRONO_DEMANDER(bool oui) { demande = oui; }
bool CHRONO_DEMANDE() { return demande; }

void CHRONO_ECRIRE() {
  double total = 0;
  std::fprintf(stderr, " Etapes du calcul (temps ecoule, s)\n");
  for (const Duree& d : CHRONO_DUREES()) {
    std::fprintf(stderr, " %-16s %12.3f\n", d.nom.c_str(), d.secondes);
    total += d.secondes;
  }
  std::fprintf(stderr, " %-16s %12.3f\n", "total", total);
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  std::fprintf(stderr, " %-16s %12ld\n", "memoire_ko", static_cast<long>(r.ru_maxrss));
  const std::vector<Compte> c = CHRONO_COMPTES();
  if (!c.empty()) std::fprintf(stderr, " Travail du calcul (nombres)\n");
  for (const Compte& k : c) std::fprintf(stderr, " %-20s %14lld\n", k.nom.c_str(), static_cast<long long>(k.valeur));
}

}  // namespace QOR_CHRONO_MOD
