// The data records of the input devices: packing, unpacking and locating
// strings over 80-character lines behind a four-byte signature.
#include "Gkspro/GKSPUP_MOD.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"

namespace GKSPUP_MOD {

Curseur GKSX_PUP_G;

namespace {

Curseur& C = GKSX_PUP_G;
constexpr char SIGNAT[4] = {9, 8, 7, 6};
constexpr int PROC_COMPACTER = 107, PROC_EXPANSER = 108;

bool INIT(int mldr) {
  C = Curseur{};
  C.LIMITE = mldr;
  if (mldr <= 0) {
    C.ERREUR = ERR_TROP_COURT;
    return false;
  }
  return true;
}

// Copies n bytes between the buffer and the record at the cursor.
template <bool STOCKE>
void COPIE(int n, char* tc, const Ligne* lu, Ligne* ecrit) {
  for (int k = 0; k < n && C.ERREUR == 0; ++k) {
    const std::size_t l = std::size_t(C.LIGNE - 1), c = std::size_t(C.COLONNE - 1);
    if constexpr (STOCKE) {
      ecrit[l][c] = tc[k];
    } else {
      tc[k] = lu[l][c];
    }
    if (++C.COLONNE > LONG_LIGNE) {
      C.COLONNE = 1;
      if (++C.LIGNE > C.LIMITE) C.ERREUR = ERR_TROP_COURT;
    }
  }
}

void STOCKE_CAR(int n, const char* tc, Ligne* rec) { COPIE<true>(n, const_cast<char*>(tc), nullptr, rec); }
void EXTRAIT_CAR(int n, char* tc, const Ligne* rec) { COPIE<false>(n, tc, rec, nullptr); }

void STOCKE_ENTIER(std::int32_t v, Ligne* rec) {
  char b[4];
  for (int k = 0; k < 4; ++k) b[k] = char(std::uint32_t(v) >> (8 * k) & 0xFF);
  STOCKE_CAR(4, b, rec);
}
std::int32_t EXTRAIT_ENTIER(const Ligne* rec) {
  char b[4] = {};
  EXTRAIT_CAR(4, b, rec);
  if (C.ERREUR != 0) return 0;
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= std::uint32_t(std::uint8_t(b[k])) << (8 * k);
  return std::int32_t(v);
}
void STOCKE_REEL(float r, Ligne* rec) {
  std::int32_t v;
  std::memcpy(&v, &r, 4);
  STOCKE_ENTIER(v, rec);
}
float EXTRAIT_REEL(const Ligne* rec) {
  const std::int32_t v = EXTRAIT_ENTIER(rec);
  float r;
  std::memcpy(&r, &v, 4);
  return r;
}

// Moves the cursor n bytes forward.
void CAR_SUIVANT(int n) {
  if (C.ERREUR != 0 || n <= 0) return;
  C.COLONNE += n;
  if (C.COLONNE > LONG_LIGNE) {
    C.LIGNE += (C.COLONNE - 1) / LONG_LIGNE;
    C.COLONNE = (C.COLONNE - 1) % LONG_LIGNE + 1;
    if (C.LIGNE > C.LIMITE) C.ERREUR = ERR_TROP_COURT;
  }
}

bool SIGNATURE_VALIDE(const Ligne* rec) { return std::memcmp(rec[0].data(), SIGNAT, 4) == 0; }

// The cursor reset on the lines and the signature tested.
bool OUVRIR(int ldr, const Ligne* rec) {
  if (!INIT(ldr)) return false;
  if (!SIGNATURE_VALIDE(rec)) {
    C.ERREUR = ERR_SIGNATURE;
    return false;
  }
  return true;
}

}  // namespace

std::vector<Ligne> GKSX_PUP_LIGNES(int n) {
  Ligne blanc;
  blanc.fill(' ');
  return std::vector<Ligne>(std::size_t(std::max(n, 0)), blanc);
}

void GKSX_PUP_P_COMPACTER_ENREGISTREMENT(int IL, const int* IA, int RL, const float* RA, int SL, const int* LSTR,
                                         const std::string* STR, int MLDR, int& ERRIND, int& LDR, Ligne* DATREC) {
  if (INIT(MLDR)) {
    STOCKE_ENTIER(IL, DATREC);
    for (int i = 0; i < IL; ++i) STOCKE_ENTIER(IA[i], DATREC);
    STOCKE_ENTIER(RL, DATREC);
    for (int i = 0; i < RL; ++i) STOCKE_REEL(RA[i], DATREC);
    STOCKE_ENTIER(SL, DATREC);
    for (int i = 0; i < SL; ++i) {
      const int n = std::clamp(LSTR[i], 0, int(STR[i].size()));
      STOCKE_ENTIER(n, DATREC);
      STOCKE_CAR(n, STR[i].data(), DATREC);
    }
    LDR = std::min(C.LIGNE, MLDR);
    if (C.ERREUR == 0) {
      std::memcpy(DATREC[0].data(), SIGNAT, 4);
    } else {
      std::memset(DATREC[0].data(), 'e', 4);
    }
  }
  GKSMSG_MOD::P_ERREUR_GKS(C.ERREUR);
  ERRIND = C.ERREUR;
}

void GKS_COMPACTER_ENREGISTREMENT(int IL, const int* IA, int RL, const float* RA, int SL, const int* LSTR,
                                  const std::string* STR, int MLDR, int& ERRIND, int& LDR, Ligne* DATREC) {
  GKSMSG_MOD::P_FX_PROC(PROC_COMPACTER);
  GKSX_PUP_P_COMPACTER_ENREGISTREMENT(IL, IA, RL, RA, SL, LSTR, STR, MLDR, ERRIND, LDR, DATREC);
}

void GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int LDR, const Ligne* DATREC, int IIL, int IRL, int ISL, int LONG_ELEM,
                                        int& ERRIND, int& IL, int* IA, int& RL, float* RA, int& SL, int* LSTR,
                                        std::string* STR) {
  IL = RL = SL = 0;
  if (OUVRIR(LDR, DATREC)) {
    // Integers, then reals: at most the caller's room, the rest skipped.
    IL = EXTRAIT_ENTIER(DATREC);
    for (int i = 0; i < std::min(IIL, IL); ++i) IA[i] = EXTRAIT_ENTIER(DATREC);
    if (IL > IIL) {
      CAR_SUIVANT(4 * (IL - IIL));
      if (C.ERREUR == 0) C.ERREUR = ERR_TROP_COURT;
    }
    if (C.ERREUR == 0) RL = EXTRAIT_ENTIER(DATREC);
    for (int i = 0; i < std::min(IRL, RL); ++i) RA[i] = EXTRAIT_REEL(DATREC);
    if (RL > IRL) {
      CAR_SUIVANT(4 * (RL - IRL));
      if (C.ERREUR == 0) C.ERREUR = ERR_TROP_COURT;
    }
    if (C.ERREUR == 0) SL = EXTRAIT_ENTIER(DATREC);
    bool trop_long = false;
    for (int i = 0; i < std::min(ISL, SL) && C.ERREUR == 0; ++i) {
      const int n = EXTRAIT_ENTIER(DATREC);
      if (n > LONG_ELEM) {
        LSTR[i] = LONG_ELEM;
        CAR_SUIVANT(n);
        trop_long = true;
      } else {
        LSTR[i] = std::max(n, 0);
        STR[i].assign(std::size_t(LSTR[i]), ' ');
        EXTRAIT_CAR(LSTR[i], STR[i].data(), DATREC);
      }
    }
    if ((SL > ISL || trop_long) && C.ERREUR == 0) C.ERREUR = ERR_TROP_COURT;
  }
  ERRIND = C.ERREUR;
}

