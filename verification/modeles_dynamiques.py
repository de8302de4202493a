"""Dynamic and stability models for the references of the cases, in plain
Python (no numpy): bar elements of plane and space frames with their
consistent and lumped masses and their geometric stiffness, node masses,
elastic supports turned about Z, eigen solves (the massless degrees of
freedom condensed out), critical loads, modal Newmark integration and the
spectral combinations.

Each element is written from the textbook (Przemieniecki, Theory of Matrix
Structural Analysis, ch. 5, 11 and 15; Clough and Penzien, Dynamics of
Structures; Chopra, Dynamics of Structures, 5.4), in this module's own
axes, not from the program's code.

Local degrees of freedom of a plane bar: (u1, v1, t1, u2, v2, t2), t = dv/dx.
Local degrees of freedom of a space bar: (u, v, w, tx, ty, tz) at the
origin then at the end, ty = -dw/dx, tz = dv/dx."""

from __future__ import annotations

import math

from modeles import cholesky, flexion_timoshenko, inverse_triangulaire, jacobi, passage_plan, resoudre, scalaire, zeros

# ---------------------------------------------------------------- algebra


def transposee(A):
    return [list(c) for c in zip(*A)]


def mat_mul(A, B):
    Bt = transposee(B)
    return [[sum(a * b for a, b in zip(r, c)) for c in Bt] for r in A]


def congruence(T, A):
    """T' A T."""
    return mat_mul(transposee(T), mat_mul(A, T))


def mat_vec(A, x):
    return [sum(a * b for a, b in zip(r, x)) for r in A]


GAUSS5 = [(-0.9061798459386640, 0.2369268850561891), (-0.5384693101056831, 0.4786286704993665),
          (0.0, 0.5688888888888889), (0.5384693101056831, 0.4786286704993665),
          (0.9061798459386640, 0.2369268850561891)]


def integrer_01(f):
    """Integral of f on [0, 1] by five Gauss points (exact to degree 9)."""
    return sum(0.5 * w * f(0.5 * (1 + t)) for t, w in GAUSS5)


def parabole(m1, m2, m3):
    """The parabola in xi through m1, m2, m3 at 0, 1/2, 1."""
    return lambda x: m1 * (1 - x) * (1 - 2 * x) + 4 * m2 * x * (1 - x) + m3 * x * (2 * x - 1)


# ---------------------------------------------------------------- elements


def hermite(x, L):
    """Cubic shape functions of (v1, t1, v2, t2), t = dv/dx, and their x
    derivatives."""
    N = [1 - 3 * x ** 2 + 2 * x ** 3, L * (x - 2 * x ** 2 + x ** 3), 3 * x ** 2 - 2 * x ** 3, L * (x ** 3 - x ** 2)]
    dN = [(-6 * x + 6 * x ** 2) / L, 1 - 4 * x + 3 * x ** 2, (6 * x - 6 * x ** 2) / L, 3 * x ** 2 - 2 * x]
    return N, dN


def masse_flexion(m, L):
    """Consistent mass on (v1, t1, v2, t2) of a mass per length m(xi)."""
    return [[L * integrer_01(lambda x: m(x) * hermite(x, L)[0][a] * hermite(x, L)[0][b]) for b in range(4)]
            for a in range(4)]


def masse_axiale(m, L):
    N = (lambda x: 1 - x, lambda x: x)
    return [[L * integrer_01(lambda x: m(x) * N[a](x) * N[b](x)) for b in range(2)] for a in range(2)]


def geometrique_flexion(L):
    """Geometric stiffness on (v1, t1, v2, t2) for a unit compression:
    integral of v'.v' (the stiffness is K - N KG)."""
    return [[L * integrer_01(lambda x: hermite(x, L)[1][a] * hermite(x, L)[1][b]) for b in range(4)] for a in range(4)]


def flexion(EI, GAs, L):
    """Bending stiffness on (v1, t1, v2, t2), shear deformation included
    when GAs is given."""
    return flexion_timoshenko(EI, GAs, L)


def placer(grand, petit, positions, signes=None):
    signes = signes or [1] * len(positions)
    for a, i in enumerate(positions):
        for b, j in enumerate(positions):
            grand[i][j] += petit[a][b] * signes[a] * signes[b]


