"""Small structural models for the references of the cases, in plain Python
(no numpy): dense symmetric solves, beam elements of the three structure
types, Hermite load vectors, a generalised symmetric eigen solver.

Each element is written from the textbook stiffness (Przemieniecki, Theory
of Matrix Structural Analysis, ch. 4-5), in this module's own axes, not the
program's code."""

from __future__ import annotations

import math


# ---------------------------------------------------------------- algebra


def zeros(n, m=None):
    if m is None:
        return [0.0] * n
    return [[0.0] * m for _ in range(n)]


def resoudre(K, f):
    """Solve K x = f by Gaussian elimination with partial pivoting (K is
    copied)."""
    n = len(f)
    A = [list(r) + [f[i]] for i, r in enumerate(K)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(A[i][k]))
        if abs(A[p][k]) < 1e-300:
            raise ZeroDivisionError("matrice singuliere")
        A[k], A[p] = A[p], A[k]
        for i in range(k + 1, n):
            r = A[i][k] / A[k][k]
            if r:
                Ai, Ak = A[i], A[k]
                for j in range(k, n + 1):
                    Ai[j] -= r * Ak[j]
    x = [0.0] * n
    for i in range(n - 1, -1, -1):
        s = A[i][n] - sum(A[i][j] * x[j] for j in range(i + 1, n))
        x[i] = s / A[i][i]
    return x


def produit(A, x):
    return [sum(a * b for a, b in zip(r, x)) for r in A]


def scalaire(x, y):
    return sum(a * b for a, b in zip(x, y))


def cholesky(M):
    n = len(M)
    L = zeros(n, n)
    for i in range(n):
        for j in range(i + 1):
            s = M[i][j] - sum(L[i][k] * L[j][k] for k in range(j))
            if i == j:
                if s <= 0:
                    raise ValueError("matrice non definie positive")
                L[i][i] = math.sqrt(s)
            else:
                L[i][j] = s / L[j][j]
    return L


def jacobi(A, tol=1e-14, iterations=200):
    """Eigenvalues and vectors of a symmetric matrix (cyclic Jacobi):
    (values ascending, vectors as columns of a list of lists)."""
    n = len(A)
    A = [list(r) for r in A]
    V = [[1.0 if i == j else 0.0 for j in range(n)] for i in range(n)]
    for _ in range(iterations):
        hors = math.sqrt(sum(A[i][j] ** 2 for i in range(n) for j in range(n) if i != j))
        if hors < tol * max(1e-300, math.sqrt(sum(A[i][i] ** 2 for i in range(n)))):
            break
        for p in range(n - 1):
            for q in range(p + 1, n):
                if abs(A[p][q]) < 1e-300:
                    continue
                theta = (A[q][q] - A[p][p]) / (2 * A[p][q])
                t = (1.0 if theta >= 0 else -1.0) / (abs(theta) + math.sqrt(theta * theta + 1))
                c = 1 / math.sqrt(t * t + 1)
                s = t * c
                for k in range(n):
                    akp, akq = A[k][p], A[k][q]
                    A[k][p], A[k][q] = c * akp - s * akq, s * akp + c * akq
                for k in range(n):
                    apk, aqk = A[p][k], A[q][k]
                    A[p][k], A[q][k] = c * apk - s * aqk, s * apk + c * aqk
                for k in range(n):
                    vkp, vkq = V[k][p], V[k][q]
                    V[k][p], V[k][q] = c * vkp - s * vkq, s * vkp + c * vkq
    ordre = sorted(range(n), key=lambda i: A[i][i])
    return [A[i][i] for i in ordre], [[V[k][i] for i in ordre] for k in range(n)]


def inverse_triangulaire(L):
    """The inverse of a lower triangular L, by forward substitution column
    by column."""
    n = len(L)
    X = zeros(n, n)
    for j in range(n):
        for i in range(n):
            s = (1.0 if i == j else 0.0) - sum(L[i][k] * X[k][j] for k in range(i))
            X[i][j] = s / L[i][i]
    return X


