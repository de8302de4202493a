"""Generated files written, or checked against what is committed: the one
"is the output current" step of the project's generators (the grammar
assembler, the dictionary generator)."""
import os


def ecrire_ou_verifier(sorties, verifier, racine, dire):
    """Writes each {path: text} of `sorties`, or with `verifier` compares it with
    the file; dire(relative path) says a file that is not current. Returns the
    number of such files."""
    ecarts = 0
    for chemin, texte in sorties.items():
        if verifier:
            try:
                with open(chemin, encoding='utf-8') as f:
                    actuel = f.read()
            except OSError:
                actuel = None
            if actuel != texte:
                dire(os.path.relpath(chemin, racine))
                ecarts += 1
        else:
            os.makedirs(os.path.dirname(chemin), exist_ok=True)
            with open(chemin, 'w', encoding='utf-8') as f:
                f.write(texte)
    return ecarts
