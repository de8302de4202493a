// QOR_CALCUL_SPECTRE_MOD: the response-spectrum run (see the header).
#include "Calcul/QOR_CALCUL_SPECTRE_MOD.hpp"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"
#include "Calcul/QOR_CALCUL_MODE_PROPRE_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP4_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Dynamique/SP4_ECRIT_SPECTRE_BD_MOD.hpp"
#include "Dynamique/SP5_CQC_EFFETS_SPECTRE_MOD.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"

namespace QOR_CALCUL_SPECTRE_MOD {

namespace {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
namespace S = TABSPEC_SPECTRE_BD_MOD;
namespace P = QOR_PILOTES_MOD;

constexpr int STRUCTURE_POUR_CALCUL = 19;  // reading mode of "+k" for a run
// Stages of the run timed by --chrono: each mode's effects, their combination.
constexpr const char* ETAPE_EFFETS = "effets_modaux";
constexpr const char* ETAPE_COMBINAISON = "combinaison_modale";

void SPC_LIGNE(const std::string& ligne) { QORERR_MOD::QORERR_ECRIRE_CANAUX(ligne); }

// The modes' tables of a case written to the base on a thread of their own:
// the node families from the moment the effects' loop hands them over
// (made before the solves, written while the other modes run: neither the
// loop nor the combination touches a record), the other families once every
// mode is made, while the combination reads the same tables. A loop that
// fails after its first mode leaves the node families of the case stored.
// The thread holds the record store from its start until attendre() has
// joined it. Without a thread to be had, the node families wait, and every
// family is written on the caller once the modes are made.
class SPC_Ecrivain {
 public:
  SPC_Ecrivain(const std::vector<S::EffetsSpectre>& effets, std::int32_t numero) : effets_(effets), numero_(numero) {}
  ~SPC_Ecrivain() {
    modes_faits(false);
    tache_.reset();  // joined, the store taken back
  }
  SPC_Ecrivain(const SPC_Ecrivain&) = delete;
  SPC_Ecrivain& operator=(const SPC_Ecrivain&) = delete;

  // The node families are made: their writing starts (once).
  void noeuds_faits() {
    if (!tache_) demarrer(true, FILS_MOD::FILS_TACHE::Repli::AUCUN);
  }
  // Every mode made (ok) or the loop stopped: the other families follow
  // (all of them when the node families were not handed over) or nothing.
  void modes_faits(bool ok) {
    {
      const std::lock_guard<std::mutex> verrou(mutex_);
      if (etat_ != EN_COURS) return;
      etat_ = ok ? MODES_FAITS : ARRET;
    }
    condition_.notify_one();
    if (ok && !tache_) demarrer(false, FILS_MOD::FILS_TACHE::Repli::APPELANT);
  }
  // The writes' status once they have ended, the store taken back; what
  // the thread threw is thrown again here.
  int attendre() {
    if (tache_) tache_->attendre();
    if (echec_) std::rethrow_exception(std::exchange(echec_, nullptr));
    return ier_;
  }

