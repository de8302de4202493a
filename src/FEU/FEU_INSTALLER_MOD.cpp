// FEU_INSTALLER_MOD: the installer of the fire data.
#include "FEU/FEU_INSTALLER_MOD.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "FEU/ARM_ARMATURE_MOD.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_MAJ_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_RESU_LISTE_MOD.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"
#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"

namespace FEU_INSTALLER_MOD {

namespace {

using namespace FEU_CARA_BAR_SECT_MOD;

void LOC_LIRE(std::int32_t barre, MDL_VOISINS_MOD::EnregFeuBarre& e) {
  FEU_BAR_SEC_STR r;
  int ier = 0;
  FEU_LIRE_BAR_SECTION(r, barre, ier);
  e = {r.ACTIF, r.NUM_SEC, r.ARMA};
}

// The bar's entry given the command's fire section; hot characteristics
// computed for another section are dropped.
void LOC_FIXER(const MDL_VOISINS_MOD::EnregFeuBarre& e, std::int32_t barre, int& ier) {
  FEU_BAR_SEC_STR r;
  FEU_LIRE_BAR_SECTION(r, barre, ier);
  if (r.NUM_SEC != e.num_section) {
    r.STOCKE_CARA_INCENDIE = false;
    r.TAB_CARA_INCENDIE = {};
  }
  r.ACTIF = e.actif;
  r.NUM_SEC = e.num_section;
  FEU_BAR_SEC_FIXER_ARMA(r, e.armatures);
  FEU_FIXER_BAR_SECTION(r, barre, ier);
}

void LOC_TAILLES(std::int32_t num, double& taille1, double& taille2, int& ier) {
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  bool existe = false;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, num, existe, ier);
  if (ier == 0 && !existe) ier = 1;
  SEC_SECTION_MOD::SEC_TAILLES_REPERE(s, MDL_MODELE_MOD::MDL_TYPE_PB, taille1, taille2);
}

void LOC_ARMATURE(std::int32_t num, int& ier) {
  std::int32_t trouve = 0;
  ARM_ARMATURE_MOD::ARM_ARMATURE_RECHERCH_NUM_BD(trouve, 1, num, ier);
}

// A bar given characteristics without fire data is no fire bar.
void LOC_SANS_FEU(std::int32_t barre, int& ier) {
  if (barre < 1 || barre > BAR_CARA_FEU.NB || !BAR_CARA_FEU.allouee) return;
  FEU_FIXER_BAR_SECTION(FEU_BAR_SEC_STR{}, barre, ier);
  if (ier == 0) FEU_TAB_BAR_FIB_ECRIRE_EN_BD(barre, ier);
}

// The table beside the structure: written entry by entry, read back into a
// table made anew with room for the model's maximum of bars (a later
// decoding pass may define more).
void LOC_TRANSFERT(int sens, std::int32_t nb_barres, int& ier) {
  if (sens == 1) {
    FEU_TAB_BAR_FIB_ALLOUER(std::max(nb_barres, MDL_MODELE_MOD::MDL_NB_MAX_BAR), ier);
    if (ier != 0) return;
  }
  for (std::int32_t i = 1; i <= nb_barres && ier == 0; ++i) {
    if (sens == 0) {
      FEU_TAB_BAR_FIB_ECRIRE_EN_BD(i, ier);
      if (ier == 10) ier = 0;  // a bar beyond the table: no fire data
    } else {
      bool trouve = false;
      FEU_TAB_BAR_FIB_LIRE_EN_BD(i, trouve, ier);
    }
  }
}

// The activation's codes: 9 a fire section not stored, or whose
// characteristics fail (-9 when their own message is said), 6 its
// material not stored.
constexpr int ACT_SECTION = 9, ACT_MATERIAU = 6, ACT_CARAS = ACT_SECTION;

// The bar's fire section (record r's) into s, and its material's values
// into m (no age). Codes ACT_SECTION, ACT_MATERIAU.
void LOC_MATERIAU_SECTION(const FEU_BAR_SEC_STR& r, SEC_SECTION_MOD::SEC_SECTION_STR& s,
                          MDL_VOISINS_MOD::MateriauBarre& m, int& code) {
  constexpr double AGE_SANS = -1.00000001e8;
  bool existe = false;
  int e = 0;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, FEU_BAR_SEC_NUM_SEC(r), existe, e);
  if (e != 0 || !existe) {
    code = ACT_SECTION;
    return;
  }
  std::int32_t mat = 0;
  SEC_SECTION_MOD::SEC_LIRE_PARAM(s, {.materiau = &mat});
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR rm;
  MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_EN_BD(rm, mat, existe, e);
  if (e != 0 || !existe) {
    code = ACT_MATERIAU;
    return;
  }
  const auto pm = MAT_MATERIAU_MOD::MAT_MATERIAU_PARAM(rm);
  m = {};
  m.materiau = mat;
  m.E = pm.MODULE_YOUNG;
  m.Nu = pm.POISSON;
  m.Ro = pm.POIDS_VOLUMIQUE;
  m.Temp = pm.DILATATION;
  m.age = AGE_SANS;
}

