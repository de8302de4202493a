// Work-memory stack: header checks, allocation by kind, release by top.
#include "Memoire/VAKA_MOD.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"

namespace VAKA_MOD {
namespace {

// Header words (1-based in the zone's integer view).
enum : int { H_TAILLE = 1, H_SOMMET = 2, H_MAX = 3, H_UTIL = 4, H_CONTROLE = 5, H_LIMITE = 6 };

// The end of what the zone may hand out: its limit when one is set.
long long VAKA_BORNE(VUES::VueK zone) {
  const long long taille = zone.lire(H_TAILLE), limite = zone.lire(H_LIMITE);
  return limite > 0 && limite < taille ? limite : taille;
}

int VAKA_LARGEUR(int genre) {
  switch (genre) {
    case GENRE_ENTIER: return 4;
    case GENRE_REEL: return 8;
    case GENRE_ENTIER2: return 2;
    case GENRE_OCTET: return 1;
    default: return 0;
  }
}

std::string VAKA_MEGAOCTETS(long long octets) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%12.3f Mo", double(octets) / 1048576.0);
  return buf;
}

// Memory exhausted: the messages, a wait for Enter at a terminal, then stop.
[[noreturn]] void VAKA_ARRET_MEMOIRE(long long demande, long long taille) {
  TEXTE_MOD::ECRIRE_CONSOLE(" Memoire demandee      " + VAKA_MEGAOCTETS(demande));
  TEXTE_MOD::ECRIRE_CONSOLE(" Memoire disponible    " + VAKA_MEGAOCTETS(taille));
  TEXTE_MOD::ECRIRE_CONSOLE(" Modifier eventuellement qor.par (memoire vive)");
  TEXTE_MOD::ECRIRE_CONSOLE(" Valider la touche RC (entree) pour finir");
  if (TEXTE_MOD::CONSOLE_INTERACTIVE()) {
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
    }
  }
  throw TEXTE_MOD::ArretProgramme(2, "memoire de travail epuisee");
}

}  // namespace

void VAKA_INITIALISER(std::int32_t taille, std::int32_t valeur_util, VUES::VueK zone, int& ier) {
  if (taille <= VAKA_TAILLE_ENTETE) {
    ier = VAKA_ENTETE_INVALIDE;
    return;
  }
  if (valeur_util <= 0) {
    ier = VAKA_HORS_ZONE;
    return;
  }
  zone(H_TAILLE) = taille;
  zone(H_SOMMET) = VAKA_TAILLE_ENTETE;
  zone(H_MAX) = VAKA_TAILLE_ENTETE;
  zone(H_UTIL) = valeur_util;
  zone(H_CONTROLE) = VAKA_CONTROLE;
  zone(H_LIMITE) = 0;
  ier = VAKA_OK;
}

void VAKA_FIXER_LIMITE(std::int32_t limite, VUES::VueK zone, int& ier) {
  if (zone.taille() < 6 || zone.lire(H_CONTROLE) != VAKA_CONTROLE) {
    ier = VAKA_ENTETE_INVALIDE;
    return;
  }
  if (limite != 0 && (limite < zone.lire(H_SOMMET) || limite > zone.lire(H_TAILLE))) {
    ier = VAKA_HORS_ZONE;
    return;
  }
  zone(H_LIMITE) = limite;
  ier = VAKA_OK;
}

void VAKA_INFORMATIONS(std::int32_t& taille, std::int32_t& sommet, std::int32_t& max_atteint,
                       std::int32_t& valeur_util, VUES::VueK zone, int& ier) {
  if (zone.taille() < 6 || zone.lire(H_CONTROLE) != VAKA_CONTROLE) {
    taille = sommet = max_atteint = valeur_util = 0;
    TEXTE_MOD::ECRIRE_CONSOLE("Taille Memoire Insuffisante");
    ier = VAKA_ENTETE_INVALIDE;
    return;
  }
  taille = zone(H_TAILLE);
  sommet = zone(H_SOMMET);
  max_atteint = zone(H_MAX);
  valeur_util = zone(H_UTIL);
  ier = VAKA_OK;
}

std::int32_t VAKA_SOMMET(VUES::VueK zone) {
  std::int32_t taille = 0, sommet = 0, max_atteint = 0, util = 0;
  int ier = 0;
  VAKA_INFORMATIONS(taille, sommet, max_atteint, util, zone, ier);
  return sommet;
}

namespace {

// Whether every large zeroing is shared among threads (see
// VAKA_PARTAGER_TOUJOURS).
std::atomic<bool> VAKA_TOUJOURS_FILS{false};

}  // namespace

