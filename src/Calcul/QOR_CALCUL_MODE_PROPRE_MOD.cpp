// QOR_CALCUL_MODE_PROPRE_MOD: the eigenmode run (see the header).
#include "Calcul/QOR_CALCUL_MODE_PROPRE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "Calcul/QOR_VERIF_ETUDE_DEPLA_BARRE_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/MPP_PARAM_MODE_MOD.hpp"
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Dynamique/QOR_D2_ECRIT_MODE_BD_MOD.hpp"
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_CHRONO_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace QOR_CALCUL_MODE_PROPRE_MOD {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
namespace D1 = QOR_D1_RESOL;

namespace {

constexpr int STRUCTURE_POUR_CALCUL = 19;  // reading mode of "+k" for a run
// The mode count of a run: more modes asked than there are massed degrees
// of freedom (1); stored modes of another structure, computed again (2).
constexpr int MSG_NB_MODES = 1150;

void MP_BANDEAU(const char* ligne) { QORERR_MOD::QORERR_ECRIRE_CANAUX(ligne); }

// Message 3013/1 with the failing step's status, then the driver's status 1;
// a work memory too small for the matrices is said as such, with the line
// of qor.par that sets it (3013/11).
void MP_SIGNALER_ECHEC(int statut, int& ier) {
  QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, statut == QOR_CODES_NOYAU::NOY_MEMOIRE ? 11 : 1, statut);
  ier = MP_ECHEC;
}

// A structure without any active support: said once (3013/13), the run failed.
void MP_SIGNALER_SANS_APPUI(int& ier) {
  QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, QOR_D1_RESOL::D1_SANS_APPUI, 0);
  ier = MP_ECHEC;
}

// The solver's warning as its message 3013: a small pivot of K (3/2), a mode
// that did not normalise (2, the mode), the iteration count run out (0/2),
// fewer modes than asked when the subspace lost vectors (4, the count kept).
// Warnings only: the modes found are stored.
void MP_SIGNALER_AVERTISSEMENT(const D1::Modes& modes) {
  switch (modes.avertissement) {
    case D1::D1_INSTABLE:
      QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 3, 2);
      break;
    case D1::D1_NON_CONVERGENCE:
      if (modes.mode_avertissement > 0)
        QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 2, modes.mode_avertissement);
      else
        QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 0, 2);
      break;
    case D1::D1_MODES_REDUITS:
      QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 4, modes.mode_avertissement);
      break;
    default:
      break;
  }
}

// The number of modes to keep: the massed degrees of freedom (at most the
// equations), capped by the stored maximum (the parameter file's when no
// table is stored) and by the request. 0 when none can be computed, -1 when
// more modes are asked than the structure has massed degrees of freedom
// (refused with message 1150/1: such modes do not exist).
int MP_NB_MODES(const D1::Operateurs& op, T::TABMODS_STR& table) {
  int possibles = std::min(op.ndof, op.nb_masse_non_nul);
  possibles = std::max(possibles, 0);
  if (MPP_PARAM_MODE_MOD::MPP_NB_MODE < 0) MPP_PARAM_MODE_MOD::MPP_NB_MODE = 0;
  bool existe = false;
  int e = 0;
  T::MOD_TABMODS_LIRE_EN_BD(table, existe, e);
  const int maximum = existe ? T::MOD_TABMODS_NB_MODE_MAX(table) : QOR_PARAMETRES_MOD::NB_MAX_MODES;
  if (!existe) T::MOD_TABMODS_FIXER_NB_MODE_MAX(table, maximum);
  const int demande = MPP_PARAM_MODE_MOD::MPP_NB_MODE;
  if (demande > possibles) {
    QORERR_MOD::QORERR_SIGNALER(MSG_NB_MODES, 1, possibles);
    return -1;
  }
  int nb = std::min(possibles, maximum);
  if (demande > 0) nb = std::min(nb, demande);
  return std::max(nb, 0);
}

