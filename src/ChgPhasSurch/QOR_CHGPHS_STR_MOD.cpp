// The load-case and phase record: building, copying, storing and searching.
//
// Storage: every operation opens its own connection on slot
// BD_NIVEAU_CONNEXION + 1 and closes it on every path (the guards of
// VLD_MODULE), so the next operation always finds the slot free. A write
// that stops half-way is abandoned by its guard and leaves nothing of the new
// record in the base. Memory shortage (std::bad_alloc) becomes status 1000 or
// a false success flag; nothing else is thrown out of this module.
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "Decode/DEC_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace QOR_CHGPHS_STR_MOD {

namespace {

using VLD_MODULE::Tableau1;

// The record of the phase-sequence search.
CHGPHS0_STR CHS_ENREG_SUITE;

// Word codes this module looks at (their table is CHGPHAS_CLASSE_ETAT's).
constexpr std::int32_t MOT_SUITE_DE = 48, MOT_RETOUR = 54;

std::string_view CHS_NOM(bool phase) { return phase ? "+p" : "+c"; }
int CHS_SLOT() { return QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1; }
bool CHS_ECHEC(int iv) { return (iv & 1) != 0; }

bool CHS_OUVRIR(bool phase) {
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, CHS_SLOT(), CHS_NOM(phase), iv);
  return !CHS_ECHEC(iv);
}

// Opens the connection, runs one query (it returns its status and leaves
// the engine's in iv), closes the connection: a failure to open or close is
// status 2.
template <class F>
void CHS_REQUETE(bool phase, int& ier, F&& requete) {
  if (!CHS_OUVRIR(phase)) {
    ier = CHS_BD;
    return;
  }
  VLD_MODULE::GardeConnexion gc(CHS_SLOT());
  int iv = 0;
  ier = requete(iv);
  gc.fermer(iv);
  if (CHS_ECHEC(iv)) ier = CHS_BD;
}

// One typed transfer in the open sub-entity; false after a failure.
template <class T>
bool CHS_T(T&& v) {
  int iv = 0;
  VLD_MODULE::GEN_TRANSFERT(std::forward<T>(v), iv);
  return !CHS_ECHEC(iv);
}
bool CHS_T_CARS(std::vector<char>& v) { return CHS_T(Tableau1<char>(v.data(), std::int64_t(v.size()))); }
bool CHS_T_REELS(std::vector<double>& v) { return CHS_T(Tableau1<double>(v.data(), std::int64_t(v.size()))); }

std::int32_t CHS_LG(const std::optional<std::vector<char>>& t) { return t ? std::int32_t(t->size()) : 0; }

// Instruction i (1-based) of the table, nullptr outside 1..NB_INSTR1.
const CHGPHS1_STR* CHS_INSTR(const CHGPHS0_STR& r, std::int32_t i) {
  if (!r.TAB_STR1 || i < 1 || i > r.NB_INSTR1 || i > std::int32_t(r.TAB_STR1->size())) return nullptr;
  return &(*r.TAB_STR1)[std::size_t(i - 1)];
}
CHGPHS1_STR* CHS_INSTR(CHGPHS0_STR& r, std::int32_t i) {
  return const_cast<CHGPHS1_STR*>(CHS_INSTR(static_cast<const CHGPHS0_STR&>(r), i));
}

// Copies a field of instruction i (an optional array) into the caller's
// buffer, as many as it holds, padded with `vide`.
template <class T, class Champ>
void CHS_COPIER(const CHGPHS0_STR& r, std::int32_t i, Champ champ, std::span<T> dst, T vide) {
  std::fill(dst.begin(), dst.end(), vide);
  const CHGPHS1_STR* s = CHS_INSTR(r, i);
  if (!s || !(s->*champ)) return;
  const auto& t = *(s->*champ);
  std::copy_n(t.begin(), std::min(t.size(), dst.size()), dst.begin());
}