// A space frame's bar angle turned by the section's principal angle alpha
// (rad). Code: the kernel's.
void LOC_TOURNER_BARRE(std::int32_t barre, double alpha, VUES::VueV WB, VUES::VueK KB, int& code) {
  if (MDL_MODELE_MOD::MDL_TYPE_PB != QOR_TYPE_PB::PB_ESPACE) return;
  int orientation = 0;
  double beta = 0;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_ROT_BETA(0, barre, orientation, beta, WB, KB, code);
  if (code != 0) return;
  beta += alpha;
  QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_ROT_BETA(1, barre, orientation, beta, WB, KB, code);
}

// The stored hot eccentricities (hot 10..15, each end present when one of
// its components is not 0) and, in space, angle (hot 16) given to the
// kernel. Code: the kernel's.
void LOC_EXCENTREMENTS_CHAUDS(std::int32_t barre, std::span<const double, NB_CARA_INCENDIE> hot, VUES::VueV WB,
                              VUES::VueK KB, int& code) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  std::array<double, 6> exc{};
  std::copy_n(hot.begin() + 9, 6, exc.begin());
  int ok1 = (exc[0] != 0 || exc[1] != 0 || exc[2] != 0) ? 1 : 0;
  int ok2 = (exc[3] != 0 || exc[4] != 0 || exc[5] != 0) ? 1 : 0;
  if (MDL_MODELE_MOD::MDL_TYPE_PB != QOR_TYPE_PB::PB_ESPACE) {
    QRN::QRN_DEF_LECT_EXC_BAR(1, barre, ok1, std::span(exc).first(2), ok2, std::span(exc).subspan(3, 2), WB, KB,
                              code);
    return;
  }
  QRN::QRN_DEF_LECT_EXC_BAR(1, barre, ok1, std::span(exc).first(3), ok2, std::span(exc).subspan(3, 3), WB, KB, code);
  if (code != 0) return;
  int orientation = 0;
  double beta = 0;
  QRN::QRN_DEF_LECT_ROT_BETA(0, barre, orientation, beta, WB, KB, code);
  if (code != 0) return;
  beta = hot[15];
  QRN::QRN_DEF_LECT_ROT_BETA(1, barre, orientation, beta, WB, KB, code);
}

void LOC_LOI_BARRE(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte, std::int32_t barre,
                   VUES::VueV WB, VUES::VueK KB, MDL_MODELE_MOD::LoiBarre& loi, int& code);

// The activation service, and the law it gives for the geometry listing,
// with a context of their own for the program's run (outside the fire
// cases, which bind theirs).
void LOC_INSTALLER_ACTIVATION() {
  auto contexte = std::make_shared<QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL>();
  auto& v = MDL_VOISINS_MOD::VOISINS();
  v.FEU_ACTIVER_BARRE.installer(
      [contexte](std::int32_t barre, VUES::VueV WB, VUES::VueK KB, MDL_VOISINS_MOD::MateriauBarre& m, int& code) {
        FEU_ACTIVER_BARRE(*contexte, barre, WB, KB, m, code);
      });
  v.FEU_LOI_BARRE.installer(
      [contexte](std::int32_t barre, VUES::VueV WB, VUES::VueK KB, MDL_MODELE_MOD::LoiBarre& loi, int& code) {
        LOC_LOI_BARRE(*contexte, barre, WB, KB, loi, code);
      });
}

// The hot results of a fire case as the results writer takes them: per bar
// its user number and its cells' stresses.
void LOC_RESULTATS_CHAUDS(std::int32_t numero, BD_VOISINS_RESULTATS_MOD::ResultatsChauds& r, bool& trouve, int& ier) {
  using namespace FEU_MAJ_CARA_SECANTE_MOD;
  FEU_RESU_CARA_SECANTE t;
  FEU_CARA_SECAN_LIRE_EN_BD(t, numero, trouve, ier);
  r.barres.clear();
  for (std::int32_t i = 1; i <= FEU_NB_BAR_FEU(t) && ier == 0; ++i) {
    const F_BAR_RESU_STR& b = (*t.TAB_BAR_RESU_STR)[std::size_t(i - 1)];
    BD_VOISINS_RESULTATS_MOD::BarreChaude c{b.NUM_EXT_BAR, {}};
    for (std::int32_t k = 1; k <= FEU_NMAILLE_CARA_BAR(b); ++k) {
      MAILLE_STR m;
      FEU_LIRE_MAILLE_BAR_I(b, m, k);
      c.contraintes_mailles.push_back(m.SIG);
    }
    r.barres.push_back(std::move(c));
  }
}

}  // namespace

