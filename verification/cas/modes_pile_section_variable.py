"""Reference of modes_pile_section_variable: a massless tapered pier, its
section's height linear along the bar (IZ as the cube of the height, from
2 m4 at the foot to 0.25 m4 at the head), a mass m and a rotary inertia J
at its head.

The head's flexibility of the cantilever: F11 = int (H - x)2 / EI(x),
F12 = int (H - x) / EI(x), F22 = int 1 / EI(x) along the pier (virtual
work), EI(x) = E IZ0 (1 + c x / H)3, c = (IZ1 / IZ0)^(1/3) - 1; the
integrals by 64 Gauss-Legendre intervals of three points (exact to the
printing); K = F^-1 and the two modes of det(K - w2 diag(m, J)) = 0 in
closed form."""

import math

from modeles import gauss

E, H = 3e7, 10.0
IZ0, IZ1 = 2.0, 0.25
M, J = 300.0, 1000.0


def souplesse():
    c = (IZ1 / IZ0) ** (1 / 3) - 1
    ei = lambda x: E * IZ0 * (1 + c * x / H) ** 3
    n = 64
    f = [0.0, 0.0, 0.0]
    for k in range(n):
        a, b = H * k / n, H * (k + 1) / n
        f[0] += gauss(a, b, lambda x: (H - x) ** 2 / ei(x))
        f[1] += gauss(a, b, lambda x: (H - x) / ei(x))
        f[2] += gauss(a, b, lambda x: 1 / ei(x))
    return f


def references():
    f11, f12, f22 = souplesse()
    d = f11 * f22 - f12 ** 2
    k11, k12, k22 = f22 / d, -f12 / d, f11 / d
    a, b, c = M * J, -(k11 * J + k22 * M), k11 * k22 - k12 ** 2
    s = math.sqrt(b * b - 4 * a * c)
    r = {"F11": f11}
    for n, w2 in ((1, (-b - s) / (2 * a)), (2, (-b + s) / (2 * a))):
        u, t = 1.0, -(k11 - M * w2) / k12
        nrm = math.sqrt(M * u * u + J * t * t)
        r[f"T{n}"] = 2 * math.pi / math.sqrt(w2)
        r[f"DX{n}"], r[f"RZ{n}"] = u / nrm, t / nrm
    return r


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
