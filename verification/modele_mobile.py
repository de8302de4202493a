"""Moving loads over exact influence lines of a small frame or grid, in the
checker: the structure meshed at the influence-line step of the deck, each
element's stiffness from its flexibility (integrated over the section law,
shear included), end releases condensed, rigid offsets and turned elastic
supports in the transformation; an effect's line is one adjoint solve (the
effect is a linear form of the displacements), the unit load standing at
each point of the deck; the load models are then searched over that line
(axles with their contacts, files of trucks, distributed loads over the
zones of the line above a threshold of its largest value).

Between two points of the deck the line is taken linear, as the deck's
lines are tabulated at that step: a vehicle's effect is exact on that
line."""

import bisect
import math

import modeles

GAUSS5 = [(-0.9061798459386640, 0.2369268850561891), (-0.5384693101056831, 0.4786286704993665),
          (0.0, 0.5688888888888889), (0.5384693101056831, 0.4786286704993665),
          (0.9061798459386640, 0.2369268850561891)]


def integrer(f, a, b):
    m, h = (a + b) / 2, (b - a) / 2
    return h * sum(w * f(m + h * t) for t, w in GAUSS5)


def flexion_souple(x0, l, EI, GAs=None):
    """Bending stiffness on (v1, t1, v2, t2), t = dv/dx, of the piece
    [x0, x0 + l] of a bar whose EI (and shear stiffness G As) vary with
    the bar's abscissa: the inverse of the cantilever's flexibility at its
    free end, carried to both ends by equilibrium."""
    def fl(i, j):
        def g(x):
            r = x0 + l - x
            m = [r, 1.0]
            v = m[i] * m[j] / EI(x)
            if i == 0 and j == 0 and GAs is not None:
                v += 1.0 / GAs(x)
            return v
        n = 4
        return sum(integrer(g, x0 + l * k / n, x0 + l * (k + 1) / n) for k in range(n))
    F = [[fl(0, 0), fl(0, 1)], [fl(1, 0), fl(1, 1)]]
    det = F[0][0] * F[1][1] - F[0][1] * F[1][0]
    Ki = [[F[1][1] / det, -F[0][1] / det], [-F[1][0] / det, F[0][0] / det]]
    # Relative motion of end 2 from end 1's rigid motion: B d.
    B = [[-1.0, -l, 1.0, 0.0], [0.0, -1.0, 0.0, 1.0]]
    return [[sum(B[a][i] * Ki[a][b] * B[b][j] for a in range(2) for b in range(2)) for j in range(4)]
            for i in range(4)]


