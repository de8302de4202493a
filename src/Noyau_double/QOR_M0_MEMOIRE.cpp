// Kernel memory primitives over the work-memory stack.
//
// The work-memory allocator ends the program when a request does not fit. The
// kernel must instead report 40010 and leave the decision to its caller, so
// each request is measured against the zone's header first and only a request
// that fits reaches the allocator.
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Memoire/VAKA_MOD.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"

namespace QOR_M0_MEMOIRE {
namespace {

using QOR_CODES_NOYAU::NOY_MEMOIRE;

// True when n elements of the given width fit above the top of the zone: the
// header is valid and the rounded request ends within both the size that the
// header gives and the bytes that the view reaches.
bool M0_VERIF_PLACE(std::int32_t n, int largeur, VUES::VueK KB) {
  if (KB.taille() < 6 || KB.lire(5) != VAKA_MOD::VAKA_CONTROLE) return false;
  const std::int64_t taille = KB.lire(1);
  const std::int64_t sommet = KB.lire(2);
  const std::int64_t octets_vue = KB.taille() * 4;
  const std::int64_t demande = n < 1 ? 0 : (std::int64_t(n) * largeur + 7) / 8 * 8;
  if (sommet < VAKA_MOD::VAKA_TAILLE_ENTETE || sommet > taille) return false;
  return sommet + demande <= taille && sommet + demande <= octets_vue;
}

void M0_ESPACE(std::int32_t n, int genre, int largeur, std::int32_t& index, VUES::VueK KB,
               VUES::VueV WB, int& ier, int mode = VAKA_MOD::MODE_RESERVE) {
  index = 0;
  if (!M0_VERIF_PLACE(n, largeur, KB)) {
    ier = NOY_MEMOIRE;
    return;
  }
  int ier_vaka = 0;
  VAKA_MOD::VAKA_ALLOCATION(mode, n, genre, index, WB, KB, ier_vaka);
  if (ier_vaka != VAKA_MOD::VAKA_OK) {
    index = 0;
    ier = NOY_MEMOIRE;
    return;
  }
  ier = 0;
}

}  // namespace

void M0_ESPACE_ENTIER_NUL(std::int32_t n, std::int32_t& index, VUES::VueK KB, int& ier) {
  M0_ESPACE(n, VAKA_MOD::GENRE_ENTIER, 4, index, KB, KB.comme<double>(), ier);
}

void M0_ESPACE_DOUBLE_NUL(std::int32_t n, std::int32_t& index, VUES::VueK KB, VUES::VueV WB,
                          int& ier) {
  M0_ESPACE(n, VAKA_MOD::GENRE_REEL, 8, index, KB, WB, ier);
}

void M0_ESPACES_NULS(std::span<const std::int32_t> nombres, std::span<const int> largeurs,
                     std::span<std::int32_t> index, VUES::VueK KB, VUES::VueV WB, int& ier) {
  const std::size_t n = std::min(std::min(nombres.size(), largeurs.size()), index.size());
  std::int64_t total = 0;
  for (std::size_t k = 0; k < n; ++k) {
    index[k] = 0;
    if (largeurs[k] != 4 && largeurs[k] != 8) {
      ier = NOY_MEMOIRE;
      return;
    }
    total += nombres[k] < 1 ? 0 : (std::int64_t(nombres[k]) * largeurs[k] + 7) / 8 * 8;
  }
  std::int32_t premier = 0;
  M0_ESPACE(std::int32_t(std::min<std::int64_t>(total / 8, INT32_MAX)), VAKA_MOD::GENRE_REEL, 8, premier, KB, WB,
            ier, VAKA_MOD::MODE_RESERVE_BRUTE);
  if (ier != 0) return;
  // Each table cleared over its own length, as its own request would be.
  std::int64_t octet = (std::int64_t(premier) - 1) * 8;
  std::byte* const zone = KB.adresse(1);
  for (std::size_t k = 0; k < n; ++k) {
    const bool entier = largeurs[k] == 4;
    index[k] = std::int32_t((entier ? octet >> 2 : octet >> 3) + 1);
    if (nombres[k] < 1) continue;
    const std::int64_t lg = std::int64_t(nombres[k]) * (entier ? 4 : 8);
    std::memset(zone + octet, 0, std::size_t(lg));
    octet += (lg + 7) & ~std::int64_t(7);
  }
}

namespace {
// The table at byte offset octet from the zone's start lies at or above the top.
bool M0_AU_DESSUS(std::int64_t octet, VUES::VueK KB) { return octet >= KB.lire(2); }
}  // namespace

bool M0_ENTIERS_RENDUS(std::int32_t i, VUES::VueK KB) { return i > 0 && M0_AU_DESSUS((std::int64_t(i) - 1) * 4, KB); }
bool M0_DOUBLES_RENDUS(std::int32_t i, VUES::VueK KB) { return i > 0 && M0_AU_DESSUS((std::int64_t(i) - 1) * 8, KB); }

void M0_MAZ_TAB_ENTIERS(VUES::VueK t, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) t(i) = 0;
}

void M0_ENTIERS_REPRIS_OU_PRIS(std::int32_t n, int mot, int mot_cap, VUES::VueK KB, int& ier) {
  ier = 0;
  if (KB.lire(mot_cap) >= n) {
    M0_MAZ_TAB_ENTIERS(KB.depuis(KB.lire(mot)), n);
    return;
  }
  std::int32_t index = 0;
  M0_ESPACE_ENTIER_NUL(n, index, KB, ier);
  if (ier != 0) return;
  KB(mot) = index;
  KB(mot_cap) = n;
}

void M0_DOUBLES_REPRIS_OU_PRIS(bool reprendre, std::int32_t n, int mot, VUES::VueK KB, VUES::VueV WB,
                               int& ier, bool zero) {
  ier = 0;
  if (reprendre) {
    if (zero) M0_MAZ_TAB_DOUBLES(WB.depuis(KB.lire(mot)), n);
    return;
  }
  std::int32_t index = 0;
  M0_ESPACE(n, VAKA_MOD::GENRE_REEL, 8, index, KB, WB, ier, zero ? VAKA_MOD::MODE_RESERVE : VAKA_MOD::MODE_RESERVE_BRUTE);
  if (ier == 0) KB(mot) = index;
}

void M0_MAZ_TAB_DOUBLES(VUES::VueV t, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) t(i) = 0.0;
}

void M0_COPIE_ENTIERS(VUES::VueK dst, VUES::VueK src, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) dst(i) = src.lire(i);
}

void M0_COPIE_DOUBLES(VUES::VueV dst, VUES::VueV src, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) dst(i) = src.lire(i);
}

void M0_AJOUTE_TAB_D_A_D(VUES::VueV dst, VUES::VueV src, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) dst(i) += src.lire(i);
}

std::span<std::int32_t> M0_TAB_ENTIERS(VUES::VueK KB, std::int64_t i, std::int64_t n) {
  if (n <= 0 || i <= 0) return {};
  (void)KB.adresse(i + n);  // one past the end: the whole table lies in the view
  return {reinterpret_cast<std::int32_t*>(KB.adresse(i)), std::size_t(n)};
}

std::span<double> M0_TAB_DOUBLES(VUES::VueV WB, std::int64_t i, std::int64_t n) {
  if (n <= 0 || i <= 0) return {};
  (void)WB.adresse(i + n);
  return {reinterpret_cast<double*>(WB.adresse(i)), std::size_t(n)};
}

}  // namespace QOR_M0_MEMOIRE
