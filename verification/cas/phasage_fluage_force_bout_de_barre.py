"""Reference of phasage_fluage_force_bout_de_barre: a tie of C30/37 concrete
under a constant compression, put in service at 14 days and followed to
5014 days, by EN 1992-1-1.

Elastic shortening at loading: sigma / Ecm(t0), Ecm(t) = (fcm(t)/fcm)^0.3 Ecm
(3.1.2(3)), fcm(t) = exp(s (1 - sqrt(28/t))) fcm, s = 0.25 (cement N),
Ecm = 22 (fcm/10)^0.3 GPa, fcm = fck + 8.
Creep (3.1.4(3) and annex B): eps_cc = phi(t, t0) sigma / (1.05 Ecm), with
phi = phi_RH beta(fcm) beta(t0) beta_c(t, t0), fcm > 35 MPa:
phi_RH = (1 + (1 - RH/100) / (0.1 h0^(1/3)) a1) a2, beta(fcm) = 16.8/sqrt(fcm),
beta(t0) = 1/(0.1 + t0^0.2), beta_c = ((t - t0)/(beta_H + t - t0))^0.3,
beta_H = min(1500 a3, 1.5 (1 + (0.012 RH)^18) h0 + 250 a3),
a1, a2, a3 = (35/fcm)^0.7, 0.2, 0.5. The stress being constant (the tie is
statically determinate), the creep is phi sigma / (1.05 Ecm) whatever the
steps."""

import math

FCK, RH, H0, T0, DUREE = 30.0, 60.0, 250.0, 14.0, 5000.0
SIGMA = 3000.0 / 0.5  # kN/m2
LONGUEUR = 8.0


def references():
    fcm = FCK + 8
    ecm = 22e6 * (fcm / 10) ** 0.3  # kN/m2
    ecm_t0 = (math.exp(0.25 * (1 - math.sqrt(28 / T0)))) ** 0.3 * ecm
    a1, a2, a3 = ((35 / fcm) ** e for e in (0.7, 0.2, 0.5))
    phi_rh = (1 + (1 - RH / 100) / (0.1 * H0 ** (1 / 3)) * a1) * a2
    beta_h = min(1500 * a3, 1.5 * (1 + (0.012 * RH) ** 18) * H0 + 250 * a3)
    phi = phi_rh * 16.8 / math.sqrt(fcm) / (0.1 + T0 ** 0.2) * (DUREE / (beta_h + DUREE)) ** 0.3
    return {"PHI": phi, "DX_ELASTIQUE": -LONGUEUR * SIGMA / ecm_t0,
            "DX_FLUAGE": -LONGUEUR * phi * SIGMA / (1.05 * ecm),
            "DX4_FLUAGE": -0.75 * LONGUEUR * phi * SIGMA / (1.05 * ecm)}


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
