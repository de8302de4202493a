// FB01_FONC_RET_FLUAG_ACI_B3_MOD: the time functions of the ACI B3 concrete
// model (Bazant and Baweja, RILEM recommendation, Mater. Struct. 28, 1995)
// that the ACI B3 shrinkage and creep laws combine. Pure functions: no state,
// no message, no failure. Times in days since casting, humidity in percent.
//
// Arguments: t current age, tp (t') age at loading, t0 age at the end of
// curing (start of drying), tau_sh shrinkage half-time (days), h ambient
// humidity (clamped to 0..100), q2..q5 compliance parameters (1/MPa),
// t_lim the age that stands for an infinite time.
#pragma once

namespace FB01_FONC_RET_FLUAG_ACI_B3_MOD {

// S(t) = tanh(sqrt((t - t0) / tau_sh)); 0 before t0 or for tau_sh <= 1e-10.
double FB01_FCT_SI(double t, double t0, double tau_sh);
// H(t) = 1 - (1 - h/100) S(t).
double FB01_HI(double h, double t, double t0, double tau_sh);
// Cd(t, t') = q5 sqrt(max(0, exp(-8 H(t)) - exp(-8 H(t')))).
double FB01_CD(double q5, double h, double t, double tp, double t0, double tau_sh);
// q2 Q(t, t'), Q = Qf (1 + (Qf/Z)^r)^(-1/r), Qf = 1/(0.086 t'^(2/9) +
// 1.21 t'^(4/9)), r = 1.7 t'^0.12 + 8, Z = ln(1 + (t - t')^0.1)/sqrt(t'),
// a duration below 0.01 day taken as 0.01; 0 for t' <= 0.
double FB01_QF2(double q2, double t, double tp);
// q3 ln(1 + (t - t')^0.1), the duration taken up to t_lim; 0 before loading.
double FB01_QF3(double q3, double t, double tp, double t_lim);
// q4 ln(t / t'); 0 before loading or for t' <= 0.
double FB01_QF4(double q4, double t, double tp);
// (q2/sqrt(t') + q3) ln(1 + 0.01^0.1): what the q2 and q3 terms gain in the
// first 0.01 day after loading; 0 for t' <= 0.
double FB01_J_FL(double q2, double q3, double tp);
// Z(t, t') = ln(1 + (t - t')^0.1)/sqrt(t'); 0 before loading or t' <= 0.
double FB01_ZF(double t, double tp);

}  // namespace FB01_FONC_RET_FLUAG_ACI_B3_MOD
