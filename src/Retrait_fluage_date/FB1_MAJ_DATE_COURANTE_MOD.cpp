// The date update of a phasing.
#include "Retrait_fluage_date/FB1_MAJ_DATE_COURANTE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_RESOL_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"
#include "Retrait_fluage_date/FB_VOISINS_CABLES_MOD.hpp"

namespace FB1_MAJ_DATE_COURANTE_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
namespace FB0 = FB0_GESTION_RET_FLUAGE_MOD;
using FB_VOISINS_CABLES_MOD::VOISINS;

// Texts of message 2013: one per failure of a date step.
enum Texte2013 : int {
  T_MEMOIRE = 1, T_BD = 2, T_BARRE = 3, T_INSTABLE = 4, T_DATE = 5, T_AGE_NUL = 6, T_FIBRES = 7, T_LOI = 8,
  T_SECTION = 9, T_DECOLLEMENT = 10, T_PERTES = 11, T_MATRICE = 12, T_RAYON_MOYEN = 15, T_VALEUR_REFUSEE = 16,
  T_SANS_SECTIONS = 17,
};

// Message 2013 with its text and number; the update's failure status.
int FB1_ECHEC(int texte, std::int32_t numero = 0) {
  QORERR_MOD::QORERR_SIGNALER(2013, numero, texte);
  return -1;
}

// What the update reads of a bar for the current phase.
struct MateriauBarre {
  std::int32_t num = 0;
  double E = 0, nu = 0, ro = 0, alpha = 0, date = 0, age = 0;
};
bool FB1_LIRE_BARRE(std::int32_t b, MateriauBarre& m) {
  int e = 0;
  MAT_LECT_MATERIAU_BAR(0, b, m.num, m.E, m.nu, m.ro, m.alpha, m.date, m.age, e);
  return e == 0 && m.num != 0;
}

// The concrete of a material for the phase: laws, moduli, exposure sets.
struct Beton {
  FB0::BetonBarre b;
  FB0::Exposition expo;
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
};
bool FB1_LIRE_BETON(std::int32_t num, double age_activation, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab,
                    Beton& c) {
  std::int32_t loi_young = 0;
  double pv = 0, nu = 0, alpha = 0, module = 0, teq = 0, fcp = 0, lambda = 0, pv_sec = 0;
  const std::size_t n = std::size_t(std::clamp(MAT_LECT_MAT_MOD::MAT_NB_FIBRES, 0, FB0::NB_FIB_MAX));
  auto t = [n](std::array<double, FB0::NB_FIB_MAX>& a) { return std::span<double>(a.data(), n); };
  int e = 0;
  MAT_LECT_MAT_MOD::MAT_LECT_MATERIAU_PARAM_PHAS(num, tab, loi_young, c.b.loi_retrait, c.b.loi_fluage, pv, nu, alpha,
                                                 module, t(c.expo.ERF), teq, t(c.expo.ROS), t(c.expo.ROH),
                                                 t(c.expo.RM), t(c.expo.H), c.b.fc28, fcp, lambda, c.b.ciment,
                                                 pv_sec, t(c.expo.EA), e);
  if (e != 0) return false;
  c.b.fck = c.b.fc28;
  c.b.temps_equivalent = std::int32_t(teq);
  const std::int32_t i = MT0_MOD::MT0_I_MAT(num);
  if (i == 0) return false;
  MAT_MATERIAU_MOD::MAT_LIRE_TAB_MAT(tab, c.r, i, e);
  if (e != 0) return false;
  c.b.E = module;  // the given modulus, or the one at 28 days by the law
  if (loi_young != 0)
    MAT_CALCUL_MODULE_YOUNG_MOD::MAT_CALCUL_MODULE_YOUNG(28.0, loi_young, module, c.b.fc28, fcp, c.b.ciment, pv_sec,
                                                         c.r, age_activation, c.b.E, e);
  return true;
}

