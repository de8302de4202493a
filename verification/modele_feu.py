"""Heated concrete of EN 1992-1-2, as the fire cases of the manual need it:
the free thermal strain of 3.3.1 and the stress-strain relation of
3.2.2.1 (Table 3.1, ascending branch 3 u fc / (eps_c1 (2 + (u/eps_c1)^3)),
linear descending branch to eps_cu1), written from the standard's
formulas; and the forces of a slab strip whose temperature is linear
across its thickness, integrated by a fine midpoint rule.

Signs: strains positive in extension, u = eps_th - eps the mechanical
strain positive in compression, stresses and normal forces positive in
compression (the listing's convention)."""

# Table 3.1, siliceous aggregates, one row per 100 degrees from 0 to 1200:
# fc,theta / fck, eps_c1,theta, eps_cu1,theta. The 0 degree row is the
# straight line through the 20 and 100 degree values, the 1200 row the
# end of the table (no strength left).
FACTEUR = [1.0, 1.0, 0.95, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0.0]
EPS_C1 = [0.002125, 0.004, 0.0055, 0.007, 0.01, 0.015, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025]
EPS_CU1 = [0.019375, 0.0225, 0.025, 0.0275, 0.03, 0.0325, 0.035, 0.0375, 0.04, 0.0425, 0.045,
           0.0475, 0.0475]


def dilatation(theta):
    """Free thermal strain of siliceous concrete (3.3.1 (1)a)."""
    if theta < 20.0:
        return 0.0
    if theta > 700.0:
        return 14e-3
    return -1.8e-4 + 9e-6 * theta + 2.3e-11 * theta ** 3


def parametres(theta):
    """fc,theta/fck, eps_c1,theta and eps_cu1,theta, linear between rows."""
    t = min(max(theta, 20.0), 1200.0) / 100.0
    k = min(int(t), 11)
    v = t - k
    return tuple((1 - v) * col[k] + v * col[k + 1] for col in (FACTEUR, EPS_C1, EPS_CU1))


def contrainte(u, theta, fck):
    """Compressive stress for the mechanical strain u at theta (no tension)."""
    facteur, e1, eu = parametres(theta)
    fc = facteur * fck
    if u <= 0.0 or u >= eu:
        return 0.0
    if u < e1:
        return 3 * u * fc / (e1 * (2 + (u / e1) ** 3))
    return fc * (eu - u) / (eu - e1)


def efforts_dalle(eps0, kappa, h, b, t_bas, t_haut, fck, n=4000):
    """N, M (about the mid-plane, positive when the fibre y > 0 is the
    more compressed) and yG, the centroid of the secant stiffnesses
    (sum Es y / sum Es, Es = sigma/u), of a strip of thickness h and width
    b, its temperature t_bas at y = -h/2 and t_haut at y = +h/2, linear
    between, under the total strain eps0 + kappa y. Midpoint rule over n
    layers."""
    dy = h / n
    N = M = S = SY = 0.0
    for i in range(n):
        y = -h / 2 + (i + 0.5) * dy
        theta = t_bas + (t_haut - t_bas) * (y + h / 2) / h
        u = dilatation(theta) - (eps0 + kappa * y)
        s = contrainte(u, theta, fck)
        es = s / u if u > 0 else 0.0
        N += s * b * dy
        M += s * y * b * dy
        S += es * dy
        SY += es * y * dy
    return N, M, (SY / S if S > 0 else 0.0)


def zero(f, a, b, tol=1e-14):
    """A root of f between a and b (f(a), f(b) of opposite signs), by bisection."""
    fa = f(a)
    for _ in range(200):
        m = 0.5 * (a + b)
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
        if b - a < tol:
            break
    return 0.5 * (a + b)
