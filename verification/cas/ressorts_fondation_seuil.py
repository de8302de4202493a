"""Reference of ressorts_fondation_seuil: two rigid halves of 5 m hinged at
the middle on a bearing of 1000 kN/m, on a foundation of 100 kN/m/m that
yields at 20 kN/m both ways, 1500 kN at the hinge.

Each half turns about the hinge: its deflection from the hinge is
v(x) = -d + t x (d the hinge's settlement, t the half's rotation), the
soil's pressure p(x) = clamp(k (d - t x), -r, r), upwards. Two equations:
no moment of the pressure about the hinge (the hinge takes none), and the
bearing k_b d with both halves' pressure carrying the force. The pressure
is linear on each piece between the points where it reaches its limits,
so Simpson's rule integrates p and p x exactly piece by piece; each
unknown is found by bisection to the last digit. The halves' bending
(EI = 1e8 over 5 m against a soil of 100 kN/m/m) moves the result by about
1e-7 and is left out."""

K, R, L, KB, P = 100.0, 20.0, 5.0, 1000.0, 1500.0


def pression(d, t, x):
    return max(-R, min(R, K * (d - t * x)))


def integrales(d, t):
    bornes = [0.0, L] + [x for x in ((d - R / K) / t, (d + R / K) / t) if 0.0 < x < L]
    bornes.sort()
    force = moment = 0.0
    for a, b in zip(bornes, bornes[1:]):
        m = 0.5 * (a + b)
        force += (b - a) / 6 * (pression(d, t, a) + 4 * pression(d, t, m) + pression(d, t, b))
        moment += (b - a) / 6 * (a * pression(d, t, a) + 4 * m * pression(d, t, m) + b * pression(d, t, b))
    return force, moment


def bissection(bas, haut, f):
    for _ in range(200):
        m = 0.5 * (bas + haut)
        if f(m) > 0:
            bas = m
        else:
            haut = m
    return 0.5 * (bas + haut)


def references():
    rotation = lambda d: bissection(1e-6, 10.0, lambda t: integrales(d, t)[1])
    d = bissection(1.0, 1.5, lambda d: P - KB * d - 2 * integrales(d, rotation(d))[0])
    return {"DEPLACEMENT": d, "FORCE": KB * d}


if __name__ == "__main__":
    print(references())
