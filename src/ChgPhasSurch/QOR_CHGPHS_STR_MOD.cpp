// The load-case and phase record: building, copying, storing and searching.
//
// Storage: the record store (VLD_ENREGISTREMENT_MOD) opens and closes the
// connection on every path, so the next operation always finds the slot
// free, and a write that stops half-way leaves nothing of the new record in
// the base. Memory shortage (std::bad_alloc) becomes status 1000 or a false
// success flag; nothing else is thrown out of this module.
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "Decode/DEC_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace QOR_CHGPHS_STR_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

// The record of the phase-sequence search.
CHGPHS0_STR CHS_ENREG_SUITE;

// Word codes this module looks at (their table is CHGPHAS_CLASSE_ETAT's).
constexpr std::int32_t MOT_SUITE_DE = 48, MOT_RETOUR = 54;

std::string_view CHS_NOM(bool phase) { return phase ? "+p" : "+c"; }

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

// One instruction: its seven integers, its two titles (a length, then the
// characters; an absent title is a length 0 and reads back absent), the
// PARAM6 reals of TAB_PARAM and the PARAM7 of TAB_LIST. The writer stores an
// absent or short array whose count is positive as zeros (the definition
// command always sets both; zeros keep the stored record defined whatever a
// caller did); the reader leaves an array absent when its count is negative.
void CHS_DECRIRE_INSTRUCTION(CHGPHS1_STR& s, ENR::Transferts& t) {
  t.entiers(s.PARAM);
  for (auto* titre : {&s.TIT_PROMPT, &s.SS_TIT}) {
    std::vector<char> v = *titre ? **titre : std::vector<char>{};
    t.texte(v);
    if (t.lecture() && !v.empty()) *titre = std::move(v);
  }
  for (auto [tab, n] : {std::pair{&s.TAB_PARAM, s.PARAM[5]}, std::pair{&s.TAB_LIST, s.PARAM[6]}}) {
    if (!t) return;
    if (t.lecture()) {
      if (n < 0 || !t.borne(n, 2)) continue;
      *tab = std::vector<double>(std::size_t(n));
      t.reels(**tab);
      continue;
    }
    const std::size_t nb = std::size_t(std::max(n, 0));
    if (!*tab) *tab = std::vector<double>(nb, 0.0);
    if ((*tab)->size() < nb) (*tab)->resize(nb, 0.0);
    std::vector<double> v((*tab)->begin(), (*tab)->begin() + std::ptrdiff_t(nb));
    t.reels(v);
  }
}

// The record: its title, its count of instructions (an instruction is at
// least its nine integers), then each instruction.
void CHS_DECRIRE(CHGPHS0_STR& r, ENR::Transferts& t) {
  t.texte(r.TITRE ? *r.TITRE : r.TITRE.emplace());
  std::int32_t n = r.NB_INSTR1;
  if (!t.compte(n, 9)) return;
  if (t.lecture()) {
    r.TAB_STR1 = std::vector<CHGPHS1_STR>(std::size_t(std::max(n, 0)));
    r.NB_INSTR1 = std::max(n, 0);
  }
  for (std::int32_t i = 1; i <= n && t; ++i) {
    CHGPHS1_STR* s = CHS_INSTR(r, i);
    if (!s) return void(t.refuser());
    CHS_DECRIRE_INSTRUCTION(*s, t);
  }
}

}  // namespace

// ==== storage and searches ===============================================================

void CHGPHS_STR_DECRIRE(CHGPHS0_STR& r, ENR::Transferts& t) { CHS_DECRIRE(r, t); }

void CHGPHS_STR_ECRIRE_EN_BD(CHGPHS0_STR& r, std::int32_t numero, bool phase, int& ier) {
  const auto s = ENR::ENR_ECRIRE(CHS_NOM(phase), numero, [&](ENR::Transferts& t) { CHS_DECRIRE(r, t); });
  ier = s == ENR::ENR_OK ? CHS_OK : CHS_BD;
}

void CHGPHS_STR_LIRE_EN_BD(CHGPHS0_STR& r, std::int32_t numero, bool phase, bool& existe, int& ier) {
  CHGPHS_STR_VIDER(r);
  const auto s = ENR::ENR_LIRE(CHS_NOM(phase), numero, [&](ENR::Transferts& t) { CHS_DECRIRE(r, t); }, existe);
  ier = s == ENR::ENR_OK ? CHS_OK : s == ENR::ENR_MEMOIRE ? CHS_MEMOIRE : CHS_BD;
  if (s == ENR::ENR_MEMOIRE) CHGPHS_STR_VIDER(r);
}

void CHGPHS_STR_EXISTENCE_NUM_BD(bool phase, std::int32_t numero, bool& existe, int& ier) {
  ier = ENR::ENR_EXISTE(CHS_NOM(phase), numero, existe) == ENR::ENR_OK ? CHS_OK : CHS_BD;
}

void CHGPHS_STR_RECHERCH_NUM_BD(bool phase, std::int32_t& trouve, int sens, std::int32_t numero, int& ier) {
  const auto s = ENR::ENR_RECHERCHER(CHS_NOM(phase), numero, sens, trouve);
  ier = s == ENR::ENR_OK ? CHS_OK : s == ENR::ENR_QUESTION ? CHS_AUCUN : CHS_BD;  // none, or a search refused
}

void CHGPHS_STR_RECHERCHE_LST_EN_BD(bool phase, std::int32_t capacite, std::int32_t& nb,
                                    std::span<std::int32_t> LST_NUM_CHARG_PHAS, int& ier) {
  const auto s = ENR::ENR_LISTER(CHS_NOM(phase), 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, std::max(capacite, 0),
                                 nb, LST_NUM_CHARG_PHAS);
  ier = s == ENR::ENR_OK ? CHS_OK : CHS_BD;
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
        if (!DEC_MOD::DEC_ENTIER(s.TAB_LIST->front(), suite, "phasage")) suite = 0;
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
      // A new table, the instructions moved into it: 25 more, or twice as
      // many past 25, so that n appends move O(n) instructions (a fire
      // iteration's record appends several per bar).
      const std::size_t n = std::max(r.TAB_STR1->size() + CHS_PAS_TABLE, 2 * r.TAB_STR1->size());
      std::vector<CHGPHS1_STR> t;
      t.reserve(n);
      t.resize(n);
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
