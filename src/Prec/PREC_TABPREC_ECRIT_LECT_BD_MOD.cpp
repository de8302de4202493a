// PREC_TABPREC_ECRIT_LECT_BD_MOD: see the header for the contracts.
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"

#include <map>

#include <cstddef>

#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBK_TABTENSION.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace PREC_TABPREC_ECRIT_LECT_BD_MOD {

namespace {

// Messages of the injection (warnings 2009 by code).
constexpr int MSG_INJECTION = 2009;
enum RefusInjection : int { INJ_NON_DEFINI = 1, INJ_NON_TENDU = 2, INJ_DEJA_INJECTE = 3 };

// The entry of a cable: its index (0 when absent) and a copy of it.
std::int32_t PREC_LIRE_ENTREE(const CB0_MOD::CB0_TABLE& CB0, std::int32_t num,
                              CB0_MOD::CB0_CABLE& e) {
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
    int ier = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, ier);
    if (ier == 0 && e.NUM_CABLE == num) return i;
  }
  return 0;
}

bool PREC_EST_FEU(int TYPE_RESU) {
  return TYPE_RESU == QOR_RESU_RESULTATS::RES_FEU || TYPE_RESU == QOR_RESU_RESULTATS::RES_ETAT_FEU;
}

// A read that found nothing is a missing table; other failures pass through.
int PREC_STATUT_LECTURE(bool existe, int ier) {
  if (ier != 0) return ier;
  return existe ? TABLES_OK : TABLES_ABSENTE;
}

}  // namespace

int PREC_TABPREC_TYPE_TABLE(int TYPE_RESU, int OPERATION) {
  const bool etat = OPERATION == TABLES_LIRE_ETAT || OPERATION == TABLES_ECRIRE_ETAT;
  if (etat) return PREC_EST_FEU(TYPE_RESU) ? CBJ_MOD::TAB_IE : CBJ_MOD::TAB_ET;
  return PREC_EST_FEU(TYPE_RESU) ? CBJ_MOD::TAB_IN : CBJ_MOD::TAB_CB;
}

namespace {

// The current tables of one cable held in memory, with the kind and case of
// the last change of its CB3 and whether that change is not yet stored.
struct TablesEnMemoire {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB2 cb2;
  CBJ_MOD::CB3 cb3;
  int type = 0;
  std::int32_t cas = 0;
  bool cb3_change = false;
};
std::map<std::int32_t, TablesEnMemoire>& LOC_MEMOIRE() {
  static std::map<std::int32_t, TablesEnMemoire> m;
  return m;
}

// The cable's current tables in memory for the kind `type`, or none.
TablesEnMemoire* LOC_EN_MEMOIRE(std::int32_t cable, int type) {
  auto& m = LOC_MEMOIRE();
  const auto it = m.find(cable);
  return it != m.end() && it->second.type == type ? &it->second : nullptr;
}

}  // namespace

TablesTenues PREC_TABLES_TENUES(int TYPE_RESU, const CB0_MOD::CB0_CABLE& e) {
  const bool en_bd = e.ETAT_TAB[0] <= 0 && e.ETAT_TAB[1] <= 0 && e.ETAT_TAB[2] <= 0;
  const TablesEnMemoire* m = en_bd ? LOC_EN_MEMOIRE(e.NUM_CABLE, PREC_TABPREC_TYPE_TABLE(TYPE_RESU, TABLES_LIRE))
                                   : nullptr;
  if (m == nullptr) return {};
  return {.cb1 = &m->cb1, .cb2 = &m->cb2, .cb3 = &m->cb3};
}

bool PREC_TABLES_REMPLACER_CB3(int TYPE_RESU, const CB0_MOD::CB0_CABLE& e, std::int32_t CAS, CBJ_MOD::CB3& cb3) {
  const bool en_bd = e.ETAT_TAB[0] <= 0 && e.ETAT_TAB[1] <= 0 && e.ETAT_TAB[2] <= 0;
  TablesEnMemoire* m = en_bd ? LOC_EN_MEMOIRE(e.NUM_CABLE, PREC_TABPREC_TYPE_TABLE(TYPE_RESU, TABLES_ECRIRE_CB3))
                             : nullptr;
  if (m == nullptr) return false;
  m->cb3 = std::move(cb3);
  m->cas = CAS;
  m->cb3_change = true;
  return true;
}

void PREC_TABLES_OUBLIER() { LOC_MEMOIRE().clear(); }

std::size_t PREC_TABLES_NB_EN_MEMOIRE() { return LOC_MEMOIRE().size(); }