// The writer's items of one instruction. An absent array whose count is
// positive is written as that many zeros (the definition command always sets
// both; zeros keep the stored record defined whatever a caller did).
bool CHS_ECRIRE_INSTRUCTION(CHGPHS1_STR& s) {
  for (auto& p : s.PARAM)
    if (!CHS_T(p)) return false;
  for (auto* t : {&s.TIT_PROMPT, &s.SS_TIT}) {
    std::int32_t lg = CHS_LG(*t);
    if (!CHS_T(lg)) return false;
    if (lg > 0 && !CHS_T_CARS(**t)) return false;
  }
  const std::pair<std::optional<std::vector<double>>*, std::int32_t> tabs[] = {{&s.TAB_PARAM, s.PARAM[5]},
                                                                               {&s.TAB_LIST, s.PARAM[6]}};
  for (const auto& [t, n] : tabs) {
    const std::size_t nb = std::size_t(std::max(n, 0));
    if (!*t) *t = std::vector<double>(nb, 0.0);
    if ((*t)->size() < nb) (*t)->resize(nb, 0.0);
    std::vector<double> v((*t)->begin(), (*t)->begin() + std::ptrdiff_t(nb));
    if (!CHS_T_REELS(v)) return false;
  }
  return true;
}

// The reader's items of one instruction (mirror of the writer). Status 2 or 1000.
bool CHS_LIRE_INSTRUCTION(CHGPHS1_STR& s, int& ier) {
  ier = CHS_BD;
  for (auto& p : s.PARAM)
    if (!CHS_T(p)) return false;
  for (auto* t : {&s.TIT_PROMPT, &s.SS_TIT}) {
    std::int32_t lg = 0;
    if (!CHS_T(lg) || !VLD_MODULE::COMPTE_VALIDE(lg, 1)) return false;
    if (lg > 0) {
      *t = std::vector<char>(std::size_t(lg));
      if (!CHS_T_CARS(**t)) return false;
    }
  }
  for (auto [t, n] : {std::pair{&s.TAB_PARAM, s.PARAM[5]}, std::pair{&s.TAB_LIST, s.PARAM[6]}}) {
    if (n < 0) continue;
    if (!VLD_MODULE::COMPTE_VALIDE(n, 2)) return false;
    *t = std::vector<double>(std::size_t(n));
    if (!CHS_T_REELS(**t)) return false;
  }
  ier = CHS_OK;
  return true;
}

}  // namespace

// ==== storage and searches ===============================================================

void CHGPHS_STR_ECRIRE_EN_BD(CHGPHS0_STR& r, std::int32_t numero, bool phase, int& ier) {
  ier = CHS_BD;
  try {
    if (!CHS_OUVRIR(phase)) return;
    VLD_MODULE::GardeConnexion gc(CHS_SLOT());
    int iv = 0;
    VLD_OUVERTURE_S_ENTITE(CHS_SLOT(), numero, 4, iv);
    if (CHS_ECHEC(iv)) return;
    VLD_MODULE::GardeSousEntite gs;
    if (!r.TITRE) r.TITRE.emplace();
    std::int32_t lg = CHS_LG(r.TITRE);
    std::int32_t n = r.NB_INSTR1;
    if (!CHS_T(lg) || (lg > 0 && !CHS_T_CARS(*r.TITRE)) || !CHS_T(n)) return;
    for (std::int32_t i = 1; i <= n; ++i) {
      CHGPHS1_STR* s = CHS_INSTR(r, i);
      if (!s || !CHS_ECRIRE_INSTRUCTION(*s)) return;
    }
    gs.valider(iv);
    if (CHS_ECHEC(iv)) return;
    gc.fermer(iv);
    if (CHS_ECHEC(iv)) return;
    ier = CHS_OK;
  } catch (const std::bad_alloc&) {
    ier = CHS_BD;
  }
}

