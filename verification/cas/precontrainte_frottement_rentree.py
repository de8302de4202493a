"""Reference of precontrainte_frottement_rentree: a straight cable of 20 m
tensioned at its origin, friction psi per metre (no deviation), then the
anchorage draw-in g: the tension after friction sigma0 e^(-psi x); the
draw-in lowers it over the length l where the reverse friction takes up
Ep g: sigma0 / psi (1 - e^(-psi l))^2 = Ep g, the tension there
sigma0 e^(-psi (2 l - x)) (the profile mirrored about l)."""

import math

S0, PSI, EP, G, L = 1488.0, 0.002, 190000.0, 0.006, 20.0


def references():
    l = -math.log(1 - math.sqrt(EP * G * PSI / S0)) / PSI
    assert l < L

    def sigma(x):
        return S0 * math.exp(-PSI * (2 * l - x)) if x < l else S0 * math.exp(-PSI * x)

    return {"L_RENTREE": l, "S0_APRES": sigma(0.0), "S10": sigma(10.0), "S20": sigma(20.0),
            "N10": sigma(10.0) * 0.0018 * 2}


if __name__ == "__main__":
    print(references())
