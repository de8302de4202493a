"""References of precontrainte_continue_appui_tourne (modele_cable).

Beam A by the force method, the middle reaction the redundant. On its end
supports alone, the fixed one and the sliding one turned by b = 30 degrees,
the cable's forces are self-balanced: the beam cambers by d at its middle
(the integral of H e against the unit moment min(x, 2L - x)/2, H = P cos
theta, Simpson) and shortens freely by u = integral of H / EA; its turned
end, held across its turned axis, goes down by u tan b with it, the middle
by half of that. A unit force up at the middle: the bending deflection
(2L)^3 / 48 EI, and the end supports' pull tan b / 2 along the beam, which
stretches it by tan b / 2 x 2L / EA, raising the middle by half of tan b
times that. X, the force the middle support pulls down with, cancels the
sum. Beam B, released over its middle support: the camber of a simply
supported span."""

import math

from modele_cable import fleche_milieu, moment

P, F, L = 2 * 0.0015 * 1400, 0.4, 20.0
E, A, I = 36000.0, 6.0, 4.0
TB = math.tan(math.radians(30.0))


def simpson(f, a, b, n=4000):
    h = (b - a) / n
    return (f(a) + f(b) + sum((4 if k % 2 else 2) * f(a + k * h) for k in range(1, n))) * h / 3


def references():
    def local(x):
        return x if x <= L else x - L

    def h(x):
        t = local(x)
        return P * math.cos(math.atan(4 * F * (L - 2 * t) / L ** 2))

    d = simpson(lambda x: moment(P, F, L, local(x)) * min(x, 2 * L - x) / 2, 0, 2 * L) / (E * I)
    u = -simpson(h, 0, 2 * L) / (E * A)
    souplesse = (2 * L) ** 3 / (48 * E * I) + TB * TB / 4 * 2 * L / (E * A)
    return {"X": (d + TB * u / 2) / souplesse, "F_MILIEU_B": fleche_milieu(P, F, L, 30000 * I)}


if __name__ == "__main__":
    for nom, valeur in references().items():
        print(nom, valeur)
