// File layer of the engine: the index and data files of base 1 on units the
// engine owns, their exact record formats, the opening, creation, closing and
// saving of a base, data records by number, and the sparse file copy.
//
// Formats (little-endian 4-byte integers, logicals -1 / 0, fields packed):
//   index file, records of 280,576 bytes:
//     record 1, header: T, title (T bytes), closed flag, W, C, N, E, D, A, F;
//     records 2..K+1 (K = C / 256), key record k + 2 holds, for the 256 key
//       positions 256k+1.., VPOINT VNEDIC VNSENT VNBLOC each, then for the
//       128 dictionary entries 128k+1.., PILDIC and the 256-byte name:
//       37,376 significant bytes.
//   data file, records of 16 W bytes: record n holds the W words of the block
//     whose key occupies slot n.
// Only the significant bytes of a record are ever written or read: the rest
// of each record is a hole of a sparse file (ftruncate lays the index out and
// completes the data file to whole records), so the files take the room of
// what they hold. Data records are written with pwrite and read with pread
// (straight between the caller's words and the file), through a bounded
// cache of records in memory: a record written goes to the file and to the
// cache, a record read comes from the cache when it is there, so records
// read again cost a copy, not a system call. The index file is locked with
// flock while the base is open, so a second run cannot clobber it.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

static_assert(std::endian::native == std::endian::little,
              "the base files hold little-endian words, copied as they are in memory");

using namespace VLD_COM_MOD;

namespace {

constexpr std::int64_t VK_OCTETS_ENTETE_MAX = 36 + VLD_LG_TITRE_MAX;
constexpr int VK_LG_NOM_FICHIER_MAX = 1024;

// A unit of the engine: the program's unit number and the file behind it.
struct VK_Unite {
  int unite = -1;
  int fd = -1;
  std::int64_t taille = 0;  // data file: its size in bytes, kept up to date
};
std::vector<VK_Unite> VK_UNITES;

// ---- the record cache -----------------------------------------------------------
// Frames of W words in one pool of VK_OCTETS_CACHE bytes (reserved once for
// the run, backed by the system as frames are first used), found by key slot.
// A record enters at its third read (records read once or twice, or written
// and not read again, cost nothing: a frame costs the first touch of its
// memory and a copy, more than the two reads it could save); a record
// written while held is written in its frame too, so a frame is always the
// record's bytes on the file. When every frame is taken, a frame drawn at
// random makes room (no order of reads can defeat it); the record it held
// enters again at its next read. The cache is emptied whenever a unit opens
// or closes. The records read three times or more in whole runs are few
// (some forty, read ten times and more, in a 20,000-node mode run; none in a
// static run, which reads the structure twice): 1 MiB holds them all.
constexpr std::int64_t VK_OCTETS_CACHE = std::int64_t(1) << 20;
// Marks of a slot not in the cache: the reads it has had since the cache was
// emptied (a record drawn out of its frame counts as read twice).
constexpr std::int32_t VK_LU_JAMAIS = 0, VK_LU_UNE_FOIS = -1, VK_LU_DEUX_FOIS = -2;
struct VK_Cache {
  std::int64_t limite = VK_OCTETS_CACHE;    // bytes the frames may take, 0: no cache
  std::byte* zone = nullptr;                // the pool, VK_OCTETS_CACHE bytes
  std::int64_t octets_cadre = 0;            // bytes of a frame (4 W)
  std::vector<std::int32_t> cadre_du_slot;  // slot -> frame + 1, or VK_LU_* (reads so far)
  std::vector<std::int32_t> slot_du_cadre;  // frame -> slot
  std::uint64_t alea = 0x9e3779b97f4a7c15ULL;
};
VK_Cache VK_CACHE;

void VK_VIDER_CACHE() {
  VK_Cache& c = VK_CACHE;
  std::fill(c.cadre_du_slot.begin(), c.cadre_du_slot.end(), VK_LU_JAMAIS);
  c.slot_du_cadre.clear();
}

std::byte* VK_CADRE(std::int32_t f) {
  return VK_CACHE.zone + std::int64_t(f) * VK_CACHE.octets_cadre;
}

// The frame holding slot n, or nullptr.
std::byte* VK_CACHE_TROUVER(std::int32_t n) {
  const VK_Cache& c = VK_CACHE;
  if (std::size_t(n) >= c.cadre_du_slot.size()) return nullptr;
  const std::int32_t f = c.cadre_du_slot[std::size_t(n)];
  return f > 0 ? VK_CADRE(f - 1) : nullptr;
}

// A record written: its frame, when it is held, takes the new bytes.
void VK_CACHE_ECRIT(std::int32_t n, const void* mots, std::int64_t octets) {
  if (std::byte* f = VK_CACHE_TROUVER(n)) std::memcpy(f, mots, std::size_t(octets));
}

// A record read from the file: the third time, it enters the cache.
void VK_CACHE_LU(std::int32_t n, const void* mots, std::int64_t octets) {
  VK_Cache& c = VK_CACHE;
  const std::int64_t capacite = std::min(c.limite, VK_OCTETS_CACHE) / std::max<std::int64_t>(octets, 1);
  if (n < 1 || octets <= 0 || capacite < 1) return;
  if (c.cadre_du_slot.size() <= std::size_t(n))
    c.cadre_du_slot.resize(std::max<std::size_t>(std::size_t(n) + 1, 2 * c.cadre_du_slot.size()), VK_LU_JAMAIS);
  std::int32_t& marque = c.cadre_du_slot[std::size_t(n)];
  if (marque > VK_LU_DEUX_FOIS) {
    marque -= 1;
    return;
  }
  if (octets != c.octets_cadre) {
    VK_VIDER_CACHE();
    c.octets_cadre = octets;
    marque = VK_LU_UNE_FOIS;
    return;
  }
  if (!c.zone) {
    // Backed by the system as frames are first used.
    void* z = ::mmap(nullptr, std::size_t(VK_OCTETS_CACHE), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (z == MAP_FAILED) {
      c.limite = 0;
      return;
    }
    c.zone = static_cast<std::byte*>(z);
  }
  std::int32_t f = 0;
  if (std::int64_t(c.slot_du_cadre.size()) < capacite) {
    f = std::int32_t(c.slot_du_cadre.size());
    c.slot_du_cadre.push_back(n);
  } else {
    c.alea ^= c.alea << 13;
    c.alea ^= c.alea >> 7;
    c.alea ^= c.alea << 17;
    f = std::int32_t(c.alea % std::uint64_t(capacite));
    c.cadre_du_slot[std::size_t(c.slot_du_cadre[std::size_t(f)])] = VK_LU_DEUX_FOIS;
    c.slot_du_cadre[std::size_t(f)] = n;
  }
  marque = f + 1;
  std::memcpy(VK_CADRE(f), mots, std::size_t(octets));
}

// Drops the record of slot n from the cache (its bytes on the file are not
// known after a failed write).
void VK_CACHE_OUBLIER(std::int32_t n) {
  VK_Cache& c = VK_CACHE;
  if (std::size_t(n) >= c.cadre_du_slot.size() || c.cadre_du_slot[std::size_t(n)] <= 0) return;
  const std::int32_t f = c.cadre_du_slot[std::size_t(n)] - 1;
  const std::int32_t dernier = std::int32_t(c.slot_du_cadre.size()) - 1;
  // The last frame in use moves into the freed one, so frames in use stay 0..k-1.
  if (f != dernier) {
    const std::int32_t s = c.slot_du_cadre[std::size_t(dernier)];
    std::memcpy(VK_CADRE(f), VK_CADRE(dernier), std::size_t(c.octets_cadre));
    c.slot_du_cadre[std::size_t(f)] = s;
    c.cadre_du_slot[std::size_t(s)] = f + 1;
  }
  c.slot_du_cadre.pop_back();
  c.cadre_du_slot[std::size_t(n)] = VK_LU_DEUX_FOIS;
}

VK_Unite* VK_CHERCHER_UNITE(int unite) {
  for (auto& u : VK_UNITES)
    if (u.unite == unite && u.fd >= 0) return &u;
  return nullptr;
}

// File name from the first lg characters of `nom`, trailing blanks removed.
bool VK_NOM_FICHIER(int lg, std::string_view nom, std::string& r) {
  if (lg < 1 || lg > VK_LG_NOM_FICHIER_MAX) return false;
  r.assign(nom.substr(0, std::min<std::size_t>(std::size_t(lg), nom.size())));
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return !r.empty();
}

// Opens a file read-write on a unit (a unit already open is closed first).
void VK_OUVRIR_UNITE(int unite, int lg, std::string_view nom, int& ier) {
  std::string chemin;
  if (!VK_NOM_FICHIER(lg, nom, chemin)) {
    ier = EINVAL;
    return;
  }
  int ign = 0;
  if (VK_CHERCHER_UNITE(unite)) VK_FERMETURE_STANDARD(unite, ign);
  VK_VIDER_CACHE();
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    ier = errno;
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ier = errno;
    ::close(fd);
    return;
  }
  VK_UNITES.push_back(VK_Unite{unite, fd, std::int64_t(st.st_size)});
  ier = 0;
}

bool VK_ECRIRE_TOUT(int fd, const void* p, std::int64_t n, std::int64_t pos) {
  const char* c = static_cast<const char*>(p);
  while (n > 0) {
    const ssize_t r = ::pwrite(fd, c, std::size_t(n), off_t(pos));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = EIO;
      return false;
    }
    c += r;
    n -= r;
    pos += r;
  }
  return true;
}

