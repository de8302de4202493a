"""Reference of dynamique_poutre_resonance: the simply supported steel
beam of dynamique_convoi_fryba (20 m, ten bars, consistent masses) under
a harmonic line load of 0.5 kN/m at the frequency of its first mode and
with that mode's signs, C = alpha M giving 2 % in mode 1.

Dense model (modeles_dynamiques.Plan), the modes signed as the program
lists them (the first component of the largest absolute value positive);
the load lumped, half of each bar's resultant at each of its nodes,
each component signed as mode 1 there (modeles_dynamiques.charge_forcee),
times sin(2 pi f1 t); Newmark's average acceleration on every mode from
rest, exact for the scheme on the whole system. At resonance the modal
amplitude grows towards the static modal deflection / (2 xi), reached to
1 - exp(-xi w1 t): 0.86 after 2 s."""

import math

import modeles_dynamiques as md

L, NB, E, A, I = 20.0, 10, 2.1e8, 0.2548, 0.0395
M = 78.5 * A / 9.81
Q, DT, N = 0.5, 0.002, 999


def references():
    st = md.Plan({k + 1: (L * k / NB, 0.0) for k in range(NB + 1)})
    for b in range(1, NB + 1):
        st.barre(b, b, b + 1, E * A, E * I, masse=M)
    st.bloquer(1, 0, 1)
    st.bloquer(NB + 1, 1)
    modes = [(w2, md.signe_du_programme(u)) for w2, u in md.modes(st)]
    w1 = math.sqrt(modes[0][0])
    alpha = 1.99072  # 2 % in mode 1: 2 x 0.02 x w1, as the data give it
    xis = [alpha / (2 * math.sqrt(w2)) for w2, _ in modes]
    f0 = md.charge_forcee(st, [(b, (0.0, Q, 0.0)) for b in range(1, NB + 1)], modes[0][1])
    charge = lambda t: [v * math.sin(w1 * t) for v in f0]
    h = md.histoire_modale(st, modes, xis, charge, DT, N)
    dy = [u[st.ddl(6, 1)] for u in h]
    ry = [md.reactions(st, u, charge(k * DT))[st.ddl(1, 1)] for k, u in enumerate(h)]
    return {"F1": w1 / 2 / math.pi, "ALPHA": alpha, "DY6_MAX": max(dy), "DY6_MIN": min(dy), "DY6_1": dy[500],
            "FY1_MAXABS": max(ry, key=abs)}


if __name__ == "__main__":
    for k, v in sorted(references().items()):
        print(k, v)
