// The envelopes of a phasing: their table, switches and updates.
#include "ChgPhasSurch/PHAS_ENV_DANS_PHASAGE.hpp"

#include <cmath>
#include <cstdlib>
#include <new>

#include "BD/BD_ECRITURE_RESULTS_CHARG1_MOD.hpp"
#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace PHAS_ENV_DANS_PHASAGE {

namespace {

enum : int { MSG_ENV = 2024, ENV_NON_DEFINIE = 1, ENV_DEJA_ACTIVE = 2, ENV_DEJA_DESACTIVEE = 3 };
constexpr int TYPE_ENVELOPPE = 6;      // combination type
constexpr int KIND_FIN = 22;           // end of the term list

Enveloppe* ENV_CHERCHER(std::int32_t n) {
  for (std::int32_t k = 0; k < GLB_TAB_ENV.nb; ++k)
    if (std::abs(GLB_TAB_ENV.env[std::size_t(k)].numero) == n) return &GLB_TAB_ENV.env[std::size_t(k)];
  return nullptr;
}

}  // namespace

void PHAS_ENV_INITIALISER() { GLB_TAB_ENV = TableEnveloppes{}; }

void PHAS_ENV_DEFINIR(std::int32_t numero, std::span<const char> titre, std::span<const std::int32_t, 3> pivots,
                      int& ier) {
  ier = ENV_OK;
  const std::int32_t n = std::abs(numero);
  Enveloppe* e = ENV_CHERCHER(n);
  int fin = ENV_OK;
  if (e) {
    fin = ENV_REDEFINI;
  } else if (GLB_TAB_ENV.nb >= NB_MAX_ENV) {
    ier = ENV_PLEIN;
    return;
  } else {
    e = &GLB_TAB_ENV.env[std::size_t(GLB_TAB_ENV.nb++)];
  }
  e->numero = -n;
  e->actif = true;
  std::copy(pivots.begin(), pivots.end(), e->pivots.begin());
  try {
    e->P_TITRE.assign(titre.begin(), titre.end());
  } catch (const std::bad_alloc&) {
    ier = ENV_MEMOIRE;
    return;
  }
  ier = fin;
}

void LOC_GERER_ENVELOPPES(std::int32_t nb, std::span<const double> liste, bool activer) {
  if (nb < 0) {
    for (std::int32_t k = 0; k < GLB_TAB_ENV.nb; ++k) GLB_TAB_ENV.env[std::size_t(k)].actif = activer;
    return;
  }
  for (std::int32_t i = 0; i < nb && std::size_t(i) < liste.size(); ++i) {
    std::int32_t n = 0;
    DEC_MOD::DEC_ENTIER(std::fabs(liste[std::size_t(i)]), n, "enveloppe");
    Enveloppe* e = ENV_CHERCHER(n);
    if (!e) {
      QORERR_MOD::QORERR_SIGNALER(MSG_ENV, n, ENV_NON_DEFINIE);
      continue;
    }
    if (e->actif == activer) QORERR_MOD::QORERR_SIGNALER(MSG_ENV, n, activer ? ENV_DEJA_ACTIVE : ENV_DEJA_DESACTIVEE);
    e->actif = activer;
  }
}
void PHAS_ENV_ACTIVER_ENVELOPPES(std::int32_t nb, std::span<const double> liste) {
  LOC_GERER_ENVELOPPES(nb, liste, true);
}
void PHAS_ENV_DESACTIVER_ENVELOPPES(std::int32_t nb, std::span<const double> liste) {
  LOC_GERER_ENVELOPPES(nb, liste, false);
}

void PHAS_ENV_ECRITURE_PHASAGE(int type, std::int32_t numero, std::span<const char> titre, VUES::VueV WB,
                               VUES::VueK KB, CAR_MOD::TabCar& CAR, bool phasage, int& ier) {
  ier = ENV_OK;
  namespace W = BD_ECRITURE_RESULTS_CHARG1_MOD;
  W::BD_ECRITURE_RESULTS_CHARG_1(type, numero, std::int32_t(titre.size()), titre, WB, WB, KB, CAR, phasage);
  if (W::BD_ECRITURE_STATUT() != W::ECR_OK) {
    ier = ENV_ECRITURE;
    return;
  }
  auto& v = BD_VOISINS_RESULTATS_MOD::VOISINS();
  // Generalised stresses exist only with their owner in the program.
  if (v.QOR_BD_CALCUL_CTRG.installee()) {
    const std::int32_t cas[] = {numero};
    v.QOR_BD_CALCUL_CTRG(type, cas, -1, {}, CAR, WB, KB);
  }
  // Term table: the phase's results, then the envelope's own (or the end).
  std::array<std::int32_t, 11> termes = {type, 6, 1, 1, numero, KIND_FIN, 11, 1, 1, 0, KIND_FIN};
  std::array<double, 2> facteurs = {1.0, 0.0};
  for (std::int32_t k = 0; k < GLB_TAB_ENV.nb; ++k) {
    Enveloppe& e = GLB_TAB_ENV.env[std::size_t(k)];
    if (!e.actif) continue;
    if (e.numero < 0) {
      e.numero = -e.numero;
      termes[5] = KIND_FIN;
    } else {
      termes[5] = QOR_RESU_RESULTATS::RES_ENVELOPPE;
      termes[9] = e.numero;
    }
    int s = 0;
    v.QOR_COMBINAISONS_CHARGE(TYPE_ENVELOPPE, e.numero, e.pivots, termes, facteurs, e.P_TITRE, s);
  }
}

}  // namespace PHAS_ENV_DANS_PHASAGE
