"""Reference of spectre_cqc_amortissements_inegaux: a pier with a head mass,
its two sway modes along its turned axes, a constant spectrum in Y, CQC with
damping 2 % (mode 1) and 8 % (mode 2).

Tip stiffness of the cantilever along local y: 3 E IZ / H3, along local z:
3 E IY / H3 (the rotations carry no mass: condensed). Local axes of the
vertical bar turned by beta: y = (-sin b, cos b), z = (-cos b, -sin b) in
(X, Y). Mode k along its axis a_k (unit, mass m): participation in Y
Gk = sqrt(m) a_k.Y, tip displacement a_k (a_k.Y) Sa / wk2.

The correlation of the two modes is that of two damped oscillators under
white noise, computed here by quadrature of their transfer functions
H_k(w) = 1 / (wk2 - w2 + 2 i xi_k wk w):
rho = Re int H1 conj(H2) / sqrt(int |H1|2 int |H2|2), checked against Der
Kiureghian's closed form with r = w2 / w1:
8 sqrt(xi1 xi2) (xi1 + r xi2) r^1.5 / ((1 - r2)2 + 4 xi1 xi2 r (1 + r2) + 4 (xi1^2 + xi2^2) r2)."""

import math

E, H, M = 3e7, 6.0, 80.0
IY, IZ = 0.05, 0.0515
BETA = 0.5235987755982988
SA = 5.0
XI = (0.02, 0.08)


def rho_der_kiureghian(w1, w2, x1, x2):
    r = w2 / w1
    return (8 * math.sqrt(x1 * x2) * (x1 + r * x2) * r ** 1.5
            / ((1 - r * r) ** 2 + 4 * x1 * x2 * r * (1 + r * r) + 4 * (x1 * x1 + x2 * x2) * r * r))


def rho_quadrature(w1, w2, x1, x2):
    def H(w, wk, xk):
        return 1 / complex(wk * wk - w * w, 2 * xk * wk * w)

    # Simpson on [0, 8 w2], fine enough for the 2 % peak (half-width xi w,
    # about 0.3 rad/s: 100 steps across it), then the tail in w^-4.
    n = 40000
    b = 8 * max(w1, w2)
    h = b / n
    s11 = s22 = s12 = 0.0
    for k in range(n + 1):
        c = 1 if k in (0, n) else (4 if k % 2 else 2)
        w = k * h
        h1, h2 = H(w, w1, x1), H(w, w2, x2)
        s11 += c * abs(h1) ** 2
        s22 += c * abs(h2) ** 2
        s12 += c * (h1 * h2.conjugate()).real
    queue = 1 / (3 * b ** 3)
    s11, s22, s12 = (s * h / 3 + queue for s in (s11, s22, s12))
    return s12 / math.sqrt(s11 * s22)


def references():
    w1 = math.sqrt(3 * E * IY / H ** 3 / M)  # along local z, the lower
    w2 = math.sqrt(3 * E * IZ / H ** 3 / M)  # along local y
    y = (-math.sin(BETA), math.cos(BETA))
    z = (-math.cos(BETA), -math.sin(BETA))
    u1 = [a * z[1] * SA / w1 ** 2 for a in z]
    u2 = [a * y[1] * SA / w2 ** 2 for a in y]
    rho = rho_der_kiureghian(w1, w2, *XI)
    rq = rho_quadrature(w1, w2, *XI)
    assert abs(rho - rq) < 1e-5, (rho, rq)

    def cqc(a, b):
        return math.sqrt(a * a + b * b + 2 * rho * a * b)

    return {"T1": 2 * math.pi / w1, "T2": 2 * math.pi / w2, "RHO": rho, "RHO_QUADRATURE": rq,
            "DX": cqc(u1[0], u2[0]), "DY": cqc(u1[1], u2[1]),
            "DX_SRSS": math.hypot(u1[0], u2[0])}


if __name__ == "__main__":
    for k, v in references().items():
        print(k, v)
