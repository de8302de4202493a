// Value transfers between the caller and the open sub-entity, the skip, and
// the packing of values into blocks.
//
// A sub-entity is the run of its values' 4-byte words in transfer order, cut
// into blocks of W words with no header, tag or filler; a value of two words
// may straddle two blocks. Writing fills the record buffer and stores it as
// the next block only when more words come and it is full; reading loads the
// next block only when more words are wanted. The direction comes from the
// access mode alone: 1 and 4 write, 3 reads.
#include <algorithm>
#include <cstring>
#include <memory>

#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

using namespace VLD_COM_MOD;
using VLD_PARAMETRES_MOD::VLD_PAR_MAX_BLOC;

namespace {

constexpr int VK_MORCEAU = 256;  // words converted at a time (characters, logicals)

void VK_ECHEC_TRANSFERT(int primitive, int code, int& ier) {
  ier = -1;
  if (VLD_SE_ACCES != ACCES_LECTURE) VLD_SE_ECHEC = true;
  VK_INIT_CODE_ERREUR(primitive, code);
}

// The print of the sub-entity being folded goes into the total.
void VK_EMPREINTE_CLORE_SE() {
  if (VLD_EMPREINTE_OUVERTURE >= 0) VLD_EMPREINTE += VK_MELANGER(VLD_EMPREINTE_SE);
  VLD_EMPREINTE_OUVERTURE = -1;
}

// Folds n words into the fingerprint when it is on.
void VK_EMPREINTE_MOTS(const std::byte* mots, std::int64_t n) {
  if (!VLD_EMPREINTE_ACTIVE || VLD_EMPREINTE_SUSPENDUE || n <= 0) return;
  if (VLD_EMPREINTE_OUVERTURE != VLD_SE_OUVERTURES) {
    VK_EMPREINTE_CLORE_SE();
    VLD_EMPREINTE_SE = (VK_FNV_BASE ^ std::uint32_t(VLD_SE_NUMERO)) * VK_FNV_PREMIER;
    VLD_EMPREINTE_OUVERTURE = VLD_SE_OUVERTURES;
  }
  VLD_EMPREINTE_SE = VK_FNV_MOTS(VLD_EMPREINTE_SE, mots, 4 * n);
  VLD_EMPREINTE_MOTS += n;
}

// Moves w words between `mots` and the open sub-entity; `faits` counts the
// words moved, also when it fails half-way. Whole blocks in the middle of a
// transfer go straight between the caller's words and the data file; the
// record buffer only holds the blocks a transfer starts or ends inside (and
// the last one written, full or not, which is stored only when more words
// come or the sub-entity is closed). Kept out of line: the transfers that
// stay inside the buffer never come here (VK_TRANSFERT_MOTS).
[[gnu::noinline]] void VK_TRANSFERT_BLOCS(int primitive, std::int64_t w, std::byte* mots, int& ier,
                                          std::int64_t& faits) {
  faits = 0;
  const std::int32_t r = VLD902_NB_POS_1_ENREG;
  const Nom& nom = VLD909_ENTITE[VLD_SE_CONNEXION];
  std::byte* tampon = reinterpret_cast<std::byte*>(&VLD901_BUFFER[1]);
  if (VLD_SE_ACCES != ACCES_LECTURE) {
    std::int32_t& p = VLD_SE_POS_ECRITURE;
    std::int32_t& b = VLD_SE_BLOCS_ECRITS;
    // Stores block b + 1 from `source`: the buffer, or r words of the caller.
    auto stocker = [&](const std::byte* source) {
      if (b >= VLD_PAR_MAX_BLOC) return VK_ECHEC_TRANSFERT(primitive, 2, ier);
      int st = 0;
      VLD_SE_BLOC_TENTE = true;
      if (VLD_SE_ACCES == ACCES_ECRITURE)
        VK_ECRITURE(nom, VLD_SE_NUMERO, b + 1, st, source);
      else
        VK_MISE_A_JOUR(nom, VLD_SE_NUMERO, b + 1, st, source);
      if (st != 0) return VK_ECHEC_TRANSFERT(primitive, 1, ier);
      b += 1;
    };
    // New blocks from the caller's words, as many as come whole before the
    // last: written in one run of keys (a block that cannot start a run, an
    // existing key rewritten in place or a full base, goes the one-block way).
    auto stocker_suite = [&]() -> bool {
      const std::int64_t nb = std::min<std::int64_t>((w - faits - 1) / r, VLD_PAR_MAX_BLOC - b);
      if (nb < 2) return false;
      std::int32_t k = 0;
      int st = 0;
      VK_ECRITURE_BLOCS(nom, VLD_SE_NUMERO, b + 1, std::int32_t(nb), mots + 4 * faits, k, st);
      if (k == 0) return false;
      VLD_SE_BLOC_TENTE = true;
      VK_EMPREINTE_MOTS(mots + 4 * faits, std::int64_t(k) * r);
      b += k;
      faits += std::int64_t(k) * r;
      if (st != 0) {
        VK_EMPREINTE_MOTS(mots + 4 * faits, r);
        VK_ECHEC_TRANSFERT(primitive, 1, ier);
      }
      return true;
    };
    for (;;) {
      // An empty buffer and more than a block to come: the block goes from
      // the caller's words.
      while (p == 0 && w - faits > r) {
        if (stocker_suite()) {
          if (ier != 0) return;
          continue;
        }
        VK_EMPREINTE_MOTS(mots + 4 * faits, r);
        stocker(mots + 4 * faits);
        if (ier != 0) return;
        faits += r;
      }
      const std::int64_t n = std::min<std::int64_t>(r - p, w - faits);
      std::memcpy(tampon + 4 * std::int64_t(p), mots + 4 * faits, std::size_t(4 * n));
      VK_EMPREINTE_MOTS(mots + 4 * faits, n);
      p += std::int32_t(n);
      faits += n;
      if (faits == w) return;
      // Full buffer and words left: it becomes the next block.
      stocker(nullptr);
      if (ier != 0) return;
      p = 0;
    }
  }
  std::int32_t& q = VLD_SE_POS_LECTURE;
  std::int32_t& k = VLD_SE_BLOC_COURANT;
  for (;;) {
    const std::int64_t n = std::min<std::int64_t>(r - q, w - faits);
    std::memcpy(mots + 4 * faits, tampon + 4 * std::int64_t(q), std::size_t(4 * n));
    VK_EMPREINTE_MOTS(mots + 4 * faits, n);
    q += std::int32_t(n);
    faits += n;
    if (faits == w) return;
    // Blocks wanted whole go straight into the caller's words; the buffer
    // then holds nothing more to read (q = r) and is left as it is.
    while (w - faits >= r) {
      if (k >= VLD_PAR_MAX_BLOC) return VK_ECHEC_TRANSFERT(primitive, 2, ier);
      int st = 0;
      VK_LECTURE(nom, VLD_SE_NUMERO, k + 1, st, mots + 4 * faits);
      if (st != 0) return VK_ECHEC_TRANSFERT(primitive, 1, ier);
      k += 1;
      VK_EMPREINTE_MOTS(mots + 4 * faits, r);
      faits += r;
    }
    if (faits == w) return;
    if (k >= VLD_PAR_MAX_BLOC) return VK_ECHEC_TRANSFERT(primitive, 2, ier);
    int st = 0;
    VK_LECTURE(nom, VLD_SE_NUMERO, k + 1, st);
    if (st != 0) return VK_ECHEC_TRANSFERT(primitive, 1, ier);
    k += 1;
    q = 0;
  }
}

// The same move, most transfers (a value or a few) taking only its first
// step: when the words fit in the room the buffer has left, they are copied
// there and no block is stored or read, as the loop of VK_TRANSFERT_BLOCS
// would do for them.
inline void VK_TRANSFERT_MOTS(int primitive, std::int64_t w, std::byte* mots, int& ier,
                              std::int64_t& faits) {
  ier = 0;
  const bool lecture = VLD_SE_ACCES == ACCES_LECTURE;
  std::int32_t& pos = lecture ? VLD_SE_POS_LECTURE : VLD_SE_POS_ECRITURE;
  if (w > VLD902_NB_POS_1_ENREG - pos) return VK_TRANSFERT_BLOCS(primitive, w, mots, ier, faits);
  std::byte* tampon = reinterpret_cast<std::byte*>(&VLD901_BUFFER[1]) + 4 * std::int64_t(pos);
  // A value of one or two words is copied in place, not through a call.
  auto copier = [w](std::byte* vers, const std::byte* depuis) {
    if (w == 1)
      std::memcpy(vers, depuis, 4);
    else if (w == 2)
      std::memcpy(vers, depuis, 8);
    else
      std::memcpy(vers, depuis, std::size_t(4 * w));
  };
  if (lecture)
    copier(mots, tampon);
  else
    copier(tampon, mots);
  VK_EMPREINTE_MOTS(mots, w);
  pos += std::int32_t(w);
  faits = w;
}

// Transfer of values that are not stored as they lie in memory: each value
// becomes one word through `vers_mot` and comes back through `depuis_mot`.
template <class T, class VersMot, class DepuisMot>
void VK_TRANSFERT_CONVERTI(int primitive, std::int64_t n, T* valeurs, VersMot vers_mot,
                           DepuisMot depuis_mot, int& ier) {
  std::int32_t mots[VK_MORCEAU];
  const bool lecture = VLD_SE_ACCES == ACCES_LECTURE;
  ier = 0;
  for (std::int64_t d = 0; d < n; d += VK_MORCEAU) {
    const std::int64_t m = std::min<std::int64_t>(VK_MORCEAU, n - d);
    if (!lecture)
      for (std::int64_t i = 0; i < m; ++i) mots[i] = vers_mot(valeurs[d + i]);
    std::int64_t faits = 0;
    VK_TRANSFERT_MOTS(primitive, m, reinterpret_cast<std::byte*>(mots), ier, faits);
    if (lecture)
      for (std::int64_t i = 0; i < faits; ++i) valeurs[d + i] = depuis_mot(mots[i]);
    if (ier != 0) return;
  }
}

// Common road of the six transfers: record, check, move w words per value.
template <class F>
void VK_TRANSFERT(int primitive, std::int32_t n, int mots_par_valeur, int& ier, F deplacer) {
  VK_DEBUT_PRIMITIVE("VK_TRANSFERT");
  VLD_CONTEXTE.lg_segment = n;
  VK_TRANSFERT_VERIF(primitive, n, ier);
  if (ier != 0 || n == 0) return;
  deplacer(std::int64_t(n) * mots_par_valeur);
}

}  // namespace