def modes_generalises(K, M):
    """K phi = lambda M phi for symmetric K and positive definite M:
    (lambdas ascending, vectors M-normalised as a list of vectors)."""
    n = len(K)
    L = cholesky(M)
    Linv = inverse_triangulaire(L)
    A = [[sum(Linv[i][k] * sum(K[k][l] * Linv[j][l] for l in range(n)) for k in range(n)) for j in range(n)]
         for i in range(n)]
    valeurs, Y = jacobi(A)
    vecteurs = []
    for m in range(n):
        y = [Y[k][m] for k in range(n)]
        # phi = L^-T y
        phi = [sum(Linv[k][i] * y[k] for k in range(n)) for i in range(n)]
        vecteurs.append(phi)
    return valeurs, vecteurs


# ---------------------------------------------------------------- structures


def transformer(T, kl):
    """T' k T: a bar's local stiffness turned to the nodes' global DOFs."""
    n = len(T)
    return [[sum(T[a][i] * kl[a][b] * T[b][j] for a in range(n) for b in range(n)) for j in range(n)]
            for i in range(n)]


class Structure:
    """Nodes with a fixed number of degrees of freedom, an assembled K,
    supports by blocked DOFs or springs, and the solve of load vectors."""

    def __init__(self, nb_noeuds, ndl):
        self.ndl = ndl
        self.n = nb_noeuds * ndl
        self.K = zeros(self.n, self.n)
        self.bloques = set()

    def ddl(self, noeud, i):
        return (noeud - 1) * self.ndl + i

    def ajouter(self, ke, ddls):
        for a, i in enumerate(ddls):
            for b, j in enumerate(ddls):
                self.K[i][j] += ke[a][b]

    def ressort(self, noeud, i, k):
        d = self.ddl(noeud, i)
        self.K[d][d] += k

    def bloquer(self, noeud, *ddls):
        for i in ddls:
            self.bloques.add(self.ddl(noeud, i))

    def libres(self):
        return [d for d in range(self.n) if d not in self.bloques]

    def resoudre(self, f, imposes=None):
        """Displacements under nodal loads f (and imposed displacements of
        blocked DOFs, {dof: value})."""
        imposes = imposes or {}
        libres = self.libres()
        u = [0.0] * self.n
        for d, v in imposes.items():
            u[d] = v
        Kl = [[self.K[i][j] for j in libres] for i in libres]
        fl = [f[i] - sum(self.K[i][d] * v for d, v in imposes.items()) for i in libres]
        for d, v in zip(libres, resoudre(Kl, fl)):
            u[d] = v
        return u

    def reactions(self, u, f):
        """K u - f on every DOF (the support reactions on the blocked ones)."""
        return [a - b for a, b in zip(produit(self.K, u), f)]


def hermite(xi, L):
    """Cubic shape functions of a beam (v1, theta1, v2, theta2), theta = dv/dx."""
    return [1 - 3 * xi ** 2 + 2 * xi ** 3, L * (xi - 2 * xi ** 2 + xi ** 3), 3 * xi ** 2 - 2 * xi ** 3,
            L * (-xi ** 2 + xi ** 3)]


def flexion(EI, L):
    """Stiffness of an Euler-Bernoulli beam on (v1, theta1, v2, theta2)."""
    c = EI / L ** 3
    return [[12 * c, 6 * L * c, -12 * c, 6 * L * c],
            [6 * L * c, 4 * L * L * c, -6 * L * c, 2 * L * L * c],
            [-12 * c, -6 * L * c, 12 * c, -6 * L * c],
            [6 * L * c, 2 * L * L * c, -6 * L * c, 4 * L * L * c]]


def flexion_timoshenko(EI, GAs, L):
    """Beam with shear deformation (Przemieniecki 5.115), phi = 12 EI / (G As L2)."""
    phi = 12 * EI / (GAs * L * L) if GAs else 0.0
    c = EI / (L ** 3 * (1 + phi))
    return [[12 * c, 6 * L * c, -12 * c, 6 * L * c],
            [6 * L * c, (4 + phi) * L * L * c, -6 * L * c, (2 - phi) * L * L * c],
            [-12 * c, -6 * L * c, 12 * c, -6 * L * c],
            [6 * L * c, (2 - phi) * L * L * c, -6 * L * c, (4 + phi) * L * L * c]]


