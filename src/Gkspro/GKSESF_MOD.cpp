// GKSESF_MOD: buffered direct-access files (see the header).
//
// A run of n elements of s bytes from byte position p covers the bytes
// p .. p + s*n - 1; each byte goes through the slot's buffer, which is brought
// to the byte's record when it holds another. A value whose bytes straddle a
// record boundary is assembled (or taken apart) in a 4-byte staging area.
#include "Gkspro/GKSESF_MOD.hpp"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "autres/UNITES_MOD.hpp"
#include "utipro/UTI_MOD.hpp"

namespace GKSESF_MOD {

namespace {

// Buffer modes.
enum ModeTampon : int { TAMPON_ECRITURE = -1, TAMPON_NEUF = 0, TAMPON_LECTURE = 1 };

struct Fichiers {
  std::array<int, NB_FICHIERS + 1> TAB_FIC_UNI{};  // unit of the slot's file, -1 free
  std::array<int, NB_FICHIERS + 1> TAB_FIC_BUF{};  // buffer held by the slot, -1 none
  std::array<int, 3> TAB_BUF_FIC{};                // slot owning buffer b, -1 free
  std::array<int, 3> TAB_BUF_LEC{};                // ModeTampon of buffer b
  std::array<int, 3> TAB_BUF_REC{};                // record held by buffer b, -1 none
  std::array<unsigned char, 2 * LONG_ENREG> TAB_BUF_CAR{};
  int NB_LIBRES = 0;
  bool PREMIER_APPEL = true;
} F;

// The first free slot, 0 when every slot holds a file.
int ESF_FENTE_LIBRE() {
  for (int f = 1; f <= NB_FICHIERS; ++f)
    if (F.TAB_FIC_UNI[std::size_t(f)] == -1) return f;
  return 0;
}

unsigned char* ESF_OCTETS(int b) { return F.TAB_BUF_CAR.data() + std::size_t(b - 1) * LONG_ENREG; }

// Record I/O on the slot's unit. A refused write is reported as a file error
// (the program and its data stay up).
void ESF_NOM_P_ECRIRE_FIC(int unite, int r, const unsigned char* octets) {
  int ier = 0;
  UNITES_MOD::ECRIRE_ENREG(unite, r, octets, LONG_ENREG, ier);
  if (ier != 0) GKSMSG_MOD::P_ERREUR_GKS(GKSMSG_MOD::ERR_FICHIER);
}

void ESF_NOM_P_LIRE_FIC(int unite, int r, unsigned char* octets, int& statut) {
  UNITES_MOD::LIRE_ENREG(unite, r, octets, LONG_ENREG, statut);
}

// Writes buffer b's record back to its owner's file.
void ESF_VIDER_TAMPON(int b) {
  const int f = F.TAB_BUF_FIC[std::size_t(b)];
  if (f > 0 && F.TAB_BUF_REC[std::size_t(b)] > 0)
    ESF_NOM_P_ECRIRE_FIC(F.TAB_FIC_UNI[std::size_t(f)], F.TAB_BUF_REC[std::size_t(b)], ESF_OCTETS(b));
}

// Gives a buffer to slot f, which holds none.
int ESF_NOM_P_SELEC_BUF(int f) {
  int b = 0;
  for (int k = 1; k <= 2 && b == 0; ++k)
    if (F.TAB_BUF_FIC[std::size_t(k)] == -1) b = k;
  for (int k = 1; k <= 2 && b == 0; ++k)
    if (F.TAB_BUF_LEC[std::size_t(k)] != TAMPON_ECRITURE) b = k;
  if (b == 0) {
    b = 1;
    ESF_VIDER_TAMPON(b);
  }
  const int ancien = F.TAB_BUF_FIC[std::size_t(b)];
  if (ancien > 0) F.TAB_FIC_BUF[std::size_t(ancien)] = -1;
  F.TAB_BUF_FIC[std::size_t(b)] = f;
  F.TAB_FIC_BUF[std::size_t(f)] = b;
  F.TAB_BUF_LEC[std::size_t(b)] = TAMPON_NEUF;
  F.TAB_BUF_REC[std::size_t(b)] = -1;
  return b;
}

// Preparation of a write run whose first record is r: the buffer goes into
// writing mode; a clean buffer holding another record forgets it.
int ESF_NOM_P_ECRIRE_INI(int f, int r) {
  int b = F.TAB_FIC_BUF[std::size_t(f)];
  if (b == -1) {
    b = ESF_NOM_P_SELEC_BUF(f);
  } else if (F.TAB_BUF_LEC[std::size_t(b)] == TAMPON_LECTURE && F.TAB_BUF_REC[std::size_t(b)] != r) {
    F.TAB_BUF_REC[std::size_t(b)] = -1;
  }
  F.TAB_BUF_LEC[std::size_t(b)] = TAMPON_ECRITURE;
  return b;
}

// Preparation of a read run: a dirty buffer is written back and kept, clean.
int ESF_NOM_P_LIRE_INI(int f) {
  int b = F.TAB_FIC_BUF[std::size_t(f)];
  if (b == -1) b = ESF_NOM_P_SELEC_BUF(f);
  if (F.TAB_BUF_LEC[std::size_t(b)] != TAMPON_LECTURE) {
    if (F.TAB_BUF_LEC[std::size_t(b)] == TAMPON_ECRITURE) ESF_VIDER_TAMPON(b);
    F.TAB_BUF_LEC[std::size_t(b)] = TAMPON_LECTURE;
  }
  return b;
}

// Brings record r into buffer b for writing (the old record written first;
// a record not yet in the file reads as whatever the read leaves).
void ESF_NOM_P_ECRIRE_BUF(int f, int b, int r) {
  if (F.TAB_BUF_REC[std::size_t(b)] == r) return;
  if (F.TAB_BUF_REC[std::size_t(b)] != -1) ESF_VIDER_TAMPON(b);
  F.TAB_BUF_REC[std::size_t(b)] = r;
  int statut = 0;
  ESF_NOM_P_LIRE_FIC(F.TAB_FIC_UNI[std::size_t(f)], r, ESF_OCTETS(b), statut);
}

// Brings record r into buffer b for reading; the status of that read (0 when
// the buffer already held it). A failed read is retried at the next access.
int ESF_NOM_P_LIRE_BUF(int f, int b, int r) {
  if (F.TAB_BUF_REC[std::size_t(b)] == r) return 0;
  int statut = 0;
  ESF_NOM_P_LIRE_FIC(F.TAB_FIC_UNI[std::size_t(f)], r, ESF_OCTETS(b), statut);
  F.TAB_BUF_REC[std::size_t(b)] = statut == 0 ? r : -1;
  return statut;
}

// A write run of n elements of s bytes (values little-endian).
template <typename T>
void ESF_ECRIRE(int f, std::span<const T> t, int p, int n) {
  constexpr int s = int(sizeof(T));
  if (f < 1 || f > NB_FICHIERS || F.TAB_FIC_UNI[std::size_t(f)] < 0 || n <= 0 || p < 1) return;
  n = std::min(n, int(t.size()));
  int octet = p - 1;  // 0-based byte position in the file
  int b = ESF_NOM_P_ECRIRE_INI(f, octet / LONG_ENREG + 1);
  for (int e = 0; e < n; ++e) {
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(t[std::size_t(e)]));
    for (int k = 0; k < s; ++k, ++octet) {
      b = F.TAB_FIC_BUF[std::size_t(f)];
      if (b == -1) b = ESF_NOM_P_ECRIRE_INI(f, octet / LONG_ENREG + 1);
      ESF_NOM_P_ECRIRE_BUF(f, b, octet / LONG_ENREG + 1);
      ESF_OCTETS(b)[octet % LONG_ENREG] = static_cast<unsigned char>((v >> (8 * k)) & 0xFFu);
    }
  }
}

// A read run: an element is stored only when every record it lies in was read.
template <typename T>
void ESF_LIRE(int f, std::span<T> t, int p, int n, int& statut) {
  constexpr int s = int(sizeof(T));
  if (f < 1 || f > NB_FICHIERS || F.TAB_FIC_UNI[std::size_t(f)] < 0 || n <= 0 || p < 1) return;
  n = std::min(n, int(t.size()));
  int octet = p - 1;
  int b = ESF_NOM_P_LIRE_INI(f);
  int dernier = 0;
  for (int e = 0; e < n; ++e) {
    std::uint32_t v = 0;
    bool lu = true;
    for (int k = 0; k < s; ++k, ++octet) {
      b = F.TAB_FIC_BUF[std::size_t(f)];
      if (b == -1) b = ESF_NOM_P_LIRE_INI(f);
      dernier = ESF_NOM_P_LIRE_BUF(f, b, octet / LONG_ENREG + 1);
      if (dernier != 0) {
        lu = false;
        continue;
      }
      v |= std::uint32_t(ESF_OCTETS(b)[octet % LONG_ENREG]) << (8 * k);
    }
    if (!lu) continue;
    if constexpr (s == 1)
      t[std::size_t(e)] = static_cast<T>(static_cast<char>(v));
    else if constexpr (s == 2)
      t[std::size_t(e)] = static_cast<T>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    else
      t[std::size_t(e)] = static_cast<T>(static_cast<std::int32_t>(v));
  }
  statut = dernier;
}

}  // namespace

