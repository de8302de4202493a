// The work block and its reader / computation zones.
#include "Lib_principal/QOR_BLOC_MOD.hpp"

#include <unistd.h>

#include <algorithm>
#include <new>

#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_BLOC_MOD {

VUES::BlocTravail BLOC;
VUES::VueK KA;
VUES::VueV VA;
VUES::VueV WA;
VUES::VueK KB;
VUES::VueV VB;
std::array<std::int32_t, 5> VAKA_DEBUT_PILE_CALCUL{};

void QOR_ALLOUER_BLOC(int mo, int& ier) {
  if (mo < BLOC_MO_MIN || mo > BLOC_MO_MAX) {
    ier = BLOC_TAILLE;
    return;
  }
  BLOC = VUES::BlocTravail(QRN_NOYAU_COMPATIBILITE::MAIND_TAILLE_TAB_WA(mo));
  KA = BLOC.KA();
  VA = BLOC.VA();
  WA = VA;
  KB = KA;
  VB = VA;
  VAKA_DEBUT_PILE_CALCUL = {0, 1, 1, 1, 1};
  QOR_REINITIALISER_BLOC(ier);
}

int QOR_MO_SELON_MACHINE(int mo) {
  if (mo < BLOC_MO_DEFAUT || mo > BLOC_MO_MAX) return mo;
  const long pages = ::sysconf(_SC_PHYS_PAGES), taille = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || taille <= 0) return mo;
  const std::int64_t moitie = std::int64_t(pages) * taille / 2 / (1024 * 1024);
#if defined(__SANITIZE_ADDRESS__)
  // The address checker's allocator refuses a single block of 1 GiB or more.
  constexpr int plafond = 1023;
#else
  constexpr int plafond = BLOC_MO_MAX;
#endif
  const int selon_machine = int(std::clamp<std::int64_t>(moitie, mo, std::max(mo, plafond)));
  std::int64_t limite = -1, utilise = 0;
  VUES::VUES_LIMITE_ADRESSES(limite, utilise);
  return QOR_MO_SELON_LIMITE(selon_machine, limite, utilise);
}

int QOR_MO_SELON_LIMITE(int mo, std::int64_t limite, std::int64_t utilise) {
  if (limite < 0 || mo < BLOC_MO_MIN || mo > BLOC_MO_MAX) return mo;
  const std::int64_t moitie = std::max<std::int64_t>(limite - utilise, 0) / 2 / (1024 * 1024);
  return int(std::clamp<std::int64_t>(moitie, BLOC_MO_MIN, mo));
}

int QOR_ALLOUER_BLOC_POSSIBLE(int mo, int& ier) {
  for (int m = mo;; m = std::max(m / 2, BLOC_MO_MIN)) {
    try {
      QOR_ALLOUER_BLOC(m, ier);
      return m;
    } catch (const std::bad_alloc&) {
      if (m <= BLOC_MO_MIN) break;
    }
  }
  ier = BLOC_TAILLE;
  return 0;
}

void QOR_REINITIALISER_BLOC(int& ier) {
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(BLOC.nb_octets()), 1, KA, ier);
  ier = ier == VAKA_MOD::VAKA_OK ? BLOC_OK : BLOC_TAILLE;
  KB = KA;
  VB = VA;
  VAKA_DEBUT_PILE_CALCUL = {0, 1, 1, 1, 1};
}

void QOR_PARTAGER_BLOC(int pourcentage, int& ier) {
  const std::int64_t total = BLOC.nb_octets();
  const std::int64_t sommet = KA(2);
  // The handlers take their scratch in zone A after the reader's tables: it
  // keeps room for it even when the tables fill the percentage.
  std::int64_t e = std::max<std::int64_t>(sommet + BLOC_MARGE_ZONE_A, total * std::clamp(pourcentage, 1, 99) / 100);
  e = (e + 7) / 8 * 8;
  if (total - e <= VAKA_MOD::VAKA_TAILLE_ENTETE) {
    ier = BLOC_ZONE_LECTEUR;
    return;
  }
  // Zone A ends where zone B begins; its header keeps the whole block's
  // size, which the project opening and the restores read.
  VAKA_MOD::VAKA_FIXER_LIMITE(std::int32_t(e), KA, ier);
  if (ier != VAKA_MOD::VAKA_OK) {
    ier = BLOC_ZONE_LECTEUR;
    return;
  }
  VAKA_DEBUT_PILE_CALCUL = {0, std::int32_t(e / 8 + 1), std::int32_t(e / 8 + 1), std::int32_t(e / 4 + 1),
                            std::int32_t(e + 1)};
  KB = KA.depuis(e / 4 + 1);
  VB = VA.depuis(e / 8 + 1);
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(total - e), 1, KB, ier);
  ier = ier == VAKA_MOD::VAKA_OK ? BLOC_OK : BLOC_ZONE_LECTEUR;
  const auto& d = VAKA_DEBUT_PILE_CALCUL;
  QOR_SAV_COMMONS_MOD::QOR_ORIGINES_CALCUL = {d[1], d[2], d[3], d[4]};
}

void QOR_FIXER_DEBUT_PILE_CALCUL(std::int32_t reel, std::int32_t entier) {
  if (reel < 1 || entier < 1 || reel > VA.taille() || entier > KA.taille()) return;
  VAKA_DEBUT_PILE_CALCUL = {0, reel, reel, entier, (entier - 1) * 4 + 1};
  VB = VA.depuis(reel);
  KB = KA.depuis(entier);
}

void QOR_SUIVRE_ORIGINES_CALCUL() {
  const auto& o = QOR_SAV_COMMONS_MOD::QOR_ORIGINES_CALCUL;
  QOR_FIXER_DEBUT_PILE_CALCUL(o.reel_noyau, o.entier_noyau);
}

void QOR_VIDER_ZONE_CALCUL(int& ier) {
  const std::int32_t octet = QOR_SAV_COMMONS_MOD::QOR_ORIGINES_CALCUL.octet_noyau;
  const std::int64_t total = BLOC.nb_octets();
  if (octet < 1 || octet + VAKA_MOD::VAKA_TAILLE_ENTETE > total) {
    ier = BLOC_ZONE_LECTEUR;
    return;
  }
  QOR_SUIVRE_ORIGINES_CALCUL();
  // The kernel's descriptor follows the stack header: cleared, no structure
  // is read from the zone.
  const std::int64_t mots = std::min<std::int64_t>(KB.taille(), 256);
  for (std::int64_t i = 1; i <= mots; ++i) KB(i) = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(total - octet + 1), 1, KB, ier);
  ier = ier == VAKA_MOD::VAKA_OK ? BLOC_OK : BLOC_ZONE_LECTEUR;
}

void QOR_LIBERER_BLOC() {
  BLOC = VUES::BlocTravail();
  KA = KB = {};
  VA = VB = WA = {};
}

}  // namespace QOR_BLOC_MOD
