// Key directory and entity dictionary of the open base: key order, bisection,
// range search, dictionary entries, and the insertion, in-place rewrite and
// range erasure of keys.
//
// Keys never move: ordering and shifting act on the 4-byte slot numbers of
// VLD903_VPOINT, and a key's components are reached through its slot. All of
// this works in memory; the data records are written through the file layer
// (VK_ECR_LEC_PHYSIQUE) and the directory reaches the index file only when
// the base is closed or saved.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "Veld/VK_INTERNE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

using namespace VLD_COM_MOD;

namespace {

// Scratch of the chunked compaction: slots travel 128 at a time.
constexpr int VK_TAILLE_TAMPON = 128;

const Nom& VK_NOM_SLOT(std::int32_t s) { return VLD908_DICTIO[VLD903_VNEDIC[s]]; }

// Three-way comparison of key x with the key of slot s.
int VK_COMPARER_SLOT(const Nom& nom, std::int32_t se, std::int32_t bl, std::int32_t s) {
  return VK_COMPARER_CLES(nom, se, bl, VK_NOM_SLOT(s), VLD903_VNSENT[s], VLD903_VNBLOC[s]);
}

// Place of key x in the directory, starting from the write hint h: the
// position where x is (existe) or where it is to be inserted.
void VK_TROUVER_PLACE(const Nom& x, std::int32_t se, std::int32_t bl, std::int32_t h,
                      std::int32_t& p, bool& existe) {
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  existe = false;
  if (n == 0) {
    p = 1;
    return;
  }
  if (n == 1) {
    const int c = VK_COMPARER_POSITION(x, se, bl, 1);
    existe = c == 0;
    p = c > 0 ? 2 : 1;
    return;
  }
  // Hint first: a writer going up in key order lands right after its last key.
  if (h > 0 && h <= n && VK_COMPARER_POSITION(x, se, bl, h) > 0) {
    if (h >= n) {
      p = n + 1;
      return;
    }
    const int c = VK_COMPARER_POSITION(x, se, bl, h + 1);
    if (c <= 0) {
      p = h + 1;
      existe = c == 0;
      return;
    }
  }
  const int c1 = VK_COMPARER_POSITION(x, se, bl, 1);
  const int cn = VK_COMPARER_POSITION(x, se, bl, n);
  if (c1 >= 0 && cn < 0) {
    const std::int32_t c = VK_RECHERCHE_DICHO(1, x, se, bl);
    existe = VK_COMPARER_POSITION(x, se, bl, c) == 0;
    p = existe ? c : c + 1;
  } else if (c1 < 0) {
    p = 1;
  } else {
    existe = cn == 0;
    p = existe ? n : n + 1;
  }
}

// Inserts key x at directory position p for the writing connection `ecrivain`:
// dictionary entry, key slot (the free-slot stack first), shift of the
// directory, and the hints of the other connections. `slot` receives the slot.
void VK_INSERER_CLE(int nbase, const Nom& x, std::int32_t se, std::int32_t bl, std::int32_t p,
                    int ecrivain, std::int32_t& slot, int& ier) {
  std::int32_t& n = VLD902_NB_ENREGIST_DATA_ACTIF;
  std::int32_t& e = VLD902_NB_ENREGIST_DATA_EFFACE;
  const std::int32_t c = VLD902_NBKEYS;
  std::int32_t entree = 0;
  VK_INSERTION_DICO(nbase, n, p, x, entree, ier);
  if (ier != 0) {
    VK_CAUSE(CAUSE_DICO_PLEIN);
    return;
  }
  if (e < 1) {
    slot = n + 1;
  } else {
    slot = VLD903_VPOINT[c - e + 1];
    VLD903_VPOINT[c - e + 1] = 0;
    VK_MARQUER_CLES(c - e + 1, c - e + 1);
    e -= 1;
  }
  std::int32_t* vp = VLD903_VPOINT.get();
  std::memmove(vp + p + 1, vp + p, std::size_t(n - p + 1) * sizeof(std::int32_t));
  vp[p] = slot;
  VK_MARQUER_CLES(p, n + 1);
  VLD903_VNEDIC[slot] = entree;
  VLD903_VNSENT[slot] = se;
  VLD903_VNBLOC[slot] = bl;
  VK_MARQUER_CLES(slot, slot);
  n += 1;
#ifndef NDEBUG
  // Invariant 2 where the key went (the whole directory is checked by the runs,
  // the erasures and before the keys are written to the index).
  if ((p > 1 && VK_COMPARER_POSITION(x, se, bl, p - 1) <= 0) || (p < n && VK_COMPARER_POSITION(x, se, bl, p + 1) >= 0)) {
    std::fprintf(stderr, "VELD : repertoire incoherent apres VK_INSERER_CLE : invariant 2 : ordre rompu en position %d\n", p);
    std::abort();
  }
#endif
  for (int j = 1; j <= VLD_NB_CONNEXIONS; ++j) {
    if (VLD904_CONACT[j] != 1 || VLD904_NUMBAS[j] != nbase) continue;
    if (VLD904_INDEXR[j] >= p) VLD904_INDEXR[j] += 1;
    if (j != ecrivain && VLD904_INDEXW[j] >= p) VLD904_INDEXW[j] += 1;
  }
}

// A new key whose record could not be written is withdrawn again, so that it
// never names the stale bytes of a reused record.
void VK_RETIRER_CLE(int nbase, const Nom& x, std::int32_t se, std::int32_t bl, std::int32_t p,
                    int ecrivain) {
  // The writer's hint was left unshifted by the insertion: shift it as the
  // others were, so that the erasure brings every hint back.
  if (VLD904_INDEXW[ecrivain] >= p) VLD904_INDEXW[ecrivain] += 1;
  int ier = 0;
  VK_EFFACEMENT(nbase, x, se, bl, x, se, bl, ier);
}

// Writes the record buffer for key x through the open sub-entity's
// connection: in place when `en_place` allows it and the key exists,
// otherwise as a new key.
void VK_ECRIRE_BLOC(const Nom& x, std::int32_t se, std::int32_t bl, bool en_place, int& ier,
                    const void* mots) {
  ier = 0;
  const int conn = VLD_SE_CONNEXION;
  const int nbase = VLD904_NUMBAS[conn];
  std::int32_t p = 0;
  bool existe = false;
  if (!en_place && VLD902_NB_ENREGIST_DATA_ACTIF >= VLD902_NBKEYS) {
    VK_CAUSE(CAUSE_BASE_PLEINE);
    ier = -1;
    return;
  }
  VK_TROUVER_PLACE(x, se, bl, VLD904_INDEXW[conn], p, existe);
  std::int32_t slot = 0;
  if (existe) {
    if (!en_place) {
      VK_CAUSE(CAUSE_CLE_EXISTANTE);
      ier = -1;
      return;
    }
    slot = VLD903_VPOINT[p];
  } else {
    if (VLD902_NB_ENREGIST_DATA_ACTIF >= VLD902_NBKEYS) {
      VK_CAUSE(CAUSE_BASE_PLEINE);
      ier = -1;
      return;
    }
    VK_INSERER_CLE(nbase, x, se, bl, p, conn, slot, ier);
    if (ier != 0) return;
  }
  VK_ECRIRE_DONNEES(slot, mots ? mots : &VLD901_BUFFER[1], ier);
  if (ier == 0) {
    VLD904_INDEXW[conn] = p;
  } else if (!existe) {
    VK_RETIRER_CLE(nbase, x, se, bl, p, conn);
    ier = -1;
  }
}

// Moves the directory positions of the free-slot stack and the active part
// so that positions f..t (k keys) leave the active part: their slots go onto
// the stack in directory order (slot(f) deepest), the keys after t move down
// by k, and the freed positions become 0.
void VK_COMPACTER(std::int32_t f, std::int32_t t) {
  std::int32_t* vp = VLD903_VPOINT.get();
  const std::int32_t c = VLD902_NBKEYS;
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  const std::int32_t e = VLD902_NB_ENREGIST_DATA_EFFACE;
  const std::int32_t k = t - f + 1;
  const std::int32_t g = c - n - e;  // zero positions between the active part and the stack
  if (g >= k) {
    for (std::int32_t i = 0; i < k; ++i) vp[c - e - i] = vp[f + i];
    std::memmove(vp + f, vp + t + 1, std::size_t(n - t) * sizeof(std::int32_t));
    std::fill(vp + n - k + 1, vp + n + 1, 0);
    return;
  }
  // Not enough room between the two parts: the slots travel through the
  // fixed scratch, 128 at a time, so nothing is allocated.
  std::int32_t tampon[VK_TAILLE_TAMPON];
  std::int32_t fin = n;       // current end of the active part
  std::int32_t empiles = 0;   // slots pushed so far
  std::int32_t reste = k;
  while (reste > 0) {
    const std::int32_t m = std::min<std::int32_t>(reste, VK_TAILLE_TAMPON);
    std::memcpy(tampon, vp + f, std::size_t(m) * sizeof(std::int32_t));
    std::memmove(vp + f, vp + f + m, std::size_t(fin - f - m + 1) * sizeof(std::int32_t));
    fin -= m;
    for (std::int32_t i = 0; i < m; ++i) vp[c - e - empiles - i] = tampon[i];
    empiles += m;
    reste -= m;
  }
  std::fill(vp + n - k + 1, vp + n - k + g + 1, 0);
}

}  // namespace