bool VK_LIRE_TOUT(int fd, void* p, std::int64_t n, std::int64_t pos) {
  char* c = static_cast<char*>(p);
  while (n > 0) {
    const ssize_t r = ::pread(fd, c, std::size_t(n), off_t(pos));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = 0;  // end of file
      return false;
    }
    c += r;
    n -= r;
    pos += r;
  }
  return true;
}

void VK_POSER_MOT(std::byte*& p, std::int32_t v) {
  std::memcpy(p, &v, 4);
  p += 4;
}
std::int32_t VK_PRENDRE_MOT(const std::byte*& p) {
  std::int32_t v;
  std::memcpy(&v, p, 4);
  p += 4;
  return v;
}

std::int64_t VK_POSITION_INDEX(std::int64_t r) { return (r - 1) * VLD_LG_ENREG_INDEX; }

// Header image of the base in memory, with the closed flag given.
std::vector<std::byte> VK_IMAGE_ENTETE(bool ferme) {
  std::vector<std::byte> b(std::size_t(36 + VLD902_LGTITR));
  std::byte* p = b.data();
  VK_POSER_MOT(p, VLD902_LGTITR);
  std::memcpy(p, VLD907_TITREB.data(), std::size_t(VLD902_LGTITR));
  p += VLD902_LGTITR;
  for (std::int32_t v : {ferme ? -1 : 0, VLD902_NB_POS_1_ENREG, VLD902_NBKEYS,
                         VLD902_NB_ENREGIST_DATA_ACTIF, VLD902_NB_ENREGIST_DATA_EFFACE,
                         VLD902_NB_ENTREE_DICO, VLD902_NB_ENTREE_ACTIVE_DICO,
                         VLD902_NB_ENTREE_EFFACEE_DICO})
    VK_POSER_MOT(p, v);
  return b;
}

bool VK_ECRIRE_ENTETE(int fd, bool ferme) {
  const auto b = VK_IMAGE_ENTETE(ferme);
  return VK_ECRIRE_TOUT(fd, b.data(), std::int64_t(b.size()), 0);
}

// Key record k + 2 from the tables / into the tables (k from 0).
void VK_CODER_ENREG_CLES(std::int32_t k, std::byte* b) {
  std::byte* p = b;
  for (std::int32_t l = VLD_CLES_PAR_ENREG * k + 1; l <= VLD_CLES_PAR_ENREG * (k + 1); ++l) {
    VK_POSER_MOT(p, VLD903_VPOINT[l]);
    VK_POSER_MOT(p, VLD903_VNEDIC[l]);
    VK_POSER_MOT(p, VLD903_VNSENT[l]);
    VK_POSER_MOT(p, VLD903_VNBLOC[l]);
  }
  for (std::int32_t m = VLD_DICO_PAR_ENREG * k + 1; m <= VLD_DICO_PAR_ENREG * (k + 1); ++m) {
    VK_POSER_MOT(p, VLD903_PILDIC[m]);
    std::memcpy(p, VLD908_DICTIO[m].data(), VLD_LG_NOM);
    p += VLD_LG_NOM;
  }
}

void VK_DECODER_ENREG_CLES(std::int32_t k, const std::byte* b) {
  const std::byte* p = b;
  for (std::int32_t l = VLD_CLES_PAR_ENREG * k + 1; l <= VLD_CLES_PAR_ENREG * (k + 1); ++l) {
    VLD903_VPOINT[l] = VK_PRENDRE_MOT(p);
    VLD903_VNEDIC[l] = VK_PRENDRE_MOT(p);
    VLD903_VNSENT[l] = VK_PRENDRE_MOT(p);
    VLD903_VNBLOC[l] = VK_PRENDRE_MOT(p);
  }
  for (std::int32_t m = VLD_DICO_PAR_ENREG * k + 1; m <= VLD_DICO_PAR_ENREG * (k + 1); ++m) {
    VLD903_PILDIC[m] = VK_PRENDRE_MOT(p);
    std::memcpy(VLD908_DICTIO[m].data(), p, VLD_LG_NOM);
    p += VLD_LG_NOM;
  }
}

// The table entries of key record k + 2 all zero, as a record that reads
// as zeros decodes (the names only where some may not be zeros yet).
void VK_VIDER_TABLES_CLES(std::int32_t k) {
  if (VLD_TABLES_VIERGES) return;
  const std::size_t l = std::size_t(VLD_CLES_PAR_ENREG) * std::size_t(k) + 1;
  const std::size_t m = std::size_t(VLD_DICO_PAR_ENREG) * std::size_t(k) + 1;
  for (auto* t : {&VLD903_VPOINT, &VLD903_VNEDIC, &VLD903_VNSENT, &VLD903_VNBLOC})
    std::memset(t->get() + l, 0, sizeof(std::int32_t) * VLD_CLES_PAR_ENREG);
  std::memset(VLD903_PILDIC.get() + m, 0, sizeof(std::int32_t) * VLD_DICO_PAR_ENREG);
  if (m <= std::size_t(std::max(VLD_DICO_NOMS_HAUT, 0)))
    std::memset(VLD908_DICTIO.get() + m, 0, sizeof(Nom) * VLD_DICO_PAR_ENREG);
}

// Writes the key records changed since opening, in ascending order.
bool VK_ECRIRE_ENREGS_CLES(int fd) {
  VK_ASSERTER_REPERTOIRE("une session, avant l'ecriture des cles");
  std::vector<std::byte> b(static_cast<std::size_t>(VLD_OCTETS_ENREG_CLES));
  const std::int32_t k_max = VLD902_NBKEYS / VLD_CLES_PAR_ENREG;
  VLD_ENREG_CLES_MODIFIE.resize(std::size_t(k_max), 1);
  for (std::int32_t k = 0; k < k_max; ++k) {
    if (!VLD_ENREG_CLES_MODIFIE[std::size_t(k)]) continue;
    VK_CODER_ENREG_CLES(k, b.data());
    if (!VK_ECRIRE_TOUT(fd, b.data(), VLD_OCTETS_ENREG_CLES, VK_POSITION_INDEX(k + 2)))
      return false;
    VLD_ENREG_CLES_MODIFIE[std::size_t(k)] = 0;
  }
  return true;
}

