"""Reference of spectre_portique_lien_desactive: two massless cantilever
columns, steel of 5 m and concrete of 4 m (k = 3 EI / h3 each), carrying
20 t each at the same
level, tied by a link hinged at both ends (its axial stiffness
kb = EA / L, no moment: the columns stay cantilevers); then the link
deactivated.

With the link: two degrees of freedom, K = [[k1 + kb, -kb], [-kb,
k2 + kb]], M = m I; the modes in closed form, each mode's peak
G_i phi_i Sa(T_i) / w_i2 with G_i = m (phi_i1 + phi_i2), combined by
SRSS. Without it: each column alone, Sa(T) / w2. Sa from the data's
table, linear between its periods."""

import math

EI1, EI2, EA, L, M = 2.1e8 * 2e-3, 3e7 * 0.01, 3e7 * 0.05, 8.0, 20.0
H1, H2 = 5.0, 4.0
TABLE = [(0.0, 3.0), (0.2, 7.0), (0.6, 5.0), (4.0, 1.0)]


def sa(T):
    for (t0, a0), (t1, a1) in zip(TABLE, TABLE[1:]):
        if t0 <= T <= t1:
            return a0 + (a1 - a0) * (T - t0) / (t1 - t0)
    raise ValueError(T)


def references():
    k1, k2, kb = 3 * EI1 / H1 ** 3, 3 * EI2 / H2 ** 3, EA / L
    a, b, d = k1 + kb, k2 + kb, -kb
    tr, det = a + b, a * b - d * d
    s = math.sqrt(tr * tr / 4 - det)
    r = {}
    dx = [0.0, 0.0]
    for n, lam in ((1, tr / 2 - s), (2, tr / 2 + s)):
        x, y = -d, a - lam  # (a - lam) x + d y = 0
        nrm = math.sqrt(M * (x * x + y * y))
        phi = (x / nrm, y / nrm)
        w2 = lam / M
        T = 2 * math.pi / math.sqrt(w2)
        g = M * (phi[0] + phi[1])
        r[f"T{n}"] = T
        for j in range(2):
            dx[j] += (g * phi[j] * sa(T) / w2) ** 2
    r["DX2_LIEN"], r["DX3_LIEN"] = math.sqrt(dx[0]), math.sqrt(dx[1])
    for nom, k in (("DX2_SEUL", k1), ("DX3_SEUL", k2)):
        w2 = k / M
        r[nom] = sa(2 * math.pi / math.sqrt(w2)) / w2
        r["T" + nom[2:]] = 2 * math.pi / math.sqrt(w2)
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