// The laws of the French rules (BPEL, BPEL light, AFREM) take each fibre's
// mean radius rm: a law with no radius given (0, or below) has nothing to
// follow (BPEL 91 f(d) = sqrt(d) / (sqrt(d) + 5 sqrt(rm)) would put the whole
// creep at once, the reactions of a 25 kN/m3 span at 1E9 kN).
bool FB1_RAYON_MOYEN_MANQUANT(const Beton& c, std::size_t nb_sets) {
  namespace M = MAT_MATERIAU_MOD;
  // The law, or a shrinkage law with its final shrinkage given (+3).
  const auto regles_francaises = [](std::int32_t loi) {
    for (const std::int32_t l : {M::LOI_BPEL, M::LOI_BPEL_LEGER, M::LOI_AFREM, M::LOI_AFREM_FUMEE})
      if (loi == l || loi == l + M::LOI_RETRAIT_DONNE) return true;
    return false;
  };
  if (!regles_francaises(c.b.loi_fluage) && !regles_francaises(c.b.loi_retrait)) return false;
  for (std::size_t j = 0; j < std::min(nb_sets, c.expo.RM.size()); ++j)
    if (!(c.expo.RM[j] > 0.0)) return true;
  return false;
}

// The word of a per-fibre value the material's laws read and that it has
// not (NaN: the value was refused when the material was defined), or
// nullptr. Every law reads the humidity; the laws other than those of the
// French rules and the user's numbered shrinkage read the notional size H0;
// a shrinkage law given its final shrinkage (+3) reads RETFINAL.
const char* FB1_VALEUR_REFUSEE(const Beton& c, std::size_t nb_sets) {
  namespace M = MAT_MATERIAU_MOD;
  const std::int32_t fl = c.b.loi_fluage, re = c.b.loi_retrait;
  const bool donne = re > 0 && M::MAT_FAMILLE_LOI(re - M::LOI_RETRAIT_DONNE) == re - M::LOI_RETRAIT_DONNE;
  const std::int32_t retrait = donne ? re - M::LOI_RETRAIT_DONNE : re;
  const auto lit_h0 = [](std::int32_t loi) {
    for (const std::int32_t l : {M::LOI_CEB90, M::LOI_EC2, M::LOI_EC2_BHP1, M::LOI_EC2_BHP2, M::LOI_FIB2010,
                                 M::LOI_ACI_B3})
      if (loi == l) return true;
    return false;
  };
  const auto manque = [nb_sets](const auto& t) {
    for (std::size_t j = 0; j < std::min(nb_sets, t.size()); ++j)
      if (std::isnan(t[j])) return true;
    return false;
  };
  if ((fl > 0 || re != 0) && manque(c.expo.ROH)) return "HYGROMETRIE";
  if ((lit_h0(fl) || lit_h0(retrait)) && manque(c.expo.H)) return "H0";
  if (donne && manque(c.expo.ERF)) return "RETFINAL";
  return nullptr;
}

// The imposed deformations of every active concrete bar over [date - dD, date].
int FB1_FLUAGE_RETRAIT(double date, double dD, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab, VUES::VueV WB,
                       VUES::VueK KB) {
  Beton c;
  std::int32_t materiau = 0;
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    MateriauBarre m;
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b) || !FB1_LIRE_BARRE(b, m)) continue;
    if (m.num != materiau) {
      if (!FB1_LIRE_BETON(m.num, m.age, tab, c)) return FB1_ECHEC(T_DATE, m.num);
      if (FB1_RAYON_MOYEN_MANQUANT(c, std::size_t(2 * MDL_MODELE_MOD::MDL_NB_COORD - 2)))
        return FB1_ECHEC(T_RAYON_MOYEN, m.num);
      if (const char* mot = FB1_VALEUR_REFUSEE(c, std::size_t(2 * MDL_MODELE_MOD::MDL_NB_COORD - 2))) {
        QORERR_MOD::QORERR_SIGNALER(2013, m.num, T_VALEUR_REFUSEE,
                                    std::string(mot) + " refuse a sa definition, que sa loi de fluage ou de retrait "
                                                       "demande : pas de calcul au changement de date");
        return -1;
      }
      materiau = m.num;
    }
    if (c.b.loi_fluage == 0 && c.b.loi_retrait == 0) continue;
    const double t = m.age + (date - dD) - m.date;  // age at the previous date
    const std::int32_t num = PRS_MOD::PRS_NUM_EXT_BAR(b);
    if (t == 0.0) FB1_ECHEC(T_AGE_NUL, num);  // a warning: the step goes on
    FB0::BetonBarre beton = c.b;
    beton.age_activation = m.age, beton.Eb = m.E;
    int s = 0;
    FB0::Echec echec = FB0::Echec::AUCUN;
    FB0::FB0_DEFORMFLUAGERETRAITSSDEFORMBETON(c.r, b, beton, 2 * MDL_MODELE_MOD::MDL_NB_COORD - 2, dD, t, c.expo, WB,
                                               WB, KB, s, &echec);
    if (s != 0)
      return FB1_ECHEC(echec == FB0::Echec::FIBRES ? T_FIBRES : echec == FB0::Echec::LOI ? T_LOI : T_SECTION, num);
  }
  return 0;
}

