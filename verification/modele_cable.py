"""A parabolic cable of sag f on a simply supported span L, its tension P
constant along it (no friction), anchored at the centroid at both ends:
the bending moment of the beam is the horizontal component of the tension
times the cable's offset, H(x) e(x) = P cos(theta(x)) e(x), and the
deflection at mid-span its integral against the unit moment min(x, L-x)/2
(Simpson, exact to 1e-12 here)."""

import math


def fleche_milieu(P, f, L, EI, n=4000):
    def m(x):
        e = 4 * f * x * (L - x) / L ** 2
        theta = math.atan(4 * f * (L - 2 * x) / L ** 2)
        return P * math.cos(theta) * e * min(x, L - x) / 2

    h = L / n
    s = m(0) + m(L) + sum((4 if k % 2 else 2) * m(k * h) for k in range(1, n))
    return s * h / 3 / EI


def moment(P, f, L, x):
    e = 4 * f * x * (L - x) / L ** 2
    return P * math.cos(math.atan(4 * f * (L - 2 * x) / L ** 2)) * e
