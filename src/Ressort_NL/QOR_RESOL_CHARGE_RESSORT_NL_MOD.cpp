// The secant iteration of one nonlinear-spring case.
#include "Ressort_NL/QOR_RESOL_CHARGE_RESSORT_NL_MOD.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_RESOL_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Ressort_NL/MAJ_CARA_SECANTE_MOD.hpp"
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_RESOL_CHARGE_RESSORT_NL_MOD {
namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace M = MAJ_CARA_SECANTE_MOD;
using Table = M::Table;

constexpr int MSG_ITERATION = 2176;
constexpr int MSG_SUITE = 2156;
constexpr int MSG_REEXECUTION = 1141;
constexpr int MSG_ETAT_ABSENT = 1142;
constexpr int MSG_ETAT_LARGE = 1143;
constexpr int MSG_SANS_DEPLA = 1163;
// Types of a study point that keep efforts only, and efforts with
// displacements.
constexpr int V0_EFFORTS = 1;
constexpr int CODE_NON_DEFINI = 12, CODE_ITERATIONS = 14, CODE_COUCHES = 16;
// Console progress every 25 iterations, or after more than 10 s of silence.
constexpr int PROGRES_PERIODE = 25;
constexpr long PROGRES_SECONDES = 10;

int MESSAGE(int numero, int parametre, int code, int statut) {
  QORERR_MOD::QORERR_SIGNALER(numero, parametre, code);
  return statut;
}

long SECONDES() {
  using namespace std::chrono;
  return long(duration_cast<seconds>(steady_clock::now().time_since_epoch()).count());
}

void CONSOLE(std::string_view ligne) {
  if (QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE())
    UNITES_MOD::ECRIRE_LIGNE(QORERR_MOD::FCB_IERR[QORERR_MOD::CANAL_CONSOLE], ligne);
}
void FICHIER_ERREUR(std::string_view ligne) {
  if (QORERR_MOD::QORERR_ETAT_FICH_ERREUR() == QORERR_MOD::FICH_ERREUR_OUVERT)
    UNITES_MOD::ECRIRE_LIGNE(QORERR_MOD::FCB_IERR[QORERR_MOD::CANAL_FICHIER], ligne);
}

// The six work tables of one case and its dimensions.
struct Iteration {
  std::int32_t numero = 0;
  bool phasage = false;
  int type = 0;          // result kind of the case's results
  int type_pb = 0;
  std::int32_t ndl = 0, nbar = 0;
  Table cara0, depla, depla0, plastic, plastic2, pressn;
  CAR_MOD::TabCar* CAR = nullptr;
  VUES::VueV VA, WB, VB;
  VUES::VueK KA, KB;
  std::int32_t sommet = 0;  // top of the computation stack before an execution
};

// Executes the case with the stiffnesses the kernel holds, then brings the
// stack back to the top it had before.
void EXECUTER(Iteration& it, bool premiere, std::string& titre, int& ier) {
  std::int32_t taille = 0, haut = 0, util = 0;
  int e = 0;
  VAKA_MOD::VAKA_INFORMATIONS(taille, it.sommet, haut, util, it.KB, e);
  int etat = 0;
  bool modifiee = false;
  CHGPHAS_EXECUTE_MOD::CHGPHAS_EXECUTER_CHARGE_PHASAGE(
      it.numero, it.phasage, etat, modifiee, titre, *it.CAR, it.VA, it.KA, it.WB, it.VB, it.KB, ier, it.type,
      it.numero, premiere ? std::optional<bool>(true) : std::nullopt);
  VAKA_MOD::VAKA_MODIFICATION_SOMMET_PILE(it.sommet, it.KB, e);
}

// The plastic and mean displacements the case starts from: those the
// continued phasing stored, else zeros.
int ETAT_DE_DEPART(Iteration& it) {
  std::int32_t suite = 0;
  int ier = 0;
  QOR_CHGPHS_STR_MOD::CHGPHS_CHERCHE_NUM_SUITE_PHASAGE(it.phasage, it.numero, suite, ier);
  if (ier != 0) return MESSAGE(MSG_SUITE, it.numero, CODE_NON_DEFINI, RNL_RES_SUITE);
  if (suite <= 0) return RNL_RES_OK;
  RNL_DEF_PLASTIC_MOD::RNL_DEF_PLASTIC_STR r;
  bool existe = false;
  RNL_DEF_PLASTIC_MOD::RNL_LIRE_EN_BD(r, suite, existe, ier);
  if (ier != 0) return ier;
  if (!existe) return MESSAGE(MSG_ETAT_ABSENT, suite, ier, RNL_RES_ETAT_ABSENT);
  std::int32_t lignes = 0, colonnes = 0;
  RNL_DEF_PLASTIC_MOD::RNL_LIRE_TAB_DEF_PL(r, lignes, colonnes);
  if (colonnes > it.nbar) return MESSAGE(MSG_ETAT_LARGE, suite, ier, RNL_RES_ETAT_TROP_LARGE);
  RNL_DEF_PLASTIC_MOD::RNL_LIRE_TAB_DEF_PL(r, lignes, colonnes, &it.plastic);
  RNL_DEF_PLASTIC_MOD::RNL_LIRE_TAB_DEF_FN(r, lignes, colonnes, &it.depla0);
  return RNL_RES_OK;
}

// TAB_CARA0: the zone-1 stiffnesses of each foundation bar as defined. A bar
// number without characteristics is no spring; a foundation bar with more
// than one zone is refused (its zones' stiffnesses could not follow one
// secant value).
int RIGIDITES_INITIALES(Iteration& it) {
  for (std::int32_t n = 1; n <= it.nbar; ++n) {
    std::array<double, 4> rig{};
    std::int32_t nb_zones = 0;
    int ier = 0;
    const bool fondation = M::MAJ_LIRE_RIGIDITES_ZONE1(it.type_pb, n, rig, nb_zones, it.WB, it.KB, ier);
    if (ier == Q::CAR_SANS_CARAS || ier == Q::CAR_HORS_BORNES) continue;
    if (ier != 0) return ier;
    if (!fondation) continue;
    if (nb_zones > 1)
      return MESSAGE(MSG_ITERATION, std::abs(PRS_MOD::PRS_NUM_EXT_BAR(n)), CODE_COUCHES, RNL_RES_COUCHES);
    for (int j = 1; j <= 4; ++j) it.cara0(n, j) = rig[std::size_t(j - 1)];
  }
  return RNL_RES_OK;
}

// Whether bar n keeps its displacements at every study section where it
// keeps its efforts, and has one such section: the secant update reads the
// bar's displacements there (a section without them would read 0).
bool DEPLACEMENTS_ETUDIES(const Iteration& it, std::int32_t n, std::vector<int>& points) {
  int nb = 0, ier = 0;
  Q::QRN_LECT_NB_PTE_BAR(n, nb, it.KB, ier);
  points.assign(std::size_t(std::max(nb, 1)), 0);
  if (ier == 0) Q::QRN_LECT_NUM_PTE_BAR(n, nb, points, it.KB, ier);
  if (ier != 0) return false;
  bool lues = false;
  for (int k = 0; k < nb; ++k) {
    const int v0 = Q::QOR_G5_TYPE_V0_POINT(points[std::size_t(k)], it.KB);
    if (v0 == V0_EFFORTS) return false;
    lues = lues || Q::QOR_G5_POINT_GARDE_EFFORTS_DEPLA(points[std::size_t(k)], it.KB);
  }
  return lues;
}

// Before any execution: every active foundation bar with a threshold must
// keep its displacements (above), or the run is refused, naming the bars.
int SECTIONS_DEPLACEMENTS(Iteration& it) {
  Q::QRN_PTS_BAR_ACTUALISER(it.KB, it.WB);
  std::vector<std::int32_t> barres;
  std::vector<int> points;
  for (std::int32_t n = 1; n <= it.nbar; ++n) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(n)) continue;
    int ier = 0;
    const bool seuil = M::MAJ_BARRE_A_SEUIL(it.type_pb, n, it.WB, it.KB, ier);
    if (ier == Q::CAR_SANS_CARAS || ier == Q::CAR_HORS_BORNES) continue;
    if (ier != 0) return ier;
    if (seuil && !DEPLACEMENTS_ETUDIES(it, n, points)) barres.push_back(std::abs(PRS_MOD::PRS_NUM_EXT_BAR(n)));
  }
  if (barres.empty()) return RNL_RES_OK;
  QORERR_MOD::QORERR_SIGNALER(MSG_SANS_DEPLA, 0, 0, QORERR_MOD::QORERR_LISTE_NUMEROS_COUPEE(barres));
  return RNL_RES_SANS_DEPLA;
}