// Reads the header; 0, or the opening's local code (5 unreadable or
// inconsistent, 4 not closed, 15 larger than the tables).
// The header of an index file as stored: its title and the eight words after it.
struct VK_Entete {
  bool lu = false;  // the header's bytes were read
  std::int32_t lg_titre = 0;
  std::array<char, VLD_LG_TITRE_MAX> titre{};
  std::int32_t ferme = 0, mots = 0, cles = 0, actifs = 0, effaces = 0, dico = 0, dico_actifs = 0, dico_effaces = 0;
};

// Reads and checks the header of the index file open on `fd`, changing no
// table: 0, 4 a base not closed, 5 a header the engine cannot have written
// (or that cannot be read), OUV_BASE_TROP_GRANDE beyond this run's tables.
int VK_LIRE_ENTETE_SEULE(int fd, VK_Entete& h) {
  std::byte b[VK_OCTETS_ENTETE_MAX];
  std::int32_t t = 0;
  if (!VK_LIRE_TOUT(fd, &t, 4, 0)) return 5;
  if (t < 0 || t > VLD_LG_TITRE_MAX) return 5;
  if (!VK_LIRE_TOUT(fd, b, 32 + t, 4)) return 5;
  const std::byte* p = b;
  h.lu = true;
  h.lg_titre = t;
  std::memcpy(h.titre.data(), p, std::size_t(t));
  p += t;
  for (std::int32_t* v : {&h.ferme, &h.mots, &h.cles, &h.actifs, &h.effaces, &h.dico, &h.dico_actifs, &h.dico_effaces})
    *v = VK_PRENDRE_MOT(p);
  if ((h.ferme & 1) == 0) return 4;
  const std::int32_t w = h.mots, c = h.cles, d = h.dico, n = h.actifs, e = h.effaces;
  const std::int32_t a = h.dico_actifs, f = h.dico_effaces;
  // A header the engine cannot have written is refused before any table is
  // filled from it.
  if (w < 1 || w > VLD_MOTS_MAX || c < VLD_CLES_PAR_ENREG || c % VLD_CLES_PAR_ENREG != 0 ||
      d != c / 2 || n < 0 || e < 0 || std::int64_t(n) + e > c || a < 0 || f < 0 ||
      std::int64_t(a) + f > d)
    return 5;
  if (c > VLD_TABLES_MAX_CLES || d > VLD_TABLES_MAX_DICO) return OUV_BASE_TROP_GRANDE;
  return 0;
}

int VK_LIRE_ENTETE(int fd) {
  VK_Entete h;
  const int code = VK_LIRE_ENTETE_SEULE(fd, h);
  if (!h.lu) return code;
  VLD902_LGTITR = h.lg_titre;
  std::memcpy(VLD907_TITREB.data(), h.titre.data(), std::size_t(h.lg_titre));
  VLD902_NB_POS_1_ENREG = h.mots;
  VLD902_NBKEYS = h.cles;
  VLD902_NB_ENREGIST_DATA_ACTIF = h.actifs;
  VLD902_NB_ENREGIST_DATA_EFFACE = h.effaces;
  VLD902_NB_ENTREE_DICO = h.dico;
  VLD902_NB_ENTREE_ACTIVE_DICO = h.dico_actifs;
  VLD902_NB_ENTREE_EFFACEE_DICO = h.dico_effaces;
  return code;
}

// Reads the key records. A record lying wholly in a hole of the file reads
// as zeros without a read (a base holds few keys: most of its key records
// are holes).
bool VK_LIRE_ENREGS_CLES(int fd) {
  std::vector<std::byte> b(static_cast<std::size_t>(VLD_OCTETS_ENREG_CLES));
  const std::int32_t k_max = VLD902_NBKEYS / VLD_CLES_PAR_ENREG;
  off_t donnees = 0;  // start of the next data region at or after the record (-1: none)
  std::int32_t haut = 0;  // names decoded from the file go up to this entry
  for (std::int32_t k = 0; k < k_max; ++k) {
    const off_t p = off_t(VK_POSITION_INDEX(k + 2));
    if (donnees >= 0 && donnees < p) {
      donnees = ::lseek(fd, p, SEEK_DATA);
      if (donnees < 0 && errno != ENXIO) donnees = p;  // no hole reporting: read
    }
    if (donnees < 0 || donnees >= p + off_t(VLD_OCTETS_ENREG_CLES)) {
      VK_VIDER_TABLES_CLES(k);
      continue;
    }
    VLD_TABLES_VIERGES = false;
    if (!VK_LIRE_TOUT(fd, b.data(), VLD_OCTETS_ENREG_CLES, p)) return false;
    VK_DECODER_ENREG_CLES(k, b.data());
    haut = VLD_DICO_PAR_ENREG * (k + 1);
  }
  VLD_DICO_NOMS_HAUT = haut;
  VLD_TABLES_VIERGES = false;
  return true;
}

// The slot and entry numbers read from the key records all lie where the
// tables can reach them: each active or free slot in 1..N+E once, the
// positions between the active keys and the free stack empty, the entry of
// each active slot and each free entry in 1..A+F. A damaged or foreign
// file is refused rather than let an insertion write outside the tables.
// When no key record was read (a new base: all holes), every position was
// cleared or never used, and the scan of the empty positions is skipped.
bool VK_ENREGS_CLES_COHERENTS() {
  const std::int32_t c = VLD902_NBKEYS, n = VLD902_NB_ENREGIST_DATA_ACTIF,
                     e = VLD902_NB_ENREGIST_DATA_EFFACE;
  const std::int32_t entrees = VLD902_NB_ENTREE_ACTIVE_DICO + VLD902_NB_ENTREE_EFFACEE_DICO;
  std::vector<std::uint8_t> vu(std::size_t(n + e) + 1, 0);
  auto slot_bon = [&](std::int32_t s) {
    if (s < 1 || s > n + e || vu[std::size_t(s)]) return false;
    vu[std::size_t(s)] = 1;
    return true;
  };
  for (std::int32_t p = 1; p <= n; ++p) {
    const std::int32_t s = VLD903_VPOINT[p];
    if (!slot_bon(s) || VLD903_VNEDIC[s] < 1 || VLD903_VNEDIC[s] > entrees) return false;
  }
  const std::int32_t* vpoint = VLD903_VPOINT.get();
  if (VLD_DICO_NOMS_HAUT > 0)
    for (std::int32_t p = n + 1; p <= c - e; ++p)
      if (vpoint[p] != 0) return false;
  for (std::int32_t p = c - e + 1; p <= c; ++p)
    if (!slot_bon(VLD903_VPOINT[p])) return false;
  for (std::int32_t m = 1; m <= VLD902_NB_ENTREE_EFFACEE_DICO; ++m)
    if (VLD903_PILDIC[m] < 1 || VLD903_PILDIC[m] > entrees) return false;
  return true;
}

