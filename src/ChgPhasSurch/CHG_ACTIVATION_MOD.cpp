// Activation of bars and supports.
//
// A bar goes from inactive to active only at the kernel activation of step 9
// below; before that it is marked inactive in the numbering, so a failure at
// any step leaves it inactive there. Reason codes of message 2010: 3 an end
// node missing, 4 an end node not active, 5 no section law (or a kernel
// refusal), 6 no material, 7 zero length, 8 the current date before the
// casting date, 9 fire section missing, 10 a material the phasing's table
// does not hold.
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace CHG_ACTIVATION_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;

// One law serves every bar a thread activates: it is set whole for each.
FILS_MOD::FILS_PROPRE<MDL_MODELE_MOD::LoiBarre> ACT_LOI;
using MDL_VOISINS_MOD::VOISINS;

enum : int { MSG_BARRE = 2010, MSG_MATERIAU_BARRE = 1038, MSG_APPUI = 2011 };
enum CodeBarre : int {
  ACT_NOEUD_ABSENT = 3,
  ACT_NOEUD_INACTIF = 4,
  ACT_SANS_LOI = 5,
  ACT_SANS_MATERIAU = 6,
  ACT_LONGUEUR_NULLE = 7,
  ACT_DATE = 8,
  ACT_SECTION_FEU = 9,
  ACT_MATERIAU_TABLE = 10,
};
constexpr int MAT_LECTURE = 0, MAT_ECRITURE = 2;
constexpr int MAT_NON_AFFECTE = 2;  // status of the per-bar reader: no material assigned

// The user number of a node, for the messages that name it.
std::string ACT_NOEUD(std::int32_t noeud) { return std::to_string(PRS_MOD::PRS_NUM_EXT_NOEUD(noeud)); }


// The kernel node of a support (0 when it has none).
std::int32_t ACT_NOEUD_APPUI(std::int32_t a, VUES::VueK KB) {
  int noeud = 0, e = 0;
  std::array<int, 6> dirs{};
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, a, noeud, std::span<int>(dirs.data(), std::size_t(MDL_MODELE_MOD::MDL_NB_DDL)),
                                KB, e);
  return noeud;
}

// Steps 4 to 7 of a bar's activation: its material at the age of its
// concrete on `date`. Returns 0 with E, nu in m, or the reason code (0 with
// deja_signale after a message of its own).
int ACT_MATERIAU(bool par_phase, std::int32_t b, std::int32_t num, double date, MDL_VOISINS_MOD::MateriauBarre& m,
                 bool& deja_signale, bool& loi_feu, VUES::VueV WB, VUES::VueK KB) {
  loi_feu = false;
  auto& v = VOISINS();
  if (v.FEU_LIRE_BAR_SECTION.installee()) {
    MDL_VOISINS_MOD::EnregFeuBarre feu;
    v.FEU_LIRE_BAR_SECTION(b, feu);
    if (feu.actif) {
      // the material of its fire section and its section law (set in the
      // kernel by the fire data's owner)
      if (!v.FEU_ACTIVER_BARRE.installee()) {
        int e = 0;
        QORERR_MOD::QOR_NON_DISPONIBLE("activation des barres a section incendie", e);
        deja_signale = true;
        return ACT_SECTION_FEU;
      }
      int code = 0;
      v.FEU_ACTIVER_BARRE(b, WB, KB, m, code);
      if (code < 0) {  // the fire path said why
        deja_signale = true;
        return -code;
      }
      if (code != 0) return code;
      loi_feu = true;
    }
  }
  if (!loi_feu) {
    int st = 0;
    v.MAT_LECT_MATERIAU_BAR(MAT_LECTURE, b, m, st);
    if (!v.MAT_LECT_MATERIAU_BAR.installee()) {
      deja_signale = true;  // the absent owner's message
      return ACT_SANS_MATERIAU;
    }
    if (st == MAT_NON_AFFECTE) {
      QORERR_MOD::QORERR_SIGNALER(MSG_MATERIAU_BARRE, num, ACT_SANS_MATERIAU);
      deja_signale = true;
      return ACT_SANS_MATERIAU;
    }
    if (st != 0) return ACT_SANS_MATERIAU;
  }
  double age = AGE_INDEFINI;
  if (m.age != AGE_INDEFINI) {
    if (date < m.date) return ACT_DATE;
    age = m.age + (date - m.date);
  }
  if (m.materiau > 0) {
    int e = 0, loi_retrait = 0, loi_fluage = 0;
    if (par_phase) {
      v.MAT_MODULE_PHASAGE(m.materiau, age, m.age, m.E, m.Nu, m.Ro, m.Temp, loi_retrait, loi_fluage, e);
      if (e == MAT_NON_AFFECTE) {
        QORERR_MOD::QORERR_SIGNALER(MSG_BARRE, m.materiau, ACT_MATERIAU_TABLE);
        return ACT_SANS_MATERIAU;
      }
    } else {
      v.MAT_MAJ_CONSTANTES_MATERIAU(m.materiau, age, m.age, m.E, m.Nu, m.Ro, m.Temp, e);
    }
    if (e != 0) return ACT_SANS_MATERIAU;
    int s = 0;
    v.MAT_LECT_MATERIAU_BAR(MAT_ECRITURE, b, m, s);  // its status is not the activation's
  }
  return 0;
}

}  // namespace