// The fixed point: update, execute, until an update converges or the limit
// is passed. A failed execution stops it: the next update would otherwise
// work on the results of the execution before.
int ITERER(Iteration& it, std::string& titre, bool& converge) {
  long dernier = SECONDES();
  for (int compte = 1;; ++compte) {
    const std::string ligne = " ------ iteration :" + std::to_string(compte);
    const long maintenant = SECONDES();
    if (compte % PROGRES_PERIODE == 1 || maintenant - dernier > PROGRES_SECONDES) {
      CONSOLE(ligne);
      dernier = maintenant;
    }
    FICHIER_ERREUR(ligne);
    int ier = 0;
    M::MAJ_CARA_SECANTE(it.numero, it.type, it.cara0, it.depla, it.depla0, it.plastic, it.plastic2, it.pressn, it.WB,
                        it.KB, converge, ier);
    if (ier != 0) return ier;
    EXECUTER(it, false, titre, ier);
    if (ier != 0) {
      QORERR_MOD::QORERR_SIGNALER(MSG_REEXECUTION, it.numero, ier);
      return RNL_RES_REEXECUTION;
    }
    if (compte > NB_ITERATIONS_MAX)
      return MESSAGE(MSG_ITERATION, NB_ITERATIONS_MAX, CODE_ITERATIONS, RNL_RES_ITERATIONS);
    if (converge) return RNL_RES_OK;
  }
}

