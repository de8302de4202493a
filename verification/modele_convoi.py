"""Moving loads on the influence line of one span, searched in the checker:
axles with their footprint along the deck (each load spread evenly over
its contact length), trucks of a file at a least spacing of their
reference points, both directions of travel, and distributed loads over the
parts of a line above a threshold of its largest value.

Lines are functions of the abscissa a along the deck, zero off it."""

import math

from modele_mobile import meilleure_paire


def ligne_moment(L, s):
    """Moment at the section s of a simply supported span L under a unit
    downward load at a (sagging positive)."""
    def f(a):
        if a < 0 or a > L:
            return 0.0
        return a * (L - s) / L if a <= s else s * (L - a) / L
    return f


def ligne_reaction(L):
    """Reaction of the support at the origin of the span."""
    return lambda a: 1 - a / L if 0 <= a <= L else 0.0


def moyenne(f, a, b, coudes=()):
    """Mean over [a, b] of a piecewise-linear line that is zero off the
    deck (the first and last kinks are the deck's ends, where the line may
    jump), exact: trapezoids between its kinks on the deck's part of
    [a, b], divided by the whole length."""
    debut, fin = (min(coudes), max(coudes)) if coudes else (a, b)
    if b - a < 1e-12:
        return f(a)
    u0, v0 = max(a, debut), min(b, fin)
    if v0 <= u0:
        return 0.0
    pts = sorted({u0, v0, *[c for c in coudes if u0 < c < v0]})
    aire = sum((f(u) + f(v)) * (v - u) / 2 for u, v in zip(pts, pts[1:]))
    return aire / (b - a)


def effet_camion(f, coudes, ref, essieux, sens):
    """Effect of one truck, its reference at ref: axle (x, P, w) at
    ref - x (sens 1) or ref + x (sens 2), its load spread over w."""
    e = 0.0
    for x, P, w in essieux:
        c = ref - x if sens == 1 else ref + x
        e += P * moyenne(f, c - w / 2, c + w / 2, coudes)
    return e


def extreme_file(f, coudes, essieux, nb_camions, espacement, debut, fin, pas=0.01):
    """The largest effect of a file of at most nb_camions trucks (1 or 2),
    their references at least espacement apart, in either direction, each
    truck's reference from debut to fin. The effect is piecewise linear
    (quadratic where a contact covers a kink) in the references: it is
    evaluated on a grid of step pas and at every position that puts an
    axle, or an end of its contact, on a kink of the line (and those
    positions moved by the spacing), the best pair found by a running
    maximum over the sorted positions."""
    meilleur = 0.0
    for sens in (1, 2):
        signe = 1 if sens == 1 else -1
        refs = {debut + k * pas for k in range(int(round((fin - debut) / pas)) + 1)}
        for k in coudes:
            for x, _, w in essieux:
                for d in (0.0, w / 2, -w / 2):
                    r = k + signe * x + d
                    refs.update({r, r + espacement, r - espacement})
        refs = sorted(r for r in refs if debut <= r <= fin)
        E = [effet_camion(f, coudes, r, essieux, sens) for r in refs]
        meilleur = max(meilleur, max(E))
        if nb_camions >= 2:
            meilleur = max(meilleur, meilleure_paire(refs, E, espacement))
    return meilleur


def aire_positive(f, coudes, L, seuil=0.01, n=20000):
    """Area of a line over the zones where it passes seuil times its
    largest value, and their length."""
    xs = [L * k / n for k in range(n + 1)]
    fmax = max(abs(f(x)) for x in xs)
    s = seuil * fmax
    aire = longueur = 0.0
    for u, v in zip(xs, xs[1:]):
        fu, fv = f(u), f(v)
        if fu >= s and fv >= s:
            aire += (fu + fv) * (v - u) / 2
            longueur += v - u
        elif (fu >= s) != (fv >= s):
            r = u + (s - fu) * (v - u) / (fv - fu)
            a, b = (u, r) if fu >= s else (r, v)
            aire += (f(a) + f(b)) * (b - a) / 2
            longueur += b - a
    return aire, longueur


def effets_travee(essieux, nb_camions, espacement, debut, fin, facteur=1.0, L=20.0):
    """The three effects the span cases check, each the largest of a file:
    moment at mid-span (M10), at the quarter (M5), reaction of the support
    at the origin (R1), times the load model's factor."""
    def e(ligne, coudes):
        return facteur * extreme_file(ligne, coudes, essieux, nb_camions, espacement, debut, fin)

    return {"M10": e(ligne_moment(L, L / 2), (0.0, L / 2, L)), "M5": e(ligne_moment(L, L / 4), (0.0, L / 4, L)),
            "R1": e(ligne_reaction(L), (0.0, L))}
