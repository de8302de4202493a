"""Reference of histoire_barre_speciale_plastique: a pier of one special bar
whose shear spring is elastic-perfectly plastic (yield 1000 kN), its head
mass of 500 t under a ground pulse of 3 m/s2, integrated in the checker.

One degree of freedom, the head's displacement u relative to the ground:
m u'' + c u' + f(u) = -m ag(t), m = 500 t, c = 0.5 m (Rayleigh, alpha 0.5),
f the spring force of the cantilever special bar, stiffness
k = 1 / (H3 / (3 E K3) + H / (G K2)) (moment spring 3 E K3 / H and shear
spring G K2 H in series, for a tip force), E = 3E7, G = E / 2.4,
K2 = 1.2, K3 = 0.3, H = 6 m: k = 119047.6 kN/m; the shear spring yields at
1000 kN, and the tip force is the shear: f stays within +-1000.
Newmark's average acceleration (the program's scheme 1) at the run's step,
each step in equilibrium (the elastic-plastic return solved exactly: the
force is piecewise linear in u), the ground acceleration linear between
its lines, the start from M a(0) = p(0).

Tolerance: the response converges with the step; the same scheme with the
out-of-balance force carried to the next step instead of iterated gives the
spread printed by this module's main (its DT is the case's)."""

import math

E, G = 3e7, 3e7 / 2.4
H, K2, K3 = 6.0, 1.2, 0.3
M = 500.0
C = 0.5 * M
K = 1 / (H ** 3 / (3 * E * K3) + H / (G * K2))
FY = 1000.0
DT = 0.002
LIGNES = [0.0] * 10 + [3.0] * 116 + [0.0] * 625


def sol(t):
    i = t / DT
    k = int(math.floor(i + 1e-9))
    if k >= len(LIGNES) - 1:
        return LIGNES[-1]
    r = i - k
    return LIGNES[k] * (1 - r) + LIGNES[k + 1] * r


def histoire(dt=DT, reporter=False):
    """Newmark average acceleration on the EPP oscillator: (u min, |f| max).
    reporter=True: the spring's force taken with the tangent of the start of
    the step and the out-of-balance carried to the next step."""
    n = int(round((len(LIGNES) - 1) * DT / dt))
    u, v = 0.0, 0.0
    f = 0.0  # spring force
    a = (-M * sol(0.0) - C * v - f) / M
    umin, fmax = 0.0, 0.0
    reste = 0.0
    for s in range(1, n + 1):
        t = s * dt
        p = -M * sol(t)
        # Newmark: a1 = 4 (u1 - u - dt v)/dt2 - a; v1 = v + dt (a + a1)/2.
        def residu(u1, f1):
            a1 = 4 * (u1 - u - dt * v) / dt ** 2 - a
            v1 = v + dt * (a + a1) / 2
            return M * a1 + C * v1 + f1 - p - reste, a1, v1
        keff_dyn = 4 * M / dt ** 2 + 2 * C / dt
        if reporter:
            kt = K if abs(f) < FY - 1e-9 or (f * (p - M * a) < 0) else 0.0
            r0, _, _ = residu(u, f)
            u1 = u - r0 / (keff_dyn + kt)
            f_essai = f + K * (u1 - u)
            f1 = max(-FY, min(FY, f_essai))
            r, a1, v1 = residu(u1, f1)
            reste = -r
        else:
            # Exact return: f1 = clamp(f + K (u1 - u)); solve the elastic
            # branch, else the plastic one at +-FY.
            r0, _, _ = residu(u, f)
            u1 = u - r0 / (keff_dyn + K)
            f1 = f + K * (u1 - u)
            if abs(f1) > FY:
                f1 = math.copysign(FY, f1)
                r0, _, _ = residu(u, f1)
                u1 = u - r0 / keff_dyn
            _, a1, v1 = residu(u1, f1)
        u, v, a, f = u1, v1, a1, f1
        umin = min(umin, u)
        fmax = max(fmax, abs(f))
    return umin, fmax


def references():
    umin, fmax = histoire()
    return {"K": K, "UMIN": umin, "FMAX": fmax}


if __name__ == "__main__":
    print("k", K)
    for dt in (DT, DT / 2, DT / 4, DT / 8):
        print(dt, histoire(dt), histoire(dt, reporter=True))