void VK_TRANSFERT_VERIF(int primitive, std::int64_t n, int& ier) {
  ier = 0;
  if (VLD_SE_ACCES == ACCES_AUCUN || VLD_SE_ACCES == ACCES_EFFACEMENT) {
    ier = -1;
    VK_INIT_CODE_ERREUR(primitive, 4);
  } else if (n < 0) {
    ier = -1;
    VK_INIT_CODE_ERREUR(primitive, 3);
  }
}

void VK_TRANSFERT_EXEC(int primitive, std::int64_t w, int genre, void* valeurs, int& ier) {
  if (genre == 2) {
    VK_TRANSFERT_CONVERTI(
        primitive, w, static_cast<char*>(valeurs),
        [](char c) { return std::int32_t(static_cast<unsigned char>(c)); },
        [](std::int32_t m) { return static_cast<char>(m & 0xFF); }, ier);
    return;
  }
  std::int64_t faits = 0;
  VK_TRANSFERT_MOTS(primitive, w, static_cast<std::byte*>(valeurs), ier, faits);
}

namespace {

// Values of O bytes travel through a scratch of VK_SECTION values, gathered
// before a write and scattered after a read, in element order (first index
// fastest).
template <int O>
void VK_SECTION_PAR_MORCEAUX(int primitive, std::byte* base, std::int64_t n1, std::int64_t pas1,
                             std::int64_t n2, std::int64_t pas2, int& ier) {
  constexpr std::int64_t VK_SECTION = 8192;
  static const auto zone = std::make_unique_for_overwrite<std::byte[]>(std::size_t(VK_SECTION * O));
  const bool lecture = VLD_SE_ACCES == ACCES_LECTURE;
  const std::int64_t n = n1 * n2, d1 = pas1 * O, d2 = pas2 * O;
  std::int64_t i = 0, j = 0;  // the next element
  // Copies nb elements from the cursor between the section and the scratch,
  // and moves the cursor past them.
  auto parcourir = [&](std::int64_t nb, bool vers_zone) {
    std::byte* z = zone.get();
    while (nb > 0) {
      const std::int64_t l = std::min(nb, n1 - i);
      std::byte* e = base + j * d2 + i * d1;
      if (vers_zone)
        for (std::int64_t c = 0; c < l; ++c, e += d1, z += O) std::memcpy(z, e, O);
      else
        for (std::int64_t c = 0; c < l; ++c, e += d1, z += O) std::memcpy(e, z, O);
      nb -= l;
      i += l;
      if (i == n1) {
        i = 0;
        ++j;
      }
    }
  };
  for (std::int64_t fait = 0; fait < n;) {
    const std::int64_t m = std::min<std::int64_t>(VK_SECTION, n - fait);
    std::int64_t mots = 0;
    if (!lecture) parcourir(m, true);
    VK_TRANSFERT_MOTS(primitive, m * O / 4, zone.get(), ier, mots);
    if (lecture && ier != 0) {
      // A read that fails leaves zeros in the values it did not reach, as the
      // read of a zeroed copy of the whole section would.
      std::memset(zone.get() + 4 * mots, 0, std::size_t(m * O - 4 * mots));
      parcourir(m, false);
      std::memset(zone.get(), 0, std::size_t(VK_SECTION * O));
      for (std::int64_t e = fait + m; e < n; e += VK_SECTION) parcourir(std::min(VK_SECTION, n - e), false);
      return;
    }
    if (lecture) parcourir(m, false);
    if (ier != 0) return;
    fait += m;
  }
}

}  // namespace

