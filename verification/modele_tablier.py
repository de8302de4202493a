"""The three decks of the moving-load cases, in the small meshed model of
modele_mobile.py, and the extremes of each load model on their lines.

One deck, 30 m on three rigid supports (0, 10, 30 m) and a pier at 22 m,
a hinge at 16 m, the bar from 5 to 10 m of variable height, shear areas on
the deck, the pier of another material on an elastic foundation, a prop at
16 m left out of service:

  - plan   : the pier's head offset 0.6 m under the deck, its foundation
             springs turned by 20 degrees;
  - grille : the pier replaced by a crossbeam to a bearing 3 m aside
             (offset 0.5 m), on springs turned by 30 degrees (skew axes);
  - espace : the frame of the plane case drawn in the X, Z plane, loads
             along -Z, springs in the global axes.

The mesh follows the deck's influence-line step (0.25 m); the section laws
are integrated (Gauss, five points a quarter of a piece), the lines are
exact at the deck's points."""

import math

import modele_mobile as mm

E1, NU1 = 3.6e6, 0.2
E2, NU2 = 2.1e7, 0.3
PAS = 0.25
TRAVEES = [(1, 1, 2), (2, 2, 3), (3, 3, 4), (4, 4, 5), (5, 5, 6), (6, 6, 7)]
ABSCISSES = [0.0, 5.0, 10.0, 16.0, 22.0, 26.0, 30.0]


def hauteur_cubique(i0, i1, L):
    """Inertia of a section whose height varies linearly: I^(1/3) linear."""
    a, b = i0 ** (1 / 3), i1 ** (1 / 3)
    return lambda s: (a + (b - a) * s / L) ** 3


def _tablier(m, pile):
    G1 = E1 / (2 * (1 + NU1))
    for k, x in enumerate(ABSCISSES):
        m.noeud(k + 1, x, 0.0)
    a = 0.0
    iy = hauteur_cubique(3.0, 6.0, 5.0)
    for num, i, j in TRAVEES:
        EI = (lambda s: E1 * iy(s)) if num == 2 else E1 * 3.0
        axial = E1 * 6.0 if m.genre == "plan" else G1 * 2.0
        a += m.barre(num, i, j, axial, EI, G1 * 5.0, liberations=(False, num == 3), pas=PAS, debut_tablier=a)
    pile(m)
    return m


def _portique(angle):
    """The plane deck, its pier's springs turned by angle."""
    def pile(m):
        m.noeud(8, 22.0, -6.0)
        m.barre(7, 8, 5, E2 * 0.5, E2 * 0.05, excentrements=((0, 0), (0, -0.6)))
        m.bloquer(1, 0, 1)
        m.bloquer(3, 1)
        m.bloquer(7, 1)
        m.ressort(8, (2e5, 1e6, 5e4), angle=angle)
    return _tablier(mm.Maille("plan"), pile)


def portique():
    return _portique(20 * math.pi / 180)


def grillage():
    def entretoise(m):
        G2 = E2 / (2 * (1 + NU2))
        m.noeud(8, 22.0, 3.0)
        m.barre(7, 5, 8, G2 * 0.05, E2 * 0.08, excentrements=((0, 0), (0, -0.5)))
        m.bloquer(1, 0, 1)
        m.bloquer(3, 1)
        m.bloquer(7, 0, 1)
        m.ressort(8, (5e4, 1e6, 2e5), angle=30 * math.pi / 180)
    return _tablier(mm.Maille("grille"), entretoise)


def espace():
    """The plane frame in the X, Z plane: (DX, DZ, -RY) are the plane's
    (DX, DY, RZ); IY bends the deck and the pier in that plane."""
    return _portique(0.0)


STRUCTURES = {"plan": portique, "grille": grillage, "espace": espace}

# The effects the cases check: name -> (kind, bar or support node, X or DOF).
EFFETS = {"M5": ("moment", 1, 5.0), "M10": ("moment", 2, 5.0), "M19": ("moment", 4, 3.0),
          "M22": ("moment", 4, 6.0), "R10": ("reaction", 3, 1), "RPILE": ("reaction", 8, 1)}


