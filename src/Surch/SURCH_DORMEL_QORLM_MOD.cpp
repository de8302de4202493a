// SURCH_DORMEL_QORLM_MOD: the Eurocode options of the moving-load cases.
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"

#include <algorithm>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Surch/SURCH_0_MOD.hpp"
#include "Surch/SURCH_BD_MOD.hpp"

namespace SURCH_DORMEL_QORLM_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

// Words of a stored record: 6 + 40 reals, 6 logicals, 11 integers.
constexpr std::int64_t MOTS_RECORD = 46 * SURCH_BD_MOD::MOTS_REEL + 17 * SURCH_BD_MOD::MOTS_ENTIER;

void LOC_POIDS(std::vector<double>& pending, std::span<const double> poids, int& ier) {
  ier = QORLM_OK;
  if (poids.size() > QORLM_NB_POIDS_MAX) {
    ier = QORLM_TROP_DE_POIDS;
    return;
  }
  pending.assign(poids.begin(), poids.end());
}

void LOC_VIDER_ATTENTE() {
  QORLM.POIDS_TS.clear();
  QORLM.POIDS_UDL.clear();
  QORLM.OPT_POIDS_RES = false;
}

// The case's record found or appended, made current, given the pending
// weights; nullptr (the pending weights cleared) when the store is full.
T_DEF_SURCH_EC1* LOC_RECORD(std::int32_t cas, int& ier) {
  ier = QORLM_OK;
  auto& R = QORLM.RECORDS;
  auto it = std::find_if(R.begin(), R.end(), [cas](const T_DEF_SURCH_EC1& r) { return r.NUM_SURCH_EC1 == cas; });
  if (it == R.end()) {
    if (R.size() >= QORLM_NB_CAS_MAX) {
      ier = QORLM_TROP_DE_CAS;
      QORLM.I_COURANT = 0;
      LOC_VIDER_ATTENTE();
      return nullptr;
    }
    R.emplace_back();
    it = R.end() - 1;
    it->NUM_SURCH_EC1 = cas;
  }
  QORLM.I_COURANT = std::int32_t(it - R.begin()) + 1;
  return &*it;
}

void LOC_PRENDRE_ATTENTE(T_DEF_SURCH_EC1& r) {
  r.NB_POIDSTS = std::int32_t(QORLM.POIDS_TS.size());
  r.NB_POIDSUDL = std::int32_t(QORLM.POIDS_UDL.size());
  r.POIDSTS.fill(0.0);
  r.POIDSUDL.fill(0.0);
  std::copy(QORLM.POIDS_TS.begin(), QORLM.POIDS_TS.end(), r.POIDSTS.begin());
  std::copy(QORLM.POIDS_UDL.begin(), QORLM.POIDS_UDL.end(), r.POIDSUDL.begin());
  r.OPT_POIDSRES = QORLM.OPT_POIDS_RES;
  r.POIDSRES = QORLM.POIDS_RES;
  LOC_VIDER_ATTENTE();
}

}  // namespace

void QORLM_RAZSURCHEC1() {
  QORLM.RECORDS.clear();
  LOC_VIDER_ATTENTE();
}

void QORLM_VIDERSURCHEC1(T_DEF_SURCH_EC1& r) { r = T_DEF_SURCH_EC1{}; }

void QORLM_STOCKERPOIDSTS(std::span<const double> poids, int& ier) { LOC_POIDS(QORLM.POIDS_TS, poids, ier); }
void QORLM_STOCKERPOIDSUDL(std::span<const double> poids, int& ier) { LOC_POIDS(QORLM.POIDS_UDL, poids, ier); }

void QORLM_STOCKERPOIDSRES(double poids) {
  QORLM.POIDS_RES = poids;
  QORLM.OPT_POIDS_RES = true;
}

std::int32_t QORLM_LM_COMB(std::int32_t mot) {
  switch (mot) {
    case QOR_MOTS_CLES::MOT_CARAC: return 0;   // characteristic
    case QOR_MOTS_CLES::MOT_OPTION1: return 1;  // infrequent
    case QOR_MOTS_CLES::MOT_OPTION2: return 2;  // frequent
    case QOR_MOTS_CLES::MOT_OPTION3: return 4;  // without LM1
    default: return 3;
  }
}

void QORLM_STOCKEROPTIONS(std::int32_t cas, std::int32_t code, std::int32_t combinaison, bool ts_libre, int& ier) {
  T_DEF_SURCH_EC1* r = LOC_RECORD(cas, ier);
  if (!r) return;
  r->CODE_SURCH = code;
  r->LM_COMB = QORLM_LM_COMB(combinaison);
  r->TS_LIBRE_VOIE = ts_libre;
  LOC_PRENDRE_ATTENTE(*r);
}