class Grillage(Structure):
    """Grid in the X, Y plane, three DOFs a node in this module's order:
    0 rotation about X, 1 translation Z, 2 rotation about Y (the program's
    RX, DZ, RY)."""

    def __init__(self, noeuds):
        super().__init__(len(noeuds), 3)
        self.noeuds = noeuds  # {number: (x, y)}, numbers 1..n
        self.barres = {}

    def barre(self, num, i, j, EI, GJ):
        (xi, yi), (xj, yj) = self.noeuds[i], self.noeuds[j]
        L = math.hypot(xj - xi, yj - yi)
        cx, cy = (xj - xi) / L, (yj - yi) / L
        self.barres[num] = (i, j, L, cx, cy, EI, GJ)
        ke = self.raideur_globale(num)
        self.ajouter(ke, self.ddls_barre(num))

    def ddls_barre(self, num):
        i, j = self.barres[num][:2]
        return [self.ddl(i, 0), self.ddl(i, 1), self.ddl(i, 2), self.ddl(j, 0), self.ddl(j, 1), self.ddl(j, 2)]

    def passage(self, num):
        """Local (twist, w, rotation about local y) from global (rx, w, ry)
        at each end: phi = cx rx + cy ry, psi = -cy rx + cx ry."""
        cx, cy = self.barres[num][3:5]
        T = zeros(6, 6)
        for k in (0, 3):
            T[k][k], T[k][k + 2] = cx, cy
            T[k + 1][k + 1] = 1.0
            T[k + 2][k], T[k + 2][k + 2] = -cy, cx
        return T

    def raideur_locale(self, num):
        _, _, L, _, _, EI, GJ = self.barres[num]
        kb = flexion(EI, L)
        # Local y rotation psi = -dw/dx: flexion's theta is -psi.
        s = [1, -1, 1, -1]
        kl = zeros(6, 6)
        pos = [1, 2, 4, 5]
        for a in range(4):
            for b in range(4):
                kl[pos[a]][pos[b]] = kb[a][b] * s[a] * s[b]
        kt = GJ / L
        kl[0][0] += kt
        kl[3][3] += kt
        kl[0][3] -= kt
        kl[3][0] -= kt
        return kl

    def raideur_globale(self, num):
        return transformer(self.passage(num), self.raideur_locale(num))

    def charge_barre(self, num, s, fz, mx=0.0, my_g=0.0):
        """Nodal loads of a force fz (global Z) and a global moment (mx, my_g)
        about X and Y at abscissa s of a bar; returned as a full load vector."""
        _, _, L, cx, cy, _, _ = self.barres[num]
        xi = s / L
        N = hermite(xi, L)
        # Local loads: w from fz; psi from -theta; the global moment (mx, my_g)
        # is a twist cx mx + cy my_g (spread linearly) and a local y moment
        # -cy mx + cx my_g.
        tw = cx * mx + cy * my_g
        my = -cy * mx + cx * my_g
        fl = [tw * (1 - xi), fz * N[0], -fz * N[1], tw * xi, fz * N[2], -fz * N[3]]
        # A concentrated local y moment: dN/ds on w, spread on psi.
        dN = [(-6 * xi + 6 * xi ** 2) / L, 1 - 4 * xi + 3 * xi ** 2, (6 * xi - 6 * xi ** 2) / L,
              -2 * xi + 3 * xi ** 2]
        # A moment m about local y is a moment -m on theta = dv/dx.
        fl[1] += -my * dN[0]
        fl[2] += my * dN[1]
        fl[4] += -my * dN[2]
        fl[5] += my * dN[3]
        T = self.passage(num)
        fg = [sum(T[a][i] * fl[a] for a in range(6)) for i in range(6)]
        f = [0.0] * self.n
        for d, v in zip(self.ddls_barre(num), fg):
            f[d] += v
        return f

    def efforts_extremites(self, num, u):
        """Local end forces (twist moment, shear, moment about local y) that
        the nodes exert on the bar at each end, for a bar without load."""
        T = self.passage(num)
        ug = [u[d] for d in self.ddls_barre(num)]
        ul = produit(T, ug)
        return produit(self.raideur_locale(num), ul)

    def moment_y(self, num, s, u):
        """Bending moment about local y at abscissa s of an unloaded bar, in
        the program's sign (positive when it compresses the fibre VZ, z up:
        sagging positive)."""
        T = self.passage(num)
        ug = [u[d] for d in self.ddls_barre(num)]
        w1, p1, w2, p2 = [produit(T, ug)[k] for k in (1, 2, 4, 5)]
        _, _, L, _, _, EI, _ = self.barres[num]
        xi = s / L
        # v = w, theta = -psi; M = EI v''.
        d2 = [(-6 + 12 * xi) / L ** 2, (-4 + 6 * xi) / L, (6 - 12 * xi) / L ** 2, (-2 + 6 * xi) / L]
        return EI * (d2[0] * w1 - d2[1] * p1 + d2[2] * w2 - d2[3] * p2)