// Zeroes a zone. A large one (a stiffness profile) goes by slices of 2 MiB
// on 2 MiB boundaries, one large page each. Fresh pages cost more to touch
// first than to zero: the system clears them, and on a virtual machine the
// host may have to back them (up to 2 ms a MiB here); a few threads of the
// pool then share the slices, and the system serves their page faults side
// by side. When the system hands pages out fast (0.1 ms a MiB), one thread
// is faster than several (their start and their page faults contend): the
// caller times each slice it zeroes and shares the rest after a slow one.
void VAKA_MISE_A_ZERO(void* p, std::size_t octets) {
  if (octets < VAKA_SEUIL_FILS) {
    std::memset(p, 0, octets);
    return;
  }
  constexpr std::uintptr_t TRANCHE = std::uintptr_t(1) << 21;
  const std::uintptr_t debut = reinterpret_cast<std::uintptr_t>(p), fin = debut + octets;
  const std::uintptr_t premiere = debut & ~(TRANCHE - 1);
  const std::size_t nb = (fin - premiere + TRANCHE - 1) / TRANCHE;
  const auto tranche = [&](std::size_t t) {
    const std::uintptr_t d = std::max(premiere + t * TRANCHE, debut);
    const std::uintptr_t f = std::min(premiere + (t + 1) * TRANCHE, fin);
    std::memset(static_cast<std::byte*>(p) + (d - debut), 0, f - d);
  };
  // The caller goes on alone while its slices come fast; from the first
  // slow one, the rest is shared.
  std::size_t faites = 0;
  while (faites < nb) {
    const auto t0 = std::chrono::steady_clock::now();
    tranche(faites++);
    const bool lente = std::chrono::steady_clock::now() - t0 >= std::chrono::microseconds(1000);
    if (VAKA_TOUJOURS_FILS.load() ? faites == 2 : lente) break;
  }
  if (faites == nb) return;
  // A thread for each 4 MiB begun, at most VAKA_FILS_ZERO (the pool's
  // first threads may be started here, some tenths of a millisecond each).
  const std::size_t nf = std::min({VAKA_FILS_ZERO, FILS_MOD::FILS_NOMBRE(0),
                                   (octets + VAKA_SEUIL_FILS - 1) / VAKA_SEUIL_FILS});
  FILS_MOD::FILS_PARTAGER(nb - faites, nf, [&](std::size_t t) { tranche(faites + t); });
}

// The request is computed in 64 bits, so a huge count can never wrap round
// and move the top backwards.
void VAKA_ALLOCATION(int mode, std::int32_t nb, int genre, std::int32_t& indice, VUES::VueV V,
                     VUES::VueK K, int& ier) {
  const int largeur = VAKA_LARGEUR(genre);
  if (largeur == 0) {
    ier = VAKA_GENRE_INCONNU;
    return;
  }
  const long long n = nb < 1 ? 0 : nb;
  const long long demande = (n * largeur + 7) / 8 * 8;
  const long long sommet = K(H_SOMMET);
  const long long taille = VAKA_BORNE(K);
  const long long fin = sommet + demande;
  if (fin > taille) VAKA_ARRET_MEMOIRE(demande, taille);

  indice = std::int32_t(sommet / largeur + 1);
  if (fin > K(H_MAX)) K(H_MAX) = std::int32_t(fin);
  ier = VAKA_OK;

  const bool remise_a_zero = (mode == MODE_EMPRUNT || mode == MODE_RESERVE);
  if (remise_a_zero && n > 0) {
    if (genre == GENRE_ENTIER)
      VAKA_MISE_A_ZERO(K.adresse(indice), size_t(n) * 4);
    else if (genre == GENRE_REEL)
      VAKA_MISE_A_ZERO(V.adresse(indice), size_t(n) * 8);
  }
  if (mode == MODE_RESERVE || mode == MODE_RESERVE_BRUTE) K(H_SOMMET) = std::int32_t(fin);
}

void VAKA_PARTAGER_TOUJOURS(bool oui) { VAKA_TOUJOURS_FILS.store(oui); }

void VAKA_MODIFICATION_SOMMET_PILE(std::int32_t sommet, VUES::VueK zone, int& ier) {
  if (zone.taille() < 6 || zone.lire(H_CONTROLE) != VAKA_CONTROLE) {
    ier = VAKA_ENTETE_INVALIDE;
    return;
  }
  if (sommet > VAKA_BORNE(zone) || sommet < VAKA_TAILLE_ENTETE) {
    ier = VAKA_HORS_ZONE;
    return;
  }
  zone(H_SOMMET) = sommet;
  ier = VAKA_OK;
}

}  // namespace VAKA_MOD
