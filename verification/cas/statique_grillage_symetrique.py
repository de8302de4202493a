"""Reference of statique_grillage_symetrique: the grid solved by a dense
stiffness solve (modeles.Grillage: Euler-Bernoulli bending, Saint-Venant
torsion, the program's data)."""

from modele_grillage import grillage


def references():
    g = grillage()
    r = {}
    # Case 1: 100 kN down at node 3 (middle of the slab file).
    f = [0.0] * g.n
    f[g.ddl(3, 1)] = -100.0
    u = g.resoudre(f)
    reac = g.reactions(u, f)
    r["DZ8_1"] = u[g.ddl(8, 1)]
    r["DZ3_1"] = u[g.ddl(3, 1)]
    r["MY6_1"] = g.moment_y(6, 2.5, u)
    r["R1_1"] = reac[g.ddl(6, 1)]
    # Case 2: 100 kN down at 2 m along bar 2 (x = 7 m), 1.5 m off the axis
    # (the global moment about X of the eccentric force, FZ e).
    f = g.charge_barre(2, 2.0, -100.0, -150.0)
    u = g.resoudre(f)
    reac = g.reactions(u, f)
    r["DZ8_2"] = u[g.ddl(8, 1)]
    r["DZ13_2"] = u[g.ddl(13, 1)]
    r["MY6_2"] = g.moment_y(6, 2.5, u)
    r["MY10_2"] = g.moment_y(10, 2.5, u)
    r["R3_2"] = reac[g.ddl(11, 1)]
    r["R2_2"] = reac[g.ddl(10, 1)]
    return r
