"""The peer of the modal benchmarks as its users run it: scipy's eigsh on the
program's own pencil (K and M as the kernel holds them), then, for a
response spectrum, each mode's tables and their CQC combination in numpy.

    pair_eigsh.py DIR [spectre]

DIR holds the pencil and the deck written by the benchmark (raw little-endian
arrays): K_diag, K_debut, K_ligne, K_val (the diagonal, then each column's
terms off it: start, rows and values, 0-based; every pair of terms stored
once), the same for M, noeuds (x y z a node), barres (origin and end node a
bar, 0-based) and sections (S Ix Iy Iz a bar), and parametres (E, G, the
number of modes, the damping ratio, the flat spectrum's acceleration and the
three directions' factors). eigsh is called as its users call it for the
lowest modes of a pencil: shift-invert about 0 (scipy factorises K itself,
SuperLU and its own ordering), k modes, its own defaults otherwise. With
`spectre`, each mode's amplitude from its participation factors on the
spectrum, its node tables (displacements, velocities, accelerations and
inertia forces), the bars' end displacements in their local axes and end
efforts (a 12 x 12 stiffness a bar), 8 stresses a bar, then
R = sqrt(sum_ij rho_ij V_i V_j) over all the tables, rho the CQC coefficients
of the modes' frequencies.

Writes "name value" lines: the seconds of each part (load excepted: reading
importing the modules and reading the files are given apart) and the first and last
frequencies found. Nothing but a line `pair_eigsh_absent 1` when scipy is not
there.
"""
import sys
import time

DEBUT = time.perf_counter()
try:
    import numpy as np
    import scipy.sparse as sp
    from scipy.sparse.linalg import eigsh
except ImportError:
    print("pair_eigsh_absent 1")
    sys.exit(0)


def lire(dossier, nom, type_):
    return np.fromfile(f"{dossier}/{nom}", dtype=type_)


def matrice(dossier, nom):
    diag = lire(dossier, nom + "_diag", "<f8")
    debut = lire(dossier, nom + "_debut", "<i8")
    ligne = lire(dossier, nom + "_ligne", "<i4")
    val = lire(dossier, nom + "_val", "<f8")
    n = diag.size
    hors = sp.csc_matrix((val, ligne, debut), shape=(n, n))
    return (hors + hors.T + sp.diags(diag)).tocsc()


def raideurs_locales(E, G, S, ix, iy, iz, L):
    """The 12 x 12 stiffness of each Euler-Bernoulli bar in its local axes."""
    nb = S.size
    k = np.zeros((nb, 12, 12))

    def bloc(i, j, v):
        k[:, i, j] += v
        if i != j:
            k[:, j, i] += v

    a = E * S / L
    t = G * ix / L
    bloc(0, 0, a), bloc(6, 6, a), bloc(0, 6, -a)
    bloc(3, 3, t), bloc(9, 9, t), bloc(3, 9, -t)
    # Bending in the local xy plane (v, rz) and xz plane (w, ry).
    for (v, r, inertie, signe) in ((1, 5, iz, 1.0), (2, 4, iy, -1.0)):
        c1 = 12 * E * inertie / L**3
        c2 = 6 * E * inertie / L**2 * signe
        c3 = 4 * E * inertie / L
        c4 = 2 * E * inertie / L
        bloc(v, v, c1), bloc(v + 6, v + 6, c1), bloc(v, v + 6, -c1)
        bloc(v, r, c2), bloc(v, r + 6, c2), bloc(v + 6, r, -c2), bloc(v + 6, r + 6, -c2)
        bloc(r, r, c3), bloc(r + 6, r + 6, c3), bloc(r, r + 6, c4)
    return k


def rotations(noeuds, barres):
    """The rows of each bar's local axes in the global ones (x along the
    bar, z the global z for a horizontal bar)."""
    d = noeuds[barres[:, 1]] - noeuds[barres[:, 0]]
    L = np.linalg.norm(d, axis=1)
    ex = d / L[:, None]
    ez = np.tile([0.0, 0.0, 1.0], (ex.shape[0], 1))
    ey = np.cross(ez, ex)
    ey /= np.linalg.norm(ey, axis=1)[:, None]
    ez = np.cross(ex, ey)
    return np.stack([ex, ey, ez], axis=1), L