void QORLM_STOCKERLM3OPTIONS(std::int32_t cas, std::int32_t combinaison, std::int32_t vs_standard,
                             std::int32_t vs_utilisateur, bool ts_libre, double ponderation_vs,
                             double longueur_exclusion, int& ier) {
  T_DEF_SURCH_EC1* r = LOC_RECORD(cas, ier);
  if (!r) return;
  r->CODE_SURCH = SURCH_0_MOD::CODE_LM3;
  r->LM_COMB = QORLM_LM_COMB(combinaison);
  r->LM3_NUM_VS_STD = vs_standard;
  r->LM3_NUM_VS_USER = vs_utilisateur;
  r->TS_LIBRE_VOIE = ts_libre;
  r->LM3_POND_VS = ponderation_vs;
  r->LM3_LG_EXCLUSION = longueur_exclusion;
  LOC_PRENDRE_ATTENTE(*r);
}

void QORLM_LM3_YVS(bool limites, bool absolues, double y1, double y2, bool zone_donnee, std::int32_t zone,
                   bool voies_donnees, std::int32_t voie1, std::int32_t voie2, std::int32_t placement,
                   double position) {
  const std::int32_t i = QORLM.I_COURANT;
  if (i < 1 || std::size_t(i) > QORLM.RECORDS.size()) return;
  T_DEF_SURCH_EC1& r = QORLM.RECORDS[std::size_t(i - 1)];
  r.LM3_COD_YVS = limites;
  r.LM3_YVS_ABS = absolues;
  r.LM3_YVS1 = y1;
  r.LM3_YVS2 = y2;
  r.LM3_COD_ZONE_VS = zone_donnee;
  r.LM3_ZONE_VS = zone;
  r.LM3_COD_VOIE_VS = voies_donnees;
  r.LM3_DEBVOIE_VS = voie1;
  r.LM3_VOIE2_VS = voie2;
  r.LM3_EXC_VS = position;
  r.LM3_COD_EXC_VS = placement == QOR_MOTS_CLES::MOT_LIBRE2       ? 1
                     : placement == QOR_MOTS_CLES::MOT_EXCENTREMENT ? 2
                     : placement == QOR_MOTS_CLES::MOT_POSVS        ? 3
                                                                    : 0;
}

const T_DEF_SURCH_EC1* QORLM_LIREMODELE(std::int32_t cas) {
  for (const auto& r : QORLM.RECORDS)
    if (r.NUM_SURCH_EC1 == cas) return &r;
  return nullptr;
}

void QORLM_STOCKER_SEUIL(double seuil) {
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_SEUIL = seuil;
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(p);
}

// The records (their count, then each one's fields), the current index, the
// pending weights.
void QORLM_DECRIRE(ENR::Transferts& t) {
  EtatQorlm& e = QORLM;
  std::int32_t n = std::int32_t(e.RECORDS.size());
  if (!t.compte(n, MOTS_RECORD).verifier(n >= 0 && std::size_t(n) <= QORLM_NB_CAS_MAX)) return;
  if (t.lecture()) e.RECORDS.assign(std::size_t(n), T_DEF_SURCH_EC1{});
  for (auto& r : e.RECORDS) {
    if (!t) return;
    t.reel(r.POIDSRES).reel(r.LM3_POND_VS).reel(r.LM3_YVS1).reel(r.LM3_YVS2).reel(r.LM3_EXC_VS);
    t.reel(r.LM3_LG_EXCLUSION).reels(r.POIDSTS).reels(r.POIDSUDL);
    t.logique(r.LM3_COD_YVS).logique(r.LM3_YVS_ABS).logique(r.LM3_COD_ZONE_VS).logique(r.LM3_COD_VOIE_VS);
    t.logique(r.TS_LIBRE_VOIE).logique(r.OPT_POIDSRES);
    t.entier(r.LM3_COD_EXC_VS).entier(r.NUM_SURCH_EC1).entier(r.CODE_SURCH).entier(r.LM_COMB);
    t.entier(r.LM3_NUM_VS_STD).entier(r.NB_POIDSTS).entier(r.NB_POIDSUDL).entier(r.LM3_NUM_VS_USER);
    t.entier(r.LM3_ZONE_VS).entier(r.LM3_DEBVOIE_VS).entier(r.LM3_VOIE2_VS);
    t.verifier(r.NB_POIDSTS >= 0 && std::size_t(r.NB_POIDSTS) <= QORLM_NB_POIDS_MAX &&
               r.NB_POIDSUDL >= 0 && std::size_t(r.NB_POIDSUDL) <= QORLM_NB_POIDS_MAX);
  }
  t.entier(e.I_COURANT).table(e.POIDS_TS).table(e.POIDS_UDL).reel(e.POIDS_RES).logique(e.OPT_POIDS_RES);
  t.verifier(e.POIDS_TS.size() <= QORLM_NB_POIDS_MAX && e.POIDS_UDL.size() <= QORLM_NB_POIDS_MAX);
}

}  // namespace SURCH_DORMEL_QORLM_MOD