def condensation(k, liberes):
    """The matrix T (n x n) that gives the released degrees of freedom from
    the others by the bar's statics: d = T d, T's released columns zero.
    T' k T is the condensed stiffness; T' m T and T' kg T take the mass
    and the geometric stiffness with the same end conditions."""
    n = len(k)
    T = [[1.0 if i == j else 0.0 for j in range(n)] for i in range(n)]
    if not liberes:
        return T
    garde = [i for i in range(n) if i not in liberes]
    Krr = [[k[i][j] for j in liberes] for i in liberes]
    for jj, j in enumerate(garde):
        x = resoudre(Krr, [-k[i][j] for i in liberes])
        for ii, i in enumerate(liberes):
            T[i][j] = x[ii]
    for i in liberes:
        T[i][i] = 0.0
    return T


# ---------------------------------------------------------------- structures


class Modele:
    """A structure of nb nodes with ndl degrees of freedom each: K, M, KG
    assembled densely, blocked degrees of freedom."""

    def __init__(self, noeuds, ndl):
        self.noeuds = noeuds
        self.ndl = ndl
        self.numeros = sorted(noeuds)
        self.rang = {n: i for i, n in enumerate(self.numeros)}
        self.n = len(self.numeros) * ndl
        self.K = zeros(self.n, self.n)
        self.M = zeros(self.n, self.n)
        self.KG = zeros(self.n, self.n)
        self.bloques = set()
        self.barres = {}

    def ddl(self, noeud, i):
        return self.rang[noeud] * self.ndl + i

    def bloquer(self, noeud, *ddls):
        for i in ddls:
            self.bloques.add(self.ddl(noeud, i))

    def libres(self):
        return [d for d in range(self.n) if d not in self.bloques]

    def ajouter(self, A, ke, ddls):
        for a, i in enumerate(ddls):
            for b, j in enumerate(ddls):
                A[i][j] += ke[a][b]

    def masse_noeud(self, noeud, diagonale):
        for i, m in enumerate(diagonale):
            d = self.ddl(noeud, i)
            self.M[d][d] += m

    def appui_elastique(self, noeud, raideurs, angle=0.0):
        """Springs k along the support's axes, turned by angle about Z."""
        c, s = math.cos(angle), math.sin(angle)
        n = self.ndl
        R = [[1.0 if i == j else 0.0 for j in range(n)] for i in range(n)]
        R[0][0], R[0][1], R[1][0], R[1][1] = c, s, -s, c
        if n == 6:
            R[3][3], R[3][4], R[4][3], R[4][4] = c, s, -s, c
        Ks = [[raideurs[i] if i == j else 0.0 for j in range(n)] for i in range(n)]
        self.ajouter(self.K, congruence(R, Ks), [self.ddl(noeud, i) for i in range(n)])

    def ddls_barre(self, num):
        i, j = self.barres[num]["i"], self.barres[num]["j"]
        return [self.ddl(i, k) for k in range(self.ndl)] + [self.ddl(j, k) for k in range(self.ndl)]

    def assembler(self, num, kl, ml, kgl):
        P = self.passage(num)
        d = self.ddls_barre(num)
        self.ajouter(self.K, congruence(P, kl), d)
        if ml is not None:
            self.ajouter(self.M, congruence(P, ml), d)
        self.ajouter(self.KG, congruence(P, kgl), d)
        self.barres[num].update(kl=kl, ml=ml, kgl=kgl, P=P)

    def locaux(self, num, u):
        return mat_vec(self.barres[num]["P"], [u[d] for d in self.ddls_barre(num)])

    def efforts(self, num, u):
        """End forces the nodes exert on the bar, local axes, no bar load."""
        return mat_vec(self.barres[num]["kl"], self.locaux(num, u))


def lumper(m, ndl, ddls):
    """The lumped mass of the program's rule: each listed degree of freedom
    takes its diagonal term plus its coupling with the same degree of
    freedom at the other end; everything else is dropped."""
    n = 2 * ndl
    d = zeros(n, n)
    for k in ddls:
        d[k][k] = m[k][k] + m[k][ndl + k]
        d[ndl + k][ndl + k] = m[ndl + k][ndl + k] + m[ndl + k][k]
    return d