def references(modele, structure, effort=None):
    """Maximum and minimum of each effect under the load model: names
    <effect>_MAX and <effect>_MIN (sagging moments, upward reactions)."""
    if structure == "grille" and effort is None:
        return references_grille(modele)
    m = STRUCTURES[structure]()
    effet = effort or mm.MODELES[modele]
    r = {}
    for nom, (genre, a, b) in EFFETS.items():
        ligne = m.moment(a, b) if genre == "moment" else m.reaction(a, b)
        r[nom + "_MAX"], r[nom + "_MIN"] = mm.extremes(ligne, effet)
    return r


# Across the lane of a grid: the vehicles free by +-c (the lane less the
# vehicle's width, halved), the distributed loads over the band's surface.
LIBRE = {"bc": 0.25, "bt": 0.0, "militaire": 0.175, "exceptionnel": 0.0, "convoi": 1.35, "lm2": 0.2,
         "lm3": 0.0, "fatigue": 0.0, "lm1": 0.0, "al": 0.0,
         "repartie": 0.0}


def references_grille(modele):
    m = grillage()
    r = {}
    for nom, (genre, a, b) in EFFETS.items():
        g = m.fonctionnelle_moment(a, b) if genre == "moment" else m.fonctionnelle_reaction(a, b)
        F, T = mm.lignes_grille(m, *g)
        for signe, suffixe in ((1, "_MAX"), (-1, "_MIN")):
            Fs, Ts = (F, T) if signe > 0 else (F.opposee(), T.opposee())
            if modele == "lm4":
                v = mm.surface_repartie(Fs, Ts, 3.0, 5.0)
            elif modele == "lm1":
                v = mm.extreme_file(Fs, mm.TANDEM_LM1) + mm.surface_repartie(Fs, Ts, 3.0, 9.0)
            else:
                v = mm.vehicule_libre(Fs, Ts, mm.MODELES[modele], LIBRE[modele])
            r[nom + suffixe] = signe * v
    return r


def soulevement(structure, charge, effets, leve=7):
    """Static effects of a downward force charge = (abscissa, P) on a deck
    point once the support of node leve has lifted: the structure without
    that support (the reaction it would take held is
    returned too, R_TENU, to show it pulls). effets: name -> (kind, a, b)
    as EFFETS, kind 'deplacement' for the vertical of a node."""
    x, P = charge
    def valeur(m, genre, a, b):
        if genre == "moment":
            l = m.moment(a, b)
        elif genre == "reaction":
            l = m.reaction(a, b)
        else:
            g = [0.0] * (3 * len(m.coords))
            g[3 * m.noeuds[a] + b] = 1.0
            l = m.ligne(g)
        return P * l(x)
    tenu = STRUCTURES[structure]()
    r = {"R_TENU": valeur(tenu, "reaction", leve, 1)}
    libre = STRUCTURES[structure]()
    for d in range(3):  # a lifted bearing holds nothing (twist included)
        libre.bloques.discard(3 * libre.noeuds[leve] + d)
    for nom, (genre, a, b) in effets.items():
        r[nom] = valeur(libre, genre, a, b)
    return r


def avec_etai(structure):
    """The deck with its prop at 16 m in service (bar 8 on support 5)."""
    def construire():
        m = STRUCTURES[structure]()
        if m.genre == "plan":
            m.noeud(9, 16.0, -6.0)
            m.barre(8, 9, 4, E2 * 0.5, E2 * 0.05)
            m.bloquer(9, 0, 1, 2)
        else:
            G2 = E2 / (2 * (1 + NU2))
            m.noeud(9, 16.0, 3.0)
            m.barre(8, 4, 9, G2 * 0.05, E2 * 0.08)
            m.bloquer(9, 0, 1, 2)
        return m
    return construire