 private:
  enum Etat { EN_COURS, MODES_FAITS, ARRET };
  void demarrer(bool noeuds_d_abord, FILS_MOD::FILS_TACHE::Repli repli) {
    tache_.emplace([this, noeuds_d_abord] { executer(noeuds_d_abord); }, repli);
    if (!tache_->lancee()) tache_.reset();
  }
  void executer(bool noeuds_d_abord) {
    namespace SP4 = SP4_ECRIT_SPECTRE_BD_MOD;
    try {
      if (!noeuds_d_abord) return SP4::SP4_ECRIRE_EFFETS_BD(effets_, numero_, ier_);
      SP4::SP4_ECRIRE_EFFETS_BD(effets_, numero_, ier_, SP4::SP4_NOEUDS_PREMIERE, SP4::SP4_NOEUDS_DERNIERE);
      std::unique_lock<std::mutex> verrou(mutex_);
      condition_.wait(verrou, [this] { return etat_ != EN_COURS; });
      if (ier_ != 0 || etat_ != MODES_FAITS) return;
      verrou.unlock();
      SP4::SP4_ECRIRE_EFFETS_BD(effets_, numero_, ier_, 1, SP4::SP4_NOEUDS_PREMIERE - 1);
    } catch (...) {
      echec_ = std::current_exception();
    }
  }
  const std::vector<S::EffetsSpectre>& effets_;
  const std::int32_t numero_;
  std::mutex mutex_;
  std::condition_variable condition_;
  Etat etat_ = EN_COURS;
  int ier_ = 0;
  std::exception_ptr echec_;
  std::optional<VLD_COM_MOD::VLD_TACHE_CEDEE> tache_;  // holds the store while it runs
};

// The cases of the run: EXECUTE's numbers (truncated toward zero), else
// every stored spectral case.
std::vector<std::int32_t> SPC_CAS(VUES::VueV VA, int& ier) {
  if (DEC_MOD::DEC_ETAT_LECTEUR.nb_liste > 0) return P::PIL_LISTE_EXPLICITE(VA, "spectre");
  std::vector<std::int32_t> cas;
  std::int32_t nb = 0;
  SP2_SPECTRE_COMB_MOD::SP2_RECHERCHE_EN_BD(0, nb, cas, ier);
  if (ier == 0 && nb > 0) SP2_SPECTRE_COMB_MOD::SP2_RECHERCHE_EN_BD(nb, nb, cas, ier);
  return cas;
}

// The modes a definition given mode by mode leaves at the ratio of every
// mode while that is 0, said at the first case that uses the ratios.
struct SPC_SansTaux {
  std::int32_t definition = 0;
  std::vector<int> modes;
  void dire() {
    if (modes.empty()) return;
    std::string liste;
    for (std::size_t k = 0; k < modes.size();) {
      std::size_t f = k;
      while (f + 1 < modes.size() && modes[f + 1] == modes[f] + 1) ++f;
      liste += (liste.empty() ? "" : ", ") + std::to_string(modes[k]) +
               (f > k ? " a " + std::to_string(modes[f]) : std::string());
      k = f + 1;
    }
    QORERR_MOD::QORERR_SIGNALER(MP2_AMORTISSEMENT_MOD::MP2_MSG_AMORTISSEMENT, 6, definition, liste);
    modes.clear();
  }
};

// One spectral case: its record, its spectrum, the modes' effects, their
// combination. false when the case is passed over (said by a message).
// mode_hors_domaine: the first mode whose damping ratio is outside 0 to 1
// (0: none).
bool SPC_UN_CAS(std::int32_t numero, const T::TABMODS_STR& modes, const std::vector<double>& V_T,
                const std::vector<double>& ksi, bool amorti, int mode_hors_domaine, SPC_SansTaux& sans_taux,
                VUES::VueK KB, VUES::VueV WB, int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  SP2_SPECTRE_COMB_MOD::SP2_SPECTRE_COMB_STR c;
  bool existe = false;
  SP2_SPECTRE_COMB_MOD::SP2_SPECTRE_LIRE_EN_BD(c, numero, existe, ier);
  if (ier != 0) return false;
  SP1_SPECTRE_MOD::SPECTRE_STR spectre;
  bool trouve = false;
  if (existe) SP1_SPECTRE_MOD::SP1_SPECTRE_LIRE_EN_BD(spectre, c.NUM_SPECTRE, trouve, ier);
  if (ier != 0) return false;
  if (!existe) {
    // A case not stored: named and passed over.
    QORERR_MOD::QORERR_SIGNALER(QOR_RESU_RESULTATS::RESU_MSG_NON_STOCKE, QOR_RESU_RESULTATS::RES_SPECTRE, numero);
    return false;
  }
  if (!trouve) {
    // Its spectrum not stored: the case cannot run, counted as an error.
    QORERR_MOD::QORERR_SIGNALER(SP1_SPECTRE_MOD::SP1_MSG_SPECTRE, 9, numero, FMT_FORTRAN_MOD::FMT_I(c.NUM_SPECTRE, 0));
    ier = SPC_ECHEC;
    return false;
  }
  const bool besoin_amortissement = c.TYPE_COMB == SP2_SPECTRE_COMB_MOD::SP2_CQC || spectre.OK_EN;
  if (!amorti && besoin_amortissement) {
    // The case needs the modes' damping: message 1204, the case fails.
    QORERR_MOD::QORERR_SIGNALER(MP2_AMORTISSEMENT_MOD::MP2_MSG_AMORTISSEMENT, 1, 0);
    ier = SPC_ECHEC;
    return false;
  }
  if (mode_hors_domaine > 0 && besoin_amortissement) {
    // A ratio below 0 or of critical damping or more has no spectral
    // meaning (the correction and the correlations assume 0 <= ksi < 1).
    QORERR_MOD::QORERR_SIGNALER(MP2_AMORTISSEMENT_MOD::MP2_MSG_AMORTISSEMENT, 5, mode_hors_domaine);
    ier = SPC_ECHEC;
    return false;
  }
  if (besoin_amortissement) sans_taux.dire();
  SPC_LIGNE(" - reponse spectrale " + std::to_string(numero) + "  - calcul effet par mode");
  // The modes' tables go to the base on a thread of their own (SPC_Ecrivain)
  // while the later modes are run and the combination reads the same
  // tables: the writes (a 20,000-node deck's 20 modes, 230 MB) take no time
  // of their own. What is said comes after both, in the order of a run one
  // after the other.
  std::vector<S::EffetsSpectre> effets;
  SPC_Ecrivain ecrivain(effets, numero);
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_EFFETS);
    SP4_ECRIT_SPECTRE_BD_MOD::SP4_ECRIT_SPECTRE_BD(spectre, numero, modes, c.COEF_DIR, ksi, effets, KB, WB, ier,
                                                   false, [&] { ecrivain.noeuds_faits(); }, facteurs_k);
  }
  if (ier != 0) {
    ecrivain.modes_faits(false);
    ecrivain.attendre();
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 1, ier);
    return false;
  }
  SP5_CQC_EFFETS_SPECTRE_MOD::Combinaison comb;
  int ier_ecriture = 0;
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_COMBINAISON);
    ecrivain.modes_faits(true);
    const SP5_CQC_EFFETS_SPECTRE_MOD::Noyau noyau{KB, WB};
    SP5_CQC_EFFETS_SPECTRE_MOD::SP5_CQC_EFFETS_SPECTRE(numero, effets, V_T, ksi, c.TYPE_COMB, comb, ier, &noyau,
                                                       false);
    ier_ecriture = ecrivain.attendre();
  }
  if (ier_ecriture != 0) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 1, ier_ecriture);
    return false;
  }
  SPC_LIGNE(" - reponse spectrale " + std::to_string(numero) + "  - combinaison modes");
  {
    QOR_CHRONO_MOD::Etape chrono(ETAPE_COMBINAISON);
    if (ier == 0) SP5_CQC_EFFETS_SPECTRE_MOD::SP5_ECRIRE_COMBINAISON_BD(comb, numero, ier);
  }
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 1, ier);
    return false;
  }
  // The case's results record (kind 12): combinations, envelopes, the
  // extraction and the generalised stresses read it like any other case.
  namespace W = BD_ECRITURE_RESULTS_CHARG1_MOD;
  W::BD_ECRITURE_RESULTS_CHARG_1(QOR_RESU_RESULTATS::RES_SPECTRE, numero, 0, {}, WB, WB, KB, CAR_MOD::CAR);
  if (W::BD_ECRITURE_STATUT() != W::ECR_OK) {  // said by the writer
    ier = SPC_ECHEC;
    return false;
  }
  return true;
}

}  // namespace