// ---- characters -------------------------------------------------------------------------

void MOUVEMENT_CAR(const char* zone1, int n1, int n2, char* zone2) {
  if (n1 < 0) return;
  if (n1 > 0) std::memmove(zone2, zone1, std::size_t(n1));
  if (n2 > n1) std::memset(zone2 + n1, ' ', std::size_t(n2 - n1));
}

bool LLT_RAPIDE(const char* chain1, const char* chain2, int l) {
  if (l <= 0) return false;
  return std::memcmp(chain1, chain2, std::size_t(l)) < 0;  // memcmp compares unsigned bytes
}

Nom VK_NOM_COMPLETE(std::string_view nom, int lg) {
  Nom r;
  const int n = std::clamp<int>(std::min<std::size_t>(std::size_t(std::max(lg, 0)), nom.size()), 0,
                                VLD_LG_NOM);
  MOUVEMENT_CAR(nom.data(), n, VLD_LG_NOM, r.data());
  return r;
}

Nom VK_NOM_TILDE(std::string_view nom, int lg) {
  Nom r = VK_NOM_COMPLETE(nom, lg);
  const int n = std::clamp<int>(std::min<std::size_t>(std::size_t(std::max(lg, 0)), nom.size()), 0,
                                VLD_LG_NOM);
  std::fill(r.begin() + n, r.end(), '~');
  return r;
}