void PREC_TABLES_SAUVER(int& ier) {
  ier = TABLES_OK;
  for (auto& [cable, t] : LOC_MEMOIRE()) {
    if (!t.cb3_change) continue;
    int e = 0;
    CBJ_MOD::CBJ_ECRIRE_CB3_EN_BD(t.cb3, cable, t.type, t.cas, e);
    if (e != 0) {
      ier = TABLES_BD;
      continue;
    }
    t.cb3_change = false;
  }
}

void PREC_TABPREC_ECRIT_LECT_BD(int TYPE_RESU, int OPERATION, std::int32_t CAS,
                                std::int32_t NUM_CABLE, std::int32_t& NB_PT,
                                const CBJ_MOD::EnteteCB1& ENTETE, const CB0_MOD::CB0_TABLE& CB0,
                                CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, int& ier) {
  ier = TABLES_OK;
  CB0_MOD::CB0_CABLE e;
  if (PREC_LIRE_ENTREE(CB0, NUM_CABLE, e) == 0) {
    ier = TABLES_CABLE_INCONNU;
    return;
  }
  const int type = PREC_TABPREC_TYPE_TABLE(TYPE_RESU, OPERATION);
  const bool lire = OPERATION == TABLES_LIRE || OPERATION == TABLES_LIRE_ETAT;
  const bool tables12 = OPERATION == TABLES_LIRE || OPERATION == TABLES_ECRIRE;
  bool existe = false;

  // The current tables in memory, when none is held by its user.
  const bool en_bd = e.ETAT_TAB[0] <= 0 && e.ETAT_TAB[1] <= 0 && e.ETAT_TAB[2] <= 0;
  if (TablesEnMemoire* m = en_bd ? LOC_EN_MEMOIRE(NUM_CABLE, type) : nullptr) {
    if (OPERATION == TABLES_LIRE) {
      cb1 = m->cb1, cb2 = m->cb2, cb3 = m->cb3;
      NB_PT = CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3);
      CBJ_MOD::CBJ_LIRE_CB1(cb1, ENTETE);
      return;
    }
    if (OPERATION == TABLES_ECRIRE_CB3 || OPERATION == TABLES_ECRIRE_CB3_TOUJOURS) {
      m->cb3 = cb3;
      m->cas = CAS;
      m->cb3_change = true;
      return;
    }
  }

  if (tables12) {
    // CB1 with its header.
    if (e.ETAT_TAB[0] <= 0) {
      if (lire) {
        CBJ_MOD::CBJ_LIRE_CB1_EN_BD(cb1, NUM_CABLE, type, CAS, MDL_MODELE_MOD::MDL_TYPE_PB, existe,
                                    ier);
        if ((ier = PREC_STATUT_LECTURE(existe, ier)) != 0) return;
        NB_PT = CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1);
        CBJ_MOD::CBJ_LIRE_CB1(cb1, ENTETE);
      } else {
        CBJ_MOD::CBJ_FIXER_CB1(cb1, ENTETE);
        CBJ_MOD::CBJ_ECRIRE_CB1_EN_BD(cb1, NUM_CABLE, type, CAS, MDL_MODELE_MOD::MDL_TYPE_PB, ier);
        if (ier != 0) return;
      }
    } else if (lire) {
      NB_PT = e.NB_PT_TAB;
      CBJ_MOD::EnteteCB1 quinze = ENTETE;  // the sheathed lengths stay the caller's
      quinze.non_scellee_deb = quinze.non_scellee_fin = nullptr;
      CBJ_MOD::CBJ_LIRE_CB1(cb1, quinze);
    }
    // CB2.
    if (e.ETAT_TAB[1] <= 0) {
      if (lire) {
        CBJ_MOD::CBJ_LIRE_CB2_EN_BD(cb2, NUM_CABLE, type, CAS, existe, ier);
        if ((ier = PREC_STATUT_LECTURE(existe, ier)) != 0) return;
        NB_PT = CBJ_MOD::CBJ_NB_PT_CAB_CB2(cb2);
      } else {
        CBJ_MOD::CBJ_ECRIRE_CB2_EN_BD(cb2, NUM_CABLE, type, CAS, ier);
        if (ier != 0) return;
      }
    } else if (lire) {
      NB_PT = e.NB_PT_TAB;
    }
  }
  // CB3.
  const bool toujours = OPERATION >= TABLES_ECRIRE_CB3_TOUJOURS;
  if (e.ETAT_TAB[2] <= 0 || toujours) {
    if (lire) {
      CBJ_MOD::CBJ_LIRE_CB3_EN_BD(cb3, NUM_CABLE, type, CAS, existe, ier);
      if ((ier = PREC_STATUT_LECTURE(existe, ier)) != 0) return;
      NB_PT = CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3);
    } else {
      CBJ_MOD::CBJ_ECRIRE_CB3_EN_BD(cb3, NUM_CABLE, type, CAS, ier);
      // The tables a tensioning stores become the cable's current tables.
      if (ier == 0 && OPERATION == TABLES_ECRIRE && en_bd)
        LOC_MEMOIRE()[NUM_CABLE] = {.cb1 = cb1, .cb2 = cb2, .cb3 = cb3, .type = type, .cas = CAS};
    }
  } else if (OPERATION == TABLES_LIRE) {
    NB_PT = e.NB_PT_TAB;
  }
}