// Starts a load case; solves it and adds it to the phasing state.
int FB1_DEBUT_CAS(VUES::VueV WB, VUES::VueV VB, VUES::VueK KB) {
  int e = 0;
  QRN::QRN_DEF_CHARGE(1, WB, VB, KB, e);
  return e != 0 ? FB1_ECHEC(T_MEMOIRE) : 0;
}
int FB1_RESOUDRE(VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB) {
  int e = 0;
  MDL_RESOL_MOD::MDL_RESOLUTION_SOLLICITATIONS(true, KA, WB, VB, KB, e);
  if (e == MDL_RESOL_MOD::RES_ECHEC_RESOLUTION) return FB1_ECHEC(T_INSTABLE);
  if (e == MDL_RESOL_MOD::RES_NON_CONVERGENCE) return FB1_ECHEC(T_DECOLLEMENT);
  if (e != 0) return FB1_ECHEC(T_MEMOIRE);
  PHAS_GERE_MOD::PHAS_CUMUL_DERNIERECHARGE_SUR_ETATCOURANT(WB, VB, KB, e);
  return 0;
}

// One step of the update from the current date to `date`.
int FB1_PAS(int type, std::int32_t numero, double date, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab,
            double seuil, double& Z, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB) {
  double courante = 0.0;
  FB0::FB0_GERE_DATE_COURANTE(0, courante);
  const double dD = date - courante;
  FB0::FB0_GERE_DATE_COURANTE(1, date);
  FB0::FB0_DERNIER_INTERVALLE = dD;
  // the active bars at the new date (their modulus at the new age)
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    MateriauBarre m;
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b) || !FB1_LIRE_BARRE(b, m)) continue;
    int e = 0;
    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_BARRE(true, b, date, WB, KB, e);
    if (e != 0) return -1;  // the activation has printed its message
  }
  int e = 0;
  QRN::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(2, PRS_MOD::PRS_LST_NUM_EXT_BAR, WB, WB, KB, e);
  if (e == QRN::CON_DIAGONALE_NULLE) return 0;  // no active structure: nothing creeps
  if (e < 0) return FB1_ECHEC(T_BARRE, PRS_MOD::PRS_NUM_EXT_BAR(-e));
  if (e != 0) return FB1_ECHEC(e == QRN::CON_MEMOIRE ? T_MEMOIRE : T_MATRICE);
  int ier = 0;
  if ((ier = FB1_DEBUT_CAS(WB, VB, KB)) != 0) return ier;
  std::int32_t nb_cables = 0;
  VOISINS().CB0_NB_CAB_STRUCTURE(nb_cables);
  const bool cables = nb_cables > 0;
  if (cables && Z > seuil) {
    VOISINS().PREC_ACTIONCABLE_PRISECPTEPERTES(type, numero, seuil, Z, WB, VB, KB, e);
    if (e % 2 != 0) return FB1_ECHEC(T_PERTES);
  }
  if ((ier = FB1_FLUAGE_RETRAIT(date, dD, tab, WB, KB)) != 0) return ier;
  if ((ier = FB1_RESOUDRE(KA, WB, VB, KB)) != 0) return ier;
  if (!cables) return 0;
  bool deuxieme = false;
  VOISINS().PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(type, -1, -1, numero, dD, Z, WB, VB, KB, e, &deuxieme);
  if (e != 0) return FB1_ECHEC(T_PERTES);
  if (Z <= seuil) return 0;
  for (int passe = 0; passe < (deuxieme ? 2 : 1); ++passe) {
    if ((ier = FB1_DEBUT_CAS(WB, VB, KB)) != 0) return ier;
    VOISINS().PREC_ACTIONCABLE_PRISECPTEPERTES(type, numero, seuil, Z, WB, VB, KB, e);
    if (e % 2 != 0) return FB1_ECHEC(T_PERTES);
    if ((ier = FB1_RESOUDRE(KA, WB, VB, KB)) != 0) return ier;
    VOISINS().PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(type, -1, 0, numero, dD, Z, WB, VB, KB, e, nullptr);
    if (e != 0) return FB1_ECHEC(T_PERTES);
  }
  return 0;
}