// ---- keys -----------------------------------------------------------------------------------

int VK_COMPARER_CLES(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                     std::int32_t s2, std::int32_t b2) {
  if (&e1 != &e2) {
    const int c = std::memcmp(e1.data(), e2.data(), VLD_LG_NOM);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  if (s1 != s2) return s1 < s2 ? -1 : 1;
  if (b1 != b2) return b1 < b2 ? -1 : 1;
  return 0;
}

bool VK_CCLEFS_INFERIEURE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                          std::int32_t s2, std::int32_t b2) {
  return VK_COMPARER_CLES(e1, s1, b1, e2, s2, b2) < 0;
}

bool VK_CCLEFS_SUPERIEURE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                          std::int32_t s2, std::int32_t b2) {
  return VK_COMPARER_CLES(e1, s1, b1, e2, s2, b2) > 0;
}

bool VK_CCLEFS_EGALE(const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                     std::int32_t s2, std::int32_t b2) {
  return VK_COMPARER_CLES(e1, s1, b1, e2, s2, b2) == 0;
}

void VK_EXTRACTION_CLEF(int nbase, std::int32_t p, Nom& nom, std::int32_t& s_entite,
                        std::int32_t& bloc) {
  const std::int32_t s = VLD903_VPOINT[p];
  nom = VK_NOM_SLOT(s);
  s_entite = VLD903_VNSENT[s];
  bloc = VLD903_VNBLOC[s];
}

int VK_COMPARER_POSITION(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, std::int32_t p) {
  return VK_COMPARER_SLOT(nom, s_entite, bloc, VLD903_VPOINT[p]);
}