class Plan(Modele):
    """Plane frame in X, Y: DX, DY, RZ a node."""

    def __init__(self, noeuds):
        super().__init__(noeuds, 3)

    def barre(self, num, i, j, EA, EI, GAs=0.0, masse=None, coherente=True, liberations=(False, False),
              excentrements=((0.0, 0.0), (0.0, 0.0)), rotations=False):
        """masse: the mass per length (a number, or (m1, m2, m3) at the
        origin, middle and end); coherente: the consistent matrix, else the
        lumped one on the translations (on every degree of freedom with
        rotations=True)."""
        (xi, yi), (xj, yj) = self.noeuds[i], self.noeuds[j]
        (exi, eyi), (exj, eyj) = excentrements
        ax, ay, bx, by = xi + exi, yi + eyi, xj + exj, yj + eyj
        L = math.hypot(bx - ax, by - ay)
        self.barres[num] = dict(i=i, j=j, L=L, c=(bx - ax) / L, s=(by - ay) / L, excentrements=excentrements)
        k = zeros(6, 6)
        k[0][0] = k[3][3] = EA / L
        k[0][3] = k[3][0] = -EA / L
        placer(k, flexion(EI, GAs, L), [1, 2, 4, 5])
        kg = zeros(6, 6)
        placer(kg, geometrique_flexion(L), [1, 2, 4, 5])
        m = None
        if masse is not None:
            prof = parabole(*masse) if isinstance(masse, tuple) else (lambda x, v=masse: v)
            m = zeros(6, 6)
            placer(m, masse_axiale(prof, L), [0, 3])
            placer(m, masse_flexion(prof, L), [1, 2, 4, 5])
            if not coherente:
                m = lumper(m, 3, (0, 1, 2) if rotations else (0, 1))
        T = condensation(k, [d for lib, d in zip(liberations, (2, 5)) if lib])
        self.assembler(num, congruence(T, k), congruence(T, m) if m is not None else None, congruence(T, kg))

    def passage(self, num):
        b = self.barres[num]
        return passage_plan(b["c"], b["s"], b["excentrements"])


def repere(x, beta=0.0):
    """The bar's local axes in global axes (rows x, y, z): y = Z ^ x made
    unit (Y for a bar along Z), z = x ^ y, both turned by beta about x."""
    if math.hypot(x[0], x[1]) < 1e-9 * math.sqrt(scalaire(x, x)):
        y0 = [0.0, 1.0, 0.0]
    else:
        y0 = [-x[1], x[0], 0.0]
        n = math.hypot(*y0)
        y0 = [v / n for v in y0]
    z0 = [x[1] * y0[2] - x[2] * y0[1], x[2] * y0[0] - x[0] * y0[2], x[0] * y0[1] - x[1] * y0[0]]
    cb, sb = math.cos(beta), math.sin(beta)
    y = [cb * a + sb * b for a, b in zip(y0, z0)]
    z = [cb * b - sb * a for a, b in zip(y0, z0)]
    return [list(x), y, z]


