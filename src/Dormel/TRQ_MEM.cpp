// TRQ_MEM: sizing of the engine's holders with code 10 on exhaustion.
#include "Dormel/TRQ_MEM.hpp"

#include "Dormel/TRQ_ERR_ERREURS.hpp"

namespace TRQ_MEM {

namespace {

// Countdown of MEM_INJECTER_ECHEC: the request that brings it to 0 fails
// (the calling thread's: a test injects on the thread that computes).
thread_local int GLB_ECHEC_DANS = 0;

template <class H>
void MEM_ALLOUER_1(H& TAB, int n) {
  if (!MEM_OBTENIR([&] { TAB.DIMENSIONNER(n); })) TAB.LIBERER();
}

}  // namespace

bool MEM_ECHEC_INJECTE() {
  if (GLB_ECHEC_DANS <= 0) return false;
  return --GLB_ECHEC_DANS == 0;
}

void MEM_SIGNALER_ECHEC() { TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(TRQ_ERR_ERREURS::ERR_ALLOCATION); }

void MEM_INJECTER_ECHEC(int RANG) { GLB_ECHEC_DANS = RANG > 0 ? RANG : 0; }

void MEM_ALLOUER_I1(TabI1& TAB, int n) { MEM_ALLOUER_1(TAB, n); }
void MEM_ALLOUER_R1(TabR1& TAB, int n) { MEM_ALLOUER_1(TAB, n); }
void MEM_ALLOUER_REEL_EXT(TabReelExt& TAB, int n) { MEM_ALLOUER_1(TAB, n); }
void MEM_ALLOUER_ENTIER_EXT(TabEntierExt& TAB, int n) { MEM_ALLOUER_1(TAB, n); }

void MEM_ALLOUER_R2(TabR2& TAB, int m, int n) {
  if (!MEM_OBTENIR([&] { TAB.DIMENSIONNER(m, n); })) TAB.LIBERER();
}
void MEM_ALLOUER_R1_A_ECRIRE(TabR1& TAB, int n) {
  if (!MEM_OBTENIR([&] { TAB.DIMENSIONNER_A_ECRIRE(n); })) TAB.LIBERER();
}
void MEM_ALLOUER_R2_A_ECRIRE(TabR2& TAB, int m, int n) {
  if (!MEM_OBTENIR([&] { TAB.DIMENSIONNER_A_ECRIRE(m, n); })) TAB.LIBERER();
}

void MEM_VIDER_REEL_STR(TRQ_T_REEL_STR& R) { R = TRQ_T_REEL_STR{}; }
void MEM_VIDER_ENTIER_STR(TRQ_T_ENTIER_STR& E) { E = TRQ_T_ENTIER_STR{}; }

}  // namespace TRQ_MEM
