"""Reference of flambement_console_excentree: a cantilever whose last bar
ends 2 m below the head node, the rest a rigid arm (offset) up to the
node where the load acts.

Flexible part 0 <= x <= a (EI), a rigid arm of length b above it, P at
the top of the arm. With the head's sway d, EI y'' = P (d - y),
y = d (1 - cos kx), k2 = P / EI; the arm carries the slope:
d = y(a) + b y'(a), so cos(ka) = k b sin(ka), ka tan(ka) = a / b
(Timoshenko and Gere, Theory of Elastic Stability, 2.2, a bar with a
rigid part). Solved by bisection; this module's main prints the
four-bar model's load beside."""

import math

import modeles_dynamiques as md

A, B, EI, P = 4.0, 2.0, 2.1e8 * 1e-4, 100.0


def u_critique():
    f = lambda u: u * math.tan(u) - A / B
    a, b = 1e-9, math.pi / 2 - 1e-9
    for _ in range(200):
        m = (a + b) / 2
        if f(m) > 0:
            b = m
        else:
            a = m
    return (a + b) / 2


def references():
    u = u_critique()
    return {"U": u, "LAMBDA": u * u * EI / A ** 2 / P}


if __name__ == "__main__":
    st = md.Plan({1: (0.0, 0.0), 2: (0.0, 1.0), 3: (0.0, 2.0), 4: (0.0, 3.0), 5: (0.0, 6.0)})
    for b in range(1, 4):
        st.barre(b, b, b + 1, 2.1e6, EI)
    st.barre(4, 4, 5, 2.1e6, EI, excentrements=((0.0, 0.0), (0.0, -B)))
    st.bloquer(1, 0, 1, 2)
    r = references()
    print(r, md.charges_critiques(st)[0][0] / P)