// Whether an active bar's concrete creeps.
bool FB1_FLUAGE_ACTIF(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab) {
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    MateriauBarre m;
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b) || !FB1_LIRE_BARRE(b, m)) continue;
    const std::int32_t i = MT0_MOD::MT0_I_MAT(m.num);
    if (i >= 1 && std::size_t(i) <= tab.TAB_MAT.size() && tab.TAB_MAT[std::size_t(i - 1)].LOI_FLUAGE != 0) return true;
  }
  return false;
}

// The active bars (user numbers) whose creep or shrinkage cannot be
// followed: a bar that creeps needs a study section that keeps its forces
// (its fibres' stresses), a bar that only shrinks a study section of any
// kind; without them its concrete would not move at all. The study points
// are read from their definitions (a date may come before any load case
// has sorted them by bar).
std::vector<std::int32_t> FB1_BARRES_SANS_SECTIONS(const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab, VUES::VueV WB,
                                                   VUES::VueK KB) {
  const auto nb_barres = std::size_t(std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0));
  std::vector<char> section(nb_barres, 0), efforts(nb_barres, 0);
  for (std::int32_t k = 1; k <= MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE; ++k) {
    int barre = 0, type_abscisse = 0, type = 0, e = 0;
    double x = 0.0;
    QRN::QRN_DEF_LECT_PTETUD_BAR(0, k, barre, type_abscisse, x, type, WB, KB, e);
    if (e != 0 || barre < 1 || std::size_t(barre) > nb_barres) continue;
    section[std::size_t(barre - 1)] = 1;
    if (type != 2) efforts[std::size_t(barre - 1)] = 1;  // type 2: displacements alone
  }
  std::vector<std::int32_t> sans;
  for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
    MateriauBarre m;
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b) || !FB1_LIRE_BARRE(b, m)) continue;
    const std::int32_t i = MT0_MOD::MT0_I_MAT(m.num);
    if (i < 1 || std::size_t(i) > tab.TAB_MAT.size()) continue;
    const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r = tab.TAB_MAT[std::size_t(i - 1)];
    if (r.LOI_FLUAGE == 0 && r.LOI_RETRAIT == 0) continue;
    if (!(r.LOI_FLUAGE != 0 ? efforts : section)[std::size_t(b - 1)]) sans.push_back(PRS_MOD::PRS_NUM_EXT_BAR(b));
  }
  return sans;
}

}  // namespace

std::vector<double> FB1_SOUS_PAS(double origine, double debut, double fin) {
  if (!(fin > debut)) return {fin};
  origine = std::min(origine, debut);
  // u(t) = ln(1 + (t - t0)/A), cut into equal parts of ln q at most
  const double u0 = std::log1p((debut - origine) / PREMIER_SOUS_PAS);
  const double u1 = std::log1p((fin - origine) / PREMIER_SOUS_PAS);
  const int n = std::clamp(int(std::ceil((u1 - u0) / std::log(RAISON_SOUS_PAS) - 1e-9)), 1, NB_SOUS_PAS_MAX);
  std::vector<double> dates(static_cast<std::size_t>(n), 0.0);
  for (int k = 1; k < n; ++k)
    dates[std::size_t(k - 1)] = origine + PREMIER_SOUS_PAS * std::expm1(u0 + (u1 - u0) * k / n);
  dates.back() = fin;
  return dates;
}

void FB1_MAJ_DATE_COURANTE(int type, std::int32_t numero, double date, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab,
                           double seuil, double& Z, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
                           int& ier) {
  ier = 0;
  double courante = 0.0;
  FB0::FB0_GERE_DATE_COURANTE(0, courante);
  if (courante > date) return void(ier = FB1_ECHEC(T_DATE));  // nothing moved
  if (const std::vector<std::int32_t> sans = FB1_BARRES_SANS_SECTIONS(tab, WB, KB); !sans.empty()) {
    QORERR_MOD::QORERR_SIGNALER(2013, 0, T_SANS_SECTIONS, QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(sans));
    return void(ier = -1);  // nothing moved
  }
  // creep follows the stresses of the structure step by step: an interval is
  // cut into sub-steps growing geometrically from the last load
  const std::vector<double> dates = FB1_FLUAGE_ACTIF(tab)
                                        ? FB1_SOUS_PAS(PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT(), courante, date)
                                        : std::vector<double>{date};
  for (const double d : dates)
    if ((ier = FB1_PAS(type, numero, d, tab, seuil, Z, KA, WB, VB, KB)) != 0) return;
}

}  // namespace FB1_MAJ_DATE_COURANTE_MOD
