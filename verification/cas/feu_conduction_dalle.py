"""Reference of feu_conduction_dalle: a slab of thickness H whose lower face
is held at T1 from the time 0 and whose upper face is adiabatic, initially
at T0, constant conductivity k, density rho and heat c: the series solution
of the heat equation (Carslaw and Jaeger, Conduction of Heat in Solids,
3.3), xi the distance from the adiabatic face,
T = T1 + (T0 - T1) sum 4/pi (-1)^n/(2n+1) cos(m xi) exp(-m2 a t),
m = (2n+1) pi / (2H), a = k / (rho c)."""

import math

H, K, RHO, C, T0, T1 = 0.10, 1.5, 2000.0, 1000.0, 20.0, 500.0


def temperature(xi, t):
    a = K / (RHO * C)
    s = 0.0
    for n in range(400):
        m = (2 * n + 1) * math.pi / (2 * H)
        s += 4 / math.pi * (-1) ** n / (2 * n + 1) * math.cos(m * xi) * math.exp(-m * m * a * t)
    return T1 + (T0 - T1) * s


def references():
    r = {}
    for nom, y in (("T_BAS", -0.0475), ("T_QUART", -0.0225), ("T_MILIEU", 0.0025), ("T_HAUT", 0.0475)):
        r[nom] = temperature(0.05 - y, 1800.0)
    return r


if __name__ == "__main__":
    print(references())
