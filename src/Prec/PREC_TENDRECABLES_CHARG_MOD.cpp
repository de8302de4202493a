#include "Prec/PREC_TENDRECABLES_CHARG_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_ACTIONCABLE_MOD.hpp"
#include "Prec/PREC_PRETENSION_MOD.hpp"
#include "Prec/PREC_TABPREC_MISEPRETENSION_MOD.hpp"
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace PREC_TENDRECABLES_CHARG_MOD {

namespace {

namespace TM = PREC_TABPREC_MISETENSION_MOD;

constexpr int MSG_CABLE = 2001;

// Puts the cable in state 1 in the tension-state table, adding its entry.
void LOC_ETAT_TENDU(CB0_MOD::CB0_TABLE& cb0, std::int32_t cable, int& ier) {
  const std::int32_t i = CB0_MOD::CB0_NUMINT_CABLE_CB0(cb0, cable);
  if (i == 0) {
    CB0_MOD::CB0_CABLE e{};
    e.NUM_CABLE = cable;
    e.ETAT_TENSION = 1;
    bool ok = false;
    CB0_MOD::CB0_AJOUTER_CAB_CB0(cb0, e, ok);
    if (!ok) return void(ier = 1);
    if (&cb0 == &CB0_MOD::CB0_PRINCIPAL) CB0_MOD::NB_CABLES_CB0 = CB0_MOD::CB0_NB_CAB(cb0);
    return;
  }
  CB0_MOD::CB0_CABLE e{};
  CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, i, ier);
  if (ier != 0) return;
  e.ETAT_TENSION = 1;
  CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(cb0, e, i);
}

// Applies `f` to every CB3 point with its weight; false when a point is missing.
template <class F>
bool LOC_POINTS(CBJ_MOD::CB3& cb3, std::int32_t nb_pt, const std::vector<double>& coefs, F&& f) {
  for (std::int32_t i = 1; i <= nb_pt; ++i) {
    CBJ_MOD::POINT_CB3 p{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, trouve);
    if (!trouve) return false;
    f(p, coefs[std::size_t(i - 1)]);
    CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(cb3, p, i);
  }
  return true;
}

std::int32_t LOC_EXTERNE_BARRE(std::int32_t b) {
  return b >= 1 && std::size_t(b) <= PRS_MOD::PRS_LST_NUM_EXT_BAR.size()
             ? std::abs(PRS_MOD::PRS_LST_NUM_EXT_BAR[std::size_t(b - 1)])
             : b;
}

}  // namespace

double PREC_MU0(double rho1000) { return rho1000 <= 2.5 ? 0.43 : rho1000 < 8.0 ? 0.35 : 0.3; }