class Espace(Modele):
    """Space frame: DX, DY, DZ, RX, RY, RZ a node."""

    def __init__(self, noeuds):
        super().__init__(noeuds, 6)

    def barre(self, num, i, j, EA, EIy, EIz, GJ, GAy=0.0, GAz=0.0, beta=0.0, masse=None, masse_torsion=0.0,
              coherente=True, liberations=((), ()), excentrements=((0.0, 0.0, 0.0), (0.0, 0.0, 0.0))):
        """masse: mass per length (number or (m1, m2, m3)); masse_torsion:
        the polar mass per length (rho Ip); liberations: for each end the
        released rotations among 'RY', 'RZ' (local)."""
        pi = [a + e for a, e in zip(self.noeuds[i], excentrements[0])]
        pj = [a + e for a, e in zip(self.noeuds[j], excentrements[1])]
        dx = [b - a for a, b in zip(pi, pj)]
        L = math.sqrt(scalaire(dx, dx))
        self.barres[num] = dict(i=i, j=j, L=L, R=repere([v / L for v in dx], beta), excentrements=excentrements)
        k = zeros(12, 12)
        for a, b, v in ((0, 6, EA / L), (3, 9, GJ / L)):
            k[a][a] += v
            k[b][b] += v
            k[a][b] -= v
            k[b][a] -= v
        PLAN_XY, PLAN_XZ, SIGNES_XZ = [1, 5, 7, 11], [2, 4, 8, 10], [1, -1, 1, -1]
        placer(k, flexion(EIz, GAy, L), PLAN_XY)
        placer(k, flexion(EIy, GAz, L), PLAN_XZ, SIGNES_XZ)
        kg = zeros(12, 12)
        placer(kg, geometrique_flexion(L), PLAN_XY)
        placer(kg, geometrique_flexion(L), PLAN_XZ, SIGNES_XZ)
        m = None
        if masse is not None:
            prof = parabole(*masse) if isinstance(masse, tuple) else (lambda x, v=masse: v)
            m = zeros(12, 12)
            ma = masse_axiale(prof, L)
            placer(m, ma, [0, 6])
            placer(m, masse_flexion(prof, L), PLAN_XY)
            placer(m, masse_flexion(prof, L), PLAN_XZ, SIGNES_XZ)
            if masse_torsion:
                placer(m, masse_axiale(lambda x: masse_torsion, L), [3, 9])
            if not coherente:
                m = lumper(m, 6, (0, 1, 2))
        liberes = []
        for fin, base in zip(liberations, (0, 6)):
            for r in fin:
                liberes.append(base + {"RY": 4, "RZ": 5}[r])
        T = condensation(k, liberes)
        self.assembler(num, congruence(T, k), congruence(T, m) if m is not None else None, congruence(T, kg))

    def passage(self, num):
        """Local end degrees of freedom from the nodes' global ones: the
        offset point moves by u + theta ^ e, then the turn to the bar's
        axes."""
        b = self.barres[num]
        R = b["R"]
        T = zeros(12, 12)
        for base, e in zip((0, 6), b["excentrements"]):
            ex, ey, ez = e
            # u_end = u - [e]x theta, [e]x the cross-product matrix of e.
            A = [[1.0 if r == c else 0.0 for c in range(6)] for r in range(6)]
            X = [[0.0, -ez, ey], [ez, 0.0, -ex], [-ey, ex, 0.0]]
            for r in range(3):
                for c in range(3):
                    A[r][3 + c] = -X[r][c]
            for r in range(6):
                for c in range(6):
                    # blockdiag(R, R) A: translations and rotations turned alike.
                    T[base + r][base + c] = sum(R[r % 3][q % 3] * A[q][c] for q in range(6) if (r < 3) == (q < 3))
        return T


# ---------------------------------------------------------------- eigen problems


def modes(st, nombre=None):
    """Natural modes of K phi = w2 M phi on the free degrees of freedom;
    those whose row of M is zero are condensed out by the statics.
    Returns [(w2, phi)] ascending, phi full and M-normalised."""
    libres = st.libres()
    lourds = [d for d in libres if any(st.M[d][e] != 0.0 for e in libres)]
    legers = [d for d in libres if d not in lourds]
    K = st.K
    if legers:
        Krr = [[K[a][b] for b in legers] for a in legers]
        X = [resoudre(Krr, [K[a][m] for a in legers]) for m in lourds]
    else:
        X = [[] for _ in lourds]
    Kc = [[K[a][b] - sum(K[a][r] * X[j][k] for k, r in enumerate(legers)) for j, b in enumerate(lourds)]
          for a in lourds]
    Mm = [[st.M[a][b] for b in lourds] for a in lourds]
    L = cholesky(Mm)
    Li = inverse_triangulaire(L)
    A = mat_mul(Li, mat_mul(Kc, transposee(Li)))
    valeurs, Y = jacobi(A)
    res = []
    for k, w2 in enumerate(valeurs):
        y = [Y[i][k] for i in range(len(lourds))]
        pm = mat_vec(transposee(Li), y)
        u = [0.0] * st.n
        for d, v in zip(lourds, pm):
            u[d] = v
        for kr, r in enumerate(legers):
            u[r] = -sum(X[j][kr] * pm[j] for j in range(len(lourds)))
        res.append((w2, u))
    return res[:nombre] if nombre else res