void VK_TRANSFERT_SECTION(int primitive, int octets, std::byte* base, std::int64_t n1,
                          std::int64_t pas1, std::int64_t n2, std::int64_t pas2, int& ier) {
  n1 = std::max<std::int64_t>(n1, 0);
  n2 = std::max<std::int64_t>(n2, 0);
  VK_TRANSFERT(primitive, std::int32_t(n1 * n2), octets / 4, ier, [&](std::int64_t) {
    if (octets == 8)
      VK_SECTION_PAR_MORCEAUX<8>(primitive, base, n1, pas1, n2, pas2, ier);
    else
      VK_SECTION_PAR_MORCEAUX<4>(primitive, base, n1, pas1, n2, pas2, ier);
  });
}

void VLD_TRANSFERT_ENTIER(std::int32_t* valeurs, std::int32_t n, int& ier) {
  VK_TRANSFERT(PRIM_TRANSFERT_ENTIER, n, 1, ier,
               [&](std::int64_t w) { VK_TRANSFERT_EXEC(PRIM_TRANSFERT_ENTIER, w, 1, valeurs, ier); });
}

void VLD_TRANSFERT_REEL_S(float* valeurs, std::int32_t n, int& ier) {
  VK_TRANSFERT(PRIM_TRANSFERT_REEL_S, n, 1, ier,
               [&](std::int64_t w) { VK_TRANSFERT_EXEC(PRIM_TRANSFERT_REEL_S, w, 1, valeurs, ier); });
}