void CHGPHS_STR_LIRE_EN_BD(CHGPHS0_STR& r, std::int32_t numero, bool phase, bool& existe, int& ier) {
  ier = CHS_OK;
  existe = false;
  CHGPHS_STR_VIDER(r);
  if (!VLD_MODULE::NUMERO_POSSIBLE(numero)) return;  // no such case can be stored
  if (!CHS_OUVRIR(phase)) {
    ier = CHS_BD;
    return;
  }
  VLD_MODULE::GardeConnexion gc(CHS_SLOT());
  int iv = 0;
  bool stocke = false;
  VLD_EXISTENCE_S_ENTITE(CHS_SLOT(), numero, stocke, iv);
  if (CHS_ECHEC(iv)) {
    ier = CHS_BD;
    return;
  }
  if (stocke) {
    existe = true;
    try {
      VLD_OUVERTURE_S_ENTITE(CHS_SLOT(), numero, 3, iv);
      if (CHS_ECHEC(iv)) {
        ier = CHS_BD;
        return;
      }
      VLD_MODULE::GardeSousEntite gs;
      std::int32_t lg = 0, n = 0;
      ier = CHS_BD;
      // Each count is bounded by what one record can hold (an instruction
      // is at least its nine integers) before it sizes a table.
      if (!CHS_T(lg) || !VLD_MODULE::COMPTE_VALIDE(lg, 1)) return;
      r.TITRE = std::vector<char>(std::size_t(std::max(lg, 0)));
      if ((lg > 0 && !CHS_T_CARS(*r.TITRE)) || !CHS_T(n) || !VLD_MODULE::COMPTE_VALIDE(n, 9)) return;
      r.TAB_STR1 = std::vector<CHGPHS1_STR>(std::size_t(std::max(n, 0)));
      r.NB_INSTR1 = std::max(n, 0);
      for (auto& s : *r.TAB_STR1)
        if (!CHS_LIRE_INSTRUCTION(s, ier)) return;
      gs.valider(iv);
      if (CHS_ECHEC(iv)) return;
      ier = CHS_OK;
    } catch (const std::bad_alloc&) {
      CHGPHS_STR_VIDER(r);
      ier = CHS_MEMOIRE;
      return;
    }
  }
  gc.fermer(iv);
  if (CHS_ECHEC(iv)) ier = CHS_BD;
}

void CHGPHS_STR_EXISTENCE_NUM_BD(bool phase, std::int32_t numero, bool& existe, int& ier) {
  existe = false;
  if (!VLD_MODULE::NUMERO_POSSIBLE(numero)) return void(ier = CHS_OK);  // no such case can be stored
  CHS_REQUETE(phase, ier, [&](int& iv) {
    VLD_EXISTENCE_S_ENTITE(CHS_SLOT(), numero, existe, iv);
    if (CHS_ECHEC(iv)) existe = false;
    return CHS_ECHEC(iv) ? CHS_BD : CHS_OK;
  });
}

void CHGPHS_STR_RECHERCH_NUM_BD(bool phase, std::int32_t& trouve, int sens, std::int32_t numero, int& ier) {
  CHS_REQUETE(phase, ier, [&](int& iv) {
    std::int32_t t = 0;
    VLD_RECHERCHE_S_ENTITE(CHS_SLOT(), numero, sens, t, iv);
    if (CHS_ECHEC(iv)) return CHS_AUCUN;  // none, or a search the engine refuses
    trouve = t;
    return CHS_OK;
  });
}

void CHGPHS_STR_RECHERCHE_LST_EN_BD(bool phase, std::int32_t capacite, std::int32_t& nb,
                                    std::span<std::int32_t> LST_NUM_CHARG_PHAS, int& ier) {
  nb = 0;
  CHS_REQUETE(phase, ier, [&](int& iv) {
    const int L = int(std::clamp<std::int64_t>(capacite, 0, std::int64_t(LST_NUM_CHARG_PHAS.size())));
    VLD_LISTAGE_S_ENTITES(CHS_SLOT(), 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, L, nb, LST_NUM_CHARG_PHAS, iv);
    if (CHS_ECHEC(iv)) nb = 0;
    return CHS_ECHEC(iv) ? CHS_BD : CHS_OK;
  });
}