// Makes the key records 2..K+1 of an index file read as zeros: a former
// content is punched out (not emptied by truncation: emptying a file whose
// pages are still being written makes the file system flush them, a wait of
// seconds for a base just closed); where the file system cannot punch, the
// parts that hold data are written over with zeros.
bool VK_VIDER_ENREGS_CLES(int fd, std::int32_t k_max) {
  const off_t debut = off_t(VK_POSITION_INDEX(2)), fin = off_t(VK_POSITION_INDEX(k_max + 2));
  if (::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, debut, fin - debut) == 0) return true;
  std::vector<std::byte> zeros(std::size_t(VLD_OCTETS_ENREG_CLES), std::byte{0});
  for (std::int32_t k = 0; k < k_max; ++k) {
    const off_t p = off_t(VK_POSITION_INDEX(k + 2));
    const off_t d = ::lseek(fd, p, SEEK_DATA);
    if (d < 0 && errno == ENXIO) break;  // holes up to the end
    if (d >= 0 && d >= p + off_t(VLD_OCTETS_ENREG_CLES)) continue;
    if (!VK_ECRIRE_TOUT(fd, zeros.data(), VLD_OCTETS_ENREG_CLES, p)) return false;
  }
  return true;
}

// Extends the data file to a whole number of records (its last tail a hole).
bool VK_COMPLETER_DATA() {
  VK_Unite* u = VK_CHERCHER_UNITE(VLD902_UNIT_DATA);
  const std::int64_t lg = 16 * std::int64_t(VLD902_NB_POS_1_ENREG);
  if (!u || lg <= 0 || u->taille % lg == 0) return true;
  const std::int64_t t = (u->taille / lg + 1) * lg;
  if (::ftruncate(u->fd, off_t(t)) != 0) return false;
  u->taille = t;
  return true;
}

void VK_ECHEC_OUVERTURE(int code, int unite_index, int& ier) {
  ier = -1;
  VK_INIT_CODE_ERREUR(PRIM_OUVERTURE_BASE, code);
  int ign = 0;
  VK_FERMETURE_STANDARD(unite_index, ign);
}

}  // namespace

// ---- units -----------------------------------------------------------------------------------

void VK_OUVERTURE_INDEX(int unite, int lg, std::string_view nom, int& ier) {
  VK_OUVRIR_UNITE(unite, lg, nom, ier);
}

void VK_OUVERTURE_DATA(int unite, int lg, std::string_view nom, std::int32_t w, int& ier) {
  VK_OUVRIR_UNITE(unite, lg, nom, ier);
}

void VK_FERMETURE_STANDARD(int unite, int& ier) {
  ier = 0;
  for (auto it = VK_UNITES.begin(); it != VK_UNITES.end(); ++it) {
    if (it->unite != unite) continue;
    VK_VIDER_CACHE();
    if (::close(it->fd) != 0) ier = errno;
    VK_UNITES.erase(it);
    return;
  }
}

int VK_DESCRIPTEUR(int unite) {
  const VK_Unite* u = VK_CHERCHER_UNITE(unite);
  return u ? u->fd : -1;
}

void VK_LIBERER_UNITES() {
  VK_VIDER_CACHE();
  for (auto& u : VK_UNITES) ::close(u.fd);
  VK_UNITES.clear();
}

void VK_MARQUER_CLES(std::int32_t a, std::int32_t b) {
  auto& m = VLD_ENREG_CLES_MODIFIE;
  if (a > b || m.empty()) return;
  const std::size_t i = std::size_t((a - 1) / VLD_CLES_PAR_ENREG);
  const std::size_t j = std::min(std::size_t((b - 1) / VLD_CLES_PAR_ENREG), m.size() - 1);
  for (std::size_t k = i; k <= j; ++k) m[k] = 1;
}

void VK_MARQUER_DICO(std::int32_t a, std::int32_t b) {
  auto& m = VLD_ENREG_CLES_MODIFIE;
  if (a > b || m.empty()) return;
  const std::size_t i = std::size_t((a - 1) / VLD_DICO_PAR_ENREG);
  const std::size_t j = std::min(std::size_t((b - 1) / VLD_DICO_PAR_ENREG), m.size() - 1);
  for (std::size_t k = i; k <= j; ++k) m[k] = 1;
}

// ---- data records ----------------------------------------------------------------------------

// The data file's unit and the byte position of record n (16 W bytes per
// record); nullptr with status -1 when the file is not open or n is not a
// record number.
static VK_Unite* VK_UNITE_DONNEES(std::int32_t n, std::int64_t& pos, int& ier) {
  ier = 0;
  VK_Unite* u = VK_CHERCHER_UNITE(VLD902_UNIT_DATA);
  pos = (std::int64_t(n) - 1) * 16 * VLD902_NB_POS_1_ENREG;
  if (u && n >= 1) return u;
  VK_CAUSE(CAUSE_ENTREE_SORTIE, EBADF);
  ier = -1;
  return nullptr;
}

void VK_ECRIRE_DONNEES(std::int32_t n, const void* mots, int& ier) {
  const std::int64_t w = VLD902_NB_POS_1_ENREG;
  std::int64_t pos = 0;
  VK_Unite* u = VK_UNITE_DONNEES(n, pos, ier);
  if (!u) return;
  // Only the W words are written: the record tails before them stay holes,
  // and the file is completed to whole records when the base is closed.
  if (!VK_ECRIRE_TOUT(u->fd, mots, 4 * w, pos)) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, errno);
    VK_CACHE_OUBLIER(n);
    ier = -1;
    return;
  }
  u->taille = std::max(u->taille, pos + 4 * w);
  VK_CACHE_ECRIT(n, mots, 4 * w);
}

void VK_LIRE_DONNEES(std::int32_t n, void* mots, int& ier) {
  const std::int64_t w = VLD902_NB_POS_1_ENREG;
  std::int64_t pos = 0;
  VK_Unite* u = VK_UNITE_DONNEES(n, pos, ier);
  if (!u) return;
  if (pos + 4 * w > u->taille) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, 0);
    ier = -1;
    return;
  }
  if (const std::byte* f = VK_CACHE_TROUVER(n)) {
    std::memcpy(mots, f, std::size_t(4 * w));
    return;
  }
  if (!VK_LIRE_TOUT(u->fd, mots, 4 * w, pos)) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, errno);
    ier = -1;
    return;
  }
  VK_CACHE_LU(n, mots, 4 * w);
}

void VK_ECR_LEC_PHYSIQUE(std::int32_t n, int mode, int& ier) {
  if (mode == 1)
    VK_ECRIRE_DONNEES(n, &VLD901_BUFFER[1], ier);
  else
    VK_LIRE_DONNEES(n, &VLD901_BUFFER[1], ier);
}

std::int64_t VK_CACHE_LIMITE(std::int64_t octets) {
  const std::int64_t avant = VK_CACHE.limite;
  VK_VIDER_CACHE();
  VK_CACHE.limite = octets < 0 ? VK_OCTETS_CACHE : octets;
  return avant;
}

std::int32_t VK_CACHE_TAILLE() { return std::int32_t(VK_CACHE.slot_du_cadre.size()); }

// ---- creation, opening, closing ----------------------------------------------------------------