std::int32_t VK_RECHERCHE_DICHO(int nbase, const Nom& nom, std::int32_t s_entite,
                                std::int32_t bloc) {
  std::int32_t bas = 1, haut = VLD902_NB_ENREGIST_DATA_ACTIF;
  while (haut != bas + 1) {
    const std::int32_t mil = (bas + haut) / 2;
    if (VK_COMPARER_POSITION(nom, s_entite, bloc, mil) < 0)
      haut = mil;
    else
      bas = mil;
  }
  return bas;
}

void VK_RECHERCHE_FOURCHETTE(int nbase, const Nom& e1, std::int32_t s1, std::int32_t b1,
                             const Nom& e2, std::int32_t s2, std::int32_t b2, std::int32_t m,
                             std::int32_t& nb, std::int32_t& premier, std::int32_t& dernier) {
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  nb = 0;
  std::int32_t debut = 1;
  if (n >= 2) {
    const int c1 = VK_COMPARER_POSITION(e1, s1, b1, 1);
    const int cn = VK_COMPARER_POSITION(e1, s1, b1, n);
    if (c1 >= 0 && cn < 0) {
      debut = VK_RECHERCHE_DICHO(nbase, e1, s1, b1);
    } else if (c1 < 0) {
      debut = 1;
    } else if (cn == 0) {
      debut = n;
    } else {
      return;
    }
  }
  std::int32_t p = debut;
  while (p <= n && VK_COMPARER_POSITION(e1, s1, b1, p) > 0) ++p;
  if (p > n) return;
  premier = p;
  if (VK_COMPARER_POSITION(e2, s2, b2, p) < 0) return;
  nb = 1;
  const std::int64_t limite = std::min<std::int64_t>(std::int64_t(p) + m - 1, n);
  for (std::int64_t q = p + 1; q <= limite; ++q) {
    if (VK_COMPARER_POSITION(e2, s2, b2, std::int32_t(q)) < 0) break;
    ++nb;
  }
  dernier = p + nb - 1;
}

void VK_INSERTION_DICO(int nbase, std::int32_t n, std::int32_t p, const Nom& nom,
                       std::int32_t& entree, int& ier) {
  ier = 0;
  // Keys are ordered by name first: a key of the same name, if any, is a
  // neighbour of the insertion point.
  if (p > 1 && VK_NOM_SLOT(VLD903_VPOINT[p - 1]) == nom) {
    entree = VLD903_VNEDIC[VLD903_VPOINT[p - 1]];
    return;
  }
  if (p <= n && VK_NOM_SLOT(VLD903_VPOINT[p]) == nom) {
    entree = VLD903_VNEDIC[VLD903_VPOINT[p]];
    return;
  }
  std::int32_t& a = VLD902_NB_ENTREE_ACTIVE_DICO;
  std::int32_t& f = VLD902_NB_ENTREE_EFFACEE_DICO;
  if (a >= VLD902_NB_ENTREE_DICO) {
    ier = -1;
    return;
  }
  if (f < 1) {
    entree = a + 1;
  } else {
    entree = VLD903_PILDIC[f];
    VLD903_PILDIC[f] = 0;
    VK_MARQUER_DICO(f, f);
    f -= 1;
  }
  VLD908_DICTIO[entree] = nom;
  VLD_DICO_NOMS_HAUT = std::max(VLD_DICO_NOMS_HAUT, std::int32_t(entree));
  VK_MARQUER_DICO(entree, entree);
  a += 1;
}

void VK_EFFACEMENT_DICO(int nbase, std::int32_t entree) {
  std::int32_t& f = VLD902_NB_ENTREE_EFFACEE_DICO;
  VLD903_PILDIC[f + 1] = entree;
  VK_MARQUER_DICO(f + 1, f + 1);
  f += 1;
  VLD902_NB_ENTREE_ACTIVE_DICO -= 1;
}

// ---- sub-entity blocks ---------------------------------------------------------------------

// ---- the directory's invariants -------------------------------------------------------