void CHGPHS_CHERCHE_NUM_SUITE_PHASAGE(bool phase, std::int32_t numero, std::int32_t& suite, int& ier) {
  suite = 0;
  ier = CHS_OK;
  bool existe = false;
  int st = 0;
  CHGPHS_STR_LIRE_EN_BD(CHS_ENREG_SUITE, numero, phase, existe, st);
  if (st != 0 || !existe) {
    CHGPHS_STR_VIDER(CHS_ENREG_SUITE);
    ier = CHS_SUITE_ABSENTE;
    return;
  }
  for (std::int32_t i = 1; i <= CHS_ENREG_SUITE.NB_INSTR1; ++i) {
    const CHGPHS1_STR& s = *CHS_INSTR(CHS_ENREG_SUITE, i);
    if (s.PARAM[0] == MOT_RETOUR) break;
    if (s.PARAM[0] == MOT_SUITE_DE) {
      // The first entry of the list, truncated; an empty list continues nothing.
      if (s.TAB_LIST && !s.TAB_LIST->empty()) {
        const double x = s.TAB_LIST->front();
        if (!DEC_MOD::DEC_ENTIER(x, suite, "phasage")) suite = 0;
      }
      break;
    }
  }
  CHGPHS_STR_VIDER(CHS_ENREG_SUITE);
}

// ==== record operations ====================================================================

void CHGPHS_STR_AJOUTER_CHGPHS1_STR(CHGPHS0_STR& r, const CHGPHS1_STR& instr, bool& ok) {
  ok = true;
  try {
    // The copy is made first, so a shortage leaves the record as it was.
    CHGPHS1_STR copie = instr;
    if (!r.TAB_STR1) {
      r.TAB_STR1.emplace();
      r.TAB_STR1->reserve(CHS_PAS_TABLE);
      r.TAB_STR1->resize(CHS_PAS_TABLE);
    } else if (r.NB_INSTR1 >= std::int32_t(r.TAB_STR1->size())) {
      // Capacity steps of 25: a new table, the instructions moved into it.
      std::vector<CHGPHS1_STR> t;
      t.reserve(r.TAB_STR1->size() + CHS_PAS_TABLE);
      t.resize(r.TAB_STR1->size() + CHS_PAS_TABLE);
      std::move(r.TAB_STR1->begin(), r.TAB_STR1->begin() + r.NB_INSTR1, t.begin());
      *r.TAB_STR1 = std::move(t);
    }
    (*r.TAB_STR1)[std::size_t(r.NB_INSTR1)] = std::move(copie);
    ++r.NB_INSTR1;
  } catch (const std::bad_alloc&) {
    ok = false;
  }
}

void CHGPHS_STR_ALLOUER(CHGPHS0_STR& r, std::int32_t n, int& ier) {
  if (r.TAB_STR1) {
    ier = CHS_AUCUN;
    return;
  }
  try {
    r.TAB_STR1 = std::vector<CHGPHS1_STR>(std::size_t(std::max(n, 0)));
    r.NB_INSTR1 = std::max(n, 0);
    ier = CHS_OK;
  } catch (const std::bad_alloc&) {
    r.TAB_STR1.reset();
    ier = CHS_MEMOIRE;
  }
}

void CHGPHS_STR_VIDER(CHGPHS0_STR& r) {
  r.TITRE.reset();
  r.NB_INSTR1 = 0;
  r.TAB_STR1.reset();
}

std::int32_t CHGPHS_STR0_NB_INSTR1(const CHGPHS0_STR& r) { return r.NB_INSTR1; }

void CHGPHS_STR0_FIXER_TITRE(CHGPHS0_STR& r, std::span<const char> titre) {
  r.TITRE = std::vector<char>(titre.begin(), titre.end());
}

void CHGPHS_STR0_LIRE_TITRE(const CHGPHS0_STR& r, std::int32_t& lg, std::span<char> car) {
  lg = CHS_LG(r.TITRE);
  std::fill(car.begin(), car.end(), ' ');
  if (r.TITRE) std::copy_n(r.TITRE->begin(), std::min(r.TITRE->size(), car.size()), car.begin());
}