void QORVLD(int unite_index, int& ier) {
  const std::int32_t c = VLD_PARAMETRES_MOD::VLD_PAR_MAX_CLES;
  const std::int32_t d = VLD_PARAMETRES_MOD::VLD_PAR_MAX_DICO;
  if (c % VLD_CLES_PAR_ENREG != 0) {
    ier = 1;
    return;
  }
  if (d % VLD_DICO_PAR_ENREG != 0) {
    ier = 2;
    return;
  }
  if (c / VLD_CLES_PAR_ENREG != d / VLD_DICO_PAR_ENREG) {
    ier = 3;
    return;
  }
  const int fd = VK_DESCRIPTEUR(unite_index);
  const std::int32_t k_max = c / VLD_CLES_PAR_ENREG;
  // The key records of a new base are holes: every integer reads 0, and no
  // entry of the dictionary is in use (A + F = 0), so no name of it is ever
  // read -- a name is written when its entry is first taken. The index of a
  // new base costs one block on the disk, not 37 KiB per record.
  if (fd < 0 || ::ftruncate(fd, off_t(VK_POSITION_INDEX(k_max + 2))) != 0 || !VK_VIDER_ENREGS_CLES(fd, k_max)) {
    ier = 5;
    return;
  }
  // Header last.
  std::byte h[40];
  std::byte* p = h;
  VK_POSER_MOT(p, 1);
  *p++ = std::byte{'t'};
  for (std::int32_t v : {-1, VLD_MOTS_MAX, c, 0, 0, d, 0, 0}) VK_POSER_MOT(p, v);
  ier = VK_ECRIRE_TOUT(fd, h, p - h, 0) ? 0 : 5;
}

void VLD_OUVERTURE_BASE(bool creation, int nbase, int unite_index, int lg_index,
                        std::string_view nom_index, int unite_data, int lg_data,
                        std::string_view nom_data, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_OUVERTURE_BASE");
  ++VLD_GENERATION;
  VLD_CONTEXTE.base = nbase;
  VLD_CONTEXTE.unite_index = unite_index;
  VLD_CONTEXTE.unite_data = unite_data;
  int code = 0;
  if (nbase != 1)
    code = 13;
  else if (VLD902_ETATBD > 0)
    code = 12;
  else if (unite_index < 0)
    code = 11;
  else if (unite_data < 0)
    code = 10;
  else if (unite_index == unite_data)
    code = 9;
  if (code != 0) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_OUVERTURE_BASE, code);
    return;
  }
  ier = 0;
  VLD902_UNIT_INDEX = unite_index;
  VLD902_UNIT_DATA = unite_data;
  int st = 0;
  VK_OUVERTURE_INDEX(unite_index, lg_index, nom_index, st);
  if (st != 0) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, st);
    return VK_ECHEC_OUVERTURE(6, unite_index, ier);
  }
  const int fd = VK_DESCRIPTEUR(unite_index);
  // One run per base: the lock is taken before anything is written, and
  // lasts until the index file is closed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN))
    return VK_ECHEC_OUVERTURE(OUV_BASE_VERROUILLEE, unite_index, ier);
  if (creation) {
    errno = 0;
    QORVLD(unite_index, st);
    if (st != 0) {
      // The system's reason (a file-size limit, a full disk) goes with it.
      VK_CAUSE(CAUSE_ENTREE_SORTIE, errno != 0 ? errno : EIO);
      return VK_ECHEC_OUVERTURE(6, unite_index, ier);
    }
  }
  if (!VLD_COM_TABLES_ALLOUEES()) return VK_ECHEC_OUVERTURE(OUV_BASE_TROP_GRANDE, unite_index, ier);
  code = VK_LIRE_ENTETE(fd);
  if (code != 0) return VK_ECHEC_OUVERTURE(code, unite_index, ier);
  if (!VK_LIRE_ENREGS_CLES(fd) || !VK_ENREGS_CLES_COHERENTS())
    return VK_ECHEC_OUVERTURE(3, unite_index, ier);
  if (!VK_ECRIRE_ENTETE(fd, false)) return VK_ECHEC_OUVERTURE(2, unite_index, ier);
  std::string chemin;
  if (creation && VK_NOM_FICHIER(lg_data, nom_data, chemin)) (void)VLD_EFFACER_FICHIER(chemin);
  VK_OUVERTURE_DATA(unite_data, lg_data, nom_data, VLD902_NB_POS_1_ENREG, st);
  if (st != 0) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, st);
    return VK_ECHEC_OUVERTURE(1, unite_index, ier);
  }
  VLD_ENREG_CLES_MODIFIE.assign(std::size_t(VLD902_NBKEYS / VLD_CLES_PAR_ENREG), 0);
  VLD902_ETATBD = BASE_OUVERTE;
}

void VLD_FERMETURE_BASE(int nbase, int& ier) {
  VK_DEBUT_PRIMITIVE("VLD_FERMETURE_BASE");
  ++VLD_GENERATION;
  VLD_CONTEXTE.base = nbase;
  auto echec = [&](int code) {
    ier = -1;
    VK_INIT_CODE_ERREUR(PRIM_FERMETURE_BASE, code);
  };
  if (nbase != 1) return echec(6);
  if (VLD902_ETATBD != BASE_OUVERTE) return echec(5);
  ier = 0;
  const int fd = VK_DESCRIPTEUR(VLD902_UNIT_INDEX);
  if (fd < 0 || !VK_ECRIRE_ENREGS_CLES(fd)) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, fd < 0 ? EBADF : errno);
    return echec(4);
  }
  if (!VK_ECRIRE_ENTETE(fd, true)) {
    VK_CAUSE(CAUSE_ENTREE_SORTIE, errno);
    return echec(3);
  }
  int st = 0;
  VK_FERMETURE_STANDARD(VLD902_UNIT_INDEX, st);
  if (st != 0) return echec(2);
  if (!VK_COMPLETER_DATA()) return echec(1);
  VK_FERMETURE_STANDARD(VLD902_UNIT_DATA, st);
  if (st != 0) return echec(1);
  VLD902_ETATBD = BASE_FERMEE;
}

void VLD_SAUVEGARDE_BASES() {
  VLD_VERIFIER_FIL("VLD_SAUVEGARDE_BASES");
  ++VLD_GENERATION;
  if (VLD902_ETATBD < BASE_OUVERTE) return;
  const int fd = VK_DESCRIPTEUR(VLD902_UNIT_INDEX);
  if (fd < 0 || !VK_ECRIRE_ENREGS_CLES(fd) || !VK_ECRIRE_ENTETE(fd, true)) {
    const std::string raison = std::string("erreur d'entree/sortie en sauvegarde de la base : ") +
                               std::strerror(fd < 0 ? EBADF : errno);
    TEXTE_MOD::ECRIRE_CONSOLE(" " + raison);
    throw TEXTE_MOD::ArretProgramme(2, raison);
  }
  int st = 0;
  VK_FERMETURE_STANDARD(VLD902_UNIT_INDEX, st);
  (void)VK_COMPLETER_DATA();
  VK_FERMETURE_STANDARD(VLD902_UNIT_DATA, st);
  VLD902_ETATBD = BASE_FERMEE;
}

// ---- sparse copy and comparison -----------------------------------------------------------------------