void CHGPHAS_ACTIVER_BARRE(bool par_phase, std::int32_t barre, double date, VUES::VueV WB, VUES::VueK KB, int& ier,
                           bool materiau_seul) {
  const std::int32_t num = PRS_MOD::PRS_NUM_EXT_BAR(barre);
  PRS_MOD::PRS_FIXER_ACTIF_BAR(barre, false);
  int code = 0;
  bool deja_signale = false;
  // ends
  std::array<int, 2> jt{};
  int nb = 0, e = 0;
  QRN::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, jt, WB, KB, e);
  std::string noeud;  // the end node without coordinates
  if (jt[0] < 1 || jt[1] < 1) {
    code = ACT_NOEUD_ABSENT;
  } else if (!PRS_MOD::PRS_EST_ACTIF_NOEUD(jt[0]) || !PRS_MOD::PRS_EST_ACTIF_NOEUD(jt[1])) {
    code = ACT_NOEUD_INACTIF;
    noeud = ACT_NOEUD(PRS_MOD::PRS_EST_ACTIF_NOEUD(jt[0]) ? jt[1] : jt[0]);
  }
  // section law
  MDL_MODELE_MOD::LoiBarre& loi = *ACT_LOI;
  if (code == 0) {
    MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(barre, WB, KB, loi);
    if (loi.type[0] < 1) code = ACT_SANS_LOI;
  }
  // material at the age
  MDL_VOISINS_MOD::MateriauBarre m;
  bool loi_feu = false;
  if (code == 0) code = ACT_MATERIAU(par_phase, barre, num, date, m, deja_signale, loi_feu, WB, KB);
  // a fire bar's law is the one its fire path has just set
  if (code == 0 && loi_feu) MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(barre, WB, KB, loi);
  if (code == 0 && !(m.E > 0 || loi.special)) code = ACT_SANS_MATERIAU;
  if (code == 0 && materiau_seul) return;
  if (code == 0) {
    // the new moduli with the section law read above; the kernel then
    // computes and freezes the bar's geometry
    loi.modules = {m.E, m.E * 0.5 / (m.Nu + 1.0)};
    QRN::QRN_CARA_RDM_BAR(1, barre, loi.type, loi.modules, loi.g1, loi.g2, loi.special, loi.tab_special, WB, KB, e);
    int etat = 1;
    QRN::QRN_ACTIVATION_BAR(1, barre, etat, WB, KB, e);
    if (e == 0) {
      PRS_MOD::PRS_FIXER_NUM_BAR(barre, num);
      PRS_MOD::PRS_FIXER_ACTIF_BAR(barre, true);
      return;
    }
    code = e == QRN::ACB_LONGUEUR_NULLE ? ACT_LONGUEUR_NULLE : ACT_SANS_LOI;
  }
  ier = -1;
  if (!deja_signale) QORERR_MOD::QORERR_SIGNALER(MSG_BARRE, num, code, noeud);
}