void PREC_TABLES_PHASAGE_INITIALISER(CB0_MOD::CB0_TABLE& CB0, int& ier) {
  // a change never stored is dropped; tables as stored under their case stay
  // for a phase that continues that case (no cable is tensioned until then)
  std::erase_if(LOC_MEMOIRE(), [](const auto& m) { return m.second.cb3_change; });
  CB0_MOD::CB0_VIDER_CB0(CB0, ier);
  CBK_TABTENSION_CREATION(CB0, ier);
}

void PREC_ETAT_ENTREES(bool ecrire, bool etat, std::int32_t cle, CB0_MOD::CB0_TABLE& CB0, int& ier) {
  // transfers in the phasing state's record, opened by its owner
  auto T = [](auto& v, int& iv) {
    iv = 0;
    VLD_MODULE::GEN_TRANSFERT(v, iv);
    return iv == 0;
  };
  enum : int { MSG_CABLE_PHASE = 2030, MSG_CABLE_ETAT = 2034, ETAT_BD = 2, ETAT_CABLES = 6 };
  ier = 0;
  int iv = 0;
  std::int32_t nb = ecrire ? CB0_MOD::NB_CABLES_CB0 : 0;
  if (!T(nb, iv)) return void(ier = ETAT_BD);
  if (!ecrire && nb > CB0_MOD::NB_CABLES_CB0) return void(ier = ETAT_CABLES);
  for (std::int32_t i = 1; i <= nb; ++i) {
    CB0_MOD::CB0_CABLE e;
    if (ecrire) CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, iv);
    if (!T(e.NUM_CABLE, iv) || !T(e.ETAT_TENSION, iv) || !T(e.RAPPORT_PERTES, iv) || !T(e.NB_PT_TAB, iv) ||
        !T(e.OK_INJECTE, iv) || !T(e.NUM_DISPO_PREC, iv))
      return void(ier = ETAT_BD);
    if (ecrire) continue;
    const std::int32_t index = CB0_MOD::CB0_NUMINT_CABLE_CB0(CB0, e.NUM_CABLE);
    if (index < 1 || index > CB0_MOD::NB_CABLES_CB0) {
      ier = ETAT_CABLES;
      continue;
    }
    CB0_MOD::CB0_CABLE present;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, present, index, iv);
    if (present.ETAT_TENSION > 0) {
      QORERR_MOD::QORERR_SIGNALER(etat ? MSG_CABLE_ETAT : MSG_CABLE_PHASE, e.NUM_CABLE, cle);
    }
    e.ETAT_TAB = {0, 0, 0};
    CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(CB0, e, index);
  }
}