void FEU_INSTALLER_SERVICES() {
  auto& v = MDL_VOISINS_MOD::VOISINS();
  v.FEU_LIRE_BAR_SECTION.installer(LOC_LIRE);
  v.FEU_FIXER_BAR_SECTION.installer(LOC_FIXER);
  v.FEU_TAB_BAR_FIB_ECRIRE_EN_BD.installer(FEU_TAB_BAR_FIB_ECRIRE_EN_BD);
  v.SEC_TAILLES_SECTION.installer(LOC_TAILLES);
  v.ARM_ARMATURE_RECHERCHE.installer(LOC_ARMATURE);
  LOC_INSTALLER_ACTIVATION();
  MDL_VOISINS_MOD::MDL_ABONNER_BARRES(
      {.DIMENSIONNER = [](std::int32_t nb_barres_max, int& ier) { FEU_TAB_BAR_FIB_ALLOUER(nb_barres_max, ier); },
       .VIDER = FEU_TAB_BAR_FIB_VIDER,
       .CARACTERISTIQUES_SANS_FEU = LOC_SANS_FEU});
  BD_VOISINS_RESULTATS_MOD::VOISINS().FEU_BAR_SECTION_ACTIVE.installer([](std::int32_t barre, bool& actif, int& ier) {
    FEU_BAR_SEC_STR r;
    FEU_LIRE_BAR_SECTION(r, barre, ier);
    actif = ier == 0 && FEU_BAR_SEC_EST_ACTIF(r);
  });
  auto& resultats = BD_VOISINS_RESULTATS_MOD::VOISINS();
  resultats.FEU_CARA_SECAN_LIRE_EN_BD.installer(LOC_RESULTATS_CHAUDS);
  resultats.FEU_LST_BARRES_CARA_CHAUD.installer(FEU_RESU_LISTE_MOD::QORL0R_LST_BARRES_CARA_CHAUD);
  resultats.FEU_LST_BARRES_TEMP_CTR.installer(FEU_RESU_LISTE_MOD::QORL0R_LST_BARRES_TEMP_CTR);
  resultats.FEU_LST_SECTION_TEMPERATURE.installer(FEU_RESU_LISTE_MOD::QORL0R_LST_SECTION_TEMPERATURE);
  BD_ECRIRE_LIRE_STR_BD_MOD::STR_INSTALLER_RECORD(BD_ECRIRE_LIRE_STR_BD_MOD::REC_SECTIONS_FEU, LOC_TRANSFERT);
  FEU_OPTIONS_ANALYSE::FEU_OPTIONS_INSTALLER_RANGEE();
}

void FEU_VIDER_ETAT() {
  FEU_OPTIONS_ANALYSE::FEU_OPTIONS_DEFAUT();
  FEU_TAB_BAR_FIB_VIDER();
  // A new run: its activations start from a new context.
  if (MDL_VOISINS_MOD::VOISINS().FEU_ACTIVER_BARRE.installee()) LOC_INSTALLER_ACTIVATION();
}