void PREC_TENDRECABLES_CHARG(std::int32_t cas, const PrecontrainteCas& v, std::span<const double> cables,
                             CB0_MOD::CB0_TABLE& cb0, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier,
                             int type_resu, std::int32_t cas_tables) {
  ier = 0;
  const bool feu = type_resu == QOR_RESU_RESULTATS::RES_FEU;
  const int type_table = feu ? CBJ_MOD::TAB_IN : CBJ_MOD::TAB_CH;
  const std::int32_t cle = cas_tables != 0 ? cas_tables : cas;
  const int type_pb = MDL_MODELE_MOD::MDL_TYPE_PB;
  std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
  int ev = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, ev);
  auto liberer = [&] {
    int e = 0;
    if (ev == 0) VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(sommet, KB, e);
  };

  const TM::EmpriseStructure emprise = TM::PREC_EMPRISE_STRUCTURE(WB, KB);
  std::int32_t precedent = 0;
  for (std::int32_t k = 1;; ++k) {
    std::int32_t cable = 0;
    if (!cables.empty()) {
      if (std::size_t(k) > cables.size()) break;
      if (!DEC_MOD::DEC_ENTIER(cables[std::size_t(k - 1)], cable, "cable")) continue;
    } else {
      int es = 0;
      CBL_MOD::CBL_RECHERCH_NUM_BD(cable, VLD_ENREGISTREMENT_MOD::ENR_SUIVANT, k, es);
      if (es != 0) break;
      if (cable == precedent) continue;
      precedent = cable;
    }
    LOC_ETAT_TENDU(cb0, cable, ier);
    if (ier != 0) return;
    CBL_MOD::CBL_CABLE c;
    bool existe = false;
    CBL_MOD::CBL_LIRE_EN_BD(c, cable, existe, ier);
    if (ier != 0) return;
    if (!existe) {
      QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, 1);
      return void(ier = 5);
    }
    std::int32_t num_dispo = 0;
    CBL_MOD::CBL_LIRE_CARA(c, nullptr, &num_dispo, nullptr, nullptr, nullptr, nullptr, nullptr);
    PRC_MOD::PRC_DISPOSITIF d;
    PRC_MOD::PRC_LIRE_EN_BD(d, num_dispo, existe, ier);
    if (ier != 0) return;
    bool pret = false;
    if (existe) PRC_MOD::PRC_LIRE_CARA(d, {.pretension = &pret});

    TM::EnteteTension h;
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    int K = 0;
    std::int32_t detail = 0;
    if (pret)
      PREC_TABPREC_MISEPRETENSION_MOD::PREC_TABPREC_MISEPRETENSION(0, 0, true, false, cable, 1, h, cb0, cb1, cb2, cb3,
                                                                   WB, KB, K, detail, v.facteur, type_resu, cle,
                                                                   &emprise);
    else
      TM::PREC_TABPREC_MISETENSION(0, 0, true, false, cable, 1, h, cb0, cb1, cb2, cb3, WB, KB, K, detail, v.facteur,
                                   type_resu, cle, &emprise);
    if (K == TM::TAB_AJOUT || K == TM::TAB_BD) break;
    if (K >= TM::TAB_CABLE_ABSENT && K <= TM::TAB_PLACEMENT) {
      QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, K - 2);
      continue;
    }
    if (K == TM::TAB_BARRE_INCONNUE || K == TM::TAB_RECHERCHE) {
      QORERR_MOD::QORERR_SIGNALER(2008, cable, LOC_EXTERNE_BARRE(detail));
      continue;
    }
    if (K == TM::TAB_SECTIONS_ETUDE) {
      QORERR_MOD::QORERR_SIGNALER(2006, cable, LOC_EXTERNE_BARRE(detail));
      continue;
    }
    // A refused device (reported by the builder) leaves the cable without
    // tables: nothing is applied for it.
    if (K != 0 || detail != 0) continue;

    const std::int32_t nb_pt = h.NB_PT;
    const bool actif = h.SECTION_CABLE != 0.0;
    std::vector<double> coefs(std::size_t(std::max(nb_pt, 0)), actif ? 1.0 : 0.0);
    if (actif && pret) {
      cb1.OK_TRANSMISSION = true;
      h.ETAT_PRET[1] = true;
      int ec = 0;
      PREC_PRETENSION_MOD::PREC_PRETENSION_TABCOEFSCEL(cb1, d, coefs, ec, &h.LG_GAINAGE_OR, &h.LG_GAINAGE_EX, &actif);
    }
    bool pertes = false;
    if (v.kr != 0.0 || v.er != 0.0) {
      pertes = true;
      const double mu0 = PREC_MU0(h.RELAX_1000H);
      const double ds = h.MODULE_YOUNG * v.er;
      double kp = 0.0, inv = 0.0;
      const bool fprg_ok = h.RELAX_1000H <= 0.0 || std::abs(h.LIMITE_RUPTURE) >= double(1e-7f);
      if (h.RELAX_1000H > 0.0 && fprg_ok) {
        kp = double(0.06f) * h.RELAX_1000H * v.kr;
        inv = 1.0 / h.LIMITE_RUPTURE;
      }
      const bool tous = LOC_POINTS(cb3, nb_pt, coefs, [&](CBJ_MOD::POINT_CB3& p, double c) {
        const double s = p[CBJ_MOD::SIGMA_PROB];
        // No relaxation below mu0: a tendon does not gain tension by relaxing.
        p[CBJ_MOD::PERTE_CUMUL] += (-ds - std::max(inv * s - mu0, 0.0) * kp * s) * c;
      });
      if (!fprg_ok || !tous) QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, 8);
    }
    if (v.u != 0.0) {
      pertes = true;
      if (!LOC_POINTS(cb3, nb_pt, coefs, [&](CBJ_MOD::POINT_CB3& p, double c) { p[CBJ_MOD::PERTE_CUMUL] -= c * v.u; }))
        return void(ier = 1);
    }
    if (v.pertes_inst == 0)
      LOC_POINTS(cb3, nb_pt, coefs, [&](CBJ_MOD::POINT_CB3& p, double c) { p[CBJ_MOD::SIGMA_PROB] = h.TENSION * c; });
    const bool chaud = feu && CBJ_MOD::CBJ_OK_INC(cb3);
    if (v.tension == 0) {
      if (chaud) {
        QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, 14);
        return void(ier = 2);
      }
      LOC_POINTS(cb3, nb_pt, coefs, [&](CBJ_MOD::POINT_CB3& p, double c) { p[CBJ_MOD::SIGMA_PROB] -= h.TENSION * c; });
    }
    if (chaud)
      LOC_POINTS(cb3, nb_pt, coefs,
                 [&](CBJ_MOD::POINT_CB3& p, double) { p[CBJ_MOD::SIGMA_PROB] = p[CBJ_MOD::SIGMA_INC]; });
    if (pertes)
      LOC_POINTS(cb3, nb_pt, coefs, [&](CBJ_MOD::POINT_CB3& p, double) {
        p[CBJ_MOD::SIGMA_PROB] += p[CBJ_MOD::PERTE_CUMUL];
        if (chaud) p[CBJ_MOD::SIGMA_PROB] = std::max(p[CBJ_MOD::SIGMA_PROB], 0.0);
      });

    const double force = std::abs(h.NB_UNITES) * h.SECTION_CABLE;
    if (h.NB_UNITES < 0) QORERR_MOD::QORERR_SIGNALER(MSG_CABLE, cable, 12);
    std::int32_t appui = 0;
    PREC_ACTIONCABLE_MOD::PREC_ACTIONCABLE_EFFET_BARNOD(PREC_ACTIONCABLE_MOD::EFF_TENSIONS, type_pb, force, nb_pt, cb1,
                                                        cb3, WB, VB, KB, ier, appui);
    if (ier != 0) return;
    // The tables of the case, for its listings.
    std::int32_t dispo = h.NUM_DISPOSITIF, unites = h.NB_UNITES;
    double section = h.SECTION_CABLE, ep = h.MODULE_YOUNG, rho = h.RELAX_1000H, duree = h.DUREE_RELAX,
           fprg = h.LIMITE_RUPTURE, lg = h.LONGUEUR_CABLE, dev = h.DEVIATION_CABLE, tr = h.COEF_TRANSMISSION,
           courb = h.COURBURE_MAX, all = h.ALLONGEMENT_1, g_or = h.LG_GAINAGE_OR, g_ex = h.LG_GAINAGE_EX;
    bool p1 = h.ETAT_PRET[0], p2 = h.ETAT_PRET[1], p3 = h.ETAT_PRET[2];
    CBJ_MOD::CBJ_FIXER_CB1(cb1, {&dispo, &unites, &section, &ep, &rho, &duree, &fprg, &p1, &p2, &p3, &lg, &dev, &tr,
                                 &courb, &all, &g_or, &g_ex});
    CBJ_MOD::CBJ_ECRIRE_CB1_EN_BD(cb1, cable, type_table, cle, type_pb, ier);
    if (ier == 0) CBJ_MOD::CBJ_ECRIRE_CB3_EN_BD(cb3, cable, type_table, cle, ier);
    if (ier != 0) return;
    liberer();
  }
  CB0_MOD::CB0_ECRIRE_EN_BD(cb0, ier);
  if (ier == 0) liberer();
}

void PREC_PRECONTRAINTE_CAS(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, int& ier) {
  auto reel = [&](std::size_t i, double defaut) { return i < in.reels.size() ? in.reels[i] : defaut; };
  PrecontrainteCas v;
  v.tension = DEC_MOD::DEC_ENTIER_LU(reel(0, 1.0));
  v.pertes_inst = DEC_MOD::DEC_ENTIER_LU(reel(2, 1.0));
  v.er = reel(3, 0.0);
  v.u = reel(4, 0.0);
  v.kr = reel(5, 0.0);
  v.facteur = reel(6, 1.0);
  PREC_TENDRECABLES_CHARG(in.cas, v, in.cables, CB0_MOD::CB0_PRINCIPAL, in.WB, in.VB, in.KB, ier, in.type_resultat,
                          in.cas_tables);
  if (ier > 4) ier = 0;
}

}  // namespace PREC_TENDRECABLES_CHARG_MOD
