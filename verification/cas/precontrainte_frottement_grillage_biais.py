"""References of precontrainte_frottement_grillage_biais: a parabolic cable
of sag f over a 20 m grid beam, tensioned at its origin, with friction mu
on its deviation and k per metre of its length: the tension
P(x) = P0 exp(-(mu (theta(x) - theta(0)) + k s(x))), s the arc length
(Simpson). The cable acts on the grid as on a plane frame: d(P t)/dx per
metre of its tension vector P t, whose vertical part d(P sin theta)/dx
loads the beam and whose horizontal part d(P cos theta)/dx, at the
cable's height e below the axis, bends it by e d(P cos theta)/dx per metre
about Y (friction makes it non-zero); the anchors, at the centroid, bring
P sin(theta) at the ends. (The grid has no axial force, but its bars carry
the moments of the forces at the cable's height: taking the height as 0,
as an earlier reference did, drops them, 0.1 % of the deflection and of
the bearings' moments, and leaves vertical reactions of 3.7 kN where
statics gives none: the cable's forces balance each other, and the two
bearings' moments about their common line are equal and opposite.)
The beam on its two skew
bearings (stiff vertically and about the bearing line, turned by 60
degrees from X, free about the other axis) by a dense stiffness solve
(modeles.Grillage), the distributed force brought to the nodes by 5-point
Gauss quadrature of the beam's shape functions in each bar."""

import math

import modeles

F, L = 0.4, 20.0
S0, A, TENDONS = 1400.0, 0.0015, 2
MU, K = 0.18, 0.002
E, NU, IY, IX = 36000.0, 0.2, 4.0, 5.0
KZ, KR, ANGLE = 5e5, 1e6, math.radians(60)

GAUSS = [(-0.9061798459386640, 0.2369268850561891), (-0.5384693101056831, 0.4786286704993665),
         (0.0, 0.5688888888888889), (0.5384693101056831, 0.4786286704993665),
         (0.9061798459386640, 0.2369268850561891)]


def pente(x):
    return -4 * F * (L - 2 * x) / L ** 2


def longueur(x, n=2000):
    h = x / n
    f = lambda t: math.sqrt(1 + pente(t) ** 2)
    return (f(0) + f(x) + sum((4 if k % 2 else 2) * f(k * h) for k in range(1, n))) * h / 3 if x > 0 else 0.0


def contrainte(x):
    alpha = math.atan(pente(x)) - math.atan(pente(0.0))
    return S0 * math.exp(-(MU * alpha + K * longueur(x)))


def charge(x):
    """d(P sin theta)/dx, the upward force of the cable per metre."""
    t, dt = pente(x), 8 * F / L ** 2
    r = math.sqrt(1 + t * t)
    P = TENDONS * A * contrainte(x)
    return P * (dt / r ** 3 - (MU * dt / r ** 2 + K * r) * t / r)


def moment_y(x):
    """e d(P cos theta)/dx, the moment about Y of the cable per metre."""
    t, dt = pente(x), 8 * F / L ** 2
    r = math.sqrt(1 + t * t)
    P = TENDONS * A * contrainte(x)
    e = -4 * F * x * (L - x) / L ** 2
    return e * (-P * (MU * dt / r ** 2 + K * r) / r - P * t * dt / r ** 3)


def references():
    noeuds = {1 + i: (5.0 * i, 0.0) for i in range(5)}
    g = modeles.Grillage(noeuds)
    G = E / (2 * (1 + NU))
    for b in range(1, 5):
        g.barre(b, b, b + 1, E * IY, G * IX)
    c, s = math.cos(ANGLE), math.sin(ANGLE)
    for n in (1, 5):
        g.ressort(n, 1, KZ)
        g.ajouter([[KR * c * c, KR * c * s], [KR * c * s, KR * s * s]], [g.ddl(n, 0), g.ddl(n, 2)])
    f = [0.0] * g.n
    for b in range(1, 5):
        x0 = 5.0 * (b - 1)
        for xg, wg in GAUSS:
            sl = 2.5 * (1 + xg)
            fb = g.charge_barre(b, sl, charge(x0 + sl) * wg * 2.5, 0.0, moment_y(x0 + sl) * wg * 2.5)
            f = [a + d for a, d in zip(f, fb)]
    sin = lambda x: pente(x) / math.sqrt(1 + pente(x) ** 2)
    f[g.ddl(1, 1)] += TENDONS * A * contrainte(0.0) * sin(0.0)
    f[g.ddl(5, 1)] -= TENDONS * A * contrainte(L) * sin(L)
    u = g.resoudre(f)
    r = {"S10": contrainte(9.9893), "S15": contrainte(14.988), "S20": contrainte(20.0), "DZ3": u[g.ddl(3, 1)], "DZ2": u[g.ddl(2, 1)]}
    for a, n in ((1, 1), (2, 5)):
        r[f"MXL{a}"] = -KR * (c * u[g.ddl(n, 0)] + s * u[g.ddl(n, 2)])
    return r


if __name__ == "__main__":
    for nom, valeur in references().items():
        print(nom, valeur)