void VLD_COPIE_FICHIER_CREUX(const std::string& source, const std::string& cible, int& ier,
                             bool synchroniser) {
  ier = 0;
  const int fe = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fe < 0) {
    ier = errno;
    return;
  }
  struct stat st {};
  if (::fstat(fe, &st) != 0) {
    ier = errno;
    ::close(fe);
    return;
  }
  const std::int64_t taille = st.st_size;
  // A link planted under the target's name is not followed.
  const int fs = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fs < 0) {
    ier = errno;
    ::close(fe);
    return;
  }
  constexpr std::int64_t PAGE = 4096, MORCEAU = 1 << 20;
  std::vector<char> b(static_cast<std::size_t>(MORCEAU));
  auto nul = [](const char* p, std::int64_t n) {
    return p[0] == 0 && std::memcmp(p, p + 1, std::size_t(n - 1)) == 0;
  };
  if (::ftruncate(fs, off_t(taille)) != 0) ier = errno;
  std::int64_t pos = 0;
  while (ier == 0 && pos < taille) {
    off_t debut = ::lseek(fe, off_t(pos), SEEK_DATA);
    if (debut < 0) {
      if (errno == ENXIO) break;  // nothing but a hole up to the end
      debut = off_t(pos);         // no hole reporting: copy, skipping zero pages
    }
    off_t fin = ::lseek(fe, debut, SEEK_HOLE);
    if (fin < 0) fin = off_t(taille);
    for (std::int64_t p = debut; ier == 0 && p < fin; p += MORCEAU) {
      const std::int64_t n = std::min<std::int64_t>(MORCEAU, fin - p);
      if (!VK_LIRE_TOUT(fe, b.data(), n, p)) {
        ier = errno != 0 ? errno : EIO;
        break;
      }
      // Zero pages stay holes in the copy.
      for (std::int64_t q = 0; q < n; q += PAGE) {
        const std::int64_t m = std::min(PAGE, n - q);
        if (!nul(b.data() + q, m) && !VK_ECRIRE_TOUT(fs, b.data() + q, m, p + q)) {
          ier = errno;
          break;
        }
      }
    }
    pos = fin;
  }
  if (ier == 0 && synchroniser && ::fsync(fs) != 0) ier = errno;
  if (::close(fs) != 0 && ier == 0) ier = errno;
  ::close(fe);
}

int VLD_COMPARER_FICHIERS_CREUX(const std::string& a, const std::string& b) {
  const int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
  if (fa < 0) return errno;
  const int fb = ::open(b.c_str(), O_RDONLY | O_CLOEXEC);
  if (fb < 0) {
    const int e = errno;
    ::close(fa);
    return e;
  }
  struct stat sa {}, sb {};
  int r = ::fstat(fa, &sa) != 0 || ::fstat(fb, &sb) != 0 ? errno : 0;
  if (r == 0 && sa.st_size != sb.st_size) r = 1;
  const std::int64_t taille = sa.st_size;
  constexpr std::int64_t MORCEAU = 1 << 20;
  std::vector<char> ba(static_cast<std::size_t>(MORCEAU)), bb(static_cast<std::size_t>(MORCEAU));
  // The data regions of each file against the same bytes of the other.
  for (const int f : {fa, fb}) {
    std::int64_t pos = 0;
    while (r == 0 && pos < taille) {
      off_t debut = ::lseek(f, off_t(pos), SEEK_DATA);
      if (debut < 0) {
        if (errno == ENXIO) break;  // holes up to the end
        debut = off_t(pos);         // no hole reporting: everything
      }
      off_t fin = ::lseek(f, debut, SEEK_HOLE);
      if (fin < 0) fin = off_t(taille);
      for (std::int64_t p = debut; r == 0 && p < fin; p += MORCEAU) {
        const std::int64_t n = std::min<std::int64_t>(MORCEAU, fin - p);
        if (!VK_LIRE_TOUT(fa, ba.data(), n, p) || !VK_LIRE_TOUT(fb, bb.data(), n, p))
          r = errno != 0 ? errno : 1;
        else if (std::memcmp(ba.data(), bb.data(), std::size_t(n)) != 0)
          r = 1;
      }
      pos = fin;
    }
  }
  ::close(fa);
  ::close(fb);
  return r;
}