// Starting vectors from the stored table (one NDOF column per mode), when it
// was computed on a structure of the same node count, degrees of freedom and
// total mass: a run on the same structure starts from the modes of the one
// before and converges in a few iterations; empty otherwise (message 1150/2
// when shapes were there).
std::vector<double> MP_DEPART(const T::TABMODS_STR& ancienne, const D1::Operateurs& op) {
  std::vector<double> depart;
  const int nb = T::MOD_TABMODS_NB_MODE(ancienne);
  if (nb == 0) return depart;
  const double mtot = D1::LOC_MASSE_MODALE_TOTALE(op, 0);
  bool meme = std::abs(ancienne.MASSE_TOT - mtot) <= 1e-9 * std::max(std::abs(mtot), 1.0);
  for (const T::MODE_STR& m : ancienne.MODES)
    meme = meme && m.TAB_DEPLA_N &&
           VP_RESULTATS_PROPRES_MOD::VP_FORME_DU_MODELE(*m.TAB_DEPLA_N, MDL_MODELE_MOD::MDL_NB_NOEUD, op.ndl);
  if (!meme) {
    QORERR_MOD::QORERR_SIGNALER(MSG_NB_MODES, 2, 0);
    return depart;
  }
  return VP_RESULTATS_PROPRES_MOD::VP_DEPART(nb, std::size_t(op.ndof), [&](int k, std::span<double> v) {
    T::MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(ancienne, k, v);
  });
}

// Ranks of the modes by decreasing period; equal periods keep the solver's
// order; modes with a period that is not positive come last.
std::vector<std::size_t> MP_ORDRE(const D1::Modes& m) {
  return VP_RESULTATS_PROPRES_MOD::VP_ORDRE(std::size_t(m.nb_mode_calc),
                                            [&](std::size_t i) { return -m.periode[i]; });
}

// A mode whose residual did not meet the test: not listed, nor the modes
// after it, said with its number and residual (3013/14); fewer modes than
// asked said with the count listed (3013/4), unless a cut-off frequency or
// a participation target bounds the run, or the solver said it already.
void MP_SIGNALER_MODES_MANQUANTS(const D1::Modes& modes, int gardes, int demandes, bool borne) {
  if (modes.mode_non_converge > 0)
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, D1::D1_MSG_NON_CONVERGE, modes.mode_non_converge,
                                D1::D1_TEXTE_RESIDU(modes.residu_non_converge));
  if (gardes < demandes && (!borne || modes.mode_non_converge > 0) && modes.avertissement != D1::D1_MODES_REDUITS)
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, D1::D1_MODES_REDUITS, gardes);
}

// The stored masses (SourceMassesStockees::lire_en_bd), read on a thread of
// its own from construction when `fil`, else at the first call of source(),
// which throws again what the reading threw. The thread holds the record
// store from its start to its end (the caller builds K from the kernel's
// stores alone meanwhile); source() joins it and takes the store back.
class MP_LectureMasses {
 public:
  explicit MP_LectureMasses(bool fil) : tache_(fil ? std::function<void()>([this] { lire(); }) : nullptr) {}
  const MP_MASSE_P_MOD::SourceMassesStockees& source() {
    const bool lue = tache_.attendre();
    if (!lue && !lu_) lire();
    return source_;
  }

 private:
  void lire() {
    lu_ = true;
    bool existe = false;
    int e = 0;
    source_.lire_en_bd(existe, e);  // none stored, or not read: no masses
  }
  MP_MASSE_P_MOD::SourceMassesStockees source_;
  bool lu_ = false;
  VLD_COM_MOD::VLD_TACHE_CEDEE tache_;  // last: its thread ends before the masses go
};

// Hands the first p modes in period order to the mode writer.
void MP_ECRIRE(const D1::Modes& m, int p, int ndl, std::size_t ndof, T::TABMODS_STR& table, VUES::VueK KB,
               VUES::VueV WB, int& ier) {
  const std::vector<std::size_t> ordre = MP_ORDRE(m);
  const std::size_t np = std::size_t(p);
  std::vector<double> t(np), alpha(np), mphi(np), alphak(np * std::size_t(ndl)), mphik(np * std::size_t(ndl)),
      mtotk(std::size_t(ndl), 0.0);
  // The shapes in period order: the solver's own when it found them in that
  // order, else a copy taken shape by shape.
  bool dans_l_ordre = true;
  for (std::size_t i = 0; i < np; ++i) dans_l_ordre = dans_l_ordre && ordre[i] == i;
  std::vector<double> copie;
  if (!dans_l_ordre) {
    copie.reserve(ndof * np);
    for (std::size_t i = 0; i < np; ++i) {
      const auto debut = m.phi.begin() + std::ptrdiff_t(ordre[i] * ndof);
      copie.insert(copie.end(), debut, debut + std::ptrdiff_t(ndof));
    }
  }
  const std::span<const double> phi =
      dans_l_ordre ? std::span<const double>(m.phi).first(ndof * np) : std::span<const double>(copie);
  for (std::size_t i = 0; i < np; ++i) {
    const std::size_t j = std::size_t(ordre[i]);
    t[i] = m.periode[j];
    alpha[i] = m.alpha[j];
    mphi[i] = m.mphi[j];
    for (int d = 1; d <= ndl; ++d) {
      alphak[std::size_t(d - 1) * np + i] = m.alphak_de(int(j) + 1, d);
      mphik[std::size_t(d - 1) * np + i] = m.mphi[j];
    }
  }
  for (int d = 1; d <= ndl; ++d) mtotk[std::size_t(d - 1)] = m.mtotk[std::size_t(d - 1)];
  QOR_D2_ECRIT_MODE_BD_MOD::QOR_D2_ECRIT_MODE_BD(p, phi, t, alpha, alphak, mphi, mphik, m.mtot, mtotk, table, KB,
                                                 WB, ier);
}

}  // namespace

