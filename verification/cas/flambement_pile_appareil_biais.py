"""Reference of flambement_pile_appareil_biais: a cantilever column
(EI the same about both axes) whose head is held by two springs k1, k2
along axes turned about Z; each spring's direction buckles on its own.

A cantilever of length L under P with a lateral spring k at its head,
free to turn there: y = A + Bx + C cos(ax) + D sin(ax), a2 = P / EI,
y(0) = y'(0) = 0, y''(L) = 0 and the head's shear P y'(L) - EI y'''(L)
... give P = k (L - tan(aL) / a), that is, with u = aL,
u2 EI / (k L3) = 1 - tan(u) / u, u between pi/2 (k = 0, the free
cantilever) and 4.4934 (k infinite, fixed-pinned) (Timoshenko and Gere,
Theory of Elastic Stability, 2.2). Solved by bisection; this module's main
gives the eight-bar model's values beside, and the shape of mode 1 at
the head is that model's."""

import math

import modeles_dynamiques as md

L, EI, P = 6.0, 2.1e8 * 1e-4, 1000.0
K1, K2 = 2000.0, 500.0


def u_critique(k):
    f = lambda u: u * u * EI / (k * L ** 3) - 1 + math.tan(u) / u
    a, b = math.pi / 2 + 1e-9, 4.493409457909064 - 1e-12
    for _ in range(200):
        m = (a + b) / 2
        if (f(a) > 0) == (f(m) > 0):
            a = m
        else:
            b = m
    return (a + b) / 2


def references():
    r = {}
    for nom, k in (("L1", K2), ("L2", K1)):
        u = u_critique(k)
        r[nom] = u * u * EI / L ** 2 / P
    # The head's displacement in mode 1, normalised as the program does
    # (phi'.KG.phi = 1 for the axial forces of the case): the eight-bar
    # model's shape, along y' (DX = -DY / sqrt(3)).
    st, modes = modele()
    u = modes[0][1]
    n = math.sqrt(P * md.scalaire(u, md.mat_vec(st.KG, u)))
    r["DX9"], r["DY9"] = u[st.ddl(9, 0)] / n, u[st.ddl(9, 1)] / n
    return r


def modele(n=8):
    st = md.Espace({j + 1: (0.0, 0.0, L * j / n) for j in range(n + 1)})
    for b in range(1, n + 1):
        st.barre(b, b, b + 1, 2.1e8 * 0.01, EI, EI, 8e7 * 2e-4)
    st.bloquer(1, 0, 1, 2, 3, 4, 5)
    st.appui_elastique(n + 1, (K1, K2, 0, 0, 0, 0), math.radians(30))
    return st, md.charges_critiques(st)[:2]


if __name__ == "__main__":
    print(references())
    print([lam / P for lam, _ in modele()[1]])