void GKS_EXPANSER_ENREGISTREMENT(int LDR, const Ligne* DATREC, int IIL, int IRL, int ISL, int LONG_ELEM, int& ERRIND,
                                 int& IL, int* IA, int& RL, float* RA, int& SL, int* LSTR, std::string* STR) {
  GKSMSG_MOD::P_FX_PROC(PROC_EXPANSER);
  GKSX_PUP_P_EXPANSER_ENREGISTREMENT(LDR, DATREC, IIL, IRL, ISL, LONG_ELEM, ERRIND, IL, IA, RL, RA, SL, LSTR, STR);
}

void GKSX_PUP_P_EXPANSER_CHAINES(int LDR, const Ligne* DATREC, int MAXS, int& NS, int* DEB, int* FIN, int& ERRIND) {
  NS = 0;
  if (OUVRIR(LDR, DATREC)) {
    CAR_SUIVANT(4 * EXTRAIT_ENTIER(DATREC));
    CAR_SUIVANT(4 * EXTRAIT_ENTIER(DATREC));
    NS = EXTRAIT_ENTIER(DATREC);
    for (int i = 0; i < std::min(MAXS, NS) && C.ERREUR == 0; ++i) {
      const int n = EXTRAIT_ENTIER(DATREC);
      DEB[i] = (C.LIGNE - 1) * LONG_LIGNE + C.COLONNE;
      FIN[i] = DEB[i] + n - 1;
      CAR_SUIVANT(n);
    }
  }
  ERRIND = C.ERREUR;
}

void GKSX_PUP_P_EXPANSER_CHAINES_FIC(int LDR, const Ligne* DATREC, int H1, int H2, int& NS, int& ERRIND) {
  NS = 0;
  if (!OUVRIR(LDR, DATREC)) {
    ERRIND = C.ERREUR;
    return;
  }
  const long long fin = static_cast<long long>(LDR) * LONG_LIGNE;  // last byte of the stream
  long long p = 5;
  // The 4-byte integer at p of the record file, p moved past it; false when
  // it lies outside the stream or cannot be read.
  auto lire = [&](std::int32_t& v) {
    int statut = 0;
    if (p + 3 > fin) return false;
    GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER4(H1, std::span<std::int32_t>(&v, 1), int(p), 1, statut);
    p += 4;
    return statut == 0;
  };
  std::int32_t n = 0, sl = 0;
  bool ok = lire(n) && n >= 0;  // integers, skipped
  p += 4LL * n;
  ok = ok && lire(n) && n >= 0;  // reals, skipped
  p += 4LL * n;
  ok = ok && lire(sl) && sl >= 0;
  for (std::int32_t i = 0; ok && i < sl; ++i) {
    std::int32_t l = 0;
    ok = lire(l) && l >= 0 && p + l - 1 <= fin;
    if (!ok) break;
    const std::int32_t paire[2] = {std::int32_t(p), l};
    GKSESF_MOD::ESF_NOM_ESF_ECRIRE_FIC_ENTIER4(H2, paire, 8 * i + 1, 2);
    p += l;
    ++NS;
  }
  if (!ok) C.ERREUR = ERR_TROP_COURT;
  ERRIND = C.ERREUR;
}

}  // namespace GKSPUP_MOD