// ---- removal without waiting for the disk ----------------------------------------------------------
//
// A base's data file has a hole in every record, so the file system keeps
// one extent per record, and freeing them takes time in proportion: on a
// disk that discards freed blocks at once, about 0.15 ms a record (0.5 s for
// a 20,000-node deck, 20 s for a base of 130,000 records) -- more than the
// run that follows. The name goes at once (renamed to a hidden neighbour);
// the blocks are freed by a process of its own, detached from the run.
namespace {

// Files from which this much is allocated (64 records of a base, about
// 10 ms to free on such a disk, against a millisecond at most to start
// the process) are freed apart.
constexpr std::int64_t VK_OCTETS_EFFACEMENT_APART = std::int64_t(256) << 10;
constexpr const char* VK_MARQUE_A_EFFACER = ".a-effacer.";

// The directory part of a path (with its '/', or "") and the file name.
std::pair<std::string, std::string> VK_REPERTOIRE_ET_NOM(const std::string& chemin) {
  const std::size_t p = chemin.rfind('/');
  if (p == std::string::npos) return {std::string(), chemin};
  return {chemin.substr(0, p + 1), chemin.substr(p + 1)};
}

// Whether freeing the file's blocks is worth a process: a regular file of
// one name (another name would keep the blocks) with enough allocated.
bool VK_A_EFFACER_APART(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && std::int64_t(st.st_blocks) * 512 >= VK_OCTETS_EFFACEMENT_APART;
}

// The hidden names of `chemin` awaiting removal: ".<name>.a-effacer.*"
// beside it (those of a removal that did not end, its process killed).
std::vector<std::string> VK_NOMS_A_EFFACER(const std::string& chemin) {
  const auto [rep, nom] = VK_REPERTOIRE_ET_NOM(chemin);
  const std::string prefixe = "." + nom + VK_MARQUE_A_EFFACER;
  std::vector<std::string> noms;
  DIR* d = ::opendir(rep.empty() ? "." : rep.c_str());
  if (d == nullptr) return noms;
  while (const dirent* e = ::readdir(d))
    if (std::string_view(e->d_name).starts_with(prefixe)) noms.push_back(rep + e->d_name);
  ::closedir(d);
  return noms;
}

// Gives `chemin` a hidden name beside it, by `poser` (a rename or a link
// that does not replace anything): the name, or "" when none could be set.
template <class Poser>
std::string VK_NOM_CACHE(const std::string& chemin, const Poser& poser) {
  const auto [rep, nom] = VK_REPERTOIRE_ET_NOM(chemin);
  static std::atomic<unsigned> compteur{0};
  for (int essai = 0; essai < 4; ++essai) {
    std::string cache = rep + "." + nom + VK_MARQUE_A_EFFACER + std::to_string(::getpid()) + "." +
                        std::to_string(compteur++);
    if (poser(cache)) return cache;
    if (errno != EEXIST) break;
  }
  return {};
}

// Unlinks the names in a process detached from the run: a grandchild in a
// session of its own with no descriptor of the run's open (it would keep a
// lock, or a pipe that a caller waits on, past the run). The caller waits
// only for the child that starts it. Without a process the names are
// unlinked here.
// The read ends of the pipes whose write end a freeing process holds: the
// end of file says it has ended (the blocks are free).
std::vector<int> VK_LIBERATIONS_EN_COURS;

// Drops the freeings that have ended; with `attente_ms` > 0, waits for the
// others at most that long. Whether some were under way at the call.
bool VK_SUIVRE_LIBERATIONS(int attente_ms) {
  auto& v = VK_LIBERATIONS_EN_COURS;
  const bool en_cours = !v.empty();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(attente_ms);
  while (!v.empty()) {
    std::vector<pollfd> p;
    for (int fd : v) p.push_back({fd, POLLIN, 0});
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now());
    const int n = ::poll(p.data(), nfds_t(p.size()), int(std::max<std::int64_t>(reste.count(), 0)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (const pollfd& q : p)
      if (q.revents != 0) {
        ::close(q.fd);
        v.erase(std::find(v.begin(), v.end(), q.fd));
      }
  }
  return en_cours;
}

void VK_DELIER_APART(const std::vector<std::string>& noms) {
  if (noms.empty()) return;
  VK_SUIVRE_LIBERATIONS(0);
  // A pipe whose write end only the freeing process keeps.
  int tube[2] = {-1, -1};
  if (::pipe2(tube, O_CLOEXEC) != 0) tube[0] = tube[1] = -1;
  // Everything the child needs is made before the fork: after it, only
  // calls that take no lock another thread may hold.
  std::vector<const char*> c;
  for (const std::string& n : noms) c.push_back(n.c_str());
  rlimit lim{};
  const int nb_descripteurs = ::getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < 65536 ? int(lim.rlim_cur) : 65536;
  const auto delier = [&c] {
    for (const char* n : c) ::unlink(n);
  };
  const pid_t enfant = ::fork();
  if (enfant < 0) {
    if (tube[0] >= 0) ::close(tube[0]), ::close(tube[1]);
    return delier();
  }
  if (enfant == 0) {
    // Every descriptor of the run closed, but the pipe's write end.
    const int garde = tube[1];
    if (garde < 0) {
      if (::close_range(0, ~0U, 0) != 0)
        for (int fd = 0; fd < nb_descripteurs; ++fd) ::close(fd);
    } else {
      if (garde > 0 && ::close_range(0, unsigned(garde - 1), 0) != 0)
        for (int fd = 0; fd < garde; ++fd) ::close(fd);
      if (::close_range(unsigned(garde + 1), ~0U, 0) != 0)
        for (int fd = garde + 1; fd < nb_descripteurs; ++fd) ::close(fd);
    }
    const pid_t petit = ::fork();
    if (petit == 0) {
      ::setsid();
      delier();
    } else if (petit < 0) {
      delier();
    }
    ::_exit(0);
  }
  int statut = 0;
  while (::waitpid(enfant, &statut, 0) < 0 && errno == EINTR) {
  }
  if (tube[0] >= 0) {
    ::close(tube[1]);
    VK_LIBERATIONS_EN_COURS.push_back(tube[0]);
  }
}

// Frees apart the hidden names of `chemin` left by earlier removals and
// `cache` (none when ""), this one even when the directory cannot be listed.
void VK_LIBERER_APART(const std::string& chemin, const std::string& cache) {
  std::vector<std::string> noms = VK_NOMS_A_EFFACER(chemin);
  if (!cache.empty() && std::find(noms.begin(), noms.end(), cache) == noms.end()) noms.push_back(cache);
  VK_DELIER_APART(noms);
}

}  // namespace

bool VLD_ATTENDRE_LIBERATIONS(int attente_ms) { return VK_SUIVRE_LIBERATIONS(attente_ms); }

int VLD_EFFACER_FICHIER(const std::string& chemin) {
  struct stat st {};
  if (::lstat(chemin.c_str(), &st) != 0) return errno;
  if (VK_A_EFFACER_APART(st)) {
    const std::string cache = VK_NOM_CACHE(chemin, [&](const std::string& n) {
      return ::renameat2(AT_FDCWD, chemin.c_str(), AT_FDCWD, n.c_str(), RENAME_NOREPLACE) == 0;
    });
    VK_LIBERER_APART(chemin, cache);
    if (!cache.empty()) return 0;
  }
  return ::unlink(chemin.c_str()) == 0 ? 0 : errno;
}

int VLD_REMPLACER_FICHIER(const std::string& de, const std::string& vers) {
  // The file replaced keeps a hidden name through the rename, so that the
  // rename does not free it: `vers` names the old file or the new one at
  // every instant.
  struct stat st {};
  std::string cache;
  if (::lstat(vers.c_str(), &st) == 0 && VK_A_EFFACER_APART(st))
    cache = VK_NOM_CACHE(vers, [&](const std::string& n) { return ::link(vers.c_str(), n.c_str()) == 0; });
  if (::rename(de.c_str(), vers.c_str()) != 0) {
    const int e = errno;
    if (!cache.empty()) ::unlink(cache.c_str());
    return e;
  }
  if (!cache.empty()) VK_LIBERER_APART(vers, cache);
  return 0;
}

bool VLD_EST_INDEX(const std::string& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  VK_Entete h;
  const bool index = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && VK_LIRE_ENTETE_SEULE(fd, h) != 5;
  ::close(fd);
  return index;
}

// ---- seal of a closed pair -------------------------------------------------------------------------
//
// index file, at byte 4096 of its header record (the header's fields end
// before byte 76), 64 bytes:
//   "QORSCELI", version, 0, generation, data size, data print, index size,
//   index print (these 64 bytes read as zeros), print of the 56 bytes before
// data file, at byte 4096 of its first record (its W words end at 4 W <=
// 4096; the record is 16 W bytes long), 32 bytes:
//   "QORSCELD", version, 0, generation, print of the 24 bytes before
// (4-byte version words, 8-byte other numbers, little-endian).
namespace {

constexpr std::int64_t VK_PAGE = 4096;
constexpr std::int64_t VK_POS_SCEAU_INDEX = 4096;
constexpr std::int64_t VK_POS_SCEAU_DONNEES = 4 * std::int64_t(VLD_MOTS_MAX);
constexpr std::uint32_t VK_VERSION_SCEAU = 1;

struct VK_SceauIndex {
  char marque[8];
  std::uint32_t version, reserve;
  std::uint64_t generation, taille_donnees, empreinte_donnees, taille_index, empreinte_index, controle;
};
struct VK_SceauDonnees {
  char marque[8];
  std::uint32_t version, reserve;
  std::uint64_t generation, controle;
};
static_assert(sizeof(VK_SceauIndex) == 64 && sizeof(VK_SceauDonnees) == 32, "packed seals");
constexpr char VK_MARQUE_INDEX[8] = {'Q', 'O', 'R', 'S', 'C', 'E', 'L', 'I'};
constexpr char VK_MARQUE_DONNEES[8] = {'Q', 'O', 'R', 'S', 'C', 'E', 'L', 'D'};

// Print of the bytes of a seal before its last field.
template <class S>
std::uint64_t VK_CONTROLE(const S& s) {
  return VK_MELANGER(VK_FNV_MOTS(VK_FNV_BASE, reinterpret_cast<const char*>(&s), std::int64_t(sizeof(S)) - 8));
}

// Print of a file's content: every 4 KiB page that holds something other
// than zeros, folded with its number in ascending order, then the size;
// holes and the bytes [exclu, exclu + n_exclu) read as zeros. Only the data
// regions are read. False, with the system's error number, when a read fails.
bool VK_EMPREINTE_FICHIER(int fd, std::int64_t taille, std::int64_t exclu, std::int64_t n_exclu, std::uint64_t& h,
                          int& erreur) {
  constexpr std::int64_t MORCEAU = 1 << 20;
  std::vector<char> b(static_cast<std::size_t>(MORCEAU));
  h = VK_FNV_BASE;
  std::int64_t pos = 0;  // the pages before it are folded
  while (pos < taille) {
    off_t debut = ::lseek(fd, off_t(pos), SEEK_DATA);
    if (debut < 0) {
      if (errno == ENXIO) break;  // holes up to the end
      debut = off_t(pos);         // no hole reporting: everything
    }
    off_t fin = ::lseek(fd, debut, SEEK_HOLE);
    if (fin < 0 || fin > taille) fin = off_t(taille);
    std::int64_t p = std::max<std::int64_t>(debut / VK_PAGE * VK_PAGE, pos);
    const std::int64_t f = (std::int64_t(fin) + VK_PAGE - 1) / VK_PAGE * VK_PAGE;
    while (p < f) {
      const std::int64_t n = std::min(MORCEAU, f - p);
      const std::int64_t lus = std::min(n, taille - p);
      if (!VK_LIRE_TOUT(fd, b.data(), lus, p)) {
        erreur = errno != 0 ? errno : EIO;
        return false;
      }
      std::memset(b.data() + lus, 0, std::size_t(n - lus));
      const std::int64_t a = std::max(exclu, p), z = std::min(exclu + n_exclu, p + n);
      if (a < z) std::memset(b.data() + (a - p), 0, std::size_t(z - a));
      for (std::int64_t q = 0; q < n; q += VK_PAGE) {
        const char* page = b.data() + q;
        if (page[0] == 0 && std::memcmp(page, page + 1, std::size_t(VK_PAGE - 1)) == 0) continue;
        const std::uint64_t numero = std::uint64_t((p + q) / VK_PAGE);
        h = VK_MELANGER(h ^ VK_FNV_MOTS((VK_FNV_BASE ^ numero) * VK_FNV_PREMIER, page, VK_PAGE));
      }
      p += n;
    }
    pos = f;
  }
  h = VK_MELANGER(h ^ std::uint64_t(taille));
  return true;
}

// A file opened for the seal, closed with its object.
struct VK_Fichier {
  int fd = -1;
  std::int64_t taille = 0;
  VK_Fichier(const std::string& nom, int mode, int& erreur) {
    fd = ::open(nom.c_str(), mode | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      erreur = errno;
      return;
    }
    taille = st.st_size;
  }
  ~VK_Fichier() {
    if (fd >= 0) ::close(fd);
  }
  VK_Fichier(const VK_Fichier&) = delete;
  VK_Fichier& operator=(const VK_Fichier&) = delete;
};

// A seal read: its generation (0 when the file holds none); `altere` when
// its mark is there but its own print is not.
template <class S>
std::uint64_t VK_LIRE_SCEAU(int fd, std::int64_t taille, std::int64_t pos, const char (&marque)[8], S& s,
                            bool& altere) {
  altere = false;
  s = S{};
  if (pos + std::int64_t(sizeof(S)) > taille || !VK_LIRE_TOUT(fd, &s, sizeof(S), pos)) return 0;
  if (std::memcmp(s.marque, marque, 8) != 0) return 0;
  if (s.version != VK_VERSION_SCEAU || s.generation == 0 || s.controle != VK_CONTROLE(s)) altere = true;
  return s.generation;
}

VLD_SCEAU VK_LIRE_SCEAUX(const VK_Fichier& fi, const VK_Fichier& fd, VK_SceauIndex& si) {
  VLD_SCEAU r;
  VK_SceauDonnees sd;
  bool altere_i = false, altere_d = false;
  r.generation_index = VK_LIRE_SCEAU(fi.fd, fi.taille, VK_POS_SCEAU_INDEX, VK_MARQUE_INDEX, si, altere_i);
  r.generation_donnees = VK_LIRE_SCEAU(fd.fd, fd.taille, VK_POS_SCEAU_DONNEES, VK_MARQUE_DONNEES, sd, altere_d);
  if (altere_i)
    r.etat = SCEAU_INDEX_ALTERE;
  else if (altere_d)
    r.etat = SCEAU_DONNEES_ALTEREES;
  else if (r.generation_index == 0)
    r.etat = r.generation_donnees == 0 ? SCEAU_ABSENT : SCEAU_INDEX_ABSENT;
  else if (r.generation_donnees == 0)
    r.etat = SCEAU_DONNEES_ABSENT;
  else
    r.etat = r.generation_index == r.generation_donnees ? SCEAU_VALIDE : SCEAU_GENERATIONS;
  return r;
}

}  // namespace

void VLD_SCELLER_PAIRE(const std::string& index, const std::string& donnees, std::uint64_t generation, int& ier) {
  ier = 0;
  VK_Fichier fi(index, O_RDWR, ier);
  if (ier != 0) return;
  VK_Fichier fd(donnees, O_RDWR, ier);
  if (ier != 0) return;
  // The record length from the header: the data seal must lie past the
  // first record's words and inside the record.
  std::int32_t t = 0, w = 0;
  if (!VK_LIRE_TOUT(fi.fd, &t, 4, 0) || t < 0 || t > VLD_LG_TITRE_MAX || !VK_LIRE_TOUT(fi.fd, &w, 4, 8 + t) ||
      4 * std::int64_t(w) > VK_POS_SCEAU_DONNEES ||
      16 * std::int64_t(w) < VK_POS_SCEAU_DONNEES + std::int64_t(sizeof(VK_SceauDonnees)) || generation == 0) {
    ier = EINVAL;
    return;
  }
  // A base without a record gets its first one, empty.
  if (fd.taille < 16 * std::int64_t(w)) {
    if (::ftruncate(fd.fd, off_t(16 * std::int64_t(w))) != 0) {
      ier = errno;
      return;
    }
    fd.taille = 16 * std::int64_t(w);
  }
  VK_SceauDonnees sd{};
  std::memcpy(sd.marque, VK_MARQUE_DONNEES, 8);
  sd.version = VK_VERSION_SCEAU;
  sd.generation = generation;
  sd.controle = VK_CONTROLE(sd);
  VK_SceauIndex si{};
  std::memcpy(si.marque, VK_MARQUE_INDEX, 8);
  si.version = VK_VERSION_SCEAU;
  si.generation = generation;
  si.taille_donnees = std::uint64_t(fd.taille);
  si.taille_index = std::uint64_t(fi.taille);
  if (!VK_ECRIRE_TOUT(fd.fd, &sd, sizeof sd, VK_POS_SCEAU_DONNEES) ||
      !VK_EMPREINTE_FICHIER(fd.fd, fd.taille, 0, 0, si.empreinte_donnees, ier) ||
      !VK_EMPREINTE_FICHIER(fi.fd, fi.taille, VK_POS_SCEAU_INDEX, sizeof si, si.empreinte_index, ier)) {
    if (ier == 0) ier = errno != 0 ? errno : EIO;
    return;
  }
  si.controle = VK_CONTROLE(si);
  if (!VK_ECRIRE_TOUT(fi.fd, &si, sizeof si, VK_POS_SCEAU_INDEX)) ier = errno != 0 ? errno : EIO;
}

namespace {

// The seals of a pair read and, when `complet`, its content checked against them.
VLD_SCEAU VK_SCEAUX(const std::string& index, const std::string& donnees, bool complet) {
  VLD_SCEAU r;
  VK_Fichier fi(index, O_RDONLY, r.erreur);
  VK_Fichier fd(donnees, O_RDONLY, r.erreur);
  if (r.erreur != 0) {
    r.etat = SCEAU_ILLISIBLE;
    return r;
  }
  VK_SceauIndex si;
  r = VK_LIRE_SCEAUX(fi, fd, si);
  if (!complet || r.etat != SCEAU_VALIDE) return r;
  std::uint64_t h = 0;
  if (!VK_EMPREINTE_FICHIER(fd.fd, fd.taille, 0, 0, h, r.erreur)) {
    r.etat = SCEAU_ILLISIBLE;
    return r;
  }
  if (std::uint64_t(fd.taille) != si.taille_donnees || h != si.empreinte_donnees) {
    r.etat = SCEAU_DONNEES_ALTEREES;
    return r;
  }
  if (!VK_EMPREINTE_FICHIER(fi.fd, fi.taille, VK_POS_SCEAU_INDEX, sizeof si, h, r.erreur)) {
    r.etat = SCEAU_ILLISIBLE;
    return r;
  }
  if (std::uint64_t(fi.taille) != si.taille_index || h != si.empreinte_index) r.etat = SCEAU_INDEX_ALTERE;
  return r;
}

}  // namespace

VLD_SCEAU VLD_LIRE_SCEAUX(const std::string& index, const std::string& donnees) {
  return VK_SCEAUX(index, donnees, false);
}

VLD_SCEAU VLD_VERIFIER_SCEAUX(const std::string& index, const std::string& donnees) {
  return VK_SCEAUX(index, donnees, true);
}