class Maille:
    """A plane frame (type 'plan': DX, DY, RZ) or a grid (type 'grille':
    RX, DZ, RY) meshed along its deck bars. Local end DOFs of an element
    (a, v, t): axial displacement and transverse v with t = dv/dx for a
    frame; twist, w and t = dw/dx for a grid (its rotation about local y
    is -t)."""

    def __init__(self, genre):
        self.genre = genre
        self.coords = []
        self.elements = []
        self.bloques = set()
        self.ressorts = []
        self.tablier = []  # (deck abscissa, node)
        self.sections = {}  # (bar, X) -> (element index, end 0 or 1)
        self.noeuds = {}

    def noeud(self, nom, x, y):
        self.noeuds[nom] = len(self.coords)
        self.coords.append((x, y))
        return self.noeuds[nom]

    def _noeud_interne(self, x, y):
        self.coords.append((x, y))
        return len(self.coords) - 1

    def barre(self, num, i, j, EA, EI, GAs=None, liberations=(False, False), excentrements=((0, 0), (0, 0)),
              pas=None, debut_tablier=None):
        """A bar between named nodes: EA (axial, or GJ for a grid), EI(s)
        and GAs(s) functions of its abscissa s from its (offset) origin,
        or numbers. With pas: a deck bar cut into equal parts of at most
        pas, its points on the deck from debut_tablier."""
        ni, nj = self.noeuds[i], self.noeuds[j]
        (xi, yi), (xj, yj) = self.coords[ni], self.coords[nj]
        (exi, eyi), (exj, eyj) = excentrements
        ax, ay, bx, by = xi + exi, yi + eyi, xj + exj, yj + eyj
        L = math.hypot(bx - ax, by - ay)
        fEI = EI if callable(EI) else (lambda s, v=EI: v)
        fGA = None if GAs is None else (GAs if callable(GAs) else (lambda s, v=GAs: v))
        n = 1 if pas is None else max(1, math.ceil(L / pas - 1e-9))
        chaine = [ni] + [self._noeud_interne(ax + (bx - ax) * k / n, ay + (by - ay) * k / n) for k in range(1, n)] + [nj]
        l = L / n
        for k in range(n):
            lib = (liberations[0] and k == 0, liberations[1] and k == n - 1)
            exc = ((exi, eyi) if k == 0 else (0, 0), (exj, eyj) if k == n - 1 else (0, 0))
            kb = flexion_souple(k * l, l, fEI, fGA)
            self.elements.append(dict(i=chaine[k], j=chaine[k + 1], l=l, c=(bx - ax) / L, s=(by - ay) / L,
                                      EA=EA, kb=kb, lib=lib, exc=exc))
            self.sections[(num, round(k * l, 6))] = (len(self.elements) - 1, 0)
        self.sections[(num, round(L, 6))] = (len(self.elements) - 1, 1)
        if pas is not None:
            for k, nd in enumerate(chaine):
                a = debut_tablier + l * k
                if not self.tablier or abs(self.tablier[-1][0] - a) > 1e-9:
                    self.tablier.append((a, nd))
        return L

    def bloquer(self, nom, *ddls):
        for d in ddls:
            self.bloques.add(3 * self.noeuds[nom] + d)

    def ressort(self, nom, k, angle=0.0):
        """An elastic support: stiffnesses along its own axes, turned by
        angle about Z from the global axes."""
        c, s = math.cos(angle), math.sin(angle)
        if self.genre == "plan":
            R = [[c, s, 0.0], [-s, c, 0.0], [0.0, 0.0, 1.0]]
        else:
            R = [[c, 0.0, s], [0.0, 1.0, 0.0], [-s, 0.0, c]]
        Kg = [[sum(R[a][i] * k[a] * R[a][j] for a in range(3)) for j in range(3)] for i in range(3)]
        self.ressorts.append((self.noeuds[nom], Kg))

    # ------------------------------------------------------------ element

    def raideur_locale(self, e):
        return modeles.raideur_barre(e["EA"] / e["l"], e["kb"], e["lib"])

    def passage(self, e):
        c, s = e["c"], e["s"]
        T = modeles.zeros(6, 6)
        for k, (ex, ey) in zip((0, 3), e["exc"]):
            if self.genre == "plan":
                R = [[c, s, 0.0], [-s, c, 0.0], [0.0, 0.0, 1.0]]
                A = [[1.0, 0.0, -ey], [0.0, 1.0, ex], [0.0, 0.0, 1.0]]
            else:
                # (rx, w, ry) at the end: w + rx ey - ry ex; twist, then
                # t = dw/dx = -(rotation about local y) = cy rx - cx ry.
                R = [[c, 0.0, s], [0.0, 1.0, 0.0], [s, 0.0, -c]]
                A = [[1.0, 0.0, 0.0], [ey, 1.0, -ex], [0.0, 0.0, 1.0]]
            for a in range(3):
                for d in range(3):
                    T[k + a][k + d] = sum(R[a][m] * A[m][d] for m in range(3))
        return T

    def ddls(self, e):
        return [3 * e["i"] + k for k in range(3)] + [3 * e["j"] + k for k in range(3)]

    def assembler(self):
        n = 3 * len(self.coords)
        K = modeles.zeros(n, n)
        for e in self.elements:
            ke = modeles.transformer(self.passage(e), self.raideur_locale(e))
            for a, i in enumerate(self.ddls(e)):
                for b, j in enumerate(self.ddls(e)):
                    K[i][j] += ke[a][b]
        for nd, Kg in self.ressorts:
            for a in range(3):
                for b in range(3):
                    K[3 * nd + a][3 * nd + b] += Kg[a][b]
        self.K = K
        self.libres = [d for d in range(n) if d not in self.bloques]

    def adjoint(self, g):
        """z = K^-1 g on the free DOFs (zero on the blocked ones): a banded
        LU of the free block, its DOFs ordered along X, factored once."""
        if not hasattr(self, "_lu"):
            lib = sorted(self.libres, key=lambda d: (self.coords[d // 3], d))
            n = len(lib)
            A = [[self.K[i][j] for j in lib] for i in lib]
            b = max(abs(i - j) for i in range(n) for j in range(n) if A[i][j] != 0.0)
            for k in range(n):
                piv = A[k][k]
                for i in range(k + 1, min(n, k + b + 1)):
                    r = A[i][k] / piv
                    if r:
                        A[i][k] = r
                        Ai, Ak = A[i], A[k]
                        for j in range(k + 1, min(n, k + b + 1)):
                            Ai[j] -= r * Ak[j]
            self._lu = (lib, A, b)
        lib, A, b = self._lu
        n = len(lib)
        y = [g[i] for i in lib]
        for i in range(n):
            y[i] -= sum(A[i][k] * y[k] for k in range(max(0, i - b), i))
        for i in range(n - 1, -1, -1):
            y[i] = (y[i] - sum(A[i][k] * y[k] for k in range(i + 1, min(n, i + b + 1)))) / A[i][i]
        z = [0.0] * len(self.K)
        for d, v in zip(lib, y):
            z[d] = v
        return z

    # ------------------------------------------------------------ effects

    def _vertical(self, nd):
        return 3 * nd + (1 if self.genre == "plan" else 1)

    def ligne(self, g, direct=None):
        """Influence line of the effect g.u (+ direct(node) for the part a
        load at a node gives straight to it), a unit downward load walking
        the deck."""
        if not hasattr(self, "K"):
            self.assembler()
        z = self.adjoint(g)
        xs, ys = [], []
        for a, nd in self.tablier:
            d = self._vertical(nd)
            v = 0.0 if d in self.bloques else -z[d]
            if direct:
                v += direct(nd)
            xs.append(a)
            ys.append(v)
        return Ligne(xs, ys)

    def fonctionnelle_moment(self, barre, X):
        """g such that g.u is the sagging moment (positive when it
        stretches the fibre on the negative side of local y, or of Z for a
        grid) at a section of a bar: minus the end moment on t at a piece's
        start, plus it at its end."""
        if not hasattr(self, "K"):
            self.assembler()
        idx, bout = self.sections[(barre, round(X, 6))]
        e = self.elements[idx]
        k = self.raideur_locale(e)
        T = self.passage(e)
        ligne_k = k[2] if bout == 0 else k[5]
        signe = -1.0 if bout == 0 else 1.0
        g = [0.0] * len(self.K)
        for a, d in enumerate(self.ddls(e)):
            g[d] += signe * sum(ligne_k[b] * T[b][a] for b in range(6))
        return g, None

    def fonctionnelle_reaction(self, nom, ddl):
        """(g, direct) of the reaction of a support (upward, or along the
        DOF): K u - f on a blocked DOF (a load on its node goes straight to
        it), -k u on an elastic one."""
        if not hasattr(self, "K"):
            self.assembler()
        nd = self.noeuds[nom]
        d = 3 * nd + ddl
        if d in self.bloques:
            return list(self.K[d]), (lambda m: 1.0 if m == nd and ddl == 1 else 0.0)
        g = [0.0] * len(self.K)
        for nr, Kg in self.ressorts:
            if nr == nd:
                for b in range(3):
                    g[3 * nd + b] -= Kg[ddl][b]
        return g, None

    def moment(self, barre, X):
        return self.ligne(*self.fonctionnelle_moment(barre, X))

    def reaction(self, nom, ddl):
        return self.ligne(*self.fonctionnelle_reaction(nom, ddl))


class Ligne:
    """A piecewise-linear influence line through its deck points, zero off
    the deck."""

    def __init__(self, xs, ys):
        self.xs, self.ys = xs, ys
        self.cumul = [0.0]
        for k in range(1, len(xs)):
            self.cumul.append(self.cumul[-1] + (ys[k - 1] + ys[k]) * (xs[k] - xs[k - 1]) / 2)
        self.debut, self.fin = xs[0], xs[-1]

    def opposee(self):
        return Ligne(self.xs, [-y for y in self.ys])

    def __call__(self, a):
        if a < self.debut or a > self.fin:
            return 0.0
        k = min(max(bisect.bisect_right(self.xs, a) - 1, 0), len(self.xs) - 2)
        x0, x1 = self.xs[k], self.xs[k + 1]
        return self.ys[k] + (self.ys[k + 1] - self.ys[k]) * (a - x0) / (x1 - x0)

    def primitive(self, a):
        xs, ys = self.xs, self.ys
        if a <= self.debut:
            return 0.0
        if a >= self.fin:
            return self.cumul[-1]
        k = bisect.bisect_right(xs, a) - 1
        x0 = xs[k]
        y0 = ys[k]
        ya = y0 + (ys[k + 1] - y0) * (a - x0) / (xs[k + 1] - x0)
        return self.cumul[k] + (y0 + ya) * (a - x0) / 2

    def moyenne(self, a, b):
        if b - a < 1e-12:
            return self(a)
        return (self.primitive(b) - self.primitive(a)) / (b - a)

    def zones(self, seuil=0.01):
        """The intervals where the line exceeds seuil times its largest
        absolute value: [(start, end, area)], the crossings interpolated."""
        s = seuil * max(abs(y) for y in self.ys)
        res = []
        debut = None
        for k in range(len(self.xs)):
            x, y = self.xs[k], self.ys[k]
            dedans = y > s
            if k == 0:
                if dedans:
                    debut = x
                continue
            xp, yp = self.xs[k - 1], self.ys[k - 1]
            avant = yp > s
            if dedans and not avant:
                debut = xp + (s - yp) * (x - xp) / (y - yp)
            elif avant and not dedans:
                fin = xp + (s - yp) * (x - xp) / (y - yp)
                res.append((debut, fin, self.primitive(fin) - self.primitive(debut)))
                debut = None
        if debut is not None:
            res.append((debut, self.fin, self.primitive(self.fin) - self.primitive(debut)))
        return res


# ---------------------------------------------------------------- load models


def effet_vehicule(ligne, ref, essieux, sens):
    """Axles (x from the front, load, contact length) of a vehicle whose
    front is at ref, travelling towards +a (sens 1: axles behind at ref - x)
    or -a (sens 2)."""
    e = 0.0
    for x, P, w in essieux:
        c = ref - x if sens == 1 else ref + x
        e += P * ligne.moyenne(c - w / 2, c + w / 2)
    return e


def meilleure_paire(refs, val, espacement):
    """Largest val[i] alone or val[i] + val[j] with refs[j] >= refs[i] +
    espacement (refs sorted): a running maximum from the end."""
    meilleur = max(val)
    suffixe = [-math.inf] * (len(refs) + 1)
    for k in range(len(refs) - 1, -1, -1):
        suffixe[k] = max(suffixe[k + 1], val[k])
    for k, r in enumerate(refs):
        j = bisect.bisect_left(refs, r + espacement - 1e-9)
        if j < len(refs):
            meilleur = max(meilleur, val[k] + suffixe[j])
    return meilleur


def _sommets(f, refs):
    """Vertices of the parabolas through each interval of sorted refs
    (the effect is quadratic between its breakpoints)."""
    res = []
    for r0, r1 in zip(refs, refs[1:]):
        if r1 - r0 < 1e-9:
            continue
        rm = (r0 + r1) / 2
        e0, em, e1 = f(r0), f(rm), f(r1)
        h = (r1 - r0) / 2
        courbure = e0 - 2 * em + e1
        if courbure < -1e-14:
            t = (e0 - e1) / (2 * courbure)
            if -1 < t < 1:
                res.append(rm + t * h)
    return res


def extreme_file(ligne, essieux, nb=1, espacement=0.0, **_):
    """Largest effect of a file of at most nb (1 or 2) vehicles, their
    fronts at least espacement apart, in either direction. The effect of
    one vehicle is quadratic in its position between the positions that
    put an axle, or an end of its contact, on a point of the line: its
    maximum is at one of them or at a parabola's vertex between two; for
    two vehicles the same with those positions moved by the spacing (the
    touching pair's sum), the best pair by a running maximum."""
    meilleur = 0.0
    for sens in (1, 2):
        signe = 1 if sens == 1 else -1
        base = set()
        for xk in ligne.xs:
            for x, _, w in essieux:
                for d in (0.0, w / 2, -w / 2):
                    base.add(xk + signe * x + d)
        E = lambda r: effet_vehicule(ligne, r, essieux, sens)
        if nb < 2:
            refs = sorted(base)
            cand = refs + _sommets(E, refs)
            meilleur = max(meilleur, max(E(r) for r in cand))
            continue
        refs = sorted(base | {r + espacement for r in base} | {r - espacement for r in base})
        S = lambda r: E(r) + E(r + espacement)
        vE = _sommets(E, refs)
        vS = _sommets(S, refs)
        tous = sorted(set(refs) | set(vE) | {v + espacement for v in vE} | {v - espacement for v in vE}
                      | set(vS) | {v + espacement for v in vS})
        meilleur = max(meilleur, meilleure_paire(tous, [E(r) for r in tous], espacement))
    return meilleur


def repartie(ligne, densite, seuil=0.01, sous_ensembles=True):
    """Largest effect of a distributed load whose line density q(L) depends
    on the loaded length: the zones of the line above the threshold, every
    non-empty set of them (its length the sum of theirs), the largest
    positive q(L) x area."""
    zones = ligne.zones(seuil)
    if not zones:
        return 0.0
    if not sous_ensembles:
        L = sum(b - a for a, b, _ in zones)
        return max(0.0, densite(L) * sum(s for _, _, s in zones))
    meilleur = 0.0
    for masque in range(1, 1 << len(zones)):
        choix = [z for k, z in enumerate(zones) if masque >> k & 1]
        L = sum(b - a for a, b, _ in choix)
        meilleur = max(meilleur, densite(L) * sum(s for _, _, s in choix))
    return meilleur


def extremes(ligne, effet):
    """(max, min) of a load model's effect on a line: effet(line) gives the
    largest positive effect; the minimum is minus that of the opposite
    line."""
    return effet(ligne), -effet(ligne.opposee())


# The vehicles: (x from the front, load of the axle, contact along the deck).
TANDEM_LM1 = [(0.0, 300.0, 0.40), (1.20, 300.0, 0.40)]
ESSIEU_LM2 = [(0.0, 400.0, 0.35)]
VS1 = [(1.5 * k, 150.0, 0.15) for k in range(4)]
LMF3 = [(0.0, 120.0, 0.40), (1.2, 120.0, 0.40), (7.2, 120.0, 0.40), (8.4, 120.0, 0.40)]
BC = [(2.25, 6.0, 0.20), (6.75, 12.0, 0.25), (8.25, 12.0, 0.25)]
BT = [(0.0, 16.0, 0.25), (1.35, 16.0, 0.25)]
MC80 = [(0.0, 72.0, 4.90)]
CONVOI_D = [(5.5, 140.0, 11.0), (24.5, 140.0, 11.0)]
CONVOI_UTILISATEUR = [(0.0, 100.0, 0.3), (3.0, 150.0, 0.3)]


def a_l(L):
    return 0.23 + 36.0 / (L + 12.0)


MODELES = {
    # LM1, one lane of 3 m at the recommended values: tandem + 9 kN/m2.
    "lm1": lambda l: extreme_file(l, TANDEM_LM1) + repartie(l, lambda L: 9.0 * 3.0),
    "lm2": lambda l: extreme_file(l, ESSIEU_LM2),
    "lm3": lambda l: extreme_file(l, VS1),
    "lm4": lambda l: repartie(l, lambda L: 5.0 * 3.0),
    "fatigue": lambda l: extreme_file(l, LMF3),
    "bc": lambda l: 1.2 * extreme_file(l, BC, nb=2, espacement=10.5),
    "bt": lambda l: extreme_file(l, BT),
    "militaire": lambda l: extreme_file(l, MC80),
    "exceptionnel": lambda l: extreme_file(l, CONVOI_D),
    # A(l), bridge of the first class, one lane: a1 = 1, a2 v = V0 = 3.5 m.
    "al": lambda l: repartie(l, lambda L: 3.5 * a_l(L)),
    "convoi": lambda l: extreme_file(l, CONVOI_UTILISATEUR, nb=2, espacement=12.0),
}


def table_densite(couples):
    """The law of a generalised distributed load: constant beyond its
    ends, linear between its couples."""
    def q(L):
        if L <= couples[0][0]:
            return couples[0][1]
        if L >= couples[-1][0]:
            return couples[-1][1]
        for (x0, q0), (x1, q1) in zip(couples, couples[1:]):
            if x0 <= L <= x1:
                return q0 + (L - x0) / (x1 - x0) * (q1 - q0)
    return q


# ---------------------------------------------------------------- grids


def lignes_grille(m, g, direct=None):
    """The two lines of an effect g.u of a grid's deck file: F under a unit
    downward force on the axis, T under a unit moment -1 about X (a
    downward force at the ordinate e gives F + e T)."""
    if not hasattr(m, "K"):
        m.assembler()
    z = m.adjoint(g)
    xs = [a for a, _ in m.tablier]
    F = [(0.0 if 3 * nd + 1 in m.bloques else -z[3 * nd + 1]) + (direct(nd) if direct else 0.0)
         for _, nd in m.tablier]
    T = [0.0 if 3 * nd in m.bloques else -z[3 * nd] for _, nd in m.tablier]
    return Ligne(xs, F), Ligne(xs, T)


def decalee(F, T, c):
    """The line of a vehicle whose wheels are symmetric about the ordinate c."""
    return Ligne(F.xs, [f + c * t for f, t in zip(F.ys, T.ys)])


def vehicule_libre(F, T, effet, c_max):
    """Largest effect of a vehicle free across its lane, its centre within
    +-c_max of the lane's axis: linear in c, so at one of the two limits."""
    return max(effet(decalee(F, T, c)) for c in {-c_max, c_max})


def surface_repartie(F, T, W, q, seuil=0.01, n=16):
    """Largest effect of a density q over a band of width W centred on the
    axis, loaded where the surface F(x) + e T(x) passes seuil times its
    largest absolute value over the band: for each x the loaded part of
    [-W/2, W/2] is an interval, integrated exactly in e; in x, Gauss over
    n pieces of each step of the lines."""
    h = W / 2
    s = seuil * max(abs(f) + h * abs(t) for f, t in zip(F.ys, T.ys))

    def bande(x):
        f, t = F(x), T(x)
        if abs(t) < 1e-15:
            return 2 * h * f if f > s else 0.0
        e0 = (s - f) / t  # f + e t = s
        a, b = (max(-h, e0), h) if t > 0 else (-h, min(h, e0))
        if b <= a:
            return 0.0
        return f * (b - a) + t * (b * b - a * a) / 2

    tot = 0.0
    for x0, x1 in zip(F.xs, F.xs[1:]):
        for k in range(n):
            tot += integrer(bande, x0 + (x1 - x0) * k / n, x0 + (x1 - x0) * (k + 1) / n)
    return q * tot