std::string VK_VERIFIER_REPERTOIRE() {
  std::ostringstream err;
  const std::int32_t c = VLD902_NBKEYS, n = VLD902_NB_ENREGIST_DATA_ACTIF, e = VLD902_NB_ENREGIST_DATA_EFFACE;
  const std::int32_t d = VLD902_NB_ENTREE_DICO, a = VLD902_NB_ENTREE_ACTIVE_DICO, f = VLD902_NB_ENTREE_EFFACEE_DICO;
  if (n < 0 || e < 0 || n + e > c) return "invariant 1 : compteurs de cles incoherents";
  // 1. Each of the slots 1..N+E once, among the active positions and the stack.
  std::vector<char> vu(std::size_t(n + e) + 1, 0);
  auto compter = [&](std::int32_t s) { return s >= 1 && s <= n + e && ++vu[std::size_t(s)] == 1; };
  for (std::int32_t p = 1; p <= n; ++p)
    if (!compter(VLD903_VPOINT[p])) err << "invariant 1 : slot actif invalide en position " << p << "; ";
  // 4. The free-slot stack at the top of the directory.
  for (std::int32_t p = c - e + 1; p <= c; ++p)
    if (!compter(VLD903_VPOINT[p])) err << "invariant 1, 4 : slot libre invalide en position " << p << "; ";
  // 3. Nothing between the active keys and the stack.
  for (std::int32_t p = n + 1; p <= c - e; ++p)
    if (VLD903_VPOINT[p] != 0) {
      err << "invariant 3 : position " << p << " non nulle; ";
      break;
    }
  if (!err.str().empty()) return err.str();
  if (a < 0 || f < 0 || a + f > d) return "invariant 7 : compteurs du dictionnaire incoherents";
  // 7. The free entries: in 1..A+F, each once.
  std::vector<char> libre(std::size_t(a + f) + 1, 0);
  for (std::int32_t m = 1; m <= f; ++m) {
    const std::int32_t en = VLD903_PILDIC[m];
    if (en < 1 || en > a + f || libre[std::size_t(en)]++)
      err << "invariant 7 : entree libre invalide " << en << " en position " << m << "; ";
  }
  // 5. Each active slot names a key through an entry in use.
  for (std::int32_t p = 1; p <= n; ++p) {
    const std::int32_t en = VLD903_VNEDIC[VLD903_VPOINT[p]];
    if (en < 1 || en > a + f || libre[std::size_t(en)])
      err << "invariant 5 : la cle en position " << p << " nomme l'entree " << en << "; ";
  }
  if (!err.str().empty()) return err.str();
  // 2. Strictly ascending keys; 8. the keys of one name are contiguous (names
  // come first in the order), so one entry a name means: a change of entry
  // between neighbours is a change of name, and an entry is never met again
  // after another one.
  std::vector<char> fini(std::size_t(a + f) + 1, 0);
  std::int32_t actives = n > 0 ? 1 : 0;
  for (std::int32_t p = 1; p < n; ++p) {
    const std::int32_t s = VLD903_VPOINT[p], t = VLD903_VPOINT[p + 1];
    const Nom &ns = VLD908_DICTIO[VLD903_VNEDIC[s]], &nt = VLD908_DICTIO[VLD903_VNEDIC[t]];
    if (VK_COMPARER_CLES(ns, VLD903_VNSENT[s], VLD903_VNBLOC[s], nt, VLD903_VNSENT[t], VLD903_VNBLOC[t]) >= 0)
      err << "invariant 2 : ordre rompu en position " << p << "; ";
    if (VLD903_VNEDIC[s] == VLD903_VNEDIC[t]) continue;
    if (ns == nt) err << "invariant 8 : deux entrees pour un nom en position " << p << "; ";
    fini[std::size_t(VLD903_VNEDIC[s])] = 1;
    if (fini[std::size_t(VLD903_VNEDIC[t])]) err << "invariant 8 : une entree pour deux noms en position " << p + 1 << "; ";
    ++actives;
  }
  if (err.str().empty() && actives != a)
    err << "invariant 8 : " << actives << " noms pour " << a << " entrees actives; ";
  return err.str();
}

void VK_ASSERTER_REPERTOIRE(const char* ou) {
#ifndef NDEBUG
  const std::string t = VK_VERIFIER_REPERTOIRE();
  if (t.empty()) return;
  std::fprintf(stderr, "VELD : repertoire incoherent apres %s : %s\n", ou, t.c_str());
  std::abort();
#else
  static_cast<void>(ou);
#endif
}

