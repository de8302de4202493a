#!/usr/bin/env python3
"""Reads a closed base (index and data files) from the format description
alone and prints what it finds, for the test suite to compare with the engine.

usage: decodeur_base.py INDEX DATA [ENTITY NUMBER TYPES...]
TYPES are i<n> (4-byte integers), f<n> (4-byte reals), d<n> (8-byte reals,
low word first), x<n> (complexes of two 4-byte reals), l<n> (logicals, true
when bit 0 is set), c<n> (characters, one per word): the values of that
sub-entity are decoded in this order.

Output, one item a line:
  entete T titre ferme W C N E D A F
  tailles <index bytes> <data bytes>
  invariants ok | invariants <what is wrong>
  se <entity> <number> <blocks>           (every sub-entity, in key order)
  valeur <type> <value>                   (decoded values)
"""
import os
import struct
import sys

L_INDEX = 280576
CLES_PAR_ENREG, DICO_PAR_ENREG = 256, 128


def main():
    index, data = sys.argv[1], sys.argv[2]
    with open(index, "rb") as f:
        t = struct.unpack_from("<i", f.read(4))[0]
        titre = f.read(t).decode("latin-1")
        ferme, w, c, n, e, d, a, fl = struct.unpack("<8i", f.read(32))
        vpoint, vnedic, vnsent, vnbloc = [0], [0], [0], [0]
        pildic, dictio = [0], [b""]
        for k in range(c // CLES_PAR_ENREG):
            f.seek((k + 1) * L_INDEX)
            enreg = f.read(16 * CLES_PAR_ENREG + 260 * DICO_PAR_ENREG)
            for l in range(CLES_PAR_ENREG):
                p, en, s, b = struct.unpack_from("<4i", enreg, 16 * l)
                vpoint.append(p); vnedic.append(en); vnsent.append(s); vnbloc.append(b)
            for m in range(DICO_PAR_ENREG):
                o = 16 * CLES_PAR_ENREG + 260 * m
                pildic.append(struct.unpack_from("<i", enreg, o)[0])
                dictio.append(enreg[o + 4:o + 260])
    print("entete", t, titre, "T" if ferme & 1 else "F", w, c, n, e, d, a, fl)
    print("tailles", os.path.getsize(index), os.path.getsize(data))

    def cle(slot):
        return (dictio[vnedic[slot]], vnsent[slot], vnbloc[slot])

    erreurs = []
    actifs = vpoint[1:n + 1]
    libres = vpoint[c - e + 1:c + 1]
    if sorted(actifs + libres) != list(range(1, n + e + 1)):
        erreurs.append("slots")
    if any(v != 0 for v in vpoint[n + 1:c - e + 1]):
        erreurs.append("zeros")
    cles = [cle(s) for s in actifs]  # bytes compare as unsigned, as the engine orders them
    if any(cles[i] >= cles[i + 1] for i in range(len(cles) - 1)):
        erreurs.append("ordre")
    entree_du_nom = {}
    for s in actifs:
        if entree_du_nom.setdefault(dictio[vnedic[s]], vnedic[s]) != vnedic[s]:
            erreurs.append("dictionnaire")
    if len(set(entree_du_nom.values())) != len(entree_du_nom) or len(entree_du_nom) != a:
        erreurs.append("entrees")
    if set(pildic[1:fl + 1]) & set(entree_du_nom.values()):
        erreurs.append("entrees libres")
    print("invariants", "ok" if not erreurs else " ".join(erreurs))

    blocs = {}
    for s in actifs:
        nom, se, b = cle(s)
        blocs.setdefault((nom, se), []).append((b, s))
    for (nom, se), liste in blocs.items():
        if [b for b, _ in liste] != list(range(1, len(liste) + 1)):
            print("invariants blocs", nom.decode("latin-1").rstrip(), se)
        print("se", nom.decode("latin-1").rstrip(), se, len(liste))

    if len(sys.argv) > 4:
        nom = sys.argv[3].encode("latin-1").ljust(256)
        se = int(sys.argv[4])
        mots = b""
        with open(data, "rb") as f:
            for _, s in sorted(blocs[(nom, se)]):
                f.seek((s - 1) * 16 * w)
                mots += f.read(4 * w)
        pos = 0
        for code in sys.argv[5:]:
            genre, nombre = code[0], int(code[1:])
            for _ in range(nombre):
                if genre == "i":
                    print("valeur i", struct.unpack_from("<i", mots, pos)[0]); pos += 4
                elif genre == "f":
                    print("valeur f", repr(struct.unpack_from("<f", mots, pos)[0])); pos += 4
                elif genre == "d":
                    bas, haut = struct.unpack_from("<2I", mots, pos)
                    x = struct.unpack("<d", struct.pack("<Q", (haut << 32) | bas))[0]
                    print("valeur d", repr(x)); pos += 8
                elif genre == "x":
                    re, im = struct.unpack_from("<2f", mots, pos)
                    print("valeur x", repr(re), repr(im)); pos += 8
                elif genre == "l":
                    v = struct.unpack_from("<i", mots, pos)[0]
                    print("valeur l", "T" if v & 1 else "F", v); pos += 4
                elif genre == "c":
                    print("valeur c", struct.unpack_from("<I", mots, pos)[0]); pos += 4


if __name__ == "__main__":
    main()