def gauss(a, b, f, n=3):
    """Gauss-Legendre integral of f on [a, b] (n = 2 or 3 points)."""
    if n == 2:
        pts = [(-1 / math.sqrt(3), 1.0), (1 / math.sqrt(3), 1.0)]
    else:
        pts = [(-math.sqrt(0.6), 5 / 9), (0.0, 8 / 9), (math.sqrt(0.6), 5 / 9)]
    m, h = (a + b) / 2, (b - a) / 2
    return h * sum(w * f(m + h * t) for t, w in pts)


def maximum_1d(f, a, b, n=400, tol=1e-10):
    """The maximum of f on [a, b]: a scan of n steps, then golden sections
    about the best step."""
    pas = (b - a) / n
    meilleur = max(range(n + 1), key=lambda k: f(a + k * pas))
    lo, hi = max(a, a + (meilleur - 1) * pas), min(b, a + (meilleur + 1) * pas)
    g = (math.sqrt(5) - 1) / 2
    x1, x2 = hi - g * (hi - lo), lo + g * (hi - lo)
    f1, f2 = f(x1), f(x2)
    while hi - lo > tol:
        if f1 < f2:
            lo, x1, f1 = x1, x2, f2
            x2 = lo + g * (hi - lo)
            f2 = f(x2)
        else:
            hi, x2, f2 = x2, x1, f1
            x1 = hi - g * (hi - lo)
            f1 = f(x1)
    x = (lo + hi) / 2
    return max((f(a + meilleur * pas), a + meilleur * pas), (f(x), x))


def passage_plan(c, s, excentrements):
    """Local end DOFs of a plane bar from its nodes' global DOFs: rotation
    to the bar's axes (cosines c, s) after the rigid offsets (u_end = u - t ey,
    v_end = v + t ex), one offset (ex, ey) per end."""
    T = zeros(6, 6)
    for k, (ex, ey) in zip((0, 3), excentrements):
        R = [[c, s, 0.0], [-s, c, 0.0], [0.0, 0.0, 1.0]]
        A = [[1.0, 0.0, -ey], [0.0, 1.0, ex], [0.0, 0.0, 1.0]]
        for a in range(3):
            for d in range(3):
                T[k + a][k + d] = sum(R[a][m] * A[m][d] for m in range(3))
    return T


def raideur_barre(ka, kb, liberations):
    """Local stiffness on (u1, v1, t1, u2, v2, t2) of a bar: axial ka, the
    bending block kb on (v1, t1, v2, t2), the released end rotations
    condensed out."""
    k = zeros(6, 6)
    k[0][0] = k[3][3] = ka
    k[0][3] = k[3][0] = -ka
    pos = [1, 2, 4, 5]
    for a in range(4):
        for c in range(4):
            k[pos[a]][pos[c]] = kb[a][c]
    for lib, d in zip(liberations, (2, 5)):
        if lib:
            kdd = k[d][d]
            ligne = list(k[d])
            for a in range(6):
                for c in range(6):
                    k[a][c] -= ligne[a] * ligne[c] / kdd
    return k