void ESF_NOM_ESF_INIT_ESF() {
  if (F.PREMIER_APPEL) {
    F.PREMIER_APPEL = false;
    F.NB_LIBRES = NB_FICHIERS;
  }
  if (F.NB_LIBRES != NB_FICHIERS) return;
  F.TAB_FIC_UNI.fill(-1);
  F.TAB_FIC_BUF.fill(-1);
  F.TAB_BUF_FIC.fill(-1);
  F.TAB_BUF_LEC.fill(TAMPON_NEUF);
  F.TAB_BUF_REC.fill(-1);
}

void ESF_NOM_ESF_POSSIBLE_OUVRIR_FIC(std::string_view nom, int& fente) {
  if (F.PREMIER_APPEL) ESF_NOM_ESF_INIT_ESF();
  std::error_code ec;
  if (!std::filesystem::exists(UTI_MOD::UTI_CHEMIN_SYSTEME(nom), ec)) {
    fente = -1;
    return;
  }
  fente = 0;
  if (F.NB_LIBRES <= 0) return;
  fente = ESF_FENTE_LIBRE();
  if (fente != 0) return;
  TEXTE_MOD::ECRIRE_CONSOLE("ESF: !!! ERREUR INTERNE !!! Unit\xe9s libres mal g\xe9r\xe9" "es");
}