void QOR_CALCUL_SPECTRE_NOYAU(VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste, VUES::VueK KB, VUES::VueV WB,
                              int& ier, QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  (void)KA, (void)zone_liste;
  ier = SPC_OK;
  std::vector<std::int32_t> cas = SPC_CAS(VA, ier);
  if (ier != 0) return void(ier = SPC_ECHEC);
  // K and M: the static solves and the inertia loads take nothing of KC.
  QOR_CALCUL_MODE_PROPRE_MOD::MP_CONSTRUIRE_MATRICES(KB, WB, ier, false);
  if (ier != 0) return;
  T::TABMODS_STR modes;
  bool existe = false;
  T::MOD_TABMODS_LIRE_EN_BD(modes, existe, ier);
  if (ier != 0) return void(ier = SPC_ECHEC);
  if (!existe || T::MOD_TABMODS_NB_MODE(modes) <= 0) {
    // No modes to combine: said, never an empty success; on a structure
    // without supports, that is why.
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, QOR_PILOTES_MOD::PIL_SANS_APPUI() ? QOR_D1_RESOL::D1_SANS_APPUI : 10, 0);
    return void(ier = SPC_ECHEC);
  }
  // The energy-method ratios from the stored modes, before they are read.
  MP4_AMORT_NRJ_MOD::MajAmortissement maj;
  MP4_AMORT_NRJ_MOD::MP4_MAJ_AMORTISSEMENT(KB, WB, maj, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(SP1_SPECTRE_MOD::SP1_MSG_SPECTRE, 6, 0);
    return void(ier = SPC_ECHEC);
  }
  std::vector<double> V_T, ksi;
  for (const T::MODE_STR& m : modes.MODES) V_T.push_back(m.PERIODE);
  V_T.resize(std::size_t(T::MOD_TABMODS_NB_MODE(modes)));
  // Without damping in force the ratios are 0: only the cases that need
  // them (CQC, an EN spectrum's correction) fail.
  SPC_SansTaux sans_taux;
  SP4_ECRIT_SPECTRE_BD_MOD::SP4_KSI_MODES(modes, KB, ksi, ier, &sans_taux.modes, &sans_taux.definition);
  const bool amorti = ier == 0;
  if (ier != 0 && ier != SP4_ECRIT_SPECTRE_BD_MOD::SP4_SANS_AMORTISSEMENT) return void(ier = SPC_ECHEC);
  ier = 0;
  ksi.resize(V_T.size(), 0.0);
  int mode_hors_domaine = 0;
  for (std::size_t i = 0; i < ksi.size() && mode_hors_domaine == 0; ++i)
    if (!(ksi[i] >= 0.0 && ksi[i] < 1.0)) mode_hors_domaine = int(i + 1);
  SPC_LIGNE(" -- calcul effets des spectres --");
  std::vector<std::int32_t> calcules;
  bool echec = false;
  for (std::int32_t n : cas) {
    if (P::PIL_INTERROMPRE(n)) break;
    int e = 0;
    if (SPC_UN_CAS(n, modes, V_T, ksi, amorti, mode_hors_domaine, sans_taux, KB, WB, e, facteurs_k)) calcules.push_back(n);
    echec = echec || e != 0;
  }
  // The study points of this run's bars, for the listings and the drawing.
  S::SPEC_RESU_STR points;
  int e = 0;
  SP4_ECRIT_SPECTRE_BD_MOD::SP4_ECRIT_RESU_TAB_XS_BD(points, KB, WB, e);
  if (e != 0) echec = true;
  S::SPEC_TABSPEC_AJOUTER_CAS(calcules, e, &points);
  if (e != 0 || echec) ier = SPC_ECHEC;
}