void VK_ECRITURE(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, int& ier,
                 const void* mots) {
  VK_ECRIRE_BLOC(nom, s_entite, bloc, false, ier, mots);
}

void VK_MISE_A_JOUR(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, int& ier,
                    const void* mots) {
  VK_ECRIRE_BLOC(nom, s_entite, bloc, true, ier, mots);
}

void VK_ECRITURE_BLOCS(const Nom& nom, std::int32_t s_entite, std::int32_t bl, std::int32_t nb,
                       const void* mots, std::int32_t& faits, int& ier) {
  ier = 0;
  faits = 0;
  const int conn = VLD_SE_CONNEXION;
  const int nbase = VLD904_NUMBAS[conn];
  std::int32_t& n = VLD902_NB_ENREGIST_DATA_ACTIF;
  std::int32_t& e = VLD902_NB_ENREGIST_DATA_EFFACE;
  const std::int32_t c = VLD902_NBKEYS;
  std::int32_t m = std::min(nb, c - n);
  std::int32_t p = 0;
  bool existe = false;
  if (m >= 1) VK_TROUVER_PLACE(nom, s_entite, bl, VLD904_INDEXW[conn], p, existe);
  if (m < 1 || existe) {
    ier = -1;
    return;
  }
  // The run stops before the next key of the same sub-entity, if any: the
  // keys after position p are all greater than block bl.
  if (p <= n) {
    const std::int32_t s = VLD903_VPOINT[p];
    if (VK_NOM_SLOT(s) == nom && VLD903_VNSENT[s] == s_entite)
      m = std::min<std::int64_t>(m, std::int64_t(VLD903_VNBLOC[s]) - bl);
  }
  // The slots the keys will take, as one insertion after another takes them:
  // the free-slot stack from its top (position c - e + 1), then n + 1, ...
  std::vector<std::int32_t> slots(static_cast<std::size_t>(m));
  for (std::int32_t i = 0; i < m; ++i)
    slots[std::size_t(i)] = i < e ? VLD903_VPOINT[c - e + 1 + i] : n + 1 + i;
  // The records first: a key never names a record that was not written.
  const std::int64_t octets = 4 * std::int64_t(VLD902_NB_POS_1_ENREG);
  std::int32_t k = 0;
  int st = 0;
  for (; k < m; ++k) {
    VK_ECRIRE_DONNEES(slots[std::size_t(k)], static_cast<const std::byte*>(mots) + octets * k, st);
    if (st != 0) break;
  }
  if (k == 0) {
    ier = -1;
    return;
  }
  std::int32_t entree = 0;
  VK_INSERTION_DICO(nbase, n, p, nom, entree, st);
  if (st != 0) {
    VK_CAUSE(CAUSE_DICO_PLEIN);
    ier = -1;
    return;
  }
  const std::int32_t pris = std::min(k, e);
  if (pris > 0) {
    std::fill(VLD903_VPOINT.get() + (c - e + 1), VLD903_VPOINT.get() + (c - e + 1 + pris), 0);
    VK_MARQUER_CLES(c - e + 1, c - e + pris);
    e -= pris;
  }
  std::int32_t* vp = VLD903_VPOINT.get();
  std::memmove(vp + p + k, vp + p, std::size_t(n - p + 1) * sizeof(std::int32_t));
  for (std::int32_t i = 0; i < k; ++i) {
    const std::int32_t s = slots[std::size_t(i)];
    vp[p + i] = s;
    VLD903_VNEDIC[s] = entree;
    VLD903_VNSENT[s] = s_entite;
    VLD903_VNBLOC[s] = bl + i;
    VK_MARQUER_CLES(s, s);
  }
  VK_MARQUER_CLES(p, n + k);
  n += k;
  for (int j = 1; j <= VLD_NB_CONNEXIONS; ++j) {
    if (VLD904_CONACT[j] != 1 || VLD904_NUMBAS[j] != nbase) continue;
    if (VLD904_INDEXR[j] >= p) VLD904_INDEXR[j] += k;
    if (j != conn && VLD904_INDEXW[j] >= p) VLD904_INDEXW[j] += k;
  }
  VLD904_INDEXW[conn] = p + k - 1;
  faits = k;
  if (k < m) ier = -1;  // the record write's cause is recorded
  VK_ASSERTER_REPERTOIRE("VK_ECRITURE_BLOCS");
}