def rho_cqc(w, ksi):
    r = w[None, :] / w[:, None]
    return 8 * ksi**2 * (1 + r) * r**1.5 / ((1 - r**2) ** 2 + 4 * ksi**2 * r * (1 + r) ** 2)


def main():
    dossier = sys.argv[1]
    spectre = len(sys.argv) > 2 and sys.argv[2] == "spectre"
    K = matrice(dossier, "K")
    M = matrice(dossier, "M")
    noeuds = lire(dossier, "noeuds", "<f8").reshape(-1, 3)
    barres = lire(dossier, "barres", "<i4").reshape(-1, 2)
    sections = lire(dossier, "sections", "<f8").reshape(-1, 4)
    E, G, nb_modes, ksi, acc, fx, fy, fz = lire(dossier, "parametres", "<f8")
    nb_modes = int(nb_modes)
    t0 = time.perf_counter()
    valeurs, phi = eigsh(K, k=nb_modes, M=M, sigma=0.0, which="LM")
    ordre = np.argsort(valeurs)
    valeurs, phi = valeurs[ordre], phi[:, ordre]
    t1 = time.perf_counter()
    t2 = t3 = t1
    if spectre:
        w = np.sqrt(valeurs)
        n = K.shape[0]
        mphi = M @ phi
        masses = np.einsum("em,em->m", phi, mphi)
        # Participation on each translation, combined as the case's factors.
        gamma = np.zeros(nb_modes)
        for d, f in enumerate((fx, fy, fz)):
            r = np.zeros(n)
            r[d::6] = 1.0
            gamma += f * (r @ mphi) / masses
        q = gamma * acc / valeurs
        u = phi * q
        tables = [u, u * w, u * valeurs, mphi * (q * valeurs)]
        R, L = rotations(noeuds, barres)
        k = raideurs_locales(E, G, sections[:, 0], sections[:, 1], sections[:, 2], sections[:, 3], L)
        ddl = (6 * barres[:, :, None] + np.arange(6)[None, None, :]).reshape(-1, 12)
        ue = u[ddl].reshape(-1, 4, 3, nb_modes)
        ul = np.einsum("bij,bkjm->bkim", R, ue).reshape(-1, 12, nb_modes)
        efforts = np.einsum("bij,bjm->bim", k, ul)
        # Stresses at four corners of each end: N/S +- Mz/Iz v +- My/Iy w.
        S, iy, iz = sections[:, 0], sections[:, 2], sections[:, 3]
        contraintes = []
        for bout in (0, 6):
            for sv, sw in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
                contraintes.append(efforts[:, bout] / S[:, None] + sv * efforts[:, bout + 5] / iz[:, None]
                                   + sw * efforts[:, bout + 4] / iy[:, None])
        V = np.concatenate([t.T for t in tables] + [ul.reshape(-1, nb_modes).T, efforts.reshape(-1, nb_modes).T]
                           + [np.stack(contraintes, axis=1).reshape(-1, nb_modes).T], axis=1)
        V = np.ascontiguousarray(V)
        t2 = time.perf_counter()
        rho = rho_cqc(w, ksi)
        resultat = np.sqrt(np.maximum(np.einsum("ie,ij,je->e", V, rho, V, optimize=True), 0.0))
        t3 = time.perf_counter()
        print(f"pair_eigsh_valeurs {resultat.size}")
    deux_pi = 2.0 * np.pi
    print(f"pair_eigsh_chargement_s {t0 - DEBUT}")
    print(f"pair_eigsh_modes_s {t1 - t0}")
    print(f"pair_eigsh_effets_s {t2 - t1}")
    print(f"pair_eigsh_combinaison_s {t3 - t2}")
    print(f"pair_eigsh_s {t3 - t0}")
    print(f"pair_eigsh_f1_Hz {np.sqrt(max(valeurs[0], 0.0)) / deux_pi}")
    print(f"pair_eigsh_f{nb_modes}_Hz {np.sqrt(max(valeurs[-1], 0.0)) / deux_pi}")


if __name__ == "__main__":
    main()