void ESF_NOM_ESF_OUVRIR_FIC(int unite, std::string_view nom, int disposition, int ecriture, int& statut,
                            int& fente) {
  if (F.PREMIER_APPEL) ESF_NOM_ESF_INIT_ESF();
  if (disposition == ESF_TEST) {
    ESF_NOM_ESF_POSSIBLE_OUVRIR_FIC(nom, fente);
    return;
  }
  fente = 0;
  if (F.NB_LIBRES <= 0) return;
  const int f = ESF_FENTE_LIBRE();
  if (f == 0) return;
  const std::string chemin = UTI_MOD::UTI_CHEMIN_SYSTEME(nom);
  std::error_code ec;
  // For a new file a link counts as a file there (a dangling one too): it is
  // made here, exclusively, so nothing already at the name is written through.
  const bool existe = disposition == ESF_NOUVEAU ? std::filesystem::exists(std::filesystem::symlink_status(chemin, ec))
                                                 : std::filesystem::exists(chemin, ec);
  statut = 0;
  if (disposition == ESF_NOUVEAU && existe) statut = 17;   // the file exists
  if (disposition == ESF_ANCIEN && !existe) statut = 2;    // no such file
  if (statut == 0) UNITES_MOD::OUVRIR_DIRECT(unite, chemin, LONG_ENREG, statut, ecriture == 0, disposition == ESF_NOUVEAU);
  if (statut != 0) {
    fente = -1;
    return;
  }
  F.TAB_FIC_UNI[std::size_t(f)] = unite;
  F.TAB_FIC_BUF[std::size_t(f)] = -1;
  --F.NB_LIBRES;
  fente = f;
}

void ESF_NOM_ESF_FERMER_FIC(int& fente, int mode) {
  const int f = fente;
  fente = 0;
  if (f <= 0 || f > NB_FICHIERS || F.TAB_FIC_UNI[std::size_t(f)] < 0) return;
  const int b = F.TAB_FIC_BUF[std::size_t(f)];
  if (b != -1) {
    if (F.TAB_BUF_LEC[std::size_t(b)] == TAMPON_ECRITURE && mode != ESF_SUPPRIMER) ESF_VIDER_TAMPON(b);
    F.TAB_BUF_FIC[std::size_t(b)] = -1;
    F.TAB_BUF_LEC[std::size_t(b)] = TAMPON_NEUF;
    F.TAB_BUF_REC[std::size_t(b)] = -1;
  }
  UNITES_MOD::FERMER(F.TAB_FIC_UNI[std::size_t(f)], mode == ESF_SUPPRIMER);
  F.TAB_FIC_UNI[std::size_t(f)] = -1;
  F.TAB_FIC_BUF[std::size_t(f)] = -1;
  ++F.NB_LIBRES;
}

void ESF_NOM_ESF_QL_DIM_FIC(int& longueur) { longueur = LONG_ENREG; }

void ESF_NOM_ESF_ECRIRE_FIC_CARACTERE(int fente, std::span<const char> t, int p, int n) { ESF_ECRIRE(fente, t, p, n); }
void ESF_NOM_ESF_LIRE_FIC_CARACTERE(int fente, std::span<char> t, int p, int n, int& statut) {
  ESF_LIRE(fente, t, p, n, statut);
}
void ESF_NOM_ESF_ECRIRE_FIC_ENTIER2(int fente, std::span<const std::int16_t> t, int p, int n) {
  ESF_ECRIRE(fente, t, p, n);
}
void ESF_NOM_ESF_LIRE_FIC_ENTIER2(int fente, std::span<std::int16_t> t, int p, int n, int& statut) {
  ESF_LIRE(fente, t, p, n, statut);
}
void ESF_NOM_ESF_ECRIRE_FIC_ENTIER4(int fente, std::span<const std::int32_t> t, int p, int n) {
  ESF_ECRIRE(fente, t, p, n);
}
void ESF_NOM_ESF_LIRE_FIC_ENTIER4(int fente, std::span<std::int32_t> t, int p, int n, int& statut) {
  ESF_LIRE(fente, t, p, n, statut);
}

}  // namespace GKSESF_MOD