void CHGPHS_STR0_LIRE_PARAM(const CHGPHS0_STR& r, std::int32_t i, std::int32_t* p1, std::int32_t* p2,
                            std::int32_t* p3, std::int32_t* p4, std::int32_t* p5, std::int32_t* p6,
                            std::int32_t* p7) {
  if (const auto* s = CHS_INSTR(r, i)) CHGPHS_STR1_LIRE_PARAM(*s, p1, p2, p3, p4, p5, p6, p7);
}

std::array<std::int32_t, 7> CHGPHS_STR0_PARAMS(const CHGPHS0_STR& r, std::int32_t i) {
  const auto* s = CHS_INSTR(r, i);
  return s ? s->PARAM : std::array<std::int32_t, 7>{};
}

void CHGPHS_STR0_LIRE_TIT_PROMPT(const CHGPHS0_STR& r, std::span<char> car, std::int32_t i) {
  CHS_COPIER(r, i, &CHGPHS1_STR::TIT_PROMPT, car, ' ');
}
void CHGPHS_STR0_LIRE_SS_TIT(const CHGPHS0_STR& r, std::span<char> car, std::int32_t i) {
  CHS_COPIER(r, i, &CHGPHS1_STR::SS_TIT, car, ' ');
}
void CHGPHS_STR0_LIRE_TAB_PARAM(const CHGPHS0_STR& r, std::span<double> x, std::int32_t i) {
  CHS_COPIER(r, i, &CHGPHS1_STR::TAB_PARAM, x, 0.0);
}
void CHGPHS_STR0_LIRE_TAB_LIST(const CHGPHS0_STR& r, std::span<double> x, std::int32_t i) {
  CHS_COPIER(r, i, &CHGPHS1_STR::TAB_LIST, x, 0.0);
}

// ==== instruction operations ================================================================

void CHGPHS_STR1_FIXER_PARAM(CHGPHS1_STR& s, const std::int32_t* p1, const std::int32_t* p2,
                             const std::int32_t* p3, const std::int32_t* p4, const std::int32_t* p5,
                             const std::int32_t* p6, const std::int32_t* p7) {
  const std::int32_t* p[] = {p1, p2, p3, p4, p5, p6, p7};
  for (std::size_t k = 0; k < 7; ++k)
    if (p[k]) s.PARAM[k] = *p[k];
}
void CHGPHS_STR1_FIXER_PARAMS(CHGPHS1_STR& s, const std::array<std::int32_t, 7>& p) { s.PARAM = p; }

void CHGPHS_STR1_LIRE_PARAM(const CHGPHS1_STR& s, std::int32_t* p1, std::int32_t* p2, std::int32_t* p3,
                            std::int32_t* p4, std::int32_t* p5, std::int32_t* p6, std::int32_t* p7) {
  std::int32_t* p[] = {p1, p2, p3, p4, p5, p6, p7};
  for (std::size_t k = 0; k < 7; ++k)
    if (p[k]) *p[k] = s.PARAM[k];
}

void CHGPHS_STR1_FIXER_TIT_PROMPT(CHGPHS1_STR& s, std::span<const char> car) {
  s.TIT_PROMPT = std::vector<char>(car.begin(), car.end());
}
void CHGPHS_STR1_FIXER_SS_TIT(CHGPHS1_STR& s, std::span<const char> car) {
  s.SS_TIT = std::vector<char>(car.begin(), car.end());
}
void CHGPHS_STR1_FIXER_TAB_PARAM(CHGPHS1_STR& s, std::span<const double> x) {
  s.TAB_PARAM = std::vector<double>(x.begin(), x.end());
}
void CHGPHS_STR1_FIXER_TAB_LIST(CHGPHS1_STR& s, std::span<const double> x) {
  s.TAB_LIST = std::vector<double>(x.begin(), x.end());
}
void CHGPHS_STR1_VIDER(CHGPHS1_STR& s) { s = CHGPHS1_STR{}; }

}  // namespace QOR_CHGPHS_STR_MOD
