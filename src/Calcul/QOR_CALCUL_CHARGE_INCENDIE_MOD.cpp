// The fire-load run. Steps, in order: banners; the computation stack and the
// run list (structure reader, mode 10); the list of fire cases; per case, its
// record, the lookup of its load case or phasing, the stack and the
// structure afresh (mode 23), the resolution; the generalised stresses of the
// fire cases acting on load cases; memory report, closing banners, unit 80.
#include "Calcul/QOR_CALCUL_CHARGE_INCENDIE_MOD.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Comb_Charg/QOR_BD_CALCUL_CTRG_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "FEU/INC_INC_INCENDIE_MOD.hpp"
#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace QOR_CALCUL_CHARGE_INCENDIE_MOD {

namespace {

namespace P = QOR_PILOTES_MOD;

constexpr int MSG_CAS_ABSENT = 2242;

// Characters of a case title kept for the error-file line.
constexpr std::size_t LG_TITRE = 80;

// The fire cases of the run: the explicit list of EXECUTE, or every one
// stored, copied into the external list zone. code 0, CODE_BD or
// CODE_LISTE_EXTERNE.
std::vector<std::int32_t> LOC_LISTE(VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste, int& code) {
  const auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  code = 0;
  if (e.nb_liste > 0) return P::PIL_LISTE_EXPLICITE(VA, "incendie");
  const std::int32_t capacite = std::max(e.capacite_liste, 0);
  std::vector<std::int32_t> lus(std::size_t(capacite) + 1);
  std::int32_t nb = 0;
  int ier = 0;
  INC_INC_INCENDIE_MOD::INC_INC_LECT_NUM_BD(lus, nb, ier);
  if (ier != 0) {
    code = P::CODE_BD;
    return {};
  }
  if (nb > capacite) {
    code = P::CODE_LISTE_EXTERNE;
    return {};
  }
  lus.resize(std::size_t(std::max(nb, 0)));
  if (zone_liste >= 1) KA.copier_depuis(zone_liste, std::int64_t(lus.size()), lus.data());
  return lus;
}

}  // namespace

void QOR_CALCUL_CHARGE_INCENDIE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                                std::int32_t zone_liste, int& ier) {
  (void)WA;  // the same reals as VA
  ier = P::PILOTE_OK;
  auto echec = [&](int c) {
    if (c > 0) P::PIL_MESSAGE_ECHEC(MSG_INCENDIE, 0, c);
    LST_NUM_CHARG.clear();
    ier = P::PILOTE_ECHEC;
  };
  P::PIL_BANNIERE("- Execution charge fixe avec incendie ", "- Execution charge fixe avec incendie ", true);
  P::Cadre c;
  int code = P::CODE_MEMOIRE;
  if (!P::PIL_CADRE(VA, KA, c)) return echec(code);
  P::PIL_INITIALISER_PILE(KA, c, code);
  if (code != 0) return echec(P::CODE_MEMOIRE);
  P::PIL_LIRE_STRUCTURE(10, VA, KA, c, code);
  if (code != 0) return echec(code);
  const std::vector<std::int32_t> liste = LOC_LISTE(VA, KA, zone_liste, code);
  if (code != 0) return echec(code);
  LST_NUM_CHARG.clear();
  for (const std::int32_t numero : liste) {
    if (P::PIL_INTERROMPRE(numero)) return echec(P::PIL_DEJA_SIGNALE);
    INC_INC_INCENDIE_MOD::INC_INC_STR r;
    bool existe = false;
    int e = 0;
    INC_INC_INCENDIE_MOD::INC_INC_LIRE_EN_BD(r, numero, existe, e);
    if (e != 0) return echec(P::CODE_BD);
    if (!existe) {  // asked for by its number: said, the others go on
      QORERR_MOD::QORERR_SIGNALER(MSG_CAS_ABSENT, numero);
      continue;
    }
    std::int32_t feu = 0, chargement = 0;
    bool dilatation = false, phase = false;
    INC_INC_INCENDIE_MOD::INC_INC_LIRE_PARAM(
        r, {.num_feu = &feu, .num_charge = &chargement, .dilatation = &dilatation, .phase = &phase});
    P::PIL_ECRIRE_CONSOLE(" Incendie         numero : " + std::to_string(numero));
    bool present = false;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_EXISTENCE_NUM_BD(phase, chargement, present, e);
    if (e != 0 || !present) {
      P::PIL_MESSAGE_ECHEC(MSG_INCENDIE, chargement, P::CODE_CHARGEMENT_ABSENT);
      return echec(P::PIL_DEJA_SIGNALE);
    }
    if (!phase) LST_NUM_CHARG.push_back(numero);
    P::PIL_ECRIRE_FICHIER("Execution Incendie :" + std::string(11, ' ') + P::PIL_I(numero, 5));
    P::PIL_INITIALISER_PILE(KA, c, e);
    if (e != 0) return echec(P::CODE_MEMOIRE);
    P::PIL_LIRE_STRUCTURE(23, VA, KA, c, e);
    if (e != 0) return echec(e);
    std::string titre;
    QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::QOR_CALCUL_CHARGE_INCENDIE_RESOLUTION(numero, feu, chargement, phase,
                                                                               dilatation, titre, CAR, VA, KA, c.WB,
                                                                               c.KB, e);
    // A case that did not converge, or failed (a member could no longer
    // carry its load), is a result: stored marked so, its error counted (the
    // run ends with a non-zero status); the others still run. So do they
    // after a case whose section material lacks a thermal value (said).
    const bool non_converge = e == QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::RS_NON_CONVERGE;
    const bool ruine = e == QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::RS_RUINE;
    const bool non_calcule = e == QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::RS_MATERIAU_INCOMPLET;
    if (e == QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::RS_DEJA_SIGNALE) return echec(P::PIL_DEJA_SIGNALE);
    if (e != 0 && !non_converge && !ruine && !non_calcule) {
      // The part that failed has said why; the fire case's own statuses
      // would read as other texts of the driver's message family.
      QORERR_MOD::QORERR_SIGNALER(1131, numero, e, "incendie, code : " + std::to_string(e));
      return echec(P::PIL_DEJA_SIGNALE);
    }
    if (titre.size() > LG_TITRE) titre.resize(LG_TITRE);
    const char* fin = ruine          ? " Incendie ruine :"
                      : non_converge ? " Incendie non convergee :"
                      : non_calcule  ? " Incendie non calculee :"
                                     : " Incendie terminee :";
    P::PIL_ECRIRE_FICHIER(std::string(6, ' ') + fin + P::PIL_I(numero, 5) + " -> " + titre);
  }
  if (!LST_NUM_CHARG.empty()) {
    P::PIL_LIBERER(c);
    const std::int32_t aucune[1] = {0};
    QOR_BD_CALCUL_CTRG_MOD::QOR_BD_CALCUL_CTRG(15, std::int32_t(LST_NUM_CHARG.size()), LST_NUM_CHARG, -1, aucune,
                                              CAR, c.WB, c.KB);
  }
  LST_NUM_CHARG.clear();
  P::PIL_RAPPORT_MEMOIRE(c);
  P::PIL_BANNIERE("- Execution incendie terminee -  ", "- Execution incendie terminee  - ", true);
  P::PIL_FERMER_UNITE_80();
  ier = P::PIL_STATUT_FIN();
}

}  // namespace QOR_CALCUL_CHARGE_INCENDIE_MOD