def statique(m, effet, charges, imposes=(), forces=()):
    """An effect (kind, a, b as EFFETS, or 'deplacement' of a node's DOF)
    under downward forces {deck abscissa: P} on points of the mesh and
    imposed displacements [(node, dof, value)] of blocked DOFs: by the
    adjoint z = K^-1 g, P times the line at its point, and for an imposed
    d on the blocked DOF j, d (g_j - z . K[:, j]); forces [(node, dof,
    value)] are nodal loads along a DOF (on a blocked DOF, straight to its
    reaction)."""
    genre, a, b = effet
    if genre == "moment":
        g, direct = m.fonctionnelle_moment(a, b)
    elif genre == "reaction":
        g, direct = m.fonctionnelle_reaction(a, b)
    else:
        if not hasattr(m, "K"):
            m.assembler()
        g, direct = [0.0] * len(m.K), None
        g[3 * m.noeuds[a] + b] = 1.0
    ligne = m.ligne(g, direct)
    v = sum(P * ligne(x) for x, P in charges.items())
    z = m.adjoint(g)
    for nom, ddl, d in imposes:
        j = 3 * m.noeuds[nom] + ddl
        v += d * (g[j] - sum(z[f] * m.K[f][j] for f in m.libres))
    for nom, ddl, F in forces:
        j = 3 * m.noeuds[nom] + ddl
        if j in m.bloques:
            v -= F if genre == "reaction" and (a, b) == (nom, ddl) else 0.0
        else:
            v += F * z[j]
    return v


def phasage(structure, charges1, charges2, tassement, effets, dilatation=0.0):
    """Two phases: the loads charges1 on the deck without its prop (state
    1), then the prop put in service stress-free, the loads charges2 and
    the settlement (node, dof, value) on that structure, added (state 2).
    Names <effect>_1 and <effect>_2. dilatation: alpha dT of a uniform
    temperature of the deck in phase 2 (plane deck: EA alpha dT pushed
    outwards at its ends)."""
    m1 = STRUCTURES[structure]()
    m2 = avec_etai(structure)()
    r = {}
    for nom, effet in effets.items():
        e1 = statique(m1, effet, charges1) if effet[1] in m1.noeuds or effet[0] == "moment" else 0.0
        r[nom + "_1"] = e1
        N0 = E1 * 6.0 * dilatation
        r[nom + "_2"] = e1 + statique(m2, effet, charges2, [tassement], [(1, 0, -N0), (7, 0, N0)] if N0 else ())
    return r


def precontrainte(P, e, effets, tassement, dilatation=0.0):
    """The plane deck under a straight frictionless cable along bars 1 and
    2 (0 to 10 m) at e under their axis, tensioned to P: its anchors push
    P along the axis at e below it, the nodal loads (P, 0, P e) at 0 m and
    (-P, 0, -P e) at 10 m; plus the settlement (node, dof, value). The
    moment of a bar carrying the cable is the concrete's, anchor moments
    included (the element's end moment). dilatation: alpha dT of a uniform
    temperature of the deck bars, whose free elongation pushes N0 = EA
    alpha dT outwards at the deck's ends (the inner nodes balance)."""
    m = portique()
    m.assembler()
    f = [0.0] * len(m.K)
    n1, n3 = m.noeuds[1], m.noeuds[3]
    f[3 * n1], f[3 * n1 + 2] = P, P * e
    f[3 * n3], f[3 * n3 + 2] = -P, -P * e
    N0 = E1 * 6.0 * dilatation
    f[3 * n1] -= N0
    f[3 * m.noeuds[7]] += N0
    r = {}
    for nom, (genre, a, b) in effets.items():
        if genre == "moment":
            g, direct = m.fonctionnelle_moment(a, b)
        elif genre == "reaction":
            g, direct = m.fonctionnelle_reaction(a, b)
        else:
            g, direct = [0.0] * len(m.K), None
            g[3 * m.noeuds[a] + b] = 1.0
        z = m.adjoint(g)
        v = sum(z[d] * f[d] for d in m.libres)
        # A nodal load on a blocked DOF goes straight to its reaction.
        if genre == "reaction" and 3 * m.noeuds[a] + b in m.bloques:
            v -= f[3 * m.noeuds[a] + b]
        nom_t, ddl_t, d_t = tassement
        j = 3 * m.noeuds[nom_t] + ddl_t
        v += d_t * (g[j] - sum(z[k] * m.K[k][j] for k in m.libres))
        r[nom] = v
    return r
