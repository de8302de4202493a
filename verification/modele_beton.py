"""EN 1992-1-1 laws of concrete for the references of the phasing cases:
the shrinkage of 3.1.4(6) and annex B.2 (drying from the age 0, the
notional size h0 in mm, kh of table 3.3), the creep coefficient of
annex B.1, the modulus at an age of 3.1.2(3)."""

import math

CIMENTS = {"N": (4, 0.12, 0.25), "S": (3, 0.13, 0.38), "R": (6, 0.11, 0.20)}
KH = [(100, 1.0), (200, 0.85), (300, 0.75), (500, 0.70)]


def kh(h0):
    """Table 3.3 (linear between its rows)."""
    if h0 <= KH[0][0]:
        return KH[0][1]
    for (a, ka), (b, kb) in zip(KH, KH[1:]):
        if h0 <= b:
            return ka + (kb - ka) * (h0 - a) / (b - a)
    return KH[-1][1]


def retrait(fck, rh, h0, age, ciment="N"):
    """Total shrinkage strain (positive: shortening) at an age, drying from
    the age 0."""
    ads1, ads2, _ = CIMENTS[ciment]
    fcm = fck + 8
    beta_rh = 1.55 * (1 - (rh / 100) ** 3)
    ecd0 = 0.85 * (220 + 110 * ads1) * math.exp(-ads2 * fcm / 10) * 1e-6 * beta_rh
    beta_ds = age / (age + 0.04 * math.sqrt(h0 ** 3))
    eca = 2.5 * (fck - 10) * 1e-6 * (1 - math.exp(-0.2 * math.sqrt(age)))
    return beta_ds * kh(h0) * ecd0 + eca


def module(fck, age=28.0, ciment="N"):
    """Ecm(t) in kN/m2."""
    s = CIMENTS[ciment][2]
    fcm = fck + 8
    return (math.exp(s * (1 - math.sqrt(28 / age)))) ** 0.3 * 22e6 * (fcm / 10) ** 0.3