void QOR_CALCUL_SPECTRE(VUES::VueV VA, VUES::VueK KA, std::int32_t zone_liste, int& ier,
                        QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  ier = P::PILOTE_OK;
  P::PIL_BANNIERE("- Execution spectre dynamique - ", "- Execution spectre dynamique  - ", true);
  if (P::PIL_REFUSER_GRILLE(SP1_SPECTRE_MOD::SP1_MSG_SPECTRE, 5)) {
    ier = P::PILOTE_ECHEC;
    return;
  }
  P::Cadre c;
  int e = 0;
  if (!P::PIL_PROLOGUE(STRUCTURE_POUR_CALCUL, VA, KA, c, e)) {  // a support lifted off (said)
    ier = P::PILOTE_ECHEC;
    return;
  }
  if (e == 0) P::PIL_SIGNALER_DEUX_SENS(KA, c, false);
  if (e == 0) QOR_CALCUL_SPECTRE_NOYAU(VA, KA, zone_liste, c.KB, c.WB, e, facteurs_k);
  if (e == 0) P::PIL_LIBERER(c);
  P::PIL_BANNIERE("- Execution spectre dynamique terminee - ", "- Execution spectre dynamique terminee  - ", true);
  ier = e == 0 ? P::PIL_STATUT_FIN() : P::PILOTE_ECHEC;
}

}  // namespace QOR_CALCUL_SPECTRE_MOD