void VLD_TRANSFERT_REEL_D(double* valeurs, std::int32_t n, int& ier) {
  VK_TRANSFERT(PRIM_TRANSFERT_REEL_D, n, 2, ier,
               [&](std::int64_t w) { VK_TRANSFERT_EXEC(PRIM_TRANSFERT_REEL_D, w, 1, valeurs, ier); });
}

void VLD_TRANSFERT_COMPLEXE(std::complex<float>* valeurs, std::int32_t n, int& ier) {
  VK_TRANSFERT(PRIM_TRANSFERT_COMPLEXE, n, 2, ier, [&](std::int64_t w) {
    VK_TRANSFERT_EXEC(PRIM_TRANSFERT_COMPLEXE, w, 1, valeurs, ier);
  });
}

void VLD_TRANSFERT_LOGIQUE(bool* valeurs, std::int32_t n, int& ier) {
  VK_TRANSFERT(PRIM_TRANSFERT_LOGIQUE, n, 1, ier, [&](std::int64_t w) {
    VK_TRANSFERT_CONVERTI(
        PRIM_TRANSFERT_LOGIQUE, w, valeurs, [](bool b) { return b ? std::int32_t(-1) : 0; },
        [](std::int32_t m) { return (m & 1) != 0; }, ier);
  });
}