void CHGPHAS_ACTIVER_APPUI(std::int32_t appui, VUES::VueK KB, int& ier) {
  ier = 0;
  const std::int32_t num = PRS_MOD::PRS_NUM_EXT_APPUI(appui);
  PRS_MOD::PRS_FIXER_ACTIF_APPUI(appui, false);
  const std::int32_t noeud = ACT_NOEUD_APPUI(appui, KB);
  int code = 0;
  if (noeud < 1) {
    code = QRN::ACA_NON_DEFINI;  // 3: the support's node is not defined
  } else if (!PRS_MOD::PRS_EST_ACTIF_NOEUD(noeud)) {
    code = QRN::ACA_ETAT;  // 4: its node has no coordinates
  } else {
    int etat = 1;
    QRN::QRN_ACTIVATION_APPUI(1, appui, etat, KB, code);
  }
  // Marked active only once the kernel has taken it.
  if (code == 0) {
    PRS_MOD::PRS_FIXER_ACTIF_APPUI(appui, true);
    return;
  }
  ier = -1;
  QORERR_MOD::QORERR_SIGNALER(MSG_APPUI, num, code, code == QRN::ACA_ETAT ? ACT_NOEUD(noeud) : std::string());
}

void CHGPHAS_ACTIVATIONBARREAPPUI(bool phasage, VUES::VueV WB, VUES::VueK KB, int& ier) {
  const std::int32_t nb_barres = MDL_MODELE_MOD::MDL_NB_BAR, nb_appuis = MDL_MODELE_MOD::MDL_NB_APPUI;
  if (nb_barres > 0 && !VOISINS().MAT_LECT_MATERIAU_BAR.installee()) {
    int e = 0;  // no bar can take its material
    QORERR_MOD::QOR_NON_DISPONIBLE(VOISINS().MAT_LECT_MATERIAU_BAR.nom(), e);
    ier = 1;
    return;
  }
  for (std::int32_t b = 1; b <= nb_barres; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int e = 0;
    CHGPHAS_ACTIVER_BARRE(false, b, 0.0, WB, KB, e);
    if (e != 0) {
      ier = 1;
      return;
    }
  }
  for (std::int32_t a = 1; a <= nb_appuis; ++a) {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(a)) continue;
    int e = 0;
    CHGPHAS_ACTIVER_APPUI(a, KB, e);
    if (e != 0) {
      ier = 1;
      return;
    }
  }
  // The nodes the active bars and supports hold.
  std::vector<std::int32_t> noeuds;
  for (std::int32_t b = 1; b <= nb_barres; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    std::array<int, 2> jt{};
    int nb = 0, e = 0;
    QRN::QRN_DEF_LECT_NOEUDS_BAR(0, b, nb, jt, WB, KB, e);
    noeuds.insert(noeuds.end(), jt.begin(), jt.end());
  }
  for (std::int32_t a = 1; a <= nb_appuis; ++a)
    if (PRS_MOD::PRS_EST_ACTIF_APPUI(a)) noeuds.push_back(ACT_NOEUD_APPUI(a, KB));
  if (!phasage)
    for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_NOEUD; ++i) PRS_MOD::PRS_FIXER_ACTIF_NOEUD(i, false);
  for (const std::int32_t i : noeuds) {
    if (i < 1 || i > MDL_MODELE_MOD::MDL_NB_NOEUD) continue;
    if (!phasage) {
      PRS_MOD::PRS_FIXER_ACTIF_NOEUD(i, true);
    } else {
      std::int32_t c = 0;
      int e = 0;
      PHAS_GERE_MOD::PHAS_GERE_ACTIVATION_NOEUD(PHAS_GERE_MOD::PHG_AJOUTER, i, c, KB, e);
    }
  }
}

}  // namespace CHG_ACTIVATION_MOD