class Portique(Structure):
    """Plane frame in the X, Y plane, three DOFs a node: 0 DX, 1 DY, 2 RZ.
    A bar: EA, EI, optional shear area G As (Timoshenko), releases of its end
    rotations (condensed out of its stiffness) and rigid offsets from its
    nodes to its ends (global vectors)."""

    def __init__(self, noeuds):
        super().__init__(len(noeuds), 3)
        self.noeuds = noeuds
        self.barres = {}

    def barre(self, num, i, j, EA, EI, GAs=0.0, liberations=(False, False), excentrements=((0, 0), (0, 0))):
        (xi, yi), (xj, yj) = self.noeuds[i], self.noeuds[j]
        (exi, eyi), (exj, eyj) = excentrements
        ax, ay, bx, by = xi + exi, yi + eyi, xj + exj, yj + eyj
        L = math.hypot(bx - ax, by - ay)
        self.barres[num] = dict(i=i, j=j, L=L, c=(bx - ax) / L, s=(by - ay) / L, EA=EA, EI=EI, GAs=GAs,
                                liberations=liberations, excentrements=excentrements)
        self.ajouter(self.raideur_globale(num), self.ddls_barre(num))

    def ddls_barre(self, num):
        b = self.barres[num]
        return [self.ddl(b["i"], k) for k in range(3)] + [self.ddl(b["j"], k) for k in range(3)]

    def raideur_locale(self, num):
        """Local stiffness on (u1, v1, t1, u2, v2, t2) of the bar between
        its ends, releases condensed."""
        b = self.barres[num]
        L = b["L"]
        return raideur_barre(b["EA"] / L, flexion_timoshenko(b["EI"], b["GAs"], L), b["liberations"])

    def passage(self, num):
        b = self.barres[num]
        return passage_plan(b["c"], b["s"], b["excentrements"])

    def raideur_globale(self, num):
        return transformer(self.passage(num), self.raideur_locale(num))

    def deplacements_locaux(self, num, u):
        return produit(self.passage(num), [u[d] for d in self.ddls_barre(num)])

    def efforts_extremites(self, num, u):
        """Local forces the nodes exert on the bar's ends (no bar load)."""
        return produit(self.raideur_locale(num), self.deplacements_locaux(num, u))

    def energie(self, num, u):
        """Strain energy 1/2 d.k.d of a bar."""
        d = self.deplacements_locaux(num, u)
        return 0.5 * scalaire(d, produit(self.raideur_locale(num), d))


def modes_masses_nodales(st, masses):
    """Modes of a structure whose mass is on some DOFs only ({dof: mass}):
    the massless free DOFs condensed out, K_c phi = w2 M phi on the massive
    ones. Returns [(w2, full shape M-normalised)] ascending."""
    libres = st.libres()
    m_ddl = [d for d in libres if masses.get(d, 0.0) > 0]
    r_ddl = [d for d in libres if d not in m_ddl]
    K = st.K
    # Krr^-1 Krm, column by column.
    X = [resoudre([[K[a][b] for b in r_ddl] for a in r_ddl], [K[a][m] for a in r_ddl]) for m in m_ddl] if r_ddl else []
    Kc = [[K[a][b] - (sum(K[a][r] * X[j][k] for k, r in enumerate(r_ddl)) if r_ddl else 0.0)
           for j, b in enumerate(m_ddl)] for a in m_ddl]
    rac = [math.sqrt(masses[d]) for d in m_ddl]
    A = [[Kc[i][j] / (rac[i] * rac[j]) for j in range(len(m_ddl))] for i in range(len(m_ddl))]
    valeurs, V = jacobi(A)
    modes = []
    for k, w2 in enumerate(valeurs):
        phi_m = [V[i][k] / rac[i] for i in range(len(m_ddl))]
        u = [0.0] * st.n
        for d, v in zip(m_ddl, phi_m):
            u[d] = v
        for kr, r in enumerate(r_ddl):
            u[r] = -sum(X[j][kr] * phi_m[j] for j in range(len(m_ddl)))
        modes.append((w2, u))
    return modes