void PREC_ETAT_TABLES(int TYPE_RESU, int TYPE_SOURCE, int mode, std::int32_t phase, std::int32_t cle,
                      std::int32_t phase_table, CB0_MOD::CB0_TABLE& CB0, int& ier) {
  ier = TABLES_OK;
  const bool ecrire = mode == 1 || mode == 3, etat = mode == 2 || mode == 3;
  if (ecrire) {
    // the tension states, the current tables changed in memory, and the CB3
    // of each tensioned cable under the state
    CB0_MOD::CB0_ECRIRE_EN_BD(CB0, ier);
    if (ier != 0) return void(ier = TABLES_BD);
    PREC_TABLES_SAUVER(ier);
    if (ier != 0 || !etat) return;
  }
  const int type_liste = PREC_TABPREC_TYPE_TABLE(TYPE_RESU, TABLES_LIRE);
  const int type_liste_lue = PREC_TABPREC_TYPE_TABLE(TYPE_SOURCE, TABLES_LIRE);
  for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
    CB0_MOD::CB0_CABLE e;
    int lu = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, lu);
    if (lu != 0 || e.ETAT_TENSION == 0) continue;
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    std::int32_t nb_pt = 0;
    const CBJ_MOD::EnteteCB1 entete{};
    if (ecrire) {
      PREC_TABPREC_ECRIT_LECT_BD(TYPE_RESU, TABLES_LIRE, phase, e.NUM_CABLE, nb_pt, entete, CB0, cb1, cb2, cb3, ier);
      if (ier == TABLES_OK)
        PREC_TABPREC_ECRIT_LECT_BD(TYPE_RESU, TABLES_ECRIRE_ETAT, cle, e.NUM_CABLE, nb_pt, entete, CB0, cb1, cb2, cb3,
                                   ier);
      if (ier != TABLES_OK) return void(ier = ier == TABLES_ABSENTE ? TABLES_ABSENTE : TABLES_BD);
      continue;
    }
    if (e.ETAT_TAB[0] != 0) continue;  // not read back from this table
    // the tables of the phase: those in memory when they are the ones stored
    // under it, else read back
    // (used where they stand, the common case of a phase continuing the last)
    TablesEnMemoire* m = LOC_EN_MEMOIRE(e.NUM_CABLE, type_liste_lue);
    const bool tenues = m != nullptr && !etat && m->cas == phase_table && !m->cb3_change;
    if (!tenues) {
      LOC_MEMOIRE().erase(e.NUM_CABLE);
      PREC_TABPREC_ECRIT_LECT_BD(TYPE_SOURCE, TABLES_LIRE, phase_table, e.NUM_CABLE, nb_pt, entete, CB0, cb1, cb2, cb3,
                                 ier);
    }
    if (ier == TABLES_OK && etat)
      PREC_TABPREC_ECRIT_LECT_BD(TYPE_RESU, TABLES_LIRE_ETAT, cle, e.NUM_CABLE, nb_pt, entete, CB0, cb1, cb2, cb3, ier);
    // the running phase's tables: CB1 and CB2 written now, CB3 in memory and
    // written with the next save (the losses of the phase change it first)
    const int type = PREC_TABPREC_TYPE_TABLE(TYPE_RESU, TABLES_ECRIRE);
    const CBJ_MOD::CB1& ecrit1 = tenues ? m->cb1 : cb1;
    const CBJ_MOD::CB2& ecrit2 = tenues ? m->cb2 : cb2;
    if (ier == TABLES_OK)
      CBJ_MOD::CBJ_ECRIRE_CB1_EN_BD(ecrit1, e.NUM_CABLE, type, phase, MDL_MODELE_MOD::MDL_TYPE_PB, ier);
    if (ier == TABLES_OK) CBJ_MOD::CBJ_ECRIRE_CB2_EN_BD(ecrit2, e.NUM_CABLE, type, phase, ier);
    if (ier != TABLES_OK) return void(ier = ier == TABLES_ABSENTE ? TABLES_ABSENTE : TABLES_BD);
    if (tenues) {
      m->type = type;
      m->cas = phase;
      m->cb3_change = true;
    } else {
      LOC_MEMOIRE()[e.NUM_CABLE] = {.cb1 = std::move(cb1), .cb2 = std::move(cb2), .cb3 = std::move(cb3), .type = type,
                                    .cas = phase, .cb3_change = true};
    }
    // the bars the cable crosses, for a rebuild of its tables in this phase
    CBJ_MOD::NUMS_I_BR liste;
    bool existe = false;
    CBJ_MOD::CBJ_LIRE_NUMS_I_BR_EN_BD(liste, e.NUM_CABLE, type_liste_lue, phase_table, existe, ier);
    if (ier != 0) return void(ier = TABLES_BD);
    if (!existe && !etat) return void(ier = TABLES_ABSENTE);
    if (existe) CBJ_MOD::CBJ_ECRIRE_NUMS_I_BR_EN_BD(liste, e.NUM_CABLE, type_liste, phase, ier);
    if (ier != 0) return void(ier = TABLES_BD);
    e.ETAT_TAB = {-1, -1, -1};
    CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(CB0, e, i);
  }
}

void PREC_INJECTERCABLES(std::span<const double> CABLES, CB0_MOD::CB0_TABLE& CB0, int& ier) {
  ier = 0;
  CB0_MOD::CB0_CABLE e;
  if (CABLES.empty()) {
    for (std::int32_t i = 1; i <= CB0_MOD::NB_CABLES_CB0; ++i) {
      int lu = 0;
      CB0_MOD::CB0_LIRE_CABLE_CB0(CB0, e, i, lu);
      if (lu != 0 || e.ETAT_TENSION == 0) continue;
      e.OK_INJECTE = 1;
      CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(CB0, e, i);
    }
    return;
  }
  for (const double v : CABLES) {
    const auto num = static_cast<std::int32_t>(v);
    const std::int32_t i = PREC_LIRE_ENTREE(CB0, num, e);
    int refus = 0;
    if (i == 0)
      refus = INJ_NON_DEFINI;
    else if (e.ETAT_TENSION == 0)
      refus = INJ_NON_TENDU;
    else if (e.OK_INJECTE == 1)
      refus = INJ_DEJA_INJECTE;
    if (refus != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_INJECTION, num, refus);
      continue;
    }
    e.OK_INJECTE = 1;
    CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(CB0, e, i);
  }
}

}  // namespace PREC_TABPREC_ECRIT_LECT_BD_MOD