namespace {

// The law fire bar `barre` (its entry r, its section s) computes with: the
// kernel's law with the section's elastic characteristics in place of its
// own (a space frame's torsion centre flagged when the section has one), or
// its stored hot characteristics when the option asks for them (`hot`, chaud
// true); alpha the section's principal angle. Code -ACT_CARAS when the
// characteristics fail with their own message, ACT_CARAS for a negative
// size.
void LOC_LOI_FEU(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte, std::int32_t barre,
                 const FEU_BAR_SEC_STR& r, SEC_SECTION_MOD::SEC_SECTION_STR& s, VUES::VueV WB, VUES::VueK KB,
                 MDL_MODELE_MOD::LoiBarre& loi, bool& chaud, double& alpha,
                 std::array<double, NB_CARA_INCENDIE>& hot, int& code) {
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  loi = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(barre, WB, KB);
  int e = loi.ier;
  std::array<double, 9> c{};
  chaud = FEU_OPTIONS_ANALYSE::OPT_CARA_CHAUD_PHASAGE && FEU_BAR_SEC_STOCKE_CARA_INCENDIE(r);
  alpha = 0;
  if (chaud) {
    FEU_BAR_SEC_LIRE_TAB_CARA_INCENDIE(r, hot);
    std::copy_n(hot.begin(), 9, c.begin());
  } else {
    SEC_SECTION_MOD::SEC_SECTION_CARA_ELASTIQUE(contexte.CONSTANTES, type, s, FEU_BAR_SEC_NUM_SEC(r), c[0], c[1], c[2],
                                                c[3], c[4], c[5], c[6], c[7], c[8], alpha, e);
    if (e != 0) {
      // Every failure but a negative size has said why.
      code = e == SEC_SECTION_MOD::SEC_CARA_TAILLE_NEGATIVE ? ACT_CARAS : -ACT_CARAS;
      return;
    }
    if (type == QOR_TYPE_PB::PB_ESPACE && c[7] * c[7] + c[8] * c[8] > double(0.001f) * c[0]) loi.type[1] = 1;
  }
  QRN_NOYAU_COMPATIBILITE::QRN_CARA_RDM_BAR_FEU(type, 1, loi.type, loi.g1, loi.g2, c[0], c[1], c[2], c[3], c[4],
                                                c[5], c[6], c[7], c[8], e);
}

// The section law of fire bar `barre` as its activation within `contexte`
// puts it in the kernel, the kernel left as it is (the geometry listing's).
void LOC_LOI_BARRE(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte, std::int32_t barre,
                   VUES::VueV WB, VUES::VueK KB, MDL_MODELE_MOD::LoiBarre& loi, int& code) {
  code = 0;
  FEU_BAR_SEC_STR r;
  int e = 0;
  FEU_LIRE_BAR_SECTION(r, barre, e);
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  MDL_VOISINS_MOD::MateriauBarre m;
  LOC_MATERIAU_SECTION(r, s, m, code);
  if (code != 0) return;
  bool chaud = false;
  double alpha = 0;
  std::array<double, NB_CARA_INCENDIE> hot{};
  LOC_LOI_FEU(contexte, barre, r, s, WB, KB, loi, chaud, alpha, hot, code);
}

}  // namespace

// The section's material, then the bar's law from the section's elastic
// characteristics (a space frame's angle turned by the section's principal
// angle), from the stored hot characteristics when the option asks for them,
// or as the kernel holds it while the context's iterations run.
void FEU_ACTIVER_BARRE(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte, std::int32_t barre,
                       VUES::VueV WB, VUES::VueK KB, MDL_VOISINS_MOD::MateriauBarre& m, int& code) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  code = 0;
  FEU_BAR_SEC_STR r;
  int e = 0;
  FEU_LIRE_BAR_SECTION(r, barre, e);
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  LOC_MATERIAU_SECTION(r, s, m, code);
  if (code != 0) return;
  if (contexte.ITERATION_EN_COURS) return;
  MDL_MODELE_MOD::LoiBarre loi;
  bool chaud = false;
  double alpha = 0;
  std::array<double, NB_CARA_INCENDIE> hot{};
  LOC_LOI_FEU(contexte, barre, r, s, WB, KB, loi, chaud, alpha, hot, code);
  if (code != 0) return;
  QRN::QRN_CARA_RDM_BAR(1, barre, loi.type, loi.modules, loi.g1, loi.g2, loi.special, loi.tab_special, WB, KB, e);
  if (chaud) LOC_EXCENTREMENTS_CHAUDS(barre, hot, WB, KB, code);
  else LOC_TOURNER_BARRE(barre, alpha, WB, KB, code);
}

FEU_LIAISON_ACTIVATION::FEU_LIAISON_ACTIVATION(QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD::FEU_CONTEXTE_CALCUL& contexte) {
  auto& service = MDL_VOISINS_MOD::VOISINS().FEU_ACTIVER_BARRE;
  if (!service.installee()) return;
  remplacee_ = service.installee_routine();
  service.installer([&contexte](std::int32_t barre, VUES::VueV WB, VUES::VueK KB, MDL_VOISINS_MOD::MateriauBarre& m,
                                int& code) { FEU_ACTIVER_BARRE(contexte, barre, WB, KB, m, code); });
}

FEU_LIAISON_ACTIVATION::~FEU_LIAISON_ACTIVATION() {
  if (remplacee_) MDL_VOISINS_MOD::VOISINS().FEU_ACTIVER_BARRE.installer(std::move(remplacee_));
}

}  // namespace FEU_INSTALLER_MOD