def charges_critiques(st, KG=None, K=None):
    """Critical factors lambda of (K - KG_fixe) phi = lambda KG phi on the
    free degrees of freedom, ascending positive, with their shapes."""
    libres = st.libres()
    K = K or st.K
    KG = KG or st.KG
    Kl = [[K[a][b] for b in libres] for a in libres]
    Gl = [[KG[a][b] for b in libres] for a in libres]
    L = cholesky(Kl)
    Li = inverse_triangulaire(L)
    A = mat_mul(Li, mat_mul(Gl, transposee(Li)))
    mus, Y = jacobi(A)
    res = []
    for k, mu in enumerate(mus):
        if mu > 1e-12 * max(abs(v) for v in mus):
            y = [Y[i][k] for i in range(len(libres))]
            p = mat_vec(transposee(Li), y)
            u = [0.0] * st.n
            for d, v in zip(libres, p):
                u[d] = v
            res.append((1 / mu, u))
    return sorted(res, key=lambda r: r[0])


def influence(st, direction):
    """r = 1 on translation 'direction' (0 X, 1 Y, 2 Z) of every node, the
    supports' included: the ground moves the whole structure, so the
    coupling of a consistent mass between the free directions and a
    support loads the structure too (phi is 0 on the blocked directions,
    phi' M r reads their columns of M)."""
    r = [0.0] * st.n
    for n in st.numeros:
        r[st.ddl(n, direction)] = 1.0
    return r


def participation(st, phi, direction):
    """phi' M r with the influence vector r above."""
    return scalaire(phi, mat_vec(st.M, influence(st, direction)))


def solution_statique(st, f, K=None):
    K = K or st.K
    libres = st.libres()
    x = resoudre([[K[a][b] for b in libres] for a in libres], [f[a] for a in libres])
    u = [0.0] * st.n
    for d, v in zip(libres, x):
        u[d] = v
    return u


# ---------------------------------------------------------------- time histories


def newmark_sdof(w, xi, p, dt, n, gamma=0.5, beta=0.25):
    """Displacements q(t_k), k = 0..n, of q'' + 2 xi w q' + w2 q = p(t)
    from rest, by Newmark's scheme (average acceleration by default) in
    its incremental form (Chopra, Table 5.4.2), a(0) = p(0)."""
    c, k = 2 * xi * w, w * w
    q, v = 0.0, 0.0
    a = p(0.0)
    kh = k + gamma / (beta * dt) * c + 1 / (beta * dt * dt)
    A = 1 / (beta * dt) + gamma / beta * c
    B = 1 / (2 * beta) + dt * (gamma / (2 * beta) - 1) * c
    res = [0.0]
    pk = p(0.0)
    for s in range(1, n + 1):
        p1 = p(s * dt)
        dq = (p1 - pk + A * v + B * a) / kh
        dv = gamma / (beta * dt) * dq - gamma / beta * v + dt * (1 - gamma / (2 * beta)) * a
        da = dq / (beta * dt * dt) - v / (beta * dt) - a / (2 * beta)
        q, v, a, pk = q + dq, v + dv, a + da, p1
        res.append(q)
    return res


def histoire_modale(st, modes_, amortissements, charge, dt, n, gamma=0.5, beta=0.25):
    """Displacements u(t_k), k = 0..n, under the load vector charge(t), by
    modal superposition of Newmark's scheme on every mode (the scheme on
    the whole system with a classical damping decouples exactly in the
    modes); amortissements: the ratio of each mode."""
    hist = [[0.0] * st.n for _ in range(n + 1)]
    cache = {}

    def f(t):
        if t not in cache:
            cache[t] = charge(t)
        return cache[t]

    for (w2, phi), xi in zip(modes_, amortissements):
        w = math.sqrt(w2)
        q = newmark_sdof(w, xi, lambda t: scalaire(phi, f(t)), dt, n, gamma, beta)
        for k in range(n + 1):
            hk = hist[k]
            for d in range(st.n):
                if phi[d]:
                    hk[d] += q[k] * phi[d]
    return hist