void VK_EFFACEMENT(int nbase, const Nom& e1, std::int32_t s1, std::int32_t b1, const Nom& e2,
                   std::int32_t s2, std::int32_t b2, int& ier) {
  ++VLD_GENERATION;
  ier = 0;
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  if (n == 0) {
    ier = -1;
    return;
  }
  std::int32_t k = 0, f = 0, t = 0;
  VK_RECHERCHE_FOURCHETTE(nbase, e1, s1, b1, e2, s2, b2, VLD_PARAMETRES_MOD::VLD_PAR_MAX_CLES, k, f,
                          t);
  if (k == 0) {
    ier = -1;
    return;
  }
  // Release the entries of the names whose keys all lie in f..t: a run of one
  // entry that starts and ends inside the range.
  auto entree = [](std::int32_t pos) { return VLD903_VNEDIC[VLD903_VPOINT[pos]]; };
  const std::int32_t debut = f == 1 ? 1 : f - 1;
  const std::int32_t fin = t < n ? t + 1 : n;
  if (debut == fin) {
    VK_EFFACEMENT_DICO(nbase, entree(1));
  } else {
    std::int32_t attente = f == 1 ? entree(1) : 0;
    for (std::int32_t j = debut; j < fin; ++j) {
      if (entree(j + 1) != entree(j)) {
        if (attente != 0) VK_EFFACEMENT_DICO(nbase, attente);
        attente = entree(j + 1);
      }
    }
    if (attente != 0 && t == n) VK_EFFACEMENT_DICO(nbase, attente);
  }
  VK_MARQUER_CLES(f, VLD902_NBKEYS - VLD902_NB_ENREGIST_DATA_EFFACE);
  VK_COMPACTER(f, t);
  VLD902_NB_ENREGIST_DATA_ACTIF -= k;
  VLD902_NB_ENREGIST_DATA_EFFACE += k;
  for (int j = 1; j <= VLD_NB_CONNEXIONS; ++j) {
    if (VLD904_CONACT[j] != 1 || VLD904_NUMBAS[j] != nbase) continue;
    for (std::int32_t* h : {&VLD904_INDEXR[j], &VLD904_INDEXW[j]}) {
      if (*h >= f && *h <= t)
        *h = 0;
      else if (*h > t)
        *h -= k;
    }
  }
  VK_ASSERTER_REPERTOIRE("VK_EFFACEMENT");
}

void VK_LECTURE(const Nom& nom, std::int32_t s_entite, std::int32_t bloc, int& ier, void* mots) {
  ier = 0;
  const int conn = VLD_SE_CONNEXION;
  const std::int32_t n = VLD902_NB_ENREGIST_DATA_ACTIF;
  std::int32_t p = 0;
  if (n == 0) {
    ier = -1;
  } else if (n == 1) {
    p = VK_COMPARER_POSITION(nom, s_entite, bloc, 1) == 0 ? 1 : 0;
  } else {
    const std::int32_t h = VLD904_INDEXR[conn];
    if (h > 0 && h < n && VK_COMPARER_POSITION(nom, s_entite, bloc, h + 1) == 0) {
      p = h + 1;
    } else {
      const int c1 = VK_COMPARER_POSITION(nom, s_entite, bloc, 1);
      const int cn = VK_COMPARER_POSITION(nom, s_entite, bloc, n);
      if (c1 < 0 || cn >= 0) {
        p = cn == 0 ? n : 0;
      } else {
        const std::int32_t c = VK_RECHERCHE_DICHO(1, nom, s_entite, bloc);
        p = VK_COMPARER_POSITION(nom, s_entite, bloc, c) == 0 ? c : 0;
      }
    }
  }
  if (ier == 0 && p == 0) ier = -1;
  if (ier != 0) {
    VK_CAUSE(CAUSE_CLE_ABSENTE);
    return;
  }
  VK_LIRE_DONNEES(VLD903_VPOINT[p], mots ? mots : &VLD901_BUFFER[1], ier);
  if (ier == 0) VLD904_INDEXR[conn] = p;
}
