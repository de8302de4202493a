"""The codes of a grammar table and what the reader's grammar interpreter does
with each (src/Decode/DEC_GRAMMAIRE_MOD.hpp runs them): the one description
shared by the grammar assembler, which writes the tables, and the reference
generator, which reads them back into the forms of the commands.

A table is a program of 16-bit codes; positive codes are keyword codes, the
others are the control codes below. Positions are 1-based.
"""

RIEN = 0        # nothing (padding)
ICLE = -1       # -1 s v    TVD_ICLE(s) := v
NOMBRES = -2    # -2 s n    up to n numbers into TVD_X(s), TVD_X(s+1) ...
LISTE = -3      # -3        a list of numbers, when one follows
TEXTE = -4      # -4        a quoted text
TITRE = -5      # -5        a title: the texts and numbers that follow, joined
VA = -6         # -6 p      go on at position p
REARMER = -7    # -7 [d]    re-arm the once-only marks (column d, or all) of the choice that follows
CHOIX = -8      # -8 n m    a choice of n alternatives of m codes; -8 0 1 only reads a token
CAS = -9        # -9 c      end with case c, the token left pending
FDL = -10       # as a guard: an end of line (or of the input), consumed; as a step: nothing
LIGNE = -11     # -11       continuation prompt for the next line
MSG = -12       # -12 -k    after a keyword guard: raise the flag (the alternative's last code) when TDM_ITDIM(k) = 0
RENDRE = -13    # -13       give the current token back
DECALER = -14   # -14 a b   slot offset := trunc(b + a * TVD_X(1)) for the -1 and -2 that follow
ERREUR = -15    # -15 c     syntax error: the rest of the line skipped, the case is the sequence's last code
UNE = -16       # after a keyword guard (and its -12 -k): a once-only alternative
PRISE = -17     # an once-only alternative already taken (written by the interpreter)
SEP = -18       # as a guard only: a comma, consumed

# The guards of a choice's alternatives that are not a keyword: their names in
# the assembler's sources, their codes.
GARDES = {'MOT': ICLE, 'NB': NOMBRES, 'OBJ': LISTE, 'TXT': TEXTE, 'FDL': FDL, 'SEP': SEP}

# The steps after which the interpreter does not run on into the next codes:
# every alternative of a choice ends with one of them.
TRANSFERTS = (VA, CAS, ERREUR)

# Steps of one code and no operand.
SIMPLES = (RIEN, LISTE, TEXTE, TITRE, FDL, LIGNE, RENDRE, UNE, PRISE)


def longueur_slot(at, p):
    """Codes of the slot operand at p: s, or -k d (TDM_ITDIM(k) + d)."""
    return 2 if at(p) < 0 else 1


def longueur_pas(at, p):
    """Codes of the step at p (a choice with all its alternatives); at(p) gives the code
    at position p."""
    c = at(p)
    if c > 0 or c in SIMPLES:
        return 1
    if c in (ICLE, NOMBRES):
        return 2 + longueur_slot(at, p + 1)
    if c in (VA, CAS, ERREUR, MSG):
        return 2
    if c == REARMER:
        return 1 if at(p + 1) == CHOIX else 2
    if c == DECALER:
        return 3
    if c == CHOIX:
        n, m = at(p + 1), at(p + 2)
        return 3 + (max(n, 0) * m if m >= 1 else 0)
    raise ValueError(f'code {c} inconnu en {p}')