def sol_lineaire(lignes, pas):
    """The ground acceleration at t, linear between lines (line i at
    (i - 1) pas), the last value after the last line."""
    def a(t):
        x = t / pas
        k = int(math.floor(x + 1e-9))
        if k >= len(lignes) - 1:
            return lignes[-1]
        r = x - k
        return lignes[k] * (1 - r) + lignes[k + 1] * r
    return a


def charge_sol(st, direction, acc):
    """-M r ag(t): the inertia load of a ground acceleration (r of
    influence())."""
    mr = mat_vec(st.M, influence(st, direction))
    return lambda t: [-v * acc(t) for v in mr]


# ---------------------------------------------------------------- spectra


def cqc(effets, omegas, xis):
    """Der Kiureghian's combination of modal peaks (r = wj / wi)."""
    s = 0.0
    for i, (ei, wi, xi) in enumerate(zip(effets, omegas, xis)):
        for j, (ej, wj, xj) in enumerate(zip(effets, omegas, xis)):
            r = wj / wi
            num = 8 * math.sqrt(xi * xj) * (xi + r * xj) * r ** 1.5
            den = (1 - r * r) ** 2 + 4 * xi * xj * r * (1 + r * r) + 4 * (xi * xi + xj * xj) * r * r
            s += ei * ej * (num / den if den else 1.0)
    return math.sqrt(max(s, 0.0))


def srss(effets):
    return math.sqrt(sum(e * e for e in effets))


def spectre_ec8(T, ag, S, TB, TC, TD, eta=1.0, plateau=2.5):
    """Elastic spectrum of EN 1998-1, 3.2.2.2 (horizontal; vertical with
    plateau 3.0 and S 1)."""
    if T <= TB:
        return ag * S * (1 + T / TB * (plateau * eta - 1))
    if T <= TC:
        return ag * S * eta * plateau
    if T <= TD:
        return ag * S * eta * plateau * TC / T
    return ag * S * eta * plateau * TC * TD / T ** 2


# ---------------------------------------------------------------- variable sections


def raideur_flexibilite(ei, L, ea, n=32):
    """Stiffness on (u1, v1, t1, u2, v2, t2) of a plane bar whose EI(x) and
    EA(x) vary along it, from its exact flexibility clamped at its origin
    (virtual work: int (L - x)2 / EI, int (L - x) / EI, int 1 / EI,
    int 1 / EA, by n Gauss intervals), completed by the equilibrium of the
    bar. Shear deformation is not counted."""
    from modeles import gauss
    f11 = f12 = f22 = fa = 0.0
    for k in range(n):
        a, b = L * k / n, L * (k + 1) / n
        f11 += gauss(a, b, lambda x: (L - x) ** 2 / ei(x))
        f12 += gauss(a, b, lambda x: (L - x) / ei(x))
        f22 += gauss(a, b, lambda x: 1 / ei(x))
        fa += gauss(a, b, lambda x: 1 / ea(x))
    d = f11 * f22 - f12 * f12
    K22 = [[f22 / d, -f12 / d], [-f12 / d, f11 / d]]
    # Origin's forces from the end's: V1 = -V2, M1 = -M2 - L V2.
    T = [[-1.0, 0.0], [-L, -1.0]]
    TK = mat_mul(T, K22)
    k11 = mat_mul(TK, transposee(T))
    k12 = TK
    k4 = [[k11[0][0], k11[0][1], k12[0][0], k12[0][1]],
          [k11[1][0], k11[1][1], k12[1][0], k12[1][1]],
          [k12[0][0], k12[1][0], K22[0][0], K22[0][1]],
          [k12[0][1], k12[1][1], K22[1][0], K22[1][1]]]
    k = zeros(6, 6)
    k[0][0] = k[3][3] = 1 / fa
    k[0][3] = k[3][0] = -1 / fa
    placer(k, k4, [1, 2, 4, 5])
    return k