// Builds K and KC, then M from the mass store; status 1 after 3013 messages.
// Special bars take part with their springs at their initial stiffness.
void MP_CONSTRUIRE_MATRICES(VUES::VueK KB, VUES::VueV WB, int& ier, bool avec_kc,
                            QOR_DYN_PRODUIT_M_AU_MOD::MassesEntrainees* entrainees) {
  MP_BANDEAU(" -- construction de la matrice de rigidite --");
  int barre = 0;
  const bool speciales = QRN_NOYAU_COMPATIBILITE::QOR_G6NL_EXISTE_SPECIAL(KB, WB);
  // The stored masses read from the base while K is built from the kernel's
  // stores alone (a structure with special bars reads them after).
  MP_LectureMasses masses(!speciales);
  if (speciales) {
    QRN_NOYAU_COMPATIBILITE::QRN_MAT_K_DESALLOUER(KB);
    QRN_NOYAU_COMPATIBILITE::QOR_G6NL_MAT_KN_CONSTRUIRE(PRS_MOD::PRS_LST_NUM_EXT_BAR, ier, barre, KB, WB);
  } else {
    QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_K_CONSTRUIRE(PRS_MOD::PRS_LST_NUM_EXT_BAR, ier, barre, KB, WB);
  }
  if (ier == 0 && avec_kc) QRN_NOYAU_COMPATIBILITE::QOR_G6_MAT_KC_CONSTRUIRE(ier, KB, WB);
  if (ier != 0) return MP_SIGNALER_ECHEC(ier, ier);

  MP_BANDEAU(" -- construction de la matrice de masse --");
  bool ok_masse = false;
  MP_MASSE_P_MOD::MP_CONSTRUIRE_M(masses.source(), ok_masse, barre, ier, KB, WB);
  if (ier == 0 && !ok_masse) {
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 8, 0);
    ier = MP_ECHEC;
  }
  if (ier != 0) return MP_SIGNALER_ECHEC(ier, ier);
  if (entrainees == nullptr) return;
  const int ndl = QRN_NOYAU_COMPATIBILITE::QRN_NB_DDL(KB);
  const std::size_t ndof = std::size_t(ndl) * std::size_t(QRN_NOYAU_COMPATIBILITE::QRN_NB_NOEUDS_MAX(KB));
  *entrainees = QOR_DYN_PRODUIT_M_AU_MOD::DYN_MASSES_ENTRAINEES_MAGASIN(masses.source(), 0, ndl, ndof, KB, WB, ier);
  if (ier != 0) MP_SIGNALER_ECHEC(ier, ier);
}