int STOCKER_ETAT(const Iteration& it) {
  namespace P = RNL_DEF_PLASTIC_MOD;
  P::RNL_DEF_PLASTIC_STR r;
  P::RNL_DEF_PLASTIC_VIDER(r);
  P::RNL_FIXER_PARAM(r, it.ndl, it.nbar);
  P::RNL_FIXER_TAB_DEF_PL(r, it.plastic2);
  P::RNL_FIXER_TAB_DEF_FN(r, it.depla);
  P::RNL_FIXER_TAB_PRESSN(r, it.pressn);
  int ier = 0;
  P::RNL_ECRIRE_EN_BD(r, it.numero, ier);
  return ier;
}

// The stored results of a case whose iteration did not converge are its
// last execution's: their title takes the mention that the listings and
// drawings show. Status 0 or that of the store.
int MARQUER_NON_CONVERGE(const Iteration& it) {
  namespace R = QOR_RESU_RESULTATS;
  R::RESU_STR r;
  int ier = 0;
  R::RESU_LIRE_BD(it.type, it.numero, r, ier);
  if (ier == 0 && !R::RESU_NON_CONVERGE(r)) {
    std::string t(R::RESU_MENTION_NON_CONVERGE);
    t += R::RESU_SEPARATEUR_MENTION;
    t.append(r.TITRE_GENERAL.begin(), r.TITRE_GENERAL.end());
    R::RESU_FIXER_TITRE(t, r);
    R::RESU_ECRIRE_BD(it.type, it.numero, r, ier);
  }
  R::RESU_VIDER(r);
  return ier;
}

void RAPPORT(const Iteration& it, bool converge) {
  if (!QOR_AFFICHAGE_MOD::QOR_AFFICHAGE_CONSOLE()) return;
  const std::string ligne = converge ? " -------- Convergence OK charge ressort non lineaire " + std::to_string(it.numero)
                                     : " -------- Convergence KO charge ressort non lineaire ! " + std::to_string(it.numero);
  for (const std::string& l : {std::string(), ligne, std::string()}) {
    CONSOLE(l);
    FICHIER_ERREUR(l);
  }
}

}  // namespace

int QOR_TYPE_RESULTAT_RESSORT_NL(bool phasage) {
  return phasage ? QOR_RESU_RESULTATS::RES_PHASAGE : QOR_RESU_RESULTATS::RES_RESSORTS;
}

void QOR_RESOL_CHARGE_RESSORT_NL(std::int32_t numero, bool phasage, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                 VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, std::string& titre,
                                 int& ier) {
  Iteration it;
  it.numero = numero;
  it.phasage = phasage;
  it.type = QOR_TYPE_RESULTAT_RESSORT_NL(phasage);
  it.CAR = &CAR;
  it.VA = VA, it.KA = KA, it.WB = WB, it.VB = VB, it.KB = KB;
  int max_noeuds = 0, max_barres = 0, max_appuis = 0;
  Q::QRN_DEF_STRUCTURE(0, it.type_pb, max_noeuds, max_barres, max_appuis, WB, KB, ier);
  if (ier != 0) return;
  it.ndl = it.type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3;
  it.nbar = max_barres;
  it.cara0.dimensionner(it.nbar, 4);
  for (Table* t : {&it.depla, &it.depla0, &it.plastic, &it.plastic2, &it.pressn}) t->dimensionner(it.ndl, it.nbar);

  // Each execution's equilibrium is checked; only the last, whose results
  // stay, is said.
  MDL_RESOL_MOD::MDL_BILAN_DERNIER bilan;
  // A case stopped by an error keeps no results: the warning of its last
  // solve (a mechanism's, say) would speak of nothing listed.
  struct Abandon {
    MDL_RESOL_MOD::MDL_BILAN_DERNIER& bilan;
    const int& ier;
    ~Abandon() {
      if (ier != 0 && ier != RNL_RES_ITERATIONS) bilan.oublier();
    }
  } abandon{bilan, ier};
  if ((ier = ETAT_DE_DEPART(it)) != 0) return;
  if ((ier = SECTIONS_DEPLACEMENTS(it)) != 0) return;
  // The structure's copy "+k" is left as the decoding saved it: the run
  // never reads it back, and the next decoding pass resumes from it (a copy
  // changed by the run would be refused as a damaged one).
  EXECUTER(it, true, titre, ier);
  if (ier != 0) return;
  if ((ier = RIGIDITES_INITIALES(it)) != 0) return;
  bool converge = false;
  ier = ITERER(it, titre, converge);
  if (ier != 0 && ier != RNL_RES_ITERATIONS) return;
  if (ier == RNL_RES_ITERATIONS) {
    const int e = MARQUER_NON_CONVERGE(it);
    if (e != 0) return void(ier = e);
  }
  // A phasing that did not converge leaves no state to continue from.
  if (ier == 0 && phasage && (ier = STOCKER_ETAT(it)) != 0) return;
  int e = 0;
  M::MAJ_RAZ_CARA0(it.type_pb, it.cara0, WB, KB, e);
  if (e != 0) return void(ier = e);
  RAPPORT(it, converge);
}

}  // namespace QOR_RESOL_CHARGE_RESSORT_NL_MOD