def barre_variable_plan(st, num, i, j, ei, ea, masse=None):
    """A plane bar of st whose section varies (ei(s), ea(s) of the abscissa
    s from the origin; masse(xi) a mass per length, consistent): its
    stiffness from its exact flexibility, its geometric stiffness and mass
    from the cubic bar."""
    (xi, yi), (xj, yj) = st.noeuds[i], st.noeuds[j]
    L = math.hypot(xj - xi, yj - yi)
    st.barres[num] = dict(i=i, j=j, L=L, c=(xj - xi) / L, s=(yj - yi) / L, excentrements=((0.0, 0.0), (0.0, 0.0)))
    k = raideur_flexibilite(ei, L, ea)
    kg = zeros(6, 6)
    placer(kg, geometrique_flexion(L), [1, 2, 4, 5])
    m = None
    if masse is not None:
        m = zeros(6, 6)
        placer(m, masse_axiale(masse, L), [0, 3])
        placer(m, masse_flexion(masse, L), [1, 2, 4, 5])
    st.assembler(num, k, m, kg)


def histoire_sol(st, direction, lignes, pas, n, alpha=0.0, beta=0.0, nombre=None):
    """Relative displacements u(t_k), k = 0..n, under a ground acceleration
    along 'direction' (lines at (i - 1) pas, linear between them), Rayleigh
    damping C = alpha M + beta K (each mode xi = alpha / (2 w) + beta w / 2),
    by modal superposition of Newmark's average acceleration (exact for the
    scheme on the whole system with a classical damping). With beta, the
    degrees of freedom without mass must be none (their damping forces
    would not follow the statics)."""
    md = modes(st, nombre)
    xis = [alpha / (2 * math.sqrt(w2)) + beta * math.sqrt(w2) / 2 for w2, _ in md]
    return histoire_modale(st, md, xis, charge_sol(st, direction, sol_lineaire(lignes, pas)), pas, n)


def reactions(st, u, charge=None):
    """K u - f on the blocked degrees of freedom: the support forces that
    balance the bars' elastic forces and the loads put on the supported
    nodes themselves (no inertia or damping force: a blocked direction
    carries no mass)."""
    ku = mat_vec(st.K, u)
    return {d: ku[d] - (charge[d] if charge else 0.0) for d in st.bloques}


# ---------------------------------------------------------------- forced loads and convoys


def signe_du_programme(phi):
    """The mode's sign as the program lists it: its first component of the
    largest absolute value made positive."""
    m = max(abs(v) for v in phi)
    for v in phi:
        if abs(v) >= m * (1 - 1e-9):
            return phi if v > 0 else [-x for x in phi]
    return phi


def charge_forcee(st, lignes, mode=None):
    """The nodal forces of uniform line loads on bars ([(bar, (f1, .., fndl))]
    in global axes): each bar's resultant half at each end node, no end
    moment; with a mode, each non-zero component takes the sign of the
    mode's displacement there (where it is not zero)."""
    f = [0.0] * st.n
    for b, q in lignes:
        bb = st.barres[b]
        for n in (bb["i"], bb["j"]):
            for k, v in enumerate(q):
                f[st.ddl(n, k)] += bb["L"] / 2 * v
    if mode is not None:
        f = [-v if v * p < 0 else v for v, p in zip(f, mode)]
    return f


def charge_convoi(st, noeuds, essieux, coeffs, s):
    """Nodal loads of a convoy whose head has gone s along the deck
    (noeuds: the deck's nodes in order; essieux: [(x behind the head,
    weight, footprint length)]; coeffs: the global direction coefficients).
    Each axle's weight spread uniformly over its footprint (at least 0.1)
    centred at s - x; each piece of it on a deck element acts at its own
    middle and goes to the element's two nodes by the lever rule; what
    lies off the deck is lost."""
    X = [0.0]
    for a, b in zip(noeuds, noeuds[1:]):
        (xa, ya), (xb, yb) = st.noeuds[a][:2], st.noeuds[b][:2]
        X.append(X[-1] + math.hypot(xb - xa, yb - ya))
    f = [0.0] * st.n
    for x, P, I in essieux:
        I = max(0.1, I)
        c = s - x
        u, w = c - I / 2, c + I / 2
        for k in range(len(X) - 1):
            a, b = max(X[k], u), min(X[k + 1], w)
            if b <= a:
                continue
            part = (b - a) / I
            g = ((a + b) / 2 - X[k]) / (X[k + 1] - X[k])
            for n, share in ((noeuds[k], 1 - g), (noeuds[k + 1], g)):
                for m, cm in enumerate(coeffs):
                    f[st.ddl(n, m)] += cm * share * part * P
    return f