void VLD_TRANSFERT_CARACTERE(char* valeurs, std::int32_t n, int& ier) {
  VK_TRANSFERT(PRIM_TRANSFERT_CARACTERE, n, 1, ier, [&](std::int64_t w) {
    VK_TRANSFERT_EXEC(PRIM_TRANSFERT_CARACTERE, w, 2, valeurs, ier);
  });
}

void VLD_SAUT_EN_LECTURE(int type, std::int32_t n, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_SAUT_EN_LECTURE");
  VLD_CONTEXTE.lg_segment = n;
  VLD_CONTEXTE.type_saut = type;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_SAUT_EN_LECTURE, code);
  };
  if (VLD_SE_ACCES != ACCES_LECTURE) return echec(5);
  if (type < TYPE_ENTIER || type > TYPE_CARACTERE) return echec(4);
  if (n < 0) return echec(3);
  ier = 0;
  if (n == 0) return;
  const std::int64_t r = VLD902_NB_POS_1_ENREG;
  std::int64_t w = (type == TYPE_REEL_D || type == TYPE_COMPLEXE) ? 2 * std::int64_t(n) : n;
  std::int32_t& q = VLD_SE_POS_LECTURE;
  std::int32_t& k = VLD_SE_BLOC_COURANT;
  const std::int64_t e = r - q;
  if (e > 0) {
    if (e >= w) {
      q += std::int32_t(w);
      return;
    }
    q = std::int32_t(r);
  }
  // Blocks passed over whole are not read; only the one where the skip ends.
  w -= std::max<std::int64_t>(e, 0);
  const std::int64_t nb_blocs = w / r;
  k = std::int32_t(std::min<std::int64_t>(std::int64_t(k) + nb_blocs, VLD_PAR_MAX_BLOC));
  if (w == nb_blocs * r) return;
  if (k >= VLD_PAR_MAX_BLOC) return echec(2);
  int st = 0;
  VK_LECTURE(VLD909_ENTITE[VLD_SE_CONNEXION], VLD_SE_NUMERO, k + 1, st);
  if (st != 0) return echec(1);
  k += 1;
  q = std::int32_t(w - nb_blocs * r);
}

void VLD_EMPREINTE_DEMARRER() {
  VLD_VERIFIER_FIL("VLD_EMPREINTE_DEMARRER");
  VLD_EMPREINTE_ACTIVE = true;
  VLD_EMPREINTE_SUSPENDUE = false;
  VLD_EMPREINTE = 0;
  VLD_EMPREINTE_OUVERTURE = -1;
  VLD_EMPREINTE_MOTS = 0;
}

void VLD_EMPREINTE_ARRETER(std::uint64_t& empreinte, std::int64_t& nb_mots) {
  VLD_VERIFIER_FIL("VLD_EMPREINTE_ARRETER");
  if (VLD_EMPREINTE_ACTIVE) VK_EMPREINTE_CLORE_SE();
  empreinte = VLD_EMPREINTE;
  nb_mots = VLD_EMPREINTE_MOTS;
  VLD_EMPREINTE_ACTIVE = false;
}

bool VLD_EMPREINTE_SUSPENDRE(bool suspendre) {
  VLD_VERIFIER_FIL("VLD_EMPREINTE_SUSPENDRE");
  const bool avant = VLD_EMPREINTE_SUSPENDUE;
  VLD_EMPREINTE_SUSPENDUE = suspendre;
  return avant;
}