void QOR_CALCUL_MODE_PROPRE_NOYAU(VUES::VueK KB, VUES::VueV WB, int& ier,
                                  QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  ier = MP_OK;
  // The subspace iteration takes its products by K from the right-hand
  // sides it solves: no copy of K is made for it (31 MB on a 20,000-node
  // deck); the inverse iteration's residuals take theirs from KC.
  const bool inverse = MPP_PARAM_MODE_MOD::MPP_METHODE == MPP_PARAM_MODE_MOD::MPP_INVERSE;
  QOR_DYN_PRODUIT_M_AU_MOD::MassesEntrainees entrainees;
  MP_CONSTRUIRE_MATRICES(KB, WB, ier, inverse, &entrainees);
  if (ier != 0) return;
  MP_BANDEAU(" -- calcul des modes propres --");
  // K's factors kept in the run's context: the spectral run that follows on
  // the same structure builds the same K and takes them instead of
  // factorising it again.
  D1::Operateurs op = D1::QOR_D1_OPERATEURS_NOYAU(KB, WB, false, nullptr, facteurs_k);
  if (!inverse) op.multiplier_kc = nullptr;  // no KC to multiply by
  // The participations and total masses of the mass the ground moves.
  op.masses_influence = std::move(entrainees.mr);
  op.masses_totales = std::move(entrainees.totales);
  T::TABMODS_STR table;
  const int nb_modes = MP_NB_MODES(op, table);
  if (nb_modes < 0) ier = MP_ECHEC;
  if (nb_modes == 0 && std::min(op.ndof, op.nb_masse_non_nul) <= 0) {
    // Masses only on held directions (a space frame's twist without IP, a
    // node's rotations): no mode exists; said, never an empty success.
    QORERR_MOD::QORERR_SIGNALER(QOR_D1_RESOL::D1_MSG_MODES, 10, 0);
    ier = MP_ECHEC;
  }
  if (nb_modes <= 0) return;
  const std::vector<double> depart = MP_DEPART(table, op);
  T::MOD_TABMODS_VIDER(table);

  D1::Parametres par;
  par.freq_coupure = MPP_PARAM_MODE_MOD::MPP_FREQ_COUPURE;
  par.taux_part_cumul = MPP_PARAM_MODE_MOD::MPP_TAUX_PART_CUMUL;
  par.pas_nb_mode = MPP_PARAM_MODE_MOD::MPP_PAS_NB_MODE;
  par.itmax = QOR_PARAMETRES_MOD::MPP_NB_ITER_MAX;
  D1::Modes modes;
  if (inverse)
    D1::QOR_D1_CALCUL_MP_METHODE_INVERSE(op, par, nb_modes + 1, depart, modes, ier);
  else
    D1::QOR_D1_CALCUL_MP_METHODE_SS_ESPACE(op, par, nb_modes, depart, modes, ier);
  // The subspace iteration's work, for --chrono: its iterations and the
  // vectors it solved with K's factors (none counted by the inverse one).
  if (modes.nb_iterations > 0) {
    QOR_CHRONO_MOD::CHRONO_COMPTER("iterations_modes", modes.nb_iterations);
    QOR_CHRONO_MOD::CHRONO_COMPTER("resolutions_modes", modes.nb_resolutions);
  }
  // A failed solve of K: message 3013/1 ("resolution impossible"), never a
  // silent end of the run; on a structure without supports, that alone.
  if (ier != 0 && QOR_PILOTES_MOD::PIL_SANS_APPUI()) return MP_SIGNALER_SANS_APPUI(ier);
  if (ier != 0) return MP_SIGNALER_ECHEC(2, ier);
  MP_SIGNALER_AVERTISSEMENT(modes);

  const int gardes = std::min(modes.nb_mode_calc, nb_modes);
  MP_SIGNALER_MODES_MANQUANTS(modes, gardes, nb_modes, par.freq_coupure >= 0.0 || par.taux_part_cumul > 0.0);
  MP_BANDEAU(" - sauvegarde des resultats en base de donnees -");
  MP_ECRIRE(modes, gardes, op.ndl, std::size_t(op.ndof), table, KB, WB, ier);
  if (ier != 0) return MP_SIGNALER_ECHEC(ier, ier);
  // Bars without displacement study: one warning naming them; the modes
  // stay stored and reading goes on (the run is not a failure).
  int etudes = 0;
  QOR_VERIF_ETUDE_DEPLA_BARRE_MOD::QOR_VERIF_ETUDE_DEPLA_BARRE(KB, WB, etudes);
}

void QOR_CALCUL_MODE_PROPRE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, int& ier,
                            QRN_NOYAU_COMPATIBILITE::FacteursGardes* facteurs_k) {
  namespace P = QOR_PILOTES_MOD;
  (void)WA;  // the same reals as VA
  ier = P::PILOTE_OK;
  P::PIL_BANNIERE("- Execution mode propre  - ", "- Execution mode propre  - ", true);
  if (P::PIL_REFUSER_GRILLE(MP_DEF_MASSE_MODALE::MP_MSG_MASSES, MP_DEF_MASSE_MODALE::MP_GRILLE)) {
    ier = P::PILOTE_ECHEC;
    return;
  }
  P::Cadre c;
  int e = 0;
  if (!P::PIL_PROLOGUE(STRUCTURE_POUR_CALCUL, VA, KA, c, e)) {
    // An active support lifted off: refused before any matrix, without the
    // closing banners.
    ier = P::PILOTE_ECHEC;
    return;
  }
  if (e == 0) P::PIL_SIGNALER_DEUX_SENS(KA, c, false);
  if (e == 0) QOR_CALCUL_MODE_PROPRE_NOYAU(c.KB, c.WB, e, facteurs_k);
  if (e == 0) P::PIL_LIBERER(c);
  P::PIL_BANNIERE("- Execution mode propre terminee - ", "- Execution mode propre terminee  - ", true);
  ier = e == 0 ? P::PIL_STATUT_FIN() : P::PILOTE_ECHEC;
}

}  // namespace QOR_CALCUL_MODE_PROPRE_MOD
