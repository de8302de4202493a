// SPECTRE_LISTE_MOD: the pieces that the two listings of spectral results (the
// combined effects of a case, MOD_RESU_LISTE_CQC, and the effects of one mode,
// MOD_RESU_LISTE_MODE_SPECTRE) lay out alike: the line writers, the headings
// of titles, the section of support reactions and the section of generalised
// stresses by groups of five definitions. The two listings differ only in
// the form of their value fields (Forme). Keeps no state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace SPECTRE_LISTE_MOD {

using Titres = std::array<const char*, 6>;

// The listing unit and the page routines' arrays.
struct Page {
  int unite = 0;
  VUES::VueK KA;
  CAR_MOD::TabCar* CAR = nullptr;
};

// A value field: `blancs` blanks, then Gw.d.
struct Forme {
  int w = 12, d = 5, blancs = 1;
};

// ---- lines ----
// A line for which one line is reserved on the page (a new page and its
// titles first when it does not fit); a separator (one blank) without.
void SPEC_LISTE_LIGNE(const Page& p, const std::string& l);
void SPEC_LISTE_SEPARATEUR(const Page& p);
// The first n titles, each right-aligned in w columns and followed by
// `blancs` blanks but the last (a line ends with its last item).
std::string SPEC_LISTE_TITRES(const Titres& t, int n, int w, int blancs);
// "   Barre  Abscisse      " then the titles.
std::string SPEC_LISTE_ENTETE_BARRE(const Titres& t, int n, int w, int blancs);

// The sections a listing prints, by the selection's flags (index Sortie - 1):
// those the request named, or every one when it named none; the per-mode
// flag plays no part. Bars named (BARRE and numbers) with no bar family
// (APPUI TOUT BARRE 1) take every bar family: a bar named is listed.
std::array<bool, TABSPEC_SPECTRE_BD_MOD::SPEC_NB_SORTIES> SPEC_LISTE_SORTIES(
    const TABSPEC_SPECTRE_BD_MOD::SPEC_RESU_STR& selection);

// The listed bars (internal numbers) that have extreme-fibre distances: the
// others have no stresses computed, so the stress table leaves them out (and
// is left out when none is left).
std::vector<std::int32_t> SPEC_LISTE_BARRES_FIBRES(const std::vector<std::int32_t>& barres);

// The listed bars (internal numbers) whose first and last study sections keep
// their displacements, where the spectral run reads the bar displacements:
// the others have none (the run read 0 there), so the displacement table
// leaves them out and names them. The sections are those of the structure as
// it stands (put in order along their bars first); a bar whose sections
// cannot be read is kept. The listed bars split in their order: those kept,
// those left out.
struct BarresDepla {
  std::vector<std::int32_t> etudiees, sans;
};
BarresDepla SPEC_LISTE_BARRES_DEPLA(const std::vector<std::int32_t>& barres, VUES::VueK KB, VUES::VueV WB);
// The line that names the bars left out of the displacement table (internal
// numbers, named by their user numbers); empty when none is.
std::string SPEC_LISTE_SANS_DEPLA(const std::vector<std::int32_t>& sans);

// ---- sections ----
// Support reactions (support, component): every support, each line followed
// by a separator, turned into the support's own axes when `local` (a rigid
// support keeps its global values): a mode's values, which have signs; a
// combined table has no signs to turn and is listed as combined. Status: the
// kernel's code of a support that cannot be turned (the later supports are
// not listed).
void SPEC_LISTE_APPUIS(const Page& p, const TABSPEC_SPECTRE_BD_MOD::Tableau& t, bool local, bool espace, Forme f,
                       VUES::VueK KB, VUES::VueV WB, int& ier);
// Generalised stresses (bar, definition rank, point) of the listed bars
// (internal numbers; below 1 leaves no trace), by groups of five of the
// stored definitions, each group under its heading; abscisse(b, j) gives the
// abscissa of bar b's point j (1 origin, 2 end). valeur_puis_blancs: each
// value followed by one blank (one mode's listing), else two blanks before
// each value (the combined listing). Status: the definitions' reader.
void SPEC_LISTE_CTRG(const Page& p, const TABSPEC_SPECTRE_BD_MOD::Tableau& t, const std::vector<std::int32_t>& barres,
                     const std::function<double(std::int32_t, int)>& abscisse, bool valeur_puis_blancs, int& ier);

}  // namespace SPECTRE_LISTE_MOD
